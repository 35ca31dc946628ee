// A new mode from the entry: modes of the selection table pass silently, a known mode is offered
// for the table, an unknown one for the new-mode dialog, which assigns it to a group.
#include "test_call_fixture.h"
#include "foundation/dictionary.h"

#include "entry/panes/neuer_mode.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/ref/mode_table.h"

namespace {
// The question as the dictionary gives it, with the mode in place of "xxxx".
std::string Frage(const char16_t* text, const std::string& mode) {
    std::string t = StringToUtf8(Uebersetze(text));
    // Only the first xxxx is replaced, and a text without it comes back unchanged. The tests pass
    // the mode with its quotation marks, so "FT8" goes in as five characters for four.
    if (const size_t p = t.find("xxxx"); p != std::string::npos) t.replace(p, 4, mode);
    return t;
}
}  // namespace

namespace {

// Answers the yes/no question in place of a user and keeps its wording. A test can therefore check
// whether a question came, which one it was, and what each answer leads to.
class NeuerModeTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        // Starts from a copy of the current hooks, so the other dialogs keep the behaviour they
        // had before this fixture.
        TMessageDialogHooks h = MessageDialogHooks();
        // The answer is read when the question comes, so a test may change antwort between two
        // calls.
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(StringToUtf8(frage));
            return antwort;
        };
        SetMessageDialogHooks(h);
        // The second test overwrites this mode list, which outlives the test, so TearDown puts it
        // back.
        rtty_ = Modi().getModeRTTY();
    }
    void TearDown() override {
        Modi().setModeRTTY(rtty_);
        CallTest::TearDown();
    }
    bool InTabelle(const String& m) {
        for (Integer i = 0; i < Modi().AnzModiZusTab(); ++i)
            if (Modi().GetModiZusTab(i) == m) return true;
        return false;
    }
    std::vector<std::string> fragen;
    Integer antwort = mrNo;

private:
    String rtty_;
};

TEST_F(NeuerModeTest, ListedModesPassAKnownModeIsOfferedForTheTableAnUnknownOneForTheDialog) {
    // The first table entry is asked for in lower case, which shows that the lookup does not
    // depend on case. With an empty first entry, psk has to pass instead.
    const String erster = Modi().GetModiZusTab(0).empty() ? String(u"psk") : LowerCase(Modi().GetModiZusTab(0));
    EXPECT_TRUE(LogeingamFkt().NeuenModeEintragen(erster, true).empty());
    EXPECT_TRUE(fragen.empty());

    Modi().ModeHinzufuegen(u"FT8", u"RTTY");  // known, with a mode code
    Modi().ClearModiZusTab();                 // an empty selection table: the standard modes
    // A blank is the code of a mode that is not known. This guards the precondition: without a
    // code, FT8 would take the path of the unknown mode below.
    ASSERT_NE(Modi().GetModeCode(u"FT8"), u' ');
    EXPECT_TRUE(LogeingamFkt().NeuenModeEintragen(u"FT8", false).empty());  // mode picker, import
    EXPECT_TRUE(fragen.empty());
    antwort = mrYes;
    // Now the second argument is true, and the same mode raises the question. The result is empty
    // even after a yes; the effect shows in the table.
    EXPECT_TRUE(LogeingamFkt().NeuenModeEintragen(u"FT8", true).empty());
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(Frage(u"Der Mode xxxx befindet sich noch nicht in der Auswahltabelle. Soll er jetzt hinzugefügt werden?", "\"FT8\"")), std::string::npos) << fragen[0];
    EXPECT_TRUE(InTabelle(u"FT8"));

    fragen.clear();
    antwort = mrNo;
    ASSERT_EQ(Modi().GetModeCode(u"XQZ9"), u' ');
    // Unlike the known FT8, an unknown mode raises its question even when the second argument is
    // false. The no leaves it without a code, as the last check shows.
    EXPECT_TRUE(LogeingamFkt().NeuenModeEintragen(u"XQZ9", false).empty());
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(Frage(u"Der Mode xxxx ist im Programm noch nicht zugeordnet. Soll er jetzt zugeordnet werden?", "\"XQZ9\"")), std::string::npos) << fragen[0];
    EXPECT_EQ(Modi().GetModeCode(u"XQZ9"), u' ');
}

TEST_F(NeuerModeTest, TheDialogAssignsTheTypedModeInUpperCaseToTheChosenGroup) {
    Modi().setModeRTTY(u"RTTY,PSK");
    TLENeuerModeCtrl c;
    c.Init(nullptr, u"");
    EXPECT_EQ(StringToUtf8(c.Anfangswerte().combomodegruppen_s).substr(0, 17), "CW,SSB,AM,FM,RTTY");

    // Execute blocks while the dialog is modal, so a timer has to fill it in. It ticks every 30 ms
    // and does nothing until the form exists and is modal; then it switches itself off first, so
    // that the entries are made once.
    TTimer t(nullptr);
    t.SetInterval(30);
    TLENeuerModeCtrl* laufend = nullptr;
    t.OnTimer = [&](TObject*) {
        TLENeuerModeForm* f = laufend ? laufend->Form : nullptr;
        if (!f || !f->IsModal()) return;
        t.SetEnabled(false);
        EXPECT_EQ(f->combomodegruppen->ItemIndex(), -1);  // no group preselected
        f->eMode->SetText(u"q65x");
        // The index counts from 0 in the list checked above: CW 0, SSB 1, AM 2, FM 3, RTTY 4.
        f->combomodegruppen->SetItemIndex(4);
        SaveFormScreenshot(f, u"neuer_mode");
        f->SetModalResult(mrOk);
    };
    c.Init(nullptr, u"");
    laufend = &c;
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(StringToUtf8(c.NeuerMode), "Q65X");
    EXPECT_NE(Modi().GetModeCode(u"Q65X"), u' ');
}

}  // namespace
