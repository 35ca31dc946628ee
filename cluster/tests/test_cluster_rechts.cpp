// The DX-alarm settings panel on the running program's panel builder, hosted by a window of the
// test that plays the cluster window's part (it records the redraws the panel asks for): what it
// loads from "KVCS", the window, QSL, statistics and layout settings and the files, what it shows
// in its captions, how its reactions keep the lists consistent, and what it stores.
#include "cluster/cluster_rechts.h"
#include "cluster/cluster_setup_dialog_form.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/shell.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/mode_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "core/settings/general_switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <memory>
#include <string>
#include <vector>

namespace {

// Comparing in UTF-8 lets a failed expectation print readable text.
std::string U(const String& s) { return StringToUtf8(s); }

// Runs waiting window messages and then calls queued for the main thread, several rounds over,
// because handling one can queue another.
void Pumpe(int n = 10) {
    for (int i = 0; i < n; ++i) {
        Application->ProcessMessages();
        CheckSynchronize(1);
    }
}

// A cluster window as the panel sees it; the panel is made with its callback.
class TTestClusterFenster final : public TqkForm, public IClusterRechtsFenster {
public:
    explicit TTestClusterFenster(bool mitFenster) : TqkForm(nullptr) {
        SetBounds(0, 0, 1000, 800);
        // The second argument is false for the window that owns the whole side panel and true for
        // the nested host further down. The callback turns each redraw request into an entry of
        // `meldungen`.
        panel = std::make_unique<TClusterControlRechtsCtrl>(
            this, false, [this](bool l, bool k, bool s) { meldungen.push_back({l, k, s}); });
        fenster_ = mitFenster;
    }
    // The panel goes first: its callback writes to `meldungen`, which is declared after it and
    // would otherwise be destroyed before it.
    ~TTestClusterFenster() override { panel.reset(); }
    // The form base calls these two hooks to build and to save the side panel; both simply pass on
    // to the panel.
    void DoFormInitRechtsCtrl() override { panel->EinstellungenRechts(); }
    void DoFormSpeichereRechtsCtrl(bool b) override { panel->SpeichereRechts(b); }
    void AktualisiereVonRechts(bool, bool, bool) override {}
    void eClusterTextListeEnter() override { ++textListen; }
    void SetzeBrowMax(bool v) override { browmax.push_back(v); }
    void ZeigeKarteUndStatistik(bool v) override { karteUnten.push_back(v); }

