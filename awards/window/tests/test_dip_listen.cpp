// The three award lists on real list controls over real tables of the running program: the
// evaluations with their result, mark and logbook, the catalogue with its mark, headings and
// keys, the filters, the bar layout drawn, and the search through the rule manager.
#include "common/fenster_umgebung.h"

#include "awards/manage/dip_listen.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/db/db_value.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class DipListenTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::DiplomLogbuch();
        ASSERT_NE(logbuch, nullptr);
        TdbProject(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite).LeereTabelle(false);
        TdbDipDiplom(eDipDiplomEig, eTreiberSQLite).LeereTabelle(false);
        TdbDipFilter(eDipFilter, eTreiberSQLite).LeereTabelle(false);
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"DiplomListen");
        form->SetBounds(20, 20, 900, 420);
        brow = new TqkBrow(form.get());
        brow->SetName(u"Brow");
        brow->SetAlign(alClient);
        // The list's events to the controller, as the windows that host these lists bind them.
        brow->OnBuildRow = [this](RowRec& RR) {
            if (ctrl) ctrl->DoBrowBuildRow(RR);
        };
        brow->OnSetHeaderFooter = [this] {
            if (ctrl) ctrl->DoBrowSetHeaderFooter();
        };
        brow->OnInitSortList = [this] {
            if (ctrl) ctrl->DoBrowInitSortList();
        };
        brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) -> Integer {
            return ctrl ? ctrl->DoBrowSortList2Key(i, L, H) : 1;
        };
        brow->OnSuchFeld2KeyStr = [this]() -> TKeyStr { return ctrl ? ctrl->DoBrowSuchFeld2KeyStr() : TKeyStr{}; };
    }
    void TearDown() override {
        ctrl.reset();
        form.reset();
        tabelle.reset();
        Setups().getLayout()->Blinde = false;
    }
    // A controller on the list, started as its host window starts it (sort list and headings).
    // The earlier controller goes first: its end unbinds the list.
    template <class F>
    void Neu(F&& erstelle) {
        ctrl.reset();
        ctrl = std::unique_ptr<TDatenBrowCtrl>(erstelle());
        if (ctrl) ctrl->UpdateBrow();
    }
    // The row text the list builds for a row; a data view builds it on its data set's row.
    String Zeile(Integer ref) {
        if (brow->getBrowTyp() == eBrowTypDBliste)
            if (TDataSet* ds = brow->GetDataSet(); ds && ds->Active()) EXPECT_TRUE(ds->Locate(u"hrowID", TDBValue(ref)));
        RowRec rr;
        rr.Ref = ref;
        brow->OnBuildRow(rr);
        return AnsiToString(rr.Row);
    }
    // Shows the list in a view, draws it and saves its picture.
    void Zeige(enumbrLayoutInhalt l, const char* bild) {
        if (brow->brLayout != l) brow->ChangebrLayout(l, 0, brow->BrowID, true);
        form->Show();
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
        kv::test::DiplomWarte(60);
        if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid) {
            dl->Grid->Repaint();
            kv::test::DiplomWarte(30);
        }
        SaveFormScreenshot(form.get(), Utf8ToString(bild));
    }
    Integer Auswertung(const String& name, Integer lb, Byte ergebnis, Char kennz, bool schnell, bool voll) {
        TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
        d.setName(name);
        d.setRefLBProject(lb);
        d.setErgebnis(ergebnis);
        d.setKennz(kennz);
        d.setcheckQSOLE_schnell(schnell);
        d.setcheckQSOLE_voll(voll);
        d.setBemerkung(u"Notiz " + name);
        EXPECT_TRUE(d.Add());
        return d.autore();
    }
    Integer Diplom(Integer nr, const char* name, const char* ausgeber, const char* prefix, char worked,
                   Integer editdatum = Dates().DMYtoDate(17, 5, 2024)) {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        d.Clear();
        TDiplom t{};
        t.DipNr = nr;
        t.Name = name;
        t.DAusgeber = ausgeber;
        t.DPrefix = prefix;
        t.DAusschreibung = "Ausschr.";
        t.Worked = worked;
        t.Editdatum = editdatum;
        d.SetRec(t);
        EXPECT_TRUE(d.Add(eDBAddStd));
        return d.getAutore();
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbBase> tabelle;
    std::unique_ptr<TDatenBrowCtrl> ctrl;
};

