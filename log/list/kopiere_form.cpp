/*
 * Shows two logbooks in two lists and copies, moves or deletes QSOs between them. The constructor
 * builds the controls, and FormCreate then lets BaueSeite tie each list to its logbook, QSO table
 * and controller. Both lists share one mark table, dbSelect, so marks belong to one side at a
 * time, and nachbarLinksMarkiert_ says which. Transfers from buttons, menus, Enter and drops go
 * through Uebertrage, which hands both sides to kopierer. Mass marking starts from a timer in
 * DoAuswahl and lets messages through, so a stop or close can arrive during the run and takes
 * effect when it ends.
 */
#include "log/list/kopiere_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/logs_rechts.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/brow_marken.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {

constexpr Integer kHilfe = 310090004;
// The list command that VerbindeListe turns into marking the current row.
constexpr Word kBefehlEinfuegen = 187;

// Empty until a function is assigned through KopierAuswahlOptionen(), which hands out this
// variable by reference. DoAuswahl tests it before the call and reports a missing module while it
// is empty.
TKopierAuswahlOptionen g_auswahlOptionen;

// Callers pass 1 on entering and 2 on leaving a method. Without the program facade the trace is
// dropped.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Pads on the left to at least four characters: 7 gives "0007", while 12345 stays as it is.
String NullStr4(Integer n) {
    String s = IntToStr(n);
    while (s.size() < 4) s.insert(s.begin(), u'0');
    return s;
}

}  // namespace

TKopierAuswahlOptionen& KopierAuswahlOptionen() { return g_auswahlOptionen; }

TKopiereForm* TKopiereForm::initDirekt(TComponent* aowner, Integer nummer) { return new TKopiereForm(aowner, nummer); }

