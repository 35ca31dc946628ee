// The own statistic lists in the running program: "Statistik" → DXCC → the own-lists tab; "Neu"
// opens "Eingabe Statistikliste", a title, 20 m, 40 m and CW are ticked, OK; the new tile appears;
// its "auflisten" shows the result tab with the evaluated lines; "&Zurück"; the ready-made
// "Erstes QSO"; the list is still there after the windows were made anew.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/startseite_rolle.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_eigen_eingabe.h"
#include "statistics/stat_eigen_ergebnis.h"
#include "statistics/stat_eigen_tab.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/liste_druck.h"
#include "ui/menus/liste_export.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_kleine_controls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class StatEigenListenWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_stateigen_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& ueber, const String& frage, bool, bool) {
            fragen.push_back(U8(ueber) + "|" + U8(frage));
            return Integer(mrYes);
        };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkForm && modal) modal(r, a);
            return a;
        });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        TdbStatListe l(eStatListe, eTreiberSQLite);
        l.LeereTabelle(false);
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    void QSO(const char16_t* call, const char16_t* dxcc, const char16_t* datum, const char16_t* mode,
             const char16_t* freq) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(1, datum);
        q.LbSet(28, u"10:00");
        q.LbSet(16, mode);
        q.LbSet(18, freq);
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    TStatistiken* Fenster() { return oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr; }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
    }
    std::vector<std::string> Zeilen() {
        std::vector<std::string> r;
        TdbStatListe t(eStatListeTemp, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true))
            r.push_back(U8(t.Stat()) + U8(t.Zeile()));
        return r;
    }

    TdbProject* logbuch = nullptr;
    std::vector<std::string> fragen;
    std::function<void(const TDialogRequest&, TDialogAnswer&)> modal;

private:
    TDialogResponder alt_;
};

