// TextUP and TextMoveUP, the spawner of the home screen's rising texts (object "TextUP"): one template per
// kind of value, filled and copied, and the last change that it showed set back to 0.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace pf {
class Label;
}

class TextUP : public pf::Component {
  public:
    pf::Ref<pf::Object> hpUp, mpUp, intUp, happyUp, stUp, pointUp, MoneyUp, MonthUp, Friendly, Janghakmoney;
    pf::Ref<pf::Label> MoneyText, janghakMoneyText;
    pf::Ref<pf::Object> Parent;
    // What on the HUD each template's change belongs to: a bar, the wallet or the calendar. Set, they move
    // the template just below it when the screen starts, so the texts follow the HUD's layout and rise into
    // it.
    pf::Ref<pf::Object> hpAt, mpAt, intAt, happyAt, stAt, pointAt, moneyAt, janghakAt, monthAt;
    int BackFromAlba = 0;  // copy of the key "BackFromAlba"

    void Start() override;

    void PlusHP();
    void PlusMP();
    void PlusINT();
    void PlusHAPPY();
    void PlusST();
    // A need's gain rising from a piece of furniture (local position 0 under `at`); 0 shows what the
    // furniture gives.
    void PlusHP(pf::Object* at, float num);
    void PlusMP(pf::Object* at, float num);
    void PlusINT(pf::Object* at, float num);
    void PlusHAPPY(pf::Object* at, float num);
    void PlusSTUDY();
    void PlusMONEY();
    void PlusJnaghakMONEY();
    void PlusDeathMONEY();
    void PlusClickMoney();  // the room clicker's last take
    void AfterRebirth();
    void PlusMONTH();
    void PlusFriendly();
    // A text `num` rising from `pos` (canvas units under the parent of Parent).
    void PlusNum(const std::string& num, pf::Vec2 pos);
    void Event();
    void Event2(float hp, float mp, float _int, float happy);
    void Study();
    void setZERO_hp();
    void setZERO_mp();
    void setZERO_st();
    void setZERO_int();
    void setZERO_happy();
    void SetpointZero();
    void setZERO_money();
    void _BackFromAlba();

  private:
    pf::Object* Rise(pf::Object* original, const std::string& text, pf::Object* under = nullptr);
    void RiseChange(pf::Object* original, float& change, bool furnitureWhenZero = true);
    void RiseAt(pf::Object* original, pf::Object* at, float num);
    // How much higher a need or time text starts once the banner strip is gone and the bars moved up.
    float Lift(const pf::Object* original) const;
    static std::string Signed(float value, const char* plus, const char* minus);
    void PlaceOverHud();
};

// The rising behaviour of a floating text: it moves up at `speed` world units a second and goes after 1 s.
class TextMoveUP : public pf::Component {
  public:
    float speed = 0.1f;
    void Start() override;
    void FixedUpdate() override;
    void SetSpeed(float s) { speed = s; }
    void DeletText();
};
