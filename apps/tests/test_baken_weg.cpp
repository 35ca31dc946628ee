// The beacon tracker as a user meets it in the running program: the main menu's "Baken verfolgen"
// puts the beacon window on the main tab, its clock and slot table move every second, Start tunes
// a KENWOOD rig on a pseudo-terminal to 14.100 MHz CW, following one beacon retunes the rig once
// per band, and closing returns to the start page with CAT still open. Also the module's life
// (one controller, a new settings id, preloading), the modal path's CAT, the side panel and the
// function search entry.
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "devices/baken_form.h"
#include "devices/baken_modul.h"
#include "devices/baken_rechts.h"
#include "devices/link/cat_ss.h"
#include "devices/link/tests/common/pty_rig.h"
#include "foundation/dictionary.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

size_t Anzahl(const std::string& s, const std::string& teil) {
    size_t n = 0;
    for (size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
}

class BakenWeg : public kvtest::TLaufendesProgramm {
protected:
    kv::test::TPtyRig rig{2, 3};

    void SetUp() override {
        Starte("kv_baken_weg_", {}, [] {
            oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
            // No quick-start strip sliding in over the tab area at the offscreen cursor.
            oSetups->getLayout()->Schnellstartunterseiten = false;
            ToSetupGeraeteCAT& c = oSetups->getGeraete()->CAT;
            c.CAT_Nr = 1;
            c.CAT_Timer = 1;
            c.CAT_Intervall = 500;
            ToSetupGeraeteEinCAT& e = c.EinCAT[1];
            e.Hersteller = 2;
            e.Typ = 3;
            e.Typname = u"TS-480";
            e.RS232.Port = 4;
            e.RS232.Baud = u"9600";
        });
        kv::test::ComAuf(5, rig.Pfad());
        haupt->SetRechtsCtrlAktiv();  // the side panel, as the shown main window has it
        haupt->SetBounds(0, 0, 1400, 900);
        Pumpe();
    }
    void TearDown() override {
        BakenFkt().Uhr = nullptr;
        SetFormShownHook(nullptr);
        TLaufendesProgramm::TearDown();
    }
    // The menu bar's entry under the drop-down `oben`.
    TAction* Menue(const char16_t* oben, const char16_t* eintrag) {
        auto cap = [](TActionClientItem* it) {
            return Trim(it->Action() ? it->Action()->Caption() : it->Caption());
        };
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        for (Integer i = 0; i < bar.Count(); ++i) {
            if (cap(bar[i]) != Uebersetze(oben)) continue;
            TActionClients& unten = bar[i]->Items();
            for (Integer k = 0; k < unten.Count(); ++k)
                if (cap(unten[k]) == Uebersetze(eintrag)) return unten[k]->Action();
        }
        return nullptr;
    }
    void ZeigeBaken() {
        TAction* a = Menue(u"Extras", u"Baken verfolgen");
        ASSERT_NE(a, nullptr);
        a->Execute();
        Pumpe();
    }
    // The window's close: the start page comes back.
    void Schliesse() {
        ProgrammFkt().HauptwinPostMessage(WMHideall, 0, 0);
        Pumpe();
        EXPECT_TRUE(haupt->Felder().startbildschirmsichtbar);
    }
    TBakenCtrl* Haupttab() {
        TKVModulBakenFkt* m = KVModulBakenFkt();
        return m ? m->BakenCtrlHaupttab.get() : nullptr;
    }
};

TEST_F(BakenWeg, TheMenuShowsTheWindowStartTunesTheRigAndFollowingABeaconRetunesOncePerBand) {
    ZeigeBaken();
    EXPECT_TRUE(boxen.empty()) << boxen.back();
    TBakenCtrl* c = Haupttab();
    ASSERT_NE(c, nullptr);
    auto* w = dynamic_cast<TBakenFormKV7*>(c->Form);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ProgrammFkt().SichtbarInHauptwin(w->pFormBaken));
    EXPECT_TRUE(c->aktiv);
    EXPECT_FALSE(haupt->Felder().startbildschirmsichtbar);

    // The real clock: the clock text and the slot table follow it every second.
    ASSERT_TRUE(PumpeBis([&] { return !w->lUTC->Caption().empty(); }, 3000));
    const String erste = w->lUTC->Caption();
    ASSERT_TRUE(PumpeBis([&] { return w->lUTC->Caption() != erste; }, 3000)) << U8(erste);
    EXPECT_EQ(w->matrix[1][1]->Caption(), BakenFkt().CallAktuell[1]);
    EXPECT_FALSE(w->matrix[1][1]->Caption().empty());
    EXPECT_TRUE(w->btnstart->Enabled());
    EXPECT_FALSE(w->btnstop->Enabled());
    EXPECT_FALSE(w->cbaken->Enabled());
    SaveFormScreenshot(haupt, u"baken_weg_haupttab");

    // From here the slots follow a clock of the test's own.
    Integer minute = 0, sec = 0;
    BakenFkt().Uhr = [&](Integer& m, Integer& s) {
        m = minute;
        s = sec;
    };
    auto Sekunde = [&](Integer s) {
        sec = s;
        return PumpeBis([&] { return w->alttime == minute * 60 + s; }, 2000);
    };
    rig.Leeren();
    w->btnstart->Click();
    ASSERT_TRUE(oCatSS->isOpen());
    ASSERT_TRUE(Sekunde(1));
    ASSERT_TRUE(rig.WarteAuf(18, 2000));
    EXPECT_NE(rig.Empfangen().find("MD3;FA00014100000;"), std::string::npos) << rig.Empfangen();
    EXPECT_FALSE(w->btnstart->Enabled());
    EXPECT_TRUE(w->btnstop->Enabled());
    EXPECT_TRUE(w->cbaken->Enabled());

    // Following the first beacon: it moves one band up every slot.
    Integer index = -1;
    for (Integer i = 1; i < w->cbaken->Items().Count(); ++i)
        if (w->cbaken->Items()[i].find(u"(" + BakenFkt().arrBaken[1].Call + u")") != String::npos) index = i;
    ASSERT_GT(index, 0);
    w->cbaken->SetItemIndex(index);
    w->cbaken->OnSelect(w->cbaken);
    EXPECT_FALSE(w->cBaender->Enabled());
    EXPECT_TRUE(w->cweiter->Checked());
    for (Integer s = 2; s <= 46; ++s) ASSERT_TRUE(Sekunde(s)) << s;
    kv::test::Pumpe(100);
    const std::string alles = rig.Empfangen();
    EXPECT_EQ(Anzahl(alles, "FA00014100000;"), 1u) << alles;
    for (const char* band : {"FA00018110000;", "FA00021150000;", "FA00024930000;", "FA00028200000;"})
        EXPECT_EQ(Anzahl(alles, band), 1u) << band << " in " << alles;
    EXPECT_LT(alles.find("FA00018110000;"), alles.find("FA00028200000;"));
    SaveFormScreenshot(haupt, u"baken_weg_folgen");

    // Narrow: the map leaves its column and the links switch between settings and map.
    EXPECT_FALSE(w->Schmal());
    const Integer breite = haupt->Width();
    haupt->SetWidth(760);
    Pumpe();
    EXPECT_TRUE(w->Schmal());
    EXPECT_TRUE(w->panelSchmal->Visible());
    EXPECT_EQ(w->lSchmalEinstellungen->Caption(), Uebersetze(u"< Einstellungen"));
    EXPECT_EQ(w->lSchmalKarte->Caption(), Uebersetze(u"< Karte"));
    EXPECT_TRUE(w->sbLinks->Visible());
    SaveFormScreenshot(haupt, u"baken_weg_schmal");
    w->lSchmalKarte->Click();
    Pumpe();
    EXPECT_FALSE(w->sbLinks->Visible());
    EXPECT_TRUE(w->panelKarteSchmal->Visible());
    EXPECT_EQ(w->panelKarteSchmal->Height(), w->panelLinks->Width());
    SaveFormScreenshot(haupt, u"baken_weg_schmal_karte");
    w->lSchmalEinstellungen->Click();
    EXPECT_TRUE(w->sbLinks->Visible());
    haupt->SetWidth(breite);
    Pumpe();
    EXPECT_FALSE(w->Schmal());
    EXPECT_FALSE(w->panelSchmal->Visible());

    // Closing goes back to the start page; the main-tab path leaves CAT open.
    Schliesse();
    EXPECT_TRUE(oCatSS->isOpen());
    oCatSS->close_(false, u"test", true);
}

