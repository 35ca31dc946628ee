// The field menu of the entry opened on real fields: which items each field offers, deactivating
// and keeping fields per logbook, the clipboard commands, the favourites of the tabs layout, the
// capitalisation of names and the accelerator filter.
// kv-test-einzeln: LEZusatzTest (a label under the pointer that an earlier test left there takes its hover colour when the window opens).
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_zusatz_fixture.h"

#include "foundation/dictionary.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"

namespace {

using kv::test::TippeText;

TEST_F(LEZusatzTest, TheFieldMenuOffersWhatTheFieldHas) {
    Oeffne();
    auto& f = w->Felder;
    const std::string deakt = "Eingabefeld deaktivieren", behalten = "Eintrag für nächste QSOs behalten",
                      liste = "Eintrag aus Liste holen", tauschen = "Feld tauschen",
                      auto_ = "automatisch eintragen, wenn vorhanden";
    struct Fall {
        TEdit* feld;
        bool deakt, behalten, liste, tauschen, auto_;
    };
    for (const Fall& fall : {Fall{f.ecall, false, false, false, false, false}, Fall{f.eqth, true, false, false, false, false},
                             Fall{f.eMode, true, true, false, false, false}, Fall{f.edok_, true, false, true, true, false},
                             Fall{f.eqslvia, true, false, true, true, true}, Fall{f.estate, true, false, true, false, false},
                             Fall{f.eEigLoc, false, false, false, true, false}}) {
        SCOPED_TRACE(StringToUtf8(fall.feld->Name()));
        ASSERT_TRUE(Rechtsklick(fall.feld));
        EXPECT_EQ(menue, w->menueFeld);
        EXPECT_EQ(w->menueFeld->Tag(), fall.feld->Tag());
        EXPECT_EQ(Sichtbar(deakt), fall.deakt);
        EXPECT_EQ(Sichtbar(behalten), fall.behalten);
        EXPECT_EQ(Sichtbar(liste), fall.liste);
        EXPECT_EQ(Sichtbar(tauschen), fall.tauschen);
        EXPECT_EQ(Sichtbar(auto_), fall.auto_);
        // Favourites belong to the tabs layout only.
        EXPECT_FALSE(Sichtbar("Eingabefeld zu Favoriten hinzufügen"));
        EXPECT_TRUE(Sichtbar("Tabulatorreihenfolge"));
    }
    Application->ProcessMessages();
    SaveFormScreenshot(w.get(), u"le_feldmenue");
}

TEST_F(LEZusatzTest, DeactivatingAFieldStoresTheLogbookAndHoldsForTheNextWindow) {
    Vorgabe().vQTH = 0;
    logbuch->Change(eDBChangeStd, u"test");
    Oeffne();
    ASSERT_TRUE(w->Felder.eqth->Enabled());
    ASSERT_TRUE(Rechtsklick(w->Felder.eqth, "Eingabefeld deaktivieren"));
    EXPECT_FALSE(w->Felder.eqth->Enabled());
    EXPECT_FALSE(w->Felder.Label(w->Felder.eqth)->Enabled());
    EXPECT_EQ(Vorgabe().vQTH, 1);
    Warte(50);
    EXPECT_EQ(meldungen, std::vector<Integer>{2});
    // A new window on the logbook finds the field locked; the second choice unlocks it again.
    w.reset();
    Oeffne();
    EXPECT_FALSE(w->Felder.eqth->Enabled());
    ASSERT_TRUE(Rechtsklick(w->Felder.eqth, "Eingabefeld deaktivieren"));
    EXPECT_TRUE(w->Felder.eqth->Enabled());
    EXPECT_EQ(Vorgabe().vQTH, 0);
}

TEST_F(LEZusatzTest, KeptModeAndFrequencyStartTheNextQso) {
    Vorgabe().smode = 0;
    Vorgabe().sqrg1 = 0;
    Vorgabe().L_.amMode = std::string_view("SSB");
    logbuch->Change(eDBChangeStd, u"test");
    Oeffne();
    auto& f = w->Felder;
    ASSERT_TRUE(Rechtsklick(f.eMode, "Eintrag für nächste QSOs behalten"));
    ASSERT_TRUE(Rechtsklick(f.efreq1, "Eintrag für nächste QSOs behalten"));
    EXPECT_EQ(Vorgabe().smode, 1);
    EXPECT_EQ(Vorgabe().sqrg1, 1);
    // The item now carries its check mark.
    ASSERT_TRUE(Rechtsklick(f.eMode));
    EXPECT_TRUE(w->Eintragbehalten1->Checked());
    f.eMode->SetText(u"FT8");
    f.efreq1->SetText(u"14,074");
    Tippe(f.ecall, "DL1KEP");
    F10(f.ecall);
    EXPECT_EQ(f.ecall->Text(), u"");
    EXPECT_EQ(f.eMode->Text(), u"FT8");
    EXPECT_EQ(StringToUtf8(f.efreq1->Text()).substr(0, 6), "14,074");
    // Unchecked, the next QSO starts from the defaults again.
    ASSERT_TRUE(Rechtsklick(f.eMode, "Eintrag für nächste QSOs behalten"));
    EXPECT_EQ(Vorgabe().smode, 0);
    Warte(1100);
    f.eMode->SetText(u"CW");
    Tippe(f.ecall, "DL2KEP");
    F10(f.ecall);
    EXPECT_EQ(f.eMode->Text(), u"SSB");
}

TEST_F(LEZusatzTest, CopyWithoutSelectionTakesTheWholeTextAndCutAndPasteUseTheClipboard) {
    Oeffne();
    TEdit* e = w->Felder.ename;
    // The window's first focus settles before the clicks (leaving a field drops its selection).
    e->SetFocus();
    Warte(100);
    e->SetText(u"Hannelore");
    e->SetSelStart(0);
    e->SetSelLength(0);
    ASSERT_TRUE(Rechtsklick(e, "Kopieren"));
    EXPECT_EQ(Clipboard()->AsText(), u"Hannelore");
    EXPECT_EQ(e->SelText(), u"Hannelore");
    // A part selected: only that part.
    e->SetSelStart(0);
    e->SetSelLength(5);
    ASSERT_TRUE(Rechtsklick(e, "Kopieren"));
    EXPECT_EQ(Clipboard()->AsText(), u"Hanne");
    ASSERT_TRUE(Rechtsklick(e, "Ausschneiden"));
    EXPECT_EQ(e->Text(), u"lore");
    EXPECT_EQ(Clipboard()->AsText(), u"Hanne");
    // Paste at the caret, into another field.
    TEdit* q = w->Felder.eqth;
    q->SetText(u"Bonn");
    q->SetSelStart(0);
    q->SetSelLength(0);
    ASSERT_TRUE(Rechtsklick(q, "Einfügen"));
    EXPECT_EQ(q->Text(), u"HanneBonn");
    // Undo takes back a typed change.
    TEdit* r = w->Felder.eremarks;
    r->SetText(String());
    TippeText(r, u"abc");
    ASSERT_TRUE(Rechtsklick(r, "Rückgängig"));
    EXPECT_NE(r->Text(), u"abc");
}

// A tabs layout whose favourites box holds the name field; the favourites of a logbook in a list
// kept by the test's controller, as the logbook record keeps them.
class TTabsLayout : public TLENullLayout {
public:
    explicit TTabsLayout(TLogEingabeAM* w) : w_(w) {}
    enumLEFelderLayout LEFelderLayout() override { return layout; }
    TWinControl* GetEditMitNummerTag(Integer nr) override { return w_->Felder.Feld(nr); }
    Integer LayoutTabs_IndexVonEdit(TWinControl* feld) override {
        for (const TLEFeldDef& d : LEFeldTabelle())
            if (d.Nr == feld->Tag() && d.Nr > 0) return d.QSOFeld;
        return -1;
    }
    bool LayoutTabs_InFavoriten(TWinControl* feld) override { return feld == w_->Felder.ename; }
    void LayoutTabs_Aufbau() override { ++aufbau; }
    enumLEFelderLayout layout = eLEFelderLayoutTabs;
    int aufbau = 0;

private:
    TLogEingabeAM* w_;
};

class TFavCtrl : public IQSOFelderFavoritenAuswahlCtrl {
public:
    explicit TFavCtrl(std::vector<String>& l, int& gespeichert) : l_(l), gespeichert_(gespeichert) {}
    void InitDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) override {
        R.tsrechts = TLEStringListe(std::make_unique<TStringList>());
        for (const String& s : l_) R.tsrechts->Add(s);
    }
    void SpeichereDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R, Integer modus) override {
        EXPECT_EQ(modus, 1);
        l_.clear();
        for (Integer i = 0; i < R.tsrechts->Count(); ++i) l_.push_back((*R.tsrechts)[i]);
        ++gespeichert_;
    }
    void EntferneDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) override { R.tsrechts = TLEStringListe(); }

