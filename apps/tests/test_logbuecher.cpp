// The logbooks through the real start: the main menu's "Meine Logbücher" shows the logbooks tab,
// "Neu" creates a logbook, another tile's select button makes it the active one (the main window
// and the QSO entry follow), and "Zuvuzev kopieren" asks for the second logbook and copies the
// current QSO into it with Enter.
#include "apps/start/korvane_start.h"

#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/program_folder.h"
#include "log/list/kopiere_form.h"
#include "log/list/logbuch_dialog.h"
#include "log/list/logbuch_tab.h"
#include "log/list/logbuecher_modul.h"
#include "log/list/log_modul.h"
#include "core/settings/setups.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/logbuch_auswahl.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_kleine_controls.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// gtest compares and prints std::string, so the UTF-16 texts are converted before they reach an
// EXPECT.
std::string U8(const String& s) { return StringToUtf8(s); }

// Starts the program for each test and passes the forms it opens to `modal`, which a test sets
// just before the action that opens one.
class Logbuecher : public kvtest::TLaufendesProgramm {
protected:
    // With false the colour scheme stays as the start leaves it, so tests on this fixture ask
    // KV7Fkt which look they got.
    void SetUp() override { StarteMitSchema(false); }
    // neu: the new look with its tiles, whatever the test machine's defaults are.
    void StarteMitSchema(bool neu) {
        Starte("kv_logbuecher_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); },
               [neu] {
                   if (neu) oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
               });
        // The responder captures `this` and looks at `modal` at call time, so a test can swap the
        // handler without registering again.
        SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            // Stays false even when `modal` has run: the handler works on the form itself, by
            // clicks or SetModalResult, and no answer is handed back here.
            a.Answered = false;
            if (q.Kind == dkForm && modal) modal(q.Form);
            return a;
        });
    }
    void TearDown() override {
        // Taken out before the program shuts down, because the lambda points into this fixture and
        // must not be called once the fixture goes.
        SetDialogResponder(nullptr);
        TLaufendesProgramm::TearDown();
    }
    // Finds a menu action by its translated caption, so the German text works in another interface
    // language too. Looks only at the direct entries of each top-level menu; the first match wins,
    // and nullptr means none.
    TAction* Menuepunkt(const String& caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        const String gesucht = Uebersetze(caption);
        // Leaves out the first and the last top-level entry: of five, indexes 1 to 3 are searched,
        // and with fewer than three none is.
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == gesucht) return a;
        return nullptr;
    }
    // Counts a logbook's QSOs through table objects of its own, so the result does not lean on
    // what the windows hold. An unknown number gives -1, which keeps it apart from an empty
    // logbook's 0.
    static Integer Anzahl(Integer nr) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!p.FindeNr(nr)) return -1;
        // q is given the address of p's QSO view, so p is declared first and outlives it.
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.TdbBase::Zaehle(u"", u"*");
    }
    // Empty means that forms are left alone. Handlers may capture a test's locals by reference, so
    // each test clears it after use.
    std::function<void(TCustomForm*)> modal;
};

