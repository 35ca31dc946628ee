// The reconciliation's module on the main window (eHauptModul_Abgleich): shows the window on the
// main tab, refuses a module switch while a step runs (and turns it into a stop), forwards keys,
// side panel and zoom while the window is shown, and offers its entry to the function search.
// The statistics rebuild reports its running counts through OnStatistikFortschritt. UI thread.
#pragma once

#include "mainwin/window/haupt_modul.h"

#include <memory>

class TAktualisierenCtrl;

class TKVModulAbgleichFkt : public TKVModul {
public:
    TKVModulAbgleichFkt();
    ~TKVModulAbgleichFkt() override;

    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;
    String NebenFunktionen() override;
    String NebenKeywords() override;

    void ZeigeAufHaupttab(enumNebenFkt eNebenFkt, const String& sNebenFktParam);
    // The window is shown and usable on the main tab.
    bool IstAktiv() const;
    // Called by the statistics rebuild once per QSO (gesamt 0) and at its end (gesamt = aktuell).
    void OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd, Integer WAEAdd,
                                Integer WAZAdd, Integer IOTAADD, Integer WASAdd, Integer CountyAdd, Integer ContAdd,
                                Integer LocAdd);

    std::unique_ptr<TAktualisierenCtrl> AktualisierenCtrl;
    Integer projectautorehaupttab = 0;
};

extern TKVModulAbgleichFkt* oKVModulAbgleichFkt;
// The side-function caption of the function search ("#" + translation), empty before the first
// NebenFunktionen and after the module ended.
String& AbgleichNebenFunktionCaption();
