/*
 * Turns four JSON texts into lookup tables, then answers gift-code lookups and lottery draws from
 * them. Items are kept by id; gift codes are checked against them and the lottery's prize list is
 * copied from them, so the item table has to be read before both. The readers parse without
 * exceptions and note problems in errors_, so one bad file does not stop the others from loading.
 * A draw narrows step by step: the kinds that have something fitting, one kind by weight, one
 * rarity by weight, then one item with even chances.
 */
#include "standin/server_content.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets.h"

namespace standin {
namespace {

using nlohmann::json;

// Both limits apply to the normalised code, after the blanks around it are gone. The error text in
// ReadGiftCodes spells the numbers out and has to change with them.
constexpr std::size_t kMinCodeLength = 4;
constexpr std::size_t kMaxCodeLength = 32;
// The lottery window has ten tiles; more items than that would be dropped unseen.
constexpr int kMaxDrawItems = 10;
// House levels count from 1 and cars from 0, so these give the ranges 1 to 17 and 0 to 19.
// ToolProblem's messages repeat those numbers as text.
constexpr int kHouseLevels = 17;
constexpr int kCarCount = 20;

// Ties together the names one kind goes by in the lottery file, the item table, the code and the
// gift categories. A new kind needs a row here and, to be given by a gift code, a case in
// ToolProblem.
struct KindName {
    const char* file;      // the lottery file's word
    const char* itemType;  // the item table's type
    PrizeItem::Kind kind;
    int category;  // the gift category that grants it
};
constexpr KindName kKinds[] = {
    {"outfit", "服饰", PrizeItem::kOutfit, kGiftOutfit},
    {"hair", "发型", PrizeItem::kHair, kGiftHair},
    {"pet", "宠物", PrizeItem::kPet, kGiftPet},
};

const KindName* KindByFileWord(std::string_view word) {
    for (const auto& k : kKinds)
        if (word == k.file) return &k;
    return nullptr;
}

const KindName* KindByItemType(std::string_view type) {
    for (const auto& k : kKinds)
        if (type == k.itemType) return &k;
    return nullptr;
}

// Items get their kind from a row of kKinds in ReadItems, so for them the loop finds a match and
// the first-row fallback is not reached.
const KindName& KindOf(PrizeItem::Kind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12a" ends early and is refused, as are a leading blank or plus sign and a value too large for
// int.
std::optional<int> DecimalInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A member of a JSON object as a string, or nothing when absent or of another type.
std::optional<std::string> StringMember(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<int64_t> IntMember(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
}

// A weight table {"word": weight}: non-negative integers, at least one above zero.
std::optional<std::map<std::string, int>> Weights(const json& table) {
    if (!table.is_object()) return std::nullopt;
    std::map<std::string, int> weights;
    int total = 0;
    for (const auto& [word, weight] : table.items()) {
        // The value is compared as a 64-bit number before it is narrowed, so 3000000000 is refused
        // and not cut down to some other int. One bad weight, a fraction such as 1.5 included,
        // refuses the whole table.
        if (!weight.is_number_integer() || weight.get<int64_t>() < 0 || weight.get<int64_t>() > 1'000'000)
            return std::nullopt;
        weights[word] = weight.get<int>();
        total += weight.get<int>();
    }
    // Single zeros are allowed and switch a word off, but PickByWeight needs a total above zero:
    // with 0 its range would run from 0 to -1.
    if (total <= 0) return std::nullopt;
    return weights;
}

// Index of a pick by weight; weights must not all be zero.
std::size_t PickByWeight(const std::vector<int>& weights, std::mt19937& random) {
    int total = 0;
    for (int w : weights) total += w;
    // The roll walks through the weights, losing each one it passes. With weights 3, 0, 2 it is 0
    // to 4: a roll of 3 becomes 0 after the first, is not below the 0 of the second, and lands on
    // index 2. An entry of weight zero is therefore not picked.
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return i;
        roll -= weights[i];
    }
    return weights.size() - 1;
}

bool ForSex(const PrizeItem& item, int sex) { return item.kind == PrizeItem::kPet || item.sex == sex; }

}  // namespace

// Only the file reading happens here; FromTexts does the parsing and checking, so texts from any
// other source pass through the same rules.
ServerContent ServerContent::FromAssets() {
    auto read = [](const char* file) { return pf::assets::ReadText(file).value_or(""); };
    return FromTexts(read(kAnnouncementsFile), read(kGiftCodesFile), read(kLotteryFile),
                     read(kItemTableFile));
}

ServerContent ServerContent::FromTexts(std::string_view announcements, std::string_view giftCodes,
                                       std::string_view lottery, std::string_view itemTable) {
    ServerContent content;
    // Items first: the gift codes and the lottery both refer to item rows.
    content.ReadItems(itemTable);
    content.ReadAnnouncements(announcements);
    content.ReadGiftCodes(giftCodes);
    content.ReadLottery(lottery);
    return content;
}

// Recording a problem does not stop the loading by itself. The readers return after it when the
// file as a whole is unusable, and continue after it when only one entry is.
void ServerContent::Error(const std::string& file, const std::string& what) {
    errors_.push_back(file + ": " + what);
}

const PrizeItem* ServerContent::Item(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : &found->second;
}

void ServerContent::ReadItems(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no array and so
    // ends in the error below. The other readers rely on the same behaviour.
    const json rows = json::parse(text, nullptr, false);
    if (!rows.is_array()) return Error(kItemTableFile, "not a list of rows");
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        const auto type = StringMember(row, "ItemType");
        const KindName* kind = type ? KindByItemType(*type) : nullptr;
        if (!kind) continue;  // cars and shop goods are neither prizes nor looks
        // The id must be digits held in a JSON string; StringMember gives nothing for a plain JSON
        // number, so such a row is reported too.
        const auto id = DecimalInt(StringMember(row, "ItemID").value_or(""));
        if (!id) {
            Error(kItemTableFile, "a row without a numeric ItemID");
            continue;
        }
        PrizeItem item;
        item.id = *id;
        item.name = StringMember(row, "ItemName").value_or("");
        item.level = StringMember(row, "ItemLevel").value_or("");
        item.kind = kind->kind;
        item.sex = static_cast<int>(IntMember(row, "sex").value_or(0));
        // If two rows share an id, the later one replaces the earlier without an error.
        items_[item.id] = item;
    }
}

void ServerContent::ReadAnnouncements(std::string_view text) {
    const json list = json::parse(text, nullptr, false);
    if (!list.is_array()) return Error(kAnnouncementsFile, "not a list of announcements");
    for (const auto& entry : list) {
        const auto content = entry.is_object() ? StringMember(entry, "content") : std::nullopt;
        if (!content || content->empty()) {
            Error(kAnnouncementsFile, "an announcement without content");
            continue;
        }
        announcements_.push_back({*content, StringMember(entry, "createTime").value_or("")});
    }
}

// Trims blanks, tabs and line ends, then capitalises ASCII letters only; blanks inside the code
// stay. For " ab-12" and a line end, the first kept index is 1 and the last 5, so 5 characters
// remain and the result is "AB-12". Loading and lookup both go through here, so their keys agree.
std::string ServerContent::NormaliseCode(std::string_view typed) {
    const auto first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    typed = typed.substr(first, typed.find_last_not_of(" \t\r\n") - first + 1);
    std::string code(typed);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return code;
}

// The normalised form is written even when no bundle matches. The returned pointer refers into
// bundles_ and must not outlive this object.
const GiftBundle* ServerContent::FindCode(std::string_view typed, std::string* normalised) const {
    const std::string code = NormaliseCode(typed);
    if (normalised) *normalised = code;
    const auto found = bundles_.find(code);
    return found == bundles_.end() ? nullptr : &found->second;
}

namespace {

bool ValidCodeText(const std::string& code) {
    if (code.size() < kMinCodeLength || code.size() > kMaxCodeLength) return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Why a tool cannot be granted as written, or empty when it can.
std::string ToolProblem(const GiftTool& tool, const PrizeItem* item) {
    switch (tool.category) {
        case kGiftOutfit:
        case kGiftHair:
        case kGiftPet:
            if (!item || KindOf(item->kind).category != tool.category)
                return "toolId " + std::to_string(tool.toolId) + " is no item of category " +
                       std::to_string(tool.category);
            return {};
        case kGiftStats:
        case kGiftMaxima:
        case kGiftMoney:
        case kGiftGems:
            return tool.amount > 0 ? "" : "amount must be above 0";
        case kGiftHouse:
            return tool.amount >= 1 && tool.amount <= kHouseLevels ? "" : "house level must be 1 to 17";
        case kGiftCar:
            return tool.amount >= 0 && tool.amount < kCarCount ? "" : "car number must be 0 to 19";
        case kGiftMemberCard1:
        case kGiftMemberCard2:
        case kGiftMemberCard3:
            return {};
        default:
            return "category " + std::to_string(tool.category) + " grants nothing";
    }
}

}  // namespace

void ServerContent::ReadGiftCodes(std::string_view text) {
    const json list = json::parse(text, nullptr, false);
    if (!list.is_array()) return Error(kGiftCodesFile, "not a list of codes");
    for (const auto& entry : list) {
        const std::string code =
            NormaliseCode(entry.is_object() ? StringMember(entry, "code").value_or("") : "");
        if (!ValidCodeText(code)) {
            Error(kGiftCodesFile, "a code must be 4 to 32 letters, digits or hyphens: \"" + code + "\"");
            continue;
        }
        if (bundles_.count(code)) {
            Error(kGiftCodesFile, code + " is listed twice");
            continue;
        }
        GiftBundle bundle;
        bundle.name = StringMember(entry, "name").value_or("");
        bundle.description = StringMember(entry, "description").value_or("");
        const auto tools = entry.find("tools");
        std::string problem = bundle.name.empty() ? "no name" : "";
        if (problem.empty() && (tools == entry.end() || !tools->is_array() || tools->empty()))
            problem = "no tools";
        // The problem is tested before tools->size(), since tools may be the end iterator when a
        // check above failed. The loop stops at the first problem, and one bad tool costs the code
        // its whole bundle.
        for (std::size_t i = 0; problem.empty() && i < tools->size(); ++i) {
            const json& raw = (*tools)[i];
            const auto category = raw.is_object() ? IntMember(raw, "category") : std::nullopt;
            if (!category) {
                problem = "a tool without a category";
                break;
            }
            GiftTool tool;
            tool.category = static_cast<int>(*category);
            tool.toolId = static_cast<int>(IntMember(raw, "toolId").value_or(0));
            // A tool without an amount counts as one, which passes the amount checks in
            // ToolProblem.
            tool.amount = IntMember(raw, "amount").value_or(1);
            const PrizeItem* item = Item(tool.toolId);
            problem = ToolProblem(tool, item);
            // A look is the row's sex's own; pets suit everyone.
            if (item && item->kind != PrizeItem::kPet) tool.sex = item->sex;
            bundle.tools.push_back(tool);
        }
        if (!problem.empty()) {
            Error(kGiftCodesFile, problem.insert(0, code + ": "));
            continue;
        }
        // Both containers are filled together and only here, so codes() lists exactly the codes
        // FindCode can find.
        bundles_[code] = std::move(bundle);
        codeOrder_.push_back(code);
    }
}

// Draw types are stored last, so each early return above that loop leaves draws_ empty and Odds
// then finds no type at all.
void ServerContent::ReadLottery(std::string_view text) {
    const json file = json::parse(text, nullptr, false);
    if (!file.is_object()) return Error(kLotteryFile, "not an object");
    const auto kinds = file.contains("kinds") ? Weights(file["kinds"]) : std::nullopt;
    if (!kinds) return Error(kLotteryFile, "\"kinds\" must give each kind a weight");
    for (const auto& [word, weight] : *kinds) {
        const KindName* kind = KindByFileWord(word);
        if (!kind) return Error(kLotteryFile, "unknown kind \"" + word + "\"");
        kindWeights_[kind->kind] = weight;
    }
    std::set<int> excluded;
    if (file.contains("excluded") && file["excluded"].is_array())
        for (const auto& id : file["excluded"])
            if (id.is_number_integer()) excluded.insert(id.get<int>());
    // The exclusions touch only the lottery: gift codes look in items_ and can still grant an
    // excluded item. The map's order puts prizes_ in ascending id, which keeps picks repeatable
    // for the same files and generator state.
    for (const auto& [id, item] : items_)
        if (!excluded.count(id)) prizes_.push_back(item);
    if (!file.contains("draws") || !file["draws"].is_array()) return Error(kLotteryFile, "no \"draws\"");
    for (const auto& draw : file["draws"]) {
        const auto type = draw.is_object() ? IntMember(draw, "type") : std::nullopt;
        const auto items = type ? IntMember(draw, "items") : std::nullopt;
        // Each value is looked up only if the one before it was found, so levels being set means
        // type and items are set too, and the check below may dereference them. A repeated type is
        // reported and the first entry stays.
        const auto levels = items && draw.contains("levels") ? Weights(draw["levels"]) : std::nullopt;
        if (!levels || *items < 1 || *items > kMaxDrawItems || draws_.count(static_cast<int>(*type))) {
            Error(kLotteryFile, "a draw needs a new type, 1 to 10 items and rarity weights");
            continue;
        }
        draws_[static_cast<int>(*type)] = {static_cast<int>(*items), *levels};
    }
}

const DrawOdds* ServerContent::Odds(int drawType) const {
    const auto found = draws_.find(drawType);
    return found == draws_.end() ? nullptr : &found->second;
}

// The pointers refer into prizes_, which is filled during loading and must not change while a pool
// is in use.
std::vector<const PrizeItem*> ServerContent::Pool(PrizeItem::Kind kind, int sex, const DrawOdds& odds) const {
    std::vector<const PrizeItem*> pool;
    for (const auto& item : prizes_) {
        const auto weight = odds.levels.find(item.level);
        if (item.kind == kind && ForSex(item, sex) && weight != odds.levels.end() && weight->second > 0)
            pool.push_back(&item);
    }
    return pool;
}

std::vector<PrizeItem> ServerContent::Draw(const DrawOdds& odds, int sex, int count,
                                           std::mt19937& random) const {
    // The kinds that hold something of a weighted rarity for this player, by weight.
    std::vector<std::vector<const PrizeItem*>> pools;
    // Runs parallel to pools: the same index means the same kind. With outfit 5, hair 3 and pet 2
    // but no fitting hair, the weights are 5 and 2, so rolls 0 to 4 give an outfit and 5 or 6 a
    // pet.
    std::vector<int> kindWeights;
    for (const auto& [kind, weight] : kindWeights_) {
        auto pool = Pool(kind, sex, odds);
        if (pool.empty() || weight == 0) continue;
        pools.push_back(std::move(pool));
        kindWeights.push_back(weight);
    }
    std::vector<PrizeItem> drawn;
    // Nothing leaves a pool after a pick, so one draw can give the same item twice.
    for (int i = 0; i < count && !pools.empty(); ++i)
        drawn.push_back(PickFrom(pools[PickByWeight(kindWeights, random)], odds, random));
    return drawn;
}

// The pool must come from Pool with the same odds and not be empty; then at least one rarity has a
// weight and items. Choosing the rarity first keeps its chance independent of how many items share
// it: with weights 1 and 9 and two items in the first rarity, each of those two comes up once in
// 20 picks on average.
PrizeItem ServerContent::PickFrom(const std::vector<const PrizeItem*>& pool, const DrawOdds& odds,
                                  std::mt19937& random) {
    // A rarity by the draw's weights among those the pool has, then any item of that rarity.
    std::vector<std::string> levels;
    std::vector<int> levelWeights;
    for (const auto& [level, weight] : odds.levels) {
        // The capture gives the structured binding a new name because C++17 lambdas cannot capture
        // one directly.
        const bool present = std::any_of(pool.begin(), pool.end(), [&level = level](const PrizeItem* item) {
            return item->level == level;
        });
        if (!present || weight == 0) continue;
        levels.push_back(level);
        levelWeights.push_back(weight);
    }
    const std::string& level = levels[PickByWeight(levelWeights, random)];
    std::vector<const PrizeItem*> choices;
    for (const PrizeItem* item : pool)
        if (item->level == level) choices.push_back(item);
    return *choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

}  // namespace standin
