// The QSO entry side panel: the build of its sections and groups, the rules that decide rows and
// items, the chapter summaries, the change reaction, the delayed save and the previews, on a real
// window with a real logbook and the program settings.
#include "test_rechts_le_fixture.h"

#include "foundation/dictionary.h"

#include "core/tests/test_facade_fakes.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/menus.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/kleine_controls.h"

#include <chrono>
#include <thread>

namespace {

using namespace kvtest_le;
// Expected texts built with this pass through Uebersetze, so a comparison doesn't depend on the
// wording of the translation; literals written out in the tests fix the exact text instead.
std::string T(const char16_t* s) { return StringToUtf8(Uebersetze(s)); }

// Adds to the fixture the steps a user takes in a check list: find the control, change an item,
// run the reaction, read back mark and enabled state. The helpers use panel and R(), so a window
// has to exist and its sections have to be described first.
class LEPanel : public LEPanelTest {
protected:
    // The check-list control of item `item` in list id, chosen as the clicked one; its group is
    // opened first, as the user does, so that its controls exist.
    TObject* ItemControl(Integer id, const String& item) {
        // The first pass looks among the controls that exist already. If none fits, Oeffne builds
        // those of the group and the second pass looks again; after that the result is nullptr.
        for (int versuch = 0; versuch < 2; ++versuch) {
            for (TComponent* c : Komponenten(id)) {
                if (auto* l = dynamic_cast<TCheckListBox*>(c)) {
                    // One list box stands for all its items, so the clicked one is told by the
                    // item index. A TqkCheckBox stands for a single item and is matched by its
                    // caption instead.
                    l->SetItemIndex(l->Items().IndexOf(item));
                    return l;
                }
                if (auto* ch = dynamic_cast<TqkCheckBox*>(c); ch && R().GetCaptionCheckListBoxItemChecked(ch) == item)
                    return ch;
            }
            Oeffne(id);
        }
        return nullptr;
    }
    // Ticks or unticks an item as the user does and runs the reaction.
    void Klick(Integer id, const String& item, bool wert) {
        // The mark is changed before the control is looked up, because the reaction reads the new
        // state. The ASSERT below leaves only this helper when it fails; the calling test goes on.
        R().UpdateStdCheckListBoxItemChecked(id, item, wert);
        TObject* c = ItemControl(id, item);
        ASSERT_NE(c, nullptr) << U(item);
        panel->RechtsAnpassen(c);
    }
    bool Item(Integer id, const String& item) { return R().GetStdCheckListBoxItem(id, item); }
    // itemenabled holds one character per item, in the order of Items(id), and u'1' means enabled.
    // An unknown caption also gives false, so a false result alone doesn't prove that the item
    // exists.
    bool ItemEnabled(Integer id, const String& item) {
        std::vector<String> it = Items(id);
        for (size_t i = 0; i < it.size(); ++i)
            if (it[i] == item) return R().arr[id].itemenabled[i] == u'1';
        return false;
    }
    // Waits until the stand-in controller stored n times.
    bool Gespeichert(int n) {
        // n is the total count of saves and not the number since the last call. Callers therefore
        // add to a count they read before, or set store.gespeichert back to 0 first.
        return kvtest_rechts::WarteBis([&] { return store.gespeichert >= n; });
    }
};

TEST_F(LEPanel, BuildAddsTheSectionsInOrderAndAnOwnerWithoutPanelChangesNothing) {
    // A window without right-hand panel: nothing is loaded, every ID stays 0.
    {
        // The panel is declared after its window and so is destroyed before it. The value 7 is
        // only a mark: if loading ran all the same, the layout number or the load counter would
        // show it.
        auto ohne = std::make_unique<TLETestFenster>(nullptr);
        TLogeingamControlRechtsCtrl p(ohne.get(), false);
        p.RechtsRec.GrundLayout_i = 7;
        p.EinstellungenRechts();
        EXPECT_FALSE(p.DatenInitialisiert);
        EXPECT_EQ(p.RechtsRec.GrundLayout_i, 7);
        EXPECT_EQ(store.geladen, 0);
        EXPECT_EQ(p.IDRec.ID_Gruppe_Eingabewerte, 0);
    }
    Experte(true);
    Fenster();
    // The modules decide which groups appear, so they have to be set before Beschreibe: the map in
    // efunten1 gives ID_Gruppe_Karte a value, and without it the ID is 0 again further down.
    f->module = {{efunten1, efKarte}, {efunten2, efStat}};
    Beschreibe();
    EXPECT_TRUE(panel->DatenInitialisiert);
    EXPECT_EQ(U(R().hauptUeberschrift), "Einstellungen für QSO-Eingabefenster");
    EXPECT_EQ(U(R().hauptUeberschriftKurz), "QSO-Einstellungen");
    EXPECT_EQ(R().ModulIndex, eHauptModul_LE);
    // Each "&&" is the VCL way to write one visible ampersand in a caption; the rows are compared
    // in this raw form, with markup and line breaks included.
    const String reihe[] = {u"LAYOUT",
                               u"EINGABEN",
                               u"<b>Eingabewerte:</b> Vorgaben && \"Behalten\"",
                               u"<b>Regeln</b>Schreibweisen, Datum && UTC, SWL etc",
                               u"<b>Eingabefelder:</b> Anzahl, De-/Aktivieren, Reihenfolge, Abstand",
                               u"<b>Weitere:</b> Farben, Optionenleiste, Schalter etc",
                               u" \r\nZUSATZFENSTER && GERÄTE",
                               u"<b>Zusatzfenster:</b>Anzahl und Anordnung",
                               u"<b>QSO-Listen:</b>Spalten, Farben && Schrift",
                               u"<b>Statistik-Tabelle</b>Modi, Bänder und Farben",
                               u"<b>Karte:</b>Darstellung und Farben",
                               u"Einstellungen separat speichern und laden",
                               Uebersetze(u"Programmhilfe zum Thema")};
    Integer ab = 0;
    for (const String& c : reihe) {
        // Each caption is searched from the previous hit on and must lie behind it, which proves
        // the order as well as the presence. A missing row gives 0; ab then keeps its old value
        // through std::max, so one missing row doesn't spoil the search for the next ones.
        Integer i = Finde(c, ab);
        EXPECT_GT(i, ab) << U(c);
        ab = std::max(i, ab);
    }
    EXPECT_EQ(R().arr[Finde(Uebersetze(u"Programmhilfe zum Thema"))].wo, eRechtsCtrlHilfeUnten);
    EXPECT_EQ(U(R().Hilfedatei), U(Setups().getWeitere()->LEHilfeAdresse));
    EXPECT_EQ(Finde(u"GRUNDLAYOUT"), 0);
    EXPECT_EQ(Finde(u"<b>DX-Alarm:</b>Kanäle, Alarm und weitere Einstellungen"), 0);
    EXPECT_GT(R().ID_KapitelBtn_Zuletztbesucht, 0);  // the closing elements with the recent settings
    // IDs name the group's button row and the chapter's button.
    EXPECT_EQ(R().arr[panel->IDRec.ID_Gruppe_Eingabewerte].Feldattribut, eRechtsCtrlGruppeBtn);
    EXPECT_EQ(R().arr[panel->IDRec.ID_KapitelBtn_Vorgabewerte].Feldattribut, eRechtsCtrlKapitelBtn);
    EXPECT_GT(panel->IDRec.ID_Gruppe_Karte, 0);
    EXPECT_EQ(panel->IDRec.ID_Gruppe_SAT, 0);
    EXPECT_EQ(panel->ID_Gruppe_Listen(), panel->IDRec.ID_Gruppe_Listen);

    // Building twice makes the embedded panels once; a group no longer shown keeps its panel.
    Beschreibe();
    EXPECT_EQ(erstellt, 2);
    f->module.erase(efunten1);
    Beschreibe();
    // A group that isn't shown is told by its ID of 0, not by a null panel pointer: the embedded
    // map panel outlives the removal of its module.
    EXPECT_EQ(panel->IDRec.ID_Gruppe_Karte, 0);
    EXPECT_NE(panel->KarteControlRechtsCtrl, nullptr);
    // The small cluster button alone shows the DX-alarm group.
    f->clusterKlein = true;
    Beschreibe();
    EXPECT_GT(panel->IDRec.ID_Gruppe_ZARador, 0);
}

TEST_F(LEPanel, UpperPartOnlyAndNormalModeLeaveTheirRowsOut) {
    Fenster(true);
    Beschreibe();
    EXPECT_EQ(Finde(u"EINGABEN"), 0);
    EXPECT_EQ(Finde(u" \r\nZUSATZFENSTER && GERÄTE"), 0);
    EXPECT_EQ(panel->IDRec.ID_Gruppe_Zusatzfenster, 0);
    EXPECT_EQ(panel->LogsControlRechtsCtrl, nullptr);
    EXPECT_GT(Finde(u"GRUNDLAYOUT"), 0);
    EXPECT_GT(Finde(Uebersetze(u"Programmhilfe zum Thema")), 0);

    // The second window is a full one in normal mode. LAYOUT is missing here, while GRUNDLAYOUT,
    // which the expert build in the first test lacks, is present.
    Fenster();
    Beschreibe();
    EXPECT_EQ(Finde(u"LAYOUT"), 0);
    EXPECT_GT(Finde(u"GRUNDLAYOUT"), 0);
    std::vector<String> weitere = Items(panel->IDRec.ID_Checklistbox_Weitere);
    // The size is asserted and not just expected, because back() on an empty list would be
    // undefined.
    ASSERT_EQ(weitere.size(), 5u);
    EXPECT_EQ(U(weitere.back()), "SSB als Mode setzen nach zweistelligem RST");
    EXPECT_EQ(Finde(u"AutoQSL-Funktion aktivieren"), 0);
    EXPECT_GT(Finde(u"Anzahl Frequenz-Nachkommastellen:"), 0);
    EXPECT_EQ(panel->IDRec.ID_KapitelBtn_Reihenfolge, 0);
    EXPECT_EQ(panel->IDRec.ID_KapitelBtn_WeitereFestlegungen, 0);
}

TEST_F(LEPanel, BaseLayoutAndLogbookDecideTheRows) {
    struct Fall {
        enumLELayoutMode modus;
        bool swl;
        std::vector<int> felder;  // visible user fields (0-based)
    };
    // The two cases differ in several properties at once: XPress without listener mode and without
    // user fields, and the standard layout with listener mode and the fields 1 and 3. An
    // expectation with fall.swl or fall.modus therefore names the property it is meant for.
    for (const Fall& fall : {Fall{eLELayoutXPress, false, {}}, Fall{eLELayoutStd, true, {1, 3}}}) {
        SCOPED_TRACE(int(fall.modus));
        store.fuelle = [&](TLEEinstellungenCtrlRec& R) {
            if (fall.swl) {
                // A listener's logbook has no sent report of its own: the first "keep" item is
                // then called RSTr, and the separate item "RST rcvd" as well as the end time must
                // drop out of their lists.
                R.checkrstsbehalten_s = Uebersetze(u"RSTr");
                R.eVRSTs_v = R.checkrstrbehalten_v = false;
                R.checkenddeaktivieren_e = R.checkrstsdeaktivieren_e = false;
            }
            for (int n = 0; n < kLEUserFelder; ++n) {
                R.csL_s[n] = u"Feld" + IntToStr(n + 1);
                R.cl_s[n] = u"D" + IntToStr(n + 1);
            }
            // The indexes count from 0 but the captions from 1, so {1, 3} makes "Feld2" and
            // "Feld4" appear.
            for (int n : fall.felder) R.L_v[n] = true;
        };
        Fenster(false, fall.modus);
        Beschreibe();
        std::vector<String> grid = Items(panel->IDRec.ID_Editgrid_Vorgaben);
        // Compares whole captions, so a similar item such as "RST s (digital)" is not taken for
        // "RST sent".
        auto hat = [&](const char16_t* s) { return std::find(grid.begin(), grid.end(), String(s)) != grid.end(); };
        EXPECT_FALSE(hat(u"RST sent"));
        EXPECT_FALSE(hat(u"RST s (digital)"));
        EXPECT_EQ(hat(u"Remarks"), fall.modus != eLELayoutXPress);
        EXPECT_EQ(Finde(u"Contest RSTr Feld 2 (lfd.Nr)") > 0, fall.modus == eLELayoutXPress);
        EXPECT_EQ(Finde(u"Contest-Kontrollnummer") > 0, fall.modus == eLELayoutXPress);
        std::vector<String> behalten = Items(panel->IDRec.ID_Checklistbox_Behalten);
        EXPECT_EQ(U(behalten[0]), fall.swl ? "RSTr" : "RSTs");
        EXPECT_EQ(std::count(behalten.begin(), behalten.end(), String(u"RST rcvd")), fall.swl ? 0 : 1);
        if (fall.felder.empty()) {
            EXPECT_EQ(U(grid.back()), "Eig.Power");
        } else {
            // User fields stand at the end of the grid in ascending order. With two of them the
            // last two places are checked, and the "keep" list ends with the same field.
            EXPECT_EQ(U(grid[grid.size() - 2]), "Feld2");
            EXPECT_EQ(U(grid.back()), "Feld4");
            EXPECT_EQ(U(behalten.back()), "Feld4");
        }
        std::vector<String> akt = Items(panel->IDRec.ID_Checklistbox_Aktivieren);
        EXPECT_EQ(std::count(akt.begin(), akt.end(), Uebersetze(u"Endzeit")), fall.swl ? 0 : 1);
    }
}

TEST_F(LEPanel, DateRulesSpacingAndIndividualLayoutFollowTheStoredValues) {
    struct Fall {
        const char16_t* offset;
        bool an;
        const char* minuten;
    };
    // The stored offset decides both the tick and the minutes shown. "0" and the empty text give 1
    // minute and no tick, "99" is shown as 99 but also without a tick, and 5 and 15 are shown as
    // they are with the tick set.
    for (const Fall& fall : {Fall{u"0", false, "1"}, Fall{u"99", false, "99"}, Fall{u"", false, "1"},
                             Fall{u"5", true, "5"}, Fall{u"15", true, "15"}}) {
        // The lambda holds fall by reference and so may run only during this pass of the loop; a
        // new one is assigned below before the next window loads its values.
        store.fuelle = [&](TLEEinstellungenCtrlRec& R) { R.eVUTCOffset_s = fall.offset; };
        Fenster();
        Beschreibe();
        EXPECT_EQ(panel->RechtsRec.eVUTCOffset_b, fall.an) << U(fall.offset);
        std::vector<String> d = Items(panel->IDRec.ID_Checklistbox_Datum);
        EXPECT_EQ(U(d[6]), std::string("        - ") + fall.minuten + " min nach UTC");
    }
    // Automatic UTC off: its two sub-items are disabled.
    store.fuelle = [](TLEEinstellungenCtrlRec& R) {
        // The end time stays automatic while the start time does not. That way the test shows that
        // only the sub-items of the start time are disabled and sc_eVEndEnd is left alone.
        R.eVZeitauto_b = false;
        R.eVEndAuto_b = true;
        R.rLELayout_i = 3;
    };
    ToSetupLayout L = *Setups().getLayout();
    // The stored setting stays False for both checks below. With the splitter at 50 the item is
    // unticked, with 100 it is ticked, so the splitter value has a say beside the setting.
    L.LE_EditAbstandGross = false;
    Setups().setLayout(L);
    oProjecte->getAktProject()->setsplitterobenunten_(50, eLELayoutStd);
    Experte(true);
    Fenster();
    Beschreibe();
    const Integer d = panel->IDRec.ID_Checklistbox_Datum;
    EXPECT_FALSE(ItemEnabled(d, panel->sc_eVZeitSpeichern));
    EXPECT_FALSE(ItemEnabled(d, panel->sc_eVZeitCall));
    EXPECT_TRUE(ItemEnabled(d, panel->sc_eVEndEnd));
    // A splitter of 50 in one base layout: "fields close together" shows unticked.
    EXPECT_FALSE(panel->RechtsRec.nLE_EditAbstandGross_b);
    oProjecte->getAktProject()->setsplitterobenunten_(100, eLELayoutStd);
    Beschreibe();
    EXPECT_TRUE(panel->RechtsRec.nLE_EditAbstandGross_b);
    // "Individuell": the favourites rows shown, the tab-order chapter hidden.
    EXPECT_TRUE(R().arr[panel->IDRec.ID_Label_FavBedeutend].visible);
    EXPECT_TRUE(R().arr[panel->IDRec.ID_Schalter_FavStandard].visible);
    // The ID names the chapter's button, so the row looked at here is the one directly before it.
    EXPECT_FALSE(R().arr[panel->IDRec.ID_KapitelBtn_Reihenfolge - 1].visible);
    EXPECT_FALSE(R().arr[panel->IDRec.ID_Absatz_Feldtausch1].visible);
}

TEST_F(LEPanel, ArrangementCaptionsFollowTheInputFieldsAndTheSearchIndexLeavesOutTheWindowParts) {
    // With the input fields at the bottom the extra windows lie above them, which is why items 2
    // and 3 speak of the upper windows. The flag belongs to one layout mode and is set before the
    // window is built.
    oProjecte->getAktProject()->setLEEingabeunten(true, eLELayoutStd);
    Fenster();
    Beschreibe();
    std::vector<String> z = Items(panel->IDRec.ID_Checklistbox_Zusatzfenster);
    EXPECT_EQ(U(z[2]), "obere Zusatzfenster nebeneinander");
    EXPECT_EQ(U(z[3]), "obere Zusatzfenster übereinander");

    // The search index: built for a plain window with the sub-level flag.
    auto haupt = std::make_unique<TqkForm>(nullptr);
    haupt->SetRechtsCtrlAktiv();
    auto& r = *dynamic_cast<TRechtsCtrlBasis*>(haupt->RechtsCtrl());
    ToSetupWeitere w = *Setups().getWeitere();
    // w is a copy, so the flag takes effect only through setWeitere. It is set for the time of
    // EinstellungenRechts alone and taken back before the checks, because the settings are shared
    // by the whole program.
    w.Rechts_InSuchaufbau = true;
    Setups().setWeitere(w);
    TLogeingamControlRechtsCtrl index(haupt.get(), true);
    r.ResetArr(false);
    index.EinstellungenRechts();
    w.Rechts_InSuchaufbau = false;
    Setups().setWeitere(w);
    auto finde = [&](const String& s) {
        // Looks in the array of the plain window's own side panel, not in that of R(), which
        // belongs to the entry window opened above.
        for (const TRechtsCtrlRec& e : r.arr)
            if (e.Caption == s) return true;
        return false;
    };
    EXPECT_TRUE(finde(u"<b>Eingabewerte:</b> Vorgaben && \"Behalten\""));
    EXPECT_TRUE(finde(u"<b>Weitere:</b> Farben, Optionenleiste, Schalter etc"));
    EXPECT_TRUE(finde(u"Felder tauschen"));  // the expert rows are indexed
    EXPECT_TRUE(finde(u"<b>Zusatzfenster:</b>Anzahl und Anordnung"));
    EXPECT_FALSE(finde(u"<b>QSO-Listen:</b>Spalten, Farben && Schrift"));
    EXPECT_FALSE(finde(Uebersetze(u"Programmhilfe zum Thema")));
    EXPECT_EQ(index.IDRec.ID_Gruppe_Karte, 0);
    // The index panel has no entry window behind it, so there is no division to describe and the
    // text must be empty instead of failing.
    EXPECT_EQ(index.TextFensteraufteilung(), String());
    TStringList ts;
    index.GetTsElemente(ts);
    EXPECT_GT(ts.Count(), 0);
}

TEST_F(LEPanel, Summaries) {
    Fenster();
    Beschreibe();
    TLERechtsRec& RR = panel->RechtsRec;
    EXPECT_EQ(U(panel->EingestelltBehalten()), "<b>eingestellt:</b> -");
    // A bare "1" as frequency counts as not set, while "1.8" is listed as Freq1. The summary
    // therefore can't just test the text for being empty.
    RR.LE.eVQRG1_s = u"1";
    EXPECT_EQ(U(panel->EingestelltVorgabewerte()), "<b>eingestellt:</b> -");
    RR.LE.eVQRG1_s = u"1.8";
    RR.LE.eVRem_s = u"x";
    EXPECT_EQ(U(panel->EingestelltVorgabewerte()), "<b>eingestellt:</b> Freq1, Rem");
    // Over 70 characters: cut to 68 and "..".
    RR.LE.checkrstsbehalten_b = RR.LE.checkutcbehalten_b = RR.LE.checkbox2_b = RR.LE.checkbox3_b = RR.LE.checkbox4_b =
        RR.LE.checkbox5_b = RR.LE.checkbox6_b = RR.LE.checkbox7_b = RR.LE.checkbox8_b = RR.LE.checkbox9_b =
            RR.LE.checkbox10_b = true;
    // The heading is not counted: what follows it is 70 characters long, 68 of them text and two
    // the dots. This keeps the chapter button's caption short however many items are ticked.
    String b = panel->EingestelltBehalten();
    EXPECT_EQ(b.size(), String(u"<b>eingestellt:</b>").size() + 70);
    EXPECT_EQ(b.substr(b.size() - 2), u"..");
    RR.LE.eVDatumAuto_b = RR.LE.eVZeitauto_b = RR.LE.eVEndAuto_b = true;
    RR.LE.eVUTCOffset_s = u"5";
    EXPECT_NE(U(panel->EingestelltDatumUhrzeit()).find(T(u"Endzeit") + " 5 " + T(u"min nach UTC")), std::string::npos);
    // Without an extra window the summary says "nein" under the usual heading; as soon as one is
    // ticked the heading itself changes and the names follow.
    EXPECT_EQ(U(panel->EingestelltMonitore()), "<b>eingestellt:</b>nein");
    RR.externkarte_b = RR.externwebbrow_b = true;
    EXPECT_EQ(U(panel->EingestelltMonitore()), "<b>Extra-Fenster für:</b>" + T(u"Karte") + "," + T(u"Webbrowser"));
    EXPECT_EQ(U(panel->EingestelltAktivieren()), "<b>alle Eingabefelder aktiviert</b> ");
    RR.LE.checkdatumdeaktivieren_b = true;
    EXPECT_EQ(U(panel->EingestelltAktivieren()), "<b>" + T(u"deaktiviert:") + "</b>  " + T(u"Datum"));
    // The order is stored as quoted comma text; the summary removes the quotes, puts a blank after
    // each comma and ends with three dots.
    RR.Reihenfolge_s = u"\"Call\",\"Name\"";
    EXPECT_EQ(U(panel->EingestelltReihenfolge()), "<b>aktuell:</b> Call, Name...");

    Fenster(false, eLELayoutXPress);
    Beschreibe();
    // The record is taken from panel again after the new window was made; RR from above is not
    // used beyond this point.
    TLEEinstellungenCtrlRec& LE = panel->RechtsRec.LE;
    struct Fall {
        Integer a, b, c;
        std::string text;
    };
    // The numbers choose the content of the report fields: 0 is "---", 1 Name, 2 QTH, 3 Locator,
    // and -1 gives an empty place. So -1, 2, 0 reads ",QTH,---", while 0, -1, -1 holds no real
    // field and gives the text for none chosen.
    for (const Fall& fall : {Fall{0, -1, -1, T(u"Keine Felder festgelegt")}, Fall{-1, 2, 0, T(u"Felder") + ": ,QTH,---"},
                             Fall{1, 2, 3, T(u"Felder") + ": Name,QTH,Locator"}}) {
        LE.RSTFeld2_i = fall.a;
        LE.RSTFeld3_i = fall.b;
        LE.RSTFeld4_i = fall.c;
        EXPECT_NE(U(panel->EingestelltAussehen()).find(fall.text), std::string::npos) << fall.text;
    }
    // In the XPress layout the sent report has its own rows, so the summary of the default values
    // must leave it out even when it is filled.
    LE.eVRSTs_s = u"599";
    EXPECT_EQ(U(panel->EingestelltVorgabewerte()).find("RSTs"), std::string::npos);
}

TEST_F(LEPanel, XPressReportPartsAndFontStrings) {
    Fenster(false, eLELayoutXPress);
    Beschreibe();
    TLERechtsRec& RR = panel->RechtsRec;
    struct Fall {
        bool lfd;
        const char16_t *a, *b, *c, *d;
        const char* rst;
    };
    // The first part and the rest are joined by a blank, the number and the next part by a slash:
    // "599", "007", "A" gives "599 007/A". The blank stays when nothing follows, and an empty
    // first part is replaced by "59".
    for (const Fall& fall : {Fall{true, u"599", u"007", u"A", u"", "599 007/A"}, Fall{false, u"599", u"", u"", u"", "599 "},
                             Fall{false, u"", u"", u"X", u"", "59 X"}}) {
        RR.LE.checklfdnr_b = fall.lfd;
        RR.eRSTscontest1_s = fall.a;
        RR.eRSTscontestlfdnr_s = fall.b;
        RR.eRSTscontest3_s = fall.c;
        RR.eRSTscontest4_s = fall.d;
        panel->RSTsZusammensetzen();
        EXPECT_EQ(U(RR.LE.eVRSTs_s), fall.rst);
    }
    // The number 7 comes from the first case, "007". The two later cases run without the serial
    // number and must not set it back.
    EXPECT_EQ(RR.LE.lfdnr_i, 7);
    RR.LE.checklfdnr_b = true;
    RR.LE.lfdnr_i = 0;
    // Splitting takes the two last parts from the text but the number from lfdnr_i: 0 counts as 1
    // and is filled up to "001", although the text holds 012.
    RR.LE.eVRSTs_s = u"599 012/A/B";
    panel->RSTsTeilen();
    EXPECT_EQ(U(RR.eRSTscontest1_s + u"|" + RR.eRSTscontestlfdnr_s + u"|" + RR.eRSTscontest3_s + u"|" + RR.eRSTscontest4_s),
              "599|001|A|B");

    // A font description changed in its field goes into the log defaults and the entry settings.
    ASSERT_TRUE(Oeffne());
    // The font text has four parts: name, size, style letters and colour. "bu" stands for bold and
    // underline, as the checks on fonttextstyle show.
    RR.SchriftText = u"Arial;12;bu;255";
    // Emptied first, so that the name found there at the end can only come from the reaction.
    RR.LE.lSchriftTextfname_s.clear();
    auto* feld = Control<TControl>(Finde(u"Text vor Eingabefeldern"));
    // The tests change a value in this order: write it to the record, call UpdateElement with its
    // address so that the control shows it, then run the reaction with that control as sender.
    R().UpdateElement(&RR.SchriftText);
    ASSERT_NE(feld, nullptr);
    panel->RechtsAnpassen(feld);
    TLogVorgabe lv = oProjecte->getAktProject()->getLogVorgabe_();
    EXPECT_EQ(AnsiToString(lv.fontTextName.view()), u"Arial");
    EXPECT_EQ(lv.fonttextsize, 12);
    EXPECT_EQ(lv.fonttextstyle, Byte(fsBold | fsUnderline));
    EXPECT_EQ(lv.fonttextcolor, 255);
    EXPECT_EQ(U(RR.LE.lSchriftTextfname_s), "Arial");
    EXPECT_EQ(RR.LE.lSchriftTextfstyle_f, TFontStyles(fsBold | fsUnderline));
}

TEST_F(LEPanel, ReactionRulesKeepDependentItemsConsistent) {
    Fenster();
    // The values are loaded when the panel is opened, so it is enough to set the loader before
    // Oeffne.
    store.fuelle = [](TLEEinstellungenCtrlRec& R) {
        R.eVZeitauto_b = R.eVZeitSpeichern_b = R.eVZeitCall_b = true;
    };
    ASSERT_TRUE(Oeffne());
    TLERechtsRec& RR = panel->RechtsRec;
    const Integer d = panel->IDRec.ID_Checklistbox_Datum;
    // Switching the automatic time off clears the dependent values in the record and disables
    // their items, but leaves the marks in the list. When it is switched on again the values come
    // back from these marks, without the user ticking them anew.
    Klick(d, panel->sc_eVZeitauto, false);
    EXPECT_FALSE(RR.LE.eVZeitSpeichern_b || RR.LE.eVZeitCall_b);
    EXPECT_FALSE(ItemEnabled(d, panel->sc_eVZeitSpeichern));
    EXPECT_TRUE(Item(d, panel->sc_eVZeitSpeichern));  // the marks stay
    Klick(d, panel->sc_eVZeitauto, true);
    EXPECT_TRUE(RR.LE.eVZeitSpeichern_b && RR.LE.eVZeitCall_b);
    EXPECT_TRUE(ItemEnabled(d, panel->sc_eVZeitCall));

    // Input fields at the bottom untick "top" and rename the arrangement items.
    const Integer z = panel->IDRec.ID_Checklistbox_Zusatzfenster;
    Klick(z, panel->sc_Eingabeunten, true);
    EXPECT_FALSE(Item(z, panel->sc_Eingabeoben));
    EXPECT_FALSE(RR.eingabeoben_b);
    std::vector<String> items = Items(z);
    EXPECT_EQ(U(items[2]), "obere Zusatzfenster nebeneinander");
    // The map as extra window ticks "open all extra windows".
    const Integer m = panel->IDRec.ID_Checklistbox_ZweiterMonitor;
    // Only the map is clicked. The reaction adds the tick for opening automatically, renews the
    // chapter caption with the new summary and raises the renewal level to 3.
    Klick(m, panel->sc_externkarte, true);
    EXPECT_TRUE(Item(m, panel->sc_externauto));
    EXPECT_TRUE(RR.externauto_b);
    EXPECT_EQ(U(R().arr[panel->IDRec.ID_KapitelBtn_Monitore].Caption), "<b>Extra-Fenster für:</b>" + T(u"Karte"));
    EXPECT_EQ(panel->Aktualisierungsstufe, 3);

    // Another base layout answered No: the window keeps its layout and the main window reopens
    // the panel.
    FakeHauptWin haupt;
    std::vector<UINT> posts;
    haupt.SetMessageHandler(33292, [&](TMessage&) { posts.push_back(33292); });
    // The main window is a local object, so it has to be taken out of oProgrammFkt again before
    // the test ends.
    oProgrammFkt->RegistriereHauptWin(&haupt);
    TMessageDialogHooks alt = MessageDialogHooks(), neu = alt;
    neu.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return 7; };
    SetMessageDialogHooks(neu);
    Experte(true);
    R().Aktualisieren(false, true, true);
    RR.GrundLayout_i = 2;
    R().UpdateElement(&RR.GrundLayout_i);
    auto* rg = Control<TControl>(Finde(u"LAYOUT"));
    ASSERT_NE(rg, nullptr);
    panel->RechtsAnpassen(rg);
    // The result of the wait is not looked at; if the message doesn't come, the comparison of
    // posts below fails. Hooks and main window are put back before the checks, so a failed check
    // can't leave them set for later tests.
    kvtest_rechts::WarteBis([&] { return !posts.empty(); });
    SetMessageDialogHooks(alt);
    oProgrammFkt->EntferneHauptWin(&haupt);
    EXPECT_EQ(posts, std::vector<UINT>{33292});
    // The window writes down its calls in rufe; a missing "layout 2" proves that the chosen base
    // layout was not applied.
    EXPECT_TRUE(std::find(f->rufe.begin(), f->rufe.end(), "layout 2") == f->rufe.end());
}

