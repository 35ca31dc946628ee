// kv-test-lock: keyring (an OK of the dialog stores the call-book passwords of the test keyring)
// The animation, further-settings, external-logs, label-program, atlas-program and app pages of
// the settings dialog, shown modally on Qt's offscreen platform: what they show of the stored
// settings, what OK stores, and what their switches do at once.
#include "test_einstellungen_fixture.h"

#include "platform/sys/credentials.h"
#include "platform/vcl/input_sim.h"
#include "settings/seite_animationen.h"
#include "settings/seite_app.h"
#include "settings/seite_externe_logs.h"
#include "settings/seite_orbelle.h"
#include "settings/seite_tessaro.h"
#include "settings/seite_weitere.h"
#include "tables/projects/project_list.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace kvtest_einst;
namespace fs = std::filesystem;

// Adds to the shared fixture what the page tests need: an answer for file-open dialogs, a folder
// of their own for files, and typed access to a page inside the open dialog.
class Seiten : public EinstellungenTest {
protected:
    void SetUp() override {
        EinstellungenTest::SetUp();
        // File-open requests are recorded and answered from datei; every other request goes on to
        // the fixture's Antworte. This is set after the base setup, so that it is the responder in
        // force during the test.
        SetDialogResponder([this](const TDialogRequest& r) {
            if (r.Kind == dkOpenFile) {
                dateiAnfragen.push_back(r);
                TDialogAnswer a;
                // An empty datei plays the user's cancel. In the else branch a comma joins the two
                // assignments, so that both belong to it without braces.
                if (datei.empty()) a.Result = mrCancel;
                else a.Value = Utf8ToString(datei), a.Result = mrOk;
                return a;
            }
            return Antworte(r);
        });
        tmp = fs::temp_directory_path() / ("kv_seiten_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
    }
    void TearDown() override {
        fs::remove_all(tmp);
        EinstellungenTest::TearDown();
    }
    // The page of a menu entry, shown in the dialog.
    template <class T>
    static T& Zeige(TEinstellungenKVForm& d, enumEinstellungSeite seite) {
        // The entry is found by comparing its Tag with that of the page's tab, so the helper does
        // not depend on the order of the menu.
        for (TPanel* p : d.menue)
            if (p->Tag() == d.Tab(seite)->Tag()) {
                p->Click();
                break;
            }
        kv::test::WarteEinstellungen(10);
        // The page form is fetched after the click has shown the page. The cast confirms that the
        // page behind this index has the form type the test asks for.
        auto* s = dynamic_cast<T*>(d.seitenformen[seite].get());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    template <class T>
    bool AufSeite(enumEinstellungSeite seite, std::function<Integer(TEinstellungenKVForm&, T&)> f,
                  enumProgEinstellungStart start = eProgEinstStartNone) {
        // Whatever the start value, Zeige clicks the page's menu entry before f runs. The value
        // returned by f ends the dialog, and the result of Lauf tells whether it ended with OK.
        return Lauf(start, [&](TEinstellungenKVForm& d) { return f(d, Zeige<T>(d, seite)); });
    }
    // Writes the settings prepared by a test and reads them back, so that the dialog starts from
    // what the store returns.
    static void Speichere() {
        SchreibeSetups(false, true);
        LeseSetups();
    }
    // Creates a small script in the test's folder whose mode alone decides whether it may be run:
    // 0755 with the execute bits, 0644 without.
    fs::path Programm(const char* name, bool ausfuehrbar) {
        const fs::path p = tmp / name;
        std::ofstream(p) << "#!/bin/sh\n";
        ::chmod(p.c_str(), ausfuehrbar ? 0755 : 0644);
        return p;
    }

    std::string datei;  // the file-open dialog's choice; empty: cancelled
    // Requests are kept even when they are cancelled, so tests can count the dialogs and look at
    // the filter they offered.
    std::vector<TDialogRequest> dateiAnfragen;
    fs::path tmp;
};

// The clicks go through the band plan and the two picture boxes, and the stored values are checked
// after OK. A second run covers a stored region.
TEST_F(Seiten, TheFurtherPageStoresTheBandPlanThePictureChoiceAndLeavesThePicturesName) {
    ToSetupWeitere w = *Setups().getWeitere();
    // The value 0 shows as the checked box cBandgrenzenDL with the region list hidden.
    w.BandgrenzenIARU = 0;
    Setups().setWeitere(w);
    ToSetupLayout l = *Setups().getLayout();
    // The value 2 is the folder choice: the page opens with checkbildordner checked.
    l.EigBild = 2;
    l.Bildname = u"/bilder/start";
    Setups().setLayout(l);
    Speichere();
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormWeitere>(eSeiteWeitere, [&](TEinstellungenKVForm& d, auto& s) {
        SaveFormScreenshot(&d, u"einstellungen_weitere");
        EXPECT_TRUE(s.cBandgrenzenDL->Checked());
        EXPECT_FALSE(s.cbBandgrenzenIARU->Visible());
        kv::test::KlickeMaus(s.cBandgrenzenDL, 6, 6);  // unchecked, no region chosen
        EXPECT_TRUE(s.cbBandgrenzenIARU->Visible());
        EXPECT_TRUE(s.checkbildordner->Checked());
        // With the folder box on, the search asks for a folder; the picture box asks for a file.
        ordner = tmp.string();
        kv::test::KlickeMaus(s.btnSucheBild, 10, 10);
        EXPECT_EQ(U(s.lBildname->Caption()), tmp.string());
        // The two boxes exclude each other: checking the picture box unchecks the folder box, and
        // the reverse is checked further down.
        kv::test::KlickeMaus(s.checkbild, 6, 6);
        EXPECT_TRUE(s.checkbild->Checked());
        EXPECT_FALSE(s.checkbildordner->Checked());
        // datei is empty, so this dialog is cancelled. The folder chosen before must survive that,
        // which the check of Bildname after the run confirms.
        kv::test::KlickeMaus(s.btnSucheBild, 10, 10);  // the picture dialog, cancelled
        EXPECT_EQ(dateiAnfragen.size(), 1u);
        kv::test::KlickeMaus(s.checkbildordner, 6, 6);
        EXPECT_FALSE(s.checkbild->Checked());
        kv::test::KlickeMaus(s.checkbildordner, 6, 6);  // both off
        return Integer(mrOk);
    }));
    // Unchecking the box without choosing a region leaves the value at 0, as it was.
    EXPECT_EQ(Setups().getWeitere()->BandgrenzenIARU, 0);
    EXPECT_EQ(Setups().getLayout()->EigBild, 0);
    // With both boxes off EigBild becomes 0, yet the name chosen last is still stored.
    EXPECT_EQ(U(Setups().getLayout()->Bildname), tmp.string());
    // One folder dialog was opened in all; the second search went to the file dialog.
    EXPECT_EQ(ordnerStart.size(), 1u);

    // A stored region shows in the list and comes back unchanged.
    w = *Setups().getWeitere();
    w.BandgrenzenIARU = 2;
    Setups().setWeitere(w);
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormWeitere>(eSeiteWeitere, [&](TEinstellungenKVForm&, auto& s) {
        EXPECT_FALSE(s.cBandgrenzenDL->Checked());
        // The list counts from zero and the regions from one, so region 2 is entry 1.
        EXPECT_EQ(s.cbBandgrenzenIARU->ItemIndex(), 1);
        return Integer(mrOk);
    }));
    EXPECT_EQ(Setups().getWeitere()->BandgrenzenIARU, 2);
}

