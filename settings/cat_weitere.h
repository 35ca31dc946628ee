// The dialog "erweiterte CAT-Einstellungen" of one transceiver (TRX 1 to 4): the handshake lines
// of its port, six mode replacements, three transverter offset ranges and the automatic
// disconnect. It reads and writes the device group directly: OK stores at once, whatever the
// settings dialog does afterwards.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TComponent;

struct TCatEinstellungenWeitereCtrlRec {
    std::array<double, 3> ecatoffsetvon_d{}, ecatoffsetbis_d{}, ecatoffset_d{};
    std::array<String, 6> ecatmodetrx_s{}, ecatmodeprog_s{};
    Integer combodtrcat_i = 0;
    Integer combortscat_i = 0;
    bool cautotrennen_b = false;
};

class TCatEinstellungenWeitereCtrl {
public:
    // No owner: the application's.
    TCatEinstellungenWeitereCtrl(TComponent* owner, Byte TRX_nr);
    // Shows the dialog modally; on OK the edits are stored. True when confirmed. UI thread.
    bool Execute();
    void InitDatenRec(TCatEinstellungenWeitereCtrlRec& R) const;
    void SpeichereDatenRec(const TCatEinstellungenWeitereCtrlRec& R) const;

    TComponent* aowner;
    Byte trx_nr;
};

class TCatEinstellungenWeitereForm : public TqkForm {
public:
    TCatEinstellungenWeitereForm(TComponent* AOwner, TCatEinstellungenWeitereCtrl* ctrl);
    void DatenInForm(const TCatEinstellungenWeitereCtrlRec& R);
    // Takes over the edits into R (loaded beforehand): an empty offset keeps the loaded value.
    // False, with R unchanged, when an offset is no number; `fehler` then names it.
    bool DatenAusForm(TCatEinstellungenWeitereCtrlRec& R, String& fehler) const;
    // OK: every offset checked first; a refused one keeps the dialog open with a notice.
    void btnEndekv3Click();

    TComboBox *combortscat, *combodtrcat;
    std::array<TEdit*, 6> ecatmodetrx{}, ecatmodeprog{};
    std::array<TEdit*, 3> ecatoffsetvon{}, ecatoffsetbis{}, ecatoffset{};
    TCheckBox* cautotrennen;
    TqkBitBtn *btnEndekv4, *btnabbruchkv4;
    TCatEinstellungenWeitereCtrl* Ctrl;
};
