// The pages "Datum, UTC", "Farben & Schrift", "SWL, SAT, DOK", "weitere", "Feldreihenfolge" and
// "Fensterelemente" of the entry-settings dialog.
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/le_einstellungen_form.h"
#include "entry/settings/le_seiten_bau.h"
#include "platform/rtl/sysutils.h"
#include "ui/layout/layout_basis.h"

using namespace kv::detail::le_seiten;

// ---------------------------------------------------------------------------------------------
// Datum, UTC

TLEEinstellungenFormDatum::TLEEinstellungenFormDatum(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormDatum") {
    // b carries a running position and width down the page. Box, Label, Ueberschrift and Knopf
    // place a control there, while b.x() and b.y() hand out references, so code can move the
    // position itself or put a control beside it by hand.
    TBau b(this, PanelInhalt, 16, 8, 520);
    b.Ueberschrift(u"Einstellungen für Datum und Uhrzeit");
    eVDatumAuto = b.Box(u"eVDatumAuto", u"Datum automatisch eintragen");
    b.Abstand();
    eVZeitAuto = b.Box(u"eVZeitAuto", u"UTC automatisch eintragen");
    // The two boxes below depend on eVZeitAuto and are shown indented under it. The shift of 24
    // must be taken back after them, or the following rows would start too far right. The later
    // shift for the end time stays, because nothing follows it on this page.
    b.x() += 24;
    eVZeitSpeichern = b.Box(u"eVZeitSpeichern", u"beim Speichern", 400);
    eVZeitCall = b.Box(u"eVZeitCall", u"beim Eintragen des Rufzeichens", 400);
    b.x() -= 24;
    b.Abstand();
    eVEndAuto = b.Box(u"eVEndAuto", u"Endzeit automatisch eintragen");
    b.x() += 24;
    eVEndEnd = b.Box(u"eVEndEnd", u"beim Speichern", 400);
    eVUTCOffset = Neu<TEdit>(this, PanelInhalt, u"eVUTCOffset");
    eVUTCOffset->SetText(String());
    // Two digits at most, so the offset runs from 0 to 99 minutes. Fuelle cuts the stored text to
    // the same length.
    eVUTCOffset->SetMaxLength(2);
    eVUTCOffset->SetNumbersOnly(true);
    // Edit and label are placed by hand at the builder's position, which does not advance b.y(). A
    // row added below must first move b.y() past the 22 units of the edit.
    eVUTCOffset->SetBounds(b.x(), b.y(), 36, 22);
    lVUTCOffset = Neu<TLabel>(this, PanelInhalt);
    lVUTCOffset->SetCaption(Uebersetze(u"Offset in min (Endzeit wird automatisch auf  UTC + Offset gesetzt)"));
    lVUTCOffset->SetBounds(b.x() + 44, b.y() + 3, 460, 18);
    lVUTCOffset->SetFocusControl(eVUTCOffset);
    eVZeitSpeichern->SetVisible(true);
    // Hiding the box affects the display alone: Fuelle and Lies still carry its check and its
    // enabled state, so a stored value survives a visit to the dialog.
    eVZeitCall->SetVisible(KV7Fkt(eKV7FktAllg));
    eVZeitAuto->OnClick = [this](TObject*) {
        // Setting a check from code can fire OnClick too. While the page is being filled the
        // handler stays out, because Fuelle takes the enabled states from the record and not from
        // the check.
        if (inDateninform) return;
        eVZeitSpeichern->SetEnabled(eVZeitAuto->Checked());
        eVZeitCall->SetEnabled(eVZeitAuto->Checked());
    };
    eVEndAuto->OnClick = [this](TObject*) {
        if (inDateninform) return;
        // The list is typed as TControl because it mixes a check box, an edit and a label. The
        // label is greyed with its edit so that the row looks inactive as a whole.
        for (TControl* c : std::initializer_list<TControl*>{eVEndEnd, eVUTCOffset, lVUTCOffset})
            c->SetEnabled(eVEndAuto->Checked());
    };
    // Stands last in the constructor, when the controls and their handlers exist. The other pages
    // in this file keep the same order.
    InitForm();
}

// Checks come first and enabled states after them, so the record has the last word on what is
// greyed. A new dependent control needs its enabled state here and in Lies as well as in the click
// handler.
void TLEEinstellungenFormDatum::Fuelle(const TLEEinstellungenCtrlRec& R) {
    eVDatumAuto->SetChecked(R.eVDatumAuto_b);
    eVZeitAuto->SetChecked(R.eVZeitauto_b);
    eVZeitSpeichern->SetChecked(R.eVZeitSpeichern_b);
    eVZeitCall->SetChecked(R.eVZeitCall_b);
    eVEndAuto->SetChecked(R.eVEndAuto_b);
    eVEndEnd->SetChecked(R.eVEndEnd_b);
    // Text shorter than two characters passes unchanged, and an empty text leaves the edit empty.
    eVUTCOffset->SetText(R.eVUTCOffset_s.substr(0, 2));
    eVZeitSpeichern->SetEnabled(R.eVZeitSpeichern_e);
    eVZeitCall->SetEnabled(R.eVZeitCall_e);
    eVEndEnd->SetEnabled(R.eVEndEnd_e);
    eVUTCOffset->SetEnabled(R.eVUTCOffset_e);
    lVUTCOffset->SetEnabled(R.lVUTCOffset_e);
}

// Mirror of Fuelle: the enabled states are read back along with the values, so a record filled
// here and given to Fuelle again restores the same greying. The offset stays text, and an empty
// edit yields an empty string, not a zero.
void TLEEinstellungenFormDatum::Lies(TLEEinstellungenCtrlRec& R) {
    R.eVDatumAuto_b = eVDatumAuto->Checked();
    R.eVZeitauto_b = eVZeitAuto->Checked();
    R.eVZeitSpeichern_b = eVZeitSpeichern->Checked();
    R.eVZeitCall_b = eVZeitCall->Checked();
    R.eVEndAuto_b = eVEndAuto->Checked();
    R.eVEndEnd_b = eVEndEnd->Checked();
    R.eVUTCOffset_s = eVUTCOffset->Text();
    R.eVZeitSpeichern_e = eVZeitSpeichern->Enabled();
    R.eVZeitCall_e = eVZeitCall->Enabled();
    R.eVEndEnd_e = eVEndEnd->Enabled();
    R.eVUTCOffset_e = eVUTCOffset->Enabled();
    R.lVUTCOffset_e = lVUTCOffset->Enabled();
}

