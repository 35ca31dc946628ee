// What the DXCC award tab and the award functions share with the statistics window, which lies
// above them: the state of a running DXCC award update (the window asks it to stop when it changes
// page or closes) and the window's accessors the award tab calls on the window it is placed on.
// Everything runs on the UI thread.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TdbProject;
class TObject;
class TqkForm;
class TWinControl;

// The running update of the DXCC award as the statistics window sees it: the award's function
// object answers, whose own fields hold the state.
class IDXCCAwardLauf {
public:
    virtual ~IDXCCAwardLauf() = default;
    // Whether the award's update runs. UI thread.
    virtual bool InAktualisieren() = 0;
    // Asks the award's update to stop at its next unit of work (the request stays until a run
    // starts). UI thread.
    virtual void AbbruchAnfordern() = 0;
};
// Until the award functions are there: no update runs.
class TDXCCAwardLaufNull final : public IDXCCAwardLauf {
public:
    bool InAktualisieren() override { return false; }
    void AbbruchAnfordern() override {}
};
TRolle<IDXCCAwardLauf>& DXCCAwardLaufRolle();

// The statistics window's accessors for a tab placed on it (the window only as a base form).
class IStatalleFenster {
public:
    virtual ~IStatalleFenster() = default;
    // Whether f is a statistics window. UI thread.
    virtual bool FormIstStatalle(TObject* f) = 0;
    // The window's kind, activity, pending close and logbook. UI thread.
    // The kind as its set of kind bits.
    virtual Cardinal Statalle_StatWas(TqkForm* StatOwner) = 0;
    virtual bool Statalle_Aktiv(TqkForm* StatOwner) = 0;
    virtual bool Statalle_Closeverlangt(TqkForm* StatOwner) = 0;
    virtual TdbProject* Statalle_dbProject(TqkForm* StatOwner) = 0;
    // The window's content panel. UI thread.
    virtual TWinControl* Statalle_Hauptpanel(TqkForm* StatOwner) = 0;
    // The window's close command. UI thread.
    virtual void Statalle_Beenden(TqkForm* StatOwner, TObject* Sender) = 0;
};
// Until the statistics are there: no form is a statistics window.
class TStatalleFensterNull final : public IStatalleFenster {
public:
    bool FormIstStatalle(TObject*) override { return false; }
    Cardinal Statalle_StatWas(TqkForm*) override { return 0; }
    bool Statalle_Aktiv(TqkForm*) override { return false; }
    bool Statalle_Closeverlangt(TqkForm*) override { return false; }
    TdbProject* Statalle_dbProject(TqkForm*) override { return nullptr; }
    TWinControl* Statalle_Hauptpanel(TqkForm*) override { return nullptr; }
    void Statalle_Beenden(TqkForm*, TObject*) override {}
};
TRolle<IStatalleFenster>& StatalleFensterRolle();
