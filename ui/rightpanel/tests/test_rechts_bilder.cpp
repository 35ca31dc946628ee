// Elements that embed larger controls, the rows of their own kinds, the window-split chooser and
// the field handlers, built on a real window.
#include "foundation/dictionary.h"
#include "foundation/system_dialogs.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/lists/such_panel.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"
#include "ui/rightpanel/tests/common/rechts_zeilen.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_virtbutton.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

using namespace kvtest_rechts;

const TNotifyEvent kLeer;

class RechtsBilderTest : public RechtsRahmenTest {
protected:
    TBitmap bild;
    String suche = u"Farbe", liste = u"Eins,Zwei,Drei,Vier,Fuenf,Sechs,Sieben", schrift = u"Arial;10;bi;255";
    TColor farbe = 0x000000FF;
    Integer wahl = 1, wahl2 = 0;
    std::map<std::string, Integer> ids;
    int klicks = 0, bildAnfragen = 0;
    TObject* geklickt = nullptr;
    TPanel* karte = nullptr;
    // Stands in for the map module: the owl area's map is a captioned panel.
    struct TKartenProbe final : TRechtsKartenNull {
        RechtsBilderTest& t;
        explicit TKartenProbe(RechtsBilderTest& test) : t(test) {}
        TWinControl* ErstelleKarte(TComponent* o, TWinControl* parent, TCustomForm*) override {
            t.karte = new TPanel(o);
            t.karte->SetParent(parent);
            t.karte->SetCaption(u"Karte");
            return t.karte;
        }
    } karten{*this};
    std::optional<TRolleEinsatz<IRechtsKarten>> kartenEinsatz;
    String zustand = u"T%(60) p12(Cluster) p+u p22(Karte) unten ";

    void Merke(TRechtsCtrlBasis& r, const char* name) { ids[name] = r.GetLastID(); }
    TNotifyEvent Klick() {
        return [this](TObject* s) {
            ++klicks;
            geklickt = s;
        };
    }
    void Beschreibe() {
        bild.SetSize(80, 40);
        bild.Canvas().Brush().SetColor(0x00C08040);
        bild.Canvas().FillRect(TRect{0, 0, 80, 40});
        if (!kartenEinsatz) kartenEinsatz.emplace(RechtsKartenRolle(), karten);
        f->beschreibung = [this](TRechtsCtrlBasis& r) {
            const enumRechtsCtrlWo m = eRechtsCtrlEinstellungenMitte;
            r.AddStdHeader(u"Alle Elemente", u"");
            r.AddStdSuche(u"Einstellung suchen", &suche, kLeer, m);
            Merke(r, "suche");
            r.AddQSOFensteraufteilung(Klick(), 0, zustand, &bild, [this](TObject*) { ++bildAnfragen; });
            Merke(r, "split");
            r.AddStdInternLink(u"Neues Profil", Klick(), u"imgplus", m);
            Merke(r, "plus");
            r.AddStdInternLink(u"Ohne Bild", Klick(), u"", m);
            r.AddStdRadiogroup(u"Ansicht", &wahl, Klick(), u"Liste,Karte,Beides", 3, eRechtsCtrlStd, m);
            Merke(r, "radio");
            r.AddStdRadiogroup(u" ", &wahl2, Klick(), u"Kurz,Lang", 2, eRechtsCtrlStd, m);
            Merke(r, "radioleer");
            r.AddStdRadiogroup(u"Oben beschriftet", &wahl2, Klick(), u"Kurz,Lang", -1, eRechtsCtrlStd, m);
            Merke(r, "radiooben");
            r.AddStdFarbfeld(u"Farbe der Zeilen", &farbe, Klick(), m);
            Merke(r, "farbe");
            r.AddStdSchriftfeld(u"Schrift der Liste", &schrift, true, Klick(), m);
            Merke(r, "schrift");
            r.AddStdImage(&bild, TRect{0, 0, 0, 0}, TRect{0, 0, 0, 0}, m, 0, [this](TObject*) { ++bildAnfragen; });
            Merke(r, "bild");
            r.AddStdImage(&bild, TRect{0, 0, 120, 30}, TRect{0, 0, 0, 0}, m, 0, kLeer);
            Merke(r, "bildgross");
            r.AddStdVirtImage(u"Rechts\\Zahnrad", TRect{0, 0, 30, 30}, TRect{0, 0, 0, 0}, m, 0);
            Merke(r, "virt");
            r.AddStdControlList(&liste, 7, Klick(), m);
            Merke(r, "liste7");
            r.AddStdControlList(&liste, 3, Klick(), m);
            Merke(r, "liste3");
            r.AddStdControlList(&liste, 12, Klick(), m);
            Merke(r, "liste12");
            r.AddStdEditgrid(kLeer, 2, m);
            Merke(r, "grid");
            for (const char16_t* c : {u"Call", u"Name", u"QTH", u"Loc"}) r.AddStdEditgridItem(r.GetLastID(), c, u"x");
            r.AddStdKarte(TRect{0, 0, 100, 80}, TRect{0, 0, 0, 0}, m);
            Merke(r, "karte");
            r.AddStdKarte(TRect{0, 0, 100, 80}, TRect{0, 0, 0, 0}, m);
            Merke(r, "karte2");
            r.AddStdStatTabelle(TRect{0, 0, 100, 80}, TRect{0, 0, 0, 0}, m);
            Merke(r, "stat");
            r.SetLastAddVisible(false);  // shown later through its element, as the owl chapter does
            r.AddStdEuleSchalter(m);
            Merke(r, "eule");
            r.SetLastAddVisible(false);
        };
    }
    void Oeffne() {
        Fenster(1000, 1400);
        Beschreibe();
        p->BtnRechtsEinAusClick(nullptr);
        ASSERT_TRUE(Offen());
    }
    template <class T>
    T* Control(const char* name, Integer plus = 0) {
        Integer id = ids.at(name) + plus;
        TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
        for (Integer k = 0; k < box->ComponentCount(); ++k)
            if (auto* c = dynamic_cast<T*>(box->Components(k)); c && c->Tag() == id + 1) return c;
        return nullptr;
    }
};

