// Fakes of the main window, its layout and panel, the cached controllers and the trace monitor for
// the facade tests: real forms on the offscreen platform that write down what they were asked.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/settings/setup_services.h"
#include "platform/rtl/mainthread.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Protokoll = std::vector<std::string>;

inline std::string U8(const String& s) {
    std::string r;
    for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
    return r;
}

// Runs the work queued for the main thread until a pass finds nothing more; the timeout of 0 keeps
// it from waiting. Work that queues new work is run too, so work that requeues itself without end
// would never let this return.
inline void PumpeNachrichten() {
    while (CheckSynchronize(0)) {
    }
}

// Writes into a log owned by someone else, which must outlive it. Because window, layout and panel
// share one log, a test can check the order of calls across all three.
struct FakeLayout : IKVHauptControlLayout {
    Protokoll& p;
    explicit FakeLayout(Protokoll& prot) : p(prot) {}
    void ShowStatusPanel(bool v) override { p.push_back(std::string("ShowStatusPanel ") + (v ? "1" : "0")); }
    void ClearStatusPanel(bool b) override { p.push_back(std::string("ClearStatusPanel ") + (b ? "1" : "0")); }
    void HideStartbildschirm() override { p.push_back("HideStartbildschirm"); }
    void showStartBildschirm() override { p.push_back("showStartBildschirm"); }
    void AktualisiereToolbarhaupt(const AnsiString& t, bool) override { p.push_back("Toolbar [" + t + "]"); }
    void InitFensterGroesse(bool) override { p.push_back("InitFensterGroesse"); }
    void AllesAktualisieren(bool, bool) override { p.push_back("AllesAktualisieren"); }
    void UpdateStatusZeile() override { p.push_back("UpdateStatusZeile"); }
};

struct FakeRechts : IRechtsCtrlBasis {
    Protokoll& p;
    explicit FakeRechts(Protokoll& prot) : p(prot) {}
    void Resize(Integer w, Integer h, bool mitwidth, bool erzwingen) override {
        // The flags add a word only when set: Resize(300, 200, true, false) is logged as "Resize
        // 300x200 mw".
        p.push_back("Resize " + std::to_string(w) + "x" + std::to_string(h) + (mitwidth ? " mw" : "") +
                    (erzwingen ? " erzw" : ""));
    }
    void ShowHinweis(const String& s) override { p.push_back("ShowHinweis [" + U8(s) + "]"); }
    void ShowZusatz(TControl* c) override { p.push_back(c ? "ShowZusatz x" : "ShowZusatz none"); }
};

// Keeps state instead of logging: what the facade sets stays readable in the fields, and a test
// can preset them. Only AnpassungKv5 leaves a count, in restyles, as it has no state to show.
struct FakeWebBtn : IKVBtnWebQSO {
    bool visible = false;
    String caption;
    TqkBitBtnKind kind = bkCustom;
    int restyles = 0;
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    void SetCaption(const String& s) override { caption = s; }
    TqkBitBtnKind FqkKindKv5() const override { return kind; }
    void SetFqkKindKv5(TqkBitBtnKind k) override { kind = k; }
    void AnpassungKv5() override { ++restyles; }
};

// A real form that also serves as the main window interface. Calls are logged in p, the accessors
// hand out the members below, and a few methods also note the state of other objects at the moment
// of the call, which would be lost by the time the test looks.
class FakeHauptWin : public TForm, public IKVHauptWin {
public:
    // Declared before layout and rechts, which hold references to it, so it is built before them
    // and destroyed after them.
    Protokoll p;
    FakeLayout layout{p};
    FakeRechts rechts{p};
    FakeWebBtn web;
    TKVHauptWinFelder felder;
    TMainMenu* menue = nullptr;
    TControl* menuebar = nullptr;
    TTabSheet* weitere = nullptr;
    TPanel* schalterrand = nullptr;
    TTimer* timerTitle = nullptr;
    TTimer* timerFern = nullptr;
    TTimer* timerPreload = nullptr;
    TProgressBar* fortschritt = nullptr;
    TLabel* fortschrittLabel = nullptr;
    // The answer of hideall_; set it to false to play a window that refuses to hide its contents.
    bool hideallAntwort = true;
    // When false, RechtsCtrl returns null, as if there were no right-hand panel.
    bool mitRechts = true;
    // The control that setVisibleP showed last, null once that one has been hidden again.
    TWinControl* aufHaupttab = nullptr;
    // Value of layout.Elementenichtneuzeichnen seen during the latest SetHauptLinksVisible call.
    bool elementeWaehrendLinks = false;
    // Value of the facade's vonformunsichtbarlassen seen during the latest EntferneAlleDateien
    // call.
    bool vonformWaehrendEntferne = false;

