// The SQL filters of the statistics: the condition over a logbook's QSO table, the condition over
// its counter table, and the join of a caller's extra condition. The texts may define a temporary
// view, where SQLite takes no parameters, so every value goes through the matcher (quoted) or the
// one quoting routine. Long entity lists become IN lists, which SQLite reads without the depth of a
// chain of ORs.
#include "statistics/statistiken.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

namespace {

// Field numbers as the matcher's ErstelleSQL takes them. The extended conditions carry numbers of
// another list and are translated by Matchliste2GlobCNr first.
constexpr Integer kFeldDatum = 1;
constexpr Integer kFeldDXCC = 3;
constexpr Integer kFeldQSL = 12;
constexpr Integer kFeldModecode = 14;
constexpr Integer kFeldBandcode = 15;
constexpr Integer kFeldModeName = 16;

bool In(enumStatViewMode e, enumsetStatViewMode s) { return (s & StatViewSet(e)) != 0; }

String Q(const String& s) { return Strings().QuotedStr(s); }

// An empty part leaves the text unchanged, so no AND is left dangling. The part is appended as it
// stands: one that contains OR must bring its own parentheses, because AND binds tighter in SQL.
void UndAn(String& a, const String& b) {
    if (b.empty()) return;
    a = a.empty() ? b : a + u" AND " + b;
}

bool Hat(const String& s, Char c) { return s.find(c) != String::npos; }

// The operator of an extended condition's code; eMatchUndef for codes outside 1 to 10.
enumMatchOperator SQLOperator(Byte o) {
    switch (o) {
    case 1: return eMatchGleich;
    case 2: return eMatchUngleich;
    case 3: return eMatchKleinerAls;
    case 4: return eMatchGroesserAls;
    case 5: return eMatchLeer;
    case 6: return eMatchNichtLeer;
    case 7: return eMatchEnthaelt;
    case 8: return eMatchEnthaeltNicht;
    case 9: return eMatchBeginntMit;
    case 10: return eMatchEndetMit;
    // Code 11 ends here too, so the caller has to deal with it before asking for an operator.
    default: return eMatchUndef;
    }
}

// "ähnlich": the matcher's similarity test has no SQL of its own; the connection's function
// AEHNLICH asks the matcher for every row (filled by this module's start), so that the counts
// by SQL select the QSOs the per-QSO test lets through. An empty condition or a field without
// a column sets no condition, as with the other operators.
constexpr Byte kCodeAehnlich = 11;
String AehnlichSQL(const TQSOProjekt& p, Integer feld, const String& wert) {
    // The normalised text only decides whether the condition is empty; the SQL below receives the
    // value as it was entered.
    if (!oMatchQSO || Strings().trim(oMatchQSO->NormalisiereBedingungen(wert, feld)).empty()) return {};
    // Field 20 is read from the column of field 47, while AEHNLICH is still told field 20.
    const String spalte = p.GlobCNr2Feldname(feld == 20 ? 47 : feld);
    if (spalte.empty()) return {};
    // The function has to return the text 1: SQLite does not treat the number 1 from a function as
    // equal to the string '1'.
    return u"(AEHNLICH(" + spalte + u"," + Q(wert) + u"," + IntToStr(feld) + u")='1')";
}

// The text before the first ";" of a list line (the whole line without one).
String VorSemikolon(const String& s) {
    const auto p = s.find(u';');
    return p == String::npos ? s : s.substr(0, p);
}

// The confirmation marks: "jJ" reads "J", "yY" "Y".
String Zeichen(const String& statbestaetigtzeichen) {
    String z = statbestaetigtzeichen.empty() ? Setups().getQSL()->BestaetigtZeichen : statbestaetigtzeichen;
    auto ohne = [&z](Char klein, Char gross) {
        // The small letter goes only when its capital is present as well, so "jJyY" becomes "JY"
        // but a single "j" stays.
        if (Hat(z, klein) && Hat(z, gross)) std::erase(z, klein);
    };
    ohne(u'j', u'J');
    ohne(u'y', u'Y');
    return z;
}

}  // namespace

