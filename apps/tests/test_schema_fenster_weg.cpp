// The main window and the DX cluster window in the current schemes through the real start: the
// title bar's release and clock texts, the clock strip below the menu, the cluster window's view
// buttons and function buttons stand out from what they stand on, and no block of another colour
// stands in the cluster window's function row or over the right-hand panel's strip; the QSO entry's
// info pane writes readably after a switch of the scheme while the program runs.
#include "apps/tests/common/kontrast.h"
#include "apps/tests/common/laufendes_programm.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_modul.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/window_effects.h"
#include "foundation/message_boxes.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "log/list/log_modul.h"
#include "log/list/log_tab.h"
#include "ui/browser/qkbrow.h"
#include "platform/vcl/panels.h"
#include "tables/prefix/prefix_record.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

using kvtest::TextKontrast;

TRect Rechteck(TControl* c, TControl* bezug) {
    const TPoint p = c->ClientToScreen(TPoint{0, 0});
    const TPoint q = bezug->ClientToScreen(TPoint{0, 0});
    return Bounds(p.X - q.X, p.Y - q.Y, c->Width(), c->Height());
}

// The most frequent colour of an area (what its texts stand on).
Cardinal Grundfarbe(TBitmap& b, TRect r) {
    std::map<Cardinal, int> zahl;
    for (Integer y = std::max<Integer>(r.Top, 0); y < std::min<Integer>(r.Bottom, b.Height()); ++y)
        for (Integer x = std::max<Integer>(r.Left, 0); x < std::min<Integer>(r.Right, b.Width()); ++x)
            ++zahl[Cardinal(b.Canvas().Pixels(x, y)) & 0xFFFFFF];
    Cardinal grund = 0;
    int meist = -1;
    for (const auto& [f, n] : zahl)
        if (n > meist) grund = f, meist = n;
    return grund;
}

struct TSchema {
    enumFarbschema schema;
    const char* name;
};

class SchemaFensterWeg : public kvtest::TLaufendesProgramm, public ::testing::WithParamInterface<TSchema> {
protected:
    void SetUp() override {
        klassischesFarbschema = false;
        // The scheme as chosen at an earlier start: the program starts in it.
        const enumFarbschema s = GetParam().schema;
        Starte("kv_schemafenster_", {}, [s] {
            oSetups->getLayout()->FarbschemaIntern = s;
            oSetups->getLayout()->LayoutKv5_intern = 1;
        });
        Neustart();
        ASSERT_EQ(oSetups->AktFarbschema(), s);
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(0, 0, 1300, 900);
        Pumpe();
    }
    static void Bild(TCustomForm* f, const std::string& name) {
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, Utf8ToString(name + "_" + GetParam().name));
    }
};

// The release and clock texts of the title bar and the clock of the strip below the menu read on
// what they stand on (the strip keeps its own colour when the side-bar colours are set).
TEST_P(SchemaFensterWeg, TheTitleBarAndTheClockStripWriteReadably) {
    PumpeFuer(1500);  // a clock tick lays the texts down
    Bild(haupt, "hauptfenster");
    const double genug = 4.5;
    TControl* leiste = haupt->TitleBarPanel();
    ASSERT_TRUE(leiste->Visible());
    TBitmap titel;
    ASSERT_TRUE(GrabControl(leiste, TRect{0, 0, leiste->Width(), leiste->Height()}, titel));
    for (TLabel* l : {haupt->ltitlebarrelease, haupt->lTitlebarUTC}) {
        ASSERT_FALSE(l->Caption().empty()) << U(l->Name());
        EXPECT_GE(TextKontrast(titel, l->BoundsRect()), genug) << U(l->Name());
    }
    // The colour-scheme button beside the zoom buttons shows its symbol as they do theirs.
    for (TWinControl* p : {haupt->ptitlebarzoomplus, haupt->ptitlebarzoomkontrast}) {
        ASSERT_TRUE(p->Showing()) << U(p->Name());
        EXPECT_GE(TextKontrast(titel, p->BoundsRect()), 3.0) << U(p->Name());
    }
    TWinControl* streifen = haupt->panelhauptoben;
    ASSERT_TRUE(streifen->Showing());
    TBitmap uhr;
    ASSERT_TRUE(GrabControl(streifen, TRect{0, 0, streifen->Width(), streifen->Height()}, uhr));
    for (TLabel* l : {haupt->lLocal, haupt->lUTC}) {
        if (!l->Showing()) continue;
        ASSERT_FALSE(l->Caption().empty()) << U(l->Name());
        EXPECT_GE(TextKontrast(uhr, l->BoundsRect()), genug) << U(l->Name());
    }
}