// The steps build on each other: `erstes` gets the one QSO that is copied later, `zweites` is
// created directly in the table, the third comes from the dialog. The active logbook changes on
// the way, so both numbers are kept.
TEST_F(Logbuecher, TheTabsNewLogbookTheSelectButtonAndCopyingIntoASecondLogbook) {
    const Integer erstes = Projecte().GlobAktProject;
    {
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, u"DL1AB");
        q.LbSet(1, u"2024-03-05");
        q.LbSet(44, u"12:00:00");
        q.LbSet(16, u"SSB");
        q.LbSet(17, u"20M");
        // This is the only QSO in `erstes`; the count of 1 at the end rests on it.
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    Integer zweites = 0;
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Zweites Logbuch"));
        // After LogbuchAnlegen p stands on the new record, so autore() is the new logbook's
        // number.
        zweites = p.autore();
    }
    // The look decides the menu caption, and whether there are tiles to count and click.
    const bool kacheln = KV7Fkt(eKV7FktNurNeuLayout);

    // The main menu's logbooks entry shows the tab through the registered module.
    TAction* liste = Menuepunkt(kacheln ? u"Meine Logbücher" : u"Liste der Logbücher");
    ASSERT_NE(liste, nullptr);
    liste->Execute();
    Pumpe(40);
    ASSERT_NE(KVModulLogbuecher(), nullptr);
    THauptProjekteForm* tab = KVModulLogbuecher()->Projekte();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->aktiv);
    EXPECT_TRUE(oProgrammFkt->SichtbarInHauptwin(tab->pForm));
    // Compares whole texts, so this is about a message box that says just "Zuvuzev".
    EXPECT_TRUE(std::find(boxen.begin(), boxen.end(), "Zuvuzev") == boxen.end());
    if (kacheln) {
        // The logbook from the start plus "Zweites Logbuch"; "Neu" below makes it 3.
        EXPECT_EQ(tab->ControlListProjecte->ItemCount(), 2);
        SaveFormScreenshot(haupt, u"logbuecher_kacheln");
    } else {
        SaveFormScreenshot(haupt, u"logbuecher_liste");
    }

    // "Neu" makes a logbook and the active one.
    modal = [](TCustomForm* f) {
        // The handler is called for whatever form opens, so the cast picks out the logbook dialog
        // and lets others pass.
        if (auto* d = dynamic_cast<TDatenProjectEingForm*>(f)) {
            d->eName->SetText(u"Drittes Logbuch");
            SaveFormScreenshot(d, u"logbuecher_dialog");
            d->BitBtn3Click();
        }
    };
    tab->btnProjectNeuKv4->Click();
    Pumpe(40);
    modal = nullptr;
    EXPECT_EQ(U8(Projecte().getAktProject()->Name()), "Drittes Logbuch");
    EXPECT_EQ(U8(haupt->lAktZuvuzev->Caption()), "Drittes Logbuch");
    if (kacheln) EXPECT_EQ(tab->ControlListProjecte->ItemCount(), 3);

    // Another tile's select button makes its logbook active; the entry shows that logbook.
    if (kacheln) {
        // The tile is searched by logbook number, as no order of the tiles is assumed; -1 stays if
        // it is missing.
        Integer index = -1;
        for (Integer i = 0; i < tab->tsControlListProjecte->Count(); ++i)
            if (KachelSpalte((*tab->tsControlListProjecte)[i], 2) == IntToStr(zweites)) index = i;
        ASSERT_GE(index, 0);
        tab->ControlListProjecte->SetItemIndex(index);
        // Called by hand so that the button's caption is the one for this tile without waiting for
        // a paint. The tile is selected first, since the click handler is passed only the button.
        tab->ControlListProjecteBeforeDrawItem(index, 0);
        EXPECT_EQ(U8(tab->btnControlListProjecte->Caption()), U8(Uebersetze(u"auswählen")));
        tab->btnControlListProjecteClick(tab->btnControlListProjecte);
    } else {
        haupt->ProjectAktivieren(zweites, true);
    }
    Pumpe(40);
    EXPECT_EQ(Projecte().GlobAktProject, zweites);
    // The number in the settings has to follow as well, not just the running program's.
    EXPECT_EQ(oSetups->getWeitere()->ProjectNr, zweites);
    EXPECT_EQ(U8(haupt->lAktZuvuzev->Caption()), "Zweites Logbuch");
    {
        TLogEingabeAM& le = OeffneEingabe();
        ASSERT_NE(le.Tab(0).dbQSOLE, nullptr);
        EXPECT_EQ(le.Tab(0).dbQSOLE->getdbProjectFest()->getAutore(), zweites);
    }

    // The first logbook again through the main window's switch, then the copy window: it asks for
    // the second logbook, and Enter in the left list copies the current QSO into it.
    haupt->ProjectAktivieren(erstes, false);
    Pumpe();
    // The copy window takes the active logbook as its left side, so the rest makes sense only with
    // `erstes` active.
    ASSERT_EQ(Projecte().GlobAktProject, erstes);
    bool gefragt = false;
    modal = [&](TCustomForm* f) {
        if (auto* w = dynamic_cast<TZuvuzevAuswahlListeForm*>(f)) {
            gefragt = true;
            // Compares only the start of the entry, so further text after the name does no harm.
            // If nothing matches, OK is still pressed and the check of the right side's number
            // fails.
            for (Integer i = 0; i < w->ListBox1->Items().Count(); ++i)
                if (w->ListBox1->Items()[i].starts_with(u"Zweites Logbuch")) w->ListBox1->SetItemIndex(i);
            w->SetModalResult(mrOk);
        }
    };
    TAction* kopieren = Menuepunkt(u"Zuvuzev kopieren");
    ASSERT_NE(kopieren, nullptr);
    kopieren->Execute();
    Pumpe(60);
    modal = nullptr;
    TKopiereForm* k = KVModulLogbuecher()->Kopieren();
    // Without this feature the test ends here, and k is not touched.
    if (KV7Fkt(eKV7FktAllg)) {
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(gefragt);
        EXPECT_EQ(k->dbProjectRechtsEig->autore(), zweites);
        EXPECT_EQ(k->dbProjectLinksEig->autore(), erstes);
        SaveFormScreenshot(haupt, u"logbuecher_kopieren");
        // Taken before the copy, so the check is on the difference: from 0, say, both the table
        // and the right side's label must then show 1.
        const Integer vorher = Anzahl(zweites);
        // Puts the bar on the first QSO, because Enter copies the current one.
        k->BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
        Pumpe();
        // The handler is called directly in place of a key press, so it has to be set.
        ASSERT_TRUE(k->BrowLinks->OnBrowEnter);
        k->BrowLinks->OnBrowEnter();
        Pumpe();
        EXPECT_EQ(Anzahl(zweites), vorher + 1);
        // The source keeps its QSO: it is copied, not moved.
        EXPECT_EQ(Anzahl(erstes), 1);
        EXPECT_EQ(U8(k->lanzahlrechts->Caption()), U8(IntToStr(vorher + 1)));

        // The close button leaves the tab.
        k->btnOKkv4->Click();
        Pumpe(40);
        // The module is asked again instead of using k, which may be gone after the click.
        EXPECT_EQ(KVModulLogbuecher()->Kopieren(), nullptr);
    }
}

