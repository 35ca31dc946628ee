// The build of the entry window: its protocol lines and the step a failure stops at, the options
// bar's colour-style choice, the captions and timers the build sets, the start timer's first steps,
// the field settings of a new contest and the calling window brought back when the window goes.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "core/settings/general_switches.h"
#include "entry/window/le_zusatz_hooks.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/styles.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>
#include <vector>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A rig link whose resume fails: the build stops at that step.
struct TFehlerCat : TLENullCat {
    // Only the first call throws. The flag is set before the throw, so every later call on the
    // same link returns quietly and one build sees exactly one failure.
    void CatPause(bool) override {
        if (!aufgerufen) {
            aufgerufen = true;
            throw std::runtime_error("kein CAT");
        }
    }
    bool aufgerufen = false;
};

// The protocol file of the run in a folder of its own.
class TProtokollOrdner {
public:
    // The process id in the folder name keeps test processes that run side by side apart. What an
    // earlier run left under the same name is removed first, so the lines read belong to this run.
    TProtokollOrdner() : ordner_(fs::temp_directory_path() / ("kv_le_aufbau_" + std::to_string(getpid()))) {
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        alt_ = ProtokollHooks();
        // The new hooks start as a copy of the old ones and only the folder is replaced. The
        // lambda holds this object's address, so the hooks must not stay set after the object is
        // gone.
        TProtokollHooks h = alt_;
        h.TempFolder = [this] { return Utf8ToString(ordner_.string() + "/"); };
        SetProtokollHooks(h);
        ProtokollAktiv = true;
    }
    // Writing stops first, then the old hooks return, then the folder goes. In another order a
    // line could still be sent to a deleted folder, or through a lambda whose object no longer
    // exists.
    ~TProtokollOrdner() {
        ProtokollAktiv = false;
        SetProtokollHooks(alt_);
        fs::remove_all(ordner_);
    }
    // The texts of the lines that begin with "LE " or "exception ", in their order.
    std::vector<std::string> Zeilen() const {
        std::vector<std::string> r;
        // If no protocol was written, the file does not open, the first getline fails and the
        // result is empty.
        std::ifstream in(ordner_ / "rs232Protokoll.TXT", std::ios::binary);
        for (std::string z; std::getline(in, z);) {
            // The file is read in binary mode, so a carriage return stays at the line's end. Left
            // there, "LE 1\r" would never equal "LE 1" in the comparisons.
            if (!z.empty() && z.back() == '\r') z.pop_back();
            // The marker is searched with its leading blank, so something must stand before it in
            // the line, and p + 1 drops that text and the blank. A line ending in " LE 5" gives
            // "LE 5".
            for (const char* anfang : {" LE ", " exception "})
                if (const size_t p = z.find(anfang); p != std::string::npos) r.push_back(z.substr(p + 1));
        }
        return r;
    }

private:
    fs::path ordner_;
    TProtokollHooks alt_;
};

