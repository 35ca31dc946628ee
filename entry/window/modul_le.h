// TKVModulLEFkt: the entry module. It keeps the one entry window shared by the complete window and
// the entry on the main window's tab, builds or reuses it, shows it on the main tab and takes it
// away again.
#pragma once

#include "entry/window/logeingabe.h"
#include "mainwin/window/haupt_modul.h"

class TdbProject;

class TKVModulLEFkt : public TKVModulLEBasis {
public:
    TKVModulLEFkt() = default;
    ~TKVModulLEFkt() override;
    TKVModulLEFkt(const TKVModulLEFkt&) = delete;
    TKVModulLEFkt& operator=(const TKVModulLEFkt&) = delete;

    // Shows the entry on the main tab (builds the window or reuses a fresh one); nothing when the
    // main tab cannot be switched.
    void ZeigeAufHaupttab(enumShowLogWas eshowlogwas, TdbProject* dbproject);
    // True when the entry was shown on the main tab and has been taken away.
    bool HideHaupttabPrim();
    bool SichtbarAufHaupttab() const;
    bool KVLogeingabeamAktiv() override { return kvlogeingabeam && kvlogeingabeam->aktiv; }
    // Asks whether to save a QSO being typed and saves every tab on Yes (before the entry is
    // rebuilt).
    void CheckSaveQSO();
    void EntfernePreloads() override;

    // --- the dispatcher's interface
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override { return HideHaupttabPrim() ? eModulHideVersteckt : eModulHideNichts; }
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    bool ArbeitAufHaupttab() override { return SichtbarAufHaupttab(); }
    TCustomForm* LEFenster() override { return kvlogeingabeam; }
    bool CallFeldKannFokus() override { return kvlogeingabeam && kvlogeingabeam->Felder.ecall->CanFocus(); }
    bool LadeVorKomplett(TCustomForm* owner, enumLEShowWas was, TdbProject* logbuch) override;
    String NebenFunktionen() override;
    String NebenKeywords() override;

    TLogEingabeAM* kvlogeingabeam = nullptr;
    Integer projectautoregross = 0;

private:
    bool veraltet(TdbProject* p) const;
    void entferne();
};

extern TKVModulLEFkt* oKVModulLEFkt;
TKVModulLEFkt& KVModulLEFkt();