// Two runs of one controller separate what a click does at once, the marker file, from what waits
// for OK, such as the CW tone.
TEST_F(Seiten, TheAnimationPageKeepsAHiddenPreloadsValueAndTheProtocolMarkerFollowsTheBoxAtOnce) {
    ToSetupAnimation a = *Setups().getAnimation();
    a.Preloads = true;
    // The tone starts off and is clicked in both runs. Cancel must leave it false, and OK after
    // the second run must make it true.
    a.CWTon = false;
    Setups().setAnimation(a);
    Speichere();
    const fs::path marker = StringToUtf8(ProtokollMarkerDatei());
    ASSERT_FALSE(marker.empty());
    ASSERT_EQ(marker.filename(), "kvprotokoll.dat");
    // equivalent compares the folders themselves and not their spelling, so a trailing slash or a
    // link in one path does not matter.
    ASSERT_TRUE(fs::equivalent(marker.parent_path(), fs::path(StringToUtf8(Setups().DirDaten()))));
    // A marker left over from an earlier run would make the check after the first click
    // meaningless.
    fs::remove(marker);
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);  // kept, with its window
    aufDialog = [&](TEinstellungenKVForm& d) {
        auto& s = Zeige<TEinstellungenKVFormAnimationen>(d, eSeiteAnimationen);
        SaveFormScreenshot(&d, u"einstellungen_animationen");
        // The preload box is hidden but still holds the loaded value. OK reads it from there, so
        // the setting survives although the user cannot see it.
        EXPECT_FALSE(s.cPreloads->Visible());
        EXPECT_TRUE(s.cPreloads->Checked());
        EXPECT_TRUE(s.eLEListeleer->Visible());
        EXPECT_FALSE(s.cprotokoll->Checked());
        kv::test::KlickeMaus(s.cprotokoll, 6, 6);
        EXPECT_TRUE(fs::exists(marker));
        // Only the presence of the marker counts, so it is created empty.
        EXPECT_EQ(fs::file_size(marker), 0u);
        kv::test::KlickeMaus(s.eCWTon, 6, 6);
        return Integer(mrCancel);
    };
    c.Execute();
    EXPECT_TRUE(fs::exists(marker));  // also after "Abbrechen"
    EXPECT_FALSE(Setups().getAnimation()->CWTon);
    // The next opening shows the box unchecked although the marker is there; unchecking it
    // deletes the marker.
    aufDialog = [&](TEinstellungenKVForm& d) {
        auto& s = Zeige<TEinstellungenKVFormAnimationen>(d, eSeiteAnimationen);
        EXPECT_FALSE(s.cprotokoll->Checked());
        // The box starts unchecked, so two clicks are needed: the first checks it while the marker
        // is already there, the second unchecks it and deletes the marker.
        kv::test::KlickeMaus(s.cprotokoll, 6, 6);
        kv::test::KlickeMaus(s.cprotokoll, 6, 6);
        EXPECT_FALSE(fs::exists(marker));
        kv::test::KlickeMaus(s.eCWTon, 6, 6);
        return Integer(mrOk);
    };
    c.Execute();
    EXPECT_TRUE(Setups().getAnimation()->Preloads);
    EXPECT_TRUE(Setups().getAnimation()->CWTon);
}

