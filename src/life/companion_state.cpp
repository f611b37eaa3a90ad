// The lover's offer of a new lover, made on the lover window by the handler's name.
#include "life/companion_state.h"

#include "life/life_ui.h"
#include "shell/local_data_manager.h"

void LovercontStatics::OfferNewLover(pf::World& world, int month) {
    constexpr int kDetachedStage = 2;
    const bool offerMonth = month == 3 || month == 5 || month == 9 || month == 11;
    if (LocalDataManager::GetInt("Phone") != kDetachedStage || !offerMonth) return;
    life::CallOn(world, "Lover_window", "NewLoverOpen");
}
