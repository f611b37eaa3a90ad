#include "home/furn_btn.h"

bool FurnBtn::Charwork = false;
float FurnBtn::st_decrease = 1, FurnBtn::realestateplus = 0, FurnBtn::Buff_minustime = 0;
