/*
 * Lets the user pick QSOs from the active logbook, shown on the left, into the selection shown on
 * the right. A QSO reaches the right table dbQSOR only after the left table dbQSOL has been
 * positioned on it; UebernehmeQSO then does the copy for buttons, drag and drop, marked rows and
 * the criteria run alike. Marks are references kept in dbSelect. The criteria run and the mark-all
 * loop let messages through while they work, so both set InFilter; a second click or a closing
 * window only raises flags, and NachLauf does the delayed freeing or closing.
 */
#include "log/list/auswahl_qso.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/logs_rechts.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "log/list/auswahl_optionen.h"
#include "log/list/label_druck_rolle.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/projects/row_text.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "platform/vcl/dbgrids.h"
#include "ui/lists/brow_marken.h"

#include <cmath>

namespace {

// Ends a table's bulk-copy preparation on every path.
struct TCopyKlammer {
    // Only references are held, so both tables must outlive the bracket; the preparation runs in
    // the constructor and its counterpart in the destructor, also when the loop between them
    // throws.
    TdbBase& ziel;
    TdbBase& quelle;
    TCopyKlammer(TdbBase& z, TdbBase& q) : ziel(z), quelle(q) { ziel.VorbereitungCopyAddSQL(quelle); }
    ~TCopyKlammer() {
        try {
            ziel.NachbereitungCopyAddSQL(quelle);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"Tauswahlqso.NachbereitungCopyAddSQL");  // a destructor may not raise
        }
    }
};

// Sets a flag for the life of a loop; cleared on every path.
struct TFlagKlammer {
    // The flag goes to false at the end, not back to its former value, so two brackets on the same
    // flag must not be nested.
    bool& f;
    explicit TFlagKlammer(bool& b) : f(b) { f = true; }
    ~TFlagKlammer() { f = false; }
};

// Reads signed width i from two bytes, low byte first: bytes 0x2C, 0x01 give 300, and 0xFF, 0xFF
// give -1. The 104 bytes hold 52 widths; i must lie in 0..51, which the callers ensure because
// nothing is checked here.
Integer Breite16(const std::array<Byte, 104>& a, Integer i) {
    return static_cast<std::int16_t>(a[static_cast<std::size_t>(2 * i)] | (a[static_cast<std::size_t>(2 * i + 1)] << 8));
}
// Counterpart of Breite16: 300 is stored as 0x2C, 0x01. Just the low 16 bits are kept, so a width
// has to fit a signed 16-bit number to come back unchanged.
void SetzeBreite16(std::array<Byte, 104>& a, Integer i, Integer w) {
    a[static_cast<std::size_t>(2 * i)] = static_cast<Byte>(w & 0xFF);
    a[static_cast<std::size_t>(2 * i + 1)] = static_cast<Byte>((w >> 8) & 0xFF);
}

}  // namespace

// The order matters: BaueForm has to come before BaueDaten, which sets captions and handlers on
// the controls. A null project is accepted and leaves the window without tables, which is why the
// other methods test their pointers first.
Tauswahlqso::Tauswahlqso(TComponent* owner, TdbProject* label, bool eingebettet_, TqkForm* hauptform)
    : TqkForm(owner, false), Hauptform(hauptform), dbLabel(label), eingebettet(eingebettet_) {
    NurUIThread("Tauswahlqso.Init");
    SchreibeProtokoll(u"Tauswahlqso.FormCreate in");
    SeitenbildArt = eSeitenbildFensterAuswahlQSO;
    BaueForm();
    InitForm();
    BaueDaten();
    Aussehen();
    SchreibeProtokoll(u"Tauswahlqso.FormCreate out");
}

// After a normal PreFormDestroy this finds everything freed and returns at once, because Freigeben
// does its work a single time.
Tauswahlqso::~Tauswahlqso() {
    // A loop still running holds the tables: it cannot, as the form is freed only after
    // PreFormDestroy has waited for it (see there).
    Freigeben();
}

