// The print dialog and the list print through the tool facade: the stored slot byte for byte,
// margins and font locked or editable, the slot coming back, landscape and a vanished printer;
// the list printed on the PDF printer (column positions from the screen widths, header on every
// page, range only on the first), on the raster printer (vertical lines), the table-view notice,
// Cancel and an exception during the run.
#include "common/listen_fixture.h"

#include "foundation/screen_service.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/liste_druck.h"
#include "ui/menus/tools_fkt.h"

#include <cmath>
#include <cstring>

namespace {

class DruckDialog : public ListenTest {};

TEST(DruckDialogSlot, TheSlotIsStoredByteForByte) {
    TDruckDialogEinstellung e;
    e.gueltig = true;
    e.links = 12;
    e.rechts = -1;
    e.oben = 300;
    e.unten = 7;
    e.quer = true;
    e.drucker = 3;
    e.fname = String(120, u'x');
    e.fname[0] = u'Ä';
    e.fsize = 11;
    e.fstyle = 3;
    std::array<Byte, 125> b{};
    b.fill(0xAA);
    e.Schreibe(b.data());
    const Byte kopf[] = {255, 12, 0, 0xFF, 0xFF, 44, 1, 7, 0, 255, 3, 0, 100, 0xC4};
    EXPECT_EQ(std::memcmp(b.data(), kopf, sizeof kopf), 0);
    EXPECT_EQ(b[113], 11);
    EXPECT_EQ(b[115], 3);
    for (size_t i = 116; i < 125; ++i) EXPECT_EQ(b[i], 0) << i;  // the unused rest is cleared
    const TDruckDialogEinstellung z = TDruckDialogEinstellung::Lies(b.data());
    EXPECT_TRUE(z.gueltig && z.quer);
    EXPECT_EQ(z.rechts, -1);
    EXPECT_EQ(z.oben, 300);
    EXPECT_EQ(z.fname, e.fname.substr(0, 100));  // cut to 100 characters
    EXPECT_EQ(z.fsize, 11);
}

TEST_F(DruckDialog, LockedMarginsAndFontFollowTheCallerAndTheSlotComesBack) {
    struct Gesehen {
        std::array<Integer, 4> werte{};
        std::array<bool, 4> frei{};
        bool schrift = false;
        String zeile;
    };
    auto zeige = [](Gesehen& g, TModalResult ende) {
        return [&g, ende](TToolsDruckDialogForm* f) {
            TqkEdit* e[] = {f->elinks, f->erechts, f->eoben, f->eunten};
            for (int i = 0; i < 4; ++i) {
                e[i]->GetValueX(g.werte[size_t(i)]);
                g.frei[size_t(i)] = e[i]->Enabled();
            }
            g.schrift = f->btnschrift->Enabled() && f->lschrift->Enabled();
            g.zeile = f->lschrift->Caption();
            if (ende == mrOk) {
                f->elinks->SetValue(Integer(14));
                SaveFormScreenshot(f, u"menus_druckdialog");
                f->btnEndekv4->Click();
            } else {
                f->btnabbruchkv4->Click();
            }
        };
    };
    // The memo's call: right and bottom locked at the print service's values, font locked.
    Gesehen memo;
    Antworten a;
    a.Auf<TToolsDruckDialogForm>(zeige(memo, mrCancel)).Installiere();
    EXPECT_FALSE(oToolsFkt->DoDruckDialog(22, 15, -1, 20, -1, false, u"", 0, 0, 0));
    EXPECT_EQ(memo.werte, (std::array<Integer, 4>{15, 20, 20, 20}));
    EXPECT_EQ(memo.frei, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_FALSE(memo.schrift);
    EXPECT_EQ(DruckDialogEintrag(*oSetups->getWeitere(), 22)[0], 0);  // Cancel stores nothing

    // The list print's defaults on first use; the print button stores them with the changed left
    // margin, and they come back on the next call whatever the caller proposes.
    Gesehen erst, zweit;
    Antworten b;
    b.Auf<TToolsDruckDialogForm>(zeige(erst, mrOk)).Installiere();
    EXPECT_TRUE(oToolsFkt->DoDruckDialog(21, 10, 10, 10, 10, false, u"", 9, 0, 0));
    EXPECT_EQ(erst.werte, (std::array<Integer, 4>{10, 10, 10, 10}));
    EXPECT_EQ(erst.frei, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(erst.schrift);
    EXPECT_EQ(erst.zeile, u"Arial  9pt");
    EXPECT_EQ(PrintSS().DruckLRandmm, 14);
    EXPECT_EQ(PrintSS().getCanvas().Font().Size(), 9);  // the print font is current after OK
    const TDruckDialogEinstellung s = TDruckDialogEinstellung::Lies(DruckDialogEintrag(*oSetups->getWeitere(), 21));
    EXPECT_TRUE(s.gueltig);
    EXPECT_EQ(s.links, 14);
    EXPECT_EQ(s.fsize, 9);
    EXPECT_EQ(s.drucker, DruckerIndex(TPrinter::PdfPrinterName()));

    Antworten c;
    c.Auf<TToolsDruckDialogForm>(zeige(zweit, mrCancel)).Installiere();
    oToolsFkt->DoDruckDialog(21, 30, 30, 30, 30, false, u"", 12, 0, 0);
    EXPECT_EQ(zweit.werte, (std::array<Integer, 4>{14, 10, 10, 10}));
    EXPECT_EQ(zweit.zeile, u"Arial  9pt");
}

TEST_F(DruckDialog, LandscapeFromThePrinterDialogIsStoredAndAVanishedPrinterIsReported) {
    Antworten a;
    a.drucker.Printer = TPrinter::RasterPrinterName();
    a.drucker.Orientation = 1;
    String drucker;
    a.Auf<TToolsDruckDialogForm>([&](TToolsDruckDialogForm* f) {
        f->ZelkBtn1->Click();
        drucker = f->ldrucker->Caption();
        f->btnEndekv4->Click();
    });
    a.Installiere();
    EXPECT_TRUE(oToolsFkt->DoDruckDialog(5, 10, 10, 10, 10, false, u"", 9, 0, 0));
    EXPECT_EQ(drucker, TPrinter::RasterPrinterName());
    Byte* slot = DruckDialogEintrag(*oSetups->getWeitere(), 5);
    EXPECT_EQ(slot[9], 255);
    EXPECT_EQ(TDruckDialogEinstellung::Lies(slot).drucker, DruckerIndex(TPrinter::RasterPrinterName()));

    // Next call: landscape again from the slot, printer chosen again.
    NimmDrucker(TPrinter::PdfPrinterName());
    Antworten b;
    b.Auf<TToolsDruckDialogForm>([&](TToolsDruckDialogForm* f) {
        drucker = f->ldrucker->Caption();
        f->btnabbruchkv4->Click();
    });
    b.Installiere();
    oToolsFkt->DoDruckDialog(5, 10, 10, 10, 10, false, u"", 9, 0, 0);
    EXPECT_TRUE(PrintSS().DruckQuer);
    EXPECT_EQ(drucker, TPrinter::RasterPrinterName());

    // A printer number no longer in the list: the error, and the dialog opens on the current one.
    slot[10] = 77;
    NimmDrucker(TPrinter::PdfPrinterName());
    b.meldungen.clear();
    oToolsFkt->DoDruckDialog(5, 10, 10, 10, 10, false, u"", 9, 0, 0);
    ASSERT_EQ(b.meldungen.size(), 1u);
    EXPECT_NE(b.meldungen[0].find(Uebersetze(u"Fehler bei der Druckerinitialisierung")), String::npos);
    EXPECT_EQ(drucker, TPrinter::PdfPrinterName());
}

// ---------------------------------------------------------------------------------------------
// List print

class ListeDruck : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        liste.titel = {u"Call", u"Name", u"Band"};
        liste.breiten = {110, 220, 55};
        for (int i = 1; i <= 80; ++i)
            bereich.zeilen.push_back(u"DL" + IntToStr(1000 + i) + u";Op" + IntToStr(i) + u";" + IntToStr(i % 10) + u"m;");
    }
    // Prints through the facade; `vorher` may change the dialog before OK is pressed.
    std::vector<PdfWort> Drucke(std::function<void(TToolsListeDruckForm*)> vorher = nullptr) {
        Antworten a;
        a.Auf<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
            if (vorher) vorher(f);
            f->btnendekv4->Click();
        });
        a.Installiere();
        oToolsFkt->DoListeDruck(21, &bereich);
        return PdfWoerter(pdf);
    }
    // Printer pixels of a screen width at the current print font and printer.
    Integer Spalte(Integer screen) const {
        const double f = PrintSS().DruckFSize / double(liste.schrift) * PrintSS().getAktPrinterLogpixelsX();
        return Integer(std::trunc(screen * f / (ScreenSS().pixelsperinch() * 1.1)));
    }
    double Punkte(Integer px) const { return px * 72.0 / PrintSS().getAktPrinterLogpixelsX(); }
};

