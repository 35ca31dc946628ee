// A logbook of the program's own format (its field list and column names) with its QSO table in
// an SQLite file of a temporary folder, the reference-table tests registered, and the search
// fields and group-by names the QSO list registers, for the search rule manager's tests.
#pragma once

#include "tables/tests/common/tabellen_ordner.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/qso/qso_typen.h"
#include "tables/ref/ref_settings.h"
#include "ui/lists/such_regel_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace kvtest {

class TSuchLogbuch : public TQSOProjekt {
public:
    TSuchLogbuch() {
        struct E {
            Byte nr, key;
            const char16_t* name;
        };
        const E std[] = {
            {2, 14, u"Call"}, {1, 8, u"Datum"}, {44, 0, u"UTC"}, {16, 0, u"Mode"}, {18, 0, u"Freq1"},
            {6, 6, u"Locator"}, {19, 0, u"Name"}, {20, 0, u"QTH"}, {13, 0, u"QSLs"}, {12, 0, u"QSLr"},
            {3, 6, u"DXCC"}, {7, 8, u"DOK"}, {10, 6, u"IOTA"}, {4, 2, u"WAZ"}, {21, 2, u"ITU"}, {5, 2, u"Kontinent"},
            {8, 2, u"US-State"}, {9, 10, u"US-County"}, {45, 14, u"WKD"}, {29, 0, u"Remarks"}, {69, 6, u"LDK"},
            {47, 8, u"SEL"},
        };
        for (const E& e : std) felder_.push_back(TQSOLBFeld{e.nr, e.key, e.name, 0});
    }
    Integer getAutore() const override { return 7; }
    Byte DateiTyp() const override { return 9; }
    String ZuvuzevProgramm() const override { return u"KORVANE7"; }
    const std::vector<TQSOLBFeld>& Feldliste() const override { return felder_; }

private:
    std::vector<TQSOLBFeld> felder_;
};

// The service hooks of the reference tables that the value tests reach (bands, modes, calls).
inline void RegistriereReferenzTests() {
    RegistriereRefTabellen();
    RegistrierePrefixTabellen();
}

// The QSO list's searchable fields (list not sorted by any of them) and group-by names; without
// `mitName` the name field (19) is left out, whose own condition a typed text with a blank adds.
inline void QSOListenFelder(TqkSuchRegelManager& m, bool mitName = true) {
    m.ResetFelder();
    struct G {
        Integer nr;
        const char16_t* namen;
    };
    const G gruppen[] = {{15, u"Bänder,Baender,Frequenzen"}, {14, u"Modi,Betriebsarten"}, {3, u"Länder,DXCCS,Countries"},
                         {7, u"DOKs,OVs,Ortsverbände,Klubs,Clubs"}, {69, u"LDKs,Gebiete"}, {10, u"Inseln,Islands"},
                         {5, u"Kontinente,Continents"}, {4, u"CQs,CQ-Zonen,CQ-Zones"}, {21, u"ITUs,ITU-Zonen,ITU-Zones"},
                         {6, u"Locators,Gridsquares,Locs"}, {8, u"US-Staaten,USStaaten,States,US-States,USStates"}};
    for (const G& g : gruppen) m.AddGroupbySuchname(g.nr, String(), g.namen);
    struct F {
        Integer nr;
        enumMatchOperator e;
        enumStrTest t;
        const char16_t* vonbis;
    };
    const F felder[] = {
        {14, eMatchGleich, eStrMode, u""},       {15, eMatchGleich, eStrBand, u""},
        {1, eMatchGleich, eStrDatumStd, u""},    {4, eMatchGleich, eStrCQ, u""},
        {21, eMatchGleich, eStrITU, u""},        {8, eMatchGleich, eStrUSStaat, u""},
        {5, eMatchGleich, estrKontinent, u""},   {7, eMatchBeginntMit, eStrDOK, u"3-"},
        {69, eMatchBeginntMit, eStrLDK, u"3-"},  {10, eMatchBeginntMit, eStrIOTA, u"2-"},
        {6, eMatchGleich, eStrLoc, u""},         {45, eMatchBeginntMit, eStrCall, u""},
        {3, eMatchBeginntMit, eStrDXCC4, u""},   {13, eMatchEnthaelt, eStrQSLS, u""},
        {12, eMatchEnthaelt, eStrQSLR, u""},     {19, eMatchEnthaelt, eStrName, u""},
        {20, eMatchEnthaelt, estrQTH, u""},      {29, eMatchEnthaelt, eStrRemarks, u""},
    };
    for (const F& f : felder)
        if (mitName || f.nr != 19) m.AddFeld(f.nr, String(), f.e, f.t, false, f.vonbis, false);
}

// The logbook's QSO table in a temporary folder.
class TSuchQSOTabelle {
public:
    TSuchQSOTabelle() {
        InitDatQSO();
        tabelle = std::make_unique<TdbQSO>(&logbuch, eLbLog, eDBFlushNein, eTreiberSQLite);
    }
    ~TSuchQSOTabelle() {
        tabelle.reset();
        DoneDatQSO();
        ordner.Schliesse();
    }
    TSuchQSOTabelle(const TSuchQSOTabelle&) = delete;
    TSuchQSOTabelle& operator=(const TSuchQSOTabelle&) = delete;

    // One QSO: call, date "yyyy-mm-dd", mode, frequency in MHz, name, DXCC.
    bool QSO(const String& call, const String& datum, const String& mode, const String& freq, const String& name,
             const String& dxcc) {
        TdbQSO& t = *tabelle;
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, datum);
        t.LbSet(16, mode);
        t.LbSet(18, freq);
        t.LbSet(19, name);
        t.LbSet(3, dxcc);
        return t.Add(eDBChangeStd, false);
    }
    // The number of QSOs the condition selects (all for an empty one).
    Integer Anzahl(const String& where) { return tabelle->Zaehle(where, u"*"); }

    TTabellenOrdner ordner{"kv_such"};
    TSuchLogbuch logbuch;
    std::unique_ptr<TdbQSO> tabelle;
};

}  // namespace kvtest
