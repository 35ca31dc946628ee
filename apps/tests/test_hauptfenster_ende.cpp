// The end of the running program: "Beenden" with a QSO half typed into the entry on the main tab
// asks before the QSO goes, and the main window comes back at its place and size after a restart.
#include "apps/start/korvane_start.h"
#include "foundation/dictionary.h"

#include "core/settings/setups.h"
#include "entry/window/modul_le.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class HauptfensterEnde : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override { Starte("kv_ende_"); }
    // The questions are answered with `antwort` (mrYes, mrNo or mrCancel) and noted.
    void Antworte(Integer& antwort) {
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this, &antwort](const String&, const String& kopf, const String& frage, bool, bool) {
            fragen.push_back(U8(kopf) + " " + U8(frage));
            return antwort;
        };
        SetMessageDialogHooks(h);
    }
    TLogEingabeAM& ZeigeEingabe() {
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr,
                                   0);
        Pumpe();
        EXPECT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
        return *KVModulLEFkt().kvlogeingabeam;
    }
    std::vector<std::string> Calls() {
        const Integer nr = Projecte().getAktProject()->autore();
        const std::string n = std::to_string(nr);
        return Abfrage("SELECT CALL FROM LB6" + std::string(5 - n.size(), '0') + n + " ORDER BY CALL");
    }
    std::vector<std::string> fragen;
};

TEST_F(HauptfensterEnde, BeendenAsksForAHalfTypedQSOAndSavesItKeepsTheEntryOrGivesItUp) {
    Integer antwort = mrCancel;
    Antworte(antwort);
    struct Fall {
        Integer antwort;
        const char16_t* call;
        bool eingabeBleibt;
    } const faelle[] = {
        {mrCancel, u"OH2AA", true},  // the entry stays with what was typed
        {mrYes, u"OH2AB", false},    // stored, then the start page
        {mrNo, u"OH2AC", false},     // given up, then the start page
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U8(f.call));
        fragen.clear();
        TLogEingabeAM& le = ZeigeEingabe();
        le.Felder.ecall->SetText(String());
        kv::test::TippeText(le.Felder.ecall, f.call);
        kv::test::TippeText(le.Felder.eMode, u"CW");
        antwort = f.antwort;
        haupt->MenueBeendenClick(nullptr);
        Pumpe();
        ASSERT_EQ(fragen.size(), 1u);
        EXPECT_EQ(fragen[0], StringToUtf8(Uebersetze(u"QSO speichern?")) + " " +
                                 StringToUtf8(Uebersetze(u"Das QSO in der QSO-Eingabe ist noch nicht gespeichert.")));
        // The program goes on either way: the first "Beenden" takes the entry away, no more.
        EXPECT_FALSE(haupt->warformdestroy);
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(KVModulLEFkt().SichtbarAufHaupttab(), f.eingabeBleibt);
        EXPECT_EQ(haupt->panelStart->Visible(), !f.eingabeBleibt);
        if (f.eingabeBleibt) EXPECT_EQ(U8(KVModulLEFkt().kvlogeingabeam->Felder.ecall->Text()), U8(f.call));
        // A refused close leaves the end question to a later close.
        EXPECT_FALSE(haupt->Felder().keineCloseFrage);
    }
    EXPECT_EQ(Calls(), std::vector<std::string>{"OH2AB"});
    // An empty entry asks nothing; from the start page "Beenden" ends the program.
    fragen.clear();
    ZeigeEingabe();
    haupt->MenueBeendenClick(nullptr);
    Pumpe();
    EXPECT_TRUE(fragen.empty());
    EXPECT_FALSE(KVModulLEFkt().SichtbarAufHaupttab());
    haupt->MenueBeendenClick(nullptr);
    EXPECT_TRUE(haupt->warformdestroy);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(Calls(), std::vector<std::string>{"OH2AB"});
}

// A request to end from outside (the termination signal) ends the program also with the entry on
// the main tab: the entry's own question about its QSO comes first, and only Cancel there keeps
// the program.
TEST_F(HauptfensterEnde, ARequestToEndTakesTheEntryAwayAndEndsUnlessTheQSOIsKept) {
    Integer antwort = mrCancel;
    Antworte(antwort);
    TLogEingabeAM& le = ZeigeEingabe();
    kv::test::TippeText(le.Felder.ecall, u"OH2AD");
    KorvaneBeendenAufAnfrage();
    Pumpe();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_FALSE(haupt->warformdestroy);
    EXPECT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());

    fragen.clear();
    antwort = mrNo;
    KorvaneBeendenAufAnfrage();
    Pumpe();
    EXPECT_EQ(fragen.size(), 1u);  // no end question after the QSO's
    EXPECT_TRUE(haupt->warformdestroy);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(HauptfensterEnde, TheMainWindowComesBackAtItsPlaceAndSizeAfterARestart) {
    struct Fall {
        bool maximiert;
        Integer l, t, w, h;
    } const faelle[] = {{false, 200, 100, 500, 400}, {false, 40, 30, 700, 600}, {true, 0, 0, 0, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.l) + "," + std::to_string(f.t) + (f.maximiert ? " maximised" : ""));
        haupt->SetWindowState(f.maximiert ? wsMaximized : wsNormal);
        if (!f.maximiert) haupt->SetBounds(f.l, f.t, f.w, f.h);
        Pumpe();
        haupt->MenueBeendenClick(nullptr);
        ASSERT_TRUE(haupt->warformdestroy);
        Neustart();
        EXPECT_EQ(haupt->WindowState(), f.maximiert ? wsMaximized : wsNormal);
        if (f.maximiert) continue;
        EXPECT_EQ(haupt->Left(), f.l);
        EXPECT_EQ(haupt->Top(), f.t);
        EXPECT_EQ(haupt->Width(), f.w);
        EXPECT_EQ(haupt->Height(), f.h);
    }
}

}  // namespace