// Compares whole lines, not parts of them, so "LE 1" is not found in a list that holds only "LE
// 10".
bool Enthaelt(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Builds the window twice, once whole and once with a rig link that throws, and compares the
// written step lines, the exception line and the window's own mark.
TEST_F(LogEingabeTest, TheBuildWritesItsStepsAndAFailedStepLeavesItsMark) {
    const std::vector<std::string> alle{"LE 1", "LE 2", "LE 3", "LE 4", "LE 5", "LE 6", "LE 7", "LE 10"};
    struct Fall {
        bool fehler;
        std::vector<std::string> schritte;  // the step lines written
    };
    // The failing build still writes "LE 4" but nothing from "LE 5" on, so the exception falls
    // between these two lines.
    for (const Fall& f : {Fall{false, alle}, Fall{true, {"LE 1", "LE 2", "LE 3", "LE 4"}}}) {
        SCOPED_TRACE(f.fehler);
        TFehlerCat* cat = nullptr;
        if (f.fehler)
            SetzeTeil(LETeileHooks().ErstelleCat, cat);
        else
            LETeileHooks().ErstelleCat = nullptr;
        std::vector<std::string> zeilen;
        {
            // The folder lives only in this block: the lines are copied out before it is deleted.
            // The window belongs to the fixture and outlives the block, so its later checks and
            // its end run with the protocol switched off.
            TProtokollOrdner prot;
            w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
            zeilen = prot.Zeilen();
        }
        std::vector<std::string> schritte;
        // Keeps just the numbered steps that are expected somewhere. Other "LE " lines and the
        // exception lines drop out, while order and duplicates stay and are compared.
        for (const std::string& z : zeilen)
            if (Enthaelt(alle, z)) schritte.push_back(z);
        EXPECT_EQ(schritte, f.schritte);
        // The line carries the place, the mark "5 7" and the exception's text. The same two
        // numbers are expected in AufbauMarke below, so the protocol and the window must agree on
        // the step.
        const bool marke = Enthaelt(zeilen, "exception TLogEingabeAM.DoFormCreateKV7 5 7 kein CAT");
        EXPECT_EQ(marke, f.fehler);
        // The window is usable either way.
        EXPECT_TRUE(w->forminitok);
        // A complete build ends at mark "9 18". After a failure the mark keeps the value it had
        // when the exception came, here "5 7".
        EXPECT_EQ(w->AufbauMarke, f.fehler ? u"5 7" : u"9 18");
        w.reset();
    }
}

TEST_F(LogEingabeTest, TheColourChoiceListsOnlyTheThreeKnownStylesInTheirInstalledOrder) {
    using TListe = std::vector<std::pair<String, String>>;
    const String standard = Uebersetze(u"Standard"), silber = Uebersetze(u"Silber"), nacht = Uebersetze(u"Nacht");
    struct Fall {
        std::vector<String> installiert;
        TListe liste;
    };
    // The second case shows that the whole name must match, case included: "Windows10" and "Aqua
    // light slate" are left out, and the rest keeps the installed order, with the dark style
    // before the standard one. With no known style the list is empty.
    for (const Fall& f :
         {Fall{{u"Windows", u"Aqua Light Slate", u"Charcoal Dark Slate"},
               {{standard, u"Windows"}, {silber, u"Aqua Light Slate"}, {nacht, u"Charcoal Dark Slate"}}},
          Fall{{u"KV7 Dark Main", u"Charcoal Dark Slate", u"Windows10", u"Windows", u"Aqua light slate"},
               {{nacht, u"Charcoal Dark Slate"}, {standard, u"Windows"}}},
          Fall{{u"KV7 Color Main"}, {}}}) {
        EXPECT_EQ(TLogEingabeAM::FarbschemaStile(f.installiert), f.liste);
    }
    // The window's choice: the styles of this installation, the active one selected.
    const String vorher = TStyleManager::ActiveStyle().Name();
    for (const String& stil : {String(u"Windows"), String(u"Charcoal Dark Slate")}) {
        SCOPED_TRACE(StringToUtf8(stil));
        // A style that this installation lacks cannot be set, so its pass is skipped and does not
        // count as a failure.
        if (!TStyleManager::Style(stil)) continue;
        TStyleManager::SetStyle(stil);
        // The style is set before the window opens, because the build is what fills the choice and
        // selects the active entry.
        Oeffne();
        TComboBox* c = w->comboOptionenleisteFarbschema;
        ASSERT_NE(c, nullptr);
        const TListe soll = TLogEingabeAM::FarbschemaStile(TStyleManager::StyleNames());
        // This must stop the test on a mismatch, since the loop below uses the combo box's index
        // to reach into the expected list.
        ASSERT_EQ(c->Items().Count(), Integer(soll.size()));
        Integer gewaehlt = -1;
        for (Integer i = 0; i < c->Items().Count(); ++i) {
            EXPECT_EQ(c->Items()[i], soll[size_t(i)].first);
            if (soll[size_t(i)].second == stil) gewaehlt = i;
        }
        EXPECT_EQ(c->ItemIndex(), gewaehlt);
        // The style's name becomes part of the picture's name, with blanks turned into
        // underscores: "Charcoal Dark Slate" gives "le_farbwahl_Charcoal_Dark_Slate".
        String name = u"le_farbwahl_" + stil;
        std::replace(name.begin(), name.end(), u' ', u'_');
        SaveFormScreenshot(w.get(), name);
        w.reset();
    }
    // The active style holds for the whole process, so it is put back for the tests that follow.
    TStyleManager::SetStyle(vorher);
}

TEST_F(LogEingabeTest, TheBuildTakesTheCaptionsAndTimesItsWebPane) {
    // Both names must be set before the window is made, because the captions are checked straight
    // after the constructor.
    Setups().getWeitere()->DOK = u"DOK/OV";
    Setups().getWeitere()->LDK = u"Kreis";
    w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    EXPECT_EQ(w->Felder.Label(w->Felder.edok_)->Caption(), u"DOK/OV");
    EXPECT_EQ(w->Felder.Label(w->Felder.eLDK_)->Caption(), u"Kreis");
    EXPECT_EQ(w->timerwebbrowhaupt1->Interval(), 500u);
    // The expected height goes through the window's own scaling, so the check does not depend on
    // the screen's resolution or font size.
    EXPECT_EQ(w->leTabs->TabHeight(), w->Wert2ScreenX(30, eFontFaktorHeight));
    EXPECT_EQ(w->comboOptionenleisteLayout->ItemIndex(), Integer(w->aktlbmode));
    EXPECT_EQ(w->btnLEEnde->Caption(), Uebersetze(u"Schließen"));
}

TEST_F(LogEingabeTest, TheStartTimerMakesTheWindowActiveUnlessAClosePendsBeforeIt) {
    Oeffne();
    // Both passes use the same window, so each one first puts back the flags and the timer that
    // the pass before has changed. Fire runs the tick at once, without waiting for the interval.
    for (bool schliesst : {false, true}) {
        SCOPED_TRACE(schliesst);
        w->aktiv = false;
        w->wartimerstart = false;
        w->closeverlangt = schliesst;
        w->timerstart->SetEnabled(true);
        w->timerstart->Fire();
        EXPECT_EQ(w->aktiv, !schliesst);
        EXPECT_EQ(w->wartimerstart, !schliesst);
        EXPECT_EQ(w->timerstart2->Enabled(), !schliesst);
        // The start timer goes off in both cases: a pending close makes the tick do nothing else,
        // but it is not tried again.
        EXPECT_FALSE(w->timerstart->Enabled());
        // Switched off by hand, so that the next pass, which expects this timer to be off, does
        // not find it still running from this one.
        w->timerstart2->SetEnabled(false);
    }
    w->closeverlangt = false;
}

// An express object that started a contest (or not).
struct TContestXPress : TLENullXPress {
    bool ContestOptionenZeigen() const override { return neu; }
    // Static, because the object itself is made during the window's build: the answer has to be
    // set before there is an instance. It also outlasts each window and must be reset at the end
    // of the test.
    static inline bool neu = false;
};

TEST_F(LogEingabeTest, ANewContestShowsItsFieldSettingsOnceTheStartHasRun) {
    std::vector<std::string> seiten;
    const auto alt = LEZusatzHooks().ShowLEEinstellungen;
    // Records the requested page in place of showing the settings. The lambda refers to a local
    // list, so the old hook has to be back before the test returns.
    LEZusatzHooks().ShowLEEinstellungen = [&](TLogEingabeAM*, TdbProject*, const String& s) {
        seiten.push_back(StringToUtf8(s));
    };
    TContestXPress* x = nullptr;
    SetzeTeil(LETeileHooks().ErstelleXPress, x);
    const enumLELayoutMode vorher = logbuch->aktlbmode();
    struct Fall {
        enumLELayoutMode modus;
        bool neu, offen;
    };
    // Both conditions are needed: the express layout without a new contest opens nothing, and
    // neither does a new contest in the standard layout.
    for (const Fall& f : {Fall{eLELayoutXPress, true, true}, Fall{eLELayoutXPress, false, false},
                          Fall{eLELayoutStd, true, false}}) {
        SCOPED_TRACE(std::to_string(f.modus) + (f.neu ? " new" : ""));
        seiten.clear();
        // The log book's layout and the contest answer are set before the window opens, since the
        // window takes them from there.
        logbuch->setaktlbmode(f.modus);
        TContestXPress::neu = f.neu;
        Oeffne();
        ASSERT_NE(x, nullptr);
        TRechtsCtrlBasis* r = w->LEControlRechtsCtrl ? w->LEControlRechtsCtrl->Rechts() : nullptr;
        // Taken before the timer fires, to show that the start opens the panel and not already the
        // build.
        const bool vorherOffen = r && r->IstSichtbar();
        EXPECT_FALSE(vorherOffen);
        // A tick switches this timer off, so a start that has already run is not run a second
        // time.
        if (w->timerstart->Enabled()) w->timerstart->Fire();
        // The right-hand panel opens at the field activation, or the settings at their page.
        const bool offen = KV7Fkt(eKV7FktRechts) ? r && r->IstSichtbar() : seiten == std::vector<std::string>{"TabDeaktivieren"};
        EXPECT_EQ(offen, f.offen);
        w.reset();
    }
    TContestXPress::neu = false;
    logbuch->setaktlbmode(vorher);
    LEZusatzHooks().ShowLEEinstellungen = alt;
}

TEST_F(LogEingabeTest, TheCallingWindowComesBackUnlessTheEntryCameFromALogSearch) {
    struct Fall {
        enumShowLogWas was;
        bool nuroben, zurueck;
    };
    // The first case is the plain one. Each of the others changes one thing, a search as the
    // origin or the reduced window, and that alone leaves the caller hidden.
    for (const Fall& f : {Fall{eShowZuvuzev, false, true}, Fall{eShowLogCheckKomfortsuche, false, false},
                          Fall{eShowLogCheckSchnellsuche, false, false}, Fall{eShowZuvuzev, true, false}}) {
        SCOPED_TRACE(std::to_string(f.was) + (f.nuroben ? " reduced" : ""));
        auto aufrufer = std::make_unique<TForm>(nullptr);
        aufrufer->SetBounds(40, 30, 900, 700);
        // The caller starts hidden, so if it is visible at the end, the entry window's going must
        // have shown it.
        aufrufer->Hide();
        w = std::make_unique<TLogEingabeAM>(nullptr, aufrufer.get(), f.was, eLEMneu, f.nuroben, logbuch, false, false);
        EXPECT_EQ(w->VonForm, aufrufer.get());
        if (!f.nuroben) EXPECT_EQ(w->BoundsRect(), aufrufer->BoundsRect());  // the entry takes the caller's place
        // The caller is brought back while the entry window is destroyed. The caller must
        // therefore outlive it, and the result can be read only after this line.
        w.reset();
        EXPECT_EQ(aufrufer->Visible(), f.zurueck);
    }
}

}  // namespace

