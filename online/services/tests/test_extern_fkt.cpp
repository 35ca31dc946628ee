// kv-test-lock: keyring
// The external functions: the hand-overs of the queues and what they copy back, the eQSL marking
// on the running program's logbook, the cloud entries as spot lines, and the marking of a QSO
// found from an ADIF record.
#include "online/services/extern_fkt.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "online/services/web_qso_austausch.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/dialogs.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

// Comparisons go through UTF-8 so that a failed expectation prints readable text.
std::string U8(const String& s) { return StringToUtf8(s); }

// The fields of an entry are separated by semicolons. In the first row 14025 gains its decimal
// place, "abcde" is cut to four characters and joined to the locator with "<>". In the third row
// the locator is dropped together with the "<>", since the field letters of a Maidenhead locator
// end at R. The last row has no frequency and gives an empty line, although the band is known.
TEST(ExternCloud, AnEntryBecomesASpotLineOnlyWithItsOwnFrequency) {
    struct Fall {
        const char16_t* eintrag;
        const char* zeile;
    };
    for (const Fall& f : std::vector<Fall>{
             {u"1234;DL1AA;14025;20m;CW;tnx;abcde;JO31", "DX de VUZAZUV:  14025.0  DL1AA   CW tnx  1234Z abcd<>JO31"},
             {u"1234;DL1AA;14025.5;20m;CW;tnx;;", "DX de VUZAZUV:  14025.5  DL1AA   CW tnx  1234Z"},
             {u"1234;DL1AA;14025;20m;CW;tnx;ab;XX99", "DX de VUZAZUV:  14025.0  DL1AA   CW tnx  1234Z ab"},
             {u"1234;DL1AA;;20m;CW;tnx;;JO31", ""},
         }) {
        SCOPED_TRACE(U8(f.eintrag));
        EXPECT_EQ(U8(TExternFkt::CloudSpotZeile(f.eintrag)), f.zeile);
    }
    // Exactly the band's own frequency is no spot.
    const String band = IntToStr(Integer(Baender().BandName2Freq(u"20m", u"CW") * 1000 + 0.5));
    // The frequency comes from the band table, so the test follows a change there. The factor 1000
    // brings it to the unit of the entries, and adding 0.5 makes the truncating cast round to the
    // nearest whole number.
    EXPECT_EQ(TExternFkt::CloudSpotZeile(u"1234;DL1AA;" + band + u";20m;CW;x;;"), String());
}

TEST(ExternCloud, TheSpanTheBytesAndTheRecord) {
    // With no earlier query (0) the span is 15. Otherwise it is the elapsed seconds in minutes:
    // 600 give 10, while 45 minutes are capped at 15.
    EXPECT_EQ(TExternFkt::CloudAbfrageZeit(0, 5000), 15);
    EXPECT_EQ(TExternFkt::CloudAbfrageZeit(1000, 1000 + 600), 10);
    EXPECT_EQ(TExternFkt::CloudAbfrageZeit(1000, 1000 + 45 * 60), 15);
    // The colon, ü and ß become one space per character, not per UTF-8 byte. The colon's space and
    // the one already behind it make the double space after DL1AA. Semicolon, angle brackets and
    // underscore pass through.
    EXPECT_EQ(U8(TExternFkt::CloudFilter(u"DL1AA: grüß;<JO31>_x")), "DL1AA  gr  ;<JO31>_x");

    TLEOnlineLogAuto e;
    e.wl_call = u"DL1AA";
    e.wl_datum = u"2024-01-31";
    e.wl_band = u"20m";
    e.wl_mode = u"CW";
    e.wl_utc = u"09:30";
    e.wl_freq = u"14025";
    e.wl_QSLr_ = u"Y";
    e.bestaetigt = u"JY";
    // A semicolon inside the remark would look like a field separator to the reader of the record,
    // so it must come out as a comma. The ampersand stays as it is at this stage.
    e.wl_Bemerkung = u"a;b&c";
    e.mode = eExternSendenAddEingabe;
    EXPECT_EQ(U8(TExternFkt::OnlineLogSatz(e)), "DL1AA;2024-01-31;20m;CW;09:30;14025;;;J;;;Y;;;;;a,b&c");
    // A deletion carries just the five fields call, date, band, mode and time. The same filled
    // element is used again to show that the frequency, the flags and the remark are left out.
    e.mode = eExternSendenDelete;
    EXPECT_EQ(U8(TExternFkt::OnlineLogSatz(e)), "DL1AA;2024-01-31;20m;CW;09:30;");
}

