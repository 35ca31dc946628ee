// The reader of separated and fixed-width text logs, on real files: the layout comes from a
// stored import setting applied without the assistant ("Nein" to its question), the lines are
// read back from the import project's line table through the row readers.
#include "exchange/import/feldnummern.h"
#include "test_import_fixture.h"
#include "tables/qso/zeilen_maske.h"

#include <sys/stat.h>

namespace kvimport {
namespace {

class TextLeser : public ImportTest {
protected:
    void TearDown() override {
        if (einstellung && einstellung->getAutore() > 0) einstellung->Loesche();
        einstellung.reset();
        ImportTest::TearDown();
    }
    // A stored setting of a separated (typ 2) or fixed-width (typ 3) file with n columns; for a
    // fixed-width file the widths of its columns.
    void Setting(Byte typ, char trennz, char textz, bool zusammen, Integer erste, Integer n,
                 const std::vector<Byte>& breiten = {}) {
        einstellung = std::make_unique<TdbImporteinstellung>(eImporteinstellung, eTreiberSQLite);
        einstellung->Clear();
        einstellung->setName(u"Text");
        TImporteinstellung r = einstellung->getRecImporteinstellung();
        r.assiDateiTyp = typ;
        r.assiTrennz = trennz;
        r.assiTextzeichen = textz;
        r.assiTrennzZusammen = zusammen ? 255 : 0;
        r.assiErsteZeile = erste;
        for (Integer i = 0; i < n; ++i) {
            r.assiDBBlock[i].s.Assign("Feld" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
            if (static_cast<size_t>(i) < breiten.size()) r.assiDBBlock[i].anz = breiten[static_cast<size_t>(i)];
        }
        einstellung->setRecImporteinstellung(r);
        ASSERT_TRUE(einstellung->Add());
        antwort = [](const TDialogRequest& q) {
            TDialogAnswer a;
            a.Result = q.Kind == dkMessage ? mrNo : mrOk;
            return a;
        };
    }
    bool LiesText(const std::string& inhalt) {
        datei = Datei("log.txt", inhalt);
        return Lies(datei, 0, einstellung.get(), true);
    }
    // The records of the line table as stored, and their values through the row readers.
    std::vector<TZuvuzevTs> Saetze() const {
        auto p = Projekt();
        TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        std::vector<TZuvuzevTs> r;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) r.push_back(t.getRecKv3());
        return r;
    }
    std::vector<std::vector<std::string>> Werte() const {
        const TLZuvuzev ll = LL();
        std::vector<std::vector<std::string>> r;
        for (const TZuvuzevTs& s : Saetze()) {
            std::vector<std::string> z;
            if (ll.DateiTyp == 2) {
                for (const String& w : LBFelderLesenGetrennt(s, static_cast<Char>(static_cast<unsigned char>(ll.Trennz)), true))
                    z.push_back(U8(w));
            } else {
                for (Integer i = 1; i <= 52 && ll.DBBlock[i - 1].anz != 0; ++i)
                    z.push_back(U8(LBFeldLesenFest(s, ll.DBBlock, i, true)));
            }
            r.push_back(z);
        }
        return r;
    }
    using Z = std::vector<std::vector<std::string>>;

