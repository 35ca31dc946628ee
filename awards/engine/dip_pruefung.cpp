/*
 * Decides whether a QSO counts for an award, and puts filter and rule conditions into SQL text.
 * The check runs in a fixed order: award lists, date, time, station validity with its exceptions,
 * then the rule tree; the first failed stage gives verdict 0. TDipPruefung is the state the steps
 * share: tables, filter, rule counters in memory, value lines, the value file read last and the
 * report. Check and SQL both take a condition's value from Bedingungswert, so a change to the
 * conditions has to keep the two in step. Walks move the cursors of the tables handed in.
 */
#include "awards/engine/dip_pruefung.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/richedit.h"
#include "storage/record_text.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/mode_table.h"

#include <set>

using kv::detail::Txt;

namespace {

const String kZehn = u"          ";

// Handed to Matchliste2GlobCNr with the field number, so the column a condition reads can depend
// on which list the QSO comes from.
bool Egb(const TdbQSO& q) {
    const enumLbWas w = q.getLbWas();
    return w == eLbFiEingereicht || w == eLbFiBestaetigt || w == eLbFiGesperrt;
}

String Gross(const String& s) { return Strings().AnsiUpperCase(s); }

// A line of the report in the given colour and style; answers its index (-1 without report).
Integer Schreibe(TRichEdit* b, const String& text, TColor farbe, TFontStyles stil = 0) {
    if (!b) return -1;
    b->DefAttributes().SetColor(farbe);
    b->DefAttributes().SetStyle(stil);
    b->DefAttributes().SetName(u"Courier New");
    b->DefAttributes().SetSize(11);
    b->Lines().Add(text);
    return b->Lines().Count() - 1;
}

// A message line: ten blanks and the dictionary text; `immer` also when quiet (red findings).
void Meldung(TDipPruefung& p, const String& text, TColor farbe = clBlack, bool immer = false) {
    if (!p.bericht || (p.leise && !immer)) return;
    Schreibe(p.bericht, kZehn + text, farbe);
}

// Operator numbers count from 1, so 12 is eMatchInDatei and 15 eMatchNichtInDatei; 0 and numbers
// above 15 give eMatchUndef, which the check and the SQL side treat differently.
enumMatchOperator Operator(Byte opNr) {
    static constexpr enumMatchOperator tabelle[15] = {
        eMatchGleich,    eMatchUngleich,  eMatchKleinerAls,    eMatchGroesserAls,    eMatchLeer,
        eMatchNichtLeer, eMatchEnthaelt,  eMatchEnthaeltNicht, eMatchBeginntMit,     eMatchEndetMit,
        eMatchAehnlich,  eMatchInDatei,   eMatchBeginntNichtMit, eMatchEndetNichtMit, eMatchNichtInDatei};
    return opNr >= 1 && opNr <= 15 ? tabelle[opNr - 1] : eMatchUndef;
}

// Only a plain file name is read from the award folder; any other text is a value.
bool EinfacherDateiname(const String& s) {
    if (s.empty() || s == u"." || s == u"..") return false;
    if (s.find_first_of(u"/\\:") != String::npos) return false;
    return s.find(u"..") == String::npos;
}

// Reads the value file the condition names into the working state when it is another file than
// the one read last, and joins its lines.
void LeseWertdatei(TDipPruefung& p, const String& name) {
    // The name is stored before reading, so a file that yields no lines is not tried again for the
    // next QSO either; only another name triggers a new read.
    if (name == p.wertdateiName) return;
    p.wertdateiName = name;
    p.wertdatei.Clear();
    p.wertdateiText.clear();
    if (EinfacherDateiname(name)) LeseWertZeilen(p.diplomordner + name, p.wertdatei);
    for (Integer i = 0; i < p.wertdatei.Count(); ++i) {
        const String z = p.wertdatei[i];
        p.wertdateiText += z;
        // A line that has a comma is taken as it stands: the lines `A` and `B,` join to `A,B,`,
        // and the last comma is dropped below, leaving `A,B`.
        if (z.find(u',') == String::npos) p.wertdateiText += u',';
    }
    if (!p.wertdateiText.empty() && p.wertdateiText.back() == u',') p.wertdateiText.pop_back();
}

// The value of condition `pos` (1 to 10): the value file's joined text, `bedingung`, the filter's
// value line of its key (the last one wins).
String Bedingungswert(TDipPruefung& p, const PHListESatz& b, Byte kennz, Integer pos, Integer regelNr) {
    const String bed = Txt(b.bedingung);
    if (b.opNr == 12 || b.opNr == 15) {
        LeseWertdatei(p, bed);
        // A missing or empty file, or a text that is no plain file name, falls through, and the
        // condition's own text is then the value.
        if (!p.wertdateiText.empty()) return p.wertdateiText;
    }
    if (!bed.empty()) return bed;
    // Rule number, list number and position are set in widths 8, 3 and 2. The filter's exception
    // lists pass rule number 0, so the value lines must use the same layout.
    const String key = Strings().Str(regelNr, 8) + Strings().Str(Integer(kennz), 3) + Strings().Str(pos, 2);
    String wert;
    for (Integer i = 0; i < p.wertzeilen.Count(); ++i) {
        const String z = p.wertzeilen[i];
        if (z.size() >= key.size() && z.compare(0, key.size(), key) == 0) wert = z.substr(key.size());
    }
    return wert;
}

// Columns 57 and 58 are left out here because they are read from the `callnotiz` record.
bool IstCallbuchFeld(Integer c) { return (c >= 23 && c <= 27) || (c >= 51 && c <= 56) || (c >= 79 && c <= 82); }

// Puts a call record on the station once per flag. The flag is set even when the call is not
// found, so whoever moves on to another QSO has to reset it, or the conditions would read the
// previous station's data.
void PositioniereCall(TdbCall* rec, bool& positioniert, const String& call) {
    if (positioniert || !rec) {
        if (rec) positioniert = true;
        return;
    }
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
    // A record already on the right call saves the lookup. After a failed one Clear removes the
    // fields of the station read before, which would otherwise be compared.
    if (rec->Call() != basis && !rec->FindeCall(basis, false)) rec->Clear();
    positioniert = true;
}

// Three cases are settled before any comparison: an unknown operator counts as met, a field
// without a column fails, and columns 12 and 13 count as met while `qslIgnorieren` is set. Only
// then is the value fetched.
bool PruefeBedingung(TDipPruefung& p, TdbQSO& qso, const recPHListE& liste, Integer pos, Integer regelNr) {
    const PHListESatz& b = liste.arr[pos - 1];
    const enumMatchOperator op = Operator(b.opNr);
    if (op == eMatchUndef) return true;
    const Integer spalte = p.projekt->Matchliste2GlobCNr(b.FeldNr, Egb(qso), false);
    if (spalte <= 0) return false;
    if (p.qslIgnorieren && (spalte == 12 || spalte == 13)) return true;
    // Fields outside the call data also get the `callbuch` record here; LbGet is called without a
    // record only when the chosen one is null.
    TdbCall* rec = spalte == 57 || spalte == 58 ? p.callnotiz : p.callbuch;
    const String wert = Gross(Strings().trim(rec ? qso.LbGet(spalte, rec) : qso.LbGet(spalte)));
    const String bed = Bedingungswert(p, b, liste.Kennz, pos, regelNr);
    return ToMatchQSO().ExecuteVergleich(wert, bed, spalte, op, &p.projekt->QSOSicht());
}

// An empty side vanishes together with the connecting word, so a condition without SQL text leaves
// no dangling AND or OR.
String UndVerbunden(const String& a, const String& b, const char16_t* wort) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + u" " + wort + u" " + b;
}

