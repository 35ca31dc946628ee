// The eQSL window on real forms (offscreen) with the real controller and the real logbook: the
// account fields and the start buttons, the record read back, the privacy question of the
// automatic upload, the close/cancel button during an export against a service of the test's own
// on 127.0.0.1, the browser page's question, the end of the import assistant, the picture slots,
// the protocol rows and the modal window opened by the controller.
// kv-test-lock: keyring
#include "online/services/eqsl_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/eqsl_client.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }
// Expected texts pass through the same translation call as the window's, so the checks hold in
// whichever language is active.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Saves a picture only when KORVANE_SCREENS is set and not empty. Otherwise it does nothing, so an
// ordinary run writes no images.
void Bild(TForm* f, const char* name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
        EXPECT_TRUE(SaveFormScreenshot(f, Utf8ToString(name)));
    }
}

// The export writer's stand-in: writes the export file with the given records.
struct TExportDatei : TLogExportFkt {
    explicit TExportDatei(std::vector<std::string> s) : saetze(std::move(s)) {}
    void InitMitDaten(TdbProject*) override {}
    // Ignores the project and filter arguments, writes a minimal header followed by the stored
    // records, and returns their number. With five records the result is 5. The flag eqslsetze is
    // passed by reference and is cleared here.
    Integer Execute(enumExportWas, Integer, void*, enumExtern, bool& eqslsetze, TqkBrow*, bool, TdbQSO*, const AnsiString&,
                    bool) override {
        eqslsetze = false;
        std::string d = "ADIF export\r\n<EOH>\r\n";
        for (const std::string& s : saetze) d += s;
        // The path comes from the controller's own ExportDatei, so writer and reader agree on the
        // file. Binary mode keeps the CRLF pairs as written, and the temporary stream closes at
        // the end of the statement, so the file is complete before the count is returned.
        std::ofstream(U8(TEQSLCtrl::ExportDatei(Projecte().aktProject)), std::ios::binary) << d;
        return Integer(saetze.size());
    }
    std::vector<std::string> saetze;
};

// Shared fixture for the window tests. SetUp points the program's global settings at the local
// server and a temporary folder, replaces the message boxes with recorders and builds a controller
// fixed to the active logbook. Each test then opens a window through Oeffne, and TearDown puts the
// saved globals back.
class EQSLFenster : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        altHost = EQSLHost;
        EQSLHost = Utf8ToString(dienst.Basis().substr(7));
        // Both setups are copied by value before they are changed. TearDown writes these copies
        // back over the live objects, so a test may alter any field in them, such as the consent
        // switch.
        extern_ = *Setups().getExtern();
        dirs = *Setups().getDirs();
        Setups().getExtern()->Web.https_alle = false;
        Setups().getDirs()->DirExport = Utf8ToString(tmp / "export");
        fs::create_directories(tmp / "export");
        lb->setwebdbcall(eExternWebDBEQSL, u"DL1AA");
        ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBEQSL, u"geheim"));
        lb->Change(eDBChangeStd);
        alt = MessageDialogHooks();
        // Starts from the current hooks, so those not replaced below keep their behaviour.
        TMessageDialogHooks h = alt;
        // Notes are stored as "title: text" and questions as "?" plus the question, which lets a
        // test tell the two apart in one list.
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back("?" + U8(frage));
            // The answer is read from the fixture when the question comes up, so a test can switch
            // between yes (6) and no (7) from one click to the next.
            return ja ? 6 : 7;
        };
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(U8(z)); };
        SetMessageDialogHooks(h);
        ctrl = std::make_unique<TEQSLCtrl>(true);
        ctrl->setdbProjectFest(lb);
    }
    // The window goes first because it was built with a raw pointer to the controller. The export
    // factory is cleared as well, since the lambda a test installs there refers to that test's
    // local variables.
    void TearDown() override {
        f.reset();
        ctrl.reset();
        SetMessageDialogHooks(alt);
        EQSLHost = altHost;
        *Setups().getExtern() = extern_;
        *Setups().getDirs() = dirs;
        oProgrammFkt->Dienste().LogExportInitDirekt = nullptr;
    }
    // A window of the kind, filled from the controller's record (changed by `aendere`) and shown.
    template <class F>
    void Oeffne(std::function<void(TEQSLCtrlRec&)> aendere = nullptr) {
        // A test may call this more than once. The new window is constructed before the assignment
        // destroys the previous one, and boxen is not emptied, so message counts run on across
        // windows.
        f = std::make_unique<F>(Application, ctrl.get());
        ctrl->Form = f.get();
        ctrl->MitFenster = true;
        TEQSLCtrlRec r;
        ctrl->InitDatenRec(r);
        // The change is applied after the controller has filled the record and before the window
        // reads it, so a test's values win over the stored ones.
        if (aendere) aendere(r);
        f->DatenInForm(r);
        f->Show();
        Application->ProcessMessages();
    }
    // True only when all three buttons are enabled, so a false result means at least one of them
    // is disabled.
    bool StartKnoepfe() const {
        return f->btneqsl_export->Enabled() && f->btneqsl_import2->Enabled() && f->btneqsl_Import->Enabled();
    }
    // Simulates a mouse press at the centre of the control, unlike the direct Click() calls some
    // tests use.
    void Klick(TControl* c) { kv::test::KlickeMaus(c, c->Width() / 2, c->Height() / 2); }

    kvtest::HttpServer dienst;
    kvtest::TempFolder tmp;
    TdbProject* lb = nullptr;
    String altHost;
    ToSetupExtern extern_;
    ToSetupDirs dirs;
    TMessageDialogHooks alt;
    std::vector<std::string> boxen, geoeffnet;
    bool ja = false;
    // Declared before the window, so that even plain member destruction, which runs in reverse
    // order, removes the window ahead of its controller.
    std::unique_ptr<TEQSLCtrl> ctrl;
    std::unique_ptr<TEQSLFormBasis> f;
};

