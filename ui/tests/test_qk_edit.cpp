// The entry field: its list of earlier values, side buttons, unlock button, caption emphasis and
// placeholder, and the typed values written and read through it.
#include "ui_fixture.h"
#include "foundation/dictionary.h"

#include "foundation/dates.h"
#include "platform/gfx/icon_fonts.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"
#include "platform/vcl/input_sim.h"
#include "ui/widgets/qk_edit.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test starts with one field, eCall, and a caption tied to it through FocusControl, which the
// emphasis, the hints and the accelerator letter rely on. The form owns the controls; tmp is a
// scratch folder for list files and the opener script.
class QkEditTest : public UiTest {
protected:
    std::unique_ptr<TqkForm> form;
    TqkEdit* edit = nullptr;
    TLabel* label = nullptr;
    fs::path tmp;

    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"EditForm");
        form->SetBounds(50, 50, 360, 260);
        label = new TLabel(form.get());
        label->SetParent(form.get());
        label->SetBounds(10, 12, 60, 16);
        label->SetCaption(u"&Rufzeichen");
        edit = NeuesEdit(u"eCall", 90, 10);
        label->SetFocusControl(edit);
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        tmp = fs::temp_directory_path() / ("kv_qkedit_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
    }
    void TearDown() override {
        form.reset();
        fs::remove_all(tmp);
        // The opener is a process-wide setting and may point to a script in the folder just
        // removed, so it is cleared for the tests that follow.
        kv::sys::SetShellOpenProgram("");
        UiTest::TearDown();
    }
    // The form becomes both owner and parent, so callers never delete the returned field.
    TqkEdit* NeuesEdit(const String& name, Integer x, Integer y) {
        auto* e = new TqkEdit(form.get());
        e->SetName(name);
        e->SetParent(form.get());
        e->SetBounds(x, y, 160, 23);
        return e;
    }
    // The box is made only when there is something to hold, so a missing box reads as an empty
    // list. Items come in display order, newest first.
    std::vector<String> Liste(TqkEdit* e) {
        std::vector<String> r;
        if (e->Auswahlbox())
            for (Integer i = 0; i < e->Auswahlbox()->Items().Count(); ++i) r.push_back(e->Auswahlbox()->Items().Get(i));
        return r;
    }
    void Zeige() {
        form->Show();
        WarteBis([&] { return form->Visible(); });
        Application->ProcessMessages();
    }
};

// ---------------------------------------------------------------------------------------------
// Selection list

TEST_F(QkEditTest, SelectionListKeepsTwentyDistinctValuesNewestFirst) {
    edit->AddAuswahl(u"  ");
    EXPECT_EQ(edit->Auswahlbox(), nullptr) << "a blank value is not added while LeerErlaubt is off";
    edit->AddAuswahl(u"DL1ABC");
    ASSERT_NE(edit->Auswahlbox(), nullptr);
    EXPECT_TRUE(edit->btnauswahlbox == nullptr || !edit->btnauswahlbox->Visible()) << "one entry: no drop-down button";
    edit->AddAuswahl(u"DL2XYZ");
    ASSERT_NE(edit->btnauswahlbox, nullptr);
    EXPECT_TRUE(edit->btnauswahlbox->Visible());
    // V3 to V21 are 19 values; with the two calls they make 21, one more than fits, so DL1ABC as
    // the oldest falls out.
    for (int i = 3; i <= 21; ++i) edit->AddAuswahl(u"V" + IntToStr(i));
    std::vector<String> l = Liste(edit);
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l.front(), u"V21");
    EXPECT_EQ(l.back(), u"DL2XYZ") << "the 21st distinct value drops the oldest";
    // A value already in the list moves to the front and does not appear twice, so the count stays
    // at 20.
    edit->AddAuswahl(u"V5");
    l = Liste(edit);
    EXPECT_EQ(l.size(), 20u);
    EXPECT_EQ(l.front(), u"V5");
    EXPECT_EQ(std::count(l.begin(), l.end(), u"V5"), 1);
    edit->AddAuswahl(u"v5");
    EXPECT_EQ(Liste(edit).front(), u"v5") << "the comparison is case-sensitive";
    // With LeerErlaubt on, the empty text becomes an entry like any other.
    edit->LeerErlaubt = true;
    edit->AddAuswahl(u"");
    EXPECT_EQ(Liste(edit).front(), u"");
}

