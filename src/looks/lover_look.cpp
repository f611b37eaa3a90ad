/*
 * Draws the lover's hair and outfit from the sex and facing held in LoverCharStatics. LoverHead
 * looks up a hair picture on every physics step, while LoverClothes picks one controller in Init
 * and afterwards only changes the state being played. A new sex therefore reaches the hair on the
 * next step, but the body only after Init or a setter runs again.
 */
#include "looks/lover_look.h"

#include "looks/figure_art.h"
#include "looks/look_rules.h"
#include "looks/outfit_layer.h"
#include "platform/scene/registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/home_state.h"
#include "shell/local_data_manager.h"

int LoverHead::_L_Hair_N = 0;
int LoverClothes::L_Clothes_N = 0;

namespace {
using L = LocalDataManager;
}

// Until this runs, the hair is drawn as style 0.
void LoverHead::Init() { _L_Hair_N = L::GetInt("L_Hair_N"); }

void LoverHead::FixedUpdate() {
    const pf::Sprite* sprite = looks::HairSprite(Hair_Image_M, Hair_Image_W, LoverCharStatics::L_Sex,
                                                 _L_Hair_N, static_cast<int>(LoverCharStatics::_L_CharD));
    // Without a matching picture the last one stays on show.
    if (auto* image = object().Get<pf::Image>(); image && sprite) image->SetSprite(sprite);
}

void LoverClothes::Start() {
    // The lover's walker loads the sex when it starts, and may start after this layer: the outfit is chosen
    // once, so it must see the saved sex already.
    LoverCharStatics::L_Sex = L::GetInt("L_Sex");
    Init();
}

void LoverClothes::Init() {
    // The animator must be held before a setter runs, since both setters pass it on.
    Compo_anim.Reset(object().Get<pf::Animator>());
    L_Clothes_N = L::GetInt("L_Clothes_N");
    // A sex other than 0 or 1 matches neither line and leaves the controller unchanged.
    if (LoverCharStatics::L_Sex == 0) SetClothes_M();
    if (LoverCharStatics::L_Sex == 1) SetClothes_W();
}

void LoverClothes::SetClothes_M() {
    looks::SetController(Compo_anim.get(), looks::OutfitControllerPath(0, L_Clothes_N));
}
void LoverClothes::SetClothes_W() {
    looks::SetController(Compo_anim.get(), looks::OutfitControllerPath(1, L_Clothes_N));
}

void LoverClothes::FixedUpdate() {
    const int facing = static_cast<int>(LoverCharStatics::_L_CharD);
    // The overload without a channel is used, so the lover plays the plain states even in outfit
    // 0.
    looks::PlayWalk(Compo_anim.get(), facing, looks::OutfitState(facing));
}

namespace {
const pf::Register<LoverHead> headReg("LoverHead", [](pf::Binder<LoverHead>& b) {
    b.Setter("Hair_Image_M",
             [](LoverHead& h, auto& t, auto& ctx) { looks::ReadSpriteList(h.Hair_Image_M, t, ctx); });
    b.Setter("Hair_Image_W",
             [](LoverHead& h, auto& t, auto& ctx) { looks::ReadSpriteList(h.Hair_Image_W, t, ctx); });
    b.Handler("Init", &LoverHead::Init);
});
const pf::Register<LoverClothes> clothesReg("LoverClothes", [](pf::Binder<LoverClothes>& b) {
    b.Handler("Init", &LoverClothes::Init);
    b.Handler("SetClothes_M", &LoverClothes::SetClothes_M);
    b.Handler("SetClothes_W", &LoverClothes::SetClothes_W);
});
}  // namespace
