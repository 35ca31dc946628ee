// The page "Keyer" of the program settings: the CW keyer in use (none, serial-line keying, CAT
// commands, WinKeyer or the sound card), each kind's settings, the keyer texts and a test that
// opens a keyer and sends a text.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/spin_edit.h"
#include "settings/einstellungen_form.h"

class TZelkLinie;

class TEinstellungenKVFormKeyer : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormKeyer(TEinstellungenKVForm* AOwner);

    void PTTPortChange();
    void WinkeyPortChange();
    void SoundGeraetChange();
    void cbxTrxManufactKeyerCatChange();
    void TypChange(bool sortiert);
    void KeyerCatTRXClick(Integer nr);
    void btnKeyerTexteClick();
    void btnConKeyerClick();
    void btnDiscKeyerClick();
    void pageskeyerChanging(bool& AllowChange);
    // The CAT page tells a transceiver's maker and type (reset: cleared); 1 and 2 count.
    void setKeyerNachCat(Integer Nr, bool reset, Integer Manu, const String& Typ);
    // CAT keying is possible with the chosen maker: one other than "---", ICOM and YAESU.
    bool CatMoeglich() const;

    TPageControl* pageskeyer;
    TTabSheet *tabkeyerallgemein, *tabkeyerptt, *tabKeyerCAT, *tabkeyerwinkey, *tabkeyersound, *tabKeyerTest;
    TRadioButton *rKeyerNone, *rKeyerPTT, *rKeyerCat, *rKeyerWinKey, *rKeyerSound;
    TButton* btnKeyerTexte;
    TCheckBox* CheckBox2;
    // PTT.
    TComboBox *cbxComportkeyerPTT, *cbxComBaudKeyerPTT, *cbxComLineKeyerPTT;
    TPanel* pKeyerPTT;
    TCheckBox *check1SBKeyerPTT, *checkVCCKeyerPTT;
    TSpinEdit* eKeyer_PTT_Speed;
    // CAT.
    TRadioButton *rKeyerCatTRX1, *rKeyerCatTRX2, *rKeyerCatTRXanderer;
    TPanel *pKeyerCatTRXanderer, *pKeyerCatSteuerung;
    TComboBox *cbxTrxManufactKeyerCat, *cbxTrxTypsortkeyercat, *cbxTrxTypunsortkeyerCat, *cbxComportKeyercat,
        *cbxComBaudkeyercat;
    TLabel *lTypKeyerCat, *lPortKeyerCat, *lBaudKeyerCat, *lCivKeyerCat, *lkeyericomyaesu;
    TCheckBox *check1SBkeyercat, *checkVCCkeyercat;
    TEdit* edtIcomAdrkeyerCat;
    TZelkLinie *lnTypKeyerCat, *lnPortKeyerCat, *lnBaudKeyerCat, *lnCivKeyerCat;
    TSpinEdit* eKeyer_CAT_Speed;
    // WinKeyer.
    TComboBox *cbxComportKeyerWinKey, *cbxComBaudKeyerWinKey;
    TPanel* pKeyerWinkey;
    TCheckBox *check1SBKeyerWinKey, *checkVCCKeyerWinKey;
    TSpinEdit* eKeyer_Winkey_Speed;
    // Sound card.
    TComboBox *cbKeyer_Sound_Geraet, *cbKeyer_Sound_Zeichenabstand, *cbKeyer_Sound_Volume;
    TPanel* pKeyerSoundSteuerung;
    TSpinEdit *eKeyer_Sound_Speed, *eKeyer_Sound_Freq;
    // Test.
    TRadioButton *rKeyerTestPTT, *rKeyerTestCat, *rKeyerTestWinkey, *rKeyerTestSound;
    TEdit* qkEdit1;
    TButton *btnConKeyer, *btnDiscKeyer;
    TCheckBox* checkprotokollkeyer;
    bool start = false;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;

private:
    bool typWechsel_ = false;
};
