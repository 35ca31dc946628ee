// The logbook list and the logbooks tab on real logbooks: sort key, the active row, the stored
// count; the tiles' lines, their order and the active tile, drawn in a real window.
#include "test_logbuecher_fixture.h"

#include "core/settings/setup_services.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "log/list/logbuch_liste.h"
#include "log/list/logbuch_tab.h"
#include "platform/sys/paths.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/window_effects.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_buttons.h"
#include "entry/settings/logs_rechts.h"
#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_kleine_controls.h"

#include <fstream>
#include <memory>

namespace logbuchtest {
namespace {

// Checks how logbooks are shown: as a browser list, as tiles and on the logbooks tab in its new
// and classic layouts. ListeTest builds and removes the list window, while the tab tests create a
// THauptProjekteForm themselves. The Farbschema hook selects the layout, so it is set before the
// tab is created, and InitMitDaten then loads the logbooks. Many checks compare a shown row with
// the active logbook's number. Spalten splits a tile line into its eight columns; the columns
// count from 1 but the vector from 0, so column 2, the number, is at index 1.
std::vector<std::string> Spalten(const String& zeile) {
    std::vector<std::string> r;
    for (Integer i = 1; i <= 8; ++i) r.push_back(U8(KachelSpalte(zeile, i)));
    return r;
}

// Adds a window with a browser, its table and its controller to the logbook fixture. Tests that
// need no list leave the pointers empty.
class ListeTest : public LogbuchTest {
protected:
    // The controller gets plain pointers to the browser, the table and the form, so these three
    // are made first. The short wait lets the shown window handle its messages. Call Weg before
    // calling this a second time.
    void Liste() {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(10, 10, 800, 400);
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        tabelle = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TDatenProjectBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutLang);
        form->Show();
        kv::test::ListeWarte(30);
    }
    // Takes things down against their dependencies: the controller lets go of its fields and goes
    // first, then the form with the browser it owns, and last the table. After that brow points to
    // nothing usable until the next Liste. A repeated call does no harm, as TearDown relies on.
    void Weg() {
        if (ctrl) ctrl->EntferneDBFelder();
        ctrl.reset();
        form.reset();
        tabelle.reset();
    }
    // The list goes before the base fixture cleans up, because the list works on its logbooks.
    void TearDown() override {
        Weg();
        SetupHooks().Farbschema = schemaAlt;
        LogbuchTest::TearDown();
    }
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbProject> tabelle;
    std::unique_ptr<TDatenProjectBrowCtrl> ctrl;
    // Initialised when the fixture object is built, before a test body can replace the hook, so it
    // holds the hook to go back to.
    std::function<enumFarbschema()> schemaAlt = SetupHooks().Farbschema;
};

TEST_F(ListeTest, TheListOpensByNameStoresItsKeyAndMarksTheActiveLogbook) {
    const Integer nr = Logbuch(u"Gezählt");
    QSO(nr, u"DL1AB", u"2024-03-05", u"12:00:00");
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        TLZuvuzev ll = p.getLL_();
        ll.ZuvuzevAnzahl = 42;  // the stored count, not the rows
        p.setLL(ll);
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    }
    // 0 means that no sort key is stored; the list then opens with key 2.
    Setups().getLayout()->Projektsortierung = 0;
    Liste();
    EXPECT_EQ(brow->GetCurrentKeyNr(), 2);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    EXPECT_EQ(U8(ctrl->DoBrowGetCalcField(u"aktiviert", p)), "");
    EXPECT_EQ(U8(ctrl->DoBrowGetCalcField(u"Anzahl QSOs", p)), "42");
    // Name is not a calculated column, so the controller returns an empty text for it.
    EXPECT_EQ(U8(ctrl->DoBrowGetCalcField(u"Name", p)), "");
    ASSERT_TRUE(p.FindeNr(start));
    EXPECT_EQ(U8(ctrl->DoBrowGetCalcField(u"aktiviert", p)), "+");
    brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    kv::test::ListeWarte(200);
    SaveFormScreenshot(form.get(), u"logbuch_liste");
    // Selects another key; closing the list has to leave it in the layout settings, where the
    // second Liste finds it.
    brow->SetKeyNr(1, false);
    Weg();
    EXPECT_EQ(Setups().getLayout()->Projektsortierung, 1);
    Liste();
    EXPECT_EQ(brow->GetCurrentKeyNr(), 1);
    Weg();
    // The layout settings outlive this test, so the stored key is cleared again.
    Setups().getLayout()->Projektsortierung = 0;
}

