// The log search window: its four functions and the window shown alone, the search run in copy and
// direct mode with its stop and its failures, the quick-search switch-off, and leaving the window.
#include "test_lc_abfrage_fixture.h"

#include "platform/vcl/extctrls.h"
#include "platform/gfx/graphics.h"
#include "ui/widgets/qk_datum.h"

namespace {

using namespace lctest;

class LCAbfrage : public LCFensterTest {};

// Each function presets the option boxes, the page and the start caption; none starts a search.
TEST_F(LCAbfrage, TheFunctionsPresetTheOptionsAndStartNoSearch) {
    Schreibe({{{2, "DL1AA"}}});
    TLogCheckForm_Abfrage& f = Fenster(true);
    ASSERT_NE(f.LinksMenue, nullptr);
    struct Fall {
        void (TLogCheckForm_Abfrage::*fkt)();
        bool schnell, erst, dupl;
        const char16_t* caption;
    };
    const Fall faelle[] = {
        {&TLogCheckForm_Abfrage::imgschalterSchnellsucheClick, true, false, false, u"Schnellsuche jetzt starten"},
        {&TLogCheckForm_Abfrage::imgschalterDuplikateClick, false, false, true, u"Duplikate jetzt auflisten"},
        {&TLogCheckForm_Abfrage::imgschalterKomfortsucheClick, false, false, false, u"Komfortsuche jetzt starten"},
        {&TLogCheckForm_Abfrage::imgschalterErstQSOClick, false, true, false, u"Erst-QSO jetzt auflisten"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.caption));
        f.pcLC->SetActivePage(f.psFrei);
        (f.*c.fkt)();
        EXPECT_EQ(f.cSchnellsuche->Checked(), c.schnell);
        EXPECT_EQ(f.cSchnellsuchefrei->Checked(), c.schnell);
        EXPECT_EQ(f.eerstqso->Checked(), c.erst);
        EXPECT_EQ(f.eerstqsofrei->Checked(), c.erst);
        EXPECT_EQ(f.eduplikate->Checked(), c.dupl);
        const bool doppelt = !c.erst && !c.dupl;
        for (TCheckBox* b : {f.edoppelt, f.eRZdoppeltfrei}) {
            EXPECT_EQ(b->Checked(), doppelt);
            EXPECT_EQ(b->Visible(), doppelt);
        }
        EXPECT_EQ(f.btnErweiternKlassisch->Visible(), !c.dupl);
        EXPECT_EQ(f.btnErweiternFrei->Visible(), !c.dupl);
        EXPECT_EQ(f.pcLC->ActivePage() == f.psklassisch, c.erst || c.dupl);
        EXPECT_EQ(f.btnLogCheckStartKv7->Caption(), Uebersetze(c.caption));
        EXPECT_TRUE(f.isVisibleP(f.panelLogCheckAbfrageInnen));
        EXPECT_FALSE(f.isVisibleP(f.panelZuvuzev_));
    }
    EXPECT_TRUE(Treffer().empty());
}

TEST_F(LCAbfrage, AloneTheWindowHasNoLeftMenuAndShowsTheInputTabs) {
    TLogCheckForm_Abfrage& f = Fenster();
    EXPECT_EQ(f.LinksMenue, nullptr);
    EXPECT_TRUE(f.psklassisch->TabVisible());
    EXPECT_TRUE(f.psFrei->TabVisible());
    EXPECT_EQ(f.pcLC->ActivePage(), f.psklassisch);
    EXPECT_EQ(f.btnLogCheckStartKv7->Caption(), Uebersetze(u"Suche jetzt starten"));
    EXPECT_TRUE(f.edoppelt->Checked());
    EXPECT_TRUE(f.isVisibleP(f.panelLogCheckAbfrageInnen));
}

