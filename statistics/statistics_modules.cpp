/*
 * Describes how the statistics counters are started, ended and checked for remains. The start
 * creates two global objects, hooks callbacks into the statistics, settings and storage layers and
 * registers the services; the end withdraws the services first, then the callbacks, then deletes
 * the objects. The chart and window modules are appended behind this one.
 */
#include "statistics/statistics_modules.h"

#include "core/store/setup_store.h"
#include "foundation/string_toolkit.h"
#include "foundation/lifetime.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_diagramm_daten.h"
#include "statistics/stat_matrix_fkt.h"
#include "statistics/stat_eigen_listen.h"
#include "statistics/stat_tabelle_modul.h"
#include "statistics/stat_win_alle.h"
#include "statistics/statistik_dienste.h"
#include "statistics/statistiken.h"
#include "statistics/statistik_modul.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_matcher.h"
#include "tables/small/statistics_tables.h"

TModulListe StatisticsModule() {
    TModul m;
    m.Name = "statistics.zaehler";
    m.Braucht = {"tables.small", "tables.projects", "tables.prefix", "tables.qso", "core.settings"};
    m.Start = [] {
        NurUIThread("statistics.zaehler Start");
        oStatistiken = new ToStatistiken();
        oStatEigListenFkt = new TStatEigListenFkt();
        TStatistikHooks h;
        h.Korrektur = [](TdbProjectBase* logbuch, enumTreiberTyp treiber) {
            TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, treiber);
            s.Korrektur();
        };
        SetStatistikHooks(std::move(h));
        TSetupStoreDienste& d = SetupStoreDienste();
        // The settings store passes a byte; 1 becomes true and every other value false.
        d.I2Zeitraum = [](Byte code, Byte art) { return ToStatistiken::i2Zeitraum(code, art == 1); };
        d.Zeitraum2I = [](const String& s) { return Byte(ToStatistiken::Zeitraum2i(s)); };
        // The SQL face of the extended condition "ähnlich": the per-QSO test's own comparison.
        StorageHooks().Aehnlich = [](const String& feldwert, const String& bedingung, Integer feldnr) {
            // Without a matcher the condition counts as not met. Only the field value is trimmed;
            // the condition goes through unchanged.
            return oMatchQSO && oMatchQSO->ExecuteVergleich(Strings().trim(feldwert), bedingung, feldnr,
                                                            eMatchAehnlich, nullptr);
        };
        StatistikDiensteRegistrieren();
        StatTabellenRegistrieren();
        StatMatrixRegistrieren();
        StatWinAlleRegistrieren();
    };
    m.Ende = [] {
        NurUIThread("statistics.zaehler Ende");
        // The services go in reverse order of their registration and before the global objects are
        // deleted, so no registered service is left when those disappear.
        StatWinAlleAbmelden();
        StatMatrixAbmelden();
        StatTabellenAbmelden();
        StatistikDiensteAbmelden();
        // The two converters return to their standard functions rather than to null, so the
        // settings store can still call them after the end.
        const TSetupStoreDienste vorgabe = SetupStoreStandardDienste();
        SetupStoreDienste().I2Zeitraum = vorgabe.I2Zeitraum;
        SetupStoreDienste().Zeitraum2I = vorgabe.Zeitraum2I;
        SetStatistikHooks(TStatistikHooks{});
        StorageHooks().Aehnlich = nullptr;
        delete oStatEigListenFkt;
        oStatEigListenFkt = nullptr;
        delete oStatistiken;
        oStatistiken = nullptr;
    };
    // True while even one part is left, so a partly finished end is noticed as well.
    m.Lebt = [] {
        return oStatistiken != nullptr || oStatEigListenFkt != nullptr || StatistikDiensteLeben() || StatTabellenLeben() ||
               StatMatrixLebt() || StatWinAlleLebt();
    };
    TModulListe l{std::move(m)};
    l.push_back(DiagrammModul());
    for (TModul& f : StatistikFensterModule()) l.push_back(std::move(f));
    return l;
}
