// Field descriptors and the byte image of a stored settings record. A record is a packed,
// little-endian byte image; every field is read from and written at its offset, so bytes the
// program does not know stay exactly as stored (read-modify-write).
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

struct FInt { Integer off; static constexpr Integer breite = 4; };
struct FSmallInt { Integer off; static constexpr Integer breite = 2; };
struct FWord { Integer off; static constexpr Integer breite = 2; };
struct FByte { Integer off; static constexpr Integer breite = 1; };
struct FShortInt { Integer off; static constexpr Integer breite = 1; };
struct FBool { Integer off; static constexpr Integer breite = 1; };   // ByteBool
struct FChar { Integer off; static constexpr Integer breite = 1; };   // AnsiChar
struct FDouble { Integer off; static constexpr Integer breite = 8; };
struct FCallSuffix { Integer off; static constexpr Integer breite = 7; };
// ShortString[max]: a length byte, then max bytes of Windows-1252 text.
struct FStr { Integer off; Integer max; };
struct FBlock { Integer off; Integer len; };

// array[1..count] of an element type; stride is the element width in bytes.
template <typename E>
struct FArr {
    Integer off;
    Integer count;
    Integer stride;
    Integer strmax = 0;  // capacity of ShortString elements
    constexpr E operator[](Integer i) const {
        if constexpr (std::is_same_v<E, FStr>) return FStr{off + (i - 1) * stride, strmax};
        else return E{off + (i - 1) * stride};
    }
};

// array[1..rows, 1..cols] of an element type, row after row.
template <typename E>
struct FArr2 {
    Integer off;
    Integer rows;
    Integer cols;
    constexpr FArr<E> operator[](Integer r) const {
        return FArr<E>{off + (r - 1) * cols * E::breite, cols, E::breite};
    }
};

struct TFeldInfo {
    const char* name;
    Integer off;
    Integer breite;
    bool frei;  // spare or reserved: neither loaded nor saved
};

// The stored image of a call-sign suffix entry (the TCallSuffix of the setup records, 7 bytes):
// C ShortString[3], D Byte, two reserved bytes. The prefix object keeps its own TCallSuffix.
struct TCallSuffixRec {
    std::array<Byte, 7> bytes{};
    AnsiString C() const { return AnsiString(reinterpret_cast<const char*>(bytes.data() + 1), bytes[0] > 3 ? 3 : bytes[0]); }
    Byte D() const { return bytes[4]; }
    bool operator==(const TCallSuffixRec&) const = default;
};

template <std::size_t N>
class TSetupBild {
public:
    static constexpr std::size_t Groesse = N;

    TSetupBild() { b_.fill(0); }
    // Takes a stored image; a shorter one is padded with zeros, a longer one cut.
    explicit TSetupBild(std::span<const Byte> bytes) {
        b_.fill(0);
        if (!bytes.empty()) std::memcpy(b_.data(), bytes.data(), bytes.size() < N ? bytes.size() : N);
    }

    std::array<Byte, N>& Bytes() { return b_; }
    const std::array<Byte, N>& Bytes() const { return b_; }
    bool operator==(const TSetupBild&) const = default;

