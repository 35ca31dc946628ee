// The DXCC award's dialogs in the running program: the setup stores into the logbook record, the
// date entry into the award table, the print reaches the PDF printer and the exports their files;
// the program's real stop runs the award table's complete close.
#include "apps/tests/test_dxcc_award_fixture.h"

#include "core/settings/setups.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "tables/ref/band_table.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using dxaw::DXCCAwardTest;
using dxaw::U8;

// Runs the command through the shell and gathers its standard output in blocks of up to 4096
// bytes. The exit status is dropped, so a command that cannot run looks like one that printed
// nothing: the result is an empty string.
std::string Befehl(const std::string& cmd) {
    std::string r;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.append(buf, n);
        pclose(f);
    }
    return r;
}

// One word with the upper left corner of its box. y grows downwards, so a smaller y is higher on
// the page; seite counts from 0.
struct TWort {
    double x = 0, y = 0;
    std::string text;
    int seite = 0;
};

// The words of a PDF as pdftotext reports them (points from the top left of their page).
std::vector<TWort> Woerter(const std::string& pdf) {
    const std::string out = Befehl("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    // Reads a number out of the tag text: the start is moved past the name and the two characters
    // =" and atof stops at the closing quote. A missing attribute gives 0.0.
    auto attr = [](const std::string& tag, const std::string& name) {
        const size_t p = tag.find(name + "=\"");
        return p == std::string::npos ? 0.0 : std::atof(tag.c_str() + p + name.size() + 2);
    };
    std::vector<TWort> w;
    int seite = -1;
    size_t naechste = out.find("<page ");
    for (size_t p = out.find("<word "); p != std::string::npos; p = out.find("<word ", p + 1)) {
        // Counts the page tags that stand before this word. It is a loop and not a single test
        // because a page without words must be counted too: if the second page is empty, the first
        // word of the third still gets seite 2.
        while (naechste != std::string::npos && naechste < p) {
            ++seite;
            naechste = out.find("<page ", naechste + 1);
        }
        // e is the end of the opening tag and z the start of the closing one, so the word is what
        // lies between them, taken as written without decoding entities.
        const size_t e = out.find('>', p), z = out.find("</word>", e);
        const std::string tag = out.substr(p, e - p);
        w.push_back({attr(tag, "xMin"), attr(tag, "yMin"), out.substr(e + 1, z - e - 1), seite});
    }
    return w;
}
// Gives the first exact match in pdftotext's output order, on any page when seite is negative. The
// pointer leads into w, so it is valid only until w is assigned anew or ends.
const TWort* Wort(const std::vector<TWort>& w, const std::string& t, int seite = -1) {
    for (const TWort& x : w)
        if (x.text == t && (seite < 0 || x.seite == seite)) return &x;
    return nullptr;
}
// Takes the count from pdfinfo's "Pages:" line; without that line the answer is 0, which no
// expected page count equals.
int Seiten(const std::string& pdf) {
    const std::string info = Befehl("pdfinfo '" + pdf + "' 2>/dev/null");
    int n = 0;
    if (const size_t s = info.find("Pages:"); s != std::string::npos) std::sscanf(info.c_str() + s, "Pages: %d", &n);
    return n;
}
// Reads in binary and strips a trailing carriage return itself, so files with either line ending
// compare alike. A final line break adds no empty line, and a file that cannot be opened gives no
// lines.
std::vector<std::string> DateiZeilen(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> r;
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        r.push_back(z);
    }
    return r;
}

