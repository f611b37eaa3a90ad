// AlbaLv, Alba_BarCont, PtjManager, Alert, ptjresultscreen, TextCont_alba and AlbaTextCont, the smaller
// controllers of the activity scene: a job page's level record, the stat bars with the work counters, the
// money window, the entry alert and the result panel's confetti.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

// The job levels and experience of one page of the job list, saved under "Alba_Lv[i]" and "Alba_exp[i]"
// followed by the page's Mode.
class AlbaLv : public pf::Component {
  public:
    std::array<float, 10> Alba_Lv{}, Alba_exp{}, Alba_Maxexp{};
    std::string Mode = "0";
    std::vector<pf::Ref<pf::Label>> Alba_Lv_T, Alba_money_T;
    std::vector<pf::Ref<pf::Image>> Alba_exp_bar;

    void Create() override;
    void Start() override;
    void LevelUP();
    void Setbar();
    void SetLvText();
    void SaveLvExp();
    void SetLvMoney();
    static std::string LevelKey(int job, const std::string& mode);
    static std::string ExpKey(int job, const std::string& mode);
};

// The activity scene's stat and study bars, and the ten work counters of finished job runs.
class Alba_BarCont : public pf::Component {
  public:
    static std::array<int, 10> AlbaDeath;  // "AlbaDeath1" .. "AlbaDeath10"
    pf::Ref<pf::Image> Bar_hp, Bar_mp, Bar_int, Bar_happy, Bar_point;
    pf::Ref<pf::Label> Bar_hp_T, Bar_mp_T, Bar_int_T, Bar_happy_T;
    pf::Ref<pf::Object> AlbaLV_;

    void Start() override;
    void AlbaClick();
    void StudyClick();
    void SetAlbaLv(pf::Object* page);
    // Stores the four stats and the study points (the time points are the runs' own to store).
    void Save();
    // A finished run of job 1..10: its work counter (after the tutorial) and one experience point.
    void Work(int job);
    // Loads and clamps the stats as the scene starts.
    static void LoadStats();
};

// The money window of the activity scene and its back and cash-shop buttons.
class PtjManager : public pf::Component {
  public:
    pf::Ref<pf::Label> money_window_T;
    pf::Ref<pf::Image> MoneyWindow;
    pf::Ref<pf::Object> btn_Dark, btn_more_Dark, btn_money_inapp, no_money_notice;
    std::vector<pf::Ref<pf::Object>> TopUI, TopObj, TopObj2;

    void Start() override;
    void FixedUpdate() override;
    void Change();
    bool CheckMoney(int64_t price);
    void OpenNoMoneyNotice();
    void CloseNoMoneyNotice();
    void back();
    void CashOpen();
};

// The window that tells why an activity may not start, or announces a collection pet.
class Alert : public pf::Component {
  public:
    pf::Ref<pf::Label> Alerttext;
    void Start() override;
    void SetText();
    void Yes();
    void No();
};

// Puts the confetti on a result panel when it is shown.
class ptjresultscreen : public pf::Component {
  public:
    void Start() override;
};

// The job screen's typewriter: reveals its text ten characters a second. Nothing gives it a text, so its
// label stays empty; it is kept for a story line that a shift may one day tell.
class TextCont_alba : public pf::Component {
  public:
    pf::Ref<pf::Label> m_Text;
    std::vector<std::string> ptj_event;
    std::string m_Builder;
    float ElapsedTime = 1;
    int m_EndIndex = 1, m_ListIndex = 0;

    void Start() override;
    void FixedUpdate() override;
    void End();
};

// The holder of the job results' twenty lines; it only reads the month when it starts.
class AlbaTextCont : public pf::Component {
  public:
    std::vector<std::string> AlbaTalk;
    void Start() override;
    void TextStart();
};
