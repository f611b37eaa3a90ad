// Lovercont and Lover_phone, the lover window's controller ("Lover_window") and the lover state it keeps in
// statics mirrored in the save: stage, favor, level, name and the later stages' levels, plus the phone's
// answer switch. It shows what each stage puts on the home screen, moves the lover in, and carries out a
// break-up and a change of sex.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "life/companion_state.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
class World;
}  // namespace pf

class Lovercont : public pf::Component, public LovercontStatics {
  public:
    static Lovercont* Instance;
    static int favor;                   // "favor": toward 500 in stage 0, toward the next level in stage 1
    static int LoverLv;                 // "LoverLv" 1..10
    static int LoverMaxExp;             // "LoverMaxExp" = LoverLv² × 500
    static int LoverLv2, LoverMaxExp2;  // dating level and threshold
    static int LoverLv3, LoverMaxExp3;  // marriage level and threshold
    // Favor a lover level, a dating level or a marriage level needs: 500 × level².
    static int Threshold(int level) { return 500 * level * level; }
    // A saved threshold that is no threshold (damaged, 0 or below) is the one the level's rule gives; level 0
    // waits for the first level's 500.
    static int SafeThreshold(int level, int saved) {
        return saved > 0 ? saved : Threshold(level > 1 ? level : 1);
    }
    static constexpr int kMoveInFavor = 500;
    static constexpr int kTopLevel = 10;
    static constexpr int kChangePrice = 100;  // gems for a break-up or a change of sex
    // A fresh random look for a new lover: outfits 1..41, hairstyles 1..33.
    static void DrawLook(bool onlyMissing);
    static void LoadLook();

    pf::Ref<pf::Object> Loverbar_obj;
    std::vector<pf::Ref<pf::Object>> gem_img;
    pf::Template *Smart_phone = nullptr, *Smart_phone_1 = nullptr, *Love_getgem = nullptr,
                 *NewLover = nullptr;
    pf::Ref<pf::Object> PhoneBtn, Btn_notice, Lover_Char;
    pf::Ref<pf::Label> Lovername_T, LoverLv_T, Lover_Buff_T;
    pf::Ref<pf::Image> Lover_exp_bar, Head, Clothes;
    std::vector<const pf::Sprite*> M_Head, M_Clothes, W_Head, W_Clothes;
    pf::Ref<pf::Object> Notyet, loverBtn_tip, lovetable, childObj, ChangeSexBtn;
    int f_1000 = 0;

    void Start() override;
    void Disable() override;
    void SetPhonebtn();
    void Setgem_img();
    void SetLovebar();
    void Showgetgem();
    void ShowChild();
    void SetReport();
    void ReallyReset();
    void Resetlover();
    void Reallychange();
    void ChangeloverSex();
    void No_gem_notice();
    void NewLoverOpen();
    void NewLoverSet();
    void OpenTip();
    void Openwindow();
    void TalkLover();

  private:
    // The phone button is the home menu's; the controller finds and binds it.
    void FindHomeObjects();
    void DressFigures();
    void ClearLove2();
    void ClearLove3();
    void ClearLoveKid();
    void Confirm(int prompt);
    void TakeChangePrice();
};

// The phone chat ("Smartphone"): a line from the lover, four answers that raise favor, a rest of three
// minutes after each, and the naming of a new lover.
class Lover_phone : public pf::Component {
  public:
    static int Newlover;  // "Newlover": 0 until the lover has a name

    pf::Ref<pf::Label> T_talkyou, T_talkme, T_answer1, T_answer2, T_answer3, T_answer4;
    pf::Ref<pf::Object> Answer1, Answer2, Answer3, Answer4;
    pf::Ref<pf::Object> Talkbox_me, Smart_Answer;
    pf::Ref<pf::Image> YouProfile, MyProfile;
    pf::Ref<pf::Object> MakeNameWin;
    pf::Template* LoveUp = nullptr;
    std::vector<const pf::Sprite*> Boyhair, Girlhair;
    std::string S_talkyou, S_answer1, S_answer2, S_answer3, S_answer4;
    int ran = 1;
    pf::Ref<pf::Label> T_Yourname, loverName, tipTxt;
    pf::Ref<pf::Label> restTxt;  // the rest left, for a phone the calendar does not know (the room's copy)
    pf::Ref<pf::Object> backBtn, resetBtn, Lover_T;
    std::string _tip = "{0}/{1},{2})";
    std::string S_Myanswer;

    void Enable() override;
    void Update() override;
    void Disable() override;
    void Destroyed() override;
    void RefreshAnswer(bool b);
    void SetText();
    void Answer1_btn() { Answer(1); }
    void Answer2_btn() { Answer(2); }
    void Answer3_btn() { Answer(3); }
    void Answer4_btn() { Answer(4); }
    void SetTalkbox();
    void SetFavor();
    void MakeNewLover_btn();
    void MakeNewLover();
    void Reset();
    void CloseWin();
    void deletegemalert();

    // The portrait of a hairstyle: the window's own bank, else the shared look.
    const pf::Sprite* Portrait(int sex, int hair) const;
    // Favor each answer gives, by answer number 1..4.
    static constexpr int kGain[5] = {0, 1, 3, 5, 10};
    static constexpr int kPaidAnswerGems = 3;

  private:
    void Answer(int n);
    void Unregister();
    std::string& AnswerText(int n);
    pf::Object* AnswerButton(int n);
};
