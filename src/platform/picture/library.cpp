/*
 * Answers look-ups of pictures by name and turns them into SVG text or SDL surfaces. Public
 * look-ups pass through Ready, which runs State::Load when nothing is loaded yet or a file was
 * added since. Load rebuilds the declarations and the composer from the files. From there PNG
 * pictures go to the image functions, while the others go through the composer and then DrawSvg.
 * Faults from these steps meet in State::Fault, which drops repeats.
 */
#include "platform/picture/library.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "platform/assets.h"
#include "platform/picture/compose.h"
#include "platform/picture/files.h"
#include "platform/picture/raster.h"
#include "platform/picture/reader.h"

namespace pf::picture {
namespace {

constexpr std::string_view kPictureFolder = "pictures/";
constexpr std::string_view kPartFolder = "parts/";
constexpr int kMaxPixels = 8192;  // a side; past it a request is taken for a mistake

// Files under pictures/ and parts/ are inputs to composed pictures, so logos/x.svg counts as a
// picture by itself but parts/ui/box.svg does not.
bool IsPlainPicture(const std::string& logical) {
    if (logical.starts_with(kPictureFolder) || logical.starts_with(kPartFolder)) return false;
    return logical.ends_with(".svg") || logical.ends_with(".png");
}

// Cuts at the last dot only, so ui/a.b.png becomes ui/a.b. Callers pass names that IsPlainPicture
// accepted, so there is a dot to find.
std::string WithoutExtension(const std::string& logical) { return logical.substr(0, logical.rfind('.')); }

}  // namespace

// The composer is built on references to files and declarations, so it is declared after them and
// destroyed before them. The callbacks made here capture this, so a State must stay at one address
// while they are in use; Library holds it through a unique_ptr.
struct Library::State {
    Files files;
    Declarations declarations;
    std::unique_ptr<Composer> composer;
    std::map<std::string, std::pair<int, int>, std::less<>> imageSizes;
    FaultSink sink;
    std::set<std::string> reported;
    bool loaded = false;

    explicit State(const std::vector<std::filesystem::path>& roots) : files(roots) {}

    void Fault(const Where& where, const std::string& message) {
        std::string text = where.file.empty() ? message : where.Text() + ": " + message;
        // The same fault comes back each time the picture is drawn; tell it once.
        if (!reported.insert(text).second) return;
        if (sink)
            sink(std::move(text));
        else
            std::fprintf(stderr, "picture fault: %s\n", text.c_str());
    }

    Report Reporter() {
        return [this](const Where& where, const std::string& message) { Fault(where, message); };
    }

    // Names every picture; the files are read in full as their pictures are first asked for.
    void Load() {
        // Pointers got from Picture must not be kept across a reload, since the declarations they
        // came from are replaced here.
        declarations = Declarations{};
        declarations.readText = [this](const std::string& logical) {
            return files.Read(logical).value_or("");
        };
        declarations.report = Reporter();
        imageSizes.clear();
        reported.clear();  // changed files may bring the same fault back, and it should be told again
        const Report report = Reporter();
        const std::vector<std::string> all = files.All();
        for (const std::string& logical : all)
            if (logical.starts_with(kPictureFolder) && logical.ends_with(".xml"))
                ReadPictures(logical, files.Read(logical).value_or(""), declarations, report, Pass::Index);
        // Plain files are added after the index pass over the XML files, which gives Family its
        // order of declared pictures first.
        for (const std::string& logical : all) {
            if (!IsPlainPicture(logical)) continue;
            Declared plain;
            plain.name = WithoutExtension(logical);
            plain.plainFile = logical;
            plain.where = Where{logical, 0};
            declarations.AddPlain(std::move(plain), report);
        }
        // A new composer also drops the parts the old one had loaded, so a part replaced through
        // AddFile is read again.
        composer = std::make_unique<Composer>(files, declarations, report);
        loaded = true;
    }

    const Declared* Picture(std::string_view name) { return declarations.Find(name); }

