// The award catalogue's data functions on real tables and files: the own awards file's lines, the
// working catalogue rebuilt from the supplied one and that file, the import of a dBase table and
// its memo file written here byte by byte, the refusal of a table of another layout, the delete
// questions and what a deletion removes, and the extended search's hit lines.
#include "awards/manage/dip_katalog_fkt.h"

#include "awards/tables/dip_texte_fkt.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "storage/record_text.h"
#include "storage/tests/common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kv::detail::Setze;
using kv::detail::Txt;

std::string U8(const String& s) { return StringToUtf8(s); }

std::string Bytes(const String& datei) {
    // Binary, so that line ends compare byte for byte. A file that cannot be opened gives an empty
    // string, the same as an empty one.
    std::ifstream f(fs::path(StringToUtf8(datei)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
void Schreibe(const String& datei, const std::string& inhalt) {
    std::ofstream(fs::path(StringToUtf8(datei)), std::ios::binary) << inhalt;
}

// A "DIPLOME.DBF" record: blanks, the flag, then the given columns at their offsets.
struct TSpalten {
    char flag = ' ';
    std::string name, nr, diptext, eigtext, eindatum, kurz;
};
std::string Satz(const TSpalten& s) {
    std::string r(kDBFSatz, ' ');
    r[0] = s.flag;
    // Overwrites as many characters as v has, so the record keeps its length: "  815" at 285 fills
    // 285 to 289. A value wider than its column would run into the next one.
    auto setze = [&r](std::size_t pos, const std::string& v) { r.replace(pos, v.size(), v); };
    setze(1, s.name);
    setze(61, s.eindatum);
    setze(206, s.kurz);
    setze(275, s.diptext);
    setze(285, s.nr);
    setze(299, s.eigtext);
    return r;
}
// The table: a 12-byte head with the record count, header length 802 and the record length, the
// rest of the header blank, then the records.
std::string DBF(const std::vector<std::string>& saetze, std::uint16_t satzlaenge = kDBFSatz, std::uint32_t anzahl = 0) {
    std::string h(802, '\0');
    h[0] = 3;
    // 0 means the true number of records; another value puts a false count into the head while the
    // data stays the same.
    const std::uint32_t n = anzahl ? anzahl : static_cast<std::uint32_t>(saetze.size());
    // Count, header length and record length go in low byte first: 802 is 0x322, so byte 8 gets
    // 0x22 and byte 9 gets 0x03.
    for (int i = 0; i < 4; ++i) h[4 + i] = static_cast<char>(n >> (8 * i));
    h[8] = static_cast<char>(802 & 0xff);
    h[9] = static_cast<char>(802 >> 8);
    h[10] = static_cast<char>(satzlaenge & 0xff);
    h[11] = static_cast<char>(satzlaenge >> 8);
    for (const std::string& s : saetze) h += s;
    return h;
}
// The memo file is addressed in blocks of 512 bytes, so text n starts at n * 512. Shorter content
// is padded with blanks; longer content would be cut.
std::string Block(const std::string& inhalt) {
    std::string b = inhalt;
    b.resize(512, ' ');
    return b;
}

class DipKatalogFktTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirDiplom", "DirTemp"});
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String& titel, const String& kopf, const String& frage, bool, bool) {
            fragen.push_back(U8(titel + u" | " + kopf + u" | " + frage));
            return Integer(antwortJa ? 6 : 7);
        };
        h.Hinweis = [this](const String&, const String&, const String& text, bool, bool) {
            meldungen.push_back(U8(text));
            return true;
        };
        h.Fehler = [this](const String& text) { meldungen.push_back("Fehler: " + U8(text)); };
        SetMessageDialogHooks(h);
        // DipDiplomFkt() is shared by the tests, so the callback, the flag and both catalogues are
        // put back to the start before each one.
        DipDiplomFkt().OnFortschritt = nullptr;
        DipDiplomFkt().diplomeeingelesen = false;
        Leere(eDipDiplomEig);
        Leere(eDipDiplomBrantek);
    }
    void TearDown() override {
        // The hooks set in SetUp capture this fixture; left in place they would outlive it.
        SetMessageDialogHooks(alt_);
        DipDiplomFkt().OnFortschritt = nullptr;
        tmp_.Schliesse();
    }
    static void Leere(enumDipDiplom art) {
        TdbDipDiplom d(art, eTreiberSQLite);
        d.LeereTabelle(false);
    }
    // Puts an award straight into the catalogue chosen by art, past the import and the own file.
    // eigene 0 makes an award without the own mark; the result is its row number.
    static Integer Lege(enumDipDiplom art, Integer nr, const String& name, char eigene = 0, const String& kurz = {}) {
        TdbDipDiplom d(art, eTreiberSQLite);
        d.Clear();
        TDiplom r{};
        r.DipNr = nr;
        r.Eigene = eigene;
        Setze(r.Name, name);
        Setze(r.Kurztext, kurz);
        d.SetRec(r);
        EXPECT_TRUE(d.Add(eDBAddStd));
        return d.getAutore();
    }
    // The catalogue as "number name [E]" by row number, each with its row number.
    static std::vector<std::string> Katalog(enumDipDiplom art) {
        std::vector<std::string> r;
        TdbDipDiplom d(art, eTreiberSQLite);
        for (bool ok = d.Erste(1, eDBLimitAll, {}); ok; ok = d.Naechste(false, true))
            r.push_back(std::to_string(d.getAutore()) + ":" + std::to_string(d.DipNr()) + " " + U8(d.Name()) +
                        (d.Eigene() == u'E' ? " E" : ""));
        return r;
    }
    static String Datei(const char16_t* name) { return EinstellungenDir(u"DirDiplom") + name; }

    TTabellenOrdner tmp_{"kvawkat"};
    TMessageDialogHooks alt_ = MessageDialogHooks();
    std::vector<std::string> fragen, meldungen;
    bool antwortJa = true;
};

