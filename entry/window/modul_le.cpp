/*
 * Keeps up to two QSO entry windows alive between uses: a shared one, run modally or shown through
 * its panel on the main window, and a small one that changes a single stored QSO. Each show or
 * preload first tests the kept window against the logbook's autore, the setup id and an invalid
 * mark, frees it when stale, then builds a new one. A show refills a fresh window with
 * InitMitDaten and DoFormCreateKV7. The autore and setup id noted on the way are what the next
 * test compares with. After use, a window stays only while preloading is on.
 */
#include "entry/window/modul_le.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/le_threads.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/ref/protocol_service.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

TKVModulLEFkt* oKVModulLEFkt = nullptr;
// Borrowed pointer: ZeigeKlein sets it around the modal run and restores the earlier value, while
// the window is freed through LogeingabeForm.
TLogEingabeAM* LogEingabeAMKlein = nullptr;

TKVModulLEFkt& KVModulLEFkt() { return Gestartet(oKVModulLEFkt, "TKVModulLEFkt"); }

namespace {
// Without settings preloading counts as off, so a window closed at that point is freed instead of
// kept.
bool Preload() { return oSetups && Setups().KV7Fkt(eKV7FktPreload); }
void Cursor(TCustomForm* aufrufform, TCursor c) {
    if (Screen) Screen->SetCursor(c);
    if (aufrufform) aufrufform->SetCursor(c);
}
}  // namespace

// Touches no entry window, so callers may run it after theirs has been freed, as ZeigeKlein and
// ZeigeKomplett_ do. A device without an object is skipped.
void TKVModulLEFkt::SchliesseGeraete(const String& woher) {
    using namespace kv::detail::rechts;
    if (ICatSS* c = Cat()) {
        c->close(false, woher, false);
        LEZusatzProt(u"C TKVModulLEFkt LE/cat closed");
    }
    if (IGPSSS* g = GPS()) {
        g->close(nullptr, false);
        LEZusatzProt(u"C TKVModulLEFkt LE/gps closed");
    }
    if (IRotorSS* r = Rotor()) {
        r->close(nullptr, false);
        LEZusatzProt(u"C TKVModulLEFkt LE/rotor closed");
    }
}

TKVModulLEFkt::~TKVModulLEFkt() { entferne(); }

// Runs in passes: the threads of every chosen window are told to end, one wait covers them
// together, and after that the windows are freed. A window that is not chosen or not built is held
// as null here, and with neither there is no wait at all.
void TKVModulLEFkt::entferne(bool gross, bool klein) {
    TLogEingabeAM* const g = gross ? kvlogeingabeam : nullptr;
    TLogEingabeAM* const k = klein ? LogeingabeForm : nullptr;
    if (!g && !k) return;
    // The threads end before the windows and their tables go; each thread clears its own reference.
    for (TLogEingabeAM* w : {g, k})
        if (w) w->BeendeLEThreads();
    if (!StoppeLEThreads(3000) && oProtSS) oProtSS->ssProt(u"LE threads still running after 3000 ms");
    // The main window's side panel lets go of the shared window's panel elements before they go.
    if (g && rechtsVomFenster_) {
        // Cleared before the panel is emptied, so the panel is released once for each time the
        // shared window built it.
        rechtsVomFenster_ = false;
        if (auto* r = dynamic_cast<TRechtsCtrlBasis*>(g->RechtsCtrl())) {
            r->ResetArr(true);
            r->Clear();
        }
    }
    // Iterates over the addresses of the members so that they can be set to null. With only gross
    // chosen, k is null and LogeingabeForm matches neither g nor k, so the small window stays. The
    // member is nulled before teardown starts, so code running during PreFormDestroy or the
    // destructor no longer finds the window through this module.
    for (TLogEingabeAM** w : {&kvlogeingabeam, &LogeingabeForm}) {
        if (!*w || (*w != g && *w != k)) continue;
        TLogEingabeAM* f = *w;
        *w = nullptr;
        // A failing PreFormDestroy is logged and the window is still deleted. The exception must
        // not leave here, because the module's destructor runs this method too.
        try {
            f->PreFormDestroy();
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TKVModulLEFkt.PreFormDestroy");
        }
        delete f;
    }
}

