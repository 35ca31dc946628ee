// The first start of a new installation looks as every later start does: it runs in the colour
// scheme a new installation starts with, and the QSO entry's button rows keep their look when the
// program starts again over the same user folder.
#include "apps/tests/common/laufendes_programm.h"
#include "core/settings/general_switches.h"
#include "entry/window/logeingabe.h"
#include "platform/vcl/styles.h"
#include "ui/layout/layout_basis.h"
#include "ui/tests/common/form_bild.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

struct TBlick {
    enumFarbschema schema = eFarbschemaNo;
    std::string stil;
    bool neuesLayout = false;
    // Pixels of the empty own-locator button of the option bar that differ from the bar: its frame.
    Integer rahmenLoc = -1;
    bool operator==(const TBlick&) const = default;
};

class ErsterStart : public kvtest::TLaufendesProgramm {
protected:
    TBlick Blick(const char* bild) {
        haupt->SetBounds(0, 0, 1400, 900);
        TLogEingabeAM& le = OeffneEingabe();
        Pumpe(40);
        TBlick b;
        b.schema = oLayout->Farbschema();
        b.stil = U8(TStyleManager::ActiveStyle().Name());
        b.neuesLayout = KV7Fkt(eKV7FktNurNeuLayout);
        auto* loc = dynamic_cast<TqkBitBtn*>(le.FindComponent(u"btnOptionenleisteLoc"));
        EXPECT_NE(loc, nullptr);
        if (!loc || !loc->Visible() || !loc->Parent()) return b;
        EXPECT_EQ(U8(loc->Caption()), "");  // no own locator given yet
        std::unique_ptr<TBitmap> p = FormBild(haupt, bild);
        EXPECT_NE(p, nullptr);
        if (!p) return b;
        const TPoint innen = ImFormBild(haupt, loc->Parent(), 1, 1);
        const TColor leiste = p->Canvas().Pixels(innen.X, innen.Y);
        const Integer alle = loc->Width() * loc->Height();
        b.rahmenLoc = alle - ZaehleFarbe(*p, haupt, loc, TRect{0, 0, loc->Width(), loc->Height()}, leiste);
        return b;
    }
};

TEST_F(ErsterStart, TheEntrysButtonRowsLookTheSameAtTheFirstStartAndAfterARestart) {
    klassischesFarbschema = false;
    Starte("kv_erster_start_");
    const TBlick erst = Blick("qso_entry_first_start");
    // A new installation starts in the colourful scheme of the current look, whose buttons are framed.
    EXPECT_EQ(erst.schema, eFarbschemaBuntKV7);
    EXPECT_TRUE(erst.neuesLayout);
    EXPECT_GT(erst.rahmenLoc, 0);
    Neustart();
    const TBlick zweit = Blick("qso_entry_second_start");
    EXPECT_EQ(zweit.schema, erst.schema);
    EXPECT_EQ(zweit.stil, erst.stil);
    EXPECT_EQ(zweit.rahmenLoc, erst.rahmenLoc);
}

}  // namespace
