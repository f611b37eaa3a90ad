// The picture library: families, palettes, placement, faults with their places, and drawing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/library.h"
#include "platform/picture/raster.h"

namespace pf::picture {
namespace {

// A square part in slot colours with an ink outline, and a two-view part.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-b="#123456">
  <rect x="0" y="0" width="100" height="100" fill="#ff00ff" stroke="#4a3428" stroke-width="5"/>
  <rect x="10" y="10" width="20" height="20" fill="#800080" opacity="0.5"/>
  <rect x="60" y="60" width="20" height="20" fill="#ff80ff" stroke="#00ffff"/>
</svg>)";
// The rectangle has neither a fill nor a stroke width of its own, so both must come from the root
// element when the part is placed in a picture.
constexpr const char* kInherits =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" fill="#ff00ff" stroke-width="4">
  <rect width="10" height="10"/>
</svg>)";
// The second group starts out hidden, so choosing it must also lift the hiding. The two colours
// differ so that the output tells which view was drawn.
constexpr const char* kViews = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 50">
  <g id="front"><circle cx="25" cy="25" r="20" fill="#111111"/></g>
  <g id="back" display="none"><circle cx="25" cy="25" r="20" fill="#222222"/></g>
</svg>)";

// A library of given files only, whose faults are kept.
struct Fixture {
    Library library{{}};
    std::vector<std::string> faults;

    explicit Fixture(const std::string& pictures) {
        // The sink is set before any file is added, because some faults, such as a name declared
        // twice, are told while a file is being added. It holds this Fixture's address, so the
        // Fixture must not be moved.
        library.SetFaultSink([this](std::string message) { faults.push_back(std::move(message)); });
        library.AddFile("parts/square.svg", kSquare);
        library.AddFile("parts/views.svg", kViews);
        library.AddFile("parts/inherits.svg", kInherits);
        library.AddFile("pictures/test.xml", "<pictures>\n" + pictures + "\n</pictures>\n");
    }
    std::string Svg(const std::string& name, const Options& options = {}) {
        // A picture that cannot be composed gives this marker, so a search for a colour simply
        // fails. A check that something is absent would pass on it, so pair such a check with one
        // for something present.
        return library.Svg(name, options).value_or("<none>");
    }
};

std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    // Moves on by one character after each hit, so overlapping matches count separately: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

TEST(PictureFamily, RepeatsExpandRowByRowIntoNamesSizesAndParts) {
    Fixture f(R"(<repeat cols="sex width">
  <rows>
    man 300
    woman "280"
  </rows>
  <repeat cols="id colour" rows="01 #010101; 02 #020202">
    <picture name="people/{sex}/hair_{id}" size="{width} 500">
      <part src="square" a="{colour}"/>
    </picture>
  </repeat>
</repeat>
<picture name="people/other" size="10 10"><part src="square" a="#000000"/></picture>)");
    // The outer repeat changes slowest: both hairs for man come before those for woman, 2 rows
    // times 2 rows giving 4 names. Names stay in the order of declaration, not sorted.
    EXPECT_EQ(f.library.Family("people/"),
              (std::vector<std::string>{"people/man/hair_01", "people/man/hair_02", "people/woman/hair_01",
                                        "people/woman/hair_02", "people/other"}));
    EXPECT_EQ(f.library.Family("people/woman/").size(), 2u);
    // The quoted "280" in the row must arrive as the plain number, without its quotes.
    EXPECT_EQ(f.library.Find("people/woman/hair_02")->width, 280.f);
    EXPECT_NE(f.Svg("people/woman/hair_02").find("#020202"), std::string::npos);
    // The name with its placeholders is only a pattern and must not be kept as a picture itself.
    EXPECT_FALSE(f.library.Has("people/{sex}/hair_{id}"));
    // The message after the check is built only when it fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(f.faults.empty()) << f.faults.front();
}

