// The result list of the search windows: its handlers, the delete of found QSOs from the list and
// from the logbook, the button states that follow the row marks and the column widths per logbook.
#include "log/check/lc_abfrage.h"

#include <iterator>

#include <cmath>

#include <algorithm>

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/check/lc_knopfsperre.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/online_rollen.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// The statistics counters of the logbook around one delete: opened in cache mode, ended on every
// way out.
class TZaehlerKlammer {
public:
    explicit TZaehlerKlammer(TdbProject* p) : p_(p) { Statistik().StatistikCache(p_, true); }
    ~TZaehlerKlammer() { Statistik().StatistikCache(p_, false); }
    // A copy would run the destructor a second time and end the cache mode while the first bracket
    // is still open.
    TZaehlerKlammer(const TZaehlerKlammer&) = delete;
    TZaehlerKlammer& operator=(const TZaehlerKlammer&) = delete;

private:
    TdbProject* p_;
};

}  // namespace

// Builds the list and its popup menu. The handlers look up QSOBrowCtrl when they are called, not
// when they are hung in, so the list can stand before its controller does; until then rows stay
// unfilled and column widths come back as 0. The buttons are not checked for null:
// BaueErgebnisKnoepfe must have run before a double click or a menu entry reaches them.
void TLogCheckFormBasis::BaueErgebnisListe(TWinControl* parent) {
    BrowZuvuzevLC = Neu<TqkBrow>(this, parent, u"BrowZuvuzevLC");
    BrowZuvuzevLC->SetAlign(alClient);
    BrowZuvuzevLC->OhneDrag = true;
    BrowZuvuzevLC->OnBuildRow = [this](RowRec& rr) {
        if (QSOBrowCtrl) QSOBrowCtrl->DoBrowBuildRow(rr);
    };
    BrowZuvuzevLC->OnSetHeaderFooter = [this] {
        if (QSOBrowCtrl) QSOBrowCtrl->DoBrowSetHeaderFooter();
    };
    BrowZuvuzevLC->OnInitSortList = [this] {
        if (!QSOBrowCtrl) return;
        QSOBrowCtrl->DoBrowInitSortList();
        QSOBrowCtrl->DoBrowSetHeaderFooter();
    };
    // Sorting goes through the form's own handler instead of straight to the controller, because
    // it also swaps the date key and saves the column widths.
    BrowZuvuzevLC->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) { return BrowZuvuzevLCSortList2Key(i, l, h); };
    BrowZuvuzevLC->OnSuchFeld2KeyStr = [this] {
        return QSOBrowCtrl ? QSOBrowCtrl->DoBrowSuchFeld2KeyStr() : Strings().Str2KeyStr(u"");
    };
    BrowZuvuzevLC->OnBrowColWidths = [this](Integer i) { return QSOBrowCtrl ? QSOBrowCtrl->DoBrowColWidths(i, formskaliert) : 0; };
    BrowZuvuzevLC->OnBrowTextausZelle = [this](TObject* s, Integer col, Integer row, const String& v) {
        if (QSOBrowCtrl) QSOBrowCtrl->DoBrowTextausZelle(s, col, row, v);
    };
    BrowZuvuzevLC->OnDatensatz_Loeschen = [this] { return BrowZuvuzevLCDatensatz_Loeschen(); };
    BrowZuvuzevLC->OnInternselect = [this] { BrowZuvuzevLCInternselect(); };
    BrowZuvuzevLC->OnBrowDoppelKlick = [this] { btnZuvuzevAendernKv4->Click(); };

    PopupZuvuzev = new TPopupMenu(this);
    // Adds one entry. The caption "-" is the VCL's separator and therefore bypasses the
    // translation; an empty function leaves OnClick unset.
    auto eintrag = [this](const String& caption, std::function<void()> f) {
        auto* m = new TMenuItem(this);
        m->SetCaption(caption == u"-" ? caption : Uebersetze(caption));
        if (f) m->OnClick = [f = std::move(f)](TObject*) { f(); };
        PopupZuvuzev->Items().Add(m);
    };
    // Entries that have a button press it instead of calling its handler, so menu, double click
    // and button share one path.
    eintrag(u"Ändern", [this] { btnZuvuzevAendernKv4->Click(); });
    eintrag(u"Löschen", [this] { BrowZuvuzevLCDatensatz_Loeschen(); });
    eintrag(u"-", nullptr);
    eintrag(u"Suche", [this] {
        if (QSOBrowCtrl) QSOBrowCtrl->Suche();
    });
    eintrag(u"Label", [this] { btnLELabelKv4->Click(); });
    eintrag(u"Aktion für alle Einträge", [this] { btnaktionalleKv4->Click(); });
    eintrag(u"Karte", [this] { btnZuvuzevKarteKv4->Click(); });
    eintrag(u"Export", [this] { btnZuvuzevExportKv4->Click(); });
    eintrag(u"Drucken", [this] { btnZuvuzevDruckKv4->Click(); });
    eintrag(u"Schließen", [this] { ErgebnisZurueck(); });
}