    Integer Lies(FInt f) const { return static_cast<Integer>(roh<std::uint32_t>(f.off)); }
    SmallInt Lies(FSmallInt f) const { return static_cast<SmallInt>(roh<std::uint16_t>(f.off)); }
    Word Lies(FWord f) const { return roh<std::uint16_t>(f.off); }
    Byte Lies(FByte f) const { return b_[pos(f.off, 1)]; }
    ShortInt Lies(FShortInt f) const { return static_cast<ShortInt>(b_[pos(f.off, 1)]); }
    bool Lies(FBool f) const { return b_[pos(f.off, 1)] != 0; }
    Byte LiesRoh(FBool f) const { return b_[pos(f.off, 1)]; }
    Byte Lies(FChar f) const { return b_[pos(f.off, 1)]; }
    double Lies(FDouble f) const {
        std::uint64_t u = roh<std::uint64_t>(f.off);
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    TCallSuffixRec Lies(FCallSuffix f) const {
        TCallSuffixRec s;
        std::memcpy(s.bytes.data(), b_.data() + pos(f.off, 7), 7);
        return s;
    }
    // The text of a ShortString; a length byte above the capacity is taken as the capacity.
    AnsiString Lies(FStr f) const {
        std::size_t p = pos(f.off, f.max + 1);
        std::size_t len = b_[p];
        if (len > static_cast<std::size_t>(f.max)) len = static_cast<std::size_t>(f.max);
        return AnsiString(reinterpret_cast<const char*>(b_.data() + p + 1), len);
    }
    std::span<const Byte> Lies(FBlock f) const { return {b_.data() + pos(f.off, f.len), static_cast<std::size_t>(f.len)}; }

    void Schreibe(FInt f, Integer v) { setzeRoh<std::uint32_t>(f.off, static_cast<std::uint32_t>(v)); }
    void Schreibe(FSmallInt f, Integer v) { setzeRoh<std::uint16_t>(f.off, static_cast<std::uint16_t>(v)); }
    void Schreibe(FWord f, Integer v) { setzeRoh<std::uint16_t>(f.off, static_cast<std::uint16_t>(v)); }
    void Schreibe(FByte f, Integer v) { b_[pos(f.off, 1)] = static_cast<Byte>(v); }
    void Schreibe(FShortInt f, Integer v) { b_[pos(f.off, 1)] = static_cast<Byte>(v); }
    // True is written with all bits set.
    void Schreibe(FBool f, bool v) { b_[pos(f.off, 1)] = v ? 0xFF : 0; }
    void SchreibeRoh(FBool f, Byte v) { b_[pos(f.off, 1)] = v; }
    void Schreibe(FChar f, Byte v) { b_[pos(f.off, 1)] = v; }
    void Schreibe(FDouble f, double d) {
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        setzeRoh<std::uint64_t>(f.off, u);
    }
    void Schreibe(FCallSuffix f, const TCallSuffixRec& s) { std::memcpy(b_.data() + pos(f.off, 7), s.bytes.data(), 7); }
    // Writes the text cut to the capacity; bytes behind the text are zeroed. Answers whether the
    // whole text fitted.
    bool Schreibe(FStr f, const AnsiString& s) {
        std::size_t p = pos(f.off, f.max + 1);
        std::size_t len = s.size() < static_cast<std::size_t>(f.max) ? s.size() : static_cast<std::size_t>(f.max);
        b_[p] = static_cast<Byte>(len);
        std::memcpy(b_.data() + p + 1, s.data(), len);
        std::memset(b_.data() + p + 1 + len, 0, static_cast<std::size_t>(f.max) - len);
        return len == s.size();
    }
    // Copies min(len, size) bytes into the block; the rest of the block keeps its bytes.
    void Schreibe(FBlock f, std::span<const Byte> bytes) {
        std::size_t n = bytes.size() < static_cast<std::size_t>(f.len) ? bytes.size() : static_cast<std::size_t>(f.len);
        std::memcpy(b_.data() + pos(f.off, f.len), bytes.data(), n);
    }

private:
    std::array<Byte, N> b_;

    static std::size_t pos(Integer off, Integer breite) {
        if (off < 0 || breite < 0 || static_cast<std::size_t>(off) + static_cast<std::size_t>(breite) > N)
            throw Exception(u"Feld außerhalb des Datensatzes");
        return static_cast<std::size_t>(off);
    }
    template <typename U>
    U roh(Integer off) const {
        std::size_t p = pos(off, sizeof(U));
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(b_[p + i]) << (8 * i));
        return v;
    }
    template <typename U>
    void setzeRoh(Integer off, U v) {
        std::size_t p = pos(off, sizeof(U));
        for (std::size_t i = 0; i < sizeof(U); ++i) b_[p + i] = static_cast<Byte>(v >> (8 * i));
    }
};

// Record images of the four setup tables.
using TSetupKvBild = TSetupBild<3530>;
using TSetupKvZusBild = TSetupBild<50408>;
using TSetupTsBild = TSetupBild<2296>;
using TSetupObBild = TSetupBild<5265>;

// Header shared by all four records: deletion mark and automatic record number.
inline constexpr FInt SetupFeld_dele{0};
inline constexpr FInt SetupFeld_autore{4};
