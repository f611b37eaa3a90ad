/*
 * Runs the car dealer's screen, with one tab that sells cars and one that shows the stalls and the
 * cars parked in them. BuyCar leaves the price in the statics of s3_7 and the choice in the car
 * flags, ButCarJudgeMoney opens the confirmation or a notice, and RecordCars marks the cards of
 * the recorded cars. SetStallCar rebuilds the parked cars from cars::Layout into carDictionary;
 * the use mark and the rent tips read their positions from it, so it has to run before them.
 * SetCarInfo fills the card texts and the dealer's price and rent tables.
 */
#include "shops/car_dealer.h"

#include "home/car_rules.h"
#include "home/cars.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/car_rent.h"
#include "shops/checkout.h"
#include "title/tutorial_state.h"
#include "town/town_scene.h"

s3_4* s3_4::instance = nullptr;

using L = LocalDataManager;
using namespace checkout;

namespace {

// The tab numbers are also the indexes into btnSprite and btnSprite2: entry 0 is the dealer's
// button, entry 1 the stalls' button.
constexpr int kDealerTab = 0;
constexpr int kStallTab = 1;

pf::Button* ButtonOf(pf::Object* o) { return o ? o->Get<pf::Button>() : nullptr; }

void SetLabel(const pf::Ref<pf::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->SetText(text);
}

void SetPicture(const pf::Ref<pf::Object>& o, const pf::Sprite* sprite) {
    if (o && sprite)
        if (auto* image = o->Get<pf::Image>()) image->SetSprite(sprite);
}

// An index past the end gives null, which SetPicture ignores, so a short sprite list leaves the
// picture as it was.
const pf::Sprite* At(const std::vector<const pf::Sprite*>& sprites, int i) {
    return i < static_cast<int>(sprites.size()) ? sprites[i] : nullptr;
}

// Joins the title and the two counts: 2 of 5 becomes the title followed by "2/5".
std::string CountText(const char* title, int count, int of) {
    return std::string(title) + std::to_string(count) + "/" + std::to_string(of);
}

}  // namespace

// The cards of cars 12 to 16 do not stand in number order in real_lock. The mapping is one to one:
// 12 and 13 swap, 14 goes to 15, 15 to 16 and 16 to 14. Without it, owning car 14 would lock the
// card of car 16.
int s3_4::SlotOf(int car) {
    switch (car) {
        case 12:
            return 13;
        case 13:
            return 12;
        case 14:
            return 15;
        case 15:
            return 16;
        case 16:
            return 14;
        default:
            return car;
    }
}

// The tables get their full size here because SetCarInfo::SetInfo writes into them by index and
// does not grow them. Until it has run, every price and rent reads 0.
void s3_4::Create() {
    rentCold.assign(cars::kCars, 0);
    carValueCold.assign(cars::kCars, 0);
    instance = this;
}

void s3_4::Destroyed() {
    // Cleared only while it still points here, so a dealer that has taken over the pointer in the
    // meantime keeps it.
    if (instance == this) instance = nullptr;
}

// The order matters: the flags are loaded before the owned cards are marked, the car in use is
// read before a tap can compare against it, and the cars are placed before the rent tips and
// CheckGemCar go through carDictionary.
void s3_4::Start() {
    instance = this;
    catImages.clear();
    CashContStatics::Scene_String = "3-4";
    CarCont::LoadFlags();
    for (int car = 0; car < cars::kCars; ++car)
        if (*CarCont::CarFlag(car) == 1) MarkOwned(car);
    Wallet::LoadMoney();
    if (ClickTip) ClickTip->SetActive(false);
    if (UseTip) UseTip->SetActive(false);
    carNumber = cars::kStalls;
    carDictionary.clear();
    UpdateStallButton();
    UesCarIndex = cars::CarInUse();
    rentTipArray.clear();
    SetStallCar();
    ShowRentTime();
    CheckGemCar();
    UpdateStallNumberText();
    UpdateLeisureStallText();
    SetTabs(false);
}

void s3_4::MarkOwned(int car) {
    const int slot = SlotOf(car);
    // A car without a card in the list is skipped, so the scene may hold fewer cards than there
    // are cars.
    pf::Object* card = slot < static_cast<int>(real_lock.size()) ? real_lock[slot].get() : nullptr;
    if (!card) return;
    SetBuyDisplay(card);
    // The card stops taking taps, so an owned car cannot be chosen again.
    if (auto* b = ButtonOf(card)) b->SetInteractable(false);
}

