#include "home/lover_char.h"

int LoverChar::L_Sex = 0;
