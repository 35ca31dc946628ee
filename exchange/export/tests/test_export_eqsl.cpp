// kv-test-lock: keyring
// The upload file of the eQSL service: the user and password line in front of the ADIF header,
// the password read from the credential store, and the file readable by its owner only, also when
// it replaces a file that others could read.
#include "test_export_fixture.h"

#include <sys/stat.h>

#include <fstream>

namespace exporttest {
namespace {

class EQSLDatei : public ExportTest {
protected:
    void TearDown() override {
        logbuch->setwebdbpasswort(eExternWebDBEQSL, String());
        logbuch->setwebdbcall(eExternWebDBEQSL, String());
        logbuch->setwebdbspezial(eExternWebDBEQSL, String());
        ExportTest::TearDown();
    }
};

TEST_F(EQSLDatei, TheUserLineComesFirstAndTheFileIsTheOwnersAlone) {
    logbuch->setwebdbcall(eExternWebDBEQSL, u"DL1ABC");
    ASSERT_TRUE(logbuch->setwebdbpasswort(eExternWebDBEQSL, u"gehe<im>"));
    TLogExportFormate f(logbuch);
    TStringList ohneNick;
    f.SchreibeKopfADIF(eExportartADIFeQSL, eExternEQSLWeb, ohneNick, 0);
    ASSERT_EQ(ohneNick.Count(), 7);
    EXPECT_EQ(U8(ohneNick.Get(0)), "<EQSL_USER:6:C>DL1ABC <EQSL_PSWD:8:C>gehe<im>");
    EXPECT_EQ(U8(ohneNick.Get(1)).rfind("#ADIF-Export generated with", 0), 0u);
    logbuch->setwebdbspezial(eExternWebDBEQSL, u"Zuhause");
    TStringList kopf;
    f.SchreibeKopfADIF(eExportartADIFeQSL, eExternEQSLApi, kopf, 0);
    EXPECT_EQ(U8(kopf.Get(0)), "<EQSL_USER:6:C>DL1ABC <EQSL_PSWD:8:C>gehe<im> <APP_EQSL_QTH_NICKNAME:7:C>Zuhause");
    // Other destinations get no such line, also for the eQSL kind.
    TStringList datei;
    f.SchreibeKopfADIF(eExportartADIFeQSL, eExternNichts, datei, 0);
    EXPECT_EQ(U8(datei.Text()).find("EQSL_PSWD"), std::string::npos);

    const auto pfad = kv::test::ExportOrdner() / "upload.adi";
    std::ofstream(pfad) << "alt\n";
    ::chmod(pfad.c_str(), 0644);
    const std::string bytes = Gespeichert(kopf, "upload.adi", true);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), U8(kopf.Get(0)));
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The folder holds no copy left behind.
    size_t dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(kv::test::ExportOrdner()))
        dateien += e.path().filename().string().rfind("upload.adi", 0) == 0;
    EXPECT_EQ(dateien, 1u);
}

}  // namespace
}  // namespace exporttest
