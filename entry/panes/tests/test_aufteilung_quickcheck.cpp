// The quick check in the split: the window's own frame of the Parts' name is the pane's content,
// its list follows the country of the typed call, and the summary below it fits its place and
// opens and closes with the mouse.
#include "test_aufteilung_fixture.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/input_sim.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"

namespace {

Integer MitNamen(TComponent* c, const String& name) {
    Integer n = 0;
    for (Integer i = 0; i < c->ComponentCount(); ++i) n += c->Components(i)->Name() == name ? 1 : 0;
    return n;
}

// A QSO of an earlier session, written straight into the logbook.
void SchreibeQSO(TdbProject& logbuch, const String& call, const String& zeit, bool qslGesendet) {
    TdbQSO q(&logbuch.QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
    q.Clear();
    q.LbSet(1, u"2025-11-02");
    q.LbSet(2, call);
    q.LbSet(3, u"ZL7");
    q.LbSet(28, zeit);
    q.LbSet(16, u"SSB");
    if (qslGesendet) q.LbSet(13, u"J");
    ASSERT_TRUE(q.Add(eDBAddStd));
}

TEST_F(AufteilungTest, TheSplitDocksTheEntrysQuickCheckFrameUnderItsName) {
    Oeffne(efStat, efKarte, efNone, efWeitere, efQuickCheck);
    ASSERT_NE(w->panelQuickCheck, nullptr);
    EXPECT_EQ(w->FindComponent(u"paneluntenrechtsQuickcheck"), w->panelQuickCheck);
    EXPECT_EQ(MitNamen(w.get(), u"paneluntenrechtsQuickcheck"), 1);
    TLETeilfenster* t = a->Teilfenster(efQuickCheck);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Hauptpanel(), w->panelQuickCheck);
    EXPECT_EQ(t->FokusControl(), w->browgridQuickcheck);
    EXPECT_EQ(w->panelQuickCheck->Parent(), a->panelobenrechts2);
    EXPECT_TRUE(w->panelQuickCheck->Visible());
    // The title strip stands above the frame's caption and list.
    auto* oben = dynamic_cast<TControl*>(w->FindComponent(u"panelQuickCheckoben"));
    ASSERT_NE(oben, nullptr);
    EXPECT_EQ(oben->Parent(), w->panelQuickCheck);
    EXPECT_LT(oben->Top(), w->lCaptionQuickcheck_->Top());
    EXPECT_LT(oben->Top(), w->browgridQuickcheck->Top());
    Foto(w.get(), "aufteilung_quickcheck");
}

TEST_F(AufteilungTest, TheQuickCheckListsTheTypedCallsCountryAndSearchesAgainForEveryLetter) {
    SchreibeQSO(*logbuch, u"ZL7AA", u"08:00", true);
    SchreibeQSO(*logbuch, u"ZL7BB", u"09:00", false);
    Oeffne(efQuickCheck, efNone, efNone, efNone, efNone);
    auto& f = w->Felder;
    TStringGrid* g = w->browgridQuickcheck;
    // The grid draws itself through the layout's painters.
    EXPECT_FALSE(g->DefaultDrawing());
    kv::test::TippeText(f.ecall, u"ZL7");
    Warte(20);
    const std::string titel = StringToUtf8(w->lCaptionQuickcheck_->Caption());
    EXPECT_NE(titel.find("\"ZL7\" (" + StringToUtf8(Uebersetze(u"QSO")) + ")"), std::string::npos) << titel;
    EXPECT_EQ(g->Cells(0, 1), u"ZL7BB");  // newest first
    EXPECT_EQ(g->Cells(0, 2), u"ZL7AA");
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u"  2");
    EXPECT_EQ(w->lQuickcheckQSLsmax_wert->Caption(), u"  1");
    // The same call again searches nothing; the next letter searches anew although the country stays.
    SchreibeQSO(*logbuch, u"ZL7CC", u"10:00", false);
    w->UpdateQuickCheck(0);
    EXPECT_EQ(g->Cells(0, 3), String());
    kv::test::TippeText(f.ecall, u"C");
    Warte(20);
    EXPECT_EQ(g->Cells(0, 1), u"ZL7CC");
    EXPECT_EQ(g->Cells(0, 3), u"ZL7AA");
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u"  3");
    Foto(w.get(), "aufteilung_quickcheck_call");
    // A call whose prefix resolves to no country leaves the list as it was.
    f.ecall->SetText(String());
    kv::test::TippeText(f.ecall, u"Q");
    Warte(20);
    EXPECT_EQ(g->Cells(0, 1), u"ZL7CC");
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u"  3");
}