// ---------------------------------------------------------------------------------------------
// Farben & Schrift

namespace {

// Builds a flat, captionless panel whose colour serves as the sample. With ParentBackground
// switched off the panel paints its own colour; otherwise the parent's background could show
// through and SetColor would have no visible effect.
TPanel* Probe(TComponent* o, TWinControl* p, const char16_t* name, Integer x, Integer y, Integer b, Integer h) {
    auto* s = Neu<TPanel>(o, p, name);
    s->SetBevelOuter(bvNone);
    s->SetCaption(String());
    s->SetParentBackground(false);
    s->SetBounds(x, y, b, h);
    return s;
}

}  // namespace

TLEEinstellungenFormFarben::TLEEinstellungenFormFarben(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormFarben") {
    TBau b(this, PanelInhalt, 16, 8, 520);
    lThemes = b.Label(u"Diese Einstellungen wirken nicht in den Grundlayouts Windows10 und Nacht.", false, 18);
    // The row is laid out before the label's visibility is set, so the controls below sit at the
    // same height whether the note is shown or not.
    lThemes->SetVisible(LayoutObjekt().UseThemes());
    b.Ueberschrift(u"Hintergrundfarbe");
    // The two button rows are placed by hand from this anchor, at y and y + 32, and the builder
    // does not know of them. It resumes at y + 72, which leaves 14 units below the second row's
    // end at y + 58.
    const Integer y = b.y();
    ZelkBtn1 = Neu<TqkBitBtn>(this, PanelInhalt, u"ZelkBtn1");
    ZelkBtn1->SetCaption(Uebersetze(u"Fenster"));
    ZelkBtn1->SetBounds(16, y, 130, 26);
    panelFarbeFenster = Probe(this, PanelInhalt, u"panelFarbeFenster", 156, y, 60, 26);
    btnFarbeZuvuzev = Neu<TqkBitBtn>(this, PanelInhalt, u"btnFarbeZuvuzev");
    btnFarbeZuvuzev->SetCaption(Uebersetze(u"Zuvuzev-Liste"));
    btnFarbeZuvuzev->SetBounds(16, y + 32, 130, 26);
    panelFarbeZuvuzev = Probe(this, PanelInhalt, u"panelFarbeZuvuzev", 156, y + 32, 60, 26);
    panelFarbeZuvuzev2 = Probe(this, PanelInhalt, u"panelFarbeZuvuzev2", 222, y + 32, 60, 26);
    checkGridmuster = Neu<TCheckBox>(this, PanelInhalt, u"checkGridmuster");
    checkGridmuster->SetCaption(Uebersetze(u"Muster"));
    checkGridmuster->SetBounds(292, y + 35, 100, 20);
    // The second list colour matters only with the pattern on. This handler needs no inDateninform
    // guard, because Fuelle sets the check first and then the panel's visibility from the record.
    checkGridmuster->OnClick = [this](TObject*) { panelFarbeZuvuzev2->SetVisible(checkGridmuster->Checked()); };

    b.y() = y + 72;
    b.Ueberschrift(u"Schriften festlegen");
    const Integer s = b.y();
    // Four rows at a pitch of 32 plus a margin of 4 give a height of 132. A label at 4 + i * 32
    // inside the panel lines up with the button at s + 4 + i * 32 beside it.
    panelFarbeFenster2 = Probe(this, PanelInhalt, u"panelFarbeFenster2", 156, s, 380, 4 * 32 + 4);
    // One line of the font table: knopf and probe point at the page's member pointers, so the loop
    // can store the controls it creates there. The handlers further down use these members and
    // therefore have to be attached after the loop.
    struct TZeile {
        TqkBitBtn** knopf;
        const char16_t* name;
        const char16_t* caption;
        TLabel** probe;
        const char16_t* probeText;
    };
    const TZeile zeilen[] = {
        {&ZelkBtn3, u"ZelkBtn3", u"Text", &lSchriftText, u"Text"},
        {&ZelkBtn4, u"ZelkBtn4", u"Eingabefelder", &lSchriftEingabeFelder, u"Eingabefelder"},
        {&ZelkBtn5, u"ZelkBtn5", u"Schalter", &lSchriftSchalter, u"Schalter"},
        {&btnschriftcallname, u"btnschriftcallname", u"Call && Name", &lschriftcallname, u"Call und Name"},
    };
    for (Integer i = 0; i < 4; ++i) {
        auto* k = Neu<TqkBitBtn>(this, PanelInhalt, zeilen[i].name);
        k->SetCaption(Uebersetze(zeilen[i].caption));
        k->SetBounds(16, s + 4 + i * 32, 130, 26);
        *zeilen[i].knopf = k;
        TWinControl* traeger = panelFarbeFenster2;
        // The sample for input fields sits on a white panel of its own. Label coordinates count
        // from their parent, so 6, 2 inside a panel at 6, 34 comes out at 12, 36, the same place
        // the general formula gives for row 1.
        if (i == 1) {
            panelEingabe = Probe(this, panelFarbeFenster2, u"panelEingabe", 6, 2 + i * 32, 250, 28);
            panelEingabe->SetColor(clWhite);
            traeger = panelEingabe;
        }
        auto* l = Neu<TLabel>(this, traeger);
        l->SetCaption(Uebersetze(zeilen[i].probeText));
        l->SetTransparent(true);
        l->SetBounds(i == 1 ? 6 : 12, i == 1 ? 2 : 4 + i * 32, 240, 26);
        *zeilen[i].probe = l;
    }
    // The sample panel ends at s + 132, so the reset button starts 12 units below it.
    b.y() = s + 4 * 32 + 16;
    ZelkBtn6 = b.Knopf(u"ZelkBtn6", u"Alle Farben und Schriften auf Standardeinstellung zurücksetzen", 420);

    // The choice buttons differ only in the controller method they pass on. Waehle does the shared
    // work of reading the page, calling the method and showing the result.
    ZelkBtn1->OnClick = [this](TObject*) { Waehle(&TLEEinstellungenCtrl::FarbeFenster); };
    btnFarbeZuvuzev->OnClick = [this](TObject*) { Waehle(&TLEEinstellungenCtrl::FarbeZuvuzev); };
    ZelkBtn3->OnClick = [this](TObject*) { Waehle(&TLEEinstellungenCtrl::SchriftText); };
    ZelkBtn4->OnClick = [this](TObject*) { Waehle(&TLEEinstellungenCtrl::SchriftEingabe); };
    ZelkBtn5->OnClick = [this](TObject*) { Waehle(&TLEEinstellungenCtrl::Schriftschalter); };
    btnschriftcallname->OnClick = [this](TObject*) { Waehle(&TLEEinstellungenCtrl::SchriftCallName); };
    // Unlike the choice buttons this one passes no record: the controller resets the values on its
    // own side, and the handler does not itself refill the page.
    ZelkBtn6->OnClick = [this](TObject*) {
        MitGrauenKnoepfen([this] {
            if (Ctrl()) Ctrl()->SchriftFarbeStandard();
        });
    };
    InitForm();
}

