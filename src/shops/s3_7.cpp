#include "shops/s3_7.h"

int s3_7::ClotheBuyOK = 0;
int s3_7::HairBuyOK = 0;
int s3_7::HowmanyPETOK = 0;
int s3_7::CarBuyOK = 0;
int s3_7::PetBuyOK = 0;
