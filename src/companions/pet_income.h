// PetPosition, PetMoneyUp and PetTextup, the pet controller of the home screen: every pet's level, care
// experience and threshold (saved once for all modes), the income ticks of the current pet, care clicks and
// level-ups, the pet card and the yield cache the dressing room shows. PetMoneyUp shows the floating income;
// PetTextup is a rising text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "companions/pet.h"
#include "life/companion_state.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "platform/ui/graphic.h"

namespace pf {
class Image;
class Label;
class AudioSource;
}  // namespace pf

class PetMoneyUp;

class PetPosition : public PetCardSource, public PetPositionStatics {
  public:
    // One array per kind instead of 27 fields each; the save keys stay "Pet_{n}_level", "Pet_{n}_exp",
    // "Pet_{n}_Max".
    static std::array<int, Pet::kPetCount> Pet_level;
    static std::array<float, Pet::kPetCount> Pet_exp;
    static std::array<float, Pet::kPetCount> Pet_Max;
    // Coins per income tick as last computed; entry 26 (the gem pet) is always 1.
    static std::array<int, Pet::kPetCount> Pet_money;

    static int PetLv;
    static float PetExp;
    static float PetMaxexp;
    static float otherPetTime;  // seconds between coin ticks: 10, 6.6 or 3.3
    static float Wolftime;      // seconds between gem ticks of pet 26: 60, 39.6 or 19.8
    static float bonuspercent;  // share added to every coin yield (0.05 is +5 %), key "bonuspercent"
    static int Q_P_Friendly;    // care clicks, key "Q_P_Friendly"

    static constexpr int kDailyGemCap = 150;
    // The highest level a pet's care can bring it to.
    static int LevelCap(int pet);
    // Coins per tick of pet `index` in the current mode; 0 for the gem pet and for no pet.
    static int GetPetMoney(int index);
    // Loads every pet's level, experience and threshold; a missing level or threshold (or one not above 0)
    // is stored as 1 and 50 first. While the tour runs all go back to 1 and 50.
    static void LoadLevels();
    // Today's gem count of the gem pet is saved under a key that carries the date.
    static std::string WolfKey();

    pf::Ref<PetMoneyUp> _PetMoneyUp;
    pf::Ref<pf::Object> Textup_parent, Audiocont_;
    int _event_pet = 0, _quest_pet = 0, monkeyandwolf = 0;
    const pf::AudioClip* Pet_coin_sound = nullptr;
    int petearnmoney = 0;
    pf::Ref<pf::Label> T_PetLv, T_Petname, T_money;
    pf::Ref<pf::Image> moneyicon;
    std::vector<const pf::Sprite*> moneygem;
    pf::Ref<pf::Image> Image_Pet, petexpbar;
    std::vector<const pf::Sprite*> Sprite_pet;
    std::vector<std::string> Text_petname;
    std::vector<pf::Color> Tint;  // as the room's figure has it
    float percent = 0.5f;
    pf::Template* Petemotion_obj = nullptr;
    pf::Template* pet_lv_object = nullptr;
    pf::Ref<pf::Object> Pet_parent;
    // The room's pet figure and the pet card. The controller itself stays active when the room hides the
    // figure, so the levels and the yield cache are ready for other screens even with no pet owned.
    pf::Ref<pf::Object> PetObj, Card;

    void Start() override;
    // The start routine; a screen that grants a pet runs it again.
    void Begin();
    void PetMoneyPlus();
    void Delay();
    bool CheckWolfDayGemExceed() const;
    void PetPointUp();
    void PetLevelUp();
    void SetPetemotion();
    void Petemotion_FALSE();
    // Puts the care bubble where the pet card does not cover it.
    void PlaceBubble(pf::Object& bubble) const;
    void RaiseTextAboveOrBelow(float textRise);
    void SetPetInfor() override;
    void Setmoney();
    void SetPetexpInfor() override;
    // Shows what the pet card shows on another card of the same layout (the all-scores screen's).
    void CopyCardTo(pf::Object* card) const override;
    void Set1_4();
    void SetPosition();

  private:
    void SetPeriods();
    void Schedule(float seconds);
    void OneTimeSetups();
    void PlayCoinSound();
    pf::AudioSource* Source();
};

class PetMoneyUp : public pf::Component {
  public:
    pf::Ref<pf::Label> PetMoneyText, PetGemText, PetStText;
    pf::Template *petmoneyUp = nullptr, *petgemUp = nullptr, *petStUp = nullptr;
    pf::Ref<pf::Object> Parent;
    void PlusPetMONEY();
    void PlusPetGEM();
    void PetPlusSt();
    void PetMoneySetzero();
    void PetStSetzero();

  private:
    void Emit(pf::Template* t, const pf::Ref<pf::Label>& label, const std::string& text, bool red);
};

// Rises 0.3 units a second and removes itself after 1 s.
class PetTextup : public pf::Component {
  public:
    void Start() override;
    void FixedUpdate() override;
    void DeletText();
};
