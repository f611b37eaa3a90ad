/*
 * Holds a sprite with its fill settings and turns them into one draw request for the painter. The
 * setters ask for a repaint only when the value really changes.
 */
#include "platform/ui/image.h"

#include "platform/scene/registry.h"

namespace pf {

void Image::SetSprite(const Sprite* s) {
    if (s == sprite_) return;
    sprite_ = s;
    // A sprite with slice borders turns a Simple image into a Sliced one; Filled is left alone. A
    // later sprite without borders does not turn it back.
    if (s && s->slice.any() && type == ImageType::Simple) type = ImageType::Sliced;
    MarkDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so 1.5 on a full image becomes 1 and causes no
    // repaint.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fill_) return;
    fill_ = amount;
    MarkDirty();
}

void Image::SetNativeSize() {
    if (sprite_) object().SetSize(sprite_->nativeSize());
}

void Image::Draw(Painter& painter) {
    if (!sprite_ || color.a <= 0) return;
    ImageDraw d;
    static_cast<DrawPlace&>(d) = Place();
    d.sprite = sprite_;
    d.type = type;
    d.fill = fillMethod;
    d.fillOrigin = fillOrigin;
    d.fillAmount = fill_;
    d.preserveAspect = preserveAspect;
    painter.DrawImage(d);
}

namespace {
const Register<Image> reg("Image", [](Binder<Image>& b) {
    b.Field("color", &Graphic::color);
    b.Field("raycast", &Graphic::raycastTarget);
    b.Field("aspect", &Image::preserveAspect);
    b.Field("origin", &Image::fillOrigin);
    // Goes through SetSprite rather than a plain field, so the slice rule also holds for loaded
    // images.
    b.Setter("sprite", [](Image& i, const FieldText& t, FieldContext& ctx) {
        const Sprite* s = nullptr;
        ParseField(s, t, ctx);
        i.SetSprite(s);
    });
    b.Field("fill", &Image::fill_);
    b.Enum("type", &Image::type,
           {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    b.Enum("method", &Image::fillMethod,
           {{"horizontal", FillMethod::Horizontal},
            {"vertical", FillMethod::Vertical},
            {"radial", FillMethod::Radial}});
    b.Handler("SetNativeSize", &Image::SetNativeSize);
});
}  // namespace

}  // namespace pf
