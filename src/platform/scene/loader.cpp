/*
 * Builds object trees from scene and template XML. Files are parsed into cached SourceFiles, and a
 * Builder walks their elements: BuildChildren makes objects and expands includes and repeats,
 * while ApplyObject gives an object its style first and its own parts after, so the element
 * overrides the style. References are queued during the walk and resolved by Finish, which has to
 * run when the tree is complete. A bad element is reported and the build goes on, so a load can
 * succeed and still leave errors. The file cache, the styles and the error list are shared by all
 * loads.
 */
#include "platform/scene/loader.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/faults.h"
#include "platform/scene/expression.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace pf {
namespace {

std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
}

// A parsed file kept for its line numbers and for includes and styles that are read many times.
struct SourceFile {
    std::string name;
    std::string text;
    pugi::xml_document doc;
    // Offset of the first character of each line, in ascending order, as the binary search in Line
    // needs.
    std::vector<size_t> lineStarts;
    bool ok = false;
    int Line(const pugi::xml_node& n) const {
        auto offset = static_cast<size_t>(n.offset_debug());
        return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                                lineStarts.begin());
    }
};

// Owns the parsed files. pugixml nodes are only handles into their document, so the nodes and
// SourceFile pointers kept in Styles or used by a build are good just as long as their entry stays
// here.
std::map<std::string, std::unique_ptr<SourceFile>>& FileCache() {
    static std::map<std::string, std::unique_ptr<SourceFile>> cache;
    return cache;
}

void Report(const std::string& where, const std::string& message) {
    std::string line = where + ": " + message;
    Errors().push_back(line);
    Fault(line);
}

// Does not return null: text that fails to parse is cached too, with ok false and its error
// reported. A second call with the same name replaces the entry and destroys the old document, so
// no node or pointer from it may be in use at that time.
SourceFile* ParseText(const std::string& name, std::string text) {
    auto file = std::make_unique<SourceFile>();
    file->name = name;
    file->text = std::move(text);
    file->lineStarts.push_back(0);
    for (size_t i = 0; i < file->text.size(); ++i)
        if (file->text[i] == '\n') file->lineStarts.push_back(i + 1);
    auto result =
        file->doc.load_buffer(file->text.data(), file->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        int line = static_cast<int>(std::upper_bound(file->lineStarts.begin(), file->lineStarts.end(),
                                                     static_cast<size_t>(result.offset)) -
                                    file->lineStarts.begin());
        Report(name + ":" + std::to_string(line), std::string("malformed XML: ") + result.description());
    } else {
        file->ok = true;
    }
    auto& slot = FileCache()[name];
    slot = std::move(file);
    return slot.get();
}

SourceFile* Open(const std::string& relative) {
    auto& cache = FileCache();
    // A malformed file is found here too, so it is not parsed or reported a second time. A file
    // that could not be read is not cached and is looked for again on the next call.
    if (auto it = cache.find(relative); it != cache.end()) return it->second.get();
    auto text = assets::ReadText(relative);
    if (!text) return nullptr;
    return ParseText(relative, std::move(*text));
}

// ---- styles: attribute sets for one component class, and object styles with components and children

struct Style {
    std::string forClass;  // empty: an object style
    pugi::xml_node node;
    SourceFile* file = nullptr;
};

std::map<std::string, Style>& Styles() {
    static std::map<std::string, Style> styles;
    static bool loaded = false;
    if (!loaded) {
        // The style files are gone through once per run; files added to the folder after that are
        // not seen.
        loaded = true;
        for (const auto& path : assets::List("styles", ".xml")) {
            SourceFile* file = Open(path);
            if (!file || !file->ok) continue;
            for (auto s : file->doc.document_element().children("style")) {
                std::string name = s.attribute("name").value();
                // When two styles share a name, the one read last replaces the other, whatever
                // class each is for.
                styles[name] = Style{s.attribute("for").value(), s, file};
            }
        }
    }
    return styles;
}

// ---- the build of one file

using Vars = std::map<std::string, std::string>;

