// The post-processing of an import run. UI thread.
#include "exchange/import/import_nachbereitung.h"

#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "exchange/import/vorversion.h"
#include "exchange/import/zweite_generation.h"
#include "foundation/file_system.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/project/project_tables.h"
#include "tables/calls/call_records.h"
#include "tables/calls/call_table.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/qsl_manager.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/setup/setup_tables.h"

namespace {

// These null objects must stand above the roles: statics of one source file are constructed in the
// order of their declaration, and each role is handed its null object on construction.
TImportStatistikNull g_statistikNull;
TImportDXCCAwardNull g_awardNull;
TImportContestNull g_contestNull;
TRolle<IImportStatistik> g_statistik("IImportStatistik", "kv_statistics", g_statistikNull);
TRolle<IImportDXCCAward> g_award("IImportDXCCAward", "kv_awards", g_awardNull);
TRolle<IImportContest> g_contest("IImportContest", "kv_contest_output", g_contestNull);

// An empty folder stays empty; with a slash added it would name the root directory.
String Ordner(const String& d) { return d.empty() || d.back() == u'/' ? d : d + u"/"; }

void Loesche(const String& datei) {
    if (FileExists(datei)) FileBase().EraseDat(datei);
}

// Whether the takeover put the old file of a table into its folder: the table's name with the
// generation digit 7 ("KV6DOK" as "KV7DOK.DAT"), in any letter case.
bool AlteDateiDa(const String& ordner, const String& name6) {
    const String p = Ordner(ordner) + DateinameNachVersion7(DateinameAlsVersion(name6, u'5')) + u".DAT";
    return FileExists(p) || !kv::sys::ResolveFileCase(p).empty();
}

// The open and the read of the first record are the whole purpose; the result is ignored, so an
// empty table is no error.
template <class Tabelle, class Art>
void Oeffne(Art art) {
    Tabelle t(art, eTreiberSQLite, eDBFlushNein);
    t.Erste(1, eDBLimitAll, String());
}

// Empties a table whose old file was taken over, closes its layout for good and opens it again
// on its first record, so that the open takes the old file over. Without the old file the table
// keeps its rows: emptying it would lose them.
template <class Tabelle, class Layout, class Art>
void LeereUndOeffne(Layout* layout, Art art, const String& ordner) {
    if (AlteDateiDa(ordner, Layout::GetDatName(art))) {
        {
            // The block ends the table object before the layout is closed below, so that this
            // object no longer uses the layout at the close.
            Tabelle t(art, eTreiberSQLite, eDBFlushNein);
            t.LeereTabelle(true);
        }
        TdbTreiber* lokal = nullptr;
        // The kinds are passed as a bit set, so 1u << art closes this one kind and leaves the
        // layout's other kinds alone: a kind with the value 2 gives the mask 4.
        if (layout) layout->Close(1u << art, true, lokal, eTreiberSQLite);
    }
    Oeffne<Tabelle>(art);
}

// After a generation-5 takeover: every logbook and reference table opened once.
void NachVersion5(std::unique_ptr<TdbProject>& logbuch, const TLogImportCtrlRec& r,
                  const PFortschrittStatistikAufbau& OnFortschrittInitStatistik) {
    // The caller's logbook object and the active logbook are both given up before the logbook
    // table is emptied and closed; the caller gets a new object below, so a pointer to the earlier
    // one must not be kept across this call.
    logbuch.reset();
    Projecte().closeAktProject();
    // The logbook table takes the old one over only when its old file is there; otherwise its
    // logbooks stay.
    if (AlteDateiDa(Setups().getDirs()->DirZuvuzev, u"KV6PRO")) {
        {
            TdbProject leer(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            leer.LeereTabelle(true);
        }
        TdbTreiber* lokal = nullptr;
        if (oDatProject) oDatProject->Close(ProjectSet(eProjectProject), true, lokal, eTreiberSQLite);
    }
    logbuch = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // Each logbook is made the active one before its tables are opened, so the walk ends with the
    // last logbook active, no longer the first one that ImportNachbereitung chose.
    for (bool ok = logbuch->Erste(1, eDBLimitAll, String()); ok; ok = logbuch->Naechste(true, true)) {
        const Integer nr = logbuch->autore();
        Projecte().setAktProject(nr, false);
        Integer anzahl = 0;
        {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            anzahl = q.Zaehle(String(), String());
        }
        // The record is read, changed in three fields and written back whole, which keeps its
        // other fields. The count comes from the QSO table itself, not from the number the record
        // held before.
        TLZuvuzev ll = logbuch->getLL_();
        ll.ImportDatei = StringToAnsi(LogbuchDateiNachVersion6(AnsiToString(ll.ImportDatei.view())));
        ll.Zuvuzevprogramm = "KORVANE7";
        ll.ZuvuzevAnzahl = anzahl;
        logbuch->setLL(ll);
        logbuch->Change(eDBChangeStd, u"ImportNachbereitung");
        ImportStatistikRolle()().InitStatistikWennLeer(*logbuch, OnFortschrittInitStatistik);
        ImportDXCCAwardRolle()().OeffneUndSchliesse(*logbuch);
    }
    ImportContestRolle()().OeffneContestTabellen();
    {
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        cb.Erste(1, eDBLimitAll, String());
    }
    const String daten = Setups().getDirs()->DirDaten;
    // A table whose option is not set is left alone here. With the option set it is opened in any
    // case, but emptied only if its old file lies in the data folder.
    if (r.cKV2Mitglied_b) LeereUndOeffne<TdbCall>(oDatCall, eCallHG, daten);
    if (r.cKV2DOK_b) LeereUndOeffne<TdbDOKLDK>(oDatDOKLDK, eDOK, daten);
    // Has no option and is only opened, never emptied, although it shares the table class with the
    // DOK list above.
    Oeffne<TdbDOKLDK>(eLDK);
    if (r.cKV2IOTA_b) LeereUndOeffne<TdbIOTA>(oDatIOTA, eIOTAStd, daten);
    for (enumCluster c : {eClusterDX, eClusterWWV}) {
        TdbCluster t(c, eTreiberSQLite);
        t.Erste(1, eDBLimitAll, String());
    }
    for (enumQSLM m : {eQSLMdorrik, eQSLMmarquel}) {
        TdbQSLM t(m, eTreiberSQLite);
        t.Erste(1, eDBLimitAll, String());
    }
}

}  // namespace

TRolle<IImportStatistik>& ImportStatistikRolle() { return g_statistik; }
TRolle<IImportDXCCAward>& ImportDXCCAwardRolle() { return g_award; }
TRolle<IImportContest>& ImportContestRolle() { return g_contest; }

// Replaces the first LB50, or failing that the first LB40, by LB60 and returns the whole name in
// upper case: "lb500012.dat" becomes "LB600012.DAT". A name that already holds LB60 is only put
// into upper case; one without these marks comes back unchanged, its letter case included.
String LogbuchDateiNachVersion6(const String& datei) {
    const String g = UpperCase(datei);
    for (const char16_t* alt : {u"LB50", u"LB40"}) {
        const size_t p = g.find(alt);
        if (p != String::npos) return g.substr(0, p) + u"LB60" + g.substr(p + 4);
    }
    if (g.find(u"LB60") != String::npos) return g;
    return datei;
}

// The lists chosen in r are emptied before the conversions run; the callbook is taken over without
// an option. The old logbooks follow, and last the numbered award files in the import folder are
// cleared or moved.
void UebernahmeAltdaten2(const TLogImportCtrlRec& r, const PFortschrittImport& OnImportFortschritt,
                         std::vector<TImportVermerk>* nichtUebernommen) {
    NurUIThread("UebernahmeAltdaten2");
    if (r.cKV2DOK_b) LeereDOKAlt();
    if (r.cKV2IOTA_b) LeereIOTAAlt();
    if (r.cKV2Mitglied_b) LeereCallListeAlt();
    UebernimmCallbuchAlt(OnImportFortschritt);
    {
        // Each conversion adds a logbook: the old projects are read first.
        std::vector<Integer> alte;
        TdbProject alt(eProjectProjectKv2, 0, eDBFlushNein, eTreiberSQLite);
        for (bool ok = alt.Erste(1, eDBLimitAll, String()); ok; ok = alt.Naechste(true, true)) alte.push_back(alt.autore());
        // The numbers were collected beforehand, so each old project is looked up again to put alt
        // on its row; one no longer found is skipped. The loop goes on whatever a takeover
        // returns, and rows not taken over are collected in nichtUebernommen.
        for (Integer nr : alte)
            if (alt.FindeNr(nr)) UebernimmZuvuzevAlt(alt, OnImportFortschritt, nichtUebernommen);
    }
    const String imp = Ordner(Setups().getDirs()->DirImport);
    const String stat = Ordner(Setups().getDirs()->DirStatistik);
    for (Integer n = 0; n <= 100; ++n) {
        const String nn = Strings().NullStr(n, 4);
        // The old DXCC files go before the DXH3 file gets its new name. If both folders are the
        // same, the other order would delete the file just renamed.
        Loesche(imp + u"DXCC" + nn + u".IX");
        Loesche(imp + u"DXCC" + nn + u".DAT");
        const String von = imp + u"DXH3" + nn + u".DAT";
        // A failed rename leaves the file where it is.
        if (FileExists(von)) FileBase().RenameDat(von, stat + u"DXCC" + nn + u".DAT");
    }
}

// Kinds 3 and 11 convert the old data first, so that the choice of the active logbook already sees
// the logbooks added. The settings follow, and kind 13 ends with the reopening of the tables. A
// null logbuch is allowed: the object is created here and belongs to the caller.
void ImportNachbereitung(std::unique_ptr<TdbProject>& logbuch, const TLogImportCtrlRec& r, Integer art,
                         const PFortschrittImport& OnImportFortschritt,
                         const PFortschrittStatistikAufbau& OnFortschrittInitStatistik,
                         std::vector<TImportVermerk>* nichtUebernommen) {
    NurUIThread("ImportNachbereitung");
    if (art == 3 || art == 11) UebernahmeAltdaten2(r, OnImportFortschritt, nichtUebernommen);
    if (!logbuch) logbuch = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // Without a single logbook the active one is left as it is.
    if (logbuch->Erste(1, eDBLimitAll, String())) Projecte().setAktProject(logbuch->autore(), false);

    // Both conditions are needed to give up the current settings: kind 5 with the setup option
    // empties the tables, while kind 5 without it, or kind 12 with it, writes the current settings
    // out.
    const bool uebernahme = art == 3 || art == 4 || art == 5 || art == 11 || art == 13;
    if (uebernahme && r.cKV2Setup_b) {
        // Emptied, the setup tables take the copied old settings over when they next open.
        for (enumSetup s : {eSetupKv, eSetupKvZus}) {
            TdbSetup t(s, eTreiberSQLite);
            t.LeereTabelle(true);
        }
    } else {
        // Written before LeseSetups reads the settings again, so that changes held only in memory
        // are not lost. The branch above must not do this, since it would fill the emptied tables
        // with the current settings.
        SchreibeSetups(false, false);
    }
    StempleProduktID(true);
    LeseSetups();

    // Runs after LeseSetups because it takes its folders from Setups().
    if (art == 13) NachVersion5(logbuch, r, OnFortschrittInitStatistik);
}
