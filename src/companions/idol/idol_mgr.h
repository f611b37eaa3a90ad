// IdolMgr and IdolScene, the idol career's window over the home screen ("newui/rail/idol"): the idol's
// profile, the stage-costume wardrobe, the activity board with its five paid activities and the 15-minute
// rest, the energy refill for gems and the merchant who sometimes turns up on the way out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "home/hub_windows.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
class InputField;
class Routine;
}  // namespace pf

class AudioCont;
class IdolClothesItem;
class IdolShopItem;

// The idol window's controller. Everything it shows is read back from the save when a tab opens, so a
// reopened window, or one after a restart, shows what the last one left.
class IdolMgr : public IdolWindow {
  public:
    static pf::Ref<IdolMgr> Instance;

    static constexpr const char* idolOpenKey = "idolOpen";
    static constexpr const char* idolCharIndexKey = "idolCharIndex";
    static constexpr const char* idolCharStageNameKey = "idolCharStageName";
    static constexpr const char* idolCharFansKey = "idolCharFans";
    static constexpr const char* idolCharHpKey = "idolCharHp";
    static constexpr const char* idolCharSY = "idolCharSY";
    static constexpr const char* idolCharWD = "idolCharWD";
    static constexpr const char* idolCharZQ = "idolCharZQ";
    static constexpr const char* idolCharZC = "idolCharZC";
    static constexpr const char* idolSalesKey = "idolSales";
    static constexpr const char* idolRevenueKey = "idolRevenue";
    static constexpr const char* idolActivityIndexKey = "idolActivityIndex";
    static constexpr const char* idolActivityTimeKey = "free_idolActivityTime";

    // The window.
    pf::Ref<pf::Label> title;
    pf::Ref<pf::Object> closeBtn, btnObj, bgObj;
    std::vector<pf::Ref<pf::Object>> btnItem, btnTap;
    std::vector<const pf::Sprite*> btnSprite1, btnSprite2;
    // The profile.
    pf::Ref<pf::Object> ox_char, ox_baseChar;
    pf::Ref<pf::Label> ox_name_txt, ox_stageName_txt, ox_sex_txt, ox_fans_txt, ox_sy_txt, ox_wd_txt,
        ox_zq_txt, ox_zc_txt, ox_sales_txt, ox_revenue_txt;
    pf::Ref<pf::Image> ox_hpBar;
    pf::Ref<pf::Object> ox_resetNameObj, ox_resetNameBtn, ox_resetNameCloseBtn, ox_confirmBtn;
    pf::Ref<pf::InputField> ox_nameInput;
    // The energy prompt.
    pf::Ref<pf::Object> ResumeHpObj, ResumeHpConfirmBtn;
    // The activity page: board, stage and result.
    std::vector<pf::Ref<pf::Object>> workItem;
    pf::Ref<pf::Object> work_place;
    pf::Ref<pf::Image> work_viewerImg;
    pf::Ref<pf::Label> work_viewerName_txt, work_viewerTalk_txt, work_fansNum_txt, work_fans_revenue_txt,
        work_sr_txt, work_hd_txt, work_yx_txt, work_zsr_txt, work_fs_txt;
    pf::Ref<pf::Object> work_smallTipPlace, work_defaultImg;
    std::vector<pf::Ref<pf::Object>> work_smallActivityTip;
    pf::Ref<pf::Label> work_title_txt, work_explain_txt, work_time_txt;
    pf::Ref<pf::Object> work_startPlayBtn, work_endBtn;
    // The wardrobe and the merchant.
    pf::Ref<pf::Object> clothes_Grid, shopObj, shopGrid;
    // The viewers' chat names, one per face.
    std::vector<std::string> _viewerName;

    std::function<void()> _endCall;
    int _closeType = 1;
    float _activityTime = 10;
    pf::Ref<AudioCont> _AudioCont;
    std::vector<std::string> _clothesInfo, _shopInfo;
    std::vector<const pf::Sprite*> _viewerHead;
    std::array<std::string, 5> _activityExplain, _activityTitle;
    std::map<int, std::vector<std::string>> _viewerTalkDic;
    std::vector<pf::Ref<IdolClothesItem>> _clothesList;
    int _work_addFansNum = 0;
    int64_t _work_fansTotalPay = 0;
    int _work_activityIndex = -1;
    int _viewerRoutine = 0;
    std::vector<const pf::Sprite*> _shopItemSprite;
    int _m = 14, _s = 60;

    void SetEndCall(std::function<void()> call) override { _endCall = std::move(call); }

    void Create() override;
    void Start() override;
    void Disable() override;

    // Handlers.
    void ClickBtn(int index);
    void CloseWin();
    void OpenSetStageName();
    void CloseSetStageName();
    void ConfirmSetStageName();
    void SelectActivity();
    void ConfirmResumeHp();
    void CloseResumeHpTip();
    void ActivityEnd();
    void SetTime(int minutes, int seconds);
    bool CostHp(int cost);
    bool PayGem(int cost);
    bool PayMoney(int cost);
    // Adds a click listener, named as the handler it runs so that a tap can be found by that name.
    void SetBtnAction(const pf::Ref<pf::Object>& button, const std::string& handler,
                      std::function<void()> action);
    // Pays gems for the idol window or its merchant; when short, the notice "宝石不够" shows over `window`.
    static bool PayGem(int cost, pf::Object* window);

    // The wardrobe and the merchant.
    void OpenClothes();
    void SelectClothes(int id);
    void BuyClothes(int id);
    void OpenShop();

    // What the board would play now, and whether an activity has begun in this window.
    int rolledActivity() const { return _work_activityIndex; }
    bool playing() const { return _playing; }

  private:
    void LoadTxtInfo();
    void InitBtn();
    void SetBtn(int index);
    void InitOX();
    void UpdatePlayerValue();
    void OpenActivity();
    void ShowActivity(int index);
    void ConfirmActivity();
    void UpdateFansRevenue();
    void Notice(const char* message);
    pf::Routine Shuffle();
    pf::Routine ViewerChat();

    // Set once the energy of an activity is spent: from then on the tabs no longer answer, so one window
    // never runs a second activity.
    bool _playing = false;
    bool _ended = false;
    bool _closing = false;
};

// The scene "oxtt": it opens the idol window over the concert hall and goes home when the window closes.
class IdolScene : public pf::Component {
  public:
    void Start() override;
};
