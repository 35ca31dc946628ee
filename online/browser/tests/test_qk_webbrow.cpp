// The browser panel on a real form: what reaches the system browser (through a recording opener),
// the call-book counting, the favourites, the separate window, and the script results as an engine
// delivers them to the panel's result handler.
#include "online/browser/qk_webbrow.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An opener that appends each argument as one line to a file.
class TOeffner {
public:
    // Writes a small shell script into a new private folder and names it as the program that opens
    // addresses. The script must be complete and executable before it is registered.
    TOeffner() {
        // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
        std::string muster = (std::filesystem::temp_directory_path() / "kvwb-XXXXXX").string();
        ordner_ = ::mkdtemp(muster.data()) ? muster : std::string();
        const std::string skript = ordner_ + "/oeffne.sh";
        datei_ = ordner_ + "/aufrufe";
        // The quoted "$@" keeps an argument with spaces whole, so one line in the file is one
        // argument.
        std::ofstream(skript) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << datei_ << "'; done\n";
        ::chmod(skript.c_str(), 0755);
        kv::sys::SetShellOpenProgram(skript);
    }
    // Unhooks the script before its folder goes. The error_code form of remove_all keeps the
    // destructor from throwing.
    ~TOeffner() {
        kv::sys::SetShellOpenProgram("");
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    // The arguments so far, after waiting (up to 3 s) for at least `n`.
    std::vector<std::string> Aufrufe(size_t n) const {
        std::vector<std::string> r;
        // At most 300 rounds of 10 ms. The opener runs as its own process, so the file is read
        // from the start each time. After the last round whatever has arrived is returned, and the
        // caller's comparison fails instead of hanging.
        for (int i = 0; i < 300; ++i) {
            r.clear();
            std::ifstream in(datei_);
            for (std::string z; std::getline(in, z);) r.push_back(z);
            if (r.size() >= n) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return r;
    }

private:
    std::string ordner_, datei_;
};

// Gives each test a fresh form with a panel, and the recording opener around them. As a member the
// opener outlives TearDown, so closing the windows still happens with the script in place.
class Webbrow : public ::testing::Test {
protected:
    TOeffner oeffner;
    TqkForm* form = nullptr;
    TqkWebbrow* panel = nullptr;
    ToSetupExtern altExtern;

    void SetUp() override {
        // The settings are shared by the whole program, so a copy is kept here and written back in
        // TearDown.
        altExtern = *Setups().getExtern();
        form = new TqkForm(Application, false);
        form->SetClientSize(640, 400);
        panel = new TqkWebbrow(form);
        panel->SetParent(form);
        panel->SetAlign(alClient);
    }
    void TearDown() override {
        // The separate window is a global that only some tests create; deleting a null pointer
        // does nothing. The panel is owned by the form and goes with it.
        delete webbrowserextern;
        delete form;
        Setups().setExtern(altExtern);
    }
    // Runs the queued results until none is left. It has to loop, because handling one result can
    // start the next script of a series and so queue another.
    void Ergebnisse() {
        while (CheckSynchronize(0)) {
        }
    }
};

TEST_F(Webbrow, OnlyWebAddressesReachTheSystemBrowserWithTheirSpellingKept) {
    panel->NavigateTo(u"www.example.org/a");
    panel->NavigateTo(u"WWW.example.org/b");
    panel->NavigateTo(u" www.example.org/c");
    panel->NavigateTo(u"https://www.example.org/DLØAA");
    panel->NavigateTo(u"file:///etc/passwd");
    panel->NavigateTo(u"javascript:alert(1)");
    EXPECT_EQ(oeffner.Aufrufe(2), (std::vector<std::string>{"http://www.example.org/a", "https://www.example.org/DL0AA"}));
    // navurl holds the last address asked for, even one that was not opened, and in its original
    // spelling. The address sent out has the Ø turned into 0, as getActiveURL shows.
    EXPECT_EQ(panel->navurl, u"javascript:alert(1)");
    panel->NavigateTo(u"https://www.example.org/DLØAA");
    EXPECT_EQ(panel->navurl, u"https://www.example.org/DLØAA");
    EXPECT_EQ(panel->getActiveURL(), u"https://www.example.org/DL0AA");
    panel->Reload();
    EXPECT_TRUE(panel->navurl.empty());
}

// Only the second entry counts. The first matches by its host but is never counted, and "/db/"
// occurs twice in the address yet adds just 1.
TEST_F(Webbrow, ACallBookIsCountedOnceForEachAddressAndTheFirstNever) {
    ToSetupExtern x = *Setups().getExtern();
    // Clears the ten entries first, so that paths and counters from the settings can't match or
    // add anything.
    for (Integer i = 1; i <= 10; ++i) x.Callbook.EinCB[i] = {};
    x.Callbook.EinCB[1].Pfad = u"example.org";
    x.Callbook.EinCB[2].Pfad = u"/db/";
    x.Callbook.EinCB[3].Pfad = u"nirgends";
    Setups().setExtern(x);
    panel->NavigateTo(u"https://example.org/db/x/db/");
    const ToSetupExtern& n = *Setups().getExtern();
    EXPECT_EQ(n.Callbook.EinCB[1].HeuteWeb, 0);
    EXPECT_EQ(n.Callbook.EinCB[2].HeuteWeb, 1);
    EXPECT_EQ(n.Callbook.EinCB[3].HeuteWeb, 0);
    EXPECT_EQ(n.Callbook.EinCB[4].HeuteWeb, 0);  // an empty address part never matches
}

// The favourite's stored address is plain http in both halves. With https_alle set the secure page
// opens, without it the plain one, and the longer "callsign.htm" address also ends at "/db/".
TEST_F(Webbrow, TheOldCallBookFavouriteOpensItsSecurePageAndStartsTheLogin) {
    ToSetupExtern x = *Setups().getExtern();
    x.Web.https_alle = true;
    x.Callbook.alteversion = false;
    Setups().setExtern(x);
    TMenuItem item(nullptr);
    item.SetHint(u"http://" + TqkWebbrow::QRZHost + u"/db/");
    panel->ShowFavoriten(&item);
    EXPECT_EQ(panel->webbrowclick, WBC_QRZ_LOGIN);
    EXPECT_TRUE(panel->istqrzcom);
    EXPECT_EQ(oeffner.Aufrufe(1), (std::vector<std::string>{"https://" + StringToUtf8(TqkWebbrow::QRZHost) + "/db/"}));

    x.Web.https_alle = false;  // secure addresses off: the plain page
    Setups().setExtern(x);
    item.SetHint(u"http://" + TqkWebbrow::QRZHost + u"/callsign.htm?callsign=");
    panel->ShowFavoriten(&item);
    // Waits for the second call and looks at that one, since the file still holds the first.
    EXPECT_EQ(oeffner.Aufrufe(2).at(1), "http://" + StringToUtf8(TqkWebbrow::QRZHost) + "/db/");
}

// Calls ShowWebbrowExtern without name and address: the window then takes the general name, a
// favourites entry with the same address and the page the panel opened last.
TEST_F(Webbrow, TheSeparateWindowTakesTheGeneralNameAndTheFavourites) {
    TPopupMenu menue(form);
    auto* fav = new TMenuItem(&menue);
    fav->SetCaption(u"Beispiel");
    fav->SetHint(u"https://www.example.org/fav");
    menue.Items().Add(fav);
    panel->popupfavoriten = &menue;
    panel->NavigateTo(u"https://www.example.org/seite");
    ASSERT_FALSE(TqkWebbrow::WebbrowExternSichtbar());
    panel->ShowWebbrowExtern(u"", u"");
    ASSERT_TRUE(TqkWebbrow::WebbrowExternSichtbar());
    EXPECT_EQ(panel->kuerzel, u"WBE");
    EXPECT_EQ(webbrowserextern->kuerzel, u"WBE");
    ASSERT_EQ(webbrowserextern->popupfavoriten->Items().Count(), 1);
    EXPECT_EQ(webbrowserextern->popupfavoriten->Items()[0]->Hint(), u"https://www.example.org/fav");
    EXPECT_EQ(webbrowserextern->qkWebbrowExtern->Adresse(), u"https://www.example.org/seite");
    // The first call came from the panel's own NavigateTo, so the window's call is the second.
    EXPECT_EQ(oeffner.Aufrufe(2).back(), "https://www.example.org/seite");
}

// Locking leaves the panel enabled, while the callback still receives the false. The stop button
// stays off even when it is asked for.
TEST_F(Webbrow, TheSystemBrowserIsNeverLockedButTheOwnerHearsTheState) {
    std::vector<bool> gehoert;
    panel->onFreigabeWebbrowser = [&](bool b) { gehoert.push_back(b); };
    panel->FreigabeWebbrowser(false);
    EXPECT_TRUE(panel->Enabled());
    EXPECT_EQ(gehoert, std::vector<bool>{false});
    panel->SetShowBtnAbbruch(true);
    EXPECT_FALSE(panel->ShowBtnAbbruch());
}

TEST(WebbrowSkript, ResultsAreDecodedAsAnEngineDeliversThem) {
    // A raw result as delivered and the text expected from it. The rows cover outer quotes, "+" as
    // a blank, escapes as UTF-8 bytes (%C3%BC gives one ü), doubled quotes, a doubled percent
    // sign, and broken or cut-off escapes that stay as they are.
    struct Fall {
        const char16_t* roh;
        const char16_t* text;
    } faelle[] = {
        {u"\"abc%20d\"", u"abc d"},
        {u"a+b", u"a b"},
        {u"\"%C3%BC\"", u"ü"},
        {u"\"sagt \"\"ja\"\"\"", u"sagt \"ja\""},
        {u"100%%", u"100%"},
        {u"\"50%zz\"", u"50%zz"},  // no valid escape: the "%" stays
        {u"%4", u"%4"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TqkWebbrow::DecodiereSkriptErgebnis(f.roh), f.text) << StringToUtf8(f.roh);
}

// Checks that the next script starts only when a result comes in, and which marker webbrowclick
// ends with: the first one passed for a real last result, the second after "null".
TEST_F(Webbrow, ASeriesRunsOneScriptPerResultAndEndsOnTheLastOne) {
    std::vector<String> gestartet;
    panel->Ansicht().ergebnis = nullptr;  // results come from the test, as an engine hands them over
    const TqkWebbrow::TSerie serie{u"s1", u"s2", u"s3"};
    panel->DoEdgeScriptSerie(&serie, WBC_EQSL_INBOX, WBC_EQSL_LOGIN, WBC_NONE);
    EXPECT_EQ(panel->scriptlast, u"s1");
    panel->ScriptErgebnis(0, u"\"1\"");
    EXPECT_EQ(panel->scriptlast, u"s2");
    // For "null" the number that comes with it is kept as the result, here "5". The series goes on
    // to its third script all the same.
    panel->ScriptErgebnis(5, u"null");
    EXPECT_EQ(panel->lastscriptresult, u"5");
    EXPECT_EQ(panel->webbrowclick, WBC_EQSL_LOGIN);
    EXPECT_EQ(panel->scriptlast, u"s3");
    panel->ScriptErgebnis(0, u"\"%zz\"");  // a bad escape no longer stops the series
    EXPECT_EQ(panel->webbrowclick, WBC_EQSL_INBOX);
    EXPECT_FALSE(panel->scriptserie.has_value());

    // A failed condition runs the alternative series after setting the failure marker.
    const TqkWebbrow::TSerie a{u"a1"}, b{u"b1", u"b2"};
    // The condition is itself a script. Its "false" selects the second list, so b1 starts and a1
    // doesn't run.
    panel->DoEdgeScriptSerieBedingt2(u"cond", &a, &b, WBC_LOTW_UPSEITE, WBC_LOTW_UPLOGIN, WBC_NONE);
    panel->ScriptErgebnis(0, u"false");
    EXPECT_EQ(panel->webbrowclick, WBC_LOTW_UPLOGIN);
    EXPECT_EQ(panel->scriptlast, u"b1");
    panel->ScriptErgebnis(0, u"1");
    EXPECT_EQ(panel->scriptlast, u"b2");

    // A held condition runs its script; a submit answering "null" leaves the marker.
    panel->DoEdgeScriptBedingt(u"cond", u"document.forms[0].submit()", WBC_DCL_LOGSEITE, WBC_DCL_LOGIN_LOG, WBC_NONE);
    panel->ScriptErgebnis(0, u"true");
    EXPECT_EQ(panel->webbrowclick, WBC_DCL_LOGSEITE);
    EXPECT_EQ(panel->scriptlast, u"document.forms[0].submit()");
    panel->ScriptErgebnis(0, u"null");
    EXPECT_EQ(panel->webbrowclick, WBC_DCL_LOGSEITE);

    // With no list and no series held nothing starts.
    panel->DoEdgeScriptSerie(nullptr, WBC_NONE, WBC_NONE, WBC_NONE);
    EXPECT_EQ(panel->scriptlast, u"document.forms[0].submit()");
}

// Of the four scripts only the two spelled exactly "x()" call the procedure; a trailing blank or a
// capital letter is enough to miss. It stays registered after its first run, hence two entries.
TEST_F(Webbrow, TheNamedResultProcedureRunsOnlyForItsExactScript) {
    panel->Ansicht().ergebnis = nullptr;
    std::vector<String> ergebnisse;
    panel->ProcNachScript_Script = u"x()";
    panel->ProcNachScript_Proc = [&](TqkWebbrow*, bool mit, const String& e) { ergebnisse.push_back((mit ? u"+" : u"-") + e); };
    for (const char16_t* s : {u"x()", u"x() ", u"X()", u"x()"}) {
        panel->DoEdgeScript(s, WBC_NONE, WBC_NONE, WBC_NONE);
        panel->ScriptErgebnis(0, u"\"r\"");
    }
    EXPECT_EQ(ergebnisse, (std::vector<String>{u"+r", u"+r"}));
}

// Asks for elements, text and saving where no document can be reached, and then checks through the
// log that a series still runs to its end when each script is answered with "null".
TEST_F(Webbrow, TheSystemBrowserAnswersNoDocumentAndEveryScriptWithNull) {
    EXPECT_EQ(panel->SetElementTextI(0, u"locator", u"JO31", true, true), 1);
    EXPECT_EQ(panel->ClickElementI(0, u"Calculate", true, false), 1);
    EXPECT_FALSE(panel->FindeElementI(0, u"locator"));
    EXPECT_TRUE(panel->getDocumentTextI().empty());
    EXPECT_FALSE(panel->SaveAsMHT2(u"https://www.example.org/", u"/tmp/x.htm", false));

    const bool alt = ProtokollAktiv;
    ProtokollAktiv = true;
    const std::string protokoll = StringToUtf8(Setups().DirTemp()) + "/WEBBROWPROTOKOLL.TXT";
    // A log from before would mix its lines into the comparison at the end.
    std::filesystem::remove(protokoll);
    const std::string ziel = (std::filesystem::temp_directory_path() / "kv_webbrow_seite.htm").string();
    bool weiter = false;
    // The callback must not run and the file must not appear, because there is no page text to
    // save.
    panel->SaveAsHTML(Utf8ToString(ziel), [&](const String&) { weiter = true; });
    const TqkWebbrow::TSerie serie{u"s1", u"s2"};
    panel->DoEdgeScriptSerie(&serie, WBC_EQSL_INBOX, WBC_EQSL_LOGIN, WBC_NONE);
    // The answers are queued for the main thread; without this the series would not get past its
    // first script.
    Ergebnisse();
    ProtokollAktiv = alt;
    EXPECT_FALSE(weiter);
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_EQ(panel->scriptlast, u"s2");  // both ran, each answered "null"
    EXPECT_EQ(panel->webbrowclick, WBC_EQSL_LOGIN);
    std::ifstream in(protokoll);
    std::vector<std::string> zeilen;
    // Cuts the first 12 characters from each longer line, so that the comparison covers only the
    // text behind that prefix.
    for (std::string z; std::getline(in, z);) zeilen.push_back(z.size() > 12 ? z.substr(12) : z);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"save in " + ziel, "ScriptExS1 null", "ScriptExS2", "ScriptExS1 null",
                                                "ScriptExS2"}));
}

}  // namespace