// Some values must pass through the page unchanged, others are corrected when it loads. The first
// run has no web query set up, the second has one without a password.
TEST_F(Seiten, TheExternalLogsPageCarriesItsFilesThroughAndChecksItsSwitches) {
    ToSetupExtern x = *Setups().getExtern();
    ToSetupExternalleExternLogs& e = x.ExterneLogs;
    // The entries are counted from one. Each gets its own path and short name, and the automatic
    // flag is set for 2, 4 and 6, so a swapped entry would be noticed.
    for (size_t i = 1; i <= 6; ++i) {
        e.EinExternLog[i].Pfad = Utf8ToString("/logs/datei" + std::to_string(i) + ".adi");
        e.EinExternLog[i].Kuerzel = Utf8ToString("K" + std::to_string(i));
        e.EinExternLog[i].auto_ = i % 2 == 0;
    }
    e.externadifanzeigen = false;
    // The list is on although the switch above it is off. The page shows it unchecked and locked,
    // and OK stores it as false.
    e.externadifanzeigenListe = true;
    // Switches 2 and 4 are on while 3 and 5 stay off, so a mix-up between neighbouring boxes would
    // show after OK.
    e.digi2anzeigen = e.digi4anzeigen = e.Contest = true;
    e.wsjtxadresse = u"127.0.0.2";
    e.wsjtxport = u"2238";
    e.KVCallCloudBatch = true;
    // No call-book entry determines data any more, so the batch box has nothing to work with: it
    // opens unchecked, a notice appears and OK stores false.
    for (size_t n = 1; n <= 3; ++n) x.Callbook.EinCB[n].Parse = false;
    Setups().setExtern(x);
    Speichere();
    // A copy and not a reference, because OK changes the settings that it is compared with.
    const ToSetupExternalleExternLogs vorher = Setups().getExtern()->ExterneLogs;
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormExterneLogs>(
        eSeiteExterneLogs,
        [&](TEinstellungenKVForm& d, auto& s) {
            SaveFormScreenshot(&d, u"einstellungen_externe_logs");
            // The edit fields count from zero and the entries from one, so field 2 shows the file
            // of entry 3.
            EXPECT_EQ(U(s.eexternadif[2]->Text()), "/logs/datei3.adi");
            EXPECT_FALSE(s.eexternadif[0]->Enabled());
            EXPECT_FALSE(s.cexternadifanzeigenListe->Checked());
            EXPECT_FALSE(s.cexternadifanzeigenListe->Enabled());
            EXPECT_FALSE(s.cexternadifKVCallCloudBatch->Checked());
            return Integer(mrOk);
        },
        eProgEinstStartExternLogs));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Keine Webabfragen eingerichtet")));
    const ToSetupExternalleExternLogs& n = Setups().getExtern()->ExterneLogs;
    for (size_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(U(n.EinExternLog[i].Pfad), U(vorher.EinExternLog[i].Pfad));
        EXPECT_EQ(U(n.EinExternLog[i].Kuerzel), U(vorher.EinExternLog[i].Kuerzel));
        EXPECT_EQ(n.EinExternLog[i].auto_, vorher.EinExternLog[i].auto_);
    }
    EXPECT_FALSE(n.externadifanzeigenListe);
    EXPECT_FALSE(n.KVCallCloudBatch);
    EXPECT_TRUE(n.digi2anzeigen && n.digi4anzeigen && n.Contest);
    EXPECT_FALSE(n.digi3anzeigen || n.digi5anzeigen);
    EXPECT_EQ(U(n.wsjtxport), "2238");

    // Entry 3 determines name and QTH without a password: the box stays, with the notice.
    x = *Setups().getExtern();
    x.ExterneLogs.KVCallCloudBatch = true;
    x.Callbook.EinCB[3].Parse = true;
    x.Callbook.EinCB[3].PW.clear();
    Setups().setExtern(x);
    // Drops the messages of the first run, so that the notice checked below must come from this
    // one.
    meldungen.clear();
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormExterneLogs>(
        eSeiteExterneLogs,
        [&](TEinstellungenKVForm&, auto& s) {
            EXPECT_TRUE(s.cexternadifKVCallCloudBatch->Checked());
            // Checking the history list's parent enables it, without checking it.
            kv::test::KlickeMaus(s.cexternadifanzeigen, 6, 6);
            EXPECT_TRUE(s.cexternadifanzeigenListe->Enabled());
            EXPECT_FALSE(s.cexternadifanzeigenListe->Checked());
            return Integer(mrOk);
        },
        eProgEinstStartExternLogs));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Passwort fehlt")));
    EXPECT_TRUE(Setups().getExtern()->ExterneLogs.KVCallCloudBatch);
}

