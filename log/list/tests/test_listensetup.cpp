// The column setup of the two selection lists on the running program's logbook and layout
// settings: headings are never taken, drags between and within the lists, the 52 stored places,
// an emptied list, OK only with a list chosen, both lists stored.
#include "common/liste_umgebung.h"

#include "core/settings/setups.h"
#include "entry/settings/spalten_auswahl.h"
#include "log/list/listensetup.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class ListensetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::ListeLogbuch();
        ASSERT_NE(logbuch, nullptr);
        layoutAlt_ = *Setups().getLayout();
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (auto* f = dynamic_cast<TAuswahlQSOListensetupFormKv4*>(r.Form); f && imDialog) a.Result = imDialog(*f);
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        Setups().setLayout(layoutAlt_);
    }
    bool Lauf() {
        TAuswahlQSOListensetupCtrl c(nullptr, logbuch, eShowLabelQSO);
        return c.Execute();
    }
    static Integer Zeile(TListBox* l, bool ueberschrift) {
        for (Integer i = 0; i < l->Items().Count(); ++i)
            if ((l->Items()[i].find(u'(') == String::npos) == ueberschrift) return i;
        return -1;
    }
    static std::vector<Integer> Nummern(TListBox* l) {
        std::vector<Integer> r;
        for (Integer i = 0; i < l->Items().Count(); ++i) r.push_back(SpaltenNummerAusEintrag(l->Items()[i]));
        return r;
    }
    // A drag with the mouse from row `von` of `quelle` to the point of `ziel`.
    static void Ziehe(TListBox* quelle, Integer von, TListBox* ziel, TPoint p) {
        quelle->SetItemIndex(von);
        const TRect r = quelle->ItemRect(von);
        kv::test::DrueckeMaus(quelle, r.Left + 5, r.Top + 2);
        kv::test::ZieheMaus(quelle, r.Left + 15, r.Top + 12);
        kv::test::ZieheMaus(ziel, p.X, p.Y);
        kv::test::LasseMausLos(ziel, p.X, p.Y);
        kv::test::ListeWarte(20);
    }
    static void Waehle(TAuswahlQSOListensetupFormKv4& f, Integer liste) {
        f.ComboWer->SetItemIndex(liste);
        f.ComboWerChange();
    }

    TdbProject* logbuch = nullptr;
    std::function<TModalResult(TAuswahlQSOListensetupFormKv4&)> imDialog;

private:
    ToSetupLayout layoutAlt_;
    TDialogResponder alt_;
};

TEST_F(ListensetupTest, HeadingsAreNeverTakenAndEntriesMoveByDragging) {
    imDialog = [](TAuswahlQSOListensetupFormKv4& f) {
        EXPECT_EQ(f.ComboWer->ItemIndex(), -1);
        EXPECT_FALSE(f.ListeRechtsLB->Visible());
        EXPECT_FALSE(f.ListeRechtsQSO->Visible());
        Waehle(f, 0);
        EXPECT_TRUE(f.ListeRechtsLB->Visible());
        EXPECT_FALSE(f.ListeRechtsQSO->Visible());
        TListBox* r = f.ListeRechtsLB;
        r->Items().Clear();
        const Integer kopf = Zeile(f.ListeLinks, true);
        const Integer feld = Zeile(f.ListeLinks, false);
        EXPECT_GE(kopf, 0);
        EXPECT_GE(feld, 0);
        if (kopf >= 0) {
            f.ListeLinks->SetItemIndex(kopf);
            f.btnLinksRechtsClick();
            Ziehe(f.ListeLinks, kopf, r, TPoint{20, 20});
            EXPECT_EQ(r->Items().Count(), 0);
        }
        // The arrow, then twice by dragging: the same field may stand more than once.
        f.ListeLinks->SetItemIndex(feld);
        f.btnLinksRechtsClick();
        Ziehe(f.ListeLinks, feld + 1, r, TPoint{20, 20});
        Ziehe(f.ListeLinks, feld + 2, r, TPoint{20, 20});
        const std::vector<Integer> n = Nummern(r);
        EXPECT_EQ(n.size(), 3u);
        if (n.size() != 3) return mrCancel;
        // Onto a row: there; below the last row: the end.
        Ziehe(r, 2, r, TPoint{20, r->ItemRect(0).Top + 2});
        EXPECT_EQ(Nummern(r), (std::vector<Integer>{n[2], n[0], n[1]}));
        Ziehe(r, 0, r, TPoint{20, r->ClientRect().Bottom - 3});
        EXPECT_EQ(Nummern(r), (std::vector<Integer>{n[0], n[1], n[2]}));
        // "Löschen" takes the selected entry and selects the one now in its place.
        r->SetItemIndex(2);
        f.BitBtn1Click();
        EXPECT_EQ(Nummern(r), (std::vector<Integer>{n[0], n[1]}));
        EXPECT_EQ(r->ItemIndex(), 1);
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env)
            EXPECT_TRUE(SaveFormScreenshot(&f, u"auswahl_listensetup"));
        return mrCancel;
    };
    EXPECT_FALSE(Lauf());
}

