// What the DXCC award tab and the award functions share with the statistics window, which lies
// above them: the state of a running DXCC award update (the window asks it to stop when it changes
// page or closes) and the window's accessors the award tab calls on the window it is placed on.
// Everything runs on the UI thread.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TBevel;
class TControl;
class TdbProject;
class TLabel;
class TObject;
class TPanel;
class TqkBrow;
class TqkForm;
class TSRGradient;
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
    // Lays out a tab's title bar and button bar like the window's own tabs: colours, gradients,
    // bevels, the bar's height and, in the page-switcher layout, the help button, the centre
    // elements and the right-hand group in the bar's three groups. Every control may be none;
    // logo has no effect. UI thread.
    virtual void Statalle_AnpassungBereich(TqkForm* StatOwner, TPanel* paneloben, TLabel* lCaption,
                                           TSRGradient* gradientoben, TSRGradient* gradientunten, TPanel* panelunten,
                                           TBevel* bevelunten, TBevel* bevelunten2, TPanel* panelbuttons,
                                           TPanel* btnRandrechts, TPanel* btnRandlinks, TPanel* panelAbstand,
                                           bool logo, TControl* panelbuttonsrechts, TControl* panelbuttonsmitte1,
                                           TControl* panelbuttonsmitte2, TControl* btnHilfe) = 0;
    // Gives a record list on a tab the window's list look. UI thread.
    virtual void Statalle_AnpassungLayoutBrow(TqkForm* StatOwner, TqkBrow* brow) = 0;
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
    void Statalle_AnpassungBereich(TqkForm*, TPanel*, TLabel*, TSRGradient*, TSRGradient*, TPanel*, TBevel*, TBevel*,
                                   TPanel*, TPanel*, TPanel*, TPanel*, bool, TControl*, TControl*, TControl*,
                                   TControl*) override {}
    void Statalle_AnpassungLayoutBrow(TqkForm*, TqkBrow*) override {}
};
TRolle<IStatalleFenster>& StatalleFensterRolle();
