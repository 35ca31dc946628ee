// The statistics report (totals into two labels, the entries printed, written as HTML table rows
// or put on the map) and the colour legend of worked and confirmed. The entries of a print, HTML
// or map report are kept with their totals while the report's settings stay the same. UI thread.
#include "statistics/statistiken.h"

#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_karte.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"

#include <array>
#include <exception>
#include <optional>
#include <vector>

namespace {

// False as long as the program facade does not exist.
bool CloseVerlangt() { return oProgrammFkt && oProgrammFkt->Closeverlangt(); }

// The ";" fields of a result line, from 1; empty beyond the last.
String Feld(const String& zeile, Integer nr) {
    // Field 2 of "K;x;b": one pass finds the ";" at 1 and sets a to 2, the next ";" is at 3, so
    // the result is "x". For field 3 no further ";" follows and the rest of the line is taken.
    std::size_t a = 0;
    for (Integer i = 1; i < nr; ++i) {
        a = zeile.find(u';', a);
        if (a == String::npos) return {};
        ++a;
    }
    const auto e = zeile.find(u';', a);
    return zeile.substr(a, e == String::npos ? String::npos : e - a);
}

// The text as HTML character data (entries and field names come from the user).
String HtmlText(const String& s) {
    // Built character by character into a new string, so that the "&" of an inserted entity is not
    // replaced a second time.
    String r;
    for (Char c : s) {
        switch (c) {
        case u'&': r += u"&amp;"; break;
        case u'<': r += u"&lt;"; break;
        case u'>': r += u"&gt;"; break;
        case u'"': r += u"&quot;"; break;
        case u'\'': r += u"&#39;"; break;
        default: r += c;
        }
    }
    return r;
}

// Must stay even: the cells are used in pairs of name and mark, ten cells for five entries.
constexpr std::size_t kSpalten = 10;

// The own call of the current logbook, long form.
String EigenerCall() {
    // The hook for the current project may be unset; the call is then asked for without a project.
    const auto& akt = SetupHooks().AktProjekt;
    return Setups().GetGlobCall(true, false, akt ? akt() : nullptr);
}

}  // namespace

// The next print, HTML or map report finds no list and collects again, even with unchanged
// parameters. ReportStatLauf compares parameters, not the QSOs, so it does not notice by itself
// that the log has changed.
void ToStatistiken::ResetReportStat() { tsergebnisreportstat.reset(); }

// Wraps ReportStatLauf: it prepares the stop flag, notes the state of the printer and catches
// standard exceptions, which are logged and do not reach the caller.
void ToStatistiken::ReportStat(enumsetStatTyp was, String statdxcc, TLabel* lgearbeitet, TLabel* lbestaetigt,
                               const String& suchbaender, const String& suchmodi, bool druck, bool aufkarte,
                               TPanel* panel, TImage* imga, Integer rand, bool reportausqsoliste,
                               bool reporteinzelmodi, TCheckListBox* checkmodi_,
                               const TStatCheckValues14& RecLogCheckValues, Integer DatumVon, Integer DatumBis,
                               bool Nurneuechecked, const String& statbestaetigtzeichen,
                               TProgressBar* progressreport, bool html, TFileSS* Datei, TdbProject* dbProjectFest,
                               const String& seinzelmodi, bool addierebaender, const String& druckcaption,
                               TqkForm* statform, IStatistikKarte* karte, double punktskal, bool MitDeleted,
                               bool nurbestaetigtIOTADOK) {
    // Clears a stop request left from an earlier report; the output loops of ReportStatLauf poll
    // this flag and would otherwise end at their first entry.
    GlobReportStop = false;
    // Set only for a report on paper: html wins over druck, so an HTML report never touches the
    // print job.
    TPrintSS* druckDienst = druck && !html && oPrintSS ? oPrintSS : nullptr;
    // Noted before the run, because a job that was already open belongs to the caller and must
    // survive a failure here.
    const bool druckLief = druckDienst && druckDienst->IsPrinting();
    try {
        ReportStatLauf(was, statdxcc, lgearbeitet, lbestaetigt, suchbaender, suchmodi, druck, aufkarte, panel, imga, rand,
                       reportausqsoliste, reporteinzelmodi, checkmodi_, RecLogCheckValues, DatumVon, DatumBis,
                       Nurneuechecked, statbestaetigtzeichen, progressreport, html, Datei, dbProjectFest, seinzelmodi,
                       addierebaender, druckcaption, statform, karte, punktskal, MitDeleted, nurbestaetigtIOTADOK);
    } catch (const std::exception&) {
        // A printer that fails gives up the job, so that it is free for the next print.
        ProtokolliereAusnahme(u"ToStatistiken.ReportStat");
        if (druckDienst && !druckLief && druckDienst->IsPrinting()) Printer().Abort();
        // The run hides the bar near its end, a place that an exception skips.
        if (progressreport) progressreport->SetVisible(false);
        // Only a paper report shows a message; a failed count, HTML or map report leaves just the
        // log entry.
        if (druckDienst && oMessages) Messages().qkFehler(Uebersetze(u"Fehler beim Drucken"));
    }
}

