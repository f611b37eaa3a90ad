// TalkingText, Talking and Talk_m, the talk bubble of the home: a tap types out a line the player says, from
// the current house's list or the general one; some house lines start a sudden death. It also counts taps for
// the one rating prompt, keeps the nickname after the word filter, and, beside it, the portrait shows the
// player's head and outfit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class Label;
class Button;
class Sprite;
class Image;
}  // namespace pf

class TalkingText : public pf::Component, public TalkingTextStatics {
  public:
    static int PopUpran;  // taps counted for the prompt since the game started

    pf::Ref<pf::Object> _SuddenDeathCont;
    pf::Ref<pf::Label> Talkbox;
    pf::Ref<pf::Object> Arrow;
    std::vector<std::string> RandomTalk;
    pf::Ref<pf::Label> NickName;
    std::u16string m_Builder;  // counted in 16-bit text units
    float ElapsedTime = 0;
    int m_EndIndex = 0;
    int m_ListIndex = 0;
    pf::Ref<pf::Object> PopUp;
    int PopUp_Bool = 0;
    pf::Ref<pf::Label> Google_T;
    pf::Ref<pf::Object> _TextUP;
    pf::Ref<pf::Object> GoogleBtn, Facebookbtn;
    int EventDelay = 0;
    std::array<int, 17> randomtalk_N_of{};            // Room1_randomtalk_N ..
    std::array<std::vector<std::string>, 17> Text{};  // Room1_Text ..
    int randomtalk_N = 0;

    static constexpr int kPromptTap = 20, kCountedTaps = 30;
    static constexpr int64_t kLikeReward = 500'000;

    void Create() override;
    void Start() override;
    void FixedUpdate() override;
    void TalkDirection();
    void GoGoogle();
    void GoFacebook();
    void PopUpClose();
    void ClickAgain();
    void Random_Talking();
    void RoomTalk(int house);
    void End();

  private:
    void Begin(const std::vector<std::string>& list, int& index);
    void Lock(bool locked);
};

// Which sex's head and outfit the portrait shows.
class Talking : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Object>> Head_Sex, Clothes_Sex;
    void Start() override;
};

// The portrait's hair and outfit, kept to the worn ones.
class Talk_m : public pf::Component {
  public:
    std::vector<const pf::Sprite*> Head_m, man_Clothes, Clothes_m, woman_Clothes;
    pf::Ref<pf::Image> hairObj_m, clotheObj_m, hairObj_w, clotheObj_w;
    int head_number = 0;
    // As the figure is drawn: the hair behind the shoulders by hairstyle, and the channels' costumes (in the
    // order 2, 3, 14, 15) that stand in for the default outfit.
    std::vector<const pf::Sprite*> Back_m, Back_w, man_Costumes, woman_Costumes;
    pf::Ref<pf::Image> backObj_m, backObj_w;
    void Update() override;
};
