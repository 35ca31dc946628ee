// The export run over the real logbook: which QSOs a run takes (date range in SQL and per QSO,
// "DL", the do-not-export list, one QSO), the file of each kind, the exchange values asked before
// a contest file, the QSL-sent marks saved only after the file is whole, the failures that leave
// every mark as it was, the closing notice and what happens with the file afterwards.
#include "test_export_lauf_fixture.h"

#include "exchange/export/export_datum.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/qso/qso_matcher.h"

#include <algorithm>

namespace exporttest {
namespace {

class Lauf : public ExportLauf {
protected:
    void Drei() {
        QSO({{1, u"2023-12-31"}, {28, u"10:00"}, {2, u"DL1OLD"}, {16, u"SSB"}, {17, u"20M"}, {3, u"DL"}});
        QSO({{1, u"2024-01-01"}, {28, u"11:00"}, {2, u"DM2NEW"}, {16, u"CW"}, {17, u"40M"}, {3, u"DL"}});
        QSO({{1, u"2024-06-01"}, {28, u"12:00"}, {2, u"F5ABC"}, {16, u"FT8"}, {17, u"20M"}, {3, u"F"}});
    }
    // Every stored column of every QSO, the record image included, in row order.
    std::vector<std::string> Zeilen() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TSqLiteDriver* d = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
        if (!d || !d->FDConnection) return {};
        TFDQuery sel(nullptr);
        sel.SetConnection(d->FDConnection);
        sel.SQL().SetText(u"SELECT * FROM " + d->TabelleName + u" ORDER BY hrowID");
        sel.Open();
        std::vector<std::string> r;
        for (sel.First(); !sel.Eof(); sel.Next()) {
            std::string z;
            for (Integer i = 0; i < sel.FieldCount(); ++i) {
                const TBytes b = sel.Fields(i).AsBytes();
                z += U8(sel.Fields(i).FieldName()) + "=" + std::string(b.begin(), b.end()) + "|";
            }
            r.push_back(z);
        }
        return r;
    }
    static size_t Zaehle(const std::vector<std::string>& z, const std::string& teil) {
        size_t n = 0;
        for (const auto& s : z) n += s.find(teil) != std::string::npos;
        return n;
    }
};

TEST_F(Lauf, AnOpenEndedRangeFromTheFirstDayDropsTheDayBeforeInSqlAndInTheCheck) {
    Drei();
    const auto datei = ordner / "log.adi";
    Fenster(0, datei, u"2024-01-01", u"");
    EXPECT_EQ(Starte(), 2);
    const auto z = DateiZeilen(datei);
    EXPECT_EQ(Zaehle(z, "<EOR>"), 2u);
    EXPECT_EQ(Zaehle(z, "DL1OLD"), 0u);
    EXPECT_TRUE(z.back().size() >= 5 && z.back().substr(z.back().size() - 5) == "<EOR>") << z.back();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), U8(Uebersetze(u"Export beendet.") + u" 2 " + Uebersetze(u"QSOs wurden exportiert.")));

    // The SQL condition alone and the per-QSO check alone both drop the QSO of 2023-12-31.
    TLogExportSchreiber s(logbuch);
    const Integer tag = Dates().DMYtoDate(1, 1, 2024);
    const String sql = s.BaueAuswahlSQL(eExternNichts, false, tag, 0, String());
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    std::vector<std::string> calls;
    for (bool da = q.Erste(eKDatum, eDBLimitAll, sql); da; da = q.Naechste(0, 1)) calls.push_back(U8(q.LbGet(2)));
    EXPECT_EQ(calls, (std::vector<std::string>{"DM2NEW", "F5ABC"}));
    ASSERT_TRUE(q.Erste(eKDatum, eDBLimitAll, String()));
    EXPECT_EQ(U8(q.LbGet(2)), "DL1OLD");
    EXPECT_FALSE(s.QSOPruefen(eExternNichts, q, false, tag, 0, false, false));
    EXPECT_TRUE(s.QSOPruefen(eExternNichts, q, false, tag, 0, true, false)) << "one QSO ignores the range";
}