// Opens the tables, connects them to the two lists and fills the captions. Without a project
// nothing is created; without an active logbook it stops after the marks table, and BrowInitOK is
// not set here.
void Tauswahlqso::BaueDaten() {
    if (!dbLabel) return;
    // The lists always start side by side.
    TLZuvuzev ll = dbLabel->getLL_();
    if (ll.waagerecht) {
        ll.waagerecht = 0;
        dbLabel->setLL(ll);
        dbLabel->Change(eDBChangeStd, u"Tauswahlqso.FormCreate");
    }
    // Must exist before VerbindeListe runs, since both lists are given its raw pointer for their
    // marks.
    dbSelect = std::make_unique<TdbSelect>(eSelect, eTreiberSQLite);
    dbSelect->LeereTabelle(false);
    ZeigeAnzahlMarkiert(0);

    TdbProject* logbuch = Projecte().getAktProject();
    if (!logbuch) return;
    // The left side reads the logbook itself. Its list opens with the sort key that
    // SpeichereFensterzustand stored when the window was last closed.
    dbQSOL = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    BrowCtrlLinks = std::make_unique<TDatenQSOBrowCtrl>(33, BrowLinks, false, logbuch, dbQSOL.get(), this, eLbLog);
    String caption, anzahl;
    if (dbQSOL->getDB())
        BrowCtrlLinks->reinit(33, caption, anzahl, eLbLabelLog, eShowLog2, false, false, logbuch, dbQSOL.get(), true,
                              Setups().getWeitere()->AuswahlQSOKeynr, String(), String());
    VerbindeListe(BrowLinks, BrowCtrlLinks.get(), true);

    dbQSOR = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    // Prepares a second query on the right table. UebernehmeQSO searches for duplicates on it, so
    // that the query behind the visible list is not moved.
    if (TdbTreiber* tr = dbQSOR->getDB(); tr && tr->SqLiteTreiber) tr->SqLiteTreiber->InitQuery(1);
    BrowCtrlRechts = std::make_unique<TDatenQSOBrowCtrl>(34, BrowRechts, false, logbuch, dbQSOR.get(), this, eLbQSO);
    BrowCtrlRechts->reinit(34, caption, anzahl, eLbLabelQSO, eShowLog2, false, false, logbuch, dbQSOR.get(), true, 0,
                           String(), String());
    VerbindeListe(BrowRechts, BrowCtrlRechts.get(), false);

    // Read again instead of reusing the copy from the start, so that a change made to the
    // project's settings while the lists were being built is not overwritten.
    ll = dbLabel->getLL_();
    ll.QSOAnzahl = dbQSOR->Zaehle(String(), u"*");
    dbLabel->setLL(ll);
    dbLabel->Change(eDBChangeStd, u"Tauswahlqso.FormCreate");

    if (KV7Fkt(eKV7FktRechts)) {
        AuswahlControlRechtsCtrl = std::make_unique<TLogsControlRechtsCtrl>(
            this, false, logbuch, eShowLabelLog,
            [this](bool mitspalten, bool mitupdate) {
                // The project's record is reloaded before the lists are updated, so they work with
                // what the side panel has just stored. The active project is asked for on each
                // call and may be null.
                if (TdbProject* p = Projecte().getAktProject()) p->reloadRef(p->getWorkRefNr());
                TdbProject* p = Projecte().getAktProject();
                TQSOProjekt* sicht = p ? &p->QSOSicht() : nullptr;
                if (BrowCtrlLinks) BrowCtrlLinks->AktualisiereListenVonRechts(mitspalten, true, false, mitupdate, sicht);
                if (BrowCtrlRechts) BrowCtrlRechts->AktualisiereListenVonRechts(mitspalten, true, false, mitupdate, sicht);
            },
            33, PForm, BrowLinks->brLayout == ebrLayoutListe1);
        // When another form does the scaling, the side panel is refreshed now through that form;
        // see AktualisiereRechts.
        if (GetSkalForm() != this) AktualisiereRechts();
    }
    if (ll.DateiTyp == 9) {
        ll.QSOAnzahl = dbQSOR->Zaehle(String(), u"*");
        dbLabel->setLL(ll);
        dbLabel->Change(eDBChangeStd, u"Tauswahlqso.FormCreate");
    }
    AktualisiereAnzahlRechts();
    lanzgesamt_wert->SetCaption(IntToStr(dbQSOL->getAnzQSO()));

    // Only rows dragged from the left list are taken; a drop moves like the button.
    BrowRechts->OnDragOver = [this](TObject*, TObject* source, Integer, Integer, TDragState, bool& accept) {
        accept = source && (source == BrowLinks || source == BrowLinks->GetDBControl());
    };
    // The source is tested again on the drop. Passing BrowRechts as sender makes Verschiebe load
    // the current left row, but as it is neither of the move buttons the left cursor does not step
    // down afterwards.
    BrowRechts->OnDragDrop = [this](TObject*, TObject* source, Integer, Integer) {
        if (source && (source == BrowLinks || source == BrowLinks->GetDBControl())) Verschiebe(BrowRechts);
    };
    // The mouse is over the inner grid, not over the frame around it, so the grid needs the same
    // two handlers.
    if (TControl* g = BrowRechts->GetDBControl()) {
        g->OnDragOver = BrowRechts->OnDragOver;
        g->OnDragDrop = BrowRechts->OnDragDrop;
    }

    String titel = Setups().GetGlobCall(false, false, nullptr) + u"    " +
                   Uebersetze(ll.IstNichtZuvuzev ? u"Auswahl Datensätze" : u"Auswahl QSO");
    // Program and file name are appended as far as they are known: "(program : file)" with a
    // program, "(file)" with only a file, and nothing when both are empty.
    const String programm = AnsiToString(ll.Zuvuzevprogramm.view());
    const String datei = AnsiToString(ll.ImportDatei.view());
    if (!programm.empty())
        titel += u"    (" + programm + u" : " + datei + u")";
    else if (!datei.empty())
        titel += u"    (" + datei + u")";
    SetCaption(titel);
    headerbrowlinkscaption->SetCaption(Uebersetze(ll.IstNichtZuvuzev ? u"Daten" : u"Zuvuzev"));
    headerbrowrechtscaption->SetCaption(Uebersetze(u"auszudruckende QSOs"));

    // Switches on the question about labels already printed; it stays on until the user turns it
    // off in UebernehmeQSO.
    Bereitsabfrage = true;
    BrowInitOK = true;
    dbQSOL->Letzte(Integer{1}, eDBLimit1);
    BrowLinks->Datenzugriff_gesperrt = true;
    BrowRechts->Datenzugriff_gesperrt = true;
}