TEST(DipEigeneZeile, FieldsRoundTripAndShortLinesFillTheRest) {
    TDiplom d{};
    Setze(d.Name, u"Name; mit Semikolon");
    Setze(d.MOrt, u"Köln");
    Setze(d.Kurztext, u"kurz; mit; Semikolons");
    d.DipNr = 10417;
    d.Worked = 'J';
    d.Eindatum = Dates().DMYtoDate(31, 12, 2020);
    // d carries no own mark, yet the line says "E" in field 24. The short text comes last, after
    // the 24th separator, and so may keep its semicolons; one in the name would move the later
    // fields by one.
    const AnsiString z = DipEigeneZeile(d);
    // No dates: blanks with the two hyphens; the ";" before the short text became ",".
    EXPECT_EQ(z, StringToAnsi(u"Name, mit Semikolon;;;2020-12-31;    -  -  ;    -  -  ;;;;;Köln;;;;;;;10417;J;;;;;E;kurz; mit; Semikolons"));
    const TDiplom b = DipAusEigenerZeile(z);
    EXPECT_EQ(U8(Txt(b.Name)), "Name, mit Semikolon");
    EXPECT_EQ(U8(Txt(b.MOrt)), "Köln");
    EXPECT_EQ(U8(Txt(b.Kurztext)), "kurz; mit; Semikolons");
    // The unary + passes a promoted plain value instead of a reference to the record's field, and
    // makes char fields compare as integers.
    EXPECT_EQ(+b.DipNr, 10417);
    EXPECT_EQ(+b.Worked, +'J');
    EXPECT_EQ(+b.Eindatum, +d.Eindatum);
    EXPECT_EQ(+b.Editdatum, 0);
    EXPECT_EQ(+b.Aktdatum, 0);
    EXPECT_EQ(+b.Eigene, +'E');

    // Fewer than 24 separators: the missing fields stay empty, the rest is the short text.
    const TDiplom k = DipAusEigenerZeile("Kurz;DARC;Rest ohne Trenner");
    EXPECT_EQ(U8(Txt(k.Name)), "Kurz");
    EXPECT_EQ(U8(Txt(k.DAusgeber)), "DARC");
    EXPECT_EQ(U8(Txt(k.DAusschreibung)), "");
    EXPECT_EQ(+k.DipNr, 0);
    EXPECT_EQ(+k.Worked, 0);
    EXPECT_EQ(U8(Txt(k.Kurztext)), "Rest ohne Trenner");

    // Outside input: every field cut to its width.
    const TDiplom l = DipAusEigenerZeile(std::string(300, 'x') + ";" + std::string(30, 'y') + ";");
    EXPECT_EQ(Txt(l.Name).size(), 100u);
    EXPECT_EQ(Txt(l.DAusgeber).size(), 20u);
}