// A copy window whose stored width is beyond the main window opens with the main window's width
// and height in the top left corner.
// After the log tab was shown, the tiles' top and bottom strips take the heights of its list's
// header and footer.
class LogbuecherKacheln : public Logbuecher {
protected:
    // Replaces the base SetUp without calling it, so the program starts just once, with the tiles.
    void SetUp() override { StarteMitSchema(true); }
};

TEST_F(LogbuecherKacheln, TheTilesStripsTakeTheHeightsOfTheLogListsHeaderAndFooter) {
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    TAction* log = Menuepunkt(u"Zuvuzev als Liste");
    ASSERT_NE(log, nullptr);
    log->Execute();
    Pumpe(40);
    TqkBrow* liste = oKVModulLogFkt ? oKVModulLogFkt->GetHauptLogBrow() : nullptr;
    ASSERT_NE(liste, nullptr);
    // The footer is required, while the header panel may be absent; then only the bottom strip is
    // compared.
    ASSERT_NE(liste->FooterPanel, nullptr);
    TAction* logbuecher = Menuepunkt(u"Meine Logbücher");
    ASSERT_NE(logbuecher, nullptr);
    // Opened after the log list, whose heights the strips take over.
    logbuecher->Execute();
    Pumpe(40);
    THauptProjekteForm* tab = KVModulLogbuecher() ? KVModulLogbuecher()->Projekte() : nullptr;
    ASSERT_NE(tab, nullptr);
    if (liste->DBListeHeaderPanel) EXPECT_EQ(tab->pControllistProjecteTop->Height(), liste->DBListeHeaderPanel->Height());
    EXPECT_EQ(tab->pControllistProjecteBottom->Height(), liste->FooterPanel->Height());
}

