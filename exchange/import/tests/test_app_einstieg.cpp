// The companion app's logbook changes from the real change file through the check list into the
// logbook, and the entry points of the hot-import folder and the command line.
#include "exchange/import/app_aenderungen.h"
#include "exchange/import/log_import.h"
#include "foundation/global_routines.h"
#include "foundation/string_toolkit.h"
#include "test_lauf_fixture.h"
#include "tables/qso/qso_layout.h"
#include "platform/db/db_query.h"
#include "storage/sqlite/sqlite_connections.h"
#include "ui/menus/meldungen.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"

#include <filesystem>
#include <sstream>

namespace kvimport {
namespace {

class AppEinstieg : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        SetDialogResponder([this](const TDialogRequest& q) { return Antwort(q); });
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(S8(TAppQSOAenderungenFkt::Datei(false)), ec);
        LaufTest::TearDown();
    }
    TDialogAnswer Antwort(const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (auto* f = dynamic_cast<TAppQSOAenderungenForm*>(q.Form)) {
            liste.clear();
            for (Integer i = 0; i < f->liste->Items().Count(); ++i)
                liste.push_back(S8(f->liste->Items()[i]) + (f->liste->Checked(i) ? "" : " [ ]"));
            if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"import_app_aenderungen");
            if (aktion) aktion(f);
            a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
            return a;
        }
        if (auto* f = dynamic_cast<TLogImportForm*>(q.Form)) {
            ++assistenten;
            if (assistent) assistent(f);
            a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
            return a;
        }
        if (auto* f = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
            texte.push_back(S8(f->Label1->Caption()) + "|" + S8(f->Label2->Caption()));
            a.Result = mrNone;
            (ja || !f->qkBitBtn2 ? f->qkBitBtn1 : f->qkBitBtn2)->Click();
            return a;
        }
        if (q.Form) return a;
        if (q.Kind == dkOpenFile) {
            ++dateiDialoge;
            a.Result = mrCancel;
        }
        return a;
    }
    // The main key of the stored QSO with the call.
    String Schluessel(const String& call) const {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeNr(nr));
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok; ok = q.Naechste(true, true))
            if (q.LbGet(2) == call) return q.getHauptKeyStr();
        return String();
    }
    // A file line: logbook, kind, key and QSO fields by number.
    static std::string Zeile(Integer logbuch, const std::string& art, const String& key,
                             const std::map<Integer, std::string>& felder = {}) {
        std::string z = std::to_string(logbuch) + ";" + art + ";" + S8(key);
        for (Integer n = 1; n <= 100; ++n) {
            auto it = felder.find(n);
            z += ";" + (it == felder.end() ? std::string() : it->second);
        }
        return z + "\r\n";
    }
    void Aenderungen(const std::string& text) { std::ofstream(S8(TAppQSOAenderungenFkt::Datei(false)), std::ios::binary) << text; }

    std::vector<std::string> liste, texte;
    std::function<void(TAppQSOAenderungenForm*)> aktion;
    std::function<void(TLogImportForm*)> assistent;
    int assistenten = 0, dateiDialoge = 0;
    bool ja = false;
};