TEST_F(ListeTest, TileLinesShowCommasNamesInOrderAndTodaysTime) {
    // The semicolon in the name must come out as a comma, and the number must still be found in
    // the second column.
    const Integer leer = Logbuch(u"Nord;Süd");
    const Integer heute = Logbuch(u"alpha heute");
    const Integer zulu = Logbuch(u"Zulu");
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(zulu));
        TLogVorgabe lv = p.getLogVorgabe_();
        lv.L_.amEigLoc.Assign("JO40AB");
        p.setLogVorgabe(lv);
        p.setBemerkung(u"Urlaub");
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    }
    // Today in UTC, in the same form as the QSO dates, so that the second QSO counts as made
    // today.
    const String tag = Dates().DateToDateString(Dates().TodayUTC(), u"yyyy-mm-dd");
    QSO(heute, u"DL1AB", u"2020-01-02", u"10:00:00");
    QSO(heute, u"DL2CD", tag, u"08:15:00");
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(leer));
    const std::vector<std::string> ohne = Spalten(ProjekteKachelZeile(p));
    EXPECT_EQ(ohne[0], "Nord,Süd");
    EXPECT_EQ(ohne[1], U8(IntToStr(leer)));
    EXPECT_EQ(ohne[2], "0");
    EXPECT_EQ(ohne[3], "");
    EXPECT_EQ(ohne[4], "");
    ASSERT_TRUE(p.FindeNr(heute));
    const std::vector<std::string> mit = Spalten(ProjekteKachelZeile(p));
    EXPECT_EQ(mit[2], "2");
    EXPECT_EQ(mit[3], "2020-01-02");
    // The latest QSO is from today and so carries its time without seconds: 08:15:00 becomes
    // 08:15. The column before it holds the date of the first QSO.
    EXPECT_EQ(mit[4], U8(tag) + " 08:15");
    EXPECT_EQ(mit[5], U8(tag));
    ASSERT_TRUE(p.FindeNr(zulu));
    const std::vector<std::string> z = Spalten(ProjekteKachelZeile(p));
    EXPECT_EQ(z[6], "JO40AB");
    EXPECT_EQ(z[7], "Urlaub");

    // The order of the names without regard to case, the active one's position.
    DatenProjectFkt().AktivierenRef(zulu, false);
    TStringList zeilen;
    Integer aktiv = -1;
    ProjekteKachelListe(zeilen, aktiv);
    std::vector<std::string> namen;
    for (Integer i = 0; i < zeilen.Count(); ++i) namen.push_back(U8(KachelSpalte(zeilen[i], 1)));
    // A name that is missing gives the length of the list, which is larger than any real position.
    auto pos = [&](const char* n) { return std::find(namen.begin(), namen.end(), n) - namen.begin(); };
    // By character code the small a (97) would come after the capital Z (90), so this order proves
    // that case is ignored.
    EXPECT_LT(pos("alpha heute"), pos("Nord,Süd"));
    EXPECT_LT(pos("Nord,Süd"), pos("Zulu"));
    // aktiv is used as an index next, so a value of -1 has to stop the test here.
    ASSERT_GE(aktiv, 0);
    EXPECT_EQ(U8(KachelSpalte(zeilen[aktiv], 2)), U8(IntToStr(zulu)));
}

