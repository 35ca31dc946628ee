// kv-test-lock: keyring
// Export settings, per-logbook service settings, folder-list entries and the passwords of the
// further web services.
#include "test_projects_rec_fixture.h"

#include "foundation/folder_list.h"
#include "platform/sys/credentials.h"

using namespace rectest;

namespace {

// Checks export and web service settings together with the three places they are kept in: the
// project record, the global folder list and the system's credential store. Setters run on
// logbooks and evaluations, and the tests then look at record bytes, list lines or store entries
// before reading back through the getters. Entries outside the record carry the logbook number
// autore in their key, so that number must be set before the first access. The fixture gives each
// test a fresh folder list, which makes line counts meaningful.
class ExportSettingsTest : public ProjectRecTest {
protected:
    // The base class sets up the project tables first; the empty list then replaces whatever the
    // global held, so Count() starts at 0.
    void SetUp() override {
        ProjectRecTest::SetUp();
        Verzeichnisse().DatVerzeichnisse = std::make_unique<TStringList>();
    }
    // Undoes SetUp in reverse order. The list is global and would otherwise carry its lines into
    // later tests of the same process.
    void TearDown() override {
        Verzeichnisse().DatVerzeichnisse.reset();
        ProjectRecTest::TearDown();
    }
    // Dereferences the global pointer, so it may be used only between SetUp and TearDown.
    static TStringList& Liste() { return *Verzeichnisse().DatVerzeichnisse; }
    // Compares whole lines, so a key with nothing after the colon matches just an emptied entry
    // and not one that still has a value.
    static bool HatZeile(const String& z) {
        for (Integer i = 0; i < Liste().Count(); ++i)
            if (Liste().Get(i) == z) return true;
        return false;
    }
};

TEST_F(ExportSettingsTest, ExportSettingsOfLogbookAndEvaluationAtTheirOffsets) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    // The same calls run on both kinds, because the two records have different layouts behind the
    // same accessors.
    for (TdbProjectBase* o : {&p, &d}) {
        o->setExportart(4);
        o->setExportdatei(u"/home/dl1abc/export.adi");
        // 45000 is above 32767, so it comes back right only if the field is read as an unsigned
        // 16-bit number.
        o->setExportletztvon(45000);
        // The field holds two characters; the third is dropped, and the getter returns NR as well.
        o->setExportqslsszuN(u"NRX");
        o->setExportqslcomment4(true);
        o->setExportft4varasubmode(true);
        o->setExportStationcallsignZusatz(u"/P");
        o->set_exportqslnicht(u'\u00D6');
        o->setcexportnormalsent(u'Y');
        o->setExportnachAdresse(u"eine.sehr.lange.adresse@beispiel-server.example.org");  // 45 characters
    }
    const Byte* b = Bytes(&p.neuRecProject());
    EXPECT_EQ(b[3114], 4);
    EXPECT_EQ(TextBei(b, 10942), "/home/dl1abc/export.adi");
    EXPECT_EQ(b[12439] | b[12440] << 8, 45000);
    EXPECT_EQ(TextBei(b, 14384), "NR");
    EXPECT_EQ(b[14647], 1);
    EXPECT_EQ(b[14583], 0);  // inverted
    EXPECT_EQ(TextBei(b, 14574), "/P");
    // The character is stored as one byte of the ANSI code page, where U+00D6 is 0xD6.
    EXPECT_EQ(b[12555], 0xD6);
    EXPECT_EQ(b[14263], 'Y');
    // A logbook splits the address over two fields: the first 30 characters here, the other 21 in
    // the field at 14347.
    EXPECT_EQ(TextBei(b, 14314), "eine.sehr.lange.adresse@beispi");
    EXPECT_EQ(TextBei(b, 14347), "el-server.example.org");
    const Byte* a = Bytes(&d.neuRecAuswertung());
    EXPECT_EQ(a[10103], 4);
    EXPECT_EQ(TextBei(a, 10104), "/home/dl1abc/export.adi");
    EXPECT_EQ(TextBei(a, 12104), "NR");
    EXPECT_EQ(a[12115], 1);
    EXPECT_EQ(a[12114], 0);
    EXPECT_EQ(a[10813], 0xD6);
    EXPECT_EQ(a[12041], 'Y');
    // An evaluation has one field long enough for the whole address.
    EXPECT_EQ(TextBei(a, 12043), "eine.sehr.lange.adresse@beispiel-server.example.org");
    for (TdbProjectBase* o : {&p, &d}) {
        // The getter hides the difference in storage: for a logbook it joins both parts again.
        EXPECT_EQ(o->exportnachadresse(), u"eine.sehr.lange.adresse@beispiel-server.example.org");
        EXPECT_TRUE(o->exportft4varasubmode());
        o->setExportft4varasubmode(false);
        EXPECT_FALSE(o->exportft4varasubmode());
        EXPECT_EQ(o->_exportqslnicht(), u'\u00D6');
        EXPECT_EQ(o->exportqslsszuN(), u"NR");
    }
    // False is stored as 255, so both records now show the other half of the inverted flag. A
    // zeroed record reads as true.
    EXPECT_EQ(b[14583], 255);
    EXPECT_EQ(a[12114], 255);

