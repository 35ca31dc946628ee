// TDatenFkt: the base of the data functions (new record, change, delete, search), each through its
// own dialog, with the progress callback of long functions started from a list window. The public
// protocol asks the list controller on screen before it acts and tells it afterwards, so that the
// list shows the new, changed or found record; without a controller the caller names the record.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

// Progress of a long data function: a run starts (with the total), items are done (with the
// position), the run has ended; setting abbruch asks the function to stop.
enum enumDatenListeFormFortschritt { eDatenListeFormFInit = 0, eDatenListeFormFProgress = 1, eDatenListeFormFEnd = 2 };
using TDatenFortschritt = std::function<void(Integer modus, Integer aktuell, Integer gesamt, bool& abbruch)>;

// The hooks of a list controller around the data functions (the list controllers of the list
// library implement them).
class IDatenBrowCtrl {
public:
    virtual ~IDatenBrowCtrl() = default;
    // Fills TS with the references to delete (decimal texts); false when there are none.
    virtual bool VorLoeschen(TStrings& TS) = 0;
    virtual void NachLoeschen(bool ok) = 0;
    // The reference to change; false refuses.
    virtual bool VorAendern(Integer& aref) = 0;
    virtual void NachAendern(bool ok, Integer aref) = 0;
    virtual bool VorNeu() = 0;
    virtual void NachNeu(bool ok, Integer aref) = 0;
    virtual bool VorSuche() = 0;
    virtual void NachSuche(bool ok, Integer aref) = 0;
};

class TDatenFkt {
public:
    virtual ~TDatenFkt() = default;

    // The primitives, each with its dialog; the base changes, adds and deletes nothing.
    virtual bool Aendern(Integer aref, TComponent* aowner) { return (void)aref, (void)aowner, false; }
    virtual bool Neu(Integer& aref, TComponent* aowner) { return (void)aref, (void)aowner, false; }
    // aTS: the record references as decimal texts.
    virtual bool Loeschen(const TStrings& aTS) { return (void)aTS, false; }
    virtual bool Open() { return false; }
    virtual void Close() {}

    // The protocol. Change acts on the controller's record (or ref without one), new asks the
    // controller first, delete takes the controller's references (or ref without one).
    virtual bool Aendern(TComponent* aowner, IDatenBrowCtrl* BrowCtrl, Integer ref);
    virtual bool Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl);
    virtual bool Loeschen(IDatenBrowCtrl* BrowCtrl, Integer ref);
    // Derived classes: VorSuche, their search dialog, then NachSuche with the result and the
    // record found.
    virtual void Suche(IDatenBrowCtrl* BrowCtrl) { (void)BrowCtrl; }

    TDatenFortschritt OnFortschritt;
};
