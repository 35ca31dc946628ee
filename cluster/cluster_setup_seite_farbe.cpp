/*
 * Builds and runs the page for the fonts and colours of the cluster windows. The page works on
 * farben, a member copy that Fuelle takes from the dialog record and Lies writes back, so clicks
 * stay within the page until Lies runs. The labels and panels are samples that wear the stored
 * font, size or colour themselves. A click opens a system dialog through MitGrauemRahmen, stores
 * the answer in farben and repaints the samples that depend on it. Loading and the reset button
 * repaint them all through ZeigeSchriftenUndFarben.
 */
#include "cluster/cluster_setup_seite_basis.h"

#include "cluster/cluster_setup_dialog_form.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/system_dialogs.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"

using namespace kv::detail;

namespace {

// Makes a sample label. It must be opaque, because a transparent label would not show the
// background colour that is set on it later, and the user has to judge the text against that
// background. The text is translated here, so callers pass the raw string.
TLabel* Muster(TClusterSetupEingFormFarbe& s, TWinControl* p, const char16_t* name, const char16_t* text, Integer x,
               Integer y, Integer w, Integer h) {
    TLabel* l = CSLabel(&s, p, Uebersetze(text), x, y, w, 0, name);
    l->SetHeight(h);
    l->SetTransparent(false);
    l->SetLayout(tlCenter);
    l->SetAlignment(taCenter);
    return l;
}

}  // namespace

