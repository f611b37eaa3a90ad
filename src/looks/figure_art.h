// Where the figure's pictures and walks come from: sprite lists in scene data that may name whole sheets,
// and the outfit animations composed from the outfit pictures instead of one file each.
#pragma once

#include <string>
#include <vector>

namespace pf {
class Sprite;
struct FieldText;
class FieldContext;
}  // namespace pf

namespace looks {

// A scene-data sprite list: picture names separated by '|', where "sheet:NAME" stands for every picture
// of that sheet in order. An unknown name is a load error.
void ReadSpriteList(std::vector<const pf::Sprite*>& out, const pf::FieldText& text, pf::FieldContext& ctx);

// The art family that an outfit controller plays ("looks/walk/man/7"), or empty when the name is no outfit
// controller. Standing, each facing walks through the frames "{family}/{facing}_{step}".
std::string WalkFamily(const std::string& controller);

// The sex and hairstyle of a hair preview controller ("Load_hair 5"); false when the name is none. Style 33's
// name is both sexes': it reads as the wearer's sex (0 or 1), or as the man's for any other wearer. The two
// differ only in what hangs behind the body.
bool HairOfPreview(const std::string& controller, int& sex, int& style, int wearer = 0);

}  // namespace looks
