/*
 * Builds the pages for the cluster's data sources: the serial TNC and its commands, the telnet
 * hosts, the node list, the login lines and the macros. Each page creates its controls in the
 * constructor, loads them from the shared record in Fuelle and writes them back in Lies. Command
 * lines sit in record arrays counted from 1, while the edits are counted from 0. Node list and
 * macros are string lists that the record holds by pointer and that may be absent. Some pages also
 * act on the rest of the dialog through AOwner_, for instance when a saved node is handed to the
 * telnet page.
 */
#include "cluster/cluster_setup_seite_basis.h"

#include "cluster/cluster_setup_dialog_form.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"

using namespace kv::detail;

// ---------------------------------------------------------------- TNC serial port

TClusterSetupEingFormTNC::TClusterSetupEingFormTNC(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormTNC") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"TNC"), 8, 8, b);
    CSLabel(this, p,
            Uebersetze(u"Geben Sie hier die serielle Schnittstelle an, mit der PC und TNC verbunden sind. Bei "
                       u"Verbindungs-Problemen wechseln Sie alternativ zwischen Standard- und schneller Verbindung."),
            16, 34, b - 16, 50);
    eTNCnutzen = CSBox(this, p, u"eTNCnutzen", Uebersetze(u"TNC - Schnittstelle aktivieren"), 16, 90, 300);
    eTNCnutzen->Font().SetStyle(fsBold);
    // The sender is passed on because the handler must know whether the click came from the
    // owner's box eTNC_2.
    eTNCnutzen->OnClick = [this](TObject* s) { eTNCnutzenClick(s); };
    CSLabel(this, p, Uebersetze(u"COM-Port"), 16, 125, 110);
    comboPort = CSListe(this, p, u"comboPort", 130, 122, 120, {}, false);
    // The record stores the list index and not the port number: COM 1 is index 0, COM 15 is index
    // 14.
    for (Integer i = 1; i <= 15; ++i) comboPort->Items().Add(u"COM " + IntToStr(i));
    CSLabel(this, p, Uebersetze(u"Baudrate"), 16, 155, 110);
    // Here too the index is the stored value, 3 for 9600 as an example. Inserting or reordering
    // entries would change the meaning of saved settings. The same holds for the parity,
    // handshake, data bit and stop bit lists below.
    comboBaud = CSListe(this, p, u"comboBaud", 130, 152, 120,
                        {u"   1200", u"   2400", u"   4800", u"   9600", u" 19200", u" 38400", u" 57600", u"115200"},
                        false);
    CSKopf(this, p, Uebersetze(u"Port-Zugriff"), 300, 118, b - 292);
    // The two buttons on a parent of their own, apart from any other radio button of the page.
    TPanel* zugriff = CSPanel(this, p, u"panelzugriff");
    zugriff->SetBounds(308, 146, b - 310, 48);
    rcommfast = CSRadio(this, zugriff, u"rcommfast", Uebersetze(u"schnell (empfohlen)"), 0, 0, b - 320);
    rcommslow = CSRadio(this, zugriff, u"rcommslow", Uebersetze(u"Standard"), 0, 24, b - 320);

    CSKopf(this, p, Uebersetze(u"erweiterte Anschlußeinstellungen"), 8, 206, b);
    CSLabel(this, p, Uebersetze(u"Die Änderung dieser Einstellungen ist bei normalen TNC nicht notwendig"), 16, 232,
            b - 16);
    CSLabel(this, p, Uebersetze(u"Parität"), 16, 263, 110);
    comboParity = CSListe(this, p, u"comboParity", 130, 260, 120, {u"keine", u"ungerade", u"gerade"}, true);
    CSLabel(this, p, Uebersetze(u"Handshake"), 300, 263, 110);
    comboHandshake = CSListe(this, p, u"comboHandshake", 414, 260, 120, {u"keiner", u"XON/XOFF", u"CTS/RTS"}, true);
    CSLabel(this, p, Uebersetze(u"Datenbits"), 16, 293, 110);
    comboDatenbit = CSListe(this, p, u"comboDatenbit", 130, 290, 120, {u"7", u"8"}, false);
    CSLabel(this, p, Uebersetze(u"Stopbits"), 300, 293, 110);
    comboStopbit = CSListe(this, p, u"comboStopbit", 414, 290, 120, {u"1", u"2"}, false);

    checkprotokoll = CSBox(this, p, u"checkprotokoll", Uebersetze(u"Protokoll (für Hotline)"), 16, 340, 300);
    // ProtokollAktiv is not part of the record: Fuelle reads it directly and Lies does not touch
    // it. While inDateninform is set, a change of the box is not written.
    checkprotokoll->OnClick = [this](TObject*) {
        if (!inDateninform) ProtokollAktiv = checkprotokoll->Checked();  // at once, not undone by Cancel
    };
    Fertig();
}

