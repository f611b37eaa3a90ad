// QuestControll and Q_MoneyPref, the quest board of the home scene: nine repeatable quests that pay as their
// counters reach their goals, three one-time collection pets, and the doors to the rankings, the lottery, the
// activity panel, the online reward and the idol career.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activities/quest_pet.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class QuestControll : public pf::Component, public QuestControllStatics {
  public:
    static constexpr int kQuests = 9;
    // Current goal and the reward of the next claim, by quest in the order clothes, hair, pet, car, friend,
    // special study, buff, study, job; each mirrored in the save key of its name ("Goal_Clothes",
    // "M_Clothes", ...).
    static int Goal_Clothes, Goal_Hair, Goal_Pet, Goal_Car, Goal_Friend, Goal_Spec, Goal_Buff, Goal_Study,
        Goal_Alba;
    static int M_Clothes, M_Hair, M_Pet, M_Car, M_Friend, M_Spec, M_Buff, M_Study, M_Alba;

    pf::Ref<pf::Object> QuestScreen;
    // Per quest, in the order above: bar, progress label, claim button, reward label and floater anchor.
    std::vector<pf::Ref<pf::Image>> Bars;
    std::vector<pf::Ref<pf::Label>> Progress, Rewards;
    std::vector<pf::Ref<pf::Object>> Claims, Anchors;
    pf::Template* MoneyPref = nullptr;
    pf::Template* gemPref = nullptr;
    pf::Ref<pf::Object> Notice, rank, treasurePanel, ActivityPanel, OnlineAwardPanel, AchievementPanel;
    pf::Ref<pf::Object> IdolBtn;  // shown once the idol career is open
    pf::Ref<pf::Object> Btn_half, Btn_wdragon, Gradu_Quest, sad_Quest, btn_wolf;
    pf::Ref<pf::Label> Endingcount_T, Sudden_count_T;
    int int_half = 0, int_wdradon = 0, int_wolf = 0;

    void Start() override;

    void Claim(int quest);
    void btn_gethalf() { Collect(0); }
    void btn_getdragon() { Collect(1); }
    void btn_getwolf() { Collect(2); }
    void OpenGrauQuest();
    void OpenSuddenQuest();
    void OpenQuest();
    void CloseQuest();
    void OpenRank();
    void OpenTreasure();
    void OpenActivityPanel();
    void OpenOnlineAward();
    void OpenAchievement();
    void ToIdolScene();

    void Delay();
    void Again() { Delay(); }
    void Setbuttons();
    void Showalert();
    void SaveAll();
    // Reads every goal and reward from the save; a missing one reads as the first life's.
    void LoadGoals();
    void Save();
    void Refresh(int quest);

    // A quest's counter as saved; below 1 reads 0.
    static int Counter(int quest);

  private:
    void Collect(int reward);
    void Float(int quest, int amount);
};

// The floating "+20,000G" of a claim.
class Q_MoneyPref : public pf::Component {
  public:
    static int Plus_Q_Money;
    pf::Ref<pf::Label> Text;
    void Start() override;
};
