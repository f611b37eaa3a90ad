/*
 * Defines LoverChar's shared statics, starting at 0 (man) and L_CharD::S.
 */
#include "home/lover_char.h"

int LoverChar::L_Sex = 0;
L_CharD LoverChar::_L_CharD = L_CharD::S;
