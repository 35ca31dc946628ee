// The page "Extern" (menu entry "Externe Logs") of the program settings: the six log files of
// other programs that the QSO entry takes QSOs over from, and the options of that takeover. The
// search buttons put a chosen file into their row; the button "Call-Gearbeitet-Datei für WSJT-X"
// writes the worked-calls files into the folders the rows name.
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TScrollBox;

class TEinstellungenKVFormExterneLogs : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormExterneLogs(TEinstellungenKVForm* AOwner);

    // Handlers. UI thread.
    void btnexternadifClick(Integer zeile);  // 0 to 5
    void cexternadif1autoClick(TCheckBox* box);
    void cexternadifimmerClick();
    void cexternadifanzeigenClick();
    void cexternadifKVCallCloudBatchClick();
    void btnwsjtxClick();

    TScrollBox* ScrollBox1;
    std::array<TEdit*, 6> eexternadif{}, eexternadifk{};
    std::array<TqkBitBtn*, 6> btnexternadif{};
    std::array<TCheckBox*, 6> cexternadifauto{};
    TCheckBox *cexternadifimmer, *cexternadifanzeigen, *cexternadifanzeigenListe, *cexternadifhrdfast;
    TCheckBox *cExternADIFVorgaben, *cExternADIFLoc, *cexternadifKVCallCloudBatch, *cwsjtxanzeigen;
    TLabel *lwsjtxAdresse, *lwsjtxPort, *lhinweisWSJTX, *Label252;
    TEdit *ewsjtxAdresse, *ewsjtxPort;
    TqkBitBtn* btnwsjtx;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
