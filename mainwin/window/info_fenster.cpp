#include "mainwin/window/info_fenster.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "core/program/program_block.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"

#include <memory>

namespace {

const char16_t* const kReleaseText = u"Rel. 5.0";

// The maker's product page: the web domain of the settings.
String Webseite() {
    // Without settings the result stays empty, and no lone slash is added to it. Otherwise the
    // address ends in exactly one added slash if it had none.
    String d = oSetups ? oSetups->DomainHTTPS(true, false) : String();
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d;
}

// An address of that domain.
String MailAdresse(const String& postfach) {
    String d = oSetups ? oSetups->DomainHTTPS(true, false) : String();
    if (const auto p = d.find(u"://"); p != String::npos) d = d.substr(p + 3);
    if (d.starts_with(u"www.")) d = d.substr(4);
    if (const auto p = d.find(u'/'); p != String::npos) d = d.substr(0, p);
    // Without a domain no half address with an empty right side is shown.
    return d.empty() ? String() : postfach + u"@" + d;
}

// The label belongs to owner and is freed with it, so callers may ignore the result when the text
// is fixed.
TLabel* NeuerText(TComponent* owner, TWinControl* parent, Integer l, Integer t, Integer w, Integer h, const String& s,
             Integer groesse = 9, bool fett = false) {
    auto* x = new TLabel(owner);
    x->SetParent(parent);
    // Switched off so that the box given by SetBounds stays as it is and long texts wrap inside it
    // instead of widening the label.
    x->SetAutoSize(false);
    x->SetWordWrap(true);
    // Without this an ampersand, for example in a folder name, would vanish and underline the next
    // letter.
    x->SetShowAccelChar(false);
    x->SetBounds(l, t, w, h);
    x->Font().SetSize(groesse);
    if (fett) x->Font().SetStyle(fsBold);
    x->SetCaption(s);
    return x;
}

TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, Integer l, Integer t, Integer w, const String& s) {
    auto* b = new TqkBitBtn(owner);
    b->SetParent(parent);
    b->SetBounds(l, t, w, 28);
    b->SetCaption(s);
    return b;
}

// Called at the end of the constructors, so that the layout finds all controls already in place.
void Gestalte(TqkForm* f, bool erstes, bool zweites) {
    LayoutObjekt().FormKv4(f, erstes, zweites, nullptr);
}

}  // namespace

// ---------------------------------------------------------------- about window

TInfowinForm::TInfowinForm(TComponent* aowner, TInfoWinCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"InfowinForm");
    SetCaption(u"Info");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetClientSize(500, 401);
    SetPosition(poScreenCenter);
    SetColor(clWindow);  // the scheme's window face: its texts take the scheme's text colour
    // The texts that depend on the installation start empty and are filled by DatenInForm before
    // the window is shown.
    lVersion = NeuerText(this, this, 24, 20, 452, 30, u"", 16, true);
    lNostrel = NeuerText(this, this, 24, 54, 452, 18, u"", 10);
    NeuerText(this, this, 24, 86, 452, 34,
         u"© Korvane-Entwicklergemeinschaft. Alle Rechte vorbehalten. Dieses Programm darf nur mit gültiger "
         u"Lizenz genutzt werden.",
         9);
    NeuerText(this, this, 24, 124, 452, 18, u"Korvane ist ein Logbuch für lizenzierte Funkamateure.", 9);
    NeuerText(this, this, 24, 156, 452, 18, u"Gestaltung: das Korvane-Designteam", 9, true);
    const char16_t* dank[] = {u"Programmierung und Pflege: das Korvane-Team",
                              u"Länderdaten und Präfixe: die Referenzdaten-Gruppe",
                              u"Übersetzungen: die Freiwilligen der Übersetzergruppe",
                              u"Tests: die Betatester aus vielen DXCC-Gebieten",
                              u"Dank an alle Unterstützer des Programms."};
    Integer y = 176;
    for (const char16_t* d : dank) {
        NeuerText(this, this, 24, y, 452, 17, d, 8);
        y += 18;
    }
    l64bit = NeuerText(this, this, 24, 276, 452, 16, u"", 8);
    lprogrammverzeichnis = NeuerText(this, this, 24, 294, 452, 16, u"", 8);
    ldatenverzeichnis = NeuerText(this, this, 24, 312, 452, 16, u"", 8);
    lVersion->SetName(u"lVersion");
    lNostrel->SetName(u"lNostrel");
    l64bit->SetName(u"l64bit");
    lprogrammverzeichnis->SetName(u"lprogrammverzeichnis");
    ldatenverzeichnis->SetName(u"ldatenverzeichnis");
    panelButtons = new TPanel(this);
    panelButtons->SetParent(this);
    panelButtons->SetBevelOuter(bvNone);
    panelButtons->SetCaption(u"");
    panelButtons->SetAlign(alBottom);
    panelButtons->SetHeight(48);
    panelButtons->SetColor(clWindow);
    ZelkBtn1 = Knopf(this, panelButtons, 16, 10, 120, u"Copyright");
    ZelkBtn2 = Knopf(this, panelButtons, 144, 10, 150, u"Software-Service");
    // Measured from the client width of 500 with a margin of 16, so it has to change together with
    // SetClientSize.
    ZelkBtn4 = Knopf(this, panelButtons, 500 - 16 - 100, 10, 100, u"OK");
    // Enter and Escape both press this button and end the window with mrOk. The border has no
    // icons, so the button is the visible way out.
    ZelkBtn4->SetDefault(true);
    ZelkBtn4->SetCancel(true);
    ZelkBtn4->SetModalResult(mrOk);
    // The handler reads Ctrl at the click and does nothing without a controller. The controller is
    // still there at that time, because its Execute waits for the window.
    ZelkBtn1->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->ZeigeCopyright();
    };
    ZelkBtn2->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->ZeigeSoftware();
    };
    SetActiveControl(ZelkBtn4);
    // Has to follow the creation of the controls, since it works on captions already set. Texts
    // filled in later are not reached, which is why BaueRec translates its own words.
    UebersetzeKomponente(this);
    Gestalte(this, true, true);
}