// Builds the controls first, then binds the window's events and calls InitForm and FormCreate
// last, because FormCreate uses nearly every control made here. nummer is the logbook of the right
// list; the left list takes the program's current project.
TKopiereForm::TKopiereForm(TComponent* aowner, Integer nummer) : TqkForm(aowner, false), lcnummer(nummer) {
    SetName(u"KopiereForm");
    SetCaption(u"Korvane - QSO kopieren");
    SetHelpContext(kHilfe);
    SetKeyPreview(true);
    SetClientSize(1100, 640);
    Constraints().MinWidth = 640;
    Constraints().MinHeight = 480;
    Font().SetName(u"Arial");

    const Integer akt = oProjecte ? oProjecte->GlobAktProject : 0;
    // Both sides work on project objects of their own, so BaueSeite can move them to another
    // logbook without moving the program's current project.
    dbProjectLinksEig = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    dbProjectLinksEig->FindeNr(akt);
    dbProjectRechtsEig = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (dbProjectRechtsEig->FindeNr(nummer)) {
        // A logbook without a name is labelled with its import file instead.
        lccaption = dbProjectRechtsEig->Name();
        if (lccaption.empty()) lccaption = dbProjectRechtsEig->ImportDatei();
    }

    pForm = new TqkPanel(this);
    pForm->SetParent(this);
    pForm->SetName(u"pFormKopiere");
    pForm->SetAlign(alClient);
    pForm->SetBevelOuter(bvNone);

    panelOben = new TqkPanel(this);
    panelOben->SetParent(pForm);
    panelOben->SetAlign(alTop);
    panelOben->SetHeight(45);
    panelOben->SetBevelOuter(bvNone);
    auto label = [this](TWinControl* p, const String& text, Integer l, Integer t, Integer w) {
        auto* b = new TLabel(this);
        b->SetParent(p);
        b->SetBounds(l, t, w, 20);
        b->SetCaption(text);
        return b;
    };
    lloglinks = label(panelOben, u"aktuelles Log:", 20, 14, 110);
    cloglinks = new TComboBox(this);
    cloglinks->SetParent(panelOben);
    cloglinks->SetBounds(136, 10, 249, 24);
    cloglinks->SetStyle(csDropDownList);
    cloglinks->OnSelect = [this](TObject*) { cloglinksChange(); };
    llogrechts = label(panelOben, u"Log2:", 568, 14, 60);
    clogrechts = new TComboBox(this);
    clogrechts->SetParent(panelOben);
    clogrechts->SetBounds(634, 10, 249, 24);
    clogrechts->SetStyle(csDropDownList);
    clogrechts->OnSelect = [this](TObject*) { clogrechtsChange(); };

    // The bottom panel: the status line above the button panel, which holds the left group (the
    // help button and the left list's buttons) and the right group.
    auto panel = [this](TWinControl* eltern, const char16_t* name, TAlign a) {
        auto* p = new TqkPaintPanel(this);
        p->SetParent(eltern);
        p->SetName(name);
        p->SetAlign(a);
        p->SetBevelOuter(bvNone);
        return p;
    };
    panelUnten = panel(pForm, u"panelUnten", alBottom);
    panelUnten->SetHeight(72);
    panelbuttonsKv4 = panel(panelUnten, u"panelbuttonsKv4", alBottom);
    panelbuttonsKv4->SetHeight(50);
    panelgruppelinks = panel(panelbuttonsKv4, u"panelgruppelinks", alLeft);
    panelgruppelinks->SetWidth(550);
    panelgrupperechts = panel(panelbuttonsKv4, u"panelgrupperechts", alClient);
    panelbuttonskv4links = panel(panelgruppelinks, u"panelbuttonskv4links", alNone);
    panelbuttonsrechtsKv4 = panel(panelgrupperechts, u"panelbuttonsrechtsKv4", alNone);
    // knopf holds x and ziel by reference: x is the left edge of the next button, ziel its parent.
    // Setting both anew starts another group. In the left group the widths 90, 100 and 110 plus
    // gaps of 4 put the buttons at 0, 94, 198 and 312.
    Integer x = 6;
    TWinControl* ziel = panelgruppelinks;
    auto knopf = [this, &x, &ziel](const char16_t* name, const String& text, TqkBitBtnKind art, Integer breite,
                                   std::function<void(TObject*)> f) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(ziel);
        // The qualified call takes TComponent's SetName, past one of the button classes.
        b->TComponent::SetName(name);
        // The kind is set before the caption, so the text given by the caller is the one that
        // stays.
        if (art != bkCustom) b->SetqkKind(art);
        b->SetBounds(x, 6, breite, 38);
        b->SetCaption(text);
        b->OnClick = std::move(f);
        x += breite + 4;
        return b;
    };
    btnHilfekv4 = knopf(u"btnHilfekv4", u"&Hilfe|", bkGHelp, 60, [this](TObject*) {
        if (!Application->HelpContext(kHilfe)) ZeigeModulFehlt(u"Hilfe");
    });
    x = 0;
    ziel = panelbuttonskv4links;
    // One handler serves the six marking buttons. The sender is the only thing that tells them
    // apart, and DoAuswahl compares it with the button pointers.
    auto auswahl = [this](TObject* s) { StarteAuswahl(s); };
    btnCheckkv4links = knopf(u"btnCheckkv4links", u"&QSO- Auswahl", bkCustom, 90, auswahl);
    btnCheckallekv4links = knopf(u"btnCheckallekv4links", u"&alle auswählen", bkCustom, 100, auswahl);
    btnCheckaufhebenkv4links = knopf(u"btnCheckaufhebenkv4links", u"&Auswahl aufheben", bkCustom, 110, auswahl);
    // The flags of Uebertrage are source side left, move and delete. With delete set the move flag
    // has no target to work on, as no second side is handed over.
    btnLoeschenkv4links = knopf(u"btnLoeschenkv4links", u"&Löschen|", bkGLoeschen, 70,
                                [this](TObject*) { Uebertrage(true, false, true); });
    btnSuchekv4links = knopf(u"btnSuchekv4links", u"Suche", bkGSuche, 60, [this](TObject*) { Suche(true); });
    x = 0;
    ziel = panelbuttonsrechtsKv4;
    btnCheckkv4rechts = knopf(u"btnCheckkv4rechts", u"&QSO- Auswahl", bkCustom, 90, auswahl);
    btnCheckallekv4rechts = knopf(u"btnCheckallekv4rechts", u"&alle auswählen", bkCustom, 100, auswahl);
    btnCheckaufhebenkv4rechts = knopf(u"btnCheckaufhebenkv4rechts", u"&Auswahl aufheben", bkCustom, 110, auswahl);
    btnLoeschenkv4rechts = knopf(u"btnLoeschenkv4rechts", u"&Löschen|", bkGLoeschen, 70,
                                 [this](TObject*) { Uebertrage(false, false, true); });
    btnSuchekv4rechts = knopf(u"btnSuchekv4rechts", u"Suche", bkGSuche, 60, [this](TObject*) { Suche(false); });
    btnOKkv4 = knopf(u"btnOKkv4", u"&Schließen|", bkGClose, 80, [this](TObject*) { btnOKkv4Click(); });

    panelstatus = panel(panelUnten, u"panelstatus", alTop);
    panelstatus->SetHeight(22);
    panelstatusrechts = panel(panelstatus, u"panelstatusrechts", alRight);
    panelstatusrechts->SetWidth(520);
    lanzahllinks_2 = label(panelstatus, u"Anzahl QSO:", 20, 2, 70);
    lanzahllinks = label(panelstatus, u"0", 95, 2, 55);
    lmarkiertlinks_2 = label(panelstatus, u"markiert:", 152, 2, 60);
    lmarkiertlinks = label(panelstatus, u"0", 216, 2, 60);
    lLogCheckkv4links = label(panelstatus, u"", 280, 2, 200);
    // Visible only while DoAuswahl runs, when it shows the QSO the run has reached.
    lLogCheckkv4links->SetVisible(false);
    lanzahlrechts_2 = label(panelstatusrechts, u"Anzahl QSO:", 4, 2, 70);
    lanzahlrechts = label(panelstatusrechts, u"0", 80, 2, 45);
    lmarkiertrechts_2 = label(panelstatusrechts, u"markiert:", 128, 2, 60);
    lmarkiertrechts = label(panelstatusrechts, u"0", 192, 2, 60);
    lLogCheckkv4rechts = label(panelstatusrechts, u"", 256, 2, 200);
    lLogCheckkv4rechts->SetVisible(false);
    for (TLabel* l : {lanzahllinks_2, lmarkiertlinks_2, lanzahlrechts_2, lmarkiertrechts_2}) l->SetAutoSize(true);

    panelListen = new TqkPanel(this);
    panelListen->SetParent(pForm);
    panelListen->SetAlign(alClient);
    panelListen->SetBevelOuter(bvNone);
    panelListen->OnResize = [this](TObject*) { pFormResize(); };
    // The right chooser starts right of the top panel's middle; the left button group takes half
    // of the button panel.
    panelOben->OnResize = [this](TObject*) {
        const Integer mitte = panelOben->ClientWidth() / 2;
        llogrechts->SetLeft(mitte + Wert2ScreenX(18, eFontFaktorWidth));
        clogrechts->SetLeft(llogrechts->Left() + llogrechts->Width() + Wert2ScreenX(20, eFontFaktorWidth));
    };
    panelbuttonsKv4->OnResize = [this](TObject*) { panelbuttonsKv4Resize(); };
    auto liste = [this](const String& name) {
        auto* b = new TqkBrow(this);
        b->SetName(name);
        b->SetParent(panelListen);
        return b;
    };
    BrowLinks = liste(u"BrowLinks");
    BrowLinks->SetHelpContext(100080001);
    BrowRechts = liste(u"BrowRechts");
    BrowRechts->SetHelpContext(100080002);
    BrowSplitterLinks = new TSplitter(this);
    BrowSplitterLinks->SetParent(panelListen);
    BrowSplitterRechts = new TSplitter(this);
    BrowSplitterRechts->SetParent(panelListen);
    auto leiste = [this](bool senkrecht) {
        auto* p = new TqkPaintPanel(this);
        p->SetParent(panelListen);
        p->SetBevelOuter(bvNone);
        // Five buttons of 25 pixels fill the 125 pixels of the bar's long side. Another button in
        // pfeil's rows needs a longer bar here and in AnpassungNachZoom.
        p->SetBounds(0, 0, senkrecht ? 25 : 125, senkrecht ? 125 : 25);
        return p;
    };
    panelbuttonsmittes = leiste(true);
    panelbuttonsmittew = leiste(false);
    auto pfeil = [this](TqkPanel* p, Integer i, bool senkrecht, const String& text, const String& hint,
                        std::function<void()> f) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(p);
        b->SetBounds(senkrecht ? 0 : i * 25, senkrecht ? i * 25 : 0, 25, 25);
        b->SetCaption(text);
        b->SetHint(hint);
        b->SetShowHint(true);
        b->OnClick = [f = std::move(f)](TObject*) { f(); };
        return b;
    };
    // The first flag names the source, so an arrow to the left passes false: the right list gives,
    // the left one takes.
    btnrlv = pfeil(panelbuttonsmittes, 0, true, u"<<", u"aktuellen Eintrag in die linke Liste verschieben", [this] { Uebertrage(false, true, false); });
    btnrl = pfeil(panelbuttonsmittes, 1, true, u"<", u"aktuellen Eintrag in die linke Liste kopieren", [this] { Uebertrage(false, false, false); });
    btnDrehs = pfeil(panelbuttonsmittes, 2, true, u"~", u"Position der Listen wechseln", [this] { btnDrehClick(); });
    btnlr = pfeil(panelbuttonsmittes, 3, true, u">", u"aktuellen Eintrag in die rechte Liste kopieren", [this] { Uebertrage(true, false, false); });
    btnlrv = pfeil(panelbuttonsmittes, 4, true, u">>", u"aktuellen Eintrag in die rechte Liste verschieben", [this] { Uebertrage(true, true, false); });
    // The lying bar has the same five actions. Up means the left list here, because pFormResize
    // puts BrowLinks on top when the lists stand one above the other.
    btnuov = pfeil(panelbuttonsmittew, 0, false, u"^^", u"aktuellen Eintrag in die obere Liste verschieben", [this] { Uebertrage(false, true, false); });
    btnuo = pfeil(panelbuttonsmittew, 1, false, u"^", u"aktuellen Eintrag in die obere Liste kopieren", [this] { Uebertrage(false, false, false); });
    btnDrehw = pfeil(panelbuttonsmittew, 2, false, u"~", u"Position der Listen wechseln", [this] { btnDrehClick(); });
    btnou = pfeil(panelbuttonsmittew, 3, false, u"v", u"aktuellen Eintrag in die untere Liste kopieren", [this] { Uebertrage(true, false, false); });
    btnouv = pfeil(panelbuttonsmittew, 4, false, u"vv", u"aktuellen Eintrag in die untere Liste verschieben", [this] { Uebertrage(true, true, false); });

    TimerDoAuswahl = new TTimer(this);
    // The marking run starts from this timer, so the click or menu handler that asked for it has
    // returned before the long loop begins.
    TimerDoAuswahl->SetInterval(1);
    TimerDoAuswahl->SetEnabled(false);
    TimerDoAuswahl->OnTimer = [this](TObject*) {
        // Switched off before the run, because DoAuswahl processes messages and a timer still on
        // would fire into it again.
        TimerDoAuswahl->SetEnabled(false);
        DoAuswahl(senderdoauswahl);
    };
    PopupLinks = BaueMenue(true);
    PopupRechts = BaueMenue(false);

    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    SetMessageHandler(WM_FormShow_auf_Haupttab, [this](TMessage&) { FormShowAufHaupttab(); });
    InitForm();
    FormCreate();
    // Assigning OnShow replaces the handler, so one that is already set is kept in davor and runs
    // before FormShow.
    OnShow = [this, davor = OnShow](TObject* s) {
        if (davor) davor(s);
        FormShow();
    };
}

