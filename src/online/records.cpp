/*
 * Turns JSON text into typed records and back, using the member lists in records.h; two of the
 * records can also be packed as Base64. Text that does not fit a record gives an empty optional
 * rather than an exception.
 */
#include "online/records.h"

#include "platform/crypto/crypto.h"

namespace {
template <class T>
std::optional<T> FromText(const std::string& text) {
    // With exceptions switched off, broken text parses to a discarded value, which is not an
    // object, so the next test turns it away too.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        return j.get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToBase64(const T& record) {
    return pf::crypto::Base64Encode(pf::crypto::AsBytes(nlohmann::json(record).dump()));
}
}  // namespace

std::optional<PlayerInfo> PlayerInfo::fromString(const std::string& text) {
    return FromText<PlayerInfo>(text);
}
std::optional<ResponseCode> ResponseCode::fromString(const std::string& text) {
    return FromText<ResponseCode>(text);
}
std::optional<RankInfo2> RankInfo2::fromString(const std::string& text) { return FromText<RankInfo2>(text); }
std::optional<RankResultInfo> RankResultInfo::fromString(const std::string& text) {
    return FromText<RankResultInfo>(text);
}
// Despite its name this encodes. fromString reads plain JSON, so it does not undo this.
std::string RankInfo::decode() const { return ToBase64(*this); }
std::optional<RankInfo> RankInfo::fromString(const std::string& text) { return FromText<RankInfo>(text); }
std::string BundleActivationCodeInfo::decode() const { return ToBase64(*this); }
std::optional<BundleActivationCodeInfo> BundleActivationCodeInfo::fromString(const std::string& text) {
    return FromText<BundleActivationCodeInfo>(text);
}