    TdbProjectBase l(eProjectLabel, 0, eTreiberSQLite);
    // A label design has no export settings: the setter does nothing and the getters give 0 or an
    // empty text.
    l.setExportart(3);
    EXPECT_EQ(l.Exportart(), 0);
    EXPECT_EQ(l.exportnachadresse(), u"");
}

TEST_F(ExportSettingsTest, PerLogbookSettings) {
    TdbProjectBase p(eProjectProjectTemp, 0, eTreiberSQLite);
    p.setEqslnurneu(true);
    p.seteqslordner(u"Inbox");
    p.setOnlineLognurletzte(true);
    p.setlotwtqsllocation(u"Heimatstandort");
    p.setQSLLabelEMail(u"eMail-Karte");
    p.setAbgleichnachimport(true);
    p.setLogcheckart(2);
    p.setExternADIFLogSperren(true);
    const Byte* b = Bytes(&p.neuRecProject());
    EXPECT_EQ(b[12549], 1);
    EXPECT_EQ(TextBei(b, 12578), "Inbox");
    // This flag is inverted as well: true was set and the byte is 0, so an untouched logbook also
    // reads as true.
    EXPECT_EQ(b[14188], 0);
    EXPECT_EQ(TextBei(b, 12673), "Heimatstandort");
    EXPECT_EQ(TextBei(b, 14224), "eMail-Karte");
    EXPECT_EQ(b[4877], 1);
    EXPECT_EQ(b[4837], 2);
    EXPECT_EQ(b[14409], 1);
    EXPECT_TRUE(p.OnlineLognurletzte());

    // The eQSL folder of an evaluation is the active logbook's; the other settings are not served.
    Aktiv().seteqslordner(u"Archiv");
    // Set to true on the active logbook so that the false read from the evaluation shows that this
    // setting is not forwarded.
    Aktiv().setEqslnurneu(true);
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    EXPECT_EQ(d.eqslordner(), u"Archiv");
    EXPECT_FALSE(d.eqslnurneu());
}

TEST_F(ExportSettingsTest, FurtherServicesUseFolderListEntriesOfTheLogbookNumber) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    // The number becomes the end of the folder-list keys, as in WebDB2SP3 for logbook 3.
    p.neuRecProject().autore = 3;
    p.setwebdbspezial(eExternWebDBQRZ, u"dl1abc");
    p.setwebdbspezial(eExternWebDBEQSL, u"nick");
    p.setwebdbqsosince(eExternWebDBEQSL, u"2020-01-01");
    p.setwebdbqsosince(eExternWebDBOnlineLog, u"2021-02-02");
    p.setwebdbqsosince(eExternWebDB5, u"2022-03-03");
    p.setwebdbqsosince(eExternWebDBLotW, u"2023-04-04");
    // This service has no place for the value, so the call must leave no trace.
    p.setwebdbspezial(eExternWebDBBildertausch, u"nichts");
    EXPECT_TRUE(HatZeile(u"WebDB2SP3:dl1abc"));
    EXPECT_TRUE(HatZeile(u"WebDBEQSLQS3:2020-01-01"));
    EXPECT_TRUE(HatZeile(u"WebDBOLQS3:2021-02-02"));
    EXPECT_TRUE(HatZeile(u"WebDB5QS3:2022-03-03"));
    // Of the seven calls four made a line, two went into record fields, checked next, and one was
    // dropped.
    EXPECT_EQ(Liste().Count(), 4);
    EXPECT_EQ(TextBei(&p.neuRecProject(), 12486), "nick");
    EXPECT_EQ(TextBei(&p.neuRecProject(), 12662), "2023-04-04");
    EXPECT_EQ(p.webdbspezial(eExternWebDBQRZ), u"dl1abc");
    EXPECT_EQ(p.webdbqsosince(eExternWebDB5), u"2022-03-03");
    EXPECT_EQ(p.webdbqsosince(eExternWebDBEQSL), u"2020-01-01");
    EXPECT_EQ(p.webdbspezial(eExternWebDBDCL), u"");

    // With another number the keys change too, so the lines written for logbook 3 no longer belong
    // to this object.
    p.neuRecProject().autore = 12;
    p.setExternADIFStationCall(1, u"DL1ABC");
    p.setExternADIFStationCall(3, u"DL1ABC/P");
    p.setExternADIFStationCall(4, u"DA0XYZ");
    // 7 is outside the range of calls and is ignored.
    p.setExternADIFStationCall(7, u"NIE");
    // The key is the call's number 4 followed by the logbook number 12, while call 3 has a field
    // in the record.
    EXPECT_TRUE(HatZeile(u"EXASC412:DA0XYZ"));
    EXPECT_EQ(TextBei(&p.neuRecProject(), 14599), "DL1ABC/P");
    const struct {
        Integer nr;
        const char16_t* call;
    } faelle[] = {{1, u"DL1ABC"}, {2, u"DL1ABC"}, {3, u"DL1ABC/P"}, {4, u"DA0XYZ"}, {5, u"DL1ABC"}, {0, u"DL1ABC"}, {7, u"DL1ABC"}};
    // Numbers without a call of their own, here 2 and 5, and numbers out of range, here 0 and 7,
    // fall back to call 1.
    for (const auto& f : faelle) EXPECT_EQ(p.ExternADIFStationCall(f.nr), f.call) << f.nr;
}

