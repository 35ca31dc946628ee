// The award check as the QSO entry reaches it (ILEDiplome): the filters read once, the check of
// the QSO being entered into the module's one hidden report box, its result as rich text, and a
// result file shown in the memo dialog "Protokoll". Registered by the module's start. UI thread.
#pragma once

#include "entry/panes/le_diplome_rolle.h"

#include <memory>

class TRichEdit;

class TLEDiplomeDienst final : public ILEDiplome {
public:
    TLEDiplomeDienst();
    ~TLEDiplomeDienst() override;
    bool DiplomPruefen(TdbProject* logbuch, TdbQSO& qso) override;
    std::string DiplomErgebnisRTF(TdbProject* logbuch, TdbQSO& qso) override;
    void ZeigeCheckergebnis(const String& datei) override;

private:
    std::unique_ptr<TRichEdit> box_;
};
