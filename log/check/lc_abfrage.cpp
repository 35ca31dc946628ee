// The log search window of the current layout: construction, the four functions, the input pages,
// showing and leaving, the keys, and the deferred layout of the search page.
#include "log/check/lc_abfrage.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/check/lc_bau.h"
#include "log/check/lc_zeichensperre.h"
#include "log/check/lc_zustand.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/program_messages.h"
#include "platform/gfx/imagecollection.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/fortschritt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>

namespace {
using namespace lcbau;

// Passes a trace line to the program's monitor. The callers here use 1 on entry, 2 on exit and 0
// for points in between, so an early return needs its own line with 2 to keep the pairs balanced.
// Without the program object the line is dropped.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLogCheckForm_Abfrage." + s, einaus);
}

// The option box and the two buttons of a "mehr" row side by side, wrapping when the row is
// narrow; the row takes the height they need.
void Reihe(TqkPanel* p) {
    // With a client width of 620 and controls 250, 119 and 206 wide, the third one ends at 403 +
    // 206 = 609, within the limit of 610, and the row stays 70 high for controls 30 high. At 600
    // the limit is 590, so the third control moves to y = 20 + 30 + 8 = 58 and the row grows to
    // 108. The test x > 10 keeps an over-wide control from leaving an empty line above itself.
    Integer x = 10, y = 20, zeile = 0;
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (!c->Visible()) continue;
        if (x > 10 && x + c->Width() > p->ClientWidth() - 10) {
            x = 10;
            y += zeile + 8;
            zeile = 0;
        }
        c->SetLeft(x);
        c->SetTop(y);
        x += c->Width() + 12;
        zeile = std::max(zeile, c->Height());
    }
    const Integer h = std::max<Integer>(70, y + zeile + 20);
    // This runs from the panel's own OnResize, so the height is set just when it differs; the
    // resize it causes then finds nothing more to change.
    if (p->Height() != h) p->SetHeight(h);
}

// The design width of a date edit in the date range cell, with room for its picture and its two
// buttons, and the width of each half of that cell.
constexpr Integer kDatumBreite = 136, kDatumHaelfte = 236;

const char16_t* kSchnellCaption =
    u"schnelle Suche ( Export, Aktion für alle Einträge, Druck und Karte in Ergebnisliste deaktiviert)";

}  // namespace

// --- the shared part ------------------------------------------------------------------------

TLogCheckFormBasis::TLogCheckFormBasis(TComponent* aowner, bool vonLabel, TdbProject* logbuch)
    : TqkForm(aowner, false), dbProject(logbuch), AufrufVonLabel(vonLabel) {}

TLogCheckFormBasis::~TLogCheckFormBasis() {
    // Queued calls are removed first, so that none of them reaches the window while its parts are
    // being freed.
    RemoveQueuedCalls(this);
    // The grid gets its standard drawing back before the controller that it calls goes.
    if (TDBGrid* g = BrowZuvuzevLC ? BrowZuvuzevLC->DatenGrid() : nullptr) g->OnDrawColumnCell = standardZellen_;
    if (BrowZuvuzevLC) BrowZuvuzevLC->OnDrawColumnCell = standardKarten_;
    standardZellen_ = nullptr;
    standardKarten_ = nullptr;
    // The controller goes before the table because it was given a bare pointer to dbQSOBrow when
    // it was made.
    QSOBrowCtrl.reset();
    dbQSOBrow.reset();
    tLCFunsortiert.reset();
}

// --- the window -----------------------------------------------------------------------------

TLogCheckForm_Abfrage* TLogCheckForm_Abfrage::initDirekt(TComponent* aowner, bool vonLabel, TdbProject* logbuch) {
    return new TLogCheckForm_Abfrage(aowner, vonLabel, logbuch);
}