namespace {

// Keeps the reference of each refresh in call order, so a test can tell both how many came and
// which one came last.
struct TRefreshLog : TLENullLog {
    std::vector<Integer> refs;
    void Updatebrowser(Integer ref) override { refs.push_back(ref); }
};

TEST_F(LogEingabeTest, TheLogPaneFollowsSmallEditsSoonAndLargeJumpsLater) {
    TRefreshLog* log = nullptr;
    SetzeTeil(LETeileHooks().ErstelleLog, log);
    Oeffne();
    ASSERT_NE(log, nullptr);
    w->aktiv = true;
    TTimer* t = w->TimerUpdateLELogBrow;
    struct Schritt {
        const char16_t* text;  // nullptr: stop instead of a start
        Cardinal intervall;
        // False leaves the started timer pending, so the next start meets one that is still
        // running.
        bool tick;
    };
    // One character more than the last refresh, a pasted call, a stop, then the next start
    // measures against an empty text.
    for (const Schritt& s : {Schritt{u"D", 50, true}, Schritt{u"DL1ABCD", 500, true}, Schritt{nullptr, 0, false},
                             Schritt{u"DL1", 500, false}, Schritt{u"DL", 50, true}}) {
        SCOPED_TRACE(s.text ? StringToUtf8(s.text) : "stop");
        if (!s.text) {
            w->Stoppe_TimerUpdateLELogBrow();
            EXPECT_FALSE(t->Enabled());
            EXPECT_TRUE(w->TimerUpdateLELogBrow_altctext.empty());
            continue;
        }
        const size_t vorher = log->refs.size();
        // The reference grows with the number of refreshes done, so the check on the last entry
        // proves that the tick passes on this start's value and not an earlier one.
        w->Start_TimerUpdateLELogBrow(Integer(vorher) + 1, s.text);
        EXPECT_TRUE(t->Enabled());
        EXPECT_EQ(t->Interval(), s.intervall);
        if (!s.tick) continue;
        t->Fire();
        // The timer works once per start: its tick switches it off, and it gives one refresh
        // however long the window stays open.
        EXPECT_FALSE(t->Enabled());
        EXPECT_EQ(log->refs.size(), vorher + 1);
        EXPECT_EQ(log->refs.back(), Integer(vorher) + 1);
        EXPECT_EQ(w->TimerUpdateLELogBrow_altctext, s.text);
    }
    // While the window is not active the tick refreshes nothing.
    w->aktiv = false;
    // The count is taken afresh, since the loop has already added refreshes.
    const size_t vorher = log->refs.size();
    w->Start_TimerUpdateLELogBrow(1, u"DL1A");
    t->Fire();
    EXPECT_EQ(log->refs.size(), vorher);
    w->aktiv = true;
}

}  // namespace