// Takes things down in the order they depend on each other: column widths and geometry are saved
// while lists and controllers still exist, then the controllers go, then the QSO tables they were
// given.
TKopiereForm::~TKopiereForm() {
    // A mark action or run still on the stack would use what goes now: it is asked to stop; the
    // window's owners close it only once it has ended (Beschaeftigt).
    StopFilter = true;
    kopierer.StopLauf = true;
    // An Exception from saving is logged here, because one that leaves a destructor ends the
    // program.
    try {
        if (BrowCtrlLinks) BrowCtrlLinks->SchreibeSpalten();
        if (BrowCtrlRechts) BrowCtrlRechts->SchreibeSpalten();
        SchreibeGeometrie();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKopiereForm.FormDestroy");
    }
    // Goes first, as it was given the left project object and a callback into this window.
    KopierenControlRechtsCtrl.reset();
    BrowCtrlLinks.reset();
    BrowCtrlRechts.reset();
    // The lists belong to the form as components and outlive the tables reset below, so their
    // pointers to them are cleared first.
    if (BrowLinks) BrowLinks->dbFeld = nullptr;
    if (BrowRechts) BrowRechts->dbFeld = nullptr;
    dbQSOL.reset();
    dbQSOR.reset();
    if (dbSelect) dbSelect->LeereTabelle(false);
    dbSelect.reset();
    // Puts back the program-wide setting that FormCreate saved and switched off.
    if (oSetups) oSetups->getAnimation()->Flaggenlist = altglobflaggenlist;
    // This window changed the left logbook's record through its own object. The program's current
    // project is reloaded only if it is that same logbook.
    if (oProjecte && dbProjectLinksEig && dbProjectLinksEig->autore() == oProjecte->GlobAktProject)
        oProjecte->reloadAktProject(dbProjectLinksEig->autore());
}

// Finds the form whose scaling and focus count for pForm: the owner if it is a TqkForm, else the
// form that owns pForm's parent, else this window. pForm can hang in the main window, so this
// window is only the last choice.
TqkForm* TKopiereForm::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    if (pForm && pForm->Parent())
        if (auto* f = dynamic_cast<TqkForm*>(pForm->Parent()->Owner())) return f;
    return this;
}

// Builds the same menu for either list; links is captured by the entries and decides which list
// they act on. The entries are drawn by the layout object, scaled by the form that GetSkalForm
// finds when the menu opens.
TPopupMenu* TKopiereForm::BaueMenue(bool links) {
    auto* m = new TPopupMenu(this);
    m->SetOwnerDraw(true);
    auto eintrag = [this, m](const String& text, std::function<void()> f) {
        auto* i = new TMenuItem(m);
        i->SetCaption(text);
        // Separators come with an empty function and get no handler.
        if (f) i->OnClick = [f = std::move(f)](TObject*) { f(); };
        i->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) {
            if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, w, h, GetSkalForm());
        };
        i->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) {
            if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, GetSkalForm());
        };
        m->Items().Add(i);
        return i;
    };
    // MarkierungFuer has to agree first, since it may have to empty the other list's marks; after
    // a no the row stays as it is.
    eintrag(u"auswählen / Auswahl aufheben", [this, links] {
        if (MarkierungFuer(links)) MarkiereZeile(links, 1);
    });
    eintrag(u"-", nullptr);
    eintrag(u"Kopieren", [this, links] { Uebertrage(links, false, false); });
    eintrag(u"Verschieben", [this, links] { Uebertrage(links, true, false); });
    eintrag(u"Löschen", [this, links] { Uebertrage(links, false, true); });
    eintrag(u"erweiterte Suche", [this, links] {
        Suche(links);
    });
    eintrag(u"-", nullptr);
    // Passes the button, not the menu entry, as sender, because DoAuswahl recognises its task only
    // by the button pointers.
    eintrag(u"mehrere auswählen", [this, links] { StarteAuswahl(links ? btnCheckkv4links : btnCheckkv4rechts); });
    eintrag(u"alle auswählen", [this, links] { StarteAuswahl(links ? btnCheckallekv4links : btnCheckallekv4rechts); });
    eintrag(u"Auswahl für alle entfernen",
            [this, links] { StarteAuswahl(links ? btnCheckaufhebenkv4links : btnCheckaufhebenkv4rechts); });
    eintrag(u"-", nullptr);
    eintrag(u"Hilfe", [this] {
        if (!Application->HelpContext(kHilfe)) ZeigeModulFehlt(u"Hilfe");
    });
    return m;
}

// The text is more than display: the choosers' entries are found again by comparing it, in IndexOf
// and in both change handlers. A logbook named Test with number 12 gives "Test  (0012)" in the new
// layout, otherwise the import file stands in the brackets. Whoever changes the format must keep
// one text for filling and finding.
String TKopiereForm::EintragText(TdbProject& p) const {
    if (KV7Fkt(eKV7FktNurNeuLayout)) return p.Name() + u"  (" + NullStr4(p.autore()) + u")";
    return p.Name() + u"  (" + p.ImportDatei() + u")";
}

void TKopiereForm::FuelleAuswahl(TComboBox* c) {
    c->Items().Clear();
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    // A project object of its own walks the logbooks, so the records of the two sides do not move.
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true)) {
        // A nameless logbook gets no entry in the new layout, so IndexOf does not find it and its
        // chooser shows no selection.
        if (neu && p.Name().empty()) continue;
        c->Items().Add(EintragText(p));
    }
    // Sorting cuts the tie between an entry's position and the order of the logbooks, which is why
    // the change handlers search by text and not by index.
    if (neu) c->SetSorted(true);
}

// Brings the built controls to life: settings and choosers, then the mark table, then both sides,
// then geometry and look. BrowInitOK is set last and opens the choosers to the user.
void TKopiereForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    // The button panels take the pages' pattern.
    if (Setups().AktFarbschema() != eFarbschemaKV2)
        for (TqkPaintPanel* p : {panelbuttonsKv4, panelgruppelinks, panelgrupperechts, panelbuttonskv4links,
                                 panelbuttonsrechtsKv4})
            p->SetMuster(ePaintPSeitenHell);
    // The copier gets the same answer, so window and transfer agree on the layout.
    neuesLayout = KV7Fkt(eKV7FktAllg);
    kopierer.neuesLayout = neuesLayout;
    FuelleAuswahl(cloglinks);
    FuelleAuswahl(clogrechts);
    kopierer.alleueberspringen = kopierer.allehinzufuegen = kopierer.alleueberschreiben = kopierer.alleabbruch = false;
    if (oSetups) {
        // The flag list is switched off for as long as this window lives. The old value is kept
        // for the destructor.
        altglobflaggenlist = oSetups->getAnimation()->Flaggenlist;
        oSetups->getAnimation()->Flaggenlist = false;
    }
    BrowLinks->freeohnespalten = true;
    BrowRechts->freeohnespalten = true;
    dbSelect = std::make_unique<TdbSelect>(eSelect, eTreiberSQLite);
    // AnzahlMarkiert counts every row of this table, so rows left in it would count as marks.
    dbSelect->LeereTabelle(false);
    // The copier keeps plain pointers. They hold until the destructor, because neither object is
    // replaced before: for another logbook BaueSeite moves the project object and does not make a
    // new one.
    kopierer.dbSelect = dbSelect.get();
    kopierer.links = dbProjectLinksEig.get();
    lmarkiertlinks->SetCaption(u"0");
    lmarkiertrechts->SetCaption(u"0");
    // Comes after dbSelect is made, since BaueSeite hands that table to the list's marks.
    BaueSeite(true, dbProjectLinksEig->autore());
    cloglinks->SetItemIndex(cloglinks->Items().IndexOf(EintragText(*dbProjectLinksEig)));
    if (oProjecte && oProjecte->aktProject) oProjecte->aktProject->Change(eDBChangeStd, u"TKopiereForm.FormCreate");
    BaueSeite(false, lcnummer);
    clogrechts->SetItemIndex(clogrechts->Items().IndexOf(EintragText(*dbProjectRechtsEig)));
    // The last accepted entries, to which the choosers return when a choice is refused.
    cloglinksindex = cloglinks->ItemIndex();
    clogrechtsindex = clogrechts->ItemIndex();
    VerbindeListe(true);
    VerbindeListe(false);
    BrowLinks->SetWidth(BrowRechts->Width());
    LeseGeometrie();
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    // The status line in the bottom panel's colour, lightened.
    panelstatus->SetColor(Grafik().GetColorProzent_gc(LayoutObjekt().ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund"), 20));
    panelstatus->SetParentBackground(false);
    btnHilfekv4->SetVisible(!KV7Fkt(eKV7FktRechts));
    btnOKkv4->SetVisible(KV7Fkt(eKV7FktStartschalter));
    if (neuesLayout) {
        for (TqkBitBtn* b : {btnCheckkv4links, btnCheckkv4rechts, btnOKkv4}) b->wichtig = true;
        // The new layout keeps the lists side by side, so the switch button goes and the two
        // buttons below it close the gap: from 75 and 100 they move to 50 and 75 before scaling.
        btnDrehs->SetVisible(false);
        btnlr->SetTop(btnDrehs->Top());
        btnlrv->SetTop(btnlr->Top() + btnlr->Height());
        // The "|" in these captions is dropped for the new look: "&Löschen|" becomes "&Löschen".
        for (TqkBitBtn* b : {btnLoeschenkv4links, btnLoeschenkv4rechts, btnOKkv4})
            b->SetCaption(StringReplace(b->Caption(), u"|", u"", rfReplaceAll));
        BaueSeitenschalter();
        if (!LayoutObjekt().UseThemes())
            for (TLabel* l : {lloglinks, llogrechts}) l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(Color(), 0));
    }
    // Called by hand, because the buttons' visibility is settled only now and no resize need
    // follow.
    panelbuttonsKv4Resize();
    if (KV7Fkt(eKV7FktRechts)) {
        auto* skal = dynamic_cast<TqkForm*>(Owner());
        // The right panel's controller is scaled by the owner if that is a TqkForm. It starts on
        // the left logbook and reports back through AktualisiereVonRechts.
        KopierenControlRechtsCtrl = std::make_unique<TLogsControlRechtsCtrl>(
            skal ? skal : this, false, dbProjectLinksEig.get(), eShowZuvuzev,
            [this](bool mitspalten, bool mitupdate) { AktualisiereVonRechts(mitspalten, mitupdate); }, 35, pForm,
            BrowLinks->brLayout == ebrLayoutListe1);
    }
    // Until here cloglinksChange returns at once, and so does clogrechtsChange, so that filling
    // the choosers cannot rebuild a side.
    BrowInitOK = true;
}

