/*
 * Runs the time speed-up, which is either started for a number of uses or bought for good with
 * gems. Its state lives in save keys that the statics mirror, and Store() writes both together.
 * Begin() brings the button, the counter and the flags in line with the save, at the start, when
 * the window opens and after a purchase; each path that may change the state ends by telling the
 * study furniture to update its timing. BuffInfo is separate: it fills a list with the effects of
 * pet, hair, rent discounts and car.
 */
#include "life/time_buff.h"

#include "life/companion_state.h"
#include "life/fee_cont.h"
#include "life/life_ui.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

int TimeBuff::Buffer_N = 0, TimeBuff::Buffer_all_N = 0, TimeBuff::Buff_weekCount = 0,
    TimeBuff::BUff_Purchase = 0, TimeBuff::Q_BuffN = 0;

namespace {
using L = LocalDataManager;
constexpr float kNoticeTime = 2;
const pf::Vec2 kConfirmAt{0, 3};

void SetFurnitureTiming(pf::World& world) {
    life::CallOn(world, "ButtonController(study)/furnBtn", "Setbuff");
}
}  // namespace

namespace {
constexpr TimeBuff::SpeedTier kAllTimeTier{1.5f, 0.7f, 1.5f, 3.3f, 19.8f};
constexpr TimeBuff::SpeedTier kTimeTier{0.8f, 1.3f, 1.2f, 6.6f, 39.6f};
constexpr TimeBuff::SpeedTier kNoTier{0.5f, 2.0f, 0.64f, 10, 60};
}  // namespace

// Reads the save rather than the statics. The order sets the priority: with both Buffer_all_N and
// Buffer_N at 1, the all-time tier wins. The free buff gives the same tier as the ordinary one,
// and so does the permanent purchase, as Buffpurchase() sets Buffer_N.
const TimeBuff::SpeedTier& TimeBuff::Tier() {
    if (L::GetInt("Buffer_all_N") == 1) return kAllTimeTier;
    if (L::GetInt("Buffer_N") == 1 || L::GetInt("_freebuff_buffer") == 1) return kTimeTier;
    return kNoTier;
}

int TimeBuff::Store(const char* key, int value) {
    L::SetInt(key, value);
    return L::GetInt(key);
}

void TimeBuff::Create() {
    // Begin() tests Buffer_N without loading it, so it has to be read here first.
    Buffer_N = L::GetInt("Buffer_N");
    Buffer_all_N = L::GetInt("Buffer_all_N");
}

void TimeBuff::Start() {
    // The menu's speed-up button opens this window.
    if (pf::Object* menu = MenuButton.get()) {
        menu->SetActive(true);
        if (auto* button = menu->Get<pf::Button>()) button->AddCall(*this, "BuffWindowOpen");
    }
    Begin();
}

// What the start does, and again after a purchase: the counter, the button, the end of spent uses.
void TimeBuff::Begin() {
    Buff_weekCount = L::GetInt("Buff_weekCount");
    SetText();
    if (Buffer_N == 0) {
        life::SetInteractable(_btn.get(), true);
        life::Show(Buff_T ? &Buff_T->object() : nullptr, false);
    } else {
        life::SetInteractable(_btn.get(), false);
        life::Show(Buff_T ? &Buff_T->object() : nullptr, true);
        // With no uses left this sets Buffer_N to 0 and enables the button again.
        BuffEnd();
    }
    // Has to come after BuffEnd(). For an owner with a count of 0, BuffEnd() has just switched the
    // speed-up off, and this call sets Buffer_N back to 1 and disables the button.
    Buffpurchase();
}

void TimeBuff::SetText() { life::SetText(Buff_T.get(), StringExtensions::Format("{0}", Buff_weekCount)); }

void TimeBuff::BuffEnd() {
    if (Buff_weekCount > 0) return;
    Buff_weekCount = Store("Buff_weekCount", 0);
    // The hidden counter is preset to the full number of uses, while the saved count stays 0.
    life::SetText(Buff_T.get(), StringExtensions::Format("{0}", kUses));
    life::Show(Buff_T ? &Buff_T->object() : nullptr, false);
    Buffer_N = Store("Buffer_N", 0);
    life::SetInteractable(_btn.get(), true);
}

void TimeBuff::Buffpurchase() {
    BUff_Purchase = L::GetInt("BUff_Purchase");
    if (BUff_Purchase == 1) {
        life::SetInteractable(_btn.get(), false);
        Buffer_N = Store("Buffer_N", 1);
    }
    // Runs for owners and others alike, so the furniture also learns of a speed-up that has just
    // ended.
    SetFurnitureTiming(world());
}

void TimeBuff::BuffBtn() {
    if (Buffer_N == 1) return;  // a second tap while it runs starts nothing
    // Saved before the furniture is told, because Tier() looks at the save.
    Buffer_N = Store("Buffer_N", 1);
    SetFurnitureTiming(world());
    life::SetInteractable(_btn.get(), false);
    Buff_weekCount = Store("Buff_weekCount", kUses);
    SetText();
    life::Show(Buff_T ? &Buff_T->object() : nullptr, true);
    // Counts how often the speed-up was started with this button; a permanent purchase does not
    // add to it.
    Q_BuffN = Store("Q_BuffN", L::GetInt("Q_BuffN") + 1);
}

