// Button adaptation: every kind of the picture table on the picture route and on the icon route,
// the picture lists and their positions, captions, menu arrows, the icon fonts and the home kinds.
#include "common/knopf_fixture.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "ui/widgets/winskal.h"

#include <cstdlib>

namespace {

using kv::detail::kBitBtnKindAnzahl;
using kv::detail::KnopfBild;
using kv::detail::TKnopfWeg;

class Knoepfe : public KnopfTest {
protected:
    // The shown form as a picture: saved under KORVANE_SCREENS when that is set, else in the
    // test's temporary folder, and read back.
    std::unique_ptr<TBitmap> FormBild(TCustomForm* w, const std::string& name) {
        const char* env = std::getenv("KORVANE_SCREENS");
        const bool eigen = !env || !*env;
        const std::string ordner = eigen ? tmp.path() : std::string(env);
        if (eigen) ::setenv("KORVANE_SCREENS", ordner.c_str(), 1);
        const bool ok = SaveFormScreenshot(w, Utf8ToString(name));
        if (eigen) ::unsetenv("KORVANE_SCREENS");
        if (!ok) return nullptr;
        auto b = std::make_unique<TBitmap>();
        b->LoadFromFile(Utf8ToString(ordner + "/" + name + ".png"));
        return b;
    }
};

// The pictures the adaptation may ask the picture set for, besides the table's.
const char16_t* const kBesondereBilder[] = {
    u"imgbtnkalender15_kv7", u"imgbtnkalender15", u"imgbtnkalender15g", u"imgbtnuhr15_kv7", u"imgbtnuhr15",
    u"imgbtnuhr15g", u"imgLupe24", u"imgbtnhome24", u"imgbtnhome24g", u"imgbtnhome24b", u"imgbtnhome32",
    u"imgbtnhome32g", u"imgbtnhome32b", u"imgbtnclose24", u"imgbtnclose24g", u"imgbtnclose24b", u"imgbtnclose32",
    u"imgbtnclose32g", u"imgbtnclose32b",
};

TEST_F(Knoepfe, TheTableHas191KindsAndEveryPictureItNamesExists) {
    EXPECT_EQ(kv::detail::KnopfBildAnzahl(), 191);
    for (TqkBitBtnKind k : {bkCustom, bkAbort, bkRetry, bkIgnore, bkAll, bkEdit, bkGZF, bkGMoveLR, bkGCopyLR,
                            bkGAmpelgelb, bkGMatrix, bkKSchliessen, bkKEditDown, bkGAuswahlblauAlle,
                            bkSpeichernAlsDatei, bkExportWeb, bkGAuswahlrot, bkSpeichern, bkKAuswahl, bkCluster,
                            bkUpload, bkGUpload, bkDownload, bkGDownload, bkInfo, bkkLupeRechts, bkGSpeichernUnter})
        EXPECT_EQ(KnopfBild(k), nullptr) << int(k);
    for (Integer k = 0; k < kBitBtnKindAnzahl; ++k)
        if (const auto* e = KnopfBild(TqkBitBtnKind(k)))
            for (const String& n : {e->normal, e->grau, e->blau})
                if (!n.empty()) EXPECT_NE(Bild(n), nullptr) << k << " " << U8(n);
    for (const char16_t* n : kBesondereBilder) EXPECT_NE(Bild(n), nullptr) << U8(String(n));
    // Entries that look alike and entries that only share their pictures.
    EXPECT_EQ(KnopfBild(bkYes)->normal, KnopfBild(bkOK)->normal);
    EXPECT_EQ(KnopfBild(bkYes)->iconname, KnopfBild(bkOK)->iconname);
    EXPECT_EQ(KnopfBild(bkNo)->grau, KnopfBild(bkCancel)->grau);
    EXPECT_EQ(KnopfBild(bkGZoom)->blau, KnopfBild(bkGListe)->blau);
    EXPECT_NE(KnopfBild(bkGZoom)->iconname, KnopfBild(bkGListe)->iconname);
    EXPECT_EQ(KnopfBild(bkKOption)->mdl2, Char(0xE700));
    EXPECT_TRUE(KnopfBild(bkKOption)->ohneCaption);
    EXPECT_FALSE(KnopfBild(bkKClose)->ohneCaption);
}

// The picture route over every kind: with themes in the plain and in the contrast look; the kinds
// without an entry stay as they were.
TEST_F(Knoepfe, EveryKindOnThePictureRoute) {
    for (enumFarbschema s : {eFarbschemaNachtKV5, eFarbschemaKontrastKV5}) {
        SCOPED_TRACE(int(s));
        Look(s);
        ASSERT_TRUE(E().UseThemes());
        for (Integer k = 0; k < kBitBtnKindAnzahl; ++k) {
            SCOPED_TRACE(k);
            TqkBitBtn* b = Knopf(TqkBitBtnKind(k));
            const String vorher = b->Caption();
            E().AnpassungEinButtonKv5(b, true, f.get());
            const auto* e = KnopfBild(TqkBitBtnKind(k));
            if (!e) {
                EXPECT_EQ(b->Caption(), vorher);
                EXPECT_TRUE(b->ImageNormal().Empty());
                EXPECT_EQ(b->Images(), nullptr);
                continue;
            }
            EXPECT_EQ(b->qkKindKv5(), TqkBitBtnKind(k));
            EXPECT_FALSE(b->ImageNormal().Empty());
            if (b->Images()) {
                EXPECT_TRUE(Sichtbar(b->Images(), b->ImageIndex()));
            } else {
                // Only the pictures without a size token get no list image (the line pictures
                // have theirs in the plain look only).
                const bool strich = k == bkLeuchtstrichgrau || k == bkLeuchtstrichGruen || k == bkLeuchtstrichRot;
                EXPECT_TRUE(k == bkKClose12 || k == bkKDocAuswahl || k == bkKWeblink || k == bkGHinzufuegen ||
                            (strich && s == eFarbschemaKontrastKV5));
                EXPECT_EQ(b->ImageAlignment(), iaCenter);
            }
        }
    }
}

// The icon route over every kind in the new layout on a screen without the icon fonts.
TEST_F(Knoepfe, EveryKindOnTheIconRoute) {
    Look(eFarbschemaBuntKV7);
    ASSERT_TRUE(oSetups->KV7Fkt(eKV7FktNurNeuLayout));
    for (Integer k = 0; k < kBitBtnKindAnzahl; ++k) {
        const auto* e = KnopfBild(TqkBitBtnKind(k));
        if (!e) continue;
        SCOPED_TRACE(k);
        TqkBitBtn* b = Knopf(TqkBitBtnKind(k));
        b->SetCaption(u"Text");
        E().AnpassungEinButtonKv5(b, false, f.get());
        const bool home = k == bkHome || k == bkGHome;
        const bool icon = home || (k == bkLupe) || (e->weg == TKnopfWeg::ZweiWege && e->groesse != 15);
        if (!icon) {
            EXPECT_EQ(b->qkKindKv5(), TqkBitBtnKind(k));
            EXPECT_FALSE(b->ImageNormal().Empty());
            continue;
        }
        EXPECT_EQ(b->qkKind(), bkCustom);
        EXPECT_EQ(b->qkKindKv5(), bkCustom);
        auto* v = dynamic_cast<TVirtualImageList*>(b->Images());
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(b->ImageName().empty());
        EXPECT_GE(v->GetIndexByName(b->ImageName()), 0) << U8(b->ImageName());
        EXPECT_TRUE(Sichtbar(v, b->ImageIndex()));
        EXPECT_EQ(b->Caption(), home ? Uebersetze(u"&Startseite") : e->ohneCaption ? String() : String(u"Text"));
        // The icon size of the entry at the window's scale.
        const Integer groesse = home ? (k == bkGHome ? 32 : 24) : k == bkLupe ? 24 : e->groesse;
        EXPECT_EQ(v->Height(), f->Wert2ScreenX(groesse, eFontFaktorHeight));
    }
}

TEST_F(Knoepfe, ListsAndPicturesByNameAndTheme) {
    struct Fall {
        TqkBitBtnKind kind;
        enumFarbschema schema;
        bool blau;
        const char16_t* bild;  // the button's own picture
        TImageList* ToLayoutBasis::*liste;  // none: no list image
    };
    const Fall faelle[] = {
        // themes: the picture one size smaller, in the list its name calls for
        {bkGOK, eFarbschemaNachtKV5, false, u"imgbtnok24", &ToLayoutBasis::btnimagelist24},
        {bkOK, eFarbschemaNachtKV5, false, u"imgbtnok18", &ToLayoutBasis::btnimagelist18},
        {bkGCallbook, eFarbschemaNachtKV5, false, u"imgbtnF824", &ToLayoutBasis::btnimagelist24},
        {bkZoom, eFarbschemaNachtKV5, false, u"imgbtnlisteneu24", &ToLayoutBasis::btnimagelist24},
        {bkLeuchtpunktRot, eFarbschemaNachtKV5, false, u"imgleuchtpunktrotpng15", &ToLayoutBasis::btnimagelist15},
        {bkLeuchtstrichGruen, eFarbschemaNachtKV5, false, u"imgbtnstrichgruenpng", &ToLayoutBasis::btnimagelistStrich},
        {bkKClose12, eFarbschemaNachtKV5, false, u"imgbtnclose12", nullptr},
        {bkKWeblink, eFarbschemaNachtKV5, false, u"imgbtninternet14", nullptr},
        // contrast: grey, and blue over it where the entry has a blue picture
        {bkOK, eFarbschemaKontrastKV5, true, u"imgbtnok18g", &ToLayoutBasis::btnimagelist18grau},
        {bkGHelp, eFarbschemaKontrastKV5, false, u"imgbtnhilfe24g", &ToLayoutBasis::btnimagelist24grau},
        {bkGHelp, eFarbschemaKontrastKV5, true, u"imgbtnhilfe24b", &ToLayoutBasis::btnimagelist24blau},
        {bkGAuswahlblau, eFarbschemaKontrastKV5, true, u"imgbtnhakenkeiner_32b", &ToLayoutBasis::btnimagelist32blau},
        // pictures only, also in the new layout's contrast scheme
        {bkGHistory, eFarbschemaKontrastKV7, false, u"imgbtnhistory32g", &ToLayoutBasis::btnimagelist32grau},
        {bkKDatum, eFarbschemaKontrastKV7, false, u"imgbtnkalender15g", &ToLayoutBasis::btnimagelist15grau},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(String(c.bild)));
        Look(c.schema);
        TqkBitBtn* b = Knopf(c.kind);
        E().AnpassungEinButtonKv5(b, c.blau, f.get());
        EXPECT_TRUE(Zeigt(b, c.bild));
        if (c.liste) {
            EXPECT_EQ(b->Images(), E().*c.liste);
            EXPECT_TRUE(Sichtbar(b->Images(), b->ImageIndex()));
        } else {
            EXPECT_EQ(b->Images(), nullptr);
            EXPECT_EQ(b->ImageAlignment(), iaCenter);
        }
    }
    // The home kinds: the home picture and caption in the generation-5 layouts, else the close
    // picture under the caption they had.
    Look(eFarbschemaNachtKV5);
    TqkBitBtn* home = Knopf(bkHome);
    E().AnpassungEinButtonKv5(home, false, f.get());
    EXPECT_TRUE(Zeigt(home, u"imgbtnhome24"));
    EXPECT_EQ(home->Caption(), Uebersetze(u"&Startseite"));
    Look(eFarbschemaNachtKV5, false);
    TqkBitBtn* zu = Knopf(bkGHome);
    zu->SetCaption(u"Zu");
    E().AnpassungEinButtonKv5(zu, false, f.get());
    EXPECT_TRUE(Zeigt(zu, u"imgbtnclose32"));
    EXPECT_EQ(zu->Caption(), u"Zu");
    // Without themes only the button's own picture is set.
    Look(eFarbschemaBuntKV5);
    ASSERT_FALSE(E().UseThemes());
    TqkBitBtn* ohne = Knopf(bkGOK);
    E().AnpassungEinButtonKv5(ohne, false, f.get());
    EXPECT_TRUE(Zeigt(ohne, u"imgbtnok32"));
    EXPECT_EQ(ohne->Images(), nullptr);
    EXPECT_EQ(ohne->ImageAlignment(), iaLeft);
}

