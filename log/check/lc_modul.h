// The log check's module on the main window: the search window on the main tab (with the left
// menu of the four functions) and, for the QSO selection of label printing, alone and modal.
// Registered with the module dispatcher for eHauptModul_LC by the log check module. UI thread.
#pragma once

#include "mainwin/window/haupt_modul.h"

#include <memory>

class TLogCheckForm_Abfrage;

class TKVModulLCFkt : public TKVModul {
public:
    TKVModulLCFkt();
    ~TKVModulLCFkt() override;
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;

    void ZeigeAufHaupttab();
    // vonForm: the asking form; vonLabel: the window closes itself after a search.
    void ZeigeModal(TCustomForm* vonForm, bool vonLabel, TdbProject* dbProject);

    TLogCheckForm_Abfrage* Haupttab() const { return haupttab_; }

private:
    void EntferneHaupttab();
    TLogCheckForm_Abfrage* haupttab_ = nullptr;
    Integer projectautorehaupttab = 0;
    Integer setupID_ = -1;
    // The main-tab window belongs to the main window, which frees it before its own controls.
    class Waechter;
    std::unique_ptr<Waechter> waechter_;
};

extern TKVModulLCFkt* oKVModulLCFkt;