class Builder : public FieldContext {
  public:
    // The first object built under this name, then a path "name/child/..." below one; both in build order.
    Object* FindObject(const std::string& nameOrPath) override {
        // The whole text is tried as a name first, so an object with a slash in its own name is
        // found before the text is taken for a path.
        for (Object* o : Named(nameOrPath))
            if (!o->destroyed()) return o;
        auto slash = nameOrPath.find('/');
        if (slash == std::string::npos) return nullptr;
        // For "menu/list/title" the head is "menu" and the rest "list/title". Objects named menu
        // are tried in build order until FindChild gives a result.
        const std::string rest = nameOrPath.substr(slash + 1);
        for (Object* o : Named(nameOrPath.substr(0, slash)))
            if (Object* c = o->FindChild(rest)) return c;
        return nullptr;
    }
    void Later(std::function<void()> resolve) override { later_.push_back(std::move(resolve)); }
    void Error(const FieldText& where, const std::string& message) override {
        ++errors_;
        Report(where.Where(), message);
    }
    void Error(SourceFile* file, const pugi::xml_node& n, const std::string& message) {
        ++errors_;
        Report(file->name + ":" + std::to_string(file->Line(n)), message);
    }

    // Builds the children of an element (objects, includes, repeats) into `parent` (null: roots).
    void BuildChildren(SourceFile* file, const pugi::xml_node& node, Object* parent, const Vars& vars,
                       std::vector<std::unique_ptr<Object>>* roots, std::vector<bool>* persistent);
    void ApplyObject(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars);
    // Call this once the tree is complete and before the Builder goes away: the steps look up
    // objects through it and write into fields of the components already built.
    void Finish() {
        // NOLINTNEXTLINE(modernize-loop-convert): a deferred step may defer more, which run in this pass
        for (size_t i = 0; i < later_.size(); ++i) later_[i]();
        later_.clear();
    }
    int errors() const { return errors_; }

  private:
    std::string Sub(const char* text, const Vars& vars) { return Substitute(text, vars); }
    void ApplyTransform(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars);
    void ApplyComponent(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars);
    void ApplyShorthands(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars);
    void SetField(Component& c, const ClassInfo& info, const std::string& key, const std::string& value,
                  SourceFile* file, const pugi::xml_node& node);
    DataNode ToData(SourceFile* file, const pugi::xml_node& node, const Vars& vars);
    void Repeat(SourceFile* file, const pugi::xml_node& node, Object* parent, const Vars& vars,
                std::vector<std::unique_ptr<Object>>* roots, std::vector<bool>* persistent);
    void RepeatComponents(SourceFile* file, const pugi::xml_node& node, Object* parent, const Vars& row);

    // Every built object by the name it had when built: a scene of thousands of objects resolves each
    // reference in one look-up instead of a walk over all of them.
    void Record(Object& o) { built_[o.name()].push_back(&o); }
    // An unknown name gives a shared empty list, so callers can loop without a null check. Do not
    // call Record inside such a loop, as it may grow the very list being read.
    const std::vector<Object*>& Named(const std::string& name) const {
        static const std::vector<Object*> kNone;
        auto it = built_.find(name);
        return it == built_.end() ? kNone : it->second;
    }

    // Plain pointers; the objects belong to the tree being built. An object renamed after Record
    // stays filed under its old name.
    std::unordered_map<std::string, std::vector<Object*>> built_;
    std::vector<std::function<void()>> later_;
    int errors_ = 0;
    // Number of includes open at the moment, counted through the nested BuildChildren calls.
    int includeDepth_ = 0;
};

