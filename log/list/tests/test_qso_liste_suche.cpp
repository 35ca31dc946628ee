// The search field and the period box of the QSO list: what a typed text becomes under the date
// and call orders, which key range it sets, and which QSOs the list then shows.
#include "test_qso_liste_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/stdctrls.h"
#include "storage/project/project_records.h"

#include <algorithm>

using namespace listetest;

namespace {

class QSOListeSuche : public QSOListeTest {
protected:
    // Switches the list to a key, as a click on its sort entry does.
    void Sortiere(Word key) {
        for (Integer i = 0; i < brow->SortListItemsCount(); ++i) {
            TKeyStr l{}, h{};
            brow->SortList2KeyOhneAction = true;
            const Integer k = ctrl->DoBrowSortList2Key(i, l, h);
            brow->SortList2KeyOhneAction = false;
            if (k == key) {
                brow->SetSortlistItemIndex(i);
                brow->SortListChange(nullptr);
                kv::test::ListeWarte(20);
                ASSERT_EQ(brow->GetCurrentKeyNr(), key);
                return;
            }
        }
        FAIL() << "no sort entry for key " << key;
    }
    std::string Bereich() {
        return U8(Trim(Strings().KeyStr2Str(brow->PBrowser->LowKey_))) + ".." + U8(Trim(Strings().KeyStr2Str(brow->PBrowser->HighKey_)));
    }
    std::vector<std::string> Box() {
        std::vector<std::string> r;
        if (TComboBox* b = brow->comboboxFooterSuchfeldJahr)
            for (Integer i = 0; i < b->Items().Count(); ++i) r.push_back(U8(b->Items().Strings(i)));
        return r;
    }
    static std::string Esc(const char16_t* datum, const char16_t* zeit) { return U8(Dates().GetDatumESC(datum, zeit)); }
};

// The typed text in the key's form: years from 1951 to 2049 as years, other numbers as dates, a
// call with a suffix as its base call's range.
TEST_F(QSOListeSuche, ATypedTextBecomesTheKeysForm) {
    Schreibe({{u"DL1AB", u"2024-01-01"}});
    Liste();
    struct Fall {
        Integer globcnr;
        const char16_t* text;
        std::string key;
    } const faelle[] = {
        {1, u"2049", "2049+"},
        {1, u"1951", "1951+"},
        {1, u"21.12.2026", "20261221"},
        {1, u"DL1AB", ""},
        {1, u"", ""},
        {83, u"2024", "2024-"},
        {83, u"21.12.2026", Esc(u"2026-12-21", u"00:00")},
        {2, u"dl1ab/p", "QSOCALL:DL1AB/P;DL1AB"},
        {2, u"DL1AB", "DL1AB"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.text) + " key of " + std::to_string(c.globcnr));
        Sortiere(Key(c.globcnr));
        std::string k = U8(ctrl->DoBrowSuchFeld2KeyStrPrim(c.text));
        EXPECT_EQ(k, c.key);
    }
    // "2050" and "1950" are no years: they are completed as dates.
    Sortiere(Key(1));
    for (const char16_t* t : {u"2050", u"1950"}) {
        const std::string k = U8(ctrl->DoBrowSuchFeld2KeyStrPrim(t));
        EXPECT_EQ(k.size(), 8u) << k;
        EXPECT_EQ(k.find('+'), std::string::npos) << k;
    }
}

// What a text of the search field or the period box sets as the list's range, and what the list
// then shows: a year oldest first, a year with "-" newest first, a portable call's base call with
// the bar on the portable QSO, the last 100 QSOs of a small table as the whole table.
TEST_F(QSOListeSuche, ATextSetsTheRangeAndTheListShowsItsQsos) {
    Schreibe({{u"JA1ABC", u"2024-03-04"}, {u"W1AW", u"2024-11-05"}, {u"DL1AB/P", u"2025-01-02"}, {u"DL1AB", u"2026-12-21"},
              {u"XX9AA/MM", u"1999-06-30"}});
    Liste();
    struct Fall {
        Integer globcnr;
        const char16_t* text;
        std::string bereich;
        std::vector<std::string> calls;
    } const faelle[] = {
        {1, u"2024", "20240101..20241231", {"JA1ABC", "W1AW"}},
        {1, u"2024+", "20240101..20241231", {"JA1ABC", "W1AW"}},
        {83, u"2024-", Esc(u"2024-12-31", u"23:59") + ".." + Esc(u"2024-01-01", u"00:00"), {"W1AW", "JA1ABC"}},
        {1, u"ALLE", "..", {"XX9AA/MM", "JA1ABC", "W1AW", "DL1AB/P", "DL1AB"}},
        {1, u"LETZTE 100 QSO", "..", {"XX9AA/MM", "JA1ABC", "W1AW", "DL1AB/P", "DL1AB"}},
        {83, u"LETZTE 100 QSO-", "..", {"DL1AB", "DL1AB/P", "W1AW", "JA1ABC", "XX9AA/MM"}},
        {2, u"QSOCALL:DL1AB/P;DL1AB", "DL1AB..DL1ABzzzzzzz", {"DL1AB/P", "DL1AB"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.text));
        Sortiere(Key(c.globcnr));
        brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
        String text = c.text;
        if (text == u"ALLE") text = Strings().AnsiUpperCase(Uebersetze(u"alle"));
        if (text.rfind(u"LETZTE", 0) == 0)
            text = Strings().AnsiUpperCase(Uebersetze(u"letzte 100 QSO")) + (text.back() == u'-' ? u"-" : u"");
        EXPECT_TRUE(ctrl->DoOnSuchfeldchange(text));
        EXPECT_EQ(Bereich(), c.bereich);
        const Integer ref = brow->GetCurrentDatRef();
        std::vector<std::string> calls = Calls(), soll = c.calls;
        if (c.globcnr == 2) {  // the call order sorts by the base call: both stand together
            std::sort(calls.begin(), calls.end());
            std::sort(soll.begin(), soll.end());
        }
        EXPECT_EQ(calls, soll);
        if (c.globcnr != 2) continue;
        // The bar stands on the QSO with the full call.
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.FindByRef(ref));
        EXPECT_EQ(U8(Trim(q.LbGet(2))), "DL1AB/P");
    }
}

