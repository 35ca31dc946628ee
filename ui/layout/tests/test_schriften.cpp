// Fonts of a window: a font moved to a control's resolution, the walk that brings a window's fonts
// in line, the preparation of components, the form font handed down after a zoom, bold and
// semibold faces.
#include "common/layout_fixture.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"

#include <memory>

namespace {

using Schriften = LayoutTest;

TFont Font96(Integer hoehe) {
    TFont f;
    f.SetHeight(hoehe);
    return f;
}

TEST_F(Schriften, ChangefontdpiMovesAFontToTheControlsResolution) {
    TqkForm f(nullptr);
    f.ScaleForPPI(144);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    auto* l = new TLabel(&f);  // no window of its own: its parent's resolution
    l->SetParent(p);
    struct Fall {
        TControl* c;
        Integer size, height;
        Integer ppi, hoehe;
    };
    const Fall faelle[] = {
        {p, 0, 0, 144, -16},    // the pixel height stays, so the size in points falls
        {l, 0, 0, 144, -16},
        {p, 9, 0, 144, -18},    // 9 points at the new resolution
        {p, 0, -20, 144, -20},
        {p, 12, -20, 144, -24}, // the size wins
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.size * 100 + fall.height);
        TFont font = Font96(-16);
        E().changefontdpi(fall.c, font, fall.size, fall.height);
        EXPECT_EQ(font.PixelsPerInch(), fall.ppi);
        EXPECT_EQ(font.Height(), fall.hoehe);
    }
    TFont schon = Font96(-16);
    schon.SetPixelsPerInch(144);
    E().changefontdpi(p, schon, 9, -30);  // same resolution: left alone whatever is asked
    EXPECT_EQ(schon.Height(), -16);
    TPanel frei(nullptr);  // on no base form: the screen's resolution
    TFont bildschirm = Font96(-16);
    E().changefontdpi(&frei, bildschirm, 9, 0);
    EXPECT_EQ(bildschirm.Height(), -16);
}

TEST_F(Schriften, ResolutionWalkBringsMovedControlsInLineOnce) {
    LayoutSpurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    TqkForm ziel(nullptr);
    ziel.SetName(u"Ziel");
    ziel.ScaleForPPI(144);
    EXPECT_EQ(ziel.Font().PixelsPerInch(), 144);  // the form's fonts follow its resolution
    // A panel with its own font and a label that inherits it, moved over from a 96-dpi window.
    TqkForm quelle(nullptr);
    auto* p = new TPanel(&quelle);
    p->SetParent(&quelle);
    p->Font().SetHeight(-12);
    auto* lab = new TLabel(&quelle);
    lab->SetParent(p);
    auto* re = new TRichEdit(&quelle);
    re->SetParent(p);
    re->Font().SetSize(10);
    p->SetParent(&ziel);
    ASSERT_TRUE(lab->ParentFont());

    E().AnpassungPixelsPerInch(&ziel, true);
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.AnpassungPixelsPerInch in Ziel"));
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.AnpassungPixelsPerInch out Ziel"));
    EXPECT_EQ(ziel.Canvas().Font().PixelsPerInch(), 144);
    EXPECT_EQ(p->Font().PixelsPerInch(), 144);
    EXPECT_EQ(p->Font().Height(), -12);
    // The label ends up with the panel's font, not a copy scaled on its own.
    EXPECT_EQ(lab->Font().PixelsPerInch(), 144);
    EXPECT_EQ(lab->Font().Height(), p->Font().Height());
    EXPECT_TRUE(lab->ParentFont());
    // A rich edit keeps its size in points, so its pixel height follows the resolution.
    EXPECT_EQ(re->Font().Size(), 10);
    EXPECT_EQ(re->Font().Height(), -20);

    // A second walk over the unchanged window changes nothing.
    const Integer hp = p->Font().Height(), hl = lab->Font().Height(), hr = re->Font().Height();
    E().AnpassungPixelsPerInch(&ziel, true);
    EXPECT_EQ(p->Font().Height(), hp);
    EXPECT_EQ(lab->Font().Height(), hl);
    EXPECT_EQ(re->Font().Height(), hr);
    oProgrammFkt->EntferneSQLMonitor(&spur);
}

TEST_F(Schriften, AFormOpeningOverTheActiveFormTakesItsResolutionFirst) {
    TqkForm aktiv(nullptr);
    aktiv.ScaleForPPI(144);
    Screen->SetActiveForm(&aktiv);
    TqkForm neu(nullptr);
    auto* p = new TPanel(&neu);
    p->SetParent(&neu);
    p->SetBounds(10, 10, 100, 40);
    p->Font().SetSize(9);
    E().AnpassungPixelsPerInch(&neu, true);
    EXPECT_EQ(neu.PixelsPerInch(), 144);
    EXPECT_EQ(p->Width(), 150);
    EXPECT_EQ(p->Font().Size(), 9);
    EXPECT_EQ(p->Font().PixelsPerInch(), 144);
    // A form placed on the desktop keeps its own resolution.
    TqkForm fest(nullptr);
    fest.SetDefaultMonitor(dmDesktop);
    E().AnpassungPixelsPerInch(&fest, true);
    EXPECT_EQ(fest.PixelsPerInch(), 96);
}

