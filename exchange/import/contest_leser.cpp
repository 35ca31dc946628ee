// The contest log reader of the foreign-log import (Cabrillo, STF, EDI): a first pass finds the
// optional exchange parts the file uses, the columns follow from them, and a second pass stores
// one line of ";"-separated values per QSO. The lines are cut into parts by the engine's line
// parsers.
#include "core/facade/program_facade.h"
#include "exchange/import/leser_hilfen.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/zeilen_maske.h"
#include "tables/ref/band_table.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Reads the same text twice through one parser lambda, whose results land in the shared record t
// and the flag qsoda. The first pass only records which optional parts occur and, for EDI, the
// band of the PBAND line; nothing is stored yet. From that the column definition is built and put
// into the project, and only then is the line table opened. The second pass fills one slot per
// column, so the slots must follow the order in which the columns were created. At the end the
// number of stored lines goes into the definition, and the field assignment runs unless an
// existing file is being updated.
struct TSpalte {
    const char* name;
    Byte anz;
};

enum eOptional { oRSTs, oSENTall, oRSTr, oRCVD2, oRCVD3, oRCVD4, oRCVDall, oAnzahl };

// Converts to the 8-bit form the line table takes; a longer value keeps its first 255 bytes.
std::string A(const String& s) {
    std::string a = StringToAnsi(s);
    if (a.size() > 255) a.resize(255);
    return a;
}

// "1205" from "12:05", "20240501" from "2024-05-01": the forms the columns declare.
String OhneZeichen(const String& s, Char c) {
    String r;
    for (Char x : s)
        if (x != c) r += x;
    return r;
}

// The band of an EDI band line: its frequency name, or the frequency it names ("144 MHz",
// "1,3 GHz").
String EdiBand(const String& s) {
    String b = Baender().FreqName2BandName(s);
    if (!b.empty()) return b;
    String t = Strings().AnsiUpperCase(s);
    double faktor = 1;
    // Only a trailing "GHZ" scales the number. "1,3 GHz" gives zahl "1.3" and faktor 1000, so 1300
    // is looked up; "144 MHz" is looked up as 144.
    if (t.size() > 3 && t.substr(t.size() - 3) == u"GHZ") faktor = 1000;
    String zahl;
    for (Char c : t) {
        // Collects the first run of digits only and ends at the next other character. A comma
        // becomes a point, to match the decimal separator set below whatever the system's locale
        // is.
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') zahl += c == u',' ? u'.' : c;
        else if (!zahl.empty()) break;
    }
    TFormatSettings fs = FormatSettings;
    fs.DecimalSeparator = u'.';
    double f = 0;
    if (zahl.empty() || !TryStrToFloat(zahl, f, fs) || f <= 0) return String();
    const Char c = Baender().Freq2Code(f * faktor);
    return c == u' ' || c == 0 ? String() : Baender().Code2BandName(c, true);
}

}  // namespace