// Compares p with the autore noted at the last load or show. A null p skips the logbook test and
// missing settings skip the setup test. Unlike veraltet, this one also ties the window to the list
// it was built for.
bool TKVModulLEFkt::veraltetKlein(TdbProject* p, enumShowLogWas was) const {
    if (!LogeingabeForm) return false;
    return LogeingabeForm->PreloadUngueltig || (p && p->autore() != projectautoreklein) ||
           (oSetups && LogeingabeForm->SetupID != Setups().getSetupAllg()->setupid) ||
           LogeingabeForm->eShowLogWasOrig != was;
}

// Returns false when a fresh small window is already there. The stale check matches the one in
// ZeigeKlein, so a window built here is reused there if logbook, setup and list are still the
// same.
bool TKVModulLEFkt::LadeVorKlein(TCustomForm* aufrufform, enumShowLogWas eshowlogwas, TdbProject* dbproject) {
    if (!dbproject && oProjecte) dbproject = Projecte().getAktProject();
    if (veraltetKlein(dbproject, eshowlogwas)) {
        delete LogeingabeForm;
        LogeingabeForm = nullptr;
    }
    // Must follow the stale check, which needs the old value. With 7 noted and a logbook whose
    // autore is 9, the check sees 9 != 7 and drops the window, and then 9 is noted. Storing first
    // would compare 9 with 9.
    projectautoreklein = dbproject ? dbproject->autore() : 0;
    if (LogeingabeForm) return false;
    // The last argument is true in the two builds ahead of use, here and in LadeVorKomplett, and
    // false in the builds that show the window straight away.
    LogeingabeForm = new TLogEingabeAM(nullptr, aufrufform, eshowlogwas, eLEMaendern, true, dbproject, false, true);
    if (oSetups) LogeingabeForm->SetupID = Setups().getSetupAllg()->setupid;
    return true;
}

// Prepares the small window, positions its main record on the wanted QSO and blocks in the modal
// run until the user closes it. The result comes from CloseMitSpeichern afterwards; a missing QSO
// or an exception gives false.
bool TKVModulLEFkt::ZeigeKlein(TCustomForm* aufrufform, Integer qsoref, const String& FKeyStr,
                               enumShowLogWas eshowlogwas, TdbProject* dbproject, bool QSOvonExterneADIF) {
    LEZusatzTrace(u"TKVModulLEFkt.ZeigeKlein in", 1);
    // Remembered so that a call made while another small window is registered hands the
    // registration back on leaving.
    TLogEingabeAM* vorher = LogEingabeAMKlein;
    if (!dbproject && oProjecte) dbproject = Projecte().getAktProject();
    if (veraltetKlein(dbproject, eshowlogwas)) {
        delete LogeingabeForm;
        LogeingabeForm = nullptr;
    }
    projectautoreklein = dbproject ? dbproject->autore() : 0;
    if (LogeingabeForm) {
        // A kept window takes the caller, list and logbook here, in place of the constructor
        // arguments that a new one gets below.
        LogeingabeForm->InitMitDaten(aufrufform, eshowlogwas, eLEMaendern, true, dbproject, QSOvonExterneADIF, false);
        LogeingabeForm->DoFormCreateKV7(false, false);
    } else {
        LogeingabeForm =
            new TLogEingabeAM(nullptr, aufrufform, eshowlogwas, eLEMaendern, true, dbproject, QSOvonExterneADIF, false);
    }
    if (oSetups) LogeingabeForm->SetupID = Setups().getSetupAllg()->setupid;
    bool r = false;
    TdbQSO* q = LogeingabeForm->aktdbQSOLEHaupt();
    // A negative qsoref such as -1 searches by key text; 0 and above reload by reference. A
    // missing record object counts as not found.
    const bool gefunden = q && (qsoref < 0 ? q->FindWithHauptKeyStr(FKeyStr) : q->reloadRef(qsoref));
    if (!gefunden) {
        // Another record must never be opened for change in its place.
        Messages().qkFehler(Uebersetze(u"Das QSO wurde nicht gefunden."));
    } else {
        LogeingabeForm->aktiv = true;
        LogEingabeAMKlein = LogeingabeForm;
        try {
            LogeingabeForm->PreEingabe(true, false, false, false, false, true);
            LogeingabeForm->ShowTransparentModal(aufrufform);
            r = LogeingabeForm->CloseMitSpeichern;
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TKVModulLEFkt.ZeigeKlein");
            r = false;
        }
        // Reached after an exception as well, since the handler above does not rethrow, so the
        // window is not left marked as active.
        LogeingabeForm->aktiv = false;
    }
    LogEingabeAMKlein = vorher;
    if (LogeingabeForm) {
        // Kept only for a logbook of the project list: another project object (an award
        // evaluation's) belongs to its caller and may go before the kept window.
        if (!Preload() || (dbproject && dbproject->GetTyp() != eProjectProject)) {
            delete LogeingabeForm;
            LogeingabeForm = nullptr;
        }
        // Runs whether the window was kept or freed, and also when the QSO was not found.
        SchliesseGeraete(u"ZeigeKlein");
    }
    LEZusatzTrace(u"TKVModulLEFkt.ZeigeKlein out", 2);
    return r;
}

