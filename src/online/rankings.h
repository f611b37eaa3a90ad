// RankController and RankItem, the rankings window: the top 50 of the board the player picks (wealth or
// graduation days, for each game mode), titles and gem rewards for the first places, and once per finished
// weekly round the player's places in it, each with a gem reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/network_control.h"
#include "online/records.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

// One row of the list (template "Display/rank-item").
class RankItem : public pf::Component {
  public:
    pf::Ref<pf::Label> ranking, nick, id, amount, reward;
    void SetInfo(const GlobalRankInfo& info, const std::vector<const pf::Sprite*>& sprites);
    // 12万, 10亿, 10万亿: one digit past each unit before it is used.
    static std::string generateAmount(int64_t amount);
};

class RankController : public pf::Component {
  public:
    static constexpr int kLevels = 3;
    static constexpr int kTypes = 2;
    static constexpr float kRowHeight = 150;
    static constexpr const char* kListName = "rank-list";
    static constexpr const char* kCacheName = "rank-cache";

    std::vector<pf::Ref<pf::Object>> level, type;
    pf::Ref<pf::Object> help, close, closeTip;
    pf::Ref<pf::Object> list, tipObject;
    pf::Ref<pf::Object> emptyHint;  // the line that says the board is empty, shown only while it is
    pf::Ref<pf::Label> tips, amountName, roundTxt;
    pf::Ref<pf::Object> resultTip, resultBtn;
    pf::Ref<pf::Label> resultTile;
    std::vector<pf::Ref<pf::Label>> resultRank, resultRankMoney;
    int rankDiffcult = 0;
    int rankType = 0;
    int updateVersion = 0;
    std::vector<const pf::Sprite*> rank_sprite;
    std::vector<const pf::Sprite*> levelBtnSprite1, levelBtnSprite2, typeBtnSprite1, typeBtnSprite2;

    void Start() override;
    void OnClickLevel(int diffcult);
    void OnClickType(int kind);
    void OnCloseTip();
    void OnHelp();
    void OnClose();
    void OnCloseResult();
    void SelectLevelBtn(int chosen);
    void SelectTypeBtn(int chosen);
    void ReloadList(int diffcult, int kind);
    static HttpParams CreateDictionary(int diffcult, int kind);
    void ClearList();
    void LoadList(const std::vector<GlobalRankInfo>& rows);
    void GetRankResult();
    // Fills one result row and pays its gems.
    static void SetResultTxt(pf::Label* place, pf::Label* gems, int rank);
    static void AddGem(int gems);
    // The gems a place of the last round earns.
    static int ResultGems(int rank);
    // A board reply: its rows, placed 1, 2, 3 ... in reply order; nothing when it is not such a list.
    static std::optional<std::vector<GlobalRankInfo>> ReadBoard(const std::string& data, int diffcult,
                                                                int kind);

  private:
    static void SetFaces(const std::vector<pf::Ref<pf::Object>>& buttons,
                         const std::vector<const pf::Sprite*>& on, const std::vector<const pf::Sprite*>& off,
                         int chosen);
    void ShowResult(const RankResultInfo& result);
};
