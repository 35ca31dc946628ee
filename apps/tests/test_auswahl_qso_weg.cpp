// The QSO selection for printing in the running program: on the real logbook and a label design
// the selection window runs "Auswahloptionen" with the row "Call beginnt mit DL", fills
// "auszudruckende QSOs", and shows the same right list when it is opened again.
#include "apps/tests/common/laufendes_programm.h"
#include "foundation/dictionary.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "log/list/auswahl_optionen.h"
#include "log/list/auswahl_qso.h"
#include "log/list/listensetup.h"
#include "log/list/log_modul.h"
#include "log/list/speicher_lade_dialog.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/window_effects.h"
#include "core/facade/program_facade.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class AuswahlQSOWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_auswahlqso_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : {u"DL1ABC", u"F5XYZ", u"DK7QQ", u"DL9ZZ", u"G3AAA"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.010");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
        label = std::make_unique<TdbProject>(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        label->Clear();
        label->neuRecLabel().Gruppe = "QSL";
        label->neuRecLabel().Name = "Standard";
        label->neuRecLabel().LL.DateiTyp = 9;
        ASSERT_TRUE(label->Add(u"test"));
        alt_ = SetDialogResponder([this](const TDialogRequest& r) { return Antwort(r); });
    }
    void TearDown() override {
        fenster.reset();
        KVModulLogFkt().EntfernePreloads();  // a kept selection window goes before its logbook
        SetDialogResponder(alt_);
        label.reset();
        kvtest::TLaufendesProgramm::TearDown();
    }
    TDialogAnswer Antwort(const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (auto* f = dynamic_cast<TAuswahlQSOOptionenFormKv4*>(r.Form)) {
            // The row "Call beginnt mit DL" as the operator picks it.
            TComboBox* feld = f->FeldNur[0];
            if (KV7Fkt(eKV7FktLayout))
                logbuch->SetGruppenFeldItemIndex(*feld, 1);
            else
                feld->SetItemIndex(1);
            f->OpNur1Change();
            f->OpNur[0]->SetItemIndex(8);
            f->OpNur1Change();
            f->WertNur[0]->SetText(u"DL");
            Bild(*f, u"weg_auswahl_optionen");
            f->btnendekv4->Click();
            a.Result = mrNone;
        } else if (auto* s = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form)) {
            Bild(*s, u"weg_auswahl_speichern");
        } else if (auto* w = dynamic_cast<Tauswahlqso*>(r.Form)) {
            if (imFenster) imFenster(*w);
        } else if (auto* l = dynamic_cast<TAuswahlQSOListensetupFormKv4*>(r.Form)) {
            Bild(*l, u"weg_listensetup");
        }
        return a;
    }
    static void Bild(TCustomForm& f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(&f, name));
    }
    Tauswahlqso& Oeffne() {
        fenster = std::make_unique<Tauswahlqso>(haupt, label.get(), false, nullptr);
        EXPECT_TRUE(fenster->BrowInitOK);
        fenster->aktiv = true;
        fenster->Show();
        Pumpe(40);
        return *fenster;
    }
    static std::vector<std::string> Calls(TqkBrow& b) {
        std::vector<std::string> r;
        TDataSet* ds = b.GetDataSet();
        if (!ds || !ds->Active()) return r;
        for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(U8(Trim(ds->FieldByName(u"WKD").AsString())));
        std::sort(r.begin(), r.end());
        return r;
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TdbProject> label;
    std::unique_ptr<Tauswahlqso> fenster;
    // Called when the selection window is shown modally (it then closes as cancelled).
    std::function<void(Tauswahlqso&)> imFenster;

private:
    TDialogResponder alt_;
};