namespace {
// Works on a local copy of the logbook's defaults, so the changed colour has to be written back
// with setLogVorgabe before Change is called. Without an active logbook nothing happens; without a
// window the colour is stored but there is nothing to repaint.
void SetzeLogEingColor(TLogEingabeAM* w, std::int32_t farbe) {
    TdbProject* p = oProjecte ? Projecte().getAktProject() : nullptr;
    if (!p) return;
    TLogVorgabe lv = p->getLogVorgabe_();
    lv.LogEingColor = farbe;
    p->setLogVorgabe(lv);
    p->Change(eDBChangeStd, u"LogEingColor");
    if (w) w->LogVorgabeAnwenden(false);
}
}  // namespace

void TKVModulLEFkt::SchalteFarbeWeiss() { SetzeLogEingColor(kvlogeingabeam, 0x00FFFFFF); }
// VCL colours hold blue, green and red from the high to the low of the lower three bytes: here
// blue F7, green D2, red C0.
void TKVModulLEFkt::SchalteFarbeBlau() { SetzeLogEingColor(kvlogeingabeam, 0x02F7D2C0); }

// Only marks the windows and frees nothing, so a window on screen stays up until a later stale
// check replaces it.
void TKVModulLEFkt::SetPreloadUngueltig() {
    if (kvlogeingabeam) kvlogeingabeam->PreloadUngueltig = true;
    if (LogeingabeForm) LogeingabeForm->PreloadUngueltig = true;
}

// The list shown is not part of this test: the shared window is refilled for another list through
// InitMitDaten instead of being rebuilt.
bool TKVModulLEFkt::veraltet(TdbProject* p) const {
    if (!kvlogeingabeam) return false;
    return kvlogeingabeam->PreloadUngueltig || (p && p->autore() != projectautoregross) ||
           (oSetups && kvlogeingabeam->SetupID != Setups().getSetupAllg()->setupid);
}

