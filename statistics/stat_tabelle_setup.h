// The two setup dialogs of the worked/confirmed panel: "Einstellungen Statistik-Tabelle" (bands,
// modes as groups or single modes, the statistic kinds, two program-wide switches) and
// "Einstellungen Statistik-Tabelle im Cluster-Modul" (bands, mode groups and kinds of the cluster
// window's panel). Both store their choices in the logbook record. UI thread.
#pragma once

#include "ui/widgets/qk_form.h"

#include <array>

class TButton;
class TCheckBox;
class TCheckListBox;
class TdbProject;
class TGroupBox;
class TLabel;
class TqkBitBtn;

class TSetupStatTab_ : public TqkForm {
public:
    // The logbook may be none: then the active logbook is used.
    TSetupStatTab_(TComponent* owner, TdbProject* logbuch);
    // OK: stores the choices (nothing without a logbook).
    void BitBtn1Click();
    // The mode list switches between mode groups and single modes; its ticks are cleared.
    void leinzelmodiClick();

    TdbProject* dbProject = nullptr;
    bool reporteinzelmodi = false;
    TGroupBox* gBaender = nullptr;
    TGroupBox* gModi = nullptr;
    TGroupBox* gStatistikart = nullptr;
    TCheckListBox* CheckBaender__ = nullptr;
    TCheckListBox* CheckModi = nullptr;
    TLabel* leinzelmodi = nullptr;
    // Call, DXCC, DOK, Locator, WAE, WAZ, IOTA, state, county, special, LDK, ITU, Log1 … Log10.
    TCheckBox *eCall = nullptr, *eDXCC = nullptr, *eDOK = nullptr, *eLoc = nullptr, *eWAE = nullptr, *eCQ = nullptr,
              *eIOTA = nullptr, *eState = nullptr, *eCounty = nullptr, *especial = nullptr, *eLDK = nullptr,
              *eITU = nullptr;
    std::array<TCheckBox*, 10> eLog{};
    TCheckBox* cbReiter = nullptr;
    TCheckBox* cbSchrift = nullptr;
    TqkBitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

private:
    void FuelleModi(bool einzel);
};

class TSetupStatTabCluster_ : public TqkForm {
public:
    TSetupStatTabCluster_(TComponent* owner, TdbProject* logbuch);
    void BitBtn1Click();
    // F1 opens the help; Escape asks whether to save.
    void FormKeyDown(Word& key);

    TdbProject* dbProject = nullptr;
    TGroupBox* gStatistikart = nullptr;
    // By band index 1-25 (0.6 cm has no box); by mode group 1-13; DXCC, WAE, WAZ, IOTA, Call, Locator.
    std::array<TCheckBox*, 26> band{};
    std::array<TCheckBox*, 13> mode{};
    TCheckBox *eDXCC = nullptr, *eWAE = nullptr, *eCQ = nullptr, *eIOTA = nullptr, *eCall = nullptr, *eLoc = nullptr;
    TqkBitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
};

// Opens a dialog over owner for the logbook, its kind group enabled, modally; answers its result (1
// OK) and frees it. The main dialog stays on top with obenBleiben.
Integer ZeigeSetupStatTab(TComponent* owner, TdbProject* logbuch, bool obenBleiben);
Integer ZeigeSetupStatTabCluster(TComponent* owner, TdbProject* logbuch);
