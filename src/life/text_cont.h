// TextCont and TextCont_result, the typed two-page story of a special study activity (on the study panel),
// and its typed one-line result.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "shell/home_state.h"

namespace pf {
class Label;
}

class TextCont : public pf::Component, public TextContStatics {
  public:
    pf::Ref<pf::Label> m_Text;
    std::vector<std::string> Toeic, Contest, Toeic2, Toeic3;  // entries 1 and 2 are the pages
    std::string m_Builder;
    float ElapsedTime = 0;
    int m_EndIndex = 0;
    pf::Ref<pf::Object> NextButton, ResultBtn;

    void Enable() override { TextPage = 0; }
    void FixedUpdate() override;
    void TextStart();
    void NextBtn();
    void NextButtonFalse();
    void resultBtn();
    void End();
    void GotoNextText();

  private:
    bool typing_ = false;
};

class TextCont_result : public pf::Component {
  public:
    static int Result_N;  // index of the result line shown

    pf::Ref<pf::Label> m_Text;
    std::string m_Builder;
    float ElapsedTime = 0;
    int m_EndIndex = 0;
    std::vector<std::string> tipTxt;

    void Create() override;
    void FixedUpdate() override;
    void Update() override;
    void TextStart();
    void End() { typing_ = false; }

  private:
    bool typing_ = false;
    bool wasHeld_ = false;
};

// The first `count` characters of a UTF-8 text, and how many characters it has.
std::string FirstCharacters(const std::string& text, int count);
int CharacterCount(const std::string& text);
