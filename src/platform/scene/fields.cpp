/*
 * Turns the text of scene attributes into typed values, and reports text that does not fit through
 * the FieldContext along with its file and line. Numbers, colours and resources are set at once.
 * References are queued with Later and looked up when the whole file is built, so the field being
 * filled must keep its address until then. List items with a "*" go through ObjectsOf, which walks
 * the finished tree and gives one entry per object found, or an empty entry for a name that is
 * missing.
 */
#include "platform/scene/fields.h"

#include <charconv>

#include "platform/scene/object.h"
#include "platform/scene/resources.h"

namespace pf {

// Empty text gives no items, but an empty piece between bars is kept: "a||c" gives "a", "" and
// "c", so places in a list match the file.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        // For the last item bar is npos, and npos - start is still more than what is left, so
        // substr takes the rest.
        items.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return items;
}

bool ParseNumber(const std::string& text, double& out) {
    // from_chars never looks at the locale: a "," decimal separator can never creep in.
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    // from_chars takes a leading minus but refuses a plus, so the plus is stepped over here.
    if (begin < end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc()) return false;
    while (ptr < end && *ptr == ' ') ++ptr;
    // A C-style suffix is allowed, so "1.5f" reads as 1.5. Nothing may follow it, not even a
    // space.
    if (ptr < end && (*ptr == 'f' || *ptr == 'F')) ++ptr;
    return ptr == end;
}

