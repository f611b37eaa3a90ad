/*
 * Connects the game with the host application around it, and holds the ad offers, version label
 * and canvas hook that sit beside that bridge. Calls go out through WholeClass::CallHost; answers
 * come back through Host::Send, which finds an object and a handler by name. An ad reward waits in
 * one static slot between the two. The banner and member flags live in the save, with static
 * mirrors beside them. The host has to be set before the bridge is created, because Create fetches
 * it. Without a host, ad calls do nothing and leaving quits the game directly.
 */
#include "online/host_bridge.h"

#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "settings.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"

pf::Ref<WholeClass> WholeClass::instance;
// These mirrors hold what the last getter or setter call saw. The getters read the save again each
// time, so a direct read of a mirror can lag behind it.
int WholeClass::topBanner = 0;
int WholeClass::inspireBanner = 0;
int WholeClass::memberLevve_1 = 0;
int WholeClass::memberLevve_2 = 0;
int WholeClass::memberLevve_3 = 0;
std::string WholeClass::access_token;
int WholeClass::uid = 0;
pf::Ref<Checkversion> Checkversion::instance;
WholeClass::ShowRewardAdCallBack WholeClass::showRewardAdCallBack;

namespace {
using L = LocalDataManager;

// A plain pointer that is not owned or freed here; whoever sets it must keep it alive while it is
// in use.
HostActivity* gHost = nullptr;

constexpr int kFramesPerLook = 8;
constexpr int kSheetManLooks = 10;  // men's looks of the first sheet; the rest are on the second
// Ten looks of eight frames come before the children on the women's sheet.
constexpr int kChildFirstFrame = 80;
constexpr int64_t kJobBanMoney = 1'000'000;
constexpr float kJobBanTimePoints = 10;

// Reads the flag from the save into its mirror.
int ReadFlag(const char* key, int& mirror) {
    mirror = L::GetInt(key);
    return mirror;
}
void WriteFlag(const char* key, int& mirror, int value) {
    L::SetInt(key, value);
    mirror = value;
}

// Runs a handler on the first component of the named object that has it; the trip window belongs to the
// calendar and may not be in the scene.
void CallOnObject(const char* objectName, const char* handler) {
    pf::World* w = pf::World::Current();
    pf::Object* o = w ? w->Find(objectName) : nullptr;
    if (!o) return;
    for (auto& c : o->components())
        if (c->CallHandler(handler)) return;
}
}  // namespace

// ---- the host

HostActivity* Host::Activity() { return gHost; }
void Host::SetActivity(HostActivity* activity) { gHost = activity; }

// The first component that accepts the method gets the message and the search ends there. False
// means that there was no current world, no object of that name or no component with such a
// handler.
bool Host::Send(const std::string& objectName, const std::string& method, const std::string& argument) {
    pf::World* w = pf::World::Current();
    pf::Object* o = w ? w->Find(objectName) : nullptr;
    if (!o) return false;
    for (auto& c : o->components())
        if (c->CallHandler(method, argument)) {
            // Starts left pending by the handler run before Send returns, so the host's next
            // message finds those components started.
            w->RunPendingStarts();
            return true;
        }
    return false;
}

// ---- flags

int WholeClass::TopBanner() { return ReadFlag("TopBanner", topBanner); }
void WholeClass::SetTopBanner(int v) { WriteFlag("TopBanner", topBanner, v); }
int WholeClass::InspireBanner() { return ReadFlag("InspireBanner", inspireBanner); }
void WholeClass::SetInspireBanner(int v) { WriteFlag("InspireBanner", inspireBanner, v); }
int WholeClass::MemberLevve_1() { return ReadFlag("memberLevve_1", memberLevve_1); }
void WholeClass::SetMemberLevve_1(int v) { WriteFlag("memberLevve_1", memberLevve_1, v); }
int WholeClass::MemberLevve_2() { return ReadFlag("memberLevve_2", memberLevve_2); }
void WholeClass::SetMemberLevve_2(int v) { WriteFlag("memberLevve_2", memberLevve_2, v); }
int WholeClass::MemberLevve_3() { return ReadFlag("memberLevve_3", memberLevve_3); }
void WholeClass::SetMemberLevve_3(int v) { WriteFlag("memberLevve_3", memberLevve_3, v); }

// ---- the bridge

