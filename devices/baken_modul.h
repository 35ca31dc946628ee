// The beacon module of the main window (eHauptModul_Baken): shows the beacon window on the main
// tab (newer window generation) or modally, hides it, drops preloaded windows, passes zoom and
// right-hand-panel events on and names its entry for the function search. Made by the module
// devices.baken. UI thread only.
#pragma once

#include "mainwin/window/haupt_modul.h"

#include <memory>

class TBakenCtrl;

class TKVModulBakenFkt : public TKVModul {
public:
    TKVModulBakenFkt();
    ~TKVModulBakenFkt() override;

    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;
    String NebenFunktionen() override;
    String NebenKeywords() override;

    void ZeigeBakenHaupt(enumNebenFkt eNebenFkt, const String& sNebenFktParam);
    void ZeigeAufHaupttab(enumNebenFkt eNebenFkt, const String& sNebenFktParam);
    void ZeigeBakenModal();

    std::unique_ptr<TBakenCtrl> BakenCtrlModal, BakenCtrlHaupttab;
};

// The program's module object while devices.baken runs; none otherwise.
TKVModulBakenFkt* KVModulBakenFkt();
void SetKVModulBakenFkt(TKVModulBakenFkt* m);