TEST_F(LEPanel, ReactionRunsOnlyWhenFreeAndAlwaysUnlocksAndRequestsTheSave) {
    Fenster();
    ASSERT_TRUE(Oeffne());
    // The control is fetched before a flag is set, since ItemControl may have to open the group.
    TObject* c = ItemControl(panel->IDRec.ID_Checklistbox_SWL, panel->sc_checkswl);
    // Each flag is set alone, so each has to stop the reaction by itself. If a single one let it
    // through, a save would be pending after the loop.
    for (bool* flag : {&R().inaufbau, &R().gesperrt, &R().inDateninForm}) {
        *flag = true;
        panel->RechtsAnpassen(c);
        *flag = false;
    }
    EXPECT_FALSE(panel->SpeichernAusstehend());
    // A failure inside the reaction still unlocks the panel and requests the save, then reaches
    // the caller.
    f->wirf = true;
    EXPECT_ANY_THROW(Klick(panel->IDRec.ID_Checklistbox_Schalter, panel->sc_checkbtnausblenden, true));
    f->wirf = false;
    // A lock left behind would block the panel for good, because a reaction returns at once while
    // gesperrt is set, as the loop above shows.
    EXPECT_FALSE(R().gesperrt);
    EXPECT_TRUE(panel->SpeichernAusstehend());
    EXPECT_TRUE(Gespeichert(1));
}