void WholeClass::Create() {
    instance.Reset(this);
    jo = Host::Activity();
    // The host is given this object's name, which is the key that Host::Send looks objects up by.
    if (jo) jo->Attach(object().name());
    // The back key on the home screen leaves through the host, which may ask first.
    BossBackbtnManager::exitGame = [] {
        // The bridge is looked up when the key is pressed rather than captured, so this function
        // still works, by quitting directly, when there is no bridge.
        if (WholeClass* bridge = instance.get())
            bridge->ExitGame();
        else
            pf::device::RequestQuit();
    };
}

void WholeClass::CallHost(const char* method) {
    if (jo) jo->Call(method);
}

// The reward is stored before anything else because both ways of paying take it from the slot: at
// once when InspireBanner is 1, with no ad shown, or later when the host reports back. There is
// one slot, so a second request made before the first is paid replaces it.
void WholeClass::ShowRewardAd(const pf::Lifetime& owner, ShowRewardAdCallBack reward) {
    // A reward paid after its screen is gone would touch a window that no longer exists.
    showRewardAdCallBack = pf::Weak<>(&owner, std::move(reward));
    if (InspireBanner() == 1) return OnAdShowCallBack();
    CallHost("ShowRewardAd");
}

void WholeClass::OnAdShowCallBack() {
    // Taken before it runs: a repeated message from the host pays nothing more.
    ShowRewardAdCallBack reward = std::move(showRewardAdCallBack);
    // A moved-from function has no guaranteed state, so the slot is emptied explicitly. Doing it
    // before the reward runs also lets a reward request another ad without losing the new
    // callback.
    showRewardAdCallBack = nullptr;
    if (reward) reward();
}

// Shows the banner only while the saved flag is 0. CloseLandscapeAdvertising saves 1, so a closed
// banner stays closed, in later sessions too, until something sets the flag back to 0.
void WholeClass::ShowLandscapeAdvertising() {
    if (TopBanner() != 0) return;
    CallHost("ShowBannerAd");
}

void WholeClass::CloseLandscapeAdvertising() {
    SetTopBanner(1);
    CallHost("CloseBannerAd");
}

// With a host, this only asks; the game quits when the host answers through ExitGameCallBack.
void WholeClass::ExitGame() {
    if (jo)
        jo->Call("ExitGame");
    else
        pf::device::RequestQuit();
}

void WholeClass::ExitGameCallBack() { pf::device::RequestQuit(); }

// The callback runs at once, whatever uid and access_token hold, and stays stored, so
// LoginCompletedCallback runs it again after a login. It must therefore tolerate running more than
// once.
void WholeClass::JudegeIsLogined(CallBack callBack) {
    callBackParvellaIsLogined = std::move(callBack);
    if (callBackParvellaIsLogined) callBackParvellaIsLogined();
}

// Expects the token, "&", a whole number and optionally another "&" with more text. The server
// request goes out only when the text differs from the last one saved, but the parsing below runs
// every time, since the token and uid are held in statics that start empty.
void WholeClass::LoginCompletedCallback(const std::string& access) {
    if (access != L::GetString("LoginCallback")) {
        NetWorkControl::AddHttpRequest(
            {{"data", access}}, NetWorkControl::HttpType::getIsLogin,
            [](const std::string& reply) { pf::Log("login update: " + reply); }, nullptr, true);
        L::SetString("LoginCallback", access);
    }
    const size_t amp = access.find('&');
    if (amp == std::string::npos) return;
    const size_t end = access.find('&', amp + 1);
    // For "abc&42&x" the separators are at 3 and 6, so this takes 6 - 3 - 1 = 2 characters from
    // position 4, "42". Without a second separator it takes the rest of the text.
    auto id = L::ParseInt(access.substr(amp + 1, end == std::string::npos ? end : end - amp - 1));
    // Token and uid are set together or not at all: a bad number leaves the earlier login in place
    // and runs no callback.
    if (!id) return;
    access_token = access.substr(0, amp);
    uid = *id;
    if (callBackParvellaIsLogined) callBackParvellaIsLogined();
}

pf::Color WholeClass::GetLevelColor(const std::string& level) {
    struct Rarity {
        const char* level;
        pf::Color colour;
    };
    static const Rarity kRarities[] = {{"S", {1, 0.5f, 0.1f, 1}},
                                       {"A", {1, 0, 1, 1}},
                                       {"B", {0, 0, 1, 1}},
                                       {"C", {0, 1, 0, 1}},
                                       {"D", {0.7f, 0.7f, 0.7f, 1}}};
    for (const Rarity& r : kRarities)
        if (level == r.level) return r.colour;
    // An unknown letter gets the same blue as B.
    return {0, 0, 1, 1};
}

