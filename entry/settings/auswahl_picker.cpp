/*
 * Lets the user pick a mode or a band, either in a modal dialog or inside a panel of the caller.
 * Each controller owns the life of one form, and the callback given to that form decides how it
 * behaves: without one, OK or a double-click ends the dialog and execute returns the choice; with
 * one, the form reports through the callback and stays open. For panel use the order is
 * InitDirekt, ErstelleForm, showform, aftershowform, because showform does nothing until a form
 * exists. The choice has to be read before DestroyForm.
 */
#include "entry/settings/auswahl_picker.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/settings/band_auswahl.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <memory>

// Gives the modes as comma text, from the mode table or, if that is missing or holds no names,
// from the standard list. Every name is added with a comma in front and the first comma is cut off
// at the end: CW and USB become ",CW,USB" and then "CW,USB".
String AuswahlModusListe() {
    String r;
    if (oModi)
        for (Integer i = 0; i < Modi().AnzModiZusTab(); ++i)
            if (const String m = Modi().GetModiZusTab(i); !m.empty()) r += u"," + m;
    if (r.empty())
        for (const String& m : StandardModiListe)
            if (!m.empty()) r += u"," + m;
    return r.empty() ? r : r.substr(1);
}

// ---------------------------------------------------------------------------------------------
// Forms

TAuswahlListForm::TAuswahlListForm(TComponent* AOwner, const String& caption, TUebernahmeProc f)
    : TqkForm(AOwner, false), FktUebernahme(std::move(f)) {
    SetCaption(caption);
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetKeyPreview(true);
    SetPosition(poDesigned);
    Font().SetName(u"Arial");
    SetClientSize(260, 330);
    panelAllgemein = new TqkPanel(this);
    panelAllgemein->SetParent(this);
    panelAllgemein->SetBevelOuter(bvNone);
    panelAllgemein->SetBounds(0, 0, 260, 330);
    lhinweis = new TLabel(this);
    lhinweis->SetParent(panelAllgemein);
    lhinweis->SetBounds(8, 4, 244, 30);
    lhinweis->SetWordWrap(true);
    lhinweis->SetVisible(false);
    ListBox1 = new TListBox(this);
    ListBox1->SetParent(panelAllgemein);
    ListBox1->SetBounds(8, 8, 244, 270);
    btnUebernahmeKv4 = new TqkBitBtn(this);
    btnUebernahmeKv4->SetParent(panelAllgemein);
    btnUebernahmeKv4->SetqkKind(bkUebernahme);
    btnUebernahmeKv4->SetDefault(true);
    btnUebernahmeKv4->SetModalResult(mrOk);
    btnUebernahmeKv4->SetBounds(8, 290, 130, 29);
    // Stays off until a row is chosen, so neither a click nor Enter can confirm an empty choice at
    // the start.
    btnUebernahmeKv4->SetEnabled(false);
    btnschliessen = new TqkBitBtn(this);
    btnschliessen->SetParent(panelAllgemein);
    btnschliessen->SetqkKind(bkKClose);
    btnschliessen->SetCaption(String());
    // This button must not end a modal dialog; its handler below closes the host panel instead.
    btnschliessen->SetModalResult(mrNone);
    btnschliessen->SetBounds(260 - 29 - 16, 290, 29, 29);
    // Shown only with a callback, that is in panel use; the modal dialog is left with Escape.
    btnschliessen->SetVisible(static_cast<bool>(FktUebernahme));

    ListBox1->OnClick = [this](TObject*) { btnUebernahmeKv4->SetEnabled(ListBox1->ItemIndex() >= 0); };
    // With a callback the double-click only reports and the list stays open; without one it ends
    // the dialog just as OK does.
    ListBox1->OnDblClick = [this](TObject*) {
        Uebernahme();
        if (!FktUebernahme) SetModalResult(mrOk);
    };
    // Enter in the list works like the button. The key is set to 0 so that nothing else acts on it
    // a second time.
    ListBox1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_RETURN && btnUebernahmeKv4->Enabled()) {
            k = 0;
            btnUebernahmeKv4->Click();
        }
    };
    btnUebernahmeKv4->OnClick = [this](TObject*) { Uebernahme(); };
    btnschliessen->OnClick = [this](TObject*) {
        // The parent is a TqkPanel only after showform has moved the content there; otherwise the
        // cast gives null and nothing is closed. The focus then goes back to the field that opened
        // the list, if it can take it.
        if (auto* host = dynamic_cast<TqkPanel*>(panelAllgemein->Parent())) host->AnimClose();
        if (auto* feld = dynamic_cast<TWinControl*>(esender); feld && feld->CanFocus()) feld->SetFocus();
    };
    // Key preview lets the form see Escape before the list does. With a callback the key is left
    // alone, as there is no modal result to set.
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_ESCAPE && !FktUebernahme) {
            k = 0;
            SetModalResult(mrCancel);
        }
    };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
}

