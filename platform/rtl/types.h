// Basic types of the program: String is UTF-16 (lengths and 1-based positions as the program counts
// them), AnsiString holds 8-bit texts of stored records in Windows-1252.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using Char = char16_t;
using String = std::u16string;
using StringView = std::u16string_view;
using AnsiChar = char;
using AnsiString = std::string;
using RawByteString = std::string;

using Byte = std::uint8_t;
using ShortInt = std::int8_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using Integer = std::int32_t;
using LongInt = std::int32_t;
using Cardinal = std::uint32_t;
using LongWord = std::uint32_t;
using DWORD = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using NativeInt = std::intptr_t;
using NativeUInt = std::uintptr_t;
using TDateTime = double;

// Wait without a time limit (TEvent::WaitFor and the like).
inline constexpr Cardinal INFINITE = 0xFFFFFFFFu;

// Base of the program's exceptions; Message is the program's text.
class Exception : public std::exception {
public:
    explicit Exception(String msg);
    const String& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    String message_;
    std::string utf8_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EAbort : public Exception {
public:
    EAbort() : Exception(u"Operation aborted") {}
};
