/*
 * Runs the entry, search and import dialogs for the call background data and deletes records on
 * request. Aendern and Neu make a local table object and hand it to Dialog, which uses the
 * preloaded controller if StartePreloads has made one and a one-use controller otherwise.
 * DatenCallHGFkt may be called only between ErstelleDatenCallHGFkt and EntferneDatenCallHGFkt, as
 * the object it refers to exists only then.
 */
#include "calls/call_hg_fkt.h"

#include "calls/call_hg_eingabe.h"
#include "calls/call_import.h"
#include "calls/call_suche.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"

namespace {

std::unique_ptr<TDatenCallHGFkt> g_fkt;

}  // namespace

TDatenCallHGFkt& DatenCallHGFkt() { return *g_fkt; }
void ErstelleDatenCallHGFkt() { g_fkt = std::make_unique<TDatenCallHGFkt>(); }
void EntferneDatenCallHGFkt() { g_fkt.reset(); }

// Defined here, where TDatenCallHGEingCtrl is a complete type; the unique_ptr member needs that to
// delete it, and the class header only declares the name.
TDatenCallHGFkt::TDatenCallHGFkt() = default;
TDatenCallHGFkt::~TDatenCallHGFkt() = default;

bool TDatenCallHGFkt::Dialog(TdbCall& db, bool neu, TComponent* aowner) {
    if (DatenCallHGEingCtrl) {
        // The kept controller still points to the last caller's table object, which is gone by
        // now, so it is bound anew before each run.
        DatenCallHGEingCtrl->InitMitDaten(&db, neu);
        return DatenCallHGEingCtrl->Execute();
    }
    TDatenCallHGEingCtrl ctrl(aowner, &db, neu);
    return ctrl.Execute();
}

bool TDatenCallHGFkt::Aendern(Integer aref, TComponent* aowner) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    if (!db.reloadRef(aref)) return false;
    return Dialog(db, false, aowner);
}

bool TDatenCallHGFkt::Neu(Integer& aref, TComponent* aowner) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    if (!Dialog(db, true, aowner)) return false;
    // aref is set only after a successful write; a cancelled dialog leaves the caller's value
    // alone.
    aref = db.getWorkRefNr();
    return true;
}

bool TDatenCallHGFkt::Loeschen(const TStrings& aTS) {
    const Integer n = aTS.Count();
    if (n == 0) return false;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    String frage = Uebersetze(u"alle selektierten Einträge löschen?");
    if (n == 1) {
        const String call = db.reloadRef(StrToIntDef(aTS[0], 0)) ? Trim(db.Call()) : String();
        frage = Uebersetze(u"Call löschen?") + u" (" + call + u")";
    }
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"), frage, true)) return false;
    // A record that cannot be loaded is passed over; the true at the end says that the question
    // was answered with yes.
    for (Integer i = 0; i < n; ++i)
        if (db.reloadRef(StrToIntDef(aTS[i], 0))) db.Loesche();
    return true;
}

void TDatenCallHGFkt::Suche(IDatenBrowCtrl* BrowCtrl) {
    NurUIThread("TDatenCallHGFkt.Suche");
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    if (BrowCtrl && !BrowCtrl->VorSuche()) return;
    bool ok = false;
    {
        // The block ends the search controller before NachSuche goes on with the browser.
        TDatenSucheCallCtrl suche(Application, &db);
        ok = suche.Execute();
    }
    if (BrowCtrl) BrowCtrl->NachSuche(ok, db.getWorkRefNr());
}

void TDatenCallHGFkt::StartePreloads(TComponent* aowner) {
    if (!KV7Fkt(eKV7FktPreload) || DatenCallHGEingCtrl) return;
    DatenCallHGEingCtrl = std::make_unique<TDatenCallHGEingCtrl>(aowner);
}

void TDatenCallHGFkt::EntfernePreloads() { DatenCallHGEingCtrl.reset(); }

void TDatenCallHGFkt::EinlesenCallDatei() {
    TDatenCallEinlesenCtrl ctrl;
    ctrl.Execute();
}

void TDatenCallHGFkt::ExportUpdate() { ZeigeModulFehlt(Uebersetze(u"Export Änderungen")); }

void TDatenCallHGFkt::_5tx_Einlesen() { ZeigeModulFehlt(Uebersetze(u"Einlesen 5tx-Locs")); }
