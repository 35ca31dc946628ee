#include "foundation/error_info_form.h"

#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

TFehlerInfoForm::TFehlerInfoForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(Uebersetze(u"Fehler"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Panel2 = new TPanel(this);
    Panel2->SetParent(this);
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetShowCaption(false);
    Panel2->SetAlign(alBottom);
    Panel2->SetHeight(45);
    Bevel1 = new TBevel(this);
    Bevel1->SetParent(Panel2);
    Bevel1->SetBounds(0, 0, 320, 2);
    qkBitBtn1 = new TBitBtn(this);
    qkBitBtn1->SetParent(Panel2);
    qkBitBtn1->SetKind(TBitBtnKind::bkCancel);
    qkBitBtn1->SetCaption(Uebersetze(u"&Abbrechen"));
    qkBitBtn1->SetBounds(20, 10, 100, 27);
    qkBitBtn2 = new TBitBtn(this);
    qkBitBtn2->SetParent(Panel2);
    qkBitBtn2->SetBounds(200, 10, 115, 27);
    qkBitBtn2->OnClick = [this](TObject*) { qkBitBtn2Click(); };
    Panel2->OnResize = [this](TObject*) { Panel2Resize(); };

    Panel1 = new TPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetShowCaption(false);
    Image1 = new TImage(this);
    Image1->SetParent(Panel1);
    Image1->SetBounds(10, 10, 48, 48);
    lblUeberschrift = new TLabel(this);
    lblUeberschrift->SetParent(Panel1);
    lblUeberschrift->SetAutoSize(true);
    lblUeberschrift->SetCaption(Uebersetze(u"Fehlermeldung:"));
    lblUeberschrift->Font().SetStyle(fsBold);
    lblUeberschrift->SetLeft(70);
    lblUeberschrift->SetTop(10);
    lblFehler = new TLabel(this);
    lblFehler->SetParent(Panel1);
    lblFehler->SetAutoSize(true);
    lblFehler->SetLeft(70);
    lblFehler->SetTop(32);
    OnCreate = [this](TObject*) { FormCreate(); };
}

Integer TFehlerInfoForm::S(Integer n) {
    const auto& h = MessageDialogHooks();
    return h.Wert2ScreenX ? h.Wert2ScreenX(this, n) : n;
}

void TFehlerInfoForm::Init(TFehlerInfoWinCtrl* ctrl) { Ctrl = ctrl; }

void TFehlerInfoForm::FormCreate() {
    const auto& h = MessageDialogHooks();
    if (h.FormLayout) h.FormLayout(this);
    Panel1->SetAlign(alClient);
}

void TFehlerInfoForm::DatenInForm(const TFehlerInfoWinRec& rec) {
    lblFehler->SetWordWrap(false);
    lblFehler->SetAutoSize(true);
    lblFehler->SetCaption(rec.hinweis_text);
    qkBitBtn2->SetCaption(rec.btnInfo_text);
    infoziel = StringToAnsi(rec.Infoziel_text);

    Integer w = std::max(lblFehler->Left() + lblFehler->Width() + S(20), S(320));
    w = std::max(w, lblUeberschrift->Left() + lblUeberschrift->Width() + S(20));
    if (w > S(600)) {
        Integer einzeilig = lblFehler->Width();
        Integer umbrueche = 0;
        for (Char c : rec.hinweis_text)
            if (c == u'\r') ++umbrueche;
        Integer h = S(15) * (einzeilig / S(580) + 1) + S(15) * umbrueche;
        lblFehler->SetAutoSize(false);
        lblFehler->SetWordWrap(true);
        lblFehler->SetBounds(lblFehler->Left(), lblFehler->Top(), S(580), h + S(20));
        w = lblFehler->Left() + lblFehler->Width() + S(20);
    }
    panelHoehe_ = std::max(Panel2->Height() + lblFehler->Top() + lblFehler->Height(),
                           Panel2->Height() + Image1->Top() + Image1->Height());
    Panel1->SetWidth(w);
    Panel1->SetHeight(panelHoehe_);
    SetClientWidth(w);
    Integer l = 0, t = 0, r = 0, b = 0;
    NonClientSize(l, t, r, b);
    Integer hoehe = panelHoehe_ + t + b + S(10);
    const auto& hk = MessageDialogHooks();
    Integer schema = hk.Farbschema ? hk.Farbschema() : 0;
    if (schema == 3 || schema == 5 || schema == 7) hoehe += S(10);
    SetHeight(hoehe);
    Panel2Resize();
}

void TFehlerInfoForm::qkBitBtn2Click() { OeffneFehlerInfoZiel(AnsiToString(infoziel)); }

void TFehlerInfoForm::Panel2Resize() {
    qkBitBtn2->SetLeft(Panel2->Width() - qkBitBtn2->Width() - 5);
    qkBitBtn1->SetLeft(qkBitBtn2->Left() / 2 - qkBitBtn1->Width() / 2);
    Bevel1->SetWidth(Panel2->Width());
}
