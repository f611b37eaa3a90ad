// The home's statics that the screens below the home read: the walkers' sex and facings, the points a
// furniture use adds, the welcome present, the particle setting, the home menu's test flag, the cars' shared
// effect, the study story's page, the gains of a furniture use and of the bonus creature, and the player's
// nickname. Each of the home's controllers carries its own under its own name (Char::Sex,
// ButtonCont::Plus_Point, scene_controll_2::Testcomplete, CarCont::all_car_effect, TextCont::TextPage,
// FurnBtn::realestateplus, Clicker::Clickmoney, TalkingText::Name).
#pragma once

#include <cstdint>
#include <string>

namespace pf {
class World;
}

// The player's facing: up the screen (back view), down (front view), left, right, standing.
enum class CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };
// The same facings for the child and the lover.
enum class L_CharD { U = 0, D = 1, L = 2, R = 3, S = 4 };

struct CharStatics {
    static inline int Sex = 0;  // 0 man, 1 woman; key "Sex"
    static inline CharD _CharD = CharD::S;
    static inline int CharD_N = 5;  // walking state 1 up, 2 down, 3 left, 4 right, 5 standing
};

struct ChildCharStatics {
    static inline L_CharD _L_CharD = L_CharD::S;
    static inline int L_CharD_N = 5;
    static inline int childId = 0;
};

struct LoverCharStatics {
    static inline int L_Sex = 0;  // 0 man, 1 woman; key "L_Sex", shared by all game modes
    static inline int L_CharD_N = 5;
    static inline L_CharD _L_CharD = L_CharD::S;
};

struct ButtonContStatics {
    static inline float Plus_Point = 0;
    static inline int present = 0;
    static inline bool showOneTime = false;
    static inline int Particle_int = 0;
    // Hands out the welcome present (ButtonCont::GivePresent), filled in by the home when the program starts.
    static inline void (*givePresent)(pf::World& world) = nullptr;
};

struct HomeMenuStatics {
    static inline int Testcomplete = 0;
};

struct CarContStatics {
    static inline float all_car_effect = 0;
};

struct FurnBtnStatics {
    static inline float realestateplus = 0;  // current gain of a use
};

struct ClickerStatics {
    static inline int64_t Clickmoney = 0;
};

struct TalkingTextStatics {
    static inline std::string Name;  // the nickname after the word filter
};

struct TextContStatics {
    static inline int TextPage = 0;  // the page shown: 0 before the first, then 1 and 2
};
