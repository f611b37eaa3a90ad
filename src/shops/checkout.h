// s3_7 and Real_Buy_Yes, the pet shop's controller (panel "3-7") and the town's one checkout: every purchase
// of the town scene is paid through its Yes and recorded by its commit. The pending purchase and the purchase
// counters live in its statics (PurchaseStatics), the marks of the owned pets in its base OwnedPets.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "shell/purchases.h"
#include "town/owned_pets.h"

namespace pf {
class Animator;
class Image;
class Label;
}  // namespace pf
class scene_controll;
class s3_2;
class s3_3;
class s3_5;
class s3_6;

class s3_7 : public OwnedPets, public PurchaseStatics {
  public:
    // The six shop panels whose counters a commit raises, and the screens the commit records on.
    pf::Ref<pf::Object> RoomSHOP, FurnSHOP, ClotheSHOP, HairSHOP, s3_7_obj, CarSHOP;
    pf::Ref<scene_controll> shop;
    pf::Ref<::s3_2> agent;
    pf::Ref<::s3_3> furniture;
    pf::Ref<::s3_5> clothes;
    pf::Ref<::s3_6> salon;
    pf::Ref<pf::Label> real_buy_price, money_window;

    // The pet shop: the preview, whose animation is the selection, and its picture; the buttons of pets 0 to
    // 19 that sudden deaths unlock; the buttons that owning a pet disables and the stamps that mark it, by
    // the pets' lock and stamp entries; the lock texts of pets 1 to 19.
    pf::Ref<pf::Animator> pet_load;
    pf::Ref<pf::Image> pet_picture;
    std::vector<pf::Ref<pf::Object>> pet_ending_lock, already_buy_lock, pet_stamp;
    std::vector<pf::Ref<pf::Label>> pet_stamp_text;

    void Create() override;
    // A pet's card: its price pending, its tip and its preview (pet 20 is taken at once, for nothing).
    void PickPet(int pet);
    void reset();

    void btn_buy();
    void btn_real_buy_yes();
    void btn_real_buy_no();
    void nothing();
    void Change();
    void thing();
    void SaveShopping();
    // Back from a shop to the street, leaving nothing pending.
    void back();

  private:
    void SetUpPetShop();
    // The current pet on the preview; none (99 or 100) clears it, any other number leaves it.
    void ShowCurrentPet();
    void MarkOwnedPet(int pet);
    void RecordPet();
    // The wallet does not cover what Yes would take: shows why and keeps the purchase pending.
    bool Refused(int64_t money, int64_t cost, int gems, int gemCost);
    void RaiseCounters();
    void RecordHouse();
    void RecordFurniture();
    void AdvanceTutorial(const char* backButton);
    bool Open(const char* code) const;
    void Refuse(int notice);
};

// A second, money-only Yes with the purchase counters; nothing binds it, as it would charge a second time.
class Real_Buy_Yes : public pf::Component {
  public:
    pf::Ref<pf::Object> RoomSHOP, FurnSHOP, ClotheSHOP, HairSHOP, s3_7_obj, CarSHOP;
    void btn_real_buy_yes();
};

namespace checkout {

// How long a refusal notice stays before its close routine runs.
constexpr float kNoticeSeconds = 1;

// The pictures of a price's currency icon, by position.
constexpr int kMoneyIcon = 0;
constexpr int kGemIcon = 1;

// The notice panels by what they stand for.
enum Notice {
    Backdrop = 0,
    NoMoney = 1,
    NothingToPay = 2,
    Done = 3,
    LookChosen = 4,
    SameHouse = 5,
    FurnitureIncomplete = 6,
    Confirm = 7,
    MoveLine = 8,
    NoGems = 9
};

// Raises a running total from its stored value (a static may be behind it) and gives the new value.
int RaiseStored(const std::string& key);

// Whether a wallet falls short of a price. Only a price that is there is compared: a gem-priced item asks
// nothing of the money (which may be below 0 after a bill), and a money-priced one nothing of the gems.
bool Short(int64_t have, int64_t price);

}  // namespace checkout
