// The log pane of an entry window: the entry settings build its handle (which owns the pane form
// in the window's lower left panel) and the window calls it on the road of a QSO. The window
// reaches it only through this interface.
#pragma once

#include "platform/rtl/types.h"
#include "ui/browser/brow_typen.h"

#include <functional>
#include <memory>

class TLogEingabeAM;

// The list view an entry tab keeps while another tab is shown.
struct TLETabListe {
    bool gesetzt = false;
    String suchtext, lkey, hkey, filter, keystr;
    Integer keynr = 0, ref = 0;
};

class TLELog {
public:
    virtual ~TLELog() = default;
    // Builds the pane's list and look (the window's form build).
    virtual void DoOnCreateBrow(bool initialformcreate) = 0;
    // Releases the list's held-back data access; true when it did (and prepared the next QSO).
    virtual bool InitBrowInLocktimer() = 0;
    // Follows the typed call; restarttimer set when the call-change timer is to be restarted.
    virtual void UpdateBrowInCallChange(const String& call, bool& restarttimer) = 0;
    // Positions the list on a QSO (after a save).
    virtual void Updatebrowser(Integer ref) = 0;
    // The two steps around preparing the next QSO.
    virtual void UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen, Integer& datref,
                                         enumBrowRefMode& refmode, Integer& doresetbrow, bool loeschefilter) = 0;
    virtual void UpdateBrowInPreeingabe2(bool LogReduziertAnzeigen, Integer datref, enumBrowRefMode refmode,
                                         Integer doresetbrow) = 0;
    virtual void setLogWirdReduziertAngezeigt(bool b) = 0;
    // The view of the QSOs of the typed call after the call field was left, and back.
    virtual void EinschraenkungAnsicht(const String& key) = 0;
    virtual void EinschraenkungAnsichtZurueck() = 0;
    // The list view of the tab that is left, and of the tab that is entered.
    virtual void WerteFuerTabSettingsBrow(TLETabListe& t) = 0;
    virtual void InitAusTabSettingsBrow(const TLETabListe& t) = 0;
    // The pane's part of the window's close or hide, and of its destruction.
    virtual void DoFormCloseOderHide() = 0;
    virtual void PreDestroy() = 0;
};

struct TLELogHooks {
    // TLEControlLog.Create: the log pane handle of a window, which builds the pane into the window's
    // `paneluntenlinks` (entry settings). Unset: the window has no log pane.
    std::function<std::unique_ptr<TLELog>(TLogEingabeAM& w)> Erzeuge;
};
TLELogHooks& LELogHooks();
