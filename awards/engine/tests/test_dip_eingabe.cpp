// The award check of a QSO being entered, over every evaluation of the logbook.
#include "test_dip_fixture.h"

#include "awards/engine/dip_eingabe_check.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"

#include <cstring>

using namespace dipt;

namespace {

class DipEingabe : public DipTest {
protected:
    // Stores a filter with reference `ref` whose one rule B on `feld0` takes QSOs whose call begins
    // with `beginn` (every QSO when empty).
    void FilterMitRegel(Integer ref, Integer feld0, const std::string& beginn) {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.Clear();
        f.setName(u"F" + IntToStr(ref));
        f.setEig(u'E');
        f.setRefOrig(ref);
        ASSERT_TRUE(f.SpeicherFilter(true, false));
        const Integer alt = filterRef;
        filterRef = ref;
        if (beginn.empty())
            Regel(RegelB(feld0));
        else
            Regel(RegelB(feld0), {Bedingungen(1, {{9, fCall, beginn}})});
        filterRef = alt;
    }
};

TEST_F(DipEingabe, OnlyTheEvaluationThatCountsTheQsoKeepsItsHeadingAndNothingIsWritten) {
    const Integer dok = Pos(fDOK) - 1;
    // The fixture's evaluation "Test" (quick check) takes only F-calls.
    FilterMitRegel(filterRef, dok, "F");
    // "Voll" (full check) takes every new DOK; "Aus" has both checks off, "Fremd" is another logbook's.
    const Integer r2 = filterRef + 200000, r3 = filterRef + 300000, r4 = filterRef + 400000;
    FilterMitRegel(r2, dok, "");
    FilterMitRegel(r3, dok, "");
    FilterMitRegel(r4, dok, "");
    const Integer voll = NeueAuswertung(u"Voll", logbuch->autore(), false, true, r2);
    NeueAuswertung(u"Aus", logbuch->autore(), false, false, r3);
    NeueAuswertung(u"Fremd", logbuch->autore() + 1000, true, true, r4);

    // A DOK already submitted in "Voll" is not new there.
    {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(voll));
        TdbQSO eingereicht(&a.QSOSicht(), eLbFiEingereicht, eDBFlushNein, eTreiberSQLite);
        Schreibe({{fCall, "DL9ZZ"}, {fDOK, "P01"}});
        ASSERT_TRUE(eingereicht.CopyFrom(qso.get(), eDBcopyAdd, false, String(), true));
    }
    std::vector<TRegel> vorher;
    {
        TdbDipRegel t(eDipRegelEig, eTreiberSQLite);
        std::vector<TDipRegelStand> s;
        ::LeseRegeln(t, r2, s);
        for (auto& x : s) vorher.push_back(x.rec);
    }

    TdbQSO* const keine[eDipListenAnz] = {};
    Neu({{fCall, "DL1AB"}, {fDOK, "P02"}});
    EXPECT_TRUE(PruefeQSOInAuswertungen(*logbuch, *qso, keine, box.get()));
    const std::string t = Text();
    EXPECT_EQ(t.rfind(" \nDiplomauswertung Voll\n", 0), 0u) << t;
    EXPECT_NE(t.find("Regel B \"P02\" neu"), std::string::npos) << t;
    // The heading is bold, underlined, Arial 11 (22 half points).
    const std::string rtf = box->RtfText();
    const size_t kopf = rtf.find("Diplomauswertung Voll");
    ASSERT_NE(kopf, std::string::npos) << rtf;
    const std::string davor = rtf.substr(0, kopf);
    const std::string stil = davor.substr(davor.rfind("\\par"));
    for (const char* w : {"\\b", "\\ul", "\\fs22"}) EXPECT_NE(stil.find(w), std::string::npos) << w << "\n" << stil;
    for (const char* n : {"Diplomauswertung Test", "Diplomauswertung Aus", "Diplomauswertung Fremd"})
        EXPECT_EQ(t.find(n), std::string::npos) << n << "\n" << t;

    // The rule rows are left as they were: the counters live in memory only.
    {
        TdbDipRegel tab(eDipRegelEig, eTreiberSQLite);
        std::vector<TDipRegelStand> s;
        ::LeseRegeln(tab, r2, s);
        ASSERT_EQ(s.size(), vorher.size());
        for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(std::memcmp(&s[i].rec, &vorher[i], sizeof(TRegel)), 0);
    }

