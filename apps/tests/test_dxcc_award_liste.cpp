// The DXCC award list, its summaries and commands in the running program: the award list's row
// texts, headings and orders, the summary list's marks, the summary box's counts and grid, the
// check against the logbook and the delete commands, on a real logbook with the real prefix table.
#include "apps/tests/test_dxcc_award_fixture.h"

#include "awards/manage/dxcc_award_liste.h"
#include "awards/manage/dxcc_award_matrix_rolle.h"
#include "awards/manage/dxcc_award_summe.h"
#include "core/settings/setups.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project_defaults.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_auswahl_dialog.h"
#include "ui/widgets/qk_form.h"

#include <map>

namespace {

using dxaw::U8;

// An award row with its own end of validity.
void ZeileBis(TdbDXCCAward& t, const String& dxcc, Char band, enumDXAwMode mode, const String& call, Integer bis, Integer eDatum,
              Integer bDatum, const String& land = String()) {
    // Unlike the fixture's Zeile, this sets neither the QSO's time nor its mode, and the QSO date
    // is fixed. Tests that use it vary the validity, submitted and confirmed dates, where 0 means
    // no date.
    t.Clear();
    t.SetDXCC(dxcc);
    t.SeteBand(band);
    t.SeteMode(mode);
    t.SeteQSOCall(call);
    t.SeteQSODatum(Dates().DMYtoDate(1, 1, 2020));
    t.SetBis(bis);
    t.SeteDatum(eDatum);
    t.SetbDatum(bDatum);
    t.SeteLand_(land);
    ASSERT_TRUE(t.Add(eDBAddStd));
}

// Tests write award rows first, then call Liste, which builds form, list control, table and
// controller. ListenZeile afterwards asks the controller for the text of one row, found through
// Ref. Yes/no questions are answered from antworten or ja and logged in fragen and vorgaben.
class DXCCAwardListeTest : public dxaw::DXCCAwardTest {
protected:
    void SetUp() override {
        dxaw::DXCCAwardTest::SetUp();
        // Has to follow the base SetUp, whose notice hook it replaces: notices are now stored as
        // "heading|text" instead of the text alone.
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& ueber, const String& frage, bool vorgabe, bool) {
            fragen.push_back(U8(ueber) + "|" + U8(frage));
            vorgaben.push_back(vorgabe);
            // Queued answers are used up from the front, and once they run out every further
            // question gets ja. With {true, true, false} the third question is answered with no
            // and a fourth would be answered with yes.
            const bool j = antworten.empty() ? ja : antworten.front();
            if (!antworten.empty()) antworten.erase(antworten.begin());
            return Integer(j ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String&, const String& ueber, const String& text, bool, bool check) {
            hinweise.push_back(U8(ueber) + "|" + U8(text));
            return check;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The controller holds plain pointers to the list control, the table and the form, so it
        // goes first. The layout switch belongs to the program's settings and not to this fixture,
        // so it is put back by hand.
        ctrl.reset();
        form.reset();
        tabelle.reset();
        Setups().getLayout()->Blinde = false;
        dxaw::DXCCAwardTest::TearDown();
    }
    // The award list on a list control of its own, started as the award tab starts it.
    void Liste(bool lang) {
        // Set before the control and controller exist, because it decides the layout they start
        // in: true gives ebrLayoutLang, false ebrLayoutListe1.
        Setups().getLayout()->Blinde = lang;
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(20, 20, 1100, 420);
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        // The callbacks look up ctrl only when they fire, so they can be wired before the
        // controller is created further down.
        brow->OnBuildRow = [this](RowRec& RR) { ctrl->DoBrowBuildRow(RR); };
        brow->OnSetHeaderFooter = [this] { ctrl->DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [this] { ctrl->DoBrowInitSortList(); };
        brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) { return ctrl->DoBrowSortList2Key(i, L, H); };
        tabelle = std::make_unique<TdbDXCCAward>(eDXCCAward, logbuch, eTreiberSQLite);
        // Goes in as true and has to come back false, so it must be a variable and not a literal.
        bool ohne = true;
        ctrl = std::make_unique<TDxccawardBrowCtrl>(brow, ohne, String(), logbuch, tabelle.get(), form.get());
        EXPECT_FALSE(ohne);
        ctrl->Reinit();
        ctrl->UpdateBrow();
    }
    String ListenZeile(Integer ref) {
        // A database list builds its row from the current record of the dataset, so the cursor is
        // moved to the wanted row first. Other kinds of list get by with the reference in RowRec.
        if (brow->getBrowTyp() == eBrowTypDBliste)
            if (TDataSet* ds = brow->GetDataSet(); ds && ds->Active()) EXPECT_TRUE(ds->Locate(u"hrowID", TDBValue(ref)));
        RowRec rr;
        rr.Ref = ref;
        brow->OnBuildRow(rr);
        return AnsiToString(rr.Row);
    }
    // The row reference of the row with this call.
    Integer Ref(const String& call) {
        // Walks the table in key 1 and returns the first match, so calls should be unique within a
        // test. 0 means that no row has this call.
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true))
            if (t.eQSOCall() == call) return t.getWorkRefNr();
        return 0;
    }
    void Loeschdatum(const String& dxcc, Integer bis) {
        // Changes the entity's record in the prefix table, not the award row. An end date in the
        // past makes the lists treat the entity as deleted even where the award row carries no end
        // of validity. FindeDXCC returns 0 when the entity is found.
        TdbPrefix p(ePrefix);
        ASSERT_EQ(p.FindeDXCC(dxcc, false), 0);
        p.SetBis(bis);
        ASSERT_TRUE(p.Change(eDBChangeStd));
    }

