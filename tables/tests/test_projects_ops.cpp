// kv-test-lock: keyring
// Project operations on real SQLite tables: suspicious saves in the protocol, the finders, the
// nine table slots, notes of award evaluations and label designs, record copies, rename and
// delete of logbooks, and the entry-field layout.
#include "test_projects_ops_fixture.h"

#include "core/settings/setups.h"
#include "platform/sys/credentials.h"
#include "foundation/dates.h"
#include "tables/columns/field_read.h"
#include "tables/projects/qsl_via.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"

#include <algorithm>
#include <cstring>

namespace {

using ProjectOpsCases = ProjectOpsTest;

TEST_F(ProjectOpsCases, SuspiciousSavesLeaveProtocolLinesAndStillWrite) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.Clear();
    p.setName(u"Leer");
    ASSERT_TRUE(p.Add(u"vonTest1"));
    EXPECT_NE(Protokoll().find("projectadd leer vonTest1"), std::string::npos);

    // Number 0 and an empty name: both lines, in this order, before the write is tried (a row
    // without its number cannot be named, so the table refuses it and nothing else changes).
    const Integer nr = p.autore();
    p.neuRecProject().autore = 0;
    p.setName(u"");
    p.setBemerkung(u"trotzdem");
    p.Change(eDBChangeStd, u"vonTest2");
    const std::string t = Protokoll();
    const size_t null = t.find("projectchange 0 vonTest2");
    const size_t leer = t.find("projectchange leer vonTest2");
    ASSERT_NE(null, std::string::npos);
    ASSERT_NE(leer, std::string::npos);
    EXPECT_LT(null, leer);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 1);

    // An empty name with a number: the line, and the row is written.
    p.neuRecProject().autore = nr;
    EXPECT_TRUE(p.Change(eDBChangeStd, u"vonTest4"));
    EXPECT_NE(Protokoll().find("projectchange leer vonTest4"), std::string::npos);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='trotzdem' AND hrowID=" + IntToStr(nr)), 1);

    // A proper name leaves no line.
    p.setName(u"Richtig");
    ASSERT_TRUE(p.Change(eDBChangeStd, u"vonTest3"));
    EXPECT_EQ(Protokoll().find("vonTest3"), std::string::npos);
}

TEST_F(ProjectOpsCases, FindersServeOnlyTheirKinds) {
    const Integer a = NeuesLog(u"A");
    const Integer b = NeuesLog(u"B");
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(b));
    EXPECT_EQ(p.Name(), u"B");
    // A miss keeps the record and the unsaved changes of the working image.
    p.setBemerkung(u"ungespeichert");
    EXPECT_FALSE(p.FindeNr(a + b + 10));
    EXPECT_EQ(p.Name(), u"B");
    EXPECT_EQ(p.Bemerkung(), u"ungespeichert");
    // The saved remark must land in row b: a miss may move neither the image nor the row that
    // Change writes to.
    ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    EXPECT_EQ(Scalar(u"SELECT hrowID FROM KV6PRO WHERE Bemerkung='ungespeichert'"), b);
    EXPECT_FALSE(p.FindeGruppeName(u"QSL", u"B", 0));

    NeuesLabel(eProjectLabel, "QSL", "Standard", 0);
    // Group and name are the same as in the row above; the running number alone tells them apart,
    // and the text FOLGE shows which row was read.
    NeuesLabel(eProjectLabel, "QSL", "Standard", 1, "FOLGE");
    TdbProject l(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    // Labels are keyed by group, name and running number, so FindeNr refuses them, just as
    // FindeGruppeName refuses logbooks.
    EXPECT_FALSE(l.FindeNr(1));
    ASSERT_TRUE(l.FindeGruppeName(u"QSL", u"Standard", 1));
    EXPECT_EQ(Integer(l.neuRecLabel().lfdNummer), 1);
    EXPECT_EQ(l.neuRecLabel().LL.Zuvuzevprogramm, std::string_view("FOLGE"));
    ASSERT_TRUE(l.FindeGruppeName(u"QSL", u"Standard", 0));
    EXPECT_EQ(Integer(l.neuRecLabel().lfdNummer), 0);
}

