// The classic log search window: construction, the search page with its help column, showing and
// leaving, close and help, keys, the hover colouring, and the layout of the search page.
#include "log/check/lc_klassisch.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/check/lc_bau.h"
#include "log/check/lc_werte.h"
#include "log/check/lc_zeichensperre.h"
#include "log/check/lc_zustand.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {
using namespace lcbau;

// Trace entry for this window. The callers below pass 1 on entering a method, 2 on leaving it and
// 0 for a point in between, so an early return placed between an "in" and an "out" call would
// leave the pair open. Without oProgrammFkt nothing is written.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLogCheckForm_." + s, einaus);
}

// The help topic of the window's help buttons (F1 opens the search windows' topic).
constexpr Integer kLCKlassischHilfe = 310100016;

// Shared by the quick search boxes of both input pages, so a change of wording reaches both.
const char16_t* kSchnellCaption =
    u"schnelle Suche ( Export, Aktion für alle Einträge, Druck und Karte in Ergebnisliste deaktiviert)";
const char16_t* kTextFrei =
    u"Mit dieser Funktion kann man alle QSO nach verschiedenen Suchkriterien auflisten. Wählen Sie zuerst das zu "
    u"durchsuchende QSO-Feld aus. Nach Wahl des Operators muß der entsprechende zu suchende Wert eingegeben werden.";
const char16_t* kTextKlassisch =
    u"Mit dieser Funktion kann man alle QSO nach verschiedenen Suchkriterien auflisten. Tragen Sie in das zu "
    u"durchsuchende QSO-Feld den Begriff ein, nach dem im Zuvuzev gesucht werden soll.";

// Asks the settings at each call. The constructor keeps one answer for what it builds, such as
// page captions and hidden buttons, while layout and page switching ask again each time.
bool Kv2() { return Setups().AktFarbschema() == eFarbschemaKV2; }
bool Kontrast() {
    const enumFarbschema s = Setups().AktFarbschema();
    return s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7;
}

// Every control below p, depth first.
template <class F>
void Jeder(TWinControl* p, F&& f) {
    // Children are reached by live index, a parent before its own children, and p itself is not
    // passed to f. The callback must therefore not add, remove or move controls while the walk
    // runs, or entries would be skipped or met twice.
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        f(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) Jeder(w, f);
    }
}

// The two colours double as state marks: maroon for the control under the mouse, red for the one
// with the focus. FarbenZurueck resets just these two, so a label painted in some other colour
// keeps it.
bool RotOderMaroon(TColor c) { return c == clRed || c == clMaroon; }

}  // namespace

// AufrufVonLabel is set only after the constructor has finished, so nothing that runs during
// construction may depend on it. The flag later decides whether the close button closes the form
// or asks the main window to hide the page.
TLogCheckForm_* TLogCheckForm_::initDirekt(TComponent* aowner, bool vonLabel, TdbProject* logbuch) {
    auto* f = new TLogCheckForm_(aowner, logbuch);
    f->AufrufVonLabel = vonLabel;
    return f;
}