// Builds the button row and keeps its panel, which the fitting and the delete lock use later. The
// widths set here (96, and 150 for the long caption) are the starting point for
// ErgebnisKnoepfeEinpassen, which takes the width it first finds on a button as its natural one.
void TLogCheckFormBasis::BaueErgebnisKnoepfe(TWinControl* parent) {
    panelbuttonsZuvuzevrechtskv4 = parent;
    auto knopf = [this, parent](const char16_t* name, const String& caption, std::function<void()> f) {
        auto* b = Neu<TqkBitBtn>(this, parent, name);
        b->SetCaption(Uebersetze(caption));
        b->SetAlign(alRight);
        b->SetWidth(96);
        b->OnClick = [f = std::move(f)](TObject*) { f(); };
        return b;
    };
    btnZuvuzevEndeKv4 = knopf(u"btnZuvuzevEndeKv4", u"&Zurück", [this] { ErgebnisZurueck(); });
    btnZuvuzevLoeschenKv4 = knopf(u"btnZuvuzevLoeschenKv4", u"Löschen", [this] { BrowZuvuzevLCDatensatz_Loeschen(); });
    btnZuvuzevAendernKv4 = knopf(u"btnZuvuzevAendernKv4", u"Ändern", [this] { btnZuvuzevAendernKv3Click(btnZuvuzevAendernKv4); });
    btnZuvuzevSucheKv4 = knopf(u"btnZuvuzevSucheKv4", u"Suche", [this] {
        if (QSOBrowCtrl) QSOBrowCtrl->Suche();
    });
    btnZuvuzevStat = knopf(u"btnZuvuzevStat", u"Statistik", [this] { btnZuvuzevStatClick(btnZuvuzevStat); });
    btnZuvuzevStat->SetHint(Uebersetze(u"Statistik-Auswertungen"));
    btnZuvuzevKarteKv4 = knopf(u"btnZuvuzevKarteKv4", u"Karte", [this] { btnKarteKv3Click(btnZuvuzevKarteKv4); });
    btnZuvuzevhtmlkv4 = knopf(u"btnZuvuzevhtmlkv4", u"HTML", [this] { btnZuvuzevhtmlkv4Click(btnZuvuzevhtmlkv4); });
    btnZuvuzevDruckKv4 = knopf(u"btnZuvuzevDruckKv4", u"Drucken", [this] { btnZuvuzevDruckKv3Click(btnZuvuzevDruckKv4); });
    btnZuvuzevExportKv4 = knopf(u"btnZuvuzevExportKv4", u"Export", [this] { btnZuvuzevExportKv3Click(btnZuvuzevExportKv4); });
    btnLELabelKv4 = knopf(u"btnLELabelKv4", u"&QSL", [this] { btnLELabelKv3Click(btnLELabelKv4); });
    btnaktionalleKv4 = knopf(u"btnaktionalleKv4", u"Aktion für alle Einträge", [this] { btnaktionalleKv3Click(btnaktionalleKv4); });
    btnaktionalleKv4->SetWidth(150);
    parent->OnResize = [this](TObject*) { ErgebnisKnoepfeEinpassen(); };
}