TEST_F(ProjectOpsCases, SlotsFollowClearNaechsteAndTheSavedCopy) {
    NeuesLog(u"A");
    const Integer b = NeuesLog(u"B");
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.Erste(1, eDBLimitAll, String()));
    // The slots get the values 1 to 9, whose sum is 45. One lost slot lowers the sum and a cleared
    // object gives 0, so a single number covers the nine.
    auto fuelle = [&p] {
        p.setLogitemindex(1); p.setLogVorauswahlitemindex(2); p.setLogAuswahlitemindex(3);
        p.setLogEingereichtitemindex(4); p.setLogBestaetigtitemindex(5); p.setLogGesperrtitemindex(6);
        p.setLog2itemindex(7); p.setQsoitemindex(8); p.setQso2itemindex(9);
    };
    auto summe = [&p] {
        return p.getLogitemindex() + p.getLogVorauswahlitemindex() + p.getLogAuswahlitemindex() +
               p.getLogEingereichtitemindex() + p.getLogBestaetigtitemindex() + p.getLogGesperrtitemindex() +
               p.getLog2itemindex() + p.getQsoitemindex() + p.getQso2itemindex();
    };
    fuelle();
    ASSERT_TRUE(p.FindeNr(b));
    EXPECT_EQ(summe(), 45);  // a find keeps them
    p.SaveLogIndexe();
    // Clear empties the nine slots as well, therefore SaveLogIndexe has to come first; its copy is
    // not touched by Clear and ResetLogIndexe brings it back.
    p.Clear();
    EXPECT_EQ(summe(), 0);
    p.ResetLogIndexe();
    EXPECT_EQ(p.getQso2itemindex(), 9);
    EXPECT_EQ(summe(), 45);
    // FindeNr has left the object on B, the last record. Going back to the first gives Naechste
    // one successful step, after which the next step has nowhere to go.
    ASSERT_TRUE(p.Erste(1, eDBLimitAll, String()));
    fuelle();
    ASSERT_TRUE(p.Naechste(false, true));
    EXPECT_EQ(summe(), 0);
    fuelle();
    EXPECT_FALSE(p.Naechste(false, true));
    EXPECT_EQ(summe(), 45);  // a failed move keeps them
}