void TKVModulLEFkt::ZeigeAufHaupttab(enumShowLogWas eshowlogwas, TdbProject* dbproject) {
    LEZusatzTrace(u"TKVModulLEFkt.ZeigeAufHaupttab in", 1);
    if (!dbproject && oProjecte) dbproject = Projecte().getAktProject();
    const Byte lock = ProgrammFkt().LockAndSetHaupttab(u"LE");
    // The result steers the whole method: 2 means give up before anything is touched, and 1 means
    // this call must unlock the main window again on both the normal and the exception path. Other
    // values need no unlock.
    if (lock == 2) {
        LEZusatzTrace(u"TKVModulLEFkt.ZeigeAufHaupttab out", 2);
        return;
    }
    try {
        if (veraltet(dbproject)) entferne(true, false);
        projectautoregross = dbproject ? dbproject->autore() : 0;
        if (kvlogeingabeam) {
            // Keeps the entry mode the first tab already has, whereas ZeigeKomplett_ resets a
            // reused window to eLEMneu.
            kvlogeingabeam->InitMitDaten(nullptr, eshowlogwas, kvlogeingabeam->Tab(0).ewie_, false, dbproject, false, false);
            kvlogeingabeam->DoFormCreateKV7(false, true);
        } else {
            kvlogeingabeam = new TLogEingabeAM(oProgrammFkt->GetHauptSkalForm(), nullptr, eshowlogwas, eLEMneu, false,
                                               dbproject, false, false);
        }
        if (oSetups) kvlogeingabeam->SetupID = Setups().getSetupAllg()->setupid;
        // The main window shows the entry's panel paneluntenalle, not the entry window itself;
        // visibility tests elsewhere therefore ask for this panel.
        oProgrammFkt->SetSichtbarInHauptwin(kvlogeingabeam->paneluntenalle, true, true);
        kvlogeingabeam->aktiv = true;
        kvlogeingabeam->DoOnFormShow();
    } catch (...) {
        if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttab");
        throw;  // the caller's handler writes it; the freeze is released first
    }
    if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttab");
    LEZusatzTrace(u"TKVModulLEFkt.ZeigeAufHaupttab out", 2);
}

// Both tests are needed: ZeigeKomplett_ sets aktiv for the modal window too, and only the panel's
// visibility in the main window tells the two uses apart.
bool TKVModulLEFkt::SichtbarAufHaupttab() const {
    return kvlogeingabeam && kvlogeingabeam->aktiv &&
           ProgrammFkt().SichtbarInHauptwin(kvlogeingabeam->paneluntenalle);
}

bool TKVModulLEFkt::HideHaupttabPrim() {
    if (!kvlogeingabeam) return false;
    bool r = false;
    try {
        // A panel still visible counts as shown even if aktiv is already off; the close step below
        // is then skipped, but threads, panel and devices are still dealt with.
        if (kvlogeingabeam->aktiv || (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(kvlogeingabeam->paneluntenalle))) {
            LEZusatzTrace(u"TKVModulLEFkt.HideHaupttab in", 1);
            if (kvlogeingabeam->aktiv) kvlogeingabeam->DoFormCloseOderHide();
            kvlogeingabeam->aktiv = false;
            kvlogeingabeam->BeendeLEThreads();
            if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(kvlogeingabeam->paneluntenalle, false, true);
            LEZusatzTrace(u"TKVModulLEFkt.HideHaupttab out", 2);
            // Set before the devices are closed, so an exception there is logged and the caller
            // still learns that the entry was hidden.
            r = true;
            SchliesseGeraete(u"HideHaupttab");
        } else {
            // A window that was built ahead and not shown ends up here: its panel is hidden and
            // the method returns false.
            kvlogeingabeam->paneluntenalle->SetVisible(false);
        }
        // Applies to both branches, so without preloading the window is freed even when there was
        // nothing on the tab to hide.
        if (!(oSetups && Setups().KV7Fkt(eKV7FktPreload))) entferne(true, false);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulLEFkt.HideHaupttab");
    }
    return r;
}

void TKVModulLEFkt::CheckSaveQSO() {
    if (!SichtbarAufHaupttab()) return;
    FrageQSOSpeichern(*kvlogeingabeam, Uebersetze(u"Farblayoutwechsel"),
                      Uebersetze(u"Beim Wechsel des Farbschemas wird das QSO-Eingabefenster geschlossen und neu "
                                 u"geöffnet. Damit Eingaben nicht verloren gehen, sollte das aktuelle QSO gespeichert "
                                 u"werden."));
}

