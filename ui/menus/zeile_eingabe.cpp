/*
 * Asks for one line of text in a modal dialog. The controller packs its fields into a record, the
 * form takes it in DatenInForm, and after OK DatenAusForm hands the line back and stores the
 * history. While the dialog is open, key presses collect in the controller's keyers buffer, and a
 * posted message empties it towards the keyer. An e-mail look-up may run alongside and answer
 * through a callback, which the lebt_ flag keeps away from a destroyed form. Init and the two
 * keyer fields have to be set before Execute.
 */
#include "ui/menus/zeile_eingabe.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/messages.h"
#include "ui/menus/callbook_rolle.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/winskal.h"

#include <memory>

// ---------------------------------------------------------------------------------------------
// Controller

void TToolsZeileEingCtrl::Init(TComponent* aowner_, const String& caption_, const String& aufforderung_,
                               const String& text_, const String& SchalterEMailDatei_, Integer maxZeichen,
                               const String& AuswahlKennung) {
    aowner = aowner_;
    caption = caption_;
    aufforderung = aufforderung_;
    text = text_;
    SchalterEMailDatei = SchalterEMailDatei_;
    maxzeichen = maxZeichen;
    auswahlkennung = AuswahlKennung;
}

bool TToolsZeileEingCtrl::Execute() {
    std::unique_ptr<TToolsZeileEingForm> f;
    try {
        f = std::make_unique<TToolsZeileEingForm>(aowner, this);
        TToolsZeileEingCtrlRec r;
        r.caption_s = caption.empty() ? String(u"Korvane") : caption;
        // The default prompt is written into the member, so the controller keeps it after the
        // call.
        if (aufforderung.empty()) aufforderung = Uebersetze(u"Eingabe Text:");
        r.lcaption_s = aufforderung;
        r.ezeile_s = text;
        r.mitschalteremail_b = !SchalterEMailDatei.empty();
        r.maxzeichen_i = maxzeichen;
        r.auswahlkennung_s = auswahlkennung;
        // The call for the e-mail look-up is taken from the prompt itself: "E-Mail-Adresse für
        // N0CALL" yields "N0CALL". This works only if the caller builds the prompt with the same
        // translated phrase. An empty translation is excluded, because find would match it at
        // position 0 and the whole prompt would pass as the call.
        const String marke = Uebersetze(u"E-Mail-Adresse für");
        if (const auto p = aufforderung.find(marke); !marke.empty() && p != String::npos)
            r.CallFuerEMail_s = Strings().trim(aufforderung.substr(p + marke.size()));
        f->DatenInForm(r);
        if (f->ShowTransparentModal(nullptr) != mrOk) return false;
        // Has to run while the form exists, and only after OK: it also writes the history, which a
        // cancelled entry must not reach.
        f->DatenAusForm(r);
        text = r.ezeile_s;
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsZeileEingCtrl.Execute");
        return false;
    }
}

void TToolsZeileEingCtrl::EMailDatei() { ToolsZeileEingFkt().SendeEMail(SchalterEMailDatei); }

void TToolsZeileEingCtrl::SendeKeyer() {
    if (!SendeZeichenKeyer) return;
    // The buffer is taken over and cleared before sending, so no character goes out twice. If
    // several key presses were posted before the first message is handled, that message sends them
    // together and the later ones find the buffer empty.
    const String s = keyers;
    keyers.clear();
    if (!s.empty()) ToolsZeileEingFkt().SendeKeyer(s, KeyerSchema);
}

TToolsZeileEingFkt& ToolsZeileEingFkt() {
    static TToolsZeileEingFkt f;
    return f;
}

void TToolsZeileEingFkt::SendeEMail(const String& Adresse) {
    // Without an installed Go2Internet hook the button does nothing.
    if (const auto& go = MessageDialogHooks().Go2Internet) go(Adresse);
}

