// The result list of the log search window: deleting found QSOs from the list and the logbook in
// copy and direct mode, marked deletes, the buttons that follow the marks, the date order's key and
// the column widths per logbook.
#include "test_lc_abfrage_fixture.h"

#include "platform/db/db_query.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/dbgrids.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project_defaults.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using namespace lctest;

class LCErgebnis : public LCFensterTest {
protected:
    // A comfort (copy) or quick (direct) search for the calls beginning with DL.
    TLogCheckForm_Abfrage& Suche(bool schnell) {
        Schreibe({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "DL3CC"}}, {{2, "F5XY"}}});
        TLogCheckForm_Abfrage& f = Fenster();
        if (schnell) f.imgschalterSchnellsucheClick();
        else f.imgschalterKomfortsucheClick();
        f.eCall->SetText(u"DL");
        Starte();
        EXPECT_EQ(f.IstDirektMode(), schnell);
        // The column view, whatever view the list kept from an earlier use.
        if (f.BrowZuvuzevLC->brLayout != ebrLayoutLang) {
            f.BrowZuvuzevLC->ChangebrLayout(ebrLayoutLang, 0, f.BrowZuvuzevLC->BrowID, true);
            kv::test::CheckWarte(50);
        }
        return f;
    }
    std::vector<std::string> Logcalls() { return Sortiert(Spalte(u"WKD", eLbLog)); }
};

