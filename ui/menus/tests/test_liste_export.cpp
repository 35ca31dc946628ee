// The HTML and CSV list exports through the tool facade: the HTML page line by line from a stored
// layout (markup in the data escaped, UTF-8 declared and written, the flag column left out), the
// CSV with its quoting and the fixed-width text, the stored export type and file names, the two
// file errors, a cancelled run, and a list outside its table view.
#include "common/listen_fixture.h"

#include "foundation/message_boxes.h"
#include "ui/menus/html_dialog.h"
#include "ui/menus/liste_export.h"
#include "ui/menus/tools_fkt.h"

#include <filesystem>

namespace {

// Each test sets up the list, stores a target file name under the list's folder key, runs the
// export through the tool facade and compares the file on disk. Exportiere answers the modal
// dialog from inside its handler, so the export has already run when the facade call returns. The
// fixture replaces the Go2Internet hook and records what the export wants to show, so no browser
// starts.
class ListeExport : public ListenTest {
protected:
    // Paths handed to the Go2Internet hook, in call order; an empty vector proves that nothing was
    // opened.
    std::vector<String> geoeffnet;

    void SetUp() override {
        ListenTest::SetUp();
        // Starts from the hooks already installed and changes one member; a fresh struct would
        // drop the others.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(z); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it has to go before the fixture does.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = nullptr;
        SetMessageDialogHooks(h);
        ListenTest::TearDown();
    }
    // Runs the export with OK (`vorher` may change the dialog first); answers its result.
    template <class Form>
    TModalResult Exportiere(std::function<void(Integer, TZDVonBis*)> start, Antworten& a,
                            std::function<void(Form*)> vorher = nullptr) {
        // Stays mrNone if the dialog never opens. The handler refers to this local and to
        // `vorher`, so it is valid only during this call and `start` must finish the dialog before
        // it returns.
        TModalResult r = mrNone;
        a.Auf<Form>([&](Form* f) {
            if (vorher) vorher(f);
            f->btnendekv4->Click();
            // The click runs the whole export, so the result is final here: mrOk after a full run,
            // mrCancel if Cancel was clicked during it, mrNone after an error.
            r = f->ModalResult();
            // Without this click the modal dialog would wait for ever. `r` was read before it and
            // still tells the error from a cancel.
            if (r == mrNone) f->btnabbruchkv4->Click();  // an error kept it open
        });
        a.Installiere();
        // The 0 is a placeholder: the callers' lambdas ignore it and pass their own list number,
        // which has to match the folder key they stored.
        start(0, &bereich);
        return r;
    }
};

// Builds a layout whose neighbouring slots mostly differ, so that a style taken from the wrong
// slot shows up as a difference from kSeite.
THTMLDialogEinstellung Layout() {
    THTMLDialogEinstellung e;
    e.ok = 255;
    // Holds all three characters that break markup, because this text goes into both the page
    // title and the heading.
    e.ueberschrift = u"Log <Fieldday> & Co";
    e.zabstand = 4;
    // The first two entries only pad the array, as the loop starts at 2. A TColor keeps red in its
    // lowest byte, so the page shows the bytes reversed: 0x123456 becomes #563412. Slots 2 to 5
    // are the first cell, the caption row, the left column and the content; 6 is the table and 7
    // the page background.
    const TColor z[] = {0, 0, 0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0xABCDEF, 0x010203};
    for (size_t k = 2; k <= 7; ++k) e.zfarbe[k] = z[k];
    // Border colours 1 to 5 land in the red byte: slot 2 gives #010000 for the first cell, slot 6
    // gives #050000 for the table.
    for (size_t k = 2; k <= 6; ++k) e.rfarbe[k] = TColor(k - 1);
    // Uses the same slots as the border colours. Slot 3 is 0 on purpose: the caption row then gets
    // border-style none instead of solid.
    const Byte d[] = {0, 0, 1, 0, 2, 1, 3};
    for (size_t k = 2; k <= 6; ++k) e.rdicke[k] = d[k];
    const char16_t* n[] = {u"", u"Arial", u"Verdana", u"Tahoma", u"Courier New", u"Georgia"};
    const SmallInt s[] = {0, 16, 9, 10, 11, 12};
    // The style is a bit set: 1 is bold, 2 italic and 3 both, so slot 4 comes out as
    // "bold,italic". Slot 1 is the heading, 2 to 5 follow the order of the cell kinds.
    const Byte st[] = {0, 1, 0, 2, 3, 0};
    for (size_t k = 1; k <= 5; ++k) {
        e.fname[k] = n[k];
        e.fsize[k] = s[k];
        e.fstyle[k] = st[k];
    }
    e.fcolor[1] = 0x0000FF;
    return e;
}

// The expected page for Layout() with plain LF line ends; the test converts them with MitCRLF. The
// script element in the first data row stands here unescaped and is replaced by its escaped form
// in the test, while the second row is already escaped.
const char* const kSeite = R"(<!doctype html public "-//w3c//dtd html 4.0 transitional//en">
<html>
<head>
  <meta http-equiv="Content-Type" content="text/html; charset=utf-8">
   <meta http-equiv="pragma" content="no-cache">
   <meta http-equiv="Content-Language" content="de">
   <meta name="ProgId" content="Korvane https://korvane.example">
   <meta name="Author" content="DL1ABC">
   <title>Log &lt;Fieldday&gt; &amp; Co DL1ABC</title>
   <style type="text/css">
   <!--
     body {
       margin-left:0;
       margin-right:0;
       margin-top:0;
       margin-bottom:0;
       background-color:#030201;
       font-size:10pt;
       font-family:Arial;
       font-weight:normal;
     }
     h1 { /* Überschrift */
      color:#FF0000;
      font-size:16pt;
      font-family:Arial;
      font-weight:bold;
     }
     table.tabelle { /* gesamte Tabelle */
      background-color:#EFCDAB;
      border-width:3;
      border-style:solid;
      border-color:#050000;
      border-collapse:collapse;
      padding:0;
      margin:0;
      vertical-align:middle;
     }
     td.erste { /* erste Zelle links oben */
      background-color:#FF0000;
      border-width:1;
      border-style:solid;
      border-color:#010000;
      padding:4;
      margin:0;
      vertical-align:middle;
     }
     p.erste { /* erste Zelle links oben */
      color:#000000;
      font-size:9pt;
      font-family:Verdana;
      font-weight:normal;
      text-align:center;
     }
     td.kopf { /* Kopfzeile */
      background-color:#00FF00;
      border-width:0;
      border-style:none;
      border-color:#020000;
      padding:4;
      margin:0;
      vertical-align:middle;
     }
     p.kopf { /* Kopfzeile */
      color:#000000;
      font-size:10pt;
      font-family:Tahoma;
      font-weight:italic;
      text-align:center;
     }
     td.links { /* linke Spalte */
      background-color:#0000FF;
      border-width:2;
      border-style:solid;
      border-color:#030000;
      padding:4;
      margin:0;
      vertical-align:middle;
     }
     p.links { /* linke Spalte */
      color:#000000;
      font-size:11pt;
      font-family:Courier New;
      font-weight:bold,italic;
      text-align:left;
     }
     td.inhalt { /* Inhalt */
      background-color:#563412;
      border-width:1;
      border-style:solid;
      border-color:#040000;
      padding:4;
      margin:0;
      vertical-align:middle;
      align:left;
     }
     p.inhalt { /* Inhalt */
      color:#000000;
      font-size:12pt;
      font-family:Georgia;
      font-weight:normal;
     }
   //-->
   </style>
</head>
 
<body>
<center>
<h1>Log &lt;Fieldday&gt; &amp; Co (DL1ABC)</h1>
<table cellpadding='0' cellspacing='0' class='tabelle'>
<tr>
<td class='erste'><p class='erste'>Call</p></td><td class='kopf'><p class='kopf'>Name &lt;Op&gt;</p></td>
</tr>
<tr>
<td class='links'><p class='links'>DL1AAA</p></td><td class='inhalt'><p class='inhalt'>Jürgen <script>alert(1)</script></p></td>
</tr>
<tr>
<td class='links'><p class='links'>F5ABC</p></td><td class='inhalt'><p class='inhalt'>A&amp;B &quot;x&quot; y</p></td>
</tr>
</table>
<p>erstellt von Korvane (https://korvane.example)</p>
</center>
</body>
</html>
)";

// Puts a CR before each LF. The input must hold bare LFs, since an existing CR LF would become CR
// CR LF.
std::string MitCRLF(std::string s) {
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

TEST_F(ListeExport, TheHTMLPageFollowsTheLayoutLineByLineWithTheDataEscaped) {
    // The slot number, the number in the folder key and the one passed to DoListeHTML must all be
    // 21, or the dialog would not find this layout and file.
    Layout().Schreibe(HTMLDialogEintrag(*oSetups->getWeitere(), 21));
    const String datei = Pfad("log.html");
    Verzeichnisse().SchreibePrim(datei, u"htmldruck 21", u"");
    // Together with PVBConst 1 this drops the first column, which is why kSeite starts with Call
    // although three titles are set.
    oSetups->getAnimation()->Flaggenlist = true;
    bereich.PVBConst = 1;
    liste.titel = {u"Flagge", u"Call", u"Name <Op>"};
    bereich.zeilen = {u"DE;DL1AAA;Jürgen <script>alert(1)</script>;", u"F;F5ABC;A&B \"x\" y;"};
    Antworten a;
    String hinweis;
    const TModalResult r = Exportiere<TToolsListeHTMLForm>(
        [](Integer, TZDVonBis* b) { oToolsFkt->DoListeHTML(21, b); }, a, [&](TToolsListeHTMLForm* f) {
            hinweis = f->lalle->Caption();
            SaveFormScreenshot(f, u"menus_listehtml");
        });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(hinweis, Uebersetze(u"Darstellung der gesamten Liste"));
    std::string erwartet = MitCRLF(kSeite);
    // The script of the data shows as text.
    const std::string roh = "Jürgen <script>alert(1)</script>";
    // Replaces the first and only occurrence. If the row in kSeite is changed without `roh`, find
    // gives npos and replace throws std::out_of_range.
    erwartet.replace(erwartet.find(roh), roh.size(), "Jürgen &lt;script&gt;alert(1)&lt;/script&gt;");
    EXPECT_EQ(LiesDatei(StringToUtf8(datei)), erwartet);
    EXPECT_EQ(geoeffnet, (std::vector<String>{datei}));
}

TEST_F(ListeExport, CSVQuotesWhatNeedsItAndTheTextPadsEachColumn) {
    liste.titel = {u"Call", u"Name;Vorname", u"Info \"neu\""};
    // These fields force each rule. The semicolon inside the name needs quotes in the CSV and
    // turns into a comma in the text. The CR LF stays inside quotes in the CSV but becomes two
    // blanks in the text, so "Zeile1  Zeile2" counts 14 characters and its column is 16 wide.
    bereich.zeilen = {u"\"DL1AAA\";\"Mayer; Jürgen\";\"Zeile1\r\nZeile2\";", u"\"DL2BBB\";\"\";\"kurz\";"};
    struct Fall {
        bool csv;
        // Expected bytes, not UTF-8: the ü is the single byte FC in both kinds of file, unlike in
        // the HTML page.
        std::string inhalt;
    };
    // Text widths: 6, 13 and 14 characters, each padded by two; an empty field is all blanks.
    const Fall faelle[] = {
        {true,
         "Call;\"Name;Vorname\";\"Info \"\"neu\"\"\";\r\n"
         "DL1AAA;\"Mayer; J\xFCrgen\";\"Zeile1\r\nZeile2\";\r\n"
         "DL2BBB;;kurz;\r\n"},
        {false,
         "Call    Name,Vorname   Info \"neu\"      \r\n"
         "DL1AAA  Mayer, J\xFCrgen  Zeile1  Zeile2  \r\n"
         "DL2BBB  " + std::string(15, ' ') + "kurz" + std::string(12, ' ') + "\r\n"},
    };
    for (const Fall& f : faelle) {
        const String datei = Pfad(f.csv ? "liste.csv" : "liste.txt");
        Verzeichnisse().SchreibePrim(datei, u"exportl 16", u"");
        Antworten a;
        const TModalResult r = Exportiere<TToolsListeCSVForm>(
            [](Integer, TZDVonBis* b) { oToolsFkt->DoListeCSV(16, b); }, a, [&](TToolsListeCSVForm* form) {
                (f.csv ? form->rcsv : form->rtxt)->SetChecked(true);
                if (!f.csv) SaveFormScreenshot(form, u"menus_listecsv");
            });
        EXPECT_EQ(r, mrOk);
        EXPECT_EQ(LiesDatei(StringToUtf8(datei)), f.inhalt) << f.csv;
        // The array counts from 0, so list 16 has entry 15; 0 stands for CSV and 1 for text.
        EXPECT_EQ(oSetups->getWeitere()->ExportdialogEinstellungcsv[15], f.csv ? 0 : 1);
    }
    EXPECT_TRUE(geoeffnet.empty());  // only the HTML page is opened
}

TEST_F(ListeExport, TheChosenFileGetsTheEndingOfTheTypeAndCancelStoresNothing) {
    liste.titel = {u"Call"};
    bereich.zeilen = {u"DL1AAA;"};
    // A search for a dot in the whole path would take "punkt/export" for an ending and add none.
    const std::string ordner = tmp / "mit.punkt";
    std::filesystem::create_directory(ordner);
    // Chosen through the file button without an ending, in a folder whose name has a dot: the
    // save dialog gives it the type's ending.
    Antworten a;
    a.datei = Utf8ToString(ordner + "/export");
    std::vector<String> filter;
    // Stands in for the system's save dialog: it notes the filter offered and answers OK with the
    // name that has no ending.
    a.system = [&](const TDialogRequest& q) {
        filter.push_back(q.Filter);
        TDialogAnswer x;
        x.Result = mrOk;
        x.Value = a.datei;
        return x;
    };
    Exportiere<TToolsListeCSVForm>([](Integer, TZDVonBis* b) { oToolsFkt->DoListeCSV(16, b); }, a,
                                   [](TToolsListeCSVForm* f) {
                                       // The type has to be set before the file button is clicked,
                                       // because the filter and the added ending follow the type
                                       // chosen at that moment.
                                       f->rtxt->SetChecked(true);
                                       f->btndatei->Click();
                                   });
    String gespeichert;
    Verzeichnisse().FindePrim(u"exportl 16", u"", gespeichert);
    EXPECT_EQ(gespeichert, Utf8ToString(ordner + "/export.TXT"));
    EXPECT_EQ(filter, (std::vector<String>{Uebersetze(u"Textdateien") + u" (*.TXT)|*.TXT"}));
    EXPECT_TRUE(std::filesystem::exists(ordner + "/export.TXT"));

    // Back to CSV and cancelled: neither the type nor the file changes; the stored name keeps its
    // ending when the type changes with OK.
    Antworten b;
    b.Auf<TToolsListeCSVForm>([](TToolsListeCSVForm* f) {
        EXPECT_TRUE(f->rtxt->Checked());
        f->rcsv->SetChecked(true);
        f->btnabbruchkv4->Click();
    });
    b.Installiere();
    oToolsFkt->DoListeCSV(16, &bereich);
    EXPECT_EQ(oSetups->getWeitere()->ExportdialogEinstellungcsv[15], 1);
    Antworten c;
    Exportiere<TToolsListeCSVForm>([](Integer, TZDVonBis* z) { oToolsFkt->DoListeCSV(16, z); }, c,
                                   [](TToolsListeCSVForm* f) { f->rcsv->SetChecked(true); });
    Verzeichnisse().FindePrim(u"exportl 16", u"", gespeichert);
    EXPECT_EQ(gespeichert, Utf8ToString(ordner + "/export.TXT"));
    // The content is CSV although the name ends in .TXT: the type decides the format, the stored
    // name only the place.
    EXPECT_EQ(LiesDatei(ordner + "/export.TXT"), "Call;\r\nDL1AAA;\r\n");

    // The keys of the folder list carry the number right-aligned in three characters.
    EXPECT_EQ(ListenOrdnerSchluessel(u"htmldruck", 9), u"htmldruck  9");
    EXPECT_EQ(ListenOrdnerSchluessel(u"htmldruck", 21), u"htmldruck 21");
    EXPECT_EQ(ListenOrdnerSchluessel(u"exportl", 16), u"exportl 16");
}

TEST_F(ListeExport, WithoutAFileOrWhereItCannotBeMadeTheErrorKeepsTheDialogOpen) {
    liste.titel = {u"Call"};
    bereich.zeilen = {u"DL1AAA;"};
    struct Fall {
        bool html;
        std::string datei;  // empty: none stored
        String fehler;
    };
    // The folder "fehlt" is never created, so the file cannot be made in it.
    const String fehlt = Pfad("fehlt/liste.x");
    const Fall faelle[] = {
        {true, "", Uebersetze(u"Kein Dateiname angegeben!")},
        {false, "", Uebersetze(u"Kein Dateiname angegeben!")},
        {true, StringToUtf8(fehlt), Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + fehlt + u")"},
        {false, StringToUtf8(fehlt), Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + fehlt + u")"},
    };
    for (const Fall& f : faelle) {
        // Removes the names stored by earlier cases; the cases with an empty `datei` depend on
        // finding none.
        Verzeichnisse().DatVerzeichnisse->Clear();
        if (!f.datei.empty()) Verzeichnisse().SchreibePrim(Utf8ToString(f.datei), f.html ? u"htmldruck  9" : u"exportl  9", u"");
        Antworten a;
        const TModalResult r =
            f.html ? Exportiere<TToolsListeHTMLForm>([](Integer, TZDVonBis* b) { oToolsFkt->DoListeHTML(9, b); }, a)
                   : Exportiere<TToolsListeCSVForm>([](Integer, TZDVonBis* b) { oToolsFkt->DoListeCSV(9, b); }, a);
        EXPECT_EQ(r, mrNone) << f.html;
        ASSERT_EQ(a.meldungen.size(), 1u);
        // Searches within the message, as the recorded text may hold more than the error itself.
        EXPECT_NE(a.meldungen[0].find(f.fehler), String::npos) << StringToUtf8(a.meldungen[0]);
    }
    EXPECT_TRUE(geoeffnet.empty());
}

TEST_F(ListeExport, ACancelledPageIsCompleteButNotOpenedAndTheViewComesBack) {
    const String datei = Pfad("abbruch.html");
    Verzeichnisse().SchreibePrim(datei, u"htmldruck 20", u"");
    liste.titel = {u"Call"};
    liste.layout = ebrLayoutListe2;
    for (int i = 1; i <= 5; ++i) bereich.zeilen.push_back(u"DL" + IntToStr(i) + u"X;");
    TToolsListeHTMLForm* form = nullptr;
    // The index counts from 0, so Cancel comes while the third record, DL3X, is being checked:
    // DL1X and DL2X are already written, DL3X is not. `form` is set by `vorher` just before OK is
    // clicked.
    bereich.beimPruefen = [&](size_t i) {
        if (i == 2 && form) form->btnabbruchkv4->Click();
    };
    Antworten a;
    const TModalResult r = Exportiere<TToolsListeHTMLForm>([](Integer, TZDVonBis* b) { oToolsFkt->DoListeHTML(20, b); },
                                                           a, [&](TToolsListeHTMLForm* f) { form = f; });
    EXPECT_EQ(r, mrCancel);
    const std::string s = LiesDatei(StringToUtf8(datei));
    EXPECT_NE(s.find("DL2X"), std::string::npos);
    EXPECT_EQ(s.find("DL3X"), std::string::npos);
    // A cancel ends only the rows; the closing lines are still written, so the file remains a
    // whole page.
    EXPECT_TRUE(s.ends_with("</html>\r\n"));
    EXPECT_TRUE(geoeffnet.empty());
    // The list showed its table view for the run only, without a notice.
    EXPECT_EQ(liste.wechsel, (std::vector<enumbrLayoutInhalt>{ebrLayoutLang, ebrLayoutListe2}));
    EXPECT_TRUE(a.meldungen.empty());
}

}  // namespace