namespace {

TEST_F(LogEingabeTest, TheSmallWindowTakesItsStoredPlaceOrTheScreenCentre) {
    const Integer sw = Screen->Width(), sh = Screen->Height();
    // The first case needs room: a window 300 wide at 20 ends at 320, which must lie on the screen
    // for the stored place to hold.
    ASSERT_GT(sw, 400);
    const Integer l0 = logbuch->leleft(), t0 = logbuch->letop(), b0 = logbuch->lewidth();
    struct Fall {
        Integer links, oben, breite;
        bool mitte;
    };
    // At -40 the window would begin off the screen, and at sw - 100 with width 300 it would end
    // 200 beyond the right edge, so both are centred. The last one is too wide but is first cut to
    // the screen's width, and then its place at 0 fits.
    for (const Fall& f : {Fall{20, 10, 300, false}, Fall{-40, 10, 300, true}, Fall{sw - 100, 10, 300, true},
                          Fall{0, 0, sw + 200, false}}) {
        SCOPED_TRACE(std::to_string(f.links) + " " + std::to_string(f.breite));
        // Place and width go into the log book before the build, which reads them for the reduced
        // window.
        logbuch->setLELeft(f.links);
        logbuch->setLETop(f.oben);
        logbuch->setLEWidth(f.breite);
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMaendern, true, logbuch, false, false);
        // The width is limited before the centre is worked out. On a screen 1920 wide, a window of
        // 300 is centred at (1920 - 300) / 2 = 810.
        const Integer breite = std::min(f.breite, sw);
        EXPECT_EQ(w->Width(), breite);
        EXPECT_GE(w->Left(), 0);
        EXPECT_GE(w->Top(), 0);
        if (f.mitte)
            EXPECT_EQ(w->Left(), std::max<Integer>(0, (sw - breite) / 2));
        else
            EXPECT_EQ(w->Left(), f.links);
        // The change window always runs in the standard layout.
        EXPECT_EQ(w->aktlbmode, eLELayoutStd);
        w.reset();
    }
    // The stored place belongs to the fixture's log book, so the old values return after the last
    // window is gone.
    logbuch->setLELeft(l0);
    logbuch->setLETop(t0);
    logbuch->setLEWidth(b0);
    (void)sh;
}