    struct TMeldung {
        bool liste, karte, stat;
    };
    std::unique_ptr<TClusterControlRechtsCtrl> panel;
    std::vector<TMeldung> meldungen;
    // Lists instead of flags, so that a test can check how often and in which order the window was
    // told.
    std::vector<bool> browmax, karteUnten;
    int textListen = 0;

private:
    bool fenster_ = true;
};

// A nested host of the contest panel's kind: neither the cluster window nor a QSO entry; its own
// panel holds the DX-alarm panel in its group "Einstellungen DX-Alarm" and redraws through its callback.
class TTestContestFenster final : public TqkForm {
public:
    TTestContestFenster() : TqkForm(nullptr) {
        SetBounds(0, 0, 1000, 800);
        panel = std::make_unique<TClusterControlRechtsCtrl>(
            this, true, [this](bool l, bool k, bool s) { meldungen.push_back({l, k, s}); });
    }
    // As in the cluster window, the panel must be gone before the members its callback uses.
    ~TTestContestFenster() override { panel.reset(); }
    void DoFormInitRechtsCtrl() override {
        auto* r = dynamic_cast<TRechtsCtrlBasis*>(RechtsCtrl());
        // Without a builder there is nothing to add elements to.
        if (!r) return;
        r->SetExpertenModusVisible(true);
        r->AddStdHeader(u"Contest", u"Contest");
        r->AddStdGruppe(u"Einstellungen DX-Alarm", u"DX-Alarm", false, {}, u"", eRechtsCtrlFeldtypNone, nullptr, {});
        // The order matters: the builder appends, so what the panel adds between the start and the
        // end of the group becomes the content of that group.
        panel->EinstellungenRechts();
        r->AddStdEndGruppe();
        r->AddStdRest(false);
    }
    void DoFormSpeichereRechtsCtrl(bool b) override { panel->SpeichereRechts(b); }
    struct TMeldung {
        bool liste, karte, stat;
    };
    std::unique_ptr<TClusterControlRechtsCtrl> panel;
    std::vector<TMeldung> meldungen;
};

// The fixture works on the program's live settings. It copies them by value, sets a known start,
// and puts the copies back afterwards. Most tests store a setup or write files first, then call
// `Baue`, because the panel loads its values while it is being built.
class ClusterRechts : public ::testing::Test {
protected:
    // The files in the settings folder that the tests write; they are deleted before and after
    // each test, so one test's lists never reach the next.
    static constexpr const char16_t* kDateien[4] = {u"telnet.csv", u"KVCLUSTERMACROS.TXT", u"VUZIDADUVEDIVEDURADAV.TXT",
                                                    u"KVCLUSTERALARMVIP.TXT"};
    void SetUp() override {
        layout_ = *Setups().getLayout();
        fenster_ = *Setups().getClusterFenster();
        qsl_ = *Setups().getQSL();
        stat_ = *Setups().getStatistik();
        cluster_ = *Setups().getCluster();
        weitere_ = *Setups().getWeitere();
        farbeEmpfang_ = Setups().FarbeStatEmpfang_gc;
        ToSetupLayout& l = *Setups().getLayout();
        // The look is fixed because the panel depends on it: this scheme has the side panel, the
        // older look has none.
        l.FarbschemaIntern = eFarbschemaBuntKV7;
        l.LayoutKv5_intern = 1;
        Experte(true);
        // With the table emptied, reading the setup yields the defaults, until a test stores
        // something.
        TdbClustersetup(eClustersetup, eTreiberSQLite).LeereTabelle(false);
        for (const char16_t* d : kDateien) DeleteFile(Datei(d));
        // Nobody sits at the screen, so each dialog is answered at once with Cancel. Forms are
        // also recorded: the setup dialog by its active page, with " nur" added when it is limited
        // to one topic, other forms by their caption.
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (q.Kind != dkForm) return a;
            if (auto* f = dynamic_cast<TClusterSetupEingForm*>(q.Form))
                setupSeiten.push_back(U(f->pages->ActivePage()->Name()) + (f->nurThema ? " nur" : ""));
            else
                gezeigt.push_back(U(q.Form->Caption()));
            // Runs while the dialog counts as open, so a test can change settings just as a user
            // would in it.
            if (beimDialog) beimDialog();
            return a;
        });
    }
    void TearDown() override {
        // The window goes before the settings come back, so no living panel can write its values
        // over the restored ones.
        w.reset();
        SetDialogResponder(alterResponder_);
        Setups().setLayout(layout_);
        Setups().setClusterFenster(fenster_);
        Setups().setQSL(qsl_);
        Setups().setStatistik(stat_);
        Setups().setCluster(cluster_);
        Setups().setWeitere(weitere_);
        Setups().FarbeStatEmpfang_gc = farbeEmpfang_;
        TdbClustersetup(eClustersetup, eTreiberSQLite).LeereTabelle(false);
        for (const char16_t* d : kDateien) DeleteFile(Datei(d));
    }
    // Decides which groups are built, so it has to be set before `Baue`; an existing panel is not
    // rebuilt by it.
    static void Experte(bool an) { Setups().getWeitere()->Rechts_Expertenmodus = an; }
    static String Datei(const char16_t* name) { return Setups().getDirs()->DirEinstellungen + name; }
    static void SchreibeDatei(const char16_t* name, const std::string& inhalt) {
        // Binary mode keeps the line ends as the test wrote them.
        std::ofstream f(U(Datei(name)), std::ios::binary);
        f << inhalt;
    }
    // The window with its panel built and shown.
    TClusterControlRechtsCtrl& Baue() {
        // A second call replaces the window, and references to the earlier panel then dangle. The
        // new window is made before the old one is destroyed, which is why tests that build twice
        // reset `w` first.
        w = std::make_unique<TTestClusterFenster>(true);
        w->Show();
        // The builder is fetched only after the side panel has been activated.
        w->SetRechtsCtrlAktiv();
        r = dynamic_cast<TRechtsCtrlBasis*>(w->RechtsCtrl());
        // This function returns a reference, so it can't use the asserting form, which needs a
        // void function; the message prints the conditions the builder depends on.
        EXPECT_NE(r, nullptr) << Setups().KV7Fkt(eKV7FktRechts) << " " << int(Setups().AktFarbschema()) << " "
                              << bool(QkFormDienste().ErstelleRechtsCtrl);
        r->Aktualisieren(false, true, true);
        Pumpe();
        return *w->panel;
    }
    // The panel's live record, not the stored setup; it is valid only while `w` holds a window.
    TClusterRechtsRec& R() { return w->panel->RechtsRec; }
    // The builder's element that holds `var`, its group opened so that its control exists.
    template <class T>
    T* Control(void* var) {
        // Elements are found by the address of the variable they edit. The loop does not stop at a
        // hit, so the last element with that address counts.
        Integer id = -1;
        for (size_t j = 0; j < r->arr.size(); ++j)
            if (r->arr[j].varpointer == var) id = Integer(j);
        if (id < 0) return nullptr;
        auto finde = [&]() -> T* {
            // A control may sit in the scroll box or in the fixed upper part. Its tag is the
            // element's index plus one, so element 0 has tag 1 and controls with the default tag 0
            // never match.
            for (TWinControl* box : {r->Form_ScrollboxRechtsEinstellungenBox, r->Form_PanelRechtsEinstellungenObenInner})
                for (Integer k = 0; box && k < box->ComponentCount(); ++k)
                    if (auto* c = dynamic_cast<T*>(box->Components(k)); c && c->Tag() == id + 1) return c;
            return nullptr;
        };
        if (T* c = finde()) return c;
        // Open its group, then its chapter, as a user does.
        Integer g = id;
        while (g >= 0 && r->arr[size_t(g)].Feldattribut != eRechtsCtrlGruppe) --g;
        // Walking backwards from the element finds the header of its group; `g` ends at -1 when
        // there is none, and then nothing is opened.
        if (g >= 0) r->OeffneGruppeManuell(r->arr[size_t(g)].Caption);
        Pumpe();
        if (T* c = finde()) return c;
        // The nearest chapter button above the element, but still within its group, is the one
        // that hides it. The call toggles, so it is made only after the search has failed; on an
        // open chapter it would close it.
        for (Integer k = id; k > g; --k)
            if (r->arr[size_t(k)].Feldattribut == eRechtsCtrlKapitelBtn) {
                r->KapitelEinAus(k);
                break;
            }
        Pumpe();
        return finde();
    }
    // Ticks or unticks the item with the caption in the checklist that holds `var`, as a click does.
    void Klicke(String* var, const String& caption, bool an) {
        auto* l = Control<TCheckListBox>(var);
        ASSERT_NE(l, nullptr) << U(caption);
        // The caption is looked up as shown, so tests pass the panel's own translated texts.
        const Integer i = l->Items().IndexOf(caption);
        ASSERT_GE(i, 0) << U(caption);
        l->SetChecked(i, an);
        l->SetItemIndex(i);
        // Setting the tick from code does not raise the click event, so the handler is called by
        // hand, with the item selected as after a real click.
        if (l->OnClickCheck) l->OnClickCheck(l);
    }
    void Tippe(String* var, const String& text) {
        auto* e = Control<TEdit>(var);
        ASSERT_NE(e, nullptr);
        e->SetText(text);
        // The panel takes over typed text when the edit is left, not with each character.
        if (e->OnExit) e->OnExit(e);
    }
    // Reads the setup afresh from storage, so a test sees what was really saved and not what the
    // panel merely holds in memory.
    static TClusterSetupEingCtrlRec GespeichertesSetup() {
        TClusterSetupEingCtrlRec s;
        TClusterSetupEingCtrl::InitDatenRec(s);
        return s;
    }

    std::unique_ptr<TTestClusterFenster> w;
    TRechtsCtrlBasis* r = nullptr;
    std::vector<std::string> setupSeiten, gezeigt;
    std::function<void()> beimDialog;

private:
    ToSetupLayout layout_;
    ToSetupClusterFenster fenster_;
    ToSetupQSL qsl_;
    ToSetupStatistik stat_;
    ToSetupCluster cluster_;
    ToSetupWeitere weitere_;
    TColor farbeEmpfang_ = 0;
    TDialogResponder alterResponder_;
};