// A quick search that SQL covers shows the logbook itself with the filter's count; one that needs
// the per-call check or first QSOs copies the hits. The boxes are stored at every start.
TEST_F(LCAbfrage, AQuickSearchRunsDirectOnlyWhenSqlCoversIt) {
    Schreibe({{{2, "DL1AA"}}, {{2, "DL1BB"}}, {{2, "DL1AA"}, {1, "2024-06-01"}}, {{2, "F5XY"}}});
    struct Fall {
        const char* name;
        bool doppelt, erst, direkt;
        const char* anzahl;
    };
    for (const Fall c : {Fall{"complete", true, false, true, " 3"}, Fall{"one per call", false, false, false, " 2"},
                         Fall{"first QSO", true, true, false, " 2"}}) {
        SCOPED_TRACE(c.name);
        TLogCheckForm_Abfrage& f = Fenster();
        f.imgschalterSchnellsucheClick();
        f.edoppelt->SetChecked(c.doppelt);
        f.eerstqso->SetChecked(c.erst);
        f.eCall->SetText(u"DL1");
        Setups().getWeitere()->LCschnellsuche = false;
        Starte();
        EXPECT_TRUE(Setups().getWeitere()->LCschnellsuche);
        EXPECT_EQ(f.IstDirektMode(), c.direkt);
        EXPECT_EQ(f.dbQSOBrow->getLbWas(), c.direkt ? eLbLogLCS : eLbQSO);
        EXPECT_EQ(f.BrowZuvuzevLC->BrowID, c.direkt ? kLCListeDirekt : kLCListeKopie);
        EXPECT_EQ(Anzahl(), c.anzahl);
        EXPECT_TRUE(f.isVisibleP(f.panelZuvuzev_));
        EXPECT_FALSE(f.isVisibleP(f.panelLogCheckAbfrageInnen));
        EXPECT_EQ(U8(f.lZuvuzevCaption->Caption()), U8(Uebersetze(u"Zuvuzev - ausgewählte QSO")));
        EXPECT_TRUE(f.btnLogCheckStartKv7->Visible());
        EXPECT_FALSE(f.PanelFortschritt->Visible());
        // Direct mode leaves the scratch table alone.
        if (!c.direkt) EXPECT_EQ(Treffer().size(), 2u);
    }
}

// The direct-mode list filter carries what was typed as literals only: a quote is doubled and the
// LIKE wildcards of the input stay plain characters, so the list shows exactly the QSOs the value
// names and the filter text holds no unquoted part of the input.
TEST_F(LCAbfrage, TheDirectFilterTakesTypedQuotesAndWildcardsLiterally) {
    Schreibe({{{2, "DL1AA"}, {19, "O'Neil"}}, {{2, "DL1BB"}, {19, "O'Neill"}}, {{2, "DL1CC"}, {19, "Otto"}},
              {{2, "DL1DD"}, {19, "100%"}}, {{2, "DL1EE"}, {19, "1000"}}, {{2, "DL1FF"}, {19, "A_B"}},
              {{2, "DL1GG"}, {19, "AXB"}}});
    struct Fall {
        const char16_t* wert;
        const char* anzahl;
    };
    for (const Fall c : {Fall{u"O'Neil", " 2"}, Fall{u"100%", " 1"}, Fall{u"A_B", " 1"}, Fall{u"x' OR '1'='1", " 0"}}) {
        SCOPED_TRACE(U8(c.wert));
        TLogCheckForm_Abfrage& f = Fenster();
        f.imgschalterSchnellsucheClick();
        f.edoppelt->SetChecked(true);
        f.eName->SetText(c.wert);
        Starte();
        ASSERT_TRUE(f.IstDirektMode());
        EXPECT_EQ(Anzahl(), c.anzahl);
        EXPECT_TRUE(fehler.empty());
    }
}

// Rows without a needed value are skipped; "nicht leer" needs none.
TEST_F(LCAbfrage, AFreeRowIsSearchedOnlyWhenComplete) {
    Schreibe({{{2, "DL1AA"}, {19, "Hans"}}, {{2, "DL2BB"}}});
    TLogCheckForm_Abfrage& f = Fenster();
    f.imgschalterKomfortsucheClick();
    f.pcLC->SetActivePage(f.psFrei);
    FreieZeile(0, 19, 6, String());
    FreieZeile(1, 2, 1, String());
    Starte();
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL1AA"}));
    EXPECT_EQ(Anzahl(), " 1");
}

