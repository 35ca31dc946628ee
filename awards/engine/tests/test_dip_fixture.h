// The rule engine over the test program's real logbook: QSOs written through the QSO table, an
// evaluation in "KVDIPA" with its lists filled by copying logbook QSOs, filters and rules stored in
// the award tables, value files in the award folder and a real rich-text box as the report.
#pragma once

#include "common/engine_umgebung.h"

#include "awards/engine/dip_pruefung.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "foundation/einstellungen_hooks.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/richedit.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dipt {

inline std::string U8(const String& s) { return StringToUtf8(s); }
inline String S16(const std::string& s) { return Utf8ToString(s); }

using TQSO = std::map<Integer, std::string>;

// Global field numbers used here.
enum : Integer { fDatum = 1, fCall = 2, fDXCC = 3, fDOK = 7, fMC = 14, fBC = 15, fMode = 16, fBand = 17, fFreq = 18, fZeit = 28 };

class DipTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::EngineLogbuch();
        ASSERT_NE(logbuch, nullptr);
        kv::detail::LegeDiplomOrdnerAn();
        {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            q.LeereTabelle(false);
        }
        static Integer refOrig = 5000;
        filterRef = ++refOrig;
        ausw = NeueAuswertung(u"Test", logbuch->autore(), true, false);
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        filter = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
        filter->Clear();
        filter->setName(u"F");
        filter->setEig(u'E');
        filter->setRefOrig(filterRef);
        box = std::make_unique<TRichEdit>(nullptr);
    }
    void TearDown() override {
        for (auto& l : listen) l.reset();
        qso.reset();
        auswertung.reset();
    }

    // A new evaluation of logbook lb; answers its number.
    Integer NeueAuswertung(const String& name, Integer lb, bool schnell, bool voll, Integer ref = 0) {
        TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
        d.setName(name);
        d.setRefLBProject(lb);
        d.setFilterEig(u'E');
        d.setRefFilterOrig(ref ? ref : filterRef);
        d.setcheckQSOLE_schnell(schnell);
        d.setcheckQSOLE_voll(voll);
        // The evaluation keeps the layout and the columns of its logbook, as the evaluation dialog stores them.
        *d.getLLP() = *logbuch->getLLP();
        TLBFeld felder[100];
        logbuch->getLBFelder(felder, false);
        d.setLBFelder(felder);
        EXPECT_TRUE(d.Add());
        return d.autore();
    }
    TdbQSO& Liste(enumDipListe l) {
        if (!auswertung) {
            auswertung = std::make_unique<TdbProject>(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
            EXPECT_TRUE(auswertung->FindeNr(ausw));
        }
        static const enumLbWas arten[eDipListenAnz] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
        if (!listen[l]) listen[l] = std::make_unique<TdbQSO>(&auswertung->QSOSicht(), arten[l], eDBFlushNein, eTreiberSQLite);
        return *listen[l];
    }
    // Writes a QSO to the logbook (defaults 2024-05-01, 12:00, SSB, 14.200) and, when `l` is a
    // list, copies it there; the QSO table stands on it afterwards.
    void Schreibe(TQSO x, int l = -1) {
        x.try_emplace(fDatum, "2024-05-01");
        x.try_emplace(fZeit, "12:00");
        x.try_emplace(fMode, "SSB");
        x.try_emplace(fFreq, "14.200");
        qso->Clear();
        for (const auto& [nr, text] : x) ASSERT_TRUE(qso->LbSet(nr, S16(text))) << nr;
        ASSERT_TRUE(qso->Add(eDBChangeStd, true));
        if (l >= 0) {
            ASSERT_TRUE(Liste(static_cast<enumDipListe>(l)).CopyFrom(qso.get(), eDBcopyAdd, false, String(), true));
        }
    }
    // The QSO being entered: in the record buffer only.
    void Neu(TQSO x) {
        x.try_emplace(fDatum, "2024-05-01");
        x.try_emplace(fZeit, "12:00");
        x.try_emplace(fMode, "SSB");
        x.try_emplace(fFreq, "14.200");
        qso->Clear();
        for (const auto& [nr, text] : x) ASSERT_TRUE(qso->LbSet(nr, S16(text))) << nr;
    }
    // The position of global field nr in the logbook's match-field list.
    Byte Pos(Integer nr) {
        for (Integer p = 1; p <= 100; ++p)
            if (logbuch->Matchliste2GlobCNr(p, false, false) == nr) return static_cast<Byte>(p);
        ADD_FAILURE() << "field " << nr << " is not in the logbook";
        return 0;
    }
    struct TBed {
        Byte op;
        Integer feld;
        std::string wert;
    };
    recPHListE Bedingungen(Byte kennz, std::initializer_list<TBed> b) {
        recPHListE r{};
        r.Kennz = kennz;
        int i = 0;
        for (const TBed& x : b) {
            r.arr[i].opNr = x.op;
            r.arr[i].FeldNr = x.feld ? Pos(x.feld) : 0;
            r.arr[i].bedingung = StringToAnsi(S16(x.wert));
            ++i;
        }
        return r;
    }
    TDipPruefung& Pruefung(bool mitListen = true) {
        p = std::make_unique<TDipPruefung>();
        p->projekt = logbuch;
        p->filter = filter.get();
        p->bericht = box.get();
        p->diplomordner = EinstellungenDir(u"DirDiplom");
        if (mitListen)
            for (int i = 0; i < eDipListenAnz; ++i) p->listen[i] = &Liste(static_cast<enumDipListe>(i));
        return *p;
    }
    // A rule of this filter, stored in the own rules; answers its number.
    Integer Regel(TRegel r, std::initializer_list<recPHListE> bed = {}) {
        TdbDipRegel t(eDipRegelEig, eTreiberSQLite);
        t.Clear();
        TRegel x = r;
        x.RefFilter = filterRef;
        t.setRec(x);
        for (const recPHListE& l : bed) t.SetRegelBedRec(l);
        EXPECT_TRUE(t.SpeicherRegel(true, false));
        return t.getAutore();
    }
    void LeseRegeln() {
        TdbDipRegel t(eDipRegelEig, eTreiberSQLite);
        ::LeseRegeln(t, filterRef, p->regeln);
    }
    std::vector<std::string> Zeilen() const {
        std::vector<std::string> r;
        for (Integer i = 0; i < box->Lines().Count(); ++i) r.push_back(U8(box->Lines().Get(i)));
        return r;
    }
    std::string Text() const {
        std::string s;
        for (const std::string& z : Zeilen()) s += z + "\n";
        return s;
    }
    void Datei(const std::string& name, const std::string& inhalt) {
        std::ofstream(std::filesystem::path(U8(EinstellungenDir(u"DirDiplom"))) / name, std::ios::binary) << inhalt;
    }

    TdbProject* logbuch = nullptr;
    Integer filterRef = 0;
    Integer ausw = 0;
    std::unique_ptr<TdbProject> auswertung;
    std::unique_ptr<TdbQSO> listen[eDipListenAnz];
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TdbDipFilter> filter;
    std::unique_ptr<TRichEdit> box;
    std::unique_ptr<TDipPruefung> p;
};

inline TRegel RegelA(std::initializer_list<std::pair<Integer, Integer>> punkte) {
    TRegel r{};
    r.RegelTyp = 'A';
    for (auto [slot, pkt] : punkte) r.AEinzelAnz[slot - 1] = pkt;
    return r;
}
inline TRegel RegelB(Integer feld0, Integer anzahl = 100) {
    TRegel r{};
    r.RegelTyp = 'B';
    r.BFeldNr = feld0;
    r.BAnzahl = anzahl;
    return r;
}

}  // namespace dipt
