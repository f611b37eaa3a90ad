/*
 * Reads the game's text assets and JSON tables into memory, answers lookups from them and fills
 * format strings. Create claims the one Instance and runs Load, which fills the containers that
 * the const getters read. The pointers the getters return point into those containers, so they are
 * good only while the manager lives. A missing asset is reported through pf::Fault and loading
 * goes on with the rest. The Format helpers translate through the current Instance when there is
 * one and work without it.
 */
#include "shell/txt_manager.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "shell/local_data_manager.h"

// Null before the first Create and again after the owner is destroyed, so callers check it before
// use.
TxtManager* TxtManager::Instance = nullptr;

namespace {

using nlohmann::json;

// A column as text whether the table wrote it as text or as a number.
std::string Text(const json& row, const char* column) {
    // A missing column and a null both read as empty text; callers cannot tell them apart.
    auto it = row.find(column);
    if (it == row.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    // Fractions take the same route as StringExtensions::Arg(float), so a table value and a
    // formatted argument read alike.
    if (it->is_number()) return LocalDataManager::FloatText(it->get<float>());
    return it->dump();
}
// Going through Text makes 5 and "5" equal in a table. A missing column, or text that ParseInt
// rejects, counts as 0.
int Int(const json& row, const char* column) {
    return LocalDataManager::ParseInt(Text(row, column)).value_or(0);
}
float Float(const json& row, const char* column) {
    return LocalDataManager::ParseFloat(Text(row, column)).value_or(0);
}

// Unlike Int this keeps the failure visible, so Load can skip a row without a usable id instead of
// filing it under 0.
std::optional<int> Id(const std::string& text) { return LocalDataManager::ParseInt(text); }

json Table(const std::string& name) {
    const pf::TextAsset* asset = pf::Resources::FindText("tables/" + name);
    if (!asset) {
        pf::Fault("missing table \"" + name + "\"");
        return json::array();
    }
    // The false turns exceptions off: broken JSON comes back as a discarded value, which is not an
    // array and so ends in the fault below.
    json rows = json::parse(asset->text(), nullptr, false);
    if (!rows.is_array()) {
        pf::Fault("table \"" + name + "\" is not a list of rows");
        return json::array();
    }
    return rows;
}

std::string Trim(std::string s) {
    const char* space = " \t\r\n";
    // For a text of blanks alone the search gives npos, and erasing up to npos empties the string.
    s.erase(0, s.find_first_not_of(space));
    auto end = s.find_last_not_of(space);
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

// The text searched for must not be empty: it would match at every position and the loop would not
// end. The search resumes behind the inserted text, so a replacement is not itself replaced.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

// A line with a bar starts an entry, and lines without one continue it. "0-1|Hello|x" followed by
// "world" stores "Hello\r\nworld" under "0-1"; what follows the second bar is dropped.
void TxtManager::ParseKeyedFile(const std::string& text, std::map<std::string, std::string>& out) {
    // Lines before the first key line collect under the empty key.
    std::string key, value;
    auto store = [&] {
        // A key without text is not stored, so GetTxt reports it as missing. Of two filled entries
        // with the same key the later one wins.
        if (!value.empty()) out[key] = value;
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        auto bar = line.find('|');
        if (bar != std::string::npos) {
            store();
            key = line.substr(0, bar);
            auto second = line.find('|', bar + 1);
            value = line.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1);
        } else {
            value += "\r\n" + line;
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // No key line follows the last entry to store it, so that happens here.
    store();
}

// Brings full-width commas, enumeration commas and line ends down to a plain comma, then splits
// there. The new list replaces the old one.
void TxtManager::SetScreenWords(const std::string& text) {
    std::string t = text;
    ReplaceAll(t, "，", ",");
    ReplaceAll(t, "\n", ",");
    ReplaceAll(t, "、", ",");
    screenWords_.clear();
    size_t start = 0;
    while (true) {
        size_t comma = t.find(',', start);
        // Trim also takes off the carriage return left by a CRLF line end. Empty entries stay in
        // the list, which is why both checks skip them.
        screenWords_.push_back(
            Trim(t.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// Run this once per object: the row lists are appended to, so a second call would double them,
// while the maps overwrite equal keys.
void TxtManager::Load() {
    for (auto& name : txtPath) {
        if (name.empty()) continue;
        const pf::TextAsset* file = pf::Resources::FindText(name);
        if (!file) {
            pf::Fault("missing text file \"" + name + "\"");
            continue;
        }
        // Each file has its own map under its name. GetTxt picks the map by the part of the key
        // before the first dash, so keys in file "3" have to start with "3-".
        ParseKeyedFile(file->text(), wordMap_[name]);
    }
    for (auto& row : Table("la2")) csvTxtDic_[Text(row, "m_ORIGINAL_TXT")] = Text(row, "m_TRANSLATE_TXT");
    // Both tables share one map and "shop" is read second, so a shop row replaces an item row with
    // the same ItemID.
    for (const char* table : {"item", "shop"}) {
        for (auto& row : Table(table)) {
            auto id = Id(Text(row, "ItemID"));
            if (!id) continue;
            ItemMenu m;
            m.ItemType = Text(row, "ItemType");
            m.ItemLevel = Text(row, "ItemLevel");
            m.ItemName = Text(row, "ItemName");
            m.Explain = Text(row, "Explain");
            m.ItemID = Text(row, "ItemID");
            m.money = Text(row, "money");
            m.moneyType = Int(row, "moneyType");
            m.sex = Int(row, "sex");
            m.percent_mode_1 = Text(row, "percent_mode_1");
            m.percent_mode_2 = Text(row, "percent_mode_2");
            m.percent_mode_3 = Text(row, "percent_mode_3");
            m.base_m1_mode_1 = Text(row, "base_m1_mode_1");
            m.base_m1_mode_2 = Text(row, "base_m1_mode_2");
            m.base_m1_mode_3 = Text(row, "base_m1_mode_3");
            m.base_m2_mode_1 = Text(row, "base_m2_mode_1");
            m.base_m2_mode_2 = Text(row, "base_m2_mode_2");
            m.base_m2_mode_3 = Text(row, "base_m2_mode_3");
            m.top_level_mode_1 = Text(row, "top_level_mode_1");
            m.top_level_mode_2 = Text(row, "top_level_mode_2");
            m.top_level_mode_3 = Text(row, "top_level_mode_3");
            m.value = Text(row, "value");
            m.valueType = Int(row, "valueType");
            m.bonus = Float(row, "bonus");
            itemDic_[*id] = std::move(m);
        }
    }
    // These rows, like those of the tables below, are filled by position: the order must match the
    // fields of the struct. Nearly all are strings, so a swapped pair would still compile.
    for (auto& row : Table("action"))
        actions_.push_back({Text(row, "Type"), Text(row, "explain"), Text(row, "action"),
                            Text(row, "actionValue"), Text(row, "money"), Text(row, "moneyType")});
    for (auto& row : Table("title"))
        if (auto id = Id(Text(row, "id")))
            titles_[*id] = {Text(row, "id"), Text(row, "action"), Text(row, "name"), Text(row, "explain"),
                            Text(row, "money")};
    for (auto& row : Table("car"))
        if (auto id = Id(Text(row, "id")))
            cars_[*id] = {Text(row, "type"),    Text(row, "id"),    Text(row, "name"),
                          Text(row, "explain"), Text(row, "money"), Text(row, "moneyType"),
                          Text(row, "rented")};
    for (auto& row : Table("lovertalk"))
        loverTalk_.push_back({Text(row, "Talkyou"), Text(row, "Answer1"), Text(row, "Answer2"),
                              Text(row, "Answer3"), Text(row, "Answer4")});
    for (auto& row : Table("kid"))
        kids_.push_back({Int(row, "id"), Text(row, "talent"), Text(row, "talentExplain"),
                         Int(row, "talentType"), Text(row, "basePoint"), Text(row, "addPoint"),
                         Int(row, "pointType"), Int(row, "percent"), Int(row, "maxLevel")});
    for (auto& row : Table("event")) {
        std::string type = Text(row, "type");
        // A type other than these two, even an empty one, lands in mode 0. The numbers must agree
        // with LocalDataManager::GameDifficulty, by which GetEventList picks its list.
        int mode = type == "困难模式" ? 1 : type == "炼狱模式" ? 2 : 0;
        events_[mode].push_back({type, Text(row, "name"), Text(row, "explain"), Text(row, "percentage"),
                                 Text(row, "money"), Text(row, "money_ad"), Text(row, "moneyType"),
                                 Int(row, "id")});
    }
    if (const pf::TextAsset* txt = pf::Resources::FindText("txt")) {
        size_t start = 0;
        const std::string& t = txt->text();
        while (start <= t.size()) {
            size_t nl = t.find('\n', start);
            // Blank lines are kept, because GetTxtByType addresses a line by its position, counted
            // from 0.
            txtList_.push_back(t.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
    } else {
        pf::Fault("missing text file \"txt\"");
    }
    if (const pf::TextAsset* word = pf::Resources::FindText("word"))
        SetScreenWords(word->text());
    else
        pf::Fault("missing text file \"word\"");
}

void TxtManager::Create() {
    // A second manager leaves the first in charge and loads nothing.
    if (Instance && Instance != this) return;
    Instance = this;
    Load();
}

void TxtManager::Destroyed() {
    // The check keeps a second manager's end from clearing the pointer to the one still in use.
    if (Instance == this) Instance = nullptr;
}

std::string TxtManager::GetTxt(const std::string& key) const {
    // A text asked for and missing reads as empty, and is a fault the tests catch.
    if (auto file = wordMap_.find(key.substr(0, key.find('-'))); file != wordMap_.end())
        if (auto it = file->second.find(key); it != file->second.end()) return it->second;
    pf::Fault("missing text key \"" + key + "\"");
    return {};
}

// A source with no translation, or an empty one, comes back unchanged and without a fault.
std::string TxtManager::GetCSVtxt(const std::string& source) const {
    auto it = csvTxtDic_.find(source);
    return it == csvTxtDic_.end() || it->second.empty() ? source : it->second;
}

const ItemMenu* TxtManager::GetItemByID(int id) const {
    const ItemMenu* row = FindItemByID(id);
    if (!row) pf::Fault("missing item row " + std::to_string(id));
    return row;
}

const ItemMenu* TxtManager::FindItemByID(int id) const {
    auto it = itemDic_.find(id);
    // Map entries do not move when others are added, so the pointer outlasts later insertions.
    return it == itemDic_.end() ? nullptr : &it->second;
}

// Turns a position within a kind into an item id. For kind 0, 5 becomes 1005 while 1101 and above
// are taken as ids already; for kind 1, 7 becomes 2007 and ids start at 2101. Kinds 2 to 4 add
// their offset to any index, and another kind uses the index as the id.
const ItemMenu* TxtManager::GetItemByType(int kind, int index) const {
    int id = index;
    switch (kind) {
        case 0:
            id = index < 1101 ? index + 1000 : index;
            break;
        case 1:
            id = index < 2101 ? index + 2000 : index;
            break;
        case 2:
            id = index + 3000;
            break;
        case 3:
            id = index + 4000;
            break;
        case 4:
            id = index + 5000;
            break;
        default:
            break;
    }
    return GetItemByID(id);
}

std::vector<const ActionMenu*> TxtManager::GetActionByType(int t) const {
    // Another t leaves the page empty, which matches only rows whose Type is empty.
    std::string page = t == 0 ? "收集奖励" : t == 1 ? "目标奖励" : "";
    std::vector<const ActionMenu*> rows;
    for (auto& a : actions_)
        if (a.Type == page) rows.push_back(&a);
    return rows;
}

const TitleMenu* TxtManager::graduationActionById(int id) const {
    // The test for 31 must come first, or 31 would become 30. Ids up to 3 stay as they are and
    // higher ones move down by one, so 10 reads row 9.
    return graduationActionById2(id == 31 ? 39 : id > 3 ? id - 1 : id);
}

const TitleMenu* TxtManager::graduationActionById2(int id) const {
    auto it = titles_.find(id);
    if (it == titles_.end()) {
        pf::Fault("missing title row " + std::to_string(id));
        return nullptr;
    }
    return &it->second;
}

const CarMenu* TxtManager::GetCarById(int id) const {
    auto it = cars_.find(id);
    if (it == cars_.end()) {
        pf::Fault("missing car row " + std::to_string(id));
        return nullptr;
    }
    return &it->second;
}

std::vector<const eventMenu*> TxtManager::GetEventList() const {
    std::vector<const eventMenu*> rows;
    // Uses find because operator[] would insert and cannot be called in a const method; a
    // difficulty without events gives an empty list.
    if (auto it = events_.find(LocalDataManager::GameDifficulty); it != events_.end())
        for (auto& e : it->second) rows.push_back(&e);
    return rows;
}

const LoverTalkMenu* TxtManager::GetRandomTalk() const {
    if (loverTalk_.empty()) return nullptr;
    // Range has to leave out its upper bound here, since the size itself is no valid index.
    return &loverTalk_[pf::Random::Range(0, static_cast<int>(loverTalk_.size()))];
}

// Draws a row by weight, with percent counted in thousandths. With percents 200, 300 and 500, a
// draw of 450 passes the first sum, 200, and falls below the second, 500, so index 1 is chosen. If
// the sums never exceed the draw, the first row stands; with no rows, index is 0 and row null.
void TxtManager::GetRandomTalent(int& index, const KidTalentMenu*& row) const {
    index = 0;
    row = kids_.empty() ? nullptr : &kids_[0];
    int r = pf::Random::Range(0, 1000);
    int sum = 0;
    for (size_t i = 0; i < kids_.size(); ++i) {
        sum += kids_[i].percent;
        if (r < sum) {
            index = static_cast<int>(i);
            row = &kids_[i];
            return;
        }
    }
}

// An index out of range gives null without a fault, so the caller has to check.
const KidTalentMenu* TxtManager::GetTalent(int index) const {
    return index >= 0 && index < static_cast<int>(kids_.size()) ? &kids_[index] : nullptr;
}

std::string TxtManager::GetTxtByType(int index) const {
    if (index >= 0 && index < static_cast<int>(txtList_.size())) return txtList_[index];
    pf::Fault("missing line " + std::to_string(index) + " of \"txt\"");
    return {};
}

std::string TxtManager::CheckScreenWord(const std::string& word) const {
    for (auto& banned : screenWords_) {
        // An empty entry would match every text and keep ReplaceAll from ending.
        if (banned.empty() || word.find(banned) == std::string::npos) continue;
        std::string out = word;
        // Each occurrence becomes a single star whatever its length: with "abc" banned, "xabcy"
        // turns into "x*y".
        ReplaceAll(out, banned, "*");
        return out;
    }
    return word;
}

// Reports the first hit in the order of the list, not of the text. Without a hit, found keeps its
// old value.
bool TxtManager::CheckContainsScreenWord(const std::string& word, std::string& found) const {
    for (auto& banned : screenWords_) {
        if (!banned.empty() && word.find(banned) != std::string::npos) {
            found = banned;
            return true;
        }
    }
    return false;
}

namespace {
const pf::Register<TxtManager> reg("TxtManager");

// "1234567" to "1,234,567"; the sign stays in front.
std::string Group(const std::string& digits) {
    std::string out;
    size_t start = digits[0] == '-' ? 1 : 0;
    size_t n = digits.size() - start;
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in front of a digit when the digits left are a multiple of three: for
        // 1234567 at i = 1 (six left) and i = 4 (three left). The test i > 0 keeps 123456 from
        // starting with a comma.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[start + i];
    }
    return (start ? "-" : "") + out;
}

// A number with `decimals` places, rounded half away from zero, optionally grouped.
std::string Fixed(double v, int decimals, bool grouped) {
    double scale = std::pow(10.0, decimals);
    // Rounding the magnitude first settles exact halves: -2.5 with no places gives 3 here and "-3"
    // in the end, where snprintf alone would normally round to the even 2.
    double r = std::round(std::fabs(v) * scale) / scale;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s = buf;
    auto dot = s.find('.');
    std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot);
    if (grouped) whole = Group(whole);
    // Looks at the rounded value, so -0.001 with two places reads "0.00" and not "-0.00".
    bool negative = v < 0 && r != 0;
    return (negative ? "-" : "") + whole + frac;
}

// A whole number keeps every digit: money runs past what a double holds exactly.
std::string Whole(int64_t v, int decimals, bool grouped) {
    std::string digits = std::to_string(v);
    if (grouped) digits = Group(digits);
    // The places of a whole number are just zeros: 1234567 grouped with two places reads
    // "1,234,567.00".
    return decimals > 0 ? digits + "." + std::string(static_cast<size_t>(decimals), '0') : digits;
}

// Applies one format such as "n0" to an argument already turned into text. An argument that is not
// a number, or a format letter other than n, f and d, leaves the text unchanged.
std::string Apply(const std::string& arg, const std::string& format) {
    if (format.empty()) return arg;
    const char* end = arg.data() + arg.size();
    char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(format[0])));
    // "n0" asks for no places and "f3" for three; a bare "n" or "f" means two. For "d" the places
    // are ignored.
    int places = format.size() > 1 ? std::atoi(format.c_str() + 1) : (kind == 'n' || kind == 'f' ? 2 : 0);
    int64_t whole;
    // Whole numbers are tried first to keep them out of double. The parse must use up the entire
    // argument: "12.5" stops at the point and goes on to the double below.
    if (auto [p, ec] = std::from_chars(arg.data(), end, whole); ec == std::errc() && p == end) {
        if (kind == 'n' || kind == 'f') return Whole(whole, places, kind == 'n');
        if (kind == 'd') return Whole(whole, 0, false);
        return arg;
    }
    double v;
    auto [p, ec] = std::from_chars(arg.data(), end, v);
    if (ec != std::errc() || p != end) return arg;
    if (kind == 'n') return Fixed(v, places, true);
    if (kind == 'f') return Fixed(v, places, false);
    if (kind == 'd') return Fixed(v, 0, false);
    return arg;
}
}  // namespace

std::string StringExtensions::Format(const std::string& format) { return format; }

// Translates the whole format, then fills it in one pass: "{0}: {1:n0}" with "Gold" and "1200"
// gives "Gold: 1,200". Filled-in text is not scanned again, so braces inside an argument stay as
// they are.
std::string StringExtensions::Format(const std::string& format, const std::vector<std::string>& args) {
    std::string f = TxtManager::Instance ? TxtManager::Instance->GetCSVtxt(format) : format;
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '{' && i + 1 < f.size() && std::isdigit(static_cast<unsigned char>(f[i + 1]))) {
            size_t close = f.find('}', i);
            if (close != std::string::npos) {
                std::string inside = f.substr(i + 1, close - i - 1);
                auto colon = inside.find(':');
                auto index = LocalDataManager::ParseInt(inside.substr(0, colon));
                // With an index that is invalid or beyond the arguments, the brace is copied as
                // ordinary text, so "{5}" with one argument shows as "{5}".
                if (index && *index >= 0 && *index < static_cast<int>(args.size())) {
                    out += Apply(args[*index], colon == std::string::npos ? "" : inside.substr(colon + 1));
                    // Stops on the closing brace; the loop's own step then moves past it.
                    i = close;
                    continue;
                }
            }
        }
        out += f[i];
    }
    return out;
}

std::string StringExtensions::Arg(int64_t v) { return std::to_string(v); }
std::string StringExtensions::Arg(int v) { return std::to_string(v); }
std::string StringExtensions::Arg(double v) {
    char buf[40];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads "0.3".
    std::snprintf(buf, sizeof buf, "%.15G", v);
    return buf;
}
std::string StringExtensions::Arg(float v) { return LocalDataManager::FloatText(v); }
std::string StringExtensions::Arg(const std::string& v) { return v; }
std::string StringExtensions::Arg(const char* v) { return v; }

std::string ToolManager::NumToString(int64_t num) { return std::to_string(num); }
// Keeps the leading number only: "007" gives "7" and "12abc" gives "12". Text that does not start
// with a number, or a number too large for 64 bits, leaves v at 0.
std::string ToolManager::NumToString(const std::string& num) {
    int64_t v = 0;
    std::from_chars(num.data(), num.data() + num.size(), v);
    return std::to_string(v);
}
