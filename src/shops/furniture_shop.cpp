/*
 * Sells furniture tiers for the current house and keeps both ownership and the pending choice in
 * the same nine flags. OpenFromStreet sets the house and refreshes the panel from the save; Tier
 * raises a flag, takes the price from the level label on the card and either leaves the confirm
 * panel open or lowers the flag again. RecordTiers turns raised flags into furniture levels and
 * writes their keys. Until then a choice exists in memory only, so reloading the flags drops it.
 */
#include "shops/furniture_shop.h"

#include "home/furn_cont.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "shops/furniture_catalogue.h"
#include "shops/wardrobe.h"
#include "town/town_scene.h"

using L = LocalDataManager;
using namespace checkout;

namespace {
// The four tables below are indexed by furniture::Line, so their order must stay bed, kitchen,
// bath. The kitchen line is saved as "living" and the bath line as "toilet".
constexpr const char* kLineKeys[furniture::kLines] = {"bed_num", "living_num", "toilet_num"};
constexpr const char* kFirstTierKeys[furniture::kLines] = {"Lv1_bed", "Lv1_living", "Lv1_toilet"};
int* const kFirstTierFlags[furniture::kLines] = {&s3_7::Lv1_bed, &s3_7::Lv1_living, &s3_7::Lv1_toilet};
int* const kLevels[furniture::kLines] = {&FurnCont::Bed_N, &FurnCont::Kitchen_N, &FurnCont::Toilet_N};
int Slot(int line, int tier) { return furniture::kTiers * line + tier; }
}  // namespace

std::string s3_3::FlagKey(int line, int tier) {
    return std::string(kLineKeys[line]) + "[" + std::to_string(tier) + "]";
}

std::array<int, 3>& s3_3::Flags(int line) {
    return line == furniture::Bed ? bed_num : line == furniture::Kitchen ? living_num : toilet_num;
}

std::vector<pf::Ref<pf::Object>>& s3_3::Cards(int line) {
    return line == furniture::Bed       ? bed_panel_lock
           : line == furniture::Kitchen ? living_panel_lock
                                        : toilet_panel_lock;
}

// A missing card, or one without a button, is skipped, so a scene that leaves some out still
// works.
void s3_3::SetCard(int line, int tier, bool interactable) {
    auto& cards = Cards(line);
    if (tier < 0 || tier >= static_cast<int>(cards.size()) || !cards[tier]) return;
    if (auto* b = cards[tier]->Get<pf::Button>()) b->SetInteractable(interactable);
}

bool s3_3::CardShown(int line, int tier) {
    auto& cards = Cards(line);
    return tier < static_cast<int>(cards.size()) && cards[tier] && cards[tier]->activeSelf();
}

void s3_3::LoadFlags() {
    for (int line = 0; line < furniture::kLines; ++line)
        for (int t = 0; t < furniture::kTiers; ++t) Flags(line)[t] = L::GetInt(FlagKey(line, t));
}

// The keys are cleared along with the memory; otherwise the next LoadFlags would bring back the
// previous house's tiers.
void s3_3::ClearFlags() {
    for (int line = 0; line < furniture::kLines; ++line)
        for (int t = 0; t < furniture::kTiers; ++t) {
            Flags(line)[t] = 0;
            L::SetInt(FlagKey(line, t), 0);
        }
}

// Runs its body once, though it is both the component's start hook and a direct call from
// OpenFromStreet. A second run would reset fur_money.
void s3_3::Start() {
    if (started_) return;
    started_ = true;
    // A save without the key falls back to the house in memory, and 0 becomes house 1, since the
    // catalogue counts from 1.
    int house = L::GetInt("Room_N", RoomCont::Room_N);
    if (house == 0) house = 1;
    RoomCont::Room_N = house;
    fur_money = 0;
    // The member numbers do not follow the sheet names: sprite_2 is "fur_ki" and sprite_3 is
    // "fur_bath_2". FillCatalogue relies on this pairing.
    sprite = pf::Resources::GetSheet("fur_bath");
    sprite_2 = pf::Resources::GetSheet("fur_ki");
    sprite_3 = pf::Resources::GetSheet("fur_bath_2");
    Refresh();
    TutorialCont::Tutorial_Int = L::GetInt("Tutorial_Int");
    Wallet::LoadMoney();
}