// Builds the condition in a fixed order: mode and band, date, confirmation, extended conditions,
// and last the counted field with its entities. Each part is joined by UndAn and left out when it
// sets no limit. Without a project or matcher the result is empty, which a caller cannot tell from
// a filter without conditions.
String ToStatistiken::ErstelleSQLZusatzQSO(const String& suchbaender, const String& suchmodi, bool mitTestDatum,
                                           const TStatCheckValues14& RecLogCheckValues, TdbProject* dbProjectFest,
                                           Integer DatumVon, Integer DatumBis, const String& sstatdxcc,
                                           enumsetStatTyp statwas, const String& statbestaetigtzeichen, Integer afeld,
                                           bool reporteinzelmodi, const String& seinzelmodi, bool mitTestBestaetigt,
                                           bool MitDeleted, enumsetStatViewMode eSetStatView) const {
    if (!dbProjectFest || !oMatchQSO) return {};
    const TQSOProjekt* p = &dbProjectFest->QSOSicht();
    auto sql = [&](Integer feld, enumMatchOperator op, const String& wert) {
        return oMatchQSO->ErstelleSQL(feld, op, wert, p, true, eStrNoTest);
    };
    // eStatViewNone asks for the whole filter in one text. The other two bits split it: mode, band
    // and extended conditions belong to the view, date and confirmation to the query on it.
    const bool alles = In(eStatViewNone, eSetStatView);
    const bool view = alles || In(eStatView_View, eSetStatView);
    const bool abfrage = alles || In(eStatView_Abfrage, eSetStatView);
    String r;

    if (view) {
        String modus;
        if (reporteinzelmodi) {
            // For a single-mode report the mode name replaces the selection in suchmodi; an empty
            // name sets no mode condition.
            if (!seinzelmodi.empty()) modus = sql(kFeldModeName, eMatchGleich, seinzelmodi);
        } else if (suchmodi != Modi().alleModi()) {
            String liste;
            // Walking the mode table instead of suchmodi drops codes the table does not know. The
            // selected codes A and C give the list "A,C,", passed to the matcher as one value. If
            // no code is left, there is no mode condition.
            for (Integer i = Modi().MinIndex(); i <= Modi().MaxIndex(); ++i) {
                const Char c = Modi().Index2ModeCode(i);
                if (Hat(suchmodi, c)) liste += String(1, c) + u",";
            }
            if (!liste.empty()) modus = sql(kFeldModecode, eMatchGleich, liste);
        }
        String band;
        // A full selection needs no condition, so the text stays short; the band list is otherwise
        // built like the mode list.
        if (suchbaender != Baender().alleBaender()) {
            String liste;
            for (Integer i = Baender().MinIndex(); i <= Baender().MaxIndex(); ++i) {
                const Char c = Baender().Index2BandCode(i);
                if (Hat(suchbaender, c)) liste += String(1, c) + u",";
            }
            if (!liste.empty()) band = sql(kFeldBandcode, eMatchGleich, liste);
        }
        UndAn(modus, band);
        UndAn(r, modus);
    }

    if (mitTestDatum && abfrage) {
        String von, bis;
        // Both limits are inclusive, and a value of 0 or less leaves that side open. Year, month
        // and day in this order make the comparison of texts agree with the order of the dates.
        if (DatumVon > 0) von = sql(kFeldDatum, eMatchGroesserGleich, Dates().DateToDateString(DatumVon, u"yyyy-mm-dd"));
        if (DatumBis > 0) bis = sql(kFeldDatum, eMatchKleinerGleich, Dates().DateToDateString(DatumBis, u"yyyy-mm-dd"));
        if (!von.empty() && !bis.empty())
            UndAn(r, u"(" + von + u" AND " + bis + u")");
        else
            UndAn(r, von.empty() ? bis : von);
    }

    if (mitTestBestaetigt && abfrage) {
        const String z = Zeichen(statbestaetigtzeichen);
        String liste;
        // Each mark becomes an item of its own, so "JY" is passed as "J,Y,".
        for (Char c : z) liste += String(1, c) + u",";
        if (!liste.empty()) UndAn(r, sql(kFeldQSL, eMatchEnthaelt, liste));
    }

    if (view) {
        String erw;
        // The check values are counted from 1, and a slot with field 0 is unused.
        for (std::size_t i = 1; i <= RecLogCheckValues.size(); ++i) {
            const TRecLogCheckValue& v = RecLogCheckValues[i];
            if (v.f == 0) continue;
            const Integer feld = dbProjectFest->Matchliste2GlobCNr(v.f, false, false);
            // This has to come before SQLOperator, which returns eMatchUndef for code 11 and would
            // let the condition drop out.
            if (v.o == kCodeAehnlich) {
                UndAn(erw, AehnlichSQL(*p, feld, AnsiToString(v.w)));
                continue;
            }
            const enumMatchOperator op = SQLOperator(v.o);
            if (op == eMatchUndef) continue;
            UndAn(erw, sql(feld, op, AnsiToString(v.w)));
        }
        if (!erw.empty()) erw = u"(" + erw + u")";
        // Added after the closing parenthesis, so the restriction to one DXCC entity applies on
        // top of all extended conditions together.
        if (!sstatdxcc.empty() && (StatIn(stDOK, statwas) || StatIn(stLDK, statwas)))
            UndAn(erw, sql(kFeldDXCC, eMatchGleich, sstatdxcc));
        UndAn(r, erw);
    }

    // The cumulative view moves the field condition from the view to the query. With
    // eStatView_View alone it is part of the view's text; with eStatViewZeitKumm added it is left
    // out there and appears under eStatView_Abfrage.
    const bool kumm = In(eStatViewZeitKumm, eSetStatView);
    if (alles || (In(eStatView_View, eSetStatView) && !kumm) || (In(eStatView_Abfrage, eSetStatView) && kumm)) {
        String feldTeil = sql(afeld, eMatchNichtLeer, String());
        const bool dxcc = StatIn(stDXCC, statwas);
        // For stWAE with deleted entities no entity list is applied, and the test that the field
        // is not empty stands alone.
        if (dxcc || (StatIn(stWAE, statwas) && !MitDeleted)) {
            TStringList ts;
            Prefix().getPrefixListe(ts, MitDeleted, dxcc, false, false, false);
            ts.Sort();
            // The entity list as one IN list; the values are normalised as the matcher's equality
            // normalises them, so the same rows pass as with one comparison per entity.
            String liste;
            for (Integer i = 0; i < ts.Count(); ++i) {
                // Takes the part before the semicolon, trimmed and in capitals, so a line "dl ;x"
                // gives 'DL'. Blank entries are skipped and cannot let rows with an empty field
                // through.
                const String v = ToMatchQSO::UCase(Strings().trim(VorSemikolon(ts[i])));
                if (v.empty()) continue;
                liste += (liste.empty() ? String() : String(u",")) + Q(v);
            }
            const String spalte = p->GlobCNr2Feldname(afeld);
            // An empty entity list selects nothing.
            const String alt = liste.empty() || spalte.empty() ? String(u"0")
                                                                : u"UCASE(" + spalte + u") IN (" + liste + u")";
            feldTeil = (feldTeil.empty() ? String() : feldTeil + u" AND ") + u"(" + alt + u")";
        }
        UndAn(r, feldTeil);
    }
    return r;
}

