/*
 * Pages through a list of pictures on one fixed grid of cells and enlarges the one that is tapped.
 * Init wires the buttons, takes the pictures, builds the cells and ends in SetItem, which also
 * redraws after every page turn. Cells are reused: the photo behind a cell is its index plus
 * twenty for each page before, and drawing and tapping must use the same sum. Captions belong to
 * photos by position alone.
 */
#include "endings/photo_album.h"

#include "looks/player_picture.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/txt_manager.h"

namespace {

constexpr int kColumns = 4;
constexpr pf::Vec2 kCellPitch{234, 248};

// Caption k goes with photo k, so the order must follow the picture sheet. With fewer texts than
// kCaptions the last places would be null pointers, and more would not compile.
constexpr std::array<const char*, PhotoalbumMgr::kCaptions> kCaptionTexts = {
    "第一次在后山踢球，进了一个乌龙球，大家笑了一下午。",
    "开学第一天，坐在了第一排，后悔了一学期。",
    "室友请客的泡面，加了两个蛋，这是友谊的味道。",
    "打工的咖啡店，老板说我拉花有天赋，工资没涨。",
    "第一次送快递，收到了一句“辛苦了”，值了。",
    "暑假去海边，晒成了两种颜色。",
    "熬夜赶作业，窗外的月亮陪了我一整晚。",
    "夜市的烤肠，一口下去什么烦恼都没了。",
    "出租屋里的第一顿火锅，锅是找邻居借的。",
    "社团晚会，唱跑了调，掌声却很响。",
    "天台上看流星，许的愿是下个月房租能凑够。",
    "便利店夜班，偷偷给自己买了个打折饭团。",
    "实习第一天，工牌上的照片比证件照好看。",
    "楼下的流浪猫，终于肯让我摸一下了。",
    "毕业照上笑得最开心的，是交完最后一个月房租的我。",
};

}  // namespace

const std::array<const char*, PhotoalbumMgr::kCaptions>& PhotoalbumMgr::Captions() { return kCaptionTexts; }

void PhotoalbumMgr::Start() { Init(); }

// Uses the picture set that belongs to the player; the overload below does all the building and
// works with any list.
void PhotoalbumMgr::Init() { Init(pf::Resources::GetSheet(endings::PlayerFamily("photo"))); }

void PhotoalbumMgr::Init(std::vector<const pf::Sprite*> pictures) {
    AddAction(
        BackBtn.get(), [this] { OnClickBack(); }, "PhotoalbumMgr::OnClickBack");
    AddAction(
        BackBtn2.get(), [this] { OnClickBack2(); }, "PhotoalbumMgr::OnClickBack2");
    AddAction(
        nextBtn.get(), [this] { OnClickNext(); }, "PhotoalbumMgr::OnClickNext");
    AddAction(
        previousBtn.get(), [this] { OnClickPrevious(); }, "PhotoalbumMgr::OnClickPrevious");
    _photoSpriteList = std::move(pictures);
    const int n = static_cast<int>(_photoSpriteList.size());
    pf::Log("photo album: " + std::to_string(n) + " photos");
    // Rounds up and keeps at least one page: 0 or 20 photos give 1 page, 21 give 2.
    _amountPage = std::max(1, (n + _count - 1) / _count);
    pf::Template* cell = pf::Resources::GetTemplate("Display/photoItem");
    // Cells are built only while there are none, so a second Init changes the pictures without
    // stacking new cells on the old ones.
    if (cell && grid && _photoItemList.empty())
        for (int c = 0; c < _count; ++c) {
            pf::Object* item = world().Instantiate(*cell, grid.get());
            item->SetScale({1, 1});
            item->SetName(std::to_string(c));
            const int column = c % kColumns;
            const int row = c / kColumns;
            // Rows grow downwards, hence the minus: cell 6 is column 2 of row 1 and lands at 468,
            // -248.
            item->SetAnchoredPosition(
                {static_cast<float>(column) * kCellPitch.x, -static_cast<float>(row) * kCellPitch.y});
            // The listener keeps the cell index, not a photo number; ClickPhotoItem adds the page
            // at the tap, so turning pages needs no rewiring.
            AddAction(
                item, [this, c] { ClickPhotoItem(c); }, "PhotoalbumMgr::ClickPhotoItem " + std::to_string(c));
            _photoItemList.push_back(item);
        }
    SetItem();
}

