// The further-data dialog on the real entry window of the running program: where it opens, what it
// writes back into the entry and when, what cancelling puts back, its keys and the LDK pick.
#include "common/settings_umgebung.h"
#include "foundation/dictionary.h"
#include "entry/window/le_referenzdaten_rolle.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/settings/weitere_daten.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the write-backs by entry field number.
class TZaehlCtrl : public TLEWeitereDatenCtrl {
public:
    using TLEWeitereDatenCtrl::TLEWeitereDatenCtrl;
    // Counts and then forwards, so the entry is still written. DatenAusForm copies fields 69 and
    // 201 without coming through here, so their changes do not show up in the count.
    void SpeichereDatenRec(const TLEWeitereDatenCtrlRec& rec, Integer nr) override {
        ++geschrieben[nr];
        TLEWeitereDatenCtrl::SpeichereDatenRec(rec, nr);
    }
    std::map<Integer, int> geschrieben;
};

// Opens the dialog without a person at the screen: the responder hands the form to aufDialog,
// which plays the user and returns the modal result. Layout, extra fields, project record, message
// hooks and responder are shared by the program, so each is saved in SetUp and put back in
// TearDown.
class WeitereDaten : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alt_ = logbuch->neuRecProject();
        layout_ = *Setups().getLayout();
        zusatz_ = *Setups().getZusatzfelder();
        alteHooks_ = MessageDialogHooks();
        // A copy with one hook replaced: errors are collected in fehler, and the other messages
        // keep their old handling.
        TMessageDialogHooks h = alteHooks_;
        h.Fehler = [this](const String& f) { fehler.push_back(StringToUtf8(f)); };
        SetMessageDialogHooks(h);
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            auto* f = dynamic_cast<TLEWeitereDatenFormKV7*>(r.Form);
            // Other dialogs, and this one while a test has set no aufDialog, are left unanswered.
            if (r.Kind != dkForm || !f || !aufDialog) {
                a.Answered = false;
                return a;
            }
            // Called by hand before the test's part, because FormShow picks the start page and
            // sets aktiv, and the tests check both.
            f->FormShow();
            a.Result = aufDialog(*f);
            return a;
        });
        // The setup counts from 1 and the form's arrays from 0: L[1] and L[2] are visible, which
        // are eL[0] and eL[1] in the dialog.
        for (size_t k = 1; k <= 10; ++k) Setups().getZusatzfelder()->L[k].vis = k <= 2;
        Setups().getZusatzfelder()->L[1].Name = u"Kenner";
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Application->ProcessMessages();
    }
    void TearDown() override {
        // The window goes first, while the responder and hooks, the logbook record and the
        // settings it was built with are still in place.
        w.reset();
        SetDialogResponder(alterResponder_);
        SetMessageDialogHooks(alteHooks_);
        *Setups().getLayout() = layout_;
        *Setups().getZusatzfelder() = zusatz_;
        logbuch->neuRecProject() = alt_;
        logbuch->Change(eDBChangeStd, u"test");
    }
    String Feld(Integer nr) { return LogeingamFkt().GetText(w.get(), nr); }
    // Uses the same access functions as the dialog's controller. The last argument false leaves
    // out the leave-field processing, so preparing a field has no further effect.
    void SetzeFeld(Integer nr, const String& s) { LogeingamFkt().SetText(w.get(), nr, s, false); }

    std::unique_ptr<TLogEingabeAM> w;
    TdbProject* logbuch = nullptr;
    std::function<Integer(TLEWeitereDatenFormKV7&)> aufDialog;
    std::vector<std::string> fehler;

private:
    TRecProject alt_{};
    ToSetupLayout layout_;
    ToSetupZusatzfelder zusatz_;
    TMessageDialogHooks alteHooks_;
    TDialogResponder alterResponder_;
};