bool ParseColor(const std::string& text, Color& out) {
    if (text.size() == 7 || text.size() == 9) {
        if (text[0] != '#') return false;
        uint32_t v = 0;
        auto [p, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
        if (ec != std::errc() || p != text.data() + text.size()) return false;
        if (text.size() == 7) {
            out = Color::Hex(v);
        } else {
            // The alpha byte comes last: for "#FF000080", v >> 8 is 0xFF0000 and the low byte 0x80
            // is 128, an alpha of about 0.502.
            out = Color::Hex(v >> 8, (v & 255) / 255.0f);
        }
        return true;
    }
    // "r,g,b[,a]" in 0..1
    float parts[4] = {1, 1, 1, 1};
    int n = 0;
    size_t start = 0;
    while (n < 4 && start <= text.size()) {
        size_t comma = text.find(',', start);
        double v;
        if (!ParseNumber(text.substr(start, comma - start), v)) return false;
        parts[n++] = static_cast<float>(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Three parts are enough; alpha then keeps the 1 it started with.
    if (n < 3) return false;
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool ArgFits(ArgKind kind, const std::string& text) {
    double v;
    switch (kind) {
        case ArgKind::None:
        case ArgKind::String:
            return true;
        case ArgKind::Bool:
            return text == "0" || text == "1" || text == "true" || text == "false";
        case ArgKind::Int:
            // "2.0" fits an Int because its value is whole, "2.5" does not. v is read only after a
            // successful parse.
            return ParseNumber(text, v) && v == std::floor(v);
        case ArgKind::Float:
            return ParseNumber(text, v);
    }
    return false;
}

void RemapRef(Ref<Object>& r, const Remap& m) {
    // A reference that leads outside the copied tree is not in the map and stays as it is.
    if (auto it = m.objects.find(r.get()); it != m.objects.end()) r.Reset(it->second);
}

void ParseField(std::string& out, const FieldText& t, FieldContext&) { out = t.text; }

void ParseField(bool& out, const FieldText& t, FieldContext& ctx) {
    if (!ArgFits(ArgKind::Bool, t.text)) return ctx.Error(t, "not a bool: \"" + t.text + "\"");
    out = t.text == "1" || t.text == "true";
}

void ParseField(Color& out, const FieldText& t, FieldContext& ctx) {
    if (!ParseColor(t.text, out)) ctx.Error(t, "not a colour: \"" + t.text + "\"");
}

void ParseField(Vec2& out, const FieldText& t, FieldContext& ctx) {
    auto comma = t.text.find(',');
    double x, y;
    if (comma == std::string::npos || !ParseNumber(t.text.substr(0, comma), x) ||
        !ParseNumber(t.text.substr(comma + 1), y))
        return ctx.Error(t, "not a point \"x,y\": \"" + t.text + "\"");
    out = {static_cast<float>(x), static_cast<float>(y)};
}

void ParseField(Ref<Object>& out, const FieldText& t, FieldContext& ctx) {
    if (t.text.empty()) return;
    // t is copied, since a list passes a temporary FieldText, while out and ctx are held by
    // reference: both must still exist when the deferred steps run.
    ctx.Later([&out, t, &ctx] {
        Object* o = ctx.FindObject(t.text);
        if (!o) return ctx.Error(t, "no object \"" + t.text + "\"");
        out.Reset(o);
    });
}

namespace {

constexpr std::string_view kEveryChild = "*";

// The objects that `rest` names below `at` (found by `path`), into `out` in order.
void Collect(Object* at, const std::string& path, std::string_view rest, const FieldText& item,
             FieldContext& ctx, std::vector<FoundObject>& out) {
    // No step is left, so `at` is the object the path names.
    if (rest.empty()) {
        out.push_back({path, at});
        return;
    }
    const auto slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    const std::string_view after =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (step == kEveryChild) {
        const size_t before = out.size();
        for (size_t i = 0; i < at->childCount(); ++i)
            if (Object* child = at->child(i); !child->destroyed())
                Collect(child, path + "/" + child->name(), after, item, ctx, out);
        if (out.size() == before) ctx.Error(item, "\"" + path + "/*\" has no children");
        return;
    }
    const std::string next = path + "/" + std::string(step);
    Object* child = at->FindChild(step);
    if (!child) {
        ctx.Error(item, "no object \"" + next + "\"");
        out.push_back({next, nullptr});  // the place stays, as a missing name of a written-out list does
        return;
    }
    Collect(child, next, after, item, ctx, out);
}

}  // namespace

std::vector<FoundObject> ObjectsOf(const FieldText& item, FieldContext& ctx) {
    const std::string& path = item.text;
    // An empty item still yields one entry, without an error, so ParseFamilies keeps a null place
    // for it.
    if (path.empty()) return {{path, nullptr}};
    const auto star = path.find("/*");
    const std::string first = star == std::string::npos ? path : path.substr(0, star);
    Object* o = ctx.FindObject(first);
    if (!o) {
        ctx.Error(item, "no object \"" + first + "\"");
        return {{first, nullptr}};
    }
    std::vector<FoundObject> out;
    Collect(o, first,
            star == std::string::npos ? std::string_view() : std::string_view(path).substr(star + 1), item,
            ctx, out);
    return out;
}

namespace {
// The pointer ends up null both for empty text and for an unknown name, but only the unknown name
// is reported.
template <class T, class F>
void Resource(const T*& out, const FieldText& t, FieldContext& ctx, F find, const char* what) {
    if (t.text.empty()) {
        out = nullptr;
        return;
    }
    out = find(t.text);
    if (!out) ctx.Error(t, std::string("no ") + what + " \"" + t.text + "\"");
}
}  // namespace

void ParseField(const Sprite*& out, const FieldText& t, FieldContext& ctx) {
    Resource(out, t, ctx, Resources::FindSprite, "picture");
}
void ParseField(Template*& out, const FieldText& t, FieldContext& ctx) {
    // Unlike Resource above, empty text leaves the pointer at what it was.
    if (t.text.empty()) return;
    out = Resources::FindTemplate(t.text);
    if (!out) ctx.Error(t, "no template \"" + t.text + "\"");
}
void ParseField(const TextAsset*& out, const FieldText& t, FieldContext& ctx) {
    Resource(out, t, ctx, Resources::FindText, "text");
}
void ParseField(const AudioClip*& out, const FieldText& t, FieldContext& ctx) {
    Resource(out, t, ctx, Resources::FindClip, "sound");
}
void ParseField(const AnimController*& out, const FieldText& t, FieldContext& ctx) {
    Resource(out, t, ctx, Resources::GetAnim, "animation");
}

}  // namespace pf
