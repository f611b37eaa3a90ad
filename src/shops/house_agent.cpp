/*
 * Runs the agent's panel: one house's picture and texts, the row of houses and the checks before a
 * move. The sprite in house_load is itself the selection: ShowHouse sets it, and btn_buy and
 * RecordMove read it back through PicturedHouse. UpdateRoom also fills the texts and puts a rent
 * on offer, while ShowHouse changes the picture and leaves both as they were. RecordMove saves
 * whatever house is pictured as Room_N, so the picture must still show the confirmed house when it
 * runs.
 */
#include "shops/house_agent.h"

#include "home/furn_cont.h"
#include "home/room_cont.h"
#include "online/host_bridge.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/cash_shop_return.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/checkout.h"
#include "shops/furniture_shop.h"
#include "town/town_scene.h"

using L = LocalDataManager;
using namespace checkout;

// Entry k - 1 belongs to house k, in the same order as homeSynopsis and the numbered house
// sprites.
const char* const s3_2::homeName[kHouses] = {
    "老旧民房1F",   "老旧民房2F", "老旧合租公寓", "全新合租公寓", "高级合租公寓", "郊区住宅2F",
    "郊区住宅6F",   "单身公寓",   "高级公寓",     " 豪华公寓2F",  "豪华公寓20F",  "高档小区",
    "高档小区顶楼", "独栋别墅",   "宫殿",         "中世纪城堡",   "私人岛屿"};
const char* const s3_2::homeSynopsis[kHouses] = {
    "老破旧的城中村，常有物品发霉的味道弥漫。",
    "老破旧的城中村，偶有光线照射，楼栋间垃圾成堆，臭味弥漫。",
    "有年头的合租公寓，常有夫妻吵架声、孩童玩闹声，是个有生活气息的公寓。",
    "新装修的公寓楼，屋内还残留着少量甲醛，常驻不会影响身体健康吧？",
    "地处市中心的高级合租公寓，邻居都是附近工作的小白领。",
    "虽处郊区，但交通便利，而且环境清幽，房间很大啊。",
    "与2楼相比，光线强太多了，不过要小心雷雨天气啊。",
    "终于不用住合租公寓了，一个人住这么大空间，要养点宠物啊。",
    "天啊，这才是公寓啊，居然有楼栋管家，以前的公寓真实白住了。",
    "虽然2F也是豪华装修和家具，不过听说20F起床就能看到蓝天白云。",
    "不愧是高层公寓，蓝天白云在脚边，伸手可摘星辰啊。",
    "据说，小区内住的都是高级白领和小老板，这都是人脉资源啊。",
    "习惯了脚边就是蓝天白云的房间，还是顶楼风景好。",
    "独占一栋楼，这让我想起了农村的奶奶家，原来我小时候就享受过富人生活。",
    "传说在很久很久以前，有位将军因战功赫赫，被当时的国王赏赐了这个宫殿。",
    "知道城堡里有什么吗?吸血鬼啊！哈哈，都是骗小孩子的。",
    "有钱后买个岛屿，做自己的岛主.这天这地，这岛屿，都是我的!"};

namespace {
// Levels count from zero and are shown plus one, so 47 reads as 48, which is just what house 17
// asks for: 3 * 17 - 3.
constexpr int kMaxedLevel = 47;  // from here a line shows "已满级"
const pf::Color kMet = pf::Color::Hex(0x3f9a4a);
const pf::Color kShort = pf::Color::Hex(0xd64541);
// ShowHouse and PicturedHouse must build the same name, or a picture could not be traced back to
// its house.
std::string HouseSprite(int house) { return "house_" + std::to_string(house); }
// The houses' row: lived in, on offer, still ahead.
constexpr const char* kLivedDot = "ui/badge_green";
constexpr const char* kOfferDot = "ui/badge_gold";
constexpr const char* kAheadDot = "ui/badge_grey";
}  // namespace