// Works on the running program's current logbook and its shared queues. A test writes QSOs with
// Schreibe, queues them, lets the hand-over fill eQSL_kopie, plays the worker with Pass and reads
// the mark back with QSLs. The fixture does not remove the QSOs, so the tests use calls of their
// own.
class ExternMarkierung : public ::testing::Test {
protected:
    void SetUp() override {
        lb = Projecte().aktProject;
        ASSERT_NE(lb, nullptr);
        // This letter is what a marked QSO must hold afterwards; the tests look for "Q" in field
        // 13.
        lb->setwebdbexportsent(eExternWebDBEQSL, u'Q');
        lb->setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabe);
        lb->Change(eDBChangeStd);
        // A copy by value, so that TearDown can put the whole settings block back whatever a test
        // changed in it.
        weitere = *Setups().getWeitere();
        // Without this switch an uploaded QSO is not marked; the second test turns it off to show
        // that.
        Setups().getWeitere()->ExportmitQSL[1] = true;
        // The queue and its copy live longer than a test. An element left by another one would go
        // along in the next hand-over and upset the sizes and indexes checked here.
        ExternFkt().eQSL_warteschlangeauto.clear();
        ExternFkt().eQSL_kopie.clear();
        ExternFkt().eQSL_LEThreadangefordert = false;
    }
    void TearDown() override {
        *Setups().getWeitere() = weitere;
        ExternFkt().eQSL_warteschlangeauto.clear();
        ExternFkt().eQSL_kopie.clear();
    }
    // Stores a QSO of 2024-01-31 and returns its record number. The record is looked up again by
    // call, date and time before the number is read, so a test must not use the same call and time
    // twice. The checks are EXPECT because the fatal ASSERT macros cannot be used in a function
    // that returns a value.
    Integer Schreibe(const String& call, const String& zeit, const String& band) {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, u"2024-01-31");
        q.LbSet(28, zeit);
        q.LbSet(16, u"CW");
        q.LbSet(17, band);
        EXPECT_TRUE(q.Add(eDBChangeStd, true));
        EXPECT_TRUE(FindeCallDatumUTC(q, call, u"2024-01-31", zeit));
        return q.getAutore();
    }
    // Reads field 13 through a table object of its own, so the result is the stored state. A
    // missing record gives "(fehlt)", which matches neither "Q" nor the empty string and therefore
    // fails either expectation.
    String QSLs(Integer nr) {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return FindeNr(q, nr) ? q.LbGet(13) : u"(fehlt)";
    }
    // Empties the mark as a user could. The ASSERT macros leave just this helper; the calling test
    // goes on.
    void Leere(Integer nr) {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(FindeNr(q, nr));
        q.LbSet(13, String());
        ASSERT_TRUE(q.Change(eDBChangeStd));
    }
    // Queuing also requests a hand-over: the flag is false after SetUp, yet the next
    // eQSL_WarteSchlangeAnThread returns true.
    void Queue(Integer nr) {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(FindeNr(q, nr));
        ExternFkt().eQSL_QSOsenden(lb, q, eExternSendenAddEingabe);
    }
    // The worker's pass: every element uploaded, `abgelehnt` refused; then its step on the UI thread.
    void Pass(const std::set<Integer>& abgelehnt) {
        for (TLEeQSLAuto& e : ExternFkt().eQSL_kopie) {
            // Elements finished in an earlier pass keep their result. Without this condition a
            // later Pass({}) would reset the failure of a refused QSO, and it would be marked
            // after all.
            if (e.mode != eExternSendenOK) e.fehler = abgelehnt.count(e.qsonummer) > 0;
            e.mode = eExternSendenOK;
        }
        ExternFkt().eQSL_UpdateLE(ExternFkt().eQSL_kopie);
    }
    // Borrowed from the project list; the fixture does not delete it.
    TdbProject* lb = nullptr;
    ToSetupWeitere weitere;
};