// Runs one choice on a fresh record. Lies puts the page's current state into R, including choices
// not yet saved, op changes R, and the result is shown only if op returns true. On false R is
// dropped and the page keeps what it had. Fields that Lies of this page does not write keep their
// defaults in R, so op can rely only on the colour and font fields.
void TLEEinstellungenFormFarben::Waehle(bool (TLEEinstellungenCtrl::*op)(TLEEinstellungenCtrlRec&)) {
    MitGrauenKnoepfen([this, op] {
        // Tested inside the callback, before R is filled, because both the call through op and the
        // refill make sense only with a controller.
        if (!Ctrl()) return;
        TLEEinstellungenCtrlRec R;
        Lies(R);
        if ((Ctrl()->*op)(R)) DatenInForm(R);
    });
}

namespace {

// A size in design units on the entry window's scale; the owner window converts.
TqkForm* Skalierer(TLEEinstellungenCtrl* c) { return c ? c->LEOwner : nullptr; }

}  // namespace

// Shows the record on the samples and remembers the raw values that the samples cannot give back:
// the two colours with a fallback and the four font sizes. Lies depends on these, so it returns
// sensible values only after a first fill.
void TLEEinstellungenFormFarben::Fuelle(const TLEEinstellungenCtrlRec& R) {
    checkGridmuster->SetChecked(R.checkGridmuster_b);
    panelFarbeZuvuzev2->SetVisible(R.panelFarbeZuvuzev2_v);
    // A colour of 0 stands for none: the samples show the standard colours.
    const TColor fenster = R.panelFarbeFenster_gc != 0 ? R.panelFarbeFenster_gc
                           : oSetups && Setups().getLayout()->HGColorEingFenster_gc != 0
                               ? Setups().getLayout()->HGColorEingFenster_gc
                               : TColor(clWhite);
    // The window colour is painted twice, on the small sample beside its button and as the ground
    // behind the font samples, so that fonts are judged against the background they will have.
    panelFarbeFenster->SetColor(fenster);
    panelFarbeFenster2->SetColor(fenster);
    panelFarbeFenster->Invalidate();
    panelFarbeFenster2->Invalidate();
    panelFarbeZuvuzev->SetColor(R.panelFarbeZuvuzev_gc != 0 ? R.panelFarbeZuvuzev_gc : kLEListeStandardFarbe);
    panelFarbeZuvuzev2->SetColor(R.panelFarbeZuvuzev2_gc);
    // Raw colours are kept because the panels may show a fallback. With 0 in the record and white
    // on the panel, Lies hands back 0; reading the panel would turn "none" into a fixed white.
    zuvuzev_ = R.panelFarbeZuvuzev_gc;
    fenster_ = R.panelFarbeFenster_gc;
    // A table over the four font samples. The order must match the one in Lies, since groesse is
    // indexed by position: groesse[1] belongs to the input fields in both. The names are
    // references into R and hold only during this call.
    struct {
        TLabel* l;
        const String& name;
        Integer size;
        TColor color;
        TFontStyles style;
    } const proben[] = {
        {lSchriftText, R.lSchriftTextfname_s, R.lSchriftTextfsizeWert_i, R.lSchriftTextfcolor_gc, R.lSchriftTextfstyle_f},
        {lSchriftEingabeFelder, R.lSchriftEingabefelderfname_s, R.lSchriftEingabefelderfsizeWert_i,
         R.lSchriftEingabefelderfcolor_gc, R.lSchriftEingabefelderfstyle_f},
        {lSchriftSchalter, R.lSchriftSchalterfname_s, R.lSchriftSchalterfsizeWert_i, R.lSchriftSchalterfcolor_gc,
         R.lSchriftSchalterfstyle_f},
        {lschriftcallname, R.lSchriftCallnamefname_s, R.lSchriftCallnamefsizeWert_i, R.lSchriftCallnamefcolor_gc,
         R.lSchriftCallnamefstyle_f},
    };
    TqkForm* s = Skalierer(Ctrl());
    for (Integer i = 0; i < 4; ++i) {
        const auto& p = proben[i];
        // An empty name means the record gives no font, and the label keeps the one it has.
        if (!p.name.empty()) p.l->Font().SetName(p.name);
        p.l->Font().SetColor(p.color);
        p.l->Font().SetStyle(p.style);
        // The size is remembered unscaled, even when it is 0 or negative. In that case the label's
        // font size is left alone, and Lies uses the remembered value to report the same number
        // again.
        groesse[i] = p.size;
        // Without a controller or its entry window there is no scale, and the size is used as it
        // stands.
        if (p.size > 0) p.l->Font().SetSize(s ? s->Wert2ScreenX(p.size, eFontfaktorSchrift) : p.size);
    }
}