TEST_F(RechtsBilderTest, EveryEmbeddedKindIsBuiltWithItsControlAndEvents) {
    Oeffne();
    // Pictures: an empty bound auto-sizes, a width stretches; filling raises the element's OnChange.
    auto* im = Control<TImage>("bild");
    ASSERT_NE(im, nullptr);
    EXPECT_TRUE(im->AutoSize());
    EXPECT_FALSE(im->Stretch());
    EXPECT_TRUE(im->Proportional());
    EXPECT_EQ(im->Picture().Width(), 80);
    EXPECT_GE(bildAnfragen, 1);
    auto* gross = Control<TImage>("bildgross");
    ASSERT_NE(gross, nullptr);
    EXPECT_TRUE(gross->Stretch());
    auto* vi = Control<TVirtualImage>("virt");
    ASSERT_NE(vi, nullptr);
    EXPECT_EQ(vi->ImageCollection(), oProgrammFkt->imagecollectionrechts());

    // Control lists: kind 7 has no image column, kinds 1 to 5 have one, others no drawing handler.
    auto* l7 = Control<TControlList>("liste7");
    auto* l3 = Control<TControlList>("liste3");
    auto* l12 = Control<TControlList>("liste12");
    ASSERT_TRUE(l7 && l3 && l12);
    EXPECT_TRUE(l7->OnBeforeDrawItem);
    EXPECT_FALSE(l12->OnBeforeDrawItem);
    EXPECT_EQ(U(l7->Name()), "RechtsCtrlCtrlList7");
    EXPECT_EQ(U(l7->Hint()), "7");
    EXPECT_FALSE(l7->ShowHint());
    // The build's item height (50 font units) is replaced by the layout's, from the row height.
    EXPECT_GT(l7->ItemHeight(), 0);
    auto bilder = [](TControlList* l) {
        int n = 0;
        for (Integer k = 0; k < l->ItemTemplate()->ControlCount(); ++k)
            n += dynamic_cast<TVirtualImage*>(l->ItemTemplate()->Controls(k)) != nullptr;
        return n;
    };
    EXPECT_EQ(bilder(l7), 0);
    EXPECT_EQ(bilder(l3), 1);
    // Seven items: the height of four.
    EXPECT_EQ(l7->ItemCount(), 7);
    EXPECT_EQ(l7->Height(), 4 * l7->ItemHeight());

    // Map and table: the map from the registered factory (a second one replaces it), the table's
    // container stays a hidden plain panel without a factory; the owl bar is hidden.
    auto* k1 = Control<TqkPaintPanel>("karte");
    auto* k2 = Control<TqkPaintPanel>("karte2");
    ASSERT_TRUE(k1 && k2);
    EXPECT_TRUE(k1->Visible());
    ASSERT_NE(p->qkKarte, nullptr);
    EXPECT_EQ(p->qkKarte->Parent(), k2);
    EXPECT_EQ(k1->ControlCount(), 1);
    auto* st = Control<TqkPaintPanel>("stat");
    ASSERT_NE(st, nullptr);
    EXPECT_FALSE(st->Visible());
    EXPECT_EQ(p->stattabelle, nullptr);
    auto* eule = Control<TFlowPanel>("eule");
    ASSERT_NE(eule, nullptr);
    EXPECT_FALSE(eule->Visible());
    ASSERT_EQ(eule->ControlCount(), 5);
    EXPECT_EQ(U(eule->Controls(0)->Caption()), "Bild");
    EXPECT_EQ(U(eule->Controls(4)->Caption()), "Log");

    // The edit grid: two pairs make six columns, only columns 1 and 4 take the selection.
    auto* sg = Control<TStringGrid>("grid");
    ASSERT_NE(sg, nullptr);
    EXPECT_EQ(sg->ColCount(), 6);
    for (Integer c = 0; c < 6; ++c) {
        bool darf = true;
        sg->OnSelectCell(sg, c, 0, darf);
        EXPECT_EQ(darf, c == 1 || c == 4) << c;
    }
    EXPECT_EQ(U(sg->Cells(0, 1)), "Name");
    EXPECT_EQ(U(sg->Cells(4, 0)), "x");
}