TEST_F(DipKatalogFktTest, TheRebuildOverlaysTheOwnAwardsFileAndSavingKeepsOnlyOwnAwards) {
    Lege(eDipDiplomBrantek, 815, u"WAE");
    Lege(eDipDiplomBrantek, 816, u"WAC");
    TDiplom eigen{};
    Setze(eigen.Name, u"WAC geändert");
    eigen.DipNr = 816;
    TDiplom neu{};
    Setze(neu.Name, u"Test-Diplom");
    neu.DipNr = 10000;
    // Award 816 exists in both sources, 10000 in the own file alone: one has to replace a row, the
    // other to add one.
    Schreibe(DipEigeneDatei(), DipEigeneZeile(eigen) + "\r\n" + DipEigeneZeile(neu) + "\r\n");
    // Before the catalogue is built there is nothing to write: the file stays.
    const std::string vorher = Bytes(DipEigeneDatei());
    // diplomeeingelesen is still false; saving then reports success but leaves the file alone, or
    // the empty working catalogue would wipe the own awards.
    EXPECT_TRUE(DipDiplomFkt().DiplomeSpeichern());
    EXPECT_EQ(Bytes(DipEigeneDatei()), vorher);

    DipDiplomFkt().DiplomeEinlesen(false);
    EXPECT_TRUE(DipDiplomFkt().diplomeeingelesen);
    // The own award of 816 keeps the row of the supplied one it replaces.
    EXPECT_EQ(Katalog(eDipDiplomEig), (std::vector<std::string>{"1:815 WAE", "2:816 WAC geändert E", "3:10000 Test-Diplom E"}));

    Schreibe(DipEigeneDatei(), "");
    ASSERT_TRUE(DipDiplomFkt().DiplomeSpeichern());
    // 815 has no own mark and is left out. neu still has row number 0 while its catalogue row is
    // 3, and its line matches all the same: the row number is no part of a line.
    EXPECT_EQ(Bytes(DipEigeneDatei()), DipEigeneZeile([] {
                                           TDiplom d{};
                                           Setze(d.Name, u"WAC geändert");
                                           d.DipNr = 816;
                                           d.autore = 2;
                                           return d;
                                       }()) + "\r\n" + DipEigeneZeile(neu) + "\r\n");
    // A second run reads back the same catalogue.
    DipDiplomFkt().DiplomeEinlesen(false);
    EXPECT_EQ(Katalog(eDipDiplomEig), (std::vector<std::string>{"1:815 WAE", "2:816 WAC geändert E", "3:10000 Test-Diplom E"}));
}