// Adds to the award fixture a PDF printer and an answering machine for dialogs. SetUp directs
// printing to a PDF file, Antworte installs the responder that drives forms and file dialogs, and
// Alle with Exportiere build and run a print job. Tests then read the result back with Woerter,
// Seiten or DateiZeilen, or from the table itself.
class DXCCAwardDialoge : public DXCCAwardTest {
protected:
    void SetUp() override {
        DXCCAwardTest::SetUp();
        pdf = (wurzel / "award.pdf").string();
        // The index starts at -1 and changes only when the PDF printer is found by name, so its
        // place in the printer list does not matter.
        Printer().SetPrinterIndex(-1);
        const auto drucker = Printer().Printers();
        for (size_t i = 0; i < drucker.size(); ++i)
            if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
        Printer().ResetDevMode();
        Printer().SetPdfFileName(Utf8ToString(pdf));
        PrintSS().resetPageParam(true);
        // The station's own call; the printed list is later searched for it.
        oSetups->GlobCall_ = u"DL9XYZ";
    }
    // Forms of kind F are handed to `tun` (shown first); file dialogs get `datei`; others cancel.
    template <class F>
    void Antworte(std::function<void(F&)> tun) {
        // The responder stays in force until another replaces it. It holds a copy of tun, but the
        // tests' lambdas refer to their local variables, so it must not be asked again after those
        // have ended. datei is read at the time of the request.
        SetDialogResponder([this, tun](const TDialogRequest& q) {
            TDialogAnswer a;
            // Recorded before any answer is given, so the request keeps what the program itself
            // proposed, such as the start path of a file dialog.
            anfragen.push_back(q);
            if (q.Kind == dkForm) {
                if (auto* f = dynamic_cast<F*>(q.Form)) {
                    f->Show();
                    Pumpe(5);
                    tun(*f);
                    // No result is set here: the outcome comes from the button that tun clicked on
                    // the form, and the tests see it in what Execute returns.
                    a.Answered = false;
                } else
                    a.Result = mrCancel;
                return a;
            }
            // Must stand before the check of datei, otherwise printing without an export path
            // would be cancelled like a file dialog.
            if (q.Kind == dkPrint || q.Kind == dkPrinterSetup) return a;
            if (datei.empty()) a.Result = mrCancel;
            else {
                a.Result = mrOk;
                a.Value = Utf8ToString(datei.string());
            }
            return a;
        });
    }
    // Clicks by position, 6 pixels from the left edge at half height, which is where a check box
    // or radio button has its mark.
    static void Klicke(TControl* c) { kv::test::KlickeMaus(c, 6, c->Height() / 2); }

    // Takes the print dialog's own defaults and then widens the choice: the restriction to rows
    // not yet submitted is off, and the mark J admits marked as well as unmarked rows. The types
    // used here are 0 for the list, 2 for the filled form, 3 for the empty form, 4 for CSV and 5
    // for ADIF.
    TDxccawardDruckRec Alle(Integer art) {
        TDxccawardDruckRec R;
        TDxccawardDruckCtrl c;
        c.Init(Application, logbuch, 1);
        c.InitDatenRec(R);
        R.eNicht_checked = false;
        R.eDruckart_itemindex = art;
        R.eqslr_text = u"J";
        return R;
    }
    // Exports the table as type 4 or 5 and answers the file's lines.
    std::vector<std::string> Exportiere(const TDxccawardDruckRec& R, const char* name) {
        datei = wurzel / name;
        // Every form derives from TCustomForm, so the empty action fits whichever one appears,
        // while the file dialog is answered with datei.
        Antworte<TCustomForm>([](TCustomForm&) {});
        EXPECT_TRUE(DxccawardDruckFkt().Drucke(R, 1, logbuch));
        return DateiZeilen(datei);
    }

    std::string pdf;
    std::filesystem::path datei;
    std::vector<TDialogRequest> anfragen;
};

// ---------------------------------------------------------------- setup