// The right panel's controller calls this back. The current project is reloaded before the lists
// are refreshed, and each list gets the QSO view of its own logbook.
void TKopiereForm::AktualisiereVonRechts(bool mitspalten, bool mitupdate) {
    if (oProjecte && dbProjectLinksEig) oProjecte->reloadAktProject(dbProjectLinksEig->autore());
    if (BrowCtrlLinks) BrowCtrlLinks->AktualisiereListenVonRechts(mitspalten, true, false, mitupdate, &dbProjectLinksEig->QSOSicht());
    if (BrowCtrlRechts)
        BrowCtrlRechts->AktualisiereListenVonRechts(mitspalten, true, false, mitupdate, &dbProjectRechtsEig->QSOSicht());
}

// Does nothing while the window is not active or has no right panel. reinit comes first, so that
// the settings are shown for the logbook just chosen.
void TKopiereForm::DoFormInitRechtsCtrl() {
    if (!aktiv || !KopierenControlRechtsCtrl) return;
    Spur(u"TKopiereForm.DoFormInitRechtsCtrl in", 1);
    // The panel describes the logbook of the list that holds the focus.
    TqkForm* skal = GetSkalForm();
    TWinControl* fokus = skal ? skal->ActiveControl() : nullptr;
    bool rechts = false;
    // The focus may sit on a control inside the list, so the search goes up through the parents.
    // With the focus anywhere else, or nowhere, the panel takes the left logbook.
    for (TWinControl* c = fokus; c && !rechts; c = c->Parent()) rechts = c == BrowRechts;
    KopierenControlRechtsCtrl->reinit(rechts ? dbProjectRechtsEig.get() : dbProjectLinksEig.get(), eShowZuvuzev);
    KopierenControlRechtsCtrl->EinstellungenRechts();
    Spur(u"TKopiereForm.DoFormInitRechtsCtrl out", 2);
}

void TKopiereForm::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (!KopierenControlRechtsCtrl) return;
    Spur(u"TKopiereForm.DoFormSpeichereRechtsCtrl in", 1);
    KopierenControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    Spur(u"TKopiereForm.DoFormSpeichereRechtsCtrl out", 2);
}

void TKopiereForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Spur(u"TKopiereForm.AnpassungNachZoom in", 1);
    // An inactive window only notes the request, unless erzwingen wants it done now. A full pass
    // clears the note.
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        Spur(u"TKopiereForm.AnpassungNachZoom out", 2);
        return;
    }
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    LayoutObjekt().AnpassungFontsizeNachZoom(this, pForm, nullptr, false);
    // H and W turn design units into screen pixels, with the font factor for height and for width.
    // Sizes below are given in design units throughout.
    auto H = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    auto W = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    for (TControl* c : std::initializer_list<TControl*>{panelListen, panelbuttonsKv4, panelstatus, panelOben}) {
        c->SetAlignWithMargins(true);
        c->Margins().SetLeft(W(20));
        c->Margins().SetRight(W(20));
    }
    panelOben->Margins().SetTop(H(30));
    panelOben->Margins().SetBottom(H(20));
    panelbuttonsKv4->SetHeight(H(80));
    panelstatus->SetHeight(H(19));
    // The bottom panel has to hold exactly its two rows: without scaling 80 + 19 = 99.
    panelUnten->SetHeight(panelbuttonsKv4->Height() + panelstatus->Height());
    panelbuttonsKv4->Font().SetSize(RemFontX(1, nullptr));
    for (TLabel* l : {lloglinks, llogrechts}) l->Font().SetSize(RemFontX(1.4, nullptr));
    for (TLabel* l : {lanzahllinks_2, lanzahllinks, lmarkiertlinks_2, lmarkiertlinks, lanzahlrechts_2, lanzahlrechts,
                      lmarkiertrechts_2, lmarkiertrechts})
        l->Font().SetSize(RemFontX(1, nullptr));
    // The pFormResize call at the end sets each number anew behind its caption, so it is the
    // captions' positions that decide.
    lanzahllinks->SetLeft(W(88));
    lmarkiertlinks_2->SetLeft(W(152));
    lmarkiertlinks->SetLeft(W(216));
    lanzahlrechts->SetLeft(W(80));
    lmarkiertrechts_2->SetLeft(W(128));
    lmarkiertrechts->SetLeft(W(192));
    cloglinks->SetLeft(lloglinks->Left() + lloglinks->Width() + W(20));
    // The chooser may be as wide as W(249) but has to end at the middle, where the right chooser's
    // label starts. With a panel of 600 and a left edge of 150 it gets 600 / 2 - 150 = 150; in a
    // very narrow panel it keeps 50.
    cloglinks->SetWidth(std::max<Integer>(50, std::min<Integer>(W(249), panelOben->Width() / 2 - cloglinks->Left())));
    clogrechts->SetLeft(llogrechts->Left() + llogrechts->Width() + W(20));
    panelbuttonsmittes->SetWidth(W(25));
    panelbuttonsmittes->SetHeight(H(5 * 25));
    // The shown buttons one below the other (the new layout hides the switch button).
    for (Integer i = 0, n = 0; i < panelbuttonsmittes->ControlCount(); ++i)
        if (TControl* b = panelbuttonsmittes->Controls(i); b->Visible()) b->SetBounds(0, n++ * H(25), W(25), H(25));
    LayoutObjekt().changebtn(this, panelgruppelinks, 32, false, 0);
    LayoutObjekt().changebtn(this, panelgrupperechts, 32, false, 0);
    UpdateSeitenschalter();
    // Only a changed width sets off the layout of the panels inside; setting the same width again
    // would not.
    pForm->SetWidth(pForm->Width() + 1);
    pFormResize();
    Spur(u"TKopiereForm.AnpassungNachZoom out", 2);
}

