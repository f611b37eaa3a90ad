/*
 * Types out spoken lines, asks for a rating or a like, and dresses the player's portrait. A tap
 * reaches TalkDirection, which counts it towards a prompt and picks a list. Begin then draws a
 * line, converts it to UTF-16 and locks the button, and FixedUpdate reveals the line step by step.
 * House lines go through RoomTalk, which may also start an event. PopUp_Bool, loaded in Start and
 * saved by the two link handlers, decides which prompt is still due. The portrait works apart from
 * this, in its own Update.
 */
#include "home/talking_text.h"

#include <fmt/format.h>
#include <algorithm>

#include "home/home_links.h"
#include "home/house_tables.h"
#include "home/room_cont.h"
#include "home/walker.h"
#include "life/event_cont.h"
#include "looks/head.h"
#include "looks/look_rules.h"
#include "looks/outfit_layer.h"
#include "online/network_control.h"
#include "online/records.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/text/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "settings.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

int TalkingText::PopUpran = 0;

namespace {

using L = LocalDataManager;

// Counted in 16-bit units. A line starts with one unit shown, so 37 units take 36 / 18 = 2
// seconds.
constexpr float kTypedPerSecond = 18;
// Independent of the line's length, so a tap can replace a long line that is still being typed.
constexpr float kLockSeconds = 1;
constexpr int kWalkingRight = 4;

std::u16string ToUtf16(const std::string& text) {
    std::u16string out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = pf::text::NextCodePoint(text, pos);
        if (c >= 0x10000) {
            // Splits the code point into a surrogate pair. U+1F600 leaves 0xF600, whose upper bits
            // 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// The first `count` units as text; half of a surrogate pair waits for its other half.
std::string Prefix(const std::u16string& text, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < text.size(); ++i) {
        char16_t u = text[i];
        if (u >= 0xD800 && u < 0xDC00) {
            // For "A" followed by a pair, a count of 2 yields just "A" and a count of 3 yields
            // both characters.
            if (i + 1 >= count || i + 1 >= text.size()) break;
            char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            pf::text::AppendUtf8(out, c);
            ++i;
        } else {
            pf::text::AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

void TalkingText::Create() {
    PlayerInfo user = PlayerPrefsExtend::GetValue<PlayerInfo>("user", PlayerInfo{});
    // Without a TxtManager the nickname is used unfiltered.
    Name = TxtManager::Instance ? TxtManager::Instance->CheckScreenWord(user.nick) : user.nick;
}

void TalkingText::Start() {
    // The death screen's controller, when the home scene has one.
    if (!_SuddenDeathCont) _SuddenDeathCont.Reset(world().Find("SuddenDeathCont"));
    if (NickName) NickName->SetText(StringExtensions::Format("{0}", pf::EscapeMarkup(Name)));
    Random_Talking();
    // Begin has just locked the button for the opening line; this frees it at once, so the first
    // tap need not wait.
    Lock(false);
    PopUp_Bool = L::GetInt("PopUp_Bool");
}

void TalkingText::Lock(bool locked) {
    if (auto* button = object().Get<pf::Button>()) button->SetInteractable(!locked);
    if (Arrow) Arrow->SetActive(!locked);
}

void TalkingText::Begin(const std::vector<std::string>& list, int& index) {
    // An empty list blanks the bubble but leaves the index, m_ListIndex and the lock as they were.
    if (list.empty()) {
        m_Builder.clear();
        m_EndIndex = 0;
        return;
    }
    index = pf::Random::Range(0, static_cast<int>(list.size()));
    m_Builder = ToUtf16(list[index]);
    // Holds units typed rather than seconds. It starts at 1 to agree with m_EndIndex, or the next
    // step would take the first unit away again.
    ElapsedTime = 1.0f;
    m_EndIndex = std::min<int>(1, static_cast<int>(m_Builder.size()));
    m_ListIndex = index;
    Lock(true);
    // A line can also begin through a bound handler while the button is locked; the older unlock
    // would then cut the new lock short.
    CancelInvoke("ClickAgain");
    Invoke("ClickAgain", kLockSeconds);
}

void TalkingText::Random_Talking() { Begin(RandomTalk, randomtalk_N); }

void TalkingText::RoomTalk(int house) {
    // The bound handlers come here directly, so the range is checked before it indexes the arrays.
    // They have 17 entries, which kHouses must not exceed.
    if (house < 1 || house > HouseTables::kHouses) return;
    Begin(Text[house - 1], randomtalk_N_of[house - 1]);
    // Begin sets no m_ListIndex for an empty list, so going on would look up an event with the
    // index of an earlier line.
    if (Text[house - 1].empty()) return;
    // Events are found by the line's position in its list, so reordering a house's lines also
    // moves its events.
    if (const char* event = HouseTables::TalkEvent(house, m_ListIndex))
        HomeLinks::CallOn(_SuddenDeathCont.get(), "SuddenDeathCont", event);
}

void TalkingText::ClickAgain() { Lock(false); }

void TalkingText::FixedUpdate() {
    // The prefix is cut before escaping, so a cut never falls inside an escape sequence.
    if (Talkbox) Talkbox->SetText(pf::EscapeMarkup(Prefix(m_Builder, static_cast<size_t>(m_EndIndex))));
    int length = static_cast<int>(m_Builder.size());
    ElapsedTime += kTypedPerSecond * pf::Time::fixedDeltaTime();
    m_EndIndex = std::min(static_cast<int>(ElapsedTime), length);
    if (m_EndIndex == length) End();
}

void TalkingText::End() { m_EndIndex = static_cast<int>(m_Builder.size()); }

void TalkingText::TalkDirection() {
    // EventDelay belongs to this component while PopUpran is static. After 12 taps here, 8 more in
    // a newly made component still reach the prompt at 20.
    if (EventDelay < kCountedTaps) {
        ++EventDelay;
        // PopUpran goes up even when PopUp is missing. The test is for equality, so the prompt
        // comes at most once per run of the game.
        if (PopUp_Bool == 0 && ++PopUpran == kPromptTap && PopUp) {
            PopUp->SetActive(true);
            if (Google_T) Google_T->SetText("Do you enjoy this game?\nComment please!");
            if (GoogleBtn) GoogleBtn->SetActive(true);
            if (Facebookbtn) Facebookbtn->SetActive(false);
        }
        // PopUp_Bool does not change between the two tests, so a tap is counted once at most.
        // After a rating in this run the counter is already at 20 or more, and this prompt waits
        // for the next run.
        if (PopUp_Bool == 1 && ++PopUpran == kPromptTap && PopUp) {
            PopUp->SetActive(true);
            if (Google_T) Google_T->SetText("Please\n'Like' Hollowmere page\nand get money!");
            if (GoogleBtn) GoogleBtn->SetActive(false);
            if (Facebookbtn) Facebookbtn->SetActive(true);
        }
    }
    int house = RoomCont::Room_N;
    if (house < 1 || house > HouseTables::kHouses) return;
    // Only the house lines can start an event; the general ones merely fill the bubble.
    if (Char::CharD_N == kWalkingRight)
        Random_Talking();
    else
        RoomTalk(house);
}

void TalkingText::GoGoogle() {
    pf::device::OpenUrl(settings::kRatingUrl);
    // Saved, so that later runs ask for the like instead of the rating.
    PopUp_Bool = 1;
    L::SetInt("PopUp_Bool", 1);
    if (PopUp) PopUp->SetActive(false);
}

void TalkingText::GoFacebook() {
    pf::device::OpenUrl(settings::kSocialUrl);
    // 2 matches neither test in TalkDirection, which ends both prompts and their counting.
    PopUp_Bool = 2;
    L::SetInt("PopUp_Bool", 2);
    if (PopUp) PopUp->SetActive(false);
    EventCont::Plus_MONEY = kLikeReward;
    // Saved at once and shown on the home's money label.
    Wallet::AddMoney(kLikeReward);
    HomeLinks::CallOn(_TextUP.get(), "TextUP", "PlusMONEY");
}

void TalkingText::PopUpClose() {
    // PopUp_Bool stays as it is, so a dismissed prompt can return in the next run.
    if (PopUp) PopUp->SetActive(false);
}

void Talking::Start() {
    // With another value both variants stay as the scene set them.
    if (Char::Sex != 0 && Char::Sex != 1) return;
    for (auto* pair : {&Head_Sex, &Clothes_Sex})
        for (size_t i = 0; i < pair->size() && i < 2; ++i)
            if ((*pair)[i]) (*pair)[i]->SetActive(static_cast<int>(i) == Char::Sex);
}

void Talk_m::Update() {
    // Runs on every update, so a Head::Hair_N changed without being saved is soon overwritten
    // here.
    Head::Hair_N = L::GetInt("Hair_N");
    // The portrait shows the worn hairstyle itself.
    head_number = Head::Hair_N;
    // A missing image, an entry out of range or an empty sprite leaves the old picture in place.
    // The comparison avoids setting the same sprite on every update.
    auto put = [](pf::Ref<pf::Image>& image, const std::vector<const pf::Sprite*>& sprites, int entry) {
        if (image && entry >= 0 && entry < static_cast<int>(sprites.size()) && sprites[entry] &&
            image->sprite() != sprites[entry])
            image->SetSprite(sprites[entry]);
    };
    // The default outfit of a costume channel is the costume, as on the figure in the room.
    const auto& channels = looks::kCostumeChannels;
    const auto costume = std::find(channels.begin(), channels.end(), NetWorkControl::channel);
    const bool inCostume = Clothes::Clothes_N == 0 && costume != channels.end();
    // When the channel is not in the list this equals the list's size, so it is used only under
    // inCostume. With channels 2, 3, 14, 15, channel 14 gives entry 2.
    const int costumeEntry = static_cast<int>(costume - channels.begin());
    if (Char::Sex == 0) {
        put(hairObj_m, Head_m, head_number);
        put(backObj_m, Back_m, head_number);
        if (inCostume)
            put(clotheObj_m, man_Costumes, costumeEntry);
        else
            put(clotheObj_m, man_Clothes, Clothes::Clothes_N);
    } else if (Char::Sex == 1) {
        // Clothes_m supplies the hair for this sex, indexed by hairstyle; the outfits are in
        // woman_Clothes.
        put(hairObj_w, Clothes_m, head_number);
        put(backObj_w, Back_w, head_number);
        if (inCostume)
            put(clotheObj_w, woman_Costumes, costumeEntry);
        else
            put(clotheObj_w, woman_Clothes, Clothes::Clothes_N);
    }
}

namespace {
const pf::Register<TalkingText> reg("TalkingText", [](pf::Binder<TalkingText>& b) {
    b.Field("_SuddenDeathCont", &TalkingText::_SuddenDeathCont);
    b.Field("Talkbox", &TalkingText::Talkbox);
    b.Field("Arrow", &TalkingText::Arrow);
    b.Field("RandomTalk", &TalkingText::RandomTalk);
    b.Field("NickName", &TalkingText::NickName);
    b.Field("PopUp", &TalkingText::PopUp);
    b.Field("Google_T", &TalkingText::Google_T);
    b.Field("_TextUP", &TalkingText::_TextUP);
    b.Field("GoogleBtn", &TalkingText::GoogleBtn);
    b.Field("Facebookbtn", &TalkingText::Facebookbtn);
    for (int house = 1; house <= HouseTables::kHouses; ++house) {
        // The names count from 1 and the array from 0: Room1_Text fills Text[0].
        b.Setter(fmt::format("Room{}_Text", house),
                 [house](TalkingText& t, const pf::FieldText& text, pf::FieldContext& ctx) {
                     pf::ParseField(t.Text[house - 1], text, ctx);
                 });
        b.Handler(fmt::format("Room{}_Talk", house), pf::ArgKind::None,
                  [house](TalkingText& t, const std::string&) { t.RoomTalk(house); });
    }
    b.Handler("TalkDirection", &TalkingText::TalkDirection);
    b.Handler("GoGoogle", &TalkingText::GoGoogle);
    b.Handler("GoFacebook", &TalkingText::GoFacebook);
    b.Handler("PopUpClose", &TalkingText::PopUpClose);
    // Begin schedules this handler by its name, so the string must stay the same in both places.
    b.Handler("ClickAgain", &TalkingText::ClickAgain);
    b.Handler("Random_Talking", &TalkingText::Random_Talking);
    b.Handler("End", &TalkingText::End);
});
const pf::Register<Talking> talkingReg("Talking", [](pf::Binder<Talking>& b) {
    b.Field("Head_Sex", &Talking::Head_Sex);
    b.Field("Clothes_Sex", &Talking::Clothes_Sex);
});
const pf::Register<Talk_m> portraitReg("Talk_m", [](pf::Binder<Talk_m>& b) {
    b.Field("Head_m", &Talk_m::Head_m);
    b.Field("man_Clothes", &Talk_m::man_Clothes);
    b.Field("Clothes_m", &Talk_m::Clothes_m);
    b.Field("woman_Clothes", &Talk_m::woman_Clothes);
    b.Field("hairObj_m", &Talk_m::hairObj_m);
    b.Field("clotheObj_m", &Talk_m::clotheObj_m);
    b.Field("hairObj_w", &Talk_m::hairObj_w);
    b.Field("clotheObj_w", &Talk_m::clotheObj_w);
    b.Field("Back_m", &Talk_m::Back_m);
    b.Field("Back_w", &Talk_m::Back_w);
    b.Field("man_Costumes", &Talk_m::man_Costumes);
    b.Field("woman_Costumes", &Talk_m::woman_Costumes);
    b.Field("backObj_m", &Talk_m::backObj_m);
    b.Field("backObj_w", &Talk_m::backObj_w);
});
}  // namespace
