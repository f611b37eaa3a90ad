/*
 * Shows changes of needs, study points and money as short texts that float up over the home
 * screen. The amounts wait in statics of other classes, such as EventCont::Plus_HP; a method
 * formats one, has Rise() copy the matching template, and in most cases sets the static back to 0
 * so that the change is not shown twice. Start() first moves the templates to the HUD, then plays
 * the results left by a finished activity. Each copy is moved and removed by its own TextMoveUP,
 * so nothing here keeps track of it.
 */
#include "life/text_up.h"

#include "life/event_cont.h"
#include "life/fates.h"
#include "life/life_ui.h"
#include "life/time_cont.h"
#include "online/host_bridge.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

namespace {
using L = LocalDataManager;
// Used both for the planned rise and for the delay before a copy is destroyed, so the two have to
// stay the same value.
constexpr float kLife = 1;
constexpr float kDefaultSpeed = 0.1f;  // world units a second, unless the template sets its own
constexpr float kWorldUnit = 192;      // canvas units per world unit
// Values of the key "BackFromAlba": 2 while results wait to be shown, 1 once they have been.
constexpr int kResultsWaiting = 2, kResultsShown = 1;
constexpr float kHealthLift = 200, kNeedLift = 150;  // with the banner strip off for good
constexpr float kHudBannerRise = 130;                // how far the HUD rises once the banner strip is gone

// Writes the wallet's present amount back unchanged. The pending Plus_MONEY is not added here, so
// the methods below only display it.
void SaveMoney() { Wallet::SaveMoney(Wallet::LoadMoney()); }
}  // namespace

namespace {
// How far a copy of the template rises in its one second.
float RiseDistance(const pf::Object& original) {
    // With the default speed this is 0.1 * 192 * 1 = 19.2 canvas units. A template without the
    // component counts as having that speed.
    const auto* move = original.Get<TextMoveUP>();
    return (move ? move->speed : kDefaultSpeed) * kWorldUnit * kLife;
}
}  // namespace

void TextUP::PlaceOverHud() {
    // A template whose HUD counterpart is not set keeps the place it has in the scene.
    for (auto [original, at] : {std::pair{hpUp.get(), hpAt.get()},
                                {mpUp.get(), mpAt.get()},
                                {intUp.get(), intAt.get()},
                                {happyUp.get(), happyAt.get()},
                                {stUp.get(), stAt.get()},
                                {pointUp.get(), pointAt.get()},
                                {MoneyUp.get(), moneyAt.get()},
                                {Janghakmoney.get(), janghakAt.get()},
                                {MonthUp.get(), monthAt.get()}})
        if (original && at) {
            // It starts one rise below what it changes and ends its second there.
            original->SetWorldPosition(at->worldPosition());
            pf::Vec2 below{0, RiseDistance(*original)};
            // The HUD has already risen into the banner's space; a template with a lift keeps the place it
            // has under the banner, and its lift makes up for the rise.
            if (Lift(original) > 0) below.y += kHudBannerRise;
            original->SetAnchoredPosition(original->anchoredPosition() - below);
        }
}

void TextUP::Start() {
    // Has to come before the results are played, because copies take their position from the
    // templates.
    PlaceOverHud();
    BackFromAlba = L::GetInt("BackFromAlba");
    *life::GetFates().rebirthOk = L::GetInt("Rebirth_OK");
    _BackFromAlba();
}

void TextUP::_BackFromAlba() {
    if (BackFromAlba == kResultsWaiting) {
        // Saved before the texts are made, so the next start of the screen does not play the same
        // results again. The test above uses the member copy of the key, which is read again at
        // the end.
        L::SetInt("BackFromAlba", kResultsShown);
        Event();
        PlusMONEY();
        // A class's study points rise too, and are cleared so that no later event adds them again.
        if (ButtonContStatics::Plus_Point != 0) Study();
    }
    BackFromAlba = L::GetInt("BackFromAlba");
}

