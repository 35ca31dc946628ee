// The page "CAT" of the program settings: four transceivers (maker, type, port, baud rate, CI-V
// address and switches each), the transceiver in use, the polling, and a test tab that connects to
// a transceiver, polls frequency and mode and shows what it sends.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/smallctrls.h"
#include "settings/einstellungen_form.h"

#include <array>

class TZelkLinie;

class TEinstellungenKVFormCAT : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormCAT(TEinstellungenKVForm* AOwner);
    ~TEinstellungenKVFormCAT() override;

    // The controls of one transceiver's tab and its two radio buttons.
    struct TTrx {
        TTabSheet* tab = nullptr;
        TComboBox *manu = nullptr, *typsort = nullptr, *typunsort = nullptr, *port = nullptr, *baud = nullptr;
        TLabel *lTyp = nullptr, *lPort = nullptr, *lBaud = nullptr, *lCiv = nullptr;
        TEdit* civ = nullptr;
        TPanel* steuerung = nullptr;
        TCheckBox *stop1 = nullptr, *vcc = nullptr, *safemode = nullptr, *nmoder = nullptr, *zurueck = nullptr,
                  *nmode = nullptr;
        TButton* weitere = nullptr;
        TRadioButton *rcat = nullptr, *rtest = nullptr;
        // The guide lines from the labels to maker, type, port, baud rate and address.
        TZelkLinie *lnManu = nullptr, *lnTyp = nullptr, *lnPort = nullptr, *lnBaud = nullptr, *lnCiv = nullptr;
    };

    // Maker and type changes of transceiver n (1 to 4); `sortiert`: the change came from the
    // sorted list (the operator's choice).
    void ManuChange(Integer n);
    void TypChange(Integer n, bool sortiert);
    void btnConcatClick();
    void btnDisccatClick(TObject* Sender);
    void TimerCATTimer();
    // Vetoes leaving the test tab while "Trennen" is enabled.
    void pagescatChanging(bool& AllowChange);
    // Resize of the content panel: a bottom-aligned page control keeps the top 100 units free.
    void PanelInhaltResize();
    // Lets through only backspace and hexadecimal digits.
    static void CIVTaste(Char& Key);
    void WMCatZeichen(TMessage& m);
    // The type chosen for transceiver n (the table-order list); empty for none.
    String GetCatTyp(Integer n) const;

    TPageControl* pagescat;
    TTabSheet *tabcatallgemein, *tabcattest;
    std::array<TTrx, 5> trx{};  // 1 to 4
    TRadioButton *rcataus, *rcatintervall, *rcatabfrage;
    TCheckBox *checkautocat, *checkverzoegertcat, *checkcatstandardtimerV2, *checkcatstandardtimerV3;
    TTrackBar* _trackcat;
    TCheckBox* checkprotokollcat;
    TButton *btnConcat, *btnDisccat;
    TLabel *lblModecat, *lblQrgcat, *lblTimecat, *lblTrxInfo;
    TMemo *memStrRxcat, *memAllRxcat;
    TTimer* TimerCAT;
    bool start = false;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;

private:
    void BaueTrx(Integer n);
    bool typWechsel_ = false;
};