TEST_F(WeitereDaten, StoredPositionCountsOnlyInsideTheScreen) {
    // The room the screen leaves beside the form.
    Integer frei_x = 0, frei_y = 0;
    {
        // A first opening just to measure: the form's size is known only once it exists.
        TLEWeitereDatenCtrl c(w.get(), logbuch, 5);
        aufDialog = [&](TLEWeitereDatenFormKV7& d) {
            frei_x = ScreenSS().currentwidth(&d) - d.Width();
            frei_y = ScreenSS().currentheight(&d) - d.Height();
            return Integer(mrCancel);
        };
        ASSERT_TRUE(c.Execute());
    }
    // More than 2 makes x and y at least 2 and the centred values at least 1, so the stored
    // positions below are above zero and differ from the never-moved case.
    ASSERT_GT(frei_x, 2);
    ASSERT_GT(frei_y, 2);
    // With 1000 pixels free, mx is 500 and x is 999, the last position that counts. The value 1000
    // itself is already outside, which the third row checks.
    const Integer mx = frei_x / 2, my = frei_y / 2, x = frei_x - 1, y = frei_y - 1;
    struct Fall {
        Integer links, oben;
        bool mitte;
        Integer erwartetLinks, erwartetOben;
    } const faelle[] = {
        {0, 0, true, 0, 0},                 // never moved
        {x, y, false, x, y},                // both inside
        {frei_x, y, false, mx, y},          // past the right edge: only the top counts
        {x, frei_y + 50, false, x, my},     // past the bottom: only the left counts
        {-5, frei_y, true, 0, 0},           // neither inside
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.links) + "," + std::to_string(f.oben));
        logbuch->setWeitDatenleft(f.links);
        logbuch->setWeitDatentop(f.oben);
        TLEWeitereDatenCtrl c(w.get(), logbuch, 5);
        aufDialog = [&](TLEWeitereDatenFormKV7& d) {
            EXPECT_EQ(d.Position() == poScreenCenter, f.mitte);
            // A centred form is checked by its Position alone; the expected zeros in those rows
            // are not compared.
            if (!f.mitte) {
                EXPECT_EQ(d.Left(), f.erwartetLinks);
                EXPECT_EQ(d.Top(), f.erwartetOben);
            }
            // Moves the form away from where it opened, so the check after Execute can tell a
            // newly stored position from the old one.
            d.SetLeft(3);
            d.SetTop(4);
            return Integer(mrCancel);
        };
        EXPECT_TRUE(c.Execute());
        // Stored whichever button closed it.
        EXPECT_EQ(logbuch->weitDatenleft(), 3);
        EXPECT_EQ(logbuch->weitDatentop(), 4);
    }
}

