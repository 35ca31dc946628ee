/*
 * Lets the user choose the DXCC award a logbook aims at and stores the choice in its project.
 * Execute makes one pass: InitDatenRec unpacks six setup bytes into a TDxccawardSetupRec,
 * DatenInForm shows it, and after OK DatenAusForm reads the controls and SpeichereDatenRec packs
 * and writes the bytes. Unpacking and packing must use the same bit positions, or stored setups
 * change their meaning. The record can also carry the award as a position from 1 to 14, which
 * InitDatenRec fills on request. Init has to come before Execute.
 */
#include "awards/manage/dxcc_award_setup.h"
#include "awards/manage/dxcc_award_dialogteile.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {


// The first flag goes to bit 0, the next to bit 1 and so on: {true, false, true} gives 5. A Byte
// has room for eight flags; a ninth would be lost in the cast.
Byte Bits(std::initializer_list<bool> b) {
    Byte r = 0;
    int i = 0;
    for (bool x : b) r |= Byte(x ? 1u << i : 0u), ++i;
    return r;
}
// Counterpart of Bits: for the value 5, positions 0 and 2 are true and position 1 is false.
bool Bit(Byte b, int n) { return (b >> n) & 1; }

// The confirmed marks of the QSL settings stand in when the logbook has none of its own.
String BestaetigtZeichen() { return Setups().getQSL()->BestaetigtZeichen; }

}  // namespace

// Keeps the two pointers without taking ownership, so both must outlive the use of this object.
// With a null project, InitDatenRec gives the record's defaults and SpeichereDatenRec writes
// nothing.
void TDxccawardSetupCtrl::Init(TComponent* owner, TdbProject* projekt) {
    aowner = owner;
    dbProject = projekt;
}

void TDxccawardSetupCtrl::InitDatenRec(TDxccawardSetupRec& R, bool rechts) const {
    // Starts from the defaults, so nothing from an earlier use of R remains.
    R = TDxccawardSetupRec{};
    if (!dbProject) return;
    TdbProject& p = *dbProject;
    R.eqslr_s = p.DXCCSetupQSLr();
    if (R.eqslr_s.empty()) R.eqslr_s = BestaetigtZeichen();
    const Byte b1 = p.DXCCSetupBand1(), b2 = p.DXCCSetupBand2(), mo = p.DXCCSetupMode(), d1 = p.DXCCSetupDip1(),
               d2 = p.DXCCSetupDip2(), so = p.DXCCSetupSonst();
    // Six zero bytes count as "no setup stored yet" and lead to the defaults in the else branch:
    // mixed award, deleted entities listed.
    if (b1 || mo || d1 || so || b2 || d2) {
        // The order of this table is the bit order of the byte and must match the Bits call in
        // SpeichereDatenRec. A b1 of 5 ticks 160 m and 40 m.
        bool* band1[] = {&R.e160_checked, &R.e80_checked, &R.e40_checked, &R.e30_checked,
                         &R.e20_checked,  &R.e17_checked, &R.e15_checked, &R.e12_checked};
        for (int i = 0; i < 8; ++i) *band1[i] = Bit(b1, i);
        R.e10_checked = Bit(b2, 0);
        R.e6_checked = Bit(b2, 1);
        R.e2_checked = Bit(b2, 2);
        R.ephone_checked = Bit(mo, 0);
        R.ecw_checked = Bit(mo, 1);
        R.ertty_checked = Bit(mo, 2);
        R.esat_checked = Bit(mo, 3);
        R.eandere_checked = Bit(mo, 4);
        // Same rule for the award byte: position in the table equals bit number, so a d1 of 4
        // means the CW award.
        bool* dip1[] = {&R.exmixed_checked, &R.exPhone_checked, &R.excw_checked, &R.exrtty_checked,
                        &R.exsat_checked,   &R.ex160_checked,   &R.ex80_checked, &R.ex40_checked};
        for (int i = 0; i < 8; ++i) *dip1[i] = Bit(d1, i);
        R.ex10_checked = Bit(d2, 0);
        R.ex6_checked = Bit(d2, 1);
        R.ex2_checked = Bit(d2, 2);
        // Bit 3 is not used; the 5-band awards start at bit 4.
        R.ex5mixed_checked = Bit(d2, 4);
        R.ex5cw_checked = Bit(d2, 5);
        R.ex5phone_checked = Bit(d2, 6);
        R.eDeleted_checked = Bit(so, 1);
        // This bit is stored inverted: 0 means that QSOs are picked by hand. A byte of 2 gives
        // deleted entities and picking by hand, 6 gives deleted entities without it.
        R.emanuell_checked = !Bit(so, 2);
    } else {
        R.exmixed_checked = true;
        R.eDeleted_checked = true;
    }
    // Mixed has no bit of its own; it follows from phone, CW and digital all being off.
    R.eMixed_checked_rechts = !(R.ephone_checked || R.ecw_checked || R.ertty_checked);
    // The value -1 means that no position was asked for, and SpeichereDatenRec then leaves the
    // award flags as they are.
    R.cStandard_i_rechts = -1;
    if (rechts) {
        // The order gives the positions and must equal the table "standard" in SpeichereDatenRec,
        // or saving would store another award than the one shown.
        const bool reihe[] = {R.exmixed_checked, R.ex5phone_checked, R.ex5cw_checked, R.ex5mixed_checked,
                              R.exPhone_checked, R.excw_checked,     R.exrtty_checked, R.ex160_checked,
                              R.ex80_checked,    R.ex40_checked,     R.ex10_checked,   R.ex6_checked,
                              R.ex2_checked,     R.exsat_checked};
        // Stays 0 when no standard award is set, as with a special band and mode split.
        R.cStandard_i_rechts = 0;
        for (int i = 0; i < 14; ++i)
            if (reihe[i]) {
                // Positions count from 1 and the first set flag wins: with only excw_checked set,
                // index 5 gives position 6.
                R.cStandard_i_rechts = i + 1;
                break;
            }
    }
}

