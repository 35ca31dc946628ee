#include "entry/layout/le_feldtausch_dialog.h"
#include "foundation/dictionary.h"
#include "entry/layout/tests/test_layout_fixture.h"
#include "entry/window/le_felder.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// The window's own swap fields: SAT (slot 1), IOTA and State (both slot 7) on the editor, the
// further call fields M1 to M3 on their page (M3 switched off: a field switched off is no candidate).
class FeldtauschTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.Hinweis = [this](const String&, const String& ueberschrift, const String&, bool, bool c) {
            hinweise.push_back(ueberschrift);
            return c;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        SetMessageDialogHooks(alteHooks_);
        LayoutTest::TearDown();
    }
    void Baue() {
        std::fill(std::begin(Vorgabe().feldtausch_std), std::end(Vorgabe().feldtausch_std), 0);
        std::fill(std::begin(Vorgabe().feldtausch_easy), std::end(Vorgabe().feldtausch_easy), 0);
        Oeffne();
        sat = w->Felder.esat_;
        iota = w->Felder.eIOTANr;
        staat = w->Felder.estate;
        m1 = w->Felder.eM[0];
        m2 = w->Felder.eM[1];
        m3 = w->Felder.eM[2];
        seite = w->Felder.Seite(eLESeiteCallM);
        ASSERT_EQ(K(u"paneltabweiterecallM"), seite);
        for (TqkEdit* e : {sat, iota, staat}) ASSERT_EQ(e->Parent(), Editor());
        for (TqkEdit* e : {m1, m2, m3}) ASSERT_EQ(e->Parent(), seite);
        m3->SetVisible(false);
    }
    // Runs a dialog with `schritt` applied to the shown form.
    static bool Zeige(TLEFeldertauschCtrl& c, const std::function<void(TLEFeldertauschForm&)>& schritt,
                      const char* bild = nullptr) {
        SetFormShownHook([&](TCustomForm* f) {
            auto* d = dynamic_cast<TLEFeldertauschForm*>(f);
            if (!d) return;
            if (bild && std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(d, Utf8ToString(bild));
            schritt(*d);
        });
        const bool ok = c.Execute();
        SetFormShownHook(nullptr);
        return ok;
    }
    static std::vector<String> Zeilen(TListBox* l) {
        std::vector<String> r;
        for (Integer i = 0; i < l->Items().Count(); ++i) r.push_back(l->Items().Strings(i));
        return r;
    }
    static Integer Index(TListBox* l, Integer nr) {
        for (Integer i = 0; i < l->Items().Count(); ++i)
            if (LEFeldtauschNummer(l->Items().Strings(i)) == nr) return i;
        return -1;
    }
    // Drags the entry with field number `von` of `quelle` onto the entry `nach` of `ziel`.
    static void Ziehe(TLEFeldertauschForm& d, TListBox* quelle, Integer von, TListBox* ziel, Integer nach) {
        quelle->SetItemIndex(Index(quelle, von));
        const TRect r = ziel->ItemRect(Index(ziel, nach));
        const Integer x = r.Left + 4, y = (r.Top + r.Bottom) / 2;
        if (ziel == d.listerechts)
            d.listerechtsDragDrop(quelle, x, y);
        else
            d.listelinksDragDrop(quelle, x, y);
    }

    TqkEdit *sat = nullptr, *iota = nullptr, *staat = nullptr, *m1 = nullptr, *m2 = nullptr, *m3 = nullptr;
    TPanel* seite = nullptr;
    std::vector<String> hinweise;

private:
    TMessageDialogHooks alteHooks_;
};

}  // namespace

TEST(LEFeldtauschZeile, CaptionWithoutAmpersandsAndTheNumberAfterTheLastBracket) {
    EXPECT_EQ(LEFeldtauschZeile(u"D&OK", 18), u"DOK                 (018)");
    const String z = LEFeldtauschZeile(u"M2 (Bem.)", 109);
    EXPECT_EQ(LEFeldtauschNummer(z), 109);
    EXPECT_EQ(LEFeldtauschNummer(u"ohne Nummer"), 0);
}

