// What the import wizard and the import engine exchange: the settings of one run
// (TLogImportCtrlRec, in memory only), the engine's progress callback and its steps, and the
// import kinds with their kind sets.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

enum enumImportFortschritt : Byte {
    eImportFInit, eImportFProgress, eImportFEnd,
    eImportFAndereInit, eImportFAndereCache, eImportFAndereProgress, eImportFAndereEnd,
    eImportFKonvInit, eImportFKonvProgress, eImportFKonvEnd,
    eImportFDatenabgleichInit,
    eImportFGesamtKopierenStart, eImportFGesamtKopierenBeendet,
    eImportFGesamtIndexStart, eImportFGesamtIndexBeendet,
    eImportFGesamtAbgleichStart, eImportFGesamtAbgleichBeendet,
};

// The progress of an import run, called on the UI thread that runs the import; the receiver sets
// abbruchangefordert to ask the engine to stop.
using PFortschrittImport =
    std::function<void(enumImportFortschritt mode, Integer aktuellakt, Integer aktuellges, const String& aktuelltext,
                       Integer gesamtakt, Integer gesamtges, const String& gesamttext, bool& abbruchangefordert)>;

enum enumStatistikAufbauFortschritt : Byte { eStatistikAufbauFInit, eStatistikAufbauFProgress, eStatistikAufbauFEnd };
// The progress of a statistics rebuild (called on the UI thread); it may set abbruchangefordert.
using PFortschrittStatistikAufbau =
    std::function<void(enumStatistikAufbauFortschritt mode, Integer aktuell, Integer gesamt, bool& abbruchangefordert)>;

enum enumAbgleichFortschritt : Byte {
    eAbgleichFInit,
    eAbgleichFProgress1,
    eAbgleichFProgress2,
    eAbgleichFEnd,
    eAbgleichFRueckInit,
    eAbgleichFRueckProgress,
    eAbgleichFRueckEnd,
    eAbgleichFNummInit,
    eAbgleichFNummProgress1,
    eAbgleichFNummProgress2,
    eAbgleichFNummEnd,
    eAbgleichFAufbauInit,
    eAbgleichFAufbauProgress,
    eAbgleichFAufbauEnd,
};
// The progress of a data reconciliation of one logbook, its undo and the renumbering, called on
// the UI thread. durchgang: 0 the fill-level pass, undo and renumbering, 1 and 2 the passes; the
// position and the size of the pass; geaendert: the QSO was changed; gefuellt: the fill level; the
// handler may set abbruchangefordert.
using PFortschrittAbgleich = std::function<void(enumAbgleichFortschritt mode, Byte durchgang, Integer aktuell,
                                                Integer gesamt, bool geaendert, double gefuellt,
                                                bool& abbruchangefordert)>;

// The choices of one import run; a run starts from a record cleared to zero.
struct TLogImportCtrlRec {
    bool cqslersetzung_b = false;
    bool cTestVorhanden_b = false;
    bool eaktualisierenStatistikvoll_b = false;
    bool cDatenabgleich_b = false;
    bool eautoqsl_b = false;
    bool eautoqslueberschreiben_b = false;
    bool eimportstatcheck_b = false;
    Byte ImportArt = 0;
    bool rImportneulog_b = false;
    bool cwechselinneulog_b = false;
    String eImportneulog_s;
    String limportaktlog_s;
    Byte cDataumbenennenFT4_b = 0;
    Byte cDataumbenennenVara_b = 0;
    String eVerzeichnis_s;
    String btnVerzeichnisaendern_s;
    String lverzeichnisaendern_s;
    String lverzeichnisaendern2_s;
    bool btnweiter_e = false;
    Char eqslsc_c = 0;
    Char eqslrc_c = 0;
    bool ceqslaendern_b = false;
    Byte ceqslausinbox_b = 0;
    Byte ceqslinboxhaken_b = 0;
    bool ceqslrsttausch_b = false;
    bool ceqslssetzen_b = false;
    bool ceqslrsetzen_b = false;
    bool ceqslutcsetzen_b = false;
    bool ceqslrsttausch_v = false;
    bool ceqslaendern_v = false;
    bool label50_v = false;
    bool ceqslssetzen_v = false;
    bool eqsls_v = false;
    bool label53_v = false;
    bool cKV2DOK_b = false;
    bool cKV2IOTA_b = false;
    bool cKV2Mitglied_b = false;
    bool cKV2Contest_b = false;
    bool cKV2Label_b = false;
    bool cKV2Setup_b = false;
    bool cKV4Bilder_b = false;
    bool eName_b = false, eqth_b = false, elocator_b = false, edok_b = false, edxcc_b = false, ewaz_b = false,
         eitu_b = false, ewae_b = false, evierstellig_b = false, edxccabfrage_b = false, emenue_b = false,
         eldok_b = false, eStation_b = false, eLDK_b = false, eQSLvia_b = false, eEndzeit_b = false;
    bool cnurQSLr_v = false;
    bool cnurQSLr_b = false;
    bool rqslersetzungOhne_b = false;
    bool rQSLErsetzungEigen_b = false;
    bool rQSLErsetzungStandard_b = false;
    String eQSLErsetzungSS_s, eQSLErsetzungSJ_s, eQSLErsetzungSN_s, eQSLErsetzungRJ_s, eQSLErsetzungRN_s;
    String espeichernname_s;
    String espeichernbemerkung_s;
    String lauswahlerklaerung_s;
    bool chotimport_b = false;
};

// The kind sets of the import kinds 0 to 20.
inline bool IstUebernahmeArt(Integer k) { return k == 3 || k == 4 || k == 5 || k == 11 || k == 13 || k == 17; }
inline bool IstGesamtdatenArt(Integer k) { return (k >= 0 && k <= 5) || k == 11 || k == 13; }
inline bool IstKomplettArt(Integer k) { return IstGesamtdatenArt(k) || k == 17; }
inline bool IstDateiArt(Integer k) { return k == 8 || k == 10 || k == 12 || k == 14 || k == 15 || k == 16; }