// The DX cluster window on the main tab: the view buttons and the function buttons write readably,
// and the function row stands on one colour, with no block of another one beside its buttons.
TEST_P(SchemaFensterWeg, TheClusterWindowsButtonRowsWriteReadablyOnOneColour) {
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    TAction* dx = DXAlarmBefehl(u"DX");
    ASSERT_NE(dx, nullptr);
    dx->Execute();
    Pumpe(40);
    PumpeFuer(500);  // the layout pass
    TClusterBrow* f = KVModulClusterFkt().clusterformHaupttab;
    ASSERT_NE(f, nullptr);
    Bild(haupt, "cluster");
    TWinControl* leiste = f->panelButtons;
    ASSERT_TRUE(leiste->Showing());
    TBitmap b;
    ASSERT_TRUE(GrabControl(leiste, TRect{0, 0, leiste->Width(), leiste->Height()}, b));
    Integer gezeigt = 0;
    for (TControl* c : std::initializer_list<TControl*>{f->btnMonitor, f->btnAlarm, f->btnDXSpot, f->btnANNWWV,
                                                        f->btnDXkv4, f->btnLoeschenkv4, f->btnSuchekv4}) {
        if (!c->Showing()) continue;
        ++gezeigt;
        EXPECT_GE(TextKontrast(b, Rechteck(c, leiste)), 3.0) << U(c->Name());
    }
    EXPECT_GE(gezeigt, 7);
    // The row left and right of its buttons shows what the buttons stand on.
    TWinControl* reihe = f->panelschalterrechtskv4;
    Integer links = reihe->ClientWidth(), rechts = 0;
    for (Integer i = 0; i < reihe->ControlCount(); ++i)
        if (TControl* c = reihe->Controls(i); c->Showing()) {
            links = std::min(links, c->Left());
            rechts = std::max(rechts, c->Left() + c->Width());
        }
    ASSERT_LT(links, rechts);
    const TRect r = Rechteck(reihe, leiste);
    const Cardinal knoepfe = Grundfarbe(b, TRect{r.Left + links, r.Top, r.Left + rechts, r.Bottom});
    if (links >= 4) EXPECT_EQ(Grundfarbe(b, TRect{r.Left, r.Top, r.Left + links, r.Bottom}), knoepfe);
    if (reihe->ClientWidth() - rechts >= 4)
        EXPECT_EQ(Grundfarbe(b, TRect{r.Left + rechts, r.Top, r.Right, r.Bottom}), knoepfe);
}

// A notice over the main window writes its heading and its text readably on the box.
TEST_P(SchemaFensterWeg, TheNoticeWritesItsHeadingAndTextReadably) {
    bool gezeigt = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* h = dynamic_cast<THinweisForm*>(f);
        if (!h || gezeigt) return;
        gezeigt = true;
        Bild(h, "hinweis");
        TBitmap b;
        ASSERT_TRUE(GrabControl(h, TRect{0, 0, h->Width(), h->Height()}, b));
        for (TControl* l : {h->Label1, h->Label2}) {
            const TPoint p = l->ClientToScreen(TPoint{0, 0});
            const TPoint q = h->ClientToScreen(TPoint{0, 0});
            EXPECT_GE(TextKontrast(b, Bounds(p.X - q.X, p.Y - q.Y, l->Width(), l->Height())), 4.5) << U(l->Caption());
        }
        h->qkBitBtn1->Click();
    });
    Messages().qkHinweis(u"Import", u"Hinweis", u"Die Funktion ist noch nicht Teil des Programms.", false);
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_TRUE(gezeigt);
}