// Edits reach the entry at once and keep UTF-16 text; OK keeps them, cancel and Esc put back what
// the entry held when the dialog opened.
TEST_F(WeitereDaten, EditsGoStraightIntoTheEntryAndCancelPutsThemBack) {
    SetzeFeld(60, u"alt");
    SetzeFeld(33, u"Dipol");
    // Mixes umlauts with characters outside Latin-1, so a detour through an 8-bit text would show.
    const String notiz = u"Grüße \u03A9 \u20AC \u0151";
    struct Fall {
        const char* wie;
        bool ok;
    } const faelle[] = {{"ok", true}, {"abbrechen", false}, {"esc", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        // Set again for each case, because the OK pass leaves its new values in the entry.
        SetzeFeld(60, u"alt");
        SetzeFeld(33, u"Dipol");
        SetzeFeld(66, String());
        TLEWeitereDatenCtrl c(w.get(), logbuch, 6);
        aufDialog = [&](TLEWeitereDatenFormKV7& d) {
            EXPECT_EQ(d.pages->ActivePage(), d.tabWeitereNotiz);
            EXPECT_EQ(d.eL[0]->Text(), u"alt");
            EXPECT_TRUE(d.eL[0]->Visible());
            EXPECT_FALSE(d.eL[2]->Visible());
            EXPECT_EQ(d.leL[0]->Caption(), u"Kenner");
            d.eL[0]->SetText(u"neu");
            d.eMyAnt->SetText(u"Yagi");
            d.memoLogNotiz->SetText(notiz);
            // Checked while the dialog is still open: the change events have written the values
            // before any button is pressed.
            EXPECT_EQ(Feld(60), u"neu");
            EXPECT_EQ(Feld(33), u"Yagi");
            EXPECT_EQ(Feld(66), notiz);
            if (std::string(f.wie) == "esc") {
                Word k = VK_ESCAPE;
                d.FormKeyDown(&d, k, 0);
            } else {
                (f.ok ? d.btnendekv4 : d.btnabbruchkv4)->Click();
            }
            SaveFormScreenshot(&d, u"entry_further_data");
            // Both the buttons and Esc end in Schliesse, which sets ModalResult; returning it lets
            // Execute see the same result as a real modal run.
            return Integer(d.ModalResult());
        };
        EXPECT_TRUE(c.Execute());
        EXPECT_EQ(Feld(60), f.ok ? u"neu" : u"alt");
        EXPECT_EQ(Feld(33), f.ok ? u"Yagi" : u"Dipol");
        EXPECT_EQ(Feld(66), f.ok ? notiz : String());
    }
}

// A kept form opened again for the same QSO writes nothing back; for another QSO each changed
// value once, the county together with the state.
TEST_F(WeitereDaten, AKeptFormWritesBackOnlyWhatChanged) {
    // These two settings make the preload function true, which the ASSERT below confirms. Without
    // it Execute frees the form after closing and nothing would be kept.
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    SetzeFeld(61, u"eins");
    SetzeFeld(36, u"DL1ZZZ");
    TZaehlCtrl c(w.get(), logbuch, 4);
    aufDialog = [](TLEWeitereDatenFormKV7&) { return Integer(mrOk); };
    ASSERT_TRUE(c.Execute());
    ASSERT_NE(c.LEWeitereDaten, nullptr);
    // The first opening fills empty controls, so each non-empty field fires a change and is
    // written back. Those writes are not the subject here.
    c.geschrieben.clear();
    ASSERT_TRUE(c.Execute());
    EXPECT_TRUE(c.geschrieben.empty());

    SetzeFeld(61, u"zwei");
    SetzeFeld(36, String());
    SetzeFeld(42, u"JO40AA");
    ASSERT_TRUE(c.Execute());
    // Fields 61, 36 and 42 differ from what the kept form shows, so each fires one change.
    // Clearing 36 counts as a change too. The map comparison also proves that no other number was
    // written.
    EXPECT_EQ(c.geschrieben, (std::map<Integer, int>{{36, 1}, {42, 1}, {61, 1}}));
    EXPECT_EQ(Feld(61), u"zwei");
    EXPECT_EQ(c.LEWeitereDaten->eqslvia->Text(), String());
}

TEST_F(WeitereDaten, KeysSwitchPagesAndTheCallBookNeedsItsProgram) {
    TLEWeitereDatenCtrl c(w.get(), logbuch, 8);
    // A precondition: with a call-book path set, F8 and the menu entry would behave differently.
    ASSERT_TRUE(Setups().getExtern()->Callbook.EinCB[1].Pfad.empty());
    aufDialog = [&](TLEWeitereDatenFormKV7& d) {
        EXPECT_EQ(d.pages->ActivePage(), d.tabWeitereRAC);  // page 8 shows without its menu entry
        EXPECT_FALSE(d.panelMenueCallbook->Visible());
        // "Weitere" closes the gap: the entries keep their even spacing.
        EXPECT_EQ(d.PanelMenueWeitere->Top() - d.panelMenueStation->Top(), d.panelMenueNotiz->Top() - d.panelMenueAllgemein->Top());
        struct Taste {
            Word key;
            TTabSheet* seite;
        } const tasten[] = {{VK_F4, d.TabWeitereLog}, {VK_F6, d.tabWeitereNotiz}, {VK_F8, d.tabWeitereNotiz},
                            {VK_F5, d.tabweitereCall}, {VK_F7, d.tabweiterestation}};
        // F8 comes straight after F6 and expects the notes page again, which shows that the key
        // was ignored and did not merely fail to find a page.
        for (const Taste& t : tasten) {
            Word k = t.key;
            d.FormKeyDown(&d, k, 0);
            EXPECT_EQ(d.pages->ActivePage(), t.seite) << t.key;
        }
        Word k = VK_F4;
        d.FormKeyDown(&d, k, ssCtrl);  // only plain keys count
        EXPECT_EQ(d.pages->ActivePage(), d.tabweiterestation);
        // Here the page is chosen by its menu tag, not by its function key number.
        d.ZeigeSeite(1002);
        EXPECT_EQ(d.pages->ActivePage(), d.tabWeitereNotiz);
        return Integer(mrCancel);
    };
    EXPECT_TRUE(c.Execute());
}

TEST_F(WeitereDaten, TheLdkPickNeedsADistrictListForTheDxcc) {
    SetzeFeld(3, u"ZZ9");
    SetzeFeld(69, u"A01");
    TLEWeitereDatenCtrl c(w.get(), logbuch, 4);
    aufDialog = [&](TLEWeitereDatenFormKV7& d) {
        // The pick stops at the missing DXCC and returns an empty text, which leaves the code in
        // the field alone.
        d.btnHoleLDK->Click();
        EXPECT_EQ(d.eLDK_->Text(), u"A01");
        SaveFormScreenshot(&d, u"entry_further_data_log_fields");
        return Integer(mrOk);
    };
    EXPECT_TRUE(c.Execute());
    // Comparing the whole vector requires this message exactly once and no other error.
    EXPECT_EQ(fehler, std::vector<std::string>{StringToUtf8(Uebersetze(u"kein Gebiets-Eintrag zum aktuellen DXCC vorhanden"))});
    EXPECT_EQ(Feld(69), u"A01");
}

}  // namespace

