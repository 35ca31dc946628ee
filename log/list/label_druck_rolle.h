// What the QSO selection for printing needs of label printing (kv_labels_printing): the test for
// labels already printed, the QSL suggestion list and the label window that embeds the
// selection (greying it while the selection runs a dialog or a long loop).
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/classes.h"

class TCustomForm;
class TdbProject;
class TdbQSO;

class ILabelDruckAuswahl {
public:
    virtual ~ILabelDruckAuswahl() = default;
    // Whether the printed-labels table holds a label for the current QSO's call sign (first 20
    // characters), mode and band. UI thread.
    virtual bool Bereitsgedruckt(TdbQSO& qso) = 0;
    // Shows the QSL suggestion list of the call and fills `liste` with the record references the
    // operator chose; exceptions are caught inside. UI thread.
    virtual void ZeigeQSLVorschlagsliste(TdbProject* dbLabel, const String& call, Integer qsonr, bool vonLogCheck,
                                         TStrings& liste, bool vormerkerAusschliessen, bool email) = 0;
    // Whether `f` is the label printing window; its AusHauptForm and InHauptForm grey and restore
    // it. UI thread.
    virtual bool IstLabelFenster(TCustomForm* f) = 0;
    virtual void AusHauptForm(TCustomForm* f) = 0;
    virtual void InHauptForm(TCustomForm* f) = 0;
};

// Until label printing is there: nothing was printed, the suggestion list chooses nothing (the
// QSO is moved as it stands), no window is the label window.
class TLabelDruckAuswahlNull final : public ILabelDruckAuswahl {
public:
    bool Bereitsgedruckt(TdbQSO&) override { return false; }
    void ZeigeQSLVorschlagsliste(TdbProject*, const String&, Integer, bool, TStrings&, bool, bool) override {}
    bool IstLabelFenster(TCustomForm*) override { return false; }
    void AusHauptForm(TCustomForm*) override {}
    void InHauptForm(TCustomForm*) override {}
};

TRolle<ILabelDruckAuswahl>& LabelDruckAuswahlRolle();
inline ILabelDruckAuswahl& LabelDruckAuswahl() { return LabelDruckAuswahlRolle()(); }