// Only the `plus` format carries a sign, since a negative number brings its own: 1.5 becomes
// "+1.50", -2 becomes "-2.00" and 0 becomes "+0.00".
std::string TextUP::Signed(float value, const char* plus, const char* minus) {
    return StringExtensions::Format(value >= 0 ? plus : minus, value);
}

// A copy of the template, shown where the template stands, with its text.
pf::Object* TextUP::Rise(pf::Object* original, const std::string& text, pf::Object* under) {
    // Without `under` the copy becomes a sibling of the template and gets the template's position
    // plus its lift. With `under` it gets no position here, and the caller has to place it. The
    // copy is activated last, when its text is already set. A missing template gives nullptr, so
    // callers that use the result check it.
    if (!original) return nullptr;
    pf::Object* parent = under ? under : original->parent();
    pf::Object* copy = world().Instantiate(*original, parent);
    if (!under) copy->SetAnchoredPosition(original->anchoredPosition() + pf::Vec2{0, Lift(original)});
    copy->SetScale({1, 1});
    if (auto* label = copy->GetInChildren<pf::Label>()) label->SetText(text);
    copy->SetActive(true);
    return copy;
}

// Recognises a template by its address, so it has to be given the template and not a copy. Study
// points, money and month texts get no lift.
float TextUP::Lift(const pf::Object* original) const {
    if (!original || WholeClass::TopBanner() != 1) return 0;
    if (original == hpUp.get()) return kHealthLift;
    for (const pf::Object* need : {mpUp.get(), intUp.get(), happyUp.get(), stUp.get()})
        if (original == need) return kNeedLift;
    return 0;
}

void TextUP::RiseAt(pf::Object* original, pf::Object* at, float num) {
    // Without this check a null `at` would make Rise() fall back to the template's own parent, and
    // the text would appear at the HUD instead of at the furniture.
    if (!at) return;
    const float shown = num == 0 ? FurnBtnStatics::realestateplus : num;
    if (pf::Object* copy = Rise(original, Signed(shown, "+{0:n2}", "{0:n2}"), at))
        copy->SetLocalPosition({0, 0});
}
void TextUP::PlusHP(pf::Object* at, float num) { RiseAt(hpUp.get(), at, num); }
void TextUP::PlusMP(pf::Object* at, float num) { RiseAt(mpUp.get(), at, num); }
void TextUP::PlusINT(pf::Object* at, float num) { RiseAt(intUp.get(), at, num); }
void TextUP::PlusHAPPY(pf::Object* at, float num) { RiseAt(happyUp.get(), at, num); }

// A need change rises once and is then cleared; no change shows what the furniture gave.
void TextUP::RiseChange(pf::Object* original, float& change, bool furnitureWhenZero) {
    // `change` refers to the static itself, so setting it to 0 below uses up the pending amount,
    // even when there is no template to copy. PlusST() passes false, so its zero shows as "+0.00"
    // and not as the furniture's figure.
    const float shown = change == 0 && furnitureWhenZero ? FurnBtnStatics::realestateplus : change;
    Rise(original, Signed(shown, "+{0:n2}", "{0:n2}"));
    change = 0;
}
void TextUP::PlusHP() { RiseChange(hpUp.get(), EventCont::Plus_HP); }
void TextUP::PlusMP() { RiseChange(mpUp.get(), EventCont::Plus_MP); }
void TextUP::PlusINT() { RiseChange(intUp.get(), EventCont::Plus_INT); }
void TextUP::PlusHAPPY() { RiseChange(happyUp.get(), EventCont::Plus_HAPPY); }
void TextUP::PlusST() { RiseChange(stUp.get(), EventCont::Plus_ST, false); }
void TextUP::PlusSTUDY() {
    // Kept in a local because the sign and the number both come from it; the static is cleared
    // only after the text is made.
    const float gain = ButtonContStatics::Plus_Point;
    // Rounded as the trip's result shows the same gain.
    Rise(pointUp.get(), StringExtensions::Format(gain >= 0 ? "+{0:n0}" : "{0:n0}", gain));
    ButtonContStatics::Plus_Point = 0;
}