// Copy mode: the first delete defaults to the list only, a logbook delete makes the logbook the
// next default; only the logbook choice touches the logbook, the counters and the web queue.
TEST_F(LCErgebnis, CopyModeDeletesAskListFirstAndRememberTheLogbookChoice) {
    TLogCheckForm_Abfrage& f = Suche(false);
    Bild(&f, u"lc_ergebnis");
    antwort = 1;
    Waehle(u"DL1AA");
    EXPECT_TRUE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(Sortiert(Treffer()), (std::vector<std::string>{"DL2BB", "DL3CC"}));
    EXPECT_EQ(LogAnzahl(), 4);
    EXPECT_TRUE(webLoeschen.empty());
    antwort = 2;
    Waehle(u"DL2BB");
    EXPECT_TRUE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL3CC"}));
    EXPECT_EQ(Logcalls(), (std::vector<std::string>{"DL1AA", "DL3CC", "F5XY"}));
    EXPECT_EQ(zaehler.weg, (std::vector<std::string>{"DL2BB"}));
    EXPECT_EQ(webLoeschen, (std::vector<std::string>{"DL2BB"}));
    EXPECT_EQ(Anzahl(), " 1");
    antwort = 0;
    Waehle(u"DL3CC");
    EXPECT_FALSE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(vorgabeListe, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(listeWaehlbar, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL3CC"}));
}

// A copy whose logbook QSO is gone leaves the list alone, without a message.
// The bottom row's buttons all stand inside their panel with their captions whole, on a window
// too narrow for their full widths, and take their widths back when it is wide again.
TEST_F(LCErgebnis, TheButtonRowFitsANarrowWindowWithWholeCaptions) {
    TLogCheckForm_Abfrage& f = Suche(false);
    TWinControl* p = f.panelbuttonsZuvuzevrechtskv4;
    ASSERT_NE(p, nullptr);
    auto pruefe = [&] {
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            auto* b = dynamic_cast<TqkBitBtn*>(p->Controls(i));
            if (!b || !b->Visible()) continue;
            SCOPED_TRACE(U8(b->Caption()));
            EXPECT_GE(b->Left(), 0);
            EXPECT_LE(b->Left() + b->Width(), p->ClientWidth());
            TBitmap mass;
            mass.Canvas().Font().Assign(b->Font());
            String text = b->Caption();
            text.erase(std::remove(text.begin(), text.end(), u'&'), text.end());
            EXPECT_GE(b->Width(), mass.Canvas().TextWidth(text) + 8);
        }
    };
    pruefe();
    Bild(&f, u"lc_ergebnis_knoepfe");
    f.SetBounds(0, 0, 1600, 860);
    kv::test::CheckWarte(30);
    EXPECT_EQ(f.btnaktionalleKv4->Width(), 150);
    pruefe();
}

TEST_F(LCErgebnis, ACopyWhoseLogbookQsoIsGoneIsRemovedFromTheListOnly) {
    TLogCheckForm_Abfrage& f = Suche(false);
    SQL(u"DELETE FROM " + Tabelle() + u" WHERE WKD = 'DL1AA'");
    antwort = 2;
    Waehle(u"DL1AA");
    EXPECT_TRUE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(Sortiert(Treffer()), (std::vector<std::string>{"DL2BB", "DL3CC"}));
    EXPECT_TRUE(zaehler.weg.empty());
    EXPECT_TRUE(webLoeschen.empty());
    EXPECT_TRUE(fehler.empty());
}

// Direct mode offers the logbook choice only; the counters and the web queue hear of the delete.
TEST_F(LCErgebnis, DirectModeDeletesFromTheLogbook) {
    TLogCheckForm_Abfrage& f = Suche(true);
    EXPECT_EQ(Anzahl(), " 3");
    antwort = 2;
    Waehle(u"DL1AA");
    EXPECT_TRUE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(vorgabeListe, (std::vector<bool>{false}));
    EXPECT_EQ(listeWaehlbar, (std::vector<bool>{false}));
    EXPECT_EQ(Logcalls(), (std::vector<std::string>{"DL2BB", "DL3CC", "F5XY"}));
    EXPECT_EQ(zaehler.weg, (std::vector<std::string>{"DL1AA"}));
    EXPECT_EQ(webLoeschen, (std::vector<std::string>{"DL1AA"}));
    EXPECT_EQ(Anzahl(), " 2");
}

// Marks: they disable the outputs for all entries; a cancelled delete keeps them, a delete clears
// them and the count follows.
TEST_F(LCErgebnis, AMarkedDeleteClearsTheMarksAndACancelKeepsThem) {
    TLogCheckForm_Abfrage& f = Suche(false);
    MarkiereZeilen({1, 3});
    const std::vector<std::string> markiert = MarkierteCalls();
    ASSERT_EQ(markiert.size(), 2u);
    ASSERT_EQ(f.BrowZuvuzevLC->internselect_anzmarkiert(), 2);
    for (TqkBitBtn* b : {f.btnaktionalleKv4, f.btnZuvuzevStat, f.btnZuvuzevKarteKv4, f.btnZuvuzevhtmlkv4})
        EXPECT_FALSE(b->Enabled()) << U8(b->Name());
    antwort = 0;
    EXPECT_FALSE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(f.BrowZuvuzevLC->internselect_anzmarkiert(), 2);
    EXPECT_EQ(Treffer().size(), 3u);
    EXPECT_EQ(Anzahl(), " 3");
    antwort = 2;
    EXPECT_TRUE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(f.BrowZuvuzevLC->internselect_anzmarkiert(), 0);
    EXPECT_EQ(Treffer().size(), 1u);
    EXPECT_EQ(Logcalls().size(), 2u);
    for (const std::string& c : markiert) {
        const auto t = Treffer();
        EXPECT_EQ(std::count(t.begin(), t.end(), c), 0) << c;
        const auto l = Logcalls();
        EXPECT_EQ(std::count(l.begin(), l.end(), c), 0) << c;
    }
    EXPECT_EQ(Sortiert(webLoeschen), markiert);
    EXPECT_EQ(Anzahl(), " 1");
    for (TqkBitBtn* b : {f.btnaktionalleKv4, f.btnZuvuzevStat, f.btnZuvuzevKarteKv4, f.btnZuvuzevhtmlkv4})
        EXPECT_TRUE(b->Enabled()) << U8(b->Name());
}

// Widths go into the mode's column set: with a result column grid column i to slot i - 1, without
// one to slot i; the 52nd always to slot 51.
TEST_F(LCErgebnis, WidthsGoToTheModesSetByTheSlotRule) {
    auto leere = [&] {
        TLZuvuzev ll = logbuch->getLL_();
        std::memset(reinterpret_cast<char*>(&ll) + offsetof(TLZuvuzev, QSOLCKSpalten), 0, 104);
        std::memset(reinterpret_cast<char*>(&ll) + offsetof(TLZuvuzev, LCSSpalten), 0, 104);
        logbuch->setLL(ll);
    };
    auto slots = [&](size_t feld) {
        const TLZuvuzev ll = logbuch->getLL_();
        std::int16_t a[52];
        std::memcpy(a, reinterpret_cast<const char*>(&ll) + feld, sizeof a);
        return std::vector<std::int16_t>(a, a + 52);
    };
    for (bool schnell : {false, true})
        for (bool mitSpalte : {false, true}) {
            SCOPED_TRACE(std::string(schnell ? "direct" : "copy") + (mitSpalte ? " with result column" : ""));
            Leere();
            TLogCheckForm_Abfrage& f = Suche(schnell);
            leere();
            f.TVBM.KString = mitSpalte ? u"DIG" : u"";
            const Integer n = f.BrowZuvuzevLC->GridColCount();
            ASSERT_GT(n, 2);
            f.SpeichereSpaltenbreiten();
            const auto ein = slots(schnell ? offsetof(TLZuvuzev, LCSSpalten) : offsetof(TLZuvuzev, QSOLCKSpalten));
            const auto andere = slots(schnell ? offsetof(TLZuvuzev, QSOLCKSpalten) : offsetof(TLZuvuzev, LCSSpalten));
            const Integer w1 = f.BrowZuvuzevLC->GridColWidths(0, true, f.formskaliert);
            EXPECT_EQ(ein[mitSpalte ? 0 : 1], w1);
            if (!mitSpalte) EXPECT_EQ(ein[0], 0);
            EXPECT_EQ(std::count(andere.begin(), andere.end(), 0), 52);
        }
}

// With 52 columns the last one goes to slot 51 in both cases; without a result column it takes the
// place of column 51 there, with one column 51 keeps slot 50.
TEST_F(LCErgebnis, TheFiftySecondColumnGoesToSlotFiftyOne) {
    TLZuvuzev ll = logbuch->getLL_();
    for (Integer i = 0; i < 52; ++i) ll.QSOLCKSpaltenIndexe[i] = static_cast<Byte>(i % 2 == 0 ? 2 : 1);
    logbuch->setLL(ll);
    for (bool mitSpalte : {false, true}) {
        SCOPED_TRACE(mitSpalte ? "with result column" : "without");
        Leere();
        TLogCheckForm_Abfrage& f = Suche(false);
        TqkBrow* b = f.BrowZuvuzevLC;
        const Integer fix = b->GridFixedCols();
        ASSERT_EQ(b->GridColCount() - fix, 52);
        TDBGrid* g = b->DatenGrid();
        ASSERT_NE(g, nullptr);
        for (Integer i = 1; i <= 52; ++i) g->Columns().Items(i + fix - 1)->SetWidth(40 + 3 * i);
        f.TVBM.KString = mitSpalte ? u"DIG" : u"";
        f.SpeichereSpaltenbreiten();
        const TLZuvuzev neu = logbuch->getLL_();
        std::int16_t a[52];
        std::memcpy(a, reinterpret_cast<const char*>(&neu) + offsetof(TLZuvuzev, QSOLCKSpalten), sizeof a);
        auto breite = [&](Integer i) { return b->GridColWidths(i + fix - 1, true, f.formskaliert); };
        EXPECT_NE(breite(51), breite(52));
        EXPECT_EQ(a[51], breite(52));
        if (mitSpalte) {
            EXPECT_EQ(a[0], breite(1));
            EXPECT_EQ(a[50], breite(51));
        } else {
            EXPECT_EQ(a[1], breite(1));
            EXPECT_EQ(a[50], breite(50));
        }
    }
    ll = logbuch->getLL_();
    std::memset(ll.QSOLCKSpaltenIndexe, 0, 52);
    logbuch->setLL(ll);
}

// The sort orders read the list by the controller's keys; the date key of the older logbook
// layouts (1) is read by key 18 instead, which no order of a current logbook answers.
TEST_F(LCErgebnis, TheOrdersReadByTheControllersKeys) {
    TLogCheckForm_Abfrage& f = Suche(false);
    TqkBrow* b = f.BrowZuvuzevLC;
    ASSERT_GT(b->SortListItemsCount(), 1);
    for (Integer i = 0; i < b->SortListItemsCount(); ++i) {
        TKeyStr l{}, h{}, l2{}, h2{};
        const Integer k = f.QSOBrowCtrl->DoBrowSortList2Key(i, l, h);
        EXPECT_EQ(f.BrowZuvuzevLCSortList2Key(i, l2, h2), k == eKDatum ? kLCDatumKey : k) << i;
    }
}

// The icon view shows the hits as cards drawn by the list controller.
TEST_F(LCErgebnis, TheIconViewShowsTheHitsAsCards) {
    TLogCheckForm_Abfrage& f = Suche(false);
    TqkBrow* b = f.BrowZuvuzevLC;
    auto navy = [&] {
        TBitmap bild;
        EXPECT_TRUE(kv::test::ControlBild(b, bild));
        Integer n = 0;
        for (Integer y = 0; y < bild.Height(); ++y)
            for (Integer x = 0; x < bild.Width(); ++x)
                if ((ColorToRGB(bild.Canvas().Pixels(x, y)) & 0xFFFFFF) == (clNavy & 0xFFFFFF)) ++n;
        return n;
    };
    EXPECT_EQ(navy(), 0);  // the column view writes in black
    b->ChangebrLayout(ebrLayoutIcons, 0, b->BrowID, true);
    kv::test::CheckWarte(50);
    ASSERT_EQ(b->brLayout, ebrLayoutIcons);
    EXPECT_GT(navy(), 20);  // the calls on the cards
    Bild(&f, u"lc_ergebnis_karten");
    // The bar view writes the hits too, though the list's first layout slot (the result column's)
    // stays empty without a result column.
    auto dunkel = [&] {
        auto* dl = dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get());
        TBitmap bild;
        EXPECT_TRUE(dl && dl->Grid && kv::test::ControlBild(dl->Grid, bild));
        Integer n = 0;
        for (Integer y = 0; y < bild.Height(); ++y)
            for (Integer x = 0; x < bild.Width(); ++x) {
                const TColor c = ColorToRGB(bild.Canvas().Pixels(x, y));
                if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 200) ++n;
            }
        return n;
    };
    b->ChangebrLayout(ebrLayoutListe1, 0, b->BrowID, true);
    kv::test::CheckWarte(50);
    ASSERT_EQ(b->brLayout, ebrLayoutListe1);
    EXPECT_GT(dunkel(), 100);
    Bild(&f, u"lc_ergebnis_liste1");
    b->ChangebrLayout(ebrLayoutLang, 0, b->BrowID, true);
    kv::test::CheckWarte(20);
}