// Extras > "Programm-Optionen" opens the right-hand settings; closed again by the strip's image, the
// strip at the right of the title bar shows that image on its own colour, with no block of
// another colour over it.
TEST_P(SchemaFensterWeg, AfterTheSettingsPanelClosesTheTitleBarsStripShowsItsImage) {
    TAction* optionen = Menuepunkt(u"Programm-Optionen");
    ASSERT_NE(optionen, nullptr);
    optionen->Execute();
    Pumpe(50);
    auto* r = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->IstSichtbar());
    ASSERT_NE(r->Form_ImgRechtsEinAusImgVirt, nullptr);
    kv::test::KlickeMaus(r->Form_ImgRechtsEinAusImgVirt, 5, 5);
    Pumpe(50);
    PumpeBis([] { return false; }, 300);
    ASSERT_FALSE(r->IstSichtbar());
    Bild(haupt, "optionen_zu");
    TControl* streifen = r->Form_PanelRechtsEinAusStrip;
    ASSERT_TRUE(streifen->Showing());
    TBitmap b;
    ASSERT_TRUE(GrabControl(haupt, TRect{0, 0, haupt->ClientWidth(), haupt->ClientHeight()}, b));
    const TRect s = Rechteck(streifen, haupt);
    // The image lies inside the strip, and the strip shows the image's colour with the image on it.
    const TRect bild = Rechteck(r->Form_ImgRechtsEinAusUG, haupt);
    EXPECT_GE(bild.Left, s.Left);
    EXPECT_LE(bild.Right, s.Right);
    EXPECT_EQ(Grundfarbe(b, s), Cardinal(ColorToRGB(r->Form_ImgRechtsEinAusUG->Color())) & 0xFFFFFF);
    EXPECT_GE(TextKontrast(b, s), 2.0);  // the night strip's white lines on its sand colour: 2.5
}

class SchemaWechsel : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        klassischesFarbschema = false;
        Starte("kv_schemawechsel_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); },
               [] {
                   oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
                   oSetups->getLayout()->LayoutKv5_intern = 1;
               });
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(0, 0, 1300, 900);
        Pumpe();
    }
    // The entry's info pane with a call's values: each caption and each value reads on the pane.
    void InfoBereichLesbar(TLogEingabeAM& le, const char* schema) {
        kv::test::TippeText(le.Felder.ecall, u"EA8ABC");
        kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
        PumpeBis([] { return false; }, 300);
        ASSERT_FALSE(le.lRegion_wert->Caption().empty()) << schema;
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(std::string("infobereich_") + schema));
        TWinControl* pane = le.panelmittedatendaten;
        TBitmap b;
        ASSERT_TRUE(GrabControl(pane, TRect{0, 0, pane->Width(), pane->Height()}, b));
        const std::pair<TControl*, TControl*> zeilen[] = {
            {le.pRegion, le.lRegion_wert}, {le.pPrefix, le.lPrefix_Wert}, {le.pWAZ, le.Felder.eWAZ_Wert}};
        for (const auto& [zeile, wert] : zeilen) {
            ASSERT_TRUE(wert->Showing()) << U(wert->Name());
            const TRect z = Rechteck(zeile, pane), w = Rechteck(wert, pane);
            EXPECT_GE(TextKontrast(b, TRect{z.Left, z.Top, w.Left, z.Bottom}), 4.5) << schema << " " << U(zeile->Name());
            EXPECT_GE(TextKontrast(b, w), 4.5) << schema << " " << U(wert->Name());
        }
    }
};

// The scheme switched to night while the entry is open: the entry comes back in the new colours,
// and its info pane writes readably, as it did before.
TEST_F(SchemaWechsel, AfterASwitchToNightTheEntrysInfoPaneWritesReadably) {
    oSetups->getEigDaten()->EigLoc = u"JO40HC";
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    haupt->menueQSOEingabeClick(nullptr);
    Pumpe();
    ASSERT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
    InfoBereichLesbar(*KVModulLEFkt().kvlogeingabeam, "bunt");
    haupt->menFarbschemaUmschaltung(1);  // the typed call is not kept (the question's "No")
    Pumpe(50);
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    ASSERT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
    InfoBereichLesbar(*KVModulLEFkt().kvlogeingabeam, "nacht");
}