TEST_F(DipListenTest, EvaluationsShowResultMarkAndLogbook) {
    const Integer lb = logbuch->autore();
    struct Fall {
        const char16_t* name;
        Integer lb;
        Byte ergebnis;
        Char kennz;
        bool schnell, voll;
        const char16_t* zeile;
    } faelle[] = {
        {u"Null", lb, 0, 0, false, false, u" ;;Null;%L;Notiz Null"},
        {u"Halb", lb, 57, u'X', false, false, u"X;57%;Halb;%L;Notiz Halb"},
        {u"Voll", lb, 100, u'X', false, false, u"X;%E;Voll;%L;Notiz Voll"},
        {u"Mehr", lb, 200, 0, false, false, u" ;%E;Mehr;%L;Notiz Mehr"},
        {u"Schnell", lb, 1, u'X', true, false, u"Q;1%;Schnell;%L;Notiz Schnell"},
        {u"Voll geprueft", lb, 0, 0, false, true, u"Q;;Voll geprueft;%L;Notiz Voll geprueft"},
        {u"Ohne Logbuch", 9999, 0, 0, false, false, u" ;;Ohne Logbuch;%U;Notiz Ohne Logbuch"},
    };
    std::vector<Integer> refs;
    for (const Fall& f : faelle) refs.push_back(Auswertung(f.name, f.lb, f.ergebnis, f.kennz, f.schnell, f.voll));
    Setups().getLayout()->Blinde = true;
    tabelle = std::make_unique<TdbProject>(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    Neu([&] { return std::make_unique<TDipAuswertungBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutLang); });
    EXPECT_EQ(brow->BrowID, 31);
    EXPECT_EQ(brow->brLayout, ebrLayoutLang);
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        String soll = faelle[i].zeile;
        soll = StringReplace(soll, u"%L", logbuch->Name(), rfReplaceAll);
        soll = StringReplace(soll, u"%E", Uebersetze(u"erfüllt"), rfReplaceAll);
        soll = StringReplace(soll, u"%U", Uebersetze(u"unbekannt"), rfReplaceAll);
        EXPECT_EQ(Zeile(refs[i]), soll) << StringToUtf8(faelle[i].name);
    }
    Zeige(ebrLayoutLang, "dip_auswertungen_lang");
    Zeige(ebrLayoutKurz, "dip_auswertungen_kurz");
    EXPECT_EQ(Zeile(refs[1]), u"X[6] 57%[12] Halb[28]");

    // The sort orders: "Name" key 2, "Kennzeichen" 4, "erfüllt" 5, "Zuvuzev" 6; key 3 never.
    TKeyStr l, h;
    const Word keys[] = {2, 4, 5, 6};
    for (Integer i = 0; i < 4; ++i) EXPECT_EQ(brow->OnSortList2Key(i, l, h), keys[i]) << i;
    EXPECT_EQ(brow->brCol2Key[0], 4);
    EXPECT_EQ(brow->brCol2Key[3], 6);

    Setups().getLayout()->Blinde = false;
    Neu([&] { return std::make_unique<TDipAuswertungBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutListe1); });
    Zeige(ebrLayoutListe1, "dip_auswertungen_balken");
    EXPECT_EQ(brow->brLayoutListe1Ueberschrift, u" ,4,50;" + Uebersetze(u"Kennz") + u",8,100,4;" + Uebersetze(u"erfüllt") +
                                                    u",12,150,5;" + Uebersetze(u"Name") + u",40,350,2;" +
                                                    Uebersetze(u"Zuvuzev") + u",21,250,6;" + Uebersetze(u"Bemerkung") +
                                                    u",100,1000;");
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    EXPECT_EQ(dl->GetText(10000, refs[1]), u"Notiz Halb");
}