// Builds the whole window in a fixed order: controls first, then scaling, then the visibility of
// the user fields, then the result browser, and at the end the first display of the search page.
// Later steps use controls of earlier ones without testing them for null.
TLogCheckForm_::TLogCheckForm_(TComponent* aowner, TdbProject* logbuch) : TLogCheckFormBasis(aowner, false, logbuch) {
    SetName(u"LogCheckForm_");
    SetHelpContext(kLCKlassischHilfe);
    SetKeyPreview(true);
    SetClientSize(1200, 860);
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
        // DoFormCloseOderHide clears aktiv, so the destructor, which tests the same flag through
        // PreFormDestroy, does not save the columns a second time.
        if (aktiv) DoFormCloseOderHide();
    };
    const bool kv2 = Kv2();

    pFormLogcheck = Malfeld(this, this, u"pFormLogcheck", alClient);
    pFormLogcheck->OnResize = [this](TObject*) { pFormLogcheckResize(); };
    pFormLogcheck->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
        // A press on the free background closes an open calendar or time picker, which would
        // otherwise stay in front of the page.
        for (TqkDatum* d : {dDatumvon, dDatumbis})
            if (d && d->KalenderOderZeitpickerSichtbar()) d->HideKalenderOderZeitpicker();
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
    pUntergrund->SetColor(Setups().HintergrundColor_gc(false, Setups().AktFarbschema()));

    // Title bar.
    panelReportTitelAbfrage = Malfeld(this, tababfrage, u"panelReportTitelAbfrage", alNone);
    panelReportTitelAbfrage->SetHeight(34);
    lReportTitelAbfrage = Beschrift(this, panelReportTitelAbfrage, u"LogCheck", 24, 8, 300);
    lReportTitelAbfrage->Font().SetSize(12);
    lReportTitelAbfrage->Font().SetStyle({fsBold});

    // Inner search panel: the two input pages above the row of buttons.
    panelLogCheckAbfrageInnen = Malfeld(this, tababfrage, u"panelLogCheckAbfrageInnen", alNone);
    // The width matters beyond this line: pFormLogcheckResize reads it back and changes only
    // position and height. AnpassungNachZoom is where it grows or shrinks with the font.
    panelLogCheckAbfrageInnen->SetBounds(0, 0, 880, 600);
    panelLogCheckAbfrageInnen->SetColor(clWhite);
    panelLogcheckAbfrageInnenunten = Malfeld(this, panelLogCheckAbfrageInnen, u"panelLogcheckAbfrageInnenunten", alBottom);
    panelLogcheckAbfrageInnenunten->SetHeight(92);
    panelReportAuswahl = Flach(this, panelLogcheckAbfrageInnenunten, u"panelReportAuswahl", alLeft, 0, 92);
    panelReportAuswahl->SetWidth(420);
    eFortschrittlabel = Beschrift(this, panelReportAuswahl, u"", 10, 4, 400);
    eFortschrittlabel->SetVisible(false);
    eFortschritt = Neu<TProgressBar>(this, panelReportAuswahl, u"eFortschritt");
    eFortschritt->SetBounds(10, 24, 400, 12);
    eFortschritt->SetVisible(false);
    lreportauswahl = Beschrift(this, panelReportAuswahl, u"Auswahl- einstellungen:", 10, 52, 110);
    lreportauswahl->SetWordWrap(true);
    lreportauswahl->SetHeight(34);
    auto knopf = [this](TWinControl* p, const char16_t* name, const String& caption, Integer l, Integer t, Integer w,
                        Integer h) {
        auto* b = Neu<TqkBitBtn>(this, p, name);
        b->SetCaption(Uebersetze(caption));
        b->SetBounds(l, t, w, h);
        return b;
    };
    btnLogcheckreset = knopf(panelReportAuswahl, u"btnLogcheckreset", u"Reset", 124, 52, 86, 30);
    btnLogcheckreset->OnClick = [this](TObject*) { btnLogcheckresetKlassischClick(); };
    btnLadenalle = knopf(panelReportAuswahl, u"btnLadenalle", u"Laden ...", 216, 52, 92, 30);
    btnLadenalle->OnClick = [this](TObject*) { btnLadenalleClick(); };
    btnspeichernalle = knopf(panelReportAuswahl, u"btnspeichernalle", u"Speichern ...", 314, 52, 100, 30);
    btnspeichernalle->OnClick = [this](TObject*) { btnspeichernalleClick(); };
    panelbuttonsabfrageInnenkv4 = Flach(this, panelLogcheckAbfrageInnenunten, u"panelbuttonsabfrageInnenkv4", alRight, 0, 92);
    panelbuttonsabfrageInnenkv4->SetWidth(420);
    Panel3 = Flach(this, panelbuttonsabfrageInnenkv4, u"Panel3", alNone, 30, 44);
    Panel3->SetBounds(0, 30, 160, 44);
    // Start and stop button lie on the same spot in Panel3 and call the same handler with
    // themselves as sender. LaufBeginnt, LaufStopButton and LaufEndet switch between them, so
    // their bounds have to stay equal.
    btnLogCheckStartKv4 = knopf(Panel3, u"btnLogCheckStartKv4", u"Suche starten", 0, 0, 150, 44);
    btnLogCheckStartKv4->OnClick = [this](TObject* s) { btnLogCheckStartKv3Click(s); };
    btnLogCheckStopKv4 = knopf(Panel3, u"btnLogCheckStopKv4", u"Abbrechen", 0, 0, 150, 44);
    btnLogCheckStopKv4->SetVisible(false);
    btnLogCheckStopKv4->OnClick = [this](TObject* s) { btnLogCheckStartKv3Click(s); };
    btnLogCheckEndeKv4 = knopf(panelbuttonsabfrageInnenkv4, u"btnLogCheckEndeKv4", u"Schließen", 170, 30, 120, 44);
    btnLogCheckEndeKv4->OnClick = [this](TObject*) { btnLogCheckEndeKv4Click(); };
    btnLogCheckHilfeKv4 = knopf(panelbuttonsabfrageInnenkv4, u"btnLogCheckHilfeKv4", u"Hilfe", 296, 30, 100, 44);
    btnLogCheckHilfeKv4->OnClick = [this](TObject*) { btnLogCheckHilfeKv3Click(); };

    pcLC = Neu<TPageControl>(this, panelLogCheckAbfrageInnen, u"pcLC");
    pcLC->SetAlign(alClient);
    psFrei = Seite(this, pcLC, u"psFrei", Uebersetze(kv2 ? u"Suchkombinationen" : u"Erweitert"));
    psklassisch = Seite(this, pcLC, u"psklassisch", Uebersetze(u"Klassisch"));
    pcLC->OnChange = [this](TObject*) { pcLCChange(); };

    // Search combinations.
    ScrollBox1 = Neu<TScrollBox>(this, psFrei, u"ScrollBox1");
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetAutoScroll(true);
    ScrollBox1->SetBorderStyle(bsNone);
    Beschrift(this, ScrollBox1, u"QSO-Feld", 10, 8, 220)->Font().SetStyle({fsBold});
    Beschrift(this, ScrollBox1, u"Operator", 236, 8, 160)->Font().SetStyle({fsBold});
    Beschrift(this, ScrollBox1, u"Wert", 402, 8, 100)->Font().SetStyle({fsBold});
    BaueFreieZeilen(ScrollBox1, this);
    // Fourteen rows, 28 apart: row 0 starts at 30, row 1 at 58, row 13 at 30 + 13 * 28 = 394. The
    // hint follows at 426 and the options at 450. The same 14 is used by the row loop in
    // AnpassungNachZoom, so both must change together.
    for (Integer k = 0; k < 14; ++k) {
        BaueFreieZeile(k, ScrollBox1, 30 + k * 28, {10, 236, 402}, {220, 160, 400}, 24);
    }
    Label4 = Beschrift(this, ScrollBox1,
                       u"Klicken Sie mit der Maus in ein Eingabefeld, um die Liste mit den Bezeichnungen zu öffnen.", 10,
                       30 + 14 * 28 + 4, 780);
    const Integer yFrei = 30 + 14 * 28 + 28;
    eRZdoppeltfrei = Box(this, ScrollBox1, u"eRZdoppeltfrei", u"doppelte Rufzeichen erlaubt", 10, yFrei, 260);
    eRZdoppeltfrei->SetChecked(true);
    eerstqsofrei = Box(this, ScrollBox1, u"eerstqsofrei", u"nur Erst-QSO auflisten", 280, yFrei, 260);
    cSchnellsuchefrei = Box(this, ScrollBox1, u"cSchnellsuchefrei", kSchnellCaption, 10, yFrei + 26, 780);

    // Search fields.
    ScrollBox2 = Neu<TScrollBox>(this, psklassisch, u"ScrollBox2");
    ScrollBox2->SetAlign(alClient);
    ScrollBox2->SetAutoScroll(true);
    ScrollBox2->SetBorderStyle(bsNone);
    ScrollBox2->OnMouseMove = [this](TObject*, TShiftState, Integer, Integer) { psklassischMouseMove(); };
    // Builds one heading of the search-fields page. The tag 9999 keeps its label out of the hover
    // colouring, and the heading stays hidden until pFormLogcheckResize finds enough height for
    // it.
    auto titel = [this](const char16_t* name, const String& text, Integer top, TLabel*& l) {
        TqkPanel* p = Flach(this, ScrollBox2, name, alTop, top, 40);
        p->SetColor(clBtnFace);
        l = Beschrift(this, p, text, 4, 12, 600);
        l->SetCaption(u"  " + l->Caption());
        l->Font().SetStyle({fsBold});
        l->SetTag(9999);
        p->SetVisible(false);
        return p;
    };
    // The rising tops 0, 100, 200 up to 500 are not final positions. Controls aligned to the top
    // are stacked in the order of their Top values, so these numbers put each heading directly
    // above its own panel.
    pTitelWerte = titel(u"pTitelWerte", u"QSOs auf folgende Werte durchsuchen", 0, ltitel1);
    panelLCKlassischWerte = Flach(this, ScrollBox2, u"panelLCKlassischWerte", alTop, 100, 200);
    panelLCKlassischWerte->SetAutoSize(true);
    auto* werte = Neu<TFlowPanel>(this, panelLCKlassischWerte, u"FlowPanelWerte");
    werte->SetAlign(alTop);
    werte->SetAutoSize(true);
    werte->SetBevelOuter(bvNone);
    pTitelFelder = titel(u"pTitelFelder", u"nur QSOs auflisten, die folgende Felder enthalten", 200, ltitel2);
    panelLCKlassischFelder = Flach(this, ScrollBox2, u"panelLCKlassischFelder", alTop, 300, 100);
    panelLCKlassischFelder->SetAutoSize(true);
    auto* felder = Neu<TFlowPanel>(this, panelLCKlassischFelder, u"FlowPanelFelder");
    felder->SetAlign(alTop);
    felder->SetAutoSize(true);
    felder->SetBevelOuter(bvNone);
    pTitelWeitere = titel(u"pTitelWeitere", u"weitere Festlegungen", 400, ltitel3);
    panelLCKlassischWeitere = Flach(this, ScrollBox2, u"panelLCKlassischWeitere", alTop, 500, 112);
    // Has to run before the colouring loops below: they dereference the edits without a test, and
    // the walk over the page reaches only controls that already exist.
    BaueKlassischeWerte(werte, werte, felder);
    edoppelt = Box(this, panelLCKlassischWeitere, u"edoppelt", u"doppelte Rufzeichen erlaubt", 10, 4, 260);
    ecaehnlich = Box(this, panelLCKlassischWeitere, u"ecaehnlich", u"auch ähnliche Begriffe suchen", 280, 4, 300);
    eerstqso = Box(this, panelLCKlassischWeitere, u"eerstqso", u"nur Erst-QSO auflisten", 10, 30, 260);
    eduplikate = Box(this, panelLCKlassischWeitere, u"eduplikate", u"Duplikate auflisten", 280, 30, 300);
    eduplikate->SetHint(Uebersetze(u"Listet alle QSOs auf, die komplett doppelt sind.  Diese können dann in der "
                                   u"Ergebnisliste gelöscht werden."));
    eduplikate->OnClick = [this](TObject*) { eduplikateClick(); };
    cSchnellsuche = Box(this, panelLCKlassischWeitere, u"cSchnellsuche", kSchnellCaption, 10, 56, 780);

    // Hover and focus colouring of the search-fields page.
    for (TqkEdit* e : {eCall, eDXCC, _eDatumvon, _eDatumbis, eBand, eMode, eZusatz, eName, eQTH, eLoc, eCont, eWAZ, eIOTA,
                       eState, eCounty, eQRGvon, eQRGbis, eQSLvia, eSpecial, eSAT, eDOK, eQSLs, eQSLr, eRem, eNotiz,
                       eCallrem, eWKD}) {
        e->OnMouseMove = [this, e](TObject*, TShiftState, Integer, Integer) { eCallMouseMove(e); };
        // An OnEnter handler set while the field was built is kept and runs first; assigning the
        // new one without this copy would drop it silently.
        auto alt = e->OnEnter;
        e->OnEnter = [this, e, alt](TObject* s) {
            if (alt) alt(s);
            eCallEnter(e);
        };
    }
    // Labels take part only when they are bound to an input through FocusControl and do not carry
    // the heading tag. A label or check box added to the page after this walk gets no hover
    // handler.
    Jeder(psklassisch, [this](TControl* c) {
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl() && l->Tag() != 9999)
            l->OnMouseMove = [this, l](TObject*, TShiftState, Integer, Integer) { Label1MouseMove(l); };
        if (auto* b = dynamic_cast<TCheckBox*>(c)) {
            b->OnMouseMove = [this, b](TObject*, TShiftState, Integer, Integer) { edoppeltMouseMove(b); };
            auto alt = b->OnEnter;
            b->OnEnter = [this, b, alt](TObject* s) {
                if (alt) alt(s);
                edoppeltEnter(b);
            };
        }
    });

    // Bottom bar of the search page (the newer schemes of this window).
    paneluntenAbfrage = Malfeld(this, tababfrage, u"paneluntenAbfrage", alBottom);
    paneluntenAbfrage->SetHeight(64);
    paneluntenAbfrage->SetVisible(false);
    panelSchalterAbfrage = Malfeld(this, paneluntenAbfrage, u"panelSchalterAbfrage", alClient);
    panelSchalterAbfrage->OnResize = [this](TObject*) { panelSchalterAbfrageResize(); };
    bevelOben = Neu<TBevel>(this, panelSchalterAbfrage);
    bevelOben->SetShape(bsTopLine);
    bevelOben->SetBounds(0, 0, 100, 2);
    bevelUnten = Neu<TBevel>(this, panelSchalterAbfrage);
    bevelUnten->SetShape(bsBottomLine);
    bevelUnten->SetBounds(0, 60, 100, 2);
    btnHilfeKv4Abfrage = knopf(panelSchalterAbfrage, u"btnHilfeKv4Abfrage", u"Hilfe", 0, 12, 110, 40);
    btnHilfeKv4Abfrage->OnClick = [this](TObject*) { btnLogCheckHilfeKv3Click(); };
    btnEndekv4Abfrage = knopf(panelSchalterAbfrage, u"btnEndekv4Abfrage", u"Schließen", 0, 12, 130, 40);
    btnEndekv4Abfrage->OnClick = [this](TObject*) { btnLogCheckEndeKv4Click(); };

    // Help column, parked until the search page shows it.
    llogchecktext = Neu<TLabel>(this, tabweitere);
    llogchecktext->TComponent::SetName(u"llogchecktext");
    llogchecktext->SetWordWrap(true);
    llogchecktext->SetAutoSize(true);
    auto beispiel = [this](const char16_t* name, const String& text) {
        auto* l = Neu<TLabel>(this, tabweitere);
        l->TComponent::SetName(name);
        l->SetCaption(Uebersetze(text));
        l->SetAutoSize(true);
        return l;
    };
    lLogCheckBsp1 = beispiel(u"lLogCheckBsp1", u"Beispiel 1: \"DXCC   =    DL\"     listet alle DL-QSO auf");
    lLogCheckBsp2 = beispiel(u"lLogCheckBsp2",
                             u"Beispiel 2: \"IOTA   nicht leer\"   listet alle QSO auf, die eine IOTA-Angabe enthalten");
    lLogCheckBsp3 = beispiel(u"lLogCheckBsp3", u"Beispiel 3: \"Special enthält ABC, XYZ\" listet alle QSO auf, in denen "
                                               u"<Special> die Buchstabenfolge ABC oder XYZ enthält");
    lckbsp1 = beispiel(u"lckbsp1", u"Beispiel 1: Um alle QSO zu finden, deren Call mit DL1 beginnt, gibt man im Feld "
                                   u"<Call> \"DL1\" ein.");
    lckbsp2 = beispiel(u"lckbsp2", u"Beispiel 2: Datumsangaben sollten in der Form TT.MM.YYYY geschrieben werden.");
    lckbsp3 = beispiel(u"lckbsp3", u"Beispiel 3: Die Frequenz ist in MHz anzugeben. (z.B. 14,2)   ");
    panelLogCheckBox_ = Malfeld(this, tabweitere, u"panelLogCheckBox_", alNone);
    shapelogcheckbox = Neu<TShape>(this, tabweitere);
    shapelogcheckbox->TComponent::SetName(u"shapelogcheckbox");
    shapelogcheckbox->Brush().SetStyle(bsClear);
    shapelogcheckbox->Pen().SetColor(TColor(12632256));

    // Result page.
    panelZuvuzev_ = Malfeld(this, tablogbuch, u"panelZuvuzev_", alClient);
    auto* oben = Malfeld(this, panelZuvuzev_, u"panelZuvuzevLCOben", alTop);
    oben->SetHeight(34);
    lZuvuzevCaption = Beschrift(this, oben, u"", 24, 8, 600);
    lZuvuzevCaption->Font().SetSize(12);
    panelZuvuzevUnten = Malfeld(this, panelZuvuzev_, u"panelZuvuzevUnten", alBottom);
    panelZuvuzevUnten->SetHeight(64);
    panelZuvuzevUnten->OnResize = [this](TObject*) { panelZuvuzevUntenResize(); };
    bevelZuvuzevOben = Neu<TBevel>(this, panelZuvuzevUnten);
    bevelZuvuzevOben->SetShape(bsTopLine);
    bevelZuvuzevOben->SetBounds(0, 0, 100, 2);
    bevelZuvuzevUnten = Neu<TBevel>(this, panelZuvuzevUnten);
    bevelZuvuzevUnten->SetShape(bsBottomLine);
    bevelZuvuzevUnten->SetBounds(0, 62, 100, 2);
    panelbuttonsZuvuzevkv4 = Malfeld(this, panelZuvuzevUnten, u"panelbuttonsZuvuzevkv4", alNone);
    panelbuttonsZuvuzevkv4->SetBounds(0, 2, 1000, 60);
    auto* zahl = Malfeld(this, panelbuttonsZuvuzevkv4, u"panelZuvuzevAnzahl", alLeft);
    zahl->SetWidth(240);
    Beschrift(this, zahl, u"Zuvuzeveinträge:", 12, 20, 120)->TComponent::SetName(u"labelZuvuzevEintraegeKv4");
    lLogcheckEintraege_Wert = Beschrift(this, zahl, u"", 134, 20, 100);
    lLogcheckEintraege_Wert->TComponent::SetName(u"lLogcheckEintraegeKv4");
    auto* knoepfe = Malfeld(this, panelbuttonsZuvuzevkv4, u"panelbuttonsZuvuzevrechtskv4", alClient);
    BaueErgebnisKnoepfe(knoepfe);
    BaueErgebnisListe(panelZuvuzev_);
    btnZuvuzevStat->SetVisible(true);
    if (!kv2) {
        // A caption-dependent base is scaled by the font and 20 unscaled pixels are added. With a
        // scaling of 1 the wide button gets 128 + 20 = 148 and the others 64 + 20 = 84.
        for (Integer i = 0; i < knoepfe->ControlCount(); ++i)
            if (TControl* c = knoepfe->Controls(i)) c->SetWidth(Wert2ScreenX(c == btnaktionalleKv4 ? 128 : 64, eFontFaktorWidth) + 20);
    }

    InitForm();
    SetScaled(Winskal().Skal10(this, true));
    formskaliert = LayoutObjekt().FormKv4(this, true, true, nullptr);
    // From here until the flag is set again, pFormLogcheckResize returns at once. The steps in
    // between hide panels and move them to other parents, and a layout run in the middle would
    // work on a half-arranged page.
    forminitok = false;

    // Caption: the form's with the logbook's name (or the short text of its list settings).
    String caption = Uebersetze(u"ausgewählte QSOs");
    // Without a logbook the plain caption stays. A logbook without a name is shown by its trimmed
    // ImportDatei text, so the part after the dash is empty only if both are.
    if (dbProject) {
        String name = dbProject->Name();
        if (name.empty()) name = Trim(AnsiToString(dbProject->getLL_().ImportDatei.view()));
        caption += u"  -  " + name;
    }
    SetCaption(caption);
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    // For the remaining kinds of logbook, and in SWL mode, the field and its label keep the
    // visibility they were built with. lWKD may be missing, eWKD may not.
    if (dbProject && dbProject->GetTyp() == eProjectProject && !dbProject->SWLMode()) {
        const bool an = z.M[1].vis;
        if (lWKD) {
            lWKD->SetVisible(an);
            if (an) lWKD->SetCaption(z.L[1].Name);
        }
        eWKD->SetVisible(an);
    }
    // The boxes count from 0 and the settings from 1, so box 0 shows entry 1 and box 5 shows entry
    // 6. The name always goes into the hint, but into the caption only outside the KV2 scheme.
    for (Integer i = 0; i < 6; ++i) {
        eCM[i]->SetHint(z.M[i + 1].Name);
        eCL[i]->SetHint(z.L[i + 1].Name);
        if (!kv2) {
            eCM[i]->SetCaption(z.M[i + 1].Name);
            eCL[i]->SetCaption(z.L[i + 1].Name);
        }
        eCM[i]->SetVisible(z.M[i + 1].vis);
        eCL[i]->SetVisible(z.L[i + 1].vis);
    }
    // Parks all panels on their home pages, so ZeigeLogCheck later starts from a known state
    // whatever the scaling steps did.
    Hideall();
    LCListeLeeren();
    BaueFeldliste();
    pcLC->SetActivePage(psklassisch);
    {
        // "Laden ..." only once a setting is stored.
        TdbLCWerte t(eLCWerte14, eTreiberSQLite);
        btnLadenalle->SetEnabled(t.Erste(1, eDBLimitAll, String()));
    }
    _eDatumvon->SetVisible(false);
    _eDatumbis->SetVisible(false);
    if (kv2) {
        btnLogCheckHilfeKv4->SetVisible(true);
        btnLogCheckEndeKv4->SetVisible(true);
    } else {
        // The bottom bar's buttons replace the inner close and help buttons.
        btnLogCheckHilfeKv4->SetVisible(false);
        btnLogCheckEndeKv4->SetVisible(false);
        pcLC->SetTabHeight(Wert2ScreenX(40, eFontFaktorHeight));
    }
    if (dbProject) {
        // The browser works on the project currently open and falls back to the logbook passed in.
        // Inside this block the local name hides the member flag aktiv. Without a logbook the
        // block is skipped and QSOBrowCtrl stays null, which is why DoFormCloseOderHide tests it.
        TdbProject* aktiv = oProjecte && Projecte().getAktProject() ? Projecte().getAktProject() : dbProject;
        dbQSOBrow = std::make_unique<TdbQSO>(&aktiv->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        QSOBrowCtrl = std::make_unique<TDatenQSOBrowCtrl>(kLCListeKopie, BrowZuvuzevLC, false, aktiv, dbQSOBrow.get(),
                                                          GetSkalForm(), eLbQSO);
        QSOBrowCtrl->lcstring = TVBM.KString;
        QSOBrowCtrl->eShowLogWas = eShowLogCheckKomfortsuche;
        VerbindeZellen();
    }
    BrowZuvuzevLC->internselect = eInternSelectIntern;
    LayoutObjekt().BrowserKv4(BrowZuvuzevLC);
    // Must come before ZeigeLogCheck: its call of pFormLogcheckResize does nothing while the flag
    // is false, and the page would keep its raw building positions.
    forminitok = true;
    ZeigeLogCheck();
}

