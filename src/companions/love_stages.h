// LoveTable, Love2 and Love3, the lover's later stages behind the love tabs: the tabs themselves (LoveTable),
// dating (Love2) with chats and wished-for gifts, and marriage (Love3) whose dates are the three date games
// and whose first level names the child.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class Lover_phone;

class LoveTable : public pf::Component {
  public:
    pf::Ref<pf::Object> backBtn;
    std::vector<pf::Ref<pf::Object>> loveItem, btnTap;
    std::vector<const pf::Sprite*> btnSprite1, btnSprite2;

    void Enable() override;
    void ClickBtn(int index);
    void CloseWin();

  private:
    bool CheckOpenLove2();
    bool CheckOpenLove3();
    bool CheckOpenKid();
    void SetBtn(int index);
    void Tip(const std::string& msg);
};

// A turn that rests for three minutes on the hub's named countdown after the player's move.
struct LoveRest {
    static constexpr int kMinutes = 2, kSeconds = 60;
};

// What sets one love stage apart: its countdown and save keys, its level and threshold in the lover's state,
// and what a full bar leads to.
struct LoveStageKeys {
    const std::string &restKey, &levelKey, &expKey, &favorKey;
    int &level, &maxExp;
    const char* fullBar;
};

// What dating and marriage share: the couple's portraits, the lover's name, the favor bar with its level, and
// the rest on the hub's countdown after each move.
class LoveStage : public pf::Component {
  public:
    pf::Ref<Lover_phone> _Lover_phone;
    pf::Ref<pf::Image> Lover, MyProfile;
    pf::Ref<pf::Label> timeTxt, tipTxt, loverName, T_talkyou, titleName;
    std::string _tip = "{0}/{1},{2})";
    int _m = LoveRest::kMinutes, _s = LoveRest::kSeconds;

    void Disable() override;
    void SetLoveTime(int m, int s);

  protected:
    explicit LoveStage(const LoveStageKeys& keys) : keys_(&keys) {}
    // The portraits, the name in the window and its title, and the stage's level and bar.
    void Init();
    // Picks up a rest left running: true while it runs on; one that ran out meanwhile is over and cleared.
    bool ResumeRest();
    // Adds favor (a full bar raises the level and sets the next threshold) and starts the rest.
    void Gain(int num);
    void SetFavor();
    // A new turn once the rest is over.
    virtual void Show() = 0;
    virtual void RestOver() {}
    virtual void LevelRose() {}

  private:
    bool WatchRest(int m, int s);  // true when the rest has run out
    const LoveStageKeys* keys_;
};

class Love2 : public LoveStage {
  public:
    pf::Ref<pf::Object> buyObj, btn1, btn2, btn3;
    pf::Ref<pf::Label> loverTalk;
    pf::Ref<pf::Object> Answer1, Answer2, Answer3, Answer4;
    std::string S_talkyou, S_answer1, S_answer2, S_answer3, S_answer4;
    pf::Ref<pf::Label> T_talkme, T_answer1, T_answer2, T_answer3, T_answer4;
    pf::Ref<pf::Object> mybox, answerObj;

    static inline const std::string loveTimeKey = "lovetime2", loverTalkKey = "loverTalk2",
                                    meTalkKey = "love_meTalk2", showTypeKey = "love_showType2",
                                    loveLvKey2 = "LoverLv2", loveExpKey2 = "LoverMaxExp2",
                                    loveFavorKey2 = "favor2";
    static const std::array<std::string, 8> manLike, womanLike;
    static const std::array<std::string, 24> manLikeItem, womanLikeItem;
    // Gift icons by the lover's sex, three a wish in wish order.
    static constexpr const char* kManGiftSheet = "newui/wuy";
    static constexpr const char* kWomanGiftSheet = "newui/wue";
    static constexpr int64_t kGiftMoney = 50'000;
    static constexpr int kGiftGems = 3;

    Love2();
    void Enable() override;
    void ClickAnswer(int index);
    void BuyItem_1();
    void BuyItem_2();
    void BuyItem_3();

  private:
    void Show() override;
    void InitType(int showType);
    void InitItem();
    void SetText();
    void SetAnswerPos();
    void AddFavor(int num);
    int sex_ = 0;
};

class Love3 : public LoveStage {
  public:
    pf::Ref<pf::Object> makenameWin, nameInput, makeYesBtn, MainChar, startGameBtn;
    int ranGame = -1;

    static inline const std::string loveTimeKey = "lovetime3", loveLvKey3 = "LoverLv3",
                                    loveExpKey3 = "LoverMaxExp3", loveFavorKey3 = "favor3",
                                    loveRanGameKey3 = "love_ranGame";
    static const std::array<std::string, 3> youTalkArray;
    // Which game a drawn date number 0..99 plays: race below 35, whack below 75, else the tap race.
    static int GameOf(int ranGame) { return ranGame < 35 ? 0 : ranGame < 75 ? 1 : 2; }
    static constexpr const char* kGameTemplates[3] = {"newui/rail/rail", "newui/rail/game2",
                                                      "newui/rail/jjim"};

    Love3();
    void Enable() override;
    void Disable() override;
    void StartGame();
    void MakeName();
    void AddFavor(int num);

  private:
    void CheckKid();
    void Show() override;
    void RestOver() override;
    void LevelRose() override;
    void InitRanGame();
};
