// The picture exchange: the list of the portal and its comparison with the local folders, the run
// over the pictures through the real window (offscreen) against a portal of the test's own on
// 127.0.0.1 (the list in its four fields, JPEG bodies, a failing list), the preview panels, the
// cancel button during a run and the portal's pages in the system browser.
// kv-test-lock: keyring
#include "online/services/bildertausch_form.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }
// Expected texts go through the same dictionary lookup as the program's texts, so a comparison
// holds in the language that is active, not just for the German source text.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Does nothing unless KORVANE_SCREENS is set and not empty. A screenshot that cannot be saved
// fails the test but lets it run on.
void Bild(TForm* f, const char* name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
        EXPECT_TRUE(SaveFormScreenshot(f, Utf8ToString(name)));
    }
}

// A JPEG of the given size.
std::string Jpeg(Integer w, Integer h) {
    TJPEGImage j;
    j.SetSize(w, h);
    return j.SaveToBytes();
}

void Schreibe(const fs::path& p, const std::string& inhalt) {
    // An ofstream does not create missing folders, so they are made first. The unnamed stream
    // closes at the end of its statement, so the content is on disk when the function returns.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << inhalt;
}

// Pumps the message loop until `fertig` holds (at most 10 s).
template <class F>
bool Warte(F fertig) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the time limit, so one that already holds returns true at
    // once. Messages must be processed on each pass, as a plain sleep would hold up whatever this
    // thread's loop still has to deliver.
    while (!fertig()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Each test gets its own portal and folders, but the portal address, the folder settings and the
// dialog hooks are global. SetUp saves these three before it changes them and TearDown puts them
// back.
class Bildertausch : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        altBasis = BildertauschBasis;
        // The base ends with a slash, as the page paths are appended without one: the test of the
        // pages expects portal.Basis() + "/bildertausch/tausch_1.htm".
        BildertauschBasis = Utf8ToString(portal.Basis() + "/");
        dirs = *Setups().getDirs();
        Setups().getDirs()->DirBildertauschOP = Utf8ToString((tmp / "op"));
        Setups().getDirs()->DirBildertauschQSL = Utf8ToString((tmp / "qsl"));
        // This folder and the list file lie in the program's temp folder, which outlives a single
        // test. A copy left behind would satisfy a check such as the wait for OP-A1.jpg before
        // anything was loaded.
        neu = fs::path(U8(Setups().DirTemp())) / "FotosNeu";
        fs::remove_all(neu);
        fs::remove(U8(TdbwebBildertausch::ListenDatei()));
        ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBOnlineLog, u"12345678901"));
        // Both switches start as off, so a test that finds one on in the logbook afterwards knows
        // that its own run stored it.
        lb->setopfotosnurneu(false);
        lb->setqslfotosnurneu(false);
        lb->Change(eDBChangeStd);
        alt = MessageDialogHooks();
        // The new hooks start as a copy of the current ones, so those not replaced below keep
        // their behaviour.
        TMessageDialogHooks h = alt;
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        // Questions go into the same list as the errors, with a "?" in front to tell them apart.
        // The answer is 6 for yes and 7 for no; `ja` starts as false, so a question is answered
        // with no unless a test changes that.
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back("?" + U8(frage));
            return ja ? 6 : 7;
        };
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(U8(z)); };
        SetMessageDialogHooks(h);
        ctrl = std::make_unique<TBildertauschCtrl>(lb);
    }
    void TearDown() override {
        // The window was built with a pointer to the controller, so it is destroyed first.
        f.reset();
        ctrl.reset();
        // The recording hooks capture this fixture. They have to go before it does, or the next
        // message box would write into destroyed lists.
        SetMessageDialogHooks(alt);
        BildertauschBasis = altBasis;
        *Setups().getDirs() = dirs;
    }
    void Liste(const std::string& zeilen) { portal.Setze("/bildertausch/getliste.htm", {200, zeilen}); }
    // Opens the window without a modal loop, so Show returns and the test can click and look by
    // itself. The controller gets its Form pointer before the record is filled and handed to the
    // window.
    void Oeffne() {
        f = std::make_unique<TBildertauschForm>(Application, ctrl.get());
        ctrl->Form = f.get();
        TBildertauschCtrlRec r;
        ctrl->InitDatenRec(r);
        f->DatenInForm(r);
        f->Show();
        Application->ProcessMessages();
    }
    // Clicks the middle of the control with a simulated mouse instead of calling the handler.
    void Klick(TControl* c) { kv::test::KlickeMaus(c, c->Width() / 2, c->Height() / 2); }
    // Counts from the start of the test, since the portal is new for each one. A second run in the
    // same test adds to the number.
    Integer Downloads() const {
        Integer n = 0;
        for (const std::string& a : portal.Anfragen())
            if (a.find("getdownloadbt.htm") != std::string::npos) ++n;
        return n;
    }
    // Returns just the request line, without the headers, of the first request that contains
    // `teil`. An empty string means there was none, so comparing with "" tests whether the request
    // was made.
    std::string Anfrage(const std::string& teil) const {
        for (const std::string& a : portal.Anfragen())
            if (a.find(teil) != std::string::npos) return a.substr(0, a.find("\r\n"));
        return std::string();
    }

    kvtest::HttpServer portal;
    kvtest::TempFolder tmp;
    TdbProject* lb = nullptr;
    String altBasis;
    ToSetupDirs dirs;
    fs::path neu;
    TMessageDialogHooks alt;
    std::vector<std::string> boxen, geoeffnet;
    bool ja = false;
    std::unique_ptr<TBildertauschCtrl> ctrl;
    std::unique_ptr<TBildertauschForm> f;
};

