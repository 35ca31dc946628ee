// The LoTW window on real forms (offscreen) with the real controller and the real logbook: the
// signer's folder label and what storing makes of it, the account check, the since-date, the
// report download against a service of the test's own on 127.0.0.1 (a failure, then a report with
// confirmations), the close/cancel button during an export and while the signing run waits.
// kv-test-lock: keyring
#include "online/services/lotw_form.h"

#include "calls/web_lotw.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/eqsl_ctrl.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }
// Expected texts run through the same translation as the window's own, so the tests do not depend
// on the language set.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Takes a screenshot only when KORVANE_SCREENS is set and not empty; an ordinary run writes no
// pictures.
void Bild(TForm* f, const char* name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
        EXPECT_TRUE(SaveFormScreenshot(f, Utf8ToString(name)));
    }
}

// The export writer's stand-in: reports its progress for `anzahl` QSOs, stops when asked to and
// notes in `gelaufen` how many it went through.
struct TExportLauf : TLogExportFkt {
    // The counter is held by reference, so the caller's variable must outlive the run.
    TExportLauf(Integer n, Integer& g, std::function<void(Integer)> bei = nullptr) : anzahl(n), gelaufen(g), beiQSO(std::move(bei)) {}
    void InitMitDaten(TdbProject*) override {}
    Integer Execute(enumExportWas, Integer, void*, enumExtern, bool& eqslsetze, TqkBrow*, bool, TdbQSO*, const AnsiString&,
                    bool) override {
        eqslsetze = false;
        // Handed to each progress report by reference; the receiver sets it to stop the run.
        bool ab = false;
        if (onFortschritt) onFortschritt(eExportFInit, 0, anzahl, String(), ab);
        Integer i = 1;
        for (; i <= anzahl && !ab; ++i) {
            // Called before the QSO's own progress report, so the callback sees the window as the
            // QSO before left it.
            if (beiQSO) beiQSO(i);
            if (onFortschritt) onFortschritt(eExportFProgress, i, anzahl, IntToStr(i), ab);
        }
        if (onFortschritt) onFortschritt(eExportFEnd, 0, 0, String(), ab);
        // The loop has already stepped on when it ends. Stopped at QSO 100, i is 101 and 100 is
        // noted; after a whole run of 2500 it is 2501.
        gelaufen = i - 1;
        return 0;  // nothing to sign
    }
    Integer anzahl;
    Integer& gelaufen;
    std::function<void(Integer)> beiQSO;
};

// The last confirmation (2024-03-05) and the QSO itself (2024-03-01) lie on different days, so the
// since-date stored later shows which of them was used. The number in a tag is the length of its
// value and must follow a change of the text.
const std::string kReport =
    "ARRL Logbook of the World Status Report\r\nGenerated at 2024-03-06 10:00:00\r\n<PROGRAMID:4>LoTW\r\n"
    "<APP_LoTW_LASTQSL:19>2024-03-05 09:00:00\r\n<eoh>\r\n"
    "<CALL:5>DL1AB <BAND:3>20M <MODE:2>CW <QSO_DATE:8>20240301 <TIME_ON:4>1200 <QSL_RCVD:1>Y <eor>\r\n";

