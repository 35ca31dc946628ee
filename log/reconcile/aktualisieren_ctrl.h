// TAktualisierenCtrl: the controller of the reconciliation ("Datenabgleich"). It owns the window,
// fills its option boxes from the settings, stores them back when a run starts and hands each step
// to the engines: the reconciliation, its undo and the renumbering (IDatenabgleich) and the
// statistics rebuild (IAbgleichStatistik). Every step runs on the UI thread inside the button
// handler that started it; the window's progress handlers keep the message loop running.
#pragma once

#include "log/reconcile/abgleich_typen.h"
#include "mainwin/window/haupt_modul.h"

#include <memory>

class TAktualisierenForm;
class TObject;

class TAktualisierenCtrl {
public:
    TAktualisierenCtrl();
    ~TAktualisierenCtrl();
    TAktualisierenCtrl(const TAktualisierenCtrl&) = delete;
    TAktualisierenCtrl& operator=(const TAktualisierenCtrl&) = delete;

    // The logbook to work on (none: the current one).
    void InitDirekt(TdbProject* logbuch);
    void InitMitDaten(TdbProject* logbuch);
    // Builds or reuses the window and puts it on the main tab.
    void Execute();
    void Hide();
    // The steps (the window's start handler runs them). Abgleich answers false when the engine
    // failed or is not there.
    bool Abgleich();
    void rueckgaengig();
    void NeuNummerierung();
    void Statistik();
    Integer GetQSOAnz();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd, Integer WAEAdd,
                                Integer WAZAdd, Integer IOTAADD, Integer WASAdd, Integer CountyAdd, Integer ContAdd,
                                Integer LocAdd);
    void InitAnzeige();
    void DoFormInitRechtsCtrl();
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau);
    void AnpassungNachZoom(bool erzwingen);
    void InitDatenRec();

    TdbProject* dbProject = nullptr;
    TDatenabgleichRec R;
    TAktualisierenForm* Form = nullptr;
    Integer projectautore = 0;
    bool InAbgleich = false;
    bool Aktiv = false;
    bool Abgleichabbruchangefordert = false;
    Integer AnzAend = 0;
    enumNebenFkt eNebenFkt = eNebenFkt_None;
    String sNebenFktParam;

private:
    void EntferneForm();
    // The steps that rewrite QSOs run with the main window's background activities stopped.
    class THintergrundPause;
    // The window belongs to the main window, which may free it first.
    class TWaechter;
    std::unique_ptr<TWaechter> waechter_;
};