TEST_F(AuswahlQSOWeg, CriteriaFillTheRightListWhichStaysWhenTheWindowOpensAgain) {
    Tauswahlqso& w = Oeffne();
    EXPECT_EQ(U8(w.lanzgesamt_wert->Caption()), "5");
    EXPECT_EQ(U8(w.headerbrowrechtscaption->Caption()), StringToUtf8(Uebersetze(u"auszudruckende QSOs")));
    w.btnCheckkv4->Click();  // "Auswahloptionen": the run starts from its timer
    for (int i = 0; i < 50 && w.AnzahlRechts() == 0; ++i) Pumpe(5);
    Pumpe(20);
    EXPECT_EQ(w.AnzahlRechts(), 2);
    EXPECT_EQ(U8(w.lanzausgewaehlt_wert->Caption()), "2");
    EXPECT_EQ(Calls(*w.BrowRechts), (std::vector<std::string>{"DL1ABC", "DL9ZZ"}));
    Bild(w, u"weg_auswahl_qso");
    // The named set and the column setup open over the window.
    TSpeicherQSOOptionenCtrl(&w, TRecAuswahlValues{}, false).Execute();
    TAuswahlQSOListensetupCtrl(&w, logbuch, eShowLabelQSO).Execute();
    w.Close();
    Pumpe();
    fenster.reset();
    Tauswahlqso& neu = Oeffne();
    EXPECT_EQ(neu.AnzahlRechts(), 2);
    EXPECT_EQ(Calls(*neu.BrowRechts), (std::vector<std::string>{"DL1ABC", "DL9ZZ"}));
}

TEST_F(AuswahlQSOWeg, TheLogModuleShowsTheSelectionModallyAndKeepsItOnlyForTheSameSettings) {
    TKVModulLogFkt& m = KVModulLogFkt();
    // Each call shows the selection window modally on the active logbook; the test looks at it
    // from the message loop and closes it.
    auto zeige = [&]() -> Tauswahlqso* {
        Tauswahlqso* gesehen = nullptr;
        Integer links = -1;
        bool aktiv = false;
        imFenster = [&](Tauswahlqso& w) {
            gesehen = &w;
            aktiv = w.aktiv;
            links = StrToIntDef(w.lanzgesamt_wert->Caption(), -1);
        };
        m.AuswahlQSOModal(label.get());
        imFenster = nullptr;
        Pumpe();
        EXPECT_TRUE(aktiv);
        EXPECT_EQ(links, 5);  // the running logbook's QSOs
        return gesehen;
    };
    const auto alteSchema = SetupHooks().Farbschema;
    struct TFall {
        bool preload;
    };
    for (const TFall& c : {TFall{true}, TFall{false}}) {
        SCOPED_TRACE(c.preload);
        SetupHooks().Farbschema = [c] { return c.preload ? eFarbschemaBuntKV7 : eFarbschemaBuntKV5; };
        ASSERT_EQ(KV7Fkt(eKV7FktPreload), c.preload);
        m.EntfernePreloads();
        Tauswahlqso* erst = zeige();
        ASSERT_NE(erst, nullptr);
        EXPECT_EQ(m.AuswahlQSOFormModal != nullptr, c.preload);
        if (!c.preload) {
            EXPECT_NE(zeige(), nullptr);
            EXPECT_EQ(m.AuswahlQSOFormModal, nullptr);
            continue;
        }
        // Kept: the second call shows the same window with its state (a test stopped for the
        // window's life); a new settings generation makes a new one.
        erst->Bereitsabfrage = false;
        EXPECT_EQ(zeige(), erst);
        EXPECT_FALSE(erst->Bereitsabfrage);
        EXPECT_EQ(erst->SetupID, Setups().getSetupAllg()->setupid);
        Setups().IncSetupID();
        Tauswahlqso* neu = zeige();
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(m.AuswahlQSOFormModal, neu);
        EXPECT_TRUE(neu->Bereitsabfrage);
        EXPECT_EQ(neu->SetupID, Setups().getSetupAllg()->setupid);
        m.EntfernePreloads();
        EXPECT_EQ(m.AuswahlQSOFormModal, nullptr);
    }
    SetupHooks().Farbschema = alteSchema;
}