// Runs the window, its controller and the logbook as they are and replaces just their
// surroundings: the service address, the message boxes and the import assistant. Oeffne builds the
// window from the stored data, Klick works its buttons, and the replaced parts note what reached
// them in boxen and assistent.
class LotWFenster : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        altBasis = WebLotWBasis;
        // The address is a global of the client, so it has to point to the local server before a
        // button is pressed, and TearDown has to put it back.
        WebLotWBasis = Utf8ToString(dienst.Basis());
        extern_ = *Setups().getExtern();
        lb->setwebdbspezial(eExternWebDBLotW, u"dl1aa");
        ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBLotW, u"geheim"));
        lb->setwebdbcall(eExternWebDBLotW, u"DL1AA");
        lb->setwebdbqsosince(eExternWebDBLotW, u"2020-02-02");
        lb->Change(eDBChangeStd);
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        // Title and text are joined as "title: text", the form the password test compares with.
        // Plain error messages are noted without a title.
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        SetMessageDialogHooks(h);
        altAssistent = EQSLImportAssistent;
        // Stands in for the import window and notes the source it was called for, so a test can
        // see that an import was started and how often.
        EQSLImportAssistent = [this](TdbProject* p, enumExtern q) {
            assistent.push_back(q);
            EXPECT_EQ(p, lb);
        };
        // The client outlives the test and remembers how its last download ended. Left at false by
        // an earlier failure, it would hold back the box that the failure test waits for.
        Client().LastResultLadeReport = true;
        ctrl = std::make_unique<TLotWCtrl>();
        ctrl->setdbProjectFest(lb);
    }
    void TearDown() override {
        // The window holds a bare pointer to the controller and must go first.
        f.reset();
        ctrl.reset();
        SetMessageDialogHooks(alt);
        EQSLImportAssistent = altAssistent;
        WebLotWBasis = altBasis;
        *Setups().getExtern() = extern_;
        // The tests put in lambdas that refer to their own local variables; after the test these
        // are gone, so the hook must not stay.
        oProgrammFkt->Dienste().LogExportInitDirekt = nullptr;
        SetDialogResponder(nullptr);
        // A shared flag that keeps the window from closing; left set, it would do so in later
        // tests too.
        LotWFkt().inupload = false;
        Client().LastResultLadeReport = true;
    }
    static TdbwebLotW& Client() { return *dynamic_cast<TdbwebLotW*>(WebQSOAustauschDBFkt().GetDB(eExternWebDBLotW)); }
    void Oeffne(std::function<void(TLotWCtrlRec&)> aendere = nullptr) {
        // The old window goes before the new one is built, while the controller stays the same.
        f.reset();
        f = std::make_unique<TLotWForm>(Application, ctrl.get());
        ctrl->Form = f.get();
        TLotWCtrlRec r;
        ctrl->InitDatenRec(r);
        // The change is made to the record and not to the stored data, so a test can open the
        // window without a password while the logbook keeps its own.
        if (aendere) aendere(r);
        f->DatenInForm(r);
        f->Show();
        // Lets the pending events of showing the window run before the first click.
        Application->ProcessMessages();
    }
    // Clicks in the middle of the control with simulated mouse input instead of calling its
    // handler.
    void Klick(TControl* c) { kv::test::KlickeMaus(c, c->Width() / 2, c->Height() / 2); }
    // Stores the window as its close button does and answers the signer folder setting.
    std::string GespeicherterOrdner() {
        TLotWCtrlRec r;
        f->DatenAusForm(r);
        ctrl->Speichern_(r);
        return U8(Setups().getExtern()->Programme.LotWTQSLPfad);
    }
    // Counts the report requests that reached the server, which shows whether a click really asked
    // it.
    Integer Berichte() const {
        Integer n = 0;
        for (const std::string& a : dienst.Anfragen())
            if (a.find("/lotwuser/lotwreport.adi") != std::string::npos) ++n;
        return n;
    }

    kvtest::HttpServer dienst;
    kvtest::TempFolder tmp;
    TdbProject* lb = nullptr;
    String altBasis;
    ToSetupExtern extern_;
    TMessageDialogHooks alt;
    std::function<void(TdbProject*, enumExtern)> altAssistent;
    std::vector<std::string> boxen;
    std::vector<enumExtern> assistent;
    std::unique_ptr<TLotWCtrl> ctrl;
    std::unique_ptr<TLotWForm> f;
};

// ---- the signer's folder --------------------------------------------------------------------------