void TextUP::PlusMONEY() {
    // Whole amounts with a G, so a gain of 500 reads "+500G" and a loss of 500 reads "-500G".
    const int64_t change = EventCont::Plus_MONEY;
    const std::string text = StringExtensions::Format(change >= 0 ? "+{0:n0}G" : "{0:n0}G", change);
    if (MoneyText) MoneyText->SetColor({0, 0, 0, 1});
    Rise(MoneyUp.get(), text);
    SaveMoney();
    EventCont::Plus_MONEY = 0;
}

void TextUP::PlusDeathMONEY() {
    if (MoneyText) MoneyText->SetColor({0, 0, 0, 1});
    // The refund is shown without a sign or a G. The rebirth flag is then cleared in memory and in
    // the save, as Start() would otherwise load it as set again.
    Rise(MoneyUp.get(), StringExtensions::Format("{0:n0}", *life::GetFates().deathRefundGem));
    *life::GetFates().rebirthOk = 0;
    L::SetInt("Rebirth_OK", 0);
    SaveMoney();
    EventCont::Plus_MONEY = 0;
}

// Only shows the amount: unlike the other money texts it neither saves the wallet nor clears a
// static.
void TextUP::PlusClickMoney() {
    if (MoneyText) MoneyText->SetColor({0, 0, 0, 1});
    Rise(MoneyUp.get(), StringExtensions::Format("+{0:n0}G", ClickerStatics::Clickmoney));
}

void TextUP::AfterRebirth() {
    BackFromAlba = L::GetInt("BackFromAlba");
    PlusDeathMONEY();
}

void TextUP::PlusJnaghakMONEY() {
    const int64_t change = EventCont::Plus_MONEY;
    if (MoneyText) MoneyText->SetColor({0, 0, 0, 1});
    // A negative change raises no text, yet it is cleared below like any other; zero shows as
    // "+0G".
    if (change >= 0) Rise(Janghakmoney.get(), StringExtensions::Format("+{0:n0}G", change));
    SaveMoney();
    EventCont::Plus_MONEY = 0;
}

void TextUP::PlusMONTH() {
    // The text says that the given month has begun.
    Rise(MonthUp.get(), StringExtensions::Format("{0}월이 되었습니다.", TimeCont::OneMonth));
}

void TextUP::PlusFriendly() {
    if (Friendly)
        Rise(Friendly.get(),
             Friendly->GetInChildren<pf::Label>() ? Friendly->GetInChildren<pf::Label>()->text() : "");
}

void TextUP::PlusNum(const std::string& num, pf::Vec2 pos) {
    // Borrows the health template for any text. Without Parent the copy lands beside that
    // template, but `pos` replaces its position either way.
    pf::Object* copy = Rise(hpUp.get(), num, Parent ? Parent->parent() : nullptr);
    if (!copy) return;
    copy->SetAnchoredPosition(pos);
    // At 1.5 the text climbs 1.5 * 192 = 288 units in its one second, against 19.2 at the default
    // speed.
    if (auto* move = copy->Get<TextMoveUP>()) move->SetSpeed(1.5f);
    // Keeps the text from catching presses meant for what lies beneath it.
    if (auto* label = copy->GetInChildren<pf::Label>()) label->raycastTarget = false;
}

void TextUP::Event() {
    PlusHP();
    PlusMP();
    PlusST();
    PlusINT();
    PlusHAPPY();
}

// Shows the four given amounts as they are: the pending statics are neither read nor cleared, and
// a zero is not replaced by the furniture's figure.
void TextUP::Event2(float hp, float mp, float _int, float happy) {
    for (auto [original, change] :
         {std::pair{hpUp.get(), hp}, {mpUp.get(), mp}, {intUp.get(), _int}, {happyUp.get(), happy}})
        Rise(original, Signed(change, "+{0:n2}", "{0:n2}"));
}