// Counts commas plus one: `A,B,C` gives 3, but an empty text gives 1, so emptiness has to be
// tested by the caller.
Integer WerteAnzahl(const String& s) {
    Integer n = 1;
    for (char16_t c : s)
        if (c == u',') ++n;
    return n;
}

}  // namespace

Integer DipSpalte(TdbProject& projekt, Integer feldNr, bool egb) { return projekt.Matchliste2GlobCNr(feldNr, egb, false); }

void LeseRegeln(TdbDipRegel& tabelle, Integer refOrig, std::vector<TDipRegelStand>& regeln) {
    regeln.clear();
    // The rows of one filter are expected to follow each other; the first row with another
    // RefFilter ends the reading.
    for (bool ok = tabelle.SearchFilter(refOrig, eDBLimitAll, eDBSearchCheckedGleich); ok && tabelle.RefFilter() == refOrig;
         ok = tabelle.Naechste(false, true))
        regeln.push_back({tabelle.getRec(), false});
}

// The conditions are joined by AND, and the first that fails ends the test. A list whose first
// FeldNr is 0 has no conditions and therefore holds.
bool PruefeBedingungsliste(TDipPruefung& p, TdbQSO& qso, const recPHListE& liste, Integer regelNr) {
    if ((p.callbuch && !p.callbuchPositioniert) || (p.callnotiz && !p.callnotizPositioniert)) {
        const String call = Trim(qso.LbGet(2));
        PositioniereCall(p.callbuch, p.callbuchPositioniert, call);
        PositioniereCall(p.callnotiz, p.callnotizPositioniert, call);
    }
    for (Integer i = 1; i <= 10; ++i) {
        // FeldNr 0 ends the list, so conditions stored behind a gap are not looked at.
        if (liste.arr[i - 1].FeldNr == 0) break;
        if (!PruefeBedingung(p, qso, liste, i, regelNr)) return false;
    }
    return true;
}

// Builds the AND of the conditions that SQL can express. One that is left out only widens the
// result, and `sqlOk` false then says that the rows found still need PruefeBedingungsliste. The
// flag is only ever lowered here, so the caller has to start it at true.
String BedingungslisteAlsSQL(TDipPruefung& p, const recPHListE& liste, Integer regelNr, bool& sqlOk) {
    String text;
    for (Integer i = 1; i <= 10; ++i) {
        const PHListESatz& b = liste.arr[i - 1];
        if (b.FeldNr == 0) break;
        const enumMatchOperator op = Operator(b.opNr);
        if (op == eMatchUndef) {
            sqlOk = false;
            continue;
        }
        String bed = Bedingungswert(p, b, liste.Kennz, i, regelNr);
        // Bedingungswert has just loaded this condition's file, so the joined text belongs to it.
        // A list of 900 values still goes into the SQL, one of 901 is left to the check row by
        // row.
        if ((b.opNr == 12 || b.opNr == 15) && !p.wertdateiText.empty() && WerteAnzahl(p.wertdateiText) > 900) {
            sqlOk = false;
            continue;
        }
        const Integer spalte = p.projekt->Matchliste2GlobCNr(b.FeldNr, true, false);
        // Column 17 is accepted even when IstSQLFeld denies it; the next test limits it to equal
        // and unequal.
        if (spalte <= 0 || (!p.projekt->IstSQLFeld(spalte) && spalte != 17)) {
            sqlOk = false;
            continue;
        }
        if ((spalte == 15 || spalte == 17 || spalte == 40) && b.opNr != 1 && b.opNr != 2) {
            sqlOk = false;
            continue;
        }
        // Skipped without lowering `sqlOk`, because PruefeBedingung counts these columns as met
        // too and the SQL text loses nothing.
        if (p.qslIgnorieren && (spalte == 12 || spalte == 13)) continue;
        text = UndVerbunden(text, ToMatchQSO().ErstelleSQL(spalte, op, bed, &p.projekt->QSOSicht(), true, eStrNoTest), u"AND");
    }
    return text.empty() ? text : u"(" + text + u")";
}

// Looks only at the field numbers and reads no QSO. Both answers stay false when the project has
// no getLLP record or its DateiTyp is not 9.
void BedingungslisteBrauchtCallDaten(TdbProject& projekt, const recPHListE& liste, bool& callbuch, bool& callnotiz) {
    callbuch = callnotiz = false;
    const TLZuvuzev* llp = projekt.getLLP();
    if (!llp || llp->DateiTyp != 9) return;
    for (const PHListESatz& b : liste.arr) {
        if (b.FeldNr == 0) break;
        const Integer c = projekt.Matchliste2GlobCNr(b.FeldNr, false, false);
        if (IstCallbuchFeld(c)) callbuch = true;
        if (c == 57 || c == 58) callnotiz = true;
    }
}

