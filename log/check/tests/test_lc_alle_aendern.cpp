// The bulk change on the found QSOs: the field menu, the value rules, the walk's stop, the delete
// with counters and online log, on a real logbook after a real search.
#include "test_lc_abfrage_fixture.h"

#include "core/settings/setups.h"
#include "entry/window/le_anzeige_hooks.h"
#include "entry/window/le_referenzdaten_rolle.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "log/check/lc_alle_aendern.h"
#include "log/check/lc_alle_aendern_form.h"
#include "platform/vcl/menus.h"
#include "platform/rtl/classes.h"

namespace {

using namespace lctest;

class LCAlleAendern : public LCFensterTest {
protected:
    void SetUp() override {
        LCFensterTest::SetUp();
        onlineLog.Senden = [this](TdbQSO& q, Integer art) {
            web.push_back((art == eExternSendenDelete ? "-" : "+") + U8(Trim(q.LbGet(2))));
        };
        zusatz_ = *Setups().getZusatzfelder();
    }
    void TearDown() override {
        *Setups().getZusatzfelder() = zusatz_;
        LCFensterTest::TearDown();
    }
    // A comfort search for the calls beginning with DL over the QSOs given.
    void Suche(const std::vector<TQSO>& qsos) {
        Schreibe(qsos);
        TLogCheckForm_Abfrage& f = Fenster();
        f.imgschalterKomfortsucheClick();
        f.eCall->SetText(u"DL");
        Starte();
        ASSERT_FALSE(f.IstDirektMode());
    }
    // The field of every logbook QSO, "call=value", in call order.
    std::vector<std::string> Werte(Integer feld, enumLbWas was = eLbLog) {
        std::vector<std::string> r;
        TdbQSO q(&logbuch->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(eKAll, eDBLimitAll, String()); ok; ok = q.Naechste(false, true))
            r.push_back(U8(Trim(q.LbGet(2))) + "=" + U8(Trim(q.LbGet(feld))));
        return Sortiert(r);
    }
    std::vector<std::string> web;

private:
    ToSetupZusatzfelder zusatz_;
};

// Each value rule changes the found QSOs only, mirrored into the scratch rows.
struct TRegelFall {
    const char* name;
    Integer feld;
    const char* alt1;
    const char* alt2;
    const char16_t* wert;
    bool qsl, rst;
    std::vector<std::string> erwartet;
};

class LCAlleAendernRegel : public LCAlleAendern, public ::testing::WithParamInterface<TRegelFall> {};

TEST_P(LCAlleAendernRegel, ChangesTheFoundQsosAndTheirScratchRows) {
    const TRegelFall& fall = GetParam();
    Suche({{{2, "DL1AA"}, {fall.feld, fall.alt1}}, {{2, "DL2BB"}, {fall.feld, fall.alt2}},
           {{2, "F5XY"}, {fall.feld, fall.alt1}}});
    TLCalleAendernCtrlRec r;
    r.Feld_i = fall.feld;
    r.ewert_s = fall.wert;
    r.checkqsl_b = fall.qsl;
    r.checkrst_b = fall.rst;
    EXPECT_EQ(LCAlleAendernFkt().Aendern(r, logbuch, nullptr, nullptr, false, String()), 2);
    EXPECT_EQ(Werte(fall.feld), fall.erwartet);
    EXPECT_EQ(Werte(fall.feld, eLbQSO), std::vector<std::string>(fall.erwartet.begin(), fall.erwartet.begin() + 2));
    EXPECT_EQ(Sortiert(web), (std::vector<std::string>{"+DL1AA", "+DL2BB", "-DL1AA", "-DL2BB"}));
    EXPECT_EQ(Sortiert(zaehler.weg), (std::vector<std::string>{"DL1AA", "DL2BB"}));
}

INSTANTIATE_TEST_SUITE_P(
    Regeln, LCAlleAendernRegel,
    ::testing::Values(TRegelFall{"ReportCutToThree", 30, "599+", "59", u"57", false, true, {"DL1AA=599", "DL2BB=59", "F5XY=599+"}},
                      TRegelFall{"QslPairRemovedAsAWhole", 12, "AXBAB", "B", u"AB", true, false, {"DL1AA=AXB", "DL2BB=B", "F5XY=AXBAB"}},
                      TRegelFall{"PlainValue", 19, "Otto", "", u"Hans", false, false, {"DL1AA=Hans", "DL2BB=Hans", "F5XY=Otto"}}),
    [](const ::testing::TestParamInfo<TRegelFall>& i) { return std::string(i.param.name); });

// The close button's stop ends the walk with the rows done changed.
TEST_F(LCAlleAendern, AStopEndsTheWalkWithTheRowsDoneChanged) {
    Suche({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "DL3CC"}}});
    TLCalleAendernCtrlRec r;
    r.Feld_i = 19;
    r.ewert_s = u"Hans";
    std::vector<Integer> meldungen;
    const Integer n = LCAlleAendernFkt().Aendern(
        r, logbuch, nullptr,
        [&](enumLCalleAendernFortschritt m, Integer a, Integer, bool& abbruch) {
            meldungen.push_back(m);
            if (m == eLCalleAendernFProgress && a == 1) abbruch = true;
        },
        false, String());
    EXPECT_EQ(n, 1);
    EXPECT_EQ(meldungen, (std::vector<Integer>{eLCalleAendernFInit, eLCalleAendernFProgress, eLCalleAendernFEnd}));
    Integer hans = 0;
    for (const std::string& w : Werte(19)) hans += w.ends_with("=Hans");
    EXPECT_EQ(hans, 1);
}