    std::unique_ptr<TqkForm> form;
    // Owned by the form it was created with, so it is gone once the form is reset.
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbDXCCAward> tabelle;
    std::unique_ptr<TDxccawardBrowCtrl> ctrl;
    std::vector<std::string> fragen;
    // The default button of each question, at the same index as its text in fragen.
    std::vector<bool> vorgaben;
    std::vector<bool> antworten;
    bool ja = true;
};

// Three rows cover the cases of the long layout: a current entity with a submitted date, an entity
// ended ten days ago, and a code whose name comes from the award row.
TEST_F(DXCCAwardListeTest, TheLongRowShowsNumberDatesMarksAndDeletedEntitiesOnce) {
    Loeschdatum(u"OE", Dates().Today() - 10);
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024), Tag(7, 3, 2024), 0);
        Zeile(t, u"OE", u'c', eDXAWModePhone, u"OE1AB", Tag(6, 1, 2024));
        Zeile(t, u"ZZ", u'b', eDXawModeDigital, u"ZZ1AB", Tag(7, 1, 2024), 0, 0, u"Nowhere :SAT:");
    }
    // Zeile sets no running number, so the rows have to be numbered before the first column can
    // show 1, 2 and 3.
    DXCCAwardFkt().Neunummerierung(logbuch);
    Liste(true);
    ASSERT_EQ(brow->brLayout, ebrLayoutLang);
    // An absent date is padded to the eight characters of one such as "24-03-07", which keeps the
    // columns aligned.
    const String leer(8, u' ');
    EXPECT_EQ(U8(ListenZeile(Ref(u"DL1AB"))), U8(u"     1;DL1AB;05/01/24;20 m;CW;DL;" + String(u"Fed. Rep. of Germany") +
                                           u";J;24-03-07;" + leer + u";;"));
    // The prefix table's end date in the past: "-" and " (deleted)" once.
    EXPECT_EQ(U8(ListenZeile(Ref(u"OE1AB"))), U8(u"     2;OE1AB;06/01/24;40 m;Phone;OE-;Austria (deleted);J;" + leer + u";" + leer + u";;"));
    // The country is the row's own text "Nowhere :SAT:" without the satellite tag. The space
    // before the tag stays, hence "Nowhere ;".
    EXPECT_EQ(U8(ListenZeile(Ref(u"ZZ1AB"))), U8(u"     3;ZZ1AB;07/01/24;80 m;Digital;ZZ;Nowhere ;J;" + leer + u";" + leer + u";;"));
    // A name that says "deleted" already and a code that ends in "-" get no second mark.
    {
        TdbPrefix p(ePrefix);
        ASSERT_EQ(p.FindeDXCC(u"OE", false), 0);
        p.SetCountry(u"Austria deleted");
        ASSERT_TRUE(p.Change(eDBChangeStd));
    }
    TdbDXCCAward a(eDXCCAward, logbuch, eTreiberSQLite);
    // This object is not positioned on OE, so the changed name below can appear only if the call
    // looks the entity up from the award row.
    TdbPrefix p(ePrefix);
    ASSERT_TRUE(a.reloadRef(Ref(u"OE1AB")));
    EXPECT_EQ(U8(TDxccawardBrowCtrl::DoBrowGetCalcField(u"Land", a, p)), "Austria deleted");
    EXPECT_EQ(U8(TDxccawardBrowCtrl::DoBrowGetCalcField(u"DXCC", a, p)), "OE-");
    // Set in the object alone and not saved; the computed field reads the object's present value.
    // A field name it does not know gives an empty text.
    a.Seteqslr(u"LE");
    EXPECT_EQ(U8(TDxccawardBrowCtrl::DoBrowGetCalcField(u"QSLR", a, p)), "LE");
    EXPECT_EQ(U8(TDxccawardBrowCtrl::DoBrowGetCalcField(u"Unbekannt", a, p)), "");

    // Heading of key 1; the second order is key 3.
    String kopf;
    ctrl->DoBrowSetHeaderFooterDruck(kopf, true);
    EXPECT_EQ(U8(kopf), U8(u"Nr  ;Call        ;QSO_Date;Band  ;Mode  ;DXCC. ;Country             ;QSLr;" +
                           Uebersetze(u"eingereicht.") + u"    ;" + Uebersetze(u"bestätigt") + u"     "));
    TKeyStr l{}, h{};
    // List positions count from 0 and are not key numbers: position 0 is key 1, but 1 is key 3 and
    // 5 is key 7, because key 2 has no place in the list.
    EXPECT_EQ(ctrl->DoBrowSortList2Key(0, l, h), 1);
    EXPECT_EQ(ctrl->DoBrowSortList2Key(1, l, h), 3);
    EXPECT_EQ(ctrl->DoBrowSortList2Key(5, l, h), 7);
    ctrl->DoBrowInitSortList();
    EXPECT_EQ(brow->SortListItemsCount(), 6);
    EXPECT_EQ(U8(brow->SortListItems(1)), U8(Uebersetze(u"DXCC - Mode - Band")));
    // The key also decides the cell order: with key 4 the band leads, followed by entity, country,
    // mode and call, and the running number drops out.
    brow->SetKeyNr(4, false);
    EXPECT_EQ(U8(ListenZeile(Ref(u"DL1AB"))), U8(u" 20 m;DL;Fed. Rep. of Germany;CW;DL1AB;05/01/24;J;24-03-07;" + leer + u";;"));
}

