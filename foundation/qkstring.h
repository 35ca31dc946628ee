// Fixed-capacity 8-bit texts and key records of stored records. Byte-exact layouts: a qkstring<N>
// is one length byte followed by N character bytes (Windows-1252); a TKeyStr is a 32-bit signed
// length followed by 200 character bytes, zero past the length.
#pragma once

#include "platform/rtl/types.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

using qkAnsichar = unsigned char;

template <int N>
struct qkstring {
    static_assert(N >= 1 && N <= 255, "qkstring capacity is 1 to 255");
    static constexpr int Capacity = N;

    std::uint8_t len = 0;
    char s[N] = {};

    qkstring() = default;
    qkstring(std::string_view a) { Assign(a); }  // NOLINT: converting on purpose, like the runtime
    template <int M>
    qkstring(const qkstring<M>& o) { Assign(o.view()); }  // NOLINT

    qkstring& operator=(std::string_view a) { Assign(a); return *this; }
    template <int M>
    qkstring& operator=(const qkstring<M>& o) { Assign(o.view()); return *this; }

    // Copies at most N bytes; the bytes past the new length are left as they are.
    void Assign(std::string_view a) {
        std::size_t n = std::min<std::size_t>(a.size(), N);
        std::memmove(s, a.data(), n);
        len = static_cast<std::uint8_t>(n);
    }
    int Length() const { return len > N ? N : len; }
    // Sets the length (cut to 0..N); new positions keep what the buffer holds.
    void SetLength(int n) { len = static_cast<std::uint8_t>(std::clamp(n, 0, N)); }
    std::string_view view() const { return std::string_view(s, static_cast<std::size_t>(Length())); }
    AnsiString Ansi() const { return AnsiString(view()); }
    bool empty() const { return Length() == 0; }
    // 1-based character access as the runtime's short strings.
    char& operator[](int i) { return s[i - 1]; }
    char operator[](int i) const { return s[i - 1]; }

    template <int M>
    bool operator==(const qkstring<M>& o) const { return view() == o.view(); }
    bool operator==(std::string_view o) const { return view() == o; }
};

#define KV_QKSTRING(n) using qkstring##n = qkstring<n>; \
    static_assert(std::is_standard_layout_v<qkstring##n> && std::is_trivially_copyable_v<qkstring##n> && \
                  sizeof(qkstring##n) == (n) + 1);
KV_QKSTRING(1) KV_QKSTRING(2) KV_QKSTRING(3) KV_QKSTRING(4) KV_QKSTRING(5) KV_QKSTRING(6)
KV_QKSTRING(7) KV_QKSTRING(8) KV_QKSTRING(9) KV_QKSTRING(10) KV_QKSTRING(11) KV_QKSTRING(12)
KV_QKSTRING(14) KV_QKSTRING(15) KV_QKSTRING(19) KV_QKSTRING(20) KV_QKSTRING(23) KV_QKSTRING(24)
KV_QKSTRING(25) KV_QKSTRING(26) KV_QKSTRING(30) KV_QKSTRING(40) KV_QKSTRING(45) KV_QKSTRING(49)
KV_QKSTRING(50) KV_QKSTRING(55) KV_QKSTRING(60) KV_QKSTRING(70) KV_QKSTRING(76) KV_QKSTRING(80)
KV_QKSTRING(99) KV_QKSTRING(100) KV_QKSTRING(120) KV_QKSTRING(150) KV_QKSTRING(199)
KV_QKSTRING(200) KV_QKSTRING(255)
#undef KV_QKSTRING

struct TKeyStr {
    std::int32_t laenge = 0;
    std::uint8_t s[200] = {};

    std::string_view view() const {
        int n = std::clamp<int>(laenge, 0, 200);
        return std::string_view(reinterpret_cast<const char*>(s), static_cast<std::size_t>(n));
    }
    bool operator==(const TKeyStr& o) const { return view() == o.view(); }
};
static_assert(std::is_standard_layout_v<TKeyStr> && std::is_trivially_copyable_v<TKeyStr> && sizeof(TKeyStr) == 204);