// Each picture enters a list once; a picture used in two looks keeps its own place in each
// list, and the first one of a list (position 0) is not added again.
TEST_F(Knoepfe, APictureEntersEachListOnce) {
    Look(eFarbschemaNachtKV5);
    TqkBitBtn* a = Knopf(bkGStop);  // imgstop32 -> imgstop24, also its grey picture
    TqkBitBtn* b = Knopf(bkGStop);
    E().AnpassungEinButtonKv5(a, false, f.get());
    E().AnpassungEinButtonKv5(b, false, f.get());
    ASSERT_NE(E().btnimagelist24, nullptr);
    EXPECT_EQ(E().btnimagelist24->Count(), 1);
    EXPECT_EQ(a->ImageIndex(), 0);
    EXPECT_EQ(b->ImageIndex(), 0);
    EXPECT_EQ(Allg()->Bild(u"imgstop24")->Tag(), 1);  // position + 1
    TqkBitBtn* c = Knopf(bkGhaken1blau);
    E().AnpassungEinButtonKv5(c, false, f.get());
    EXPECT_EQ(c->ImageIndex(), 1);
    EXPECT_EQ(E().btnimagelist24->Count(), 2);
    // The contrast look puts the same picture into the grey list behind another picture.
    Look(eFarbschemaKontrastKV5);
    TqkBitBtn* d = Knopf(bkGOK);
    TqkBitBtn* g = Knopf(bkGStop);
    E().AnpassungEinButtonKv5(d, false, f.get());
    E().AnpassungEinButtonKv5(g, false, f.get());
    EXPECT_EQ(g->Images(), E().btnimagelist24grau);
    EXPECT_EQ(g->ImageIndex(), 1);
    EXPECT_EQ(E().btnimagelist24grau->Count(), 2);
    // Adapted again after the scheme changed back: the plain list's place.
    Look(eFarbschemaNachtKV5);
    E().AnpassungEinButtonKv5(g, false, f.get());
    EXPECT_EQ(g->Images(), E().btnimagelist24);
    EXPECT_EQ(g->ImageIndex(), 0);
}