// What a user sees of a scheme: the title bar's, the menu bar's and the start page's colours and
// the face of a tools window opened then.
struct TSchemaBild {
    Cardinal titel = 0, menue = 0, startseite = 0, werkzeug = 0;
};

// A switch of the scheme while the program runs gives the picture of a start in that scheme, and
// the way back gives the picture of the first one.
TEST_F(SchemaWechsel, ASwitchGivesThePictureOfAStartInThatScheme) {
    auto bild = [&](const char* name) -> TSchemaBild {
        EXPECT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
        PumpeFuer(300);
        TSchemaBild s;
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(std::string("wechsel_") + name));
        TControl* bar = haupt->actionmanager->ActionBars()[0]->ActionBar();
        TBitmap b;
        EXPECT_TRUE(GrabControl(haupt, TRect{0, 0, haupt->ClientWidth(), haupt->ClientHeight()}, b));
        s.titel = Grundfarbe(b, Rechteck(haupt->TitleBarPanel(), haupt));
        s.menue = Grundfarbe(b, Rechteck(bar, haupt));
        s.startseite = Grundfarbe(b, Rechteck(haupt->panelStart, haupt));
        SetFormShownHook([&](TCustomForm* f) {
            if (f == haupt || !f->IsModal()) return;
            Pumpe(5);
            TBitmap w;
            EXPECT_TRUE(GrabControl(f, TRect{0, 0, f->Width(), f->Height()}, w));
            s.werkzeug = Grundfarbe(w, TRect{0, 0, f->ClientWidth(), f->ClientHeight()});
            if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, Utf8ToString(std::string("wechsel_dienst_") + name));
            f->SetModalResult(mrCancel);
        });
        Menuepunkt(u"Datenschutz")->Execute();
        Pumpe();
        SetFormShownHook(nullptr);
        return s;
    };
    auto gleich = [](const TSchemaBild& a, const TSchemaBild& b, const char* wie) {
        EXPECT_EQ(a.titel, b.titel) << wie << std::hex << " title bar " << a.titel << " " << b.titel;
        EXPECT_EQ(a.menue, b.menue) << wie << std::hex << " menu bar " << a.menue << " " << b.menue;
        EXPECT_EQ(a.startseite, b.startseite) << wie << std::hex << " start page " << a.startseite << " " << b.startseite;
        EXPECT_EQ(a.werkzeug, b.werkzeug) << wie << std::hex << " tools window " << a.werkzeug << " " << b.werkzeug;
    };
    ASSERT_NE(Menuepunkt(u"Datenschutz"), nullptr);
    const TSchemaBild bunt = bild("bunt");
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(50);
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    const TSchemaBild nachtGewechselt = bild("nacht_gewechselt");
    EXPECT_NE(nachtGewechselt.startseite, bunt.startseite);
    haupt->menFarbschemaUmschaltung(0);
    Pumpe(50);
    gleich(bild("bunt_zurueck"), bunt, "back to the colourful scheme");
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(50);
    SchreibeSetups(false, false);  // as the end of the run writes them
    Neustart();
    haupt->SetWindowState(wsNormal);
    haupt->SetBounds(0, 0, 1300, 900);
    Pumpe();
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    gleich(nachtGewechselt, bild("nacht_gestartet"), "switched to night against started in night");
}

// What a user sees of the log as a list: the ground of its empty rows, its headings' band and the
// colour they are written in.
struct TListenBild {
    Cardinal grund = 0, kopf = 0, kopfschrift = 0;
};