// Connects a list to its controller and adds what differs between the sides. The handlers keep the
// raw pointer c, so the controller must live as long as the list can still call them.
void Tauswahlqso::VerbindeListe(TqkBrow* b, TDatenQSOBrowCtrl* c, bool links) {
    b->freeohnespalten = true;
    b->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
    b->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
    b->OnInitSortList = [c] { c->DoBrowInitSortList(); };
    b->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
    b->OnBrowColWidths = [this, links](Integer i) { return BrowColWidths(links, i); };
    // Turns a sort list entry into a key number, on the left through the controller, on the right
    // through the project. A result of 0 or more first stores the column widths; -1 means there is
    // no key and stores nothing.
    b->OnSortList2Key = [this, b, c, links](Integer i, TKeyStr& l, TKeyStr& h) {
        Integer k = -1;
        if (links) {
            k = c->DoBrowSortList2Key(i, l, h);
        } else if (dbLabel) {
            bool neu = false;
            k = dbLabel->SortlistIndex2KeyNr(i, eLbQSO, neu, false, false);
            (void)b;
        }
        if (k >= 0) SpeichereBreiten(links);
        return k;
    };
    if (links) {
        b->internselect = eInternSelectdbSelect;
        if (TqkBrowMarken* m = BrowMarken(b)) m->externdbselect = dbSelect.get();
        // Fills the calculated mark column: "+" when the row's hrowID is among the marks,
        // otherwise empty. The count is asked first, so that without marks no reference is
        // searched for.
        b->OnCalcFields = [this, c](TDataSet* ds) {
            c->DoBrowCalcFields(ds);
            TField* f = ds ? ds->FindField(u"calcfieldunsichtbar") : nullptr;
            if (!f) return;
            String wert;
            if (dbSelect && dbSelect->Zaehle(String(), u"*") > 0)
                if (TField* id = ds->FindField(u"hrowID"); id && dbSelect->FindeRef(id->AsInteger())) wert = u"+";
            f->SetAsString(wert);
        };
        // Deleting is refused on the left: these rows are the logbook itself, not the selection.
        b->OnBefore_Loesch = [] { return false; };
        b->OnBrowDoppelKlick = [this] { WechsleMarkierung(false); };
        // True tells the list that the command has been dealt with. Command 3 moves QSOs, and 187
        // toggles the mark and steps one row down, so that repeating it marks consecutive rows.
        b->OnProcessPostCommand = [this, b] {
            switch (b->GetLastCommand()) {
            case 3:
                // Enter moves the marked QSOs, or else the current row, which the QSO of the
                // left table does not follow by itself.
                if (AnzahlMarkiert() > 0 || LadeAktuellLinks()) Verschiebe(nullptr);
                return true;
            case 187: WechsleMarkierung(true); return true;
            default: return false;
            }
        };
        // The list receiving the focus enables the move button (Enter on a row is its command 3).
        b->OnEnter = [this](TObject*) { btnLinksRechtsKV7->SetEnabled(true); btnLinksRechtsKV7->ZeichneNeu(); };
    } else {
        if (TqkBrowMarken* m = BrowMarken(b)) m->externdbselect = dbSelect.get();
        b->OnCalcFields = [c](TDataSet* ds) { c->DoBrowCalcFields(ds); };
        // The handler removes the QSO from the selection itself, with count and display, and then
        // answers false so that the list does not delete as well.
        b->OnBefore_Loesch = [this] {
            EntferneQSORechts();
            return false;
        };
        b->OnProcessPostCommand = [this, b] {
            if (b->GetLastCommand() != 188) return false;
            EntferneQSORechts();
            return true;
        };
        b->OnEnter = [this](TObject*) { btnLinksRechtsKV7->SetEnabled(false); btnLinksRechtsKV7->ZeichneNeu(); };
    }
}

// Frees in order of dependence: the controllers hold raw pointers to the tables, so they go first,
// then the lists' dbFeld is cleared, and only then are the tables freed. The marks are emptied
// before their table goes.
void Tauswahlqso::Freigeben() {
    if (freigegeben_) return;
    freigegeben_ = true;
    AuswahlControlRechtsCtrl.reset();
    BrowCtrlLinks.reset();
    BrowCtrlRechts.reset();
    if (BrowLinks) BrowLinks->dbFeld = nullptr;
    if (BrowRechts) BrowRechts->dbFeld = nullptr;
    dbQSOL.reset();
    dbQSOR.reset();
    if (dbSelect) dbSelect->LeereTabelle(false);
    dbSelect.reset();
    NurWennListe.clear();
    nichtWennListe.clear();
    nurBedingungen_.reset();
    nichtBedingungen_.reset();
}

void Tauswahlqso::PreFormDestroy() {
    if (InFilter) {
        // The loop lets the message processing run: freeing its tables now would pull them from
        // under it. It stops after the current QSO and frees then.
        StopFilter = true;
        FreigebenNachLauf = true;
        return;
    }
    // Must come before Freigeben, as it still needs the controllers and the project. It clears
    // aktiv, so a second pass does not store the state again.
    if (aktiv) SpeichereFensterzustand();
    Freigeben();
}

// Catches up on what was put off during a loop. InFilter must already be false when this is
// called, otherwise PreFormDestroy would just postpone the freeing again. Each flag is cleared
// before its action, so the action cannot be started twice.
void Tauswahlqso::NachLauf() {
    if (FreigebenNachLauf) {
        FreigebenNachLauf = false;
        PreFormDestroy();
    }
    if (SchliessenNachLauf) {
        SchliessenNachLauf = false;
        Close();
    }
}

// ------------------------------------------------------------------------------------------------
// counts and the OK button

Integer Tauswahlqso::AnzahlRechts() { return dbQSOR ? dbQSOR->getAnzQSO() : 0; }

Integer Tauswahlqso::AnzahlMarkiert() { return dbSelect ? dbSelect->Zaehle(String(), u"*") : 0; }

// Besides the label this sets markenAnzahl_, which the row painting checks; it must be called
// after each change to the marks, or the highlighting will not match them.
void Tauswahlqso::ZeigeAnzahlMarkiert(Integer n) {
    markenAnzahl_ = n;
    if (lanzmarkiert_wert) lanzmarkiert_wert->SetCaption(IntToStr(n));
}

