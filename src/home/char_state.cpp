/*
 * Gives the shared statics their starting values: each facing is S with number 5, and the rest are
 * 0.
 */
#include "home/char_state.h"

int Char::Sex = 0;
CharD Char::_CharD = CharD::S;
int Char::CharD_N = 5;

L_CharD ChildChar::_L_CharD = L_CharD::S;
int ChildChar::L_CharD_N = 5;
int ChildChar::childId = 0;

int LoverChar::L_Sex = 0;
int LoverChar::L_CharD_N = 5;
L_CharD LoverChar::_L_CharD = L_CharD::S;