// A switch of the scheme while the log is shown as a list gives the list of a start in that scheme
// (its ground, its headings), and the way back the list of the first one.
TEST_F(SchemaWechsel, TheLogListShownDuringASwitchTakesTheNewSchemesGroundAndHeadings) {
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    auto bild = [&](const char* name) -> TListenBild {
        PumpeFuer(300);
        TListenBild s;
        THauptLogForm* f = KVModulLogFkt().LogFormHaupttab;
        EXPECT_NE(f, nullptr) << name;
        if (!f) return s;
        EXPECT_TRUE(KVModulLogFkt().LogSichtbarAufHaupttab()) << name;
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(std::string("wechsel_liste_") + name));
        TqkBrow* brow = f->BrowZuvuzev;
        TWinControl* kopf = brow->DBListeHeaderPanel;
        EXPECT_TRUE(kopf && kopf->Showing()) << name;
        if (!kopf) return s;
        TBitmap b;
        EXPECT_TRUE(GrabControl(brow, TRect{0, 0, brow->Width(), brow->Height()}, b));
        const TRect k = Rechteck(kopf, brow);
        // The empty rows: the lower half of the list, clear of its header and footer.
        s.grund = Grundfarbe(b, TRect{k.Left, brow->Height() / 2, k.Right, brow->Height() * 3 / 4});
        s.kopf = Grundfarbe(b, k);
        // The headings' writing: the colour that stands out most from the band.
        double best = 0;
        for (Integer y = k.Top; y < k.Bottom; ++y)
            for (Integer x = k.Left; x < std::min<Integer>(k.Right, b.Width()); ++x) {
                const Cardinal p = Cardinal(b.Canvas().Pixels(x, y)) & 0xFFFFFF;
                if (const double d = kvtest::Kontrast(TColor(p), TColor(s.kopf)); d > best) best = d, s.kopfschrift = p;
            }
        return s;
    };
    auto gleich = [](const TListenBild& a, const TListenBild& b, const char* wie) {
        EXPECT_EQ(a.grund, b.grund) << wie << std::hex << " ground " << a.grund << " " << b.grund;
        EXPECT_EQ(a.kopf, b.kopf) << wie << std::hex << " headings " << a.kopf << " " << b.kopf;
        EXPECT_LT(kvtest::Kontrast(TColor(a.kopfschrift), TColor(b.kopfschrift)), 1.2)
            << wie << std::hex << " headings' writing " << a.kopfschrift << " " << b.kopfschrift;
    };
    auto zeigeListe = [&] {
        TAction* liste = Menuepunkt(u"Zuvuzev als Liste");
        ASSERT_NE(liste, nullptr);
        liste->Execute();
        Pumpe(50);
    };
    zeigeListe();
    const TListenBild bunt = bild("bunt");
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(50);
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    const TListenBild nacht = bild("nacht_gewechselt");
    EXPECT_NE(nacht.grund, bunt.grund);
    EXPECT_NE(nacht.kopf, bunt.kopf);
    haupt->menFarbschemaUmschaltung(0);
    Pumpe(50);
    gleich(bild("bunt_zurueck"), bunt, "back to the colourful scheme");
    // Switched on the start page, the list opened afterwards shows the new scheme as well.
    haupt->hideall_(true, false);
    Pumpe(50);
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(50);
    zeigeListe();
    gleich(bild("nacht_danach"), nacht, "opened after a switch on the start page");
    SchreibeSetups(false, false);
    Neustart();
    haupt->SetWindowState(wsNormal);
    haupt->SetBounds(0, 0, 1300, 900);
    Pumpe();
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    zeigeListe();
    gleich(nacht, bild("nacht_gestartet"), "switched to night against started in night");
}

// The right end of the title bar and of the menu bar below it, where the right-hand panel's strip
// stands: what a user sees there, pixel by pixel.
struct TTitelEnde {
    bool streifen = false;
    TBitmap bild;
};