void TLEEinstellungenFormFarben::Lies(TLEEinstellungenCtrlRec& R) {
    R.checkGridmuster_b = checkGridmuster->Checked();
    R.panelFarbeZuvuzev2_v = panelFarbeZuvuzev2->Visible();
    // Both window fields get the remembered raw colour, as the two panels always show the same
    // one. Fuelle reads just the first of them.
    R.panelFarbeFenster_gc = fenster_;
    R.panelFarbeFenster2_gc = fenster_;
    R.panelFarbeZuvuzev_gc = zuvuzev_;
    // This colour has no fallback in Fuelle, so the panel holds the true value and can be read
    // directly.
    R.panelFarbeZuvuzev2_gc = panelFarbeZuvuzev2->Color();
    // Here the table holds references to the fields of R, unlike the copies in Fuelle, so that
    // assigning through p writes into the record.
    struct {
        TLabel* l;
        String& name;
        Integer& size;
        TColor& color;
        TFontStyles& style;
    } proben[] = {
        {lSchriftText, R.lSchriftTextfname_s, R.lSchriftTextfsizeWert_i, R.lSchriftTextfcolor_gc, R.lSchriftTextfstyle_f},
        {lSchriftEingabeFelder, R.lSchriftEingabefelderfname_s, R.lSchriftEingabefelderfsizeWert_i,
         R.lSchriftEingabefelderfcolor_gc, R.lSchriftEingabefelderfstyle_f},
        {lSchriftSchalter, R.lSchriftSchalterfname_s, R.lSchriftSchalterfsizeWert_i, R.lSchriftSchalterfcolor_gc,
         R.lSchriftSchalterfstyle_f},
        {lschriftcallname, R.lSchriftCallnamefname_s, R.lSchriftCallnamefsizeWert_i, R.lSchriftCallnamefcolor_gc,
         R.lSchriftCallnamefstyle_f},
    };
    TqkForm* s = Skalierer(Ctrl());
    for (Integer i = 0; i < 4; ++i) {
        auto& p = proben[i];
        p.name = p.l->Font().Name();
        p.color = p.l->Font().Color();
        p.style = p.l->Font().Style();
        // A remembered size of 0 or less, or a missing entry window, returns groesse[i] unchanged.
        // Otherwise an unset size would come back as the label's default size and look like a
        // choice.
        p.size = groesse[i] > 0 && s ? s->Screen2WertX(p.l->Font().Size(), eFontFaktorNo) : groesse[i];
    }
}

// ---------------------------------------------------------------------------------------------
// SWL, SAT, DOK

TLEEinstellungenFormSWLSatDok::TLEEinstellungenFormSWLSatDok(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormSWLSatDok") {
    TBau b(this, PanelInhalt, 16, 8, 520);
    b.Ueberschrift(u"SWL-Modus");
    checkswl = b.Box(u"checkswl", u"Zuvuzev im SWL-Modus führen");
    checkswleinfach = b.Box(u"checkswleinfach", u"SWL: kein doppeltes Abspeichern");
    b.Abstand();
    b.Ueberschrift(u"Satellit-Anzeige beim Start");
    // The item index is what goes into the record: 0 for the first visible satellite, 1 for the
    // one saved last. Reordering the items would change the meaning of stored settings. The same
    // holds for edldok with its values 0 to 2.
    radiosat = Neu<TRadioGroup>(this, PanelInhalt, u"radiosat");
    radiosat->SetCaption(String());
    radiosat->Items().Add(Uebersetze(u"immer den ersten sichtbaren Satelliten"));
    radiosat->Items().Add(Uebersetze(u"den beim letzten Aufruf gespeicherten Satelliten"));
    radiosat->SetBounds(16, b.y(), 460, 60);
    // The group is placed by hand, so the builder is moved on by its height of 60 and a gap of 8.
    b.y() += 68;
    LabelDOKLDK = b.Ueberschrift(u"Eintragungen in das DOK- und LDK-Feld");
    edldok = Neu<TRadioGroup>(this, PanelInhalt, u"edldok");
    edldok->SetCaption(String());
    for (const char16_t* s : {u"keine Einschränkungen", u"nur DL-Rufzeichen, auch vom Ausland aus",
                              u"nur DL-Rufzeichen, nur Inland"})
        edldok->Items().Add(Uebersetze(s));
    edldok->SetBounds(16, b.y(), 460, 84);
    checkswl->OnClick = [this](TObject*) { checkswlClick(); };
    InitForm();
}

// Applies SWL mode at once to two other pages of the dialog, reached through Dialog(). It does
// nothing during a fill or without a dialog, and each page is tested separately because it may not
// exist yet.
void TLEEinstellungenFormSWLSatDok::checkswlClick() {
    if (inDateninform || !Dialog()) return;
    const bool swl = checkswl->Checked();
    if (TLEEinstellungenFormVorgaben* v = Dialog()->FormVorgaben) {
        for (TControl* c : std::initializer_list<TControl*>{v->lVRSTs, v->eVRSTs, v->lVRSTr, v->eVRSTr, v->lVRSTsdigi,
                                                             v->eVRSTsdigi, v->lVRSTrdigi, v->eVRSTrdigi,
                                                             v->checkrstrbehalten})
            c->SetVisible(!swl);
        // In SWL mode the box for keeping the received report is hidden, and checkrstsbehalten
        // stays as the one such box under the caption RSTr. Leaving the mode brings back the
        // caption RSTs.
        v->checkrstsbehalten->SetCaption(Uebersetze(swl ? u"RSTr" : u"RSTs"));
    }
    // The boxes are greyed but their checks are not touched, so the former choice is back when SWL
    // mode is switched off.
    if (TLEEinstellungenFormDeaktivieren* d = Dialog()->FormDeaktivieren)
        for (TCheckBox* c : {d->checkrstsdeaktivieren, d->checkrstrdeaktivieren, d->checkEnddeaktivieren})
            c->SetEnabled(!swl);
}

void TLEEinstellungenFormSWLSatDok::Fuelle(const TLEEinstellungenCtrlRec& R) {
    checkswl->SetChecked(R.checkswl_b);
    checkswleinfach->SetChecked(R.checkswleinfach_b);
    radiosat->SetItemIndex(R.radiosat_i);
    edldok->SetItemIndex(R.edldok_i);
    edldok->SetEnabled(R.edldok_e);
}

