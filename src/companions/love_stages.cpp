// LoveTable, Love2 and Love3, the love tabs, dating and marriage.
#include "companions/love_stages.h"

#include "companions/date_games.h"
#include "companions/love_common.h"
#include "companions/lover.h"
#include "home/char_state.h"
#include "looks/head.h"
#include "looks/lover_look.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/windows.h"

namespace {
using L = LocalDataManager;
constexpr int kPages = 4;
// Wishes times gifts per wish must stay 24, the length of the gift name and icon lists, because a
// gift is found at 3 x wish + its place.
constexpr int kWishes = 8;
constexpr int kGiftsPerWish = 3;
// Must agree with the number of child looks in love_common.cpp, where ChildFrame wraps the id: a
// larger value here would only repeat pictures.
constexpr int kChildLooks = 5;
constexpr float kLoveUpScale = 0.5f;

void SetShown(const pf::Ref<pf::Object>& o, bool on) {
    if (pf::Object* p = o.get()) p->SetActive(on);
}
void Text(const pf::Ref<pf::Label>& l, const std::string& s) {
    if (auto* p = l.get()) p->SetText(s);
}
// Only the copy for display is filtered; the saved name stays as typed.
std::string FilteredName() {
    std::string name = L::GetString("Lovername");
    return TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(name) : name;
}
// Can be null, so callers test it before they touch the countdown.
NetWorkControl* Hub() { return NetWorkControl::Instance; }

// Both stage windows show the two portraits and the lover's name the same way.
void ShowCouple(Lover_phone* phone, pf::Image* lover, pf::Image* me) {
    // The look and the sex are loaded first because the portrait calls below read them from the
    // shared statics.
    Lovercont::LoadLook();
    LoverChar::L_Sex = L::GetInt("L_Sex");
    // The phone supplies the portraits when the window has one; otherwise the shared hairstyle
    // bank does.
    auto portrait = [phone](int sex, int hair) {
        return phone ? phone->Portrait(sex, hair) : love::HairPortrait(sex, hair);
    };
    if (lover) lover->SetSprite(portrait(LoverChar::L_Sex, LoverHead::L_Hair_N));
    if (me) me->SetSprite(portrait(Char::Sex, Head::Hair_N));
}

// "+3", or the plain number when it is negative, rising from the window's middle.
void FavorPopup(Lover_phone* phone, pf::Object* under, int num) {
    pf::Template* t = phone ? phone->LoveUp : pf::Resources::GetTemplate("LoveUp");
    if (!t || !under) return;
    // The text is set on the template itself before the copy is made, so the copy starts with it.
    // The template keeps that text until the next popup overwrites it.
    if (auto* label = t->root().GetInChildren<pf::Label>())
        label->SetText(num > 0 ? "+" + std::to_string(num) : std::to_string(num));
    pf::Object* up = under->world()->Instantiate(*t, under);
    up->SetScale({kLoveUpScale, kLoveUpScale});
    up->SetLocalPosition({0, 0});
}

// One level step of a stage: favor past the threshold raises the level, sets 500 × level² and drops the rest.
struct LevelStep {
    int level, threshold, favor;
    bool rose;
};
// Reaching the threshold exactly is enough. At threshold 500, favor 495 plus 10 makes 505: the
// level rises by one, favor restarts at 0 and the 5 over are lost. One call raises at most one
// level however large the gain, and a loss never lowers the level.
LevelStep AddStageFavor(int level, int threshold, int favor, int num) {
    favor += num;
    if (favor < threshold) return {level, threshold, favor, false};
    ++level;
    return {level, Lovercont::Threshold(level), 0, true};
}

// Gift icons, three a wish, for a man's wishes and a woman's.
const char* const kManGiftIcons[24] = {"🔧", "💻", "🖥", "💊", "🥾", "🎒",    "🛩", "🎫",
                                       "🚁", "💵", "📜",    "📼", "🔤",    "🀄",    "🌐",    "⌨",
                                       "💰", "🎮", "🏀",    "🎽", "👟",    "🥿", "👞",    "🏅"};
const char* const kWomanGiftIcons[24] = {"📱", "📲", "💎",    "🍊",    "🧴", "🧖", "🔧", "⌚",
                                         "⏰", "👒", "🧥", "🕶", "🌹",    "💐",    "💍", "🛒",
                                         "📦", "💄", "🎟", "🎫",    "🍿", "👕",    "👗", "👘"};

// The two icon lists are sheets of their own, so a wish takes its icons by the sheet's name.
const bool kGiftSheets = [] {
    pf::Resources::AddSheetSource([](const std::string& prefix) {
        std::vector<std::string> names;
        const char* const* icons = prefix == Love2::kManGiftSheet     ? kManGiftIcons
                                   : prefix == Love2::kWomanGiftSheet ? kWomanGiftIcons
                                                                      : nullptr;
        // A prefix that is neither gift sheet gets an empty list. The order of the names is the
        // order of the icons, which InitItem relies on for its index.
        if (icons)
            for (int i = 0; i < 24; ++i) names.push_back(std::string("emoji/") + icons[i]);
        return names;
    });
    return true;
}();
}  // namespace