TEST_F(ListensetupTest, OkNeedsAListAndStoresBothListsWithinFiftyTwoPlaces) {
    ToSetupLayout l = *Setups().getLayout();
    l.spalten.LabelLinksSpaltenIndexe = SpaltenAusListe(TStringList{});
    l.spalten.LabelLinksSpaltenIndexe[0] = 2;
    l.spalten.LabelLinksSpaltenIndexe[1] = 1;
    Setups().setLayout(l);
    imDialog = [](TAuswahlQSOListensetupFormKv4& f) {
        EXPECT_EQ(Nummern(f.ListeRechtsLB), (std::vector<Integer>{2, 1}));
        f.btnendekv4->Click();
        EXPECT_EQ(f.ModalResult(), mrNone);  // no list chosen: the dialog stays open
        Waehle(f, 1);
        TStrings& q = f.ListeRechtsQSO->Items();
        q.Clear();
        q.Add(u"(100)  Hundert");
        const Integer feld = Zeile(f.ListeLinks, false);
        f.ListeLinks->SetItemIndex(feld);
        for (int i = 0; i < 52; ++i) f.btnLinksRechtsClick();
        EXPECT_EQ(q.Count(), 53);
        Waehle(f, 0);
        f.BitBtn2Click();  // the left list emptied: its standard columns
        EXPECT_EQ(f.ListeRechtsLB->Items().Count(), 0);
        f.btnendekv4->Click();
        return mrNone;
    };
    ASSERT_TRUE(Lauf());
    const auto& s = Setups().getLayout()->spalten;
    for (Byte b : s.LabelLinksSpaltenIndexe) ASSERT_EQ(b, 0);
    EXPECT_EQ(s.LabelRechtsSpaltenIndexe[0], 100);
    for (std::size_t i = 1; i < 52; ++i) EXPECT_GT(s.LabelRechtsSpaltenIndexe[i], 0) << i;
    EXPECT_EQ(s.LabelRechtsSpaltenIndexe.size(), 52u);
    // Read back, the emptied list shows its standard columns.
    TStringList ts;
    AuswahlQSOListensetupFkt().GetListeZuvuzev(logbuch, ts);
    EXPECT_GT(ts.Count(), 0);

    imDialog = [](TAuswahlQSOListensetupFormKv4& f) {
        Waehle(f, 1);
        f.BitBtn2Click();
        Word esc = 27;
        f.OnKeyDown(&f, esc, 0);  // Esc cancels: nothing stored
        return mrNone;
    };
    EXPECT_FALSE(Lauf());
    EXPECT_EQ(Setups().getLayout()->spalten.LabelRechtsSpaltenIndexe[0], 100);
}

}  // namespace
