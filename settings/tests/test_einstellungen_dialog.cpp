// kv-test-lock: keyring (an OK of the dialog stores the call-book passwords of the test keyring)
// The settings dialog through its controller, shown modally on Qt's offscreen platform: its start
// pages, its window, OK, Escape and the general page with the own station and the backup.
#include "test_einstellungen_fixture.h"

#include "foundation/dates.h"
#include "foundation/rollen.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "platform/sys/paths.h"
#include "platform/vcl/input_sim.h"
#include "settings/settings_dialog_modules.h"
#include "tables/ref/locator.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace kvtest_einst;
namespace fs = std::filesystem;

// An empty subclass groups these tests under their own suite name; the setup and the recorded
// messages come from the shared fixture header.
class Dialog : public EinstellungenTest {};

// Each start value is run through the dialog once and the name of the active page compared. The
// second half drives one controller by hand, because only a controller that outlives its run can
// show whether the window is kept.
TEST_F(Dialog, EveryStartValueOpensItsPageAndAKeptWindowOpensThePageShownLast) {
    struct Fall {
        enumProgEinstellungStart start;
        const char* tab;
    };
    // Two start values may lead to one page: eProgEinstStartModi and
    // eProgEinstStartModiReihenfolge both expect "tabmodi". In this table a start without a page
    // expects the general page; the kept controller further down expects the last page for the
    // same value.
    const Fall faelle[] = {
        {eProgEinstStartNone, "tabAllgemein"},           {eProgEinstStartAutoQSL, "tabAutoQSL"},
        {eProgEinstStartImportStatCheck, "tabImportStatCheck"}, {eProgEinstStartCAT, "TabCat"},
        {eProgEinstStartGPS, "tabgps"},                  {eProgEinstStartRotor, "tabrotor"},
        {eProgEinstStartModi, "tabmodi"},                {eProgEinstStartModiReihenfolge, "tabmodi"},
        {eProgEinstStartQSLrs, "tabqslrs"},              {eProgEinstStartKeyer, "tabkeyer"},
        {eProgEinstStartExternLogs, "tabExterneLogs"},   {eProgEinstStartSchrift, "tabFarben"},
        {eProgEinstStartOB, "tabOB"},                    {eProgEinstStartTS, "tabTS"},
        {eProgEinstStartApp, "tabPlus"},                 {eProgEinstStartSuffix, "tabCallsuffix"},
        {eProgEinstStartZusatzfelder, "tabZusatzfelder"}, {eProgEinstStartEigDaten, "tabeigdaten"},
    };
    for (const Fall& f : faelle) {
        // The name is taken while the window is open and checked after the run. If the callback
        // were not reached, the string would stay empty and match no row.
        std::string gezeigt;
        // The value returned by the callback ends the modal run. Here mrCancel closes the window
        // without storing anything.
        Lauf(f.start, [&](TEinstellungenKVForm& d) {
            gezeigt = U(d.pages->ActivePage()->Name());
            return Integer(mrCancel);
        });
        EXPECT_EQ(gezeigt, f.tab) << int(f.start);
    }
    // A kept controller: the window stays while the look keeps preloads, and a start without a
    // page shows the one shown last.
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    TEinstellungenKVCtrlProgramm c(eProgEinstStartSchrift);
    std::vector<std::string> seiten;
    // Without Lauf the hook has to be set directly. It stays in place for all three Execute calls
    // below, so each run adds one page name.
    aufDialog = [&](TEinstellungenKVForm& d) {
        seiten.push_back(U(d.pages->ActivePage()->Name()));
        return Integer(mrCancel);
    };
    c.Execute();
    // The raw pointer serves only to compare identity after the second run. The controller keeps
    // ownership, and the last run destroys the window, so it must not be dereferenced later.
    TEinstellungenKVForm* form = c.Form.get();
    ASSERT_NE(form, nullptr);
    // The first run started on "tabFarben". Setting the start to eProgEinstStartNone names no
    // page, so the second run has to report "tabFarben" again, from the same window.
    c.InitMitDaten(eProgEinstStartNone);
    c.Execute();
    EXPECT_EQ(c.Form.get(), form);
    EXPECT_EQ(seiten, (std::vector<std::string>{"tabFarben", "tabFarben"}));
    // In the classic look the window goes after each run.
    SetzeSchema(eFarbschemaKV2);
    // This third run adds a name to seiten as well, which does no harm because the list has been
    // compared already.
    c.Execute();
    EXPECT_EQ(c.Form, nullptr);
}

