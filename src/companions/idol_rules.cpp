#include "companions/idol_rules.h"

#include <algorithm>
#include <charconv>

namespace idol {

namespace {
constexpr int kFansBase = 111;
constexpr int kFansCap = 40'000;
constexpr float kFansScale = 3000;
constexpr float kPayScale = 100;
}  // namespace

int ActivityOf(int roll) {
    for (int i = 0; i < kActivityCount; ++i)
        if (roll < kActivities[i].rollBelow) return i;
    return kActivityCount - 1;
}

int64_t Pay(const Activity& activity, int stats, int fansGained) {
    int fans = std::min(fansGained + kFansBase, kFansCap);
    int64_t p = static_cast<int64_t>(stats) * activity.multiplier;
    // The order of the single-precision steps is part of the rule: the pay must come out to the unit.
    float base = static_cast<float>(p) / kPayScale;
    float growth = static_cast<float>(fans) / kFansScale + 1.0f;
    return static_cast<int64_t>(base * growth);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    lines.push_back(text.substr(from));
    // A table written on Windows keeps its carriage returns out of the numbers.
    for (auto& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    return lines;
}

namespace {
std::vector<int> Numbers(const std::string& line) {
    std::vector<int> out;
    size_t from = 0;
    for (;;) {
        size_t at = line.find(',', from);
        std::string cell = line.substr(from, at == std::string::npos ? std::string::npos : at - from);
        cell.erase(0, cell.find_first_not_of(' '));
        int v = 0;
        std::from_chars(cell.data(), cell.data() + cell.size(), v);
        out.push_back(v);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}
Bonus FirstFour(const std::vector<int>& n) {
    Bonus b{};
    for (size_t i = 0; i < b.size() && i < n.size(); ++i) b[i] = n[i];
    return b;
}
}  // namespace

Bonus CostumeBonus(const std::string& line) { return FirstFour(Numbers(line)); }

ShopItem ShopItemOf(const std::string& line) {
    std::vector<int> n = Numbers(line);
    ShopItem item;
    item.bonus = FirstFour(n);
    if (n.size() > 4) item.price = n[4];
    return item;
}

namespace {
// By sex, then costume: each name says what its picture wears (the stage rows of the figure's outfits).
constexpr const char* kCostumeNames[2][kCostumes] = {
    {"亮片夹克", "星星燕尾服", "应援队服", "白马王子", "黑色军礼服", "荧光卫衣", "皮草大衣", "金翼背心",
     "大花衬衫", "机甲战衣"},
    {"粉色芭蕾裙", "水手舞台装", "摇滚皮衣", "金色晚礼服", "啦啦队服", "星空鱼尾裙", "荧光运动装", "花仙子",
     "白色礼服", "天使战甲"},
};
}  // namespace

const char* CostumeName(int sex, int costume) {
    if (costume < 0 || costume >= kCostumes) return "";
    return kCostumeNames[sex == 1 ? 1 : 0][costume];
}

}  // namespace idol