void TLEEinstellungenFormSWLSatDok::Lies(TLEEinstellungenCtrlRec& R) {
    R.checkswl_b = checkswl->Checked();
    R.checkswleinfach_b = checkswleinfach->Checked();
    // A group without a selection has index -1. It is stored as 0, the first choice, so the record
    // never gets a negative index from here.
    R.radiosat_i = std::max<Integer>(radiosat->ItemIndex(), 0);
    R.edldok_i = std::max<Integer>(edldok->ItemIndex(), 0);
    R.edldok_e = edldok->Enabled();
}

// ---------------------------------------------------------------------------------------------
// weitere

namespace {

// One row per check box, joining the page member to its record fields through member pointers. The
// constructor, Fuelle and Lies all run over this table, so a new box needs a row here and its
// members, but no further code for reading and writing.
struct TWeitereBox {
    TCheckBox* TLEEinstellungenFormWeitere::*box;
    const char16_t* name;
    const char16_t* caption;
    bool TLEEinstellungenCtrlRec::*wert;
    bool TLEEinstellungenCtrlRec::*sichtbar;  // none: always shown
};
using W = TLEEinstellungenFormWeitere;
using R_ = TLEEinstellungenCtrlRec;
// Row order is screen order. checklocinlog must stay first, because its Top is the starting point
// of both layout loops. As second row it would be moved down 22 units by a pass, the next pass
// would start from there, and the page would slide further down with each fill.
const TWeitereBox kWeitere[] = {
    {&W::checklocinlog, u"checklocinlog", u"Locator aus Präfixdatei holen (4-stellig)", &R_::checklocinlog_b, nullptr},
    {&W::checklocinlogdl, u"checklocinlogdl", u"JO51 als Loc. für DL einsetzen", &R_::checklocinlogdl_b, nullptr},
    {&W::checkAbfrageLoc, u"checkAbfrageLoc", u"Sicherheitsabfrage, wenn in Programmoptionen anderer Loc. angegeben ist",
     &R_::checkabfrageloc_b, nullptr},
    {&W::checkautoselect, u"checkautoselect", u"Autoselektion für alle Eingabefelder außer Datum,UTC,Freq",
     &R_::checkautoselect_b, nullptr},
    {&W::eZusatzfenster, u"eZusatzfenster", u"bei großem Bildschirm rechtes Zusatzfenster nicht anzeigen",
     &R_::eZusatzfenster_b, nullptr},
    {&W::checkAutoQSL, u"checkAutoQSL", u"AutoQSL-Funktion aktivieren (konfigurierbar in den Programmoptionen)",
     &R_::checkautoqsl_b, nullptr},
    {&W::checkenter, u"checkenter", u"Abspeichern mit <Enter> und Clear mit <ESC>", &R_::checkenter_b, nullptr},
    {&W::checkmodeauto, u"checkmodeauto", u"Mode automatisch setzen nach Frequenzeingabe", &R_::checkmodeauto_b, nullptr},
    {&W::checkmode59, u"checkmode59", u"RST 59/599-Anpassung nach Mode-Eingabe", &R_::checkmode59_b, nullptr},
    {&W::checkssbauto, u"checkssbauto", u"SSB als Mode setzen nach zweistelligem RST", &R_::checkssbauto_b, nullptr},
    {&W::checkssbautoft4, u"checkssbautoft4",
     u"FT4 als Mode setzen, wenn RST mit Minus- oder Plus-Zeichen (sonst FT8) ", &R_::checkssbautoFT4_b, nullptr},
    {&W::checkPlaus, u"checkPlaus", u"Gültigkeitsüberprüfungen bei Dateneingabe", &R_::checkplaus_b, nullptr},
    {&W::checkFilter, u"checkFilter", u"QSO für festgelegte Diplomauswertungen prüfen", &R_::checkfilter_b,
     &R_::checkfilter_v},
    {&W::checkauffuellen, u"checkauffuellen", u"beim Ändern leere Felder automatisch aus Datenbanken auffüllen",
     &R_::checkauffuellen_b, &R_::checkauffuellen_v},
    {&W::checkAnzeigeQSOsMitCallBeiEdit, u"checkAnzeigeQSOsMitCallBeiEdit",
     u"beim Ändern in der Liste sofort alle QSOs mit diesem Rufzeichen zeigen", &R_::AnzeigeQSOsMitCallBeiEdit_b,
     &R_::AnzeigeQSOsMitCallBeiEdit_v},
    {&W::checkdxcclandname, u"checkdxcclandname", u"in der DXCC-Spalte der Zuvuzevliste auch Landesnamen anzeigen",
     &R_::checkdxcclandname_b, &R_::checkdxcclandname_v},
    {&W::checkusstate, u"checkusstate", u"US-State und County nur aktivieren, wenn DXCC=USA", &R_::checkusstate_b,
     &R_::checkusstate_v},
    {&W::checkdnlog, u"checkdnlog", u"Schalter zum Drucken eines VU-Zeds unter Zuvuzev anzeigen", &R_::checkdnlog_b,
     &R_::checkdnlog_v},
    {&W::checksortdxcc, u"checksortdxcc", u"während der Call-Eingabe nach DXCC statt Call sortieren",
     &R_::checksortdxcc_b, &R_::checksortdxcc_v},
    {&W::checkQSLInfo, u"checkQSLInfo", u"QSL-Info der Gegenstation unter der Entfernungsangabe anzeigen",
     &R_::checkqslinfo_b, &R_::checkqslinfo_v},
    {&W::cLE_FTasten_deaktivieren, u"cLE_FTasten_deaktivieren", u"F-Tasten bis Programmende ignorieren",
     &R_::cLE_FTasten_deaktivieren_b, nullptr},
};

}  // namespace