// The delete takes every hit out of logbook and scratch table, with counters and online log.
TEST_F(LCAlleAendern, TheDeleteTakesTheHitsOutOfLogbookAndScratchTable) {
    Suche({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "F5XY"}}});
    std::vector<Integer> gesamt;
    EXPECT_EQ(LCAlleAendernFkt().Loeschen(logbuch,
                                          [&](enumLCalleAendernFortschritt m, Integer a, Integer, bool&) {
                                              if (m != eLCalleAendernFEnd) gesamt.push_back(a);
                                          }),
              2);
    EXPECT_EQ(Sortiert(Spalte(u"WKD", eLbLog)), (std::vector<std::string>{"F5XY"}));
    EXPECT_TRUE(Treffer().empty());
    EXPECT_EQ(Sortiert(web), (std::vector<std::string>{"-DL1AA", "-DL2BB"}));
    EXPECT_EQ(Sortiert(zaehler.weg), (std::vector<std::string>{"DL1AA", "DL2BB"}));
    EXPECT_EQ(gesamt, (std::vector<Integer>{2, 1, 0}));
    EXPECT_TRUE(fehler.empty());
    // The counters of both tables reach the stored logbook record (written once, after the walk).
    EXPECT_EQ(GespeicherteAnzahl(), 0);
    TdbProject frisch(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
    ASSERT_TRUE(frisch.FindeNr(logbuch->autore()));
    EXPECT_EQ(frisch.QSOSicht().getZaehler(eZaehlerZuvuzev), 1);
    // An empty scratch table: start and end only.
    std::vector<Integer> leer;
    EXPECT_EQ(LCAlleAendernFkt().Loeschen(logbuch, [&](enumLCalleAendernFortschritt m, Integer, Integer, bool&) {
        leer.push_back(m);
    }), 0);
    EXPECT_EQ(leer, (std::vector<Integer>{eLCalleAendernFInit, eLCalleAendernFEnd}));
}

