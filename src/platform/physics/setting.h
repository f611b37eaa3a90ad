// Inside the physics module only: how the components check their settings and bind them to scene data.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "platform/faults.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace pf {

// A setting that is not a number, or is below its least value, is refused with a fault and changes nothing.
inline bool Accept(const Component& c, const char* setting, float value,
                   float least = -std::numeric_limits<float>::max()) {
    if (std::isfinite(value) && value >= least) return true;
    Fault(c.className() + " of " + (c.owner() ? c.owner()->Path() : std::string("nothing")) + ": " + setting +
          " " + std::to_string(value) + " refused");
    return false;
}
inline bool Accept(const Component& c, const char* setting, Vec2 value) {
    return Accept(c, setting, value.x) && Accept(c, setting, value.y);
}

// A scene-data attribute read through a getter and written through a setter, so that a live body follows;
// text that does not parse is reported by the loader and leaves the setting as it was.
template <class T, class V>
auto Property(V (T::*get)() const, void (T::*set)(V)) {
    return [get, set](T& c, const FieldText& text, FieldContext& ctx) {
        V value = (c.*get)();
        ParseField(value, text, ctx);
        (c.*set)(value);
    };
}

}  // namespace pf