// Builds the window in code: search page, help texts, result page, timers, then scaling and the
// logbook's data. The left menu is not made here but in PostFormCreate, which is why the methods
// that already run during construction test LinksMenue for null.
TLogCheckForm_Abfrage::TLogCheckForm_Abfrage(TComponent* aowner, bool vonLabel, TdbProject* logbuch)
    : TLogCheckFormBasis(aowner, vonLabel, logbuch) {
    Spur(u"FormCreate in", 1);
    if (auto* f = dynamic_cast<TqkForm*>(aowner); f && f->Name() == u"LogCheckForm_Uebersicht") Form_Uebersicht = f;
    SetName(u"LogCheckForm_Abfrage");
    SetHelpContext(kLCHilfe);
    SetKeyPreview(true);
    SetClientSize(1200, 800);
    Font().SetName(u"Arial");
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (imLauf) {
            // A search on the stack stops first; the window closes after it.
            Suchabbruchangefordert = true;
            darf = false;
            return;
        }
        // DoFormCloseOderHide clears aktiv, so a later PreFormDestroy from the destructor does not
        // save the same state a second time.
        if (aktiv) DoFormCloseOderHide();
    };

    pFormLogcheck = Malfeld(this, this, u"pFormLogcheck", alClient);
    pFormLogcheck->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { pFormLogcheckMouseDown(); };
    pFormLogcheck->OnResize = [this](TObject*) {
        if (!keinResize && LinksMenue) LinksMenue->DoResize();
    };
    {
        const lcbau::TLCSeiten s = lcbau::Seiten(this, pFormLogcheck);
        container = s.container;
        tababfrage = s.abfrage;
        tablogbuch = s.logbuch;
        tabweitere = s.weitere;
        tabaktuell = s.aktuell;
        pUntergrund = s.untergrund;
    }

    // Search page: title bar and inner panel.
    panelReportTitelAbfrage = Malfeld(this, tababfrage, u"panelReportTitelAbfrage", alTop);
    panelReportTitelAbfrage->SetHeight(34);
    lReportTitelAbfrage = Beschrift(this, panelReportTitelAbfrage, u"LogCheck", 24, 8, 300);
    lReportTitelAbfrage->Font().SetSize(12);
    panelLogCheckAbfrageInnen = Malfeld(this, tababfrage, u"panelLogCheckAbfrageInnen", alClient);
    panelLogCheckAbfrageInnen->SetAlignWithMargins(true);
    Raender(panelLogCheckAbfrageInnen, 30, 30, 30, 30);
    panelLogCheckAbfrageInnen->OnResize = [this](TObject*) { panelLogCheckAbfrageInnenResize(); };

    PanelFortschritt = Malfeld(this, panelLogCheckAbfrageInnen, u"PanelFortschritt", alBottom);
    PanelFortschritt->SetHeight(41);
    PanelFortschritt->SetVisible(false);
    eFortschrittlabel = Beschrift(this, PanelFortschritt, u"", 0, 2, 400);
    eFortschrittlabel->SetAlign(alClient);
    eFortschritt = Neu<TProgressBar>(this, PanelFortschritt, u"eFortschritt");
    eFortschritt->SetHeight(12);
    eFortschritt->SetAlign(alBottom);
    eFortschritt->SetVisible(false);
    panelSchalterkv7 = Malfeld(this, panelLogCheckAbfrageInnen, u"panelSchalterkv7", alBottom);
    panelSchalterkv7->SetHeight(38);
    // The large Top is an order, not a position: controls with the same alignment are stacked by
    // Top, and the alignment then gives them their real place. 5000 puts the button bar below the
    // progress panel. The values 1000, 2000 and so on further down work the same way for the
    // panels aligned to the top.
    panelSchalterkv7->SetTop(5000);
    panelSchalterkv7->OnResize = [this](TObject*) { panelSchalterkv7Resize(); };
    btnLogCheckStartKv7 = Neu<TqkBitBtn>(this, panelSchalterkv7, u"btnLogCheckStartKv7");
    btnLogCheckStartKv7->SetAlign(alClient);
    btnLogCheckStartKv7->SetAlignWithMargins(true);
    Raender(btnLogCheckStartKv7, 0, 0, 0, 0);
    btnLogCheckStartKv7->SetCaption(Uebersetze(u"Suche jetzt starten"));
    btnLogCheckStartKv7->OnClick = [this](TObject* s) { btnLogCheckStartKv3Click(s); };
    btnLogCheckStopKv7 = Neu<TqkBitBtn>(this, panelSchalterkv7, u"btnLogCheckStopKv7");
    btnLogCheckStopKv7->SetAlign(alClient);
    btnLogCheckStopKv7->SetCaption(Uebersetze(u"Abbrechen"));
    btnLogCheckStopKv7->SetVisible(false);
    // Start and stop share one handler, which receives the clicked button as its sender; StopKnopf
    // names the one that means stop.
    btnLogCheckStopKv7->OnClick = [this](TObject* s) { btnLogCheckStartKv3Click(s); };

    pcLC = Neu<TPageControl>(this, panelLogCheckAbfrageInnen, u"pcLC");
    pcLC->SetAlign(alClient);
    psklassisch = Seite(this, pcLC, u"psklassisch", Uebersetze(u"Suchfelder"));
    psFrei = Seite(this, pcLC, u"psFrei", Uebersetze(u"Suchkombinationen"));
    pcLC->OnChange = [this](TObject*) { pcLCChange(); };
    pcLC->SetPageFrame(false);

    // Search fields.
    ScrollBoxKlassisch = Neu<TScrollBox>(this, psklassisch, u"ScrollBoxKlassisch");
    ScrollBoxKlassisch->SetAlign(alClient);
    ScrollBoxKlassisch->SetAutoScroll(true);
    ScrollBoxKlassisch->SetBorderStyle(bsNone);  // the page shows no frame
    panelLCKlassischWerte = Flach(this, ScrollBoxKlassisch, u"panelLCKlassischWerte", alTop, 0, 60);
    panelLCKlassischWerte->SetAutoSize(true);
    auto* pTitelWerte = Flach(this, panelLCKlassischWerte, u"pTitelWerte", alTop, 0, 60);
    ltitel1 = Beschrift(this, pTitelWerte, u"QSOs auf folgende Werte durchsuchen", 10, 8, 420);
    ltitel1->Font().SetStyle({fsBold});
    lumschaltungzufrei = Beschrift(this, pTitelWerte, u"Suchkombinationen statt Suchfelder anzeigen", 10, 34, 420);
    lumschaltungzufrei->SetVisible(false);
    lumschaltungzufrei->OnClick = [this](TObject*) {
        // As in the VCL, setting the page from code does not raise OnChange, so pcLCChange is
        // called by hand to refresh the layout and report the new page.
        pcLC->SetActivePage(psFrei);
        pcLCChange();
    };
    FlowPanelWerteBasis = Neu<TFlowPanel>(this, panelLCKlassischWerte, u"FlowPanelWerteBasis");
    FlowPanelWerteBasis->SetTop(100);
    FlowPanelWerteBasis->SetAlign(alTop);
    FlowPanelWerteBasis->SetAutoSize(true);
    FlowPanelWerteBasis->SetBevelOuter(bvNone);
    panelklassischmehr = Flach(this, panelLCKlassischWerte, u"panelklassischmehr", alTop, 1000, 70);
    edoppelt = Box(this, panelklassischmehr, u"edoppelt", u"doppelte Rufzeichen erlaubt", 10, 22, 250);
    btnleerenklassisch = Neu<TqkBitBtn>(this, panelklassischmehr, u"btnleerenklassisch");
    btnleerenklassisch->SetBounds(270, 20, 119, 30);
    btnleerenklassisch->SetCaption(Uebersetze(u"Eingaben leeren"));
    btnleerenklassisch->OnClick = [this](TObject*) { btnLogcheckresetKlassischClick(); };
    btnErweiternKlassisch = Neu<TqkBitBtn>(this, panelklassischmehr, u"btnErweiternKlassisch");
    btnErweiternKlassisch->SetBounds(400, 20, 206, 30);
    btnErweiternKlassisch->SetCaption(Uebersetze(u"mehr Auswahlfelder anzeigen"));
    btnErweiternKlassisch->OnClick = [this](TObject*) { btnErweiternKlassischClick(); };
    panelklassischmehr->OnResize = [this](TObject*) { Reihe(panelklassischmehr); };
    pTitelWeitere = Flach(this, panelLCKlassischWerte, u"pTitelWeitere", alTop, 2000, 40);
    ltitel2 = Beschrift(this, pTitelWeitere, u"QSOs auf weitere Werte durchsuchen", 10, 12, 420);
    ltitel2->Font().SetStyle({fsBold});
    pTitelWeitere->SetVisible(false);
    FlowPanelWerteWeitere = Neu<TFlowPanel>(this, panelLCKlassischWerte, u"FlowPanelWerteWeitere");
    FlowPanelWerteWeitere->SetTop(3000);
    FlowPanelWerteWeitere->SetAlign(alTop);
    FlowPanelWerteWeitere->SetAutoSize(true);
    FlowPanelWerteWeitere->SetBevelOuter(bvNone);
    FlowPanelWerteWeitere->SetVisible(false);
    panelLCKlassischFelder = Flach(this, ScrollBoxKlassisch, u"panelLCKlassischFelder", alTop, 4000, 200);
    panelLCKlassischFelder->SetAutoSize(true);
    panelLCKlassischFelder->SetVisible(false);
    auto* pTitelFelder = Flach(this, panelLCKlassischFelder, u"pTitelFelder", alTop, 0, 47);
    ltitel3 = Beschrift(this, pTitelFelder, u"nur QSOs auflisten, die Werte in folgenden Feldern enthalten", 10, 14, 520);
    ltitel3->Font().SetStyle({fsBold});
    FlowPanelFelder = Neu<TFlowPanel>(this, panelLCKlassischFelder, u"FlowPanelFelder");
    FlowPanelFelder->SetTop(100);
    FlowPanelFelder->SetAlign(alTop);
    FlowPanelFelder->SetAutoSize(true);
    FlowPanelFelder->SetBevelOuter(bvNone);
    auto* bemerkung = Flach(this, panelLCKlassischFelder, u"panelBemerkungKlassisch", alTop, 200, 34);
    Beschrift(this, bemerkung, u"bei der Komfortsuche stehen noch weitere Suchfelder zur Verfügung", 10, 8, 520);
    BaueKlassischeWerte(FlowPanelWerteBasis, FlowPanelWerteWeitere, FlowPanelFelder);
    // Option boxes that the functions set; they lie on a hidden panel.
    auto* optionen = Flach(this, ScrollBoxKlassisch, u"panelLCKlassischWeitere_alt", alTop, 6000, 90);
    optionen->SetVisible(false);
    // The check marks of these boxes hold the chosen function. Funktion writes them, and
    // ZeigeLogCheck and the layout read them back, so they have to exist although the panel they
    // lie on stays hidden.
    eerstqso = Box(this, optionen, u"eerstqso", u"nur Erst-QSO auflisten", 10, 2, 300);
    cSchnellsuche = Box(this, optionen, u"cSchnellsuche", kSchnellCaption, 10, 30, 600);
    eduplikate = Box(this, optionen, u"eduplikate", u"Duplikate auflisten", 10, 58, 300);
    eduplikate->SetHint(Uebersetze(u"Listet alle QSOs auf, die komplett doppelt sind.  Diese können dann in der "
                                   u"Ergebnisliste gelöscht werden."));

    // Search combinations.
    ScrollBoxFrei = Neu<TScrollBox>(this, psFrei, u"ScrollBoxFrei");
    ScrollBoxFrei->SetAlign(alClient);
    ScrollBoxFrei->SetAutoScroll(true);
    ScrollBoxFrei->SetBorderStyle(bsNone);  // the page shows no frame
    panelfreioben = Flach(this, ScrollBoxFrei, u"panelfreioben", alTop, 0, 50);
    lUmschaltungzuklassisch = Beschrift(this, panelfreioben, u"Suchfelder statt Suchkombinationen anzeigen", 10, 2, 420);
    lUmschaltungzuklassisch->SetVisible(false);
    lUmschaltungzuklassisch->OnClick = [this](TObject*) {
        pcLC->SetActivePage(psklassisch);
        pcLCChange();
    };
    Beschrift(this, panelfreioben,
         u"Klicken Sie mit der Maus in ein Eingabefeld, um die Liste mit den Bezeichnungen zu öffnen.", 10, 26, 700);
    GridPanelFrei = Flach(this, ScrollBoxFrei, u"GridPanelFrei", alTop, 1000, 136);
    Beschrift(this, GridPanelFrei, u"QSO-Feld", 5, 4, 220);
    Beschrift(this, GridPanelFrei, u"Bedingung", 230, 4, 160);
    Beschrift(this, GridPanelFrei, u"Suchbegriff", 395, 4, 100);
    Beschrift(this, GridPanelFrei, u"(mehrere Werte mit Komma trennen)", 480, 4, 300);
    GridPanelFreiweitere = Flach(this, ScrollBoxFrei, u"GridPanelFreiweitere", alTop, 2000, 374);
    GridPanelFreiweitere->SetVisible(false);
    BaueFreieZeilen(GridPanelFrei, this);
    // The first three rows lie below the headings at y = 28, 62 and 96. Rows 3 to 13 go to the
    // panel that btnErweiternFreiClick opens and count from its top again, so row 3 is at 0 and
    // row 13 at 340.
    for (Integer k = 0; k < 14; ++k) {
        TWinControl* p = k < 3 ? static_cast<TWinControl*>(GridPanelFrei) : GridPanelFreiweitere;
        const Integer y = k < 3 ? 28 + k * 34 : (k - 3) * 34;
        BaueFreieZeile(k, p, y, {5, 230, 395}, {220, 160, 320}, 26);
    }
    panelfreimehr = Flach(this, ScrollBoxFrei, u"panelfreimehr", alTop, 4000, 70);
    eRZdoppeltfrei = Box(this, panelfreimehr, u"eRZdoppeltfrei", u"doppelte Rufzeichen erlaubt", 10, 22, 243);
    eRZdoppeltfrei->SetChecked(true);
    btnleerenfrei = Neu<TqkBitBtn>(this, panelfreimehr, u"btnleerenfrei");
    btnleerenfrei->SetBounds(260, 20, 119, 30);
    btnleerenfrei->SetCaption(Uebersetze(u"Eingaben leeren"));
    btnleerenfrei->OnClick = [this](TObject*) { btnLogcheckresetKlassischClick(); };
    btnErweiternFrei = Neu<TqkBitBtn>(this, panelfreimehr, u"btnErweiternFrei");
    btnErweiternFrei->SetBounds(390, 20, 275, 30);
    btnErweiternFrei->SetCaption(Uebersetze(u"mehr Auswahlkombinationen anzeigen"));
    btnErweiternFrei->OnClick = [this](TObject*) { btnErweiternFreiClick(); };
    panelfreimehr->OnResize = [this](TObject*) { Reihe(panelfreimehr); };
    auto* optionenFrei = Flach(this, ScrollBoxFrei, u"panelFreiOptionen", alTop, 6000, 60);
    optionenFrei->SetVisible(false);
    eerstqsofrei = Box(this, optionenFrei, u"eerstqsofrei", u"nur Erst-QSO auflisten", 10, 2, 300);
    cSchnellsuchefrei = Box(this, optionenFrei, u"cSchnellsuchefrei", kSchnellCaption, 10, 30, 600);

    // Help texts, parked until the search page places them.
    auto hilfe = [this](const char16_t* name, const String& text, TLabel*& l) {
        TqkPaintPanel* p = Malfeld(this, tabweitere, name, alTop);
        p->SetHeight(60);
        l = Neu<TLabel>(this, p);
        l->SetWordWrap(true);
        l->SetAutoSize(true);
        l->SetCaption(Uebersetze(text));
        // The size is provisional. HilfeText sets the width to that of the panel and measures the
        // wrapped text before the panel is shown.
        l->SetBounds(0, 0, 600, 20);
        return p;
    };
    pTexteKlassisch = hilfe(u"pTexteKlassisch",
                            u"Geben Sie die gesuchten Werte ein. Gesucht werden QSOs, die alle eingegebenen Werte "
                            u"enthalten. Die Suche starten Sie mit dem Schalter unten oder mit F10.",
                            lTextKlassisch);
    pTexteFrei = hilfe(u"pTexteFrei",
                       u"Wählen Sie für jede Zeile ein QSO-Feld und eine Bedingung und geben Sie den Suchbegriff "
                       u"ein. Gesucht werden QSOs, die alle Zeilen erfüllen.",
                       lTextFrei);
    pTexteDuplikat = hilfe(u"pTexteDuplikat",
                           u"Gesucht werden QSOs, die in allen Feldern außer der QSO-Nummer gleich sind. Die Duplikate "
                           u"können danach in der Ergebnisliste gelöscht werden.",
                           lTextDuplikat);

    // Result page.
    panelZuvuzev_ = Malfeld(this, tablogbuch, u"panelZuvuzev_", alClient);
    panelZuvuzevLCOben = Malfeld(this, panelZuvuzev_, u"panelZuvuzevLCOben", alTop);
    panelZuvuzevLCOben->SetHeight(34);
    lZuvuzevCaption = Beschrift(this, panelZuvuzevLCOben, u"", 24, 8, 600);
    lZuvuzevCaption->Font().SetSize(12);
    auto* unten = Malfeld(this, panelZuvuzev_, u"panelZuvuzevUnten", alBottom);
    unten->SetHeight(60);
    auto* zahl = Malfeld(this, unten, u"panelbuttonsZuvuzevkv4", alLeft);
    zahl->SetWidth(240);
    lLogcheckEintraege_Caption = Beschrift(this, zahl, u"Zuvuzeveinträge:", 12, 20, 120);
    lLogcheckEintraege_Caption->TComponent::SetName(u"lLogcheckEintraege_Caption");
    lLogcheckEintraege_Wert = Beschrift(this, zahl, u"", 134, 20, 100);
    lLogcheckEintraege_Wert->TComponent::SetName(u"lLogcheckEintraege_Wert");
    auto* knoepfe = Malfeld(this, unten, u"panelbuttonsZuvuzevrechtskv4", alClient);
    BaueErgebnisKnoepfe(knoepfe);
    BaueErgebnisListe(panelZuvuzev_);

    TimerOnShow = new TTimer(this);
    TimerOnShow->SetEnabled(false);
    TimerOnShow->SetInterval(500);
    TimerOnShow->OnTimer = [this](TObject*) { TimerOnShow->SetEnabled(false); };
    TimerpanelLogCheckAbfrageInnenResize = new TTimer(this);
    TimerpanelLogCheckAbfrageInnenResize->SetEnabled(false);
    TimerpanelLogCheckAbfrageInnenResize->SetInterval(10);
    TimerpanelLogCheckAbfrageInnenResize->OnTimer = [this](TObject*) { TimerpanelLogCheckAbfrageInnenResizeTimer(); };

    InitForm();
    SetScaled(Winskal().Skal10(this, true));
    formskaliert = LayoutObjekt().FormKv4(this, true, true, nullptr);
    forminitok = false;
    // Comes after the scaling, since the cells are computed from the scaled heights of the edits
    // and widths of the buttons.
    AnpassungWertePanels();

    String caption = Uebersetze(u"ausgewählte QSOs");
    if (dbProject) {
        // A logbook without a name is shown by its import file instead; without a logbook the
        // caption ends after the first part.
        String name = dbProject->Name();
        if (name.empty()) name = Trim(AnsiToString(dbProject->getLL_().ImportDatei.view()));
        caption += u"  -  " + name;
    }
    SetCaption(caption);
    // WKD cell: in an ordinary logbook it carries the additional field L1's name while M1 is in use.
    if (dbProject && dbProject->GetTyp() == eProjectProject && !dbProject->SWLMode()) {
        const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
        const bool an = z.M[1].vis;
        if (lWKD) {
            lWKD->SetVisible(an);
            if (an) lWKD->SetCaption(z.L[1].Name);
        }
        eWKD->SetVisible(an);
    }
    // The box arrays count from 0 and the field settings from 1, so eCM[0] belongs to M[1] and
    // eCL[5] to L[6]. Boxes of fields that are not in use are hidden.
    for (Integer i = 0; i < 6; ++i) {
        const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
        eCM[i]->SetHint(z.M[i + 1].Name);
        eCL[i]->SetHint(z.L[i + 1].Name);
        eCM[i]->SetVisible(z.M[i + 1].vis);
        eCL[i]->SetVisible(z.L[i + 1].vis);
    }
    Hideall();
    LCListeLeeren();
    BaueFeldliste();
    pcLC->SetActivePage(psklassisch);
    _eDatumvon->SetVisible(false);
    _eDatumbis->SetVisible(false);
    PanelAufUntergrund(panelLogCheckAbfrageInnen, true, tababfrage);
    // In this mode ZeigeLogCheck does not bring up the left menu, and these two clickable texts
    // let the user change between search fields and search combinations.
    if (AufrufVonLabel) {
        lUmschaltungzuklassisch->SetVisible(true);
        lumschaltungzufrei->SetVisible(true);
    }
    if (dbProject) {
        dbProject->Change(eDBChangeStd, u"TLogCheckForm_Abfrage.FormCreate");
        // The table comes first because the controller keeps working on it, and VerbindeZellen
        // follows when the controller exists. Without a logbook both pointers stay null, which
        // DoFormCloseOderHide has to allow for.
        dbQSOBrow = std::make_unique<TdbQSO>(&dbProject->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        QSOBrowCtrl = std::make_unique<TDatenQSOBrowCtrl>(kLCListeKopie, BrowZuvuzevLC, false, dbProject, dbQSOBrow.get(),
                                                          GetSkalForm(), eLbQSO);
        QSOBrowCtrl->lcstring = TVBM.KString;
        QSOBrowCtrl->eShowLogWas = eShowLogCheckKomfortsuche;
        VerbindeZellen();
    }
    BrowZuvuzevLC->internselect = eInternSelectIntern;
    LayoutObjekt().BrowserKv4(BrowZuvuzevLC);
    forminitok = true;
    Spur(u"FormCreate out", 2);
}

