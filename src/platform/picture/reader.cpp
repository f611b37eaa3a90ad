/*
 * Turns the XML text of picture files into palettes and Declared pictures. ReadPictures parses one
 * file and hands the tree to a Reader, which fills a Declarations. The index pass stores palettes
 * and claims picture names; Find later runs the full pass over the file of the picture asked for,
 * and then reads that picture's args and steps from its Recipe. The index pass has to come first,
 * because Add drops a picture whose name, file and ordinal do not match a claimed entry. Faults go
 * to the Report callback, and reading goes on with the next element where it can.
 */
#include "platform/picture/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace pf::picture {
namespace {

using Env = std::map<std::string, std::string, std::less<>>;

// ReadStep checks the keys of a <part> against this list and kPartOnly. The keys of an <include>
// are not checked there.
const std::vector<std::string_view> kPlacement = {"x",     "y",    "w",    "h",       "cx",    "cy",
                                                  "scale", "turn", "flip", "opacity", "lines", "optional"};
const std::vector<std::string_view> kPartOnly = {"src", "palette", "a", "b", "c", "d"};
const std::vector<std::string_view> kPictureAttributes = {"name", "size", "slice", "args"};

bool Contains(const std::vector<std::string_view>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits a table row into cells at white space; "double quotes" keep a cell with spaces whole.
std::vector<std::string> Cells(std::string_view row) {
    // The row a "b c" d gives three cells: a, b c and d. A quote counts only at the start of a
    // cell, so x="b c" splits into x="b and c". An empty cell can be written only as "".
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < row.size()) {
        while (at < row.size() && IsSpace(row[at])) ++at;
        if (at >= row.size()) break;
        if (row[at] == '"') {
            const std::size_t close = row.find('"', at + 1);
            // A quote that is not closed takes the rest of the row as its cell.
            const std::size_t end = close == std::string_view::npos ? row.size() : close;
            cells.emplace_back(row.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        std::size_t end = at;
        while (end < row.size() && !IsSpace(row[end])) ++end;
        cells.emplace_back(row.substr(at, end - at));
        at = end;
    }
    return cells;
}

}  // namespace

// A picture file kept parsed while some of its pictures have not been read to their parts.
struct ParsedFile {
    // Only line offsets are taken from the text here, so the caller's buffer need not outlive the
    // call.
    ParsedFile(std::string file, std::string_view text) : file(std::move(file)), lines(text) {}
    std::string file;
    LineIndex lines;
    pugi::xml_document doc;
};

// What reads a picture's args and parts when it is first needed: its element and its table values.
struct Recipe {
    // An xml_node is a bare handle into its document, so this shared pointer keeps the tree alive
    // for as long as a picture still has to be read from it.
    std::shared_ptr<const ParsedFile> source;
    pugi::xml_node node;
    // A copy, because the map of a repeat's row is gone once that row has run.
    Env env;
};

namespace {

// Reads one file: keeps the offsets of its lines so every node can be placed.
class Reader {
  public:
    // The file name and line index are references into the ParsedFile, so source_ is declared
    // first and the other initialisers read it rather than the moved-from argument. The
    // Declarations and the Report are held by reference and must outlive the reader.
    Reader(std::shared_ptr<const ParsedFile> source, Declarations& into, const Report& report, Pass pass)
        : source_(std::move(source)),
          file_(source_->file),
          into_(into),
          report_(report),
          lines_(source_->lines),
          pass_(pass) {}

    void Run() {
        pugi::xml_node root = source_->doc.document_element();
        if (std::string_view(root.name()) != "pictures") {
            Fault(At(root), "the file should hold one <pictures> element");
            return;
        }
        // The top level starts with no table values, so a {name} outside a repeat is unknown.
        for (pugi::xml_node child : root.children()) TopLevel(child, Env{});
    }

    // Reads the args and parts of a picture named by the full pass.
    void ReadParts(Declared& picture, const Recipe& recipe) {
        // Args come before steps: ReadStep accepts a leftover {name} only when it is already among
        // the picture's defaults.
        ReadArgs(recipe.node, recipe.env, picture);
        for (pugi::xml_node child : recipe.node.children()) ReadStep(child, recipe.env, picture);
    }

  private:
    std::shared_ptr<const ParsedFile> source_;
    const std::string& file_;
    Declarations& into_;
    const Report& report_;
    const LineIndex& lines_;
    Pass pass_;
    int ordinal_ = 0;  // pictures met so far: both passes meet them in the same order

    int LineAt(std::ptrdiff_t offset) const { return lines_.At(offset); }
    int At(pugi::xml_node node) const { return LineAt(node.offset_debug()); }
    Where Place(int line) const { return Where{file_, line}; }
    void Fault(int line, const std::string& message) const { report_(Place(line), message); }

    // The lookup hands out pointers into env, which Fill uses before this returns. Pass null for
    // `unknown` when leftover names are not of interest.
    std::string Substitute(std::string_view text, const Env& env, std::string* unknown) const {
        return Fill(
            text,
            [&env](std::string_view key) -> const std::string* {
                auto it = env.find(key);
                return it == env.end() ? nullptr : &it->second;
            },
            unknown);
    }

    // A value that must be whole once the table values are in.
    std::string Whole(pugi::xml_node node, const char* key, const Env& env) const {
        // A missing attribute reads as empty text. After an unknown name is reported, the value is
        // still returned with its braces, which is why ReadPicture also looks for '{' in the name.
        std::string unknown;
        std::string value = Substitute(node.attribute(key).value(), env, &unknown);
        if (!unknown.empty()) Fault(At(node), "unknown value {" + unknown + "} in " + key);
        return value;
    }

    void TopLevel(pugi::xml_node node, const Env& env) {
        // Comments and stray text between elements are passed over without a fault.
        if (node.type() != pugi::node_element) return;
        const std::string_view name = node.name();
        if (name == "palette") {
            ReadPalette(node, env);
        } else if (name == "picture") {
            ReadPicture(node, env);
        } else if (name == "repeat") {
            // The body calls TopLevel again with the row's values, so repeats can nest and can
            // produce palettes as well as pictures.
            Repeat(node, env, [this](pugi::xml_node child, const Env& row) { TopLevel(child, row); });
        } else {
            Fault(At(node), "unknown element <" + std::string(name) + ">");
        }
    }

    void ReadPalette(pugi::xml_node node, const Env& env) {
        // The index pass has already stored them; storing them again would report each one as
        // declared twice.
        if (pass_ == Pass::Full) return;  // palettes are small and every file's parts may use them
        const std::string name = Whole(node, "name", env);
        if (name.empty()) return Fault(At(node), "a palette needs a name");
        Palette palette;
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            if (key == "name") continue;
            const int slot = SlotIndex(key);
            if (slot < 0) {
                Fault(At(node), "unknown palette slot '" + std::string(key) + "'");
                continue;
            }
            const std::string value = Whole(node, attribute.name(), env);
            // A bad colour is reported, but the palette is still stored with its other slots.
            palette.slots[slot] = ParseColour(value);
            if (!palette.slots[slot]) Fault(At(node), "bad colour '" + value + "' for " + std::string(key));
        }
        // emplace does not overwrite, so the first palette of a name stays.
        if (!into_.palettes.emplace(name, palette).second)
            Fault(At(node), "palette '" + name + "' is declared twice");
    }

    void ReadPicture(pugi::xml_node node, const Env& env) {
        // Counted before any check can return, so a rejected picture uses up a number in both
        // passes. If the second of three pictures has a bad size, the third is still number 2 each
        // time.
        const int ordinal = ordinal_++;
        Declared picture;
        picture.where = Place(At(node));
        picture.name = Whole(node, "name", env);
        for (pugi::xml_attribute attribute : node.attributes())
            if (!Contains(kPictureAttributes, attribute.name()))
                Fault(At(node), "unknown attribute '" + std::string(attribute.name()) + "' of a picture");
        if (picture.name.empty() || picture.name.find('{') != std::string::npos)
            return Fault(At(node), "a picture needs a whole name");
        const std::string size = Whole(node, "size", env);
        // Both "64 32" and "64,32" are read as a size. Zero and negative sides are turned away
        // here, so a declared picture from XML has a positive width and height.
        auto numbers = ParseNumbers(size);
        if (!numbers || numbers->size() != 2 || (*numbers)[0] <= 0 || (*numbers)[1] <= 0)
            return Fault(At(node), "bad size '" + size + "' of " + picture.name + " (want: width height)");
        picture.width = (*numbers)[0];
        picture.height = (*numbers)[1];
        if (node.attribute("slice")) {
            const std::string slice = Whole(node, "slice", env);
            picture.slice = ParseMargins(slice);
            // Unlike a bad size, a bad slice does not reject the picture; it is kept without one.
            if (!picture.slice) Fault(At(node), "bad slice '" + slice + "' (want 1, 2 or 4 numbers)");
        }
        // Stopping only here lets faults in the name, size and slice show up at the start,
        // although Index is given just the name, place and ordinal.
        if (pass_ == Pass::Index) return into_.Index(picture.name, picture.where, ordinal, report_);
        // Its parts wait until it is drawn: a file holds far more pictures than one screen shows.
        picture.recipe = std::make_shared<Recipe>(Recipe{source_, node, env});
        into_.Add(std::move(picture), ordinal);
    }

    void ReadArgs(pugi::xml_node node, const Env& env, Declared& picture) {
        // Each cell is split at its first '=': label=a=b gives label the default a=b, and tint=
        // gives an empty one. When a name comes twice, the later default wins.
        for (const std::string& cell : Cells(Whole(node, "args", env))) {
            const std::size_t equals = cell.find('=');
            if (equals == std::string::npos || equals == 0) {
                Fault(At(node), "bad arg '" + cell + "' (want name=default)");
                continue;
            }
            picture.defaults[cell.substr(0, equals)] = cell.substr(equals + 1);
        }
    }

    void ReadStep(pugi::xml_node node, const Env& env, Declared& picture) {
        if (node.type() != pugi::node_element) return;
        const std::string_view name = node.name();
        if (name == "repeat") {
            // The nested call appends to the same picture, so the steps of each row land where the
            // repeat stands in document order.
            Repeat(node, env,
                   [this, &picture](pugi::xml_node child, const Env& row) { ReadStep(child, row, picture); });
            return;
        }
        if (name != "part" && name != "include") {
            Fault(At(node), "unknown element <" + std::string(name) + "> in a picture");
            return;
        }
        Step step;
        step.include = name == "include";
        step.where = Place(At(node));
        const char* source = step.include ? "pic" : "src";
        // The fault does not drop the step; it is kept without its source.
        if (!node.attribute(source)) Fault(At(node), std::string("<") + node.name() + "> needs " + source);
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            if (!step.include && !Contains(kPlacement, key) && !Contains(kPartOnly, key))
                Fault(At(node), "unknown attribute '" + std::string(key) + "' of a part");
            std::string unknown;
            // Table values go in now, while the picture's own args keep their braces in the stored
            // step. A column with the same name as an arg hides it, since env is looked up first.
            std::string value = Substitute(attribute.value(), env, &unknown);
            if (!unknown.empty() && picture.defaults.count(unknown) == 0)
                Fault(At(node), "unknown value {" + unknown + "} in " + std::string(key));
            // Key and value are copied into strings, so the steps stay good after the parsed tree
            // is released.
            step.attributes.emplace_back(std::string(key), std::move(value));
        }
        picture.steps.push_back(std::move(step));
    }

    // Runs `body` over the children of a <repeat> once for each row of its table, with the row's values.
    template <typename Body>
    void Repeat(pugi::xml_node node, const Env& env, Body body) {
        // With cols="n x" and rows="a 0; b 10" the body sees n=a, x=0 and then n=b, x=10. The
        // column names are taken as written, without table values.
        const std::vector<std::string> cols = Cells(node.attribute("cols").value());
        if (cols.empty()) return Fault(At(node), "a repeat needs cols");
        for (const auto& [cells, line] : Rows(node, env)) {
            // A row of the wrong length is reported and skipped, and the other rows still run.
            // This also keeps cells[i] below within range.
            if (cells.size() != cols.size()) {
                Fault(line, "a row has " + std::to_string(cells.size()) + " values for " +
                                std::to_string(cols.size()) + " cols");
                continue;
            }
            // Starting from the outer values lets an inner repeat use them. A column of the same
            // name hides the outer one for this row only.
            Env row = env;
            for (std::size_t i = 0; i < cols.size(); ++i) row[cols[i]] = cells[i];
            // The <rows> children hold the table itself, so they are not passed to the body.
            for (pugi::xml_node child : node.children())
                if (std::string_view(child.name()) != "rows") body(child, row);
        }
    }

    // The table of a repeat: rows="a b; c d" and the lines of its <rows> children, each row with its line.
    std::vector<std::pair<std::vector<std::string>, int>> Rows(pugi::xml_node node, const Env& env) const {
        std::vector<std::pair<std::vector<std::string>, int>> rows;
        // A row in text keeps its own line; rows in the attribute share the line of the element.
        auto take = [&](std::string_view text, std::ptrdiff_t offset) {
            std::size_t at = 0;
            // The test is <= so that empty text and text ending in a separator take one last,
            // empty round; its row has no cells and is dropped below.
            while (at <= text.size()) {
                std::size_t end = text.find_first_of(";\n", at);
                if (end == std::string_view::npos) end = text.size();
                // Values go in before the row is split, so an outer value of "1 2" fills two
                // cells, while a ';' inside a value starts no new row. An unknown {name} stays in
                // its cell unreported, which lets a cell carry a picture's arg through to a step.
                auto cells = Cells(Substitute(text.substr(at, end - at), env, nullptr));
                const int line = offset < 0 ? At(node) : LineAt(offset + static_cast<std::ptrdiff_t>(at));
                if (!cells.empty()) rows.emplace_back(std::move(cells), line);
                at = end + 1;
            }
        };
        // With the default parse flags pugixml turns line breaks inside an attribute into spaces,
        // so here only ';' separates rows. The offset -1 selects the element's line.
        if (auto attribute = node.attribute("rows")) take(attribute.value(), -1);
        for (pugi::xml_node child : node.children("rows"))
            for (pugi::xml_node text : child.children())
                if (text.type() == pugi::node_pcdata) take(text.value(), text.offset_debug());
        if (rows.empty()) Fault(At(node), "a repeat has no rows");
        return rows;
    }
};

}  // namespace