TEST_F(ListeDruck, ColumnsFollowTheScreenWidthsAndTheRangeIsOnTheFirstPageOnly) {
    bereich.VBTyp = eVonBisString;
    bereich.FrageName = u"Rufzeichen";
    bereich.VStr = u"DL1003";
    String bereichsKopf;
    auto w = Drucke([&](TToolsListeDruckForm* f) {
        bereichsKopf = f->ldruckbereich->Caption();
        EXPECT_TRUE(f->eVon->Visible() && !f->dvon->Visible() && !f->lalle->Visible());
        SaveFormScreenshot(f, u"menus_listendruck");
    });
    EXPECT_EQ(bereichsKopf, Uebersetze(u"Auswahlbereich") + u" : Rufzeichen");
    ASSERT_FALSE(w.empty()) << "pdftotext gave nothing";
    EXPECT_EQ(FindeWort(w, "DL1002"), nullptr);  // before the range
    const PdfWort *call = FindeWort(w, "Call", 0), *name = FindeWort(w, "Name", 0), *band = FindeWort(w, "Band", 0);
    ASSERT_TRUE(call && name && band);
    EXPECT_NEAR(name->x0 - call->x0, Punkte(Spalte(110) + 10), 1.0);
    EXPECT_NEAR(band->x0 - name->x0, Punkte(Spalte(220) + 10), 1.0);
    const PdfWort* wert = FindeWort(w, "Op3");
    ASSERT_TRUE(wert);
    EXPECT_NEAR(wert->x0, name->x0, 0.5);
    EXPECT_GT(wert->y0, call->y1);
    // Page 2 repeats title, own call and captions, but not the range line.
    int titel = 0, rufe = 0, bereiche = 0;
    for (const auto& x : w) {
        titel += x.text == "Testliste";
        rufe += x.text == "(DL1ABC)";
        bereiche += x.text == "DL1003-";
    }
    EXPECT_EQ(titel, 2);
    EXPECT_EQ(rufe, 2);
    EXPECT_EQ(bereiche, 1);
    EXPECT_TRUE(FindeWort(w, "Call", 1) && FindeWort(w, ":2", 1));
    EXPECT_TRUE(FindeWort(w, "DL1080", 1));
    EXPECT_FALSE(Printer().Printing());
}