void TInfowinForm::DatenInForm(const TInfoWinRec& r) {
    lVersion->SetCaption(AnsiToString(r.lVersion_caption));
    lNostrel->SetCaption(AnsiToString(r.lnostrel_caption));
    ldatenverzeichnis->SetCaption(AnsiToString(r.ldatenverzeichnis_caption));
    lprogrammverzeichnis->SetCaption(AnsiToString(r.lprogrammverzeichnis_caption));
    l64bit->SetCaption(AnsiToString(r.l64bit_caption));
}

// Without settings the data path is empty and the label shows just its leading word. The leading
// words are translated, the paths are not.
TInfoWinRec TInfoWinCtrl::BaueRec() const {
    TInfoWinRec r;
    r.lVersion_caption = StringToAnsi(u"Korvane 7");
    r.lnostrel_caption = StringToAnsi(kReleaseText);
    const String daten = oSetups ? oSetups->getExtern()->Programme.KorvanePfadDaten : String();
    r.ldatenverzeichnis_caption = StringToAnsi(Uebersetze(u"Daten:") + u" " + daten);
    const String prog = PfadProg;
    r.lprogrammverzeichnis_caption = StringToAnsi(Uebersetze(u"Programm:") + u" " + prog);
    r.l64bit_caption = StringToAnsi(u"(64-Bit) ");
    return r;
}

bool TInfoWinCtrl::Execute() {
    // The form has an owner and a unique_ptr. Destroying it here also takes it off the owner's
    // list, so it is not freed twice.
    std::unique_ptr<TInfowinForm> f(new TInfowinForm(aowner, this));
    // Lets MitGesperrtenKnoepfen reach the button panel while the window is open. It is set back
    // to null on both ways out, before the form is destroyed, so that it never points to a freed
    // form.
    Form = f.get();
    f->DatenInForm(BaueRec());
    try {
        f->ShowTransparentModal(nullptr);
    } catch (...) {
        Form = nullptr;
        throw;
    }
    Form = nullptr;
    return true;
}

// Calls AusForm for the button panel before f and InForm after it, on an exception too, which is
// then passed on. Without an open form f runs alone.
void TInfoWinCtrl::MitGesperrtenKnoepfen(const std::function<void()>& f) {
    TWinControl* p = Form ? static_cast<TWinControl*>(Form->panelButtons) : nullptr;
    if (p) LayoutObjekt().AusForm(p, nullptr);
    try {
        f();
    } catch (...) {
        if (p) LayoutObjekt().InForm(p, nullptr);
        throw;
    }
    if (p) LayoutObjekt().InForm(p, nullptr);
}

void TInfoWinCtrl::ZeigeCopyright() {
    MitGesperrtenKnoepfen([this] {
        // The controller can be a local object because Execute returns only after its window has
        // been closed.
        TCopyrightWinCtrl c;
        c.Init(aowner);
        c.Execute();
    });
}

void TInfoWinCtrl::ZeigeSoftware() {
    MitGesperrtenKnoepfen([this] {
        TFirmaWinCtrl c;
        c.Init(aowner);
        c.Execute();
    });
}

// ---------------------------------------------------------------- copyright window