// An empty string means that nothing is chosen; the controllers rely on this.
String TAuswahlListForm::Auswahl() const {
    // The current row alone is no choice (the list may take one when it gets the focus).
    const Integer i = ListBox1->ItemIndex();
    return i >= 0 && i < ListBox1->Count() && ListBox1->Selected(i) ? ListBox1->Items()[i] : String();
}

void TAuswahlListForm::Uebernahme() {
    // Without a callback this does nothing, and the modal result alone carries the decision.
    if (FktUebernahme) FktUebernahme(UebernahmeSender());
}

TAuswahlmodeForm::TAuswahlmodeForm(TComponent* AOwner, TUebernahmeProc f)
    : TAuswahlListForm(AOwner, Uebersetze(u"Modi"), std::move(f)) {
    leinstellungen = new TLabel(this);
    leinstellungen->SetParent(panelAllgemein);
    leinstellungen->SetBounds(146, 297, 70, 16);
    leinstellungen->SetCaption(Uebersetze(u"Einstellungen"));
    leinstellungen->SetCursor(crHandPoint);
    leinstellungen->OnClick = [this](TObject*) { ZeigeZusatzoptionen(!ZusatzoptionenOffen()); };
    pZusatzoptionen = new TPanel(this);
    pZusatzoptionen->SetParent(panelAllgemein);
    pZusatzoptionen->SetBevelOuter(bvNone);
    pZusatzoptionen->SetParentColor(true);
    pZusatzoptionen->SetCaption(String());
    pZusatzoptionen->SetBounds(8, 8, 244, 270);
    pZusatzoptionen->SetVisible(false);
    // Makes one line of the options page look and act like a link. The action is copied into the
    // handler, because it runs long after this constructor has ended.
    auto link = [this](const char16_t* text, Integer top, std::function<void()> tun) {
        auto* l = new TLabel(this);
        l->SetParent(pZusatzoptionen);
        l->SetBounds(8, top, 220, 16);
        l->SetCaption(Uebersetze(text));
        l->SetCursor(crHandPoint);
        l->Font().SetColor(clBlue);
        l->Font().SetStyle(fsUnderline);
        l->OnClick = [tun](TObject*) { tun(); };
        return l;
    };
    lneuermode = link(u"neuen Mode eintragen", 8, [this] { NeuerMode(); });
    Label3 = link(u"Modi löschen", 32, [this] { SetupReihenfolge(); });
    Label4 = link(u"Reihenfolge ändern", 56, [this] { SetupReihenfolge(); });
    Label5 = link(u"Modegruppen", 80, [this] { SetupModi(); });
    OnDblClick = [this](TObject*) {
        Uebernahme();
        if (!FktUebernahme) SetModalResult(mrOk);
    };
}

// Replaces the whole list and selects the first row that equals the given mode exactly, including
// upper and lower case. An empty or unknown mode leaves no row selected.
void TAuswahlmodeForm::DatenInForm(const TAuswahlModeCtrlRec& R) {
    ListBox1->Items().SetCommaText(R.Modi_s);
    ListBox1->SetItemIndex(-1);
    if (!R.cMode_s.empty())
        for (Integer i = 0; i < ListBox1->Count(); ++i)
            if (ListBox1->Items()[i] == R.cMode_s) {
                ListBox1->SetItemIndex(i);
                break;
            }
    // Off even when a row was preselected above; a click on the list turns it on.
    btnUebernahmeKv4->SetEnabled(false);
}

