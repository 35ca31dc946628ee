// kv-test-lock: keyring (an OK of the dialog stores the call-book passwords of the test keyring)
// The mode choice dialog and the page "Modi" of the settings dialog, on Qt's offscreen platform with
// the real mode object: the lists, storing and cancelling the table, dragging within the right
// list, the 20-mode limit, the rows of the page, renaming, further names and the parent groups.
#include "test_einstellungen_daten_fixture.h"

#include "settings/seite_modi.h"
#include "ui/layout/layout_basis.h"

#include <algorithm>


namespace {

using namespace kvtest_einst;

class ModiAuswahl : public DatenTest {
protected:
    bool Auswahl(std::function<Integer(TEinstellungenModiAuswahlForm&)> f) {
        aufModi = std::move(f);
        TEinstellungenModiAuswahlCtrl c(Application);
        return c.Execute();
    }
    static Integer Zaehle(const std::vector<std::string>& v, const std::string& s) {
        return Integer(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(ModiAuswahl, AnEmptyTableOpensWithTheStandardModesAndTheFurtherNamesSplitIntoTheLeftList) {
    Modi().ClearModiZusTab();
    Modi().ClearModiZus();
    Modi().AddModiZus(u"A;;B", 0);
    Modi().AddModiZus(u"C;", 1);
    Modi().setModeRTTY(u"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY");
    std::vector<std::string> links, rechts;
    const bool ok = Auswahl([&](TEinstellungenModiAuswahlForm& f) {
        links = Eintraege(f.ListeLinks);
        rechts = Eintraege(f.ListeRechtsLB);
        SaveFormScreenshot(&f, u"einstellungen_modi_auswahl");
        f.BitBtn2Click();  // a change that Cancel drops
        return Integer(mrCancel);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(rechts, (std::vector<std::string>{"CW", "SSB", "AM", "FM", "RTTY", "AMTOR", "PACTOR", "FAX", "ATV", "SSTV",
                                                U(Uebersetze(u"sonstige")), "PSK", "PACKET"}));
    EXPECT_EQ(Zaehle(links, "A"), 1);
    EXPECT_EQ(Zaehle(links, "B"), 1);
    EXPECT_EQ(Zaehle(links, "C"), 1);
    EXPECT_EQ(Zaehle(links, ""), 1);  // from "A;;B"; "C;" adds no empty last entry
    EXPECT_EQ(Zaehle(links, "RTTY"), 1);
    EXPECT_EQ(Zaehle(links, U(Modi().getModeRTTY())), 0);
    EXPECT_TRUE(std::is_sorted(links.begin(), links.end()));
    EXPECT_TRUE(Tabelle().empty());
}

TEST_F(ModiAuswahl, OKStoresEachModeOnceAndCancelRestoresTheKeptSlots) {
    Modi().ClearModiZusTab();
    for (const char16_t* m : {u"FM", u"CW"}) Modi().AddModiZusTab(m);
    EXPECT_TRUE(Auswahl([](TEinstellungenModiAuswahlForm& f) {
        EXPECT_EQ(Eintraege(f.ListeRechtsLB), (std::vector<std::string>{"FM", "CW"}));
        f.ListeRechtsLB->Items().Clear();
        for (const char16_t* m : {u"CW", u"SSB", u"CW", u""}) f.ListeRechtsLB->Items().Add(m);
        f.btnEndekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_EQ(Tabelle(), (std::vector<std::string>{"CW", "SSB"}));
    // Through the controller of the settings dialog: a cancelled choice leaves the table.
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    aufModi = [](TEinstellungenModiAuswahlForm& f) {
        f.BitBtn3Click();
        return Integer(mrCancel);
    };
    c.ModiTabelle();
    EXPECT_EQ(Tabelle(), (std::vector<std::string>{"CW", "SSB"}));
    EXPECT_EQ(modiDialoge, 2);
}

TEST_F(ModiAuswahl, EntriesMoveByDraggingWithinTheRightListAndTheLeftListTakesNoDrop) {
    Modi().ClearModiZusTab();
    for (const char16_t* m : {u"CW", u"SSB", u"FM"}) Modi().AddModiZusTab(m);
    Auswahl([](TEinstellungenModiAuswahlForm& f) {
        f.Show();
        Application->ProcessMessages();
        TListBox* r = f.ListeRechtsLB;
        auto ziehe = [&](TControl* nach, const TPoint& von, const TPoint& bis) {
            kv::test::DrueckeMaus(r, von.X, von.Y);
            kv::test::ZieheMaus(r, von.X, von.Y + 12);
            kv::test::ZieheMaus(nach, bis.X, bis.Y);
            kv::test::LasseMausLos(nach, bis.X, bis.Y);
            kv::test::WarteEinstellungen(20);
        };
        const TRect erste = r->ItemRect(0), letzte = r->ItemRect(2);
        // "CW" dropped below the last entry goes to the end.
        ziehe(r, TPoint{erste.Left + 10, erste.Top + 3}, TPoint{letzte.Left + 10, letzte.Bottom + 40});
        EXPECT_EQ(Eintraege(r), (std::vector<std::string>{"SSB", "FM", "CW"}));
        // "CW" dropped on "SSB" takes its place.
        ziehe(r, TPoint{letzte.Left + 10, letzte.Top + 3}, TPoint{erste.Left + 10, erste.Top + 3});
        EXPECT_EQ(Eintraege(r), (std::vector<std::string>{"CW", "SSB", "FM"}));
        // Dropped on the left list: nothing leaves the right one.
        ziehe(f.ListeLinks, TPoint{erste.Left + 10, erste.Top + 3}, TPoint{20, 20});
        EXPECT_EQ(Eintraege(r), (std::vector<std::string>{"CW", "SSB", "FM"}));
        // A left entry dragged over goes to the end, as the arrow does.
        const Integer am = f.ListeLinks->Items().IndexOf(u"AM");
        f.ListeLinks->SetItemIndex(am);
        const TRect a = f.ListeLinks->ItemRect(am);
        kv::test::DrueckeMaus(f.ListeLinks, a.Left + 10, a.Top + 3);
        kv::test::ZieheMaus(f.ListeLinks, a.Left + 10, a.Top + 15);
        kv::test::ZieheMaus(r, 20, 5);
        kv::test::LasseMausLos(r, 20, 5);
        kv::test::WarteEinstellungen(20);
        EXPECT_EQ(Eintraege(r), (std::vector<std::string>{"CW", "SSB", "FM", "AM"}));
        f.Hide();
        return Integer(mrCancel);
    });
}

TEST_F(ModiAuswahl, TheRightListRefusesATwentyFirstModeWithANotice) {
    Modi().ClearModiZusTab();
    for (Integer i = 1; i <= 20; ++i) Modi().AddModiZusTab(u"M" + IntToStr(i));
    Auswahl([this](TEinstellungenModiAuswahlForm& f) {
        auto waehle = [&](const char16_t* m) {
            f.ListeLinks->SetItemIndex(f.ListeLinks->Items().IndexOf(m));
            kv::test::KlickeMaus(f.btnLinksRechts, 10, 10);
        };
        waehle(u"CW");
        EXPECT_EQ(f.ListeRechtsLB->Items().Count(), 20);
        EXPECT_TRUE(MeldungMit(u"20"));
        // A repeat of a mode that is there, or one after a deletion, is taken.
        meldungen.clear();
        f.ListeRechtsLB->SetItemIndex(19);
        f.BitBtn1Click();
        EXPECT_EQ(f.ListeRechtsLB->ItemIndex(), 18);
        waehle(u"CW");
        waehle(u"CW");
        EXPECT_EQ(f.ListeRechtsLB->Items().Count(), 21);
        EXPECT_TRUE(meldungen.empty());
        f.btnEndekv4->Click();
        return Integer(mrNone);
    });
    const auto t = Tabelle();
    ASSERT_EQ(t.size(), 20u);
    EXPECT_EQ(t[18], "M19");
    EXPECT_EQ(t[19], "CW");
}

// --- The page

class ModiSeite : public DatenTest {
protected:
    bool AufModi(std::function<Integer(TEinstellungenKVForm&, TEinstellungenKVFormModi&)> f,
                 enumProgEinstellungStart start = eProgEinstStartModi) {
        return AufSeite<TEinstellungenKVFormModi>(start, eSeiteModi, std::move(f));
    }
};

TEST_F(ModiSeite, TheRowsShowGroupsAndSingleModesAndRenamesAndFurtherNamesShowAtOnce) {
    Modi().ClearModiZus();
    Modi().setModeRTTY(u"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY");
    AufModi([this](TEinstellungenKVForm& d, TEinstellungenKVFormModi& s) {
        EXPECT_EQ(U(s.gruppe[4]->Caption()), "RTTY");
        EXPECT_EQ(U(s.einzelmodi[4]->Caption()), "RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY");
        EXPECT_EQ(U(s.einzelmodi[1]->Caption()), "SSB, USB, LSB");
        EXPECT_EQ(U(s.einzelmodi[10]->Caption()), "");  // "sonstige" without further names
        // The page's buttons take the main colour style where window styles are off.
        EXPECT_EQ(U(s.qkBitBtn20->StyleName()), LayoutObjekt().UseThemes() ? "" : "KV7 Color Main");
        SaveFormScreenshot(&d, u"einstellungen_modi");
        // Further names for CW and "sonstige".
        eingaben = {String(u"A1;CWX"), String(u"OLIVIA")};
        kv::test::KlickeMaus(s.zusatz[0], 5, 5);
        kv::test::KlickeMaus(s.zusatz[10], 5, 5);
        EXPECT_EQ(U(s.einzelmodi[0]->Caption()), "CW, A1;CWX ,...");
        EXPECT_EQ(U(s.einzelmodi[10]->Caption()), "OLIVIA ,...");
        // A rename without a comma shows in both columns; an empty one keeps the old name, and
        // Cancel as well.
        eingaben = {String(u"DIGI"), String(u""), String(u"  "), std::nullopt};
        kv::test::KlickeMaus(s.umbenennen[0], 5, 5);
        EXPECT_EQ(U(s.gruppe[4]->Caption()), "DIGI");
        EXPECT_EQ(U(s.einzelmodi[4]->Caption()), "DIGI");
        kv::test::KlickeMaus(s.umbenennen[0], 5, 5);
        kv::test::KlickeMaus(s.umbenennen[0], 5, 5);
        kv::test::KlickeMaus(s.umbenennen[0], 5, 5);
        EXPECT_EQ(U(Modi().getModeRTTY()), "DIGI");
        EXPECT_EQ(U(s.gruppe[4]->Caption()), "DIGI");
        return Integer(mrCancel);
    });
    ASSERT_EQ(eingabeFragen.size(), 6u);
    EXPECT_EQ(eingabeFragen[0], U(Uebersetze(u"Modi editieren (mit Semikolon trennen)") + u"|" + Uebersetze(u"CW") +
                                  u": " + Uebersetze(u"weitere Modi oder -Schreibweisen hinzufügen:") + u"|"));
    EXPECT_EQ(eingabeFragen[3], U(Uebersetze(u"Modi editieren") + u"|" + Uebersetze(u"Name der Modegruppe ändern:") +
                                  u"|DIGI"));
    // The rename stays although the dialog was cancelled; the further names were not stored.
    EXPECT_EQ(U(Modi().getModeRTTY()), "DIGI");
    EXPECT_EQ(U(Modi().GetModiZus(0)), "");
}

TEST_F(ModiSeite, OtherGroupsShowAsMixedAndSaveAsOtherButOnlyWhenThePageWasFilled) {
    Modi().SetModeGruppe(Char(101), eModeGruppeFM);
    Modi().SetModeGruppe(Char(102), eModeGruppeFT8FT4);
    Modi().SetModeGruppe(Char(103), eModeGruppeNotDef);
    Modi().SetModeGruppe(Char(104), eModeGruppePhone);
    // OK before the page was made keeps every group, and so does a page made in the background
    // but never shown.
    EXPECT_TRUE(Lauf(eProgEinstStartNone, OK));
    ASSERT_TRUE(KV7Fkt(eKV7FktSpeed));
    EXPECT_TRUE(Lauf(eProgEinstStartNone, [](TEinstellungenKVForm& d) {
        for (int i = 0; i < 100 && !d.seitenformen[eSeiteModi]; ++i) kv::test::WarteEinstellungen(10);
        EXPECT_NE(d.seitenformen[eSeiteModi], nullptr);
        return OK(d);
    }));
    EXPECT_EQ(Modi().GetModeGruppe(Char(101)), eModeGruppeFM);
    EXPECT_EQ(Modi().GetModeGruppe(Char(102)), eModeGruppeFT8FT4);
    EXPECT_EQ(Modi().GetModeGruppe(Char(103)), eModeGruppeNotDef);
    EXPECT_TRUE(AufModi([](TEinstellungenKVForm& d, TEinstellungenKVFormModi& s) {
        for (TComboBox* c : {s.cbModiRTTY, s.cbModiAmtor, s.cbModiPaktor}) EXPECT_EQ(c->ItemIndex(), 3);
        EXPECT_EQ(s.cbModiFax->ItemIndex(), 1);
        s.cbModiATV->SetItemIndex(2);
        return OK(d);
    }));
    for (Integer c : {101, 102, 103}) EXPECT_EQ(Modi().GetModeGruppe(Char(c)), eModeGruppeSonst) << c;
    EXPECT_EQ(Modi().GetModeGruppe(Char(104)), eModeGruppePhone);
    EXPECT_EQ(Modi().GetModeGruppe(Char(105)), eModeGruppeDigi);
}

TEST_F(ModiSeite, OpenedForTheModeTableItRunsTheTableOnceAndClosesWithOKEitherWay) {
    for (const bool bestaetigt : {true, false}) {
        SCOPED_TRACE(bestaetigt);
        Modi().ClearModiZusTab();
        for (const char16_t* m : {u"CW", u"SSB"}) Modi().AddModiZusTab(m);
        modiDialoge = 0;
        aufModi = [bestaetigt](TEinstellungenModiAuswahlForm& f) {
            f.ListeRechtsLB->Items().Insert(0, u"FT8");
            return Integer(bestaetigt ? mrOk : mrCancel);
        };
        const bool ok = Lauf(eProgEinstStartModiReihenfolge, [this](TEinstellungenKVForm& d) {
            EXPECT_EQ(d.AktiveSeite(), eSeiteModi);
            for (int i = 0; i < 100 && modiDialoge == 0; ++i) kv::test::WarteEinstellungen(10);
            kv::test::WarteEinstellungen(50);
            return Integer(d.ModalResult());
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(modiDialoge, 1);
        EXPECT_EQ(Tabelle(), bestaetigt ? (std::vector<std::string>{"FT8", "CW", "SSB"})
                                        : (std::vector<std::string>{"CW", "SSB"}));
    }
    // Opened on the page itself, the button leaves the dialog open.
    modiDialoge = 0;
    aufModi = [](TEinstellungenModiAuswahlForm&) { return Integer(mrOk); };
    AufModi([this](TEinstellungenKVForm& d, TEinstellungenKVFormModi& s) {
        kv::test::KlickeMaus(s.qkBitBtn20, 5, 5);
        EXPECT_EQ(modiDialoge, 1);
        EXPECT_EQ(d.ModalResult(), mrNone);
        return Integer(mrCancel);
    });
}

}  // namespace