// True means the QSO is already in a list, and PruefeQSODiplomRegeln then stops with verdict 0.
// The lists are asked in index order and the first hit ends the search.
bool PruefeListenStatus(TDipPruefung& p, TdbQSO& qso) {
    static const char16_t* const texte[eDipListenAnz] = {u"bereits in Vorauswahl", u"bereits in Auswahl", u"bereits eingereicht",
                                                        u"bereits bestätigt", u"gesperrt"};
    const String key = qso.getHauptKeyStr();
    for (int i = 0; i < eDipListenAnz; ++i) {
        bool drin = false;
        Integer idx = 0;
        // A key set, where there is one, answers instead of the table, whose cursor then stays
        // where it is. A list with neither is skipped and cannot reject the QSO.
        if (p.schluessel[i])
            drin = p.schluessel[i]->Find(key, idx);
        else if (p.listen[i])
            drin = p.listen[i]->FindWithHauptKeyStr(key);
        else
            continue;
        if (drin) {
            if (p.bericht && !p.leise)
                Schreibe(p.bericht, (i == eDipBestaetigt ? String(9, u' ') : kZehn) + Uebersetze(texte[i]), clGreen);
            return true;
        }
    }
    return false;
}

bool PruefeDatum(TDipPruefung& p, TdbQSO& qso) {
    const TdbDipFilterBase& f = *p.filter;
    const Integer d = Dates().DateStringToDate(Trim(qso.LbGet(1)), u"yyyy-mm-dd");
    // Tested before the index, so a QSO without a readable date fails even when the filter sets no
    // date window.
    if (d <= 0) {
        Meldung(p, Uebersetze(u"kein Datum im QSO"));
        return false;
    }
    const Byte idx = f.DatumIndex();
    if (idx == 0) return true;
    // A bound of 0 is open. Index 5 uses both dates, 3 makes the window a single day, 4 moves that
    // day into the current year, and other values above 0 have only a lower bound.
    Integer von = f.DatumVon(), bis = idx == 5 ? f.DatumBis() : 0;
    if (idx == 3 && von > 0) bis = von;
    if (idx == 4 && von > 0) {
        Integer t = 0, m = 0, j = 0, tj = 0, mj = 0, jj = 0;
        Dates().DateToDMY(von, t, m, j);
        Dates().DateToDMY(Dates().Today(), tj, mj, jj);
        // Day and month come from the filter, the year from today: a stored 24 December of an
        // earlier year admits only QSOs of 24 December this year.
        von = bis = Dates().DMYtoDate(t, m, jj);
    }
    if (von > 0 && d < von) {
        Meldung(p, Uebersetze(u"QSO-Datum zu klein"));
        return false;
    }
    if (bis > 0 && d > bis) {
        Meldung(p, Uebersetze(u"QSO-Datum zu gross"));
        return false;
    }
    return true;
}

bool PruefeZeit(TDipPruefung& p, TdbQSO& qso) {
    const TdbDipFilterBase& f = *p.filter;
    const String s = Trim(qso.LbGet(28));
    // An empty time becomes -1 and not 0, because 0 passes as a time.
    const Integer t = s.empty() ? -1 : Dates().TimeStringToTime(s, u"hh:mm");
    if (t < 0) {
        Meldung(p, Uebersetze(u"keine Zeit im QSO"));
        return false;
    }
    // As with the date, the QSO must have a time even when no window is set; bounds of 0 are open
    // on their side.
    if (f.ZeitIndex() == 0) return true;
    if (f.ZeitVon() > 0 && t < f.ZeitVon()) {
        Meldung(p, Uebersetze(u"QSO-Zeit zu klein"));
        return false;
    }
    if (f.ZeitBis() > 0 && t > f.ZeitBis()) {
        Meldung(p, Uebersetze(u"QSO-Zeit zu gross"));
        return false;
    }
    return true;
}

namespace {
// Gives the window as SQL text: both bounds in brackets, one bound alone, or an empty text when
// neither is above 0. Dates are written year first, so comparing them as text follows the
// calendar.
String FensterAlsSQL(Integer spalte, Integer von, Integer bis, bool datum, TdbProject& projekt) {
    auto text = [&](Integer v) {
        return datum ? String(Dates().DateToDateString(v, u"yyyy-mm-dd")) : String(Dates().TimeToTimeString(v, u"hh:mm"));
    };
    String unten, oben;
    if (von > 0) unten = ToMatchQSO().ErstelleSQL(spalte, eMatchGroesserGleich, text(von), &projekt.QSOSicht(), true, eStrNoTest);
    if (bis > 0) oben = ToMatchQSO().ErstelleSQL(spalte, eMatchKleinerGleich, text(bis), &projekt.QSOSicht(), true, eStrNoTest);
    if (!unten.empty() && !oben.empty()) return u"(" + unten + u" AND " + oben + u")";
    return unten.empty() ? oben : unten;
}
}  // namespace

// Works out the same window as PruefeDatum, and the two must change together. With index 0 the
// text is empty, so rows without a date are not screened out here although PruefeDatum rejects
// them.
String DatumAlsSQL(const TdbDipFilterBase& f, TdbProject& projekt) {
    const Byte idx = f.DatumIndex();
    if (idx == 0) return {};
    Integer von = f.DatumVon(), bis = idx == 5 ? f.DatumBis() : 0;
    if (idx == 3 && von > 0) bis = von;
    if (idx == 4 && von > 0) {
        Integer t = 0, m = 0, j = 0, tj = 0, mj = 0, jj = 0;
        Dates().DateToDMY(von, t, m, j);
        Dates().DateToDMY(Dates().Today(), tj, mj, jj);
        von = bis = Dates().DMYtoDate(t, m, jj);
    }
    return FensterAlsSQL(1, von, bis, true, projekt);
}

