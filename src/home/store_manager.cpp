#include "home/store_manager.h"

#include <algorithm>
#include <iterator>

#include "home/home_menu.h"
#include "home/member_cards.h"
#include "life/bar_cont.h"
#include "online/host_bridge.h"
#include "online/item_keys.h"
#include "online/network_control.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

pf::Ref<StoreManager> StoreManager::Instance;
pf::Ref<OnlineAwardConsole> OnlineAwardConsole::instance;

namespace {
using L = LocalDataManager;

constexpr int kCountdownMinutes = 4;
constexpr float kCountdownSeconds = 59;
constexpr int kFirstHouse = 1, kLastHouse = 17;
constexpr int kFirstCar = 0, kLastCar = 19;
constexpr float kCodeWaitSeconds = 10;  // a code unanswered this long may be sent again
constexpr const char* kStats[] = {"hp", "mp", "int", "happy"};
constexpr const char* kMaxima[] = {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"};
constexpr const char* kFurnitureLines[] = {"Toilet_N", "Kitchen_N", "Bed_N"};
constexpr const char* kFirstTierFlags[] = {"Lv1_bed", "Lv1_living", "Lv1_toilet"};
constexpr const char* kTierSlots[] = {"bed_num", "living_num", "toilet_num"};

// ---- the grants, one per gift category

void GrantItem(const ToolInfo& tool) {
    if (!TxtManager::Instance) return pf::Log("gift item " + std::to_string(tool.toolId) + ": no item table");
    if (const ItemMenu* row = TxtManager::Instance->GetItemByID(tool.toolId)) StoreManager::SaveResult(*row);
}

// The sum becomes the need that the home's bars hold (and save every second), so that it stays; the bars
// keep it within its maximum.
void GrantStats(const ToolInfo& tool) {
    float* const needs[] = {&BarCont::hp, &BarCont::mp, &BarCont::_int, &BarCont::happy};
    for (size_t i = 0; i < std::size(kStats); ++i) {
        *needs[i] = L::GetFloat(kStats[i]) + static_cast<float>(tool.amount);
        L::SetFloat(kStats[i], *needs[i]);
    }
}

// The stored base grows, on the bars too; the talent bonus is added when the maximum is read, so it must not
// be saved.
void GrantMaxima(const ToolInfo& tool) {
    MaximumProperty* const maxima[] = {&BarCont::hp_Maxpoint, &BarCont::mp_Maxpoint, &BarCont::int_Maxpoint,
                                       &BarCont::happy_Maxpoint};
    for (size_t i = 0; i < std::size(kMaxima); ++i) {
        const float base = L::GetFloat(kMaxima[i]) + static_cast<float>(tool.amount);
        *maxima[i] = base;
        L::SetFloat(kMaxima[i], base);
    }
}

void GrantMoney(const ToolInfo& tool) { Wallet::AddMoney(tool.amount); }
void GrantGems(const ToolInfo& tool) { Wallet::AddGems(tool.amount); }

void GrantHouse(const ToolInfo& tool) {
    if (tool.amount < kFirstHouse || tool.amount > kLastHouse)
        return pf::Log("gift house " + std::to_string(tool.amount) + " is no house: skipped");
    StoreManager::TestRoom(tool.amount);
}

void GrantCar(const ToolInfo& tool) {
    if (tool.amount < kFirstCar || tool.amount > kLastCar)
        return pf::Log("gift car " + std::to_string(tool.amount) + " is no car: skipped");
    L::SetInt("car_park_num" + std::to_string(tool.amount), 1);
}

// The member cards are granted by the activity panel that the home controller holds, shown or not.
void GrantCard(void (MemberCards::*grant)(), int card) {
    pf::World* w = pf::World::Current();
    pf::Object* vek = w ? w->Find("vek") : nullptr;
    scene_controll_2* home = vek ? vek->Get<scene_controll_2>() : nullptr;
    MemberCards* panel = home ? home->activityConsole.get() : nullptr;
    if (!panel) return pf::Log("gift member card " + std::to_string(card) + ": no activity panel");
    (panel->*grant)();
}
void GrantCard1(const ToolInfo&) { GrantCard(&MemberCards::ButtonCard1Success, 1); }
void GrantCard2(const ToolInfo&) { GrantCard(&MemberCards::ButtonCard2Success, 2); }
void GrantCard3(const ToolInfo&) { GrantCard(&MemberCards::ButtonCard3Success, 3); }

struct GiftCategory {
    int category;
    void (*grant)(const ToolInfo&);
};
// Category 7 and any number not listed grant nothing.
constexpr GiftCategory kGiftCategories[] = {
    {0, GrantItem}, {1, GrantItem},  {2, GrantItem}, {3, GrantStats},   {4, GrantMaxima},  {5, GrantMoney},
    {6, GrantGems}, {8, GrantHouse}, {9, GrantCar},  {101, GrantCard1}, {102, GrantCard2}, {103, GrantCard3},
};

// Whether every tool grants what it may: no amount that takes away (from the four needs, their maxima, the
// money or the gems), and no more gems than a wallet holds (money cannot be sent beyond its limit). A bundle
// with one that does not is a malformed answer, and none of it is granted.
bool Grantable(const BundleActivationCodeInfo& info) {
    constexpr int kAdding[] = {3, 4, 5, 6};
    constexpr int kGems = 6;
    for (const ToolInfo& tool : info.tools) {
        const bool adds =
            std::find(std::begin(kAdding), std::end(kAdding), tool.category) != std::end(kAdding);
        if ((adds && tool.amount < 0) || (tool.category == kGems && tool.amount > Wallet::kGemLimit)) {
            pf::Log("gift bundle refused: category " + std::to_string(tool.category) + " cannot grant " +
                    std::to_string(tool.amount));
            return false;
        }
    }
    return true;
}

// A tip from a window template under the home menu's object, with texts on its numbered children.
pf::Object* PlaceTip(const char* templateName) {
    pf::World* w = pf::World::Current();
    pf::Object* vek = w ? w->Find("vek") : nullptr;
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    if (!vek || !t) return nullptr;
    pf::Object* tip = w->Instantiate(*t, vek);
    tip->SetLocalPosition({0, 0});
    tip->SetScale({1, 1});
    return tip;
}
void SetChildText(pf::Object* tip, size_t index, const std::string& text) {
    pf::Object* child = tip ? tip->child(index) : nullptr;
    if (pf::Label* l = child ? child->GetInChildren<pf::Label>() : nullptr) l->SetText(text);
}

std::string CommasToLines(std::string text) {
    for (const std::string comma : {",", "，"})
        for (size_t at = text.find(comma); at != std::string::npos; at = text.find(comma, at + 1))
            text.replace(at, comma.size(), "\n");
    return text;
}
}  // namespace

// ---- online reward

void StoreManager::Create() { Instance.Reset(this); }

void StoreManager::Destroyed() {
    refreshMoney = nullptr;
    timeTipDelegate = nullptr;
}

void StoreManager::CheckVip() {
    OnlineAwardConsole* popup = OnlineAwardConsole::instance.get();
    if (!popup) popup = world().FindComponent<OnlineAwardConsole>();
    if (!popup) return pf::Log("online reward: no popup");
    std::function<void()> confirm;
    if (WholeClass::MemberLevve_2() == 1)
        confirm = [this] { GetReward(); };
    else
        confirm = [this] { GotoAD(); };
    popup->AddEventListen(pf::Weak<>(this, std::move(confirm)));
}

void StoreManager::GotoAD() {
    WholeClass* bridge = WholeClass::instance.get();
    if (!bridge) return pf::Log("online reward: no host bridge");
    bridge->ShowRewardAd(*this, [this] { GetReward(); });
}

void StoreManager::GetReward() {
    Wallet::AddGems(kOnlineGems);
    Online10MinReward();
    if (refreshMoney) refreshMoney();
}

void StoreManager::Online10MinReward() {
    i_Min = kCountdownMinutes;
    f_second = kCountdownSeconds;
    _t = 0;
    b_onlineFlag = true;
    b_timeOut = false;
}

void StoreManager::OnlineTimeTip(float seconds) {
    if (!b_onlineFlag) return;
    _t += seconds;
    if (_t < 1) return;
    _t = 0;
    f_second -= 1;
    if (f_second < 1 && i_Min > 0) {
        --i_Min;
        f_second = 60;
    } else if (f_second < 1) {
        b_onlineFlag = false;
        b_timeOut = true;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", i_Min, static_cast<int>(f_second));
    if (timeTipDelegate) timeTipDelegate(b_timeOut, text);
}

bool StoreManager::CheckOnlineTimeOut() {
    if (b_timeOut) return true;
    if (!b_onlineFlag) Online10MinReward();
    return false;
}

// ---- gift codes

void StoreManager::SendActionCode(const std::string& code, pf::Object* window) {
    const float now = pf::Time::time();
    if (code == pendingCode_ && now - pendingSince_ < kCodeWaitSeconds) return;
    pendingCode_ = code;
    pendingSince_ = now;
    const PlayerInfo user = PlayerPrefsExtend::GetValue<PlayerInfo>("user", {});
    pf::Ref<pf::Object> codeWindow(window);
    pf::Ref<StoreManager> self(this);
    auto answered = [self] {
        if (StoreManager* store = self.get()) store->pendingCode_.clear();
    };
    NetWorkControl::AddHttpRequest(
        {{"openId", user.openId}, {"activationCode", code}}, NetWorkControl::HttpType::bundleActivationCode,
        [codeWindow, answered](const std::string& data) {
            answered();
            pf::Log("gift code reply: " + data);
            auto info = BundleActivationCodeInfo::fromString(data);
            // A bundle that cannot be read, or one that would take, grants nothing: the code was good, the
            // answer was not.
            if (!info || !Grantable(*info)) return NetWorkControl::TipMsg2(NetWorkControl::kNetworkNotice);
            if (pf::Object* w = codeWindow.get()) w->SetActive(false);
            GetGiftPackage(*info);
        },
        [answered](const std::string&) {
            answered();
            if (NetWorkControl::failure() == NetWorkControl::Failure::kRefused) return ShowTip(kRefusedCode);
            NetWorkControl::TipMsg2(NetWorkControl::kNetworkNotice);
        },
        true);
}

void StoreManager::GetGiftPackage(const BundleActivationCodeInfo& info) {
    for (const ToolInfo& tool : info.tools) ResoluItem(tool);
    ShowItemTip(info.bundle.name, info.bundle.description);
    Wallet::LoadMoney();
    Wallet::LoadGems();
    Wallet::Refresh();
}

void StoreManager::ResoluItem(const ToolInfo& tool) {
    for (const GiftCategory& c : kGiftCategories)
        if (c.category == tool.category) return c.grant(tool);
}

void StoreManager::SaveResult(const ItemMenu& item) {
    auto owned = OwnershipOf(item);
    if (!owned) return;
    // A pet is granted again without a check; a look already owned turns into money.
    if (!owned->pet && L::GetInt(owned->key) != 0) return Repetitive(item);
    // A pet is owned from now on; the one the player walks stays the current pet.
    L::SetInt(owned->key, 1);
}

void StoreManager::Repetitive(const ItemMenu& item) {
    pf::Log("重复的：" + item.ItemName);
    Wallet::AddMoney(repetitiveGold);
}

void StoreManager::TestRoom(int level) {
    L::SetInt("Room_N", level);
    for (const char* flag : kFirstTierFlags) L::SetInt(flag, 1);
    // The granted furniture is the middle tier of each line: the shop must offer the next one.
    for (const char* line : kFurnitureLines) L::SetInt(line, level * 3 - 2);
    for (const char* slot : kTierSlots)
        for (int tier = 0; tier < 3; ++tier)
            L::SetInt(std::string(slot) + "[" + std::to_string(tier) + "]", tier <= 1 ? 1 : 0);
}

void StoreManager::ShowItemTip(const std::string& title, const std::string& description) {
    pf::Object* tip = PlaceTip("tip3");
    SetChildText(tip, 1, title);
    SetChildText(tip, 2, CommasToLines(description));
}

void StoreManager::ShowTip(const std::string& text) { SetChildText(PlaceTip("tip2"), 1, text); }

// ---- the popup

void OnlineAwardConsole::Create() { instance.Reset(this); }

void OnlineAwardConsole::ButtonConfirm() {
    std::function<void()> confirm = confirmEvent;
    if (confirm) confirm();
    object().SetActive(false);
}

void OnlineAwardConsole::ButtonClose() { object().SetActive(false); }

namespace {
const pf::Register<StoreManager> storeReg("StoreManager", [](pf::Binder<StoreManager>& b) {
    using S = StoreManager;
    b.Handler("CheckVip", &S::CheckVip);
    b.Handler("GotoAD", &S::GotoAD);
    b.Handler("GetReward", &S::GetReward);
    b.Handler("Online10MinReward", &S::Online10MinReward);
    b.Handler("TestRoom", pf::ArgKind::Int,
              [](S&, const std::string& level) { S::TestRoom(pf::ParseArg<int>(level)); });
    b.Handler("SetInit", &S::SetInit);
});
const pf::Register<OnlineAwardConsole> awardReg("OnlineAwardConsole", [](pf::Binder<OnlineAwardConsole>& b) {
    b.Handler("ButtonConfirm", &OnlineAwardConsole::ButtonConfirm);
    b.Handler("ButtonClose", &OnlineAwardConsole::ButtonClose);
});
}  // namespace
