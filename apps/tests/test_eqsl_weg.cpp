// The eQSL window in the running program: Extras → "EQSL" opens the modal window on the current
// logbook; the main window's message for the inbox beside the QSO list opens the non-modal window
// docked at the right screen edge beside the narrowed main window, and closing it gives the main
// window its bounds back. The card pictures come through the window: the user types the account,
// opens "eQSL-Bilder laden" and starts the import against a service of the test's own on 127.0.0.1.
// kv-test-lock: keyring
#include "apps/start/korvane_start.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "mainwin/window/program_messages.h"
#include "core/settings/setups.h"
#include "online/services/eqsl_client.h"
#include "online/services/eqsl_form.h"
#include "platform/rtl/textconv.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/modul_dispatcher.h"
#include "log/list/log_modul.h"
#include "log/list/log_tab.h"
#include "platform/vcl/actnman.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Starts the program for each test and collects the requested pages in geoeffnet, where a test can
// count them.
class EQSLWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_eqsl_weg_");
        // Pages of the service would open in the user's browser: here they are only noted.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(StringToUtf8(z)); };
        SetMessageDialogHooks(h);
    }
    std::vector<std::string> geoeffnet;
};

// The window is modal, so Execute returns only after it has closed. What has to happen inside it
// therefore runs from the form-shown hook.
TEST_F(EQSLWeg, TheExtrasEntryOpensTheModalWindowOnTheCurrentLogbook) {
    TAction* a = Menuepunkt(u"EQSL");
    ASSERT_NE(a, nullptr);
    TEQSLFormModal* gesehen = nullptr;
    // The hook can be called for other forms too; the cast filters those out, and gesehen makes it
    // act on the first eQSL window only.
    SetFormShownHook([&](TCustomForm* w) {
        auto* e = dynamic_cast<TEQSLFormModal*>(w);
        if (!e || gesehen) return;
        gesehen = e;
        // Pictures are taken only when KORVANE_SCREENS is set and not empty. Each tab is activated
        // and its messages processed first, so that the picture shows that tab.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            for (TTabSheet* t : {e->TabSheeteqsl_1, e->TabSheeteqsl_2, e->TabSheeteqsl_3, e->Tabeqsl_Exporteinstellung}) {
                e->pageseqsl_->SetActivePage(t);
                Application->ProcessMessages();
                EXPECT_TRUE(SaveFormScreenshot(e, u"eqsl_weg_" + t->Name()));
            }
        }
        // Without this click the modal window would stay open and Execute would not come back.
        e->btneqsl_abbruchkv4->Click();
    });
    a->Execute();
    Pumpe();
    // The hook captures local variables by reference, so it has to go before they do.
    SetFormShownHook(nullptr);
    // From here the pointer is only compared with null and not followed, as the window has been
    // closed.
    ASSERT_NE(gesehen, nullptr);
    EXPECT_TRUE(boxen.empty()) << boxen.front();  // no "not there yet"
}

TEST_F(EQSLWeg, TheInboxBesideTheQSOListDocksAtTheRightEdgeAndClosingGivesTheBoundsBack) {
    haupt->SetBounds(0, 20, 700, 500);
    Pumpe();
    // The bounds are read back after pumping and not taken from the numbers above, so a size
    // adjusted by the platform still compares equal at the end.
    const Integer l0 = haupt->Left(), t0 = haupt->Top(), w0 = haupt->Width(), h0 = haupt->Height();
    haupt->Perform(WMEQSLInbox, 0, 0);
    Pumpe();
    TEQSLFormBasis* f = EQSLCtrlNichtModal().Form;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QSLPortale().EQSLNichtModalOffen());
    EXPECT_EQ(f->pageseqsl_->ActivePage(), f->TabSheeteqsl_4);
    EXPECT_FALSE(f->panelmenue->Visible());
    EXPECT_TRUE(f->leqsl_menuezeigen->Visible());
    const Integer sw = ScreenSS().currentwidth(f);
    // Docked means that the right edges meet: left plus width gives the screen width. Top and
    // height are those the main window had before.
    EXPECT_EQ(f->Left() + f->Width(), sw);
    EXPECT_LE(f->Width(), sw);
    EXPECT_EQ(f->Top(), t0);
    EXPECT_EQ(f->Height(), h0);
    EXPECT_EQ(haupt->Left(), 0);
    // The main window gets what the eQSL window leaves, but at least 100. On a screen 1280 wide, a
    // window of 1000 leaves 280; one of 1250 would leave 30, so 100 applies.
    EXPECT_EQ(haupt->Width(), std::max<Integer>(sw - f->Width(), 100));
    EXPECT_EQ(geoeffnet.size(), 1u);  // the inbox in the user's browser
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, u"eqsl_weg_inbox"));

    // The docked window starts with its menu hidden; this label brings the menu back and then
    // hides itself.
    f->leqsl_menuezeigenClick();
    EXPECT_TRUE(f->panelmenue->Visible());
    EXPECT_FALSE(f->leqsl_menuezeigen->Visible());

    // After closing, the check goes through the controller's Form and no longer through f.
    f->Close();
    Pumpe();
    EXPECT_EQ(EQSLCtrlNichtModal().Form, nullptr);
    EXPECT_EQ(haupt->Left(), l0);
    EXPECT_EQ(haupt->Top(), t0);
    EXPECT_EQ(haupt->Width(), w0);
    EXPECT_EQ(haupt->Height(), h0);
}