String ZeitAlsSQL(const TdbDipFilterBase& f, TdbProject& projekt) {
    if (f.ZeitIndex() == 0) return {};
    return FensterAlsSQL(28, f.ZeitVon(), f.ZeitBis(), false, projekt);
}

// =============================================================================================
// Station validity

String CallOhneSuffix(const String& call) {
    String s = call;
    for (const char16_t* suf : {u"/P", u"/M", u"/A", u"/AM", u"/MM"}) {
        const String x(suf);
        // The suffix counts only when its first occurrence ends the call. In `CALL/AM` the test
        // for `/A` finds a match that is not at the end, and `/AM` is removed in a later round.
        // Each suffix is tried once, on what the earlier rounds left, and expects capitals.
        const std::size_t pos = s.find(x);
        if (pos != String::npos && pos + x.size() == s.size()) s.erase(pos);
    }
    return s;
}

namespace {

// eGStation and eGWerte look in the award lists and reject once the count is reached; eGMindest
// and eGMindestWerte look in the log and reject while the count is not reached. eGKeine lets the
// QSO pass.
enum enumGArt { eGStation, eGMindest, eGWerte, eGMindestWerte, eGKeine };

struct TGArt {
    enumGArt art;
    Integer feld;
    bool mitBand;
    bool modegruppe;
    const char16_t* caption;
};

// The value a validity kind compares: the field in capitals, the mode group for "per mode group".
String GWert(TdbQSO& q, Integer feld, bool modegruppe) {
    if (modegruppe) {
        const String mc = Trim(q.LbGet(14));
        // The group is looked up by the first character of column 14. Without the mode table the
        // mode itself is compared, and the test for an empty text protects the access to that
        // character.
        return oModi && !mc.empty() ? IntToStr(Integer(Modi().GetModeGruppe(mc[0]))) : Gross(mc);
    }
    return Gross(Trim(q.LbGet(feld)));
}

// Used for messages only. The band is shown from column 17 while the comparisons use column 15, so
// this text must not serve as a comparison value.
String GezeigterWert(TdbQSO& q, Integer feld, bool mitBand) {
    String s = feld == 2 ? Trim(q.LbGet(2)) : (feld == 14 || feld == 16) ? Trim(q.LbGet(16)) : Trim(q.LbGet(17));
    if (mitBand) s += u"/" + Trim(q.LbGet(17));
    return s;
}

// The QSOs of the station in a list table: walks from SearchCall_ while the call, reduced as
// `ohneSuffix` says, stays the station.
template <class F>
bool WalkStation(TdbQSO& liste, const String& station, bool ohneSuffix, F&& f) {
    // The answer is false only when `f` ended the walk. `station` must arrive in capitals and,
    // with `ohneSuffix`, already reduced, or the first row would end the loop.
    for (bool ok = SearchCall_(liste, station, eDBLimitAll, eDBSearchCheckedGleich, String()); ok; ok = liste.Naechste(false, true)) {
        String c = Gross(Trim(liste.LbGet(2)));
        if (ohneSuffix) c = CallOhneSuffix(c);
        if (c != station) break;
        if (!f(liste)) return false;
    }
    return true;
}

// The list eDipGesperrt is not among the four, so blocked QSOs do not count towards validity.
// Entries may be null and the callers skip them.
TdbQSO* const* ZaehlListen(TDipPruefung& p, TdbQSO* (&r)[4]) {
    r[0] = p.listen[eDipBestaetigt];
    r[1] = p.listen[eDipEingereicht];
    r[2] = p.listen[eDipAuswahl];
    r[3] = p.listen[eDipVorauswahl];
    return r;
}

void GMeldung(TDipPruefung& p, const String& text) {
    if (p.bericht && !p.leise) Schreibe(p.bericht, kZehn + text, clGreen);
}

// Counts hits over all four lists together: with n = 2, one hit among the confirmed and one in the
// selection are enough to reject the QSO.
bool GueltigkeitStation(TDipPruefung& p, TdbQSO& qso, const TGArt& a, Integer n) {
    const String station = CallOhneSuffix(Gross(Trim(qso.LbGet(2))));
    const String wert = GWert(qso, a.feld, a.modegruppe);
    const String band = Gross(Trim(qso.LbGet(15)));
    const String gezeigt = GezeigterWert(qso, a.feld, a.mitBand);
    Integer c = 0;
    TdbQSO* l[4];
    ZaehlListen(p, l);
    for (TdbQSO* liste : l) {
        if (!liste) continue;
        const bool weiter = WalkStation(*liste, station, true, [&](TdbQSO& x) {
            // For field 2 each row counts, because the walk has already matched the call.
            // Otherwise the value must agree, and with `mitBand` the band as well.
            if (a.feld == 2 || (GWert(x, a.feld, a.modegruppe) == wert && (!a.mitBand || Gross(Trim(x.LbGet(15))) == band))) ++c;
            if (c >= n) {
                GMeldung(p, Uebersetze(u"Station liegt bereits") + u" " + IntToStr(n) + Uebersetze(u"-mal mit") + u" " +
                                Uebersetze(a.caption) + u"=" + gezeigt + u" vor");
                return false;
            }
            return true;
        });
        if (!weiter) return false;
    }
    return true;
}

// Walks the station's QSOs in the QSO table itself and puts the table back on the QSO.
template <class F>
void WalkImLog(TdbQSO& qso, const String& station, bool ohneSuffix, F&& f) {
    // The walk runs on the QSO's own table and overwrites its record, so key and contents are
    // saved first.
    const String key = qso.getHauptKeyStr();
    const TZuvuzevTs rec = qso.getRecKv3();
    WalkStation(qso, station, ohneSuffix, [&](TdbQSO& x) {
        f(x);
        return true;
    });
    qso.FindWithHauptKeyStr(key);
    // Comes after the search, which loads the stored row; setRec then brings back the contents the
    // QSO had before the walk, including values that are not stored.
    qso.setRec(rec);
}

bool MindestanzahlImLog(TDipPruefung& p, TdbQSO& qso, const TGArt& a, Integer n) {
    const String station = CallOhneSuffix(Gross(Trim(qso.LbGet(2))));
    // This value and the one to be shown are taken before the walk, since `qso` stands on other
    // rows while it runs.
    const String wert = GWert(qso, a.feld, a.modegruppe);
    const String gezeigt = GezeigterWert(qso, a.feld, false);
    Integer c = 0;
    WalkImLog(qso, station, true, [&](TdbQSO& x) {
        if (a.feld == 2 || GWert(x, a.feld, a.modegruppe) == wert) ++c;
    });
    if (c < n) {
        GMeldung(p, Uebersetze(u"Station liegt im Log weniger als") + u" " + IntToStr(n) + Uebersetze(u"-mal mit") + u" " +
                        Uebersetze(a.caption) + u"=" + gezeigt + u" vor");
        return false;
    }
    return true;
}

// Counts distinct values, not QSOs: the set spans all four lists, so a band found in two of them
// counts once. The call is compared with its suffix, so `CALL/P` and `CALL` are separate stations
// here.
bool AnzahlWerteInListen(TDipPruefung& p, TdbQSO& qso, const TGArt& a, Integer n) {
    const String station = Gross(Trim(qso.LbGet(2)));
    std::set<String> codes;
    Integer c = 0;
    TdbQSO* l[4];
    ZaehlListen(p, l);
    for (TdbQSO* liste : l) {
        if (!liste) continue;
        const bool weiter = WalkStation(*liste, station, false, [&](TdbQSO& x) {
            const String v = Trim(x.LbGet(a.feld));
            if (!v.empty() && codes.insert(Gross(v)).second) ++c;
            if (c >= n) {
                GMeldung(p, Uebersetze(u"Station liegt bereits in") + u" " + IntToStr(n) + u" " + Uebersetze(a.caption) + u" vor");
                return false;
            }
            return true;
        });
        if (!weiter) return false;
    }
    return true;
}

bool MindestWerteImLog(TDipPruefung& p, TdbQSO& qso, const TGArt& a, Integer n) {
    const String station = Gross(Trim(qso.LbGet(2)));
    std::set<String> codes;
    // The suffix counts as part of the call here as well; the walk has to run to the end because
    // the number of distinct values is judged only afterwards.
    WalkImLog(qso, station, false, [&](TdbQSO& x) {
        const String v = Trim(x.LbGet(a.feld));
        if (!v.empty()) codes.insert(Gross(v));
    });
    if (static_cast<Integer>(codes.size()) < n) {
        GMeldung(p, Uebersetze(u"Station liegt im Log auf weniger als") + u" " + IntToStr(n) + u" " + Uebersetze(a.caption) + u" vor");
        return false;
    }
    return true;
}

// In each kind true means that the QSO may count, whether the routine sets an upper or a lower
// limit.
bool FuehreAus(TDipPruefung& p, TdbQSO& qso, const TGArt& a, Integer n) {
    switch (a.art) {
    case eGStation: return GueltigkeitStation(p, qso, a, n);
    case eGMindest: return MindestanzahlImLog(p, qso, a, n);
    case eGWerte: return AnzahlWerteInListen(p, qso, a, n);
    case eGMindestWerte: return MindestWerteImLog(p, qso, a, n);
    case eGKeine: return true;
    }
    return true;
}

bool FilterListe(const TFilter& f, recPHListE& r, Byte kennz) {
    // The block size tells how many lists are really stored; only those are searched. Without a
    // match `r` stays as the caller set it.
    const Integer n = ListenImBlock(f.RBlockGroesse, kBlockGroesse);
    for (Integer i = 0; i < n; ++i)
        if (f.RB[i].Kennz == kennz) {
            r = f.RB[i];
            return true;
        }
    return false;
}

}  // namespace

