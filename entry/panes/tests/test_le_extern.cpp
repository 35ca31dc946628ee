// The entry's look-ups: the district lists refuse an entity without districts and take only a
// district of that entity, the mode pick adjusts the reports, the FT8 band pick takes the last
// FT8 frequency of the band; and the label print of the current QSO.
#include "test_call_fixture.h"
#include "foundation/dictionary.h"
#include "ui/menus/tests/common/internet_einsatz.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"

#include "core/settings/setups.h"
#include "entry/panes/le_auswahllisten_rolle.h"
#include "entry/panes/le_control_extern.h"
#include "entry/panes/le_diplome_rolle.h"
#include "ui/layout/label_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"
#include "platform/vcl/forms.h"
#include "tables/districts/dok_ldk.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/ref/band_table.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Gives std::string in UTF-8, so that the checks can compare with plain char literals and print
// readable text when they fail.
std::string U(const String& s) { return StringToUtf8(s); }

// Each test gets a shown entry window w and a controller x built on it. Message dialogs are
// replaced by hooks that record: error texts go to fehler, questions to fragen. A test that needs
// a pick list fills the callbacks of listen and calls SetzeListen(); one that needs other answers
// sets its own hook on top.
class ExternTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        // Starts from the hooks already in place and replaces two of them, so the other dialogs
        // keep the behaviour they had before.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [this](const String& t) { fehler.push_back(U(t)); };
        h.JaNeinFrage = [this](const String&, const String&, const String& f, bool, bool) {
            fragen.push_back(U(f));
            // No is the standing answer. A test that needs a Yes replaces JaNeinFrage itself, as
            // the DXCC pick does.
            return Integer(mrNo);
        };
        SetMessageDialogHooks(h);
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        // Lets the messages queued by Show() run before the controller is built on the window.
        Application->ProcessMessages();
        x = std::make_unique<TLEControlExtern>(w.get());
    }
    void TearDown() override {
        x.reset();
        w.reset();
        LEAuswahlHooks() = {};
        listenEinsatz.reset();
        CallTest::TearDown();
    }
    // Stands in for the reference data editors' pick lists: the test says what each one does.
    struct TListen final : ILEAuswahllisten {
        std::function<TLEAuswahl(TLogEingabeAM*, enumLEListe, const String&, const String&)> liste;
        std::function<void(TLogEingabeAM*, enumLEListe, const String&, const String&, TqkPanel*, TControl*, bool,
                           std::function<void(const TLEAuswahl&)>)>
            aufPanel;
        std::function<void(enumLEListe)> beende;
        TLEAuswahl Liste(TLogEingabeAM* o, enumLEListe a, const String& f, const String& s) override {
            // Without a callback the pick answers an empty choice.
            return liste ? liste(o, a, f, s) : TLEAuswahl{};
        }
        void ListeAufPanel(TLogEingabeAM* o, enumLEListe a, const String& f, const String& s, TqkPanel* p, TControl* r,
                           bool k, std::function<void(const TLEAuswahl&)> fertig) override {
            // Without a callback fertig is dropped uncalled, so the caller gets no choice at all.
            // Otherwise it is moved on, which lets a test keep it, look at the open panel and
            // answer later.
            if (aufPanel) aufPanel(o, a, f, s, p, r, k, std::move(fertig));
        }
        void BeendeListe(enumLEListe a) override {
            if (beende) beende(a);
        }
        bool ListeLeer(enumLEListe) override { return false; }
    } listen;
    // Stands after listen on purpose: members are destroyed in reverse order, so the registration
    // ends before the object it was built from.
    std::unique_ptr<TRolleEinsatz<ILEAuswahllisten>> listenEinsatz;
    // Registers the stand-in with what the test gave it.
    void SetzeListen() {
        // Registers once per test; a further call does nothing. Callbacks given to listen after
        // the first call still take effect, because the registered object is listen itself.
        if (!listenEinsatz) listenEinsatz = std::make_unique<TRolleEinsatz<ILEAuswahllisten>>(LEAuswahllistenRolle(), listen);
    }
    std::unique_ptr<TLogEingabeAM> w;
    std::unique_ptr<TLEControlExtern> x;
    std::vector<std::string> fehler, fragen;
};