// The open tab takes its picture from btnSprite and the closed one from btnSprite2. With stall
// true the dealer's button shows btnSprite2[0] and the stalls' button btnSprite[1].
void s3_4::SetTabs(bool stall) {
    SetPicture(bazaarButton, At(stall ? btnSprite2 : btnSprite, kDealerTab));
    SetPicture(stallButton, At(stall ? btnSprite : btnSprite2, kStallTab));
    SetLabel(text_title, stall ? "车位" : "汽车经销商");
}

void s3_4::ButtonStall() {
    // A tap on the tab that is already open does nothing, which spares rebuilding all car copies.
    if (objectStall && objectStall->activeSelf()) return;
    if (objectStall) objectStall->SetActive(true);
    if (objectBazaar) objectBazaar->SetActive(false);
    // The copies are made anew each time the tab opens, since cars or stalls may have been bought
    // on the other one. The use mark and the rent tips follow because they are placed on the new
    // copies.
    SetStallCar();
    ShowUseCarTip();
    ShowRentTime();
    SetTabs(true);
}

void s3_4::ButtonBazaar() {
    if (objectBazaar && objectBazaar->activeSelf()) return;
    if (objectStall) objectStall->SetActive(false);
    if (objectBazaar) objectBazaar->SetActive(true);
    UpdateLeisureStallText();
    SetTabs(false);
}

void s3_4::back() {
    if (shop) shop->ShowPanel("3-1");
    if (TutorialCont::Tutorial_Int == 0) TutorialNext();
    // Both prices are statics shared with other code, so they are zeroed on leaving and no choice
    // made here carries over.
    s3_7::price = 0;
    s3_7::price_gem = 0;
}

void s3_4::BuyStallCar() {
    // With every stall bought there is no price to ask for.
    if (indexStall >= static_cast<int>(buyStallCold.size()) || !buyStallConfirmTipPanel) return;
    buyStallConfirmTipPanel->SetActive(true);
    // The title is looked up below the panel's first child. If either is absent the panel still
    // opens, with its text unchanged.
    pf::Object* first = buyStallConfirmTipPanel->child(0);
    pf::Object* title = first ? first->FindDescendant("text_title") : nullptr;
    if (auto* l = title ? title->Get<pf::Label>() : nullptr)
        l->SetText("购买车位需要金币\n" + std::to_string(buyStallCold[indexStall]) + "\n是否确认购买");
}

// Payment comes first: the stall is recorded only after PayMoney has succeeded, and a refusal
// shows the notice for kNoticeSeconds and records nothing.
void s3_4::BuyStallPanelYes() {
    if (indexStall >= static_cast<int>(buyStallCold.size())) return;
    const int64_t price = buyStallCold[indexStall];
    if (!Wallet::PayMoney(price)) {
        ShowNotice(Backdrop, true);
        ShowNotice(NoMoney, true);
        Invoke("nothing", kNoticeSeconds);
        return;
    }
    if (shop) shop->Change();
    L::SetInt(cars::StallKey(indexStall), 1);
    // Has to follow the write above, because it moves indexStall on from the stalls now bought.
    // Otherwise the next purchase would ask for the price of this same stall again.
    UpdateStallButton();
    UpdateStallNumberText();
    UpdateLeisureStallText();
    if (buyStallConfirmTipPanel) buyStallConfirmTipPanel->SetActive(false);
}

void s3_4::BuyStallPanelNo() {
    if (buyStallConfirmTipPanel) buyStallConfirmTipPanel->SetActive(false);
}

int s3_4::GetStallNumber() { return cars::StallsBought(); }
int s3_4::GetCarNumber() { return cars::CarsOwned(); }
bool s3_4::JudgeStallNull() { return cars::StallFree(); }

void s3_4::CarStallNull() {
    if (confirm_CarBuyPanel) confirm_CarBuyPanel->SetActive(true);
    pf::Log("车位不足无法购买新车！");
}

// An index outside the table gives price 0, which ButCarJudgeMoney answers with the NothingToPay
// notice instead of a sale.
int s3_4::GetCarValueCold(int index) const {
    const int price = index >= 0 && index < static_cast<int>(carValueCold.size()) ? carValueCold[index] : 0;
    pf::Log(std::to_string(index) + " 获取相应价格：" + std::to_string(price));
    return price;
}

