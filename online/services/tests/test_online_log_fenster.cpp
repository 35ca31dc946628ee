// The online-log window on real forms (offscreen) with the real controller and the real logbook:
// the account fields and the buttons, the stored call, the set-up page with its snippet and
// addresses, the consent to the cloud, the take-over of QSOs from a portal of the test's own on
// 127.0.0.1, the protocol rows and their saved file, the public page in the system browser.
// kv-test-lock: keyring
#include "online/services/online_log_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "exchange/export/log_export_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_ctrl.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Pictures are taken only when KORVANE_SCREENS is set and not empty; otherwise the call does
// nothing and cannot fail a test.
void Bild(TForm* f, const char* name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
        EXPECT_TRUE(SaveFormScreenshot(f, Utf8ToString(name)));
    }
}

std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Joins the real form and controller but cuts every way out: boxes go to `boxen`, browser
// addresses to `geoeffnet`, the import assistant's calls to `assistent`, and requests to the local
// portal. `Oeffne` builds the pair anew, so one test can open the window several times with
// different data.
class OnlineLogFenster : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        altBasis = OnlineLogBasis;
        OnlineLogBasis = Utf8ToString(portal.Basis());
        portal.Setze("/mylog/login.htm", {200, "---LOK---\r\n"});
        // A full copy of the settings, taken before anything is changed. TearDown writes it back
        // as a whole, so tests may change any of its fields.
        extern_ = *Setups().getExtern();
        // Call, password and log name together are what enables export and import, so a window
        // opened without changes starts with both buttons on.
        lb->setwebdbcall(eExternWebDBOnlineLog, u"DL1AA");
        ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBOnlineLog, u"12345678901"));
        lb->setwebdbspezial(eExternWebDBOnlineLog, u"Hauptlog");
        lb->Change(eDBChangeStd);
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        // Questions are marked with "?" to tell them from hints. 6 and 7 are the VCL results for
        // yes and no; `ja` is read when the question comes, so a test can switch the answer
        // between two clicks.
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back("?" + U8(frage));
            return ja ? 6 : 7;
        };
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(U8(z)); };
        SetMessageDialogHooks(h);
        altAssistent = EQSLImportAssistent;
        EQSLImportAssistent = [this](TdbProject*, enumExtern q) { assistent.push_back(q); };
    }
    void TearDown() override {
        // The form holds a pointer to the controller, so it goes first. The hooks are put back
        // only after both are gone, so a box raised while closing would still land in `boxen`.
        f.reset();
        ctrl.reset();
        SetMessageDialogHooks(alt);
        EQSLImportAssistent = altAssistent;
        OnlineLogBasis = altBasis;
        *Setups().getExtern() = extern_;
        // A responder set by a test refers to that test's local variables and must not outlive it.
        SetDialogResponder(nullptr);
    }
    // The old form is dropped before its controller is replaced, because it still points to it.
    // `aendere` edits the record between reading it from the logbook and filling the form, so a
    // test can show another state without storing it.
    void Oeffne(bool setup = false, std::function<void(TOnlineLogCtrlRec&)> aendere = nullptr) {
        f.reset();
        ctrl = std::make_unique<TOnlineLogCtrl>(lb, setup);
        f = std::make_unique<TOnlineLogForm>(Application, ctrl.get(), setup);
        // The two need each other: the form takes the controller when it is built, so the
        // controller can learn its form only afterwards.
        ctrl->Form = f.get();
        TOnlineLogCtrlRec r;
        ctrl->InitDatenRec(r);
        if (aendere) aendere(r);
        f->DatenInForm(r);
        f->Show();
        Application->ProcessMessages();
    }
    bool Knoepfe() const { return f->btnOnlineLog_export->Enabled() && f->btnOnlineLog_import->Enabled(); }
    void Klick(TControl* c) { kv::test::KlickeMaus(c, c->Width() / 2, c->Height() / 2); }
    std::string Host() const { return portal.Basis().substr(7); }

    kvtest::HttpServer portal;
    kvtest::TempFolder tmp;
    TdbProject* lb = nullptr;
    String altBasis;
    ToSetupExtern extern_;
    TMessageDialogHooks alt;
    std::function<void(TdbProject*, enumExtern)> altAssistent;
    std::vector<std::string> boxen, geoeffnet;
    std::vector<enumExtern> assistent;
    bool ja = false;
    std::unique_ptr<TOnlineLogCtrl> ctrl;
    std::unique_ptr<TOnlineLogForm> f;
};

