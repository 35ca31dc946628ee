// The questions of the QSO entry in the running program: F10 and Escape pressed while one is open
// belong to it, never open a second question over it, and Escape answers it.
#include "apps/tests/common/laufendes_programm.h"

#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"
#include "ui/menus/meldungen.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOFragen : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_fragen_");
        // The program's own question window, not the noting stand-in.
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String& caption, const String& ueberschrift, const String& frage, bool vorgabe,
                               bool mitCancel) {
            fragen.push_back(U8(frage));
            TJaNeinFrageWinCtrl ctrl;
            ctrl.InitDirekt(caption, ueberschrift, frage, vorgabe, mitCancel);
            return ctrl.Execute();
        };
        SetMessageDialogHooks(h);
        // While a question is up: F10, then Escape into it. A question over another one is noted
        // and closed at once.
        SetFormShownHook([this](TCustomForm* f) {
            if (!f->IsModal()) return;
            if (offen.empty()) {
                offen.push_back(f);
                tasten.SetEnabled(true);
            } else {
                ++gestapelt;
                f->SetModalResult(mrCancel);
            }
        });
        tasten.SetInterval(30);
        tasten.SetEnabled(false);
        tasten.OnTimer = [this](TObject*) {
            tasten.SetEnabled(false);
            TCustomForm* box = offen.back();
            TWinControl* ziel = box->ActiveControl() ? box->ActiveControl() : box;
            kv::test::DrueckeTaste(ziel, VK_F10);
            Pumpe(5);
            kv::test::DrueckeTaste(box->ActiveControl() ? box->ActiveControl() : box, VK_ESCAPE);
            Pumpe(5);
            // An Escape the box did not take: ended here so that the test goes on.
            if (box->ModalResult() == mrNone) {
                escapeIgnoriert = true;
                box->SetModalResult(mrCancel);
            }
            offen.clear();
        };
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr,
                                   0);
        Pumpe();
        ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        tasten.SetEnabled(false);
        TLaufendesProgramm::TearDown();
    }

    TTimer tasten{nullptr};
    std::vector<TCustomForm*> offen;
    std::vector<std::string> fragen;
    int gestapelt = 0;
    bool escapeIgnoriert = false;
};

TEST_F(QSOFragen, F10AndEscapeWhileAQuestionIsOpenOpenNoSecondOneAndEscapeAnswersIt) {
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    struct Fall {
        const char* name;
        String frage;
        std::function<void()> stelle;
    };
    const Fall faelle[] = {
        {"save without a call", u"Kein Rufzeichen angegeben. Rufzeichen jetzt eintragen?",
         [&] { kv::test::DrueckeTaste(le.Felder.ecall, VK_F10); }},
        {"end of the entry", Uebersetze(u"QSO-Eingabe beenden?"),
         [&] {
             le.Felder.ecall->SetText(u"");
             kv::test::DrueckeTaste(le.Felder.ecall, VK_ESCAPE);
         }},
        {"unsaved QSO at the end", Uebersetze(u"Das QSO in der QSO-Eingabe ist noch nicht gespeichert."),
         [&] {
             kv::test::TippeText(le.Felder.ecall, u"OH2ABC");
             KVModulLEFkt().QSOVorEndeSichern();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fragen.clear();
        gestapelt = 0;
        escapeIgnoriert = false;
        f.stelle();
        Pumpe();
        ASSERT_FALSE(fragen.empty());
        EXPECT_EQ(fragen.front(), U8(Uebersetze(f.frage)));
        EXPECT_EQ(fragen.size(), 1u) << fragen.back();
        EXPECT_EQ(gestapelt, 0);
        EXPECT_FALSE(escapeIgnoriert);
    }
}

TEST_F(QSOFragen, TheOpenQuestionHasTheKeyboardAndTheEntryKeepsItsFieldForWhenItCloses) {
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    le.Felder.ecall->SetText(u"");
    le.Felder.ecall->SetFocus();
    Pumpe();
    // While the question is up: its window is the active one and the keyboard is in it; the
    // Escape goes where the keyboard is.
    bool aktiv = false, tastaturDrin = false;
    tasten.OnTimer = [&](TObject*) {
        tasten.SetEnabled(false);
        TCustomForm* box = offen.back();
        aktiv = GetForegroundWindow() == box->Handle() && Screen->ActiveForm() == box;
        TWinControl* fokus = FindControl(GetFocus());
        tastaturDrin = fokus && GetParentForm(fokus) == box;
        if (tastaturDrin) kv::test::DrueckeTaste(fokus, VK_ESCAPE);
        Pumpe(5);
        if (box->ModalResult() == mrNone) {
            escapeIgnoriert = true;
            box->SetModalResult(mrCancel);
        }
        offen.clear();
    };
    kv::test::DrueckeTaste(le.Felder.ecall, VK_ESCAPE);
    Pumpe();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"QSO-Eingabe beenden?")));
    EXPECT_TRUE(aktiv);
    EXPECT_TRUE(tastaturDrin);
    EXPECT_FALSE(escapeIgnoriert);
    // Answered with Escape, the entry stays, and the call field is where its window's keys go
    // when the window has the keyboard again (which window gets it is the desktop's matter; on a
    // bare X server the window layer hands it back, see X11Fokus).
    ASSERT_EQ(KVModulLEFkt().kvlogeingabeam, &le);
    EXPECT_EQ(GetParentForm(le.Felder.ecall)->ActiveControl(), le.Felder.ecall);
}

}  // namespace
