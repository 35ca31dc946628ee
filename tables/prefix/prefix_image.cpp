/*
 * Turns a prefix row into its fixed-size byte image and back. PrefixSatzLaenge gives the size,
 * PrefixZuImage fills a zeroed buffer of that size slot by slot, and PrefixAusImage checks the
 * size before it reads the same slots. The two directions share nothing but the literal offsets
 * and widths, so a slot moved in one must be moved in the other. The small put and get helpers
 * check no bounds and rely on a buffer of full record length. Bytes 0 to 3 are not written for any
 * kind and stay 0.
 */
#include "tables/prefix/prefix_image.h"

#include "foundation/dates.h"
#include "platform/rtl/textconv.h"

#include <cstring>

namespace {

using Bild = std::vector<std::uint8_t>;

// A text slot takes n + 1 bytes: the length at ofs, the characters from ofs + 1. With ofs 4 and n
// 6 it covers bytes 4 to 10, so the next slot can start at 11. Longer text is cut to n bytes after
// conversion; shorter text leaves the rest of the slot at the buffer's zeros. Since the length is
// one byte, n must not exceed 255.
void PutText(Bild& b, size_t ofs, size_t n, const String& s) {
    AnsiString a = StringToAnsi(s);
    if (a.size() > n) a.resize(n);
    b[ofs] = static_cast<std::uint8_t>(a.size());
    std::memcpy(b.data() + ofs + 1, a.data(), a.size());
}

String GetText(const Bild& b, size_t ofs, size_t n) {
    // The stored length is capped at the slot width, so a length byte of 200 in a slot of 6 still
    // reads only 6 bytes.
    const size_t l = std::min<size_t>(b[ofs], n);
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(b.data() + ofs + 1), l));
}

// Callers name T explicitly because it fixes how many bytes are written, whatever the type of the
// field. memcpy is needed as slots may sit at odd offsets, such as the float at 103.
template <typename T>
void Put(Bild& b, size_t ofs, T v) {
    std::memcpy(b.data() + ofs, &v, sizeof v);  // the build targets are little-endian
}

template <typename T>
T Get(const Bild& b, size_t ofs) {
    T v{};
    std::memcpy(&v, b.data() + ofs, sizeof v);
    return v;
}

// A zero character is stored as byte 0, which GetChar reads back as "no character". Only the first
// converted byte is kept.
void PutChar(Bild& b, size_t ofs, Char c) {
    const AnsiString a = c ? StringToAnsi(String(1, c)) : AnsiString();
    b[ofs] = a.empty() ? 0 : static_cast<std::uint8_t>(a[0]);
}

Char GetChar(const Bild& b, size_t ofs) {
    if (!b[ofs]) return 0;
    const String s = AnsiToString(std::string_view(reinterpret_cast<const char*>(b.data() + ofs), 1));
    return s.empty() ? Char(0) : s[0];
}

String DatumText(Integer d) { return d > 0 ? Dates().DateToDateString(d, u"yyyy-mm-dd") : String(); }

// Blank, dash-only and zero dates as well as unparsable ones become 0, the same value DatumText
// writes as an empty text, so an unset date survives a round trip.
Integer DatumAusText(const String& s) {
    if (s.empty() || s == u"    -  -  " || s == u"0000-00-00" || s.find_first_not_of(u' ') == String::npos) return 0;
    const Integer d = Dates().DateStringToDate(s, u"yyyy-mm-dd");
    return d > 0 ? d : 0;
}

}  // namespace

// The size can exceed the last slot in use: the colour record fills bytes 4 to 8 of its 509, and
// the position record ends its last slot well before 59. The remainder stays zero but must be
// present, because PrefixAusImage rejects shorter images.
Integer PrefixSatzLaenge(int typ) {
    switch (typ) {
        case ePrefix:
        case ePrefixAll:
        case ePrefixEig:
        case ePrefixSpecial: return 181;
        case ePrefixCty: return 142;
        case ePrefixPos: return 59;
        case ePrefixADIFFarbe: return 509;
        default: return 0;
    }
}

