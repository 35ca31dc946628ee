// The worked/confirmed panel on the road of a QSO through the real program: the entry shows the
// real panel beside its fields, a typed call shows its country's grid, a QSO saved with F10 turns
// its cell worked, the option dialog takes a band away, a click on a worked cell opens the modal
// QSO list, and the tab chosen comes back after a restart.
#include "apps/tests/common/laufendes_programm.h"

#include "entry/panes/logpane_form.h"
#include "entry/panes/stat_pane.h"
#include "entry/settings/logpane_ctrl.h"
#include "core/settings/setups.h"
#include "tables/qso/qso_tabelle.h"
#include "foundation/dictionary.h"
#include "log/list/show_qsos.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_tabelle.h"
#include "statistics/stat_tabelle_setup.h"
#include "statistics/stat_top_status.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/actnlist.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class StatTabelleWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_stattab_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        TdbProject* p = Projecte().getAktProject();
        p->setLEAnzeigeUnten1(efStat, eLELayoutStd);
        p->setLEAnzeigeUnten2(efNone, eLELayoutStd);
        p->Change(eDBChangeStd, u"test");
        oSetups->getAnimation()->LEVerzoegerung = false;
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    static void Tippe(TEdit* feld, const String& text) {
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    }
    // The call typed and left; the panel's delayed refresh has run.
    void Call(TLogEingabeAM& le, const char16_t* call) {
        Tippe(le.Felder.ecall, call);
        kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
        Warte(le);
    }
    void Warte(TLogEingabeAM& le) {
        Pumpe();
        TLEControlStat* s = LEControlStat(&le);
        for (int i = 0; i < 300 && s && s->timerUpdateLEStatWin_->Enabled(); ++i) Pumpe(1);
        Pumpe();
    }
    void Neu(TLogEingabeAM& le, const char16_t* call, const char16_t* mode, const char16_t* freq) {
        Call(le, call);
        Tippe(le.Felder.eMode, mode);
        Tippe(le.Felder.efreq1, freq);
        kv::test::DrueckeTaste(le.Felder.eMode, VK_F10);
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);
        Warte(le);
    }
    TqkStatTabelle* Panel(TLogEingabeAM& le) {
        TLEControlStat* s = LEControlStat(&le);
        return s ? StatTabellePanel(s->qkStatTabelle_.get()) : nullptr;
    }
    static Byte Zelle(TqkStatTabelle& t, Char band, Char mode) {
        return t.LEStatBA[0][size_t(Baender().BandC2Index(band))][size_t(mode - u'a')];
    }
};

TEST_F(StatTabelleWeg, TheEntryShowsTheRealPanelAndItFollowsTheSavedQSOs) {
    TLogEingabeAM& le = OeffneEingabe();
    Warte(le);
    TqkStatTabelle* t = Panel(le);
    ASSERT_NE(t, nullptr) << "the entry shows its stand-in";
    EXPECT_EQ(le.FindComponent(u"qkStatTabelle_"), t);
    EXPECT_NE(le.FindComponent(u"panelstatuntenmin"), nullptr);
    EXPECT_TRUE(t->Visible());

    Neu(le, u"DL1AB", u"SSB", u"7,080");
    Call(le, u"DL1AB");
    // The call's country reaches the panel with the entry's look-up, which a busy machine delays.
    for (int i = 0; i < 1000 && t->lStatsname->Caption().empty(); ++i) Pumpe(1);
    EXPECT_EQ(U8(t->lStatsname->Caption()), "DL (Fed. Rep. of Germany)");
    EXPECT_EQ(Zelle(*t, u'c', u'b'), 1);
    EXPECT_EQ(Zelle(*t, u'e', u'a'), 0);
    SaveFormScreenshot(haupt, u"stat_tabelle_entry");
    // F10 turns the 20 m CW cell worked.
    Neu(le, u"DL1AB", u"CW", u"14,025");
    Call(le, u"DL2XY");
    EXPECT_EQ(Zelle(*t, u'e', u'a'), 1);
    EXPECT_TRUE(t->bbok[size_t(Baender().BandC2Index(u'c'))]);

    // The option button: 40 m unticked removes that column.
    bool gezeigt = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TSetupStatTab_*>(f);
        if (!d) return;
        gezeigt = true;
        TCheckListBox& l = *d->CheckBaender__;
        for (Integer i = 0; i < l.Items().Count(); ++i) l.SetChecked(i, U8(l.Items()[i]) != "40 m");
        d->BitBtn1->Click();
    });
    t->btnStatSetupKv4->Click();
    Pumpe();
    SetFormShownHook(nullptr);
    ASSERT_TRUE(gezeigt);
    EXPECT_FALSE(t->bbok[size_t(Baender().BandC2Index(u'c'))]);
    EXPECT_TRUE(t->bbok[size_t(Baender().BandC2Index(u'e'))]);

    // A click on the worked cell opens the modal QSO list of that band and mode.
    std::string liste;
    SetFormShownHook([&](TCustomForm* f) {
        auto* s = dynamic_cast<Tshowqsos*>(f);
        if (!s || !s->IsModal()) return;
        liste = U8(s->Caption());
        s->SetModalResult(mrCancel);
    });
    Integer spalte = 0, reihe = 0;
    for (Integer i = 0; i <= Baender().BandC2Index(u'e'); ++i) spalte += t->bbok[size_t(i)] ? 1 : 0;
    reihe = 1;  // CW
    const TRect z = t->ZellRechteck(spalte, reihe);
    t->PaintImageMouseMove(z.Left + 1, z.Top + 1);
    ASSERT_EQ(t->btnaktbandmode->Tag(), 100 * spalte + reihe);
    t->btnaktbandmode->Click();
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_NE(liste, "");
    EXPECT_NE(liste.find("DL"), std::string::npos) << liste;
}

