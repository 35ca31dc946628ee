// What the entry benchmarks share: the logbook size (KV_BENCH_QSO, default 100000), a logbook filled
// with QSOs spread over days, times and two modes, and the running program with its main window.
#pragma once

#include "entry/window/tests/common/le_programm.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace kv::test {

inline Integer BenchLogbuchGroesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 100000;
    return n > 0 ? n : 100000;
}

inline String BenchCall(Integer i) { return u"DL" + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10, 5); }

// n QSOs "DL<digit><number>" on 8,064 days, alternately CW and SSB on 14,025; with a name when given.
inline void FuelleBenchLogbuch(TdbProject& logbuch, Integer n, const String& name = String()) {
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.LbSet(2, BenchCall(i));
        t.LbSet(1, Strings().NullStr(1 + i % 28, 2) + u"." + Strings().NullStr(1 + (i / 28) % 12, 2) + u"." +
                       Strings().NullStr(2000 + (i / 336) % 24, 4));
        t.LbSet(44, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
        t.LbSet(16, i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14,025");
        if (!name.empty()) t.LbSet(19, name);
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
}

inline Integer BenchQSOs(TdbProject& logbuch) {
    return TdbQSO(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
}

// The active logbook filled with the benchmark's QSOs; qsos takes their count.
inline TdbProject* FuelleAktLogbuch(Integer& qsos) {
    TdbProject* logbuch = Projecte().getAktProject();
    FuelleBenchLogbuch(*logbuch, BenchLogbuchGroesse());
    qsos = BenchQSOs(*logbuch);
    return logbuch;
}

// The entry on the main window's tab for the logbook, as the program shows it; none when it failed.
inline TLogEingabeAM* EntryAufHaupttab(TdbProject* logbuch) {
    KVModulLEFkt().ZeigeAufHaupttab(eShowZuvuzev, logbuch);
    Application->ProcessMessages();
    return KVModulLEFkt().kvlogeingabeam;
}

// The program started in $TMPDIR as the real start leaves it: its logbook filled (by `fuelle`, else
// with the benchmark's QSOs) and its main window built and shown, which switches on the look-up
// caches the program keeps; no box waits for an answer. `weitere`: module lists of the libraries
// above the entry window that the benchmark links. False (with a line on standard error) when the
// data side or the window failed.
class TBenchHauptProgramm {
public:
    bool Start(const std::function<void(TdbProject&)>& fuelle = {}, const std::vector<TModulListe>& weitere = {}) {
        TMessageDialogHooks boxen = MessageDialogHooks();
        boxen.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
        boxen.Achtung = [](const String&, const String&) {};
        boxen.Fehler = [](const String&) {};
        SetMessageDialogHooks(boxen);
        const char* tmp = std::getenv("TMPDIR");
        if (!programm.Start(tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path(), weitere)) {
            std::fprintf(stderr, "the data side could not be opened\n");
            return false;
        }
        logbuch = Projecte().getAktProject();
        if (fuelle)
            fuelle(*logbuch);
        else
            FuelleBenchLogbuch(*logbuch, BenchLogbuchGroesse());
        qsos = BenchQSOs(*logbuch);
        // Consent given at an earlier start.
        Setups().getWeitere()->DatenschutzNr = 1805;
        Setups().getWeitere()->FrageEnde = false;
        zustimmungEinsatz = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung);
        Application->CreateForm(haupt);
        if (!haupt) {
            std::fprintf(stderr, "the main window could not be built\n");
            return false;
        }
        haupt->Show();
        Application->ProcessMessages();
        logbuch = Projecte().getAktProject();
        return true;
    }
    ~TBenchHauptProgramm() {
        if (haupt) {
            if (Application->MainForm() == haupt) Application->SetMainForm(nullptr);
            delete haupt;
        }
        zustimmungEinsatz.reset();
        programm.Ende();
    }

    TLEProgramm programm;
    TdbProject* logbuch = nullptr;
    Integer qsos = 0;
    TkvHauptWin* haupt = nullptr;
    // Stands in for the program's start, whose consent counts as given here.
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung;
    std::unique_ptr<TRolleEinsatz<IStartZustimmung>> zustimmungEinsatz;
};

}  // namespace kv::test
