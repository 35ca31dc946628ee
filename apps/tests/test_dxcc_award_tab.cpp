// The DXCC award tab of the statistics window in the running program: reached through the
// statistics of DXCC, its update fills the list from the logbook after the setup, the summary
// column shows box and list, a changed date and a corrected prefix reach list and summary, the
// summary box is printed on the PDF printer, and an update refuses the tab's commands and the
// window's close.
#include "apps/tests/test_dxcc_award_fixture.h"

#include "awards/manage/dxcc_award_liste.h"
#include "awards/manage/dxcc_award_summe.h"
#include "awards/manage/dxcc_award_tab.h"
#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "tables/qso/qso_finder.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/liste_druck.h"
#include "ui/widgets/qk_splitter.h"
#include "ui/widgets/qk_auswahl_dialog.h"

#include <cstdio>
#include <cstdlib>

namespace {

using dxaw::U8;

std::string Befehl(const std::string& cmd) {
    std::string r;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.append(buf, n);
        pclose(f);
    }
    return r;
}

struct TWort {
    double x = 0, y = 0;
    std::string text;
};
std::vector<TWort> Woerter(const std::string& pdf) {
    const std::string out = Befehl("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    auto attr = [](const std::string& tag, const std::string& name) {
        const size_t p = tag.find(name + "=\"");
        return p == std::string::npos ? 0.0 : std::atof(tag.c_str() + p + name.size() + 2);
    };
    std::vector<TWort> w;
    for (size_t p = out.find("<word "); p != std::string::npos; p = out.find("<word ", p + 1)) {
        const size_t e = out.find('>', p), z = out.find("</word>", e);
        const std::string tag = out.substr(p, e - p);
        w.push_back({attr(tag, "xMin"), attr(tag, "yMin"), out.substr(e + 1, z - e - 1)});
    }
    return w;
}

class DXCCAwardTabTest : public dxaw::DXCCAwardTest {
protected:
    void SetUp() override {
        dxaw::DXCCAwardTest::SetUp();
        schemaAlt = SetupHooks().Farbschema;
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& ueber, const String&, bool, bool) {
            fragen.push_back(U8(ueber));
            return Integer(mrYes);
        };
        SetMessageDialogHooks(h);
        SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            if (q.Kind != dkForm) return a;
            a.Result = mrCancel;
            formen.push_back(dynamic_cast<TAuswahlMitSchalternTemplateForm*>(q.Form) ? std::string("Auswahl") : U8(q.Form->Name()));
            if (antwort) antwort(q.Form, a);
            return a;
        });
        logbuch->setStatversion(kStatistikVersion);
        logbuch->Change(eDBChangeStd);
        pdf = (wurzel / "zusammenfassung.pdf").string();
        Printer().SetPrinterIndex(-1);
        const auto drucker = Printer().Printers();
        for (size_t i = 0; i < drucker.size(); ++i)
            if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
        Printer().ResetDevMode();
        Printer().SetPdfFileName(Utf8ToString(pdf));
        PrintSS().resetPageParam(true);
    }
    void TearDown() override {
        SetupHooks().Farbschema = schemaAlt;
        dxaw::DXCCAwardTest::TearDown();
    }
    void Schema(enumFarbschema s) {
        SetupHooks().Farbschema = [s] { return s; };
    }
    TStatistiken* Fenster() { return oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr; }
    // "Statistik" with DXCC, then the tab "DXCC-Award".
    TStatistiken_DXCCAwardForm* ZeigeTab() {
        haupt->SetBounds(0, 0, 1500, 950);
        haupt->StatistikAnzeigen(StatSet(stDXCC));
        Pumpe();
        TStatistiken* f = Fenster();
        if (!f) return nullptr;
        f->ShowTab(nullptr, f->tabDXCCaward);
        Pumpe();
        return dynamic_cast<TStatistiken_DXCCAwardForm*>(f->Form_DXCCAward);
    }
    void Zusammenfassen(TStatistiken_DXCCAwardForm* t) {
        if (t->TimerDXCCAwardZFAktualisieren->Enabled()) t->TimerDXCCAwardZFAktualisieren->Fire();
        Pumpe();
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
    }
    // The marks of the summary list's row of an entity.
    std::string Marken(const String& dxcc) {
        TdbDXCCAward t(eDXCCAwardTemp, nullptr, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true))
            if (t.DXCC() == dxcc) {
                std::string s;
                for (int i = 0; i < 16; ++i) s += char(t.Marke(i));
                return s;
            }
        return "?";
    }

    std::function<enumFarbschema()> schemaAlt;
    std::function<void(TCustomForm*, TDialogAnswer&)> antwort;
    std::vector<std::string> fragen, formen;
    std::string pdf;
};

