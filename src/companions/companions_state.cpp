// Definitions of the companions' shared statics.
#include "companions/child.h"
#include "companions/lover.h"
#include "companions/pet.h"
#include "companions/pet_income.h"

PetD Pet::_PetD = PetD::D;
int Pet::PetD_N = 5;

std::array<int, Pet::kPetCount> PetPosition::Pet_level{};
std::array<float, Pet::kPetCount> PetPosition::Pet_exp{};
std::array<float, Pet::kPetCount> PetPosition::Pet_Max{};
std::array<int, Pet::kPetCount> PetPosition::Pet_money{};
int PetPosition::PetLv = 1;
float PetPosition::PetExp = 0;
float PetPosition::PetMaxexp = 50;
float PetPosition::otherPetTime = 10;
float PetPosition::Wolftime = 60;
float PetPosition::bonuspercent = 0;
int PetPosition::Q_P_Friendly = 0;

Lovercont* Lovercont::Instance = nullptr;
int Lovercont::favor = 0;
int Lovercont::LoverLv = 1;
int Lovercont::LoverMaxExp = 500;
int Lovercont::LoverLv2 = 0;
int Lovercont::LoverMaxExp2 = 500;
int Lovercont::LoverLv3 = 0;
int Lovercont::LoverMaxExp3 = 500;
// The month's report and the buff window show the current pet's income through the lower state.
const bool petMoneyHooked = (PetPositionStatics::petMoney = &PetPosition::GetPetMoney, true);

int Lover_phone::Newlover = 0;
