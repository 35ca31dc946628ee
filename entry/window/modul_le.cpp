#include "entry/window/modul_le.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

TKVModulLEFkt* oKVModulLEFkt = nullptr;

TKVModulLEFkt& KVModulLEFkt() { return Gestartet(oKVModulLEFkt, "TKVModulLEFkt"); }

namespace {
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
}  // namespace

TKVModulLEFkt::~TKVModulLEFkt() { entferne(); }

void TKVModulLEFkt::entferne() {
    delete kvlogeingabeam;
    kvlogeingabeam = nullptr;
}

bool TKVModulLEFkt::veraltet(TdbProject* p) const {
    if (!kvlogeingabeam) return false;
    return kvlogeingabeam->PreloadUngueltig || (p && p->autore() != projectautoregross) ||
           (oSetups && kvlogeingabeam->SetupID != Setups().getSetupAllg()->setupid);
}

void TKVModulLEFkt::ZeigeAufHaupttab(enumShowLogWas eshowlogwas, TdbProject* dbproject) {
    Trace(u"TKVModulLEFkt.ZeigeAufHaupttab in", 1);
    if (!dbproject && oProjecte) dbproject = Projecte().getAktProject();
    const Byte lock = oProgrammFkt ? oProgrammFkt->LockAndSetHaupttab(u"LE") : 2;
    if (lock == 2) {
        Trace(u"TKVModulLEFkt.ZeigeAufHaupttab out", 2);
        return;
    }
    try {
        if (veraltet(dbproject)) entferne();
        projectautoregross = dbproject ? dbproject->autore() : 0;
        if (kvlogeingabeam) {
            kvlogeingabeam->InitMitDaten(nullptr, eshowlogwas, kvlogeingabeam->Tab(0).ewie_, false, dbproject, false, false);
            kvlogeingabeam->DoFormCreateKV7(false, true);
        } else {
            kvlogeingabeam = new TLogEingabeAM(oProgrammFkt->GetHauptSkalForm(), nullptr, eshowlogwas, eLEMneu, false,
                                               dbproject, false, false);
        }
        if (oSetups) kvlogeingabeam->SetupID = Setups().getSetupAllg()->setupid;
        oProgrammFkt->SetSichtbarInHauptwin(kvlogeingabeam->paneluntenalle, true, true);
        kvlogeingabeam->aktiv = true;
        kvlogeingabeam->DoOnFormShow();
    } catch (...) {
        if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttab");
        throw;  // the caller's handler writes it; the freeze is released first
    }
    if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttab");
    Trace(u"TKVModulLEFkt.ZeigeAufHaupttab out", 2);
}

bool TKVModulLEFkt::SichtbarAufHaupttab() const {
    return kvlogeingabeam && kvlogeingabeam->aktiv && oProgrammFkt &&
           oProgrammFkt->SichtbarInHauptwin(kvlogeingabeam->paneluntenalle);
}

bool TKVModulLEFkt::HideHaupttab() {
    if (!kvlogeingabeam) return false;
    bool r = false;
    try {
        if (kvlogeingabeam->aktiv || (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(kvlogeingabeam->paneluntenalle))) {
            Trace(u"TKVModulLEFkt.HideHaupttab in", 1);
            kvlogeingabeam->aktiv = false;
            if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(kvlogeingabeam->paneluntenalle, false, true);
            Trace(u"TKVModulLEFkt.HideHaupttab out", 2);
            r = true;
        } else {
            kvlogeingabeam->paneluntenalle->SetVisible(false);
        }
        if (!(oSetups && Setups().KV7Fkt(eKV7FktPreload))) entferne();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulLEFkt.HideHaupttab");
    }
    return r;
}

void TKVModulLEFkt::CheckSaveQSO() {
    if (!SichtbarAufHaupttab()) return;
    TLogEingabeAM& w = *kvlogeingabeam;
    bool etwas = !Trim(w.Felder.ecall->Text()).empty();
    for (Integer i = 0; !etwas && w.TabAnzahl() > 1 && i < w.TabAnzahl(); ++i)
        etwas = w.Tab(i).dbQSOLE && !Trim(w.Tab(i).dbQSOLE->LbGet(2)).empty();
    if (!etwas) return;
    if (Messages().qkJaNeinFrage(Uebersetze(u"Farblayoutwechsel"), Uebersetze(u"QSO speichern?"),
                                 Uebersetze(u"Beim Wechsel des Farbschemas wird das QSO-Eingabefenster geschlossen und neu "
                                            u"geöffnet. Damit Eingaben nicht verloren gehen, sollte das aktuelle QSO gespeichert "
                                            u"werden."),
                                 true)) {
        w.EditorInQSO();
        w.SpeichernAlle();
    }
}

void TKVModulLEFkt::EntfernePreloads() { entferne(); }
