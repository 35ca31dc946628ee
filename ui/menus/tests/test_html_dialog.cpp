// The HTML layout dialog: the stored 680 bytes, the first call with its defaults, the editors each
// element enables, the preview of a border width, "Standard ", the font line, and storing with
// the file name's ending.
#include "common/listen_fixture.h"

#include "ui/menus/html_dialog.h"
#include "ui/menus/tools_fkt.h"

#include <cstring>

namespace {

class HTMLDialog : public ListenTest {};

// Fills every group of the entry, checks single bytes at fixed offsets, then reads the bytes back
// and writes them again. The offsets are the stored format, so moving one would make existing
// entries unreadable.
TEST(HTMLDialogEintrag, SixHundredEightyBytesAtTheirOffsets) {
    THTMLDialogEinstellung e;
    e.ok = 255;
    // Longer than the field on purpose, to show the cut. The umlaut in front shows that a
    // character takes one byte, 0xDC.
    e.ueberschrift = String(130, u'U');
    e.ueberschrift[0] = u'Ü';
    e.zabstand = 6;
    // The arrays are indexed by element number, and the ranges differ: cell colours exist for 2 to
    // 7, frames for 2 to 6, fonts for 1 to 5.
    for (size_t k = 2; k <= 7; ++k) e.zfarbe[k] = TColor(0x010000 * k + 0x11);
    for (size_t k = 2; k <= 6; ++k) e.rfarbe[k] = TColor(0x100 * k);
    for (size_t k = 2; k <= 6; ++k) e.rdicke[k] = Byte(k);
    for (size_t k = 1; k <= 5; ++k) {
        e.fname[k] = String(100, char16_t(u'a' + k));
        e.fsize[k] = SmallInt(-k);
        e.fcolor[k] = TColor(k);
        e.fstyle[k] = Byte(k % 4);
        e.fausrichtung[k] = Byte(10 + k);
    }
    e.dummy.fill(7);
    std::array<Byte, 680> b{};
    // A byte that Schreibe left out would stay 0xEE here but 0 in the second buffer, so the
    // comparison of the two buffers also proves that all 680 bytes are written.
    b.fill(0xEE);
    e.Schreibe(b.data());
    // The layout follows from the field sizes: heading 1 to 100 with its length byte, distance
    // 101, cell colours from 102, frame colours from 126, widths from 146, five names of 96 bytes
    // from 151, sizes from 631, font colours from 641, styles from 661, alignments from 666 and
    // nine spare bytes from 671.
    EXPECT_EQ(b[0], 255);
    EXPECT_EQ(b[1], 99);  // heading cut to 99 characters
    EXPECT_EQ(b[2], 0xDC);
    EXPECT_EQ(b[101], 6);
    EXPECT_EQ(b[102], 0x11);  // zfarbe of element 2, little-endian
    // Element 2 holds 0x020011, stored as 11 00 02 00, so its third byte is 2.
    EXPECT_EQ(b[104], 2);
    EXPECT_EQ(b[126 + 4 * 4 + 1], 6);  // rfarbe of element 6
    EXPECT_EQ(b[150], 6);              // rdicke of element 6
    EXPECT_EQ(b[151], 95);             // font names cut to 95
    EXPECT_EQ(b[151 + 96 * 4 + 1], 'f');
    EXPECT_EQ(b[631], 0xFF);  // fsize of element 1: -1
    EXPECT_EQ(b[641 + 4 * 4], 5);
    // Style of element 5: 5 % 4 = 1.
    EXPECT_EQ(b[661 + 4], 1);
    EXPECT_EQ(b[666], 11);
    EXPECT_EQ(b[671], 7);
    EXPECT_EQ(b[679], 7);
    const THTMLDialogEinstellung z = THTMLDialogEinstellung::Lies(b.data());
    std::array<Byte, 680> b2{};
    z.Schreibe(b2.data());
    EXPECT_EQ(b, b2);
    EXPECT_EQ(z.ueberschrift, e.ueberschrift.substr(0, 99));
    EXPECT_EQ(z.fname[3], String(95, u'd'));
}

TEST_F(HTMLDialog, ElementsEnableTheirEditorsAndTheChoicesAreStored) {
    // Collects what the handler sees while the dialog is open. The comparisons follow after it has
    // closed.
    struct Gesehen {
        String ueberschrift, datei, schriftzeile;
        std::vector<std::array<bool, 5>> frei;  // font, background, border colour, width, distance
        bool rahmenWeg = false;
        TColor standardZelle = 0;
    };
    Gesehen g;
    Antworten a;
    // Has no ending on purpose, since storing is expected to append ".html".
    const String seite = Pfad("seite");
    // Answers the font, colour and file dialogs that the buttons open, telling them apart by the
    // kind of request.
    a.system = [&](const TDialogRequest& q) {
        TDialogAnswer x;
        x.Result = mrOk;
        if (q.Kind == dkFont) {
            x.FontName = u"Verdana";
            x.FontSize = 14;
            x.FontStyle = fsBold;
            x.FontColor = clNavy;
        } else if (q.Kind == dkColor) {
            x.Color = TColor(0x336699);
        } else {
            x.Value = seite;
        }
        return x;
    };
    a.Auf<TToolsHTMLDialogForm>([&](TToolsHTMLDialogForm* f) {
        g.ueberschrift = f->eueberschrift->Text();
        g.datei = f->ldatei->Caption();
        auto frei = [&] {
            g.frei.push_back({f->btnschrift->Enabled(), f->btnzelle->Enabled(), f->btnrfarbe->Enabled(),
                              f->erdicke->Enabled(), f->eabstand->Enabled()});
        };
        frei();
        // The order of the labels must match the rows of the expected table below, whose first row
        // is the state before any click.
        for (TLabel* l : {f->Label2, f->Label5, f->Label4, f->Label6, f->Label8, f->Label14, f->Label1, f->Label11}) {
            l->Click();
            frei();
        }
        // Header row: border width 0 hides its cells' frames.
        f->Label4->Click();
        // The editors act on the element clicked last, here the header row.
        f->erdicke->SetText(u"0");
        g.rahmenWeg = true;
        for (TShape* s : f->Zellen)
            if (s->Tag() == 13) g.rahmenWeg = g.rahmenWeg && s->Pen().Style() == psClear;
        // A colour for the content cells, then "Standard " takes it back; the heading stays.
        f->eueberschrift->SetText(u"Meine Liste");
        f->Label8->Click();
        f->btnzelle->Click();
        f->lstandard->Click();
        // Read from the form's own settings before OK stores them. The content cells are element
        // 5, and the colour dialog had just set them to 0x336699.
        g.standardZelle = f->iHTMLdialogEinstellung.zfarbe[5];
        // The heading's font, and the file.
        f->Label2->Click();
        f->btnschrift->Click();
        g.schriftzeile = f->lschrift->Caption();
        f->btndatei->Click();
        SaveFormScreenshot(f, u"menus_htmldialog");
        f->btnEndekv4->Click();
    });
    a.Installiere();
    // The number selects both the 680-byte entry and the file path kept under "htmldruck 21".
    EXPECT_TRUE(oToolsFkt->DoHtmlDialog(21));

    EXPECT_EQ(g.ueberschrift, u"");
    EXPECT_EQ(g.datei, Uebersetze(u"bitte auswählen"));
    using F = std::array<bool, 5>;
    const std::vector<F> erwartet = {
        {false, false, false, false, false},  // nothing chosen yet
        {true, false, false, false, false},   // heading: font only
        {true, true, true, true, true},       // first cell
        {true, true, true, true, true},       // header row
        {true, true, true, true, true},       // first column
        {true, true, true, true, true},       // content
        {false, true, true, true, false},     // table
        {false, true, false, false, false},   // page: background only
        {false, false, false, false, false},  // the plain "1.Spalte" text
    };
    EXPECT_EQ(g.frei, erwartet);
    EXPECT_TRUE(g.rahmenWeg);
    EXPECT_EQ(g.standardZelle, TColor(0xEFFFFF));
    EXPECT_EQ(g.schriftzeile, u"Schrift: Verdana  14pt " + Uebersetze(u"fett"));

    const THTMLDialogEinstellung e = THTMLDialogEinstellung::Lies(HTMLDialogEintrag(*oSetups->getWeitere(), 21));
    EXPECT_EQ(e.ok, 255);
    EXPECT_EQ(e.ueberschrift, u"Meine Liste");
    EXPECT_EQ(e.fname[1], u"Verdana");
    EXPECT_EQ(e.fsize[1], 14);
    EXPECT_EQ(e.fstyle[1], 1);
    EXPECT_EQ(e.fcolor[1], clNavy);
    EXPECT_EQ(e.rdicke[3], 1);  // "Standard " came after the width
    // The distance, too, holds its default after "Standard ".
    EXPECT_EQ(e.zabstand, 5);
    String datei;
    Verzeichnisse().FindePrim(u"htmldruck 21", u"", datei);
    EXPECT_EQ(datei, seite + u".html");
}

TEST_F(HTMLDialog, CancelKeepsTheStoredLayoutAndFile) {
    THTMLDialogEinstellung e;
    e.ok = 255;
    e.ueberschrift = u"Alt";
    // Writes straight into the stored entry, so the dialog starts from an existing layout instead
    // of the first-call defaults.
    e.Schreibe(HTMLDialogEintrag(*oSetups->getWeitere(), 13));
    Verzeichnisse().SchreibePrim(u"/tmp/alt.html", u"htmldruck 13", u"");
    String datei;
    Antworten a;
    a.Auf<TToolsHTMLDialogForm>([&](TToolsHTMLDialogForm* f) {
        datei = f->ldatei->Caption();
        EXPECT_EQ(f->eueberschrift->Text(), u"Alt");
        f->eueberschrift->SetText(u"Neu");
        f->btnabbruchkv4->Click();
    });
    a.Installiere();
    EXPECT_FALSE(oToolsFkt->DoHtmlDialog(13));
    EXPECT_EQ(datei, u"/tmp/alt.html");
    // Reads the entry anew: the changed heading lived in the form and was dropped with Cancel.
    EXPECT_EQ(THTMLDialogEinstellung::Lies(HTMLDialogEintrag(*oSetups->getWeitere(), 13)).ueberschrift, u"Alt");
}

TEST_F(HTMLDialog, AKeptDialogServesTheNextCallUntilTheSettingsChange) {
    std::vector<TToolsHTMLDialogForm*> formen;
    Antworten a;
    a.Auf<TToolsHTMLDialogForm>([&](TToolsHTMLDialogForm* f) {
        formen.push_back(f);
        f->btnabbruchkv4->Click();
    });
    a.Installiere();
    // Without preloading no form is kept between calls, and comparing the pointers would mean
    // nothing.
    ASSERT_TRUE(kv::detail::DialogPreload());  // scheme 3 preloads forms
    oToolsFkt->DoHtmlDialog(15);
    oToolsFkt->DoHtmlDialog(16);
    // Raises the settings number, which makes the kept form outdated for the next call.
    oSetups->IncSetupID();
    oToolsFkt->DoHtmlDialog(16);
    ASSERT_EQ(formen.size(), 3u);
    // Layouts 15 and 16 share one form, so it has to load the entry anew at each call.
    EXPECT_EQ(formen[0], formen[1]);
    EXPECT_NE(formen[1], formen[2]);  // changed settings: a freshly built form
}

}  // namespace
