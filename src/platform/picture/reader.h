// Reading picture files: palettes and pictures, with every <repeat> table expanded into its rows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/picture/colour.h"
#include "platform/picture/library.h"

namespace pf::picture {

// A place in an art file, for faults.
struct Where {
    std::string file;
    int line = 0;
    std::string Text() const;
};

// The line of each offset of a text, for naming where in a file something is.
class LineIndex {
  public:
    explicit LineIndex(std::string_view text);
    int At(std::ptrdiff_t offset) const;  // 1-based; 0 for an unknown offset

  private:
    std::vector<std::size_t> starts_;
};

using Report = std::function<void(const Where&, const std::string&)>;
using Attributes = std::vector<std::pair<std::string, std::string>>;

// One part or included picture, its attributes still holding the picture's {args}.
struct Step {
    bool include = false;
    Attributes attributes;
    Where where;
};

// A picture as declared.
struct Declared {
    std::string name;
    float width = 0, height = 0;
    std::optional<Margins> slice;
    Args defaults;
    std::vector<Step> steps;
    std::string plainFile;  // set for a plain .svg or .png picture, which has no steps
    Where where;
};

struct Declarations {
    std::vector<Declared> pictures;
    std::map<std::string, std::size_t, std::less<>> index;  // name -> position in pictures
    std::map<std::string, Palette, std::less<>> palettes;

    const Declared* Find(std::string_view name) const;
    // Adds a picture unless its name is taken, which is reported.
    void Add(Declared picture, const Report& report);
};

// Reads one picture file into `into`.
void ReadPictures(const std::string& file, std::string_view text, Declarations& into, const Report& report);

// `text` with every {name} that `lookup` knows replaced; the first unknown name goes to `unknown`, and its
// braces stay.
using Lookup = std::function<const std::string*(std::string_view)>;
std::string Fill(std::string_view text, const Lookup& lookup, std::string* unknown);

// A number, or nothing for anything else (trailing text included).
std::optional<float> ParseNumber(std::string_view text);
// Numbers separated by spaces or commas; nothing when any is bad.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);
// Margins written as one, two or four numbers, in the order of CSS borders.
std::optional<Margins> ParseMargins(std::string_view text);

}  // namespace pf::picture