// The chosen path goes through ExternADIFAuswaehlen, which may put a star in place of the changing
// part of the file name. No window is needed for this.
TEST_F(Seiten, AChosenHrdBackupBecomesItsPatternUnlessItsFirstPointStandsTooEarly) {
    // The dialog takes existing files only.
    const fs::path frueh = "/tmp/kv86.XML";  // the first point at position 10
    // This file cannot lie in the test's folder: the longer path there would move the first point
    // past position 10. It is therefore removed by hand at the end.
    std::ofstream(frueh).close();
    std::ofstream(tmp / "HRD_2024050112345678.xml").close();
    std::ofstream(tmp / "wsjtx_log.adi").close();
    struct Fall {
        std::string gewaehlt, ergebnis;
    } const faelle[] = {
        {(tmp / "HRD_2024050112345678.xml").string(), (tmp / "HRD_*.XML").string()},
        {frueh.string(), frueh.string()},  // kept as chosen, without a pattern
        {(tmp / "wsjtx_log.adi").string(), (tmp / "wsjtx_log.adi").string()},
    };
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    // In the first case the digits after "HRD_" become a star and the extension is written in
    // capitals. The other two paths come back as they were chosen.
    for (const Fall& f : faelle) {
        datei = f.gewaehlt;
        // The start value shows in the loop that a choice replaces the path, and after the loop
        // that a cancelled dialog leaves it untouched.
        String pfad = u"alt";
        EXPECT_TRUE(c.ExternADIFAuswaehlen(pfad));
        EXPECT_EQ(U(pfad), f.ergebnis);
    }
    // The filter text is read from the last recorded request, so at least one dialog must have
    // been opened before.
    EXPECT_NE(U(dateiAnfragen.back().Filter).find("JTDX-Logdatei (*.adi)|*.adi"), std::string::npos);
    datei.clear();
    String pfad = u"alt";
    EXPECT_FALSE(c.ExternADIFAuswaehlen(pfad));
    EXPECT_EQ(U(pfad), "alt");
    fs::remove(frueh);
}

