// S2_4, the street outings: pay for a place, tap for 15 seconds, then take a higher stat maximum or money.
#include "activities/activity_scene.h"
#include "activities/activity_scene_shared.h"
#include "activities/club_dance.h"
#include "activities/stat_access.h"
#include "companions/lover.h"
#include "home/char_state.h"
#include "life/bar_cont.h"
#include "looks/head.h"
#include "looks/look_rules.h"
#include "looks/lover_look.h"
#include "looks/outfit_layer.h"
#include "looks/previews.h"
#include "platform/faults.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

using namespace activity;

namespace {
// Update and uni_tap share this threshold, so taps stop counting as soon as the countdown is over,
// not when time falls exactly to zero.
constexpr float kTimeUp = 0.01f;
// Lies below the -1 that Update tests, so once the results have opened, later frames do not open
// them again and schedule their delayed calls twice.
constexpr float kResultDone = -2;
// Steps per frame for the running total on the result panel: 10 while uni_sco is under 1000, 100
// from there on, so that a large score does not take too long to count up.
constexpr int kSlowCount = 10, kFastCount = 100, kFastFrom = 1000;
// Seconds. kComboFor starts when the combo bonus appears, so the bonus goes away about 3 seconds
// after the results open.
constexpr float kChoiceAfter = 2, kComboAfter = 1, kComboFor = 2;
constexpr float kPointCost = 15, kMoneyCost = 20;
constexpr int kResultFrame = 3, kResultStreet = 4;

// Gives null both for an index outside the list and for an empty reference, so callers can pass
// place - 1 unchecked and test one result.
template <class T>
T* At(const std::vector<pf::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

const pf::Sprite* Pick(const std::vector<const pf::Sprite*>& sheet, int index) {
    return index >= 0 && index < static_cast<int>(sheet.size()) ? sheet[index] : nullptr;
}

// An empty name leaves the animator with the controller it has.
void SetController(const pf::Ref<pf::Animator>& animator, const std::string& name) {
    if (auto* a = animator.get(); a && !name.empty()) a->SetController(pf::Resources::GetAnim(name));
}
}  // namespace

// place counts from 1 and is not checked here, so the caller must pass a valid row of kPlaces. If
// the money check fails, only the titles have changed: the level, the panels and uni_select_int
// stay as they were.
void S2_4::EnterPlace(int place) {
    const PlaceRow& row = kPlaces[place - 1];
    SetText(uni_streetTitle, row.title);
    SetText(title2, row.title);
    SetText(title3, row.title);
    const int level = PlaceLevel(LocalDataManager::GetInt(row.levelKey, 1));
    if (!CheckEnoughMoney(PlacePrice(level))) return;
    ShowOnly(select_uni, place - 1);
    SetShown(s2_4_, false);
    SetShown(s2_6_, true);
    // The raised level is stored on entry, not at the end of the outing; ResultScreen_4 allows for
    // this when it shows the price.
    LocalDataManager::SetInt(row.levelKey, level + 1);
    if (row.look == 2) {
        club_clo_hair();
        club_clo_hair2();
    } else {
        uni_hair();
        if (row.look == 1) uni_clothes();
    }
    // The game cannot be left half way, and a trip to the cash shop would lose the paid entry.
    LockBackAndCash();
    // Taps, results and both rewards find their place through this number, still counted from 1.
    uni_select_int = place;
    const bool atHome = Lovercont::Phone == 1;
    if (atHome) {
        const auto& hair = LoverChar::L_Sex == 0 ? Lover_M_hair : Lover_W_hair;
        const auto& clothes = LoverChar::L_Sex == 0 ? Lover_M_clothes : Lover_W_clothes;
        if (auto* img = At(lover_head, place - 1))
            if (const pf::Sprite* s = Pick(hair, LoverHead::_L_Hair_N)) img->SetSprite(s);
        if (place == 2)
            if (auto* img = lover_pub_clo.get())
                if (const pf::Sprite* s = Pick(clothes, LoverClothes::L_Clothes_N)) img->SetSprite(s);
        if (place != 3) DressLover(At(lover_obj, place - 1), Pick(clothes, LoverClothes::L_Clothes_N));
    }
    // Runs whether or not the lover is at home, so a figure left visible by an earlier visit is
    // hidden again.
    if (auto* lover = At(lover_obj, place - 1)) lover->SetActive(atHome);
}

void S2_4::FillLoverLooks() {
    // One picture for every hairstyle and every outfit, from the wardrobe's own art, so that whatever the
    // lover wears is drawn (the head rule's front view of the hair, the outfit standing face on).
    auto fill = [](std::vector<const pf::Sprite*>& list, int count, auto name) {
        // Filling with nulls first keeps each index equal to its style number even when a picture
        // is lacking; the image then keeps the sprite it already shows.
        list.assign(count, nullptr);
        for (int n = 0; n < count; ++n)
            if (const std::string path = name(n); !path.empty()) list[n] = pf::Resources::FindSprite(path);
    };
    for (int sex : {0, 1}) {
        fill(sex == 0 ? Lover_M_hair : Lover_W_hair, looks::kHairStyles,
             [sex](int h) { return looks::HairPicture(sex, h, "front", false); });
        fill(sex == 0 ? Lover_M_clothes : Lover_W_clothes, looks::kOutfits, [sex](int n) {
            const auto look = looks::StandingPictures(sex, 0, n, 0);
            return look ? look->body : std::string();
        });
    }
}

void S2_4::DressLover(pf::Object* lover, const pf::Sprite* outfit) {
    if (!lover) return;
    // What hangs behind the body goes with the hairstyle in front; the stall has set its outfit already.
    if (pf::Object* back = lover->FindChild("hair_back"))
        if (auto* img = back->Get<pf::Image>())
            img->SetSprite(pf::Resources::FindSprite(
                looks::HairPicture(LoverChar::L_Sex, LoverHead::_L_Hair_N, "front", true)));
    if (pf::Object* body = lover->FindChild("clothes"); body && outfit)
        if (auto* img = body->Get<pf::Image>()) img->SetSprite(outfit);
}

void S2_4::uni_hair() { SetSexHeads(uni_head, 1); }

// Sets controllers by preview name. The name matters beyond the lookup: ClubDance reads the hair
// controller's name to choose the hair behind a dancer.
void S2_4::club_clo_hair() {
    SetController(clothse_load, previews::Outfit(Clothes::Clothes_N, Char::Sex));
    SetController(head_load, previews::Hairstyle(Head::Hair_N, Char::Sex));
}

void S2_4::club_clo_hair2() {
    SetController(clothse_load_lover, previews::Outfit(LoverClothes::L_Clothes_N, LoverChar::L_Sex));
    SetController(head_load_lover, previews::Hairstyle(LoverHead::_L_Hair_N, LoverChar::L_Sex));
}

// Runs in three stages steered by time: count down and return early, open the results once, then
// let the shown total climb frame by frame. While the s2_6_ panel is hidden nothing moves, the
// clock included.
void S2_4::Update() {
    if (!s2_6_ || !s2_6_->activeInHierarchy()) return;
    if (time > kTimeUp) {
        time -= pf::Time::deltaTime();
        SetText(uni_time_text, StringExtensions::Format("{0:f3}", time));
        return;
    }
    SetText(uni_time_text, "0s");
    if (At(result_panel, kResultFrame) && result_panel[kResultFrame]->activeSelf()) {
        // The total may overshoot for a frame: with a final score of 25 it goes 0, 10, 20, 30, and
        // the next frame final_sco_stop sets it to 25.
        const int f = FinalScore(uni_sco);
        if (final_uni_sco_int < f)
            final_uni_sco_int += uni_sco < kFastFrom ? kSlowCount : kFastCount;
        else
            final_sco_stop();
        SetText(final_uni_sco, std::to_string(final_uni_sco_int));
    }
    if (time > -1) {
        ResultScreen_4();
        time = kResultDone;
    }
}

void S2_4::final_sco_stop() {
    final_uni_sco_int = FinalScore(uni_sco);
    SetText(final_uni_sco, std::to_string(final_uni_sco_int));
}

void S2_4::uni_tap() {
    // Once the clock reads 0s the score is final: later taps would raise the money without end.
    if (time <= kTimeUp) return;
    uni_sco += TapGain(Lovercont::Phone == 1, Lovercont::LoverLv);
    // The combo is worked out from the whole score so far, not from how quickly the taps follow
    // each other.
    clear_sco = Combo(uni_sco);
    SetText(clear_sco_text, "x" + std::to_string(clear_sco));
    SetText(uni_sco_text, std::to_string(uni_sco));
    if (uni_select_int < 1 || uni_select_int > 4) return;
    const PlaceRow& row = kPlaces[uni_select_int - 1];
    // A negative first frame marks a place without tap pictures; returning here also keeps that
    // number from being used as a sprite index.
    if (row.frames[0] < 0) {
        // The club has no frames of its own: its dancers hop to every tap.
        if (pf::Object* place = At(select_uni, uni_select_int - 1))
            if (auto* dance = place->Get<ClubDance>()) dance->Hop();
        return;
    }
    if (auto frame = PlaceFrame(uni_sco))
        if (auto* img = At(place_sprite, uni_select_int - 1))
            if (const pf::Sprite* s = Pick(uni_sprite, row.frames[*frame])) img->SetSprite(s);
}

// Settles both possible rewards in final_uni_de_int and final_uni_mo_int, which change_point and
// change_money later pay out as they stand, so it has to run before either choice.
void S2_4::ResultScreen_4() {
    for (int i : {0, 1})
        if (auto* o = At(btn_true_false, i)) o->SetActive(false);
    Invoke("btn_true", kChoiceAfter);
    Invoke("SetClosersco", kComboAfter);
    for (auto& p : result_panel) SetShown(p, false);
    for (int i : {kResultFrame, kResultStreet})
        if (auto* o = At(result_panel, i)) o->SetActive(true);
    const int f = FinalScore(uni_sco);
    final_uni_de_int = MaximumReward(f);
    final_uni_mo_int = static_cast<int>(MoneyReward(f));
    if (uni_select_int >= 1 && uni_select_int <= 4) {
        // EnterPlace has already stored the next level, hence the price step taken off below:
        // entering at level 3 stores 4, and the label shows the price for 4 less one step.
        const int level = PlaceLevel(LocalDataManager::GetInt(kPlaces[uni_select_int - 1].levelKey, 1));
        if (pf::Object* price = world().Find("icon_money"); price && price->child(0))
            if (auto* l = price->child(0)->GetInChildren<pf::Label>())
                l->SetText(std::to_string(PlacePrice(level) - kPlacePriceStep));
        ShowOnly(uni_icon, uni_select_int - 1);
    }
    SetText(final_uni_desire, std::to_string(final_uni_de_int));
    SetText(final_uni_money, StringExtensions::Format("{0:n0}G", static_cast<int64_t>(final_uni_mo_int)));
    pf::Log("street outing scored " + std::to_string(f));
}

void S2_4::SetClosersco() {
    if (auto* o = Closer_sco_T.get())
        if (auto* l = o->GetInChildren<pf::Label>())
            l->SetText(StringExtensions::Format("+{0:n0}", 30 * clear_sco));
    if (auto* img = Uni_icon_img.get())
        if (const pf::Sprite* s = Pick(Uni_little_icon, uni_select_int - 1)) img->SetSprite(s);
    // Shown last, so the previous text or icon is not seen first.
    SetShown(Closer_sco_T, true);
    Invoke("Setfalse_claersco", kComboFor);
}

void S2_4::Setfalse_claersco() { SetShown(Closer_sco_T, false); }

void S2_4::btn_true() {
    if (auto* o = At(btn_true_false, 0)) o->SetActive(true);
}

void S2_4::change_point() {
    // Once leaving_ is set, another press pays nothing.
    if (leaving_ || uni_select_int < 1 || uni_select_int > 4) return;
    const Stat stat = kPlaces[uni_select_int - 1].stat;
    // A reference, so the addition changes the live stat itself and the line after it saves the
    // same value.
    float& base = StatBase(stat);
    base += static_cast<float>(final_uni_de_int);
    LocalDataManager::SetFloat(StatMaxKey(stat), base);
    SetTimePoints(BarCont::_st - kPointCost);
    // Reads _st again, so it must follow SetTimePoints; the other way round it would save the
    // points from before the cost.
    LocalDataManager::SetFloat("st", BarCont::_st);
    pf::Log("street outing raised a maximum by " + std::to_string(final_uni_de_int));
    GoToHome();
}

void S2_4::change_money() {
    if (leaving_ || uni_select_int < 1 || uni_select_int > 4) return;
    // SaveMoney is given the new balance, not the gain. The sum is made in 64 bits, so a large
    // balance does not overflow an int.
    Wallet::SaveMoney(static_cast<int64_t>(WalletStatics::money) + final_uni_mo_int);
    SetTimePoints(BarCont::_st - kMoneyCost);
    LocalDataManager::SetFloat("st", BarCont::_st);
    GoToHome();
}
