/*
 * Runs the user actions on the QSL manager list: entry, deletion, picking a manager and importing
 * a manager file. Dialogs and list windows come from functions in DatenQSLMCtrlFabrik, and an
 * unset function means that the action has no window. A preloaded entry dialog is reused if there
 * is one. Picking leaves its result either in the live list control or in HoleRef, from where
 * HoleQSLManagerErgebnis fetches it. The import checks and decodes the whole file before it
 * replaces the table inside one transaction.
 */
#include "tables/districts/qslm_fkt.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/districts/qsl_manager.h"
#include "storage/table_family.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The manager file: a dBase table of 47-byte records behind a 193-byte header.
constexpr size_t kKopf = 193;
constexpr size_t kSatz = 47;

// Rows stay at lebt = false unless the import recognises them as live, and those are passed over
// when writing.
struct TMgrZeile {
    bool lebt = false;
    String RufZ, Manager, Hinweis;
};

// substr throws if pos lies beyond the end; the caller passes a full 47-byte record, so its
// offsets fit.
String Feld(const std::string& d, size_t pos, size_t len) { return Trim(AnsiToString(std::string_view(d).substr(pos, len))); }

// Reads from the highest byte down: 10 27 00 00 (hex) gives 10000. The cast to unsigned char keeps
// bytes from 80 hex upwards from being sign-extended. The caller must make sure that four bytes
// exist at pos.
uint32_t Le32(const std::string& d, size_t pos) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[pos + i]);
    return v;
}
// Low byte first: C1 00 (hex) gives 193.
uint16_t Le16(const std::string& d, size_t pos) {
    return static_cast<uint16_t>(static_cast<unsigned char>(d[pos]) | (static_cast<unsigned char>(d[pos + 1]) << 8));
}

bool PreloadErlaubt() { return KV7Fkt(eKV7FktPreload); }

}  // namespace

// One shared object, created at the first call, so windows can register their functions regardless
// of the order in which statics are set up.
TDatenQSLMCtrlFabrik& DatenQSLMCtrlFabrik() {
    static TDatenQSLMCtrlFabrik f;
    return f;
}

TDatenQSLMFkt& DatenQSLMFkt() {
    static TDatenQSLMFkt f;
    return f;
}

TDatenQSLMFkt::~TDatenQSLMFkt() = default;

// ---------------------------------------------------------------- rows through the entry dialog

bool TDatenQSLMFkt::Eingabe(TdbQSLM& db, enumQSLMEingabe modus, TComponent* aowner) {
    // The preloaded dialog outlives this call and must be given the new row and mode each time.
    // Otherwise a dialog is made for this call alone and destroyed on return.
    if (DatenQSLMEingCtrl) {
        DatenQSLMEingCtrl->InitMitDaten(&db, modus);
        return DatenQSLMEingCtrl->Execute();
    }
    const auto& f = DatenQSLMCtrlFabrik().InitDirekt;
    std::unique_ptr<TDatenQSLMEingCtrl> c = f ? f(aowner, &db, modus) : nullptr;
    // Without a factory function or a dialog the answer is the same as for a cancelled entry.
    return c && c->Execute();
}

bool TDatenQSLMFkt::Aendern(Integer aref, TComponent* aowner) {
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    // A row that cannot be loaded is not offered for change: the dialog would write elsewhere.
    if (!db.reloadRef(aref)) return false;
    return Eingabe(db, eQSLMEingabeAendern, aowner);
}

// aref is set only after a confirmed entry; on cancel it keeps its value.
bool TDatenQSLMFkt::Neu(Integer& aref, TComponent* aowner) {
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    if (!Eingabe(db, eQSLMEingabeNeu, aowner)) return false;
    aref = db.getWorkRefNr();
    return true;
}

// True means that the user confirmed, not that each row was deleted, since references that no
// longer load are passed over.
bool TDatenQSLMFkt::Loeschen(const TStrings& aTS) {
    const Integer n = aTS.Count();
    if (n == 0) return false;
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    const String titel = Uebersetze(u"Löschen"), kopf = Uebersetze(u"Sicherheitsabfrage");
    if (n >= 2) {
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"alle selektierten Einträge löschen?"), true)) return false;
    } else {
        // A single row is loaded first because the question shows its call. Text that is not a
        // number becomes reference 0.
        if (!db.reloadRef(StrToIntDef(aTS[0], 0))) return false;
        if (!Messages().qkJaNeinFrage(titel, kopf, db.Rufz() + u": " + Uebersetze(u"Call löschen?"), true)) return false;
    }
    for (Integer i = 0; i < n; ++i) {
        // A reference that no longer loads is skipped: deleting then would hit the row before it.
        if (db.reloadRef(StrToIntDef(aTS[i], 0))) db.Loesche();
    }
    return true;
}

// ---------------------------------------------------------------- picking a manager