// A row that cannot leave the logbook (its QSO is gone) stays in the scratch table, and a stop
// keeps the rows not reached; the rows whose QSO was deleted leave it, and the count follows.
TEST_F(LCAlleAendern, RowsNotDeletedFromTheLogbookStayListed) {
    struct Fall {
        const char* name;
        bool stopp;
        std::vector<std::string> log, liste;
    } const faelle[] = {{"QsoGone", false, {"F5XY"}, {"DL2BB"}}, {"Stop", true, {"DL2BB", "DL3CC", "F5XY"}, {"DL2BB", "DL3CC"}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).LeereTabelle(false);
        Suche({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "DL3CC"}}, {{2, "F5XY"}}});
        if (!fall.stopp) ASSERT_EQ(SQL(u"DELETE FROM " + Tabelle(eLbLog) + u" WHERE WKD='DL2BB'"), 1);
        Integer meldungen = 0;
        const Integer n = LCAlleAendernFkt().Loeschen(logbuch, [&](enumLCalleAendernFortschritt m, Integer, Integer, bool& abbruch) {
            if (m == eLCalleAendernFProgress) abbruch = fall.stopp && ++meldungen == 1;
        });
        EXPECT_EQ(n, fall.stopp ? 1 : 2);
        EXPECT_EQ(Sortiert(Spalte(u"WKD", eLbLog)), fall.log);
        EXPECT_EQ(Treffer(), fall.liste);
        TdbProject frisch(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
        ASSERT_TRUE(frisch.FindeNr(logbuch->autore()));
        EXPECT_EQ(frisch.QSOSicht().getZaehler(eZaehlerQSO), Integer(fall.liste.size()));
        EXPECT_TRUE(fehler.empty());
    }
}

// The SWL move: "RST sent" goes into WKD and is emptied in the logbook QSO and its scratch row; the
// QSO leaves the counters as it was and is counted again as it is now.
TEST_F(LCAlleAendern, TheSwlMoveTakesTheReportIntoWkdAndCountsTheQsoAgain) {
    Suche({{{2, "DL1AA"}, {30, "59"}}, {{2, "DL2BB"}, {30, "579"}}, {{2, "F5XY"}, {30, "55"}}});
    EXPECT_EQ(LCAlleAendernFkt().SWLVerschieben(logbuch, nullptr), 2);
    EXPECT_EQ(Werte(45), (std::vector<std::string>{"DL1AA=59", "DL2BB=579", "F5XY="}));
    EXPECT_EQ(Werte(30), (std::vector<std::string>{"DL1AA=", "DL2BB=", "F5XY=55"}));
    EXPECT_EQ(Werte(45, eLbQSO), (std::vector<std::string>{"DL1AA=59", "DL2BB=579"}));
    EXPECT_EQ(Werte(30, eLbQSO), (std::vector<std::string>{"DL1AA=", "DL2BB="}));
    EXPECT_EQ(Sortiert(zaehler.weg), (std::vector<std::string>{"DL1AA", "DL2BB"}));
    EXPECT_EQ(Sortiert(zaehler.dazu), (std::vector<std::string>{"DL1AA::59", "DL2BB::579"}));
}

// "QSLvia" from the call list: a call with a manager gets it, a call whose entry has an empty
// manager gets the field emptied, a call without entry the typed value.
TEST_F(LCAlleAendern, TheManagerComesFromTheCallList) {
    {
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        for (const auto& [call, via] : {std::pair{u"DL1AA", u"DL9ZZ"}, std::pair{u"DL2BB", u""}}) {
            cb.Clear();
            cb.SetCall(call);
            cb.SetQSLvia(via);
            ASSERT_TRUE(cb.Add(eDBAddStd));
        }
    }
    Suche({{{2, "DL1AA"}, {36, "ALT"}}, {{2, "DL2BB"}, {36, "ALT"}}, {{2, "DL3CC"}, {36, "ALT"}}, {{2, "F5XY"}, {36, "ALT"}}});
    TLCalleAendernCtrlRec r;
    r.Feld_i = 36;
    r.ewert_s = u"BURO";
    r.checkholen_b = true;
    EXPECT_EQ(LCAlleAendernFkt().Aendern(r, logbuch, nullptr, nullptr, false, String()), 3);
    EXPECT_EQ(Werte(36), (std::vector<std::string>{"DL1AA=DL9ZZ", "DL2BB=", "DL3CC=BURO", "F5XY=ALT"}));
}

