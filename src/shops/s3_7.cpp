/*
 * Gives the checkout's shared statics their single definition, all zero until a shop screen loads
 * or sets them.
 */
#include "shops/s3_7.h"

int s3_7::price = 0;
int s3_7::price_gem = 0;
int s3_7::RoomBuyOK = 0;
int s3_7::FurnBuyOK = 0;
int s3_7::ClotheBuyOK = 0;
int s3_7::HairBuyOK = 0;
int s3_7::HairBUY_B = 0;
int s3_7::PetBuyOK = 0;
int s3_7::HowmanyPETOK = 0;
int s3_7::CarBuyOK = 0;
int s3_7::CarEnding = 0;
int s3_7::Lv1_bed = 0;
int s3_7::Lv1_living = 0;
int s3_7::Lv1_toilet = 0;
float s3_7::minushairpoint_W = 0;
