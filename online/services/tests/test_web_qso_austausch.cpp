// The registry of the services and the road of a saved QSO to the automatic services, on the
// running program's logbook.
#include "online/services/web_qso_austausch.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "online/browser/qk_webbrow.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_client.h"
#include "online/services/extern_fkt.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"
#include "ui/widgets/qk_form.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

namespace {

// The UTF-8 copy lets texts be compared with narrow literals and gathered in vectors of
// std::string.
std::string U8(const String& s) { return StringToUtf8(s); }

// Short names are matched with their case: "Eqsl" is found, "eqsl" gives eExternWebDBNone. Cty is
// the lopsided entry: it has a short name to show, but neither that name nor a stored number leads
// back to it.
TEST(WebQSOAustausch, ShortNamesAndStoredNumbersTranslateBothWays) {
    TWebQSOAustauschDBFkt& r = WebQSOAustauschDBFkt();
    EXPECT_EQ(r.Kuerzel2WebDB(u"Eqsl"), eExternWebDBEQSL);
    EXPECT_EQ(r.Kuerzel2WebDB(u"eqsl"), eExternWebDBNone);
    EXPECT_EQ(r.Kuerzel2WebDB(u"Cty"), eExternWebDBNone);
    EXPECT_EQ(r.Kuerzel2WebDB(u"Onlinelog"), eExternWebDBOnlineLog);
    // For the numbers 1 to 9 both ways have to be exact inverses, number to service to number and
    // service to short name to service. The streamed nr tells which number broke the second one.
    for (Integer nr = 1; nr <= 9; ++nr) {
        EXPECT_EQ(r.WebDB2Nr(r.Nr2WebDB(nr)), nr);
        EXPECT_EQ(r.Kuerzel2WebDB(r.GetKuerzel(r.Nr2WebDB(nr))), r.Nr2WebDB(nr)) << nr;
    }
    // 0 and 10 are the neighbours of the valid range and must not reach a service.
    EXPECT_EQ(r.Nr2WebDB(0), eExternWebDBNone);
    EXPECT_EQ(r.Nr2WebDB(10), eExternWebDBNone);
    EXPECT_EQ(r.WebDB2Nr(eExternWebDBPrefixCty), 0);
    EXPECT_EQ(r.WebDB2Nr(eExternWebDBNone), 0);
    EXPECT_EQ(U8(r.GetKuerzel(eExternWebDBNone)), "undefine");
    EXPECT_EQ(r.GetName(eExternWebDBNone, 0), String());
    EXPECT_EQ(U8(r.GetKuerzel(eExternWebDBPrefixCty)), "Cty");
    EXPECT_EQ(r.GetDB(eExternWebDBClubLog), r.GetDB(eExternWebDBClubLog));
    // The second argument chooses the form of the name: 0 gives it with the program's name in
    // front, 1 the bare translated one.
    EXPECT_EQ(r.GetName(eExternWebDBOnlineLog, 0), u"Korvane-" + Uebersetze(u"OnlineLog"));
    EXPECT_EQ(r.GetName(eExternWebDBOnlineLog, 1), Uebersetze(u"OnlineLog"));
}

// A page that loaded in a panel goes to the service of the panel's page state, as a window with a
// page engine hands its panels' page-completion events to the registry.
TEST(WebQSOAustausch, ALoadedPageGoesOnlyToTheServiceOfThePanelsPageState) {
    // Stands in for a service's client and notes what the registry passed in. halt keeps the
    // pointer itself, so the test can check that the service sees the program's own close flag and
    // not a copy of its value.
    struct TProbe final : TdbWebbase {
        std::vector<enumWebbrowclick> gesehen;
        const bool* halt = nullptr;
        TdbProject* logbuch = nullptr;
        enumWebbrowclick danach = WBC_NONE;  // the state the step leaves (NONE: unchanged)
        void WebBrowFkt(TWebDBBrowRec& t) override {
            // The state is noted before danach overwrites it, so gesehen holds what came in, not
            // what the step left.
            gesehen.push_back(*t.webbrowclick);
            halt = t.closeverlangt;
            logbuch = dbProjectFest;
            if (danach != WBC_NONE) *t.webbrowclick = danach;
        }
    };
    TWebQSOAustauschDBFkt& r = WebQSOAustauschDBFkt();
    // The raw pointers stay valid for the checks after the swap has moved ownership of the probes
    // into the registry.
    TProbe *L = new TProbe, *O = new TProbe, *C = new TProbe, *D = new TProbe;
    // The registry's clients of these services, swapped for the probes while the test runs.
    std::unique_ptr<TdbWebbase> lotw(L), olog(O), club(C), dcl(D);
    // The swap is its own inverse: the first call puts the probes in and parks the real clients in
    // the four locals, the second puts the clients back. The checks in between are EXPECTs, so a
    // failed one does not return before the second call.
    auto tausche = [&] {
        std::swap(r.dbweblotw, lotw);
        std::swap(r.dbwebonlinelog, olog);
        std::swap(r.dbwebclublog, club);
        std::swap(r.dbwebdcl, dcl);
    };
    tausche();
    // Addresses handed to the shell now start a command that does nothing, so the test opens no
    // browser.
    kv::sys::SetShellOpenProgram("/bin/true");
    TdbProject* lb = Projecte().aktProject;
    auto form = std::make_unique<TqkForm>(Application, false);
    auto* panel = new TqkWebbrow(form.get());
    panel->SetParent(form.get());
    panel->onDocumentComplete = [&](TObject*, const String& url) { r.WebbrowFkt(panel, url, false, lb); };
    // No page is fetched here: the state is set by hand and the completion event is called
    // directly, with the state first because the handler decides by it.
    auto lade = [&](enumWebbrowclick s, const String& url = u"https://example.org/") {
        panel->webbrowclick = s;
        panel->onDocumentComplete(panel, url);
    };
    // The Club Log and DCL states belong to services whose probes are in place, and still none of
    // the probes may be called for them.
    for (enumWebbrowclick s : {WBC_CLUBLOG_LOGIN, WBC_CLUBLOG_LOGSEITE, WBC_CLUBLOG_LOGLASTMONTH, WBC_DCL_LOGIN_LOG,
                               WBC_DCL_LOGIN_ERGEBNIS, WBC_DCL_LOGSEITE, WBC_DCL_UPLOADERGEBNIS, WBC_QRZ_LOGIN, WBC_NONE})
        lade(s);
    EXPECT_TRUE(C->gesehen.empty() && D->gesehen.empty() && L->gesehen.empty() && O->gesehen.empty());
    lade(WBC_LOTW_DLSEITE);
    EXPECT_EQ(L->gesehen, std::vector<enumWebbrowclick>{WBC_LOTW_DLSEITE});
    // Both sides are pointers, so this compares addresses.
    EXPECT_EQ(L->halt, ProgrammFkt().PCloseverlangt());
    // The probe read dbProjectFest during the call, so the logbook given to WebbrowFkt has to be
    // set before the service's step runs.
    EXPECT_EQ(L->logbuch, lb);
    EXPECT_TRUE(O->gesehen.empty());
    // A service that moves the state on hands the page to the next one in the same load.
    L->danach = WBC_ONLINELOG_IMPORT;
    // The load starts as WBC_LOTW_LOGLASTMONTH, L changes the state to WBC_ONLINELOG_IMPORT, and O
    // is then called with the changed state although no second page arrived.
    lade(WBC_LOTW_LOGLASTMONTH);
    EXPECT_EQ(O->gesehen, std::vector<enumWebbrowclick>{WBC_ONLINELOG_IMPORT});
    EXPECT_EQ(O->halt, ProgrammFkt().PCloseverlangt());
    // The eQSL steps run on the panel: the inbox step opens the inbox and waits for its page; the
    // login finds no form with the system browser and tries again at the next page; the close
    // request ends the chain.
    EQSLFkt().EQSLabbruchWebbrow = false;
    lade(WBC_EQSL_INBOX);
    EXPECT_EQ(panel->webbrowclick, WBC_EQSL_TIMER);
    EXPECT_EQ(panel->navurl, TdbwebeQSL::AdresseInbox());
    lade(WBC_EQSL_LOGIN);
    EXPECT_EQ(panel->webbrowclick, WBC_EQSL_LOGIN);
    EQSLFkt().EQSLabbruchWebbrow = true;
    lade(WBC_EQSL_TESTNICKNAME);
    EXPECT_EQ(panel->webbrowclick, WBC_NONE);
    EQSLFkt().EQSLabbruchWebbrow = false;
    form.reset();
    kv::sys::SetShellOpenProgram("");
    // After this the registry owns its own clients again and the probes die with the locals.
    tausche();
}

// Gives each test empty queues, a logbook that sends nothing automatically to the three services
// used here, and a recorder in place of the LoTW export. A test then switches on just what it is
// about.
class QSOSenden : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        // The fatal check keeps a test body from running with a null lb.
        ASSERT_NE(lb, nullptr);
        // A copy by value, since the tests change the switches in the live settings and TearDown
        // writes the whole record back.
        ex = *Setups().getExtern();
        ExternFkt().OnlineLog_warteschlangeauto.clear();
        ExternFkt().eQSL_warteschlangeauto.clear();
        // Field 2 is the call, so lotw lists the calls in the order in which they were handed
        // over.
        WebQSOAustauschDBFkt().LotWExportEinQSO = [this](TdbProject*, TdbQSO& q) { lotw.push_back(U8(q.LbGet(2))); };
        for (auto e : {eExternWebDBOnlineLog, eExternWebDBEQSL, eExternWebDBLotW}) lb->setwebdbauto(e, eWebdbAutoNicht);
    }
    void TearDown() override {
        *Setups().getExtern() = ex;
        ExternFkt().anhalten = false;
        ExternFkt().OnlineLog_warteschlangeauto.clear();
        ExternFkt().eQSL_warteschlangeauto.clear();
    }
    // Builds an entry on the logbook's view and hands it to the caller. Time, mode and band are
    // fixed, so the entries of a test differ only in call, country and date.
    std::unique_ptr<TdbQSO> QSO(const String& call, const String& dxcc, const String& datum) {
        auto q = std::make_unique<TdbQSO>(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q->Clear();
        q->LbSet(2, call);
        q->LbSet(3, dxcc);
        q->LbSet(1, datum);
        q->LbSet(28, u"12:00");
        q->LbSet(16, u"CW");
        q->LbSet(17, u"20m");
        return q;
    }
    // Turns the queue into short texts such as "F1AA add anonym" or "F2BB del". Every mode but the
    // delete reads as "add", so this list cannot tell the kinds of add apart.
    std::vector<std::string> Online() {
        std::vector<std::string> r;
        for (const auto& e : ExternFkt().OnlineLog_warteschlangeauto)
            r.push_back(U8(e.wl_call) + (e.mode == eExternSendenDelete ? " del" : " add") + (e.anonym ? " anonym" : ""));
        return r;
    }
    TdbProject* lb = nullptr;
    ToSetupExtern ex;
    std::vector<std::string> lotw;
};