private:
    std::vector<String>& l_;
    int& gespeichert_;
};

TEST_F(LEZusatzTest, FavouritesChangeOnlyInTheTabsLayoutAndNeverTwice) {
    Oeffne();
    w->LEControlLayout = std::make_unique<TTabsLayout>(w.get());
    TTabsLayout& layout = static_cast<TTabsLayout&>(*w->LEControlLayout);
    std::vector<String> fav = {u"(02)  Call", u"(19)  Name"};
    int gespeichert = 0;
    LERechtsHooks().ErstelleFavoritenCtrl = [&](TdbProject*, enumShowLogWas) {
        return std::make_unique<TFavCtrl>(fav, gespeichert);
    };
    auto& f = w->Felder;
    // The QTH field (global number 20) sits outside the box: it can be added, once.
    ASSERT_TRUE(Rechtsklick(f.eqth));
    EXPECT_TRUE(Sichtbar("Eingabefeld zu Favoriten hinzufügen"));
    EXPECT_FALSE(Sichtbar("Eingabefeld aus Favoriten entfernen"));
    EXPECT_FALSE(Sichtbar("Feld tauschen"));
    EXPECT_TRUE(Sichtbar(StringToUtf8(Uebersetze(u"Reihenfolge bei Favoriten festlegen"))));
    ASSERT_TRUE(Rechtsklick(f.eqth, "Eingabefeld zu Favoriten hinzufügen"));
    ASSERT_EQ(fav.size(), 3u);
    EXPECT_EQ(StringToUtf8(fav[2].substr(0, 6)), "(20)  ");
    ASSERT_TRUE(Rechtsklick(f.eqth, "Eingabefeld zu Favoriten hinzufügen"));
    EXPECT_EQ(fav.size(), 3u);
    EXPECT_EQ(gespeichert, 2);
    EXPECT_EQ(layout.aufbau, 2);
    // The name field inside the box is removed; removing what is not there removes nothing.
    ASSERT_TRUE(Rechtsklick(f.ename));
    EXPECT_TRUE(Sichtbar("Eingabefeld aus Favoriten entfernen"));
    ASSERT_TRUE(Rechtsklick(f.ename, "Eingabefeld aus Favoriten entfernen"));
    EXPECT_EQ(fav, (std::vector<String>{u"(02)  Call", fav[1]}));
    ASSERT_TRUE(Rechtsklick(f.ename, "Eingabefeld aus Favoriten entfernen"));
    EXPECT_EQ(fav.size(), 2u);
    EXPECT_EQ(gespeichert, 4);
    // In another layout the commands do nothing at all.
    layout.layout = eLEFelderLayoutMax;
    w->menueFeld->SetTag(f.eqth->Tag());
    w->menueitemFeldHinzuClick(nullptr);
    EXPECT_EQ(gespeichert, 4);
    EXPECT_EQ(layout.aufbau, 4);
}