// A new QSO empties the call-book page (text, birthday, longitude, latitude, search call); the
// other call-book values wait for the next result.
TEST_F(ExternTest, ANewQsoStartsWithAnEmptyCallbookPage) {
    // PreEingabe runs on the window, so the window's own member must hold the real controller; the
    // fixture's x is a separate object.
    if (!dynamic_cast<TLEControlExtern*>(w->LEControlExtern.get())) w->LEControlExtern = std::make_unique<TLEControlExtern>(w.get());
    // All six fields start with the same old text, which tells an emptied field from one left
    // alone. 208 is the counter-check: the next loop leaves it out, and it must still read "alt"
    // afterwards.
    for (Integer nr : {206, 207, 208, 214, 215, 216}) LogeingamFkt().SetText(w.get(), nr, u"alt", false);
    w->PreEingabe(false, false, false, false, false, true);
    for (Integer nr : {206, 207, 214, 215, 216}) EXPECT_EQ(U(LogeingamFkt().GetText(w.get(), nr)), "") << nr;
    EXPECT_EQ(U(LogeingamFkt().GetText(w.get(), 208)), "alt");
}

TEST_F(ExternTest, ADistrictIsPickedOnlyFromTheEntitysDistricts) {
    {
        // Adds B12 for DL only if it is not there yet, so the test works with a filled district
        // table as well as with an empty one. The inner block ends the table object before the
        // controller looks the district up.
        TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushJa);
        if (!t.FindeDXCCDOK(u"DL", u"B12")) {
            t.Clear();
            t.SetDXCC(u"DL");
            t.SetNr(u"B12");
            t.SetName(u"Test-Ortsverband");
            ASSERT_TRUE(t.Add(eDBAddStd));
        }
    }
    std::vector<std::string> gefragt;
    String antwort = u"B12";
    // Notes each pick as "kind:filter" and reads antwort at the time of the call, so changing that
    // variable changes the next pick.
    listen.liste = [&](TLogEingabeAM*, enumLEListe art, const String& filter, const String&) {
        gefragt.push_back(std::to_string(int(art)) + ":" + U(filter));
        return TLEAuswahl{antwort, String()};
    };
    SetzeListen();
    // With the entity field empty, DistriktDXCC() has no entity to take from the entry and comes
    // back with DL here. The same DL must then arrive as the filter of the list.
    w->Felder.eDXCC_wert->SetText(String());
    EXPECT_EQ(U(x->DistriktDXCC()), "DL");  // the test's own call resolves to nothing
    x->HoleDOK();
    EXPECT_TRUE(fehler.empty());
    ASSERT_EQ(gefragt, std::vector<std::string>{std::to_string(int(eLEListeDOK)) + ":DL"});
    EXPECT_EQ(U(w->Felder.edok_->Text()), "B12");
    antwort = u"Z99";  // not a district of that entity: not taken
    // The list opens and returns Z99; the check against the entity's districts comes after the
    // choice. A refused choice leaves the earlier B12 in place and does not empty the field.
    x->HoleDOK();
    EXPECT_EQ(U(w->Felder.edok_->Text()), "B12");

    // For F both look-ups stop before a list is opened: gefragt stays empty and each of the two
    // reports one error. As fehler is never cleared in this test, the total of two also shows that
    // the refused Z99 raised no message.
    w->Felder.eDXCC_wert->SetText(u"F");
    gefragt.clear();
    x->HoleDOK();
    x->HoleLDK();
    EXPECT_TRUE(gefragt.empty());
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0], StringToUtf8(Uebersetze(u"kein Gebiets-Eintrag zum aktuellen DXCC vorhanden")));
}

