// The country information dialog on a real country information table: the country line with and
// without German name or administering country, local time, empty counts, the CE9 rule, a country
// without information, and links that open only web pages and mail addresses.
#include "common/dialog_fixture.h"

#include "foundation/message_boxes.h"
#include "tables/pictures/landinfo_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/tests/common/tabellen_ordner.h"
#include "ui/menus/landinfo.h"
#include "ui/menus/tools_fkt.h"

using kv::detail::SetzeShortString;

namespace {

class Landinfo : public DialogTest {
protected:
    TTabellenOrdner tabellen{"kvmenus_li"};
    TPrefixDatenbank db;
    // Refers to db and therefore has to be declared after it, since members are built in the order
    // of their declaration.
    TdbPrefix prefix{ePrefix, db};
    std::vector<String> geoeffnet;

    void SetUp() override {
        DialogTest::SetUp();
        TMessageDialogHooks h = MessageDialogHooks();
        // Records the target instead of opening it, so clicks on links can be checked without
        // starting a browser or mail program.
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(z); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        TMessageDialogHooks h = MessageDialogHooks();
        // The function captures this fixture and has to be removed before the fixture is gone.
        h.Go2Internet = nullptr;
        SetMessageDialogHooks(h);
        tabellen.Schliesse();
        DialogTest::TearDown();
    }
    // Sets the current prefix record. The ADIF number links it to the country information, while
    // zones and continent are the same for all cases.
    void Prefix(const String& land, const String& dxcc, Integer adif) {
        prefix.Clear();
        prefix.SetCountry(land);
        prefix.SetDXCC(dxcc);
        prefix.SetADIFNr(adif);
        prefix.SetWAZ(u"14");
        prefix.SetITU(u"28");
        prefix.SetContinent(u"EU");
    }
    // The braces zero the whole record, so a text the test does not set is empty.
    TLandinfo Satz(Integer adif, Integer utc) {
        TLandinfo r{};
        r.ADIF = adif;
        r.UTC = utc;
        return r;
    }
    void Speichere(const TLandinfo& r) {
        TdbLandinfo t(eLandinfo, eTreiberSQLite);
        t.setRec(r);
        ASSERT_TRUE(t.Add());
    }
    // Builds the texts with a new controller and without a form, so nothing from an earlier
    // country can remain in the record.
    TLandinfoCtrlRec Rec() {
        TLandinfoCtrl c;
        c.Init(nullptr, &prefix);
        TLandinfoCtrlRec r;
        c.InitDatenRec(r);
        return r;
    }
};

}  // namespace

