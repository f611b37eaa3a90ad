/*
 * Turns logical names into sprites, sheets, templates, texts and clips, loading each at its first
 * request and keeping it in a cache for its type until the program ends. The Get forms call the
 * matching Find form and add a fault when it comes back empty. Sprites are made by PlainSprite,
 * which tries the added sources, the picture library and then plain art files; a sheet is a list
 * of names resolved one by one through the same sprite lookup. Failures are not cached, so a
 * source added later can still supply a name that was missing before.
 */
#include "platform/scene/resources.h"

#include <pugixml.hpp>

#include "platform/assets.h"
#include "platform/faults.h"
#include "platform/picture/library.h"
#include "platform/scene/loader.h"
#include "platform/scene/object.h"

namespace pf {
namespace {

template <class T>
using Cache = std::map<std::string, std::unique_ptr<T>, std::less<>>;

std::vector<SpriteSource>& SpriteSources() {
    static std::vector<SpriteSource> sources;
    return sources;
}
std::vector<SheetSource>& SheetSources() {
    static std::vector<SheetSource> sources;
    return sources;
}

// The size a plain SVG file declares (width and height, else its view box).
Vec2 SvgSize(const std::string& svg) {
    pugi::xml_document doc;
    // Text that does not parse counts as 100 by 100, as does a root with neither a usable width
    // and height nor a four-number view box.
    if (!doc.load_buffer(svg.data(), svg.size())) return {100, 100};
    auto root = doc.document_element();
    float w = root.attribute("width").as_float(0), h = root.attribute("height").as_float(0);
    if (w <= 0 || h <= 0) {
        float x, y;
        // A view box of "0 0 64 32" gives w 64 and h 32; x and y are read only to get past them.
        if (std::sscanf(root.attribute("viewBox").value(), "%f %f %f %f", &x, &y, &w, &h) != 4)
            return {100, 100};
    }
    return {w, h};
}

Slice SvgSlice(const std::string& svg) {
    // Plain files may carry their nine-slice margins as data-slice="l,b,r,t" on the root.
    Slice s;
    auto at = svg.find("data-slice=\"");
    // 12 is the length of the searched text up to and including its opening quote. Margins that
    // sscanf does not reach keep their default of 0.
    if (at != std::string::npos) std::sscanf(svg.c_str() + at + 12, "%f,%f,%f,%f", &s.l, &s.b, &s.r, &s.t);
    return s;
}

std::unique_ptr<Sprite> PlainSprite(const std::string& name) {
    // Tested before the sources, so none of them can replace an emoji. The prefix is six
    // characters long, hence substr(6).
    if (name.rfind("emoji/", 0) == 0) {
        auto s = std::make_unique<Sprite>(name, Sprite::Kind::Emoji, Vec2{128, 128});
        s->emoji = name.substr(6);
        return s;
    }
    // Sources are asked in the order they were added, and the first to return a sprite wins over
    // the library and the plain files.
    for (auto& fn : SpriteSources())
        if (auto s = fn(name)) return s;
    // The art library: composed pictures and plain files under art/.
    auto& library = picture::Library::Get();
    if (auto info = library.Find(name)) {
        auto s = std::make_unique<Sprite>(name, Sprite::Kind::Picture, Vec2{info->width, info->height});
        if (info->slice)
            s->slice = {info->slice->left, info->slice->bottom, info->slice->right, info->slice->top};
        return s;
    }
    // When both an .svg and a .png exist under one name, the .svg is used.
    if (auto svg = assets::ReadText("art/" + name + ".svg")) {
        auto s = std::make_unique<Sprite>(name, Sprite::Kind::Svg, SvgSize(*svg));
        s->slice = SvgSlice(*svg);
        s->svg = std::move(*svg);
        return s;
    }
    if (auto png = assets::Find("art/" + name + ".png")) {
        // The file is not opened here, so the native size stays 0 by 0 and only the path is kept.
        auto s = std::make_unique<Sprite>(name, Sprite::Kind::Png, Vec2{0, 0});
        s->file = png->string();
        return s;
    }
    return nullptr;
}

// Shared by all the caches. The returned pointer stays valid as the cache grows, because the map
// holds the object through a unique_ptr and nothing here erases entries.
template <class T, class Make>
T* Lookup(Cache<T>& cache, const std::string& name, Make make) {
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    auto made = make(name);
    if (!made) return nullptr;
    return (cache[name] = std::move(made)).get();
}

Cache<Sprite>& Sprites() {
    static Cache<Sprite> c;
    return c;
}

}  // namespace

std::function<void()> Resources::onUnloadUnused;

Template::Template(std::string name, std::unique_ptr<Object> root)
    : name_(std::move(name)), root_(std::move(root)) {}
// Defined here, where Object is a complete type; the header only declares it, which is not enough
// for unique_ptr to delete one.
Template::~Template() = default;

const Sprite* Resources::FindSprite(const std::string& name) {
    // The static initialiser runs once, before the first lookup, so faults from the library are
    // already routed to Fault when it is searched.
    static const bool wired = [] {
        picture::Library::Get().SetFaultSink([](const std::string& message) { Fault(message); });
        return true;
    }();
    (void)wired;
    return Lookup(Sprites(), name, PlainSprite);
}

const Sprite* Resources::GetSprite(const std::string& name) {
    const Sprite* s = FindSprite(name);
    if (!s) Fault("missing picture \"" + name + "\"");
    return s;
}

std::vector<const Sprite*> Resources::GetSheet(const std::string& name) {
    std::vector<std::string> names;
    // The first source with a non-empty list supplies the whole sheet; lists are not merged.
    for (auto& source : SheetSources()) {
        names = source(name);
        if (!names.empty()) break;
    }
    // The art library's family under the name: declared pictures in their order, then plain files by name.
    if (names.empty()) names = picture::Library::Get().Family(name + "/");
    std::vector<const Sprite*> sheet;
    // Names without a sprite are left out, so the sheet can be shorter than the list and later
    // sprites move up.
    for (auto& n : names)
        if (auto* s = FindSprite(n)) sheet.push_back(s);
    if (sheet.empty()) Fault("missing sheet \"" + name + "\"");
    return sheet;
}

Template* Resources::FindTemplate(const std::string& name) {
    static Cache<Template> cache;
    // Callers share one Template per name, so a change made to its root shows in every copy taken
    // afterwards.
    return Lookup(cache, name, [](const std::string& n) -> std::unique_ptr<Template> {
        auto root = LoadTemplateFile(n);
        if (!root) return nullptr;
        return std::make_unique<Template>(n, std::move(root));
    });
}

Template* Resources::GetTemplate(const std::string& name) {
    Template* t = FindTemplate(name);
    if (!t) Fault("missing template \"" + name + "\"");
    return t;
}

const TextAsset* Resources::FindText(const std::string& name) {
    static Cache<TextAsset> cache;
    return Lookup(cache, name, [](const std::string& n) -> std::unique_ptr<TextAsset> {
        // The empty extension comes last and lets a caller give the full file name: "intro.txt" is
        // tried as "intro.txt.txt" first and as itself at the end.
        for (const char* ext : {".txt", ".json", ".csv", ""})
            if (auto text = assets::ReadText("text/" + n + ext))
                return std::make_unique<TextAsset>(n, std::move(*text));
        return nullptr;
    });
}

const TextAsset* Resources::GetText(const std::string& name) {
    const TextAsset* t = FindText(name);
    if (!t) Fault("missing text \"" + name + "\"");
    return t;
}

const AudioClip* Resources::FindClip(const std::string& name) {
    static Cache<AudioClip> cache;
    return Lookup(cache, name, [](const std::string& n) -> std::unique_ptr<AudioClip> {
        // Clip names are used as they stand, with no folder put in front as for art and texts.
        for (const char* ext : {".wav", ".ogg"})
            if (auto file = assets::Find(n + ext)) return std::make_unique<AudioClip>(n, file->string());
        return nullptr;
    });
}

const AudioClip* Resources::GetClip(const std::string& name) {
    const AudioClip* c = FindClip(name);
    if (!c) Fault("missing sound \"" + name + "\"");
    return c;
}

void Resources::AddSpriteSource(SpriteSource source) { SpriteSources().push_back(std::move(source)); }
void Resources::AddSheetSource(SheetSource source) { SheetSources().push_back(std::move(source)); }

void Resources::UnloadUnused() {
    if (onUnloadUnused) onUnloadUnused();
}

}  // namespace pf
