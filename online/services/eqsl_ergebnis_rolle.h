// The result window of the confirmation imports (kv_qsl, TEQSLErgebnisCtrl) as the online services
// reach it: the QSOs an eQSL, LoTW or other external import confirmed, changed or left.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TdbProject;

class IEQSLErgebnis {
public:
    virtual ~IEQSLErgebnis() = default;
    // The result window for the imports of a kind (1 LoTW, 2 eQSL, else the external ADIF imports)
    // into logbook `name`; modal when the user asked for it, else only noted. UI thread.
    virtual void Zeige(Integer art, TdbProject* logbuch, const AnsiString& name, bool modal) = 0;
};

// Until the result window is there: asked for, it says that it is missing; after an import it
// shows nothing.
class TEQSLErgebnisNull : public IEQSLErgebnis {
public:
    void Zeige(Integer art, TdbProject* logbuch, const AnsiString& name, bool modal) override;
};

TRolle<IEQSLErgebnis>& EQSLErgebnisRolle();
inline IEQSLErgebnis& EQSLErgebnis() { return EQSLErgebnisRolle()(); }