// The columns are saved first, while the controls still exist. The main panel may be hosted by
// another window, so it is then taken back to this form and is not left behind in a foreign parent
// while its owner goes away.
TLogCheckForm_::~TLogCheckForm_() {
    PreFormDestroy();
    if (pFormLogcheck && pFormLogcheck->Parent() != this) pFormLogcheck->SetParent(this);
}

// Gives the form whose font sets the scale, with this window as fallback, so the result is not
// null. FokusAufListe also uses it as the host when the main panel stands outside this form.
TqkForm* TLogCheckForm_::GetSkalForm() {
    if (oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm())) return f;
    return this;
}

// Prepares an existing window for another call by clearing the search mask and replacing logbook
// and caller flag. Caption and browser objects made by the constructor are not touched here.
void TLogCheckForm_::initMitDaten(bool vonLabel, TdbProject* logbuch) {
    dbProject = logbuch;
    TVBM = TVonBisMaske{};
    AufrufVonLabel = vonLabel;
}

String TLogCheckForm_::QSLText() const {
    return u"Um hier den QSL-Druck, wird jetzt die Suche ohne die Option \"Schnellsuche\" wiederholt. Danach kann die "
           u"Funktion QSL-Druck ausgeführt werden.";
}

// Repeats the constructor's test after a save, so the load button becomes available with the first
// stored setting without reopening the window.
void TLogCheckForm_::NachSpeichern() {
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    btnLadenalle->SetEnabled(t.Erste(1, eDBLimitAll, String()));
}

