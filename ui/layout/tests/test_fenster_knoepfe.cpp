// Adapting a whole window or one container: buttons, the side buttons of edits, menu items and
// record lists; the adaptation after a zoom; the button bars of the contrast scheme.
#include "common/knopf_fixture.h"
#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "ui/layout/brow_resize.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_edit_teile.h"
#include "ui/widgets/qk_hole.h"
#include "ui/widgets/qk_panel.h"

#include <vector>

namespace {

using FensterKnoepfe = KnopfTest;

bool Angepasst(TqkBitBtn* b) { return !b->ImageNormal().Empty(); }

TEST_F(FensterKnoepfe, AContainerWalkCoversItsOwnControlsAndAFormWalkWhatTheFormOwns) {
    Look(eFarbschemaNachtKV5);
    auto* p = Neu<TPanel>(f.get());
    auto* innen = Neu<TPanel>(p);
    TqkBitBtn* direkt = Knopf(bkGOK, p);
    TqkBitBtn* tiefer = Knopf(bkGOK, innen);
    TqkBitBtn* aufForm = Knopf(bkGOK, f.get());
    TComponent fremd(nullptr);
    auto* fremder = new TqkBitBtn(&fremd);
    fremder->SetParent(p);
    fremder->SetqkKind(bkGOK);

    E().AnpassungButtonsKv5(p, f.get());
    EXPECT_TRUE(Angepasst(direkt));
    EXPECT_TRUE(Angepasst(fremder));  // lies on the panel, whoever owns it
    EXPECT_FALSE(Angepasst(tiefer));
    EXPECT_FALSE(Angepasst(aufForm));

    auto* fremder2 = new TqkBitBtn(&fremd);
    fremder2->SetParent(f.get());
    fremder2->SetqkKind(bkGOK);
    E().AnpassungButtonsKv5(f.get(), f.get());
    EXPECT_TRUE(Angepasst(tiefer));
    EXPECT_TRUE(Angepasst(aufForm));
    EXPECT_FALSE(Angepasst(fremder2));  // not the window's own
    delete fremder;
    delete fremder2;
}

// The execute button of an edit: the take-over button keeps its look in the window walk and shows
// the web picture in the container walk; with a document button both walks give the document
// picture. The own buttons of the look-up and date edits are left alone.
TEST_F(FensterKnoepfe, TheSideButtonsOfEdits) {
    Look(eFarbschemaBuntKV5);
    auto* p = Neu<TPanel>(f.get());
    auto* uebernahme = Neu<TqkEdit>(p);
    uebernahme->ShowBtnExecute(true, true, [](TObject*) {}, ecNormal);
    auto* mitDoc = Neu<TqkEdit>(p);
    mitDoc->ShowBtnDoc(true);
    mitDoc->ShowBtnExecute(true, false, nullptr, ecNormal);
    auto* hole = Neu<TqkHole>(p);
    auto* datum = Neu<TqkDatum>(p);
    ASSERT_NE(uebernahme->btnexecute, nullptr);
    // The take-over button shows its picture, or in the new layout its arrow character.
    const TqkEditBild uebernahmeBild = uebernahme->btnexecute->Bild();
    ASSERT_TRUE(uebernahmeBild == TqkEditBild::Uebernahme || !uebernahme->btnexecute->Caption().empty());
    ASSERT_NE(hole->btn, nullptr);
    ASSERT_NE(datum->btn_, nullptr);
    const TqkEditBild holeBild = hole->btn->Bild(), datumBild = datum->btn_->Bild();

    E().AnpassungButtonsKv5(f.get(), f.get());
    EXPECT_EQ(uebernahme->btnexecute->Bild(), uebernahmeBild);
    EXPECT_EQ(mitDoc->btnexecute->Bild(), TqkEditBild::Dokument);
    E().AnpassungButtonsKv5(p, f.get());
    EXPECT_EQ(uebernahme->btnexecute->Bild(), TqkEditBild::Weblink);
    EXPECT_EQ(mitDoc->btnexecute->Bild(), TqkEditBild::Dokument);
    EXPECT_EQ(hole->btn->Bild(), holeBild);
    EXPECT_EQ(datum->btn_->Bild(), datumBild);
}

// With themes the window's menu items get the icons their captions call for, all from one list;
// without themes they are not touched.
TEST_F(FensterKnoepfe, MenuItemsOfTheWindowUnderThemes) {
    auto* menue = new TPopupMenu(f.get());
    std::vector<TMenuItem*> items;
    for (const char16_t* c : {u"Neu", u"Tabulatorreihenfolge", u"Hilfe", u"Irgendwas"}) {
        auto* i = new TMenuItem(f.get());
        i->SetCaption(Uebersetze(c));  // as the program shows it
        menue->Items().Add(i);
        items.push_back(i);
    }
    Look(eFarbschemaBuntKV5);
    E().AnpassungButtonsKv5(f.get(), f.get());
    for (TMenuItem* i : items) EXPECT_EQ(i->ImageIndex(), -1);
    EXPECT_EQ(menue->Images(), nullptr);

    Look(eFarbschemaNachtKV5);
    ASSERT_TRUE(E().UseThemes());
    E().AnpassungButtonsKv5(f.get(), f.get());
    EXPECT_EQ(menue->Images(), E().btnimagelist15);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Sichtbar(E().btnimagelist15, items[i]->ImageIndex())) << i;
    EXPECT_NE(items[0]->ImageIndex(), items[1]->ImageIndex());
    EXPECT_NE(items[1]->ImageIndex(), items[2]->ImageIndex());
    EXPECT_EQ(items[3]->ImageIndex(), -1);
    // A container walk leaves menu items alone.
    items[3]->SetCaption(u"Neu");
    E().AnpassungButtonsKv5(Neu<TPanel>(f.get()), f.get());
    EXPECT_EQ(items[3]->ImageIndex(), -1);
}