// Called by the scene and directly by OpenFromStreet, so started_ lets the set-up run once,
// whichever comes first. A saved 0 counts as house 1, and the texts open on the house after the
// current one.
void s3_2::Start() {
    if (started_) return;
    started_ = true;
    CashContStatics::Scene_String = "3-2";
    if (furniture) furniture->LoadFlags();
    Wallet::LoadMoney();
    int house = L::GetInt("Room_N", RoomCont::Room_N);
    if (house == 0) house = 1;
    RoomCont::Room_N = house;
    if (auto* l = home_lv.get()) l->SetText(StringExtensions::Format("{0}", house));
    UpdateRoom(house + 1);
    MarkHouses();
}

// The row only shows the way up (a move is always to the next house), so its houses take no tap.
void s3_2::MarkHouses() {
    const int current = RoomCont::Room_N < 1 ? 1 : RoomCont::Room_N;
    for (int k = 1; k <= kHouses && k <= static_cast<int>(room_panel_lock.size()); ++k) {
        pf::Object* dot = room_panel_lock[k - 1].get();
        auto* image = dot ? dot->Get<pf::Image>() : nullptr;
        if (!image) continue;
        // With house 4 current, houses 1 to 4 are green, 5 is gold and the rest grey; with house
        // 17 current none is gold.
        const char* look = k <= current ? kLivedDot : k == current + 1 ? kOfferDot : kAheadDot;
        image->SetSprite(pf::Resources::GetSprite(look));
    }
    // Arrows are counted from 0 and houses from 1, so arrow[3] marks house 4.
    for (size_t i = 0; i < arrow.size(); ++i)
        if (arrow[i]) arrow[i]->SetActive(static_cast<int>(i) + 1 == current);
}

// Start does its work once, so the house number and furniture flags are read again here on every
// visit. ShowHouse comes after Start because Start leaves the next house pictured, and the visit
// is to begin with the current one.
void s3_2::OpenFromStreet() {
    if (shop) {
        if (auto* street = shop->scene_3_1.get()) street->SetActive(false);
        if (auto* panel = shop->scene_3_2.get()) panel->SetActive(true);
    }
    Start();
    RoomCont::Room_N = L::GetInt("Room_N");
    if (auto* l = home_lv.get()) l->SetText(StringExtensions::Format("{0}", RoomCont::Room_N));
    if (furniture) furniture->LoadFlags();
    ShowHouse(RoomCont::Room_N == 0 ? 1 : RoomCont::Room_N);
    MarkHouses();
    TutorialNext();
}

// Takes a house number from 1, usually the current house plus one. From house 17 that gives 18,
// which shows house 17 again with the top-house tip and Buy disabled, and leaves the pending price
// and the offer untouched.
void s3_2::UpdateRoom(int index) {
    if (index > kHouses) {
        if (auto* tip = TextMaxTip.get()) tip->SetActive(true);
        UpdateTextShow(kHouses);
        if (button_buy)
            if (auto* b = button_buy->Get<pf::Button>()) b->SetInteractable(false);
        ShowHouse(kHouses);
        return;
    }
    if (index < 1) index = 1;
    UpdateTextShow(index);
    ShowHouse(index);
    // rentHome is indexed by the house number itself, unlike the name tables, and the rent has to
    // fit an int. The offer keeps a copy that outlives a cleared pending price.
    s3_7::price = static_cast<int>(WholeClass::rentHome[index]);
    offer = s3_7::price;
}