// A result column picked on the free page names the list's "Logcheck" order and selects it.
TEST_F(LCAbfrage, AResultColumnNamesTheLogcheckOrder) {
    Call(u"DL1AA", u"1234");
    Schreibe({{{2, "DL1AA"}}, {{2, "F5XY"}}});
    TLogCheckForm_Abfrage& f = Fenster();
    f.imgschalterKomfortsucheClick();
    f.pcLC->SetActivePage(f.psFrei);
    f.pcLCChange();
    f.eF[0]->SetFocus();
    kv::test::CheckWarte(10);
    Integer dig = -1;
    for (Integer i = 0; i < f.tLCFsortiert->Items().Count(); ++i)
        if (TLogCheckFormBasis::FeldOhneNummer(f.tLCFsortiert->Items()[i]) == u"Dig") dig = i;
    ASSERT_GE(dig, 0);
    f.tLCFsortiert->SetItemIndex(dig);
    f.tLCFsortiert->NativeActivated(dig);
    f.eO[0]->SetFocus();
    kv::test::CheckWarte(10);
    f.tLCO->SetItemIndex(5);
    f.tLCO->NativeActivated(5);
    ASSERT_EQ(f.TVBM.Knr, 3);
    Starte();
    EXPECT_FALSE(f.IstDirektMode());
    EXPECT_EQ(Treffer(true), (std::vector<std::string>{"DL1AA=1234"}));
    Integer nr = -1;
    for (Integer i = 0; i < f.BrowZuvuzevLC->SortListItemsCount(); ++i)
        if (f.BrowZuvuzevLC->SortListItems(i) == u"DIG") nr = i;
    ASSERT_GE(nr, 0);
    EXPECT_EQ(f.BrowZuvuzevLC->GetSortlistItemIndex(), nr);
}

// A stop during a copy run ends it on the hits copied so far, shown with their number.
TEST_F(LCAbfrage, AStopShowsTheHitsSoFar) {
    std::vector<TQSO> viele;
    for (int i = 0; i < 400; ++i) viele.push_back({{2, "DL" + std::to_string(1000 + i)}});
    Schreibe(viele);
    TLogCheckForm_Abfrage& f = Fenster();
    f.imgschalterKomfortsucheClick();
    f.pcLC->SetActivePage(f.psFrei);
    FreieZeile(0, 2, 9, u"DL");
    TTimer stopp(nullptr);
    stopp.SetInterval(1);
    stopp.OnTimer = [&](TObject*) {
        // Once the engine has read some records.
        const String t = f.eFortschrittlabel->Caption();
        const size_t p = t.find(u':');
        if (f.btnLogCheckStopKv7->Visible() && p != String::npos && StrToIntDef(Trim(t.substr(p + 1)), 0) >= 100) {
            stopp.SetEnabled(false);
            kv::test::KlickeMaus(f.btnLogCheckStopKv7, 5, 5);
        }
    };
    stopp.SetEnabled(true);
    Starte();
    const size_t n = Treffer().size();
    EXPECT_GT(n, 0u);
    EXPECT_LT(n, 400u);
    EXPECT_EQ(Anzahl(), " " + std::to_string(n));
    EXPECT_TRUE(Suchabbruchangefordert);
    EXPECT_TRUE(f.isVisibleP(f.panelZuvuzev_));
    EXPECT_TRUE(f.btnLogCheckStartKv7->Visible());
}