TEST_F(Bildertausch, TheListIsFilteredByKindAndItsNamesLoseALeadingDotAndWhatWouldLeaveTheFolder) {
    // The list is written straight to its file, without a request. The third field marks the first
    // kind and the fourth the other: DL1AB, ../../boese and a/b:c give 3, DK2CD and a/b:c give 2.
    // A fifth field does no harm, and "kaputt" without any separator counts for neither.
    Schreibe(U8(TdbwebBildertausch::ListenDatei()),
             "\".DL1AB\" ; 2024-01-01 ; 1 ; 0\r\n"
             "DK2CD;2024-01-02;0;1;weiteres\r\n"
             "../../boese;2024-01-03;1;0\r\n"
             "a/b:c;2024-01-04;1;1\r\n"
             "kaputt\r\n");
    TdbwebBildertausch& c = TBildertauschFkt::Client();
    std::vector<String> op, qsl, namen;
    EXPECT_EQ(c.GetFileOnNetListe(true, op), 3);
    EXPECT_EQ(c.GetFileOnNetListe(false, qsl), 2);
    c.GetLocalFileListe(true, op, namen, false);
    const std::string o = (tmp / "op") + "/";
    ASSERT_EQ(namen.size(), 3u);
    EXPECT_EQ(U8(namen[0]), "DL1AB;" + o + "DL1AB.jpg");
    // The dots of "../../boese" vanish and its two slashes become underscores, so the file stays
    // inside the picture folder. In "a/b:c" the slash and the colon are replaced in the same way.
    EXPECT_EQ(U8(namen[1]), "__boese;" + o + "__boese.jpg");
    EXPECT_EQ(U8(namen[2]), "a_b_c;" + o + "a_b_c.jpg");
    // No list file: nothing of either kind.
    fs::remove(U8(TdbwebBildertausch::ListenDatei()));
    EXPECT_EQ(c.GetFileOnNetListe(true, op), 0);
}

TEST_F(Bildertausch, WithOnlyNewAFreshCopyIsLeftOutAndAnEmptyOrOlderCopyIsLoadedAgain) {
    const auto jetzt = fs::file_time_type::clock::now();
    struct Fall {
        const char* name;
        const char* inhalt;  // nullptr: no local copy
        int tageAlt;
        bool geladenNurNeu;
    };
    // LEER has today's date and is still loaded again, so the size counts apart from the date.
    // FRISCH is the one left out, being newer than the portal's date and not empty.
    const Fall faelle[] = {{"FEHLT", nullptr, 0, true},
                           {"FRISCH", "jpg", 0, false},
                           {"LEER", "", 0, true},
                           {"ALT", "jpg", 30, true}};
    std::string liste;
    for (const Fall& fa : faelle) {
        liste += std::string(fa.name) + ";2024-01-10;1;0\r\n";
        if (!fa.inhalt) continue;
        const fs::path p = fs::path(tmp / "op") / (std::string(fa.name) + ".jpg");
        // The file is written before its time is set, because writing would set the time to now
        // again.
        Schreibe(p, fa.inhalt);
        // The portal dates every picture 2024-01-10; fresh copies are from today, old ones a month before.
        fs::last_write_time(p, fa.tageAlt ? fs::file_time_type::clock::from_sys(std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2023} / 12 / 10}})
                                          : jetzt);
    }
    Schreibe(U8(TdbwebBildertausch::ListenDatei()), liste);
    TdbwebBildertausch& c = TBildertauschFkt::Client();
    std::vector<String> komplett;
    c.GetFileOnNetListe(true, komplett);
    for (bool nurneu : {true, false}) {
        std::vector<String> namen;
        c.GetLocalFileListe(true, komplett, namen, nurneu);
        std::string n;
        // Each entry is "name;path"; the part before the semicolon is kept. The joined string
        // checks the order of the list as well as the choice.
        for (const String& z : namen) n += U8(z.substr(0, z.find(u';'))) + " ";
        EXPECT_EQ(n, nurneu ? "FEHLT LEER ALT " : "FEHLT FRISCH LEER ALT ");
    }
}

