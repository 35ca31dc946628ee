// The filter functions on real tables: the working list rebuilt from supplied and own filters with
// the award's data and the trace around it, the delete questions and what a deletion removes, the
// extended search's hits and captions, and the commands whose dialog or list is not there yet.
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_listen_rolle.h"
#include "common/dip_listen_probe.h"

#include "awards/tables/dip_regel.h"
#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "storage/tests/common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The trace monitor window as far as the program writes to it.
class TSpur final : public TFormSQLMonitor {
public:
    // Registers with the facade for the object's lifetime; the destructor takes the pointer back,
    // or the facade would be left with a dead monitor.
    TSpur() { oProgrammFkt->RegistriereSQLMonitor(this); }
    ~TSpur() override { oProgrammFkt->EntferneSQLMonitor(this); }
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox b) const override { return b == eSQLBoxAnzeigen && anzeige; }
    void SetChecked(enumSQLMonitorBox b, bool v) override {
        if (b == eSQLBoxAnzeigen) anzeige = v;
    }
    void prot(const String& s, Integer, double) override {
        // The display state goes into the line as it stood at the moment of writing, so a test can
        // tell whether the trace was shown then.
        zeilen.push_back(StringToUtf8(s) + (anzeige ? " (an)" : " (aus)"));
    }
    bool anzeige = true;
    std::vector<std::string> zeilen;
};

class DipFilterFktTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirDiplom", "DirTemp"});
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String& titel, const String& kopf, const String& frage, bool, bool) {
            fragen.push_back(StringToUtf8(titel + u" | " + kopf + u" | " + frage));
            // The answer is read at the time of the question, so a test may turn antwortJa over
            // between two calls; yes is 6 and no is 7.
            return Integer(antwortJa ? 6 : 7);
        };
        h.Hinweis = [this](const String&, const String&, const String& text, bool, bool) {
            hinweise.push_back(StringToUtf8(text));
            return true;
        };
        SetMessageDialogHooks(h);
        // DipFilterFkt() is shared by the tests, so a flag left true by an earlier one would claim
        // a working list whose tables are gone.
        DipFilterFkt().filtereingelesen = false;
    }
    void TearDown() override { tmp_.Schliesse(); }

    // Stores a filter in the table chosen by art and returns its row number. The award name "aus
    // dem Filter" is a marker: where it still shows later, no award data was written over it.
    Integer Filter(enumDipFilter art, const String& name, Integer dipNr, const String& bemerkung = {}) {
        TdbDipFilter f(art, eTreiberSQLite);
        f.Clear();
        f.setName(name);
        f.setDipNr(dipNr);
        f.setBemerkung(bemerkung);
        f.setDName(u"aus dem Filter");
        EXPECT_TRUE(f.SpeicherFilter(true, false));
        return f.getAutore();
    }
    void Regel(enumDipRegel art, Integer refFilter) {
        TdbDipRegel r(art, eTreiberSQLite);
        r.Clear();
        r.setRefFilter(refFilter);
        EXPECT_TRUE(r.SpeicherRegel(true, false));
    }
    // Working list rows as "Eig RefOrig Name DName/DAusgeber/DPrefix", by number.
    std::vector<std::string> Arbeitsliste() {
        std::vector<std::string> r;
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        for (bool ok = f.Erste(1, eDBLimitAll, {}); ok; ok = f.Naechste(false, true))
            r.push_back(StringToUtf8(String(1, f.Eig()) + u" " + IntToStr(f.RefOrig()) + u" " + f.Name() + u" " + f.DName() +
                                     u"/" + f.DAusgeber() + u"/" + f.DPrefix()));
        return r;
    }
    Integer Zahl(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabUserDiplom) { return tmp_.Scalar(sql, art); }
    void WertDatei(Char eig, Integer ref) {
        std::ofstream(StringToUtf8(FilterWertDatei(eig, ref))) << "       1  1 1DL\r\n";
    }
    bool Gibt(Char eig, Integer ref) { return fs::exists(StringToUtf8(FilterWertDatei(eig, ref))); }
    // Translates a source row, given by mark and number, into its row in the working list; 0 if it
    // is not there.
    Integer ArbeitsNr(Char eig, Integer ref) {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        return f.FindeEigDipNr(eig, ref) ? f.getAutore() : 0;
    }

    TTabellenOrdner tmp_{"kvawman"};
    awtest::TDipListenProbe listen;
    std::vector<std::string> fragen, hinweise;
    bool antwortJa = false;
};