void TToolsZeileEingFkt::SendeKeyer(const String& s, Byte keyerschema) {
    IKeyerSS* k = StationsGeraete().Keyer();
    if (!k) return;  // no keyer in this program
    // An open keyer is used as it is, whatever schema it was opened with; keyerschema counts only
    // when it has to be opened here. If opening fails, the characters are dropped without a
    // message. The keyer is not closed afterwards.
    if (!k->isOpen() && !k->open(keyerschema, {})) return;
    k->SendeKeyerDirekt(StringToAnsi(s));
}

// ---------------------------------------------------------------------------------------------
// Form

TToolsZeileEingForm::TToolsZeileEingForm(TComponent* aowner, TToolsZeileEingCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Eingabe");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(419, 125);

    lcaption = new TStaticText(this);
    lcaption->SetParent(this);
    lcaption->SetBounds(8, 8, 403, 16);
    lcaption->Font().SetStyle(fsBold);
    lcaption->SetShowAccelChar(false);
    lcaption->SetCaption(u"Eingabe Text:");
    eZeile = new TqkEdit(this);
    eZeile->SetParent(this);
    eZeile->SetBounds(8, 30, 403, 23);
    lcaption->SetFocusControl(eZeile);
    lUntereingabe = new TLabel(this);
    lUntereingabe->SetParent(this);
    lUntereingabe->SetBounds(8, 60, 403, 15);
    lUntereingabe->SetShowAccelChar(false);

    paneluntenkv4 = new TqkPanel(this);
    paneluntenkv4->SetParent(this);
    paneluntenkv4->SetBevelOuter(bvNone);
    paneluntenkv4->SetHeight(41);
    paneluntenkv4->SetAlign(alBottom);
    panelschalter = new TqkPanel(this);
    panelschalter->SetParent(paneluntenkv4);
    panelschalter->SetBevelOuter(bvNone);
    panelschalter->SetAlign(alClient);
    btnemail = new TButton(this);
    btnemail->SetParent(panelschalter);
    btnemail->SetBounds(8, 8, 130, 25);
    btnemail->SetCaption(u"E-Mail-Adressdatei");
    // Hidden until DatenInForm finds that an address file was given.
    btnemail->SetVisible(false);
    btnemail->OnClick = [this](TObject* s) { btnemailClick(s); };
    btnabbruch = new TqkBitBtn(this);
    btnabbruch->SetParent(panelschalter);
    btnabbruch->SetqkKind(bkCancel);
    // Laid out from the right edge of the 419 wide client area: Cancel starts at 419 - 8 - 120 =
    // 291, and OK at 195 ends at 285, leaving a gap of 6.
    btnabbruch->SetBounds(419 - 8 - 120, 6, 120, 29);
    btnOK = new TqkBitBtn(this);
    btnOK->SetParent(panelschalter);
    btnOK->SetqkKind(bkOK);
    btnOK->SetBounds(419 - 8 - 120 - 6 - 90, 6, 90, 29);

    // Hosts the hidden browser of the e-mail look-up, far outside the window.
    panelwebbrowser2untergrund = new TqkPanel(this);
    panelwebbrowser2untergrund->SetParent(this);
    panelwebbrowser2untergrund->SetBounds(-500, -500, 100, 100);
    panelwebbrowser2untergrund->SetEnabled(false);

    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    eZeile->OnKeyPress = [this](TObject* s, Char& k) { eZeileKeyPress(s, k); };
    SetMessageHandler(WM_KV_ZEILEKEYER, [this](TMessage&) {
        if (Ctrl) Ctrl->SendeKeyer();
    });
    // Comes after the controls have been created, since FormCreate passes the finished form to the
    // scaling and the dialog layout.
    InitForm();
    FormCreate();
}

// The flag is cleared before the members and child controls go, so a look-up answer arriving
// during destruction is ignored as well.
TToolsZeileEingForm::~TToolsZeileEingForm() { *lebt_ = false; }

void TToolsZeileEingForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormKv4(this, true, true);
}