LineIndex::LineIndex(std::string_view text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts_.push_back(i + 1);
}

int LineIndex::At(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - starts_.begin());
}

std::string Where::Text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

// A file number is an index into both files_ and read_, so the two grow together, and nothing is
// taken out of them while entries hold such numbers.
int Declarations::FileNumber(const std::string& file) {
    // Files come one after another, so the last one is nearly always the one asked for.
    if (!files_.empty() && files_.back() == file) return static_cast<int>(files_.size()) - 1;
    auto known = std::find(files_.begin(), files_.end(), file);
    if (known != files_.end()) return static_cast<int>(known - files_.begin());
    files_.push_back(file);
    read_.push_back(false);
    return static_cast<int>(files_.size()) - 1;
}

bool Declarations::Taken(const std::string& name, const Where& where, const Report& report) const {
    auto first = entries_.find(name);
    if (first == entries_.end()) return false;
    report(where, "picture '" + name + "' is declared twice (first at " + Place(first->second).Text() + ")");
    return true;
}

void Declarations::Index(const std::string& name, const Where& where, int ordinal, const Report& report) {
    // The first declaration keeps the name. The later one gets no entry, so the full pass finds no
    // match for it either.
    if (Taken(name, where, report)) return;
    entries_.emplace(name, Entry{FileNumber(where.file), where.line, ordinal, nullptr});
    names_.push_back(name);
}

