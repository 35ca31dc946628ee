// TKVModulLEFkt: the entry module. It keeps the one entry window shared by the complete window and
// the entry on the main window's tab, builds or reuses it, shows it on the main tab and takes it
// away again.
#pragma once

#include "entry/window/logeingabe.h"

class TdbProject;

class TKVModulLEFkt {
public:
    TKVModulLEFkt() = default;
    ~TKVModulLEFkt();
    TKVModulLEFkt(const TKVModulLEFkt&) = delete;
    TKVModulLEFkt& operator=(const TKVModulLEFkt&) = delete;

    // Shows the entry on the main tab (builds the window or reuses a fresh one); nothing when the
    // main tab cannot be switched.
    void ZeigeAufHaupttab(enumShowLogWas eshowlogwas, TdbProject* dbproject);
    // True when the entry was shown on the main tab and has been taken away.
    bool HideHaupttab();
    bool SichtbarAufHaupttab() const;
    bool KVLogeingabeamAktiv() const { return kvlogeingabeam && kvlogeingabeam->aktiv; }
    // Asks whether to save a QSO being typed and saves every tab on Yes (before the entry is
    // rebuilt).
    void CheckSaveQSO();
    void EntfernePreloads();

    TLogEingabeAM* kvlogeingabeam = nullptr;
    Integer projectautoregross = 0;

private:
    bool veraltet(TdbProject* p) const;
    void entferne();
};

extern TKVModulLEFkt* oKVModulLEFkt;
TKVModulLEFkt& KVModulLEFkt();
