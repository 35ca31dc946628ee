// The QSO extra window in the running program: placed by the logbook's window split beside the
// fields of the entry on the main tab, its pages reached with F5 and F6, and what is typed there
// saved with the QSO.
#include "apps/start/korvane_start.h"

#include "entry/panes/le_aufteilung.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_panel.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

namespace {

class LEWeitere : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_weitere_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
};

TEST_F(LEWeitere, ModuleFourOfTheSplitShowsTheExtraWindowOnTheMainTabAndItsFieldsAreSaved) {
    TdbProject* p = Projecte().getAktProject();
    ASSERT_NE(p, nullptr);
    p->setLEAnzeigerechts1(efWeitere, p->aktlbmode());
    p->Change(eDBChangeStd, u"test");
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    ASSERT_NE(le.LEControlFAufteilung, nullptr);
    EXPECT_TRUE(le.LEControlFAufteilung->In_aktiveModule(efWeitere));
    ASSERT_TRUE(le.pcontrolweitere->Visible());
    EXPECT_EQ(le.pcontrolweitere->Parent(), le.FindComponent(u"panelobenrechts1"));
    EXPECT_EQ(GetParentForm(le.pcontrolweitere), haupt);

    kv::test::TippeText(le.Felder.ecall, u"OH2WEI");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F5);
    Pumpe();
    EXPECT_EQ(le.pControlweiterekv4->ActivePage(), le.tabweitereCall);
    ASSERT_TRUE(le.Felder.eM[0]->Focused());
    kv::test::TippeText(le.Felder.eM[0], u"M1WERT");
    SaveFormScreenshot(haupt, u"qso_entry_extra_window");
    kv::test::DrueckeTaste(le.Felder.eM[0], VK_F6);
    Pumpe();
    ASSERT_TRUE(le.Felder.memoLogNotiz->Focused());
    kv::test::TippeText(le.Felder.memoLogNotiz, u"Notiz zum QSO");
    SaveFormScreenshot(haupt, u"qso_entry_extra_window_notes");
    kv::test::DrueckeTaste(le.Felder.memoLogNotiz, VK_F10);
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Search_(eKCall, u"OH2WEI", eDBLimit1, eDBSearchGleich, String()));
    EXPECT_EQ(q.LbGet(51), u"M1WERT");
    EXPECT_EQ(q.LbGet(66), u"Notiz zum QSO");
}

// The log note's memo takes no more than the logbook stores of a note (250 characters in its note
// field, 253 more where the logbook has the second one): typing and pasting beyond that is
// refused, and the saved QSO holds the note whole.
TEST_F(LEWeitere, TheLogNoteTakesNoMoreThanTheLogbookHoldsAndIsStoredWhole) {
    TdbProject* p = Projecte().getAktProject();
    ASSERT_NE(p, nullptr);
    p->setLEAnzeigerechts1(efWeitere, p->aktlbmode());
    p->Change(eDBChangeStd, u"test");
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    TMemo* m = le.Felder.memoLogNotiz;
    kv::test::TippeText(le.Felder.ecall, u"OH2NOT");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F6);
    Pumpe();
    ASSERT_TRUE(m->Focused());
    const bool zweitesFeld = p->GlobCNr2Feldindex(87) > 0;
    const size_t n = zweitesFeld ? 503 : 250;
    ASSERT_EQ(m->MaxLength(), Integer(n));
    m->SetText(String(n - 3, u'n'));
    m->SetSelStart(Integer(n - 3));
    kv::test::TippeText(m, u"abcd");  // "d" is refused
    EXPECT_EQ(m->Text().size(), n);
    // Two characters removed make room for two of a paste.
    kv::test::DrueckeTaste(m, VK_BACK);
    kv::test::DrueckeTaste(m, VK_BACK);
    Clipboard()->SetAsText(u"XYZ");
    kv::test::DrueckeTaste(m, Word(u'V'), ssCtrl);
    const String notiz = m->Text();
    ASSERT_EQ(notiz.size(), n);
    EXPECT_EQ(notiz.substr(n - 6), u"nnnaXY");
    kv::test::DrueckeTaste(m, VK_F10);
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Search_(eKCall, u"OH2NOT", eDBLimit1, eDBSearchGleich, String()));
    EXPECT_EQ(zweitesFeld ? q.LbGet(66) + q.LbGet(87) : q.LbGet(66), notiz);
    // A longer note (an older logbook's) shows whole; nothing already there is cut.
    m->SetText(String(600, u'o'));
    EXPECT_EQ(m->Text().size(), 600u);
}

}  // namespace
