// The QSO list controller: column widths, cell editing, list titles, column choice and search.
#include "log/list/qso_liste.h"
#include "log/list/log_fkt.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logpane_hooks.h"
#include "entry/panes/suche_klein.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/grids.h"
#include "storage/project/project_records.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/winskal.h"

#include <cmath>

// =============================================================================================
// Widths

Integer TDatenQSOBrowPrimCtrl::DoBrowColWidths(Integer i, bool formskaliert) {
    // Returns the screen width of column i, counted from 0 to 51. A result of 0 tells the list to
    // use its standard width.
    if (!dbProjectFest || !brow) return 0;
    spalteninitialisiert = true;
    if (i < 0 || i > 51) return 0;
    TLZuvuzev ll = dbProjectFest->getLL_();
    void* b = Breiten(ll);
    if (!b) return 0;
    // No stored width may exceed half the screen; without the screen service 960 is taken as the
    // half.
    const Integer halb = oScreenSS ? ScreenSS().currentwidth(nullptr) / 2 : 960;
    bool geaendert = false;
    // Every call checks all 52 widths, not just the one asked for. With a half of 960, a width of
    // 1500 becomes 960 and a width of 3 becomes 50. A 0 stays, since it stands for the standard
    // width.
    for (Integer k = 0; k < 52; ++k) {
        const Integer w = BreiteLesen(b, k);
        if (halb > 0 && w > halb) {
            BreiteSchreiben(b, k, halb);
            geaendert = true;
        } else if (w != 0 && w < 5) {
            BreiteSchreiben(b, k, 50);
            geaendert = true;
        }
    }
    // The corrections were made in the local copy and would be lost without this call.
    if (geaendert) dbProjectFest->setLL(ll);
    // A width never stored (or cleared for the standard columns) leaves the column its standard
    // width, which the list derives from the column's caption.
    const Integer w = BreiteLesen(b, i);
    if (w == 0) return 0;
    const Integer s = Winskal().Wert2Screenalt(formskaliert, w, SkalForm);
    // The form scale is applied first, then browser and font scale together: 80 pixels with 1.25
    // and 1.2 become 120. A product of 0 counts as 1, so that a column cannot vanish.
    const double f = brow->FScale() * (oSetups ? Setups().GetFontSkalFaktor() : 1.0);
    return static_cast<Integer>(std::lround(s * (f == 0 ? 1.0 : f)));
}

// =============================================================================================
// Editing

Integer TDatenQSOBrowPrimCtrl::HeaderZuGlobCNr(const String& Header, bool fuerSpeichern) {
    // Finds the field number for a column caption by walking the current column order, and returns
    // 0 if nothing fits. brow must be set, because its field list is read below.
    if (!dbProjectFest) return 0;
    const String h = Trim(Header);
    // The caption may also stand for a field name in the browser's list, so either of the two can
    // match.
    const String feld = FeldAusFeldliste(h, brow->FDFelder);
    for (Integer pos = 1; pos <= 52; ++pos) {
        const Integer g = dbProjectFest->SpaltenNr2GlobCNr(pos, eLbWas, true);
        // The first position without a field ends the order. Field 46 is passed over instead, so
        // it is never found here but the columns behind it are.
        if (g <= 0) return 0;
        if (g == 46) continue;
        String n;
        // For saving, the fixed field names are compared; otherwise the caption as KopfName shows
        // it. The same text can therefore be found in one mode and not in the other.
        if (fuerSpeichern) {
            switch (g) {
            case 1: n = u"Datum"; break;
            case 2: n = u"Call."; break;
            case 6: n = u"Locator."; break;
            case 7: n = u"DOK."; break;
            case 18: n = u"Freq1."; break;
            case 29: n = u"Remarks."; break;
            case 41: n = u"Freq2."; break;
            case 44: n = u"UTC"; break;
            case 69: n = u"LDK."; break;
            default: n = Trim(dbProjectFest->GlobCNr2Feldname(g, false, 0, false, false)); break;
            }
        } else {
            n = KopfName(g);
        }
        n = Trim(n);
        if (n.empty()) continue;
        if (n == h || (!feld.empty() && n == feld)) return g;
    }
    return 0;
}

