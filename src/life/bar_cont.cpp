/*
 * Holds the character's needs, time points and study points as process-wide values and runs the
 * home scene's object that looks after them. Start loads them from the save and sets off two
 * self-renewing timers, one for saving and mood, one for hints. Other code adds to the shared
 * values without checking limits, and the next FixedUpdate brings them back into range, prints
 * them and tests for exhaustion. One or more spent needs bring up the sickness overlay, which
 * SickClick cures by repeated taps, while all four spent start the game over.
 */
#include "life/bar_cont.h"

#include <bit>
#include <cstdint>

#include "life/calendar_rules.h"
#include "life/companion_state.h"
#include "life/event_cont.h"
#include "life/fates.h"
#include "life/life_ui.h"
#include "life/text_up.h"
#include "online/network_control.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/store/pref_store.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "title/tutorial_state.h"

// Statics, so the values outlive the scene object; Start overwrites them from the save each time
// it runs.
float BarCont::_hp = 0, BarCont::_mp = 0, BarCont::__int = 0, BarCont::_happy = 0, BarCont::_st = 0,
      BarCont::_point = 0;
float BarCont::hp_max = 0, BarCont::mp_max = 0, BarCont::int_max = 0, BarCont::happymax = 0;
bool BarCont::death16 = false;

namespace {
constexpr int kMaximumBonus = 3;  // the child-talent bonus type that raises the maxima
}

namespace {
// The child-talent bonus, worked out again only when the save, the mode or the tables changed: the bars
// read every maximum twice a physics step, and each reading would otherwise parse three saved values.
float MaximumBonus() {
    // What the cached bonus was worked out from, together with the result. The pointers serve only
    // to tell whether the managers are still the same ones.
    struct Known {
        const LocalDataManager* data = nullptr;
        const TxtManager* tables = nullptr;
        std::uint64_t changes = 0;
        int mode = 0;
        float bonus = 0;
    };
    static Known known;
    LocalDataManager* data = LocalDataManager::Instance;
    // Without a data manager a maximum is its bare base, and the cache is left as it was.
    if (!data) return 0;
    const Known now{data, TxtManager::Instance, pf::Prefs().changes(), LocalDataManager::GameDifficulty,
                    known.bonus};
    if (known.data != now.data || known.tables != now.tables || known.changes != now.changes ||
        known.mode != now.mode) {
        // The change counter was read before KidTalentPoint runs, so a save changed during that
        // call differs from it at the next reading and the bonus is worked out again.
        known = now;
        known.bonus = data->KidTalentPoint(kMaximumBonus);
    }
    return known.bonus;
}
}  // namespace

// The bonus is added on every reading, so a raise must not start from a read value: with base 50
// and bonus 5, storing the reading plus 1 makes the base 56, which then reads as 61.
MaximumProperty::operator float() const { return base + MaximumBonus(); }