TEST_F(DXCCAwardDialoge, TheSetupOfALogbookWithoutSettingsOpensOnMixedAndStoresItsDefaults) {
    Setze(0, 0, 0, u"");
    // The expectations inside the callback count only if it runs; this flag keeps the test from
    // passing when the dialog never opened.
    bool gesehen = false;
    Antworte<TDXCCAwardSetupForm>([&](TDXCCAwardSetupForm& f) {
        gesehen = true;
        EXPECT_TRUE(f.exmixed->Checked());
        EXPECT_TRUE(f.eDeleted->Checked());
        EXPECT_FALSE(f.emanuell->Checked());
        EXPECT_TRUE(f.eqslr->Visible());
        EXPECT_EQ(f.eqslr->Text(), Setups().getQSL()->BestaetigtZeichen);
        EXPECT_FALSE(f.e20->Enabled());
        SaveFormScreenshot(&f, u"dxccaward_setup");
        // The special split enables its boxes; a standard award clears and disables them again.
        Klicke(f.RadioButtonAufsplittung);
        Pumpe(3);
        EXPECT_TRUE(f.RadioButtonAufsplittung->Checked());
        EXPECT_TRUE(f.e20->Enabled());
        Klicke(f.e20);
        Klicke(f.ecw);
        Pumpe(3);
        EXPECT_TRUE(f.e20->Checked());
        EXPECT_FALSE(f.eMixed->Checked());
        SaveFormScreenshot(&f, u"dxccaward_setup_aufsplittung");
        Klicke(f.ex80);
        Pumpe(3);
        EXPECT_FALSE(f.e20->Checked());
        EXPECT_FALSE(f.e20->Enabled());
        EXPECT_FALSE(f.ecw->Checked());
        Klicke(f.exmixed);
        // The field is emptied before OK, yet the record is expected to hold the confirmation mark
        // from the settings: an empty text falls back to that default.
        f.eqslr->SetText(String());
        f.btnEndeKv4->Click();
    });
    TDxccawardSetupCtrl c;
    c.Init(Application, logbuch);
    EXPECT_TRUE(c.Execute());
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(logbuch->DXCCSetupDip1(), 1);
    EXPECT_EQ(logbuch->DXCCSetupSonst(), 6);
    EXPECT_EQ(logbuch->DXCCSetupBand1(), 0);
    // The record holds at most ten characters of the mark, so the expected value is cut the same
    // way.
    EXPECT_EQ(logbuch->DXCCSetupQSLr(), Setups().getQSL()->BestaetigtZeichen.substr(0, 10));

    // A longer text keeps its first ten characters; Cancel stores nothing.
    Antworte<TDXCCAwardSetupForm>([](TDXCCAwardSetupForm& f) {
        f.eqslr->SetText(u"ABCDEFGHIJKL");
        f.btnEndeKv4->Click();
    });
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(logbuch->DXCCSetupQSLr(), u"ABCDEFGHIJ");
    Antworte<TDXCCAwardSetupForm>([](TDXCCAwardSetupForm& f) {
        Klicke(f.ex5cw);
        f.btnabbruchkv4->Click();
    });
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(logbuch->DXCCSetupDip2(), 0);
}

TEST_F(DXCCAwardDialoge, TheRightHandPanelChoosesTheStandardAwardByIndex) {
    TDxccawardSetupCtrl c;
    c.Init(Application, logbuch);
    TDxccawardSetupRec R;
    // Split 20 m and CW with the other-modes bit: the panel keeps that bit, the dialog drops it.
    Setze(0, 0, 4);
    // Together with the mode value below, 0x02 | 0x10 = 0x12, this is a split without a standard
    // award, which the panel shows as index 0. Storing index 0 has to leave both values as they
    // are.
    logbuch->setDXCCSetupBand1(0x10);
    logbuch->setDXCCSetupMode(0x02 | 0x10);
    c.InitDatenRec(R, true);
    EXPECT_EQ(R.cStandard_i_rechts, 0);
    EXPECT_FALSE(R.eMixed_checked_rechts);
    c.SpeichereDatenRec(R);
    EXPECT_EQ(logbuch->DXCCSetupMode(), 0x12);
    EXPECT_EQ(logbuch->DXCCSetupBand1(), 0x10);
    EXPECT_EQ(logbuch->DXCCSetupDip1(), 0);

    // Choosing a standard award replaces the split: index 9 sets 0x40 in the first field and
    // clears the bands and modes. Reading the record again must lead back to 9.
    R.cStandard_i_rechts = 9;
    c.SpeichereDatenRec(R);
    EXPECT_EQ(logbuch->DXCCSetupDip1(), 0x40);
    EXPECT_EQ(logbuch->DXCCSetupDip2(), 0);
    // The OR of the three values is 0 only if each of them is 0.
    EXPECT_EQ(logbuch->DXCCSetupBand1() | logbuch->DXCCSetupBand2() | logbuch->DXCCSetupMode(), 0);
    c.InitDatenRec(R, true);
    EXPECT_EQ(R.cStandard_i_rechts, 9);

    // Puts the other-modes bit back beside the standard award, so that the dialog's OK has
    // something to drop.
    logbuch->setDXCCSetupMode(0x10);
    Antworte<TDXCCAwardSetupForm>([](TDXCCAwardSetupForm& f) { f.btnEndeKv4->Click(); });
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(logbuch->DXCCSetupMode(), 0);
}