// ---- the tabs

void LoveTable::Enable() { ClickBtn(0); }

// The three gates read the save rather than the live statics, and each explains its refusal in a
// toast.
bool LoveTable::CheckOpenLove2() {
    if (L::GetInt("Phone", 0) != 0) return true;
    Tip("聊天满值后开启");
    return false;
}

bool LoveTable::CheckOpenLove3() {
    if (L::GetInt("LoverLv2") != 0) return true;
    Tip("恋爱满值后开启");
    return false;
}

bool LoveTable::CheckOpenKid() {
    if (L::GetInt("love_haveChild", 0) != 0) return true;
    Tip("还没有小孩");
    return false;
}

// The gates come before any change, so a refused tab leaves the open page and the tab pictures as
// they were. The other pages are hidden before the chosen one is shown. An index with no page in
// loveItem still moves the tab highlight.
void LoveTable::ClickBtn(int index) {
    if (index < 0 || index >= kPages) return;
    if (index == 1 && !CheckOpenLove2()) return;
    if (index == 2 && !CheckOpenLove3()) return;
    if (index == 3 && !CheckOpenKid()) return;
    for (size_t i = 0; i < loveItem.size(); ++i)
        if (static_cast<int>(i) != index) SetShown(loveItem[i], false);
    if (index < static_cast<int>(loveItem.size())) SetShown(loveItem[index], true);
    SetBtn(index);
}

// Both sprite lists are indexed by tab: the chosen tab takes its picture from btnSprite2, the
// others from btnSprite1. A tab without a picture in its list keeps the one it has.
void LoveTable::SetBtn(int index) {
    for (size_t i = 0; i < btnTap.size(); ++i) {
        pf::Object* tab = btnTap[i].get();
        auto* img = tab ? tab->Get<pf::Image>() : nullptr;
        const auto& sprites = static_cast<int>(i) == index ? btnSprite2 : btnSprite1;
        if (img && i < sprites.size()) img->SetSprite(sprites[i]);
    }
}

void LoveTable::Tip(const std::string& msg) { Toast::Show(msg, owner()); }

void LoveTable::CloseWin() { object().SetActive(false); }

// ---- what dating and marriage share

void LoveStage::Init() {
    ShowCouple(_Lover_phone.get(), Lover.get(), MyProfile.get());
    Lovercont::Lovername = FilteredName();
    Text(loverName, Lovercont::Lovername);
    // Level and threshold are written through keys_ into the Lovercont values of this stage, which
    // other code here reads. The level has to come first, since the threshold check takes it, and
    // SetFavor then prints both.
    keys_->level = L::GetInt(keys_->levelKey);
    keys_->maxExp = Lovercont::SafeThreshold(keys_->level, L::GetInt(keys_->expKey, Lovercont::Threshold(1)));
    SetFavor();
    Text(titleName, Lovercont::Lovername);
}