TEST_F(AppEinstieg, TheAppsChangesAreListedAndTheTickedOnesApplied) {
    Speichere(u"DL1DEL", u"2024-05-01", u"10:00:00", u"20M", u"CW");
    Speichere(u"DL2CHG", u"2024-05-02", u"11:00:00", u"40M", u"SSB");
    const String del = Schluessel(u"DL1DEL"), chg = Schluessel(u"DL2CHG");
    const std::string datumDel = QSOs({1})[0].at(1), datumChg = QSOs({1})[1].at(1);
    ASSERT_FALSE(del.empty());
    Aenderungen(Zeile(nr, "+", String(), {{1, "2024-06-01"}, {2, "DL7NEW"}, {16, "FT8"}, {17, "20M"}}) +
                Zeile(nr, "-", del) + Zeile(nr, "x", chg, {{19, "Hans"}, {59, "X59"}}) +
                Zeile(99, "-", del) + Zeile(nr, "-", u"abc'def"));
    aktion = [](TAppQSOAenderungenForm* f) { f->btnEndeKv4->Click(); };
    // The counters hear of every QSO the table really added, changed or deleted, with the values
    // it holds at that moment, inside one cache bracket of the logbook.
    class TZaehler final : public TStatistikNull {
    public:
        void StatistikCache(TdbProject* p, bool start) override { weg.push_back(start ? "[" + std::to_string(p->autore()) : "]"); }
        void StatistikSub(TdbProject*, TdbQSO& q) override { weg.push_back("-" + S8(q.LbGet(2)) + "/" + S8(q.LbGet(19))); }
        void StatistikAdd(TdbProject*, TdbQSO& q) override { weg.push_back("+" + S8(q.LbGet(2)) + "/" + S8(q.LbGet(19))); }
        std::vector<std::string> weg;
    } zaehler;
    TRolleEinsatz<IStatistik> zaehlerEinsatz(StatistikRolle(), zaehler);
    TAppQSOAenderungenCtrl c;
    EXPECT_TRUE(c.init(Application, false).Execute());
    const std::vector<std::string> weg{"[" + std::to_string(nr), "+DL7NEW/", "-DL1DEL/", "-DL2CHG/", "+DL2CHG/Hans", "]"};
    EXPECT_EQ(zaehler.weg, weg);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    const std::string log = "Log:" + S8(Strings().PadCut(p.Name(), 10, false)) + " ";
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(liste[0], log + " " + S8(Uebersetze(u"NEU")) + " 2024-06-01 DL7NEW");
    EXPECT_EQ(liste[1], log + " " + S8(Uebersetze(u"GELÖSCHT")) + " " + datumDel + " DL1DEL");
    // The empty fields and field 59 are not shown.
    EXPECT_EQ(liste[2], log + " " + S8(Uebersetze(u"geändert")) + " " + datumChg + " DL2CHG : Hans");
    // No logbook 99: listed, not ticked; a key with a quote finds nothing.
    EXPECT_NE(liste[3].find("(99)"), std::string::npos) << liste[3];
    EXPECT_NE(liste[3].find("[ ]"), std::string::npos) << liste[3];
    EXPECT_NE(liste[4].find("? ?"), std::string::npos) << liste[4];
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], S8(Uebersetze(u"Log-Änderungen")) + "|1 " + S8(Uebersetze(u"QSOs wurden geändert")) + ", 1 " +
                            S8(Uebersetze(u"neu hinzugefügt")) + ", 1 " + S8(Uebersetze(u"gelöscht")));
    const auto qsos = QSOs({2, 16, 19, 59});
    ASSERT_EQ(qsos.size(), 2u);
    std::map<std::string, std::map<Integer, std::string>> nachCall;
    for (const auto& q : qsos) nachCall[q.at(2)] = q;
    ASSERT_EQ(nachCall.count("DL7NEW"), 1u);
    EXPECT_EQ(nachCall["DL7NEW"].at(16), "FT8");
    // An empty field never clears a field; field 59 is applied.
    EXPECT_EQ(nachCall["DL2CHG"].at(16), "SSB");
    EXPECT_EQ(nachCall["DL2CHG"].at(19), "Hans");
    EXPECT_EQ(nachCall["DL2CHG"].at(59), "X59");
    // The file stays as it was.
    EXPECT_TRUE(FileExists(TAppQSOAenderungenFkt::Datei(false)));

    // With every tick cleared, "Nein" to the question applies nothing and reports three zeros.
    texte.clear();
    aktion = [](TAppQSOAenderungenForm* f) {
        f->lalleabwaehlen->OnClick(f->lalleabwaehlen);
        f->btnEndeKv4->Click();
    };
    ja = false;
    TAppQSOAenderungenCtrl c2;
    EXPECT_TRUE(c2.init(Application, false).Execute());
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0], S8(Uebersetze(u"Keine Bestätigung?")) + "|" +
                            S8(Uebersetze(u"Es wurden keine QSOs angehakt für die Übernahme. Wollen Sie das nachholen?")));
    EXPECT_EQ(texte[1], S8(Uebersetze(u"Log-Änderungen")) + "|0 " + S8(Uebersetze(u"QSOs wurden geändert")) + ", 0 " +
                            S8(Uebersetze(u"neu hinzugefügt")) + ", 0 " + S8(Uebersetze(u"gelöscht")));
    EXPECT_EQ(QSOs({2}).size(), 2u);
}

