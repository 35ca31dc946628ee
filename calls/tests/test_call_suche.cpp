// The extended search of the call list and of the call background data on the running program's
// call tables: which fields each variant searches, the score column with and without the similar
// search, equal hit lines, and in the shown dialog the deletion of exactly the found entries.
#include "calls/call_suche.h"

#include "calls/call_hg_fkt.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/calls/call_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class CallSuche : public ::testing::Test {
protected:
    void SetUp() override {
        for (enumCall k : {eCallCB, eCallHG}) {
            TdbCall c(k, eTreiberSQLite, eDBFlushNein);
            c.LeereTabelle(false);
        }
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        SetMessageDialogHooks(alt);
    }
    static void Lege(enumCall k, const String& call, const std::function<void(TdbCall&)>& setze) {
        TdbCall c(k, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        setze(c);
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    // The hit lines of a search of the table of kind k for the text.
    static std::vector<std::string> Treffer(enumCall k, const String& text, bool aehnlich = false) {
        TdbCall db(k, eTreiberSQLite, eDBFlushNein);
        TDatenSucheCallCtrl s(nullptr, &db);
        TDatenSucheRec r;
        s.InitDatenRec(r);
        r.ename_text = text;
        r.efuzzy_checked = aehnlich;
        s.DoSuche(r);
        std::vector<std::string> z;
        for (Integer i = 0; r.ergebnisliste && i < r.ergebnisliste->Count(); ++i) z.push_back(U8((*r.ergebnisliste)[i]));
        return z;
    }
    TMessageDialogHooks alt = MessageDialogHooks();
};

TEST_F(CallSuche, EachVariantSearchesItsFields) {
    Lege(eCallCB, u"DL1AB", [](TdbCall& c) {
        c.SetName(u"Jürgen Meyer");
        c.SetQTH(u"Bonn");
        c.SetQSLvia(u"DJ9XY");
        c.SetLoc(u"JO30");
    });
    Lege(eCallCB, u"DK2CD", [](TdbCall& c) { c.SetName(u"Hans"); });
    Lege(eCallHG, u"DL1AB", [](TdbCall& c) {
        c.SetName(u"Jürgen Meyer");
        c.SetQTH(u"Bonn");
        c.SetQSLvia(u"DJ9XY");
        c.SetExCall2(u"DA1OLD");
    });
    // Both sides upper-cased, umlauts included; the line: score, call, name, locator, e-mail,
    // membership, QTH, QSL manager, date of birth.
    EXPECT_EQ(Treffer(eCallCB, u"jürgen"), (std::vector<std::string>{";DL1AB;Jürgen Meyer;JO30;;;Bonn;DJ9XY;"}));
    // The QSL manager is searched although the explanation does not name it.
    EXPECT_EQ(Treffer(eCallCB, u"dj9").size(), 1u);
    EXPECT_EQ(Treffer(eCallCB, u"bonn").size(), 1u);
    // The background data: no QTH, no QSL manager, but the former calls.
    EXPECT_TRUE(Treffer(eCallHG, u"bonn").empty());
    EXPECT_TRUE(Treffer(eCallHG, u"dj9").empty());
    EXPECT_EQ(Treffer(eCallHG, u"da1old"), (std::vector<std::string>{";DL1AB;Jürgen Meyer;;;;DA1OLD;;"}));
    EXPECT_EQ(Treffer(eCallHG, u"jürg").size(), 1u);
}

TEST_F(CallSuche, TheScoreColumnWithTheSimilarSearch) {
    Lege(eCallCB, u"DL1AB", [](TdbCall& c) { c.SetName(u"Bergmann"); });
    Lege(eCallCB, u"DL2CD", [](TdbCall& c) { c.SetName(u"Xergmann"); });
    Lege(eCallCB, u"DL3EF", [](TdbCall& c) { c.SetName(u"Wagner"); });
    const auto mit = Treffer(eCallCB, u"bergmann", true);
    ASSERT_EQ(mit.size(), 2u);
    // Lower percentages begin with a blank and sort first.
    EXPECT_EQ(mit[0].substr(0, 14), " 73%:  ;DL2CD;") << mit[0];
    EXPECT_EQ(mit[1].substr(0, 14), "100%:  ;DL1AB;") << mit[1];
    EXPECT_EQ(Treffer(eCallCB, u"bergmann", false), (std::vector<std::string>{";DL1AB;Bergmann;;;;;;"}));
}

TEST_F(CallSuche, EveryValueStandsUnderItsTitle) {
    for (enumCall k : {eCallCB, eCallHG}) {
        TdbCall db(k, eTreiberSQLite, eDBFlushNein);
        TDatenSucheCallCtrl s(nullptr, &db);
        String kopf, titel;
        s.gridkopf(kopf, titel);
        const std::string t = U8(kopf);
        EXPECT_EQ(std::count(t.begin(), t.end(), ';'), 8) << t;
        EXPECT_EQ(U8(Strings().FindeWertCSV(7, kopf, true)), U8(Uebersetze(k == eCallCB ? u"QTH" : u"ExCall2"))) << t;
    }
}

TEST_F(CallSuche, EqualHitLinesAppearOnce) {
    for (const char16_t* call : {u"dl1ab", u"DL1AB"}) Lege(eCallCB, call, [](TdbCall& c) { c.SetName(u"Otto"); });
    EXPECT_EQ(Treffer(eCallCB, u"otto").size(), 1u);
}

TEST_F(CallSuche, DeletingTheFoundEntriesInTheDialogRemovesExactlyThem) {
    for (const char16_t* call : {u"DL1AB", u"DL2CD", u"DK3EF"}) Lege(eCallCB, call, [](TdbCall& c) { c.SetName(u"Otto"); });
    TMessageDialogHooks h = alt;
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return 6; };
    SetMessageDialogHooks(h);
    std::vector<std::string> zellen;
    SetFormShownHook([&](TCustomForm* form) {
        auto* f = dynamic_cast<TDatenSucheForm*>(form);
        if (!f || !f->IsModal()) return;
        kv::test::TippeText(f->eName, u"DL");
        f->btnstart->Click();
        for (Integer r = 1; r < f->egrid->RowCount(); ++r) zellen.push_back(U8(f->egrid->Cells(1, r)));
        SaveFormScreenshot(f, u"call_search_dialog");
        f->btnloesch->Click();
        f->btnabbruchkv4->Click();
    });
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    TDatenSucheCallCtrl s(nullptr, &db);
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(zellen, (std::vector<std::string>{"DL1AB", "DL2CD"}));
    EXPECT_FALSE(db.FindeCall(u"DL1AB", false));
    EXPECT_FALSE(db.FindeCall(u"DL2CD", false));
    EXPECT_TRUE(db.FindeCall(u"DK3EF", false));
}