// ---- account fields and record --------------------------------------------------------------------

TEST_F(EQSLFenster, TheStartButtonsNeedCallAndPasswordAndALongPasswordIsNotedWhileFilling) {
    // The fixture stores a password, so it has to be blanked in the record to start with an
    // incomplete account.
    Oeffne<TEQSLFormModal>([](TEQSLCtrlRec& r) { r.epasswort_s = String(); });
    EXPECT_FALSE(StartKnoepfe());
    f->eeqsl_passwort->SetFocus();
    kv::test::TippeText(f->eeqsl_passwort, u"pw");
    EXPECT_TRUE(StartKnoepfe());
    f->eeqsl_call->SetText(String());
    EXPECT_FALSE(StartKnoepfe());
    EXPECT_TRUE(boxen.empty());
    Bild(f.get(), "eqsl_export");

    // Filling both enables them; a stored 15-character password is noted while the window fills.
    Oeffne<TEQSLFormModal>([](TEQSLCtrlRec& r) { r.epasswort_s = u"123456789012345"; });
    EXPECT_TRUE(StartKnoepfe());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], T(u"Passwort zu lang") + ": " + T(u"Das Passwort sollte max. 14 Zeichen enthalten."));
    // Fifteen characters are one over the limit named in the note, yet the field keeps them all:
    // the window warns and does not shorten.
    EXPECT_EQ(U8(f->eeqsl_passwort->Text()), "123456789012345");
}

TEST_F(EQSLFenster, TheRecordReadBackKeepsItsFieldsAndTheNonModalWindowWritesNoImportSwitch) {
    // Runs the same round trip for both window kinds. The record read back is a fresh one, so the
    // import switch and the web export text stay at their defaults (false and empty) when the
    // non-modal window leaves them alone.
    auto pruefe = [&](bool modal) {
        auto fuelle = [](TEQSLCtrlRec& r) {
            r.checkimport_checked = true;
            r.checkexportweb_s = u"ADIF direkt";
            r.ceqslsent_text = u'Q';
            r.enickname_s = u"Home";
            r.forceimport = true;
        };
        if (modal) Oeffne<TEQSLFormModal>(fuelle);
        else Oeffne<TEQSLFormNichtModal>(fuelle);
        TEQSLCtrlRec r;
        f->DatenAusForm(r);
        EXPECT_EQ(r.checkimport_checked, modal);
        EXPECT_EQ(U8(r.checkexportweb_s), modal ? "ADIF direkt" : "");
        EXPECT_EQ(r.ceqslsent_text, u'Q');
        EXPECT_EQ(U8(r.enickname_s), "Home");
        EXPECT_EQ(U8(r.ecall_s), "DL1AA");
        // An empty sent character is stored as "E".
        f->ceqsl_eqslsent->SetText(String());
        // The same record is reused and still holds 'Q', so the 'E' must come from this second
        // read.
        f->DatenAusForm(r);
        EXPECT_EQ(r.ceqslsent_text, u'E');
    };
    pruefe(true);
    // Has to run last, because the page check below looks at the window this call leaves open.
    pruefe(false);
    // The non-modal window opens on the page asked for.
    EXPECT_EQ(f->pageseqsl_->ActivePage(), f->TabSheeteqsl_3);
}