// Hooks the highlighting of marked rows into the left grid. The grid is remembered so that
// repeated calls do not wrap the handler around itself; a newly created grid is hooked again.
void Tauswahlqso::ZeichneMarkierteZeilen() {
    TDBGrid* g = BrowLinks ? BrowLinks->DatenGrid() : nullptr;
    if (!g || g == markenGrid_) return;
    markenGrid_ = g;
    TDrawColumnCellEvent alt = g->OnDrawColumnCell;
    g->OnDrawColumnCell = [this, g, alt](TObject* s, const TRect& r, Integer dc, TColumn* col, TGridDrawState st) {
        // The former handler paints first, since the fill below has to cover its result.
        if (alt) alt(s, r, dc, col, st);
        // The remembered count is tested before the table, so that painting without marks costs no
        // search for each cell.
        if (markenAnzahl_ <= 0 || !dbSelect || !col || BrowLinks->brLayout == ebrLayoutIcons) return;
        TDataSet* ds = BrowLinks->GetDataSet();
        TField* id = ds ? ds->FindField(u"hrowID") : nullptr;
        if (!id || !dbSelect->FindeRef(id->AsInteger())) return;
        TCanvas& c = g->Canvas();
        c.Brush().SetColor(RGB(0, 120, 215));
        c.FillRect(r);
        c.Font().SetColor(clWhite);
        // The fill has wiped out the cell text, so it is drawn again, vertically centred: a cell
        // 20 high with text 14 high starts 3 below the top, and text taller than the cell starts
        // at the top. The clear brush keeps the text from painting its own background; it is set
        // back to solid for the next cell.
        if (TField* f = col->Field()) {
            c.Brush().SetStyle(bsClear);
            c.TextRect(r, r.Left + 2, r.Top + std::max(0, (r.Height() - c.TextHeight(u"Wg")) / 2), f->DisplayText());
            c.Brush().SetStyle(bsSolid);
        }
    };
}

// Shows the size of the selection and adapts the OK button to it. Just the embedded window changes
// the caption, because there the button leads back to the print window or on to printing.
void Tauswahlqso::AktualisiereAnzahlRechts() {
    const Integer n = AnzahlRechts();
    lanzausgewaehlt_wert->SetCaption(IntToStr(n));
    if (n <= 0) {
        btnOKkv7->SetBtnMuster(ePaintBtnHellGruenAufSeite);
        if (eingebettet) lbtnOKkv7->SetCaption(Uebersetze(u"zurück zum Druckfenster"));
    } else {
        btnOKkv7->SetBtnMuster(ePaintBtnGruenAufSeite);
        if (eingebettet) lbtnOKkv7->SetCaption(Uebersetze(u"OK und weiter zum Druck"));
    }
    lbtnOKkv7->Font().SetStyle(0);
    btnOKkv7->ZeichneNeu();
}

// ------------------------------------------------------------------------------------------------
// moving

bool Tauswahlqso::LadeAktuellLinks() {
    // Moves dbQSOL to the list's current row, as the table does not follow the list. The reference
    // is compared after loading, so true guarantees that the table really stands on the row the
    // user sees.
    if (!dbQSOL || !BrowLinks->PBrowser) return false;
    const Integer ref = BrowLinks->GetCurrentDatRef();
    return ref > 0 && dbQSOL->reloadRef(ref) && dbQSOL->getWorkRefNr() == ref;
}

// Copies one QSO to the right and returns true only if it was added. With a sender the current
// left row is loaded first; null means the caller has already positioned dbQSOL, as the loops do.
bool Tauswahlqso::UebernehmeQSO(TObject* Sender) {
    if (!dbLabel || !dbQSOL || !dbQSOR) return false;
    if (Sender && !LadeAktuellLinks()) return false;
    const bool knopf = Sender == btnLinksRechtsKV7 || Sender == btnLinksRechts_alt;
    bool kopiert = false;
    // The inner function lets a declined question or a duplicate end the copying early, while the
    // step to the next row below still happens.
    [&] {
        // Answering no to the first question skips this QSO. After a yes, the second question can
        // turn the test off, and then later QSOs are neither looked up nor asked about.
        if (Bereitsabfrage && LabelDruckAuswahl().Bereitsgedruckt(*dbQSOL)) {
            const String frage = Uebersetze(u"Für dieses Rufzeichen/Mode/Band wurde bereits ein Label gedruckt") + u" (" +
                                 dbQSOL->LbGet(2) + u"/" + dbQSOL->LbGet(1) + u"). " + Uebersetze(u"Trotzdem drucken?");
            const String titel = Uebersetze(u"Drucktest");
            if (!Messages().qkJaNeinFrage(titel, titel, frage, true)) return;
            if (Messages().qkJaNeinFrage(titel, titel, Uebersetze(u"Test auf bereits gedruckte QSO abbrechen?"), true))
                Bereitsabfrage = false;
        }
        // The duplicate test on the second query keeps the right list's own position.
        const Integer nr = dbQSOL->getWorkRefNr();
        bool doppelt = false;
        // Duplicates are searched for here only with DateiTyp 9; for other values CopyFrom alone
        // decides. The driver has to be set back to query 0 afterwards, or the following accesses
        // would run on the second query.
        if (dbLabel->getLL_().DateiTyp == 9) {
            TSqLiteDriver* d = dbQSOR->getDB() ? dbQSOR->getDB()->SqLiteTreiber : nullptr;
            if (d) d->setAktFDQuery(1);
            doppelt = FindeNr(*dbQSOR, nr);
            if (d) d->setAktFDQuery(0);
        }
        if (doppelt) return;
        if (dbQSOR->CopyFrom(dbQSOL.get(), eDBcopyAddFastChecked, dbQSOR->CopyVorbereitet, String(), true)) {
            kopiert = true;
            // The criteria run holds this lock and updates the count once at its end instead of
            // after each QSO.
            if (!SperreBrowRechtsUpdate) AktualisiereAnzahlRechts();
        }
    }();
    if (knopf) BrowLinks->lwLineDown();
    return kopiert;
}

