// The pet shop's controller (panel "3-7") and the town's one checkout: every purchase of the town scene is
// paid through its Yes and recorded by its commit. The pending purchase and the purchase counters live in its
// statics.
#pragma once

class s3_7 {
  public:
    // The pending purchase: 0 means nothing pending; an item has a money price or a gem price, not both.
    static int price;
    static int price_gem;

    // Purchase counters, each mirrored in the save key of the same name.
    static int RoomBuyOK;
    static int FurnBuyOK;
    static int ClotheBuyOK;
    static int HairBuyOK;
    static int HairBUY_B;
    static int PetBuyOK;  // 1 once any pet is owned (global key)
    static int HowmanyPETOK;
    static int CarBuyOK;
    static int CarEnding;  // 1 once a car is owned; key "CarEnding"

    // 1 once the first tier of the bed, kitchen or bath line was bought in house 1.
    static int Lv1_bed;
    static int Lv1_living;
    static int Lv1_toilet;

    // The worn hairstyle's cut of activity stat costs, a fraction; key "minushairpoint_W".
    static float minushairpoint_W;
};
