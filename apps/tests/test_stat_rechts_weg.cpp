// The statistics window's right-hand panel in the running program: the statistics on the main tab
// of a new-layout scheme, the panel built by the main window's panel builder for each tab, its
// switches, check lists and fields clicked as the user does, what the settings, the window and the
// logbook record hold afterwards, and the same values after a restart.
#include "apps/tests/common/statistik_fenster_weg.h"

#include "awards/manage/dxcc_award_setup.h"
#include "awards/manage/dxcc_award_tab.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/smallctrls.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_eigen_tab.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/stat_rechts.h"
#include "statistics/statistik_fenster.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
String T(const char16_t* s) { return Uebersetze(s); }

class StatRechtsWeg : public kvtest::TStatistikFensterWeg {
protected:
    void SetUp() override {
        StarteStatistik("kv_statrechts_", "ausgabe.rechts");
        Schema(eFarbschemaBuntKV7);
        Setups().getWeitere()->Rechts_Expertenmodus = true;
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
        h.Hinweis = [this](const String&, const String& u, const String& s, bool, bool) {
            hinweise.push_back(U8(u) + "|" + U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        haupt->SetBounds(0, 0, 1800, 1000);
        haupt->SetRechtsCtrlAktiv();
    }
    // The statistics of the kind on the main tab with its panel.
    void Oeffne(enumsetStatTyp was) {
        f = Zeige(was);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->StatControlRechtsCtrl, nullptr);
        p = f->StatControlRechtsCtrl.get();
        r = dynamic_cast<TRechtsCtrlBasis*>(haupt->RechtsCtrl());
        ASSERT_NE(r, nullptr);
        if (!r->IstSichtbar()) r->ManuellEinAus(false);
        Pumpe();
    }
    // The tab shown and the panel built for it through the main window.
    void Seite(TTabSheet* t) {
        f->ShowTab(nullptr, t);
        Pumpe();
        ASSERT_EQ(f->Pages->ActivePage(), t);
        Baue();
    }
    void Baue() {
        r->Aktualisieren(false, true, true);
        Pumpe();
    }
    Integer Finde(const String& s) const {
        for (Integer i = Integer(r->arr.size()) - 1; i >= 1; --i)
            if (r->arr[size_t(i)].Caption == s) return i;
        return 0;
    }
    bool Hat(const char16_t* s) const { return Finde(T(s)) > 0 || Finde(s) > 0; }
    Integer Element(const void* var) const {
        for (size_t j = 1; j < r->arr.size(); ++j)
            if (r->arr[j].varpointer == var) return Integer(j);
        return 0;
    }
    // The control of an element (the element's row itself or a control within it), its group
    // opened first.
    template <class C>
    static C* Darin(TControl* c) {
        if (auto* x = dynamic_cast<C*>(c)) return x;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            for (Integer k = 0; k < w->ControlCount(); ++k)
                if (C* x = Darin<C>(w->Controls(k))) return x;
        return nullptr;
    }
    template <class C>
    C* Control(Integer id) {
        // A tagged control of the kind first, else one within a tagged row; what is shown before
        // what is hidden (a panel left from an earlier build may still hold the same tag).
        std::function<C*(TControl*, bool, bool)> suche = [&](TControl* c, bool zeile, bool sichtbar) -> C* {
            if (sichtbar && !c->Visible()) return nullptr;
            if (c->Tag() == id + 1)
                if (C* x = zeile ? Darin<C>(c) : dynamic_cast<C*>(c)) return x;
            if (auto* w = dynamic_cast<TWinControl*>(c))
                for (Integer k = 0; k < w->ControlCount(); ++k)
                    if (C* x = suche(w->Controls(k), zeile, sichtbar)) return x;
            return nullptr;
        };
        auto finde = [&]() -> C* {
            for (bool sichtbar : {true, false})
                for (bool zeile : {false, true})
                    for (TWinControl* box : {r->Form_ScrollboxRechtsEinstellungenBox, r->Form_PanelRechtsEinstellungenObenInner})
                        if (C* x = box ? suche(box, zeile, sichtbar) : nullptr) return x;
            return nullptr;
        };
        if (C* c = finde()) return c;
        // The group's switch (the element before the group) opens it.
        Integer g = id;
        while (g >= 1 && r->arr[size_t(g)].Feldattribut != eRechtsCtrlGruppe) --g;
        if (g >= 1) r->OeffneGruppeManuell(r->arr[size_t(g - 1)].Feldattribut == eRechtsCtrlGruppeBtn ? g - 1 : g);
        Pumpe();
        return finde();
    }
    // The check box of an element (in its row grid when the box itself carries no tag).
    TCheckBox* Box(Integer id) { return Control<TCheckBox>(id); }
    void Schalte(bool* var, bool an) {
        const Integer id = Element(var);
        ASSERT_GT(id, 0);
        if (auto* s = Control<TToggleSwitch>(id)) {
            s->SetState(an ? tssOn : tssOff);
        } else {
            TCheckBox* c = Box(id);
            ASSERT_NE(c, nullptr) << U8(r->arr[size_t(id)].Caption);
            c->SetChecked(an);
        }
        Pumpe();
    }
    void Haken(Integer id, const String& item, bool an) {
        auto* l = Control<TCheckListBox>(id);
        ASSERT_NE(l, nullptr);
        const Integer k = l->Items().IndexOf(item);
        ASSERT_GE(k, 0) << U8(item);
        l->SetItemIndex(k);
        l->SetChecked(k, an);
        ASSERT_TRUE(l->OnClickCheck);
        l->OnClickCheck(l);
        Pumpe();
    }
    void Wahl(Integer* var, Integer i) {
        auto* c = Control<TComboBox>(Element(var));
        ASSERT_NE(c, nullptr);
        c->SetItemIndex(i);
        ASSERT_TRUE(c->OnChange);
        c->OnChange(c);
        Pumpe();
    }
    void Klicke(const char16_t* s) {
        Integer i = Finde(T(s));
        if (!i) i = Finde(s);
        ASSERT_GT(i, 0) << U8(s);
        ASSERT_TRUE(r->arr[size_t(i)].OnClick) << U8(s);
        r->arr[size_t(i)].OnClick(nullptr);
        Pumpe();
    }
    // The text typed key by key into the panel's edit of `var`, over what it held (selected first).
    void Tippe(String* var, const String& text) {
        auto* e = Control<TEdit>(Element(var));
        ASSERT_NE(e, nullptr);
        e->SelectAll();
        kv::test::TippeText(e, text);
        Pumpe();
        // The panel may have been built again meanwhile: its edit of now shows the text.
        e = Control<TEdit>(Element(var));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(U8(e->Text()), U8(text));
        ASSERT_EQ(U8(*var), U8(text));
    }
    // The program ended through "Beenden" as the user ends it (the statistics leave the main tab
    // first), then started again on the same data.
    void BeendeUndStarteNeu() {
        for (int i = 0; i < 3 && !haupt->warformdestroy; ++i) {
            haupt->MenueBeendenClick(nullptr);
            Pumpe();
        }
        ASSERT_TRUE(haupt->warformdestroy);
        Neustart();
        Schema(eFarbschemaBuntKV7);
        haupt->SetBounds(0, 0, 1800, 1000);
        haupt->SetRechtsCtrlAktiv();
    }
    // The picture with the cursor away from the left edge, where it slides the tool bar in over
    // the page (the offscreen cursor rests at 0,0).
    void Panelbild(const char16_t* name) {
        kv::test::BewegeMaus(haupt, haupt->ClientWidth() / 2, haupt->ClientHeight() / 2);
        haupt->SetHauptLinksVisible(0, false);
        Pumpe();
        Bild(haupt, name);
    }
    const ToSetupStatistik& St() const { return *Setups().getStatistik(); }

    TStatistiken* f = nullptr;
    TStatControlRechtsCtrl* p = nullptr;
    TRechtsCtrlBasis* r = nullptr;
    std::vector<std::string> hinweise;
};

TEST_F(StatRechtsWeg, TheSectionsFollowTheActiveTab) {
    Setups().getWeitere()->DatenpflegeCalls = u"DK0XX";
    Oeffne(StatSet(stDXCC));
    Seite(f->TabUebersicht);
    EXPECT_EQ(r->hauptUeberschrift, T(u"Statistikeinstellungen (allgemein)"));
    // The value list holds every enabled overview box, in the window's order, ticked as shown.
    ASSERT_GT(p->IDRec.ID_Checklistbox_Uebersicht, 0);
    Integer aktiv = 0;
    for (const TStatUebersichtZeile& z : f->Uebersicht) aktiv += z.box->Enabled() ? 1 : 0;
    EXPECT_EQ(Integer(p->RechtsRec.varUebersicht_s.size()), aktiv);
    EXPECT_EQ(r->arr[size_t(p->IDRec.ID_Checklistbox_Uebersicht)].Caption.rfind(u"\"" + f->Uebersicht[0].box->Caption(), 0),
              0u);
    EXPECT_TRUE(Hat(u"weitere Hilfe"));
    EXPECT_FALSE(Hat(u"StrukturLE"));
    Panelbild(u"stat_rechts_uebersicht");

    struct Fall {
        TTabSheet* tab;
        bool zeitraum, baender, listen, karteLink, listeLink, matrixLink, hilfe;
    };
    const Fall faelle[] = {
        {f->TabKarte1, true, false, false, true, true, true, false},
        {f->TabKarte2, true, true, false, false, true, true, true},
        {f->TabStandard, false, true, true, true, false, true, true},
        {f->tabDiagrammneu, true, true, false, true, true, true, true},
        {f->TabMatrixUebersicht, false, false, false, true, true, false, true},
        {f->tabaufgaben, false, false, false, true, true, true, false},
    };
    const String karte = f->Aufgabe(u"lAufgKarte")->Caption(), liste = f->Aufgabe(u"lAufgStandardListe")->Caption(),
                 matrix = f->Aufgabe(u"lAufgMatrix")->Caption();
    for (const Fall& c : faelle) {
        Seite(c.tab);
        const std::string n = U8(c.tab->Name());
        EXPECT_EQ(p->IDRec.ID_GruppeBtn_ZeitraumQSL > 0, c.zeitraum) << n;
        EXPECT_EQ(p->IDRec.ID_GruppeBtn_Baender > 0, c.baender) << n;
        EXPECT_EQ(Finde(u"<b>" + T(u"Listen") + u"</b>" + T(u"Farben && Abstand")) > 0, c.listen) << n;
        EXPECT_EQ(Finde(karte) > 0, c.karteLink) << n;
        EXPECT_EQ(Finde(liste) > 0, c.listeLink) << n;
        EXPECT_EQ(Finde(matrix) > 0, c.matrixLink) << n;
        EXPECT_EQ(Hat(u"weitere Hilfe"), c.hilfe) << n;
        EXPECT_EQ(Finde(T(u"Liste") + u": " + f->Aufgabe(u"lAufgErweitertErste")->Caption()) > 0, true) << n;
    }
    // The first map tab: its period group has no refresh link.
    Seite(f->TabKarte1);
    EXPECT_FALSE(Hat(u"Karte jetzt aktualisieren"));
    // Outside expert mode: no further settings on the chart tab, the map tab keeps its functions.
    Setups().getWeitere()->Rechts_Expertenmodus = false;
    Seite(f->tabDiagrammneu);
    EXPECT_FALSE(Hat(u"Besondere Funktionen"));
    EXPECT_EQ(Finde(u"<b>" + T(u"Weitere Einstellungen") + u"</b>" + T(u"Auswahl einschränken, Call-Suffixe ausschliessen")),
              0);
    Seite(f->TabKarte2);
    EXPECT_TRUE(Hat(u"Karte als Bild speichern"));
    EXPECT_TRUE(Hat(u"Karte ausdrucken"));
    // A maintenance call gets the structure button.
    Setups().getWeitere()->DatenpflegeCalls = u"DL1ABC";
    Baue();
    EXPECT_TRUE(Hat(u"StrukturLE"));
}

TEST_F(StatRechtsWeg, TheChartTabsSwitchesListsAndSaves) {
    ToSetupStatistik st = St();
    st.DiagrammDashboard = u"B";
    st.KarteDashboard = u"W";
    st.DatumVon = st.DatumBis = 0;
    Setups().setStatistik(st);
    Oeffne(StatSet(stDXCC));
    Seite(f->tabDiagrammneu);
    ASSERT_NE(f->statcontrolDiagramm, nullptr);
    TStatistikEinstellungDiagrammCtrlRec& D = p->RechtsRec.Diagramm;
    // The combo boxes follow their chart switches.
    const Integer combo = Element(&D.DiagrammZeitablaufZeitraum_i);
    ASSERT_GT(combo, 0);
    EXPECT_FALSE(r->arr[size_t(combo)].visible);
    Schalte(&D.DiagrammZeitAlle_b, true);
    EXPECT_TRUE(r->arr[size_t(combo)].visible);
    // A chart switch is a plain save: the dashboard follows, the period is not stored.
    EXPECT_NE(St().DiagrammDashboard.find(u'A'), String::npos);
    EXPECT_TRUE(f->DiagrammDashboardHatPanel(f->statcontrolDiagramm->Diagrammtyp2Nr(eDiagrammTypZeitAlle)));
    // Any other switch is a plain save: the period typed is not stored.
    Tippe(&D.eDiagrammNeuvontext_s, u"2024-01-02");
    Schalte(&D.cDiagrammNeuGearbeitetchecked_b, !D.cDiagrammNeuGearbeitetchecked_b);
    EXPECT_EQ(St().DatumVon, 0);
    EXPECT_EQ(St().KarteDashboard, u"W");
    // The line switch ends in a complete save: a month 13 is no date, a real date is kept.
    Tippe(&D.eDiagrammNeuvontext_s, u"2024-13-01");
    Tippe(&D.eDiagrammNeubistext_s, u"2024-06-30");
    Schalte(&p->RechtsRec.DiagrammLinien_b, true);
    EXPECT_TRUE(St().DiagrammLinien);
    EXPECT_EQ(St().DatumVon, 0);
    EXPECT_GT(St().DatumBis, 0);
    EXPECT_EQ(U8(r->arr[size_t(p->IDRec.ID_GruppeBtn_ZeitraumQSL)].Caption).find(U8(T(u"Zeitraum eingeschränkt"))) !=
                  std::string::npos,
              true);
    // The band list: "alle" ticks every band, one band's tick removes that of "alle", the last
    // missing band brings it back; the window's list follows.
    const Integer b = p->IDRec.ID_Checklistbox_Baender;
    ASSERT_GT(b, 0);
    TCheckListBox* fenster = f->checkBaender__;
    const Integer n = fenster->Items().Count();
    if (n >= 2) {
        const String erstes = fenster->Items()[0];
        Haken(b, T(u"alle"), true);
        EXPECT_EQ(p->RechtsRec.varBaender_s, String(p->RechtsRec.varBaender_s.size(), u'1'));
        Haken(b, erstes, false);
        EXPECT_FALSE(r->GetStdCheckListBoxItem(b, T(u"alle")));
        EXPECT_FALSE(fenster->Checked(0));
        EXPECT_FALSE(fenster->Checked(n - 1));
        EXPECT_NE(U8(r->arr[size_t(p->IDRec.ID_GruppeBtn_Baender)].Caption).find(U8(T(u"Bänder"))), std::string::npos);
        Haken(b, erstes, true);
        EXPECT_TRUE(r->GetStdCheckListBoxItem(b, T(u"alle")));
        EXPECT_TRUE(fenster->Checked(n - 1));
        EXPECT_EQ(U8(r->arr[size_t(p->IDRec.ID_GruppeBtn_Baender)].Caption),
                  U8(StatRechtsCaption(u"Bänder", T(u"alle ausgewählt"))));
    }
    // "Einzelmodi auflisten" rebuilds the mode list in place.
    const bool einzeln = St().reporteinzelmodi;
    Klicke(einzeln ? u"Modegruppen auflisten" : u"Einzelmodi auflisten");
    EXPECT_NE(St().reporteinzelmodi, einzeln);
    EXPECT_EQ(p->RechtsRec.Diagramm.cDiagrammNeuEinzelmodichecked_b, !einzeln);
    EXPECT_EQ(Integer(p->RechtsRec.varModi_s.size()), f->checkmodi__->Items().Count());
    EXPECT_EQ(r->arr[size_t(p->IDRec.ID_Internlink_Einzelmodi)].visible, einzeln);
    Panelbild(u"stat_rechts_diagramm");
}

TEST_F(StatRechtsWeg, TheMapTabKeepsThe500KmMapAndWritesOnlyChangedColours) {
    ToSetupStatistik st = St();
    st.KarteDashboard = u"W15";
    Setups().setStatistik(st);
    Oeffne(StatSet(stDXCC));
    Seite(f->TabKarte2);
    EXPECT_TRUE(p->RechtsRec.KarteWelt_b);
    EXPECT_FALSE(Hat(u"Umkreis 500 km"));
    // Switching the world map off leaves the others and the 500 km map in the dashboard.
    Schalte(&p->RechtsRec.KarteWelt_b, false);
    EXPECT_EQ(St().KarteDashboard, u"15");
    // A complete save with the circle colours unchanged leaves the program-wide ones alone.
    const TColor vorher = Setups().FarbeStatBestaetigt_gc;
    Setups().FarbeStatBestaetigt_gc = TColor(0x0000F0);
    Klicke(u"Karte jetzt aktualisieren");
    EXPECT_EQ(Setups().FarbeStatBestaetigt_gc, TColor(0x0000F0));
    EXPECT_EQ(St().KarteDashboard, u"15");
    Setups().FarbeStatBestaetigt_gc = vorher;
    Panelbild(u"stat_rechts_karte");
    // The circle fill is stored with the map settings by the next complete save.
    const bool voll = !p->RechtsRec.StatKreise_b;
    Schalte(&p->RechtsRec.StatKreise_b, voll);
    Klicke(u"Karte jetzt aktualisieren");
    EXPECT_EQ(Setups().getKarten()->StatKreiseVoll, voll);

    // After the program's end and a new start the panel shows the same values.
    BeendeUndStarteNeu();
    EXPECT_EQ(St().KarteDashboard, u"15");
    Oeffne(StatSet(stDXCC));
    Seite(f->TabKarte2);
    EXPECT_EQ(St().KarteDashboard, u"15");
    EXPECT_FALSE(p->RechtsRec.KarteWelt_b);
    EXPECT_TRUE(p->RechtsRec.Karte1000_b);
    EXPECT_TRUE(p->RechtsRec.Karte500_b);
    EXPECT_EQ(p->RechtsRec.StatKreise_b, voll);
    EXPECT_EQ(Setups().getKarten()->StatKreiseVoll, voll);
}

TEST_F(StatRechtsWeg, TheMatrixBandListAndItsStrings) {
    ToSetupStatistik st = St();
    st.MatrixBaenderDXCC.clear();
    st.MatrixBaenderDOK = u"ab";
    Setups().setStatistik(st);
    Oeffne(StatSet(stDXCC));
    Seite(f->TabMatrixUebersicht);
    const Integer id = p->IDRec.ID_Checklistbox_MatrixBaender;
    ASSERT_GT(id, 0);
    // A DXCC matrix: the 13 bands from 2 m to 160 m, every one ticked for an empty string.
    EXPECT_EQ(p->RechtsRec.varMatrixBaender_s, u"1111111111111");
    EXPECT_EQ(r->arr[size_t(id)].Caption.rfind(u"\"" + T(u"2 m") + u"\"", 0), 0u);
    EXPECT_TRUE(Hat(u"Auch \"deleted\" Werte zählen"));
    Panelbild(u"stat_rechts_matrix");
    // Ticks build the string in reverse list order; the DOK string stays.
    Haken(id, T(u"2 m"), false);
    EXPECT_EQ(St().MatrixBaenderDXCC, u"abvcdefghiju");
    EXPECT_EQ(St().MatrixBaenderDOK, u"ab");
}

TEST_F(StatRechtsWeg, TheDokMatrixOffersSpecialDoksAndTheMicrowaveBands) {
    Setups()._GlobDOKDXCC = u"DL";
    Oeffne(StatSet(stDOK));
    f->sStatDXCC = u"DL";
    Seite(f->TabMatrixUebersicht);
    const Integer id = p->IDRec.ID_Checklistbox_MatrixBaender;
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Hat(u"Auch Sonder-DOK zählen"));
    const String items = r->arr[size_t(id)].Caption;
    EXPECT_EQ(items.rfind(u"\"" + T(u"0,6 cm") + u"\"", 0), 0u);
    EXPECT_NE(items.find(u"\"" + T(u"630 m") + u"\",\"" + T(u"2189 m") + u"\""), String::npos);
}