// Every stored field of every QSO after a run of change lines: the changed fields hold the new
// values, and nothing else of any QSO moved.
// Every column of a logbook's QSO table, row by row in row-id order.
std::vector<std::vector<std::string>> Zeilen(Integer logbuch) {
    TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
    q.Open(u"SELECT * FROM " + QSOTabellenName(eQSOLKV3, logbuch) + u" ORDER BY hrowID");
    std::vector<std::vector<std::string>> r;
    for (q.First(); !q.Eof(); q.Next()) {
        std::vector<std::string> z;
        for (Integer i = 0; i < q.FieldCount(); ++i) z.push_back(S8(q.Fields(i).FieldName()) + "=" + S8(q.Fields(i).AsString()));
        r.push_back(std::move(z));
    }
    return r;
}

// The change lines against a twin logbook holding the same QSOs, changed one by one through the
// table's standard change: the fields not named stay, and every stored column of every row
// (derived and key columns, the record image) ends as that change leaves it.
TEST_F(AppEinstieg, ChangeLinesLeaveEveryOtherStoredFieldAsItWas) {
    {
        TdbProject z(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(z, u"Zwilling"));
        neuNr = z.autore();
    }
    for (int i = 0; i < 12; ++i)
        for (int seite = 0; seite < 2; ++seite) {
            std::swap(nr, neuNr);
            Speichere(u"DL" + IntToStr(i) + u"ROW", u"2024-05-0" + IntToStr(i % 9 + 1),
                      u"10:0" + IntToStr(i % 10) + u":00", i % 2 ? u"40M" : u"20M", u"CW", {{19, u"N" + IntToStr(i)}});
        }
    std::vector<Integer> alle;
    for (Integer n = 1; n <= 100; ++n) alle.push_back(n);
    auto erwartet = QSOs(alle);
    ASSERT_EQ(erwartet.size(), 12u);
    std::vector<String> zeilen;
    std::vector<std::pair<String, std::map<Integer, std::string>>> aenderungen;
    for (auto& q : erwartet) {
        const int i = std::stoi(q.at(2).substr(2));
        std::map<Integer, std::string> neu;
        if (i % 2 == 0) neu = {{19, "App" + std::to_string(i)}, {59, "V" + std::to_string(i)}};
        if (i % 3 == 0) neu[59] = "D" + std::to_string(i);
        if (i % 4 == 1) neu[16] = "SSB";    // a derived field follows
        if (i == 5) neu[1] = "2024-06-11";  // a key column and the date's sort key
        if (neu.empty()) continue;
        const String key = Schluessel(Utf8ToString(q.at(2)));
        std::string z = Zeile(nr, "x", key, neu);
        z.resize(z.size() - 2);
        // Blanks around every field, or every field in quotes: such lines read alike.
        auto umgeben = [&z](const std::string& vor, const std::string& nach) {
            std::string r = vor;
            for (char c : z) r += c == ';' ? nach + ";" + vor : std::string(1, c);
            z = r + nach;
        };
        if (i == 2) umgeben(" \t", "  ");
        if (i == 4) umgeben("\"", "\"");
        zeilen.push_back(Utf8ToString(z));
        aenderungen.emplace_back(Utf8ToString(q.at(2)), neu);
        for (const auto& [n, w] : neu) q[n] = n == 1 ? "11.06.2024" : w;  // the date as the table shows it
    }
    const TAppQSOAenderungenErgebnis e = AppQSOAenderungenFkt().AenderungenImportieren(zeilen);
    EXPECT_EQ(e.geaendert, Integer(zeilen.size()));
    auto nachher = QSOs(alle);
    ASSERT_EQ(nachher.size(), erwartet.size());
    for (size_t k = 0; k < erwartet.size(); ++k)
        if (erwartet[k].at(16) == "SSB") erwartet[k][14] = nachher[k].at(14);  // derived from the mode
    EXPECT_EQ(nachher, erwartet);

    {
        TdbProject z(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(z.FindeNr(neuNr));
        TdbQSO t(&z.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const auto& [call, neu] : aenderungen) {
            String key;
            for (bool ok = t.Erste(1, eDBLimitAll, String()); ok && key.empty(); ok = t.Naechste(true, true))
                if (t.LbGet(2) == call) key = t.getHauptKeyStr();
            ASSERT_TRUE(t.FindWithHauptKeyStr(key)) << S8(call);
            for (const auto& [n, w] : neu) t.LbSet(n, Utf8ToString(w));
            ASSERT_TRUE(t.Change(eDBChangeStd)) << S8(call);
        }
    }
    const auto app = Zeilen(nr), standard = Zeilen(neuNr);
    ASSERT_EQ(app.size(), 12u);
    EXPECT_EQ(app, standard);
}

TEST_F(AppEinstieg, TheHotImportFolderAndTheCommandLineStartNothingWithoutAFile) {
    const std::filesystem::path hot = S8(Setups().getDirs()->DirHotImport);
    std::filesystem::remove_all(hot);
    // The program protocol on, written into a folder of this test.
    const kvtest::TempFolder arbeit;
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(arbeit.path());
    std::ofstream(S8(Setups().getDirs()->DirDaten) + "/kvprotokoll.dat").put('\n');
    kv::detail::ResetProtokollSchalter();
    // A missing folder is made; an empty one and one holding only a folder start nothing.
    EXPECT_FALSE(ImportFkt().DoHotImport(u"Heiss"));
    EXPECT_TRUE(std::filesystem::is_directory(hot));
    std::filesystem::create_directories(hot / "unter");
    EXPECT_FALSE(ImportFkt().DoHotImport(u"Heiss"));
    ImportFkt().DoIconImport(String());
    ImportFkt().DoIconImport(Utf8ToString((hot / "unter").string()));
    ImportFkt().DoIconImport(Utf8ToString((hot / "fehlt.adi").string()));
    ImportFkt().DoAppImport(String());
    EXPECT_EQ(assistenten, 0);
    std::filesystem::remove_all(hot / "unter");
    // Each search of the hot-import folder writes its line, and nothing else was started.
    const std::string prot = Lies(Utf8ToString(arbeit / "kvprotokoll.txt"));
    std::filesystem::current_path(vorher);
    kv::detail::ResetProtokollSchalter();
    std::string ordner = S8(Setups().getDirs()->DirHotImport);
    if (ordner.back() != '/') ordner += '/';
    const std::string suche = "Hotimport: Suche " + ordner + "*.*";
    std::vector<std::string> hotZeilen;
    std::istringstream zeilen(prot);
    for (std::string z; std::getline(zeilen, z);)
        if (z.find("Hotimport") != std::string::npos) hotZeilen.push_back(z);
    ASSERT_EQ(hotZeilen.size(), 2u) << prot;
    for (const std::string& z : hotZeilen) EXPECT_NE(z.find(suche), std::string::npos) << z;
}

TEST_F(AppEinstieg, AHotImportFileIsDeletedOnlyAfterASuccessfulImport) {
    const std::filesystem::path hot = S8(Setups().getDirs()->DirHotImport);
    std::filesystem::create_directories(hot);
    std::ofstream(hot / "gut.adi") << "<ADIF_VER:5>3.1.4\n<EOH>\n" +
                                          Adif({{"CALL", "OK1HOT"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"},
                                                {"BAND", "20m"}, {"MODE", "CW"}});
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    t.Clear();
    t.neuRecImporteinstellung().iFormimportart = 8;
    t.setName(u"Heiss");
    ASSERT_TRUE(t.Add());
    Projecte().setAktProject(nr, false);
    assistent = [](TLogImportForm* f) {
        EXPECT_EQ(S8(f->pages->ActivePage()->Name()), "tabzf");
        f->btnweiter->Click();
        f->btnBeenden2->Click();
    };
    // A setting that is gone reads no file: the file stays for the main window to set aside.
    EXPECT_FALSE(ImportFkt().DoHotImport(u"Verschwunden"));
    EXPECT_TRUE(std::filesystem::exists(hot / "gut.adi"));
    meldungen.clear();
    texte.clear();
    EXPECT_TRUE(ImportFkt().DoHotImport(u"Heiss"));
    EXPECT_FALSE(std::filesystem::exists(hot / "gut.adi"));
    EXPECT_EQ(assistenten, 2);
    ASSERT_EQ(QSOs({2}).size(), 1u);
    Projecte().setAktProject(startAktiv, false);
    ASSERT_TRUE(t.FindeName(u"Heiss"));
    t.Loesche();
}

}  // namespace
}  // namespace kvimport