// Embedded in a label window: made on the first call (true), kept for the same host, design,
// logbook and settings (false), with the host's title bands on its top panel; the end of its use
// frees it unless preloading keeps it, and another host gets a window of its own.
TEST_F(AuswahlQSOWeg, TheEmbeddedSelectionIsKeptForItsHostAndFreedAfterUseWithoutPreloading) {
    TKVModulLogFkt& m = KVModulLogFkt();
    const auto alteSchema = SetupHooks().Farbschema;
    TqkForm host(nullptr, false), anderer(nullptr, false);
    for (bool preload : {true, false}) {
        SCOPED_TRACE(preload);
        SetupHooks().Farbschema = [preload] { return preload ? eFarbschemaBuntKV7 : eFarbschemaBuntKV5; };
        ASSERT_EQ(KV7Fkt(eKV7FktPreload), preload);
        m.EntfernePreloads();
        EXPECT_TRUE(m.AuswahlQSONonModal(&host, label.get()));
        Tauswahlqso* erst = m.AuswahlQSOFormTab;
        ASSERT_NE(erst, nullptr);
        EXPECT_TRUE(erst->eingebettet);
        EXPECT_TRUE(erst->aktiv);
        EXPECT_EQ(erst->Hauptform, &host);
        ASSERT_NE(LayoutObjekt().LastGradientLabel, nullptr);
        EXPECT_EQ(LayoutObjekt().LastGradientLabel->Parent(), erst->PanelAuswahlOben);
        EXPECT_FALSE(m.AuswahlQSONonModal(&host, label.get()));
        EXPECT_EQ(m.AuswahlQSOFormTab, erst);
        m.EntferneAuswahlQSO();
        if (preload) {
            EXPECT_EQ(m.AuswahlQSOFormTab, erst);
            EXPECT_FALSE(erst->aktiv);
            EXPECT_FALSE(m.AuswahlQSONonModal(&host, label.get()));
            EXPECT_TRUE(m.AuswahlQSONonModal(&anderer, label.get()));
            EXPECT_EQ(m.AuswahlQSOFormTab->Hauptform, &anderer);
            m.EntfernePreloads();
        }
        EXPECT_EQ(m.AuswahlQSOFormTab, nullptr);
    }
    SetupHooks().Farbschema = alteSchema;
}

// A label window as the label module makes it: owned by the main window, whose scaling form it
// uses, with a page panel that it puts on the main tab.
class TLabelFensterStandIn final : public TqkForm {
public:
    explicit TLabelFensterStandIn(TqkForm* haupt) : TqkForm(nullptr, false), haupt_(haupt) {
        seite = new TqkPaintPanel(this);
        seite->SetParent(this);
        seite->SetAlign(alClient);
    }
    TqkForm* GetSkalForm() override { return haupt_->GetSkalForm(); }
    TqkPaintPanel* seite = nullptr;

private:
    TqkForm* haupt_;
};