TEST_F(DipFilterFktTest, TheWorkingListHoldsSuppliedAndOwnFiltersWithTheirAwardsData) {
    TRolleEinsatz<IDipListen> einsatz(DipListenRolle(), listen);
    {
        awtest::TdbTestDiplom d(eDipDiplomEig);
        ASSERT_TRUE(d.Neu(815, u"Worked All Europe", u"DARC", u"DL"));
    }
    // Award 815 is in the catalogue, 999 is not and 0 names none: the three supplied rows cover a
    // found, a missing and an absent award.
    Filter(eDipFilterKV, u"WAE", 815);
    Filter(eDipFilterKV, u"ohne Diplom", 999);
    Filter(eDipFilterKV, u"frei", 0);
    Filter(eDipFilterEig, u"eigener", 815);
    {
        // A supplied row whose list number does not fit stays out.
        TdbDipFilter k(eDipFilterKV, eTreiberSQLite);
        k.Clear();
        k.setName(u"kaputt");
        recPHListE l{};
        l.Kennz = 21;
        k.setRB(1, l);
        k.setRBlockGroesse(3071);
        ASSERT_TRUE(k.SpeicherFilter(true, false));
    }
    {
        // Rows of an earlier fill are gone.
        TdbDipFilter alt(eDipFilter, eTreiberSQLite);
        alt.Clear();
        ASSERT_TRUE(alt.SpeicherFilter(true, false));
    }
    TSpur spur;
    DipFilterFkt().FilterEinlesen();
    EXPECT_TRUE(DipFilterFkt().filtereingelesen);
    // The found award replaces the marker in the supplied filter only: "eigener" also has 815 but
    // keeps what it was saved with. Supplied rows (H) come before own ones (E), each with the
    // number of its source row.
    EXPECT_EQ(Arbeitsliste(), (std::vector<std::string>{"H 1 WAE Worked All Europe/DARC/DL", "H 2 ohne Diplom aus dem Filter//",
                                                        "H 3 frei aus dem Filter//", "E 1 eigener aus dem Filter//"}));
    EXPECT_EQ(spur.zeilen,
              (std::vector<std::string>{"TDipFilterFkt.FilterEinlesen in (an)", "TDipFilterFkt.FilterEinlesen out (an)"}));
    EXPECT_EQ(listen.geoeffnet, 1);  // the speed switch: one catalogue object for the whole run

    // A changed award goes into every working-list filter of its number.
    awtest::TKatalogProbe d(eDipDiplomEig);
    {
        awtest::TdbTestDiplom neu(eDipDiplomEig);
        ASSERT_TRUE(neu.Neu(816, u"Worked All Europe 2", u"DARC-HF", u"DA"));
    }
    // Places the catalogue object on 816; LeseDiplomInFilter takes the award from that position.
    ASSERT_TRUE(d.FindeDipNr(816));
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    // Moves "WAE" and "eigener" from 815 to 816. SpeicherFilter with false as its first argument
    // changes the row in place, so the list still has four rows afterwards.
    for (bool ok = f.Erste(1, eDBLimitAll, {}); ok; ok = f.Naechste(false, true))
        if (f.DipNr() == 815) {
            f.setDipNr(816);
            ASSERT_TRUE(f.SpeicherFilter(false, false));
        }
    DipFilterFkt().LeseDiplomInFilter(d);
    // The own filter takes the data this time as well, unlike during the fill; the two rows with
    // other award numbers keep theirs.
    EXPECT_EQ(Arbeitsliste(), (std::vector<std::string>{"H 1 WAE Worked All Europe 2/DARC-HF/DA", "H 2 ohne Diplom aus dem Filter//",
                                                        "H 3 frei aus dem Filter//", "E 1 eigener Worked All Europe 2/DARC-HF/DA"}));
}

