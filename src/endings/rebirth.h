// Rebirth, RbirthItem and Gradubuff: the screen of five bonus boxes that ends a life (scene "rebirth"), the
// reset that keeps the house, the possessions and the bonuses, and the home panel that lists the bonuses kept
// so far.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class AudioClip;
class Label;
class Template;
}  // namespace pf

constexpr int kBoxCount = 5;

// One box: the bonus it adds to, its key and the three tiers it can draw.
struct RebirthBox {
    const char* key;
    bool money;  // box 5 adds money; the others a share
    std::array<float, 3> tiers;
    const char* name;     // as the box is labelled
    const char* meaning;  // what the bonus does in the lives to come
};

namespace RebirthBoxes {
const RebirthBox& Box(int box);  // 1..5
// What a box's label shows for one draw ("+5%", "-3%", "500,000").
std::string DrawText(int box, float value);
// What the kept-bonus panel shows for a box's total.
std::string TotalText(int box, float total);
}  // namespace RebirthBoxes

// One bonus box of the rebirth screen; its statics are the bonuses kept over every rebirth.
class RbirthItem : public pf::Component {
  public:
    static int Item_N;                   // the box picked on this screen, 1..5
    static int Item_N_F[kBoxCount + 1];  // 1 once box k was ever taken; "Item_N_1".."Item_N_5"
    static float Bonus[kBoxCount + 1];   // the running total of each box's bonus
    static int bonusmoney;               // box 5's total; "bonusmoney"
    static constexpr const char* kMoneyDueKey = "bonusmoney_due";  // the next new life still gets it

    int Box = 1;  // which box this is
    pf::Ref<pf::Object> mybutton;
    std::vector<pf::Ref<pf::Label>> percentLabels;  // Item_N_1_percent..Item_N_5_percent
    pf::Template* Panel = nullptr;
    pf::Template* WhiteImg = nullptr;
    std::vector<pf::Template*> ResultImg;
    pf::Template* Particle_Pref = nullptr;
    const pf::AudioClip* Button_1 = nullptr;
    const pf::AudioClip* Yeah = nullptr;
    float Plus_percentage = 0;
    int Plus_buffmoney = 0;

    static void LoadBonuses();
    static void PushBonuses();
    // Adds one draw of a tier 1..3 to box n's total (in memory), and returns the drawn value.
    static float Draw(int box, int tier);

    void Create() override;
    void Start() override;
    void Pick();
    void Confirm();
    void Delay();
    void ButtonSound();
    void YeahSound();
    void Particle();
    void particleRepeat();

  private:
    void Play(const pf::AudioClip* clip);
};

// The rebirth screen's controller (object "Main Camera").
class Rebirth : public pf::Component {
  public:
    pf::Ref<pf::Object> SelectItem, title, tip, OK_btn, Adsbtn;
    // The farewell's passenger waving from the train, a man and a woman: the one of the life that ends shows.
    std::vector<pf::Ref<pf::Object>> passengers;
    pf::Template* ResultParent = nullptr;
    pf::Ref<pf::Object> resultParent;  // the copy of ResultParent, kept so that no step loses it

    static Rebirth* Find();
    void Start() override;
    void FixedUpdate() override;
    void OKbtn();
    // The ad beside the OK button: a farewell present of gems, which a rebirth keeps; once a screen.
    void AdsBtn();
    void ReBirth();
    // The rebirth reset of the save; runs once per screen whatever is tapped.
    void Reset();
    bool resetDone() const { return resetDone_; }
    // The reset itself, for the box picked (also used by tests).
    static void ResetSave(int box);

  private:
    void TakeAdReward();
    bool resetDone_ = false;
    bool leaving_ = false;
    bool adTaken_ = false;
};

// The home panel of the bonuses kept over rebirths.
class Gradubuff : public pf::Component {
  public:
    std::vector<pf::Ref<pf::Label>> Bonus_T;
    std::vector<pf::Ref<pf::Object>> parent;
    std::string placeholder;  // the picture shown for a box never taken
    void Enable() override;
};
