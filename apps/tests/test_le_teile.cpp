// The entry's parts in the running program, through the window's own controls: the communication
// status window from the option bar and from each device menu, the web settings at the side panel's
// web group, a value field's colour after the mouse left it, the express print of the contest log
// and the keyer's CQ word and text set in the log defaults after the side panel's keyer group.
#include "foundation/dictionary.h"
#include "apps/start/korvane_start.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/komm_status.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/menus/liste_druck.h"
#include "ui/rightpanel/geraete_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/qk_edit.h"

#include "apps/tests/common/laufendes_programm.h"

#include "ui/menus/tests/common/geraete_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

TMenuItem* Eintrag(TPopupMenu* m, const char* caption) {
    if (!m) return nullptr;
    for (Integer i = 0; i < m->Items().Count(); ++i)
        if (m->Items().Items(i)->Caption() == Uebersetze(Utf8ToString(caption))) return m->Items().Items(i);
    return nullptr;
}

// The text of a PDF as pdftotext reads it.
std::string PdfText(const std::string& pdf) {
    std::string out;
    if (FILE* f = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    return out;
}

class LETeile : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The current colour scheme: the entry's settings live in its side panel.
        Starte("kv_le_teile_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); },
               [] { oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7; });
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        le = KVModulLEFkt().kvlogeingabeam;
        ASSERT_NE(le, nullptr);
        haupt->SetRechtsCtrlAktiv();  // the main window's side panel, as its start makes it
        Pumpe();
    }
    void TearDown() override {
        SetDialogResponder(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Saves a QSO typed into the entry with F10.
    void Speichere(const char16_t* call, const char16_t* bemerkung) {
        auto& f = le->Felder;
        kv::test::TippeText(f.ecall, call);
        kv::test::TippeText(f.eMode, u"CW");
        if (bemerkung) kv::test::TippeText(f.eremarks, bemerkung);
        kv::test::DrueckeTaste(f.eMode, VK_F10);
        Pumpe();
    }

    TLogEingabeAM* le = nullptr;
};

TEST_F(LETeile, TheStatusButtonsAndEveryCommunicationStatusItemOpenTheStatusWindow) {
    int gezeigt = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkForm && dynamic_cast<Tcontrolcenterform*>(q.Form)) {
            ++gezeigt;
            a.Result = mrOk;
        } else {
            a.Answered = false;
        }
        return a;
    });
    auto* status = dynamic_cast<TButton*>(le->FindComponent(u"btnOptionenleisteStatus"));
    ASSERT_NE(status, nullptr);
    status->Click();
    EXPECT_EQ(gezeigt, 1);
    ASSERT_NE(le->btncontrolcenter_, nullptr);
    le->btncontrolcenter_->Click();
    EXPECT_EQ(gezeigt, 2);
    for (TPopupMenu* m : {le->PopupOptionenCat, le->PopupOptionenGPS, le->PopupOptionenRotor, le->PopupOptionenWeb,
                          le->popupOptionenKeyer, le->PopupOptionenExternADIF}) {
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(U8(m->Name()));
        TMenuItem* e = Eintrag(m, "Kommunikationsstatus");
        ASSERT_NE(e, nullptr);
        const int vorher = gezeigt;
        e->Click();
        EXPECT_EQ(gezeigt, vorher + 1);
    }
}

// The web menu's settings open the side panel at the web group of the entry's device panel: with the
// entry on the main tab, the main window's side panel is the entry's.
TEST_F(LETeile, TheWebMenusSettingsOpenTheSidePanel) {
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    TMenuItem* e = Eintrag(le->PopupOptionenWeb, "Einstellungen");
    ASSERT_NE(e, nullptr);
    // The entry's start steps have run (they refresh the side panel).
    WarteAufStartschritte(*le);
    e->Click();
    Pumpe();
    auto* r = dynamic_cast<TRechtsCtrlBasis*>(le->RechtsCtrl());
    ASSERT_NE(r, nullptr);
    TLogeingamControlRechtsCtrl* le_rechts = LERechts(le);
    ASSERT_NE(le_rechts, nullptr);
    EXPECT_TRUE(r->IstSichtbar());
    ASSERT_NE(le_rechts->ID_Gruppe_Web(), 0);
    EXPECT_EQ(r->aktGruppeID, le_rechts->ID_Gruppe_Web());
    SaveFormScreenshot(haupt, u"entry_web_settings_side_panel");
}