// ---------------------------------------------------------------- date entry

TEST_F(DXCCAwardDialoge, TheDateEntryWritesBothDatesAndRefusesAnUnreadableOne) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        Zeile(t, u"OE", u'e', eDXAWModeCW, u"OE1AB", Tag(5, 1, 2024), Tag(3, 2, 2024));
    }
    TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
    // Places t on the entity's row and hands its address to the controller. The returned
    // controller works on that table object, so t must outlive it and must not be moved to another
    // row before Execute.
    auto lade = [&](const String& dxcc) {
        EXPECT_TRUE(t.SearchDXCC(dxcc, eDBLimit1, eDBSearchCheckedGleich, false));
        TDxccawardDatumEingCtrl c;
        c.Init(Application, &t, false);
        return c;
    };
    // Reads through a table object of its own, so the dates come from the database and not from
    // the record that t still holds.
    auto gespeichert = [&](const String& dxcc) {
        TdbDXCCAward l(eDXCCAward, logbuch, eTreiberSQLite);
        EXPECT_TRUE(l.SearchDXCC(dxcc, eDBLimit1, eDBSearchCheckedGleich, false));
        return std::pair<Integer, Integer>(l.eDatum(), l.bDatum());
    };

    std::string von, bis;
    Antworte<TDxccawardDatumEingForm>([&](TDxccawardDatumEingForm& f) {
        von = U8(f.eDatumvon->Text());
        SaveFormScreenshot(&f, u"dxccaward_datum");
        f.btnabbruchkv4->Click();
    });
    EXPECT_FALSE(lade(u"OE").Execute());
    EXPECT_EQ(von, "2024-02-03");
    EXPECT_EQ(gespeichert(u"OE"), std::make_pair(Tag(3, 2, 2024), Integer(0)));

    // A date that cannot be read is refused; the dialog stays open and the stored date stays.
    bool offen = false;
    Antworte<TDxccawardDatumEingForm>([&](TDxccawardDatumEingForm& f) {
        f.eDatumvon->SetText(String());
        kv::test::TippeText(f.eDatumvon, u"2024-13-40");
        f.btnEndeKv4->Click();
        Pumpe(3);
        // Has to be checked inside the callback, while the dialog still exists: visible with
        // mrNone means that OK did not close it. The Cancel that follows is needed to let Execute
        // return.
        offen = f.Visible() && f.ModalResult() == mrNone;
        f.btnabbruchkv4->Click();
    });
    EXPECT_FALSE(lade(u"OE").Execute());
    EXPECT_TRUE(offen);
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen.back().find(U8(Uebersetze(u"Ungültiges Datum"))), std::string::npos);
    EXPECT_EQ(gespeichert(u"OE"), std::make_pair(Tag(3, 2, 2024), Integer(0)));

    // Both edits empty: no dates, stored as -1.
    Antworte<TDxccawardDatumEingForm>([&](TDxccawardDatumEingForm& f) {
        von = U8(f.eDatumvon->Text());
        bis = U8(f.eDatumbis->Text());
        f.btnEndeKv4->Click();
    });
    EXPECT_TRUE(lade(u"DL").Execute());
    EXPECT_EQ(von + "|" + bis, "|");
    // The row was created without these dates, which the edits show as empty; OK turns both into
    // -1. The next entry starts from there and fills only the second date, so the first stays -1.
    EXPECT_EQ(gespeichert(u"DL"), std::make_pair(Integer(-1), Integer(-1)));
    Antworte<TDxccawardDatumEingForm>([&](TDxccawardDatumEingForm& f) {
        kv::test::TippeText(f.eDatumbis, u"2024-06-07");
        f.btnEndeKv4->Click();
    });
    EXPECT_TRUE(lade(u"DL").Execute());
    EXPECT_EQ(gespeichert(u"DL"), std::make_pair(Integer(-1), Tag(7, 6, 2024)));

    // A row the database refuses to change is reported and the dialog answers false.
    ASSERT_TRUE(Ausfuehren("CREATE TRIGGER nein BEFORE UPDATE ON " + Tabelle() + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    // Message boxes add up over the test, so the new one is recognised by a growing count. From
    // here on the trigger aborts each UPDATE of the award table, and OK with unchanged dates must
    // still reach it.
    const size_t vorher = boxen.size();
    Antworte<TDxccawardDatumEingForm>([&](TDxccawardDatumEingForm& f) { f.btnEndeKv4->Click(); });
    EXPECT_FALSE(lade(u"DL").Execute());
    EXPECT_GT(boxen.size(), vorher);
}

// ---------------------------------------------------------------- print and export

TEST_F(DXCCAwardDialoge, TheEmptyFormPrintsTwentyFiveNumberedRowsOnOnePageWithoutTheTable) {
    // This row exists so that its absence from the print proves something: the empty form must not
    // read the table.
    Schreibe(u"DL1AB", u"DL", u'e');
    TDxccawardDruckRec R = Alle(3);
    Antworte<TCustomForm>([](TCustomForm&) {});
    ASSERT_TRUE(DxccawardDruckFkt().Drucke(R, 1, logbuch));
    EXPECT_EQ(Seiten(pdf), 1);
    const std::vector<TWort> w = Woerter(pdf);
    EXPECT_EQ(Wort(w, "DL1AB"), nullptr);
    for (int n = 1; n <= 25; ++n) EXPECT_NE(Wort(w, std::to_string(n)), nullptr) << n;
    EXPECT_EQ(Wort(w, "26"), nullptr);
    ASSERT_NE(Wort(w, "Callsign:"), nullptr);
    ASSERT_NE(Wort(w, "1"), nullptr);
    EXPECT_LT(Wort(w, "Callsign:")->y, Wort(w, "1")->y);
}

TEST_F(DXCCAwardDialoge, TheDialogPrintsTheListInColumnsAndTheFormStartsAPageEveryTwentyFiveEntries) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        TCacheKlammer k(t, false, false);
        // Gives the calls DL100X to DL129X, six characters each, spread over the bands a to k. The
        // days run from 1 to 28 and then begin again.
        for (int i = 0; i < 30; ++i)
            Zeile(t, u"DL", Char(u'a' + i % 11), eDXAWModeCW, u"DL" + IntToStr(100 + i) + u"X", Tag(1 + i % 28, 1, 2024));
    }
    // The dialog with its defaults, as the list's print button opens it; OK prints the list.
    bool gesehen = false;
    Antworte<TDXCCAwardDruckForm>([&](TDXCCAwardDruckForm& f) {
        gesehen = true;
        EXPECT_EQ(f.eDruckart->Items().Count(), 6);
        EXPECT_TRUE(f.eNicht->Checked());
        EXPECT_FALSE(f.eSAT->Checked());
        EXPECT_TRUE(f.edqslr->Visible());
        SaveFormScreenshot(&f, u"dxccaward_druck");
        f.edqslr->SetText(u"J");
        f.btnEndeKv4->Click();
    });
    TDxccawardDruckCtrl c;
    c.Init(Application, logbuch, 1);
    ASSERT_TRUE(c.Execute());
    EXPECT_TRUE(gesehen);
    std::vector<TWort> w = Woerter(pdf);
    ASSERT_NE(Wort(w, "DL100X"), nullptr);
    ASSERT_NE(Wort(w, "2024-01-01"), nullptr);
    ASSERT_NE(Wort(w, "Call"), nullptr);
    EXPECT_NE(Wort(w, "DL9XYZ"), nullptr);
    // Number, call, date and prefix stand in their columns, below the heading's "Call".
    const TWort* call = Wort(w, "DL100X");
    // Two rows carry this date, i = 0 and i = 28. Wort takes the first in output order, which has
    // to be the one on the line of DL100X.
    const TWort* datum = Wort(w, "2024-01-01");
    EXPECT_NEAR(call->x, Wort(w, "Call")->x, 1.0);
    EXPECT_LT(call->x, datum->x);
    EXPECT_GT(call->y, Wort(w, "Call")->y);
    EXPECT_NEAR(call->y, datum->y, 1.0);

    ASSERT_TRUE(DxccawardDruckFkt().Drucke(Alle(2), 1, logbuch));
    EXPECT_EQ(Seiten(pdf), 2);
    w = Woerter(pdf);
    int erste = 0, zweite = 0;
    // The prefix DL1 and the length of six fit the thirty calls but not the station's own DL9XYZ,
    // which also has six characters. Thirty entries at 25 to a page leave 5 for the second.
    for (const TWort& x : w)
        if (x.text.size() == 6 && x.text.rfind("DL1", 0) == 0) (x.seite == 0 ? erste : zweite) += 1;
    EXPECT_EQ(erste, 25);
    EXPECT_EQ(zweite, 5);
}

