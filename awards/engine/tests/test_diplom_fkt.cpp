// The award functions reached through DiplomFkt(): the two date dialogs, the notes and the report
// shown in the memo dialog, on real forms offscreen (the dialogs answered by their own buttons).
#include "test_dip_fixture.h"

#include "awards/tables/diplom_fkt.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"

#include <cstdlib>
#include <functional>

using namespace dipt;

namespace {

// Saves a picture of the form only if the environment variable is set and not empty; a normal run
// writes no files here.
void Bild(TCustomForm* f, const char16_t* name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
}

// Answers dialogs without a user. A test sets a handler for the kind of form it expects; the
// handler works on the live form and returns the modal result that the calling code then sees.
class DiplomFktTest : public DipTest {
protected:
    void SetUp() override {
        DipTest::SetUp();
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            // Cancel is the default, so message boxes and forms without a handler close at once
            // instead of blocking the test.
            a.Result = mrCancel;
            if (r.Kind != dkForm) return a;
            // Counted before the handlers are looked up, so a form that no test expected is
            // counted too.
            ++formen;
            if (auto* f = dynamic_cast<TDiplomDatumEinfachEingForm*>(r.Form); f && einfach) a.Result = einfach(*f);
            if (auto* f = dynamic_cast<TDiplomDatumKomplettEingForm*>(r.Form); f && komplett) a.Result = komplett(*f);
            if (auto* f = dynamic_cast<TToolsMemoForm*>(r.Form); f && memo) a.Result = memo(*f);
            return a;
        });
    }
    void TearDown() override {
        // The responder refers to this fixture, so the previous one is put back before the fixture
        // goes away.
        SetDialogResponder(alt_);
        DipTest::TearDown();
    }
    // Clicks OK and answers the form's result (mrNone: the dialog stayed open).
    static TModalResult Ok(TqkForm& f, TqkBitBtn* ok) {
        // The old result is cleared first; otherwise a click that the dialog refuses could not be
        // told from an earlier one that it accepted.
        f.SetModalResult(mrNone);
        ok->Click();
        return f.ModalResult();
    }

    std::function<TModalResult(TDiplomDatumEinfachEingForm&)> einfach;
    std::function<TModalResult(TDiplomDatumKomplettEingForm&)> komplett;
    std::function<TModalResult(TToolsMemoForm&)> memo;
    int formen = 0;

private:
    TDialogResponder alt_;
};

TEST_F(DiplomFktTest, TheOneDateDialogOffersTodayAndTakesOnlyARealDate) {
    const String heute = Dates().TodayString(u"yyyy-mm-dd");
    String angeboten, caption;
    std::vector<std::pair<std::string, TModalResult>> versuche;
    bool fokusAufDatum = true;
    einfach = [&](TDiplomDatumEinfachEingForm& f) {
        angeboten = f.dName->Text();
        caption = f.lCaption2->Caption();
        Bild(&f, u"diplom_datum_einfach");
        // An empty text, a thirteenth month, a word, and a date in the right form that the
        // calendar does not have. All are tried on the same open form, which must survive each
        // refusal.
        for (const char16_t* t : {u"", u"2024-13-40", u"gestern", u"2024-02-30"}) {
            f.dName->SetText(t);
            versuche.emplace_back(U8(t), Ok(f, f.btnEndekv4));
            // Joined with && so that a single attempt that leaves the focus elsewhere spoils the
            // whole series.
            fokusAufDatum = fokusAufDatum && f.ActiveControl() == f.dName;
        }
        f.dName->SetText(u"2024-06-20");
        // The check box comes back to the caller through the second argument, keine.
        f.CheckBox1->SetChecked(true);
        return Ok(f, f.btnEndekv4);
    };
    bool keine = false;
    EXPECT_EQ(DiplomFkt().GetDatumEinfach(u"eingereicht am", keine), u"2024-06-20");
    EXPECT_TRUE(keine);
    EXPECT_EQ(angeboten, heute);
    EXPECT_EQ(caption, u"eingereicht am");
    for (const auto& [text, ergebnis] : versuche) EXPECT_EQ(ergebnis, mrNone) << text;
    EXPECT_TRUE(fokusAufDatum);

    // Cancel answers an empty text and leaves the switch.
    einfach = [](TDiplomDatumEinfachEingForm&) { return mrCancel; };
    // Set to true beforehand, so that a cancel that reset the switch would show. An empty answer
    // can mean cancel because OK refuses an empty date.
    keine = true;
    EXPECT_EQ(DiplomFkt().GetDatumEinfach(u"x", keine), u"");
    EXPECT_TRUE(keine);
}