// The first run checks the classic look for sighted users, the second the same window in
// screen-reader mode.
TEST_F(Dialog, TheWindowHasItsCaptionSizeFourMenuGroupsAndHiddenTabs) {
    SetzeSchema(eFarbschemaKV2);
    Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
        EXPECT_EQ(U(d.Caption()), U(Uebersetze(u"Programm-Einstellungen")));
        // The expected size goes through the form's own conversion, so the check holds at other
        // screen scales too. Width and height both use the horizontal conversion.
        EXPECT_EQ(d.ClientWidth(), d.Wert2ScreenX(708, eFontFaktorNo));
        EXPECT_EQ(d.ClientHeight(), d.Wert2ScreenX(624, eFontFaktorNo));
        EXPECT_EQ(d.HelpContext(), 500300001);
        std::vector<std::string> menue;
        // The captions are collected in menu order, so front() and back() pin the first and the
        // last of the 21 entries. The four leading spaces belong to the caption.
        for (TPanel* p : d.menue) menue.push_back(U(p->Caption()));
        EXPECT_EQ(menue.size(), 21u);
        EXPECT_EQ(menue.front(), "    " + U(Uebersetze(u"Allgemein")));
        EXPECT_EQ(menue.back(), "    " + U(Uebersetze(u"DX-Cluster-Setup")));
        for (TPanel* g : d.menueGruppen) EXPECT_TRUE(g->Visible());
        // The tabs stay hidden because the menu panels switch the pages; a hidden tab can still be
        // the active page, as the loop below shows.
        for (TTabSheet* t : d.tabs) EXPECT_FALSE(t->TabVisible());
        SaveFormScreenshot(&d, u"einstellungen_allgemein");
        // The entry of the AutoQSL page finds its tab, not the import check's, and the page's
        // content moves onto it.
        for (const auto& [eintrag, tab] : {std::pair{8, "tabqslrs"}, std::pair{9, "tabAutoQSL"}}) {
            // The entry numbers count from one and the vector from zero: entry 8 is index 7 and
            // must open "tabqslrs", entry 9 is index 8 and must open "tabAutoQSL".
            d.menue[size_t(eintrag) - 1 + 0]->Click();
            kv::test::WarteEinstellungen(10);
            EXPECT_EQ(U(d.pages->ActivePage()->Name()), tab);
        }
        // The two counts belong together. One control here and none on the import check's panel
        // shows that the shared content was moved; a lost content would give 0 here, and one left
        // behind would give 1 there.
        EXPECT_EQ(d.seitenpanel[eSeiteAutoQSL]->ControlCount(), 1);
        EXPECT_EQ(d.seitenpanel[eSeiteImportStatCheck]->ControlCount(), 0);
        return Integer(mrCancel);
    });
    // In screen-reader mode the tabs show, the page groups of the menu go and Tab skips the menu.
    Setups().getLayout()->Blinde = true;
    // A new run is needed after the switch, since the mode is checked on a freshly opened dialog.
    Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
        for (TTabSheet* t : d.tabs) EXPECT_TRUE(t->TabVisible());
        // Of the four groups only the last, index 3, stays visible. The index is printed on
        // failure to tell which group was wrong.
        for (int g = 0; g < 4; ++g) EXPECT_EQ(d.menueGruppen[size_t(g)]->Visible(), g == 3) << g;
        for (TPanel* p : d.menue) EXPECT_FALSE(p->TabStop());
        return Integer(mrCancel);
    });
}