// Puts the logbook nummer into one list, at the start and at each change of logbook. The
// references qso and ctrl stand for the members of the chosen side, so both sides run through the
// same steps: old handlers off, old controller and table gone, new ones made, handlers bound
// again.
void TKopiereForm::BaueSeite(bool links, Integer nummer) {
    TdbProject* p = links ? dbProjectLinksEig.get() : dbProjectRechtsEig.get();
    auto& qso = links ? dbQSOL : dbQSOR;
    auto& ctrl = links ? BrowCtrlLinks : BrowCtrlRechts;
    TqkBrow* brow = links ? BrowLinks : BrowRechts;
    // Left out when the project object already stands on this logbook, as it does for the first
    // build.
    if (p->autore() != nummer) p->FindeNr(nummer);
    // The list's events name the old controller: they go before it does.
    brow->OnBuildRow = nullptr;
    brow->OnSetHeaderFooter = nullptr;
    brow->OnInitSortList = nullptr;
    brow->OnSortList2Key = nullptr;
    brow->OnSuchFeld2KeyStr = nullptr;
    brow->OnBrowColWidths = nullptr;
    ctrl.reset();
    // The list must let go of the old table before the next line replaces and destroys it.
    brow->dbFeld = nullptr;
    qso = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ctrl = std::make_unique<TDatenQSOBrowCtrl>(links ? 35 : 36, brow, false, p, qso.get(), this, eLbLog);
    // The handlers below keep this plain pointer, not the unique_ptr. It lasts until ctrl is
    // reset, which is why the next call has to clear them before that.
    TDatenQSOBrowCtrl* c = ctrl.get();
    brow->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
    brow->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
    brow->OnInitSortList = [c] { c->DoBrowInitSortList(); };
    brow->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
    brow->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
    brow->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, false); };
    String caption, anzahl;
    c->reinit(links ? 35 : 36, caption, anzahl, eLbLog, eShowZuvuzev, false, false, p, qso.get(), true, 0, String(), String());
    // Both lists look up their marks in the same table. A mark therefore does not say which list
    // it came from; MarkierungFuer sees to it that only one side has marks.
    brow->internselect = eInternSelectdbSelect;
    if (auto* m = dynamic_cast<TqkBrowMarken*>(brow->Browinternselect.get())) m->externdbselect = dbSelect.get();
    (links ? lanzahllinks : lanzahlrechts)->SetCaption(IntToStr(p->getLL_().ZuvuzevAnzahl));
    // The list's start binds its display's drag events anew.
    VerbindeZiehen(links);
}

void TKopiereForm::VerbindeZiehen(bool links) {
    TqkBrow* brow = links ? BrowLinks : BrowRechts;
    TqkBrow* andere = links ? BrowRechts : BrowLinks;
    // The rows of a list are dragged onto the other list, which copies its current QSO.
    brow->OhneDrag = false;
    // The handlers go on the list and on its display control, because the mouse can be over
    // either. A list without a display control is served by the first alone.
    for (TControl* c : {static_cast<TControl*>(brow), brow->GetDBControl()}) {
        if (!c) continue;
        c->OnDragOver = [andere](TObject*, TObject* quelle, Integer, Integer, TDragState, bool& annehmen) {
            // Only rows of the other list are taken, so dropping a row on its own list does
            // nothing.
            annehmen = quelle && (quelle == andere || quelle == andere->GetDBControl());
        };
        c->OnDragDrop = [this, links, andere](TObject*, TObject* quelle, Integer, Integer) {
            // This list is the target, so the source flag is turned round: a drop on the left list
            // calls Uebertrage with links = false.
            if (quelle == andere || quelle == andere->GetDBControl()) Uebertrage(!links, false, false);
        };
    }
}

// Binds the events that need only the side, not the controller. BaueSeite does not clear them, so
// once per list is enough, however often the logbook changes.
void TKopiereForm::VerbindeListe(bool links) {
    TqkBrow* brow = links ? BrowLinks : BrowRechts;
    brow->GridSetPopupMenue(links ? PopupLinks : PopupRechts);
    brow->OnBrowEnter = [this, links] { Uebertrage(links, false, false); };
    brow->OnBrowDoppelKlick = [this, links] {
        if (MarkierungFuer(links)) MarkiereZeile(links, 1);
    };
    // Deleting from within the list takes the same way as the delete button and the menu entry.
    brow->OnBefore_Loesch = [this, links] {
        Uebertrage(links, false, true);
        return false;
    };
    // The drag handlers sit on the display control that GetDBControl returned earlier, so after a
    // change of the list's layout it is asked again.
    brow->SetOnChangebrLayout([this, links](TObject*) { VerbindeZiehen(links); });
    // True is returned only if the command was handled here. Other commands give false, and so
    // does a no to the question in MarkierungFuer.
    brow->OnProcessPostCommand = [this, links, brow] {
        if (brow->GetLastCommand() != kBefehlEinfuegen) return false;
        if (!MarkierungFuer(links)) return false;
        MarkiereZeile(links, 1);
        return true;
    };
}

// Collects plain pointers to one side for the copier. It is built anew for each transfer, because
// BaueSeite replaces the QSO tables and a kept copy would point to the old ones.
TKopierSeite TKopiereForm::Seite(bool links) {
    TKopierSeite s;
    s.logbuch = links ? dbProjectLinksEig.get() : dbProjectRechtsEig.get();
    s.qso = links ? dbQSOL.get() : dbQSOR.get();
    s.brow = links ? BrowLinks : BrowRechts;
    s.anzahl = links ? lanzahllinks : lanzahlrechts;
    s.markiert = links ? lmarkiertlinks : lmarkiertrechts;
    return s;
}

// All copying, moving and deleting passes through here. links names the source, and the other side
// is the target; for a delete there is none and the copier gets a null pointer.
void TKopiereForm::Uebertrage(bool links, bool verschieben, bool loeschen) {
    // A marking run is walking one of these QSO tables and filling the mark table, so no transfer
    // starts until it has ended.
    if (InFilter) return;
    TKopierSeite q = Seite(links), z = Seite(!links);
    // Tells the copier which side the marks in dbSelect belong to, which need not be the source
    // side of this call.
    kopierer.datselectlinks = nachbarLinksMarkiert_;
    kopierer.UebertrageQSOs(q, loeschen ? nullptr : &z, links, verschieben, loeschen);
    // A close asked for during the transfer was only noted; it is made up for here, now that the
    // copier has returned.
    if (schliessenNachAktion) StoppeUndSchliesse();
}

// ---------------------------------------------------------------------------------------------
// Logbooks of the lists

void TKopiereForm::LeereMarkierung() {
    // The table serves both lists, so both counters go to 0. The lists are not redrawn here; a
    // caller that keeps its list on screen has to refresh it.
    if (dbSelect) dbSelect->LeereTabelle(false);
    lmarkiertlinks->SetCaption(u"0");
    lmarkiertrechts->SetCaption(u"0");
}

// Moves the right list to another logbook. The marks go first, because they are QSO references
// that may come from the logbook being left.
void TKopiereForm::SelectLogRechts(Integer nummer) {
    LeereMarkierung();
    lcnummer = nummer;
    BaueSeite(false, nummer);
    // Set only when the logbook came from FormShowAufHaupttab: the chooser then still shows the
    // old entry and is moved here. After a choice in the chooser itself it is already right.
    // Clearing the lock lets clogrechtsChange react again.
    if (sperrelogauswahlrechts) {
        clogrechts->SetItemIndex(clogrechts->Items().IndexOf(EintragText(*dbProjectRechtsEig)));
        clogrechtsindex = clogrechts->ItemIndex();
        sperrelogauswahlrechts = false;
    }
    lanzahlrechts->SetCaption(IntToStr(dbProjectRechtsEig->getLL_().ZuvuzevAnzahl));
}

void TKopiereForm::cloglinksChange() {
    if (!BrowInitOK) return;
    // The same text on both sides means the same logbook, which would then be source and target at
    // once. The choice is refused and the chooser goes back to the last accepted entry.
    if (cloglinks->ItemIndex() >= 0 && cloglinks->Text() == clogrechts->Text()) {
        LayoutObjekt().AusForm(panelbuttonsKv4, nullptr);
        Messages().qkAchtung(Uebersetze(u"Auswahl ungültig"), Uebersetze(u"Log bereits in der anderen Liste."));
        LayoutObjekt().InForm(panelbuttonsKv4, cloglinks);
        cloglinks->SetItemIndex(cloglinksindex);
        return;
    }
    // Marks of either side go, as source or target changes with the logbook.
    LeereMarkierung();
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true))
        if (EintragText(p) == cloglinks->Text()) {
            // Remembered only when the logbook has been found, so that a refused choice can return
            // to it.
            cloglinksindex = cloglinks->ItemIndex();
            BaueSeite(true, p.autore());
            return;
        }
}

// The counterpart for the right list. It also stays quiet while FormShowAufHaupttab is setting the
// logbook itself.
void TKopiereForm::clogrechtsChange() {
    if (!BrowInitOK || sperrelogauswahlrechts) return;
    if (clogrechts->ItemIndex() >= 0 && clogrechts->Text() == cloglinks->Text()) {
        LayoutObjekt().AusForm(panelbuttonsKv4, nullptr);
        Messages().qkAchtung(Uebersetze(u"Auswahl ungültig"), Uebersetze(u"Log bereits in der anderen Liste."));
        LayoutObjekt().InForm(panelbuttonsKv4, clogrechts);
        clogrechts->SetItemIndex(clogrechtsindex);
        return;
    }
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true))
        if (EintragText(p) == clogrechts->Text()) {
            lcnummer = p.autore();
            clogrechtsindex = clogrechts->ItemIndex();
            SelectLogRechts(lcnummer);
            return;
        }
}