// The new layout shows a picture on eight bottom buttons, beside the whole caption, also where
// the bar is narrow.
TEST_F(LogEingabeTest, TheBottomButtonsShowTheirPicturesBesideTheirWholeCaptions) {
    // Puts the colour scheme back in its destructor, so it also returns when an ASSERT leaves the
    // test early. It reads the old value when it is made and must therefore stand before the
    // change below.
    struct TSchema {
        enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
        ~TSchema() { Setups().getLayout()->FarbschemaIntern = alt; }
    } schema;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    // The check on the new layout comes after the scheme is set. Without that layout the
    // expectations below would not apply, so the test stops here.
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    Oeffne();
    // Pointers to members let the table stand for any window object; the button is looked up with
    // .* on the open window.
    struct {
        TButton* TLogEingabeAM::*knopf;
        const char* bild;
    } const knoepfe[] = {{&TLogEingabeAM::btnLECallbook, "Schalter\\LEInfo"},
                         {&TLogEingabeAM::btnLELabel, "Schalter\\LEQSL"},
                         {&TLogEingabeAM::btnLENotiz, "Schalter\\LEWeitere"},
                         {&TLogEingabeAM::btnLEClear, "Schalter\\LEReset"},
                         {&TLogEingabeAM::btnSpeichern, "Schalter\\LESpeichern"},
                         {&TLogEingabeAM::btnLEStats, "Schalter\\LEStat"},
                         {&TLogEingabeAM::btnLEHilfe, "Schalter\\LEHilfe"},
                         {&TLogEingabeAM::btnLogvorgabe, "Schalter\\LEOptionen"}};
    for (Integer breite : {1920, 1160}) {
        SCOPED_TRACE(breite);
        w->SetClientWidth(breite);
        Warte(150);
        for (const auto& k : knoepfe) {
            // The window declares the buttons as TButton, while pictures belong to the derived
            // class, hence the cast. A null result means that the button is of another kind.
            auto* q = dynamic_cast<TqkBitBtn*>((*w).*k.knopf);
            ASSERT_NE(q, nullptr) << k.bild;
            // rfind with start 0 tests only the beginning, so the picture's name may carry an
            // ending after the expected part.
            EXPECT_EQ(StringToUtf8(q->ImageName()).rfind(k.bild, 0), 0u) << StringToUtf8(q->ImageName());
            ASSERT_NE(q->Images(), nullptr) << k.bild;
            // A hidden button must still have its picture, but it has no width worth checking.
            if (!q->Visible()) continue;
            // The form's canvas does the measuring, so it needs the button's font first; otherwise
            // the text width would be that of another font.
            w->Canvas().Font().Assign(q->Font());
            EXPECT_GE(q->Width(), q->Images()->Width() + w->Canvas().TextWidth(q->Caption())) << k.bild;
        }
        if (breite == 1160) SaveFormScreenshot(w.get(), u"entry_button_bar_1160");
    }
}

