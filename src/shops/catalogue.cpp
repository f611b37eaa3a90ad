#include "shops/catalogue.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/faults.h"
#include "platform/scene/resources.h"
#include "shell/local_data_manager.h"

namespace catalogue {
namespace {

// The item table holds each outfit's, hairstyle's and pet's price once for the shops' cards and for the
// purchase: the n-th row of a kind for the man is item n, and a woman's row costs what his does.
constexpr const char* kItemTable = "tables/item";
constexpr const char* kOutfitKind = "服饰";
constexpr const char* kHairKind = "发型";
constexpr const char* kPetKind = "宠物";
constexpr int kGemCurrency = 1;

// A cell as a whole number, written as a number or as text; 0 when it is neither.
int Whole(const nlohmann::json& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) return LocalDataManager::ParseInt(it->get<std::string>()).value_or(0);
    return 0;
}

std::vector<Price> ReadShelf(const char* kind) {
    std::vector<Price> shelf;
    const pf::TextAsset* asset = pf::Resources::GetText(kItemTable);
    if (!asset) return shelf;
    auto rows = nlohmann::json::parse(asset->text(), nullptr, false);
    if (!rows.is_array()) {
        pf::Fault(std::string(kItemTable) + ": not a list of items");
        return shelf;
    }
    for (const auto& row : rows) {
        if (!row.is_object() || !row.contains("ItemType") || row["ItemType"] != kind ||
            Whole(row, "sex") != 0)
            continue;
        const int amount = Whole(row, "money");
        if (Whole(row, "moneyType") == kGemCurrency)
            shelf.push_back({0, amount});
        else
            shelf.push_back({amount, 0});
    }
    return shelf;
}

// A kind's prices, read when first asked for (and again while the table cannot be read).
Price OnShelf(const char* kind, std::vector<Price>& shelf, int item) {
    if (shelf.empty()) shelf = ReadShelf(kind);
    if (item < 0 || item >= static_cast<int>(shelf.size())) return {};
    return shelf[item];
}

}  // namespace

const std::array<PetEntry, kPets> kPetShop = {{
    {"btn_cat", 0, 19},
    {"btn_dog", 1, 0},
    {"btn_pig", 2, 1},
    {"btn_rabbit", 3, 2},
    {"btn_d_fox", 4, 3},
    {"btn_rocoon", 5, 4},
    {"btn_fox", 6, 5},
    {"btn_alphadog", 7, 6},
    {"btn_pangguin", 8, 7},
    {"btn_chick", 9, 8},
    {"btn_alpaca", 10, 9},
    {"btn_turtle", 11, 10},
    {"btn_ele", 12, 11},
    {"btn_snake", 13, 12},
    {"btn_panda", 14, 13},
    {"btn_parret", 15, 14},
    {"btn_dragon", 16, 15},
    {"btn_tiger", 17, 16},
    {"btn_elepant", 18, 17},
    {"btn_kang", 19, 18},
    {"btn_pinix", kNone, kNone},
    {"btn_pega", 20, 20},
    {"btn_babychick", 21, 21},
    {"btn_waterdog", kNone, kNone},
    {"btn_Wdragon", kNone, kNone},
    {"btn_monkey", 22, 22},
    {"btn_wolf", kNone, kNone},
}};

Price Outfit(int outfit) {
    static std::vector<Price> shelf;
    return OnShelf(kOutfitKind, shelf, outfit);
}

Price Hairstyle(int hairstyle) {
    static std::vector<Price> shelf;
    return OnShelf(kHairKind, shelf, hairstyle);
}

Price Pet(int pet) {
    static std::vector<Price> shelf;
    return OnShelf(kPetKind, shelf, pet);
}

}  // namespace catalogue