void TDxccawardSetupCtrl::SpeichereDatenRec(const TDxccawardSetupRec& Rein) const {
    if (!dbProject) return;
    // Works on a copy, because a chosen position rewrites flags and the caller's record must stay
    // as it is.
    TDxccawardSetupRec R = Rein;
    if (R.cStandard_i_rechts >= 0) {
        bool* standard[] = {&R.exmixed_checked, &R.ex5phone_checked, &R.ex5cw_checked, &R.ex5mixed_checked,
                            &R.exPhone_checked, &R.excw_checked,     &R.exrtty_checked, &R.ex160_checked,
                            &R.ex80_checked,    &R.ex40_checked,     &R.ex10_checked,   &R.ex6_checked,
                            &R.ex2_checked,     &R.exsat_checked};
        // All awards are cleared first, so that at most one is set afterwards. Position 0 sets
        // none and keeps the split; position 6 sets excw_checked again.
        for (bool* b : standard) *b = false;
        if (R.cStandard_i_rechts >= 1 && R.cStandard_i_rechts <= 14) *standard[R.cStandard_i_rechts - 1] = true;
        // A standard award and a split exclude each other, so the band and mode flags go off as
        // soon as an award is chosen.
        if (R.cStandard_i_rechts > 0) {
            bool* split[] = {&R.e160_checked, &R.e80_checked,    &R.e40_checked, &R.e30_checked,  &R.e20_checked,
                             &R.e17_checked,  &R.e15_checked,    &R.e12_checked, &R.e10_checked,  &R.e6_checked,
                             &R.e2_checked,   &R.ephone_checked, &R.ecw_checked, &R.ertty_checked, &R.esat_checked,
                             &R.eandere_checked};
            for (bool* b : split) *b = false;
        }
    }
    TdbProject& p = *dbProject;
    // The order of the flags is the bit order InitDatenRec reads; 160 m and 40 m alone give 5.
    p.setDXCCSetupBand1(Bits({R.e160_checked, R.e80_checked, R.e40_checked, R.e30_checked, R.e20_checked, R.e17_checked,
                              R.e15_checked, R.e12_checked}));
    p.setDXCCSetupBand2(Bits({R.e10_checked, R.e6_checked, R.e2_checked}));
    p.setDXCCSetupMode(Bits({R.ephone_checked, R.ecw_checked, R.ertty_checked, R.esat_checked, R.eandere_checked}));
    p.setDXCCSetupDip1(Bits({R.exmixed_checked, R.exPhone_checked, R.excw_checked, R.exrtty_checked, R.exsat_checked,
                             R.ex160_checked, R.ex80_checked, R.ex40_checked}));
    // The fixed false holds the place of bit 3. Without it the 5-band flags would move down one
    // bit and be read back wrongly.
    p.setDXCCSetupDip2(Bits({R.ex10_checked, R.ex6_checked, R.ex2_checked, false, R.ex5mixed_checked, R.ex5cw_checked,
                             R.ex5phone_checked}));
    // Bit 1 lists deleted entities, bit 2 is set when QSOs are not picked by hand. Both boxes
    // ticked give 2, both empty give 4.
    p.setDXCCSetupSonst(Byte((R.eDeleted_checked ? 2 : 0) + (R.emanuell_checked ? 0 : 4)));
    // At most ten characters are stored; an empty entry is replaced by the marks of the QSL
    // settings, cut to the same length.
    String q = R.eqslr_s.substr(0, 10);
    if (q.empty()) q = BestaetigtZeichen().substr(0, 10);
    p.setDXCCSetupQSLr(q);
    // Comes after the last setter, so that one change covers the whole setup.
    p.Change(eDBChangeStd, u"TDxccawardSetupCtrl.SpeichereDatenRec");
    // If this is the active logbook, the program's active project is loaded again after the
    // change.
    if (oProjecte && Projecte().aktProject == dbProject) Projecte().reloadAktProject(p.autore());
}

