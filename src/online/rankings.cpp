/*
 * Runs a ranking panel with one board per difficulty and kind, and pays out the gems earned in the
 * previous round. Start restores the last selection, shows the saved rows, then asks for a fresh
 * board; a tap on a level or type button asks again through ReloadList. A reply passes through
 * ReadBoard, which numbers the rows, and LoadList, which creates a row object per entry and lets
 * RankItem fill it. updateVersion ties replies to the latest request. Payment runs on its own path
 * from GetRankResult, guarded by a stored claim mark per round.
 */
#include "online/rankings.h"

#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

namespace {
using L = LocalDataManager;

constexpr int kBoardSize = 50;
// Sizes kTopPlaces and decides which rows get a medal. The badge index in SetInfo steps by a
// literal 3 per kind, so a change here has to be carried over there and into the sprite sheet.
constexpr int kMedals = 3;

// The titles and the gems shown on the first places of a board, by panel type (wealth, days).
struct TopPlace {
    const char* wealth;
    const char* days;
    const char* reward;
};
constexpr TopPlace kTopPlaces[kMedals] = {
    {"富可敌国", "学神", "500"}, {"富甲一方", "学圣", "400"}, {"挥金如土", "学霸", "200"}};
constexpr int kShownRewardTo = 10;  // the list labels 100 gems to place 10
constexpr const char* kShownReward = "100";

// What a place of the last round earns: the list shows rewards to place 10, the result pays to place 11.
struct ResultBand {
    int upTo;
    int gems;
};
// Sorted by rising upTo, because ResultGems takes the first band that reaches the place: 3 earns
// 200, 4 to 11 earn 100, and 12 matches none.
constexpr ResultBand kResultBands[] = {{1, 500}, {2, 400}, {3, 200}, {11, 100}};

// An amount of at least `from` is divided by `divisor`, cut to a whole number and followed by
// `unit`.
struct AmountUnit {
    int64_t from;
    int64_t divisor;
    const char* unit;
};
// Checked from the largest: each unit starts one digit past its own size.
constexpr AmountUnit kAmountUnits[] = {{10'000'000'000'000, 1'000'000'000'000, "万亿"},
                                       {1'000'000'000, 100'000'000, "亿"},
                                       {100'000, 10'000, "万"}};

const char* const kHelpLines[] = {
    "学霸榜:",
    "　　简单、困难、炼狱模式会分开统计",
    "　　根据玩家每种模式的毕业耗时进行统计",
    "　　游戏随机事件会出现增减事件，会影响您的毕业耗时，有时运气也是实力的一部分，祝您好运哟？？？",
    "",
    "富豪榜:",
    "　　根据玩家游戏时总赚取的金币数量进行排行，不减去消耗的金币数"};

// The server's number for a board: tens for the difficulty, then 2 for days (kind 1) or 0 for
// wealth. Difficulty 1 gives 12 and 10, the same numbers that the field names of RankResultInfo
// carry.
int BoardNumber(int diffcult, int kind) { return diffcult * 10 + (kind == 1 ? 2 : 0); }

void SetText(pf::Label* l, const std::string& text) {
    if (l) l->SetText(text);
}
// The picture at `index` of the list, or null when the index lies outside it.
const pf::Sprite* SpriteAt(const std::vector<const pf::Sprite*>& sprites, int64_t index) {
    // The size is cast to a signed type, so a negative index is not turned into a huge unsigned
    // one by the comparison.
    if (index < 0 || index >= static_cast<int64_t>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

}  // namespace

// ---- one row

std::string RankItem::generateAmount(int64_t amount) {
    // 99,999 matches no unit and is printed in full, 123,456 becomes 12万, and 999,999,999 is still
    // below the next unit's start, so it becomes 99999万.
    for (const AmountUnit& u : kAmountUnits)
        if (amount >= u.from) return std::to_string(amount / u.divisor) + u.unit;
    return std::to_string(amount);
}

// Fills one row from its entry. Places 1 to 3 get a title, their own reward and the medal
// pictures; other places show their number. Labels or pictures that are not there are skipped.
void RankItem::SetInfo(const GlobalRankInfo& info, const std::vector<const pf::Sprite*>& sprites) {
    const int place = info.ranking;
    // Both bounds matter, since place - 1 indexes kTopPlaces below.
    const bool medal = place >= 1 && place <= kMedals;
    if (medal) {
        const TopPlace& top = kTopPlaces[place - 1];
        SetText(ranking.get(), info.type == 1 ? top.days : top.wealth);
        SetText(reward.get(), top.reward);
    } else {
        SetText(ranking.get(), std::to_string(place));
        SetText(reward.get(), kShownReward);
    }
    // The label's parent is switched, not the label, so whatever else sits under that parent hides
    // along with the number from place 11 on.
    if (pf::Label* r = reward.get(); r && r->owner() && r->object().parent())
        r->object().parent()->SetActive(place <= kShownRewardTo);
    if (pf::Object* holder = object().FindChild("1")) {
        holder->SetActive(medal);
        // The board's kind comes from the server: it is widened before it picks a badge, so that no value
        // of it can overflow.
        const pf::Sprite* medalSprite = SpriteAt(sprites, place - 1);
        // The sheet holds the three medals at 0 to 2, then three badges per kind: place 1 takes
        // index 3 for kind 0 and index 6 for kind 1.
        const pf::Sprite* badgeSprite = SpriteAt(sprites, int64_t{info.type} * 3 + place + 2);
        if (medal) {
            if (auto* img = holder->Get<pf::Image>(); img && medalSprite) img->SetSprite(medalSprite);
            pf::Object* badge = holder->child(0);
            if (auto* img = badge ? badge->Get<pf::Image>() : nullptr; img && badgeSprite) {
                img->SetSprite(badgeSprite);
                img->SetNativeSize();
            }
        }
    }
    // The name is screened as the player wrote it and escaped afterwards, so the screening does
    // not meet escape characters and the label does not read the name as markup.
    const std::string name =
        TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(info.nick) : info.nick;
    SetText(nick.get(), pf::EscapeMarkup(name));
    SetText(id.get(), std::to_string(info.id));
    SetText(amount.get(), generateAmount(info.score));
}

// ---- the panel

void RankController::Start() {
    SetText(roundTxt.get(), StringExtensions::Format("第{0}期", L::GameRankRound()));
    // Loaded before any rows are built, because LoadList hands this list to each row. Sprites
    // already bound to the panel are kept.
    if (rank_sprite.empty()) rank_sprite = pf::Resources::GetSheet("Display/PHB");
    const RankCache cache = PlayerPrefsExtend::GetValue<RankCache>(kCacheName, {});
    // Stored values may lie outside the current range; clamping them here gives the button faces
    // and the board request a valid pair.
    rankDiffcult = std::clamp(cache.diffcult, 0, kLevels - 1);
    rankType = std::clamp(cache.type, 0, kTypes - 1);
    SelectLevelBtn(rankDiffcult);
    SelectTypeBtn(rankType);
    GetRankResult();
    // The rows saved from the last accepted reply fill the list while the new request is under
    // way. With nothing saved, the list is left alone until the reply.
    auto saved = PlayerPrefsExtend::GetValue<std::vector<GlobalRankInfo>>(kListName, {});
    if (!saved.empty()) {
        ClearList();
        LoadList(saved);
    }
    ReloadList(rankDiffcult, rankType);
    std::string help;
    for (const char* line : kHelpLines) help += std::string(help.empty() ? "" : "\n") + line;
    SetText(tips.get(), help);
}

void RankController::OnClickLevel(int diffcult) {
    if (diffcult < 0 || diffcult >= kLevels) return;
    rankDiffcult = diffcult;
    SelectLevelBtn(rankDiffcult);
    ReloadList(rankDiffcult, rankType);
}

void RankController::OnClickType(int kind) {
    if (kind < 0 || kind >= kTypes) return;
    rankType = kind;
    SelectTypeBtn(rankType);
    ReloadList(rankDiffcult, rankType);
}

void RankController::OnHelp() {
    if (pf::Object* o = tipObject.get()) o->SetActive(true);
}
void RankController::OnCloseTip() {
    if (pf::Object* o = tipObject.get()) o->SetActive(false);
}
void RankController::OnClose() { object().SetActive(false); }
void RankController::OnCloseResult() {
    if (pf::Object* o = resultTip.get()) o->SetActive(false);
}

// Gives the button at `chosen` its face from `on` and the others theirs from `off`, matching by
// position. A button without an image, or beyond the end of its face list, keeps the picture it
// has.
void RankController::SetFaces(const std::vector<pf::Ref<pf::Object>>& buttons,
                              const std::vector<const pf::Sprite*>& on,
                              const std::vector<const pf::Sprite*>& off, int chosen) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        pf::Object* b = buttons[i].get();
        auto* img = b ? b->Get<pf::Image>() : nullptr;
        const auto& faces = static_cast<int>(i) == chosen ? on : off;
        if (img && i < faces.size()) img->SetSprite(faces[i]);
    }
}

void RankController::SelectLevelBtn(int chosen) { SetFaces(level, levelBtnSprite1, levelBtnSprite2, chosen); }
void RankController::SelectTypeBtn(int chosen) { SetFaces(type, typeBtnSprite1, typeBtnSprite2, chosen); }

// Wealth boards send sum and desc as "true", days boards send both as "false". Difficulty 2 with
// kind 1 asks for type "22".
HttpParams RankController::CreateDictionary(int diffcult, int kind) {
    const std::string ordered = kind == 1 ? "false" : "true";
    return {{"limit", std::to_string(kBoardSize)},
            {"type", std::to_string(BoardNumber(diffcult, kind))},
            {"sum", ordered},
            {"desc", ordered}};
}

// Returns nothing for a reply that is not a readable list, which is different from an empty list:
// that one is a valid board and leads to the empty hint.
std::optional<std::vector<GlobalRankInfo>> RankController::ReadBoard(const std::string& data, int diffcult,
                                                                     int kind) {
    auto j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_array()) return std::nullopt;
    std::vector<GlobalRankInfo> rows;
    try {
        rows = j.get<std::vector<GlobalRankInfo>>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Places come from the order of the reply, so its first row is place 1. Difficulty and kind
    // are stamped from the request, and SetInfo relies on that kind for titles and badges.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].ranking = static_cast<int>(i) + 1;
        rows[i].diffcult = diffcult;
        rows[i].type = kind;
    }
    return rows;
}

