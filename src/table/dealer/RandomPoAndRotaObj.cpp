/*
 * Hands each throw to the scatter member, with the images and both settings as they stand at the
 * call.
 */
#include "RandomPoAndRotaObj.h"

void RandomPoAndRotaObj::CreateXiNgauRandom(int n) { m_scatter.throwImages(xiNgaus, n, valueRandom, EulerRandom); }
