// The log list in the running program: the QSO entry's log pane shows the log list's QSO list,
// a call typed into its search field narrows it, a QSO saved with F10 appears in it with the bar
// on it, and its long, card and panel layouts.
#include "apps/start/korvane_start.h"

#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "foundation/program_folder.h"
#include "foundation/dictionary.h"
#include "log/check/lc_alle_aendern_form.h"
#include "log/list/qso_liste.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/window_effects.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class LogListe : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_logliste_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    TLogeingam_LogForm* Pane(TLogEingabeAM& le) {
        auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
        return c ? c->LogForm.get() : nullptr;
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            CheckSynchronize(5);
        } while (std::chrono::steady_clock::now() < ende);
    }
    static void Tippe(TEdit* feld, const String& text) {
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    }
    void Schreibe(const std::vector<std::pair<const char16_t*, const char16_t*>>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const auto& [call, datum] : qsos) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, datum);
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // The calls as logged of the pane's rows, sorted.
    std::vector<std::string> Calls(TqkBrow& b) {
        std::vector<std::string> r;
        TDataSet* ds = b.GetDataSet();
        if (!ds || !ds->Active()) return r;
        for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(U8(Trim(ds->FieldByName(u"WKD").AsString())));
        std::sort(r.begin(), r.end());
        return r;
    }
    std::string CallVon(Integer ref) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.FindByRef(ref) ? U8(Trim(q.LbGet(2))) : std::string("(none)");
    }
    // How many pixels of what the control shows differ from the colour of its top left corner.
    // With farbe: how many of them have that colour.
    static int Gemalt(TControl* c, TColor farbe = clNone) {
        TBitmap bild;
        if (!c || !GrabControl(c, TRect{0, 0, c->Width(), c->Height()}, bild)) return -1;
        const TColor grund = bild.Canvas().Pixels(1, 1);
        int n = 0;
        for (Integer y = 0; y < bild.Height(); y += 2)
            for (Integer x = 0; x < bild.Width(); x += 2) {
                const TColor p = bild.Canvas().Pixels(x, y);
                n += farbe == clNone ? p != grund : (ColorToRGB(p) & 0xFFFFFF) == (ColorToRGB(farbe) & 0xFFFFFF);
            }
        return n;
    }
    void Suche(TqkBrow& b, const char16_t* text) {
        Tippe(b.eFooterSuchFeld, text);
        Warte(800);
    }

    TdbProject* logbuch = nullptr;
};

