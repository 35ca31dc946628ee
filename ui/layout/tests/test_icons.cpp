// Button icons of the image collection by colour scheme and text colour, whole button bars, and
// the small helpers: page captions, splitter grips, accelerator boxes, wheel scrolling and the
// full-page title.
#include "common/knopf_fixture.h"
#include "platform/vcl/extctrls.h"
#include "ui/layout/label_rolle.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_edit_teile.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_splitter.h"

namespace {

using Icons = KnopfTest;

// Checks the layout engine, reached through E(), with controls built on the fixture's form f. The
// icon tests climb from the bare name lookup in an image collection, to the icon names chosen for
// one button, to a bar whose buttons get a text colour and an icon to match. Look sets the colour
// scheme and has to run before the engine call whose result depends on it. The later tests arrange
// a few controls, call a helper and read back the properties it changed. Quadrat supplies plain 16
// by 16 pictures, since only names and sizes matter here.
std::unique_ptr<TBitmap> Quadrat() {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf32bit);
    b->SetSize(16, 16);
    return b;
}

TEST_F(Icons, CheckImagenameRechtsFindsOrAddsTheName) {
    TImageCollection c(nullptr);
    c.Add(u"Schalter\\Neu_b", *Quadrat());
    c.Add(u"Rest", *Quadrat());
    TImageList plain(16, 16);
    // An empty result means there is no usable name: a missing collection, a missing list and a
    // name the collection does not hold all end that way.
    EXPECT_EQ(E().CheckImagenameRechts(nullptr, &plain, u"Rest"), u"");
    EXPECT_EQ(E().CheckImagenameRechts(&c, nullptr, u"Rest"), u"");
    EXPECT_EQ(E().CheckImagenameRechts(&c, &plain, u"Schalter\\Neu_b"), u"Schalter\\Neu_b");
    EXPECT_EQ(E().CheckImagenameRechts(&c, &plain, u"Gibt\\Es_nicht"), u"");
    TVirtualImageList v(nullptr);
    v.SetImageCollection(&c);
    v.SetSize(16, 16);
    // Missing in the list: added under its name.
    EXPECT_EQ(E().CheckImagenameRechts(&c, &v, u"Schalter\\Neu_b"), u"Schalter\\Neu_b");
    EXPECT_GE(v.GetIndexByName(u"Schalter\\Neu_b"), 0);
    // Only the text after the first "\" is known: the list's entry of that name.
    v.Add(u"Rest");
    EXPECT_EQ(E().CheckImagenameRechts(&c, &v, u"Ordner\\Rest"), u"Rest");
}

