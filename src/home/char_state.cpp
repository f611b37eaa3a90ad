#include "home/char_state.h"

int Char::Sex = 0;
CharD Char::_CharD = CharD::S;
int Char::CharD_N = 5;
int LoverChar::L_Sex = 0;
