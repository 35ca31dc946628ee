// The QSO list's column widths, its editable cells and what an edit stores and counts, and the
// list titles.
#include "test_qso_liste_fixture.h"

#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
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

// Stored widths below 5 become 50, 5 stays, one above half the screen becomes half of it.
TEST_F(QSOListeZellen, StoredWidthsAreRepairedOnReading) {
    Liste();
    const Integer halb = ScreenSS().currentwidth(nullptr) / 2;
    ASSERT_GT(halb, 10);
    struct Fall {
        Integer gespeichert, danach;
    } const faelle[] = {{0, 50}, {4, 50}, {5, 5}, {120, 120}, {halb, halb}, {halb + 1, halb}};
    for (Integer i = 0; i < static_cast<Integer>(std::size(faelle)); ++i) SetzeBreite(i, faelle[i].gespeichert);
    const Integer fuenfzig = ctrl->DoBrowColWidths(0, false);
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

}  // namespace