void TextUP::Study() { PlusSTUDY(); }
// These drop a pending change without showing it; the money one also saves the wallet.
void TextUP::setZERO_hp() { EventCont::Plus_HP = 0; }
void TextUP::setZERO_mp() { EventCont::Plus_MP = 0; }
void TextUP::setZERO_st() { EventCont::Plus_ST = 0; }
void TextUP::setZERO_int() { EventCont::Plus_INT = 0; }
void TextUP::setZERO_happy() { EventCont::Plus_HAPPY = 0; }
void TextUP::SetpointZero() { ButtonContStatics::Plus_Point = 0; }
void TextUP::setZERO_money() {
    SaveMoney();
    EventCont::Plus_MONEY = 0;
}

// Schedules the removal as soon as the copy starts, so it goes after its second whatever its
// speed.
void TextMoveUP::Start() { DeletText(); }

void TextMoveUP::FixedUpdate() {
    const pf::Vec2 p = object().anchoredPosition();
    object().SetAnchoredPosition({p.x, p.y + speed * kWorldUnit * pf::Time::fixedDeltaTime()});
}

void TextMoveUP::DeletText() { world().Destroy(&object(), kLife); }

namespace {
const pf::Register<TextUP> reg("TextUP", [](pf::Binder<TextUP>& b) {
    using T = TextUP;
    b.Field("hpUp", &T::hpUp).Field("mpUp", &T::mpUp).Field("intUp", &T::intUp).Field("happyUp", &T::happyUp);
    b.Field("stUp", &T::stUp)
        .Field("pointUp", &T::pointUp)
        .Field("MoneyUp", &T::MoneyUp)
        .Field("MonthUp", &T::MonthUp);
    b.Field("Friendly", &T::Friendly)
        .Field("Janghakmoney", &T::Janghakmoney)
        .Field("MoneyText", &T::MoneyText);
    b.Field("janghakMoneyText", &T::janghakMoneyText).Field("Parent", &T::Parent);
    b.Field("hpAt", &T::hpAt).Field("mpAt", &T::mpAt).Field("intAt", &T::intAt).Field("happyAt", &T::happyAt);
    b.Field("stAt", &T::stAt).Field("pointAt", &T::pointAt).Field("moneyAt", &T::moneyAt);
    b.Field("janghakAt", &T::janghakAt).Field("monthAt", &T::monthAt);
    using Plain = void (T::*)();  // the handlers; the furniture's own variants take arguments
    // The pair type is spelled out because names such as PlusHP are overloaded: it selects the
    // version without arguments, which the compiler could not deduce from the name alone.
    for (auto [name, fn] : {std::pair<const char*, Plain>{"PlusHP", &T::PlusHP},
                            {"PlusMP", &T::PlusMP},
                            {"PlusINT", &T::PlusINT},
                            {"PlusHAPPY", &T::PlusHAPPY},
                            {"PlusST", &T::PlusST},
                            {"PlusSTUDY", &T::PlusSTUDY},
                            {"PlusMONEY", &T::PlusMONEY},
                            {"PlusJnaghakMONEY", &T::PlusJnaghakMONEY},
                            {"PlusDeathMONEY", &T::PlusDeathMONEY},
                            {"PlusClickMoney", &T::PlusClickMoney},
                            {"AfterRebirth", &T::AfterRebirth},
                            {"PlusMONTH", &T::PlusMONTH},
                            {"PlusFriendly", &T::PlusFriendly},
                            {"Event", &T::Event},
                            {"Study", &T::Study},
                            {"setZERO_hp", &T::setZERO_hp},
                            {"setZERO_mp", &T::setZERO_mp},
                            {"setZERO_st", &T::setZERO_st},
                            {"setZERO_int", &T::setZERO_int},
                            {"setZERO_happy", &T::setZERO_happy},
                            {"SetpointZero", &T::SetpointZero},
                            {"setZERO_money", &T::setZERO_money},
                            {"_BackFromAlba", &T::_BackFromAlba}})
        b.Handler(name, fn);
});
const pf::Register<TextMoveUP> regMove("TextMoveUP", [](pf::Binder<TextMoveUP>& b) {
    b.Field("speed", &TextMoveUP::speed);
    b.Handler("DeletText", &TextMoveUP::DeletText);
});
}  // namespace