void RankController::ReloadList(int diffcult, int kind) {
    // Two quick taps may take versions 5 and 6; the reply to 5 is then dropped even if it arrives
    // last, and it is not saved either.
    const int version = ++updateVersion;
    pf::Ref<RankController> self(this);
    NetWorkControl::AddHttpRequest(
        CreateDictionary(diffcult, kind), NetWorkControl::HttpType::listRank,
        [self, version, diffcult, kind](const std::string& data) {
            RankController* panel = self.get();
            // Only the latest board asked for is shown.
            if (!panel || version != panel->updateVersion) return;
            auto rows = ReadBoard(data, diffcult, kind);
            // The rows on screen and the saved ones stay as they were, since clearing starts after
            // this check.
            if (!rows) return pf::Log("rankings: the board reply is not a list");
            panel->ClearList();
            panel->LoadList(*rows);
            PlayerPrefsExtend::Save(kListName, *rows);
            pf::Log("update with version " + std::to_string(version));
        },
        nullptr, true);
}

void RankController::ClearList() {
    pf::Object* content = list.get();
    if (!content) return;
    // Stepping forward by index counts on Destroy leaving the children in place until the loop is
    // done.
    for (size_t i = 0; i < content->childCount(); ++i) world().Destroy(content->child(i));
}