// --- search page ------------------------------------------------------------------------------

void TLogCheckForm_::PanelAufUntergrund(TControl* p, bool zeigen, TWinControl* heim) {
    if (!p) return;
    if (zeigen) {
        if (p->Parent() != pUntergrund) p->SetParent(pUntergrund);
        p->SetVisible(true);
    } else {
        p->SetVisible(false);
        if (p->Parent() == pUntergrund) p->SetParent(heim);
    }
}

bool TLogCheckForm_::isVisibleP(TControl* c) const { return c && c->Parent() == pUntergrund && c->Visible(); }

// The order carries meaning: the first three texts belong to the search combinations, the last
// three to the search fields. The layout gives entry i and entry i + 3 the same slot, since only
// one group is visible at a time.
std::array<TLabel*, 6> TLogCheckForm_::Beispiele() const {
    return {lLogCheckBsp1, lLogCheckBsp2, lLogCheckBsp3, lckbsp1, lckbsp2, lckbsp3};
}

// Changes visibility only; ZeigeLogCheck must already have put the right labels on pUntergrund. In
// the test, entry 1 on the free page gives true == true and is shown, entry 4 gives false == true
// and is hidden. On the classic page both results turn round.
void TLogCheckForm_::Hilfespalte(bool zeigen) {
    const bool frei = FreiGezeigt();
    llogchecktext->SetVisible(zeigen);
    const auto b = Beispiele();
    for (size_t i = 0; i < b.size(); ++i) b[i]->SetVisible(zeigen && (i < 3) == frei);
}