// The result has eight entries whatever the sheet holds, so callers can index it without checking
// its size, but must expect null entries. With 12 pictures and first = 8, entries 0 to 3 are
// filled and 4 to 7 are null; a negative first gives eight nulls.
std::vector<const pf::Sprite*> WholeClass::Frames(const std::vector<const pf::Sprite*>& sheet, int first) {
    std::vector<const pf::Sprite*> frames(kFramesPerLook, nullptr);
    for (int i = 0; i < kFramesPerLook; ++i)
        if (first >= 0 && first + i < static_cast<int>(sheet.size())) frames[i] = sheet[first + i];
    return frames;
}

// Sheets load on first use and are kept on the bridge, while the sex is read from the save at each
// call. A sex other than 0 or 1 gets eight nulls.
std::vector<const pf::Sprite*> WholeClass::GetNewCharSprite(int index) {
    const int sex = L::GetInt("Sex");
    if (sex == 1) {
        if (newCharWomen.empty()) newCharWomen = pf::Resources::GetSheet("newchar/OXTDWOMAN");
        return Frames(newCharWomen, kFramesPerLook * index);
    }
    if (sex != 0) return std::vector<const pf::Sprite*>(kFramesPerLook, nullptr);
    if (newCharMan.empty()) {
        newCharMan = pf::Resources::GetSheet("newchar/OXTDMAN");
        newCharMan2 = pf::Resources::GetSheet("newchar/NSYIFU");
    }
    if (index < kSheetManLooks) return Frames(newCharMan, kFramesPerLook * index);
    // The second sheet counts from its own start: a man's look 12 begins at frame 8 * (12 - 10) =
    // 16.
    return Frames(newCharMan2, kFramesPerLook * (index - kSheetManLooks));
}

// Children share the women's sheet and its cached copy: child 2 uses frames 80 + 16 = 96 to 103.
std::vector<const pf::Sprite*> WholeClass::GetChildSprite(int index) {
    if (newCharWomen.empty()) newCharWomen = pf::Resources::GetSheet("newchar/OXTDWOMAN");
    return Frames(newCharWomen, kChildFirstFrame + kFramesPerLook * index);
}

void WholeClass::NotifyZone() { (void)PlayerPrefsExtend::GetValue<PlayerInfo>("user", {}); }
void WholeClass::CreateRoleb() { (void)PlayerPrefsExtend::GetValue<PlayerInfo>("user", {}); }

// ---- ad offers

void Ads_Reward::ShowRewardedAd_5() {
    // This component is passed as the reward's owner because the callback captures it. Without a
    // bridge the offer does nothing.
    if (WholeClass* bridge = WholeClass::instance.get())
        bridge->ShowRewardAd(*this, [this] { HandleShowResult_5(); });
}

// Pays the trip offer: two handlers run in this order on the calendar's car object, then the
// travel sound plays. Each part is skipped quietly if its object is absent.
void Ads_Reward::HandleShowResult_5() {
    CallOnObject("GoAbroad/CarCont", "NewYork");
    CallOnObject("GoAbroad/CarCont", "Bool_");
    pf::Object* player = world().Find("ButtonAud");
    if (auto* sound = player ? player->Get<SoundEffect_newone>() : nullptr) sound->GoAbroad();
}

// The template's own position and scale are set again once the copy is under its parent, so the
// notice keeps the placement it was drawn with. Only the latest notice is remembered.
void Ads_Reward::PlaceNotice() {
    pf::Template* t = pf::Resources::GetTemplate("Nomoreads");
    if (!t) return;
    const pf::Vec2 position = t->root().localPosition();
    const pf::Vec2 scale = t->root().scale();
    pf::Object* placed = world().Instantiate(*t, parent.get());
    placed->SetLocalPosition(position);
    placed->SetScale(scale);
    notice_.Reset(placed);
}

void Ads_Reward::ShowRewardedAd() {
    // The parent has to be found before PlaceNotice uses it. The variants that call PlaceNotice
    // directly use whatever parent the scene or an earlier call left.
    parent.Reset(world().Find("1_2"));
    PlaceNotice();
}

void Ads_Reward::ShowRewardedAd_1() {
    ShowRewardedAd();
    pf::Log("rewarded ad: the ad network is not ready");
}

void Ads_Reward::ShowRewardedAd_6() { PlaceNotice(); }
void Ads_Reward::ShowAd() { PlaceNotice(); }

void Ads_Reward::ShowRewardedAd_3() {
    if (pf::Object* o = NotAvailable.get()) o->SetActive(true);
}

void Ads_Reward::CloseNotAvailable() {
    if (pf::Object* o = NotAvailable.get()) o->SetActive(false);
}

