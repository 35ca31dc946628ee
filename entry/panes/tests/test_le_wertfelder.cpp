// The value fields of the entry under the mouse: they look like input fields while the mouse is on
// them, and the zone fields stay so afterwards while the call's entity has several zones.
#include "test_call_fixture.h"

#include "entry/window/logeingabe.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"

namespace {

TEST_F(CallTest, TheZoneFieldsStayHighlightedWhileTheEntityHasSeveralZones) {
    auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w->Show();
    Application->ProcessMessages();
    auto& f = w->Felder;
    struct Fall {
        const char16_t* call;
        const char* dxcc;
        bool wazBleibt, ituBleibt;
    };
    for (const Fall& fall : {Fall{u"W1AW", "K", true, true}, Fall{u"LU1AA", "LU", false, true},
                             Fall{u"DL1ABC", "DL", false, false}}) {
        SCOPED_TRACE(fall.dxcc);
        w->btnLEClearClickPrim(false);
        kv::test::TippeText(f.ecall, fall.call);
        kv::test::DrueckeTaste(f.ecall, VK_TAB);
        Application->ProcessMessages();
        ASSERT_EQ(StringToUtf8(f.eDXCC_wert->Text()), fall.dxcc);
        for (auto [feld, bleibt] : {std::pair{f.eWAZ_Wert, fall.wazBleibt}, std::pair{f.eITU_Wert, fall.ituBleibt},
                                    std::pair{f.eKont_Wert, false}}) {
            SCOPED_TRACE(StringToUtf8(feld->Name()));
            feld->OnMouseEnter(feld);
            EXPECT_FALSE(feld->ParentColor());
            feld->OnMouseLeave(feld);
            EXPECT_EQ(feld->ParentColor(), !bleibt);
        }
    }
}

}  // namespace
