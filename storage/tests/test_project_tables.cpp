// kv-test-lock: keyring
// Project store tables on SQLite: names, folders, database kinds, column values, stored lengths,
// the passwords kept out of the records and the correction passes.
#include "foundation/einstellungen_hooks.h"
#include "storage/project/project_tables.h"

#include "platform/sys/credentials.h"
#include "test_sqlite_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace sqltest;

namespace {

// Smallest table object the tests need: it opens its table on construction and closes it on
// destruction. The layout is held by reference and must outlive it.
class TProjTab : public TdbBase {
public:
    TProjTab(ToDatProject& l, enumProject a, Integer nr = 0) : TdbBase(eTreiberSQLite), layout(l), art(a) {
        // A constructor cannot return the result, so it is kept in offen; tests check it before
        // they touch the record.
        offen = layout.Open(ProjectSet(a), TreiberLocal, nr, eTreiberSQLite);
    }
    ~TProjTab() override { layout.Close(ProjectSet(art), false, TreiberLocal, eTreiberSQLite); }
    // Hands the layout the driver of this object together with the kind, so two tables opened
    // through one layout each work on their own TreiberLocal.
    TdbTreiber* getDB() override { return layout.GetDB(art, TreiberTyp, TreiberLocal, true); }
    // Unchecked cast of the driver's record buffer: T has to be the record type that belongs to
    // the kind the table was opened with.
    template <class T>
    T& Rec() { return *static_cast<T*>(getPRec(true)); }

    ToDatProject& layout;
    enumProject art;
    bool offen = false;
};

// Gives each test the data folders below a temporary directory and a fresh layout. The hook tables
// are reached through global functions, so they are emptied around the tests.
class ProjectTest : public SqliteTest {
protected:
    void SetUp() override {
        SqliteTest::SetUp();
        tmp_.Unterordner({});
        for (auto d : {"DirZuvuzev", "DirDaten", "DirDiplom", "DirImport"}) std::filesystem::create_directories(dir_ / d);
        // An empty hook table means that no callback of another test can run while this one opens
        // its tables.
        ProjectHooks() = {};
    }
    void TearDown() override {
        ProjectHooks() = {};
        // Without this a hook such as NutzeTessaro, set in one test, would still answer true in
        // the next and change its table names and folders.
        EinstellungenHooks() = {};
        kv::detail::ResetVerzeichnisSpeicher();
        SqliteTest::TearDown();
    }
    std::string Datei(const std::string& rel) const { return (dir_ / rel).string(); }
    // The stored image of a row, as bytes.
    TBytes Bild(enumTreiberTabelleGruppe art, const String& tabelle, const String& where) {
        // The condition is pasted into the SQL text, so it must be complete SQL with its own
        // quotes. Only the first matching row is looked at, and no match gives an empty array.
        TFDConnection* c = oSQLiteDriverListe->FDConnection(art);
        TFDQuery q(c);
        q.SQL().SetText(u"SELECT Rec FROM " + tabelle + u" WHERE " + where);
        q.Open();
        return q.Eof() ? TBytes() : q.FieldByName(u"Rec").AsBytes();
    }
    ToDatProject layout;
};

TEST_F(ProjectTest, NamesOfTheKinds) {
    const std::pair<enumProject, const char16_t*> faelle[] = {
        {eProjectProject, u"KV6PRO"},   {eProjectProjectTemp, u"KV6PRO"},  {eProjectProjectKv2, u"KVPRO"},
        {eProjectLabelTemp, u"KVLTEMP"}, {eProjectAuswertungNotiz, u"KVDIPAN"}, {eProjectLabelVorlage2, u"KVLABELV2"},
    };
    // The permanent and the temporary project kind share the name KV6PRO; they are told apart by
    // the database they open in, not by the table name.
    for (auto [art, name] : faelle) EXPECT_EQ(layout.GetDatName(art), String(name)) << art;
    // A value the layout has no table for must give an empty name and no driver instead of some
    // neighbour's.
    EXPECT_EQ(layout.GetDatName(static_cast<enumProject>(12)), String());
    EXPECT_EQ(layout.GetDB(static_cast<enumProject>(12), eTreiberSQLite, layout.dbTreiberProject, false), nullptr);
}

TEST_F(ProjectTest, ProjectRecordStoresColumnsAndUsedLength) {
    TProjTab t(layout, eProjectProject);
    ASSERT_TRUE(t.offen);
    // Opening alone creates the database file; no row has been written at this point.
    EXPECT_TRUE(std::filesystem::exists(Datei("DirZuvuzev/userlogbuch.db")));
    t.ClearPrim();
    auto& r = t.Rec<TRecProject>();
    r.Name = "Urlaub";
    r.Bemerkung = "Portabel";
    r.LL.ImportDatei = "LB600001.DAT";
    // The used length is set to 10 although 13 characters are copied below, so the last three lie
    // outside the used part of the block.
    r.LBlockGroesse = 10;
    std::memcpy(r.LBB, "0123456789ABC", 13);
    ASSERT_TRUE(t.AddPrim(eDBAddStd, 0));
    // Fixed part plus used block: 14699 + 10 = 14709.
    EXPECT_EQ(Scalar(u"SELECT RecSize FROM KV6PRO WHERE Name='Urlaub'"), 14709);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE LL_Importdatei='LB600001.DAT' AND Bemerkung='Portabel'"), 1);
    // The stored blob itself ends after the used block; it is not the full record with a smaller
    // number noted beside it.
    EXPECT_EQ(Bild(eTreiberTabUserZuvuzev, u"KV6PRO", u"Name='Urlaub'").size(), 14709u);

    // Reads the row back into the same buffer, so what follows is checked against the database and
    // not against the values assigned above.
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, u""));
    auto& g = t.Rec<TRecProject>();
    // The test never set autore, so a positive number must have been given when the row was added.
    EXPECT_GT(g.autore, 0);
    EXPECT_EQ(g.Name, "Urlaub");
    EXPECT_EQ(std::string(g.LBB, 10), "0123456789");
}

