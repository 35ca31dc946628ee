// The import assistant: the separator detection, the breaks turned into widths, and its real
// window offscreen driven page by page, with what it stores in the import setting.
#include "test_assistent_fixture.h"

namespace kvimport {
namespace {

// Each case writes its text to a file, starts a new controller on an emptied setting and runs Init
// before InitWerte1. The result is read from the setting through E(), not from the controller.
TEST_F(AssiTest, TheSeparatorIsDetectedTheFirstTimePageOneShows) {
    struct TFall {
        std::string inhalt;
        // Expected assiDateiTyp: 2 for separated fields, 3 for fixed width. The cases that end in
        // 3 still expect ';' as separator, so that value alone does not say that a separator was
        // found.
        Byte typ;
        char trennz;
    };
    // In the first case both lines hold two ';', which is enough for type 2, while one per line is
    // not. In the last case the first line holds three ';' and the second two; leaving out the one
    // inside the quotes gives two in each. The line of 53 ';' before an "x" would make 54 fields
    // and ends as fixed width.
    const TFall faelle[] = {
        {"DL1ABC;20210201;CW\nF5XYZ;20210202;SSB\n", 2, ';'},
        {"DL1ABC;20210201\nF5XYZ;20210202\n", 3, ';'},          // one each: fixed width
        {"a;b,c;d,e;f,g\nh;i,j;k,l;m,n\n", 2, ';'},              // ";" is tried first
        {"a,b,c\n,,\n", 3, ';'},                                  // only separators
        {std::string(53, ';') + "x\n" + std::string(53, ';') + "y\n", 3, ';'},
        {"DL1ABC\t20210201\tCW\nF5XYZ\t20210202\tSSB\n", 2, '\t'},
        {"DL1ABC 20210201 CW\nF5XYZ 20210202 SSB\n", 2, ' '},
        {"DL1ABC,20210201,CW\n", 2, ';'},                         // one line: the presets
        {"\"Hans; Otto\";DL1ABC;CW\nPierre;F5XYZ;SSB\n", 2, ';'},  // a quoted separator is no separator
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        // Without this the type and separator found for the previous case would still be in the
        // record when the next file is examined.
        einstellung->Clear();
        datei = Datei("erkennen.txt", f.inhalt);
        TLogEinlesenAssiCtrl c;
        c.Init(Application, projekt.get(), einstellung.get(), StringToAnsi(datei));
        c.InitWerte1();
        EXPECT_EQ(E().assiDateiTyp, f.typ);
        EXPECT_EQ(E().assiTrennz, f.trennz);
    }
    // A stored setting keeps its type and separator.
    einstellung->Clear();
    einstellung->setName(u"gespeichert");
    TImporteinstellung r = E();
    // Both values differ from what detection gives for this file, 2 and ';' as in the first case
    // above, so finding them unchanged afterwards shows that detection left the stored setting
    // alone.
    r.assiDateiTyp = 3;
    r.assiTrennz = ',';
    einstellung->setRecImporteinstellung(r);
    ASSERT_TRUE(einstellung->Add());
    datei = Datei("erkennen.txt", "DL1ABC;20210201;CW\nF5XYZ;20210202;SSB\n");
    TLogEinlesenAssiCtrl c;
    c.Init(Application, projekt.get(), einstellung.get(), StringToAnsi(datei));
    c.InitWerte1();
    EXPECT_EQ(E().assiDateiTyp, 3);
    EXPECT_EQ(E().assiTrennz, ',');
}

// The conversion runs in two steps on the same record. The first call, with true, puts the breaks
// into DBBlock in ascending order without duplicates, closed by a 0. The second, with false,
// replaces these positions by widths, so it depends on the first. Breaks 18, 9, 29 become 9, 18,
// 29, 0 and then 9-1=8, 18-9=9, 29-18=11 and 255 for the last block.
TEST(AssiBreiten, BreaksBecomeWidthsAndBack) {
    struct TFall {
        std::vector<Integer> breaks;
        std::vector<Integer> positionen, breiten;
    };
    const TFall faelle[] = {
        {{18, 9, 29}, {9, 18, 29, 0}, {8, 9, 11, 255}},
        {{9, 18, 29, 18}, {9, 18, 29, 0}, {8, 9, 11, 255}},  // a break clicked twice counts once
        {{}, {0, 0}, {0, 255}},
        {{1, 7}, {1, 7, 0}, {0, 6, 255}},  // a break before the first character
    };
    for (const TFall& f : faelle) {
        TLogEinlesenAssiCtrlRec R;
        // The breaks are entered from index 1 on, the same slots the preview fills on a click.
        for (size_t i = 0; i < f.breaks.size(); ++i) R.qktrenner[i + 1] = f.breaks[i];
        TLogEinlesenAssiCtrl::WandleDBBlockAnz(R, true);
        for (size_t i = 0; i < f.positionen.size(); ++i) EXPECT_EQ(+R.DBBlock[i].anz, f.positionen[i]) << i;
        TLogEinlesenAssiCtrl::WandleDBBlockAnz(R, false);
        for (size_t i = 0; i < f.breiten.size(); ++i) EXPECT_EQ(+R.DBBlock[i].anz, f.breiten[i]) << i;
    }
}

TEST_F(AssiTest, TheButtonsLeadThroughThePagesOfTheChosenType) {
    std::vector<std::string> weg;
    // The page's title band runs from the window's left edge to its right one, from the top.
    auto bandBisZumRand = [](TLogEinlesenAssiForm* f) {
        // The band is found by name, "panelcaption1" followed by the page's own name, so renaming
        // a page or its band breaks this lookup.
        auto* band = dynamic_cast<TControl*>(f->FindComponent(u"panelcaption1" + f->pages->ActivePage()->Name()));
        ASSERT_NE(band, nullptr);
        // Both origins are taken in screen coordinates, because a control's own Left and Top count
        // from its parent and not from the window.
        const TPoint o = band->ClientToScreen(TPoint{0, 0}), fo = f->ClientToScreen(TPoint{0, 0});
        EXPECT_EQ(o.X, fo.X) << U8(band->Name());
        EXPECT_EQ(o.Y, fo.Y) << U8(band->Name());
        EXPECT_EQ(o.X + band->Width(), fo.X + f->ClientWidth()) << U8(band->Name());
    };
    aktion = [&](TLogEinlesenAssiForm* f) {
        // Asking for the page name also checks that page's title band. The check is a separate
        // lambda because ASSERT_NE returns without a value and cannot stand in one that returns a
        // string.
        auto seite = [&] {
            bandBisZumRand(f);
            return U8(f->pages->ActivePage()->Name());
        };
        EXPECT_EQ(seite(), "tabAnfang");
        EXPECT_FALSE(f->btnzurueck->Enabled());
        EXPECT_FALSE(f->btnBeenden->Visible());
        Bild(f, u"assistent_anfang");
        f->btnweiter->Click();
        EXPECT_EQ(seite(), "tab1");
        // Separated is preselected because both lines of the file hold two ';'.
        EXPECT_TRUE(f->eGetrennt->Checked());
        Bild(f, u"assistent_seite1");
        // The choice on tab1 decides the next page: fixed width leads to tab2b, separated to
        // tab2a.
        f->eFest->SetChecked(true);
        f->btnweiter->Click();
        weg.push_back(seite());
        EXPECT_EQ(E().assiDateiTyp, 3);
        Bild(f, u"assistent_seite2b");
        f->btnzurueck->Click();
        weg.push_back(seite());
        f->eGetrennt->SetChecked(true);
        f->btnweiter->Click();
        weg.push_back(seite());
        Bild(f, u"assistent_seite2a");
        f->btnweiter->Click();
        weg.push_back(seite());
        EXPECT_FALSE(f->btnweiter->Enabled());
        EXPECT_TRUE(f->btnBeenden->Visible());
        EXPECT_FALSE(f->btnabbruch->Visible());
        Bild(f, u"assistent_seite3");
        f->btnzurueck->Click();
        weg.push_back(seite());
        // Two steps back from tab2a pass over tab1, which is not recorded, and end on tabAnfang.
        f->btnzurueck->Click();
        f->btnzurueck->Click();
        weg.push_back(seite());
        EXPECT_FALSE(f->btnzurueck->Enabled());
    };
    // The result is false since the steps never click btnBeenden.
    EXPECT_FALSE(Assistent("DL1ABC;20210201;CW\nF5XYZ;20210202;SSB\n"));
    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(weg, (std::vector<std::string>{"tab2b", "tab1", "tab2a", "tab3", "tab2a", "tabAnfang"}));
}

TEST_F(AssiTest, PageTwoAShowsTheStoredSeparatorAndTheFirstLinesDelimiter) {
    struct TFall {
        char trennz, textz;
        std::string zeile1;
        const char* knopf;
        std::string anderes;
        Integer textIndex;
    };
    // A separator without a button of its own, such as '|', selects eAnderes and appears in its
    // field. With no stored delimiter a leading quote in the first line gives index 0 and an
    // unquoted line gives 4; a stored apostrophe wins over the quotes in the file and gives 1.
    const TFall faelle[] = {
        {'|', 0, "DL1ABC|CW\n", "eAnderes", "|", 4},
        {'\t', 0, "DL1ABC\tCW\n", "eTab", " ", 4},
        {'\x08', 0, "DL1ABC\tCW\n", "eTab", " ", 4},  // Tab as an earlier setting stored it
        {';', 0, "\"DL1ABC\";\"CW\"\n", "eSemikolon", " ", 0},
        {';', '\'', "\"DL1ABC\";\"CW\"\n", "eSemikolon", " ", 1},
        {',', 0, "DL1ABC,CW\n", "eKomma", " ", 4},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.zeile1);
        einstellung->Clear();
        TImporteinstellung r = E();
        r.assiDateiTyp = 2;
        r.assiTrennz = fall.trennz;
        r.assiTextzeichen = fall.textz;
        einstellung->setRecImporteinstellung(r);
        aktion = [&](TLogEinlesenAssiForm* f) {
            // The first click leaves tabAnfang, the second leaves tab1, where the stored type 2
            // leads to tab2a.
            f->btnweiter->Click();
            f->btnweiter->Click();
            ASSERT_EQ(f->pages->ActivePage(), f->tab2a);
            auto* k = dynamic_cast<TRadioButton*>(f->FindComponent(Utf8ToString(fall.knopf)));
            ASSERT_NE(k, nullptr);
            EXPECT_TRUE(k->Checked());
            EXPECT_EQ(U8(f->eAnderesZeichen->Text()), fall.anderes);
            EXPECT_EQ(f->eAnderesZeichen->Enabled(), fall.anderes != " ");
            EXPECT_EQ(f->eTextZeichen->ItemIndex(), fall.textIndex);
            f->btnweiter->Click();
        };
        EXPECT_FALSE(Assistent(fall.zeile1 + "F5XYZ;SSB\n"));
        // The setting is checked although the assistant returned false: the old 0x08 has by then
        // been replaced by a real tab, and the other separators are unchanged.
        EXPECT_EQ(E().assiTrennz, fall.trennz == '\x08' ? '\t' : fall.trennz);
    }
}

TEST_F(AssiTest, TheSeparatorChosenOnPageTwoAIsStoredAndShownInThePreview) {
    TImporteinstellung r = E();
    r.assiDateiTyp = 2;
    r.assiTrennz = ';';
    einstellung->setRecImporteinstellung(r);
    aktion = [&](TLogEinlesenAssiForm* f) {
        f->btnweiter->Click();
        f->btnweiter->Click();
        ASSERT_EQ(f->pages->ActivePage(), f->tab2a);
        // The preview joins the fields with "|" and drops the quotes, which were recognised as
        // delimiter from the first line.
        EXPECT_EQ(U8(f->eDatei2a->Cells(0, 0)), "DL1ABC|20210201|CW");
        f->eAnderes->SetChecked(true);
        EXPECT_TRUE(f->eAnderesZeichen->Enabled());
        f->eAnderesZeichen->SetText(u"#");
        f->eZusammen->SetChecked(true);
        // Entry 4 means no delimiter, so the quotes of the second line now stay in the text. With
        // eZusammen checked the two '#' count as one separator and leave a single "|".
        Waehle(f->eTextZeichen, 4);
        EXPECT_EQ(U8(f->eDatei2a->Cells(0, 1)), "\"F5XYZ|SSB\"");
        f->btnweiter->Click();
        EXPECT_EQ(f->pages->ActivePage(), f->tab3);
    };
    EXPECT_FALSE(Assistent("\"DL1ABC\";\"20210201\";\"CW\"\n\"F5XYZ##SSB\"\n"));
    EXPECT_EQ(E().assiTrennz, '#');
    EXPECT_EQ(E().assiTextzeichen, 0);
    // The checked eZusammen is stored as 255, not 1, and entry 4 of the delimiter list as 0.
    EXPECT_EQ(E().assiTrennzZusammen, 255);
}

TEST_F(AssiTest, ClicksOnTheFixedWidthPreviewSetTheColumnBreaks) {
    aktion = [&](TLogEinlesenAssiForm* f) {
        f->btnweiter->Click();
        f->btnweiter->Click();
        ASSERT_EQ(f->pages->ActivePage(), f->tab2b);
        TQkTextFileViewer* v = f->eDatei2b;
        // The width of an untouched column, as the measure for the widening by a break and its
        // return to normal.
        const Integer w = v->ColWidths(1);
        Klick(v, 9, mbLeft);
        EXPECT_EQ(v->qkTrenner[1], 9);
        // A break at 9 stands before the ninth character, the "2" that begins the date, so the
        // first field is eight characters long.
        EXPECT_EQ(U8(v->Cells(9, 0)), "|2");
        EXPECT_GT(v->ColWidths(9), w);
        Klick(v, 9, mbRight);
        EXPECT_EQ(v->qkTrenner[1], 0);
        EXPECT_EQ(U8(v->Cells(9, 0)), "2");
        EXPECT_EQ(v->ColWidths(9), w);
        // Clicked out of order on purpose: the slots keep the order of the clicks, and sorting
        // happens only when the widths are made.
        for (Integer c : {18, 9, 29}) Klick(v, c, mbLeft);
        Klick(v, 9, mbLeft);  // a break clicked twice counts once
        Klick(v, 5, mbRight); // no break there: nothing changes
        EXPECT_EQ((std::vector<Integer>(v->qkTrenner.begin() + 1, v->qkTrenner.begin() + 5)),
                  (std::vector<Integer>{18, 9, 29, 0}));
        Bild(f, u"assistent_seite2b_umbrueche");
        f->btnweiter->Click();
        ASSERT_EQ(f->pages->ActivePage(), f->tab3);
        // Three breaks divide the line into four fields.
        EXPECT_EQ(f->eNummer->Items().Count(), 4);
        // Back to page 1 and forward again: the breaks stay.
        f->btnzurueck->Click();
        f->btnzurueck->Click();
        f->btnweiter->Click();
        EXPECT_EQ(v->qkTrenner[2], 9);
        f->btnweiter->Click();
        // Finishing with btnBeenden on tab3 is what makes Assistent return true below.
        f->btnBeenden->Click();
    };
    ASSERT_TRUE(Assistent("DL1ABC  20210201 1820        CW\nF5XYZ   20210202 1825        SSB\n"));
    EXPECT_EQ(E().assiDateiTyp, 3);
    // Widths from the sorted breaks 9, 18 and 29, with 255 for the last field; the block after it
    // stays 0.
    EXPECT_EQ((std::vector<Integer>{E().assiDBBlock[0].anz, E().assiDBBlock[1].anz, E().assiDBBlock[2].anz,
                                    E().assiDBBlock[3].anz, E().assiDBBlock[4].anz}),
              (std::vector<Integer>{8, 9, 11, 255, 0}));
    // The setting counts its breaks from 0 and the preview from 1, so the first click, 18, moves
    // from slot 1 to index 0.
    EXPECT_EQ(Integer{E().assiqkTrenner[0]}, 18);
    EXPECT_EQ(std::string(E().assiDBBlock[3].s.view()), "Feld04");
}

}  // namespace
}  // namespace kvimport
