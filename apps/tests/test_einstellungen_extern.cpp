// The settings dialog's external pages as a user reaches them in the running program: the worked-
// calls files written from the external logs page after the other program's log was picked in the
// platform's file dialog, and the QRZ password entered in the external look-up dialog, which comes
// back after a restart and never reaches the settings database.
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dictionary.h"
#include "mainwin/window/online_rollen.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "settings/einstellungen_form.h"
#include "settings/externe_db.h"
#include "settings/seite_externe_logs.h"
#include "settings/seite_internet.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Reads in binary, so a byte order mark and \r\n line ends reach the comparisons unchanged. A file
// that cannot be opened gives an empty string, not an error.
std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs the program with its dialogs answered by the test: a settings form goes to aufDialog, an
// external look-up form to aufExtern, and either is cancelled while its handler is empty. The
// texts of hints and questions collect in the inherited boxen.
class EinstellungenExtern : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_extern_");
        // Starting from the installed hooks keeps those that are not replaced here.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String& u, const String& s, bool, bool) {
            boxen.push_back(U8(u + u"|" + s));
            return false;
        };
        // Takes one answer from ja_ per question, in the order they are asked; an empty queue
        // means no. With {true, false, false, true} the first and fourth question get mrYes, and a
        // fifth would get mrNo.
        h.JaNeinFrage = [this](const String&, const String& u, const String&, bool, bool) {
            boxen.push_back(U8(u));
            const bool ja = !ja_.empty() && ja_.front();
            if (!ja_.empty()) ja_.pop_front();
            return Integer(ja ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        // The previous responder is kept for TearDown, because this one captures the fixture and
        // must not outlive it.
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind == dkForm)
                if (auto* f = dynamic_cast<TEinstellungenKVForm*>(r.Form)) {
                    a.Result = aufDialog ? aufDialog(*f) : Integer(mrCancel);
                    return a;
                }
            if (r.Kind == dkForm)
                if (auto* f = dynamic_cast<TEinstellungenExterneDBForm*>(r.Form)) {
                    a.Result = aufExtern ? aufExtern(*f) : Integer(mrCancel);
                    return a;
                }
            a.Answered = false;  // the file dialog is the platform's own
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder_);
        TLaufendesProgramm::TearDown();
    }
    // Brings the dialog to page s as a user would, by clicking the menu panel whose Tag equals
    // that of the page's tab; a page already active gets no click. The result is null when the
    // page's form is not a T, so callers test it first.
    template <class T>
    static T* Seite(TEinstellungenKVForm& d, enumEinstellungSeite s) {
        for (TPanel* p : d.menue)
            if (p->Tag() == d.Tab(s)->Tag() && d.AktiveSeite() != s) kv::test::KlickeMaus(p, 20, 8);
        Pumpe(5);
        return dynamic_cast<T*>(d.seitenformen[s].get());
    }

    std::function<Integer(TEinstellungenKVForm&)> aufDialog;
    std::function<Integer(TEinstellungenExterneDBForm&)> aufExtern;
    std::deque<bool> ja_;

private:
    TDialogResponder alterResponder_;
};