TClusterSetupEingFormFarbe::TClusterSetupEingFormFarbe(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormFarbe") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"Schriften"), 8, 8, b);
    CSLabel(this, p,
            Uebersetze(u"Ändern Sie hier die Schriftart und Schriftgröße. Die Schriftfarbe kann weiter unten geändert "
                       u"werden. Bitte beachten: die Einstellung für die Schriftgröße wirkt sich nicht auf die "
                       u"Darstellung in der QSO-Eingabe aus."),
            16, 34, b - 16, 48);
    const char16_t* namen[4] = {u"lschriftMonitor", u"lschriftann", u"lschriftdx", u"lschriftAlarm"};
    const char16_t* texte[4] = {u"Monitor", u"ANN/WWV", u"DX", u"Alarm"};
    const char16_t* knoepfe[4] = {u"btnSchriftMonitor", u"btnSchriftANN", u"btnSchriftDX", u"btnSchriftAlarm"};
    TLabel* schriften[4];
    TqkBitBtn* kn[4];
    for (Integer i = 0; i < 4; ++i) {
        // Columns start at 16, 160, 304 and 448. A sample is 134 wide, which leaves a gap of 10,
        // and the offset of 17 centres the button of 100 below it: (134 - 100) / 2.
        const Integer x = 16 + i * 144;
        schriften[i] = Muster(*this, p, namen[i], texte[i], x, 86, 134, 34);
        kn[i] = Neu<TqkBitBtn>(this, p, knoepfe[i]);
        kn[i]->SetCaption(Uebersetze(u"Ändern"));
        kn[i]->SetBounds(x + 17, 124, 100, 26);
        // The index is captured by value and becomes the art argument of SchriftKlick, so the
        // order of the arrays above must match the order of the tables in that method.
        kn[i]->OnClick = [this, i](TObject*) { SchriftKlick(i); };
    }
    lschriftMonitor = schriften[0];
    lschriftann = schriften[1];
    lschriftdx = schriften[2];
    lschriftAlarm = schriften[3];
    btnSchriftMonitor = kn[0];
    btnSchriftANN = kn[1];
    btnSchriftDX = kn[2];
    btnSchriftAlarm = kn[3];

    CSKopf(this, p, Uebersetze(u"Farben"), 8, 162, b);
    CSLabel(this, p, Uebersetze(u"Hintergrundfarbe der Fenster:"), 16, 190, 160);
    auto panel = [&](const char16_t* name, const char16_t* text, Integer y) {
        TPanel* q = CSPanel(this, p, name);
        q->SetCaption(Uebersetze(text));
        q->SetBevelOuter(bvLowered);
        q->SetBounds(16, y, 150, 30);
        // Without this the panel could take over its parent's background instead of showing its
        // own colour, and the colour is the whole point of the sample.
        q->SetParentBackground(false);
        q->SetCursor(crHandPoint);
        // The pointer is captured by value because q ends with the lambda call. FarbPanelKlick
        // tells the panels apart by comparing this pointer with the members.
        q->OnClick = [this, q](TObject*) { FarbPanelKlick(q); };
        return q;
    };
    pFarbeUntergrund = panel(u"pFarbeUntergrund", u"Untergrund", 212);
    pFarbeMonitor = panel(u"pFarbeMonitor", u"Monitorliste", 248);
    pFarbeAlarm = panel(u"pFarbeAlarm", u"Alarmliste", 284);
    pFarbeSonst = panel(u"pFarbeSonst", u"andere Listen", 320);

    CSLabel(this, p, Uebersetze(u"Schriftfarben"), 190, 190, 140)->Font().SetStyle(fsBold);
    CSLabel(this, p, Uebersetze(u"Klicken Sie auf die Schrift:"), 330, 190, 240);
    auto farbe = [&](const char16_t* name, const char16_t* text, Integer x, Integer y, Integer w) {
        TLabel* l = Muster(*this, p, name, text, x, y, w, 24);
        l->SetCursor(crHandPoint);
        // The label itself is the key to its colour: FarbfeldVon compares the pointer with the
        // members, which are assigned from the return value below.
        l->OnClick = [this, l](TObject*) { FarbSchriftKlick(l); };
        return l;
    };
    lSchriftFNormal = farbe(u"lSchriftFNormal", u"einfache Meldungen im Monitorfenster", 190, 212, 380);
    lSchriftFANN = farbe(u"lSchriftFANN", u"ANN, WWV, Suchbegriffe", 190, 240, 380);
    CSLabel(this, p, Uebersetze(u"im Monitorfenster:"), 190, 272, 180);
    CSLabel(this, p, Uebersetze(u"im DX- oder Alarmfenster:"), 384, 272, 190);
    lSchriftFDX = farbe(u"lSchriftFDX", u"DX", 190, 294, 180);
    lSchriftFAlarmDX = farbe(u"lSchriftFAlarmDX", u"DX-Alarm", 190, 322, 180);
    lSchriftFAlarmSuche = farbe(u"lSchriftFAlarmSuche", u"Such-Alarm", 190, 350, 180);
    lSchriftFAlarmSonst = farbe(u"lSchriftFAlarmSonst", u"sonst. Alarm", 190, 378, 180);
    lSchriftFDDX = farbe(u"lSchriftFDDX", u"DX im DX-Fenster", 384, 294, 190);
    lSchriftFAAlarmDX = farbe(u"lSchriftFAAlarmDX", u"DX-Alarm im Alarmfenster", 384, 322, 190);
    lSchriftFAAlarmSuche = farbe(u"lSchriftFAAlarmSuche", u"Such-Alarm im Alarmfenster", 384, 350, 190);
    lSchriftFAAlarmSonst = farbe(u"lSchriftFAAlarmSonst", u"sonst.Alarm im Alarmfenster", 384, 378, 190);

    eLinienMonitor = CSBox(this, p, u"eLinienMonitor", Uebersetze(u"horizontale Linien im Monitorfenster"), 16, 416, b - 16);
    eLinienAlle = CSBox(this, p, u"eLinienAlle", Uebersetze(u"horizontale Linien im DX- und Alarmfenster"), 16, 440, b - 16);
    btnFarbenStandard = Neu<TqkBitBtn>(this, p, u"btnFarbenStandard");
    btnFarbenStandard->SetCaption(Uebersetze(u"Standardeinstellungen für Schriften und Farben "));
    btnFarbenStandard->SetBounds(16, 472, 340, 28);
    btnFarbenStandard->OnClick = [this](TObject*) { btnFarbenStandardClick(); };
    CSLabel(this, p,
            Uebersetze(u"In der Farbdarstellung für die Nacht werden die Hintergrundfarben automatisch abgedunkelt und "
                       u"die Schriftfarben aufgehellt."),
            16, 508, b - 16, 34);
    Fertig();
    // A theme would otherwise draw these controls with its own font and fill colours, and they
    // would stop showing the stored values. A new sample control has to be added to this list too.
    if (LayoutObjekt().UseThemes())
        for (TControl* c : std::initializer_list<TControl*>{
                 lschriftMonitor, lschriftann, lschriftdx, lschriftAlarm, pFarbeUntergrund, pFarbeMonitor, pFarbeAlarm,
                 pFarbeSonst, lSchriftFNormal, lSchriftFANN, lSchriftFDX, lSchriftFAlarmDX, lSchriftFAlarmSuche,
                 lSchriftFAlarmSonst, lSchriftFDDX, lSchriftFAAlarmDX, lSchriftFAAlarmSuche, lSchriftFAAlarmSonst})
            c->SetStyleElements(0);
}