TEST_F(ListeTest, TheTabKeepsTheActiveTileSelectedAndShowsADifferentLocatorBold) {
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    const Integer anders = Logbuch(u"Anderer Standort");
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(anders));
        TLogVorgabe lv = p.getLogVorgabe_();
        // Picks a locator that is sure to differ from the station's: JN58TD if the station is in
        // JO40AB, otherwise JO40AB.
        lv.L_.amEigLoc.Assign(Setups().getEigDaten()->EigLoc == u"JO40AB" ? "JN58TD" : "JO40AB");
        p.setLogVorgabe(lv);
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    }
    // Activated before the tab exists, so the selection found below comes from the tab's own
    // loading.
    DatenProjectFkt().AktivierenRef(anders, false);
    std::unique_ptr<THauptProjekteForm> tab(THauptProjekteForm::InitDirekt(nullptr));
    ASSERT_TRUE(tab->NeuesLayout());
    tab->SetBounds(0, 0, 900, 640);
    tab->Show();
    tab->InitMitDaten();
    kv::test::ListeWarte(50);
    ASSERT_NE(tab->tsControlListProjecte, nullptr);
    const Integer i = tab->ControlListProjecte->ItemIndex();
    ASSERT_GE(i, 0);
    EXPECT_EQ(U8(KachelSpalte((*tab->tsControlListProjecte)[i], 2)), U8(IntToStr(anders)));
    // Sets the tile's controls for row i; the font and the button checked next hold that row's
    // state only after this call.
    tab->ControlListProjecteBeforeDrawItem(i, 0);
    EXPECT_TRUE(tab->lControlListProjecteLocator_w->Font().Style() & fsBold);
    EXPECT_FALSE(tab->btnControlListProjecte->Visible());  // the active tile has no select button
    EXPECT_EQ(tab->GewaehlteNummer(), anders);
    SaveFormScreenshot(tab.get(), u"logbuch_kacheln");

    // A rebuild keeps the active tile selected; without the change file App-Import does nothing.
    tab->TimerProjecteShowTimer();
    EXPECT_EQ(tab->ControlListProjecte->ItemIndex(), i);
    tab->btnProjectAppImportClick();
    EXPECT_TRUE(hinweise.empty());
    EXPECT_TRUE(fehler.empty());

    // A declined delete of the active logbook keeps it active.
    antworten = {true, false};
    // Yes to the first question and no to the second, which is enough to keep the logbook.
    tab->btnProjectLoeschenKv3Click();
    EXPECT_EQ(Projecte().GlobAktProject, anders);
    tab.reset();
}