TEST_F(ExternTest, AModeChangeAdjustsThePhoneAndDigitalReports) {
    String mode;
    LEAuswahlHooks().ModeAuswahl = [&](TLogEingabeAM*, TControl*) { return mode; };
    // Each row holds the mode before, the mode picked, both reports before and both after. A
    // report changes when it is the usual one of the old mode: from CW to SSB 599 becomes 59, but
    // a 579 given by hand stays. From SSB to FT8 59 becomes 599, while -10 stays.
    struct {
        const char16_t *vor, *neuMode, *rsts, *rstr;
        const char *nachS, *nachR;
    } faelle[] = {
        {u"CW", u"SSB", u"599", u"579", "59", "579"},
        {u"SSB", u"FT8", u"59", u"-10", "599", "-10"},
        {u"CW", u"FM", u"599", u"599", "59", "59"},
        {u"SSB", u"", u"59", u"59", "59", "59"},  // no choice: nothing changes
    };
    for (const auto& f : faelle) {
        w->Felder.eMode->SetText(f.vor);
        w->Felder.ersts->SetText(f.rsts);
        w->Felder.erstr->SetText(f.rstr);
        mode = f.neuMode;
        // No control is needed here: the hook set above ignores it and returns the current value
        // of mode.
        x->HoleMode(nullptr);
        EXPECT_EQ(U(w->Felder.ersts->Text()), f.nachS) << U(f.neuMode);
        EXPECT_EQ(U(w->Felder.erstr->Text()), f.nachR) << U(f.neuMode);
        // In the row without a choice just the two reports are compared.
        if (!mode.empty()) EXPECT_EQ(U(w->Felder.eMode->Text()), U(mode));
    }
}

TEST_F(ExternTest, TheFT8BandPickTakesTheLastFT8FrequencyOfThatBand) {
    const auto datei = std::filesystem::path(StringToUtf8(Setups().DirTemp())) / "LastFT8Freq.dat";
    // Each line of the file begins with the one-character code of its band, directly followed by
    // the frequency. The constructor makes a string of that single character.
    const String code(1, Baender().BandName2Code(u"20m"));
    {
        // The inner block closes the stream, so both lines are on disk before BandFrequenz reads
        // them. Both belong to 20 m, and the later 14,076 must win over 14,090.
        std::ofstream o(datei, std::ios::trunc);
        o << StringToUtf8(code) << "14,090\r\n" << StringToUtf8(code) << "14,076\r\n";
    }
    // The band table's own FT8 frequency, expected when the file cannot be read or has no usable
    // line for the band.
    const double standard = Baender().BandName2Freq(u"20m", u"FT8");
    EXPECT_DOUBLE_EQ(TLEControlExtern::BandFrequenz(u"20m", u"FT8", Utf8ToString(datei.string())), 14.076);
    // For CW the same file is ignored although it has lines for 20 m; the band table answers.
    EXPECT_DOUBLE_EQ(TLEControlExtern::BandFrequenz(u"20m", u"CW", Utf8ToString(datei.string())),
                     Baender().BandName2Freq(u"20m", u"CW"));
    EXPECT_DOUBLE_EQ(TLEControlExtern::BandFrequenz(u"20m", u"FT8", u"/nonexistent/LastFT8Freq.dat"), standard);
    // A line's frequency counts only inside its band; any other is passed over, and an earlier
    // line of the band stays.
    struct Fall {
        // zeile is written behind the band code, below a good line with 14,076. "7,074" is a
        // proper number but lies outside 20 m, so 14.076 stays. "14,074" and "14.078" lie inside
        // and replace it, which also shows that both comma and point work as decimal separator.
        const char* zeile;
        double erwartet;
    } const faelle[] = {
        {"e308", 14.076}, {"308", 14.076},  {"1e308", 14.076}, {"7,074", 14.076}, {"-14,074", 14.076},
        {"abc", 14.076},  {"", 14.076},     {"14,074", 14.074}, {"14.078", 14.078},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        {
            std::ofstream o(datei, std::ios::trunc);
            o << StringToUtf8(code) << "14,076\r\n" << StringToUtf8(code) << f.zeile << "\r\n";
        }
        EXPECT_DOUBLE_EQ(TLEControlExtern::BandFrequenz(u"20m", u"FT8", Utf8ToString(datei.string())), f.erwartet);
    }
    {
        std::ofstream o(datei, std::ios::trunc);
        // Here no good line comes before the unusable one, so there is nothing to keep and the
        // band table's value is the answer.
        o << StringToUtf8(code) << "e308\r\n";
    }
    EXPECT_DOUBLE_EQ(TLEControlExtern::BandFrequenz(u"20m", u"FT8", Utf8ToString(datei.string())), standard);
    {
        // Restores the two good lines for the pick through the window. HoleBand is given no path,
        // so the file must lie under this name in DirTemp().
        std::ofstream o(datei, std::ios::trunc);
        o << StringToUtf8(code) << "14,090\r\n" << StringToUtf8(code) << "14,076\r\n";
    }

    LEAuswahlHooks().BandAuswahl = [](TLogEingabeAM*, TControl*) { return String(u"20m"); };
    w->Felder.eMode->SetText(u"FT8");
    x->HoleBand(w->Felder.efreq1);
    // Compares the six characters of "14,076"; digits that the field may show behind them do not
    // matter.
    EXPECT_EQ(U(w->Felder.efreq1->Text()).substr(0, 6), "14,076");
    // Otherwise a later FT8 band pick would find the frequencies of this test.
    std::filesystem::remove(datei);
}