// OK must be neutral when nothing was edited: what was loaded into the fields has to come back out
// unchanged. The one exception tested here is the number of decimals.
TEST_F(Dialog, OKWithoutEditsKeepsTheStoredSettingsAndCountsTheSettingsUp) {
    // The first letter lies outside Latin-1, so a lossy conversion on the way to the store or back
    // would show in the comparison below.
    Setups().getEigDaten()->VVName = u"Łukasz";
    Setups().getEigDaten()->VRufzeichen = u"DL1XYZ";
    // Writing and reading back first brings the settings in memory into the form the store
    // returns. The snapshot taken next then differs only by what the dialog itself changes.
    SchreibeSetups(false, true);
    LeseSetups();
    const auto vorher = Records();
    const String vorname = Setups().getEigDaten()->VVName;
    const Integer id = Setups().getSetupAllg()->setupid;
    EXPECT_TRUE(Lauf(eProgEinstStartNone, [](TEinstellungenKVForm& d) {
        // The click sets the modal result itself. Returning mrNone leaves that result in force,
        // and Lauf reports true for OK.
        d.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_EQ(Records(), vorher);
    EXPECT_EQ(U(Setups().getEigDaten()->VVName), U(vorname));
    // The id rises by exactly one per OK, even though the records compare equal.
    EXPECT_EQ(Setups().getSetupAllg()->setupid, id + 1);
    // Decimals 0 load and save as 4.
    Setups().getWeitere()->AnzNachkomma = 0;
    // The run edits nothing, so the change from 0 to 4 comes from loading and saving alone.
    Lauf(eProgEinstStartNone, [](TEinstellungenKVForm& d) {
        d.btnendekv4->Click();
        return Integer(mrNone);
    });
    EXPECT_EQ(Setups().getWeitere()->AnzNachkomma, 4);
}

// The values are typed in lower case and checked twice, first in memory and then after reading the
// store again.
TEST_F(Dialog, TheOwnCallAndLocatorAreStoredInUpperCaseAndReadBack) {
    Setups().getEigDaten()->CallPrefix = u"PA";
    EXPECT_TRUE(Lauf(eProgEinstStartNone, [](TEinstellungenKVForm& d) {
        // Both fields are emptied first, so that the typed text does not mix with a value loaded
        // from the settings.
        d.eRufzeichen->SetText(String());
        d.eEigLoc->SetText(String());
        // TippeText enters the text as a user would, where SetText would put it into the field in
        // one go.
        kv::test::TippeText(d.eRufzeichen, u"dl1xyz");
        kv::test::TippeText(d.eEigLoc, u"jo62qm");
        d.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_EQ(U(Setups().getEigDaten()->VRufzeichen), "DL1XYZ");
    // Reading again replaces the values in memory, so the checks below speak for the store.
    LeseSetups();
    EXPECT_EQ(U(Setups().GetGlobCall(false, false, nullptr)), "DL1XYZ");
    // With the first argument true the prefix is put in front with a slash: "PA" and "DL1XYZ" give
    // "PA/DL1XYZ". With false the bare call comes back.
    EXPECT_EQ(U(Setups().GetGlobCall(true, false, nullptr)), "PA/DL1XYZ");
    EXPECT_EQ(U(Setups().getEigDaten()->EigLoc), "JO62QM");
    EXPECT_EQ(U(Setups().GetEigLoc(nullptr)), "JO62QM");
}

// Each case spoils one of the two fields and expects three things: one notice naming that field,
// an open dialog on the general page, and an unchanged stored locator.
TEST_F(Dialog, AnInvalidCallOrLocatorIsRefusedWithANoticeAndTheDialogStaysOnTheGeneralPage) {
    struct Fall {
        const char16_t *call, *loc;
        const char16_t* feld;
    };
    // The locators fail by an odd length of five or seven, by letters beyond R in the first pair
    // ("ZZ"), or by eight characters. The calls fail by their length of 15 characters or by the
    // hyphen.
    for (const Fall& f : {Fall{u"DL1XYZ", u"JO62Q", u"Standort-Locator:"}, Fall{u"DL1XYZ", u"ZZ99AA", u"Standort-Locator:"},
                          Fall{u"DL1XYZ", u"JO62QM1", u"Standort-Locator:"},
                          // the stored field holds six characters: a longer locator would be cut
                          Fall{u"DL1XYZ", u"JO62QM45", u"Standort-Locator:"},
                          Fall{u"DL1XYZABCDEFGHI", u"JO62QM", u"eigenes Rufzeichen:"},
                          Fall{u"DL1-XYZ", u"", u"eigenes Rufzeichen:"}}) {
        meldungen.clear();
        // The first letter of the label tells the cases apart: 'S' stands for the locator field
        // and gives the picture a name, while the call cases start with 'e' and leave it empty.
        bildname = f.feld[0] == u'S' ? u"einstellungen_ungueltiger_locator" : u"";
        const String vorher = Setups().getEigDaten()->EigLoc;
        EXPECT_FALSE(Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
            d.menue[1]->Click();  // away from the general page first
            d.eRufzeichen->SetText(f.call);
            d.eEigLoc->SetText(f.loc);
            d.btnendekv4->Click();
            // A refused OK leaves the modal result at mrNone, so the window is still open. The
            // callback must then end the run itself with mrCancel, which is why Lauf returns
            // false.
            EXPECT_EQ(d.ModalResult(), mrNone);
            // The dialog was on another page when OK was clicked, so the refusal must have
            // switched back to the page with the faulty field.
            EXPECT_EQ(d.AktiveSeite(), eSeiteAllgemein);
            return Integer(mrCancel);
        }));
        // ASSERT rather than EXPECT, because the next line reads meldungen[0].
        ASSERT_EQ(meldungen.size(), 1u) << U(f.loc);
        EXPECT_TRUE(MeldungMit(Uebersetze(f.feld))) << meldungen[0].texte;
        EXPECT_EQ(U(Setups().getEigDaten()->EigLoc), U(vorher));
    }
    // Empty fields stay allowed, and so does a 4-character locator.
    for (const char16_t* loc : {u"", u"JO62"}) {
        // The call is empty in both rounds, so this covers an empty call with an empty locator and
        // with "JO62".
        EXPECT_TRUE(Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
            d.eRufzeichen->SetText(String());
            d.eEigLoc->SetText(loc);
            d.btnendekv4->Click();
            return Integer(mrNone);
        }));
        EXPECT_EQ(U(Setups().getEigDaten()->EigLoc), U(loc));
    }
}

// Escape leads to a question with three outcomes: Yes stores and closes, No closes without
// storing, Cancel returns to the open dialog.
TEST_F(Dialog, EscapeAsksWhetherToSaveAndTypedValuesTravelAcrossPages) {
    struct Fall {
        TModalResult antwort;
        bool gespeichert;
    };
    for (const Fall& f : {Fall{mrYes, true}, Fall{mrNo, false}, Fall{mrCancel, false}}) {
        // Every round starts from the same stored locator. Without this reset the value stored by
        // the mrYes round would carry over into the next one.
        Setups().getEigDaten()->EigLoc = u"JN58TD";
        meldungen.clear();
        // The answer has to be in place before the run, as the question comes up while the
        // callback is still inside DrueckeTaste.
        antworten = {f.antwort};
        if (f.antwort == mrYes) bildname = u"einstellungen_escape_frage";
        bool offen = false;
        const bool ok = Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
            d.eEigLoc->SetText(u"JO62QM");
            // Leaving the general page copies its fields into the record Rorig. The check below
            // reads the locator there, so the value typed earlier is kept when the question comes
            // from another page.
            d.menue[1]->Click();
            kv::test::WarteEinstellungen(10);
            EXPECT_EQ(U(d.Rorig.eEigLoc_s), "JO62QM");
            kv::test::DrueckeTaste(d.btnendekv4, VK_ESCAPE);
            offen = d.ModalResult() == mrNone;
            // Only the Cancel answer leaves the window open, and then the callback must close it.
            // Otherwise mrNone keeps the result that Escape has already set.
            return Integer(offen ? mrCancel : mrNone);
        });
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].caption.find(U(Uebersetze(u"Beenden"))), std::string::npos);
        EXPECT_TRUE(MeldungMit(Uebersetze(u"Setup speichern?")));
        EXPECT_EQ(ok, f.gespeichert);
        EXPECT_EQ(offen, f.antwort == mrCancel);
        // Only Yes replaces "JN58TD" by "JO62QM"; after No and Cancel the old locator is still
        // there.
        EXPECT_EQ(U(Setups().getEigDaten()->EigLoc), f.gespeichert ? "JO62QM" : "JN58TD");
    }
}