TEST_F(OnlineLogFenster, ExportAndImportNeedCallPasswordAndLogNameAndTheLogNameAloneEnablesNothing) {
    Oeffne();
    EXPECT_TRUE(Knoepfe());
    // The title strip names the logbook the window works on.
    ASSERT_NE(f->lTitel, nullptr);
    EXPECT_EQ(U8(f->lTitel->Caption()),
              "Korvane " + T(u"OnlineLog") + "  (" + T(u"Zuvuzev") + ": " + U8(lb->Name()) + ")");
    Bild(f.get(), "onlinelog_export");
    // Only the record for the form loses its log name; the logbook keeps "Hauptlog".
    Oeffne(false, [](TOnlineLogCtrlRec& r) { r.enickname_s.clear(); });
    EXPECT_FALSE(Knoepfe());
    f->eOnlineLog_nickname->SetFocus();
    kv::test::TippeText(f->eOnlineLog_nickname, u"Log");
    EXPECT_FALSE(Knoepfe());  // the log name alone checks nothing
    f->eOnlineLog_passwort->SetFocus();
    // A key typed in the password field starts the check, which now also finds the log name typed
    // before.
    kv::test::TippeText(f->eOnlineLog_passwort, u"2");
    EXPECT_TRUE(Knoepfe());
    // Clearing the call from code, with no key pressed, has to run the same check.
    f->eOnlineLog_call->SetText(String());
    EXPECT_FALSE(Knoepfe());
}

TEST_F(OnlineLogFenster, TheSetupPageComesFirstWithTheSnippetAndBothAddressesAndACallWithOeIsStoredWithZero) {
    Oeffne(true, [](TOnlineLogCtrlRec& r) { r.ecall_s = u"OZ1ØAB"; });
    EXPECT_EQ(f->pagesOnlineLog_->ActivePage(), f->TabSheetOnlineLog_3);
    // The page address keeps the "Ø" as entered; only storing replaces it. The portal itself is
    // reached by http, but the public address is https.
    const std::string seite = "https://" + Host() + "/myLog/OZ1ØAB";
    TStrings& m = f->memoOnlineLog_html->Lines();
    ASSERT_EQ(m.Count(), 3);
    EXPECT_EQ(U8(m[0]), "<p align=\"center\">");
    // The snippet is compared to the letter, with its two leading blanks, since it is meant to be
    // pasted into a web page.
    EXPECT_EQ(U8(m[1]), "  <iframe src=\"" + seite +
                            "\" width=790 height=950 style=\"overflow-y:hidden\" align=center marginheight=0 frameborder=0></iframe>");
    EXPECT_EQ(U8(m[2]), "</p>");
    EXPECT_EQ(U8(f->lOnlineLog_URL->Caption()), seite);
    EXPECT_EQ(U8(f->lOnlineLog_URLBild->Caption()), seite + ".png");
    EXPECT_EQ(U8(f->LabelOnlineLog_1->Caption()).substr(0, 7), "http://");
    Bild(f.get(), "onlinelog_setup");
    TOnlineLogCtrlRec r;
    f->DatenAusForm(r);
    // The log name is changed in the record, after reading the form, to show that storing replaces
    // the letter there too: "LogØ" becomes "Log0" just as "OZ1ØAB" becomes "OZ10AB".
    r.enickname_s = u"LogØ";
    ctrl->Speichern_(r);
    EXPECT_EQ(U8(lb->webdbcall(eExternWebDBOnlineLog)), "OZ10AB");
    EXPECT_EQ(U8(lb->webdbspezial(eExternWebDBOnlineLog)), "Log0");
}