TEST_F(LEPanel, ABurstOfChangesIsStoredOnceAfterTheLastWithTheLastFlagAndTheHighestLevel) {
    Fenster();
    ASSERT_TRUE(Oeffne());
    // The controls the test uses exist before the clock runs (opening a group pumps the loop).
    ASSERT_NE(ItemControl(panel->IDRec.ID_Checklistbox_SWL, panel->sc_checkswleinfach), nullptr);
    TLERechtsRec& RR = panel->RechtsRec;
    auto* layout = Control<TControl>(Element(&RR.LE.rLELayout_i));
    auto* farbe = Control<TControl>(Element(&RR.LE.panelFarbeFenster_gc));
    ASSERT_TRUE(layout && farbe);
    // The condition never holds, so this waits the full time and lets a save still pending from
    // the opening run before the count is read.
    kvtest_rechts::WarteBis([] { return false; });
    const int vorher = store.gespeichert;
    eingebettetLog.clear();
    const auto start = std::chrono::steady_clock::now();
    // The burst begins with a request whose flag is True, while the clicks request with False.
    // This makes it visible which flag the save hands on.
    panel->SpeichereRechts(true);
    // Every click restarts the 100 ms delay. Only a step that took the delay's time on a loaded
    // machine may let a save run inside the burst; a gap counts from the previous step's start.
    int langeLuecken = 0;
    int vorLetztem = vorher;
    auto vorigerBeginn = start;
    for (int i = 0; i < 5; ++i) {
        const auto beginn = std::chrono::steady_clock::now();
        // Read just before the last click, because on a slow machine earlier steps may have saved
        // already. The one save that must follow is counted from here.
        if (i == 4) vorLetztem = store.gespeichert;
        Klick(panel->IDRec.ID_Checklistbox_SWL, panel->sc_checkswleinfach, i % 2 == 0);
        // The message loop is pumped for 20 ms instead of sleeping. A timer that was not restarted
        // could then really fire inside the burst and would be noticed.
        const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        while (std::chrono::steady_clock::now() < bis) Application->ProcessMessages();
        // The gap runs from the start of the previous step to the end of this one. The limit of 90
        // ms lies below the delay of 100 ms, so a step that came close to it is already counted as
        // long.
        if (std::chrono::steady_clock::now() - vorigerBeginn >= std::chrono::milliseconds(90)) ++langeLuecken;
        vorigerBeginn = beginn;
        EXPECT_LE(store.gespeichert - vorher, langeLuecken) << i;
    }
    // One save after the last click, and no second one.
    ASSERT_TRUE(Gespeichert(vorLetztem + 1));
    const int nachSerie = store.gespeichert;
    if (langeLuecken == 0) EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5 * 20 + 100));
    kvtest_rechts::WarteBis([] { return false; });
    EXPECT_EQ(store.gespeichert, nachSerie);
    // The last request (False) counts for the embedded panels.
    EXPECT_NE(std::find(eingebettetLog.begin(), eingebettetLog.end(), "logs:0"), eingebettetLog.end());
    // Only without a long gap is it certain that no save ran with the first flag; otherwise
    // "logs:1" may rightly be in the list.
    if (langeLuecken == 0)
        EXPECT_EQ(std::find(eingebettetLog.begin(), eingebettetLog.end(), "logs:1"), eingebettetLog.end());

    // Entry layout (4), then the window colour (2): the window renews at 4, then the level is 0.
    f->stufen.clear();
    RR.LE.rLELayout_i = 3;
    R().UpdateElement(&RR.LE.rLELayout_i);
    // This change asks for level 4 and the colour below for level 2. The lower request must not
    // replace the higher one, so the window is renewed once with 4. The favourites rows switch at
    // once, without waiting for the save.
    panel->RechtsAnpassen(layout);
    EXPECT_TRUE(R().arr[panel->IDRec.ID_Label_FavBedeutend].visible);
    EXPECT_FALSE(R().arr[panel->IDRec.ID_Absatz_Feldtausch1].visible);
    RR.LE.panelFarbeFenster_gc = TColor(0x102030);
    R().UpdateElement(&RR.LE.panelFarbeFenster_gc);
    panel->RechtsAnpassen(farbe);
    // Checked before the delayed save has been waited for: the reaction itself writes the colour
    // to the log defaults.
    EXPECT_EQ(oProjecte->getAktProject()->getLogVorgabe_().LogEingColor, 0x102030);
    ASSERT_TRUE(Gespeichert(nachSerie + 1));
    EXPECT_EQ(f->stufen, std::vector<int>{4});
    EXPECT_EQ(panel->Aktualisierungsstufe, 0);
}