// The middle area's value fields look like input fields while the mouse is on them and take their
// panel's colours again when it leaves (the zones stay marked only for entities with several).
TEST_F(LETeile, AValueFieldLeftByTheMouseGetsItsPanelColourBack) {
    ASSERT_NE(le->LEControlLayout, nullptr);
    for (TqkEdit* feld : {le->Felder.eKont_Wert, le->Felder.eDXCC_wert}) {
        SCOPED_TRACE(U8(feld->Name()));
        ASSERT_TRUE(feld->ParentColor());
        feld->OnMouseEnter(feld);
        EXPECT_FALSE(feld->ParentColor());
        if (feld == le->Felder.eKont_Wert) SaveFormScreenshot(haupt, u"entry_value_field_under_mouse");
        feld->OnMouseLeave(feld);
        EXPECT_TRUE(feld->ParentColor());
        EXPECT_EQ(feld->Color(), feld->Parent()->Color());
        if (feld == le->Felder.eKont_Wert) SaveFormScreenshot(haupt, u"entry_value_field_left");
    }
}

TEST_F(LETeile, TheExpressPrintPrintsTheLogPanesListForTheContestsName) {
    Speichere(u"DL1AAA", u"CQWW");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // a second save within 1 s is ignored
    Speichere(u"OH2BBB", u"IARU");
    ASSERT_TRUE(boxen.empty()) << boxen.front();
    const Integer nr = Projecte().getAktProject()->autore();
    const std::string tabelle = "LB6" + std::string(5 - std::to_string(nr).size(), '0') + std::to_string(nr);
    ASSERT_EQ(Abfrage("SELECT CALL FROM " + tabelle + " ORDER BY CALL"), (std::vector<std::string>{"DL1AAA", "OH2BBB"}));
    const std::string pdf = (wurzel / "contest.pdf").string();
    Printer().SetPrinterIndex(-1);
    const auto drucker = Printer().Printers();
    for (size_t i = 0; i < drucker.size(); ++i)
        if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
    Printer().ResetDevMode();
    ASSERT_EQ(Printer().Printers().at(size_t(Printer().PrinterIndex())), TPrinter::PdfPrinterName());
    Printer().SetPdfFileName(Utf8ToString(pdf));
    int dialoge = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkForm) {
            if (auto* f = dynamic_cast<TToolsListeDruckForm*>(q.Form)) {
                ++dialoge;
                f->btnendekv4->Click();
                // A list outside its table view switches to it with a notice; the second press prints.
                if (f->ModalResult() == mrNone) f->btnendekv4->Click();
                if (f->ModalResult() == mrNone) {  // the print failed: the dialog would stay
                    ADD_FAILURE() << "the print did not run";
                    f->SetModalResult(mrCancel);
                }
                a.Answered = false;
            } else {
                a.Result = mrOk;  // the notice of the table view
            }
        }
        return a;
    });
    TMenuItem* drucken = Eintrag(le->PopupContest, "Drucken");
    ASSERT_NE(drucken, nullptr);
    // The contest's name: the remark typed into the entry, else the express operation's remark.
    kv::test::TippeText(le->Felder.eremarks, u"CQWW");
    le->EditorInQSO();
    drucken->Click();
    Pumpe();
    le->Felder.eremarks->SetText(String());
    le->EditorInQSO();
    le->_letempremarks = StringToAnsi(u"IARU");
    Printer().SetPdfFileName(Utf8ToString(pdf + ".iaru.pdf"));
    drucken->Click();
    Pumpe();
    EXPECT_EQ(dialoge, 2);
    // Each print is the log pane's list under the logbook's title with the list's column titles and
    // the rows of the contest's QSOs alone, as the list shows them.
    const struct {
        std::string datei, drin, nicht;
    } drucke[] = {{pdf, "DL1AAA", "OH2BBB"}, {pdf + ".iaru.pdf", "OH2BBB", "DL1AAA"}};
    for (const auto& d : drucke) {
        SCOPED_TRACE(d.datei);
        const std::string text = PdfText(d.datei);
        EXPECT_NE(text.find("Zuvuzev " + StringToUtf8(Uebersetze(u"Neues Log"))), std::string::npos) << text;
        EXPECT_NE(text.find("Call"), std::string::npos) << text;
        const size_t zeile = text.find(d.drin);
        ASSERT_NE(zeile, std::string::npos) << text;
        const std::string rest = text.substr(zeile, text.find('\n', zeile) - zeile);
        EXPECT_NE(rest.find("CW"), std::string::npos) << rest;
        EXPECT_EQ(text.find(d.nicht), std::string::npos) << text;
    }
}