TEST_F(Landinfo, TheCountryLineLocalTimeAndEmptyCounts) {
    TLandinfo r = Satz(230, 1);
    SetzeShortString(r.Name_deutsch, u"Deutschland");
    // Set along with the German name to show which of the two is printed.
    SetzeShortString(r.verwaltet, u"Niemand");
    SetzeShortString(r.Hauptstadt, u"");
    SetzeShortString(r.Klubadressen, u"DARC & VFDB");
    SetzeShortString(r.AFUinfos, u"Lizenzklassen A und E");
    Speichere(r);
    // Has no German name, so the administering country appears in brackets behind the prefix.
    TLandinfo b = Satz(5, -5);
    SetzeShortString(b.verwaltet, u"Finnland");
    SetzeShortString(b.OPs, u"120");
    SetzeShortString(b.OPsJahr, u"2019");
    Speichere(b);
    TLandinfo c = Satz(70, 0);
    // Present in the table but expected to be missing from the result, because the prefix is CE9.
    SetzeShortString(c.AFUinfos, u"nicht zeigen");
    Speichere(c);

    Prefix(u"Germany", u"DL", 230);
    TLandinfoCtrlRec g = Rec();
    EXPECT_EQ(g.liLand_s, u"Deutschland   ( DL )");  // the German name wins over the administration
    // A positive offset gets a plus sign, a negative one brings its own minus, and 0 leaves just
    // "UTC".
    EXPECT_EQ(g.liUTC_s, Uebersetze(u"Ortszeit") + u"=UTC+1");
    // The caption of the capital stays even without a value, whereas the empty counts below lose
    // theirs.
    EXPECT_EQ(g.liHauptstadt_s, Uebersetze(u"Hauptstadt") + u": ");
    EXPECT_EQ(g.liEinzelstn_s, u"");
    EXPECT_EQ(g.liops_s, u"");
    EXPECT_EQ(g.lijahr_s, u"");
    EXPECT_EQ(g.liWAZ_s, u"CQ: 14");
    EXPECT_EQ(g.liITU_s, u"ITU: 28");
    EXPECT_EQ(g.liContinent_s, Uebersetze(u"Kont.") + u": EU");
    EXPECT_EQ(g.lizusatz_s, Uebersetze(u"Infos") + u": Lizenzklassen A und E");

    Prefix(u"Aland Is.", u"OH0", 5);
    TLandinfoCtrlRec a = Rec();
    EXPECT_EQ(a.liLand_s, u"Aland Is. (OH0) [Finnland]");
    EXPECT_EQ(a.liUTC_s, Uebersetze(u"Ortszeit") + u"=UTC-5");
    EXPECT_EQ(a.liops_s, Uebersetze(u"OPs") + u": 120");
    EXPECT_EQ(a.lijahr_s, Uebersetze(u"(Stand") + u": 2019)");

    Prefix(u"Chile", u"CE9", 70);
    TLandinfoCtrlRec ce9 = Rec();
    EXPECT_EQ(ce9.liUTC_s, Uebersetze(u"Ortszeit") + u"=UTC");
    EXPECT_EQ(ce9.lizusatz_s, u"");

    // No information for the country: the four prefix lines only.
    Prefix(u"Nirgendwo", u"X0", 999);
    TLandinfoCtrlRec n = Rec();
    EXPECT_EQ(n.liLand_s, u"Nirgendwo   ( X0 )");
    EXPECT_EQ(n.liWAZ_s, u"CQ: 14");
    // Even the caption is missing here. That tells a country without a record from one whose
    // capital is empty.
    EXPECT_EQ(n.liHauptstadt_s, u"");
    EXPECT_EQ(n.liUTC_s, u"");
}

TEST_F(Landinfo, TheDialogShowsTheTextsAndItsLinksOpenOnlyWebAndMail) {
    TLandinfo r = Satz(230, 1);
    SetzeShortString(r.Name_deutsch, u"Deutschland");
    SetzeShortString(r.Hauptstadt, u"Berlin");
    SetzeShortString(r.Klubadressen, u"DARC & VFDB");
    SetzeShortString(r.web, u"https://www.example.de/land");
    // Stored without a scheme. The click has to recognise the mail address and put "mailto:" in
    // front.
    SetzeShortString(r.wwwklub, u"info@example.de");
    Speichere(r);
    Prefix(u"Germany", u"DL", 230);
    bool gesehen = false;
    Antworte<TLandinfoForm>([&](TLandinfoForm* f) {
        gesehen = true;
        EXPECT_EQ(f->liLand->Caption(), u"Deutschland   ( DL )");
        EXPECT_FALSE(f->liKlub->ShowAccelChar());  // "&" shows as it is
        SaveFormScreenshot(f, u"menus_landinfo");
        f->liweb->Click();
        f->liKlubWeb->Click();
        // Closes the modal dialog, otherwise ZeigeLandinfo would not return.
        kv::test::Taste(f, VK_ESCAPE);
    });
    oToolsFkt->ZeigeLandinfo(&prefix);
    // Proves that the dialog appeared, as the checks inside the handler would otherwise be skipped
    // unnoticed.
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(geoeffnet, (std::vector<String>{u"https://www.example.de/land", u"mailto:info@example.de"}));

    struct Fall {
        const char16_t* text;
        const char16_t* ziel;
    };
    const Fall faelle[] = {{u"http://a.example/x", u"http://a.example/x"}, {u"mailto:a@b.example", u"mailto:a@b.example"},
                           {u"www.darc.de", u"https://www.darc.de"},     {u"file:///etc/passwd", u""},
                           {u"C:\\Windows\\calc.exe", u""},            {u"javascript:alert(1)", u""},
                           {u"", u""}};
    for (const Fall& f : faelle) EXPECT_EQ(LandinfoLinkZiel(f.text), String(f.ziel)) << U8s(f.text);
}