bool PruefeGueltigkeit(TDipPruefung& p, TdbQSO& qso) {
    // Kind, routine, field, with band, per mode group, caption; the count is 1 or GueltigkeitAnz.
    static const TGArt arten[17] = {
        {eGKeine, 0, false, false, u""},
        {eGStation, 2, false, false, u"Call"},
        {eGStation, 15, false, false, u"Band"},
        {eGStation, 14, false, true, u"Mode"},
        {eGStation, 2, false, false, u"Call"},
        {eGStation, 15, false, false, u"Band"},
        {eGStation, 14, false, true, u"Mode"},
        {eGMindest, 2, false, false, u"Call"},
        {eGMindest, 15, false, false, u"Band"},
        {eGMindest, 14, false, true, u"Mode"},
        {eGWerte, 15, false, false, u"Bändern"},
        {eGWerte, 14, false, false, u"Betriebsarten"},
        {eGMindestWerte, 15, false, false, u"Bändern"},
        {eGMindestWerte, 14, false, false, u"Betriebsarten"},
        {eGStation, 16, false, true, u"Modegruppe"},
        {eGStation, 14, true, false, u"Band und Mode"},
        {eGStation, 16, true, true, u"Band und Modegruppe"},
    };
    const Byte k = p.filter->Gueltigkeitindex();
    if (k == 0 || k > 16) return true;
    // Kinds 1 to 3 and 14 to 16 reject at the first hit, kinds 4 to 13 use the filter's count.
    // With a count of 3, kind 2 rejects a band already present once, kind 5 only one present three
    // times.
    const bool einmal = k <= 3 || k >= 14;
    return FuehreAus(p, qso, arten[k], einmal ? 1 : p.filter->GueltigkeitAnz());
}

