// The single-line input: asks for one line of text and hands it back. Optional extras: every
// typed character keyed on the CW keyer, a button that opens a file of e-mail addresses, a history
// of earlier entries per key, and the look-up of a call's e-mail address on a call-book page.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

// The form's own message: the typed characters go to the keyer once the key press is handled.
constexpr UINT WM_KV_ZEILEKEYER = WM_APP + 470;

struct TToolsZeileEingCtrlRec {
    String caption_s;
    String lcaption_s;
    String ezeile_s;
    String lUntereingabe_s;
    bool mitschalteremail_b = false;
    Integer maxzeichen_i = 0;
    String CallFuerEMail_s;
    String auswahlkennung_s;
};

class TToolsZeileEingCtrl {
public:
    void Init(TComponent* aowner, const String& caption, const String& aufforderung, const String& text,
              const String& SchalterEMailDatei, Integer maxZeichen, const String& AuswahlKennung);
    // True when the dialog ended with OK; text then holds the line entered.
    bool Execute();
    void EMailDatei();
    void AddKeyerCh(Char ch) { keyers += ch; }
    void SendeKeyer();

    TComponent* aowner = nullptr;
    String caption;
    String aufforderung;
    String SchalterEMailDatei;
    String keyers;
    Integer maxzeichen = 0;
    String auswahlkennung;
    String text;
    bool SendeZeichenKeyer = false;
    Byte KeyerSchema = 0;
};

// The two actions that leave the dialog: opening a file or address, keying a text.
class TToolsZeileEingFkt {
public:
    void SendeEMail(const String& Adresse);
    void SendeKeyer(const String& s, Byte keyerschema);
};
TToolsZeileEingFkt& ToolsZeileEingFkt();

class TToolsZeileEingForm : public TqkForm {
public:
    TToolsZeileEingForm(TComponent* aowner, TToolsZeileEingCtrl* ctrl);
    ~TToolsZeileEingForm() override;
    void DatenInForm(const TToolsZeileEingCtrlRec& R);
    void DatenAusForm(TToolsZeileEingCtrlRec& R);

    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void eZeileKeyPress(TObject* Sender, Char& Key);
    void btnemailClick(TObject* Sender);
    // The end of the look-up: the address found goes into the line (and, with the user's consent
    // to web look-ups, to the call cloud).
    void EMailAdresseErmittelt(TObject* Sender, bool ErgebnisOK, const String& adresse);

    TToolsZeileEingCtrl* Ctrl;
    bool closeverlangt = false;
    String email_call;
    TStaticText* lcaption;
    TqkEdit* eZeile;
    TLabel* lUntereingabe;
    TqkPanel* paneluntenkv4;
    TqkPanel* panelschalter;
    TButton* btnemail;
    TqkBitBtn* btnOK;
    TqkBitBtn* btnabbruch;
    TqkPanel* panelwebbrowser2untergrund;

private:
    void FormCreate();
    void StarteEMailSuche(const String& call);
    String historie_;
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);
};