// The active tile's fill follows the colour scheme (the day schemes by the background's
// contrast), its texts contrast with it; the tab of the new schemes carries the right-hand panel
// and sizes its tiles only when shown or forced.
TEST_F(ListeTest, TheActiveTileIsFilledByTheSchemeAndTheTabSizesItsTilesForTheZoom) {
    const TColor hgAlt = Setups().getLayout()->HintergrundStd_gc;
    // A scheme and a background as input, the fill and the frame flag as expected output.
    struct TFall {
        enumFarbschema schema;
        TColor hintergrund;
        TColor fuellung;
        bool rahmen;
    };
    // The day schemes turn with the background: black gives a white fill, white gives the dark
    // grey 0x383839. Night and contrast appear with both backgrounds and keep their fill. TColor
    // holds blue, green, red from the top byte down, so 0xED8766 is red 0x66, green 0x87, blue
    // 0xED.
    const TFall faelle[] = {
        {eFarbschemaBuntKV7, clBlack, clWhite, true},       {eFarbschemaBuntKV5, clWhite, TColor(0x383839), true},
        {eFarbschemaKV2, clWhite, TColor(0x383839), true},  {eFarbschemaNachtKV7, clWhite, TColor(0xED8766), false},
        {eFarbschemaNachtKV5, clBlack, TColor(0xED8766), false}, {eFarbschemaKontrastKV7, clBlack, TColor(0xFA7B3E), true},
        {eFarbschemaKontrastKV5, clWhite, TColor(0xFA7B3E), true},
    };
    for (const TFall& f : faelle) {
        // Copies the scheme into the lambda, because the hook outlives the loop pass and a
        // reference to f would not.
        SetupHooks().Farbschema = [s = f.schema] { return s; };
        Setups().getLayout()->HintergrundStd_gc = f.hintergrund;
        // Starts as the opposite of the expected value, so the check fails if the function does
        // not write it.
        bool rahmen = !f.rahmen;
        EXPECT_EQ(ProjekteAktivFarbe(f.schema, rahmen), f.fuellung) << int(f.schema);
        EXPECT_EQ(rahmen, f.rahmen) << int(f.schema);
    }
    // The background belongs to the shared layout settings and is put back before the tab is
    // built.
    Setups().getLayout()->HintergrundStd_gc = hgAlt;

    SetupHooks().Farbschema = [] { return eFarbschemaNachtKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    std::unique_ptr<THauptProjekteForm> tab(THauptProjekteForm::InitDirekt(nullptr));
    EXPECT_NE(tab->LogsControlRechtsCtrl, nullptr);
    EXPECT_FALSE(tab->btnProjectHilfeKv4->Visible());
    tab->SetBounds(0, 0, 900, 640);
    tab->Show();
    tab->InitMitDaten();
    kv::test::ListeWarte(50);
    const Integer i = tab->ControlListProjecte->ItemIndex();
    ASSERT_GE(i, 0);
    tab->ControlListProjecteBeforeDrawItem(i, 0);
    EXPECT_EQ(tab->shapeControlListProjecte->Brush().Color(), TColor(0xED8766));
    EXPECT_EQ(tab->lControlListProjecteName->Font().Color(), Grafik().GetColorSchwarzWeiss_gc(TColor(0xED8766), 0));
    EXPECT_TRUE(tab->imgControlListProjecte_oeffnen->Visible());
    SaveFormScreenshot(tab.get(), u"logbuch_kacheln_nacht");

    // Hidden, the zoom is only noted; forced, the tiles take their design sizes.
    tab->ControlListProjecte->SetItemHeight(10);
    // The tab now counts as hidden, although its window is still open.
    tab->aktiv = false;
    tab->AnpassungNachZoom(false);
    EXPECT_TRUE(tab->Form_anpassungnachzoomvorgemerkt);
    EXPECT_EQ(tab->ControlListProjecte->ItemHeight(), 10);
    tab->AnpassungNachZoom(true);
    EXPECT_FALSE(tab->Form_anpassungnachzoomvorgemerkt);
    // The tile is 201 design units high with a margin of 20 above and below. At a scale of 1 the
    // row is 201 + 40 = 241 and the button sits at 201 - 40 = 161. The parts are scaled one by
    // one, since scaling the sum could round differently.
    const Integer kh = tab->Wert2ScreenX(201, eFontFaktorHeight);
    EXPECT_EQ(tab->ControlListProjecte->ItemHeight(), kh + 2 * tab->Wert2ScreenX(20, eFontFaktorHeight));
    EXPECT_EQ(tab->btnControlListProjecte->Top(), kh - tab->Wert2ScreenX(40, eFontFaktorHeight));
    tab.reset();
}

// "App-Import" with the change file in the import folder: the companion-app import runs (not
// for a temporary import) and the tiles are rebuilt; without that module the user hears so.
TEST_F(ListeTest, AppImportWithTheChangeFileRunsTheImportOrSaysThatItIsMissing) {
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    String ordner = Setups().getDirs()->DirImport;
    ASSERT_FALSE(ordner.empty());
    // The setting may come with or without the closing slash; the file name is appended directly.
    if (ordner.back() != u'/') ordner += u'/';
    ForceDirectories(ordner);
    const String datei = ordner + u"userlogbuchaenderungen.csv";
    std::ofstream(U8(datei)) << "Logbuch;Aenderung\n";
    std::unique_ptr<THauptProjekteForm> tab(THauptProjekteForm::InitDirekt(nullptr));
    tab->Show();
    tab->InitMitDaten();
    kv::test::ListeWarte(30);
    // Kept so that the hook can be put back after it has been replaced and then emptied.
    const auto alt = LogbuchFktHooks().AppImportLogAenderungen;
    std::vector<bool> aufrufe;
    // The import belongs to the exchange library, which this test program does not link.
    LogbuchFktHooks().AppImportLogAenderungen = [&](bool temp) { aufrufe.push_back(temp); };
    tab->btnProjectAppImportClick();
    // Exactly one call, with false for a lasting import.
    EXPECT_EQ(aufrufe, std::vector<bool>{false});
    // The tiles are not rebuilt within the click: it starts the timer, which fires during the wait
    // below and switches itself off.
    EXPECT_TRUE(tab->TimerProjecteShow->Enabled());
    kv::test::ListeWarte(30);
    EXPECT_FALSE(tab->TimerProjecteShow->Enabled());
    // An empty hook stands for a program without the import module; the same click must then end
    // in one notice.
    LogbuchFktHooks().AppImportLogAenderungen = nullptr;
    tab->btnProjectAppImportClick();
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(U8(Uebersetze(u"Import"))), std::string::npos);
    LogbuchFktHooks().AppImportLogAenderungen = alt;
    DeleteFile(datei);
    tab.reset();
}