TEST_F(LogEingabeTest, ScreenReaderModeDrawsThePopupMenusBySystemAndNamesKeyAndActionOnTheButtons) {
    const ToSetupLayout alt = *Setups().getLayout();
    // Holds a copy of the whole layout setup and writes it back at the end of the test, on an
    // early return as well.
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { *Setups().getLayout() = l; }
    } zurueck{alt};
    // The normal caption is short, often just the key. The screen reader caption has the form key,
    // colon, "|" and action, and the "|" marks the place where it may break into two lines.
    struct {
        TButton* TLogEingabeAM::*knopf;
        const char *normal, *blinde;
    } const knoepfe[] = {{&TLogEingabeAM::btnDatum, "F2", "F2:|Datum Zeit"},
                         {&TLogEingabeAM::btnLEKarte, "F3", "F3:|Karte"},
                         {&TLogEingabeAM::btnLESat, "SAT", "Alt+F3:|SAT"},
                         {&TLogEingabeAM::btnLENotiz, "Notiz", "F4..F7:|Notiz"},
                         {&TLogEingabeAM::btnLECallbook, "Callbook", "F8:|Callbook"},
                         {&TLogEingabeAM::btnLELabel, "F9", "F9:|Labeldruck"},
                         {&TLogEingabeAM::btnLEStats, "Statistik", "Alt+S:|Statistik"},
                         {&TLogEingabeAM::btnSpeichern, "F10", "F10:|Speichern"},
                         {&TLogEingabeAM::btnLog, "F11", "F11:|zum Log"},
                         {&TLogEingabeAM::btnLEClear, "F12", "F12:|Reset"},
                         {&TLogEingabeAM::btnLogvorgabe, "...", "Alt+F12:|Optionen"},
                         {&TLogEingabeAM::btnLEEnde, "Schließen", "Alt+F4:|Schließen"}};
    for (bool blinde : {false, true}) {
        SCOPED_TRACE(blinde);
        // Set before the window opens, because captions, pictures and menus are chosen while it is
        // built; each mode gets a window of its own.
        Setups().getLayout()->Blinde = blinde;
        Oeffne();
        for (const auto& k : knoepfe) {
            TButton* b = (*w).*k.knopf;
            ASSERT_NE(b, nullptr) << k.normal;
            // The words the dictionary holds show in its language.
            std::string soll = blinde ? k.blinde : k.normal;
            // Only the end of the expected caption is exchanged: in "F3:|Karte" the last five
            // characters are replaced by the dictionary's word and "F3:|" stays. Words not listed
            // here, such as "Callbook", are expected as they stand.
            for (const char16_t* wort : {u"Karte", u"Statistik", u"Notiz", u"Optionen", u"Schließen", u"Labeldruck", u"Speichern"})
                if (const std::string de = StringToUtf8(wort); soll.size() >= de.size() &&
                                                               soll.compare(soll.size() - de.size(), de.size(), de) == 0)
                    soll = soll.substr(0, soll.size() - de.size()) + StringToUtf8(Uebersetze(wort));
            EXPECT_EQ(StringToUtf8(b->Caption()), soll);
            // A screen reader gets no pictures on the buttons.
            if (auto* q = dynamic_cast<TqkBitBtn*>(b); q && blinde) {
                EXPECT_TRUE(q->ImageName().empty() && !q->Images()) << k.normal;
                EXPECT_TRUE(q->Glyph().Empty() && q->ImageNormal().Empty()) << k.normal;
            }
        }
        // Counts the window's popup menus that draw themselves; OwnerDraw adds 0 or 1. None may
        // remain in screen reader mode, while the normal mode must have at least one.
        Integer eigene = 0;
        for (Integer i = 0; i < w->ComponentCount(); ++i)
            if (auto* m = dynamic_cast<TPopupMenu*>(w->Components(i))) eigene += m->OwnerDraw();
        if (blinde) {
            EXPECT_EQ(eigene, 0);
            // On a full-HD screen the captions fit the bar on one line beside one another; on a
            // narrow window they break at the "|" into key and action, and come back on one line
            // when the window widens again.
            struct Breite {
                Integer breite;
                bool zweizeilig;
                const char16_t* bild;
            } const breiten[] = {{1920, false, u"entry_screen_reader"},
                                 {1160, true, u"entry_screen_reader_1160"},
                                 {1920, false, nullptr}};
            for (const Breite& b : breiten) {
                SCOPED_TRACE(b.breite);
                w->SetClientWidth(b.breite);
                Warte(150);
                const TControl* reihe = w->panelbuttonskv4links;
                EXPECT_LE(reihe->Left() + reihe->Width(), w->btnLogvorgabe->Left());
                // Hides the table of the same name. The buttons come from the panel itself, so
                // visible ones missing from the table are measured too.
                std::vector<TButton*> knoepfe;
                for (Integer i = 0; i < w->panelbuttonskv4links->ControlCount(); ++i)
                    if (auto* k = dynamic_cast<TButton*>(w->panelbuttonskv4links->Controls(i)); k && k->Visible())
                        knoepfe.push_back(k);
                // The panel lists its controls in an order that need not follow their place. The
                // overlap check compares each button with its left neighbour only, so they must be
                // sorted first.
                std::sort(knoepfe.begin(), knoepfe.end(), [](TButton* a, TButton* b) { return a->Left() < b->Left(); });
                Integer rechts = 0;
                for (TButton* k : knoepfe) {
                    const String c = k->Caption();
                    EXPECT_GE(k->Left(), rechts) << StringToUtf8(c);  // no two buttons overlap
                    EXPECT_LE(k->Top() + k->Height(), reihe->Height());
                    rechts = k->Left() + k->Width();
                    if (c.find(u'|') == String::npos && c.find(u'\n') == String::npos) continue;  // no key caption
                    EXPECT_EQ(c.find(u'\n') != String::npos, b.zweizeilig) << StringToUtf8(c);
                    Integer zeilen = 0;
                    // Walks through the caption line by line. "F10:\nSpeichern" gives "F10:" with
                    // e = 4, then "Speichern" from 5 to 14; a becomes 15, past the size, and the
                    // loop ends with two lines. Without a break the whole caption is one line.
                    for (size_t a = 0; a <= c.size(); ++zeilen) {
                        const size_t e = std::min(c.find(u'\n', a), c.size());
                        EXPECT_GE(k->Width(), w->Canvas().TextWidth(c.substr(a, e - a))) << StringToUtf8(c);
                        a = e + 1;
                    }
                    // The button must be high enough for every line counted above, so a broken
                    // caption needs twice the text height.
                    EXPECT_GE(k->Height(), zeilen * w->Canvas().TextHeight(u"Ag")) << StringToUtf8(c);
                }
                // On one line the caption keeps its "|"; when broken it holds a line feed in that
                // place and no longer equals this text. The two sides must therefore agree at each
                // width.
                EXPECT_EQ(w->btnSpeichern->Caption() == u"F10:|" + Uebersetze(u"Speichern"), !b.zweizeilig);
                if (b.bild) SaveFormScreenshot(w.get(), b.bild);
            }
        } else {
            EXPECT_GT(eigene, 0);
        }
        w.reset();
    }
}

}  // namespace