// Looks at the call field first and then at field 2, the call, of each tab's record, stopping at
// the first hit. With three tabs, an empty call field and a call in the second tab, the loop ends
// after i = 1. Blanks alone do not count, and with a single tab the loop does not run.
bool TKVModulLEFkt::QSOInArbeit(TLogEingabeAM& w) {
    bool etwas = !Trim(w.Felder.ecall->Text()).empty();
    for (Integer i = 0; !etwas && w.TabAnzahl() > 1 && i < w.TabAnzahl(); ++i)
        etwas = w.Tab(i).dbQSOLE && !Trim(w.Tab(i).dbQSOLE->LbGet(2)).empty();
    return etwas;
}

// Asks nothing when no call is entered. On No the method just returns: nothing is saved and
// nothing is cleared.
void TKVModulLEFkt::FrageQSOSpeichern(TLogEingabeAM& w, const String& titel, const String& text) {
    if (!QSOInArbeit(w)) return;
    if (Messages().qkJaNeinFrage(titel, Uebersetze(u"QSO speichern?"), text, true)) {
        w.EditorInQSO();
        w.SpeichernAlle();
    }
}

// True lets the program end, false keeps it running. No visible entry, no QSO in work or the
// answer No all give true.
bool TKVModulLEFkt::QSOVorEndeSichern() {
    if (!SichtbarAufHaupttab() || !QSOInArbeit(*kvlogeingabeam)) return true;
    TLogEingabeAM& w = *kvlogeingabeam;
    const Integer antwort =
        Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Beenden"), Uebersetze(u"QSO speichern?"),
                                        Uebersetze(u"Das QSO in der QSO-Eingabe ist noch nicht gespeichert."), true);
    if (antwort == mrNo) return true;
    // Whatever is neither No nor Yes, such as Abort, stops the ending.
    if (antwort != mrYes) return false;
    // One QSO is saved as F10 saves it, with its checks; a save that was refused (its message said
    // why) keeps the QSO in the entry and the entry on the main tab. Several tabs are saved as
    // the colour scheme change saves them.
    if (w.TabAnzahl() > 1) {
        w.EditorInQSO();
        w.SpeichernAlle();
        return true;
    }
    w.btnSpeichernClick(w.btnSpeichern);
    // The click handler gives no result, so success is read from the entry: a call still present
    // means the QSO was not saved. The member is read again, and a window that is gone after the
    // click gives false.
    return kvlogeingabeam && !QSOInArbeit(*kvlogeingabeam);
}

void TKVModulLEFkt::EntfernePreloads() { entferne(); }

// Only eHauptFkt_ShowHaupt does anything; other functions fall through to the same return value 0.
Integer TKVModulLEFkt::Zeige(const TKVModulAufruf& a) {
    if (a.f == eHauptFkt_ShowHaupt) {
        ZeigeAufHaupttab(eShowZuvuzev, a.logbuch);
        // The side function runs once in the window's second start step.
        if (kvlogeingabeam && a.ff != eNebenFkt_None) {
            // Set after the show, and guarded above because ZeigeAufHaupttab can return without a
            // window when the tab is locked.
            kvlogeingabeam->eNebenFkt = a.ff;
            kvlogeingabeam->sNebenFktParam = a.s;
        }
    }
    return 0;
}

void TKVModulLEFkt::DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    if (kvlogeingabeam && kvlogeingabeam->aktiv) kvlogeingabeam->FormKeyDown(Sender, Key, Shift);
}

