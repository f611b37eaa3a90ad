// The shell's save rules, texts and wallet, against a real preference store in a fresh folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "cashshop/cash_cont.h"
#include "home/home_hub.h"
#include "home/home_menu.h"
#include "online/records.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/loader.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/store/pref_store.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "settings.h"
#include "shell/cipher.h"
#include "shell/local_data_manager.h"
#include "shell/safe_numbers.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shell/windows.h"
#include "title/tutorial_state.h"
#include "town/town_scene.h"

namespace {

using L = LocalDataManager;

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rented-shell-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
};

TEST_F(ShellTest, KeysAreRoutedToTheirSlotByTheFirstListThatHoldsAFragment) {
    struct Case {
        int mode;
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {1, "hp", "1-hp"},
        {1, "final_money2", "1-final_money2"},
        {1, "gem2", "gem2"},
        {2, "favor3", "1-favor3"},
        {2, "Death_17", "0-Death_17"},
        {1, "M_Pet", "M_Pet"},
        {2, "AlbaDeath_7", "0-AlbaDeath_7"},
        {2, "AlbaDeath7", "2-AlbaDeath7"},
        {1, "Death_Count", "Death_Count"},
        {2, "L_Hair_N", "L_Hair_N"},
        {0, "Room_N", "0-Room_N"},
    };
    for (const auto& c : cases) {
        L::GameDifficulty = c.mode;
        EXPECT_EQ(L::GetKey(c.key), c.stored) << c.key << " in mode " << c.mode;
    }
}