struct Liste : TPanel, IqkBrowResize {
    explicit Liste(TComponent* o) : TPanel(o) {}
    bool erzwingen = false;
    std::vector<bool> laeufe;  // the flag during each resize
    void SetResizeerzwingen(bool b) override { erzwingen = b; }
    void BrowResize() override { laeufe.push_back(erzwingen); }
};

TEST_F(FensterKnoepfe, EveryRecordListLaysItselfOutOnce) {
    LayoutSpurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    auto* p = Neu<TPanel>(f.get());
    auto* inPanel = Neu<Liste>(p);
    auto* pc = Neu<TPageControl>(f.get());
    auto* seite = new TTabSheet(f.get());
    seite->SetPageControl(pc);
    auto* aufSeite = Neu<Liste>(seite);
    auto* inListe = Neu<Liste>(aufSeite);  // the list's own children are not visited
    auto* direkt = Neu<Liste>(f.get());
    E().ResizeAllqkBrow(f.get());
    for (Liste* l : {inPanel, aufSeite, direkt}) {
        EXPECT_EQ(l->laeufe, std::vector<bool>{true});
        EXPECT_FALSE(l->erzwingen);
    }
    EXPECT_TRUE(inListe->laeufe.empty());
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.ResizeAllqkBrow in"));
    EXPECT_TRUE(spur.Hat(u"ToLayoutBasis.ResizeAllqkBrow out"));
    oProgrammFkt->RegistriereSQLMonitor(nullptr);
}

// The base form's zoom adaptation reaches the engine through the hook its start filled.
TEST_F(FensterKnoepfe, AZoomChangeAdaptsTheWindowsButtonsAgain) {
    Look(eFarbschemaNachtKV5);
    TqkBitBtn* b = Knopf(bkGHelp);
    f->AnpassungNachZoom(true);
    EXPECT_TRUE(Zeigt(b, u"imgbtnhilfe24"));
    EXPECT_EQ(b->Images(), E().btnimagelist24);
    // After a change of scheme the next zoom gives the new look.
    Look(eFarbschemaKontrastKV5);
    f->AnpassungNachZoom(true);
    EXPECT_TRUE(Zeigt(b, u"imgbtnhilfe24g"));
    EXPECT_EQ(b->Images(), E().btnimagelist24grau);
}