// The hub must exist; both callers check it first. The callback holds a weak handle to the window
// and does nothing once that is gone. ResumeRest takes a true result to mean that the rest has
// already run out.
bool LoveStage::WatchRest(int m, int s) {
    pf::Ref<LoveStage> self(this);
    return Hub()->AddTime(keys_->restKey, m, s, [self](int m, int s) {
        if (LoveStage* me = self.get()) me->SetLoveTime(m, s);
    });
}

// True means a rest is still running and the window should show its resting state. False means the
// caller may offer a new round, either because there was no rest or because it ended while the
// window was closed. In the latter case the timer is removed and RestOver runs before returning,
// so the caller's Show starts from a cleared state.
bool LoveStage::ResumeRest() {
    NetWorkControl* hub = Hub();
    if (!hub || !hub->HaveTime(keys_->restKey)) return false;
    if (!WatchRest(LoveRest::kMinutes, LoveRest::kSeconds)) return true;
    Text(timeTxt, "00:00");
    hub->RemoveTime(keys_->restKey);
    RestOver();
    return false;
}

// Only the callback is dropped. The countdown itself stays with the hub, and ResumeRest picks it
// up at the next showing.
void LoveStage::Disable() {
    if (NetWorkControl* hub = Hub()) hub->RemoveTimeCall(keys_->restKey);
}

// The order matters. The new level is stored before LevelRose, because marriage checks that level
// there to offer the naming of a child. Favor is saved before SetFavor, which reads it back from
// the save.
void LoveStage::Gain(int num) {
    LevelStep step = AddStageFavor(keys_->level, keys_->maxExp, L::GetInt(keys_->favorKey, 0), num);
    if (step.rose) {
        L::SetInt(keys_->levelKey, keys_->level = step.level);
        LevelRose();
        L::SetInt(keys_->expKey, keys_->maxExp = step.threshold);
    }
    L::SetInt(keys_->favorKey, step.favor);
    SetFavor();
    // Every gain starts the rest, even one of zero.
    if (Hub()) WatchRest(_m, _s);
}

void LoveStage::SetFavor() {
    Text(tipTxt, love::FavorLabel(_tip, L::GetInt(keys_->favorKey, 0), keys_->maxExp,
                                  love::LevelPart(keys_->level, keys_->fullBar)));
}

// Runs on each report of the countdown. At 0:00 the timer is removed, then RestOver clears what
// the old round left, and only then does Show draw the next one; with the last two swapped,
// marriage would show the old game again.
void LoveStage::SetLoveTime(int m, int s) {
    Text(timeTxt, love::Clock(m, s));
    if (m != 0 || s != 0) return;
    if (NetWorkControl* hub = Hub()) hub->RemoveTime(keys_->restKey);
    RestOver();
    Show();
}

// ---- dating

const LoveStageKeys kDating{Love2::loveTimeKey,   Love2::loveLvKey2,   Love2::loveExpKey2,
                            Love2::loveFavorKey2, Lovercont::LoverLv2, Lovercont::LoverMaxExp2,
                            "满值后可以结婚"};

Love2::Love2() : LoveStage(kDating) {}

const std::array<std::string, 8> Love2::manLike = {"为了信仰，该换电脑啦。",
                                                   "上次户外穿越受的伤还没好。。。",
                                                   "航模展我来啦！",
                                                   "偶像时隔多年，终于发新歌啦，还是电子版！",
                                                   "最爱的游戏就要出中文版了，一定要体验！",
                                                   "最爱的游戏平台有国区了，去瞅瞅有啥好玩的游戏。",
                                                   "学校新篮球馆就要开放了。",
                                                   "最近炒鞋火热，最爱的鞋款涨了几倍。。。"};
const std::array<std::string, 8> Love2::womanLike = {"水果手机新品发布啦，听说有浴霸摄像头！",
                                                     "最近熬夜太多，脸上痘痘冒出来好多呢。",
                                                     "亲爱的，我的手表好像坏了，你帮我看看吧？",
                                                     "亲爱的，下周去海边玩，记得准备防晒用品啊。",
                                                     "亲爱的，七夕情人节就快到了。",
                                                     "呀，我的唇膏快用完了，怎么办啊？",
                                                     "听说最近好多大片上映，都好想看。",
                                                     "女人的衣柜永远都差一套衣服，好愁。"};