// The option bar through the real layout object: its buttons sit side by side, the tabs button
// hides the entry tabs and the close button the bar, both kept in the log defaults.
TEST_F(LETeile, TheOptionBarsButtonsSitSideBySideAndHideTabsAndBarThroughTheLayout) {
    ASSERT_NE(le->LEControlLayout, nullptr);
    le->LEControlLayout->setOptionenleiste(true);
    le->LEControlLayout->zeigeReiter(true, false);
    Pumpe();
    ASSERT_TRUE(le->OptionenleisteSichtbar());
    std::vector<TControl*> teile;
    for (Integer i = 0; i < le->panelOptionenLeiste->ControlCount(); ++i)
        if (TControl* c = le->panelOptionenLeiste->Controls(i); c->Visible()) teile.push_back(c);
    ASSERT_GT(teile.size(), 3u);
    for (size_t i = 0; i < teile.size(); ++i)
        for (size_t j = i + 1; j < teile.size(); ++j) {
            const bool getrennt = teile[i]->Left() + teile[i]->Width() <= teile[j]->Left() ||
                                  teile[j]->Left() + teile[j]->Width() <= teile[i]->Left() ||
                                  teile[i]->Top() + teile[i]->Height() <= teile[j]->Top() ||
                                  teile[j]->Top() + teile[j]->Height() <= teile[i]->Top();
            EXPECT_TRUE(getrennt) << U8(teile[i]->Name()) << " / " << U8(teile[j]->Name());
        }
    SaveFormScreenshot(haupt, u"entry_option_bar");
    TdbProject* logbuch = le->dbProjectLEHaupt();
    ASSERT_NE(logbuch, nullptr);
    auto klick = [&](const char16_t* name) {
        auto* b = dynamic_cast<TButton*>(le->FindComponent(name));
        ASSERT_NE(b, nullptr) << U8(name);
        b->Click();
        Pumpe();
    };
    klick(u"btnoptionenleistereiterein");
    EXPECT_EQ(logbuch->getLogVorgabe_().Reiter, 0);
    klick(u"btnOptionenLeisteSchliessen");
    EXPECT_FALSE(le->OptionenleisteSichtbar());
    EXPECT_EQ(logbuch->getLogVorgabe_().OptionenleisteZeigen, 0);

    // The options menu of the button strip brings the hidden bar back.
    auto* menue = dynamic_cast<TPopupMenu*>(le->FindComponent(u"PopupOptionen"));
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(le->panelbuttons->PopupMenu(), menue);
    EXPECT_EQ(le->btnLogvorgabe->PopupMenu(), menue);
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    auto* wieder = dynamic_cast<TMenuItem*>(
        le->FindComponent(neu ? u"MenuItemOptionenleisteKV6" : u"MenuItemOptionenleisteKV5"));
    ASSERT_NE(wieder, nullptr);
    for (TMenuItem* i = wieder; i && i->Parent(); i = i->Parent()) EXPECT_TRUE(i->Visible()) << U8(i->Caption());
    ASSERT_TRUE(menue->OnPopup);
    menue->OnPopup(menue);
    EXPECT_EQ(wieder->Caption(), Uebersetze(u"Optionen-Leiste anzeigen"));
    wieder->Click();
    Pumpe();
    EXPECT_TRUE(le->OptionenleisteSichtbar());
    EXPECT_EQ(logbuch->getLogVorgabe_().OptionenleisteZeigen, 1);
    menue->OnPopup(menue);
    EXPECT_EQ(wieder->Caption(), u"Optionen-Leiste verbergen");
    wieder->Click();
    Pumpe();
    EXPECT_FALSE(le->OptionenleisteSichtbar());
}

class TTestKeyer : public kv::test::TKeyerProbe {
public:
    AnsiString CQ() override { return StringToAnsi(u"TEST DL"); }
    Byte Schema() override { return 3; }
};

// The device panel of the entry's side panel renews the entry's keyer after a change in its keyer
// group: the window stores the keyer's CQ word and text set in the log defaults.
TEST_F(LETeile, TheSidePanelsKeyerRefreshStoresTheKeyersCqWordAndTextSetInTheLogDefaults) {
    TTestKeyer keyer;
    kv::test::TGeraeteEinsatz station;
    station.keyer = &keyer;
    TdbProject* logbuch = le->dbProjectLEHaupt();
    ASSERT_NE(logbuch, nullptr);
    TLogeingamControlRechtsCtrl* le_rechts = LERechts(le);
    ASSERT_NE(le_rechts, nullptr);
    auto* geraete = dynamic_cast<TGeraeteControlRechtsCtrl*>(le_rechts->GeraeteControlRechtsCtrl.get());
    ASSERT_NE(geraete, nullptr);
    ASSERT_TRUE(geraete->keyeraktualisierenproc);
    geraete->keyeraktualisierenproc();  // what the keyer group calls after its texts or settings changed
    const TLogVorgabe& lv = logbuch->getLogVorgabe_();
    EXPECT_EQ(std::string(lv.keyer_cq.Ansi()), "TEST ");
    EXPECT_EQ(lv.keyer_schema, 3);
}

}  // namespace
