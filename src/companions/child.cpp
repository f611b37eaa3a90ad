// LoveKid: raising the child.
#include "companions/child.h"

#include <algorithm>
#include <limits>

#include "companions/love_common.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

namespace {
using L = LocalDataManager;
// Step counts and prices stop at this ceiling instead of wrapping, because signed overflow is
// undefined in C++.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int kFirstSteps = 10;
constexpr int kMonthsAYear = 12;
constexpr int kPercentType = 1;

void Text(const pf::Ref<pf::Label>& l, const std::string& s) {
    if (auto* p = l.get()) p->SetText(s);
}
// {0} and {1} filled as they stand: the child's texts are shown without a translation lookup.
std::string Fill(std::string format, const std::string& a, const std::string& b = "") {
    // Only the first occurrence of each mark is replaced, and 3 is the length of a mark. A text
    // without the mark passes through unchanged.
    for (auto [mark, value] : {std::pair{"{0}", &a}, {"{1}", &b}})
        if (auto at = format.find(mark); at != std::string::npos) format.replace(at, 3, *value);
    return format;
}
// The count is kept as text because it can outgrow an int: at age 19 a month needs 3,874,204,890
// steps. A missing or unreadable count reads as 0.
int64_t BarCur() { return L::ParseInt(L::GetString(LoveKid::kidBarCur_key, "0")).value_or(0); }
}  // namespace

int LoveKid::SavedAge() {
    // A child is at least a month old; a damaged age (below 1, or at the top of an int, where the next month
    // would overflow) reads as the nearest age that can be.
    return std::clamp(L::GetInt(kidAge_key, 1), 1, std::numeric_limits<int>::max() - 1);
}

const std::array<std::string, 8> LoveKid::characterArray = {"乖巧", "顽皮", "谨慎", "勇敢",
                                                            "可爱", "活泼", "机灵", "聪明"};
const std::array<std::string, 5> LoveKid::kindLabels = {"上课获得绩点", "打工获得金钱", "家具属性恢复值",
                                                        "全属性MAX", "宠物基础金币"};

// Triples once for each month after the first, so age 3 goes 10, 30, 90.
int64_t LoveKid::StepsOf(int age) {
    int64_t steps = kFirstSteps;
    for (int a = 1; a < age; ++a) {
        // Tested before multiplying, so the product always fits. It also ends the loop early for
        // huge ages: from age 39 on the answer is the ceiling.
        if (steps > kMax / 3) return kMax;
        steps *= 3;
    }
    return steps;
}

// At age 2 with 12 steps done, 30 - 12 = 18 steps remain and cost 1,800,000.
int64_t LoveKid::RestPrice(int age, int64_t done) {
    int64_t rest = StepsOf(age) - done;
    if (rest <= 0) return 0;
    // Dividing the ceiling tests for overflow without performing the multiplication that could
    // overflow.
    return rest > kMax / kCultureMoney ? kMax : rest * kCultureMoney;
}

std::string LoveKid::AgeText(int months) {
    if (months < kMonthsAYear) return std::to_string(months) + "月";
    return std::to_string(months / kMonthsAYear) + "年" + std::to_string(months % kMonthsAYear) + "月";
}

// The bonus grows in a straight line: a base of 0.05 with 0.01 a month gives 0.08 at three months.
// A number that can't be parsed counts as 0.
std::string LoveKid::EffectText(const KidTalentMenu& row, int months) {
    float value = L::ParseFloat(row.basePoint).value_or(0) + L::ParseFloat(row.addPoint).value_or(0) * months;
    // A share is kept as a fraction (0.05) and read as a percentage (5%).
    std::string text = row.pointType == kPercentType ? L::FloatText(value * 100) + "%" : L::FloatText(value);
    // A negative value already carries its sign; zero and above get a plus.
    return text.find('-') == std::string::npos ? "+" + text : text;
}

void LoveKid::Start() { Init(); }

void LoveKid::Enable() {
    Text(titleName, L::GetString(childNameKey));
    // Shown again after a break-up and a new child, the window must not keep the old one.
    if (owner() && object().activeInHierarchy()) Init();
}

// Rebuilds the whole window from the saved keys, so a caller must save its change first, as
// RandomTalent does.
void LoveKid::Init() {
    // The row is borrowed, not owned, and may be null; SetTipInfo and the talent label both handle
    // that.
    talent_ = TxtManager::Instance ? TxtManager::Instance->GetTalent(L::GetInt(kidTalent_key, 0)) : nullptr;
    if (pf::Object* k = kid.get())
        if (auto* p = k->Get<LookPortrait>()) {
            p->SetChild(L::GetInt(childIdKey, 0));
            p->Turnround(0);
        }
    Text(name_txt, L::GetString(childNameKey));
    // The random default matters only while no character is saved. Writing the result back below
    // makes the first roll permanent, and also replaces an out-of-range value with 0.
    int character =
        L::GetInt(kidCharacter_key, pf::Random::Range(0, static_cast<int>(characterArray.size())));
    if (character < 0 || character >= static_cast<int>(characterArray.size())) character = 0;
    L::SetInt(kidCharacter_key, character);
    Text(character_txt, characterArray[character]);
    Text(talent_txt, talent_ ? talent_->talent : "");
    RefreshInfo();
}