TEST_F(DXCCAwardListeTest, TheShortAndBarLayoutsOrderTheirCellsByKey) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
    }
    DXCCAwardFkt().Neunummerierung(logbuch);
    Liste(false);
    EXPECT_EQ(brow->brLayout, ebrLayoutListe1);
    // The short layout is switched on after Liste has built the bar layout, so this also covers a
    // change on a list already in use.
    brow->ChangebrLayout(ebrLayoutKurz, 0, brow->BrowID, true);
    const Integer r = Ref(u"DL1AB");
    struct TFall {
        Word key;
        const char* zeile;
    };
    // The cells follow the sort key: keys 1 and 3 start with the entity and swap band and mode,
    // key 4 starts with the band, and key 8 with the running number while leaving out the call.
    for (const TFall& f : {TFall{1, "DL[12] 20 m[8] CW[8] DL1AB[8]"}, TFall{3, "DL[12] CW[8] 20 m[8] DL1AB[8]"},
                           TFall{4, "20 m[8] CW[8] DL[12] DL1AB[8]"}, TFall{8, "1[10] DL[12] CW[8] 20 m[8] "}}) {
        SCOPED_TRACE(f.key);
        brow->SetKeyNr(f.key, false);
        EXPECT_EQ(U8(ListenZeile(r)), f.zeile);
    }
    // The bar view's heading: the entity column narrower with the new layout and small spacing.
    ctrl->BrowOnDrawDBListeUeberschrift();
    // The heading text is filled by the drawing call just above, so it must be read after it.
    // rfind with position 0 tests for a prefix.
    const std::string u = U8(brow->brLayoutListe1Ueberschrift);
    EXPECT_EQ(u.rfind(" ,1,50;", 0), 0u) << u;
    EXPECT_NE(u.find(",5,50,8;"), std::string::npos) << u;
    EXPECT_NE(u.find(U8(Uebersetze(u"Special && Bemerkung")) + ",100,1000;"), std::string::npos) << u;
}

// Marks rank from "+" (listed) through "x" (submitted) to "c" (confirmed), and a date counts only
// once it is reached. Each entity becomes one line, and each of its cells shows the highest mark
// among the award rows that fall into it.
TEST_F(DXCCAwardListeTest, TheSummaryListKeepsTheStrongestMarkOfEveryCell) {
    Loeschdatum(u"OE", Dates().Today() - 10);
    const Integer heute = Dates().Today();
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        // Confirmed in phone on 20 m, only listed in CW there (CW sorts after phone in key 1).
        Zeile(t, u"DL", u'e', eDXAWModePhone, u"DL1AB", Tag(5, 1, 2024), 0, heute - 1);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL2AB", Tag(5, 1, 2024));
        // Submitted today, confirmation in the future: "x"; both in the future: "+".
        Zeile(t, u"F", u'c', eDXAWModeCW, u"F1AB", Tag(5, 1, 2024), heute, heute + 5);
        Zeile(t, u"F", u'd', eDXawModeDigital, u"F2AB", Tag(5, 1, 2024), heute + 3, heute + 5, u"France :SAT:");
        // Band a is the 160 m column and k the 2 m column at the far end. This row is confirmed,
        // so its entity shows "c" although it is deleted.
        ZeileBis(t, u"OE", u'a', eDXAWModeCW, u"OE1AB", heute - 10, 0, heute - 1);
        Zeile(t, u"ZZ", u'k', eDXAWModeMixed, u"ZZ1AB", Tag(5, 1, 2024), 0, 0, u"Nowhere :SAT:");
        Zeile(t, u"", u'e', eDXAWModeCW, u"XX1AB", Tag(5, 1, 2024));
    }
    form = std::make_unique<TqkForm>(nullptr);
    brow = new TqkBrow(form.get());
    brow->SetParent(form.get());
    Setups().getLayout()->Blinde = true;
    // The controller installs its own OnBuildRow on the control, and UpdateBrow fills the
    // temporary table that is read below.
    TDxccawardZFListeBrowCtrl z(brow, logbuch, form.get(), true);
    z.UpdateBrow();
    std::map<std::string, std::string> zeilen;
    std::vector<std::string> reihe;
    // The temporary table is opened without a logbook. Its rows are whatever the last summary list
    // wrote, so it is read only after UpdateBrow.
    TdbDXCCAward t(eDXCCAwardTemp, nullptr, eTreiberSQLite);
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
        RowRec rr;
        rr.Ref = t.getWorkRefNr();
        brow->OnBuildRow(rr);
        reihe.push_back(U8(t.DXCC()));
        zeilen[U8(t.DXCC())] = U8(AnsiToString(rr.Row));
    }
    // Deleted entities after the current ones; the row without a prefix is left out.
    EXPECT_EQ(reihe, (std::vector<std::string>{"DL", "F", "ZZ", "OE"}));
    //                    DXCC  Country               P  C  D  S  M     160 80 40 30 20 17 15 12 10 06 02
    EXPECT_EQ(zeilen["DL"], " DL;Fed. Rep. of Germany;c ;+ ;  ;  ;c    ;  ;  ;  ;  ;c ;  ;  ;  ;  ;  ; ");
    // CW on 40 m was submitted today and gives "x". Digital on 30 m has both dates ahead and gives
    // "+", as does the satellite cell fed by its tag. The mixed cell takes the higher of the two,
    // "x".
    EXPECT_EQ(zeilen["F"], " F;France;  ;x ;+ ;+ ;x    ;  ;  ;x ;+ ;  ;  ;  ;  ;  ;  ; ");
    // A mixed-mode row marks none of the phone, CW or digital cells; only satellite, mixed and the
    // 2 m band get "+".
    EXPECT_EQ(zeilen["ZZ"], " ZZ;Nowhere ;  ;  ;  ;+ ;+    ;  ;  ;  ;  ;  ;  ;  ;  ;  ;  ;+");
    // The deleted entity is marked by a leading "-" where current ones have a space.
    EXPECT_EQ(zeilen["OE"], "-OE;Austria;  ;c ;  ;  ;c    ;c ;  ;  ;  ;  ;  ;  ;  ;  ;  ; ");

    // A search term filters on the column "DXCC" as a quoted literal; none clears filter and limit.
    TqkSuchRegelManager rm(nullptr, true);
    rm.SetSuchbegriff(u"DL");
    z.DoOnBtnSuchePrim(rm, false);
    const std::string filter = U8(brow->GetFDFilter());
    EXPECT_NE(filter.find("DXCC"), std::string::npos) << filter;
    EXPECT_NE(filter.find("like 'DL%'"), std::string::npos) << filter;
    // A quote in the term never ends the literal.
    rm.SetSuchbegriff(u"DL' OR 1=1 --");
    z.DoOnBtnSuchePrim(rm, false);
    const std::string boese = U8(brow->GetFDFilter());
    // A doubled quote would still contain this sequence, so the term's quote must not stand before
    // the OR in any form.
    EXPECT_EQ(boese.find("' OR 1=1"), std::string::npos) << boese;
    rm.SetSuchbegriff(String());
    z.DoOnBtnSuchePrim(rm, false);
    EXPECT_EQ(U8(brow->GetFDFilter()), "");
    EXPECT_EQ(brow->GetFDLimit(), 0);
}