TEST_F(ExternMarkierung, TheHandOverCopiesBackSoAFailureIsNeverMarkedAndAMarkNeverRepeated) {
    const Integer gut = Schreibe(u"F1AA", u"10:00", u"20m"), schlecht = Schreibe(u"F2BB", u"10:05", u"20m");
    EXPECT_FALSE(ExternFkt().eQSL_WarteSchlangeAnThread());  // nothing requested
    // Stored before queuing, so that the empty eq_pw checked below shows that queuing left it
    // unread and not that there was none.
    ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBEQSL, u"eqsl-geheim"));
    Queue(gut);
    Queue(schlecht);
    // Queuing reads no password; the hand-over does, for the worker's copy.
    EXPECT_EQ(ExternFkt().eQSL_warteschlangeauto[0].eq_pw, String());
    ASSERT_TRUE(ExternFkt().eQSL_WarteSchlangeAnThread());
    EXPECT_FALSE(ExternFkt().eQSL_WarteSchlangeAnThread());  // nothing new requested
    ASSERT_EQ(ExternFkt().eQSL_kopie.size(), 2u);
    EXPECT_EQ(U8(ExternFkt().eQSL_kopie[1].eq_pw), "eqsl-geheim");
    // The worker's copy already holds its password, so the stored one can go; the rest of the test
    // does not need it.
    lb->setwebdbpasswort(eExternWebDBEQSL, String());
    Pass({schlecht});
    EXPECT_EQ(U8(QSLs(gut)), "Q");
    EXPECT_EQ(QSLs(schlecht), String());

    // A later hand-over: the marked QSO does not go along again (its field stays as the user left
    // it), the refused one keeps its failure.
    Leere(gut);
    const Integer dritter = Schreibe(u"F3CC", u"10:10", u"20m");
    Queue(dritter);
    ASSERT_TRUE(ExternFkt().eQSL_WarteSchlangeAnThread());
    std::vector<Integer> mit;
    for (const auto& e : ExternFkt().eQSL_kopie) mit.push_back(e.qsonummer);
    // The order of queuing is kept, which makes index 0 below the refused QSO.
    EXPECT_EQ(mit, (std::vector<Integer>{schlecht, dritter}));
    EXPECT_TRUE(ExternFkt().eQSL_kopie[0].fehler);
    // Nothing is refused this time, yet schlecht must stay unmarked, because its earlier failure
    // came along in the copy.
    Pass({});
    EXPECT_EQ(QSLs(gut), String());
    EXPECT_EQ(QSLs(schlecht), String());
    EXPECT_EQ(U8(QSLs(dritter)), "Q");
}

TEST_F(ExternMarkierung, AQSOInsideACachedWriteIsMarkedAtALaterHandOverAndNothingWithoutTheSetting) {
    const Integer nr = Schreibe(u"F4DD", u"11:00", u"20m");
    Queue(nr);
    ASSERT_TRUE(ExternFkt().eQSL_WarteSchlangeAnThread());
    {
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // While this bracket is open the marking has to be put off. It is declared after q and so
        // ends before it, and the inner block closes both before the field is read and the next
        // hand-over is made.
        TCacheKlammer k(q, false, false);
        Pass({});
        // The upload is done but the mark is not, and it is this flag that keeps the element for a
        // later hand-over.
        EXPECT_FALSE(ExternFkt().eQSL_kopie[0].notiert);
    }
    EXPECT_EQ(QSLs(nr), String());
    // Nothing new was queued, so the request has to be set by hand; otherwise the hand-over would
    // return false.
    ExternFkt().eQSL_LEThreadangefordert = true;
    ASSERT_TRUE(ExternFkt().eQSL_WarteSchlangeAnThread());
    ASSERT_EQ(ExternFkt().eQSL_kopie.size(), 1u);
    // The element is already finished, so this pass uploads nothing and just repeats the marking
    // step.
    Pass({});
    EXPECT_EQ(U8(QSLs(nr)), "Q");

    Setups().getWeitere()->ExportmitQSL[1] = false;
    const Integer ohne = Schreibe(u"F5EE", u"11:05", u"20m");
    Queue(ohne);
    ASSERT_TRUE(ExternFkt().eQSL_WarteSchlangeAnThread());
    Pass({});
    EXPECT_EQ(QSLs(ohne), String());
}