TEST_F(Knoepfe, CaptionLinesAndMenuArrows) {
    auto* menue = new TPopupMenu(f.get());
    Look(eFarbschemaNachtKV5);
    TqkBitBtn* zeilen = Knopf(bkGOption);
    zeilen->SetCaption(u"Weitere|Optionen");
    TqkBitBtn* eine = Knopf(bkGOption);
    eine->SetCaption(u"Optionen");
    TqkBitBtn* mit = Knopf(bkGOption);
    mit->SetCaption(u"Mehr");
    mit->SetqkMenue(menue);
    TqkBitBtn* pfeil = Knopf(bkkPfeilschwarz);
    pfeil->SetqkMenue(menue);
    for (int i = 0; i < 2; ++i)
        for (TqkBitBtn* b : {zeilen, eine, mit, pfeil}) E().AnpassungEinButtonKv5(b, false, f.get());
    EXPECT_EQ(zeilen->Caption(), u"Weitere\r\nOptionen");
    EXPECT_EQ(zeilen->ImageAlignment(), iaLeft);
    EXPECT_EQ(eine->Caption(), u"Optionen");
    EXPECT_EQ(mit->Caption(), u"Mehr \u25BC");
    EXPECT_EQ(pfeil->Caption(), u"\u25BC");
    EXPECT_EQ(pfeil->Images(), nullptr);
    // The contrast look appends no arrow.
    Look(eFarbschemaKontrastKV5);
    TqkBitBtn* kontrast = Knopf(bkGOption);
    kontrast->SetCaption(u"Mehr");
    kontrast->SetqkMenue(menue);
    E().AnpassungEinButtonKv5(kontrast, false, f.get());
    EXPECT_EQ(kontrast->Caption(), u"Mehr");
    // An empty caption centres the picture; glyph above text puts it on top.
    TqkBitBtn* leer = Knopf(bkGOption);
    leer->SetCaption(u"");
    TqkBitBtn* oben = Knopf(bkGOption);
    oben->SetLayout(blGlyphTop);
    E().AnpassungEinButtonKv5(leer, false, f.get());
    E().AnpassungEinButtonKv5(oben, false, f.get());
    EXPECT_EQ(leer->ImageAlignment(), iaCenter);
    EXPECT_EQ(oben->ImageAlignment(), iaTop);
    EXPECT_EQ(oben->ImageMargins().Top(), 3);
}