// Returns true only after OK and a completed save. Cancel and an exception both give false, and
// the exception is logged.
bool TDxccawardSetupCtrl::Execute() {
    NurUIThread("TDxccawardSetupCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDXCCAwardSetupForm>(aowner, this);
        Form = f.get();
        TDxccawardSetupRec R;
        // With false the position stays -1, so the award flags set by the radio buttons are saved
        // unchanged.
        InitDatenRec(R, false);
        f->DatenInForm(R);
        // An owner that is no window control gives null here.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            // Reads into the same record that filled the form, so fields without a control keep
            // their values, among them the position -1.
            f->DatenAusForm(R);
            SpeichereDatenRec(R);
            ok = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDxccawardSetupCtrl.Execute");
    }
    // The form is destroyed at the end of the try block, also after an exception, so the pointer
    // must not remain.
    Form = nullptr;
    return ok;
}

// ---------------------------------------------------------------- the dialog

TDXCCAwardSetupForm::TDXCCAwardSetupForm(TComponent* owner, TDxccawardSetupCtrl* ctrl) : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DXCCAwardSetupForm");
    SetCaption(Uebersetze(u"DXCC Award - Setup"));
    SetHelpContext(kHilfeDXCCAward);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(640, 670);

    panelKopf = Neu<TqkPaintPanel>(this, this, u"panelKopf");
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(56);
    panelKopf->SetCaption(String());
    lCaption1 = Neu<TLabel>(this, panelKopf, u"lCaption1");
    lCaption1->SetBounds(16, 14, 600, 28);
    lCaption1->SetCaption(Uebersetze(u"DXCC-Award-Einstellungen"));
    lCaption1->Font().SetHeight(-19);

    auto label = [this](const char16_t* name, const char16_t* text, Integer x, Integer y, Integer w, bool fett) {
        auto* l = Neu<TLabel>(this, this, name);
        l->SetBounds(x, y, w, 18);
        l->SetCaption(Uebersetze(text));
        if (fett) l->Font().SetStyle(fsBold);
        return l;
    };
    auto radio = [this](const char16_t* name, const char16_t* text, Integer x, Integer y) {
        auto* r = Neu<TRadioButton>(this, this, name);
        r->SetBounds(x, y, 145, 22);
        r->SetCaption(Uebersetze(text));
        // Each radio button runs the same handler, because any change of choice can switch the
        // split boxes on or off.
        r->OnClick = [this](TObject*) { ex160Click(); };
        return r;
    };
    lStandard = label(u"lStandard", u"Standard-Diplome", 16, 66, 600, true);
    Label7 = label(u"Label7",
                   u"Wählen Sie eines der Standard-Diplome oder im unteren Teil eine spezielle Band/Mode-Kombination. "
                   u"Diese Einstellung kann jederzeit geändert werden. Anschließend kann die Funktion \"Aktualisieren\" "
                   u"die QSOs finden, die für das Diplom geeignet erscheinen und diese zur Auswahl vorschlagen.",
                   16, 88, 608, false);
    // The helper made the label one line high (18). The text needs several lines, so the size is
    // fixed, wrapping is on and the bounds are set again with a height of 64.
    Label7->SetAutoSize(false);
    Label7->SetWordWrap(true);
    Label7->SetBounds(16, 88, 608, 64);

    lBand = label(u"lBand", u"Band (Mode mixed)", 16, 160, 150, true);
    // The buttons under all headings have the form as parent and so make up one group: choosing a
    // band award releases a mode award, a 5-band award or the split.
    ex160 = radio(u"ex160", u"160 m", 16, 182);
    ex80 = radio(u"ex80", u"80 m", 16, 204);
    ex40 = radio(u"ex40", u"40 m", 16, 226);
    ex10 = radio(u"ex10", u"10 m", 16, 248);
    ex6 = radio(u"ex6", u"6 m", 16, 270);
    ex2 = radio(u"ex2", u"2 m", 16, 292);
    lMode = label(u"lMode", u"Mode (Band mixed)", 176, 160, 150, true);
    exPhone = radio(u"exPhone", u"Phone", 176, 182);
    excw = radio(u"excw", u"CW", 176, 204);
    exrtty = radio(u"exrtty", u"Digital", 176, 226);
    exmixed = radio(u"exmixed", u"Mixed", 176, 248);
    l5Band = label(u"l5Band", u"5-Band-DXCC", 336, 160, 150, true);
    ex5phone = radio(u"ex5phone", u"5BDXCC Phone", 336, 182);
    ex5cw = radio(u"ex5cw", u"5BDXCC CW", 336, 204);
    ex5mixed = radio(u"ex5mixed", u"5BDXCC Mixed", 336, 226);
    lAndere = label(u"lAndere", u"andere", 496, 160, 130, true);
    exsat = radio(u"exsat", u"SAT", 496, 182);
    lKombi = label(u"lKombi", u"andere Kombinationen", 16, 326, 600, true);
    RadioButtonAufsplittung = radio(u"RadioButtonAufsplittung", u"spezielle Aufsplittung", 16, 348);
    RadioButtonAufsplittung->SetWidth(300);

    gbSplit = Neu<TGroupBox>(this, this, u"gbSplit");
    gbSplit->SetBounds(16, 376, 608, 134);
    gbSplit->SetCaption(String());
    lbaender = Neu<TLabel>(this, gbSplit, u"lbaender");
    lbaender->SetBounds(12, 14, 200, 18);
    lbaender->SetCaption(Uebersetze(u"Bänder"));
    // These boxes sit in gbSplit, so their coordinates count from the group box, not from the
    // form.
    auto box = [this](const char16_t* name, const char16_t* text, Integer x, Integer y) {
        auto* c = Neu<TCheckBox>(this, gbSplit, name);
        c->SetBounds(x, y, 96, 22);
        c->SetCaption(Uebersetze(text));
        return c;
    };
    e160 = box(u"e160", u"160 m", 12, 34);
    e80 = box(u"e80", u"80 m", 110, 34);
    e40 = box(u"e40", u"40 m", 208, 34);
    e30 = box(u"e30", u"30 m", 306, 34);
    e20 = box(u"e20", u"20 m", 404, 34);
    e17 = box(u"e17", u"17 m", 502, 34);
    e15 = box(u"e15", u"15 m", 12, 58);
    e12 = box(u"e12", u"12 m", 110, 58);
    e10 = box(u"e10", u"10 m", 208, 58);
    e6 = box(u"e6", u"6 m", 306, 58);
    e2 = box(u"e2", u"2 m", 404, 58);
    lmodi = Neu<TLabel>(this, gbSplit, u"lmodi");
    lmodi->SetBounds(12, 84, 200, 18);
    lmodi->SetCaption(Uebersetze(u"Modi"));
    ephone = box(u"ephone", u"Phone", 12, 104);
    ecw = box(u"ecw", u"CW", 110, 104);
    ertty = box(u"ertty", u"Digital", 208, 104);
    esat = box(u"esat", u"SAT", 306, 104);
    // SAT shares its place with Mixed, which is the one shown. The hidden box still carries the
    // stored flag through the dialog.
    esat->SetVisible(false);
    eMixed = box(u"eMixed", u"Mixed", 306, 104);
    // c is captured by value: the handler runs long after the loop variable is gone.
    for (TCheckBox* c : {ephone, ecw, ertty}) c->OnClick = [this, c](TObject*) { ephoneClick(c); };
    eMixed->OnClick = [this](TObject*) { eMixedClick(); };

    emanuell = Neu<TCheckBox>(this, this, u"emanuell");
    emanuell->SetBounds(16, 520, 608, 22);
    emanuell->SetCaption(Uebersetze(u"QSOs für jedes DXCC aus Vorschlagsliste auswählen (empfohlen)"));
    eDeleted = Neu<TCheckBox>(this, this, u"eDeleted");
    eDeleted->SetBounds(16, 544, 608, 22);
    eDeleted->SetCaption(Uebersetze(u"auch deleted DXCC auflisten"));
    lqslr = label(u"lqslr", u"zugelassene Zeichen für QSLr", 16, 574, 260, false);
    lqslr->SetVisible(false);
    eqslr = Neu<TqkEdit>(this, this, u"eqslr");
    eqslr->SetBounds(280, 570, 120, 24);
    eqslr->SetVisible(false);
    lqslr->SetFocusControl(eqslr);

    // The OK button gets mrOk, the result Execute waits for before it saves.
    const TDXCCAwardKnoepfe knoepfe = BaueDXCCAwardKnoepfe(this, mrOk, true);
    panelbuttonskv4 = knoepfe.panel;
    btnabbruchkv4 = knoepfe.abbruch;
    btnEndeKv4 = knoepfe.ok;
    btnhilfekv4 = knoepfe.hilfe;

    // FormCreate
    InitForm();
    // The marks field and its label are shown only after scaling.
    SetScaled(Winskal().Skal10(this, false));
    eqslr->SetVisible(true);
    lqslr->SetVisible(true);
    // The split button is not checked yet, so this starts the dialog with the split boxes disabled
    // and empty.
    ex160Click();
    LayoutObjekt().FormLayout(this, true, true);
}