// Asked only after PruefeGueltigkeit has failed; true lets the QSO through all the same. The
// exceptions are alternatives: the first whose conditions and count both hold decides.
bool PruefeAusnahmen(TDipPruefung& p, TdbQSO& qso) {
    static const TGArt arten[11] = {
        {eGKeine, 0, false, false, u""},
        {eGStation, 2, false, false, u"Call"},
        {eGStation, 15, false, false, u"Band"},
        {eGStation, 14, false, false, u"Mode"},
        {eGMindest, 2, false, false, u"Call"},
        {eGMindest, 15, false, false, u"Band"},
        {eGMindest, 14, false, false, u"Mode"},
        {eGWerte, 15, false, false, u"Bändern"},
        {eGWerte, 14, false, false, u"Betriebsarten"},
        {eGMindestWerte, 15, false, false, u"Bändern"},
        {eGMindestWerte, 14, false, false, u"Betriebsarten"},
    };
    TdbDipFilterBase& f = *p.filter;
    // Flag 1 switches the exceptions off altogether, which is why exception k has its flag at k +
    // 1.
    if (f.getAusnahmenChecked(1)) return false;
    for (Integer k = 1; k <= 10; ++k) {
        if (!f.getAusnahmenChecked(k + 1)) continue;
        recPHListE r{};
        // An exception without a stored list is skipped; it does not count as one without
        // conditions.
        if (!FilterListe(f.getRec(), r, static_cast<Byte>(k))) continue;
        if (!PruefeBedingungsliste(p, qso, r, 0)) continue;
        if (FuehreAus(p, qso, arten[k], f.getAusnahmenAnz(k))) return true;
    }
    return false;
}

// =============================================================================================
// Rules

bool PruefeBuchstabe(TDipPruefung* p, String& wort, const String& zaehler, const String& wert, String& buchstabe) {
    // `wort` holds the letters still missing and is changed on success. With the word `KLUB`,
    // counter `2` and value `AU` the candidate is `U`, and `KLB` remains. A null `p` makes the
    // test silent.
    buchstabe.clear();
    auto melde = [&](const char16_t* t, TColor farbe = clBlack) {
        if (p) Meldung(*p, Uebersetze(t), farbe);
    };
    if (wort.empty()) {
        melde(u"Wort bereits vollständig", clBlue);
        return false;
    }
    String z = Gross(zaehler);
    const bool komma = z.find(u',') != String::npos;
    // Only the part before the first comma is used, so `3,5` picks the third character. An empty
    // counter without a comma gives up without a message.
    if (komma) z = z.substr(0, z.find(u','));
    z = Trim(z);
    if (z.empty() && !komma) return false;
    char16_t kandidat = 0;
    // `L` picks the last character whatever the length of the value; a number counts from 1.
    if (z == u"L") {
        if (wert.empty()) {
            melde(u"Wert zu kurz für Buchstabenzähler");
            return false;
        }
        kandidat = wert.back();
    } else {
        const Integer n = Strings().StrToInt_(z);
        if (n < 1) {
            melde(u"kein gültiger Buchstabenzähler");
            return false;
        }
        if (static_cast<Integer>(wert.size()) < n) {
            melde(u"Wert zu kurz für Buchstabenzähler");
            return false;
        }
        kandidat = wert[n - 1];
    }
    // The comparison is exact, so callers pass word and value in capitals. Only one occurrence is
    // removed afterwards, and a doubled letter needs two QSOs.
    const std::size_t pos = wort.find(kandidat);
    if (pos == String::npos) {
        melde(u"Buchstabe nicht im Wort");
        return false;
    }
    buchstabe = String(1, kandidat);
    wort.erase(pos, 1);
    return true;
}