TEST_F(Bildertausch, TheImportLoadsThePhotosThroughTheWindowWithCopiesAndStoresTheSwitches) {
    // Two of the three entries belong to this kind: OE3EF has 0 in the third field. This gives the
    // two downloads, and the maximum of 2 on the progress bar.
    Liste("DL1AB;2024-01-10;1;0\r\n.DK2CD;2024-01-10;1;1\r\nOE3EF;2024-01-10;0;1\r\n");
    portal.Setze("/bildertausch/getdownloadbt.htm", {200, Jpeg(40, 30)});
    Oeffne();
    Bild(f.get(), "bildertausch_op");
    f->cBildertausch_nurneuop->SetChecked(true);
    Klick(f->btnBildertausch_importopfotos);
    // This has to be checked before the wait, because the caption changes back to "Beenden" when
    // the run ends. The wait in turn relies on the click having already set InLadeBilder.
    EXPECT_EQ(U8(f->btnabbruchkv4->Caption()), T(u"Abbrechen"));
    ASSERT_TRUE(Warte([&] { return !ctrl->InLadeBilder; }));
    EXPECT_EQ(Downloads(), 2);
    EXPECT_NE(Anfrage("getdownloadbt.htm?opqsl=1&dn=DK2CD.jpg"), "");
    EXPECT_NE(Anfrage("getliste.htm?call="), "");
    EXPECT_NE(Anfrage("getliste.htm").find("&liste=1&lang=eng"), std::string::npos);
    for (const char* n : {"DL1AB", "DK2CD"}) {
        // Every picture is stored twice: under its name in the picture folder and with "OP-" in
        // front in the folder for new ones.
        EXPECT_GT(fs::file_size(fs::path(tmp / "op") / (std::string(n) + ".jpg")), 0u) << n;
        EXPECT_TRUE(fs::exists(neu / ("OP-" + std::string(n) + ".jpg"))) << n;
    }
    EXPECT_FALSE(fs::exists(fs::path(tmp / "op") / "OE3EF.jpg"));
    EXPECT_EQ(ctrl->ResultLadeBilder, 2);
    EXPECT_EQ(U8(f->lBildertausch_loginop->Caption()), T(u"ok"));
    EXPECT_EQ(U8(f->lBildertausch_bilderop->Caption()), T(u"beendet"));
    EXPECT_EQ(U8(f->btnabbruchkv4->Caption()), T(u"Beenden"));
    EXPECT_TRUE(f->ProgressBildertauschOP->Visible());
    EXPECT_EQ(f->ProgressBildertauschOP->Max(), 2);
    // Two pictures fill the middle and the right panel; the left one stays hidden until a third
    // arrives.
    EXPECT_TRUE(f->seiten[0].panels[2]->Visible() && f->seiten[0].panels[1]->Visible());
    EXPECT_FALSE(f->seiten[0].panels[0]->Visible());
    Bild(f.get(), "bildertausch_op_geladen");
    // The import stored the switch in the logbook.
    EXPECT_TRUE(lb->opfotosnurneu());
    // With only new pictures the run loads nothing again.
    Klick(f->btnBildertausch_importopfotos);
    ASSERT_TRUE(Warte([&] { return !ctrl->InLadeBilder; }));
    // The copies of the first run are not empty and newer than 2024-01-10, so the count stays at
    // 2.
    EXPECT_EQ(Downloads(), 2);
}

TEST_F(Bildertausch, TheFourthPicturePushesTheFirstOutAndThePanelsAppearFromRightToLeft) {
    Oeffne();
    bool ab = false;
    std::vector<std::string> dateien;
    for (Integer i = 0; i < 4; ++i) {
        const fs::path p = tmp / ("b" + std::to_string(i) + ".jpg");
        // The widths are 10, 20, 30 and 40, so a picture can be recognised by its width after it
        // has moved to another slot.
        Schreibe(p, Jpeg(10 * (i + 1), 10));
        dateien.push_back(p.string());
    }
    auto sichtbar = [&] {
        std::string s;
        for (TPanel* p : f->seiten[1].panels) s += p->Visible() ? "x" : "-";
        return s;
    };
    const char* erwartet[] = {"--x", "-xx", "xxx", "xxx"};
    for (Integer i = 0; i < 4; ++i) {
        // The progress is reported to the window directly, without a run or a portal. Each new
        // picture enters on the right and moves the others one slot to the left.
        f->Fortschritt(eBildertauschFBilderBildQSL, i, 0, Utf8ToString(dateien[size_t(i)]), ab);
        EXPECT_EQ(sichtbar(), erwartet[i]) << i;
    }
    // Widths 20, 30, 40 in the three slots.
    for (Integer j = 0; j < 3; ++j) EXPECT_EQ(f->seiten[1].images[size_t(j)]->Picture().Width(), 10 * (j + 2)) << j;
    // A picture that cannot be loaded leaves the images and still shows its panel.
    f->Fortschritt(eBildertauschFBilderBildQSL, 0, 0, u"/gibt/es/nicht.jpg", ab);
    EXPECT_EQ(f->seiten[1].images[2]->Picture().Width(), 40);
}