// Adds rows without removing old ones, so callers run ClearList first. The column title follows
// the current rankType, not the rows.
void RankController::LoadList(const std::vector<GlobalRankInfo>& rows) {
    SetText(amountName.get(), rankType == 1 ? "毕业天数" : "财富值");
    pf::Object* content = list.get();
    pf::Template* t = pf::Resources::GetTemplate("Display/rank-item");
    if (!content || !t) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        pf::Object* row = world().Instantiate(*t, content);
        // Rows are placed by hand, downward from the top: row 0 at 0, row 2 at minus twice
        // kRowHeight.
        row->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
        if (auto* item = row->Get<RankItem>()) item->SetInfo(rows[i], rank_sprite);
    }
    // The list scrolls over all rows, however many came.
    content->SetSizeDelta({content->sizeDelta().x, kRowHeight * static_cast<float>(rows.size())});
    if (pf::Object* hint = emptyHint.get()) hint->SetActive(rows.empty());
}

// Fetches the result of the round before the current one and pays it once. In round 7 the claim
// key is "rankround6"; in round 1 there is no earlier round to ask for.
void RankController::GetRankResult() {
    const int round = L::GameRankRound();
    if (round <= 1) return;
    SetText(resultTile.get(), StringExtensions::Format("第 {0}期结果", round - 1));
    const std::string claim = "rankround" + std::to_string(round - 1);
    if (L::GetInt(claim) != 0) return;
    pf::Ref<RankController> self(this);
    NetWorkControl::GetRandLastResult([self, claim](const std::string& data) {
        auto result = RankResultInfo::fromString(data);
        // An unreadable reply leaves the round unclaimed, so the next opening asks again.
        if (!result) return pf::Log("rankings: the round's result is unreadable");
        // Checked again because the panel can be opened twice before the first reply arrives; both
        // requests then passed the earlier check, and the second reply must not pay.
        if (L::GetInt(claim) != 0) return;
        L::SetInt(claim, 1);
        // The gems are owed whether or not the panel still exists. ShowResult pays while it fills
        // the labels; the other branch pays for the same six places without showing them, so the
        // two sets must stay equal.
        if (RankController* panel = self.get())
            panel->ShowResult(*result);
        else
            for (int place : {result->type2, result->type12, result->type22, result->type0, result->type10,
                              result->type20})
                AddGem(ResultGems(place));
    });
}