// Names, sizes and palettes are known at once; a picture's parts are read when it is first needed.
TEST(PictureFiles, APictureIsReadToItsPartsWhenFirstNeeded) {
    Fixture f(R"(<palette name="sea" a="#204060"/>
<picture name="a/one" size="10 10"><include pic="b/two"/></picture>
<picture name="a/alone" size="10 10"><part src="square" a="#010101"/></picture>)");
    f.library.AddFile("pictures/z.xml", R"(<pictures>
<picture name="b/two" size="20 30"><part src="square" palette="sea"/></picture>
<picture name="b/broken" size="10 10"><part src="square" a="#000000" sacle="2"/></picture>
<picture name="a/one" size="5 5"/>
</pictures>)");
    EXPECT_EQ(f.library.Family(""), (std::vector<std::string>{"a/one", "a/alone", "b/two", "b/broken"}));
    // An assertion that ends the test, since the next line reads the first entry. The same goes
    // for the other counts checked before indexing.
    ASSERT_EQ(f.faults.size(), 1u) << "only the second a/one is told before any file is read";
    EXPECT_NE(f.faults[0].find("pictures/z.xml:4: picture 'a/one' is declared twice"), std::string::npos)
        << f.faults[0];
    EXPECT_NE(f.Svg("a/alone").find("#010101"), std::string::npos);
    EXPECT_EQ(f.faults.size(), 1u) << "b/broken, with its misspelt attribute, is not read for a/alone";
    EXPECT_EQ(f.library.Find("b/two")->height, 30.f);
    EXPECT_NE(f.Svg("a/one").find("#204060"), std::string::npos) << "an include reads its own file";
    EXPECT_EQ(f.library.Find("a/one")->width, 10.f) << "the first declaration keeps the name";
    EXPECT_EQ(f.faults.size(), 1u) << "nor for b/two, from the same file";
    // Called only for its effect: composing the picture makes the library read its parts and come
    // upon the misspelt attribute.
    f.Svg("b/broken");
    ASSERT_EQ(f.faults.size(), 2u) << "reading b/broken tells what is wrong in it";
    EXPECT_NE(f.faults[1].find("pictures/z.xml:3: unknown attribute 'sacle'"), std::string::npos)
        << f.faults[1];
}

TEST(PicturePalette, SlotsAndShadesComeFromAttributesPaletteThenPartDefaults) {
    Fixture f(R"(<palette name="sea" a="#204060" b="#ffffff"/>
<picture name="own" size="100 100"><part src="square" a="#ff0000"/></picture>
<picture name="named" size="100 100"><part src="square" palette="sea"/></picture>
<picture name="mixed" size="100 100"><part src="square" palette="sea" a="#000000" b="#00ff00"/></picture>
<picture name="unset" size="100 100"><part src="square"/></picture>)");
    const std::string own = f.Svg("own");
    EXPECT_NE(own.find("fill=\"#ff0000\""), std::string::npos);
    // Worked from slot a, #ff0000, and the ink #4a3428: red goes 30% of the way from 255 to 74,
    // giving 201 or c9; green from 0 to 52 gives 16 or 10; blue from 0 to 40 gives 12 or 0c.
    EXPECT_NE(own.find("fill=\"#c9100c\""), std::string::npos) << "dark shade: 30% toward the ink";
    EXPECT_NE(own.find("fill=\"#ff7d78\""), std::string::npos) << "light shade: halfway to paper";
    EXPECT_NE(own.find("stroke=\"#123456\""), std::string::npos) << "slot b from the part's data-b";
    EXPECT_NE(own.find("stroke=\"#4a3428\""), std::string::npos) << "ordinary colours stay";
    EXPECT_EQ(Count(own, "#ff00ff") + Count(own, "#800080") + Count(own, "#ff80ff"), 0u);
    EXPECT_NE(f.Svg("named").find("#204060"), std::string::npos);
    // The palette's b wins over the part's own data-b of #123456. In the next picture the
    // attributes win over the palette in turn, which completes the order of precedence.
    EXPECT_NE(f.Svg("named").find("stroke=\"#ffffff\""), std::string::npos);
    EXPECT_NE(f.Svg("mixed").find("fill=\"#000000\""), std::string::npos);
    EXPECT_NE(f.Svg("mixed").find("stroke=\"#00ff00\""), std::string::npos);
    // Must come before the unset picture is composed: its fault is raised only then, so the list
    // is still empty although the picture is already declared.
    EXPECT_TRUE(f.faults.empty());
    EXPECT_NE(f.Svg("unset").find("#ff00ff"), std::string::npos) << "an unset slot shows, loudly";
    ASSERT_EQ(f.faults.size(), 1u);
    EXPECT_NE(f.faults[0].find("pictures/test.xml:6"), std::string::npos) << f.faults[0];
    EXPECT_NE(f.faults[0].find("slot a"), std::string::npos) << f.faults[0];
}