// Only the split button enables the band and mode boxes. Any other choice also unticks them, so
// that an abandoned split is not saved along with a standard award.
void TDXCCAwardSetupForm::ex160Click() {
    const bool an = RadioButtonAufsplittung->Checked();
    for (TCheckBox* c : {e160, e80, e40, e30, e20, e17, e15, e12, e10, e6, e2, ephone, ecw, ertty, esat}) {
        c->SetEnabled(an);
        if (!an) c->SetChecked(false);
    }
    lmodi->SetEnabled(an);
    lbaender->SetEnabled(an);
}

void TDXCCAwardSetupForm::ephoneClick(TCheckBox* c) {
    // Only ticking acts. Boxes unticked by eMixedClick or ex160Click therefore cause nothing here,
    // even if their click event fires.
    if (c->Checked()) eMixed->SetChecked(false);
}

void TDXCCAwardSetupForm::eMixedClick() {
    // Same guard the other way round: when ephoneClick unticks Mixed, the mode just ticked must
    // stay.
    if (!eMixed->Checked()) return;
    for (TCheckBox* c : {ecw, ephone, ertty}) c->SetChecked(false);
}

void TDXCCAwardSetupForm::DatenInForm(const TDxccawardSetupRec& R) {
    ex160->SetChecked(R.ex160_checked);
    ex80->SetChecked(R.ex80_checked);
    ex40->SetChecked(R.ex40_checked);
    ex10->SetChecked(R.ex10_checked);
    ex6->SetChecked(R.ex6_checked);
    ex2->SetChecked(R.ex2_checked);
    exPhone->SetChecked(R.exPhone_checked);
    excw->SetChecked(R.excw_checked);
    exrtty->SetChecked(R.exrtty_checked);
    exsat->SetChecked(R.exsat_checked);
    exmixed->SetChecked(R.exmixed_checked);
    ex5phone->SetChecked(R.ex5phone_checked);
    ex5cw->SetChecked(R.ex5cw_checked);
    ex5mixed->SetChecked(R.ex5mixed_checked);
    // Whether the split was chosen is not stored; one band flag is enough to conclude it. Mode
    // flags alone do not count.
    const bool split = R.e160_checked || R.e80_checked || R.e40_checked || R.e30_checked || R.e20_checked ||
                       R.e17_checked || R.e15_checked || R.e12_checked || R.e10_checked || R.e6_checked || R.e2_checked;
    RadioButtonAufsplittung->SetChecked(split);
    // Called directly, since setting an unchecked button to unchecked need not fire a click. It
    // has to run before the boxes are filled, because it empties them.
    if (!split) ex160Click();
    e160->SetChecked(R.e160_checked);
    e80->SetChecked(R.e80_checked);
    e40->SetChecked(R.e40_checked);
    e30->SetChecked(R.e30_checked);
    e20->SetChecked(R.e20_checked);
    e17->SetChecked(R.e17_checked);
    e15->SetChecked(R.e15_checked);
    e12->SetChecked(R.e12_checked);
    e10->SetChecked(R.e10_checked);
    e6->SetChecked(R.e6_checked);
    e2->SetChecked(R.e2_checked);
    ephone->SetChecked(R.ephone_checked);
    ecw->SetChecked(R.ecw_checked);
    ertty->SetChecked(R.ertty_checked);
    esat->SetChecked(R.esat_checked);
    // Must follow the three mode boxes, from whose final state it is derived.
    eMixed->SetChecked(!(ephone->Checked() || ecw->Checked() || ertty->Checked()));
    eDeleted->SetChecked(R.eDeleted_checked);
    emanuell->SetChecked(R.emanuell_checked);
    eqslr->SetText(R.eqslr_s);
}