TEST_F(LEPanel, TheSaveWritesTheStoresUnderTheirConditions) {
    ToSetupWeitere w = *Setups().getWeitere();
    // These stored values differ from the ones put into the record below, so a value that is
    // written without its flag would show.
    w.MitNull = true;
    w.NullZeit = false;
    w.AnzNachkomma = 3;
    w.LE_FTasten_Deaktivieren = true;
    Setups().setWeitere(w);
    ToSetupLayout L = *Setups().getLayout();
    L.LE_FontskalSchalter = true;
    Setups().setLayout(L);
    TdbProject* p = oProjecte->getAktProject();
    p->setLEScaleFelder(true);
    p->setLEScaleI(12);
    Fenster();
    ASSERT_TRUE(Oeffne());
    TLERechtsRec& RR = panel->RechtsRec;
    const Integer m = panel->IDRec.ID_Checklistbox_ZweiterMonitor;
    // The controls the test uses exist before it changes anything (opening a group pumps the loop).
    ASSERT_NE(ItemControl(m, panel->sc_externkarte), nullptr);
    ASSERT_NE(ItemControl(panel->IDRec.ID_Checklistbox_Schalter, panel->sc_LE_FontskalSchalter), nullptr);
    ASSERT_NE(ItemControl(panel->IDRec.ID_Checklistbox_Datum, panel->sc_cNullzeit), nullptr);
    auto* edit = Control<TControl>(Element(&RR.AnzNachkomma_s));
    ASSERT_NE(edit, nullptr);
    kvtest_rechts::WarteBis([] { return false; });
    // Set to 0 after the wait, so that Gespeichert(1) and Gespeichert(2) below count only the
    // saves of this test.
    store.gespeichert = 0;
    // Values without their changed flags are not written.
    RR.cmitnull_b = false;
    // Writing to the record directly, without a reaction, leaves the changed flag unset. The save
    // that follows must therefore skip this value and the ones beside it.
    RR.cnullzeit_b = true;
    RR.LE_FTasten_deaktivieren_b = false;
    RR.AnzNachkomma_s = u"5";
    R().UpdateElement(&RR.AnzNachkomma_s);
    // The extra windows: map and browser, all opened automatically.
    R().UpdateStdCheckListBoxItemChecked(m, panel->sc_externwebbrow, true);
    // The browser item was only ticked; this one click runs the reaction for both, and the save
    // takes the state of the whole list.
    Klick(m, panel->sc_externkarte, true);
    // "Aa" off.
    Klick(panel->IDRec.ID_Checklistbox_Schalter, panel->sc_LE_FontskalSchalter, false);
    ASSERT_TRUE(Gespeichert(1));
    // W refers to the settings themselves and is not a copy; it is read again after the second
    // save without being fetched anew.
    const ToSetupWeitere& W = *Setups().getWeitere();
    EXPECT_TRUE(W.MitNull);
    EXPECT_FALSE(W.NullZeit);
    EXPECT_EQ(W.AnzNachkomma, 3);
    EXPECT_TRUE(W.LE_FTasten_Deaktivieren);
    EXPECT_FALSE(Setups().getLayout()->LE_FontskalSchalter);
    // Switching off "Aa" reaches beyond the program settings: the logbook's own scaling is
    // switched off and its factor of 12 goes back to 0.
    EXPECT_FALSE(p->LEScaleFelder());
    EXPECT_EQ(p->LEScaleI(), 0);
    // Checked in the logbook as stored.
    TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(neu.FindeNr(logNr));
    EXPECT_EQ(neu.externauto(eLELayoutStd), 5);

    // With their flags set (the decimals edit, the two list items) they are written; a later
    // change before the save does not clear the decimals' flag.
    panel->RechtsAnpassen(edit);
    Klick(panel->IDRec.ID_Checklistbox_Datum, panel->sc_cNullzeit, true);
    // Unticked while both windows are open as windows of their own: nothing re-ticks it.
    f->karteExtern = f->webExtern = true;
    Klick(m, panel->sc_externauto, false);
    ASSERT_TRUE(Gespeichert(2));
    EXPECT_TRUE(W.NullZeit);
    EXPECT_EQ(W.AnzNachkomma, 5);
    TdbProject neu2(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(neu2.FindeNr(logNr));
    EXPECT_EQ(neu2.externauto(eLELayoutStd), 0);
    // Only the current layout mode changed.
    EXPECT_EQ(neu2.externauto(eLELayoutPapier), 0);
}

TEST_F(LEPanel, DestroyingThePanelRunsAPendingSaveAndTheTimerNeverFiresForIt) {
    Fenster();
    ASSERT_TRUE(Oeffne());
    panel->SpeichereRechts(false);
    // The pointer is kept because the timer is looked at after the panel is gone; the timer has to
    // outlive the panel for that.
    TTimer* t = panel->TimerSpeichereRechts;
    ASSERT_NE(t, nullptr);
    const int vorher = store.gespeichert;
    // The window's pointer is cleared before the panel is destroyed, so that the window doesn't
    // reach for it afterwards.
    f->panel = nullptr;
    panel.reset();
    // Checked without any wait: the destructor itself runs the pending save. The wait further down
    // then shows that the stopped timer doesn't add a second one.
    EXPECT_EQ(store.gespeichert, vorher + 1);
    EXPECT_FALSE(t->Enabled());
    kvtest_rechts::WarteBis([] { return false; });
    EXPECT_EQ(store.gespeichert, vorher + 1);
}

TEST_F(LEPanel, AGridFrequencyTheCheckRefusesIsCleared) {
    store.fuelle = [](TLEEinstellungenCtrlRec& R) { R.eVQRG1_s = u"14.2"; };
    // Stands in for the frequency check: 14.2 passes, while the 99999 entered below is over the
    // limit and is refused.
    store.pruefeQRG = [](double f) { return f < 1000; };
    Fenster();
    ASSERT_TRUE(Oeffne());
    const Integer g = panel->IDRec.ID_Editgrid_Vorgaben;
    (*R().arr[g].varts)[0] = u"99999";
    auto* grid = Control<TStringGrid>(g);
    ASSERT_NE(grid, nullptr);
    R().UpdateElement(nullptr);
    panel->RechtsAnpassen(grid);
    // The refused text must disappear from the record and from the row's own value list; if one of
    // them kept it, they would no longer agree.
    EXPECT_EQ(panel->RechtsRec.LE.eVQRG1_s, u"");
    EXPECT_EQ((*R().arr[g].varts)[0], u"");
    EXPECT_GE(panel->Aktualisierungsstufe, 1);
}

TEST_F(LEPanel, EveryDefaultValueOfTheGridHasItsCellAlsoWithAnOddCount) {
    Fenster();
    ASSERT_TRUE(Oeffne());
    const Integer g = panel->IDRec.ID_Editgrid_Vorgaben;
    auto* grid = Control<TStringGrid>(g);
    ASSERT_NE(grid, nullptr);
    std::vector<String> captions;
    {
        // The grid's row keeps the names of its items as comma text in its caption, so this list
        // gives the number and the order of the cells expected.
        TStringList l;
        l.SetCommaText(R().arr[g].Caption);
        captions = l.ToStringArray();
    }
    // This guards the case itself: with an even count the last grid row would be full and the test
    // would prove nothing.
    ASSERT_EQ(captions.size() % 2, 1u) << "the standard layout's grid has an odd number of items";
    Integer x = -1, y = -1;
    // The cells are laid out in groups of three columns with the caption in the first and the
    // value in the second. That is why the search steps by 3 and the value is set at x + 1.
    for (Integer c = 0; c < grid->ColCount(); c += 3)
        for (Integer r = 0; r < grid->RowCount(); ++r)
            if (grid->Cells(c, r) == captions.back()) x = c, y = r;
    ASSERT_GE(x, 0) << "the last item has no cell";
    grid->SetCells(x + 1, y, u"100W");
    panel->RechtsAnpassen(grid);
    EXPECT_EQ(U(R().arr[g].varts->back()), "100W");
}

TEST_F(LEPanel, WindowSplitDescriptionCellsAndMenu) {
    Fenster();
    f->module = {{efunten1, efKarte}, {efunten2, efStat}};
    // The heights give the share in the text: 144 of 360 is 40 percent, shown as "T%(40)".
    f->hoeheOben = 144;
    f->hoeheUnten = 360;
    Beschreibe();
    // The expected widths go through the same conversion as the window's, so the test holds for
    // other screen scalings too.
    EXPECT_EQ(U(panel->TextFensteraufteilung()), "p22(" + T(u"Karte") + ") p23(" + T(u"Statistik") + ")  T%(40);0;0;0;120;0;" +
                                                     std::to_string(f->Wert2ScreenX(20, eFontFaktorHeight)) + ";0;" +
                                                     std::to_string(f->Wert2ScreenX(20, eFontFaktorHeight)));
    f->module.clear();
    panel->RechtsRec.nebeneinander_b = false;
    String s = panel->TextFensteraufteilung();
    // Searching backwards from position 0 is a test for the beginning of the text. Without modules
    // and with nebeneinander_b off the description starts with "vertikal" and names no cells.
    EXPECT_EQ(s.rfind(u"vertikal ", 0), 0u);
    EXPECT_EQ(U(s.substr(0, s.find(u';'))), "vertikal  T%(40)");
    // A zero list container gives no division by zero.
    f->hoeheUnten = 0;
    EXPECT_NE(U(panel->TextFensteraufteilung()).find("T%(0)"), std::string::npos);
    f->hoeheUnten = 360;
    panel->RechtsRec.nebeneinander_b = true;

    ASSERT_TRUE(Oeffne());
    const Integer id = panel->IDRec.ID_Image_Fensteraufteilung;
    // The click marks a new upper window with " p+o" in the caption of the drawing. The next
    // reaction, even one without a sender, builds the description again and the mark is gone.
    panel->ZusatzfensterNeuObenClick(nullptr);
    String cap = R().arr[id].Zusatz + R().arr[id].Caption;
    EXPECT_NE(U(R().arr[id].Caption).find(" p+o"), std::string::npos);
    panel->RechtsAnpassen(nullptr);
    EXPECT_EQ(U(R().arr[id].Caption).find(" p+o"), std::string::npos);

    // The close button of cell p23 closes efunten2's module; its menu puts "Karte" there.
    f->module = {{efunten2, efStat}};
    auto* zelle = new TPanel(f.get());
    // The cell carries its number negated in its Tag, and the handler finds it through the parent
    // of the clicked control. Both buttons here share this one cell.
    zelle->SetTag(-23);
    auto* zu = new TqkBitBtn(f.get());
    zu->SetParent(zelle);
    panel->FensteraufteilungClick(zu);
    EXPECT_EQ(f->module.count(efunten2), 0u);
    // The kind of the sender decides what the same handler does: the TqkBitBtn closed the module,
    // a TButton opens the menu.
    auto* knopf = new TButton(f.get());
    knopf->SetParent(zelle);
    std::vector<String> angeboten;
    auto alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        // A request of another kind gets an empty answer; for the menu the offered captions are
        // collected and the entry is chosen by its translated caption.
        if (q.Kind != dkMenu) return a;
        for (Integer i = 0; i < q.Menu->Items().Count(); ++i) angeboten.push_back(q.Menu->Items()[i]->Caption());
        a.Button = Uebersetze(u"Karte");
        return a;
    });
    panel->FensteraufteilungClick(knopf);
    // The responder holds local variables by reference, so the earlier one has to be put back
    // before this test ends.
    SetDialogResponder(alt);
    ASSERT_NE(panel->popupFensteraufteilung, nullptr);
    // The menu takes over the Tag of the cell, which is how the choice finds its way to efunten2.
    EXPECT_EQ(panel->popupFensteraufteilung->Tag(), -23);
    ASSERT_EQ(angeboten.size(), 8u);
    EXPECT_EQ(angeboten[0], Uebersetze(u"Statistik"));
    EXPECT_EQ(f->module[efunten2], efKarte);
}