TEST_F(StatTabelleWeg, TheTabChosenInTheEntryComesBackAfterARestart) {
    TLogEingabeAM& le = OeffneEingabe();
    Warte(le);
    TqkStatTabelle* t = Panel(le);
    ASSERT_NE(t, nullptr);
    t->setactivepagename(u"ptabLocator");
    Pumpe();
    ASSERT_EQ(U8(t->getactivepagename()), "ptabLocator");
    // The entry defaults in memory lose it; the close puts it back before the record is written.
    le.aktdbProjectLE()->getLogVorgabeP()->stattab_ = 0;
    le.DoFormCloseOderHide();
    Neustart();
    EXPECT_EQ(Projecte().getAktProject()->getLogVorgabeP()->stattab_, 7);
    TLogEingabeAM& le2 = OeffneEingabe();
    Warte(le2);
    TqkStatTabelle* t2 = Panel(le2);
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(U8(t2->getactivepagename()), "ptabLocator");
}

}  // namespace

namespace {

// The main menu's "Statistik" → "Top-Status": the question, then the main window minimised while
// the top status window shows, and its state back afterwards.
TEST_F(StatTabelleWeg, TheMainMenusTopStatusMinimisesTheMainWindowAndShowsTheTopStatusWindow) {
    TMessageDialogHooks h = MessageDialogHooks();
    std::vector<std::string> fragen;
    h.JaNeinFrage = [&](const String&, const String& u, const String&, bool vorgabe, bool) {
        fragen.push_back(U8(u) + (vorgabe ? "|ja" : "|nein"));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    TAction* top = nullptr;
    TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
    for (Integer i = 0; i < bar.Count() && !top; ++i)
        for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
            if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == Uebersetze(u"Top-Status")) top = a;
    ASSERT_NE(top, nullptr);
    bool gezeigt = false, minimiert = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TStatWin_*>(f);
        if (!w) return;
        gezeigt = true;
        minimiert = haupt->WindowState() == wsMinimized;
        SaveFormScreenshot(w, u"stat_top_status_programm");
        w->btnEnde->Click();
    });
    const TWindowState vorher = haupt->WindowState();
    top->Execute();
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_EQ(fragen, std::vector<std::string>{U8(Uebersetze(u"Top-Status")) + "|ja"});
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(minimiert);
    EXPECT_EQ(haupt->WindowState(), vorher);
}

}  // namespace