void s3_2::UpdateTextShow(int roomId) {
    if (roomId < 1 || roomId > kHouses) return;
    const int64_t rent = WholeClass::rentHome[roomId];
    // The furniture level asked for grows by three a house: 3 for house 2, 12 for house 5.
    const int need = 3 * roomId - 3;
    auto set = [](const pf::Ref<pf::Label>& l, const std::string& text) {
        if (l) l->SetText(text);
    };
    set(nameText, homeName[roomId - 1]);
    set(synopsisText, homeSynopsis[roomId - 1]);
    set(LevellText, "等级Lv." + std::to_string(roomId));
    set(monthlyRentText, "  月租：  " + std::to_string(rent));
    // effectInt is filled from the scene; a house without an entry shows +0.
    const int effect = roomId - 1 < static_cast<int>(effectInt.size()) ? effectInt[roomId - 1] : 0;
    set(effectText, "属性恢复 +" + std::to_string(effect));
    ShowFurnitureLevel(presentBedroomLevel.get(), FurnCont::Bed_N, need);
    ShowFurnitureLevel(presentKitchenLevel.get(), FurnCont::Kitchen_N, need);
    ShowFurnitureLevel(presentShowerLevel.get(), FurnCont::Toilet_N, need);
    set(buyHomeMoney, std::to_string(rent));
}

// Level 11 against a need of 12 reads "12/12" in the met colour, level 10 reads "11/12" in the
// other. The maxed text comes first and replaces the count whatever the need.
void s3_2::ShowFurnitureLevel(pf::Label* label, int level, int need) {
    if (!label) return;
    if (level >= kMaxedLevel) {
        label->SetText("已满级");
        label->SetColor(kShort);
        return;
    }
    label->SetText(std::to_string(level + 1) + "/" + std::to_string(need));
    label->SetColor(need == level + 1 ? kMet : kShort);
}

// Compares sprite objects, not names, so a picture counts only if it is the very sprite the
// resources hold under that house's name. 0 stands for no picture or one that is no house.
int s3_2::PicturedHouse() const {
    const pf::Sprite* shown = house_load ? house_load->sprite() : nullptr;
    if (!shown) return 0;
    for (int k = 1; k <= kHouses; ++k)
        if (pf::Resources::FindSprite(HouseSprite(k)) == shown) return k;
    return 0;
}

// A number outside 1 to 17 leaves the picture as it is.
void s3_2::ShowHouse(int house) {
    if (house < 1 || house > kHouses || !house_load) return;
    house_load->SetSprite(pf::Resources::GetSprite(HouseSprite(house)));
}

// Two checks decide between confirm panel and notice: the furniture flags must all be 1, and the
// pictured house must differ from the current one. Nothing is saved here; that is left to
// RecordMove.
void s3_2::btn_buy() {
    if (!shop) return;
    // The rent of the house on offer: the pending price may have been cleared by an earlier No.
    if (auto* l = real_buy_price.get()) l->SetText(StringExtensions::Format("{0:n0}", offer));
    // Without the furniture screen the flags can't be read, which counts as incomplete.
    bool complete = furniture != nullptr;
    if (furniture)
        for (int line = 0; line < 3; ++line)
            for (int flag : furniture->Flags(line)) complete = complete && flag == 1;
    const int current = RoomCont::Room_N == 0 ? 1 : RoomCont::Room_N;
    if (!complete) {
        shop->Notice(Confirm, false);
        shop->Notice(Backdrop, true);
        // In house 17 there is no further house to furnish for, so its own picture gets the
        // same-house notice even with furniture lacking.
        const bool top = current == kHouses && PicturedHouse() == kHouses;
        shop->Notice(top ? SameHouse : FurnitureIncomplete, true);
        Invoke("nothing", kNoticeSeconds);
        return;
    }
    shop->Notice(Confirm, true);
    shop->Notice(MoveLine, true);
    shop->ShowPriceIcon(0);
    // The confirm panel opened above is taken back when the picture is the house already lived in.
    if (PicturedHouse() == current) {
        shop->Notice(Confirm, false);
        shop->Notice(MoveLine, false);
        shop->Notice(Backdrop, true);
        shop->Notice(SameHouse, true);
        Invoke("nothing", kNoticeSeconds);
    }
}

// The way back from the furniture panel: the offer is worked out anew from the current house.
void s3_2::ButtonRentHome() {
    if (shop) {
        if (auto* f = shop->scene_3_3.get()) f->SetActive(false);
        if (auto* p = shop->scene_3_2.get()) p->SetActive(true);
    }
    UpdateRoom(RoomCont::Room_N + 1);
}

