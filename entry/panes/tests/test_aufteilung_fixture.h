// Fixture of the window split tests: a real entry window of the running program on the active
// logbook, shown on Qt's offscreen platform, with its split; the notices and errors it shows are
// caught, and the logbook's stored split settings are restored after each test.
#pragma once

#include "common/panes_umgebung.h"
#include "core/settings/setups.h"
#include "entry/panes/le_aufteilung.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Runs each test against a real entry window, with the shared state around it saved first and put
// back afterwards. SetUp copies the dialog hooks, the logbook's record, the layout settings and
// two sets of pane hooks, and TearDown writes those copies back. In between, a test sets its own
// hooks and settings, calls Oeffne, then drives the split through a and compares Plaetze with
// Gespeichert.
class AufteilungTest : public ::testing::Test {
protected:
    void SetUp() override {
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        // The lambdas capture this, so the old hooks have to be back before the fixture is
        // destroyed. Both strings are kept as one entry joined by "|", and no dialog waits for an
        // answer.
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            hinweise.push_back(StringToUtf8(u) + "|" + StringToUtf8(t));
            return false;
        };
        h.Fehler = [this](const String& f) { fehler.push_back(StringToUtf8(f)); };
        SetMessageDialogHooks(h);
        logbuch = kv::test::PanesLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alt_ = logbuch->neuRecProject();
        // A copy of the object behind the pointer, since tests change fields of the shared layout
        // directly.
        layout_ = *Setups().getLayout();
        teilHooks_ = LETeilfensterHooks();
        diensteHooks_ = LEAufteilungDiensteHooks();
    }
    void TearDown() override {
        // The window goes first: what its destruction still calls or stores meets the test's
        // hooks, and the restored values then overwrite it.
        w.reset();
        LETeilfensterHooks() = teilHooks_;
        LEAufteilungDiensteHooks() = diensteHooks_;
        logbuch->neuRecProject() = alt_;
        logbuch->Change(eDBChangeStd, u"test");
        *Setups().getLayout() = layout_;
        SetMessageDialogHooks(alteHooks_);
    }

    // Stores the five places (standard mode), then builds and shows the window.
    void Oeffne(enumLEFenster u1, enumLEFenster u2, enumLEFenster u3, enumLEFenster r1, enumLEFenster r2,
                bool stacked = false, enumShowLogWas show = eShowZuvuzev) {
        // Must precede the construction, so that the window comes up with these places.
        Speichere(u1, u2, u3, r1, r2, stacked);
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, show, eLEMneu, false, logbuch, false, false);
        w->SetBounds(0, 0, 1400, 860);
        w->Show();
        Warte(30);
        a = LEAufteilung(w.get());
        ASSERT_NE(a, nullptr);
    }
    // All five places are overwritten, so none survives from an earlier case of the same test.
    void Speichere(enumLEFenster u1, enumLEFenster u2, enumLEFenster u3, enumLEFenster r1, enumLEFenster r2,
                   bool stacked = false) {
        logbuch->setLEAnzeigeUnten1(u1, eLELayoutStd);
        logbuch->setLEAnzeigeUnten2(u2, eLELayoutStd);
        logbuch->setLEAnzeigeUnten3(u3, eLELayoutStd);
        logbuch->setLEAnzeigerechts1(r1, eLELayoutStd);
        logbuch->setLEAnzeigerechts2(r2, eLELayoutStd);
        logbuch->setSplittervh_unten(stacked, eLELayoutStd);
        logbuch->Change(eDBChangeStd, u"test");
    }
    // The five places in the order of the stored settings.
    std::vector<int> Plaetze() const {
        // This order differs from Oeffne's parameters: Oeffne(efStat, efSat, efNone, efKarte,
        // efNone) reads here as efKarte, efStat, efSat, efNone, efNone.
        return {a->aktiveModule[efrechts1], a->aktiveModule[efunten1], a->aktiveModule[efunten2],
                a->aktiveModule[efrechts2], a->aktiveModule[efunten3]};
    }
    std::vector<int> Gespeichert() const {
        return {logbuch->LEAnzeigerechts1(eLELayoutStd), logbuch->LEAnzeigeUnten1(eLELayoutStd),
                logbuch->LEAnzeigeUnten2(eLELayoutStd), logbuch->LEAnzeigerechts2(eLELayoutStd),
                logbuch->LEAnzeigeUnten3(eLELayoutStd)};
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // Messages are handled at least once, even for 0 ms.
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }
    static void Foto(TCustomForm* f, const char* name) {
        Application->ProcessMessages();
        SaveFormScreenshot(f, Utf8ToString(name));
    }

    std::unique_ptr<TLogEingabeAM> w;
    // Belongs to w and is valid only until w.reset(); the next Oeffne fetches it again.
    TLEControlFAufteilung* a = nullptr;
    TdbProject* logbuch = nullptr;
    std::vector<std::string> hinweise, fehler;

private:
    TMessageDialogHooks alteHooks_;
    TRecProject alt_{};
    ToSetupLayout layout_;
    TLETeilfensterHooks teilHooks_;
    TLEAufteilungDiensteHooks diensteHooks_;
};