    std::optional<Info> Measure(const Declared& picture) {
        if (!picture.plainFile.ends_with(".png")) return composer->Measure(picture);
        auto known = imageSizes.find(picture.plainFile);
        // Getting a PNG's size means decoding it, so the result is kept until the next Load. A
        // failure is not kept: an unreadable file is tried again at each call, though its fault is
        // told once.
        if (known == imageSizes.end()) {
            auto size = ImageSize(files.Read(picture.plainFile).value_or(""));
            if (!size) {
                Fault(picture.where, "not a readable image");
                return std::nullopt;
            }
            known = imageSizes.emplace(picture.plainFile, *size).first;
        }
        const auto [w, h] = known->second;
        return Info{static_cast<float>(w), static_cast<float>(h), std::nullopt, picture.plainFile};
    }
};

Library& Library::Get() {
    // The static's initialiser runs once, so the asset roots are those known at the first call to
    // Get.
    static Library library([] {
        std::vector<std::filesystem::path> roots;
        for (const auto& root : pf::assets::Roots()) roots.push_back(root / "art");
        return roots;
    }());
    return library;
}

Library::Library(const std::vector<std::filesystem::path>& artRoots)
    : state_(std::make_unique<State>(artRoots)) {}

Library::~Library() = default;

Library::State& Library::Ready() {
    if (!state_->loaded) state_->Load();
    return *state_;
}

void Library::AddFile(const std::string& logical, std::string text) {
    state_->files.Add(logical, std::move(text));
    // Only marks the library stale; several files added in a row cost one reload, at the next
    // look-up.
    state_->loaded = false;
}

// Needs no reload. Faults already told are not repeated to the new sink until a Load clears the
// record.
void Library::SetFaultSink(FaultSink sink) { state_->sink = std::move(sink); }

bool Library::Has(std::string_view name) { return Ready().Picture(name) != nullptr; }

std::optional<Info> Library::Find(std::string_view name) {
    State& state = Ready();
    const Declared* picture = state.Picture(name);
    if (!picture) return std::nullopt;
    return state.Measure(*picture);
}

std::optional<std::string> Library::Svg(std::string_view name, const Options& options) {
    return Ready().composer->Compose(name, options, 0, 0);
}

SDL_Surface* Library::Rasterise(std::string_view name, int pixelW, int pixelH, const Options& options) {
    State& state = Ready();
    const Declared* picture = state.Picture(name);
    if (!picture) {
        state.Fault(Where{}, "unknown picture '" + std::string(name) + "'");
        return nullptr;
    }
    // Checked before any drawing, so a zero, negative or oversized side costs no composing; a side
    // of 8192 still passes.
    if (pixelW <= 0 || pixelH <= 0 || pixelW > kMaxPixels || pixelH > kMaxPixels) {
        state.Fault(picture->where, "no size " + std::to_string(pixelW) + "x" + std::to_string(pixelH) +
                                        " for '" + picture->name + "'");
        return nullptr;
    }
    std::string error;
    SDL_Surface* surface = nullptr;
    if (picture->plainFile.ends_with(".png")) {
        surface = DrawImage(state.files.Read(picture->plainFile).value_or(""), pixelW, pixelH, &error);
    } else if (auto svg = state.composer->Compose(name, options, static_cast<float>(pixelW),
                                                  static_cast<float>(pixelH))) {
        surface = DrawSvg(*svg, pixelW, pixelH, &error);
    }
    if (!surface) state.Fault(picture->where, "'" + picture->name + "' was not drawn: " + error);
    return surface;
}

SDL_Surface* Library::RasteriseSliced(std::string_view name, int pixelW, int pixelH, float pixelsPerUnit,
                                      const Options& options) {
    auto info = Find(name);
    // Written as a negated comparison so that NaN, as well as zero and negative scales, falls back
    // to plain stretching.
    if (!info || !info->slice || !(pixelsPerUnit > 0)) return Rasterise(name, pixelW, pixelH, options);
    // At 0.5 pixels per unit a 360 x 130 picture is drawn at 180 x 65, and a margin of 48 units
    // becomes 24 pixels below. The lower bound of 1 keeps a tiny scale from asking Rasterise for
    // an empty size.
    const int nativeW = std::max(1, static_cast<int>(std::lround(info->width * pixelsPerUnit)));
    const int nativeH = std::max(1, static_cast<int>(std::lround(info->height * pixelsPerUnit)));
    SDL_Surface* native = Rasterise(name, nativeW, nativeH, options);
    if (!native || (nativeW == pixelW && nativeH == pixelH)) return native;
    const Margins& m = *info->slice;
    const Margins pixels{m.left * pixelsPerUnit, m.top * pixelsPerUnit, m.right * pixelsPerUnit,
                         m.bottom * pixelsPerUnit};
    SDL_Surface* stretched = SliceStretch(native, pixels, pixelW, pixelH);
    // SliceStretch works on a duplicate and leaves its source to the caller, so the native surface
    // is freed here whether or not the stretch succeeded.
    SDL_FreeSurface(native);
    return stretched;
}

std::vector<std::string> Library::Family(std::string_view prefix) {
    std::vector<std::string> names;
    // Keeps the order of Names; an empty prefix matches every name.
    for (const std::string& name : Ready().declarations.Names())
        if (std::string_view(name).starts_with(prefix)) names.push_back(name);
    return names;
}

}  // namespace pf::picture
