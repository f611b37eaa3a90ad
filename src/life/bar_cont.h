// BarCont, the character's four needs, the month's time points and the semester's study points, read and
// changed by every screen; the home scene's object draws them, keeps them in range and saves them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

// The time points: writing a value below 0.01 stores 0, so "spent" is one exact test everywhere.
struct TimePointsProperty {
    float& field;
    operator float() const { return field; }
    TimePointsProperty& operator=(float value) {
        field = value < 0.01f ? 0.0f : value;
        return *this;
    }
    TimePointsProperty& operator+=(float value) { return *this = field + value; }
    TimePointsProperty& operator-=(float value) { return *this = field - value; }
};

// A need's maximum: the stored base plus the child-talent bonus; writing stores the base only.
struct MaximumProperty {
    float& base;
    operator float() const;
    MaximumProperty& operator=(float value) {
        base = value;
        return *this;
    }
};

class BarCont : public pf::Component {
  public:
    static float _hp, _mp, __int, _happy, _st, _point;
    static float hp_max, mp_max, int_max, happymax;
    static bool death16;  // the stats-exhausted game over was started in this process; not saved

    // The properties every screen reads and changes ("hp", "mp", "int", "happy", "st", "point").
    static inline float& hp = _hp;
    static inline float& mp = _mp;
    static inline float& _int = __int;
    static inline float& happy = _happy;
    static inline float& point = _point;
    static inline TimePointsProperty st{_st};
    static inline MaximumProperty hp_Maxpoint{hp_max};
    static inline MaximumProperty mp_Maxpoint{mp_max};
    static inline MaximumProperty int_Maxpoint{int_max};
    static inline MaximumProperty happy_Maxpoint{happymax};

    // Bars, labels, the hint line, the mood icon and the sickness overlay, set in the scene data.
    pf::Ref<pf::Image> hp_bar, mp_bar, int_bar, happy_bar, st_bar, janghak_bar;
    pf::Ref<pf::Label> hp_Text, mp_Text, int_Text, happy_Text, st_Text, Tipbox;
    std::vector<std::string> _tips;
    int Tipint_ran = 0;
    pf::Ref<pf::Object> EmotionObj;
    std::vector<const pf::Sprite*> Emotion;
    int emotion_N = 0;
    pf::Ref<pf::Image> EmotionImg;
    pf::Ref<pf::Object> SICK, Parent, _TextUP;
    int Sick_Int = 0;
    pf::Ref<pf::Image> bar_Heal;
    pf::Ref<pf::Label> nameText_Heal;
    pf::Template *Particle_Heal = nullptr, *YEAH = nullptr;
    const pf::AudioClip* Success_sound = nullptr;

    void Create() override;
    void Start() override;
    void FixedUpdate() override;
    void Destroyed() override;

    void RefreshBar(float hpChange, float mpChange, float intChange, float happyChange);
    void EventResult();
    void StudyResult();
    void SickClick();
    void SaveBar();
    void Delay_();
    void SetTips();
    void Tipdelay();
    // Two resets for trying the game by hand, bound to no control: every need at 10 (the month's points
    // reloaded), and the same with the study points at 100.
    void SetLow();
    void SetFull();
    void Emotion_Image();

  private:
    // A label's last number and the text it was formatted into.
    struct Shown {
        float value = 0;
        std::string text;
        bool valid = false;
    };
    Shown shown_[5];

    static void ShowNumber(pf::Label* label, float value, const char* format, Shown& shown);
    void Clamp();
    void DrawBars();
    void CheckExhaustion();
    pf::Object* Effect(pf::Template* effect);
};
