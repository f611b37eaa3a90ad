// WholeClass, Ads_Reward, Checkversion and GameCanvas, the bridge between the game and the application that
// hosts it (ads, the banner, the platform login, the way out), the flags the host's offers leave in the save,
// and tables that many screens share: rent by house, the look counts, look icons and the portrait sheets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/resources.h"
#include "settings.h"

namespace pf {
class Label;
}

// The host application as the game sees it: methods called by name with no arguments ("ShowRewardAd",
// "ShowBannerAd", "CloseBannerAd", "ExitGame"). It answers by messages to the bridge object (Host::Send).
class HostActivity {
  public:
    virtual ~HostActivity() = default;
    virtual void Call(const std::string& method) = 0;
    // The bridge object of a new scene tells its name, so that messages find it.
    virtual void Attach(const std::string& bridgeObject) { (void)bridgeObject; }
};

namespace Host {
// The application the game runs in; the desktop stand-in installs itself at start.
HostActivity* Activity();
void SetActivity(HostActivity* activity);
// A message from the host to the scene object of that name, handled at once on the main thread; false when
// no object of the running scene takes it.
bool Send(const std::string& objectName, const std::string& method, const std::string& argument = "");
}  // namespace Host

class WholeClass : public pf::Component {
  public:
    using CallBack = std::function<void()>;
    using ShowRewardAdCallBack = std::function<void()>;

    // The bridge of the current scene: the one created last, null once it is gone.
    static pf::Ref<WholeClass> instance;

    HostActivity* jo = nullptr;  // the host, through which every outgoing call goes

    // Look icons by look number, set in the scene data.
    std::vector<const pf::Sprite*> Hair_Man, Hair_Woman, Clothes_Man, Clothes_Woman, Pet,
        channelClothes_ManIcon, channelClothes_WomanIcon;

    // Monthly rent by house level (1 to 17; entry 0 is no house).
    static constexpr int64_t rentHome[18] = {10'000,     200'000,     350'000,    400'000,    500'000,
                                             550'000,    600'000,     700'000,    1'000'000,  2'000'000,
                                             3'000'000,  5'000'000,   8'000'000,  15'000'000, 25'000'000,
                                             50'000'000, 100'000'000, 200'000'000};
    // Men's hairstyles and outfits; the women's numbers follow them.
    static constexpr int manHairNum = 41;
    static constexpr int manClothesNum = 49;

    static int topBanner, inspireBanner, memberLevve_1, memberLevve_2, memberLevve_3;
    static std::string access_token;
    static int uid;

    // The persisted flags: reading reads the save every time (and the static), setting writes both.
    static int TopBanner();
    static void SetTopBanner(int value);
    static int InspireBanner();
    static void SetInspireBanner(int value);
    static int MemberLevve_1();
    static void SetMemberLevve_1(int value);
    static int MemberLevve_2();
    static void SetMemberLevve_2(int value);
    static int MemberLevve_3();
    static void SetMemberLevve_3(int value);

    // Shows a rewarded ad; `reward` runs once when the host reports it watched (to whichever scene's bridge
    // is showing then), and only while `owner` lives. A later call drops an earlier reward not yet paid.
    void ShowRewardAd(const pf::Lifetime& owner, ShowRewardAdCallBack reward);
    void ShowLandscapeAdvertising();
    void CloseLandscapeAdvertising();
    void ExitGame();
    // Stores the login hook and runs it at once; a later login message runs it again.
    void JudegeIsLogined(CallBack callBack);
    static pf::Color GetLevelColor(const std::string& level);
    // Eight portrait frames of a look (two per facing), from the sheets of the player's sex.
    std::vector<const pf::Sprite*> GetNewCharSprite(int index);
    std::vector<const pf::Sprite*> GetChildSprite(int index);
    void NotifyZone();
    void CreateRoleb();

    // ---- messages from the host
    void OnAdShowCallBack();
    void ExitGameCallBack();
    void LoginCompletedCallback(const std::string& access);

    void Create() override;

  private:
    void CallHost(const char* method);
    static std::vector<const pf::Sprite*> Frames(const std::vector<const pf::Sprite*>& sheet, int first);

    // The reward of the ad playing now. It belongs to the game, not to one scene's bridge: the player may
    // leave the screen while the ad plays, and the bridge of the next scene hears that it was watched.
    static ShowRewardAdCallBack showRewardAdCallBack;
    CallBack callBackParvellaIsLogined;
    std::vector<const pf::Sprite*> newCharWomen, newCharMan, newCharMan2;
};

// The ad-related offers of a scene: the New York trip after an ad, the "no more ads" notice, the job-ban
// reward.
class Ads_Reward : public pf::Component {
  public:
    pf::Ref<pf::Object> parent, NotAvailable, ConfirmWindow;
    pf::Ref<pf::Object> notice_;
    std::string iosGameId = settings::kAdIosGameId, androidGameId = settings::kAdAndroidGameId;
    bool testMode = false;

    void ShowRewardedAd_5();
    void HandleShowResult_5();
    void ShowRewardedAd();
    void ShowRewardedAd_1();
    void ShowRewardedAd_6();
    void ShowAd();
    void ShowRewardedAd_3();
    void CloseNotAvailable();
    void ProgibitedAlba();
    void CloseConfirmWindow() {}

  private:
    void PlaceNotice();
};

// The version label: "v{version}  cn{channel}".
class Checkversion : public pf::Component {
  public:
    static pf::Ref<Checkversion> instance;
    pf::Ref<pf::Label> VersionText;
    void Create() override;
    void Start() override;
    static Checkversion* GetInstance();
};

// Marks its object as the scene's canvas for the server client's notices.
class GameCanvas : public pf::Component {
  public:
    void Start() override;
};