TEST_F(DipKatalogFktTest, TheImportReadsValidRecordsWithTheirMemosAndCountsEveryRecord) {
    // The first record has blanks around the name and before the number, which the import trims;
    // the second is flagged "*", dBase's mark for a deleted record; the third has a date in
    // another form.
    Schreibe(Datei(u"DIPLOME.DBF"),
             DBF({Satz({' ', "  Worked All Europe ", "  815", "1", "2", "20200131", "kurz"}), Satz({'*', "geloescht", "  900", "", "", "", ""}),
                  Satz({' ', "Zweites", "816", "3", "4", "2020-1-1", ""})}));
    // Block 0 is the head, so memos 1 to 3 stand in blocks 1 to 3. The length 13 is spelled out
    // because the string would otherwise end at the NUL. Memo 4 has no end mark and runs through
    // block 5 to the end of the file.
    Schreibe(Datei(u"DIPLOME.DBT"), Block("kopf") + Block(std::string("Regeln A\0Rest", 13)) + Block("Notiz A\x1a\x1aRest") +
                                        Block("Regeln B\r\nZeile 2\x1aRest") + Block("ohne Ende") + Block("noch immer"));
    Schreibe(DipTexteDateiImport(), "00000099alt\r\n");
    std::vector<std::string> fortschritt;
    DipDiplomFkt().OnFortschritt = [&](Integer m, Integer a, Integer g, bool&) {
        fortschritt.push_back(std::to_string(m) + ":" + std::to_string(a) + "/" + std::to_string(g));
    };
    DipDiplomFkt().DiplomeEinlesen(true);

    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"Import") + u" |  | " +
                            Uebersetze(u"Stellen Sie sicher, dass sich die aktuellen Dateien DIPLOME.DBF und DIPLOMETXT.DAT im "
                                       u"Diplom-Verzeichnis von Korvane befinden. Daten neu einlesen?")));
    // One call before the records, then one after each record, the deleted one included, then a
    // last one for step 2 without a count.
    EXPECT_EQ(fortschritt, (std::vector<std::string>{"0:0/3", "1:1/3", "1:2/3", "1:3/3", "2:0/0"}));
    EXPECT_EQ(meldungen, (std::vector<std::string>{U8(Uebersetze(u"Daten wurden eingelesen und aktualisiert."))}));
    // The deleted record takes no row number: 816 is row 2. The working catalogue compared next
    // was rebuilt by the same call.
    EXPECT_EQ(Katalog(eDipDiplomBrantek), (std::vector<std::string>{"1:815 Worked All Europe", "2:816 Zweites"}));
    EXPECT_EQ(Katalog(eDipDiplomEig), (std::vector<std::string>{"1:815 Worked All Europe", "2:816 Zweites"}));
    // The memos end at NUL, at two and at one character 26; the fourth never ends and is dropped.
    EXPECT_EQ(Bytes(DipTexteDateiImport()), "00000001Regeln A\r\n00000002Notiz A\r\n00000003Regeln B\r\nZeile 2\r\n");
    EXPECT_EQ(Bytes(Datei(u"DIPLOMHEADER.DAT")), Bytes(Datei(u"DIPLOME.DBF")).substr(0, 802));
    TdbDipDiplom d(eDipDiplomBrantek, eTreiberSQLite);
    ASSERT_TRUE(d.FindeDipNr(816));
    // The column comes over in its full width of 10, trailing blanks included, unlike the name.
    EXPECT_EQ(U8(d.EigText()), "4         ");
    const TDiplom r = d.GetRec();
    EXPECT_EQ(+r.Eindatum, 0);  // "2020-1-1" is no YYYYMMDD date
    ASSERT_TRUE(d.FindeDipNr(815));
    EXPECT_EQ(+d.GetRec().Eindatum, Dates().DMYtoDate(31, 1, 2020));
    EXPECT_EQ(U8(d.KurzText()), "kurz");
    EXPECT_EQ(d.Eigene(), u'\0');

    // With the text file present the memo file is not read: the texts are that file's lines.
    Schreibe(Datei(u"DIPLOMETXT.DAT"), "00000001aus der Textdatei\r\nweiter\r\n");
    DipDiplomFkt().DiplomeEinlesen(true);
    EXPECT_EQ(Bytes(DipTexteDateiImport()), "00000001aus der Textdatei\r\nweiter\r\n");
}