TEST_F(ProjectTest, TempKindsOpenInMemoryAndTempFolder) {
    {
        // The number becomes part of the table name, filled up to four digits: 12 gives
        // KVLTEMP0012. The block closes this table before the next one opens.
        TProjTab t(layout, eProjectLabelTemp, 12);
        ASSERT_TRUE(t.offen);
        EXPECT_TRUE(std::filesystem::is_directory(Datei("DirTemp")));
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='KVLTEMP0012'", eTreiberTabUserTempMem), 1);
    }
    TProjTab p(layout, eProjectProjectTemp);
    ASSERT_TRUE(p.offen);
    // The table name is that of the permanent kind, so the query has to go to the in-memory
    // database to prove where it was created.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='KV6PRO'", eTreiberTabUserTempMem), 1);
    // Opening the temporary kind must not create the user's database file on the side.
    EXPECT_FALSE(std::filesystem::exists(Datei("DirZuvuzev/userlogbuch.db")));
    EXPECT_EQ(p.getDB(), p.TreiberLocal);
}

TEST_F(ProjectTest, LabelProgramSwitchesNamesFolderAndKind) {
    // SQLite creates a missing database file but not a missing folder, so the folder is made
    // before the open.
    std::filesystem::create_directories(dir_ / "ts");
    // The hook and the external path work together: the first selects the other label program, the
    // second says where its data lies. Both are set before the tables open, because names and
    // folders are worked out then.
    EinstellungenHooks().NutzeTessaro = [] { return true; };
    TVerzeichnisExtern e;
    e.TessaroPfadDaten = ordner + u"ts/";
    SetzeEinstellungenExtern(e);
    TProjTab a(layout, eProjectLabel);
    TProjTab b(layout, eProjectLabelVorlage2);
    ASSERT_TRUE(a.offen && b.offen);
    // Only the user labels move: they become TSLABELS in the external folder, while the second
    // template kind keeps its name and its database in DirDaten.
    EXPECT_TRUE(std::filesystem::exists(Datei("ts/userLabel.db")));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='TSLABELS'", eTreiberTabUserLabelExtern2), 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='KVLABELV2'", eTreiberTabLabel), 1);
    EXPECT_TRUE(std::filesystem::exists(Datei("DirDaten/label.db")));
}

