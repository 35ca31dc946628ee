// The QSO list's column widths, its editable cells and what an edit stores and counts, and the
// list titles.
#include "test_qso_liste_fixture.h"

#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/input_sim.h"
#include "storage/project/project_records.h"
#include "ui/lists/dbliste.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cstddef>
#include <cstring>

using namespace listetest;

namespace {

// Until the statistics exist: the counter calls an edit makes, in order.
struct TZaehlerProbe final : TStatistikNull {
    void StatistikCache(TdbProject*, bool start) override { schritte.push_back(start ? "cache" : "ende"); }
    void StatistikSub(TdbProject*, TdbQSO& q) override { schritte.push_back("sub " + U8(Trim(q.LbGet(19)))); }
    void StatistikAdd(TdbProject*, TdbQSO& q) override { schritte.push_back("add " + U8(Trim(q.LbGet(19)))); }
    std::vector<std::string> schritte;
};

class QSOListeZellen : public QSOListeTest {
protected:
    void SetzeBreite(Integer i, Integer w) {
        TLZuvuzev ll = logbuch->getLL_();
        const std::int16_t v = static_cast<std::int16_t>(w);
        std::memcpy(reinterpret_cast<Byte*>(&ll) + offsetof(TLZuvuzev, LBSpalten_) + 2 * i, &v, 2);
        logbuch->setLL(ll);
    }
    Integer Breite(Integer i) {
        const TLZuvuzev ll = logbuch->getLL_();
        std::int16_t v = 0;
        std::memcpy(&v, reinterpret_cast<const Byte*>(&ll) + offsetof(TLZuvuzev, LBSpalten_) + 2 * i, 2);
        return v;
    }
};

// Stored widths from 1 to 4 become 50, 5 stays, one above half the screen becomes half of it; a
// width never stored leaves the column its standard width (0).
TEST_F(QSOListeZellen, StoredWidthsAreRepairedOnReading) {
    Liste();
    const Integer halb = ScreenSS().currentwidth(nullptr) / 2;
    ASSERT_GT(halb, 10);
    struct Fall {
        Integer gespeichert, danach;
    } const faelle[] = {{0, 0}, {4, 50}, {5, 5}, {120, 120}, {halb, halb}, {halb + 1, halb}, {1, 50}};
    for (Integer i = 0; i < static_cast<Integer>(std::size(faelle)); ++i) SetzeBreite(i, faelle[i].gespeichert);
    const Integer fuenfzig = ctrl->DoBrowColWidths(1, false);
    EXPECT_EQ(ctrl->DoBrowColWidths(0, false), 0);
    for (Integer i = 0; i < static_cast<Integer>(std::size(faelle)); ++i) {
        SCOPED_TRACE(faelle[i].gespeichert);
        EXPECT_EQ(Breite(i), faelle[i].danach);
        if (faelle[i].danach == 50) EXPECT_EQ(ctrl->DoBrowColWidths(i, false), fuenfzig);
    }
    EXPECT_EQ(ctrl->DoBrowColWidths(52, false), 0);
}

// Which cells may be edited: never the date, time, number, DOK, LDK and remarks cells; the call
// unless the list is sorted by call.
TEST_F(QSOListeZellen, TheSortColumnAndTheFixedColumnsAreNotEditable) {
    Schreibe({{u"DL1AB", u"2024-01-01"}});
    Liste();
    for (const char16_t* h : {u"Datum", u"UTC", u"Nummer", u"DOK.", u"LDK.", u"Remarks.", u"", u"Gibtsnicht"})
        EXPECT_FALSE(ctrl->DoBrowTextSelectCell(nullptr, 1, 1, h)) << U8(h);
    EXPECT_TRUE(ctrl->DoBrowTextSelectCell(nullptr, 1, 1, u"Call."));
    EXPECT_TRUE(ctrl->DoBrowTextSelectCell(nullptr, 1, 1, u"Name"));
    ctrl->reinit(41, caption, anzahl, eLbLog, eShowZuvuzev, false, false, logbuch, qso.get(), false, Key(2), String(), String());
    ASSERT_EQ(brow->GetCurrentKeyNr(), Key(2));
    EXPECT_FALSE(ctrl->DoBrowTextSelectCell(nullptr, 1, 1, u"Call."));
    EXPECT_TRUE(ctrl->DoBrowTextSelectCell(nullptr, 1, 1, u"Name"));
}

// An edited cell goes into the QSO with the counters taken out and put back through the entry's
// statistics role; the same text again (blanks aside) saves nothing and counts nothing.
TEST_F(QSOListeZellen, AnEditedCellIsSavedWithTheCountersAndTheSameTextSavesNothing) {
    Schreibe({{u"DL1AB", u"2024-01-01"}});
    Liste();
    TZaehlerProbe probe;
    TRolleEinsatz<IStatistik> einsatz(StatistikRolle(), probe);
    ASSERT_GT(brow->GetCurrentDatRef(), 0);
    ctrl->DoBrowEditorModusSave(nullptr, u"Name", u"  Hans ");
    EXPECT_EQ(probe.schritte, (std::vector<std::string>{"cache", "sub ", "add Hans", "ende"}));
    EXPECT_TRUE(brow->TextausZelleChanged);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindByRef(brow->GetCurrentDatRef()));
    EXPECT_EQ(U8(Trim(q.LbGet(19))), "Hans");
    probe.schritte.clear();
    brow->TextausZelleChanged = false;
    ctrl->DoBrowEditorModusSave(nullptr, u"Name", u"Hans  ");
    ctrl->DoBrowEditorModusSave(nullptr, u"Gibtsnicht", u"X");
    EXPECT_TRUE(probe.schritte.empty());
    EXPECT_FALSE(brow->TextausZelleChanged);
}

