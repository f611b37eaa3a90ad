// Fills in the month's way to the endings (life/fates.h) with the death and graduation controllers.
#include "life/fates.h"

#include "endings/graduate_cont.h"
#include "endings/rebirth.h"
#include "endings/sudden_death_cont.h"

namespace {

// The flag array handed over below has one place per box, so both sides must agree on the number
// of boxes or the build stops.
static_assert(life::kRebirthBoxes == kBoxCount);

// Makes a plain function for each controller action. The controller is looked up at every call, so
// no pointer outlives its scene, and without one the call does nothing.
template <auto Act>
void OnDeaths() {
    if (SuddenDeathCont* deaths = SuddenDeathCont::Find()) (deaths->*Act)();
}

// The lambda runs during static initialization; the bool exists only to trigger it.
const bool filled = [] {
    life::Fates& fates = life::GetFates();
    fates.death14 = OnDeaths<&SuddenDeathCont::Death_14>;
    fates.death23 = OnDeaths<&SuddenDeathCont::Death_23>;
    fates.openRebirth = OnDeaths<&SuddenDeathCont::OpenRebirthWin>;
    fates.graduate = [] {
        if (GraduateCont* graduation = GraduateCont::Find()) graduation->SetGraduEnding();
    };
    // Gives three answers: nothing without a controller, otherwise whether the death screen is
    // showing after the check.
    fates.death16 = []() -> std::optional<bool> {
        SuddenDeathCont* deaths = SuddenDeathCont::Find();
        if (!deaths) return std::nullopt;
        deaths->Death_16();
        return deaths->SuddenDeathScreen && deaths->SuddenDeathScreen->activeInHierarchy();
    };
    fates.startEvent = [](pf::Object* controller, int event) {
        if (auto* deaths = controller ? controller->Get<SuddenDeathCont>() : nullptr)
            deaths->StartEvent(event);
    };
    // These are addresses of the statics, not copies, so a reader sees their current values.
    fates.death14Started = &SuddenDeathCont::Death_14F;
    fates.rebirthOk = &SuddenDeathCont::Rebirth_OK;
    fates.deathRefundMoney = &SuddenDeathCont::SuddenDeahtPlusmoney;
    fates.deathRefundGem = &SuddenDeathCont::SuddenDeahtPlusGem;
    fates.graduated = &GraduateCont::GraduEnd_OK;
    fates.graduationPaid = &GraduateCont::GraduBonus;
    fates.endingCount = &GraduateCont::EndingCount;
    fates.deathCount = &SuddenDeathCont::Death_Count;
    fates.nextMishap = &SuddenDeathCont::SuddenDeath_N;
    fates.rebirthBoxTaken = RbirthItem::Item_N_F;
    return true;
}();

}  // namespace
