// The run of one import (TImportFkt.ImportExecute): takeover or conversion, post-processing, the
// data reconciliation and the statistics rebuild of the logbooks concerned, the upload queue of
// the web QSO exchange and the choice of the active logbook. UI thread.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "exchange/import/datenabgleich_rolle.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_nachbereitung.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "mainwin/window/online_rollen.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/import_settings.h"
#include "ui/menus/tools_fkt.h"

#include <filesystem>
#include <memory>

namespace {

TImportDatenabgleichNull g_abgleichNull;
TRolle<IImportDatenabgleich> g_abgleich("IImportDatenabgleich", "kv_maintenance", g_abgleichNull);

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

Integer Art(TdbImporteinstellungBase* e) { return e ? e->getRecImporteinstellung().iFormimportart : 0; }

bool IstNeustartArt(Integer k) { return IstKomplettArt(k); }

// Makes logbook nr the active one, the first logbook when nr names none; answers the number.
Integer Aktiviere(Integer nr) {
    if (nr > 0 && Projecte().setAktProject(nr, false)) return nr;
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (p.Erste(1, eDBLimitAll, String()) && Projecte().setAktProject(p.autore(), false)) return p.autore();
    return Projecte().GlobAktProject;
}

// The QSO tables of the active logbook, closed completely before an import into a new logbook
// and opened again at the end of the run. Table objects that still work on the logbook meanwhile
// find no table (the table layer hands a freed slot only to its new owner) and find theirs again
// once it is open.
void SchliesseQSOTabellen() {
    TdbProject* akt = Projecte().getAktProject();
    if (!akt || !oDatQSO) return;
    TdbTreiber* lokal = nullptr;
    oDatQSO->Close(&akt->QSOSicht(), eLbLog, true, lokal, eTreiberSQLite);
}

void OeffneQSOTabellen() {
    TdbProject* akt = Projecte().getAktProject();
    if (!akt || !oDatQSO) return;
    TdbTreiber* lokal = nullptr;
    if (!oDatQSO->Open(&akt->QSOSicht(), eLbLog, lokal, eTreiberSQLite))
        Prot(u"TImportFkt.ImportExecute: QSO-Tabellen nicht geöffnet " + akt->Name());
    // The open takes the logbook's slot and makes its table ready; every table object works with
    // a driver of its own, so the one made here is not kept.
    delete lokal;
}

// Opens the tables closed in step 2 again when the run leaves before step 13 (an exception).
struct TQSOTabellenWieder {
    bool zu = false;
    ~TQSOTabellenWieder() {
        if (!zu) return;
        try {
            OeffneQSOTabellen();
        } catch (...) {
            ProtokolliereAusnahme(u"TImportFkt.ImportExecute");  // a destructor may not raise
        }
    }
};

// The process's current folder, restored on every way out.
struct TOrdnerWaechter {
    std::filesystem::path alt;
    TOrdnerWaechter() {
        std::error_code ec;
        alt = std::filesystem::current_path(ec);
    }
    ~TOrdnerWaechter() {
        std::error_code ec;
        if (!alt.empty()) std::filesystem::current_path(alt, ec);
    }
};

// The data reconciliation and the statistics rebuild after the import (kinds 12 and 17 skip it).
void DatenabgleichNachImport(const TLogImportCtrlRec& r, Integer art, const PFortschrittImport& OnImportFortschritt,
                             const PFortschrittAbgleich& OnAbgleichFortschritt,
                             const PFortschrittStatistikAufbau& OnFortschrittInitStatistik) {
    const Integer aktiv = Projecte().GlobAktProject;
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    bool abbruch = false;
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok && !abbruch; ok = p.Naechste(true, true)) {
        const bool aktiver = p.autore() == aktiv;
        if (!p.abgleichnachimport() && !IstGesamtdatenArt(art) && !aktiver) continue;
        if (OnImportFortschritt)
            OnImportFortschritt(eImportFDatenabgleichInit, 0, 0, p.Name() + u" (" + p.ImportDatei() + u")", 0, 0,
                                Uebersetze(u"Datenabgleich"), abbruch);
        if (abbruch) break;
        if (r.cDatenabgleich_b) {
            if (!ImportDatenabgleichRolle().Registriert()) {
                // Without the reconciliation the mark stays, so that a later import treats it.
                Prot(u"Import Datenabgleich nicht vorhanden " + p.Name());
            } else {
                Prot(u"Import Datenabgleich in " + p.Name());
                const bool ok2 =
                    ImportDatenabgleichRolle()().Execute(p, !r.eaktualisierenStatistikvoll_b, OnAbgleichFortschritt);
                Prot(u"Import Datenabgleich out " + p.Name() + u" " + (ok2 ? u"ja" : u"nein"));
                if (ok2) {
                    p.setAbgleichnachimport(false);
                    p.Change(eDBChangeStd, u"DatenabgleichNachImport");
                } else {
                    Messages().qkFehler(Uebersetze(u"Fehler beim Aktualisieren Zuvuzev"));
                }
            }
        }
        if (r.eaktualisierenStatistikvoll_b && (r.cDatenabgleich_b || aktiver))
            ImportStatistikRolle()().InitStatistik(p, OnFortschrittInitStatistik);
    }
    if (TdbProject* a = Projecte().getAktProject()) a->reload_(true, true, true);
}

}  // namespace