String PrefixUSpalte(Char sel) {
    // The star must be tested first: its code is below that of "J", so the next test would give
    // "0" for it.
    if (sel == u'*') return u"2";
    if (sel < u'J') return u"0";
    return u"1";
}

std::vector<std::uint8_t> PrefixZuImage(const TPrefix& r, enumPrefix typ) {
    // For an unlisted kind the length is 0, no case below writes anything, and the empty buffer is
    // returned.
    Bild b(static_cast<size_t>(PrefixSatzLaenge(typ)), 0);
    switch (typ) {
        case ePrefix:
        case ePrefixAll:
        case ePrefixEig:
        case ePrefixSpecial: {
            // In these two kinds the slot at 62 carries characters 7 to 14 of the prefix instead
            // of the QSL bureau. A prefix "ABCDEFGH" is stored as "ABCDEF" at 4 and "GH" at 62.
            // The other two kinds keep only the first six characters.
            const bool eig = typ == ePrefixEig || typ == ePrefixSpecial;
            PutText(b, 4, 6, r.Prefix.substr(0, 6));
            PutText(b, 11, 6, r.DXCC);
            PutText(b, 18, 3, r.Menue);
            PutText(b, 22, 2, r.WAZ);
            PutText(b, 25, 2, r.ITU);
            PutText(b, 28, 2, r.Continent);
            PutText(b, 31, 30, r.Country.substr(0, 30));
            PutText(b, 62, 8, eig ? (r.Prefix.size() > 6 ? r.Prefix.substr(6, 8) : String()) : r.QSLBureau);
            PutText(b, 71, 6, r.LOC);
            b[78] = r.globusx;
            b[79] = r.globusy;
            Put<Integer>(b, 80, r.seit);
            Put<Integer>(b, 84, r.bis);
            Put<Integer>(b, 88, r.DXCC2bis);
            Put<float>(b, 92, r.gLaenge);
            PutText(b, 96, 6, r.DXCC2);
            Put<float>(b, 103, r.Breite);
            PutChar(b, 107, r.VonChar);
            Put<SmallInt>(b, 108, r.ADIFNr);
            PutText(b, 110, 6, r.wiePref);
            b[117] = r.inoff ? 255 : 0;
            Put<SmallInt>(b, 118, r.ZeitZ);
            PutText(b, 120, 24, r.Bemerk);
            // Second part of a country name over 30 characters; together with the slot at 31 up to
            // 41 characters are kept.
            PutText(b, 145, 11, r.Country.size() > 30 ? r.Country.substr(30, 11) : String());
            Put<Integer>(b, 157, r.autore);
            Put<Integer>(b, 161, r.DXCC3bis);
            PutText(b, 165, 6, r.DXCC3);
            PutText(b, 172, 6, r.WAE);
            PutChar(b, 179, r.sel);
            PutChar(b, 180, r.istPref);
            break;
        }
        case ePrefixCty:
            Put<Integer>(b, 4, r.autore);
            PutText(b, 8, 14, r.Prefix);
            PutText(b, 23, 6, r.DXCC);
            PutText(b, 30, 2, r.WAZ);
            PutText(b, 33, 2, r.ITU);
            PutText(b, 36, 2, r.Continent);
            PutText(b, 39, 20, r.Country);
            PutText(b, 60, 6, r.LOC);
            // This kind stores its dates as ten-character texts, whereas the 181-byte records hold
            // them as integers.
            PutText(b, 67, 10, DatumText(r.seit));
            PutText(b, 78, 10, DatumText(r.bis));
            Put<SmallInt>(b, 89, r.ADIFNr);
            PutChar(b, 91, r.istPref);
            break;
        case ePrefixPos:
            Put<Integer>(b, 4, r.autore);
            PutText(b, 8, 6, r.Prefix);
            Put<Integer>(b, 19, r.PosOffsetX);
            Put<Integer>(b, 23, r.PosOffsetY);
            Put<Integer>(b, 27, r.Groesse);
            Put<float>(b, 31, static_cast<float>(r.Long));
            Put<float>(b, 35, static_cast<float>(r.Lat));
            PutText(b, 39, 6, r.DXCC);
            PutText(b, 46, 3, r.Menue);
            // The ADIF number takes a full Integer here and in the colour record but a SmallInt
            // elsewhere; the reader has to use the same width.
            Put<Integer>(b, 50, r.ADIFNr);
            break;
        case ePrefixADIFFarbe:
            Put<Integer>(b, 4, r.ADIFNr);
            b[8] = r.Farbe;
            break;
    }
    return b;
}

