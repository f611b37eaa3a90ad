// The shared checkout of every shop panel; here only whether any pet is owned.
#pragma once

class s3_7 {
  public:
    static int PetBuyOK;  // 1 once a pet is owned, key "PetBuyOK"
};