void TDatenQSLMFkt::HoleQSLManager(TPanel* AufPanel, TControl* RefControl, const TNotifyEvent& FktUebernahme, bool klein) {
    const auto& fab = DatenQSLMCtrlFabrik();
    // A second call with the panel open closes it. The list control is kept, so its choice can
    // still be fetched.
    if (AufPanel && AufPanel->Visible()) {
        if (!(fab.AnimClose && fab.AnimClose(AufPanel))) AufPanel->Hide();
        return;
    }
    // Drops the control of an earlier pick before a new one is made.
    BeendeHoleQSLManager();
    if (fab.ListeCtrl) DatenQSLMListeCtrlHole = fab.ListeCtrl(Application, true, AufPanel, klein);
    if (!DatenQSLMListeCtrlHole) return;
    if (AufPanel) {
        // In a panel the call returns at once. The control has to stay alive, because the result
        // is read from it later.
        DatenQSLMListeCtrlHole->ErstelleUndShowForm(FktUebernahme, false);
        if (fab.AnimOpen) fab.AnimOpen(AufPanel, RefControl);
        return;
    }
    try {
        // The reference is saved before the control is destroyed below. A cancelled list leaves 0,
        // so an older choice cannot be returned.
        HoleRef = DatenQSLMListeCtrlHole->Execute() ? DatenQSLMListeCtrlHole->UebernahmeRef() : 0;
    } catch (...) {
        HoleRef = 0;
        BeendeHoleQSLManager();
        throw;
    }
    BeendeHoleQSLManager();
}

String TDatenQSLMFkt::HoleQSLManagerErgebnis() {
    // A live control has the current choice and takes precedence; after a modal pick it is gone
    // and HoleRef still holds the value.
    if (DatenQSLMListeCtrlHole) HoleRef = DatenQSLMListeCtrlHole->UebernahmeRef();
    if (HoleRef <= 0) return {};
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    return db.reloadRef(HoleRef) ? db.Manager() : String();
}

void TDatenQSLMFkt::BeendeHoleQSLManager() { DatenQSLMListeCtrlHole.reset(); }

void TDatenQSLMFkt::ZeigeQSLMManager(bool modal) {
    // Only the modal form is handled here; a call with modal = false does nothing.
    if (!modal) return;
    const auto& f = DatenQSLMCtrlFabrik().ListeCtrl;
    std::unique_ptr<TDatenQSLMListeCtrl> c = f ? f(Application, false, nullptr, false) : nullptr;
    if (c) c->Execute();
}

bool TDatenQSLMFkt::HideQSLMManager() { return DatenQSLMListeCtrlHaupttab && DatenQSLMListeCtrlHaupttab->hideform(); }

void TDatenQSLMFkt::DestroyQSLMManager() {
    EntfernePreloads();
    DatenQSLMListeCtrlHaupttab.reset();
    BeendeHoleQSLManager();
}

void TDatenQSLMFkt::StartePreloads(TComponent* aowner) {
    // Keeps an existing dialog, so repeated calls do not create a second one.
    if (DatenQSLMEingCtrl || !PreloadErlaubt()) return;
    if (const auto& f = DatenQSLMCtrlFabrik().Preload) DatenQSLMEingCtrl = f(aowner);
}

void TDatenQSLMFkt::EntfernePreloads() { DatenQSLMEingCtrl.reset(); }

// ---------------------------------------------------------------- manager file import