TEST_F(OnlineLogFenster, TheAutomaticExportSwitchesTheCloudOnOnlyOnTheOperatorsYes) {
    // The consent is asked for only while the cloud is off, so the test has to start from there.
    Setups().getExtern()->NutzeCloudOnlineLog = false;
    Oeffne(false, [](TOnlineLogCtrlRec& r) { r.cautomatisch_b = true; });
    EXPECT_TRUE(f->lOnlineLog_Datenschutz->Visible());
    EXPECT_TRUE(f->btnOnlineLog_Datenschutz->Visible());
    EXPECT_TRUE(boxen.empty());  // filling asks nothing
    Bild(f.get(), "onlinelog_cloud");

    ja = false;
    // Answering no leaves the cloud off, takes back the tick at the automatic export and hides the
    // notice with it.
    Klick(f->btnOnlineLog_Datenschutz);
    EXPECT_EQ(boxen.size(), 1u);
    EXPECT_FALSE(Setups().getExtern()->NutzeCloudOnlineLog);
    EXPECT_FALSE(f->cOnlineLog_automatisch->Checked());
    EXPECT_FALSE(f->lOnlineLog_Datenschutz->Visible());

    ja = true;
    // This box is ticked first so that its clearing after the yes can be seen.
    f->checkOnlineLog_cloudonlinelog_->SetChecked(true);
    // The no before has removed the tick, so this click sets it again and brings up the second
    // question.
    Klick(f->cOnlineLog_automatisch);
    EXPECT_EQ(boxen.size(), 2u);
    EXPECT_TRUE(Setups().getExtern()->NutzeCloudOnlineLog);
    EXPECT_TRUE(f->cOnlineLog_automatisch->Checked());
    EXPECT_FALSE(f->checkOnlineLog_cloudonlinelog_->Checked());
    EXPECT_FALSE(f->btnOnlineLog_Datenschutz->Visible());
    // Storing keeps the cloud on and the logbook's mode takes the entry.
    TOnlineLogCtrlRec r;
    f->DatenAusForm(r);
    ctrl->Speichern_(r);
    EXPECT_TRUE(Setups().getExtern()->NutzeCloudOnlineLog);
    // Either mode that includes the entry is right; which of the two depends on whether import is
    // automatic as well.
    const enumWebdbauto a = lb->webdbauto(eExternWebDBOnlineLog);
    EXPECT_TRUE(a == eWebdbAutoEingabe || a == eWebdbAutoEingabeImport);
}

TEST_F(OnlineLogFenster, TheImportAsksForTheWholeLogAndFetchesTheMatchingPage) {
    // Both pages give the same log, so only the requests show which one was fetched.
    const std::string adi = "ADIF 2 Export from Korvane OnlineLog\r\n<eoh>\r\n<CALL:5>DL1AB <eor>\r\n";
    portal.Setze("/mylog/getQSOalle.htm", {200, adi});
    portal.Setze("/mylog/getQSO.htm", {200, adi});
    Oeffne();
    // Searches all requests since the test began. The callers pass the ending too, as "getQSO"
    // alone would also match "getQSOalle".
    auto geholt = [&](const std::string& seite) {
        for (const std::string& a : portal.Anfragen())
            if (a.find("GET /mylog/" + seite) != std::string::npos) return true;
        return false;
    };
    ja = true;
    Klick(f->btnOnlineLog_import);
    EXPECT_TRUE(geholt("getQSOalle.htm"));
    // Has to be checked before the second click, because the portal keeps the earlier requests.
    EXPECT_FALSE(geholt("getQSO.htm"));
    ASSERT_EQ(assistent.size(), 1u);
    EXPECT_EQ(assistent[0], eExternOnlineLogWeb);
    ASSERT_FALSE(boxen.empty());
    // Only the start of the question is compared: one character for the "?" mark plus the length
    // of the translated sentence. Whatever follows it is left open.
    EXPECT_EQ(boxen[0].substr(0, 1 + T(u"Soll das gesamte OnlineLog importiert werden?").size()),
              "?" + T(u"Soll das gesamte OnlineLog importiert werden?"));
    // Answering no does not cancel the import; it fetches the other page, and the assistant is
    // called a second time.
    ja = false;
    Klick(f->btnOnlineLog_import);
    EXPECT_TRUE(geholt("getQSO.htm"));
    EXPECT_EQ(assistent.size(), 2u);
    // The flag must be down again once an import is over.
    EXPECT_FALSE(ctrl->inImport);
}