TEST_F(DipFilterFktTest, DeletingAsksOnceAndRemovesTheSourceRowItsRulesAndItsValueFile) {
    const Integer kv = Filter(eDipFilterKV, u"WAE", 815);
    Filter(eDipFilterKV, u"DXCC", 1);
    Filter(eDipFilterEig, u"anderer", 3);
    const Integer eig = Filter(eDipFilterEig, u"eigener", 2);
    Regel(eDipRegelKV, kv);
    Regel(eDipRegelEig, kv);  // the rule of the own filter with the supplied one's number
    Regel(eDipRegelEig, eig);
    WertDatei(u'H', kv);
    WertDatei(u'E', eig);
    DipFilterFkt().FilterEinlesen();
    // The filled list is WAE, DXCC, anderer, eigener, so wae is 1 and eigen is 4. Loeschen takes
    // these working-list numbers, not the numbers of the source rows.
    const Integer wae = ArbeitsNr(u'H', kv), eigen = ArbeitsNr(u'E', eig);
    ASSERT_GT(wae, 0);

    TStringList eins, drei;
    eins.Add(IntToStr(wae));
    for (Integer n = 1; n <= 3; ++n) drei.Add(IntToStr(n));
    EXPECT_FALSE(DipFilterFkt().Loeschen(eins));
    EXPECT_FALSE(DipFilterFkt().Loeschen(drei));
    // An empty selection is refused without a question, which is why two questions stand for three
    // calls.
    EXPECT_FALSE(DipFilterFkt().Loeschen(TStringList()));
    const String kopf = Uebersetze(u"Löschen") + u" | " + Uebersetze(u"Sicherheitsabfrage") + u" | ";
    EXPECT_EQ(fragen, (std::vector<std::string>{StringToUtf8(kopf + Uebersetze(u"Filter löschen?") + u" (WAE)"),
                                                StringToUtf8(kopf + Uebersetze(u"alle selektierten Einträge löschen?"))}));
    EXPECT_EQ(Arbeitsliste().size(), 4u);

    antwortJa = true;
    ASSERT_TRUE(DipFilterFkt().Loeschen(eins));
    // Of the two supplied filters DXCC is left, and the one supplied rule went with WAE. Both own
    // rules stay, although one refers to the same number 1: the mark decides along with the
    // number.
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPFKV", eTreiberTabDiplom), 1);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPRKV", eTreiberTabDiplom), 0);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPREI"), 2);
    EXPECT_FALSE(Gibt(u'H', kv));
    EXPECT_TRUE(Gibt(u'E', eig));
    TStringList own;
    // eigen was looked up before the first deletion and still fits, so removing a row does not
    // renumber the others.
    own.Add(IntToStr(eigen));
    own.Add(u"4711");  // gone already: nothing to delete
    ASSERT_TRUE(DipFilterFkt().Loeschen(own));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPFEI"), 1);
    // The rule left over is the one with reference 1, which belongs to "anderer".
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPREI"), 1);
    EXPECT_FALSE(Gibt(u'E', eig));

    // The rebuild draws on the source tables, so it would bring back a filter deleted from the
    // working list alone. DXCC keeps its source number 2 though it is now the first row.
    DipFilterFkt().FilterEinlesen();
    EXPECT_EQ(Arbeitsliste(), (std::vector<std::string>{"H 2 DXCC aus dem Filter//", "E 1 anderer aus dem Filter//"}));
}