// Three names per wish, in the order of manLike. Wish 2, the model plane show, takes entries 6 to
// 8: the plane, the show ticket and the limited edition. Inserting a single name would shift all
// the wishes after it, and the icons follow the same index.
const std::array<std::string, 24> Love2::manLikeItem = {
    "组装机",     "笔记本",   "品牌台机", "跌打油",   "登山鞋", "户外套装", "航模",     "航展门票",
    "航模限量版", "零花钱",   "旧海报",   "珍藏卡带", "英文版", "中文版",   "多语言版", "新电脑",
    "零花钱",     "新版游戏", "篮球",     "球衣",     "篮球鞋", "拖鞋",     "板鞋",     "篮球鞋"};
const std::array<std::string, 24> Love2::womanLikeItem = {
    "买老款", "买新款", "顶配新款", "VC片",       "祛痘药膏", "护肤品套装", "维修店",   "买同款",
    "最新款", "帽子",   "防晒衣",   "防晒化装品", "一支玫瑰", "99支玫瑰",   "钻石首饰", "路边摊",
    "网购款", "专卖店", "一张票",   "套票",       "观景套餐", "简单T恤",    "连衣裙",   "名品衣"};

void Love2::Enable() {
    // Read at every showing: after a break-up the window must not show the lover who left.
    Init();
    // Kept for InitItem, which picks names, wishes and icons by it.
    sex_ = LoverChar::L_Sex;
    // Read before Show can run, since Show draws and saves a new kind.
    int kind = L::GetInt(showTypeKey, 0);
    if (ResumeRest()) return InitType(kind);
    Show();
}

// Restores the round that was played before the rest from its saved lines. Kind 1 was a talk, so
// the player's reply is shown too; kind 0 was a wish and has no reply. Both the answers and the
// gifts stay hidden, so nothing more can be gained until the rest ends.
void Love2::InitType(int showType) {
    Text(T_talkyou, L::GetString(loverTalkKey));
    if (showType == 1) Text(T_talkme, L::GetString(meTalkKey));
    SetShown(mybox, showType == 1);
    SetShown(answerObj, false);
    SetShown(buyObj, false);
}

// Draws a talk or a gift wish with equal chance, the upper bound of Range being excluded. The kind
// is saved at once so that InitType can restore the round after the window is reopened. Each panel
// is filled before it is shown.
void Love2::Show() {
    SetShown(mybox, false);
    int kind = pf::Random::Range(0, 2);
    L::SetInt(showTypeKey, kind);
    if (kind == 1) {
        SetShown(buyObj, false);
        SetText();
        SetShown(answerObj, true);
    } else {
        SetShown(answerObj, false);
        InitItem();
        SetShown(buyObj, true);
    }
}

void Love2::SetText() {
    const LoverTalkMenu* row = TxtManager::Instance ? TxtManager::Instance->GetRandomTalk() : nullptr;
    if (!row) return;
    S_talkyou = row->Talkyou;
    S_answer1 = row->Answer1;
    S_answer2 = row->Answer2;
    S_answer3 = row->Answer3;
    S_answer4 = row->Answer4;
    // Saved here and not at the reply, so the line is there to restore as soon as a rest begins.
    L::SetString(loverTalkKey, S_talkyou);
    for (auto [label, text] : {std::pair{&T_talkyou, &S_talkyou},
                               {&T_answer1, &S_answer1},
                               {&T_answer2, &S_answer2},
                               {&T_answer3, &S_answer3},
                               {&T_answer4, &S_answer4}})
        if (auto* l = label->get()) l->SetText(StringExtensions::Format("{0}", *text));
    SetAnswerPos();
}