// Moves the QSO and then the others suggested for it. Since this path requires DateiTyp 9, a
// suggestion already on the right is dropped by the duplicate test in UebernehmeQSO.
void Tauswahlqso::UebernehmeMitVorschlag(TObject* Sender, bool vormerkerAusschliessen) {
    // The suggestion list exists only with label printing; without it the QSO moves as it stands.
    if (!LabelDruckAuswahlRolle().Registriert() || !dbLabel || dbLabel->getLL_().DateiTyp != 9) {
        UebernehmeQSO(Sender);
        return;
    }
    if (Sender && !LadeAktuellLinks()) return;
    const Integer ref = dbQSOL->getWorkRefNr();
    TStringList liste;
    LabelDruckAuswahl().ZeigeQSLVorschlagsliste(dbLabel, dbQSOL->LbGet(2), StrToIntDef(dbQSOL->LbGet(59), 0), false,
                                                liste, vormerkerAusschliessen, false);
    if (liste.Count() == 0) {
        UebernehmeQSO(Sender);
        return;
    }
    // Building the suggestions may have moved the left table, so the original QSO is loaded again
    // and copied first. The null sender keeps the table on that reference and also means that the
    // left cursor does not step down.
    dbQSOL->reloadRef(ref);
    UebernehmeQSO(nullptr);
    for (Integer i = 0; i < liste.Count(); ++i)
        if (dbQSOL->reloadRef(StrToIntDef(liste[i], -1))) UebernehmeQSO(nullptr);
}

// Shows the right list from its first row, or on the QSO the table currently stands on.
void Tauswahlqso::ZeigeRechts(bool vonAnfang) {
    if (!dbQSOR) return;
    if (vonAnfang)
        BrowRechts->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    else
        BrowRechts->SetAndUpdateBrowser(dbQSOR->getWorkRefNr(), eBrowRefExakt, true, String());
}

// Moves the marked QSOs after a question, or without marks just the current one. A null sender, as
// from the Enter key, requires dbQSOL to be positioned already when nothing is marked, and takes
// no suggestions in that case.
void Tauswahlqso::Verschiebe(TObject* Sender) {
    if (!dbQSOL || !dbQSOR) return;
    const bool vorschlag = Setups().getQSL()->QSLVorschlag;
    const Integer marken = AnzahlMarkiert();
    if (marken < 1) {
        if (vorschlag && Sender)
            UebernehmeMitVorschlag(Sender, false);
        else
            UebernehmeQSO(Sender);
        if (!SperreBrowRechtsUpdate) ZeigeRechts(false);
        return;
    }
    const String titel = Uebersetze(u"Übernahme");
    if (!Messages().qkJaNeinFrage(titel, titel, IntToStr(marken) + u" " + Uebersetze(u"selektierte Datensätze übernehmen?"),
                                  true))
        return;
    // The loop moves the left table, so the visible row is remembered and restored if the plain
    // refresh fails.
    const Integer merk = BrowLinks->PBrowser ? BrowLinks->GetCurrentDatRef() : 0;
    {
        // The block ends the three cache brackets before the counts and lists are brought up to
        // date.
        TCacheKlammer c1(*dbSelect, false, false), c2(*dbQSOL, false, false), c3(*dbQSOR, false, false);
        for (bool ok = dbSelect->Erste(Integer{1}, eDBLimitAll, String()); ok; ok = dbSelect->Naechste(false, true)) {
            const Integer ref = dbSelect->Ref();
            // A mark whose QSO can no longer be loaded is passed over; it is removed with the
            // others after the loop.
            if (!dbQSOL->reloadRef(ref)) continue;
            if (vorschlag)
                UebernehmeMitVorschlag(nullptr, true);
            else
                UebernehmeQSO(nullptr);
        }
        dbSelect->LeereTabelle(false);
    }
    ZeigeAnzahlMarkiert(AnzahlMarkiert());
    AktualisiereAnzahlRechts();
    ZeigeRechts(false);
    if (BrowLinks->PBrowser && !BrowLinks->RefreshBrow(false) && merk > 0)
        BrowLinks->SetAndUpdateBrowser(merk, eBrowRefExakt, true, String());
}

// ------------------------------------------------------------------------------------------------
// the criteria run

bool Tauswahlqso::PruefeUndUebernehme() {
    // Tests the QSO dbQSOL stands on and copies it if the only-if rows are met and the not-if rows
    // are not. Each row the SQL filter lets through is tested again here.
    if (!dbQSOL) return false;
    // Operator 255 marks a row not in use: a side with 255, 255, 3, 255 is in use, one with four
    // times 255 is not.
    static const auto inGebrauch = [](const std::vector<PHListE>& l) {
        for (const PHListE& e : l)
            if (e.opNr != 255) return true;
        return false;
    };
    // Normally FuehreAuswahlAus has built both sets afresh for the run; they are made here only if
    // absent, so that they are not rebuilt for each QSO.
    if (!nurBedingungen_) nurBedingungen_ = std::make_unique<TQSOBedingungen>(BedingungenAusListe(NurWennListe));
    if (!nichtBedingungen_) nichtBedingungen_ = std::make_unique<TQSOBedingungen>(BedingungenAusListe(nichtWennListe));
    TdbProject* logbuch = Projecte().getAktProject();
    if (!NurWennListe.empty() && !QSOErfuelltBedingungen(logbuch, *dbQSOL, nullptr, nullptr, *nurBedingungen_, true))
        return false;
    // A not-if side without a row in use is skipped; if such an empty set counted as met, it would
    // reject every QSO.
    if (inGebrauch(nichtWennListe) &&
        QSOErfuelltBedingungen(logbuch, *dbQSOL, nullptr, nullptr, *nichtBedingungen_, true))
        return false;
    return UebernehmeQSO(nullptr);
}

