/*
 * Polls the tour's flag and lets the button take taps once it is nonzero; the first update applies
 * a state too, since shown_ starts at -1.
 */
#include "town/tour_lock.h"

#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "title/tutorial_state.h"

void TourLock::Update() {
    const int over = TutorialCont::Tutorial_Int != 0 ? 1 : 0;
    if (over == shown_) return;
    shown_ = over;
    if (auto* b = object().Get<pf::Button>()) b->SetInteractable(over == 1);
}

namespace {
const pf::Register<TourLock> tourLockReg("TourLock", [](pf::Binder<TourLock>&) {});
}  // namespace