TLogCheckForm_Abfrage::~TLogCheckForm_Abfrage() {
    // Saves the page and column settings while the controls, the table and the controller are
    // still there; the base destructor frees the latter two afterwards.
    PreFormDestroy();
    // The main panel comes home from the main window, so that the window's controls go with it
    // in their own order; the left menu goes before the parts it made.
    if (pFormLogcheck && pFormLogcheck->Parent() != this) pFormLogcheck->SetParent(this);
    delete LinksMenue;
    LinksMenue = nullptr;
}

// Gives the form whose size the layout is measured against: the main window's scaling form if
// there is one of the right type, otherwise this window. The result is therefore not null.
TqkForm* TLogCheckForm_Abfrage::GetSkalForm() {
    if (oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm())) return f;
    return this;
}

void TLogCheckForm_Abfrage::initMitDaten(bool vonLabel, TdbProject* logbuch) {
    dbProject = logbuch;
    // The from-to mask returns to its default values, so that limits from an earlier call do not
    // narrow the next search.
    TVBM = TVonBisMaske{};
    AufrufVonLabel = vonLabel;
    AnpassungWertePanels();
}

// Second construction step, to be run once after the constructor: it makes the left menu, decides
// whether the page tabs are visible and opens the page used last.
void TLogCheckForm_Abfrage::PostFormCreate() {
    const Integer w = MultFontFaktor(panelLogCheckAbfrageInnen->Width(), eFontFaktorWidth);
    if (TWinControl* p = panelLogCheckAbfrageInnen->Parent())
        panelLogCheckAbfrageInnen->SetWidth(std::min(w, p->Width() - panelLogCheckAbfrageInnen->Left()));
    auto* bilder = new TImageCollection(this);
    LinksMenue = new TqkLinksMenue(this);
    LinksMenue->SetParent(tababfrage);
    // The numbers 0 to 4 come back through AuswahlNr_ and choose the case in SchalterLinksAuswahl,
    // so an entry cannot be renumbered here alone.
    LinksMenue->Add(0, true, Uebersetze(u"Schnellsuche"), false, u"logcheck-schnellsuche", false);
    LinksMenue->Add(1, true, Uebersetze(u"Komfortsuche"), false, u"logcheck-komfortsuche", false);
    LinksMenue->Add(2, true, Uebersetze(u"Erst-QSO"), false, u"logcheck-erstqso", false);
    LinksMenue->Add(3, true, Uebersetze(u"Duplikate"), false, u"logcheck-duplikate", false);
    LinksMenue->Add(4, true, Uebersetze(u"LogCheck - Übersicht"), false, u"Pfeile\\pfeil_nav_links", true);
    LinksMenue->InitLayout(bilder, eFarbNrLogCheck, 0, false, false, [this](TObject*) { SchalterLinksAuswahl(); }, 0,
                           Uebersetze(u"Auswahl der Funktion:"), Uebersetze(u"Funktion:"));
    LinksMenue->setAktuell_(0);
    const bool tabs = !KV7Fkt(eKV7FktRechts);
    psFrei->SetTabVisible(tabs);
    psklassisch->SetTabVisible(tabs);
    cSchnellsuche->SetVisible(false);
    cSchnellsuchefrei->SetVisible(false);
    eerstqsofrei->SetVisible(false);
    // DoFormCloseOderHide stores 0 for the search fields and 1 for the combinations. Without a
    // current project the search fields open.
    const bool frei = oProjecte && Projecte().getAktProject() && Projecte().getAktProject()->Logcheckart() != 0;
    pcLC->SetActivePage(frei ? psFrei : psklassisch);
    pcLCChange();
}

