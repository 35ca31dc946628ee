/*
 * Edits the settings of the additional browser in a modal dialog. Execute builds a fresh form, and
 * the values travel through a plain record: InitDatenRec reads them from the web settings,
 * DatenInForm shows them, and after OK DatenAusForm and SpeichereDatenRec take the same way back.
 * The form does not touch the settings itself; it turns the comma-separated address text into one
 * line per address and back. Without the settings object the dialog shows the defaults and stores
 * nothing.
 */
#include "entry/settings/favoriten_einstellungen.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

namespace {
constexpr Integer kHilfeFavoriten = 310110015;
}  // namespace

TLEEinstellungenFavoritenForm::TLEEinstellungenFavoritenForm(TComponent* owner, TLEEinstellungenFavoritenCtrl* ctrl)
    : TqkForm(owner, false), ctrl_(ctrl) {
    SetName(u"LEEinstellungenFavoritenForm");
    SetCaption(u"Log-Optionen");
    SetHelpContext(kHilfeFavoriten);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(520, 470);

    lKopf = new TLabel(this);
    lKopf->SetParent(this);
    lKopf->SetBounds(16, 10, 480, 24);
    lKopf->Font().SetHeight(-19);
    lKopf->SetCaption(u"Einstellungen für den Zusatzbrowser");
    lFavoriten = new TLabel(this);
    lFavoriten->SetParent(this);
    lFavoriten->SetBounds(16, 44, 200, 16);
    lFavoriten->Font().SetStyle(fsBold);
    lFavoriten->SetCaption(u"Favoriten");
    memofavoriten = new TMemo(this);
    memofavoriten->SetParent(this);
    memofavoriten->SetBounds(16, 64, 488, 150);
    memofavoriten->SetWordWrap(false);
    memofavoriten->SetScrollBars(ssBoth);
    memofavoriten->SetHint(u"pro Zeile eine Webadresse eintragen");
    memofavoriten->SetShowHint(true);
    Memo1 = new TMemo(this);
    Memo1->SetParent(this);
    Memo1->SetBounds(16, 220, 488, 56);
    Memo1->SetReadOnly(true);
    Memo1->SetTabStop(false);
    Memo1->Lines().Add(u"http:// bei der Adresse nicht vergessen");
    Memo1->Lines().Add(u"https://www.example.org/[Beispiel]");
    Memo1->Lines().Add(u"(Der Begriff in den eckigen Klammern wird im Favoriten-Menü statt der URL angezeigt.)");
    rPosition = new TRadioGroup(this);
    rPosition->SetParent(this);
    rPosition->SetBounds(16, 284, 488, 110);
    rPosition->SetCaption(u"Position");
    // The order of the entries is the stored position number: the first is 0, the last 3. A new
    // entry belongs at the end, or stored values change their meaning, and the limit in
    // DatenInForm must grow with it.
    for (const char16_t* t : {u"rechts neben dem Zuvuzev", u"unter dem Zuvuzev", u"links neben dem Zuvuzev", u"über dem Zuvuzev"})
        rPosition->Items().Add(t);
    cMerken = new TCheckBox(this);
    cMerken->SetParent(this);
    cMerken->SetBounds(16, 400, 420, 20);
    cMerken->SetCaption(u"letzten aufgerufenen Favoriten merken");

    auto knopf = [this](TqkBitBtnKind kind, const String& t, Integer x) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(this);
        b->SetqkKind(kind);
        b->SetCaption(t);
        b->SetBounds(x, 430, 110, 30);
        return b;
    };
    btnhilfekv4 = knopf(bkHelp, u"&Hilfe", 16);
    btnhilfekv4->OnClick = [this](TObject*) {
        if (Application) Application->HelpContext(HelpContext());
    };
    btnEndekv4 = knopf(bkOK, u"&OK", 276);
    // The modal result closes the dialog without a click handler; Execute saves only on mrOk.
    btnEndekv4->SetModalResult(mrOk);
    btnabbruchkv4 = knopf(bkCancel, u"&Abbrechen", 394);
    btnabbruchkv4->SetModalResult(mrCancel);

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, false);
}

void TLEEinstellungenFavoritenForm::DatenInForm(const TLEEinstellungenFavoritenCtrlRec& R) {
    TStrings& l = memofavoriten->Lines();
    l.Clear();
    String rest = AnsiToString(R.memofavoriten_s);
    // Takes the text before each comma as one line, then adds what is left. "a,,b" gives three
    // lines with an empty one in the middle; a comma at the end adds no empty line.
    for (size_t k = rest.find(u','); k != String::npos; k = rest.find(u',')) {
        l.Add(rest.substr(0, k));
        rest.erase(0, k + 1);
    }
    if (!rest.empty()) l.Add(rest);
    // A stored number above 3 has no radio button and is shown as the first one.
    rPosition->SetItemIndex(R.position_b <= 3 ? R.position_b : 0);
    cMerken->SetChecked(R.letztenmerken_b);
}

void TLEEinstellungenFavoritenForm::DatenAusForm(TLEEinstellungenFavoritenCtrlRec& R) {
    String s;
    const TStrings& l = memofavoriten->Lines();
    // Lines while the text is still empty start it: leading empty lines vanish.
    for (Integer i = 0; i < l.Count(); ++i) s = s.empty() ? l[i] : s + u"," + l[i];
    R.memofavoriten_s = StringToAnsi(s);
    // No selection is -1 in the radio group and is stored as 0.
    R.position_b = static_cast<Byte>(rPosition->ItemIndex() < 0 ? 0 : rPosition->ItemIndex());
    R.letztenmerken_b = cMerken->Checked();
}

void TLEEinstellungenFavoritenCtrl::InitDatenRec(TLEEinstellungenFavoritenCtrlRec& R) {
    R = TLEEinstellungenFavoritenCtrlRec{};
    if (!oSetups) return;
    const ToSetupExternWeb& w = oSetups->getExtern()->Web;
    R.memofavoriten_s = StringToAnsi(w.LEFavoriten);
    R.position_b = w.LEPositionFavoriten;
    R.letztenmerken_b = w.LEMerkeFavoriten;
}

void TLEEinstellungenFavoritenCtrl::SpeichereDatenRec(const TLEEinstellungenFavoritenCtrlRec& R) {
    if (!oSetups) return;
    // Works on a copy of the whole extern settings, so the values this dialog does not show are
    // handed back unchanged.
    ToSetupExtern e = *oSetups->getExtern();
    e.Web.LEFavoriten = AnsiToString(R.memofavoriten_s);
    // When the browser moves to another side, LEPosxyFavoriten starts again at 0. The comparison
    // needs the old position, so it must stand before the assignment below.
    if (R.position_b != e.Web.LEPositionFavoriten) e.Web.LEPosxyFavoriten = 0;
    e.Web.LEPositionFavoriten = R.position_b;
    e.Web.LEMerkeFavoriten = R.letztenmerken_b;
    oSetups->setExtern(std::move(e));
}

bool TLEEinstellungenFavoritenCtrl::Execute() {
    Form = std::make_unique<TLEEinstellungenFavoritenForm>(aowner, this);
    TLEEinstellungenFavoritenCtrlRec R;
    InitDatenRec(R);
    Form->DatenInForm(R);
    bool ok = false;
    try {
        if (Form->ShowModal() == mrOk) {
            Form->DatenAusForm(R);
            SpeichereDatenRec(R);
            // Set only after saving, so an exception on the way is logged and Execute returns
            // false.
            ok = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEEinstellungenFavoritenCtrl.Execute");
    }
    EntferneDatenRec(R);
    Form.reset();
    return ok;
}
