/*
 * Fills an announcement window from the first source that has a list: the one held in memory, the
 * text saved for today, or a request to the server. All three end in Show, which takes the count
 * and has SetTxt draw the entry at _index and let taps through. Click then moves _index on and
 * destroys the window's owner after the last entry.
 */
#include "online/notice.h"

#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"

std::optional<NoticeInfo> NoticeMgr::GameNotice;
std::string NoticeMgr::NoticeMsg;

namespace {
using L = LocalDataManager;
}

std::string NoticeMgr::DayKey() {
    const std::tm t = pf::device::LocalTime();
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0, so 126, 0 and 5 give "2026/01/05".
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}

std::optional<std::vector<NoticeStruct>> NoticeMgr::ParseList(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    // [[a, b]] becomes [a, b], while a list of one object stays as it is. Text that fails to parse
    // yields a discarded value, which is not an array and leaves at the next check.
    if (j.is_array() && j.size() == 1 && j[0].is_array()) j = j[0];
    if (!j.is_array()) return std::nullopt;
    try {
        return j.get<std::vector<NoticeStruct>>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void NoticeMgr::Start() {
    _canClick = false;
    if (!GameNotice) return GetNotice();
    Show(*GameNotice);
}

void NoticeMgr::Show(const NoticeInfo& notice) {
    _count = static_cast<int>(notice.info.size());
    SetTxt();
}

void NoticeMgr::GetNotice() {
    const std::string day = DayKey();
    auto mark = L::GetPlain(day);
    if (mark && L::ParseInt(*mark).value_or(0) != 0) {
        NoticeMsg = L::GetPlain(kNoticeKey).value_or("");
        GameNotice = NoticeInfo{ParseList(NoticeMsg).value_or(std::vector<NoticeStruct>{})};
        return Show(*GameNotice);
    }
    // The window may be gone when the reply comes; the shared list is stored all the same and just
    // the drawing is skipped.
    pf::Ref<NoticeMgr> self(this);
    NetWorkControl::AddHttpRequest(
        {{"a", "0"}}, NetWorkControl::HttpType::notice,
        [self, day](const std::string& data) {
            auto list = ParseList(data);
            if (list) {
                // The day is marked only by a list that could be read, so a bad reply is asked again.
                NoticeMsg = nlohmann::json(*list).dump();
                L::SetPlain(kNoticeKey, NoticeMsg);
                L::SetPlain(day, "1");
            } else {
                pf::Log("announcements: the reply is not a list");
            }
            // After an unreadable reply this empty list still counts as loaded, so Start does not
            // ask again in this run.
            GameNotice = NoticeInfo{list.value_or(std::vector<NoticeStruct>{})};
            if (NoticeMgr* window = self.get()) window->Show(*GameNotice);
        },
        nullptr, true);
}

void NoticeMgr::SetTxt() {
    pf::Label* content = content_txt.get();
    pf::Label* page = page_txt.get();
    // GameNotice is shared and can be replaced after _count was taken, hence the separate bound on
    // _index.
    if (_count == 0 || !GameNotice || _index >= static_cast<int>(GameNotice->info.size())) {
        if (content) content->SetText(kNone);
        if (page) page->object().SetActive(false);
    } else {
        if (content) content->SetText(pf::EscapeMarkup(GameNotice->info[_index].content));
        if (page) {
            page->object().SetActive(true);
            page->SetText(std::to_string(_index + 1) + "/" + std::to_string(_count));
        }
    }
    // With three entries, indexes 0 and 1 offer kNext and index 2 offers kDone; an empty list
    // offers kDone at once.
    if (pf::Label* ok = ok_txt.get()) ok->SetText(_index + 1 < _count ? kNext : kDone);
    _canClick = true;
}

void NoticeMgr::Click() {
    if (!_canClick) return;
    ++_index;
    if (_index < _count) return SetTxt();
    world().Destroy(owner());
}

void NoticeMgr::Close() { world().Destroy(owner()); }

namespace {
const pf::Register<NoticeMgr> reg("NoticeMgr", [](pf::Binder<NoticeMgr>& b) {
    b.Field("content_txt", &NoticeMgr::content_txt);
    b.Field("page_txt", &NoticeMgr::page_txt);
    b.Field("ok_txt", &NoticeMgr::ok_txt);
    b.Handler("Click", &NoticeMgr::Click);
    b.Handler("Close", &NoticeMgr::Close);
});
}  // namespace