void TDXCCAwardSetupForm::DatenAusForm(TDxccawardSetupRec& R) const {
    R.ex160_checked = ex160->Checked();
    R.ex80_checked = ex80->Checked();
    R.ex40_checked = ex40->Checked();
    R.ex10_checked = ex10->Checked();
    R.ex6_checked = ex6->Checked();
    R.ex2_checked = ex2->Checked();
    R.exPhone_checked = exPhone->Checked();
    R.excw_checked = excw->Checked();
    R.exrtty_checked = exrtty->Checked();
    R.exsat_checked = exsat->Checked();
    R.exmixed_checked = exmixed->Checked();
    R.ex5phone_checked = ex5phone->Checked();
    R.ex5cw_checked = ex5cw->Checked();
    R.ex5mixed_checked = ex5mixed->Checked();
    // With a standard award chosen, ex160Click has emptied these boxes, so they are read as false.
    R.e160_checked = e160->Checked();
    R.e80_checked = e80->Checked();
    R.e40_checked = e40->Checked();
    R.e30_checked = e30->Checked();
    R.e20_checked = e20->Checked();
    R.e17_checked = e17->Checked();
    R.e15_checked = e15->Checked();
    R.e12_checked = e12->Checked();
    R.e10_checked = e10->Checked();
    R.e6_checked = e6->Checked();
    R.e2_checked = e2->Checked();
    // Mixed is not read back: it is expressed by phone, CW and digital all being false.
    R.ephone_checked = ephone->Checked();
    R.ecw_checked = ecw->Checked();
    R.ertty_checked = ertty->Checked();
    R.esat_checked = esat->Checked();
    // The form has no control for this flag, so OK stores bit 4 of the mode byte as 0.
    R.eandere_checked = false;
    R.eDeleted_checked = eDeleted->Checked();
    R.emanuell_checked = emanuell->Checked();
    // Taken as typed; SpeichereDatenRec limits the length and replaces an empty text.
    R.eqslr_s = eqslr->Text();
}