// On an 800-pixel main window the copy window's button bars cut off no button: each stands inside
// its half of the button panel or waits behind that bar's more button.
TEST_F(LogbuecherKacheln, OnANarrowMainTabTheCopyWindowsButtonBarsCutNoButtonOff) {
    Integer zweites = 0;
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Zweites Logbuch"));
        zweites = p.autore();
    }
    // Narrowed before the copy window opens, so its bars are laid out for this width.
    haupt->SetBounds(0, 0, 800, 600);
    Pumpe();
    modal = [&](TCustomForm* f) {
        if (auto* w = dynamic_cast<TZuvuzevAuswahlListeForm*>(f)) {
            for (Integer i = 0; i < w->ListBox1->Items().Count(); ++i)
                if (w->ListBox1->Items()[i].starts_with(u"Zweites Logbuch")) w->ListBox1->SetItemIndex(i);
            w->SetModalResult(mrOk);
        }
    };
    TAction* kopieren = Menuepunkt(u"Zuvuzev kopieren");
    ASSERT_NE(kopieren, nullptr);
    kopieren->Execute();
    Pumpe(60);
    modal = nullptr;
    TKopiereForm* k = KVModulLogbuecher()->Kopieren();
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->dbProjectRechtsEig->autore(), zweites);
    ASSERT_NE(k->panelseitenlinks, nullptr);
    SaveFormScreenshot(haupt, u"logbuecher_kopieren_800");
    for (TqkPanel* haelfte : {k->panelgruppelinks, k->panelgrupperechts}) {
        // Buttons can sit in nested panels, where Left counts from their own parent; screen
        // coordinates make them comparable with the half.
        const TPoint o = haelfte->ClientToScreen(TPoint{0, 0});
        EXPECT_GT(haelfte->Width(), 0);
        Integer gezeigt = 0, weiter = 0;
        for (Integer i = 0; i < k->ComponentCount(); ++i) {
            auto* b = dynamic_cast<TqkBitBtn*>(k->Components(i));
            bool drin = false;
            // Climbs from the button to its parents until it meets this half. A component that is
            // no button starts with nullptr and is skipped, so b is valid below.
            for (TWinControl* p = b ? b->Parent() : nullptr; p && !drin; p = p->Parent()) drin = p == haelfte;
            if (!drin) continue;
            // Asked before Visible: these buttons wait behind the more button and are counted,
            // while those hidden otherwise count on neither side.
            if (b->unsichtbar) {
                ++weiter;
                continue;
            }
            if (!b->Visible()) continue;
            ++gezeigt;
            SCOPED_TRACE(U8(b->Caption()));
            const TPoint p = b->ClientToScreen(TPoint{0, 0});
            EXPECT_GE(p.X, o.X);
            // With a half from 400 to 800, a button at 760 that is 50 wide would end at 810 and
            // fail.
            EXPECT_LE(p.X + b->Width(), o.X + haelfte->Width());
            EXPECT_LE(p.Y + b->Height(), o.Y + haelfte->Height());
        }
        // Keeps the loop from passing when it found no button to measure.
        EXPECT_GT(gezeigt, 0);
        // Whatever waits behind the more button is in its menu.
        if (weiter > 0) {
            // The more button is the visible one in this half that carries a menu; with three
            // buttons waiting, that menu must have three entries.
            TqkBitBtn* mehr = nullptr;
            for (Integer i = 0; i < k->ComponentCount(); ++i)
                if (auto* b = dynamic_cast<TqkBitBtn*>(k->Components(i)); b && b->Visible() && b->qkMenue())
                    for (TWinControl* p = b->Parent(); p; p = p->Parent())
                        if (p == haelfte) mehr = b;
            ASSERT_NE(mehr, nullptr);
            EXPECT_EQ(mehr->qkMenue()->Items().Count(), weiter);
        }
    }
    EXPECT_TRUE(k->btnCheckkv4links->Visible());
    EXPECT_TRUE(k->btnCheckkv4rechts->Visible());
}

// Writes a window position into the active logbook's record, reloads the project and opens the
// copy window directly, without the question for the second logbook.
TEST_F(Logbuecher, ACopyWindowStoredWiderThanTheMainWindowOpensAtItsSizeInTheCorner) {
    Integer zweites = 0;
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Zweites Logbuch"));
        zweites = p.autore();
    }
    haupt->SetBounds(10, 10, 700, 520);  // inside the screen
    Pumpe();
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(Projecte().GlobAktProject));
        // ll is a local copy: setLL puts it back into the record, Change stores it, and
        // reloadAktProject brings it to the active project.
        TLZuvuzev ll = p.getLL_();
        ll.maximized = 0;
        ll.MLeft_alt = 50;
        ll.MTop_alt = 60;
        // The field has 16 bits; a main window 700 wide gives 1100, which fits.
        ll.MWidth_alt = static_cast<std::int16_t>(haupt->Width() + 400);
        ll.MHeight_alt = 300;
        p.setLL(ll);
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
        Projecte().reloadAktProject(p.autore());
    }
    std::unique_ptr<TKopiereForm> k(TKopiereForm::initDirekt(haupt, zweites));
    EXPECT_EQ(k->Left(), 0);
    EXPECT_EQ(k->Top(), 0);
    EXPECT_EQ(k->Width(), haupt->Width());
    // The stored height of 300 would have fitted into 520, yet height and position are replaced
    // together with the width.
    EXPECT_EQ(k->Height(), haupt->Height());
    k.reset();
}

}  // namespace
