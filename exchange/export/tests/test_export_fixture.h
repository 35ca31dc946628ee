// The export's line builder over the test program's real logbook: QSOs written through the QSO
// table, export columns chosen in the logbook's layout, and the lines of every QSO in date order.
#pragma once

#include "common/export_umgebung.h"

#include "core/settings/setups.h"
#include "exchange/export/export_datei.h"
#include "exchange/export/log_export_zeile.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace exporttest {

inline std::string U8(const String& s) { return StringToUtf8(s); }

// The logbook and the global oSetups outlive a test, so SetUp saves copies before it changes
// anything and TearDown puts them back. A derived fixture that overrides either must still call
// this one, as EQSLDatei does after clearing its own web values.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::ExportLogbuch();
        ASSERT_NE(logbuch, nullptr);
        Leere();
        // Copies by value, taken before the call is replaced below; a kept pointer would follow
        // the changes a test makes.
        callVorher = oSetups->GlobCall_;
        eigVorher = *oSetups->getEigDaten();
        qslVorher = *oSetups->getQSL();
        weitereVorher = *oSetups->getWeitere();
        zusatzVorher = *oSetups->getZusatzfelder();
        oSetups->GlobCall_ = u"DL1ABC";
        logbuch->setExportStationcallsignZusatz(String());
        Spalten({});
    }
    void TearDown() override {
        Leere();
        Spalten({});
        oSetups->GlobCall_ = callVorher;
        oSetups->setEigDaten(eigVorher);
        oSetups->setQSL(qslVorher);
        oSetups->setWeitere(weitereVorher);
        oSetups->setZusatzfelder(zusatzVorher);
    }
    void Leere() {
        // Each pass queries again for the first remaining row, so a limit of one is enough. A
        // failed delete leaves the function through ASSERT_TRUE; otherwise the same row would come
        // back endlessly.
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
    }
    // The export columns 1, 2, … hold these fields; the rest stay empty.
    void Spalten(const std::vector<Integer>& g) {
        TLZuvuzev* ll = logbuch->getLLP();
        ASSERT_NE(ll, nullptr);
        // Both arrays are zeroed first, so a shorter list leaves no columns from an earlier call.
        std::memset(ll->ExportSpaltenIndexe, 0, sizeof ll->ExportSpaltenIndexe);
        std::memset(ll->ExportSpaltenIndexe2, 0, sizeof ll->ExportSpaltenIndexe2);
        for (size_t i = 0; i < g.size() && i < 72; ++i) {
            // The first 52 columns go here and the next 20 into the second array: g[51] lands in
            // slot 51, g[52] in slot 0 of the other. Entries from g[72] on are ignored, and field
            // numbers must fit a Byte.
            if (i < 52) ll->ExportSpaltenIndexe[i] = Byte(g[i]);
            else ll->ExportSpaltenIndexe2[i - 52] = Byte(g[i]);
        }
    }
    using TFelder = std::vector<std::pair<Integer, String>>;
    void QSO(const TFelder& felder) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        for (const auto& [g, v] : felder) q.LbSet(g, v);
        // A failure here returns from this helper only; the calling test runs on.
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    struct TErgebnis {
        std::vector<String> zeilen;
        String kopf;  // the heading line given with the first QSO
        std::vector<String> anzeige;
    };
    // The lines of every QSO in date order, numbered from 1.
    TErgebnis Zeilen(TExportZeilenOptionen o) {
        TErgebnis r;
        TdbPrefix prefix(ePrefix);
        // The local table serves just this call; o is a copy, so the caller's options never point
        // to it.
        if (!o.dbPrefix) o.dbPrefix = &prefix;
        TLogExportFormate f(logbuch);
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        o.lfdNr = 1;
        for (bool da = q.Erste(eKDatum, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) {
            // Fresh for each QSO, so no text carries over from the line before.
            String kopf, anzeige;
            r.zeilen.push_back(f.GetExportZeile(q, o, kopf, anzeige));
            if (o.lfdNr == 1) r.kopf = kopf;
            r.anzeige.push_back(anzeige);
            ++o.lfdNr;
        }
        return r;
    }
    String Zeile(const TExportZeilenOptionen& o) {
        const TErgebnis r = Zeilen(o);
        // The marker keeps an empty log distinct from a QSO whose line is empty.
        return r.zeilen.empty() ? String(u"<no QSO>") : r.zeilen.front();
    }
    static TExportZeilenOptionen Art(enumExportArt a) {
        TExportZeilenOptionen o;
        o.art = a;
        return o;
    }
    // The bytes of the lines saved as an export file.
    std::string Gespeichert(const TStrings& zeilen, const char* name, bool nurEigentuemer = false) {
        // An existing file of that name is replaced, which the eQSL test uses to check the 0600
        // mode.
        const auto p = kv::test::ExportOrdner() / name;
        SpeichereExportDatei(zeilen, Utf8ToString(p.string()), nurEigentuemer);
        return kv::test::DateiBytes(p);
    }

    TdbProject* logbuch = nullptr;
    String callVorher;
    ToSetupEigDaten eigVorher;
    ToSetupQSL qslVorher;
    ToSetupWeitere weitereVorher;
    ToSetupZusatzfelder zusatzVorher;
};

}  // namespace exporttest