TEST_F(EQSLFenster, TheAutomaticUploadSwitchesTheConsentOnOnlyOnTheOperatorsYes) {
    // With the consent off, a record that asks for the automatic upload is the combination that
    // brings up the hint and its button.
    Setups().getExtern()->Datenschutz_autoexport = false;
    Oeffne<TEQSLFormModal>([](TEQSLCtrlRec& r) { r.ceqslauto_b = true; });
    EXPECT_TRUE(f->lDatenschutz->Visible());
    EXPECT_TRUE(f->btneqsl_Datenschutz->Visible());
    EXPECT_TRUE(boxen.empty());  // filling asks nothing
    Bild(f.get(), "eqsl_datenschutz");

    // No: the setting stays off and the box is unticked.
    ja = false;
    Klick(f->btneqsl_Datenschutz);
    // Exactly one question: unticking the box after the No does not ask again.
    EXPECT_EQ(boxen.size(), 1u);
    EXPECT_FALSE(Setups().getExtern()->Datenschutz_autoexport);
    EXPECT_FALSE(f->checkeqsl_eQSLauto->Checked());
    EXPECT_FALSE(f->lDatenschutz->Visible());

    // Yes on ticking the box: the consent is on and the hint goes.
    ja = true;
    // The box was unticked by the No above, so this click ticks it and raises the second question.
    Klick(f->checkeqsl_eQSLauto);
    EXPECT_EQ(boxen.size(), 2u);
    EXPECT_TRUE(Setups().getExtern()->Datenschutz_autoexport);
    EXPECT_TRUE(f->checkeqsl_eQSLauto->Checked());
    EXPECT_FALSE(f->lDatenschutz->Visible());
    EXPECT_FALSE(f->btneqsl_Datenschutz->Visible());
}

// ---- closing during a job ---------------------------------------------------------------------------

TEST_F(EQSLFenster, CancellingDuringTheExportStopsBeforeTheNextQSOAndTheSecondPressCloses) {
    std::vector<std::string> saetze;
    for (int i = 1; i <= 5; ++i) saetze.push_back("<CALL:4>G" + std::to_string(i) + "AA<QSO_DATE:8>20240131<TIME_ON:4>0930<EOR>\r\n");
    // Gives the controller a new writer for each request, filled with the five records above.
    oProgrammFkt->Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<TExportDatei>(saetze);
    };
    kvtest::HttpServer::Antwort a;
    a.Status = 200;
    a.Body = "Result: 1 out of 1 records added\r\n";
    dienst.Setze("POST /qslcard/ImportADIF.cfm", a);
    Oeffne<TEQSLFormModal>([](TEQSLCtrlRec& r) { r.checkexportweb_b = false; });
    // The operator presses "Abbrechen" once the first row stands (the list lets the queue run).
    TTimer t(nullptr);
    // The timer can fire only while the export lets messages through, so the press lands in the
    // middle of the running job.
    t.SetInterval(1);
    bool gedrueckt = false;
    t.OnTimer = [&](TObject*) {
        // More than one row means the header plus a first result. The guard limits the timer to a
        // single press, since a second press would close the window instead of cancelling.
        if (!gedrueckt && f->grideqsl_export->RowCount() > 1) {
            gedrueckt = true;
            EXPECT_EQ(U8(f->btneqsl_abbruchkv4->Caption()), T(u"Abbrechen"));
            f->btneqsl_abbruchkv4->Click();
        }
    };
    t.SetEnabled(true);
    t.Update();
    // The whole export runs inside this click, so the checks below see its final state.
    Klick(f->btneqsl_export);
    t.SetEnabled(false);
    ASSERT_TRUE(gedrueckt);
    EXPECT_TRUE(ctrl->EQSLabbruchExport);
    EXPECT_LT(f->grideqsl_export->RowCount(), 6);  // header + fewer than five rows
    EXPECT_EQ(U8(f->btneqsl_abbruchkv4->Caption()), T(u"Beenden"));
    // The first press only cancels the job; the window stays open until the button, now captioned
    // "Beenden", is pressed again.
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_EQ(U8(f->grideqsl_export->Cells(1, 1)), "G1AA");
    // The rows as the protocol takes them: status, call, date, time, message.
    const std::vector<String> z = f->ProtokollZeilen();
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(U8(z[0]), ";" + T(u"Call") + ";" + T(u"Datum") + ";" + T(u"UTC") + ";" + T(u"Meldungen"));
    // Searching backwards from position 0 makes this a prefix test, which leaves the message text
    // open. The record's 20240131 and 0930 appear as 31.01.2024 and 09:30.
    EXPECT_EQ(U8(z[1]).rfind(T(u"ok") + ";G1AA;31.01.2024;09:30;", 0), 0u) << U8(z[1]);
    Bild(f.get(), "eqsl_export_abgebrochen");
    f->btneqsl_abbruchkv4->Click();
    EXPECT_EQ(f->ModalResult(), mrCancel);
}

