// The "i.O." mark of the QSO entry in the running program: ticking it asks the call background
// service (a server of the test's own stands in for it), a differing locator brings the question,
// and "no" unticks the mark and shows the differing data in the notice window.
#include "apps/start/korvane_start.h"

#include "core/settings/setup_extern.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "ui/menus/meldungen.h"

#include "apps/tests/common/laufendes_programm.h"
#include "platform/sys/tests/common/http_server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture swaps the global service address for its own HTTP server, so ticking checkok sends
// the lookup there. Two hooks steer the windows that follow: one records the question's text and
// runs the real question window, the other records each shown form and answers the first. The test
// then compares what the hooks collected with the server's request log and the state of the entry.
std::string U8(const String& s) { return StringToUtf8(s); }

class LEWebDaten : public kvtest::TLaufendesProgramm {
protected:
    // The address is replaced before Starte, so the program already finds the test server there
    // while it starts.
    void SetUp() override {
        // The locator JO51AB goes beyond the JO51 typed later, while B01 equals the typed DOK, so
        // the question has to name the first and leave out the second.
        kvtest::HttpServer::Antwort a{200, "dl1ab\nJO51AB\nUwe\nBerlin\n\nB01\n2020-01-01\n", "", 0};
        server.Setze("/mylog/getCallHG.htm", a);
        alt_ = SetupDomainHTTPS;
        SetupDomainHTTPS = Utf8ToString(server.Basis() + "/");
        Starte("kv_le_webdaten_");
    }
    // The form hook is removed first because it refers to locals of the finished test, which
    // matters when an ASSERT left the test early. The old address returns only after the program
    // is down.
    void TearDown() override {
        SetFormShownHook(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
        SetupDomainHTTPS = alt_;
    }
    kvtest::HttpServer server;
    String alt_;
};

TEST_F(LEWebDaten, ADifferingLocatorAsksAndNoUnticksTheMarkAndShowsTheNotice) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    ASSERT_NE(le.checkok, nullptr);
    kv::test::TippeText(le.Felder.ecall, u"DL1AB");
    kv::test::TippeText(le.Felder.eloc, u"JO51");
    kv::test::TippeText(le.Felder.edok_, u"B01");
    Pumpe();
    // The real question window, answered with "no" once it shows.
    std::vector<std::string> fragen, gezeigt;
    // Starting from a copy of the current hooks leaves the others in place when only JaNeinFrage
    // is replaced.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [&](const String& caption, const String& ueberschrift, const String& frage, bool vorgabe, bool mitCancel) {
        // Recorded before Execute, because the form hook runs while the window is open and tests
        // fragen.size() to recognise the question.
        fragen.push_back(U8(frage));
        TJaNeinFrageWinCtrl ctrl;
        ctrl.InitDirekt(caption, ueberschrift, frage, vorgabe, mitCancel);
        return ctrl.Execute();
    };
    SetMessageDialogHooks(h);
    SetFormShownHook([&](TCustomForm* f) {
        gezeigt.push_back(U8(f->Caption()));
        // Both counts are 1 only for the question itself. The notice arrives as the second form,
        // so it is just captured and gets no modal result.
        if (fragen.size() == 1 && gezeigt.size() == 1) {
            SaveFormScreenshot(f, u"le_webdaten_frage");
            f->SetModalResult(mrNo);
        } else {
            SaveFormScreenshot(f, u"le_webdaten_hinweis");
        }
    });
    le.checkok->SetChecked(true);
    Pumpe();
    SetFormShownHook(nullptr);
    ASSERT_EQ(server.Anfragen().size(), 1u);
    // The blank after DL1AB ends the request target, so the match also proves that no further
    // parameter follows the call.
    EXPECT_EQ(server.Anfragen()[0].rfind("GET /mylog/getCallHG.htm?Call=DL1AB ", 0), 0u);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].rfind("Für dieses Rufzeichen stehen folgende abweichende Daten in der Datenbank:", 0), 0u);
    EXPECT_NE(fragen[0].find("  Loc: JO51AB"), std::string::npos) << fragen[0];
    EXPECT_EQ(fragen[0].find("DOK"), std::string::npos);  // the same DOK is no difference
    EXPECT_FALSE(le.checkok->Checked());
    ASSERT_NE(le.HinweisWinCtrlCheckok, nullptr);
    EXPECT_NE(U8(le.HinweisWinCtrlCheckok->hinweis).find("Loc: JO51AB"), std::string::npos);
    EXPECT_EQ(U8(le.HinweisWinCtrlCheckok->ueberschrift), U8(Uebersetze(u"abweichende Daten")));
    EXPECT_EQ(gezeigt.size(), 2u);
}

}  // namespace
