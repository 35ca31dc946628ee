// The band and mode pickers reached from the real entry window (double-click on the frequency and
// mode fields): on the animated panels in the new look, as dialogs in the older one; the reports
// that follow the chosen mode, a take-over without a selected item, Escape; and the tab order of
// the fields from the log defaults, set by the field menu's tab-order dialog.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "foundation/string_toolkit.h"
#include "entry/settings/auswahl_picker.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Works a real TLogEingabeAM with simulated double-clicks and checks what arrives in its fields,
// in the values read by LEGet and in the window's record. Oeffne builds the window for a colour
// scheme; a test then either finds the panel's list with ListeIn, selects a row with Zeile and
// fires the list's double-click handler, or lets a responder installed by Dialog do the choosing.
// Project defaults, layout, band limits and message hooks are shared by the whole test program, so
// SetUp saves them before its changes and TearDown restores them.
std::string U8(const String& s) { return StringToUtf8(s); }

// The first list box inside a control.
TListBox* ListeIn(TWinControl* p) {
    // Searches depth first, so a list nested in an earlier child wins over a direct child further
    // on. A child that is no TWinControl becomes null in the cast, and the loop condition ends
    // that recursion at once.
    for (Integer i = 0; p && i < p->ControlCount(); ++i) {
        if (auto* l = dynamic_cast<TListBox*>(p->Controls(i))) return l;
        if (auto* l = ListeIn(dynamic_cast<TWinControl*>(p->Controls(i)))) return l;
    }
    return nullptr;
}

// Works on its own copy of the text: "7,025" becomes "7.025" before std::stod reads it, because
// the C locale expects a point. An empty field counts as 0; text that does not begin with a number
// makes std::stod throw.
double Zahl(String s) {
    for (auto& c : s)
        if (c == u',') c = u'.';
    return std::stod(s.empty() ? std::string("0") : U8(s));
}

// Matches only at the start of a row, as rfind with position 0 cannot look further. Leading blanks
// count, so the band rows need "  40 m" with both blanks. No match or a null list gives -1, which
// as an item index means no selection.
Integer Zeile(TListBox* l, const std::string& beginn) {
    for (Integer i = 0; l && i < l->Count(); ++i)
        if (U8(l->Items()[i]).rfind(beginn, 0) == 0) return i;
    return -1;
}

class LEAuswahl : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alt_ = logbuch->neuRecProject();
        layout_ = *Setups().getLayout();
        region_ = Setups().getWeitere()->BandgrenzenIARU;
        // Fixes the band limits to one region, so that the frequencies checked later do not depend
        // on the settings found at the start.
        Setups().getWeitere()->BandgrenzenIARU = 1;
        Vorgabe().mode59 = 0;
        Vorgabe().plauspruefung = 0;
        alteHooks_ = MessageDialogHooks();
        // Starts from the current hooks and replaces only Achtung, so the other message hooks keep
        // working while warnings pass silently.
        TMessageDialogHooks h = alteHooks_;
        h.Achtung = [](const String&, const String&) {};
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The window goes first, while the settings and hooks it ran with are still in place.
        w.reset();
        SetDialogResponder(alterResponder_);
        SetMessageDialogHooks(alteHooks_);
        *Setups().getLayout() = layout_;
        Setups().getWeitere()->BandgrenzenIARU = region_;
        logbuch->neuRecProject() = alt_;
        logbuch->Change(eDBChangeStd, u"test");
    }
    void Oeffne(enumFarbschema schema) {
        // The scheme must be in the settings before the window is constructed on the next line;
        // layout_ holds the value to restore.
        Setups().getLayout()->FarbschemaIntern = schema;
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Application->ProcessMessages();
    }
    // A reference into the logbook's record: assignments through it change the defaults in place.
    TLogVorgabe& Vorgabe() { return logbuch->neuRecProject().LogVorgabe; }
    // While a picker dialog is shown, `tun` acts on its list and answers the modal result.
    void Dialog(std::function<Integer(TListBox&)> tun) {
        // The action is captured by value because the responder outlives this call and runs only
        // when a dialog opens.
        alterResponder_ = SetDialogResponder([tun](const TDialogRequest& r) {
            TDialogAnswer a;
            auto* f = dynamic_cast<TAuswahlListForm*>(r.Form);
            // Anything but a form request for the picker list is handed back as unanswered, so
            // `tun` never sees a foreign form.
            if (r.Kind != dkForm || !f) {
                a.Answered = false;
                return a;
            }
            a.Result = tun(*f->ListBox1);
            return a;
        });
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TLogEingabeAM> w;
    TDialogResponder alterResponder_;

private:
    TRecProject alt_{};
    ToSetupLayout layout_;
    Byte region_ = 0;
    TMessageDialogHooks alteHooks_;
};

