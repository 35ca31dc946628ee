// The DXCC choice for a prefix shared by several entities: settled without the window when the
// candidates decide it, the window's rows and keys, the choice remembered as an own prefix.
#include "common/reftables_fixture.h"

#include "foundation/dates.h"
#include "tables/prefix/prefix_object.h"
#include "ui/reftables/prefix_auswahl.h"

namespace {

Integer Tag(const char16_t* ddmmyyyy) { return Dates().DateStringToDate(ddmmyyyy, u"dd.mm.yyyy"); }

TPrefix Zeile(const String& prefix, const String& menue, const String& dxcc, const String& land, const String& cq,
              Integer bis = 0) {
    TPrefix r;
    r.Prefix = prefix;
    r.Menue = menue;
    r.DXCC = dxcc;
    r.Country = land;
    r.WAZ = cq;
    r.ITU = u"39";
    r.Continent = u"AS";
    r.bis = bis;
    r.istPref = u'J';
    return r;
}

class PrefixAuswahlTest : public reftest::RefTest {
protected:
    void SetUp() override {
        RefTest::SetUp();
        Prefix().GlobPrefixMenue = true;
        Prefix().LeereCaches();
    }
    void TearDown() override {
        Prefix().GlobPrefixMenue = true;
        RefTest::TearDown();
    }
    // "4W" stands for two entities, one of which ended in 2002; "4W" with menu "-" is the default.
    void ZweiLaender() {
        auto& t = db[ePrefix];
        t.Add(Zeile(u"4W", u"-", u"4W", u"Timor-Leste", u"28"));
        t.Add(Zeile(u"4W", u"1", u"4W", u"Timor-Leste", u"28"));
        t.Add(Zeile(u"4W", u"2", u"YI", u"Yemen", u"21"));
        t.Add(Zeile(u"4W", u"3", u"4W/A", u"Yemen Arab Rep.", u"21", Tag(u"22.05.1990")));
    }
    TdbPrefix& Auf4W() {
        dbPrefix = std::make_unique<TdbPrefix>(ePrefix, db);
        EXPECT_TRUE(dbPrefix->FindePrefixMenue(u"4W", u"1"));
        return *dbPrefix;
    }
    Integer Eigene() {
        TdbPrefix e(ePrefixEig, db);
        Integer n = 0;
        for (bool ok = e.Erste(enumPrefixKey::Prefix); ok; ok = e.Naechste()) ++n;
        return n;
    }
    TPrefixDatenbank db;
    std::unique_ptr<TdbPrefix> dbPrefix;
};

// Rows of one entity (apart from rows not valid at the date) are settled without the window and
// without an own prefix; with "show all" the window opens as soon as there are two rows.
TEST_F(PrefixAuswahlTest, ASingleCandidateIsSettledWithoutAsking) {
    auto& t = db[ePrefix];
    t.Add(Zeile(u"4W", u"1", u"4W", u"Timor-Leste", u"28"));
    t.Add(Zeile(u"4W", u"2", u"4W", u"Timor-Leste", u"28"));
    t.Add(Zeile(u"4W", u"3", u"4W/A", u"Yemen Arab Rep.", u"21", Tag(u"22.05.1990")));
    int gezeigt = 0;
    Auf<TPrefAuswahl>([&](TPrefAuswahl* f) {
        ++gezeigt;
        f->Waehle(2);
    });
    EXPECT_TRUE(PrefixDXCCAuswahl(Auf4W(), u"4W6AAA", u"", u"", u"", Tag(u"01.06.2020"), false));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(dbPrefix->DXCC(), u"4W");
    EXPECT_EQ(Eigene(), 0);
    EXPECT_TRUE(PrefixDXCCAuswahl(Auf4W(), u"4W6AAA", u"", u"", u"", Tag(u"01.06.2020"), true));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(dbPrefix->Menue(), u"2");
}

// The QSO's known DXCC settles the choice without the window.
TEST_F(PrefixAuswahlTest, AKnownDXCCDecides) {
    ZweiLaender();
    EXPECT_TRUE(PrefixDXCCAuswahl(Auf4W(), u"4W1A", u"", u"", u"YI", Tag(u"01.06.2020"), false));
    EXPECT_EQ(dbPrefix->Country(), u"Yemen");
    EXPECT_EQ(formen, 0);
}

// The window lists the candidates, marks rows ended before the QSO date "(deleted)", and a choice
// for a call of more than 3 characters becomes an own prefix; for 3 characters nothing is added.
TEST_F(PrefixAuswahlTest, TheWindowChoosesAndRemembersLongCalls) {
    ZweiLaender();
    std::vector<String> bemerkungen;
    Integer zeilen = 0;
    String titel, qso1;
    Auf<TPrefAuswahl>([&](TPrefAuswahl* f) {
        titel = f->Caption();
        qso1 = f->lQSO1->Caption();
        zeilen = f->Zeilen();
        for (const PrefArrayEl& e : f->PA)
            if (!e.dxcc.empty()) bemerkungen.push_back(e.Bemerk);
        reftest::Bild(f, "prefix_auswahl");
        EXPECT_FALSE(f->btnUebernahme->Enabled());
        f->Markiere(2);
        EXPECT_TRUE(f->btnUebernahme->Enabled());
        f->btnUebernahme->Click();
    });
    EXPECT_TRUE(PrefixDXCCAuswahl(Auf4W(), u"4W1YY", u"Ali", u"Sanaa", u"", Tag(u"01.06.2020"), false));
    EXPECT_EQ(titel, u"Auswahl DXCC");
    EXPECT_EQ(qso1, u"4W1YY  2020-06-01");
    EXPECT_EQ(zeilen, 3);
    ASSERT_EQ(bemerkungen.size(), 3u);
    EXPECT_EQ(bemerkungen[0].find(u"(deleted)"), String::npos);
    EXPECT_NE(bemerkungen[2].find(u"(deleted)"), String::npos);
    EXPECT_EQ(dbPrefix->DXCC(), u"YI");
    TdbPrefix eig(ePrefixEig, db);
    ASSERT_TRUE(eig.FindePrefixPrim(u"4W1YY"));
    EXPECT_EQ(eig.DXCC(), u"YI");

    EXPECT_TRUE(PrefixDXCCAuswahl(Auf4W(), u"4W1", u"", u"", u"", Tag(u"01.06.2020"), false));
    EXPECT_EQ(Eigene(), 1);
    EXPECT_TRUE(Prefix().GlobPrefixMenue);
}

// Cancel clears the row; with asking off no window is shown and the row is the prefix's default.
TEST_F(PrefixAuswahlTest, CancelAndNoAsking) {
    ZweiLaender();
    Auf<TPrefAuswahl>([](TPrefAuswahl* f) {
        Word esc = VK_ESCAPE;
        f->FormKeyDown(f, esc, 0);
    });
    EXPECT_FALSE(PrefixDXCCAuswahl(Auf4W(), u"4W1YY", u"", u"", u"", 0, false));
    EXPECT_TRUE(dbPrefix->Prefix().empty());
    EXPECT_EQ(Eigene(), 0);

    const int vorher = formen;
    Prefix().GlobPrefixMenue = false;
    EXPECT_FALSE(PrefixDXCCAuswahl(Auf4W(), u"4W1YY", u"", u"", u"", 0, false));
    EXPECT_EQ(formen, vorher);
    EXPECT_EQ(dbPrefix->Menue(), u"-");
}

// Up with no row marked marks the last candidate; down on the last marks the first.
TEST_F(PrefixAuswahlTest, ArrowKeysWrapAround) {
    ZweiLaender();
    TPrefAuswahl f(db, u"4W", u"", u"", u"", u"", Tag(u"01.06.2020"));
    ASSERT_EQ(f.Zeilen(), 3);
    EXPECT_EQ(f.lQSO1->Caption(), u"4W");
    struct Schritt {
        Word taste;
        Integer danach;
    } schritte[] = {{VK_UP, 3}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_UP, 3}, {VK_DOWN, 1}};
    for (const Schritt& s : schritte) {
        Word k = s.taste;
        f.Edit1KeyDown(&f, k, 0);
        EXPECT_EQ(f.Markiert(), s.danach);
    }
    EXPECT_EQ(f.Zeile(f.Markiert() + 1)->Color(), clNavy);
    f.Waehle(3);
    ASSERT_NE(f.ErgebnisPref, nullptr);
    EXPECT_EQ(f.ErgebnisPref->DXCC(), u"4W/A");
    EXPECT_EQ(f.ModalResult(), mrOk);
}

}  // namespace
