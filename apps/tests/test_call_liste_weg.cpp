// The call list through the program's real start: its program-wide data functions and entry
// services exist once the modules started, the call list shows in its window on the real call
// tables, and a new entry without the entry window says so and writes nothing.
#include "calls/call_eing_fkt.h"
#include "calls/call_liste.h"
#include "calls/call_liste_fkt.h"
#include "tables/calls/call_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/reftables/daten_liste.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

namespace {

class CallListeWeg : public kvtest::TLaufendesProgramm {};

class TCallListeSeite : public TDatenListeCtrl {
public:
    TCallListeSeite() {
        browdbfeld = new TdbCall(eCallCB, eTreiberSQLite, eDBFlushNein);
        DatenFkt = &DatenCallCBFkt();
        Init(nullptr, false, u"liCBw", nullptr, false);
        Caption = u"Call-Liste";
    }
    void InitBrowCtrl() override {
        BrowCtrl = std::make_unique<TDatenCallCBBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutListe1);
    }
};

TEST_F(CallListeWeg, TheStartMakesTheCallListFunctionsAndTheListShowsTheEntries) {
    Starte("kv_callweg_");
    {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(u"dl1ab");
        c.SetName(u"Otto");
        c.SetQTH(u"Bonn");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    DatenCallCBEingFkt().SaveCallNotiz(u"DL1AB", u"Notiz");
    EXPECT_EQ(StringToUtf8(DatenCallCBEingFkt().GetCallNotiz(u"DL1AB")), "Notiz");

    TCallListeSeite seite;
    seite.ErstelleForm(nullptr, false);
    seite.DatenListeForm->SetBounds(20, 20, 700, 400);
    seite.DatenListeForm->Show();
    Pumpe();
    seite.DatenListeForm->Brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    Pumpe();
    EXPECT_EQ(seite.DatenListeForm->Brow->BrowID, 32);
    EXPECT_GT(seite.DatenListeForm->Brow->GetCurrentDatRef(), 0);
    SaveFormScreenshot(seite.DatenListeForm, u"call_liste_start");

    // Without the entry window the new entry says so and adds nothing.
    Integer ref = 0;
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String&, const String& text, bool, bool) {
        hinweise.push_back(StringToUtf8(text));
        return false;
    };
    SetMessageDialogHooks(h);
    EXPECT_FALSE(DatenCallCBFkt().Neu(ref, nullptr));
    TdbCall t(eCallCB, eTreiberSQLite, eDBFlushNein);
    Integer n = 0;
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) ++n;
    EXPECT_EQ(n, 1);
    EXPECT_EQ(hinweise.size(), 1u);
    seite.DestroyForm();
}

}  // namespace