// Checking the box locks the field and fills in the system's value; unchecking it unlocks the
// field and leaves its text alone.
TEST_F(Dialog, TheSummerTimeBoxTakesTheSystemDifferenceAndOffKeepsTheNumber) {
    Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
        // A known start is needed: with the box off, the first click switches it on, and the 5
        // must give way to the system's value.
        d.checksommerzeit->SetChecked(false);
        d.eUTCDiff->SetText(u"5");
        kv::test::KlickeMaus(d.checksommerzeit, 6, 6);
        EXPECT_TRUE(d.checksommerzeit->Checked());
        EXPECT_FALSE(d.eUTCDiff->Enabled());
        // The offset is divided by 60 to get hours: 120 gives "2". The expected text is computed
        // at run time, so the test does not depend on the time zone of the machine.
        EXPECT_EQ(U(d.eUTCDiff->Text()), U(IntToStr(Dates().getZeitZoneVersatz() / 60)));
        // The text is set while the field is locked. If switching off restored a number, 5 or the
        // system's value would appear in place of -3.
        d.eUTCDiff->SetText(u"-3");
        kv::test::KlickeMaus(d.checksommerzeit, 6, 6);
        EXPECT_TRUE(d.eUTCDiff->Enabled());
        EXPECT_EQ(U(d.eUTCDiff->Text()), "-3");
        EXPECT_EQ(d.checksommerzeit->Font().Color(), 255);
        return Integer(mrCancel);
    });
}

