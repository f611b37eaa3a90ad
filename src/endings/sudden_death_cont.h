// SuddenDeathCont, suddenSound and suddendeahtrebirth, the home scene's death-event controller (object
// "SuddenDeathCont"): the 90 one-time sudden deaths, their starters and triggers, the death screen with its
// rewards, the three game overs and the way on from them.
#pragma once

#include <string>
#include <vector>

#include "home/death_table.h"
#include "platform/scene/component.h"

class FeeCont;

namespace pf {
class AudioClip;
class AudioSource;
class Label;
}  // namespace pf

// The death sound: one clip on the controller's own audio source, started again at every showing.
class suddenSound : public pf::Component {
  public:
    const pf::AudioClip* SuddenDeath_sound = nullptr;
    void SuddenDeath_();
};

// The advice line under a game over, chosen by the named cause each time the line is shown.
class suddendeahtrebirth : public pf::Component {
  public:
    pf::Ref<pf::Label> Takecare_T;
    void Enable() override;
    static std::string Advice(int cause);  // empty for a cause without advice
};

class SuddenDeathCont : public pf::Component {
  public:
    // ---- shared state (outlives scene loads)
    static int SuddenDeath_N;  // mishap number 1..59 the mishap screen shows next
    static int ReasonDeath_N;  // named cause 1..15 the named-cause screen shows next
    static int OtherDeath_N;   // job mishap 1..31 shown next
    // Seen flags, mirrors of "Death_1".."Death_59" and "AlbaDeath_1".."AlbaDeath_31" (index 0 unused).
    static int DeathF[kMishapCount + 1];
    static int AlbaDeathF[kJobMishapCount + 1];
    // The same flags by name, as the other screens read them.
    static inline int& Death_1F = DeathF[1];
    static inline int& Death_2F = DeathF[2];
    static inline int& Death_3F = DeathF[3];
    static inline int& Death_4F = DeathF[4];
    static inline int& Death_5F = DeathF[5];
    static inline int& Death_6F = DeathF[6];
    static inline int& Death_7F = DeathF[7];
    static inline int& Death_8F = DeathF[8];
    static inline int& Death_9F = DeathF[9];
    static inline int& Death_10F = DeathF[10];
    static inline int& Death_11F = DeathF[11];
    static inline int& Death_12F = DeathF[12];
    static inline int& Death_13F = DeathF[13];
    static inline int& Death_14F = DeathF[14];
    static inline int& Death_15F = DeathF[15];
    static inline int& Death_16F = DeathF[16];
    static inline int& Death_17F = DeathF[17];
    static inline int& Death_18F = DeathF[18];
    static inline int& Death_19F = DeathF[19];
    static inline int& Death_20F = DeathF[20];
    static inline int& Death_21F = DeathF[21];
    static inline int& Death_22F = DeathF[22];
    static inline int& Death_23F = DeathF[23];
    static inline int& Death_24F = DeathF[24];
    static inline int& Death_25F = DeathF[25];
    static inline int& Death_26F = DeathF[26];
    static inline int& Death_27F = DeathF[27];
    static inline int& Death_28F = DeathF[28];
    static inline int& Death_29F = DeathF[29];
    static inline int& Death_30F = DeathF[30];
    static inline int& Death_31F = DeathF[31];
    static inline int& Death_32F = DeathF[32];
    static inline int& Death_33F = DeathF[33];
    static inline int& Death_34F = DeathF[34];
    static inline int& Death_35F = DeathF[35];
    static inline int& Death_36F = DeathF[36];
    static inline int& Death_37F = DeathF[37];
    static inline int& Death_38F = DeathF[38];
    static inline int& Death_39F = DeathF[39];
    static inline int& Death_40F = DeathF[40];
    static inline int& Death_41F = DeathF[41];
    static inline int& Death_42F = DeathF[42];
    static inline int& Death_43F = DeathF[43];
    static inline int& Death_44F = DeathF[44];
    static inline int& Death_45F = DeathF[45];
    static inline int& Death_46F = DeathF[46];
    static inline int& Death_47F = DeathF[47];
    static inline int& Death_48F = DeathF[48];
    static inline int& Death_49F = DeathF[49];
    static inline int& Death_50F = DeathF[50];
    static inline int& Death_51F = DeathF[51];
    static inline int& Death_52F = DeathF[52];
    static inline int& Death_53F = DeathF[53];
    static inline int& Death_54F = DeathF[54];
    static inline int& Death_55F = DeathF[55];
    static inline int& Death_56F = DeathF[56];
    static inline int& Death_57F = DeathF[57];
    static inline int& Death_58F = DeathF[58];
    static inline int& Death_59F = DeathF[59];
    static inline int& AlbaDeath_1F = AlbaDeathF[1];
    static inline int& AlbaDeath_2F = AlbaDeathF[2];
    static inline int& AlbaDeath_3F = AlbaDeathF[3];
    static inline int& AlbaDeath_4F = AlbaDeathF[4];
    static inline int& AlbaDeath_5F = AlbaDeathF[5];
    static inline int& AlbaDeath_6F = AlbaDeathF[6];
    static inline int& AlbaDeath_7F = AlbaDeathF[7];
    static inline int& AlbaDeath_8F = AlbaDeathF[8];
    static inline int& AlbaDeath_9F = AlbaDeathF[9];
    static inline int& AlbaDeath_10F = AlbaDeathF[10];
    static inline int& AlbaDeath_11F = AlbaDeathF[11];
    static inline int& AlbaDeath_12F = AlbaDeathF[12];
    static inline int& AlbaDeath_13F = AlbaDeathF[13];
    static inline int& AlbaDeath_14F = AlbaDeathF[14];
    static inline int& AlbaDeath_15F = AlbaDeathF[15];
    static inline int& AlbaDeath_16F = AlbaDeathF[16];
    static inline int& AlbaDeath_17F = AlbaDeathF[17];
    static inline int& AlbaDeath_18F = AlbaDeathF[18];
    static inline int& AlbaDeath_19F = AlbaDeathF[19];
    static inline int& AlbaDeath_20F = AlbaDeathF[20];
    static inline int& AlbaDeath_21F = AlbaDeathF[21];
    static inline int& AlbaDeath_22F = AlbaDeathF[22];
    static inline int& AlbaDeath_23F = AlbaDeathF[23];
    static inline int& AlbaDeath_24F = AlbaDeathF[24];
    static inline int& AlbaDeath_25F = AlbaDeathF[25];
    static inline int& AlbaDeath_26F = AlbaDeathF[26];
    static inline int& AlbaDeath_27F = AlbaDeathF[27];
    static inline int& AlbaDeath_28F = AlbaDeathF[28];
    static inline int& AlbaDeath_29F = AlbaDeathF[29];
    static inline int& AlbaDeath_30F = AlbaDeathF[30];
    static inline int& AlbaDeath_31F = AlbaDeathF[31];
    static int Death_Count;           // showings of the three counting screens; "Death_Count"
    static int SuddenDeahtPlusGem;    // reward tier of the starter, or 60 while the ad reward is paid
    static int SuddenDeahtPlusmoney;  // the refund after a game over: half the month's rent
    static int Rebirth_OK;            // 1 after continue, the rebirth button or an ad; 2 after a rebirth
    static int Circle_main, Circle_frust, Circle_gradu;  // new-ending markers of the albums