TEST_F(LEAuswahl, TheModePickerOnItsPanelSetsTheModeAndTheReportsFollowIt) {
    Oeffne(eFarbschemaBuntKV7);
    auto& f = w->Felder;
    // Two different reports, so that a default one that follows the mode can be told from one that
    // has to stay.
    f.ersts->SetText(u"599");
    f.erstr->SetText(u"579");
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    ASSERT_NE(w->panelAnimMode, nullptr);
    ASSERT_TRUE(w->panelAnimMode->Visible());
    TListBox* liste = ListeIn(w->panelAnimMode);
    ASSERT_NE(liste, nullptr);
    SaveFormScreenshot(w.get(), u"le_modus_auswahl");

    // A take-over with nothing selected chooses nothing and closes the panel.
    liste->OnDblClick(liste);
    Application->ProcessMessages();
    EXPECT_FALSE(w->panelAnimMode->Visible());
    EXPECT_TRUE(f.eMode->Text().empty());

    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    ASSERT_TRUE(w->panelAnimMode->Visible());
    // The same list pointer serves every opening in this test, so the panel has to keep its list
    // box after closing.
    liste->SetItemIndex(Zeile(liste, "SSB"));
    liste->OnDblClick(liste);
    Application->ProcessMessages();
    EXPECT_FALSE(w->panelAnimMode->Visible());
    EXPECT_EQ(U8(f.eMode->Text()), "SSB");
    EXPECT_EQ(U8(w->LEGet(16)), "SSB");
    // 599 was in the field; the voice mode shortens it to 59.
    EXPECT_EQ(U8(f.ersts->Text()), "59");
    EXPECT_EQ(U8(f.erstr->Text()), "579");  // no default report
    // After the take-over the focus is back in the field that opened the picker.
    EXPECT_EQ(w->ActiveControl(), f.eMode);

    // CW turns 59 back into 599; a second double-click and Escape close an open panel.
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    liste->SetItemIndex(Zeile(liste, "CW"));
    liste->OnDblClick(liste);
    Application->ProcessMessages();
    EXPECT_EQ(U8(f.ersts->Text()), "599");
    // No messages are processed between the two double-clicks: the first opens the panel, the
    // second has to close it again.
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    EXPECT_FALSE(w->panelAnimMode->Visible());
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    Word esc = VK_ESCAPE;
    // The key is passed by reference; the handler sets it to 0 to mark it as used up, which is
    // checked below.
    w->FormKeyDown(w.get(), esc, 0);
    Application->ProcessMessages();
    EXPECT_EQ(esc, 0);
    EXPECT_FALSE(w->panelAnimMode->Visible());
    EXPECT_EQ(U8(f.eMode->Text()), "CW");
}

TEST_F(LEAuswahl, TheBandPickerPutsTheBandsFrequencyForTheModeIntoTheFieldItCameFrom) {
    Oeffne(eFarbschemaBuntKV7);
    auto& f = w->Felder;
    // The mode has to be set first, as the picker looks the frequency up by band and mode.
    f.eMode->SetText(u"CW");
    kv::test::DoppelklickeMaus(f.efreq1, 5, 5);
    Application->ProcessMessages();
    ASSERT_TRUE(w->panelAnimBand->Visible());
    TListBox* liste = ListeIn(w->panelAnimBand);
    ASSERT_NE(liste, nullptr);
    SaveFormScreenshot(w.get(), u"le_band_auswahl");
    liste->SetItemIndex(Zeile(liste, "  40 m"));
    // Without this guard a missing row would give -1, and the take-over would choose nothing.
    ASSERT_GE(liste->ItemIndex(), 0);
    liste->OnDblClick(liste);
    Application->ProcessMessages();
    EXPECT_FALSE(w->panelAnimBand->Visible());
    // The expected value comes from the band table itself; the range check that follows makes sure
    // the table really answered with a 40 m frequency.
    const double erwartet = Baender().BandName2Freq(u"40 m", u"CW");
    ASSERT_TRUE(erwartet >= 7.0 && erwartet < 7.3) << erwartet;
    EXPECT_DOUBLE_EQ(Zahl(f.efreq1->Text()), erwartet);
    EXPECT_DOUBLE_EQ(Zahl(w->LEGet(18)), erwartet);
    // The band in the record follows the first frequency field.
    EXPECT_EQ(U8(w->Tab().RERec.REBand), "40 m");
    EXPECT_TRUE(f.efreq2->Text().empty());

    // From the second frequency field: only that field and QSO field 41 change.
    kv::test::DoppelklickeMaus(f.efreq2, 5, 5);
    Application->ProcessMessages();
    liste->SetItemIndex(Zeile(liste, "  20 m"));
    liste->OnDblClick(liste);
    Application->ProcessMessages();
    EXPECT_DOUBLE_EQ(Zahl(f.efreq2->Text()), Baender().BandName2Freq(u"20 m", u"CW"));
    EXPECT_DOUBLE_EQ(Zahl(w->LEGet(41)), Baender().BandName2Freq(u"20 m", u"CW"));
    EXPECT_DOUBLE_EQ(Zahl(f.efreq1->Text()), erwartet);
    EXPECT_EQ(w->ActiveControl(), f.efreq2);
}