namespace {

// F4 to F8 typed in the entry open the dialog on their page (the window shows no further pages of
// its own); the dialog's borrowed buttons act on the entry's QSO.
TEST_F(WeitereDaten, TheEntrysFunctionKeysOpenTheDialogOnTheirPage) {
    // The page is held as a pointer to member, because no form exists yet when the table is built;
    // d.*f.seite resolves it on the open form.
    struct Fall {
        Word key;
        TTabSheet* TLEWeitereDatenFormKV7::*seite;
        const char16_t* bild;
    } const faelle[] = {{VK_F4, &TLEWeitereDatenFormKV7::TabWeitereLog, u"entry_further_data_f4"},
                        {VK_F5, &TLEWeitereDatenFormKV7::tabweitereCall, u"entry_further_data_f5"},
                        {VK_F6, &TLEWeitereDatenFormKV7::tabWeitereNotiz, u"entry_further_data_f6"},
                        {VK_F7, &TLEWeitereDatenFormKV7::tabweiterestation, u"entry_further_data_f7"},
                        {VK_F8, &TLEWeitereDatenFormKV7::tabWeitereRAC, u"entry_further_data_f8"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        int gezeigt = 0;
        aufDialog = [&](TLEWeitereDatenFormKV7& d) {
            ++gezeigt;
            EXPECT_EQ(d.pages->ActivePage(), d.*f.seite);
            EXPECT_TRUE(d.aktiv);
            SaveFormScreenshot(&d, f.bild);
            return Integer(mrCancel);
        };
        // The key goes to the name field of the entry window, so the way from the entry's key
        // handling to the dialog is tested as well.
        kv::test::DrueckeTaste(w->Felder.ename, f.key);
        Application->ProcessMessages();
        EXPECT_EQ(gezeigt, 1);
    }
    // With the keyer bar shown the keys are the keyer's.
    w->showCW = true;
    int gezeigt = 0;
    // The comma operator counts the call and still returns mrCancel. The counter must stay at 0,
    // because the dialog may not open here.
    aufDialog = [&](TLEWeitereDatenFormKV7&) { return ++gezeigt, Integer(mrCancel); };
    kv::test::DrueckeTaste(w->Felder.ename, VK_F5);
    w->showCW = false;
    EXPECT_EQ(gezeigt, 0);
}

TEST_F(WeitereDaten, TheBorrowedButtonsWriteIntoTheEntrysQSO) {
    SetzeFeld(2, u"DL1ABC");
    // The controller reads the station number as field 218 and expects to find this 2 there.
    w->Tab().REStns = u"2";
    std::vector<std::string> station;
    struct TStation final : TLEReferenzdatenNull {
        std::vector<std::string>& station;
        explicit TStation(std::vector<std::string>& s) : station(s) {}
        bool StationBemerkung(const String& nr, const String& bem) override {
            station.push_back(StringToUtf8(nr + u"|" + bem));
            return true;
        }
    } stationen(station);
    // Puts the recording object into the reference data role. It sits behind a unique_ptr so that
    // the test can end the replacement before its last checks; stationen is declared earlier and
    // so outlives it.
    auto einsatz = std::make_unique<TRolleEinsatz<ILEReferenzdaten>>(LEReferenzdatenRolle(), stationen);
    aufDialog = [&](TLEWeitereDatenFormKV7& d) {
        d.eMyAnt->SetText(u"Yagi");
        d.eMyTRX->SetText(u"TRX-2");
        d.eMyPWR->SetText(u"100");
        d.eMyStnBem->SetText(u"Dach \u00FC");
        d.btnSaveEigDaten->Click();
        d.memoLogNotiz->SetText(u"Notiz \u00E4");
        d.btnSaveNotizen->Click();
        // Cancelling is chosen on purpose: it separates what the buttons stored in the QSO from
        // what the dialog merely wrote into the entry's fields.
        return Integer(mrCancel);
    };
    kv::test::DrueckeTaste(w->Felder.ename, VK_F7);
    Application->ProcessMessages();
    // Cancel puts the entry's fields back; what the buttons stored stays in the QSO.
    TdbQSO* q = w->aktdbQSOLEHaupt();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->LbGet(33), u"Yagi");
    EXPECT_EQ(q->LbGet(34), u"TRX-2");
    EXPECT_EQ(q->LbGet(32), u"100");
    EXPECT_EQ(q->LbGet(66), u"Notiz \u00E4");
    // The station remark goes to the station entry of the tab's station (the dialog's button and
    // the entry's own remark field both store it there).
    einsatz.reset();
    ASSERT_FALSE(station.empty());
    // More than one call is allowed, but each must carry station 2 and the unharmed text.
    for (const std::string& z : station) EXPECT_EQ(z, "2|Dach \u00FC");
}

}  // namespace