// Follows one import from end to end: login, inbox page, the ADIF file linked there, a card page
// for each QSO, the picture named on it, and the file in the card folder. A missing link anywhere
// leaves a picture out.
TEST_F(EQSLWeg, TheCardPicturesComeThroughTheWindowIntoTheCardFolder) {
    kvtest::HttpServer dienst;
    // Header lines passed in kopf bring their own \r\n.
    auto A = [](std::string body, std::string kopf = std::string()) {
        kvtest::HttpServer::Antwort a;
        a.Body = std::move(body);
        a.Kopf = std::move(kopf);
        return a;
    };
    // The number in an ADIF tag is the length of its value, so the call's is computed: G2AA gives
    // <CALL:4>G2AA. The time has to have six digits to fit its fixed tag.
    auto satz = [](const std::string& call, const std::string& zeit) {
        return "<CALL:" + std::to_string(call.size()) + ">" + call + "<QSO_DATE:8>20240305<TIME_ON:6>" + zeit +
               "<BAND:3>20M<MODE:3>SSB<EOR>\r\n";
    };
    dienst.Setze("/QSLCard/LoginFinish.cfm", A("<html>Welcome DL1AA</html>\r\n", "Set-Cookie: login=ok; Path=/\r\n"));
    // The login reply sets the cookie login=ok, and the inbox page is registered with that same
    // cookie. Its relative link, seen from /qslcard/, leads to /downloadedfiles/in.adi.
    dienst.SetzeMitKeks("/qslcard/DownloadInBox.cfm", "login=ok", A("<a href=\"../downloadedfiles/in.adi\">x</a>\r\n"));
    dienst.Setze("/downloadedfiles/in.adi", A("ADIF 3 Export from eQSL.cc\r\nReceived eQSLs for DL1AA\r\n<PROGRAMID:4>eQSL\r\n"
                                              "<EOH>\r\n" +
                                              satz("G2AA", "174230") + satz("G3BB", "100000")));
    const std::string qsl = "/qslcard/DisplayQSL.cfm?Callsign=";
    // The address repeats the record in another notation: 20240305 becomes 2024-03-05 and 174230
    // becomes 17:42:30.0, with %20 for the space between them.
    dienst.Setze(qsl + "G2AA&VisitorCallsign=DL1AA&QSODate=2024-03-05%2017:42:30.0&Band=20M&Mode=SSB",
                 A("<html>\r\n<IMG SRC=\"../qslcard/g2.jpg\">\r\n</html>\r\n"));
    dienst.Setze(qsl + "G3BB&VisitorCallsign=DL1AA&QSODate=2024-03-05%2010:00:00.0&Band=20M&Mode=SSB",
                 A("<html>\r\n<IMG SRC=\"../qslcard/g3.jpg\">\r\n</html>\r\n"));
    // Both bodies begin with the two bytes that open a JPEG file; the letters after them tell the
    // pictures apart.
    dienst.Setze("/qslcard/g2.jpg", A("\xFF\xD8G2"));
    dienst.Setze("/qslcard/g3.jpg", A("\xFF\xD8G3"));
    const String altHost = EQSLHost;
    EQSLHost = Utf8ToString(dienst.Basis().substr(7));
    // The test's service speaks plain HTTP, so HTTPS has to be off before the import starts.
    oSetups->getExtern()->Web.https_alle = false;
    const std::filesystem::path karten = wurzel / "karten";
    oSetups->getDirs()->DirEQSLKarten = Utf8ToString(karten.string());
    EQSLClient().WarteProVersuchMs = 1;

    TAction* a = Menuepunkt(u"EQSL");
    ASSERT_NE(a, nullptr);
    std::vector<std::string> calls, schritte;
    bool gesehen = false;
    // The whole import runs inside the hook while the window is open. Captions and list entries
    // are copied into schritte and calls, because the controls cannot be relied on once the window
    // has closed.
    SetFormShownHook([&](TCustomForm* w) {
        auto* e = dynamic_cast<TEQSLFormModal*>(w);
        if (!e || gesehen) return;
        gesehen = true;
        e->Ctrl->PauseZweiterTestMs = 0;
        // Each field is emptied before typing, otherwise the text would join whatever the field
        // already held.
        for (auto [feld, text] : {std::pair{e->eeqsl_call, u"DL1AA"}, {e->eeqsl_passwort, u"geheim"}, {e->eeqsl_nickname, u"Home"}}) {
            feld->SetFocus();
            feld->SetText(String());
            kv::test::TippeText(feld, text);
        }
        kv::test::KlickeMaus(e->MenueEintrag(1002), 20, 8);
        EXPECT_EQ(e->pageseqsl_->ActivePage(), e->TabSheeteqsl_2);
        kv::test::KlickeMaus(e->btneqsl_Import, 20, 10);
        // Messages are pumped until the last caption reads "beendet" or 20 seconds have passed.
        // Running out of time does not fail here; it shows in the comparison of schritte.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (e->leqsl_bilder->Caption() != Uebersetze(u"beendet") && std::chrono::steady_clock::now() < ende) Pumpe(1);
        schritte = {StringToUtf8(e->leqsl_login->Caption()), StringToUtf8(e->leqsl_daten->Caption()),
                    StringToUtf8(e->leqsl_bilder->Caption())};
        for (Integer i = 0; i < e->listboxeqsl_bildercall->Items().Count(); ++i)
            calls.push_back(StringToUtf8(e->listboxeqsl_bildercall->Items()[i]));
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(e, u"eqsl_weg_bilder"));
        e->btneqsl_abbruchkv4->Click();
    });
    a->Execute();
    Pumpe();
    SetFormShownHook(nullptr);
    // The host is a global, so it is put back before the next ASSERT can leave the test.
    EQSLHost = altHost;
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(schritte, (std::vector<std::string>{StringToUtf8(Uebersetze(u"ok")), StringToUtf8(Uebersetze(u"ok")),
                                                  StringToUtf8(Uebersetze(u"beendet"))}));
    EXPECT_EQ(calls.size(), 2u);
    // The file name is built from call, date and time, band and mode: G2AA on 20240305 at 174230
    // gives G2AA-20240305174230-20M-SSB.jpg.
    for (const char* n : {"G2AA-20240305174230-20M-SSB.jpg", "G3BB-20240305100000-20M-SSB.jpg"})
        EXPECT_TRUE(std::filesystem::exists(karten / n)) << n;
    // The account typed in the window went to the logbook.
    EXPECT_EQ(StringToUtf8(Projecte().aktProject->webdbcall(eExternWebDBEQSL)), "DL1AA");
}

}  // namespace