TEST_F(LEAuswahl, InTheOlderLookThePickersAreDialogsAndAnOkWithoutAnItemKeepsTheField) {
    Oeffne(eFarbschemaKV2);
    auto& f = w->Felder;
    f.eMode->SetText(u"CW");
    // Answers OK without touching the list, so nothing has been chosen when the dialog closes.
    Dialog([](TListBox&) { return Integer(mrOk); });
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    EXPECT_EQ(U8(f.eMode->Text()), "CW");
    EXPECT_FALSE(w->panelAnimMode->Visible());

    Dialog([](TListBox& l) {
        l.SetItemIndex(Zeile(&l, "FM"));
        return Integer(mrOk);
    });
    kv::test::DoppelklickeMaus(f.eMode, 5, 5);
    Application->ProcessMessages();
    EXPECT_EQ(U8(f.eMode->Text()), "FM");

    Dialog([](TListBox& l) {
        l.SetItemIndex(Zeile(&l, "  20 m"));
        return Integer(mrOk);
    });
    kv::test::DoppelklickeMaus(f.efreq1, 5, 5);
    Application->ProcessMessages();
    // Only the start is compared: "14," shows the 20 m band and the decimal comma, whatever
    // frequency the table holds for FM.
    EXPECT_EQ(U8(f.efreq1->Text()).substr(0, 3), "14,");
    // Selects another band but cancels, so a selection alone must not reach the field.
    Dialog([](TListBox& l) {
        l.SetItemIndex(Zeile(&l, "  40 m"));
        return Integer(mrCancel);
    });
    kv::test::DoppelklickeMaus(f.efreq1, 5, 5);
    Application->ProcessMessages();
    EXPECT_EQ(U8(f.efreq1->Text()).substr(0, 3), "14,");
}

TEST_F(LEAuswahl, TheTabOrderOfTheLogDefaultsIsAppliedAndTheDialogStoresIt) {
    Oeffne(eFarbschemaBuntKV7);
    ASSERT_NE(w->LEControlLayout, nullptr);
    ASSERT_EQ(w->LEControlLayout->LEFelderLayout(), eLEFelderLayoutMax);
    auto& f = w->Felder;
    TLogVorgabe v = logbuch->getLogVorgabe_();
    // Clears all places, so that only the three entries set below count.
    std::fill(std::begin(v.tabarray_std), std::end(v.tabarray_std), Byte(0));
    // Name first, then a tag no field carries (its place stays free), then the call.
    v.tabarray_std[0] = Byte(f.ename->Tag());
    v.tabarray_std[1] = 250;
    v.tabarray_std[2] = Byte(f.ecall->Tag());
    logbuch->setLogVorgabe(v);
    // Reads the defaults from the logbook, so it has to come after setLogVorgabe.
    w->LogVorgabeAnwenden(false);
    // The index in the array becomes the tab position: name at 0, call at 2, with place 1 left
    // free by the tag 250.
    EXPECT_EQ(f.ename->TabOrder(), 0);
    EXPECT_EQ(f.ecall->TabOrder(), 2);
    // A layout pass keeps it.
    w->LEControlLayout->AnpassungLayout();
    EXPECT_EQ(f.ename->TabOrder(), 0);

    // The dialog of the field menu: OK stores its list's order (here: as shown) in the defaults.
    alterResponder_ = SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Answered = r.Kind == dkForm;
        a.Result = mrOk;
        return a;
    });
    ASSERT_TRUE(LEZusatzHooks().TabReihenfolge);
    w->MenueHolenReihenfolgeClick(nullptr);
    const TLogVorgabe n = logbuch->getLogVorgabe_();
    EXPECT_EQ(n.tabarray_std[0], Byte(f.ename->Tag()));
    EXPECT_NE(n.tabarray_std[1], 0);
    EXPECT_EQ(f.ename->TabOrder(), 0);

    // A first entry of 0 leaves the order as it is.
    v.tabarray_std[0] = 0;
    logbuch->setLogVorgabe(v);
    // Position 5 differs from the 0 applied before, so an unwanted reordering would show.
    f.ename->SetTabOrder(5);
    w->LogVorgabeAnwenden(false);
    EXPECT_EQ(f.ename->TabOrder(), 5);
}

}  // namespace