// Rebuilds the search page from any state, also after a change of the input page, since help text
// and examples depend on it. The inner block ends the drawing lock before the final Invalidate, so
// the repaint is not requested while drawing is still locked.
void TLogCheckForm_::ZeigeLogCheck() {
    Spur(u"ZeigeLogCheck in", 1);
    {
        TZeichenSperre sperre(pFormLogcheck, allwindowlocked, u"TLogCheckForm_.ZeigeLogCheck");
        PanelAufUntergrund(panelZuvuzev_, false, tablogbuch);
        PanelAufUntergrund(panelReportTitelAbfrage, true, tababfrage);
        PanelAufUntergrund(panelLogCheckAbfrageInnen, true, tababfrage);
        llogchecktext->SetCaption(Uebersetze(FreiGezeigt() ? kTextFrei : kTextKlassisch));
        PanelAufUntergrund(llogchecktext, true, tabweitere);
        if (!Kv2()) {
            // The bar has to be visible before pFormLogcheckResize runs below, because the layout
            // reserves its height only then.
            PanelAufUntergrund(paneluntenAbfrage, true, tababfrage);
            paneluntenAbfrage->SetAlign(alBottom);
        }
        PanelAufUntergrund(panelLogCheckBox_, false, tabweitere);
        if (!Kontrast()) PanelAufUntergrund(shapelogcheckbox, true, tabweitere);
        const bool frei = FreiGezeigt();
        const auto b = Beispiele();
        for (size_t i = 0; i < b.size(); ++i) PanelAufUntergrund(b[i], (i < 3) == frei, tabweitere);
        ErgebnisKnoepfe();
        pFormLogcheckResize();
    }
    pFormLogcheck->Invalidate();
    Spur(u"ZeigeLogCheck out", 2);
}

// Two cases show how the rules differ. With only first QSOs chosen, the action and label buttons
// go, while HTML, export, print and map stay. With only duplicates chosen, the action button
// stays, because it is how the duplicates are deleted, and the other outputs go. The duplicates
// option does not count on the free page, which has no such box.
void TLogCheckForm_::ErgebnisKnoepfe() {
    // The result outputs that a quick search, the first QSOs or the duplicates leave out, as the
    // options stand on the shown page.
    const bool frei = FreiGezeigt();
    const bool schnell = frei ? cSchnellsuchefrei->Checked() : cSchnellsuche->Checked();
    const bool erst = frei ? eerstqsofrei->Checked() : eerstqso->Checked();
    const bool dupl = !frei && eduplikate->Checked();
    btnaktionalleKv4->SetVisible(!schnell && !erst);
    btnLELabelKv4->SetVisible(!schnell && !dupl && !erst);
    for (TqkBitBtn* k : {btnZuvuzevhtmlkv4, btnZuvuzevExportKv4, btnZuvuzevDruckKv4, btnZuvuzevKarteKv4})
        k->SetVisible(!schnell && !dupl);
}

void TLogCheckForm_::EntferneLogCheck() {
    PanelAufUntergrund(panelReportTitelAbfrage, false, tababfrage);
    PanelAufUntergrund(panelLogCheckAbfrageInnen, false, tababfrage);
    PanelAufUntergrund(paneluntenAbfrage, false, tababfrage);
    PanelAufUntergrund(llogchecktext, false, tabweitere);
    PanelAufUntergrund(panelLogCheckBox_, false, tabweitere);
    PanelAufUntergrund(shapelogcheckbox, false, tabweitere);
    for (TLabel* l : Beispiele()) PanelAufUntergrund(l, false, tabweitere);
}

void TLogCheckForm_::Hideall() {
    PanelAufUntergrund(panelZuvuzev_, false, tablogbuch);
    EntferneLogCheck();
}

void TLogCheckForm_::pcLCChange() { ZeigeLogCheck(); }

// During an export the first call only requests its end and the result page stays; the way back
// opens with a later call, once InExport is off.
void TLogCheckForm_::ErgebnisZurueck() {
    if (ProgrammFkt().InExport) {
        ProgrammFkt().Exportabbruchangefordert = true;
        return;
    }
    ZeigeLogCheck();
}

// --- run steps --------------------------------------------------------------------------------

void TLogCheckForm_::LaufBeginnt() {
    btnLogCheckStartKv4->SetVisible(false);
    btnLogCheckEndeKv4->SetEnabled(false);
    btnEndekv4Abfrage->SetEnabled(false);
}

// The button covers the place of the start button, hence the step to the front when it appears.
void TLogCheckForm_::LaufStopButton(bool an) {
    btnLogCheckStopKv4->SetVisible(an);
    if (an) btnLogCheckStopKv4->BringToFront();
}

void TLogCheckForm_::LaufEndet() {
    btnLogCheckStopKv4->SetVisible(false);
    btnLogCheckStartKv4->SetVisible(true);
    btnLogCheckEndeKv4->SetEnabled(true);
    btnEndekv4Abfrage->SetEnabled(true);
    eFortschrittlabel->SetVisible(false);
    eFortschritt->SetVisible(false);
}

TObject* TLogCheckForm_::StopKnopf() const { return btnLogCheckStopKv4; }

// The result buttons are set from the options of the input page before the pages change. Hideall
// parks the result panel as well, so showing it has to come after that call.
void TLogCheckForm_::ZeigeErgebnisSeite() {
    TZeichenSperre sperre(pFormLogcheck, allwindowlocked, u"TLogCheckForm_.btnLogCheckStartKv3Click");
    ErgebnisKnoepfe();
    Hideall();
    PanelAufUntergrund(panelZuvuzev_, true, tablogbuch);
    if (Kv2()) {
        panelZuvuzev_->SetAlign(alNone);
        const Integer H = pUntergrund->Height(), Wd = pUntergrund->Width();
        const auto N = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorNo); };
        // Leaves a frame around the list. With a scaling of 1, an area of 1000 x 800 gives left
        // 30, top 50, width 940 and height 720, so 30 remain at the right and at the bottom. The
        // layout repeats these numbers when the window changes size.
        panelZuvuzev_->SetBounds(N(30), N(50), Wd - N(60), H - N(80));
    } else panelZuvuzev_->SetAlign(alClient);
    panelZuvuzevUntenResize();
}

// The focus must be set on the form that really hosts the panel, this one or the main window's. A
// list that is hidden or disabled is left alone, because a form refuses an active control that
// cannot take the focus.
void TLogCheckForm_::FokusAufListe() {
    auto* w = dynamic_cast<TWinControl*>(BrowZuvuzevLC->GetDBControl());
    if (!w || !w->CanFocus()) return;
    TCustomForm* f = pFormLogcheck->Parent() == this ? static_cast<TCustomForm*>(this) : GetSkalForm();
    if (f) f->SetActiveControl(w);
}

// --- showing and leaving ----------------------------------------------------------------------

void TLogCheckForm_::FormShow() {
    UnterdrueckeFlackern(false, false);
    if (VonForm && Setups().getAnimation()->HauptfensterWegbeiLE) VonForm->Hide();
    aktiv = true;
    pFormLogcheckResize();
}

// Runs once per showing: aktiv is cleared at the start and both callers that close the window test
// it. The shared column widths are written only if the result page is on screen, and before Change
// so that they are part of what it handles. Finally the calling form, which FormShow may have
// hidden, comes back.
void TLogCheckForm_::DoFormCloseOderHide() {
    aktiv = false;
    if (QSOBrowCtrl) QSOBrowCtrl->SchreibeSpalten();
    if (isVisibleP(panelZuvuzev_) && dbProject) {
        SpeichereSpaltenbreiten();
        dbProject->Change(eDBChangeStd, u"TLogCheckForm_.DoFormCloseOderHide");
    }
    if (VonForm) VonForm->Show();
}

void TLogCheckForm_::PreFormDestroy() {
    if (aktiv) DoFormCloseOderHide();
}

// Opened from a label, the window is a form of its own and closes through OnCloseQuery. Otherwise
// its panel lives in the main window: a running export is asked to stop first, and the page is
// then hidden by a message to the main window. If the panel is not visible there, nothing happens.
void TLogCheckForm_::btnLogCheckEndeKv4Click() {
    if (AufrufVonLabel) {
        Close();
        return;
    }
    if (ProgrammFkt().InExport) {
        ProgrammFkt().Exportabbruchangefordert = true;
        return;
    }
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pFormLogcheck)) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
}