TEST_F(DXCCAwardTabTest, TheRoadThroughTheStatisticsFillsListAndSummaryAndRefusesCommandsDuringAnUpdate) {
    Schema(eFarbschemaBuntKV7);
    QSO(u"DL1AB", u"2024-01-05", u"CW", u"14,010", u"DL", u"J");
    QSO(u"F1AB", u"2024-01-06", u"SSB", u"7,100", u"F", u"J");
    QSO(u"OE1AB", u"2024-01-07", u"CW", u"14,020", u"OE", u"J");
    // Mixed, entries taken without asking.
    Setze(0x01, 0, 4, u"J");
    {
        ToSetupStatistik s = *Setups().getStatistik();
        s.DXCCAwardSplitterBrowLeft = 0;
        s.DXCCAwardSplitterZFTop = 0;
        s.DXCCAwardZFMitDXCCListe = true;
        Setups().setStatistik(s);
    }
    TStatistiken_DXCCAwardForm* t = ZeigeTab();
    ASSERT_NE(t, nullptr);
    TStatistiken* f = Fenster();
    EXPECT_EQ(t->panelDXCCAward->Parent(), f->tabDXCCaward);
    // "Alle löschen" shows the emptying picture, "Löschen" the bin.
    EXPECT_NE(U8(t->btnLoeschenKv4DXCCAwardAlle->ImageName()).find("Leeren"), std::string::npos)
        << U8(t->btnLoeschenKv4DXCCAwardAlle->ImageName());
    EXPECT_NE(U8(t->btnLoeschenKv4DXCCAward->ImageName()).find("Loeschen"), std::string::npos)
        << U8(t->btnLoeschenKv4DXCCAward->ImageName());
    ASSERT_NE(t->statcontrolDXCCAward, nullptr);
    EXPECT_EQ(t->statcontrolDXCCAward->dbProject, logbuch);
    // Both splitter settings 0: half the tab's width and height.
    t->panelDXCCAwardResize();
    EXPECT_EQ(t->panelDXCCAwardZF->Width(), t->panelDXCCAward->Width() / 2);
    EXPECT_EQ(t->panelDXCCAwardZFBox->Height(), t->panelDXCCAward->Height() / 2);
    EXPECT_TRUE(t->panelDXCCAwardZFListe->Visible());

    // Without the summary list the box fills the column, without splitter and list.
    {
        ToSetupStatistik s = *Setups().getStatistik();
        s.DXCCAwardZFMitDXCCListe = false;
        Setups().setStatistik(s);
        t->panelDXCCAwardResize();
        EXPECT_FALSE(t->panelDXCCAwardZFListe->Visible());
        EXPECT_FALSE(t->splitterDXCCAwardZF->Visible());
        EXPECT_EQ(t->panelDXCCAwardZFBox->Align(), alClient);
        s.DXCCAwardZFMitDXCCListe = true;
        Setups().setStatistik(s);
        t->panelDXCCAwardResize();
    }
    // A moved splitter is stored while the window is active.
    f->aktiv = true;
    t->panelDXCCAwardZF->SetWidth(333);
    t->splitterDXCCAwardBrowMoved();
    EXPECT_EQ(Setups().getStatistik()->DXCCAwardSplitterBrowLeft, 333);
    {
        ToSetupStatistik s = *Setups().getStatistik();
        s.DXCCAwardSplitterBrowLeft = 0;
        Setups().setStatistik(s);
        t->panelDXCCAwardResize();
    }

    // "Aktualisieren" on the empty table: the setup first (taken as it is), then the entries.
    antwort = [](TCustomForm* form, TDialogAnswer& a) {
        if (dynamic_cast<TDXCCAwardSetupForm*>(form)) a.Result = mrOk;
    };
    t->btnAktualisierenKv4DXCCAwardClick();
    Pumpe();
    EXPECT_EQ(formen, std::vector<std::string>{"DXCCAwardSetupForm"});
    EXPECT_EQ(Abfrage("SELECT DXCC_ FROM " + Tabelle() + " ORDER BY DXCC_"), (std::vector<std::string>{"DL", "F", "OE"}));
    Zusammenfassen(t);
    EXPECT_EQ(U8(t->lDXCCAwardTitel->Caption()), U8(Uebersetze(u"Zusammenfassung")) + " \"Mixed\"");
    Integer labels = 0;
    for (Integer i = 0; i < t->panelDXCCAwardZFBoxInner->ComponentCount(); ++i)
        labels += dynamic_cast<TLabel*>(t->panelDXCCAwardZFBoxInner->Components(i)) != nullptr;
    EXPECT_GT(labels, 10);
    // The box never above the title and within its column.
    EXPECT_GE(t->scrollboxDXCCAWardZFBox->Top(), t->lDXCCAwardTitel->Height());
    EXPECT_LE(t->scrollboxDXCCAWardZFBox->Left() + t->scrollboxDXCCAWardZFBox->Width(), t->panelDXCCAwardZFBox->Width());
    ASSERT_NE(DXCCAwardFkt().dxccawardZFListeCtrlAufPanel, nullptr);
    EXPECT_EQ(Marken(u"DL")[1], '+');   // CW
    EXPECT_EQ(Marken(u"F")[0], '+');    // Phone
    EXPECT_EQ(Marken(u"F")[7], '+');    // 40 m
    Bild(haupt, u"dxcc_award_tab_neu");

    // "Ändern" with an application date of today: the summary shows "x".
    {
        TdbDXCCAward a(eDXCCAward, logbuch, eTreiberSQLite);
        ASSERT_TRUE(a.SearchDXCC(u"DL", eDBLimit1, eDBSearchCheckedGleich, false));
        t->BrowDXCCAward->SetAndUpdateBrowser(a.getWorkRefNr(), eBrowRefExakt, true, String());
    }
    antwort = [](TCustomForm* form, TDialogAnswer& a) {
        if (auto* d = dynamic_cast<TDxccawardDatumEingForm*>(form)) {
            d->eDatumvon->SetText(Dates().DateToDateString(Dates().Today(), u"yyyy-mm-dd"));
            Bild(d, u"dxcc_award_datum");
            a.Result = mrOk;
        }
    };
    t->btnZuvuzevAendernKv4DXCCAwardClick();
    Zusammenfassen(t);
    EXPECT_EQ(Marken(u"DL")[1], 'x');
    EXPECT_EQ(Marken(u"DL")[4], 'x');

    // "Check" after the QSO's prefix was changed in the logbook: the correction is offered.
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(FindeCallDatumUTC(q, u"OE1AB", Tag(7, 1, 2024), Dates().HMStoTime(12, 34, 0)));
        q.LbSet(3, u"HB");
        ASSERT_TRUE(q.Change(eDBChangeStd));
    }
    fragen.clear();
    antwort = nullptr;
    t->btnCheckDXCCAwardClick();
    EXPECT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(u"Korrigieren?")), U8(Uebersetze(u"abweichendes DXCC"))}));
    EXPECT_EQ(Abfrage("SELECT DXCC_ FROM " + Tabelle() + " ORDER BY DXCC_"), (std::vector<std::string>{"DL", "F", "HB"}));

    // The summary box printed without being shown, at the places of its labels.
    antwort = [](TCustomForm* form, TDialogAnswer& a) {
        if (dynamic_cast<TToolsDruckDialogForm*>(form)) a.Result = mrOk;
    };
    formen.clear();
    t->btndruckClick();
    const std::vector<TWort> w = Woerter(pdf);
    // The last word of that text (the heading names the category "Mixed" too).
    auto wort = [&](const std::string& s) -> const TWort* {
        const TWort* r = nullptr;
        for (const TWort& x : w)
            if (x.text == s) r = &x;
        return r;
    };
    const TWort* total = wort(U8(Uebersetze(u"Total")));
    const TWort* mixed = wort(U8(Uebersetze(u"Mixed")));
    ASSERT_NE(total, nullptr) << Befehl("pdftotext '" + pdf + "' - 2>/dev/null");
    ASSERT_NE(mixed, nullptr);
    EXPECT_LT(mixed->x, total->x);
    EXPECT_GT(mixed->y, total->y);
    EXPECT_EQ(formen.size(), 1u);  // only the print dialog, no box

    // While an update runs: the commands are refused, closing is refused and asks the update to
    // stop at its next report; the next update runs to its end.
    t->statcontrolDXCCAward->InDXCCAward = true;
    hinweise.clear();
    t->btnLoeschenKv4DXCCAwardAlleClick();
    EXPECT_EQ(hinweise, std::vector<std::string>{U8(Uebersetze(u"Die DXCC-Award-Liste wird gerade aktualisiert."))});
    EXPECT_EQ(Abfrage("SELECT count(*) FROM " + Tabelle()), std::vector<std::string>{"3"});
    EXPECT_FALSE(t->CheckEnde());
    t->DXCCAwardabbruchangefordert = false;
    // The window is not left: neither "zum Hauptmenü" nor Esc (which does not even ask).
    fragen.clear();
    f->MenueBeendenClick(nullptr);
    Word esc = VK_ESCAPE;
    f->FormKeyDown(nullptr, esc, TShiftState());
    Pumpe();
    EXPECT_EQ(esc, 0);
    EXPECT_TRUE(fragen.empty());
    EXPECT_FALSE(f->closeverlangt);
    EXPECT_EQ(Fenster(), f);
    EXPECT_TRUE(ProgrammFkt().SichtbarInHauptwin(f->pFormStatistik));
    EXPECT_TRUE(t->DXCCAwardabbruchangefordert);
    bool stopp = false;
    t->DXCCAwardFortschritt(eDXCCAwardFProgress, u"DL", u"suche", stopp);
    EXPECT_TRUE(stopp);
    EXPECT_EQ(U8(t->btnzeigedxccDXCCAward->Caption()), "DL");
    t->statcontrolDXCCAward->InDXCCAward = false;
    EXPECT_TRUE(t->CheckEnde());
    Integer berichte = 0;
    t->statcontrolDXCCAward->OnFortschritt = [&](enumDXCCAwardFortschritt m, const String& d, const String& s, bool& a) {
        ++berichte;
        t->DXCCAwardFortschritt(m, d, s, a);
    };
    t->btnAktualisierenKv4DXCCAwardClick();
    EXPECT_GT(berichte, 0);
    EXPECT_FALSE(t->DXCCAwardabbruchangefordert);
    EXPECT_FALSE(DXCCAwardFkt().Abbruchangefordert);
}