// The icon name completed by colour scheme and text colour, with the hot and pressed icons of
// the night and contrast schemes.
TEST_F(Icons, TheSuffixOfTheIconName) {
    // This dark-grey icon gets no white counterpart, which the last row of the table needs: with
    // white text the result there is an empty name, not the dark icon.
    oBildressourcenFkt->KV()->ImageCollectionRechts()->Add(u"weitere\\nurdunkel_dgrau", *Quadrat());
    struct Fall {
        enumFarbschema schema;
        TColor text;
        const char16_t* name;
        const char16_t* normal;
        // The empty defaults are expectations too: rows that leave them out require that no hot or
        // pressed icon is set.
        const char16_t* hot = u"";
        const char16_t* pressed = u"";
    };
    const Fall faelle[] = {
        {eFarbschemaNo, 0, u"Webbrow-Karte\\webbrow-setup", u"Webbrow-Karte\\webbrow-setup_schwarz"},
        {eFarbschemaNachtKV7, 0x00FFFFFF, u"Webbrow-Karte\\webbrow-setup", u"Webbrow-Karte\\webbrow-setup_weiss"},
        {eFarbschemaNo, 0, u"Schalter\\Abbruch", u"Schalter\\Abbruch_b_schwarz"},
        {eFarbschemaNo, 0x00FFFFFF, u"Schalter\\Abbruch", u"Schalter\\Abbruch_b_weiss"},
        {eFarbschemaBuntKV7, 0, u"Schalter\\Close", u"Schalter\\Close_b"},
        {eFarbschemaNachtKV7, 0x00FFFFFF, u"Schalter\\Abbruch", u"Schalter\\Abbruch_n", u"Schalter\\Abbruch_n_mo",
         u"Schalter\\Abbruch_n_p"},
        {eFarbschemaKontrastKV7, 0, u"Schalter\\Abbruch", u"Schalter\\Abbruch_k", u"Schalter\\Abbruch_k_mo",
         u"Schalter\\Abbruch_k_p"},
        // other schemes: the black bright variant as the last resort
        {eFarbschemaBuntKV5, 0x00FFFFFF, u"Schalter\\Abbruch", u"Schalter\\Abbruch_b_schwarz"},
        {eFarbschemaNachtKV5, 0, u"Schalter\\Close", u""},
        // a dark-grey name: as it is, or its white icon for white text, and nothing else
        {eFarbschemaNachtKV7, 0, u"weitere\\lupe-rechts_dgrau", u"weitere\\lupe-rechts_dgrau"},
        {eFarbschemaNachtKV7, 0x00FFFFFF, u"weitere\\lupe-rechts_dgrau", u"weitere\\lupe-rechts_weiss"},
        {eFarbschemaNo, 0x00FFFFFF, u"weitere\\nurdunkel_dgrau", u""},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(String(c.name)) + " " + std::to_string(int(c.schema)));
        Look(c.schema);
        auto* b = Neu(f.get());
        b->Font().SetColor(c.text);
        // 123456 leaves the choice to the button's own font colour, so the font has to be coloured
        // before the call. With white text in scheme eFarbschemaNo, Schalter\Abbruch becomes
        // Schalter\Abbruch_b_weiss.
        E().AnpassungBtnImagename(f.get(), b, 24, c.name, 123456);
        auto* v = dynamic_cast<TVirtualImageList*>(b->Images());
        // Stops the test here on a missing list, because v is dereferenced next and compared again
        // after the second call.
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Height(), 24);
        EXPECT_EQ(b->ImageName(), c.normal);
        EXPECT_EQ(b->HotImageName(), c.hot);
        EXPECT_EQ(b->PressedImageName(), c.pressed);
        // A given colour stands for the font colour; -1 keeps the list.
        E().AnpassungBtnImagename(f.get(), b, -1, u"Webbrow-Karte\\webbrow-setup", c.text == 0 ? 0x00FFFFFF : 0);
        EXPECT_EQ(b->Images(), v);
        // The colour handed over is the opposite of the font colour, so the two cannot be
        // confused: black text with 0x00FFFFFF passed must give the white icon, white text with 0
        // passed the black one.
        EXPECT_EQ(b->ImageName(), c.text == 0 ? u"Webbrow-Karte\\webbrow-setup_weiss" : u"Webbrow-Karte\\webbrow-setup_schwarz");
    }
    // A button of another kind keeps its icon.
    TqkBitBtn* ok = Knopf(bkOK);
    E().AnpassungBtnImagename(f.get(), ok, 24, u"Schalter\\Abbruch", 123456);
    EXPECT_EQ(ok->Images(), nullptr);
    EXPECT_TRUE(ok->ImageName().empty());
}