// Decides whether a cell may be edited. It refuses an empty caption, the fixed list below, a
// column that is not in the current order and the column of the active sort key.
bool TDatenQSOBrowPrimCtrl::DoBrowTextSelectCell(TObject*, Integer, Integer, const String& Header) {
    if (!dbProjectFest || !brow) return false;
    const String h = Trim(Header);
    static const char16_t* const kNie[] = {u"Nummer", u"LN", u"Eingereicht", u"Bestätigt", u"Gesperrt", u"CN", u"CALLNOTE",
                                           u"KM", u"DOK.", u"LDK.", u"Remarks.", u"US-County", u"Datum", u"UTC"};
    if (h.empty()) return false;
    for (const char16_t* n : kNie)
        if (h == n) return false;
    const Integer g = HeaderZuGlobCNr(h, false);
    if (g <= 0) return false;
    // The column the list is sorted by cannot be edited.
    // The sort entries carry the translated caption.
    const String name = Strings().AnsiUpperCase(Trim(KopfName(g)));
    // A sort entry may carry the plain caption, its translation or the translated field name, so
    // all three are compared, in upper case.
    const String uebersetzt = Strings().AnsiUpperCase(Trim(Uebersetze(KopfName(g))));
    const String klein = Strings().AnsiUpperCase(Trim(dbProjectFest->GlobCNr2Feldname(g, false, kFnUebersetzen, false, false)));
    const Integer n = brow->SortListItemsCount();
    for (Integer i = 0; i < n; ++i) {
        const String e = Strings().AnsiUpperCase(Trim(brow->SortListItems(i)));
        if (e != name && e != uebersetzt && e != klein) continue;
        TKeyStr l{}, hk{};
        // The flag is set for this one call, because only the key number is wanted and the sort
        // order must stay as it is. It has to be cleared again at once.
        brow->SortList2KeyOhneAction = true;
        const Integer k = DoBrowSortList2Key(i, l, hk);
        brow->SortList2KeyOhneAction = false;
        // An entry with the same name but another key does not block editing, so the search goes
        // on.
        if (k == brow->GetCurrentKeyNr()) return false;
    }
    return true;
}

void TDatenQSOBrowPrimCtrl::DoBrowTextausZelle(TObject* sender, Integer ACol, Integer, const String& Value) {
    if (!brow || !dbProjectFest || brow->GetCurrentDatRef() <= 0) return;
    String kopf;
    // The caption comes from row 0 of a string grid. Any other sender leaves it empty.
    if (auto* sg = dynamic_cast<TStringGrid*>(sender)) kopf = Trim(sg->Cells(ACol, 0));
    DoBrowEditorModusSave(sender, kopf, Value);
}