// The weekday question of backup and updates, answered as the user would.
class TWochentageFrage : public TWartungsdiensteNull {
public:
    // The call is counted before the answer is looked at, so a "no" counts too. A "yes" changes a
    // copy of the backup settings and hands it back through setBackup; the dialog has to pick up
    // the new values from there.
    void Autobackhinweis_Wochentage(bool) override {
        ++gefragt;
        if (!ja) return;
        ToSetupBackup b = *Setups().getBackup();
        b.Autobackup = b.BackupautoUnterverzeichnis = true;
        Setups().setBackup(b);
    }
    // The test sets the answer and resets the counter before each run.
    bool ja = false;
    int gefragt = 0;
};

// The click switches the backup off, the question follows, and the boxes must then show what the
// answer left in the settings.
TEST_F(Dialog, SwitchingTheAutobackupOffAsksForTheWeekdaysAndTakesEffectAtOnce) {
    TWochentageFrage frage;
    // The test's service takes the role while einsatz exists. It is declared after frage and so
    // destroyed first, which keeps the role from pointing to a dead object.
    TRolleEinsatz<IWartungsdienste> einsatz(WartungsdiensteRolle(), frage);
    for (bool ja : {false, true}) {
        frage.ja = ja;
        frage.gefragt = 0;
        // The backup starts switched on and its subfolder off. With the answer yes, the subfolder
        // box can therefore only become checked through the settings changed by the service.
        Setups().getBackup()->Autobackup = true;
        Setups().getBackup()->BackupautoUnterverzeichnis = false;
        Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
            EXPECT_TRUE(d.btnAutobackup->Enabled());
            // The box was checked, so this click switches it off. With ja true the service sets
            // Autobackup again and the box must end up checked.
            kv::test::KlickeMaus(d.eautobackup, 6, 6);
            EXPECT_EQ(frage.gefragt, 1);
            EXPECT_EQ(d.eautobackup->Checked(), ja);
            EXPECT_EQ(d.checkunterverzeichnis2->Checked(), ja);
            EXPECT_EQ(d.btnAutobackup->Enabled(), ja);
            EXPECT_EQ(d.Checkaktlog->Enabled(), ja);
            return Integer(mrCancel);
        });
        EXPECT_EQ(Setups().getBackup()->Autobackup, ja);  // also after the cancel
    }
}

