/*
 * Builds and drives the two matrix pages of the statistics window, the overview grid and the
 * single matrix. The controls are made in the form's own page control; ZeigeStatistikMatrix then
 * moves the two base panels into tabs of the statistics window, while the form stays their owner.
 * The choices (kind, project, marks) are fetched from that window through StatistikFkt and handed
 * to the controller, which draws, prints and reports its progress back to FortschrittMatrix. A
 * changed switch, mark text or size only restarts a short timer, and its tick runs
 * AktualisiereUebersicht.
 */
#include "statistics/stat_matrix_form.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/vcl/activity_indicator.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_matrix_ctrl.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

constexpr Integer kMatrixHilfe = 210040006;

// groesse is the height for top and bottom alignment and the width for left and right; with
// alClient it is ignored, so the callers pass 0. The parent background is switched off so that
// farbe is what shows.
template <class P>
P* Feld(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse, TColor farbe = clWhite) {
    auto* p = Neu<P>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
    p->SetParentBackground(false);
    p->SetColor(farbe);
    p->SetAlign(a);
    if (a == alTop || a == alBottom) p->SetHeight(groesse);
    else if (a == alLeft || a == alRight) p->SetWidth(groesse);
    return p;
}

TLabel* Beschriftung(TComponent* owner, TWinControl* parent, const char16_t* name, const String& text, Integer left,
                     Integer top) {
    auto* l = Neu<TLabel>(owner, parent, name);
    l->SetTransparent(true);
    l->SetCaption(text);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

// Buttons start right-aligned; the help buttons are set to alLeft by the caller afterwards.
TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const char16_t* name, const String& text, Integer breite,
                 TqkBitBtnKind kind) {
    auto* b = Neu<TqkBitBtn>(owner, parent, name);
    b->SetqkKind(kind);
    b->SetCaption(text);
    b->SetAlign(alRight);
    b->SetWidth(breite);
    return b;
}

// The caption bar's gradient strips, 10 high, blue to black.
TSRGradient* Verlauf(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a) {
    auto* g = Neu<TSRGradient>(owner, parent, name);
    g->SetAlign(a);
    g->SetHeight(10);
    g->SetStyle(gsVertical);
    g->SetStartColor(clBlue);
    g->SetEndColor(clBlack);
    return g;
}

// A bottom bar's bevel, hidden until the window's layout shows it; top-aligned, so that the page
// switcher keeps the lower line below the buttons.
TBevel* Linie(TComponent* owner, TWinControl* parent, const char16_t* name) {
    auto* b = Neu<TBevel>(owner, parent, name);
    b->SetAlign(alTop);
    b->SetHeight(2);
    b->SetVisible(false);
    return b;
}

// The square indicator starts hidden and still; FortschrittMatrix shows and animates the one of
// the single matrix while a run lasts.
TActivityIndicator* Indikator(TComponent* owner, TWinControl* parent, const char16_t* name, Integer groesse) {
    auto* a = Neu<TActivityIndicator>(owner, parent, name);
    a->SetIndicatorType(aitSectorRing);
    a->SetBounds(0, 0, groesse, groesse);
    a->SetVisible(false);
    return a;
}

// Puts c at the centre of flaeche, one of its parents.
void Zentriere(TControl* c, TWinControl* flaeche) {
    if (!c || !flaeche) return;
    // Left and Top count from the direct parent, so the offsets of the panels between c and
    // flaeche are summed and taken off again. Example: flaeche 1000 wide, c 48 wide, one panel
    // between them at Left 30: (1000 − 48) / 2 − 30 = 446. When flaeche is the direct parent, both
    // sums stay 0.
    Integer dx = 0, dy = 0;
    for (TWinControl* p = c->Parent(); p && p != flaeche; p = p->Parent()) {
        dx += p->Left();
        dy += p->Top();
    }
    c->SetLeft((flaeche->ClientWidth() - c->Width()) / 2 - dx);
    c->SetTop((flaeche->ClientHeight() - c->Height()) / 2 - dy);
}

// A bottom bar's button panel and bevels take the bar's client width.
void BreiteDerLeiste(TWinControl* leiste, TControl* knoepfe, TBevel* b1, TBevel* b2) {
    for (TControl* c : {knoepfe, static_cast<TControl*>(b1), static_cast<TControl*>(b2)})
        if (c) c->SetWidth(leiste->ClientWidth());
}

