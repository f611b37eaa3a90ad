// The announcements: one request a day, pages by taps, and lists read as JSON.
#include "online/notice.h"
#include "host_fixture.h"

namespace {

// GameNotice is static and outlives the app, so it is cleared before and after a test. A list left
// over from another test would keep OpenWindow from sending its request.
class NoticeTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        NoticeMgr::GameNotice.reset();
    }
    void TearDown() override {
        NoticeMgr::GameNotice.reset();
        HostTest::TearDown();
    }
    // A notice window as the template builds it: a content label and a page label.
    NoticeMgr* OpenWindow() {
        // The labels are attached before the first Frame so that the window has them when it
        // starts; that start also asks for the list or shows the one already kept.
        pf::Object* window = Make("notice", canvas);
        auto* notice = window->Add<NoticeMgr>();
        notice->content_txt.Reset(Make("content", window)->Add<pf::Label>());
        notice->page_txt.Reset(Make("page", window)->Add<pf::Label>());
        Frame();
        return notice;
    }
    // The label's text alone would not reveal a hidden page number, so the active flag is read
    // first.
    static std::string Page(NoticeMgr* n) {
        return n->page_txt->object().activeSelf() ? n->page_txt->text() : "(hidden)";
    }
    // The doubled brackets would be damaged by unwrapping the list with text replacement instead
    // of JSON parsing. Just one entry has a createTime, which shows that the field may be absent.
    static constexpr const char* kThree =
        R"([{"content":"一 [[停水]] 通知"},{"content":"二"},{"content":"三","createTime":"2026/03/01"}])";
};

TEST_F(NoticeTest, ThreeAnnouncementsArePagedAndTheLastTapCloses) {
    NoticeMgr* n = OpenWindow();
    ASSERT_EQ(Queued(N::HttpType::notice), 1);
    n->Click();
    EXPECT_FALSE(n->object().destroyed()) << "a tap before the reply did something";
    ASSERT_TRUE(Answer(N::HttpType::notice, kThree));
    EXPECT_EQ(n->content_txt->text(), "一 [[停水]] 通知") << "brackets inside a text were changed";
    EXPECT_EQ(Page(n), "1/3");
    // Two taps lead from 1/3 to 3/3, and a tap on the last page closes the window.
    n->Click();
    n->Click();
    EXPECT_EQ(Page(n), "3/3");
    n->Click();
    EXPECT_TRUE(n->object().destroyed());
}

TEST_F(NoticeTest, TheListIsAskedOnceADayAndKeptForTheRun) {
    OpenWindow();
    // The server may wrap the list in one more array.
    ASSERT_TRUE(Answer(N::HttpType::notice,
                       R"([[{"content":"一 [[停水]] 通知"},{"content":"二"},{"content":"三"}]])"));
    NoticeMgr* again = OpenWindow();
    EXPECT_EQ(Queued(N::HttpType::notice), 0) << "a second window of the run asked again";
    EXPECT_EQ(Page(again), "1/3");

    L::Save();
    // Clearing the static list after Save imitates a new process: what the next window shows can
    // then come only from the save.
    NoticeMgr::GameNotice.reset();
    Open();
    NoticeMgr* nextRun = OpenWindow();
    EXPECT_EQ(Queued(N::HttpType::notice), 0) << "a later run of the same day asked again";
    EXPECT_EQ(Page(nextRun), "1/3");
    EXPECT_EQ(nextRun->content_txt->text(), "一 [[停水]] 通知");
}

TEST_F(NoticeTest, AnEmptyOrUnreadableListShowsNoAnnouncementAndABadOneIsAskedAgainNextRun) {
    NoticeMgr* n = OpenWindow();
    // An object instead of a list shows the "none" text but does not mark the day as done, so the
    // next run asks again. The valid empty list below does set the day key to "1".
    ASSERT_TRUE(Answer(N::HttpType::notice, "{\"oops\":1}"));
    EXPECT_EQ(n->content_txt->text(), NoticeMgr::kNone);
    EXPECT_EQ(Page(n), "(hidden)");
    n->Click();
    EXPECT_TRUE(n->object().destroyed());

    L::Save();
    NoticeMgr::GameNotice.reset();
    Open();
    OpenWindow();
    EXPECT_EQ(Queued(N::HttpType::notice), 1);
    ASSERT_TRUE(Answer(N::HttpType::notice, "[]"));
    EXPECT_EQ(L::GetPlain(NoticeMgr::DayKey()).value_or(""), "1");
}

TEST_F(NoticeTest, CloseWorksBeforeAnyReply) {
    NoticeMgr* n = OpenWindow();
    // The request outlives its window. Its reply must not touch the destroyed labels, but it still
    // fills GameNotice for later windows.
    n->Close();
    EXPECT_TRUE(n->object().destroyed());
    ASSERT_TRUE(Answer(N::HttpType::notice, kThree));  // the late reply finds no window
    EXPECT_EQ(NoticeMgr::GameNotice->info.size(), 3u);
}

}  // namespace