TEST_F(LEZusatzTest, OnlyAnEmptyFieldOfTheFavouritesBoxIsDraggedWithTheLeftButton) {
    Oeffne();
    w->LEControlLayout = std::make_unique<TTabsLayout>(w.get());
    TTabsLayout& layout = static_cast<TTabsLayout&>(*w->LEControlLayout);
    auto& f = w->Felder;
    struct Fall {
        TEdit* feld;
        const char16_t* text;
        TShiftState knopf;
        enumLEFelderLayout art;
        bool zieht;
    };
    for (const Fall& fall : {Fall{f.ename, u"", ssLeft, eLEFelderLayoutTabs, true},
                             Fall{f.ename, u"Hans", ssLeft, eLEFelderLayoutTabs, false},
                             Fall{f.ename, u"", 0, eLEFelderLayoutTabs, false},
                             Fall{f.eqth, u"", ssLeft, eLEFelderLayoutTabs, false},  // outside the box
                             Fall{f.ename, u"", ssLeft, eLEFelderLayoutMax, false}}) {
        SCOPED_TRACE(StringToUtf8(fall.feld->Name()) + " " + StringToUtf8(fall.text));
        layout.layout = fall.art;
        fall.feld->SetText(fall.text);
        auto bewege = fall.knopf ? kv::test::ZieheMaus : kv::test::BewegeMaus;
        if (fall.knopf) kv::test::DrueckeMaus(fall.feld, 5, 5);
        bewege(fall.feld, 8, 5);
        bewege(fall.feld, 90, 5);  // beyond the threshold
        EXPECT_EQ(fall.feld->Dragging(), fall.zieht);
        fall.feld->EndDrag(false);
        if (fall.knopf) kv::test::LasseMausLos(fall.feld, 90, 5);
    }
}