// One number stands for both axes: "2" gives (2, 2) and "2,3" gives (2, 3). On failure out is left
// untouched.
bool ParsePair(const std::string& text, Vec2& out) {
    auto comma = text.find(',');
    double x, y;
    if (comma == std::string::npos) {
        if (!ParseNumber(text, x)) return false;
        out = {static_cast<float>(x), static_cast<float>(x)};
        return true;
    }
    if (!ParseNumber(text.substr(0, comma), x) || !ParseNumber(text.substr(comma + 1), y)) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Points are fractions with y going up: top has y 1, and bottom-left is (0, 0).
bool NamedPoint(const std::string& name, Vec2& out) {
    static const std::map<std::string, Vec2> points = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
        {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
    };
    auto it = points.find(name);
    if (it == points.end()) return false;
    out = it->second;
    return true;
}

// Tries a named point, then a named span, then four numbers in the order min x, min y, max x, max
// y, so "0,0.5,1,0.5" equals stretch-x. min and max are written only on success.
bool ParseAnchors(const std::string& text, Vec2& min, Vec2& max) {
    Vec2 p;
    if (NamedPoint(text, p)) {
        min = max = p;
        return true;
    }
    static const std::map<std::string, std::pair<Vec2, Vec2>> spans = {
        {"stretch", {{0, 0}, {1, 1}}},         {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-y", {{0.5f, 0}, {0.5f, 1}}}, {"top-stretch", {{0, 1}, {1, 1}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},  {"left-stretch", {{0, 0}, {0, 1}}},
        {"right-stretch", {{1, 0}, {1, 1}}},
    };
    if (auto it = spans.find(text); it != spans.end()) {
        min = it->second.first;
        max = it->second.second;
        return true;
    }
    double v[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', start);
        // A comma must follow each of the first three numbers and none may follow the fourth, so
        // three numbers are refused and so are five.
        if ((comma == std::string::npos) != (i == 3)) return false;
        if (!ParseNumber(text.substr(start, comma - start), v[i])) return false;
        start = comma + 1;
    }
    min = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    max = {static_cast<float>(v[2]), static_cast<float>(v[3])};
    return true;
}

// Only attributes that are present have an effect, so values from a style or template stay unless
// the element gives its own. The order matters: anchor and fill may zero the size delta before
// size= sets it, and inset replaces size and position before pos= has its turn. A value that does
// not parse is reported and leaves its property as it was.
void Builder::ApplyTransform(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars) {
    auto bad = [&](const char* what, const std::string& v) {
        Error(file, node, std::string("bad ") + what + " \"" + v + "\"");
    };
    if (auto a = node.attribute("anchor")) {
        Vec2 min, max;
        std::string v = Sub(a.value(), vars);
        if (ParseAnchors(v, min, max)) {
            o.SetAnchors(min, max);
            // A stretched axis starts as the parent's full length.
            Vec2 sd = o.sizeDelta();
            // With stretch-x the x anchors are 0 and 1, so x drops to 0, while the y anchors are
            // both 0.5 and the height is kept.
            if (min.x != max.x) sd.x = 0;
            if (min.y != max.y) sd.y = 0;
            o.SetSizeDelta(sd);
        } else {
            bad("anchor", v);
        }
    }
    // Goes further than anchor="stretch": the position is zeroed as well, so an offset set by a
    // style does not survive.
    if (node.attribute("fill").as_bool()) {
        o.SetAnchors({0, 0}, {1, 1});
        o.SetSizeDelta({0, 0});
        o.SetAnchoredPosition({0, 0});
    }
    if (auto a = node.attribute("pivot")) {
        Vec2 p;
        std::string v = Sub(a.value(), vars);
        if (NamedPoint(v, p) || ParsePair(v, p))
            o.SetPivot(p);
        else
            bad("pivot", v);
    }
    if (auto a = node.attribute("size")) {
        Vec2 s;
        std::string v = Sub(a.value(), vars);
        if (!ParsePair(v, s)) {
            bad("size", v);
        } else {
            // The pair is the size delta as it stands: the length on a fixed axis, and on a stretched axis
            // the difference to the parent's length (-20 is 20 short of the full width).
            o.SetSizeDelta(s);
        }
    }
    if (auto a = node.attribute("inset")) {
        // left, bottom, right, top distances from the parent's edges, for stretched objects.
        std::string v = Sub(a.value(), vars);
        double d[4];
        size_t start = 0;
        bool ok = true;
        // After a number with no comma behind it, start moves to the end of the text. The next
        // piece is then empty and fails to parse, so fewer than four distances are refused.
        for (int i = 0; i < 4 && ok; ++i) {
            size_t comma = v.find(',', start);
            ok = ParseNumber(v.substr(start, comma - start), d[i]);
            start = comma == std::string::npos ? v.size() : comma + 1;
        }
        if (!ok) {
            bad("inset", v);
        } else {
            o.SetAnchors({0, 0}, {1, 1});
            // "10,20,30,40" gives a size delta of (-40, -60) and a position of ((10 - 30) / 2, (20
            // - 40) / 2), which is (-10, -10).
            o.SetSizeDelta({static_cast<float>(-d[0] - d[2]), static_cast<float>(-d[1] - d[3])});
            o.SetAnchoredPosition(
                {static_cast<float>((d[0] - d[2]) / 2), static_cast<float>((d[1] - d[3]) / 2)});
        }
    }
    if (auto a = node.attribute("pos")) {
        Vec2 p;
        std::string v = Sub(a.value(), vars);
        if (ParsePair(v, p))
            o.SetAnchoredPosition(p);
        else
            bad("pos", v);
    }
    if (auto a = node.attribute("scale")) {
        Vec2 s;
        std::string v = Sub(a.value(), vars);
        if (ParsePair(v, s))
            o.SetScale(s);
        else
            bad("scale", v);
    }
    if (auto a = node.attribute("rot")) {
        double r;
        std::string v = Sub(a.value(), vars);
        if (ParseNumber(v, r))
            o.SetRotation(static_cast<float>(r));
        else
            bad("rot", v);
    }
    if (auto a = node.attribute("tag")) o.SetTag(Sub(a.value(), vars));
    // Only the exact text "false" switches the object off.
    if (auto a = node.attribute("active")) o.SetActive(Sub(a.value(), vars) != "false");
}

// The elements that make objects; all others in an object (or a repeat in one) are its components.
bool BuildsObjects(const std::string& tag) {
    // ApplyObject and RepeatComponents skip these tags and BuildChildren builds them, so a new tag
    // of this sort needs a branch there as well as a place here.
    return tag == "object" || tag == "include" || tag == "repeat" || tag == "use";
}

// A new object attribute has to be listed here as well as read, or ApplyObject reports it as
// unknown. Object styles pass through the same check with their own attributes.
const std::set<std::string>& ObjectAttributes() {
    static const std::set<std::string> names = {
        "name", "anchor", "fill",  "pivot", "size",    "inset",  "pos",        "scale",    "rot",
        "tag",  "active", "style", "text",  "onclick", "sprite", "persistent", "template", "for"};
    return names;
}

// Copies the element and everything below it into plain data with the variables already filled in,
// so the class's children handler needs neither the XML nor the row. File and line go along for
// later error messages.
DataNode Builder::ToData(SourceFile* file, const pugi::xml_node& node, const Vars& vars) {
    DataNode d;
    d.tag = node.name();
    d.file = file->name;
    d.line = file->Line(node);
    for (auto a : node.attributes()) d.attributes.emplace_back(a.name(), Sub(a.value(), vars));
    for (auto c : node.children())
        if (c.type() == pugi::node_element) d.children.push_back(ToData(file, c, vars));
    // An XML attribute name cannot start with "#", so this entry cannot clash with a real
    // attribute.
    if (auto text = node.text()) d.attributes.emplace_back("#text", Sub(text.get(), vars));
    return d;
}

void Builder::SetField(Component& c, const ClassInfo& info, const std::string& key, const std::string& value,
                       SourceFile* file, const pugi::xml_node& node) {
    // Handled before the class's field table, so "enabled" works on components of any class and is
    // never looked up as a field.
    if (key == "enabled") {
        c.SetEnabled(value != "false");
        return;
    }
    const FieldInfo* field = info.FindField(key);
    if (!field) return Error(file, node, "unknown field \"" + key + "\" of " + info.name);
    // The position passed on is that of the element holding the value. For a value from a style,
    // ApplyComponent hands in the style's file and node, so errors point there.
    field->set(c, FieldText{value, file->name, file->Line(node)}, *this);
}

// Finds or makes the component, then sets the fields of its style, then its own attributes, and
// last hands over the nested elements. Later values overwrite earlier ones, so the element wins
// over its style.
void Builder::ApplyComponent(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars) {
    std::string cls = node.name();
    const ClassInfo* info = Registry::Find(cls);
    if (!info) return Error(file, node, "unknown component or controller \"" + cls + "\"");
    Component* c = nullptr;
    // An existing component of the class is extended, the last one if there are several, which
    // lets an element refine what a style or template attached. new="true" skips the search and
    // adds another beside it.
    if (!node.attribute("new").as_bool())
        for (auto& existing : o.components())
            if (existing->classInfo() == info) c = existing.get();
    if (!c) {
        if (!info->make) return Error(file, node, cls + " cannot be made from data");
        c = o.AttachComponent(info->make(), info);
    }
    if (auto s = node.attribute("style")) {
        auto it = Styles().find(s.value());
        if (it == Styles().end() || it->second.forClass != cls) {
            Error(file, node, "no style \"" + std::string(s.value()) + "\" for " + cls);
        } else {
            // Style values are passed on as written, without substitution.
            for (auto a : it->second.node.attributes()) {
                std::string k = a.name();
                if (k != "name" && k != "for")
                    SetField(*c, *info, k, a.value(), it->second.file, it->second.node);
            }
        }
    }
    for (auto a : node.attributes()) {
        std::string k = a.name();
        if (k == "style" || k == "new") continue;
        SetField(*c, *info, k, Sub(a.value(), vars), file, node);
    }
    bool hasChildren = false;
    for (auto child : node.children())
        if (child.type() == pugi::node_element) hasChildren = true;
    if (hasChildren) {
        // The attributes have been applied by now; only the nested elements are refused.
        if (!info->children) return Error(file, node, cls + " takes no nested elements");
        info->children(*c, ToData(file, node, vars), *this);
    }
}

// Runs after components and children are in place, so text= can reach a Label made by a child
// element, and a shorthand overwrites the same field set by a component element.
void Builder::ApplyShorthands(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars) {
    auto shorthand = [&](const char* attr, const char* cls, const char* field, bool inChildren) {
        auto a = node.attribute(attr);
        if (!a) return;
        const ClassInfo* info = Registry::Find(cls);
        if (!info) return;
        // The first such component of the object, or of its children for a label inside a button.
        std::function<Component*(Object&)> find = [&](Object& at) -> Component* {
            // Depth first: the object's own components, then each child with its whole subtree
            // before the next child.
            for (auto& c : at.components())
                if (c->classInfo() == info) return c.get();
            if (!inChildren) return nullptr;
            for (size_t i = 0; i < at.childCount(); ++i)
                if (Component* c = find(*at.child(i))) return c;
            return nullptr;
        };
        Component* c = find(o);
        // sprite= and onclick= attach a missing component to the object itself, while text= needs
        // a Label that already exists on the object or below it.
        if (!c) {
            if (inChildren)
                return Error(file, node, std::string(attr) + "= needs a " + cls + " in the object");
            c = o.AttachComponent(info->make(), info);
        }
        SetField(*c, *info, field, Sub(a.value(), vars), file, node);
    };
    shorthand("sprite", "Image", "sprite", false);
    shorthand("text", "Label", "text", true);
    shorthand("onclick", "Button", "onclick", false);
}

void Builder::ApplyObject(SourceFile* file, const pugi::xml_node& node, Object& o, const Vars& vars) {
    // Recorded before its children are built, so a parent comes ahead of them in build order. A
    // style enters this method again with the same object and lists it twice, which changes no
    // look-up, as FindObject stops at the first hit.
    Record(o);
    for (auto a : node.attributes())
        if (!ObjectAttributes().count(a.name()))
            Error(file, node, "unknown attribute \"" + std::string(a.name()) + "\"");
    if (auto s = node.attribute("style")) {
        std::string styleName = Sub(s.value(), vars);
        auto it = Styles().find(styleName);
        if (it == Styles().end() || !it->second.forClass.empty()) {
            Error(file, node, "no object style \"" + styleName + "\"");
        } else {
            // The style fills the object first, and the element's own parts then override or
            // extend it. No variables are passed, so a style cannot use those of a repeat around
            // the element.
            ApplyObject(it->second.file, it->second.node, o, {});
        }
    }
    ApplyTransform(file, node, o, vars);
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (BuildsObjects(child.name())) continue;
        ApplyComponent(file, child, o, vars);
    }
    BuildChildren(file, node, &o, vars, nullptr, nullptr);
    ApplyShorthands(file, node, o, vars);
}

// Acts only on the tags of BuildsObjects; other elements are components and are applied by the
// callers that have an object for them. Below an object, parent is set and roots may be null. At
// the top level parent is null, and roots and persistent take the new objects.
void Builder::BuildChildren(SourceFile* file, const pugi::xml_node& node, Object* parent, const Vars& vars,
                            std::vector<std::unique_ptr<Object>>* roots, std::vector<bool>* persistent) {
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string tag = child.name();
        if (tag == "object" || tag == "use") {
            std::string name = Sub(child.attribute("name").value(), vars);
            Object* target = nullptr;
            std::unique_ptr<Object> fresh;
            if (tag == "use") {
                // An inline copy of a template file, renamed and placed by its own attributes.
                std::string from = Sub(child.attribute("template").value(), vars);
                // The copy comes from a Builder of its own, which has already resolved the
                // template's inner references, so renaming its root below does not disturb them.
                fresh = LoadTemplateFile(from);
                if (!fresh) {
                    Error(file, child, "no template \"" + from + "\"");
                    continue;
                }
                // The new name must be set before collect runs, since Record files an object under
                // the name it has at that moment. collect makes the copy's objects known to this
                // Builder, so references in the current file can reach them.
                if (!name.empty()) fresh->SetName(name);
                std::function<void(Object&)> collect = [&](Object& at) {
                    Record(at);
                    for (size_t i = 0; i < at.childCount(); ++i) collect(*at.child(i));
                };
                collect(*fresh);
            } else {
                // A child named like one a style made is the same child, extended.
                if (parent && !name.empty())
                    for (size_t i = 0; i < parent->childCount(); ++i)
                        if (parent->child(i)->name() == name) target = parent->child(i);
                // An unnamed object is always new, but a named one is new only if the parent has
                // no child of that name. In a repeat the name therefore needs a part that varies,
                // such as "row{i}"; with a fixed name each row would extend the same child.
                if (!target) fresh = std::make_unique<Object>(name.empty() ? "Object" : name);
            }
            if (fresh) {
                // The raw pointer is taken before the move, as the parent or the roots list owns
                // the object afterwards.
                target = fresh.get();
                if (parent) {
                    parent->AddChild(std::move(fresh));
                } else if (roots) {
                    roots->push_back(std::move(fresh));
                    // persistent runs parallel to roots: entry i belongs to root i, so both must
                    // grow together.
                    persistent->push_back(child.attribute("persistent").as_bool());
                }
            }
            if (tag == "use") {
                ApplyTransform(file, child, *target, vars);
                for (auto part : child.children())
                    if (part.type() == pugi::node_element && std::string(part.name()) != "object")
                        ApplyComponent(file, part, *target, vars);
                BuildChildren(file, child, target, vars, nullptr, nullptr);
                ApplyShorthands(file, child, *target, vars);
            } else {
                ApplyObject(file, child, *target, vars);
            }
        } else if (tag == "include") {
            std::string src = Sub(child.attribute("src").value(), vars);
            SourceFile* inc = Open("scenes/" + src);
            if (!inc) {
                Error(file, child, "no include file \"" + src + "\"");
                continue;
            }
            // ParseText has already reported the malformed XML.
            if (!inc->ok) continue;
            // Sixteen levels are allowed, which ends the recursion of a file that includes itself.
            // The count goes up before either branch and down after both; the two exits above come
            // before it, so it stays balanced.
            if (++includeDepth_ > 16) {
                Error(file, child, "includes nest too deep");
            } else {
                // The included elements go straight to the current parent with the current
                // variables, so an include adds no object of its own to the tree.
                BuildChildren(inc, inc->doc.document_element(), parent, vars, roots, persistent);
            }
            --includeDepth_;
        } else if (tag == "repeat") {
            Repeat(file, child, parent, vars, roots, persistent);
        }
    }
}

