// The game's pictures: SVG parts drawn once (art/parts/**.svg, in placeholder colours) and picture files
// (art/pictures/**.xml) that place parts and other pictures into named pictures. A picture is composed into
// one SVG document and rasterised at any pixel size. Plain art/**.svg and .png files are pictures too, named
// by their path without the extension.
//
// A picture file, in short (attributes of a part or include; every one but src/pic may be left out):
//
//   <pictures>
//     <palette name="amber" a="#ffbf0f" b="#fffaf0"/>
//     <picture name="ui/button_main" size="360 130" slice="48 48 48 56" args="face=#ffbf0f">
//       <part src="ui/button" palette="amber" a="{face}" x="0" y="0" w="360" h="130"/>
//       <include pic="logos/lantern" cx="180" cy="60" scale="0.3" turn="-8" flip="x" opacity="0.8"/>
//     </picture>
//     <repeat cols="id shape colour" rows="01 crop #5a3a28; 02 bob #2b2024">
//       <picture name="people/hair_{id}" size="400 560">
//         <part src="people/hair/{shape}#front" a="{colour}"/>
//       </picture>
//     </repeat>
//   </pictures>
//
// A <repeat> writes its children once for each row of its table, with each {col} replaced by the row's value;
// rows are split by ';' or by lines of a <rows> child, cells by spaces ("" is an empty cell, "a b" one cell).
// Repeats nest, and may stand inside a picture to repeat parts. Slice margins are given as in CSS borders:
// one number, "vertical horizontal", or "top right bottom left".
//
// Placement: x/y put the top-left corner (cx/cy the centre); w/h stretch the part (one of them keeps its
// proportions), scale ("s" or "sx sy") multiplies; turn rotates clockwise in degrees and flip mirrors ("x",
// "y", "xy"), both about the centre. `src="file#id"` takes one group of a part file, so one file can hold the
// front, side and back of a thing; optional="yes" skips a missing group or picture quietly.
//
// Ink keeps its weight: a part's stroke widths are in the units of the picture that places it, however far
// the part is scaled (lines="scale" lets them scale with the part instead).
//
// Colours: in a part file, #ff00ff #00ffff #ffff00 #0000ff are slots a b c d; #800080 #008080 #808000 #000080
// are their dark shades (toward the ink) and #ff80ff #80ffff #ffff80 #8080ff their light shades (toward
// paper). A part's slots come from its own a..d attributes, then its palette, then data-a..data-d on the
// part file's <svg>. A picture's args are {name} values its attributes use, overridden by an including part's
// attributes or the caller's Args.
//
// The composed document keeps to what the game's SVG reader draws: shapes, paths, strokes, opacity and group
// transforms; no <use>, <text>, clip paths or gradients (part files that have them are reported). Nested
// opacity is multiplied out, as the reader would otherwise let an inner opacity replace an outer one.
//
// At the first look-up every picture file is read quickly for its names, sizes and palettes only; a file is
// parsed again when one of its pictures is first needed, and a picture's parts are read when it is first
// drawn, so a screen holds only what it shows. Faults in art (an unknown part, a bad number, a loop of
// includes) are reported once each, with file and line, to the fault sink, when the file is read that far;
// the picture is still drawn without the faulty step. Not thread-safe: use it from the thread that draws.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace pf::picture {

// Nine-slice margins in canvas units: the borders that keep their size when a picture is stretched.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
};

// What is known of a picture without drawing it.
struct Info {
    float width = 0, height = 0;  // native size in canvas units
    std::optional<Margins> slice;
    std::string file;  // the art file that declares it, as a logical path
};

using Args = std::map<std::string, std::string, std::less<>>;

// How to compose one picture.
struct Options {
    Args args;          // values for the picture's {name} args
    float lines = 1.f;  // every stroke width multiplied by this (thicker ink for a picture drawn small)
};

using FaultSink = std::function<void(std::string)>;

// The pictures of the art folders (or of given files), composed and rasterised on request.
class Library {
  public:
    // The game's own library, over art/ of every asset root.
    static Library& Get();

    // A library over the given art folders (each holding parts/, pictures/ and plain pictures).
    explicit Library(const std::vector<std::filesystem::path>& artRoots);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Adds or replaces one art file by logical path ("parts/ui/box.svg", "pictures/ui.xml", "logos/x.svg").
    void AddFile(const std::string& logical, std::string text);
    // Where faults go; by default they are logged on standard error.
    void SetFaultSink(FaultSink sink);

    bool Has(std::string_view name);
    std::optional<Info> Find(std::string_view name);
    // The composed SVG document at native size, or nothing for an unknown picture or a PNG.
    std::optional<std::string> Svg(std::string_view name, const Options& options = {});
    // The picture drawn into a new surface of exactly pixelW x pixelH (the caller frees it), stretched to
    // fill it; nullptr for an unknown picture or a size out of range.
    SDL_Surface* Rasterise(std::string_view name, int pixelW, int pixelH, const Options& options = {});
    // The picture drawn at `pixelsPerUnit` and stretched by its nine-slice margins to pixelW x pixelH, so
    // corners and borders keep their shape; a picture without margins is stretched whole.
    SDL_Surface* RasteriseSliced(std::string_view name, int pixelW, int pixelH, float pixelsPerUnit,
                                 const Options& options = {});
    // Every picture whose name starts with `prefix`: declared ones in file and declaration order, then plain
    // files by name.
    std::vector<std::string> Family(std::string_view prefix);

  private:
    struct State;
    std::unique_ptr<State> state_;
    State& Ready();
};

}  // namespace pf::picture