TEST_F(DXCCAwardTabTest, TheClassicLayoutHasNoSummaryColumnAndItsSummaryButtonAsksTheChooser) {
    Schema(eFarbschemaBuntKV5);
    Schreibe(u"DL1AB", u"DL", u'e');
    Setze(0x01, 0, 0, u"J");
    TStatistiken_DXCCAwardForm* t = ZeigeTab();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->panelDXCCAwardZF->Visible());
    EXPECT_TRUE(t->btnBoxKv4DXCCAward->Visible());
    EXPECT_EQ(U8(t->btnCheckDXCCAward->Caption()), U8(Uebersetze(u"Check")));
    EXPECT_EQ(U8(t->btnLoeschenKv4DXCCAwardAlle->Caption()), U8(Uebersetze(u"Alle löschen")));
    // Entering numbered the entry.
    EXPECT_EQ(Nummern(), std::vector<Integer>{1});
    Bild(haupt, u"dxcc_award_tab_klassisch");
    // The chooser's 104 opens the setup; cancelling it changes nothing.
    antwort = [](TCustomForm* form, TDialogAnswer& a) {
        if (dynamic_cast<TAuswahlMitSchalternTemplateForm*>(form)) {
            Bild(form, u"dxcc_award_zf_wahl_tab");
            a.Result = 104;
        }
    };
    t->btnBoxKv4DXCCAwardClick();
    EXPECT_EQ(formen, (std::vector<std::string>{"Auswahl", "DXCCAwardSetupForm"}));
    // 102: the box dialog over the award list.
    formen.clear();
    antwort = [](TCustomForm* form, TDialogAnswer& a) {
        if (dynamic_cast<TAuswahlMitSchalternTemplateForm*>(form)) a.Result = 102;
        if (dynamic_cast<TDxccawardZFBoxForm*>(form)) Bild(form, u"dxcc_award_zf_box");
    };
    t->btnBoxKv4DXCCAwardClick();
    ASSERT_EQ(formen.size(), 2u);
    EXPECT_EQ(formen[1], "DxccawardZFBoxForm");
    // The summary list in its window.
    formen.clear();
    antwort = [](TCustomForm* form, TDialogAnswer&) {
        if (dynamic_cast<TDXCCAwardZFListeForm*>(form)) {
            form->Show();
            Pumpe(10);
            Bild(form, u"dxcc_award_zf_liste");
        }
    };
    t->btnListeKv4DXCCAwardClick();
    EXPECT_EQ(formen, std::vector<std::string>{"DXCCAwardZFListeForm"});
    // "Drucken" hands the list's current key to the print.
    Integer key = 0;
    antwort = [&](TCustomForm* form, TDialogAnswer&) {
        if (auto* d = dynamic_cast<TDXCCAwardDruckForm*>(form)) key = d->Ctrl->browkeynr;
    };
    t->BrowDXCCAward->SetKeyNr(5, false);
    t->btnDruckKv4DXCCAwardClick();
    EXPECT_EQ(key, 5);
}