// Whether a row passes a repeat's where="c.sex=0 c.money!=0": each test names a variable of the row and the
// text it must (=) or must not (!=) have. A test without = (or naming no variable of the row) keeps nothing.
bool Passes(const Vars& row, const std::string& where) {
    // Tests are split at whitespace and all must hold, so a tested value cannot contain a space.
    // Empty text holds no test and keeps the row.
    std::istringstream tests(where);
    for (std::string test; tests >> test;) {
        auto eq = test.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        // In "c.money!=0" eq is 8 and the character before it is "!", so the name is the first 7
        // characters. A row whose c.money is "0" is then dropped. Values are compared as text: "1"
        // and "1.0" differ.
        const bool negated = test[eq - 1] == '!';
        auto it = row.find(test.substr(0, negated ? eq - 1 : eq));
        if (it == row.end() || (it->second == test.substr(eq + 1)) == negated) return false;
    }
    return true;
}

// Components in a repeat go to the object around it: a block of one row or none adds them or not.
void Builder::RepeatComponents(SourceFile* file, const pugi::xml_node& node, Object* parent,
                               const Vars& row) {
    for (auto part : node.children()) {
        if (part.type() != pugi::node_element || BuildsObjects(part.name())) continue;
        if (parent)
            ApplyComponent(file, part, *parent, row);
        else
            Error(file, part, "a component in a repeat needs an object around it");
    }
}