TEST_F(QkEditTest, SelectionListAsTextAndAsFile) {
    // Each part is added at the front in turn, so the last one, c, ends up on top.
    edit->LoadAuswahlListe_(u"a;b;c");
    EXPECT_EQ(Liste(edit), (std::vector<String>{u"c", u"b", u"a"}));
    String s = u"unverändert";
    // With false as first argument the string passed in must come back untouched; with true it
    // receives the list in display order.
    edit->SaveAuswahlListe(false, s);
    EXPECT_EQ(s, u"unverändert");
    edit->SaveAuswahlListe(true, s);
    EXPECT_EQ(s, u"c;b;a");

    const String datei = Utf8ToString((tmp / "auswahl.txt").string());
    edit->SaveAuswahl(datei);
    TqkEdit* zweites = NeuesEdit(u"eZwei", 90, 60);
    // Unlike loading from text, loading from a file keeps the saved order. The 12 becomes the
    // number of rows the drop-down shows.
    zweites->LoadAuswahl(datei, 12, false);
    EXPECT_EQ(Liste(zweites), (std::vector<String>{u"c", u"b", u"a"}));
    EXPECT_EQ(zweites->Auswahlbox()->DropDownCount(), 12);
    zweites->LoadAuswahl(Utf8ToString((tmp / "fehlt.txt").string()), 8, false);
    EXPECT_EQ(Liste(zweites).size(), 3u) << "a missing file leaves the list alone";
    // The folder does not exist, so the write fails; saving the list must swallow that and not
    // throw.
    EXPECT_NO_THROW(edit->SaveAuswahl(Utf8ToString((tmp / "kein" / "ordner.txt").string())));

    edit->SetValue(String());
    EXPECT_EQ(edit->Auswahlbox(), nullptr) << "an empty text with LeerErlaubt off removes the list";
    EXPECT_EQ(edit->btnauswahlbox, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Typed values

TEST_F(QkEditTest, DecimalReadingAcceptsTheComma) {
    edit->SetDataType(dtDouble);
    const struct {
        const char16_t* text;
        // Text that is not a number as a whole reads as 0, not as its readable start: 3,5a gives 0
        // and not 3.5. The case -0,5 guards the sign when the whole part is zero, and 3,05 the
        // zero right after the comma.
        double wert;
    } faelle[] = {
        {u"3,25", 3.25}, {u"3,", 3}, {u",5", 0.5}, {u"-3,5", -3.5}, {u"-0,5", -0.5}, {u"3,5a", 0},
        {u"3.5", 3.5},   {u"3,05", 3.05}, {u"abc", 0}, {u"1.2.3", 0}, {u"", 0},
    };
    for (const auto& f : faelle) {
        edit->SetText(f.text);
        // No case expects -99, so a call that leaves the variable untouched fails, even where 0 is
        // the expected result.
        double d = -99;
        edit->GetValueX(d);
        EXPECT_DOUBLE_EQ(d, f.wert) << U8(f.text);
    }
    edit->SetDataType(dtInteger);
    edit->SetText(u"abc");
    Integer i = -1;
    edit->GetValueX(i);
    EXPECT_EQ(i, 0);
    edit->SetDataType(dtChar);
    // Leading blanks are skipped and the first other character counts: blanks alone give the zero
    // character, and the Q of Qz is taken.
    edit->SetText(u"   ");
    Char c = u'x';
    edit->GetValueX(c);
    EXPECT_EQ(c, Char(0));
    edit->SetText(u"  Qz ");
    edit->GetValueX(c);
    EXPECT_EQ(c, u'Q');
}

TEST_F(QkEditTest, NumbersGoThroughThePicture) {
    // The digit placeholder 9 is stored as #, so both spellings lead to the same picture.
    edit->SetPictureMask(qkstring255("999.99"));
    EXPECT_EQ(edit->PictureMask().view(), "###.##");

    TqkEdit* d = NeuesEdit(u"eD", 90, 60);
    // No picture is set here; writing the first value gives the field the default one of its data
    // type, with two decimals for a double and three places for a byte.
    d->SetDataType(dtDouble);
    d->SetValue(14.25);
    EXPECT_EQ(d->PictureMask().view(), "########.##");
    EXPECT_EQ(d->Text(), u"14.25");
    // The text now reads 14.3 while the last value written is 14.25. Writing 14.25 again is no
    // change, so the text stays; 7.5 is one, so the text is formatted anew.
    d->SetText(u"14,3");  // typed by the user
    d->SetValue(14.25);
    EXPECT_EQ(d->Text(), u"14,3") << "the same value again keeps what was typed";
    d->SetValue(7.5);
    EXPECT_EQ(d->Text(), u"7.50");
    double gelesen = 0;
    d->SetText(u"7,1");
    d->GetValueX(gelesen);
    d->SetValue(gelesen);
    EXPECT_EQ(d->Text(), u"7,1") << "writing back what was read leaves the text as typed";

    TqkEdit* b = NeuesEdit(u"eB", 90, 90);
    b->SetDataType(dtByte);
    b->SetValue(Byte(200));
    EXPECT_EQ(b->PictureMask().view(), "###");
    EXPECT_EQ(b->Text(), u"200");
}

TEST_F(QkEditTest, SlashedZerosAreShownAndReadBack) {
    edit->MitNull = true;
    edit->SetValue(String(u"A0B"));
    // The zero is shown as U+00D8 and turned back on reading, so callers only meet the plain 0.
    EXPECT_EQ(edit->Text(), u"A\u00D8B");
    String s;
    edit->GetValue(s);
    EXPECT_EQ(s, u"A0B");
    qkstring255 k;
    // The second argument limits the length: A0B cut to two characters is A0, counted after the
    // zeros are turned back.
    edit->GetValue(k, 2);
    EXPECT_EQ(k.view(), "A0");
}

TEST_F(QkEditTest, SixByteRealRoundTrip) {
    edit->SetDataType(dtReal);
    // Five decimals are what the text can carry, hence the tolerance of 1e-5 after the trip
    // through the field; 123456.78125 uses all five.
    edit->SetPictureMask(qkstring255("########.#####"));
    for (double v : {0.0, 1.0, -3.5, 14.074, 0.5, 123456.78125}) {
        const TReal48 r = kv::detail::DoubleZuReal48(v);
        // The tolerance grows with the value, as the rounding error of a mantissa does: 2 to the
        // power -39 is about 1.8e-12, below 1e-11. For 0.0 it is zero, so zero must convert
        // exactly.
        EXPECT_NEAR(kv::detail::Real48ZuDouble(r), v, std::fabs(v) * 1e-11) << "39 bits of mantissa";
        edit->SetValue(r);
        TReal48 zurueck;
        edit->GetValueX(zurueck);
        EXPECT_NEAR(kv::detail::Real48ZuDouble(zurueck), v, 1e-5) << v;
    }
    // The layout: exponent byte with bias 129, sign in the top bit of the last byte.
    const TReal48 eins = kv::detail::DoubleZuReal48(-1.0);
    // -1.0 is 1.0 times 2 to the power 0, so the exponent byte holds the bare bias 129. The
    // leading 1 is not stored and the fraction is empty, which leaves only the sign bit, 0x80, in
    // the last byte.
    EXPECT_EQ(eins.b[0], 129);
    EXPECT_EQ(eins.b[5], 0x80);
    // Dividing by the value turns the check into a relative one, so the same limit serves 1e30 and
    // 1e-30. These values skip the field, whose five decimals could not show the small ones.
    for (double v : {1e30, 1e-30, -2.5e-10}) EXPECT_NEAR(kv::detail::Real48ZuDouble(kv::detail::DoubleZuReal48(v)) / v, 1, 1e-11);
}

TEST_F(QkEditTest, ValuesOutOfReachKeepTheLastWrittenOne) {
    edit->SetDataType(dtInteger);
    edit->SetValue(Integer(123456789));
    // Nine digits do not fit the eight places, so the field shows asterisks. Reading cannot take
    // the number from that text and returns the value written last.
    EXPECT_EQ(edit->Text(), u"********") << "too wide for the picture";
    Integer i = 0;
    edit->GetValueX(i);
    EXPECT_EQ(i, 123456789);

    TqkEdit* w = NeuesEdit(u"eW", 90, 60);
    w->SetDataType(dtWord);
    w->SetValue(Word(1200));
    // A Word ends at 65535, and cutting 70000 to 16 bits would give 70000 - 65536 = 4464. The
    // reader is to get the last good value, 1200, instead.
    w->SetText(u"70000");  // pasted
    Word gelesen = 0;
    w->GetValueX(gelesen);
    EXPECT_EQ(gelesen, 1200) << "no silent wrap to 4464";

    TqkEdit* r = NeuesEdit(u"eR", 90, 90);
    r->SetDataType(dtSingle);
    // The picture has two places before the point and 1234.5 needs four, so the number must
    // survive a text that cannot show it.
    r->SetPictureMask(qkstring255("##.#"));
    r->SetValue(1234.5f);
    float f = 0;
    r->GetValueX(f);
    EXPECT_FLOAT_EQ(f, 1234.5f);

    Zeige();
    // SetText above went past the key check; typed keys are tested one at a time. 7000 is still
    // within a Word, and the next 0 would make 70000.
    w->SetText(String());
    kv::test::TippeText(w, u"70000");
    EXPECT_EQ(w->Text(), u"7000") << "the digit that leaves the range is refused";
    TqkEdit* b = NeuesEdit(u"eBy", 90, 120);
    b->SetDataType(dtByte);
    // The 6 would make 256 and is refused; the 7 is then tried against 25, would make 257 and is
    // refused as well.
    kv::test::TippeText(b, u"2567");
    EXPECT_EQ(b->Text(), u"25");
}

TEST_F(QkEditTest, DateAndTimeInputIsCompleted) {
    edit->SetText(u"1230");
    edit->KorrekturZeitEingabe();
    EXPECT_EQ(edit->Text(), u"12:30");
    edit->SetText(u"0");
    edit->KorrekturDatumEingabe();
    EXPECT_EQ(edit->Text(), Dates().TodayStringUTC(u"yyyy-mm-dd"));
}

// ---------------------------------------------------------------------------------------------
// Side buttons

TEST_F(QkEditTest, DisabledFieldGetsAnUnlockButtonInTheBundledSymbolFont) {
    int klicks = 0;
    // The sender has to be the field, not the button that was pressed, so that one handler can
    // serve several fields.
    edit->onEntsperren = [&](TObject* s) {
        EXPECT_EQ(s, edit);
        ++klicks;
    };
    Zeige();
    edit->SetEnabled(false);
    TqkEditBtn* k = edit->BtnEntsperren();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Parent(), form.get()) << "the button lives beside the field, in its parent";
    EXPECT_TRUE(k->Visible());
    EXPECT_TRUE(k->Enabled());
    // The caption is a code from the icon font and means nothing in another one, so both are
    // checked only if the fonts could be registered.
    if (kv::gfx::RegisterIconFonts()) {
        EXPECT_EQ(k->Font().Name(), kv::gfx::kFontMDL2);
        EXPECT_EQ(k->Caption(), String(1, Char(0xE1F7)));
    }
    // The hint begins with the caption of the field's label, taken without the accelerator mark:
    // &Rufzeichen becomes Rufzeichen.
    EXPECT_EQ(k->Hint(), u"Rufzeichen: " + Uebersetze(u"Eingabefeld freigeben"));
    // Although it is a child of the form, the button sits inside the field's own width.
    EXPECT_GT(k->Left(), edit->Left());
    EXPECT_LE(k->Left() + k->Width(), edit->Left() + edit->Width());
    kv::test::KlickeMaus(k, 2, 2);
    EXPECT_EQ(klicks, 1);
    SaveFormScreenshot(form.get(), u"qkedit-entsperren");
    // Enabling the field removes the button altogether, so a pointer kept from before, such as k,
    // must not be used any more.
    edit->SetEnabled(true);
    EXPECT_EQ(edit->BtnEntsperren(), nullptr);
    // The field is hidden before it is disabled, so the button is created for an invisible field
    // and has to start out hidden.
    edit->SetVisible(false);
    edit->SetEnabled(false);
    ASSERT_NE(edit->BtnEntsperren(), nullptr);
    EXPECT_FALSE(edit->BtnEntsperren()->Visible()) << "it follows the field's visibility";
    edit->SetVisible(true);
    EXPECT_TRUE(edit->BtnEntsperren()->Visible());
}

TEST_F(QkEditTest, LinkButtonOpensTheTextThroughTheDesktopOpener) {
    const fs::path skript = tmp / "oeffne.sh", aus = tmp / "ziel";
    // The script writes its first argument to a side file and renames it at the end, so the
    // waiting loop never finds a half-written result. printf adds no line break, which lets the
    // text be compared exactly.
    std::ofstream(skript) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << aus.string() << ".tmp'\nmv '" << aus.string()
                          << ".tmp' '" << aus.string() << "'\n";
    ::chmod(skript.c_str(), 0755);
    kv::sys::SetShellOpenProgram(skript.string());
    edit->ShowBtnExecute(true, false, nullptr, ecNormal);
    ASSERT_NE(edit->btnexecute, nullptr);
    EXPECT_EQ(edit->btnexecute->Hint(), Uebersetze(u"Dokument oder Webseite \u00F6ffnen"));
    Zeige();
    const struct {
        const char16_t* text;
        const char* ziel;
    } faelle[] = {
        {u"www.darc.de", "http://www.darc.de"},
        {u"WwW.x.de/@y", "http://WwW.x.de/@y"},
        {u"dl1abc@darc.de", "mailto:dl1abc@darc.de"},
        {u"MailTo:a@b.de", "MailTo:a@b.de"},
        {u"https://x.de/u/@y", "https://x.de/u/@y"},
        {u"DØ1 $(touch x); y", "D01 $(touch x); y"},
    };
    for (const auto& f : faelle) {
        // The previous case's result must go first, or the loop below would stop at once and read
        // the old text.
        fs::remove(aus);
        edit->SetText(f.text);
        kv::test::KlickeMaus(edit->btnexecute, 3, 3);
        // The opener runs as its own process, so the test polls for its file, for at most 300
        // times 10 ms, or three seconds.
        for (int i = 0; i < 300 && !fs::exists(aus); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(aus);
        std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(got, f.ziel) << U8(f.text);
    }
    // Had a shell evaluated $(touch x), a file named x would now lie in the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
    edit->SetText(String());
    fs::remove(aus);
    kv::test::KlickeMaus(edit->btnexecute, 3, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(aus)) << "an empty field opens nothing";
}

TEST_F(QkEditTest, TypingHidesTheExecuteButtonUntilTheFieldIsLeft) {
    int uebernommen = 0;
    // With the second argument on and a handler given, a press calls that handler; the link test
    // passes false and gets the text opened.
    edit->ShowBtnExecute(true, true, [&](TObject*) { ++uebernommen; }, ecUpperCase);
    TqkEdit* anderes = NeuesEdit(u"eAnders", 90, 60);
    Zeige();
    kv::test::KlickeMaus(edit->btnexecute, 3, 3);
    EXPECT_EQ(uebernommen, 1);
    kv::test::TippeText(edit, u"dl");
    EXPECT_EQ(edit->Text(), u"DL") << "the execute button sets the field's character case";
    EXPECT_FALSE(edit->btnexecute->Visible());
    // Leaving the field is what brings the button back, so the focus has to move to another
    // control.
    anderes->SetFocus();
    EXPECT_TRUE(edit->btnexecute->Visible());
    edit->ShowBtnExecute(false, true, nullptr, ecNormal);
    EXPECT_EQ(edit->btnexecute, nullptr);
}

TEST_F(QkEditTest, OwnEnterHandlerIsKeptWhenSideButtonsAreMade) {
    int eigene = 0;
    // The handler has to be in place before ShowBtnDoc, which hooks only the events that are still
    // free: here OnExit, but not OnEnter.
    edit->OnEnter = [&](TObject*) { ++eigene; };
    edit->ShowBtnDoc(true);
    ASSERT_NE(edit->btndoc, nullptr);
    EXPECT_EQ(edit->btndoc->Hint(), Uebersetze(u"Dokument suchen"));
    EXPECT_TRUE(edit->OnExit != nullptr) << "the free handlers are hooked";
    TqkEdit* anderes = NeuesEdit(u"eAnders", 90, 60);
    Zeige();
    // Showing the form may already have given the field the focus. Moving it away and clearing the
    // counter makes the next SetFocus one real, countable entry.
    anderes->SetFocus();
    eigene = 0;
    edit->SetFocus();
    EXPECT_EQ(eigene, 1);
    EXPECT_FALSE(label->Font().Style() & fsBold) << "the edit's own entry handling was not hooked";
    edit->ShowBtnDoc(false);
    EXPECT_EQ(edit->btndoc, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Focus emphasis and placeholder

TEST_F(QkEditTest, CaptionIsEmphasisedWhileTheFieldHasTheFocus) {
    edit->InitEnterExit();
    // The accelerator mark is dropped from the placeholder, so &Call eingeben shows as Call
    // eingeben.
    edit->showLabelHint(true, u"&Call eingeben", form.get());
    TqkEdit* anderes = NeuesEdit(u"eAnders", 90, 60);
    anderes->showLabelHint(true, u"Name", form.get());
    anderes->ShowBtnDoc(true);
    anderes->LoadAuswahlListe_(u"Anna;Bernd");
    // This locked field with its unlock button is only there for the screenshots; no check below
    // reads it.
    TqkEdit* gesperrt = NeuesEdit(u"eGesperrt", 90, 100);
    gesperrt->onEntsperren = [](TObject*) {};
    gesperrt->SetText(u"DL0XX");
    gesperrt->SetEnabled(false);
    edit->ErstellePAccChar();
    edit->ZeigePAccChar(true);
    // Taken before the form is shown, because showing can give the field the focus and with it the
    // emphasis colour.
    const TColor farbe = label->Font().Color();
    Zeige();
    ASSERT_NE(edit->labelhint_, nullptr);
    EXPECT_EQ(edit->labelhint_->Caption(), u"Call eingeben");
    // The letter is the one marked in the label's caption, the R of &Rufzeichen.
    EXPECT_EQ(edit->PAccChar()->Caption(), u"R");
    EXPECT_TRUE(edit->PAccChar()->Visible());
    SaveFormScreenshot(form.get(), u"qkedit-felder");
    // The focus goes away and back so that the field is really entered; SetFocus on a field that
    // already has it would be no entry.
    anderes->SetFocus();
    edit->SetFocus();
    EXPECT_FALSE(edit->labelhint_->Visible());
    EXPECT_TRUE(label->Font().Style() & fsBold);
    EXPECT_NE(label->Font().Color(), farbe);
    EXPECT_EQ(edit->GetFocusLabel(), label);
    SaveFormScreenshot(form.get(), u"qkedit-fokus");
    anderes->SetFocus();
    EXPECT_FALSE(label->Font().Style() & fsBold);
    EXPECT_EQ(label->Font().Color(), farbe);
    EXPECT_TRUE(edit->labelhint_->Visible()) << "empty again on exit: the placeholder returns";

    // The field does not have the focus here, so the placeholder has to follow the text itself and
    // not just entry and exit.
    edit->SetText(u"DL1ABC");
    EXPECT_FALSE(edit->labelhint_->Visible()) << "a text set from code never lies under the placeholder";
    edit->SetText(String());
    EXPECT_TRUE(edit->labelhint_->Visible());

    edit->SetReadOnly(true);
    edit->SetFocus();
    EXPECT_FALSE(label->Font().Style() & fsBold) << "a read-only field does not emphasise its caption";
    EXPECT_FALSE(edit->labelhint_->Visible()) << "but still hides its placeholder";
}

// A caption sized by pixels and cut to its text: while emphasised it is widened to show the bold
// text whole; on leaving it gets back the exact pixel height, place and width, in any font.
TEST_F(QkEditTest, TheEmphasisedCaptionIsShownWholeAndLeavesNoTrace) {
    edit->InitEnterExit();
    TqkEdit* anderes = NeuesEdit(u"eAnders", 90, 60);
    // With AutoSize on, the label would follow its text by itself and hide whether the field
    // widens it and puts it back.
    label->SetAutoSize(false);
    for (const char16_t* schrift : {u"Arial", u"DejaVu Sans"}) {
        SCOPED_TRACE(StringToUtf8(schrift));
        label->Font().SetName(schrift);
        label->Font().SetHeight(-13);
        // The canvas has a font of its own. It must be given the label's before measuring, here
        // for the normal text and again below for the bold one, or the widths belong to another
        // font.
        label->Canvas().Font().Assign(label->Font());
        label->SetBounds(10, 12, label->Canvas().TextWidth(label->Caption()), 16);
        // The rectangle is taken while the field does not have the emphasis on a fresh size, and
        // the whole of it, not just the width, has to come back after leaving.
        const TRect vorher = label->BoundsRect();
        Zeige();
        anderes->SetFocus();
        edit->SetFocus();
        ASSERT_TRUE(label->Font().Style() & fsBold);
        label->Canvas().Font().Assign(label->Font());
        EXPECT_GE(label->Width(), label->Canvas().TextWidth(label->Caption()));
        anderes->SetFocus();
        EXPECT_EQ(label->Font().Height(), -13);
        EXPECT_EQ(label->BoundsRect(), vorher);
    }
    // A layout pass gives the caption its font and place while the field has the focus: leaving
    // keeps them and only ends the emphasis.
    edit->SetFocus();
    label->Font().SetName(u"DejaVu Sans");
    // Clearing the style takes the bold away, as a layout pass does that assigns a complete font;
    // leaving the field must not answer by putting the earlier font and place back.
    label->Font().SetStyle(0);
    label->Font().SetHeight(-17);
    label->SetBounds(10, 40, 120, 20);
    anderes->SetFocus();
    EXPECT_EQ(label->Font().Height(), -17);
    EXPECT_EQ(label->Font().Name(), u"DejaVu Sans");
    EXPECT_EQ(label->BoundsRect(), Bounds(10, 40, 120, 20));
    EXPECT_FALSE(label->Font().Style() & fsBold);

    // The same for a caption that took its parent's font when the field got the focus (the entry
    // gives its first field the focus before its layout pass sizes the captions): leaving keeps
    // the layout's font and does not fall back to the parent's smaller one.
    label->SetParentFont(true);
    form->Font().SetName(u"DejaVu Sans");
    form->Font().SetHeight(-11);
    // Makes sure the label really follows its parent, at -11, before the field is entered;
    // otherwise the check for -13 further down would prove nothing.
    ASSERT_EQ(label->Font().Height(), -11);
    edit->SetFocus();
    ASSERT_TRUE(label->Font().Style() & fsBold);
    label->Font().SetName(u"Arial");
    label->Font().SetStyle(0);
    label->Font().SetHeight(-13);
    // The layout's font is now the label's own. If leaving switched ParentFont on again, the label
    // would drop back to DejaVu Sans at -11.
    label->SetParentFont(false);
    anderes->SetFocus();
    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->Font().Height(), -13);
    EXPECT_EQ(label->Font().Name(), u"Arial");
    // A caption that still holds the emphasis gets its parent's font back.
    edit->SetFocus();
    // Following the parent again while the field has the focus brings the label back to -11. The
    // full round of entering and leaving after it must end with ParentFont on, not with a private
    // copy of the same font.
    label->SetParentFont(true);
    ASSERT_EQ(label->Font().Height(), -11);
    anderes->SetFocus();
    edit->SetFocus();
    anderes->SetFocus();
    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(label->Font().Height(), -11);
}

TEST_F(QkEditTest, NightSchemeColoursTheFieldWhileFocused) {
    schema = eFarbschemaNachtKV7;
    // The field was made in SetUp before the scheme changed; InitEnterExit gives it the scheme's
    // font colour at once, without any focus.
    edit->InitEnterExit();
    EXPECT_EQ(edit->Font().Color(), clWhite);
    TqkEdit* anderes = NeuesEdit(u"eAnders", 90, 60);
    Zeige();
    edit->SetFocus();
    // The background changes only while the field has the focus, along with the colour of its
    // caption.
    EXPECT_EQ(edit->Color(), TColor(0x1A1414));
    EXPECT_EQ(label->Font().Color(), TColor(0x026D9CC6));
    anderes->SetFocus();
    EXPECT_EQ(edit->Color(), TColor(0xFFFFFF));
}

}  // namespace
