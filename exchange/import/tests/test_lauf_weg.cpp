// The road of a conversion as the user takes it, on the real windows offscreen and the program's
// real logbook files: a dBase log whose column names no program knows, chosen in the file dialog,
// its columns dragged onto the fields of the mapping dialog, the existing-QSO question answered;
// and a logbook file of the second generation, chosen the same way, handed to the takeover of that
// generation (pictures under KORVANE_SCREENS).
#include "exchange/import/zweite_generation.h"
#include "foundation/dates.h"
#include "platform/db/db_connection.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_layout.h"
#include "tables/qso/qso_records.h"
#include "test_lauf_fixture.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <array>
#include <filesystem>

namespace kvimport {
namespace {

namespace fs = std::filesystem;

// A dBase III file of character columns (name, width); each record begins with its deletion byte.
std::string DBase(const std::vector<std::pair<std::string, int>>& spalten, const std::vector<std::string>& saetze) {
    int laenge = 1;
    for (const auto& s : spalten) laenge += s.second;
    const std::int32_t anzahl = static_cast<std::int32_t>(saetze.size());
    const std::uint16_t kopf = static_cast<std::uint16_t>(32 + 32 * spalten.size() + 1),
                        satz = static_cast<std::uint16_t>(laenge);
    std::string b(32, '\0');
    b[0] = 0x03;
    std::memcpy(&b[4], &anzahl, 4);
    std::memcpy(&b[8], &kopf, 2);
    std::memcpy(&b[10], &satz, 2);
    for (const auto& [name, breite] : spalten) {
        std::string d(32, '\0');
        std::memcpy(&d[0], name.data(), name.size());
        d[11] = 'C';
        d[16] = static_cast<char>(breite);
        b += d;
    }
    b += '\x0D';
    for (const std::string& s : saetze) {
        EXPECT_EQ(s.size(), static_cast<size_t>(laenge)) << s;
        b += s;
    }
    b += '\x1A';
    return b;
}

class LaufWeg : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        SetDialogResponder([this](const TDialogRequest& q) {
            if (q.Kind == dkOpenFile) {
                // The path typed into the open-file dialog.
                ++dateiDialoge;
                TDialogAnswer a;
                a.Result = mrOk;
                a.Value = gewaehlt;
                return a;
            }
            return Antworte(q);
        });
    }
    // A kind-9 conversion from the file dialog, started on the target logbook.
    bool Konvertiere(const String& datei) {
        gewaehlt = datei;
        return Importiere(String(), 9);
    }
    static void Ziehe(TLogImportFeldzuordnungKomplettForm* f, const String& spalte, const String& edit) {
        const Integer i = f->listefelder->Items().IndexOf(spalte);
        ASSERT_GE(i, 0) << S8(spalte);
        f->listefelder->SetItemIndex(i);
        TqkEdit* e = f->Edit(edit);
        ASSERT_NE(e, nullptr) << S8(edit);
        bool an = false;
        e->OnDragOver(e, f->listefelder, 4, 4, dsDragMove, an);
        ASSERT_TRUE(an) << S8(edit);
        e->OnDragDrop(e, f->listefelder, 4, 4);
    }
    String gewaehlt;
    int dateiDialoge = 0;
};

TEST_F(LaufWeg, ADbaseLogOfUnknownColumnsIsMappedAskedAboutAndTaken) {
    rec.cTestVorhanden_b = true;
    Speichere(u"DL1ABC", u"2024-05-01", u"12:05:00", u"", u"");
    auto feld = [](std::string s, size_t n) { return s.append(n - s.size(), ' '); };
    auto satz = [&](const std::string& call, const std::string& datum, const std::string& zeit) {
        return " " + feld(call, 10) + feld(datum, 8) + feld(zeit, 4);
    };
    const String datei = Datei("fremd.dbf", DBase({{"RUFZ", 10}, {"TAG", 8}, {"UHR", 4}},
                                                  {satz("DL1ABC", "20240501", "1205"), satz("DK2XY", "20240501", "1300"),
                                                   satz("DL1ABC", "20240501", "1208"), satz("OE3AA", "20240502", "1000")}));
    int fenster = 0;
    zuordnung = [&](TLogImportFeldzuordnungKomplettForm* f) {
        ++fenster;
        Ziehe(f, u"RUFZ", u"eRufzeichen");
        Ziehe(f, u"TAG", u"eDatum");
        Ziehe(f, u"UHR", u"eUTC");
        EXPECT_EQ(S8(f->lnichtzugeordnet->Caption()), S8(Uebersetze(u"alle Felder zugeordnet")));
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"import_art9_feldzuordnung");
        f->btnOK->Click();
        TDialogAnswer a;
        a.Result = mrNone;
        return a;
    };
    einfuegen = {4};  // "alle überspringen"

    ASSERT_TRUE(Konvertiere(datei));
    EXPECT_EQ(dateiDialoge, 1);
    EXPECT_EQ(fenster, 1);
    // One question for the first of the two QSOs already there; the answer holds for the second.
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(Ergebnis().hinzugefuegt, 2);
    std::vector<std::string> calls;
    for (const auto& q : QSOs({2, 44})) calls.push_back(q.at(2) + " " + q.at(44).substr(0, 5));
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"DK2XY 13:00", "DL1ABC 12:05", "OE3AA 10:00"}));
    const std::string grund = S8(Uebersetze(u"QSO existiert bereits, übersprungen"));
    EXPECT_EQ(Gruende(), (std::vector<std::string>{"DL1ABC:" + grund, "DL1ABC:" + grund}));
    ASSERT_EQ(Ergebnis().vermerke.size(), 2u);
    EXPECT_EQ(Ergebnis().vermerke[0].Satz, 1);
    EXPECT_EQ(Ergebnis().vermerke[1].Satz, 3);
    const std::string liste = Lies(Ergebnis().listeDatei);
    EXPECT_NE(liste.find("1;DL1ABC;"), std::string::npos) << liste;
    EXPECT_NE(liste.find("3;DL1ABC;"), std::string::npos) << liste;
    PruefeBilanz();
    // The starting logbook is active again and the temporary one gone.
    EXPECT_EQ(Projecte().GlobAktProject, startAktiv);
}