TEST_F(Icons, AButtonBarGetsTextColoursBackgroundsAndIcons) {
    Look(eFarbschemaNachtKV7);
    auto* bar = Neu<TPanel>(f.get());
    // The two panels differ strongly in brightness, so buttons in the same bar need different text
    // colours: white on 0x00202020, black on the nested 0x00F0F0F0.
    bar->SetColor(0x00202020);
    auto* innen = Neu<TPanel>(bar);
    innen->SetColor(0x00F0F0F0);
    auto icon = [&](TWinControl* p, const String& name) {
        auto* b = Neu(p);
        b->SetImages(oProgrammFkt->GetImageListRechts(f.get(), 24, eFontFaktorHeight));
        b->SetImageName(name);
        b->Font().SetSize(9);
        return b;
    };
    TqkBitBtn* dunkel = icon(bar, u"Schalter\\Abbruch_b_schwarz");
    // Without the folder part the icon is still recognised, and the new name is written back with
    // its folder.
    TqkBitBtn* ohnePfad = icon(bar, u"Abbruch_b_schwarz");
    TqkBitBtn* hell = icon(innen, u"Schalter\\Abbruch_n");
    // This button never gets an image list, and so its icon name has to come through the call
    // unchanged.
    TqkBitBtn* ohneListe = Neu(bar);
    ohneListe->SetImageName(u"Schalter\\Abbruch_b_schwarz");
    // Remembered because the call without pattern must not touch the button's background kind.
    const enumButtonUntergrund grund = dunkel->zeigehauptuntergrund_startseiten;

    // Without pattern and font size: the text colour for the bar and the icon to match.
    E().changebtn(f.get(), bar, 24, false, 0);
    EXPECT_EQ(dunkel->Font().Color(), TColor(0x00FFFFFF));
    EXPECT_EQ(dunkel->ImageName(), u"Schalter\\Abbruch_n");  // no white icon: the night set
    EXPECT_EQ(dunkel->HotImageName(), u"Schalter\\Abbruch_n_mo");
    EXPECT_EQ(dunkel->PressedImageName(), u"Schalter\\Abbruch_n_p");
    EXPECT_EQ(ohnePfad->ImageName(), u"Schalter\\Abbruch_n");
    EXPECT_EQ(hell->Font().Color(), TColor(0));  // on the bright inner panel
    EXPECT_EQ(ohneListe->ImageName(), u"Schalter\\Abbruch_b_schwarz");
    EXPECT_EQ(dunkel->zeigehauptuntergrund_startseiten, grund);
    // A font size of 0 means the size stays, here the 9 set by the icon helper.
    EXPECT_EQ(dunkel->Font().Size(), 9);

    // With pattern: the page background and the main background colour decide.
    dunkel->SetLayout(blGlyphTop);
    // The same bar again, now with pattern and a size. The text colour no longer follows the bar's
    // own 0x00202020 but the contrast to the main background colour.
    E().changebtn(f.get(), bar, 24, true, 11);
    EXPECT_EQ(dunkel->zeigehauptuntergrund_startseiten, eButtonUntergrund_AllPseiten);
    EXPECT_EQ(dunkel->Font().Size(), 11);
    EXPECT_EQ(dunkel->Font().Color(), oGrafik->GetColorSchwarzWeiss_gc(oSetups->HintergrundColor_gc(true, eFarbschemaNo), 0));
    EXPECT_EQ(dunkel->Spacing(), f->Wert2ScreenX(12, eFontFaktorHeight));
    struct Fall {
        enumFarbschema schema;
        enumButtonUntergrund grund;
    };
    // The order of the schemes matters. eFarbschemaNachtKV5 does not set the background kind, so
    // its expected value is the one eFarbschemaBuntKV5 left just before; run first, it would find
    // the kind from the preceding call.
    for (const Fall& c : {Fall{eFarbschemaKontrastKV5, eButtonUntergrund__None},
                          Fall{eFarbschemaBuntKV5, eButtonUntergrund_AllePSeitenhell},
                          Fall{eFarbschemaNachtKV5, eButtonUntergrund_AllePSeitenhell}}) {
        Look(c.schema);
        E().changebtn(f.get(), bar, 24, true, 0);
        EXPECT_EQ(dunkel->zeigehauptuntergrund_startseiten, c.grund) << int(c.schema);  // NachtKV5 keeps it
    }
}