// After any sequence of scheme switches, made on a module page or on the start page, the title
// bar's right end looks as at a start in that scheme with the same page open: the right-hand
// panel's strip is there or not as then, in that scheme's colours.
TEST_F(SchemaWechsel, AfterAnySwitchesTheTitleBarsRightEndLooksAsAtAStart) {
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    auto bild = [&](const char* name) {
        PumpeFuer(300);
        auto e = std::make_unique<TTitelEnde>();
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(std::string("titelende_") + name));
        auto* r = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
        e->streifen = r && r->Form_PanelRechtsEinAusStrip && r->Form_PanelRechtsEinAusStrip->Showing();
        TControl* bar = haupt->actionmanager->ActionBars()[0]->ActionBar();
        const Integer unten = Rechteck(bar, haupt).Bottom, breite = haupt->Wert2ScreenX(200, eFontFaktorWidth);
        EXPECT_TRUE(GrabControl(haupt, TRect{haupt->ClientWidth() - breite, 0, haupt->ClientWidth(), unten}, e->bild));
        return e;
    };
    auto gleich = [](TTitelEnde& a, TTitelEnde& b, const char* wie) {
        EXPECT_EQ(a.streifen, b.streifen) << wie << " strip shown";
        ASSERT_EQ(a.bild.Width(), b.bild.Width()) << wie;
        ASSERT_EQ(a.bild.Height(), b.bild.Height()) << wie;
        Integer anders = 0;
        for (Integer y = 0; y < a.bild.Height(); ++y)
            for (Integer x = 0; x < a.bild.Width(); ++x)
                anders += (Cardinal(a.bild.Canvas().Pixels(x, y)) & 0xFFFFFF) !=
                          (Cardinal(b.bild.Canvas().Pixels(x, y)) & 0xFFFFFF);
        EXPECT_EQ(anders, 0) << wie << ": pixels that differ";
    };
    auto zeigeListe = [&] {
        Menuepunkt(u"Zuvuzev als Liste")->Execute();
        Pumpe(50);
    };
    auto neustart = [&] {
        SchreibeSetups(false, false);
        Neustart();
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(0, 0, 1300, 900);
        Pumpe();
        ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    };
    ASSERT_NE(Menuepunkt(u"Zuvuzev als Liste"), nullptr);
    const auto buntStart = bild("bunt_start");
    zeigeListe();
    const auto buntListe = bild("bunt_liste");
    // Two switches on the list: there and back.
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(50);
    const auto nachtListeErst = bild("nacht_liste_gewechselt_erst");
    haupt->menFarbschemaUmschaltung(0);
    Pumpe(50);
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaBuntKV7);
    gleich(*bild("bunt_liste_zurueck"), *buntListe, "the list after a second switch");
    // A switch on the start page, then the list.
    haupt->hideall_(true, false);
    Pumpe(50);
    gleich(*bild("bunt_start_zurueck"), *buntStart, "the start page after two switches");
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(50);
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    const auto nachtStart = bild("nacht_start_gewechselt");
    zeigeListe();
    const auto nachtListe = bild("nacht_liste_gewechselt");
    neustart();
    ASSERT_EQ(oSetups->AktFarbschema(), eFarbschemaNachtKV7);
    gleich(*nachtStart, *bild("nacht_start_gestartet"), "the start page switched to night against started in night");
    zeigeListe();
    const auto nachtListeGestartet = bild("nacht_liste_gestartet");
    gleich(*nachtListe, *nachtListeGestartet, "the list after a switch on the start page against started in night");
    gleich(*nachtListeErst, *nachtListeGestartet, "the list switched to night against started in night");
}