TEST_F(ClusterRechts, TheColumnListTakesTheStoredOrderAndGoesBackToDigits) {
    const String bem = Uebersetze(u"Bemerkung");
    struct TFall {
        String gespeichert, liste;
    };
    // "(x)" marks a shown column. An empty setting shows all eight in their standard order. With
    // "21" column 2 (QRG) comes first, then column 1 (Call), and the remaining six follow unticked
    // in standard order.
    const TFall faelle[] = {
        {u"", u"\"Call(x)\",\"QRG kHz(x)\",\"DXCC(x)\",\"Beam(x)\",\"LotW/eQSL(@)(x)\",\"" + bem +
                  u"(x)\",\"UTC(x)\",\"DX de(x)\""},
        {u"21", u"\"QRG kHz(x)\",\"Call(x)\",\"DXCC\",\"Beam\",\"LotW/eQSL(@)\",\"" + bem + u"\",\"UTC\",\"DX de\""},
    };
    for (const TFall& f : faelle) EXPECT_EQ(U(ClusterSpaltenText(f.gespeichert)), U(f.liste)) << U(f.gespeichert);
    // Only ticked columns give a digit, and the digit is the place in the standard order: "DX de"
    // is the eighth.
    EXPECT_EQ(U(ClusterBrowSpalten(u"\"Call\",\"DX de(x)\",\"UTC\"")), "8");
    // With nothing ticked the text is empty, and an empty text loads as all columns shown.
    EXPECT_EQ(U(ClusterBrowSpalten(u"\"Call\",\"DX de\"")), "");
    // There and back again: the unticked columns added while expanding must not turn up in the
    // digits.
    EXPECT_EQ(U(ClusterBrowSpalten(ClusterSpaltenText(u"2617"))), "2617");
}

TEST_F(ClusterRechts, TheMinuteEditsAcceptWholeNumbersWithinTwoDigits) {
    struct TFall {
        const char16_t* text;
        Byte wert;
    };
    // Anything that is not a whole number, like "1,5" or "abc", gives 0, as does a negative one.
    // 300 is held at 99, and blanks around the number are ignored.
    for (const TFall& f : {TFall{u"10", 10}, TFall{u"1,5", 0}, TFall{u"300", 99}, TFall{u"", 0}, TFall{u"abc", 0},
                           TFall{u"-3", 0}, TFall{u" 7 ", 7}})
        EXPECT_EQ(ClusterMinutenWert(f.text), f.wert) << U(f.text);
}

TEST_F(ClusterRechts, LoadingCompletesAddressesMapColoursAndTheColumnList) {
    // Two entries share a name but not an address, so the list has to tell them apart by a number.
    SchreibeDatei(u"telnet.csv", "DB0ABC;db0abc.example:7300;eins\r\nDB0ABC;zwei.example:7300;zwei\r\n");
    {
        TClusterSetupEingCtrlRec s = GespeichertesSetup();
        // The first host is no longer in the file and is appended to the list, at index 2. The
        // second is matched by more than its name: "DB0ABC" alone would give index 0, yet the
        // address belongs to index 1.
        s.etelnethost1_text = "DL0OLD;old.example:23;weg";
        s.etelnethost2_text = "DB0ABC;zwei.example:7300;zwei";
        // Of the stored DXCC switches this one corresponds to item 2 of the radio group.
        s.rdxnichtbestaetigt_checked = true;
        ASSERT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(s));
    }
    ToSetupClusterFenster f = *Setups().getClusterFenster();
    f.BrowSpalten = u"21";
    // A stored colour of 0 means that none was chosen; the panel then shows the scheme's standard
    // colours and, as checked below, turns the water transparent although false was stored.
    f.KarteFestland_bunt_gc = f.KarteWasser_bunt_gc = 0;
    f.KarteWassertransparent_bunt = false;
    f.ClusterKarteKontrast_alt = f.ClusterKarteSchriftschwarz_alt = false;
    Setups().setClusterFenster(f);
    TClusterControlRechtsCtrl& p = Baue();
    EXPECT_EQ(U(p.sClusteradressen), "\"DB0ABC\",\"DB0ABC(2)\",\"DL0OLD\"");
    EXPECT_EQ(R().iclusteradressen1_i, 2);
    EXPECT_EQ(R().iclusteradressen2_i, 1);
    EXPECT_EQ(R().eDXCCAlarm_i, 2);
    EXPECT_EQ(U(R().spalten_s), U(ClusterSpaltenText(u"21")));
    EXPECT_EQ(R().KarteFestland_gc, 16777215);  // the bunt default: white
    EXPECT_EQ(R().KarteWasserFarbe_gc, Setups().GetKarteFarbeNeutral_Wasser());
    EXPECT_TRUE(R().KarteWasserTransparent_b);
    // The caption in the builder and the summary function must agree, because reactions renew
    // captions through the same functions.
    EXPECT_EQ(U(r->arr[size_t(p.IDRec.ID_Gruppe_Kanaele)].Caption), U(p.GruppeTextKanaele()));

    // The night scheme of the older look (which has no side panel) without the black-text flag:
    // grey land.
    Setups().getLayout()->FarbschemaIntern = eFarbschemaNachtKV5;
    // The standard colours are worked out from the scheme as it is now, without rebuilding the
    // panel. 8421504 is hexadecimal 808080, a middle grey.
    p.SetzeKartenfarbenStandard();
    EXPECT_EQ(R().KarteFestland_gc, 8421504);
    EXPECT_TRUE(R().KarteWasserTransparent_b);
}

TEST_F(ClusterRechts, TheStatisticsItemsShowTheLogbooksFlagsAndOnePointTwoCentimetresTheOtherWayRound) {
    TdbProject* p = Projecte().getAktProject();
    ASSERT_NE(p, nullptr);
    // Both flags get the same value and must give opposite ticks: the flag for 1.2 cm means
    // "shown", the one for 20 m means "hidden".
    for (bool an : {false, true}) {
        p->setStabcl1p2c(an);
        p->setStabcln20m(an);
        // Stores the changed flags; the setters alone change just the record in memory.
        p->Change(eDBChangeStd);
        TClusterControlRechtsCtrl& c = Baue();
        auto* l = Control<TCheckListBox>(&R().varstatbaender_s);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Checked(l->Items().IndexOf(c.sc_band[eCRB1p2cm])), an);
        EXPECT_EQ(l->Checked(l->Items().IndexOf(c.sc_band[eCRB20m])), !an);
        // Each round needs a panel that loads the flags anew.
        w.reset();
    }
    // The fixture does not restore the logbook, so the test puts its flags back itself.
    p->setStabcl1p2c(false);
    p->setStabcln20m(false);
    p->Change(eDBChangeStd);
}