void TLogCheckForm_::btnLogCheckHilfeKv3Click() {
    if (!Application->HelpContext(kLCKlassischHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
}

// The explanation appears on ticking the box; clearing it passes silently.
void TLogCheckForm_::eduplikateClick() {
    if (!eduplikate->Checked()) return;
    Messages().qkHinweis(Uebersetze(u"LogCheck"), Uebersetze(u"Duplikate suchen"),
                         Uebersetze(u"Ist diese Option aktiviert, wird das Zuvuzev nach \"echten\" Duplikaten "
                                    u"durchsucht. \"echt\" bedeutet, dass in keinem Datensatzfeld außer der QSO-Nummer "
                                    u"ein Unterschied vorhanden sein darf.") +
                             u"\n" +
                             Uebersetze(u"Die Ergebnisliste zeigt nicht die Originale sondern nur diese Duplikate an, "
                                        u"die anschließend über den Schalter <Aktion für alle Einträge> gelöscht werden "
                                        u"können."),
                         false);
}

// Handled keys are set to 0, so the focused control does not act on them too; the form sees them
// first because of KeyPreview.
void TLogCheckForm_::FormKeyDown(TObject*, Word& Key, TShiftState) {
    switch (Key) {
    case VK_F1:
        Key = 0;
        if (!Application->HelpContext(kLCHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
        return;
    // Escape undoes one layer per press: an open calendar or time picker, then a running search,
    // then an export, and only when none of these is present does it ask about leaving. The order
    // matters, since a press meant for the calendar must not reach the question to stop the
    // search.
    case VK_ESCAPE: {
        Key = 0;
        for (TqkDatum* d : {dDatumvon, dDatumbis})
            if (d->KalenderOderZeitpickerSichtbar()) {
                d->HideKalenderOderZeitpicker();
                return;
            }
        if (!btnLogCheckEndeKv4->Enabled()) {
            // A search runs.
            if (Messages().qkJaNeinFrage(Uebersetze(u"Suche"), String(), Uebersetze(u"Suche abbrechen?"), true))
                btnLogCheckStartKv3Click(btnLogCheckStopKv4);
            return;
        }
        if (ProgrammFkt().InExport) {
            ProgrammFkt().Exportabbruchangefordert = true;
            return;
        }
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"LogCheck verlassen?"), true)) return;
        if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pFormLogcheck))
            oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
        else Close();
        return;
    }
    case VK_F10:
        Key = 0;
        // Showing also requires visible parents. F10 therefore does nothing on the result page,
        // where the search panel is hidden, nor during a search, when LaufBeginnt has hidden the
        // button.
        if (btnLogCheckStartKv4->Showing()) btnLogCheckStartKv3Click(btnLogCheckStartKv4);
        return;
    default: return;
    }
}

// --- hover and focus colouring ------------------------------------------------------------------

bool TLogCheckForm_::IstAktiv(TControl* c) const {
    // When the main panel is hosted elsewhere, the focus is recorded by the host form and this
    // form's own ActiveControl says nothing about the page. If no host is found, this form is
    // asked after all.
    const TCustomForm* f = this;
    if (pFormLogcheck->Parent() != this)
        if (TCustomForm* g = GetParentForm(pFormLogcheck)) f = g;
    return c && f->ActiveControl() == c;
}

// Runs at each mouse move over a field, so it sets a colour only where red or maroon is to be
// removed. The control with the focus keeps its red; the other marked ones go back to black.
void TLogCheckForm_::FarbenZurueck() {
    Jeder(psklassisch, [this](TControl* c) {
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl() && l->Tag() != 9999) {
            if (RotOderMaroon(l->Font().Color()) && !IstAktiv(l->FocusControl())) l->Font().SetColor(clBlack);
        } else if (auto* b = dynamic_cast<TCheckBox*>(c)) {
            if (RotOderMaroon(b->Font().Color()) && !IstAktiv(b)) b->Font().SetColor(clBlack);
        }
    });
}

void TLogCheckForm_::Hebe(TControl* c, TColor farbe) {
    // A label bound to the control c, or c itself when it is a check box.
    if (auto* b = dynamic_cast<TCheckBox*>(c)) {
        if (b->Font().Color() != farbe) b->Font().SetColor(farbe);
        return;
    }
    // An edit is not coloured itself. Its labels are found by searching the page for those whose
    // FocusControl points to it, so an edit without a bound label simply shows nothing.
    Jeder(psklassisch, [c, farbe](TControl* x) {
        if (auto* l = dynamic_cast<TLabel*>(x); l && l->Tag() != 9999 && l->FocusControl() == c && l->Font().Color() != farbe)
            l->Font().SetColor(farbe);
    });
}

// With the focus in eCall and the mouse over eQTH, the label of eCall stays red and that of eQTH
// turns maroon. Moving on to eLoc first resets eQTH to black. The test for the active control
// prevents maroon from replacing red.
void TLogCheckForm_::eCallMouseMove(TObject* sender) {
    auto* e = dynamic_cast<TControl*>(sender);
    FarbenZurueck();
    if (e && !IstAktiv(e)) Hebe(e, clMaroon);
}

void TLogCheckForm_::Label1MouseMove(TObject* sender) {
    auto* l = dynamic_cast<TLabel*>(sender);
    FarbenZurueck();
    if (l && l->FocusControl() && !IstAktiv(l->FocusControl()) && l->Font().Color() != clMaroon)
        l->Font().SetColor(clMaroon);
}

void TLogCheckForm_::edoppeltMouseMove(TObject* sender) {
    auto* b = dynamic_cast<TCheckBox*>(sender);
    FarbenZurueck();
    if (b && !IstAktiv(b)) Hebe(b, clMaroon);
}

// The reset comes first: the field just left is no longer active and loses its red, then the label
// of the new one gets it. The other way round, the fresh mark could be removed at once.
void TLogCheckForm_::eCallEnter(TObject* sender) {
    FarbenZurueck();
    if (auto* e = dynamic_cast<TControl*>(sender)) Hebe(e, clRed);
}

void TLogCheckForm_::edoppeltEnter(TObject* sender) {
    FarbenZurueck();
    if (auto* b = dynamic_cast<TCheckBox*>(sender)) b->Font().SetColor(clRed);
}

void TLogCheckForm_::psklassischMouseMove() {
    _eDatumvonExit();
    _eDatumbisExit();
}

// --- layout -----------------------------------------------------------------------------------