TEST_F(StatEigenListenWeg, ANewOwnListIsStoredListedEvaluatedAndKept) {
    QSO(u"DL1ABC", u"DL", u"2003-07-21", u"CW", u"14,025");
    QSO(u"F5XYZ", u"F", u"2004-05-01", u"CW", u"7,010");
    QSO(u"JA1AA", u"JA", u"2005-05-02", u"SSB", u"14,200");
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->ShowTab(nullptr, f->TabErweitert);
    Pumpe();
    auto* tab = dynamic_cast<TStatistiken_EigListenForm*>(f->Form_EigListen);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->panelErweitertUntergrund->Parent(), f->TabErweitert);
    EXPECT_EQ(tab->ControlListTemplates->ItemCount(), 5);
    EXPECT_EQ(tab->ControlListEigene->ItemCount(), 0);

    // "Neu": the dialog, a title, 40 m, 20 m and CW.
    bool gesehen = false;
    modal = [&](const TDialogRequest& r, TDialogAnswer& a) {
        auto* d = dynamic_cast<TStatEigListenEingabeForm*>(r.Form);
        if (!d) return;
        gesehen = true;
        EXPECT_EQ(U8(d->Caption()), U8(Uebersetze(u"Eingabe Statistikliste")));
        d->eName->SetText(u"Meine DXCC");
        for (TCheckBox* b : d->band) if (b) b->SetChecked(false);
        d->band[3]->SetChecked(true);
        d->band[5]->SetChecked(true);
        d->mode[1]->SetChecked(true);
        Bild(d, u"stat_eigen_eingabe");
        d->btnBeendenClick();
        a.Result = d->ModalResult();
    };
    tab->btnStatListNeuKv4->Click();
    Pumpe();
    ASSERT_TRUE(gesehen);
    ASSERT_EQ(tab->ControlListEigene->ItemCount(), 1);
    EXPECT_EQ(U8(Strings().FindeWertCSV(1, (*tab->tsEigene)[0], true)), "Meine DXCC");
    tab->ControlListEigene->SetItemIndex(0);
    Bild(haupt, u"stat_eigen_tab");

    // "auflisten": the result tab, filled once the window is active.
    tab->btnControlListEigeneStart->Click();
    Pumpe(60);
    EXPECT_EQ(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    EXPECT_EQ(U8(tab->lStatEigListenErgebnisBrowCaption->Caption()), U8(Uebersetze(u"Auswertung")) + ": Meine DXCC");
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 2u) << ::testing::PrintToString(z);  // JA only on SSB
    EXPECT_NE(z[0].find("03-07-21: DL1ABC"), std::string::npos) << z[0];
    EXPECT_NE(z[1].find("04-05-01: F5XYZ"), std::string::npos) << z[1];
    EXPECT_NE(U8(tab->lStatEigListenErgebnisanzkv7->Caption()).find(": 2"), std::string::npos);
    Bild(haupt, u"stat_eigen_ergebnis");
    // The result opens in the painted list, which draws a panel for each of the two lines.
    {
        TqkBrow* brow = tab->BrowStatEigListenErgebnis;
        brow->Repaint();
        Pumpe();
        EXPECT_EQ(brow->GetbrLayout(), ebrLayoutListe1);
        auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        ASSERT_NE(dl, nullptr);
        std::set<Integer> gemalt;
        for (const auto& z : dl->arrZellen)
            if (z.hrowID > 0) gemalt.insert(z.hrowID);
        EXPECT_EQ(gemalt.size(), 2u);
        // A change in the right-hand panel: the list reads its lines again.
        TdbStatListe t(eStatListeTemp, eTreiberSQLite);
        ASSERT_TRUE(t.Erste(1, eDBLimitAll, String()));
        ASSERT_TRUE(t.Loesche());
        tab->AktualisiereListeVonRechts(true);
        Pumpe();
        Integer n = 0;
        TDataSet* q = brow->GetDataSet();
        ASSERT_NE(q, nullptr);
        for (q->First(); !q->Eof(); q->Next()) ++n;
        EXPECT_EQ(n, 1);
    }
    tab->btnStatEigListenErgebnisZurueck->Click();
    Pumpe();
    EXPECT_EQ(f->Pages->ActivePage(), f->TabErweitert);

    // The ready-made "Erstes QSO" is not stored.
    tab->ControlListTemplates->SetItemIndex(0);
    tab->btnControlListTemplatesStartClick();
    Pumpe(60);
    EXPECT_EQ(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    EXPECT_GE(Zeilen().size(), 3u);
    std::string bild;
    {
        TdbStatListe l(eStatListe, eTreiberSQLite);
        Integer n = 0;
        for (bool ok = l.Erste(1, eDBLimitAll, String()); ok; ok = l.Naechste(true, true)) {
            ++n;
            bild.assign(reinterpret_cast<const char*>(&l.iRecStatListe), sizeof l.iRecStatListe);
        }
        EXPECT_EQ(n, 1);
    }
    ASSERT_EQ(bild.size(), 574u);

    // After a restart, which closes and opens "userstatistik2.db" again, the list is there with
    // the image it was stored with, and its tile is back.
    Neustart();
    logbuch = Projecte().getAktProject();
    {
        TdbStatListe l(eStatListe, eTreiberSQLite);
        ASSERT_TRUE(l.Erste(1, eDBLimitAll, String()));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&l.iRecStatListe), sizeof l.iRecStatListe), bild);
        EXPECT_EQ(U8(l.Name()), "Meine DXCC");
    }
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    f = Fenster();
    ASSERT_NE(f, nullptr);

    // Delete asks under "Sicherheitsabfrage".
    f->ShowTab(nullptr, f->TabErweitert);
    Pumpe();
    tab = dynamic_cast<TStatistiken_EigListenForm*>(f->Form_EigListen);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->ControlListEigene->ItemCount(), 1);
    EXPECT_EQ(U8(Strings().FindeWertCSV(1, (*tab->tsEigene)[0], true)), "Meine DXCC");
    tab->ControlListEigene->SetItemIndex(0);
    fragen.clear();
    tab->btnStatListLoeschenKv4->Click();
    Pumpe();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"Sicherheitsabfrage")) + "|" + U8(Uebersetze(u"Liste löschen:")) + " Meine DXCC ?");
    EXPECT_EQ(tab->ControlListEigene->ItemCount(), 0);
}