// Writes one edited value into the current record, carries it into the log if the list is the
// eLbQSO one, and then corrects the statistics.
void TDatenQSOBrowPrimCtrl::DoBrowEditorModusSave(TObject*, const String& Header, const String& Value) {
    if (!dbProjectFest || !brow) return;
    TdbQSO q(&dbProjectFest->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite);
    if (!q.reloadRef(brow->GetCurrentDatRef())) return;
    Integer g = HeaderZuGlobCNr(Header, true);
    if (g <= 0) return;
    // Column 44 shows the time, but its value is read from and written to field 28.
    const Integer feld = g == 44 ? 28 : g;
    // An unchanged value ends here, before the statistics cache is switched on.
    if (Trim(Value) == Trim(q.LbGet(feld))) return;
    // The cache must be switched off again at the end. No return may be added in between; the
    // catch block below makes sure a standard exception also gets there.
    Statistik().StatistikCache(dbProjectFest, true);
    try {
        // A second copy of the record is read before the change, since the statistics need the old
        // values to subtract them.
        TdbQSO vorher(&dbProjectFest->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite);
        vorher.reloadRef(q.getWorkRefNr());
        // The key is taken before the new value is set. If the edit changes a part of the key, the
        // log entry can still be found only under the old one.
        const String hk = q.getHauptKeyStr();
        q.LbSet(feld, Trim(Value));
        if (q.Change(eDBChangeStd)) {
            bool imLog = true;
            if (eLbWas == eLbQSO) {
                // The same change goes into the log; the counters follow only a change that reached it.
                imLog = false;
                TdbTreiber* t = oDBFkt ? oDBFkt->Dummy() : nullptr;  // the shared driver, no own one to leak
                if (oDatQSO && oDatQSO->Open(&dbProjectFest->QSOSicht(), eLbLog, t, eTreiberSQLite)) {
                    TdbQSO log(&dbProjectFest->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                    // The key found is compared once more, so that a neighbouring record is never
                    // overwritten.
                    if (log.SearchPrim(hk, 0, eDBLimit1, eDBSearchGleich, String()) && Trim(log.getHauptKeyStr()) == Trim(hk)) {
                        if (log.CopyFrom(&q, eDBcopyChange, false, String(), false)) imLog = true;
                        else Messages().qkFehler(Uebersetze(u"Änderung im Originallogbuch nicht erfolgt"));
                    } else {
                        Messages().qkFehler(Uebersetze(u"Originaleintrag nicht gefunden"));
                    }
                    // Closes the log after every outcome of the search, as the counterpart of the
                    // Open above.
                    oDatQSO->Close(&dbProjectFest->QSOSicht(), eLbLog, false, t, eTreiberSQLite);
                }
            }
            if (imLog) {
                // The old values are taken out and the new ones put in, so a QSO that moves from
                // one group to another is counted once.
                Statistik().StatistikSub(dbProjectFest, vorher);
                Statistik().StatistikAdd(dbProjectFest, q);
            }
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.DoBrowEditorModusSave");
    }
    Statistik().StatistikCache(dbProjectFest, false);
    brow->TextausZelleChanged = true;
}

// =============================================================================================
// Titles

String TDatenQSOBrowPrimCtrl::GetCaption(enumShowLogWas was, TdbProject* p) {
    // The two log check views have a fixed title that needs no project. All others give an empty
    // title without one.
    if (was == eShowLogCheckKomfortsuche || was == eShowLogCheckSchnellsuche) return Uebersetze(u"Zuvuzev - ausgewählte QSO");
    if (!p) return {};
    const String name = Trim(p->Name());
    // A project without a name is shown by its import file.
    const String label = name.empty() ? Trim(p->ImportDatei()) : name;
    String c;
    // Tells whether the opening bracket still has to be closed. The locator part closes it itself,
    // as in "Zuvuzev  (Test - JO62QM )"; without this flag the bracket would be closed twice.
    bool offen = false;
    if (was == eShowEingang) {
        c = (KV7Fkt(eKV7FktNurNeuLayout) ? Uebersetze(u"QSL-Eingang vermerken") : Uebersetze(u"Zuvuzev - QSL-Eingang")) + u" " +
            u"( " + label;
        offen = true;
    } else {
        c = Uebersetze(u"Zuvuzev") + u"  " + (name.empty() ? u"( " : u"(") + label;
        offen = true;
    }
    if (p->GetTyp() == eProjectProject && was == eShowZuvuzev) {
        // The locator stored in the project comes first, the one from the own station data only if
        // that is empty.
        String loc = Trim(AnsiToString(p->neuRecProject().LogVorgabe.L_.amEigLoc.view()));
        if (loc.empty() && oSetups) loc = Trim(Setups().getEigDaten()->EigLoc);
        c += u" - " + loc + u" )";
        offen = false;
    }
    if (offen) c += u" )";
    // For an award evaluation this replaces the whole title built so far, whatever the view.
    if (p->GetTyp() == eProjectAuswertung) c = Uebersetze(u"Diplomauswertung") + u" ";
    return c;
}

// =============================================================================================
// Column choice and search dialog

void TDatenQSOBrowPrimCtrl::Setup() {
    if (!brow || !dbProjectFest) return;
    // In direct mode without eKV7FktAllg the columns of the eShowZuvuzev view are the ones to
    // choose from.
    const enumShowLogWas was = LCdirektmode && !KV7Fkt(eKV7FktAllg) ? eShowZuvuzev : eShowLogWas;
    if (const auto& h = LogPaneHooks().SpaltenAuswahl) h(dbProjectFest, was);
    // The remembered headers are dropped before the header is set again, so that none of the old
    // column choice remains.
    if (auto* g = dynamic_cast<TqkBrowDatenGridCtrl*>(brow->BrowDBGridCtrl.get())) g->altFDHeader.clear();
    DoBrowSetHeaderFooter();
    // Rebuilds the list and returns to the record that was current.
    if (brow->PBrowser) brow->SetAndUpdateBrowser(brow->GetCurrentDatRef(), eBrowRefExakt, true, u"");
}

// Hands the search to the log functions if they exist; otherwise it opens the small search dialog
// here and waits until it is closed.
void TDatenQSOBrowPrimCtrl::Suche() {
    if (!brow || !brow->PBrowser) return;
    if (oLogFkt) {
        LogFkt().ZeigeSuche(this, dbProjectFest, eShowLogWas);
        return;
    }
    try {
        TSucheQE_ f(nullptr, brow, dbProjectFest);
        f.qe_ = true;
        f.ShowModal();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.Suche");
    }
}