// Enables the connection fields to match the box and keeps eTNC_2 on the owner in step. The box is
// set only if it differs, which ends the mutual updates: ticking here sets eTNC_2, and if that
// leads back to this method, both are equal and nothing more is set.
void TClusterSetupEingFormTNC::eTNCnutzenClick(TObject* Sender) {
    const bool an = eTNCnutzen->Checked();
    for (TControl* c : std::initializer_list<TControl*>{comboPort, comboBaud, comboParity, comboHandshake, comboDatenbit,
                                                        comboStopbit, rcommfast, rcommslow})
        c->SetEnabled(an);
    // Without an owner there is no second box and no menu, and only the page's own fields are
    // switched.
    if (AOwner_) {
        if (Sender != AOwner_->eTNC_2 && AOwner_->eTNC_2->Checked() != an) AOwner_->eTNC_2->SetChecked(an);
        AOwner_->AnpassungMenueLinks();
    }
}

void TClusterSetupEingFormTNC::Fuelle(const TClusterSetupEingCtrlRec& R) {
    CSSetzeIndex(comboPort, R.comboport_i);
    CSSetzeIndex(comboBaud, R.combobaud_i);
    CSSetzeIndex(comboParity, R.comboparity_i);
    CSSetzeIndex(comboHandshake, R.comboHandshake_i);
    CSSetzeIndex(comboDatenbit, R.combodatenbit_i);
    CSSetzeIndex(comboStopbit, R.combostopbit_i);
    // Comes from the global state and not from R, because this option takes effect at once.
    checkprotokoll->SetChecked(ProtokollAktiv);
    // One flag describes both radio buttons. They share a parent, so checking one clears the
    // other, and Lies needs to read only rcommfast.
    if (R.rcommfast_checked)
        rcommfast->SetChecked(true);
    else
        rcommslow->SetChecked(true);
    eTNCnutzen->SetChecked(R.eTNCNutzen_checked);
    // Called explicitly so that the fields are enabled or disabled correctly even if the box
    // already had the stored value and setting it raised no click.
    eTNCnutzenClick(eTNCnutzen);
}

// The fields are read even when they are disabled, so the port settings survive switching the TNC
// off.
void TClusterSetupEingFormTNC::Lies(TClusterSetupEingCtrlRec& R) {
    R.comboport_i = comboPort->ItemIndex();
    R.combobaud_i = comboBaud->ItemIndex();
    R.comboparity_i = comboParity->ItemIndex();
    R.comboHandshake_i = comboHandshake->ItemIndex();
    R.combodatenbit_i = comboDatenbit->ItemIndex();
    R.combostopbit_i = comboStopbit->ItemIndex();
    R.rcommfast_checked = rcommfast->Checked();
    R.eTNCNutzen_checked = eTNCnutzen->Checked();
}

// ---------------------------------------------------------------- TNC commands

TClusterSetupEingFormTNCKdo::TClusterSetupEingFormTNCKdo(TClusterSetupEingForm* AOwner, bool deinit)
    : TClusterSetupSeite(AOwner, deinit ? u"TClusterSetupEingFormTNCDeinit" : u"TClusterSetupEingFormTNCInitkdo"),
      deinit_(deinit) {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    // One class serves both command pages. The flag selects heading, text and control names here,
    // and in Fuelle and Lies the record array.
    CSKopf(this, p, Uebersetze(deinit ? u"Deinit-Kommandos" : u"Init-Kommandos"), 8, 8, b);
    CSLabel(this, p,
            Uebersetze(deinit ? u"Diese Kommandos werden automatisch via TNC gesendet, bevor das Programm die "
                                u"Verbindung zum TNC trennt."
                              : u"Diese Kommandos werden automatisch via TNC gesendet, sobald das Programm die "
                                u"Verbindung zum TNC herstellt."),
            16, 34, b - 16, 34);
    for (std::size_t i = 0; i < 18; ++i) {
        // Two columns of nine rows. For i = 12 the column is 1 and the row 3, which gives x = 306
        // and y = 162, the caption 13 and the name eInit13 or eDeinit13.
        const Integer spalte = i < 9 ? 0 : 1, zeile = Integer(i % 9);
        const Integer x = 16 + spalte * 290, y = 78 + zeile * 28;
        CSLabel(this, p, IntToStr(Integer(i) + 1), x, y + 3, 26)->SetAlignment(taRightJustify);
        // Lies passes the same 60 to CSAnsi, so the two numbers belong together.
        eKdo[i] = CSEdit(this, p, (deinit ? u"eDeinit" : u"eInit") + IntToStr(Integer(i) + 1), x + 32, y, 240, 60);
    }
    // Placed 10 below the nine rows of 28: 78 + 252 + 10 = 340.
    CSLabel(this, p, Uebersetze(u"TNC-Kommando mit ESC Bsp: ESC s 0"), 16, 78 + 9 * 28 + 10, b - 16);
    Fertig();
}

