/*
 * Runs the row over a rented-out car from its setup to the collected rent. Initialize has to come
 * first: it stores the start, the gold and the car, then picks the waiting or the collectable
 * state from the minutes gone by. Update moves a waiting row to collectable once the time is over.
 * ButtonGetGold collects through the car rules, and RentEnd then removes the row and puts the
 * notice under the dealer.
 */
#include "shops/car_rent.h"
#include "town/town_scene.h"

#include "home/car_rules.h"
#include "life/bar_cont.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/wallet.h"
#include "shops/car_dealer.h"

namespace {

constexpr double kSecondsPerMinute = 60;

void Show(const pf::Ref<pf::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Hides both states first, then shows the one that applies. With a start of 1000 and a clock at
// 1450, span1 is 450 / 60 = 7.5 and the row waits; at 1600 it is 10, which already counts as due.
void RentTime::Initialize(int64_t start, int rentGold, int car) {
    startTime = start;
    gold = rentGold;
    carId = car;
    Show(GetGold, false);
    Show(tipObject, false);
    if (timeText) timeText->object().SetActive(false);
    if (coldText) coldText->SetText("租金：" + std::to_string(gold));
    span1 = static_cast<double>(pf::device::Now() - startTime) / kSecondsPerMinute;
    if (span1 >= rentTime) {
        Show(GetGold, true);
        return;
    }
    if (timeText) timeText->object().SetActive(true);
    Show(tipObject, true);
    ShowElapsed();
}

void RentTime::ShowElapsed() {
    if (timeText) timeText->SetText(cars::RentElapsedText(span1));
}

void RentTime::Update() {
    // The active time label doubles as the waiting flag: a row that was due at setup never shows
    // it, and hiding it below ends the polling.
    if (!timeText || !timeText->object().activeSelf()) return;
    span1 = static_cast<double>(pf::device::Now() - startTime) / kSecondsPerMinute;
    if (span1 >= rentTime) {
        Show(GetGold, true);
        timeText->object().SetActive(false);
        Show(tipObject, false);
    }
    ShowElapsed();
}

void RentTime::ButtonGetGold() {
    // The rent is paid with its time point in one step; a second tap finds the car free and pays nothing.
    if (!cars::CollectRent(carId, gold)) return;
    // Without a dealer or its shop the rent is still collected; only this refresh is skipped.
    if (s3_4* dealer = s3_4::instance)
        if (dealer->shop) dealer->shop->Change();
    RentEnd();
}

// The members, gold among them, are read after Destroy, so this relies on the object outliving the
// call. The notice hangs on the dealer because the row itself is going away.
void RentTime::RentEnd() {
    world().Destroy(&object());
    s3_4* dealer = s3_4::instance;
    if (pf::Template* t = pf::Resources::GetTemplate("Car/RentGetGoldTip"); t && dealer)
        if (auto* tip = world().Instantiate(*t, &dealer->object())->Get<RentGetGoldTip>())
            tip->Initialize(gold, cars::kRentTimePoints);
    // The test is against 0.01 and not zero, so a small float remainder such as 0.005 also sends
    // the player back.
    if (BarCont::st < 0.01f && dealer && dealer->shop) dealer->shop->back();
}

void RentGetGoldTip::Initialize(int gold, int reduceDay) {
    if (goldText) goldText->SetText("成功领取：" + std::to_string(gold));
    if (reduceDayText) reduceDayText->SetText("时间减少：" + std::to_string(reduceDay));
}

void RentGetGoldTip::DestoryThis() { world().Destroy(&object()); }

const pf::Register<RentTime> rentTimeReg("RentTime", [](pf::Binder<RentTime>& b) {
    b.Field("GetGold", &RentTime::GetGold);
    b.Field("tipObject", &RentTime::tipObject);
    b.Field("timeText", &RentTime::timeText);
    b.Field("coldText", &RentTime::coldText);
    b.Handler("ButtonGetGold", &RentTime::ButtonGetGold);
    b.Handler("RentEnd", &RentTime::RentEnd);
});

const pf::Register<RentGetGoldTip> rentGoldTipReg("RentGetGoldTip", [](pf::Binder<RentGetGoldTip>& b) {
    b.Field("goldText", &RentGetGoldTip::goldText);
    b.Field("reduceDayText", &RentGetGoldTip::reduceDayText);
    b.Handler("DestoryThis", &RentGetGoldTip::DestoryThis);
});