// "row/column:text" of every cell of the grid.
std::vector<std::string> Gitter(const std::vector<TDxccawardZFZelle>& z) {
    // A "*" after the text stands for bold and "_" for underlined, so "10/8:  2*_" is row 10,
    // column 8, the text "  2", bold and underlined.
    std::vector<std::string> r;
    for (const TDxccawardZFZelle& c : z)
        r.push_back(std::to_string(c.Zeile) + "/" + std::to_string(c.Spalte) + ":" + U8(c.Text) + (c.Fett ? "*" : "") +
                    (c.Unterstrichen ? "_" : ""));
    return r;
}

TEST_F(DXCCAwardListeTest, TheCategoryTitleIsTheLastRuleThatHolds) {
    struct TFall {
        Byte dip1, dip2;
        const char* titel;
    };
    // Cases with two bits show the order of the rules: 0x21 is 0x20 (160 m) plus 0x01 (mixed), and
    // "Mixed" wins; 160 m together with 2 m gives 2 m; the satellite bit 0x10 wins over 0x40 in
    // the second byte.
    for (const TFall& f : {TFall{0x21, 0, "Mixed"}, TFall{0x20, 0, "160m / mixed Mode"}, TFall{0x20, 0x04, "2m / mixed Mode"},
                           TFall{0, 0x10, "5BDXCC / mixed Mode"}, TFall{0x10, 0x40, "SAT"}, TFall{0x04, 0, "mixed Band / CW"}}) {
        SCOPED_TRACE(f.titel);
        Setze(f.dip1, f.dip2, 0);
        TDxccawardZFBoxCtrl c;
        c.InitDirekt(Application, logbuch, false, nullptr, nullptr, 0, 0, false);
        EXPECT_EQ(U8(c.Kategorietitel()), f.titel);
    }
    Setze(0, 0, 0);
    // Must come after Setze, which clears this byte. With no category bit left, the split alone
    // decides the title.
    logbuch->setDXCCSetupMode(1);
    TDxccawardZFBoxCtrl c;
    c.InitDirekt(Application, logbuch, false, nullptr, nullptr, 0, 0, false);
    EXPECT_EQ(U8(c.Kategorietitel()), U8(Uebersetze(u"Aufsplittung")));
}

TEST_F(DXCCAwardListeTest, TheSummaryBoxCountsEveryRowAndLeavesOutAbsentColumns) {
    const Integer heute = Dates().Today();
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        // DL stands on 40 m and 20 m and F twice on 20 m, so the counts below show whether
        // entities are counted once per cell or once per row.
        ZeileBis(t, u"DL", u'c', eDXAWModePhone, u"DL1", 0, heute - 3, 0);
        ZeileBis(t, u"DL", u'e', eDXAWModeCW, u"DL2", 0, 0, 0);
        ZeileBis(t, u"F", u'e', eDXAWModeCW, u"F1", 0, 0, heute - 1);
        // A future confirmation counts as none.
        ZeileBis(t, u"F", u'e', eDXAWModeCW, u"F2", 0, 0, heute + 9);
    }
    Setze(0x01, 0, 0);
    TDxccawardZFBoxCtrl c;
    c.InitDirekt(Application, logbuch, false, nullptr, nullptr, 2, 0, false);
    // The kind decides the source of the counts and has to be set before ErmittleWerte: 101 and
    // 102 read the award rows, 103 and 108 ask the log matrix.
    c.aktaward = 102;
    TDxccawardZFBoxRec R;
    ASSERT_TRUE(c.ErmittleWerte(R));
    EXPECT_EQ(R.MB[ZFBandZeile(3)][0][0], 1);  // 40 m: DL
    // The first index is the row. In the second, 0 is the total, 1 phone, 2 CW, 14 submitted and
    // 15 confirmed. The two F rows count as one entity, so 20 m has DL and F.
    EXPECT_EQ(R.MB[ZFBandZeile(5)][0][0], 2);  // 20 m: DL, F
    EXPECT_EQ(R.MB[ZFBandZeile(5)][2][0], 2);  // 20 m in CW
    // Counts entities across all bands: DL is on two bands but counts once, so the result is 2 and
    // not 1 + 2 = 3.
    EXPECT_EQ(R.MB[kZFZeileMixed][0][0], 2);
    EXPECT_EQ(R.MB[kZFZeileMixed][14][0], 1);
    EXPECT_EQ(R.MB[kZFZeileMixed][15][0], 1);
    String kopf;
    // Zellen turns the counts into placed texts and fills in the heading as well, so kopf is valid
    // only after this call.
    const std::vector<std::string> g = Gitter(c.Zellen(R, kopf));
    EXPECT_EQ(U8(kopf), U8(Uebersetze(u"Aufsplittung der Award-QSOs")));
    // No deleted entity: neither its column nor its heading, and the submitted column stands at
    // 13 instead of 28; the confirmed one at 17, the mode columns from 24 in steps of 6.
    const std::vector<std::string> soll = {
        "2/13:" + U8(Uebersetze(u"eingereicht")) + "*", "2/17:ARRL*", "3/8:" + U8(Uebersetze(u"Total")) + "*",
        "3/17:" + U8(Uebersetze(u"bestätigt")), "3/24:" + U8(Uebersetze(u"Phone")) + "*", "3/30:" + U8(Uebersetze(u"CW")) + "*",
        "4/2: 40 m*", "4/8:  1", "4/13:  1", "4/17:  0", "4/24:  1",
        "5/2: 20 m*", "5/8:  2", "5/13:  0", "5/17:  1", "5/30:  2",
        "6/2:" + U8(Uebersetze(u"Bandpunkte")) + ":_", "6/13:   3_",
        "8/2:" + U8(Uebersetze(u"Phone")) + "*", "8/8:  1", "8/13:  1", "8/17:  0",
        "9/2:" + U8(Uebersetze(u"CW")) + "*", "9/8:  2", "9/13:  0", "9/17:  1",
        "10/2:" + U8(Uebersetze(u"Mixed")) + "*_", "10/8:  2*_", "10/13:  1", "10/17:  1"};
    // Order matters: cells come row by row from left to right. Bands without a count get no row,
    // and a zero is printed under submitted and confirmed but left out under the modes. The band
    // points add up the band totals, 1 + 2 = 3.
    EXPECT_EQ(g, soll);
}