TEST_F(ExternTest, F9SavesANewQSOFirstAndPrintsItsLabelWithoutAsking) {
    std::vector<std::string> schluessel;
    // Takes the place of the label module and notes the key of each call. An empty key means that
    // the module was handed no QSO.
    struct TLabel final : TLabelDruckNull {
        std::vector<std::string>& schluessel;
        explicit TLabel(std::vector<std::string>& s) : schluessel(s) {}
        Integer LabelModul(TCustomForm*, TdbProject*, const String& k) override {
            schluessel.push_back(U(k));
            return 0;
        }
    } label(schluessel);
    TRolleEinsatz<ILabelDruck> einsatz(LabelDruckRolle(), label);
    // Counted in the same way before and after, because just the difference matters, not what the
    // logbook already holds.
    const Integer vorher = TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
    w->Felder.ecall->SetText(u"DL9LBL");
    // SetUp opened the window with eLEMneu, so the entry is not stored yet. LELabel has to save it
    // first, since the module is given the key of a stored QSO.
    x->LELabel(false);
    EXPECT_EQ(TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String()), vorher + 1);
    EXPECT_TRUE(fragen.empty());
    ASSERT_EQ(schluessel.size(), 1u);
    EXPECT_FALSE(schluessel[0].empty());
    // After saving, the window stays on the stored QSO and is in change mode. That is why the
    // second LELabel call below takes the path with the question.
    EXPECT_EQ(w->Tab().ewie_, eLEMaendern);
    EXPECT_EQ(U(w->Felder.ecall->Text()), "DL9LBL");

    // The stored QSO again: asked, and "no" hands the module no QSO.
    x->LELabel(false);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], StringToUtf8(Uebersetze(u"QSL-Label für aktuelles QSO drucken?")));
    // The No comes from the fixture's hook. The module is called all the same, this time with an
    // empty key, and the unchanged count shows that nothing was saved again.
    ASSERT_EQ(schluessel.size(), 2u);
    EXPECT_TRUE(schluessel[1].empty());
    EXPECT_EQ(TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String()), vorher + 1);
}

}  // namespace

