// PhotoalbumMgr, the photo album: a window that pages through the photos twenty at a time and shows one
// enlarged with its caption. It keeps nothing and pays nothing.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pf {
class Image;
class Label;
class Sprite;
}  // namespace pf

class PhotoalbumMgr : public pf::Component {
  public:
    static constexpr int kCaptions = 15;
    pf::Ref<pf::Object> BackBtn, BackBtn2, nextBtn, previousBtn, photo, grid;
    pf::Ref<pf::Label> pageTxt, photoName, photoTxt;
    pf::Ref<pf::Image> photoImg;

    void Start() override;
    void Init();
    // Builds the album over these pictures (the folder's, or a test's).
    void Init(std::vector<const pf::Sprite*> pictures);
    void AddAction(pf::Object* go, std::function<void()> call, const std::string& name);
    void SetItem();
    void SetButton(pf::Object* btn, bool b);
    void OnClickBack();
    void OnClickBack2();
    void OnClickNext();
    void OnClickPrevious();
    void ClickPhotoItem(int index);

    int page() const { return _page; }
    int pages() const { return _amountPage; }
    static const std::array<const char*, kCaptions>& Captions();

  private:
    std::vector<const pf::Sprite*> _photoSpriteList;
    std::vector<pf::Object*> _photoItemList;
    int _page = 0, _amountPage = 1;
    static constexpr int _count = 20;
};