void TClusterSetupEingFormFarbe::Fuelle(const TClusterSetupEingCtrlRec& R) {
    eLinienMonitor->SetChecked(R.eLinienMonitor_checked);
    eLinienAlle->SetChecked(R.eLinienAlle_checked);
    // The copy must be in place before the repaint, which reads the member and not R.
    farben = R.farben;
    ZeigeSchriftenUndFarben();
}

// Fonts and colours come from farben and not from the samples, so each click handler has to keep
// farben current. Only the two line options are read from their controls.
void TClusterSetupEingFormFarbe::Lies(TClusterSetupEingCtrlRec& R) {
    R.farben = farben;
    R.eLinienMonitor_checked = eLinienMonitor->Checked();
    R.eLinienAlle_checked = eLinienAlle->Checked();
}

// Brings all samples into line with farben. Three things are set: the font of the four upper
// labels, the fill of the panels and colour labels, and the text colour of the colour labels.
void TClusterSetupEingFormFarbe::ZeigeSchriftenUndFarben() {
    auto schrift = [](TLabel* l, const String& name, Byte groesse) {
        l->Font().SetName(name);
        l->Font().SetSize(groesse);
    };
    schrift(lschriftMonitor, farben.FontMonitorName, farben.FontMonitorSize);
    schrift(lschriftann, farben.FontANNName, farben.FontANNSize);
    schrift(lschriftdx, farben.FontDXName, farben.FontDXSize);
    schrift(lschriftAlarm, farben.FontAlarmName, farben.FontAlarmSize);
    // A stored 0 leaves the panel in the colour it already has. FarbPanelKlick keeps the same
    // rule.
    if (farben.FarbeUntergrund_gc != 0) pFarbeUntergrund->SetColor(farben.FarbeUntergrund_gc);
    pFarbeMonitor->SetColor(farben.FarbeMonitor_gc);
    pFarbeAlarm->SetColor(farben.FarbeAlarm_gc);
    pFarbeSonst->SetColor(farben.FarbeSonst_gc);
    // Each label lies on the background of the window it stands for: these six on the monitor
    // colour, the DX window label on FarbeSonst_gc, the three alarm window labels on the alarm
    // colour. FarbPanelKlick repeats this grouping, so change both together.
    for (TLabel* l : {lSchriftFNormal, lSchriftFANN, lSchriftFDX, lSchriftFAlarmDX, lSchriftFAlarmSuche,
                      lSchriftFAlarmSonst})
        l->SetColor(farben.FarbeMonitor_gc);
    lSchriftFDDX->SetColor(farben.FarbeSonst_gc);
    for (TLabel* l : {lSchriftFAAlarmDX, lSchriftFAAlarmSuche, lSchriftFAAlarmSonst}) l->SetColor(farben.FarbeAlarm_gc);
    for (TLabel* l : {lSchriftFNormal, lSchriftFANN, lSchriftFDX, lSchriftFAlarmDX, lSchriftFAlarmSuche,
                      lSchriftFAlarmSonst, lSchriftFDDX, lSchriftFAAlarmDX, lSchriftFAAlarmSuche, lSchriftFAAlarmSonst})
        l->Font().SetColor(*FarbfeldVon(l));
}

// Returns the address of the field inside farben, so writing through it changes the page's copy
// directly. The last return also catches any label not named above, so a new sample needs its own
// line before it.
TColor* TClusterSetupEingFormFarbe::FarbfeldVon(TLabel* l) {
    if (l == lSchriftFNormal) return &farben.FontNormalColor_gc;
    if (l == lSchriftFANN) return &farben.FontANNColor_gc;
    if (l == lSchriftFDX) return &farben.FontDXColor_gc;
    if (l == lSchriftFAlarmDX) return &farben.FontAlarmColorDX_gc;
    if (l == lSchriftFAlarmSuche) return &farben.FontAlarmColorSuche_gc;
    if (l == lSchriftFAlarmSonst) return &farben.FontAlarmColorSonst_gc;
    if (l == lSchriftFDDX) return &farben.FontDXInDXColor_gc;
    if (l == lSchriftFAAlarmDX) return &farben.FontAlarmInAlarmColorDX_gc;
    if (l == lSchriftFAAlarmSuche) return &farben.FontAlarmInAlarmColorSuche_gc;
    return &farben.FontAlarmInAlarmColorSonst_gc;
}