TEST_F(DipKatalogFktTest, ADeclinedQuestionOrATableOfAnotherLayoutChangesNothing) {
    Lege(eDipDiplomBrantek, 815, u"WAE");
    DipDiplomFkt().DiplomeEinlesen(false);
    Schreibe(DipTexteDateiImport(), "00000099alt\r\n");
    Schreibe(Datei(u"DIPLOME.DBF"), DBF({Satz({' ', "Neu", "1", "", "", "", ""})}));
    antwortJa = false;
    DipDiplomFkt().DiplomeEinlesen(true);
    EXPECT_EQ(Katalog(eDipDiplomBrantek), (std::vector<std::string>{"1:815 WAE"}));
    EXPECT_TRUE(meldungen.empty());

    antwortJa = true;
    // Three ways to fail the layout check: a record length other than kDBFSatz, a file that ends
    // inside its 802-byte header, and one of 2 bytes, too short to hold the fields of the head.
    struct Fall {
        const char* was;
        std::string inhalt;
    } const faelle[] = {
        {"record length 400", DBF({Satz({' ', "Neu", "1", "", "", "", ""})}, 400)},
        {"header beyond the file", DBF({}).substr(0, 100)},
        {"shorter than its head", std::string("\x03\x01", 2)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        meldungen.clear();
        Schreibe(Datei(u"DIPLOME.DBF"), f.inhalt);
        DipDiplomFkt().DiplomeEinlesen(true);
        ASSERT_EQ(meldungen.size(), 1u);
        // rfind from position 0 can only match at the start, so this tests for a prefix; whatever
        // follows in the message is left open.
        EXPECT_EQ(meldungen[0].rfind("Fehler: " + U8(Uebersetze(u"Die Datei DIPLOME.DBF hat nicht das erwartete Format.")), 0), 0u);
        EXPECT_EQ(Katalog(eDipDiplomBrantek), (std::vector<std::string>{"1:815 WAE"}));
        EXPECT_EQ(Katalog(eDipDiplomEig), (std::vector<std::string>{"1:815 WAE"}));
        // The old text line is still there, so the layout is checked before the text file is
        // rewritten.
        EXPECT_EQ(Bytes(DipTexteDateiImport()), "00000099alt\r\n");
    }
    // A forged record count only shows in the progress.
    std::vector<Integer> gesamt;
    DipDiplomFkt().OnFortschritt = [&](Integer, Integer, Integer g, bool&) { gesamt.push_back(g); };
    Schreibe(Datei(u"DIPLOME.DBF"), DBF({Satz({' ', "Neu", "1", "", "", "", ""})}, kDBFSatz, 0xFFFFFFF0u));
    DipDiplomFkt().DiplomeEinlesen(true);
    EXPECT_EQ(Katalog(eDipDiplomBrantek), (std::vector<std::string>{"1:1 Neu"}));
    // Start, one record, last step: three calls, although the head claims 0xFFFFFFF0 records. The
    // reading stops with the data in the file, not with the count.
    ASSERT_EQ(gesamt.size(), 3u);
}

TEST_F(DipKatalogFktTest, DeletingAsksOnceAndRemovesTheAwardFromBothCataloguesAndTheOwnFile) {
    Lege(eDipDiplomBrantek, 815, u"WAE");
    Lege(eDipDiplomBrantek, 816, u"WAC");
    Lege(eDipDiplomBrantek, 817, u"WAZ");
    TDiplom neu{};
    Setze(neu.Name, u"Eigenes");
    neu.DipNr = 10000;
    Schreibe(DipEigeneDatei(), DipEigeneZeile(neu) + "\r\n");
    // Builds rows 1 to 4 from 815, 816, 817 and the own 10000. The lists below hold these row
    // numbers, not award numbers: "1" is WAE.
    DipDiplomFkt().DiplomeEinlesen(false);

    TStringList eins;
    eins.Add(u"1");
    antwortJa = false;
    EXPECT_FALSE(DipDiplomFkt().Loeschen(eins));
    EXPECT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(u"Löschen") + u" | " + Uebersetze(u"Sicherheitsabfrage") + u" | " +
                                                   Uebersetze(u"Diplom löschen?") + u" (WAE)")}));
    EXPECT_EQ(Katalog(eDipDiplomEig).size(), 4u);
    antwortJa = true;
    EXPECT_TRUE(DipDiplomFkt().Loeschen(eins));
    fragen.clear();
    TStringList drei;
    // Rows 2 to 4 keep their numbers after row 1 is gone, so they can be named without a new
    // lookup; they cover two supplied awards and the own one.
    for (const char16_t* s : {u"2", u"3", u"4"}) drei.Add(s);
    EXPECT_TRUE(DipDiplomFkt().Loeschen(drei));
    EXPECT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(u"Löschen") + u" | " + Uebersetze(u"Sicherheitsabfrage") + u" | " +
                                                   Uebersetze(u"alle selektierten Einträge löschen?"))}));
    EXPECT_TRUE(Katalog(eDipDiplomEig).empty());
    EXPECT_TRUE(Katalog(eDipDiplomBrantek).empty());
    // 10000 was the file's one award; deleting it from the tables alone would let the next rebuild
    // bring it back.
    EXPECT_EQ(Bytes(DipEigeneDatei()), "");
    // Nothing comes back at the next rebuild.
    DipDiplomFkt().DiplomeEinlesen(false);
    EXPECT_TRUE(Katalog(eDipDiplomEig).empty());
}

