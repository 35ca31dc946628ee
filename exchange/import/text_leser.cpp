// The reader of separated and fixed-width text logs of the foreign-log import: every line of the
// file (after the lines to skip, empty lines passed over) becomes one line of the line table. A
// separated line is cleaned first: runs of separators shrink to one when asked, the text
// delimiters go, and a separator between them stays part of its value (stored masked, so the
// row reader gives it back); the widest value of each column is measured on the way. A line is
// stored in the short form, its length in front, and a line longer than 255 characters with the
// mark 255 in front and its length in the record's length. UI thread.
#include "exchange/import/leser_hilfen.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/zeilen_maske.h"

#include <algorithm>
#include <array>
#include <string>

namespace kv::detail {

// The cleaned form of a separated line, with the widths of its values (column 1 to 52).
void BereinigeGetrennteZeile(std::string_view zeile, char trennz, char textz, bool zusammen, std::string& aus,
                             std::array<Integer, 53>& breiten) {
    aus.clear();
    Integer spalte = 1;
    Integer laenge = 0;
    bool drin = false;
    bool nachTrenner = false;
    auto zeichen = [&](char c) {
        if (c == LBMaskeByte) {
            aus += LBMaskeByte;
            aus += '0';
        } else if (c == trennz) {
            aus += LBMaskeByte;
            aus += '1';
        } else {
            aus += c;
        }
        ++laenge;
        nachTrenner = false;
    };
    for (size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (textz != 0 && c == textz) {
            if (drin && i + 1 < zeile.size() && zeile[i + 1] == textz) {
                zeichen(c);
                ++i;
            } else {
                drin = !drin;
            }
            continue;
        }
        if (c == trennz && !drin) {
            if (zusammen && nachTrenner) continue;
            if (spalte <= 52) breiten[static_cast<size_t>(spalte)] = std::max(breiten[static_cast<size_t>(spalte)], laenge);
            ++spalte;
            laenge = 0;
            aus += c;
            nachTrenner = true;
            continue;
        }
        zeichen(c);
    }
    if (spalte <= 52) breiten[static_cast<size_t>(spalte)] = std::max(breiten[static_cast<size_t>(spalte)], laenge);
}

// The stored form of a line of the line table: the short form for up to 255 characters, else the
// mark 255 in front; false when the line had to be cut to the record.
bool ZeileGespeichert(std::string_view zeile, std::string& aus) {
    const size_t platz = static_cast<size_t>(LBGroesse) - 1;
    const size_t n = std::min(zeile.size(), platz);
    aus.assign(1, static_cast<char>(n <= 255 ? n : 255));
    aus.append(zeile.substr(0, n));
    return n == zeile.size();
}

}  // namespace kv::detail

bool TLogEinlesenFkt::Einlesen_Zuvuzev_Text() {
    TLZuvuzev ll = dbProjectFest->getLL_();
    if (!itext) return false;
    const bool getrennt = ll.DateiTyp == 2;
    const char trennz = ll.Trennz;
    const char textz = ll.TextZeichen;
    const bool zusammen = ll.TrennzZusammen != 0;
    const Integer erste = ll.ErsteZeile;  // packed member: copied before use
    std::array<Integer, 53> breiten{};
    Integer gespeichert = 0;
    {
        kv::detail::TZeilenTabelle tabelle(*dbProjectFest, true);
        if (!tabelle.Offen()) return false;
        kv::detail::TLeserFortschritt fortschritt(OnFortschritt);
        fortschritt.Start(1000, u"Einlesen Zuvuzev");
        itext->reset();
        String s;
        for (Integer i = 0; i < erste && !itext->Ende(); ++i)
            if (!itext->GetLn(s, -1, true)) break;
        std::string bytes, sauber, satz;
        Integer zeilenNr = std::max<Integer>(erste, 0);
        while (!itext->Ende() && !kv::detail::LeseStopp()) {
            if (!itext->GetLn(s, -1, true)) break;
            ++zeilenNr;
            if (s.empty()) continue;  // an empty line holds no QSO; the lines after it are read
            bytes = StringToAnsi(s);
            if (getrennt && trennz != 0) {
                kv::detail::BereinigeGetrennteZeile(bytes, trennz, textz, zusammen, sauber, breiten);
                if (!kv::detail::ZeileGespeichert(sauber, satz))
                    Vermerke(zeilenNr, Uebersetze(u"Zeile länger als 8000 Zeichen, gekürzt"));
            } else if (!kv::detail::ZeileGespeichert(bytes, satz)) {
                Vermerke(zeilenNr, Uebersetze(u"Zeile länger als 8000 Zeichen, gekürzt"));
            }
            if (!tabelle.Zeile(satz))
                Vermerke(zeilenNr, Uebersetze(u"Satz beschädigt"));
            else
                ++gespeichert;
            if (gespeichert % 64 == 0) fortschritt.Schritt(gespeichert % 1000);
        }
        if (!tabelle.Schliesse(u"Einlesen_Zuvuzev_Text")) return false;
        fortschritt.Ende();
    }
    ll = dbProjectFest->getLL_();
    ll.ZuvuzevAnzahl = gespeichert;
    if (getrennt && !updateDatei)
        for (Integer i = 1; i <= 52; ++i) {
            const Integer b = std::min<Integer>(breiten[static_cast<size_t>(i)], 255);
            ll.DBBlock[i - 1].anz = static_cast<Byte>(std::max<Integer>(ll.DBBlock[i - 1].anz, b));
        }
    dbProjectFest->setLL(ll);
    return true;
}
