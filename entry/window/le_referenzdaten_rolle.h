// The reference data editors (kv_refdata) as the QSO entry reaches them: the station list, the
// station remark and the picks of the further-data dialog.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <memory>

class ILEStation;

class ILEReferenzdaten {
public:
    virtual ~ILEReferenzdaten() = default;
    // The station list; nullptr: the entry has none. UI thread.
    virtual std::unique_ptr<ILEStation> ErstelleStation() = 0;
    // TdbStation (kind eStation) FindeNr, setBem, Change: the remark into the station entry of that
    // number; false when there is none. UI thread.
    virtual bool StationBemerkung(const String& nr, const String& bem) = 0;
    // The picks of the further-data dialog, each modal; empty: nothing picked. TDatenLDKFkt.HoleLDKNr
    // / HoleLDKNrErgebnis for a DXCC (empty: all), TDatenIOTAFkt.HoleIOTANr,
    // TDatenUSStateFkt.HoleUSStateNr, TDatenUSCountyFkt.HoleUSCountyKZ with the state as
    // preselection, and the QSL manager picks (the Dorrik list first, then the Marquel list).
    // UI thread.
    virtual String HoleLDKNr(const String& dxcc) = 0;
    virtual String HoleIOTANr() = 0;
    virtual String HoleUSStateNr() = 0;
    virtual String HoleUSCountyKZ(const String& state) = 0;
    virtual String HoleQSLvia() = 0;
};

// Until the reference data editors are there: no station list, no remark stored, and each pick
// says that the editors are missing and picks nothing.
class TLEReferenzdatenNull : public ILEReferenzdaten {
public:
    std::unique_ptr<ILEStation> ErstelleStation() override;
    bool StationBemerkung(const String&, const String&) override { return false; }
    String HoleLDKNr(const String& dxcc) override;
    String HoleIOTANr() override;
    String HoleUSStateNr() override;
    String HoleUSCountyKZ(const String& state) override;
    String HoleQSLvia() override;
};

TRolle<ILEReferenzdaten>& LEReferenzdatenRolle();
inline ILEReferenzdaten& LEReferenzdaten() { return LEReferenzdatenRolle()(); }