void Ads_Reward::ProgibitedAlba() {
    world().LoadScene("newone");
    Wallet::AddMoney(kJobBanMoney);
    L::SetInt("Q_AlbaN", L::GetInt("Q_AlbaN") + 1);
    L::SetInt("Q_AlbaN2", L::GetInt("Q_AlbaN2", 0) + 1);
    L::SetInt("bool_Goabroad", 0);
    L::SetInt("GraduEnd_OK", 0);
    Wallet::SaveMoney(Wallet::LoadMoney());
    L::Save();
    // The home scene reads the time points when it starts.
    L::SetFloat("st", L::GetFloat("st") - kJobBanTimePoints);
}

// ---- version label and canvas

void Checkversion::Create() { instance.Reset(this); }

void Checkversion::Start() {
    if (pf::Label* l = VersionText.get())
        l->SetText(std::string("v") + settings::kVersion + "  cn" + std::to_string(NetWorkControl::channel));
}

// Falls back to searching the current world when no instance is registered. It can still return
// null after logging, so callers must check.
Checkversion* Checkversion::GetInstance() {
    if (!instance)
        if (pf::World* w = pf::World::Current()) instance.Reset(w->FindComponent<Checkversion>());
    if (!instance)
        pf::Log(
            "There needs to be one active CVersionCheckMgr script on a VersionCheckManager in your scene.");
    return instance.get();
}

// Each canvas that starts hands its object to the network client, replacing the one from before.
void GameCanvas::Start() {
    if (NetWorkControl* client = NetWorkControl::Instance) client->canvas.Reset(owner());
}

namespace {
const pf::Register<WholeClass> bridgeReg("WholeClass", [](pf::Binder<WholeClass>& b) {
    using W = WholeClass;
    // The first entry names std::pair so that the list's type can be deduced; the other entries
    // must fit that type. A field of another type needs its own Field call.
    for (auto [n, f] : {std::pair{"Hair_Man", &W::Hair_Man},
                        {"Hair_Woman", &W::Hair_Woman},
                        {"Clothes_Man", &W::Clothes_Man},
                        {"Clothes_Woman", &W::Clothes_Woman},
                        {"Pet", &W::Pet},
                        {"channelClothes_ManIcon", &W::channelClothes_ManIcon},
                        {"channelClothes_WomanIcon", &W::channelClothes_WomanIcon}})
        b.Field(n, f);
    // The host reaches these handlers by their text names, so renaming one means changing the
    // caller outside too.
    b.Handler("OnAdShowCallBack", &W::OnAdShowCallBack);
    b.Handler("ExitGameCallBack", &W::ExitGameCallBack);
    b.Handler("LoginCompletedCallback", &W::LoginCompletedCallback);
    b.Handler("ShowLandscapeAdvertising", &W::ShowLandscapeAdvertising);
    b.Handler("ExitGame", &W::ExitGame);
});

const pf::Register<Ads_Reward> adsReg("Ads_Reward", [](pf::Binder<Ads_Reward>& b) {
    using A = Ads_Reward;
    for (auto [n, f] : {std::pair{"parent", &A::parent},
                        {"NotAvailable", &A::NotAvailable},
                        {"ConfirmWindow", &A::ConfirmWindow}})
        b.Field(n, f);
    b.Field("iosGameId", &A::iosGameId);
    b.Field("androidGameId", &A::androidGameId);
    b.Field("testMode", &A::testMode);
    for (auto [n, fn] : {std::pair{"ShowRewardedAd_5", &A::ShowRewardedAd_5},
                         {"HandleShowResult_5", &A::HandleShowResult_5},
                         {"ShowRewardedAd", &A::ShowRewardedAd},
                         {"ShowRewardedAd_1", &A::ShowRewardedAd_1},
                         {"ShowRewardedAd_6", &A::ShowRewardedAd_6},
                         {"ShowAd", &A::ShowAd},
                         {"ShowRewardedAd_3", &A::ShowRewardedAd_3},
                         {"CloseNotAvailable", &A::CloseNotAvailable},
                         {"ProgibitedAlba", &A::ProgibitedAlba},
                         {"CloseConfirmWindow", &A::CloseConfirmWindow}})
        b.Handler(n, fn);
});

const pf::Register<Checkversion> versionReg("Checkversion", [](pf::Binder<Checkversion>& b) {
    b.Field("VersionText", &Checkversion::VersionText);
});
const pf::Register<GameCanvas> canvasReg("GameCanvas");
}  // namespace