TEST_F(Lauf, KeinDLAndTheDoNotExportListLeaveOutTheirQSOs) {
    QSO({{1, u"2024-02-01"}, {2, u"DL1AA"}, {3, u"DL"}, {13, u"n"}});
    QSO({{1, u"2024-02-02"}, {2, u"DM1BB"}, {3, u"DM"}, {13, u"N"}});
    QSO({{1, u"2024-02-03"}, {2, u"F1CC"}, {3, u"F"}, {13, u"B"}});
    logbuch->setSexportqslnicht(u"N");
    logbuch->setBexportqslnicht(true);
    struct Fall {
        bool keindl, qslnicht;
        std::vector<std::string> calls;
    };
    for (const Fall& f : {Fall{true, false, {"DM1BB", "F1CC"}}, Fall{false, true, {"F1CC"}},
                          Fall{false, false, {"DL1AA", "DM1BB", "F1CC"}}}) {
        const auto datei = ordner / "k.adi";
        Fenster(0, datei, u"", u"", [&](TLogExportEingForm& w) { w.checkqslnicht->SetChecked(f.qslnicht); });
        Starte(eExportWasLog, eExternNichts, f.keindl);
        const auto z = DateiZeilen(datei);
        std::vector<std::string> calls;
        for (const char* c : {"DL1AA", "DM1BB", "F1CC"})
            if (Zaehle(z, std::string("<CALL:") + std::to_string(std::strlen(c)) + ">" + c)) calls.push_back(c);
        EXPECT_EQ(calls, f.calls) << f.keindl << f.qslnicht;
        // The progress total is the SQL condition's count (the list's letters are in it, "DL" is not).
        EXPECT_EQ(gesamtAmAnfang, f.qslnicht ? 1 : 3) << f.keindl << f.qslnicht;
    }
    // A quote in a contest name stays inside the literal: only that contest's QSOs.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const String c = oMatchQSO->ErstelleSQL(29, eMatchGleich, u"O'Neil Cup", &logbuch->QSOSicht(), true, eStrNoTest);
    EXPECT_FALSE(q.Erste(eKDatum, eDBLimitAll, c));
}

TEST_F(Lauf, EachKindWritesItsLinesAndContestFilesOpenInTheMemo) {
    for (int i = 0; i < 12; ++i)
        QSO({{1, u"2024-03-0" + IntToStr(1 + i % 9)}, {28, u"10:0" + IntToStr(i % 10)}, {2, u"DL" + IntToStr(i) + u"X"},
             {16, u"CW"}, {17, u"20M"}, {18, u"14.020"}, {30, u"599"}, {31, u"599"}, {29, u"R" + IntToStr(i)}});
    Spalten({1, 2, 16, 29});
    TLogVorgabe* v = logbuch->getLogVorgabeP();
    v->RSTFeld2 = 59;
    v->RSTFeld3 = 7;
    v->RSTFeld4 = 0;
    v->NurRST = 0;
    struct Fall {
        Integer pos;
        const char* name;
        const char* erst;    // a line the file holds
        const char* letzte;  // its last line ("" for no end line)
        size_t qsoZeilen;
        const char* qsoTeil;
    };
    const Fall faelle[] = {
        {0, "a.adi", "<EOH>", "", 12, "<EOR>"},
        {1, "a.csv", "", "", 12, ";"},
        {7, "a.cbr", "START-OF-LOG: 3.0", "END-OF-LOG:", 12, "QSO: "},
        {9, "a.stf", "", "EndQSOList", 12, "DL"},
        {8, "a.edi", "[QSORecords;12]", "", 12, ";"},
    };
    for (const Fall& f : faelle) {
        memos.clear();
        const auto datei = ordner / f.name;
        Fenster(f.pos, datei);
        EXPECT_EQ(Starte(), 12) << f.name;
        const auto z = DateiZeilen(datei);
        ASSERT_FALSE(z.empty()) << f.name;
        if (*f.erst) {
            EXPECT_GE(Zaehle(z, f.erst), 1u) << f.name;
        }
        if (*f.letzte) {
            EXPECT_EQ(z.back(), f.letzte) << f.name;
        }
        EXPECT_GE(Zaehle(z, f.qsoTeil), f.qsoZeilen) << f.name;
        const bool contest = f.pos >= 7 && f.pos <= 9;
        EXPECT_EQ(memos.size(), contest ? 1u : 0u) << f.name;
        if (contest) {
            EXPECT_EQ(memos[0], U8(Uebersetze(u"Contest")));
        }
        if (f.pos == 1) {
            // The heading once, right before the first QSO line.
            EXPECT_EQ(z.size(), 13u);
            EXPECT_EQ(Zaehle(z, "DL0X"), 1u);
            EXPECT_EQ(z[0].find("DL"), std::string::npos) << z[0];
        }
        if (f.pos == 0) {
            EXPECT_EQ(Zaehle(z, "END-OF-LOG"), 0u);
        }
    }
    // The exchange dialog starts from the log defaults and is asked before Cabrillo and STF only.
    EXPECT_EQ(kontrollDialoge, 2);
    EXPECT_EQ(kontrollTexte, (std::vector<std::string>{"lfd.Nummer", "DOK", "---"}));
    EXPECT_TRUE(kontrollAn);
    EXPECT_EQ(logbuch->getLogVorgabeP()->RSTFeld2, 59) << "the dialog stores nothing";
}

