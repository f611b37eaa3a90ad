// S2_4, the activity scene's controller (object "vek" of "ptj"): the part-time jobs, the classes, the
// semester exam and the street outings, each a chain of timed steps on its own stage, and the way back home
// with the run's pay, points and costs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activities/activity_rules.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace pf {
class Animator;
class AudioClip;
class Image;
class Label;
}  // namespace pf

class Alba_BarCont;

class S2_4 : public pf::Component {
  public:
    // ---- kept across scene loads
    static int _Alba_N;  // job of the run, 1..10; 0 when none was tapped in this visit
    static int _date;    // steps done in the run
    static int64_t _fm;  // money change of the run
    static float AlbaTime;
    static int studyExpend;
    static int S_class, Y_class, M_class, E_class;
    static int Albapaybuff;
    static float Buff_pluspay;
    static int Q_AlbaN, Q_StudyN;
    static int conviAlba, cafeAlba, takbaeAlba, factoryAlba, studyAlba;
    static float Plusall_hp, Plusall_mp, Plusall_happy, Plusall_int, Plusall_point;
    static int64_t AlbaPayMoney;
    static int64_t albamon_1, albamon_2, albamon_3, albamon_4, albamon_5, albamon_6, albamon_7, albamon_8,
        albamon_9, albamon_10;
    static int Random_hp, Random_mp, Random_happy, Random_int;
    static float Random_point;

    // The pay table as one array view over albamon_1..albamon_10.
    static int64_t& Albamon(int jobIndex);

    // ---- tables and run state of this visit
    float time = 15;
    float examtime = 18;
    int lastPay = 0;
    int _studyIndex = 0;
    int rand = 0;
    std::vector<int> class_sco_plus = std::vector<int>(4, 0);
    int uni_sco = 0, clear_sco = 0, uni_select_int = 0, final_uni_sco_int = 0, final_uni_de_int = 0,
        final_uni_mo_int = 0;

    // ---- scene references
    pf::Ref<pf::Object> s2_4_, s2_5_, s2_6_, Goback, _coin_ani, Ani_plus_smart, Ani_plus_money, exam_no,
        vacation_mode, curAlbaLv, Closer_sco_T, btn_cash;
    std::vector<pf::Ref<pf::Object>> result_panel, ptj_study, title_name, btn_lock_alba, btn_lock_alba_mode,
        Ani_total_controller, Ani_controll, icon_class, result_icon, select_uni, uni_icon, btn_true_false,
        lover_obj, mode_list;
    pf::Ref<pf::Label> title1, title2, title3, cash, Albabufftext, sco_S_text, sco_Y_text, sco_M_text,
        sco_E_text, month_fee, grade_, final_money_window2, ptj_date_transform, Ani_plus_money_text,
        class_sco, Textbox, plus_hp, plus_mp, plus_happy, plus_int, final_money_window, class_sco_text,
        s_Plus_hp, s_Plus_mp, s_Plus_happy, s_Plus_int, s_Plus_point, uni_streetTitle, uni_time_text,
        uni_sco_text, clear_sco_text, final_uni_sco, final_uni_desire, final_uni_money, class_money_window;
    std::vector<pf::Ref<pf::Label>> studyCost;
    pf::Ref<pf::Image> pivot_top, pivot_bottom, Uni_icon_img, lover_pub_clo;
    std::vector<pf::Ref<pf::Image>> hair_img, hair_img2, uni_clo, alba_in_head, img_study, uni_head,
        place_sprite, lover_head;
    std::vector<pf::Ref<pf::Animator>> Ani_man_load;
    pf::Ref<pf::Animator> clothse_load, head_load, clothse_load_lover, head_load_lover;
    pf::Ref<Alba_BarCont> _Alba_BarCont;
    std::vector<const pf::Sprite*> Lover_M_hair, Lover_W_hair, Lover_M_clothes, Lover_W_clothes,
        Uni_little_icon;
    const pf::AudioClip* paySound = nullptr;
    const pf::AudioClip* studySound = nullptr;

    // Sheets loaded at the scene start.
    std::vector<const pf::Sprite*> change_hair, change_hair_2, change_hair_3, uni_clo_sprite_m,
        uni_clo_sprite_m_2, uni_clo_sprite_w, uni_clo_sprite_w_2, uni_sprite, sprite;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // ---- the frame
    void ClickModeBtn(int tab);
    void SetScrollAlba(pf::Object* page);
    void SetScrollAlbaOpenTip(pf::Object* page);
    void TipOpenAlba(int house);
    void uni_clothes();
    bool CheckEnoughMoney(int64_t price);
    void GoToHome();
    void CashScene();
    void test_money();
    void FillStats();

    // ---- jobs
    void RunJob(int job);
    bool EnoughMax();
    void alba_time();
    void Alba_Woman_minus_point();
    // Rebuilds the pay table albamon_1..albamon_10 from the stored levels and the study points.
    void SetLv();
    void SetAlbaPayMoney();
    void ResultScreen();
    void Click_Albaposion_Btn();
    void Paybufftest();
    void Destory_notice_gem();

    // ---- classes and the exam
    void RunSubject(int studyIndex);
    void study_time();
    void ResultScreen_2();
    void btn_exam();
    void ResultScreen_3();

    // ---- street outings
    void EnterPlace(int place);
    void uni_tap();
    void final_sco_stop();
    void ResultScreen_4();
    void SetClosersco();
    void Setfalse_claersco();
    void btn_true();
    void change_point();
    void change_money();
    void uni_hair();
    void club_clo_hair();
    void club_clo_hair2();
    // The lover's hair and outfit pictures, by hairstyle and by outfit, for both sexes.
    void FillLoverLooks();

  private:
    void ShowTitle(int k);
    void LoadSharedStatics();
    void SetUpMode(int mode);
    void SetUpJobMode();
    void SetUpClassMode();
    void SetUpStreetMode();
    void LockBackAndCash();
    void ShowOnly(const std::vector<pf::Ref<pf::Object>>& list, int index);
    void ShowPicture(const pf::Sprite* picture, bool onTop);
    void SetStageSpeed(pf::Object* under, float speed);
    void SetHead(int item, const activity::HeadPick& pick);
    void SetSexHeads(const std::vector<pf::Ref<pf::Image>>& images, int index);
    const std::vector<const pf::Sprite*>& HeadSheet(int sheet) const;
    const pf::Sprite* SexSheetSprite(int index) const;
    void SetAnim(int animator, const char* controller);
    void SetAnimImageAlpha(int animator, float alpha);
    void SetPropAlpha(int img, float alpha);
    void SetPropSprite(int img, int sheetIndex);
    int RunningJob() const;
    void ApplyWorkdayChange(int job);
    void ApplyClassProps(int studyIndex, int grade);
    void StoreRunPanelMoney();
    void DressLover(pf::Object* lover, const pf::Sprite* outfit);
    void CountFinishedRun();
    void CountRunHome(int mode);
    bool leaving_ = false;
    bool runCounted_ = false;
};