void TLogCheckForm_::pFormLogcheckResize() {
    if (keinResize || !forminitok) return;
    ++Layoutlaeufe;
    TZeichenSperre sperre(pFormLogcheck, allwindowlocked, u"TLogCheckForm_.pFormLogcheckResize");
    const auto N = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorNo); };
    const auto Hh = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    const bool kv2 = Kv2();
    const Integer H = pFormLogcheck->Height(), Wd = pFormLogcheck->Width();
    const Integer W2 = panelLogCheckAbfrageInnen->Width();
    // Height kept free for the bottom bar; with the KV2 scheme the bar plays no part.
    const Integer B = kv2 || !paneluntenAbfrage->Visible() ? 0 : paneluntenAbfrage->Height();
    TqkPanel* titel[3] = {pTitelWerte, pTitelFelder, pTitelWeitere};
    TLabel* tl[3] = {ltitel1, ltitel2, ltitel3};
    TqkPanel* panels[3] = {panelLCKlassischWerte, panelLCKlassischFelder, panelLCKlassischWeitere};
    const auto titelHoehen = [&] {
        // Counts visible headings only, so the result changes when they are switched. Code that
        // adds or removes this height has to call it on the right side of the SetVisible loop.
        Integer t = 0;
        for (TqkPanel* p : titel)
            if (p->Visible()) t += p->Height();
        return t;
    };
    // 1, 2: tabs, hidden titles, what the inner panel needs.
    if (!kv2) pcLC->SetTabHeight(Hh(40));
    // Takes back what the previous run decided. Without this reset, headings shrunk in a low
    // window would stay small after it has grown.
    for (Integer i = 0; i < 3; ++i) {
        titel[i]->SetVisible(false);
        titel[i]->SetHeight(std::max(N(40), tl[i]->Height()));
    }
    // Wanted height of the inner panel without headings. Panels of 240, 100 and 112 and a button
    // row of 92 give 240 + 100 + 112 + 92 + 40 = 584 at a scaling of 1.
    Integer need = panelLCKlassischWerte->Height() + panelLCKlassischFelder->Height() +
                   panelLCKlassischWeitere->Height() + panelLogcheckAbfrageInnenunten->Height() + N(40);
    // 3: the title bar (and the framed result page of the oldest look).
    if (kv2) {
        if (panelZuvuzev_->Parent() == pUntergrund) panelZuvuzev_->SetBounds(N(30), N(50), Wd - N(60), H - N(80));
        panelReportTitelAbfrage->SetBounds(N(30), Hh(50), pFormLogcheck->ClientWidth() - N(60),
                                           panelReportTitelAbfrage->Height());
    } else panelReportTitelAbfrage->SetBounds(0, 0, pFormLogcheck->ClientWidth(), panelReportTitelAbfrage->Height());
    // 4, 5: position and the help column's sizes by the window's height.
    Integer left = std::max(N(4), (Wd - W2) / 2);
    const auto b = Beispiele();
    Integer top;
    // Tall windows get larger gaps and fonts. With H 900 and B 64, 836 is more than 750: top
    // becomes 175 + 40 = 215, the help text starts at 126 and the examples at 580, 602 and 624.
    if (H - B > N(750)) {
        const Integer gap = N(40);
        top = N(175) + gap;
        llogchecktext->SetTop(N(86) + gap);
        llogchecktext->Font().SetSize(RemFontX(1.2, nullptr));
        const Integer t[3] = {N(540) + gap, N(562) + gap, N(584) + gap};
        for (Integer i = 0; i < 3; ++i) {
            b[i]->SetTop(t[i]);
            b[i + 3]->SetTop(t[i]);
        }
        lLogCheckBsp1->Font().SetSize(RemFontX(1.1, nullptr));
        for (Integer i = 1; i < 6; ++i) b[i]->Font().SetSize(lLogCheckBsp1->Font().Size());
    } else {
        const Integer gap = N(25);
        top = N(130) + gap;
        llogchecktext->SetTop(N(70) + gap);
        llogchecktext->Font().SetSize(RemFontX(1.1, nullptr));
        const Integer t[3] = {N(464) + gap, N(482) + gap, N(500) + gap};
        for (Integer i = 0; i < 3; ++i) {
            b[i]->SetTop(t[i]);
            b[i + 3]->SetTop(t[i]);
        }
        for (TLabel* l : b) l->Font().SetSize(llogchecktext->Font().Size());
    }
    // Moves all six examples by one amount and so keeps their spacing. With top 215 and need 584
    // the inputs end at 799; examples starting at 580 move by 799 + 4 - 580 = 223 and then stand
    // at 803, 825 and 847.
    const auto verschiebe = [&b](Integer d) {
        for (TLabel* l : b) l->SetTop(l->Top() + d);
    };
    // 6: the examples stand below the inputs.
    if (lckbsp1->Top() < top + need) verschiebe(top + need + N(4) - lckbsp1->Top());
    // 7: the help column under the inner panel.
    llogchecktext->SetAutoSize(false);
    llogchecktext->SetWordWrap(true);
    llogchecktext->SetLeft(left - N(4));
    llogchecktext->SetWidth(W2 + N(8));
    llogchecktext->SetAutoSize(true);
    for (TLabel* l : b) {
        l->SetWordWrap(false);
        l->SetAutoSize(true);
        l->SetLeft(left - N(4));
    }
    panelReportTitelAbfrage->SetVisible(true);
    // Evaluated at each call on purpose, since the steps below may hide the title bar, which then
    // takes no height.
    const auto titelUnten = [this] {
        return panelReportTitelAbfrage->Visible() ? panelReportTitelAbfrage->Top() + panelReportTitelAbfrage->Height() : 0;
    };
    // 8: too low for help and inputs: the help column goes, then the title bar.
    bool hilfe = true;
    // Continuing with need 584 and a title bar ending at 34: for 760 usable pixels the help goes
    // and top becomes 44, as 44 + 584 + 20 = 648 fits. With 600 pixels that fails too, so the
    // title bar is hidden and top becomes 10.
    if (H - B < top + need + N(20)) {
        hilfe = false;
        top = titelUnten() + N(10);
        if (H - B < top + need + N(20)) {
            top = N(10);
            panelReportTitelAbfrage->SetVisible(false);
        }
    }
    Hilfespalte(hilfe);
    bool spalteLinks = false;
    if (!kv2) {
        // 9.1: room for a help column at the left.
        if (Wd - N(8) - W2 > N(300)) {
            // A column at the side needs width rather than height, so the help returns even if the
            // step above removed it. For Wd 1200 and W2 880, 312 pixels are free: left becomes
            // max(270, 160) = 270, the column is 220 wide and starts at 270 - 220 - 20 = 30. From
            // a left above 400 it is 300 wide.
            spalteLinks = true;
            Hilfespalte(true);
            left = std::max(N(270), (Wd - W2) / 2);
            const Integer cw = left > N(400) ? N(300) : N(220);
            const Integer hl = left - cw - N(20);
            // Without a title bar the text starts where the inner panel would begin if centred,
            // using the panel height of the previous layout, since the new one is not yet set.
            const Integer ht = panelReportTitelAbfrage->Visible() ? titelUnten() + N(30)
                                                                  : (H - B - panelLogCheckAbfrageInnen->Height()) / 2;
            // AutoSize is off while the width is set and goes on again afterwards, so the height
            // fits the wrapped text. The next lines rely on that height to place the examples.
            llogchecktext->SetAutoSize(false);
            llogchecktext->SetBounds(hl, ht, cw, llogchecktext->Height());
            llogchecktext->SetAutoSize(true);
            Integer y = llogchecktext->Top() + llogchecktext->Height();
            // Two running bottoms, one for each group of examples. Wrapped texts differ in height,
            // so a shared value would tear gaps into the visible group for texts that are hidden.
            Integer y2 = y;
            const Integer abstand[3] = {N(30), N(10), N(10)};
            for (Integer i = 0; i < 3; ++i) {
                for (TLabel* l : {b[i], b[i + 3]}) {
                    l->SetAutoSize(false);
                    l->SetWordWrap(true);
                    l->SetLeft(hl);
                    l->SetWidth(cw);
                    l->SetAutoSize(true);
                }
                b[i]->SetTop(y + abstand[i]);
                y = b[i]->Top() + b[i]->Height();
                b[i + 3]->SetTop(y2 + abstand[i]);
                y2 = b[i + 3]->Top() + b[i + 3]->Height();
            }
            for (TqkPanel* p : titel) p->SetVisible(true);
            need += titelHoehen();
            pTitelWerte->SetTop(0);
            // One pixel above the panel is enough to sort the heading before it; the Realign at
            // the end turns that order into real positions.
            pTitelFelder->SetTop(panelLCKlassischFelder->Top() - 1);
            pTitelWeitere->SetTop(panelLCKlassischWeitere->Top() - 1);
            top = ht;
            const Integer T = titelHoehen();
            // Headings go if they do not fit and less than 25 pixels would be left for each. With
            // T 120, top 64, need 704 and B 64, a height of 900 leaves (900 + 120 - 130 - 64 -
            // 704) / 3 = 40, so they stay; a height of 800 leaves 7, so they are removed and need
            // falls back to 584.
            if (H - B - N(130) < top + need && (H + T - N(130) - top - need) / 3 < N(25)) {
                need -= T;
                for (TqkPanel* p : titel) p->SetVisible(false);
            }
            if (pTitelWerte->Visible()) {
                // T is added because need already contains the headings. The share for each is
                // held between the two limits, and the label height remains the lower bound. need
                // is reduced by the old heights before the loop and raised by the new ones after
                // it.
                const Integer th = std::clamp((H + T - N(125) - top - need) / 3, N(10), N(30));
                need -= titelHoehen();
                for (Integer i = 0; i < 3; ++i) titel[i]->SetHeight(std::max(N(th), tl[i]->Height()));
                need += titelHoehen();
            }
        } else {
            // 9.2: the titles above their panels when the room allows.
            const Integer hu = llogchecktext->Top() + llogchecktext->Height();
            // Height of the group of examples, from the top of the first to the bottom of the
            // third, as it stands after the shift above.
            const Integer block = lLogCheckBsp3->Top() + lLogCheckBsp3->Height() - lLogCheckBsp1->Top();
            Integer T = 0;
            for (Integer i = 0; i < 3; ++i) T += std::max(N(30), tl[i]->Height());
            if (hu + N(10) + block + need + T < H) {
                for (Integer i = 0; i < 3; ++i) {
                    titel[i]->SetHeight(std::max(N(30), tl[i]->Height()));
                    titel[i]->SetVisible(true);
                    titel[i]->SetTop(panels[i]->Top() - 1);
                }
                // The panel moves up to the help text while the headings make it taller, and the
                // examples follow both. With T 90, hu 160 and top 215 they move by 90 + 160 + 10 -
                // 215 = 45, from 803 to 848, which is 4 below the new panel end of 844. top must
                // still hold its old value here.
                verschiebe(T + hu + N(10) - top);
                top = hu + N(10);
                need += T;
            }
        }
        // 9.3: a low window.
        if (H < Hh(600)) {
            // In a low window the wanted height no longer counts; the panel takes what is left and
            // the scroll boxes reach the rest. With H 560, B 64 and no title bar, top is 8 and
            // need is 560 - 8 - 8 - 64 = 480.
            top = N(8) + (panelReportTitelAbfrage->Visible() ? panelReportTitelAbfrage->Height() : 0);
            need = H - top - N(8) - B;
            need -= titelHoehen();
            for (TqkPanel* p : titel) p->SetVisible(false);
        }
        // 9.4: examples under the inner panel only while they end inside the window.
        if (!spalteLinks && lLogCheckBsp1->Left() == left - N(4) && lLogCheckBsp3->Top() + lLogCheckBsp3->Height() >= H)
            Hilfespalte(false);
    } else {
        // 10.
        if (H < Hh(600)) {
            top = (panelReportTitelAbfrage->Visible() ? titelUnten() : 0) + N(8);
            need = H - top - N(8);
        }
        // The KV2 scheme shows no headings, and its examples disappear when they would reach the
        // lower edge of the window.
        for (TqkPanel* p : titel) p->SetVisible(false);
        if (lLogCheckBsp3->Top() + lLogCheckBsp3->Height() >= H) Hilfespalte(false);
    }
    // 11: the inner panel ends above the bottom bar.
    const Integer grenze = paneluntenAbfrage->Visible() && paneluntenAbfrage->Parent() == pUntergrund
                               ? paneluntenAbfrage->Top()
                               : pUntergrund->Height();
    // Last limit, whatever the steps above worked out. With a bar starting at 836 and top 170, a
    // need of 700 is cut to 666. If top lies below the limit, the height becomes 0 instead of
    // negative.
    need = std::max<Integer>(0, std::min(need, grenze - top));
    panelLogCheckAbfrageInnen->SetBounds(left, top, W2, need);
    // 12: box and frame around it.
    panelLogCheckBox_->SetBounds(left - N(4), top - N(4), W2 + N(8), need + N(8));
    // Surrounds the panel by one pixel on each side, hence 2 more in width and height.
    shapelogcheckbox->SetBounds(left - 1, top - 1, W2 + 2, need + 2);
    // 13: start and close buttons at the right of their row.
    if (!kv2) {
        const Integer w = N(150);
        const Integer r = panelbuttonsabfrageInnenkv4->ClientWidth();
        Panel3->SetBounds(r - w - N(8), Panel3->Top(), w, Panel3->Height());
        for (TqkBitBtn* k : {btnLogCheckStartKv4, btnLogCheckStopKv4}) k->SetBounds(0, 0, w, Panel3->Height());
    }
    // Applies the heading order prepared through the Top values above; it has to follow all
    // changes to headings and panel heights.
    ScrollBox2->Realign();
    // 14.
    panelZuvuzev_->Realign();
}