void Hilfe() {
    // A help call that does not succeed ends in the notice for a missing module, so the button
    // never stays without an answer.
    if (!Application->HelpContext(kMatrixHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
}

// Null when the owner is another kind of form or there is none; the callers test for it and then
// fall back to the form's own page control or do nothing.
TStatistiken* Fenster(TqkForm* f) { return dynamic_cast<TStatistiken*>(f); }

}  // namespace

// keinresize is set before the building starts, so the resizes caused by Baue centre the indicator
// but start no refresh; InitMitDaten clears it once there is something to draw.
TStatistiken_MatrixForm::TStatistiken_MatrixForm(TqkForm* aowner) : TqkForm(aowner, false), Statowner(aowner) {
    keinresize = true;
    SetCaption(Uebersetze(u"Matrix"));
    SetClientSize(1000, 700);
    Baue();
    InitMatrix();
}

// Hands the bars, bevels and button panels of both pages to the layout of the statistics window;
// without such an owner the built look stays. The single matrix has only one middle panel, hence
// the null in the place of the second. All controls passed must exist, so Baue calls this near its
// end.
void TStatistiken_MatrixForm::initfarbenMatrix() {
    if (!StatistikFkt().FormIstStatalle(Statowner)) return;
    StatistikFkt().Statalle_AnpassungBereich(
        Statowner, panelMatrixuebersichtOben2, lMatrixUebersichtCaption, GradientobenMatrixUebersicht,
        GradientUntenMatrixUebersicht, panelMatrixUebersichtunten, bevelMatrixUebersichtUnten, bevelMatrixUebersichtUnten2,
        panelbuttonsMatrixuebersicht, btnrandrechtsmatrixuebersicht, btnrandlinksmatrixuebersicht,
        panelAbstandMatrixuebersicht, true, Panel9, panelbuttonsmitteMatrix, panelbuttonsmitteMatrix2, btnMatrixHilfe);
    StatistikFkt().Statalle_AnpassungBereich(Statowner, panelMatrixoben, lMatrixCaption, GradientobenMatrix,
                                             GradientUntenMatrix, panelmatrixunten, bevelMatrixunten, bevelMatrixunten2,
                                             panelbuttonsmatrix, btnrandrechtsmatrix, btnrandlinksMatrix,
                                             panelAbstandMatrix, true, Panel10, panelbuttonsmitteDOKMatrix, nullptr,
                                             btnMatrix2Hilfe);
}

TStatistiken_MatrixForm::~TStatistiken_MatrixForm() {
    // The timer stops first, so that no tick reaches the controller once it is gone. The
    // controller is freed here, while the controls it draws on still exist: they belong to the
    // form as components and go later, in the base class destructor.
    if (TimerAktualisierung) TimerAktualisierung->SetEnabled(false);
    statcontrolMatrix.reset();
}

void TStatistiken_MatrixForm::Baue() {
    PageControl1 = Neu<TPageControl>(this, this, u"PageControl1");
    PageControl1->SetAlign(alClient);
    // Makes a page of the form's own page control. The pages carry the base panels only until
    // ZeigeStatistikMatrix moves these into the statistics window.
    auto seite = [this](const char16_t* name, const char16_t* caption) {
        auto* s = new TTabSheet(this);
        s->TComponent::SetName(name);
        s->SetPageControl(PageControl1);
        s->SetCaption(Uebersetze(caption));
        return s;
    };
    TabSheet1 = seite(u"TabSheet1", u"Matrixübersicht");
    TabSheet2 = seite(u"TabSheet2", u"Matrix");
    TimerAktualisierung = new TTimer(this);
    TimerAktualisierung->SetEnabled(false);
    TimerAktualisierung->SetInterval(100);
    // Works as a one-shot: the timer is switched off before the refresh, not after it, so a
    // restart requested during the refresh survives and leads to another one.
    TimerAktualisierung->OnTimer = [this](TObject*) {
        TimerAktualisierung->SetEnabled(false);
        AktualisiereUebersicht();
    };

    // The overview: caption bar, the grid with its progress, the bottom bar with the counting
    // switch, the mark field, the legend and the buttons.
    panelMatrixuebersichtUntergrund = Feld<TqkPaintPanel>(this, TabSheet1, u"panelMatrixuebersichtUntergrund", alClient, 0);
    panelMatrixuebersichtUntergrund->SetTag(10);
    panelMatrixuebersichtUntergrund->OnResize = [this](TObject* s) { panelMatrixuebersichtUntergrundResize(s); };
    panelMatrixUebersichtunten = Feld<TqkPaintPanel>(this, panelMatrixuebersichtUntergrund, u"panelMatrixUebersichtunten", alBottom, 44);
    panelMatrixUebersichtunten->OnResize = [this](TObject*) {
        BreiteDerLeiste(panelMatrixUebersichtunten, panelbuttonsMatrixuebersicht, bevelMatrixUebersichtUnten, bevelMatrixUebersichtUnten2);
    };
    panelAbstandMatrixuebersicht = Feld<TqkPanel>(this, panelMatrixuebersichtUntergrund, u"panelAbstandMatrixuebersicht", alTop, 20);
    panelMatrixuebersichtOben2 = Feld<TqkPanel>(this, panelMatrixuebersichtUntergrund, u"panelMatrixuebersichtOben2", alTop, 33, clNavy);
    // Top-aligned controls stack in the order of their Top, so the caption bar is placed at the
    // lower edge of the spacing strip to come out beneath it.
    panelMatrixuebersichtOben2->SetTop(panelAbstandMatrixuebersicht->Top() + panelAbstandMatrixuebersicht->Height());
    GradientobenMatrixUebersicht = Verlauf(this, panelMatrixuebersichtOben2, u"GradientobenMatrixUebersicht", alTop);
    GradientUntenMatrixUebersicht = Verlauf(this, panelMatrixuebersichtOben2, u"GradientUntenMatrixUebersicht", alBottom);
    lMatrixUebersichtCaption = Beschriftung(this, panelMatrixuebersichtOben2, u"lMatrixUebersichtCaption", Uebersetze(u"Matrix"), 24, 8);
    lMatrixUebersichtCaption->Font().SetColor(clYellow);
    lMatrixUebersichtCaption->Font().SetStyle(fsBold);
    panelMatrixUebersicht = Feld<TqkPanel>(this, panelMatrixuebersichtUntergrund, u"panelMatrixUebersicht", alClient, 0);
    Panel8 = Feld<TqkPaintPanel>(this, panelMatrixUebersicht, u"Panel8", alTop, 20);
    ProgressMatrixUebersicht = Neu<TProgressBar>(this, Panel8, u"ProgressMatrixUebersicht");
    ProgressMatrixUebersicht->SetAlign(alClient);
    ProgressMatrixUebersicht->SetVisible(false);
    panelmatrixuebersichtoben = Feld<TqkPaintPanel>(this, panelMatrixUebersicht, u"panelmatrixuebersichtoben", alClient, 0);
    // The grid fills the surface: a new size (the bottom bar grown by the zoom, the window resized)
    // draws it again.
    panelmatrixuebersichtoben->OnResize = [this](TObject* s) {
        if (!panelMatrixoben) return;  // still being built
        panelMatrixuebersichtOben2->SetVisible(false);
        panelMatrixoben->SetVisible(false);
        panelMatrixuebersichtUntergrundResize(s);
    };
    panelmatrixuebersichtoben->Font().SetName(u"Arial");
    panelmatrixuebersichtoben->Font().SetHeight(-12);
    panelmatrixuebersichtoben->Font().SetColor(clBlack);
    ActivityIndicatorUebersicht = Indikator(this, panelMatrixUebersicht, u"ActivityIndicatorUebersicht", 64);

    bevelMatrixUebersichtUnten = Linie(this, panelMatrixUebersichtunten, u"bevelMatrixUebersichtUnten");
    bevelMatrixUebersichtUnten2 = Linie(this, panelMatrixUebersichtunten, u"bevelMatrixUebersichtUnten2");
    panelbuttonsMatrixuebersicht = Feld<TqkPaintPanel>(this, panelMatrixUebersichtunten, u"panelbuttonsMatrixuebersicht", alClient, 0);
    btnrandlinksmatrixuebersicht = Feld<TqkPaintPanel>(this, panelbuttonsMatrixuebersicht, u"btnrandlinksmatrixuebersicht", alLeft, 30);
    btnrandlinksmatrixuebersicht->SetVisible(false);
    btnMatrixHilfe = Knopf(this, panelbuttonsMatrixuebersicht, u"btnMatrixHilfe", Uebersetze(u"Hilfe"), 60, bkGHelp);
    btnMatrixHilfe->SetAlign(alLeft);
    btnMatrixHilfe->OnClick = [](TObject*) { Hilfe(); };
    panelbuttonsmitteMatrix = Feld<TqkPaintPanel>(this, panelbuttonsMatrixuebersicht, u"panelbuttonsmitteMatrix", alLeft, 303);
    panelbuttonsmitteMatrix->SetLeft(100);
    dokmatrixsdok_ = Neu<TCheckBox>(this, panelbuttonsmitteMatrix, u"dokmatrixsdok_");
    dokmatrixsdok_->SetBounds(6, 4, 16, 16);
    ldokmatrixsdok = Beschriftung(this, panelbuttonsmitteMatrix, u"ldokmatrixsdok", Uebersetze(u"auch Sonder-DOK  zählen"), 26, 4);
    ldokmatrixsdok->SetFocusControl(dokmatrixsdok_);
    // The label acts as part of the check box. Setting Checked raises the box's own OnClick, so a
    // click on the text also stores the setting and starts the refresh through
    // dokmatrixsdok_Click.
    ldokmatrixsdok->OnClick = [this](TObject*) { dokmatrixsdok_->SetChecked(!dokmatrixsdok_->Checked()); };
    lDiagrammNeuQSLr = Beschriftung(this, panelbuttonsmitteMatrix, u"lDiagrammNeuQSLr", Uebersetze(u"QSLr- Zeichen für bestätigte QSO"), 6, 24);
    ebestaetigtzeichenmatrix = Neu<TqkEdit>(this, panelbuttonsmitteMatrix, u"ebestaetigtzeichenmatrix");
    ebestaetigtzeichenmatrix->SetBounds(240, 20, 57, 21);
    panelbuttonsmitteMatrix2 = Feld<TqkPaintPanel>(this, panelbuttonsMatrixuebersicht, u"panelbuttonsmitteMatrix2", alLeft, 208);
    panelbuttonsmitteMatrix2->SetLeft(500);
    Label11 = Beschriftung(this, panelbuttonsmitteMatrix2, u"Label11", Uebersetze(u"rot"), 8, 8);
    Label11->Font().SetColor(RGB(255, 0, 0));
    Label10 = Beschriftung(this, panelbuttonsmitteMatrix2, u"Label10", Uebersetze(u"Anzahl bestätigter DOK"), 42, 7);
    Label12 = Beschriftung(this, panelbuttonsmitteMatrix2, u"Label12", Uebersetze(u"grün"), 6, 24);
    Label12->Font().SetColor(RGB(0, 128, 0));
    Label13 = Beschriftung(this, panelbuttonsmitteMatrix2, u"Label13", Uebersetze(u"Anzahl gearbeiteter DOK"), 41, 24);
    btnrandrechtsmatrixuebersicht = Feld<TqkPaintPanel>(this, panelbuttonsMatrixuebersicht, u"btnrandrechtsmatrixuebersicht", alRight, 30);
    btnrandrechtsmatrixuebersicht->SetVisible(false);
    Panel9 = Feld<TqkPanel>(this, panelbuttonsMatrixuebersicht, u"Panel9", alRight, 129);
    btnDOKMatrixUebersichtEndeKv4 = Knopf(this, Panel9, u"btnDOKMatrixUebersichtEndeKv4", Uebersetze(u"Schließen"), 72, bkGClose);
    btnDOKMatrixUebersichtHTMLKv4 = Knopf(this, Panel9, u"btnDOKMatrixUebersichtHTMLKv4", u"HTML", 57, bkGHTML);
    btnDOKMatrixUebersichtHTMLKv4->OnClick = [this](TObject* s) { btnDOKMatrixUebersichtHTMLKv4Click(s); };
    btnDOKMatrixUebersichtEndeKv4->OnClick = [this](TObject* s) {
        // Closing is left to the statistics window, since this form only lends it its panels; with
        // any other owner the button does nothing.
        if (StatistikFkt().FormIstStatalle(Statowner)) StatistikFkt().Statalle_Beenden(Statowner, s);
    };
    dokmatrixsdok_->OnClick = [this](TObject* s) { dokmatrixsdok_Click(s); };
    ebestaetigtzeichenmatrix->OnChange = [this](TObject* s) { ebestaetigtzeichenmatrixChange(s); };

    // The single matrix: caption bar, progress, column heads over the scrolled body, the legend
    // and the buttons.
    panelMatrixUntergrund = Feld<TqkPaintPanel>(this, TabSheet2, u"panelMatrixUntergrund", alClient, 0);
    panelMatrixUntergrund->SetTag(10);
    panelMatrixUntergrund->OnResize = [this](TObject*) { Zentriere(ActivityIndicatorEinzeln, panelMatrixUntergrund); };
    panelmatrixunten = Feld<TqkPaintPanel>(this, panelMatrixUntergrund, u"panelmatrixunten", alBottom, 57);
    panelmatrixunten->OnResize = [this](TObject*) {
        BreiteDerLeiste(panelmatrixunten, panelbuttonsmatrix, bevelMatrixunten, bevelMatrixunten2);
    };
    panelAbstandMatrix = Feld<TqkPanel>(this, panelMatrixUntergrund, u"panelAbstandMatrix", alTop, 20);
    panelMatrixoben = Feld<TqkPanel>(this, panelMatrixUntergrund, u"panelMatrixoben", alTop, 33, clNavy);
    panelMatrixoben->SetTop(panelAbstandMatrix->Top() + panelAbstandMatrix->Height());
    GradientobenMatrix = Verlauf(this, panelMatrixoben, u"GradientobenMatrix", alTop);
    GradientUntenMatrix = Verlauf(this, panelMatrixoben, u"GradientUntenMatrix", alBottom);
    lMatrixCaption = Beschriftung(this, panelMatrixoben, u"lMatrixCaption", Uebersetze(u"Matrix"), 24, 8);
    lMatrixCaption->Font().SetColor(clYellow);
    lMatrixCaption->Font().SetStyle(fsBold);
    panelMatrixoben2 = Feld<TqkPaintPanel>(this, panelMatrixUntergrund, u"panelMatrixoben2", alTop, 20);
    ProgressMatrixEinzeln = Neu<TProgressBar>(this, panelMatrixoben2, u"ProgressMatrixEinzeln");
    ProgressMatrixEinzeln->SetAlign(alClient);
    ProgressMatrixEinzeln->SetVisible(false);
    panelmatrixleft = Feld<TqkPaintPanel>(this, panelMatrixUntergrund, u"panelmatrixleft", alLeft, 30);
    panelmatrixright = Feld<TqkPaintPanel>(this, panelMatrixUntergrund, u"panelmatrixright", alRight, 30);
    panelmatrixleft->SetVisible(false);
    panelmatrixright->SetVisible(false);
    panelDOKMatrixUntergrund = Feld<TqkPanel>(this, panelMatrixUntergrund, u"panelDOKMatrixUntergrund", alClient, 0);
    paneldokmatrixoben = Feld<TqkPanel>(this, panelDOKMatrixUntergrund, u"paneldokmatrixoben", alTop, 28);
    boxDOKMatrix = Neu<TScrollBox>(this, panelDOKMatrixUntergrund, u"boxDOKMatrix");
    boxDOKMatrix->SetAlign(alClient);
    boxDOKMatrix->SetColor(clWhite);
    boxDOKMatrix->SetParentBackground(false);
    boxDOKMatrix->SetBorderStyle(bsNone);
    ActivityIndicatorEinzeln = Indikator(this, panelDOKMatrixUntergrund, u"ActivityIndicatorEinzeln", 48);

    bevelMatrixunten = Linie(this, panelmatrixunten, u"bevelMatrixunten");
    bevelMatrixunten2 = Linie(this, panelmatrixunten, u"bevelMatrixunten2");
    panelbuttonsmatrix = Feld<TqkPaintPanel>(this, panelmatrixunten, u"panelbuttonsmatrix", alClient, 0);
    btnrandlinksMatrix = Feld<TqkPaintPanel>(this, panelbuttonsmatrix, u"btnrandlinksMatrix", alLeft, 30);
    btnrandlinksMatrix->SetVisible(false);
    btnMatrix2Hilfe = Knopf(this, panelbuttonsmatrix, u"btnMatrix2Hilfe", Uebersetze(u"Hilfe"), 60, bkGHelp);
    btnMatrix2Hilfe->SetAlign(alLeft);
    btnMatrix2Hilfe->OnClick = [](TObject*) { Hilfe(); };
    panelbuttonsmitteDOKMatrix = Feld<TqkPaintPanel>(this, panelbuttonsmatrix, u"panelbuttonsmitteDOKMatrix", alLeft, 330);
    panelbuttonsmitteDOKMatrix->SetLeft(100);
    Label2 = Beschriftung(this, panelbuttonsmitteDOKMatrix, u"Label2", u"x", 17, 8);
    Label2->Font().SetColor(RGB(255, 0, 0));
    Label5 = Beschriftung(this, panelbuttonsmitteDOKMatrix, u"Label5", u"o", 17, 24);
    Label5->Font().SetColor(RGB(0, 128, 0));
    Label6 = Beschriftung(this, panelbuttonsmitteDOKMatrix, u"Label6", u"=", 17, 40);
    Label7 = Beschriftung(this, panelbuttonsmitteDOKMatrix, u"Label7", Uebersetze(u"für den DOK liegt bestätigtes QSO vor"), 41, 8);
    Label8 = Beschriftung(this, panelbuttonsmitteDOKMatrix, u"Label8", Uebersetze(u"DOK wurde gearbeitet"), 41, 24);
    Label9 = Beschriftung(this, panelbuttonsmitteDOKMatrix, u"Label9", Uebersetze(u"ab hier keine DOK-Nummern vergeben (außer 73)"), 41, 40);
    btnrandrechtsmatrix = Feld<TqkPaintPanel>(this, panelbuttonsmatrix, u"btnrandrechtsmatrix", alRight, 30);
    btnrandrechtsmatrix->SetVisible(false);
    Panel10 = Feld<TqkPanel>(this, panelbuttonsmatrix, u"Panel10", alRight, 273);
    btnDOKMatrixEndeKv4 = Knopf(this, Panel10, u"btnDOKMatrixEndeKv4", Uebersetze(u"Schließen"), 72, bkGClose);
    btnMatrixzurueck = Knopf(this, Panel10, u"btnMatrixzurueck", Uebersetze(u"&Zurück"), 72, bkGZurueck);
    btnDOKMatrixHTMLKv4 = Knopf(this, Panel10, u"btnDOKMatrixHTMLKv4", u"HTML", 57, bkGHTML);
    btnDOKMatrixdruckKv4 = Knopf(this, Panel10, u"btnDOKMatrixdruckKv4", Uebersetze(u"Drucken"), 72, bkGDruck);
    btnDOKMatrixdruckKv4->OnClick = [this](TObject* s) { btnDOKMatrixdruckKv4Click(s); };
    // Print and HTML share one handler, which tells them apart by the sender.
    btnDOKMatrixHTMLKv4->OnClick = [this](TObject* s) { btnDOKMatrixdruckKv4Click(s); };
    btnMatrixzurueck->OnClick = [this](TObject*) { ZeigeUebersichtSeite(); };
    btnDOKMatrixEndeKv4->OnClick = [this](TObject* s) {
        if (StatistikFkt().FormIstStatalle(Statowner)) StatistikFkt().Statalle_Beenden(Statowner, s);
    };

    // Settings in the right-hand panel: the switch, the mark field and the help go; the close
    // buttons only with the start switch.
    const bool rechts = KV7Fkt(eKV7FktRechts);
    panelbuttonsmitteMatrix->SetVisible(!rechts);
    btnMatrixHilfe->SetVisible(!rechts);
    btnMatrix2Hilfe->SetVisible(!rechts);
    const bool ende = KV7Fkt(eKV7FktStartschalter);
    btnDOKMatrixUebersichtEndeKv4->SetVisible(ende);
    btnDOKMatrixEndeKv4->SetVisible(ende);
    SetScaled(Winskal().Skal10(this, false));
    // Outside the KV2 colour scheme the surfaces get the page pattern, and the 30 wide strips left
    // and right of the single matrix, hidden until here, become its margins.
    if (Setups().AktFarbschema() != eFarbschemaKV2) {
        for (TqkPaintPanel* p : {panelmatrixuebersichtoben, Panel8, panelmatrixleft, panelmatrixright, panelMatrixoben2,
                                 panelMatrixuebersichtUntergrund, panelMatrixUntergrund})
            p->SetMuster(ePaintPSeiten);
        panelmatrixleft->SetVisible(true);
        panelmatrixright->SetVisible(true);
        for (TqkPaintPanel* p : {panelbuttonsmitteMatrix, panelbuttonsmitteMatrix2, panelbuttonsmitteDOKMatrix})
            p->SetMuster(KV7Fkt(eKV7FktNurNeuLayout) ? ePaintPSeiten : ePaintPSeitenHell);
    }
    initfarbenMatrix();
    // Both caption bars end up hidden whatever the layout call did to them. Their labels are still
    // needed: FensterTitel and ZeigeStatistikMatrix read the captions from them for the title of
    // the window.
    panelMatrixuebersichtOben2->SetVisible(false);
    panelMatrixoben->SetVisible(false);
}

// May be called repeatedly: an existing controller is kept together with the data it has prepared.
// The entry points that use the controller call this first. The callback holds the plain this
// pointer, which is sound because the form owns the controller and frees it in its destructor.
void TStatistiken_MatrixForm::InitMatrix() {
    if (statcontrolMatrix) return;
    statcontrolMatrix = std::make_unique<TStatControlMatrixCtrl>(this);
    statcontrolMatrix->OnFortschritt = [this](enumMatrixFortschritt m, Integer p, Integer x, bool& a) {
        FortschrittMatrix(m, p, x, a);
    };
}

// The scale comes from the statistics window, so that the panels shown there zoom together with
// it; only without an owner does the form use its own.
TqkForm* TStatistiken_MatrixForm::GetSkalForm() { return Statowner ? Statowner->GetSkalForm() : TqkForm::GetSkalForm(); }

void TStatistiken_MatrixForm::AnpassungNachZoom(bool erzwingen) {
    TqkForm::AnpassungNachZoom(erzwingen);
    // The lower bar of the single matrix is 13 higher than that of the overview, as built (57
    // against 44), because its legend has a third line. panelMatrixuebersichtUntergrundResize
    // keeps the same difference, so a change must be made in both places.
    panelmatrixunten->SetHeight(panelMatrixUebersichtunten->Height() + 13);
    // The legends at their design places in the zoom of the statistics window.
    auto x = [this](Integer i) { return TqkForm::Wert2ScreenX(i, false, eFontFaktorWidth); };
    auto y = [this](Integer i) { return TqkForm::Wert2ScreenX(i, false, eFontFaktorHeight); };
    panelbuttonsmitteMatrix2->SetWidth(x(208));
    panelbuttonsmitteDOKMatrix->SetWidth(x(330));
    struct Platz {
        TLabel* l;
        Integer left, top;
    };
    // The places are unscaled and converted on each call, so repeated zooming adds up no rounding
    // errors. They overrule those given in Baue: Label12 and Label13 are built at top 24 but end
    // at 32 and 31. A legend text is therefore moved here, not only there.
    for (const Platz& p : {Platz{Label11, 8, 8}, Platz{Label10, 42, 7}, Platz{Label12, 6, 32}, Platz{Label13, 41, 31},
                           Platz{Label2, 17, 8}, Platz{Label5, 17, 24}, Platz{Label6, 17, 40}, Platz{Label7, 41, 8},
                           Platz{Label8, 41, 24}, Platz{Label9, 41, 40}}) {
        p.l->SetLeft(x(p.left));
        p.l->SetTop(y(p.top));
    }
    // The explaining texts take black or white after the background of the bar. Label11 and
    // Label12 are left out, since their red and green are what the legend explains; the contrast
    // check below still covers them.
    const TColor schrift = Grafik().GetColorSchwarzWeiss_gc(panelbuttonsmitteMatrix2->Color(), 0);
    Label10->Font().SetColor(schrift);
    Label13->Font().SetColor(schrift);
    for (TLabel* l : {Label10, Label11, Label12, Label13, ldokmatrixsdok, lDiagrammNeuQSLr})
        LayoutObjekt().CheckStyleKontrast(l->Font(), false);
}

// Prepares a page for showing. The overview gets its mark field and switch filled, is drawn at
// once and then refreshed by the timer; the single matrix is only emptied, its cells being drawn
// elsewhere. From here on a resize may start a refresh.
void TStatistiken_MatrixForm::InitMitDaten(bool Uebersicht) {
    keinresize = false;
    InitMatrix();
    if (Uebersicht) {
        // While this lock is set, ebestaetigtzeichenmatrixChange returns at once, so filling the
        // field neither writes the text back to the window nor starts a refresh. The lock falls
        // only after the text is set; later calls then leave alone what the user typed.
        if (ebestaetigtzeichenmatrixgesperrt) {
            if (StatistikFkt().FormIstStatalle(Statowner))
                ebestaetigtzeichenmatrix->SetText(StatistikFkt().Statalle_GetstatBestaetigtZeichen(Statowner));
            ebestaetigtzeichenmatrixgesperrt = false;
        }
        const ToSetupStatistik& s = *Setups().getStatistik();
        // One switch serves two settings: with DOK it shows whether special DOKs count, with the
        // entity kinds whether deleted ones do.
        const bool dok = StatistikFkt().FormIstStatalle(Statowner) && StatIn(stDOK, StatistikFkt().Statalle_StatWas(Statowner));
        // The switch shows the stored state without storing it again.
        const TNotifyEvent klick = dokmatrixsdok_->OnClick;
        // Setting Checked would raise OnClick and so run dokmatrixsdok_Click, which writes the
        // settings; the handler is taken off for the assignment and put back right after it.
        dokmatrixsdok_->OnClick = nullptr;
        dokmatrixsdok_->SetChecked(dok ? s.MitSDOK : s.MitDeleted);
        dokmatrixsdok_->OnClick = klick;
        statcontrolMatrix->ZeichneUebersicht();
        btnStatMatrixKv3Click(nullptr);
    } else {
        while (boxDOKMatrix->ComponentCount() > 0) delete boxDOKMatrix->Components(boxDOKMatrix->ComponentCount() - 1);
        while (paneldokmatrixoben->ComponentCount() > 0)
            delete paneldokmatrixoben->Components(paneldokmatrixoben->ComponentCount() - 1);
    }
}

// Never refuses the closing and does not wait. With a run in progress it only leaves a request,
// which FortschrittMatrix passes on at the next progress report; the run ends from there.
bool TStatistiken_MatrixForm::CheckEnde() {
    if (statcontrolMatrix && statcontrolMatrix->InMatrix) Matrixabbruchangefordert = true;
    return true;
}

void TStatistiken_MatrixForm::btnStatMatrixKv3Click(TObject*) {
    // Off and on again restarts the interval, so a burst of requests ends in one refresh 100 ms
    // after the last of them. Typing at 0, 50 and 90 ms gives a single refresh at about 190 ms.
    // The sender is not used, which is why other methods call this with nullptr.
    TimerAktualisierung->SetEnabled(false);
    TimerAktualisierung->SetEnabled(true);
}

// Passes the window's current choices to the controller. True means that the data prepared so far
// no longer fits and has to be counted again; false means that it still fits, or that the owner is
// no statistics window. The controller must exist, so InitMatrix comes before this call.
bool TStatistiken_MatrixForm::InitWerteVomFenster() {
    if (!StatistikFkt().FormIstStatalle(Statowner)) return false;
    TStatistikFkt& f = StatistikFkt();
    bool neu = false;
    statcontrolMatrix->InitWerte(f.Statalle_GetstatBestaetigtZeichen(Statowner), f.Statalle_dbProject(Statowner),
                                 f.Statalle_StatWas(Statowner), f.Statalle_StatDXCC(Statowner), neu);
    return neu;
}

void TStatistiken_MatrixForm::AktualisiereUebersicht() {
    if (!StatistikFkt().FormIstStatalle(Statowner)) return;
    const enumsetStatTyp was = StatistikFkt().Statalle_StatWas(Statowner);
    // Only DOK, DXCC and WAE have a matrix; with none of them chosen the grid stays as it is, and
    // nothing is deleted or counted.
    if ((was & (StatSet(stDOK) | StatSet(stDXCC) | StatSet(stWAE))) == 0) return;
    InitMatrix();
    // The surface is hidden while its old cells are deleted and the new ones made, so the
    // half-built grid is not seen. It is shown again only after the drawing.
    panelmatrixuebersichtoben->SetVisible(false);
    while (panelmatrixuebersichtoben->ComponentCount() > 0)
        delete panelmatrixuebersichtoben->Components(panelmatrixuebersichtoben->ComponentCount() - 1);
    // The counting is the costly part and runs only for changed choices; after a mere resize the
    // grid is drawn again from the data already there.
    if (InitWerteVomFenster()) statcontrolMatrix->VorbereitungUebersicht();
    statcontrolMatrix->ZeichneUebersicht();
    panelmatrixuebersichtoben->SetVisible(true);
    // The refreshed caption (the kind's word) reaches the window's title too.
    FensterTitel();
    // Counts finished refreshes only; the early returns above do not reach it.
    ++AnzahlUebersichten;
}

// Serves both buttons: the argument of Drucke is true for the HTML button and false for the print
// button. The window's choices are fetched again first, so the controller works with the current
// ones.
void TStatistiken_MatrixForm::btnDOKMatrixdruckKv4Click(TObject* Sender) {
    InitMatrix();
    InitWerteVomFenster();
    statcontrolMatrix->Drucke(Sender == btnDOKMatrixHTMLKv4);
}

void TStatistiken_MatrixForm::btnDOKMatrixUebersichtHTMLKv4Click(TObject*) {
    InitMatrix();
    InitWerteVomFenster();
    statcontrolMatrix->UebersichtHTML();
}

void TStatistiken_MatrixForm::dokmatrixsdok_Click(TObject*) {
    // The settings are changed in a copy and handed back as a whole, so the other fields keep
    // their values. Both fields take the state of the switch, whichever kind is shown, and so it
    // stays the same when the user changes from DOK to entities.
    ToSetupStatistik s = *Setups().getStatistik();
    s.MitDeleted = dokmatrixsdok_->Checked();
    s.MitSDOK = dokmatrixsdok_->Checked();
    Setups().setStatistik(std::move(s));
    btnStatMatrixKv3Click(nullptr);
}

void TStatistiken_MatrixForm::ebestaetigtzeichenmatrixChange(TObject*) {
    if (ebestaetigtzeichenmatrixgesperrt) return;
    // The statistics window holds the mark text; InitWerteVomFenster reads it back from there at
    // the refresh. It must therefore be stored before the timer is started.
    if (StatistikFkt().FormIstStatalle(Statowner))
        StatistikFkt().Statalle_SetstatBestaetigtZeichen(Statowner, ebestaetigtzeichenmatrix->Text());
    btnStatMatrixKv3Click(nullptr);
}

void TStatistiken_MatrixForm::FortschrittMatrix(enumMatrixFortschritt mode, Integer pos, Integer max, bool& abbruch) {
    // The flag is only ever raised here, never set back to false, so a stop requested by someone
    // else in the same call is kept.
    if (Matrixabbruchangefordert) abbruch = true;
    switch (mode) {
        case eMatrixFInit:
            ProgressMatrixEinzeln->SetMin(0);
            // At least 1, so a run with nothing to do (max 0) still gives the bar a valid range of
            // 0 to 1.
            ProgressMatrixEinzeln->SetMax(std::max<Integer>(max, 1));
            ProgressMatrixEinzeln->SetPosition(0);
            ProgressMatrixEinzeln->SetVisible(false);
            Zentriere(ActivityIndicatorEinzeln, panelMatrixUntergrund);
            ActivityIndicatorEinzeln->SetVisible(true);
            ActivityIndicatorEinzeln->BringToFront();
            ActivityIndicatorEinzeln->SetAnimate(true);
            // The run occupies the UI thread, so the indicator is painted only when messages are
            // handled here. This also lets other handlers run in the middle of a count, CheckEnde
            // among them, which is how a stop request can arrive; code called from there must
            // expect a run in progress.
            Application->ProcessMessages();
            break;
        case eMatrixFProgress:
            // Painting and message handling cost time, so only every tenth position is taken. With
            // a maximum of 25 these are 0, 10 and 20; the last steps are not shown, and
            // eMatrixFEnd hides the bar anyway.
            if (pos % 10 == 0) {
                ProgressMatrixEinzeln->SetPosition(pos);
                Application->ProcessMessages();
            }
            break;
        case eMatrixFEnd:
            ProgressMatrixEinzeln->SetVisible(false);
            ActivityIndicatorEinzeln->SetAnimate(false);
            ActivityIndicatorEinzeln->SetVisible(false);
            break;
        // The overview's cases handle no messages themselves, unlike those of the single matrix,
        // so no user event runs from within them.
        case eMatrixUebersichtFInit:
            ProgressMatrixUebersicht->SetMin(0);
            ProgressMatrixUebersicht->SetMax(std::max<Integer>(max, 1));
            ProgressMatrixUebersicht->SetPosition(0);
            ProgressMatrixUebersicht->SetVisible(false);
            break;
        case eMatrixUebersichtFProgress:
            if (pos % 10 == 0) ProgressMatrixUebersicht->SetPosition(pos);
            break;
        case eMatrixUebersichtFEnd:
            ProgressMatrixUebersicht->SetVisible(false);
            ActivityIndicatorUebersicht->SetAnimate(false);
            ActivityIndicatorUebersicht->SetVisible(false);
            break;
    }
}

void TStatistiken_MatrixForm::panelMatrixuebersichtUntergrundResize(TObject*) {
    Zentriere(ActivityIndicatorUebersicht, panelMatrixuebersichtUntergrund);
    // The indicator is centred even while the form is being built; the rest waits until
    // InitMitDaten has cleared the flag.
    if (keinresize) return;
    panelmatrixunten->SetHeight(panelMatrixUebersichtunten->Height() + 13);
    // A refresh is started only while the overview tab is in front. Behind another tab it would be
    // wasted work, as InitMitDaten starts one itself when the overview is shown again.
    if (StatistikFkt().FormIstStatalle(Statowner) && StatistikFkt().Statalle_IstTabMatrixUebersicht(Statowner))
        btnStatMatrixKv3Click(nullptr);
}

// In the statistics window the page is chosen there, and the title is set after the change because
// FensterTitel goes by the active page. Otherwise the form's own page control switches.
void TStatistiken_MatrixForm::ZeigeEinzelSeite() {
    if (TStatistiken* w = Fenster(Statowner)) {
        w->Pages->SetActivePage(w->TabMatrix);
        FensterTitel();
        return;
    }
    PageControl1->SetActivePage(TabSheet2);
}

void TStatistiken_MatrixForm::ZeigeUebersichtSeite() {
    if (StatistikFkt().FormIstStatalle(Statowner)) {
        StatistikFkt().Statalle_SetTabMatrixUebersicht(Statowner);
        FensterTitel();
        return;
    }
    PageControl1->SetActivePage(TabSheet1);
}

void TStatistiken_MatrixForm::FensterTitel() {
    // The title follows the caption of whichever matrix page is in front; on the window's other
    // tabs it is left alone, so a late timer tick cannot overwrite their title.
    TStatistiken* w = Fenster(Statowner);
    if (!w) return;
    if (w->Pages->ActivePage() == w->TabMatrix) w->SetzeTitel(lMatrixCaption->Caption());
    else if (w->Pages->ActivePage() == w->TabMatrixUebersicht) w->SetzeTitel(lMatrixUebersichtCaption->Caption());
}

// ---- the statistics window's matrix pages

String ZeigeStatistikMatrix(TStatistiken& w, bool uebersicht) {
    // The window keeps the form in Form_Matrix, so it is built on the first call only; later calls
    // find it with its controls and prepared data.
    auto* f = dynamic_cast<TStatistiken_MatrixForm*>(w.Form_Matrix);
    if (!f) {
        f = new TStatistiken_MatrixForm(&w);
        w.Form_Matrix = f;
        // Only the parent changes: the form remains owner of the panels, and their handlers keep
        // calling it. The zoom is applied after the move, when the panels have their final place.
        f->panelMatrixuebersichtUntergrund->SetParent(w.TabMatrixUebersicht);
        f->panelMatrixUntergrund->SetParent(w.TabMatrix);
        f->AnpassungNachZoom(false);
    }
    // The single-matrix page is reached through a cell's "Matrix" button and "&Zurück" only.
    w.TabMatrix->SetTabVisible(false);
    f->InitMitDaten(uebersicht);
    // Read after InitMitDaten, as drawing the overview may change the caption. The refresh started
    // there by the timer comes later and corrects the title itself through FensterTitel.
    return (uebersicht ? f->lMatrixUebersichtCaption : f->lMatrixCaption)->Caption();
}

bool StatistikMatrixEnde(TStatistiken& w) {
    auto* f = dynamic_cast<TStatistiken_MatrixForm*>(w.Form_Matrix);
    // Without a matrix form there is no run to stop, so the window may close.
    return !f || f->CheckEnde();
}