// The titles: the logbook's name with the own locator, its data file when it has no name, the
// evaluation's word for an award evaluation.
TEST_F(QSOListeZellen, TheTitleNamesTheLogbookAndItsLocator) {
    Liste();
    const String name = logbuch->Name();
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    const auto alt = lv.L_.amEigLoc;
    lv.L_.amEigLoc = StringToAnsi(u"JO51AB");
    EXPECT_EQ(U8(ctrl->GetCaption(eShowZuvuzev, logbuch)), U8(Uebersetze(u"Zuvuzev") + u"  (" + name + u" - JO51AB )"));
    EXPECT_EQ(U8(ctrl->GetCaption(eShowLog2, logbuch)), U8(Uebersetze(u"Zuvuzev") + u"  (" + name + u" )"));
    EXPECT_EQ(U8(ctrl->GetCaption(eShowLogCheckSchnellsuche, logbuch)), U8(Uebersetze(u"Zuvuzev - ausgewählte QSO")));
    logbuch->setName(String());
    EXPECT_EQ(U8(ctrl->GetCaption(eShowZuvuzev, logbuch)),
              U8(Uebersetze(u"Zuvuzev") + u"  ( " + Trim(logbuch->ImportDatei()) + u" - JO51AB )"));
    logbuch->setName(name);
    lv.L_.amEigLoc = alt;
}

}  // namespace

namespace {

// The data-list layout paints one panel per QSO from the logbook's columns: the calculated call,
// the key's column in bold.
TEST_F(QSOListeZellen, TheDataListPaintsThePanelsFromTheLogbooksColumns) {
    Schreibe({{u"DL1AB/P", u"2024-01-01", u"DL"}, {u"JW5X", u"2025-01-01", u"JW"}});
    Liste();
    brow->ChangebrLayout(ebrLayoutListe1, 0, brow->BrowID, false);
    kv::test::ListeWarte(300);
    ASSERT_EQ(brow->brLayout, ebrLayoutListe1);
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    ASSERT_NE(dl->Grid, nullptr);
    dl->Grid->Repaint();
    kv::test::ListeWarte(100);
    std::string texte;
    for (const TZellenArrayCtrl& z : dl->arrZellen) texte += U8(z.text) + "\n";
    EXPECT_NE(texte.find("DL1AB/P{"), std::string::npos) << texte;
    EXPECT_NE(texte.find("JW5X{"), std::string::npos) << texte;
    SaveFormScreenshot(form.get(), u"qso_liste_panel");
    // Bold: the field whose key list names the current key.
    struct Fall {
        const char16_t* liste;
        Integer key;
        bool fett;
    } const faelle[] = {{u"3-12", 3, true}, {u"3-12", 12, true}, {u"3-12", 1, false}, {u"3-1", 1, true}, {u"6-36", 36, true},
                        {u"6-36", 3, false}, {u"13", 3, false}};
    for (const Fall& c : faelle) EXPECT_EQ(TDatenQSOBrowPrimCtrl::FeldFett(c.liste, c.key, 7), c.fett) << U8(c.liste) << " " << c.key;
}

// The data list's rows take their colours from the list: the entry's log pane (list 39) stripes
// its even rows in the log defaults' second list colour when the grid pattern is on; the log list
// (41) keeps the program's row colours.
TEST_F(QSOListeZellen, TheLogPanesDataListStripesItsRowsInTheLogDefaultsColour) {
    Schreibe({{u"DL1AB", u"2024-01-01"}, {u"DL2CD", u"2024-02-01"}, {u"DL3EF", u"2024-03-01"}});
    const TColor streifen = RGB(250, 200, 120);
    TLogVorgabe lv = logbuch->getLogVorgabe_();
    lv.GridMuster = 1;
    lv.LogListeColor2 = static_cast<std::int32_t>(streifen);
    logbuch->setLogVorgabe(lv);
    for (Integer id : {39, 41}) {
        SCOPED_TRACE(id);
        ctrl.reset();
        Liste(id);
        brow->ChangebrLayout(ebrLayoutListe1, 0, brow->BrowID, false);
        kv::test::ListeWarte(300);
        auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        ASSERT_NE(dl, nullptr);
        ASSERT_NE(dl->Grid, nullptr);
        dl->Grid->Repaint();
        kv::test::ListeWarte(100);
        EXPECT_TRUE(dl->colorsuebergeben);
        EXPECT_EQ(dl->rectbrushcolorallg2 == streifen, id == 39);
        EXPECT_NE(dl->rectbrushcolorallg1, streifen);
        if (id == 39) SaveFormScreenshot(form.get(), u"qso_liste_panel_streifen");
    }
}

}  // namespace

