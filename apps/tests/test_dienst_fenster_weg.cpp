// The service windows in the running program: Extras → "LotW", "OnlineLog" and "Bildertausch"
// open their windows on the current logbook (each page saved as a picture when asked), and the
// picture exchange's import, started in its window, fetches list and photos from a portal of the
// test's own on 127.0.0.1 into the operator-photo folder.
// kv-test-lock: keyring
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "online/services/bildertausch_form.h"
#include "online/services/lotw_form.h"
#include "online/services/online_log_form.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_buttons.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as off, just like one that is not set.
bool Screens() {
    const char* env = std::getenv("KORVANE_SCREENS");
    return env && *env;
}

// Each test opens its windows through Oeffne, which does all its checking while the window is on
// screen.
class DienstFensterWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_dienst_fenster_weg_");
        // The hooks are copied and put back with one member replaced, so the other message hooks
        // stay as they were.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(StringToUtf8(z)); };
        SetMessageDialogHooks(h);
        // BildertauschBasis outlives the test, so its value is kept here for TearDown to put back.
        altBasis = BildertauschBasis;
    }
    void TearDown() override {
        // The import test points this at a portal that is gone once its body ends; without the
        // reset, later code would still use that address.
        BildertauschBasis = altBasis;
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Runs the menu entry; `gezeigt` gets the window of the kind when it shows (modal), then the
    // window's close button is pressed.
    template <class F>
    F* Oeffne(const char16_t* caption, const std::function<void(F*)>& gezeigt, const std::function<TqkBitBtn*(F*)>& schliessen) {
        TAction* a = Menuepunkt(caption);
        EXPECT_NE(a, nullptr) << StringToUtf8(caption);
        if (!a) return nullptr;
        F* gesehen = nullptr;
        // The hook holds references to this call's locals, so it must be taken out again before
        // Oeffne returns.
        SetFormShownHook([&](TCustomForm* w) {
            auto* e = dynamic_cast<F*>(w);
            // Windows of another kind are passed over, and so is a second show of the same kind.
            // `gesehen` is set before `gezeigt` runs because that callback may pump messages and
            // so bring the hook in again.
            if (!e || gesehen) return;
            gesehen = e;
            if (gezeigt) gezeigt(e);
            // The button is asked for only after `gezeigt` is done, so `schliessen` may first
            // switch to the page the button is to be clicked on.
            schliessen(e)->Click();
        });
        a->Execute();
        Pumpe();
        SetFormShownHook(nullptr);
        EXPECT_NE(gesehen, nullptr) << StringToUtf8(caption);
        // The window has had its close button clicked by now; the pointer tells that it came and
        // is not meant for further use.
        return gesehen;
    }
    // Without screenshots the pages are not switched at all; with them the last sheet of the list
    // stays active, so a caller that needs another page must select it again.
    static void Seiten(TPageControl* pc, std::initializer_list<TTabSheet*> seiten, const std::string& name) {
        if (!Screens()) return;
        for (TTabSheet* t : seiten) {
            pc->SetActivePage(t);
            Application->ProcessMessages();
            // The file name is the prefix followed by the sheet's own name, which keeps the
            // pictures of one window apart.
            EXPECT_TRUE(SaveFormScreenshot(dynamic_cast<TCustomForm*>(pc->Owner()), Utf8ToString(name) + t->Name()));
        }
    }
    std::vector<std::string> geoeffnet;
    String altBasis;
};

