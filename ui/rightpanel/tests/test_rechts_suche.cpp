// The closing chapters of a panel, the settings search over the panel's own index, the functions
// and the other areas, and opening a hit.
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "ui/lists/such_panel.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/rightpanel/lexikon_rolle.h"
#include "ui/rightpanel/tests/common/rechts_fixture.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using namespace kvtest_rechts;

const TNotifyEvent kLeer;

// Counts the entries of a comma text as the string list reads it: a quoted entry counts once even
// with blanks or commas inside, and an empty text gives 0. The panel keeps the items of its
// chapters in this form.
size_t Items(const String& s) {
    TStringList l;
    l.SetCommaText(s);
    return size_t(l.Count());
}

class RechtsRestTest : public RechtsTest {};

TEST_F(RechtsRestTest, TheClosingChaptersFollowTheAreaAndTheStoredRecentSettings) {
    // Seven entries are stored for area 11 but only five are taken over: the fifth slot holds e,
    // while f and g drop out.
    SchreibeRegistryString(u"KV", u"7", u"Rechts11", u"a[1],b[1],c[1],d[1],e[1],f[1],g[1]", 0);
    struct Fall {
        enumHauptModul modul;
        bool mit;
        // Tells whether the chapter element is created, not whether it has entries. The last case
        // gets the chapter although this test stores nothing for that area.
        bool zuletzt;
        size_t themen;
    } faelle[] = {{eHauptModul_LE, true, true, 8},
                  {eHauptModul_Sonst, true, false, 0},
                  {eHauptModul_Update, false, false, 0},
                  {eHauptModul_Baken, true, true, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.modul));
        NeuesPanel(f.modul);
        p->AddStdGruppe(u"Farben", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        p->AddStdEndGruppe();
        p->AddStdRest(f.mit);
        // An element number of 0 means that the chapter was not created, so code must check it
        // before using it as an index.
        EXPECT_EQ(p->ID_KapitelBtn_Zuletztbesucht != 0, f.zuletzt);
        if (f.zuletzt) {
            EXPECT_EQ(U(p->arr[p->ID_KapitelBtn_Zuletztbesucht].Caption), StringToUtf8(Uebersetze(u"Meine letzten Einstellungen")));
            EXPECT_FALSE(p->arr[p->ID_KapitelBtn_Zuletztbesucht].visible);
        }
        if (f.modul == eHauptModul_LE) {
            EXPECT_EQ(U(p->arrZuletztBesucht[4].anzeigecaption1), "e");
            EXPECT_EQ(Items(p->szuletztbesucht), 5u);
        }
        EXPECT_EQ(Items(p->sLexikon), f.themen);
        EXPECT_EQ(p->ID_KapitelBtn_Lexikon != 0, f.themen > 0);
        EXPECT_GT(p->ID_Absatz_Lexikon, 0);
        EXPECT_FALSE(p->arr[p->ID_Ueberschrift_Lexikon].visible);
        // The three result chapters are created in every case but stay hidden. A search then only
        // has to fill and show them, without describing the panel again.
        for (Integer id : {p->ID_KapitelBtn_Suchergebnis_akt, p->ID_KapitelBtn_Suchergebnis_Funktionen,
                           p->ID_KapitelBtn_Suchergebnis_Weitere}) {
            ASSERT_GT(id, 0);
            EXPECT_EQ(p->arr[id].Feldattribut, eRechtsCtrlKapitel);
            EXPECT_FALSE(p->arr[id].visible);
        }
        bool eule = false;
        for (const TRechtsCtrlRec& e : p->arr) eule = eule || e.Caption == Uebersetze(u"Informationen (EULE)");
        EXPECT_TRUE(eule);
        EXPECT_TRUE(p->arr[p->ID_Image_Eule].visible);
        EXPECT_FALSE(p->arr[p->ID_Link_EuleLog].visible);
    }
    // Full result arrays show at most 10, 20 and 20 items; a main entry carries its mark.
    for (auto& r : p->arrSuchergebnis_Akt) r.anzeigecaption1 = u"x";
    for (auto& r : p->arrSuchergebnis_Funktionen) r.anzeigecaption1 = u"y";
    for (auto& r : p->arrSuchergebnis_Weitere) r.anzeigecaption1 = u"z";
    p->arrSuchergebnis_Akt[0].haupt = true;
    // The reset clears the described elements but not the result arrays, so the closing chapters
    // can be built again from the hits already found.
    p->ResetArr(false);
    p->AddStdRest(false);
    EXPECT_EQ(Items(p->ssuchergebnis_Akt), 10u);
    EXPECT_EQ(Items(p->ssuchergebnis_Funktionen), 20u);
    EXPECT_EQ(Items(p->ssuchergebnis_Weitere), 20u);
    // The item is quoted in the comma text, so the mark of a main entry comes second, right after
    // the quotation mark.
    EXPECT_EQ(U(p->ssuchergebnis_Akt).substr(0, 2), "\"#");
}

