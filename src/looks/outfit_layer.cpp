#include "looks/outfit_layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "looks/look_rules.h"
#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"

int Clothes::Clothes_N = 0;

namespace {
using L = LocalDataManager;
constexpr float kChannelAnimDelay = 0.05f;
// The previews that show the default outfit, a man's and a woman's.
const std::string kDefaultPreviews[] = {"Load_clo", "Load_clo 41"};
}  // namespace

namespace looks {

void SetController(pf::Animator* animator, const std::string& path) {
    if (!animator || path.empty()) return;
    if (const pf::AnimController* c = pf::Resources::GetAnim(path)) animator->SetController(c);
}

void PlayState(pf::Animator* animator, const std::string* state) {
    if (animator && state && animator->controller()) animator->Play(*state);
}

void PlayWalk(pf::Animator* animator, int facing, const std::string* state) {
    if (!animator || !animator->controller()) return;
    const bool standing = facing == static_cast<int>(CharD::S);
    // A stop in mid-step starts the state again, so the figure rests on the walk's first frame.
    if (standing && animator->speed != 0) animator->SetController(animator->controller());
    animator->speed = standing ? 0 : 1;
    PlayState(animator, state);
}

}  // namespace looks

// ---- the player's outfit

void Clothes::Init() {
    Clothes_N = L::GetInt("Clothes_N");
    Compo_anim.Reset(object().Get<pf::Animator>());
    looks::SetController(Compo_anim.get(), looks::kFallbackController);
    if (CharStatics::Sex == 0) SetClothes_M();
    if (CharStatics::Sex == 1) SetClothes_W();
}

void Clothes::SetClothes_M() {
    looks::SetController(Compo_anim.get(), looks::OutfitControllerPath(0, Clothes_N));
}
void Clothes::SetClothes_W() {
    looks::SetController(Compo_anim.get(), looks::OutfitControllerPath(1, Clothes_N));
}

void Clothes::FixedUpdate() {
    // The key, not the static: a costume ends as soon as another outfit is saved, even before a new Init.
    const int worn = L::GetInt("Clothes_N");
    const int facing = static_cast<int>(CharStatics::_CharD);
    const std::string* state = looks::OutfitState(facing);
    if (worn == 0 && looks::HasCostume(channelList, NetWorkControl::channel)) {
        // Only the default outfit's controller has costume states; another one, kept until the next start,
        // goes on walking plainly.
        const std::string* costume = looks::OutfitState(facing, NetWorkControl::channel);
        pf::Animator* a = Compo_anim.get();
        if (costume && a && a->controller() && a->controller()->State(*costume)) state = costume;
    }
    looks::PlayWalk(Compo_anim.get(), facing, state);
}

// ---- previews and icons

void SetChannelAnim::Enable() { Invoke("ChangeAnim", kChannelAnimDelay); }

void SetChannelAnim::ChangeAnim() {
    Compo_anim.Reset(object().Get<pf::Animator>());
    pf::Animator* a = Compo_anim.get();
    if (!a || !a->controller()) return;
    const std::string& name = a->controller()->name();
    const bool defaultPreview = std::find(std::begin(kDefaultPreviews), std::end(kDefaultPreviews), name) !=
                                std::end(kDefaultPreviews);
    if (defaultPreview && looks::HasCostume(channelList, NetWorkControl::channel))
        a->Play(std::to_string(NetWorkControl::channel));
}

void SetChannelIcon::Start() {
    auto* image = object().Get<pf::Image>();
    if (!image) return pf::Fault(object().Path() + ": a costume icon needs an image to show it on");
    const char* sex = man ? "man" : "woman";
    // An icon drawn without a picture stands for the default outfit, and shows it.
    if (!image->sprite())
        if (const pf::Sprite* plain = pf::Resources::FindSprite(fmt::format("looks/icon/clothes/{}/0", sex)))
            image->SetSprite(plain);
    const auto& order = looks::kCostumeIconOrder;
    const auto at = std::find(order.begin(), order.end(), NetWorkControl::channel);
    if (at == order.end()) return;
    const size_t index = at - order.begin();
    const pf::Sprite* icon = nullptr;
    if (WholeClass* bridge = WholeClass::instance.get()) {
        const auto& icons = man ? bridge->channelClothes_ManIcon : bridge->channelClothes_WomanIcon;
        if (index < icons.size()) icon = icons[index];
    }
    // Without the bridge's list the costume is still found by its own name.
    if (!icon) icon = pf::Resources::FindSprite(fmt::format("looks/icon/channel/{}/{}", sex, *at));
    if (!icon) return pf::Fault(fmt::format("{}: no costume icon for channel {}", object().Path(), *at));
    image->SetSprite(icon);
}

// ---- the woman-only figure

void w_Clothes::Start() {
    Clothes::Clothes_N = L::GetInt("Clothes_N");
    Compo_anim.Reset(object().Get<pf::Animator>());
    looks::SetController(Compo_anim.get(), looks::kVariantController);
}

void w_Clothes::FixedUpdate() {
    looks::PlayState(Compo_anim.get(), looks::OutfitState(static_cast<int>(CharStatics::_CharD)));
}

namespace {
const pf::Register<Clothes> clothesReg("Clothes", [](pf::Binder<Clothes>& b) {
    b.Field("Height_", &Clothes::Height_);
    b.Handler("Init", &Clothes::Init);
    b.Handler("SetClothes_M", &Clothes::SetClothes_M);
    b.Handler("SetClothes_W", &Clothes::SetClothes_W);
    b.Handler("ChangeClothes_1", &Clothes::ChangeClothes_1);
    b.Handler("ChangeClothes_2", &Clothes::ChangeClothes_2);
});
const pf::Register<SetChannelAnim> channelAnimReg("SetChannelAnim", [](pf::Binder<SetChannelAnim>& b) {
    b.Handler("ChangeAnim", &SetChannelAnim::ChangeAnim);
});
const pf::Register<SetChannelIcon> channelIconReg("SetChannelIcon", [](pf::Binder<SetChannelIcon>& b) {
    b.Field("man", &SetChannelIcon::man);
});
const pf::Register<w_Clothes> variantReg("w_Clothes", [](pf::Binder<w_Clothes>& b) {
    b.Field("w_AnimController", &w_Clothes::w_AnimController);
    b.Field("Height_", &w_Clothes::Height_);
});
}  // namespace
