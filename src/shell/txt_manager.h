// TxtManager, the text and table service: keyed texts by "file-key", the translation table, the banned words,
// and the data tables (items, achievements, endings, cars, lover talk, child talents, events) by id. Loaded
// once at start.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

// One row of the tables "item" and "shop".
struct ItemMenu {
    std::string ItemType, ItemLevel, ItemName, Explain, ItemID, money;
    int moneyType = 0, sex = 0;
    std::string percent_mode_1, percent_mode_2, percent_mode_3;
    std::string base_m1_mode_1, base_m1_mode_2, base_m1_mode_3;
    std::string base_m2_mode_1, base_m2_mode_2, base_m2_mode_3;
    std::string top_level_mode_1, top_level_mode_2, top_level_mode_3;
    std::string value;
    int valueType = 0;
    float bonus = 0;
};

struct ActionMenu {
    std::string Type, explain, action, actionValue, money, moneyType;
};

struct TitleMenu {
    std::string id, action, name, explain, money;
};

struct CarMenu {
    std::string type, id, name, explain, money, moneyType, rented;
};

struct eventMenu {
    std::string type, name, explain, percentage, money, money_ad, moneyType;
    int id = 0;
};

struct LoverTalkMenu {
    std::string Talkyou, Answer1, Answer2, Answer3, Answer4;
};

struct KidTalentMenu {
    int id = 0;
    std::string talent, talentExplain;
    int talentType = 0;
    std::string basePoint, addPoint;
    int pointType = 0, percent = 0, maxLevel = 0;
};

struct Menu {
    std::string m_ORIGINAL_TXT, m_TRANSLATE_TXT;
};

class TxtManager : public pf::Component {
  public:
    static TxtManager* Instance;

    std::string GetTxt(const std::string& key) const;
    std::string GetCSVtxt(const std::string& source) const;
    const ItemMenu* GetItemByID(int id) const;
    // The same without a fault: for ids that come from outside the game, such as a server's draw.
    const ItemMenu* FindItemByID(int id) const;
    const ItemMenu* GetItemByType(int kind, int index) const;
    std::vector<const ActionMenu*> GetActionByType(int t) const;
    const std::vector<ActionMenu>& GetTitleList() const { return actions_; }
    const TitleMenu* graduationActionById(int id) const;
    const TitleMenu* graduationActionById2(int id) const;
    const CarMenu* GetCarById(int id) const;
    std::vector<const eventMenu*> GetEventList() const;
    const LoverTalkMenu* GetRandomTalk() const;
    void GetRandomTalent(int& index, const KidTalentMenu*& row) const;
    const KidTalentMenu* GetTalent(int index) const;
    std::string GetTxtByType(int index) const;
    std::string CheckScreenWord(const std::string& word) const;
    bool CheckContainsScreenWord(const std::string& word, std::string& found) const;
    const std::vector<KidTalentMenu>& kidTalents() const { return kids_; }

    void Create() override;
    // The texts go with the world that held them: a later world's manager takes over.
    void Destroyed() override;
    // Loads everything from the game's assets (also used by tests on their own files).
    void Load();

    // Parsing of the text formats, exposed for tests.
    static void ParseKeyedFile(const std::string& text, std::map<std::string, std::string>& out);
    void SetScreenWords(const std::string& text);

    std::vector<std::string> txtPath = {"0", "1", "2", "3", "4", "5", "6", "7"};

  private:
    std::map<std::string, std::map<std::string, std::string>> wordMap_;
    std::map<std::string, std::string> csvTxtDic_;
    std::map<int, ItemMenu> itemDic_;
    std::vector<ActionMenu> actions_;
    std::map<int, TitleMenu> titles_;
    std::map<int, CarMenu> cars_;
    std::map<int, std::vector<eventMenu>> events_;
    std::vector<LoverTalkMenu> loverTalk_;
    std::vector<KidTalentMenu> kids_;
    std::vector<std::string> txtList_;
    std::vector<std::string> screenWords_;
};

// Format texts as the game shows them: "{0}", "{0:n0}" (thousands), "{0:n2}", "{0:f3}".
namespace StringExtensions {
// With the format alone it is returned as written: no translation.
std::string Format(const std::string& format);
// Otherwise the format is translated first, then filled.
std::string Format(const std::string& format, const std::vector<std::string>& args);
template <class... A>
std::string Format(const std::string& format, const A&... args);
std::string Arg(int64_t v);
std::string Arg(int v);
std::string Arg(double v);
std::string Arg(float v);
std::string Arg(const std::string& v);
std::string Arg(const char* v);
}  // namespace StringExtensions

template <class... A>
std::string StringExtensions::Format(const std::string& format, const A&... args) {
    return Format(format, std::vector<std::string>{Arg(args)...});
}

// Numbers as plain decimal text, no separators.
namespace ToolManager {
std::string NumToString(int64_t num);
std::string NumToString(const std::string& num);
}  // namespace ToolManager