TEST(PicturePlacement, InkKeepsItsWeightAndOpacityMultipliesOut) {
    Fixture f(
        R"(<picture name="big" size="200 200"><part src="square" a="#000000" w="200" opacity="0.5"/></picture>
<picture name="free" size="200 200"><part src="square" a="#000000" scale="2" lines="scale"/></picture>
<picture name="nest" size="400 400"><include pic="big" scale="2"/></picture>
<picture name="view" size="50 50"><part src="views#back" flip="x" turn="90"/></picture>
<picture name="root" size="20 20"><part src="inherits" w="20" a="#010203"/></picture>)");
    const std::string big = f.Svg("big");
    EXPECT_NE(big.find("stroke-width=\"2.5\""), std::string::npos) << "5 units at twice the size";
    // The part is 100 wide and asked for at 200, so it is scaled by 2 and its outline written as
    // 2.5, which is drawn as 5 again.
    EXPECT_NE(big.find("scale(2 2)"), std::string::npos);
    EXPECT_NE(big.find("opacity=\"0.25\""), std::string::npos) << "0.5 inside a part at 0.5";
    // With lines set to scale the width is written unchanged, so at twice the size the outline is
    // drawn 10 wide.
    EXPECT_NE(f.Svg("free").find("stroke-width=\"5\""), std::string::npos);
    // The include doubles a picture that already doubles its part, 4 times in all, so 5 / 4 =
    // 1.25. The correction must use the whole chain of scales, not just the innermost.
    EXPECT_NE(f.Svg("nest").find("stroke-width=\"1.25\""), std::string::npos);
    const std::string view = f.Svg("view");
    EXPECT_NE(view.find("#222222"), std::string::npos);
    EXPECT_EQ(view.find("#111111"), std::string::npos);
    EXPECT_EQ(view.find("display"), std::string::npos) << "the chosen group is shown";
    // Transforms apply from right to left, so the part is mirrored first and turned afterwards.
    // The other order would give a different picture.
    EXPECT_NE(view.find("rotate(90) scale(-1 1)"), std::string::npos);
    const std::string root = f.Svg("root");
    // The root's width of 4 is halved because the part goes from 10 to 20 units, and its fill is a
    // slot colour that gets replaced like one on a shape.
    EXPECT_NE(root.find("fill=\"#010203\" stroke-width=\"2\""), std::string::npos)
        << "what the <svg> sets for all";
    // The part's root element must not be copied in whole: only what its shapes inherit is carried
    // over.
    EXPECT_EQ(root.find("viewBox=\"0 0 10 10\""), std::string::npos);
    EXPECT_TRUE(f.faults.empty());
}

TEST(PictureArgs, IncludesAndCallersOverrideDefaults) {
    Fixture f(R"(<picture name="tile" size="100 100" args="tint=#010101 view=front">
  <part src="square" a="{tint}"/><part src="views#{view}"/>
</picture>
<picture name="pair" size="200 100">
  <include pic="tile"/><include pic="tile" x="100" tint="#020202" view="back"/>
</picture>)");
    const std::string pair = f.Svg("pair");
    // The tile is included twice but its default tint may show only once, since the second include
    // gives its own. A value passed to one include must not leak into the other.
    EXPECT_EQ(Count(pair, "#010101"), 1u);
    EXPECT_EQ(Count(pair, "#020202"), 1u);
    EXPECT_EQ(Count(pair, "#222222"), 1u);
    EXPECT_NE(f.Svg("tile", {{{"tint", "#030303"}}}).find("#030303"), std::string::npos);
    EXPECT_TRUE(f.faults.empty());
    // A misspelt arg is reported by name, not ignored. Otherwise the caller would see the default
    // tint and have no hint why.
    f.Svg("tile", {{{"tnit", "#030303"}}});
    ASSERT_EQ(f.faults.size(), 1u);
    EXPECT_NE(f.faults[0].find("no arg 'tnit'"), std::string::npos);
}