TEST_F(LotWFenster, TheSignerFolderLabelShowsWhatItFoundAndStoringKeepsOrClearsTheSetting) {
    // Two folders that both exist, one with a file named tqsl and one without, so that the signer
    // is the one thing that differs.
    const fs::path mit = tmp / "mit", ohne = tmp / "ohne";
    fs::create_directories(mit);
    fs::create_directories(ohne);
    std::ofstream(mit / "tqsl") << "#!/bin/sh\n";
    struct Fall {
        std::string ordner;
        std::string label;
        bool rot;
        std::string gespeichert;
    };
    // With no folder set the message ends in the bare dash; with one it names the folder. An
    // existing folder without the signer is shown in red, but its setting survives the storing.
    // Where the signer is found, the label is the folder alone.
    const Fall faelle[] = {
        {"", T(u"Datei tqsl.exe nicht gefunden in") + " -", true, ""},
        {ohne.string(), T(u"Datei tqsl.exe nicht gefunden in") + " -" + ohne.string(), true, ohne.string()},
        {mit.string(), mit.string(), false, mit.string()},
    };
    for (const Fall& fa : faelle) {
        SCOPED_TRACE(fa.ordner);
        // Set before the window opens, since the label is made from the stored setting.
        Setups().getExtern()->Programme.LotWTQSLPfad = Utf8ToString(fa.ordner);
        Oeffne();
        EXPECT_EQ(U8(f->llotw_Callbook->Caption()), fa.label);
        EXPECT_EQ(f->llotw_Callbook->Font().Color() == clRed, fa.rot);
        EXPECT_EQ(GespeicherterOrdner(), fa.gespeichert);
    }
    Bild(f.get(), "lotw_export");

    // "Durchsuchen ..." cancelled: no folder, in red bold, and storing clears the setting.
    SetDialogResponder([](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = r.Kind == dkOpenFile ? mrCancel : mrOk;
        return a;
    });
    Klick(f->btnlotw_Callbook);
    EXPECT_EQ(U8(f->llotw_Callbook->Caption()), T(u"kein Pfad angegeben"));
    EXPECT_EQ(f->llotw_Callbook->Font().Color(), clRed);
    EXPECT_TRUE(f->llotw_Callbook->Font().Style() & fsBold);
    // The last round above left the folder with the signer in the setting, so it is the cancelled
    // choice that empties it.
    EXPECT_EQ(GespeicherterOrdner(), "");

    // A chosen signer gives its folder.
    SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkOpenFile) a.Value = Utf8ToString((mit / "tqsl").string());
        a.Result = mrOk;
        return a;
    });
    Klick(f->btnlotw_Callbook);
    EXPECT_EQ(U8(f->llotw_Callbook->Caption()), mit.string());
    // The dialog returned the path of the file, and what is shown and stored is the folder it lies
    // in.
    EXPECT_EQ(GespeicherterOrdner(), mit.string());
}

// ---- account and since-date -----------------------------------------------------------------------

TEST_F(LotWFenster, TheButtonsNeedNameAndPasswordAndAPasswordOverTwentyIsNotedAtEachChange) {
    Oeffne([](TLotWCtrlRec& r) { r.ePasswort_s.clear(); });
    EXPECT_FALSE(f->btnlotw_export->Enabled());
    EXPECT_FALSE(f->btnlotw_import2->Enabled());
    f->elotw_passwort->SetFocus();
    // Exactly twenty characters, the longest length that brings no message.
    kv::test::TippeText(f->elotw_passwort, u"12345678901234567890");
    EXPECT_TRUE(f->btnlotw_export->Enabled());
    EXPECT_TRUE(f->btnlotw_import2->Enabled());
    EXPECT_TRUE(boxen.empty());
    kv::test::TippeText(f->elotw_passwort, u"12");  // 21 and 22 characters
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0], T(u"Passwort zu lang") + ": " + T(u"Das Passwort sollte max. 20 Zeichen enthalten."));
    // The length is just a warning; the buttons stay usable with 22 characters.
    EXPECT_TRUE(f->btnlotw_export->Enabled());
    // The password still has 22 characters, so the check that this change sets off adds a third
    // message.
    f->elotw_username_->SetText(u"x");  // a change of the user name checks again
    EXPECT_EQ(boxen.size(), 3u);
    f->elotw_username_->SetText(String());
    EXPECT_FALSE(f->btnlotw_import2->Enabled());
}