void TAuswahlmodeForm::ZeigeZusatzoptionen(bool offen) {
    // Also protects the stored height: opening twice would save the shrunken height of 1, and the
    // list would never grow back.
    if (offen == ZusatzoptionenOffen()) return;
    if (offen) {
        listenhoehe_ = ListBox1->Height();
        // The list is shrunk rather than hidden, and the options page takes its place.
        ListBox1->SetHeight(1);
    } else if (listenhoehe_ > 0) {
        ListBox1->SetHeight(listenhoehe_);
    }
    pZusatzoptionen->SetVisible(offen);
    leinstellungen->SetCaption(Uebersetze(offen ? u"Mode-Liste anzeigen" : u"Einstellungen"));
    if (auto* host = dynamic_cast<TqkPanel*>(panelAllgemein->Parent())) {
        // The shadow is off while the host changes its height and then returns to its former
        // state, so a host without a shadow does not gain one.
        const bool schatten = host->Shadow();
        host->SetShadow(false);
        host->SetHeight(ClientHeight());
        host->SetShadow(schatten);
    }
    panelAllgemein->Realign();
}

// Reads the modes again after they may have been changed; an empty argument leaves nothing
// selected.
void TAuswahlmodeForm::ListeNeu(const String& auswahl) {
    TAuswahlModeCtrlRec r;
    r.Modi_s = AuswahlModusListe();
    r.cMode_s = auswahl;
    DatenInForm(r);
}

void TAuswahlmodeForm::NeuerMode() {
    // The name returned becomes the selected row. If the entry functions do not exist the name is
    // empty, and the list is only read again.
    const String neu = oLogeingamFkt ? LogeingamFkt().NeuenModeEintragen(String(), true) : String();
    ListeNeu(neu);
}

void TAuswahlmodeForm::SetupModi() {
    // The list is read after the settings call has returned, so that it can show what was changed
    // there.
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartModi);
    ListeNeu(String());
}

void TAuswahlmodeForm::SetupReihenfolge() {
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartModiReihenfolge);
    ListeNeu(String());
}

void TAuswahlmodeForm::DatenAusForm(TAuswahlModeCtrlRec& R) {
    R.Modi_s = ListBox1->Items().CommaText();
    R.cMode_s = Auswahl();
}

TAuswahlbandForm::TAuswahlbandForm(TComponent* AOwner, TUebernahmeProc f)
    : TAuswahlListForm(AOwner, Uebersetze(u"Band"), std::move(f)) {
    if (oSetups) ListBox1->Font().SetName(Setups().GetFontNameFixed());
    // Room for the longest item in the fixed-pitch font.
    SetClientWidth(ClientWidth() + 90);
    panelAllgemein->SetWidth(panelAllgemein->Width() + 90);
    ListBox1->SetWidth(ListBox1->Width() + 90);
    lhinweis->SetWidth(lhinweis->Width() + 90);
    // Moves with the right edge, while the accept button keeps its place on the left.
    btnschliessen->SetLeft(btnschliessen->Left() + 90);
    lhinweis->SetCaption(
        Uebersetze(u"Die mit * gekennzeichneten Bänder sind für die Klasse N (DN9) nicht vorgesehen."));
}

// ---------------------------------------------------------------------------------------------
// Controllers

namespace {

template <class F>
void Platziere(F* f, Integer left, Integer top) {
    f->SetLeft(left);
    f->SetTop(top);
}

template <class F>
void InsPanel(F* f, TPanel* host, Integer breite, Integer hoehe) {
    // Without a form or a host the content stays where it is.
    if (!f || !host) return;
    host->SetWidth(breite);
    host->SetHeight(hoehe);
    // Only the content panel changes its parent. The form remains the owner of the controls, so it
    // has to live as long as they are shown in the host.
    f->panelAllgemein->SetParent(host);
}

}  // namespace

void TauswahlmodeCtrl::InitDirekt(TComponent* o, Integer left, Integer top, TPanel* host) {
    aowner = o;
    aleft = left;
    atop = top;
    aufpanel = host;
}

void TauswahlmodeCtrl::ErstelleForm(TUebernahmeProc f) {
    // An existing form is kept together with its first callback; the one passed now is dropped.
    if (Form) return;
    Form = new TAuswahlmodeForm(Application, std::move(f));
    TAuswahlModeCtrlRec r;
    r.Modi_s = AuswahlModusListe();
    Form->DatenInForm(r);
}