TEST_F(ClusterRechts, OutsideExpertModeTheExpertPartsAreNotBuiltAndTheirIdsStayZero) {
    Experte(false);
    TClusterControlRechtsCtrl& p = Baue();
    const TClusterRechtsIDRec& id = p.IDRec;
    // An id of 0 means that the element was not built. Code that uses these ids has to allow for
    // it.
    for (Integer i : {id.ID_KapitelBtn_ModiAlarm, id.ID_KapitelBtn_BaenderAlarm, id.ID_KapitelBtn_AlarmSuche,
                      id.ID_KapitelBtn_Nichtanzeigen, id.ID_Gruppe_StatTabelle, id.ID_KapitelBtn_Spalten,
                      id.ID_InternLink_AlarmVIPZeigen, id.ID_Checklistbox_ModiAlarm})
        EXPECT_EQ(i, 0);
    // The captions are searched as well, since an expert part could be built without its id being
    // kept.
    for (const TRechtsCtrlRec& e : r->arr) {
        EXPECT_EQ(e.Caption.find(Uebersetze(u"Nicht anzeigen")), String::npos);
        EXPECT_EQ(e.Caption.find(Uebersetze(u"Schriften && Farben")), String::npos);
    }
    EXPECT_GT(id.ID_Gruppe_Karte, 0);  // the cluster window's map group is not an expert part
    EXPECT_GT(id.ID_KapitelBtn_AlarmDXCC, 0);
}

TEST_F(ClusterRechts, TheSummariesSayWhatIsSet) {
    // The summary functions read the panel's record directly, so the test just sets fields and
    // asks; nothing has to be saved or rebuilt in between.
    TClusterControlRechtsCtrl& p = Baue();
    TClusterSetupEingCtrlRec& S = R().Setup;
    const String ein = u"<b>" + Uebersetze(u"eingestellt") + u":</b>";
    auto kanaele = [&](bool t1, bool tnc) {
        // The other channels are switched off so that the text depends on the two parameters
        // alone.
        S.cKVClusterCloud_checked = S.etelnet2_checked = S.cwsjtx_b = false;
        S.etelnet1_checked = t1;
        S.eTNCNutzen_checked = tnc;
        return U(p.GruppeTextKanaele());
    };
    EXPECT_EQ(kanaele(true, true), U(u"<b>" + Uebersetze(u"Kanäle") + u"</b> " + Uebersetze(u"eingeschaltet") + u": Int.1, TNC"));
    EXPECT_EQ(kanaele(false, false), U(u"<b>" + Uebersetze(u"Kanäle") + u"</b> " + Uebersetze(u"alle ausgeschaltet")));

    R().eDXCCAlarm_i = 2;
    EXPECT_EQ(U(p.KapitelTextAlarmDXCC()), U(ein + Uebersetze(u"nicht bestätigtes DXCC")));
    // All four mode groups together are summed up as one word instead of being listed; none at all
    // gives a dash.
    S.ecw_checked = S.essb_checked = S.eft8ft4_checked = S.edigirest_checked = true;
    EXPECT_EQ(U(p.KapitelTextModi()), U(ein + u" " + Uebersetze(u"alle")));
    S.ecw_checked = S.essb_checked = S.eft8ft4_checked = S.edigirest_checked = false;
    EXPECT_EQ(U(p.KapitelTextModi()), U(ein + u" -"));
    S.e160_checked = S.e80_checked = S.e40_checked = S.e30_checked = S.e20_checked = S.e17_checked = false;
    S.e15_checked = S.e12_checked = S.e10_checked = S.e6_checked = S.e4_checked = S.e2_checked = false;
    S.e70_checked = S.e23_checked = S.e13_checked = S.e9_checked = S.e6c_checked = S.e3_checked = false;
    // 60 m is the one band left on, and still the summary shows a dash: this band alone does not
    // count as a setting there.
    S.e60_checked = true;
    EXPECT_EQ(U(p.KapitelTextBaender()), U(ein + u" -"));
    S.estartauto_checked = false;
    S.ehintergrund_checked = true;
    EXPECT_EQ(U(p.KapitelTextAutostart()), U(ein + u" " + Uebersetze(u"DX-Alarm-Kanäle bleiben nach Schliessen geöffnet")));
    S.ealarmursache_checked = false;
    S.eakustisch_i = 1;
    // The two values add up: the first chooses the CW alarm, the second limits it to DXCC.
    S.cAkustisch_i = 2;
    EXPECT_EQ(U(p.KapitelTextAlarmAnzeige()),
              U(ein + u" " + Uebersetze(u"Alarm als CW") + u" " + Uebersetze(u"nur bei DXCC")));
    // `rAbsender_i` decides which text is used: at 2 the distance is shown even though the Europe
    // switch is on, at 0 the switch itself is shown.
    S.rAbsender_i = 2;
    S.eNurEuropa_checked = true;
    S.cnurDX_checked = false;
    EXPECT_EQ(U(p.KapitelTextNichtanzeigen()), U(ein + u" " + Uebersetze(u"bis 1000km")));
    S.rAbsender_i = 0;
    EXPECT_EQ(U(p.KapitelTextNichtanzeigen()), U(ein + u" " + Uebersetze(u"in EU")));

    SchreibeDatei(u"KVCLUSTERALARMVIP.TXT", "# meine Liste\r\n\r\nDL1ABC\r\nK1XYZ\r\n");
    // The file has four lines, but the comment and the empty line don't count, which leaves two
    // entries. The search texts are cleared so that they add nothing to the summary.
    for (AnsiString& t : S.suche) t.clear();
    const std::string suche = U(p.KapitelTextAlarmSuche());
    // A search from position 0 that must hit at 0 is a test for the beginning; what follows the
    // count is left open.
    EXPECT_EQ(suche.rfind(U(ein + u" 2 VIP-" + Uebersetze(u"Einträge")), 0), 0u) << suche;

    // Long summaries are cut to 68 characters and "..".
    SchreibeDatei(u"VUZIDADUVEDIVEDURADAV.TXT", "alpha\r\nbravo\r\ncharlie\r\ndelta\r\necho\r\nfoxtrott\r\ngolf\r\nhotel\r\n");
    const String spam = p.KapitelTextSpam();
    ASSERT_EQ(spam.substr(0, ein.size()), ein);
    // The leading "eingestellt" part is not counted: 68 characters of text and two dots make 70.
    EXPECT_EQ(spam.size() - ein.size(), 70u);
    EXPECT_EQ(U(spam.substr(spam.size() - 2)), "..");
}

