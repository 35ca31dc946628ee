// The rich text control: RTF in and out, lines over formatted paragraphs, attributes of the
// selection, and the format-range measure.
#include "platform/gfx/printers.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace kv::detail {
void PrintTo(const RichParagraph& p, std::ostream* os) {
    *os << "{align " << p.alignment;
    for (const auto& r : p.runs)
        *os << " [" << StringToUtf8(r.text) << "|" << StringToUtf8(r.font) << "|" << r.size << "|" << r.style << "|"
            << r.color << "]";
    *os << "}";
}
}  // namespace kv::detail

namespace {

using kv::detail::ParseRtf;
using kv::detail::RichParagraph;
using kv::detail::RichRun;
using kv::detail::WriteRtf;

RichRun Base() {
    RichRun r;
    r.font = u"Courier New";
    r.size = 10;
    r.color = clBlack;
    return r;
}

std::vector<RichParagraph> Parse(const std::string& rtf) {
    std::vector<RichParagraph> out;
    EXPECT_TRUE(ParseRtf(rtf, Base(), out)) << rtf;
    return out;
}

String Plain(const RichParagraph& p) {
    String s;
    for (const auto& r : p.runs) s += r.text;
    return s;
}

TEST(RichEditRtf, ReadsFormattingOfRunsAndParagraphs) {
    auto ps = Parse(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Writer 1.0;}{\\info{\\title Titel}}"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 Normal \\b fett\\b0  und \\i kursiv\\i0\\par\r\n"
        "\\pard\\qc\\cf1\\fs32 rot gro\\'df\\cf0\\par\r\n"
        "\\pard\\qr{\\f1\\ul Mitte\\ulnone } \\u8364?\\line zweite \\{x\\}\\\\\\par\r\n"
        "}");
    ASSERT_EQ(ps.size(), 4u);  // the last \par leaves an empty paragraph behind
    EXPECT_TRUE(ps[3].runs.empty());

    ASSERT_EQ(ps[0].runs.size(), 4u);
    EXPECT_EQ(ps[0].runs[0].text, u"Normal ");
    EXPECT_EQ(ps[0].runs[0].font, u"Arial");
    EXPECT_EQ(ps[0].runs[0].size, 10);
    EXPECT_EQ(ps[0].runs[0].style, 0u);
    EXPECT_EQ(ps[0].runs[1].text, u"fett");
    EXPECT_EQ(ps[0].runs[1].style, TFontStyles(fsBold));
    EXPECT_EQ(ps[0].runs[2].text, u" und ");  // the blank after \b0 is its delimiter
    EXPECT_EQ(ps[0].runs[3].style, TFontStyles(fsItalic));
    EXPECT_EQ(ps[0].alignment, taLeftJustify);

    EXPECT_EQ(ps[1].alignment, taCenter);
    ASSERT_EQ(ps[1].runs.size(), 1u);
    EXPECT_EQ(ps[1].runs[0].text, u"rot groß");
    EXPECT_EQ(ps[1].runs[0].color, TColor(0x0000FF));
    EXPECT_EQ(ps[1].runs[0].size, 16);

    EXPECT_EQ(ps[2].alignment, taRightJustify);
    EXPECT_EQ(Plain(ps[2]), String(u"Mitte €") + Char(11) + u"zweite {x}\\");
    EXPECT_EQ(ps[2].runs[0].font, u"Courier New");
    EXPECT_EQ(ps[2].runs[0].style, TFontStyles(fsUnderline));
    EXPECT_EQ(ps[2].runs[0].size, 16);  // \fs32 of the paragraph before was never reset
}

TEST(RichEditRtf, ForeignAndBrokenInput) {
    std::vector<RichParagraph> out{RichParagraph{}};
    EXPECT_FALSE(ParseRtf("Nur Text {\\rtf1}", Base(), out));
    EXPECT_EQ(out.size(), 1u);  // untouched
    // Text the RTF does not format takes the base; unbalanced and deep groups end the read
    // without harm; binary data and unknown destinations are skipped.
    auto ps = Parse("{\\rtf1 ohne Tabelle");
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0].runs.at(0).font, u"Courier New");
    EXPECT_EQ(ps[0].runs.at(0).text, u"ohne Tabelle");
    std::string deep = "{\\rtf1 a" + std::string(5000, '{') + "b" + std::string(5000, '}') + "c}";
    EXPECT_EQ(Plain(Parse(deep).at(0)), u"abc");
    EXPECT_EQ(Plain(Parse("{\\rtf1 x{\\*\\unbekannt y}{\\pict\\bin4 {}\\ z}w}").at(0)), u"xw");
    EXPECT_EQ(Plain(Parse("{\\rtf1 \\fs999999999999 \\u-10179?\\'").at(0)), String(1, Char(0xD83D)));
    EXPECT_EQ(Parse("{\\rtf1 \\fs999999999999 a}").at(0).runs.at(0).size, 10);
}

