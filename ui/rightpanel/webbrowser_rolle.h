// The embedded web browser of the online services as the right-hand panel and the QSO entry's web
// panes reach it: a browser for the panel's help and information pages, the browser object of a web
// pane with its activation hint and address edit, and the login of the propagation page. Its
// provider registers it at start (foundation/rollen.h); until then the pages have no browser and a
// pane holds none.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TComponent;
class TControl;
class TWinControl;
class TqkWebbrowSystem;

// An embedded browser; the control is owned by the component it was made for.
class IRechtsWebbrow {
public:
    virtual ~IRechtsWebbrow() = default;
    virtual TControl* Control() = 0;
    virtual void SetShowButtons(bool v) = 0;
    virtual void SetShowTitel(bool v) = 0;
    virtual void NavigateTo(const String& adresse) = 0;
};

class IWebbrowser {
public:
    virtual ~IWebbrowser() = default;
    // A browser owned by owner, shown in parent (TqkWebbrow); none: the page has no browser. UI
    // thread.
    virtual IRechtsWebbrow* ErstelleWebbrow(TComponent* owner, TWinControl* parent) = 0;
    // TqkWebbrow: whether the pane holds its embedded browser object. UI thread.
    virtual bool WebbrowserObjektDa(TqkWebbrowSystem* pane) = 0;
    // TqkWebbrow.lwebbrowseraktivieren: shows or hides the pane's hint to activate the browser. UI
    // thread.
    virtual void WebbrowserHinweis(TqkWebbrowSystem* pane, bool sichtbar) = 0;
    // TqkWebbrow.AktiviereEdit: the pane's address edit gets the focus. UI thread.
    virtual void WebbrowserAktiviereEdit(TqkWebbrowSystem* pane) = 0;
    // TWebSS.LoginGorlan: logs the propagation page in the pane in with call and locator. UI thread.
    virtual void LoginGorlan(TqkWebbrowSystem* pane, const String& call, const String& locator) = 0;
};

// Until the online services register: no browser, no browser object, no hint, no login.
TRolle<IWebbrowser>& WebbrowserRolle();
IWebbrowser& Webbrowser();