TEST_F(RechtsBilderTest, OwnRowsForSearchPictureTextAndLabelledRadioGroups) {
    Oeffne();
    // The search row: the box in "p100", the recent-settings button in "a40", both in one row.
    auto* such = Control<TqkSuchPanel>("suche");
    ASSERT_NE(such, nullptr);
    auto* zeile = dynamic_cast<TElementZeilePanel*>(such->Parent());
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(U(zeile->Hint()), "p100;a40;");
    EXPECT_EQ(zeile->Height(), such->Height());
    EXPECT_GT(such->Height(), f->Wert2ScreenX(30, eFontFaktorHeight));
    auto* knopf = dynamic_cast<TSpeedButton*>(zeile->ControlCollection().Controls(1, 0));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->Top(), (such->Height() - knopf->Height()) / 2);
    EXPECT_EQ(U(knopf->Hint()), StringToUtf8(Uebersetze(u"Letzte Einstellungen zeigen")));
    EXPECT_EQ(U(such->GetEingabe()), "Farbe");
    such->SetEingabe(u"Schrift");
    p->DatenAusForm();
    EXPECT_EQ(U(suche), "Schrift");
    // Typing restarts the one-second search timer.
    such->Edit()->SetText(u"Schriftart");
    such->DoSuche();
    ASSERT_NE(p->TimerSuche, nullptr);
    EXPECT_TRUE(p->TimerSuche->Enabled());
    EXPECT_EQ(p->TimerSuche->Interval(), 1000u);

    // "imgplus": the link stands at the right with its picture; a plain link gets no row.
    auto* plus = Control<TElementZeilePanel>("plus");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(U(plus->Hint()), "p100;auto;auto;");
    EXPECT_EQ(U(p->arr[ids["plus"]].Imagename_aktiv), "Rechts\\Rechts_plus");
    EXPECT_EQ(Control<TElementZeilePanel>("plus", 1), nullptr);

    // Labelled radio groups: 25 to 75, "p1" for a blank caption, the caption above for -1.
    struct Fall {
        const char* name;
        const char* spalten;
        Integer zeilen;
        Integer radioSpalten;
    };
    for (const Fall& fall : {Fall{"radio", "p25;p75;", 1, 3}, Fall{"radioleer", "p1;p75;", 1, 2},
                             Fall{"radiooben", "p100;", 2, 1}}) {
        SCOPED_TRACE(fall.name);
        auto* rg = Control<TRadioGroup>(fall.name);
        ASSERT_NE(rg, nullptr);
        auto* hp = dynamic_cast<TPanel*>(rg->Parent());
        ASSERT_NE(hp, nullptr);
        auto* z = dynamic_cast<TElementZeilePanel*>(hp->Parent());
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(U(z->Hint()), fall.spalten);
        EXPECT_EQ(z->RowCollection().Count(), fall.zeilen);
        EXPECT_EQ(rg->Columns(), fall.radioSpalten);
        EXPECT_EQ(rg->Tag(), ids[fall.name] + 1);
    }
    auto* oben = Control<TRadioGroup>("radiooben");
    auto* hp = dynamic_cast<TPanel*>(oben->Parent());
    EXPECT_EQ(hp->Margins().Left(), f->Wert2ScreenX(15, eFontFaktorWidth));
    EXPECT_EQ(hp->Margins().Top(), f->Wert2ScreenX(5, eFontFaktorHeight));
    EXPECT_EQ(oben->ItemIndex(), 0);
}