TEST_F(DiplomFktTest, TheThreeDateDialogEditsOnlyTheSwitchedDates) {
    bool zweiteAus = false, dritteAus = false;
    TModalResult mitFehler = mrOk;
    komplett = [&](TDiplomDatumKomplettEingForm& f) {
        Bild(&f, u"diplom_datum_komplett");
        // The fields that are switched off must be blank as well as disabled, although the caller
        // passes dates for them.
        zweiteAus = !f.dbestaetigt->Enabled() && f.dbestaetigt->Text().empty();
        dritteAus = !f.dgesperrt->Enabled() && f.dgesperrt->Text().empty();
        f.deingereicht->SetText(u"2024-13-40");
        // The wrong date keeps the dialog open and the focus in its field; the corrected one then
        // closes the same form.
        mitFehler = Ok(f, f.btnEndekv4);
        EXPECT_EQ(f.ActiveControl(), f.deingereicht);
        f.deingereicht->SetText(u"2024-07-01");
        return Ok(f, f.btnEndekv4);
    };
    String e = u"2024-06-01", b = u"2024-06-02", g = u"2024-06-03";
    ASSERT_TRUE(DiplomFkt().GetDatumKomplett(e, b, g, true, false, false));
    EXPECT_TRUE(zweiteAus);
    EXPECT_TRUE(dritteAus);
    EXPECT_EQ(mitFehler, mrNone);
    EXPECT_EQ(e, u"2024-07-01");
    // Dates that are switched off are given back empty, so a caller loses what it passed in for
    // them when the dialog ends with OK.
    EXPECT_EQ(b, u"");
    EXPECT_EQ(g, u"");

    // Cancel keeps the dates; an emptied date is given back empty.
    komplett = [](TDiplomDatumKomplettEingForm&) { return mrCancel; };
    e = u"2024-06-01";
    EXPECT_FALSE(DiplomFkt().GetDatumKomplett(e, b, g, true, true, true));
    EXPECT_EQ(e, u"2024-06-01");
    komplett = [](TDiplomDatumKomplettEingForm& f) {
        // Unlike the dialog with one date, this one accepts an empty field, which is how a date is
        // removed.
        f.deingereicht->SetText(u"");
        return Ok(f, f.btnEndekv4);
    };
    EXPECT_TRUE(DiplomFkt().GetDatumKomplett(e, b, g, true, true, true));
    EXPECT_EQ(e, u"");
}

TEST_F(DiplomFktTest, NotesStartEmptyForNumberZeroAndGoToTheirFiltersTable) {
    String gezeigt = u"-";
    memo = [&](TToolsMemoForm& f) {
        // What the dialog offers is read before it is overwritten, so the test sees both the
        // starting text and the text that gets stored.
        gezeigt = f.memo1->Lines().Text();
        f.memo1->Lines().SetText(u"Neue Notiz");
        f.btnEndekv4->Click();
        // If the click left no result, OK is answered all the same, so this handler does not test
        // whether the dialog refuses.
        return f.ModalResult() == mrNone ? mrOk : f.ModalResult();
    };
    struct {
        Integer art;
        // Kind 2 writes to the own filters' notes and kind 1 to the KV notes; opening just the
        // expected table proves where the note went.
        enumDipFilter tabelle;
    } faelle[] = {{2, eDipFilterNotizEig}, {1, eDipFilterNotizKV}};
    for (const auto& fall : faelle) {
        TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
        f.Clear();
        Integer nummer = 0;
        // The dash is a value the dialog cannot start with, so an empty text afterwards proves
        // that the handler ran.
        gezeigt = u"-";
        DiplomFkt().ZeigeNotiz(nullptr, &f, fall.art, nummer);
        EXPECT_EQ(Trim(gezeigt), u"") << fall.art;
        ASSERT_GT(nummer, 0) << fall.art;
        TdbDipFilter n(fall.tabelle, eTreiberSQLite);
        ASSERT_TRUE(n.FindeNr(nummer)) << fall.art;
        EXPECT_EQ(Trim(n.SNotiz()), u"Neue Notiz") << fall.art;
    }
    // Cancel changes nothing.
    memo = [](TToolsMemoForm&) { return mrCancel; };
    TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
    f.Clear();
    Integer nummer = 0;
    DiplomFkt().ZeigeNotiz(nullptr, &f, 2, nummer);
    // The number stays 0, so cancelling a new note leaves no reference behind.
    EXPECT_EQ(nummer, 0);
}

