// NoticeMgr, the announcement window ("notice"): fetches the server's announcements at most once a day, keeps
// them for the day in the preference store and for the run in memory, and pages through them one per tap.
#pragma once

#include <optional>
#include <string>

#include "online/records.h"
#include "platform/scene/component.h"

namespace pf {
class Label;
}

class NoticeMgr : public pf::Component {
  public:
    static std::optional<NoticeInfo> GameNotice;  // this run's list, once loaded
    static std::string NoticeMsg;                 // the list's JSON text as last read or received
    static constexpr const char* kNoticeKey = "game_notice";
    static constexpr const char* kNone = "今天没有公告。";
    // The button pages on while announcements remain and closes on the last, so it says which it will do.
    static constexpr const char* kNext = "下一条";
    static constexpr const char* kDone = "知道了";

    pf::Ref<pf::Label> content_txt, page_txt, ok_txt;
    int _index = 0;
    int _count = 0;
    bool _canClick = false;

    void Start() override;
    void Click();
    void Close();
    void GetNotice();
    void SetTxt();

    // The announcements of a reply or of the saved text: one outer array around the list is taken off; a
    // text that is not such a list reads as no announcements.
    static std::optional<std::vector<NoticeStruct>> ParseList(const std::string& text);
    // The day key: today's date on the device.
    static std::string DayKey();

  private:
    void Show(const NoticeInfo& notice);
};
