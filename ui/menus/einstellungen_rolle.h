// The program settings (kv_settings) as the privacy dialog and the online services reach them: the
// settings pages the privacy dialog's details links open, and the external look-up dialog that the
// entry's panes and its settings open through the online services.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class IEinstellungen {
public:
    virtual ~IEinstellungen() = default;
    // The settings of the external web call-book databases, modal. UI thread.
    virtual void EinstellungLEWeb() = 0;
    // The external look-up dialog at an entry (`zeile`, 0 the first), modal. UI thread.
    virtual void EinstellungenExterneDB(Integer zeile) = 0;
    // The program settings at their GPS page (page 4), modal. UI thread.
    virtual void EinstellungGPS() = 0;
};

// Until the settings are there: each of them says that the settings are missing.
class TEinstellungenNull : public IEinstellungen {
public:
    void EinstellungLEWeb() override;
    void EinstellungenExterneDB(Integer zeile) override;
    void EinstellungGPS() override;
};

TRolle<IEinstellungen>& EinstellungenRolle();
inline IEinstellungen& Einstellungen() { return EinstellungenRolle()(); }