TEST_F(DipKatalogFktTest, TheSearchFindsTheNumberOnlyInTheDataFieldsAndFormatsItsLines) {
    // 815 occurs once as an award number and once inside a name, so the hits show whether the
    // number field was searched.
    Lege(eDipDiplomEig, 815, u"WAE", 0, u"Europa");
    Lege(eDipDiplomEig, 1, u"Diplom 815 Jahre", 0, u"");
    Lege(eDipDiplomEig, 2, u"Anderes", 0, u"nichts");
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(d.FindeDipNr(2));
    // The fields hold text numbers; the files below list the texts under the same numbers padded
    // to eight digits, 40 as 00000040 and 200001 as 00200001.
    d.setDipText(u"40");
    d.setEigText(u"200001");
    ASSERT_TRUE(d.Change(eDBChangeStd));
    Schreibe(DipTexteDateiImport(), "00000040Die Regeln nennen Inseln\r\n");
    Schreibe(DipTexteDateiEig(), "00200001Meine Notiz\r\n");
    TDatenSucheDiplomCtrl s(nullptr, &d);
    // daten, ausschreibung and notiz stand for the switches e1, e2 and e3; a new record per call
    // keeps the hits of different searches apart.
    auto suche = [&](const String& text, bool daten, bool fuzzy, bool ausschreibung = false, bool notiz = false) {
        TDatenSucheRec r;
        s.InitDatenRec(r);
        r.ename_text = text;
        r.e2_checked = ausschreibung;
        r.e3_checked = notiz;
        r.e1_checked = daten;
        r.efuzzy_checked = fuzzy;
        s.DoSuche(r);
        std::vector<std::string> z;
        for (Integer i = 0; i < r.ergebnisliste->Count(); ++i) z.push_back(U8((*r.ergebnisliste)[i]));
        return z;
    };
    EXPECT_EQ(suche(u"815", false, false), (std::vector<std::string>{";       1;Diplom 815 Jahre;"}));
    // Award 1 comes before 815 although it was stored second, so the hits stand in number order
    // here.
    EXPECT_EQ(suche(u"815", true, false), (std::vector<std::string>{";       1;Diplom 815 Jahre;", ";     815;WAE;Europa"}));
    EXPECT_EQ(suche(u"europa", true, false), (std::vector<std::string>{";     815;WAE;Europa"}));
    // The rules text and the own note only with their switches; a text's number is no part of it.
    EXPECT_TRUE(suche(u"inseln", true, false).empty());
    EXPECT_EQ(suche(u"inseln", false, false, true), (std::vector<std::string>{";       2;Anderes;nichts"}));
    EXPECT_TRUE(suche(u"00000040", false, false, true).empty());
    EXPECT_TRUE(suche(u"notiz", false, false, true).empty());
    EXPECT_EQ(suche(u"notiz", false, false, false, true), (std::vector<std::string>{";       2;Anderes;nichts"}));
    // A similar hit: the score right-aligned in three, "%", ":" and blanks to 7 characters.
    const auto aehnlich = suche(u"ANDERSS", true, true);
    ASSERT_EQ(aehnlich.size(), 1u);
    EXPECT_TRUE(std::regex_match(aehnlich[0], std::regex("^[ 0-9]{3}%:  ;       2;Anderes;nichts$"))) << aehnlich[0];
    EXPECT_EQ(suche(u"WAE", false, true), (std::vector<std::string>{"100%:  ;     815;WAE;Europa"}));

    String kopf, titel;
    s.gridkopf(kopf, titel);
    EXPECT_EQ(U8(titel), U8(Uebersetze(u"Suche in Diplom-Datenbank")));
}

}  // namespace