TEST_F(Bildertausch, AFailedListSaysThereIsNoConnectionAndTheRunEnds) {
    portal.Setze("/bildertausch/getliste.htm", {500, "kaputt"});
    Oeffne();
    Klick(f->btnBildertausch_importqslfotos);
    ASSERT_TRUE(Warte([&] { return !ctrl->InLadeBilder; }));
    // One failed list gives exactly one box. The assertion also keeps the next line from reading
    // an empty list.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], T(u"Keine Verbindung in das Internet.") + "\r\n" + T(u"Evtl.sperrt die Firewall den Zugriff."));
    EXPECT_EQ(U8(f->btnabbruchkv4->Caption()), T(u"Beenden"));
    EXPECT_EQ(Downloads(), 0);
}

TEST_F(Bildertausch, CancelDuringARunTurnsIntoBeendenAndStopsBeforeTheNextPicture) {
    Liste("A1;2024-01-10;1;0\r\nA2;2024-01-10;1;0\r\nA3;2024-01-10;1;0\r\nA4;2024-01-10;1;0\r\n");
    portal.Setze("/bildertausch/getdownloadbt.htm", {200, Jpeg(8, 8)});
    Oeffne();
    Klick(f->btnBildertausch_importopfotos);
    // The copy of the first picture shows that the run is under way, with three more still to
    // come.
    ASSERT_TRUE(Warte([&] { return fs::exists(neu / "OP-A1.jpg"); }));
    EXPECT_FALSE(f->CloseQuery());  // a run under way keeps the window
    Klick(f->btnabbruchkv4);
    EXPECT_EQ(U8(f->btnabbruchkv4->Caption()), T(u"Beenden"));
    ASSERT_TRUE(Warte([&] { return !ctrl->InLadeBilder; }));
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(U8(f->btnabbruchkv4->Caption()), T(u"Beenden"));
    // The same button has two meanings: the first click only ended the run and left the window
    // open, the one below closes it with mrCancel.
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_TRUE(f->CloseQuery());
    Klick(f->btnabbruchkv4);
    EXPECT_EQ(f->ModalResult(), mrCancel);
}

TEST_F(Bildertausch, OnlyTheUploadAndInfoPagesOpenAndTheUploadPageWithoutThePasswordId) {
    Oeffne();
    TBildertauschCtrlRec r;
    ctrl->InitDatenRec(r);
    r.cnurneuqsl_b = true;
    // A page number that is not offered returns false and opens nothing.
    EXPECT_FALSE(ctrl->BrowserAufruf(r, 5, false));
    EXPECT_TRUE(geoeffnet.empty());
    Klick(f->MenueEintrag(1003));
    EXPECT_EQ(f->pagesBildertausch->ActivePage(), f->TabSheetBildertausch_3);
    Klick(f->btnBildertausch_senden);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(geoeffnet[0].find("/bildertausch/tausch_3.htm?call="), std::string::npos);
    // Neither the parameter nor the password that SetUp stored in the logbook may appear in the
    // address.
    EXPECT_EQ(geoeffnet[0].find("pwid"), std::string::npos);
    EXPECT_EQ(geoeffnet[0].find("12345678901"), std::string::npos);
    EXPECT_EQ(U8(f->lBildertausch_titelinternet->Caption()), T(u"Bildertausch"));
    EXPECT_TRUE(ctrl->BrowserAufruf(r, 1013, false));
    EXPECT_EQ(geoeffnet.back(), portal.Basis() + "/bildertausch/tausch_1.htm?lang=eng");
    // SetUp switched this off, and the record passed to BrowserAufruf has it on, so opening a page
    // also stores the switches.
    EXPECT_TRUE(lb->qslfotosnurneu());
    Bild(f.get(), "bildertausch_browser");
    // On the browser page the close button asks; no keeps the window.
    ja = false;
    Klick(f->btnabbruchkv4);
    EXPECT_EQ(boxen.back(), "?" + T(u"Bildertausch beenden?"));
    // The hook answered no, so the click leaves the window open.
    EXPECT_EQ(f->ModalResult(), mrNone);
}

}  // namespace