void TLogCheckForm_Abfrage::AnpassungNachZoom(bool erzwingen) {
    // A window that is not in use just notes that an adjustment is due; the work is done on a call
    // with erzwingen or while aktiv is set, and the note is cleared then.
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    Spur(u"AnpassungNachZoom in", 1);
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    Spur(u"AnpassungNachZoom 1", 0);
    ToLayoutBasis& lay = LayoutObjekt();
    lay.AnpassungFontsizeNachZoom(this, panelLogCheckAbfrageInnen, panelReportTitelAbfrage, true);
    lay.AnpassungFontsizeNachZoom(this, panelZuvuzev_, panelZuvuzevLCOben, true);
    // The title bars: the window draws its titles as labels on plain bars, which follow the zoom
    // as the bars of the older scheme do.
    lay.TitelLeisteNachZoomKV2(this, panelReportTitelAbfrage, false);
    lay.TitelLeisteNachZoomKV2(this, panelZuvuzevLCOben, false);
    if (LinksMenue) LinksMenue->ReinitLayout();
    Spur(u"AnpassungNachZoom 3", 0);
    // Sizes are computed from the design values each time and not from the current size, so
    // repeated zooming does not add up rounding errors. W(250), for example, starts from 250 at
    // each zoom.
    auto W = [this](Integer i) { return Wert2ScreenX(i, eFontFaktorWidth); };
    auto H = [this](Integer i) { return Wert2ScreenX(i, eFontFaktorHeight); };
    edoppelt->SetWidth(W(250));
    btnErweiternKlassisch->SetBounds(btnErweiternKlassisch->Left(), btnErweiternKlassisch->Top(), W(206), H(30));
    btnleerenklassisch->SetBounds(btnleerenklassisch->Left(), btnleerenklassisch->Top(), W(119), H(30));
    btnErweiternFrei->SetBounds(btnErweiternFrei->Left(), btnErweiternFrei->Top(), W(275), H(30));
    btnleerenfrei->SetBounds(btnleerenfrei->Left(), btnleerenfrei->Top(), W(119), H(30));
    panelSchalterkv7->SetHeight(H(50));
    btnLogCheckStartKv7->Font().SetSize(RemFontX(1.3, nullptr));
    const Integer titel = RemFontX(1.1, nullptr);
    for (TLabel* l : {ltitel1, ltitel2, ltitel3}) l->Font().SetSize(titel);
    eRZdoppeltfrei->SetWidth(W(243));
    // The date edits keep room for their picture and their two buttons.
    for (TqkDatum* d : {dDatumvon, dDatumbis}) d->SetBounds(d->Left(), d->Top(), W(kDatumBreite), H(23));
    // One pixel wider, so that the main panel aligns its children again.
    pFormLogcheck->SetWidth(pFormLogcheck->Width() + 1);
    Spur(u"AnpassungNachZoom 4", 0);
    for (TCheckBox* b : {ecdig, ecAGCW, eCMF, eCIOTA, eCDOK, eCSDOK, eCLDK}) b->SetWidth(W(150));
    for (TCheckBox* b : eCM) b->SetWidth(W(150));
    for (TCheckBox* b : eCL) b->SetWidth(W(150));
    tLCFsortiert->Font().SetSize(tLCO->Font().Size());
    for (TqkEdit* e : {eF[0], eO[0], eLCW[0]}) {
        // Switching the automatic size off and on makes the edit measure itself again with its new
        // font.
        e->SetAutoSize(false);
        e->SetAutoSize(true);
    }
    btnLogCheckStopKv7->SetWidth(W(93));
    PanelFortschritt->SetHeight(H(41));
    panelklassischmehr->SetHeight(H(70));
    panelfreimehr->SetHeight(H(70));
    lay.changebtn(this, panelbuttonsZuvuzevrechtskv4, 32, false, 0);
    const TColor kontrast = Grafik().GetColorSchwarzWeiss_gc(Setups().HintergrundColor_gc(false, eFarbschemaNo), 0);
    for (TLabel* l : {lLogcheckEintraege_Caption, lLogcheckEintraege_Wert}) {
        l->Font().SetColor(kontrast);
        lay.CheckStyleKontrast(l->Font(), false);
    }
    // Order matters here: the value cells are laid out with the new fonts first, then the page
    // layout runs directly instead of through the timer, because it needs the finished height of
    // panelLCKlassischWerte.
    AnpassungWertePanels();
    TimerpanelLogCheckAbfrageInnenResizeTimer();
    Spur(u"AnpassungNachZoom out", 2);
}