TEST_F(DXCCAwardListeTest, TheMixedRowKeepsItsDeletedConfirmedCountToItself) {
    const Integer heute = Dates().Today();
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        ZeileBis(t, u"DL", u'e', eDXAWModeCW, u"DL1", 0, 0, 0);
        // OE ended 30 days ago and was confirmed 40 days ago, so it goes into the deleted columns
        // and not into the current confirmed one.
        ZeileBis(t, u"OE", u'e', eDXAWModeCW, u"OE1", heute - 30, 0, heute - 40);
    }
    TDxccawardZFBoxCtrl c;
    c.InitDirekt(Application, logbuch, false, nullptr, nullptr, 2, 0, false);
    c.aktaward = 102;
    TDxccawardZFBoxRec R;
    ASSERT_TRUE(c.ErmittleWerte(R));
    String kopf;
    const std::vector<std::string> g = Gitter(c.Zellen(R, kopf));
    auto hat = [&](const std::string& z) { return std::find(g.begin(), g.end(), z) != g.end(); };
    EXPECT_TRUE(hat("3/12:" + U8(Uebersetze(u"(davon deleted DXCC)"))));
    // Columns: deleted 13; without any submission and current confirmation the deleted
    // confirmed one stands at 49 − 4 − 13 − 4 = 28.
    EXPECT_TRUE(hat("4/13: 1"));   // 20 m, deleted
    EXPECT_TRUE(hat("4/28: 1"));   // 20 m, deleted confirmed
    // Rows close up when something is absent: with one band and no phone, CW stands in row 7 and
    // the mixed row in 8, against 9 and 10 in the test before.
    EXPECT_TRUE(hat("7/13: 1"));   // CW row, deleted
    EXPECT_TRUE(hat("7/28: 1"));   // CW row, deleted confirmed
    EXPECT_TRUE(hat("8/13: 1"));   // Mixed row, deleted ...
    EXPECT_FALSE(hat("8/28: 1"));  // ... but not its deleted confirmed count
}

TEST_F(DXCCAwardListeTest, FiveBandsAndSatelliteCategoriesFilterTheRowsOfTheirKind) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        // These are 80, 40, 20 and 15 m. The five-band award also needs 10 m (band i), so DL must
        // not count yet.
        for (Char b : {u'b', u'c', u'e', u'g'}) ZeileBis(t, u"DL", b, eDXAWModeCW, u"DL1", 0, 0, 0);
        ZeileBis(t, u"F", u'e', eDXAWModeCW, u"F1", 0, 0, 0, u"France :SAT:");
    }
    // Builds a new controller for every count, since both the settings and the award rows change
    // between the calls. Kind 101 applies the category of the logbook.
    auto zaehle = [&](Integer zeile) {
        TDxccawardZFBoxCtrl c;
        c.InitDirekt(Application, logbuch, false, nullptr, nullptr, 0, 0, false);
        c.aktaward = 101;
        TDxccawardZFBoxRec R;
        EXPECT_TRUE(c.ErmittleWerte(R));
        return R.MB[zeile][0][0];
    };
    Setze(0, 0x10, 0);  // 5BDXCC mixed
    EXPECT_EQ(zaehle(kZFZeileMixed), 0);
    EXPECT_EQ(zaehle(ZFBandZeile(5)), 0);
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        ZeileBis(t, u"DL", u'i', eDXAWModeCW, u"DL1", 0, 0, 0);
    }
    // With band i added DL has all five bands and counts once in each of their rows. F on 20 m
    // still adds nothing, so that row gives 1 and not 2.
    EXPECT_EQ(zaehle(kZFZeileMixed), 1);
    for (Integer b : {2, 3, 5, 7, 9}) EXPECT_EQ(zaehle(ZFBandZeile(b)), 1) << b;
    EXPECT_EQ(zaehle(1), 1);  // CW
    Setze(0x10, 0, 0);  // SAT: only the satellite row
    // Only F carries the satellite tag, so the total is 1, while DL's 80 m row no longer counts.
    EXPECT_EQ(zaehle(kZFZeileMixed), 1);
    EXPECT_EQ(zaehle(ZFBandZeile(2)), 0);
}

