// TLogCControlRechtsCtrl: the log check's part of the main window's side panel while the overview
// is the active module window. On the tile page it offers the overview switches; with the search
// window's result list the list's settings (an embedded log-list panel); with the duplicate option
// on the fields that decide when two QSOs count as duplicates. Every change is stored at once.
// UI thread.
#pragma once

#include "ui/rightpanel/rechts_seitenpanel.h"

#include <memory>

class TControl;
class TLogCheckForm_Uebersicht;

struct TLogCRechtsRec {
    bool LC_DuplikatMode_b = false;           // inverse of LC_DuplikatModeIgnorieren
    bool LC_DuplikatModeGruppen_b = false;
    bool LC_DuplikatUTC_b = false;            // inverse of LC_DuplikatUTCIgnorieren
    bool LC_DuplikatBandStattFreq_b = false;
    bool Uebersichtsfenster_b = false;        // LC_mitUebersicht
    bool Animationen_b = false;               // UebersichtsfensterAnimationen
};

struct TLogCRechtsIDRec {
    Integer ID_Gruppe_Listen = 0;
};

class TLogCControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    explicit TLogCControlRechtsCtrl(TLogCheckForm_Uebersicht* owner);
    ~TLogCControlRechtsCtrl() override;

    // The base's Init with the colour of the log check, not in a sub level.
    void init(TqkForm* owner);
    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    // Repaints the field-choice button in its normal state (through its mouse-leave handler).
    static void ZeichneBtnFeldauswahl(TControl* c);
    void UebersichtUmschalten(bool an);
    // The panel shows the search view (the search panel lies in the overview and is visible).
    bool SuchAnsicht() const;

    TLogCRechtsRec RechtsRec;
    std::unique_ptr<TControlRechtsCtrlCustom> LogsControlRechtsCtrl;
    TLogCRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TLogCControlRechtsCtrl"; }

private:
    void Lade();
    TLogCheckForm_Uebersicht* uebersicht_;
};
