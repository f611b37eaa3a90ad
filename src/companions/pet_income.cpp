// PetPosition, PetMoneyUp and PetTextup, the pet's income, levels and care.
#include "companions/pet_income.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <initializer_list>

#include "home/room_cont.h"
#include "life/event_cont.h"
#include "life/time_buff.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_cont.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "title/tutorial_state.h"

namespace {
using L = LocalDataManager;
constexpr int kPetItemType = 2;
constexpr int kFirstLevel = 1;
constexpr float kFirstThreshold = 50;
constexpr float kCoinPeriod = 10, kGemPeriod = 60;
// NeedsUp compares with <=, so a need of exactly 0.01 already counts as used up.
constexpr float kNeedFloor = 0.01f;
constexpr float kEmotionSeconds = 5;
constexpr float kTextAbove = 64;   // the care text's spot above the pet
constexpr float kTextBelow = 100;  // and its spot beneath the pet's feet

// An object's rectangle on the canvas, whatever its parents' scales.
pf::Rect CanvasBox(const pf::Object& o, pf::Rect r) {
    // Two opposite corners are transformed and then sorted with min and abs, so a mirrored parent
    // with a negative scale still gives a box of positive width and height, as Overlap expects.
    pf::Vec2 a = o.toCanvas().Apply({r.x, r.y});
    pf::Vec2 b = o.toCanvas().Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

pf::Rect CanvasBox(const pf::Object& o) { return CanvasBox(o, o.localRect()); }

// Boxes that only touch do not overlap: with a from 0 to 10 and b starting at 10, the test 10 < 10
// fails.
bool Overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Puts an object at the first of its spots that the cover leaves free; at the first when none is.
void PlaceClear(pf::Object& o, const pf::Object* cover, std::initializer_list<pf::Vec2> spots) {
    // The object is really moved to each spot before it is measured, because CanvasBox works from
    // its current transform. A missing or inactive cover accepts the first spot at once.
    for (pf::Vec2 spot : spots) {
        o.SetLocalPosition(spot);
        if (!cover || !cover->activeInHierarchy() || !Overlap(CanvasBox(o), CanvasBox(*cover))) return;
    }
    // Reached when every spot is covered; the object then stands at the last one tried and has to
    // be moved back. The list must not be empty, since its first element is read here.
    o.SetLocalPosition(*spots.begin());
}
constexpr float kFloatSeconds = 1;

// Progress is saved per pet under these three names, for example Pet_3_level; a changed spelling
// would cut existing saves off from their pets.
std::string LevelKey(int n) { return "Pet_" + std::to_string(n) + "_level"; }
std::string ExpKey(int n) { return "Pet_" + std::to_string(n) + "_exp"; }
std::string MaxKey(int n) { return "Pet_" + std::to_string(n) + "_Max"; }

// Overwrites level and threshold whatever is saved, unlike RepairLevel, so LoadLevels uses it only
// while Tutorial_Int is 0.
void FirstLevel(int n) {
    L::SetInt(LevelKey(n), kFirstLevel);
    L::SetFloat(MaxKey(n), kFirstThreshold);
}

// Only what is missing: a pet already raised in any mode keeps its level.
void RepairLevel(int n) {
    if (L::GetInt(LevelKey(n)) <= 0) L::SetInt(LevelKey(n), kFirstLevel);
    // Written as "not greater than 0" so that a NaN threshold is replaced as well as a zero or
    // negative one.
    if (!(L::GetFloat(MaxKey(n)) > 0)) L::SetFloat(MaxKey(n), kFirstThreshold);
}

// One low need is enough to stop the income, and a need that was never saved reads as 0 and counts
// as low.
bool NeedsUp() {
    for (const char* k : {"hp", "mp", "int", "happy"})
        if (L::GetFloat(k, 0) <= kNeedFloor) return false;
    return true;
}

struct Spawn {
    float x, y;
};
// The pet's start point in each house, by house level 0..17.
constexpr Spawn kSpawns[] = {{-15, -205},      {-196, -118}, {-336, 101},  {-67.5f, -26.7f}, {-72.3f, -55.6f},
                             {-72.3f, -55.6f}, {-202, -196}, {-174, -187}, {-174, -187},     {-309, 240},
                             {-462, 81},       {-191, -8},   {-173, -258}, {-242, 58},       {115, 130},
                             {-146, 68},       {-84, -146},  {-43, -83}};
}  // namespace

// The highest level PetPointUp will raise a pet to: 35 for pet 16, 15 for pet 8, and 10 for a
// number not listed. It limits further level-ups only and does not lower a level already saved.
int PetPosition::LevelCap(int pet) {
    switch (pet) {
        case 8:
        case 10:
        case 13:
        case 15:
        case 19:
        case 23:
            return 15;
        case 14:
        case 18:
        case 22:
        case 25:
            return 20;
        case 16:
        case 17:
        case 20:
        case 21:
        case 24:
        case 26:
            return 35;
        default:
            return 10;
    }
}

// Works out one coin pet's income per tick and also stores it in Pet_money, so a call changes
// state. It relies on Pet_level and bonuspercent being loaded. A bad index or a missing table row
// gives 0 and leaves Pet_money untouched.
int PetPosition::GetPetMoney(int index) {
    if (index < 0 || index > kGemPet) return 0;
    const ItemMenu* row =
        TxtManager::Instance ? TxtManager::Instance->GetItemByType(kPetItemType, index) : nullptr;
    if (!row) {
        pf::Log("=======================" + std::to_string(index));
        pf::Fault("no pet row " + std::to_string(index));
        return 0;
    }
    int mode = L::GameDifficulty;
    // Difficulty 0 reads the first base column, 1 and 2 share the second, and any other value has
    // no column. No column, or text that does not parse, makes the base 0 and so the yield 0.
    const std::string* column = mode == 0                  ? &row->base_m1_mode_1
                                : (mode == 1 || mode == 2) ? &row->base_m1_mode_2
                                                           : nullptr;
    int base = column ? L::ParseInt(*column).value_or(0) : 0;
    // The gem pet has no coin yield; its fixed 1 is put in by Setmoney and Set1_4. The return
    // comes before the store below, so that 1 is not overwritten from here.
    if (index == kGemPet) return 0;
    // Single-precision, as the yield has always been computed: half the base more per level above 1.
    float b = static_cast<float>(base);
    // With base 100, level 3 and bonuspercent 0.25, x is 2 × 0.5 × 100 + 100 = 200 and the yield
    // 250. The cast drops fractions: base 25 at level 2 without bonus is 37.5 and pays 37.
    float x = (static_cast<float>(Pet_level[index] - 1) * 0.5f) * b + b;
    int yield = static_cast<int>(x + bonuspercent * x);
    Pet_money[index] = yield;
    return yield;
}

// Brings the saved values into a usable state first and only then reads them into the arrays, so
// the income and experience code can index them without looking at the save again.
void PetPosition::LoadLevels() {
    for (int n = 0; n < Pet::kPetCount; ++n) {
        if (TutorialCont::Tutorial_Int == 0)
            FirstLevel(n);
        else
            RepairLevel(n);
        Pet_level[n] = L::GetInt(LevelKey(n));
        Pet_exp[n] = L::GetFloat(ExpKey(n));
        Pet_Max[n] = L::GetFloat(MaxKey(n));
    }
}

// The local date is part of the key, so the gem count starts from 0 on a new day without any
// reset. With a four-digit year the date takes 10 characters and its terminator, which fits the
// 16-byte buffer.
std::string PetPosition::WolfKey() {
    std::tm t = pf::device::LocalTime();
    char day[16];
    std::strftime(day, sizeof day, "%Y/%m/%d", &t);
    return std::string("wolf") + day;
}

// The same as count >= kDailyGemCap: the payment that brings the count up to the cap is the day's
// last.
bool PetPosition::CheckWolfDayGemExceed() const { return L::GetInt(WolfKey(), 0) > kDailyGemCap - 1; }

// Begin is also registered as a handler and may run again on a live component, which is why it
// cancels pending ticks before starting one.
void PetPosition::Start() { Begin(); }

void PetPosition::OneTimeSetups() {
    // Pets added in later versions; with the repair in LoadLevels these only mark the set-up as done.
    _event_pet = L::GetInt("_event_pet");
    _quest_pet = L::GetInt("_quest_pet");
    monkeyandwolf = L::GetInt("monkeyandwolf");
    // The inner assignment sets the member and passes the same 1 on to the save, so the two cannot
    // differ.
    if (_event_pet == 0) L::SetInt("_event_pet", _event_pet = 1);
    if (_quest_pet == 0) L::SetInt("_quest_pet", _quest_pet = 1);
    if (monkeyandwolf == 0) L::SetInt("monkeyandwolf", monkeyandwolf = 1);
}

// Reloads the pet's state, redraws the card and starts the income chain. The order matters: the
// pet number, levels and bonus must be in place before Setmoney, because GetPetMoney computes from
// them.
void PetPosition::Begin() {
    pf::World& w = world();
    Textup_parent.Reset(w.Find("TextUp"));
    // Without a TextUp object the care text is raised under the pet's parent instead;
    // RaiseTextAboveOrBelow then leaves that object where it is.
    if (!Textup_parent && PetObj) Textup_parent.Reset(PetObj->parent());
    Audiocont_.Reset(w.Find("ButtonAud"));
    RoomCont::Room_N = L::GetInt("Room_N");
    Pet::Pet_N = L::GetInt("Pet_N");
    PurchaseStatics::PetBuyOK = L::GetInt("PetBuyOK");
    LoadLevels();
    OneTimeSetups();
    // Both counters are read before any click or yield, so neither starts from a stale value.
    bonuspercent = L::GetFloat("bonuspercent");
    Q_P_Friendly = L::GetInt("Q_P_Friendly");
    otherPetTime = kCoinPeriod;
    Wolftime = kGemPeriod;
    Setmoney();
    SetPosition();
    Set1_4();
    // The first tick is pending under PetMoneyPlus and later ones under Delay, so both names are
    // cancelled. Otherwise a repeated Begin would leave two chains paying side by side.
    CancelInvoke("Delay");
    CancelInvoke("PetMoneyPlus");
    bool owned = PurchaseStatics::PetBuyOK == 1 && Pet::IsPet(Pet::Pet_N);
    if (pf::Object* card = Card.get()) card->SetActive(owned);
    // Without an owned, valid pet the card stays hidden and no tick is started.
    if (!owned) return;
    SetPeriods();
    SetPetInfor();
    SetPetexpInfor();
    bool gemPet = Pet::Pet_N == kGemPet;
    // Once the day's gems are paid, no tick is started for the gem pet.
    if (gemPet && CheckWolfDayGemExceed()) return;
    if (auto* icon = moneyicon.get(); icon && moneygem.size() >= 2) icon->SetSprite(moneygem[gemPet ? 1 : 0]);
    CancelInvoke("PetMoneyPlus");
    Invoke("PetMoneyPlus", gemPet ? Wolftime : otherPetTime);
}

// The speed tier's income periods.
void PetPosition::SetPeriods() {
    // PetMoneyPlus calls this on each tick, so a change of tier takes effect from the next wait,
    // not in the middle of the running one.
    const TimeBuff::SpeedTier& tier = TimeBuff::Tier();
    otherPetTime = tier.petCoin;
    Wolftime = tier.petGem;
}

// Clears both pending names first, so there is at most one tick waiting however often this is
// called.
void PetPosition::Schedule(float seconds) {
    CancelInvoke("Delay");
    CancelInvoke("PetMoneyPlus");
    Invoke("Delay", seconds);
}

void PetPosition::Delay() { PetMoneyPlus(); }

// Adds an audio source on first use, so callers get one even when the scene object was set up
// without it.
pf::AudioSource* PetPosition::Source() {
    auto* s = object().Get<pf::AudioSource>();
    return s ? s : object().Add<pf::AudioSource>();
}

void PetPosition::PlayCoinSound() {
    pf::AudioSource* s = Source();
    // Mute_b 1 silences and 2 restores, both on this source and on the global volume, so other
    // sounds are affected too. Any other value leaves the present setting alone.
    if (AudioCont::Mute_b == 1) {
        s->mute = true;
        pf::AudioSource::SetGlobalVolume(0);
    } else if (AudioCont::Mute_b == 2) {
        s->mute = false;
        pf::AudioSource::SetGlobalVolume(1);
    }
    if (Pet_coin_sound) s->PlayOneShot(Pet_coin_sound);
}

// One tick of the income chain: it pays the current pet if the needs allow it and books the next
// tick itself. A path that returns without Schedule ends the chain.
void PetPosition::PetMoneyPlus() {
    SetPeriods();
    PlayCoinSound();
    int pet = Pet::Pet_N;
    // Coin pets are the numbers from 0 up to just below kGemPet; a number outside that range and
    // other than kGemPet counts as no pet.
    bool coinPet = pet >= 0 && pet < kGemPet;
    if (!NeedsUp()) {
        // The chain waits out the low needs, also with no pet: the cure's tick then finds nothing to pay.
        Schedule(coinPet ? otherPetTime : Wolftime);
        return;
    }
    if (pet == kGemPet) {
        // No new tick is booked at the cap, so the chain stops here until something such as Begin
        // starts it again.
        if (CheckWolfDayGemExceed()) return;
        petearnmoney = 1;
        // Has to be set before PlusPetGEM, which takes the floating text's number from this
        // static.
        EventCont::Plus_PetMoney = 1;
        L::SetInt(WolfKey(), L::GetInt(WolfKey(), 0) + 1);
        Wallet::AddGems(1);
        if (auto* m = _PetMoneyUp.get()) m->PlusPetGEM();
        Schedule(Wolftime);
        // Read after the payment, so a changed bonus counts from the next computed yield onward.
        bonuspercent = L::GetFloat("bonuspercent");
        // Splits the period for the label: 90 seconds gives 90 / 60 = 1 minute and a remainder of
        // 30 seconds.
        int whole = static_cast<int>(Wolftime);
        if (auto* t = T_money.get())
            t->SetText(StringExtensions::Format("per{0}min{1}sec +{2:n0}", whole / 60,
                                                StringExtensions::Arg(std::fmod(Wolftime, 60.0f)), 1));
    } else {
        if (coinPet) {
            // The kid talent is cut to a whole number and added after the pet's own bonus, so
            // bonuspercent does not enlarge it. With no data manager instance it adds 0.
            petearnmoney =
                GetPetMoney(pet) + static_cast<int>(L::Instance ? L::Instance->KidTalentPoint(4) : 0);
            EventCont::Plus_PetMoney = static_cast<float>(petearnmoney);
            Wallet::AddMoney(petearnmoney);
            if (auto* m = _PetMoneyUp.get()) m->PlusPetMONEY();
            Schedule(otherPetTime);
        }
        // No pet: nothing paid and no next tick, but the share and the card's text are read as after a
        // payment.
        bonuspercent = L::GetFloat("bonuspercent");
        if (auto* t = T_money.get()) t->SetText(StringExtensions::Format("{0:n0}G", petearnmoney));
    }
    // Runs once for both kinds of payment, after the wallet has changed.
    Wallet::Refresh();
}

// One act of care: it gives the current pet a point of experience, perhaps a level, then shows the
// text, sound and bubble. With no valid pet the experience is skipped, but the friendly counter
// and the effects still run.
void PetPosition::PetPointUp() {
    int pet = Pet::Pet_N;
    if (Pet::IsPet(pet)) {
        Pet_exp[pet] += 1;
        // Both conditions are needed: a pet at its LevelCap goes on collecting experience without
        // gaining a level.
        if (Pet_exp[pet] >= Pet_Max[pet] && Pet_level[pet] < LevelCap(pet)) {
            Pet_level[pet] += 1;
            Pet_exp[pet] = 0;
            // The threshold grows by the share percent: at 0.5 it goes from 50 to 75 and then to
            // 112.5.
            Pet_Max[pet] = Pet_Max[pet] + Pet_Max[pet] * percent;
            L::SetFloat(MaxKey(pet), Pet_Max[pet]);
            L::SetInt(LevelKey(pet), Pet_level[pet]);
            // The new level changes the yield too, so the card is redrawn after the level is
            // stored in the array.
            SetPetInfor();
            PetLevelUp();
        }
        // Saved after the level check, so a level-up stores the reset 0 and not the old total.
        L::SetFloat(ExpKey(pet), Pet_exp[pet]);
    }
    SetPetexpInfor();
    L::SetInt("Q_P_Friendly", ++Q_P_Friendly);
    pf::World& w = world();
    if (pf::Template* t = pf::Resources::GetTemplate("PetPointUp"); t && Textup_parent.get()) {
        // The shared parent is moved before the copy is made, so that the new text starts from the
        // right side of the pet.
        RaiseTextAboveOrBelow(t->root().localPosition().y);
        w.Instantiate(*t, Textup_parent.get());
    }
    if (pf::Object* a = Audiocont_.get())
        if (auto* s = a->Get<SoundEffect_newone>()) s->ButtonSound_1();
    SetPetemotion();
}

// Picture and sound are independent: if either resource is missing, the other still plays.
void PetPosition::PetLevelUp() {
    if (pet_lv_object && Pet_parent.get()) {
        pf::Object* fx = world().Instantiate(*pet_lv_object, Pet_parent.get());
        fx->SetScale({0.5f, 0.5f});
    }
    if (const pf::AudioClip* clip = pf::Resources::GetClip("sound/pet_levelup")) Source()->PlayOneShot(clip);
}

void PetPosition::SetPetemotion() {
    pf::World& w = world();
    // Keeps to one bubble at a time by looking for its name in the world, so repeated care does
    // not stack them.
    if (!w.Find("Pet_emotion(Clone)") && Petemotion_obj) {
        pf::Object* bubble = w.Instantiate(*Petemotion_obj, PetObj ? PetObj.get() : owner());
        // The lookups here and in Petemotion_FALSE go by this exact name, so it is set by hand on
        // the new copy.
        bubble->SetName("Pet_emotion(Clone)");
        bubble->SetScale({1.2f, 1.2f});
        PlaceBubble(*bubble);
    }
    if (pf::Object* b = w.Find("Pet_emotion(Clone)")) w.Destroy(b, kEmotionSeconds);
}

// The care text rises over the pet, or from beneath its feet when the card covers the room above it.
void PetPosition::RaiseTextAboveOrBelow(float textRise) {
    pf::Object* spot = Textup_parent.get();
    pf::Object* pet = PetObj.get();
    // The spot is moved only when it hangs directly on the pet, since the offsets below are
    // measured from the pet.
    if (!spot || !pet || spot->parent() != pet) return;
    spot->SetLocalPosition({0, kTextAbove});
    const pf::Object* card = Card.get();
    if (!card || !card->activeInHierarchy()) return;
    // The pet's own rectangle, lifted by the spot's height and the text's offset, stands in for
    // the area the text will use, as the text does not exist yet.
    pf::Rect box = pet->localRect();
    box.y += kTextAbove + textRise;
    // Subtracting textRise cancels the text's own offset: with a rise of 20 the spot goes to -120,
    // and a text placed 20 above it begins at -100.
    if (Overlap(CanvasBox(*pet, box), CanvasBox(*card))) spot->SetLocalPosition({0, -kTextBelow - textRise});
}

// Above the pet as a rule; a pet that walks up under the card shows its bubble beside it, or else below it,
// so that the card never hides it.
void PetPosition::PlaceBubble(pf::Object& bubble) const {
    PlaceClear(bubble, Card.get(), {{4.3f, 70.4f}, {96, 30}, {-96, 30}, {4.3f, -70.4f}});
}

void PetPosition::Petemotion_FALSE() {
    if (pf::Object* b = world().Find("Pet_emotion(Clone)")) world().Destroy(b);
}

// Redraws the card's picture, name, level and yield. PetLv keeps its last value when the current
// number is no pet.
void PetPosition::SetPetInfor() {
    int pet = Pet::Pet_N;
    if (Pet::IsPet(pet)) PetLv = Pet_level[pet];
    Setmoney();
    // Falls back to entry 0 when nothing is owned, so the lists below are not indexed with an
    // invalid pet number.
    int shown = PurchaseStatics::PetBuyOK != 0 && Pet::IsPet(pet) ? pet : 0;
    if (auto* img = Image_Pet.get(); img && shown < static_cast<int>(Sprite_pet.size())) {
        img->SetSprite(Sprite_pet[shown]);
        // The tint list may be shorter than the picture list; a pet without an entry keeps
        // whatever colour the image has.
        if (shown < static_cast<int>(Tint.size())) img->SetColor(Tint[shown]);
    }
    if (auto* t = T_Petname.get(); t && shown < static_cast<int>(Text_petname.size()))
        t->SetText(StringExtensions::Format("{0}", Text_petname[shown]));
    if (auto* t = T_PetLv.get()) t->SetText(StringExtensions::Format("{0:n0}", PetLv));
}

void PetPosition::Setmoney() {
    int pet = Pet::Pet_N;
    // For the gem pet this returns 0, which the branch below replaces with its fixed 1.
    petearnmoney = GetPetMoney(pet);
    if (pet == kGemPet) {
        petearnmoney = 1;
        Pet_money[kGemPet] = 1;
        if (auto* t = T_money.get()) t->SetText(StringExtensions::Format("每分钟+1宝石，日上限150宝石"));
    } else if (auto* t = T_money.get()) {
        t->SetText(StringExtensions::Format("{0:n0}G", petearnmoney));
    }
}

void PetPosition::SetPetexpInfor() {
    int pet = Pet::Pet_N;
    if (Pet::IsPet(pet)) {
        PetExp = Pet_exp[pet];
        PetMaxexp = Pet_Max[pet];
    }
    // 25 of 50 fills half the bar. A threshold of 0 gives an empty bar instead of a division by
    // zero.
    if (auto* bar = petexpbar.get()) bar->SetFillAmount(PetMaxexp > 0 ? PetExp / PetMaxexp : 0);
}

// Copies what the card shows at this moment and computes nothing, so the source card must be up to
// date first. A part missing on either card is skipped and the rest are still copied.
void PetPosition::CopyCardTo(pf::Object* card) const {
    const pf::Object* from = Card.get();
    if (!card || !from) return;
    // The parts of the card's layout, as the pet card template names them.
    for (const char* part : {"name", "level/value", "yield/value"}) {
        const pf::Object* a = from->FindChild(part);
        pf::Object* b = card->FindChild(part);
        const auto* label = a ? a->Get<pf::Label>() : nullptr;
        if (auto* to = b ? b->Get<pf::Label>() : nullptr; label && to) to->SetText(label->text());
    }
    for (const char* part : {"yield/icon", "picture/pet", "exp/fill"}) {
        const pf::Object* a = from->FindChild(part);
        pf::Object* b = card->FindChild(part);
        const auto* image = a ? a->Get<pf::Image>() : nullptr;
        auto* to = b ? b->Get<pf::Image>() : nullptr;
        if (!image || !to) continue;
        to->SetSprite(image->sprite());
        to->SetColor(image->color);
        to->SetFillAmount(image->fillAmount());
    }
}

void PetPosition::Set1_4() {
    // GetPetMoney stores good results itself; the assignment also covers a missing row, where it
    // returns 0 without storing.
    for (int n = 0; n < kGemPet; ++n) Pet_money[n] = GetPetMoney(n);
    Pet_money[kGemPet] = 1;
}

void PetPosition::SetPosition() {
    int room = RoomCont::Room_N;
    // A house level outside the table leaves the pet where it stands.
    if (room < 0 || room >= static_cast<int>(std::size(kSpawns))) return;
    pf::Object* pet = PetObj ? PetObj.get() : owner();
    pet->SetLocalPosition({kSpawns[room].x, kSpawns[room].y});
}

// ---- floating texts

void PetMoneyUp::Emit(pf::Template* t, const pf::Ref<pf::Label>& label, const std::string& text, bool red) {
    // The label named in the scene when there is one, else the copy's own first label.
    if (auto* l = label.get()) l->SetText(text);
    // Without a template nothing floats up, but the scene's label has already been given its text.
    if (!t) return;
    pf::Object* parent = Parent ? Parent.get() : owner();
    pf::Object* copy = world().Instantiate(*t, parent);
    copy->SetScale({1, 1});
    // The copy's own label is filled only when no scene label is bound, and red applies to that
    // case alone; PlusPetMONEY colours the bound label itself.
    if (!label)
        if (auto* l = copy->GetInChildren<pf::Label>()) {
            if (red) l->SetColor(pf::Color{1, 0, 0, 1});
            l->SetText(text);
        }
}

// Takes its amount from Plus_PetMoney, so the caller sets that first. The static is cleared a
// second later through PetMoneySetzero, not at once.
void PetMoneyUp::PlusPetMONEY() {
    if (auto* l = PetMoneyText.get()) l->SetColor(pf::Color{1, 0, 0, 1});
    if (EventCont::Plus_PetMoney >= 0)
        Emit(petmoneyUp, PetMoneyText,
             StringExtensions::Format("+{0:n0}G", static_cast<int64_t>(EventCont::Plus_PetMoney)), true);
    Invoke("PetMoneySetzero", kFloatSeconds);
}

void PetMoneyUp::PlusPetGEM() {
    if (EventCont::Plus_PetMoney >= 0)
        Emit(petgemUp, PetGemText,
             StringExtensions::Format("+{0:n0}", static_cast<int64_t>(EventCont::Plus_PetMoney)), false);
    Invoke("PetMoneySetzero", kFloatSeconds);
}

// Works like the two money texts but reads pet_PlusSt, which has its own reset so that neither
// clears the other's number.
void PetMoneyUp::PetPlusSt() {
    Emit(petStUp, PetStText, StringExtensions::Format("{0}", EventCont::pet_PlusSt), false);
    Invoke("PetStSetzero", kFloatSeconds);
}

void PetMoneyUp::PetMoneySetzero() { EventCont::Plus_PetMoney = 0; }
void PetMoneyUp::PetStSetzero() { EventCont::pet_PlusSt = 0; }

// Each floating copy removes itself after a second, so whoever creates it need not keep track of
// it.
void PetTextup::Start() { Invoke("DeletText", kFloatSeconds); }

void PetTextup::FixedUpdate() {
    // 0.3 × 192 is 57.6 units a second, so a text climbs roughly 58 units before DeletText removes
    // it. Using the fixed step keeps that speed the same at any step length.
    pf::Vec2 p = object().localPosition();
    // 0.3 world units a second, in the parent's canvas units.
    object().SetLocalPosition({p.x, p.y + 0.3f * pf::Time::fixedDeltaTime() * 192});
}

void PetTextup::DeletText() { world().Destroy(owner()); }

namespace {
// The handler names PetMoneyPlus and Delay are the strings given to Invoke and CancelInvoke above,
// so a rename has to change both places.
const pf::Register<PetPosition> regPosition("PetPosition", [](pf::Binder<PetPosition>& b) {
    b.Field("_PetMoneyUp", &PetPosition::_PetMoneyUp);
    b.Field("Pet_coin_sound", &PetPosition::Pet_coin_sound);
    b.Field("T_PetLv", &PetPosition::T_PetLv);
    b.Field("T_Petname", &PetPosition::T_Petname);
    b.Field("T_money", &PetPosition::T_money);
    b.Field("moneyicon", &PetPosition::moneyicon);
    b.Field("moneygem", &PetPosition::moneygem);
    b.Field("Image_Pet", &PetPosition::Image_Pet);
    b.Field("petexpbar", &PetPosition::petexpbar);
    b.Field("Sprite_pet", &PetPosition::Sprite_pet);
    b.Field("Text_petname", &PetPosition::Text_petname);
    b.Field("Tint", &PetPosition::Tint);
    b.Field("percent", &PetPosition::percent);
    b.Field("Petemotion_obj", &PetPosition::Petemotion_obj);
    b.Field("pet_lv_object", &PetPosition::pet_lv_object);
    b.Field("Pet_parent", &PetPosition::Pet_parent);
    b.Field("PetObj", &PetPosition::PetObj);
    b.Field("Card", &PetPosition::Card);
    b.Handler("PetMoneyPlus", &PetPosition::PetMoneyPlus);
    b.Handler("Delay", &PetPosition::Delay);
    b.Handler("PetPointUp", &PetPosition::PetPointUp);
    b.Handler("Petemotion_FALSE", &PetPosition::Petemotion_FALSE);
    b.Handler("SetPetInfor", &PetPosition::SetPetInfor);
    b.Handler("SetPosition", &PetPosition::SetPosition);
    b.Handler("Begin", &PetPosition::Begin);
    b.Handler("PetLevelUp", &PetPosition::PetLevelUp);
    b.Handler("SetPetemotion", &PetPosition::SetPetemotion);
    b.Handler("Setmoney", &PetPosition::Setmoney);
    b.Handler("SetPetexpInfor", &PetPosition::SetPetexpInfor);
    b.Handler("Set1_4", &PetPosition::Set1_4);
});
// PetMoneySetzero and PetStSetzero are listed because the delayed resets call them by name.
const pf::Register<PetMoneyUp> regMoneyUp("PetMoneyUp", [](pf::Binder<PetMoneyUp>& b) {
    b.Field("PetMoneyText", &PetMoneyUp::PetMoneyText);
    b.Field("PetGemText", &PetMoneyUp::PetGemText);
    b.Field("PetStText", &PetMoneyUp::PetStText);
    b.Field("petmoneyUp", &PetMoneyUp::petmoneyUp);
    b.Field("petgemUp", &PetMoneyUp::petgemUp);
    b.Field("petStUp", &PetMoneyUp::petStUp);
    b.Field("Parent", &PetMoneyUp::Parent);
    b.Handler("PlusPetMONEY", &PetMoneyUp::PlusPetMONEY);
    b.Handler("PlusPetGEM", &PetMoneyUp::PlusPetGEM);
    b.Handler("PetPlusSt", &PetMoneyUp::PetPlusSt);
    b.Handler("PetMoneySetzero", &PetMoneyUp::PetMoneySetzero);
    b.Handler("PetStSetzero", &PetMoneyUp::PetStSetzero);
});
const pf::Register<PetTextup> regTextup("PetTextup", [](pf::Binder<PetTextup>& b) {
    b.Handler("DeletText", &PetTextup::DeletText);
});
}  // namespace
