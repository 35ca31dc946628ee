// Indexed file driver: creation, the operation bracket, keys, records and automatic key values.
#include "storage/tests/test_ifd_fixture.h"

#include <filesystem>

using namespace ifdtest;

namespace {

// Runs drivers against real files in a temporary folder and compares buffers, record counts and
// error numbers after each group of calls. Drivers are registered through Make or by Init
// directly; Put then fills the work buffer and adds it, and reads bring records back into that
// buffer. Some failures arrive as an EDBError, others just as entries on the shared error stack,
// where LastError reads the newest one. A following successful operation clears those entries, so
// an error has to be checked before the next driver call. One CreateCase row describes a single
// Init call and its expected error.
struct CreateCase {
    const char* name;
    Word datSLen, bufSize, keys;
    bool varRec, withBuild;
    Integer error;  // 0 = created
};

class IfdCreate : public IfdTest {};

TEST_F(IfdCreate, ArgumentRules) {
    // Each refused row breaks one rule: empty name, record length 20 where 21 is still accepted,
    // 111 keys, a key without a build function, a variable-record set that fails with 28754, and a
    // fixed record of 32 bytes with a 40-byte buffer.
    const CreateCase cases[] = {
        {"A21", 21, 21, 0, false, false, 0},       {"", 32, 32, 0, false, false, 28761},
        {"A20", 20, 20, 0, false, false, 28682},   {"AK", 32, 32, 111, false, true, 28683},
        {"NOB", 32, 32, 1, false, false, 28727},   {"VAR", 64, 64, 0, true, false, 28754},
        {"FIX", 32, 40, 0, false, false, 28718},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry goes into the list before Init runs, so TearDown deletes the object even when
        // Init throws; IFDValid then keeps DestroyDriver away from a driver that was never
        // registered.
        drivers_.push_back(std::make_unique<Drv>());
        Drv& d = *drivers_.back();
        d.obj = new IFDriver;
        bool ok = false;
        try {
            ok = d.obj->Init(d.h(), c.name, P("c"), false, false, c.varRec, false, c.datSLen, c.keys, nullptr,
                             c.bufSize, c.withBuild ? FuncBuildKey(BuildRecKey) : FuncBuildKey(), 0);
            // Reached just when Init did not throw, so a row that expects an error fails here.
            EXPECT_EQ(c.error, 0);
        } catch (const EDBError& e) {
            EXPECT_EQ(LastError(), c.error);
            EXPECT_EQ(e.ErrorClass, 5);
        }
        EXPECT_EQ(ok, c.error == 0);
        EXPECT_EQ(IFDValid(d.h()), c.error == 0);
        EXPECT_FALSE(FunctionActive);
    }
}

TEST_F(IfdCreate, NamesCompareAfterConversion) {
    // 0x84 and 0x8E are the small and capital a-umlaut of the DOS code page, so the second name
    // equals the first and is refused with 28728.
    Make("logb\x84o", "a", true, false);
    EXPECT_THROW(Make("LOGB\x8Eo", "b", true, false), EDBError);
    EXPECT_EQ(LastError(), 28728);
    EXPECT_NO_THROW(Make("logb\x84o\x81", "c", true, false));  // differs in the u-umlaut
    IFDriverPtr f = IFDFindDriverByName("LOGB\x8E\x99\x81");
    // Not found, because 0x99 is a capital o-umlaut and the third driver has a plain o there. The
    // lookup below succeeds: its umlaut and its O differ from the first name in case alone.
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(IFDFindDriverByName("LoGb\x84O"), drivers_[0]->h());
}

// A normal exit is refused while a driver is registered: the text is emptied and the shell stays
// started. With ForcedShutdown the exit goes through and the text returns the file name of the
// driver still registered.
TEST_F(IfdCreate, ExitIsamWithRegisteredDriver) {
    Drv& d = Make("X", "x", true, false);
    std::string t = "old";
    EXPECT_THROW(IFDExitIsam(t), EDBError);  // 28724 is severe: the program-halt hook runs
    EXPECT_EQ(LastError(), 28724);
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(IsamInitialized);
    ForcedShutdown = true;
    IFDExitIsam(t);
    ForcedShutdown = false;
    EXPECT_EQ(t, d->FileName);
    EXPECT_FALSE(IsamInitialized);
    // Restores the state SetUp left, with the same mode, size and slot count, for TearDown to shut
    // down.
    IFDInitIsam(0, 64, 32);
}

TEST_F(IfdCreate, InitEmsPreparesName) {
    IFDProgramFolder = [this] { return dir_ + "/"; };
    // An empty DAT beside a filled ALT: InitEMS makes the ALT content the new DAT, hence 3 bytes
    // afterwards, and removes the IX, which belonged to the former data. With a non-empty DAT, as
    // in "full", the ALT file stays where it is.
    isamtest::WriteAll(P("old.DAT"), {});
    isamtest::WriteAll(P("old.ALT"), {1, 2, 3});
    isamtest::WriteAll(P("old.IX"), {9});
    isamtest::WriteAll(P("full.DAT"), {1});
    isamtest::WriteAll(P("full.ALT"), {2});
    drivers_.push_back(std::make_unique<Drv>());
    Drv& a = *drivers_.back();
    a.obj = new IFDriver;
    a.obj->InitEMS(a.h(), "A", P("old.DAT"), false, false, false, true, 32, 0, nullptr, 32, nullptr, 0);
    EXPECT_EQ(a->FileName, P("old"));
    EXPECT_EQ(isamtest::ReadAll(P("old.DAT")).size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(P("old.IX")));
    drivers_.push_back(std::make_unique<Drv>());
    Drv& b = *drivers_.back();
    b.obj = new IFDriver;
    b.obj->InitEMS(b.h(), "B", P("full.DAT"), false, false, false, true, 32, 0, nullptr, 32, nullptr, 0);
    EXPECT_EQ(b->FileName, P("full"));
    EXPECT_TRUE(std::filesystem::exists(P("full.ALT")));
    drivers_.push_back(std::make_unique<Drv>());
    Drv& c = *drivers_.back();
    c.obj = new IFDriver;
    // A name without a folder is placed in the program folder; in all three cases FileName ends up
    // without an extension.
    c.obj->InitEMS(c.h(), "C", "bare", false, false, false, true, 32, 0, nullptr, 32, nullptr, 0);
    EXPECT_EQ(c->FileName, P("bare"));
    // The hook captures this fixture object and would dangle in later tests.
    IFDProgramFolder = nullptr;
}

class IfdBracket : public IfdTest {};

TEST_F(IfdBracket, SevereErrorLeavesTheDriverUsable) {
    Drv& d = Make("D", "d");
    // Key numbers start at 1, so 0 raises a severe error. The throw must still close the operation
    // bracket; if FunctionActive stayed set, the following Put would be refused.
    EXPECT_THROW(d->IFDDefineKey(0, 5, false), EDBError);
    EXPECT_FALSE(FunctionActive);
    EXPECT_EQ(IFDStack().GetActiveFunction(), 0);
    Put(d, "DL1ABC", 1);  // the next call runs normally, no 28770
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_GT(d->IFDGetWorkRefNr(), 0);
}

TEST_F(IfdBracket, MessageOfTheException) {
    Drv& d = Make("QSO", "q");
    try {
        // Key 3 lies beyond the two keys Make defines. The message carries the class, the short
        // error number in brackets and the driver name.
        d->IFDDefineKey(3, 5, false);
        FAIL();
    } catch (const EDBError& e) {
        EXPECT_STREQ(e.what(), "Datenbankfehler 5(37) QSO");
        EXPECT_EQ(e.DBName, "QSO");
    }
    EXPECT_STREQ(EDBError(4, "70", "QSO").what(), "Datenbankfehler 4(70) QSO");
}

TEST_F(IfdBracket, CallFromQuestionCallbackIsRefused) {
    Drv& d = Make("D", "d");
    Drv& other = Make("O", "o");
    Put(other, "KEEP", 1);
    int asked = 0;
    // Recorded inside the callback, while the refused call's entry is still the newest on the
    // stack.
    bool inner = false;
    d->FuncYesNoRequest = [&](const IFDDriverName&, IFDUserMsgType m) {
        ++asked;
        EXPECT_EQ(m, IUFileNotExist);
        other->IFDClearWorkBuffer();  // refused: another operation is running
        inner = IFDStack().NrOfErrorsPending() > 0 && LastError() == 28770;
        return true;
    };
    // Make registers the driver without creating its files, so this open meets a missing file and
    // asks once. That "KEEP" survives shows the inner IFDClearWorkBuffer did nothing.
    d->IFDOpenFile();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(inner);
    EXPECT_EQ(std::string(other.work().name), "KEEP");
}

class IfdRecords : public IfdTest {};

TEST_F(IfdRecords, AddFindStepChangeDelete) {
    Drv& d = Make("R", "r");
    for (auto n : {"DL1B", "DL1A", "DL1C"}) Put(d, n, 7);
    EXPECT_EQ(d->IFDUsedRecs(), 3);
    d->IFDFirstRec(1);
    EXPECT_STREQ(d.work().name, "DL1A");
    d->IFDNextRec(1);
    EXPECT_STREQ(d.work().name, "DL1B");
    d->IFDFindRec(1, "DL1C");
    EXPECT_STREQ(d.work().name, "DL1C");
    EXPECT_EQ(d->IFDGetLastUserKey(), "DL1C");
    d->IFDNextRec(1);
    EXPECT_EQ(LastError(), 10250);
    d->IFDFindRec(1, "DL1X");
    EXPECT_EQ(IsamFehlerArt(), 2);
    // change the key
    d->IFDFindRec(1, "DL1B");
    std::strcpy(d.work().name, "DL1Z");
    d->IFDChangeRec();
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    // Both bounds count: DL1A, DL1C and the renamed DL1Z make 3. Reversed bounds give -1 without
    // leaving an error.
    EXPECT_EQ(d->IFDCountKeys(1, "DL1A", "DL1Z", 100), 3);
    EXPECT_EQ(d->IFDCountKeys(1, "DL1Z", "DL1A", 100), -1);
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_EQ(d->IFDCountKeys(1, "A", "Z", 0), 0);
    // The change must also take the old key out of the index, not just add the new one.
    EXPECT_FALSE(d->IFDKeyExists(1, d->WorkRefNr, "DL1B"));
    // delete with the next record in key order made current
    d->IFDFindRec(1, "DL1C");
    d->IFDDeleteRec(IPNextRec);
    EXPECT_STREQ(d.work().name, "DL1Z");
    d->IFDDeleteRec(IPNextRec);  // the last one: end of the index, no current record
    EXPECT_EQ(d->WorkRefNr, -1);
    EXPECT_EQ(d->IFDUsedRecs(), 1);
}

TEST_F(IfdRecords, RejectedAddsWriteNothing) {
    Drv& d = Make("R", "r");
    Put(d, "DL1A", 1);
    d->IFDClearWorkBuffer();
    // A new record must have status word 0; 5 is refused with an exception before anything is
    // stored.
    d.work().status = 5;
    std::strcpy(d.work().name, "DL1B");
    EXPECT_THROW(d->IFDAddRec(), EDBError);
    EXPECT_EQ(LastError(), 28689);
    // a duplicate of key 1: key 2 untouched, the record removed again, save buffer kept
    d->IFDFindRec(1, "DL1A");
    const Integer ref = d->SaveRefNr;
    d.work().id = 99;
    // Cuts the tie to the record just read, so that the buffer, with its changed id but the old
    // name, is offered as a new record.
    d->WorkRefNr = -1;
    d->IFDAddRec();
    ErrorEntry e;
    IFDStack().GetErrorEntry(1, e);
    EXPECT_EQ(e.Error, 10230);
    EXPECT_EQ(e.UsedKeyNr, 1);
    EXPECT_EQ(IsamFehlerArt(), 3);
    EXPECT_EQ(d->IFDUsedRecs(), 1);
    EXPECT_EQ(d->SaveRefNr, ref);
    // Still one entry, so id 99 never stayed in the second index after key 1 was rejected.
    EXPECT_EQ(d->IFDUsedKeys(2), 1);
}

TEST_F(IfdRecords, SequentialReadsAndPositions) {
    Drv& d = Make("R", "r");
    for (auto n : {"A1", "A2", "A3", "A4"}) Put(d, n, 0);
    d->IFDFindRec(1, "A2");
    d->IFDDeleteRec(IPNone);
    d->IFDGetFirstSequRec();
    EXPECT_STREQ(d.work().name, "A1");
    d->IFDGetNextSequRec();
    EXPECT_STREQ(d.work().name, "A3");
    d->IFDGetLastSequRec();
    EXPECT_STREQ(d.work().name, "A4");
    // The records have reference numbers 1 to 4, and 2 was deleted. From 2, direction 1 moves on
    // to 3 (A3) and -1 back to 1 (A1); direction 0 allows no move and fails with 12357.
    d->IFDGetSequRec(2, 1);
    EXPECT_STREQ(d.work().name, "A3");
    d->IFDGetSequRec(2, -1);
    EXPECT_STREQ(d.work().name, "A1");
    d->IFDGetSequRec(4, 1);  // the last record itself
    EXPECT_STREQ(d.work().name, "A4");
    d->IFDGetSequRec(2, 0);
    EXPECT_EQ(LastError(), 12357);
    // saved position after the record went: forward, else backward
    d->IFDFindRec(1, "A4");
    DStat ds;
    // The saved position is A4, the last key. After its deletion nothing follows, so a
    // forward-only restore fails while ISPreferForward falls back to A3.
    d->IFDSaveDriverStatus(1, ds);
    d->IFDDeleteRec(IPNone);
    d->IFDRestoreDriverStatus(ds, ISOnlyForward);
    EXPECT_EQ(LastError(), 12351);
    d->IFDRestoreDriverStatus(ds, ISPreferForward);
    EXPECT_STREQ(d.work().name, "A3");
}

TEST_F(IfdRecords, NextAfterChangingTheActiveKey) {
    Drv& d = Make("R", "r");
    // Must point into the driver's own work buffer: IFDSetAutoKey refuses a variable elsewhere
    // with 28711.
    Integer* id = &reinterpret_cast<Rec*>(d->WorkBuffer)->id;
    d->IFDSetAutoKey(2, *id);
    for (auto n : {"C", "A", "B"}) Put(d, n, 0);  // ids 1, 2, 3
    d->IFDFindRec(1, "A");
    d->IFDSetActiveKeyNr(2);
    d->IFDNextRec(2);  // re-finds "A" (id 2) in id order, then steps
    EXPECT_STREQ(d.work().name, "B");
}

TEST_F(IfdRecords, AutomaticValues) {
    Drv& d = Make("R", "r");
    Integer* id = &reinterpret_cast<Rec*>(d->WorkBuffer)->id;
    EXPECT_THROW(d->IFDSetAutoKey(1, *id), EDBError);  // key 1 does not end in the link string
    EXPECT_EQ(LastError(), 28726);
    Integer outside = 0;
    EXPECT_THROW(d->IFDSetAutoKey(2, outside), EDBError);
    EXPECT_EQ(LastError(), 28711);
    d->IFDSetAutoKey(2, *id);
    d->IFDSetAutoValues(2, 10, 5);
    Put(d, "A", 0);
    // The assigned number is read from the save buffer, which holds the record after a successful
    // add. Start 10 and step 5 give 10, then 15.
    EXPECT_EQ(d.save().id, 10);
    Put(d, "B", 0);
    EXPECT_EQ(d.save().id, 15);
    Integer v = 0;
    // The highest id is 15, and 15 + 2147483633 = 2147483648 is one more than an Integer holds, so
    // the call fails instead of wrapping to a negative value.
    EXPECT_THROW(d->IFDCreateAutoKey(2, "", v, 1, 2147483647 - 14), EDBError);
    EXPECT_EQ(LastError(), 24592);
    // The top four bits, with the sign bit flipped, fill the high half of the first byte, whose
    // low half is 1; the other 28 bits follow in groups of seven with 0x80 set. For 0x01010101
    // that is 0x81, then 8, 4, 2, 1. Flipping the sign makes -1 (0x71...) sort before positive
    // numbers.
    EXPECT_EQ(kv::detail::ZahlZuKeyStr(0x01010101), "\x81\x88\x84\x82\x81");
    EXPECT_EQ(kv::detail::ZahlZuKeyStr(0x7F7F7F7F), "\xF1\xFB\xFD\xFE\xFF");
    EXPECT_EQ(kv::detail::ZahlZuKeyStr(-1), "\x71\xFF\xFF\xFF\xFF");
    EXPECT_EQ(kv::detail::KeyStrZuZahl(kv::detail::ZahlZuKeyStr(-2147483647 - 1)), -2147483647 - 1);
}

TEST_F(IfdRecords, SettingsGuardedByLengthRules) {
    Drv& d = Make("R", "r");
    d->IFDSetKeyName(1, "Rufzeichen");
    EXPECT_EQ(d->IFDGetKeyName(1), "Rufzeichen");
    d->IFDDefineKey(1, 20, false);
    // Defining a key again discards the name given to it earlier.
    EXPECT_EQ(d->IFDGetKeyName(1), "");
    d->IFDSetWriteWorkLen(2);  // fixed records: nothing
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    // 50 is the longest key allowed.
    EXPECT_THROW(d->IFDDefineKey(1, 51, false), EDBError);
    EXPECT_EQ(LastError(), 28685);
}

TEST_F(IfdRecords, ApproximatePositionsOnAScale) {
    Drv& d = Make("R", "r");
    for (int i = 0; i < 10; ++i) Put(d, "N" + std::to_string(i), i);
    Word pos = 99;
    d->IFDGetApprRelPos(1, pos, 100, "", 0);
    EXPECT_EQ(pos, 0);
    // 0xFF sorts behind all the names N0 to N9, so the estimate must land near the top of the
    // scale; the exact figure is left open.
    d->IFDGetApprRelPos(1, pos, 100, "\xFF", 0);
    EXPECT_GT(pos, 80);
    EXPECT_LE(pos, 100);
    // Filled with values the call must overwrite, so an untouched output would show.
    IFDKeyStr key = "x";
    Integer ref = -1;
    d->IFDGetApprKeyAndRef(1, 0, 100, key, ref);  // before the first entry
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_EQ(key, "");
    EXPECT_EQ(ref, 0);
    d->IFDGetApprKeyAndRef(1, 0, 1, key, ref);  // the root's sixth entry
    EXPECT_EQ(key, "N5");
    EXPECT_GT(ref, 0);
    // A scale of 0, a position of 5 on a scale of 4 and key 3 of 2 are each refused with their own
    // error.
    EXPECT_THROW(d->IFDGetApprRelPos(1, pos, 0, "N1", 0), EDBError);
    EXPECT_EQ(LastError(), 10425);
    EXPECT_THROW(d->IFDGetApprKeyAndRef(1, 5, 4, key, ref), EDBError);
    EXPECT_EQ(LastError(), 10420);
    EXPECT_THROW(d->IFDGetApprKeyAndRef(3, 0, 1, key, ref), EDBError);
    EXPECT_EQ(LastError(), 28709);
}

}  // namespace