TEST_F(FeldtauschTest, TheListsHoldTheEditorsSlotFieldsAndTheVisibleFurtherFields) {
    Baue();
    TStringList ed, weit, ziel;
    LEFeldertauschFkt().GetFelder(w.get(), ed, weit, ziel, true);
    EXPECT_EQ(ed.Count(), 11);
    // The narrow editor shows its captions inside the fields: the entries still name them.
    EXPECT_GE(ed.IndexOf(LEFeldtauschZeile(u"IOTA", 29)), 0);
    for (Integer i = 0; i < ed.Count(); ++i) EXPECT_NE(ed.Strings(i)[0], u' ') << StringToUtf8(ed.Strings(i));
    EXPECT_EQ(weit.Count(), 23);  // M3 is hidden
    EXPECT_GE(weit.IndexOf(LEFeldtauschZeile(u"M2", 109)), 0);
    EXPECT_LT(weit.IndexOf(LEFeldtauschZeile(u"M3", 110)), 0);
    EXPECT_EQ(ziel.Count(), 23);
    LEFeldertauschFkt().GetFelder(w.get(), ed, weit, ziel, false);
    EXPECT_EQ(ziel.Count(), 11);  // from a further field: the editor's fields are the targets
}

TEST_F(FeldtauschTest, DropsRecordSwapsCancelPutsThePresetsBackAndOkInTheSettingsStoresThem) {
    Baue();
    const TLogVorgabe vorher = Vorgabe();
    TLEFeldertauschCtrl c;
    c.init(w.get(), true, eLEFelderLayoutEasy, true, logbuch);
    EXPECT_FALSE(Zeige(c, [&](TLEFeldertauschForm& d) {
        EXPECT_FALSE(d.tabein->TabVisible());
        EXPECT_EQ(d.pages->ActivePage(), d.taballe);
        Ziehe(d, d.listelinks, 13, d.listerechts, 108);
        EXPECT_EQ(Vorgabe().feldtausch_easy[0], 108);   // at once, in memory
        EXPECT_EQ(Vorgabe().feldtausch_std[0], 0);      // only the layout's own table
        EXPECT_GE(Index(d.listelinks, 108), 0);         // the entries changed places
        EXPECT_GE(Index(d.listerechts, 13), 0);
        Ziehe(d, d.listerechts, 109, d.listelinks, 29);
        EXPECT_EQ(Vorgabe().feldtausch_easy[6], 109);
        d.btnabbruchkv4->Click();
    }));
    EXPECT_EQ(0, std::memcmp(&Vorgabe(), &vorher, sizeof(TLogVorgabe)));

    EXPECT_TRUE(Zeige(c, [&](TLEFeldertauschForm& d) {
        Ziehe(d, d.listelinks, 13, d.listerechts, 109);
        d.btnEndekv4->Click();  // no selection needed on this page
    }, "entry_feldtausch_dialog_alle"));
    EXPECT_EQ(c.GetAusgewaehlt(), 0);
    TdbProject kopie(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(kopie.FindeNr(logbuch->autore()));
    EXPECT_EQ(kopie.neuRecProject().LogVorgabe.feldtausch_easy[0], 109);
}

TEST_F(FeldtauschTest, AFieldNoLongerInTheEditorIsNotRecordedAndItsEntriesStay) {
    Baue();
    TLEFeldertauschCtrl c;
    c.init(w.get(), true, eLEFelderLayoutMax, true, logbuch);
    Zeige(c, [&](TLEFeldertauschForm& d) {
        Ziehe(d, d.listelinks, 13, d.listerechts, 108);
        EXPECT_EQ(Vorgabe().feldtausch_std[0], 108);
        // M1 now stands in the editor list, but the editor does not hold it yet.
        const std::vector<String> links = Zeilen(d.listelinks), rechts = Zeilen(d.listerechts);
        Ziehe(d, d.listelinks, 108, d.listerechts, 109);
        EXPECT_EQ(Zeilen(d.listelinks), links);
        EXPECT_EQ(Zeilen(d.listerechts), rechts);
        EXPECT_EQ(Vorgabe().feldtausch_std[0], 108);
        EXPECT_EQ(hinweise, std::vector<String>{Uebersetze(u"Eingabefeld nicht gefunden")});
        // A drop beside every entry changes nothing.
        d.listelinks->SetItemIndex(0);
        d.listerechtsDragDrop(d.listelinks, 5, 5000);
        EXPECT_EQ(Zeilen(d.listerechts), rechts);
        d.btnabbruchkv4->Click();
    });
}

TEST_F(FeldtauschTest, TheOneFieldPageNeedsAChoiceAndStandardClearsTheLayoutsSwaps) {
    Baue();
    Vorgabe().feldtausch_std[0] = 108;
    Vorgabe().feldtausch_std[6] = 109;
    Vorgabe().feldtausch_easy[0] = 110;
    TLEFeldertauschCtrl c;
    c.init(w.get(), true, eLEFelderLayoutMax, false, logbuch);
    EXPECT_TRUE(Zeige(c, [&](TLEFeldertauschForm& d) {
        EXPECT_EQ(d.pages->ActivePage(), d.tabein);
        EXPECT_EQ(d.Liste->Items().Count(), 23);  // the further fields
        d.btnEndekv4->Click();
        EXPECT_EQ(d.ModalResult(), mrNone);       // nothing chosen: the dialog stays
        d.btnstandard->Click();
    }, "entry_feldtausch_dialog_ein"));
    EXPECT_EQ(c.GetAusgewaehlt(), 0);
    EXPECT_EQ(Vorgabe().feldtausch_std[0], 0);
    EXPECT_EQ(Vorgabe().feldtausch_std[6], 0);
    EXPECT_EQ(Vorgabe().feldtausch_easy[0], 110);  // another layout's table stays
}

TEST_F(FeldtauschTest, TheFieldMenuSwapStoresTheSlotAndTheNextPassShowsIt) {
    Baue();
    TLEControlLayout l(*w);
    l.LEFelderLayout_ = eLEFelderLayoutMax;
    // From the editor field: the further field chosen takes its slot.
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TLEFeldertauschForm*>(f);
        if (!d) return;
        d->Liste->SetItemIndex(Index(d->Liste, 108));
        d->Liste->OnDblClick(d->Liste);
    });
    l.EinFeldtausch(13);
    EXPECT_EQ(Vorgabe().feldtausch_std[0], 108);
    EXPECT_EQ(m1->Parent(), Editor());
    EXPECT_EQ(m1->Tag2(), 1);
    EXPECT_EQ(sat->Parent(), seite);
    {
        TdbProject kopie(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(kopie.FindeNr(logbuch->autore()));
        EXPECT_EQ(kopie.neuRecProject().LogVorgabe.feldtausch_std[0], 108);
    }
    // From a further field: the editor field chosen gives up its slot (7: the first of its two).
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TLEFeldertauschForm*>(f);
        if (!d) return;
        d->Liste->SetItemIndex(Index(d->Liste, 29));
        d->btnEndekv4->Click();
    });
    l.EinFeldtausch(109);
    SetFormShownHook(nullptr);
    EXPECT_EQ(Vorgabe().feldtausch_std[6], 109);
    EXPECT_EQ(m2->Parent(), Editor());
    EXPECT_EQ(iota->Parent(), seite);
    EXPECT_EQ(staat->Parent(), Editor());  // the second field of slot 7 keeps its place
    EXPECT_EQ(staat->Tag2(), 7);
    // Every further pass resolves slot 7 the same way.
    l.AnpassungLayout();
    EXPECT_EQ(iota->Parent(), seite);
    EXPECT_EQ(staat->Parent(), Editor());

    // The tabbed layout has no swap table: a choice there stores nothing.
    const TLogVorgabe vorher = Vorgabe();
    l.LEFelderLayout_ = eLEFelderLayoutTabs;
    bool gewaehlt = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TLEFeldertauschForm*>(f);
        if (!d) return;
        d->Liste->SetItemIndex(0);
        d->btnEndekv4->Click();
        gewaehlt = d->ModalResult() == mrOk;
        if (!gewaehlt) d->btnabbruchkv4->Click();
    });
    l.EinFeldtausch(1);
    SetFormShownHook(nullptr);
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(0, std::memcmp(&Vorgabe(), &vorher, sizeof(TLogVorgabe)));
}

TEST_F(FeldtauschTest, TheWindowsFieldMenuReachesTheSwapThroughItsLayoutObject) {
    Baue();
    // The window finds its fields by number through the layout object, also plain edits.
    EXPECT_EQ(w->FeldZuNummer(1), K(u"ecall"));
    EXPECT_EQ(w->FeldZuNummer(108), m1);
    EXPECT_EQ(w->LEControlLayout->LEFelderLayout(), eLEFelderLayoutMax);
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TLEFeldertauschForm*>(f);
        if (!d) return;
        EXPECT_EQ(d->pages->ActivePage(), d->tabein);
        d->Liste->SetItemIndex(Index(d->Liste, 109));
        d->btnEndekv4->Click();
    });
    w->menueFeld->SetTag(13);
    w->Feldtauschen1Click(nullptr);
    EXPECT_EQ(Vorgabe().feldtausch_std[0], 109);
}
