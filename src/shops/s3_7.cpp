#include "shops/s3_7.h"

int s3_7::PetBuyOK = 0;