TEST_F(AufteilungTest, TheQuickCheckSummaryTakesTwoLinesBesideTheFieldsAndThreeBelow) {
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    struct Fall {
        const char* name;
        enumLEFenster u1, u2, r1;
        bool stacked, eng;
    };
    for (const Fall& fall : {Fall{"unten", efStat, efQuickCheck, efNone, false, false},
                             Fall{"rechts", efStat, efNone, efQuickCheck, false, true},
                             Fall{"gestapelt", efStat, efQuickCheck, efNone, true, true}}) {
        SCOPED_TRACE(fall.name);
        Oeffne(fall.u1, fall.u2, efNone, fall.r1, efNone, fall.stacked);
        TqkHorizSplitView* s = w->panelQuickCheckUnten_;
        ASSERT_NE(s, nullptr);
        auto h = [&](Integer n) { return w->Wert2ScreenX(n, eFontFaktorHeight); };
        EXPECT_EQ(s->OpenedHeight(), fall.eng ? h(40) : h(neu ? 74 : 63));
        EXPECT_EQ(s->Height(), s->OpenedHeight());
        const Integer trenner = s->CompactHeight() - w->panelQuickcheckuntenmin_->Height();
        EXPECT_EQ(s->CompactHeight() - trenner, h(neu ? 27 : 17));
        // QSL received beside QSL sent on one line, or below it.
        EXPECT_EQ(w->lQuickcheckQSLrmax_wert->Top() == w->lQuickcheckQSLsmax_wert->Top(), fall.eng);
        EXPECT_EQ(w->lQuickcheckQSLrmax_caption->Top() == w->lQuickcheckQSLsmax_caption->Top(), fall.eng);
        EXPECT_GT(w->lQuickcheckQSLrmax_wert->Left(), w->lQuickcheckQSLrmax_caption->Left());
        // Everything of the summary lies inside it.
        for (TLabel* l : {w->lQuickcheckEintraegemax_wert, w->lQuickcheckQSLsmax_wert, w->lQuickcheckQSLrmax_wert,
                          w->lQuickcheckQSLrmax_caption})
            EXPECT_LE(l->Top() + l->Height(), s->OpenedHeight()) << StringToUtf8(l->Name());
        Foto(w.get(), (std::string("aufteilung_quickcheck_") + fall.name).c_str());
        w.reset();
    }
}

// The mouse over the list opens the summary and makes the quick check the active pane; leaving
// closes it, to the compact panel unless the panes open by themselves.
TEST_F(AufteilungTest, TheQuickCheckSummaryOpensWithTheMouseOverTheList) {
    struct Fall {
        Byte einblenden, animiert;
        bool kompakt;  // closed, the compact panel shows
    };
    for (const Fall& fall : {Fall{255, 0, false}, Fall{0, 0, true}}) {
        SCOPED_TRACE(int(fall.einblenden));
        TLogVorgabe& v = logbuch->neuRecProject().LogVorgabe;
        v.btnnausblenden = 0;
        v.btneinblenden = fall.einblenden;
        v.btnanimiert = fall.animiert;
        Oeffne(efStat, efQuickCheck, efNone, efNone, efNone);
        w->setAllPanelAnimation();
        TStringGrid* g = w->browgridQuickcheck;
        TqkHorizSplitView* s = w->panelQuickCheckUnten_;
        ASSERT_TRUE(g->OnMouseLeave);
        ASSERT_TRUE(g->OnMouseEnter);
        g->OnMouseLeave(g);
        Warte(900);
        EXPECT_EQ(s->State(), hsvsClosed);
        EXPECT_EQ(w->panelQuickcheckuntenmin_->Visible(), fall.kompakt);
        EXPECT_FALSE(w->panelbuttonsQuickcheckKv4->Visible());
        EXPECT_EQ(s->Height(), fall.kompakt ? s->CompactHeight() : 0);
        w->activatedFenster = efEingabe;
        g->OnMouseEnter(g);
        Warte(900);
        // The compact panel shown, the panes wait for a click.
        EXPECT_EQ(s->State(), fall.kompakt ? hsvsClosed : hsvsOpened);
        EXPECT_EQ(w->panelbuttonsQuickcheckKv4->Visible(), !fall.kompakt);
        EXPECT_EQ(w->activatedFenster, fall.kompakt ? efEingabe : efQuickCheck);
        if (fall.kompakt) {
            // A click on the compact panel makes the quick check active and gives its list the focus.
            kv::test::KlickeMaus(w->panelQuickcheckuntenmin_, 5, 5);
            Warte(20);
            EXPECT_EQ(w->activatedFenster, efQuickCheck);
            EXPECT_EQ(w->LEActiveControl(), g);
            Foto(w.get(), "aufteilung_quickcheck_kompakt");
        }
        w.reset();
    }
}

}  // namespace

namespace {

// The thin border strips follow the docking: each right-hand slot drops its top strip for a pane,
// the quick check at a right place closes the column on its right instead of below and drops its own
// left strip, and the first bottom slot keeps its right strip only while no second bottom pane shows.
TEST_F(AufteilungTest, TheBorderStripsFollowThePanesDocked) {
    struct Fall {
        const char* name;
        enumLEFenster u1, u2, r1, r2;
        bool quickLinks, rechtsOben, rechtsUnten, rechtsRechts, rechts2Oben, untenRechts;
    };
    const Fall faelle[] = {
        {"bottom only", efStat, efNone, efNone, efNone, true, true, true, true, true, true},
        {"quick check right", efStat, efKarte, efWeitere, efQuickCheck, false, false, false, true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(f.u1, f.u2, efNone, f.r1, f.r2);
        ASSERT_NE(w->panelQuickCheckuntenrandlinks, nullptr);
        EXPECT_EQ(w->panelQuickCheckuntenrandlinks->Visible(), f.quickLinks);
        EXPECT_EQ(a->panelobenrechtsrandoben->Visible(), f.rechtsOben);
        EXPECT_EQ(a->panelobenrechtsrandunten->Visible(), f.rechtsUnten);
        EXPECT_EQ(a->panelobenrechtsrandrechts->Visible(), f.rechtsRechts);
        EXPECT_EQ(a->panelobenrechts2randoben->Visible(), f.rechts2Oben);
        EXPECT_EQ(a->paneluntenrechtsrandrechts->Visible(), f.untenRechts);
        if (!f.quickLinks) Foto(w.get(), "aufteilung_randstreifen");
        w.reset();
    }
}

}  // namespace