// Replaces the program's lists of functions and settings with small ones, so that each hit and its
// rank can be worked out by hand. The panel of area 10 gets its own groups for the search over its
// index.
class RechtsSucheTest : public RechtsTest {
protected:
    TStringList funktionen, einstellungen;
    // Counts how often the function list is fetched, which stands for the number of searches run.
    int laeufe = 0;
    Integer versteckt = 0;

    void SetUp() override {
        RechtsTest::SetUp();
        // The learned choices are written to this folder, so every run starts without any. The
        // slash is needed because the file name is simply appended.
        oSetups->getDirs()->DirEinstellungen = Utf8ToString(tmp.path()) + u"/";
        RechtsSucheDienste().Funktionen = [this]() -> const TStringList* {
            ++laeufe;
            return &funktionen;
        };
        RechtsSucheDienste().Einstellungen = [this]() -> const TStringList* { return &einstellungen; };
        // The fifth field is the function's number, the sixth its caption and the last its search
        // words. The second row, for example, opens as number 5, Band wählen.
        for (const char16_t* z : {u"11;QSO-Eingabe;-1;;4;Logbuch starten;;START LOGBUCH",
                                  u"11;QSO-Eingabe;-1;;5;Band wählen;;BAND",
                                  u"11;QSO-Eingabe;-1;;6;Neues Band;;BAND",
                                  u"11;QSO-Eingabe;-1;;7;Druck;;~RAHMEN DRUCK"})
            funktionen.Add(z);
        // Here the fourth field is the caption of the group. The last row belongs to area 10, the
        // panel's own, and is there to be left out of the further settings.
        for (const char16_t* z : {u"11;QSO-Eingabe;5;Anzeige;0;;6;RAHMEN", u"11;QSO-Eingabe;9;Listen;0;;10;RAHMEN",
                                  u"10;QSO-Liste;3;Farben;0;;4;RAHMEN"})
            einstellungen.Add(z);
        NeuesPanel(eHauptModul_Log);
        // Eleven groups are one more than the list of own hits can take, so the limit of ten
        // really has to cut.
        for (int k = 0; k < 11; ++k) {
            p->AddStdGruppe(u"Gruppe " + IntToStr(k), u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
            p->AddStdSwitch(u"Rahmen zeigen", &b, kLeer, false, false, eRechtsCtrlEinstellungenMitte);
            p->AddStdEndGruppe();
        }
        p->AddStdGruppe(u"Versteckt", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        // This is the number of the row that leads to the group. The group element itself follows
        // directly, which is why the checks use this number plus 1.
        versteckt = p->GetLastID();
        p->AddStdSwitch(u"Unsichtbar", &b, kLeer, false, false, eRechtsCtrlEinstellungenMitte);
        // Works on the element added last, so the switch is hidden and not the row of its group.
        p->SetLastAddVisible(false);
        p->AddStdEndGruppe();
        p->AddStdRest(false);
    }
    void TearDown() override {
        // The services hold functions that point into this fixture, so they are replaced before it
        // is destroyed. The dialog hooks go too, as they refer to local variables of the tests.
        RechtsSucheDienste() = TRechtsSucheDienste{};
        SetMessageDialogHooks({});
        RechtsTest::TearDown();
    }
    // Calls the search directly and so avoids the delay that follows typing.
    void Suche(const char16_t* text) {
        p->Suchfeld = text;
        p->Suche(nullptr);
    }
    bool b = false;
};

TEST_F(RechtsSucheTest, KeywordGatesDecideWhichListsAreSearched) {
    // The cases run one after another on the same panel, so each search must also empty the lists
    // of the one before. The second case, for instance, has to remove the own hits of the first.
    struct Fall {
        const char16_t* text;
        bool akt, fkt, weitere;
    } faelle[] = {{u"Rahmen", true, false, true},       // the function's "~RAHMEN" keeps it out
                  {u"start", false, true, false},       // run something: functions only
                  {u"rahmen einstell", true, false, true},
                  {u"option rahmen", true, false, true},
                  {u"einstell start", false, false, false},
                  {u"", false, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U(f.text));
        Suche(f.text);
        EXPECT_EQ(!p->ssuchergebnis_Akt.empty(), f.akt);
        EXPECT_EQ(!p->ssuchergebnis_Funktionen.empty(), f.fkt);
        EXPECT_EQ(!p->ssuchergebnis_Weitere.empty(), f.weitere);
        // A chapter is shown exactly when its list has hits, so no empty heading remains.
        EXPECT_EQ(p->arr[p->ID_KapitelBtn_Suchergebnis_akt].visible, f.akt);
    }
}

TEST_F(RechtsSucheTest, ScoresOrderTheHitsAndTheListsKeepTheirLimits) {
    Suche(u"rahmen");
    // Eleven matching groups give ten hits; the hidden element's group is none of them.
    size_t n = 0;
    for (const auto& r : p->arrSuchergebnis_Akt) {
        // The array has a fixed size, and a slot without a caption is unused.
        if (r.anzeigecaption1.empty()) continue;
        ++n;
        EXPECT_NE(r.grknr, versteckt + 1);
    }
    EXPECT_EQ(n, 10u);
    // The panel's own area (10) never appears among the further settings.
    for (const auto& r : p->arrSuchergebnis_Weitere) EXPECT_NE(r.modulnr, eHauptModul_Log);
    EXPECT_EQ(U(p->arrSuchergebnis_Weitere[0].anzeigecaption1), "QSO-Eingabe");
    // A word at the start of the caption counts twice.
    Suche(u"band");
    // Both functions have BAND as their search word, so that gives no lead. Only the place of the
    // word in the caption puts Band wählen before Neues Band.
    EXPECT_EQ(U(p->arrSuchergebnis_Funktionen[0].fktcaption), "Band wählen");
    EXPECT_EQ(U(p->arrSuchergebnis_Funktionen[1].fktcaption), "Neues Band");
    // A hidden group's element makes no hit.
    Suche(u"unsichtbar");
    EXPECT_TRUE(p->ssuchergebnis_Akt.empty());
}

TEST_F(RechtsSucheTest, AnotherAreasHitAsksFirstAndIsRankedFirstNextTime) {
    std::vector<String> fragen;
    TMessageDialogHooks h;
    h.JaNeinFrage = [&](const String&, const String&, const String& frage, bool, bool) {
        fragen.push_back(frage);
        // The value 7 is the dialog answer No.
        return 7;
    };
    SetMessageDialogHooks(h);
    Suche(u"rahmen");
    // Two rows of area 11 are left, and Anzeige starts in the second slot. Its move to the first
    // slot below can therefore only come from the learned choice.
    ASSERT_EQ(U(p->arrSuchergebnis_Weitere[1].grkcaption), "Anzeige");
    // The second argument names the list: 1 own panel, 2 recent settings, 3 functions, 4 further
    // settings. The first is the slot in that list.
    p->OeffneSuchergebnis(1, 4);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(U(fragen[0]), U(Uebersetze(u"Fensterwechsel zu")) + " \"QSO-Eingabe\" ?");
    // No opens nothing but the choice is learned.
    EXPECT_TRUE(!p->TimerSuchergebnis_alle || !p->TimerSuchergebnis_alle->Enabled());
    Suche(u"rahmen");
    EXPECT_EQ(U(p->arrSuchergebnis_Weitere[0].grkcaption), "Anzeige");
}

TEST_F(RechtsSucheTest, LearnedHitsOutsideWindows1252OrWithALineBreakCountAgainAfterTheFileIsRead) {
    TMessageDialogHooks h;
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return 7; };
    SetMessageDialogHooks(h);
    // The first caption starts with the searched word and so leads at the beginning. The other two
    // have no search words and are found by their captions alone, one with a line break and one
    // with letters from two scripts.
    for (const char16_t* z : {u"11;QSO-Eingabe;-1;;8;Журнал открыть;;ЖУРНАЛ", u"11;QSO-Eingabe;-1;;9;Das Журнал\r\nzeigen;;",
                              u"11;QSO-Eingabe;-1;;10;Das Журнал łączyć;;"})
        funktionen.Add(z);
    // The search for two words finds both in the second row but only one in the first, so the row
    // with the line break starts behind.
    for (const char16_t* z : {u"11;QSO-Eingabe;14;Zwei\r\nZeilen;0;;15;ЖУРНАЛ", u"11;QSO-Eingabe;12;Журнал;0;;13;ЖУРНАЛ РАМКА"})
        einstellungen.Add(z);
    // Each hit below is not the first one until it was opened; then the next search, which reads
    // the file again, puts it first.
    struct Fall {
        Integer liste;  // 3 functions, 4 further settings
        const char16_t* caption;
        const char16_t* suche;
    } const faelle[] = {{3, u"Das Журнал łączyć", u"журнал"},
                        {3, u"Das Журнал\r\nzeigen", u"журнал"},
                        {4, u"Zwei\r\nZeilen", u"журнал рамка"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U(f.caption));
        // Reads the panel's current arrays at each call, so the same function gives the slot
        // before and after learning. A missing caption gives -1.
        auto platz = [&] {
            const auto& liste = f.liste == 3 ? p->arrSuchergebnis_Funktionen : p->arrSuchergebnis_Weitere;
            for (size_t i = 0; i < liste.size(); ++i)
                if ((f.liste == 3 ? liste[i].fktcaption : liste[i].grkcaption) == f.caption) return Integer(i);
            return Integer(-1);
        };
        Suche(f.suche);
        const Integer vorher = platz();
        // Fails for a missing hit, -1, as well as for one that already leads, 0, since neither
        // could show an effect of learning. In the second case the choice learned in the first
        // still counts for the same word and has to be overtaken.
        ASSERT_GT(vorher, 0);
        p->OeffneSuchergebnis(vorher, f.liste);
        Suche(f.suche);
        EXPECT_EQ(platz(), 0);
    }
}

TEST_F(RechtsSucheTest, FiveInputsInQuickSuccessionRunTheSearchOnce) {
    p->Suchfeld = u"band";
    for (int k = 0; k < 5; ++k) {
        p->SuchpanelTopOnSuche(nullptr);
        // The start time is captured once when the condition is made, so each wait lasts a little
        // over 200 milliseconds. Five of them take more than a second without a search, which
        // shows that every input starts the delay anew.
        WarteBis([start = std::chrono::steady_clock::now()] {
            return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(200);
        });
    }
    EXPECT_EQ(laeufe, 0);
    WarteBis([&] { return laeufe > 0; });
    // Waits a little longer so that a second, late run would still be counted.
    WarteBis([start = std::chrono::steady_clock::now()] {
        return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300);
    });
    EXPECT_EQ(laeufe, 1);
    // A function of the own area opens one tick later, without a question.
    std::vector<std::string> geoeffnet;
    RechtsSucheDienste().OeffneModul = [&](enumHauptModul m, Integer nr, const String& c) {
        geoeffnet.push_back(std::to_string(int(m)) + ":" + std::to_string(nr) + ":" + U(c));
    };
    // The hit belongs to area 11, so the panel is given that area to make the function its own.
    // Otherwise the question about changing the window would come first.
    p->ModulIndex = eHauptModul_LE;
    p->OeffneSuchergebnis(0, 3);
    // Nothing may open inside the call itself; the opening comes from the timer, which the next
    // line waits for.
    EXPECT_TRUE(geoeffnet.empty());
    WarteBis([&] { return !geoeffnet.empty(); });
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], "11:5:Band wählen");
}

