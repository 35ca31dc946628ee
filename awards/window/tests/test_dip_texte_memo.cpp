// An award text edited in the memo dialog of the running program: an imported text stored on OK
// as a new own text, the caption of the dialog, and Cancel keeping the number.
#include "common/fenster_umgebung.h"

#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_texte_fkt.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

class DipTexteMemoTest : public ::testing::Test {
protected:
    // The own text file is removed so that the first text stored gets the first own number,
    // 00200001. The import file holds one text whose eight digit number stands directly before its
    // first line.
    void SetUp() override {
        kv::detail::LegeDiplomOrdnerAn();
        eig = fs::path(StringToUtf8(DipTexteDateiEig()));
        imp = fs::path(StringToUtf8(DipTexteDateiImport()));
        fs::remove(eig);
        std::ofstream(imp, std::ios::binary) << "00000040Ausschreibung\r\nzweite Zeile\r\n";
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        fs::remove(eig);
        fs::remove(imp);
    }
    // Runs the given action on the memo while it is open and cancels any other dialog. The action
    // presses a button itself, so Answered is set to false and no Result is supplied for the memo.
    void Auf(std::function<void(TToolsMemoForm*)> tun) {
        alt_ = SetDialogResponder([tun](const TDialogRequest& q) {
            TDialogAnswer a;
            if (auto* m = q.Kind == dkForm ? dynamic_cast<TToolsMemoForm*>(q.Form) : nullptr) {
                tun(m);
                a.Answered = false;
                return a;
            }
            a.Result = mrCancel;
            return a;
        });
    }
    // Reads in binary mode, so line ends and single-byte umlauts are compared exactly as stored.
    static std::string Bytes(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    fs::path eig, imp;
    TDialogResponder alt_;
};

TEST_F(DipTexteMemoTest, AnImportedTextEditedInTheMemoBecomesAnOwnText) {
    const std::string importiert = Bytes(imp);
    String caption, gezeigt;
    Auf([&](TToolsMemoForm* m) {
        caption = m->Caption();
        gezeigt = m->memo1->Text();
        m->memo1->Lines().Add(u"eigene Ergänzung");
        SaveFormScreenshot(m, u"dip_text_memo");
        m->btnEndekv4->Click();
    });
    String neu;
    // The number is given as "40" without leading zeros and must still find the text stored under
    // 00000040.
    DipTexteFkt().ZeigeMemoDiplom(u"40", neu);
    EXPECT_EQ(neu, u"00200001");
    EXPECT_NE(caption.find(Uebersetze(u"Diplom-Text")), String::npos);
    EXPECT_EQ(Trim(gezeigt), u"Ausschreibung\r\nzweite Zeile");
    // The file keeps one byte per character: the umlaut typed in the memo arrives as E4. The
    // import file below must stay unchanged.
    EXPECT_EQ(Bytes(eig), "00200001Ausschreibung\r\nzweite Zeile\r\neigene Erg\xE4nzung\r\n");
    EXPECT_EQ(Bytes(imp), importiert);

    // Cancel stores nothing and keeps the number.
    Auf([](TToolsMemoForm* m) {
        m->memo1->Lines().Add(u"verworfen");
        m->btnabbruchkv4->Click();
    });
    // neu already holds this number, so the unchanged file is the stronger proof that the
    // discarded line was not stored.
    DipTexteFkt().ZeigeMemoDiplom(u"00200001", neu);
    EXPECT_EQ(neu, u"00200001");
    EXPECT_EQ(Bytes(eig), "00200001Ausschreibung\r\nzweite Zeile\r\neigene Erg\xE4nzung\r\n");
}

}  // namespace
