// Shared types of the settings areas.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <cassert>
#include <cstddef>

// A colour value of the settings: 0x FF BB GG RR with a flag byte on top (02 nearest palette
// colour, 00 exact colour).
using TColor = Integer;

// Array indexed from 1, as the settings records number their elements.
template <typename T, std::size_t N>
struct Arr1 {
    std::array<T, N> a{};
    T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return a[i - 1];
    }
    const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return a[i - 1];
    }
    static constexpr std::size_t size() { return N; }
    auto begin() { return a.begin(); }
    auto end() { return a.end(); }
    auto begin() const { return a.begin(); }
    auto end() const { return a.end(); }
    bool operator==(const Arr1&) const = default;
};

// A byte flag: any non-zero value is true; true is written as all bits set.
constexpr Byte ByteFlag(bool b) { return b ? Byte(0xFF) : Byte(0); }
