// A value of the automation interfaces of documents and controls: unassigned (the default), null,
// or a text, a number or a switch.
#pragma once

#include "platform/rtl/types.h"

#include <variant>

class Variant {
public:
    Variant() = default;
    Variant(const String& s) : wert_(s) {}
    Variant(const char16_t* s) : wert_(String(s)) {}
    Variant(Int64 n) : wert_(n) {}
    Variant(Integer n) : wert_(Int64(n)) {}
    Variant(bool b) : wert_(b) {}
    static Variant Null() {
        Variant v;
        v.wert_ = TNull{};
        return v;
    }

    bool IstUnassigned() const { return std::holds_alternative<std::monostate>(wert_); }
    bool IstNull() const { return std::holds_alternative<TNull>(wert_); }
    // The text, the number or the switch; anything else answers the type's empty value.
    String AsString() const { return std::holds_alternative<String>(wert_) ? std::get<String>(wert_) : String(); }
    Int64 AsInt64() const { return std::holds_alternative<Int64>(wert_) ? std::get<Int64>(wert_) : 0; }
    bool AsBoolean() const { return std::holds_alternative<bool>(wert_) && std::get<bool>(wert_); }

    bool operator==(const Variant& o) const { return wert_ == o.wert_; }

private:
    struct TNull {
        bool operator==(const TNull&) const { return true; }
    };
    std::variant<std::monostate, TNull, String, Int64, bool> wert_;
};

inline bool VarIsEmpty(const Variant& v) { return v.IstUnassigned(); }
inline bool VarIsNull(const Variant& v) { return v.IstNull(); }
