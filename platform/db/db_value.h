// Values that pass between the program and SQLite: NULL, 64-bit integer, double, text (String,
// stored as UTF-8) and BLOB (TBytes, plain bytes).
#pragma once

#include "platform/rtl/types.h"

#include <concepts>
#include <cstddef>
#include <variant>
#include <vector>

// BLOB contents are plain bytes.
using TBytes = std::vector<Byte>;

class TDBValue {
public:
    using Data = std::variant<std::monostate, Int64, double, String, TBytes>;

    TDBValue() = default;
    TDBValue(std::nullptr_t) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char16_t> && !std::same_as<T, char>)
    TDBValue(T v) : d_(static_cast<Int64>(v)) {}
    TDBValue(bool v) : d_(static_cast<Int64>(v ? 1 : 0)) {}
    TDBValue(double v) : d_(v) {}
    TDBValue(String v) : d_(std::move(v)) {}
    TDBValue(const Char* v) {
        if (v) d_ = String(v);
    }
    TDBValue(TBytes v) : d_(std::move(v)) {}

    bool IsNull() const { return d_.index() == 0; }
    bool IsInteger() const { return d_.index() == 1; }
    bool IsFloat() const { return d_.index() == 2; }
    bool IsText() const { return d_.index() == 3; }
    bool IsBlob() const { return d_.index() == 4; }
    const Data& Raw() const { return d_; }
    // Holds the text v; a text held before keeps its buffer (a parameter bound row by row).
    void SetzeText(const String& v) {
        if (String* t = std::get_if<String>(&d_)) t->assign(v);
        else d_ = v;
    }

    // Conversions as the data-access layer does them: NULL gives 0, "" or empty bytes; numbers
    // become text with FloatToStr/IntToStr (process separators); text becomes a number with the
    // process separators or raises EConvertError; BLOBs read as UTF-8 text.
    String AsString() const;
    Int64 AsLargeInt() const;
    Integer AsInteger() const;
    double AsFloat() const;
    // Numbers: not 0. Text: "1", "T", "True", "Y", "Yes" (any case) are true; "", "0", "F", "False",
    // "N", "No" false; anything else raises EConvertError.
    bool AsBoolean() const;
    TBytes AsBytes() const;

    friend bool operator==(const TDBValue&, const TDBValue&) = default;

private:
    Data d_;
};

// Field types derived from a column's declared type, with SQLite's affinity rules.
enum TFieldType { ftUnknown, ftLargeint, ftFloat, ftString, ftBlob };