bool TKVModulLEFkt::DoFormInitRechtsCtrlHaupttab() {
    // Worked out afresh at each call: once the panel is built while the entry is inactive, the
    // flag is false and entferne leaves that panel alone.
    rechtsVomFenster_ = oSetups && Setups().KV7Fkt(eKV7FktRechts) && kvlogeingabeam && kvlogeingabeam->aktiv;
    if (!rechtsVomFenster_) return false;
    kvlogeingabeam->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulLEFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!oSetups || !Setups().KV7Fkt(eKV7FktRechts) || !kvlogeingabeam || !kvlogeingabeam->aktiv) return false;
    kvlogeingabeam->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

// Builds the shared window without showing it or setting aktiv. True means a window was built in
// this call; a kept one gives false.
bool TKVModulLEFkt::LadeVorKomplett(TCustomForm* owner, enumLEShowWas was, TdbProject* logbuch) {
    LEZusatzTrace(u"TKVModulLEFkt.LadeVorKomplett in", 1);
    // The main window opens the entry at once: nothing to build ahead.
    if (oSetups && Setups().getAnimation()->StartmitEditor) {
        LEZusatzTrace(u"TKVModulLEFkt.LadeVorKomplett out (Abbruch wegen StartMitEditor)", 2);
        return false;
    }
    if (!logbuch && oProjecte) logbuch = Projecte().getAktProject();
    // A window in use is never taken away here.
    if (kvlogeingabeam && !kvlogeingabeam->aktiv && veraltet(logbuch)) entferne(true, false);
    projectautoregross = logbuch ? logbuch->autore() : 0;
    bool gebaut = false;
    if (!kvlogeingabeam) {
        kvlogeingabeam = new TLogEingabeAM(owner ? owner : ProgrammFkt().GetHauptSkalForm(),
                                           nullptr, was, eLEMneu, false, logbuch, false, true);
        if (oSetups) kvlogeingabeam->SetupID = Setups().getSetupAllg()->setupid;
        gebaut = true;
    }
    LEZusatzTrace(u"TKVModulLEFkt.LadeVorKomplett out (" + String(gebaut ? u"ja" : u"nein") + u")", 2);
    return gebaut;
}