TEST_F(ShellTest, NumbersAreStoredAsTextAndReadBackByTheirRules) {
    const std::pair<float, const char*> forms[] = {
        {100, "100"},
        {49.5f, "49.5"},
        {1.0f / 3, "0.3333333"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {12345678, "1.234568E+07"},
        {-2.5f, "-2.5"},
        {0, "0"},
    };
    for (auto [value, text] : forms) EXPECT_EQ(L::FloatText(value), text);
    L::SetFloat("half", 0.5f);
    EXPECT_EQ(L::GetInt("half"), 0);  // a float read as an integer does not parse
    L::SetInt("five", 5);
    EXPECT_EQ(L::GetFloat("five"), 5);
    EXPECT_EQ(L::GetInt("absent", 7), 7);
    L::SetString("word", "abc");
    EXPECT_EQ(L::GetInt("word", 7), 0);  // present but unparsable reads 0 even with a default
    // Every value is enciphered on disk; a damaged entry reads as missing text, so 0.
    EXPECT_NE(pf::Prefs().GetString("0-five").value_or(""), "5");
    pf::Prefs().SetString("0-five", "not base64 at all!");
    EXPECT_EQ(L::GetInt("five"), 0);
}

TEST_F(ShellTest, ReadsFollowEveryWriteTheModeAndDeletion) {
    L::SetInt("hp", 5);
    EXPECT_EQ(L::GetInt("hp"), 5);
    L::GameDifficulty = 1;  // another slot: nothing there yet
    EXPECT_FALSE(L::HasKey("hp"));
    EXPECT_EQ(L::GetInt("hp"), 0);
    EXPECT_EQ(L::GetInt("hp", 3), 3);
    L::SetInt("hp", 8);
    EXPECT_EQ(L::GetInt("hp", 3), 8);
    L::GameDifficulty = 0;
    EXPECT_EQ(L::GetInt("hp"), 5);
    L::DeleteKey("hp");
    EXPECT_FALSE(L::HasKey("hp"));
    EXPECT_EQ(L::GetFloat("hp", 2.5f), 2.5f);
}

TEST_F(ShellTest, LargestOverTheSlotsNeverBelowZero) {
    EXPECT_EQ(L::GetInt("car_park_num12", 9), 0);
    pf::Prefs().SetString("0-car_park_num12", AESEncryption::Md5Encrypt("1"));
    pf::Prefs().SetString("2-car_park_num12", AESEncryption::Md5Encrypt("3"));
    EXPECT_EQ(L::GetInt("car_park_num12"), 3);
    pf::Prefs().DeleteAll();
    pf::Prefs().SetString("1-car_park_num12", AESEncryption::Md5Encrypt("-4"));
    EXPECT_EQ(L::GetInt("car_park_num12"), 0);
}

TEST_F(ShellTest, BestHouseAndModeUnlockAndRankingRound) {
    L::SetInt("Room_N", 1);
    EXPECT_FALSE(L::HasKey("Q_Room_N"));
    L::SetInt("Room_N", 5);
    L::SetInt("Room_N", 3);
    EXPECT_EQ(L::GetInt("Q_Room_N"), 5);

    struct Unlock {
        int top, current, topAfter, currentAfter;
    };
    for (auto u : {Unlock{0, 0, 1, 1}, Unlock{1, 0, 1, 1}, Unlock{2, 0, 2, 2}, Unlock{2, 2, 2, 2}}) {
        L::GameDifficultyTop = u.top;
        L::GameDifficulty = u.current;
        L::SaveGameDifficulty();
        EXPECT_EQ(L::GameDifficultyTop, u.topAfter);
        EXPECT_EQ(L::GameDifficulty, u.currentAfter);
        L::GameDifficultyTop = 0;
        L::GetGameDifficulty();
        EXPECT_EQ(L::GameDifficultyTop, u.topAfter);
    }
    for (auto [when, round] : {std::pair{"2019/11/11 00:00:00", 1},
                               {"2019/11/18 00:00:00", 2},
                               {"2019/11/17 23:59:59", 1},
                               {"2018/01/01 10:00:00", 1}}) {
        L::SetTime(when);
        EXPECT_EQ(L::GameRankRound(), round) << when;
    }
}

TEST_F(ShellTest, TheVersionOneMigrationRunsOnceAndOnlyForThatVersion) {
    struct Case {
        int gems, gemsAfter;
        const char* money;
        const char* moneyAfter;
    };
    const Case cases[] = {{1, 1, "500000000", "500000000"}, {2, 1002, "500000001", "50000000"},
                          {1999, 2999, "7", "7"},           {2000, 2000, "0", "0"},
                          {10000, 10000, "1", "1"},         {10001, 1000, "9", "9"}};
    for (const auto& c : cases) {
        pf::Prefs().DeleteAll();
        L::SetInt("gem2", c.gems);
        L::SetString("final_money2", c.money);
        L::Migrate("1.1.0");
        EXPECT_EQ(L::GetInt("gem2"), c.gems);
        L::Migrate("1.0.3");
        EXPECT_EQ(L::GetInt("gem2"), c.gemsAfter);
        EXPECT_EQ(L::GetString("final_money2"), c.moneyAfter);
        L::Migrate("1.0.3");  // a second start changes nothing
        EXPECT_EQ(L::GetInt("gem2"), c.gemsAfter);
    }
}

// What a damaged or hand-edited save holds is put right at the start, before anything reads it.
TEST_F(ShellTest, TheStartRepairsValuesTheGameCannotLiveWith) {
    struct Case {
        const char* key;
        const char* stored;  // the plain text behind the cipher; null: an entry that does not decipher
        int mode, repaired;
    };
    const Case cases[] = {
        {"gem2", "-3", 0, 0},  {"gem2", "12", 0, 12},       {"Room_N", "99", 2, 1},
        {"Room_N", "0", 1, 0}, {"Tutorial_Int", "0", 0, 0}, {"Tutorial_Int", "1", 0, 1},
    };
    for (const auto& c : cases) {
        pf::Prefs().DeleteAll();
        L::GameDifficulty = c.mode;
        const std::string stored = L::GetKey(c.key);
        pf::Prefs().SetString(stored, c.stored ? AESEncryption::Md5Encrypt(c.stored) : "broken!");
        L::GameDifficulty = 0;
        L::Repair();
        L::GameDifficulty = c.mode;
        EXPECT_EQ(L::GetInt(c.key), c.repaired) << c.key << " holding " << (c.stored ? c.stored : "garbage");
    }
    // The tour's flag is the tour's own: 0 (or no entry) means it runs, and the start leaves it so.
    pf::Prefs().DeleteAll();
    L::Repair();
    EXPECT_FALSE(L::HasKey("Tutorial_Int"));
}

// A key that a life cannot do without and that does not read as it must comes back from the newest copy that
// holds it readable, the values as found are kept aside, and the player is told once; never a silent 0.
TEST_F(ShellTest, DamagedVitalKeysComeBackFromTheNewestCopyAndAreToldOnce) {
    struct Case {
        const char* key;
        int mode;
        const char* good;    // the plain text in the copies
        const char* stored;  // the text on disk now (as stored, not enciphered); null: the entry is gone
        const char* read;    // what the key reads after the start
    };
    const std::string garbled = AESEncryption::Md5Encrypt("3603575").replace(3, 1, "#");
    const Case cases[] = {
        {"final_money2", 1, "3603575", garbled.c_str(), "3603575"},
        {"gem2", 0, "260", "AAAAAAAAAAA=", "260"},  // not a cipher text
        {"Room_N", 2, "9", nullptr, "9"},           // a key renamed by damage
        {"OneMonth", 0, "9", "\xff\xfe", "9"},      // not even UTF-8
        {"Rebirth", 0, "3", "", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        L::GameDifficulty = c.mode;
        L::SetString(c.key, c.good);
        L::SetString("a_later_key", "kept");
        ASSERT_TRUE(pf::Prefs().Commit());
        ASSERT_TRUE(pf::Prefs().KeepCopy());
        const std::string name = L::GetKey(c.key);
        if (c.stored)
            pf::Prefs().SetString(name, c.stored);
        else
            pf::Prefs().DeleteKey(name);
        for (int start = 0; start < 2; ++start) {
            app.reset();  // the old store lets go of the folder first
            app = std::make_unique<pf::App>(folder, true);
            L::MendDamagedKeys();
            L::GameDifficulty = c.mode;
            EXPECT_EQ(L::GetString(c.key), c.read);
            EXPECT_EQ(pf::Prefs().openNotice().find("已从最近的备份找回") != std::string::npos, start == 0);
        }
        EXPECT_TRUE(std::filesystem::exists(folder / "save.db.damaged-1"));
        app.reset();
        std::filesystem::remove_all(folder);
        app = std::make_unique<pf::App>(folder, true);
    }
}

// Any other entry that no longer deciphers, or whose name was damaged, is put back from the newest copy too;
// a plain entry (not enciphered) is left as it is.
TEST_F(ShellTest, OtherDamagedEntriesComeBackFromTheCopyAndPlainOnesStay) {
    L::SetInt("hp_Maxpoint", 120);
    L::SetInt("Pet_6_Max", 40);
    L::SetPlain("game_notice", "plain text");
    app.reset();  // a quit: the newest copy is the save
    // The save goes on past its copy (as a game killed after a commit leaves it), and is then damaged.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &db), SQLITE_OK);
    for (const char* change : {"UPDATE stamp SET generation = generation + 1",
                               "UPDATE prefs SET value = 'garbage!' WHERE key = '0-hp_Maxpoint'",
                               "UPDATE prefs SET key = 'Pet_6_Mbx' WHERE key = 'Pet_6_Max'",
                               "UPDATE prefs SET value = 'plain texT' WHERE key = 'game_notice'"})
        ASSERT_EQ(sqlite3_exec(db, change, nullptr, nullptr, nullptr), SQLITE_OK) << change;
    sqlite3_close(db);
    app = std::make_unique<pf::App>(folder, true);
    ASSERT_EQ(pf::Prefs().opened(), pf::Opened::Loaded);
    L::MendDamagedKeys();
    EXPECT_EQ(L::GetInt("hp_Maxpoint"), 120);
    EXPECT_EQ(L::GetInt("Pet_6_Max"), 40);
    EXPECT_FALSE(pf::Prefs().HasKey("Pet_6_Mbx"));
    EXPECT_EQ(L::GetPlain("game_notice"), "plain texT");
    EXPECT_NE(pf::Prefs().openNotice().find("其他记录"), std::string::npos);
}

// With no copy to take it from, a count out of its range reads 0, and other damage stays as found (and is
// told); the character flag beside a player record reads as a made character, so the title leads home.
TEST_F(ShellTest, WithoutACopyDamageIsToldAndTheCharacterFlagKeepsTheLife) {
    const std::pair<const char*, int> flags[] = {{"2", 1}, {"-1", 1}, {"-999999", 1}, {"0", 0}, {"1", 1}};
    for (bool record : {true, false}) {
        for (auto [flag, made] : flags) {
            SCOPED_TRACE(std::string(flag) + (record ? " with a record" : " without one"));
            pf::Prefs().DeleteAll();
            if (record) PlayerPrefsExtend::Save("user", PlayerInfo{});
            L::SetString("s1_1", flag);
            L::MendDamagedKeys();
            EXPECT_EQ(L::GetInt("s1_1"), record ? made : L::ParseInt(flag).value_or(0));
        }
    }
    pf::Prefs().DeleteAll();
    PlayerPrefsExtend::Save("user", PlayerInfo{});
    pf::Prefs().SetString("s1_1", "broken!");
    L::SetInt("Death_Count", -999999);
    pf::Prefs().SetString(L::GetKey("final_money2"), "broken!");
    L::MendDamagedKeys();
    EXPECT_EQ(L::GetInt("s1_1"), 1);
    EXPECT_EQ(L::GetInt("Death_Count"), 0);
    EXPECT_EQ(pf::Prefs().GetString(L::GetKey("final_money2")), "broken!");  // never written over
    EXPECT_NE(pf::Prefs().openNotice().find("备份里也没有"), std::string::npos);
}

TEST(Cipher, BlocksAndRoundTrips) {
    EXPECT_EQ(AESEncryption::Md5Encrypt("").size(), 12u);
    EXPECT_EQ(AESEncryption::Md5Encrypt("1234567").size(), 12u);
    EXPECT_EQ(AESEncryption::Md5Encrypt("12345678").size(), 24u);
    for (std::string text : {"", "30000", "小明同学的昵称", "2026-03-02 10:00:00"})
        EXPECT_EQ(AESEncryption::Md5Decrypt(AESEncryption::Md5Encrypt(text)), text);
    EXPECT_FALSE(AESEncryption::Md5Decrypt("AAAAAAAAAAA="));  // wrong length for a block
}

// Saves already written hold these texts: the cipher's mode, padding and text form must never drift. The
// values were worked out apart from the game, for the default key and vector.
TEST(Cipher, StoredFormOfTheDefaultSettings) {
    if (std::string_view(settings::kCipherKey) != "r4yrs#01" ||
        std::string_view(settings::kCipherIv) != "iv#r4yr1")
        GTEST_SKIP() << "built with a key of its own";
    const std::pair<const char*, const char*> stored[] = {{"", "P+GfVh1IKxk="},
                                                          {"30000", "Ej58shvmPnI="},
                                                          {"12345678", "xbqZI0KJUMVjFxUdmVpVmA=="},
                                                          {"小租同学", "TmqYlvodCk7ykM7KbTzQTQ=="}};
    for (auto [plain, cipher] : stored) {
        EXPECT_EQ(AESEncryption::Md5Encrypt(plain), cipher) << plain;
        EXPECT_EQ(AESEncryption::Md5Decrypt(cipher), plain) << plain;
    }
}

TEST(SafeNumbers, MaskedAndPlain) {
    EXPECT_EQ(static_cast<int32_t>(SafeInteger(-1)), -1);
    EXPECT_NE(SafeInteger(1234).raw(), 1234);
    const int64_t big = (int64_t{1} << 40) + 7;
    SafeLong l = big;
    EXPECT_EQ(static_cast<int64_t>(l), big);
    EXPECT_EQ(l.raw() >> 32, 256);  // only the low word is masked
    EXPECT_EQ(SafeLong(50000000).ToString(), "50000000");
}

TEST(Texts, KeyedFilesBannedWordsAndFormats) {
    std::map<std::string, std::string> file;
    TxtManager::ParseKeyedFile("a|x\ny\nb|\nc|z|w", file);
    EXPECT_EQ(file["a"], "x\r\ny");
    EXPECT_EQ(file.count("b"), 0u);
    EXPECT_EQ(file["c"], "z");

    TxtManager t;
    t.SetScreenWords("ab,cd");
    EXPECT_EQ(t.CheckScreenWord("xabyab"), "x*y*");
    EXPECT_EQ(t.CheckScreenWord("abcd"), "*cd");
    std::string found;
    EXPECT_TRUE(t.CheckContainsScreenWord("xcdx", found));
    EXPECT_EQ(found, "cd");
    t.SetScreenWords("foo，bar、baz\nqux");
    EXPECT_TRUE(t.CheckContainsScreenWord("aquxa", found));
    EXPECT_EQ(found, "qux");

    using StringExtensions::Format;
    EXPECT_EQ(Format("{0:n0}G", int64_t{1234567}), "1,234,567G");
    EXPECT_EQ(Format("{0:n0}", 1500), "1,500");
    EXPECT_EQ(Format("+{0:n2}", 6.0f), "+6.00");
    EXPECT_EQ(Format("{0:f3}", 2.5), "2.500");
    EXPECT_EQ(Format("{0:n0}G", int64_t{-5}), "-5G");
    EXPECT_EQ(Format("{0:n0}G", int64_t{9007199254740993}), "9,007,199,254,740,993G");  // past a double
    EXPECT_EQ(Format("{0:n2}", 1500), "1,500.00");
    EXPECT_EQ(Format("属性值不够{0}", 15), "属性值不够15");
    EXPECT_EQ(Format("{0}"), "{0}");  // the format alone is returned as written
}

TEST_F(ShellTest, TheWalletNeverStoresNegativeGemsAndPaysOnlyWhatItHas) {
    Wallet::SaveGems(-3);
    EXPECT_EQ(L::GetInt("gem2"), 0);
    Wallet::SaveMoney(500);
    EXPECT_FALSE(Wallet::PayMoney(501));
    EXPECT_EQ(L::GetString("final_money2"), "500");
    EXPECT_TRUE(Wallet::PayMoney(500));
    EXPECT_EQ(L::GetString("final_money2"), "0");
    L::SetString("final_money2", "garbage");
    EXPECT_EQ(Wallet::LoadMoney(), 0);
}

}  // namespace

namespace {

// The home scene itself, loaded into a headless app.
class HomeTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        L::SetInt("Tutorial_Int", 1);
        TutorialCont::Tutorial_Int = 1;
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        exits = 0;
        BossBackbtnManager::exitGame = [this] { ++exits; };
    }
    void TearDown() override {
        BossBackbtnManager::exitGame = [] { pf::device::RequestQuit(); };
        ShellTest::TearDown();
    }
    ButtonCont& hub() { return *app->world().Find("ButtonController(study)/furnBtn")->Get<ButtonCont>(); }
    int exits = 0;
};