void TClusterSetupEingFormTNCKdo::Fuelle(const TClusterSetupEingCtrlRec& R) {
    const TClustersuche& z = deinit_ ? R.deinit : R.init;
    // Edit 0 shows entry 1 and edit 17 shows entry 18. Index 0 of the array is not used here.
    for (std::size_t i = 0; i < 18; ++i) eKdo[i]->SetText(AnsiToString(z[i + 1]));
}

// Writes all 18 entries, empty ones included, so a blank line keeps its place and the later
// commands do not move up.
void TClusterSetupEingFormTNCKdo::Lies(TClusterSetupEingCtrlRec& R) {
    TClustersuche& z = deinit_ ? R.deinit : R.init;
    for (std::size_t i = 0; i < 18; ++i) z[i + 1] = CSAnsi(eKdo[i]->Text(), 60);
}

// ---------------------------------------------------------------- telnet

TClusterSetupEingFormTelnet::TClusterSetupEingFormTelnet(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormTelnet") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"Internetcluster - Aktivierung"), 8, 8, b);
    CSLabel(this, p,
            Uebersetze(u"Korvane bietet die Möglichkeit, eine TNC-Verbindung und bis zu zwei Telnet-Verbindungen "
                       u"gleichzeitig laufen zu lassen. "),
            16, 34, b - 16, 34);
    // Builds the controls for one connection. box and host are references to the member pointers,
    // so the lambda fills in the members themselves. All positions are relative to y.
    auto gruppe = [&](Integer nr, Integer y, TCheckBox*& box, TComboBox*& host) {
        const String n = IntToStr(nr);
        CSKopf(this, p, Uebersetze(String(u"Internetcluster ") + n), 8, y, b);
        box = CSBox(this, p, u"eTelnet" + n, Uebersetze(u"Internetcluster " + n + u" aktivieren"), 16, y + 30, 300);
        CSLabel(this, p, Uebersetze(u"Internetcluster - Adresse " + n), 16, y + 60, 300);
        host = Neu<TComboBox>(this, p, u"eTelnetHost" + n);
        host->SetStyle(csDropDown);
        CSSortiert(host->Items(), TStringList());
        host->SetDropDownCount(16);
        host->SetBounds(16, y + 80, b - 24, 22);
    };
    gruppe(1, 78, eTelnet1, eTelnetHost1);
    gruppe(2, 200, eTelnet2, eTelnetHost2);
    // The owner handles the click, so this page holds no logic of its own for switching a
    // connection.
    eTelnet1->OnClick = [this](TObject* s) {
        if (AOwner_) AOwner_->eTelnet1Click(s);
    };
    eTelnet2->OnClick = [this](TObject* s) {
        if (AOwner_) AOwner_->eTelnet2Click(s);
    };
    Fertig();
}

// Replaces the choices in both host boxes. The text is saved and restored around the exchange,
// because it may be an address typed by hand that is not in the list and would otherwise be at
// risk when the items change.
void TClusterSetupEingFormTelnet::SetzeKnoten(const TStrings& zeilen) {
    for (TComboBox* c : {eTelnetHost1, eTelnetHost2}) {
        const String text = c->Text();
        CSSortiert(c->Items(), zeilen);
        c->SetText(text);
    }
}