void s3_4::SetBuyDisplay(pf::Object* card) {
    // The child named "owned" is the marker that the card has its sign, so repeated calls do not
    // stack a second one.
    if (!card || !BuyDisplayTip || card->FindChild("owned")) return;
    world().Instantiate(*BuyDisplayTip, card)->SetName("owned");
}

// Leaves indexStall one past the highest bought stall, which is the index of the next price in
// buyStallCold. With stalls 0, 1 and 2 bought it ends at 3; with none bought it keeps its value.
void s3_4::UpdateStallButton() {
    for (int stall = 0; stall < cars::kStalls; ++stall) {
        if (!cars::StallBought(stall)) continue;
        indexStall = stall + 1;
        if (stall < static_cast<int>(stallLock.size()) && stallLock[stall])
            stallLock[stall]->SetActive(false);
    }
}

// Rebuilds from nothing: the old copies are destroyed before the dictionary is cleared, since it
// holds the references needed to find them.
void s3_4::SetStallCar() {
    for (auto& [car, object] : carDictionary)
        if (object) world().Destroy(object.get());
    carDictionary.clear();
    catImages.clear();
    for (auto [stall, car] : cars::Layout()) {
        // A car whose stall has no place in the scene gets no copy and no dictionary entry, and so
        // no use mark or rent tip either.
        if (stall >= static_cast<int>(carStallPos.size()) || !carStallPos[stall]) continue;
        pf::Template* t = pf::Resources::GetTemplate("Car/" + std::to_string(car));
        if (!t) continue;
        pf::Object* place = carStallPos[stall].get();
        pf::Object* copy = world().Instantiate(*t, place->parent());
        copy->SetWorldPosition(place->worldPosition());
        carDictionary[car] = copy;
        // The picture is kept by car number for ButtonCarRentOut, which shows it in the car's
        // menu.
        if (auto* image = copy->GetInChildren<pf::Image>()) catImages[car] = image->sprite();
        if (stall < static_cast<int>(carStallbutton.size()))
            if (auto* b = ButtonOf(carStallbutton[stall].get())) {
                // The stall buttons outlive the copies. Without this, each rebuild would add
                // another handler and a tap would also act for the car that stood here before.
                b->RemoveAllListeners();
                b->AddListener("s3_4::ButtonCarRentOut " + std::to_string(car),
                               [this, car = car] { ButtonCarRentOut(car); });
            }
    }
}

// Hands the cars now on display to GiveSharedCarsStalls. On a result of 0 nothing is redrawn;
// otherwise the stall locks, the count and the parked cars are all brought up to date.
void s3_4::CheckGemCar() {
    std::vector<std::pair<int, int>> placed;
    for (auto& [car, object] : carDictionary) placed.emplace_back(0, car);
    if (cars::GiveSharedCarsStalls(placed) == 0) return;
    UpdateStallButton();
    UpdateStallNumberText();
    SetStallCar();
}

void s3_4::UpdateStallNumberText() {
    SetLabel(stallNumberText, CountText("当前可购买车位：", cars::kStalls - GetStallNumber(), cars::kStalls));
}

// Free stalls are the bought ones less the owned cars: 5 stalls and 3 cars show "2/5".
void s3_4::UpdateLeisureStallText() {
    const int stalls = GetStallNumber();
    SetLabel(leisureStallNumberText, CountText("当前空余车位：", stalls - GetCarNumber(), stalls));
}

void s3_4::ShowNotice(int index, bool on) {
    if (shop) shop->Notice(index, on);
}

// Runs kNoticeSeconds after a notice opens. Invoke finds it by its name as text, so a rename must
// also cover those calls and the handler entry below.
void s3_4::nothing() {
    s3_7::price = 0;
    if (shop) shop->CloseNotices();
}

void s3_4::BuyCar(int car) {
    // The stall check comes before any shared state is touched, so a refusal leaves the prices and
    // the car flags as they were.
    if (!JudgeStallNull()) {
        CarStallNull();
        return;
    }
    const int value = GetCarValueCold(car);
    const bool gems = cars::GemCar(car);
    // At most one of the two prices is above zero. The other must be cleared, because
    // ButCarJudgeMoney takes any non-zero money price as a purchase with money.
    s3_7::price = gems ? 0 : value;
    s3_7::price_gem = gems ? value : 0;
    // Leaves 1 only at the chosen car. Tapping car 5 and then car 7 clears flag 5 and sets flag 7,
    // so the earlier choice does not stay pending.
    for (int other = 0; other < cars::kCars; ++other) *CarCont::CarFlag(other) = other == car ? 1 : 0;
    ButCarJudgeMoney();
}