TEST_F(RechtsBilderTest, ColourAndFontFieldsChangeOnlyWhenTheDialogIsAnswered) {
    Oeffne();
    auto* fa = Control<TqkPaintPanel>("farbe");
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(fa->Color(), TColor(0x000000FF));
    klicks = 0;  // filling the radio groups clicked them
    TDialogAnswer antwort;
    std::vector<TDialogRequest> fragen;
    SetDialogResponder([&](const TDialogRequest& q) {
        fragen.push_back(q);
        return antwort;
    });
    // Cancelled: nothing changes, nothing is raised.
    antwort.Result = mrCancel;
    fa->Click();
    EXPECT_EQ(fa->Color(), TColor(0x000000FF));
    EXPECT_EQ(klicks, 0);
    // The same colour still raises OnClick, with the field as sender.
    antwort.Result = mrOk;
    antwort.Color = 0x000000FF;
    fa->Click();
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(geklickt, fa);
    antwort.Color = 0x0000FF00;
    fa->Click();
    p->DatenAusForm();
    EXPECT_EQ(farbe, TColor(0x0000FF00));

    // The font field: the dialog with its colour part; the answer shows on the field.
    auto* sf = Control<TqkPaintPanel>("schrift");
    ASSERT_NE(sf, nullptr);
    EXPECT_TRUE(sf->Font().Style() & fsBold);
    fragen.clear();
    antwort.FontName = u"Courier New";
    antwort.FontSize = 12;
    antwort.FontStyle = fsItalic;
    antwort.FontColor = 0x00112233;
    klicks = 0;
    sf->Click();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].Kind, dkFont);
    EXPECT_EQ(U(sf->Font().Name()), "Courier New");
    EXPECT_EQ(sf->Font().Style(), TFontStyles(fsItalic));
    // With "MitFarbe" the colour is part of the choice.
    EXPECT_EQ(sf->Font().Color(), TColor(0x00112233));
    EXPECT_EQ(klicks, 1);
    SetDialogResponder(nullptr);

    // The size buttons change the field by one point and stop at one point.
    TSpeedButton *minus = nullptr, *plus = nullptr;
    for (Integer k = 0; k < sf->Parent()->ControlCount(); ++k)
        if (auto* b = dynamic_cast<TSpeedButton*>(sf->Parent()->Controls(k))) (minus ? plus : minus) = b;
    ASSERT_TRUE(minus && plus);
    Integer g = sf->Font().Size();
    plus->Click();
    EXPECT_EQ(sf->Font().Size(), g + 1);
    sf->Font().SetSize(1);
    minus->Click();
    EXPECT_EQ(sf->Font().Size(), 1);
    EXPECT_EQ(klicks, 3);
}