    explicit FakeHauptWin(TComponent* owner = nullptr) : TForm(owner) {
        SetBounds(10, 20, 800, 600);
        // The form is the owner of the components created here and frees them with itself, so this
        // class needs no destructor of its own.
        menue = new TMainMenu(this);
        auto* bar = new TPanel(this);
        bar->SetParent(this);
        bar->SetBounds(1, 2, 300, 24);
        menuebar = bar;
        weitere = new TTabSheet(this);
        schalterrand = new TPanel(this);
        schalterrand->SetParent(this);
        schalterrand->SetWidth(33);
        timerTitle = new TTimer(this);
        // The timers start switched off. They cannot fire unasked during a test, and Enabled()
        // being true later shows that someone switched them on.
        timerTitle->SetEnabled(false);
        timerFern = new TTimer(this);
        timerFern->SetEnabled(false);
        timerPreload = new TTimer(this);
        timerPreload->SetEnabled(false);
        fortschritt = new TProgressBar(this);
        fortschrittLabel = new TLabel(this);
    }

    TCustomForm* Form() override { return this; }
    TKVHauptWinFelder& Felder() override { return felder; }
    IKVHauptControlLayout* KVHauptControlLayout() override { return &layout; }
    IRechtsCtrlBasis* RechtsCtrl() override { return mitRechts ? &rechts : nullptr; }
    IKVBtnWebQSO* btnWebQSO() override { return &web; }
    // Returned by reference, like the menu bar below, so a caller can exchange the pointer itself
    // and the test finds the new one in the field.
    TMainMenu*& hauptmenue_() override { return menue; }
    TControl*& hauptmenuebar() override { return menuebar; }
    TTabSheet* tabweitere() override { return weitere; }
    TPanel* panelschalterlinksrand() override { return schalterrand; }
    TqkPaintPanel* pUntergrund() override { return nullptr; }
    TProgressBar* eFortschritt() override { return fortschritt; }
    TLabel* eFortschrittlabel() override { return fortschrittLabel; }
    TLabel* lopnameDatumKV2utc() override { return nullptr; }
    TSplitView* SplitViewRechts() override { return nullptr; }
    TVirtualImageList* ImageList_20() override { return nullptr; }
    TControl* TitleBarPanel() override { return menuebar; }
    TMediaPlayer* MediaPlayer() override { return nullptr; }
    TTetheringManager* TetheringManager() override { return nullptr; }
    TTetheringAppProfile* TetheringAppProfileAppKV() override { return nullptr; }
    TIdUDPServer* IdUDPServer1() override { return nullptr; }
    TTimer* Timerrepainttitlebarpanel() override { return timerTitle; }
    TTimer* TimerFernwartung() override { return timerFern; }
    TTimer* timerPreloadsKVHaupt() override { return timerPreload; }

    void FormShow() override { p.push_back(std::string("FormShow startseiteda=") + (felder.startseiteda ? "1" : "0")); }
    void FormActivate() override { p.push_back("FormActivate"); }
    void FormResize() override { p.push_back("FormResize"); }
    void pUntergrundResize() override { p.push_back("pUntergrundResize"); }
    void TimerrepainttitlebarpanelTimer() override {
        // Logs the timer's Tag as it is at the call, so a test can check which value was set
        // before the handler ran.
        p.push_back("TitleTimer tag=" + std::to_string(timerTitle->Tag()));
    }
    void menFarbschemaKontrastVerstaerkungClick() override { p.push_back("Kontrast"); }