// The station list of the program as the bulk change finds it: station "7" with transceiver,
// antenna and a power, station "8" without power.
struct TStationsListe final : TLEReferenzdatenNull {
    struct TListe final : ILEStation {
        const char16_t* pos = nullptr;
        bool FindeNr(const String& nr) override {
            pos = nr == u"7" ? u"7" : nr == u"8" ? u"8" : nullptr;
            return pos != nullptr;
        }
        bool Erste() override { return false; }
        bool Naechste() override { return false; }
        String Nr() override { return pos ? pos : u""; }
        String TRX() override { return String(u"TRX") + Nr(); }
        String Ant() override { return String(u"ANT") + Nr(); }
        String Pwr() override { return Nr() == u"7" ? u"100" : u""; }
        String Bem() override { return String(); }
    };
    std::unique_ptr<ILEStation> ErstelleStation() override { return std::make_unique<TListe>(); }
};

// "Station" sets own transceiver, antenna and power of the entry with the typed number on every
// found QSO and its scratch row, in mode 1 and for marked rows (mode 2); a power left empty in the
// entry keeps the QSO's; an unknown number or an empty value changes nothing.
TEST_F(LCAlleAendern, TheStationSetsTransceiverAntennaAndPower) {
    TStationsListe stationen;
    TRolleEinsatz<ILEReferenzdaten> einsatz(LEReferenzdatenRolle(), stationen);
    Suche({{{2, "DL1AA"}, {32, "5"}}, {{2, "DL2BB"}, {32, "5"}}, {{2, "F5XY"}, {32, "5"}}});
    auto aendern = [&](const char16_t* nr, TqkBrow* brow) {
        TLCalleAendernCtrlRec r;
        r.Feld_i = kLCFeldStation;
        r.ewert_s = nr;
        return LCAlleAendernFkt().Aendern(r, logbuch, brow, nullptr, brow != nullptr, String());
    };
    for (const char16_t* nichts : {u"9", u""}) {
        aendern(nichts, nullptr);
        EXPECT_EQ(Werte(34), (std::vector<std::string>{"DL1AA=", "DL2BB=", "F5XY="}));
    }
    EXPECT_EQ(aendern(u"7", nullptr), 2);
    for (enumLbWas was : {eLbLog, eLbQSO}) {
        SCOPED_TRACE(was);
        const size_t n = was == eLbLog ? 3 : 2;
        auto erwartet = [n](std::vector<std::string> v) { return std::vector<std::string>(v.begin(), v.begin() + n); };
        EXPECT_EQ(Werte(34, was), erwartet({"DL1AA=TRX7", "DL2BB=TRX7", "F5XY="}));
        EXPECT_EQ(Werte(33, was), erwartet({"DL1AA=ANT7", "DL2BB=ANT7", "F5XY="}));
        EXPECT_EQ(Werte(32, was), erwartet({"DL1AA=100", "DL2BB=100", "F5XY=5"}));
    }
    // Mode 2: the marked row only, mirrored into its scratch row; its power stays.
    MarkiereZeilen({1});
    const std::vector<std::string> markiert = MarkierteCalls();
    ASSERT_EQ(markiert.size(), 1u);
    EXPECT_EQ(aendern(u"8", w->BrowZuvuzevLC), 1);
    const std::string anderer = markiert[0] == "DL1AA" ? "DL2BB" : "DL1AA";
    const std::vector<std::string> trx = Sortiert({markiert[0] + "=TRX8", anderer + "=TRX7"});
    EXPECT_EQ(Werte(34, eLbQSO), trx);
    EXPECT_EQ(Werte(34), (std::vector<std::string>{trx[0], trx[1], "F5XY="}));
    EXPECT_EQ(Werte(32), (std::vector<std::string>{"DL1AA=100", "DL2BB=100", "F5XY=5"}));
}