TEST_F(RechtsBilderTest, HoverLooksOfListItemsAndRows) {
    bool an = false;
    Fenster();
    f->beschreibung = [&](TRechtsCtrlBasis& r) {
        r.AddStdHeader(u"Hover", u"");
        r.AddStdSchriftfeld(u"Schrift", &schrift, false, kLeer, eRechtsCtrlEinstellungenMitte);
        ids["schrift"] = r.GetLastID();
        r.AddStdSwitch(u"Mit Gruppe", &an, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
        ids["schalter"] = r.GetLastID();
        r.AddGruppenSchalter(r.GetLastID(), 1);
    };
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    // The font field lights up under the mouse and goes back when it leaves.
    auto* sf = Control<TqkPaintPanel>("schrift");
    ASSERT_NE(sf, nullptr);
    ASSERT_EQ(sf->Muster(), ePaintPListItem);
    sf->OnMouseEnter(sf);
    EXPECT_EQ(sf->Muster(), ePaintPListItemAktiv);
    sf->OnMouseLeave(sf);
    EXPECT_EQ(sf->Muster(), ePaintPListItem);
    // Over the caption of a row with a gear, the row's virtual buttons take their alternative look.
    TLabel* caption = nullptr;
    TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
    for (Integer k = 0; k < box->ComponentCount(); ++k)
        if (auto* l = dynamic_cast<TLabel*>(box->Components(k)); l && l->Tag() == ids["schalter"] + 1) caption = l;
    ASSERT_NE(caption, nullptr);
    auto* zeile = dynamic_cast<TElementZeilePanel*>(caption->Parent());
    ASSERT_NE(zeile, nullptr);
    TqkVirtButton* zahnrad = nullptr;
    for (Integer k = 0; k < zeile->ComponentCount(); ++k)
        if (auto* vb = dynamic_cast<TqkVirtButton*>(zeile->Components(k))) zahnrad = vb;
    ASSERT_NE(zahnrad, nullptr);
    ASSERT_TRUE(caption->OnMouseEnter);
    caption->OnMouseEnter(caption);
    EXPECT_EQ(zahnrad->GetZustand(), ePaintBtnAlternativ);
    caption->OnMouseLeave(caption);
    EXPECT_EQ(zahnrad->GetZustand(), ePaintBtnNormal);
    // Another sender than a painted panel or a row is ignored.
    p->ListItemOnMouseEnter(caption);
    p->ZeilePanelOnMouseEnter(f.get());
    EXPECT_EQ(zahnrad->GetZustand(), ePaintBtnNormal);
}

// The split chooser's cells: (x, width, y, height) of each code, or hidden, and its caption.
struct TZelleSoll {
    Integer tag;
    bool sichtbar;
    const char* text;
};

TEST_F(RechtsBilderTest, SplitChooserPanesFollowTheDescription) {
    Oeffne();
    auto* fa = Control<TFensteraufteilungPanel>("split");
    ASSERT_NE(fa, nullptr);
    auto* bildpanel = dynamic_cast<TWinControl*>(dynamic_cast<TWinControl*>(fa->Controls(0))->Controls(0));
    ASSERT_NE(bildpanel, nullptr);
    fa->SetHeight(208);
    fa->SetWidth(408);
    PumpeLayout();
    const Integer W = bildpanel->Width(), H = bildpanel->Height(), q = W / 4;
    ASSERT_GT(W, 0);
    auto zelle = [&](Integer tag) {
        TPanel* z = nullptr;
        for (Integer k = 0; k < bildpanel->ControlCount(); ++k)
            if (auto* p2 = dynamic_cast<TPanel*>(bildpanel->Controls(k)); p2 && p2->Tag() == tag) z = p2;
        return z;
    };
    auto text = [&](Integer tag) {
        TPanel* z = zelle(tag);
        return z && z->ControlCount() > 1 ? U(z->Controls(1)->Caption()) : std::string();
    };
    // Seven panes, the entry pane with the element's bitmap; the greys of the light schemes.
    ASSERT_EQ(bildpanel->ControlCount(), 7);
    EXPECT_EQ(zelle(-11)->ControlCount(), 1);
    EXPECT_EQ(zelle(-21)->ControlCount(), 0);
    EXPECT_EQ(zelle(-12)->ControlCount(), 3);
    EXPECT_EQ(zelle(-12)->Color(), TColor(50002682));
    EXPECT_EQ(zelle(-24)->Color(), TColor(44739242));
    EXPECT_EQ(zelle(-12)->Controls(0)->Tag(), ids["split"] + 1);

    struct Fall {
        const char* zustand;
        Integer entryX, entryW, entryY, entryH;
        std::vector<TZelleSoll> zellen;
    };
    const Integer E60 = Integer(std::nearbyint(60.0 * H / 100)), E50 = Integer(std::nearbyint(50.0 * H / 100));
    const std::vector<Fall> faelle = {
        {"T%(50) p+o", 0, 3 * q, 0, E50, {{-12, true, "auswählen"}, {-13, false, ""}}},
        {"T%(50) p12(A) p+o", 0, 2 * q, 0, E50, {{-12, true, "A"}, {-13, true, "auswählen"}}},
        {"T%(50) p13(B)", 0, 2 * q, 0, E50, {{-12, false, ""}, {-13, true, "B"}}},
        {"T%(60) p12(QSO-Zusatzfenster) unten ", 0, 3 * q, H - E60, E60, {{-12, true, "Eingabefelder"}}},
        {"p22(X)", 0, W, 0, 0, {{-22, true, "X"}, {-12, false, ""}}},
        {"T%(50) vertikal p22(QSO-Zusatzfenster) p23(Y)", 0, W, 0, E50,
         {{-22, true, "QSO-Zusatzfenster"}, {-23, true, "Y"}, {-24, false, ""}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zustand);
        p->ChangeZusatzinArr(ids["split"], Utf8ToString(fall.zustand) + u";");
        fa->OnResize(fa);
        TPanel* e = zelle(-11);
        EXPECT_EQ(e->Left(), fall.entryX);
        EXPECT_EQ(e->Width(), fall.entryW);
        EXPECT_EQ(e->Top(), fall.entryY);
        EXPECT_EQ(e->Height(), fall.entryH);
        for (const TZelleSoll& z : fall.zellen) {
            EXPECT_EQ(zelle(z.tag)->Visible(), z.sichtbar) << z.tag;
            // Captions of the program are shown translated, names of the description as they stand.
            if (z.sichtbar && text(z.tag) != z.text) EXPECT_EQ(text(z.tag), U(Uebersetze(Utf8ToString(z.text)))) << z.tag;
        }
        EXPECT_EQ(zelle(-21)->Caption(), Uebersetze(u"QSO-Liste"));
    }
    // The vertical list row: two cells of half the list height, 2q wide, the name right-aligned.
    TPanel* p22 = zelle(-22);
    TPanel* p23 = zelle(-23);
    const Integer L = H - E50;
    EXPECT_EQ(p22->Left(), W - 2 * q);
    EXPECT_EQ(p22->Width(), 2 * q);
    EXPECT_EQ(p22->Height(), L / 2);
    EXPECT_EQ(p23->Top(), E50 + L / 2);
    EXPECT_EQ(zelle(-21)->Width(), 2 * q);
    EXPECT_EQ(dynamic_cast<TLabel*>(p22->Controls(1))->Alignment(), taRightJustify);
    // While the layout is held, nothing moves.
    p->MinLayout = true;
    p->ChangeZusatzinArr(ids["split"], u"T%(10) p12(Z);");
    fa->OnResize(fa);
    EXPECT_EQ(zelle(-11)->Height(), E50);
    p->MinLayout = false;
    // A click on a pane's label reaches the element's handler with the label as sender.
    klicks = 0;
    fa->OnResize(fa);
    zelle(-12)->Controls(1)->Click();
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(geklickt, zelle(-12)->Controls(1));
}

TEST_F(RechtsBilderTest, EveryKindShownLightAndNight) {
    for (enumFarbschema s : {eFarbschemaBuntKV7, eFarbschemaNachtKV7}) {
        SCOPED_TRACE(int(s));
        Schema(s);
        Oeffne();
        SetzeZeilenHoehen(*p);
        auto* fa = Control<TFensteraufteilungPanel>("split");
        ASSERT_NE(fa, nullptr);
        fa->SetHeight(160);
        fa->OnResize(fa);
        Control<TqkPaintPanel>("karte2")->SetHeight(60);
        PumpeLayout();
        auto* bildpanel = dynamic_cast<TWinControl*>(dynamic_cast<TWinControl*>(fa->Controls(0))->Controls(0));
        TPanel* p12 = nullptr;
        for (Integer k = 0; k < bildpanel->ControlCount(); ++k)
            if (bildpanel->Controls(k)->Tag() == -12) p12 = dynamic_cast<TPanel*>(bildpanel->Controls(k));
        ASSERT_NE(p12, nullptr);
        // Only the night schemes darken the panes by half.
        TColor soll = s == eFarbschemaNachtKV7 ? oGrafik->GetColorProzent_gc(50002682, -50) : TColor(50002682);
        EXPECT_EQ(p12->Color(), soll);
        EXPECT_EQ(U(p12->Controls(1)->Caption()), "Cluster");
        SetzeZeilenHoehen(*p);
        PumpeLayout();
        SaveFormScreenshot(f.get(), s == eFarbschemaNachtKV7 ? u"rechts_elemente_nacht" : u"rechts_elemente_hell");
        p.reset();
        f.reset();
    }
}

}  // namespace

TEST_F(RechtsBilderTest, ResultListItemsShowTitleSecondLineAndIconFromTheirLine) {
    liste = u"\"#Hauptfenster;;\",\"Farben der Liste;QSO-Liste;\",\"Start;;weitere\\play_start_\"";
    Oeffne();
    auto* l3 = Control<TControlList>("liste3");
    ASSERT_NE(l3, nullptr);
    TWinControl* halter = l3->ItemTemplate();
    TLabel* titel = nullptr;
    TLabel* zweite = nullptr;
    TVirtualImage* bild = nullptr;
    for (Integer k = 0; k < halter->ControlCount(); ++k) {
        if (auto* l = dynamic_cast<TLabel*>(halter->Controls(k))) (l->Align() == alTop ? titel : zweite) = l;
        if (auto* v = dynamic_cast<TVirtualImage*>(halter->Controls(k))) bild = v;
    }
    ASSERT_TRUE(titel && zweite && bild);
    const String lupe = oGrafik->GetColorSchwarzWeiss_gc(l3->ItemColor(), 0) == TColor(clWhite)
                            ? u"weitere\\lupe-links_weiss"
                            : u"weitere\\lupe-links_grau";

    // A main entry without second line: no "#", alone over the item's height, the bigger icon.
    p->ZeichneControlListItem(3, l3, 0, nullptr, TRect{}, 0);
    EXPECT_EQ(U(titel->Caption()), "Hauptfenster");
    EXPECT_FALSE(zweite->Visible());
    EXPECT_EQ(titel->Height(), halter->Height());
    EXPECT_EQ(bild->ImageName(), lupe);
    const Integer gross = bild->ImageWidth();

    // Title and second line: both shown, the magnifier smaller.
    p->ZeichneControlListItem(3, l3, 1, nullptr, TRect{}, 0);
    EXPECT_EQ(U(titel->Caption()), "Farben der Liste");
    EXPECT_EQ(U(zweite->Caption()), "QSO-Liste");
    EXPECT_TRUE(zweite->Visible());
    EXPECT_EQ(bild->ImageName(), lupe);
    EXPECT_LT(bild->ImageWidth(), gross);

    // A named icon takes its look; an index beyond the lines changes nothing.
    p->ZeichneControlListItem(3, l3, 2, nullptr, TRect{}, 0);
    EXPECT_EQ(bild->ImageName(), u"weitere\\play_start_dgrau");
    p->ZeichneControlListItem(3, l3, 3, nullptr, TRect{}, 0);
    EXPECT_EQ(U(titel->Caption()), "Start");
    EXPECT_EQ(bild->ImageName(), u"weitere\\play_start_dgrau");
}