// Decides between confirmation and notice from the two shared prices. A car for 5000 money is
// settled by the first check and leaves at the price test; a car for 30 gems has price 0, passes
// that test and is checked against the gems.
void s3_4::ButCarJudgeMoney() {
    const int price = s3_7::price;
    const int gemPrice = s3_7::price_gem;
    if (shop) shop->ShowPriceIcon(kMoneyIcon);
    // Shown first and taken back below when the player cannot pay, so the branches that refuse
    // must hide it again.
    ShowNotice(Confirm, true);
    SetLabel(real_buy_price, StringExtensions::Format("{0:n0}", price));
    if (checkout::Short(Wallet::LoadMoney(), price)) {
        ShowNotice(Backdrop, true);
        ShowNotice(NoMoney, true);
        ShowNotice(Confirm, false);
        Invoke("nothing", kNoticeSeconds);
    }
    if (price != 0) return;
    // Both prices are 0 here, so there is nothing to sell and the confirmation is withdrawn.
    if (gemPrice < 1) {
        ShowNotice(Confirm, false);
        ShowNotice(Backdrop, true);
        ShowNotice(NothingToPay, true);
        Invoke("nothing", kNoticeSeconds);
        return;
    }
    ShowNotice(Confirm, true);
    if (shop) {
        SetLabel(shop->price_gem_text, StringExtensions::Format("{0:n0}", gemPrice));
        shop->ShowPriceIcon(kGemIcon);
    }
    if (checkout::Short(Wallet::LoadGems(), gemPrice)) {
        ShowNotice(Confirm, false);
        ShowNotice(Backdrop, true);
        ShowNotice(NoGems, true);
        Invoke("nothing", kNoticeSeconds);
    }
}

// The cards are locked only for the cars that RecordPendingCars returns. Each new car also takes
// up a stall, hence the refreshed count.
void s3_4::RecordCars() {
    for (int car : cars::RecordPendingCars()) MarkOwned(car);
    UpdateLeisureStallText();
}

// Gives a panel's button a single handler. A missing panel or button is skipped without a message.
void s3_4::Bind(pf::Object* panel, const char* button, const std::string& name, std::function<void()> fn) {
    pf::Object* o = panel ? panel->FindDescendant(button) : nullptr;
    if (auto* b = ButtonOf(o)) {
        // A panel serves whichever car was tapped last: earlier cars' handlers must not run too.
        b->RemoveAllListeners();
        b->AddListener(name, std::move(fn));
    }
}

// The tests run from the most to the least restrictive: a rented car offers nothing, the car in
// use offers only to stop using it, and any other car gets the menu to use it or rent it out.
void s3_4::ButtonCarRentOut(int carId) {
    if (cars::RentedOut(carId)) {
        pf::Log("该车已经出租！");
        return;
    }
    if (carId == UesCarIndex) {
        pf::Log("该车正在使用中");
        if (CancelUseCarTip) CancelUseCarTip->SetActive(true);
        Bind(CancelUseCarTip.get(), "Button_Cancel", "s3_4::CancelUseCar", [this] { CancelUseCar(); });
        Bind(CancelUseCarTip.get(), "Button_Close", "s3_4::CloseCancelUseCarTip",
             [this] { CancelUseCarTip->SetActive(false); });
        return;
    }
    if (!ClickTip) return;
    // Without the text table or a row for this car, the name and explanation are set to empty
    // text, so those of the car tapped before do not remain.
    const ItemMenu* row =
        TxtManager::Instance ? TxtManager::Instance->GetItemByType(cars::kCarItemKind, carId) : nullptr;
    auto label = [this](const char* name) {
        pf::Object* o = ClickTip->FindDescendant(name);
        return o ? o->Get<pf::Label>() : nullptr;
    };
    if (auto* l = label("Text_Name")) l->SetText(row ? row->ItemName : "");
    if (auto* l = label("Text_Explain")) l->SetText(row ? row->Explain : "");
    if (pf::Object* o = ClickTip->FindDescendant("Image_Car"))
        if (auto* image = o->Get<pf::Image>()) image->SetSprite(catImages[carId]);
    ClickTip->SetActive(true);
    // The handler runs long after this call has returned, so it holds its own copy of carId.
    Bind(ClickTip.get(), "Button_Use", "s3_4::UseCar " + std::to_string(carId),
         [this, carId] { UseCar(carId); });
    Bind(ClickTip.get(), "Button_RentOut", "s3_4::CarRent " + std::to_string(carId),
         [this, carId] { CarRent(carId); });
    Bind(ClickTip.get(), "Button_Close", "s3_4::CloseClickTip", [this] { ClickTip->SetActive(false); });
}