// Runs a system dialog between AusForm and InForm for the owner form and passes on the result of
// f.
bool TClusterSetupEingFormFarbe::MitGrauemRahmen(const std::function<bool()>& f) {
    LayoutObjekt().AusForm(AOwner_, nullptr);
    // The destructor calls InForm after f has returned, and also when f throws, so the form is not
    // left in the state AusForm gave it.
    struct TEnde {
        TClusterSetupEingForm* f;
        ~TEnde() { LayoutObjekt().InForm(f, nullptr); }
    } ende{AOwner_};
    return f();
}

// art picks the same entry from three parallel tables: 0 monitor, 1 ANN, 2 DX, 3 alarm. It is not
// checked, so callers must stay within 0 to 3.
void TClusterSetupEingFormFarbe::SchriftKlick(Integer art) {
    String* name[4] = {&farben.FontMonitorName, &farben.FontANNName, &farben.FontDXName, &farben.FontAlarmName};
    Byte* groesse[4] = {&farben.FontMonitorSize, &farben.FontANNSize, &farben.FontDXSize, &farben.FontAlarmSize};
    TLabel* muster[4] = {lschriftMonitor, lschriftann, lschriftdx, lschriftAlarm};
    MitGrauemRahmen([&] {
        // The dialog works on local copies. If GetSchrift returns false, neither farben nor the
        // sample has changed.
        String n = *name[art];
        Integer g = *groesse[art];
        // Style and colour are only there to satisfy the call. Their results are dropped, because
        // this page keeps just a name and a size per font.
        TFontStyles stil = 0;
        TColor farbe = 0;
        if (!SysDialogs().GetSchrift(n, g, stil, farbe, AOwner_, false)) return false;
        *name[art] = n;
        *groesse[art] = Byte(g);
        muster[art]->Font().SetName(n);
        // The size is narrowed to a Byte exactly as for the stored value, so sample and setting
        // stay equal.
        muster[art]->Font().SetSize(Byte(g));
        return true;
    });
}

// The dialog writes straight into the field in farben. Its result is not needed: the label is
// coloured from the field afterwards, whatever the field then holds.
void TClusterSetupEingFormFarbe::FarbSchriftKlick(TLabel* l) {
    TColor* feld = FarbfeldVon(l);
    MitGrauemRahmen([&] { return SysDialogs().GetFarbe(*feld); });
    l->Font().SetColor(*feld);
}

void TClusterSetupEingFormFarbe::FarbPanelKlick(TPanel* p) {
    // The untested last case is pFarbeUntergrund, the only other panel that has this handler.
    TColor* feld = p == pFarbeMonitor ? &farben.FarbeMonitor_gc
                   : p == pFarbeAlarm ? &farben.FarbeAlarm_gc
                   : p == pFarbeSonst ? &farben.FarbeSonst_gc
                                      : &farben.FarbeUntergrund_gc;
    MitGrauemRahmen([&] { return SysDialogs().GetFarbe(*feld); });
    // This colour is not the background of any sample label, so there is nothing more to repaint.
    if (p == pFarbeUntergrund) {
        if (*feld != 0) p->SetColor(*feld);
        return;
    }
    p->SetColor(*feld);
    // Passes the new background on to the labels that lie on it. A new alarm list colour, for
    // example, reaches lSchriftFAAlarmDX but not lSchriftFAlarmDX, which lies on the monitor
    // colour. The final else is pFarbeSonst.
    if (p == pFarbeMonitor)
        for (TLabel* l : {lSchriftFNormal, lSchriftFAlarmSonst, lSchriftFAlarmDX, lSchriftFAlarmSuche, lSchriftFDX,
                          lSchriftFANN})
            l->SetColor(*feld);
    else if (p == pFarbeAlarm)
        for (TLabel* l : {lSchriftFAAlarmDX, lSchriftFAAlarmSuche, lSchriftFAAlarmSonst}) l->SetColor(*feld);
    else
        lSchriftFDDX->SetColor(*feld);
}

// Resets the page's copy only. The record receives the defaults when Lies runs, and the two boxes
// for the lines keep their state.
void TClusterSetupEingFormFarbe::btnFarbenStandardClick() {
    ToSetups::ResetClusterFarben(farben);
    ZeigeSchriftenUndFarben();
}
