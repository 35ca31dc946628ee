// The key builder of the indexed record files, one type for the layouts and the engine:
// (record, key number) -> key bytes. A layout's builder may answer the key as text, one
// character per key byte (link numbers as characters 0x80..0xFF, names as Windows-1252 text);
// it is turned into the key bytes here.
#pragma once

#include "platform/rtl/types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

// Key text -> key bytes: a character up to 0xFF is that byte, any other its Windows-1252 byte.
std::string KeyTextZuBytes(const String& s);
// Key bytes -> key text, one character per byte (the inverse of KeyTextZuBytes on its range).
String KeyBytesZuText(const std::string& b);

class FuncBuildKey {
public:
    using Fn = std::function<std::string(const void* rec, int keyNr)>;

    FuncBuildKey() = default;
    FuncBuildKey(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, FuncBuildKey> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<const std::decay_t<F>&, const void*, int>)
    FuncBuildKey(F f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || requires(const D& d) { d.target_type(); }) {
            if (!f) return;  // an empty function pointer or std::function builds nothing
        }
        using R = std::invoke_result_t<const D&, const void*, int>;
        if constexpr (std::is_convertible_v<R, std::string>)
            fn_ = std::move(f);
        else
            fn_ = [g = std::move(f)](const void* rec, int k) { return KeyTextZuBytes(g(rec, k)); };
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    std::string operator()(const void* rec, int keyNr) const { return fn_(rec, keyNr); }

private:
    Fn fn_;
};
