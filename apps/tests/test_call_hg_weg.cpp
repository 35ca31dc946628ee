// The call background data through the program's real start: in the QSO entry a typed call and
// the "Call-Liste" button open the background data's entry dialog through the role the calls
// module registered; the name and DOK typed there are stored with the user's mark and come back
// into the entry's empty fields.
#include "calls/call_hg_eingabe.h"
#include "calls/call_hg_fkt.h"
#include "tables/calls/call_table.h"
#include "ui/widgets/qk_edit.h"

#include "apps/tests/common/laufendes_programm.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

namespace {

class CallHGWeg : public kvtest::TLaufendesProgramm {};

TEST_F(CallHGWeg, TheEntrysCallListButtonOpensTheBackgroundDialogAndTakesItsValues) {
    Starte("kv_callhgweg_");
    {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
    }
    TLogEingabeAM& le = OeffneEingabe();
    kv::test::TippeText(le.Felder.ecall, u"DL1AB");
    Pumpe();
    int gezeigt = 0;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkForm)
            if (auto* f = dynamic_cast<TDatenCallHGEingForm*>(q.Form)) {
                ++gezeigt;
                EXPECT_EQ(StringToUtf8(f->eCall->Text()), "DL1AB");
                kv::test::TippeText(f->eName, u"Otto");
                kv::test::TippeText(f->eDOK, u"p01");
                SaveFormScreenshot(f, u"call_hg_eingabe_aus_qso");
                f->BitBtn1Click();
                a.Answered = false;
                return a;
            }
        a.Result = mrCancel;
        return a;
    });
    ASSERT_NE(le.btnCallListe, nullptr);
    le.btnCallListe->Click();
    Pumpe();
    SetDialogResponder(alt);
    EXPECT_EQ(gezeigt, 1);
    TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.FindeCall(u"DL1AB", false));
    EXPECT_EQ(StringToUtf8(t.Name()), "Otto");
    EXPECT_EQ(StringToUtf8(t.DOK()), "P01");
    EXPECT_EQ(StringToUtf8(t.Kennung()), "Z");
    EXPECT_EQ(StringToUtf8(Trim(le.Felder.ename->Text())), "Otto");
    EXPECT_EQ(StringToUtf8(Trim(le.Felder.edok_->Text())), "P01");
}

}  // namespace