// Without a layout object the fields flow in rows: the "i.O." box follows the row of the
// received QSL field and lies on no field or caption, also after the window changed its width.
TEST_F(LogEingabeTest, TheCheckBoxOfTheFlowingFieldsEndsTheRowOfTheReceivedQsl) {
    Oeffne();
    // The flowing rows exist only without a layout object, so the test has no meaning if the
    // fixture's window got one.
    ASSERT_EQ(w->LEControlLayout, nullptr);
    // The same window is narrowed from 1200 to 800, so the second pass checks the rows after they
    // have been arranged anew.
    for (Integer breite : {1200, 800}) {
        SCOPED_TRACE(breite);
        w->SetClientSize(breite, w->ClientHeight());
        Warte(50);
        TControl* ok = w->checkok;
        ASSERT_TRUE(ok && ok->Visible());
        EXPECT_EQ(ok->Top(), w->Felder.eqslr->Top());
        const TRect b = ok->BoundsRect();
        TWinControl* p = ok->Parent();
        // Only controls with the same parent are compared, because their bounds share one origin.
        // Hidden ones and those that are neither edit field nor label may lie under the box.
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            TControl* c = p->Controls(i);
            if (c == ok || !c->Visible() || !(dynamic_cast<TEdit*>(c) || dynamic_cast<TLabel*>(c))) continue;
            const TRect r = c->BoundsRect();
            // Two rectangles overlap only if they do so in both directions. The comparisons are
            // strict, so a field that begins exactly where the box ends merely touches it and is
            // allowed.
            EXPECT_FALSE(b.Left < r.Right && r.Left < b.Right && b.Top < r.Bottom && r.Top < b.Bottom) << StringToUtf8(c->Name());
        }
    }
}