// The background data's search command: the found line taken over reaches the list's controller
// with the record's reference.
TEST_F(CallSuche, TheBackgroundDataSearchHandsTheTakenHitToTheList) {
    for (const char16_t* call : {u"DL1AB", u"DK3EF"}) Lege(eCallHG, call, [](TdbCall& c) { c.SetName(u"Otto"); });
    Lege(eCallHG, u"DL2CD", [](TdbCall& c) { c.SetName(u"Hans"); });
    struct Liste final : IDatenBrowCtrl {
        bool VorLoeschen(TStrings&) override { return false; }
        void NachLoeschen(bool) override {}
        bool VorAendern(Integer&) override { return false; }
        void NachAendern(bool, Integer) override {}
        bool VorNeu() override { return false; }
        void NachNeu(bool, Integer) override {}
        bool VorSuche() override { return true; }
        void NachSuche(bool o, Integer r) override {
            ok = o;
            ref = r;
        }
        bool ok = false;
        Integer ref = 0;
    } liste;
    SetFormShownHook([&](TCustomForm* form) {
        auto* f = dynamic_cast<TDatenSucheForm*>(form);
        if (!f || !f->IsModal()) return;
        kv::test::TippeText(f->eName, u"hans");
        f->btnstart->Click();
        const TRect z = f->egrid->CellRect(1, 1);
        kv::test::DoppelklickeMaus(f->egrid, z.Left + 3, z.Top + 3);
    });
    DatenCallHGFkt().Suche(&liste);
    TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.FindeCall(u"DL2CD", false));
    EXPECT_TRUE(liste.ok);
    EXPECT_EQ(liste.ref, t.getWorkRefNr());
}

}  // namespace
