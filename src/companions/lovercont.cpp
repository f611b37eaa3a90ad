/*
 * Gives the lover's shared stage and level their zero starts.
 */
#include "companions/lovercont.h"

int Lovercont::Phone = 0;
int Lovercont::LoverLv = 0;
