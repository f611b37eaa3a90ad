// EventCont and SpecUP, the special study activities' story-to-result step (object "EventCont"), and the last
// applied changes that the floating texts show, which every screen writes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class EventCont : public pf::Component {
  public:
    static float Plus_HP, Plus_MP, Plus_INT, Plus_HAPPY, Plus_ST;
    static int64_t Plus_MONEY;
    static int Event_N;
    static float Plus_PetMoney, pet_PlusSt;  // the pet's floating texts

    pf::Ref<pf::Image> EventImg, SpecUPImg;
    std::vector<const pf::Sprite*> Eventsprite;  // 0 the exams, 1 the contest
    pf::Ref<pf::Object> ResultBtn, ContestMoney, Max, PointLine, ParticleParent, NoMoney, _TextCont,
        _TextCont_result, _TextUp;
    pf::Ref<pf::Label> Event_hp, Event_mp, Event_int, Event_happy, Event_Point, Event_Money, MaxText;
    pf::Template* EventParticle = nullptr;
    pf::Ref<pf::Object> _EventParticle;
    const pf::AudioClip* yeah = nullptr;

    void Start() override;
    void Toeic();
    void Contest();
    void SpecUpResult();
    void SpecUPResultPlus();
    void ResultPointText();
    void EvnetParticle();
    void SpecUpClose();
    void CloesNoMoney();

    // What an activity gives and costs: study points drawn, money, the needs' cost, whether the maxima rise.
    struct Activity {
        int leastPoints, mostPoints;  // 0 and 0: no study points
        int64_t money;                // per house level for the contest, a price for the paid ones
        bool perHouse;
        float cost;
        bool maxima;
        int resultLine;
    };
    static const Activity* ActivityOf(int eventN);

  private:
    void StartStory(int sprite);
    // The result of an activity whose window was left by a quit, applied once as its OK would have.
    static void TakeDueResult();
};

// The study panel's menu: hearts, uses left and the contest's prize, refreshed whenever it is shown.
class SpecUP : public pf::Component {
  public:
    pf::Ref<pf::Label> heartNum, num_1, num_2, num_3, num_4, moneyTxt;
    pf::Template* help = nullptr;
    pf::Ref<pf::Object> tip;
    void Enable() override;
    void ShowHelp();
};