void s3_3::OpenFromStreet() {
    scene_controll_2::load_num = 0;
    if (shop) {
        if (auto* street = shop->scene_3_1.get()) street->SetActive(false);
        if (auto* panel = shop->scene_3_3.get()) panel->SetActive(true);
    }
    Start();  // the first opening fills the panel before the street's own refresh
    // A save without a house lives in house 1, as the agent counts it, so its tiers are still recorded.
    RoomCont::Room_N = std::max(L::GetInt("Room_N"), 1);
    s3_7::price_gem = 0;
    Refresh();
    TutorialNext();
}

// The flags are loaded first because the card states are worked out from them. Loading also
// overwrites a flag raised by Tier but not recorded, so MarkOwned then sees saved tiers only.
void s3_3::Refresh() {
    if (auto* l = home_lv.get()) l->SetText(StringExtensions::Format("{0}", RoomCont::Room_N));
    LoadFlags();
    ShowCardStates();
    FillCatalogue(RoomCont::Room_N);
}

// Opens just the next tier of each line: flags {1, 0, 0} give next = 1, so card 1 can be pressed
// and cards 0 and 2 cannot. With all three owned, next = 3 matches no card and the whole line is
// closed.
void s3_3::ShowCardStates() {
    for (int line = 0; line < furniture::kLines; ++line) {
        const auto& f = Flags(line);
        int next = -1;  // the one buyable tier, or 3 when all are owned
        if (f == std::array<int, 3>{0, 0, 0}) next = 0;
        if (f == std::array<int, 3>{1, 0, 0}) next = 1;
        if (f == std::array<int, 3>{1, 1, 0}) next = 2;
        if (f == std::array<int, 3>{1, 1, 1}) next = 3;
        if (next < 0) continue;  // a pattern that tiers bought in order cannot make
        for (int t = 0; t < furniture::kTiers; ++t) SetCard(line, t, t == next);
    }
    MarkOwned();
}

void s3_3::MarkOwned() {
    for (int line = 0; line < furniture::kLines; ++line)
        for (int t = 0; t < furniture::kTiers && t < static_cast<int>(Cards(line).size()); ++t)
            wardrobe::Mark(Cards(line)[t], Flags(line)[t] == 1);
}

// The level labels written here are also input: Tier reads them back to find the price, so they
// must come from LevelLabel. A house outside the catalogue leaves the panel as it was.
void s3_3::FillCatalogue(int house) {
    if (house < 1 || house > furniture::kHouses) return;
    const std::vector<pf::Ref<pf::Image>>* images[furniture::kLines] = {&img_bed, &img_living, &img_bath};
    for (int line = 0; line < furniture::kLines; ++line)
        for (int t = 0; t < furniture::kTiers; ++t) {
            const int slot = Slot(line, t);
            if (slot < static_cast<int>(text_lv.size()) && text_lv[slot])
                text_lv[slot]->SetText(furniture::LevelLabel(house, t));
            if (slot < static_cast<int>(text_fur_money.size()) && text_fur_money[slot])
                text_fur_money[slot]->SetText(furniture::PriceLabel(house, t));
            const auto& imgs = *images[line];
            if (t >= static_cast<int>(imgs.size()) || !imgs[t]) continue;
            auto pic = furniture::PictureOf(static_cast<furniture::Line>(line), house, t);
            const auto& sheet = std::string(pic.sheet) == "fur_ki"       ? sprite_2
                                : std::string(pic.sheet) == "fur_bath_2" ? sprite_3
                                                                         : sprite;
            if (pic.index < static_cast<int>(sheet.size())) imgs[t]->SetSprite(sheet[pic.index]);
        }
}

