// Copying and moving QSOs between two real logbooks: the duplicate question, its answers for all
// further QSOs, runs over marked QSOs and the counters of both logbooks.
#include "test_logbuecher_fixture.h"
#include "foundation/dictionary.h"

#include "log/list/kopiere_qsos.h"
#include "platform/vcl/stdctrls.h"
#include "tables/small/select_table.h"
#include "ui/menus/frage_einfuegen.h"

#include <memory>

namespace logbuchtest {
namespace {

// Pads one digit to two, 7 to "07"; the callers keep n below 60, as longer numbers would pass
// uncut.
String ZweiStellen(Integer n) { return n < 10 ? u"0" + IntToStr(n) : IntToStr(n); }

// Walks the control tree depth first and appends to r, so labels inside nested panels are found as
// well.
void Texte(TWinControl* p, std::vector<std::string>& r) {
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        if (auto* l = dynamic_cast<TLabel*>(p->Controls(i))) r.push_back(U8(l->Caption()));
        if (auto* w = dynamic_cast<TWinControl*>(p->Controls(i))) Texte(w, r);
    }
}

// Two logbooks are set up as source and target, each with a project record and a QSO table object
// of its own, and both sides are handed to k, the object under test. A test writes QSOs, marks
// some with Markiere or places the source with StelleAuf, sets antwort for the duplicate window
// and antworten for yes/no questions, and then starts the run. Outcomes are read from the tables,
// the marks, the number of questions and the flags left in k.
class KopiereTest : public LogbuchTest {
protected:
    void SetUp() override {
        LogbuchTest::SetUp();
        a = Logbuch(u"Quelle");
        b = Logbuch(u"Ziel");
        pa = Lade(a);
        pb = Lade(b);
        // qa and qb work on the QSO view inside pa and pb, so the project records have to outlive
        // them; TearDown releases them in that order.
        qa = std::make_unique<TdbQSO>(&pa->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        qb = std::make_unique<TdbQSO>(&pb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        marken = std::make_unique<TdbSelect>(eSelect, eTreiberSQLite);
        // Marks left by an earlier test would be taken for this test's own.
        marken->LeereTabelle(false);
        k.links = pa.get();
        k.dbSelect = marken.get();
        quelle = {pa.get(), qa.get(), nullptr, nullptr, nullptr};
        ziel = {pb.get(), qb.get(), nullptr, nullptr, nullptr};
        // Stands in for the user at each modal window. The duplicate window is known by its
        // caption and the rest are cancelled. antwort is read when the question comes, so a test
        // can change it between runs.
        modal = [this](TCustomForm* f) {
            if (f->Caption() != u"Einfügen von QSOs") return mrCancel;
            std::vector<std::string> t;
            Texte(f, t);
            for (const std::string& s : t)
                if (s.find("DL") != std::string::npos) zeilen.push_back(s);
            ++gefragt;
            // The answer is its button, as a click gives it.
            static_cast<TToolsFrageEinfuegenForm*>(f)->BitBtn[antwort - 1]->Click();
            return mrNone;
        };
    }
    void TearDown() override {
        marken->LeereTabelle(false);
        marken.reset();
        qa.reset();
        qb.reset();
        pa.reset();
        pb.reset();
        LogbuchTest::TearDown();
    }
    std::unique_ptr<TdbProject> Lade(Integer nr) {
        auto p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p->FindeNr(nr));
        return p;
    }
    // The first QSO of the call in the source table.
    void StelleAuf(const String& call) { ASSERT_TRUE(qa->Search_(eKCall, call, eDBLimit1, eDBSearchGleich, String())); }
    // A mark is the reference number of the QSO that qa stands on. This moves qa, so after marking
    // several calls it stands on the last one; a test that needs another current QSO has to call
    // StelleAuf again.
    void Markiere(const String& call) {
        StelleAuf(call);
        marken->Clear();
        marken->SetRef(qa->getWorkRefNr());
        ASSERT_TRUE(marken->Add(eDBAddFast));
    }
    // Counts the rows of the mark table, without a condition.
    Integer Markiert() { return marken->TdbBase::Zaehle(u"", u"*"); }
    // The window's logbook records are read after the QSOs were written.
    void Frisch() {
        // pa and pb were loaded in SetUp, before any QSO existed. Without reading them again a run
        // would start from outdated records, and the stored counts checked with Gespeichert could
        // come out wrong.
        ASSERT_TRUE(pa->FindeNr(a));
        ASSERT_TRUE(pb->FindeNr(b));
    }

    Integer a = 0, b = 0;
    std::unique_ptr<TdbProject> pa, pb;
    std::unique_ptr<TdbQSO> qa, qb;
    std::unique_ptr<TdbSelect> marken;
    TKopiereQSOs k;
    TKopierSeite quelle, ziel;
    // Skipping is the preset, so a question the test didn't expect writes nothing.
    Integer antwort = eEinfuegenUeberspringen;
    Integer gefragt = 0;
    std::vector<std::string> zeilen;
};

// Each case places the source on one QSO and copies it alone. The first DL1AB is skipped and
// writes nothing, so the second try meets the same duplicate again and adds it. DL2CD differs only
// in the band and goes in without a question.
TEST_F(KopiereTest, TheSameCallDateMinuteModeAndBandAsksAndAnotherBandIsAdded) {
    QSO(a, u"DL1AB", u"2024-03-05", u"12:00:00");
    QSO(a, u"DL2CD", u"2024-03-05", u"13:00:00");
    QSO(b, u"DL1AB", u"2024-03-05", u"12:00:30");  // other seconds: still the same QSO
    QSO(b, u"DL2CD", u"2024-03-05", u"13:00:00", u"SSB", u"40M");
    QSO(a, u"DL3EF/5", u"2024-03-05", u"14:00:00");
    QSO(b, u"DL3EF", u"2024-03-05", u"14:00:00");  // the call without its "/digit" ending
    struct TFall {
        const char16_t* call;
        Integer antwort;
        bool geschrieben;
        Integer fragen;
    };
    for (const TFall& f : {TFall{u"DL1AB", eEinfuegenUeberspringen, false, 1}, TFall{u"DL1AB", eEinfuegenHinzufuegen, true, 1},
                           TFall{u"DL2CD", eEinfuegenUeberspringen, true, 0},
                           TFall{u"DL3EF/5", eEinfuegenUeberspringen, false, 1}}) {
        // Reset for each case, because the expected number is per copy.
        gefragt = 0;
        antwort = f.antwort;
        StelleAuf(f.call);
        EXPECT_EQ(k.KopiereEinQSO(quelle, ziel, true, false, false, true), f.geschrieben) << U8(f.call);
        EXPECT_EQ(gefragt, f.fragen) << U8(f.call);
    }
    ASSERT_FALSE(zeilen.empty());
    // The window names the source QSO: 12:00:00, not the 12:00:30 stored in the target.
    EXPECT_EQ(zeilen[0], "DL1AB    2024-03-05    12:00:00");
    // Three to begin with, plus the added DL1AB and DL2CD.
    EXPECT_EQ(Anzahl(b), 5);
    EXPECT_EQ(Anzahl(a), 3);  // a copy leaves the source alone
}

TEST_F(KopiereTest, SkipAllInARunLeavesExactlyTheDuplicatesMarked) {
    for (Integer i = 0; i < 500; ++i) {
        const String call = u"DL" + IntToStr(1000 + i);
        const String zeit = ZweiStellen(i / 60 % 24) + u":" + ZweiStellen(i % 60) + u":00";
        QSO(a, call, u"2024-03-05", zeit);
        // Hits i = 7, 57, ... 457, which makes ten duplicates. Each i has a minute of its own, as
        // 500 is less than the 1440 minutes of a day, so no other pair can match.
        if (i % 50 == 7) QSO(b, call, u"2024-03-05", zeit);
    }
    for (Integer i = 0; i < 500; ++i) Markiere(u"DL" + IntToStr(1000 + i));
    ASSERT_EQ(Markiert(), 500);
    Frisch();
    antwort = eEinfuegenAlleUeberspringen;
    // Answers the one yes/no question before the run; the duplicate question goes through antwort
    // instead.
    antworten = {true};  // "Selektierte Datensätze übernehmen?"
    k.datselectlinks = true;
    k.UebertrageQSOs(quelle, &ziel, true, false, false);
    // The first duplicate asks, and the answer covers the other nine.
    EXPECT_EQ(gefragt, 1);
    // A copied QSO loses its mark and a skipped one keeps it: 500 - 490 = 10.
    EXPECT_EQ(Markiert(), 10);
    // The ten already there plus the 490 copied ones.
    EXPECT_EQ(Anzahl(b), 500);
    EXPECT_EQ(Gespeichert(b), 500);
    EXPECT_EQ(Anzahl(a), 500);
    // The answer for all held for this run only.
    EXPECT_FALSE(k.alleueberspringen);
    ASSERT_FALSE(fragen.empty());
    EXPECT_EQ(fragen[0].text, StringToUtf8(Uebersetze(u"Selektierte Datensätze übernehmen?")));
}

// The duplicate is the sixth of twenty, DL105, so the run stops with work done on one side of it
// and work left on the other. Each QSO is moved completely before the next, and a cancel doesn't
// bring back the five already moved.
TEST_F(KopiereTest, CancelStopsAfterTheCurrentQSOAndKeepsTheRestMarked) {
    for (Integer i = 0; i < 20; ++i) QSO(a, u"DL" + IntToStr(100 + i), u"2024-03-05", u"10:" + ZweiStellen(i) + u":00");
    QSO(b, u"DL105", u"2024-03-05", u"10:05:00");
    for (Integer i = 0; i < 20; ++i) Markiere(u"DL" + IntToStr(100 + i));
    Frisch();
    antwort = eEinfuegenAbbrechen;
    antworten = {true};
    k.UebertrageQSOs(quelle, &ziel, true, true, false);  // a move
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Anzahl(b), 1 + 5);     // the five before the duplicate
    EXPECT_EQ(Anzahl(a), 20 - 5);    // moved out of the source
    EXPECT_EQ(Gespeichert(a), 15);
    EXPECT_EQ(Markiert(), 15);       // the duplicate and the rest
    // The cancel is cleared when the run ends, or the next one would stop at once.
    EXPECT_FALSE(k.alleabbruch);
}

// Overwriting must fill the existing target row instead of deleting it and adding another, so the
// row's number is noted beforehand and compared afterwards.
TEST_F(KopiereTest, MovingADuplicateWithOverwriteKeepsTheTargetCountAndLowersTheSource) {
    QSO(a, u"DL1AB", u"2024-03-05", u"12:00:00");
    QSO(a, u"DL3EF", u"2024-03-06", u"08:00:00");
    QSO(b, u"DL1AB", u"2024-03-05", u"12:00:00");
    {
        // The source QSO carries a field the target's does not.
        StelleAuf(u"DL1AB");
        qa->LbSet(3, u"230");
        ASSERT_TRUE(qa->Change(eDBChangeStd));
    }
    ASSERT_TRUE(qb->Erste(eKCall, eDBLimit1, String()));
    const Integer zielNr = qb->getAutore();
    Frisch();
    antwort = eEinfuegenUeberschreiben;
    // KopiereEinQSO takes the QSO that the source table stands on, so it is placed again right
    // before the call.
    StelleAuf(u"DL1AB");
    EXPECT_TRUE(k.KopiereEinQSO(quelle, ziel, true, true, false, true));
    EXPECT_EQ(Anzahl(b), 1);
    EXPECT_EQ(Gespeichert(b), 1);
    EXPECT_EQ(Anzahl(a), 1);
    EXPECT_EQ(Gespeichert(a), 1);
    // A new table object reads the stored row; qb could still hold the one it read before the
    // copy.
    TdbQSO pruef(&pb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(pruef.Erste(eKCall, eDBLimit1, String()));
    EXPECT_EQ(U8(pruef.LbGet(3)), "230");
    EXPECT_EQ(pruef.getAutore(), zielNr);
}

TEST_F(KopiereTest, TheSameLogbookOnBothSidesIsRefusedAndCancelHoldsForOneQSOOnly) {
    QSO(a, u"DL1AB", u"2024-03-05", u"12:00:00");
    QSO(b, u"DL1AB", u"2024-03-05", u"12:00:00");
    TKopierSeite selbst = quelle;
    // A second table object on the same logbook, so both sides differ as objects and the refusal
    // has to come from comparing the logbooks.
    auto q2 = std::make_unique<TdbQSO>(&pa->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    selbst.qso = q2.get();
    StelleAuf(u"DL1AB");
    // Asked for as a move, where a missing refusal could cost the QSO; the count below shows it is
    // still there.
    k.UebertrageQSOs(quelle, &selbst, true, true, false);
    EXPECT_EQ(hinweise, std::vector<std::string>{StringToUtf8(Uebersetze(u"Auswahl ungültig")) + "|" + StringToUtf8(Uebersetze(u"Log bereits in der anderen Liste."))});
    EXPECT_EQ(Anzahl(a), 1);
    EXPECT_EQ(gefragt, 0);

    // A single QSO's cancel stops that QSO; the next run is not cancelled by it.
    antwort = eEinfuegenAbbrechen;
    StelleAuf(u"DL1AB");
    // Nothing is marked, so the run takes the one QSO that qa stands on, and no question about
    // marked records comes first.
    k.UebertrageQSOs(quelle, &ziel, true, false, false);
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(k.alleabbruch);
    EXPECT_EQ(Anzahl(b), 1);
}

// Deleting uses the same call with no target and the last flag set. All four QSOs share date and
// time and differ only in the call, so only the marks can tell them apart.
TEST_F(KopiereTest, DeletingMarkedQSOsAsksOnceAndTakesOnlyTheMarkedOnes) {
    for (const char16_t* c : {u"DL1AA", u"DL1AB", u"DL1AC", u"DL1AD"}) QSO(a, c, u"2024-03-05", u"12:00:00");
    Markiere(u"DL1AB");
    Markiere(u"DL1AD");
    Frisch();
    antworten = {false};
    k.UebertrageQSOs(quelle, nullptr, true, false, true);
    EXPECT_EQ(Anzahl(a), 4);  // No changes nothing
    // After a No the marks stay too, and the second run can use them without marking again.
    EXPECT_EQ(Markiert(), 2);
    antworten = {true};
    k.UebertrageQSOs(quelle, nullptr, true, false, true);
    EXPECT_EQ(Anzahl(a), 2);
    EXPECT_EQ(Gespeichert(a), 2);
    // The marks go with their QSOs, so none is left pointing at a deleted row.
    EXPECT_EQ(Markiert(), 0);
    // One question for each run, not one for each marked QSO.
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[1].text, StringToUtf8(Uebersetze(u"Selektierte Datensätze löschen?")));
}

}  // namespace
}  // namespace logbuchtest
