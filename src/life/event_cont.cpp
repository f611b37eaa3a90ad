/*
 * Turns the activity number in Event_N into a story, a result window and the changes that follow
 * from it. SpecUpResult draws the points and stores money and raised maxima at once, but only
 * records the points and the needs' cost as due. SpecUpClose then clears that record and calls the
 * floating text's handlers; if the program quits in between, the next Start takes what is due from
 * the save instead. The static Plus_ values carry the amounts from one step to the next and are
 * open to other screens, so Event_N must be set before the result and the Plus_ values kept until
 * the close. The study menu at the end shows hearts, uses and the contest's prize.
 */
#include "life/event_cont.h"

#include "life/bar_cont.h"
#include "life/fee_cont.h"
#include "life/life_ui.h"
#include "life/text_cont.h"
#include "life/time_cont.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

float EventCont::Plus_HP = 0, EventCont::Plus_MP = 0, EventCont::Plus_INT = 0, EventCont::Plus_HAPPY = 0,
      EventCont::Plus_ST = 0;
int64_t EventCont::Plus_MONEY = 0;
int EventCont::Event_N = 0;
float EventCont::Plus_PetMoney = 0, EventCont::pet_PlusSt = 0;

namespace {
using L = LocalDataManager;

// The four activities and the unlisted fifth, by Event_N 1..5.
constexpr EventCont::Activity kActivities[] = {
    {1, 3, 0, false, 10, false, 0},         // mock exam
    {0, 0, 50'000, true, 20, false, 3},     // contest: the prize grows with the house
    {2, 7, -500'000, false, 10, false, 1},  // paid mock exam
    {0, 0, -500'000, false, 10, true, 2},   // outdoor training: every maximum +6
    {3, 7, 0, false, 15, false, -1},        // the unlisted variant: its draw goes nowhere
};
// The result text in ResultPointText has this 6 written out, so the two must change together.
constexpr float kMaximumGain = 6;
// A result shown but not yet taken with its OK: a quit then takes it at the next home start, once.
constexpr const char* kDueKey = "SpecResultDue";
// The points and the cost count only while the due flag is 1. Closing or taking the result clears
// the flag alone and leaves the old numbers in the save.
constexpr const char* kDuePointsKey = "SpecResultPoint";
constexpr const char* kDueCostKey = "SpecResultCost";
// The order must match the needs array in TakeDueResult, which pairs the two by index.
constexpr const char* kNeedKeys[] = {"hp", "mp", "int", "happy"};
constexpr int kUnlisted = 5;
const pf::Vec2 kParticleAt{-2, 421};
}  // namespace

// Event_N counts from 1, so 3 gives the third row, the paid mock exam. The starting value 0 and
// any number past the table give null, and the callers then apply nothing.
const EventCont::Activity* EventCont::ActivityOf(int eventN) {
    return eventN >= 1 && eventN <= static_cast<int>(std::size(kActivities)) ? &kActivities[eventN - 1]
                                                                             : nullptr;
}

void EventCont::Start() {
    FeeCont::MonthHouse = L::GetInt("MonthHouse");
    TakeDueResult();
}

void EventCont::TakeDueResult() {
    // Only needs and points are taken here. Money and maxima were already stored by
    // SpecUPResultPlus, and adding them again would count them twice.
    if (L::GetInt(kDueKey) != 1) return;
    const float cost = L::GetFloat(kDueCostKey);
    float* needs[] = {&BarCont::hp, &BarCont::mp, &BarCont::_int, &BarCont::happy};
    // Works from the saved needs and writes each result to both BarCont and the save. A need never
    // falls below zero: 6 less a cost of 10 gives 0.
    for (size_t i = 0; i < std::size(kNeedKeys); ++i) {
        *needs[i] = std::max(0.0f, L::GetFloat(kNeedKeys[i]) - cost);
        L::SetFloat(kNeedKeys[i], *needs[i]);
    }
    BarCont::point = L::GetFloat("point") + L::GetFloat(kDuePointsKey);
    L::SetFloat("point", BarCont::point);
    // Cleared once needs and points are written, so that a later home start finds nothing due.
    L::SetInt(kDueKey, 0);
}

void EventCont::StartStory(int sprite) {
    // Both pictures get the same sprite; a number past the end of the list leaves them as they
    // are.
    for (pf::Image* image : {EventImg.get(), SpecUPImg.get()})
        if (image && sprite < static_cast<int>(Eventsprite.size())) image->SetSprite(Eventsprite[sprite]);
    if (auto* story = _TextCont ? _TextCont->Get<TextCont>() : nullptr) story->TextStart();
}

void EventCont::Toeic() { StartStory(0); }
void EventCont::Contest() { StartStory(1); }

void EventCont::SpecUpResult() {
    life::CallOn(world(), "BackBtn", "backbtnclick");
    EvnetParticle();
    life::Show(ResultBtn.get(), false);
    TextCont::TextPage = 0;
    if (auto* line = _TextCont_result ? _TextCont_result->Get<TextCont_result>() : nullptr) line->TextStart();
    // Must come before ResultPointText, which prints the Plus_ values set here, and before the due
    // record below, which saves the points just drawn.
    SpecUPResultPlus();
    ResultPointText();
    if (const Activity* a = ActivityOf(Event_N)) {
        L::SetInt(kDueKey, 1);
        L::SetFloat(kDuePointsKey, ButtonContStatics::Plus_Point);
        L::SetFloat(kDueCostKey, a->cost);
    }
    if (auto* source = object().Get<pf::AudioSource>(); source && yeah) source->PlayOneShot(yeah);
}

void EventCont::EvnetParticle() {
    life::CallOn(world(), "ButtonAud", "Success");
    // Without a particle template, or with Particle_int other than 0, the burst is left out, but
    // the success sound has already been called for.
    if (!EventParticle || ButtonContStatics::Particle_int != 0) return;
    pf::Object* burst = world().Instantiate(*EventParticle, ParticleParent.get());
    burst->SetLocalPosition(kParticleAt);
    burst->SetScale({1, 1});
    _EventParticle.Reset(burst);
}

void EventCont::SpecUPResultPlus() {
    const Activity* a = ActivityOf(Event_N);
    if (!a) return;
    int points = 0;
    // The upper end is passed one higher so that mostPoints itself can be drawn: the mock exam
    // gives 1, 2 or 3.
    if (a->mostPoints > 0) points = pf::Random::Range(a->leastPoints, a->mostPoints + 1);
    if (a->money != 0) {
        // The contest pays by house level, so level 3 earns 150,000; the others use the table's
        // amount as it is, negative for a price. The level is widened before the multiplication so
        // that the product is worked out in 64 bits.
        Plus_MONEY = a->perHouse ? static_cast<int64_t>(L::GetInt("Room_N")) * a->money : a->money;
        Wallet::AddMoney(Plus_MONEY);
    }
    if (a->maxima) {
        // The saved maxima are loaded first, so the gain is added to the stored base whatever
        // BarCont held before: a stored 100 becomes 106 in both places.
        BarCont::hp_max = L::GetFloat("hp_Maxpoint");
        BarCont::mp_max = L::GetFloat("mp_Maxpoint");
        BarCont::happymax = L::GetFloat("happy_Maxpoint");
        BarCont::int_max = L::GetFloat("int_Maxpoint");
        // The stored base rises by 6; the child-talent bonus is added when the maximum is read.
        for (auto [base, key] : {std::pair{&BarCont::hp_max, "hp_Maxpoint"},
                                 {&BarCont::mp_max, "mp_Maxpoint"},
                                 {&BarCont::happymax, "happy_Maxpoint"},
                                 {&BarCont::int_max, "int_Maxpoint"}}) {
            *base += kMaximumGain;
            L::SetFloat(key, *base);
        }
    }
    if (Event_N != kUnlisted && a->mostPoints > 0) ButtonContStatics::Plus_Point = static_cast<float>(points);
    // The Plus_ values are signed changes, so a cost of 20 is held as -20 for each of the four
    // needs.
    Plus_HP = Plus_MP = Plus_INT = Plus_HAPPY = -a->cost;
    // The unlisted variant still costs its needs, but the lines of the result window are not
    // switched for it.
    if (Event_N == kUnlisted) return;
    const bool study = a->mostPoints > 0, contest = a->perHouse;
    // Each line is set either way, so one that an earlier activity showed is hidden again when it
    // does not apply.
    life::Show(PointLine.get(), study);
    life::Show(Max.get(), a->maxima);
    life::Show(ContestMoney.get(), contest);
    Wallet::Refresh();
}

void EventCont::ResultPointText() {
    // A negative value brings its own minus, so only zero and above get a plus put in front.
    for (auto [label, value] : {std::pair{Event_hp.get(), Plus_HP},
                                {Event_mp.get(), Plus_MP},
                                {Event_int.get(), Plus_INT},
                                {Event_happy.get(), Plus_HAPPY}})
        life::SetText(label, StringExtensions::Format(value >= 0 ? "+{0:n0}" : "{0:n0}", value));
    if (ButtonContStatics::Plus_Point >= 0)
        life::SetText(Event_Point.get(), StringExtensions::Format("+{0:n0}", ButtonContStatics::Plus_Point));
    // The price of a paid activity is negative and leaves this label untouched; SpecUPResultPlus
    // hides the contest's money line for it.
    if (Plus_MONEY >= 0) life::SetText(Event_Money.get(), StringExtensions::Format("{0:n0} G", Plus_MONEY));
    if (Event_N == 4) life::SetText(MaxText.get(), "全属性MAX+6");
}

void EventCont::SpecUpClose() {
    L::SetInt(kDueKey, 0);  // taken: the OK applies the result in the same frame
    const bool contest = Event_N == 2;
    if (_TextUp) {
        life::CallOn(world(), _TextUp->name(), "Event");
        life::CallOn(world(), _TextUp->name(), "Study");
        if (contest) life::CallOn(world(), _TextUp->name(), "PlusMONEY");
    }
    // The contest's prize stays in Plus_MONEY for the floating text. It is not paid again here,
    // since the wallet received it when the result was worked out.
    if (!contest) Plus_MONEY = 0;  // the paid activities' price was shown on the result already
    Wallet::Refresh();
}

void EventCont::CloesNoMoney() { life::Show(NoMoney.get(), false); }

// Reads everything afresh each time the panel is shown. The loop counts from 0 but the keys from
// 1, so num_1 shows "spec_num_1", and a saved 2 reads "2/3".
void SpecUP::Enable() {
    life::SetText(heartNum.get(), std::to_string(TimeCont::Heart_N));
    pf::Label* uses[] = {num_1.get(), num_2.get(), num_3.get(), num_4.get()};
    for (int i = 0; i < 4; ++i)
        life::SetText(uses[i], StringExtensions::Format(
                                   "{0}/3", L::GetInt(StringExtensions::Format("spec_num_{0}", i + 1))));
    // Repeats the contest's 50,000 per house level from kActivities, so a change there must be
    // made here too, or the menu promises another prize than the one paid.
    life::SetText(moneyTxt.get(), std::to_string(static_cast<int64_t>(L::GetInt("Room_N")) * 50'000));
}

void SpecUP::ShowHelp() {
    // While tip still holds a shown help, another press adds no second one on top.
    if (tip || !help) return;
    pf::Object* shown = world().Instantiate(*help, &object());
    shown->SetLocalPosition({0, 0});
    shown->SetScale({1, 1});
    tip.Reset(shown);
}

namespace {
const pf::Register<EventCont> reg("EventCont", [](pf::Binder<EventCont>& b) {
    using E = EventCont;
    b.Field("EventImg", &E::EventImg).Field("SpecUPImg", &E::SpecUPImg).Field("Eventsprite", &E::Eventsprite);
    b.Field("ResultBtn", &E::ResultBtn).Field("ContestMoney", &E::ContestMoney).Field("Max", &E::Max);
    b.Field("PointLine", &E::PointLine)
        .Field("ParticleParent", &E::ParticleParent)
        .Field("NoMoney", &E::NoMoney);
    b.Field("_TextCont", &E::_TextCont)
        .Field("_TextCont_result", &E::_TextCont_result)
        .Field("_TextUp", &E::_TextUp);
    b.Field("Event_hp", &E::Event_hp).Field("Event_mp", &E::Event_mp).Field("Event_int", &E::Event_int);
    b.Field("Event_happy", &E::Event_happy)
        .Field("Event_Point", &E::Event_Point)
        .Field("Event_Money", &E::Event_Money);
    b.Field("MaxText", &E::MaxText).Field("EventParticle", &E::EventParticle).Field("yeah", &E::yeah);
    // Handlers are reached by these strings, so the spellings EvnetParticle and CloesNoMoney
    // belong to the names and must match whatever calls them.
    for (auto [name, fn] : {std::pair{"Toeic", &E::Toeic},
                            {"Contest", &E::Contest},
                            {"SpecUpResult", &E::SpecUpResult},
                            {"SpecUPResultPlus", &E::SpecUPResultPlus},
                            {"ResultPointText", &E::ResultPointText},
                            {"EvnetParticle", &E::EvnetParticle},
                            {"SpecUpClose", &E::SpecUpClose},
                            {"CloesNoMoney", &E::CloesNoMoney}})
        b.Handler(name, fn);
});
const pf::Register<SpecUP> regMenu("SpecUP", [](pf::Binder<SpecUP>& b) {
    b.Field("heartNum", &SpecUP::heartNum).Field("num_1", &SpecUP::num_1).Field("num_2", &SpecUP::num_2);
    b.Field("num_3", &SpecUP::num_3).Field("num_4", &SpecUP::num_4).Field("moneyTxt", &SpecUP::moneyTxt);
    // tip is not bound, because ShowHelp fills it when it creates the help.
    b.Field("help", &SpecUP::help);
    b.Handler("ShowHelp", &SpecUP::ShowHelp);
});
}  // namespace