// The button bar of the embedded selection: no button covers the next, each caption fits its
// button, and the page between the lists and beside OK shows the page's own surface.
void PruefeKnopfleiste(Tauswahlqso& w, TCustomForm& haupt) {
    for (TqkPaintPanel* g : {w.panelbuttonskv4links, w.panelbuttonsrechtsKv4}) {
        std::vector<TControl*> reihe;
        for (Integer i = 0; i < g->ControlCount(); ++i)
            if (g->Controls(i)->Visible()) reihe.push_back(g->Controls(i));
        std::sort(reihe.begin(), reihe.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
        for (size_t i = 0; i < reihe.size(); ++i) {
            SCOPED_TRACE(U8(reihe[i]->Caption()));
            EXPECT_GE(reihe[i]->Left(), 0);
            EXPECT_LE(reihe[i]->Left() + reihe[i]->Width(), g->ClientWidth());
            if (i + 1 < reihe.size()) EXPECT_LE(reihe[i]->Left() + reihe[i]->Width(), reihe[i + 1]->Left());
            auto* b = dynamic_cast<TqkBitBtn*>(reihe[i]);
            if (!b) continue;
            // The caption beside the picture, in at most two lines.
            TBitmap mess;
            mess.Canvas().Font().Assign(b->Font());
            const String c = b->Caption();
            Integer zeile = mess.Canvas().TextWidth(c);
            for (size_t p = c.find(u' '); p != String::npos; p = c.find(u' ', p + 1))
                zeile = std::min(zeile, std::max(mess.Canvas().TextWidth(c.substr(0, p)), mess.Canvas().TextWidth(c.substr(p + 1))));
            EXPECT_LE(zeile + w.Wert2ScreenX(24, eFontFaktorWidth), b->ClientWidth());
            EXPECT_LE(2 * mess.Canvas().TextHeight(u"Xg"), b->ClientHeight());
        }
    }
    // Pixels: the gap between the lists (beside the move button) and the margin left of OK are the
    // page, as the spacer above the lists at the same place is.
    TBitmap bild;
    ASSERT_TRUE(GrabControl(&haupt, TRect{0, 0, haupt.ClientWidth(), haupt.ClientHeight()}, bild));
    auto punkt = [&](TControl* c, Integer x, Integer y) { return haupt.ScreenToClient(c->ClientToScreen(TPoint{x, y})); };
    auto farbe = [&](TPoint p) { return bild.Canvas().Pixels(p.X, p.Y) & 0xFFFFFF; };
    auto nah = [](TColor a, TColor b) {
        auto k = [](TColor c, int s) { return int((c >> s) & 0xFF); };
        return std::abs(k(a, 0) - k(b, 0)) + std::abs(k(a, 8) - k(b, 8)) + std::abs(k(a, 16) - k(b, 16)) <= 60;
    };
    TWinControl* oben = w.paneloben->Visible() ? static_cast<TWinControl*>(w.paneloben) : w.panelauswahlobenabstand;
    const Integer spalte = (w.btnLinksRechtsKV7->Left() + w.BrowSplitterLinks->Left() + w.BrowSplitterLinks->Width()) / 2;
    const TColor seite = farbe(punkt(oben, spalte, oben->Height() / 2));
    for (Integer y : {w.panelBrowLinks->Top() + 40, w.btnLinksRechtsKV7->Top() + w.btnLinksRechtsKV7->Height() + 20})
        EXPECT_TRUE(nah(farbe(punkt(w.PForm, spalte, y)), seite)) << std::hex << farbe(punkt(w.PForm, spalte, y)) << " " << seite;
    const TPoint vorOK = punkt(w.btnOKkv7, -w.btnOKkv7->Margins().Left() / 2, w.btnOKkv7->Height() / 2);
    EXPECT_TRUE(nah(farbe(vorOK), farbe(punkt(w.panelbuttonsrechtsKv4, 1, 1)))) << std::hex << farbe(vorOK);
}

// In a label window the embedded selection takes the keys the main window hands to the modules
// while it is in use: Enter reaches its focused left list (and not the right one) and moves the
// current QSO to the right list, Alt shows the splitter handles until it is let go. Once its use has ended the keys leave it alone.
// (The classic look preloads nothing, so the end of its use frees it.)
TEST_F(AuswahlQSOWeg, MainTabKeysReachTheEmbeddedSelectionWhileItIsInUse) {
    TKVModulLogFkt& m = KVModulLogFkt();
    haupt->SetBounds(0, 0, 1300, 800);
    Pumpe(5);
    TLabelFensterStandIn host(haupt);
    ASSERT_TRUE(m.AuswahlQSONonModal(&host, label.get()));
    Tauswahlqso* w = m.AuswahlQSOFormTab;
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->BrowInitOK);
    // The label window shows the selection's content panel on its page on the main tab.
    ASSERT_TRUE(ProgrammFkt().HideallHaupttab(false));
    ProgrammFkt().SetSichtbarInHauptwin(host.seite, true, true);
    w->PForm->SetParent(host.seite);
    w->PForm->SetAlign(alClient);
    w->DoOnFormshow();
    Pumpe(40);
    TqkForm& skal = *haupt->GetSkalForm();
    auto* gitter = dynamic_cast<TWinControl*>(w->BrowLinks->GetDBControl());
    ASSERT_NE(gitter, nullptr);
    skal.SetActiveControl(gitter);
    Pumpe(5);
    ASSERT_EQ(w->GetSkalForm(), &skal);
    ASSERT_EQ(skal.ActiveControl(), gitter);
    // Laid out on the host's page: the move button stands between the two lists.
    auto links = [&](TControl* c) { return skal.ScreenToClient(c->ClientToScreen(TPoint{0, 0})).X; };
    EXPECT_GE(links(w->btnLinksRechtsKV7), links(w->BrowLinks) + w->BrowLinks->Width());
    EXPECT_LE(links(w->btnLinksRechtsKV7) + w->btnLinksRechtsKV7->Width(), links(w->BrowRechts));
    // The splitters stand on the inner side of their lists.
    EXPECT_EQ(w->BrowSplitterLinks->Left(), w->panelBrowLinks->Left() + w->panelBrowLinks->Width());
    EXPECT_EQ(w->BrowSplitterRechts->Left() + w->BrowSplitterRechts->Width(), w->PanelBrowRechts->Left());
    // The move button follows the list that has the focus.
    auto* rechts = dynamic_cast<TWinControl*>(w->BrowRechts->GetDBControl());
    ASSERT_NE(rechts, nullptr);
    skal.SetActiveControl(rechts);
    Pumpe(5);
    EXPECT_FALSE(w->btnLinksRechtsKV7->Enabled());
    skal.SetActiveControl(gitter);
    Pumpe(5);
    EXPECT_TRUE(w->btnLinksRechtsKV7->Enabled());
    PruefeKnopfleiste(*w, skal);
    Bild(skal, u"weg_auswahl_eingebettet");
    auto seiteZurueck = [&] {
        skal.SetActiveControl(nullptr);
        if (m.AuswahlQSOFormTab) m.AuswahlQSOFormTab->PForm->SetParent(m.AuswahlQSOFormTab);
    };
    auto taste = [](Word k, TShiftState s, bool runter) {
        Word key = k;
        if (runter) oKVModulHauptFkt->DoformkeydownHaupttab(nullptr, key, s);
        else oKVModulHauptFkt->DoformkeyupHaupttab(nullptr, key, s);
        Pumpe(10);
    };
    w->BrowLinks->brLastComm = 0;
    w->BrowRechts->brLastComm = 0;
    ASSERT_EQ(w->AnzahlRechts(), 0);
    taste(VK_RETURN, {}, true);
    EXPECT_NE(w->BrowLinks->GetLastCommand(), 0);  // the focused list took the key
    EXPECT_EQ(w->BrowRechts->GetLastCommand(), 0);
    EXPECT_EQ(w->AnzahlRechts(), 1);  // and moved its current QSO
    const bool anfasser = Setups().getLayout()->Fensteranfasser;
    Setups().getLayout()->Fensteranfasser = true;
    taste(VK_MENU, ssAlt, true);
    EXPECT_TRUE(w->anfasserda);
    for (TqkSplitter* s : {w->BrowSplitterLinks, w->BrowSplitterRechts}) {
        ASSERT_NE(s->p2, nullptr);
        EXPECT_TRUE(s->p2->Visible());
        EXPECT_EQ(s->p2->Parent(), s == w->BrowSplitterLinks ? w->panelBrowLinks : w->PanelBrowRechts);
    }
    taste(VK_MENU, {}, false);
    EXPECT_FALSE(w->anfasserda);
    EXPECT_EQ(w->BrowSplitterLinks->p2, nullptr);
    // Its use ends (the label window takes its page back first): the window is freed, and a key
    // of the main tab afterwards goes nowhere.
    seiteZurueck();
    ProgrammFkt().SetSichtbarInHauptwin(host.seite, false, true);
    m.EntferneAuswahlQSO();
    EXPECT_EQ(m.AuswahlQSOFormTab, nullptr);
    taste(VK_RETURN, {}, true);
    Setups().getLayout()->Fensteranfasser = anfasser;
    m.EntfernePreloads();
}

}  // namespace
