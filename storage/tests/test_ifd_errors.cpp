// Error stack of the indexed file driver, its dump lines, the fatal error report and the rebuild
// progress messages.
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "storage/isam/special_debug_stack.h"
#include "storage/tests/test_ifd_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ifdtest;

namespace {

// Pushes errors by hand or provokes them with missing and mismatched index files, then follows
// what reaches the dump file, the message box and the user. The stack tests work on DebugStack
// alone; IfdFatal adds real drivers, a SpecialDebugStack and dialog hooks that record texts and
// return a preset answer. With these it traces the path from a defective index through the
// question to the rebuild or the refusal. The dump is read in binary mode, because the expected
// texts contain exact \r\n pairs.
std::string Slurp(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(IfdErrorStack, PushingAndReading) {
    DebugStack ds;
    ds.InitErrorEnv();
    // Class -1 leaves the class to be derived from the error number. The stack holds four entries,
    // so the fifth push replaces the newest: 24607 takes the place of 10230, while 12289 stays at
    // index 1.
    for (Integer e : {12289, 28709, 28682, 10230, 24607}) ds.PushError(nullptr, -1, e, 0, 0, 1);
    EXPECT_EQ(ds.NrOfErrorsPending(), 4);
    ErrorEntry e;
    ds.GetErrorEntry(4, e);
    EXPECT_EQ(e.Error, 24607);
    EXPECT_EQ(e.ErrorClass, 4);
    // Valid indexes run from 1 to the number pending; 0 and 5 yield an entry with error 0.
    ds.GetErrorEntry(0, e);
    EXPECT_EQ(e.Error, 0);
    ds.GetErrorEntry(5, e);
    EXPECT_EQ(e.Error, 0);
    // Of two entries with the same highest class the earlier one wins, here 28709 before 28682.
    EXPECT_EQ(ds.GetMaxErrorIndex(), 2);  // classes 1, 5, 5, 4
    EXPECT_EQ(ds.GetMaxError(), 28709);
    ds.InitErrorEnv();
    int a = 0, b = 0;
    // The first driver set after InitErrorEnv is kept and later ones are ignored; the two ints
    // merely supply distinct pointers.
    ds.SetInitialDriver(reinterpret_cast<IFDriverPtr>(&a));
    ds.SetInitialDriver(reinterpret_cast<IFDriverPtr>(&b));
    EXPECT_EQ(ds.InitialDriver, reinterpret_cast<IFDriverPtr>(&a));
}

TEST(IfdErrorStack, KindForListViews) {
    struct {
        Integer err, cls;
        Byte kind;
    } cases[] = {{12289, -1, 5}, {10230, -1, 3}, {12309, -1, 4}, {12372, -1, 6}, {12373, -1, 7},
                 {12323, -1, 8}, {12353, -1, 9}, {10210, -1, 2}, {10335, 2, 1}};
    for (const auto& c : cases) {
        // IsamFehlerArt takes no stack argument and judges the global one, so that stack is
        // emptied before each case and again at the end, where the kind must be 0.
        IFDStack().InitErrorEnv();
        IFDStack().PushError(nullptr, c.cls, c.err, 0, 0, 1);
        EXPECT_EQ(IsamFehlerArt(), c.kind) << c.err;
    }
    IFDStack().InitErrorEnv();
    EXPECT_EQ(IsamFehlerArt(), 0);
}

TEST(IfdErrorStack, DumpLines) {
    const std::string dir = isamtest::MakeTempDir();
    DebugStack ds;
    ds.SetErrorFileName(dir + "/IFDErr.Dmp");
    ds.InitErrorEnv();
    ds.SetActiveFunction(16393);
    ds.SetSubFunction(172);
    // System call data is not passed to PushError but taken from these globals; the high byte of
    // 0x3F00 is printed as DF: $3F.
    IsamOsFunction = 0x3F00;
    IsamOsError = 0;
    // The last three arguments reappear as KN 1, RN 17 and SN 4, the class as (4), and the
    // subfunction set above as SP 172.
    ds.PushError(nullptr, 4, 10070, 1, 17, 4);
    ds.PushError(nullptr, -1, 28709, 0, 0, 1);
    ds.ErrorDump(false, true);
    const std::string s = Slurp(dir + "/IFDErr.Dmp");
    EXPECT_EQ(s.rfind("\r\n*->  ", 0), 0u);
    EXPECT_NE(s.find("\r\n     - Err: 10070 (4)  MP: 0/9  [SP: 172  SN: 4]  KN: 1  RN: 17\r\n"
                     "     - DF: $3F  DS: $00  DE: 0\r\n"),
              std::string::npos);
    // 28709 is dumped by its short number 37, with the derived class 5.
    EXPECT_NE(s.find("     - Err: 37 (5)  MP: 0/9"), std::string::npos);
    EXPECT_NE(s.find("     - AA: $\r\n"), std::string::npos);
    // class 2 only: nothing written
    std::filesystem::remove(dir + "/IFDErr.Dmp");
    ds.InitErrorEnv();
    ds.PushError(nullptr, -1, 10335, 0, 0, 1);
    ds.ErrorDump(false, true);
    EXPECT_FALSE(std::filesystem::exists(dir + "/IFDErr.Dmp"));
    isamtest::RemoveDir(dir);
}

class IfdFatal : public IfdTest {
protected:
    void SetUp() override {
        IfdTest::SetUp();
        // The expected message texts are German.
        SpracheDeutsch = 1;
        TMessageDialogHooks h;
        h.Fehler = [this](const String& t) { shown_.push_back(t); };
        h.JaNeinFrage = [this](const String&, const String&, const String& f, bool, bool) {
            questions_.push_back(f);
            return answer_;
        };
        SetMessageDialogHooks(h);
        IFDDataFolder = [this] { return dir_ + "/"; };
        // The name has no folder; the report lands in the folder that IFDDataFolder returns, where
        // the test reads it.
        auto s = std::make_unique<SpecialDebugStack>();
        s->SetErrorFileName("IFD.ERR");
        IFDSetStack(std::move(s));
    }
    // The hooks capture this object, so they are replaced before it goes away. The plain stack is
    // back before the base class destroys the drivers, keeping their errors out of the special
    // report.
    void TearDown() override {
        IFDSetStack(std::make_unique<DebugStack>());
        SetMessageDialogHooks({});
        IFDDataFolder = [] { return std::string("./"); };
        IfdTest::TearDown();
    }
    std::vector<String> shown_, questions_;
    // 7 answers no, 6 answers yes.
    Integer answer_ = 7;
};

TEST_F(IfdFatal, DamagedIndexReportDeletesIndexFile) {
    Drv& d = Make("QSO", "qso");
    Put(d, "DL1A", 1);
    d->IFDCloseFile();
    IFDStack().InitErrorEnv();
    IFDStack().PushError(d.h(), 4, 10070, 1, 1, 4);
    ASSERT_TRUE(std::filesystem::exists(P("qso.IX")));
    // With true as the first argument the dump also shows the box and, for 10070, deletes the
    // index file of the driver pushed with the error; DumpLines passes false and gets the file
    // alone.
    IFDStack().ErrorDump(true, true);
    ASSERT_EQ(shown_.size(), 1u);
    const std::string t = StringToUtf8(shown_[0]);
    EXPECT_EQ(t.rfind("Fehlercode: 10070\rDas Programm wird abgebrochen. \rMögliche Fehlerursache: Indexdatei defekt.", 0),
              0u);
    EXPECT_NE(t.find("Es gehen keine Daten verloren."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(P("qso.IX")));
    const std::string dump = Slurp(P("IFD.ERR"));
    EXPECT_NE(dump.find("     Fileblock  " + d->FileName + "\r\n     - Err: 10070\r\n"), std::string::npos);
    // the next open rebuilds the index after the user's yes
    d->FuncYesNoRequest = DBBenutzerFrage;
    answer_ = 6;
    // The find reopens the closed file, misses the index and asks. The fixture's default answer
    // would say yes silently, so the dialog function had to be set for the question to be counted.
    d->IFDFindRec(1, "DL1A");
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_STREQ(d.work().name, "DL1A");
}

TEST_F(IfdFatal, DriverErrorShownByShortNumber) {
    IFDStack().InitErrorEnv();
    IFDStack().PushError(nullptr, -1, 28709, 0, 0, 1);
    IFDStack().ErrorDump(true, true);
    ASSERT_EQ(shown_.size(), 1u);
    // Without a known cause the text after the abort line is just carriage returns. The class 2
    // error further down shows no box at all.
    EXPECT_EQ(shown_[0], u"Fehlercode: 37\rDas Programm wird abgebrochen. \r\r\r\r");
    shown_.clear();
    IFDStack().InitErrorEnv();
    IFDStack().PushError(nullptr, -1, 10335, 0, 0, 1);
    IFDStack().ErrorDump(true, true);
    EXPECT_TRUE(shown_.empty());
}

TEST_F(IfdFatal, IndexDefectAsksAndNoKeepsTheFiles) {
    // The engine's question dialog asks before a rebuild that may drop duplicate records.
    IFDSetDefaultUserAnswer(DBBenutzerFrage);
    Drv& d = Make("LOG", "log");
    Put(d, "DL1A", 1);
    d->IFDCloseFile();
    // Taken after the close, so the bytes are complete on disk. After a no they must be unchanged
    // and no index may appear; the same find after a yes rebuilds it.
    const auto dat = isamtest::ReadAll(P("log.DAT"));
    std::filesystem::remove(P("log.IX"));
    answer_ = 7;
    EXPECT_THROW(d->IFDFindRec(1, "DL1A"), EDBError);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_NE(StringToUtf8(questions_[0]).find("LOG:  Indexdatei defekt."), std::string::npos);
    EXPECT_EQ(isamtest::ReadAll(P("log.DAT")), dat);
    EXPECT_FALSE(std::filesystem::exists(P("log.IX")));
    answer_ = 6;
    d->IFDFindRec(1, "DL1A");
    EXPECT_STREQ(d.work().name, "DL1A");
}

TEST_F(IfdFatal, RebuildAfterYesKeepsDroppedDuplicatesInMsgFile) {
    // Records written while key 1 allowed duplicates; the driver now wants it unique.
    Drv& old = Make("OLD", "dup");
    old->IFDDefineKey(1, 20, true);
    Put(old, "SAME", 1);
    Put(old, "SAME", 2);
    // The first driver has to let go of the files before a second one is set up on the same name.
    old->DestroyDriver();
    Drv& d = Make("NEW", "dup");
    d->FuncYesNoRequest = DBBenutzerFrage;
    answer_ = 6;
    // Opening finds an index whose key 1 allows duplicates, asks, and rebuilds. Of the two "SAME"
    // records one remains, and the other is written to the MSG file.
    d->IFDFirstRec(1);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(d->IFDUsedRecs(), 1);
    const auto msg = isamtest::ReadAll(P("dup.MSG"));
    const std::string text(msg.begin(), msg.end());
    EXPECT_NE(text.find("Data record deleted - Dump follows"), std::string::npos);
    EXPECT_NE(text.find("SAME"), std::string::npos);
}

TEST(IfdProgress, MessagesToAllForms) {
    std::vector<std::pair<NativeInt, NativeInt>> got;
    IFDFormsMessageHook = [&](Cardinal m, NativeInt w, NativeInt l) {
        EXPECT_EQ(m, 0x81D0u);
        got.push_back({w, l});
    };
    IndexaufbauFortschritt("QSO", ReXFirst, 0, 0, 0, nullptr, 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 1);
    // In the first message the second value is a pointer to the text; in the later ones it is a
    // plain number.
    EXPECT_EQ(*reinterpret_cast<std::string*>(got[0].second), " Indexaufbau Datei: QSO ");
    got.clear();
    // Counts below 500 are all reported, larger ones just at full thousands, so 500, 999 and 1500
    // send nothing. The value sent is the remainder by 10000: 10000 becomes 0 and 12000 becomes
    // 2000.
    for (Integer n : {1, 499, 500, 999, 1000, 1500, 2000, 10000, 12000})
        IndexaufbauFortschritt("QSO", ReXPerform, 1, n, 0, nullptr, 0);
    std::vector<NativeInt> vals;
    for (auto& g : got) vals.push_back(g.second);
    EXPECT_EQ(vals, (std::vector<NativeInt>{1, 499, 1000, 2000, 0, 2000}));
    IndexaufbauFortschritt("QSO", ReXFinal, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(got.back(), (std::pair<NativeInt, NativeInt>{3, 0}));
    EXPECT_TRUE(IndexaufbauText.empty());
    // The hook refers to local variables of this test and must not outlive it.
    IFDFormsMessageHook = nullptr;
}

}  // namespace