TCopyrightWin::TCopyrightWin(TComponent* aowner) : TqkForm(aowner, false) {
    SetName(u"CopyrightWin");
    SetCaption(u"Copyright");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetClientSize(420, 242);
    SetPosition(poScreenCenter);
    auto* unten = new TPanel(this);
    unten->SetParent(this);
    unten->SetAlign(alBottom);
    unten->SetHeight(41);
    unten->SetBevelOuter(bvNone);
    unten->SetCaption(u"");
    auto* ok = Knopf(this, unten, 420 - 5 - 75, 7, 75, u"OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetCancel(true);
    // Takes the space above the button panel, 242 less 41, that is 201. The text inside reaches
    // down to 230, so the box scrolls.
    auto* box = new TScrollBox(this);
    box->SetParent(this);
    box->SetAlign(alClient);
    box->SetBorderStyle(bsNone);
    lText = NeuerText(this, box, 10, 10, 380, 220,
                 u"© Korvane-Entwicklergemeinschaft. Alle Rechte vorbehalten.\r\n\r\n"
                 u"Linux ist eine eingetragene Marke ihres Inhabers. Die Namen der Büro-, Etiketten-, Zeichen- "
                 u"und Datenbankprogramme, die Korvane nennt, sind Marken ihrer Inhaber.\r\n\r\n"
                 u"Alle anderen Namen sind Marken oder eingetragene Marken ihrer jeweiligen Inhaber.",
                 9);
    UebersetzeKomponente(this);
    Gestalte(this, true, false);
}

bool TCopyrightWinCtrl::Execute() {
    std::unique_ptr<TCopyrightWin> f(new TCopyrightWin(aowner));
    f->ShowTransparentModal(nullptr);
    return true;
}

// ---------------------------------------------------------------- maker window

TFirmaWin::TFirmaWin(TComponent* aowner) : TqkForm(aowner, false) {
    SetName(u"FirmaWin");
    SetCaption(u"Info");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetClientSize(492, 322);
    SetPosition(poScreenCenter);
    auto* pages = new TPageControl(this);
    pages->SetParent(this);
    pages->SetBounds(8, 8, 476, 262);
    auto* seite = new TTabSheet(this);
    seite->SetPageControl(pages);
    seite->SetCaption(u"Softwareservice");
    NeuerText(this, seite, 12, 10, 440, 32, u"Korvane-Entwicklergemeinschaft, Postfach 1, 00000 Funkstadt", 9, true);
    NeuerText(this, seite, 12, 46, 210, 56,
         u"Wir bieten zu unseren Programmen Hotline- und Bestellservice unter den folgenden Nummern an:", 8);
    auto* nummern = new TPanel(this);
    nummern->SetParent(seite);
    nummern->SetBounds(12, 106, 210, 96);
    nummern->SetBevelOuter(bvLowered);
    nummern->SetCaption(u"");
    NeuerText(this, nummern, 8, 6, 40, 16, u"Tel:", 8);
    NeuerText(this, nummern, 50, 6, 150, 16, u"+49 000 000000", 8);
    NeuerText(this, nummern, 8, 24, 40, 16, u"Fax:", 8);
    NeuerText(this, nummern, 50, 24, 150, 16, u"+49 000 000001", 8);
    NeuerText(this, nummern, 8, 42, 40, 16, u"eMail:", 8);
    lemail = NeuerText(this, nummern, 50, 42, 156, 16, u"", 8);
    lemail->SetName(u"lemail");
    // This address is fixed when the form is built, while lemail gets its own through DatenInForm.
    NeuerText(this, nummern, 50, 60, 156, 16, MailAdresse(u"info"), 8)->SetName(u"linfomail");
    auto* linie = new TBevel(this);
    linie->SetParent(seite);
    linie->SetBounds(232, 46, 2, 156);
    NeuerText(this, seite, 244, 46, 210, 70,
         u"Ausführliche Informationen zum Programm sowie neueste Produktupdates können Sie finden unter:", 8);
    lweb = NeuerText(this, seite, 244, 120, 210, 32, u"", 8, true);
    lweb->SetName(u"lweb");
    NeuerText(this, seite, 12, 210, 440, 16, u"Ansprechpartner: das Service-Team", 8);
    btnWeitere = Knopf(this, this, 8, 282, 260, u"weitere Informationen / Bestellungen");
    // Captures nothing, so it does not depend on the form. Without an Application object the click
    // has no effect.
    btnWeitere->OnClick = [](TObject*) {
        if (Application) Application->HelpContext(300000004);
    };
    auto* ok = Knopf(this, this, 492 - 8 - 90, 282, 90, u"OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetCancel(true);
    // Comes before DatenInForm, so the web and mail addresses are not put through the translation.
    UebersetzeKomponente(this);
    Gestalte(this, true, true);
}

void TFirmaWin::DatenInForm(const TFirmaWinRec& r) {
    lweb->SetCaption(AnsiToString(r.lweb_caption));
    lemail->SetCaption(AnsiToString(r.lemail_caption));
}

// Both addresses come from the same domain setting, and without it both labels stay empty. The
// result is true however the window was closed.
bool TFirmaWinCtrl::Execute() {
    TFirmaWinRec r;
    r.lweb_caption = StringToAnsi(Webseite());
    r.lemail_caption = StringToAnsi(MailAdresse(u"support"));
    std::unique_ptr<TFirmaWin> f(new TFirmaWin(aowner));
    f->DatenInForm(r);
    f->ShowTransparentModal(nullptr);
    return true;
}