void Declarations::AddPlain(Declared picture, const Report& report) {
    if (Taken(picture.name, picture.where, report)) return;
    const int file = FileNumber(picture.where.file);
    // Marked as read so that Find does not try to parse this file as picture XML.
    read_[file] = true;
    pictures_.push_back(std::move(picture));
    // `picture` has been moved from, so the name is read from the stored copy. Its address can go
    // into the entry because adding at the end of a deque does not move its elements.
    Declared& kept = pictures_.back();
    entries_.emplace(kept.name, Entry{file, kept.where.line, 0, &kept});
    names_.push_back(kept.name);
}

void Declarations::Add(Declared picture, int ordinal) {
    auto entry = entries_.find(picture.name);
    // If one file declares a name as pictures 0 and 3, the entry holds 0 and number 3 is dropped
    // here without a second report. The file is compared too, since another file may have that
    // name at the same ordinal.
    if (entry == entries_.end() || entry->second.ordinal != ordinal || entry->second.declared ||
        files_[entry->second.file] != picture.where.file)
        return;
    pictures_.push_back(std::move(picture));
    entry->second.declared = &pictures_.back();
}

const Declared* Declarations::Find(std::string_view name) {
    auto entry = entries_.find(name);
    if (entry == entries_.end()) return nullptr;
    // This reference stays good while more entries are added, because map nodes do not move.
    Entry& found = entry->second;
    if (!found.declared && !read_[found.file]) {
        // Set before reading, so a file that cannot be parsed, or no longer holds the picture, is
        // not read again at each lookup.
        read_[found.file] = true;
        const std::string file = files_[found.file];  // a copy: reading may add files
        ReadPictures(file, readText ? readText(file) : std::string(), *this, report, Pass::Full);
    }
    // Still null when the full pass did not bring the picture back.
    Declared* picture = found.declared;
    if (picture && picture->recipe) {
        // Taking the recipe out marks the picture as read, so its steps are not appended twice.
        // The local pointer keeps the tree alive through ReadParts; the tree goes when the last
        // recipe of the file does.
        const std::shared_ptr<const Recipe> recipe = std::move(picture->recipe);
        Reader(recipe->source, *this, report, Pass::Full).ReadParts(*picture, *recipe);
    }
    return picture;
}