struct BadArt {
    // Goes into the Fixture as it stands, so the line below is one more than the line within this
    // text.
    const char* pictures;
    int line;
    const char* says;
};

TEST(PictureFaults, NameFileAndLine) {
    const BadArt cases[] = {
        {"<picture name=\"p\" size=\"10 10\">\n<part src=\"nowhere\"/></picture>", 3,
         "unknown part 'parts/nowhere.svg'"},
        {"<picture name=\"p\" size=\"10 10\">\n\n<part src=\"square\" a=\"#000\" scale=\"1.x\"/></picture>",
         4, "bad number '1.x' for scale"},
        {"<picture name=\"p\" size=\"10 10\"><part src=\"square\" a=\"#000\" x=\"12px\"/></picture>", 2,
         "bad number '12px' for x"},
        {"<picture name=\"p\" size=\"ten 10\"/>", 2, "bad size"},
        {"<picture name=\"p\" size=\"10 10\"><include pic=\"q\"/></picture>", 2, "unknown picture 'q'"},
        {"<picture name=\"p\" size=\"10 10\"><part src=\"views#side\"/></picture>", 2, "has no group 'side'"},
        {"<picture name=\"p\" size=\"10 10\"><part src=\"square\" a=\"#000\" sacle=\"2\"/></picture>", 2,
         "unknown attribute 'sacle'"},
        {"<repeat cols=\"a b\">\n<rows>\n1 2\n3\n</rows><picture name=\"p{a}\" size=\"1 1\"/></repeat>", 5,
         "1 values for 2 cols"},
        {"<picture name=\"p\" size=\"10 10\"><part src=\"square\" a=\"{nope}\"/></picture>", 2,
         "unknown value {nope}"},
        {"<picture name=\"p\" size=\"10 10\"><include pic=\"p\"/></picture>", 2, "too deeply"},
        {"<picture name=\"p\" size=\"10 10\">\n<part x=\"1\"/><include/></picture>", 3, "needs src"},
        {"<picture name=\"p\" size=\"10 10\">\n<part x=\"1\"/><include/></picture>", 3, "needs pic"},
        {"<picture name=\"p\" size=\"10 10\"/>\n<picture name=\"p\" size=\"10 10\"/>", 3, "declared twice"},
    };
    for (const BadArt& bad : cases) {
        // A new library for each case, so neither the name p nor a fault carries over from the one
        // before.
        Fixture f(bad.pictures);
        // Forces the parts to be read, since many of these faults do not show at declaration. In
        // some cases p does not exist at all, and the result is of no interest either way.
        f.Svg("p");
        const std::string place = "pictures/test.xml:" + std::to_string(bad.line) + ":";
        bool found = false;
        // Looks through all the faults, because one text may raise several: the part without src
        // and the include without pic stand in the same picture. Place and wording must be in the
        // same message.
        for (const std::string& fault : f.faults)
            found = found ||
                    (fault.find(place) != std::string::npos && fault.find(bad.says) != std::string::npos);
        EXPECT_TRUE(found) << bad.pictures << "\nwanted " << place << " " << bad.says << "\ngot "
                           << (f.faults.empty() ? "nothing" : f.faults.front());
    }
}

TEST(PictureFaults, PartFilesWithWhatTheReaderCannotDrawAreNamed) {
    Fixture f("<picture name=\"p\" size=\"10 10\"><part src=\"worded\"/></picture>");
    f.library.AddFile("parts/worded.svg", "<svg viewBox=\"0 0 10 10\">\n<text>hi</text>\n</svg>");
    f.Svg("p");
    ASSERT_FALSE(f.faults.empty());
    EXPECT_NE(f.faults[0].find("parts/worded.svg:2: <text>"), std::string::npos) << f.faults[0];
}