// Paying is part of showing here, so a second call would add the gems again; the claim mark in
// GetRankResult is what prevents that.
void RankController::ShowResult(const RankResultInfo& result) {
    if (pf::Object* o = resultTip.get()) o->SetActive(true);
    // The three days boards come first, then the three wealth boards, each by rising difficulty.
    // The bound label lists have to follow this order.
    const int places[] = {result.type2, result.type12, result.type22,
                          result.type0, result.type10, result.type20};
    for (size_t i = 0; i < std::size(places); ++i)
        SetResultTxt(i < resultRank.size() ? resultRank[i].get() : nullptr,
                     i < resultRankMoney.size() ? resultRankMoney[i].get() : nullptr, places[i]);
}

int RankController::ResultGems(int rank) {
    // Zero or less means the player was not placed on that board.
    if (rank <= 0) return 0;
    for (const ResultBand& b : kResultBands)
        if (rank <= b.upTo) return b.gems;
    return 0;
}

// Adds the gems even when both labels are null, so a missing label costs the player nothing.
void RankController::SetResultTxt(pf::Label* place, pf::Label* gems, int rank) {
    const int earned = ResultGems(rank);
    SetText(place, rank <= 0 ? "未上榜" : std::to_string(rank));
    SetText(gems, std::to_string(earned));
    AddGem(earned);
}

void RankController::AddGem(int gems) { Wallet::AddGems(gems); }

namespace {
const pf::Register<RankItem> itemReg("RankItem", [](pf::Binder<RankItem>& b) {
    // The first pair fixes the type for the whole list, so one loop can bind members of a single
    // type; a member of another type needs its own Field call or loop.
    for (auto [n, f] : {std::pair{"ranking", &RankItem::ranking},
                        {"nick", &RankItem::nick},
                        {"id", &RankItem::id},
                        {"amount", &RankItem::amount},
                        {"reward", &RankItem::reward}})
        b.Field(n, f);
});

const pf::Register<RankController> panelReg("RankController", [](pf::Binder<RankController>& b) {
    using R = RankController;
    b.Field("level", &R::level);
    b.Field("type", &R::type);
    for (auto [n, f] : {std::pair{"help", &R::help},
                        {"close", &R::close},
                        {"closeTip", &R::closeTip},
                        {"list", &R::list},
                        {"emptyHint", &R::emptyHint},
                        {"tipObject", &R::tipObject},
                        {"resultTip", &R::resultTip},
                        {"resultBtn", &R::resultBtn}})
        b.Field(n, f);
    for (auto [n, f] : {std::pair{"tips", &R::tips},
                        {"amountName", &R::amountName},
                        {"roundTxt", &R::roundTxt},
                        {"resultTile", &R::resultTile}})
        b.Field(n, f);
    b.Field("resultRank", &R::resultRank);
    b.Field("resultRankMoney", &R::resultRankMoney);
    for (auto [n, f] : {std::pair{"levelBtnSprite1", &R::levelBtnSprite1},
                        {"levelBtnSprite2", &R::levelBtnSprite2},
                        {"typeBtnSprite1", &R::typeBtnSprite1},
                        {"typeBtnSprite2", &R::typeBtnSprite2}})
        b.Field(n, f);
    // These two handlers receive the index of the tapped button, and both check its range
    // themselves.
    b.Handler("OnClickLevel", &R::OnClickLevel);
    b.Handler("OnClickType", &R::OnClickType);
    b.Handler("OnCloseTip", &R::OnCloseTip);
    b.Handler("OnHelp", &R::OnHelp);
    b.Handler("OnClose", &R::OnClose);
    b.Handler("OnCloseResult", &R::OnCloseResult);
});
}  // namespace
