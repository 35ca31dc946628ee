/*
 * Drives the keyer's text editor as a real modal window, opened through the keyer facade. The
 * opening call returns after the window has closed, so a test hands its steps to Oeffne, which
 * runs them from the form-shown hook; the steps must end by closing the window, or the call would
 * not come back. What OK, cancel or reset left behind is then read from the live device settings,
 * the facade's schema and cq, and the text files in the settings folder. The fixture saves and
 * restores these settings and facade values around each test.
 */
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_eingabe.h"
#include "devices/keyer_ptt.h"
#include "devices/keyer_texte.h"
#include "devices/link/rs232.h"
#include "devices/link/tests/common/pty_geraet.h"
#include "platform/serial/serial_kanal.h"
#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/spin_edit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be opened gives
// an empty string.
std::string Datei(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the old content. The stream closes on return, so the editor opened next reads the
// complete file.
void Schreibe(const fs::path& p, const std::string& inhalt) {
    std::ofstream out(p, std::ios::binary);
    out << inhalt;
}

fs::path DateiPfad(const std::string& name) {
    return fs::path(StringToUtf8(Setups().getDirs()->DirEinstellungen)) / ("keyer_" + name + ".txt");
}

// The editor opened through the keyer facade, with the test's steps run on the shown window.
class KeyerEditor : public ::testing::Test {
protected:
    // Type eKeyerNone keeps the editor off any device unless a test chooses one, and speed 0
    // stands for "not set yet".
    void SetUp() override {
        alt_ = *Setups().getGeraete();
        altSchema_ = KeyerSS().schema;
        altCq_ = KeyerSS().cq;
        ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        k.Keyer_Typ = eKeyerNone;
        k.BPMSpeed_allg = 0;
    }
    // The devices close before the old settings return, so they are shut down under the settings
    // they were opened with.
    void TearDown() override {
        SetFormShownHook(nullptr);
        KeyerSS().close(false);
        if (oKeyerPTTSS->isOpen()) oKeyerPTTSS->close(false);
        if (RS232Objekte[1]->bolOpenRs232) RS232Objekte[1]->CloseRs232();
        Setups().setGeraete(alt_);
        KeyerSS().schema = altSchema_;
        KeyerSS().cq = altCq_;
    }
    // Opens the editor; schritt runs on the shown window and closes it. Answers how often it ran.
    int Oeffne(Integer page, const String& name, const std::function<void(TCWKeyerEingForm&)>& schritt,
               enumKeyerTyp typ = eKeyerNone, bool cq = true) {
        int gezeigt = 0;
        // The hook can be called for other forms too, so it passes over whatever is not the editor
        // running modally.
        SetFormShownHook([&](TCustomForm* f) {
            auto* w = dynamic_cast<TCWKeyerEingForm*>(f);
            if (!w || !w->IsModal()) return;
            ++gezeigt;
            schritt(*w);
        });
        KeyerSS().EingabeTexte(page, cq, false, false, typ, name);
        // The hook holds references to locals of this call and must be gone before they are.
        SetFormShownHook(nullptr);
        return gezeigt;
    }
    ToSetupGeraeteKeyer& K() { return Setups().getGeraete()->Keyer; }
    ToSetupGeraete alt_;
    Integer altSchema_ = 0;
    AnsiString altCq_;
};

// With page 1 the editor shows set 1 and locks the choice of set. OK must not carry that 1 over to
// the facade, whose 3 belongs to the general page. The count of 1 proves that the steps ran.
TEST_F(KeyerEditor, TheContestPageOffersOnlyTheContestSetAndKeepsTheActiveSet) {
    KeyerSS().schema = 3;
    EXPECT_EQ(Oeffne(1, String(), [](TCWKeyerEingForm& w) {
                  EXPECT_TRUE(w.taballgemein->TabVisible());
                  EXPECT_TRUE(w.tabTexte[1]->TabVisible());
                  EXPECT_FALSE(w.tabTexte[2]->TabVisible());
                  EXPECT_FALSE(w.tabTexte[3]->TabVisible());
                  EXPECT_EQ(w.pages->ActivePage(), w.taballgemein);
                  EXPECT_TRUE(w.rTextSchema[1]->Checked());
                  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(w.rTextSchema[n]->Enabled());
                  EXPECT_TRUE(w.eCQ->Visible());
                  EXPECT_FALSE(w.cEigLoc->Visible());
                  w.btnEndekv4->Click();
              }),
              1);
    EXPECT_EQ(KeyerSS().schema, 3);
}

// Schema 0 and an empty cq are replaced by set 1 and "TEST" in the window, and OK writes both to
// the facade. The second opening starts from that 1 and moves to 3.
TEST_F(KeyerEditor, TheSetChosenOnTheGeneralPageBecomesTheFacadesSet) {
    KeyerSS().schema = 0;
    KeyerSS().cq.clear();
    Oeffne(0, String(), [](TCWKeyerEingForm& w) {
        EXPECT_TRUE(w.rTextSchema[1]->Checked());
        EXPECT_TRUE(w.tabTexte[3]->TabVisible());
        EXPECT_EQ(w.eCQ->Text(), u"TEST");
        w.btnEndekv4->Click();
    });
    EXPECT_EQ(KeyerSS().schema, 1);
    EXPECT_EQ(KeyerSS().cq, "TEST");

    Oeffne(0, String(), [](TCWKeyerEingForm& w) {
        EXPECT_TRUE(w.rTextSchema[1]->Checked());
        w.rTextSchema[3]->SetChecked(true);
        w.btnEndekv4->Click();
    });
    EXPECT_EQ(KeyerSS().schema, 3);
}

// An unset speed of 0 becomes 100 and not the lower limit, while 5 is raised to 20 and 400 lowered
// to 300. OK stores the value shown. Starting gezeigt at -1 makes a window that never opened fail.
TEST_F(KeyerEditor, TheSpeedShownAndSavedStaysWithinTheSpinLimits) {
    const struct {
        Integer gespeichert, gezeigt;
    } faelle[] = {{0, 100}, {400, 300}, {5, 20}, {180, 180}};
    for (const auto& f : faelle) {
        K().BPMSpeed_allg = f.gespeichert;
        Integer gezeigt = -1;
        Oeffne(0, String(), [&](TCWKeyerEingForm& w) {
            gezeigt = w.eSpeed->Value();
            w.btnEndekv4->Click();
        });
        EXPECT_EQ(gezeigt, f.gezeigt) << f.gespeichert;
        EXPECT_EQ(K().BPMSpeed_allg, f.gezeigt) << f.gespeichert;
    }
}

// Checking the input box again unlocks the remember box but does not bring its old tick back.
TEST_F(KeyerEditor, AClearedInputWindowBoxClearsAndLocksItsRememberBox) {
    Oeffne(0, String(), [](TCWKeyerEingForm& w) {
        for (int n = 1; n <= 3; ++n) {
            w.cf[n][4]->SetChecked(true);
            w.cm[n][4]->SetChecked(true);
            EXPECT_TRUE(w.cm[n][4]->Enabled());
            w.cf[n][4]->SetChecked(false);
            EXPECT_FALSE(w.cm[n][4]->Checked()) << n;
            EXPECT_FALSE(w.cm[n][4]->Enabled()) << n;
            w.cf[n][4]->SetChecked(true);
            EXPECT_TRUE(w.cm[n][4]->Enabled()) << n;
            EXPECT_FALSE(w.cm[n][4]->Checked()) << n;
        }
        w.btnabbruchkv4->Click();
    });
}

TEST_F(KeyerEditor, TheAutoSendCaptionsNameTheChosenKey) {
    // Item 0 means no key and hides the box; item 3 is F3. Setting the index in code raises no
    // click, so cTextschemaClick is called by hand.
    Oeffne(0, String(), [](TCWKeyerEingForm& w) {
        w.cAutoATaste[1]->SetItemIndex(0);
        w.cTextschemaClick();
        EXPECT_FALSE(w.cAntwortAuto->Visible());
        w.cAutoATaste[1]->SetItemIndex(3);
        w.cTextschemaClick();
        EXPECT_TRUE(w.cAntwortAuto->Visible());
        EXPECT_NE(w.cAntwortAuto->Caption().find(u"[F3]"), String::npos);
        // The captions follow the chosen set.
        w.cAutoETaste[2]->SetItemIndex(7);
        w.rTextSchema[2]->SetChecked(true);
        EXPECT_NE(w.cEndeAuto->Caption().find(u"[F7]"), String::npos);
        EXPECT_TRUE(w.cEndeAuto->Visible());
        w.btnabbruchkv4->Click();
    });
}

// The reset of set 1 goes straight into the settings and survives the cancel. The X typed in set 2
// stays in its field through the reset, but the cancel drops it, so ALT2 is still stored.
TEST_F(KeyerEditor, AResetWritesTheDefaultsAtOnceAndKeepsOtherEdits) {
    K().Texte1 = u"EINS;ZWEI;";
    K().Texte2 = u"ALT2;";
    Oeffne(0, String(), [](TCWKeyerEingForm& w) {
        EXPECT_EQ(w.eT[1][1]->Text(), u"EINS");
        kv::test::TippeText(w.eT[2][1], u"X");
        w.btnReset[1]->Click();
        EXPECT_EQ(w.pages->ActivePage(), w.tabTexte[1]);
        EXPECT_EQ(w.eT[1][1]->Text(), KeyerText(KeyerStandardZeile(1), 1));
        EXPECT_EQ(w.eT[2][1]->Text(), u"ALT2X");
        w.btnabbruchkv4->Click();
    });
    EXPECT_EQ(K().Texte1, KeyerStandardZeile(1));
    EXPECT_EQ(K().Texte2, u"ALT2;");
}

// The semicolon separates the keys in the stored line. If "A1;2" were stored as typed, key 2 would
// read "2" and the keys after it would move up by one; C and D still at 3 and 4 show that nothing
// moved.
TEST_F(KeyerEditor, ASemicolonInAKeyTextBecomesABlankAndTheLaterKeysStay) {
    K().Texte2 = u"A;B;C;D;";
    Oeffne(0, String(), [](TCWKeyerEingForm& w) {
        kv::test::TippeText(w.eT[2][1], u"1;2");
        EXPECT_EQ(w.eT[2][1]->Text(), u"A1 2");
        w.eT[2][2]->SetText(u"P;Q");  // pasted
        EXPECT_EQ(w.eT[2][2]->Text(), u"P Q");
        w.btnEndekv4->Click();
    });
    EXPECT_EQ(KeyerText(K().Texte2, 1), u"A1 2");
    EXPECT_EQ(KeyerText(K().Texte2, 2), u"P Q");
    EXPECT_EQ(KeyerText(K().Texte2, 3), u"C");
    EXPECT_EQ(KeyerText(K().Texte2, 4), u"D");
}

TEST_F(KeyerEditor, ThePerContestFileIsWrittenOnOkAndReadBackOverTheContestSet) {
    const fs::path p = DateiPfad("probe");
    fs::remove(p);
    CWKeyerEingFkt().ResetTexte(1);
    // NR is key 11, after seven empty keys. The file holds keys 1 to 6 on its first line and 7 to
    // 12 on the second, five semicolons in each, with ä as the single byte E4. Then come 12 lines
    // each of Kuerzel1, Frei1 and Merken1: 2 + 36 = 38 lines.
    K().Texte1 = u"CQ TEST;TU;ä;;;;;;;;NR;";
    K().Frei1[2] = true;
    K().Merken1[2] = true;
    Oeffne(1, u"probe", [](TCWKeyerEingForm& w) { w.btnEndekv4->Click(); });
    const std::string inhalt = Datei(p);
    std::string erwartet = "CQ TEST;TU;\xe4;;;\r\n;;;;NR;\r\n";
    for (int i = 1; i <= 12; ++i) erwartet += StringToUtf8(K().Kuerzel1[i]) + "\r\n";
    for (int i = 1; i <= 12; ++i) erwartet += std::string(K().Frei1[i] ? "1" : "0") + "\r\n";
    for (int i = 1; i <= 12; ++i) erwartet += std::string(K().Merken1[i] ? "1" : "0") + "\r\n";
    EXPECT_EQ(inhalt, erwartet);
    EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), '\n'), 38);

    // A file of two lines changes only the texts.
    const String kuerzel = K().Kuerzel1[1];
    // ANDERS shows that the file wins over the settings. F, the first text of the second line, is
    // key 7, and J is key 11. The window is cancelled, yet Texte1 has changed, because the file is
    // taken over on opening.
    K().Texte1 = u"ANDERS;";
    Schreibe(p, "CQ NEU;A;B;C;D;E\r\nF;G;H;I;J;K\r\n");
    String gelesen;
    Oeffne(1, u"probe", [&](TCWKeyerEingForm& w) {
        gelesen = w.eT[1][1]->Text() + u"|" + w.eT[1][7]->Text() + u"|" + w.eT[1][11]->Text();
        w.btnabbruchkv4->Click();
    });
    EXPECT_EQ(gelesen, u"CQ NEU|F|J");
    EXPECT_EQ(K().Texte1, u"CQ NEU;A;B;C;D;E;F;G;H;I;J;K");
    EXPECT_EQ(K().Kuerzel1[1], kuerzel);
    EXPECT_TRUE(K().Frei1[2]);
    fs::remove(p);
}

