// The flag map object of the entry's small flag window: the flag card as the map a TFlagge lies on,
// and the flag control once it is made.
#pragma once

#include "ui/reftables/flagge.h"

class TLogEingabeAM;

class TLEDXFlagge : public IFlaggeKarte {
public:
    TLEDXFlagge(TLogEingabeAM& w, TWinControl* panel) : w_(w), panel_(panel) {}
    ~TLEDXFlagge() override;
    TLEDXFlagge(const TLEDXFlagge&) = delete;
    TLEDXFlagge& operator=(const TLEDXFlagge&) = delete;

    // Makes the flag control on the panel (hidden until it shows a flag).
    void ErstelleFlagge(TPopupMenu* menue);
    // Shows the flag of the entity (a pseudo number for mobile calls), centred on the panel.
    void ZeigeADIF(Integer adif);

    // The flag control; none before it is made or once its parent freed it.
    TFlagge* Flagge() const;

    bool zeigeflagge() const override { return true; }
    bool hatDxFlagge() const override { return true; }
    TControl* OwnerPanel() const override { return panel_; }
    bool stopflaggen() const override { return false; }
    bool czeichneDL() const override { return false; }
    bool czeichneFlaggend() const override { return false; }
    TImage* _GetKarteImage() const override { return nullptr; }
    TComponent* GetOwner() const override;

private:
    TLogEingabeAM& w_;
    TWinControl* panel_;
    TFlagge* flagge_ = nullptr;
};