TEST_F(StatRechtsWeg, TheDxccAwardChoiceIsStoredInTheLogbook) {
    Oeffne(StatSet(stDXCC));
    f->tabDXCCaward->SetTabVisible(true);
    Seite(f->tabDXCCaward);
    ASSERT_NE(p->StatistikEinstellungDXCCAwardCtrlRechts, nullptr);
    auto* award = dynamic_cast<TStatistiken_DXCCAwardForm*>(f->Form_DXCCAward);
    ASSERT_NE(award, nullptr);
    const Integer combo = Element(&p->RechtsRec.DXCCAward.cStandard_i_rechts);
    ASSERT_GT(combo, 0);
    TStringList eintraege;
    eintraege.SetCommaText(r->arr[size_t(combo)].Zusatz);
    EXPECT_EQ(eintraege.Count(), 15);
    const Integer gruppe = p->IDRec.ID_Gruppe_DXCCAwardBandMode;
    Panelbild(u"stat_rechts_dxccaward");
    // "80 m Mode mixed" hides the band and mode group and, saved completely, is the logbook's award.
    Wahl(&p->RechtsRec.DXCCAward.cStandard_i_rechts, 9);
    EXPECT_FALSE(r->arr[size_t(gruppe)].visible);
    Klicke(u"Zusammenfassung jetzt aktualisieren");
    TDxccawardSetupCtrl c;
    c.Init(f, Projecte().getAktProject());
    TDxccawardSetupRec R;
    c.InitDatenRec(R, true);
    EXPECT_EQ(R.cStandard_i_rechts, 9);
    // A new summary kind starts the summary timer with that kind.
    award->TimerDXCCAwardZFAktualisieren->SetEnabled(false);
    Wahl(&p->RechtsRec.DXCCAWard_ZFArt_i, 2);
    EXPECT_EQ(award->TimerDXCCAwardZFAktualisieren->Tag(), 2);
    // Read back after a restart.
    Neustart();
    TDxccawardSetupCtrl c2;
    c2.Init(nullptr, Projecte().getAktProject());
    TDxccawardSetupRec R2;
    c2.InitDatenRec(R2, true);
    EXPECT_EQ(R2.cStandard_i_rechts, 9);
}