TEST_F(ExternMarkierung, AnADIFRecordFindsItsQSOAMinuteOffOnTheSameBandOnly) {
    // The QSO on 40m matches the time 09:30 exactly and the one on 20m is a minute early. If the
    // time counted more than the band, the wrong one would be marked.
    const Integer zwanzig = Schreibe(u"G1AA", u"09:29", u"20m"), vierzig = Schreibe(u"G1AA", u"09:30", u"40m");
    const String satz = u"<CALL:4>G1AA<QSO_DATE:8>20240131<TIME_ON:6>093015<BAND:3>20m<EOR>";
    EXPECT_TRUE(ExternFkt().SetzeQSLsPrim(lb, satz, eExternWebDBEQSL));
    EXPECT_EQ(U8(QSLs(zwanzig)), "Q");
    EXPECT_EQ(QSLs(vierzig), String());
    // Call, date and time fit the QSO on 40m, but there is none on 15m, so nothing may be found.
    // This record also gives the time with four digits and has no end tag.
    EXPECT_FALSE(ExternFkt().SetzeQSLsPrim(lb, u"<CALL:4>G1AA<QSO_DATE:8>20240131<TIME_ON:4>0930<BAND:3>15m", eExternWebDBEQSL));
}

TEST(ExternSonst, QRCodeAnswerAndCallBookChoice) {
    const String d = IncludeTrailingPathDelimiter(Setups().getDirs()->DirImport) + u"qrcodeergebnis.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // LeseQRCode runs. Old text longer than the answer would show if it were appended to or only
    // partly overwritten.
    std::ofstream(U8(d)) << "alt\nalt\n";
    ExternFkt().LeseQRCode(u"was auch immer", false);
    // Opened in binary mode so that the CR LF is compared as written.
    std::ifstream f(U8(d), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "np\r\n");

    TMessageDialogHooks alt = MessageDialogHooks(), h = alt;
    std::vector<std::string> fehler;
    // The hook holds a reference to the local list, so the old hooks must be back before the test
    // returns.
    h.Fehler = [&](const String& s) { fehler.push_back(U8(s)); };
    SetMessageDialogHooks(h);
    const String altPfad = Setups().getExtern()->Callbook.EinCB[1].Pfad;
    String pfad;
    EXPECT_TRUE(ExternFkt().CallbookAuswaehlen(u"/opt/cb/callbk96.exe", pfad));
    EXPECT_EQ(U8(Setups().getExtern()->Callbook.EinCB[1].Pfad), "/opt/cb/callbk96.exe");
    EXPECT_FALSE(ExternFkt().CallbookAuswaehlen(u"/opt/cb/callbook2.exe", pfad));
    EXPECT_FALSE(ExternFkt().CallbookAuswaehlen(String(), pfad));
    // Through the open-file dialog: the program's files offered, a cancel changes nothing.
    std::vector<String> filter;
    // Steers the responder below: an empty text cancels the dialog, any other is handed over as
    // the chosen file.
    String antwort;
    const TDialogResponder alterResponder = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        // Other kinds of dialog are left unanswered by this responder.
        if (r.Kind != dkOpenFile) {
            a.Answered = false;
            return a;
        }
        filter.push_back(r.Filter);
        a.Result = antwort.empty() ? mrCancel : mrOk;
        a.Value = antwort;
        return a;
    });
    EXPECT_FALSE(ExternFkt().CallbookAuswaehlen(pfad));
    EXPECT_EQ(U8(Setups().getExtern()->Callbook.EinCB[1].Pfad), "/opt/cb/callbk96.exe");
    // (The dialog wants a file that is there.)
    const std::string programm = (std::filesystem::temp_directory_path() / "kv_cb_CALLBOOK.EXE").string();
    // The name ends in CALLBOOK.EXE but has something in front, so a check of the ending alone
    // would accept it by mistake.
    std::ofstream(programm) << "x";
    antwort = Utf8ToString(programm);
    EXPECT_FALSE(ExternFkt().CallbookAuswaehlen(pfad));  // another name
    const std::string richtig = (std::filesystem::temp_directory_path() / "CALLBOOK.EXE").string();
    // Renaming the same file leaves the name as the one difference between the refused and the
    // accepted choice.
    std::filesystem::rename(programm, richtig);
    antwort = Utf8ToString(richtig);
    EXPECT_TRUE(ExternFkt().CallbookAuswaehlen(pfad));
    EXPECT_EQ(U8(pfad), richtig);
    EXPECT_EQ(U8(Setups().getExtern()->Callbook.EinCB[1].Pfad), richtig);
    std::filesystem::remove(richtig);
    SetDialogResponder(alterResponder);
    // One filter for each dialog shown: the cancelled one, the wrong name and the right name.
    ASSERT_EQ(filter.size(), 3u);
    EXPECT_NE(filter[0].find(u"*.EXE"), String::npos);
    SetMessageDialogHooks(alt);
    Setups().getExtern()->Callbook.EinCB[1].Pfad = altPfad;
    // Four choices were refused, but just two of them reached the error hook.
    EXPECT_EQ(fehler.size(), 2u);
}

}  // namespace