// Without a station list in the program the rule says that its module is missing and changes nothing.
TEST_F(LCAlleAendern, WithoutAStationListTheStationRuleSaysItsModuleIsMissing) {
    Suche({{{2, "DL1AA"}, {32, "5"}}});
    std::vector<std::string> hinweise;
    const TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    h.Hinweis = [&](const String&, const String&, const String& text, bool, bool) {
        hinweise.push_back(StringToUtf8(text));
        return false;
    };
    SetMessageDialogHooks(h);
    TLCalleAendernCtrlRec r;
    r.Feld_i = kLCFeldStation;
    r.ewert_s = u"7";
    LCAlleAendernFkt().Aendern(r, logbuch, nullptr, nullptr, false, String());
    SetMessageDialogHooks(alt);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(StringToUtf8(Uebersetze(u"Dateneditoren"))), std::string::npos) << hinweise[0];
    EXPECT_EQ(Werte(34), (std::vector<std::string>{"DL1AA="}));
    EXPECT_EQ(Werte(32), (std::vector<std::string>{"DL1AA=5"}));
}

// The field menu: with all 20 additional fields visible it holds 57 entries; an additional field
// named like a fixed entry is taken as that entry.
TEST_F(LCAlleAendern, TheFieldMenuAndTheFixedEntriesFirst) {
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    for (Integer i = 1; i <= 10; ++i) {
        z.M[i].vis = z.L[i].vis = true;
        z.M[i].Name = u"M" + IntToStr(i);
        z.L[i].Name = u"L" + IntToStr(i);
    }
    z.M[1].Name = u"Call";
    TStringList ts;
    LCAlleAendernFkt().GetFeldListe(ts);
    EXPECT_EQ(ts.Count(), 57);
    EXPECT_EQ(LCAlleAendernFkt().GetFeldWert(u"Call"), 2);
    EXPECT_EQ(LCAlleAendernFkt().GetFeldWert(u"M2"), 52);
    EXPECT_EQ(LCAlleAendernFkt().GetFeldWert(u"L10"), 78);
    EXPECT_EQ(LCAlleAendernFkt().GetFeldWert(Uebersetze(u"Call-Bemerkung")), 27);
    EXPECT_EQ(LCAlleAendernFkt().GetFeldWert(u"gibt es nicht"), 0);
}

}  // namespace

namespace {

using namespace lctest;

// The search window's "Aktion für alle Einträge": the dialog picks "Name" from its menu, takes
// "Hans" and changes every hit after the backup question was answered with no.
TEST_F(LCAlleAendern, TheWindowsActionForAllChangesEveryHitThroughTheDialog) {
    Suche({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "F5XY"}}});
    Integer spalten = 0, eintraege = 0;
    bool logda = true;
    SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        auto* d = r.Kind == dkForm ? dynamic_cast<TLCalleAendernForm*>(r.Form) : nullptr;
        if (!d) return a;
        logda = d->logda;
        eintraege = d->popupfelder->Items().Count();
        for (Integer i = 0; i < eintraege; ++i) spalten += d->popupfelder->Items()[i]->Break() != mbNone;
        for (Integer i = 0; i < eintraege; ++i)
            if (d->popupfelder->Items()[i]->Caption() == Uebersetze(u"Name")) d->popupfelder->Items()[i]->Click();
        EXPECT_EQ(d->Feld, 19);
        d->eWert->SetText(u"Hans");
        Bild(d, u"lc_alle_aendern");
        d->ZelkBtn2->Click();
        a.Result = d->ModalResult();
        return a;
    });
    ja = false;  // no backup
    w->btnaktionalleKv4->Click();
    EXPECT_FALSE(logda);
    EXPECT_EQ(spalten, (eintraege - 1) / 10);
    EXPECT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(
                          u"Soll vor diesem Vorgang die Backupfunktion zum Sichern der Zuvuzevdatei gestartet werden?"))}));
    EXPECT_EQ(Werte(19), (std::vector<std::string>{"DL1AA=Hans", "DL2BB=Hans", "F5XY="}));
    EXPECT_EQ(Sortiert(web), (std::vector<std::string>{"+DL1AA", "+DL2BB", "-DL1AA", "-DL2BB"}));
    EXPECT_EQ(Anzahl(), " 2");
}

}  // namespace