// A matrix of the log, as the statistics would answer it: entity 1 confirmed on 20 m in CW,
// entity 2 on 40 m in phone.
class TMatrixProbe final : public IDXCCAwardMatrix {
public:
    bool ZaehleDXCC(TdbProject*, const String&) override { return gezaehlt = true; }
    bool DXFlag(Integer e, Integer band, Integer slot, bool best) const override {
        // Only questions with best set are answered, so a count that asks with false comes out as
        // 0.
        if (!best) return false;
        // Entity 1 answers for bands 5 and 30 in slots 1 and 6, entity 2 for bands 3 and 30 in
        // slots 2 and 6. Slot 1 is CW and slot 2 phone, the reverse of the columns in MB, where
        // phone is 1 and CW is 2.
        const bool cw = e == 1 && (band == 5 || band == 30) && (slot == 1 || slot == 6);
        const bool ph = e == 2 && (band == 3 || band == 30) && (slot == 2 || slot == 6);
        return cw || ph;
    }
    bool gezaehlt = false;
};

TEST_F(DXCCAwardListeTest, TheLogKindsCountTheMatrixOfTheCategoryOrSayTheStatisticsAreMissing) {
    Setze(0x20 | 0x80, 0, 0);  // 160 m and 40 m mixed: bands a and c
    TDxccawardZFBoxCtrl c;
    c.InitDirekt(Application, logbuch, false, nullptr, nullptr, 0, 0, false);
    c.aktaward = 103;
    TDxccawardZFBoxRec R;
    std::vector<std::string> fertig;
    {
        // Without the statistics (their stand-in in place of the registered matrix) nothing is
        // counted, and the dialog says so instead of showing zeros.
        TDXCCAwardMatrixNull ohne;
        // Declared after the matrix it puts in place, so it is destroyed first and the role is not
        // left pointing at a dead object. The same order holds for the probe below.
        TRolleEinsatz<IDXCCAwardMatrix> keine(DXCCAwardMatrixRolle(), ohne);
        EXPECT_FALSE(c.ErmittleWerte(R));
        TMessageDialogHooks h = MessageDialogHooks();
        // Replaces the fixture's hook, so the notice lands in fertig, which is declared outside
        // the block because the hook stays installed beyond it.
        h.Hinweis = [&](const String&, const String&, const String& t, bool, bool) {
            fertig.push_back(U8(t));
            return false;
        };
        SetMessageDialogHooks(h);
        c.ZFArt = 3;
        c.nurdruck = true;
        // The chosen kind is returned even though nothing could be counted; the notice is the only
        // sign of it.
        EXPECT_EQ(c.Execute(), 103);
        ASSERT_EQ(fertig.size(), 1u);
        EXPECT_NE(fertig[0].find(U8(Uebersetze(u"Zusammenfassung der Log-QSOs"))), std::string::npos) << fertig[0];
    }

    TMatrixProbe m;
    TRolleEinsatz<IDXCCAwardMatrix> einsatz(DXCCAwardMatrixRolle(), m);
    c.aktaward = 103;
    ASSERT_TRUE(c.ErmittleWerte(R));
    // Kind 103 ignores the category: only 160 m and 40 m are set, yet entity 1 counts on 20 m.
    EXPECT_EQ(R.MB[ZFBandZeile(5)][0][0], 1);
    EXPECT_EQ(R.MB[ZFBandZeile(5)][2][0], 1);
    EXPECT_EQ(R.MB[ZFBandZeile(3)][1][0], 1);
    EXPECT_EQ(R.MB[kZFZeileMixed][0][0], 2);
    // Row 0 is phone and row 1 CW; each holds one of the two entities, and the mixed row above
    // holds both.
    EXPECT_EQ(R.MB[0][0][0], 1);
    EXPECT_EQ(R.MB[1][0][0], 1);
    // Kind 108: only the band rows the category takes; the mode rows count every band.
    c.aktaward = 108;
    ASSERT_TRUE(c.ErmittleWerte(R));
    // The same record held 1 here after kind 103, so ErmittleWerte has to clear old counts before
    // it fills in new ones.
    EXPECT_EQ(R.MB[ZFBandZeile(5)][0][0], 0);
    EXPECT_EQ(R.MB[ZFBandZeile(3)][0][0], 1);
    EXPECT_EQ(R.MB[kZFZeileMixed][0][0], 2);
    String kopf;
    const std::vector<std::string> g = Gitter(c.Zellen(R, kopf));
    // Satellite and ARRL cells belong to the award rows; the grid of a log kind must not contain
    // them.
    for (const std::string& z : g) {
        EXPECT_EQ(z.find(U8(Uebersetze(u"SAT"))), std::string::npos) << z;
        EXPECT_EQ(z.find("ARRL"), std::string::npos) << z;
    }
}

TEST_F(DXCCAwardListeTest, TheChooserOffersItsKindsAndAnEmptyListWarnsInTheDialog) {
    Setze(0, 0, 0);
    std::map<Integer, bool> an;
    Integer wahl = 102;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        // Cancel is the answer to any other form, so an unexpected dialog closes instead of
        // blocking the test.
        a.Result = mrCancel;
        if (q.Kind == dkForm)
            if (auto* f = dynamic_cast<TAuswahlMitSchalternTemplateForm*>(q.Form)) {
                // The choices are recognised by their modal result, which is the kind number from
                // 101 upwards; this leaves out buttons with the smaller standard results such as
                // cancel.
                for (Integer i = 0; i < f->ComponentCount(); ++i)
                    if (auto* b = dynamic_cast<TqkBitBtn*>(f->Components(i)); b && b->ModalResult() >= 101)
                        an[b->ModalResult()] = b->Enabled();
                SaveFormScreenshot(f, u"dxcc_award_zf_wahl");
                a.Result = wahl;
            }
        return a;
    });
    std::vector<std::string> achtung;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Achtung = [&](const String& u, const String& t) { achtung.push_back(U8(u) + "|" + U8(t)); };
    SetMessageDialogHooks(h);
    // No title and no rows: 101 and 102 disabled; 102 chosen all the same counts nothing and warns.
    EXPECT_EQ(DXCCAwardFkt().ZFBox(logbuch, true, false), 102);
    // Comparing the whole map also proves that no further kind is offered. The two award kinds
    // need a title and rows, while the log kinds stay enabled without them.
    EXPECT_EQ(an, (std::map<Integer, bool>{{101, false}, {102, false}, {103, true}, {108, true}}));
    EXPECT_EQ(achtung, std::vector<std::string>{U8(Uebersetze(u"DXCC-Award")) + "|" + U8(Uebersetze(u"Liste ist leer"))});
    wahl = mrCancel;
    // Cancelling gives -1, which no kind number can be mistaken for.
    EXPECT_EQ(DXCCAwardFkt().ZFBox(logbuch, true, false), -1);
    Setze(0x01, 0, 0);
    Schreibe(u"DL1AB", u"DL", u'e');
    wahl = 104;
    // Emptied so that the states checked below come from the next dialog alone.
    an.clear();
    EXPECT_EQ(DXCCAwardFkt().ZFBox(logbuch, true, false), 104);
    EXPECT_TRUE(an[101]);
    EXPECT_TRUE(an[102]);
    // Still the one warning from the empty list: the later calls added none.
    EXPECT_EQ(achtung.size(), 1u);
}