// The price follows the label on the card, not Room_N: kitchen tier 1 in house 2 is slot 4 with
// "LV.5", which HouseOfLabel turns back into house 2, so fur_money is 250'000.
void s3_3::Tier(int line, int tier) {
    if (!shop) return;
    shop->ShowPriceIcon(0);
    shop->Notice(Confirm, true);
    // Raised before the money is checked, as RecordTiers finds the chosen tier by this flag. The
    // refusal path below has to lower it again.
    Flags(line)[tier] = 1;
    const int slot = Slot(line, tier);
    if (slot < static_cast<int>(text_lv.size()) && text_lv[slot])
        if (int house = furniture::HouseOfLabel(text_lv[slot]->text(), tier))
            fur_money = furniture::Price(house, tier);
    fur_Change();
    const int64_t money = Wallet::LoadMoney();
    // Having exactly the price is enough: 150'000 against 150'000 is not short.
    const bool shortOfMoney = money < fur_money;
    if (!shortOfMoney && fur_money != 0) return;  // the confirm panel stays for Yes or No
    shop->Notice(Backdrop, true);
    if (shortOfMoney) {
        shop->Notice(NoMoney, true);
    } else {
        shop->Notice(Done, false);
        shop->Notice(NothingToPay, true);
    }
    shop->Notice(Confirm, false);
    // The choice is withdrawn, so a later RecordTiers does not take a refused tier for a bought
    // one.
    Flags(line)[tier] = 0;
    Invoke("nothing", kNoticeSeconds);
}

void s3_3::fur_Change() {
    if (fur_money <= 0) fur_money = 0;
    if (auto* l = real_buy_price.get()) l->SetText(StringExtensions::Format("{0:n0}G", fur_money));
}

void s3_3::nothing() {
    if (shop) shop->CloseNotices();
}

void s3_3::back() {
    if (shop) shop->back();
    pf::Resources::UnloadUnused();
}

// Goes over every flagged tier, the ones already owned included, so the ascending order matters.
// In house 2 with flags {1, 1, 0} the level is set to 3 and then 4, and the higher tier wins.
void s3_3::RecordTiers() {
    const int house = RoomCont::Room_N;
    for (int line = 0; line < furniture::kLines; ++line)
        for (int t = 0; t < furniture::kTiers; ++t) {
            if (Flags(line)[t] != 1 || !CardShown(line, t)) continue;
            if (house >= 1 && house <= furniture::kHouses) *kLevels[line] = furniture::Level(house, t);
            // Tier 0 of house 1 has its own saved flag per line, besides the usual key.
            if (t == 0 && house == 1) {
                L::SetInt(kFirstTierKeys[line], 1);
                *kFirstTierFlags[line] = L::GetInt(kFirstTierKeys[line]);
            }
            // Closes this card and opens the next one. With flags {1, 1, 0}, card 1 is opened on
            // the first pass and closed on the second, which leaves card 2 open.
            SetCard(line, t, false);
            if (t + 1 < furniture::kTiers) SetCard(line, t + 1, true);
            L::SetInt(FlagKey(line, t), Flags(line)[t]);
        }
    // Comes after the loop because Cards and Flags must agree for every line; the pending tier now
    // counts as owned.
    MarkOwned();
}

namespace {
const pf::Register<s3_3> furnitureReg("s3_3", [](pf::Binder<s3_3>& b) {
    using S = s3_3;
    b.Field("bed_panel_lock", &S::bed_panel_lock);
    b.Field("living_panel_lock", &S::living_panel_lock);
    b.Field("toilet_panel_lock", &S::toilet_panel_lock);
    b.Field("img_bed", &S::img_bed);
    b.Field("img_living", &S::img_living);
    b.Field("img_bath", &S::img_bath);
    b.Field("text_lv", &S::text_lv);
    b.Field("text_fur_money", &S::text_fur_money);
    b.Field("home_lv", &S::home_lv);
    b.Field("real_buy_price", &S::real_buy_price);
    b.Field("scene_controll", &S::shop);
    for (int line = 0; line < furniture::kLines; ++line)
        for (int t = 0; t < furniture::kTiers; ++t) {
            static const char* const kNames[] = {"bed", "living", "toilet"};
            // Builds names such as "btn_living_2", which calls Tier(1, 2). The lambda copies line
            // and t because it is called after the loop has ended.
            b.Handler("btn_" + std::string(kNames[line]) + "_" + std::to_string(t), pf::ArgKind::None,
                      [line, t](S& s, const std::string&) { s.Tier(line, t); });
        }
    b.Handler("fur_Change", &S::fur_Change);
    b.Handler("nothing", &S::nothing);
    b.Handler("back", &S::back);
    b.Handler("OpenFromStreet", &S::OpenFromStreet);
});
}  // namespace