TEST_F(LEZusatzTest, NamesAreCapitalisedWhileTheCursorStays) {
    Setups().getWeitere()->GrossKlein = 1;
    Oeffne();
    TEdit* e = w->Felder.ename;
    e->SetText(String());
    TippeText(e, u"otto");
    EXPECT_EQ(StringToUtf8(e->Text()), StringToUtf8(Setups().FuncGrossKlein(u"otto")));
    EXPECT_EQ(e->SelStart(), 4);
    // Text written by the program is left alone.
    w->changegesperrt = true;
    e->SetText(u"emil");
    w->changegesperrt = false;
    EXPECT_EQ(e->Text(), u"emil");
}

TEST_F(LEZusatzTest, TheAcceleratorMessageReachesTheWindowOnlyWhenAllowed) {
    Oeffne();
    int gesehen = 0;
    auto alt = w->OldWindowProc;
    w->OldWindowProc = [&](TMessage& m) {
        if (m.Msg == CM_DIALOGCHAR) ++gesehen;
        if (alt) alt(m);
    };
    w->Perform(CM_DIALOGCHAR, 'O', 0);
    EXPECT_EQ(gesehen, 0);
    w->LEAccChar = true;
    w->Perform(CM_DIALOGCHAR, 'O', 0);
    EXPECT_EQ(gesehen, 1);
    w->LEAccChar = false;
    // Other messages pass.
    int andere = 0;
    w->OldWindowProc = [&](TMessage& m) {
        if (m.Msg == WM_APP + 1) ++andere;
        if (alt) alt(m);
    };
    w->Perform(WM_APP + 1, 0, 0);
    EXPECT_EQ(andere, 1);
    w->OldWindowProc = alt;
}

class TListen : public TLENullExtern {
public:
    void HoleListe(Integer nr) override { geholt.push_back(nr); }
    void HoleLDK() override { geholt.push_back(-1); }
    void showNotiz() override { geholt.push_back(-6); }
    void showCallbook() override { geholt.push_back(-8); }
    std::vector<Integer> geholt;
};

// The fetch item of the field menu and a double-click on the field open the field's list.
TEST_F(LEZusatzTest, TheFetchItemOpensEachFieldsOwnList) {
    TListen* l = nullptr;
    SetzeTeil(LETeileHooks().ErstelleExtern, l);
    Oeffne();
    ASSERT_NE(l, nullptr);
    TListen& listen = *l;
    auto& f = w->Felder;
    struct Fall {
        TEdit* feld;
        Integer liste;  // -1: the LDK pick
    };
    for (const Fall& fall : {Fall{f.estate, 26}, Fall{f.eIOTANr, 27}, Fall{f.eqslvia, 9}, Fall{f.edok_, 18},
                             Fall{f.eCounty, 25}, Fall{f.estn, 46}, Fall{f.eLDK_, -1}}) {
        SCOPED_TRACE(StringToUtf8(fall.feld->Name()));
        listen.geholt.clear();
        ASSERT_TRUE(Rechtsklick(fall.feld, "Eintrag aus Liste holen"));
        EXPECT_EQ(listen.geholt, std::vector<Integer>{fall.liste});
        if (fall.liste == -1) continue;  // the LDK field's double-click is its own
        listen.geholt.clear();
        kv::test::DoppelklickeMaus(fall.feld, 5, 5);
        Application->ProcessMessages();
        EXPECT_EQ(listen.geholt, std::vector<Integer>{fall.liste});
    }
    // "F8" and "F4..F7" open the call book and the notes once the start has run.
    for (int i = 0; i < 300 && !(w->wartimerstart && !w->timerstart2->Enabled()); ++i) Warte(20);
    ASSERT_TRUE(w->wartimerstart && !w->timerstart2->Enabled());
    listen.geholt.clear();
    w->btnLECallbook->Click();
    w->btnLENotiz->Click();
    EXPECT_EQ(listen.geholt, (std::vector<Integer>{-8, -6}));
}

class TTauschLayout : public TLENullLayout {
public:
    explicit TTauschLayout(TLogEingabeAM* w) : w_(w) {}
    TWinControl* GetEditMitNummerTag(Integer nr) override { return w_->Felder.Feld(nr); }
    void AnpassungLayout() override { ++anpassungen; }
    void EinFeldtausch(Integer nr) override { getauscht.push_back(nr); }
    int anpassungen = 0;
    std::vector<Integer> getauscht;

private:
    TLogEingabeAM* w_;
};

