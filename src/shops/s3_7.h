// The shared checkout's purchase counters, which quests and packs read and raise.
#pragma once

class s3_7 {
  public:
    static int ClotheBuyOK;   // outfits obtained; key "ClotheBuyOK"
    static int HairBuyOK;     // hairstyles obtained; key "HairBuyOK"
    static int HowmanyPETOK;  // pets obtained; key "HowmanyPETOK"
    static int CarBuyOK;      // cars bought; key "CarBuyOK"
    static int PetBuyOK;      // 1 once a pet is owned; key "PetBuyOK"
};