namespace {

TEST(CallbookBild, OnlyHttpsJpegOrPngUnderFiveMegabytesAndASafeName) {
    // The call is put in capitals, slashes and backslashes become underscores, and dots, colons
    // and asterisks are dropped. "..\..\x" thus loses its four dots, keeps two underscores for the
    // two backslashes and ends as "__X-q.jpg". An empty call gives an empty name, without the
    // ending.
    struct {
        const char16_t* call;
        const char* name;
    } namen[] = {{u"dl1abc", "DL1ABC-q.jpg"}, {u"VP2E/DL1ABC/P", "VP2E_DL1ABC_P-q.jpg"},
                 {u"..\\..\\x", "__X-q.jpg"}, {u"DL1A:B*C", "DL1ABC-q.jpg"}, {u"", ""}};
    for (const auto& n : namen) EXPECT_EQ(StringToUtf8(TLEControlExtern::CallbookBildName(n.call)), n.name);
    EXPECT_TRUE(TLEControlExtern::BildAdresseErlaubt(u"https://example.org/p.jpg"));
    EXPECT_FALSE(TLEControlExtern::BildAdresseErlaubt(u"http://example.org/p.jpg"));
    EXPECT_FALSE(TLEControlExtern::BildAdresseErlaubt(u"file:///etc/passwd"));
    // The leading bytes decide, not a file name or a content type. The lengths 8 and 12 are the
    // four JPEG or eight PNG signature bytes plus the four of "rest".
    const std::string jpeg("\xFF\xD8\xFF\xE0rest", 8), png("\x89PNG\r\n\x1a\nrest", 12);
    EXPECT_TRUE(TLEControlExtern::BildDatenErlaubt(jpeg));
    EXPECT_TRUE(TLEControlExtern::BildDatenErlaubt(png));
    EXPECT_FALSE(TLEControlExtern::BildDatenErlaubt("<html>not a picture</html>"));
    EXPECT_FALSE(TLEControlExtern::BildDatenErlaubt(std::string()));
    // 8 bytes plus 5 MiB of filler make 5,242,888 bytes, so the size refuses data whose beginning
    // is a proper JPEG.
    EXPECT_FALSE(TLEControlExtern::BildDatenErlaubt(jpeg + std::string(5 * 1024 * 1024, 'x')));
}

TEST(CallbookAnzeige, TheSourceLineNeedsAnAddressAndEmptyFieldsShowNothing) {
    // A call-book result is a row of strings addressed by index. An unused index stays empty and
    // must not leave a label without a value in the display.
    std::vector<String> r(50);
    r[0] = u"DL1ABC";
    r[1] = u"Berlin";
    r[5] = u"BE";
    r[8] = u"QRZ:";
    r[25] = u"jo62qm";
    // With (true, false) the source line r[8] leads, followed by a spacer line, and the locator is
    // shown in capitals. With (false, true), further down, the source line is missing and r[2] and
    // r[1] share one line.
    auto a = TLEControlExtern::CallbookAnzeige(r, true, false);
    std::vector<std::string> z;
    for (const String& s : a) z.push_back(StringToUtf8(s));
    EXPECT_EQ(z, (std::vector<std::string>{"QRZ:", " ", "Berlin", "State:  BE", "Loc:  JO62QM"}));
    // r[8] still holds "QRZ:", but without r[1] that line no longer leads. The state and the
    // locator are still set, so the list is not empty and its first line can be read.
    r[1].clear();
    a = TLEControlExtern::CallbookAnzeige(r, true, false);
    ASSERT_FALSE(a.empty());
    EXPECT_NE(StringToUtf8(a[0]), "QRZ:");
    r[1] = u"Berlin";
    r[2] = u"Hans";
    EXPECT_EQ(StringToUtf8(TLEControlExtern::CallbookAnzeige(r, false, true)[0]), "Hans, Berlin");
}

TEST_F(ExternTest, AResultForAnotherCallIsIgnoredAndAPictureIsKeptOnlyWhenItIsOne) {
    std::vector<String> r(50);
    r[0] = u"DL1XYZ";
    r[1] = u"Hamburg";
    r[15] = u"https://example.org/bild.jpg";
    std::vector<std::string> geladen;
    std::string antwort = "<html>";
    TLECallbookEinsatz callbook;
    // Returns r as it is at the time of the call, so the changes to r[15] below reach the next
    // request.
    callbook.Ergebnis = [&r] { return r; };
    TInternetEinsatz internet;
    // Answers within the call itself, so everything is finished when callbookauto_eintragen
    // returns. The address and the timeout in milliseconds are noted together.
    internet.Lade = [&](const String& a, Integer ms, std::function<void(const std::string&)> fertig) {
        geladen.push_back(StringToUtf8(a) + " " + std::to_string(ms));
        fertig(antwort);
    };
    x->callbookauto_eintragen(u"DL1ABC", true);
    EXPECT_TRUE(x->eCBCall_.empty());
    EXPECT_TRUE(geladen.empty());
    const std::filesystem::path ordner(StringToUtf8(Setups().getDirs()->DirBildertauschQSL));
    // With an empty folder the path below would be relative to the working directory.
    ASSERT_FALSE(ordner.empty());
    const auto bild = ordner / "DL1XYZ-q.jpg";
    // A picture left by an earlier run would falsify the check that none was written.
    std::filesystem::remove(bild);
    w->aktdbQSOLEHaupt()->LbSet(20, u"Hamburg");
    x->callbookauto_eintragen(u"DL1XYZ", true);
    EXPECT_EQ(StringToUtf8(x->eCBCall_), "DL1XYZ");
    EXPECT_EQ(StringToUtf8(w->Felder.eqth->Text()), "Hamburg");
    ASSERT_EQ(geladen, std::vector<std::string>{"https://example.org/bild.jpg 10000"});
    EXPECT_FALSE(std::filesystem::exists(bild));  // not a picture
    antwort = std::string("\xFF\xD8\xFF\xE0", 4);
    r[15] = u"http://example.org/bild.jpg";
    x->callbookauto_eintragen(u"DL1XYZ", true);
    EXPECT_EQ(geladen.size(), 1u);  // not over https: not fetched
    r[15] = u"https://example.org/bild.jpg";
    // The same address as in the first fetch, now answered with JPEG bytes. The picture is
    // written, so the earlier refusal was not remembered for this call.
    x->callbookauto_eintragen(u"DL1XYZ", true);
    EXPECT_TRUE(std::filesystem::exists(bild));
    std::filesystem::remove(bild);
}

}  // namespace