TEST_F(FensterKnoepfe, ButtonBarsOfTheContrastScheme) {
    struct Fall {
        Integer hoehe, margin;
        Integer erwartet;  // 0: no margins set
    };
    const Fall faelle[] = {{50, 4, 4}, {50, 0, 0}, {100, 0, 20}, {100, 30, 30}};
    for (enumFarbschema s : {eFarbschemaKontrastKV5, eFarbschemaKontrastKV7, eFarbschemaNachtKV5}) {
        Look(s);
        const bool sechs = s == eFarbschemaKontrastKV5;
        for (const Fall& c : faelle) {
            SCOPED_TRACE(c.hoehe * 100 + c.margin);
            auto* bar = Neu<TqkPaintPanel>(f.get(), nullptr, u"bar" + IntToStr(c.hoehe) + u"_" + IntToStr(c.margin) + IntToStr(s));
            bar->SetAlign(alTop);
            bar->SetHeight(c.hoehe);
            bar->SetColor(0x00C0C0C0);
            bar->SetMuster(ePaintPSeiten);
            TqkBitBtn* b = Knopf(bkGOK, bar);
            auto* unter = Neu<TPanel>(bar, nullptr, u"unter" + IntToStr(c.hoehe) + IntToStr(c.margin) + IntToStr(s));
            const TStyleElements se = bar->StyleElements(), seUnter = unter->StyleElements();
            E().Win10Schalterleiste(bar, c.margin, true);
            EXPECT_EQ(bar->Align(), sechs ? alBottom : alTop);
            EXPECT_EQ(bar->StyleElements(), sechs ? 0u : se);
            EXPECT_EQ(bar->Muster(), sechs ? ePaintPNone : ePaintPSeiten);
            EXPECT_EQ(bar->Color(), sechs ? E().ColorSwitch_gc(TColor(0x00C0C0C0), u"Button", u"Hintergrund")
                                          : TColor(0x00C0C0C0));
            EXPECT_EQ(unter->StyleElements(), sechs ? 0u : seUnter);  // nested panels too, not realigned
            EXPECT_NE(unter->Align(), alBottom);
            const bool marg = sechs && c.erwartet > 0;
            EXPECT_EQ(b->AlignWithMargins(), marg);
            if (marg) {
                EXPECT_EQ(b->Margins().Top(), c.erwartet);
                EXPECT_EQ(b->Margins().Bottom(), c.erwartet);
                EXPECT_EQ(b->Margins().Left(), 0);
            }
        }
        // A bar without a name stays as it is.
        auto* namenlos = Neu<TPanel>(f.get());
        namenlos->SetAlign(alTop);
        const TStyleElements seNamenlos = namenlos->StyleElements();
        E().Win10Schalterleiste(namenlos, 4, true);
        EXPECT_EQ(namenlos->Align(), alTop);
        EXPECT_EQ(namenlos->StyleElements(), seNamenlos);
        // A panel of buttons: blue pictures and white text in scheme 6 only.
        auto* knoepfe = Neu<TPanel>(f.get());
        knoepfe->SetColor(0x00C0C0C0);
        TqkBitBtn* hilfe = Knopf(bkGHelp, knoepfe);
        const TStyleElements seHilfe = hilfe->StyleElements();
        E().Win10Schalter_(knoepfe, f.get());
        if (sechs) {
            EXPECT_EQ(knoepfe->Color(), oSetups->HintergrundColor_gc(true, eFarbschemaNo));
            EXPECT_EQ(hilfe->Font().Color(), TColor(0x00FFFFFF));
            EXPECT_EQ(hilfe->StyleElements(), 0u);
            EXPECT_TRUE(Zeigt(hilfe, u"imgbtnhilfe24b"));
            EXPECT_EQ(hilfe->Images(), E().btnimagelist24blau);
        } else {
            EXPECT_EQ(knoepfe->Color(), TColor(0x00C0C0C0));
            EXPECT_TRUE(hilfe->ImageNormal().Empty());
            EXPECT_EQ(hilfe->StyleElements(), seHilfe);
        }
    }
}

}  // namespace
