/*
 * Converts between key text and key bytes one character to one byte, so length and positions agree
 * in both directions.
 */
#include "storage/key_builder.h"

#include "platform/rtl/textconv.h"

std::string KeyTextZuBytes(const String& s) {
    std::string b;
    b.reserve(s.size());
    for (char16_t c : s) {
        if (c <= 0xFF) {
            b.push_back(static_cast<char>(c));
        } else {
            const std::string a = StringToAnsi(std::u16string_view(&c, 1));
            // An empty conversion still yields a byte, so the following key parts keep their
            // offsets.
            b.push_back(a.empty() ? '?' : a[0]);
        }
    }
    return b;
}

String KeyBytesZuText(const std::string& b) {
    String s;
    s.reserve(b.size());
    // Without the unsigned step, byte 0x80 could become 0xFF80 where char is signed.
    for (char c : b) s.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return s;
}