namespace {

// A DXCC entity picked for the call: the entity and, asked, the entity's locator go into the entry;
// asked again, the call keeps the entity as its own prefix entry.
TEST_F(ExternTest, ADXCCPickAsksForTheLocatorAndForKeepingItForTheCall) {
    TdbPrefix haupt(ePrefix);
    // Here 0 means found. Prefix and locator are read from the table, so the test does not depend
    // on their present values.
    ASSERT_EQ(haupt.FindeDXCC(u"EA8", true), 0);
    const String prefix = haupt.Prefix(), loc = haupt.Loc();
    ASSERT_FALSE(loc.empty());
    listen.liste = [&](TLogEingabeAM*, enumLEListe art, const String&, const String&) {
        return art == eLEListeDXCC ? TLEAuswahl{prefix, u"EA8"} : TLEAuswahl{};
    };
    SetzeListen();
    // EA8AC is the row that separates the two questions: No keeps JN58TD in the entry, Yes stores
    // the call, and the stored entry gets JN58TD too, not the entity's locator. EA8AD has no
    // locator, so the entity's is taken without asking and one question remains.
    struct Fall {
        const char16_t *call, *eloc;
        std::vector<bool> antworten;  // locator, keep (the first only when the entry has a locator)
        const char* locNachher;       // "" for the entity's locator
        bool gespeichert;
    } const faelle[] = {{u"EA8AA", u"JN58TD", {false, false}, "JN58TD", false},
                        {u"EA8AB", u"JN58TD", {true, true}, "", true},
                        {u"EA8AC", u"JN58TD", {false, true}, "JN58TD", true},
                        {u"EA8AD", u"", {true}, "", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U(f.call));
        size_t n = 0;
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [&](const String&, const String&, const String&, bool, bool) {
            // n moves on with each answer used. A question beyond the row's answers gets No and
            // leaves n as it is.
            return Integer(n < f.antworten.size() && f.antworten[n++] ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        w->Felder.ecall->SetText(f.call);
        // Emptied so that the EA8 found afterwards comes from the pick.
        w->Felder.eDXCC_wert->SetText(String());
        w->Felder.eloc->SetText(f.eloc);
        x->HoleDXCC();
        EXPECT_EQ(n, f.antworten.size());
        EXPECT_EQ(U(w->Felder.eDXCC_wert->Text()), "EA8");
        const std::string locNachher = *f.locNachher ? f.locNachher : U(loc);
        EXPECT_EQ(U(w->Felder.eloc->Text()), locNachher);
        TdbPrefix eig(ePrefixEig);
        ASSERT_EQ(eig.FindePrefixPrim(f.call), f.gespeichert);
        if (f.gespeichert) {
            EXPECT_EQ(U(eig.DXCC()), "EA8");
            EXPECT_EQ(U(eig.WAZ()), U(haupt.WAZ()));
            EXPECT_EQ(U(eig.Loc()), locNachher);
            // Removes the call's own prefix entry, which would otherwise take part in later
            // look-ups.
            eig.Delete();
        }
    }
}

}  // namespace

namespace {

// The award check's result opens from "LEDip.rtf" in the temporary folder, only with the check on
// and a hit.
TEST_F(ExternTest, TheAwardResultIsWrittenToLEDipRtfAndShown) {
    const std::string rtf = "{\\rtf1\\ansi Diplom \\'e4}";
    std::vector<std::string> gezeigt;
    // Stands in for the awards module: answers the result and records the file it is shown.
    struct TDiplomProbe final : TLEDiplomeNull {
        const std::string& rtf;
        std::vector<std::string>& gezeigt;
        TDiplomProbe(const std::string& r, std::vector<std::string>& g) : rtf(r), gezeigt(g) {}
        std::string DiplomErgebnisRTF(TdbProject*, TdbQSO&) override { return rtf; }
        void ZeigeCheckergebnis(const String& d) override { gezeigt.push_back(U(d)); }
    } probe(rtf, gezeigt);
    TRolleEinsatz<ILEDiplome> einsatz(LEDiplomeRolle(), probe);
    struct Fall {
        bool pruefung, treffer, zeigt;
    } const faelle[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.pruefung) + std::to_string(f.treffer));
        gezeigt.clear();
        logbuch->neuRecProject().LogVorgabe.filterpruefung = f.pruefung;
        LogeingamFkt().Stand(w.get()).DiplomTreffer = f.treffer;
        x->ZeigeDiplomErgebnis();
        // Stops the test on a wrong count, because gezeigt[0] is read next.
        ASSERT_EQ(gezeigt.size(), f.zeigt ? 1u : 0u);
        if (!f.zeigt) continue;
        const std::filesystem::path datei(gezeigt[0]);
        EXPECT_EQ(datei.filename(), "LEDip.rtf");
        // DirTemp() ends with a slash, which parent_path() drops, so it is put back for the
        // comparison.
        EXPECT_EQ(U(Setups().DirTemp()), datei.parent_path().string() + "/");
        std::ifstream ein(datei, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), rtf);
    }
    LogeingamFkt().Stand(w.get()).DiplomTreffer = false;
}

}  // namespace