TEST_F(LogListe, TheEntrysLogPaneShowsTheLogListNarrowsToATypedCallAndStandsOnTheSavedQso) {
    Schreibe({{u"JA1ABC", u"2025-03-04"}, {u"DL1ABC", u"2026-12-21"}, {u"DL1ABC/P", u"2026-12-21"}, {u"W1AW", u"2024-05-05"}});
    TLogEingabeAM& le = OeffneEingabe();
    TLogeingam_LogForm* pane = Pane(le);
    ASSERT_NE(pane, nullptr);
    auto* ctrl = dynamic_cast<TDatenQSOBrowPrimCtrl*>(pane->QSOBrowCtrl.get());
    ASSERT_NE(ctrl, nullptr) << "the pane shows the standard list";
    TqkBrow& b = *pane->BrowZuvuzev;
    EXPECT_EQ(b.BrowID, 39);
    EXPECT_NE(U8(b.lwHeader).find("Call."), std::string::npos) << U8(b.lwHeader);  // the calculated call column
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"DL1ABC", "DL1ABC/P", "JA1ABC", "W1AW"}));

    // Sorted by call, a typed call narrows the list; a portable call puts the bar on its QSO.
    const Word callKey = static_cast<Word>(logbuch->GlobCNr2KeyNr_neu(2, false));
    Integer eintrag = -1;
    for (Integer i = 0; i < b.SortListItemsCount() && eintrag < 0; ++i) {
        TKeyStr l{}, h{};
        b.SortList2KeyOhneAction = true;
        if (ctrl->DoBrowSortList2Key(i, l, h) == callKey) eintrag = i;
        b.SortList2KeyOhneAction = false;
    }
    ASSERT_GE(eintrag, 0);
    b.SetSortlistItemIndex(eintrag);
    b.SortListChange(nullptr);
    Pumpe();
    ASSERT_EQ(b.GetCurrentKeyNr(), callKey);
    Suche(b, u"DL1ABC");
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"DL1ABC", "DL1ABC/P"}));
    Suche(b, u"DL1ABC/P");
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"DL1ABC", "DL1ABC/P"}));
    EXPECT_EQ(CallVon(pane->GetCurrent()), "DL1ABC/P");
    Suche(b, u"");
    EXPECT_EQ(Calls(b).size(), 4u);

    // F10 stores the typed QSO; the pane shows it and stands on it.
    Tippe(le.Felder.ecall, u"OH2XYZ");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
    Pumpe();
    Tippe(le.Felder.eMode, u"CW");
    kv::test::DrueckeTaste(le.Felder.eMode, VK_F10);
    Pumpe();
    Warte(200);
    ASSERT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(Calls(b), (std::vector<std::string>{"DL1ABC", "DL1ABC/P", "JA1ABC", "OH2XYZ", "W1AW"}));
    EXPECT_EQ(CallVon(pane->GetCurrent()), "OH2XYZ");
    EXPECT_EQ(U8(pane->llogbucheintraegepanelButtons_anzahl->Caption()), "5");
    SaveFormScreenshot(haupt, u"logliste_pane_lang");

    // The card and the panel layouts of the same list.
    for (const auto& [layout, name] : {std::pair{ebrLayoutIcons, u"logliste_pane_karten"}, std::pair{ebrLayoutListe1, u"logliste_pane_panel"}}) {
        b.ChangebrLayout(layout, 0, b.BrowID, true);
        Pumpe();
        Warte(600);  // the data list repaints in full after a short delay
        EXPECT_EQ(b.brLayout, layout);
        auto* dl = dynamic_cast<TqkBrowDBListe*>(b.BrowDBListeCtrl.get());
        ASSERT_TRUE(dl && dl->Grid);
        dl->Grid->Repaint();
        Pumpe();
        SaveFormScreenshot(haupt, name);
        // The rows are painted: the list shows more than its background.
        EXPECT_GT(Gemalt(dl->Grid), 200) << U8(name);
        // The cards are the log list's own: the current one on its light blue cell.
        if (layout == ebrLayoutIcons) EXPECT_GT(Gemalt(dl->Grid, RGB(204, 228, 247)), 200);
        if (layout == ebrLayoutListe1) {
            std::string texte;
            for (const TZellenArrayCtrl& z : dl->arrZellen) texte += U8(z.text) + "\n";
            EXPECT_NE(texte.find("OH2XYZ{"), std::string::npos) << texte;
        }
    }
    b.ChangebrLayout(ebrLayoutLang, 0, b.BrowID, true);
    Pumpe();

    // A title dragged onto the one before it in the pane's grid: the column stays moved after
    // the program ends and starts again.
    TDBGrid* g = b.DatenGrid();
    ASSERT_NE(g, nullptr);
    const Integer ind = (g->Options() & dgIndicator) ? 1 : 0;
    const Integer erste = ind + 1;  // after the flag column
    ASSERT_GT(g->Columns().Count(), erste + 1 - ind);
    const String zweite = g->Columns().Items(erste + 1 - ind)->Title().Caption;
    const TRect von = g->CellRect(erste + 1, 0), nach = g->CellRect(erste, 0);
    kv::test::DrueckeMaus(g, von.Left + von.Width() / 2, von.Top + 3);
    kv::test::ZieheMaus(g, nach.Left + nach.Width() / 2, nach.Top + 3);
    kv::test::LasseMausLos(g, nach.Left + nach.Width() / 2, nach.Top + 3);
    Pumpe();
    ASSERT_EQ(U8(g->Columns().Items(erste - ind)->Title().Caption), U8(zweite));
    const Integer nr = logbuch->autore();
    const Integer vorne = logbuch->SpaltenNr2GlobCNr(1, eLbLog, true);
    Neustart();
    logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    ASSERT_EQ(logbuch->autore(), nr);
    EXPECT_EQ(logbuch->SpaltenNr2GlobCNr(1, eLbLog, true), vorne);
    TLogEingabeAM& le2 = OeffneEingabe();
    TqkBrow& b2 = *Pane(le2)->BrowZuvuzev;
    if (b2.brLayout != ebrLayoutLang) b2.ChangebrLayout(ebrLayoutLang, 0, b2.BrowID, true);
    Pumpe();
    TDBGrid* g2 = b2.DatenGrid();
    ASSERT_NE(g2, nullptr);
    ASSERT_GT(g2->Columns().Count(), erste - ind);
    EXPECT_EQ(U8(g2->Columns().Items(erste - ind)->Title().Caption), U8(zweite));
    // The calculated columns are filled after the new start too.
    TDataSet* ds2 = b2.GetDataSet();
    ASSERT_TRUE(ds2 && ds2->Active());
    ds2->First();
    TField* call2 = ds2->FindField(u"Call.");
    ASSERT_NE(call2, nullptr);
    EXPECT_FALSE(Trim(call2->AsString()).empty()) << (b2.sperrecalcfields ? "blocked" : "") << " " << (b2.OnCalcFields ? "set" : "unset");
    SaveFormScreenshot(haupt, u"logliste_pane_spalte_verschoben");
}