TEST_F(DiplomFktTest, TheCheckReportShowsInProtokollWithPrintingAndWithoutSaving) {
    box->Lines().Add(u"Diplomauswertung Test");
    const String datei = EinstellungenDir(u"DirTemp") + u"DipZF.rtf";
    box->Lines().SaveToFile(datei);
    String caption, text;
    // Both start with the opposite of what is expected, so the test cannot pass if the dialog does
    // not appear.
    bool drucken = false, speichern = true;
    memo = [&](TToolsMemoForm& f) {
        caption = f.Caption();
        // The dialog can show its text in either control, so the visible one is read.
        text = f.richedit1 && f.richedit1->Visible() ? f.richedit1->Lines().Text() : f.memo1->Lines().Text();
        drucken = f.btndruckkv4->Visible();
        speichern = f.btnSpeichernKv4->Visible();
        return mrCancel;
    };
    DiplomFkt().ZeigeCheckergebnis(datei);
    EXPECT_EQ(caption, Uebersetze(u"Protokoll"));
    EXPECT_NE(U8(text).find("Diplomauswertung Test"), std::string::npos) << U8(text);
    EXPECT_TRUE(drucken);
    EXPECT_FALSE(speichern);
}

// Kind 0: the evaluation's note. Number 0 starts empty and answers the new note's number, which
// stands in the evaluation's edit copy only (its dialog stores the evaluation); a number above 0
// shows that note and changes it in place; cancel changes nothing.
TEST_F(DiplomFktTest, TheEvaluationsNoteIsWrittenToItsTableAndTheEvaluationLeftToItsCaller) {
    // Braces, a backslash word and an umlaut would be damaged if the text were taken for RTF or
    // lost its encoding; they must come back unchanged. The handler holds neu by reference, so a
    // later assignment changes what it types.
    String gezeigt = u"-", neu = u"Notiz {\\par} Ä";
    memo = [&](TToolsMemoForm& f) {
        gezeigt = f.memo1->Lines().Text();
        f.memo1->Lines().SetText(neu);
        f.btnEndekv4->Click();
        return f.ModalResult() == mrNone ? mrOk : f.ModalResult();
    };
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(ausw));
    Integer nummer = 0;
    DiplomFkt().ZeigeNotiz(&a, nullptr, 0, nummer);
    EXPECT_EQ(Trim(gezeigt), u"");
    ASSERT_GT(nummer, 0);
    EXPECT_EQ(a.RefNotiz(), nummer);
    EXPECT_EQ(Trim(a.getNotiz()), neu);
    {
        // A second object reads the table itself, while a holds the new number in its edit copy.
        TdbProject gespeichert(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(gespeichert.FindeNr(ausw));
        EXPECT_EQ(gespeichert.RefNotiz(), 0) << "the evaluation is written by its dialog";
    }
    // From here on the evaluation is stored with its note, as its own dialog would do.
    ASSERT_TRUE(a.Change(eDBChangeStd));

    const Integer erste = nummer;
    neu = u"Zweite";
    DiplomFkt().ZeigeNotiz(&a, nullptr, 0, nummer);
    EXPECT_EQ(Trim(gezeigt), u"Notiz {\\par} Ä");
    // The same number with a new text shows that the note was changed in place and no second one
    // was added.
    EXPECT_EQ(nummer, erste);
    EXPECT_EQ(Trim(a.getNotiz()), u"Zweite");

    memo = [](TToolsMemoForm&) { return mrCancel; };
    DiplomFkt().ZeigeNotiz(&a, nullptr, 0, nummer);
    EXPECT_EQ(nummer, erste);
    EXPECT_EQ(Trim(a.getNotiz()), u"Zweite");
    // Without its table object nothing is shown.
    formen = 0;
    DiplomFkt().ZeigeNotiz(nullptr, nullptr, 0, nummer);
    EXPECT_EQ(formen, 0);
}

}  // namespace