// A cell that fails to draw: after the paint one box names the list's table and the message, a
// second failure with the same message adds none, and the list draws and deletes on.
TEST_F(LCErgebnis, ACellThatFailsToDrawIsReportedOnceWithTheTableName) {
    TLogCheckForm_Abfrage& f = Suche(false);
    TqkBrow* b = f.BrowZuvuzevLC;
    std::vector<std::string> boxen;
    const TDialogResponder vorher = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (r.Kind == dkMessage) boxen.push_back(U8(r.Text));
        return a;
    });
    Integer versuche = 0;
    // The field text of the call cells throws what a text routine throws on a bad position.
    b->OnBrowFeldText = [&](const String&, const String& text) -> String {
        if (text.find(u"DL") == String::npos) return text;
        ++versuche;
        return text.substr(text.size() + 1);
    };
    TBitmap bild;
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    EXPECT_GT(versuche, 0);
    EXPECT_TRUE(boxen.empty());  // never inside the paint
    kv::test::CheckWarte(30);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].rfind(U8(Tabelle(eLbQSO)) + " ", 0), 0u) << boxen[0];
    EXPECT_NE(boxen[0].find("basic_string"), std::string::npos) << boxen[0];
    const Integer vorhin = versuche;
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    kv::test::CheckWarte(30);
    EXPECT_GT(versuche, vorhin);
    EXPECT_EQ(boxen.size(), 1u);
    b->OnBrowFeldText = nullptr;
    ASSERT_TRUE(kv::test::ControlBild(b, bild));
    kv::test::CheckWarte(30);
    EXPECT_EQ(boxen.size(), 1u);
    SetDialogResponder(vorher);
    antwort = 1;
    Waehle(u"DL2BB");
    EXPECT_TRUE(f.BrowZuvuzevLCDatensatz_Loeschen());
    EXPECT_EQ(Sortiert(Treffer()), (std::vector<std::string>{"DL1AA", "DL3CC"}));
}