TEST_F(EQSLFenster, TheBrowserPageAsksBeforeClosingAndNoKeepsTheFlagsSet) {
    Oeffne<TEQSLFormNichtModal>();
    Klick(f->MenueEintrag(1013));
    EXPECT_EQ(f->pageseqsl_->ActivePage(), f->TabSheeteqsl_4);
    // The address went to the recording hook, so no real browser was started.
    EXPECT_EQ(geoeffnet.size(), 1u);
    ja = false;
    f->btneqsl_abbruchkv4->Click();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back(), "?" + T(u"EQSL beenden?"));
    EXPECT_TRUE(f->Visible());
    // Pressing the button raises all three cancel flags, and answering No does not take them back
    // although the window stays.
    EXPECT_TRUE(ctrl->EQSLabbruchExport && ctrl->EQSLabbruchImport && ctrl->EQSLabbruchFotos);
}

TEST_F(EQSLFenster, TheEndOfTheImportAssistantClosesOnlyTheModalWindow) {
    bool ab = false;
    Oeffne<TEQSLFormModal>();
    // The progress steps are fed in by hand, without a running import, so each window's reaction
    // can be checked alone.
    f->Fortschritt(eEQSLFImportStart, 0, 0, String(), String(), 0, ab);
    EXPECT_EQ(U8(f->btneqsl_abbruchkv4->Caption()), T(u"Abbrechen"));
    f->Fortschritt(eEQSLFImportEndeAssi, 0, 0, String(), String(), 0, ab);
    EXPECT_EQ(f->ModalResult(), mrCancel);
    EXPECT_EQ(U8(f->leqsl_import2->Caption()), T(u"beendet"));

    Oeffne<TEQSLFormNichtModal>();
    f->Fortschritt(eEQSLFImportStart, 0, 0, String(), String(), 0, ab);
    f->Fortschritt(eEQSLFImportLoginnichtOK, 0, 0, String(), String(), 0, ab);
    EXPECT_EQ(U8(f->leqsl_login2->Caption()), T(u"suche eQSL ..."));  // the non-modal window leaves it
    f->Fortschritt(eEQSLFImportEndeAssi, 0, 0, String(), String(), 0, ab);
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_TRUE(f->Visible());
    // A cancel request of the window reaches the running function.
    f->EQSLabbruchangefordert = true;
    // The flag is passed by reference: the window turns its own cancel request into true here,
    // which is how the caller learns of it.
    f->Fortschritt(eEQSLFBilderEnde, 0, 0, String(), String(), 0, ab);
    EXPECT_TRUE(ab);
}

TEST_F(EQSLFenster, AfterALogbookSwitchTheWindowClosesOnItsNextActivationAndStartsNoImport) {
    Oeffne<TEQSLFormModal>();
    // An id that differs from the logbook the window was opened for.
    ctrl->projektid = lb->autore() + 1000;  // the program switched to another logbook
    dienst.Anfragen();
    Klick(f->btneqsl_import2);
    EXPECT_TRUE(dienst.Anfragen().empty());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].find(T(u"Das EQSL-Fenster wird geschlossen und muß neu aufgerufen werden.")), std::string::npos);
    // Calls the activation handler directly. The note appears a second time, and now the window
    // closes too.
    f->OnActivate(f.get());
    EXPECT_EQ(f->ModalResult(), mrCancel);
    EXPECT_EQ(boxen.size(), 2u);
}