TEST_F(DXCCAwardDialoge, TheExportsWriteTheChosenRowsAsCSVAndADIFAndRememberThePath) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        // Marks the row just written, on which t still stands. Only this row carries a mark, which
        // the export with an empty QSL field relies on.
        t.Seteqslr(u"J");
        ASSERT_TRUE(t.Change(eDBChangeStd));
        Zeile(t, u"OE", u'c', eDXAWModeMixed, u"OE1AB", Tag(6, 1, 2024));   // mixed: never printed
        Zeile(t, u"HB", u'm', eDXAWModeCW, u"HB9AB", Tag(6, 1, 2024));      // band outside a to l
        Zeile(t, u"QQ", u'g', eDXawModeDigital, u"QQ1AB", Tag(7, 1, 2024), Tag(1, 2, 2024), Tag(1, 3, 2024),
              u"Land; \"Mitte\" und sehr langer Name");
    }
    TDxccawardDruckRec R = Alle(4);
    // Two of the four rows remain. A field holding a semicolon or a quote is put in quotes with
    // its own quotes doubled, and the 34 characters of the long country name are cut to 29 without
    // a trailing blank.
    EXPECT_EQ(Exportiere(R, "award.csv"),
              (std::vector<std::string>{"DL1AB;20240105;20 m;CW;DL;Fed. Rep. of Germany",
                                        "QQ1AB;20240107;15 m;Digital;QQ;\"Land; \"\"Mitte\"\" und sehr langer\""}));
    // An empty QSL character field: only rows without marks.
    R.eqslr_text = String();
    EXPECT_EQ(Exportiere(R, "leer.csv").size(), 1u);

    // Built anew because the QSL text was emptied for the export before.
    R = Alle(5);
    R.eDatum_checked = true;
    const std::vector<std::string> adif = Exportiere(R, "award.adi");
    ASSERT_EQ(adif.size(), 2u);
    // Each tag states the length of its value: "Fed. Rep. of Germany" has 20 characters, and the
    // number is filled with blanks to four. The band is written without the blank that the CSV
    // has. This row has no application or endorsement date, so neither field appears.
    EXPECT_EQ(adif[0], "<NO:4>   1<CALL:5>DL1AB<QSO_DATE:8>20240105<BAND:3>20m<ENTITY:20>Fed. Rep. of Germany<MODE:2>CW"
                       "<TIME_ON:4>1234<EOR>");
    // Read back by field name, since the value itself contains quotes and a semicolon, which ADIF
    // carries unquoted by virtue of the stated length.
    const String z = Utf8ToString(adif[1]);
    EXPECT_EQ(U8(Strings().FindeWertADIFs(u"ENTITY", z)), "Land; \"Mitte\" und sehr langer");
    EXPECT_EQ(U8(Strings().FindeWertADIFs(u"MODE", z)), "Digital");
    EXPECT_NE(adif[1].find("<APPLICATION:8:D>20240201<ENDORSED:8:D>20240301<EOR>"), std::string::npos);
    EXPECT_GT(adif[1].size(), 150u);

    // The next export starts where the last one went.
    anfragen.clear();
    // The answer sends this file to a new name; what counts is the proposal in the recorded
    // request, which must still name the earlier file.
    Exportiere(Alle(5), "zweite.adi");
    bool gefunden = false;
    for (const TDialogRequest& q : anfragen)
        if (q.Kind != dkForm)
            gefunden = gefunden || U8(q.InitialDir + q.Value).find("award.adi") != std::string::npos ||
                       (U8(q.Value) == "award.adi");
    EXPECT_TRUE(gefunden);
}