TEST_F(Knoepfe, IconFontsSmallButtonsAndASecondCall) {
    Look(eFarbschemaBuntKV7);
    // A size-15 button keeps its picture unless it may take the icon route.
    TqkBitBtn* klein = Knopf(bkKOption);
    E().AnpassungEinButtonKv5(klein, false, f.get());
    EXPECT_EQ(klein->qkKindKv5(), bkKOption);
    EXPECT_TRUE(Zeigt(klein, u"imgbtnoptionen15"));
    struct Fall {
        std::set<String> schriften;
        const char16_t* font;
        String caption;
    };
    const Fall faelle[] = {
        {{u"Segoe MDL2 Assets", u"Segoe UI Symbol"}, u"Segoe MDL2 Assets", String(1, Char(0xE700))},
        {{u"Segoe UI Symbol"}, u"Segoe UI Symbol", String(1, Char(0x2261))},
        {{}, nullptr, String()},
    };
    for (const Fall& c : faelle) {
        Schriften(c.schriften);
        TqkBitBtn* b = Knopf(bkKOption);
        b->qkVirtSchrift = true;
        const String font = b->Font().Name();
        E().AnpassungEinButtonKv5(b, false, f.get());
        EXPECT_EQ(b->Caption(), c.caption);
        EXPECT_EQ(b->Font().Name(), c.font ? String(c.font) : font);
        EXPECT_EQ(b->qkKind(), bkCustom);
        EXPECT_EQ(b->ImageName().empty(), c.font != nullptr);
        // A second call changes nothing.
        const String name = b->ImageName();
        E().AnpassungEinButtonKv5(b, false, f.get());
        EXPECT_EQ(b->Caption(), c.caption);
        EXPECT_EQ(b->ImageName(), name);
    }
    // A size-16 button takes the icon route without the flag; the magnifier with the flag takes
    // it whatever the layout.
    Schriften({});
    TqkBitBtn* zu = Knopf(bkKClose);
    E().AnpassungEinButtonKv5(zu, false, f.get());
    EXPECT_EQ(zu->qkKind(), bkCustom);
    EXPECT_NE(zu->ImageName().find(u"Close"), String::npos);
    Look(eFarbschemaBuntKV5);
    Schriften({u"Segoe MDL2 Assets"});
    TqkBitBtn* lupe = Knopf(bkLupe);
    lupe->qkVirtSchrift = true;
    E().AnpassungEinButtonKv5(lupe, false, f.get());
    EXPECT_EQ(lupe->Caption(), String(1, Char(0xE71E)));
    TqkBitBtn* lupe2 = Knopf(bkLupe);
    E().AnpassungEinButtonKv5(lupe2, false, f.get());
    EXPECT_TRUE(Zeigt(lupe2, u"imgLupe24"));
}