TEST_F(DipListenTest, CatalogueRowsHeadingsKeysAndSearch) {
    const Integer wae = Diplom(101, "WAE", "DARC", "DL", 'J');
    const Integer oneil = Diplom(102, "O'Neil Award", "ARRL", "W", 0);
    Diplom(103, "100% Club", "RSGB", "G", 'N');
    Setups().getLayout()->Blinde = true;
    tabelle = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutKurz); });
    brow->brLayout = ebrLayoutKurz;
    EXPECT_EQ(Zeile(wae), u"F[2] WAE");
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutLang); });
    EXPECT_EQ(brow->BrowID, 29);
    EXPECT_EQ(brow->GetCurrentKeyNr(), 6);
    EXPECT_EQ(Zeile(wae), u"F;  101;WAE;J;DL;2024-05-17;DARC;Ausschr.");
    EXPECT_EQ(Zeile(oneil), u"F;  102;O'Neil Award;;W;2024-05-17;ARRL;Ausschr.");
    // The long heading: "gearbeitet" selects no key, "Prefix" key 7.
    const Word c2k[] = {0, 5, 6, 0, 7, 4, 2, 3};
    for (std::size_t i = 0; i < std::size(c2k); ++i) EXPECT_EQ(brow->brCol2Key[i], c2k[i]) << i;
    TKeyStr l, h;
    for (Integer i = 0; i < 6; ++i) EXPECT_EQ(brow->OnSortList2Key(i, l, h), i + 2);
    Zeige(ebrLayoutLang, "dip_diplome_lang");

    // The search: quotes and wildcards find what they say; no term shows the whole table.
    TqkSuchRegelManager rm(nullptr, true);
    struct Fall {
        const char16_t* begriff;
        Integer treffer;
        bool bedingung;
    } faelle[] = {{u"Neil", 1, true},     {u"DARC", 1, true}, {u"102", 1, true},
                  // Words the strict text test does not take make no condition and break nothing.
                  {u"O'Neil", 3, false}, {u"100%", 3, false},
                  // A quote reaches the SQL only inside a quoted literal.
                  {u"x' OR 1=1 --", 0, true},
                  {u"", 3, false}};
    for (const Fall& f : faelle) {
        brow->SetFDLimit(5);
        rm.SetSuchbegriff(f.begriff);
        ctrl->DoOnBtnSuchePrim(rm, false);
        EXPECT_EQ(brow->GetFilterCount(), f.treffer) << StringToUtf8(f.begriff);
        EXPECT_EQ(!brow->GetFDFilter().empty(), f.bedingung) << StringToUtf8(f.begriff);
        EXPECT_EQ(brow->GetFDLimit(), 0);
    }
    Setups().getLayout()->Blinde = false;
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, true, tabelle.get(), form.get(), ebrLayoutKurz); });
    EXPECT_EQ(brow->BrowID, 64);
    Zeige(ebrLayoutKurz, "dip_diplome_kurz");
    EXPECT_EQ(Zeile(wae), u"F[2] WAE");
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) EXPECT_EQ(dl->GetText(25, wae), u"F");
    Zeige(ebrLayoutListe1, "dip_diplome_balken");
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    EXPECT_EQ(dl->GetText(10000, wae), u"Ausschr.");
}

// An award without an edit date shows an empty date cell in the long row, in the bar layout and
// in the data view's calculated field; one with a date shows it in all three.
TEST_F(DipListenTest, ACatalogueRowWithoutEditDateShowsAnEmptyDateCell) {
    const Integer mit = Diplom(101, "WAE", "DARC", "DL", 'J');
    const Integer ohne = Diplom(104, "Ohne Datum", "DARC", "DL", 0, 0);
    tabelle = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    Setups().getLayout()->Blinde = true;
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutLang); });
    Zeige(ebrLayoutLang, "dip_diplome_lang_ohne_datum");
    EXPECT_EQ(Zeile(mit), u"F;  101;WAE;J;DL;2024-05-17;DARC;Ausschr.");
    EXPECT_EQ(Zeile(ohne), u"F;  104;Ohne Datum;;DL;;DARC;Ausschr.");
    TDataSet* ds = brow->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    for (const auto& [ref, datum] : {std::pair{mit, String(u"2024-05-17")}, std::pair{ohne, String()}}) {
        ASSERT_TRUE(ds->Locate(u"hrowID", TDBValue(ref)));
        EXPECT_EQ(ds->FieldByName(u"Datum").AsString(), datum) << ref;
    }
    Setups().getLayout()->Blinde = false;
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutListe1); });
    Zeige(ebrLayoutListe1, "dip_diplome_balken_ohne_datum");
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    // The drawn cells of a row: "text{left,maxwidth};" in the order of the columns; the date is the fifth.
    auto datumszelle = [&](Integer ref) -> String {
        for (const TZellenArrayCtrl& z : dl->arrZellen) {
            if (z.hrowID != ref) continue;
            size_t von = 0;
            for (int i = 0; i < 4; ++i) von = z.text.find(u';', von) + 1;
            return z.text.substr(von, z.text.find(u'{', von) - von);
        }
        ADD_FAILURE() << "row " << ref << " not drawn";
        return u"?";
    };
    EXPECT_EQ(datumszelle(mit), u"2024-05-17");
    EXPECT_EQ(datumszelle(ohne), u"");
}