TLEEinstellungenFormWeitere::TLEEinstellungenFormWeitere(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormWeitere") {
    TBau b(this, PanelInhalt, 16, 8, 540);
    b.Ueberschrift(u"weitere");
    for (const TWeitereBox& w : kWeitere) this->*w.box = b.Box(w.name, w.caption);
    b.Abstand(4);
    btncbeinstellungen = b.Knopf(u"btncbeinstellungen", u"Callbook  .. (ZIV, BNetzA u.a.) ", 260);
    checklocinlogdl->SetVisible(true);
    btncbeinstellungen->SetVisible(true);
    // Neither of these two has a visibility field in its table row, so Fuelle does not bring them
    // back. Their checks still pass through Fuelle and Lies.
    eZusatzfenster->SetVisible(false);
    cLE_FTasten_deaktivieren->SetVisible(false);
    // The hidden boxes leave no gap.
    Integer y = checklocinlog->Top();
    // A hidden box gets a position too but does not advance y, so the next visible one takes the
    // same place. With eZusatzfenster hidden, it and checkAutoQSL both sit 88 units below the
    // first box when the rows between are visible.
    for (const TWeitereBox& w : kWeitere) {
        TCheckBox* c = this->*w.box;
        c->SetTop(y);
        if (c->Visible()) y += 22;
    }
    btncbeinstellungen->SetTop(y + 6);
    btncbeinstellungen->OnClick = [this](TObject*) {
        MitGrauenKnoepfen([this] {
            if (Ctrl()) Ctrl()->EinstellungExternDB();
        });
    };
    InitForm();
}

void TLEEinstellungenFormWeitere::Fuelle(const TLEEinstellungenCtrlRec& R) {
    for (const TWeitereBox& w : kWeitere) {
        TCheckBox* c = this->*w.box;
        c->SetChecked(R.*w.wert);
        // Without a visibility field the box keeps the state the constructor gave it.
        if (w.sichtbar) c->SetVisible(R.*w.sichtbar);
    }
    eZusatzfenster->SetEnabled(R.eZusatzfenster_e);
    // Visibility may just have changed, so the column is closed up again. This needs a second
    // loop, after every box has its new state. The first box gets its own Top back, which makes
    // repeated fills harmless to the layout.
    Integer y = checklocinlog->Top();
    for (const TWeitereBox& w : kWeitere) {
        TCheckBox* c = this->*w.box;
        c->SetTop(y);
        if (c->Visible()) y += 22;
    }
    btncbeinstellungen->SetTop(y + 6);
}

void TLEEinstellungenFormWeitere::Lies(TLEEinstellungenCtrlRec& R) {
    for (const TWeitereBox& w : kWeitere) {
        TCheckBox* c = this->*w.box;
        R.*w.wert = c->Checked();
        // Visibility goes back into the record where the row has a field for it, so a later Fuelle
        // with this record shows the same boxes.
        if (w.sichtbar) R.*w.sichtbar = c->Visible();
    }
    R.eZusatzfenster_e = eZusatzfenster->Enabled();
}

// ---------------------------------------------------------------------------------------------
// Feldreihenfolge

TLEEinstellungenFormTabreihenfolge::TLEEinstellungenFormTabreihenfolge(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormTabreihenfolge") {
    ListeFeldreihenfolge = Neu<TListBox>(this, PanelInhalt, u"ListeFeldreihenfolge");
    ListeFeldreihenfolge->SetBounds(16, 12, 300, 470);
    // A fixed-pitch font keeps the two-digit numbers and the field names in straight columns.
    // Without setups the default font stays.
    if (oSetups) ListeFeldreihenfolge->Font().SetName(Setups().GetFontNameFixed());
    TBau b(this, PanelInhalt, 330, 8, 236);
    b.Ueberschrift(u"Reihenfolge ändern");
    b.Label(u"In der linken Liste sind die Eingabefelder des Haupteingabefensters der QSO-Eingabe in der Reihenfolge "
            u"Ihrer Aktivierung aufgelistet.",
            false, 62);
    b.Label(u"Mit der linken Maustaste  kann ein angeklickter Eintrag auf eine neue Position verschoben werden.", false,
            46);
    b.Label(u"Dadurch ändert sich nicht der Standort eines Feldes, aber die Reihenfolge, in der die Felder mit der "
            u"<Enter>- oder <Tabulator>-Taste angesprungen werden.",
            false, 78);
    btnstandardTabreihenfolge = b.Knopf(u"btnstandardTabreihenfolge", u"auf Standard zurücksetzen", 200);
    b.Abstand(12);
    b.Ueberschrift(u"Felder tauschen");
    b.Label(u"Einige der Eingabefelder der Haupteingabemaske können über ihr Popup-Menü getauscht werden. (rechter "
            u"Mausklick auf das Feld)",
            false, 62);
    btnFeldtausch = b.Knopf(u"btnFeldtausch", u"tauschen", 200);
    if (KV7Fkt(eKV7FktNurNeuLayout) && !LayoutObjekt().UseThemes())
        for (TqkBitBtn* k : {btnstandardTabreihenfolge, btnFeldtausch}) k->SetStyleName(u"KV7 Color Main");

    ListeFeldreihenfolge->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, Integer, Integer) {
        // With false the drag begins only once the mouse has moved a little, so a plain click
        // still just selects. The selected entry is also the one ListeDragDrop will move, which is
        // why an empty selection starts no drag.
        if (Button == mbLeft && ListeFeldreihenfolge->ItemIndex() >= 0) ListeFeldreihenfolge->BeginDrag(false);
    };
    ListeFeldreihenfolge->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& Accept) {
        Accept = true;
    };
    ListeFeldreihenfolge->OnDragDrop = [this](TObject*, TObject*, Integer X, Integer Y) { ListeDragDrop(X, Y); };
    btnstandardTabreihenfolge->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->StandardTabReihenfolge();
        // The listed order no longer applies after the reset. Until the list is filled again, Lies
        // returns an empty Feldreihenfolge_ts.
        ListeFeldreihenfolge->Clear();
    };
    btnFeldtausch->OnClick = [this](TObject*) {
        MitGrauenKnoepfen([this] {
            if (Ctrl()) Ctrl()->Feldertausch();
        });
    };
    InitForm();
}

