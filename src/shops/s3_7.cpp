#include "shops/s3_7.h"

int s3_7::PetBuyOK = 0;
int s3_7::Lv1_bed = 0, s3_7::Lv1_living = 0, s3_7::Lv1_toilet = 0;