TEST_F(OnlineLogFenster, ProtocolRowsShowTheirMarksAndTheSavedFileKeepsTheListsColumns) {
    Oeffne();
    bool ab = false;
    f->Fortschritt(eOnlineLogFExportDirektProgress2, 1, 2, u"ok;DL1AB;2024-03-01;20M;eingetragen;1 von 2", ab);
    // The text is split at the semicolons: mark, call, date, band and message go into the row, and
    // the last part, "1 von 2", goes to the progress label.
    f->Fortschritt(eOnlineLogFExportDirektProgress2, 2, 2, u"+;DL2CD;2024-03-02;40M;Hinweis;2 von 2", ab);
    // Two messages and the heading make three rows, and the selection follows the newest one.
    EXPECT_EQ(f->gridOnlineLog_export->RowCount(), 3);
    EXPECT_EQ(f->gridOnlineLog_export->Row(), 2);
    EXPECT_EQ(U8(f->eOnlineLog_fortschrittlabel->Caption()), "2 von 2");
    // The mark in the first column decides: "ok" stays plain, "+" is shown bold.
    EXPECT_FALSE(f->ZeileFett(1));
    EXPECT_TRUE(f->ZeileFett(2));
    f->gridOnlineLog_export->Repaint();
    Application->ProcessMessages();
    Bild(f.get(), "onlinelog_protokoll");
    const std::string ziel = (tmp / "prot.txt");
    // Answers the save dialog in place of a user: it checks the suggested name and returns a path
    // in the temporary folder. Any other dialog is just confirmed.
    SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkSaveFile) {
            EXPECT_NE(U8(r.Value).find("protokoll_onlinelog_"), std::string::npos);
            a.Value = Utf8ToString(ziel);
        }
        a.Result = mrOk;
        return a;
    });
    Klick(f->btnsaveexportprotokoll);
    // The file is written during the click, so it can be read at once.
    const std::string text = Lies(ziel);
    // The columns are parted by "  ;  " in the file, unlike the bare semicolons of the incoming
    // message.
    EXPECT_NE(text.find("ok  ;  DL1AB  ;  2024-03-01  ;  20M  ;  eingetragen"), std::string::npos) << text;
    EXPECT_NE(text.find("+  ;  DL2CD  ;  2024-03-02  ;  40M  ;  Hinweis"), std::string::npos);
    EXPECT_NE(text.find(T(u"Meldungen")), std::string::npos);
}

TEST_F(OnlineLogFenster, OnlineLogAnsehenOpensThePublicPageWithoutTheLoginsValues) {
    Oeffne();
    Klick(f->MenueEintrag(1011));
    EXPECT_EQ(f->pagesOnlineLog_->ActivePage(), f->TabSheetOnlineLog_4);
    EXPECT_EQ(U8(f->lOnlineLog_OnlineLoginternet->Caption()), "Korvane " + T(u"OnlineLog"));
    ASSERT_EQ(geoeffnet.size(), 1u);
    // The address ends with the call; neither the password nor the log name "Hauptlog" may show up
    // in it.
    EXPECT_EQ(geoeffnet[0], "https://" + Host() + "/myLog/DL1AA");
    Bild(f.get(), "onlinelog_ansehen");
    // The close button on any page stores and closes.
    Klick(f->btnabbruchkv4);
    // Closing gives `mrCancel` even though the entries are stored.
    EXPECT_EQ(f->ModalResult(), mrCancel);
}