TEST_F(Lauf, TheExchangeValuesOfTheRSTFieldDisableTheListsAndACancelWritesNoFile) {
    QSO({{1, u"2024-03-01"}, {2, u"DL1AA"}, {16, u"CW"}, {17, u"20M"}});
    logbuch->getLogVorgabeP()->NurRST = 1;
    imKontroll = [](TContestExportFelderForm& f) { f.crst2->SetItemIndex(2); };
    const auto datei = ordner / "c.cbr";
    Fenster(7, datei);
    kontrollAbbruch = true;
    EXPECT_EQ(Starte(), -1);
    EXPECT_FALSE(kontrollAn);
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_TRUE(memos.empty());

    // Without additional fields the lists hold the ten fixed entries; OK hands on the texts
    // shown, also from the disabled lists.
    TContestExportFelderCtrl c(nullptr, logbuch);
    TContestExportFelderCtrlRec r;
    ToSetupZusatzfelder z = *oSetups->getZusatzfelder();
    z.M[10].vis = false;
    for (auto& l : z.L) l.vis = false;
    oSetups->setZusatzfelder(z);
    c.InitDatenRec(r);
    TStringList l;
    l.SetCommaText(r.Felder_s);
    EXPECT_EQ(l.Count(), 10);
    EXPECT_TRUE(r.NurRST_b);
    kontrollAbbruch = false;
    imKontroll = nullptr;
    ASSERT_TRUE(c.Execute());
    EXPECT_TRUE(c.NurRST);
    EXPECT_EQ(U8(c.RST2), "---");
    struct Code {
        Integer code, pos;
    };
    for (const Code& k : {Code{59, 1}, Code{7, 2}, Code{21, 9}, Code{60, 10}, Code{65, 15}, Code{75, 16},
                          Code{78, 19}, Code{0, 0}, Code{66, 0}})
        EXPECT_EQ(TContestExportFelderCtrl::RSTFeld2Index(k.code), k.pos) << k.code;
}

