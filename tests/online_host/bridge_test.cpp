// The host bridge: rewarded ads, the login message and the banner, against a recording host.
#include "host_fixture.h"

namespace {

// The bridge holds a single pending reward: ShowRewardAd replaces it, and OnAdShowCallBack runs it
// once and uses it up. Tying the reward to its screen keeps it from running after that screen is
// destroyed.
TEST_F(HostTest, AWatchedAdPaysOnceOnlyTheLatestRewardAndNeverThroughAGoneScreen) {
    int first = 0, second = 0;
    pf::Object* screen = Make("screen");
    Bridge().ShowRewardAd(*screen, [&] { ++first; });
    EXPECT_EQ(host.calls, std::vector<std::string>{"ShowRewardAd"});
    EXPECT_EQ(first, 0) << "nothing before the host reports the ad watched";

    // A second offer before the first ad was watched drops the first reward.
    Bridge().ShowRewardAd(*screen, [&] { ++second; });
    // The first report pays the second offer and the next finds nothing pending, so second stops
    // at 1 while first stays 0.
    Bridge().OnAdShowCallBack();
    Bridge().OnAdShowCallBack();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "a repeated message from the host pays again";

    // The screen goes between the offer and the report; the frame lets the world process the
    // destruction before the host answers.
    pf::Object* gone = Make("gone");
    int late = 0;
    Bridge().ShowRewardAd(*gone, [&] { ++late; });
    app->world().Destroy(gone);
    Frame();
    Bridge().OnAdShowCallBack();
    EXPECT_EQ(late, 0) << "the reward of a destroyed screen ran";
}

TEST_F(HostTest, WithAdsGrantedTheRewardRunsAtOnceAndNoAdIsShown) {
    // With this key at 1 the reward runs inside ShowRewardAd, without the host. The later
    // OnAdShowCallBack must find nothing pending, or paid would reach 2.
    L::SetInt("InspireBanner", 1);
    int paid = 0;
    Bridge().ShowRewardAd(*Make("screen"), [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(host.calls.empty());
    Bridge().OnAdShowCallBack();
    EXPECT_EQ(paid, 1);
}

// The text is split at '&' into a token and a numeric id, and further parts are ignored. A text
// that lacks either one changes neither static and runs no hook, yet it is still saved and sent.
TEST_F(HostTest, TheLoginMessageSendsEachTextOnceAndNeedsATokenAndAnId) {
    struct Case {
        const char* access;
        bool update;  // a login update is sent to the server
        bool hook;    // the login hook runs
        const char* token;
        int uid;
    };
    // The rows run in order on one bridge and build on each other. Row two repeats row one's text,
    // so nothing is sent, but the hook runs. The two malformed rows expect "abc" and 7 because
    // those remain from the row before them.
    const Case cases[] = {
        {"tok&12", true, true, "tok", 12},       {"tok&12", false, true, "tok", 12},
        {"abc&7&extra", true, true, "abc", 7},   {"no-separator", true, false, "abc", 7},
        {"t&notanumber", true, false, "abc", 7},
    };
    int hooks = 0;
    Bridge().JudegeIsLogined([&] { ++hooks; });
    ASSERT_EQ(hooks, 1) << "the hook runs at once";
    for (const Case& c : cases) {
        // Nothing answers the queue in this loop, so requests pile up and a row is judged by the
        // difference it makes.
        const int before = Queued(N::HttpType::getIsLogin), hooksBefore = hooks;
        Bridge().LoginCompletedCallback(c.access);
        EXPECT_EQ(Queued(N::HttpType::getIsLogin) - before, c.update ? 1 : 0) << c.access;
        EXPECT_EQ(hooks - hooksBefore, c.hook ? 1 : 0) << c.access;
        EXPECT_EQ(WholeClass::access_token, c.token) << c.access;
        EXPECT_EQ(WholeClass::uid, c.uid) << c.access;
        EXPECT_EQ(L::GetString("LoginCallback"), c.access);
    }
}

TEST_F(HostTest, AClosedBannerStaysClosedAfterARestart) {
    Bridge().ShowLandscapeAdvertising();
    Bridge().CloseLandscapeAdvertising();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowBannerAd", "CloseBannerAd"}));
    L::Save();
    // Open destroys the app and the bridge object with it. Clearing the pointer makes Bridge()
    // build a new one instead of returning the dead one; the Save before it carries the closed
    // state over.
    bridge = nullptr;
    Open();
    host.calls.clear();
    Bridge().ShowLandscapeAdvertising();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(WholeClass::topBanner, 1);
}

TEST_F(HostTest, TheJobBanRewardPaysAndReopensTheTripWithTenTimePointsLess) {
    L::SetString("final_money2", "250");
    // The reward counts this key up, from 2 to 3, while Q_AlbaN2 is simply set to 1. Money is kept
    // as text but added as a number: 250 + 1,000,000 gives "1000250".
    L::SetInt("Q_AlbaN", 2);
    L::SetInt("bool_Goabroad", 1);
    L::SetInt("GraduEnd_OK", 1);
    L::SetFloat("st", 40);
    Make("ads")->Add<Ads_Reward>()->ProgibitedAlba();
    EXPECT_EQ(L::GetString("final_money2"), "1000250");
    EXPECT_EQ(L::GetInt("Q_AlbaN"), 3);
    EXPECT_EQ(L::GetInt("Q_AlbaN2"), 1);
    EXPECT_EQ(L::GetInt("bool_Goabroad"), 0);
    EXPECT_EQ(L::GetInt("GraduEnd_OK"), 0);
    EXPECT_FLOAT_EQ(L::GetFloat("st"), 30);
}

TEST_F(HostTest, TheDesktopAdPaysAfterThreeSecondsAndLeavingEarlyPaysNothing) {
    Host::SetActivity(&DesktopHost::Get());
    int paid = 0;
    pf::Object* screen = Make("screen");
    Bridge().ShowRewardAd(*screen, [&] { ++paid; });
    // At 60 frames a second, 170 frames are about 2.83 s and the 20 below bring it to about 3.17
    // s. The ten frames on either side of 180 absorb rounding in the summed steps.
    for (int i = 0; i < 170; ++i) Frame();
    EXPECT_EQ(paid, 0) << "paid before the three seconds";
    EXPECT_TRUE(DesktopHost::Get().adShown());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(DesktopHost::Get().adShown());

    Bridge().ShowRewardAd(*screen, [&] { ++paid; });
    Frame();
    app->world().Find("StandinRewardedAd(Clone)")->Get<StandinRewardedAd>()->Skip();
    // These four seconds outlast the ad's three, so a timer that survived Skip would have paid by
    // now. The 1 is from the first ad.
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_EQ(paid, 1) << "an ad left early paid";
}

// The back key's exit asks first: "stay" and a second back key leave the game running, a double tap on an
// answer counts once, and only "leave" quits (the quit request lasts for the process, so it comes last).
TEST_F(HostTest, TheDesktopHostAsksBeforeTheGameLeaves) {
    Host::SetActivity(&DesktopHost::Get());
    // The dialog is looked up by name at the time of use, since the question is closed and asked
    // again during the test.
    auto dialog = [&]() -> StandinExitConfirm& {
        pf::Object* o = app->world().Find("StandinExitConfirm(Clone)");
        EXPECT_NE(o, nullptr);
        return *o->Get<StandinExitConfirm>();
    };
    Bridge().ExitGame();
    Frame();
    EXPECT_TRUE(DesktopHost::Get().exitAsked());
    StandinExitConfirm& first = dialog();
    // Both taps land before another frame runs, so the dialog is still there to receive the
    // second.
    first.Stay();
    first.Stay();
    // This asks anew after "stay"; the next ExitGame dismisses that question rather than
    // confirming it, and the one after that asks a third time.
    Bridge().ExitGame();
    Frame();
    Bridge().ExitGame();  // the back key again
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(DesktopHost::Get().exitAsked());
    EXPECT_FALSE(pf::device::quitRequested());
    Bridge().ExitGame();
    Frame();
    dialog().Leave();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(pf::device::quitRequested());
}

}  // namespace

namespace {

TEST_F(HostTest, PortraitFramesComeFromTheSheetOfTheSexAndChildrenFromFrame80) {
    // A missing sprite becomes "-", so that null frames can be compared like names.
    auto names = [](const std::vector<const pf::Sprite*>& frames) {
        std::vector<std::string> out;
        out.reserve(frames.size());
        for (auto* s : frames) out.push_back(s ? s->name() : "-");
        return out;
    };
    L::SetInt("Sex", 0);
    // A portrait has eight frames, _0 to _7. For Sex 0, index 9 is still in OXTDMAN as 09, while
    // index 10 starts the next sheet at 00.
    auto man = names(Bridge().GetNewCharSprite(10));
    ASSERT_EQ(man.size(), 8u);
    EXPECT_EQ(man.front(), "newchar/NSYIFU/00_0");
    EXPECT_EQ(man.back(), "newchar/NSYIFU/00_7");
    EXPECT_EQ(names(Bridge().GetNewCharSprite(9))[2], "newchar/OXTDMAN/09_2");
    // Children come from OXTDWOMAN even while Sex is 0: ten portraits of eight frames precede
    // 10_0, which makes it frame 80.
    auto child = names(Bridge().GetChildSprite(0));
    EXPECT_EQ(child.front(), "newchar/OXTDWOMAN/10_0") << "frame 80 is the first child's";
    L::SetInt("Sex", 1);
    EXPECT_EQ(names(Bridge().GetNewCharSprite(1))[7], "newchar/OXTDWOMAN/01_7");
    // A sex without a sheet still yields eight entries, all null, so the length does not depend on
    // the value.
    L::SetInt("Sex", 5);
    EXPECT_EQ(names(Bridge().GetNewCharSprite(1)), std::vector<std::string>(8, "-"));
}

}  // namespace