// A block length beyond the block is reported and the record is kept whole, never as RecSize 0.
// A label whose block would exceed the record is refused: Add and Change answer false, the user is
// told, and neither a row nor a changed image is stored.
TEST_F(ProjectTest, LabelLengthsAndOversizedBlockIsRefused) {
    TProjTab t(layout, eProjectLabel);
    ASSERT_TRUE(t.offen);
    struct Fall { const char* name; Integer block; bool gespeichert; Integer recsize; };
    // Both ends of the permitted range and one step beyond each. RecSize is the fixed part of 3317
    // plus the block, so 60000 gives 63317; the 0 of the refused cases is not compared.
    const Fall faelle[] = {{"leer", 0, true, 3317}, {"voll", 60000, true, 63317}, {"zugross", 60001, false, 0}, {"negativ", -1, false, 0}};
    Integer nr = 0;
    for (const auto& f : faelle) {
        // Cleared for each case, so that an empty or filled list at the end of the pass speaks for
        // this label alone.
        meldungen.clear();
        t.ClearPrim();
        auto& r = t.Rec<TRecLabel>();
        r.Gruppe = "G";
        r.Name = f.name;
        r.lfdNummer = ++nr;
        r.LBlockGroesse = f.block;
        // Last byte of a full block. With a block length of 0 it lies beyond the used part and
        // does not count towards RecSize.
        r.LBB[59999] = 'E';
        EXPECT_EQ(t.AddPrim(eDBAddStd, 0), f.gespeichert) << f.name;
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVLABELS WHERE Name='" + Utf8ToString(f.name) + u"'", eTreiberTabUserLabel),
                  f.gespeichert ? 1 : 0)
            << f.name;
        if (f.gespeichert) {
            EXPECT_EQ(Scalar(u"SELECT RecSize FROM KVLABELS WHERE Name='" + Utf8ToString(f.name) + u"'", eTreiberTabUserLabel),
                      f.recsize)
                << f.name;
        }
        // A message and a stored row exclude each other: a refusal is never silent and a success
        // reports nothing.
        EXPECT_EQ(meldungen.empty(), f.gespeichert) << f.name;
    }
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVLABELS", eTreiberTabUserLabel), 2);

    // A stored label whose block grows too large: the change is refused, the row keeps its image.
    for (enumDBChangeTyp typ : {eDBChangeStd, eDBChangeFastChecked}) {
        // Reads the row again in each pass, because the refused change of the previous pass left
        // 60001 in the buffer. Row 1 is "leer", the first label stored.
        ASSERT_TRUE(t.FindByRef(1));
        t.Rec<TRecLabel>().LBlockGroesse = 60001;
        meldungen.clear();
        EXPECT_FALSE(t.ChangePrim(typ, 0));
        EXPECT_FALSE(meldungen.empty());
        // Still the fixed part alone, as when the label was added with an empty block.
        EXPECT_EQ(Scalar(u"SELECT RecSize FROM KVLABELS WHERE hrowID=1", eTreiberTabUserLabel), 3317);
    }
}

TEST_F(ProjectTest, EvaluationColumns) {
    TProjTab t(layout, eProjectAuswertung);
    ASSERT_TRUE(t.offen);
    t.ClearPrim();
    auto& r = t.Rec<TAuswertung>();
    r.Name = "WAE";
    r.Mark = 'X';
    r.Kennz = 0;
    r.ergebnis = 42;
    r.RefLBProject = 7;
    ASSERT_TRUE(t.AddPrim(eDBAddStd, 0));
    // A Kennz of 0 may arrive in the column as empty text or as NULL; the condition accepts both.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVDIPA WHERE mark='X' AND (Kennz='' OR Kennz IS NULL) AND Ergebnis=42 AND RefLBProject=7",
                     eTreiberTabUserDiplom2),
              1);
    EXPECT_EQ(AuswertungKey(&r, 5), String(u"058"));
    // The key comes out 30 characters long although the name in the record has only three.
    EXPECT_EQ(AuswertungKey(&r, 3).size(), 30u);
    EXPECT_EQ(LabelKey(&t.Rec<TRecLabel>(), 2), String());
}

// Passwords never reach the stored image; they go to the credential store, or the user is told.
TEST_F(ProjectTest, PasswordsStayOutOfTheRecord) {
    TProjTab t(layout, eProjectProject);
    ASSERT_TRUE(t.offen);
    t.ClearPrim();
    auto& r = t.Rec<TRecProject>();
    r.Name = "Geheim";
    r.autore = 0;
    ASSERT_TRUE(t.AddPrim(eDBAddStd, 0));
    // The row is added first and read back, so that the record carries the number it was given and
    // the later change meets the stored row.
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, u""));
    auto& g = t.Rec<TRecProject>();
    const Integer nr = g.autore;
    g.eqslpasswort_ = "pw-eqsl";
    g.lotwtqslpw = "pw-tqsl";
    // From here on messages can only stem from the change and the password calls, which the
    // branches below rely on.
    meldungen.clear();
    ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0));
    TBytes b = Bild(eTreiberTabUserZuvuzev, u"KV6PRO", u"Name='Geheim'");
    // Guards the index accesses that follow; an empty result of Bild would otherwise be read out
    // of range.
    ASSERT_GT(b.size(), 14600u);
    EXPECT_EQ(b[12507], 0);
    // Offset 14531 is the length byte of lotwtqslpw, so 0 means an empty field.
    EXPECT_EQ(b[14531], 0);
    // A zero length byte could still leave the characters behind it, so the whole image is
    // searched for the common start of both passwords. Passing the size keeps the search going
    // past zero bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()), b.size()).find("pw-"), std::string::npos);

    TRecProject* k = new TRecProject();
    // A fresh record that knows only the number: a password it yields must come from the store, as
    // the fields of the record are empty.
    k->autore = nr;
    String pw, fehler;
    // Whether a credential store answers depends on the machine, so the test accepts both outcomes
    // and records which one it saw.
    const bool erreichbar = ProjectPasswort(*k, ePwEqsl, pw, &fehler);
    RecordProperty("credential_store", erreichbar ? "reachable" : "unreachable");
    if (erreichbar) {
        EXPECT_EQ(pw, String(u"pw-eqsl"));
        EXPECT_TRUE(ProjectPasswort(*k, ePwLotwTqsl, pw));
        EXPECT_EQ(pw, String(u"pw-tqsl"));
        EXPECT_TRUE(meldungen.empty());
        // Setting an empty text removes the entry, as the failing lookup after it shows. It also
        // keeps the test from leaving passwords in the machine's store.
        EXPECT_TRUE(SetzeProjectPasswort(*k, ePwEqsl, u""));
        EXPECT_FALSE(ProjectPasswort(*k, ePwEqsl, pw));
        EXPECT_TRUE(SetzeProjectPasswort(*k, ePwLotwTqsl, u""));
    } else {
        // No store reachable: the user is told, nothing is kept.
        EXPECT_FALSE(fehler.empty());
        EXPECT_FALSE(meldungen.empty());
    }
    delete k;
}