// The exam notice waits while the month's bill is on screen, and is shown once per visit of the home.
TEST_F(HomeTest, TheExamNoticeWaitsForTheBillAndComesOnce) {
    pf::Object* bill = app->world().Find("Canvas")->FindDescendant("MonthlyReport");
    ASSERT_NE(bill, nullptr);
    bill->SetActive(true);
    hub().tip22();
    EXPECT_FALSE(hub()._bTip);
    bill->SetActive(false);
    hub().tip22();
    EXPECT_TRUE(hub()._bTip);
}

// The developer's gift (bound to no control): the fire bird becomes the pet, ten million gold arrive, and its
// popup shows over the gift-code window.
TEST_F(HomeTest, TheDevelopersGiftGrantsTheFireBirdAndTenMillion) {
    hub().OpenSettingWin();
    hub().OpenCouponWindow();
    L::SetString("final_money2", "30000");
    hub().CheckCoupon();
    EXPECT_EQ(L::GetInt("Pet_N"), 20);
    EXPECT_EQ(L::GetInt("pet_20"), 1);
    EXPECT_EQ(L::GetInt("PetBuyOK"), 1);
    EXPECT_EQ(L::GetString("final_money2"), "10030000");
    EXPECT_NE(app->world().Find("GetPinix(Clone)"), nullptr);
}