TEST_F(ClusterRechts, TheStatisticsBandSummaryGroupsTheShortWaves) {
    TClusterControlRechtsCtrl& p = Baue();
    TdbProject* lb = Projecte().getAktProject();
    ASSERT_NE(lb, nullptr);
    // With this switch on, the statistics bands follow the DX spots; off, the summary reads the
    // logbook's own flags.
    R().BaenderStatTabelleWieDX_b = false;
    // All short-wave bands shown (60 m either way), the higher ones hidden.
    for (bool sechzig : {false, true}) {
        // The text must be the same with and without 60 m. The other short-wave bands are not set
        // here, so the logbook has to show them already.
        lb->setStabcln60m(!sechzig);
        for (auto set : {&TdbProject::setStabcln6m, &TdbProject::setStabcln4m, &TdbProject::setStabcln2m,
                         &TdbProject::setStabcln70c_, &TdbProject::setStabcln23c, &TdbProject::setStabcln13c,
                         &TdbProject::setStabcln9c, &TdbProject::setStabcln6c, &TdbProject::setStabcln3c,
                         &TdbProject::setStabcln2189m, &TdbProject::setStabcln630m, &TdbProject::setStabcln1p25m,
                         &TdbProject::setStabcln33c})
            (lb->*set)(true);
        // Here false hides the band, while for the others true does.
        lb->setStabcl1p2c(false);
        EXPECT_EQ(U(p.KapitelTextBaenderStat()), U(u"<b>" + Uebersetze(u"eingestellt") + u":</b> " + Uebersetze(u"KW")));
    }
    // Stored only after the checks, which work on the record in memory.
    lb->Change(eDBChangeStd);
}

TEST_F(ClusterRechts, TheMinuteEditsAndTheDXCCRuleAreStoredInKVCS) {
    Baue();
    for (auto [text, wert] : {std::pair{u"1,5", 0}, std::pair{u"300", 99}, std::pair{u"12", 12}}) {
        // Each time the edit is left the panel saves, so the stored value can be read at once.
        Tippe(&R().wiederholung_s, text);
        EXPECT_EQ(GespeichertesSetup().ewiederholung_b, wert) << U(text);
    }
    auto* g = Control<TRadioGroup>(&R().eDXCCAlarm_i);
    ASSERT_NE(g, nullptr);
    // Setting the index from code is enough to start the reaction, unlike a tick in a checklist.
    g->SetItemIndex(4);
    const TClusterSetupEingCtrlRec s = GespeichertesSetup();
    // One radio index is spread over seven switches in storage. Index 4 must set this one and
    // clear the other six, or two rules would hold at the same time.
    EXPECT_TRUE(s.rdxnichtbandb_checked);
    for (bool b : {s.rdxjeder_checked, s.rdxnichtgearbeitet_checked, s.rdxnichtbestaetigt_checked,
                   s.rdxnichtbandg_checked, s.rdxnichtbandmodeg_checked, s.rdxnichtbandmodeb_checked})
        EXPECT_FALSE(b);
    // The builder is locked while a reaction runs; if the lock stayed, later changes in the panel
    // would have no effect.
    EXPECT_FALSE(r->gesperrt);
}

TEST_F(ClusterRechts, AnAlarmModeFollowsItsDXModeWhileAnAlarmBandMayStandAlone) {
    {
        TClusterSetupEingCtrlRec s = GespeichertesSetup();
        // Phone and 20 m start switched on for both spots and alarms, so that taking away the
        // first can be seen to take away the second.
        s.essb_checked = s.eassb_checked = s.e20_checked = s.ea20_checked = true;
        ASSERT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(s));
        ToSetupClusterFenster f = *Setups().getClusterFenster();
        // With "same as for DX spots" on, the alarm lists would be hidden and overwritten by
        // copies, and could not be changed on their own.
        f.Modi_AlarmWieDX = f.Baender_AlarmWieDX = false;
        Setups().setClusterFenster(f);
    }
    TClusterControlRechtsCtrl& p = Baue();
    Klicke(&R().varmodi_s, p.sc_essb, false);
    EXPECT_FALSE(GespeichertesSetup().eassb_checked);
    Klicke(&R().varmodialarm_s, p.sc_essb, true);  // ticked for alarms alone: undone at once
    EXPECT_FALSE(GespeichertesSetup().eassb_checked);
    // The list itself is checked too: the tick has to disappear from the screen and not only from
    // storage.
    auto* alarm = Control<TCheckListBox>(&R().varmodialarm_s);
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->Checked(alarm->Items().IndexOf(p.sc_essb)));

    Klicke(&R().varbaender_s, p.sc_band[eCRB20m], false);
    EXPECT_FALSE(GespeichertesSetup().ea20_checked);
    // The band rule works in one direction: unticking 20 m for spots clears the alarm, but an
    // alarm ticked afterwards stays without its spot band.
    Klicke(&R().varbaenderalarm_s, p.sc_band[eCRB20m], true);
    EXPECT_TRUE(GespeichertesSetup().ea20_checked);
    EXPECT_FALSE(GespeichertesSetup().e20_checked);
    EXPECT_FALSE(r->gesperrt);
}

// The program's trace monitor as the reaction writes to it; armed, it raises at the first line the
// reaction writes after its own entry line (a failure inside the reaction's steps).
struct TWerfendeSpur final : TFormSQLMonitor {
    // `scharf` arms the monitor, `inReaktion` is set by the entry line, and `geworfen` limits it
    // to a single throw, so that the lines of the clean-up still get through.
    bool scharf = false, geworfen = false, inReaktion = false;
    std::vector<std::string> zeilen;
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override {
        // Noted before throwing, so the list also holds the line at which the failure happened.
        zeilen.push_back(U(s));
        // The entry line is compared word for word; if its text changes, the monitor never throws
        // and the test stops with its own message.
        if (s == u"TClusterControlRechtsCtrl.RechtsAnpassen in") {
            inReaktion = true;
            return;
        }
        if (scharf && inReaktion && !geworfen) {
            geworfen = true;
            throw Exception(u"trace monitor failed");
        }
    }
};

