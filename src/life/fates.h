// Fates, the month's way to the endings: the game overs, the rebirth and the graduation that the calendar,
// the bills and the needs call for. endings/ fills it in when the program starts, so life/ never includes
// endings/.
#pragma once

#include <functional>
#include <optional>

namespace pf {
class Object;
}  // namespace pf

namespace life {

constexpr int kRebirthBoxes = 5;  // the rebirth screen's bonus boxes, 1..5

struct Fates {
    // Each acts on the scene's death or graduation controller and does nothing when the scene has none.
    std::function<void()> death14;      // game over: failed semester
    std::function<void()> death23;      // game over: rent unpaid
    std::function<void()> openRebirth;  // the rebirth window after an unpaid rent
    std::function<void()> graduate;     // the graduation's ending
    // Game over: all four needs exhausted. Empty when the scene has no death controller, else whether the
    // game over's screen is up.
    std::function<std::optional<bool>()> death16;
    // One of the home's sudden deaths, on the death controller of the given object (nothing without one).
    std::function<void(pf::Object* controller, int event)> startEvent;

    // The endings' own numbers that the month, the home, the pet shop and the quests read and reset (never
    // null once the endings filled them in).
    int* death14Started = nullptr;    // SuddenDeathCont::Death_14F
    int* rebirthOk = nullptr;         // SuddenDeathCont::Rebirth_OK
    int* deathRefundMoney = nullptr;  // SuddenDeathCont::SuddenDeahtPlusmoney
    int* deathRefundGem = nullptr;    // SuddenDeathCont::SuddenDeahtPlusGem
    int* graduated = nullptr;         // GraduateCont::GraduEnd_OK
    int* graduationPaid = nullptr;    // GraduateCont::GraduBonus
    int* endingCount = nullptr;       // GraduateCont::EndingCount
    int* deathCount = nullptr;        // SuddenDeathCont::Death_Count
    int* nextMishap = nullptr;        // SuddenDeathCont::SuddenDeath_N
    int* rebirthBoxTaken = nullptr;   // RbirthItem::Item_N_F, boxes 1..kRebirthBoxes
};

// The one Fates of the program.
Fates& GetFates();

}  // namespace life
