// Guarded numbers for the wallet: the count is kept masked in memory, never as the plain word, and converts
// to and from plain integers so that arithmetic is done on plain values.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint32_t kSafeMask = 0x5a3c96e1u;

class SafeInteger {
  public:
    SafeInteger(int32_t n = 0) : m_iValue(static_cast<int32_t>(static_cast<uint32_t>(n) ^ kSafeMask)) {}
    operator int32_t() const { return static_cast<int32_t>(static_cast<uint32_t>(m_iValue) ^ kSafeMask); }
    std::string ToString() const { return std::to_string(static_cast<int32_t>(*this)); }
    int32_t raw() const { return m_iValue; }

  private:
    int32_t m_iValue;
};

// Only the low word is masked; the high word is kept as it is.
class SafeLong {
  public:
    SafeLong(int64_t n = 0) : m_lValue(static_cast<int64_t>(static_cast<uint64_t>(n) ^ kSafeMask)) {}
    operator int64_t() const { return static_cast<int64_t>(static_cast<uint64_t>(m_lValue) ^ kSafeMask); }
    std::string ToString() const { return std::to_string(static_cast<int64_t>(*this)); }
    int64_t raw() const { return m_lValue; }

  private:
    int64_t m_lValue;
};