// Runs when the window is shown on the main tab and asks for the second logbook there, since no
// right logbook has been chosen by the caller.
void TKopiereForm::FormShowAufHaupttab() {
    Spur(u"TKopiereForm.FormShow_auf_Haupttab in", 1);
    const Integer nr = ToolsFkt().AuswahlZuvuzev(false, Uebersetze(u"Zweites Zuvuzev auswählen:"));
    // Without a second logbook the window would show one logbook on both sides: it leaves.
    if (nr <= 0 || nr == dbProjectLinksEig->autore()) {
        // Posted and not called, so the hiding happens after this message handler has returned.
        if (oProgrammFkt) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    } else {
        // Makes SelectLogRechts move the chooser too, and keeps clogrechtsChange from answering
        // that move.
        sperrelogauswahlrechts = true;
        SelectLogRechts(nr);
    }
    UpdateSeitenschalter();
    Spur(u"TKopiereForm.FormShow_auf_Haupttab out", 2);
}

// ---------------------------------------------------------------------------------------------
// Geometry and layout

void TKopiereForm::LeseGeometrie() {
    // The new layout first tries the position kept by the layout object. If there is none, the
    // left logbook's record decides: maximized, or the stored bounds if width and height are above
    // 0. Otherwise the size from the constructor stays.
    const TLZuvuzev ll = dbProjectLinksEig->getLL_();
    bool gelesen = neuesLayout && LayoutObjekt().LeseFensterPosition(this, u"copyqso");
    if (!gelesen) {
        if (ll.maximized) {
            SetWindowState(wsMaximized);
        } else if (ll.MWidth_alt > 0 && ll.MHeight_alt > 0) {
            // Stored in design units.
            Integer l = Wert2ScreenX(ll.MLeft_alt, eFontFaktorNo), t = Wert2ScreenX(ll.MTop_alt, eFontFaktorNo),
                    w = Wert2ScreenX(ll.MWidth_alt, eFontFaktorNo), h = Wert2ScreenX(ll.MHeight_alt, eFontFaktorNo);
            TCustomForm* haupt = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
            // A window stored wider than the main window takes the main window's size at 0, 0:
            // stored 1400 wide with a main window of 1200 x 800 gives 1200 x 800.
            if (haupt && w > haupt->Width()) {
                w = haupt->Width();
                h = haupt->Height();
                l = 0;
                t = 0;
            }
            SetBounds(l, t, w, h);
        }
    }
    // The new layout has the lists side by side, whatever the record says.
    waagerecht_ = !neuesLayout && ll.waagerecht != 0;
    Ausrichtung(waagerecht_, true);
}

void TKopiereForm::SchreibeGeometrie() {
    if (!dbProjectLinksEig || dbProjectLinksEig->autore() == 0) return;
    if (neuesLayout) LayoutObjekt().SpeicherFensterPosition(this, u"copyqso");
    // Works on the whole record as read and writes it back with setLL, so the fields not touched
    // here keep their values.
    TLZuvuzev ll = dbProjectLinksEig->getLL_();
    ll.maximized = WindowState() == wsMaximized ? 1 : 0;
    // In the new layout the bounds are taken only from a normal window, so a maximized one leaves
    // the last normal bounds in the record. The older layout writes them in either state.
    if (!neuesLayout || WindowState() == wsNormal) {
        // In design units (no font factor).
        ll.MHeight_alt = static_cast<std::int16_t>(Screen2WertX(Height(), eFontFaktorNo));
        ll.MWidth_alt = static_cast<std::int16_t>(Screen2WertX(Width(), eFontFaktorNo));
        ll.MTop_alt = static_cast<std::int16_t>(Screen2WertX(Top(), eFontFaktorNo));
        ll.MLeft_alt = static_cast<std::int16_t>(Screen2WertX(Left(), eFontFaktorNo));
    }
    // Lists standing one above the other are as wide as the panel; writing that would overwrite
    // the widths kept for side by side.
    if (!waagerecht_) {
        ll.LinksWidth = static_cast<std::int16_t>(Screen2WertX(BrowLinks->Width(), eFontFaktorNo));
        ll.RechtsWidth = static_cast<std::int16_t>(Screen2WertX(BrowRechts->Width(), eFontFaktorNo));
    }
    dbProjectLinksEig->setLL(ll);
    dbProjectLinksEig->Change(eDBChangeStd, u"TKopiereForm.FormDestroy");
}

// Switches between side by side and one above the other. waagerecht_ is set first because
// pFormResize, called at the end, places the lists by it. Of the two middle bars just one is
// visible.
void TKopiereForm::Ausrichtung(bool waagerecht, bool mitBreiten) {
    waagerecht_ = waagerecht;
    panelbuttonsmittew->SetVisible(waagerecht);
    panelbuttonsmittes->SetVisible(!waagerecht);
    BrowSplitterLinks->SetVisible(!waagerecht);
    BrowSplitterRechts->SetVisible(!waagerecht);
    BrowSplitterLinks->SetEnabled(!waagerecht);
    BrowSplitterRechts->SetEnabled(!waagerecht);
    if (!waagerecht && mitBreiten) {
        const TLZuvuzev ll = dbProjectLinksEig->getLL_();
        // A stored width of 0 or less means there is none, and the list keeps its own.
        if (ll.LinksWidth > 0) BrowLinks->SetWidth(Wert2ScreenX(ll.LinksWidth, eFontFaktorNo));
        if (ll.RechtsWidth > 0) BrowRechts->SetWidth(Wert2ScreenX(ll.RechtsWidth, eFontFaktorNo));
    }
    pFormResize();
}

// The direction is kept in the left logbook's record, where LeseGeometrie finds it the next time.
// In the new layout it is written as 0, so a click does not turn the lists.
void TKopiereForm::btnDrehClick() {
    TLZuvuzev ll = dbProjectLinksEig->getLL_();
    ll.waagerecht = neuesLayout ? 0 : (ll.waagerecht ? 0 : 1);
    dbProjectLinksEig->setLL(ll);
    dbProjectLinksEig->Change(eDBChangeStd, u"TKopiereForm.btnDreh");
    Ausrichtung(ll.waagerecht != 0, false);
}

// ---------------------------------------------------------------------------------------------
// The button panel

void TKopiereForm::BaueSeitenschalter() {
    // Each group becomes a page-switch bar in a strip of its own at the top of its half: the help
    // button stands at the left of the left bar, the list's buttons at the right of each bar, where
    // those that do not fit go behind the bar's more button (the important ones stay).
    auto streifen = [this](TqkPaintPanel* gruppe, const char16_t* name) {
        auto* p = new TqkPaintPanel(this);
        p->SetParent(gruppe);
        p->SetName(name);
        p->SetBevelOuter(bvNone);
        p->SetParentColor(true);
        p->SetAlign(alTop);
        // The panel below takes its height from the higher of the two bars, so each strip reports
        // when its size changes.
        p->OnResize = [this](TObject*) { ButtonpanelHoehe(); };
        return p;
    };
    // From here on panelseitenlinks is not null, which is how panelbuttonsKv4Resize and
    // UpdateSeitenschalter know that the new bars are in use.
    panelseitenlinks = streifen(panelgruppelinks, u"panelseitenlinks");
    panelseitenrechts = streifen(panelgrupperechts, u"panelseitenrechts");
    LayoutObjekt().AnpassunglayoutSeitenschalterKV7(this, panelseitenlinks, nullptr, nullptr, btnHilfekv4, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, panelbuttonskv4links, nullptr,
                                                    nullptr, 2, false);
    LayoutObjekt().AnpassunglayoutSeitenschalterKV7(this, panelseitenrechts, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, panelbuttonsrechtsKv4, nullptr,
                                                    nullptr, 2, false);
}