Integer TDatenQSLMFkt::KonvertQSLMtoAM(const String& fname, TProgressBar* progressbar, TLabel* lprogress) {
    std::ifstream f(StringToUtf8(fname), std::ios::binary);
    if (!f) {
        Messages().qkFehler(Uebersetze(u"Kann Datei nicht öffnen") + u" : " + fname);
        return 0;
    }
    // The whole file is read into memory, so the checks and the decoding work on one fixed copy.
    const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    f.close();
    // Header: record count at 4, header length at 8, record length at 10. A file whose header
    // does not describe these records, or that holds fewer records than it announces, is refused
    // before the list is touched.
    const bool kopfOk = d.size() >= kKopf && Le16(d, 8) == kKopf && Le16(d, 10) == kSatz;
    // Counted from the file size, with an incomplete rest dropped: 335 bytes give (335 - 193) / 47
    // = 3 records. The count in the header serves as a minimum only.
    const size_t anzahl = kopfOk ? (d.size() - kKopf) / kSatz : 0;
    if (!kopfOk || anzahl < Le32(d, 4)) {
        Messages().qkFehler(Uebersetze(u"Keine gültige QSL-Manager-Datei") + u" : " + fname);
        return 0;
    }
    std::vector<TMgrZeile> zeilen(anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        const std::string s = d.substr(kKopf + i * kSatz, kSatz);
        // In dBase a blank in the first byte marks a live record; others keep lebt = false. The
        // fields end at byte 39 of 47, inside the slice.
        if (s[0] == ' ') zeilen[i] = {true, Feld(s, 2, 12), Feld(s, 14, 10), Feld(s, 24, 15)};
    }

    // The progress display, chosen once.
    bool abbruch = false;
    std::unique_ptr<TQSLMFortschrittWin> fenster;
    if (!progressbar) {
        // A progress bar passed in takes precedence, then the OnFortschritt callback, then a
        // window from the factory. The callback's first argument is 0 at the start, 1 while rows
        // are written and 2 at the end.
        if (OnFortschritt) {
            OnFortschritt(0, 0, 20000, abbruch);
        } else if (const auto& fw = DatenQSLMCtrlFabrik().FortschrittWin) {
            fenster = fw(Application, Uebersetze(u"Lese QSL-Manager-Daten ein"), 100000);
            if (fenster) fenster->Execute();
        }
    }
    if (Application) Application->ProcessMessages();

    Integer gelesen = 0;
    bool ok = false;
    {
        TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
        TFDConnection* c = oSQLiteDriverListe ? oSQLiteDriverListe->FDConnection(eTreiberTabUserDaten) : nullptr;
        // Without a table or connection ok stays false, so the error message appears and nothing
        // is changed.
        if (db.getDB() && c) {
            try {
                // Emptying and refilling share one transaction, so a failure or a cancel brings
                // the former rows back.
                c->StartTransaction();
                db.LeereTabelle(false);
                // If rows are left after emptying, the loop does not start and the transaction is
                // rolled back.
                ok = db.Zaehle({}, u"*") == 0;
                TCacheKlammer klammer(db, true, true);
                for (size_t i = 0; ok && i < zeilen.size() && !abbruch; ++i) {
                    db.Clear();
                    // Deleted records are counted too, so the returned number is records read, not
                    // rows stored.
                    ++gelesen;
                    const auto& z = zeilen[i];
                    if (z.lebt) {
                        db.SetRufz(z.RufZ);
                        db.SetManager(z.Manager);
                        db.SetHinweis(z.Hinweis);
                        ok = db.Add(eDBAddFastChecked);
                    }
                    if (progressbar) {
                        if (gelesen % 1000 == 0) {
                            progressbar->SetPosition(gelesen);
                            progressbar->Repaint();
                            if (lprogress) {
                                lprogress->SetCaption(IntToStr(gelesen));
                                lprogress->Repaint();
                            }
                        }
                    } else if (OnFortschritt) {
                        // Called for every record, so the callback can request a stop at any row;
                        // the position runs from 0 to 499 again and again.
                        OnFortschritt(1, gelesen % 500, 20000, abbruch);
                    } else if (fenster && gelesen % 1000 == 0) {
                        fenster->UpdateAnzeige(IntToStr(gelesen), gelesen, abbruch, 1);
                    }
                }
                // Must come before the commit: if the bracket reports a failure at its end, the
                // rows are rolled back.
                if (!klammer.Ende()) ok = false;
                if (ok && !abbruch)
                    c->Commit();
                else
                    c->Rollback();
            } catch (const std::exception&) {
                ProtokolliereAusnahme(u"TDatenQSLMFkt.KonvertQSLMtoAM");
                ok = false;
                try {
                    // The exception may come from StartTransaction itself, in which case there is
                    // nothing to roll back.
                    if (c->InTransaction()) c->Rollback();
                } catch (const std::exception&) {
                    // The failure is written above and shown below; the old data stay.
                }
            }
        }
        // A cancel leaves ok true, so it ends without this message and returns 0.
        if (!ok) Messages().qkFehler(Uebersetze(u"Daten konnten nicht eingelesen werden"));
    }

    if (!progressbar) {
        if (OnFortschritt)
            OnFortschritt(2, 20000, 20000, abbruch);
        else
            fenster.reset();
    }
    return ok && !abbruch ? gelesen : 0;
}

// True means that a file was chosen, even if reading it failed. The success notice appears only
// for a count above 0.
bool TDatenQSLMFkt::Import() {
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Import"), {}, Uebersetze(u"Daten neu einlesen?"), true)) return false;
    Messages().qkHinweis({}, Uebersetze(u"Datenimport"),
                         Uebersetze(u"Geben Sie im folgenden Dialog bitte an, wo sich die Datei MGR.DBF befindet. (Meist im "
                                    u"Ordner DATA\\ des Dorrik-QSL-Managers)"),
                         false);
    const String datei = SysDialogs().GetOpenDateiname({}, {}, {});
    if (datei.empty()) return false;
    if (KonvertQSLMtoAM(datei) > 0) Messages().qkHinweis({}, Uebersetze(u"Datenimport"), Uebersetze(u"Daten erfolgreich eingelesen"), false);
    return true;
}
