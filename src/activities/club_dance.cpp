#include "activities/club_dance.h"

#include <iterator>
#include <string>

#include "looks/figure_art.h"
#include "looks/look_rules.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"

namespace {

pf::Animator* Layer(pf::Object& dancer, const char* name) {
    pf::Object* o = dancer.FindChild(name);
    return o ? o->Get<pf::Animator>() : nullptr;
}

// A layer without a look, or a look without the move, keeps what it shows.
void Play(pf::Animator* layer, const char* state) {
    if (layer && layer->controller() && layer->controller()->State(state)) layer->Play(state);
}

}  // namespace

void ClubDance::Enable() {
    step_ = -1;
    untilBeat_ = 0;  // the first move at once, so the dancers never stand in the last look they wore
}

void ClubDance::Update() {
    untilBeat_ -= pf::Time::deltaTime();
    if (untilBeat_ > 0) return;
    untilBeat_ += kBeat;
    if (untilBeat_ <= 0) untilBeat_ = kBeat;  // after a long frame, one move, not a burst of them
    Turn();
}

void ClubDance::Turn() {
    step_ = (step_ + 1) % static_cast<int>(std::size(kDance));
    for (auto& d : dancers)
        if (pf::Object* dancer = d.get()) Dress(*dancer, kDance[step_]);
}

void ClubDance::Hop() {
    for (auto& d : dancers)
        if (pf::Object* dancer = d.get())
            if (auto* body = dancer->Get<pf::Animator>()) Play(body, "hop");
}

// Style 33's hair is named alike for both sexes, so what hangs behind follows the dancer's own saved sex.
int ClubDance::WearerSex(const pf::Object& dancer) {
    bool lover = dancer.name().rfind("lover", 0) == 0;
    return LocalDataManager::GetInt(lover ? "L_Sex" : "Sex");
}

void ClubDance::Dress(pf::Object& dancer, const Move& move) {
    pf::Animator* hair = Layer(dancer, "hair");
    Play(Layer(dancer, "clothes"), move.state);
    Play(hair, move.state);
    pf::Object* back = dancer.FindChild("hair_back");
    pf::Image* image = back ? back->Get<pf::Image>() : nullptr;
    int sex = 0, style = 0;
    if (!image || !hair || !hair->controller() ||
        !looks::HairOfPreview(hair->controller()->name(), sex, style, WearerSex(dancer)))
        return;
    if (const pf::Sprite* s = pf::Resources::FindSprite(looks::HairPicture(sex, style, move.view, true)))
        image->SetSprite(s);
}

namespace {
const pf::Register<ClubDance> reg("ClubDance", [](pf::Binder<ClubDance>& b) {
    b.Field("dancers", &ClubDance::dancers);
    b.Handler("Turn", &ClubDance::Turn);
    b.Handler("Hop", &ClubDance::Hop);
});
}  // namespace