TEST(RichEditRtf, WritesWhatItReads) {
    std::vector<RichParagraph> ps(3);
    ps[0].runs = {RichRun{u"Kopf ", u"Arial", 14, fsBold, clRed}, RichRun{u"{x}\\ äé€", u"Arial", 10.5, 0, clBlack}};
    ps[1].alignment = taCenter;
    ps[1].runs = {RichRun{String(u"eins") + Char(11) + u"zwei\tdrei", u"Times New Roman", 9, fsItalic | fsUnderline, clBlue}};
    ps[2].alignment = taRightJustify;
    ps[2].runs = {RichRun{u"Ende", u"Courier New", 10, fsStrikeOut, clBlack}};
    std::string rtf = WriteRtf(ps);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    for (unsigned char c : rtf) EXPECT_LT(c, 128);
    EXPECT_EQ(Parse(rtf), ps);
    // A last empty paragraph (text ending with a paragraph break) comes back as well, with the
    // alignment of the one before (paragraph settings last until \pard).
    ps.push_back(RichParagraph{taRightJustify, {}});
    EXPECT_EQ(Parse(WriteRtf(ps)), ps);
}

class RichEdit : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        form = std::make_unique<TForm>(nullptr);
        edit = new TRichEdit(form.get());
        edit->SetParent(form.get());
        edit->Font().SetName(u"Arial");
        edit->Font().SetSize(10);
    }
    std::unique_ptr<TForm> form;
    TRichEdit* edit = nullptr;
};

TEST_F(RichEdit, LinesKeepTheFormattingOfOtherLines) {
    EXPECT_EQ(edit->Lines().Count(), 0);
    edit->Lines().Add(u"eins");
    edit->Lines().Add(u"zwei");
    edit->Lines().Add(u"drei");
    EXPECT_EQ(edit->Lines().Count(), 3);
    EXPECT_EQ(edit->Text(), u"eins\r\nzwei\r\ndrei\r\n");
    EXPECT_EQ(edit->GetTextLen(), 15);  // one position per paragraph end
    // "zwei" bold through the selection, "drei" centred.
    edit->SetSelStart(5);
    edit->SetSelLength(4);
    EXPECT_EQ(edit->SelText(), u"zwei");
    edit->SelAttributes().SetStyle(fsBold);
    edit->SelAttributes().SetColor(clRed);
    EXPECT_EQ(edit->SelAttributes().Style(), TFontStyles(fsBold));
    edit->SetSelStart(11);
    edit->Paragraph().SetAlignment(taCenter);
    EXPECT_EQ(edit->Paragraph().Alignment(), taCenter);
    edit->SetAlign(alClient);
    form->Show();
    SaveFormScreenshot(form.get(), u"vcl_richedit");

    edit->Lines().Insert(0, u"null");
    edit->Lines().Put(1, u"EINS");
    edit->Lines().Delete(3);
    ASSERT_EQ(edit->Lines().Count(), 3);
    EXPECT_EQ(edit->Lines().Get(0), u"null");
    EXPECT_EQ(edit->Lines().Get(1), u"EINS");
    EXPECT_EQ(edit->Lines().Get(2), u"zwei");
    auto ps = edit->Paragraphs();
    ASSERT_GE(ps.size(), 3u);
    ASSERT_EQ(ps[2].runs.size(), 1u);
    EXPECT_EQ(ps[2].runs[0].style, TFontStyles(fsBold));
    EXPECT_EQ(ps[2].runs[0].color, clRed);
    EXPECT_EQ(ps[0].runs.at(0).font, u"Arial");
    EXPECT_EQ(ps[0].runs.at(0).style, 0u);
    edit->Lines().Delete(2);
    edit->Lines().Delete(1);
    edit->Lines().Delete(0);
    EXPECT_EQ(edit->Lines().Count(), 0);
    EXPECT_THROW(edit->Lines().Delete(0), EStringListError);
}