TEST_F(LotWFenster, TheSinceDateIsShownAsStoredAndATypedDayMonthYearDateIsHandedOverInTheStoredForm) {
    Oeffne();
    EXPECT_EQ(U8(f->elotw_importvon->Text()), "2020-02-02");
    // Day 4 and month 3 could each be read as the other, so a swap would show as 2021-04-03. A
    // date already in the stored form passes unchanged, and an empty one stays empty.
    const std::pair<const char16_t*, const char*> faelle[] = {
        {u"2021-03-04", "2021-03-04"}, {u"04.03.2021", "2021-03-04"}, {u"", ""}};
    for (const auto& [ein, aus] : faelle) {
        f->elotw_importvon->SetText(ein);
        TLotWCtrlRec r;
        f->DatenAusForm(r);
        EXPECT_EQ(U8(r.eimportab_s_), aus);
        ctrl->Speichern_(r);
        // The record carries the date to the controller, which must hold it in the same form after
        // storing.
        EXPECT_EQ(U8(ctrl->lotwqsosince_), aus);
    }
}

// ---- report download and import --------------------------------------------------------------------

TEST_F(LotWFenster, AFailedDownloadShowsTheBoxOnceAndTheWindowSaysSoAndASecondImportAsksTheServiceAgain) {
    dienst.Setze("/lotwuser/lotwreport.adi", {500, "kaputt"});
    Oeffne();
    const std::string keine = T(u"Keine Internetverbindung zu LotW. Der Server ist nicht erreichbar.");
    // The second round shows two things apart: the server is asked again, so the count of requests
    // is 2, but the box is not repeated, so its count stays 1.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(lauf);
        Klick(f->btnlotw_import2);
        EXPECT_EQ(Berichte(), lauf);
        EXPECT_EQ(std::count(boxen.begin(), boxen.end(), keine), 1);
        EXPECT_EQ(U8(f->llotw_datenimport->Caption()), T(u"Daten konnten nicht geladen werden"));
        EXPECT_EQ(U8(f->btnlotw_abbruchkv4->Caption()), T(u"Beenden"));
        // The window must be ready for another import after a failure, and the second round
        // depends on it.
        EXPECT_FALSE(ctrl->InImport);
    }
    EXPECT_TRUE(assistent.empty());
    // The password travelled in the query of the loopback request only.
    EXPECT_NE(dienst.Anfragen().back().find("password=geheim"), std::string::npos);
}

TEST_F(LotWFenster, AReportWithConfirmationsRunsTheImportAssistantAndTheNextDownloadStartsFromItsDate) {
    dienst.Setze("/lotwuser/lotwreport.adi", {200, kReport});
    Oeffne();
    Klick(f->MenueEintrag(1003));
    EXPECT_EQ(f->pageslotw_->ActivePage(), f->TabSheetlotw_3);
    Klick(f->btnlotw_import2);
    // The list is read at index 0 next, so a missing call has to end the test here.
    ASSERT_EQ(assistent.size(), 1u);
    EXPECT_EQ(assistent[0], eExternLotw);
    // The first request carries the since-date that SetUp stored in the logbook.
    EXPECT_NE(dienst.Anfragen()[0].find("qso_qslsince=2020-02-02"), std::string::npos);
    EXPECT_EQ(U8(f->llotw_datenimport->Caption()), T(u"ok"));
    EXPECT_EQ(U8(f->llotw_import2->Caption()), T(u"beendet"));
    EXPECT_EQ(U8(f->llotw_loginimport->Caption()), T(u"verbunden mit LotW"));
    // The report check stored the day before the last confirmation; the field shows it as stored.
    EXPECT_EQ(U8(lb->webdbqsosince(eExternWebDBLotW)), "2024-03-04");
    EXPECT_EQ(U8(f->elotw_importvon->Text()), "2024-03-04");
    Bild(f.get(), "lotw_import");
    Klick(f->btnlotw_import2);
    // The window was not opened anew, so the date comes from what the first import left behind.
    EXPECT_NE(dienst.Anfragen().back().find("qso_qslsince=2024-03-04"), std::string::npos);
}

