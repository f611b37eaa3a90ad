// Lover_getgem, NewLover and Confrim_notice, the lover's small popups: the move-in popup at 500 favor, the
// new-lover prompt, and the confirmation asked before a break-up, a change of sex and the naming of the
// lover.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

class Lover_phone;

class Lover_getgem : public pf::Component {
  public:
    pf::Ref<pf::Label> T_title, T_info;
    pf::Ref<pf::Image> Mypic, Yourpic;
    std::vector<const pf::Sprite*> Boyhair, Girlhair;
    void Start() override;
    void destroy();
};

class NewLover : public pf::Component {
  public:
    void Yes();
    void No();
};

class Confrim_notice : public pf::Component {
  public:
    pf::Ref<pf::Label> notice_T;
    static std::string notice_S;
    static const std::array<std::string, 2> loverTipKey;
    static const std::array<std::string, 2> loverTipTxt;
    std::string txtKey;
    // The phone that asked to name its lover; the naming is confirmed on it and on no other.
    pf::Ref<Lover_phone> asker;

    void Start() override;
    void SetTxtKey(int index);
    void Btn();
    void Destroy();
};