void TLogCheckForm_::panelZuvuzevUntenResize() {
    const Integer w = panelZuvuzevUnten->ClientWidth();
    bevelZuvuzevOben->SetWidth(w);
    bevelZuvuzevUnten->SetWidth(w);
    panelbuttonsZuvuzevkv4->SetWidth(Kv2() ? w : w - Wert2ScreenX(30, eFontFaktorWidth));
    panelbuttonsZuvuzevkv4->Realign();
}

// Places the buttons from right to left, so the help button depends on the new position of the
// close button. With a width of 1000 and a scaling of 1, close stands at 1000 - 30 - 130 = 840 and
// help at 840 - 10 - 110 = 720.
void TLogCheckForm_::panelSchalterAbfrageResize() {
    const Integer w = panelSchalterAbfrage->ClientWidth();
    bevelOben->SetWidth(w);
    bevelUnten->SetWidth(w);
    btnEndekv4Abfrage->SetLeft(w - Wert2ScreenX(30, eFontFaktorWidth) - btnEndekv4Abfrage->Width());
    btnHilfeKv4Abfrage->SetLeft(btnEndekv4Abfrage->Left() - Wert2ScreenX(10, eFontFaktorWidth) - btnHilfeKv4Abfrage->Width());
}

// While the window is not active a change of zoom is only noted in the flag, unless it is forced.
// A completed run clears that note.
void TLogCheckForm_::AnpassungNachZoom(bool erzwingen) {
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    Spur(u"AnpassungNachZoom in", 1);
    TqkForm* skal = GetSkalForm();
    // Must be computed before the inherited call and SetSize change the font, because the old size
    // is lost afterwards. From size 10 to 12 the factor is 1.2 and the search panel grows from 880
    // to 1056. A font size of 0 or less gives factor 1, which avoids the division.
    const double f = skal && Font().Size() > 0 ? static_cast<double>(skal->Font().Size()) / Font().Size() : 1.0;
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    Font().SetSize(Setups().GetFontSize());
    if (f != 1.0 && f > 0) {
        LayoutObjekt().SkaliereElementeAufPanel(panelLogCheckAbfrageInnen, f, f, f);
        panelLogCheckAbfrageInnen->SetWidth(static_cast<Integer>(panelLogCheckAbfrageInnen->Width() * f + 0.5));
    }
    Spur(u"AnpassungNachZoom 1", 0);
    // The rows of the free page one under the other again.
    for (Integer k = 1; k < 14; ++k) {
        const Integer y = eF[k - 1]->Top() + eF[k - 1]->Height() + Wert2ScreenX(2, eFontFaktorHeight);
        for (TqkEdit* e : {eF[k], eO[k], eLCW[k]}) e->SetTop(y);
    }
    // The three layouts are called directly because a new font size need not change the size of
    // the outer panels, and then no resize event would come.
    pFormLogcheckResize();
    panelZuvuzevUntenResize();
    panelSchalterAbfrageResize();
    Spur(u"AnpassungNachZoom out", 2);
}
