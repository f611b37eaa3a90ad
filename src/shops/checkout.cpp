/*
 * Takes a town purchase from its pending price to the stored record. The statics price and
 * price_gem carry the pending amount, and the open screen decides which rules and records apply.
 * btn_buy opens the confirm panel and, except at the house agent, turns down what the wallet in
 * memory cannot pay. btn_real_buy_yes checks again against the saved wallet, takes the payment and
 * calls thing, which raises the counters, records the goods and clears the price. Saying no or
 * going back clears it too, and nothing closes the notices after a delay.
 */
#include "shops/checkout.h"

#include "companions/pet.h"
#include "home/cars.h"
#include "home/furn_cont.h"
#include "home/room_cont.h"
#include "life/fee_cont.h"
#include "looks/head.h"
#include "looks/outfit_layer.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/car_dealer.h"
#include "shops/catalogue.h"
#include "shops/clothes_shop.h"
#include "shops/furniture_shop.h"
#include "shops/hair_salon.h"
#include "shops/house_agent.h"
#include "shops/wardrobe.h"
#include "town/town_scene.h"

using L = LocalDataManager;
using namespace checkout;

namespace {

constexpr float kDoneSeconds = 0.5f;
constexpr int kFurnitureStep = 11;
constexpr int kPetStep = 19;

// An empty ref counts as not shown, and so does a panel whose parent is inactive.
bool Shown(const pf::Ref<pf::Object>& panel) { return panel && panel->activeInHierarchy(); }

// The counters of the six screens, in the order a commit raises them. Quests read the stored totals, so the
// three totals that the lottery raises too are counted from their stored values, never from the statics.
void RaiseScreenCounters(const pf::Ref<pf::Object> (&panels)[6]) {
    if (Shown(panels[0])) L::SetInt("RoomBuyOK", ++s3_7::RoomBuyOK);
    if (Shown(panels[1])) L::SetInt("FurnBuyOK", ++s3_7::FurnBuyOK);
    // Clothes and hair each keep two stored totals, and only the first is mirrored in a static.
    if (Shown(panels[2])) {
        s3_7::ClotheBuyOK = RaiseStored("ClotheBuyOK");
        RaiseStored("ClotheBuyOK2");
    }
    if (Shown(panels[3])) {
        s3_7::HairBuyOK = RaiseStored("HairBuyOK");
        RaiseStored("HairBuyOK2");
        s3_7::HairBUY_B = 2;
    }
    if (Shown(panels[4])) {
        // PetBuyOK is a plain flag that stays at 1 however many pets are bought; HowmanyPETOK does
        // the counting.
        s3_7::PetBuyOK = 1;
        L::SetInt("PetBuyOK", 1);
        s3_7::HowmanyPETOK = RaiseStored("HowmanyPETOK");
        RaiseStored("HowmanyPETOK2");
    }
    if (Shown(panels[5])) L::SetInt("CarBuyOK", ++s3_7::CarBuyOK);
}

}  // namespace

// Having exactly the price is enough: 300 against 300 is not short, 299 is. A balance of -50
// against a price of 0 is not short either.
bool checkout::Short(int64_t have, int64_t price) { return price > 0 && have < price; }

// A missing key counts as 0, so the first raise gives 1. With 4 stored and a static still at 2,
// the result is 5, and a caller that assigns it brings the static up to date.
int checkout::RaiseStored(const std::string& key) {
    L::SetInt(key, L::GetInt(key, 0) + 1);
    return L::GetInt(key, 0);
}

// Without a shop no screen counts as open, so callers may ask before testing the ref.
bool s3_7::Open(const char* code) const { return shop && shop->Showing(code); }

// Callers must have checked shop. Confirm goes away so that Yes cannot be pressed under the
// notice, while the pending price is left alone.
void s3_7::Refuse(int notice) {
    shop->Notice(Confirm, false);
    shop->Notice(Backdrop, true);
    shop->Notice(notice, true);
    Invoke("nothing", kNoticeSeconds);
}