TEST_F(Schriften, RichEditsOfAScaledFormKeepTheirSizeInPoints) {
    auto& s = kv::detail::WinskalSystem();
    s.PerMonitorAware = [](bool) { return true; };
    WinskalModulEnde();
    WinskalModulStart();
    TqkForm f(nullptr);
    f.ScaleForPPI(144);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    auto* re = new TRichEdit(&f);  // made after the change of resolution, two levels down
    re->SetParent(p);
    re->Font().SetSize(9);
    ASSERT_EQ(re->Font().PixelsPerInch(), 96);
    oWinskal->ScaleRichEditInForm(&f);
    EXPECT_EQ(re->Font().PixelsPerInch(), 144);
    EXPECT_EQ(re->Font().Size(), 9);
    EXPECT_EQ(re->Font().Height(), -18);
}

TEST_F(Schriften, StylewegPreparesPanelsAndMenus) {
    TqkForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    auto* innen = new TPanel(p);  // owned by the panel: reached depth first
    innen->SetParent(p);
    auto* popup = new TPopupMenu(&f);
    popup->SetOwnerDraw(true);
    auto* haupt = new TMainMenu(&f);
    haupt->SetOwnerDraw(true);
    Schema(eFarbschemaBuntKV7);
    E().InitThemes(true);
    E().styleweg(&f);
    EXPECT_FALSE(p->ParentBackground());
    EXPECT_FALSE(innen->ParentBackground());
    EXPECT_EQ(popup->AutoHotkeys(), maManual);
    EXPECT_TRUE(popup->OwnerDraw());
    EXPECT_EQ(haupt->AutoHotkeys(), maManual);
    EXPECT_TRUE(haupt->OwnerDraw());  // no theme: the program draws its menu
    Schema(eFarbschemaNachtKV5);
    SetKv7ColorMainGewuenscht(false);
    E().InitThemes(true);
    E().styleweg(&f);
    EXPECT_FALSE(haupt->OwnerDraw());
    EXPECT_TRUE(popup->OwnerDraw());
}

TEST_F(Schriften, BoldAndSemiboldFaces) {
    struct Fall {
        bool fett, kontrast;
        TFontStyles vorher, nachher;
    };
    const Fall faelle[] = {
        {false, false, fsBold | fsItalic, fsItalic},
        {true, false, fsUnderline, fsUnderline | fsBold},
        {false, true, 0, fsBold},
        {true, true, fsBold, fsBold},
    };
    for (const Fall& f : faelle) {
        L().FontBold_ = f.fett;
        L().Kontrast = f.kontrast;
        TFont font;
        font.SetStyle(f.vorher);
        E().CheckStyleKontrast(font, true);
        EXPECT_EQ(font.Style(), f.nachher) << f.fett << f.kontrast;
    }
    L().FontBold_ = false;

    TFont verdana;
    verdana.SetName(u"Verdana");
    verdana.SetStyle(fsItalic);
    E().SetFontSemibold(verdana);
    EXPECT_EQ(verdana.Name(), oSetups->GetFontNameSemiBold());
    EXPECT_EQ(verdana.Style(), TFontStyles(fsBold));
    TFont courier;
    courier.SetName(u"Courier New");
    E().SetFontSemibold(courier);
    EXPECT_EQ(courier.Name(), u"Courier New");

    L().FontName_ = u"DejaVu Serif";
    for (bool kontrast : {false, true}) {
        L().Kontrast = kontrast;
        TFont font;
        font.SetName(u"Courier New");
        font.SetStyle(fsItalic);
        E().SetFontKontrast(font, u"-");
        EXPECT_EQ(font.Name(), kontrast ? u"Courier New" : u"DejaVu Serif");
        EXPECT_EQ(font.Style(), kontrast ? TFontStyles(fsBold) : TFontStyles(0));
    }
    L().Kontrast = false;
    TFont eigen;
    eigen.SetName(u"Courier New");
    eigen.SetStyle(fsBold);
    E().SetFontKontrast(eigen, u"");
    EXPECT_EQ(eigen.Name(), u"Courier New");
    EXPECT_EQ(eigen.Style(), TFontStyles(0));
}

// The record list as the zoom adaption sees it.
struct Liste : TPanel, IqkBrowLayout {
    explicit Liste(TComponent* o) : TPanel(o) {}
    TFont grid, daten;
    double scale = 0, skaliert = -1;
    bool editor = true;
    void SetEditorModus(bool on) override { editor = on; }
    TFont* GridAnzeigeFont() override { return &grid; }
    TFont* DatenListeFont() override { return &daten; }
    double FScale() const override { return scale; }
    void ScaleBrow(double a) override { skaliert = a; }
};