// The log pane's change with marked rows: the log check's bulk change opens on the pane's marked
// rows (the change alone), and the typed name reaches those QSOs; nothing goes into the entry.
TEST_F(LogListe, TheLogPanesChangeOfMarkedRowsOpensTheBulkChange) {
    Schreibe({{u"JA1ABC", u"2025-03-04"}, {u"DL1ABC", u"2026-12-21"}, {u"W1AW", u"2024-05-05"}});
    TLogEingabeAM& le = OeffneEingabe();
    TLogeingam_LogForm* pane = Pane(le);
    ASSERT_NE(pane, nullptr);
    TqkBrow& b = *pane->BrowZuvuzev;
    b.SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    Pumpe();
    EXPECT_TRUE(b.iProcessPostCommand(0, VK_DOWN, false));
    EXPECT_TRUE(b.iProcessPostCommand(ssShift, VK_DOWN, false));
    ASSERT_EQ(b.internselect_anzmarkiert(), 2);
    bool gesehen = false, nurAendern = false;
    TTimer t(nullptr);
    t.SetInterval(30);
    t.OnTimer = [&](TObject*) {
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (auto* d = dynamic_cast<TLCalleAendernForm*>(Screen->Forms(i)); d && d->IsModal() && !gesehen) {
                gesehen = true;
                t.SetEnabled(false);
                nurAendern = d->logda;
                for (Integer k = 0; k < d->popupfelder->Items().Count(); ++k)
                    if (d->popupfelder->Items()[k]->Caption() == Uebersetze(u"Name")) d->popupfelder->Items()[k]->Click();
                d->eWert->SetText(u"Otto");
                d->ZelkBtn2->Click();
                if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
                return;
            }
    };
    t.SetEnabled(true);
    pane->btnZuvuzevAendernKv4->Click();
    t.SetEnabled(false);
    Pumpe();
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(nurAendern);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    Integer otto = 0;
    for (bool ok = q.Erste(eKAll, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) otto += Trim(q.LbGet(19)) == u"Otto";
    EXPECT_EQ(otto, 2);
    EXPECT_TRUE(Trim(le.Felder.ecall->Text()).empty());
}

}  // namespace