void TLogCheckForm_Abfrage::AnpassungWertePanels() {
    Spur(u"AnpassungWertePanels in", 1);
    // Scrolling and automatic sizes are off while the cells change, otherwise the containers would
    // arrange themselves anew after each step. At the end the two flow panels are switched on
    // before the panel around them, so that it measures their final heights.
    ScrollBoxKlassisch->SetAutoScroll(false);
    for (TWinControl* p : std::initializer_list<TWinControl*>{panelLCKlassischWerte, FlowPanelWerteBasis, FlowPanelWerteWeitere})
        p->SetAutoSize(false);
    ToLayoutBasis& lay = LayoutObjekt();
    auto W = [this](Integer i) { return Wert2ScreenX(i, eFontFaktorWidth); };
    auto H = [this](Integer i) { return Wert2ScreenX(i, eFontFaktorHeight); };
    // The edits' height factor from the scale form's height in font sizes.
    TqkForm* skal = GetSkalForm();
    // At least 1, because the form's height is divided by it in the next step.
    const Integer schrift = std::max<Integer>(1, Wert2ScreenX(Setups().GetFontSize(), eFontfaktorSchrift));
    const double R = static_cast<double>(skal ? skal->Height() : Height()) / schrift;
    // The more font heights fit into the form, the more air a cell gets. A form 900 high with a
    // font of 16 gives 56.25 and so a factor of 1.3; an edit 23 high then gets a cell of 30 (29.9
    // rounded).
    const double f = R < 40 ? 1.1 : R < 60 ? 1.3 : R < 90 ? 1.5 : 1.7;
    auto rund = [](double d) { return static_cast<Integer>(std::nearbyint(d)); };
    // One edit with its label in a cell (or a half of the date cell) that starts at x.
    auto setze = [&](TWinControl* zelle, TLabel* l, TEdit* e, Integer x, Integer links, Integer breite, TControl* knopf) {
        l->SetAlign(alNone);
        l->SetAutoSize(false);
        l->SetAutoSize(true);
        l->SetLeft(x + W(4));
        Integer eb = breite;
        // A button in the cell takes its width and a gap from the edit. At normal scale 120 with a
        // button of 20 leaves 120 - 20 - 2 = 98, and the edit does not shrink below 20.
        if (knopf) eb = std::max<Integer>(W(20), breite - knopf->Width() - W(2));
        e->SetBounds(x + links, e->Top(), eb, e->Height());
        const Integer h = rund(e->Height() * f);
        if (zelle->Height() != h) zelle->SetHeight(h);
        e->SetTop((zelle->Height() - e->Height()) / 2);
        l->SetTop(e->Top() + H(2));
        if (knopf) knopf->SetBounds(e->Left() + e->Width() + W(2), e->Top(), knopf->Width(), e->Height());
    };
    for (TFlowPanel* fp : {FlowPanelWerteBasis, FlowPanelWerteWeitere}) {
        if (!lay.UseThemes()) fp->SetStyleName(u"Windows");
        for (Integer i = 0; i < fp->ControlCount(); ++i) {
            auto* zelle = dynamic_cast<TPanel*>(fp->Controls(i));
            if (!zelle) continue;
            zelle->SetHeight(H(40));
            std::vector<TLabel*> labels;
            std::vector<TEdit*> edits;
            TControl* knopf = nullptr;
            for (Integer k = 0; k < zelle->ControlCount(); ++k) {
                TControl* c = zelle->Controls(k);
                if (auto* l = dynamic_cast<TLabel*>(c)) labels.push_back(l);
                else if (auto* e = dynamic_cast<TEdit*>(c)) edits.push_back(e);
                else if (dynamic_cast<TqkBitBtn*>(c)) knopf = c;
            }
            const Integer tag = zelle->Tag();
            if (tag == 1) {
                // The date range: two halves, each a label and its edits (the date edit and the
                // plain edit in its place).
                for (std::size_t k = 0; k < labels.size() && k < 2; ++k)
                    for (std::size_t j = 0; j < edits.size(); ++j)
                        if ((edits[j]->Left() >= W(kDatumHaelfte) - W(20)) == (k == 1))
                            setze(zelle, labels[k], edits[j], k == 0 ? 0 : W(kDatumHaelfte), W(100), W(kDatumBreite), nullptr);
                // Each half is filled exactly: the edits start at 100 and are 136 wide, which
                // makes 236. An edit counts as part of the right half when its left edge is at 236
                // - 20 = 216 or beyond at normal scale, so small shifts from earlier scaling do
                // not move it to the other side.
                zelle->SetWidth(W(2 * kDatumHaelfte));
                continue;
            }
            // The start and width of an edit add up to the width of its cell: 110 + 90 = 200 for
            // tag 2, 110 + 290 = 400 for tag 3 and 80 + 120 = 200 for the rest. Changing one of
            // these numbers means changing the matching one.
            const Integer links = tag == 2 || tag == 3 ? W(110) : W(80);
            const Integer breite = tag == 2 ? W(90) : tag == 3 ? W(290) : W(120);
            for (TLabel* l : labels)
                for (TEdit* e : edits) setze(zelle, l, e, 0, links, breite, knopf);
            zelle->SetWidth(tag == 3 ? W(400) : W(200));
        }
    }
    for (TWinControl* p : std::initializer_list<TWinControl*>{FlowPanelWerteBasis, FlowPanelWerteWeitere, panelLCKlassischWerte})
        p->SetAutoSize(true);
    ScrollBoxKlassisch->SetAutoScroll(true);
    Spur(u"AnpassungWertePanels out", 2);
}

// --- functions and pages ----------------------------------------------------------------------

void TLogCheckForm_Abfrage::SchalterLinksAuswahl() {
    Spur(u"SchalterLinksAuswahl in", 1);
    // The menu's selection is copied first; without a menu the last value of aktschalter decides.
    if (LinksMenue) aktschalter = LinksMenue->AuswahlNr_;
    switch (aktschalter) {
    case 0: imgschalterSchnellsucheClick(); break;
    case 1: imgschalterKomfortsucheClick(); break;
    case 2: imgschalterErstQSOClick(); break;
    case 3: imgschalterDuplikateClick(); break;
    case 4: lSchalterUebersichtClick(); break;
    default: break;
    }
    Spur(u"SchalterLinksAuswahl out", 2);
}

void TLogCheckForm_Abfrage::lSchalterUebersichtClick() {
    if (BeiUebersicht) BeiUebersicht();
    else ZeigeModulFehlt(Uebersetze(u"LogCheck - Übersicht"));
}