namespace {

// A column moved in the log list goes into the logbook's column order and every window hears of
// it; the award evaluation's total list has no order of its own and stores nothing; a drag of a
// title in the data grid moves its column the same way.
TEST_F(QSOListeZellen, AMovedColumnIsStoredInTheLogbooksOrderAndAnnounced) {
    Schreibe({{u"DL1AB", u"2024-01-01"}});
    Liste(41);
    std::vector<WPARAM> meldungen;
    form->SetMessageHandler(WMLERechtsAktualisieren, [&](TMessage& m) { meldungen.push_back(m.WParam); });
    auto folge = [&] {
        std::vector<Integer> r;
        for (Integer i = 1; i <= 4; ++i) r.push_back(logbuch->SpaltenNr2GlobCNr(i, eLbLog, true));
        return r;
    };
    const std::vector<Integer> vorher = folge();
    ASSERT_TRUE(ctrl->VerschiebeSpalte(3, 1));
    kv::test::ListeWarte(50);
    EXPECT_EQ(folge(), (std::vector<Integer>{vorher[2], vorher[0], vorher[1], vorher[3]}));
    EXPECT_EQ(meldungen, std::vector<WPARAM>{0});
    EXPECT_NE(logbuch->getLL_().LBSpaltenIndexe[0], 0);
    EXPECT_FALSE(ctrl->VerschiebeSpalte(0, 1));
    EXPECT_FALSE(ctrl->VerschiebeSpalte(1, 53));
    ctrl->eShowLogWas = eShowFiGesamt;
    EXPECT_FALSE(ctrl->VerschiebeSpalte(1, 2));
    ctrl->eShowLogWas = eShowZuvuzev;
    EXPECT_EQ(folge(), (std::vector<Integer>{vorher[2], vorher[0], vorher[1], vorher[3]}));

    // The grid: the title of the second list column dragged onto the first.
    TDBGrid* g = brow->DatenGrid();
    ASSERT_NE(g, nullptr);
    const Integer ind = (g->Options() & dgIndicator) ? 1 : 0;
    const Integer erste = ind + 1;  // the flag column stands before the list's first column
    ASSERT_GT(g->Columns().Count(), 3) << g->ColCount() << " " << (brow->getBrowTyp() == eBrowTypDBGrid);
    const TRect a = g->CellRect(erste + 1, 0), b = g->CellRect(erste, 0);
    const String titel = g->Columns().Items(erste + 1 - ind)->Title().Caption;
    kv::test::DrueckeMaus(g, a.Left + a.Width() / 2, a.Top + 3);
    kv::test::ZieheMaus(g, b.Left + b.Width() / 2, b.Top + 3);
    kv::test::LasseMausLos(g, b.Left + b.Width() / 2, b.Top + 3);
    kv::test::ListeWarte(50);
    EXPECT_EQ(g->Columns().Items(erste - ind)->Title().Caption, titel);
    EXPECT_EQ(folge(), (std::vector<Integer>{vorher[0], vorher[2], vorher[1], vorher[3]}));
}

}  // namespace
