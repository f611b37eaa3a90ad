// The looks that the club's dancers play by the shops' preview names ("Load_clo 5", "Load_hair 5"): an
// outfit dances the wardrobe's walk of that outfit, a hairstyle shows its still picture for each facing.
#include <memory>

#include "looks/look_rules.h"
#include "platform/scene/resources.h"
#include "platform/ui/animator.h"
#include "shops/previews.h"

namespace {

struct Facing {
    const char* state;  // the outfit walks' state letters, so both layers turn together
    const char* view;
};
constexpr Facing kFacings[] = {{"D", "front"}, {"U", "back"}, {"L", "left"}, {"R", "right"}};
constexpr int kCrownedHairstyle = 41;

std::unique_ptr<pf::AnimController> HairPreview(const std::string& name) {
    const int hair = previews::HairstyleOf(name);
    if (hair < 0) return nullptr;
    // A name belongs to one sex only, except hairstyle 33's, which both share and draw alike.
    const char* sex = previews::Hairstyle(hair, 0) == name ? "man" : "woman";
    const std::string family = std::string(hair == kCrownedHairstyle ? "looks/hairx/" : "looks/hair/") + sex +
                               "/" + std::to_string(hair) + "/";
    auto c = std::make_unique<pf::AnimController>(name);
    c->defaultState = "D";
    for (const Facing& f : kFacings) {
        pf::AnimState s;
        s.name = f.state;
        if (const pf::Sprite* picture = pf::Resources::GetSprite(family + f.view))
            s.frames.push_back(picture);
        s.length = s.frames.size() / s.fps;
        c->states.push_back(std::move(s));
    }
    return c;
}

// The walk of an outfit under its preview name; the two default outfits' previews are the wardrobe's own.
std::unique_ptr<pf::AnimController> OutfitPreview(const std::string& name) {
    for (int sex : {0, 1}) {
        const int outfit = previews::OutfitOf(name, sex);
        if (outfit <= 0 || previews::Outfit(outfit, sex) != name) continue;
        const pf::AnimController* walk = pf::Resources::GetAnim(looks::OutfitControllerPath(sex, outfit));
        if (!walk) return nullptr;
        auto c = std::make_unique<pf::AnimController>(name);
        c->states = walk->states;
        c->defaultState = walk->defaultState;
        return c;
    }
    return nullptr;
}

[[maybe_unused]] const bool registered = [] {
    pf::Resources::AddAnimSource(OutfitPreview);
    pf::Resources::AddAnimSource(HairPreview);
    return true;
}();

}  // namespace