// Takes 4 bytes a pixel and a position inside the surface, neither of which is checked. Rows are
// found through the pitch, which counts bytes and may be more than the width times 4.
Uint32 PixelAt(SDL_Surface* surface, int x, int y) {
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                      static_cast<std::ptrdiff_t>(y) * surface->pitch +
                                      static_cast<std::ptrdiff_t>(x) * 4);
}

SDL_Color ColourAt(SDL_Surface* surface, int x, int y) {
    SDL_Color c;
    // The surface's own format splits the pixel, so callers need not know the order of the
    // channels in memory.
    SDL_GetRGBA(PixelAt(surface, x, y), surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(PictureRaster, DrawsAtExactlyTheAskedSize) {
    Fixture f(R"(<picture name="box" size="100 100" slice="20"><part src="square" a="#ff0000"/></picture>)");
    for (auto [w, h] : {std::pair{123, 45}, std::pair{30, 200}, std::pair{100, 100}}) {
        SDL_Surface* surface = f.library.Rasterise("box", w, h);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->w, w);
        EXPECT_EQ(surface->h, h);
        // Halfway across and 40% down is plain slot colour, clear of the dark square at 10 to 30
        // and the light one at 60 to 80, so it must be solid red at whatever size.
        SDL_Color middle = ColourAt(surface, w / 2, h * 4 / 10);
        EXPECT_EQ(middle.a, 255);
        EXPECT_GT(middle.r, 200);
        EXPECT_LT(middle.g, 60);
        SDL_FreeSurface(surface);
    }
    EXPECT_EQ(f.library.Rasterise("box", 0, 10), nullptr);
    EXPECT_EQ(f.library.Rasterise("none", 10, 10), nullptr);
    // A width of 0 and an unknown name each give null and one fault, while the three good sizes
    // before them added none.
    EXPECT_EQ(f.faults.size(), 2u);
}

// Curves, strokes and a see-through layer across the whole picture, under a root as the composer writes it,
// with a viewBox that does not start at the origin and is stretched unevenly.
constexpr const char* kLarge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="333" height="401" )"
                               R"(viewBox="10 -20 200 300" preserveAspectRatio="none">
<rect x="10" y="-20" width="200" height="300" fill="#f6e3bf"/>
<circle cx="110" cy="130" r="90" fill="#ffbf0f" stroke="#4a3428" stroke-width="7"/>
<path d="M10 -20 L210 280 M210 -20 Q60 130 10 280" stroke="#5ec8e8" stroke-width="9" fill="none"/>
<ellipse cx="110" cy="130" rx="40" ry="120" fill="#ff00ff" opacity="0.4"/>
</svg>)";

// How many channels of two surfaces of one size differ, and by how much at most.
std::pair<long, int> Differences(SDL_Surface* a, SDL_Surface* b) {
    long count = 0;
    int most = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint32 p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            // Compares the four 8-bit channels one at a time: 0x10203040 against 0x10223040 counts
            // one difference of 2. Both surfaces must share one pixel format, and b must be at
            // least as large as a.
            for (int shift = 0; shift < 32; shift += 8) {
                const int d =
                    std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
                count += d != 0;
                most = std::max(most, d);
            }
        }
    return {count, most};
}