TEST_F(DXCCAwardDialoge, TheADIFRecordNumberCarriesItsRealLengthOnceItHasFiveDigits) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        t.Seteqslr(u"J");
        ASSERT_TRUE(t.Change(eDBChangeStd));
    }
    // 9,999 copies of the row, written straight into the table.
    const std::string spalten =
        Abfrage("SELECT group_concat(name) FROM pragma_table_info('" + Tabelle() + "') WHERE name <> 'hrowID'").at(0);
    // Joins the one row with the numbers 1 to 9999, which makes 10,000 rows with the original.
    // hrowID is left out of the column list so that the copies do not repeat its value.
    ASSERT_TRUE(Ausfuehren("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 9999) INSERT INTO " +
                           Tabelle() + " (" + spalten + ") SELECT " + spalten + " FROM " + Tabelle() + ", k"));
    const std::vector<std::string> adif = Exportiere(Alle(5), "viele.adi");
    ASSERT_EQ(adif.size(), 10000u);
    // Up to 9999 the number fills four places, so the compared start is 6 + 4 + 8 + 2 = 20
    // characters long. With 10000 both the value and its stated length grow, which makes 21.
    EXPECT_EQ(adif[0].substr(0, 20), "<NO:4>   1<CALL:5>DL");
    EXPECT_EQ(adif[9998].substr(0, 20), "<NO:4>9999<CALL:5>DL");
    EXPECT_EQ(adif[9999].substr(0, 21), "<NO:5>10000<CALL:5>DL");
    const String z = Utf8ToString(adif[9999]);
    EXPECT_EQ(U8(Strings().FindeWertADIFs(u"NO", z)), "10000");
    // The field after the number is found only if the stated length of five is right.
    EXPECT_EQ(U8(Strings().FindeWertADIFs(u"CALL", z)), "DL1AB");

    // The paper list numbers its rows the same way: never a number filled up with "****".
    Antworte<TCustomForm>([](TCustomForm&) {});
    ASSERT_TRUE(DxccawardDruckFkt().Drucke(Alle(0), 1, logbuch));
    const std::vector<TWort> w = Woerter(pdf);
    EXPECT_NE(Wort(w, "9999"), nullptr);
    ASSERT_NE(Wort(w, "10000"), nullptr);
    for (const TWort& x : w) EXPECT_EQ(x.text.find('*'), std::string::npos) << x.text;
}

