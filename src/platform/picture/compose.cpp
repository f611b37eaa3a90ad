/*
 * Builds one SVG document out of a declared picture by walking its steps, each of which draws a
 * part file or includes another picture. Compose looks the picture up, measures it and starts
 * EmitPicture, which fills in the args and passes each step to EmitInclude or EmitPart; an include
 * leads back to EmitPicture, with a Frame that carries line scale, opacity and depth downward.
 * LoadPart reads part files into a cache that the steps share, and PartWriter copies their
 * elements out recoloured. Problems go to the report callback, and usually the step concerned is
 * left out while the rest is still drawn.
 */
#include "platform/picture/compose.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <set>

namespace pf::picture {
namespace {

// Deeper than any sensible picture: past it the includes are taken for a loop.
constexpr int kMaxDepth = 24;
constexpr std::string_view kPartFolder = "parts/";
constexpr std::string_view kPartSuffix = ".svg";

// Elements the game's reader does not draw (or that would clash between parts), refused in part files.
const std::set<std::string_view> kRefused = {"use",    "text",     "clipPath",       "mask",
                                             "image",  "style",    "linearGradient", "radialGradient",
                                             "filter", "pattern",  "symbol",         "foreignObject",
                                             "switch", "textPath", "tspan"};
// Elements that carry nothing to draw.
const std::set<std::string_view> kSkipped = {"defs", "title", "desc", "metadata"};
// Keys of an include that place it rather than being handed to the included picture.
const std::set<std::string_view> kIncludePlacement = {
    "pic", "x", "y", "w", "h", "cx", "cy", "scale", "turn", "flip", "opacity", "lines", "optional"};

std::string Num(float value) {
    // Three decimals guarantee a point in the text, so stripping zeros cannot eat into a whole
    // number: 100 goes from "100.000" to "100." to "100". A tiny negative such as -0.0004 ends as
    // "-0" and is written as "0".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0" || text.empty()) text = "0";
    return text;
}

void AppendEscaped(std::string& out, std::string_view text) {
    // pugixml hands out attribute values with their entities decoded, so they must be escaped
    // again on the way out. The single quote can stay, since PartWriter puts values in double
    // quotes.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

const std::string* Get(const Attributes& attributes, std::string_view key) {
    for (const auto& [name, value] : attributes)
        if (name == key) return &value;
    return nullptr;
}

// The element of a part file with the given id, or an empty node.
pugi::xml_node FindGroup(pugi::xml_node root, std::string_view id) {
    // An element without an id compares as an empty string, so an empty `id` would match the first
    // of those; both callers test for an empty group name first. The search covers the elements
    // below `root`, not `root` itself.
    return root.find_node([id](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

bool IsYes(const std::string* value) {
    return value && (*value == "yes" || *value == "true" || *value == "1");
}

// Moves the declarations of a style attribute into plain attributes, which the composer knows how to
// recolour and rescale; a style wins over an attribute of the same name, as in a browser.
void SpreadStyle(pugi::xml_node node) {
    pugi::xml_attribute style = node.attribute("style");
    if (!style) return;
    // Copied before the attribute is removed, because the text does not outlive it.
    const std::string text = style.value();
    node.remove_attribute(style);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos) end = text.size();
        const std::string declaration = text.substr(at, end - at);
        const std::size_t colon = declaration.find(':');
        if (colon != std::string::npos) {
            auto trim = [](std::string s) {
                s.erase(0, s.find_first_not_of(" \t\r\n"));
                s.erase(s.find_last_not_of(" \t\r\n") + 1);
                return s;
            };
            const std::string key = trim(declaration.substr(0, colon));
            const std::string value = trim(declaration.substr(colon + 1));
            pugi::xml_attribute attribute = node.attribute(key.c_str());
            if (!attribute) attribute = node.append_attribute(key.c_str());
            attribute.set_value(value.c_str());
        }
        at = end + 1;
    }
}

}  // namespace

struct Composer::Part {
    // `root` is only a handle into `doc`, so the document has to stay with it for as long as the
    // part is used.
    pugi::xml_document doc;
    pugi::xml_node root;
    float x = 0, y = 0, width = 0, height = 0;  // the view box
    Palette defaults;
    std::optional<Margins> slice;
    std::string file;
};

// What the enclosing pictures hand down to a step.
struct Composer::Frame {
    float lineScale = 1.f;  // how far enclosing steps scale strokes that should keep their weight
    float opacity = 1.f;
    float lines = 1.f;
    int depth = 0;
};

// Where a step goes, in the units of the picture that places it.
struct Composer::Placement {
    float x = 0, y = 0, width = 0, height = 0;
    float turn = 0;
    bool flipX = false, flipY = false;
    float opacity = 1.f;
    bool scaleLines = false;

    // The transform from a source box (x, y, w, h) onto this placement.
    std::string Transform(float sx, float sy, float sw, float sh) const {
        // SVG applies the rightmost transform first: the source's centre moves to the origin, is
        // scaled and flipped, then turned, then moved to the centre of the placement, so turns and
        // flips keep that centre still. A source box of 0 0 100 50 placed at x 10, y 20 with size
        // 200 by 100 gives translate(110 70) scale(2 2) translate(-50 -25), which takes the corner
        // (0, 0) to (10, 20).
        std::string t = "translate(" + Num(x + width / 2) + " " + Num(y + height / 2) + ")";
        if (turn != 0) t += " rotate(" + Num(turn) + ")";
        t += " scale(" + Num((flipX ? -1.f : 1.f) * width / sw) + " " +
             Num((flipY ? -1.f : 1.f) * height / sh) + ")";
        t += " translate(" + Num(-(sx + sw / 2)) + " " + Num(-(sy + sh / 2)) + ")";
        return t;
    }
    // The mean of the two scales, as the reader applies it to stroke widths.
    float MeanScale(float sw, float sh) const { return (std::fabs(width / sw) + std::fabs(height / sh)) / 2; }
};

Composer::Composer(const Files& files, Declarations& declarations, Report report)
    : files_(files), declarations_(declarations), report_(std::move(report)) {}

Composer::~Composer() = default;

const Composer::Part* Composer::LoadPart(const std::string& logical, const Where& from) {
    // A null entry means that an earlier attempt failed; it is returned without reading or
    // reporting again.
    if (auto known = parts_.find(logical); known != parts_.end()) return known->second.get();
    // The entry is made before anything can fail and filled only at the end, so each early return
    // below leaves null in the cache.
    std::unique_ptr<Part>& slot = parts_[logical];
    auto text = files_.Read(logical);
    if (!text) {
        report_(from, "unknown part '" + logical + "'");
        return nullptr;
    }
    auto part = std::make_unique<Part>();
    part->file = logical;
    const LineIndex lines(*text);
    auto result = part->doc.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        report_(Where{logical, lines.At(result.offset)},
                std::string("not readable SVG: ") + result.description());
        return nullptr;
    }
    part->root = part->doc.document_element();
    const Where top{logical, lines.At(part->root.offset_debug())};
    if (std::string_view(part->root.name()) != "svg") {
        report_(top, "a part file should hold one <svg> element");
        return nullptr;
    }
    auto box = ParseNumbers(part->root.attribute("viewBox").value());
    if (box && box->size() == 4 && (*box)[2] > 0 && (*box)[3] > 0) {
        part->x = (*box)[0], part->y = (*box)[1], part->width = (*box)[2], part->height = (*box)[3];
    } else {
        part->width = ParseNumber(part->root.attribute("width").value()).value_or(0);
        part->height = ParseNumber(part->root.attribute("height").value()).value_or(0);
    }
    if (part->width <= 0 || part->height <= 0) {
        report_(top, "a part needs a viewBox (or width and height)");
        return nullptr;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string key = std::string("data-") + kSlotNames[slot];
        if (auto value = part->root.attribute(key.c_str()))
            if (!(part->defaults.slots[slot] = ParseColour(value.value())))
                report_(top, "bad colour '" + std::string(value.value()) + "' in " + key);
    }
    if (auto slice = part->root.attribute("data-slice")) {
        part->slice = ParseMargins(slice.value());
        if (!part->slice) report_(top, "bad data-slice '" + std::string(slice.value()) + "'");
    }
    for (pugi::xpath_node found : part->root.select_nodes(".//*")) {
        pugi::xml_node node = found.node();
        // The style has to be spread at load time, since PartWriter treats stroke-width and
        // opacity only as attributes of their own.
        SpreadStyle(node);
        // Reported at loading, so once however often the part is drawn; PartWriter::Element later
        // leaves the element out with all it contains.
        if (kRefused.count(node.name()))
            report_(Where{logical, lines.At(node.offset_debug())},
                    "<" + std::string(node.name()) + "> is not drawn by the game's SVG reader");
    }
    slot = std::move(part);
    return slot.get();
}

std::optional<Info> Composer::Measure(const Declared& picture) {
    if (picture.plainFile.empty())
        return Info{picture.width, picture.height, picture.slice, picture.where.file};
    const Part* part = LoadPart(picture.plainFile, picture.where);
    if (!part) return std::nullopt;
    return Info{part->width, part->height, part->slice, picture.plainFile};
}

std::optional<std::string> Composer::Compose(std::string_view name, const Options& options, float pixelW,
                                             float pixelH) {
    const Declared* picture = declarations_.Find(name);
    // A PNG cannot be written as SVG elements, so it is turned away before Measure would try to
    // read it as a part.
    if (!picture || picture->plainFile.ends_with(".png")) return std::nullopt;
    auto info = Measure(*picture);
    if (!info) return std::nullopt;
    // If either pixel size is zero or less, both are replaced by the picture's own size. The
    // viewBox keeps the picture's units in any case, and the drawing is stretched to fit: 100 by
    // 50 asked for at 200 by 200 is drawn twice as wide and four times as high.
    if (pixelW <= 0 || pixelH <= 0) pixelW = info->width, pixelH = info->height;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(pixelW) + "\" height=\"" +
                      Num(pixelH) + "\" viewBox=\"0 0 " + Num(info->width) + " " + Num(info->height) +
                      "\" preserveAspectRatio=\"none\">\n";
    // With an unknown arg the caller still gets a valid document, but an empty one.
    if (CheckArgs(*picture, options.args, picture->where)) {
        Frame frame;
        frame.lines = options.lines;
        EmitPicture(*picture, options.args, frame, out);
    }
    out += "</svg>\n";
    return out;
}

bool Composer::CheckArgs(const Declared& picture, const Args& given, const Where& where) {
    bool fine = true;
    for (const auto& [key, value] : given) {
        if (picture.defaults.count(key)) continue;
        report_(where, "picture '" + picture.name + "' has no arg '" + key + "'");
        fine = false;
    }
    return fine;
}

void Composer::EmitPicture(const Declared& picture, const Args& given, const Frame& frame, std::string& out) {
    // The outermost picture has depth 0 and each include adds one, so depth 24 is still drawn and
    // 25 is refused. This is what ends the recursion when a picture includes itself.
    if (frame.depth > kMaxDepth) {
        report_(picture.where, "pictures include each other too deeply (a loop?) at '" + picture.name + "'");
        return;
    }
    if (!picture.plainFile.empty()) {
        const Part* part = LoadPart(picture.plainFile, picture.where);
        if (!part) return;
        Placement whole{0, 0, part->width, part->height};
        EmitPartBody(*part, "", whole, part->defaults, frame, picture.where, out);
        return;
    }
    Args values = picture.defaults;
    for (const auto& [key, value] : given) values[key] = value;
    const Lookup lookup = [&values](std::string_view key) -> const std::string* {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    for (const Step& step : picture.steps) {
        Attributes filled;
        std::string unknown;
        for (const auto& [key, value] : step.attributes)
            filled.emplace_back(key, Fill(value, lookup, &unknown));
        if (!unknown.empty()) {
            report_(step.where, "unknown value {" + unknown + "}");
            continue;
        }
        EmitStep(step, filled, frame, out);
    }
}

void Composer::EmitStep(const Step& step, const Attributes& attributes, const Frame& frame,
                        std::string& out) {
    if (step.include)
        EmitInclude(step, attributes, frame, out);
    else
        EmitPart(step, attributes, frame, out);
}

std::optional<Composer::Placement> Composer::Place(const Attributes& attributes, float width, float height,
                                                   const Where& where) {
    bool fine = true;
    // A bad number clears `fine` but yields the fallback, so the checks go on and the remaining
    // faults of the step are reported too.
    auto number = [&](std::string_view key, float fallback) {
        const std::string* text = Get(attributes, key);
        if (!text) return fallback;
        auto value = ParseNumber(*text);
        if (!value) {
            report_(where, "bad number '" + *text + "' for " + std::string(key));
            fine = false;
        }
        return value.value_or(fallback);
    };
    Placement p;
    const std::string* w = Get(attributes, "w");
    const std::string* h = Get(attributes, "h");
    p.width = number("w", width);
    p.height = number("h", height);
    // With one side given, the other follows the natural proportions: a 100 by 50 part with w 40
    // becomes 40 by 20.
    if (w && !h) p.height = p.width * height / width;
    if (h && !w) p.width = p.height * width / height;
    if (const std::string* scale = Get(attributes, "scale")) {
        auto factors = ParseNumbers(*scale);
        if (!factors || factors->empty() || factors->size() > 2) {
            report_(where, "bad number '" + *scale + "' for scale");
            fine = false;
        } else {
            p.width *= factors->front();
            p.height *= factors->back();
        }
    }
    // This comes after scaling because a centre needs the final size: cx 50 with w 40 and scale
    // 0.5 gives a width of 20 and an x of 40. Where both cx and x are given, x is not read.
    p.x = Get(attributes, "cx") ? number("cx", 0) - p.width / 2 : number("x", 0);
    p.y = Get(attributes, "cy") ? number("cy", 0) - p.height / 2 : number("y", 0);
    p.turn = number("turn", 0);
    p.opacity = std::clamp(number("opacity", 1), 0.f, 1.f);
    if (const std::string* flip = Get(attributes, "flip")) {
        p.flipX = flip->find('x') != std::string::npos;
        p.flipY = flip->find('y') != std::string::npos;
        if (flip->find_first_not_of("xy") != std::string::npos) {
            report_(where, "bad flip '" + *flip + "' (want x, y or xy)");
            fine = false;
        }
    }
    if (const std::string* lines = Get(attributes, "lines")) {
        p.scaleLines = *lines == "scale";
        if (!p.scaleLines && *lines != "keep")
            report_(where, "bad lines '" + *lines + "' (want keep or scale)");
    }
    // A size of zero on both sides would make MeanScale 0, and stroke widths are later divided by
    // it.
    if (p.width == 0 || p.height == 0) {
        report_(where, "a step of no size");
        fine = false;
    }
    if (!fine) return std::nullopt;
    return p;
}

void Composer::EmitInclude(const Step& step, const Attributes& attributes, const Frame& frame,
                           std::string& out) {
    const std::string* pic = Get(attributes, "pic");
    if (!pic) return;  // told when the file was read
    const std::string& name = *pic;
    const Declared* picture = declarations_.Find(name);
    if (!picture) {
        if (!IsYes(Get(attributes, "optional"))) report_(step.where, "unknown picture '" + name + "'");
        return;
    }
    if (picture->plainFile.ends_with(".png")) {
        report_(step.where, "'" + name + "' is a PNG, which cannot be part of a composed picture");
        return;
    }
    // Each check that can refuse the include comes before the opening tag, so a refused one leaves
    // no unclosed group.
    auto info = Measure(*picture);
    if (!info) return;
    auto placement = Place(attributes, info->width, info->height, step.where);
    if (!placement) return;
    // Attributes that do not place the include are args for the included picture, so a mistyped
    // placement key ends up in CheckArgs as an unknown arg.
    Args given;
    for (const auto& [key, value] : attributes)
        if (!kIncludePlacement.count(key)) given[key] = value;
    if (!CheckArgs(*picture, given, step.where)) return;
    Frame inner = frame;
    inner.depth += 1;
    inner.opacity *= placement->opacity;
    // Strokes inside will be divided by this scale to keep their weight; with lines set to scale
    // it is left out, so they grow with the picture.
    if (!placement->scaleLines) inner.lineScale *= placement->MeanScale(info->width, info->height);
    out += "<g transform=\"" + placement->Transform(0, 0, info->width, info->height) + "\">\n";
    EmitPicture(*picture, given, inner, out);
    out += "</g>\n";
}

void Composer::EmitPart(const Step& step, const Attributes& attributes, const Frame& frame,
                        std::string& out) {
    const std::string* src = Get(attributes, "src");
    if (!src) return;  // told when the file was read
    const std::string& source = *src;
    // In "tree#leaf" the file is parts/tree.svg and the group leaf. Without a '#', npos makes
    // substr take the whole name, and an empty group means the whole part.
    const std::size_t hash = source.find('#');
    const std::string file = std::string(kPartFolder) + source.substr(0, hash) + std::string(kPartSuffix);
    const std::string group = hash == std::string::npos ? "" : source.substr(hash + 1);
    const Part* part = LoadPart(file, step.where);
    if (!part) return;
    if (!group.empty() && !FindGroup(part->root, group)) {
        if (!IsYes(Get(attributes, "optional")))
            report_(step.where, "part '" + file + "' has no group '" + group + "'");
        return;
    }
    // Colours are settled in three layers: the named palette, then single slot attributes over it,
    // then the part's defaults for slots still empty. A bad palette name or colour is reported,
    // and the step is drawn with what remains.
    Palette palette;
    if (const std::string* name = Get(attributes, "palette")) {
        auto named = declarations_.palettes.find(*name);
        if (named == declarations_.palettes.end())
            report_(step.where, "unknown palette '" + *name + "'");
        else
            palette = named->second;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string* value = Get(attributes, std::string(1, kSlotNames[slot]));
        if (!value) continue;
        auto colour = ParseColour(*value);
        if (colour)
            palette.slots[slot] = colour;
        else
            report_(step.where, "bad colour '" + *value + "' for " + std::string(1, kSlotNames[slot]));
    }
    auto placement = Place(attributes, part->width, part->height, step.where);
    if (!placement) return;
    EmitPartBody(*part, group, *placement, palette.Over(part->defaults), frame, step.where, out);
}

namespace {

// Copies the elements of a part into the document, recoloured, with strokes at their weight and opacity
// multiplied out.
class PartWriter {
  public:
    PartWriter(const Palette& palette, float lineFactor, float opacity, std::string& out)
        : palette_(palette), lineFactor_(lineFactor), opacity_(opacity), out_(out) {}

    // The whole drawing of a part file: its <svg> becomes a group that keeps what the root sets for all
    // (a fill, a stroke width), without what only an <svg> means.
    void Root(pugi::xml_node root) {
        // The group written by EmitPartBody already maps the view box, so the root's position and
        // size must not be repeated here.
        static const std::set<std::string_view> kSvgOnly = {
            "viewBox", "width", "height", "x", "y", "version", "preserveAspectRatio"};
        out_ += "<g";
        float chain = 1.f;
        for (pugi::xml_attribute attribute : root.attributes())
            if (!kSvgOnly.count(attribute.name())) Attribute(attribute, chain, false);
        out_ += ">\n";
        for (pugi::xml_node child : root.children()) Element(child, chain, false);
        out_ += "</g>\n";
    }

    // `chain` comes by value, so an opacity found here reaches the element's children but not its
    // siblings. `chosen` marks the group a step asked for by name and is not passed on to
    // children.
    void Element(pugi::xml_node node, float chain, bool chosen) {
        if (node.type() != pugi::node_element || kSkipped.count(node.name()) || kRefused.count(node.name()))
            return;
        out_ += '<';
        out_ += node.name();
        for (pugi::xml_attribute attribute : node.attributes()) Attribute(attribute, chain, chosen);
        // The start tag stays open until the first child element turns up, so an element without
        // any can end in "/>". Text and comments are not copied.
        bool open = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (!open) out_ += ">\n";
            open = true;
            Element(child, chain, false);
        }
        if (open)
            out_ += "</" + std::string(node.name()) + ">\n";
        else
            out_ += "/>\n";
    }

    const std::string& Missing() const { return missing_; }

  private:
    void Attribute(pugi::xml_attribute attribute, float& chain, bool chosen) {
        const std::string_view key = attribute.name();
        // Ids are dropped because one part may be drawn several times in a document. A chosen
        // group loses its display attribute so that a group stored with display "none" shows when
        // asked for by name; elsewhere the attribute stays and keeps it hidden.
        if (key == "id" || key.starts_with("data-") || key.starts_with("xmlns") ||
            (chosen && key == "display"))
            return;
        std::string value = attribute.value();
        if (key == "stroke-width") {
            if (auto width = ParseNumber(value)) value = Num(*width * lineFactor_);
        } else if (key == "opacity") {
            // The value written is the whole product from the outermost picture down: under a
            // frame and placement of 0.5 in total, an element of 0.4 is written as 0.2. A value
            // that does not parse counts as 1.
            chain *= std::clamp(ParseNumber(value).value_or(1.f), 0.f, 1.f);
            value = Num(opacity_ * chain);
        } else {
            value = Recolour(value, palette_, &missing_);
        }
        out_ += ' ';
        out_ += key;
        out_ += "=\"";
        AppendEscaped(out_, value);
        out_ += '"';
    }

    const Palette& palette_;
    float lineFactor_;
    float opacity_;
    std::string& out_;
    std::string missing_;
};

}  // namespace

void Composer::EmitPartBody(const Part& part, std::string_view group, const Placement& placement,
                            const Palette& palette, const Frame& frame, const Where& where,
                            std::string& out) {
    const float own = placement.scaleLines ? 1.f : placement.MeanScale(part.width, part.height);
    const float opacity = frame.opacity * placement.opacity;
    // Dividing by the scales around the part cancels them: inside an include at 1.5 and placed at
    // 2, a stroke of 6 is written as 6 / 3 = 2 and appears as 6 again. With scaled lines `own` is
    // 1, and the stroke grows with the part.
    PartWriter writer(palette, frame.lines / (frame.lineScale * own), opacity, out);
    out += "<g transform=\"" + placement.Transform(part.x, part.y, part.width, part.height) + "\"";
    if (opacity < 1.f) out += " opacity=\"" + Num(opacity) + "\"";
    out += ">\n";
    if (group.empty()) {
        writer.Root(part.root);
    } else {
        // A named group is written without the elements around it, so it starts a new chain and
        // does not get their attributes.
        writer.Element(FindGroup(part.root, group), 1.f, true);
    }
    out += "</g>\n";
    // Reported after the part is written, in which such a placeholder keeps its own colour.
    // Missing() names one slot even if several are empty.
    if (!writer.Missing().empty())
        report_(where, "part '" + part.file + "' is given no colour for slot " + writer.Missing());
}

}  // namespace pf::picture