// The callback ends each run with mrCancel, so a folder found in the settings afterwards was
// stored by the button itself.
TEST_F(Dialog, TheBackupFolderIsStoredAtOnceOnlyWhenItCanBeWritten) {
    // The process id in the name keeps test processes running at the same time apart.
    const fs::path basis = fs::temp_directory_path() / ("kv_einst_ordner_" + std::to_string(::getpid()));
    fs::create_directories(basis / "ok");
    Setups().getDirs()->AutobackupPfad = u"";
    struct Fall {
        std::string wahl;
        bool gespeichert;
    };
    // An empty choice changes nothing and gives no message, "/proc" exists but takes no new files
    // and gives one message, and the test's own folder is stored.
    for (const Fall& f : {Fall{"", false}, Fall{"/proc", false}, Fall{(basis / "ok").string(), true}}) {
        ordner = f.wahl;
        meldungen.clear();
        Lauf(eProgEinstStartNone, [&](TEinstellungenKVForm& d) {
            d.btnAutobackup->Click();
            if (f.gespeichert) {
                EXPECT_EQ(U(d.lautobackup->Caption()), f.wahl);
            }
            return Integer(mrCancel);
        });
        EXPECT_EQ(U(Setups().getDirs()->AutobackupPfad), f.gespeichert ? f.wahl : "") << f.wahl;
        // The two conditions are joined before the choice between 0 and 1 is made, so only the
        // "/proc" case expects a message.
        EXPECT_EQ(meldungen.size(), f.wahl.empty() || f.gespeichert ? 0u : 1u) << f.wahl;
    }
    // With an error code remove_all does not throw, so a failed cleanup does not fail the test.
    std::error_code ec;
    fs::remove_all(basis, ec);
}

// The test works without a window: it fills a record with InitDatenRec, changes switches in it and
// passes it to SpeichereDatenRec.
TEST_F(Dialog, TheMarkerFilesFollowTheirSwitchesInsideExistingFoldersOnly) {
    // This local path hides the fixture's ordner, which holds the choice for the folder dialog.
    const fs::path ordner = fs::temp_directory_path() / ("kv_einst_mehrfach_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path leser = fs::path(U(Setups().DirDaten())) / "kvscreenreader.dat";
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    for (bool an : {true, false}) {
        Setups().getExtern()->Programme.KorvanePfadDaten = Utf8ToString(ordner.string());
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        // The switch is read from the marker's presence. In the first round there is no file yet
        // and it is false; in the second the file from the first round makes it true.
        EXPECT_EQ(R.emehrfach_b, !an);
        R.emehrfach_b = an;
        R.checkBlinde_b = an;
        c.SpeichereDatenRec(R);
        EXPECT_EQ(fs::exists(ordner / "kvmehrfach.dat"), an);
        // The screen-reader marker lies in the data folder of the settings, the other one in the
        // folder set above.
        EXPECT_EQ(fs::exists(leser), an);
        if (an) {
            // The file is empty, as its existence alone carries the switch.
            EXPECT_EQ(fs::file_size(ordner / "kvmehrfach.dat"), 0u);
        }
    }
    // A folder that does not exist gets nothing.
    Setups().getExtern()->Programme.KorvanePfadDaten = Utf8ToString((ordner / "fehlt").string());
    TEinstellungenKVCtrlRec R;
    c.InitDatenRec(R);
    // The switch is on, so only the absent folder can be the reason that nothing is written.
    // Neither the marker nor the folder may be created.
    R.emehrfach_b = true;
    c.SpeichereDatenRec(R);
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
    std::error_code ec;
    fs::remove_all(ordner, ec);
}

// Only the change from off to on brings the notice: the first round switches on, the second saves
// an unchanged on, the third switches off, which makes one message in all.
TEST_F(Dialog, SwitchingCallsIntoQSOsOnShowsTheReconciliationNoticeOnce) {
    Setups().getWeitere()->CallInQSO = false;
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    for (bool an : {true, true, false}) {
        // A fresh record in each round takes up what the previous round stored, so the comparison
        // of old and new value starts from the current state.
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        R.checkCallInQSO_b = an;
        c.SpeichereDatenRec(R);
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Setup")));
    EXPECT_FALSE(Setups().getWeitere()->CallInQSO);
}

}  // namespace