TEST_F(ClusterRechts, AnExceptionInAReactionStillUnlocksTheBuilderSavesAndTellsTheHost) {
    TClusterControlRechtsCtrl& p = Baue();
    auto* l = Control<TCheckListBox>(&R().varmodi_s);
    ASSERT_NE(l, nullptr);
    // Drops the redraws asked for while building, so that what is counted below comes from the one
    // reaction.
    w->meldungen.clear();
    TWerfendeSpur spur;
    spur.scharf = true;
    ProgrammFkt().RegistriereSQLMonitor(&spur);
    const Integer i = l->Items().IndexOf(p.sc_ecw);
    ASSERT_GE(i, 0);
    l->SetChecked(i, !l->Checked(i));
    l->SetItemIndex(i);
    bool weiter = false;
    try {
        // Called directly instead of through the control's event, so that the exception arrives
        // here.
        p.RechtsAnpassen(l);
    } catch (const Exception&) {
        weiter = true;  // the exception goes on to the caller after the panel's clean-up
    }
    // Taken out before the results are checked: `spur` is a local object, and the program would
    // keep a pointer to it if an assertion left the test.
    ProgrammFkt().EntferneSQLMonitor(&spur);
    ASSERT_TRUE(spur.geworfen) << "the reaction wrote no line inside its steps";
    EXPECT_TRUE(weiter);
    EXPECT_FALSE(r->gesperrt);
    // Saved after the failure, to its end.
    const auto gespeichert = std::find(spur.zeilen.begin(), spur.zeilen.end(),
                                       "TClusterControlRechtsCtrl.SpeichereRechts in (onclose_oder_neuaufbau:nein)");
    EXPECT_NE(gespeichert, spur.zeilen.end());
    // The search starts at the entry line of the saving, so a closing line of an earlier save
    // can't count as proof. If the entry is missing, this search also finds nothing.
    EXPECT_NE(std::find(gespeichert, spur.zeilen.end(), "TClusterControlRechtsCtrl.SpeichereRechts out"),
              spur.zeilen.end());
    // The host redraws its lists (the mode list changed).
    ASSERT_EQ(w->meldungen.size(), 1u);
    EXPECT_TRUE(w->meldungen[0].liste);
    // The panel reacts to the next change as before: "Phone" off reaches "KVCS".
    Klicke(&R().varmodi_s, p.sc_essb, false);
    EXPECT_FALSE(GespeichertesSetup().essb_checked);
    EXPECT_FALSE(r->gesperrt);
}

TEST_F(ClusterRechts, ANestedHostThatIsNeitherTheClusterWindowNorAnEntryGetsThePanelOfOtherWindows) {
    TTestContestFenster f;
    f.Show();
    f.SetRechtsCtrlAktiv();
    // `Control` works on the fixture's `r`, so it is pointed at this window's builder. `w` stays
    // empty here, which is why the record is reached through `p` and not through `R()`.
    r = dynamic_cast<TRechtsCtrlBasis*>(f.RechtsCtrl());
    ASSERT_NE(r, nullptr);
    r->Aktualisieren(false, true, true);
    Pumpe();
    TClusterControlRechtsCtrl& p = *f.panel;
    const TClusterRechtsIDRec& id = p.IDRec;
    // The host does not offer the cluster window's interface, so the panel gets a null pointer and
    // must do without that window's functions.
    EXPECT_EQ(p.ClusterFenster(), nullptr);
    EXPECT_EQ(p.LEClusterArt(), 0);
    // Looks for the translated text anywhere in the captions, because captions can carry markup or
    // further text around it.
    auto hat = [&](const char16_t* text) {
        const String t = Uebersetze(text);
        for (const TRechtsCtrlRec& e : r->arr)
            if (e.Caption.find(t) != String::npos) return true;
        return false;
    };
    // Start and window group with the band bar of the other windows; no small-window group, no map
    // group; the expert groups are there.
    EXPECT_GT(id.ID_GruppeBtn_Allgemein, 0);
    EXPECT_EQ(id.ID_Checklistbox_AnzeigeKlein, 0);
    EXPECT_EQ(id.ID_Gruppe_Karte, 0);
    EXPECT_GT(id.ID_Gruppe_StatTabelle, 0);
    EXPECT_GT(id.ID_KapitelBtn_Spalten, 0);
    EXPECT_GT(id.ID_KapitelBtn_Nichtanzeigen, 0);
    // The same checklist serves both kinds of host; in other windows its caption speaks of the
    // band and mode bar.
    EXPECT_EQ(U(p.s_anzeigegross), U(Uebersetze(u"Band-/Mode-Leiste")));
    EXPECT_FALSE(hat(u"Karte und Statistiktabelle anzeigen"));
    // Nested: no header of its own, no second-window box, the help as a button of its own.
    EXPECT_EQ(U(r->hauptUeberschrift), "Contest");
    EXPECT_FALSE(hat(u"Fenster nach der Übernahme offen lassen"));
    EXPECT_TRUE(hat(u"Programmhilfe zum DX-Alarm"));
    EXPECT_FALSE(hat(Uebersetze(u"Programmhilfe zum Thema").c_str()));
    // The "Weitere" list has no item for the cluster window's spot count.
    auto* profi = Control<TCheckListBox>(&p.RechtsRec.varprofi_s);
    if (profi == nullptr) {
        ADD_FAILURE() << "no list of further settings";
        return;
    }
    // `IndexOf` gives -1 for a missing item. The second check shows that the list was filled and
    // the first was not met by an empty one.
    EXPECT_LT(profi->Items().IndexOf(p.sc_BrowMax), 0);
    EXPECT_GE(profi->Items().IndexOf(p.sc_eArchiv), 0);
    // The band bar item writes the setup's small-window switch; a band change redraws the host's lists.
    const bool vorher = GespeichertesSetup().eBandplanKlein_checked;
    auto* leiste = Control<TCheckListBox>(&p.RechtsRec.varanzeigegross_s);
    ASSERT_NE(leiste, nullptr);
    const Integer i = leiste->Items().IndexOf(p.s_anzeigebandplanklein);
    ASSERT_GE(i, 0);
    leiste->SetChecked(i, !vorher);
    leiste->SetItemIndex(i);
    // Cleared just before the click, so the single entry counted below belongs to it.
    f.meldungen.clear();
    ASSERT_TRUE(leiste->OnClickCheck);
    leiste->OnClickCheck(leiste);
    EXPECT_EQ(GespeichertesSetup().eBandplanKlein_checked, !vorher);
    ASSERT_EQ(f.meldungen.size(), 1u);
    EXPECT_TRUE(f.meldungen[0].liste);
    EXPECT_FALSE(r->gesperrt);
    // `f` and its builder end with this function, and the fixture must not keep the pointer.
    r = nullptr;
}