TEST_F(QSOSenden, TodaysForeignQSOsReachTheCloudAlthoughTheLogbookSendsNothing) {
    Setups().getExtern()->NutzeCloudOnlineLog = true;
    const String heute = kv::detail::HeuteUTCText();
    // One QSO meets both conditions, today and foreign; the other two miss one each: DL1AA the
    // country, F2BB the date.
    auto dx = QSO(u"F1AA", u"F", heute), dl = QSO(u"DL1AA", u"DL", heute), alt = QSO(u"F2BB", u"F", u"2001-05-06");
    for (TdbQSO* q : {dx.get(), dl.get(), alt.get()}) WebQSOAustauschDBFkt().QSOSenden(lb, *q, eExternSendenAddEingabe);
    EXPECT_EQ(Online(), std::vector<std::string>{"F1AA add anonym"});

    // A logbook sending its entries: every QSO, the change as a delete and an add.
    lb->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoEingabe);
    // The same old QSO that was held back above now passes, and without the anonymous mark,
    // because the logbook itself sends.
    WebQSOAustauschDBFkt().QSOSenden(lb, *alt, eExternSendenDelete);
    WebQSOAustauschDBFkt().QSOSenden(lb, *alt, eExternSendenAddEingabe);
    EXPECT_EQ(Online(), (std::vector<std::string>{"F1AA add anonym", "F2BB del", "F2BB add"}));

    // Without the cloud switch nothing goes there.
    Setups().getExtern()->NutzeCloudOnlineLog = false;
    // dx would pass by date and country and the logbook still sends its entries, yet the queue
    // stays at three.
    WebQSOAustauschDBFkt().QSOSenden(lb, *dx, eExternSendenAddEingabe);
    EXPECT_EQ(Online().size(), 3u);
}