TEST_F(RechtsSucheTest, ARecentEntryWhoseTopicIsGoneSaysSo) {
    std::vector<String> hinweise;
    TMessageDialogHooks h;
    h.Hinweis = [&](const String&, const String& ueberschrift, const String&, bool, bool) {
        hinweise.push_back(ueberschrift);
        return false;
    };
    SetMessageDialogHooks(h);
    p->arrZuletztBesucht[0].anzeigecaption_alt = u"Weg";
    p->arrZuletztBesucht[0].grkcaption = u"Weg";
    // The number 9999 lies beyond the elements of this small panel and the caption does not occur
    // either, so neither way of finding the topic succeeds.
    p->arrZuletztBesucht[0].grknr = 9999;
    p->OeffneSuchergebnis(0, 2);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(U(hinweise[0]), StringToUtf8(Uebersetze(u"Das Thema wurde nicht gefunden.")));
}

// On a real window: an own group opens at once and the choice is learned; the info page asks the
// lexicon.
class RechtsSucheFensterTest : public RechtsRahmenTest {
protected:
    bool an = false;
    Integer gruppe = 0;
};

TEST_F(RechtsSucheFensterTest, AnOwnGroupOpensAtOnceAndTheInfoPageShowsTheLexiconPage) {
    oSetups->getDirs()->DirEinstellungen = Utf8ToString(tmp.path()) + u"/";
    Fenster(1000, 700);
    // The description runs again whenever the panel is described, so the group's number is set
    // anew each time and fits the current build.
    f->beschreibung = [this](TRechtsCtrlBasis& r) {
        r.AddStdHeader(u"QSO-Liste", u"");
        r.AddStdGruppe(u"Farben", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        gruppe = r.GetLastID() + 1;
        r.AddStdSwitch(u"Zeilen einfärben", &an, kLeer, false, false, eRechtsCtrlEinstellungenMitte);
        r.AddStdEndGruppe();
        r.AddStdRest(true);
    };
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    ASSERT_NE(p->suchpaneltop, nullptr);
    // The text is entered in the search control and not in the panel's field, so this also checks
    // that the search picks it up from there.
    p->suchpaneltop->SetEingabe(u"einfärben");
    p->Suche(nullptr);
    // The word occurs only in the caption of the switch, yet the hit names the group around it,
    // because a group is what can be opened.
    ASSERT_EQ(U(p->arrSuchergebnis_Akt[0].anzeigecaption1), "Farben");
    EXPECT_TRUE(p->arr[p->ID_KapitelBtn_Suchergebnis_akt].visible);
    PumpeLayout();
    SaveFormScreenshot(f.get(), u"rechts_suche_ergebnisse");
    p->OeffneSuchergebnis(0, 1);
    EXPECT_EQ(p->aktGruppeID, gruppe - 1);
    // The file is read directly after opening, so the choice must be written at once and not only
    // when the panel closes.
    std::ifstream in(StringToUtf8(oSetups->getDirs()->DirEinstellungen) + "suche.dat");
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("::e::Farben"), std::string::npos);

    // The info page: without a lexicon entry the browser shows nothing.
    p->BtnRechtsInfosClick(nullptr);
    // With the info page in front, the same search call also asks the lexicon and loads a page
    // into the browser.
    p->Suche(nullptr);
    ASSERT_FALSE(geladen.empty());
    EXPECT_EQ(U(geladen.back()), "about:blank");
    struct TEintrag final : ILexikon {
        // Reports an entry but writes no page. That is enough here, because only the address
        // handed to the browser is checked.
        bool LexikonGetHTML(const String&) override { return true; }
    } lexikon;
    TRolleEinsatz<ILexikon> einsatz(LexikonRolle(), lexikon);
    p->Suche(nullptr);
    EXPECT_EQ(geladen.back(), oSetups->DirTemp() + u"eule.htm");
    EXPECT_TRUE(p->arr[p->ID_Ueberschrift_Lexikon].visible);
    // The services are shared by the tests and this fixture has no teardown of its own, so the
    // test puts them back itself.
    RechtsSucheDienste() = TRechtsSucheDienste{};
}

}  // namespace