// Rewrites the two leading digits of the entries from their current positions. The third entry,
// "07" plus a name, becomes "03" plus the same name. The leading zero matters: Fuelle lets the
// list sort by text, and without it 10 would come before 2. Two digits carry this up to 99
// entries.
void TLEEinstellungenFormTabreihenfolge::Nummeriere() {
    TStrings& it = ListeFeldreihenfolge->Items();
    const bool sortiert = ListeFeldreihenfolge->Sorted();
    // Sorting is off during the loop so that an entry with a changed number cannot move to another
    // index before the loop has passed it.
    ListeFeldreihenfolge->SetSorted(false);
    for (Integer i = 0; i < it.Count(); ++i) {
        const String s = it[i];
        // An entry of two characters or fewer has no name part and becomes the bare number; the
        // length test also keeps substr from starting beyond the end.
        it.Put(i, (i + 1 < 10 ? u"0" : u"") + IntToStr(i + 1) + (s.size() > 2 ? s.substr(2) : String()));
    }
    ListeFeldreihenfolge->SetSorted(sortiert);
}

// Moves the selected entry to the drop position and renumbers. From A B C D, dragging A onto C
// gives B C A D, and dragging D onto B gives A D B C: the moved entry takes the index its target
// had, in both directions.
void TLEEinstellungenFormTabreihenfolge::ListeDragDrop(Integer X, Integer Y) {
    const Integer von = ListeFeldreihenfolge->ItemIndex();
    TStrings& it = ListeFeldreihenfolge->Items();
    if (von < 0 || von >= it.Count()) return;
    Integer nach = ListeFeldreihenfolge->ItemAtPos(TPoint{X, Y}, true);
    // Dropping below the last entry hits no item and means the end of the list.
    if (nach < 0) nach = it.Count() - 1;
    // The entries still carry their old numbers here, and a sorted list would put the moved one
    // straight back. Nummeriere finds sorting off and leaves it off, so the list is unsorted after
    // a drop.
    ListeFeldreihenfolge->SetSorted(false);
    if (nach != von) {
        // The text has to be copied before Delete. Afterwards the list is one shorter, so nach may
        // equal the new count, and Insert then appends.
        const String s = it[von];
        it.Delete(von);
        it.Insert(nach, s);
    }
    Nummeriere();
    // Deleting the entry lost the selection; setting it again keeps the moved entry marked and
    // ready for another drag.
    ListeFeldreihenfolge->SetItemIndex(nach);
}

void TLEEinstellungenFormTabreihenfolge::Fuelle(const TLEEinstellungenCtrlRec& R) {
    // Without a list in the record the page keeps its present entries.
    if (!R.Feldreihenfolge_ts) return;
    ListeFeldreihenfolge->SetSorted(false);
    ListeFeldreihenfolge->Items().Assign(R.Feldreihenfolge_ts.get());
    // Sorting by the two-digit prefix sets the order shown, whatever order the record's list has.
    // It is switched on after Assign, so the entries are sorted once as a whole.
    ListeFeldreihenfolge->SetSorted(true);
}

// Delivers the entries in screen order with their numbers. The record owns the list: it is created
// if missing, and cleared otherwise so that a second call does not append the fields again.
void TLEEinstellungenFormTabreihenfolge::Lies(TLEEinstellungenCtrlRec& R) {
    if (!R.Feldreihenfolge_ts) R.Feldreihenfolge_ts = std::make_unique<TStringList>();
    R.Feldreihenfolge_ts->Clear();
    TStrings& it = ListeFeldreihenfolge->Items();
    for (Integer i = 0; i < it.Count(); ++i) R.Feldreihenfolge_ts->Add(it[i]);
}

// ---------------------------------------------------------------------------------------------
// Fensterelemente

TLEEinstellungenFormFensterelemente::TLEEinstellungenFormFensterelemente(TLEEinstellungenForm* AOwner)
    : TLEEinstellungenSeite(AOwner, u"TLEEinstellungenFormFensterelemente") {
    checklistOptionenleiste = Neu<TqkCheckListBox>(this, PanelInhalt, u"checklistOptionenleiste");
    // The position of an entry is its index in checklistoptionenleiste_b, so entries may be added
    // at the end but not reordered. These nine are shown as they stand, the three after them are
    // translated.
    for (const char16_t* s : {u"Fenstereinteilung", u"CAT", u"Rotor", u"GPS", u"Web", u"eig.Locator", u"Station",
                              u"Reiter", u"Kommunikationsstatus"})
        checklistOptionenleiste->Items().Add(s);
    for (const char16_t* s : {u"Layoutumschaltung", u"Farbschema", u"CW-Keyer"})
        checklistOptionenleiste->Items().Add(Uebersetze(s));
    TBau b(this, PanelInhalt, 230, 8, 330);
    b.Ueberschrift(u"Optionen-Leiste");
    // The list on the left is to start level with the explanation, but its height is known only
    // after the right column is built, so the top is noted here.
    const Integer erklaerung = b.y();
    b.Label(u"Über die Optionen-Leiste können ausgewählte Einstellungen einfacher vorgenommen werden. ", false, 46);
    checknoptionenleistesenkrecht = b.Box(u"checknoptionenleistesenkrecht", u"Optionenleiste waagerecht statt senkrecht");
    checkoptionenleistegruen = b.Box(u"checkoptionenleistegruen", u"Schalter grün umrandet, wenn Gerät an");
    checkschalterklein = b.Box(u"checkschalterklein", u"oben kleine Schalter");
    b.Abstand(16);
    // From here the rows use the full width again, below the list. Before this the builder worked
    // in the right column, starting at 230.
    b.x() = 16;
    b.breite() = 540;
    // The list left of the explanation, down to 8 design units above the next row.
    checklistOptionenleiste->SetBounds(16, erklaerung, 230 - 16 - Wert2ScreenX(16, eFontFaktorWidth),
                                       b.y() - erklaerung - Wert2ScreenX(8, eFontFaktorHeight));
    checkFontSkalschalter = b.Box(u"checkFontSkalschalter",
                                  u"Schalter für Änderung der Schriftgröße einzelner Fensterbereiche oben anzeigen "
                                  u"(Aa-Schalter)");
    b.Abstand(12);
    b.Ueberschrift(u"Reiter-Tabs");
    b.Label(u"Mit Hilfe der Reiter-Tabs kann man mehrere QSOs zwischenloggen, bevor diese endgültig gespeichert werden.",
            false, 32);
    checkreiter = b.Box(u"checkreiter", u"QSO-Reiter anzeigen");
    b.Abstand(12);
    b.Ueberschrift(u"Schalterleisten");
    b.Label(u"Um mehr Platz für die Informationen zu schaffen, können sich die Schalterleisten einiger Zusatzfenster "
            u"automatisch aus- und einblenden. ",
            false, 32);
    checkbtnausblenden = b.Box(u"checkbtnausblenden", u"Schalter unten ausblenden");
    b.x() += 24;
    checkbtneinblenden = b.Box(u"checkbtneinblenden", u"automatisch einblenden", 400);
    checkbtnanimiert = b.Box(u"checkbtnanimiert", u"animiert ein-/ausblenden", 400);
    // These controls start hidden and appear only where the record says so in Fuelle. Reading the
    // page with Lies before a fill would report them as invisible.
    for (TControl* c : std::initializer_list<TControl*>{checklistOptionenleiste, checknoptionenleistesenkrecht,
                                                         checkreiter, checkbtnausblenden, checkbtneinblenden,
                                                         checkbtnanimiert, checkoptionenleistegruen, checkschalterklein,
                                                         checkFontSkalschalter})
        c->SetVisible(false);
    checkbtnausblenden->OnClick = [this](TObject*) { checkbtnausblendenClick(); };
    InitForm();
}