// The export of the logbook as the export writer makes its file: QSO by QSO to the portal with the
// remaining time first and the count last, or refused above ten.
TEST_F(OnlineLogFenster, TheExportSendsTheWritersRecordsOneByOneAndRefusesMoreThanTen) {
    const auto alterSchreiber = oProgrammFkt->Dienste().LogExportInitDirekt;
    // The export fetches its writer through this table of services, so the real one is entered for
    // the length of the test.
    oProgrammFkt->Dienste().LogExportInitDirekt = [](TdbProject* p) { return LogExportInitDirekt(p); };
    const String exportOrdner = Setups().getDirs()->DirExport;
    // The slash is added because the path of the temporary folder comes without one, while the
    // export folder is used as a prefix for file names.
    Setups().getDirs()->DirExport = Utf8ToString(tmp.path()) + u"/";
    portal.Setze("/mylog/addQSO.htm", {200, "gespeichert\r\n"});
    TdbQSO t(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // Number i gives its own minute and call, such as 12:12 and DL2EXP for i = 2, so no two of the
    // new QSOs are alike.
    auto neu = [&](int i) {
        t.Clear();
        t.LbSet(1, kv::detail::HeuteUTCText());  // the export runs from its last date on
        t.LbSet(28, u"12:" + IntToStr(10 + i));
        t.LbSet(2, u"DL" + IntToStr(i) + u"EXP");
        t.LbSet(16, u"CW");
        t.LbSet(18, u"14.025");
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
    };
    // Runs one export with fresh flags and returns what `DoExport` returns. The two kinds of
    // progress are kept apart: remaining times go to `zeit`, protocol rows to `zeilen`.
    auto exportiere = [&](std::vector<std::string>& zeit, std::vector<std::string>& zeilen) {
        bool inExport = false, angefordert = false, abbruch = false;
        return OnlineLogFkt().DoExport(
            lb, nullptr,
            [&](enumOnlineLogFortschritt m, Integer, Integer, const String& z, bool&) {
                if (m == eOnlineLogFExportDirektProgress1) zeit.push_back(U8(z));
                if (m == eOnlineLogFExportDirektProgress2) zeilen.push_back(U8(z));
            },
            false, inExport, angefordert, abbruch, true, eExportWasLog, false);
    };
    // A first export counts what the logbook already holds for the span, since earlier tests may
    // have left QSOs there.
    const Integer vorher = [&] {
        std::vector<std::string> z, l;
        return exportiere(z, l);
    }();
    // Three more are added below, and 7 + 3 = 10 is the highest number the export still accepts.
    ASSERT_LE(vorher, 7);
    // The requests of one export: those after `basis`.
    auto seit = [&](std::size_t basis) {
        // One copy is taken so that both iterators belong to the same list; `min` keeps the start
        // from lying beyond its end.
        const std::vector<std::string> a = portal.Anfragen();
        return std::vector<std::string>(a.begin() + std::ptrdiff_t(std::min(basis, a.size())), a.end());
    };
    std::size_t basis = portal.Anfragen().size();
    for (int i = 0; i < 3; ++i) neu(i);
    std::vector<std::string> zeit, zeilen;
    const Integer n = exportiere(zeit, zeilen);
    // The QSOs sent by the first export are counted again, because the span includes its last day.
    EXPECT_EQ(n, vorher + 3);
    // There must be one row for each QSO. If that fails, the last box usually tells why, so it is
    // added to the message.
    ASSERT_EQ(zeilen.size(), std::size_t(n)) << (boxen.empty() ? std::string() : boxen.back());
    ASSERT_FALSE(zeit.empty());
    EXPECT_EQ(zeit.front(), T(u"verbleibende Zeit:") + " 0:00 min");
    // With n = 3 and untranslated words this reads "3 von 3 ,davon 3 eingetragen": all were sent
    // and all accepted.
    const std::string ende = std::to_string(n) + " von " + std::to_string(n) + " ," + T(u"davon") + " " + std::to_string(n) + " " + T(u"eingetragen");
    EXPECT_NE(zeilen.back().find(ende), std::string::npos) << zeilen.back();
    std::size_t gesendet = 0;
    // The comparison adds 1 or 0, so the sum is the number of send requests; other requests of the
    // export do not count.
    for (const std::string& a : seit(basis)) gesendet += a.find("addQSO.htm") != std::string::npos;
    EXPECT_EQ(gesendet, std::size_t(n));
    bool mitCall = false;
    // DL2EXP is the last of the three new QSOs, so its call proves that the records come from the
    // logbook just filled.
    for (const std::string& a : seit(basis)) mitCall = mitCall || a.find("DL2EXP") != std::string::npos;
    EXPECT_TRUE(mitCall);

    // Eleven and more are refused before the portal hears of them.
    for (int i = 3; i < 3 + std::max(0, 11 - n); ++i) neu(i);
    basis = portal.Anfragen().size();
    boxen.clear();
    zeit.clear();
    zeilen.clear();
    // The refused export still returns the number it found, so a result above 10 does not mean
    // that anything was sent.
    EXPECT_GT(exportiere(zeit, zeilen), 10);
    EXPECT_TRUE(zeilen.empty());
    for (const std::string& a : seit(basis)) EXPECT_EQ(a.find("addQSO.htm"), std::string::npos);
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen.back().find(T(u"Mehr als 10 QSO")), std::string::npos) << boxen.back();
    // TearDown does not cover the export folder or the writer, so the test puts them back itself.
    Setups().getDirs()->DirExport = exportOrdner;
    oProgrammFkt->Dienste().LogExportInitDirekt = alterSchreiber;
}

}  // namespace