    // ---- scene references
    pf::Ref<pf::Object> SuddenDeathScreen, SuddenDeahtImgObj, SuddenDeathText, MoneyIcon, Money_T;
    pf::Ref<pf::Object> Indure_btn, Gameover_btn, Circle_main_obj;
    pf::Ref<pf::Object> allreport, MonthlyReport, VacaImage, FinalDeath;
    pf::Ref<pf::Object> rebirthWin, Nogem, Really, _Timecont;
    pf::Ref<suddenSound> _suddenSound;

    // The controller of the running home scene, or null outside it.
    static SuddenDeathCont* Find();

    void Create() override;
    void Start() override;

    // ---- entry points other screens call
    // Runs the starter of event 1..59 (hotspot, talk line, pet or car, game over); other numbers do nothing.
    void StartEvent(int event);
    // The random roll after furniture use: shows the mishap screen for `number` whatever was seen.
    void SuddenDeath(int number);
    void SuddenDeath();           // mishap screen for SuddenDeath_N
    void ReasonSuddenDeath();     // named-cause screen for ReasonDeath_N
    void OtherSuddenDeath();      // job-mishap screen for OtherDeath_N
    void AgainNAgainDeath();      // repeat screen of a game over
    void Death_14();              // game over: failed semester
    void Death_16();              // game over: all four needs exhausted
    void Death_23();              // game over: rent unpaid
    void AlbaDeath();             // the job mishaps the job counters call for (at scene start)
    void SetFalseButton();        // hides every hotspot whose event was seen
    bool HideHotspot(int event);  // one hiding test; true when it hid the hotspot

    // ---- records
    void RealendingMoney();
    void CountDeahtCont();
    void SaveDeath();  // reloads Death_Count and the 90 seen flags
    void SaveCount();
    static void LoadRecords();
    static void PayRebirthMoney();
    // The four needs back at their maxima, saved; the exhausted-needs check may fire again.
    static void RestoreNeeds();

    // ---- buttons
    void CloseAds();
    void AdsBtn();
    void usegem();
    void BtnRebirth();
    void OpenRebirthWin();
    void ClickRebirthForNomoney();
    void Reallyrebirth();
    void NOrebirth();
    void CloseNogem();

    // The caption shown for a family's number: the text of its picture's album place.
    static std::string Caption(DeathFamily family, int number);

  private:
    enum class Guard { Mishap, Reason, Other };
    bool KeptAway(Guard guard);
    bool AnyPanelUp() const;
    void ShowScreen(DeathFamily family, int number, bool counts);
    void Record(DeathFamily family, int number);
    void RaiseMarkers();
    void SetButtons(bool gameOver);
    void GameOver(int cause);
    void StartPetOrCar(int event);
    bool EndureUp() const;
    FeeCont* FindFee() const;

    DeathFamily shownFamily_ = DeathFamily::Mishap;  // what the screen shows now, for the ad reward
    int shownNumber_ = 0;
    bool rewardTaken_ = true;  // one reward per showing, whatever is tapped twice
    bool refundPaid_ = true;   // one refund per game over
};