// Step 0 starts the progress bar, step 1 is called after each QSO, and any other value does
// nothing.
void Tauswahlqso::AuswahlFortschritt(Integer schritt, Integer n, bool bewegt) {
    switch (schritt) {
    case 0:
        // The maximum is at least 1, also for an empty log. It is the size of the whole log while
        // n counts only filtered rows, so with 5000 QSOs and 300 hits the bar ends at 300 of 5000.
        ProgressBar1->SetMax(n > 0 ? n : 1);
        ProgressBar1->SetPosition(0);
        ProgressBar1->SetVisible(true);
        break;
    case 1:
        // The right list is redrawn every 200 QSOs, and only if one was copied since the last
        // multiple of 200: a copy at 37 shows at 200, but without another one nothing is redrawn
        // at 400.
        if (n % 200 == 0 && bewegt) ZeigeRechts(false);
        if (n % 100 == 0) {
            ProgressBar1->SetPosition(n);
            // Lets the Stop click and a closing window get through; both merely set flags while
            // InFilter is true.
            Application->ProcessMessages();
        }
        break;
    default: break;
    }
}

// Runs the criteria dialog and then copies the matching QSOs. Called again during a run, it only
// asks that run to stop, and QSOs copied until then stay in the selection.
void Tauswahlqso::FuehreAuswahlAus() {
    if (InFilter) {
        StopFilter = true;
        return;
    }
    if (!dbQSOL || !dbQSOR) return;
    SperreSchalter();
    const String altCaption = btnCheckkv4->Caption();
    btnCheckkv4->SetCaption(Uebersetze(u"Stop"));
    // Set before the dialog opens, because a modal dialog processes messages too: a window
    // destroyed meanwhile is then freed only in NachLauf.
    InFilter = true;
    StopFilter = false;
    try {
        TAuswahlQSOOptionenCtrl ctrl(this, dbLabel, true);
        const Integer r = ctrl.Execute();
        if (r == 1) {
            // OK in the dialog has stored the rows in the settings, so they are fetched from there
            // and the conditions of an earlier run are replaced.
            AuswahlQSOOptionenFkt().AufbauListeAusSetup(NurWennListe, nichtWennListe);
            nurBedingungen_ = std::make_unique<TQSOBedingungen>(BedingungenAusListe(NurWennListe));
            nichtBedingungen_ = std::make_unique<TQSOBedingungen>(BedingungenAusListe(nichtWennListe));
            TdbProject* logbuch = Projecte().getAktProject();
            // Lives to the end of this branch, so the bulk copy is finished before the counting
            // and display below, even after an exception.
            TCopyKlammer copy(*dbQSOR, *dbQSOL);
            const Integer anzahl = dbQSOL->getAnzQSO();
            AuswahlFortschritt(0, anzahl, false);
            const String nur = BedingungenAlsSQL(logbuch, BedingungenAusListe(NurWennListe), false);
            const String nicht = BedingungenAlsSQL(logbuch, BedingungenAusListe(nichtWennListe), false);
            String filter = nur;
            // Joins both sides: "A" and "B" give "A AND  NOT B", and "B" alone gives " NOT B". NOT
            // binds tighter than AND and OR, so the not-if text has to be one closed expression.
            if (!nicht.empty()) filter = nur.empty() ? u" NOT " + nicht : nur + u" AND  NOT " + nicht;
            TFlagKlammer sperre(SperreBrowRechtsUpdate);
            Integer n = 0;
            bool bewegt = false;
            // Runs in the sort order the left list is showing, so the QSOs are copied in the order
            // the user sees; without a list or a valid key, key 1 is used.
            const Integer key = BrowLinks->PBrowser ? BrowLinks->GetCurrentKeyNr() : 1;
            for (bool ok = dbQSOL->Erste(key > 0 ? key : 1, eDBLimitAll, filter); ok && !StopFilter;
                 ok = dbQSOL->Naechste(false, true)) {
                ++n;
                if (PruefeUndUebernehme()) bewegt = true;
                AuswahlFortschritt(1, n, bewegt);
                // Reset only after AuswahlFortschritt has seen it, otherwise the copies of the
                // last 200 QSOs would not be shown.
                if (n % 200 == 0) bewegt = false;
            }
            AuswahlFortschritt(2, n, false);
        } else if (r == 2) {
            ZeigeRechts(false);
            BrowRechts->Invalidate();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"Tauswahlqso.FuehreAuswahlAus");
    }
    // From here on the steps also run after an exception, so that counts, button and flags are
    // right again in any case.
    ZeigeAnzahlMarkiert(AnzahlMarkiert());
    AktualisiereAnzahlRechts();
    ProgressBar1->SetVisible(false);
    // Has to be false before NachLauf, which could not free anything otherwise.
    InFilter = false;
    btnCheckkv4->SetCaption(altCaption.empty() || altCaption == Uebersetze(u"Stop") ? Uebersetze(u"QSO-Auswahl")
                                                                                     : Uebersetze(u"QSO-Auswahl"));
    // Not worth redrawing when the window is about to be freed or closed.
    if (!FreigebenNachLauf && !SchliessenNachLauf) ZeigeRechts(true);
    FreigabeSchalter();
    // Must stay last: it may free the tables or close the window.
    NachLauf();
}

// ------------------------------------------------------------------------------------------------
// marks

void Tauswahlqso::WechsleMarkierung(bool runter) {
    if (!dbSelect || !LadeAktuellLinks()) return;
    // The current row's reference out of the marks, or into them.
    const Integer ref = dbQSOL->getWorkRefNr();
    // A hit leaves dbSelect on the found row, which is the one Loesche removes; otherwise the
    // record is cleared before the new reference is added.
    if (dbSelect->FindeRef(ref)) {
        dbSelect->Loesche();
    } else {
        dbSelect->Clear();
        dbSelect->SetRef(ref);
        dbSelect->Add(eDBAddFast);
    }
    ZeigeAnzahlMarkiert(AnzahlMarkiert());
    BrowLinks->UpdateBrowserScreen();
    if (runter) BrowLinks->lwLineDown();
}