// The age must be read first, since the tips and the price are both worked out from _age.
void LoveKid::RefreshInfo() {
    _age = SavedAge();
    Text(age_txt, AgeText(_age));
    SetTipInfo();
    SetMoney();
}

void LoveKid::SetTipInfo() {
    if (!talent_) {
        // A talent past the end of the table (an older table) shows nothing rather than a wrong row.
        for (auto* l : {&talentInfo_txt, &tip1_txt, &tip2_txt}) Text(*l, "");
        return;
    }
    int type = talent_->talentType;
    std::string kind = type >= 0 && type < static_cast<int>(kindLabels.size()) ? kindLabels[type] : "";
    Text(talentInfo_txt, "(" + kind + EffectText(*talent_, _age) + ")");
    // Both tips look one month ahead, while the line above them shows the bonus at the present
    // age.
    Text(tip1_txt, Fill(_tip1, AgeText(_age + 1)));
    Text(tip2_txt, Fill(_tip2, talent_->talentExplain, EffectText(*talent_, _age + 1)));
}

// The amounts stored here are the ones CultureKid and AutoCultureKid charge, so this must run
// after every change of age or bar to keep the price shown and the price paid the same.
void LoveKid::SetMoney() {
    _cultureMoney = kCultureMoney;
    _autoCultureMoney = RestPrice(_age, BarCur());
    Text(money_1, std::to_string(_cultureMoney));
    Text(money_2, std::to_string(_autoCultureMoney));
    SetAgeBar();
}

void LoveKid::SetAgeBar() {
    pf::Object* b = bar.get();
    if (!b) return;
    // The division is done in double, as both counts are integers and would give 0 for any
    // unfinished month. 15 of 30 steps fill 180 of the 360 units.
    double share = static_cast<double>(BarCur()) / static_cast<double>(StepsOf(SavedAge()));
    b->SetSizeDelta({static_cast<float>(kBarWidth * share), b->sizeDelta().y});
}

void LoveKid::CultureKid() {
    // Nothing is saved unless the payment goes through.
    if (!love::PayMoney(_cultureMoney, owner())) return;
    int64_t done = BarCur() + 1;
    int age = SavedAge();
    // The step that completes a month starts the next one with an empty bar: at age 1 the tenth
    // step gives age 2 and 0 steps.
    if (done >= StepsOf(age)) {
        done = 0;
        ++age;
    }
    L::SetInt(kidAge_key, age);
    L::SetString(kidBarCur_key, std::to_string(done));
    RefreshInfo();
}

// Buys all remaining steps at the price SetMoney last worked out, then moves straight to the next
// month.
void LoveKid::AutoCultureKid() {
    if (!love::PayMoney(_autoCultureMoney, owner())) return;
    L::SetInt(kidAge_key, SavedAge() + 1);
    L::SetString(kidBarCur_key, "0");
    RefreshInfo();
}

void LoveKid::RandomTalent() {
    if (!love::PayGem(1, owner())) return;
    int index = 0;
    const KidTalentMenu* row = nullptr;
    if (TxtManager::Instance) TxtManager::Instance->GetRandomTalent(index, row);
    L::SetInt(kidTalent_key, index);
    // Init looks the talent up again from the index just saved, so the labels follow the saved
    // state.
    Init();
}

namespace {
// The compiler does not check these strings against the member names, so renaming a member does
// not rename its binding.
const pf::Register<LoveKid> reg("LoveKid", [](pf::Binder<LoveKid>& b) {
    b.Field("kid", &LoveKid::kid);
    b.Field("bar", &LoveKid::bar);
    b.Field("ranTalentBtn", &LoveKid::ranTalentBtn);
    b.Field("cultureBtn", &LoveKid::cultureBtn);
    b.Field("autoCultureBtn", &LoveKid::autoCultureBtn);
    b.Field("name_txt", &LoveKid::name_txt);
    b.Field("age_txt", &LoveKid::age_txt);
    b.Field("character_txt", &LoveKid::character_txt);
    b.Field("talent_txt", &LoveKid::talent_txt);
    b.Field("talentInfo_txt", &LoveKid::talentInfo_txt);
    b.Field("tip1_txt", &LoveKid::tip1_txt);
    b.Field("tip2_txt", &LoveKid::tip2_txt);
    b.Field("money_1", &LoveKid::money_1);
    b.Field("money_2", &LoveKid::money_2);
    b.Field("titleName", &LoveKid::titleName);
    b.Handler("RandomTalent", &LoveKid::RandomTalent);
    b.Handler("CultureKid", &LoveKid::CultureKid);
    b.Handler("AutoCultureKid", &LoveKid::AutoCultureKid);
});
}  // namespace