// The first part saves the two program pages with a stored link that the page shows as off. The
// second part tests the choice of a program file directly on the controller.
TEST_F(Seiten, TheSiblingProgramPagesStoreTheirLinkOffAndAPickedProgramMustBeAnExecutableFile) {
    ToSetupExtern x = *Setups().getExtern();
    x.Programme.NutzeTessaro = true;
    x.Programme.NutzeOrbelle = true;
    x.Programme.TessaroPfadProg = u"/opt/tessaro";
    Setups().setExtern(x);
    Speichere();
    // getAktLabel is called before aktLabel is read, so that there is an open design whose address
    // can be compared later.
    ASSERT_NE(Projecte().getAktLabel(), nullptr);
    const TdbProject* label = Projecte().aktLabel;
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormTS>(
        eSeiteTS,
        [&](TEinstellungenKVForm& d, auto& s) {
            SaveFormScreenshot(&d, u"einstellungen_tessaro");
            // The stored link was on, but the box opens unchecked and locked. OK therefore stores
            // false, while the path is still shown.
            EXPECT_FALSE(s.eNutze->Checked());
            EXPECT_FALSE(s.eNutze->Enabled());
            EXPECT_FALSE(s.btnSuche->Enabled());
            EXPECT_EQ(U(s.lPfad->Caption()), "/opt/tessaro");
            return Integer(mrOk);
        },
        eProgEinstStartTS));
    EXPECT_FALSE(Setups().getExtern()->Programme.NutzeTessaro);
    EXPECT_NE(Projecte().aktLabel, label);  // the active label design opened anew
    label = Projecte().aktLabel;
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormOB>(
        eSeiteOB,
        [&](TEinstellungenKVForm& d, auto&) {
            SaveFormScreenshot(&d, u"einstellungen_orbelle");
            return Integer(mrOk);
        },
        eProgEinstStartOB));
    EXPECT_FALSE(Setups().getExtern()->Programme.NutzeOrbelle);
    // Storing the other program's page must not reopen the label design, so the address has to be
    // the same as before this run.
    EXPECT_EQ(Projecte().aktLabel, label);  // the label program's use did not change

    // The program choice: the right name, executable.
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    struct Fall {
        const char* name;
        // The first case has the right name but no execute permission, the second may be run but
        // has the wrong name. The third passes with a digit after the name and mixed case.
        bool ausfuehrbar, ok;
    } const faelle[] = {{"tessaro5.exe", false, false}, {"anderes.exe", true, false}, {"Tessaro5.EXE", true, true}};
    for (const Fall& f : faelle) {
        datei = Programm(f.name, f.ausfuehrbar).string();
        meldungen.clear();
        String pfad;
        EXPECT_EQ(c.TessaroAuswaehlen(pfad), f.ok) << f.name;
        EXPECT_EQ(MeldungMit(Uebersetze(u"Datei TESSARO.EXE nicht gefunden!")), !f.ok) << f.name;
        // On success the folder is stored and not the file itself. The refused cases come first in
        // the table, so they still find the old path.
        EXPECT_EQ(U(Setups().getExtern()->Programme.TessaroPfadProg), f.ok ? tmp.string() : "/opt/tessaro");
    }
    datei = Programm("ORBELLE6.EXE", true).string();
    String pfad;
    EXPECT_TRUE(c.OrbelleAuswaehlen(pfad));
    EXPECT_EQ(U(Setups().getExtern()->Programme.OrbellePfadProg), tmp.string());
}

