// The shared checkout's flags: a pet is owned, and the first tier of each furniture line of house 1 is owned.
#pragma once

class s3_7 {
  public:
    static int PetBuyOK;
    static int Lv1_bed, Lv1_living, Lv1_toilet;
};