// Works in phases: open the print job, decide whether the kept entries still fit, collect entries
// or totals, then write to the map, the labels, the HTML grid or the paper. With druck, html and
// aufkarte all false it only counts.
void ToStatistiken::ReportStatLauf(enumsetStatTyp was, String statdxcc, TLabel* lgearbeitet, TLabel* lbestaetigt,
                                   const String& suchbaender, const String& suchmodi, bool druck, bool aufkarte,
                                   TPanel* panel, TImage* imga, Integer rand, bool reportausqsoliste,
                                   bool reporteinzelmodi, TCheckListBox* checkmodi_,
                                   const TStatCheckValues14& RecLogCheckValues, Integer DatumVon, Integer DatumBis,
                                   bool Nurneuechecked, const String& statbestaetigtzeichen,
                                   TProgressBar* progressreport, bool html, TFileSS* Datei,
                                   TdbProject* dbProjectFest, const String& seinzelmodi, bool addierebaender,
                                   const String& druckcaption, TqkForm* statform, IStatistikKarte* karte,
                                   double punktskal, bool MitDeleted, bool nurbestaetigtIOTADOK) {
    const String name = GetStatString(was, 1);
    const bool drucken = druck && !html;
    // From here on ps stands for "report on paper"; where it is null, all printer code is skipped.
    TPrintSS* ps = drucken && oPrintSS ? oPrintSS : nullptr;
    // Becomes true only when this call opens the job; druckEnde holds a reference to it and reads
    // the final value.
    bool eigenerDruck = false;
    Integer spaltenBreite = 0, zeilenHoehe = 0;

    // The page header: product, caption with the own call, the chosen bands and modes.
    auto kopf = [&]() {
        // The lambda sees zeilenHoehe by reference, so the line height must be measured before the
        // first call; until then it is 0.
        ps->setlnParam(0, zeilenHoehe);
        ps->textoutxpixln(0, u"Korvane");
        ps->textoutxpixln(0, druckcaption + u"    (" + EigenerCall() + u")");
        ps->textoutxpixln(0, String());
        ps->textoutxpixln(0, Uebersetze(u"Auswahloptionen") + u":");
        const Integer breite = ps->getTextWidth(u"XXXXXXX");
        const Integer innen = ps->getPageWidthInnerPix();
        auto spalten = [&](const std::vector<String>& namen) {
            Integer x = 0;
            for (const String& n : namen) {
                // Wraps before a column that would cross the right edge. With 1000 pixels inside
                // and columns of 300, names stand at 0, 300 and 600; 900 + 300 exceeds 1000 and
                // starts a new line. The test x > 0 lets the first name print even on a narrower
                // page.
                if (x > 0 && x + breite > innen) {
                    ps->newln();
                    x = 0;
                }
                ps->textoutxpix(x, n);
                x += breite;
            }
            ps->newln();
        };
        std::vector<String> baender, modi;
        for (Char c : suchbaender) baender.push_back(Baender().Code2BandName(c, false));
        // Single modes come as the checked entries of the list box, otherwise each character of
        // suchmodi is a mode code that is turned into its name.
        if (reporteinzelmodi) {
            if (checkmodi_)
                for (Integer i = 0; i < checkmodi_->Items().Count(); ++i)
                    if (checkmodi_->Checked(i)) modi.push_back(checkmodi_->Items()[i]);
        } else {
            for (Char c : suchmodi) modi.push_back(Modi().GetModeCode2string(c, String()));
        }
        spalten(baender);
        ps->textoutxpixln(0, String());
        spalten(modi);
        ps->textoutxpixln(0, String());
        ps->textoutxpixln(0, String());
    };
    if (ps) {
        ps->setFontParam(ps->DruckFName, ps->DruckFSize, ps->DruckFStyle, clBlack);
        // A job that is already running is continued: this report is added to it and leaves its
        // end to whoever began it.
        if (!ps->IsPrinting()) {
            ps->BegindocPrim(druckcaption);
            eigenerDruck = true;
        }
        // Must precede the measurements below, since the column width and the line height depend
        // on the selected font.
        ps->setFontParam(ps->DruckFName, ps->DruckFSize, ps->DruckFStyle, clBlack);
        spaltenBreite = ps->getTextWidth(u"XXXXXXXXXXXX");
        // One and a half text heights, cut to whole pixels: 21 gives 31.
        zeilenHoehe = Integer(1.5 * ps->getTextHeight());
        kopf();
    }
    // The own job ends on every path but an exception's (the caller gives it up then).
    struct TDruckEnde {
        TPrintSS* ps;
        bool& eigen;
        ~TDruckEnde() {
            // The count is above zero while an exception unwinds the stack. Ending the job then
            // would send out a half-written report; the handler in ReportStat aborts it instead.
            // The early returns of the map part also end the job here.
            if (ps && eigen && std::uncaught_exceptions() == 0) ps->Enddoc();
        }
    } druckEnde{ps, eigenerDruck};
    // Only DOK and LDK reports depend on the country. Clearing it before the comparison below
    // keeps a change of an unused value from causing a new collection.
    if (!StatIn(stDOK, was) && !StatIn(stLDK, was)) statdxcc.clear();

    // The kept result of print, HTML and map reports.
    bool geaendert = false;
    // 0 stands for a report without a fixed project, so that switching between a project and none
    // counts as a change.
    const Integer projektNr = dbProjectFest ? dbProjectFest->autore() : 0;
    if (druck || html || aufkarte) {
        if (!tsergebnisreportstat) {
            tsergebnisreportstat = std::make_unique<TStringList>();
            geaendert = true;
        } else if (tsergebnisreportstat->Count() == 0) {
            // A list without entries is not taken as a valid result: a report that found nothing
            // asks again each time.
            geaendert = true;
        } else if (altwas != was || altstatdxcc != statdxcc || altsuchbaender != suchbaender ||
                   altsuchmodi != suchmodi || altstatbestaetigtzeichen != statbestaetigtzeichen ||
                   altprojectnr != projektNr || altreporteinzelmodi != reporteinzelmodi ||
                   altseinzelmodi != seinzelmodi || altaufkarte != aufkarte || altDatumvon != DatumVon ||
                   altDatumbis != DatumBis || altnurneuechecked != Nurneuechecked || altmitdeleted != MitDeleted ||
                   altnurbestaetigtIOTADOK != nurbestaetigtIOTADOK) {
            geaendert = true;
            // Collecting appends to the list, so entries of the old parameters have to go first.
            tsergebnisreportstat->Clear();
        }
        // These copies describe the kept list and its totals. A new parameter that influences the
        // entries needs a copy here and a test in the condition above, or an outdated list would
        // be reused.
        altwas = was;
        altstatdxcc = statdxcc;
        altsuchbaender = suchbaender;
        altsuchmodi = suchmodi;
        altstatbestaetigtzeichen = statbestaetigtzeichen;
        altprojectnr = projektNr;
        altreporteinzelmodi = reporteinzelmodi;
        altseinzelmodi = seinzelmodi;
        altaufkarte = aufkarte;
        altDatumvon = DatumVon;
        altDatumbis = DatumBis;
        altnurneuechecked = Nurneuechecked;
        altmitdeleted = MitDeleted;
        altnurbestaetigtIOTADOK = nurbestaetigtIOTADOK;
    }
    // Creating an empty list here does no harm to later reports, since an empty list leads to a
    // new collection above.
    if (nurbestaetigtIOTADOK && !tsergebnisreportstat) tsergebnisreportstat = std::make_unique<TStringList>();

    Integer wkdges = 0, confges = 0;
    // A mere count queries every time and neither reads nor changes the kept parameters and
    // totals.
    const bool zaehlen = !druck && !html && !aufkarte;
    if (zaehlen || geaendert) {
        // A count leaves the kept entries of the last print as they are; it walks the entries
        // only where the reference tables' confirmation is asked (only the walk tests it).
        TStringList zaehlListe;
        TStringList* ziel = !zaehlen ? tsergebnisreportstat.get() : nurbestaetigtIOTADOK ? &zaehlListe : nullptr;
        // Both collecting methods take the confirmed total before the worked one; swapping the two
        // arguments would compile without complaint.
        if (reportausqsoliste) {
            getListeFromQSO(was, statdxcc, suchbaender, suchmodi, statbestaetigtzeichen, dbProjectFest, ziel, confges,
                            wkdges, progressreport, RecLogCheckValues, DatumVon, DatumBis, reporteinzelmodi,
                            Nurneuechecked, false, seinzelmodi, String(), false, MitDeleted, nurbestaetigtIOTADOK,
                            eStatViewNone, nullptr, nullptr, nullptr, false, nullptr);
        } else if (addierebaender) {
            // Each band is queried alone and its totals are added, so something that counts once
            // on each of two bands adds 2. The fresh w and c keep one band's result from replacing
            // the sum.
            for (Char b : suchbaender) {
                Integer w = 0, c = 0;
                getListeSQL(was, statdxcc, String(1, b), suchmodi, statbestaetigtzeichen, dbProjectFest, ziel, c, w,
                            reporteinzelmodi, seinzelmodi, false, aufkarte, String(), MitDeleted, eStatViewNone,
                            nullptr, false, nullptr);
                wkdges += w;
                confges += c;
            }
        } else {
            getListeSQL(was, statdxcc, suchbaender, suchmodi, statbestaetigtzeichen, dbProjectFest, ziel, confges,
                        wkdges, reporteinzelmodi, seinzelmodi, false, aufkarte, String(), MitDeleted, eStatViewNone,
                        nullptr, false, nullptr);
        }
        // Stored beside the list, so that a later report that reuses the entries can show the
        // matching totals without a query.
        if (!zaehlen) {
            altwkdges = wkdges;
            altconfges = confges;
        }
    } else {
        // The kept entries print their own totals.
        wkdges = altwkdges;
        confges = altconfges;
    }
    const TStringList leer;
    // The empty list gives the reference something to bind to when nothing is kept. The map loop
    // reads the member instead, because the list can be dropped while it runs.
    const TStringList& zeilen = tsergebnisreportstat ? *tsergebnisreportstat : leer;
    bool gestoppt = false;

    if (aufkarte) {
        if (!panel) return;
        std::optional<TdbPrefix> prefix;
        std::optional<TdbUSStateCounty> staaten;
        // Opened for the map part only and released at the end of this block; both serve all
        // entries of the loop.
        prefix.emplace(ePrefix);
        staaten.emplace(eUSState, eTreiberSQLite);
        const bool neuLayout = oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout);
        // In the new layout the entries are handed to the map as text lines, so those of the
        // previous report are removed first. Otherwise each entry is set as a shape of its own.
        if (neuLayout && karte) {
            karte->tsqso().Clear();
            karte->setZeichneQSOs(true);
        }
        // Closing the program or the statistics window drops the entries; the report ends at once.
        auto abbrechen = [&]() {
            if (CloseVerlangt() || (statform && oStatistikFkt && StatistikFkt().Statalle_Closeverlangt(statform))) {
                tsergebnisreportstat.reset();
                return true;
            }
            // A panel that cannot take the focus, for example because it is hidden, also ends the
            // report, but the entries stay for the next one.
            return !panel->CanFocus();
        };
        Integer letzte = 0, gesetzt = 0;
        // Tests the member on every pass, so that a list dropped in between ends the loop instead
        // of being read.
        for (Integer i = 0; tsergebnisreportstat && i < tsergebnisreportstat->Count(); ++i) {
            if (GlobReportStop) {
                gestoppt = true;
                break;
            }
            if (abbrechen()) return;
            const String l = (*tsergebnisreportstat)[i];
            const String f1 = Feld(l, 1);
            const bool bestaetigt = Feld(l, 2) == u"x";
            String position = Feld(l, 5);
            // Entries without a position of their own get one from the country table: DOK and LDK
            // entries name their country in field 6, in DXCC and WAE reports field 1 is the
            // country itself. If the lookup does not return 0, the position stays empty.
            if (position.empty()) {
                String dxcc;
                if (StatIn(stDOK, was) || StatIn(stLDK, was)) dxcc = Feld(l, 6);
                if (StatIn(stDXCC, was) || StatIn(stWAE, was)) dxcc = f1;
                if (!dxcc.empty() && prefix->FindeDXCC(dxcc, true) == 0) position = prefix->Loc();
                // A locator is already a position, so the entry's name is used directly.
                if (neuLayout && (StatIn(stLoc4, was) || StatIn(stLoc6, was))) position = f1;
            }
            if (neuLayout) {
                // Index, name, position and "J" for confirmed. The third entry "JO62" of a
                // four-character locator report, confirmed and without a position, becomes
                // "2;JO62;JO62;J".
                if (karte) karte->tsqso().Add(IntToStr(i) + u";" + f1 + u";" + position + u";" +
                                             (bestaetigt ? String(u"J") : String()));
            } else if (karte) {
                // Only the first character of fields 3 and 4 is passed on; 0 marks an empty field.
                const String f3 = Feld(l, 3), f4 = Feld(l, 4);
                karte->SetzeStatistikKarteShape(was, f1, position, panel, imga, bestaetigt, f3.empty() ? Char(0) : f3[0],
                                                f4.empty() ? Char(0) : f4[0], letzte, rand, dbProjectFest,
                                                &*prefix, &*staaten, punktskal);
                // Repaints after every hundredth shape, so that progress shows without a repaint
                // for each entry.
                if (++gesetzt % 100 == 0) panel->Update();
            }
            if (abbrechen()) return;
        }
    }

    if (!druck && !aufkarte) {
        if (lgearbeitet) lgearbeitet->SetCaption(Strings().PunktStr(wkdges, 5, 0));
        if (lbestaetigt) lbestaetigt->SetCaption(Strings().PunktStr(confges, 5, 0));
    }

    // The HTML grid: five entries a row, each name beside its mark; it grows with the entries.
    std::vector<std::array<String, kSpalten>> raster;
    if (druck && html && !aufkarte) {
        std::size_t spalte = 0;
        for (Integer i = 0; i < zeilen.Count(); ++i) {
            if (GlobReportStop) {
                gestoppt = true;
                break;
            }
            // The column runs 0, 2, 4, 6, 8. For the sixth entry it stands at 8, which is kSpalten
            // - 2, so a new row begins at 0. The test i == 0 creates the first row, without which
            // back() would have no element.
            if (i == 0 || spalte == kSpalten - 2) {
                raster.emplace_back();
                spalte = 0;
            } else {
                spalte += 2;
            }
            raster.back()[spalte] = Feld(zeilen[i], 1);
            if (Feld(zeilen[i], 2) == u"x") raster.back()[spalte + 1] = u"(c)";
        }
    }

    if (ps && !aufkarte) {
        const Integer innen = ps->getPageWidthInnerPix();
        Integer x = 0;
        for (Integer i = 0; i < zeilen.Count(); ++i) {
            if (GlobReportStop) {
                gestoppt = true;
                break;
            }
            if (i > 0) {
                // After the step a whole column must still fit, hence twice the width: with 1000
                // pixels and columns of 300 the entries stand at 0, 300 and 600, then a new line
                // follows.
                if (x + 2 * spaltenBreite <= innen) {
                    x += spaltenBreite;
                } else {
                    ps->newln();
                    x = 0;
                }
            }
            // Tested before the entry is written, so that on a new page it comes below the
            // repeated header and at the left edge.
            if (ps->TestNeueSeite(1, true)) {
                kopf();
                x = 0;
            }
            const String l = zeilen[i];
            ps->textoutxpix(x, Feld(l, 1) + (Feld(l, 2) == u"x" ? String(u" (c)") : String()));
        }
    }

    // The finish.
    if (progressreport) progressreport->SetVisible(false);
    const String summe = Uebersetze(u"Gesamt  gearbeitet:") + IntToStr(wkdges) + u"  " + Uebersetze(u"bestätigt:") +
                         IntToStr(confges);
    const String legende = u"c = " + Uebersetze(u"bestätigt (confirmed)");
    // A stopped report gets no totals, as they would not match the entries printed so far. The job
    // itself is still ended by druckEnde.
    if (ps && !gestoppt && !aufkarte) {
        if (ps->TestNeueSeite(1, true)) kopf();
        // The entries were written without a line end, so the last row has to be closed before the
        // totals.
        ps->newln();
        ps->textoutxpixln(0, summe);
        if (ps->TestNeueSeite(1, true)) kopf();
        ps->newln();
        ps->textoutxpixln(0, legende);
    }
    // The file is written only here, after the grid is complete; a report stopped while the grid
    // was filled leaves it untouched.
    if (html && Datei && !gestoppt) {
        auto zeile = [Datei](const String& s) { Datei->SetLn(s, -1, false); };
        const String kopfName = HtmlText(name);
        zeile(u"<tr>");
        for (std::size_t s = 0; s < kSpalten; ++s)
            zeile(u"<td class='kopf'><p class='kopf'>" + (s % 2 == 0 ? kopfName : String(u"&nbsp;")) + u"</p></td>");
        zeile(u"</tr>");
        for (const auto& r : raster) {
            // A row whose first name is empty ends the table.
            if (r[0].empty()) break;
            zeile(u"<tr>");
            for (const String& z : r) {
                const String t = Strings().trim(z);
                // Cells without text get a non-breaking space, added after the escaping so that it
                // stays an entity. Seven entries give two rows, the second with six cells left
                // over.
                zeile(u"<td class='inhalt'><p class='inhalt'>" + (t.empty() ? String(u"&nbsp;") : HtmlText(t)) +
                      u"</p></td>");
            }
            zeile(u"</tr>");
        }
        zeile(u"<p>" + HtmlText(summe) + u"</p>");
        zeile(u"<p>" + HtmlText(legende) + u"</p>");
    }
}