// Of the four QSOs only DL1ABC (FT8) and DL3ABC (FT4) may turn up behind the records the file
// already holds; the CW and SSB ones must stay out.
TEST_F(EinstellungenExtern, TheUserPicksTheOtherProgramsLogAndAppendsTheFT8AndFT4QSOsToIt) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    struct Q {
        const char16_t *datum, *call, *mode;
    } const qsos[] = {{u"2024-05-01", u"DL1ABC", u"FT8"},
                      {u"2024-05-02", u"DL2ABC", u"CW"},
                      {u"2024-05-03", u"DL3ABC", u"FT4"},
                      {u"2024-05-04", u"DL4ABC", u"SSB"}};
    for (const Q& q : qsos) {
        TdbQSO t(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.Clear();
        // Fields are set by number: 1, 2 and 16 take date, call and mode from the table, while
        // frequency and time are the same for all four.
        t.LbSet(1, q.datum);
        t.LbSet(2, q.call);
        t.LbSet(16, q.mode);
        t.LbSet(18, u"14.074");
        t.LbSet(28, u"12:34");
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
    }
    const fs::path ordner = wurzel / "WSJT-X";
    fs::create_directories(ordner);
    const fs::path adi = ordner / "wsjtx_log.adi";
    // The old records end in a bare \n, whereas the appended ones are expected with \r\n, so
    // rewriting the old part would show in the byte comparison.
    const std::string alt = "\xEF\xBB\xBF<call:5>K1ABC <mode:3>FT8 <eor>\n<call:5>K2ABC <mode:3>FT8 <eor>\n"
                            "<call:5>K3ABC <mode:3>FT4 <eor>\n";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // dialog gets to it.
    std::ofstream(adi, std::ios::binary) << alt;

    ja_ = {true, false, false, true};  // go on, append, own call, the folder
    bool getippt = false;
    aufDialog = [&](TEinstellungenKVForm& d) {
        auto* s = Seite<TEinstellungenKVFormExterneLogs>(d, eSeiteExterneLogs);
        EXPECT_NE(s, nullptr);
        if (!s) return Integer(mrCancel);
        // Set up before the click, because the click itself opens the file dialog that the typing
        // is meant for. DateiDialogGetippt then tells whether the typing took place.
        kv::test::TippeInNaechstenDateiDialog(Utf8ToString(adi.string()));
        kv::test::KlickeMaus(s->btnexternadif[0], 10, 10);
        getippt = kv::test::DateiDialogGetippt();
        EXPECT_EQ(U8(s->eexternadif[0]->Text()), adi.string());
        SaveFormScreenshot(&d, u"einstellungen_externe_logs_gewaehlt");
        kv::test::KlickeMaus(s->btnwsjtx, 10, 10);
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    };
    oProgrammFkt->ShowProgrammeinstellungen(eProgEinstStartExternLogs);
    EXPECT_TRUE(getippt);
    const std::string inhalt = Lies(adi);
    // Has to be an ASSERT: with a file shorter than the old text, the substr after it would throw.
    ASSERT_EQ(inhalt.substr(0, alt.size()), alt);
    const std::string neu = inhalt.substr(alt.size());
    // Position 0 means that the first new record follows the old text directly, without a header
    // or blank line between them.
    EXPECT_EQ(neu.find("<CALL:6>DL1ABC  "), 0u) << neu;
    EXPECT_NE(neu.find("\r\n<CALL:6>DL3ABC  "), std::string::npos);
    // Two line ends stand for two appended records.
    EXPECT_EQ(std::count(neu.begin(), neu.end(), '\n'), 2);
    // The time 12:34 becomes a span of one minute, 12:34:00 to 12:34:59, in a second file beside
    // the picked one.
    EXPECT_EQ(Lies(ordner / "wsjtx.log").find("2024-05-01;12:34:00,2024-05-01;12:34:59,DL1ABC,"), 0u);
    // Row 0 of the page is entry 1 in the settings.
    EXPECT_EQ(U8(oSetups->getExtern()->ExterneLogs.EinExternLog[1].Pfad), adi.string());
    bool fertig = false;
    for (const std::string& b : boxen) fertig = fertig || b.find(U8(Uebersetze(u"Die Dateien wurden gespeichert."))) != std::string::npos;
    EXPECT_TRUE(fertig);
}

TEST_F(EinstellungenExtern, TheQrzPasswordComesBackAfterARestartAndTheSettingsDatabaseHoldsNoTraceOfIt) {
    const String user = u"dl1road", pw = u"Strasse-86-geheim";
    aufExtern = [&](TEinstellungenExterneDBForm& f) {
        kv::test::TippeText(f.eqrzcom_user, user);
        kv::test::TippeText(f.eqrzcom_pw, pw);
        kv::test::KlickeMaus(f.btnEndekv4, 10, 10);
        // Passes on the result that the button click left in the form.
        return Integer(f.ModalResult());
    };
    aufDialog = [&](TEinstellungenKVForm& d) {
        auto* s = Seite<TEinstellungenKVFormInternet>(d, eSeiteInternet);
        EXPECT_NE(s, nullptr);
        if (!s) return Integer(mrCancel);
        // The look-up dialog opens from this click, so aufExtern has to be set before the settings
        // dialog is shown.
        kv::test::KlickeMaus(s->btnexternecalldaten, 10, 10);
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    };
    oProgrammFkt->ShowProgrammeinstellungen(eProgEinstStartNone);
    // The key's number matches entry 3 of EinCB, which is read after the restart.
    EXPECT_EQ(passwoerter["Callbook3"], U8(pw));
    Neustart();
    EXPECT_EQ(U8(oSetups->getExtern()->Callbook.EinCB[3].PW), U8(pw));
    EXPECT_EQ(U8(oSetups->getExtern()->Callbook.EinCB[3].User), U8(user));
    std::vector<Byte> r1, r2;
    // SetupTabellenOeffnen returns a function; the second pair of brackets calls it to open the
    // tables.
    auto t = SetupTabellenOeffnen()();
    t->LiesZeile(eSetupKv, r1);
    t->LiesZeile(eSetupKvZus, r2);
    for (const auto* r : {&r1, &r2}) {
        // A std::string keeps zero bytes, so the whole row is searched and not just the part
        // before the first zero.
        const std::string b(r->begin(), r->end());
        EXPECT_EQ(b.find(U8(pw)), std::string::npos);
    }
    // No file of the program, its databases and protocols included, holds it.
    for (const auto& e : fs::recursive_directory_iterator(wurzel))
        if (e.is_regular_file()) EXPECT_EQ(Lies(e.path()).find(U8(pw)), std::string::npos) << e.path();
}

// No settings dialog is involved: the call on OnlineLog() has to bring up the external form by
// itself, exactly once.
TEST_F(EinstellungenExtern, TheEntrysLookUpSettingsReachTheExternalLookUpDialogThroughTheOnlineServices) {
    int gezeigt = 0;
    aufExtern = [&](TEinstellungenExterneDBForm&) {
        ++gezeigt;
        return Integer(mrCancel);
    };
    OnlineLog().EinstellungenExterneDB(2);
    EXPECT_EQ(gezeigt, 1);
    // The streamed message is evaluated only on failure, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

}  // namespace