String ToStatistiken::ErstelleSQLZusatzStat(enumsetStatTyp was, const String& statdxccIn, const String& Suchmodi,
                                            const String& Suchbaender, const String& seinzelmodi,
                                            const String& statBestaetigtZeichen, bool reporteinzelmodi,
                                            bool bestaetigt, bool workedohneconf, const TStrings* tsprefixe,
                                            enumsetStatViewMode eSetStatView) const {
    // The entity limits the counters only for stDOK and stLDK; for other kinds the argument is
    // ignored.
    const String statdxcc = StatIn(stDOK, was) || StatIn(stLDK, was) ? statdxccIn : String();
    const bool alles = In(eStatViewNone, eSetStatView);
    const bool view = In(eStatView_View, eSetStatView);
    const bool abfrage = In(eStatView_Abfrage, eSetStatView);

    String modus;
    if (reporteinzelmodi) {
        String rest = seinzelmodi;
        // Cuts the list at its commas; the rest after the last comma is added below. "CW,SSB"
        // gives (ModeS='CW') OR (ModeS='SSB') OR, whose last OR schliesse removes.
        for (auto p = rest.find(u','); p != String::npos; p = rest.find(u',')) {
            modus += u"(ModeS=" + Q(rest.substr(0, p)) + u") OR ";
            rest.erase(0, p + 1);
        }
        if (!rest.empty()) modus += u"(ModeS=" + Q(rest) + u") OR ";
    } else {
        for (Integer i = Modi().MinIndex(); i <= Modi().MaxIndex(); ++i) {
            const Char c = Modi().Index2ModeCode(i);
            if (Hat(Suchmodi, c)) modus += u"(Modecode=" + Q(String(1, c)) + u") OR ";
        }
    }
    String band;
    // Unlike the QSO filter, a full selection is not skipped here: every selected band known to
    // the table is written out.
    for (Integer i = Baender().MinIndex(); i <= Baender().MaxIndex(); ++i) {
        const Char c = Baender().Index2BandCode(i);
        if (Hat(Suchbaender, c)) band += u"(Bandcode=" + Q(String(1, c)) + u") OR ";
    }
    auto schliesse = [](String& s) {
        if (s.empty()) return;
        // Removes the last "OR " with its blank, three characters, so each alternative has to end
        // in exactly this text. An empty condition returns earlier, which also keeps the size from
        // running below zero.
        s.resize(s.size() - 3);
        s = u"(" + s + u")";
    };
    schliesse(modus);
    schliesse(band);
    const bool nachBand = In(eStatViewBaender, eSetStatView), nachModus = In(eStatViewModi, eSetStatView);
    // Decides which half carries the condition. If the result is split by bands, the view keeps
    // all bands and the query selects; otherwise the view selects and the query leaves the bands
    // out. The next line does the same for modes. With neither bit set both conditions stay.
    if ((view && nachBand) || (abfrage && !nachBand)) band.clear();
    if ((view && nachModus) || (abfrage && !nachModus)) modus.clear();

    String r = modus;
    UndAn(r, band);
    auto an = [&r](const String& s) { r += (r.empty() ? String() : String(u" AND ")) + s; };
    if (view || alles) {
        if (!statdxcc.empty()) an(u"(DXCC=" + Q(statdxcc) + u")");
        const Char typ = GetStatCharSet(was);
        an(u"(STyp=" + Q(typ ? String(1, typ) : String()) + u")");
    }
    if (abfrage || alles) {
        if (bestaetigt) {
            // The counts are compared with a quoted 0, which SQLite turns into a number where the
            // column has a numeric type.
            an(u"(confirmed>" + Q(u"0") + u")");
            // With the marks from the settings the confirmed count is enough. Other marks are
            // looked up in confirms one by one, without regard to case: "JL" accepts a row that
            // contains J or L.
            if (!statBestaetigtZeichen.empty() && statBestaetigtZeichen != Setups().getQSL()->BestaetigtZeichen) {
                String t = u" ( ";
                for (std::size_t i = 0; i < statBestaetigtZeichen.size(); ++i) {
                    if (i) t += u" OR ";
                    t += u" ( instr(UCASE(confirms)," + Q(ToMatchQSO::UCase(statBestaetigtZeichen.substr(i, 1))) +
                         u")>0 ) ";
                }
                an(t + u" ) ");
            }
        } else {
            an(u"(worked>" + Q(u"0") + u")");
            // The plain AND is possible because the worked condition has just been added, so r is
            // not empty.
            if (workedohneconf) r += u" AND (confirmed=" + Q(u"0") + u")";
        }
    }
    if (view || alles) {
        an(u"(SName<>" + Q(String()) + u")");
        if (tsprefixe && (StatIn(stDXCC, was) || StatIn(stWAE, was))) {
            // The entities as one IN list: the same rows as one alternative per entity, for lists
            // of any length.
            String liste;
            for (Integer i = 0; i < tsprefixe->Count(); ++i) {
                const String s = (*tsprefixe)[i];
                const auto p = s.find(u';');
                // Here a line without a semicolon gives an empty name, unlike VorSemikolon, and
                // the SName condition above already rules that out. The comma depends on the
                // index, not on the text, so empty names do not upset the list.
                liste += (i ? String(u",") : String()) + Q(p == String::npos ? String() : s.substr(0, p));
            }
            // An empty list sets no entity condition here, whereas in the QSO filter it selects
            // nothing.
            if (!liste.empty()) r += u" AND (SName IN (" + liste + u"))";
        }
    }
    return r;
}