TEST_F(DXCCAwardListeTest, TheCheckSearchesByBaseCallAndDateAndOffersEachDifferenceOnce) {
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        QSO(q, u"DL1AB", u"2024-01-05", u"CW", u"14,010", u"DL", u"J");
        QSO(q, u"OE1AB", u"2024-01-06", u"CW", u"14,010", u"OE", u"J");
        // F1AB has no award row. It must not show up in the result, because the check goes from
        // the award rows to the log and not the other way.
        QSO(q, u"F1AB", u"2024-01-07", u"CW", u"14,010", u"F", u"J");
    }
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        // Found by call and date alone (another time), with another prefix.
        Zeile(t, u"HB", u'e', eDXAWModeCW, u"OE1AB", Tag(6, 1, 2024));
        // The object still holds the row just added, so Change moves that row from 12:34 to 03:00.
        t.SeteQSOZeit(Dates().HMStoTime(3, 0, 0));
        ASSERT_TRUE(t.Change(eDBChangeStd));
        Zeile(t, u"JA", u'e', eDXAWModeCW, u"JA1AB", Tag(8, 1, 2024));
    }
    std::vector<std::string> memo;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (q.Kind == dkForm)
            if (auto* f = dynamic_cast<TToolsMemoForm*>(q.Form)) {
                // The caption becomes entry 0 and the text lines follow from 1, which the indices
                // below rely on.
                memo.push_back(U8(f->Caption()));
                TStrings* l = f->memo1 ? &f->memo1->Lines() : nullptr;
                if (l)
                    for (Integer i = 0; i < l->Count(); ++i) memo.push_back(U8(l->Strings(i)));
            }
        return a;
    });
    // List only: one question, the explanation, an empty line and the two lines.
    antworten = {false};
    DXCCAwardFkt().Check(logbuch);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].substr(0, fragen[0].find('|')), U8(Uebersetze(u"Korrigieren?")));
    EXPECT_FALSE(vorgaben[0]);
    // The caption, four lines of explanation, the empty line and two differences make eight.
    ASSERT_EQ(memo.size(), 8u);
    EXPECT_EQ(memo[0], "Ergebnis DXCCAward-Check");
    EXPECT_EQ(memo[5], "");
    // The line shows the time of the award row, 03:00, and not the 12:34 of the QSO.
    EXPECT_EQ(memo[6], U8(Uebersetze(u"abweichendes DXCC") + u": " +
                          Uebersetze(u"Das folgende QSO hat in der Award-Tabelle und im Zuvuzev verschiedene DXCC:") +
                          u" OE1AB 2024-01-06 03:00 " + Uebersetze(u"Award-Tabelle") + u": \"HB\" / " + Uebersetze(u"Zuvuzev") +
                          u": \"OE\""));
    EXPECT_EQ(memo[7].rfind(U8(Uebersetze(u"QSO nicht gefunden")) + ": ", 0), 0u) << memo[7];

    // Correcting: each difference offered (default yes); the prefix taken over, the entry deleted.
    fragen.clear();
    vorgaben.clear();
    memo.clear();
    // In turn: correct at all, take over the log's prefix for OE1AB, and keep the entry JA1AB that
    // has no QSO.
    antworten = {true, true, false};
    DXCCAwardFkt().Check(logbuch);
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(vorgaben, (std::vector<bool>{false, true, true}));
    // When correcting, the explanation is left out: the caption and one line for each difference
    // remain.
    ASSERT_EQ(memo.size(), 3u);
    EXPECT_NE(memo[1].find(" -> korrigiert"), std::string::npos) << memo[1];
    EXPECT_NE(memo[2].find(" -> nicht korrigiert"), std::string::npos) << memo[2];
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"DL1AB:DL:0", "JA1AB:JA:0", "OE1AB:OE:0"}));

    // Nothing left to differ but the kept entry; after deleting it: "Keine Abweichungen gefunden.".
    ASSERT_TRUE(Ausfuehren("DELETE FROM " + Tabelle() + " WHERE Call = 'JA1AB'"));
    hinweise.clear();
    fragen.clear();
    DXCCAwardFkt().Check(logbuch);
    // Without a difference the check does not even ask whether to correct; a notice ends it.
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(hinweise, std::vector<std::string>{U8(Uebersetze(u"Check beendet")) + "|" + U8(Uebersetze(u"Keine Abweichungen gefunden."))});
}