// The about box of the help menu, the first page of the import assistant, the choice of backup, the
// locator calculation, the synchronisation and the privacy settings write every text readably on
// what they stand on (the tab captions and check boxes too), and their picture buttons show their
// pictures on their faces.
TEST_P(SchemaFensterWeg, TheAboutBoxAndTheImportAssistantWriteTheirTextsReadably) {
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    for (const char16_t* befehl : {u"Info", u"Import", u"Datensicherung", u"Locator-Berechnung", u"Synchronisieren",
                                   u"EQSL", u"LotW", u"OnlineLog", u"Datenschutz"}) {
        SCOPED_TRACE(U(Uebersetze(befehl)));
        TAction* a = Menuepunkt(befehl);
        ASSERT_NE(a, nullptr);
        int texte = 0, bilder = 0;
        SetFormShownHook([&](TCustomForm* f) {
            if (f == haupt || !f->IsModal()) return;
            Pumpe(5);  // the window lays itself out and paints
            Bild(f, "dialog_" + U(Uebersetze(befehl)).substr(0, 4));
            TBitmap b;
            ASSERT_TRUE(GrabControl(f, TRect{0, 0, f->Width(), f->Height()}, b));
            const TPoint q = f->ClientToScreen(TPoint{0, 0});
            // Whole within every parent's client area: a text scrolled out of a box is not seen.
            auto imBild = [](TControl* c) {
                for (TWinControl* e = c->Parent(); e; e = e->Parent()) {
                    const TPoint o = e->ScreenToClient(c->ClientToScreen(TPoint{0, 0}));
                    if (o.X < 0 || o.Y < 0 || o.X + c->Width() > e->ClientWidth() || o.Y + c->Height() > e->ClientHeight())
                        return false;
                }
                return true;
            };
            std::function<void(TWinControl*)> pruefe = [&](TWinControl* w) {
                for (Integer i = 0; i < w->ControlCount(); ++i) {
                    TControl* c = w->Controls(i);
                    if (!c->Showing()) continue;
                    if (!imBild(c)) {
                        if (auto* k = dynamic_cast<TWinControl*>(c)) pruefe(k);
                        continue;
                    }
                    if (auto* l = dynamic_cast<TLabel*>(c); l && !Trim(l->Caption()).empty() && l->Enabled()) {
                        const TPoint p = l->ClientToScreen(TPoint{0, 0});
                        ++texte;
                        EXPECT_GE(TextKontrast(b, Bounds(p.X - q.X, p.Y - q.Y, l->Width(), l->Height())), 3.0)
                            << U(l->Caption());
                        // A text on a page lies within it, not cut at the page's right edge.
                        if (dynamic_cast<TTabSheet*>(l->Parent()))
                            EXPECT_LE(l->BoundsRect().Right, l->Parent()->ClientWidth()) << U(l->Caption());
                    }
                    // A panel's own caption (the headings of the service windows' groups) reads on its face.
                    if (auto* p = dynamic_cast<TPanel*>(c); p && p->ShowCaption() && !Trim(p->Caption()).empty()) {
                        const TPoint o = p->ClientToScreen(TPoint{0, 0});
                        ++texte;
                        EXPECT_GE(TextKontrast(b, Bounds(o.X - q.X, o.Y - q.Y, p->Width(), p->Height())), 4.0)
                            << U(p->Caption());
                    }
                    // Tab captions on the tabs the style draws; a check box's caption beside its box.
                    if (auto* pc = dynamic_cast<TPageControl*>(c)) {
                        const TPoint o = pc->ClientToScreen(TPoint{0, 0});
                        for (Integer t = 0; t < pc->PageCount(); ++t) {
                            if (!pc->Pages(t)->TabVisible()) continue;
                            // The caption's band in the middle of the tab, clear of its outline.
                            const TRect r = pc->TabRect(pc->Pages(t)->TabIndex());
                            const Integer mitte = o.Y - q.Y + (r.Top + r.Bottom) / 2;
                            ++texte;
                            EXPECT_GE(TextKontrast(b, TRect{o.X - q.X + r.Left + 6, mitte - 5, o.X - q.X + r.Right - 6,
                                                            mitte + 5}),
                                      3.0)
                                << U(pc->Pages(t)->Caption());
                        }
                    }
                    if (auto* k = dynamic_cast<TCheckBox*>(c); k && !Trim(k->Caption()).empty() && k->Enabled()) {
                        const TPoint p = k->ClientToScreen(TPoint{0, 0});
                        ++texte;
                        EXPECT_GE(TextKontrast(b, Bounds(p.X - q.X + 24, p.Y - q.Y, k->Width() - 24, k->Height())), 3.0)
                            << U(k->Caption());
                    }
                    if (auto* k = dynamic_cast<TqkBitBtn*>(c); k && !k->ImageName().empty() && k->Caption().empty()) {
                        const TPoint p = k->ClientToScreen(TPoint{0, 0});
                        ++bilder;
                        EXPECT_GE(TextKontrast(b, Bounds(p.X - q.X, p.Y - q.Y, k->Width(), k->Height())), 3.0)
                            << U(k->ImageName());
                    }
                    if (auto* k = dynamic_cast<TWinControl*>(c)) pruefe(k);
                }
            };
            pruefe(f);
            // The import window's title band reaches both edges of the window.
            if (auto* band = dynamic_cast<TControl*>(f->FindComponent(u"panelcaption1tabanfang"))) {
                const TPoint o = band->ClientToScreen(TPoint{0, 0});
                EXPECT_EQ(o.X, q.X);
                EXPECT_EQ(o.X + band->Width(), q.X + f->ClientWidth());
            }
            // The privacy settings and the choice of backup take the night face as the other tools
            // windows do.
            if ((String(befehl) == u"Datenschutz" || String(befehl) == u"Datensicherung") &&
                GetParam().schema == eFarbschemaNachtKV7)
                EXPECT_GT(kvtest::Kontrast(TColor(Grundfarbe(b, TRect{0, 0, f->ClientWidth(), f->ClientHeight()})),
                                           clWhite),
                          4.5);
            // The service windows' login group stands on the window's own face in the flat schemes,
            // not as a block of the side bar's light one.
            if (GetParam().schema != eFarbschemaBuntKV7)
                for (const char16_t* n : {u"panelLogineqsl_", u"panelLoginlotw_", u"panelLoginOnlineLog_"})
                    if (auto* g = dynamic_cast<TWinControl*>(f->FindComponent(n)); g && g->Showing()) {
                        const TPoint o = g->ClientToScreen(TPoint{0, 0});
                        const Cardinal grund = Grundfarbe(b, Bounds(o.X - q.X, o.Y - q.Y, g->Width(), g->Height()));
                        EXPECT_LT(kvtest::Kontrast(TColor(grund), f->Color()), 1.5) << U(n) << " " << std::hex << grund;
                    }
            f->SetModalResult(mrCancel);
        });
        a->Execute();
        Pumpe();
        SetFormShownHook(nullptr);
        EXPECT_GE(texte, 2);
        if (String(befehl) == u"Datensicherung") EXPECT_EQ(bilder, 3);  // backup, restore, automatic restore
    }
}