// ---- close and cancel --------------------------------------------------------------------------------

TEST_F(LotWFenster, CloseDuringAnExportTurnsIntoBeendenStopsTheExportAndTheSecondPressCloses) {
    Oeffne();
    std::vector<Integer> positionen;
    // Starts at -1 so that an export that never ran differs from one that went through no QSO.
    Integer gelaufen = -1;
    oProgrammFkt->Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<TExportLauf>(2500, gelaufen, [&](Integer i) {
            // The callback comes before the progress of QSO i, so it reads the bar as QSO i - 1
            // left it. At the first QSO there is nothing to read yet, which makes 2499 entries for
            // 2500 QSOs.
            if (i > 1) positionen.push_back(f->elotw_fortschritt->Position());
        });
    };
    // A whole run: the bar goes 0..999 twice, then up to 500.
    Klick(f->btnlotw_export);
    EXPECT_EQ(gelaufen, 2500);
    ASSERT_EQ(positionen.size(), 2499u);
    // positionen[k]: the bar after QSO k + 1.
    EXPECT_EQ(positionen[998], 999);
    // The bar shows the number of the QSO modulo 1000: after QSO 1000 it is back at 0, after QSO
    // 2000 again, and QSO 2500 leaves it at 500.
    EXPECT_EQ(positionen[999], 0);
    EXPECT_EQ(positionen[1998], 999);
    EXPECT_EQ(positionen[1999], 0);
    EXPECT_EQ(f->elotw_fortschritt->Position(), 500);
    EXPECT_FALSE(f->elotw_fortschritt->Visible());

    // The close button during a run: "Beenden", the export stops at its next step.
    oProgrammFkt->Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<TExportLauf>(2500, gelaufen, [&](Integer i) {
            if (i == 100) {
                EXPECT_EQ(U8(f->btnlotw_abbruchkv4->Caption()), T(u"Abbrechen"));
                // The click comes from inside the running export, so the button's handler runs
                // nested in it and can just ask it to stop.
                Klick(f->btnlotw_abbruchkv4);
                EXPECT_EQ(U8(f->btnlotw_abbruchkv4->Caption()), T(u"Beenden"));
                EXPECT_FALSE(f->CloseQuery());  // the export still runs
            }
        });
    };
    Klick(f->btnlotw_export);
    // QSO 100 still reports its progress, and that report brings back the wish to stop.
    EXPECT_EQ(gelaufen, 100);
    // One press sets the stop flags of export, import and browser together, whichever of them is
    // running.
    EXPECT_TRUE(ctrl->lotwabbruchExport && ctrl->lotwabbruchImport && ctrl->lotwabbruchWebbrow);
    // The first press has only stopped the export; the window is still open.
    EXPECT_EQ(f->ModalResult(), mrNone);
    // Changed between the two presses, so that the stored call can come only from the second one.
    f->elotw_log->SetText(u"DL1AA/P");
    Klick(f->btnlotw_abbruchkv4);
    EXPECT_EQ(f->ModalResult(), mrCancel);
    EXPECT_EQ(U8(lb->webdbcall(eExternWebDBLotW)), "DL1AA/P");  // the second press stored the window
}

TEST_F(LotWFenster, TheWindowStaysWhileTheSigningRunWaits) {
    Oeffne();
    // The flag alone stands for a signing run in progress; no signer is started. Once it is
    // cleared, the same window may close.
    LotWFkt().inupload = true;
    EXPECT_FALSE(f->CloseQuery());
    LotWFkt().inupload = false;
    EXPECT_TRUE(f->CloseQuery());
}

}  // namespace
