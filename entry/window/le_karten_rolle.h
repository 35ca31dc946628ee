// The maps (kv_maps) as the QSO entry window reaches them: the keys offered to an open modal large
// map window (the map pane's own needs: entry/panes/le_karten_rolle.h).
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"
#include "platform/vcl/messages.h"

class TLogEingabeAM;

class ILEKartenTasten {
public:
    virtual ~ILEKartenTasten() = default;
    // TKVModulKartenFkt.DoFormKeyDownModal: the key of the entry window offered to an active modal
    // large map window; true when that window took it. UI thread.
    virtual bool KeyDownModal(TLogEingabeAM* owner, Word& Key, TShiftState Shift) = 0;
};

// Until the maps are there: no map window takes a key.
class TLEKartenTastenNull : public ILEKartenTasten {
public:
    bool KeyDownModal(TLogEingabeAM*, Word&, TShiftState) override { return false; }
};

TRolle<ILEKartenTasten>& LEKartenTastenRolle();
inline ILEKartenTasten& LEKartenTasten() { return LEKartenTastenRolle()(); }
