#include "looks/figure_art.h"

#include <map>
#include <memory>

#include "looks/look_rules.h"
#include "looks/previews.h"
#include "platform/scene/fields.h"
#include "platform/scene/resources.h"
#include "platform/ui/animator.h"

namespace looks {
namespace {

constexpr const char* kSheetPrefix = "sheet:";
constexpr float kWalkFps = 6;
// A walk: standing, one foot forward, standing, the other foot forward.
constexpr int kWalkSteps[] = {0, 1, 0, 2};
constexpr const char* kPetFacingBuyer = "P_D";

struct Facet {
    const char* state;  // the outfit state's letter
    const char* view;   // the pictures' facing
};
constexpr Facet kFacets[] = {{"U", "back"}, {"D", "front"}, {"L", "left"}, {"R", "right"}};

const char* SexWord(int sex) { return sex == 0 ? "man" : "woman"; }

std::string Family(int sex, int outfit) {
    if (outfit == kUnisexOutfit) return "looks/walk/unisex";
    return std::string("looks/walk/") + SexWord(sex) + "/" + std::to_string(outfit);
}

// What a composed controller shows: the walk family, and for a default outfit the costume families.
struct WalkPlan {
    std::string family;
    int sex = 0;
    bool costumes = false;  // the default outfit: channel states beside the plain ones
    bool preview = false;   // a shop preview: the costume states are named by the channel alone
};

const std::map<std::string, WalkPlan>& Plans() {
    static const std::map<std::string, WalkPlan> plans = [] {
        std::map<std::string, WalkPlan> p;
        for (int sex : {0, 1})
            for (int n = 0; n < kOutfits; ++n)
                p[OutfitControllerPath(sex, n)] = WalkPlan{Family(sex, n), sex, n == 0, false};
        p[kVariantController] = p[kFallbackController];
        // The shops' and the dressing room's outfit previews walk on the spot facing the buyer; the default
        // outfit's also shows each channel's costume, under the channel's number.
        for (int sex : {0, 1})
            for (int n = 0; n < kOutfits; ++n)
                p.try_emplace(previews::Outfit(n, sex), WalkPlan{Family(sex, n), sex, n == 0, true});
        return p;
    }();
    return plans;
}

pf::AnimState Walk(const std::string& name, const std::string& family, const char* view) {
    pf::AnimState s;
    s.name = name;
    s.fps = kWalkFps;
    for (int step : kWalkSteps)
        if (const pf::Sprite* sprite =
                pf::Resources::GetSprite(family + "/" + view + "_" + std::to_string(step)))
            s.frames.push_back(sprite);
    s.length = s.frames.size() / kWalkFps;
    return s;
}

// A hairstyle preview: the style's hair picture for each facing, facing the buyer first.
std::unique_ptr<pf::AnimController> HairPreview(const std::string& name) {
    int sex = 0, style = 0;
    if (!HairOfPreview(name, sex, style)) return nullptr;
    const std::string family = std::string(style == kHairStyles - 1 ? "looks/hairx/" : "looks/hair/") +
                               SexWord(sex) + "/" + std::to_string(style) + "/";
    auto c = std::make_unique<pf::AnimController>(name);
    c->defaultState = "D";
    for (const Facet& f : kFacets) {
        pf::AnimState s;
        s.name = f.state;
        if (const pf::Sprite* sprite = pf::Resources::GetSprite(family + f.view)) s.frames.push_back(sprite);
        s.length = s.frames.size() / kWalkFps;
        c->states.push_back(std::move(s));
    }
    return c;
}

// A pet preview: the pet's own walk from the room, so the shop and the dressing room show the pet the room
// will show.
std::unique_ptr<pf::AnimController> PetPreview(const std::string& name) {
    const int pet = previews::PetOf(name);
    if (pet < 0) return nullptr;
    const pf::AnimController* walk = pf::Resources::GetAnim("pets/" + std::to_string(pet));
    if (!walk) return nullptr;
    auto c = std::make_unique<pf::AnimController>(name);
    c->states = walk->states;
    c->defaultState = kPetFacingBuyer;
    return c;
}

std::unique_ptr<pf::AnimController> Compose(const std::string& name) {
    const auto found = Plans().find(name);
    if (found == Plans().end()) {
        if (auto hair = HairPreview(name)) return hair;
        return PetPreview(name);
    }
    const WalkPlan& plan = found->second;
    auto c = std::make_unique<pf::AnimController>(name);
    c->defaultState = "D";
    for (const Facet& f : kFacets) c->states.push_back(Walk(f.state, plan.family, f.view));
    if (!plan.costumes) return c;
    for (int channel : kCostumeChannels) {
        const std::string family =
            std::string("looks/walk/") + SexWord(plan.sex) + "/ch" + std::to_string(channel);
        if (plan.preview) {
            c->states.push_back(Walk(std::to_string(channel), family, "front"));
            continue;
        }
        for (const Facet& f : kFacets)
            c->states.push_back(Walk(f.state + std::to_string(channel), family, f.view));
    }
    return c;
}

[[maybe_unused]] const bool registered = [] {
    pf::Resources::AddAnimSource(Compose);
    return true;
}();

}  // namespace

void ReadSpriteList(std::vector<const pf::Sprite*>& out, const pf::FieldText& text, pf::FieldContext& ctx) {
    out.clear();
    for (const std::string& item : pf::SplitList(text.text)) {
        if (item.rfind(kSheetPrefix, 0) == 0) {
            const auto sheet = pf::Resources::GetSheet(item.substr(std::string(kSheetPrefix).size()));
            if (sheet.empty()) ctx.Error(text, "no sheet \"" + item + "\"");
            out.insert(out.end(), sheet.begin(), sheet.end());
            continue;
        }
        const pf::Sprite* sprite = pf::Resources::FindSprite(item);
        if (!sprite) ctx.Error(text, "no picture \"" + item + "\"");
        out.push_back(sprite);
    }
}

bool HairOfPreview(const std::string& controller, int& sex, int& style, int wearer) {
    style = previews::HairstyleOf(controller);
    if (style < 0) return false;
    const bool men = previews::Hairstyle(style, 0) == controller;
    const bool women = previews::Hairstyle(style, 1) == controller;
    sex = men && women ? (wearer == 1 ? 1 : 0) : men ? 0 : 1;
    return true;
}

std::string WalkFamily(const std::string& controller) {
    const auto found = Plans().find(controller);
    return found == Plans().end() ? std::string() : found->second.family;
}

}  // namespace looks
