#include "shops/s3_7.h"

float s3_7::minushairpoint_W = 0;
