// s1_1, s1_2, s1_5 and Char_select_backmanager, character creation ("char_select"): the sex and the nickname
// (s1_1), the intro picture (s1_2), the departure by train whose OK writes the new game (s1_5), and the
// keeper of the window open on the scene (Char_select_backmanager).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class InputField;
class Label;
}  // namespace pf

class s1_1 : public pf::Component {
  public:
    pf::Ref<pf::Object> ss1_1, ss1_2, SexScreen, NameScreen, man_talk, woman_talk, Confrim, MakeNameScreen,
        tipObj;
    std::vector<pf::Ref<pf::Object>> SexImg_NameScreen;
    pf::Ref<pf::InputField> nameInput;
    pf::Ref<pf::Label> name, Confirm_Text;
    std::vector<std::string> defaultname;
    int _sex = -1;
    pf::Ref<pf::Object> Window;  // the window open on this scene (kept by Char_select_backmanager)

    void Start() override;
    void man_btn();
    void woman_btn();
    void OpenNameScreen_Man();
    void OpenNameScreen_Woman();
    void Backbtn();
    void NameSaveClick() { NameSaveClickMethod(); }
    void NameSaveClickMethod();
    void SaveOK();
    void Closeconfirm();
    void Yes_dontwanttomakename();
    void No_wanttomakename();
    void MakeNameScreenClose();
    void OpenTip(const std::string& text);
    void CloseTip();

    // The width of a nickname: one unit a one-byte character, two any other.
    static int StringToByteLenght(const std::string& text);
    static char32_t ValidateInput(const std::u32string& current, char32_t typed);
    static constexpr int kNameWidth = 13;  // a name stays below this many units

  private:
    void OpenNameScreen(int sex);
    void SaveNickname();
    void FillHearts();
    void Frame(pf::Object* talk, bool chosen);
};

// On the character-select scene: the open window registers itself, with no back button.
class Char_select_backmanager : public pf::Component {
  public:
    void FixedUpdate() override;
};

class s1_2 : public pf::Component {
  public:
    pf::Ref<pf::Object> man, woman, ss1_2, ss1_5;
    void Start() override;
    void btn_go_1_5();
};

class s1_5 : public pf::Component {
  public:
    pf::Ref<pf::Object> txt, train, train_man, train_woman, OK_Btn, money;
    pf::Ref<pf::Label> tuition;
    void Start() override;
    void ShowOk();
    void OK_select();
    void GoHome();

    // The state a new life starts from (also what a rebirth's new life writes).
    static void WriteNewGame();
};
