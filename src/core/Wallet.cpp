#include "Wallet.h"