TEST_F(BakenWeg, TheWindowFollowsTheZoomWithoutCuttingItsTable) {
    ZeigeBaken();
    auto* w = dynamic_cast<TBakenFormKV7*>(Haupttab()->Form);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(PumpeBis([&] { return !w->matrix[4][1]->Caption().empty(); }, 3000));
    for (int stufe = 0; stufe < 3; ++stufe) {
        if (stufe > 0) haupt->ltitlebarzoomplusClick(nullptr);
        Pumpe();
        // The columns of the table stand apart and the table stays inside its panel.
        for (int z = 0; z < 6; ++z)
            for (int c = 0; c + 1 < 5; ++c)
                EXPECT_LE(w->matrix[c][z]->Left() + w->matrix[c][z]->Width(), w->matrix[c + 1][z]->Left())
                    << stufe << " " << c << " " << z;
        TLabel* letzte = w->matrix[4][5];
        EXPECT_LE(letzte->Top() + letzte->Height(), w->panelDaten->Height()) << stufe;
        EXPECT_LE(w->panelDaten->Left() + w->panelDaten->Width(), w->pLinks->Width()) << stufe;
        EXPECT_LE(w->cbaken->Left() + w->cbaken->Width(), w->pLinks->Width()) << stufe;
        EXPECT_LE(w->Panelhoerbarkeit->Top() + w->Panelhoerbarkeit->Height(), w->panelDaten->Top()) << stufe;
        SaveFormScreenshot(haupt, stufe == 0 ? u"baken_zoom_100" : stufe == 1 ? u"baken_zoom_110" : u"baken_zoom_121");
    }
}

