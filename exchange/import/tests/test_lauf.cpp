// The conversion run: an ADIF file read into the temporary logbook and walked into the target,
// the record each row becomes, the question for QSOs already stored and its answers.
#include "test_lauf_fixture.h"

#include <cctype>

namespace kvimport {
namespace {

class Lauf : public LaufTest {};

TEST_F(Lauf, AnAdifFileBecomesQSOsAndTheTemporaryLogbookIsGone) {
    const ToSetupQSL& q = *Setups().getQSL();
    rec.rQSLErsetzungStandard_b = true;
    ASSERT_TRUE(ImportiereAdif(
        Adif({{"CALL", "dl1abc"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"}, {"BAND", "20m"}, {"MODE", "SSB"},
              {"SUBMODE", "USB"}, {"IOTA", "eu -001-x"}, {"ITUZ", "8"}, {"CQZ", "14"}, {"COMMENT", "Comment: JO62QM"},
              {"QSL_SENT", "y"}, {"QSL_RCVD", "2"}, {"CNTY", "Xyz"}}) +
        Adif({{"CALL", "OK1XYZ"}, {"QSO_DATE", "20240502"}, {"TIME_ON", "0800"}, {"BAND", "40m"}, {"MODE", "CW"},
              {"GRIDSQUARE", "JN79"}, {"COMMENT", "Comment: JO62QM"}, {"QSL_SENT", "NY"}})));
    const auto qsos = QSOs({1, 2, 6, 9, 10, 12, 13, 16, 17, 21, 44});
    ASSERT_EQ(qsos.size(), 2u);
    const auto& a = qsos[0];
    EXPECT_EQ(a.at(2), "DL1ABC");
    EXPECT_EQ(a.at(1), "01.05.2024");
    EXPECT_EQ(a.at(44), "12:05:00");
    EXPECT_EQ(a.at(16), "SSB");  // SUBMODE "USB" falls back to MODE
    EXPECT_EQ(a.at(17), "20 m");
    EXPECT_EQ(a.at(10), "EU001-X");
    EXPECT_EQ(a.at(21), "08");
    EXPECT_EQ(a.at(6), "JO62QM");
    EXPECT_EQ(a.at(9), "Xyz");  // a county the county table lacks stays as its text
    // "y" and a received "2": the kind-1 sent letter and no received letter
    EXPECT_EQ(a.at(13), S8(String(1, q.QSLgesendet[1])));
    EXPECT_EQ(a.at(12), "");
    const auto& b = qsos[1];
    EXPECT_EQ(b.at(6), "JN79");  // a locator of the file is not replaced from the comment
    EXPECT_EQ(b.at(13), "NY");   // two letters stay as they are
    EXPECT_EQ(Ergebnis().hinzugefuegt, 2);
    PruefeBilanz();
    // The temporary logbook is gone and the starting logbook active again.
    TdbProject p(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(true, true))
        EXPECT_NE(S8(p.Name()), "Import (temp)");
    EXPECT_EQ(Projecte().getAktProject()->autore(), startAktiv);
}

// Each row is built on a cleared record: a QSO that leaves fields empty keeps none of the values
// of the QSO before it, and the one after it gets its own again.
TEST_F(Lauf, AQSOWithEmptyFieldsTakesNothingFromTheQSOBefore) {
    const std::map<std::string, std::string> voll{
        {"CALL", "DL1ABC"},   {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"},   {"BAND", "20m"},
        {"MODE", "CW"},       {"NAME", "Hans"},         {"QTH", "Bonn"},       {"COMMENT", "Gruss"},
        {"RST_SENT", "599"},  {"RST_RCVD", "579"},      {"GRIDSQUARE", "JO30"}, {"IOTA", "EU-001"},
        {"STATE", "NRW"},     {"CNTY", "Xyz"},          {"ITUZ", "28"},        {"CQZ", "14"},
        {"CONT", "EU"},       {"QSL_SENT", "Q"},        {"QSL_RCVD", "R"}};
    const std::map<std::string, std::string> leer{
        {"CALL", "OK1XYZ"}, {"QSO_DATE", "20240502"}, {"TIME_ON", "0800"}, {"BAND", "40m"}, {"MODE", "SSB"}};
    rec.rqslersetzungOhne_b = true;
    ASSERT_TRUE(ImportiereAdif(Adif(voll) + Adif(leer) + Adif(voll)));
    // field number, text of the full QSO
    const std::vector<std::pair<Integer, std::string>> felder{
        {19, "Hans"}, {20, "Bonn"}, {29, "Gruss"}, {30, "599"}, {31, "579"}, {6, "JO30"}, {10, "EU001"},
        {8, "NRW"},   {9, "Xyz"},   {21, "28"},    {4, "14"},   {5, "EU"},   {13, "Q"},   {12, "R"}};
    std::vector<Integer> nummern{2};
    for (const auto& f : felder) nummern.push_back(f.first);
    const auto qsos = QSOs(nummern);
    ASSERT_EQ(qsos.size(), 3u);
    for (const auto& [n, text] : felder) {
        EXPECT_EQ(qsos[0].at(n), text) << "field " << n;
        EXPECT_EQ(qsos[1].at(n), "") << "field " << n;
        EXPECT_EQ(qsos[2].at(n), text) << "field " << n;
    }
    EXPECT_EQ(qsos[1].at(2), "OK1XYZ");
    PruefeBilanz();
}

// The automatic QSL suggestion for a new call: the first QSO of a call gets the automatic mark,
// a later one of the same call and prefix none, another prefix counts as new, and without
// overwrite a QSO marked "N" by the file keeps it.
TEST_F(Lauf, TheQSLSuggestionMarksTheFirstQSOOfEachCall) {
    ToSetupQSL& q = *Setups().getQSL();
    const ToSetupQSL vorher = q;
    q.AutoQSLImport = 1;
    q.QSLsentAutoQSL = u'A';
    q.AutoQSLCheck = TAutoQSLCheck{};
    q.AutoQSLCheck.neues_Call = 1;
    rec.eautoqsl_b = true;
    auto qso = [](const char* call, const char* zeit, const char* band, const char* sent = "") {
        std::map<std::string, std::string> f{{"CALL", call}, {"QSO_DATE", "20240501"}, {"TIME_ON", zeit},
                                             {"BAND", band}, {"MODE", "CW"}};
        if (*sent) f["QSL_SENT"] = sent;
        return Adif(f);
    };
    const bool ok = ImportiereAdif(qso("DL1ABC", "1000", "20m") + qso("DL1ABC", "1100", "40m") +
                                   qso("OK/DL1ABC", "1200", "20m") + qso("G4XYZ", "1300", "20m", "N"));
    q = vorher;
    ASSERT_TRUE(ok);
    std::map<std::string, std::string> sent;
    for (const auto& z : QSOs({2, 44, 13})) sent[z.at(2) + " " + z.at(44)] = z.at(13);
    const std::map<std::string, std::string> erwartet{
        {"DL1ABC 10:00:00", "A"}, {"DL1ABC 11:00:00", ""}, {"OK/DL1ABC 12:00:00", "A"}, {"G4XYZ 13:00:00", "N"}};
    EXPECT_EQ(sent, erwartet);
}

TEST_F(Lauf, ErrorCallsAndTheConfirmedOnlyFilterAreListedWithTheirReason) {
    rec.cnurQSLr_b = true;
    rec.rQSLErsetzungStandard_b = true;
    ASSERT_TRUE(ImportiereAdif(Adif({{"CALL", "ERROR1"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"}}) +
                               Adif({{"CALL", "DL2AA"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1206"}, {"QSL_RCVD", "N"}}) +
                               Adif({{"CALL", "DL3AA"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1207"}, {"QSL_RCVD", "y"},
                                     {"BAND", "20m"}, {"MODE", "CW"}})));
    const auto qsos = QSOs({2, 12});
    ASSERT_EQ(qsos.size(), 1u);
    EXPECT_EQ(qsos[0].at(2), "DL3AA");
    EXPECT_EQ(qsos[0].at(12), S8(String(1, Setups().getQSL()->QSLbestaetigt[1])));
    ASSERT_EQ(Ergebnis().vermerke.size(), 2u);
    EXPECT_EQ(S8(Ergebnis().vermerke[0].Call), "ERROR1");
    EXPECT_EQ(S8(Ergebnis().vermerke[1].Call), "DL2AA");
    PruefeBilanz();
    // The list lies beside the protocols.
    const std::string liste = Lies(Ergebnis().listeDatei);
    EXPECT_NE(liste.find("ERROR1"), std::string::npos);
    EXPECT_NE(liste.find("DL2AA"), std::string::npos);
}

// A dBase III file of character columns of width `breite` with the names given; each record
// begins with its deletion byte.
std::string DBase(const std::vector<std::string>& namen, const std::vector<std::string>& saetze, int breite) {
    const Integer n = static_cast<Integer>(namen.size());
    const Integer anzahl = static_cast<Integer>(saetze.size());
    const std::uint16_t kopf = static_cast<std::uint16_t>(32 + 32 * n + 1), laenge = static_cast<std::uint16_t>(1 + breite * n);
    std::string b(32, '\0');
    b[0] = 0x03;
    std::memcpy(&b[4], &anzahl, 4);
    std::memcpy(&b[8], &kopf, 2);
    std::memcpy(&b[10], &laenge, 2);
    for (const std::string& name : namen) {
        std::string d(32, '\0');
        std::memcpy(&d[0], name.data(), name.size());
        d[11] = 'C';
        d[16] = static_cast<char>(breite);
        b += d;
    }
    b += '\x0D';
    for (const std::string& s : saetze) b += s;
    b += '\x1A';
    return b;
}

TEST_F(Lauf, ADeletedDbaseRowIsListedNotAdded) {
    auto feld = [](std::string s) { return s.append(8 - s.size(), ' '); };
    const std::string datei = DBase({"CALL", "MODE"},
                                   {" " + feld("DL1AA") + feld("CW"), "*" + feld("DL2BB") + feld("CW"),
                                    " " + feld("DL3CC") + feld("SSB")},
                                   8);
    ASSERT_TRUE(Importiere(Datei("log.dbf", datei), 10));
    const auto qsos = QSOs({2, 16});
    ASSERT_EQ(qsos.size(), 2u);
    EXPECT_EQ(qsos[0].at(2), "DL1AA");
    EXPECT_EQ(qsos[1].at(16), "SSB");
    ASSERT_EQ(Ergebnis().vermerke.size(), 1u);
    EXPECT_EQ(Ergebnis().vermerke[0].Satz, 2);
    EXPECT_EQ(S8(Ergebnis().vermerke[0].Grund), S8(Uebersetze(u"in der Quelldatei gelöscht")));
    PruefeBilanz();
}

TEST_F(Lauf, ANewTargetLogbookGetsItsOwnFile) {
    rec.rImportneulog_b = true;
    ASSERT_TRUE(ImportiereAdif(Adif({{"CALL", "DL1AA"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"}})));
    ASSERT_GT(neuNr, 0);
    ASSERT_NE(neuNr, nr);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(neuNr));
    String n = IntToStr(neuNr);
    while (n.size() < 5) n = u"0" + n;
    EXPECT_EQ(S8(p.ImportDatei()), S8(u"LB6" + n + u".DAT"));
    EXPECT_EQ(S8(p.Name()).rfind(S8(Uebersetze(u"Log aus ")), 0), 0u);
    EXPECT_EQ(QSOs({2}, neuNr).size(), 1u);
    EXPECT_EQ(QSOs({2}).size(), 0u);
}

// The ADIF "DXCC" is the entity number; the logbook keeps the country's prefix. An unknown number
// leaves the country to the call, and a prefix as other logs write it stays as it is.
TEST_F(Lauf, AnAdifEntityNumberBecomesTheCountrysPrefix) {
    ASSERT_TRUE(ImportiereAdif(Adif({{"CALL", "DL1AA"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"}, {"DXCC", "230"}}) +
                               Adif({{"CALL", "F5XX"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1206"}, {"DXCC", "9999"}}) +
                               Adif({{"CALL", "VK9XX"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1207"}, {"DXCC", "VK9X"}})));
    std::map<std::string, std::string> land;
    for (const auto& q : QSOs({2, 3})) land[q.at(2)] = q.at(3);
    EXPECT_EQ(land, (std::map<std::string, std::string>{{"DL1AA", "DL"}, {"F5XX", "F"}, {"VK9XX", "VK9X"}}));
}

// Without an entity in the file the country comes from the call at the QSO's date, on the real
// prefix tables: portable and other-country forms, maritime mobile (no country), special
// pairs and the German prefixes by their dates.
TEST_F(Lauf, TheCountryOfACallComesFromItsPrefixAtTheQSOsDate) {
    const struct {
        const char* call;
        const char* datum;
        const char* land;
    } faelle[] = {
        {"DL1AA", "20240501", "DL"},     {"dl1ab", "20240501", "DL"},    {"DL1AC/P", "20240501", "DL"},
        {"F/DL1AD", "20240501", "F"},    {"DL1AE/MM", "20240501", ""},   {"EA8/DL1AF", "20240501", "EA8"},
        {"KH6ABC", "20240501", "KH6"},   {"3D2AB/R", "20240501", "3D2/R"}, {"G3ABC/QRP", "20240501", "G"},
        {"DM2ABC", "19750101", "DL"},   {"DM2ABD", "19920101", "DL"},   {"Y21AB", "19850101", "DL"},
        {"XX9ZZZ", "20240501", "XX9"},
    };
    std::string adif;
    int minute = 0;
    for (const auto& f : faelle)
        adif += Adif({{"CALL", f.call}, {"QSO_DATE", f.datum}, {"TIME_ON", "12" + std::to_string(10 + minute++)}});
    ASSERT_TRUE(ImportiereAdif(adif));
    std::map<std::string, std::string> land;
    for (const auto& q : QSOs({2, 3})) land[q.at(2)] = q.at(3);
    ASSERT_EQ(land.size(), std::size(faelle));
    for (const auto& f : faelle) {
        std::string call = f.call;
        for (char& c : call) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(land[call], f.land) << f.call;
    }
}

class Vorhanden : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        rec.cTestVorhanden_b = true;
        Speichere(u"DL1ABC", u"2024-05-01", u"12:03:00", u"20M", u"CW", {{19, u"Hans"}, {12, u"J"}});
    }
    std::string Zeile(const std::string& call, const std::string& zeit, const std::string& band = "20m",
                      const std::string& mode = "CW", const std::string& qth = "") {
        std::map<std::string, std::string> f{{"CALL", call}, {"QSO_DATE", "20240501"}, {"TIME_ON", zeit},
                                             {"BAND", band}, {"MODE", mode}};
        if (!qth.empty()) f["QTH"] = qth;
        return Adif(f);
    }
};

TEST_F(Vorhanden, AStoredQSOWithinFiveMinutesOnTheBandIsAsked) {
    einfuegen = {3};
    ASSERT_TRUE(ImportiereAdif(Zeile("DL1ABC", "1205") + Zeile("DL1ABC", "1205", "40m") + Zeile("DL1ABC", "1215")));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], "DL1ABC    01.05.2024    12:05:00");
    // The QSO on another band and the one ten minutes later are added beside it.
    EXPECT_EQ(QSOs({2}).size(), 3u);
    EXPECT_EQ(Ergebnis().hinzugefuegt, 2);
    PruefeBilanz();
}

TEST_F(Vorhanden, TheAnswersDecideForTheQSOAndForTheRun) {
    struct Fall {
        const char* name;
        std::vector<Integer> antworten;
        bool jaNein;
        size_t gefragt, qsos;
        int hinzu, ueber, vermerkt;
    };
    const Fall faelle[] = {
        {"skip all holds for the rest of the run", {4}, false, 1, 3, 1, 0, 2},
        {"add all with no adds only this one", {6, 3}, false, 2, 4, 2, 0, 1},
        {"add all with yes asks no more", {6}, true, 1, 5, 3, 0, 0},
        {"overwrite all", {2}, false, 1, 3, 1, 2, 0},
        // The question has no close box; a close by the window system is the cancel.
        {"a closed window ends the run", {0}, false, 1, 2, 0, 0, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        Speichere(u"DL1ABC", u"2024-05-01", u"12:30:00", u"20M", u"CW");
        einfuegen = f.antworten;
        jaNein = f.jaNein;
        fragen.clear();
        ASSERT_TRUE(ImportiereAdif(Zeile("DL1ABC", "1205") + Zeile("DL1ABC", "1230") + Zeile("DL9ZZ", "1300")));
        EXPECT_EQ(fragen.size(), f.gefragt);
        EXPECT_EQ(QSOs({2}).size(), f.qsos);
        EXPECT_EQ(Ergebnis().hinzugefuegt, f.hinzu);
        EXPECT_EQ(Ergebnis().ueberschrieben, f.ueber);
        EXPECT_EQ(static_cast<int>(Ergebnis().vermerke.size()), f.vermerkt);
        PruefeBilanz();
    }
}

TEST_F(Vorhanden, CancelStopsTheWalkAndKeepsTheQSOsSoFar) {
    einfuegen = {7};
    ASSERT_TRUE(ImportiereAdif(Zeile("DL9ZZ", "1000") + Zeile("DL1ABC", "1205") + Zeile("DL8YY", "1300")));
    const auto qsos = QSOs({2});
    ASSERT_EQ(qsos.size(), 2u);
    EXPECT_EQ(qsos[1].at(2), "DL9ZZ");
    ASSERT_EQ(Ergebnis().vermerke.size(), 2u);
    EXPECT_EQ(S8(Ergebnis().vermerke[1].Call), "DL8YY");
    PruefeBilanz();
}

TEST_F(Vorhanden, TheOverwriteTakesTheSameModeQSOAndKeepsWhatTheFileLacks) {
    Speichere(u"DL1ABC", u"2024-05-01", u"12:06:00", u"20M", u"SSB", {{19, u"Fritz"}});
    einfuegen = {1};
    // "DL1ABC/5" matches DL1ABC; the SSB QSO is the one overwritten.
    ASSERT_TRUE(ImportiereAdif(Zeile("DL1ABC/5", "1205", "20m", "SSB", "Berlin")));
    ASSERT_EQ(fragen.size(), 1u);
    const auto qsos = QSOs({2, 12, 16, 19, 20});
    ASSERT_EQ(qsos.size(), 2u);
    for (const auto& q : qsos) {
        if (q.at(16) == "SSB") {
            EXPECT_EQ(q.at(2), "DL1ABC/5");
            EXPECT_EQ(q.at(20), "Berlin");
            EXPECT_EQ(q.at(19), "Fritz");  // the file brings no name
        } else {
            EXPECT_EQ(q.at(2), "DL1ABC");
            EXPECT_EQ(q.at(19), "Hans");
            EXPECT_EQ(q.at(12), "J");
        }
    }
    EXPECT_EQ(Ergebnis().ueberschrieben, 1);
    PruefeBilanz();
}

}  // namespace
}  // namespace kvimport
