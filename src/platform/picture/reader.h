// Reading picture files: palettes and pictures, with every <repeat> table expanded into its rows.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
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

struct Recipe;

// A picture as declared.
struct Declared {
    std::string name;
    float width = 0, height = 0;
    std::optional<Margins> slice;
    Args defaults;
    std::vector<Step> steps;
    std::string plainFile;  // set for a plain .svg or .png picture, which has no steps
    Where where;
    std::shared_ptr<const Recipe> recipe;  // while its args and steps are still to be read
};

// Every picture of the art files by name, read in two passes: at the start a quick one over all files keeps
// only names, sizes and palettes; a file's parts and includes are read when one of its pictures is first
// needed. Declared pictures keep their places, so a reference stays good while other files are read.
class Declarations {
  public:
    // Where the text of a picture file comes from, and where faults go; set by the library.
    std::function<std::string(const std::string& file)> readText;
    Report report;
    std::map<std::string, Palette, std::less<>> palettes;

    // The quick pass: names `name` as the `ordinal`th picture of its file, unless the name is taken, which is
    // reported.
    void Index(const std::string& name, const Where& where, int ordinal, const Report& report);
    // A plain picture file, which has nothing to read later.
    void AddPlain(Declared picture, const Report& report);
    // The full pass: keeps the picture that the quick pass named (a second of one name was told then).
    void Add(Declared picture, int ordinal);

    // The picture of this name with its args and steps, reading its file and then its parts the first time;
    // null for an unknown name.
    const Declared* Find(std::string_view name);
    // Every name, in file and declaration order.
    const std::vector<std::string>& Names() const { return names_; }

  private:
    struct Entry {
        int file = 0;  // in files_
        int line = 0;
        int ordinal = 0;
        Declared* declared = nullptr;
    };
    int FileNumber(const std::string& file);
    Where Place(const Entry& entry) const { return Where{files_[entry.file], entry.line}; }
    bool Taken(const std::string& name, const Where& where, const Report& report) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> names_;
    std::vector<std::string> files_;
    std::vector<bool> read_;         // by file number
    std::deque<Declared> pictures_;  // a deque, so that adding keeps the others where they are
};

// How far a file is read: names, sizes and palettes only, or its pictures whole.
enum class Pass { Index, Full };

// Reads one picture file into `into`.
void ReadPictures(const std::string& file, std::string_view text, Declarations& into, const Report& report,
                  Pass pass);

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