void TToolsZeileEingForm::DatenInForm(const TToolsZeileEingCtrlRec& R) {
    eZeile->SetText(R.ezeile_s);
    SetCaption(R.caption_s);
    lcaption->SetCaption(R.lcaption_s);
    btnemail->SetVisible(R.mitschalteremail_b);
    SetActiveControl(eZeile);
    lUntereingabe->SetCaption(Ctrl && Ctrl->SendeZeichenKeyer
                                  ? Uebersetze(u"Betriebszeichen: - = Bindestrich | + = Ende")
                                  : R.lUntereingabe_s);
    // A limit of 0 or less leaves the edit's own maximum in place.
    if (R.maxzeichen_i > 0) eZeile->SetMaxLength(R.maxzeichen_i);
    if (!R.auswahlkennung_s.empty()) {
        // The key names the history file: "ort" becomes "ort.txt" directly behind the data
        // directory. The parts are joined without a separator.
        historie_ = (oSetups ? oSetups->DirDaten() : String()) + R.auswahlkennung_s + u".txt";
        eZeile->LeerErlaubt = true;
        eZeile->LoadAuswahl(historie_, 8, false);
        eZeile->AddAuswahl(u"");
        // Set once more after the list is loaded, so the line shows the caller's text whatever
        // loading did to it.
        eZeile->SetValue(R.ezeile_s);
    }
    if (oSetups && oSetups->getExtern()->Programme.NutzeTessaro) StarteEMailSuche(R.CallFuerEMail_s);
}

void TToolsZeileEingForm::DatenAusForm(TToolsZeileEingCtrlRec& R) {
    R.ezeile_s = eZeile->Text();
    R.caption_s = Caption();
    R.lcaption_s = lcaption->Caption();
    // historie_ is filled by DatenInForm only when a key was given, so an input without a key
    // writes no file.
    if (!R.auswahlkennung_s.empty() && !historie_.empty()) {
        eZeile->SetValue(R.ezeile_s);
        eZeile->SaveAuswahl(historie_);
    }
}

void TToolsZeileEingForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
}

void TToolsZeileEingForm::eZeileKeyPress(TObject*, Char& Key) {
    if (!Ctrl) return;
    // Key is left unchanged, so the character still reaches the edit.
    Ctrl->AddKeyerCh(Key);
    PostMessage(Handle(), WM_KV_ZEILEKEYER, 0, 0);
}

void TToolsZeileEingForm::btnemailClick(TObject*) {
    if (Ctrl) Ctrl->EMailDatei();
}

void TToolsZeileEingForm::StarteEMailSuche(const String& call) {
    // Kept in a member because EMailAdresseErmittelt needs the call after this method has
    // returned.
    email_call = Strings().EntferneStrichNull(call);
    if (email_call.empty()) return;
    // The answer can arrive after the dialog has closed. The callback then fails to lock the weak
    // pointer and does not touch this.
    std::weak_ptr<bool> lebt = lebt_;
    Callbook().ErmittleEMailAdresse(email_call, panelwebbrowser2untergrund, [this, lebt](TObject* s, bool ok, const String& a) {
        if (auto l = lebt.lock(); l && *l) EMailAdresseErmittelt(s, ok, a);
    });
}

void TToolsZeileEingForm::EMailAdresseErmittelt(TObject* Sender, bool ErgebnisOK, const String& adresse) {
    // Another station's address scraped from a page goes on to the call cloud only with the
    // user's consent to web look-ups.
    if (Sender && ErgebnisOK && oSetups && oSetups->getExtern()->Web.Webabfragen)
        Callbook().EMailAdresseInCallCloud(email_call, adresse);
    // A found address replaces whatever the user has typed in the meantime; an empty one leaves
    // the line alone.
    if (ErgebnisOK && !adresse.empty() && oSetups && oSetups->getExtern()->Programme.NutzeTessaro) eZeile->SetText(adresse);
}
