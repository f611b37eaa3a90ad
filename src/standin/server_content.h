// What the local game server hands out, read from its asset files: the announcements, the gift codes with
// their bundles, and the lottery's odds over the looks and pets of the item table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

inline constexpr const char* kAnnouncementsFile = "standin/announcements.json";
inline constexpr const char* kGiftCodesFile = "standin/gift_codes.json";
inline constexpr const char* kLotteryFile = "standin/lottery.json";
inline constexpr const char* kItemTableFile = "text/tables/item.json";

struct Announcement {
    std::string content;
    std::string createTime;
};

// Gift categories, as the game grants them.
enum GiftCategory : int {
    kGiftOutfit = 0,
    kGiftHair = 1,
    kGiftPet = 2,
    kGiftStats = 3,
    kGiftMaxima = 4,
    kGiftMoney = 5,
    kGiftGems = 6,
    kGiftHouse = 8,
    kGiftCar = 9,
    kGiftMemberCard1 = 101,
    kGiftMemberCard2 = 102,
    kGiftMemberCard3 = 103,
};

// One thing a bundle grants. A look is for players of its row's sex only.
struct GiftTool {
    int category = 0;
    int toolId = 0;
    int64_t amount = 0;
    std::optional<int> sex;
};

struct GiftBundle {
    std::string name;
    std::string description;
    std::vector<GiftTool> tools;
};

// A look or pet the lottery can give: an item row of type outfit, hairstyle or pet.
struct PrizeItem {
    enum Kind { kOutfit, kHair, kPet };
    int id = 0;
    std::string name;
    std::string level;
    Kind kind = kOutfit;
    int sex = 0;
};

// One kind of draw: how many items it gives and the weight of each rarity letter.
struct DrawOdds {
    int items = 0;
    std::map<std::string, int> levels;
};

// Everything the server reads from assets. Loading never fails as a whole: a bad entry is left out and
// described in errors.
class ServerContent {
  public:
    // From the asset files of the game.
    static ServerContent FromAssets();
    // From the texts of the four files (announcements, gift codes, lottery, item table).
    static ServerContent FromTexts(std::string_view announcements, std::string_view giftCodes,
                                   std::string_view lottery, std::string_view itemTable);

    const std::vector<Announcement>& announcements() const { return announcements_; }
    const std::vector<std::string>& errors() const { return errors_; }

    // The bundle of a code as a player typed it (surrounding blanks and letter case do not matter), with
    // its normalised form for the used-codes record.
    const GiftBundle* FindCode(std::string_view typed, std::string* normalised) const;
    // The codes in the file's order, normalised.
    const std::vector<std::string>& codes() const { return codeOrder_; }

    // The odds of a draw type, or nothing for a type the file does not list.
    const DrawOdds* Odds(int drawType) const;
    // `count` prizes for a player of the given sex (0 a man): each is a kind by the kind weights (among the
    // kinds that have items of the draw's rarities), then a rarity by the draw's weights among those that
    // kind has, then any item of both. Outfits and hairstyles are the sex's own; pets are for everyone.
    // None when nothing fits.
    std::vector<PrizeItem> Draw(const DrawOdds& odds, int sex, int count, std::mt19937& random) const;

    // Normalises a typed code: blanks around it dropped, letters made capital.
    static std::string NormaliseCode(std::string_view typed);

  private:
    void ReadItems(std::string_view text);
    void ReadAnnouncements(std::string_view text);
    void ReadGiftCodes(std::string_view text);
    void ReadLottery(std::string_view text);
    void Error(const std::string& file, const std::string& what);
    const PrizeItem* Item(int id) const;
    std::vector<const PrizeItem*> Pool(PrizeItem::Kind kind, int sex, const DrawOdds& odds) const;
    static PrizeItem PickFrom(const std::vector<const PrizeItem*>& pool, const DrawOdds& odds,
                              std::mt19937& random);

    std::vector<Announcement> announcements_;
    std::map<std::string, GiftBundle> bundles_;
    std::vector<std::string> codeOrder_;
    std::map<int, PrizeItem> items_;  // every look and pet of the item table, by id
    std::map<int, DrawOdds> draws_;   // by draw type
    std::map<PrizeItem::Kind, int> kindWeights_;
    std::vector<PrizeItem> prizes_;  // the items the lottery may give
    std::vector<std::string> errors_;
};

}  // namespace standin