// The buttons stand right-aligned in one row. Where the row is narrower than their widths, each
// gives up its room beyond its caption (text width and a margin) in the same share, so that the
// leftmost one is not cut off at the panel's edge; with room again they take their widths back.
void TLogCheckFormBasis::ErgebnisKnoepfeEinpassen() {
    TWinControl* p = panelbuttonsZuvuzevrechtskv4;
    if (!p) return;
    // Setting a button's width can make the panel lay itself out and call this method again; the
    // flag turns that nested call away.
    if (inEinpassen_) return;
    inEinpassen_ = true;
    // Resets the flag on every way out, exceptions included; left set, it would switch the fitting
    // off for good.
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inEinpassen_};
    struct TEintrag {
        // A position in ergebnisBreiten_, not an iterator: the push_back for a later button may
        // invalidate iterators.
        std::size_t i;
        Integer min;
    };
    std::vector<TEintrag> knoepfe;
    Integer summe = 0, spielraum = 0;
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        auto* k = dynamic_cast<TqkBitBtn*>(p->Controls(i));
        if (!k) continue;
        auto it = std::find_if(ergebnisBreiten_.begin(), ergebnisBreiten_.end(),
                               [k](const TKnopfBreite& b) { return b.knopf == k; });
        // natur is the width a button wants, gesetzt the one the last run gave it. Only a width
        // that differs from gesetzt came from elsewhere. A button of 96 shrunk to 80 is found at
        // 80 next time, equals gesetzt, and so keeps 96 as its natural width instead of shrinking
        // a little more with each resize.
        if (it == ergebnisBreiten_.end()) {
            ergebnisBreiten_.push_back({k, k->Width(), k->Width()});
            it = std::prev(ergebnisBreiten_.end());
        } else if (k->Width() != it->gesetzt) {
            // Given a new width by the layout since: that is its width from now on.
            it->natur = it->gesetzt = k->Width();
        }
        // Hidden buttons have their widths recorded above but claim no room in the row.
        if (!k->Visible()) continue;
        TBitmap mass;
        mass.Canvas().Font().Assign(k->Font());
        // The ampersand only marks the shortcut letter and is not drawn, so it must not count in
        // the measured width.
        String text = k->Caption();
        text.erase(std::remove(text.begin(), text.end(), u'&'), text.end());
        // Capped at the natural width: a button whose caption needs more than that gives up
        // nothing, and its share of spielraum never turns negative.
        const Integer min = std::min(it->natur, mass.Canvas().TextWidth(text) + 16);
        knoepfe.push_back({std::size_t(it - ergebnisBreiten_.begin()), min});
        summe += it->natur;
        spielraum += it->natur - min;
    }
    // Example: natural widths 96 and 150, minimums 60 and 130, panel 218. summe is 246, spielraum
    // 36 + 20 = 56, zuviel 28, so each gives half of its room: 96 - 18 = 78 and 150 - 10 = 140,
    // together 218.
    const Integer zuviel = summe - p->ClientWidth();
    for (const TEintrag& e : knoepfe) {
        TKnopfBreite& b = ergebnisBreiten_[e.i];
        Integer w = b.natur;
        // With zuviel at 0 or below, each button gets its natural width back. The test on
        // spielraum also keeps the division below away from zero.
        if (zuviel > 0 && spielraum > 0) {
            // The cap at 1.0 stops every button at its minimum; in a still narrower panel the row
            // stays too wide. Rounding the reduction up keeps fractions from adding up to a row
            // some pixels too wide.
            const double anteil = std::min(1.0, double(zuviel) / spielraum);
            w = b.natur - Integer(std::ceil((b.natur - e.min) * anteil));
        }
        b.gesetzt = w;
        // Unchanged widths are not set again, which spares the panel needless layout runs.
        if (b.knopf->Width() != w) b.knopf->SetWidth(w);
    }
}

// Shows the number of hits. In direct mode the list's filter count is taken and the table passed
// in is ignored; otherwise the table is asked, and a null table shows 0.
void TLogCheckFormBasis::SetzeAnzahl(TdbQSO* tabelle) {
    Integer n = 0;
    if (IstDirektMode()) n = BrowZuvuzevLC->FilterCount();
    else if (tabelle) n = tabelle->getAnzQSO();
    lLogcheckEintraege_Wert->SetCaption(u" " + Strings().PunktStr(n, 0, 0));
}

