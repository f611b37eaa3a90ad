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

class Love2 : public pf::Component {
  public:
    pf::Ref<pf::Object> buyObj, btn1, btn2, btn3;
    pf::Ref<Lover_phone> _Lover_phone;
    pf::Ref<pf::Image> Lover, MyProfile;
    pf::Ref<pf::Label> timeTxt, tipTxt, loverName, loverTalk, titleName;
    std::string _tip = "{0}/{1},{2})";
    int _m = LoveRest::kMinutes, _s = LoveRest::kSeconds;
    pf::Ref<pf::Object> Answer1, Answer2, Answer3, Answer4;
    std::string S_talkyou, S_answer1, S_answer2, S_answer3, S_answer4;
    pf::Ref<pf::Label> T_talkyou, T_talkme, T_answer1, T_answer2, T_answer3, T_answer4;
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

    void Enable() override;
    void Disable() override;
    void ClickAnswer(int index);
    void BuyItem_1();
    void BuyItem_2();
    void BuyItem_3();
    void SetLoveTime(int m, int s);

  private:
    void Init();
    void Show();
    void InitType(int showType);
    void SetFavor();
    void InitItem();
    void SetText();
    void SetAnswerPos();
    void AddFavor(int num);
    int sex_ = 0;
};

class Love3 : public pf::Component {
  public:
    pf::Ref<Lover_phone> _Lover_phone;
    pf::Ref<pf::Image> Lover, MyProfile;
    pf::Ref<pf::Label> timeTxt, tipTxt, loverName, T_talkyou, titleName;
    std::string _tip = "{0}/{1},{2})";
    int _m = LoveRest::kMinutes, _s = LoveRest::kSeconds;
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

    void Enable() override;
    void Disable() override;
    void StartGame();
    void MakeName();
    void AddFavor(int num);
    void SetLoveTime(int m, int s);

  private:
    void Init();
    void CheckKid();
    void Show();
    void InitRanGame();
    void SetFavor();
};