TEST_F(ExportSettingsTest, EvaluationAnswersOnlyItsOwnServiceMarks) {
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    // Written directly into the evaluation's record, to show that the mark is read from there and
    // not from a logbook.
    d.neuRecAuswertung().cexportlotwsent = 'L';
    EXPECT_EQ(d.webdbexportsent(eExternWebDBLotW), u'L');
    EXPECT_EQ(d.webdbcall(eExternWebDBEQSL), u"");
    EXPECT_EQ(d.webdbpasswort(eExternWebDBClubLog), u"");
    EXPECT_EQ(d.webdbauto(eExternWebDBEQSL), eWebdbAutoNicht);
    EXPECT_EQ(d.webdbspezial(eExternWebDBQRZ), u"");
    // Asking for settings must not create lines in the folder list.
    EXPECT_EQ(Liste().Count(), 0);
}

TEST_F(ExportSettingsTest, FurtherServicePasswordsLiveInTheCredentialStore) {
    String fehler, pw;
    // Finds out whether the credential store can be used at all. A missing entry with an empty
    // error text counts as reachable; an error text means the store did not answer. LookupPassword
    // runs first, so the text is filled in before it is tested.
    const bool erreichbar = LookupPassword(u"Korvane", u"Projekt 0 probe", pw, &fehler) || fehler.empty();
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    // The number is part of the entry name in the store, which outlives the test. The number of a
    // real logbook would have its passwords overwritten here.
    p.neuRecProject().autore = 90417;
    Liste().Add(u"WebDB1PW90417:alt-clublog");
    if (!erreichbar) {
        // The old value is still read, stays where it is, and no new one is kept.
        EXPECT_EQ(p.webdbpasswort(eExternWebDBClubLog), u"alt-clublog");
        // Without the store the setter refuses and reports it through a message instead of falling
        // back to the folder list.
        EXPECT_FALSE(p.setwebdbpasswort(eExternWebDBQRZ, u"x"));
        EXPECT_FALSE(meldungen.empty());
        return;
    }
    // The first read finds the old line, moves its value into the store and still returns it.
    EXPECT_EQ(p.webdbpasswort(eExternWebDBClubLog), u"alt-clublog");
    EXPECT_TRUE(HatZeile(u"WebDB1PW90417:"));  // moved out of the folder list
    // The line is empty by now, so this second read has to be answered by the store.
    EXPECT_EQ(p.webdbpasswort(eExternWebDBClubLog), u"alt-clublog");
    ASSERT_TRUE(p.setwebdbpasswort(eExternWebDB4, u"geheim-4"));
    EXPECT_EQ(p.webdbpasswort(eExternWebDB4), u"geheim-4");
    // The new password must not appear in any line of the folder list.
    for (Integer i = 0; i < Liste().Count(); ++i) EXPECT_EQ(Liste().Get(i).find(u"geheim"), String::npos);
    // Entries are named after the logbook number and the service key.
    EXPECT_TRUE(LookupPassword(u"Korvane", u"Projekt 90417 WebDB4PW", pw));
    // An empty password clears the value; doing so for both services keeps the test from leaving
    // its passwords in the store.
    ASSERT_TRUE(p.setwebdbpasswort(eExternWebDB4, u""));
    ASSERT_TRUE(p.setwebdbpasswort(eExternWebDBClubLog, u""));
    EXPECT_EQ(p.webdbpasswort(eExternWebDBClubLog), u"");
    EXPECT_FALSE(p.setwebdbpasswort(eExternWebDBBildertausch, u"x"));
}

}  // namespace