// The list under keys 4 to 7 starts each row with the key's fields, and the heading names them in
// that order above them; key 8 and the others print call, date, band and mode.
TEST_F(DXCCAwardDialoge, TheListsHeadingFollowsTheKeyItIsPrintedIn) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
    }
    std::string band = U8(Trim(Baender().Code2BandName(u'e', false)));
    // pdftotext splits at blanks, so a band printed as "20 m" arrives as two words and only the
    // first is compared. A name without a blank stays whole.
    band = band.substr(0, band.find(' '));
    struct Fall {
        Integer key;
        std::vector<std::string> kopf;  // heading words from the left
        std::string erstes;             // the row's value under the first of them
    };
    const Fall faelle[] = {
        {4, {"Band", "Country", "Mode", "Call"}, band},
        {5, {"Mode", "Country", "Band", "Call"}, "CW"},
        {6, {"Band", "Mode", "Country", "Call"}, band},
        {7, {"Mode", "Band", "Country", "Call"}, "CW"},
        {8, {"Call", "QSO", "Band", "Mode", "Country"}, "DL1AB"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        Antworte<TCustomForm>([](TCustomForm&) {});
        TDxccawardDruckRec R = Alle(0);
        // An empty mark chooses rows without marks, and the table's single row has none.
        R.eqslr_text.clear();
        ASSERT_TRUE(DxccawardDruckFkt().Drucke(R, f.key, logbuch));
        const std::vector<TWort> w = Woerter(pdf);
        // Lies left of every word on the page, so the first heading passes; after that each
        // heading must stand strictly to the right of the one before.
        double x = -1;
        for (const std::string& k : f.kopf) {
            const TWort* a = Wort(w, k);
            ASSERT_NE(a, nullptr) << k;
            EXPECT_GT(a->x, x) << k;
            x = a->x;
        }
        const TWort* kopf = Wort(w, f.kopf[0]);
        const TWort* wert = nullptr;
        // Only words below the heading count, and with several matches the last one wins.
        for (const TWort& a : w)
            if (a.text == f.erstes && a.y > kopf->y) wert = &a;
        ASSERT_NE(wert, nullptr);
        EXPECT_NEAR(wert->x, kopf->x, 1.0);
        EXPECT_NE(Wort(w, "DL1AB"), nullptr);
    }
}

