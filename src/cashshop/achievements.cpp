/*
 * Builds achievement pages from the action table and pays out their rewards. A page creates one
 * object per row and hands it the table row; the row then compares a count from GameInfoManager
 * with its target and enables or disables its button. A claim pays into the saved wallet, stores a
 * flag and checks the row again, which turns it into its claimed look. The saved flag, not the
 * object, is what remembers a claim.
 */
#include "cashshop/achievements.h"

#include <charconv>

#include "cashshop/cash_common.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/game_info_manager.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"

namespace {
using L = LocalDataManager;
using cashshop::Show;

// The progress codes and their counts; 20 to 31 and 40 to 51 are the grade bands.
struct Progress {
    // The code as the action table writes it, paired with the function that counts for it; a new
    // single count needs just a new entry here.
    int code;
    int (*count)();
};
constexpr Progress kProgress[] = {
    {0, &GameInfoManager::GetClotheNum},   {1, &GameInfoManager::GetHairNun},
    {2, &GameInfoManager::GetPetNum},      {8, &GameInfoManager::GetRoomLevel},
    {9, &GameInfoManager::GetCarNum},      {10, &GameInfoManager::GetStudyNum},
    {11, &GameInfoManager::GetAlbaNum},    {14, &GameInfoManager::GetEndingCount},
    {15, &GameInfoManager::GetDeathCount},
};
constexpr float kRowHeight = 170;
constexpr int kSemesterBands = 20, kGraduationBands = 40, kBands = 12;

// The whole text has to be a number: "12" gives 12, while "", "12a", "+5" and a value too large
// for int all give 0.
int ToInt(const std::string& text) {
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size() ? value : 0;
}
}  // namespace

// Single codes are looked up first, then the two bands of twelve: 25 asks for GetScore(0, 5) and
// 42 for GetScore(1, 2).
int AchievementProgress(int code) {
    for (const Progress& p : kProgress)
        if (p.code == code) return p.count();
    if (code >= kSemesterBands && code < kSemesterBands + kBands)
        return GameInfoManager::GetScore(0, code - kSemesterBands);
    if (code >= kGraduationBands && code < kGraduationBands + kBands)
        return GameInfoManager::GetScore(1, code - kGraduationBands);
    return 0;
}

void ActionPape::SetItem() {
    if (!TxtManager::Instance) return;
    L::SetTitleList();
    pf::Template* t = pf::Resources::GetTemplate("action_item");
    pf::Object* list = object().child(0);
    if (!t || !list) return;
    const auto rows = TxtManager::Instance->GetActionByType(Type);
    for (size_t i = 0; i < rows.size(); ++i) {
        pf::Object* o = world().Instantiate(*t, list);
        o->SetScale({1, 1});
        // Rows hang downwards from the top of the list: the third one, i = 2, sits at -340.
        o->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
        // The row keeps this pointer rather than a copy, so the table entry must outlive it.
        if (auto* a = o->Get<ActionItem>()) a->SetItem(rows[i]);
    }
    // The list is made as tall as its rows, 510 for three, and keeps its width.
    list->SetSizeDelta({list->sizeDelta().x, kRowHeight * static_cast<float>(rows.size())});
}

void ActionItem::Create() {
    if (pf::Button* b = btn ? btn->Get<pf::Button>() : nullptr)
        b->AddListener("ActionItem::Click", [this] { Click(); });
}

// The texts come first, then the state, because a claimed row hides the reward that SetInfo has
// just shown.
void ActionItem::SetItem(const ActionMenu* row) {
    item = row;
    SetInfo();
    CheckAction();
}

void ActionItem::SetInfo() {
    if (!item) return;
    if (explain_T) explain_T->SetText(item->explain);
    if (money_T) money_T->SetText(item->money);
    const int type = ToInt(item->moneyType);
    for (size_t i = 0; i < icon.size(); ++i) Show(icon[i].get(), static_cast<int>(i) == type);
}

// Also runs from Enable, which may come before SetItem has given the row its data; it then does
// nothing.
void ActionItem::CheckAction() {
    if (!item) return;
    const int count = AchievementProgress(ToInt(item->action));
    if (num_T) num_T->SetText(StringExtensions::Format("{0}/{1}", count, item->actionValue));
    claimable_ = count >= ToInt(item->actionValue);
    if (claimable_) SetBg();
    // The claim is saved under the explanation text itself, so that text doubles as a save key:
    // changing it in the table makes a claimed row payable again.
    if (L::GetInt(item->explain, 0) == 1) {
        for (auto& i : icon) Show(i.get(), false);
        Show(money_T ? money_T->owner() : nullptr, false);
        cashshop::SetText(btn ? btn->child(0) : nullptr, "已领");
        SetBg();
        // Cleared although the count still meets the target, so the button ends up disabled.
        claimable_ = false;
    }
    cashshop::Interactable(btn.get(), claimable_);
}

// Backgrounds and sprites are paired by position, and the shorter list ends the loop.
void ActionItem::SetBg() {
    for (size_t i = 0; i < imgBg.size() && i < _spriteBg.size(); ++i)
        if (pf::Image* img = imgBg[i].get()) img->SetSprite(_spriteBg[i]);
}

// Paid onto the wallet as saved, so that no change another screen stored is lost; the flag makes it once.
void ActionItem::Click() {
    // The flag is read from the save again, so a second press cannot pay twice even if claimable_
    // is out of date.
    if (!item || !claimable_ || L::GetInt(item->explain, 0) == 1) return;
    const int amount = ToInt(item->money);
    // Type 0, and a type that is not a number, pays money; other types pay gems.
    if (ToInt(item->moneyType) != 0)
        Wallet::SaveGems(Wallet::LoadGems() + amount);
    else
        Wallet::SaveMoney(Wallet::LoadMoney() + amount);
    Wallet::Refresh();
    L::SetInt(item->explain, 1);
    // Must follow the saved flag, since CheckAction reads it to show the row as claimed.
    CheckAction();
    Tip();
}

void ActionItem::Tip() {
    pf::Object* vek = world().Find("vek");
    pf::Object* tip = cashshop::Spawn(ToInt(item->moneyType) == 1 ? "petup_gem" : "petup", vek);
    if (tip) cashshop::SetText(tip, "+" + item->money);
}

namespace {
const pf::Register<ActionPape> regPage("ActionPape",
                                       [](pf::Binder<ActionPape>& b) { b.Field("Type", &ActionPape::Type); });
const pf::Register<ActionItem> reg("ActionItem", [](pf::Binder<ActionItem>& b) {
    b.Field("explain_T", &ActionItem::explain_T);
    b.Field("money_T", &ActionItem::money_T);
    b.Field("num_T", &ActionItem::num_T);
    b.Field("icon", &ActionItem::icon);
    b.Field("btn", &ActionItem::btn);
    b.Field("imgBg", &ActionItem::imgBg);
    b.Field("_spriteBg", &ActionItem::_spriteBg);
    b.Handler("Click", &ActionItem::Click);
});
}  // namespace