// The hit line: the score column only with similar terms, then the number right-aligned in 8,
// name and remark.
TEST_F(DipFilterFktTest, SearchHitsByFieldChoiceAndSimilarity) {
    TRolleEinsatz<IDipListen> einsatz(DipListenRolle(), listen);
    {
        awtest::TdbTestDiplom d(eDipDiplomEig);
        d.neu = TDiplom{};
        d.neu.DipNr = 815;
        // The short text stands in the catalogue record itself, while DipText holds just the key
        // 77, under which listen.texte has the announcement.
        kv::detail::Setze(d.neu.Kurztext, u"Inseln der Nordsee");
        kv::detail::Setze(d.neu.DipText, u"77");
        ASSERT_TRUE(d.Add());
    }
    listen.texte[u"77"] = u"Ausschreibung mit Leuchtturm";
    Filter(eDipFilter, u"Worked All Germany", 815, u"Kreise und Städte");
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    TDatenSucheFilterCtrl s(nullptr, &f);
    ASSERT_TRUE(s.ErsterDatensatz());
    struct {
        // With both switches off "germany" is found in the name but "städte" is not found in the
        // remark. e1 adds the remark and the award's short text, e2 the announcement. Case does
        // not count, umlauts included: "STÄDTE" finds "Städte".
        const char16_t* term;
        bool e1, e2, fuzzy;
        // Null stands for no hit.
        const char* zeile;
    } faelle[] = {
        {u"germany", false, false, false, ";       1;Worked All Germany;Kreise und Städte"},
        {u"städte", false, false, false, nullptr},
        {u"STÄDTE", true, false, false, ";       1;Worked All Germany;Kreise und Städte"},
        {u"nordsee", true, false, false, ";       1;Worked All Germany;Kreise und Städte"},
        {u"leuchtturm", true, false, false, nullptr},
        {u"leuchtturm", false, true, false, ";       1;Worked All Germany;Kreise und Städte"},
        {u"worked", false, false, true, "100%:  ;       1;Worked All Germany;Kreise und Städte"},
        {u"ORKED ALGWMQ", true, false, true, " 57%:  ;       1;Worked All Germany;Kreise und Städte"},
        {u"ORKED ALGWMQ", false, false, true, nullptr},  // the similar search looks only where it is told
        {u"WORKXBNKYW", true, true, true, nullptr},      // 13 percent
        {u"KED QGKYA DEXD", true, false, true, " 14%:  ;       1;Worked All Germany;Kreise und Städte"},
    };
    for (const auto& fa : faelle) {
        SCOPED_TRACE(StringToUtf8(fa.term));
        TDatenSucheRec r;
        s.InitDatenRec(r);
        r.ename_text = fa.term;
        r.e1_checked = fa.e1;
        r.e2_checked = fa.e2;
        r.efuzzy_checked = fa.fuzzy;
        s.DoSuche(r);
        // The similar search lists 14 percent but not 13, so its limit lies between them. Its
        // score takes 7 characters, " 57%:  ", ahead of the first ";"; in a plain search that
        // field is empty and the line starts with ";".
        ASSERT_EQ(r.ergebnisliste->Count(), fa.zeile ? 1 : 0);
        if (fa.zeile) EXPECT_EQ(StringToUtf8((*r.ergebnisliste)[0]), fa.zeile);
    }
    TDatenSucheRec r;
    s.InitDatenRec(r);
    EXPECT_TRUE(r.lwo2_visible && r.e1_visible && r.e2_visible && r.e3_visible);
    EXPECT_FALSE(r.lwo_visible || r.ldxcc_visible || r.cdxcc_visible || r.calledxcc_visible || r.sapdxcc_visible);
    EXPECT_EQ(StringToUtf8(r.lwo2_caption + u"|" + r.e1_caption + u"|" + r.e2_caption + u"|" + r.e3_caption),
              StringToUtf8(Uebersetze(u"Es wird in folgenden Datenfeldern gesucht:") + u"|" + Uebersetze(u"Datenfelder") + u"|" +
                           Uebersetze(u"Ausschreibung") + u"|" + Uebersetze(u"eigene Notiz")));
    String kopf, titel;
    s.gridkopf(kopf, titel);
    EXPECT_EQ(titel, Uebersetze(u"Suche in Filter-Datenbank"));
    EXPECT_EQ(kopf, Uebersetze(u"Treffer") + u";" + Uebersetze(u"Nummer") + u";" + Uebersetze(u"Name") + u";" +
                        Uebersetze(u"Bemerkung"));
    // A hit taken over positions the table; a hit deleted goes with its whole filter.
    f.Clear();
    // The lines handed in here start with the number field, without the score. The remark "x"
    // differs from the stored one, so the number alone picks the row.
    s.UebernehmeTreffer(u"       1;Worked All Germany;x");
    EXPECT_EQ(f.getAutore(), 1);
    TStringList treffer;
    treffer.Add(u"       1;Worked All Germany;x");
    // antwortJa is still false here, so this deletion does not hang on a yes to the question that
    // Loeschen asks.
    s.LoescheEintrag(treffer, 0);
    EXPECT_TRUE(Arbeitsliste().empty());
}