TEST_F(LEZusatzTest, TabOrderAndFieldSwapRedoTheLayoutAndTellEveryWindow) {
    Oeffne();
    w->LEControlLayout = std::make_unique<TTauschLayout>(w.get());
    TTauschLayout& layout = static_cast<TTauschLayout&>(*w->LEControlLayout);
    std::vector<TdbProject*> dialoge;
    LEZusatzHooks().TabReihenfolge = [&](TLogEingabeAM*, TdbProject* p) { dialoge.push_back(p); };
    ASSERT_TRUE(Rechtsklick(w->Felder.edok_, "Tabulatorreihenfolge"));
    EXPECT_EQ(dialoge, std::vector<TdbProject*>{logbuch});
    EXPECT_EQ(layout.anpassungen, 1);
    ASSERT_TRUE(Rechtsklick(w->Felder.edok_, "Feld tauschen"));
    EXPECT_EQ(layout.getauscht, std::vector<Integer>{18});
    Warte(50);
    EXPECT_EQ(meldungen, (std::vector<Integer>{3, 3}));
}

TEST_F(LEZusatzTest, TheLabelUnderThePointerTurnsMaroonUnlessItsFieldHasTheFocus) {
    Vorgabe().fonttextsize = 0;
    Oeffne();
    auto& f = w->Felder;
    TLabel* name = f.Label(f.ename);
    TLabel* qth = f.Label(f.eqth);
    f.ecall->SetFocus();
    Warte(10);
    w->ecallMouseEnter(f.ename);
    EXPECT_EQ(name->Font().Color(), clMaroon);
    // Another field under the pointer: the first label returns to navy.
    w->lecallMouseEnter(qth);
    w->ecallMouseEnter(f.eqth);
    EXPECT_EQ(name->Font().Color(), clNavy);
    EXPECT_EQ(qth->Font().Color(), clMaroon);
    // The logbook's own label colour once it gives a label font size.
    Vorgabe().fonttextsize = 9;
    Vorgabe().fonttextcolor = 0x123456;
    w->lecallMouseLeave(qth);
    EXPECT_EQ(qth->Font().Color(), TColor(0x123456));
    // The label of the focused field is red and stays so.
    f.ename->SetFocus();
    Warte(10);
    EXPECT_EQ(name->Font().Color(), clRed);
    w->ecallMouseEnter(f.ename);
    EXPECT_EQ(name->Font().Color(), clRed);
}

TEST(LEWort, TheWordAroundTheCursorEndsAtBlanksAndCommas) {
    struct Fall {
        const char16_t* text;
        Integer pos;
        const char16_t* wort;
    };
    for (const Fall& f : {Fall{u"QSL via DL1ABC, direct", 10, u"DL1ABC"}, Fall{u"via,EA5XX only", 6, u"EA5XX"},
                          Fall{u"DL1ABC,\r\nEA5XX", 9, u"EA5XX"}, Fall{u"", 0, u""}, Fall{u"abc", 99, u"abc"}}) {
        EXPECT_EQ(TLogEingabeAM::WortAnPosition(f.text, f.pos), String(f.wort)) << StringToUtf8(f.text);
    }
}

}  // namespace

TEST_F(LEZusatzTest, ALeftFieldsLabelGetsBackItsColourStyleAndSize) {
    Vorgabe().fonttextsize = 0;
    Oeffne();
    auto& f = w->Felder;
    struct Vorher {
        TLabel* label;
        TColor farbe;
        TFontStyles stil;
        Integer groesse;
        Integer oben;
    };
    std::vector<Vorher> vorher;
    for (TEdit* e : {static_cast<TEdit*>(f.ecall), static_cast<TEdit*>(f.eDate), static_cast<TEdit*>(f.ename)}) {
        TLabel* l = f.Label(e);
        vorher.push_back({l, l->Font().Color(), l->Font().Style(), l->Font().Size(), l->Top()});
    }
    // Through the three fields and on to the QTH; every label left behind is as it was.
    for (TEdit* e : {static_cast<TEdit*>(f.ecall), static_cast<TEdit*>(f.eDate), static_cast<TEdit*>(f.ename),
                     static_cast<TEdit*>(f.eqth)}) {
        e->SetFocus();
        Warte(10);
    }
    EXPECT_EQ(f.Label(f.eqth)->Font().Color(), clRed);
    for (const Vorher& v : vorher) {
        SCOPED_TRACE(StringToUtf8(v.label->Name()));
        EXPECT_EQ(v.label->Font().Color(), v.farbe);
        EXPECT_EQ(v.label->Font().Style(), v.stil);
        EXPECT_EQ(v.label->Font().Size(), v.groesse);
        EXPECT_EQ(v.label->Top(), v.oben);
    }
}