// The title is taken from a label nested several panels deep, recognised by the tags 10013, 10001
// and 10003 on the way down. It is then copied to the form's labels whose names start with
// lCaption1l; lCaption2 must stay as it is.
TEST_F(Icons, PageCaptionsOfTheLabelModule) {
    auto* seite = Neu<TPanel>(f.get());
    auto* huelle = Neu<TPanel>(seite);
    auto* titel = Neu<TPanel>(huelle);
    titel->SetTag(10013);
    auto* zeile = Neu<TPanel>(titel);
    zeile->SetTag(10001);
    auto* l = Neu<TLabel>(zeile);
    l->SetTag(10003);
    l->SetCaption(u"Etiketten");
    auto* a = Neu<TLabel>(f.get(), nullptr, u"lCaption1lA");
    auto* b = Neu<TLabel>(f.get(), nullptr, u"lCaption1lB");
    auto* andere = Neu<TLabel>(f.get(), nullptr, u"lCaption2");
    for (TLabel* x : {a, b, andere}) x->SetCaption(u"alt");
    // With the last argument false and no label module active nothing is copied, so the old
    // caption has to survive.
    E().PagesSetCaption(f.get(), seite, false);
    EXPECT_EQ(a->Caption(), u"alt");
    E().PagesSetCaption(f.get(), seite, true);
    EXPECT_EQ(a->Caption(), u"Etiketten");
    EXPECT_EQ(b->Caption(), u"Etiketten");
    EXPECT_EQ(andere->Caption(), u"alt");
    // In the label module without kv; an empty title leaves the captions.
    a->SetCaption(u"alt");
    l->SetCaption(u"");
    // Changes a single answer of the null implementation, so that the label module counts as
    // active and the rest keeps its neutral behaviour.
    struct TLabelAktiv final : TLabelDruckNull {
        bool LabelModulAktiv() override { return true; }
    } label;
    // Declared after label on purpose of lifetime: locals are destroyed in reverse order, so the
    // registration ends before the object it refers to.
    TRolleEinsatz<ILabelDruck> einsatz(LabelDruckRolle(), label);
    E().PagesSetCaption(f.get(), seite, false);
    EXPECT_EQ(a->Caption(), u"alt");
    // The counter-check to the empty title: with the same arguments a real title does arrive, so
    // it was the empty text that held the copy back.
    l->SetCaption(u"Druck");
    E().PagesSetCaption(f.get(), seite, false);
    EXPECT_EQ(a->Caption(), u"Druck");
}

TEST_F(Icons, SplitterGripsAndAcceleratorBoxes) {
    auto* p = Neu<TPanel>(f.get());
    p->SetAlign(alClient);
    auto* links = Neu<TPanel>(p);
    links->SetAlign(alLeft);
    links->SetWidth(150);
    auto* s = Neu<TqkSplitter>(p);
    s->SetAlign(alLeft);
    // Controls aligned to the same side are ordered by their position, so 151 puts the splitter to
    // the right of the 150 wide panel.
    s->SetLeft(151);
    auto* rest = Neu<TPanel>(p);
    rest->SetAlign(alClient);
    E().ZeigeSplitterAnfasser(f.get());
    ASSERT_NE(s->p1, nullptr);
    EXPECT_TRUE(s->p1->Visible());
    // Nothing is compared after this call; it only has to run while the grips exist, between
    // showing and removing them.
    E().AktualisiereSplitterAnfasser(f.get());
    E().EntferneSplitterAnfasser(f.get());
    // Removal has to clear both pointers as well, or a later show or update would work with grips
    // that are gone.
    EXPECT_EQ(s->p1, nullptr);
    EXPECT_EQ(s->p2, nullptr);

    auto* feld = Neu<TqkEdit>(rest);
    auto* beschriftung = Neu<TLabel>(rest);
    beschriftung->SetCaption(u"&Rufzeichen");
    // The link from label to field is what gives the field its character: the "R" after the "&" in
    // the caption ends up in the box of feld. The field ohne has no such label.
    beschriftung->SetFocusControl(feld);
    auto* ohne = Neu<TqkEdit>(rest);
    E().ErstellePAccChars(f.get());
    ASSERT_NE(feld->PAccChar(), nullptr);
    // A box is created for this field too; only showing it depends on having a character. The
    // calls therefore go in the order create, show, hide, remove.
    ASSERT_NE(ohne->PAccChar(), nullptr);
    E().ZeigePAccChars(f.get(), true);
    EXPECT_TRUE(feld->PAccChar()->Visible());
    EXPECT_EQ(feld->PAccChar()->Caption(), u"R");
    EXPECT_FALSE(ohne->PAccChar()->Visible());  // no character, no box
    E().ZeigePAccChars(f.get(), false);
    EXPECT_FALSE(feld->PAccChar()->Visible());
    E().EntfernePAccChars(f.get());
    EXPECT_EQ(feld->PAccChar(), nullptr);
}