// Marks all QSOs of the left list afresh. It shares InFilter and StopFilter with the criteria run,
// so calling either one during the other stops the running loop; marks set before a stop remain.
void Tauswahlqso::MarkiereAlle() {
    if (InFilter) {
        StopFilter = true;
        return;
    }
    if (!dbSelect || !dbQSOL) return;
    try {
        TCacheKlammer cache(*dbSelect, false, false);
        dbSelect->LeereTabelle(false);
        // Inside the try block, so that InFilter is already false again when NachLauf is reached,
        // with or without an exception.
        TFlagKlammer lauf(InFilter);
        StopFilter = false;
        Integer n = 0;
        const Integer key = BrowLinks->PBrowser ? BrowLinks->GetCurrentKeyNr() : 1;
        for (bool ok = dbQSOL->Erste(key > 0 ? key : 1, eDBLimitAll, String()); ok && !StopFilter;
             ok = dbQSOL->Naechste(false, true)) {
            dbSelect->Clear();
            dbSelect->SetRef(dbQSOL->getWorkRefNr());
            dbSelect->Add(eDBAddFast);
            ++n;
            // The running number is shown directly to spare a count; the true number is fetched
            // from the table after the loop.
            if (n % 10 == 0) ZeigeAnzahlMarkiert(n);
            // Every mark lets the window work, so that a second click can stop the loop.
            if (n % 50 == 0) Application->ProcessMessages();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"Tauswahlqso.MarkiereAlle");
    }
    ZeigeAnzahlMarkiert(AnzahlMarkiert());
    if (!FreigebenNachLauf && BrowLinks->PBrowser) BrowLinks->RefreshBrow(true);
    NachLauf();
}

// Drops all marks, returns to the row that was current, and resets the footer's search field if it
// contains text.
void Tauswahlqso::MarkierungenAufheben() {
    if (!dbSelect) return;
    const Integer merk = BrowLinks->PBrowser ? BrowLinks->GetCurrentDatRef() : 0;
    dbSelect->LeereTabelle(false);
    ZeigeAnzahlMarkiert(0);
    if (BrowLinks->PBrowser && !BrowLinks->RefreshBrow(false) && merk > 0)
        BrowLinks->SetAndUpdateBrowser(merk, eBrowRefExakt, true, String());
    if (BrowLinks->eFooterSuchFeld && !BrowLinks->eFooterSuchFeld->Text().empty()) BrowLinks->SuchfeldResetOnClick(this);
}

// ------------------------------------------------------------------------------------------------
// removing, changing, OK

void Tauswahlqso::EntferneQSORechts() {
    // The reference is checked after loading, so that nothing but the row shown as current is
    // deleted. The list is refreshed even when nothing could be removed.
    if (!dbQSOR || !BrowRechts->PBrowser) return;
    const Integer ref = BrowRechts->GetCurrentDatRef();
    if (ref > 0 && dbQSOR->reloadRef(ref) && dbQSOR->getWorkRefNr() == ref && dbQSOR->Loesche())
        AktualisiereAnzahlRechts();
    BrowRechts->RefreshBrow(true);
}

// Empties the whole selection after a question. The buttons are locked meanwhile and released
// after a refusal or a caught exception too.
void Tauswahlqso::RechtsLeeren() {
    if (!dbQSOR) return;
    SperreSchalter();
    try {
        if (Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                     Uebersetze(u"Alle ausgewählten Datensätze löschen ?"), false)) {
            dbQSOR->LeereTabelle(false);
            AktualisiereAnzahlRechts();
            ZeigeRechts(true);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"Tauswahlqso.RechtsLeeren");
    }
    FreigabeSchalter();
}

// Opens the current left QSO for editing. The reference is taken beforehand, so the list finds the
// row again even if the change has moved it to another place in the sort order.
void Tauswahlqso::QSOAendern() {
    if (!dbQSOL || !BrowLinks->PBrowser) return;
    const Integer ref = BrowLinks->GetCurrentDatRef();
    if (ref <= 0) return;
    if (KVModulLEFkt().ZeigeKlein(this, ref, String(), eShowLog2, Projecte().getAktProject(), false)) {
        Application->ProcessMessages();
        BrowLinks->SetAndUpdateBrowser(ref, eBrowRefExakt, true, String());
    }
}

// Stores the columns and passes on the selection. Embedded, it only posts a message to the main
// window, which is handled after this method has returned; standing alone, it ends the modal
// window with mrOk.
void Tauswahlqso::OK() {
    if (BrowCtrlLinks) BrowCtrlLinks->SchreibeSpalten();
    if (BrowCtrlRechts) BrowCtrlRechts->SchreibeSpalten();
    if (eingebettet && Hauptform) {
        PostMessage(Hauptform->Handle(), WMLabelDrucken, 0, 0);
        return;
    }
    SetModalResult(mrOk);
}

// Locks the buttons, in the label window through its own routine, otherwise on this form's button
// panel. Each call needs a matching FreigabeSchalter.
void Tauswahlqso::SperreSchalter() {
    if (Hauptform && LabelDruckAuswahl().IstLabelFenster(Hauptform))
        LabelDruckAuswahl().AusHauptForm(Hauptform);
    else
        LayoutObjekt().AusForm(panelbuttonsKv4, nullptr);
}

// The condition must stay the same as in SperreSchalter, or the wrong set of buttons would be
// released.
void Tauswahlqso::FreigabeSchalter() {
    if (Hauptform && LabelDruckAuswahl().IstLabelFenster(Hauptform))
        LabelDruckAuswahl().InHauptForm(Hauptform);
    else
        LayoutObjekt().InForm(panelbuttonsKv4, nullptr);
}