namespace {

// The online-log queue: what the worker's pass leaves for the next hand-over.
class ExternOnlineLog : public ::testing::Test {
protected:
    void SetUp() override {
        ExternFkt().OnlineLog_warteschlangeauto.clear();
        ExternFkt().OnlineLog_kopie.clear();
        s.Ordner = IncludeTrailingPathDelimiter(Setups().DirTemp());
    }
    void TearDown() override {
        ExternFkt().OnlineLog_warteschlangeauto.clear();
        ExternFkt().OnlineLog_kopie.clear();
    }
    // The QSO is filled in memory and never added, so the logbook stays untouched.
    void Queue(const String& call, enumExternSenden mode) {
        TdbQSO q(&Projecte().aktProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, u"2024-01-31");
        ExternFkt().OnlineLog_QSOsenden(Projecte().aktProject, q, mode);
        // Turns the element just queued towards the local server, so it must follow directly after
        // the queuing; back() would otherwise be another element.
        ExternFkt().OnlineLog_warteschlangeauto.back().login.basis = Utf8ToString(portal.Basis());
    }
    // Runs the worker's pass in the test's own thread, on the copy the hand-over filled, so its
    // results can be checked as soon as it returns.
    void Pass() {
        ExternFkt().OnlineLog_Pass(s, ExternFkt().OnlineLog_kopie, [] { return false; });
    }
    // Cuts the path out of the request lines: four characters for the method and its space are
    // skipped, and the rest up to the question mark is taken. In "GET /mylog/login.htm?x" the mark
    // is at 20, so 16 characters remain. Without a question mark the count is huge and the whole
    // rest is taken.
    std::vector<std::string> Pfade() {
        std::vector<std::string> r;
        for (const std::string& a : portal.Anfragen()) r.push_back(a.substr(4, a.find('?') - 4));
        return r;
    }
    kvtest::HttpServer portal;
    TOnlineLogSitzung s;
};

TEST_F(ExternOnlineLog, ASendWithoutAnswerIsTriedAgainAndOtherDataOnlyLogIn) {
    Queue(u"F1AA", eExternSendenAddEingabe);
    Queue(u"F2BB", eExternSendenWeitere);
    portal.Setze("/mylog/login.htm", {200, "---LOK---\r\n"});
    portal.Setze("/mylog/addQSO.htm", {200, "gespeichert\r\n"});
    // The portal does not answer the log-in: the send is tried at later hand-overs, at most three
    // times in all.
    kvtest::HttpServer::Antwort kaputt{500, ""};
    kaputt.LaengeAngabe = 100;  // cut off: no answer arrived
    portal.Setze("/mylog/login.htm", kaputt);
    for (int versuch = 1; versuch <= kOnlineLogMaxVersuche; ++versuch) {
        SCOPED_TRACE(versuch);
        // The elements wait in the queue but nothing new asks for a hand-over, so each round sets
        // the request itself.
        ExternFkt().OnlineLog_LEThreadangefordert = true;
        ASSERT_TRUE(ExternFkt().OnlineLog_WarteSchlangeAnThread());
        ASSERT_EQ(ExternFkt().OnlineLog_kopie.size(), 2u);
        Pass();
    }
    ExternFkt().OnlineLog_LEThreadangefordert = true;
    ASSERT_TRUE(ExternFkt().OnlineLog_WarteSchlangeAnThread());
    // Both elements have used up their tries. The hand-over still takes place, but with nothing in
    // it.
    EXPECT_TRUE(ExternFkt().OnlineLog_kopie.empty());

    // Answered: handled at once; other data log in and send nothing. The logbook's password id is
    // read at the hand-over, not while the QSO is queued.
    ExternFkt().OnlineLog_warteschlangeauto.clear();
    portal.Setze("/mylog/login.htm", {200, "---LOK---\r\n"});
    // The failed rounds have left requests in the server's list; this count lets them be cut off
    // before the comparison.
    const size_t vorher = portal.Anfragen().size();
    TdbProject* lb = Projecte().aktProject;
    const enumWebdbauto altAuto = lb->webdbauto(eExternWebDBOnlineLog);
    lb->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoEingabe);
    ASSERT_TRUE(lb->setwebdbpasswort(eExternWebDBOnlineLog, u"12345678901"));
    Queue(u"F3CC", eExternSendenWeitere);
    Queue(u"F4DD", eExternSendenAddEingabe);
    EXPECT_EQ(ExternFkt().OnlineLog_warteschlangeauto[1].login.pwid, String());
    ASSERT_TRUE(ExternFkt().OnlineLog_WarteSchlangeAnThread());
    ASSERT_EQ(ExternFkt().OnlineLog_kopie.size(), 2u);
    EXPECT_EQ(U8(ExternFkt().OnlineLog_kopie[1].login.pwid), "12345678901");
    // The password goes before the pass runs; the log-in works from the id already in the copy.
    lb->setwebdbpasswort(eExternWebDBOnlineLog, String());
    lb->setwebdbauto(eExternWebDBOnlineLog, altAuto);
    Pass();
    std::vector<std::string> p = Pfade();
    p.erase(p.begin(), p.begin() + long(vorher));
    // The first log-in belongs to F3CC, which sends nothing more. F4DD logs in for itself and then
    // adds its QSO.
    EXPECT_EQ(p, (std::vector<std::string>{"/mylog/login.htm", "/mylog/login.htm", "/mylog/addQSO.htm"}));
    ExternFkt().OnlineLog_LEThreadangefordert = true;
    ASSERT_TRUE(ExternFkt().OnlineLog_WarteSchlangeAnThread());
    EXPECT_TRUE(ExternFkt().OnlineLog_kopie.empty());
}

}  // namespace

namespace {

// The values fill the keys in order from CDCall to CDLoc, and keys without a value stay in the
// address with nothing behind the equals sign. Ø becomes a zero in both calls. Space, ampersand,
// question mark and hash are percent-encoded: a bare ampersand would end CDName after "Hans", and
// a bare hash would cut off the rest of the query.
TEST(ExternCalldaten, TheOwnCallDataTravelWholeInTheirKeys) {
    const String u = TExternFkt::CalldatenAdresse(u"https://p", u"", u"DLØAB",
                                                  {u"DLØAB", u"Hans & Erna?", u"Bonn #2", u"", u"", u"", u"JO30"});
    EXPECT_EQ(U8(u), "https://p/calldatp.htm?prog=KV6&reg=&CDCall=DL0AB&CDName=Hans%20%26%20Erna%3F&CDQTH=Bonn%20%232"
                     "&CDEMail=&CDDOK=&CDLDK=&CDLoc=JO30&CDAGCW=&CDDIG=&CDMF=&CDExCall1=&CDExCall2=&CDExCall3=&CDGebDatum="
                     "&CDVon=DL0AB&CDWeitere=&lang=eng");
}

}  // namespace