void TClusterSetupEingFormTelnet::Fuelle(const TClusterSetupEingCtrlRec& R) {
    eTelnet1->SetChecked(R.etelnet1_checked);
    eTelnet2->SetChecked(R.etelnet2_checked);
    // The texts can be set before the lists, because SetzeKnoten keeps them.
    eTelnetHost1->SetText(AnsiToString(R.etelnethost1_text));
    eTelnetHost2->SetText(AnsiToString(R.etelnethost2_text));
    // A record without a node list empties the choices, so none remain from an earlier load.
    if (R.tsTelnet)
        SetzeKnoten(*R.tsTelnet);
    else
        SetzeKnoten(TStringList());
    // Set here directly, so the host fields fit the boxes without depending on a click event.
    eTelnetHost1->SetEnabled(eTelnet1->Checked());
    eTelnetHost2->SetEnabled(eTelnet2->Checked());
}

// The addresses are stored even for a connection that is switched off, so they are there again
// when it is activated.
void TClusterSetupEingFormTelnet::Lies(TClusterSetupEingCtrlRec& R) {
    R.etelnet1_checked = eTelnet1->Checked();
    R.etelnet2_checked = eTelnet2->Checked();
    R.etelnethost1_text = StringToAnsi(eTelnetHost1->Text());
    R.etelnethost2_text = StringToAnsi(eTelnetHost2->Text());
}

// ---------------------------------------------------------------- node list

namespace {
// The node list takes Enter itself (it loads the line into the edits), so the dialog's default
// button does not close the dialog.
class TCSKnotenListe final : public TListBox {
public:
    using TListBox::TListBox;
    bool WantsKey(Word Key) const override { return Key == VK_RETURN || TListBox::WantsKey(Key); }
};
}  // namespace

TClusterSetupEingFormTelnetadressen::TClusterSetupEingFormTelnetadressen(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormTelnetadressen") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"Internetcluster - Adressen"), 8, 8, b);
    CSLabel(this, p, Uebersetze(u"Hinzufügen, Ändern und Löschen von Adressen"), 16, 34, b - 16);
    CSLabel(this, p, Uebersetze(u"Call"), 16, 60, 120);
    CSLabel(this, p, Uebersetze(u"Adresse:Port"), 146, 60, 200);
    CSLabel(this, p, Uebersetze(u"Bemerkung"), 356, 60, 200);
    eTelnetCall = CSEdit(this, p, u"eTelnetCall", 16, 80, 120, 0);
    eTelnetAdresse = CSEdit(this, p, u"eTelnetAdresse", 146, 80, 200, 0);
    eTelnetBem = CSEdit(this, p, u"eTelnetBem", 356, 80, b - 356, 0);
    auto knopf = [&](const char16_t* name, const char16_t* text, Integer x, Integer y, TqkBitBtnKind art) {
        auto* k = Neu<TqkBitBtn>(this, p, name);
        k->SetqkKind(art);
        k->SetCaption(Uebersetze(text));
        k->SetBounds(x, y, 110, 28);
        return k;
    };
    btnTelnetSpeichern = knopf(u"btnTelnetSpeichern", u"Speichern", b - 110, 110, bkCustom);
    btnTelnetSpeichern->SetEnabled(false);
    // Has to be the derived class: a plain TListBox would leave Enter to the dialog's default
    // button, and the key handler below would not see it.
    eTelnetList = Neu<TCSKnotenListe>(this, p, u"eTelnetList");
    CSSortiert(eTelnetList->Items(), TStringList());
    eTelnetList->SetBounds(16, 150, b - 140, 380);
    btnTelnetAendern = knopf(u"btnTelnetAendern", u"Ändern", b - 110, 150, bkCustom);
    btnTelnetLoeschen = knopf(u"btnTelnetLoeschen", u"Löschen", b - 110, 184, bkCustom);
    btnTelnetNeu = knopf(u"btnTelnetNeu", u"Neu", b - 110, 218, bkCustom);
    // A node needs a call before it can be saved. An empty call leaves the button as it is, so
    // clearing the edits does not switch it off.
    eTelnetCall->OnChange = [this](TObject*) {
        if (!eTelnetCall->Text().empty()) btnTelnetSpeichern->SetEnabled(true);
    };
    btnTelnetNeu->OnClick = [this](TObject*) { btnTelnetNeuClick(); };
    btnTelnetAendern->OnClick = [this](TObject*) { btnTelnetAendernClick(); };
    btnTelnetLoeschen->OnClick = [this](TObject*) { btnTelnetLoeschenClick(); };
    btnTelnetSpeichern->OnClick = [this](TObject*) { btnTelnetSpeichernClick(); };
    eTelnetList->OnDblClick = [this](TObject*) { btnTelnetAendernClick(); };
    // 13 is the Enter key that WantsKey claims for this list. Other keys pass through unchanged.
    eTelnetList->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k != 13) return;
        btnTelnetAendernClick();
        k = 0;  // taken here: it goes no further
    };
    Fertig();
}

