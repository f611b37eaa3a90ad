/*
 * Draws the player's figure for the furniture use named by Acting_N. Start hides the layers and
 * reads the saved hair number, then SetAnim picks a head view and turns on the layers for that
 * use. SetAnim only switches layers on, so it relies on the hiding done before it. The head views
 * differ only in which pair of sprite lists they hand to SetHead.
 */
#include "home/acting_char.h"

#include "home/furn_cont.h"
#include "home/house_tables.h"
#include "home/room_cont.h"
#include "home/walker.h"
#include "platform/scene/registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"

// Shared by all instances. The initial 0 matches no case in SetAnim, so nothing is switched on
// until a use is set.
int Actingchar::Acting_N = 0;

namespace {

// Above these level indexes the kitchen is seen from the side and the bed lies across the picture.
constexpr int kSideKitchenAbove = 35;
constexpr int kSideBedAbove = 44;
constexpr int kPoolHouse = 17;

// An unassigned layer is skipped, so callers need no null check of their own.
void Show(pf::Ref<pf::Object>& o, bool on = true) {
    if (o) o->SetActive(on);
}

pf::Animator* AnimatorOf(pf::Ref<pf::Object>& o) { return o ? o->Get<pf::Animator>() : nullptr; }

}  // namespace

void Actingchar::Start() {
    for (auto* layer : {&hair, &kitchenlook, &arm, &sleeping, &bath, &toilet, &food}) Show(*layer, false);
    // Must be read before SetAnim, because SetHead uses it as an index into the sprite lists.
    sethairnumber = LocalDataManager::GetInt("Hair_N");
    SetAnim();
}

void Actingchar::SetHead(const std::vector<const pf::Sprite*>& men,
                         const std::vector<const pf::Sprite*>& women) {
    // Sex 0 takes the men's list and 1 the women's. With another value, or a hair number outside
    // the list (5 in a list of 5), the image keeps its current sprite.
    const std::vector<const pf::Sprite*>* sprites = Char::Sex == 0 ? &men : Char::Sex == 1 ? &women : nullptr;
    if (!sprites || !hair || sethairnumber < 0 || sethairnumber >= static_cast<int>(sprites->size())) return;
    if (auto* image = hair->Get<pf::Image>()) image->SetSprite((*sprites)[sethairnumber]);
}

void Actingchar::SetleftHead() { SetHead(M_Lefthairimage, W_Lefthairimage); }

void Actingchar::SetAnim() {
    if (!isActiveAndEnabled()) return;
    switch (Acting_N) {
        case 1:
            FurnCont::Toilet_N == 0 ? SetbackHead() : SetfrontHead();
            Show(hair), Show(toilet);
            break;
        case 2: {
            // One test picks both head and animation, so the two views agree: Kitchen_N 35 gives
            // the back view and angle 0, 36 the left view and angle 1.
            bool side = FurnCont::Kitchen_N > kSideKitchenAbove;
            side ? SetleftHead() : SetbackHead();
            size_t angle = side ? 1 : 0;
            if (auto* a = AnimatorOf(kitchenlook); a && angle < Kitchenangle.size())
                a->SetController(Kitchenangle[angle]);
            Show(hair), Show(kitchenlook);
            break;
        }
        case 3:
            // Bed_N 44 still uses the front head with sleeping; 45 is the first to use the left
            // head, turned a quarter to lie along sleeping2.
            if (FurnCont::Bed_N > kSideBedAbove) {
                SetleftHead();
                if (hair) hair->SetRotation(-90);
                Show(hair), Show(sleeping2);
            } else {
                SetfrontHead();
                Show(hair), Show(sleeping);
            }
            break;
        case 4:
            // Desk and pool share this case. Only Room_N 17 adds the water and enables the hair
            // and arm animators.
            if (RoomCont::Room_N == kPoolHouse) {
                Show(waterpool);
                if (auto* a = AnimatorOf(hair)) a->SetEnabled(true);
                if (auto* a = AnimatorOf(arm)) a->SetEnabled(true);
            }
            SetfrontHead();
            Show(hair), Show(arm);
            break;
        case 5: {
            int anim = HouseTables::FoodAnimation(RoomCont::Room_N);
            // An animation index below 0 or past the list leaves the controller as it is; the food
            // layer is shown either way.
            if (auto* a = AnimatorOf(food); a && anim >= 0 && anim < static_cast<int>(food_anim.size()))
                a->SetController(food_anim[anim]);
            SetfrontHead();
            Show(hair), Show(arm), Show(food);
            break;
        }
        case 6:
            SetfrontHead();
            Show(hair), Show(arm), Show(bath);
            break;
        case 7:
            SetbackHead();
            Show(hair);
            break;
        default:
            break;
    }
}

namespace {
// The quoted names are separate from the C++ identifiers, so renaming a member here does not
// rename its string.
const pf::Register<Actingchar> reg("Actingchar", [](pf::Binder<Actingchar>& b) {
    b.Field("hair", &Actingchar::hair);
    b.Field("kitchenlook", &Actingchar::kitchenlook);
    b.Field("arm", &Actingchar::arm);
    b.Field("sleeping", &Actingchar::sleeping);
    b.Field("bath", &Actingchar::bath);
    b.Field("toilet", &Actingchar::toilet);
    b.Field("food", &Actingchar::food);
    b.Field("sleeping2", &Actingchar::sleeping2);
    b.Field("waterpool", &Actingchar::waterpool);
    b.Field("food_anim", &Actingchar::food_anim);
    b.Field("Kitchenangle", &Actingchar::Kitchenangle);
    b.Field("W_Fronthairimage", &Actingchar::W_Fronthairimage);
    b.Field("W_Backhairimage", &Actingchar::W_Backhairimage);
    b.Field("W_Lefthairimage", &Actingchar::W_Lefthairimage);
    b.Field("M_Fronthairimage", &Actingchar::M_Fronthairimage);
    b.Field("M_Backhairimage", &Actingchar::M_Backhairimage);
    b.Field("M_Lefthairimage", &Actingchar::M_Lefthairimage);
    b.Handler("SetAnim", &Actingchar::SetAnim);
    b.Handler("SetfrontHead", &Actingchar::SetfrontHead);
    b.Handler("SetbackHead", &Actingchar::SetbackHead);
    b.Handler("SetleftHead", &Actingchar::SetleftHead);
});
}  // namespace