namespace {

// After a random run of QSOs saved with F10, changed through the log pane's change and F10 and
// deleted through the log pane, the panel's cells for every entity on the DXCC tab and every call
// on the call tab equal a recount of the QSO table: 0 not worked, 1 worked, 100 + the bits of the
// confirmation kinds present.
TEST_F(StatTabelleWeg, AfterRandomSavesChangesAndDeletesThePanelAgreesWithARecountOfTheQSOs) {
    ToSetupQSL& qsl = *Setups().getQSL();
    qsl.BestaetigtZeichen = u"JE";
    qsl.QSLbestaetigt[1] = u'J';
    qsl.QSLbestaetigt[2] = u'E';
    for (size_t k = 3; k <= 5; ++k) qsl.QSLbestaetigt[k] = 0;
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrYes); };
    SetMessageDialogHooks(h);
    TLogEingabeAM& le = OeffneEingabe();
    Warte(le);
    TqkStatTabelle* t = Panel(le);
    ASSERT_NE(t, nullptr);
    auto* log = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
    ASSERT_TRUE(log && log->LogForm);
    TdbProject* p = Projecte().getAktProject();

    const char16_t* const calls[] = {u"DL1ABC", u"DL2XY", u"F5ABC", u"OE3ABC", u"G4ABC"};
    struct TArt {
        const char16_t *mode, *freq;
    };
    const TArt arten[] = {{u"CW", u"14,025"}, {u"CW", u"7,020"}, {u"SSB", u"14,200"}, {u"SSB", u"21,300"}, {u"FM", u"29,600"}};
    const char16_t* const qsls[] = {u"", u"N", u"J", u"E"};
    std::mt19937 zufall(137);
    auto felder = [&] {
        const TArt& a = arten[zufall() % 5];
        Tippe(le.Felder.eMode, a.mode);
        Tippe(le.Felder.efreq1, a.freq);
        le.Felder.eqslr->SetText(qsls[zufall() % 4]);
    };
    auto speichere = [&](TEdit* feld) {
        kv::test::DrueckeTaste(feld, VK_F10);
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);
        Warte(le);
    };
    auto refs = [&] {
        std::vector<Integer> r;
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) r.push_back(q.getWorkRefNr());
        return r;
    };
    int neu = 0, geaendert = 0, geloescht = 0;
    for (int i = 0; i < 24; ++i) {
        const std::vector<Integer> da = refs();
        const unsigned art = da.size() < 3 ? 0 : zufall() % 3;
        if (art == 0) {
            Call(le, calls[zufall() % 5]);
            felder();
            speichere(le.Felder.eMode);
            ++neu;
            continue;
        }
        const Integer ref = da[zufall() % da.size()];
        Call(le, u"");  // the pane lists every QSO again, not only those of the last call
        log->LogForm->BrowZuvuzev->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
        Pumpe();
        ASSERT_EQ(log->LogForm->GetCurrent(), ref);
        if (art == 1) {
            log->LogForm->btnZuvuzevAendernKv3Click(nullptr);
            Pumpe();
            felder();
            speichere(le.Felder.eMode);
            ++geaendert;
        } else {
            log->LogForm->Loeschen();
            Pumpe();
            ++geloescht;
        }
    }
    ASSERT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_GT(neu, 0);
    EXPECT_GT(geaendert, 0);
    EXPECT_GT(geloescht, 0);

    // The recount from the QSO table, by entity and by call.
    std::map<std::string, TStatGitter> proDXCC, proCall;
    std::map<std::string, std::string> dxccVonCall;
    {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) {
            const String bc = q.LbGet(15), mc = q.LbGet(14), r = q.LbGet(12);
            ASSERT_FALSE(bc.empty() || mc.empty());
            const Integer b = Baender().BandC2Index(bc[0]), m = Integer(mc[0] - u'a');
            ASSERT_TRUE(b >= 0 && b < 26 && m >= 0 && m < 13) << U8(bc) << U8(mc);
            const Byte arten = Byte((r.find(u'J') != String::npos ? 2 : 0) | (r.find(u'E') != String::npos ? 4 : 0));
            const std::string dx = U8(Trim(q.LbGet(3))), call = U8(Trim(q.LbGet(2)));
            dxccVonCall[call] = dx;
            for (TStatGitter* g : {&proDXCC[dx], &proCall[call]}) {
                Byte& z = (*g)[size_t(b)][size_t(m)];
                const Byte alt = z > 100 ? Byte(z - 100) : 0;
                z = (alt | arten) ? Byte(100 + (alt | arten)) : Byte(1);
            }
        }
    }
    auto vergleiche = [](const TStatGitter& ist, const TStatGitter& soll, const std::string& was) {
        int falsch = 0;
        for (Integer b = 0; b < 26; ++b)
            for (Integer m = 0; m < 13; ++m)
                if (ist[size_t(b)][size_t(m)] != soll[size_t(b)][size_t(m)] && ++falsch <= 5)
                    ADD_FAILURE() << was << " " << U8(Baender().Index2Bandname(b, eBandnameMin)) << "/" << m << ": "
                                  << int(ist[size_t(b)][size_t(m)]) << " statt " << int(soll[size_t(b)][size_t(m)]);
        return falsch;
    };
    // Each call typed into the entry: its entity on the DXCC tab, the call itself on the call tab.
    const TStatGitter leer{};
    for (const char16_t* c : calls) {
        const std::string call = U8(c);
        t->setactivepagename(u"ptabDXCC");
        Call(le, c);
        for (int i = 0; i < 1000 && t->aktdaten.dxcc.empty(); ++i) Pumpe(1);
        const std::string dx = U8(Trim(t->aktdaten.dxcc));
        if (dxccVonCall.count(call)) EXPECT_EQ(dx, dxccVonCall[call]) << call;
        EXPECT_EQ(vergleiche(t->LEStatBA[0], proDXCC.count(dx) ? proDXCC[dx] : leer, "DXCC " + dx), 0);
        t->setactivepagename(u"ptabCall");
        Warte(le);
        EXPECT_EQ(vergleiche(t->LEStatBA[21], proCall.count(call) ? proCall[call] : leer, "Call " + call), 0);
    }
    t->setactivepagename(u"ptabDXCC");
}

}  // namespace