TEST_F(ProjectOpsCases, NotesOfAwardsAndLabels) {
    TdbProject d(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    d.Clear();
    d.setName(u"DXCC");
    ASSERT_TRUE(d.Add(u"test"));
    EXPECT_EQ(d.getNotiz(), u"");
    // The second argument true has the owner saved with the new link, and the return value is the
    // number of the note. Below, the second object passes false: the link stays n, so its owner
    // row has nothing new to store.
    const Integer n = d.setNotiz(u"Zeile 1\r\nZeile 2", true);
    ASSERT_GT(n, 0);
    EXPECT_EQ(d.NotizRef(), n);
    EXPECT_EQ(d.getNotiz(), u"Zeile 1\r\nZeile 2");
    // The owner was saved with the link; a second text reuses the note record.
    {
        TdbProject e(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(e.FindeNr(d.autore()));
        EXPECT_EQ(e.NotizRef(), n);
        EXPECT_EQ(e.setNotiz(u"neu", false), n);
        EXPECT_EQ(e.getNotiz(), u"neu");
    }
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVDIPAN", eTreiberTabUserDiplom2), 1);

    NeuesLabel(eProjectLabel, "QSL", "Standard", 0);
    TdbProject l(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(l.FindeGruppeName(u"QSL", u"Standard", 0));
    const Integer ln = l.setNotiz(u"Etikettnotiz", false);
    ASSERT_GT(ln, 0);
    EXPECT_EQ(l.getNotiz(), u"Etikettnotiz");

    TdbProject log(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // Logbooks have no notes: the setter returns 0, the same value as on failure, and the getter
    // an empty text.
    EXPECT_EQ(log.setNotiz(u"x", true), 0);
    EXPECT_EQ(log.getNotiz(), u"");
}

TEST_F(ProjectOpsCases, FailedNoteAddKeepsTheOldLink) {
    TdbProject d(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    d.Clear();
    d.setName(u"WAE");
    ASSERT_TRUE(d.Add(u"test"));
    // No note has this number, so setNotiz cannot reuse one and has to add a new record, which is
    // the step the trigger below blocks.
    d.setNotizRef(4711);  // points to a note that cannot be read now
    ASSERT_TRUE(d.Change(eDBChangeStd, u"test"));
    // The object is needed for its side effect: the trigger can be created once the note table
    // exists, and not before.
    TdbProject offen(eProjectAuswertungNotiz, 0, eDBFlushNein, eTreiberSQLite);  // opens the note table
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserDiplom2);
    c->ExecSQL(u"CREATE TRIGGER keine_notiz BEFORE INSERT ON KVDIPAN BEGIN SELECT RAISE(ABORT, 'voll'); END;");
    meldungen.clear();
    EXPECT_EQ(d.setNotiz(u"geht nicht", true), 0);
    EXPECT_EQ(d.NotizRef(), 4711);
    EXPECT_FALSE(meldungen.empty());
    TdbProject e(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(e.FindeNr(d.autore()));
    // A fresh object reads the stored row, which must still hold the old link. Had the owner been
    // saved with a new link before the note was stored, the old one would be lost on disk.
    EXPECT_EQ(e.NotizRef(), 4711);
}

TEST_F(ProjectOpsCases, CopyRenameDeleteLogbooks) {
    const Integer a = NeuesLog(u"Original");
    TdbProject quelle(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(quelle.FindeNr(a));
    // The new remark stays unsaved in the source. The query below finds it in the copy's row, so
    // copyFrom takes the working image and not the stored row.
    quelle.setBemerkung(u"Bemerkung A");

    // wie 0: a new record with its own number.
    TdbProject kopie(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(kopie.copyFrom(&quelle, 0, u"test"));
    const Integer k = kopie.autore();
    EXPECT_GT(k, a);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='Bemerkung A' AND hrowID=" + IntToStr(k)), 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE hrowID=" + IntToStr(a)), 1);

    // Rename the copy.
    kopie.setName(u"Kopie");
    ASSERT_TRUE(kopie.Change(eDBChangeStd, u"test"));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Name='Kopie' AND hrowID=" + IntToStr(k)), 1);

    // wie 1: only the buffer; wie 2: over the current record, which keeps its number.
    quelle.setBemerkung(u"Bemerkung B");
    ASSERT_TRUE(kopie.copyFrom(&quelle, 1, u"test"));
    EXPECT_EQ(kopie.Bemerkung(), u"Bemerkung B");
    // The number is not copied. If it were, the object would stand for row a, and the copy with 2
    // further down would overwrite the original.
    EXPECT_EQ(kopie.autore(), k);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='Bemerkung B'"), 0);
    ASSERT_TRUE(kopie.copyFrom(&quelle, 2, u"test"));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='Bemerkung B' AND hrowID=" + IntToStr(k)), 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 2);

    // Between kinds nothing is copied.
    TdbProject label(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    // Logbook and label records have different layouts, so a copy between them is refused; a null
    // source is refused too.
    EXPECT_FALSE(label.copyFrom(&quelle, 1, u"test"));
    EXPECT_FALSE(kopie.copyFrom(nullptr, 1, u"test"));

    // Delete the copy.
    ASSERT_TRUE(kopie.FindeNr(k));
    EXPECT_TRUE(kopie.Loesche());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 1);
    EXPECT_FALSE(kopie.FindeNr(k));
}

TEST_F(ProjectOpsCases, LabelRecordsCopyWholeAndOnlyForLabels) {
    NeuesLabel(eProjectLabel, "QSL", "Standard", 0);
    TdbProject l(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(l.FindeGruppeName(u"QSL", u"Standard", 0));
    // The argument is what comes back when the object is no label: further down a logbook returns
    // the 99 it was given.
    TRecLabel r = l.getRecLabel(TRecLabel{});
    EXPECT_EQ(r.Name, std::string_view("Standard"));
    r.Name = "Andere";
    // setRecLabel replaces both images, so the new name is in iRecLabel at once, without a call to
    // Change.
    l.setRecLabel(r);
    EXPECT_EQ(l.Name(), u"Andere");
    EXPECT_EQ(l.iRecLabel().Name, std::string_view("Andere"));

    TdbProject log(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    TRecLabel leer{};
    leer.lfdNummer = 99;
    EXPECT_EQ(Integer(log.getRecLabel(leer).lfdNummer), 99);
    log.setRecLabel(r);
    EXPECT_EQ(log.Name(), u"");
}

TEST_F(ProjectOpsCases, WithoutDriverNothingIsWritten) {
    TdbProject x(static_cast<enumProject>(12), 0, eDBFlushJa, eTreiberSQLite);
    EXPECT_FALSE(x.Add(u"test"));
    EXPECT_FALSE(x.Change(eDBChangeStd, u"test"));
    EXPECT_FALSE(x.Loesche());
    EXPECT_EQ(x.getFlush(), eDBFlushJa);
    x.setFlush(eDBFlushNein);
    EXPECT_EQ(x.getFlush(), eDBFlushNein);
}

TEST_F(ProjectOpsCases, EntryFieldLayoutCodes) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    const struct {
        enumLEFelderLayout e;
        Byte code;
    } faelle[] = {{eLEFelderLayoutEasy, 1}, {eLEFelderLayoutKlein, 2}, {eLEFelderLayoutTabs, 3}, {eLEFelderLayoutMax, 0}};
    for (const auto& f : faelle) {
        p.SetLEFelderLayout(f.e);
        EXPECT_EQ(p.neuRecProject().LogVorgabe.LogEditorLayout_b, f.code);
        EXPECT_EQ(p.GetLEFelderLayout(), f.e);
    }
    // Code 7 belongs to none of the layouts and is read as Max, which also has code 0, the value
    // of an empty record.
    p.neuRecProject().LogVorgabe.LogEditorLayout_b = 7;
    EXPECT_EQ(p.GetLEFelderLayout(), eLEFelderLayoutMax);

    // An award evaluation reads and writes the active logbook's presets.
    NeuesLog(u"Aktiv");
    TdbProject d(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    d.SetLEFelderLayout(eLEFelderLayoutTabs);
    EXPECT_EQ(oProjecte->getAktProject()->neuRecProject().LogVorgabe.LogEditorLayout_b, 3);
    EXPECT_EQ(d.GetLEFelderLayout(), eLEFelderLayoutTabs);
}

TEST_F(ProjectOpsCases, QsoTablesWorkThroughTheProjectView) {
    // InitDatQSO and DoneDatQSO enclose an inner block, so that the project and the QSO table are
    // destroyed before the QSO module is released. Inside it the table is declared after the
    // project, whose view it uses, and is therefore destroyed first.
    InitDatQSO();
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Mit QSOs"));
        const Integer nr = p.autore();
        TQSOProjekt& sicht = p.QSOSicht();
        EXPECT_EQ(sicht.getAutore(), nr);
        EXPECT_EQ(sicht.DateiTyp(), 9);
        ASSERT_GE(sicht.Feldliste().size(), 56u);
        EXPECT_EQ(sicht.Feldliste()[0].FeldName, u"Call");
        EXPECT_EQ(sicht.Feldliste()[0].keylen, 14);
        // The view's own field test answers what the list answers, and the list stays one object.
        const std::vector<TQSOLBFeld>* liste = &sicht.Feldliste();
        // The inner nr is a field number and hides the logbook number. 0 has to answer false
        // although reserved rows carry it as their number; 0 to 255 covers what a Byte can hold.
        for (Integer nr = 0; nr < 256; ++nr)
            EXPECT_EQ(sicht.FeldlisteHat(nr), nr > 0 && std::any_of(liste->begin(), liste->end(), [nr](const TQSOLBFeld& f) {
                                                  return f.Wert == nr;
                                              })) << nr;
        EXPECT_EQ(&sicht.Feldliste(), liste);

        TdbQSO t(&sicht, eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(t.istOffen());
        EXPECT_EQ(p.getLogitemindex(), 1);  // the layout remembered its slot in the object
        EXPECT_EQ(sicht.getItemindex(eQSOLKV3), 1);
        t.Clear();
        // Values are set by field number: 2 is the call sign, 1 the date and 28 the start time.
        t.LbSet(2, u"DL1ABC");
        t.LbSet(1, u"24.12.2023");
        t.LbSet(28, u"18:05");
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
        // The QSO table is named like the data file without its ending, so the number is padded to
        // five digits here as well.
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM LB6" + String(5 - IntToStr(nr).size(), u'0') + IntToStr(nr)), 1);
        EXPECT_EQ(p.ZuvuzevAnzahl(), 1);  // the counter went into the project record
        TdbProject q(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // The count is read back through another object to show that Add wrote it to the project
        // row and not just to the object in memory.
        ASSERT_TRUE(q.FindeNr(nr));
        EXPECT_EQ(q.ZuvuzevAnzahl(), 1);
        p.setQsoitemindex(3);
        EXPECT_EQ(sicht.getItemindex(eQSOQKV3), 3);
        EXPECT_EQ(sicht.getItemindex(eQSOLDXAW), 0);
    }
    DoneDatQSO();
}

// An award evaluation builds its list anew on each read: the view's field test follows a list
// changed between two questions, while a logbook's answers stay those of its list.
TEST_F(ProjectOpsCases, TheViewsFieldTestFollowsAChangedList) {
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.setName(u"Diplom");
    TLBFeld l[100]{};
    l[0].Wert = 200;
    a.setLBFelder(l);
    ASSERT_TRUE(a.Add());
    TQSOProjekt& sicht = a.QSOSicht();
    EXPECT_TRUE(sicht.FeldlisteHat(200));
    EXPECT_FALSE(sicht.FeldlisteHat(201));
    l[0].Wert = 201;
    a.setLBFelder(l);
    ASSERT_TRUE(a.Change(eDBChangeStd));
    EXPECT_FALSE(sicht.FeldlisteHat(200));
    EXPECT_TRUE(sicht.FeldlisteHat(201));
    std::bitset<256> n;
    sicht.FeldlisteNummern(n);
    EXPECT_TRUE(n.test(201));
    EXPECT_FALSE(n.test(200));

    TdbProject p(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
    TLBFeld k[100]{};
    k[0].Wert = 2;
    k[1].Wert = 44;
    p.setLBFelder(k);
    for (Integer nr = 0; nr < 256; ++nr) {
        // 60 entries are searched, the 50 of the first list array and the 10 of the second. The
        // unused ones hold 0, which is why nr > 0 is part of the expected value.
        const TLBFeld* liste = p.getLBFelderP(false);
        const bool hat = nr > 0 && std::any_of(liste, liste + 60, [nr](const TLBFeld& f) { return f.Wert == nr; });
        EXPECT_EQ(p.QSOSicht().FeldlisteHat(nr), hat) << nr;
    }
}

// The view answers the project's own kind, the names of the visible extra fields and the
// project's field indexes; a QSO table opened through it uses them.
TEST_F(ProjectOpsCases, ProjectViewKindExtraFieldsAndIndexes) {
    ToSetups* vorher = oSetups;
    ToSetups setups;
    // The global setup pointer is turned to a local object, so the names of the extra fields do
    // not depend on real settings; the last line puts the former pointer back.
    oSetups = &setups;
    ToSetupZusatzfelder& z = *setups.getZusatzfelder();
    z.M[1].Name = u"Pfad";
    z.M[1].vis = true;
    z.M[6].Name = u"Sechs";
    z.M[6].vis = true;
    z.M[7].Name = u"Sieben";  // not visible
    z.M[10].Name = u"Zehn";
    z.M[10].vis = true;
    z.L[1].Name = u"Liste";
    z.L[1].vis = true;
    InitDatQSO();
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Zusatz"));
        TQSOProjekt& sicht = p.QSOSicht();
        EXPECT_EQ(sicht.GetTyp(), eProjectProject);
        // The extra fields do not have consecutive numbers: 51 reads M[1] and 56 reads M[6], but
        // 82 reads M[10]. Counting back from 82, M[7] is 79; it has a name but is hidden, so the
        // answer is empty.
        const struct {
            Integer nr;
            const char16_t* name;
        } faelle[] = {{51, u"Pfad"}, {56, u"Sechs"}, {79, u""}, {82, u"Zehn"}, {60, u""}, {50, u""}, {57, u""}};
        for (const auto& f : faelle) EXPECT_EQ(sicht.ZusatzfeldName(f.nr), f.name) << f.nr;
        EXPECT_EQ(sicht.GlobCNr2Feldname(51), u"Pfad");
        for (Integer nr : {1, 3, 28, 51}) EXPECT_EQ(sicht.GlobCNr2Feldindex(nr), p.GlobCNr2Feldindex(nr)) << nr;

        // A QSO table opened through the view: conditions on the extra field name its column.
        TdbQSO t(&sicht, eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(t.istOffen());
        const TQSOProjekt* fest = t.getdbProjectFest();
        ASSERT_EQ(fest, &sicht);
        EXPECT_EQ(fest->GetTyp(), eProjectProject);
        const String bed = ToMatchQSO().ErstelleSQL(51, eMatchNichtLeer, String(), fest, false, eStrNoTest);
        EXPECT_NE(bed.find(u"Pfad"), String::npos) << StringToUtf8(bed);
        // A hidden extra field gives an empty condition instead of SQL on a column the user cannot
        // see.
        EXPECT_EQ(ToMatchQSO().ErstelleSQL(79, eMatchNichtLeer, String(), fest, false, eStrNoTest), u"");

        for (enumProject art : {eProjectLabel, eProjectLabelVorlage, eProjectLabelBsp, eProjectLabelTemp, eProjectAuswertung}) {
            TdbProject l(art, 0, eDBFlushNein, eTreiberSQLite);
            EXPECT_EQ(l.QSOSicht().GetTyp(), art) << static_cast<int>(art);
        }
    }
    DoneDatQSO();
    oSetups = vorher;
}

// The QSL route of a QSO comes from the active logbook's QSL-via table.
TEST_F(ProjectOpsCases, QslRouteFromTheActiveLogbooksQslViaTable) {
    InitDatQSO();
    {
        const Integer nr = NeuesLog(u"Via");
        ASSERT_TRUE(oProjecte->setAktProject(nr, false));
        TdbProject* akt = oProjecte->getAktProject();
        ASSERT_NE(akt, nullptr);
        const Integer tag = Dates().DMYtoDate(1, 2, 2021);
        {
            // The table object lives in its own block, so it is destroyed before the lookup reads
            // the QSL-via table of the active logbook.
            TdbQSO via(&akt->QSOSicht(), eQSOQSLviaKv2, eDBFlushNein, eTreiberSQLite);
            ASSERT_TRUE(via.istOffen());
            TQSLvia r;
            r.qvCall = AnsiString("DL1ABC");
            r.qvDatum = tag;
            r.qvZeit = 3600;
            r.qvQSL_via = AnsiString("DL9XYZ");
            via.setRec(r);
            ASSERT_TRUE(via.Add(eDBChangeFast, false));
        }
        EXPECT_EQ(QSLviaZuQSO(u"DL1ABC", tag, 3600, false), u"DL9XYZ");
        // 3660 lies 60 above the stored time 3600. The same call sign and day are not enough, the
        // time has to match too.
        EXPECT_EQ(QSLviaZuQSO(u"DL1ABC", tag, 3660, false), u"");
    }
    DoneDatQSO();
}

TEST_F(ProjectOpsCases, CopyLeavesTheSourcePasswordsWhereTheyAre) {
    String fehler, pw;
    // A lookup that fails without an error text means that the entry does not exist, which is fine
    // here. With an error text the key store cannot be used, and the test stops because the later
    // steps depend on it.
    ASSERT_TRUE(LookupPassword(u"Korvane", u"Projekt 0 probe", pw, &fehler) || fehler.empty())
        << "needs the Secret Service (run inside scripts/with-keyring.sh)";
    const Integer a = NeuesLog(u"Mit Passwort");
    {
        TdbProject q(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.FindeNr(a));
        ASSERT_TRUE(q.setwebdbpasswort(eExternWebDBEQSL, u"geheim-kopie"));
        ASSERT_TRUE(q.Change(eDBChangeStd, u"test"));
        TdbProject kopie(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(kopie.copyFrom(&q, 0, u"test"));
        EXPECT_NE(kopie.autore(), a);
    }
    // Both earlier objects are gone at this point, so the password is not taken from their memory.
    // Copying must not move or delete the entry that belongs to row a.
    TdbProject q(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindeNr(a));
    EXPECT_EQ(q.webdbpasswort(eExternWebDBEQSL), u"geheim-kopie");
    // The key store is not part of the test's tables, so the entry is emptied at the end.
    q.setwebdbpasswort(eExternWebDBEQSL, u"");
}

}  // namespace
