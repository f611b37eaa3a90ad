#include "life/bar_cont.h"

#include "shell/local_data_manager.h"

float BarCont::_hp = 0, BarCont::_mp = 0, BarCont::__int = 0, BarCont::_happy = 0, BarCont::_st = 0,
      BarCont::_point = 0;
float BarCont::hp_max = 0, BarCont::mp_max = 0, BarCont::int_max = 0, BarCont::happymax = 0;
bool BarCont::death16 = false;

namespace {
constexpr int kMaximumBonus = 3;  // the child-talent bonus type that raises the maxima
}

MaximumProperty::operator float() const {
    LocalDataManager* store = LocalDataManager::Instance;
    return base + (store ? store->KidTalentPoint(kMaximumBonus) : 0.0f);
}