// A missing object or one without a button is skipped, so a layout may leave out any of the
// buttons.
void PhotoalbumMgr::AddAction(pf::Object* go, std::function<void()> call, const std::string& name) {
    if (!go) return;
    if (auto* b = go->Get<pf::Button>()) b->AddListener(name, std::move(call));
}

void PhotoalbumMgr::SetButton(pf::Object* btn, bool b) {
    if (!btn) return;
    if (auto* button = btn->Get<pf::Button>()) button->SetInteractable(b);
}

void PhotoalbumMgr::SetItem() {
    if (pageTxt) pageTxt->SetText(std::to_string(_page + 1) + "/" + std::to_string(_amountPage));
    const int n = static_cast<int>(_photoSpriteList.size());
    for (int c = 0; c < static_cast<int>(_photoItemList.size()); ++c) {
        pf::Object* item = _photoItemList[static_cast<size_t>(c)];
        // Pages count from 0, so cell 3 on the second page shows photo 23.
        const int k = c + _count * _page;
        auto* image = item->Get<pf::Image>();
        // A cell past the last photo is hidden, not faded: a disabled button would tint it back into view.
        item->SetActive(k < n);
        if (k < n && image) image->SetSprite(_photoSpriteList[static_cast<size_t>(k)]);
        SetButton(item, k < n);
    }
    // The page handlers change _page without a check of their own; switching the buttons off at
    // both ends is what keeps it between 0 and _amountPage - 1.
    SetButton(previousBtn.get(), _page > 0);
    SetButton(nextBtn.get(), _page < _amountPage - 1);
}

// Removes the whole album, while OnClickBack2 only hides the enlarged photo and leaves the page as
// it is.
void PhotoalbumMgr::OnClickBack() { world().Destroy(&object()); }
void PhotoalbumMgr::OnClickBack2() {
    if (photo) photo->SetActive(false);
}
void PhotoalbumMgr::OnClickNext() {
    ++_page;
    SetItem();
}
void PhotoalbumMgr::OnClickPrevious() {
    --_page;
    SetItem();
}

void PhotoalbumMgr::ClickPhotoItem(int index) {
    if (photo) photo->SetActive(true);
    // The photo and caption limits are tested separately, as there may be more photos than
    // captions: photo 14 is the last with a text, and photo 15 clears the one shown before.
    const int k = index + _count * _page;
    if (photoImg && k >= 0 && k < static_cast<int>(_photoSpriteList.size()))
        photoImg->SetSprite(_photoSpriteList[k]);
    // Photos past the captions have none.
    if (photoTxt)
        photoTxt->SetText(k >= 0 && k < static_cast<int>(kCaptionTexts.size()) ? kCaptionTexts[k] : "");
}

namespace {

const pf::Register<PhotoalbumMgr> reg("PhotoalbumMgr", [](pf::Binder<PhotoalbumMgr>& b) {
    b.Field("BackBtn", &PhotoalbumMgr::BackBtn);
    b.Field("BackBtn2", &PhotoalbumMgr::BackBtn2);
    b.Field("nextBtn", &PhotoalbumMgr::nextBtn);
    b.Field("previousBtn", &PhotoalbumMgr::previousBtn);
    b.Field("pageTxt", &PhotoalbumMgr::pageTxt);
    b.Field("grid", &PhotoalbumMgr::grid);
    b.Field("photo", &PhotoalbumMgr::photo);
    b.Field("photoName", &PhotoalbumMgr::photoName);
    b.Field("photoImg", &PhotoalbumMgr::photoImg);
    b.Field("photoTxt", &PhotoalbumMgr::photoTxt);
});

}  // namespace