// Money takes precedence over gems: any price other than 0 ends here after the money check, and
// price_gem is looked at only when price is 0. With both at 0 there is nothing to sell, and
// NothingToPay is shown.
void s3_7::btn_buy() {
    if (!shop) return;
    wardrobe::ClickSound();
    shop->Notice(Confirm, true);
    shop->ShowPriceIcon(kMoneyIcon);
    if (Open("3-2")) return;  // the house agent makes its own checks
    if (checkout::Short(static_cast<int64_t>(WalletStatics::money), price)) Refuse(NoMoney);
    if (price != 0) return;
    if (price_gem < 1) {
        Refuse(NothingToPay);
        return;
    }
    shop->Notice(Confirm, true);
    if (auto* l = shop->price_gem_text.get()) l->SetText(StringExtensions::Format("{0:n0}", price_gem));
    shop->ShowPriceIcon(kGemIcon);
    if (checkout::Short(static_cast<int>(WalletStatics::gem), price_gem)) Refuse(NoGems);
}

// Tests money before gems, so a wallet short of both shows NoMoney. Done is hidden here because
// Yes puts it up before the check.
bool s3_7::Refused(int64_t money, int64_t cost, int gems, int gemCost) {
    int notice = checkout::Short(money, cost) ? NoMoney : checkout::Short(gems, gemCost) ? NoGems : -1;
    if (notice < 0) return false;
    shop->Notice(Done, false);
    Refuse(notice);
    return true;
}

// With 500 saved, a price of 300 and no gem price, 200 is written back and the gems stay as they
// were. Nothing is stored until Refused has let the purchase through.
void s3_7::btn_real_buy_yes() {
    if (!shop) return;
    shop->Notice(Backdrop, true);
    shop->Notice(Done, true);
    shop->Notice(Confirm, false);
    if (Open("3-2")) price = 0;  // moving is free: the figure shown is the new rent
    // Paid from the saved wallet, which the other scenes may have changed since this one loaded.
    const int64_t money = Wallet::LoadMoney();
    const int gems = Wallet::LoadGems();
    // Furniture is charged by the screen's own sum, fur_money, and never in gems; if the furniture
    // ref is empty, the ordinary pending price applies.
    const bool furnitureOpen = Open("3-3") && furniture;
    const int64_t cost = furnitureOpen ? furniture->fur_money : static_cast<int64_t>(price);
    const int gemCost = furnitureOpen ? 0 : price_gem;
    if (Refused(money, cost, gems, gemCost)) return;
    Wallet::SaveMoney(money - cost);
    Wallet::SaveGems(gems - gemCost);
    // The record is written with the payment and both are flushed together, so a quit can never keep the
    // one without the other.
    thing();
    L::Save();
}

void s3_7::btn_real_buy_no() {
    if (!shop) return;
    // RecordCars takes every flagged car, so a flag left standing here would go along with the
    // next car paid for.
    if (Open("3-4"))
        for (int car = 0; car < CarCont::kCars; ++car) *CarCont::CarFlag(car) = 0;
    // Only the pending mark goes: the tiers owned already come back from their keys.
    if (Open("3-3") && furniture) {
        furniture->LoadFlags();
        furniture->fur_money = 0;
    }
    shop->CloseNotices();
    price = 0;
    price_gem = 0;
}

void s3_7::nothing() {
    if (!shop) return;
    shop->CloseNotices();
    // The preview goes with the notice: the next card (or the reset) puts it back, so the pedestal never
    // keeps showing an item that was just refused or bought as if it were still on offer.
    const auto hide = [](const pf::Ref<pf::Object>& holder) {
        if (pf::Object* o = holder.get()) o->SetActive(false);
    };
    // Clothes and hair share the two previews, so either screen hides both.
    if (Open("3-6") || Open("3-5")) {
        hide(shop->head_load);
        hide(shop->clothse_load);
    }
    if (Open("3-7")) hide(shop->pet_load);
}

