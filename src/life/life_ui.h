// Small scene chores that the life screens share: showing, labelling, tinting, calling a handler on a named
// object and placing a copy of a template.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace pf {
class Label;
class Image;
class World;
}  // namespace pf

namespace life {

void Show(pf::Object* o, bool on);
void SetText(pf::Label* label, const std::string& text);
void SetColor(pf::Label* label, pf::Color color);
void SetInteractable(pf::Object* o, bool on);
pf::Color Rgb(int r, int g, int b);
// Runs a handler on the first component of the named object that has it; false when there is none.
bool CallOn(pf::World& world, const std::string& objectName, const std::string& handler,
            const std::string& arg = "");
// A copy of the template under `parent`, at the template's own local position and scale; null when the
// template is missing (reported by the resources).
pf::Object* Place(pf::World& world, const std::string& templateName, pf::Object* parent);
// The player's nickname as the room's talk filtered it, else from the saved player record ("" when none is
// saved).
std::string Nickname();
// The same component type found on a named object.
template <class T>
T* FindOn(pf::World& world, const std::string& objectName);

}  // namespace life

#include "platform/scene/world.h"

template <class T>
T* life::FindOn(pf::World& world, const std::string& objectName) {
    pf::Object* o = world.Find(objectName);
    return o ? o->Get<T>() : nullptr;
}