// Through the widget library's wheel handler, which the engine's start connects.
TEST_F(Icons, AWheelNotchScrollsByTheBarsIncrement) {
    auto* sb = Neu<TScrollBox>(f.get());
    sb->SetBounds(0, 0, 300, 200);
    auto* inhalt = Neu<TPanel>(sb);
    // The content is 2000 high in a box of 200, which leaves room to scroll in both directions
    // from position 100.
    inhalt->SetBounds(0, 0, 280, 2000);
    f->Show();
    PumpeLayout();
    // The range has to be known before the position is set, because a scroll bar limits its
    // position to its range. The assertion below makes sure that 100 was really taken.
    sb->UpdateScrollRange();
    sb->SetVertScrollIncrement(30);
    sb->SetVertScrollPos(100);
    ASSERT_EQ(sb->VertScrollPos(), 100);
    bool handled = false;
    // A delta of 120 is one notch upwards and moves by the increment of 30: 100 - 30 = 70. The
    // opposite notch leads back to 100.
    QkScrollBoxMouseWheel(sb, {}, 120, TPoint{}, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(sb->VertScrollPos(), 70);
    // Reset so that the second call has to set the flag itself.
    handled = false;
    QkScrollBoxMouseWheel(sb, {}, -120, TPoint{}, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(sb->VertScrollPos(), 100);
}

TEST_F(Icons, TheFullPageTitleOnResize) {
    Look(eFarbschemaBuntKV7);
    auto* t = Neu<TPanel>(f.get());
    t->SetBounds(0, 0, 600, 80);
    auto* v = Neu<TVirtualImage>(t);
    v->SetBounds(0, 0, 40, 40);
    auto* l = Neu<TLabel>(t);
    // With automatic sizing the label would take its width from its text, and the sums below count
    // on 100.
    l->SetAutoSize(false);
    l->SetBounds(0, 0, 100, 20);
    E().TitelPanelResize(t);
    // Picture, gap of 30 and label are centred as one block: (600 - 40 - 100 - 30) / 2 = 215 for
    // the picture, then 215 + 40 + 30 = 285 for the label.
    EXPECT_EQ(v->Left(), (600 - 40 - 100 - 30) / 2);
    EXPECT_EQ(l->Left(), v->Left() + 40 + 30);

    // The older look: the picture half as high as the panel, a quarter down, in its own aspect.
    Look(eFarbschemaBuntKV5);
    auto* t2 = Neu<TPanel>(f.get());
    t2->SetBounds(0, 100, 600, 80);
    auto* bild = Neu<TImage>(t2);
    TPngImage png;
    png.Assign(*Quadrat());
    // Gives the picture an aspect of 2:1, so that width and height cannot be mixed up unnoticed.
    png.SetSize(40, 20);
    bild->Picture().SetGraphic(&png);
    Neu<TLabel>(t2)->SetCaption(u"Titel");
    E().TitelPanelResize(t2);
    // Worked out from the panel height of 80: half of it is 40, the width follows the aspect as 40
    // * 40 / 20 = 80, and a quarter of 80 puts the top at 20.
    EXPECT_EQ(bild->Height(), 40);
    EXPECT_EQ(bild->Width(), 80);
    EXPECT_EQ(bild->Top(), 20);
    EXPECT_TRUE(bild->Stretch());
    EXPECT_TRUE(bild->Proportional());
}

}  // namespace