// Money at or below 0 is set to 0 before it is drawn, so the window never shows a debt.
void s3_7::Change() {
    if (static_cast<int64_t>(WalletStatics::money) <= 0) WalletStatics::money = 0;
    if (auto* l = money_window.get())
        l->SetText(StringExtensions::Format("{0:n0}G", static_cast<int64_t>(WalletStatics::money)));
    if (shop)
        if (auto* l = shop->gem_text.get())
            l->SetText(StringExtensions::Format("{0:n0}", static_cast<int>(WalletStatics::gem)));
}

void s3_7::RaiseCounters() {
    // RaiseScreenCounters goes by position, so this order must match its indexes; swapping two
    // entries would credit a purchase to the wrong screen.
    const pf::Ref<pf::Object> panels[6] = {RoomSHOP, FurnSHOP, ClotheSHOP, HairSHOP, s3_7_obj, CarSHOP};
    RaiseScreenCounters(panels);
    // A car bought: the car mishaps may happen from the next home start on.
    if (Shown(CarSHOP)) {
        L::SetInt("CarEnding", 1);
        CarEnding = L::GetInt("CarEnding");
    }
}

// The order matters. The counters look at which panel is visible, so they are raised before
// RecordHouse sends the shop back. The price is cleared only after the records are made, so they
// can still read it.
void s3_7::thing() {
    Invoke("nothing", kDoneSeconds);
    RaiseCounters();
    if (Open("3-2")) RecordHouse();
    if (Open("3-3")) RecordFurniture();
    if (Open("3-4") && s3_4::instance) s3_4::instance->RecordCars();
    if (Open("3-5") && clothes) clothes->RecordPurchase();
    if (Open("3-6") && salon) salon->RecordPurchase();
    if (Open("3-7")) RecordPet();
    SaveShopping();
    price = 0;
    price_gem = 0;
    // These weights are read back after the records, so a value stored by the purchase takes
    // effect at once. Without a key the hair weight keeps its present value, while the two sale
    // weights fall to 0.
    minushairpoint_W = L::GetFloat("minushairpoint_W", minushairpoint_W);
    FeeCont::SaleMonthLife_W = L::GetFloat("SaleMonthLife_W", 0);
    FeeCont::SaleMonthLife_M = L::GetFloat("SaleMonthLife_M", 0);
}

void s3_7::RecordHouse() {
    if (agent) agent->RecordMove();
    if (shop) shop->back();
}

void s3_7::RecordFurniture() {
    if (furniture) furniture->RecordTiers();
}

void s3_7::SaveShopping() {
    Change();
    if (shop) shop->ColourMoneyFrame();
    if (Open("3-2") && furniture) furniture->ClearFlags();
    if (Open("3-3")) {
        L::SetInt("Toilet_N", FurnCont::Toilet_N);
        L::SetInt("Kitchen_N", FurnCont::Kitchen_N);
        L::SetInt("Bed_N", FurnCont::Bed_N);
    }
    // Both numbers are stored from either screen, as a look is made of hair and clothes together.
    if (Open("3-5") || Open("3-6")) {
        L::SetInt("Hair_N", Head::Hair_N);
        L::SetInt("Clothes_N", Clothes::Clothes_N);
    }
    if (Open("3-7")) L::SetInt("Pet_N", Pet::Pet_N);
    if (TutorialCont::Tutorial_Int != 0) return;
    // The furniture step goes on only when bed, living room and toilet are all at 1; buying two of
    // the three leaves the tutorial where it is.
    if (Tuto_1::Tutorial_Scene == kFurnitureStep) {
        if (Lv1_bed != 1 || Lv1_living != 1 || Lv1_toilet != 1) return;
        AdvanceTutorial("btn_back_3_3");
    }
    if (Tuto_1::Tutorial_Scene == kPetStep && !Pet_N.empty() && Pet_N[0] == 1)
        AdvanceTutorial("btn_back_3_7");
}

