#include "looks/portrait.h"

#include "looks/figure_art.h"
#include "looks/look_rules.h"
#include "looks/previews.h"
#include "online/network_control.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"

namespace {

using L = LocalDataManager;
constexpr const char* kPortraitTemplate = "looks/portrait";

// A layer without its picture keeps what it showed rather than going blank.
void SetLayer(const pf::Ref<pf::Image>& layer, const std::string& picture) {
    if (!layer) return;
    if (const pf::Sprite* sprite = pf::Resources::FindSprite(picture)) layer->SetSprite(sprite);
}

}  // namespace

void WornPortrait::Create() {
    pf::Template* layers = pf::Resources::GetTemplate(kPortraitTemplate);
    if (!layers) return;
    pf::Object* portrait = world().Instantiate(*layers, &object());
    portrait->SetName("portrait");  // one portrait an object: no copy number needed
    auto layer = [portrait](const char* name) {
        pf::Object* o = portrait->FindChild(name);
        return pf::Ref<pf::Image>(o ? o->Get<pf::Image>() : nullptr);
    };
    back = layer("back");
    body = layer("body");
    hair = layer("hair");
}

void WornPortrait::Show() {
    const auto look = looks::StandingPictures(L::GetInt("Sex"), L::GetInt("Hair_N"), L::GetInt("Clothes_N"),
                                              NetWorkControl::channel);
    if (!look) return;  // a damaged save keeps the portrait the screen was drawn with
    SetLayer(back, look->back);
    SetLayer(body, look->body);
    SetLayer(hair, look->hair);
}

void PreviewHairBack::LateUpdate() {
    const pf::AnimController* playing = hair ? hair->controller() : nullptr;
    if (!playing || playing == shown_) return;
    shown_ = playing;
    int sex = 0, style = 0;
    // Previews show the player's own sex, also under a name that both sexes share.
    if (!looks::HairOfPreview(playing->name(), sex, style, L::GetInt("Sex"))) return;
    auto* image = object().Get<pf::Image>();
    if (const auto look = looks::StandingPictures(sex, style, 0, 0); look && image)
        if (const pf::Sprite* sprite = pf::Resources::FindSprite(look->back)) image->SetSprite(sprite);
}

namespace {
const pf::Register<WornPortrait> portraitReg("WornPortrait", [](pf::Binder<WornPortrait>&) {});
const pf::Register<PreviewHairBack> hairBackReg("PreviewHairBack", [](pf::Binder<PreviewHairBack>& b) {
    b.Field("hair", &PreviewHairBack::hair);
});
}  // namespace
