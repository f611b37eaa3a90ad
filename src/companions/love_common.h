// LookPortrait, what the lover's windows share: the answer shuffle, the favor label, the countdown text,
// payments with their notice, the banned-word check of a typed name, popups at the lovers' place, and the
// figures' pictures.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/resources.h"

namespace pf {
class InputField;
class Image;
}  // namespace pf

namespace love {

// The three free answers' slots and the fixed place of the paid one.
inline constexpr pf::Vec2 kSlots[3] = {{-3, 0}, {-4, -142}, {-4, -282}};
inline constexpr pf::Vec2 kPaidSlot = {-4, -422};
// Slot of answers 1, 2 and 3 for each drawn order 1..6: where a reply stands says nothing of its worth.
inline constexpr int kSlotOrder[6][3] = {{0, 1, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}};
void PlaceAnswers(int order, pf::Object* a1, pf::Object* a2, pf::Object* a3);

// "{0}/{1},{2})": favor over threshold, then the hint before the first level or "level:N".
inline constexpr const char* kFavorFormat = "{0}/{1},{2})";
std::string FavorLabel(const std::string& format, int favor, int threshold, const std::string& third);
std::string LevelPart(int level, const std::string& hintBeforeFirst);

// Minutes and seconds, two digits each: "02:59".
std::string Clock(int minutes, int seconds);

// Payments that say what is short in a toast under `noticeParent`; true when paid.
bool PayGem(int cost, pf::Object* noticeParent);
bool PayMoney(int64_t cost, pf::Object* noticeParent);

// A typed name with a banned word has every occurrence of the first one starred in the field; false then.
bool NameAccepted(pf::InputField& field);

// Popups of the lover stand at (-3, 47) of their parent at their template's scale.
pf::Object* Popup(pf::World& world, pf::Template& t, pf::Object* parent);

// The shared no-gem notice with the lover's own message, under `parent`; the caller removes it.
pf::Object* NoGemNotice(pf::World& world, pf::Object* parent, const std::string& message);

// The button click of the home screen.
void ClickSound(pf::World& world);

// Runs a handler by name on the first component of the named object that has it; false when none does.
bool CallOn(pf::World& world, const char* objectName, const char* handler, const std::string& arg = "");

// Pictures of people: ten looks a sex, eight frames a look (front, left, right, back; two each).
inline constexpr int kLooks = 10;
const pf::Sprite* LookFrame(int sex, int look, int frame);
// The portrait that stands for a hairstyle index (the host's bank when it has one).
const pf::Sprite* HairPortrait(int sex, int hair);
// A child's frames: five looks after the grown women's ten.
const pf::Sprite* ChildFrame(int id, int frame);

}  // namespace love

// A portrait that steps between the two frames of one facing every 0.2 s: a grown look or a child's.
class LookPortrait : public pf::Component {
  public:
    void SetChar(int sex, int look);
    void SetChild(int id);
    // 0 front, 1 left, 2 right, 3 back.
    void Turnround(int facing);
    void Update() override;

  private:
    void Show();
    int sex_ = 0, look_ = 0, child_ = -1, facing_ = 0, step_ = 0;
    float clock_ = 0;
};