// Common path of the four functions. It records the choice in the option boxes of both pages and
// then calls ZeigeLogCheck, which derives the visible fields and result buttons from them; the
// boxes must therefore be set before that call.
void TLogCheckForm_Abfrage::Funktion(bool schnell, bool erst, bool dupl, const String& caption) {
    container->SetActivePage(tabaktuell);
    cSchnellsuche->SetChecked(schnell);
    cSchnellsuchefrei->SetChecked(schnell);
    eerstqso->SetChecked(erst);
    eerstqsofrei->SetChecked(erst);
    eduplikate->SetChecked(dupl);
    // Repeated calls are allowed for the quick and the comfort search. For the first QSO and for
    // duplicates both boxes are cleared and hidden, so the user cannot contradict the function.
    const bool doppelt = !erst && !dupl;
    for (TCheckBox* b : {edoppelt, eRZdoppeltfrei}) {
        b->SetChecked(doppelt);
        b->SetVisible(doppelt);
    }
    btnErweiternKlassisch->SetVisible(!dupl);
    btnErweiternFrei->SetVisible(!dupl);
    // These two functions work from the search fields page. The page change needs no pcLCChange
    // here, as ZeigeLogCheck follows below.
    if (erst || dupl) pcLC->SetActivePage(psklassisch);
    btnLogCheckStartKv7->SetCaption(Uebersetze(caption));
    ZeigeLogCheck();
    if (BeiAbfrage) BeiAbfrage();
}

void TLogCheckForm_Abfrage::imgschalterSchnellsucheClick() {
    Funktion(true, false, false, u"Schnellsuche jetzt starten");
}
void TLogCheckForm_Abfrage::imgschalterKomfortsucheClick() {
    Funktion(false, false, false, u"Komfortsuche jetzt starten");
}
void TLogCheckForm_Abfrage::imgschalterErstQSOClick() { Funktion(false, true, false, u"Erst-QSO jetzt auflisten"); }
void TLogCheckForm_Abfrage::imgschalterDuplikateClick() {
    Funktion(false, false, true, u"Duplikate jetzt auflisten");
}

void TLogCheckForm_Abfrage::pcLCChange() {
    Spur(u"pcLCChange in", 1);
    ZeigeLogCheck();
    if (BeiSeitenwechsel) BeiSeitenwechsel(FreiGezeigt());
    Spur(u"pcLCChange out", 2);
}

// Showing a part means moving it onto the common background panel, hiding it means sending it back
// to its home page. A null part is ignored, and a part that lies somewhere else is hidden but
// keeps its parent.
void TLogCheckForm_Abfrage::PanelAufUntergrund(TControl* p, bool zeigen, TWinControl* heim) {
    if (!p) return;
    if (zeigen) {
        if (p->Parent() != pUntergrund) p->SetParent(pUntergrund);
        p->SetVisible(true);
    } else {
        // Hidden before it changes its parent, so that it does not flash up on the home page.
        p->SetVisible(false);
        if (p->Parent() == pUntergrund) p->SetParent(heim);
    }
}

// Judges by the parent and not by Visible, so callers that need both, such as DoFormCloseOderHide,
// have to test Visible as well.
bool TLogCheckForm_Abfrage::isVisibleP(TControl* c) const { return c && c->Parent() == pUntergrund; }

void TLogCheckForm_Abfrage::Hideall() { EntferneLogCheck(); }

void TLogCheckForm_Abfrage::EntferneLogCheck() {
    Spur(u"EntferneLogCheck in", 1);
    PanelAufUntergrund(panelZuvuzev_, false, tablogbuch);
    if (LinksMenue) PanelAufUntergrund(LinksMenue, false, tababfrage);
    PanelAufUntergrund(panelReportTitelAbfrage, false, tababfrage);
    PanelAufUntergrund(panelLogCheckAbfrageInnen, false, tababfrage);
    Spur(u"EntferneLogCheck out", 2);
}

// Brings the search page back and fits it to the chosen function. The result panel leaves the
// background first, then menu, title and search panel are placed on it. The inner block ends the
// drawing lock before the main panel is told to repaint.
void TLogCheckForm_Abfrage::ZeigeLogCheck() {
    Spur(u"ZeigeLogCheck in", 1);
    {
        TZeichenSperre sperre(pFormLogcheck, allwindowlocked, u"TLogCheckForm_Abfrage.ZeigeLogCheck");
        PanelAufUntergrund(panelZuvuzev_, false, tablogbuch);
        if (!AufrufVonLabel && LinksMenue) {
            PanelAufUntergrund(LinksMenue, true, tababfrage);
            LinksMenue->SetAlign(alLeft);
        }
        PanelAufUntergrund(panelReportTitelAbfrage, true, tababfrage);
        panelReportTitelAbfrage->SetAlign(alTop);
        PanelAufUntergrund(panelLogCheckAbfrageInnen, true, tababfrage);
        panelLogCheckAbfrageInnen->SetAlign(alClient);
        // The help texts move from their parking page into the scroll boxes. Their large Top
        // values put them below the input panels, and PlatziereStart takes a text into account
        // just when it lies in the scroll box.
        pTexteFrei->SetParent(ScrollBoxFrei);
        pTexteFrei->SetTop(8000);
        pTexteKlassisch->SetParent(ScrollBoxKlassisch);
        pTexteKlassisch->SetTop(8000);
        pTexteDuplikat->SetParent(ScrollBoxKlassisch);
        pTexteDuplikat->SetTop(9000);
        // The quick search leaves these fields out. Hiding the parent removes the label together
        // with the edit, and the contents are cleared so that an invisible value cannot limit the
        // search.
        if (!FreiGezeigt()) {
            const bool schnell = cSchnellsuche->Checked();
            for (TqkEdit* e : {eRem, eNotiz, eCallrem}) {
                e->Parent()->SetVisible(!schnell);
                if (schnell) e->SetText(String());
            }
            for (TCheckBox* b : {ecdig, ecAGCW, eCMF}) {
                b->SetVisible(!schnell);
                if (schnell) b->SetChecked(false);
            }
        }
        // Prepares the buttons of the result page for the coming run. The quick search shows none
        // of the six, the comfort search all of them, the first QSO search just the four for HTML,
        // export, print and map, and the duplicate search just the action for all entries.
        const bool schnell = cSchnellsuche->Checked(), erst = eerstqso->Checked(), dupl = eduplikate->Checked();
        btnaktionalleKv4->SetVisible(!schnell && !erst);
        btnLELabelKv4->SetVisible(!schnell && !dupl && !erst);
        for (TqkBitBtn* b : {btnZuvuzevhtmlkv4, btnZuvuzevExportKv4, btnZuvuzevDruckKv4, btnZuvuzevKarteKv4})
            b->SetVisible(!schnell && !dupl);
        TimerpanelLogCheckAbfrageInnenResizeTimer();
    }
    pFormLogcheck->Invalidate();
    Spur(u"ZeigeLogCheck out", 2);
}

void TLogCheckForm_Abfrage::btnErweiternFreiClick() {
    TZeichenSperre sperre(psFrei, allwindowlocked, u"TLogCheckForm_Abfrage.btnErweiternFreiClick");
    // The visibility of the second panel is itself the state of the switch; there is no separate
    // flag that could drift from it.
    const bool an = !GridPanelFreiweitere->Visible();
    GridPanelFreiweitere->SetVisible(an);
    btnErweiternFrei->SetCaption(Uebersetze(an ? u"weniger Auswahlkombinationen anzeigen" : u"mehr Auswahlkombinationen anzeigen"));
    // The order is set again after the change of visibility, so that the additional rows appear
    // between the first panel and the row of buttons.
    GridPanelFreiweitere->SetTop(2000);
    panelfreimehr->SetTop(4000);
    panelLogCheckAbfrageInnenResize();
}