void TKopiereForm::ButtonpanelHoehe() {
    // Setting the heights below resizes the strips, whose OnResize comes back here; the flag ends
    // that circle. The null test covers a resize while the strips are still being made.
    if (inButtonpanelHoehe || !panelseitenlinks || !panelseitenrechts) return;
    inButtonpanelHoehe = true;
    // The button panel takes the greater height of the two bars, the bottom panel the status line
    // and the button panel.
    const Integer h = std::max(LayoutObjekt().GetHeightSeitenschalterKV7(panelseitenlinks),
                               LayoutObjekt().GetHeightSeitenschalterKV7(panelseitenrechts));
    // A height of 0 leaves the panel as it is. With bars of 34 and 40 and a status line of 19 the
    // button panel gets 40 and the bottom panel 59.
    if (h > 0) panelbuttonsKv4->SetHeight(h);
    panelUnten->SetHeight(panelstatus->Height() + panelbuttonsKv4->Height());
    inButtonpanelHoehe = false;
}

void TKopiereForm::UpdateSeitenschalter() {
    if (!panelseitenlinks) return;
    LayoutObjekt().UpdateSeitenschalterKV7(panelseitenlinks);
    LayoutObjekt().UpdateSeitenschalterKV7(panelseitenrechts);
    ButtonpanelHoehe();
}

void TKopiereForm::panelbuttonsKv4Resize() {
    if (!panelgruppelinks) return;
    const Integer halb = panelbuttonsKv4->ClientWidth() / 2;
    if (panelgruppelinks->Width() != halb) panelgruppelinks->SetWidth(halb);
    // With the new bars the layout object places the buttons, and only the halving above is
    // needed.
    if (panelseitenlinks) return;
    // The older look: the shown buttons of each group stand side by side from the left.
    auto reihe = [](TWinControl* g, Integer x) {
        for (Integer i = 0; i < g->ControlCount(); ++i)
            if (TControl* b = g->Controls(i); b->Visible()) {
                b->SetLeft(x);
                x += b->Width() + 4;
            }
        // The sum includes the gap after the last button and becomes the group's width: buttons of
        // 90 and 100 stand at 0 and 94 and give 198.
        return x;
    };
    const Integer hoehe = panelbuttonsKv4->ClientHeight();
    // The left group starts behind the help button, at 6 + 60 + 4 = 70 in design size, or at 6
    // when that button is hidden.
    panelbuttonskv4links->SetBounds(btnHilfekv4->Visible() ? btnHilfekv4->Left() + btnHilfekv4->Width() + 4 : 6, 0,
                                    reihe(panelbuttonskv4links, 0), hoehe);
    panelbuttonsrechtsKv4->SetBounds(6, 0, reihe(panelbuttonsrechtsKv4, 0), hoehe);
    panelUnten->SetHeight(panelstatus->Height() + panelbuttonsKv4->Height());
}

void TKopiereForm::Suche(bool links) {
    auto& c = links ? BrowCtrlLinks : BrowCtrlRechts;
    if (!c) return;
    LayoutObjekt().AusForm(panelbuttonsKv4, nullptr);
    // An Exception from the search is logged and ends here, so that InForm still follows and
    // undoes AusForm.
    try {
        c->Suche();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKopiereForm.Suche");
    }
    LayoutObjekt().InForm(panelbuttonsKv4, nullptr);
}

void TKopiereForm::FormShow() {
    BrowLinks->GridSetFontSettingsX(u"-", -1, 0);
    BrowRechts->GridSetFontSettingsX(u"-", -1, 0);
    UpdateSeitenschalter();
}

void TKopiereForm::pFormResize() {
    // A resize can come while the constructor is still building the lists.
    if (!panelListen || !BrowLinks || !BrowRechts) return;
    // The numbers stand 5 pixels right of their captions.
    for (auto [c, w] : {std::pair{lanzahllinks_2, lanzahllinks}, std::pair{lmarkiertlinks_2, lmarkiertlinks},
                        std::pair{lanzahlrechts_2, lanzahlrechts}, std::pair{lmarkiertrechts_2, lmarkiertrechts}})
        w->SetLeft(c->Left() + c->Width() + 5);
    const Integer CW = panelListen->ClientWidth(), CH = panelListen->ClientHeight();
    if (!waagerecht_) {
        const Integer bw = panelbuttonsmittes->Width();
        // Half the width less half the bar and a gap of 8, but at least 50. With CW = 1000 and a
        // bar of 25 this is 500 - 12 - 8 = 480: left list 0 to 480, bar from 488 to 513, right
        // list from 520.
        const Integer w = std::max<Integer>(CW / 2 - bw / 2 - 8, 50);
        BrowLinks->SetBounds(0, 0, w, std::max<Integer>(CH - 10, 50));
        BrowRechts->SetBounds(CW - w, 0, w, std::max<Integer>(CH - 10, 50));
        panelbuttonsmittes->SetBounds(8 + w, CH / 2 - panelbuttonsmittes->Height() / 2, bw, panelbuttonsmittes->Height());
        // The right half of the status line gets the right list's width, so its counters stand
        // below that list.
        panelstatusrechts->SetWidth(w);
    } else {
        const Integer bh = panelbuttonsmittew->Height();
        // The same sum for the height, with 10 pixels left free at the bottom. CH = 600 and a bar
        // of 25 give 295 - 12 - 8 = 275: upper list 0 to 275, bar from 283, lower list 315 to 590.
        const Integer h = std::max<Integer>((CH - 10) / 2 - bh / 2 - 8, 50);
        BrowLinks->SetBounds(0, 0, CW, h);
        BrowRechts->SetBounds(0, CH - 10 - h, CW, h);
        panelbuttonsmittew->SetBounds(CW / 2 - panelbuttonsmittew->Width() / 2, 8 + h, panelbuttonsmittew->Width(), bh);
    }
}

// ---------------------------------------------------------------------------------------------
// Keys and closing

void TKopiereForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    // Notes that Alt is held down, if the Fensteranfasser setting is on. Key repeats find the flag
    // already set and change nothing.
    if (Key == VK_MENU && (Shift & ssAlt) && !anfasserda && oSetups && oSetups->getLayout()->Fensteranfasser)
        anfasserda = true;
}

// Letting go of any key clears the flag, not only Alt.
void TKopiereForm::FormKeyUp(TObject*, Word&, TShiftState) { anfasserda = false; }

// Closes at once when nothing is running. During a run it only hands over to StoppeUndSchliesse,
// which calls it again once the run has ended.
void TKopiereForm::btnOKkv4Click() {
    if (Beschaeftigt()) {
        StoppeUndSchliesse();
        return;
    }
    if (BrowCtrlLinks) BrowCtrlLinks->SchreibeSpalten();
    if (BrowCtrlRechts) BrowCtrlRechts->SchreibeSpalten();
    // While pForm is shown inside the main window there is no dialog to end, so the main window is
    // asked to hide it. Otherwise mrOk ends the modal window.
    if (neuesLayout && oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pForm)) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else SetModalResult(mrOk);
}

// During a run this only sets the stop flags and notes the wish to close; DoAuswahl and Uebertrage
// call it again at their end. It and btnOKkv4Click call each other, but Beschaeftigt sends a busy
// window one way and an idle one the other, so they do not go round in a circle.
void TKopiereForm::StoppeUndSchliesse() {
    if (Beschaeftigt()) {
        StopFilter = true;
        kopierer.StopLauf = true;
        schliessenNachAktion = true;
        return;
    }
    // Cleared before closing, or the next transfer of a window that is shown again would close it.
    schliessenNachAktion = false;
    btnOKkv4Click();
}

// ---------------------------------------------------------------------------------------------
// Marking

Integer TKopiereForm::AnzahlMarkiert() const { return dbSelect ? dbSelect->TdbBase::Zaehle(u"", u"*") : 0; }

// Has to be asked before a single row is marked. With three marks in the right list and a double
// click in the left one, yes empties the three and lets the click mark its row, while no returns
// false and leaves all as it was.
bool TKopiereForm::MarkierungFuer(bool links) {
    if (nachbarLinksMarkiert_ != links && AnzahlMarkiert() > 0) {
        LayoutObjekt().AusForm(panelbuttonsKv4, nullptr);
        const bool ja = Messages().qkJaNeinFrage(Uebersetze(u"Kopieren von QSOs"), Uebersetze(u"Datenauswahl"),
                                                 Uebersetze(u"Markierung in der anderen Liste entfernen?"), true);
        LayoutObjekt().InForm(panelbuttonsKv4, nullptr);
        if (!ja) return false;
        LeereMarkierung();
        (links ? BrowRechts : BrowLinks)->RefreshBrow(true);
    }
    // The side changes only after the question is settled, so after a no the old marks still
    // belong to their list.
    nachbarLinksMarkiert_ = links;
    return true;
}