TEST_F(StatRechtsWeg, TheOwnListsOptionsExcludeEachOtherAndATemplateIsNotStored) {
    Oeffne(StatSet(stDXCC));
    f->ShowTab(nullptr, f->TabErweitert);
    Pumpe();
    Baue();
    EXPECT_EQ(U8(r->hauptUeberschrift), U8(T(u"Einstellungen für \"Eigene Listen\"")));
    auto* tab = dynamic_cast<TStatistiken_EigListenForm*>(f->Form_EigListen);
    ASSERT_NE(tab, nullptr);
    tab->ControlListTemplates->SetItemIndex(0);
    tab->btnControlListTemplatesStartClick();
    Pumpe(60);
    ASSERT_EQ(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    Baue();
    ASSERT_NE(p->StatEigListenEingabeCtrlRechts, nullptr);
    TStatEigListenEingabeCtrlRec& L = p->RechtsRec.StatListe;
    ASSERT_GT(Element(&L.enurnichtgearbeitet_b), 0);
    Panelbild(u"stat_rechts_eigene_liste");
    Schalte(&L.enurnichtgearbeitet_b, true);
    EXPECT_TRUE(L.enichtgearbeitet_b);
    EXPECT_FALSE(L.enurnichtbestaetigt_b);
    EXPECT_FALSE(L.enurBestaetigteQSO_b);
    EXPECT_FALSE(L.eCall_b);
    EXPECT_FALSE(L.eDatum_b);
    // The exclusive option greys the others out, also in the panel built again (as its refresh does).
    Baue();
    for (const void* v : {static_cast<const void*>(&L.enichtgearbeitet_b), static_cast<const void*>(&L.eCall_b),
                          static_cast<const void*>(&L.ebandoben_b)})
        EXPECT_FALSE(Box(Element(v))->Enabled());
    EXPECT_TRUE(p->EigListeNeuaufbauen);
    Schalte(&L.enurnichtgearbeitet_b, false);
    EXPECT_TRUE(Box(Element(&L.eDatum_b))->Enabled());
    EXPECT_FALSE(L.eDatum_b);
    // A template list takes the values, is not stored, and is evaluated again.
    TdbStatListe t(eStatListe, eTreiberSQLite);
    const Integer vorher = t.RecordCount();
    Klicke(u"Liste jetzt aktualisieren");
    EXPECT_FALSE(p->EigListeNeuaufbauen);
    EXPECT_EQ(t.RecordCount(), vorher);
    EXPECT_EQ(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    // A new title typed starts no evaluation: the result keeps its heading; the panel built again
    // (as after the evaluation) keeps the title typed and the options chosen.
    const String ueberschrift = tab->lStatEigListenErgebnisBrowCaption->Caption();
    Tippe(&L.eName_s, u"Neuer Titel");
    EXPECT_FALSE(p->EigListeNeuaufbauen);
    Pumpe(20);
    Baue();
    EXPECT_EQ(U8(tab->lStatEigListenErgebnisBrowCaption->Caption()), U8(ueberschrift));
    EXPECT_EQ(U8(L.eName_s), "Neuer Titel");
    EXPECT_EQ(U8(Control<TEdit>(Element(&L.eName_s))->Text()), "Neuer Titel");
    EXPECT_FALSE(L.eDatum_b);
    EXPECT_EQ(t.RecordCount(), vorher);
}

TEST_F(StatRechtsWeg, TheCallQsoSwitchReopensThePanelThroughTheMainWindow) {
    Oeffne(StatSet(stUebersicht));
    Seite(f->tabDiagrammneu);
    EXPECT_EQ(p->sMehrzahl, St().Uebersicht_DiagrammCallQSO ? u"Calls" : u"QSOs");
    const bool vorher = St().Uebersicht_DiagrammCallQSO;
    Schalte(&p->RechtsRec.Uebersicht_DiagrammCallQSO_b, !vorher);
    Pumpe(40);
    EXPECT_EQ(St().Uebersicht_DiagrammCallQSO, !vorher);
    EXPECT_EQ(p->sMehrzahl, !vorher ? u"Calls" : u"QSOs");
    EXPECT_GT(Finde((!vorher ? String(u"Calls") : String(u"QSOs")) + u" " + T(u"pro Band")), 0);
}

TEST_F(StatRechtsWeg, OverviewTicksGoToTheWindowsBoxes) {
    Oeffne(StatSet(stUebersicht));
    Seite(f->TabUebersicht);
    const Integer id = p->IDRec.ID_Checklistbox_Uebersicht;
    ASSERT_GT(id, 0);
    TCheckBox* box = nullptr;
    for (const TStatUebersichtZeile& z : f->Uebersicht)
        if (!box && z.typ != stDXCC && z.box->Enabled()) box = z.box;
    ASSERT_NE(box, nullptr);
    Haken(id, box->Caption(), true);
    EXPECT_TRUE(box->Checked());
    Haken(id, box->Caption(), false);
    EXPECT_FALSE(box->Checked());
}

TEST_F(StatRechtsWeg, WithoutThePanelFeatureTheWindowHasNoPanel) {
    Schema(eFarbschemaKV2);
    ASSERT_FALSE(KV7Fkt(eKV7FktRechts));
    TStatistiken* w = Zeige(StatSet(stDXCC));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->StatControlRechtsCtrl, nullptr);
}

}  // namespace
