// Tshowqsos: the modal QSO list (form "showqso", caption "Zuvuzev") that other windows open over
// themselves: a logbook's complete list, or the QSOs with one value of one field, optionally on one
// band and mode. It hosts the QSO list grid as list 41. UI thread.
#pragma once

#include "log/list/qso_liste.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

class TdbProject;
class TdbQSO;

class Tshowqsos : public TqkForm {
public:
    // init: owner, list kind, logbook and whether the opener positions the list before it fills.
    Tshowqsos(TComponent* owner, enumShowLogWas was, TdbProject* logbuch, bool startohneaktualisierung);
    ~Tshowqsos() override;

    void ForceLowHighKey(const String& low, const String& high);
    void PreFormDestroy();
    // The close query's store: columns and the window's bounds into the logbook record.
    void SpeichereFensterZuvuzev();
    void btnaendernClick(TObject* Sender);

    enumShowLogWas eShowLogWas = eShowZuvuzev;
    TdbProject* dbProject = nullptr;
    bool Startohneaktualisierung = false;
    String LowKeyVorgabe, highKeyVorgabe;
    std::unique_ptr<TdbQSO> dbQSOBrow;
    std::unique_ptr<TDatenQSOBrowCtrl> BrowCtrl;
    bool aktiv = false;

    TqkBrow* BrowLog = nullptr;
    TqkPaintPanel *panelbuttonskv4 = nullptr, *panelschalter = nullptr;
    TLabel *Label3kv4 = nullptr, *lZuvuzeveintraegekv4 = nullptr;
    TqkBitBtn *btnEndekv4 = nullptr, *btnSucheKv4 = nullptr, *btnSetupKv4 = nullptr, *btnaendern = nullptr;
    TTimer* TimerFormshow = nullptr;

private:
    bool gespeichert_ = false;
};