// A failing engine gives the buttons, the progress and the flush mode back and shows the error.
TEST_F(LCAbfrage, AFailingSearchRestoresTheWindowAndSaysSo) {
    Schreibe({{{2, "DL1AA"}}});
    TLogCheckForm_Abfrage& f = Fenster();
    f.imgschalterKomfortsucheClick();
    f.eCall->SetText(u"DL1");
    const enumDBFlushMode vorher = logbuch->getFlush();
    Starte();
    ASSERT_TRUE(fehler.empty());
    f.ErgebnisZurueck();
    // The scratch table becomes a view, which the engine cannot empty.
    TdbQSO s(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    TFDConnection* c = s.getDB()->SqLiteTreiber->FDConnection;
    const String tab = Tabelle(eLbQSO);
    c->ExecSQL(u"ALTER TABLE " + tab + u" RENAME TO weg_" + tab);
    c->ExecSQL(u"CREATE VIEW " + tab + u" AS SELECT 1 AS x");
    Starte();
    c->ExecSQL(u"DROP VIEW " + tab);
    c->ExecSQL(u"ALTER TABLE weg_" + tab + u" RENAME TO " + tab);
    EXPECT_EQ(logbuch->getFlush(), vorher);
    EXPECT_TRUE(f.btnLogCheckStartKv7->Visible());
    EXPECT_FALSE(f.btnLogCheckStopKv7->Visible());
    EXPECT_FALSE(f.PanelFortschritt->Visible());
    EXPECT_FALSE(fehler.empty());
}

// After a direct run an output asks to switch the quick search off: the search page comes back
// for a moment, the shown page's box goes off and the search runs again in copy mode.
TEST_F(LCAbfrage, SwitchingTheQuickSearchOffRepeatsTheSearchAsCopies) {
    Schreibe({{{2, "DL1AA"}}, {{2, "F5XY"}}});
    TLogCheckForm_Abfrage& f = Fenster();
    f.imgschalterSchnellsucheClick();
    f.eCall->SetText(u"DL1");
    Starte();
    ASSERT_TRUE(f.IstDirektMode());
    EXPECT_TRUE(f.SchnellsucheAusschalten(u"Export aller Einträge", u"Text des Exports"));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], "Export aller Einträge|" + U8(Uebersetze(u"Schnellsuche ausschalten")) + "|Text des Exports");
    EXPECT_FALSE(f.cSchnellsuche->Checked());
    EXPECT_FALSE(f.IstDirektMode());
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL1AA"}));
    EXPECT_TRUE(f.isVisibleP(f.panelZuvuzev_));
    EXPECT_FALSE(f.SchnellsucheAusschalten(u"Export aller Einträge", u"Text"));
    EXPECT_EQ(hinweise.size(), 1u);
}

// Leaving the window stores the search kind always and the result list's widths only while the
// result page is shown.
TEST_F(LCAbfrage, LeavingStoresTheSearchKindAndWidthsOnlyWithTheResultShown) {
    Schreibe({{{2, "DL1AA"}}});
    TLZuvuzev ll = logbuch->getLL_();
    std::memset(reinterpret_cast<char*>(&ll) + offsetof(TLZuvuzev, QSOLCKSpalten), 0, 104);
    logbuch->setLL(ll);
    TLogCheckForm_Abfrage& f = Fenster();
    f.aktiv = true;
    f.pcLC->SetActivePage(f.psFrei);
    f.DoFormCloseOderHide();
    EXPECT_NE(logbuch->Logcheckart(), 0);
    auto summe = [&] {
        const TLZuvuzev l = logbuch->getLL_();
        std::int16_t a[52];
        std::memcpy(a, reinterpret_cast<const char*>(&l) + offsetof(TLZuvuzev, QSOLCKSpalten), sizeof a);
        int s = 0;
        for (auto v : a) s += v;
        return s;
    };
    EXPECT_EQ(summe(), 0);
    f.pcLC->SetActivePage(f.psklassisch);
    f.imgschalterKomfortsucheClick();
    f.eCall->SetText(u"DL1");
    Starte();
    f.aktiv = true;
    f.DoFormCloseOderHide();
    EXPECT_EQ(logbuch->Logcheckart(), 0);
    EXPECT_GT(summe(), 0);
}