// Returns true only if a mode was chosen, which is then in AuswahlMode. Cancel, an OK without a
// row and a logged Exception all give false, and the form is freed in each of these cases.
bool TauswahlmodeCtrl::execute() {
    bool ok = false;
    try {
        ErstelleForm(nullptr);
        Platziere(Form, aleft, atop);
        if (Form->ShowTransparentModal(nullptr) == mrOk) {
            TAuswahlModeCtrlRec r;
            Form->DatenAusForm(r);
            AuswahlMode = r.cMode_s;
            // An OK without a selected item chooses nothing: the field keeps its mode.
            ok = !AuswahlMode.empty();
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TauswahlmodeCtrl.execute");
        ok = false;
    }
    DestroyForm();
    return ok;
}

void TauswahlmodeCtrl::showform(TObject* sender) {
    if (!Form) return;
    Form->esender = sender;
    // A form that is used again starts with the list, even if its options page was left open.
    Form->ZeigeZusatzoptionen(false);
    // The host gets a margin of 5 in width and 10 in height around the content, converted with the
    // form's own scaling.
    const Integer w = Form->panelAllgemein->Width() + Form->Wert2ScreenX(5, eFontFaktorWidth);
    const Integer h = Form->panelAllgemein->Height() + Form->Wert2ScreenX(10, eFontFaktorHeight);
    InsPanel(Form, aufpanel, w, h);
}

void TauswahlmodeCtrl::aftershowform() {
    // Separate from showform because a control can take the focus only once its host is visible.
    if (Form && Form->ListBox1->CanFocus()) Form->ListBox1->SetFocus();
}

String TauswahlmodeCtrl::GetErgebnis() const { return Form ? Form->Auswahl() : String(); }

void TauswahlmodeCtrl::DestroyForm() {
    delete Form;
    // The cleared pointer lets ErstelleForm build a new form and makes a second call harmless.
    Form = nullptr;
}

void TauswahlbandCtrl::InitDirekt(TComponent* o, Integer left, Integer top, TPanel* host) {
    owner = o;
    aleft = left;
    atop = top;
    aufpanel = host;
}

void TauswahlbandCtrl::ErstelleForm(TUebernahmeProc f) {
    TStringList liste;
    // Read before the form is made, so a failure here leaves no half-filled form behind.
    AuswahlBandFkt().GetBandListe(liste);
    if (Form) return;
    Form = new TAuswahlbandForm(Application, std::move(f));
    for (Integer i = 0; i < liste.Count(); ++i) Form->ListBox1->Items().Add(liste[i]);
    if (TAuswahlBandFkt::KlasseN()) {
        Form->lhinweis->SetVisible(true);
        // Makes room for the hint, which ends at 34. The list now runs from 40 to 278, the same
        // lower edge as before (8 + 270).
        Form->ListBox1->SetTop(40);
        Form->ListBox1->SetHeight(238);
    }
}

// Returns the band, or an empty string after a cancel or an OK without a row. Unlike the mode
// picker it passes exceptions on to the caller.
String TauswahlbandCtrl::execute() {
    String r;
    try {
        ErstelleForm(nullptr);
        Platziere(Form, aleft, atop);
        if (Form->ShowTransparentModal(nullptr) == mrOk) r = GetErgebnis();
    } catch (...) {
        DestroyForm();
        throw;  // the band picker's caller handles it; the form is freed first
    }
    DestroyForm();
    return r;
}

void TauswahlbandCtrl::showform(TObject* sender) {
    if (!Form) return;
    Form->esender = sender;
    InsPanel(Form, aufpanel, Form->panelAllgemein->Width(), Form->panelAllgemein->Height());
}

void TauswahlbandCtrl::aftershowform() {
    if (Form && Form->ListBox1->CanFocus()) Form->ListBox1->SetFocus();
}

// Turns the text of the chosen row into the band name; an empty choice is returned as it is,
// without asking BandName.
String TauswahlbandCtrl::GetErgebnis() const {
    const String s = Form ? Form->Auswahl() : String();
    return s.empty() ? s : TAuswahlBandFkt::BandName(s);
}

void TauswahlbandCtrl::DestroyForm() {
    delete Form;
    Form = nullptr;
}