TEST(PictureRaster, ALargePictureDrawnInBandsMatchesItDrawnWhole) {
    std::string error;
    SDL_Surface* whole = DrawSvgInBands(kLarge, 333, 401, 1, &error);
    ASSERT_NE(whole, nullptr) << error;
    // 401 rows divide evenly by none of these, so the bands cannot all have the same whole height
    // and the joins fall at uneven places.
    for (int bands : {2, 3, 7}) {
        SDL_Surface* banded = DrawSvgInBands(kLarge, 333, 401, bands, &error);
        ASSERT_NE(banded, nullptr) << error;
        ASSERT_EQ(banded->w, 333);
        ASSERT_EQ(banded->h, 401);
        // A band sees its edges through other roundings, so a nearly level edge may cover a pixel a shade
        // more or less; nothing may move.
        const auto [count, most] = Differences(whole, banded);
        EXPECT_LE(most, 32) << bands << " bands";
        // The limit is 2% of all channels: 333 * 401 * 4 / 50 = 10682. A band shifted by a row
        // would change far more along the slanted strokes and the circle.
        EXPECT_LT(count, 333 * 401 * 4 / 50) << bands << " bands";
        SDL_FreeSurface(banded);
    }
    SDL_FreeSurface(whole);

    // A root that says more (the fill its shapes take) is drawn in one go, as it stands.
    const std::string filled = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="300" )"
                               R"(viewBox="0 0 10 10" preserveAspectRatio="none" fill="#ff0000">)"
                               R"(<rect width="10" height="10"/></svg>)";
    SDL_Surface* one = DrawSvgInBands(filled, 64, 300, 1, &error);
    SDL_Surface* four = DrawSvgInBands(filled, 64, 300, 4, &error);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(four, nullptr);
    // No tolerance here: asking for 4 bands must give the very same pixels as asking for 1.
    EXPECT_EQ(Differences(one, four).first, 0);
    // Row 250 of 300 lies in the last quarter. The rectangle takes its red from the root, and
    // without it would be black, which the comparison above would miss if both drawings had lost
    // it.
    EXPECT_GT(ColourAt(four, 32, 250).r, 200);
    SDL_FreeSurface(one);
    SDL_FreeSurface(four);
}

TEST(PictureRaster, SlicedStretchKeepsTheCornersAsDrawn) {
    Fixture f(R"(<picture name="box" size="100 100" slice="40"><part src="square" a="#ff0000"/></picture>)");
    SDL_Surface* native = f.library.Rasterise("box", 100, 100);
    SDL_Surface* wide = f.library.RasteriseSliced("box", 400, 100, 1.f);
    ASSERT_NE(native, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->w, 400);
    // The darker square sits in the top-left corner: it must not have moved or grown.
    for (auto [x, y] : {std::pair{5, 5}, std::pair{20, 20}, std::pair{33, 20}})
        EXPECT_EQ(PixelAt(native, x, y), PixelAt(wide, x, y)) << x << "," << y;
    // Both points are 10 pixels in from the right edge, 100 - 90 and 400 - 390. The height is
    // unchanged, so the row is the same.
    EXPECT_EQ(PixelAt(native, 90, 50), PixelAt(wide, 390, 50));
    SDL_FreeSurface(native);
    SDL_FreeSurface(wide);
}

TEST(PictureAssets, EveryPictureComposesAndDrawsWithoutFault) {
    Library& library = Library::Get();
    // Shared, so the sink outlives this test even when an assertion ends it early.
    auto faults = std::make_shared<std::vector<std::string>>();
    library.SetFaultSink([faults](std::string message) { faults->push_back(std::move(message)); });
    const std::vector<std::string> names = library.Family("");
    EXPECT_TRUE(library.Has("ui/panel")) << "the sweep must see the game's own art";
    for (const std::string& name : names) {
        auto info = library.Find(name);
        ASSERT_TRUE(info) << name;
        EXPECT_GT(info->width, 0) << name;
        // The fixed margins on opposite sides must fit into the picture together, or there would
        // be no middle left between them to stretch.
        if (info->slice) {
            EXPECT_LE(info->slice->left + info->slice->right, info->width) << name;
            EXPECT_LE(info->slice->top + info->slice->bottom, info->height) << name;
        }
        // Drawing is what brings the parts in, so a fault in a picture comes out here even if its
        // declaration was fine. One small size is enough for that.
        SDL_Surface* surface = library.Rasterise(name, 64, 64);
        ASSERT_NE(surface, nullptr) << name;
        SDL_FreeSurface(surface);
    }
    // Faults are gathered over the whole sweep and each becomes a failure of its own, so one run
    // names all the broken pictures.
    for (const std::string& fault : *faults) ADD_FAILURE() << fault;
    // The library is shared beyond this test, so the sink is taken off again when the sweep is
    // done.
    library.SetFaultSink(nullptr);
}

}  // namespace
}  // namespace pf::picture
