#include "home/clicker.h"

int64_t Clicker::Clickmoney = 0;