TEST_F(Lauf, TheMarksAreSetAfterTheRunAndEveryFailureLeavesThemAsTheyWere) {
    QSO({{1, u"2024-04-01"}, {2, u"DL1AA"}, {13, u"B"}});
    QSO({{1, u"2024-04-02"}, {2, u"DL2BB"}, {13, u"R"}});
    logbuch->setcexportnormalsent(u'S');
    const auto vorher = Gesendet();
    auto mitMarke = [](TLogExportEingForm& w) {
        w.checkqslsent->SetChecked(true);
        w.cqslsent->SetText(u"S");
    };
    struct Fall {
        const char* was;
        std::filesystem::path datei;
        std::optional<enumExportFortschritt> abbruch;
        const char* meldung;  // the start of the error box, "" for none
    };
    // A target the system refuses to write (a folder of that name: the tests run as root, for whom
    // no read-only folder refuses anything).
    std::filesystem::create_directories(ordner / "belegt.adi");
    const std::string fehlt = U8(Uebersetze(u"Datei kann nicht erstellt werden.") + u"\r\n" +
                                 Uebersetze(u"Zielordner existiert nicht."));
    const std::string nichtErstellt = U8(Uebersetze(u"Datei kann nicht erstellt werden."));
    const Fall faelle[] = {
        {"missing folder", ordner / "gibtsnicht" / "x.adi", std::nullopt, fehlt.c_str()},
        {"unwritable target", ordner / "belegt.adi", std::nullopt, nichtErstellt.c_str()},
        {"cancel at the start", ordner / "a.adi", eExportFInit, ""},
        {"cancel in the walk", ordner / "b.adi", eExportFProgress, ""},
        {"cancel at the end", ordner / "c.adi", eExportFEnd, ""},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        fortschritte.clear();
        abbruchBei = f.abbruch;
        abbruchNach = f.abbruch == eExportFProgress ? 2 : 1;
        // Closed at once, as the older layout does: the missing folder is not created first.
        Fenster(0, f.datei, u"", u"", mitMarke, true);
        EXPECT_EQ(Starte(), 0) << f.was;
        EXPECT_EQ(Gesendet(), vorher) << f.was;
        if (*f.meldung) {
            ASSERT_FALSE(meldungen.empty()) << f.was;
            EXPECT_EQ(meldungen.front().rfind(f.meldung, 0), 0u) << f.was << ": " << ::testing::PrintToString(meldungen);
            if (f.datei.parent_path().filename() == "gibtsnicht") {
                EXPECT_NE(meldungen.front().find("(" + f.datei.parent_path().string()), std::string::npos);
            }
        }
        if (f.abbruch && *f.abbruch != eExportFEnd) {
            EXPECT_FALSE(std::filesystem::exists(f.datei)) << f.was;
        }
    }
    abbruchBei.reset();
    Fenster(0, ordner / "ok.adi", u"", u"", mitMarke);
    EXPECT_EQ(Starte(), 2);
    EXPECT_TRUE(eqslGesetzt);
    EXPECT_EQ(Gesendet(), (std::vector<std::string>{"DL1AA=SB", "DL2BB=SR"}));
    {
        // The marks stored the rows a full change of each QSO stores: every column as its image says.
        const auto markiert = Zeilen();
        ASSERT_EQ(markiert.size(), 2u);
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        std::vector<Integer> refs;
        for (bool da = q.Erste(eKAll, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) refs.push_back(q.getWorkRefNr());
        for (Integer ref : refs) {
            ASSERT_TRUE(q.FindByRef(ref));
            ASSERT_TRUE(q.Change(eDBChangeStd));
        }
        EXPECT_EQ(Zeilen(), markiert);
    }

    // "R" becomes "Q" with the marking switch off; the eQSL interface never marks.
    Fenster(0, ordner / "rq.adi", u"", u"", [](TLogExportEingForm& w) {
        w.checkqslsent->SetChecked(false);
        w.eqslszuX1->SetText(u"R");
        w.eqslszuX2->SetText(u"Q");
    });
    EXPECT_EQ(Starte(), 2);
    EXPECT_EQ(Gesendet(), (std::vector<std::string>{"DL1AA=SBQ", "DL2BB=SQ"}));
    const auto jetzt = Gesendet();
    imFenster = nullptr;
    logbuch->setwebdbexportsent(eExternWebDBEQSL, u'E');
    EXPECT_GE(Starte(eExportWasLog, eExternEQSLApi), 0);
    EXPECT_EQ(Gesendet(), jetzt);
}

TEST_F(Lauf, OneQSOIsExportedWithoutRangeAndDLButWithTheDoNotExportList) {
    QSO({{1, u"2020-01-01"}, {2, u"DL5ONE"}, {3, u"DL"}, {13, u"B"}});
    QSO({{1, u"2024-01-01"}, {2, u"DL6TWO"}, {3, u"DL"}});
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(eKDatum, eDBLimitAll, String()));
    const auto datei = ordner / "ein.adi";
    Fenster(0, datei, u"2023-01-01", u"2024-12-31");
    EXPECT_EQ(Starte(eExportWasLog, eExternNichts, true, &q), 1);
    const auto z = DateiZeilen(datei);
    EXPECT_EQ(Zaehle(z, "DL5ONE"), 1u);
    EXPECT_EQ(Zaehle(z, "DL6TWO"), 0u);
    logbuch->setSexportqslnicht(u"B");
    Fenster(0, datei, u"", u"", [](TLogExportEingForm& w) { w.checkqslnicht->SetChecked(true); });
    EXPECT_EQ(Starte(eExportWasLog, eExternNichts, false, &q), 0);
}