// A window of adapted buttons as the user sees it, in the picture and in the icon look.
TEST_F(Knoepfe, AdaptedButtonsShowTheirPictures) {
    for (enumFarbschema s : {eFarbschemaNachtKV5, eFarbschemaBuntKV7, eFarbschemaKontrastKV5}) {
        Look(s);
        auto w = std::make_unique<TqkForm>(nullptr);
        w->SetBounds(60, 60, 600, 160);
        const TqkBitBtnKind arten[] = {bkOK, bkCancel, bkGHelp, bkGNeu, bkGLoeschen, bkKClose, bkLeuchtpunktGruen, bkGSat};
        Integer x = 8;
        for (TqkBitBtnKind k : arten) {
            auto* b = new TqkBitBtn(w.get());
            b->SetParent(w.get());
            b->SetqkKind(k);
            b->SetBounds(x, 20, 64, 48);
            b->SetLayout(blGlyphTop);
            x += 68;
            E().AnpassungEinButtonKv5(b, true, w.get());
        }
        w->Show();
        PumpeLayout();
        auto bild = FormBild(w.get(), "knoepfe_schema" + std::to_string(int(s)));
        ASSERT_NE(bild, nullptr);
        // Above the caption of the first button its picture differs from the face colour.
        const TColor grund = bild->Canvas().Pixels(12, 24);
        bool anders = false;
        for (Integer y = 22; y < 42 && !anders; ++y)
            for (Integer xx = 10; xx < 70 && !anders; ++xx) anders = bild->Canvas().Pixels(xx, y) != grund;
        EXPECT_TRUE(anders) << int(s);
    }
}

}  // namespace
