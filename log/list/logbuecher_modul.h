// The logbooks' module: the logbook functions, the logbook dialog's functions, the logbooks tab
// and the copy window on the main window's tab area, and the main window's logbook switch.
#pragma once

#include "foundation/modules.h"
#include "mainwin/window/haupt_modul.h"

#include <memory>

class THauptProjekteForm;
class TKopiereForm;

// The log module's share for the logbooks tab (the dispatcher's -2) and the copy window (-1).
// Registered for eHauptModul_Log while no other log module is; a log module that takes the slot
// hands these calls on. UI thread.
class TKVModulLogbuecher : public TKVModulLogBasis {
public:
    TKVModulLogbuecher();
    ~TKVModulLogbuecher() override;
    // i -2: the logbooks tab; -1: the copy window; else the missing-module notice.
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    void DoFormKeyUpHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    void EntfernePreloads() override;
    void ReinitProjectUndQSO() override;
    bool ProjekteSichtbarAufHaupttab() override;
    bool ZeigtLogListe() override { return false; }

    void ZeigeAufHaupttabProjekte();
    void ZeigeAufHaupttabKopieren();
    // The modal copy window of the older look: asks for the second logbook first.
    void ZeigeKopierenModal();
    void AktiviereProjectAusProjectListe(bool altspeichern);

    THauptProjekteForm* Projekte() const { return projekte_; }
    TKopiereForm* Kopieren() const { return kopieren_; }

private:
    void EntferneProjekte();
    void EntferneKopieren();
    THauptProjekteForm* projekte_ = nullptr;
    TKopiereForm* kopieren_ = nullptr;
    Integer projekteSetupID_ = -1;
    // Both windows belong to the main window, which may free them before this module ends.
    class Waechter;
    std::unique_ptr<Waechter> waechter_;
};

TModul LogbuecherModul();
// The running module's object; none outside its start and end.
TKVModulLogbuecher* KVModulLogbuecher();