void TLogCheckForm_Abfrage::btnErweiternKlassischClick() {
    TZeichenSperre sperre(psklassisch, allwindowlocked, u"TLogCheckForm_Abfrage.btnErweiternKlassischClick");
    // The title's visibility decides for all three parts, so title, further values and field list
    // open and close together.
    const bool an = !pTitelWeitere->Visible();
    pTitelWeitere->SetVisible(an);
    btnErweiternKlassisch->SetCaption(Uebersetze(an ? u"weniger Auswahlwerte anzeigen" : u"mehr Auswahlwerte anzeigen"));
    FlowPanelWerteWeitere->SetVisible(an);
    panelLCKlassischFelder->SetVisible(an);
    // Restores the order of the panels from top to bottom; a panel that was hidden could otherwise
    // be lined up in the wrong place when it returns.
    panelklassischmehr->SetTop(1000);
    pTitelWeitere->SetTop(2000);
    FlowPanelWerteWeitere->SetTop(3000);
    panelLCKlassischFelder->SetTop(4000);
    panelLogCheckAbfrageInnenResize();
}

// --- run steps of this window -----------------------------------------------------------------

void TLogCheckForm_Abfrage::LaufBeginnt() {
    btnLogCheckStartKv7->SetVisible(false);
    PanelFortschritt->SetVisible(true);
    PanelFortschritt->SetTop(0);
}

void TLogCheckForm_Abfrage::LaufStopButton(bool an) {
    btnLogCheckStopKv7->SetVisible(an);
    // A stop takes the progress away at once; the run ends on the hits found so far.
    if (!an) PanelFortschritt->SetVisible(false);
}

// Puts the start button back whichever way the run ended; after a stop the progress panel is
// already hidden, and hiding it again changes nothing.
void TLogCheckForm_Abfrage::LaufEndet() {
    PanelFortschritt->SetVisible(false);
    btnLogCheckStartKv7->SetVisible(true);
    btnLogCheckStopKv7->SetVisible(false);
}

TObject* TLogCheckForm_Abfrage::StopKnopf() const { return btnLogCheckStopKv7; }

// Removes the search parts from the background before the result panel is put there. From then on
// isVisibleP holds for the result panel, and closing the window saves its column widths.
void TLogCheckForm_Abfrage::ZeigeErgebnisSeite() {
    TZeichenSperre sperre(pFormLogcheck, allwindowlocked, u"TLogCheckForm_Abfrage.btnLogCheckStartKv3Click");
    Hideall();
    PanelAufUntergrund(panelZuvuzev_, true, tablogbuch);
    panelZuvuzev_->SetAlign(alClient);
}

void TLogCheckForm_Abfrage::ErgebnisZurueck() {
    // While an export runs, back only asks it to stop.
    if (ProgrammFkt().InExport) {
        ProgrammFkt().Exportabbruchangefordert = true;
        return;
    }
    ZeigeLogCheck();
}

// The main panel may lie in another window, so the form is looked up through the owner of the
// panel's parent. If that owner is no form, or is this window, the window itself is returned.
TComponent* TLogCheckForm_Abfrage::KartenEigner() {
    if (TWinControl* p = pFormLogcheck->Parent())
        if (auto* f = dynamic_cast<TCustomForm*>(p->Owner()); f && f != this) return f;
    return this;
}

// Puts the focus on the grid by way of the form that contains it. Inside another window that form
// is sought two owners above the parent of the main panel; failing that, this window is used if
// the panel is at home, otherwise the scaling form. CanFocus is asked first because a control that
// is hidden or disabled cannot take the focus.
void TLogCheckForm_Abfrage::FokusAufListe() {
    TControl* g = BrowZuvuzevLC->GetDBControl();
    auto* w = dynamic_cast<TWinControl*>(g);
    if (!w) return;
    TCustomForm* f = nullptr;
    if (TWinControl* p = pFormLogcheck->Parent())
        if (TComponent* o = p->Owner())
            if (TComponent* oo = o->Owner()) f = dynamic_cast<TCustomForm*>(oo);
    if (!f) f = pFormLogcheck->Parent() == this ? static_cast<TCustomForm*>(this) : GetSkalForm();
    if (f && w->CanFocus()) f->SetActiveControl(w);
}

// --- showing and leaving ----------------------------------------------------------------------

void TLogCheckForm_Abfrage::FormShow() {
    UnterdrueckeFlackern(false, false);
    aktiv = true;
    // The calling form is hidden if the setting asks for it; DoFormCloseOderHide shows it again
    // without looking at the setting, so a change in between does not leave it hidden.
    if (VonForm && Setups().getAnimation()->HauptfensterWegbeiLE) VonForm->Hide();
    panelLogCheckAbfrageInnenResize();
}

void TLogCheckForm_Abfrage::DoFormCloseOderHide() {
    // Cleared at the start, so that the close query and the destructor do not both save.
    aktiv = false;
    if (QSOBrowCtrl) QSOBrowCtrl->SchreibeSpalten();
    // Column widths are stored just while the result page is on the background and visible.
    if (isVisibleP(panelZuvuzev_) && panelZuvuzev_->Visible() && dbProject) SpeichereSpaltenbreiten();
    if (dbProject) {
        // Remembers the page for the next PostFormCreate, 0 for the search fields and 1 for the
        // combinations, and then passes the logbook on to be saved.
        dbProject->setLogcheckart(pcLC->ActivePage() != psklassisch ? 1 : 0);
        dbProject->Change(eDBChangeStd, u"TLogCheckForm_Abfrage.DoFormCloseOderHide");
    }
    if (VonForm) VonForm->Show();
}

void TLogCheckForm_Abfrage::PreFormDestroy() {
    // Covers a window that is destroyed without having been closed; after a normal close aktiv is
    // already false.
    if (aktiv) DoFormCloseOderHide();
}

void TLogCheckForm_Abfrage::pFormLogcheckMouseDown() {
    for (TqkDatum* d : {dDatumvon, dDatumbis})
        if (d && d->KalenderOderZeitpickerSichtbar()) d->HideKalenderOderZeitpicker();
}

// KeyPreview lets the window see these keys before the focused control. Setting Key to 0 uses them
// up, so the control does not react as well; other keys pass through unchanged.
void TLogCheckForm_Abfrage::FormKeyDown(TObject*, Word& Key, TShiftState) {
    switch (Key) {
    case VK_F1:
        Key = 0;
        if (!Application->HelpContext(kLCHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
        return;
    case VK_ESCAPE: {
        Key = 0;
        // Escape goes back one step at a time: an open calendar or time picker closes first, then
        // a running export is asked to stop, and the question about leaving comes up when neither
        // applies.
        for (TqkDatum* d : {dDatumvon, dDatumbis})
            if (d->KalenderOderZeitpickerSichtbar()) {
                d->HideKalenderOderZeitpicker();
                return;
            }
        if (oProgrammFkt && oProgrammFkt->InExport) {
            oProgrammFkt->Exportabbruchangefordert = true;
            return;
        }
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"LogCheck verlassen?"), true)) return;
        // On the main tab itself or inside the overview there: the main window leaves the module.
        if (oProgrammFkt && (oProgrammFkt->SichtbarInHauptwin(pFormLogcheck) ||
                             (pFormLogcheck->Parent() && oProgrammFkt->SichtbarInHauptwin(pFormLogcheck->Parent()))))
            oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
        else Close();
        return;
    }
    case VK_F10:
        Key = 0;
        // Only a start button on screen starts (not one behind the overview's tiles).
        if (btnLogCheckStartKv7->Showing()) btnLogCheckStartKv3Click(btnLogCheckStartKv7);
        return;
    default: return;
    }
}

// --- layout -----------------------------------------------------------------------------------

void TLogCheckForm_Abfrage::panelLogCheckAbfrageInnenResize() {
    // Off and on again restarts the 10 ms interval. A burst of resizes thus ends in a single
    // layout run, after the last of them.
    TimerpanelLogCheckAbfrageInnenResize->SetEnabled(false);
    TimerpanelLogCheckAbfrageInnenResize->SetEnabled(true);
}

void TLogCheckForm_Abfrage::panelSchalterkv7Resize() {
    const Integer P = panelSchalterkv7->Width();
    // Centres the start button with a width of at most 550 at normal scale. A bar 1000 wide gets
    // margins of (1000 - 550) / 2 = 225; on a bar of 400 the margins are 0 and the button fills
    // it.
    const Integer rand = (P - std::min(Wert2ScreenX(550, eFontFaktorWidth), P)) / 2;
    Raender(btnLogCheckStartKv7, rand, 0, rand, 0);
}