// What precedes the last slash or backslash is cut off and characters such as : and * are dropped,
// so a\b:c becomes bc. A name of dots alone gives an empty name and an empty path.
TEST_F(KeyerEditor, ASaveNameWithAPathStaysInTheSettingsFolder) {
    const struct {
        const char16_t* name;
        const char* datei;
    } faelle[] = {{u"../x", "x"}, {u"a\\b:c", "bc"}, {u"/tmp/y*", "y"}};
    for (const auto& f : faelle) {
        const fs::path p = DateiPfad(f.datei);
        fs::remove(p);
        Oeffne(1, f.name, [](TCWKeyerEingForm& w) { w.btnEndekv4->Click(); });
        EXPECT_TRUE(fs::exists(p)) << StringToUtf8(f.name);
        fs::remove(p);
    }
    EXPECT_FALSE(fs::exists(fs::path(StringToUtf8(Setups().getDirs()->DirEinstellungen)).parent_path().parent_path() /
                            "keyer_.txt"));
    EXPECT_EQ(KeyerDateiName(u".."), u"");
    EXPECT_EQ(KeyerDateiPfad(u".."), u"");
}

TEST_F(KeyerEditor, ClosingTheWindowDropsACarrierStillKeyed) {
    TMockGeraet geraet{"editor_keyer"};
    kv::test::ComAuf(18, geraet.Pfad());
    K().Keyer_Typ = eKeyerPTT;
    K().Keyer_PTT_RS232.Port = 18;
    K().Keyer_PTT_RS232.Baud = u"9600";
    K().Keyer_PTT_Line = 0;
    // Every way of closing: OK, cancel, Esc.
    for (int weg = 0; weg < 3; ++weg) {
        bool an = false;
        Oeffne(0, String(), [&](TCWKeyerEingForm& w) {
            EXPECT_TRUE(w.cDauerstrich->Enabled());
            EXPECT_FALSE(w.cDauerstrich->Checked());
            w.cDauerstrich->SetChecked(true);
            // The lines are read while the window is still open; after Oeffne returns, both must
            // be down.
            an = geraet.RTS() && geraet.DTR();
            if (weg == 0) w.btnEndekv4->Click();
            else if (weg == 1) w.btnabbruchkv4->Click();
            else kv::test::DrueckeTaste(w.eSpeed, VK_ESCAPE);
        }, eKeyerPTT);
        EXPECT_TRUE(an) << weg;
        EXPECT_FALSE(geraet.DTR()) << weg;
        EXPECT_FALSE(geraet.RTS()) << weg;
    }
}

// The screenshots are taken when KORVANE_SCREENS is set and not empty; the checks of the overview
// run either way.
TEST_F(KeyerEditor, TheOverviewListsThePlaceholdersAndScreensShowEveryTab) {
    const char* bilder = std::getenv("KORVANE_SCREENS");
    Oeffne(0, String(), [&](TCWKeyerEingForm& w) {
        EXPECT_EQ(w.Memo1->Lines().Count(), 17);
        EXPECT_EQ(w.Memo1->Lines()[0], Uebersetze(u"#ECALL = eigenes Rufzeichen"));
        if (bilder && *bilder) {
            const char16_t* const namen[5] = {u"keyer_editor_general", u"keyer_editor_contest", u"keyer_editor_qso",
                                              u"keyer_editor_dxpedition", u"keyer_editor_overview"};
            TTabSheet* const seiten[5] = {w.taballgemein, w.tabTexte[1], w.tabTexte[2], w.tabTexte[3], w.TabSheet3};
            for (int i = 0; i < 5; ++i) {
                w.pages->SetActivePage(seiten[i]);
                EXPECT_TRUE(SaveFormScreenshot(&w, namen[i]));
            }
        }
        w.btnabbruchkv4->Click();
    });
}

}  // namespace