void TimeBuff::Click_inapp_Btn() {
    // A confirmation that is already open is left alone, so repeated taps do not stack copies.
    if (world().Find("Confirm_Screen_obj(Clone)")) return;
    pf::Template* t = pf::Resources::GetTemplate("Confirm_Screen_obj");
    if (!t) return;
    pf::Object* confirm = world().Instantiate(*t, world().Find("1_2"));
    confirm->SetLocalPosition(kConfirmAt);
}

void TimeBuff::Inappbuff() {
    if (pf::Object* confirm = world().Find("Confirm_Screen_obj(Clone)")) world().Destroy(confirm);
    if (L::GetInt("BUff_Purchase") == 1) return;  // owned already: nothing to pay for
    // Payment comes before anything is stored: if it fails, a notice appears and the purchase flag
    // stays as it was. Once it succeeds, Begin() below finds the flag and switches the speed-up
    // on.
    if (!Wallet::PayGems(kPermanentPrice)) {
        if (pf::Template* t = pf::Resources::GetTemplate("No_gem_notice")) {
            pf::Object* notice = world().Instantiate(*t, world().Find("1_2"));
            notice->SetLocalPosition(kConfirmAt);
        }
        CancelInvoke("Destory_notice_gem");
        Invoke("Destory_notice_gem", kNoticeTime);
        return;
    }
    BUff_Purchase = Store("BUff_Purchase", 1);
    BuffWindowclose();
    Begin();
}

void TimeBuff::Destory_notice_gem() {
    if (pf::Object* notice = world().Find("No_gem_notice(Clone)")) world().Destroy(notice);
}

void TimeBuff::BuffWindowOpen() {
    life::Show(Window.get(), true);
    // Reads the remaining uses again, since the saved count may have changed since the last time.
    Begin();
}

void TimeBuff::BuffWindowclose() {
    life::CallOn(world(), "BackBtn", "backbtnclick");
    life::Show(Window.get(), false);
}

void BuffInfo::SetInfo() {
    // This pet earns gems, so its row shows a fixed text of one gem a minute instead of coins per
    // 10 seconds.
    const bool topPet = PetStatics::Pet_N == PetPositionStatics::kGemPet;
    const float outfits = CharStatics::Sex == 0   ? L::GetFloat("SaleMonthLife_M")
                          : CharStatics::Sex == 1 ? L::GetFloat("SaleMonthLife_W")
                                                  : 0.0f;
    // The discounts are fractions shown as percentages: an outfit discount of 0.1 and a bonus of
    // 0.05 give about 15. Any other value of Sex counts no outfit discount.
    bufList = {topPet ? std::string("每分钟获得1个宝石")
                      : StringExtensions::Format("{0}{1}/10s",
                                                 PetPositionStatics::PetMoney(PetStatics::Pet_N), "金币"),
               StringExtensions::Format("属性减少{0}%", PurchaseStatics::minushairpoint_W * 100),
               StringExtensions::Format("房租减少{0}%", (outfits + FeeCont::bonussale) * 100),
               StringExtensions::Format("时间减少{0}%", CarContStatics::all_car_effect * 100)};
    titleList = {"宠物", "属性减少", "房租减少", "汽车"};
    pf::Object* rows = object().FindChild("item");
    if (!rows) return;
    // Stops at the shorter of the rows and the texts. Only bufList is checked, so titleList has to
    // stay as long and in the same order. In each row child 2 is the title and child 3 the value.
    for (size_t i = 0; i < rows->childCount() && i < bufList.size(); ++i) {
        pf::Object* row = rows->child(i);
        if (pf::Object* value = row->child(3)) life::SetText(value->Get<pf::Label>(), bufList[i]);
        if (pf::Object* title = row->child(2)) life::SetText(title->Get<pf::Label>(), titleList[i]);
    }
}

namespace {
const pf::Register<TimeBuff> reg("TimeBuff", [](pf::Binder<TimeBuff>& b) {
    using T = TimeBuff;
    b.Field("Buff_T", &T::Buff_T).Field("_btn", &T::_btn).Field("Window", &T::Window);
    b.Field("_furnbtn", &T::_furnbtn).Field("_backbtn", &T::_backbtn).Field("MenuButton", &T::MenuButton);
    // BuffWindowOpen and Destory_notice_gem are also passed as strings above, to AddCall and
    // Invoke, so a renamed handler has to change in both places.
    for (auto [name, fn] : {std::pair{"BuffBtn", &T::BuffBtn},
                            {"BuffEnd", &T::BuffEnd},
                            {"Buffpurchase", &T::Buffpurchase},
                            {"Click_inapp_Btn", &T::Click_inapp_Btn},
                            {"Inappbuff", &T::Inappbuff},
                            {"BuffWindowOpen", &T::BuffWindowOpen},
                            {"BuffWindowclose", &T::BuffWindowclose},
                            {"SetText", &T::SetText},
                            {"Destory_notice_gem", &T::Destory_notice_gem}})
        b.Handler(name, fn);
});
const pf::Register<BuffInfo> regInfo("BuffInfo", [](pf::Binder<BuffInfo>& b) {
    b.Handler("SetInfo", &BuffInfo::SetInfo);
});
}  // namespace
