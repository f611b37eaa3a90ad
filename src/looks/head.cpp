/*
 * Picks and shows the player's hair picture on every physics step. Head's Start appends four
 * pictures per sex from a separate sheet to the lists read from scene data, then loads the saved
 * looks into statics that w_Head shares. Each FixedUpdate hands style and facing to
 * looks::HairSprite, and a null result leaves the image as it was.
 */
#include "looks/head.h"

#include "looks/figure_art.h"
#include "looks/look_rules.h"
#include "looks/outfit_layer.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"

int Head::Hair_N = 0;

namespace {

using L = LocalDataManager;

// The style drawn apart from the others: four pictures of its sheet per sex, right, down, left, up.
const std::string kOwnSheetStyle = "newui/1/JBLCXK";
constexpr int kOwnSheetMan[] = {4, 0, 2, 6};
constexpr int kOwnSheetWoman[] = {20, 16, 18, 22};

template <size_t N>
void Append(std::vector<const pf::Sprite*>& frames, const std::vector<const pf::Sprite*>& sheet,
            const int (&picks)[N]) {
    // A pick beyond the end of the sheet is skipped, so an empty sheet appends nothing.
    for (int i : picks)
        if (i < static_cast<int>(sheet.size())) frames.push_back(sheet[i]);
}

void ReloadWornLooks() {
    Head::Hair_N = L::GetInt("Hair_N");
    Clothes::Clothes_N = L::GetInt("Clothes_N");
}

void Show(pf::Object& o, const pf::Sprite* sprite) {
    if (!sprite) return;
    if (auto* image = o.Get<pf::Image>()) image->SetSprite(sprite);
}

}  // namespace

void Head::Start() {
    const auto sheet = pf::Resources::GetSheet(kOwnSheetStyle);
    // The lists' earlier length decides which style these four become: after 200 pictures they sit
    // at 200 to 203, which is style 50.
    Append(Hair_Image_M, sheet, kOwnSheetMan);
    Append(Hair_Image_W, sheet, kOwnSheetWoman);
    ReloadWornLooks();
}

void Head::FixedUpdate() {
    Show(object(), looks::HairSprite(Hair_Image_M, Hair_Image_W, CharStatics::Sex, Hair_N,
                                     static_cast<int>(CharStatics::_CharD)));
}

void w_Head::Start() {
    ReloadWornLooks();
    L::SetInt("Hair_N", Head::Hair_N);
}

void w_Head::FixedUpdate() {
    // For another sex the image is left untouched, not hidden.
    if (CharStatics::Sex != 1) return;
    Show(object(), looks::HairSprite(w_Hair_Image, Head::Hair_N, static_cast<int>(CharStatics::_CharD)));
}

namespace {
const pf::Register<Head> headReg("Head", [](pf::Binder<Head>& b) {
    b.Setter("Hair_Image_M",
             [](Head& h, auto& t, auto& ctx) { looks::ReadSpriteList(h.Hair_Image_M, t, ctx); });
    b.Setter("Hair_Image_W",
             [](Head& h, auto& t, auto& ctx) { looks::ReadSpriteList(h.Hair_Image_W, t, ctx); });
});
const pf::Register<w_Head> variantReg("w_Head", [](pf::Binder<w_Head>& b) {
    b.Setter("w_Hair_Image",
             [](w_Head& h, auto& t, auto& ctx) { looks::ReadSpriteList(h.w_Hair_Image, t, ctx); });
});
}  // namespace