TEST_F(ClusterRechts, SameModesAsForDXSpotsAreCopiedAtSavingAndHideTheAlarmList) {
    {
        TClusterSetupEingCtrlRec s = GespeichertesSetup();
        // The alarm modes are stored as the opposite of the spot modes, so a copy has to change
        // both: CW from off to on, phone from on to off.
        s.ecw_checked = true;
        s.essb_checked = false;
        s.eacw_checked = false;
        s.eassb_checked = true;
        ASSERT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(s));
    }
    Baue();
    auto* box = Control<TCheckBox>(&R().ModiAlarmWieDX_b);
    ASSERT_NE(box, nullptr);
    // Ticking the box from code already starts its reaction, and that saves; no handler has to be
    // called.
    box->SetChecked(true);
    const TClusterSetupEingCtrlRec s = GespeichertesSetup();
    EXPECT_TRUE(s.eacw_checked);
    EXPECT_FALSE(s.eassb_checked);
    EXPECT_TRUE(Setups().getClusterFenster()->Modi_AlarmWieDX);
    // The list stays among the builder's elements and is only made invisible, so indexes kept for
    // other elements remain right.
    for (const TRechtsCtrlRec& e : r->arr) {
        if (e.varpointer == &R().varmodialarm_s) {
            EXPECT_FALSE(e.visible);
        }
    }
}

TEST_F(ClusterRechts, TheStatisticsTableLikeTheDXSpotsLeavesTheExtraBandsAndHidesForeignColumns) {
    TdbProject* lb = Projecte().getAktProject();
    ASSERT_NE(lb, nullptr);
    // These bands must come through unchanged. Their values are mixed, so a reaction that hid all
    // of them or showed all of them would be noticed.
    lb->setStabcln2189m(true);
    lb->setStabcln630m(false);
    lb->setStabcln1p25m(true);
    lb->setStabcl1p2c(true);
    lb->Change(eDBChangeStd);
    {
        TClusterSetupEingCtrlRec s = GespeichertesSetup();
        // One band on and one off: after the reaction the "hidden" flags must be the reverse,
        // false for 20 m and true for 40 m.
        s.e20_checked = true;
        s.e40_checked = false;
        s.edigirest_checked = true;
        ASSERT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(s));
    }
    Baue();
    auto* baender = Control<TCheckBox>(&R().BaenderStatTabelleWieDX_b);
    auto* modi = Control<TCheckBox>(&R().ModiStatTabelleWieDX_b);
    ASSERT_NE(baender, nullptr);
    ASSERT_NE(modi, nullptr);
    baender->SetChecked(true);
    modi->SetChecked(true);
    // The project is fetched again, so the checks read the current one and do not depend on the
    // pointer taken before the saving.
    lb = Projecte().getAktProject();
    EXPECT_TRUE(lb->stabcln2189m());
    EXPECT_FALSE(lb->stabcln630m());
    EXPECT_TRUE(lb->stabcln1p25m());
    EXPECT_TRUE(lb->stabcl1p2c());
    EXPECT_FALSE(lb->stabcln20m());
    EXPECT_TRUE(lb->stabcln40m());
    EXPECT_TRUE(lb->stabclnam());
    EXPECT_TRUE(lb->stabclnfm());
    // A digital column outside the digital mode group is hidden although digital modes are shown.
    const ToModi& m = Modi();
    // Pairs the letter of a mode column with the getter of its "hidden" flag, so one loop can
    // compare them all.
    const std::pair<Char, bool (TdbProject::*)() const> spalten[] = {
        {u'e', &TdbProject::stabclnrtty}, {u'f', &TdbProject::stabclnamtor}, {u'g', &TdbProject::stabclnpactor},
        {u'h', &TdbProject::stabclnfax},  {u'i', &TdbProject::stabclnatv},   {u'j', &TdbProject::stabclnsstv},
        {u'k', &TdbProject::stabclnsonstige}, {u'l', &TdbProject::stabclnpsk}, {u'm', &TdbProject::stabclnpacket}};
    int fremd = 0;
    for (const auto& [letter, flag] : spalten) {
        // FT8 and FT4 have a spot switch of their own, so the switch for the other digital modes
        // says nothing about their columns.
        if (letter == m.GetModeCode(u"FT8") || letter == m.GetModeCode(u"FT4")) continue;
        if (m.GetModeGruppe(letter) == eModeGruppeDigi) {
            EXPECT_FALSE((lb->*flag)()) << char(letter);
        } else {
            ++fremd;
            EXPECT_TRUE((lb->*flag)()) << char(letter);
        }
    }
    // Makes sure that at least one column outside the group was met; otherwise the loop could pass
    // without having tested that case.
    EXPECT_GT(fremd, 0);
    // The logbook is not part of what `TearDown` restores.
    lb->setStabcln2189m(false);
    lb->setStabcln1p25m(false);
    lb->setStabcl1p2c(false);
    lb->Change(eDBChangeStd);
}

TEST_F(ClusterRechts, SavingWritesColumnsNeutralColoursAndTheMagnifier) {
    TClusterControlRechtsCtrl& p = Baue();
    // The digit 8 expands to a full list with "DX de" ticked at the front; saving has to reduce it
    // to the same digit.
    R().spalten_s = ClusterSpaltenText(u"8");
    p.SpeichereRechts(true);
    EXPECT_EQ(U(Setups().getClusterFenster()->BrowSpalten), "8");
    R().spalten_s = u"\"Call\",\"DX de\"";
    R().KarteFestland_gc = 255;
    // The neutral water colour is stored as 0, not as its value, so it still means "standard" at
    // the next load; a colour that was really chosen, like 255, is stored as it is.
    R().KarteWasserFarbe_gc = Setups().GetKarteFarbeNeutral_Wasser();
    p.SpeichereRechts(true);
    EXPECT_EQ(U(Setups().getClusterFenster()->BrowSpalten), "");
    EXPECT_EQ(Setups().getClusterFenster()->KarteWasser_bunt_gc, 0);
    EXPECT_EQ(Setups().getClusterFenster()->KarteFestland_bunt_gc, 255);
    // The old panel is gone before the new one loads, so the values below can only come from the
    // settings.
    w.reset();
    Baue();
    // The empty column text saved above comes back as all columns shown, not as an empty list.
    EXPECT_EQ(U(R().spalten_s), U(ClusterSpaltenText(u"")));
    EXPECT_EQ(R().KarteWasserFarbe_gc, Setups().GetKarteFarbeNeutral_Wasser());
    EXPECT_EQ(R().KarteFestland_gc, 255);

    Setups().getLayout()->DBListe_HintLabel = false;
    w.reset();
    Baue();
    auto* lupe = Control<TCheckBox>(&R().DBListe_HintLabel_b);
    ASSERT_NE(lupe, nullptr);
    lupe->SetChecked(true);
    EXPECT_TRUE(Setups().getLayout()->DBListe_HintLabel);
    // Both directions are tested, since a save that only ever switched the magnifier on would pass
    // the first check.
    lupe->SetChecked(false);
    EXPECT_FALSE(Setups().getLayout()->DBListe_HintLabel);
}

