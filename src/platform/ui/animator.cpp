/*
 * Loads animation controllers and plays their states on an object. A controller comes from XML
 * under anim/ or else from a registered source, and is cached by name. An Animator keeps the name
 * of its current state and the time within it; starting a state and each update both end in Apply,
 * which samples the sprite frames and keyed channels at that time and writes them to the object,
 * its Image and its Label. QuietFor looks ahead over the same data to tell how long the picture
 * will stay as it is, so its steps have to match what Apply shows.
 */
#include "platform/ui/animator.h"

#include <pugixml.hpp>

#include "platform/assets.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace pf {
namespace {

// Marks a channel that a key does not set. NaN never equals itself, so test for it with
// std::isnan.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// The keys of one channel on either side of t (either may be missing).
struct Segment {
    const AnimKey* before = nullptr;
    const AnimKey* after = nullptr;
};

// Keys must be in ascending time. Those that leave this channel unset are skipped, so each channel
// interpolates between its own keys. A key exactly at t is found on both sides.
Segment Around(const std::vector<AnimKey>& keys, float t, float AnimKey::*channel) {
    Segment s;
    for (auto& k : keys) {
        if (std::isnan(k.*channel)) continue;
        if (k.t <= t) s.before = &k;
        if (k.t >= t && !s.after) s.after = &k;
    }
    return s;
}

// Holds the first key's value before it and the last key's value after it, with a straight line in
// between: alpha 0 at 1 s and 1 at 3 s gives 0.25 at 1.5 s. When two keys share a time, the later
// one in the list wins at that instant, which makes a jump. NaN means no key sets the channel.
float Channel(const std::vector<AnimKey>& keys, float t, float AnimKey::*channel) {
    const auto [before, after] = Around(keys, t, channel);
    if (!before && !after) return kNone;
    if (!before) return after->*channel;
    if (!after || after == before || after->t <= before->t) return before->*channel;
    float f = (t - before->t) / (after->t - before->t);
    return before->*channel + (after->*channel - before->*channel) * f;
}

// Returns null both for an absent file and for malformed XML, but reports only the latter; GetAnim
// goes on to the other sources in either case.
std::unique_ptr<AnimController> ReadController(const std::string& name) {
    auto text = assets::ReadText("anim/" + name + ".xml");
    if (!text) return nullptr;
    pugi::xml_document doc;
    if (!doc.load_string(text->c_str())) {
        Fault("anim/" + name + ".xml: malformed XML");
        return nullptr;
    }
    auto c = std::make_unique<AnimController>(name);
    auto root = doc.document_element();
    c->defaultState = root.attribute("default").value();
    for (auto s : root.children("state")) {
        AnimState state;
        state.name = s.attribute("name").value();
        state.loop = s.attribute("loop").as_bool(true);
        state.next = s.attribute("next").value();
        state.fps = s.attribute("fps").as_float(8);
        // Names that give no sprite are dropped, so the later frames move up and the length worked
        // out below gets shorter.
        for (auto& f : SplitList(s.attribute("frames").value()))
            if (auto* sprite = Resources::GetSprite(f)) state.frames.push_back(sprite);
        for (auto k : s.children("key")) {
            AnimKey key{k.attribute("t").as_float(), kNone, kNone, kNone, kNone, kNone, kNone, kNone};
            auto read = [&](const char* attr, float& into) {
                if (auto a = k.attribute(attr)) into = a.as_float();
            };
            read("alpha", key.alpha);
            read("sx", key.scaleX);
            read("sy", key.scaleY);
            // Read after sx and sy, so a scale attribute overrides both.
            if (auto a = k.attribute("scale")) key.scaleX = key.scaleY = a.as_float();
            read("x", key.x);
            read("y", key.y);
            read("rot", key.rot);
            read("fill", key.fill);
            state.keys.push_back(key);
        }
        // Without a length attribute the state lasts as long as the longer of its two tracks: four
        // frames at 8 fps take 0.5 s, but a last key at 0.75 s makes it 0.75. The last key is
        // taken to be the latest.
        float keyed = state.keys.empty() ? 0 : state.keys.back().t;
        float framed = state.frames.empty() ? 0 : state.frames.size() / std::max(state.fps, 0.01f);
        state.length = s.attribute("length").as_float(std::max(keyed, framed));
        c->states.push_back(std::move(state));
    }
    return c;
}

// How long until a channel's value next crosses the middle between two steps of `step` (where a rounded
// value, or a pixel, changes), or its segment ends; forever when no key lies ahead.
float ChannelQuiet(const std::vector<AnimKey>& keys, float t, float AnimKey::*channel, float step) {
    // The key after t is the next with a greater time: one at t itself starts the segment.
    const AnimKey* before = nullptr;
    const AnimKey* after = nullptr;
    for (auto& k : keys) {
        if (std::isnan(k.*channel)) continue;
        if (k.t <= t) before = &k;
        if (k.t > t && !after) after = &k;
    }
    if (!after) return Component::kForever;
    const float toEnd = after->t - t;
    // A flat segment shows no change before its end, but the next one may start moving there.
    if (!before || after->t <= before->t || after->*channel == before->*channel) return toEnd;
    const float slope = (after->*channel - before->*channel) / (after->t - before->t);
    const float v = before->*channel + slope * (t - before->t);
    // Rising from 0 to 10 in 2 s with step 1, at t = 0: slope is 5, x is -0.5, next is 0, and the
    // middle at 0.5 is reached after 0.1 s. Adding or subtracting 1 moves a value already on a
    // middle to the following one instead of returning 0.
    const float x = v / step - 0.5f;
    const float next = slope > 0 ? std::floor(x) + 1 : std::ceil(x) - 1;
    const float dt = ((next + 0.5f) * step - v) / slope;
    return std::min(toEnd, std::max(dt, 0.0f));
}

// The smallest change of each channel that shows: an alpha step, about a pixel of movement or of size, a
// tenth of a degree, a pixel of a bar's fill.
constexpr float kPlaceStep = 1, kScaleStep = 0.002f, kTurnStep = 0.1f, kFillStep = 0.002f;
// A fade asks to be shown again no sooner than this: at 20 steps a second a fade already reads as smooth, and
// a quick one (a caption's 0.8 s) would otherwise ask for a repaint at every alpha step, 40 a second. A frame
// drawn sooner for anything else shows the fade's latest step all the same.
constexpr float kFadeStepSeconds = 1.0f / 20;

}  // namespace

