// The fixture's actors are declared in its header; this file gives them their meta-objects.
#include "SceneManagerFixture.h"
