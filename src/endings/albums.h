// s2_1, s2_2, s2_3, EndingBtnCont and EndingItem, the album scene "ending": the hub with its two tabs and
// wallet, the reward row that both albums use, the death-endings album (89 places) and the graduation-endings
// album (40 places).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "endings/ending_table.h"
#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
class Button;
class Sprite;
class Template;
}  // namespace pf

// One album place: its picture, its text, and the claim button with the reward's amount and currency.
class EndingItem : public pf::Component {
  public:
    pf::Ref<pf::Image> img, icon;
    pf::Ref<pf::Button> btn;
    pf::Ref<pf::Label> info_txt, money_txt;
    std::vector<const pf::Sprite*> sprite;  // 0 money, 1 gems
    std::function<void()> call;

    void Create() override;
    void Init(const std::string& info, const std::string& money, int type);
    void SetCall(std::function<void()> c);
    void Click();
    void CloseBtn();
    bool closed() const { return closed_; }

  private:
    bool closed_ = false;
};

// The album scene's hub (object "vek").
class EndingBtnCont : public pf::Component {
  public:
    pf::Ref<pf::Object> EndingMain, SuddenDeathScreen, GraduScreen, cashbtn, redcircle_gradu, redcircle_frust;
    pf::Ref<pf::Label> Money, gem_text;
    pf::Ref<pf::Image> MoneyWindow, _graduBtn, _frustBtn, tipImage;
    std::vector<pf::Ref<pf::Object>> buttons2_2, buttons2_3, upUIArray, upObjectArray;
    pf::Ref<pf::Object> grid_2_2, grid_2_3, tipObject;
    pf::Template* rowTemplate = nullptr;
    std::vector<const pf::Sprite*> btnSprite;
    pf::Ref<pf::Label> tipValue;

    static EndingBtnCont* Find();
    void Start() override;
    void Setcircle();
    void Momeysetting();
    void OpenGraduateScreen();
    void OpenSuddenDeathScreen();
    void EndingMainScreen();
    void SetSeleBtn(const pf::Image* btn);
    void Goback();
    void CashScreenOn();
    void OpenTipObject(pf::Object* obj, pf::Label* objText, pf::Image* objImage);
    void CloseTipObject();

  private:
    void BuildRows(pf::Object* grid, int count, float y);
    void ShowPages(bool main, bool gradu, bool death);
};

// The album scene's root: hands the scene over to the cash shop's way back and clears the tabs' markers.
class s2_1 : public pf::Component {
  public:
    void Start() override;
    void btn_realending();
    void btn_sadending();

  private:
    void Tab(const char* marker);
};

// The death-endings album.
class s2_2 : public pf::Component {
  public:
    static constexpr int kPlaces = 89;
    pf::Ref<pf::Label> _DeathCount;
    std::vector<pf::Ref<pf::Label>> Suddendeathmoney_T;
    std::vector<pf::Ref<pf::Image>> img, Window;  // entry k is place k; entry 0 is no place
    int Endingplusmoney = 0;

    void Init(pf::Object* grid);
    void Endingplusmoney_sum();
    void SetImage();
    void back() {}
    // The money a money place pays in a house 1..17; 0 for any other level.
    static int MoneyOfHouse(int house);
    // The seen flag of place 1..89.
    static int Seen(int place);

  private:
    void Claim(pf::Object* source, EndingItem* item, const std::string& key, const std::string& money,
               int type, int place);
    void Tip(const std::string& num, int type);
};

// The graduation-endings album; its statics are the endings' seen flags, mirrors of "Gradu_N0".."Gradu_N41".
class s2_3 : public pf::Component {
  public:
    static constexpr int kPlaces = kEndingPictureCount;
    static int Gradu_NF[kEndingCount];
    // The same flags by name.
    static inline int& Gradu_N0 = Gradu_NF[0];
    static inline int& Gradu_N1 = Gradu_NF[1];
    static inline int& Gradu_N2 = Gradu_NF[2];
    static inline int& Gradu_N3 = Gradu_NF[3];
    static inline int& Gradu_N4 = Gradu_NF[4];
    static inline int& Gradu_N5 = Gradu_NF[5];
    static inline int& Gradu_N6 = Gradu_NF[6];
    static inline int& Gradu_N7 = Gradu_NF[7];
    static inline int& Gradu_N8 = Gradu_NF[8];
    static inline int& Gradu_N9 = Gradu_NF[9];
    static inline int& Gradu_N10 = Gradu_NF[10];
    static inline int& Gradu_N11 = Gradu_NF[11];
    static inline int& Gradu_N12 = Gradu_NF[12];
    static inline int& Gradu_N13 = Gradu_NF[13];
    static inline int& Gradu_N14 = Gradu_NF[14];
    static inline int& Gradu_N15 = Gradu_NF[15];
    static inline int& Gradu_N16 = Gradu_NF[16];
    static inline int& Gradu_N17 = Gradu_NF[17];
    static inline int& Gradu_N18 = Gradu_NF[18];
    static inline int& Gradu_N19 = Gradu_NF[19];
    static inline int& Gradu_N20 = Gradu_NF[20];
    static inline int& Gradu_N21 = Gradu_NF[21];
    static inline int& Gradu_N22 = Gradu_NF[22];
    static inline int& Gradu_N23 = Gradu_NF[23];
    static inline int& Gradu_N24 = Gradu_NF[24];
    static inline int& Gradu_N25 = Gradu_NF[25];
    static inline int& Gradu_N26 = Gradu_NF[26];
    static inline int& Gradu_N27 = Gradu_NF[27];
    static inline int& Gradu_N28 = Gradu_NF[28];
    static inline int& Gradu_N29 = Gradu_NF[29];
    static inline int& Gradu_N30 = Gradu_NF[30];
    static inline int& Gradu_N31 = Gradu_NF[31];
    static inline int& Gradu_N32 = Gradu_NF[32];
    static inline int& Gradu_N33 = Gradu_NF[33];
    static inline int& Gradu_N34 = Gradu_NF[34];
    static inline int& Gradu_N35 = Gradu_NF[35];
    static inline int& Gradu_N36 = Gradu_NF[36];
    static inline int& Gradu_N37 = Gradu_NF[37];
    static inline int& Gradu_N38 = Gradu_NF[38];
    static inline int& Gradu_N39 = Gradu_NF[39];
    static inline int& Gradu_N40 = Gradu_NF[40];
    static inline int& Gradu_N41 = Gradu_NF[41];
    static void LoadFlags();

    pf::Ref<pf::Object> btn_back, go_s2_3;
    std::vector<pf::Ref<pf::Label>> Title_T;
    std::vector<pf::Ref<pf::Image>> img_2_2, Window;  // entry s - 1 is place s
    std::vector<std::string> Title;                   // 0 the locked title, s the title of place s
    pf::Ref<pf::Label> EndingCount;

    void Update() override;
    void Init(pf::Object* grid);
    void setImage();
    void SetTitle();
    void back() {}
    // The ending shown at place 1..40.
    static int EndingOfPlace(int place);

  private:
    void Claim(pf::Object* source, EndingItem* item, const std::string& key, int place);
    void Tip(const std::string& num);
};