TEST_F(DXCCAwardDialoge, TheDefaultsPrintACurrentRowNotYetSubmitted) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        // The second date says this row has been submitted, which the dialog's defaults leave out.
        Zeile(t, u"OE", u'e', eDXAWModeCW, u"OE1AB", Tag(5, 1, 2024), Tag(1, 2, 2024));
    }
    TDxccawardDruckRec R;
    TDxccawardDruckCtrl c;
    c.Init(Application, logbuch, 1);
    c.InitDatenRec(R);
    // Only the output type is changed; the restriction to rows not yet submitted stays as
    // InitDatenRec set it.
    R.eDruckart_itemindex = 4;
    const std::vector<std::string> z = Exportiere(R, "vorgabe.csv");
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].substr(0, 6), "DL1AB;");
}

// ---------------------------------------------------------------- the program's stop

TEST_F(DXCCAwardDialoge, TheProgramsStopCorrectsTheActiveLogbooksTable) {
    {
        // The block ends this table object before the program stops, so the close that corrects
        // the table does not meet a second open one.
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"FJ", u'e', eDXAWModeCW, u"FJ5AB", Tag(1, 6, 2007));
    }
    haupt->MenueBeendenClick(nullptr);
    ASSERT_TRUE(haupt->warformdestroy);
    Neustart();
    // The stop ended the old logbook object, so the pointer must be fetched again after the
    // restart before Zeilen uses it.
    logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    // The row went in under FJ and comes back under FS: for a contact in June 2007 the close
    // corrects the entity, while the call stays as entered.
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"FJ5AB:FS:0"});
}

}  // namespace