// Deletes the record loaded in t and takes it out of the statistics and the online logs. Both need
// the values of the deleted QSO, so a copy is drawn before the delete. When the delete fails,
// nothing is subtracted or sent. Callers hold a TZaehlerKlammer around it.
bool TLogCheckFormBasis::LoescheMitZaehlern(TdbQSO& t) {
    auto kopie = std::make_unique<TdbQSO>(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    kopie->CopyFrom(&t, eDBcopyPrim, false, String(), false);
    if (!t.Loesche()) return false;
    Statistik().StatistikSub(dbProject, *kopie);
    OnlineLog().QSOSenden(*kopie, eExternSendenDelete);
    return true;
}

// Looks up the logbook QSO by main key and deletes it. True means that the logbook no longer holds
// the key, not that something was deleted: for a missing QSO the counters stay untouched and the
// caller goes on to remove its copy.
bool TLogCheckFormBasis::LoescheAusLogbuch(TdbQSO& log, const String& key) {
    if (!log.FindWithHauptKeyStr(key)) return true;  // already gone: only the copy goes
    return LoescheMitZaehlern(log);
}

// Shared by the button, the menu and the list's own delete event. Marked rows take precedence over
// the current row. True means that at least one record was deleted; a cancelled question gives
// false.
bool TLogCheckFormBasis::BrowZuvuzevLCDatensatz_Loeschen() {
    if (!BrowZuvuzevLC || !dbProject) return false;
    // Held as a local so that it spans the question, the delete and the refresh, up to each
    // return.
    TLCKnopfSperre sperre(panelbuttonsZuvuzevrechtskv4, BrowZuvuzevLC);
    if (!BrowZuvuzevLC->iAktueller()) return false;
    bool ok = false;
    if (BrowZuvuzevLC->internselect_markiert()) {
        // In direct mode the rows are the logbook itself, so the question must start on the
        // logbook choice; its list choice is disabled there, and OK then gives 2.
        if (IstDirektMode()) loeschlog = true;
        TLCFrageLoeschenCtrl frage;
        frage.Init(this, Uebersetze(u"markierte QSO löschen?"), !loeschlog, IstDirektMode());
        const Byte antwort = frage.Execute();
        // Kept as the preselection for the next question: after answer 2 it starts on the logbook
        // choice, after 1 or a cancel (0) on the list choice.
        loeschlog = antwort == 2;
        if (antwort == 1 || antwort == 2) ok = LoescheMarkierte(antwort);
        SetzeAnzahl(dbQSOBrow.get());
        return ok;
    }
    const bool direkt = IstDirektMode();
    // Works on a table object of its own and loads the current row by its reference. If the record
    // can't be loaded, the method leaves before any question is asked.
    TdbQSO t(&dbProject->QSOSicht(), direkt ? eLbLog : eLbQSO, eDBFlushNein, eTreiberSQLite);
    const Integer ref = BrowZuvuzevLC->GetCurrentDatRef();
    if (ref <= 0 || !t.reloadRef(ref)) return false;
    // Read while the record is loaded. The reference comes from the displayed table, so the
    // logbook QSO is searched by this key instead.
    const String key = t.getHauptKeyStr();
    if (direkt) loeschlog = true;
    TLCFrageLoeschenCtrl frage;
    frage.Init(this, Uebersetze(u"QSO löschen") + u": " + Trim(t.LbGet(2)) + u" ?", !loeschlog, direkt);
    const Byte antwort = frage.Execute();
    loeschlog = antwort == 2;
    if (antwort == 1 || antwort == 2) {
        if (direkt) {
            TZaehlerKlammer zaehler(dbProject);
            ok = LoescheMitZaehlern(t);
        } else if (antwort == 2) {
            // The logbook QSO goes first; the copy leaves the list only when that worked.
            TdbQSO log(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            bool logweg = false;
            {
                // The inner block closes the counter bracket before the copy is deleted or the
                // error box waits for the user.
                TZaehlerKlammer zaehler(dbProject);
                logweg = LoescheAusLogbuch(log, key);
            }
            if (logweg) ok = t.Loesche();
            else Messages().qkFehler(Uebersetze(u"Das QSO konnte nicht aus dem Log gelöscht werden."));
        } else {
            ok = t.Loesche();
        }
        if (!ok && direkt) Messages().qkFehler(Uebersetze(u"Das QSO konnte nicht aus dem Log gelöscht werden."));
        // The list reads its rows and its filter count again.
        BrowZuvuzevLC->RefreshBrow(true);
        BrowZuvuzevLC->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    }
    SetzeAnzahl(&t);
    return ok;
}

// Deletes the marked rows one by one and returns true as soon as one went, even if others failed.
// The caller has already checked dbProject.
bool TLogCheckFormBasis::LoescheMarkierte(Byte antwort) {
    const bool direkt = IstDirektMode();
    TdbQSO* liste = dbQSOBrow.get();
    if (!liste) return false;
    TdbQSO log(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    bool ok = false;
    Integer fehler = 0;
    {
        // Locals are destroyed in reverse order, so the counter bracket outlives both table caches
        // and ends last.
        TZaehlerKlammer zaehler(dbProject);
        TCacheKlammer logCache(log, false, false);
        TCacheKlammer listeCache(*liste, false, false);
        try {
            for (bool w = BrowZuvuzevLC->internselect_erste(); w; w = BrowZuvuzevLC->internselect_naechste()) {
                // Loads the marked row into the list's table, from which key and delete below take
                // their record. A row that can't be loaded is passed over and not counted as a
                // failure.
                if (!BrowZuvuzevLC->internselect_getDBFeld()) continue;
                const String key = liste->getHauptKeyStr();
                // With answer 2 the && keeps the copy in the list when its logbook QSO could not
                // be deleted, so the user can try again.
                bool weg = false;
                if (direkt) weg = LoescheMitZaehlern(*liste);
                else if (antwort == 2) weg = LoescheAusLogbuch(log, key) && liste->Loesche();
                else weg = liste->Loesche();
                if (weg) ok = true;
                else ++fehler;
            }
        } catch (const std::exception&) {
            // An exception ends the loop and counts as one failure. With five rows marked and the
            // third throwing, two are gone, fehler is 1, and the last two were not tried.
            ProtokolliereAusnahme(u"TLogCheckForm_Abfrage.BrowZuvuzevLCDatensatz_Loeschen");
            ++fehler;
        }
        // Placed after the catch, so the caches are also ended when the loop broke off.
        listeCache.Ende();
        logCache.Ende();
    }
    // The marks go before the list reads its rows again, since they may stand for deleted records.
    BrowZuvuzevLC->internselect_LoescheAlleMarker();
    BrowZuvuzevLC->RefreshBrow(true);
    if (fehler > 0)
        Messages().qkFehler(Uebersetze(u"Nicht alle markierten QSOs konnten gelöscht werden:") + u" " + IntToStr(fehler));
    return ok;
}

Integer TLogCheckFormBasis::BrowZuvuzevLCSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) {
    if (!QSOBrowCtrl) return 1;
    Integer k = QSOBrowCtrl->DoBrowSortList2Key(i, LKey, HKey);
    // Index 1 from the controller is replaced by kLCDatumKey; all others pass unchanged.
    if (k == 1) k = kLCDatumKey;
    // A sort request during the form's set-up must not overwrite the stored widths.
    if (forminitok) SpeichereSpaltenbreiten();
    return k;
}

// Reads the project's whole settings record, changes only the widths in it and writes it back, so
// the other settings survive. Outside the long layout, or while a zoom adjustment is pending, the
// widths go back as they were read.
void TLogCheckFormBasis::SpeichereSpaltenbreiten() {
    if (!dbProject || !BrowZuvuzevLC) return;
    TLZuvuzev ll = dbProject->getLL_();
    if (BrowZuvuzevLC->brLayout == ebrLayoutLang && !Form_anpassungnachzoomvorgemerkt) {
        // Direct mode has its own set of widths, so the two kinds of list don't overwrite each
        // other. The entries are written as 16-bit values through a byte pointer and memcpy, which
        // needs no alignment.
        char* breiten = reinterpret_cast<char*>(&ll) +
                        (IstDirektMode() ? offsetof(TLZuvuzev, LCSSpalten) : offsetof(TLZuvuzev, QSOLCKSpalten));
        const Integer fix = BrowZuvuzevLC->GridFixedCols();
        const Integer n = BrowZuvuzevLC->GridColCount() - fix;
        for (Integer i = 1; i <= n && i <= 52; ++i) {
            // With a KString, column 1 goes to slot 0. With an empty one the columns move up by
            // one: column 1 goes to slot 1, and slot 0 keeps its stored width.
            const Integer slot = !TVBM.KString.empty() || i == 52 ? i - 1 : i;
            if (slot < 0 || slot > 51) continue;
            // i counts from 1 behind the fixed columns: with one fixed column, i = 1 reads grid
            // column 1.
            const auto w = static_cast<std::int16_t>(BrowZuvuzevLC->GridColWidths(i + fix - 1, true, formskaliert));
            std::memcpy(breiten + slot * sizeof(std::int16_t), &w, sizeof w);
        }
    }
    dbProject->setLL(ll);
    dbProject->Change(eDBChangeStd, u"TLogCheckForm_Abfrage.BrowZuvuzevLCSortList2Key");
}

// Puts the form's painter in front of the existing ones, which it keeps to call them. It must run
// once only: a second run would store the form's own handler as the standard one, and painting
// would call itself without end.
void TLogCheckFormBasis::VerbindeZellen() {
    if (!BrowZuvuzevLC) return;
    // The column views paint in the data grid, the icon view's cards in the data list, which asks
    // the list's cell painter; the controller has hung its drawing into both.
    if (TDBGrid* g = BrowZuvuzevLC->DatenGrid()) {
        standardZellen_ = g->OnDrawColumnCell;
        g->OnDrawColumnCell = [this](TObject* s, const TRect& r, Integer dc, TColumn* col, TGridDrawState st) {
            BrowZuvuzevLCDrawColumnCell(s, r, dc, col, st);
        };
    }
    standardKarten_ = BrowZuvuzevLC->OnDrawColumnCell;
    BrowZuvuzevLC->OnDrawColumnCell = [this](TObject* s, const TRect& r, Integer dc, TColumn* col, TGridDrawState st) {
        BrowZuvuzevLCDrawColumnCell(s, r, dc, col, st);
    };
}

void TLogCheckFormBasis::BrowZuvuzevLCDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column,
                                                     TGridDrawState State) {
    if (!BrowZuvuzevLC) return;
    // The data grid's cells go to the grid's painter; every view the data list paints (cards and
    // bars) to the list's.
    const bool imGrid = Sender && Sender == static_cast<TObject*>(BrowZuvuzevLC->DatenGrid());
    const TDrawColumnCellEvent& zeichne = imGrid ? standardZellen_ : standardKarten_;
    try {
        if (zeichne) zeichne(Sender, Rect, DataCol, Column, State);
    } catch (const std::exception& e) {
        // The cell stays as far as it got; the user hears of the failure once the paint is over
        // (a box inside the paint would paint the list again and again).
        ProtokolliereAusnahme(u"TLogCheckForm_Abfrage.BrowZuvuzevLCDrawColumnCell", Utf8ToString(e.what()));
        // Any link of this chain may be null; the message then goes out without a table name.
        TdbTreiber* t = BrowZuvuzevLC->dbFeld ? BrowZuvuzevLC->dbFeld->getDB() : nullptr;
        const String name = t && t->SqLiteTreiber ? t->SqLiteTreiber->TabelleName : String();
        const String text = name + u" " + Utf8ToString(e.what());
        // Every failure is logged, but each distinct text reaches the user only once, however many
        // cells fail with it.
        if (!zeichenfehler_.insert(text).second) return;
        // The text is captured by value, since the box opens after this call and its locals are
        // gone.
        QueueOnMainThread([text] { ShowMessage(text); }, this);
    }
}

// While rows are marked, these four buttons are disabled; the others are left alone. The null test
// covers buttons that are not built yet.
void TLogCheckFormBasis::BrowZuvuzevLCInternselect() {
    const bool frei = !BrowZuvuzevLC->internselect_markiert();
    for (TqkBitBtn* b : {btnaktionalleKv4, btnZuvuzevStat, btnZuvuzevKarteKv4, btnZuvuzevhtmlkv4})
        if (b) b->SetEnabled(frei);
}