// The classic tab's drawn list paints one row per logbook, and the active one's row carries its
// mark in the first column.
TEST_F(ListeTest, TheClassicTabPaintsARowPerLogbookAndMarksTheActiveOne) {
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV5; };
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    const Integer nr = Logbuch(u"Klassisch");
    std::unique_ptr<THauptProjekteForm> tab(THauptProjekteForm::InitDirekt(nullptr));
    ASSERT_FALSE(tab->NeuesLayout());
    // Without the right-hand panel switch the help button stands in for the panel.
    EXPECT_EQ(tab->LogsControlRechtsCtrl, nullptr);
    EXPECT_TRUE(tab->btnProjectHilfeKv4->Visible());
    tab->SetBounds(0, 0, 900, 640);
    tab->Show();
    tab->InitMitDaten();
    kv::test::ListeWarte(50);
    // The browser keeps its list controller by a base type; the cast fails if the layout is not
    // the drawn list.
    auto* dl = dynamic_cast<TqkBrowDBListe*>(tab->BrowProject->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    ASSERT_EQ(tab->BrowProject->brLayout, ebrLayoutListe1);
    // Forces a full paint before arrZellen is read, because the cells checked below are those of
    // the painted rows.
    dl->Grid->Repaint();
    kv::test::ListeWarte(50);
    SaveFormScreenshot(tab.get(), u"logbuch_liste_klassisch");
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // Names the base class's count, which gives the number of logbook records and not of QSOs.
    const Integer logbuecher = p.TdbBase::Zaehle(u"", u"*");
    ASSERT_EQ(dl->Grid->PanelCount(), logbuecher);
    // Every panel was painted with its logbook's name.
    std::vector<Integer> panels;
    bool name = false;
    for (const TZellenArrayCtrl& z : dl->arrZellen) {
        // Cells without a record number are passed over; one cell per logbook is left, so the size
        // can be compared with the count.
        if (z.hrowID > 0) panels.push_back(z.index);
        // Once found, name stays true. The brace after the name is part of the text in the cell.
        name = name || (z.hrowID == nr && z.text.find(u"Klassisch{") != String::npos);
    }
    EXPECT_EQ(Integer(panels.size()), logbuecher);
    EXPECT_TRUE(name);
    // Pixels in the mark column other than the panel's background (taken at its right end): only
    // the active logbook's panel has them.
    auto markiert = [&](Integer hrow) {
        // Uses the first cell with this record number to find its panel.
        for (const TZellenArrayCtrl& z : dl->arrZellen) {
            if (z.hrowID != hrow) continue;
            const TRect r = dl->Grid->GetPanelRect(z.index);
            const Integer breite = r.Right - r.Left;
            TBitmap b, hg;
            // Grabs the strip from 1 to 4 hundredths of the width, for a panel of 800 pixels from
            // 8 to 32, two pixels in from top and bottom. EXPECT is used because ASSERT cannot
            // stand in a lambda that returns a value.
            EXPECT_TRUE(GrabControl(dl->Grid, Rect(r.Left + breite / 100, r.Top + 2, r.Left + breite * 4 / 100, r.Bottom - 2), b, false));
            EXPECT_TRUE(GrabControl(dl->Grid, Rect(r.Right - 4, r.Top + 2, r.Right - 2, r.Top + 4), hg, false));
            // Both sides of the comparison go through ColorToRGB, so that a system colour and its
            // plain value count as equal.
            const TColor grund = ColorToRGB(hg.Canvas().Pixels(0, 0));
            Integer n = 0;
            for (Integer y = 0; y < b.Height(); ++y)
                for (Integer x = 0; x < b.Width(); ++x)
                    if (ColorToRGB(b.Canvas().Pixels(x, y)) != grund) ++n;
            return n;
        }
        // Not 0, so a logbook without a painted cell cannot pass as one without a mark.
        return -1;
    };
    // Asks for more than a few stray pixels on the active row, while the other row has to match
    // its background exactly.
    EXPECT_GT(markiert(start), 3);
    EXPECT_EQ(markiert(nr), 0);
    tab.reset();
}

}  // namespace
}  // namespace logbuchtest