    TWinControl* getVisibleP() override { return aufHaupttab; }
    // Needs both: the control is the one shown last and its own Visible is on. Null gives false,
    // even while nothing is shown.
    bool isVisibleP(TWinControl* c) override { return c && c == aufHaupttab && c->Visible(); }
    // The control must not be null, since its name goes into the log first. Showing moves it onto
    // the form and makes it the current one; without setzevisible its Visible flag stays as it
    // was, so isVisibleP may still say false.
    void setVisibleP(TWinControl* c, bool v, TTabSheet* ts, bool setzevisible) override {
        p.push_back(std::string("setVisibleP ") + U8(c->Name()) + (v ? " 1" : " 0") + (ts ? " ts" : " -") +
                    (setzevisible ? " sv" : ""));
        if (v) {
            c->SetParent(this);
            // A control shown earlier is neither hidden nor moved here; it merely stops being the
            // current one.
            aufHaupttab = c;
            if (setzevisible) c->SetVisible(true);
        } else {
            c->SetVisible(false);
            // Only the current control is handed over to ts, which may be null and then leaves it
            // without a parent. Any other control is hidden but keeps its parent.
            if (c == aufHaupttab) {
                c->SetParent(ts);
                aufHaupttab = nullptr;
            }
        }
    }
    bool hideall_(bool mitStart, bool) override {
        p.push_back(std::string("hideall_ ") + (mitStart ? "1" : "0"));
        return hideallAntwort;
    }
    void SetHauptLinksVisible(Byte w, bool h) override {
        elementeWaehrendLinks = layout.Elementenichtneuzeichnen;
        p.push_back("SetHauptLinksVisible " + std::to_string(w) + (h ? " 1" : " 0"));
    }
    void AnpassungStartBildschirm(bool) override { p.push_back("AnpassungStartBildschirm"); }
    void AnpassungNachZoom(bool) override { p.push_back("AnpassungNachZoom"); }
    void SchliesseRechtsCtrl() override { p.push_back("SchliesseRechtsCtrl"); }
    void AnpassungPixelsPerInch(TWinControl*) override { p.push_back("AnpassungPixelsPerInch"); }
    void KorrekturSpeedButtons(TWinControl*) override { p.push_back("KorrekturSpeedButtons"); }
    void hauptmenuemerge(TMainMenu*, bool b) override { p.push_back(std::string("hauptmenuemerge ") + (b ? "1" : "0")); }
    void InitHauptMenue() override { p.push_back("InitHauptMenue"); }
    void HauptmenueOwnerDraw(bool o) override { p.push_back(std::string("OwnerDraw ") + (o ? "1" : "0")); }
    void SetStyleNames(const String& m, const String& f) override {
        // The flag is logged together with the names to show whether keinformshow was set while
        // the styles were being switched.
        p.push_back("StyleNames [" + U8(m) + "] [" + U8(f) + "] keinformshow=" + (felder.keinformshow ? "1" : "0"));
    }
    void EnableHauptmenueItemStartseite(bool e) override {
        p.push_back(std::string("EnableStartseite ") + (e ? "1" : "0"));
    }
    void EnableHauptmenueItem(const String& c, bool e) override {
        p.push_back("EnableItem " + U8(c) + (e ? " 1" : " 0"));
    }
    void InitAlleDateien(bool a, bool b, bool c, bool d, bool start) override {
        // The five flags form one group of digits in parameter order: true, false, true, false,
        // true is logged as "InitAlleDateien 10101".
        p.push_back(std::string("InitAlleDateien ") + (a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0") +
                    (d ? "1" : "0") + (start ? "1" : "0"));
    }
    void EntferneAlleDateien(bool& da, bool auchmem) override {
        // The facade pointer is checked first, so the window can also be used without a running
        // facade; the note is then false.
        vonformWaehrendEntferne = oProgrammFkt && oProgrammFkt->vonformunsichtbarlassen;
        p.push_back(std::string("EntferneAlleDateien ") + (auchmem ? "1" : "0"));
        da = false;
    }
    void StarteHotImport() override { p.push_back("StarteHotImport"); }
    void ReinitProjectUndQSO() override { p.push_back("ReinitProjectUndQSO"); }
    void UpdateProjectName() override { p.push_back("UpdateProjectName"); }
    void CatUmschaltung(Byte t, bool m) override {
        p.push_back("CatUmschaltung " + std::to_string(t) + (m ? " 1" : " 0"));
    }
    void ErsatzMenueDaten(const String& s, TColor& color, Integer& top, Integer& h, TPicture*, Integer id) override {
        p.push_back("ErsatzMenueDaten " + U8(s) + " " + std::to_string(id));
        // Fixed values that a test can recognise after they have passed through the facade; the
        // picture is left untouched.
        color = 0x123456;
        top = 7;
        h = 8;
    }
    void SetVorschaltbild(const String& c, enumPaintPanelMuster, enumThemaMusterID) override {
        p.push_back("SetVorschaltbild " + U8(c));
    }
    void ZeigeWebQSOFertig(const String& s, const String& a, const String&, const String&, const String& d) override {
        p.push_back("ZeigeWebQSOFertig " + U8(s) + " " + U8(a) + " " + U8(d));
    }
    void ZeigeExternADIFFertig(const String& s) override { p.push_back("ZeigeExternADIFFertig " + U8(s)); }
    void SendeSuchabfrage(Integer id, const String& such, const String& sql) override {
        p.push_back("SendeSuchabfrage " + std::to_string(id) + " " + U8(such) + " " + U8(sql));
    }
    void HauptwinFkt(enumNebenFkt ff, const String& s) override {
        // The enum value is logged as its number, so expected entries need the number and not the
        // name.
        p.push_back("HauptwinFkt " + std::to_string(ff) + " " + U8(s));
    }
    String NebenFunktionen() override { return u"Funktionen"; }
    String NebenKeywords() override { return u"Keywords"; }
    void AnpassungNachZoomVorab() override { p.push_back("AnpassungNachZoomVorab"); }
    void CheckAction(const String& s, bool c) override { p.push_back("CheckAction " + U8(s) + (c ? " 1" : " 0")); }
    bool NeueVersionAngezeigt() override { return true; }
    void OeffneRechtsWeb() override { p.push_back("OeffneRechtsWeb"); }
};

// A facade with the settings object and the offscreen application; colour scheme chosen per test.
class FacadeTest : public ::testing::Test {
protected:
    enumFarbschema schema = eFarbschemaBuntKV7;  // preload on

    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        // The hook reads schema at each call, so a test can change the scheme midway and the next
        // query already sees it. It is set before the facade starts, so queries during the start
        // get an answer too.
        SetupHooks().Farbschema = [this] { return schema; };
        ProgrammFktModulStart();
        // Runs whatever the start has queued, so that it does not fall into the middle of the
        // test.
        PumpeNachrichten();
    }
    void TearDown() override {
        // Queued work may still refer to the window, so it is run while the window exists.
        PumpeNachrichten();
        if (haupt) {
            // The window is signed off before it is deleted, while the facade is still there; the
            // module end below comes after both.
            oProgrammFkt->EntferneHauptWin(haupt);
            delete haupt;
            haupt = nullptr;
        }
        ProgrammFktModulEnde();
        // The hook captures the fixture and must not outlast it.
        SetupHooks().Farbschema = nullptr;
        SetupsModulEnde();
    }
    // Call it at most once per test: haupt holds a single window, and TearDown deletes only that
    // one. The returned reference is valid until TearDown.
    FakeHauptWin& MitHauptWin() {
        haupt = new FakeHauptWin();
        oProgrammFkt->RegistriereHauptWin(haupt);
        return *haupt;
    }
    TProgrammFkt& F() { return *oProgrammFkt; }

    FakeHauptWin* haupt = nullptr;
};