namespace {

String T(const qkstring100& s) { return Txt(s); }

// Adds all five counters, while Hebe and the reset in PruefeQSODiplomRegeln touch only the first;
// what the other four hold keeps counting.
Integer Summe(const TRegel& r) {
    Integer s = 0;
    for (int i = 0; i < 5; ++i) s += Integer(r.ErfuelltAnzahl[i]);
    return s;
}

// Only a rule with `stoperfuellt` 1 can be finished; the others go on being tested. A rule C is
// complete when the sum reaches the length of its word, so `KLUB` needs 4.
bool RegelErfuellt(const TRegel& r) {
    if (r.stoperfuellt != 1) return false;
    switch (r.RegelTyp) {
    case 'A': return Summe(r) >= r.AAnzahl;
    case 'B': return Summe(r) >= r.BAnzahl;
    case 'C': return Summe(r) >= static_cast<Integer>(T(r.CWort).size());
    default: return true;
    }
}

// Walks of the rule tree skip a rule already on their path (a stored or imported RefRegel cycle).
struct TPfad {
    std::vector<Integer> nummern;
    bool enthaelt(Integer n) const { return std::find(nummern.begin(), nummern.end(), n) != nummern.end(); }
};

bool UnterregelnErfuellt(TDipPruefung& p, Integer a, TPfad& pfad) {
    // A single rule has no subrules to wait for; PruefeRegelbaum likewise ignores the RefRegel of
    // a lone rule.
    if (p.regeln.size() == 1) return true;
    pfad.nummern.push_back(a);
    bool alle = true;
    for (const TDipRegelStand& r : p.regeln) {
        if (r.rec.RefRegel != a) continue;
        // A subrule already on the path is judged by its own counters only and not entered again,
        // which ends a cycle.
        if (!RegelErfuellt(r.rec) || (!pfad.enthaelt(r.rec.autore) && !UnterregelnErfuellt(p, r.rec.autore, pfad))) {
            // Leaves by break and not by return, so that the path entry is removed below.
            alle = false;
            break;
        }
    }
    pfad.nummern.pop_back();
    return alle;
}

void Hebe(TDipRegelStand& r, Integer um) {
    r.rec.ErfuelltAnzahl[0] += um;
    r.geaendert = true;
}

// The column of a rule B or C field (a position from 0); 0 when no field is chosen.
Integer RegelSpalte(TDipPruefung& p, TdbQSO& qso, Integer feld0) {
    // The stored field counts from 0 and the match list from 1, hence the added 1; a negative
    // number means no field.
    if (feld0 < 0) return 0;
    return p.projekt->Matchliste2GlobCNr(feld0 + 1, Egb(qso), false);
}

// Takes the highest points among the lists that hold, not their sum. If lists worth 1, 3 and 2 all
// hold, `c` goes from 1 to 3, the third is skipped because it cannot improve on that, and the
// rule's counter rises by 3.
bool PruefeRegelA(TDipPruefung& p, TdbQSO& qso, TDipRegelStand& r) {
    Integer c = 0;
    bool antwort = true;
    for (Integer i = 1; i <= 14; ++i) {
        const Integer pkt = r.rec.AEinzelAnz[i - 1];
        recPHListE l{};
        // Points entry i belongs to the list numbered i + 6, so rule A uses lists 7 to 20.
        if (pkt <= c || !kv::detail::HoleListe(r.rec, l, static_cast<Byte>(i + 6))) continue;
        antwort = PruefeBedingungsliste(p, qso, l, r.rec.autore);
        if (antwort) c = pkt;
    }
    if (c > 0) {
        Meldung(p, Uebersetze(u"Regel") + u" A  " + IntToStr(c) + u" " + Uebersetze(c == 1 ? u"Punkt" : u"Punkte"), clRed, true);
        Hebe(r, c);
        return true;
    }
    Meldung(p, Uebersetze(u"Regel A keine Punkte erreicht"));
    // With no points reached this is true only if no list was tested at all; any list that was
    // tested has failed.
    return antwort;
}

// The first of the rule's lists from..bis that holds; true also when the rule has none of them.
bool ErsteListe(TDipPruefung& p, TdbQSO& qso, const TRegel& r, Integer von, Integer bis, bool& getestet) {
    getestet = false;
    bool antwort = true;
    for (Integer k = von; k <= bis; ++k) {
        recPHListE l{};
        if (!kv::detail::HoleListe(r, l, static_cast<Byte>(k))) continue;
        getestet = true;
        antwort = PruefeBedingungsliste(p, qso, l, r.autore);
        if (antwort) return true;
    }
    return antwort;
}

bool PruefeRegelB(TDipPruefung& p, TdbQSO& qso, TDipRegelStand& r) {
    bool getestet = false;
    if (!ErsteListe(p, qso, r.rec, 1, kListenMax, getestet)) {
        Meldung(p, Uebersetze(u"Regel B Bedingungen nicht erfüllt"));
        return false;
    }
    const Integer spalte = RegelSpalte(p, qso, r.rec.BFeldNr);
    const String wert = spalte > 0 ? qso.LbGet(spalte) : String();
    // A value of blanks counts as missing, but the comparison below uses the untrimmed value.
    if (Trim(wert).empty()) {
        if (p.bericht && !p.leise) Schreibe(p.bericht, kZehn + Uebersetze(u"QSO enthält Wert nicht"), clGreen);
        return false;
    }
    static const int reihe[4] = {eDipBestaetigt, eDipEingereicht, eDipAuswahl, eDipVorauswahl};
    static const char16_t* const texte[4] = {u"schon vorhanden (bestätigt)", u"schon vorhanden (eingereicht)",
                                             u"schon vorhanden (Auswahl)", u"schon vorhanden (Vorauswahl)"};
    // Only the rows the database finds equal (it compares without case) are read and compared.
    const String gleiche = p.projekt->IstSQLFeld(spalte) || spalte == 17
                               ? ToMatchQSO().ErstelleSQL(spalte, eMatchGleich, wert, &p.projekt->QSOSicht(), true, eStrNoTest)
                               : String();
    for (int i = 0; i < 4; ++i) {
        TdbQSO* l = p.listen[reihe[i]];
        // A list that is not open cannot show the value as present, so the verdict `neu` covers
        // only the lists handed in.
        if (!l) continue;
        for (bool ok = l->Erste(eKAll, eDBLimitAll, gleiche); ok; ok = l->Naechste(false, true))
            if (l->LbGet(spalte) == wert) {
                if (p.bericht && !p.leise)
                    Schreibe(p.bericht, kZehn + u"\"" + wert + u"\" " + Uebersetze(texte[i]), clGreen);
                return false;
            }
    }
    Meldung(p, Uebersetze(u"Regel") + u" B \"" + wert + u"\" " + Uebersetze(u"neu"), clRed, true);
    Hebe(r, 1);
    return true;
}

// Takes the letters used in the lists out of the word and then looks for the QSO's letter in the
// rest. If the lists have used `K` and `U` of `KLUB`, a QSO giving `L` is new and one giving `K`
// is not.
bool PruefeRegelC(TDipPruefung& p, TdbQSO& qso, TDipRegelStand& r) {
    bool getestet = false;
    bool genommen = false;
    if (!ErsteListe(p, qso, r.rec, 1, 6, getestet)) {
        Meldung(p, Uebersetze(u"Regel C Bedingungen nicht erfüllt"));
    } else {
        const Integer spalte = RegelSpalte(p, qso, r.rec.CFeldNr);
        if (spalte <= 0) {
            if (p.bericht && !p.leise) Schreibe(p.bericht, kZehn + Uebersetze(u"QSO enthält Wert nicht"), clGreen);
        } else {
            const String ganz = Gross(T(r.rec.CWort));
            String wort = ganz;
            const String zaehler = Txt(r.rec.CNr);
            static const int reihe[4] = {eDipBestaetigt, eDipEingereicht, eDipAuswahl, eDipVorauswahl};
            for (int i : reihe) {
                TdbQSO* l = p.listen[i];
                if (!l) continue;
                String b;
                for (bool ok = l->Erste(eKAll, eDBLimitAll, String()); ok; ok = l->Naechste(false, true))
                    PruefeBuchstabe(nullptr, wort, zaehler, Gross(l->LbGet(spalte)), b);
                // Only with `stoperfuellt` 1 do letters found in one list stay used for the next
                // and for the QSO; otherwise the QSO meets the full word.
                if (r.rec.stoperfuellt != 1) wort = ganz;
            }
            String b;
            if (PruefeBuchstabe(&p, wort, zaehler, Gross(Trim(qso.LbGet(spalte))), b)) {
                Meldung(p, Uebersetze(u"Regel C neuer Buchstabe:") + u" \"" + b + u"\"", clRed, true);
                Hebe(r, 1);
                genommen = true;
            } else {
                Meldung(p, Uebersetze(u"kein passender Buchstabe für Regel C"));
            }
        }
    }
    if (!genommen) {
        // Lists 7 and up are jokers: the first that holds counts as one letter, also when lists 1
        // to 6 or the letter itself have failed. No letter is taken from the word, only the
        // counter rises.
        for (Integer k = 7; k <= kListenMax && !genommen; ++k) {
            recPHListE l{};
            if (!kv::detail::HoleListe(r.rec, l, static_cast<Byte>(k))) continue;
            if (PruefeBedingungsliste(p, qso, l, r.rec.autore)) {
                Meldung(p, Uebersetze(u"Joker für Regel C"), clRed, true);
                Hebe(r, 1);
                genommen = true;
            }
        }
    }
    return genommen;
}

bool PruefeRegelnABC(TDipPruefung& p, TdbQSO& qso, TDipRegelStand& r) {
    switch (r.rec.RegelTyp) {
    case 'A': return PruefeRegelA(p, qso, r);
    case 'B': return PruefeRegelB(p, qso, r);
    case 'C': return PruefeRegelC(p, qso, r);
    default: return false;
    }
}

// Tests the rules below rule `a`, with 0 for the top level. The verdict starts at 2 and stays
// there if each rule is already fulfilled; a rule that does not count lowers it to 0, and one that
// counts sets 1, which later failures leave alone.
Byte PruefeRegelbaum(TDipPruefung& p, TdbQSO& qso, Integer a, TPfad& pfad) {
    Byte urteil = 2;
    pfad.nummern.push_back(a);
    for (std::size_t i = 0; i < p.regeln.size(); ++i) {
        TDipRegelStand& r = p.regeln[i];
        // A lone rule is tested whatever its RefRegel says.
        if (p.regeln.size() > 1 && r.rec.RefRegel != a) continue;
        const Integer nr = r.rec.autore;
        const bool erfuellt = RegelErfuellt(r.rec);
        const bool unterErfuellt = [&] {
            TPfad q = pfad;
            return UnterregelnErfuellt(p, nr, q);
        }();
        // A fulfilled rule with open subrules is still tested, because only a hit on it leads down
        // to them.
        if (erfuellt && unterErfuellt) continue;
        if (PruefeRegelnABC(p, qso, r)) {
            urteil = 1;
            // The subrules raise their own counters and write their findings, but their verdict is
            // dropped: the 1 of the parent stands even if none of them counts.
            if (p.regeln.size() > 1 && !unterErfuellt && !pfad.enthaelt(nr)) PruefeRegelbaum(p, qso, nr, pfad);
        } else if (urteil == 2) {
            urteil = 0;
        }
        if (p.regeln.size() == 1) break;
    }
    pfad.nummern.pop_back();
    return urteil;
}

// Joins the rule's lists by OR. `ohneSQL` reports that the rule cannot narrow the rows, either
// because a list gave no text or because it has none.
String RegelAlsSQL(TDipPruefung& p, const TRegel& r, bool& sqlOk, bool& ohneSQL) {
    String text;
    bool eine = false;
    auto nimm = [&](Integer kennz) {
        recPHListE l{};
        if (!kv::detail::HoleListe(r, l, static_cast<Byte>(kennz))) return;
        eine = true;
        const String s = BedingungslisteAlsSQL(p, l, r.autore, sqlOk);
        // In an OR, a list without SQL text may match any row, so the texts of the other lists
        // must not narrow the result.
        if (s.empty()) ohneSQL = true;
        text = UndVerbunden(text, s, u"OR");
    };
    if (r.RegelTyp == 'A') {
        // Lists without points are left out, as PruefeRegelA skips them too.
        for (Integer i = 1; i <= 14; ++i)
            if (r.AEinzelAnz[i - 1] > 0) nimm(i + 6);
    } else {
        // Takes in the jokers of a rule C as well, since those lists can make a QSO count without
        // lists 1 to 6.
        for (Integer k = 1; k <= kListenMax; ++k) nimm(k);
    }
    if (!eine) ohneSQL = true;
    return text.empty() ? text : u"(" + text + u")";
}

}  // namespace