namespace {

// In the new layout a pick opens inline on its animated panel beside the field: the entry stays
// usable, the choice comes back through the callback, a second request closes the list without a
// result, and the entry's close ends an open list.
TEST_F(ExternTest, InTheNewLayoutAPickOpensInlineAndASecondRequestClosesIt) {
    // The layout is a global setting; the old value is kept here and put back at the end for the
    // tests that follow.
    const enumFarbschema altSchema = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    struct Aufruf {
        enumLEListe art;
        std::string start;
        TqkPanel* panel;
        TControl* ref;
    };
    std::vector<Aufruf> aufrufe;
    std::vector<enumLEListe> beendet;
    // Holds the callback of the list opened last. The test plays the user with it: the list stays
    // open until fertig is called.
    std::function<void(const TLEAuswahl&)> fertig;
    bool modal = false;
    listen.liste = [&](TLogEingabeAM*, enumLEListe, const String&, const String&) {
        modal = true;
        return TLEAuswahl{};
    };
    SetzeListen();
    listen.aufPanel = [&](TLogEingabeAM*, enumLEListe art, const String&, const String& start, TqkPanel* p,
                                         TControl* ref, bool, std::function<void(const TLEAuswahl&)> f) {
        aufrufe.push_back({art, U(start), p, ref});
        fertig = std::move(f);
    };
    SetzeListen();
    listen.beende = [&](enumLEListe art) { beendet.push_back(art); };
    SetzeListen();

    // altiota is the value the IOTA list starts at, as the start noted below shows.
    x->altiota = "EU-001";
    x->HoleIOTA();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_FALSE(modal);
    EXPECT_EQ(aufrufe[0].art, eLEListeIOTA);
    EXPECT_EQ(aufrufe[0].start, "EU-001");
    EXPECT_EQ(aufrufe[0].ref, w->Felder.eIOTANr);
    TqkPanel* p = aufrufe[0].panel;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(U(p->Name()), "panelAnimIOTA");
    EXPECT_TRUE(p->Visible());
    EXPECT_EQ(p->MinBreite, 300);
    EXPECT_EQ(p->MinHoehe, 500);
    // The choice closes the panel and goes to two places in different form: the field gets EU005,
    // while altiota keeps EU-005 as the start of the next pick.
    fertig(TLEAuswahl{u"EU-005", String()});
    EXPECT_FALSE(p->Visible());
    EXPECT_EQ(U(w->Felder.eIOTANr->Text()), "EU005");  // as the post-processing keeps it
    EXPECT_EQ(x->altiota, "EU-005");

    // A second request while the list is open closes it and takes nothing.
    x->HoleState();
    ASSERT_EQ(aufrufe.size(), 2u);
    TqkPanel* st = aufrufe[1].panel;
    EXPECT_EQ(U(st->Name()), "panelanimState");
    EXPECT_TRUE(st->Visible());
    x->HoleState();
    EXPECT_EQ(aufrufe.size(), 2u);
    EXPECT_FALSE(st->Visible());
    // The list has one entry although the IOTA list was open before: a list that ends with a
    // choice is not ended through BeendeListe.
    EXPECT_EQ(beendet, std::vector<enumLEListe>{eLEListeState});

    // From the options bar the station list stays a dialog; the close ends an open inline list.
    x->HoleStnPrim(true);
    EXPECT_TRUE(modal);
    EXPECT_EQ(aufrufe.size(), 2u);
    x->HoleCounty();
    ASSERT_EQ(aufrufe.size(), 3u);
    EXPECT_TRUE(aufrufe[2].panel->Visible());
    // Leaves just the calls made by the close for the count below.
    beendet.clear();
    x->DoFormCloseOderHide();
    EXPECT_FALSE(aufrufe[2].panel->Visible());
    // The number fits one call for each kind from 0 to eLEListeLDK, so the close does not limit
    // itself to the list that is open.
    EXPECT_EQ(beendet.size(), size_t(eLEListeLDK) + 1);
    Setups().getLayout()->FarbschemaIntern = altSchema;
}

}  // namespace