TEST_F(QSOSenden, ForeignMeansAnotherCountryThanTheOwnStations) {
    Setups().getExtern()->NutzeCloudOnlineLog = true;
    // The own call is not part of the settings record that TearDown restores, so the test keeps it
    // and puts it back itself.
    const String heute = kv::detail::HeuteUTCText(), altCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DL1ABC";
    EXPECT_EQ(U8(WebQSOAustauschDBFkt().EigenerDXCC()), "DL");
    Setups().GlobCall_ = u"F5XYZ";
    const String eigen = WebQSOAustauschDBFkt().EigenerDXCC();
    EXPECT_EQ(U8(eigen), "F");
    // With a French own call the roles turn round: DL1AA is now foreign and goes out, F6CC is at
    // home and stays.
    auto dl = QSO(u"DL1AA", u"DL", heute), f = QSO(u"F6CC", u"F", heute);
    WebQSOAustauschDBFkt().QSOSenden(lb, *dl, eExternSendenAddEingabe);
    WebQSOAustauschDBFkt().QSOSenden(lb, *f, eExternSendenAddEingabe);
    Setups().GlobCall_ = altCall;
    EXPECT_EQ(Online(), std::vector<std::string>{"DL1AA add anonym"});
}

TEST_F(QSOSenden, ThePortalsGetOnlyAddsAndOnlyWithTheConsent) {
    lb->setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabeImport);
    lb->setwebdbauto(eExternWebDBLotW, eWebdbAutoEingabe);
    auto q = QSO(u"F1AA", u"F", u"2001-05-06");
    Setups().getExtern()->Datenschutz_autoexport = false;
    WebQSOAustauschDBFkt().QSOSenden(lb, *q, eExternSendenAddEingabe);
    EXPECT_TRUE(ExternFkt().eQSL_warteschlangeauto.empty());
    EXPECT_TRUE(lotw.empty());

    Setups().getExtern()->Datenschutz_autoexport = true;
    // Five modes go in and two entries come out. The second is stored as
    // eExternSendenAddImportEinzeln, which is not among the five, so a mode is translated on the
    // way to the queue.
    for (auto m : {eExternSendenDelete, eExternSendenAddEingabe, eExternSendenChange, eExternSendenAddImportMehrere,
                   eExternSendenAddImportOL})
        WebQSOAustauschDBFkt().QSOSenden(lb, *q, m);
    // Fatal, because the next lines index the first two entries.
    ASSERT_EQ(ExternFkt().eQSL_warteschlangeauto.size(), 2u);
    EXPECT_EQ(ExternFkt().eQSL_warteschlangeauto[0].mode, eExternSendenAddEingabe);
    EXPECT_EQ(ExternFkt().eQSL_warteschlangeauto[1].mode, eExternSendenAddImportEinzeln);
    EXPECT_NE(ExternFkt().eQSL_warteschlangeauto[0].adif.find(u"F1AA"), String::npos);
    EXPECT_EQ(lotw, (std::vector<std::string>{"F1AA", "F1AA"}));

    // LoTW sending imports only: nothing from here, whatever the mode.
    lotw.clear();
    lb->setwebdbauto(eExternWebDBLotW, eWebdbAutoImport);
    for (auto m : {eExternSendenAddEingabe, eExternSendenAddImportEinzeln, eExternSendenDelete})
        WebQSOAustauschDBFkt().QSOSenden(lb, *q, m);
    EXPECT_TRUE(lotw.empty());
}