// An old value in a stored image moves into the store on read and leaves the record on the next write.
TEST_F(ProjectTest, OldStoredPasswordIsMigrated) {
    auto r = std::make_unique<TRecProject>();
    r->autore = 991;
    r->OnlineLogpasswort_ = "alt";
    // The answer tells whether the value reached the store. The field may only be emptied in that
    // case, or the password would be lost.
    const bool erreichbar = PasswoerterAuslagern(*r, false);
    if (erreichbar) {
        EXPECT_TRUE(r->OnlineLogpasswort_.empty());
        String pw;
        EXPECT_TRUE(ProjectPasswort(*r, ePwOnlineLog, pw));
        EXPECT_EQ(pw, String(u"alt"));
        // Takes the entry for number 991 out again, so a later run does not find it.
        SetzeProjectPasswort(*r, ePwOnlineLog, u"");
    } else {
        EXPECT_EQ(r->OnlineLogpasswort_, "alt");  // kept in memory until the writer clears it
    }
}

TEST_F(ProjectTest, CorrectionPassesRunOnceAndNeverNested) {
    // Notes each pass as kind and pass number in the order it runs, so repeated, missing and
    // misplaced passes all show in one comparison.
    std::vector<std::pair<enumProject, int>> laeufe;
    TProjectHooks h;
    h.TabellenKorrektur = [&](enumProject a, int pass, enumTreiberTyp) {
        laeufe.emplace_back(a, pass);
        TdbTreiber* tl = nullptr;
        layout.Korrektur(eDBKorrekturClose, ProjectSet(eProjectLabel), eTreiberSQLite, tl);  // nested: returns at once
    };
    ProjectHooks() = h;
    {
        // Opened and closed with the hook already in place and without clearing the list, so a
        // pass started by this would be counted as well.
        TProjTab t(layout, eProjectLabel);
        ASSERT_TRUE(t.offen);
    }
    TdbTreiber* tl = nullptr;
    layout.Korrektur(eDBKorrekturStartImmer, ProjectSet(eProjectLabel), eTreiberSQLite, tl);
    // The second kind in this set, eProjectLabelBsp, must add no entry to the list.
    layout.Korrektur(eDBKorrekturUpdate, ProjectSet(eProjectLabel) | ProjectSet(eProjectLabelBsp), eTreiberSQLite, tl);
    layout.Korrektur(eDBKorrekturStartImmer, ProjectSet(eProjectLabelVorlage), eTreiberSQLite, tl);
    const std::vector<std::pair<enumProject, int>> erwartet = {
        {eProjectLabel, 1}, {eProjectLabel, 2}, {eProjectLabelVorlage, 1}};
    EXPECT_EQ(laeufe, erwartet);
    // The flag has to be released after the last pass, or it would keep blocking further
    // corrections.
    EXPECT_FALSE(layout.inKorrektur);

    // With quick closing switched on, an update call must skip the passes altogether.
    EinstellungenHooks().Datenbankenschnellschliessen = [] { return true; };
    laeufe.clear();
    layout.Korrektur(eDBKorrekturUpdate, ProjectSet(eProjectLabel), eTreiberSQLite, tl);
    EXPECT_TRUE(laeufe.empty());
}

}  // namespace