Integer LCHilfeFaktor10(Integer S, Integer V, Integer T) {
    // Tenths: 14 when the room exceeds V + 1.5 T, 12 when it exceeds V + 1.3 T, else 0 (hidden).
    if (10 * S > 10 * V + 15 * T) return 14;
    if (10 * S > 10 * V + 13 * T) return 12;
    return 0;
}

bool TLogCheckForm_Abfrage::HilfeText(TqkPaintPanel* p, TLabel* l, Integer S, Integer V) {
    // The automatic size is off while the width is set, and switching it on again wraps the text
    // to that width, which yields the height T. The panel's width must therefore be final before
    // this call.
    l->SetAutoSize(false);
    l->SetWidth(p->Width());
    l->SetAutoSize(true);
    const Integer T = l->Height();
    const Integer f = LCHilfeFaktor10(S, V, T);
    if (f == 0) {
        p->SetVisible(false);
        return false;
    }
    // The factor leaves some space around the text: a height of 60 becomes 84 with 14 and 72 with
    // 12.
    p->SetHeight(static_cast<Integer>(std::lround(T * f / 10.0)));
    p->SetVisible(true);
    return true;
}

// The layout of the search page. It runs from the timer after resizes and directly from
// ZeigeLogCheck and AnpassungNachZoom, so it switches the timer off first to drop a run that is
// still waiting.
void TLogCheckForm_Abfrage::TimerpanelLogCheckAbfrageInnenResizeTimer() {
    TimerpanelLogCheckAbfrageInnenResize->SetEnabled(false);
    TqkForm* skal = GetSkalForm();
    // While the scaling form prepares a zoom, sizes are still in flux and nothing is laid out;
    // AnpassungNachZoom ends with a direct call of this method.
    if (skal && skal->Form_inAnpassungNachZoomVorab) {
        Spur(u"TimerpanelLogCheckAbfrageInnenResizeTimer out (Form_inAnpassungNachZoomVorab)", 2);
        return;
    }
    Spur(u"TimerpanelLogCheckAbfrageInnenResizeTimer in", 1);
    ++Layoutlaeufe;
    TZeichenSperre sperre(pFormLogcheck, allwindowlocked, u"TLogCheckForm_Abfrage.TimerpanelLogCheckAbfrageInnenResizeTimer");
    const Integer I = panelLogCheckAbfrageInnen->Width();
    // Half the panel's width, but not below 400 and not above 800 at normal scale: 1140 gives 570,
    // 700 gives 400 and 2000 gives 800. The remainder is split between the two margins, for 1140
    // that is 285 on each side.
    const Integer B = std::max(Wert2ScreenX(400, eFontFaktorWidth), std::min(I / 2, Wert2ScreenX(800, eFontFaktorWidth)));
    Startbreite = B;
    for (TqkPaintPanel* p : {panelSchalterkv7, PanelFortschritt}) {
        p->SetAlignWithMargins(true);
        p->Margins().SetLeft((I - B) / 2);
        p->Margins().SetRight((I - B) / 2);
    }
    for (TqkPaintPanel* p : {pTexteKlassisch, pTexteFrei, pTexteDuplikat}) {
        // The texts take the middle two thirds: a width of 1140 leaves 190 on each side and 760
        // for the text. This comes before HilfeText, which wraps the text to that width.
        p->SetAlignWithMargins(true);
        p->Margins().SetLeft(I / 6);
        p->Margins().SetRight(I / 6);
        p->SetWidth(4 * I / 6);
    }
    const Integer S = ScrollBoxKlassisch->Height();
    const Integer V = panelLCKlassischWerte->Top() + panelLCKlassischWerte->Height();
    // The general help gives way when the further values are open or duplicates are searched,
    // since the latter have their own text.
    if (FlowPanelWerteWeitere->Visible() || eduplikate->Checked()) pTexteKlassisch->SetVisible(false);
    else HilfeText(pTexteKlassisch, lTextKlassisch, S, V);
    if (!eduplikate->Checked()) pTexteDuplikat->SetVisible(false);
    else HilfeText(pTexteDuplikat, lTextDuplikat, S, V);
    const Integer Sf = ScrollBoxFrei->Height();
    // Adds up the heights of the panels in use, so opening the further combinations can push the
    // help text out.
    Integer G = GridPanelFrei->Height() + panelfreioben->Height() + panelfreimehr->Height();
    if (GridPanelFreiweitere->Visible()) G += GridPanelFreiweitere->Height();
    HilfeText(pTexteFrei, lTextFrei, Sf, G);
    // Runs after the help texts have been shown or hidden, because the place of the start button
    // depends on that. The margins of the button are then worked out again for the width its bar
    // has there.
    PlatziereStart();
    panelSchalterkv7Resize();
    ScrollBoxKlassisch->Realign();
    ScrollBoxFrei->Realign();
    Spur(u"TimerpanelLogCheckAbfrageInnenResizeTimer out", 2);
}

// Decides between two places for the start button: fixed at the lower edge of the search panel, or
// inside the scroll box right after the input fields. The second is chosen when a help text is
// shown, or when there is room and the page is opened up or searches for duplicates.
void TLogCheckForm_Abfrage::PlatziereStart() {
    const bool frei = FreiGezeigt();
    TScrollBox* sb = frei ? ScrollBoxFrei : ScrollBoxKlassisch;
    TqkPaintPanel* text = frei ? pTexteFrei : (eduplikate->Checked() ? pTexteDuplikat : pTexteKlassisch);
    TControl* letzte = frei ? static_cast<TControl*>(panelfreimehr)
                            : panelLCKlassischFelder->Visible() ? static_cast<TControl*>(panelLCKlassischFelder)
                                                                : static_cast<TControl*>(panelLCKlassischWerte);
    const Integer Sc = sb->Height(), Hs = panelSchalterkv7->Height();
    const Integer unten = letzte->Top() + letzte->Height();
    // A help text counts only once the search page has placed it in the scroll box.
    const bool hilfe = text->Visible() && text->Parent() == sb;
    auto docke = [this] {
        // The parent is set just when it differs, and the large Top makes the bar the lowest one
        // again, below the progress panel.
        if (panelSchalterkv7->Parent() != panelLogCheckAbfrageInnen) panelSchalterkv7->SetParent(panelLogCheckAbfrageInnen);
        panelSchalterkv7->SetAlign(alBottom);
        panelSchalterkv7->SetTop(5000);
    };
    // Sixty units must remain below the last field at normal scale. With a box 500 high, a field
    // ending at 440 leaves 0 and the button is docked; one ending at 439 leaves 1, which counts as
    // room.
    const bool keinPlatz = Sc - unten - Wert2ScreenX(60, eFontFaktorHeight) < 1;
    if (!hilfe && (keinPlatz || (!frei && !panelLCKlassischFelder->Visible() && !eduplikate->Checked()) ||
                   (frei && !GridPanelFreiweitere->Visible()))) {
        docke();
        return;
    }
    if (panelSchalterkv7->Parent() != sb) panelSchalterkv7->SetParent(sb);
    panelSchalterkv7->SetAlign(alTop);
    // One less than the Top of the help text places the button directly above it. For duplicates,
    // or without a text, 9500 sorts it behind the panels, and so below the duplicate text at 9000.
    panelSchalterkv7->SetTop(hilfe && text != pTexteDuplikat ? text->Top() - 1 : 9500);
    // With a help text, a third of the free room becomes the gap below the button. A box of 600,
    // fields ending at 300 and a bar of 50 leave 600 - 300 - 50 - 60 = 190, so the gap is 63; a
    // negative remainder counts as 0.
    const Integer luecke = hilfe ? std::max<Integer>(0, static_cast<Integer>(std::lround(
                                                            (Sc - unten - Hs - Wert2ScreenX(60, eFontFaktorHeight)) / 3.0)))
                                 : Wert2ScreenX(10, eFontFaktorHeight);
    panelSchalterkv7->Margins().SetTop(Wert2ScreenX(10, eFontFaktorHeight));
    panelSchalterkv7->Margins().SetBottom(luecke);
}