TEST_F(DipFilterFktTest, CommandsWithoutTheirDialogOrListSayItsModuleIsMissing) {
    // A program without the award lists and the filter dialog: their roles are taken back for the test.
    struct TOhneListen : TRolleEinsatzBasis {
        TOhneListen() : TRolleEinsatzBasis(DipListenRolle(), nullptr) {}
    } ohneListen;
    struct TOhneEingabe : TRolleEinsatzBasis {
        TOhneEingabe() : TRolleEinsatzBasis(DipFilterEingabeRolle(), nullptr) {}
    } ohneEingabe;
    const Integer nr = Filter(eDipFilter, u"WAE", 815);
    EXPECT_FALSE(DipFilterFkt().Aendern(nr, nullptr));
    EXPECT_FALSE(DipFilterFkt().Neu(nullptr, nullptr, 815));
    EXPECT_EQ(DipFilterFkt().HoleFilterAutore(), 0);
    ASSERT_EQ(hinweise.size(), 3u);
    const String satz = Uebersetze(u"Die Funktion \u201Exxxx\u201C ist noch nicht Teil dieses Programms.");
    // What stands in place of "xxxx" is left out of the comparison: the + 4 skips the four
    // letters, and only the part of the sentence behind them has to occur in each message.
    const std::string ende = StringToUtf8(satz.substr(satz.find(u"xxxx") + 4));
    for (const std::string& h : hinweise) EXPECT_NE(h.find(ende), std::string::npos) << h;
}

// Change on a supplied filter opens a new own copy, on an own filter the filter itself.
TEST_F(DipFilterFktTest, ChangeOpensASuppliedFilterAsANewOwnCopy) {
    struct TEingabe final : IDipFilterEingabe {
        bool Zeige(TComponent*, Integer ref, bool neu, bool kopie, Integer dipNr) override {
            // Writes the call down as row, flags that are set, award number: row 1 as a new copy
            // without an award number becomes "1 neu kopie 0".
            aufrufe.push_back(IntToStr(ref) + (neu ? u" neu" : u"") + (kopie ? u" kopie" : u"") + u" " + IntToStr(dipNr));
            return false;
        }
        std::vector<String> aufrufe;
    } eingabe;
    TRolleEinsatz<IDipFilterEingabe> einsatz(DipFilterEingabeRolle(), eingabe);
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setEig(u'H');
    ASSERT_TRUE(f.SpeicherFilter(true, false));
    f.Clear();
    f.setEig(u'E');
    ASSERT_TRUE(f.SpeicherFilter(true, false));
    DipFilterFkt().Aendern(1, nullptr);
    DipFilterFkt().Aendern(2, nullptr);
    DipFilterFkt().Neu(nullptr, nullptr, 815);
    // Row 1, the supplied one, opens as new and as a copy, with its number as the source; row 2
    // opens itself; Neu passes row 0 and hands the award number 815 on.
    EXPECT_EQ(eingabe.aufrufe, (std::vector<String>{u"1 neu kopie 0", u"2 0", u"0 neu 815"}));
}

}  // namespace