// Sets colour, caption and visibility of six pairs of patch and label: index 0 is worked, 1 to 5
// are the kinds of confirmation. Patches and labels may be null and are then passed over.
void ToStatistiken::InitPanelStatLegende(TControl* panellegende, TPanel* plegendegearbeitet,
                                         TPanel* plegendebestaetigt1, TPanel* plegendebestaetigt2,
                                         TPanel* plegendebestaetigt3, TPanel* plegendebestaetigt4,
                                         TPanel* plegendebestaetigt5, TLabel* llegendegearbeitet,
                                         TLabel* llegendebestaetigt1, TLabel* llegendebestaetigt2,
                                         TLabel* llegendebestaetigt3, TLabel* llegendebestaetigt4,
                                         TLabel* llegendebestaetigt5) const {
    // The order carries meaning: the same index selects the label and the colour and name in the
    // QSL settings.
    const std::array<TPanel*, 6> patches = {plegendegearbeitet,  plegendebestaetigt1, plegendebestaetigt2,
                                            plegendebestaetigt3, plegendebestaetigt4, plegendebestaetigt5};
    const std::array<TLabel*, 6> labels = {llegendegearbeitet,  llegendebestaetigt1, llegendebestaetigt2,
                                           llegendebestaetigt3, llegendebestaetigt4, llegendebestaetigt5};
    // Without a layout object no flat scheme matches and the bevels stay as they are.
    const enumFarbschema schema = oLayout ? LayoutObjekt().Farbschema() : eFarbschemaNo;
    const bool flach = schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7;
    const ToSetupQSL& qsl = *Setups().getQSL();
    // A call without the legend panel gets the short captions.
    const bool lang = panellegende != nullptr;
    for (std::size_t k = 0; k < patches.size(); ++k) {
        TPanel* p = patches[k];
        if (p) {
            // Leaves only the border to the style; with the client area styled too, the colour set
            // below would not show.
            p->SetStyleElements(seBorder);
            if (flach) {
                p->SetBevelInner(bvNone);
                p->SetBevelOuter(bvNone);
            }
            p->SetColor(k == 0 ? Setups().FarbeStatEmpfang_gc : qsl.QSLfarbe_gc[k]);
        }
        String text;
        if (k == 0) {
            text = Uebersetze(lang ? u"gearbeitet" : u"gearb.");
        } else if (k == 1) {
            text = Uebersetze(lang ? u"QSL-Karte" : u"QSL-K.");
        } else {
            // The short form takes at most six characters; a shorter name stays whole.
            text = lang ? qsl.QSLart[k] : qsl.QSLart[k].substr(0, 6);
            // A kind without a name hides its patch, and its label receives an empty caption.
            // Worked and QSL card have fixed captions and are not hidden here.
            if (p) p->SetVisible(!qsl.QSLart[k].empty());
        }
        if (labels[k]) labels[k]->SetCaption(text);
    }
    if (panellegende) panellegende->SetVisible(true);
}