void TKVModulLEFkt::ZeigeKomplett_(TCustomForm* aufrufform, enumShowLogWas eshowlogwas, TdbProject* dbproject,
                                   bool StartMitFotobox) {
    LEZusatzTrace(u"TKVModulLEFkt.ZeigeKomplett_ in", 1);
    if (!dbproject && oProjecte) dbproject = Projecte().getAktProject();
    Cursor(aufrufform, crAppStart);
    // Lets pending messages run before the long build, so that the screen can catch up while the
    // start cursor is shown.
    if (Application) Application->ProcessMessages();
    if (veraltet(dbproject)) entferne(true, false);
    projectautoregross = dbproject ? dbproject->autore() : 0;
    // Noted before the build, because only a reused window can already have the caller's place and
    // size and skip the move below.
    const bool wieder = kvlogeingabeam != nullptr;
    if (wieder) {
        kvlogeingabeam->InitMitDaten(aufrufform, eshowlogwas, eLEMneu, false, dbproject, false, false);
        kvlogeingabeam->DoFormCreateKV7(false, true);
    } else {
        kvlogeingabeam = new TLogEingabeAM(ProgrammFkt().GetHauptSkalForm(), aufrufform,
                                           eshowlogwas, eLEMneu, false, dbproject, false, false);
    }
    TLogEingabeAM* w = kvlogeingabeam;
    if (oSetups) w->SetupID = Setups().getSetupAllg()->setupid;
    if (StartMitFotobox) w->eNebenFkt = eNebenFkt_LEFotoBox;
    // The entry takes the caller's place and size; a reused window that has them already keeps them.
    if (TCustomForm* von = dynamic_cast<TCustomForm*>(w->aufrufform)) {
        if (von->WindowState() == wsMaximized) {
            if (wieder && w->WindowState() == wsMaximized) {
                w->SperreNaechstesFormResize = true;
            } else {
                // Set to normal first so that the bounds apply to an unmaximised window; it is
                // then maximised from the caller's position.
                w->SetWindowState(wsNormal);
                w->SetBounds(von->Left(), von->Top(), von->Width(), von->Height());
                w->SetWindowState(wsMaximized);
            }
        } else if (wieder && w->WindowState() == von->WindowState() && w->Left() == von->Left() &&
                   w->Top() == von->Top() && w->Width() == von->Width() && w->Height() == von->Height()) {
            // State and all four bounds already match, for example both normal at 10, 20 with 800
            // by 600, so the window is not moved and its next resize handling is held back.
            w->SperreNaechstesFormResize = true;
        } else {
            w->SetWindowState(von->WindowState());
            w->SetBounds(von->Left(), von->Top(), von->Width(), von->Height());
        }
    }
    Cursor(aufrufform, crDefault);
    LEZusatzTrace(u"TKVModulLEFkt.Showmodal", 0);
    w->aktiv = true;
    try {
        w->ShowModal();
        LEZusatzProt(u"TKVModulLEFkt LE 0a");
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulLEFkt.ZeigeKomplett_");
    }
    // The modal loop handles messages, and code run from it may call entferne, which nulls the
    // member. From here on the member is used instead of w, which could point to a freed window.
    if (kvlogeingabeam) {
        kvlogeingabeam->aktiv = false;
        // The caller follows the place and size the user gave the entry.
        auto* von = dynamic_cast<TCustomForm*>(kvlogeingabeam->aufrufform);
        // The caller keeps its own place when the entry was an alarm window, was marked nuroben or
        // ended maximised.
        if (von && !kvlogeingabeam->IsTopAlarm && !kvlogeingabeam->nuroben &&
            kvlogeingabeam->WindowState() != wsMaximized) {
            von->SetWindowState(kvlogeingabeam->WindowState());
            von->SetBounds(kvlogeingabeam->Left(), kvlogeingabeam->Top(), kvlogeingabeam->Width(),
                           kvlogeingabeam->Height());
        }
        // An alarm window is freed even with preloading on, so the next use starts with a newly
        // built one.
        if (!Preload() || kvlogeingabeam->IsTopAlarm) entferne(true, false);
        LEZusatzProt(u"TKVModulLEFkt LE 0b");
        SchliesseGeraete(u"ZeigeKomplett");
    }
    LEZusatzTrace(u"TKVModulLEFkt.ZeigeKomplett_ out", 2);
}

namespace {
const char16_t* const kFunktionen[6] = {u"QSO-Eingabe-Fenster öffnen", u"TRX im QSO-Fenster einschalten",
                                        u"CW-Keyer im QSO-Fenster einschalten", u"Rotor im QSO-Fenster einschalten",
                                        u"GPS im QSO-Fenster einschalten", u"ADIF im QSO-Fenster einlesen"};
// Runs parallel to kFunktionen: the entry at an index holds the search words for the function at
// that index. One entry may hold several words parted by commas, which is why Liste puts quotes
// around it.
const char16_t* const kKeywords[6] = {u"QSOs eingeben,neues QSO,QSO-Liste,QuickCheck,ADIF einlesen", u"CAT", u"CW",
                                      u"QRB", u"GPS", u"externe Logs"};

// Joins the six translated texts as quoted items parted by commas, like "#A","B","C". The # is
// added outside Uebersetze, so it is not part of the text looked up. The array reference fixes the
// size at 6, so a table of another length does not compile.
String Liste(const char16_t* const (&texte)[6], bool erstesMitRaute) {
    String r;
    for (int i = 0; i < 6; ++i) r += u"\"" + String(i == 0 && erstesMitRaute ? u"#" : u"") + Uebersetze(texte[i]) + u"\",";
    // Each item adds a trailing comma; the last one is removed here.
    if (!r.empty()) r.pop_back();
    return r;
}
}  // namespace

String TKVModulLEFkt::NebenFunktionen() { return Liste(kFunktionen, true); }

String TKVModulLEFkt::NebenKeywords() { return Liste(kKeywords, false); }
