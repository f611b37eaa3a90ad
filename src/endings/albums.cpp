/*
 * Fills two albums, graduation endings and death endings, and pays a reward once for each unlocked
 * picture. The hub loads the wallet, builds the numbered rows and hands each grid to its page's
 * Init. A page first paints all rows as locked, then repaints those the player's records unlock,
 * and only after that gives the unlocked rows a claim callback. Claims are guarded by a saved key
 * per place; paying closes the row, refreshes the hub's balance and opens the tip window. Row
 * index, source button and place number must stay in step throughout, with place = index + 1.
 */
#include "endings/albums.h"

#include <algorithm>
#include <charconv>

#include "cashshop/cash_cont.h"
#include "endings/graduate_cont.h"
#include "endings/sudden_death_cont.h"
#include "home/death_table.h"
#include "home/home_menu.h"
#include "home/room_cont.h"
#include "life/fee_cont.h"
#include "looks/player_picture.h"
#include "online/host_bridge.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_key.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "title/tutorial_state.h"

// Indexed by ending and not by album place; an entry of 1 unlocks the picture. LoadFlags fills it
// from the save.
int s2_3::Gradu_NF[kEndingCount] = {};

namespace {

using L = LocalDataManager;

constexpr float kRowPitch = 200;
constexpr int kTourAlbumBack = 29, kTourAlbumDone = 31;  // the tour's steps at the album's back button
constexpr float kBannerGrow = 130, kBannerMove = 65;
// This sprite name is also the lock itself: IsLocked compares it with the row's current picture,
// so repainting a row unlocks it.
constexpr const char* kLocked = "frame4";
// The icon's sprite name decides the currency of a death reward: this one means gems, others mean
// money.
constexpr const char* kGemIcon = "icon_2_0";
constexpr const char* kClaimed = "已领";
const pf::Color kGrey{0.62f, 0.6f, 0.58f, 1}, kWhite{1, 1, 1, 1};

// A house's money for a money place, houses 1..17.
constexpr int kHouseMoney[18] = {0,       10'000,  17'500,    20'000,    25'000,    27'500,
                                 30'000,  35'000,  50'000,    100'000,   150'000,   250'000,
                                 400'000, 750'000, 1'250'000, 2'500'000, 5'000'000, 10'000'000};

// Passes a missing object or child on as null, so callers need only test the result.
template <class T>
T* ChildComponent(pf::Object* o, size_t index) {
    pf::Object* c = o ? o->child(index) : nullptr;
    return c ? c->Get<T>() : nullptr;
}

// Undoes the grouping of a shown amount, "17,500" to "17500", for ParseInt. Other characters stay
// in, and the parse in Claim then has to reject them.
std::string Digits(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// A saved money text that is there but no number stops a money claim before anything is written.
bool MoneyReadable() {
    const std::string text = L::GetString("final_money2");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text passes, as no money has been saved yet. Otherwise the number must reach the end
    // of the text, so "12a" fails, as does a value too large for 64 bits.
    return text.empty() || (error == std::errc() && end == text.data() + text.size());
}

// A row without a picture or sprite counts as unlocked, because only the sprite's name can say
// otherwise.
bool IsLocked(const EndingItem* item) {
    return item && item->img && item->img->sprite() && item->img->sprite()->name() == kLocked;
}

void Paint(const pf::Ref<pf::Image>& image, const std::string& sprite) {
    if (image) image->SetSprite(pf::Resources::GetSprite(sprite));
}
void Tint(const pf::Ref<pf::Image>& image, pf::Color c) {
    if (image) image->SetColor(c);
}

// The rising "+N" over the hub, with the money or the gem icon.
void Rise(const char* templateName, const std::string& num) {
    pf::World* world = pf::World::Current();
    pf::Template* t = pf::Resources::GetTemplate(templateName);
    pf::Object* vek = world ? world->Find("vek") : nullptr;
    // Only the display depends on these objects. Claims are paid before this runs, so a missing
    // template costs the player nothing.
    if (!t || !vek) return;
    pf::Object* o = world->Instantiate(*t, vek);
    o->SetAnchoredPosition({0, 0});
    o->SetScale({1, 1});
    if (auto* label = o->GetInChildren<pf::Label>()) label->SetText("+" + num);
}

}  // namespace

// ---- the reward row

void EndingItem::Create() {
    if (btn) btn->AddListener("EndingItem::Click", [this] { Click(); });
}

// The type is an index into the row's sprites, 0 for money and 1 for gems. One outside the list
// keeps the icon the row already has.
void EndingItem::Init(const std::string& info, const std::string& money, int type) {
    if (info_txt) info_txt->SetText(info);
    if (money_txt) money_txt->SetText(money);
    if (icon && type >= 0 && static_cast<size_t>(type) < sprite.size())
        icon->SetSprite(sprite[static_cast<size_t>(type)]);
}

void EndingItem::SetCall(std::function<void()> c) { call = std::move(c); }

void EndingItem::Click() {
    // The closed flag is tested as well as the button's own state, so a row stays shut even if
    // Click is reached in another way.
    if (call && !closed_) call();
}

// Final for this row: nothing in the row's methods clears the flag again. A later visit closes it
// anew from the saved claim key.
void EndingItem::CloseBtn() {
    closed_ = true;
    if (btn) btn->SetInteractable(false);
    if (icon) icon->object().SetActive(false);
    if (money_txt) money_txt->SetText(kClaimed);
}

// ---- the hub

EndingBtnCont* EndingBtnCont::Find() {
    // The hub is looked up by the object name "vek", which must carry this component. The rising
    // reward text uses the same object as its parent.
    pf::World* world = pf::World::Current();
    pf::Object* o = world ? world->Find("vek") : nullptr;
    return o ? o->Get<EndingBtnCont>() : nullptr;
}

// Fills only an empty grid, so rows already there are kept. Names count from 1 and positions step
// down by 200: row 1 sits at 0 and row 3 at -400.
void EndingBtnCont::BuildRows(pf::Object* grid, int count, float y) {
    if (!grid) return;
    if (grid->childCount() == 0 && rowTemplate)
        for (int i = 1; i <= count; ++i) {
            pf::Object* row = world().Instantiate(*rowTemplate, grid);
            row->SetName(std::to_string(i));
            row->SetScale({1, 1});
            row->SetAnchoredPosition({0, -kRowPitch * static_cast<float>(i - 1)});
        }
    (void)y;
}

// The order matters: the wallet is loaded before the balance is shown, and rows are built before
// Init, which sizes its lists by the grid's child count. Opening the graduation page at the end
// leaves just that one visible.
void EndingBtnCont::Start() {
    const int64_t money = Wallet::LoadMoney();
    Wallet::LoadGems();
    // The shop button is locked while the tour runs, which is when Tutorial_Int is 0.
    if (cashbtn)
        if (auto* b = cashbtn->Get<pf::Button>()) b->SetInteractable(TutorialCont::Tutorial_Int != 0);
    Setcircle();
    Momeysetting();
    // The money window turns reddish when the balance is below the monthly house fee.
    Tint(MoneyWindow, money < FeeCont::MonthHouse ? pf::Color{1, 0.55f, 0.55f, 1} : kWhite);
    BuildRows(grid_2_3.get(), s2_3::kPlaces, -4000);
    if (GraduScreen)
        if (auto* page = GraduScreen->Get<s2_3>()) page->Init(grid_2_3.get());
    BuildRows(grid_2_2.get(), s2_2::kPlaces, -8900);
    if (SuddenDeathScreen)
        if (auto* page = SuddenDeathScreen->Get<s2_2>()) page->Init(grid_2_2.get());
    OpenGraduateScreen();
    // With a top banner, one list of objects grows by 130 in height and the other moves up by half
    // of that, 65.
    if (WholeClass::TopBanner() == 1) {
        for (auto& o : upUIArray)
            if (o) o->SetSizeDelta({o->sizeDelta().x, o->sizeDelta().y + kBannerGrow});
        for (auto& o : upObjectArray)
            if (o) o->SetAnchoredPosition({o->anchoredPosition().x, o->anchoredPosition().y + kBannerMove});
    }
}

// Reads both markers from the save, so callers must store a change before they call it.
void EndingBtnCont::Setcircle() {
    SuddenDeathCont::Circle_gradu = L::GetInt("Circle_gradu");
    SuddenDeathCont::Circle_frust = L::GetInt("Circle_frust");
    auto mark = [](const pf::Ref<pf::Object>& circle, int value) {
        // Only 0 and 1 switch the circle; any other saved value leaves it as it is.
        if (circle && (value == 0 || value == 1)) circle->SetActive(value == 1);
    };
    mark(redcircle_gradu, SuddenDeathCont::Circle_gradu);
    mark(redcircle_frust, SuddenDeathCont::Circle_frust);
}

void EndingBtnCont::Momeysetting() {
    // A negative balance is set to 0 in the shared wallet value itself and not merely in the text.
    if (static_cast<int64_t>(WalletStatics::money) <= 0) WalletStatics::money = 0;
    if (Money)
        Money->SetText(StringExtensions::Format("{0:n0}G", static_cast<int64_t>(WalletStatics::money)));
    if (gem_text) gem_text->SetText(StringExtensions::Format("{0:n0}", static_cast<int>(WalletStatics::gem)));
}

void EndingBtnCont::ShowPages(bool main, bool gradu, bool death) {
    if (EndingMain) EndingMain->SetActive(main);
    if (GraduScreen) GraduScreen->SetActive(gradu);
    if (SuddenDeathScreen) SuddenDeathScreen->SetActive(death);
}

void EndingBtnCont::OpenGraduateScreen() {
    ShowPages(false, true, false);
    SetSeleBtn(_graduBtn.get());
}

void EndingBtnCont::OpenSuddenDeathScreen() {
    ShowPages(false, false, true);
    SetSeleBtn(_frustBtn.get());
}

void EndingBtnCont::EndingMainScreen() { ShowPages(true, false, false); }

// Sprite 1 marks the chosen tab and sprite 0 the other. With fewer than two sprites both tabs keep
// their look.
void EndingBtnCont::SetSeleBtn(const pf::Image* btn) {
    if (btnSprite.size() < 2) return;
    if (_graduBtn) _graduBtn->SetSprite(btnSprite[btn == _graduBtn.get() ? 1 : 0]);
    if (_frustBtn) _frustBtn->SetSprite(btnSprite[btn == _frustBtn.get() ? 1 : 0]);
}

void EndingBtnCont::Goback() {
    world().LoadScene("newone");
    if (TutorialCont::Tutorial_Int != 0) return;
    // The tour's album steps end here.
    if (Tuto_1::Tutorial_Scene == kTourAlbumBack) TutorialNext();
    if (Tuto_1::Tutorial_Scene == kTourAlbumDone) TutorialNext();
    pf::Log("Tuto_1.Tutorial_Scene=" + std::to_string(Tuto_1::Tutorial_Scene));
}

void EndingBtnCont::CashScreenOn() { world().LoadScene("Cashshop"); }

// Copies the text and picture as they are now. If either is missing, the window keeps what it
// showed last.
void EndingBtnCont::OpenTipObject(pf::Object*, pf::Label* objText, pf::Image* objImage) {
    if (tipObject) tipObject->SetActive(true);
    if (tipValue && objText) tipValue->SetText(objText->text());
    if (tipImage && objImage) tipImage->SetSprite(objImage->sprite());
}

void EndingBtnCont::CloseTipObject() {
    if (tipObject) tipObject->SetActive(false);
}

// ---- the scene root

void s2_1::Start() {
    scene_controll_2::load_num = 0;
    CashCont::Scene_String = "ending";
}

// Opening a tab counts as having seen its news, so its marker and the main one are cleared in the
// save. Setcircle comes last because it reads them back from there. During the tour the tap also
// moves the tour on.
void s2_1::Tab(const char* marker) {
    scene_controll_2::load_num = 0;
    if (TutorialCont::Tutorial_Int == 0) TutorialNext();
    L::SetInt(marker, 0);
    L::SetInt("Circle_main", 0);
    if (EndingBtnCont* hub = EndingBtnCont::Find()) hub->Setcircle();
}

void s2_1::btn_realending() { Tab("Circle_gradu"); }
void s2_1::btn_sadending() { Tab("Circle_frust"); }

// ---- the death-endings album

int s2_2::MoneyOfHouse(int house) { return house >= 1 && house <= 17 ? kHouseMoney[house] : 0; }

// Translates an album place into the record that tells whether it was seen. Jobs have their own
// array; causes and mishaps share DeathF, but a cause number must first be turned into its event
// number. A place without an entry reads as 0 and stays locked. The records must have been loaded
// before.
int s2_2::Seen(int place) {
    auto where = DeathTable::PlaceOfPicture(place);
    if (!where) return 0;
    switch (where->family) {
        case DeathFamily::Job:
            return SuddenDeathCont::AlbaDeathF[where->number];
        case DeathFamily::Cause:
            return SuddenDeathCont::DeathF[DeathTable::CauseEvent(where->number)];
        case DeathFamily::Mishap:
            return SuddenDeathCont::DeathF[where->number];
    }
    return 0;
}

void s2_2::Endingplusmoney_sum() {
    // The lower bound also lifts a negative saved number to house 1.
    RoomCont::Room_N = std::max(1, L::GetInt("Room_N"));  // no key yet: the first house
    const int money = MoneyOfHouse(RoomCont::Room_N);
    // For an unknown house the earlier amount stays, instead of turning the rewards into 0.
    if (money > 0) Endingplusmoney = money;
}

// Place k sits at index k here, and index 0 stays empty. Places beyond the built rows are skipped.
void s2_2::SetImage() {
    for (int k = 1; k <= kPlaces; ++k) {
        if (Seen(k) != 1 || static_cast<size_t>(k) >= img.size()) continue;
        Paint(img[static_cast<size_t>(k)], endings::PlayerVersion("SadEnding/_" + std::to_string(k)));
        if (static_cast<size_t>(k) < Window.size()) Tint(Window[static_cast<size_t>(k)], kWhite);
    }
}

// Sets the album up in a fixed order: records and house money, then locked pictures, then the seen
// ones, then texts and claims. The last part tests the pictures and reads amounts from the source
// labels, so it cannot move up.
void s2_2::Init(pf::Object* grid) {
    SuddenDeathCont::Death_Count = L::GetInt("Death_Count");
    if (_DeathCount) _DeathCount->SetText(StringExtensions::Format("{0}/89", SuddenDeathCont::Death_Count));
    EndingBtnCont* hub = EndingBtnCont::Find();
    SuddenDeathCont::LoadRecords();
    Endingplusmoney_sum();
    const size_t rows = grid ? grid->childCount() : 0;
    // One entry more than there are rows, so that place numbers can be used as indexes directly.
    img.assign(rows + 1, {});
    Window.assign(rows + 1, {});
    for (size_t i = 0; i < rows; ++i) {
        auto* item = grid->child(i)->Get<EndingItem>();
        if (item) img[i + 1] = item->img;
        if (pf::Object* frame = grid->child(i)->FindChild("frame"))
            Window[i + 1] = pf::Ref<pf::Image>(frame->Get<pf::Image>());
    }
    for (size_t k = 1; k <= rows; ++k) {
        Paint(img[k], kLocked);
        Tint(Window[k], kGrey);
    }
    // Collects the amount labels whose icon is not the gem, once only, as later calls find the
    // list filled. A list that was bound beforehand is used as it is.
    if (hub && Suddendeathmoney_T.empty())
        for (auto& source : hub->buttons2_2) {
            auto* icon = ChildComponent<pf::Image>(source.get(), 2);
            if (icon && icon->sprite() && icon->sprite()->name() != kGemIcon)
                Suddendeathmoney_T.emplace_back(ChildComponent<pf::Label>(source.get(), 1));
        }
    // Written into the source labels, from which the loop below copies them into the rows. For
    // house 2 that is 17,500; gem places keep their own text.
    for (auto& label : Suddendeathmoney_T)
        if (label) label->SetText(StringExtensions::Format("{0:n0}", Endingplusmoney));
    SetImage();
    if (!hub) return;
    // Source button i belongs to grid row i and place i + 1, so the order of the bound buttons has
    // to match the album.
    for (size_t i = 0; i < hub->buttons2_2.size() && i < rows; ++i) {
        pf::Object* source = hub->buttons2_2[i].get();
        auto* item = grid->child(i)->Get<EndingItem>();
        if (!source || !item) continue;
        auto* captionLabel = ChildComponent<pf::Label>(source, 0);
        auto* key = source->child(0) ? source->child(0)->Get<TxtKey>() : nullptr;
        // Without a text key or a text manager the caption becomes empty, in the source label too.
        const std::string caption = key && TxtManager::Instance ? TxtManager::Instance->GetTxt(key->key) : "";
        if (captionLabel) captionLabel->SetText(caption);
        auto* amount = ChildComponent<pf::Label>(source, 1);
        const std::string shown = amount ? amount->text() : "";
        auto* icon = ChildComponent<pf::Image>(source, 2);
        const int type = icon && icon->sprite() && icon->sprite()->name() == kGemIcon ? 1 : 0;
        item->Init(caption, shown, type);
        if (IsLocked(item)) {
            if (item->btn) item->btn->SetInteractable(false);
            continue;
        }
        // The saved claim hangs on the source object's name; renaming that object would make a
        // collected reward claimable again.
        const std::string claimKey = "failMoney" + source->name();
        const int place = static_cast<int>(i) + 1;
        // The amount is taken along as text without commas, so the claim pays what the row showed
        // when the album was set up.
        item->SetCall([this, source, item, claimKey, money = Digits(shown), type, place] {
            Claim(source, item, claimKey, money, type, place);
        });
        // A reward collected on an earlier visit closes its row at once.
        if (L::GetInt(claimKey) == 1) item->CloseBtn();
    }
}

// Pays only while the key reads 0. A failed check returns before the key is written and before the
// row closes, so the reward remains open. With the key already set, it just closes the row and
// shows the tip.
void s2_2::Claim(pf::Object* source, EndingItem* item, const std::string& key, const std::string& money,
                 int type, int place) {
    if (L::GetInt(key) == 0) {
        auto amount = LocalDataManager::ParseInt(money);
        if (!amount) return pf::Log("deaths album: the amount \"" + money + "\" is no number");
        if (type == 1) {
            Wallet::AddGems(*amount);
        } else {
            if (!MoneyReadable()) return pf::Log("deaths album: the saved money is damaged");
            Wallet::AddMoney(*amount);
        }
        // Written after the wallet call, so a claim is marked only once its amount has been added.
        L::SetInt(key, 1);
        Tip(money, type);
    }
    item->CloseBtn();
    EndingBtnCont* hub = EndingBtnCont::Find();
    if (!hub) return;
    // Shows the new balance, as the wallet call does not touch the hub's labels here.
    hub->Momeysetting();
    hub->OpenTipObject(
        source, ChildComponent<pf::Label>(source, 0),
        static_cast<size_t>(place) < img.size() ? img[static_cast<size_t>(place)].get() : nullptr);
}

void s2_2::Tip(const std::string& num, int type) {
    Rise(type == 1 ? "endings/petup_gem" : "endings/petup", num);
}

// ---- the graduation-endings album

void s2_3::LoadFlags() {
    for (int k = 0; k < kEndingCount; ++k) Gradu_NF[k] = L::GetInt("Gradu_N" + std::to_string(k));
}

int s2_3::EndingOfPlace(int place) { return EndingTable::EndingOfPicture(place); }

// Switches the back button on again in each update while the album is visible, so hiding it
// elsewhere does not last.
void s2_3::Update() {
    if (go_s2_3 && go_s2_3->activeInHierarchy() && btn_back) btn_back->SetActive(true);
}

// The flag is looked up by ending number k, but the picture file and list position follow place s.
// Lists start at 0 here, so place 1 uses index 0, unlike in the deaths album.
void s2_3::setImage() {
    for (int s = 1; s <= kPlaces; ++s) {
        const int k = EndingOfPlace(s);
        const size_t i = static_cast<size_t>(s - 1);
        // A negative number means the place has no ending. It must be tested first, since k is
        // used as an index right after.
        if (k < 0 || Gradu_NF[k] != 1) continue;
        if (i < img_2_2.size()) Paint(img_2_2[i], endings::PlayerVersion("RealEnding/_" + std::to_string(s)));
        if (i < Window.size()) Tint(Window[i], kWhite);
    }
}

// Title[0] is the text for a locked place, so the title of place s is Title[s] while its label is
// Title_T[s - 1].
void s2_3::SetTitle() {
    for (int s = 1; s <= kPlaces; ++s) {
        const int k = EndingOfPlace(s);
        const size_t i = static_cast<size_t>(s - 1);
        if (k < 0 || Gradu_NF[k] != 1 || i >= Title_T.size() || static_cast<size_t>(s) >= Title.size())
            continue;
        if (Title_T[i]) Title_T[i]->SetText(StringExtensions::Format("{0}", Title[static_cast<size_t>(s)]));
    }
}

// Paints all rows locked, then lets setImage and SetTitle open the reached ones, and only then
// hands out claims, since IsLocked reads the painted sprite.
void s2_3::Init(pf::Object* grid) {
    EndingBtnCont* hub = EndingBtnCont::Find();
    GraduateCont::EndingCount = L::GetInt("EndingCount");
    // Has to be read before LoadFlags replaces it with the saved value.
    const int three = Gradu_NF[3];
    LoadFlags();
    Gradu_NF[3] = three;  // the one flag this album leaves as it was
    const size_t rows = grid ? grid->childCount() : 0;
    img_2_2.assign(rows, {});
    for (size_t i = 0; i < rows; ++i) {
        auto* item = grid->child(i)->Get<EndingItem>();
        if (item) img_2_2[i] = item->img;
        Paint(img_2_2[i], kLocked);
        if (i < Title_T.size() && Title_T[i] && !Title.empty()) Title_T[i]->SetText(Title[0]);
    }
    for (auto& frame : Window) Tint(frame, kGrey);
    if (EndingCount) EndingCount->SetText(StringExtensions::Format("{0}/42", GraduateCont::EndingCount));
    for (size_t i = 0; i < rows; ++i) {
        // Table rows count from 0, so index i is place i + 1, the same row Claim finds with place
        // - 1. Without one the grid row keeps its template texts.
        const TitleMenu* row =
            TxtManager::Instance ? TxtManager::Instance->graduationActionById2(static_cast<int>(i)) : nullptr;
        auto* item = grid->child(i)->Get<EndingItem>();
        // The type is fixed at 1, because this album pays gems only.
        if (item && row) item->Init(row->explain, row->money, 1);
    }
    setImage();
    SetTitle();
    if (!hub) return;
    for (size_t i = 0; i < hub->buttons2_3.size() && i < rows; ++i) {
        pf::Object* source = hub->buttons2_3[i].get();
        auto* item = grid->child(i)->Get<EndingItem>();
        if (!source || !item) continue;
        if (IsLocked(item)) {
            if (item->btn) item->btn->SetInteractable(false);
            continue;
        }
        // As in the other album, the source object's name is part of the save key and must not
        // change.
        const std::string key = "endingMoney" + source->name();
        const int place = static_cast<int>(i) + 1;
        item->SetCall([this, source, item, key, place] { Claim(source, item, key, place); });
        if (L::GetInt(key) == 1) item->CloseBtn();
    }
}

// Reads the amount from the reward table again instead of from the row's text. If the table row is
// missing or its amount is no number, it logs and returns with the key unwritten, so the claim can
// be tried again.
void s2_3::Claim(pf::Object* source, EndingItem* item, const std::string& key, int place) {
    if (L::GetInt(key) == 0) {
        const TitleMenu* row =
            TxtManager::Instance ? TxtManager::Instance->graduationActionById2(place - 1) : nullptr;
        auto gems = row ? LocalDataManager::ParseInt(row->money) : std::nullopt;
        if (!gems) return pf::Log("endings album: place " + std::to_string(place) + " has no reward row");
        Wallet::AddGems(*gems);
        L::SetInt(key, 1);
        Tip(row->money);
    }
    item->CloseBtn();
    EndingBtnCont* hub = EndingBtnCont::Find();
    if (!hub) return;
    // The tip shows the picture the row is painted with, the player's own version of it.
    const size_t i = static_cast<size_t>(place - 1);
    hub->OpenTipObject(source, ChildComponent<pf::Label>(source, 0),
                       i < img_2_2.size() ? img_2_2[i].get() : nullptr);
    hub->Momeysetting();
}

void s2_3::Tip(const std::string& num) { Rise("endings/petup_gem", num); }

// ---- registration

namespace {

const pf::Register<EndingItem> regItem("EndingItem", [](pf::Binder<EndingItem>& b) {
    b.Field("img", &EndingItem::img);
    b.Field("btn", &EndingItem::btn);
    b.Field("icon", &EndingItem::icon);
    b.Field("info_txt", &EndingItem::info_txt);
    b.Field("money_txt", &EndingItem::money_txt);
    b.Field("sprite", &EndingItem::sprite);
    b.Handler("Click", &EndingItem::Click);
    b.Handler("CloseBtn", &EndingItem::CloseBtn);
});

// buttons2_2 and buttons2_3 are matched by position with the rows of grid_2_2 and grid_2_3, so
// reordering a bound list moves rewards to other places.
const pf::Register<EndingBtnCont> regHub("EndingBtnCont", [](pf::Binder<EndingBtnCont>& b) {
    b.Field("EndingMain", &EndingBtnCont::EndingMain);
    b.Field("SuddenDeathScreen", &EndingBtnCont::SuddenDeathScreen);
    b.Field("GraduScreen", &EndingBtnCont::GraduScreen);
    b.Field("cashbtn", &EndingBtnCont::cashbtn);
    b.Field("Money", &EndingBtnCont::Money);
    b.Field("gem_text", &EndingBtnCont::gem_text);
    b.Field("redcircle_gradu", &EndingBtnCont::redcircle_gradu);
    b.Field("redcircle_frust", &EndingBtnCont::redcircle_frust);
    b.Field("MoneyWindow", &EndingBtnCont::MoneyWindow);
    b.Field("buttons2_2", &EndingBtnCont::buttons2_2);
    b.Field("buttons2_3", &EndingBtnCont::buttons2_3);
    b.Field("upUIArray", &EndingBtnCont::upUIArray);
    b.Field("upObjectArray", &EndingBtnCont::upObjectArray);
    b.Field("grid_2_2", &EndingBtnCont::grid_2_2);
    b.Field("grid_2_3", &EndingBtnCont::grid_2_3);
    b.Field("rowTemplate", &EndingBtnCont::rowTemplate);
    b.Field("_graduBtn", &EndingBtnCont::_graduBtn);
    b.Field("_frustBtn", &EndingBtnCont::_frustBtn);
    b.Field("btnSprite", &EndingBtnCont::btnSprite);
    b.Field("tipObject", &EndingBtnCont::tipObject);
    b.Field("tipValue", &EndingBtnCont::tipValue);
    b.Field("tipImage", &EndingBtnCont::tipImage);
    b.Handler("OpenGraduateScreen", &EndingBtnCont::OpenGraduateScreen);
    b.Handler("OpenSuddenDeathScreen", &EndingBtnCont::OpenSuddenDeathScreen);
    b.Handler("EndingMainScreen", &EndingBtnCont::EndingMainScreen);
    b.Handler("Goback", &EndingBtnCont::Goback);
    b.Handler("CashScreenOn", &EndingBtnCont::CashScreenOn);
    b.Handler("CloseTipObject", &EndingBtnCont::CloseTipObject);
});

const pf::Register<s2_1> regRoot("s2_1", [](pf::Binder<s2_1>& b) {
    b.Handler("btn_realending", &s2_1::btn_realending);
    b.Handler("btn_sadending", &s2_1::btn_sadending);
});

// The picture and frame lists are not bound here, as Init rebuilds them from the grid's rows.
const pf::Register<s2_2> regDeaths("s2_2", [](pf::Binder<s2_2>& b) {
    b.Field("_DeathCount", &s2_2::_DeathCount);
    b.Field("Suddendeathmoney_T", &s2_2::Suddendeathmoney_T);
    b.Handler("back", &s2_2::back);
});

// Window, Title and Title_T come in through this binding, while img_2_2 is filled by Init. Title
// needs one entry more than there are places, for the locked text at index 0.
const pf::Register<s2_3> regEndings("s2_3", [](pf::Binder<s2_3>& b) {
    b.Field("btn_back", &s2_3::btn_back);
    b.Field("go_s2_3", &s2_3::go_s2_3);
    b.Field("Title_T", &s2_3::Title_T);
    b.Field("Window", &s2_3::Window);
    b.Field("Title", &s2_3::Title);
    b.Field("EndingCount", &s2_3::EndingCount);
    b.Handler("setImage", &s2_3::setImage);
    b.Handler("SetTitle", &s2_3::SetTitle);
    b.Handler("back", &s2_3::back);
});

}  // namespace
