/*
 * Escapes and restores single values of a separated line: the mask byte becomes mask plus '0' and
 * the separator mask plus '1', so both can be told apart on reading.
 */
#include "tables/qso/zeilen_maske.h"

void LBWertMaskierenAn(std::string& r, std::string_view wert, char trennz) {
    if (wert.find(LBMaskeByte) == std::string_view::npos && wert.find(trennz) == std::string_view::npos) {
        r += wert;
        return;
    }
    for (char c : wert) {
        if (c == LBMaskeByte) {
            r += LBMaskeByte;
            r += '0';
        } else if (c == trennz) {
            r += LBMaskeByte;
            r += '1';
        } else {
            r += c;
        }
    }
}

std::string LBWertMaskieren(std::string_view wert, char trennz) {
    std::string r;
    r.reserve(wert.size());
    LBWertMaskierenAn(r, wert, trennz);
    return r;
}

String LBWertDemaskieren(String wert, Char trennz) {
    const Char maske = static_cast<Char>(static_cast<unsigned char>(LBMaskeByte));
    if (wert.find(maske) == String::npos) return wert;
    String r;
    r.reserve(wert.size());
    for (size_t i = 0; i < wert.size(); ++i) {
        // A mask byte at the end or before another character is copied as it is. With separator
        // ';' the sequence a, mask, '1', b gives "a;b".
        if (wert[i] == maske && i + 1 < wert.size() && (wert[i + 1] == u'0' || wert[i + 1] == u'1')) {
            r += wert[i + 1] == u'0' ? maske : trennz;
            ++i;
        } else {
            r += wert[i];
        }
    }
    return r;
}