void s3_4::UseCar(int carId) {
    // The member and the stored choice are set together: taps and the use mark go by the member,
    // while Start reads the stored one back.
    UesCarIndex = carId;
    cars::SetCarInUse(carId);
    if (ClickTip) ClickTip->SetActive(false);
    ShowUseCarTip();
}

// Hides the mark itself, because ShowUseCarTip returns early when no car matches and would leave
// it visible.
void s3_4::CancelUseCar() {
    UesCarIndex = cars::kNoCar;
    cars::SetCarInUse(cars::kNoCar);
    if (UseTip) UseTip->SetActive(false);
    if (CancelUseCarTip) CancelUseCarTip->SetActive(false);
}

void s3_4::ShowUseCarTip() {
    // The car in use may have no copy on display; the mark then stays as it is.
    auto it = carDictionary.find(UesCarIndex);
    if (it == carDictionary.end() || !it->second || !UseTip) return;
    UseTip->SetActive(true);
    UseTip->SetWorldPosition(it->second->worldPosition());
    // One mark serves all cars. It is moved to the end of its siblings so that car copies added
    // beside it later do not cover it.
    UseTip->SetAsLastSibling();
}

void s3_4::CarRent(int carId) {
    // If the rent does not start, the menu stays open and the tips are unchanged.
    if (!cars::StartRent(carId)) return;
    if (ClickTip) ClickTip->SetActive(false);
    ShowRentTime();
}

// Old tips are destroyed first, so this can be called again at any time without doubling them.
// Only cars that are both on display and rented out get a new one.
void s3_4::ShowRentTime() {
    for (auto& row : rentTipArray)
        if (row) world().Destroy(row.get());
    rentTipArray.clear();
    pf::Template* t = pf::Resources::GetTemplate("Car/RentTip");
    if (!t) return;
    for (auto& [car, object] : carDictionary) {
        if (!object || !cars::RentedOut(car)) continue;
        pf::Object* row = world().Instantiate(*t, object->parent());
        row->SetWorldPosition(object->worldPosition());
        // The income comes from rentCold, which holds 0 for a car until SetInfo has filled its
        // entry.
        if (auto* rent = row->Get<RentTime>()) rent->Initialize(cars::RentStart(car), rentCold[car], car);
        rentTipArray.emplace_back(row);
    }
}

void SetCarInfo::Start() { SetInfo(); }

void SetCarInfo::SetInfo() {
    s3_4* dealer = s3_4::instance;
    const int n = static_cast<int>(object().childCount());
    for (int k = 0; k < n && k < cars::kCars; ++k) {
        pf::Object* card = object().child(k);
        // The card's name is its car number: "7" stands for car 7. A name that is no number gives
        // -1, and the title and money texts are then left alone.
        const int car = L::ParseInt(card->name()).value_or(-1);
        const ItemMenu* row = car >= 0 && TxtManager::Instance
                                  ? TxtManager::Instance->GetItemByType(cars::kCarItemKind, car)
                                  : nullptr;
        auto label = [card](const char* name) {
            pf::Object* o = card->FindDescendant(name);
            return o ? o->Get<pf::Label>() : nullptr;
        };
        if (row) {
            if (auto* l = label("text_title")) l->SetText(row->ItemName);
            if (auto* l = label("text_money")) l->SetText(row->money);
        }
        // The share is a fraction and the text a percentage: 0.25 is shown as 25%.
        const float share = cars::Share(car, L::GameDifficulty);
        if (auto* l = label("text_sub"))
            l->SetText(StringExtensions::Format("时间消耗降低{0}%", share * 100));
        // The tables go by position and not by the card's name: entry 3 gets the rent and price of
        // car 3. There are as many entries filled as there are cards, up to kCars, and none when
        // no dealer exists.
        if (dealer) {
            dealer->rentCold[k] = cars::CarRentIncome(k);
            dealer->carValueCold[k] = cars::CarPrice(k);
        }
    }
}

