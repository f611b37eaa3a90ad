// The hairstyle animations that the club's dancers play ("Load_hair 5" and the rest of the salon's preview
// names): one still picture of the hairstyle for each facing, from the wardrobe's hair pictures.
#include <memory>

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

[[maybe_unused]] const bool registered = [] {
    pf::Resources::AddAnimSource(HairPreview);
    return true;
}();

}  // namespace