TEST_F(DXCCAwardListeTest, DeletingAsksByCallSkipsWhatIsGoneAndEmptyingStartsTheNumbersAgain) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        Zeile(t, u"OE", u'e', eDXAWModeCW, u"OE1AB", Tag(5, 1, 2024));
        Zeile(t, u"F", u'e', eDXAWModeCW, u"F1AB", Tag(5, 1, 2024));
    }
    TStringList eins;
    // Entries are passed as row references in text form, the way a list selection would name them.
    eins.Add(IntToStr(Ref(u"DL1AB")));
    ja = false;
    // Declining returns false and keeps the row, which the second call then deletes.
    EXPECT_FALSE(DXCCAwardFkt().loeschen(eins, logbuch));
    EXPECT_EQ(fragen, std::vector<std::string>{U8(Uebersetze(u"Sicherheitsabfrage")) + "|" + U8(Uebersetze(u"Eintrag löschen?")) + " (DL1AB)"});
    EXPECT_TRUE(vorgaben[0]);
    ja = true;
    EXPECT_TRUE(DXCCAwardFkt().loeschen(eins, logbuch));
    // Several: one question; a gone row and a text that is no number delete nothing, the others go.
    TStringList mehr;
    mehr.Add(IntToStr(Ref(u"OE1AB")));
    mehr.Add(eins.Strings(0));
    mehr.Add(u"1 OR 1=1");
    mehr.Add(IntToStr(Ref(u"F1AB")));
    fragen.clear();
    EXPECT_TRUE(DXCCAwardFkt().loeschen(mehr, logbuch));
    // A single entry is asked for with its call, several with one general question.
    EXPECT_EQ(fragen, std::vector<std::string>{U8(Uebersetze(u"Sicherheitsabfrage")) + "|" + U8(Uebersetze(u"alle selektierten Einträge löschen?"))});
    EXPECT_EQ(Zeilen(), std::vector<std::string>{});

    Schreibe(u"DL1AB", u"DL", u'e');
    Schreibe(u"DL2AB", u"DL", u'c');
    DXCCAwardFkt().Neunummerierung(logbuch);
    // Emptying the whole table takes the list's controller instead of a logbook, so a list has to
    // be open.
    Liste(true);
    fragen.clear();
    vorgaben.clear();
    ja = true;
    EXPECT_TRUE(DXCCAwardFkt().Alleloeschen(ctrl.get()));
    EXPECT_EQ(fragen, std::vector<std::string>{U8(Uebersetze(u"Einträge löschen")) + "|" +
                                               U8(Uebersetze(u"Alle Einträge aus der DXCC-Award-Liste löschen?"))});
    // Deleting everything defaults to no, while deleting a single entry defaults to yes.
    EXPECT_FALSE(vorgaben[0]);
    Schreibe(u"F1AB", u"F", u'e');
    // The next row gets reference 1 again, although rows with higher references existed before.
    // Row references kept from before the emptying are therefore worthless.
    EXPECT_EQ(Abfrage("SELECT hrowID FROM " + Tabelle()), std::vector<std::string>{"1"});
}

// The summary list kept on the award tab follows the logbook it is asked for.
TEST_F(DXCCAwardListeTest, TheKeptSummaryListIsBuiltAnewForAnotherLogbook) {
    Schreibe(u"DL1AB", u"DL", u'e');
    TdbProject zweites(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(zweites, u"Zweites"));
    // The award table's name is built from this value, so two equal ones would put both logbooks'
    // rows into the same table.
    ASSERT_NE(zweites.autore(), logbuch->autore());
    {
        TdbDXCCAward t(eDXCCAward, &zweites, eTreiberSQLite);
        Zeile(t, u"F", u'c', eDXAWModeCW, u"F1AB", Tag(5, 1, 2024));
    }
    form = std::make_unique<TqkForm>(nullptr);
    brow = new TqkBrow(form.get());
    brow->SetParent(form.get());
    // Reads the temporary table, which both logbooks share. Entries of the first left standing
    // would show up in the second result.
    auto eintraege = [] {
        std::vector<std::string> r;
        TdbDXCCAward t(eDXCCAwardTemp, nullptr, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) r.push_back(U8(t.DXCC()));
        return r;
    };
    DXCCAwardFkt().InitZFListeAufPanel(logbuch, brow);
    EXPECT_EQ(eintraege(), std::vector<std::string>{"DL"});
    // The same control is passed again, so only the logbook differs and a kept controller must not
    // be used unchanged.
    DXCCAwardFkt().InitZFListeAufPanel(&zweites, brow);
    EXPECT_EQ(eintraege(), std::vector<std::string>{"F"});
    ASSERT_NE(DXCCAwardFkt().dxccawardZFListeCtrlAufPanel, nullptr);
    EXPECT_EQ(DXCCAwardFkt().dxccawardZFListeCtrlAufPanel->dbProject, &zweites);
    // The kept controller points to the second logbook and to the list control. It is removed
    // while both still exist, since the logbook ends with this test and the control with the form
    // in TearDown.
    DXCCAwardFkt().EntferneZFListeAufPanel();
    DXCCAwardFkt().Close(&zweites);
    TdbTreiber* keiner = nullptr;
    DatDXCCAward().Close(&zweites, DXCCAwardSet(eDXCCAward), false, keiner, eTreiberSQLite);
}

TEST_F(DXCCAwardListeTest, TheBarViewWidensItsCategoryColumnsAsTheyGetFewer) {
    struct TFall {
        Integer n, w;
    };
    // The cases sit on both sides of each step: 16 columns get 5, 13 to 15 get 6, 9 to 12 get 8,
    // and 5 to 8 get 10. The total stays below 100 at the widest points: 16 × 5 = 80, 15 × 6 = 90,
    // 12 × 8 = 96, 8 × 10 = 80.
    for (const TFall& f : {TFall{16, 5}, TFall{15, 6}, TFall{13, 6}, TFall{12, 8}, TFall{9, 8}, TFall{8, 10}, TFall{5, 10}})
        EXPECT_EQ(TDxccawardZFListeBrowCtrl::SpaltenProzent(f.n), f.w) << f.n;
}

}  // namespace