TEST_F(LEPanel, LinksDeactivateFieldsAndLoadFavourites) {
    store.fuelle = [](TLEEinstellungenCtrlRec& R) {
        R.NurRST_b = true;
        R.RSTFeld2_i = 1;
        R.RSTFeld3_i = 2;
        R.RSTFeld4_i = 0;
    };
    Fenster(false, eLELayoutXPress);
    ASSERT_TRUE(Oeffne());
    TLERechtsRec& RR = panel->RechtsRec;
    // With "only RST" set, each field except RSTr is deactivated. varAktivieren_s has one
    // character per item in list order, u'1' for deactivated, and the single flags and the chapter
    // caption have to follow it.
    panel->NurRSTDeaktivierenClick(nullptr);
    std::vector<String> it = Items(panel->IDRec.ID_Checklistbox_Aktivieren);
    ASSERT_EQ(RR.varAktivieren_s.size(), it.size());
    for (size_t i = 0; i < it.size(); ++i) EXPECT_EQ(RR.varAktivieren_s[i], it[i] == u"RSTr" ? u'0' : u'1') << U(it[i]);
    EXPECT_TRUE(RR.LE.checkdatumdeaktivieren_b && RR.LE.checkbox41_b && !RR.LE.checkrstrdeaktivieren_b);
    EXPECT_NE(U(R().arr[panel->IDRec.ID_KapitelBtn_Aktivieren].Caption)
                  .find(T(u"Datum") + ", " + T(u"UTC") + ", " + T(u"Endzeit") + ", " + T(u"RSTs")),
              std::string::npos);
    // Without "only RST": the chosen report fields stay open, "---" matches nothing.
    RR.LE.NurRST_b = false;
    panel->NurRSTDeaktivierenClick(nullptr);
    for (size_t i = 0; i < it.size(); ++i) {
        // The open fields follow from the numbers loaded at the start: 1 is Name and 2 is QTH. The
        // third number, 0, adds nothing.
        bool frei = it[i] == u"RSTr" || it[i] == u"Name" || it[i] == u"QTH";
        EXPECT_EQ(RR.varAktivieren_s[i], frei ? u'0' : u'1') << U(it[i]);
    }

    fav.rechts = {u"(01)  Call", u"(02)  Name"};
    panel->FavoritenLaden();
    // The favourites are kept as quoted comma text. An empty list must give an empty text and not
    // a pair of quotes.
    EXPECT_EQ(U(RR.tabsfavoritenrechts_s), "\"(01)  Call\",\"(02)  Name\"");
    fav.rechts.clear();
    panel->FavoritenLaden();
    EXPECT_EQ(RR.tabsfavoritenrechts_s, u"");
    panel->FavoritenStandardClick(nullptr);
    EXPECT_EQ(fav.modi.back(), 6);
    // The list was empty before the click, so the entry shows that the favourites were loaded
    // again after the standard was set.
    EXPECT_EQ(U(RR.tabsfavoritenrechts_s), "\"(01)  Call\"");
    EXPECT_EQ(panel->ID_Gruppe_ClusterstatTabelle(), 0);
}