TEST_F(EQSLFenster, TheFourthPicturePushesTheFirstOutOfTheThreeSlots) {
    Oeffne<TEQSLFormModal>();
    bool ab = false;
    std::vector<String> dateien;
    for (int i = 1; i <= 4; ++i) {
        TBitmap b;
        // The widths 10, 20, 30 and 40 serve as marks that later show which picture sits in which
        // slot.
        b.SetSize(10 * i, 10);
        TPngImage png;
        png.Assign(&b);
        dateien.push_back(Utf8ToString(tmp / ("bild" + std::to_string(i) + ".png")));
        png.SaveToFile(dateien.back());
    }
    f->Fortschritt(eEQSLFLadeBilderStart, 0, 0, String(), String(), 0, ab);
    for (int i = 0; i < 4; ++i) {
        f->Fortschritt(eEQSLFBilderProgressBildGespeichert, 0, 0, String(), u"G" + IntToStr(i + 1) + u"AA", 0, ab);
        f->Fortschritt(eEQSLFBilderBildPNG, i + 1, 4, String(), dateien[std::size_t(i)], 0, ab);
        if (i == 0) {
            // The first picture appears in the last slot, index 2; later ones push it towards
            // index 0.
            EXPECT_TRUE(f->bildPanels[2]->Visible());
            EXPECT_FALSE(f->bildPanels[1]->Visible());
        }
    }
    // A file that cannot be loaded changes no slot.
    f->Fortschritt(eEQSLFBilderBildJPG, 4, 4, String(), Utf8ToString(tmp / "fehlt.jpg"), 0, ab);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f->bildPanels[std::size_t(i)]->Visible());
        // After four pictures the slots hold widths 20, 30 and 40, so the first one (10) has
        // dropped out and the failed load has moved nothing.
        EXPECT_EQ(f->eqsl_Images[std::size_t(i)]->Picture().Width(), 10 * (i + 2));
    }
    // The call list keeps all four entries although only three pictures are shown.
    EXPECT_EQ(f->listboxeqsl_bildercall->Items().Count(), 4);
    // The server load shows only above 0 and stays.
    f->Fortschritt(eEQSLFBilderProgressPruefe, 1, 4, u"G1AA", String(), 0, ab);
    EXPECT_FALSE(f->lserverlast->Visible());
    f->Fortschritt(eEQSLFBilderProgressPruefe, 2, 4, u"G2AA", String(), 3, ab);
    EXPECT_EQ(U8(f->lserverlast->Caption()), "(" + T(u"Serverlast") + " 3/10)");
    f->Fortschritt(eEQSLFBilderProgressPruefe, 3, 4, u"G3AA", String(), 0, ab);
    EXPECT_TRUE(f->lserverlast->Visible());
    f->pageseqsl_->SetActivePage(f->TabSheeteqsl_2);
    Bild(f.get(), "eqsl_bilder");
}

// ---- opened by the controller -----------------------------------------------------------------------

TEST_F(EQSLFenster, TheModalWindowOpensOnTheLogbookAndStoresOnlyOnOK) {
    TCustomForm* gesehen = nullptr;
    // Execute runs the window modally, so the test acts from this hook: it edits the field and
    // sets the result that ends the modal loop. Other windows are ignored through the cast.
    SetFormShownHook([&](TCustomForm* w) {
        auto* e = dynamic_cast<TEQSLFormModal*>(w);
        if (!e) return;
        gesehen = e;
        e->eeqsl_nickname->SetText(u"Garten");
        e->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(ctrl->Execute(lb, false, false));
    ASSERT_NE(gesehen, nullptr);
    EXPECT_NE(U8(lb->webdbspezial(eExternWebDBEQSL)), "Garten");
    // The controller no longer points to the window once Execute has returned.
    EXPECT_EQ(ctrl->Form, nullptr);
    SetFormShownHook([&](TCustomForm* w) {
        if (auto* e = dynamic_cast<TEQSLFormModal*>(w)) {
            e->eeqsl_nickname->SetText(u"Garten");
            e->SetModalResult(mrOk);
        }
    });
    EXPECT_TRUE(ctrl->Execute(lb, false, false));
    // TearDown does not reset this hook, so the test removes it itself.
    SetFormShownHook(nullptr);
    EXPECT_EQ(U8(lb->webdbspezial(eExternWebDBEQSL)), "Garten");
}

}  // namespace
