// The award texts in real "KVDIPTE.DAT" and "KVDIPT.DAT" files of a temporary award folder, read
// back byte for byte: numbering of own texts, storing over an own or an imported text, deletion,
// the numbers that name no text, and the texts of a memo file made here, inside one block and
// across two.
#include "test_awards_tables_fixture.h"

#include "awards/tables/dip_texte_fkt.h"
#include "foundation/file_object.h"
#include "platform/rtl/textconv.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using awtest::Bytes;

class DipTexteTest : public awtest::AwardTabellenTest {
protected:
    fs::path Datei(const char* name) const { return fs::path(StringToUtf8(Diplomordner())) / name; }
    void Schreibe(const char* name, const std::string& inhalt) const {
        std::ofstream f(Datei(name), std::ios::binary);
        f << inhalt;
    }
    std::string Eig() const { return Bytes(Datei("KVDIPTE.DAT")); }
    // Stores and answers the new number.
    String Speichere(Integer art, const String& text, const String& nr) {
        String neu = u"?";
        EXPECT_TRUE(DipTexteFkt().SpeichereEinenDiplomText(art, text, nr, neu));
        return neu;
    }
    String Lies(const String& nr, Integer& art) {
        String t = u"unverändert";
        art = DipTexteFkt().LeseEinenDiplomtext(nr, t);
        return t;
    }
};

TEST_F(DipTexteTest, NewOwnTextsAreNumberedFrom200001AndStoredAsLines) {
    EXPECT_FALSE(fs::exists(Datei("KVDIPTE.DAT")));
    EXPECT_EQ(Speichere(0, u"Erste Zeile\r\nzweite Zeile", u""), u"00200001");
    EXPECT_EQ(Eig(), "00200001Erste Zeile\r\nzweite Zeile\r\n");
    // A line of the text that reads like a numbered line gets a blank in front: it neither splits
    // the text nor stands in for text 12345678.
    EXPECT_EQ(Speichere(0, u"Größe\n12345678 QSOs", u""), u"00200002");
    EXPECT_EQ(Eig(), "00200001Erste Zeile\r\nzweite Zeile\r\n00200002Gr\xF6\xDF" "e\r\n 12345678 QSOs\r\n");
    Integer art = -1;
    EXPECT_EQ(Lies(u" 200002 ", art), u"Größe\r\n 12345678 QSOs");
    EXPECT_EQ(art, 1);
    EXPECT_EQ(Lies(u"12345678", art), u"");
    EXPECT_EQ(art, 0);
    // An empty text for a new one stores nothing; an unknown kind changes nothing.
    EXPECT_EQ(Speichere(0, u"", u""), u"");
    String neu = u"bleibt";
    EXPECT_TRUE(DipTexteFkt().SpeichereEinenDiplomText(3, u"x", u"200001", neu));
    EXPECT_EQ(neu, u"bleibt");
    EXPECT_EQ(Eig(), "00200001Erste Zeile\r\nzweite Zeile\r\n00200002Gr\xF6\xDF" "e\r\n 12345678 QSOs\r\n");
    // The highest number counts, whatever its place.
    Schreibe("KVDIPTE.DAT", "00200009neun\r\n00200003drei\r\n");
    EXPECT_EQ(Speichere(2, u"neu", u"17"), u"00200010");
}

TEST_F(DipTexteTest, ReadingLooksInTheOwnFileFirstAndAnEmptyNumberReadsNothing) {
    Schreibe("KVDIPTE.DAT", "Vorspann\r\n00000017eigen\r\n");
    Schreibe("KVDIPT.DAT", "00000017importiert\r\n00000018a\r\nb\r\n00000018d\r\n00000019c\r\n00000018e\r\n");
    struct Fall {
        const char16_t* nr;
        Integer art;
        const char16_t* text;
    } faelle[] = {{u"17", 1, u"eigen"},
                  {u"18", 2, u"d"},  // the same number again starts the text anew, another ends it
                  {u"20", 0, u""},
                  {u"", 0, u"unverändert"},
                  {u"   ", 0, u"unverändert"}};
    for (const Fall& f : faelle) {
        Integer art = -1;
        EXPECT_EQ(Lies(f.nr, art), f.text) << StringToUtf8(f.nr);
        EXPECT_EQ(art, f.art) << StringToUtf8(f.nr);
    }
    TStringList eig, imp;
    imp.Add(u"00000018a");
    imp.Add(u"b");
    String t;
    EXPECT_EQ(DipTexteFkt().LeseEinenDiplomtextTS(eig, imp, u"18", t), 2);
    EXPECT_EQ(t, u"00000018a\r\nb");
}