// The summary list printed from its window: the print asks a from/to prefix and prints only the
// rows in it under its title; the tab's bar fits its buttons in both layouts.
TEST_F(DXCCAwardTabTest, TheSummaryListPrintsTheRowsOfItsPrefixRange) {
    Schema(eFarbschemaBuntKV5);
    Schreibe(u"DL1AB", u"DL", u'e');
    Schreibe(u"F1AB", u"F", u'e');
    Schreibe(u"OE1AB", u"OE", u'e');
    Setze(0x01, 0, 0, u"J");
    TStatistiken_DXCCAwardForm* t = ZeigeTab();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->btnLoeschenKv4DXCCAwardAlle->qkKind(), bkGLoeschen);
    // The bottom bar as high as its content: the lower line right below the buttons.
    EXPECT_EQ(t->PanelUntenDXCCAward->Height(), t->bevelunten2DXCCAward->Top() + t->bevelunten2DXCCAward->Height());
    EXPECT_LT(t->PanelUntenDXCCAward->Height(), t->Wert2ScreenX(200, eFontFaktorHeight));
    EXPECT_GE(t->btnAktualisierenKv4DXCCAward->Left(), t->btnHilfeKv4DXCCAward->Left());
    bool gedruckt = false;
    antwort = [&](TCustomForm* form, TDialogAnswer& a) {
        if (auto* l = dynamic_cast<TDXCCAwardZFListeForm*>(form)) {
            form->Show();
            Pumpe(10);
            l->btndruckkv4->Click();
        } else if (auto* d = dynamic_cast<TToolsListeDruckForm*>(form)) {
            d->eVon->SetText(u"E");
            d->eBis->SetText(u"G");
            d->btnendekv4->Click();
            // A list outside its table view switches to it with a notice; the second press prints.
            if (d->ModalResult() == mrNone) d->btnendekv4->Click();
            gedruckt = d->ModalResult() == mrOk;
            if (!gedruckt) {
                ADD_FAILURE() << "the print did not run: " << U8(d->lmeldung->Caption()) << " " << (hinweise.empty() ? std::string() : hinweise.back());
                d->SetModalResult(mrCancel);
            }
            a.Answered = false;
        } else if (dynamic_cast<TToolsDruckDialogForm*>(form)) {
            a.Result = mrOk;
        }
    };
    t->btnListeKv4DXCCAwardClick();
    EXPECT_TRUE(gedruckt);
    const std::vector<TWort> w = Woerter(pdf);
    std::string alles;
    for (const TWort& x : w) alles += x.text + " ";
    EXPECT_NE(alles.find("DXCC-Award-Summery"), std::string::npos) << alles;
    EXPECT_NE(alles.find("France"), std::string::npos) << alles;
    EXPECT_EQ(alles.find("Austria"), std::string::npos) << alles;
    EXPECT_EQ(alles.find("Germany"), std::string::npos) << alles;
    antwort = nullptr;
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();

    // The new layout (a new window for the changed settings).
    Schema(eFarbschemaBuntKV7);
    Setups().IncSetupID();
    t = ZeigeTab();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->PanelUntenDXCCAward->Height(), t->bevelunten2DXCCAward->Top() + t->bevelunten2DXCCAward->Height());
}

}  // namespace