// Expects that MarkierungFuer has agreed for this side. The count of the whole table is then also
// the count for this list.
void TKopiereForm::MarkiereZeile(bool links, Integer mode) {
    TqkBrow* brow = links ? BrowLinks : BrowRechts;
    TdbQSO* qso = links ? dbQSOL.get() : dbQSOR.get();
    if (auto* m = dynamic_cast<TqkBrowMarken*>(brow->Browinternselect.get()))
        m->AddSelectRow_dbSelect(dbSelect.get(), qso, mode, true);
    (links ? lmarkiertlinks : lmarkiertrechts)->SetCaption(IntToStr(AnzahlMarkiert()));
    brow->InvalidateBrowserScreen(false);
}

// Marks the current QSO of the marked side straight in the table, past the list. The mass run
// passes refresh = false, because counting after each QSO would slow it down.
void TKopiereForm::MarkiereAktuell(bool refresh) {
    TdbQSO* qso = nachbarLinksMarkiert_ ? dbQSOL.get() : dbQSOR.get();
    if (!qso || !dbSelect) return;
    const Integer ref = qso->getWorkRefNr();
    // No valid reference means no QSO to mark, and a reference already in the table is not entered
    // twice.
    if (ref <= 0 || dbSelect->FindeRef(ref)) return;
    dbSelect->Clear();
    dbSelect->SetRef(ref);
    dbSelect->Add(eDBAddFast);
    if (refresh) (nachbarLinksMarkiert_ ? lmarkiertlinks : lmarkiertrechts)->SetCaption(IntToStr(AnzahlMarkiert()));
}

// Tests the current QSO itself, in addition to the filter DoAuswahl walks with: it has to meet
// NurWennListe and must not meet nichtWennListe.
void TKopiereForm::MarkiereNachBedingungen(bool refresh) {
    TdbQSO* qso = nachbarLinksMarkiert_ ? dbQSOL.get() : dbQSOR.get();
    TdbProject* p = nachbarLinksMarkiert_ ? dbProjectLinksEig.get() : dbProjectRechtsEig.get();
    if (!qso) return;
    if (!QSOErfuelltBedingungen(p, *qso, nullptr, nullptr, TQSOBedingungen(NurWennListe), true)) return;
    // An entry with Op 255 is unused. Exclusions are tested only if at least one entry is in use,
    // so a list of unused ones excludes nothing.
    const bool nichtAktiv =
        std::any_of(nichtWennListe.begin(), nichtWennListe.end(), [](const TQSOBedingung& b) { return b.Op != 255; });
    if (nichtAktiv && QSOErfuelltBedingungen(p, *qso, nullptr, nullptr, TQSOBedingungen(nichtWennListe), true)) return;
    // Without a first condition nothing is marked, even if exclusions are given.
    if (NurWennListe.empty() || NurWennListe.front().Feld == 255) return;
    MarkiereAktuell(refresh);
}

// During a run a second click means stop. Otherwise the sender is kept for the timer, which calls
// DoAuswahl with it after this handler has returned.
void TKopiereForm::StarteAuswahl(TObject* Sender) {
    if (InFilter) {
        StopFilter = true;
        return;
    }
    senderdoauswahl = Sender;
    TimerDoAuswahl->SetEnabled(true);
}

// Carries out one of three tasks for one side: remove the marks, mark all QSOs, or mark those that
// meet the conditions. The earlier marks of both sides go first and without a question, so a run
// replaces them and does not add to them.
void TKopiereForm::DoAuswahl(TObject* Sender) {
    if (InFilter) {
        StopFilter = true;
        return;
    }
    const bool links = Sender == btnCheckkv4links || Sender == btnCheckallekv4links || Sender == btnCheckaufhebenkv4links;
    LeereMarkierung();
    TqkBrow* brow = links ? BrowLinks : BrowRechts;
    if (Sender == btnCheckaufhebenkv4links || Sender == btnCheckaufhebenkv4rechts) {
        brow->RefreshBrow(true);
        return;
    }
    // Set directly, without MarkierungFuer, as the table has just been emptied.
    nachbarLinksMarkiert_ = links;
    const bool alle = Sender == btnCheckallekv4links || Sender == btnCheckallekv4rechts;
    TqkBitBtn* knopf = links ? btnCheckkv4links : btnCheckkv4rechts;
    TLabel* fortschritt = links ? lLogCheckkv4links : lLogCheckkv4rechts;
    TLabel* markiert = links ? lmarkiertlinks : lmarkiertrechts;
    TdbQSO* qso = links ? dbQSOL.get() : dbQSOR.get();
    TdbProject* p = links ? dbProjectLinksEig.get() : dbProjectRechtsEig.get();
    if (!alle) {
        // The lists are handed over by reference to be filled, so conditions of the last run must
        // not remain in them.
        NurWennListe.clear();
        nichtWennListe.clear();
        if (!g_auswahlOptionen) {
            ZeigeModulFehlt(u"QSO-Auswahl");
            return;
        }
        // Any answer but 1 ends the task before the window is locked; the earlier marks are gone
        // by then.
        if (g_auswahlOptionen(this, p, NurWennListe, nichtWennListe) != 1) return;
    }
    LayoutObjekt().AusForm(panelbuttonsKv4, nullptr);
    // The side's selection button turns into the stop button, also when all QSOs are being marked.
    // It is enabled again because it has to stay usable during the run after AusForm.
    knopf->SetCaption(Uebersetze(u"Stop"));
    knopf->SetEnabled(true);
    // Set before the loop, because ProcessMessages lets clicks in: from now on StarteAuswahl stops
    // the run and Uebertrage returns at once.
    InFilter = true;
    StopFilter = false;
    fortschritt->SetVisible(true);
    try {
        String filter;
        if (!alle) {
            const String nur = BedingungenAlsSQL(p, NurWennListe, true);
            const String nicht = BedingungenAlsSQL(p, nichtWennListe, false);
            // The filter narrows the walk beforehand. With both lists it reads: first condition
            // AND NOT second; with exclusions alone it is just the NOT part. With neither it stays
            // empty, as it does for marking all.
            if (!nur.empty() && !nicht.empty()) filter = nur + u" AND  NOT " + nicht;
            else if (!nicht.empty()) filter = u" NOT " + nicht;
            else filter = nur;
        }
        dbSelect->StartCache(true, true);
        // Ends the cache however the block is left, by its end or by an exception. That happens
        // before the final AnzahlMarkiert below counts the marks.
        struct TEnde {
            TdbSelect* s;
            ~TEnde() { s->EndCache(true); }
        } ende{dbSelect.get()};
        Integer n = 0;
        // The walk uses the key the list is sorted by, or key 1 if it reports none.
        const Integer key = brow->GetCurrentKeyNr();
        for (bool ok = qso->TdbBase::Erste(key > 0 ? key : 1, eDBLimitAll, filter); ok && !StopFilter;
             ok = qso->Naechste(false, true)) {
            ++n;
            if (alle) MarkiereAktuell(false);
            else MarkiereNachBedingungen(false);
            // Counter, progress and messages get their turn only at every hundredth QSO, to keep
            // the loop fast. A click on stop therefore takes effect after at most 100 further
            // QSOs.
            if (n % 100 == 0) {
                markiert->SetCaption(IntToStr(AnzahlMarkiert()));
                fortschritt->SetCaption(qso->Zuvuzev_GetQSOStr(1));
                Application->ProcessMessages();
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKopiereForm.DoAuswahl");
    }
    fortschritt->SetCaption(u"");
    // The last count was shown at a full hundred, so it is brought up to date here: after 250 QSOs
    // the label still had the value from 200.
    markiert->SetCaption(IntToStr(AnzahlMarkiert()));
    (links ? lmarkiertrechts : lmarkiertlinks)->SetCaption(u"0");
    fortschritt->SetVisible(false);
    InFilter = false;
    knopf->SetCaption(Uebersetze(u"&QSO- Auswahl"));
    LayoutObjekt().InForm(panelbuttonsKv4, nullptr);
    // The marks went into the table without the list's knowledge, so it is redrawn to show them.
    brow->RefreshBrow(true);
    // A close asked for during the run is made up for last, when InFilter is off and the buttons
    // are usable again.
    if (schliessenNachAktion) StoppeUndSchliesse();
}