void s3_2::ButtonFurniture() {
    if (!shop) return;
    if (auto* f = shop->scene_3_3.get()) f->SetActive(true);
    if (auto* p = shop->scene_3_2.get()) p->SetActive(false);
    if (furniture) furniture->Start();
}

// Closes the notices; btn_buy schedules it by name after kNoticeSeconds.
void s3_2::nothing() {
    if (shop) shop->CloseNotices();
}

void s3_2::back() {
    if (shop) shop->back();
    pf::Resources::UnloadUnused();
}

// The index counts from 0, so it addresses house index + 1; an index outside the row or an empty
// entry is ignored.
void s3_2::SetButton(int index, bool interactable) {
    if (index < 0 || index >= static_cast<int>(room_panel_lock.size()) || !room_panel_lock[index]) return;
    if (auto* b = room_panel_lock[index]->Get<pf::Button>()) b->SetInteractable(interactable);
}

// With no house pictured, nothing is recorded. The static Room_N and its save key change together,
// and MarkHouses runs after them because it reads the static.
void s3_2::RecordMove() {
    const int k = PicturedHouse();
    if (k == 0) return;
    room_num[k - 1] = 1;
    L::SetInt("room_num[" + std::to_string(k - 1) + "]", 1);
    RoomCont::Room_N = k;
    L::SetInt("Room_N", k);
    // House 1 is handled as house 2: the player starts there and is never offered it again.
    if (k < kHouses) {
        // Moving into house 5 disables entry 3 (house 4) and enables entry 5 (house 6). The two
        // max calls give house 1 the same entries as house 2: 0 and 2.
        SetButton(std::max(k - 2, 0), false);
        SetButton(std::max(k, 2), true);
    } else {
        SetButton(kHouses - 2, false);
    }
    MarkHouses();
    if (auto* l = home_lv.get()) l->SetText(StringExtensions::Format("{0}", k));
}

namespace {
const pf::Register<s3_2> agentReg("s3_2", [](pf::Binder<s3_2>& b) {
    using S = s3_2;
    b.Field("house_load", &S::house_load);
    for (auto [n, f] : {std::pair{"nameText", &S::nameText},
                        {"synopsisText", &S::synopsisText},
                        {"LevellText", &S::LevellText},
                        {"monthlyRentText", &S::monthlyRentText},
                        {"effectText", &S::effectText},
                        {"presentBedroomLevel", &S::presentBedroomLevel},
                        {"presentKitchenLevel", &S::presentKitchenLevel},
                        {"presentShowerLevel", &S::presentShowerLevel},
                        {"buyHomeMoney", &S::buyHomeMoney},
                        {"real_buy_price", &S::real_buy_price},
                        {"home_lv", &S::home_lv}})
        b.Field(n, f);
    b.Field("button_buy", &S::button_buy);
    b.Field("TextMaxTip", &S::TextMaxTip);
    b.Field("room_panel_lock", &S::room_panel_lock);
    b.Field("arrow", &S::arrow);
    b.Field("effectInt", &S::effectInt);
    b.Field("scene_controll", &S::shop);
    b.Field("s3_3", &S::furniture);
    b.Handler("UpdateRoom", &S::UpdateRoom);
    b.Handler("UpdateTextShow", &S::UpdateTextShow);
    b.Handler("btn_buy", &S::btn_buy);
    b.Handler("ButtonRentHome", &S::ButtonRentHome);
    b.Handler("ButtonFurniture", &S::ButtonFurniture);
    b.Handler("nothing", &S::nothing);
    b.Handler("back", &S::back);
    b.Handler("OpenFromStreet", &S::OpenFromStreet);
    // room_0 shows house 1 and room_16 house 17. j is captured by value because the handlers
    // outlive the loop.
    for (int j = 0; j < S::kHouses; ++j)
        b.Handler("room_" + std::to_string(j), pf::ArgKind::None,
                  [j](S& s, const std::string&) { s.ShowHouse(j + 1); });
});
}  // namespace
