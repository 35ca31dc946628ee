// The program settings (kv_settings) as the device and call-book panels of the right-hand panel
// reach them: the settings controllers behind their fields.
#pragma once

#include "foundation/rollen.h"

#include <memory>

class IEinstellungenExterneDBCtrl;
class IEinstellungenKVCtrl;

class IEinstellungenRechts {
public:
    virtual ~IEinstellungenRechts() = default;
    // The settings dialog's controller without a dialog form; nullptr: the panels make none and
    // show only what needs no settings. UI thread.
    virtual std::unique_ptr<IEinstellungenKVCtrl> ErstelleEinstellungenKVCtrl() = 0;
    // The external call-book databases' settings controller; nullptr as above. UI thread.
    virtual std::unique_ptr<IEinstellungenExterneDBCtrl> ErstelleEinstellungenExterneDBCtrl() = 0;
};

// Until the settings are there: no controllers.
class TEinstellungenRechtsNull : public IEinstellungenRechts {
public:
    std::unique_ptr<IEinstellungenKVCtrl> ErstelleEinstellungenKVCtrl() override;
    std::unique_ptr<IEinstellungenExterneDBCtrl> ErstelleEinstellungenExterneDBCtrl() override;
};

TRolle<IEinstellungenRechts>& EinstellungenRechtsRolle();
inline IEinstellungenRechts& RechtsEinstellungen() { return EinstellungenRechtsRolle()(); }