TEST_F(BakenWeg, OneControllerPerSetupAndPreloadingDecidesWhatAHideKeeps) {
    ZeigeBaken();
    TBakenCtrl* c = Haupttab();
    ASSERT_NE(c, nullptr);
    TBakenFormBasis* w = c->Form;
    ZeigeBaken();
    EXPECT_EQ(Haupttab(), c);
    EXPECT_EQ(Haupttab()->Form, w);

    // The current schemes preload: a hide keeps controller and window.
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    Schliesse();
    ASSERT_EQ(Haupttab(), c);
    EXPECT_EQ(c->Form, w);
    EXPECT_FALSE(c->aktiv);

    // A new settings id builds a new controller and window.
    oSetups->getSetupAllg()->setupid += 1;
    ZeigeBaken();
    ASSERT_NE(Haupttab(), nullptr);
    EXPECT_EQ(Haupttab()->setupid, oSetups->getSetupAllg()->setupid);
    EXPECT_TRUE(Haupttab()->aktiv);

    // Without preloading (the oldest colour scheme) a hide frees both.
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaKV2;
    ASSERT_FALSE(KV7Fkt(eKV7FktPreload));
    ASSERT_TRUE(KV7Fkt(eKV7FktAllg));
    Schliesse();
    EXPECT_EQ(Haupttab(), nullptr);
}

TEST_F(BakenWeg, TheModalWindowClosesOnlyTheCatLinkItsOwnStartOpened) {
    TKVModulBakenFkt* m = KVModulBakenFkt();
    ASSERT_NE(m, nullptr);
    // The QSO entry holds the link: the modal window leaves it open.
    String hint;
    ASSERT_TRUE(oCatSS->open_(hint, {}, true));
    int gezeigt = 0;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TBakenFormBasis*>(f);
        if (!w || !w->IsModal()) return;
        ++gezeigt;
        w->btnstart->Click();
        w->SetModalResult(mrCancel);
    });
    m->ZeigeBakenModal();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(oCatSS->isOpen());
    // The link closed before: Start opens it and the window's end closes it.
    oCatSS->close_(false, u"test", true);
    ASSERT_FALSE(oCatSS->isOpen());
    m->ZeigeBakenModal();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_FALSE(oCatSS->isOpen());
    SetFormShownHook(nullptr);
}

TEST_F(BakenWeg, TheSidePanelNamesTheRigAndTheFunctionSearchListsTheWindow) {
    const String kopf = u"<b>" + Uebersetze(u"TRX (CAT)-Einstellung") + u"</b>";
    ToSetupGeraeteCAT& c = oSetups->getGeraete()->CAT;
    const struct {
        Integer nr;
        const char16_t* typ1;
        String erwartet;
    } faelle[] = {
        {1, u"TS-480", Uebersetze(u"eingestellt:") + u" TS-480"},
        {0, u"TS-480", Uebersetze(u"nicht ausgewählt")},
        {5, u"", Uebersetze(u"nicht eingerichtet")},
        {1, u"", Uebersetze(u"nicht eingerichtet")},
    };
    const ToSetupGeraeteCAT alt = c;
    for (const auto& f : faelle) {
        c.CAT_Nr = f.nr;
        c.EinCAT[1].Typname = f.typ1;
        EXPECT_EQ(U8(TBakenControlRechtsCtrl::GetCATCaption()), U8(kopf + f.erwartet)) << f.nr;
    }
    c = alt;

    // On the main tab the right-hand panel holds the CAT group.
    ZeigeBaken();
    auto* w = dynamic_cast<TBakenFormKV7*>(Haupttab()->Form);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->BakenControlRechtsCtrl, nullptr);
    EXPECT_TRUE(w->BakenControlRechtsCtrl->DatenInitialisiert);
    EXPECT_NE(w->BakenControlRechtsCtrl->IDRec.ID_Gruppe_CAT, 0);
    SaveFormScreenshot(haupt, u"baken_weg_rechts");

    KVModulHauptFkt().AufbauSuche();
    ASSERT_NE(KVModulHauptFkt().tsSucheAlleFunktionen, nullptr);
    const TStringList& l = *KVModulHauptFkt().tsSucheAlleFunktionen;
    bool gefunden = false;
    for (Integer i = 0; i < l.Count(); ++i)
        if (l[i].find(u";#" + Uebersetze(u"Baken-Fenster öffnen") + u";") != String::npos) {
            gefunden = true;
            EXPECT_EQ(l[i].rfind(IntToStr(Integer(eHauptModul_Baken)) + u";", 0), 0u) << U8(l[i]);
            EXPECT_NE(l[i].find(Uebersetze(u"Baken") + u"," + Uebersetze(u"Bakenverfolgung") + u"," +
                                Uebersetze(u"Baken verfolgen")),
                      String::npos)
                << U8(l[i]);
        }
    EXPECT_TRUE(gefunden);
}

}  // namespace