TEST_F(ListeDruck, FlagColumnZeroWidthsAndMarkedRows) {
    struct Fall {
        bool flaggen;
        Integer pvb;
        std::vector<Integer> breiten;
        bool markiert;
        const char* erste;   // the first caption printed
        Integer abstand;     // printer pixels from one caption to the next
    };
    const Fall faelle[] = {
        {true, 1, {40, 110, 220}, false, "Op", -110},  // flag column left out of a QSO list
        {true, 0, {40, 110, 220}, false, "Call", -40},   // not a QSO list: kept
        {false, 0, {0, 0, 0}, true, "Call", 200},        // no width on screen: 200 pixels each
    };
    liste.titel = {u"Call", u"Op", u"Bd"};  // short: 200 pixels are narrow on the PDF printer
    for (const Fall& f : faelle) {
        oSetups->getAnimation()->Flaggenlist = f.flaggen;
        bereich.PVBConst = f.pvb;
        liste.breiten = f.breiten;
        bereich.MitSelect = f.markiert;
        bereich.markiert = {false, true, false, true};
        String hinweis;
        auto w = Drucke([&](TToolsListeDruckForm* d) { hinweis = d->lalle->Caption(); });
        ASSERT_FALSE(w.empty());
        const PdfWort* a = FindeWort(w, f.erste, 0);
        ASSERT_TRUE(a) << f.erste;
        EXPECT_EQ(FindeWort(w, f.flaggen && f.pvb ? "Call" : "Flagge"), nullptr);
        const PdfWort* b = FindeWort(w, std::string(f.erste) == "Op" ? "Bd" : "Op", 0);
        ASSERT_TRUE(b) << f.erste << " " << f.markiert;
        const Integer px = f.abstand > 0 ? f.abstand : Spalte(-f.abstand);
        EXPECT_NEAR(b->x0 - a->x0, Punkte(px + 10), 1.0) << f.erste;
        if (f.markiert) {
            EXPECT_EQ(hinweis, Uebersetze(u"Druck der selektierten Einträge"));
            EXPECT_TRUE(FindeWort(w, "DL1002") && FindeWort(w, "DL1004"));
            EXPECT_FALSE(FindeWort(w, "DL1001") || FindeWort(w, "DL1003"));
        } else {
            EXPECT_EQ(hinweis, Uebersetze(u"Druck der angezeigten Liste"));
        }
    }
}

