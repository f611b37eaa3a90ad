// The character's four needs, the month's time points and the semester's study points, shared by every
// screen; the home scene's object draws them, keeps them in range and saves them.
#pragma once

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

class BarCont {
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
};