// The result of a ready-made list printed on the PDF printer (after the notice that switches to the
// table view), written as an HTML page and exported as CSV, each read back.
TEST_F(StatEigenListenWeg, TheResultIsPrintedWrittenAsHtmlAndExported) {
    QSO(u"DL1ABC", u"DL", u"2003-07-21", u"CW", u"14,025");
    QSO(u"F5XYZ", u"F", u"2004-05-01", u"CW", u"14,025");
    std::vector<std::string> hinweise, geoeffnet;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String& u, const String&, bool, bool c) {
        hinweise.push_back(U8(u));
        return c;
    };
    h.Go2Internet = [&](const String& z) { geoeffnet.push_back(U8(z)); };
    SetMessageDialogHooks(h);
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->ShowTab(nullptr, f->TabErweitert);
    Pumpe();
    auto* tab = dynamic_cast<TStatistiken_EigListenForm*>(f->Form_EigListen);
    ASSERT_NE(tab, nullptr);
    tab->ControlListTemplates->SetItemIndex(0);
    tab->btnControlListTemplatesStartClick();
    Pumpe(60);
    ASSERT_EQ(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    const std::filesystem::path ordner = wurzel / "ausgabe";
    std::filesystem::create_directories(ordner);
    auto lies = [](const std::filesystem::path& d) {
        std::ifstream in(d, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    int dialoge = 0;
    modal = [&](const TDialogRequest& r, TDialogAnswer& a) {
        if (auto* d = dynamic_cast<TToolsListeCSVForm*>(r.Form)) d->rcsv->SetChecked(true);
        if (auto* d = dynamic_cast<TListeBereichForm*>(r.Form)) {
            if (dynamic_cast<TToolsListeDruckForm*>(d)) ++dialoge;
            d->btnendekv4->Click();
            if (d->ModalResult() == mrNone) d->btnabbruchkv4->Click();  // an error kept it open
            a.Answered = false;
        }
    };

    // Print: from the painted list the notice and the table view; the second press prints.
    const auto pdf = ordner / "ergebnis.pdf";
    Printer().EnableRasterPrinter(true);
    const auto drucker = Printer().Printers();
    const auto it = std::find(drucker.begin(), drucker.end(), String(TPrinter::PdfPrinterName()));
    ASSERT_NE(it, drucker.end());
    Printer().SetPrinterIndex(Integer(it - drucker.begin()));
    Printer().ResetDevMode();
    Printer().SetPdfFileName(Utf8ToString(pdf.string()));
    PrintSS().resetPageParam(true);
    tab->btnStatEigListenErgebnisDruck->Click();
    Pumpe();
    EXPECT_EQ(hinweise.back(), U8(Uebersetze(u"Druck nur in der Tabellenansicht möglich")));
    EXPECT_EQ(tab->BrowStatEigListenErgebnis->GetbrLayout(), ebrLayoutLang);
    EXPECT_EQ(dialoge, 0);
    tab->btnStatEigListenErgebnisDruck->Click();
    Pumpe();
    EXPECT_EQ(dialoge, 1);
    std::string text;
    if (FILE* p = popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        pclose(p);
    }
    // One row per entity as the table view shows it, in the order of the list.
    const size_t dl = text.find("DL    Fed. Rep. of Germany"), fr = text.find("F     France");
    EXPECT_NE(dl, std::string::npos) << text;
    EXPECT_NE(fr, std::string::npos) << text;
    EXPECT_LT(dl, fr);
    EXPECT_TRUE(tab->btnStatEigListenErgebnisDruck->Enabled());

    // HTML into the file of list 16's output settings.
    const auto seite = ordner / "ergebnis.html";
    Verzeichnisse().SchreibePrim(Utf8ToString(seite.string()), u"htmldruck 16", u"");
    tab->btnStatEigListenErgebnisHTML->Click();
    Pumpe();
    const std::string html = lies(seite);
    EXPECT_NE(html.find("03-07-21: DL1ABC"), std::string::npos) << html.substr(0, 600);
    EXPECT_NE(html.find("04-05-01: F5XYZ"), std::string::npos);
    EXPECT_EQ(geoeffnet, std::vector<std::string>{seite.string()});

    // The export as CSV: one line per entity with its first QSO.
    const auto csv = ordner / "ergebnis.csv";
    Verzeichnisse().SchreibePrim(Utf8ToString(csv.string()), u"exportl 16", u"");
    tab->btnStatEigListenErgebnisExport->Click();
    Pumpe();
    const std::string daten = lies(csv);
    const size_t dlc = daten.find("03-07-21: DL1ABC"), frc = daten.find("04-05-01: F5XYZ");
    ASSERT_NE(dlc, std::string::npos) << daten;
    ASSERT_NE(frc, std::string::npos) << daten;
    EXPECT_LT(dlc, frc);
    EXPECT_TRUE(tab->btnStatEigListenErgebnisExport->Enabled());
}

// The ready-made lists are the window's task labels, reached through the statistics facade.
TEST_F(StatEigenListenWeg, TheTaskLabelsOfTheOwnListsAreReachedThroughTheFacade) {
    QSO(u"DL1ABC", u"DL", u"2003-07-21", u"CW", u"14,025");
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    TStatistikFkt& F = StatistikFkt();
    const char16_t* namen[5] = {u"lAufgErweitertErste", u"lAufgErweitertErsteBestaetigt",
                                u"lAufgErweitertNichtGearbeitet", u"lAufgErweitertNichtBestaetigt",
                                u"lAufgErweitertBestaetigt"};
    for (Integer i = 1; i <= 5; ++i) {
        auto* l = dynamic_cast<TLabel*>(f->FindComponent(namen[i - 1]));
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(F.StatAlle_GetAufgabenErweitertNr(f, l), i);
        EXPECT_EQ(U8(F.StatAlle_GetAufgabenErweitertCaption(f, i)), U8(l->Caption()));
        EXPECT_FALSE(l->Caption().empty());
    }
    EXPECT_EQ(F.StatAlle_GetAufgabenErweitertCaption(f, 6), u"");
    // A line whose third field names no label runs nothing; "3" lists the entities not worked.
    F.StatAlle_AufgabenErweitertClick(f, u"x;y;6");
    Pumpe(60);
    EXPECT_NE(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    F.StatAlle_AufgabenErweitertClick(f, u"x;y;3");
    Pumpe(60);
    ASSERT_EQ(f->Pages->ActivePage(), f->TabStatEigListenErgebnis);
    const auto z = Zeilen();
    EXPECT_GT(z.size(), 300u);
    for (const std::string& r : z) EXPECT_NE(r.rfind("DL ", 0), 0u) << r;  // worked
    auto* tab = dynamic_cast<TStatistiken_EigListenForm*>(f->Form_EigListen);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(U8(tab->lStatEigListenErgebnisBrowCaption->Caption()),
              U8(Uebersetze(u"Auswertung") + u": " + F.StatAlle_GetAufgabenErweitertCaption(f, 3)));
}

}  // namespace

namespace {

// The tab's tiles at the window's scale, and again after the main window's zoom steps: frame as
// large as a tile, the start button at its foot within its margins, the texts above it.
TEST_F(StatEigenListenWeg, TheTilesFollowTheZoomOfTheMainWindow) {
    // The zoom is a feature of the new-layout schemes; in the classic one the step changes nothing.
    const auto schemaAlt = SetupHooks().Farbschema;
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    struct TZurueck {
        std::function<enumFarbschema()> alt;
        ~TZurueck() { SetupHooks().Farbschema = alt; }
    } zurueck{schemaAlt};
    ASSERT_TRUE(KV7Fkt(eKV7FktZoom));
    // The start page (not part of the program yet) renews the main window's font factors at a
    // zoom step; the windows on the main tab scale by them. Its stand-in does that much.
    struct TStartseiteSchrift final : TStartseiteNull {
        TkvHauptWin* w;
        explicit TStartseiteSchrift(TkvHauptWin* h) : w(h) {}
        void AnpassungFontsize() override { w->BerechneFontFaktor(true); }
    } startseite(haupt);
    TRolleEinsatz<IStartseite> startseiteEinsatz(StartseiteRolle(), startseite);
    haupt->StatistikAnzeigen(StatSet(stDXCC));
    Pumpe();
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->ShowTab(nullptr, f->TabErweitert);
    Pumpe();
    auto* tab = dynamic_cast<TStatistiken_EigListenForm*>(f->Form_EigListen);
    ASSERT_NE(tab, nullptr);
    auto pruefe = [tab](const char* wann) {
        SCOPED_TRACE(wann);
        const Integer bw = tab->Wert2ScreenX(150, false, eFontFaktorWidth), bh = tab->Wert2ScreenX(150, false, eFontFaktorHeight);
        for (TControlList* cl : {tab->ControlListTemplates, tab->ControlListEigene}) {
            EXPECT_EQ(cl->ItemWidth(), bw);
            EXPECT_EQ(cl->ItemHeight(), bh);
        }
        for (TShape* s : {tab->shapeTemplates, tab->shapeEigene}) EXPECT_EQ(s->BoundsRect(), Rect(0, 0, bw, bh));
        for (TqkControlListButton* b : {tab->btnControlListTemplatesStart, tab->btnControlListEigeneStart}) {
            EXPECT_EQ(b->Left(), tab->Wert2ScreenX(20, false, eFontFaktorWidth));
            EXPECT_EQ(b->Left() + b->Width(), bw - tab->Wert2ScreenX(20, false, eFontFaktorWidth));
            EXPECT_EQ(b->Top() + b->Height(), bh - tab->Wert2ScreenX(10, false, eFontFaktorHeight));
        }
        for (TLabel* l : {tab->lTemplatesTitel, tab->lTemplatesText, tab->lEigeneTitel, tab->lEigeneText}) {
            EXPECT_GE(l->Left(), 0);
            EXPECT_LE(l->Left() + l->Width(), bw);
            EXPECT_LE(l->Top() + l->Height(), tab->btnControlListTemplatesStart->Top());
        }
        return bw;
    };
    const Integer vorher = pruefe("opened");
    // The cursor away from the left edge, where it slides the tool bar in over the page.
    kv::test::BewegeMaus(haupt, haupt->ClientWidth() / 2, haupt->ClientHeight() / 2);
    haupt->SetHauptLinksVisible(0, false);
    Pumpe();
    Bild(haupt, u"stat_eigen_tab_zoom100");
    haupt->ltitlebarzoomplusClick(nullptr);
    Pumpe();
    EXPECT_GT(pruefe("after the zoom step"), vorher);
    Bild(haupt, u"stat_eigen_tab_zoom_plus");
    haupt->ltitlebarzoomminusClick(nullptr);
    Pumpe();
    EXPECT_EQ(pruefe("after the step back"), vorher);
}

}  // namespace