// The paid answer has a fixed slot and starts hidden. Only the three free ones are shuffled, with
// an order from 1 to 6. The shuffle moves the buttons but not their indexes, so ClickAnswer still
// pairs each with its own reply and gain.
void Love2::SetAnswerPos() {
    if (pf::Object* a4 = Answer4.get()) {
        a4->SetAnchoredPosition(love::kPaidSlot);
        a4->SetActive(false);
    }
    love::PlaceAnswers(pf::Random::Range(1, 7), Answer1.get(), Answer2.get(), Answer3.get());
}

void Love2::ClickAnswer(int index) {
    if (index < 0 || index > 3) return;
    // Paid before anything changes: when the gems are short, the toast appears and the answers
    // stay open for another choice.
    if (index == 3 && !love::PayGem(kGiftGems, owner())) return;
    const std::string* replies[4] = {&S_answer1, &S_answer2, &S_answer3, &S_answer4};
    Text(T_talkme, *replies[index]);
    L::SetString(meTalkKey, *replies[index]);
    SetShown(mybox, true);
    // The gain table is read one place further on: answer 0 takes entry 1 and the paid answer
    // takes entry 4. The reply is already saved, since this call starts the rest.
    AddFavor(Lover_phone::kGain[index + 1]);
    SetShown(answerObj, false);
}

void Love2::InitItem() {
    // The icons follow the lover's sex, like the gift names, so they match after a change of sex.
    const auto& items = sex_ == 1 ? womanLikeItem : manLikeItem;
    const auto& wishes = sex_ == 1 ? womanLike : manLike;
    const auto& icons = pf::Resources::GetSheet(sex_ == 1 ? kWomanGiftSheet : kManGiftSheet);
    // Wish 4 for a woman, the lovers' festival, fills the cells from entries 12 to 14: one rose,
    // 99 roses and diamond jewellery.
    int wish = pf::Random::Range(0, kWishes);
    // A panel with fewer than three cells shows only the first gifts, and further children are
    // left alone.
    if (pf::Object* panel = buyObj.get())
        for (size_t i = 0; i < panel->childCount() && i < static_cast<size_t>(kGiftsPerWish); ++i) {
            pf::Object* cell = panel->child(i);
            int at = kGiftsPerWish * wish + static_cast<int>(i);
            // A cell holds its icon as child 0 and its name as child 1. The icon index is checked
            // against the sheet, whose size depends on what was loaded; the name list always has
            // 24 entries.
            if (pf::Object* icon = cell->child(0))
                if (auto* img = icon->Get<pf::Image>(); img && at < static_cast<int>(icons.size()))
                    img->SetSprite(icons[at]);
            if (pf::Object* name = cell->child(1))
                if (auto* l = name->GetInChildren<pf::Label>()) l->SetText(items[at]);
        }
    Text(loverTalk, wishes[wish]);
    L::SetString(loverTalkKey, wishes[wish]);
}

// The first gift is free and brings 1 favor, the second costs money and brings 3, the third costs
// gems and brings 10. When a payment fails, no favor is added and the panel stays open.
void Love2::BuyItem_1() { AddFavor(1); }

void Love2::BuyItem_2() {
    if (love::PayMoney(kGiftMoney, owner())) AddFavor(3);
}

void Love2::BuyItem_3() {
    if (love::PayGem(kGiftGems, owner())) AddFavor(10);
}

// Also serves the answers, for which the gift panel is already hidden. Hiding it here limits a
// wish to one gift, as the rest that Gain starts runs until the next Show.
void Love2::AddFavor(int num) {
    FavorPopup(_Lover_phone.get(), owner(), num);
    SetShown(buyObj, false);
    Gain(num);
}

// ---- marriage

const LoveStageKeys kMarriage{Love3::loveTimeKey,   Love3::loveLvKey3,   Love3::loveExpKey3,
                              Love3::loveFavorKey3, Lovercont::LoverLv3, Lovercont::LoverMaxExp3,
                              "满值后可以生娃"};

Love3::Love3() : LoveStage(kMarriage) {}

