/*
 * Types text into a label a few characters at a time, for a study activity's story and for its
 * result line. EventCont::Event_N picks the text when TextStart() runs; FixedUpdate() then feeds
 * the shared Type() helper until the whole text is out and End() is called. For the story, End()
 * offers the way to the next page or to the result. Lengths are counted in UTF-8 characters, not
 * bytes.
 */
#include "life/text_cont.h"

#include "life/event_cont.h"
#include "life/life_ui.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"

int TextCont_result::Result_N = 0;

namespace {
constexpr float kStorySpeed = 12;   // characters a second
constexpr float kResultSpeed = 10;  // characters a second
constexpr int kLastPage = 2;
// The result line of each activity 1..4; activity 5 keeps the line before.
constexpr int kResultLines[] = {0, 3, 1, 2};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Types one more step of `text` into `label`; true once all of it is shown.
bool Type(pf::Label* label, const std::string& text, float& elapsed, int& shown, float speed) {
    // `elapsed` counts characters, not seconds: TextStart() sets it to 1 and each step adds speed
    // times the step's length, so at 12 a second a 25-character page is complete after about 2
    // seconds. An empty text is complete at once.
    const int total = CharacterCount(text);
    shown = std::min(static_cast<int>(elapsed), total);
    life::SetText(label, FirstCharacters(text, shown));
    elapsed += speed * pf::Time::fixedDeltaTime();
    return shown >= total;
}
}  // namespace

int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

std::string FirstCharacters(const std::string& text, int count) {
    size_t i = 0;
    // Stops at the first byte of the character after the last wanted one, so no character is cut
    // in half. For "aé" and count 1 it returns "a"; a count past the end returns the whole text.
    for (int seen = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && seen++ == count) break;
    }
    return text.substr(0, i);
}

// The page number is raised before it is used, so the first call after Enable() types entry 1. If
// the activity has no such page, the text stays empty and End() follows at the next fixed step.
void TextCont::TextStart() {
    ++TextPage;
    m_Builder.clear();
    ElapsedTime = 1;
    m_EndIndex = 1;
    const std::vector<std::string>* pages[] = {&Toeic, &Contest, &Toeic2, &Toeic3};
    const int activity = EventCont::Event_N;
    if (activity >= 1 && activity <= 4 && TextPage < static_cast<int>(pages[activity - 1]->size()))
        m_Builder = (*pages[activity - 1])[TextPage];
    typing_ = true;
}

void TextCont::FixedUpdate() {
    if (!typing_) return;
    if (Type(m_Text.get(), m_Builder, ElapsedTime, m_EndIndex, kStorySpeed)) {
        typing_ = false;
        End();
    }
}

// GotoNextText() acts only from page 2 on and NextButton appears only up to page 1, so a finished
// page offers one button.
void TextCont::End() {
    GotoNextText();
    if (TextPage <= 1) life::Show(NextButton.get(), true);
}

void TextCont::GotoNextText() {
    if (TextPage < kLastPage) return;
    life::Show(NextButton.get(), false);
    resultBtn();
}

void TextCont::resultBtn() { life::Show(ResultBtn.get(), true); }

void TextCont::NextBtn() {
    TextStart();
    life::Show(NextButton.get(), false);
}

void TextCont::NextButtonFalse() {
    life::Show(NextButton.get(), false);
    life::Show(ResultBtn.get(), false);
}

void TextCont_result::Create() {
    tipTxt = {"模拟考得到100分！等一下，好像是990分？！", "模拟考得了8.5分！天啊，我实在太优秀了！",
              "哇，原来户外拓展这么有趣啊，属性MAX也提升了好多！",
              "天哪，我真的获得了竞赛优胜排名！奖金，好多的奖金！"};
}

void TextCont_result::TextStart() {
    if (tipTxt.empty()) Create();  // the panel may still be hidden, its object not yet created
    m_Builder.clear();
    ElapsedTime = 1;
    m_EndIndex = 1;
    const int activity = EventCont::Event_N;
    if (activity >= 1 && activity <= 4) Result_N = kResultLines[activity - 1];
    if (Result_N >= 0 && Result_N < static_cast<int>(tipTxt.size())) m_Builder = tipTxt[Result_N];
    typing_ = true;
}

void TextCont_result::FixedUpdate() {
    if (typing_ && Type(m_Text.get(), m_Builder, ElapsedTime, m_EndIndex, kResultSpeed)) End();
}

// A press while the line is still being typed shows it whole.
void TextCont_result::Update() {
    const bool held = pf::Input::pointerHeld(), pressed = held && !wasHeld_;
    wasHeld_ = held;
    if (!typing_ || !pressed) return;
    // Sets the count to the full length, so that the call below shows everything and ends the
    // typing.
    ElapsedTime = static_cast<float>(CharacterCount(m_Builder));
    FixedUpdate();
}

namespace {
const pf::Register<TextCont> reg("TextCont", [](pf::Binder<TextCont>& b) {
    using T = TextCont;
    b.Field("m_Text", &T::m_Text).Field("Toeic", &T::Toeic).Field("Contest", &T::Contest);
    b.Field("Toeic2", &T::Toeic2).Field("Toeic3", &T::Toeic3).Field("NextButton", &T::NextButton);
    b.Field("ResultBtn", &T::ResultBtn);
    for (auto [name, fn] : {std::pair{"TextStart", &T::TextStart},
                            {"NextBtn", &T::NextBtn},
                            {"NextButtonFalse", &T::NextButtonFalse},
                            {"resultBtn", &T::resultBtn},
                            {"End", &T::End},
                            {"GotoNextText", &T::GotoNextText}})
        b.Handler(name, fn);
});
const pf::Register<TextCont_result> regResult("TextCont_result", [](pf::Binder<TextCont_result>& b) {
    b.Field("m_Text", &TextCont_result::m_Text);
    b.Handler("TextStart", &TextCont_result::TextStart).Handler("End", &TextCont_result::End);
});
}  // namespace