    // A DOK submitted in "Voll" counts nowhere: no heading stays, the answer is false.
    box->Clear();
    Neu({{fCall, "DL1AB"}, {fDOK, "P01"}});
    EXPECT_FALSE(PruefeQSOInAuswertungen(*logbuch, *qso, keine, box.get()));
    EXPECT_EQ(Text(), "");
}

TEST_F(DipEingabe, AValueWithRtfControlCharactersShowsAsTyped) {
    FilterMitRegel(filterRef, Pos(fDOK) - 1, "");
    TdbQSO* const keine[eDipListenAnz] = {};
    Neu({{fCall, "DL1AB"}, {fDOK, "{\\par}"}});
    ASSERT_TRUE(PruefeQSOInAuswertungen(*logbuch, *qso, keine, box.get()));
    TRichEdit zurueck(nullptr);
    ASSERT_TRUE(zurueck.SetRtfText(box->RtfText()));
    std::string t;
    for (Integer i = 0; i < zurueck.Lines().Count(); ++i) t += U8(zurueck.Lines().Get(i)) + "\n";
    EXPECT_NE(t.find("Regel B \"{\\par}\" neu"), std::string::npos) << t;
    EXPECT_EQ(zurueck.Lines().Count(), box->Lines().Count()) << t;
}


TEST_F(DipEingabe, TheFullCheckClosesTheListsItOpenedLooksPastTheWholeLogAndLeavesTheMarks) {
    const Integer dok = Pos(fDOK) - 1;
    const Integer r2 = filterRef + 500000;
    FilterMitRegel(r2, dok, "");
    const Integer voll = NeueAuswertung(u"Voll", logbuch->autore(), false, true, r2);
    // A DOK only in the logbook (the evaluation's whole log) is still new for the evaluation.
    Schreibe({{fCall, "DL7AA"}, {fDOK, "P07"}});
    TdbSelect sel(eSelect, eTreiberSQLite);
    for (Integer ref : {11, 12}) {
        sel.Clear();
        sel.SetRef(ref);
        ASSERT_TRUE(sel.Add(eDBAddStd));
    }
    auto marken = [&] {
        std::vector<std::pair<Integer, Integer>> m;
        for (bool ok = sel.Erste(1, eDBLimitAll, String()); ok; ok = sel.Naechste(false, true))
            m.emplace_back(sel.getRec().autore, sel.Ref());
        return m;
    };
    const auto vorher = marken();

    TdbQSO* const keine[eDipListenAnz] = {};
    Neu({{fCall, "DL1AB"}, {fDOK, "P07"}});
    EXPECT_TRUE(PruefeQSOInAuswertungen(*logbuch, *qso, keine, box.get()));
    EXPECT_NE(Text().find("Regel B \"P07\" neu"), std::string::npos) << Text();
    EXPECT_EQ(marken(), vorher);

    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(voll));
    for (enumQSO k : {eQSODipVorauswahl, eQSODipAuswahl, eQSODipEingereicht, eQSODipBestaetigt, eQSODipGesperrt})
        EXPECT_EQ(oDatQSO->getDat(&a.QSOSicht(), k, nullptr), nullptr) << int(k);
}


TEST_F(DipEingabe, ANewQsoInATableStandingOnAListedRowIsNotThatRow) {
    const Integer dok = Pos(fDOK) - 1;
    const Integer r2 = filterRef + 600000;
    FilterMitRegel(r2, dok, "");
    const Integer voll = NeueAuswertung(u"Voll", logbuch->autore(), false, true, r2);
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(voll));
    {
        TdbQSO eingereicht(&a.QSOSicht(), eLbFiEingereicht, eDBFlushNein, eTreiberSQLite);
        Schreibe({{fCall, "F1ABC"}, {fDOK, "P01"}});
        ASSERT_TRUE(eingereicht.CopyFrom(qso.get(), eDBcopyAdd, false, String(), true));
    }
    TdbQSO* const keine[eDipListenAnz] = {};
    // The table still stands on the stored QSO while another QSO is typed into its record.
    for (const auto& [nr, text] : TQSO{{fCall, "JA1XYZ"}, {fDOK, "P02"}, {fZeit, "13:00"}}) ASSERT_TRUE(qso->LbSet(nr, S16(text)));
    EXPECT_TRUE(PruefeQSOInAuswertungen(*logbuch, *qso, keine, box.get()));
    EXPECT_NE(Text().find("Regel B \"P02\" neu"), std::string::npos) << Text();
}

}  // namespace