// Indexed by the game that the roll picks, so each line announces its own game and the order must
// match GameOf.
const std::array<std::string, 3> Love3::youTalkArray = {
    "在爱情这场长跑里，输了进入恐怖坟墓，胜利才配拥抱幸福！",
    "结婚后才发现，爱情最终归于平淡，融化于财米油盐的日常里。",
    "家务日常带小孩是辛苦活，偶尔也要泡汤按摩放松一下。"};

// Called at each showing and each level rise, so the naming window keeps coming back until
// MakeName sets the child flag.
void Love3::CheckKid() {
    // At any level from 1 on, so that a child not named at level 1 is not lost at level 2.
    if (L::GetInt("love_haveChild", 0) == 0 && Lovercont::LoverLv3 >= 1) SetShown(makenameWin, true);
}

void Love3::LevelRose() { CheckKid(); }

void Love3::Enable() {
    // Init loads the marriage level that CheckKid tests, so it has to run first.
    Init();
    CheckKid();
    if (ResumeRest()) {
        // During a rest the saved roll brings back the same line, but without the button that
        // would start the game.
        InitRanGame();
        SetShown(startGameBtn, false);
        return;
    }
    Show();
}

// -1 stands for no roll, which makes the next InitRanGame draw a new one.
void Love3::RestOver() { L::SetInt(loveRanGameKey3, -1); }

void Love3::Disable() {
    SetShown(makenameWin, false);
    // The base call must stay, or the hub would go on reporting to a hidden window.
    LoveStage::Disable();
}

void Love3::Show() {
    InitRanGame();
    SetShown(startGameBtn, true);
}

// The roll, 0 to 99, is saved when drawn and reused until the rest after the game is over. Closing
// and reopening the window therefore cannot change the game on offer.
void Love3::InitRanGame() {
    ranGame = L::GetInt(loveRanGameKey3, -1);
    if (ranGame < 0) {
        ranGame = pf::Random::Range(0, 100);
        L::SetInt(loveRanGameKey3, ranGame);
    }
    Text(T_talkyou, youTalkArray[GameOf(ranGame)]);
}

void Love3::StartGame() {
    pf::World& w = world();
    love::ClickSound(w);
    if (pf::Object* c = MainChar.get())
        for (auto& comp : c->components()) comp->CallHandler("StopMove");
    // Hidden at once so that a second click cannot open another game on top.
    SetShown(startGameBtn, false);
    int game = GameOf(ranGame < 0 ? 0 : ranGame);
    pf::Template* t = pf::Resources::GetTemplate(kGameTemplates[game]);
    if (!t) return;
    // Over the whole screen: the lover window covers it and stays active.
    pf::Object* cover = w.Find("Lover_window");
    pf::Object* window = w.Instantiate(*t, cover ? cover : owner());
    window->SetLocalPosition({0, 0});
    window->SetScale({1, 1});
    // The game may outlast this window, so the end call holds handles instead of plain pointers.
    // The avatar has its own handle and walks again even when the window is gone; the favor is
    // then not added.
    pf::Ref<Love3> self(this);
    pf::Ref<pf::Object> avatar = MainChar;
    auto end = [self, avatar](int favor) {
        // The avatar was stopped for the date: it walks again when the date is over.
        if (pf::Object* c = avatar.get())
            for (auto& comp : c->components()) comp->CallHandler("ReStart");
        if (Love3* me = self.get()) me->AddFavor(favor);
    };
    // The race has its own component type and is tried first; the other games are reached through
    // DateGame. Both report the favor won through the same end call.
    if (auto* race = window->Get<RaceMgr>())
        race->SetEndCall(end);
    else if (auto* g = window->Get<DateGame>())
        g->SetEndCall(end);
}

// A game that brings nothing shows no popup but still goes through Gain, so the rest starts all
// the same.
void Love3::AddFavor(int num) {
    if (num != 0) FavorPopup(_Lover_phone.get(), owner(), num);
    Gain(num);
}