TEST_F(DienstFensterWeg, TheExtrasEntriesOpenTheLotWOnlineLogAndPictureExchangeWindows) {
    Oeffne<TLotWForm>(
        u"LotW",
        [](TLotWForm* f) {
            EXPECT_NE(f->Ctrl, nullptr);
            Seiten(f->pageslotw_, {f->TabSheetlotw_1, f->TabSheetlotw_3}, "lotw_weg_");
        },
        [](TLotWForm* f) { return f->btnlotw_abbruchkv4; });
    Oeffne<TOnlineLogForm>(
        u"OnlineLog",
        [](TOnlineLogForm* f) {
            EXPECT_EQ(f->pagesOnlineLog_->ActivePage(), f->TabSheetOnlineLog_1);
            Seiten(f->pagesOnlineLog_, {f->TabSheetOnlineLog_1, f->TabSheetOnlineLog_2, f->TabSheetOnlineLog_3}, "onlinelog_weg_");
        },
        [](TOnlineLogForm* f) {
            // Seiten may have left the third page active, so the first is selected before its
            // button is clicked.
            f->pagesOnlineLog_->SetActivePage(f->TabSheetOnlineLog_1);
            return f->btnabbruchkv4;
        });
    Oeffne<TBildertauschForm>(
        u"Bildertausch",
        [](TBildertauschForm* f) {
            Seiten(f->pagesBildertausch, {f->TabSheetBildertausch_1, f->TabSheetBildertausch_2, f->TabSheetBildertausch_3},
                   "bildertausch_weg_");
            f->pagesBildertausch->SetActivePage(f->TabSheetBildertausch_1);
        },
        [](TBildertauschForm* f) { return f->btnabbruchkv4; });
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(boxen.empty()) << boxen.front();  // no "not there yet"
}

TEST_F(DienstFensterWeg, ThePictureExchangeImportFetchesListAndPhotosIntoTheOperatorPhotoFolder) {
    kvtest::HttpServer portal;
    // Three rows, of which the first two have 1 in the third field and the last has 0; the checks
    // below expect photos for DL1AB and DK2CD but none for OE3EF.
    portal.Setze("/bildertausch/getliste.htm", {200, "DL1AB;2024-01-10;1;0\r\nDK2CD;2024-01-10;1;0\r\nOE3EF;2024-01-10;0;1\r\n"});
    TJPEGImage j;
    j.SetSize(60, 40);
    // The same picture answers each photo request, so the test tells the photos apart by file
    // name, not by content.
    portal.Setze("/bildertausch/getdownloadbt.htm", {200, j.SaveToBytes()});
    BildertauschBasis = Utf8ToString(portal.Basis() + "/");
    const fs::path op = fs::path(StringToUtf8(oSetups->getDirs()->DirBildertauschOP));
    Integer maxBalken = 0, posBalken = 0;
    Oeffne<TBildertauschForm>(
        u"Bildertausch",
        [&](TBildertauschForm* f) {
            f->btnBildertausch_importopfotos->Click();
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // The wait has to happen inside this callback, since Oeffne clicks the close button as
            // soon as it returns. Pumping messages lets the window go on working meanwhile, and
            // the deadline keeps a stuck import from hanging the test.
            while (f->Ctrl->InLadeBilder && std::chrono::steady_clock::now() < ende) {
                Application->ProcessMessages();
                // The highest position seen is kept, so a bar set back later does not lose it.
                posBalken = std::max(posBalken, f->ProgressBildertauschOP->Position());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Tells a finished import from a loop that ran into its ten seconds.
            EXPECT_FALSE(f->Ctrl->InLadeBilder);
            maxBalken = f->ProgressBildertauschOP->Max();
            if (Screens()) EXPECT_TRUE(SaveFormScreenshot(f, u"bildertausch_weg_geladen"));
        },
        [](TBildertauschForm* f) { return f->btnabbruchkv4; });
    EXPECT_TRUE(fs::exists(op / "DL1AB.jpg"));
    EXPECT_TRUE(fs::exists(op / "DK2CD.jpg"));
    EXPECT_FALSE(fs::exists(op / "OE3EF.jpg"));
    // The bar's maximum counts the two photos to fetch, not the three rows of the list.
    EXPECT_EQ(maxBalken, 2);
    // The position is only sampled between pauses, so the last step can be missed; one step seen
    // is enough.
    EXPECT_GE(posBalken, 1);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

}  // namespace