namespace {

// The log tab shown on behalf of the non-modal eQSL window keeps its list closed to data access,
// also after its show timer ran; shown for nobody, the list opens.
TEST_F(EQSLWeg, TheLogTabShownForTheNonModalWindowKeepsItsListClosed) {
    // The docked window has to exist first, because it is passed on below as the sender.
    haupt->Perform(WMEQSLInbox, 0, 0);
    Pumpe();
    TEQSLFormBasis* f = EQSLCtrlNichtModal().Form;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QSLPortale().EQSLIstSender(f));
    EXPECT_FALSE(QSLPortale().EQSLIstSender(haupt));
    EXPECT_FALSE(QSLPortale().EQSLIstSender(nullptr));
    // Passing f as sender is what sets this call apart from the later one, which passes null.
    KVModulHauptFkt().HauptFkt(eHauptModul_Log, eHauptFkt_ShowHaupt, eNebenFkt_None, false, eShowZuvuzev, String(), f,
                               nullptr, 0);
    // The longer pumping lets the show timer run, since the lock has to hold after it as well.
    Pumpe(20);
    THauptLogForm* log = KVModulLogFkt().LogFormHaupttab;
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->aktiv);
    EXPECT_EQ(log->TimerZuvuzevShow->Tag(), 1);
    EXPECT_TRUE(log->BrowZuvuzev->Datenzugriff_gesperrt);
    f->Close();
    Pumpe();
    // Hides the log tab, so that the second half shows it afresh and without a sender.
    haupt->hideall_(true, false);
    Pumpe();
    KVModulLogFkt().ZeigeAufHaupttabLog(eShowZuvuzev, nullptr);
    Pumpe(20);
    // Fetched again, since the tab's form may be a different one after hiding and showing.
    log = KVModulLogFkt().LogFormHaupttab;
    ASSERT_NE(log, nullptr);
    EXPECT_NE(log->TimerZuvuzevShow->Tag(), 1);
    // The list may open with some delay: up to 50 rounds are pumped, ending as soon as the lock is
    // gone. The expectation after the loop decides.
    for (int i = 0; i < 50 && log->BrowZuvuzev->Datenzugriff_gesperrt; ++i) Pumpe(5);
    EXPECT_FALSE(log->BrowZuvuzev->Datenzugriff_gesperrt);
    haupt->hideall_(true, false);
    Pumpe();
}

}  // namespace