void ReadPictures(const std::string& file, std::string_view text, Declarations& into, const Report& report,
                  Pass pass) {
    auto source = std::make_shared<ParsedFile>(file, text);
    // load_buffer parses a copy of its own, so the nodes do not point into `text`.
    auto result = source->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        report(Where{file, source->lines.At(result.offset)},
               std::string("not readable XML: ") + result.description());
        return;
    }
    // In the full pass the recipes share ownership of the tree. In the index pass nothing keeps
    // it, so it is freed once Run is done.
    Reader(std::move(source), into, report, pass).Run();
}

std::string Fill(std::string_view text, const Lookup& lookup, std::string* unknown) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // With no opening brace left, or none that is closed, the rest is copied as it stands.
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        const std::string_view key = text.substr(open + 1, close - open - 1);
        if (const std::string* value = lookup(key)) {
            // Inserted values are not scanned again, so braces inside a value survive as text.
            // With only a=1 known, "{a}-{b}" becomes "1-{b}" and b is the unknown name.
            out += *value;
        } else {
            if (unknown && unknown->empty()) *unknown = std::string(key);
            out.append(text.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

std::optional<float> ParseNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up, so "12px" is no number. from_chars can also read "inf" and
    // "nan", which the finite test turns away.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::vector<float> numbers;
    // Runs of separators count as one, so "1,,2" is two numbers. Empty text gives an empty list
    // rather than nothing, so callers check the count themselves.
    for (const std::string& cell : Cells(spaced)) {
        auto number = ParseNumber(cell);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Margins> ParseMargins(std::string_view text) {
    auto numbers = ParseNumbers(text);
    if (!numbers) return std::nullopt;
    const auto& n = *numbers;
    if (std::any_of(n.begin(), n.end(), [](float v) { return v < 0; })) return std::nullopt;
    switch (n.size()) {
        case 1:
            return Margins{n[0], n[0], n[0], n[0]};
        case 2:
            // Two numbers are top and bottom, then left and right: "8 12" gives left 12, top 8,
            // right 12, bottom 8.
            return Margins{n[1], n[0], n[1], n[0]};
        case 4:
            // The text runs top, right, bottom, left, but Margins starts at the left: "1 2 3 4"
            // gives left 4, top 1, right 2, bottom 3. The three-number form of CSS is refused.
            return Margins{n[3], n[0], n[1], n[2]};
        default:
            return std::nullopt;
    }
}

}  // namespace pf::picture