TEST_F(QSOSenden, AfterTheStopNothingIsQueuedAndEveryHandOverAnswersNo) {
    Setups().getExtern()->NutzeCloudOnlineLog = true;
    Setups().getExtern()->Datenschutz_autoexport = true;
    lb->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoEingabe);
    lb->setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabe);
    auto q = QSO(u"F1AA", u"F", kv::detail::HeuteUTCText());
    WebQSOAustauschDBFkt().QSOSenden(lb, *q, eExternSendenAddEingabe);
    // One entry before the stop is the baseline for the count below.
    ASSERT_EQ(Online().size(), 1u);
    ExternFkt().stopAktionen();
    WebQSOAustauschDBFkt().QSOSenden(lb, *q, eExternSendenAddEingabe);
    // The size is still one, so the second hand-over added nothing, and the old entry was blanked
    // in place, not removed.
    EXPECT_EQ(ExternFkt().OnlineLog_warteschlangeauto.size(), 1u);
    EXPECT_EQ(ExternFkt().OnlineLog_warteschlangeauto[0].wl_call, String());  // emptied
    EXPECT_FALSE(ExternFkt().OnlineLog_WarteSchlangeAnThread());
    EXPECT_FALSE(ExternFkt().eQSL_WarteSchlangeAnThread());
    // The cluster query is requested first, so that the refusal below is tested after a request
    // and not merely on an untouched queue.
    ExternFkt().ClusterCloud_Abfrage();
    EXPECT_FALSE(ExternFkt().ClusterCloud_WarteSchlangeAnThread());
}

}  // namespace
