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

    // The small window: changes one stored QSO (qsoref < 0: found by its key text FKeyStr) in a
    // modal window over the caller; true when it was closed with saving. A QSO that is not found
    // shows an error and opens nothing.
    bool ZeigeKlein(TCustomForm* aufrufform, Integer qsoref, const String& FKeyStr, enumShowLogWas eshowlogwas,
                    TdbProject* dbproject, bool QSOvonExterneADIF);
    // The complete window: a modal entry for new QSOs that takes the caller's place and size and
    // hands its own back to the caller when it closes (StartMitFotobox: opens the picture box).
    void ZeigeKomplett_(TCustomForm* aufrufform, enumShowLogWas eshowlogwas, TdbProject* dbproject,
                        bool StartMitFotobox) override;
    // Closes the entry's rig link, GPS and rotor when they exist; woher names the caller.
    static void SchliesseGeraete(const String& woher);
    // Builds the small window ahead of use; true when one was built.
    bool LadeVorKlein(TCustomForm* aufrufform, enumShowLogWas eshowlogwas, TdbProject* dbproject) override;
    // Both kept windows are rebuilt at their next use.
    void SetPreloadUngueltig();
    // The entry's background colour of the active logbook: white, or light sky blue.
    void SchalteFarbeWeiss();
    void SchalteFarbeBlau();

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
    // Asks "QSO speichern?" when a QSO is being typed on any tab of w and saves every tab on Yes.
    static void FrageQSOSpeichern(TLogEingabeAM& w, const String& titel, const String& text);
    // A QSO is being typed on a tab of w: the call field, or with several tabs any tab's call.
    static bool QSOInArbeit(TLogEingabeAM& w);
    bool QSOVorEndeSichern() override;
    void EntfernePreloads() override;

    // --- the dispatcher's interface
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override { return HideHaupttabPrim() ? eModulHideVersteckt : eModulHideNichts; }
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    // The main window's side panel while the entry is active on the main tab: the entry builds
    // (saves) its own panel there; false (the main window's start-page panel) otherwise.
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    bool ArbeitAufHaupttab() override { return SichtbarAufHaupttab(); }
    TCustomForm* LEFenster() override { return kvlogeingabeam; }
    bool CallFeldKannFokus() override { return kvlogeingabeam && kvlogeingabeam->Felder.ecall->CanFocus(); }
    bool LadeVorKomplett(TCustomForm* owner, enumLEShowWas was, TdbProject* logbuch) override;
    String NebenFunktionen() override;
    String NebenKeywords() override;

    // Frees both windows after their threads ended: the data side closes (UI thread).
    void EntferneFenster() { entferne(); }

    TLogEingabeAM* kvlogeingabeam = nullptr;
    Integer projectautoregross = 0;
    TLogEingabeAM* LogeingabeForm = nullptr;  // the small window, kept while preloading is on
    Integer projectautoreklein = 0;

private:
    // Whether a kept window is stale for logbook p: marked invalid, built for another logbook or
    // settings generation, or (small window, `was` given) for another list.
    bool veraltet(TdbProject* p) const;
    bool veraltetKlein(TdbProject* p, enumShowLogWas was) const;
    // Frees the kept windows (gross: the shared one, klein: the small one) after their threads ended.
    void entferne(bool gross = true, bool klein = true);
    // The main window's side panel was last built by the shared window: it holds the elements of
    // that window's panel, which go before the window does.
    bool rechtsVomFenster_ = false;
};

extern TKVModulLEFkt* oKVModulLEFkt;
// The small window while it is shown (call-book results go there), none otherwise.
extern TLogEingabeAM* LogEingabeAMKlein;
TKVModulLEFkt& KVModulLEFkt();