TEST_F(HomeTest, TheSoundButtonsMuteAndUnmuteTheGameAtOnce) {
    hub().audioMUTE();
    EXPECT_EQ(L::GetInt("Mute_b"), 1);
    EXPECT_EQ(pf::AudioSource::GlobalVolume(), 0);
    hub().audioPlay();
    EXPECT_EQ(L::GetInt("Mute_b"), 2);
    EXPECT_EQ(pf::AudioSource::GlobalVolume(), 1);
}

TEST_F(HomeTest, BackAndSpaceAskToExitButSpaceIsTypingWhileAFieldHasTheFocus) {
    app->Step(1 / 60.0f);
    pf::Input::KeyPressed(pf::Key::Escape);
    app->Step(1 / 60.0f);
    EXPECT_EQ(exits, 1);
    pf::Input::KeyPressed(pf::Key::Space);
    app->Step(1 / 60.0f);
    EXPECT_EQ(exits, 2);
    hub().OpenSettingWin();
    hub().OpenCouponWindow();
    auto* field = app->world().Find("CouponWindow/window/code")->Get<pf::InputField>();
    pf::Input::Focus(field);
    pf::Input::KeyPressed(pf::Key::Space);
    pf::Input::TextTyped(" ");
    app->Step(1 / 60.0f);
    EXPECT_EQ(exits, 2);
    pf::Input::Focus(nullptr);
}