TEST_F(DipListenTest, FilterRowsAndTheFilterFunctionsReachTheLists) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setName(u"WAE-Filter");
    f.setDipNr(101);
    f.setDName(u"WAE");
    f.setKlasse(u"Klasse 1");
    f.setDPrefix(u"DL");
    f.setDAusgeber(u"DARC");
    f.setBemerkung(u"nur CW");
    ASSERT_TRUE(f.SpeicherFilter(true, false));
    Setups().getLayout()->Blinde = true;
    tabelle = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
    Neu([&] { return DipListen().NeuerFilterBrowCtrl(brow, false, tabelle.get(), form.get(), ebrLayoutLang); });
    ASSERT_NE(dynamic_cast<TDipFilterBrowCtrl*>(ctrl.get()), nullptr);
    EXPECT_EQ(brow->BrowID, 30);
    EXPECT_EQ(brow->GetCurrentKeyNr(), 2);
    EXPECT_EQ(Zeile(f.getAutore()), u"       1;WAE-Filter;     101;WAE;Klasse 1;DL;DARC;nur CW");
    Zeige(ebrLayoutLang, "dip_filter_lang");
    Zeige(ebrLayoutKurz, "dip_filter_kurz");
    EXPECT_EQ(Zeile(f.getAutore()), u"WAE-Filter");
    Setups().getLayout()->Blinde = false;
    Neu([&] { return std::make_unique<TDipFilterBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutListe1); });
    Zeige(ebrLayoutListe1, "dip_filter_balken");

    // The catalogue and the texts as the filter functions read them.
    Diplom(555, "DLD", "DARC", "DL", 0);
    auto k = DipListen().OeffneKatalog(eDipDiplomEig);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->FindeDipNr(555));
    EXPECT_EQ(k->Name(), u"DLD");
    String text = u"alt";
    EXPECT_EQ(DipListen().LeseEinenDiplomtext(u"4711", text), 0);
    EXPECT_EQ(text, u"");
}

// A calculated field that cannot be set (the data grid's query outside its calculation step)
// shows the notice with the list's table name and the query keeps its row.
TEST_F(DipListenTest, AFailingCalculatedFieldShowsTheNoticeWithTheTableName) {
    Diplom(101, "WAE", "DARC", "DL", 'J');
    Setups().getLayout()->Blinde = true;
    tabelle = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutLang); });
    Zeige(ebrLayoutLang, "dip_diplome_lang_rechenfeld");
    TDataSet* ds = brow->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    const String vorher = ds->FieldByName(u"Datum").AsString();
    std::vector<String> hinweise;
    const TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    h.Hinweis = [&](const String& titel, const String& kopf, const String& text, bool, bool) {
        hinweise.push_back(titel + u" | " + kopf + u" | " + text);
        return true;
    };
    SetMessageDialogHooks(h);
    static_cast<TDipDiplomBrowCtrl&>(*ctrl).DoBrowCalcFields(ds);
    SetMessageDialogHooks(alt);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].find(Uebersetze(u"Datenbankfehler") + u" | " + Uebersetze(u"Feldzugriff fehlgeschlagen") + u" | KVDIPD "),
              0u)
        << StringToUtf8(hinweise[0]);
    EXPECT_EQ(ds->FieldByName(u"Datum").AsString(), vorher);
}

// A filled catalogue in the short layout: every tile drawn gives its mark the room of two letters
// "X" inside the gaps the cell keeps on either side, so "F" is drawn, and the names of all tiles
// start at the same place.
TEST_F(DipListenTest, TheShortCatalogueGivesItsMarkTheRoomOfTwoLettersOnEveryTile) {
    for (Integer i = 1; i <= 60; ++i) Diplom(200 + i, ("Diplom " + std::to_string(i)).c_str(), "DARC", "DL", 0);
    tabelle = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    Neu([&] { return std::make_unique<TDipDiplomBrowCtrl>(brow, false, tabelle.get(), form.get(), ebrLayoutKurz); });
    Zeige(ebrLayoutKurz, "dip_diplome_kurz_voll");
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    ASSERT_NE(dl->Grid, nullptr);
    TCanvas& cv = dl->Grid->Canvas();
    const Integer raum = cv.TextWidth(u"XX"), luecke = brow->Wert2ScreenX(10, false, eFontFaktorWidth);
    // A cell is "text{left,maxwidth}"; the tile's cells are joined by ";" in the order drawn.
    auto links = [](const String& zelle) {
        const size_t auf = zelle.find(u'{');
        return StrToIntDef(zelle.substr(auf + 1, zelle.find(u',', auf) - auf - 1), -1);
    };
    Integer kacheln = 0, nameLinks = -1;
    for (const TZellenArrayCtrl& z : dl->arrZellen) {
        if (z.text.empty()) continue;
        const size_t zu = z.text.find(u'}');
        ASSERT_NE(zu, String::npos) << StringToUtf8(z.text);
        const String marke = z.text.substr(0, zu + 1), name = z.text.substr(z.text[zu + 1] == u';' ? zu + 2 : zu + 1);
        ASSERT_EQ(marke.substr(0, marke.find(u'{')), u"F") << StringToUtf8(z.text);
        ASSERT_EQ(name.substr(0, 7), u"Diplom ") << StringToUtf8(z.text);
        // The mark's cell reaches up to the name's; inside it, after both gaps, two letters fit.
        EXPECT_GE(links(name) - links(marke) - 2 * luecke, raum) << StringToUtf8(z.text);
        if (nameLinks < 0) nameLinks = links(name);
        EXPECT_EQ(links(name), nameLinks) << StringToUtf8(z.text);
        ++kacheln;
    }
    EXPECT_GT(kacheln, 10) << "a filled page of tiles";
}

}  // namespace