// Collects all rows, filters them, and only then builds, so an error in the row data leaves
// nothing half built. Each row starts as a copy of the outer variables: a nested repeat sees those
// of the repeats around it and hides one that has the same name.
void Builder::Repeat(SourceFile* file, const pugi::xml_node& node, Object* parent, const Vars& vars,
                     std::vector<std::unique_ptr<Object>>* roots, std::vector<bool>* persistent) {
    std::string var = node.attribute("var").as_string("i");
    std::vector<Vars> rows;
    std::string indexName;  // the row number's variable, counted over the rows that pass where=
    if (auto from = node.attribute("from")) {
        double a, b;
        std::string fa = Sub(from.value(), vars), fb = Sub(node.attribute("to").value(), vars);
        if (!ParseNumber(fa, a) || !ParseNumber(fb, b))
            return Error(file, node, "repeat needs numbers in from and to");
        // Both ends are included and fractions are cut off: from 0 to 3 makes four rows, and a
        // start above the end makes none.
        for (long i = static_cast<long>(a); i <= static_cast<long>(b); ++i) {
            Vars row = vars;
            row[var] = std::to_string(i);
            rows.push_back(std::move(row));
        }
    } else if (auto values = node.attribute("values")) {
        indexName = var + "_index";
        // An empty piece still makes a row: "a||c" gives three, the second with an empty value.
        for (auto& v : SplitList(Sub(values.value(), vars))) {
            Vars row = vars;
            row[var] = v;
            rows.push_back(std::move(row));
        }
    } else if (auto cols = node.attribute("cols")) {
        // Inline rows, as in the picture files: cols="who line" rows="man 选我; woman 我会修电脑".
        std::vector<std::string> names;
        std::istringstream header(Sub(cols.value(), vars));
        for (std::string n; header >> n;) names.push_back(n);
        std::string all = Sub(node.attribute("rows").value(), vars);
        // The row number is named after the first column: cols="who line" gives who_index.
        if (!names.empty()) indexName = names[0] + "_index";
        size_t start = 0;
        while (start <= all.size()) {
            size_t semi = all.find(';', start);
            std::istringstream cells(
                all.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
            std::vector<std::string> values;
            for (std::string v; cells >> v;) values.push_back(v);
            // A blank piece, such as the one after a closing semicolon, makes no row. Cells are
            // split at whitespace, so a cell cannot contain a space.
            if (!values.empty()) {
                if (values.size() != names.size())
                    return Error(file, node, "a row of the repeat has the wrong number of cells");
                Vars row = vars;
                for (size_t i = 0; i < names.size(); ++i) row[names[i]] = values[i];
                rows.push_back(std::move(row));
            }
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
    } else if (auto table = node.attribute("table")) {
        // A JSON array of objects; each row's columns are {var.column}.
        std::string path = Sub(table.value(), vars);
        auto text = assets::ReadText(path);
        if (!text) return Error(file, node, "no table \"" + path + "\"");
        // The false turns exceptions off: broken JSON comes back as a discarded value, which
        // is_array refuses, so it ends in the error below instead of a throw.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_array()) return Error(file, node, "table \"" + path + "\" is not a JSON array");
        indexName = var + "_index";
        for (auto& item : json) {
            Vars row = vars;
            for (auto& [k, v] : item.items()) {
                std::string key = var + '.';
                key += k;
                // Strings are taken without their quotes and other values as JSON text, so with
                // var="c" a column money of 12 becomes c.money with the text "12".
                row[std::move(key)] = v.is_string() ? v.get<std::string>() : v.dump();
            }
            rows.push_back(std::move(row));
        }
    } else if (node.attribute("where")) {
        rows.push_back(vars);  // a block built once, if its tests hold
    } else {
        return Error(file, node, "repeat needs from/to, values, cols, table or where");
    }
    if (auto where = node.attribute("where")) {
        // Only the outer variables are filled in here; the row's own are looked up by name in
        // Passes.
        const std::string tests = Sub(where.value(), vars);
        std::erase_if(rows, [&](const Vars& row) { return !Passes(row, tests); });
    }
    long index = 0;
    for (auto& row : rows) {
        // Numbered after the filter, from 0 and without gaps: if the first and third of three rows
        // pass, they get 0 and 1. A from/to repeat has no such variable, as its own variable
        // already counts.
        if (!indexName.empty()) row[indexName] = std::to_string(index++);
        // The row's components reach the surrounding object before the row's child objects are
        // built.
        RepeatComponents(file, node, parent, row);
        BuildChildren(file, node, parent, row, roots, persistent);
    }
}

}  // namespace

// Holds the messages of all loads so far, not just the last one; compare its size before and after
// a load to tell which are new.
const std::vector<std::string>& LoadErrors() { return Errors(); }

namespace {
// False means the file could not be used at all, and out is then untouched. True only means the
// walk was finished: errors in single elements are found in LoadErrors.
bool BuildScene(SourceFile* file, LoadedScene& out) {
    if (!file->ok) return false;
    auto root = file->doc.document_element();
    if (std::string(root.name()) != "scene") {
        Report(file->name + ":1", "a scene file starts with <scene>");
        return false;
    }
    Builder builder;
    builder.BuildChildren(file, root, nullptr, {}, &out.roots, &out.persistent);
    // Has to wait for the last root, since a reference may name an object further down the file.
    builder.Finish();
    return true;
}
}  // namespace

bool LoadSceneFile(const std::string& name, LoadedScene& out) {
    SourceFile* file = Open("scenes/" + name + ".xml");
    if (!file) {
        Report("scenes/" + name + ".xml", "no such scene");
        return false;
    }
    return BuildScene(file, out);
}

bool LoadSceneText(const std::string& text, const std::string& file, LoadedScene& out) {
    // The text is parsed anew on each call and cached under the given name, so a later Open of
    // that name gets this text and does not read the file.
    return BuildScene(ParseText(file, text), out);
}

std::unique_ptr<Object> LoadTemplateFile(const std::string& name) {
    SourceFile* file = Open("templates/" + name + ".xml");
    // A file that cannot be read gives null without a report, which leaves the message to the
    // caller, as the "use" branch does. Malformed XML has been reported by ParseText.
    if (!file || !file->ok) return nullptr;
    auto root = file->doc.document_element();
    // Only the first object below <template> is used; a template has a single root.
    auto node = std::string(root.name()) == "template" ? root.child("object") : pugi::xml_node();
    if (!node) {
        Report(file->name + ":1", "a template file holds <template><object .../></template>");
        return nullptr;
    }
    Builder builder;
    // Without a name attribute the last part of the path is used: "ui/button" becomes "button".
    // With no slash rfind gives npos, npos + 1 wraps to 0, and the whole name is taken.
    auto object =
        std::make_unique<Object>(node.attribute("name").as_string(name.substr(name.rfind('/') + 1).c_str()));
    builder.ApplyObject(file, node, *object, {});
    // References are resolved inside the template alone, before the caller puts the object into a
    // tree, so they cannot name objects of the scene that uses it.
    builder.Finish();
    return object;
}

}  // namespace pf
