// The dialog "Log-Optionen" of the external call-data look-ups (TEinstellungenExterneDBForm) and
// its controller TEinstellungenExterneDBCtrl: up to five look-up entries (the call-book program
// and web call-book pages), which of them determine name and QTH, which open in the internal
// browser, the Alt+F8 entry, the order of the look-ups, the user and password of the QRZ entry
// (entry 3) and the web switches. The controller also serves the right-hand web look-up panel
// without a form (IEinstellungenExterneDBCtrl).
//
// Passwords are kept in the record and the settings in memory only; the settings store hands
// them to the Secret Service. Secure queries stay on: the dialog shows them and offers no switch.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "platform/vcl/extctrls.h"
#include "ui/rightpanel/geraete_hooks.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <initializer_list>
#include <memory>

class TEinstellungenExterneDBForm;

class TEinstellungenExterneDBCtrl final : public IEinstellungenExterneDBCtrl {
public:
    // InitDirekt: stores the row whose address gets the focus (1 to 5; 0 none); no form yet.
    explicit TEinstellungenExterneDBCtrl(Integer startzeile = 0);
    ~TEinstellungenExterneDBCtrl() override;
    TEinstellungenExterneDBCtrl(const TEinstellungenExterneDBCtrl&) = delete;
    TEinstellungenExterneDBCtrl& operator=(const TEinstellungenExterneDBCtrl&) = delete;

    // Preload: the form is made at once. UI thread.
    static std::unique_ptr<TEinstellungenExterneDBCtrl> Preload();
    // The kept controller for another row. UI thread.
    void InitMitDaten(Integer startzeile);
    // Shows the dialog modally; on OK the record is stored in the settings (in memory; the
    // settings are written with the next SchreibeSetups). True when confirmed. UI thread.
    bool Execute();

    // The record from the settings, the order normalised. UI thread.
    void InitDatenRec(TEinstellungenExterneDBCtrlRec& R) override;
    // The record into the settings group in memory. UI thread.
    void SpeichereDatenRec(const TEinstellungenExterneDBCtrlRec& R) override;
    // Brings the order in line with the active entries: each number of an active entry 1 to 9
    // once, in its first place, the new ones appended; entry 10 takes no part. UI thread.
    void InitReihenfolge(TEinstellungenExterneDBCtrlRec& R) override;
    // The call-book program; its folder is stored at once as look-up entry 1. UI thread.
    bool CallbookAuswaehlen(String& pfad) override;
    // The call-book defaults stored at once (ResetAllgExternCallbook), then loaded. UI thread.
    void ResetDaten(TEinstellungenExterneDBCtrlRec& R);

    Integer startzeile = 0;
    Integer setupid = 0;
    std::unique_ptr<TEinstellungenExterneDBForm> Form;

private:
    void ErzeugeForm();
};

class TEinstellungenExterneDBForm : public TqkForm {
public:
    TEinstellungenExterneDBForm(TComponent* aowner, TEinstellungenExterneDBCtrl* ctrl, Integer startzeile);
    ~TEinstellungenExterneDBForm() override;

    void InitMitDaten(Integer startzeile);
    void DatenInForm(const TEinstellungenExterneDBCtrlRec& R);
    void DatenAusForm(TEinstellungenExterneDBCtrlRec& R);

    // Handlers (public: tests and the class library raise them).
    void ListeDragDrop(Integer X, Integer Y);
    void cparse2Click();
    void eadresse1DblClick();
    void btnstandardClick();
    void FormKeyDown(Word& Key);

    TEinstellungenExterneDBCtrl* Ctrl;
    String acallbookreihenfolge;
    bool indateninform = false;
    // "Standardeinstellung" was clicked in this run: the entries no row shows hold the defaults.
    bool standardGeladen = false;

    std::array<TEdit*, 5> eName{}, eadresse{};
    std::array<TCheckBox*, 5> cparse{}, cweb{};
    std::array<TRadioButton*, 5> raf8{};  // rows 2 to 5; none for row 1
    std::array<TLabel*, 5> lheute{};
    TCheckBox *cimmerueberschreiben, *cwebseitefest, *cHTTPS, *cOptimierung, *eqrzscroll, *cEdge;
    TCheckBox *cwebasynchron, *calteversion;
    TPanel* pEdge;
    TListBox* Liste;
    TEdit *eqrzcom_user, *eqrzcom_pw;
    TqkBitBtn *btnhilfekv4, *btnstandard, *btnEndekv4, *btnabbruchkv4;

private:
    void Fokus(Integer zeile);
    // The HTTPS switch as loaded: the dialog never switches secure queries off.
    bool chttps_ = true;
};

// The call-book program chosen in the file-open dialog ("CALLBOOK.EXE" or "CALLBK96.EXE", an
// executable file); its folder is stored at once as the path of look-up entry 1 and put into
// pfad. UI thread.
bool CallbookProgrammAuswaehlen(String& pfad);

// A program chosen in the file-open dialog: its file name (letter case ignored) must be one of
// namen and it must be an existing, executable regular file; otherwise the error box with fehler.
// True with the program's folder. UI thread.
bool ProgrammAuswaehlen(const String& titel, std::initializer_list<const char16_t*> namen, const String& fehler,
                        String& ordner);

// The external look-up dialog at a row (0 none), modal. UI thread.
void ZeigeEinstellungenExterneDB(Integer zeile);
