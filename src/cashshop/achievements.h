// ActionPape and ActionItem, the achievements: pages of rows from the action table, each paying once, for
// good and in every game mode, when its lasting count reaches its target.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "shell/txt_manager.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

// The lasting count behind an achievement's progress code; 0 for a code with no count.
int AchievementProgress(int code);

// One page: the rows of one kind (0 collection, 1 goals, other the rows with no kind).
class ActionPape : public pf::Component {
  public:
    int Type = 0;
    void Start() override { SetItem(); }
    void SetItem();
};

// One row: its text, reward, progress and claim button.
class ActionItem : public pf::Component {
  public:
    pf::Ref<pf::Label> explain_T, money_T, num_T;
    std::vector<pf::Ref<pf::Object>> icon;
    pf::Ref<pf::Object> btn;
    std::vector<pf::Ref<pf::Image>> imgBg;
    std::vector<const pf::Sprite*> _spriteBg;
    const ActionMenu* item = nullptr;

    void Create() override;
    void Enable() override { CheckAction(); }
    void SetItem(const ActionMenu* row);
    void SetInfo();
    void CheckAction();
    void SetBg();
    void Click();
    void Tip();

  private:
    bool claimable_ = false;
};