// Answers 1 when a rule counts the QSO, 2 when there are no rules or those tested for are already
// fulfilled, and 0 when a stage rejects it or no rule counts it. Early rejections leave the rule
// counters as they were.
Byte PruefeQSODiplomRegeln(TDipPruefung& p, TdbQSO& qso, bool zaehlerZurueck) {
    const String datum = qso.LbGet(1), zeit = qso.LbGet(28), call = qso.LbGet(2), nr = qso.LbGet(59);
    const Integer zeile = Schreibe(p.bericht, datum + u"  " + zeit + u" " + call + u" " + u"Nr." + nr, clBlack, fsBold);
    if (PruefeListenStatus(p, qso)) return 0;
    if (!PruefeDatum(p, qso) || !PruefeZeit(p, qso)) return 0;
    // The exceptions run only if validity fails, because && stops at a true first result.
    if (!PruefeGueltigkeit(p, qso) && !PruefeAusnahmen(p, qso)) return 0;
    // Without the reset the hits of earlier QSOs stay in the counters, so a run over several QSOs
    // can fulfil a rule step by step.
    if (zaehlerZurueck)
        for (TDipRegelStand& r : p.regeln) {
            r.rec.ErfuelltAnzahl[0] = 0;
            r.geaendert = true;
        }
    TPfad pfad;
    const Byte urteil = p.regeln.empty() ? 2 : PruefeRegelbaum(p, qso, 0, pfad);
    // The engine only adds lines below this one, so its index is still right. The line goes when
    // nothing was left to fulfil, and in quiet mode also when no rule counted the QSO.
    if (p.bericht && zeile >= 0 && (urteil == 2 || (urteil == 0 && p.leise))) p.bericht->Lines().Delete(zeile);
    return urteil;
}

// Joins the rules by OR. An empty text means no restriction, not that no row fits; `sqlOk` false
// means the text is wider than the conditions.
String RegelnAlsSQL(TDipPruefung& p, bool& sqlOk) {
    sqlOk = true;
    bool ohneSQL = false;
    String text;
    for (const TDipRegelStand& r : p.regeln) {
        text = UndVerbunden(text, RegelAlsSQL(p, r.rec, sqlOk, ohneSQL), u"OR");
        // One rule that cannot narrow the rows lifts the restriction for the whole OR, so the text
        // gathered so far is dropped.
        if (ohneSQL) return {};
    }
    return text.empty() ? text : u"(" + text + u")";
}