TEST_F(Lauf, AfterTheExportTheMailtoTextIsEncodedAndOnlyAWebPageOpens) {
    QSO({{1, u"2024-05-01"}, {2, u"DL1AA"}});
    std::vector<std::string> geoeffnet;
    TMessageDialogHooks h = MessageDialogHooks(), alt = h;
    h.Go2Internet = [&](const String& z) { geoeffnet.push_back(U8(z)); };
    SetMessageDialogHooks(h);
    const auto datei = ordner / "mit blank.adi";
    struct Fall {
        TRadioButton* TLogExportEingForm::*knopf;
        const char* adresse;
        std::vector<std::string> erwartet;
    };
    const std::string o = datei.parent_path().string() + "/";
    std::string pfad = datei.string();
    for (size_t p = pfad.find(' '); p != std::string::npos; p = pfad.find(' ')) pfad.replace(p, 1, "%20");
    const std::string mailto =
        "mailto:dl1abc@example.org?subject=Exportdatei%20von%20DL1ABC&body=Fuegen%20Sie%20jetzt%20als%20EMail-Anlage%20"
        "die%20folgende%20Datei%20ein%3A%20" + pfad;
    const Fall faelle[] = {
        {&TLogExportEingForm::rnachemailordner, "dl1abc@example.org", {mailto, o}},
        {&TLogExportEingForm::rnachwebseite, "ftp://x", {o}},
        {&TLogExportEingForm::rnachwebseite, "https://upload.example/log", {"https://upload.example/log", o}},
        {&TLogExportEingForm::rnachordner, "", {o}},
    };
    for (const Fall& f : faelle) {
        geoeffnet.clear();
        Fenster(0, datei, u"", u"", [&](TLogExportEingForm& w) {
            (w.*f.knopf)->SetChecked(true);
            w.enachemail->SetText(Utf8ToString(f.adresse));
        });
        EXPECT_EQ(Starte(), 1);
        EXPECT_EQ(geoeffnet, f.erwartet) << f.adresse;
    }
    EXPECT_NE(mailto.find("%20blank.adi"), std::string::npos) << mailto;
    SetMessageDialogHooks(alt);
}

}  // namespace
}  // namespace exporttest