// The result list of a logbook of an older layout (one separated line per QSO, the date in its
// 17th column): the controller answers the date order with key 1, which the list reads by key 18,
// the key of that column, so the hits come by date and not in the order they were copied.
TEST_F(LCErgebnis, AnOlderLayoutsDateOrderReadsTheHitsByKey18) {
    TdbProject alt(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(alt, u"Altes Layout"));
    {
        TLZuvuzev ll = alt.getLL_();
        ll.DateiTyp = 7;
        ll.Trennz = ';';
        ll.Zuvuzevprogramm.Assign("FREMDLOG");
        for (DBFeld& d : ll.DBBlock) d = DBFeld{};
        static const char* const spalten[] = {"CALL", "MODE", "NAME", "QTH",  "RST_SENT", "RST_RCVD", "FREQ", "BAND", "F09",
                                              "F10",  "F11",  "F12",  "F13", "F14",      "F15",      "F16",  "QSO_DATE"};
        for (std::size_t i = 0; i < std::size(spalten); ++i) {
            ll.DBBlock[i].s = spalten[i];
            ll.DBBlock[i].anz = 12;
        }
        ll.RufZNr = 1;
        ll.ModeNr = 2;
        ll.NameNr = 3;
        ll.QTHNr = 4;
        ll.RSTsNr = 5;
        ll.RSTrNr = 6;
        ll.FreqNr = 7;
        ll.BandNr = 8;
        ll.DatumNr = 17;
        ll.DBBlock[16].formattyp = 'D';
        ll.DBBlock[16].anz = 8;
        std::memset(ll._LBSchluessel, 0, sizeof ll._LBSchluessel);
        std::memset(ll._QSOSchluessel, 0, sizeof ll._QSOSchluessel);
        ll.LBIndexe = ll.QSOIndexe = 1;
        alt.setLL(ll);
        ASSERT_TRUE(alt.Change(eDBChangeStd, u"test"));
    }
    // The QSOs in the logbook, written in another order than their dates.
    {
        TdbQSO q(&alt.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const std::string z : {"DL3CC;CW", "DL1AA;SSB", "F5XY;CW", "DL2BB;CW"}) {
            static const std::map<std::string, std::string> datum = {
                {"DL3CC", "20240301"}, {"DL1AA", "20220101"}, {"F5XY", "20210101"}, {"DL2BB", "20230101"}};
            const std::string zeile = z + std::string(15, ';') + datum.at(z.substr(0, z.find(';')));
            q.Clear();
            TZuvuzevTs& r = q.getAktRec();
            std::memcpy(r.LB, zeile.data(), zeile.size());
            r.LBLaenge = static_cast<Integer>(zeile.size());
            ASSERT_TRUE(q.Add(eDBChangeStd, false));
        }
    }
    w.reset(TLogCheckForm_Abfrage::initDirekt(nullptr, false, &alt));
    w->SetBounds(0, 0, 1300, 860);
    w->Show();
    kv::test::CheckWarte(30);
    w->imgschalterKomfortsucheClick();
    w->eCall->SetText(u"DL");
    Starte();
    ASSERT_FALSE(w->IstDirektMode());
    // The search finds the three DL calls by the layout's call column and copies them.
    {
        TdbQSO q(&alt.QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.istOffen());
        EXPECT_EQ(q.Zaehle(String(), u"*"), 3);
    }
    TqkBrow* b = w->BrowZuvuzevLC;
    b->RefreshBrow(true);
    TKeyStr l{}, h{};
    b->SortList2KeyOhneAction = true;
    const Integer roh = w->QSOBrowCtrl->DoBrowSortList2Key(0, l, h);
    b->SortList2KeyOhneAction = false;
    EXPECT_EQ(roh, eKDatum);
    b->SetSortlistItemIndex(0);
    b->SortListChange(nullptr);
    kv::test::CheckWarte(30);
    EXPECT_EQ(b->GetCurrentKeyNr(), kLCDatumKey);
    std::vector<std::string> calls;
    TDataSet* ds = b->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    for (ds->First(); !ds->Eof(); ds->Next()) calls.push_back(U8(Trim(ds->FieldByName(u"CALL").AsString())));
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1AA", "DL2BB", "DL3CC"}));
    Bild(w.get(), u"lc_ergebnis_altes_layout");
    w.reset();
    {
        TdbQSO q(&alt.QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
    }
    EXPECT_TRUE(alt.Loesche());
}

}  // namespace