TEST_F(DipTexteTest, StoringOverOwnAndImportedTexts) {
    Schreibe("KVDIPTE.DAT", "00200001vorher\r\n00200002alt\r\nalt 2\r\n00200003danach\r\n");
    Schreibe("KVDIPT.DAT", "00000040Ausschreibung\r\n");
    const std::string importiert = Bytes(Datei("KVDIPT.DAT"));
    // An own text is replaced in its place.
    EXPECT_EQ(Speichere(1, u"neu\r\nneu 2\r\nneu 3", u"200002"), u"00200002");
    EXPECT_EQ(Eig(), "00200001vorher\r\n00200002neu\r\nneu 2\r\nneu 3\r\n00200003danach\r\n");
    // An imported text edited becomes a new own text; the imported file keeps the old one.
    Integer art = -1;
    String text = Lies(u"40", art);
    ASSERT_EQ(art, 2);
    EXPECT_EQ(Speichere(art, text + u" geändert", u"40"), u"00200004");
    EXPECT_EQ(Bytes(Datei("KVDIPT.DAT")), importiert);
    EXPECT_EQ(Lies(u"00200004", art), u"Ausschreibung geändert");
    // An empty own text loses all its lines and answers an empty number.
    EXPECT_EQ(Speichere(1, u"", u"200002"), u"");
    EXPECT_EQ(Eig(), "00200001vorher\r\n00200003danach\r\n00200004Ausschreibung ge\xE4ndert\r\n");
    // An own text whose number is gone from the file is stored as a new own text.
    EXPECT_EQ(Speichere(1, u"gerettet", u"200002"), u"00200005");
    EXPECT_EQ(Lies(u"200005", art), u"gerettet");
    // A copy of an imported text gets an own number, one of an own text keeps its number.
    String neu;
    DipTexteFkt().KopiereDiplomText(u"40", neu);
    EXPECT_EQ(neu, u"00200006");
    DipTexteFkt().KopiereDiplomText(u"200001", neu);
    EXPECT_EQ(neu, u"00200001");
    DipTexteFkt().KopiereDiplomText(u"99", neu);
    EXPECT_EQ(neu, u"");
}

TEST_F(DipTexteTest, DeletingRemovesOneTextFromBothFilesAndNoNumberDeletesNothing) {
    const std::string eig = "Vorspann\r\n00000000null\r\n00200001vorher\r\n00200002mitte\r\nmitte 2\r\n00200003danach\r\n";
    Schreibe("KVDIPTE.DAT", eig);
    Schreibe("KVDIPT.DAT", "00200002importiert\r\n00000041bleibt\r\n");
    for (const char16_t* keine : {u"OE", u"", u"abc", u"1,5", u"0"}) {
        DipTexteFkt().LoescheEinenDiplomtext(keine);
        EXPECT_EQ(Eig(), eig) << StringToUtf8(keine);
    }
    DipTexteFkt().LoescheEinenDiplomtext(u"200002");
    EXPECT_EQ(Eig(), "Vorspann\r\n00000000null\r\n00200001vorher\r\n00200003danach\r\n");
    EXPECT_EQ(Bytes(Datei("KVDIPT.DAT")), "00000041bleibt\r\n");
}

TEST_F(DipTexteTest, MemoFileTextsEndAtTheirMarkAndNothingIsReadPastTheFile) {
    std::string memo(512 * 7, 'x');
    const auto setze = [&memo](std::size_t pos, const std::string& s) { memo.replace(pos, s.size(), s); };
    setze(512, std::string("Kurz\0Rest", 9));
    setze(1024, "Ohne NUL\x1a\x1a" "danach");
    setze(1536, "Eins\x1azwei");
    const std::string lang = std::string(690, 'L') + "Ende";
    setze(2048, lang + "\x1a\x1a");
    // Block 6 runs to the end of the file with no mark at all; block 7 lies beyond it.
    const fs::path pfad = Datei("memo.dbt");
    {
        std::ofstream f(pfad, std::ios::binary);
        f << memo;
    }
    TFileSS f2(Utf8ToString(pfad.string()), eFileFile, false, true, 1);
    ASSERT_TRUE(f2.open());
    TStringList ts;
    for (const char16_t* nr : {u"1", u"2", u"3", u"4", u"6", u"7", u"99999999", u"", u"0", u"x"})
        DipTexteFkt().LeseTextein(f2, nr, ts);
    ASSERT_EQ(ts.Count(), 4);
    EXPECT_EQ(ts[0], u"00000001Kurz");
    EXPECT_EQ(ts[1], u"00000002Ohne NUL");
    EXPECT_EQ(ts[2], u"00000003Eins");
    EXPECT_EQ(ts[3], u"00000004" + Utf8ToString(lang));
    f2.close(false);
}

}  // namespace