TEST_F(ListeDruck, VerticalLinesLieInTheGapsOnTheRasterPrinter) {
    NimmDrucker(TPrinter::RasterPrinterName());
    bereich.zeilen.resize(5);
    const Integer zeile = Integer(std::trunc(PrintSS().getZeilenhoehe(1.1)));
    auto schwarzeZeilen = [&](bool senkrecht) {
        Drucke([&](TToolsListeDruckForm* f) { f->eSenkrecht->SetChecked(senkrecht); });
        EXPECT_GE(Printer().RasterPageCount(), 1);
        const TBitmap& seite = Printer().RasterPage(Printer().RasterPageCount() - 1);
        TBitmap kopie(seite);
        // The line after the first column, in the middle of the gap behind it, from the caption
        // line (below the title and its blank line; the lower half, clear of the title's
        // descenders) down.
        const Integer x = 50 + PrintSS().getLRandPix() + Spalte(110) + 10 - 5;
        Integer n = 0;
        for (Integer y = 50 + PrintSS().getORandPix() + 2 * zeile + zeile / 2; y < kopie.Height(); ++y)
            if (kopie.Canvas().Pixels(x, y) != clWhite) ++n;
        return n;
    };
    EXPECT_EQ(schwarzeZeilen(false), 0);
    // Half the caption line and five rows, each one line high.
    EXPECT_GE(schwarzeZeilen(true), 5 * zeile + zeile / 2 - 6);
}

TEST_F(ListeDruck, OutsideTheTableViewTheFirstPressSwitchesAndTheSecondPrints) {
    liste.layout = ebrLayoutListe2;
    liste.tabelleErlaubt = false;
    bereich.zeilen.resize(3);
    Antworten a;
    bool offenNachErstem = false;
    a.Auf<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
        f->btnendekv4->Click();
        offenNachErstem = f->ModalResult() == mrNone;
        EXPECT_FALSE(std::filesystem::exists(pdf));
        f->btnendekv4->Click();
    });
    a.Installiere();
    oToolsFkt->DoListeDruck(21, &bereich);
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].substr(0, a.meldungen[0].find(u" | ")), Uebersetze(u"Druck nur in der Tabellenansicht möglich"));
    EXPECT_TRUE(offenNachErstem);
    // Switched to the table view for the print, then to the first list view, which it allows.
    EXPECT_EQ(liste.wechsel, (std::vector<enumbrLayoutInhalt>{ebrLayoutLang, ebrLayoutListe1}));
    EXPECT_TRUE(FindeWort(PdfWoerter(pdf), "DL1003"));
}

TEST_F(ListeDruck, CancelStopsTheRunAndAnExceptionGivesUpTheJob) {
    // Cancel clicked while the fourth record is read: the rows before it are printed and finished
    // as a document, and the dialog does not report a print.
    TToolsListeDruckForm* form = nullptr;
    bereich.beimPruefen = [&](size_t i) {
        if (i == 3 && form) form->btnabbruchkv4->Click();
    };
    Antworten a;
    a.Auf<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
        form = f;
        f->btnendekv4->Click();
        EXPECT_EQ(f->ModalResult(), mrCancel);
        EXPECT_TRUE(f->btnendekv4->Enabled());
    });
    a.Installiere();
    {
        TToolsListeDruckCtrl c(21, &bereich);
        EXPECT_FALSE(c.Execute());
        EXPECT_FALSE(c.InDruck);
    }
    auto w = PdfWoerter(pdf);
    EXPECT_TRUE(FindeWort(w, "DL1003"));
    EXPECT_FALSE(FindeWort(w, "DL1004") || FindeWort(w, "DL1005"));
    EXPECT_FALSE(Printer().Printing());

    // An exception from the list: the job is given up, the run is reported ended, and the next
    // print runs.
    std::filesystem::remove(pdf);
    bool ende = false;
    bereich.beimPruefen = [](size_t i) {
        if (i == 2) throw Exception(u"Datensatz nicht lesbar");
    };
    Antworten b;
    b.Auf<TToolsListeDruckForm>([&](TToolsListeDruckForm* f) {
        f->btnendekv4->Click();
        ende = true;
    });
    b.Installiere();
    {
        TToolsListeDruckCtrl c(21, &bereich);
        EXPECT_FALSE(c.Execute());
        EXPECT_FALSE(c.InDruck);
    }
    EXPECT_FALSE(ende);  // the exception left the click
    EXPECT_FALSE(Printer().Printing());
    bereich.beimPruefen = nullptr;
    bereich.zeilen.resize(2);
    EXPECT_TRUE(FindeWort(Drucke(), "DL1002"));
}

}  // namespace