// The panel as the user sees it: opened at "Eingabewerte" in expert and in normal mode and at
// "Zusatzfenster", and the three previews for the standard and the XPress layout.
TEST_F(LEPanel, ShownOffscreen) {
    store.fuelle = [](TLEEinstellungenCtrlRec& R) {
        R.eVQRG1_s = u"14.074";
        R.eVMode_s = u"FT8";
        R.checkbox2_b = R.checkbox4_b = true;
        R.lSchriftCallnamefname_s = u"DejaVu Sans";
        R.lSchriftCallnamefsizeWert_i = 14;
        R.lSchriftCallnamefstyle_f = fsBold;
        R.panelFarbeFenster_gc = TColor(0xF0E8E0);
    };
    // Fenster makes a new window each time, so the modules are set again in each pass and before
    // Oeffne builds the panel.
    for (bool experte : {true, false}) {
        Experte(experte);
        Fenster();
        f->module = {{efrechts1, efWeitere}, {efunten1, efKarte}, {efunten2, efStat}};
        ASSERT_TRUE(Oeffne());
        f->OeffneRechts(panel->IDRec.ID_Gruppe_Eingabewerte, panel->IDRec.ID_KapitelBtn_Vorgabewerte);
        // The layout has to settle before the picture is taken. The pictures are not compared
        // here; the checks are the open state and, further down, the sizes of the previews.
        PumpeLayout();
        Bildschirmfoto(f.get(), experte ? "rechts_le_eingabewerte_experte" : "rechts_le_eingabewerte");
        EXPECT_TRUE(R().IsOpen());
    }
    for (enumLELayoutMode m : {eLELayoutStd, eLELayoutXPress}) {
        Fenster(false, m);
        f->module = {{efrechts1, efWeitere}, {efunten1, efKarte}, {efunten2, efStat}};
        ASSERT_TRUE(Oeffne());
        const std::string n = m == eLELayoutStd ? "std" : "xpress";
        // The 0 opens the group without choosing a chapter, which is enough for the drawing of the
        // window division.
        f->OeffneRechts(panel->IDRec.ID_Gruppe_Zusatzfenster, 0);
        PumpeLayout();
        Bildschirmfoto(f.get(), "rechts_le_zusatzfenster_" + n);
        f->OeffneRechts(panel->IDRec.ID_Gruppe_Eingabefelder, panel->IDRec.ID_KapitelBtn_Aussehen);
        PumpeLayout();
        Bildschirmfoto(f.get(), "rechts_le_feldlayout_" + n);
        f->OeffneRechts(panel->IDRec.ID_Gruppe_Weitere, panel->IDRec.ID_KapitelBtn_Farben);
        PumpeLayout();
        Bildschirmfoto(f.get(), "rechts_le_farben_" + n);
        // Asserted because the next line uses the pointer. The sizes then show that the previews
        // were really drawn, in both layouts.
        ASSERT_NE(panel->RechtsRec.BitmapFarben, nullptr);
        EXPECT_GT(panel->RechtsRec.BitmapFarben->Width(), 0);
        EXPECT_GT(panel->RechtsRec.BitmapLELayout->Height(), 0);
        EXPECT_GT(panel->RechtsRec.BitmapFensteraufteilung->Width(), 0);
    }
}

}  // namespace