// The flat schemes (night and contrast): their bars stand on one colour, where the colourful one
// shows the page's pattern.
class SchemaFensterFlach : public SchemaFensterWeg {};

// The log as a list: its bottom bar stands on one colour beside its buttons and its count, with no
// light block of the system face at its left; the left tool bar, which slides in over a sub-page
// only while the cursor rests at the window's left edge, stays closed with the cursor over the list.
TEST_P(SchemaFensterFlach, TheLogListsBottomBarStandsOnOneColour) {
    ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
    TAction* liste = Menuepunkt(u"Zuvuzev als Liste");
    ASSERT_NE(liste, nullptr);
    liste->Execute();
    const TPoint mitte = haupt->ClientToScreen(TPoint{haupt->ClientWidth() / 2, haupt->ClientHeight() / 2});
    SetCursorPos(mitte.X, mitte.Y);  // where the list is looked at, not at the window's left edge
    PumpeBis([] { return false; }, 800);  // the layout pass and more than one tick of the mouse timer
    Bild(haupt, "logliste");
    EXPECT_FALSE(haupt->SplitViewLinks->Opened());
    TWinControl* leiste = nullptr;
    for (Integer i = Screen->FormCount() - 1; i >= 0 && !leiste; --i)
        if (auto* c = dynamic_cast<TWinControl*>(Screen->Forms(i)->FindComponent(u"panelbuttonskv4")); c && c->Showing())
            leiste = c;
    ASSERT_NE(leiste, nullptr);
    TBitmap b;
    ASSERT_TRUE(GrabControl(leiste, TRect{0, 0, leiste->Width(), leiste->Height()}, b));
    // The bar's colour is what stands between its top edge and its controls' tops; the strip at its
    // left shows the same.
    const Cardinal grund = Grundfarbe(b, TRect{0, 0, leiste->Width(), 3});
    const Cardinal links = Grundfarbe(b, TRect{0, 0, leiste->Width() / 8, leiste->Height()});
    EXPECT_LT(kvtest::Kontrast(TColor(grund), TColor(links)), 1.5) << std::hex << grund << " " << links;
}

INSTANTIATE_TEST_SUITE_P(Schemen, SchemaFensterWeg,
                         ::testing::Values(TSchema{eFarbschemaBuntKV7, "bunt"}, TSchema{eFarbschemaNachtKV7, "nacht"},
                                           TSchema{eFarbschemaKontrastKV7, "kontrast"}),
                         [](const ::testing::TestParamInfo<TSchema>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Schemen, SchemaFensterFlach,
                         ::testing::Values(TSchema{eFarbschemaNachtKV7, "nacht"}, TSchema{eFarbschemaKontrastKV7, "kontrast"}),
                         [](const ::testing::TestParamInfo<TSchema>& i) { return std::string(i.param.name); });

}  // namespace