void ConfirmBuyCarPanel::ButtonYes() { object().SetActive(false); }

const pf::Register<s3_4> dealerReg("s3_4", [](pf::Binder<s3_4>& b) {
    using S = s3_4;
    // The first text is the name used in the scene's data and need not match the member:
    // "scene_controll" fills shop.
    b.Field("scene_controll", &S::shop);
    b.Field("real_lock", &S::real_lock);
    b.Field("real_buy_price", &S::real_buy_price);
    b.Field("confirm_CarBuyPanel", &S::confirm_CarBuyPanel);
    b.Field("BuyDisplayTip", &S::BuyDisplayTip);
    b.Field("objectStall", &S::objectStall);
    b.Field("objectBazaar", &S::objectBazaar);
    b.Field("buyStallCold", &S::buyStallCold);
    b.Field("carStallPos", &S::carStallPos);
    b.Field("stallLock", &S::stallLock);
    b.Field("ClickTip", &S::ClickTip);
    b.Field("CancelUseCarTip", &S::CancelUseCarTip);
    b.Field("UseTip", &S::UseTip);
    b.Field("carStallbutton", &S::carStallbutton);
    b.Field("stallNumberText", &S::stallNumberText);
    b.Field("leisureStallNumberText", &S::leisureStallNumberText);
    b.Field("text_title", &S::text_title);
    b.Field("stallButton", &S::stallButton);
    b.Field("bazaarButton", &S::bazaarButton);
    b.Field("btnSprite", &S::btnSprite);
    b.Field("btnSprite2", &S::btnSprite2);
    b.Field("buyStallConfirmTipPanel", &S::buyStallConfirmTipPanel);
    b.Handler("ButtonStall", &S::ButtonStall);
    b.Handler("ButtonBazaar", &S::ButtonBazaar);
    b.Handler("back", &S::back);
    b.Handler("BuyStallCar", &S::BuyStallCar);
    b.Handler("BuyStallPanelYes", &S::BuyStallPanelYes);
    b.Handler("BuyStallPanelNo", &S::BuyStallPanelNo);
    b.Handler("CarStallNull", &S::CarStallNull);
    b.Handler("nothing", &S::nothing);
    b.Handler("ButCarJudgeMoney", &S::ButCarJudgeMoney);
    b.Handler("ShowUseCarTip", &S::ShowUseCarTip);
    b.Handler("ShowRentTime", &S::ShowRentTime);
    b.Handler("CancelUseCar", &S::CancelUseCar);
    b.Handler("ButtonCarRentOut", &S::ButtonCarRentOut);
    b.Handler("UseCar", &S::UseCar);
    b.Handler("CarRent", &S::CarRent);
    for (auto [n, f] : {std::pair{"UpdateStallButton", &S::UpdateStallButton},
                        {"SetStallCar", &S::SetStallCar},
                        {"CheckGemCar", &S::CheckGemCar},
                        {"UpdateStallNumberText", &S::UpdateStallNumberText},
                        {"UpdateLeisureStallText", &S::UpdateLeisureStallText}})
        b.Handler(n, f);
    // Makes one handler per car, so "btn_car_7" calls BuyCar(7). The number is captured by value
    // because the handlers outlive the loop.
    for (int car = 0; car < cars::kCars; ++car)
        b.Handler("btn_car_" + std::to_string(car), pf::ArgKind::None,
                  [car](S& s, const std::string&) { s.BuyCar(car); });
});

const pf::Register<SetCarInfo> carInfoReg("SetCarInfo", [](pf::Binder<SetCarInfo>& b) {
    b.Handler("SetInfo", &SetCarInfo::SetInfo);
});

const pf::Register<ConfirmBuyCarPanel> confirmCarReg("ConfirmBuyCarPanel",
                                                     [](pf::Binder<ConfirmBuyCarPanel>& b) {
                                                         b.Handler("ButtonYes",
                                                                   &ConfirmBuyCarPanel::ButtonYes);
                                                     });