TEST_F(HomeTest, TheSpecialStudyGateNamesWhatIsShort) {
    for (const char* key : {"hp", "mp", "int", "happy"}) L::SetFloat(key, 15);
    L::SetString("final_money2", "500000");
    EXPECT_TRUE(hub().CheckSpecUP(15, 500000));  // exactly enough passes
    EXPECT_FALSE(hub().CheckSpecUP(16, 600000));
    app->Step(1 / 60.0f);
    pf::Object* toast = app->world().Find("tip2(Clone)");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->child(1)->Get<pf::Label>()->text(), "属性值不够16");  // both short: the stats are named
}

}  // namespace

namespace {

// The shop scene's panel choice from the hand-over values, on a scene of eight bare panels.
// The shop's news comes on the first home visit of a run only, not during the guided tour, and never again
// once the player has asked for no more.
TEST_F(ShellTest, TheShopsNewsComesOnceARunUntilThePlayerSaysNoMore) {
    auto visit = [&](bool newRun) {
        if (newRun) EventPopup::homeVisited = false;
        EXPECT_TRUE(app->world().LoadSceneNow("newone"));
        app->Step(1 / 60.0f);
        return app->world().Find("eventPopup(Clone)");
    };
    L::SetFloat("st", 100);  // the month's time is not spent, so no bill opens by itself
    TutorialCont::Tutorial_Int = 0;
    EXPECT_EQ(visit(true), nullptr);
    L::SetInt("Tutorial_Int", 1);
    TutorialCont::Tutorial_Int = 1;
    EXPECT_EQ(visit(false), nullptr) << "the tour's visit was the run's first";
    ASSERT_NE(visit(true), nullptr);
    EXPECT_EQ(visit(false), nullptr);
    // A visit that opens with the month's bill over the news: it leaves and comes on the next visit instead.
    ASSERT_NE(visit(true), nullptr);
    app->world().Find("Canvas")->FindDescendant("MonthlyReport")->SetActive(true);
    for (int i = 0; i < 60; ++i) app->Step(1 / 60.0f);
    EXPECT_EQ(app->world().Find("eventPopup(Clone)"), nullptr);
    ASSERT_NE(visit(false), nullptr);
    for (int i = 0; i < 60; ++i) app->Step(1 / 60.0f);
    pf::Object* news = app->world().Find("eventPopup(Clone)");
    ASSERT_NE(news, nullptr) << "a quiet visit keeps the news";
    news->FindDescendant("nomore")->Get<pf::Button>()->Click();
    app->Step(1 / 60.0f);
    EXPECT_EQ(L::GetInt("nomorepop_c"), 1);
    EXPECT_EQ(app->world().Find("eventPopup(Clone)"), nullptr);
    EXPECT_EQ(visit(true), nullptr);
}

TEST_F(ShellTest, TheShopSceneShowsThePanelItWasSentTo) {
    struct Case {
        int loadNum;
        const char* sceneString;
        const char* shown;  // "" for none
        const char* sceneStringAfter;
    };
    const Case cases[] = {{2, "3-5", "3-1", "3-1"},      {0, "3-6", "3-6", "3-6"},
                          {4, "3-5", "", "3-5"},         {5, "newone", "", "newone"},
                          {6, "3-3", "1-4", "1-4"},      {8, "newone", "3-2", "newone"},
                          {7, "newone", "3-4", "newone"}};
    for (const auto& c : cases) {
        scene_controll_2::load_num = c.loadNum;
        CashCont::Scene_String = c.sceneString;
        pf::LoadedScene scene;
        ASSERT_TRUE(pf::LoadSceneText(R"x(<scene><object name="Canvas" fill="true">
            <repeat var="p" values="1-4|3-1|3-2|3-3|3-4|3-5|3-6|3-7"><object name="panel{p}" active="false"/></repeat>
            <scene_controll scene_1_4="panel1-4" scene_3_1="panel3-1" scene_3_2="panel3-2" scene_3_3="panel3-3"
                            scene_3_4="panel3-4" scene_3_5="panel3-5" scene_3_6="panel3-6" scene_3_7="panel3-7"/>
            </object></scene>)x",
                                      "shop.xml", scene));
        pf::Object* canvas = scene.roots[0].get();
        app->world().AdoptRoot(std::move(scene.roots[0]));
        app->world().RunPendingStarts();
        std::string shown;
        for (size_t i = 0; i < canvas->childCount(); ++i)
            if (canvas->child(i)->activeSelf()) shown = canvas->child(i)->name().substr(5);
        EXPECT_EQ(shown, c.shown) << "load_num " << c.loadNum << " from " << c.sceneString;
        EXPECT_EQ(CashCont::Scene_String, c.sceneStringAfter);
        app->world().Destroy(canvas);
        app->Step(1 / 60.0f);
    }
}

}  // namespace
