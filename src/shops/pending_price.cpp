#include "shops/pending_price.h"

#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "shell/wallet.h"
#include "shops/checkout.h"

namespace {
constexpr const char* kBuy = "购买";
}  // namespace

std::string PendingPrice::Text(int64_t money, int gems) {
    if (money > 0) return std::string(kBuy) + " " + Wallet::MoneyText(money);
    if (gems > 0) return std::string(kBuy) + " " + std::to_string(gems) + "宝石";
    return kBuy;
}

void PendingPrice::Update() {
    std::string text = Text(s3_7::price, s3_7::price_gem);
    if (text == shown_) return;
    // Written only on a change, so the label is not laid out again every frame.
    if (auto* label = object().GetInChildren<pf::Label>()) label->SetText(text);
    shown_ = std::move(text);
}

namespace {
const pf::Register<PendingPrice> reg("PendingPrice", [](pf::Binder<PendingPrice>&) {});
}  // namespace