// ------------------------------------------------------------------------------------------------
// widths and the stored state

Integer Tauswahlqso::BrowColWidths(bool links, Integer i) {
    // Converts a stored width to screen pixels and applies the list's own scale: 100 pixels at a
    // scale of 1.25 become 125. Columns outside the 52 stored ones get 0.
    if (i > 51 || i < 0) return 0;
    const auto& s = Setups().getLayout()->spalten;
    const Integer w = Breite16(links ? s.LabelLinksSpalten : s.LabelRechtsSpalten, i);
    TqkBrow* b = links ? BrowLinks : BrowRechts;
    const double faktor = b ? b->FScale() : 1.0;
    return static_cast<Integer>(std::nearbyint(Wert2ScreenX(w, eFontFaktorWidth) * faktor));
}

// Stores the widths of one side in the layout settings, converted back from pixels. It does
// nothing in other layouts, without a browser or while a zoom adjustment is pending, when the grid
// does not yet have its final widths.
void Tauswahlqso::SpeichereBreiten(bool links) {
    TqkBrow* b = links ? BrowLinks : BrowRechts;
    if (!b || Form_anpassungnachzoomvorgemerkt || b->brLayout != ebrLayoutLang || !b->PBrowser) return;
    ToSetupLayout l = *Setups().getLayout();
    auto& a = links ? l.spalten.LabelLinksSpalten : l.spalten.LabelRechtsSpalten;
    const Integer n = b->GridColCount();
    // Column 0 is left out, and entries beyond the grid keep their old value: with a column count
    // of 20, entries 1 to 19 are written.
    for (Integer i = 1; i <= 51 && i < n; ++i)
        SetzeBreite16(a, i, Screen2WertX(b->GridColWidths(i, true, formskaliert), eFontFaktorWidth));
    Setups().setLayout(std::move(l));
}

// Stores columns, sort keys, window position and list widths. Clearing aktiv first makes sure that
// PreFormDestroy stores once and that the side panel is no longer rebuilt.
void Tauswahlqso::SpeichereFensterzustand() {
    aktiv = false;
    if (!Form_anpassungnachzoomvorgemerkt) {
        if (BrowCtrlLinks) BrowCtrlLinks->SchreibeSpalten();
        if (BrowCtrlRechts) BrowCtrlRechts->SchreibeSpalten();
    }
    if (BrowLinks->PBrowser) {
        // Settings are changed on a copy and handed back as a whole, so the other fields of the
        // record are kept.
        ToSetupWeitere w = *Setups().getWeitere();
        w.AuswahlQSOKeynr = static_cast<Byte>(BrowLinks->GetCurrentKeyNr());
        Setups().setWeitere(std::move(w));
    }
    if (!dbLabel) return;
    TLZuvuzev ll = dbLabel->getLL_();
    if (BrowRechts->PBrowser) ll.QSOAktSchluessel = static_cast<Byte>(BrowRechts->GetCurrentKeyNr());
    if (!eingebettet) LayoutObjekt().SpeicherFensterPosition(this, u"auswqso");
    ll.maximized = WindowState() == wsMaximized ? 1 : 0;
    // Size and position are taken only from the normal state, so that a maximized window does not
    // overwrite the size it should return to. The signed type keeps negative positions, as on a
    // monitor left of the main one.
    if (WindowState() == wsNormal) {
        ll.MHeight_alt = static_cast<std::int16_t>(Height());
        ll.MWidth_alt = static_cast<std::int16_t>(Width());
        ll.MTop_alt = static_cast<std::int16_t>(Top());
        ll.MLeft_alt = static_cast<std::int16_t>(Left());
    }
    ll.LinksWidth = static_cast<std::int16_t>(panelBrowLinks->Width() - panelBrowLinks->Margins().Left());
    ll.RechtsWidth = static_cast<std::int16_t>(PanelBrowRechts->Width() - PanelBrowRechts->Margins().Right());
    // These widths go to the layout settings, not into ll, which is written to the project below
    // in a single change.
    SpeichereBreiten(true);
    SpeichereBreiten(false);
    dbLabel->setLL(ll);
    dbLabel->Change(eDBChangeStd, u"Tauswahlqso.SpeichereFensterzustand");
}

// ------------------------------------------------------------------------------------------------
// the side panel

void Tauswahlqso::DoFormInitRechtsCtrl() {
    // Sets up the side panel for the list that has the focus, or for the left one if neither has
    // it. Before the window is active and after its state has been stored, nothing happens.
    if (!AuswahlControlRechtsCtrl || !aktiv) return;
    SchreibeProtokoll(u"TAuswahlQSO.DoFormInitRechtsCtrl in");
    TdbProject* logbuch = Projecte().getAktProject();
    enumShowLogWas was = eShowLabelLog;
    TWinControl* akt = GetSkalForm()->ActiveControl();
    if (akt && (akt == BrowRechts || BrowRechts->ContainsControl(akt))) was = eShowLabelQSO;
    AuswahlControlRechtsCtrl->reinit(logbuch, was);
    AuswahlControlRechtsCtrl->EinstellungenRechts();
    SchreibeProtokoll(u"TAuswahlQSO.DoFormInitRechtsCtrl out");
}

void Tauswahlqso::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (AuswahlControlRechtsCtrl) AuswahlControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
}

void Tauswahlqso::AktualisiereRechts() {
    SchreibeProtokoll(u"TAuswahlQSO.AktualisiereRechts in");
    // Goes through the scaling form, which may be another window when this one is embedded;
    // without such a form there is nothing to refresh.
    if (TqkForm* f = GetSkalForm()) f->AktualisiereRechtsCtrl();
    SchreibeProtokoll(u"TAuswahlQSO.AktualisiereRechts out");
}
