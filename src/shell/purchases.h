// PurchaseStatics, the pending purchase and the purchase counters of the town's checkout (s3_7 carries them
// under its own name, s3_7::PetBuyOK), kept here so that the home, the needs and the companions read them
// without the shops.
#pragma once

struct PurchaseStatics {
    // The pending purchase: 0 means nothing pending; an item has a money price or a gem price, not both.
    static inline int price = 0;
    static inline int price_gem = 0;

    // Purchase counters, each mirrored in the save key of the same name.
    static inline int RoomBuyOK = 0;
    static inline int FurnBuyOK = 0;
    static inline int ClotheBuyOK = 0;
    static inline int HairBuyOK = 0;
    static inline int HairBUY_B = 0;
    static inline int PetBuyOK = 0;  // 1 once any pet is owned (global key)
    static inline int HowmanyPETOK = 0;
    static inline int CarBuyOK = 0;
    static inline int CarEnding = 0;  // 1 once a car is owned; key "CarEnding"

    // 1 once the first tier of the bed, kitchen or bath line was bought in house 1.
    static inline int Lv1_bed = 0;
    static inline int Lv1_living = 0;
    static inline int Lv1_toilet = 0;

    // The worn hairstyle's cut of activity stat costs, a fraction; key "minushairpoint_W".
    static inline float minushairpoint_W = 0;
};