const AnimState* AnimController::State(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// An absent or unknown default name falls back to the first state; null means the controller has
// no states.
const AnimState* AnimController::Default() const {
    if (auto* s = State(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

static std::vector<AnimSource>& AnimSources() {
    static std::vector<AnimSource> sources;
    return sources;
}

void Resources::AddAnimSource(AnimSource source) { AnimSources().push_back(std::move(source)); }

// The file is tried first, then the sources in the order they were added. Failures are not cached,
// so a missing name is looked up and reported again on each call. Cached controllers are not
// evicted, so callers can keep the pointer.
const AnimController* Resources::GetAnim(const std::string& name) {
    static std::map<std::string, std::unique_ptr<AnimController>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    auto made = ReadController(name);
    for (auto& source : AnimSources()) {
        if (made) break;
        made = source(name);
    }
    if (!made) {
        Fault("missing animation \"" + name + "\"");
        return nullptr;
    }
    return (cache[name] = std::move(made)).get();
}

void Animator::SetController(const AnimController* c) {
    controller_ = c;
    state_.clear();
    if (c) Begin(c->Default());
}

// Applies at once, so the state's first look shows without waiting for an Update.
void Animator::Begin(const AnimState* s) {
    state_ = s ? s->name : std::string();
    t_ = 0;
    Apply();
}

// Asking for the current state does nothing, even if it has finished; it does not restart. An
// unknown name is reported and the current state carries on.
void Animator::Play(const std::string& state) {
    if (state == state_) return;
    const AnimState* s = controller_ ? controller_->State(state) : nullptr;
    if (!s) {
        Fault("animation " + (controller_ ? controller_->name() : std::string("(none)")) +
              " has no state \"" + state + "\"");
        return;
    }
    Begin(s);
}

float Animator::normalizedTime() const {
    const AnimState* s = controller_ ? controller_->State(state_) : nullptr;
    return s && s->length > 0 ? t_ / s->length : 0;
}

void Animator::Enable() {
    // Taken only once: after that the object holds animated values, and since x, y and rot are
    // added to the base, a second capture would pile offset upon offset.
    if (!based_) {
        basePos_ = object().anchoredPosition();
        baseScale_ = object().scale();
        baseRot_ = object().rotation();
        based_ = true;
    }
    // Shown again: the state starts over.
    const AnimState* s = controller_ ? controller_->State(state_) : nullptr;
    Begin(s ? s : (controller_ ? controller_->Default() : nullptr));
}

void Animator::Update() {
    const AnimState* s = controller_ ? controller_->State(state_) : nullptr;
    if (!s || speed == 0) return;
    t_ += Time::deltaTime() * speed;
    if (s->length > 0 && t_ >= s->length) {
        if (s->loop) {
            // Keeps the overshoot so that loops stay in time: 0.52 s in a 0.5 s state continues at
            // 0.02.
            t_ = std::fmod(t_, s->length);
        } else if (!s->next.empty() && controller_->State(s->next)) {
            // Begin has already applied the new state from time 0, so the rest of this update is
            // skipped.
            Begin(controller_->State(s->next));
            return;
        } else {
            // Held at the end, where Apply shows the last frame and QuietFor reports that nothing
            // more will change.
            t_ = s->length;
        }
    }
    Apply();
}

float Animator::QuietFor() const {
    const AnimState* s = controller_ ? controller_->State(state_) : nullptr;
    if (!s || speed <= 0) return kForever;
    float quiet = kForever;  // in the state's own time
    if (s->length > 0) {
        if (t_ < s->length)
            quiet = s->length - t_;
        else if (s->loop)
            quiet = 0;
        else
            return kForever;  // a finished state stands still
    }
    // Time to the next frame boundary: at 8 fps and t_ = 0.3, frame 2 is showing and frame 3
    // starts at 0.375, so 0.075 is left.
    if (!s->frames.empty() && s->fps > 0)
        quiet = std::min(quiet, (std::floor(t_ * s->fps) + 1) / s->fps - t_);
    const std::pair<float AnimKey::*, float> channels[] = {
        {&AnimKey::alpha, 1 / kAlphaSteps}, {&AnimKey::scaleX, kScaleStep}, {&AnimKey::scaleY, kScaleStep},
        {&AnimKey::x, kPlaceStep},          {&AnimKey::y, kPlaceStep},      {&AnimKey::rot, kTurnStep},
        {&AnimKey::fill, kFillStep}};
    if (!s->keys.empty())
        for (auto [channel, step] : channels) {
            float next = ChannelQuiet(s->keys, t_, channel, step);
            // quiet is in the state's time and is divided by speed on return, so the floor is
            // multiplied by speed here to stay 1/20 s for the caller.
            if (channel == &AnimKey::alpha) next = std::max(next, kFadeStepSeconds * speed);
            quiet = std::min(quiet, next);
        }
    return quiet / speed;
}

void Animator::Apply() {
    const AnimState* s = controller_ ? controller_->State(state_) : nullptr;
    if (!s || !owner()) return;
    Object& o = object();
    if (!s->frames.empty()) {
        size_t i = static_cast<size_t>(t_ * s->fps) % s->frames.size();
        // At the end the modulo would wrap to the first frame: four frames at 8 fps give index 4 %
        // 4 = 0 at 0.5 s. A finished state has to rest on its last frame.
        if (!s->loop && t_ >= s->length) i = s->frames.size() - 1;
        if (auto* img = o.Get<Image>()) img->SetSprite(s->frames[i]);
    }
    if (s->keys.empty()) return;
    float alpha = Channel(s->keys, t_, &AnimKey::alpha);
    if (!std::isnan(alpha)) {
        // Rounded to the same steps that QuietFor predicts, so alpha does not change between the
        // moments it announces.
        alpha = std::round(alpha * kAlphaSteps) / kAlphaSteps;
        if (auto* img = o.Get<Image>()) img->SetAlpha(alpha);
        if (auto* label = o.Get<Label>()) label->SetAlpha(alpha);
    }
    // Scale keys replace the base scale, while position and rotation keys below are offsets from
    // the base. An axis without keys stays at its base value.
    float sx = Channel(s->keys, t_, &AnimKey::scaleX), sy = Channel(s->keys, t_, &AnimKey::scaleY);
    if (!std::isnan(sx) || !std::isnan(sy))
        o.SetScale({std::isnan(sx) ? baseScale_.x : sx, std::isnan(sy) ? baseScale_.y : sy});
    float x = Channel(s->keys, t_, &AnimKey::x), y = Channel(s->keys, t_, &AnimKey::y);
    if (!std::isnan(x) || !std::isnan(y))
        o.SetAnchoredPosition({basePos_.x + (std::isnan(x) ? 0 : x), basePos_.y + (std::isnan(y) ? 0 : y)});
    float rot = Channel(s->keys, t_, &AnimKey::rot);
    if (!std::isnan(rot)) o.SetRotation(baseRot_ + rot);
    float fill = Channel(s->keys, t_, &AnimKey::fill);
    if (!std::isnan(fill))
        if (auto* img = o.Get<Image>()) img->SetFillAmount(fill);
}

namespace {
const Register<Animator> reg("Animator", [](Binder<Animator>& b) {
    // Stores the controller without starting a state; Enable does that, after it has recorded the
    // base pose.
    b.Setter("controller", [](Animator& a, const FieldText& t, FieldContext& ctx) {
        const AnimController* c = nullptr;
        ParseField(c, t, ctx);
        a.controller_ = c;
    });
    b.Field("speed", &Animator::speed);
    b.Handler("Play", &Animator::Play);
});
}  // namespace

}  // namespace pf