TEST_F(ClusterRechts, TheQSLColourChangedInTheProgramSettingsStays) {
    Setups().getQSL()->QSLfarbe_gc[2] = 111;
    TClusterControlRechtsCtrl& p = Baue();
    // The panel's colours are counted one lower than those of the settings: its entry 1 is entry 2
    // there.
    EXPECT_EQ(R().pqslfarbe_gc[1], 111);
    // Stands for a user who changes the colour in the dialog while the panel still holds 111.
    beimDialog = [] { Setups().getQSL()->QSLfarbe_gc[2] = 222; };
    p.ZeigeQSLFarben(nullptr);
    beimDialog = nullptr;
    // The panel must take over the new colour after the dialog. If it kept 111, its next save
    // would write that back over 222.
    EXPECT_EQ(R().pqslfarbe_gc[1], 222);
    Tippe(&R().wiederholung_s, u"5");  // any later change saves
    EXPECT_EQ(Setups().getQSL()->QSLfarbe_gc[2], 222);
}

TEST_F(ClusterRechts, TheLinksSaveFirstShowTheirSetupPageAndReload) {
    TClusterControlRechtsCtrl& p = Baue();
    // Set in memory only, so the dialog can see it in storage only if the link saves first.
    R().Setup.eTNCNutzen_checked = true;
    beimDialog = [] {
        TClusterSetupEingCtrlRec s;
        TClusterSetupEingCtrl::InitDatenRec(s);
        EXPECT_TRUE(s.eTNCNutzen_checked);  // saved before the dialog
        s.etncecho_checked = true;          // what the dialog would store
        TClusterSetupEingCtrl::SpeichereDatenRec(s);
    };
    p.ZeigeTNCSetup(nullptr);
    beimDialog = nullptr;
    // One dialog, opened on the TNC page and limited to that topic.
    EXPECT_EQ(setupSeiten, std::vector<std::string>{"TabTNC nur"});
    EXPECT_TRUE(R().Setup.etncecho_checked);  // reloaded after it
}

TEST_F(ClusterRechts, TheMapSwitchHidesTheMapAndStatisticsGroupsAndTellsTheWindow) {
    {
        TClusterSetupEingCtrlRec s = GespeichertesSetup();
        // The map has to be on when the panel is built, so that switching it off has something to
        // hide.
        s.eAnzeigeKarte_checked = true;
        ASSERT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(s));
    }
    TClusterControlRechtsCtrl& p = Baue();
    ASSERT_GT(p.IDRec.ID_Gruppe_Karte, 0);
    // Any kind of control will do, as it only serves as the sender that tells the reaction which
    // element changed.
    auto* sw = Control<TWinControl>(&R().Setup.eAnzeigeKarte_checked);
    ASSERT_NE(sw, nullptr);
    // Does by hand what a click does: the value goes into the record, the element is redrawn from
    // it, and then the reaction runs.
    R().Setup.eAnzeigeKarte_checked = false;
    r->UpdateElement(&R().Setup.eAnzeigeKarte_checked);
    p.RechtsAnpassen(sw);
    // Both groups depend on the switch, as the statistics table is shown together with the map.
    EXPECT_FALSE(r->arr[size_t(p.IDRec.ID_Gruppe_Karte)].visible);
    EXPECT_FALSE(r->arr[size_t(p.IDRec.ID_Gruppe_StatTabelle)].visible);
    EXPECT_EQ(w->karteUnten, std::vector<bool>{false});
    EXPECT_FALSE(GespeichertesSetup().eAnzeigeKarte_checked);
}

TEST_F(ClusterRechts, TheReadyTextsOpenAsTheTempFoldersFileAndTheWindowReloadsThem) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const fs::path ordner = fs::temp_directory_path() / ("kv_clustertexte_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path skript = ordner / "oeffne.sh", notiz = ordner / "geoeffnet.txt";
    {
        std::ofstream f(skript);
        // The script writes each argument followed by a bar, so the number of arguments can be
        // seen as well as their text.
        f << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << notiz.string() << "'\n";
    }
    fs::permissions(skript, fs::perms::owner_all);
    // From here on files are opened with the script, and no real editor starts.
    kv::sys::SetShellOpenProgram(skript.string());
    TClusterControlRechtsCtrl& p = Baue();
    const String datei = Setups().DirTemp() + u"KVCLUSTERTEXT.TXT";
    DeleteFile(datei);
    p.BearbeiteClustertexte(nullptr);  // no file: nothing opens, the list is reloaded all the same
    EXPECT_EQ(w->textListen, 1);
    {
        std::ofstream f(U(datei));
        f << "tnx 73\r\n";
    }
    p.BearbeiteClustertexte(nullptr);
    // The opened program runs on its own, so the test waits for its note, at most 200 times 20 ms,
    // or four seconds.
    for (int i = 0; i < 200 && !fs::exists(notiz); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(notiz);
    std::string args((std::istreambuf_iterator<char>(in)), {});
    // A single bar at the end shows that the path arrived as one argument.
    EXPECT_EQ(args, U(datei) + "|");
    EXPECT_EQ(w->textListen, 2);
    // The script is deregistered before its folder is deleted, so later tests don't call a file
    // that is gone.
    kv::sys::SetShellOpenProgram({});
    DeleteFile(datei);
    fs::remove_all(ordner);
}

}  // namespace