// The place of the connecting word decides the order: an extra text that begins with AND or OR
// goes behind the filter, one that ends with it goes in front. Without such a word in capitals at
// either end the filter comes back unchanged.
String ToStatistiken::VerbindeSQLZusatz(const String& filterIn, const String& zusatz) {
    String filter = filterIn;
    // The trimmed text serves only the tests. The joins use zusatz with its blanks, so " AND b=2"
    // behind "a=1" gives "a=1 AND b=2"; the blank next to the filter has to come from the caller.
    const String t = Strings().trim(zusatz);
    auto beginnt = [&t](const String& w) { return t.compare(0, w.size(), w) == 0; };
    auto endet = [&t](const String& w) { return t.size() >= w.size() && t.compare(t.size() - w.size(), w.size(), w) == 0; };
    // With an empty filter there is nothing to connect to, so the text is cut behind the first
    // connecting word: " AND b=2" becomes " b=2".
    auto nachWort = [&zusatz](const String& w) {
        const auto p = zusatz.find(w);
        return p == String::npos ? zusatz : zusatz.substr(p + w.size());
    };
    if (beginnt(u"OR")) filter = filter.empty() ? nachWort(u"OR") : filter + zusatz;
    if (beginnt(u"AND")) filter = filter.empty() ? nachWort(u"AND") : filter + zusatz;
    if (endet(u"OR")) filter = zusatz + filter;
    if (endet(u"AND")) filter = zusatz + filter;
    return filter;
}