namespace exporttest {
namespace {

// The export's walk converts a row's columns only when they are asked for, and reads only the
// record and row id of each QSO: the ADIF and CSV files it saves are byte for byte those of a walk
// that reads every column with its row, and so is the writer's file after its header (whose lines
// are more than the writer gathers into one text of its list). After the run the logbook's table
// reads whole rows again.
TEST_F(Lauf, AWalkReadingColumnsOnDemandSavesTheSameBytesAsOneReadingEveryColumn) {
    constexpr int kQSOs = 150;
    for (int i = 0; i < kQSOs; ++i)
        QSO({{1, u"2024-03-" + Strings().NullStr(1 + i % 28, 2)}, {28, u"10:" + Strings().NullStr(i % 60, 2)},
             {2, u"DL" + IntToStr(i) + u"X"}, {16, i % 2 ? u"FT4" : u"SSB"}, {17, u"20M"}, {18, u"14.074"},
             {3, i % 3 ? u"DL" : u"F"}, {19, u"Jürgen"}, {29, u"tnx; 73\r\nbye"}, {7, u"B01"},
             {12, i % 2 ? u"J" : u"N"}, {13, u"N"}, {30, u"599"}, {31, u"579"}});
    Spalten({1, 28, 2, 16, 17, 18, 3, 19, 29, 7, 12, 13, 30, 31});
    TdbPrefix prefix(ePrefix);
    auto datei = [&](enumExportArt art, bool beiBedarf, const char* name, bool wieDerSchreiber = false,
                     bool nurBild = false) {
        TLogExportFormate f(logbuch);
        TStringList l;
        TExportZeilenOptionen o = Art(art);
        o.dbPrefix = &prefix;
        o.checkstationcallsign_checked = !wieDerSchreiber;
        o.checkft4varasubmode_checked = wieDerSchreiber;
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.SpaltenBeiBedarf(beiBedarf);
        q.NurBildLesen(nurBild);
        for (bool da = q.Erste(eKDatum, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) {
            String kopf, anzeige;
            String z = f.GetExportZeile(q, o, kopf, anzeige);
            if (!kopf.empty()) l.Add(kopf);
            if (IstADIFArt(art)) z += u"<EOR>";
            l.Add(z);
            ++o.lfdNr;
        }
        return Gespeichert(l, name);
    };
    for (enumExportArt art : {eExportartADIF, eExportartCSV}) {
        const std::string jede = datei(art, false, "jede.txt"), beiBedarf = datei(art, true, "bedarf.txt"),
                          nurBild = datei(art, true, "bild.txt", false, true);
        EXPECT_GT(std::count(jede.begin(), jede.end(), '\n'), kQSOs - 1) << int(art);
        EXPECT_EQ(beiBedarf, jede) << int(art);
        EXPECT_EQ(nurBild, jede) << int(art);
    }
    // The writer's run as the test logbook's settings have it: no station call, FT4 as a submode.
    const std::string jede = datei(eExportartADIF, false, "jede.adi", true);
    const auto pfad = ordner / "lauf.adi";
    Fenster(0, pfad);
    ASSERT_EQ(Starte(), kQSOs);
    EXPECT_EQ(gesamtAmAnfang, kQSOs) << "the progress counts the walk's QSOs";
    EXPECT_EQ(letzterSchritt, std::make_pair(Integer(kQSOs), Integer(kQSOs)));
    const std::string geschrieben = kv::test::DateiBytes(pfad);
    EXPECT_GT(geschrieben.size(), size_t(1) << 15) << "lines enough for more than one of the writer's texts";
    const size_t kopf = geschrieben.find("<EOH>\r\n");
    ASSERT_NE(kopf, std::string::npos);
    EXPECT_EQ(geschrieben.substr(kopf + 7), jede);

    TdbQSO nach(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(nach.Erste(eKDatum, eDBLimitAll, String()));
    ASSERT_TRUE(nach.getDB() && nach.getDB()->SqLiteTreiber);
    EXPECT_EQ(nach.getDB()->SqLiteTreiber->Felder.Offene(), 0) << "every column came with its row";
}

// The stored date is read without the general parser where it is a real day in one of the two
// usual forms, with the general parser's day number; any other text takes the general way.
TEST(ExportDatum, TheQuickReadingTakesRealDaysWithTheGeneralParsersNumber) {
    const struct {
        const char16_t* text;
        bool schnell;
    } faelle[] = {{u"01.01.1900", true},  {u"28.02.1900", true},  {u"29.02.1900", false}, {u"01.03.1900", true},
                  {u"29.02.2000", true},  {u"29.02.2023", false}, {u"29.02.2024", true},  {u"31.04.2024", false},
                  {u"30.04.2024", true},  {u"31.12.2099", true},  {u"15.06.2031", true},  {u"2024-02-29", true},
                  {u"2023-02-29", false}, {u"1999-12-31", true},  {u"2024-13-01", false}, {u"00.01.2024", false},
                  {u"2024-1-01", false},  {u"31.12.1899", false}, {u"1.1.2024", false},   {u"", false}};
    for (const auto& f : faelle) {
        const String t(f.text);
        Integer j = 0, m = 0, d = 0;
        ASSERT_EQ(ExportDatumTeile(t, j, m, d), f.schnell) << StringToUtf8(t);
        if (f.schnell) EXPECT_EQ(ExportTagNummer(j, m, d), Dates().DateStringToDate(t, u"yyyy-mm-dd")) << StringToUtf8(t);
    }
}

}  // namespace
}  // namespace exporttest
