// The internet layer in the running program: its start fills the internet role and the message
// boxes' opener, reads and background downloads go to a server of the test's own, and a read under
// a progress window shows "Lade: …" with its kB while the program's messages keep flowing.
#include "apps/start/korvane_start.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/internet_rolle.h"

#include "apps/tests/common/laufendes_programm.h"
#include "platform/sys/tests/common/http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class InternetWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override { Starte("kv_internet_weg_"); }
    kvtest::HttpServer server;
};

TEST_F(InternetWeg, ReadsDownloadsAndTheProgressWindowGoThroughTheWebLayer) {
    ASSERT_TRUE(InternetRolle().Registriert());
    ASSERT_TRUE(MessageDialogHooks().Go2Internet);
    server.Setze("/datei.txt", {200, "Inhalt der Datei", "", 0});
    const std::string ordner = (std::filesystem::temp_directory_path() / "kv_internet_weg_dateien").string();
    std::filesystem::create_directories(ordner);
    const String url = Utf8ToString(server.Basis() + "/datei.txt");
    ASSERT_TRUE(Internet().ReadFile(url, Utf8ToString(ordner + "/a.txt")));
    EXPECT_EQ(Lies(ordner + "/a.txt"), "Inhalt der Datei");
    std::string daten = "-";
    Internet().LadeDatei(url, 10000, [&](const std::string& d) { daten = d; });
    for (int i = 0; i < 300 && daten == "-"; ++i) Pumpe();
    EXPECT_EQ(daten, "Inhalt der Datei");

    // A slow answer under the series window: a call queued meanwhile runs during the read and
    // sees the window with the loaded kB.
    kvtest::HttpServer::Antwort langsam{200, std::string(600000, 'x'), "", 0};
    langsam.Block = 20000;
    langsam.BlockPauseMs = 15;
    server.Setze("/gross.bin", langsam);
    WebSS().LadeUndEntpackeInit(u"Probe", 1);
    TFortschrittWinCtrl* f = WebSS().FortschrittWinCtrl_LadeUndEntpacke.get();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->GetLabelAnzEinzeln(), nullptr);
    String gesehen;
    bool sichtbar = false;
    std::atomic<bool> fertig{false};
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QueueOnMainThread([&] {
            gesehen = f->GetLabelAnzEinzeln()->Caption();
            sichtbar = f->FortschrittWinForm && f->FortschrittWinForm->Visible();
            if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env)
                EXPECT_TRUE(SaveFormScreenshot(f->FortschrittWinForm, u"internet_fortschritt"));
            EXPECT_FALSE(fertig.load());
        });
    });
    const String lade = Uebersetze(u"Lade:") + u" Probe";
    EXPECT_TRUE(WebSS().ReadFile(Utf8ToString(server.Basis() + "/gross.bin"), Utf8ToString(ordner + "/g.bin"), false,
                                 String(), 0, lade, true, f->GetLabelAnzEinzeln(), f->getProgressEinzeln(),
                                 f->getProgressGesamt(), 0, false));
    fertig = true;
    t.join();
    Pumpe();
    EXPECT_TRUE(sichtbar);
    EXPECT_EQ(gesehen.rfind(lade + u" ", 0), 0u) << StringToUtf8(gesehen);
    EXPECT_NE(gesehen.find(u" " + Uebersetze(u"von") + u" 586 kB"), String::npos) << StringToUtf8(gesehen);
    EXPECT_EQ(std::filesystem::file_size(ordner + "/g.bin"), 600000u);
    WebSS().LadeUndEntpackeEnde();
    std::filesystem::remove_all(ordner);
}

}  // namespace
