// How scene data fills controller fields and handler arguments: numbers, texts, lists ("a|b|c"), colours,
// references to objects and components by name or path ("grid/*" in a list: every child of grid), and
// resources by logical path.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace pf {

class Object;
class Component;
class Sprite;
class Template;
class TextAsset;
class AudioClip;
class AnimController;

enum class ArgKind { None, Int, Float, Bool, String };

// A value as written in a scene file, with where it was written.
struct FieldText {
    std::string text;
    std::string file;
    int line = 0;
    std::string Where() const { return file + ":" + std::to_string(line); }
};

// What a field needs from the loader: finding objects of the file being loaded and reporting errors.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    virtual Object* FindObject(const std::string& nameOrPath) = 0;
    // References are resolved after the whole file is built, since they may point forward.
    virtual void Later(std::function<void()> resolve) = 0;
    virtual void Error(const FieldText& where, const std::string& message) = 0;
};

std::vector<std::string> SplitList(const std::string& text);
bool ParseNumber(const std::string& text, double& out);
bool ParseColor(const std::string& text, Color& out);

template <class T>
constexpr ArgKind ArgKindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<T>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<T>)
        return ArgKind::Float;
    else
        return ArgKind::String;
}

// A handler argument from its text; the loader has checked it against the kind.
template <class T>
T ParseArg(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "1" || text == "true" || text == "True";
    } else {
        double v = 0;
        ParseNumber(text, v);
        return static_cast<T>(v);
    }
}
bool ArgFits(ArgKind kind, const std::string& text);

// Copying a tree points references that lead inside it at the copy's own objects ("bindings included").
struct Remap {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
};
void RemapRef(Ref<Object>& r, const Remap& m);
template <class T>
void RemapRef(Ref<T>& r, const Remap& m) {
    if (auto it = m.components.find(r.get()); it != m.components.end()) r.Reset(static_cast<T*>(it->second));
}
template <class T>
void RemapRef(std::vector<T>& list, const Remap& m) {
    for (auto& r : list) RemapRef(r, m);
}
template <class T>
struct IsRefField : std::false_type {};
template <class T>
struct IsRefField<Ref<T>> : std::true_type {};
template <class T>
struct IsRefField<std::vector<Ref<T>>> : std::true_type {};

// ---- field parsers

void ParseField(std::string& out, const FieldText& t, FieldContext& ctx);
void ParseField(bool& out, const FieldText& t, FieldContext& ctx);
void ParseField(Color& out, const FieldText& t, FieldContext& ctx);
void ParseField(Vec2& out, const FieldText& t, FieldContext& ctx);
void ParseField(Ref<Object>& out, const FieldText& t, FieldContext& ctx);
void ParseField(const Sprite*& out, const FieldText& t, FieldContext& ctx);
void ParseField(Template*& out, const FieldText& t, FieldContext& ctx);
void ParseField(const TextAsset*& out, const FieldText& t, FieldContext& ctx);
void ParseField(const AudioClip*& out, const FieldText& t, FieldContext& ctx);
void ParseField(const AnimController*& out, const FieldText& t, FieldContext& ctx);

template <class T>
requires std::is_arithmetic_v<T>
void ParseField(T& out, const FieldText& t, FieldContext& ctx) {
    double v = 0;
    if (!ParseNumber(t.text, v)) return ctx.Error(t, "not a number: \"" + t.text + "\"");
    out = static_cast<T>(v);
}

// A reference to a component: the named object, then its component of that type.
template <class T>
requires std::is_base_of_v<Component, T>
void ParseField(Ref<T>& out, const FieldText& t, FieldContext& ctx) {
    ctx.Later([&out, t, &ctx] {
        Object* o = ctx.FindObject(t.text);
        if (!o) return ctx.Error(t, "no object \"" + t.text + "\"");
        T* c = o->template Get<T>();
        if (!c) return ctx.Error(t, "object \"" + t.text + "\" lacks the component asked for");
        out.Reset(c);
    });
}

// An object a list item names, with the path it was found by; null (and reported) when there is none.
struct FoundObject {
    std::string path;
    Object* object = nullptr;
};
// The objects one item of a reference list names. A "*" step stands for every child of the object before
// it, in their order: "claims/*" is each child of claims, "grid/*/title" the title of each child of grid.
std::vector<FoundObject> ObjectsOf(const FieldText& item, FieldContext& ctx);

inline void PointAt(Ref<Object>& out, const FoundObject& found, const FieldText&, FieldContext&) {
    out.Reset(found.object);
}
template <class T>
requires std::is_base_of_v<Component, T>
void PointAt(Ref<T>& out, const FoundObject& found, const FieldText& t, FieldContext& ctx) {
    T* c = found.object->template Get<T>();
    if (!c) return ctx.Error(t, "object \"" + found.path + "\" lacks the component asked for");
    out.Reset(c);
}

// A reference list naming a family: how many it holds is known only once the whole file is built.
template <class T>
void ParseFamilies(std::vector<Ref<T>>& out, const FieldText& t, FieldContext& ctx) {
    out.clear();
    ctx.Later([&out, t, &ctx] {
        for (auto& item : SplitList(t.text))
            for (const FoundObject& found : ObjectsOf(FieldText{item, t.file, t.line}, ctx)) {
                out.emplace_back();
                if (found.object) PointAt(out.back(), found, t, ctx);
            }
    });
}

template <class T>
void ParseField(std::vector<T>& out, const FieldText& t, FieldContext& ctx) {
    if constexpr (IsRefField<T>::value)
        if (t.text.find('*') != std::string::npos) return ParseFamilies(out, t, ctx);
    auto items = SplitList(t.text);
    out.clear();
    out.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) ParseField(out[i], FieldText{items[i], t.file, t.line}, ctx);
}

}  // namespace pf
