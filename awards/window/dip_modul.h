// The award module of the main window: it shows the award window on the main tab (catalogue,
// filter or evaluation tab), preloads it, hides it (kept with preloading, freed otherwise), builds
// it anew when it is stale (another logbook, marked invalid, changed settings), and hands keys,
// the right-hand panel and zoom changes to it. Registered with the module dispatcher for
// eHauptModul_Diplom by the module awards.window. UI thread.
#pragma once

#include "mainwin/window/haupt_modul.h"

#include <memory>

class TFilterDipForm;

class TKVModulDiplomFkt : public TKVModul {
public:
    TKVModulDiplomFkt();
    ~TKVModulDiplomFkt() override;

    // The call's number is the tab (1 catalogue, 2 filters, 3 evaluations, others keep the page).
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;

    void ZeigeAufHaupttab(Integer was, enumNebenFkt eNebenFkt, const String& sNebenFktParam);
    // True when it created a window.
    bool LadeVorAufHaupttab();

    TFilterDipForm* DiplomformHaupttab = nullptr;
    Integer projectautorehaupttab = 0;
    Integer projectautoremodal = 0;

private:
    bool Veraltet() const;
    void Entferne();
    class Waechter;
    std::unique_ptr<Waechter> waechter_;
};

extern TKVModulDiplomFkt* oKVModulDiplomFkt;