// The two options for showing the buttons again have a meaning only when they are hidden at all.
// They are greyed, not unchecked, so the choice returns with the main box.
void TLEEinstellungenFormFensterelemente::checkbtnausblendenClick() {
    if (inDateninform) return;
    checkbtneinblenden->SetEnabled(checkbtnausblenden->Checked());
    checkbtnanimiert->SetEnabled(checkbtnausblenden->Checked());
}

// Visibility, and for the two dependent boxes the greying, come from the record together with the
// checks; nothing is derived here. A control added to this page needs its visibility set here,
// since the constructor hides those listed there.
void TLEEinstellungenFormFensterelemente::Fuelle(const TLEEinstellungenCtrlRec& R) {
    checknoptionenleistesenkrecht->SetChecked(R.checknoptionenleistesenkrecht_b);
    checknoptionenleistesenkrecht->SetVisible(R.checknoptionenleistesenkrecht_v);
    checkreiter->SetChecked(R.checkreiter_b);
    checkreiter->SetVisible(R.checkreiter_v);
    checkbtnausblenden->SetChecked(R.checkbtnausblenden_b);
    checkbtnausblenden->SetVisible(R.checkbtnausblenden_v);
    checkbtneinblenden->SetChecked(R.checkbtneinblenden_b);
    checkbtneinblenden->SetVisible(R.checkbtneinblenden_v);
    checkbtneinblenden->SetEnabled(R.checkbtneinblenden_e);
    checkbtnanimiert->SetChecked(R.checkbtnanimiert_b);
    checkbtnanimiert->SetVisible(R.checkbtnanimiert_v);
    checkbtnanimiert->SetEnabled(R.checkbtnanimiert_e);
    checkoptionenleistegruen->SetChecked(R.checkoptionenleistegruen_b);
    checkoptionenleistegruen->SetVisible(R.checkoptionenleistegruen_v);
    checkschalterklein->SetChecked(R.checkschalterklein_b);
    checkschalterklein->SetVisible(R.checkschalterklein_v);
    checkFontSkalschalter->SetChecked(R.checkFontSkalSchalter_b);
    checkFontSkalschalter->SetVisible(R.checkFontSkalSchalter_v);
    checklistOptionenleiste->SetVisible(R.checklistoptionenleiste_v);
    // The loop stops at the shorter of list and flag array, so neither is overrun if one grows
    // without the other.
    for (Integer i = 0; i < checklistOptionenleiste->Count() && i < kLEOptionenleisteFlags; ++i)
        checklistOptionenleiste->SetChecked(i, R.checklistoptionenleiste_b[i]);
}

// Counterpart of Fuelle field by field, with visibility and greying included, so that the record
// can restore the page in the same state.
void TLEEinstellungenFormFensterelemente::Lies(TLEEinstellungenCtrlRec& R) {
    R.checknoptionenleistesenkrecht_b = checknoptionenleistesenkrecht->Checked();
    R.checknoptionenleistesenkrecht_v = checknoptionenleistesenkrecht->Visible();
    R.checkreiter_b = checkreiter->Checked();
    R.checkreiter_v = checkreiter->Visible();
    R.checkbtnausblenden_b = checkbtnausblenden->Checked();
    R.checkbtnausblenden_v = checkbtnausblenden->Visible();
    R.checkbtneinblenden_b = checkbtneinblenden->Checked();
    R.checkbtneinblenden_v = checkbtneinblenden->Visible();
    R.checkbtneinblenden_e = checkbtneinblenden->Enabled();
    R.checkbtnanimiert_b = checkbtnanimiert->Checked();
    R.checkbtnanimiert_v = checkbtnanimiert->Visible();
    R.checkbtnanimiert_e = checkbtnanimiert->Enabled();
    R.checkoptionenleistegruen_b = checkoptionenleistegruen->Checked();
    R.checkoptionenleistegruen_v = checkoptionenleistegruen->Visible();
    R.checkschalterklein_b = checkschalterklein->Checked();
    R.checkschalterklein_v = checkschalterklein->Visible();
    R.checkFontSkalSchalter_b = checkFontSkalschalter->Checked();
    R.checkFontSkalSchalter_v = checkFontSkalschalter->Visible();
    R.checklistoptionenleiste_v = checklistOptionenleiste->Visible();
    // Same double limit as in Fuelle. Flags beyond the number of list entries keep the value they
    // had in R.
    for (Integer i = 0; i < checklistOptionenleiste->Count() && i < kLEOptionenleisteFlags; ++i)
        R.checklistoptionenleiste_b[i] = checklistOptionenleiste->Checked(i);
}