// Clears the edits for a new entry and leaves the list alone. It is also the first step of
// btnTelnetAendernClick.
void TClusterSetupEingFormTelnetadressen::btnTelnetNeuClick() {
    eTelnetCall->Clear();
    eTelnetAdresse->Clear();
    eTelnetBem->Clear();
    if (eTelnetCall->CanFocus()) eTelnetCall->SetFocus();
}

// Splits the selected line into call, address and remark. The edits are cleared first, so with no
// selection, or a line without a semicolon, they stay empty instead of showing the previous node.
void TClusterSetupEingFormTelnetadressen::btnTelnetAendernClick() {
    btnTelnetNeuClick();
    const Integer i = eTelnetList->ItemIndex();
    if (i < 0) return;
    const String zeile = eTelnetList->Items()[i];
    // For CALL;HOST:PORT;NOTE the first semicolon is at 4. The rest is HOST:PORT;NOTE with its
    // semicolon at 9, so the address is the first nine characters and the remark starts at 10.
    const auto erstes = zeile.find(u';');
    if (erstes == String::npos) return;
    eTelnetCall->SetText(zeile.substr(0, std::min<std::size_t>(erstes, 255)));
    const String rest = zeile.substr(erstes + 1);
    const auto zweites = rest.find(u';');
    if (zweites != String::npos) {
        eTelnetAdresse->SetText(rest.substr(0, std::min<std::size_t>(zweites, 255)));
        // Only the first two semicolons separate fields, so a further one stays part of the
        // remark. Each field is cut to 255 characters, as it is when saving.
        eTelnetBem->SetText(rest.substr(zweites + 1, 255));
    } else {
        // Call and address only (as the node correction writes them): the address is the rest.
        eTelnetAdresse->SetText(rest.substr(0, 255));
    }
    if (eTelnetCall->CanFocus()) eTelnetCall->SetFocus();
}

void TClusterSetupEingFormTelnetadressen::btnTelnetLoeschenClick() {
    const Integer i = eTelnetList->ItemIndex();
    // ItemIndex is negative when nothing is selected, and Delete needs a valid index.
    if (i >= 0) eTelnetList->Items().Delete(i);
}

// Joins the edits into one line in the format that btnTelnetAendernClick splits. Both semicolons
// are written even for empty fields: without a remark the line is CALL;HOST:PORT; and reads back
// with an empty remark.
void TClusterSetupEingFormTelnetadressen::btnTelnetSpeichernClick() {
    auto teil = [](TEdit* e) { return e->Text().substr(0, 255); };
    eTelnetList->Items().Add(teil(eTelnetCall) + u";" + teil(eTelnetAdresse) + u";" + teil(eTelnetBem));
    // Hands over the whole list, so the host boxes offer the new node before the record is
    // written. FormTelnet may return null, in which case there is nothing to update.
    if (AOwner_)
        if (TClusterSetupEingFormTelnet* t = AOwner_->FormTelnet()) t->SetzeKnoten(eTelnetList->Items());
}

void TClusterSetupEingFormTelnetadressen::Fuelle(const TClusterSetupEingCtrlRec& R) {
    if (R.tsTelnet)
        CSSortiert(eTelnetList->Items(), *R.tsTelnet);
    else
        eTelnetList->Items().Clear();
}

// Copies the lines into the list the record already has. The page does not create one if it is
// absent.
void TClusterSetupEingFormTelnetadressen::Lies(TClusterSetupEingCtrlRec& R) {
    if (R.tsTelnet) R.tsTelnet->Assign(&eTelnetList->Items());
}

// ---------------------------------------------------------------- telnet login lines

