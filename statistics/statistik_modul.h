// The statistics module of the main window: it shows the statistics window on the main tab (or
// modally), hides it again, hands keys and zoom to it, answers the close query, and offers the
// statistics functions to the main window's function search. Registered with the module dispatcher
// for eHauptModul_Statistik by the module statistics.fenster. UI thread.
#pragma once

#include "foundation/modules.h"
#include "mainwin/window/haupt_modul.h"
#include "tables/small/statistik_typen.h"

#include <memory>

class TStatistiken;

// The ten caption strings the search entries and the window share (the dictionary's texts of the
// current language, assigned by NebenFunktionen; empty before its first run).
struct TStatistikFunktionen {
    String StatistikFenster, Uebersicht, Liste, Auswertung, Matrix, Diagramme, Karten, Award, CFDDatei, Neuaufbau;
};
TStatistikFunktionen& StatistikFunktionen();

class TKVModulStatistikFkt : public TKVModul {
public:
    TKVModulStatistikFkt();
    ~TKVModulStatistikFkt() override;

    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    String NebenFunktionen() override;
    String NebenKeywords() override;
    String CloseMeldung() override;

    void ZeigeAufHaupttab(enumsetStatTyp was, enumNebenFkt eNebenFkt, const String& sNebenFktParam);
    void ZeigeModal(TCustomForm* vonForm, TdbProject* dbProject, enumsetStatTyp was);
    // Builds the main-tab window ahead; true when it made one.
    bool LadeVorAufHaupttab();

    TStatistiken* StatistikFormHaupttab = nullptr;
    TStatistiken* StatistikFormModal = nullptr;
    Integer projectautorehaupttab = 0;

private:
    bool Veraltet(TStatistiken* f) const;
    void EntferneHaupttab();
    void VerschiebeMenue(TStatistiken& f);
    class Waechter;
    std::unique_ptr<Waechter> waechter_;
};

extern TKVModulStatistikFkt* oKVModulStatistikFkt;

// The module statistics.fenster: the facade, the statistics module and the window's accessors.
TModulListe StatistikFensterModule();
