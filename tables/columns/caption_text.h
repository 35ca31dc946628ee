// Flags of column captions and the capital writing of captions.
#pragma once

#include "platform/rtl/types.h"

// Flags of GlobCNr2Feldname.
inline constexpr Byte kFnUebersetzen = 1;
inline constexpr Byte kFnAustausch = 2;
inline constexpr Byte kFnCNLN = 4;
inline constexpr Byte kFnAuffuellen = 8;
inline constexpr Byte kFnGruppiert = 16;
inline constexpr Byte kFnMitNummer = 32;
inline constexpr Byte kFnMarkiert = 128;

// Capitals: all letters a-z lower case, then the first and every one after " #-._" upper case.
String SpaltenGrossschrift(const String& s);