TClusterSetupEingFormTelnetInitkdo::TClusterSetupEingFormTelnetInitkdo(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormTelnetInitkdo") {
    TPanel* p = PanelInhalt;
    const Integer b = kCSSeiteBreite - 20;
    CSKopf(this, p, Uebersetze(u"Init-Kommandos"), 8, 8, b);
    CSLabel(this, p,
            Uebersetze(u"Diese Kommandos werden automatisch via Telnet gesendet, sobald das die Verbindung zum "
                       u"DX-Cluster hergestellt hat."),
            16, 34, b - 16, 34);
    // One column per connection with ten lines each. For s = 1 and i = 3 the edit has index 13 and
    // the name eTelInit14, while its caption is 4 because the numbering restarts in each column.
    for (Integer s = 0; s < 2; ++s) {
        const Integer x = 16 + s * 290;
        CSLabel(this, p, Uebersetze(s == 0 ? u"Internetcluster 1" : u"Internetcluster 2"), x + 32, 74, 220)
            ->Font()
            .SetStyle(fsBold);
        for (Integer i = 0; i < 10; ++i) {
            const Integer y = 96 + i * 28;
            CSLabel(this, p, IntToStr(i + 1), x, y + 3, 26)->SetAlignment(taRightJustify);
            eTelInit[std::size_t(s * 10 + i)] = CSEdit(this, p, u"eTelInit" + IntToStr(s * 10 + i + 1), x + 32, y, 220, 20);
        }
    }
    CSLabel(this, p,
            Uebersetze(u"Ist das letzte Zeichen an der Stelle 20 ein + (Plus), dann  wird diese Zeile zusammen mit der "
                       u"nächsten Zeile gesendet."),
            16, 96 + 10 * 28 + 8, b - 16, 34);
    Fertig();
}

// One pass fills both columns: i = 3 puts init1[4] into edit 3 and init2[4] into edit 13.
void TClusterSetupEingFormTelnetInitkdo::Fuelle(const TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < 10; ++i) {
        eTelInit[i]->SetText(AnsiToString(R.init1[i + 1]));
        eTelInit[i + 10]->SetText(AnsiToString(R.init2[i + 1]));
    }
}

// The limit of 20 has a meaning here: the text on the page gives a plus at position 20 a special
// role, so the length cannot be changed without changing that rule.
void TClusterSetupEingFormTelnetInitkdo::Lies(TClusterSetupEingCtrlRec& R) {
    for (std::size_t i = 0; i < 10; ++i) {
        R.init1[i + 1] = CSAnsi(eTelInit[i]->Text(), 20);
        R.init2[i + 1] = CSAnsi(eTelInit[i + 10]->Text(), 20);
    }
}

// ---------------------------------------------------------------- macros

TClusterSetupEingFormMacro::TClusterSetupEingFormMacro(TClusterSetupEingForm* AOwner)
    : TClusterSetupSeite(AOwner, u"TClusterSetupEingFormMacro") {
    TPanel* p = PanelInhalt;
    TPanel* oben = CSPanel(this, p);
    // The heading takes a strip of 36 at the top, so the memo with alClient fills what remains of
    // the page.
    oben->SetAlign(alTop);
    oben->SetHeight(36);
    CSKopf(this, oben, Uebersetze(u"Befehlsfolgen für TNC oder Internetcluster"), 8, 8, kCSSeiteBreite - 20);
    memoMacro = Neu<TMemo>(this, p, u"memoMacro");
    memoMacro->SetScrollBars(ssBoth);
    // Without wrapping, each line of the memo on screen is one line of the macro text. Long lines
    // are reached with the horizontal scroll bar.
    memoMacro->SetWordWrap(false);
    memoMacro->SetAlign(alClient);
    // The margins below take effect only with this switch on.
    memoMacro->SetAlignWithMargins(true);
    memoMacro->Margins().SetLeft(8);
    memoMacro->Margins().SetRight(8);
    memoMacro->Margins().SetBottom(8);
    Fertig();
    // Only a themed layout gets its own text colour. Otherwise the memo keeps its default.
    if (LayoutObjekt().UseThemes())
        memoMacro->Font().SetColor(LayoutObjekt().ColorSwitch_gc(clWhite, u"MemoRTF", u"Text"));
}

// Works on a copy of the lines, so typing does not reach the record's list before Lies. Without a
// list the memo is emptied, so no text remains from an earlier load.
void TClusterSetupEingFormMacro::Fuelle(const TClusterSetupEingCtrlRec& R) {
    if (R.tsMacros)
        memoMacro->Lines().Assign(R.tsMacros.get());
    else
        memoMacro->Lines().Clear();
}

void TClusterSetupEingFormMacro::Lies(TClusterSetupEingCtrlRec& R) {
    if (R.tsMacros) R.tsMacros->Assign(&memoMacro->Lines());
}