bool TLogEinlesenFkt::Einlesen_Zuvuzev_STF(Byte art) {
    if (!itext) return false;
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_STF in");
    TLZuvuzev ll = dbProjectFest->getLL_();
    ll.LBIndexe = 0;
    const Integer step = hintergrund ? 100 : 1000;
    kv::detail::TLeserFortschritt fortschritt(OnFortschritt);
    fortschritt.Start(10 * step, u"Öffne Datei ...");
    Application->ProcessMessages();

    String header;
    TQSOZeilenTeile t;
    bool qsoda = false;
    // t, qsoda and header are captured by reference, so each call replaces what the line before
    // left behind. Any art other than 0 and 1 is read as EDI.
    auto parse = [&](const String& z) {
        switch (art) {
            case 0: return TImportFkt::ImportQSOCabrillo(z, t, qsoda);
            case 1: return TImportFkt::ImportQSOSTF(z, header, t, qsoda);
            default: return TImportFkt::ImportQSOEdi(z, t, qsoda);
        }
    };

    // First pass: which optional parts occur.
    std::array<bool, oAnzahl> da{};
    String ediBand, ediFreq;
    Integer zeilen = 0, qsos = 0;
    itext->reset();
    String z;
    while (!kv::detail::LeseStopp() && !itext->Ende() && itext->GetLn(z, -1, true)) {
        ++zeilen;
        const String gz = Strings().AnsiUpperCase(z);
        parse(gz);
        // The key is matched in the upper-case line, but the value is cut from the original one.
        // The frequency is looked up before the band name is put in upper case. Both values wait
        // for the second pass, which uses them for QSO lines without their own.
        if (art == 2 && gz.rfind(u"PBAND=", 0) == 0) {
            const size_t gl = z.find(u'=');
            ediBand = EdiBand(Strings().trim(z.substr(gl + 1)));
            ediFreq = Baender().BandName2FreqS(ediBand, u"");
            ediBand = Strings().AnsiUpperCase(ediBand);
        }
        if (qsoda && !t.call.empty()) {
            if (!t.rsts1.empty()) da[oRSTs] = true;
            // The combined column needs more than the report: a log that sends nothing but "599"
            // gets RST_SENT and no SENTall.
            if (!t.rsts2.empty() || !t.rsts3.empty() || !t.rsts4.empty()) da[oSENTall] = true;
            if (!t.rstr1.empty()) da[oRSTr] = true;
            if (!t.rstr2.empty()) da[oRCVD2] = true;
            if (!t.rstr3.empty()) da[oRCVD3] = true;
            if (!t.rstr4.empty()) da[oRCVD4] = true;
            if (!t.rstr2.empty() || !t.rstr3.empty() || !t.rstr4.empty()) da[oRCVDall] = true;
            ++qsos;
            // The number of QSOs is not known yet, so the bar runs round in ten steps: with step
            // 1000, the 12000th QSO shows 2000 of 10000.
            if (qsos % step == 0) fortschritt.Schritt((qsos / step) % 10 * step);
        }
    }

    // The columns.
    std::vector<Integer> optional;  // the optional part of each column after the sixth
    Integer c = 0;
    // Returns the column number counted from 1, while c is the index of the next free block. Right
    // after a call, DBBlock[c - 1] is therefore the column just added.
    auto spalte = [&](const char* name, Byte anz) {
        DBFeld& d = ll.DBBlock[c];
        d.s = std::string_view(name);
        d.anz = anz;
        return ++c;
    };
    // These six columns exist in every contest log, and the second pass writes slot[0] to slot[5]
    // in exactly this order.
    ll.RufZNr = spalte("CALL", 20);
    ll.DatumNr = spalte("QSO_DATE", 10);
    ll.DBBlock[c - 1].formattyp = 'D';
    ll.DBBlock[c - 1].Format = std::string_view("yyyymmdd");
    ll.UTCNr = spalte("TIME_ON", 4);
    ll.DBBlock[c - 1].Format = std::string_view("hhmm");
    ll.BandNr = spalte("BAND", 10);
    ll.FreqNr = spalte("FREQ", 10);
    ll.ModeNr = spalte("MODE", 10);
    // Indexed by eOptional, so both lists must keep the same order.
    static const TSpalte kOptional[oAnzahl] = {{"RST_SENT", 3}, {"SENTall", 20}, {"RST_RCVD", 3}, {"RCVD2", 10},
                                               {"RCVD3", 10},   {"RCVD4", 10},   {"RCVDall", 20}};
    for (Integer o = 0; o < oAnzahl; ++o) {
        if (!da[o]) continue;
        // In EDI the fourth received part is stored as a locator: the column is named GRIDSQUARE,
        // is 6 wide and sets LocatorNr.
        const bool gitter = o == oRCVD4 && art == 2;
        const Integer n = spalte(gitter ? "GRIDSQUARE" : kOptional[o].name, gitter ? 6 : kOptional[o].anz);
        optional.push_back(o);
        if (o == oRSTs) ll.RSTsNr = static_cast<Byte>(n);
        if (o == oRSTr) ll.RSTrNr = static_cast<Byte>(n);
        if (gitter) ll.LocatorNr = n;
    }
    // Counts the named columns up to the first gap, which fixes the number of values per line.
    Integer benannt = 0;
    while (benannt < 52 && !ll.DBBlock[benannt].s.empty()) ++benannt;
    ll.Trennz = ';';
    dbProjectFest->setLL(ll);
    if (zeilen > 0) fortschritt.Start(zeilen, u"Einlesen Zuvuzev ...");

    // Second pass.
    Integer gespeichert = 0;
    {
        // The block ends the table's lifetime before the definition is fetched again below.
        kv::detail::TZeilenTabelle tabelle(*dbProjectFest, true);
        if (!tabelle.Offen()) return false;
        // The second pass must start from the same state as the first: text at its beginning, no
        // header left over from the last line.
        itext->reset();
        qsoda = false;
        header.clear();
        Integer nr = 0;
        std::vector<std::string> slot(static_cast<size_t>(benannt));
        std::string zeile;
        while (!kv::detail::LeseStopp() && !itext->Ende() && itext->GetLn(z, -1, true)) {
            ++nr;
            if (!parse(Strings().AnsiUpperCase(z))) continue;
            if (art == 2) {
                if (t.freq.empty()) t.freq = ediFreq;
                if (t.band.empty()) t.band = ediBand;
            }
            // nr counts skipped lines too, so the note names the line's position in the file.
            // Blank lines are passed over without a note.
            if (t.call.empty()) {
                if (!Strings().trim(z).empty()) Vermerke(nr, Uebersetze(u"Contest-Zeile ohne Rufzeichen"));
                continue;
            }
            for (auto& s : slot) s.clear();
            slot[0] = A(t.call);
            slot[1] = A(OhneZeichen(t.datum, u'-'));
            slot[2] = A(OhneZeichen(t.utc, u':'));
            slot[3] = A(t.band);
            slot[4] = A(t.freq);
            slot[5] = A(t.mode);
            // optional holds the parts in column order, so k moves along with the columns from the
            // seventh on.
            size_t k = 6;
            for (Integer o : optional) {
                String w;
                switch (o) {
                    case oRSTs: w = t.rsts1; break;
                    case oSENTall:
                        // Report "599", number "12" and third part "A" give "599 12/A"; empty
                        // parts leave no separator behind.
                        w = t.rsts1;
                        if (!t.rsts2.empty()) w += u" " + t.rsts2;
                        if (!t.rsts3.empty()) w += u"/" + t.rsts3;
                        if (!t.rsts4.empty()) w += u"/" + t.rsts4;
                        break;
                    case oRSTr: w = t.rstr1; break;
                    case oRCVD2: w = t.rstr2; break;
                    case oRCVD3: w = t.rstr3; break;
                    case oRCVD4: w = t.rstr4; break;
                    default:
                        w = t.rstr1;
                        if (!t.rstr2.empty()) w += u" " + t.rstr2;
                        if (!t.rstr3.empty()) w += u"/" + t.rstr3;
                        break;
                }
                if (k < slot.size()) slot[k++] = A(w);
            }
            zeile.clear();
            for (size_t i = 0; i < slot.size(); ++i) {
                if (i > 0) zeile += ';';
                zeile += LBWertMaskieren(slot[i], ';');
            }
            bool ok;
            if (zeile.size() > 8000) {
                // A cut line holds other values than the slots: it is stored as it stands.
                zeile.resize(8000);
                ok = tabelle.Zeile(zeile);
            } else {
                ok = tabelle.ZeileWerte(zeile, slot.data(), slot.size(), ';');
            }
            if (ok) ++gespeichert;
            if (gespeichert % step < 10) fortschritt.Schritt(gespeichert);
        }
        if (!tabelle.Schliesse(String())) return false;
    }
    // Fetched anew instead of reusing the local copy, so that only the count changes in what the
    // project holds now.
    ll = dbProjectFest->getLL_();
    ll.ZuvuzevAnzahl = gespeichert;
    dbProjectFest->setLL(ll);
    if (!updateDatei && !Feldzuordnung()) return false;
    fortschritt.Ende();
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_STF out");
    return true;
}
