// What the home reads and changes of the life screens' state (the four needs, the time points, the calendar)
// and the calls it makes by name on controllers that other screens put into the home scene, so that the
// home keeps working whichever of them is present.
#pragma once

#include <string>

namespace pf {
class Object;
class World;
}  // namespace pf

// The four needs a piece of furniture restores.
enum class Need { Hp, Mp, Int, Happy };

namespace HomeLinks {

float NeedValue(Need need);
void SetNeed(Need need, float value);
// The need's maximum: its stored base plus the child-talent bonus to the maxima.
float NeedMax(Need need);
const char* NeedKey(Need need);  // "hp", "mp", "int", "happy"
// The change a running use will add to the need, which the floating texts show.
float& PendingChange(Need need);

// Time points left in the month; a value below 0.01 is kept as 0.
float TimePoints();
void SetTimePoints(float value);

// Runs `handler` of the first component of class `className` on `object`; false when there is none.
bool CallOn(pf::Object* object, const std::string& className, const std::string& handler,
            const std::string& argument = "");
// The same on the active scene object of that name or path.
bool CallOn(pf::World& world, const std::string& objectName, const std::string& className,
            const std::string& handler, const std::string& argument = "");

}  // namespace HomeLinks
