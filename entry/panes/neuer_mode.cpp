/*
 * Decides what happens when a mode is missing from the selection table, and runs the dialog that
 * assigns a new mode to a mode group. NeuenModeEintragen looks the mode up, asks the matching
 * question and, for an assignment, creates a controller on the stack. The controller fills a
 * record with the preset and the offered groups and hands it to the form; after OK it reads a
 * record back and passes mode and group to the mode table. Init has to come before Execute,
 * because the form's owner and the preset are taken from there.
 */
#include "entry/panes/neuer_mode.h"

#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <memory>

// ---------------------------------------------------------------------------------------------
// NeuenModeEintragen

String TLogeingamFkt::NeuenModeEintragen(const String& vorgabe, bool LE) {
    // Empty on cancel and on an exception, but also after OK with an empty mode field, so the
    // result does not tell these cases apart.
    auto dialog = [](const String& mode) {
        TLENeuerModeCtrl c;
        c.Init(Application, mode);
        try {
            if (c.Execute()) return c.NeuerMode;
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TLogeingamFkt.NeuenModeEintragen");
        }
        return String();
    };
    // Stands before the check of oModi: the empty dialog can open without a mode table, and
    // Execute then returns the entered mode without adding it.
    if (vorgabe.empty()) return LE ? dialog(vorgabe) : String();
    if (!oModi) return {};
    TStringList tabelle;
    // Find needs a sorted list. Case is ignored, so "ssb" counts as known when the table holds
    // "SSB".
    tabelle.SetSorted(true);
    tabelle.SetCaseSensitive(false);
    for (Integer i = 0; i < Modi().AnzModiZusTab(); ++i)
        if (const String m = Modi().GetModiZusTab(i); !m.empty()) tabelle.Add(m);
    // With an empty table every mode would look new, so the standard list stands in for the
    // lookup.
    if (tabelle.Count() == 0)
        for (const String& m : StandardModiListe)
            if (!m.empty()) tabelle.Add(m);
    Integer idx = 0;
    if (tabelle.Find(vorgabe, idx)) return {};
    const String caption = Uebersetze(u"QSO-Eingabe"), kopf = Uebersetze(u"Neuen Mode eintragen?");
    const String mode = u"\"" + vorgabe + u"\"";
    // A blank code marks a mode that is not assigned yet. This question comes whatever LE is, the
    // one for the selection table just with LE set.
    if (Modi().GetModeCode(vorgabe) == u' ') {
        String frage = Uebersetze(u"Der Mode xxxx ist im Programm noch nicht zugeordnet. Soll er jetzt zugeordnet werden?");
        if (const size_t p = frage.find(u"xxxx"); p != String::npos) frage.replace(p, 4, mode);
        if (Messages().qkJaNeinFrage(caption, kopf, frage, true)) return dialog(vorgabe);
    } else if (LE) {
        String frage =
            Uebersetze(u"Der Mode xxxx befindet sich noch nicht in der Auswahltabelle. Soll er jetzt hinzugefügt werden?");
        if (const size_t p = frage.find(u"xxxx"); p != String::npos) frage.replace(p, 4, mode);
        // The mode already has a code, so it goes into the selection table without the dialog, and
        // the result stays empty.
        if (Messages().qkJaNeinFrage(caption, kopf, frage, true)) Modi().AddModiZusTab(vorgabe);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Controller

void TLENeuerModeCtrl::Init(TComponent* o, const String& v) {
    aowner = o;
    vorgabe = v;
}

// Leaves cModegruppe_s empty, so the dialog opens without a chosen group.
TLENeuerModeCtrlRec TLENeuerModeCtrl::Anfangswerte() const {
    TLENeuerModeCtrlRec r;
    r.eMode_s = vorgabe;
    r.combomodegruppen_s = u"CW,SSB,AM,FM";
    if (oModi) {
        const String rtty = Modi().getModeRTTY();
        // The groups travel as comma text, where a value such as "RTTY,RY" would turn into two
        // entries; the plain name "RTTY" replaces it then.
        r.combomodegruppen_s += rtty.find(u',') == String::npos ? u"," + rtty : String(u",RTTY");
        for (const String* g : {&Modi().getModeAMTOR(), &Modi().getModePactor(), &Modi().getModeFAX(), &Modi().getModeATV(),
                                &Modi().getModeSSTV()})
            r.combomodegruppen_s += u"," + *g;
    }
    return r;
}

bool TLENeuerModeCtrl::Execute() {
    bool ok = false;
    // Declared outside the try block so that the form lives until Form has been reset at the end,
    // also after an exception.
    std::unique_ptr<TLENeuerModeForm> f;
    try {
        f = std::make_unique<TLENeuerModeForm>(aowner, this);
        Form = f.get();
        f->DatenInForm(Anfangswerte());
        if (f->ShowTransparentModal(nullptr) == mrOk) {
            TLENeuerModeCtrlRec r;
            f->DatenAusForm(r);
            // Set before the table is written: if ModeHinzufuegen throws, NeuerMode is filled
            // although the result is false, so go by the result.
            NeuerMode = r.eMode_s;
            if (!NeuerMode.empty() && oModi) Modi().ModeHinzufuegen(NeuerMode, r.cModegruppe_s);
            ok = true;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLENeuerModeCtrl.Execute");
        ok = false;
    }
    Form = nullptr;
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Form

TLENeuerModeForm::TLENeuerModeForm(TComponent* AOwner, TLENeuerModeCtrl* ctrl) : TqkForm(AOwner, false), Ctrl(ctrl) {
    SetCaption(Uebersetze(u"QSO-Eingabe"));
    SetHelpContext(500100001);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    SetClientSize(295, 313);

    // The controls are created with the form as owner, which frees them; SetParent decides where
    // they show and what their coordinates refer to.
    auto* kopf = new TPanel(this);
    kopf->SetParent(this);
    kopf->SetBevelOuter(bvNone);
    kopf->SetColor(clWhite);
    kopf->SetBounds(0, 0, 295, 60);
    auto* titel = new TLabel(this);
    titel->SetParent(kopf);
    titel->SetBounds(12, 8, 270, 24);
    titel->Font().SetHeight(-19);
    titel->SetCaption(Uebersetze(u"Neuer Mode"));
    auto* unter = new TLabel(this);
    unter->SetParent(kopf);
    unter->SetBounds(12, 36, 270, 16);
    unter->Font().SetStyle(fsBold);
    unter->SetCaption(Uebersetze(u"neue Betriebsart eintragen"));

    auto* mitte = new TPanel(this);
    mitte->SetParent(this);
    mitte->SetBevelOuter(bvNone);
    mitte->SetColor(clWhite);
    mitte->SetBounds(0, 60, 295, 208);
    auto* lmode = new TLabel(this);
    lmode->SetParent(mitte);
    lmode->SetBounds(12, 10, 120, 16);
    lmode->SetCaption(Uebersetze(u"Mode"));
    eMode = new TqkEdit(this);
    eMode->SetParent(mitte);
    eMode->SetBounds(12, 28, 150, 23);
    eMode->SetCharCase(ecUpperCase);
    eMode->SetTabOrder(0);
    auto* text = new TLabel(this);
    text->SetParent(mitte);
    text->SetBounds(12, 60, 270, 80);
    text->SetWordWrap(true);
    text->Font().SetHeight(-11);
    text->Font().SetColor(clBlue);
    text->SetCaption(Uebersetze(u"Für verschiedene Auswertungen werden unterschiedliche Modi zu Modegruppen "
                                u"zusammengefaßt. Diese können in den Programmoptionen festgelegt werden. Wählen "
                                u"Sie hier eine Modegruppe aus."));
    auto* lgruppe = new TLabel(this);
    lgruppe->SetParent(mitte);
    lgruppe->SetBounds(12, 146, 120, 16);
    lgruppe->SetCaption(Uebersetze(u"Modegruppe"));
    combomodegruppen = new TComboBox(this);
    combomodegruppen->SetParent(mitte);
    combomodegruppen->SetStyle(csDropDownList);
    combomodegruppen->SetBounds(12, 164, 150, 23);
    combomodegruppen->SetTabOrder(1);

    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(this);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetBounds(295 - 8 - 100, 276, 100, 29);
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->SetParent(this);
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetBounds(295 - 8 - 100 - 6 - 80, 276, 80, 29);

    // Reached before the focused control sees the key, thanks to the key preview; setting k to 0
    // swallows it.
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_ESCAPE) {
            k = 0;
            SetModalResult(mrCancel);
        }
    };
    // Scaling and layout come last because they work on the finished set of controls.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
    SetActiveControl(eMode);
}

void TLENeuerModeForm::DatenInForm(const TLENeuerModeCtrlRec& R) {
    eMode->SetText(R.eMode_s);
    combomodegruppen->Items().SetCommaText(R.combomodegruppen_s);
    // IndexOf gives -1 for a group that is not in the list, which leaves the box without a
    // selection.
    combomodegruppen->SetItemIndex(combomodegruppen->Items().IndexOf(R.cModegruppe_s));
}

void TLENeuerModeForm::DatenAusForm(TLENeuerModeCtrlRec& R) {
    R.eMode_s = UpperCase(Trim(eMode->Text()));
    R.combomodegruppen_s = combomodegruppen->Items().CommaText();
    const Integer i = combomodegruppen->ItemIndex();
    // Without a selection the group is empty, and Execute passes it on like that.
    R.cModegruppe_s = i >= 0 ? combomodegruppen->Items()[i] : String();
}