// The page corrects the Bluetooth setting on OK but must leave NutzeApp as it finds it.
TEST_F(Seiten, TheAppPageShowsTheConnectionItsNoticeOnlyOnAClickAndNeverWritesThePrivacySwitch) {
    ToSetupExtern x = *Setups().getExtern();
    x.Programme.AppBluetooth = true;
    x.Programme.NutzeApp = false;
    Setups().setExtern(x);
    Speichere();
    // The privacy switch as the store has it, changed in memory only: the dialog must not write it.
    x = *Setups().getExtern();
    // Memory now says true while the store says false. If the dialog set the switch itself or
    // reloaded it from the store, the last check would find false.
    x.Programme.NutzeApp = true;
    Setups().setExtern(x);
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormPlus>(
        eSeitePlus,
        [&](TEinstellungenKVForm& d, auto& s) {
            SaveFormScreenshot(&d, u"einstellungen_app");
            // The box opens unchecked although the stored value is true. That difference alone
            // must not bring up the notice; only the click below does.
            EXPECT_TRUE(meldungen.empty());
            EXPECT_FALSE(s.cAppBluetooth->Checked());
            EXPECT_FALSE(s.lDatenschutzApp->Visible());
            kv::test::KlickeMaus(s.cAppBluetooth, 6, 6);
            EXPECT_TRUE(MeldungMit(Uebersetze(u"Diese Einstellung wird erst nach Neustart des Programms wirksam. Auch "
                                              u"in der App muß bei <PLUS... - Einstellungen> diese Verbindungsart "
                                              u"ausgewählt sein.")));
            return Integer(mrOk);
        },
        eProgEinstStartApp));
    // Bluetooth is stored as off even though the box was clicked during the run.
    EXPECT_FALSE(Setups().getExtern()->Programme.AppBluetooth);
    EXPECT_TRUE(Setups().getExtern()->Programme.NutzeApp);
}

}  // namespace

namespace {

// The app page keeps the link's pairing secret in the Secret Service: a short one is refused with a
// message and nothing kept, a new one is made and kept, a typed one is kept and shown again.
TEST_F(Seiten, TheAppPageKeepsTheLinksSecretInTheKeyringAndRefusesAShortOne) {
    // An entry left by an earlier run would fill the field, and the checks for the empty state
    // would fail.
    DeletePassword(u"Korvane", u"Tethering");
    String gemacht;
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormPlus>(
        eSeitePlus,
        [&](TEinstellungenKVForm&, auto& s) {
            EXPECT_TRUE(s.eKennwort->Text().empty());
            EXPECT_EQ(s.lKennwortStand->Caption(), Uebersetze(u"Ohne Kennwort verbindet sich Korvane mit keiner App und keinem anderen PC."));
            // The text has six characters with its blanks and four without them, so it is under
            // the minimum of eight either way.
            s.eKennwort->SetText(u" kurz ");
            EXPECT_FALSE(s.btnKennwortSpeichernClick());
            EXPECT_TRUE(MeldungMit(Uebersetze(u"Das Kennwort muss mindestens 8 Zeichen lang sein.")));
            String kept;
            // The refusal must come before the store is touched, so the lookup still finds
            // nothing.
            EXPECT_FALSE(LookupPassword(u"Korvane", u"Tethering", kept));
            // One click makes a secret of 20 characters, shows it in the field and stores it
            // without a separate save; the lookup below must return the same text.
            s.btnKennwortNeu->Click();
            gemacht = s.eKennwort->Text();
            EXPECT_EQ(gemacht.size(), 20u);
            EXPECT_TRUE(LookupPassword(u"Korvane", u"Tethering", kept));
            EXPECT_EQ(kept, gemacht);
            // The blank at the end is dropped on saving: the next run expects the text without it.
            // This value also replaces the generated one.
            s.eKennwort->SetText(u"Geheim-4711 ");
            EXPECT_TRUE(s.btnKennwortSpeichernClick());
            return Integer(mrOk);
        },
        eProgEinstStartApp));
    ASSERT_TRUE(AufSeite<TEinstellungenKVFormPlus>(
        eSeitePlus,
        [&](TEinstellungenKVForm&, auto& s) {
            // The second run opens the dialog anew, so the text shown here was read back from the
            // keyring.
            EXPECT_EQ(s.eKennwort->Text(), u"Geheim-4711");
            return Integer(mrOk);
        },
        eProgEinstStartApp));
    // Removes the entry, so that later tests with the same keyring start without a secret.
    DeletePassword(u"Korvane", u"Tethering");
}

}  // namespace