struct Suchbox : TPanel, IqkSuchPanelFormteil {
    explicit Suchbox(TComponent* o) : TPanel(o) {}
    int neu = 0;
    void ResizeNachDpi() override { ++neu; }
};

// An edit whose adaption fails.
struct Kaputt : TEdit {
    explicit Kaputt(TComponent* o) : TEdit(o) {}
    void SetAutoSize(bool) override { throw Exception(u"kaputt"); }
};

template <class T>
T* Neu(TWinControl* parent, const char16_t* font = nullptr) {
    auto* c = new T(parent);
    c->SetParent(parent);
    if (font) {
        c->SetParentFont(false);
        c->Font().SetName(font);
        c->Font().SetSize(8);
    }
    return c;
}

TEST_F(Schriften, ZoomHandsTheFormFontDownToControlsWithAFontOfTheirOwn) {
    LayoutSpurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    TqkForm f(nullptr);
    f.SetName(u"Zoom");
    f.Font().SetName(u"DejaVu Sans");
    f.Font().SetSize(12);
    auto* seite = Neu<TPanel>(&f, u"Arial");
    seite->Font().SetStyle(fsBold);
    auto* geerbt = Neu<TLabel>(seite);
    auto* symbol = Neu<TLabel>(seite, u"Symbol");
    auto* knopf = Neu<TButton>(seite, u"Segoe MDL2 Assets");
    auto* edit = Neu<TEdit>(seite);
    auto* gitter = Neu<TGridPanel>(seite, u"Arial");
    auto* imGitter = Neu<TLabel>(gitter, u"Arial");
    auto* liste = Neu<Liste>(seite);
    auto* inListe = Neu<TLabel>(liste, u"Arial");
    auto* such = Neu<Suchbox>(seite);
    auto* wand = Neu<TPanel>(seite);
    auto* vorWand = Neu<TLabel>(wand, u"Arial");
    Neu<Kaputt>(wand);
    auto* nachWand = Neu<TLabel>(wand, u"Arial");
    auto* aus = Neu<TPanel>(seite, u"Arial");
    auto* imAus = Neu<TLabel>(aus, u"Arial");
    auto* zuletzt = Neu<TLabel>(seite, u"Arial");
    L().Kontrast = true;

    E().AnpassungFontsizeNachZoom(&f, seite, aus, true);
    // The container itself keeps its font, inherited ones are left as they are, bold included.
    EXPECT_EQ(seite->Font().Name(), u"Arial");
    EXPECT_EQ(geerbt->Font().Name(), u"Arial");
    EXPECT_EQ(geerbt->Font().Size(), 8);
    EXPECT_EQ(symbol->Font().Name(), u"Symbol");  // icon fonts keep their face
    EXPECT_EQ(symbol->Font().Size(), 12);
    EXPECT_TRUE(symbol->Font().Style() & fsBold);  // contrast strengthening
    EXPECT_EQ(knopf->Font().Name(), u"Segoe MDL2 Assets");
    EXPECT_EQ(knopf->Font().Size(), 12);
    EXPECT_TRUE(edit->ParentFont());
    EXPECT_FALSE(edit->AutoSize());  // switched on for its height and back
    EXPECT_EQ(gitter->Font().Name(), u"Arial");  // a grid panel only descends
    EXPECT_EQ(imGitter->Font().Name(), u"DejaVu Sans");
    EXPECT_EQ(inListe->Font().Size(), 12);
    EXPECT_EQ(liste->grid.Name(), oSetups->GetFontName());
    EXPECT_EQ(liste->daten.Name(), oSetups->GetFontName());
    EXPECT_EQ(liste->skaliert, 1.0);
    EXPECT_EQ(such->neu, 1);
    // A failing control ends the walk over its container only.
    EXPECT_EQ(vorWand->Font().Size(), 12);
    EXPECT_EQ(nachWand->Font().Size(), 8);
    EXPECT_EQ(zuletzt->Font().Size(), 12);
    EXPECT_EQ(imAus->Font().Size(), 8);
    EXPECT_EQ(aus->Font().Size(), 8);
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.AnpassungFontsizeNachZoom all in Zoom"));
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.AnpassungFontsizeNachZoom All out Zoom"));

    // Lists in the user-interface face under contrast strengthening with bold lists.
    L().Listen_fett = true;
    liste->scale = 1.25;
    E().AnpassungFontsizeNachZoom(&f, liste, nullptr, false);
    E().AnpassungFontsizeNachZoom(&f, seite, nullptr, false);
    EXPECT_EQ(liste->grid.Name(), oSetups->GetFontNameUI());
    EXPECT_EQ(liste->skaliert, 1.25);

    // The container left out: nothing changes, the trace lines are written all the same.
    spur.zeilen.clear();
    zuletzt->Font().SetSize(8);
    E().AnpassungFontsizeNachZoom(&f, seite, seite, true);
    EXPECT_EQ(zuletzt->Font().Size(), 8);
    EXPECT_EQ(spur.zeilen.size(), 2u);
    oProgrammFkt->EntferneSQLMonitor(&spur);
}

}  // namespace
