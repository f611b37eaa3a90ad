// S2_4, the activity controller's fields and handlers, by the names the scene data uses.
#include "activities/activity_panels.h"
#include "activities/activity_scene.h"
#include "platform/scene/registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {
// Binds the names in the scene data to the members and handlers of S2_4, once, when this static
// object is constructed. Fields receive the scene's references; handlers are what buttons call and
// what the class itself asks for by name through Invoke and AddCall. The strings therefore have to
// stay as they are when a member is renamed, odd spellings included. A method that is to be
// invoked by name needs a handler here. The loops take the handler names of jobs, subjects and
// places from their tables.
const pf::Register<S2_4> reg("S2_4", [](pf::Binder<S2_4>& b) {
    using S = S2_4;
    b.Field("s2_4_", &S::s2_4_);
    b.Field("s2_5_", &S::s2_5_);
    b.Field("s2_6_", &S::s2_6_);
    b.Field("Goback", &S::Goback);
    b.Field("_coin_ani", &S::_coin_ani);
    b.Field("Ani_plus_smart", &S::Ani_plus_smart);
    b.Field("Ani_plus_money", &S::Ani_plus_money);
    b.Field("exam_no", &S::exam_no);
    b.Field("vacation_mode", &S::vacation_mode);
    b.Field("Closer_sco_T", &S::Closer_sco_T);
    b.Field("btn_cash", &S::btn_cash);
    // Used by position: 0 job, 1 class, 2 exam, 3 the common frame.
    b.Field("result_panel", &S::result_panel);
    // Used by position: 0 is the panel of the job list, 1 that of the class list, 2 a job run, 3 a
    // class run or the exam, 4 the head panel of a job run and 5 the street. Another order in the
    // scene data would show the wrong panel.
    b.Field("ptj_study", &S::ptj_study);
    b.Field("title_name", &S::title_name);
    b.Field("btn_lock_alba", &S::btn_lock_alba);
    b.Field("btn_lock_alba_mode", &S::btn_lock_alba_mode);
    // The stages, by position: job n uses entry n - 1, the exam entry 22, and a class the layout
    // number of its room.
    b.Field("Ani_total_controller", &S::Ani_total_controller);
    // Entry 0 is hidden for a picture on top and entry 1 for one at the bottom.
    b.Field("Ani_controll", &S::Ani_controll);
    // In slot order S, Y, M, E, since FixedUpdate pairs the entries with the scores by position.
    b.Field("icon_class", &S::icon_class);
    b.Field("result_icon", &S::result_icon);
    b.Field("select_uni", &S::select_uni);
    b.Field("uni_icon", &S::uni_icon);
    b.Field("btn_true_false", &S::btn_true_false);
    b.Field("lover_obj", &S::lover_obj);
    b.Field("mode_list", &S::mode_list);
    b.Field("class_money_window", &S::class_money_window);
    b.Field("title1", &S::title1);
    b.Field("title2", &S::title2);
    b.Field("title3", &S::title3);
    b.Field("cash", &S::cash);
    b.Field("Albabufftext", &S::Albabufftext);
    b.Field("sco_S_text", &S::sco_S_text);
    b.Field("sco_Y_text", &S::sco_Y_text);
    b.Field("sco_M_text", &S::sco_M_text);
    b.Field("sco_E_text", &S::sco_E_text);
    b.Field("month_fee", &S::month_fee);
    b.Field("grade_", &S::grade_);
    b.Field("final_money_window2", &S::final_money_window2);
    b.Field("ptj_date_transform", &S::ptj_date_transform);
    b.Field("Ani_plus_money_text", &S::Ani_plus_money_text);
    b.Field("class_sco", &S::class_sco);
    b.Field("Textbox", &S::Textbox);
    b.Field("plus_hp", &S::plus_hp);
    b.Field("plus_mp", &S::plus_mp);
    b.Field("plus_happy", &S::plus_happy);
    b.Field("plus_int", &S::plus_int);
    b.Field("final_money_window", &S::final_money_window);
    b.Field("class_sco_text", &S::class_sco_text);
    b.Field("s_Plus_hp", &S::s_Plus_hp);
    b.Field("s_Plus_mp", &S::s_Plus_mp);
    b.Field("s_Plus_happy", &S::s_Plus_happy);
    b.Field("s_Plus_int", &S::s_Plus_int);
    b.Field("s_Plus_point", &S::s_Plus_point);
    b.Field("uni_streetTitle", &S::uni_streetTitle);
    b.Field("uni_time_text", &S::uni_time_text);
    b.Field("uni_sco_text", &S::uni_sco_text);
    b.Field("clear_sco_text", &S::clear_sco_text);
    b.Field("final_uni_sco", &S::final_uni_sco);
    b.Field("final_uni_desire", &S::final_uni_desire);
    b.Field("final_uni_money", &S::final_uni_money);
    b.Field("studyCost", &S::studyCost);
    b.Field("pivot_top", &S::pivot_top);
    b.Field("pivot_bottom", &S::pivot_bottom);
    b.Field("Uni_icon_img", &S::Uni_icon_img);
    b.Field("lover_pub_clo", &S::lover_pub_clo);
    b.Field("hair_img", &S::hair_img);
    b.Field("hair_img2", &S::hair_img2);
    b.Field("uni_clo", &S::uni_clo);
    b.Field("alba_in_head", &S::alba_in_head);
    b.Field("img_study", &S::img_study);
    b.Field("uni_head", &S::uni_head);
    b.Field("place_sprite", &S::place_sprite);
    b.Field("lover_head", &S::lover_head);
    b.Field("Ani_man_load", &S::Ani_man_load);
    b.Field("clothse_load", &S::clothse_load);
    b.Field("head_load", &S::head_load);
    b.Field("clothse_load_lover", &S::clothse_load_lover);
    b.Field("head_load_lover", &S::head_load_lover);
    b.Field("_Alba_BarCont", &S::_Alba_BarCont);
    b.Field("Lover_M_hair", &S::Lover_M_hair);
    b.Field("Lover_W_hair", &S::Lover_W_hair);
    b.Field("Lover_M_clothes", &S::Lover_M_clothes);
    b.Field("Lover_W_clothes", &S::Lover_W_clothes);
    b.Field("Uni_little_icon", &S::Uni_little_icon);
    b.Field("paySound", &S::paySound);
    b.Field("studySound", &S::studySound);
    b.Field("time", &S::time);
    // Start overwrites this with the length from CurrentPace before the exam waits for it.
    b.Field("examtime", &S::examtime);
    // The handlers outlive the loop, so the job number is captured by value. It counts from 1
    // while the table counts from 0: kJobs[0].handler runs RunJob(1). alba_time invokes the same
    // names to go on to the next day.
    for (int job = 1; job <= activity::kJobCount; ++job)
        b.Handler(activity::kJobs[job - 1].handler, pf::ArgKind::None,
                  [job](S& s, const std::string&) { s.RunJob(job); });
    // RunSubject looks its row up again as kSubjects[studyIndex - 1], so the rows must stand in
    // the order of their studyIndex, counted from 1, or a button would run another subject than
    // its own.
    for (const auto& subject : activity::kSubjects)
        b.Handler(subject.handler, pf::ArgKind::None,
                  [index = subject.studyIndex](S& s, const std::string&) { s.RunSubject(index); });
    // Places are numbered from 1 as well, and kPlaces must have at least four rows.
    for (int place = 1; place <= 4; ++place)
        b.Handler(activity::kPlaces[place - 1].handler, pf::ArgKind::None,
                  [place](S& s, const std::string&) { s.EnterPlace(place); });
    // A button that says what the buff does and does nothing more.
    b.Handler("Btn_AlbaText", pf::ArgKind::None, [](S&, const std::string&) {});
    // AddCall sends the tab or house number to this handler and the next as text; the methods take
    // it as an int.
    b.Handler("ClickModeBtn", &S::ClickModeBtn);
    b.Handler("TipOpenAlba", &S::TipOpenAlba);
    b.Handler("uni_clothes", &S::uni_clothes);
    b.Handler("GoToHome", &S::GoToHome);
    b.Handler("CashScene", &S::CashScene);
    b.Handler("test_money", &S::test_money);
    b.Handler("FillStats", &S::FillStats);
    b.Handler("alba_time", &S::alba_time);
    b.Handler("Alba_Woman_minus_point", &S::Alba_Woman_minus_point);
    b.Handler("SetLv", &S::SetLv);
    b.Handler("SetAlbaPayMoney", &S::SetAlbaPayMoney);
    b.Handler("ResultScreen", &S::ResultScreen);
    b.Handler("Click_Albaposion_Btn", &S::Click_Albaposion_Btn);
    b.Handler("Paybufftest", &S::Paybufftest);
    b.Handler("Destory_notice_gem", &S::Destory_notice_gem);
    b.Handler("study_time", &S::study_time);
    b.Handler("ResultScreen_2", &S::ResultScreen_2);
    b.Handler("btn_exam", &S::btn_exam);
    b.Handler("ResultScreen_3", &S::ResultScreen_3);
    b.Handler("uni_tap", &S::uni_tap);
    b.Handler("final_sco_stop", &S::final_sco_stop);
    b.Handler("ResultScreen_4", &S::ResultScreen_4);
    b.Handler("SetClosersco", &S::SetClosersco);
    b.Handler("Setfalse_claersco", &S::Setfalse_claersco);
    b.Handler("btn_true", &S::btn_true);
    b.Handler("change_point", &S::change_point);
    b.Handler("change_money", &S::change_money);
    b.Handler("uni_hair", &S::uni_hair);
    b.Handler("club_clo_hair", &S::club_clo_hair);
    b.Handler("club_clo_hair2", &S::club_clo_hair2);
});
}  // namespace