namespace {
using L = LocalDataManager;

constexpr float kFirstMaximum = 50;
constexpr float kExhausted = 0.01f;
// A float, so that SickClick's division keeps its fraction: 25 taps fill the bar to 0.25.
constexpr float kHealTaps = 100;
constexpr float kHealGain = 10;
constexpr float kSaveEvery = 1;
constexpr float kTipEvery = 15;
// Every need above 40 makes the happy mood, and one at or below 25 a complaint; anything between
// shows no icon.
constexpr float kHappyMood = 40, kLowMood = 25;
constexpr float kRedStudy = 20;
const pf::Color kStudyRed{1, 0, 0, 1};
const pf::Color kStudyBlue{39 / 255.0f, 59 / 255.0f, 250 / 255.0f, 1};

constexpr const char* kTips[] = {
    "当所有属性都为0时，游戏将立即结束并强制进入重修。",
    "在学校上课和考试，将对毕业结局产生重大影响。",
    "金币不足以支付房租时，游戏将立即结束并强制进入重修。",
    "发型可以减少游戏属性消耗，越稀有的发型，效果越强。",
    "宠物越稀有，在线获得的金币奖励越丰厚。",
    "使用S级宠物幽灵狼，在线可以收益宝石奖励哦。",
    "服饰可以减少房屋月租，拥有的服饰越多，房屋月租消耗越少。",
    "汽车可以减少游戏时间消耗，拥有汽车越多，游戏时间消耗越少。",
    "宠物的收益，需要使用对应宠物并保持在线才可获取。",
    "对当前游戏结果不满意，可以通过 设置 - 重修 返回新生状态重新开局。",
    "重修时，角色已获得发型、服饰、汽车数据会保留，当前剩余宝石不变。",
    "可以通过游戏加速功能，加快使用家具、打工、上课的速度。",
    "完成集册内的结局收集，可以获得宝石奖励。",
    "进修可以获得大量成绩点和金币，且不消耗游戏时间点。",
    "每次返回主界面都有几率触发随机事件。",
    "运气好时可以触发减少留学天数的随机事件，排行榜名次就靠它了。",
    "参与堕落街活动可以增加属性MAX值，部分打工会对属性MAX有要求。",
    "在线奖励是免费宝石的主要来源，记得保持在线哦。",
    "购买汽车前，先要购买车位。",
    "自用车辆会在房屋前显示，出租车辆可以获得金币收益。",
};
// Create adds the furniture hint this many times behind the 20 above, so it takes 6 of the 26
// entries SetTips draws from.
constexpr int kFurnitureTips = 6;  // the last six hints all say the same
constexpr const char* kFurnitureTip = "点击家具可恢复属性";

constexpr const char* kNeedKeys[] = {"hp", "mp", "int", "happy"};
constexpr float kResetNeed = 10;

// Leaves the time points and the study points alone; SetLow and SetFull each reload the one they
// need.
void LoadNeeds() {
    BarCont::hp = L::GetFloat("hp");
    BarCont::mp = L::GetFloat("mp");
    BarCont::_int = L::GetFloat("int");
    BarCont::happy = L::GetFloat("happy");
}

constexpr const char* kMaxKeys[] = {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"};

// A need stays between 0 and its maximum; at or below 0.01 it is spent.
void ClampNeed(float& need, float maximum) {
    // The upper limit goes first, so a maximum of 0 also ends in 0. With a maximum of 50, 53
    // becomes 50 and 0.008 becomes 0.
    if (need >= maximum) need = maximum;
    if (need <= kExhausted) need = 0;
}
// A maximum of 0, as before Start has loaded the bases, gives an empty bar instead of a division
// by zero.
float Fill(float value, float maximum) { return maximum > 0 ? value / maximum : 0; }
void SetFill(pf::Image* bar, float amount) {
    if (bar) bar->SetFillAmount(amount);
}
}  // namespace

void BarCont::Create() {
    // The list has to be filled before Start, whose call to SetTips picks an entry from it.
    _tips.assign(std::begin(kTips), std::end(kTips));
    for (int i = 0; i < kFurnitureTips; ++i) _tips.emplace_back(kFurnitureTip);
}

void BarCont::Start() {
    CashContStatics::Scene_String = "newone";
    // Only a save without the flag gets the first maxima; afterwards the stored ones are kept,
    // raised or not.
    if (L::GetInt("MaxFirst") == 0) {
        for (const char* key : kMaxKeys) L::SetFloat(key, kFirstMaximum);
        L::SetInt("MaxFirst", 1);
    }
    // The keys hold the bases without the talent bonus, and these assignments store just the base.
    hp_Maxpoint = L::GetFloat("hp_Maxpoint");
    mp_Maxpoint = L::GetFloat("mp_Maxpoint");
    int_Maxpoint = L::GetFloat("int_Maxpoint");
    happy_Maxpoint = L::GetFloat("happy_Maxpoint");
    // For the screens of other subsystems that read them from here on.
    PetStatics::Pet_N = L::GetInt("Pet_N");
    for (int k = 1; k <= life::kRebirthBoxes; ++k)
        life::GetFates().rebirthBoxTaken[k] = L::GetInt(StringExtensions::Format("Item_N_{0}", k));
    hp = L::GetFloat("hp");
    mp = L::GetFloat("mp");
    st = L::GetFloat("st");
    _int = L::GetFloat("int");
    happy = L::GetFloat("happy");
    point = L::GetFloat("point");
    // Loading went through the time-point property, which turns anything below 0.01 into 0; this
    // writes the corrected value back, so a saved 0.004 becomes 0 in the save too.
    L::SetFloat("st", st);
    // The first call starts the chain: each SaveBar books the next one through Delay_, as SetTips
    // does through Tipdelay.
    SaveBar();
    SetTips();
    life::SetText(nameText_Heal.get(), StringExtensions::Format("{0} 病了。\n请救救我！", life::Nickname()));
    if (NetWorkControl* hub = NetWorkControl::Instance) {
        pf::Ref<BarCont> self(this);
        // The callback holds a reference and tests it at each call, so a change arriving once this
        // object is gone is dropped.
        hub->refreshBar = [self](float a, float b, float c, float d) {
            if (BarCont* bar = self.get()) bar->RefreshBar(a, b, c, d);
        };
    }
}

void BarCont::Destroyed() {
    if (NetWorkControl* hub = NetWorkControl::Instance) hub->refreshBar = nullptr;
}

void BarCont::Clamp() {
    ClampNeed(_hp, hp_Maxpoint);
    ClampNeed(_mp, mp_Maxpoint);
    // The limits are tested on the raw field, but the writes go through the property. Time points
    // and study points share the fixed ceiling of 100, while the needs have their own maxima.
    if (_st >= life::kMonthPoints) st = life::kMonthPoints;
    if (_st <= kExhausted) st = 0;
    ClampNeed(__int, int_Maxpoint);
    ClampNeed(_happy, happy_Maxpoint);
    ClampNeed(_point, life::kMonthPoints);
}

void BarCont::DrawBars() {
    SetFill(hp_bar.get(), Fill(hp, hp_Maxpoint));
    SetFill(mp_bar.get(), Fill(mp, mp_Maxpoint));
    SetFill(int_bar.get(), Fill(_int, int_Maxpoint));
    SetFill(happy_bar.get(), Fill(happy, happy_Maxpoint));
    SetFill(janghak_bar.get(), point / life::kMonthPoints);
    // Exactly 20 study points already count as blue.
    if (janghak_bar) janghak_bar->SetColor(point < kRedStudy ? kStudyRed : kStudyBlue);
    SetFill(st_bar.get(), st / life::kMonthPoints);
}

void BarCont::CheckExhaustion() {
    // Runs after Clamp, which has set spent needs to exactly 0; the threshold is the same 0.01 in
    // both places.
    const bool allSpent = hp <= kExhausted && mp <= kExhausted && happy <= kExhausted && _int <= kExhausted;
    if (allSpent) {
        // The game over is marked as started only once its screen is really up.
        if (death16) return;
        // Marked as started only once its screen is really up, so a screen that kept away comes later.
        if (life::GetFates().death16().value_or(false)) death16 = true;
        return;
    }
    if (TutorialCont::Tutorial_Int != 1) return;
    const bool anySpent = hp <= kExhausted || mp <= kExhausted || happy <= kExhausted || _int <= kExhausted;
    // Set on every step, so the overlay also goes away by itself once something else has lifted
    // all needs above the threshold.
    life::Show(SICK.get(), anySpent);
}

void BarCont::FixedUpdate() {
    DrawBars();
    Clamp();
    // The labels and the exhaustion test come after Clamp, so they work with values already in
    // range.
    ShowNumber(hp_Text.get(), hp, "{0:n2}", shown_[0]);
    ShowNumber(mp_Text.get(), mp, "{0:n2}", shown_[1]);
    ShowNumber(int_Text.get(), _int, "{0:n2}", shown_[2]);
    ShowNumber(happy_Text.get(), happy, "{0:n2}", shown_[3]);
    ShowNumber(st_Text.get(), st, "{0:n1}", shown_[4]);
    CheckExhaustion();
}

// Each label needs a slot of its own, since only the number is compared and not the format. The
// valid flag makes the first call format even a 0, which equals an empty slot's value. Comparing
// bits keeps a NaN, which is unequal to itself, from being formatted on every step.
void BarCont::ShowNumber(pf::Label* label, float value, const char* format, Shown& shown) {
    // Formatting is the dear part of a step and the needs mostly stand still: format a value once.
    if (!shown.valid || std::bit_cast<std::uint32_t>(shown.value) != std::bit_cast<std::uint32_t>(value)) {
        shown.text = StringExtensions::Format(format, value);
        shown.value = value;
        shown.valid = true;
    }
    life::SetText(label, shown.text);
}

void BarCont::SaveBar() {
    life::Show(EmotionObj.get(), true);
    // The complaints are tested in a fixed order and the first match wins: hp 20 with mp 10 gives
    // 1, not 2. With hp 30 and the rest at 60 neither mood applies, so the icon is hidden.
    if (hp > kHappyMood && mp > kHappyMood && happy > kHappyMood && _int > kHappyMood) {
        emotion_N = 0;
    } else if (hp <= kLowMood) {
        emotion_N = 1;
    } else if (mp <= kLowMood) {
        emotion_N = 2;
    } else if (happy <= kLowMood) {
        emotion_N = 3;
    } else if (_int <= kLowMood) {
        emotion_N = 4;
    } else {
        emotion_N = -1;
        life::Show(EmotionObj.get(), false);
    }
    if (emotion_N >= 0) Emotion_Image();
    // The study points are not among the values saved here; EventResult stores them when it
    // changes them.
    L::SetFloat("hp", hp);
    L::SetFloat("mp", mp);
    L::SetFloat("st", st);
    L::SetFloat("int", _int);
    L::SetFloat("happy", happy);
    Delay_();
}

void BarCont::Delay_() {
    // Dropping the pending call first keeps a single chain running when SaveBar is called from
    // elsewhere; the second then counts from that call.
    CancelInvoke("SaveBar");
    Invoke("SaveBar", kSaveEvery);
}

void BarCont::Emotion_Image() {
    // A sprite list shorter than the five moods leaves the previous picture in place.
    if (EmotionImg && emotion_N >= 0 && emotion_N < static_cast<int>(Emotion.size()))
        EmotionImg->SetSprite(Emotion[emotion_N]);
}

void BarCont::SetTips() {
    Tipint_ran = pf::Random::Range(0, static_cast<int>(_tips.size()));
    life::SetText(Tipbox.get(), StringExtensions::Format(_tips[Tipint_ran]));
    Tipdelay();
}

void BarCont::Tipdelay() {
    // As in Delay_, an extra call to SetTips restarts the 15 seconds instead of adding a second
    // chain.
    CancelInvoke("SetTips");
    Invoke("SetTips", kTipEvery);
}

void BarCont::SetLow() {
    // Goes through the save, so that the stored needs and the live ones agree at once.
    for (const char* need : kNeedKeys) L::SetFloat(need, kResetNeed);
    LoadNeeds();
    st = L::GetFloat("st");
}

void BarCont::SetFull() {
    // The needs go to 10 here as well; unlike SetLow, this leaves the time points untouched.
    for (const char* need : kNeedKeys) L::SetFloat(need, kResetNeed);
    L::SetFloat("point", life::kMonthPoints);
    LoadNeeds();
    point = L::GetFloat("point");
}

void BarCont::RefreshBar(float hpChange, float mpChange, float intChange, float happyChange) {
    // No limits are applied here: 45 plus 10 under a maximum of 50 stands at 55 until the next
    // Clamp, and the floating text is given the full 10.
    hp += hpChange;
    mp += mpChange;
    _int += intChange;
    happy += happyChange;
    if (_TextUP)
        if (auto* texts = _TextUP->Get<TextUP>()) texts->Event2(hpChange, mpChange, intChange, happyChange);
}

void BarCont::EventResult() {
    pf::Log("BARCONT_EVETN RESUTL");
    StudyResult();
    point += ButtonContStatics::Plus_Point;
    L::SetFloat("point", point);
    point = L::GetFloat("point");
    // Zeroed once paid in, so a second call adds no study points again.
    ButtonContStatics::Plus_Point = 0;
}

void BarCont::StudyResult() {
    // Reads EventCont's changes without clearing them, so every call adds them once more.
    hp += EventCont::Plus_HP;
    mp += EventCont::Plus_MP;
    _int += EventCont::Plus_INT;
    happy += EventCont::Plus_HAPPY;
}

pf::Object* BarCont::Effect(pf::Template* effect) {
    if (!effect || ButtonContStatics::Particle_int != 0) return nullptr;
    // The copy gets the template's own local position and a scale of 1 after it has been put under
    // Parent.
    const pf::Vec2 at = effect->root().localPosition();
    pf::Object* copy = world().Instantiate(*effect, Parent.get());
    copy->SetLocalPosition(at);
    copy->SetScale({1, 1});
    return copy;
}

void BarCont::SickClick() {
    // The hundredth tap only fills the bar; the one after it finds the count at 100 and brings the
    // cure.
    if (Sick_Int < kHealTaps) {
        ++Sick_Int;
        Effect(Particle_Heal);
        SetFill(bar_Heal.get(), Sick_Int / kHealTaps);
        return;
    }
    SetFill(bar_Heal.get(), 1);
    Effect(YEAH);
    if (auto* source = object().Get<pf::AudioSource>(); source && Success_sound)
        source->PlayOneShot(Success_sound);
    life::Show(SICK.get(), false);
    // Ten points lift even a need at 0 well above the exhaustion threshold, so CheckExhaustion
    // does not bring the overlay straight back.
    hp += kHealGain;
    mp += kHealGain;
    _int += kHealGain;
    happy += kHealGain;
    // Saved at once rather than at the next SaveBar, which may be up to a second away.
    for (auto [key, value] : {std::pair{"hp", hp}, {"mp", mp}, {"int", _int}, {"happy", happy}})
        L::SetFloat(key, value);
    Sick_Int = 0;
    // The pet pays at once for the cure instead of waiting for its next tick.
    life::CallOn(world(), "PetController", "Delay");
}

namespace {
// The strings are what the scene data knows the fields by, so they must stay the same when a
// member is renamed. "SaveBar" and "SetTips" are also the names Delay_ and Tipdelay pass to
// Invoke.
const pf::Register<BarCont> reg("BarCont", [](pf::Binder<BarCont>& b) {
    using B = BarCont;
    b.Field("hp_bar", &B::hp_bar).Field("mp_bar", &B::mp_bar).Field("int_bar", &B::int_bar);
    b.Field("happy_bar", &B::happy_bar).Field("st_bar", &B::st_bar).Field("janghak_bar", &B::janghak_bar);
    b.Field("hp_Text", &B::hp_Text).Field("mp_Text", &B::mp_Text).Field("int_Text", &B::int_Text);
    b.Field("happy_Text", &B::happy_Text).Field("st_Text", &B::st_Text).Field("Tipbox", &B::Tipbox);
    b.Field("EmotionObj", &B::EmotionObj).Field("Emotion", &B::Emotion).Field("EmotionImg", &B::EmotionImg);
    b.Field("SICK", &B::SICK).Field("Parent", &B::Parent).Field("_TextUP", &B::_TextUP);
    b.Field("bar_Heal", &B::bar_Heal).Field("nameText_Heal", &B::nameText_Heal);
    b.Field("Particle_Heal", &B::Particle_Heal)
        .Field("YEAH", &B::YEAH)
        .Field("Success_sound", &B::Success_sound);
    for (auto [name, fn] : {std::pair{"EventResult", &B::EventResult},
                            {"StudyResult", &B::StudyResult},
                            {"SickClick", &B::SickClick},
                            {"SaveBar", &B::SaveBar},
                            {"Delay_", &B::Delay_},
                            {"SetTips", &B::SetTips},
                            {"Tipdelay", &B::Tipdelay},
                            {"SetLow", &B::SetLow},
                            {"SetFull", &B::SetFull},
                            {"Emotion_Image", &B::Emotion_Image}})
        b.Handler(name, fn);
});
}  // namespace