    std::unique_ptr<TdbImporteinstellung> einstellung;
    String datei;
};

TEST_F(TextLeser, TheHeaderLineIsDroppedAndAnEmptyLineSkipped) {
    Setting(2, ';', 0, false, 1, 3);
    ASSERT_TRUE(LiesText("CALL;DATE;MODE\r\nDL1ABC;20210201;CW\r\n\r\nF5XYZ;20210202;SSB\r\nOE3AA;20210203;FT8\r\n"));
    EXPECT_EQ(lauf->NeuerDateiTyp(), 2);
    EXPECT_EQ(Werte(), (Z{{"DL1ABC", "20210201", "CW"}, {"F5XYZ", "20210202", "SSB"}, {"OE3AA", "20210203", "FT8"}}));
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 3);
    EXPECT_EQ(+ll.DBBlock[0].anz, 6);
    EXPECT_EQ(+ll.DBBlock[1].anz, 8);
    EXPECT_TRUE(lauf->Vermerke().empty());
}

// How one line of a separated file is cut: (separator, delimiter, runs as one, line, values).
struct TSchnitt {
    char trennz, textz;
    bool zusammen;
    std::string zeile;
    std::vector<std::string> werte;
};

TEST_F(TextLeser, SeparatedLinesAreCutAsTheSettingSays) {
    // (Each file has 12 bytes at least: a shorter one is no log for the reader.)
    const TSchnitt faelle[] = {
        // a separator inside the delimiters is part of its value; the delimiters go
        {';', '"', false, "\"M\xC3\xBCller; Hans\";DL1ABC", {"Müller; Hans", "DL1ABC"}},
        {';', '"', false, "\"say \"\"hi\"\"\";x", {"say \"hi\"", "x"}},
        {';', 0, false, "DL1ABC;;SSB", {"DL1ABC", "", "SSB"}},
        {' ', 0, true, "DL1ABC   14.074 CW", {"DL1ABC", "14.074", "CW"}},
        {'\t', 0, false, "DL1ABC\t14.074\tCW", {"DL1ABC", "14.074", "CW"}},
        {'\x08', 0, false, "DL1ABC\t14.074\tCW", {"DL1ABC", "14.074", "CW"}},  // Tab of an earlier setting
        // the mask byte of the line table in a value comes back as it was
        {';', 0, false, std::string("DL\x10") + "1ABC;SSB", {"DL\x10" "1ABC", "SSB"}},
        {'|', '\'', false, "'DL|ABC'|CW", {"DL|ABC", "CW"}},
    };
    for (const TSchnitt& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Setting(2, f.trennz, f.textz, f.zusammen, 0, static_cast<Integer>(f.werte.size()));
        ASSERT_TRUE(LiesText(f.zeile + "\n"));
        std::vector<std::string> erwartet;
        for (const std::string& w : f.werte) erwartet.push_back(U8(AnsiToString(StringToAnsi(Utf8ToString(w)))));
        EXPECT_EQ(Werte(), (Z{erwartet}));
        einstellung->Loesche();
    }
}

TEST_F(TextLeser, LongLinesAndValuesAreKeptAndMeasured) {
    Setting(2, ';', 0, false, 0, 52);
    std::string lang(300, 'x');
    std::string zweiundfuenfzig;
    for (int i = 1; i <= 52; ++i) zweiundfuenfzig += (i > 1 ? ";" : "") + std::string(i == 52 ? 40 : 1, 'v');
    ASSERT_TRUE(LiesText("DL1ABC;" + lang + "\n" + zweiundfuenfzig + "\nkurz\n"));
    const auto s = Saetze();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(+s[0].LBLaenge, 308);
    EXPECT_EQ(+s[2].LBLaenge, 5);
    EXPECT_EQ(+s[2].LB[0], 4);
    const auto w = Werte();
    EXPECT_EQ(w[0], (std::vector<std::string>{"DL1ABC", lang}));
    EXPECT_EQ(w[1].size(), 52u);
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DBBlock[0].anz, 6);
    EXPECT_EQ(+ll.DBBlock[1].anz, 255);  // 300 characters
    EXPECT_EQ(+ll.DBBlock[51].anz, 40);
}

TEST_F(TextLeser, ALineBeyondTheRecordIsCutAndListed) {
    Setting(2, ';', 0, false, 0, 2);
    ASSERT_TRUE(LiesText("A;B\n" + std::string(9000, 'y') + ";z\nC;D\n"));
    const auto s = Saetze();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(+s[1].LBLaenge, 8000);
    ASSERT_EQ(lauf->Vermerke().size(), 1u);
    EXPECT_EQ(lauf->Vermerke()[0].Satz, 2);
    EXPECT_EQ(Werte()[2], (std::vector<std::string>{"C", "D"}));
}

TEST_F(TextLeser, FixedWidthLinesAreStoredAsReadAndTheFileStaysAsItWas) {
    Setting(3, ';', '"', true, 0, 3, {7, 5, 255});
    const std::string inhalt = "DL1ABC 1820 \"CW\";;x\nF5XYZ  1825 SSB\nOE3AA  0910 " + std::string(300, 'z') + "\n";
    ASSERT_TRUE(LiesText(inhalt));
    struct stat vorher {};
    ::stat(U8(datei).c_str(), &vorher);
    // The last column of a line beyond 255 characters is read to its full width.
    EXPECT_EQ(Werte(), (Z{{"DL1ABC", "1820", "\"CW\";;x"}, {"F5XYZ", "1825", "SSB"}, {"OE3AA", "0910", std::string(255, 'z')}}));
    // Another run over the same file leaves its bytes and date alone.
    ASSERT_TRUE(Lies(datei, 0, einstellung.get(), true));
    struct stat nachher {};
    ::stat(U8(datei).c_str(), &nachher);
    EXPECT_EQ(vorher.st_size, nachher.st_size);
    EXPECT_EQ(vorher.st_mtim.tv_sec, nachher.st_mtim.tv_sec);
    EXPECT_EQ(vorher.st_mtim.tv_nsec, nachher.st_mtim.tv_nsec);
    std::ifstream in(U8(datei), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), inhalt);
}

}  // namespace
}  // namespace kvimport