bool PrefixAusImage(const std::vector<std::uint8_t>& b, enumPrefix typ, TPrefix& r) {
    const Integer n = PrefixSatzLaenge(typ);
    // The check comes before the reset of r, so a rejected image leaves the caller's row
    // untouched. Longer images are accepted and their excess is ignored.
    if (n == 0 || b.size() < static_cast<size_t>(n)) return false;
    // Fields that the kind does not store end up with the defaults of TPrefix, not with values
    // from an earlier row.
    r = TPrefix{};
    switch (typ) {
        case ePrefix:
        case ePrefixAll:
        case ePrefixEig:
        case ePrefixSpecial: {
            const bool eig = typ == ePrefixEig || typ == ePrefixSpecial;
            r.Prefix = GetText(b, 4, 6);
            if (eig) r.Prefix += GetText(b, 62, 8);
            else r.QSLBureau = GetText(b, 62, 8);
            r.DXCC = GetText(b, 11, 6);
            r.Menue = GetText(b, 18, 3);
            r.WAZ = GetText(b, 22, 2);
            r.ITU = GetText(b, 25, 2);
            r.Continent = GetText(b, 28, 2);
            r.Country = GetText(b, 31, 30) + GetText(b, 145, 11);
            r.LOC = GetText(b, 71, 6);
            r.globusx = b[78];
            r.globusy = b[79];
            r.seit = Get<Integer>(b, 80);
            r.bis = Get<Integer>(b, 84);
            r.DXCC2bis = Get<Integer>(b, 88);
            r.gLaenge = Get<float>(b, 92);
            r.DXCC2 = GetText(b, 96, 6);
            r.Breite = Get<float>(b, 103);
            r.VonChar = GetChar(b, 107);
            r.ADIFNr = Get<SmallInt>(b, 108);
            r.wiePref = GetText(b, 110, 6);
            r.inoff = b[117] != 0;
            r.ZeitZ = Get<SmallInt>(b, 118);
            r.Bemerk = GetText(b, 120, 24);
            r.autore = Get<Integer>(b, 157);
            r.DXCC3bis = Get<Integer>(b, 161);
            r.DXCC3 = GetText(b, 165, 6);
            r.WAE = GetText(b, 172, 6);
            r.sel = GetChar(b, 179);
            r.istPref = GetChar(b, 180);
            break;
        }
        case ePrefixCty:
            r.autore = Get<Integer>(b, 4);
            r.Prefix = GetText(b, 8, 14);
            r.DXCC = GetText(b, 23, 6);
            r.WAZ = GetText(b, 30, 2);
            r.ITU = GetText(b, 33, 2);
            r.Continent = GetText(b, 36, 2);
            r.Country = GetText(b, 39, 20);
            r.LOC = GetText(b, 60, 6);
            r.seit = DatumAusText(GetText(b, 67, 10));
            r.bis = DatumAusText(GetText(b, 78, 10));
            r.ADIFNr = Get<SmallInt>(b, 89);
            r.istPref = GetChar(b, 91);
            break;
        case ePrefixPos:
            r.autore = Get<Integer>(b, 4);
            r.Prefix = GetText(b, 8, 6);
            r.PosOffsetX = Get<Integer>(b, 19);
            r.PosOffsetY = Get<Integer>(b, 23);
            r.Groesse = Get<Integer>(b, 27);
            r.Long = Get<float>(b, 31);
            r.Lat = Get<float>(b, 35);
            r.DXCC = GetText(b, 39, 6);
            r.Menue = GetText(b, 46, 3);
            r.ADIFNr = static_cast<SmallInt>(Get<Integer>(b, 50));
            break;
        case ePrefixADIFFarbe:
            r.ADIFNr = static_cast<SmallInt>(Get<Integer>(b, 4));
            r.Farbe = b[8];
            break;
    }
    return true;
}