TRolle<IImportDatenabgleich>& ImportDatenabgleichRolle() { return g_abgleich; }

bool TImportFkt::ImportExecute(TComponent*, TdbProject* dbProjectFest, enumExtern eWoher,
                               TdbImporteinstellungBase* dbImportEinstellung, const TLogImportCtrlRec& r,
                               const PFortschrittImport& OnImportFortschritt,
                               const PFortschrittKopie& OnKopieFortschritt,
                               const PFortschrittAbgleich& OnAbgleichFortschritt,
                               const PFortschrittStatistikAufbau& OnFortschrittInitStatistik,
                               const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                               Integer& tseqslimportiertneucount, bool auswebQSOAustausch, bool hintergrund) {
    NurUIThread("TImportFkt.ImportExecute");
    // 1. the background paused; restored with the trace line on every way out
    ProgrammFkt().SQLMonitor(u"TImportFkt.ImportExecute in");
    bool warGestoppt = false;
    ProgrammFkt().StoppeHintergrundAktivitäten(true, warGestoppt);
    struct THintergrund {
        bool alt;
        ~THintergrund() {
            bool dummy = false;
            if (oProgrammFkt) oProgrammFkt->StoppeHintergrundAktivitäten(alt, dummy);
            if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TImportFkt.ImportExecute out");
        }
    } hintergrundZurueck{warGestoppt};
    eqslzuordnungsfehler = 0;
    tseqslimportiertneucount = 0;
    letzterLauf_ = TImportLaufErgebnis{};
    const Integer startAktiv = Projecte().GlobAktProject;
    bool ok = false;
    Integer zielNr = 0, ersteNr = 0;
    // 2. into a new logbook: the active logbook's QSO tables closed completely
    TQSOTabellenWieder qsoTabellen;
    if (r.rImportneulog_b) {
        SchliesseQSOTabellen();
        qsoTabellen.zu = true;
    }
    {
        TOrdnerWaechter ordner;
        bool egal = false;
        auto melde = [&](enumImportFortschritt m) {
            egal = false;
            if (OnImportFortschritt) OnImportFortschritt(m, 0, 0, String(), 0, 0, String(), egal);
        };
        // 3. and 4. takeover or conversion
        melde(eImportFGesamtKopierenStart);
        if (IstUebernahmeArt(Art(dbImportEinstellung))) {
            ImportVorversionDaten(OnKopieFortschritt, Setups().getWeitere()->ImportPfadTemp, r.cKV2Mitglied_b,
                                  r.cKV2DOK_b, r.cKV2IOTA_b, r.cKV2Label_b, r.cKV2Setup_b, r.cKV2Contest_b,
                                  r.cKV4Bilder_b);
            melde(eImportFGesamtKopierenBeendet);
            ok = true;
        } else {
            melde(eImportFGesamtKopierenBeendet);
            ok = EinlesenUndKonvertierenAndereAlsKV(dbProjectFest, r, dbImportEinstellung, eWoher,
                                                    eqslzuordnungsfehler, tseqslimportiertneucount,
                                                    OnImportFortschritt, OnFortschrittEinlesen, zielNr,
                                                    auswebQSOAustausch, hintergrund, ersteNr);
        }
        // 5. post-processing on the now active logbook
        melde(eImportFGesamtIndexStart);
        {
            auto arbeit = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            if (!arbeit->FindeNr(Projecte().GlobAktProject)) arbeit->Erste(1, eDBLimitAll, String());
            ImportNachbereitung(arbeit, r, Art(dbImportEinstellung), OnImportFortschritt, OnFortschrittInitStatistik,
                                &letzterLauf_.vermerke);
        }
        // 6. the remembered logbook active, or the new target
        Aktiviere(r.rImportneulog_b && zielNr > 0 ? zielNr : startAktiv);
        // 7. and 8.
        melde(eImportFGesamtIndexBeendet);
        melde(eImportFGesamtAbgleichStart);
        const Integer art = Art(dbImportEinstellung);
        if (ok && art != 12 && art != 17)
            DatenabgleichNachImport(r, art, OnImportFortschritt, OnAbgleichFortschritt, OnFortschrittInitStatistik);
        // 9. the new QSOs queued for the web QSO exchange (not those that came from the online log)
        if (ok && eWoher != eExternOnlineLogWeb && eWoher != eExternOnlineLogApi && ersteNr > 0 && zielNr > 0) {
            TdbProject ziel(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            if (ziel.FindeNr(zielNr) && ziel.autore() == Projecte().GlobAktProject) {
                TdbQSO q(&ziel.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                // Only the rows from the first new one on are read (the record number is the row id).
                const String neue = u"hrowID >= " + IntToStr(ersteNr);
                for (bool w = q.Erste(1, eDBLimitAll, neue); w; w = q.Naechste(true, true))
                    if (q.getAutore() >= ersteNr) OnlineLog().QSOSenden(q, eExternSendenAddImportMehrere);
            }
        }
        // 10. the report that ends every run
        melde(eImportFGesamtAbgleichBeendet);
    }
    // 12. the active logbook
    const Integer art = Art(dbImportEinstellung);
    if (ok) {
        if (IstGesamtdatenArt(art)) {
            ToolsFkt().AuswahlZuvuzev(true, String());
        } else if (r.rImportneulog_b && zielNr > 0) {
            TdbProject ziel(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            if (ziel.FindeNr(zielNr)) {
                if (!Trim(r.eImportneulog_s).empty()) {
                    ziel.setName(Trim(r.eImportneulog_s));
                    ziel.Change(eDBChangeStd, u"ImportExecute Name");
                }
                Aktiviere(zielNr);
            } else {
                Aktiviere(0);
            }
            if (!(r.rImportneulog_b && r.cwechselinneulog_b)) Aktiviere(startAktiv);
        }
    }
    // 13. the logbook state again; a restart kind asks for a restart
    if (r.rImportneulog_b || IstNeustartArt(art)) {
        OeffneQSOTabellen();
        qsoTabellen.zu = false;
        ProgrammFkt().ReinitProjectUndQSO();
        if (IstNeustartArt(art) && ok) {
            Application->ProcessMessages();
            Messages().qkHinweis(Uebersetze(u"Import beendet"), Uebersetze(u"Korvane bitte neu starten"),
                                 Uebersetze(u"Der Import der Daten ist jetzt beendet.") + u"\r\n" +
                                     Uebersetze(u"Um diese Funktion abzuschließen, beenden Sie Korvane und starten "
                                                u"das Programm über das Icon neu."),
                                 false);
            ProgrammFkt().VerkuerzeProgrammeEnde(false);
        }
    }
    return ok;
}