TEST_F(RichEdit, LoadsAndSavesRtfAndPlainText) {
    QTemporaryDir dir;
    auto path = [&](const char* n) { return kv::detail::FromQString(dir.filePath(QString::fromLatin1(n))); };
    edit->SetRtfText("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 a\\b b\\b0\\par\\qc c}");
    edit->Lines().SaveToFile(path("t.rtf"));
    edit->Clear();
    EXPECT_EQ(edit->GetTextLen(), 0);
    edit->Lines().LoadFromFile(path("t.rtf"));
    auto ps = edit->Paragraphs();
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[0].runs.at(1).text, u"b");
    EXPECT_EQ(ps[0].runs.at(1).style, TFontStyles(fsBold));
    EXPECT_EQ(ps[0].runs.at(0).size, 12);
    EXPECT_EQ(ps[1].alignment, taCenter);

    // Plain text takes the control's font; a file that is not there raises and keeps the text.
    {
        std::ofstream f(StringToUtf8(path("t.txt")), std::ios::binary);
        f << "Zeile 1\r\n{\\rtf nicht am Anfang\r\n\xe4";
    }
    edit->Font().SetName(u"Courier New");
    edit->Lines().LoadFromFile(path("t.txt"));
    ASSERT_EQ(edit->Lines().Count(), 3);
    EXPECT_EQ(edit->Lines().Get(2), u"ä");
    EXPECT_EQ(edit->Paragraphs()[0].runs.at(0).font, u"Courier New");
    EXPECT_THROW(edit->Lines().LoadFromFile(path("fehlt.rtf")), EFOpenError);
    EXPECT_EQ(edit->Lines().Count(), 3);
    // PlainText: RTF is read and written as text.
    edit->SetPlainText(true);
    edit->Lines().LoadFromFile(path("t.rtf"));
    EXPECT_EQ(edit->Lines().Get(0).rfind(u"{\\rtf1", 0), 0u);
    edit->Lines().SaveToFile(path("p.txt"));
    std::ifstream in(StringToUtf8(path("p.txt")), std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str().rfind("{\\rtf1\\ansi", 0), 0u);
}

// Measuring a range on the raster printer: what fits, where the next page starts.
TEST_F(RichEdit, FormatRangeAnswersTheFirstCharacterThatDidNotFit) {
    TPrinter& p = Printer();
    p.EnableRasterPrinter(true);
    auto names = p.Printers();
    p.SetPrinterIndex(Integer(std::find(names.begin(), names.end(), TPrinter::RasterPrinterName()) - names.begin()));
    for (int i = 0; i < 10; ++i) edit->Lines().Add(u"Zeile " + IntToStr(i));
    Integer len = edit->GetTextLen();
    TFormatRange fr;
    fr.hdc = fr.hdcTarget = p.Handle();
    fr.rc = Rect(0, 0, 1440 * 4, 1440 * 8);  // 4 x 8 inches: room for all
    fr.rcPage = fr.rc;
    fr.chrg = {0, -1};
    EXPECT_EQ(edit->Perform(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&fr)), len);
    fr.rc.Bottom = 700;  // 35 points: room for about three lines of 10 points
    LRESULT next = edit->Perform(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&fr));
    ASSERT_GT(next, 0);
    ASSERT_LT(next, len);
    Integer lines = 0;
    for (Integer pos = 0, i = 0; i < edit->Lines().Count(); ++i) {
        if (pos == next) lines = i;
        pos += Length(edit->Lines().Get(i)) + 1;
    }
    EXPECT_GE(lines, 2);  // it breaks at a line start
    EXPECT_LE(lines, 4);
    // Even a rectangle lower than one line takes a line, so that printing gets on.
    fr.rc.Bottom = 10;
    fr.chrg = {int(next), -1};
    EXPECT_EQ(edit->Perform(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&fr)), next + Length(edit->Lines().Get(lines)) + 1);
    EXPECT_EQ(edit->Perform(EM_FORMATRANGE, 0, 0), 0);
    EXPECT_EQ(edit->Perform(WM_GETTEXTLENGTH, 0, 0), len);
}


// The clipboard menu of the memo dialog: copy all, paste, undo.
TEST_F(RichEdit, ClipboardAndUndo) {
    edit->SetRtfText("{\\rtf1 a{\\b b}}");
    edit->SelectAll();
    edit->CopyToClipboard();
    edit->SetSelStart(edit->GetTextLen());
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), u"abab");
    auto ps = edit->Paragraphs();
    ASSERT_EQ(ps.at(0).runs.size(), 4u);  // the pasted text keeps its bold run
    EXPECT_EQ(ps[0].runs[3].style, TFontStyles(fsBold));
    ASSERT_TRUE(edit->CanUndo());
    edit->Undo();
    EXPECT_EQ(edit->Text(), u"ab");
    edit->SetSelStart(0);
    edit->SetSelLength(1);
    edit->CutToClipboard();
    EXPECT_EQ(edit->Text(), u"b");
    EXPECT_TRUE(edit->Modified());
}

}  // namespace
