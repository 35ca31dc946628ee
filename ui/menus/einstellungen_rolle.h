// The program settings (kv_settings) as the privacy dialog reaches them: the settings pages its
// details links open.
#pragma once

#include "foundation/rollen.h"

class IEinstellungen {
public:
    virtual ~IEinstellungen() = default;
    // The settings of the external web call-book databases, modal. UI thread.
    virtual void EinstellungLEWeb() = 0;
    // The program settings at their GPS page (page 4), modal. UI thread.
    virtual void EinstellungGPS() = 0;
};

// Until the settings are there: both links say that the settings are missing.
class TEinstellungenNull : public IEinstellungen {
public:
    void EinstellungLEWeb() override;
    void EinstellungGPS() override;
};

TRolle<IEinstellungen>& EinstellungenRolle();
inline IEinstellungen& Einstellungen() { return EinstellungenRolle()(); }
