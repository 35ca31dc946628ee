// The export dialog over the real logbook: the defaults and file names of the kinds, the silent
// runs of the web services, the column presets that last one run, the field choice, the settings
// file and the window's own checks before it closes.
#include "test_export_lauf_fixture.h"

#include "core/settings/general_switches.h"
#include "foundation/file_system.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"

#include <array>
#include <cstring>
#include <fstream>

namespace exporttest {
namespace {

class Dialog : public ExportLauf {
protected:
    static String Call() { return u"DL1ABC"; }
    static String Ordner() { return Setups().getDirs()->DirExport; }
    // Joins the two column lists of the logbook into one, 52 entries from the first and 20 from
    // the second. Only zeros at the end are dropped, so an empty column between two chosen ones
    // would still show up in a comparison.
    std::vector<int> Spaltenliste() {
        std::vector<int> r;
        TLZuvuzev* ll = logbuch->getLLP();
        for (Byte b : ll->ExportSpaltenIndexe) r.push_back(b);
        for (Byte b : ll->ExportSpaltenIndexe2) r.push_back(b);
        while (!r.empty() && r.back() == 0) r.pop_back();
        return r;
    }
    // The same trimming for the column list a run hands back in its result, so that both can be
    // compared with short lists.
    static std::vector<int> Liste(const std::array<Byte, 52>& a) {
        std::vector<int> r(a.begin(), a.end());
        while (!r.empty() && r.back() == 0) r.pop_back();
        return r;
    }
};

TEST_F(Dialog, TheKindsBringTheirFileNamesAndAStoredWebPositionOpensOnADIF) {
    logbuch->setExportdatei(String());
    TLogExportEingCtrl c(logbuch);
    c.exportwohin = eExternNichts;
    struct Fall {
        enumExportArt art;
        String datei;
    };
    // The logbook name is converted before it becomes part of a file name, so the expected names
    // must go through the same conversion.
    const String N = Strings().Konvert2Filename(logbuch->Name());
    const Fall faelle[] = {
        {eExportartADIF, Ordner() + Uebersetze(u"zuvuzev") + u"_" + Call() + u"_" + Dates().TodayString(u"yyyymmdd") + u".adi"},
        {eExportartADIFLotW, Ordner() + u"lotw_DL1ABC_LB_" + N + u".adi"},
        {eExportartADIFeQSL, Ordner() + u"eqsl_" + N + u".adi"},
        {eExportartCabrillo, Ordner() + N + u".cbr"},
        {eExportartCSVSota2, Ordner() + u"sota_" + N + u".csv"},
    };
    for (const Fall& f : faelle) {
        TLogExportEingRec R;
        c.VorbesetzungLautExportArt(f.art, R);
        EXPECT_EQ(U8(R.Exportdatei), U8(f.datei)) << int(f.art);
        EXPECT_TRUE(R.btnStartkv4_enabled);
    }
    // A run after an export to web service 3 opens on the first kind with the ADIF defaults.
    logbuch->setExportart(100);
    // Starts at a value no list position has, so the check below also fails if the window never
    // opened.
    Integer gezeigt = -1;
    bool feldwahl = false;
    imFenster = [&](TLogExportEingForm& f) {
        gezeigt = f.eArt->ItemIndex();
        feldwahl = f.btnauswahlkv4->Enabled();
        // The list holds positions 0 to 16 only. The stored 100 has no entry there, which is why
        // the window must fall back to position 0 instead of selecting nothing.
        EXPECT_EQ(f.eArt->Items().Count(), 17);
        EXPECT_EQ(U8(f.Caption()), U8(Uebersetze(u"Datenexport")));
        Bild(f, u"export_adif");
    };
    TLogExportWerte w;
    EXPECT_FALSE(c.Execute(eExportWasLog, eExternNichts, false, w, String(), false));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_TRUE(feldwahl);
}

// A name that already suits the new kind stays. Otherwise either the ending is exchanged, as from
// a.adi to a.csv, or a new name is built in the export folder from the call. The latter happens
// for Cabrillo and SOTA, and for a name that carries another service's prefix, such as LOTW- on
// the way to eQSL.
TEST_F(Dialog, TheFileNameFollowsTheKind) {
    TLogExportEingCtrl c(logbuch);
    const String C = Call(), O = Ordner();
    struct Fall {
        String s;
        Integer pos;
        String erwartet;
    };
    const Fall faelle[] = {
        {u"/tmp/log.adi.d/liste.txt", 0, u"/tmp/log.adi.d/liste.txt"},
        {u"/tmp/liste.txt", 0, u"/tmp/liste.adi"},
        {u"/tmp/a.adi", 1, u"/tmp/a.csv"},
        {u"/tmp/a.adi", 7, O + C + u".CBR"},
        {u"/tmp/a.cbr", 7, u"/tmp/a.cbr"},
        {u"/tmp/a.csv", 14, u"/tmp/a.csv"},
        {u"/tmp/LOTW-a.csv", 14, O + u"SOTA-" + C + u".CSV"},
        {u"/tmp/a.adi", 14, O + u"SOTA-" + C + u".CSV"},
        {u"/tmp/SOTA-x.csv", 14, u"/tmp/SOTA-x.csv"},
        {u"/tmp/LOTW-x.adi", 3, O + u"EQSL-" + C + u".ADI"},
        {u"/tmp/mein.adi", 3, u"/tmp/mein.adi"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(U8(c.GetDateiEndung(f.s, f.pos)), U8(f.erwartet)) << U8(f.s) << " " << f.pos;
}

TEST_F(Dialog, SilentRunsOfTheServicesTakeTheirKindAndLeaveTheLogbookSettings) {
    Spalten({2, 1, 29});
    logbuch->setExportdatei(u"/tmp/eigen.adi");
    logbuch->setExportletztbis(1234);
    ToSetupWeitere we = *oSetups->getWeitere();
    // A value that cannot be mistaken for the result: the silent run has to set this entry back to
    // 0.
    we.ExportBisDatum[2] = 99;
    oSetups->setWeitere(we);
    {
        TLogExportEingCtrl c(logbuch);
        TLogExportWerte w;
        // The last argument asks for the silent run, which takes kind and file from the service
        // and opens no window; the counter below stays at 0.
        ASSERT_TRUE(c.Execute(eExportWasLog, eExternLotw, false, w, String(), true));
        EXPECT_EQ(w.art, eExportartADIFLotW);
        EXPECT_EQ(fenster, 0);
        EXPECT_EQ(U8(logbuch->exportdatei()), "/tmp/eigen.adi");
        EXPECT_EQ(logbuch->exportletztbis(), 1234);
        // A run without an end date records today's UTC date for the service, a run with one
        // records that end date. The logbook's own export date, 1234, is left alone.
        EXPECT_EQ(logbuch->webdbletztdatum(eExternWebDBLotW), w.exportbis > 0 ? w.exportbis : Dates().TodayUTC());
        EXPECT_EQ(oSetups->getWeitere()->ExportBisDatum[2], 0);
        EXPECT_EQ(Liste(w.spalten), (std::vector<int>{2, 1, 44, 17, 16, 18, 35, 41}));
        // Checked while the controller still exists, so the columns are put back by Execute itself
        // and not by the destructor. The run's preset is found only in w.spalten.
        EXPECT_EQ(Spaltenliste(), (std::vector<int>{2, 1, 29})) << "the preset lasts the run only";
    }
    {
        TLogExportEingCtrl c(logbuch);
        TLogExportWerte w;
        ASSERT_TRUE(c.Execute(eExportWasLog, eExternSotaCSV2, false, w, String(), true));
        EXPECT_EQ(w.art, eExportartCSVSota2);
        EXPECT_EQ(U8(w.exportdatei), U8(Ordner() + u"SOTA-" + Call() + u".CSV"));
    }
    // The eQSL preset ends with COMMENT even with every remark option off.
    TLogExportEingCtrl c(logbuch);
    TLogExportEingRec R;
    R.eart_itemindex_ = ExportArt2ArtIndex(eExportartADIFeQSL);
    bool cm = false, sp = false;
    String datei;
    // Calls the change of kind directly, without a run around it. Nothing puts the user's columns
    // back here, so the preset can be read from the logbook itself.
    c.eArtChange(R, cm, sp, datei);
    const std::vector<int> eqsl = Spaltenliste();
    ASSERT_FALSE(eqsl.empty());
    EXPECT_EQ(eqsl.back(), 29);
    EXPECT_TRUE(cm);
    const std::vector<int> anfang(eqsl.begin(), eqsl.begin() + 6);
    EXPECT_EQ(anfang, (std::vector<int>{2, 1, 44, 17, 16, 30}));
}

TEST_F(Dialog, ACabrilloRunUsesItsPresetAndAFieldChoiceOfCSVStays) {
    Spalten({2, 1});
    QSO({{1, u"2024-03-01"}, {2, u"DL1AA"}, {16, u"CW"}, {17, u"20M"}});
    std::vector<int> imLauf;
    Fenster(7, ordner / "c.cbr");
    EXPECT_EQ(Starte(), 1);
    // The Cabrillo preset replaces the stored columns during the run, so this also proves that
    // they are restored after a run through the window.
    EXPECT_EQ(Spaltenliste(), (std::vector<int>{2, 1})) << "the user's columns are back";
    const auto z = DateiZeilen(ordner / "c.cbr");
    EXPECT_NE(std::find_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("QSO: ", 0) == 0; }), z.end());
    // The window's field choice for CSV stays stored in the logbook.
    imFeldauswahl = [](TLogExportFeldauswahlForm& f) {
        f.BitBtn2Click();
        // The entries are picked in the order of the left list, and each click adds to the end of
        // the right one. Field 2 is met before field 19, which gives the stored order 2, 19.
        for (Integer i = 0; i < f.ListeLinks->Count(); ++i) {
            const String s = f.ListeLinks->Items().Get(i);
            if (s.rfind(u"(19)", 0) == 0 || s.rfind(u"(02)", 0) == 0) {
                f.ListeLinks->SetItemIndex(i);
                f.btnLinksRechtsClick();
            }
        }
        f.btnendekv4->Click();
    };
    Fenster(1, ordner / "c.csv", u"", u"", [](TLogExportEingForm& f) { f.btnauswahlkv4->Click(); });
    EXPECT_EQ(Starte(), 1);
    // CSV has no preset to undo, so a choice made in the window must survive the run, unlike the
    // Cabrillo columns above.
    EXPECT_EQ(Spaltenliste(), (std::vector<int>{2, 19}));
}

TEST_F(Dialog, TheFieldChoiceStoresUpTo72ColumnsAndFallsBackToTheStandard) {
    Spalten({2, 1});
    TLogExportFeldauswahlCtrl c(nullptr, logbuch);
    std::vector<String> links;
    // Records the left list at the first opening. The later hooks use positions from this copy, so
    // the test relies on the list being built in the same order each time.
    imFeldauswahl = [&](TLogExportFeldauswahlForm& f) {
        Bild(f, u"export_feldauswahl");
        for (Integer i = 0; i < f.ListeLinks->Count(); ++i) links.push_back(f.ListeLinks->Items().Get(i));
        f.btnabbruchkv4->Click();
    };
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(Spaltenliste(), (std::vector<int>{2, 1})) << "cancel changes nothing";
    ASSERT_FALSE(links.empty());
    // Field entries start with their number in brackets, so an entry without a bracket is a group
    // heading.
    const auto ueberschrift = std::find_if(links.begin(), links.end(), [](const String& s) { return s.find(u'(') == String::npos; });
    ASSERT_NE(ueberschrift, links.end()) << "the left list has group headings";
    const auto feld = std::find_if(links.begin(), links.end(), [](const String& s) { return s.rfind(u"(16)", 0) == 0; });
    ASSERT_NE(feld, links.end());

    imFeldauswahl = [&](TLogExportFeldauswahlForm& f) {
        f.BitBtn2Click();
        // A heading has no column number, and both ways of moving an entry, the button and the
        // drop, have to refuse it on their own.
        f.ListeLinks->SetItemIndex(Integer(ueberschrift - links.begin()));
        f.btnLinksRechtsClick();
        f.ListeRechtsLBDragDrop(f.ListeLinks, 5, 5);
        EXPECT_EQ(f.ListeRechtsLB->Count(), 0) << "a heading is not taken";
        f.ListeLinks->SetItemIndex(Integer(feld - links.begin()));
        f.btnLinksRechtsClick();
        f.ListeRechtsLBDragDrop(f.ListeLinks, 5, 5);
        EXPECT_EQ(f.ListeRechtsLB->Count(), 2) << "the same field twice gives two columns";
        f.btnendekv4->Click();
    };
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(Spaltenliste(), (std::vector<int>{16, 16}));

    // 80 entries: the 52nd in the last byte of the first list, the 53rd in the first of the second.
    TLogExportFeldauswahlCtrlRec r;
    r.tsrechts = std::make_unique<TStringList>();
    // The numbers run from 10 to 89, so they always have two digits and are never 0. A zero would
    // be trimmed from the end by Spaltenliste and falsify the count.
    for (int i = 1; i <= 80; ++i) r.tsrechts->Add(u"(" + IntToStr(10 + i % 80) + u")  X");
    c.SpeichereDatenRec(r);
    TLZuvuzev* ll = logbuch->getLLP();
    // Entry 52 carries 10 + 52 = 62 and is the last of the first list; entry 53 carries 63 and
    // opens the second.
    EXPECT_EQ(ll->ExportSpaltenIndexe[51], Byte(10 + 52 % 80));
    EXPECT_EQ(ll->ExportSpaltenIndexe2[0], Byte(10 + 53 % 80));
    EXPECT_EQ(ll->ExportSpaltenIndexe2[19], Byte(10 + 72 % 80));
    // Entry 72 fills the last place; entries 73 to 80 are dropped without an error.
    EXPECT_EQ(Spaltenliste().size(), 72u);

    // "alle löschen / Standard" with OK: the standard columns, shown again on the right.
    imFeldauswahl = [](TLogExportFeldauswahlForm& f) {
        EXPECT_EQ(U8(f.BitBtn2->Caption()), U8(Uebersetze(u"alle löschen / Standard")));
        f.BitBtn2Click();
        f.btnendekv4->Click();
    };
    EXPECT_TRUE(c.Execute());
    // The standard is stored as an empty list, not as a copy of its columns. InitDatenRec turns
    // the empty list into the standard columns when the dialog is filled again.
    EXPECT_TRUE(Spaltenliste().empty());
    TLogExportFeldauswahlCtrlRec neu;
    c.InitDatenRec(neu);
    EXPECT_GT(neu.tsrechts->Count(), 0);
}

TEST_F(Dialog, ASettingsFileReadsBackAndShortOrStrangeFilesTakeWhatTheyHold) {
    Spalten({2, 1, 29});
    TLogExportEingCtrl c(logbuch);
    TLogExportEingRec R;
    R.exportvon = Dates().DMYtoDate(1, 2, 2024);
    R.exportbis = Dates().DMYtoDate(3, 4, 2024);
    // The umlaut and the sharp s check that the name survives the way through the 8-bit code page
    // and back.
    R.Exportdatei = u"/tmp/grüße.adi";
    R.eart_itemindex_ = 14;
    R.checkqslsent_checked = true;
    R.cqslsent_text = u'Ä';
    R.ExportQSLr_s = u"YJ";
    R.ExportQSLszuY_s = u"Y";
    R.checkqslcomment2_checked = true;
    R.checkqslnicht_checked = true;
    R.seqslnicht_s = u"NB";
    R.checkendzeit_checked = true;
    R.rexportnach_b = 3;
    R.eexportnach_s = u"a@b.example";
    R.ExportQSLszuN_s = u"N";
    R.checkstationcallsign_checked = true;
    R.ExportQSLszuX1_s = u"R";
    R.ExportQSLszuX2_s = u"Q";
    R.estationcallsignzusatz_s = u"P";
    R.checkft4varasubmode_checked = true;
    R.checkqslcomment4_checked = true;
    const std::string b = c.AuswahlBytes(R);
    // The columns live in the logbook and not in the record. They are emptied here so that the
    // list compared below can only come from the bytes.
    Spalten({});
    TLogExportEingRec L;
    bool cm = false, sp = false;
    c.LeseAuswahlBytes(b, L, cm, sp);
    EXPECT_EQ(Spaltenliste(), (std::vector<int>{2, 1, 29}));
    EXPECT_TRUE(cm);
    EXPECT_EQ(L.exportvon, R.exportvon);
    EXPECT_EQ(L.exportbis, R.exportbis);
    EXPECT_EQ(U8(L.Exportdatei), U8(R.Exportdatei));
    EXPECT_EQ(L.eart_itemindex_, 14);
    EXPECT_EQ(L.cqslsent_text, u'Ä');
    for (auto [a, e] : {std::pair{L.ExportQSLr_s, R.ExportQSLr_s}, {L.seqslnicht_s, R.seqslnicht_s},
                        {L.eexportnach_s, R.eexportnach_s}, {L.ExportQSLszuX2_s, R.ExportQSLszuX2_s},
                        {L.estationcallsignzusatz_s, R.estationcallsignzusatz_s}})
        EXPECT_EQ(U8(a), U8(e));
    EXPECT_EQ(L.rexportnach_b, 3);
    EXPECT_TRUE(L.checkqslcomment2_checked && L.checkqslnicht_checked && L.checkendzeit_checked &&
                L.checkstationcallsign_checked && L.checkft4varasubmode_checked && L.checkqslcomment4_checked);
    // These three were left off before saving, so a flag read from a neighbour's place would show
    // here.
    EXPECT_FALSE(L.checkqslcomment_checked || L.checkqslcomment3_checked || L.checkfsk_checked);
    // The second save also covers the fields not compared one by one above.
    EXPECT_EQ(c.AuswahlBytes(L), b) << "saved again, the same bytes";

    // 80 bytes: columns and dates only; the mark becomes #0, the rest keeps its values.
    TLogExportEingRec K;
    // Values that the shortened file cannot contain; they show which fields the reader leaves
    // untouched.
    K.eexportnach_s = u"bleibt@example.org";
    K.cqslsent_text = u'X';
    K.eart_itemindex_ = 5;
    // The columns take 72 bytes and the two dates 8, so the cut falls exactly behind the dates.
    c.LeseAuswahlBytes(b.substr(0, 80), K, cm, sp);
    EXPECT_EQ(K.exportvon, R.exportvon);
    EXPECT_EQ(K.cqslsent_text, Char(0));
    EXPECT_EQ(U8(K.eexportnach_s), "bleibt@example.org");
    EXPECT_EQ(K.eart_itemindex_, 5);

    // Bytes that name no field read as empty columns; a list position beyond the list as ADIF.
    std::string fremd = b;
    // Offset 0 is the first entry of the first column list and offset 52 the first of the second,
    // so both lists are checked for an impossible number.
    fremd[0] = char(0xFF);
    fremd[52] = char(0xFF);
    // The kind's position lies behind the file name, whose length must be counted in code page
    // bytes. "/tmp/grüße.adi" has 14 there but 16 in UTF-8, so the offset is 72 + 8 + 1 + 14 = 95.
    const size_t artPos = 72 + 8 + 1 + StringToAnsi(R.Exportdatei).size();
    // 50 lies beyond the list's last position 16 and below the web kinds from 100, so it names no
    // kind at all.
    fremd[artPos] = char(50);
    TLogExportEingRec F;
    c.LeseAuswahlBytes(fremd, F, cm, sp);
    EXPECT_EQ(logbuch->getLLP()->ExportSpaltenIndexe[0], 0);
    EXPECT_EQ(logbuch->getLLP()->ExportSpaltenIndexe2[0], 0);
    EXPECT_EQ(F.eart_itemindex_, 0);
    EXPECT_EQ(ArtIndex2ExportArt(F.eart_itemindex_), eExportartADIF);
}

TEST_F(Dialog, TheWindowChecksTheFileAndTheFolderBeforeItCloses) {
    QSO({{1, u"2024-03-01"}, {2, u"DL1AA"}});
    const auto da = ordner / "da.adi";
    { std::ofstream(da) << "alt"; }
    struct Fall {
        std::filesystem::path datei;
        bool ja;
        const char* frage;
    };
    const std::string ueberschreiben = U8(Uebersetze(u"Überschreiben?")), anlegen = U8(Uebersetze(u"Ordner anlegen?"));
    // Both questions are answered with no: one for a file that exists, one for a folder that does
    // not.
    for (const Fall& f : {Fall{da, false, ueberschreiben.c_str()}, Fall{ordner / "neu" / "x.adi", false, anlegen.c_str()}}) {
        ueberschriften.clear();
        ja = f.ja;
        bool offen = false;
        String text;
        imFenster = [&](TLogExportEingForm& w) {
            w.eExportdatei->SetText(Utf8ToString(f.datei.string()));
            // Typed in before the refused start, to show that the window keeps its entries when it
            // stays open.
            w.dvon->SetText(u"2024-01-01");
            w.btnStartkv4->Click();
            // Has to be read inside the hook, while the window is still up. mrNone after the click
            // means that the start was refused and the window did not close.
            offen = w.ModalResult() == mrNone;
            text = w.dvon->Text();
        };
        EXPECT_EQ(Starte(), -1);
        EXPECT_TRUE(offen) << f.frage;
        EXPECT_EQ(U8(text), "2024-01-01");
        ASSERT_FALSE(ueberschriften.empty());
        EXPECT_EQ(ueberschriften.back(), f.frage);
    }
    // Refusing must leave the disk as it was: the old content is still in the file and no folder
    // was made.
    EXPECT_EQ(kv::test::DateiBytes(da), "alt");
    EXPECT_FALSE(std::filesystem::exists(ordner / "neu"));
    ja = true;
    Fenster(0, ordner / "neu2" / "x.adi");
    EXPECT_EQ(Starte(), 1);
    EXPECT_TRUE(std::filesystem::exists(ordner / "neu2" / "x.adi"));
}

TEST_F(Dialog, TheWindowSaysWhatIsMissingAndOffersTheFilesOfTheKind) {
    QSO({{1, u"2024-03-01"}, {2, u"DL1AA"}});
    TLogExportEingCtrl c(logbuch);
    TLogExportWerte w;
    bool anVorher = true, anNachher = false;
    imFenster = [&](TLogExportEingForm& f) {
        // Disabled by hand, so that only typing into a field can switch the button on again.
        f.btnStartkv4->SetEnabled(false);
        anVorher = f.btnStartkv4->Enabled();
        kv::test::TippeText(f.cqslsent, u"X");
        anNachher = f.btnStartkv4->Enabled();
        for (Integer pos : {14, 10, 7}) {
            f.eArt->SetItemIndex(pos);
            // Setting the list position from code is followed by an explicit call of the handler,
            // so that the file dialog opened next offers the files of the new kind.
            f.eArtChange(f.eArt);
            f.btnaendernkv4->Click();
        }
        Bild(f, u"export_cabrillo");
        f.eExportdatei->SetText(String());
        // The form keeps the file name in this member as well as in the edit field, so both are
        // emptied.
        f.ExportDatei.clear();
        // Ends the window with OK without pressing the start button, so the window's own checks
        // are passed over and the controller has to notice the missing name. Execute then reports
        // it and returns false.
        f.SetModalResult(mrOk);
    };
    EXPECT_FALSE(c.Execute(eExportWasLog, eExternNichts, false, w, String(), false));
    EXPECT_FALSE(anVorher);
    EXPECT_TRUE(anNachher);
    ASSERT_EQ(dateiDialoge.size(), 3u);
    EXPECT_NE(dateiDialoge[0].find("*.CSV"), std::string::npos) << dateiDialoge[0];
    EXPECT_NE(dateiDialoge[1].find("*.ADI"), std::string::npos) << dateiDialoge[1];
    EXPECT_NE(dateiDialoge[2].find("*.CBR"), std::string::npos) << dateiDialoge[2];
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), U8(Uebersetze(u"Kein Dateiname angegeben!")));
}

TEST_F(Dialog, TheExchangeDialogShowsTheLogDefaults) {
    TLogVorgabe* v = logbuch->getLogVorgabeP();
    // The log defaults hold the exchange fields as numbers, and the dialog shows them as texts: 59
    // as "lfd.Nummer", 7 as "DOK" and 0 as "---" for no field.
    v->RSTFeld2 = 59;
    v->RSTFeld3 = 7;
    v->RSTFeld4 = 0;
    v->NurRST = 0;
    TContestExportFelderCtrl c(nullptr, logbuch);
    imKontroll = [](TContestExportFelderForm& f) { Bild(f, u"export_kontrollnummer"); };
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(kontrollTexte, (std::vector<std::string>{"lfd.Nummer", "DOK", "---"}));
    // The controller hands the choice on as text, the form in which the contest lines expect RST2
    // to RST4.
    EXPECT_EQ(U8(c.RST2), "lfd.Nummer");
    EXPECT_FALSE(c.NurRST);
}

}  // namespace
}  // namespace exporttest