// One QSO of the second generation's logbook record, laid down at its offsets.
TZuvUzevN2000 AlterSatz(const std::string& call, std::int32_t tag, std::int32_t sekunden, double mhz) {
    std::array<std::uint8_t, 293> b{};
    auto text = [&](size_t off, const std::string& s) {
        b[off] = static_cast<std::uint8_t>(s.size());
        std::memcpy(&b[off + 1], s.data(), s.size());
    };
    text(4, call);
    std::memcpy(&b[40], &tag, 4);
    std::memcpy(&b[44], &sekunden, 4);
    const TReal48 f = DoubleToReal48(mhz);
    std::memcpy(&b[52], f.b, 6);
    text(71, "CW");
    TZuvUzevN2000 r;
    static_assert(sizeof r == 293);
    std::memcpy(&r, b.data(), b.size());
    return r;
}

// Projects of the kind named "Import (temp)".
int Temporaere(enumProject typ) {
    TdbProject p(typ, 0, eDBFlushNein, eTreiberSQLite);
    int n = 0;
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(true, true)) n += p.Name() == u"Import (temp)";
    return n;
}

TEST_F(LaufWeg, ALogbookFileOfTheSecondGenerationIsTakenOverIntoANewActiveLogbook) {
    const fs::path imp = S8(ImportOrdner());
    fs::create_directories(imp);
    const Integer tag = Dates().DMYtoDate(24, 12, 1999);
    // The old logbook as the old program left it, written through the old table kind and moved
    // out of the import folder to where the user keeps it.
    {
        TdbProject alt(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        alt.Clear();
        alt.setName(u"Altes Log Weg");
        TLZuvuzev ll = alt.getLL_();
        ll.DateiTyp = 5;
        ll.Zuvuzevprogramm = "KORVANE";
        ll.ImportDatei = "LB99042.DAT";
        alt.setLL(ll);
        ASSERT_TRUE(alt.Add(u"test"));
        {
            TdbQSO t(&alt.QSOSicht(), eQSOLA2000, eDBFlushJa, eTreiberIsam);
            ASSERT_TRUE(t.istOffen());
            for (const auto& r : {AlterSatz("DL1ABC", tag, 43200, 14.025), AlterSatz("G4XYZ", tag, 45000, 7.01)}) {
                t.setRec(r);
                ASSERT_TRUE(t.TdbQSOBase::Add(eDBAddStd));
            }
        }
        TdbTreiber* lokal = nullptr;
        oDatQSO->Close(&alt.QSOSicht(), QSOSet(eQSOLA2000), true, lokal, eTreiberIsam);
        ASSERT_TRUE(alt.Loesche());
    }
    for (const auto& e : fs::directory_iterator(imp))
        if (e.path().filename().string().rfind("LB99042.", 0) == 0)
            fs::rename(e.path(), fs::path(tmp.path()) / e.path().filename());
    ASSERT_TRUE(fs::exists(fs::path(tmp.path()) / "LB99042.DAT"));
    TdbProject* aktiv = Projecte().getAktProject();
    ASSERT_NE(aktiv, nullptr);
    const enumDBFlushMode flush = aktiv->getFlush();
    aktiv->setFlush(eDBFlushJa);

    EXPECT_TRUE(Konvertiere(Utf8ToString((fs::path(tmp.path()) / "LB99042.DAT").string())));
    // The takeover's logbook: of this generation, active, with the old QSOs.
    ASSERT_GT(neuNr, 0);
    EXPECT_NE(neuNr, nr);
    EXPECT_EQ(Projecte().GlobAktProject, neuNr);
    ASSERT_NE(Projecte().getAktProject(), nullptr);
    EXPECT_EQ(Projecte().getAktProject()->getFlush(), eDBFlushJa);
    Projecte().getAktProject()->setFlush(flush);
    {
        TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(neu.FindeNr(neuNr));
        EXPECT_EQ(S8(neu.Name()), S8(Uebersetze(u"Log aus ")) + "LB99042.DAT");
        const TLZuvuzev ll = neu.getLL_();
        EXPECT_EQ(std::string(ll.Zuvuzevprogramm.view()), "KORVANE7");
        EXPECT_EQ(+ll.DateiTyp, 9);
        TdbQSO q(&neu.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        EXPECT_EQ(q.Zaehle(String(), String()), 2);
        ASSERT_TRUE(FindeCallDatumUTC(q, u"DL1ABC", tag, 43200));
        EXPECT_EQ(S8(q.LbGet(18)), "14,02500000");
        EXPECT_TRUE(FindeCallDatumUTC(q, u"G4XYZ", tag, 45000));
    }
    EXPECT_EQ(QSOs({2}).size(), 0u);
    // No temporary logbook is left behind.
    EXPECT_EQ(Temporaere(eProjectProjectTemp), 0);
    EXPECT_EQ(Temporaere(eProjectProject), 0);
    // The user's file stays where it was.
    EXPECT_TRUE(fs::exists(fs::path(tmp.path()) / "LB99042.DAT"));
    Projecte().setAktProject(startAktiv, false);
    for (const fs::path& d : {imp, imp / "KVOLD"})
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().filename().string().rfind("LB99042.", 0) == 0) fs::remove(e.path());
}

}  // namespace
}  // namespace kvimport
