// The start screen, its calendar and the trace monitor (kv_mainwin_start) as the main window and
// the QSO entry reach them.
#pragma once

#include "core/settings/setup_layout.h"
#include "foundation/rollen.h"
#include "mainwin/window/haupt_dienste.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"

#include <vector>

class TPicture;

class IStartseite {
public:
    virtual ~IStartseite() = default;
    // The calendar page shown now: 1 week, 2 month, 0 other. UI thread.
    virtual Integer KalenderSeite() = 0;
    // Shows the start screen's calendar window and rebuilds its calendar. UI thread.
    virtual void ZeigeKalenderForm() = 0;
    // Switches the start screen to scheme `schema` (sub-scheme `sub`). Callers that find no start
    // screen registered take the scheme into the layout settings themselves. UI thread.
    virtual void ChangeFarbschema(enumFarbschema schema, Integer sub) = 0;
    // The start screen adapts its font sizes to the zoom. UI thread.
    virtual void AnpassungFontsize() = 0;
    // The main window's position, size and state into the layout settings. UI thread.
    virtual void SpeicherFensterKoordinaten() = 0;
    // Rebuilds the quick-start bar (after its colour changed as well when `farbe`). UI thread.
    virtual void SchnellstartleisteNeu(bool farbe) = 0;
    // The quick-start button table (62 entries). UI thread.
    virtual std::vector<TSchnellstartKnopf> Schnellstartknoepfe() = 0;
    // Draws the substitute menu picture of a module (map, labels, statistics) for text `s` into
    // `bild`; answers its background colour. UI thread.
    virtual TColor ErstelleErsatzmenueBild(TPicture* bild, const String& s) = 0;
    // The trace monitor window, made once and shown. UI thread.
    virtual void ZeigeSQLMonitor() = 0;
    // The text of the trace monitor's tethering-call field ("tethercall" while untouched, empty
    // while the window is closed). UI thread.
    virtual String SQLMonitorTetherCall() = 0;
    // Takes over the text of the open trace monitor window, closes it and shows a new one holding
    // that text. UI thread.
    virtual void SQLMonitorNeu() = 0;
};

// Until the start screen is there: no calendar page (the stored one stays), no quick-start
// buttons, no substitute pictures, the main window keeps its coordinates itself, and the calendar
// and trace monitor links say that the module is missing.
class TStartseiteNull : public IStartseite {
public:
    Integer KalenderSeite() override { return 0; }
    void ZeigeKalenderForm() override;
    void ChangeFarbschema(enumFarbschema, Integer) override {}
    void AnpassungFontsize() override {}
    void SpeicherFensterKoordinaten() override;
    void SchnellstartleisteNeu(bool) override {}
    std::vector<TSchnellstartKnopf> Schnellstartknoepfe() override { return {}; }
    TColor ErstelleErsatzmenueBild(TPicture*, const String&) override { return clNone; }
    void ZeigeSQLMonitor() override;
    String SQLMonitorTetherCall() override { return String(); }
    void SQLMonitorNeu() override;
};

TRolle<IStartseite>& StartseiteRolle();
inline IStartseite& Startseite() { return StartseiteRolle()(); }