void Love3::MakeName() {
    auto* field = nameInput ? nameInput->Get<pf::InputField>() : nullptr;
    // A refused name leaves the window open with the banned word starred in the field, and nothing
    // is saved.
    if (!field || !love::NameAccepted(*field)) return;
    int index = 0;
    const KidTalentMenu* row = nullptr;
    if (TxtManager::Instance) TxtManager::Instance->GetRandomTalent(index, row);
    L::SetInt("love_kid_talent", index);
    // 0 to 4, which ChildFrame turns into looks 10 to 14.
    int look = pf::Random::Range(0, kChildLooks);
    // This flag ends the prompts of CheckKid and opens the child tab in CheckOpenKid.
    L::SetInt("love_haveChild", 1);
    L::SetInt("love_childId", look);
    L::SetString("love_childName", field->text());
    SetShown(makenameWin, false);
    if (Lovercont* lc = Lovercont::Instance) lc->ShowChild();
}

namespace {
// Fields and handlers are bound by these strings, so renaming a member in C++ does not change the
// name it is looked up by.
const pf::Register<LoveTable> regTable("LoveTable", [](pf::Binder<LoveTable>& b) {
    b.Field("backBtn", &LoveTable::backBtn);
    b.Field("loveItem", &LoveTable::loveItem);
    b.Field("btnTap", &LoveTable::btnTap);
    b.Field("btnSprite1", &LoveTable::btnSprite1);
    b.Field("btnSprite2", &LoveTable::btnSprite2);
    b.Handler("ClickBtn", &LoveTable::ClickBtn);
    b.Handler("CloseWin", &LoveTable::CloseWin);
});
// The fields both stage windows carry.
template <class T>
void BindStage(pf::Binder<T>& b) {
    // The pointers name members of LoveStage, so T has to derive from it. A field added to the
    // shared base is bound once here for both windows.
    b.Field("_Lover_phone", &LoveStage::_Lover_phone);
    b.Field("Lover", &LoveStage::Lover);
    b.Field("MyProfile", &LoveStage::MyProfile);
    b.Field("timeTxt", &LoveStage::timeTxt);
    b.Field("tipTxt", &LoveStage::tipTxt);
    b.Field("loverName", &LoveStage::loverName);
    b.Field("T_talkyou", &LoveStage::T_talkyou);
    b.Field("titleName", &LoveStage::titleName);
}
const pf::Register<Love2> regLove2("Love2", [](pf::Binder<Love2>& b) {
    BindStage(b);
    b.Field("buyObj", &Love2::buyObj);
    b.Field("btn1", &Love2::btn1);
    b.Field("btn2", &Love2::btn2);
    b.Field("btn3", &Love2::btn3);
    b.Field("loverTalk", &Love2::loverTalk);
    b.Field("Answer1", &Love2::Answer1);
    b.Field("Answer2", &Love2::Answer2);
    b.Field("Answer3", &Love2::Answer3);
    b.Field("Answer4", &Love2::Answer4);
    b.Field("T_talkme", &Love2::T_talkme);
    b.Field("T_answer1", &Love2::T_answer1);
    b.Field("T_answer2", &Love2::T_answer2);
    b.Field("T_answer3", &Love2::T_answer3);
    b.Field("T_answer4", &Love2::T_answer4);
    b.Field("mybox", &Love2::mybox);
    b.Field("answerObj", &Love2::answerObj);
    b.Handler("ClickAnswer", &Love2::ClickAnswer);
    b.Handler("BuyItem_1", &Love2::BuyItem_1);
    b.Handler("BuyItem_2", &Love2::BuyItem_2);
    b.Handler("BuyItem_3", &Love2::BuyItem_3);
});
const pf::Register<Love3> regLove3("Love3", [](pf::Binder<Love3>& b) {
    BindStage(b);
    b.Field("makenameWin", &Love3::makenameWin);
    b.Field("nameInput", &Love3::nameInput);
    b.Field("makeYesBtn", &Love3::makeYesBtn);
    b.Field("MainChar", &Love3::MainChar);
    b.Field("startGameBtn", &Love3::startGameBtn);
    b.Handler("StartGame", &Love3::StartGame);
    b.Handler("MakeName", &Love3::MakeName);
});
}  // namespace