// The period box: the years with QSOs newest first below the period entry, then "alle" and
// "letzte 100 QSO"; fewer than 50 QSOs in three months open it on the last entry; the
// descending order refills it with "-"; with SortDatumVierteljahr 3 it never shows.
TEST_F(QSOListeSuche, ThePeriodBoxOffersTheYearsAndOpensOnTheLast100WhenFewAreNew) {
    Schreibe({{u"XX9AA/MM", u"1999-06-30"}, {u"JA1ABC", u"2024-03-04"}, {u"DL1AB", u"2025-01-02"}});
    Liste();
    Byte& viertel = Setups().getAnimation()->SortDatumVierteljahr;
    const Byte vorher = viertel;
    viertel = 0;
    Sortiere(Key(1));
    const String jahr = Dates().DateToDateString(Dates().TodayUTC(), u"yyyy");
    ASSERT_TRUE(brow->comboboxFooterSuchfeldJahr);
    EXPECT_TRUE(brow->cSuchfeldJahrVisible);
    std::vector<std::string> box = Box();
    ASSERT_GE(box.size(), 6u);
    EXPECT_EQ(box.front(), U8(Uebersetze(u"Vierteljahr")));
    EXPECT_EQ(box[1], U8(jahr));
    EXPECT_EQ(box[box.size() - 3], "1999");
    EXPECT_EQ(box[box.size() - 2], U8(Uebersetze(u"alle")));
    EXPECT_EQ(box.back(), U8(Uebersetze(u"letzte 100 QSO")));
    EXPECT_EQ(brow->comboboxFooterSuchfeldJahr->ItemIndex(), static_cast<Integer>(box.size()) - 1);
    Sortiere(Key(83));
    box = Box();
    EXPECT_EQ(box.front(), U8(Uebersetze(u"Vierteljahr")) + "-");
    EXPECT_EQ(box.back(), U8(Uebersetze(u"letzte 100 QSO")) + "-");
    for (const std::string& e : box) EXPECT_EQ(e.back(), '-') << e;
    viertel = 3;
    Sortiere(Key(2));
    Sortiere(Key(1));
    EXPECT_FALSE(brow->cSuchfeldJahrVisible);
    viertel = vorher;
    SaveFormScreenshot(form.get(), u"qso_liste_zeitraum");
}

// The header: the captions of the logbook's columns with their replacements, the flag column
// first; the short view follows the sort key.
TEST_F(QSOListeSuche, TheHeaderNamesTheColumnsAndTheShortViewFollowsTheKey) {
    Schreibe({{u"DL1AB", u"2024-01-01"}});
    Liste();
    ASSERT_TRUE(Setups().getAnimation()->Flaggenlist);
    const std::string kopf = U8(brow->lwHeader);
    EXPECT_EQ(kopf.rfind(".  ;", 0), 0u) << kopf;
    for (const char* c : {";Call.", ";Qs", ";Qr"}) EXPECT_NE(kopf.find(c), std::string::npos) << c << " in " << kopf;
    EXPECT_EQ(kopf.find("QSLs"), std::string::npos) << kopf;
    ctrl->MitBCMC = true;
    ctrl->DoBrowSetHeaderFooter();
    const std::string bcmc = U8(brow->lwHeader);
    EXPECT_EQ(bcmc.substr(bcmc.size() - 6), "BC;MC;");
    ctrl->MitBCMC = false;
    Sortiere(Key(83));
    brow->brLayout = ebrLayoutKurz;
    ctrl->DoBrowSetHeaderFooter();
    EXPECT_EQ(U8(brow->brLayoutUeberschriftKurz),
              U8(Uebersetze(u"Datum") + u" \u25BD[10] / " + Uebersetze(u"UTC") + u"[5] / " + Uebersetze(u"Call")));
    brow->brLayout = ebrLayoutLang;
}

}  // namespace
