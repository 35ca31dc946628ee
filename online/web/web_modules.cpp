/*
 * Ties the web layer into the program's start and end. OnlineWebModule describes a module whose
 * start creates TInetSS and TWebSS, registers TWebInternet as the IInternet role and gives the
 * message dialogs a way to open links. TWebInternet keeps no data of its own and forwards to
 * WebSS(), so the end withdraws the dialog hook and the role before it deletes the objects behind
 * them.
 */
#include "online/web/web_modules.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "online/web/inet_ss.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "ui/menus/internet_rolle.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The internet layer as the dialogs, the main window and the QSO entry reach it.
class TWebInternet final : public IInternet {
public:
    bool SendMail(const String& betreff, const String& text, const String& anName, const String& anAdresse,
                  const String& anhang, const String& anhangName, bool ordneroffen, bool textkopie) override {
        return WebSS().SendMail(betreff, text, String(), String(), anName, anAdresse, anhang, anhangName, String(),
                                String(), true, ordneroffen, textkopie);
    }
    bool ReadFile(const String& adresse, const String& datei) override { return WebSS().ReadFile(adresse, datei); }
    // Loads into a numbered temporary file and passes its content to fertig. An empty string
    // stands for a failed load, so an empty document cannot be told apart from it.
    void LadeDatei(const String& adresse, Integer ms, std::function<void(const std::string&)> fertig) override {
        static std::atomic<unsigned> nr{0};
        const String ordner = oSetups && DirectoryExists(Setups().DirTemp()) ? Setups().DirTemp()
                                                                   : Utf8ToString(std::filesystem::temp_directory_path().string());
        const String datei = IncludeTrailingPathDelimiter(ordner) + u"kvlade" + IntToStr(Integer(++nr)) + u".tmp";
        auto ende = [datei, fertig] {
            std::string daten;
            if (!WebSS().FAsync_Fehler) {
                // The inner block closes the stream before DeleteFile removes the file.
                std::ifstream f(StringToUtf8(datei), std::ios::binary);
                std::stringstream ss;
                ss << f.rdbuf();
                daten = ss.str();
            }
            DeleteFile(datei);
            if (fertig) fertig(daten);
        };
        // False also comes when another download is running. The file is deleted here as well
        // because the check for a writable target may already have created it.
        if (!WebSS().Async_DownloadFile(adresse, datei, nullptr, ende, ms)) {
            DeleteFile(datei);
            if (fertig) QueueOnMainThread([fertig] { fertig(std::string()); });
        }
    }
};

std::unique_ptr<TWebInternet> g_internet;

}  // namespace

TModulListe OnlineWebModule() {
    TModul m;
    m.Name = "online.web";
    m.Braucht = {"core.settings"};
    m.Start = [] {
        NurUIThread("online.web Start");
        if (!oInetSS) oInetSS = new TInetSS();
        if (!oWebSS) oWebSS = new TWebSS();
        g_internet = std::make_unique<TWebInternet>();
        LaufenderModulLauf()->Registriere(InternetRolle(), static_cast<IInternet&>(*g_internet));
        // The current hooks are fetched, changed in one entry and written back, so hooks set
        // elsewhere stay in force.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = [](const String& ziel) {
            if (oWebSS) oWebSS->Go2Internet(ziel);
        };
        SetMessageDialogHooks(std::move(h));
    };
    m.Ende = [] {
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = nullptr;
        SetMessageDialogHooks(std::move(h));
        LaufenderModulLauf()->Abmelden(InternetRolle());
        g_internet.reset();
        delete oWebSS;
        oWebSS = nullptr;
        delete oInetSS;
        oInetSS = nullptr;
    };
    m.Lebt = [] { return oWebSS != nullptr || oInetSS != nullptr; };
    return {std::move(m)};
}