// A zoom change waits while the window is not active; applied, or forced, the fonts follow the
// program's size and the fixed sizes, the value cells and the search page are set anew.
TEST_F(LCAbfrage, AZoomWaitsWhileInactiveAndThenSizesTheSearchPageAnew) {
    TLogCheckForm_Abfrage& f = Fenster();
    auto W = [&](Integer i) { return f.Wert2ScreenX(i, eFontFaktorWidth); };
    auto H = [&](Integer i) { return f.Wert2ScreenX(i, eFontFaktorHeight); };
    const Integer skalAlt = Setups().getLayout()->PageSkal;
    Setups().getLayout()->PageSkal = 125;
    auto verstelle = [&] {
        f.edoppelt->SetWidth(7);
        f.btnErweiternFrei->SetHeight(7);
        f.panelSchalterkv7->SetHeight(7);
        f.ecdig->SetWidth(7);
        f.eCM[5]->SetWidth(7);
        f.PanelFortschritt->SetHeight(7);
        for (TqkEdit* e : {f.eCall, f.eZusatz, f.eRem}) {
            e->SetLeft(7);
            e->Parent()->SetWidth(7);
        }
    };
    verstelle();
    f.aktiv = false;
    const Integer laeufe = f.Layoutlaeufe;
    const Integer schriftAlt = f.Font().Size();
    f.AnpassungNachZoom(false);
    EXPECT_TRUE(f.Form_anpassungnachzoomvorgemerkt);
    EXPECT_EQ(f.edoppelt->Width(), 7);
    EXPECT_EQ(f.eCall->Left(), 7);
    EXPECT_EQ(f.Font().Size(), schriftAlt);
    EXPECT_EQ(f.Layoutlaeufe, laeufe);
    for (bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active" : "forced");
        verstelle();
        f.aktiv = aktiv;
        f.AnpassungNachZoom(!aktiv);
        EXPECT_FALSE(f.Form_anpassungnachzoomvorgemerkt);
        EXPECT_EQ(f.Font().Size(), f.Wert2ScreenX(Setups().GetFontSize(), eFontfaktorSchrift));
        EXPECT_EQ(f.edoppelt->Width(), W(250));
        EXPECT_EQ(f.btnErweiternFrei->Width(), W(275));
        EXPECT_EQ(f.btnErweiternFrei->Height(), H(30));
        EXPECT_EQ(f.panelSchalterkv7->Height(), H(50));
        EXPECT_EQ(f.PanelFortschritt->Height(), H(41));
        EXPECT_EQ(f.ecdig->Width(), W(150));
        EXPECT_EQ(f.eCM[5]->Width(), W(150));
        EXPECT_EQ(f.btnLogCheckStartKv7->Font().Size(), f.RemFontX(1.3, nullptr));
        for (TLabel* l : {f.ltitel1, f.ltitel2, f.ltitel3}) EXPECT_EQ(l->Font().Size(), f.RemFontX(1.1, nullptr));
        // Value cells: an ordinary, a narrow and a wide one, each edit centred with its label
        // beside it.
        const struct {
            TqkEdit* e;
            Integer links, breite, zelle;
        } zellen[] = {{f.eCall, 80, 120, 200}, {f.eZusatz, 110, 90, 200}, {f.eRem, 110, 290, 400}};
        for (const auto& z : zellen) {
            SCOPED_TRACE(U8(z.e->Name()));
            TWinControl* c = z.e->Parent();
            EXPECT_EQ(z.e->Left(), W(z.links));
            EXPECT_EQ(z.e->Width(), W(z.breite));
            EXPECT_EQ(c->Width(), W(z.zelle));
            EXPECT_EQ(z.e->Top(), (c->Height() - z.e->Height()) / 2);
            EXPECT_EQ(c->Controls(0)->Top(), z.e->Top() + H(2));
        }
        // The band picker stays beside its edit inside the cell; the date range has two halves.
        TWinControl* band = f.eBand->Parent();
        EXPECT_GT(f.btnHoleBand->Left(), f.eBand->Left() + f.eBand->Width());
        EXPECT_LE(f.btnHoleBand->Left() + f.btnHoleBand->Width(), band->Width());
        EXPECT_EQ(f.dDatumvon->Left(), W(100));
        EXPECT_EQ(f.dDatumbis->Left(), W(336));
        EXPECT_EQ(f.dDatumvon->Width(), W(136));
        EXPECT_EQ(f.dDatumvon->Parent()->Width(), W(472));
        // The date picture fits beside the arrows and the calendar button.
        for (TqkDatum* d : {f.dDatumvon, f.dDatumbis}) {
            TBitmap bild;
            bild.Canvas().Font().Assign(d->Font());
            ASSERT_TRUE(d->UpDown && d->btn_);
            EXPECT_GE(d->Width() - d->UpDown->Width() - d->btn_->Width() - 8, bild.Canvas().TextWidth(u"yyyy-mm-dd"));
        }
        EXPECT_GT(f.Layoutlaeufe, laeufe);
    }
    f.btnErweiternKlassischClick();
    kv::test::CheckWarte(30);
    Bild(&f, u"lc_abfrage_zoom");
    Setups().getLayout()->PageSkal = skalAlt;
    f.AnpassungNachZoom(true);
}

}  // namespace
