/*
 * Runs the data operations behind the call list through one program-wide object: changing and
 * adding records in an entry form, deleting by record number, searching, and exporting all calls
 * as CSV. Each operation opens its own short-lived TdbCall, finds or clears the record there and
 * passes it on by pointer. Changing and adding meet in Eingabe, which takes the preloaded form
 * when there is one and otherwise builds a temporary one. ErstelleDatenCallCBFkt has to run before
 * the accessor is used, because the accessor dereferences the stored pointer.
 */
#include "calls/call_liste_fkt.h"

#include "calls/call_eingabe_form.h"
#include "calls/call_suche.h"
#include "core/settings/general_switches.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"

#include <fstream>
#include <memory>

namespace {

std::unique_ptr<TDatenCallCBFkt> g_fkt;

// A value of the export: trimmed, a ";" inside written as "," so the line keeps its five columns.
String ExportWert(const String& s, bool gross) {
    String v = Trim(s);
    if (gross) v = UpperCase(v);
    // With gross set, " a;b " leaves here as "A,B".
    for (Char& c : v)
        if (c == u';') c = u',';
    return v;
}

}  // namespace

TDatenCallCBFkt& DatenCallCBFkt() { return *g_fkt; }
void ErstelleDatenCallCBFkt() { g_fkt = std::make_unique<TDatenCallCBFkt>(); }
void EntferneDatenCallCBFkt() { g_fkt.reset(); }

TDatenCallCBFkt::TDatenCallCBFkt() = default;
// Defined here rather than in the header, where the form controller is only forward declared and
// its unique_ptr could not be destroyed.
TDatenCallCBFkt::~TDatenCallCBFkt() = default;

bool TDatenCallCBFkt::Eingabe(TdbCall& db, bool neu, TComponent* aowner) {
    NurUIThread("TDatenCallCBFkt.Eingabe");
    if (DatenCallCBEingCtrl) {
        // The preloaded form outlives the call, so it must be given the current record before each
        // Execute; the temporary form below gets it in its constructor.
        DatenCallCBEingCtrl->InitMitDaten(&db, neu);
        const bool ok = DatenCallCBEingCtrl->Execute();
        lasttab = DatenCallCBEingCtrl->lasttab;
        return ok;
    }
    TDatenCallCBEingCtrl ctrl(aowner, &db, neu, lasttab);
    const bool ok = ctrl.Execute();
    lasttab = ctrl.lasttab;
    return ok;
}

void TDatenCallCBFkt::StartePreloads(TComponent* aowner) {
    NurUIThread("TDatenCallCBFkt.StartePreloads");
    if (KV7Fkt(eKV7FktPreload) && !DatenCallCBEingCtrl) DatenCallCBEingCtrl = std::make_unique<TDatenCallCBEingCtrl>(aowner);
}

void TDatenCallCBFkt::EntfernePreloads() { DatenCallCBEingCtrl.reset(); }

bool TDatenCallCBFkt::Aendern(Integer aref, TComponent* aowner) {
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    // An unknown record number ends here with false, before a form opens.
    if (!db.FindByRef(aref)) return false;
    return Eingabe(db, false, aowner);
}

bool TDatenCallCBFkt::Neu(Integer& aref, TComponent* aowner) {
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    db.Clear();
    if (!Eingabe(db, true, aowner)) return false;
    // The caller's number is overwritten only after a confirmed entry; on cancel it keeps its old
    // value.
    aref = db.getWorkRefNr();
    return true;
}

bool TDatenCallCBFkt::Loeschen(const TStrings& aTS) {
    const Integer n = aTS.Count();
    if (n == 0) return false;
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    if (n > 1) {
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                      Uebersetze(u"alle selektierten Einträge löschen?"), true))
            return false;
    } else {
        const String call = db.FindByRef(StrToIntDef(aTS[0], 0)) ? Trim(db.Call()) : String();
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                      Uebersetze(u"Call löschen?") + u" (" + call + u")", true))
            return false;
    }
    for (Integer i = 0; i < n; ++i)
        if (db.FindByRef(StrToIntDef(aTS[i], 0))) db.Loesche();
    return true;
}

void TDatenCallCBFkt::Suche(IDatenBrowCtrl* BrowCtrl) {
    NurUIThread("TDatenCallCBFkt.Suche");
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    // When the list refuses the search, NachSuche is not called either.
    if (BrowCtrl && !BrowCtrl->VorSuche()) return;
    bool ok = false;
    {
        // The inner block destroys the dialog before the list reacts, while db lives on to supply
        // the found record number.
        TDatenSucheCallCtrl suche(Application, &db);
        ok = suche.Execute();
    }
    if (BrowCtrl) BrowCtrl->NachSuche(ok, db.getWorkRefNr());
}

String TDatenCallCBFkt::ExportZeile(TdbCall& db) {
    return ExportWert(db.Call(), true) + u";" + ExportWert(db.Loc(), true) + u";" + ExportWert(db.DOK(), true) + u";" +
           ExportWert(db.LDK(), true) + u";" + ExportWert(db.Name(), false);
}

void TDatenCallCBFkt::ExportAlle() {
    if (!Setups().IstDatenpflegeCall()) return;
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    AnsiString inhalt;
    for (bool ok = db.Erste(1, eDBLimitAll, String()); ok; ok = db.Naechste(true, true))
        inhalt += StringToAnsi(ExportZeile(db)) + "\r\n";
    String pfad = Setups().DirDaten();
    if (!pfad.empty() && pfad.back() != u'/') pfad += u'/';
    pfad += u"KV6CBUCH.CSV";
    // Binary mode keeps the "\r\n" of each line as written, without newline translation.
    std::ofstream f(StringToUtf8(pfad), std::ios::binary | std::ios::trunc);
    f.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // Closed before the test, because buffered data may fail to reach the disk only at this point.
    f.close();
    if (!f) {
        Messages().qkHinweis(Uebersetze(u"Export"), Uebersetze(u"Datei kann nicht geschrieben werden"), pfad, false);
        return;
    }
    Messages().qkFertig(u"", Uebersetze(u"Export beendet. Datei KV6CBUCH.CSV im Ordner Daten abgelegt."));
}