// A missing button is skipped and the tutorial advances all the same.
void s3_7::AdvanceTutorial(const char* backButton) {
    if (pf::Object* back = world().Find(backButton))
        if (auto* b = back->Get<pf::Button>()) b->SetInteractable(true);
    TutorialNext();
}

// The pending price is cleared and the tutorial moved on even when there is no shop to switch
// panels on.
void s3_7::back() {
    if (shop) {
        for (auto* o : {&shop->head_load, &shop->clothse_load, &shop->pet_load})
            if (*o) (*o)->SetActive(false);
        shop->ShowPanel("3-1");
    }
    pf::Resources::UnloadUnused();
    TutorialNext();
    price = 0;
    price_gem = 0;
}

void Real_Buy_Yes::btn_real_buy_yes() {
    Wallet::SaveMoney(Wallet::LoadMoney() - s3_7::price);
    L::Save();
    const pf::Ref<pf::Object> panels[6] = {RoomSHOP, FurnSHOP, ClotheSHOP, HairSHOP, s3_7_obj, CarSHOP};
    RaiseScreenCounters(panels);
}

namespace {

template <class B, class T>
void BindScreens(B& b) {
    // The first entry spells out std::pair and so fixes the element type; the braced entries after
    // it are converted to that type.
    for (auto [n, f] : {std::pair{"RoomSHOP", &T::RoomSHOP},
                        {"FurnSHOP", &T::FurnSHOP},
                        {"ClotheSHOP", &T::ClotheSHOP},
                        {"HairSHOP", &T::HairSHOP},
                        {"s3_7_obj", &T::s3_7_obj},
                        {"CarSHOP", &T::CarSHOP}})
        b.Field(n, f);
}

// The bound names can differ from the members: "scene_controll" fills shop and "s3_2" fills agent.
// The pet handlers capture their number by value, so "btn_dog", entry 1 of kPetShop, calls
// PickPet(1).
const pf::Register<s3_7> checkoutReg("s3_7", [](pf::Binder<s3_7>& b) {
    BindScreens<pf::Binder<s3_7>, s3_7>(b);
    b.Field("scene_controll", &s3_7::shop);
    b.Field("s3_2", &s3_7::agent);
    b.Field("s3_3", &s3_7::furniture);
    b.Field("s3_5", &s3_7::clothes);
    b.Field("s3_6", &s3_7::salon);
    b.Field("pet_load", &s3_7::pet_load);
    b.Field("pet_picture", &s3_7::pet_picture);
    b.Field("pet_ending_lock", &s3_7::pet_ending_lock);
    b.Field("already_buy_lock", &s3_7::already_buy_lock);
    b.Field("pet_stamp", &s3_7::pet_stamp);
    b.Field("pet_stamp_text", &s3_7::pet_stamp_text);
    b.Field("real_buy_price", &s3_7::real_buy_price);
    b.Field("money_window", &s3_7::money_window);
    b.Handler("btn_buy", &s3_7::btn_buy);
    b.Handler("btn_real_buy_yes", &s3_7::btn_real_buy_yes);
    b.Handler("btn_real_buy_no", &s3_7::btn_real_buy_no);
    b.Handler("nothing", &s3_7::nothing);
    b.Handler("Change", &s3_7::Change);
    b.Handler("thing", &s3_7::thing);
    b.Handler("SaveShopping", &s3_7::SaveShopping);
    b.Handler("back", &s3_7::back);
    b.Handler("reset", &s3_7::reset);
    // One handler a pet, under the names its cards call.
    for (int p = 0; p < s3_7::kPets; ++p)
        b.Handler(catalogue::kPetShop[p].button, pf::ArgKind::None,
                  [p](s3_7& s, const std::string&) { s.PickPet(p); });
});

const pf::Register<Real_Buy_Yes> moneyYesReg("Real_Buy_Yes", [](pf::Binder<Real_Buy_Yes>& b) {
    BindScreens<pf::Binder<Real_Buy_Yes>, Real_Buy_Yes>(b);
    b.Handler("btn_real_buy_yes", &Real_Buy_Yes::btn_real_buy_yes);
});

}  // namespace
