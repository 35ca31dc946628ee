// The copies between the entry fields and the QSO record: what a typed text becomes in the record,
// what a record shows in the fields, and the beam and distance from the locators.
#include "test_logeingabe_fixture.h"

#include "core/settings/setups.h"
#include "entry/window/le_referenzdaten_rolle.h"
#include "entry/window/le_zusatz_hooks.h"
#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "tables/calls/call_table.h"

#include <filesystem>
#include <fstream>

namespace {

TEST_F(LogEingabeTest, TypedTextsBecomeTheRecordsValues) {
    Oeffne();
    auto& f = w->Felder;
    struct Fall {
        TEdit* feld;
        const char* getippt;
        Byte nachkomma;
        Integer qsoFeld;
        const char* imRecord;
    };
    const std::vector<Fall> faelle = {
        {f.ecall, "DL1ABC P", 3, 2, "DL1ABC/P"},   // a blank before the suffix is a slash
        {f.efreq1, "14.0745", 3, 18, "14,074"},
        {f.efreq1, "14.0746", 3, 18, "14,074"},     // cut, not rounded
        {f.efreq1, "14.0745", 0, 18, "14,0745"},    // no limit: every decimal
        {f.efreq1, "abc", 3, 18, ""},               // no number, no frequency
        {f.eIOTANr, "EU-005", 3, 10, "EU005"},
        {f.edok_, "A 01", 3, 7, "A01"},
        {f.eqslvia, "X", 3, 36, ""},                // one character is no QSL route
        {f.eqslvia, "DL9XYZ", 3, 36, "DL9XYZ"},
        {f.eloc, "JOØ1", 3, 6, "JO01"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        w->PreEingabe(false, false, false, false, false, false);
        Setups().getWeitere()->AnzNachkomma = fall.nachkomma;
        fall.feld->SetText(Utf8ToString(fall.getippt));
        w->EditorInQSO();
        // The frequency as the record keeps it, before the field access formats it for display.
        const String wert = fall.qsoFeld == 18 ? w->aktdbQSOLEHaupt()->Zuvuzev_GetQSOStr(4) : w->LEGet(fall.qsoFeld);
        if (fall.qsoFeld == 18)
            EXPECT_EQ(StringToUtf8(w->LEGet(18)).substr(0, std::string(fall.imRecord).size()), fall.imRecord) << StringToUtf8(wert);
        else
            EXPECT_EQ(StringToUtf8(wert), fall.imRecord);
    }
    // The next copy into the fields puts the stored call back, with the slash.
    w->PreEingabe(false, false, false, false, false, false);
    f.ecall->SetText(u"DL1ABC P");
    w->EditorInQSO();
    w->QSOinEditor(true);
    EXPECT_EQ(f.ecall->Text(), u"DL1ABC/P");
}

TEST_F(LogEingabeTest, FieldAccessCutsLongTextsAndKeepsShortQslRoutes) {
    Oeffne();
    const String lang(300, u'x');
    w->LESet(19, lang);
    EXPECT_EQ(w->LEGet(19).size(), 253u);
    // The log note is not cut there: the record keeps its first 250 characters in field 66 and
    // the rest in field 87.
    const String notiz = String(250, u'n') + String(30, u'r');
    w->LESet(66, notiz);
    EXPECT_EQ(w->LEGet(66) + w->LEGet(87), notiz);
    // The memo shows the whole note and takes no more than both fields hold.
    w->QSOinEditor(false);
    EXPECT_EQ(w->Felder.memoLogNotiz->Text(), notiz);
    EXPECT_EQ(w->Felder.memoLogNotiz->MaxLength(), 250 + 253);
    // A one-character QSL route in the record leaves the field as it is.
    w->Felder.eqslvia->SetText(u"DL9XYZ");
    w->LESet(36, u"Y");
    w->QSOinEditor(false);
    EXPECT_EQ(w->Felder.eqslvia->Text(), u"DL9XYZ");
    // The two power fields store the same value.
    w->Felder.eMyPWR->SetText(u"100");
    EXPECT_EQ(w->Felder.epwr->Text(), u"100");
    w->EditorInQSO();
    EXPECT_EQ(w->LEGet(32), u"100");
}

// The note page's tab is marked while the QSO or its call has a note.
TEST_F(LogEingabeTest, TheNotePageIsMarkedWhileTheQsoOrItsCallHasANote) {
    Oeffne();
    ASSERT_NE(w->tabWeitereNotiz, nullptr);
    const String leer = Uebersetze(u"Notiz") + u"-F6", markiert = u"* " + leer;
    struct Fall {
        const char16_t *logNotiz, *callNotiz;
        bool markiert;
    } const faelle[] = {{u"QSB", u"", true}, {u"", u"", false}, {u"", u"kennt uns", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(String(f.logNotiz) + u"|" + f.callNotiz));
        w->LESet(66, f.logNotiz);
        w->aktdbCallNotiz()->SetNotiz(f.callNotiz);
        w->QSOinEditor(false);
        EXPECT_EQ(w->tabWeitereNotiz->Caption(), f.markiert ? markiert : leer);
    }
}

// Leaving a note or an own-station field keeps its value with the QSO in hand; the station's
// remark goes to its entry, and the free call fields only into the record of the call in hand.
TEST_F(LogEingabeTest, SideDataOfTheQsoAreKeptWhenTheirFieldsAreLeft) {
    Oeffne();
    auto& f = w->Felder;
    std::vector<std::string> station;
    struct TStation final : TLEReferenzdatenNull {
        std::vector<std::string>& station;
        explicit TStation(std::vector<std::string>& s) : station(s) {}
        bool StationBemerkung(const String& nr, const String& bem) override {
            station.push_back(StringToUtf8(nr + u"|" + bem));
            return true;
        }
    } stationen(station);
    TRolleEinsatz<ILEReferenzdaten> einsatz(LEReferenzdatenRolle(), stationen);
    auto verlasse = [](TWinControl* c) {
        ASSERT_TRUE(c->OnExit) << StringToUtf8(c->Name());
        c->OnExit(c);
    };
    // The station number comes from its field with each copy of the fields into the QSO.
    f.estn->SetText(u"7");
    f.eMyAnt->SetText(u"Yagi");
    verlasse(f.eMyAnt);
    f.eMyTRX->SetText(u"TRX-2");
    verlasse(f.eMyTRX);
    f.eMyPWR->SetText(u"100");
    verlasse(f.eMyPWR);
    EXPECT_EQ(w->LEGet(33), u"Yagi");
    EXPECT_EQ(w->LEGet(34), u"TRX-2");
    EXPECT_EQ(w->LEGet(32), u"100");
    station.clear();
    f.eMyStnBem->SetText(u"Dach");
    verlasse(f.eMyStnBem);
    EXPECT_EQ(station, std::vector<std::string>{"7|Dach"});
    f.memoLogNotiz->SetText(u"QSB");
    verlasse(f.memoLogNotiz);
    EXPECT_EQ(w->LEGet(66), u"QSB");
    f.memoCallNotiz->SetText(u"kennt uns");
    verlasse(f.memoCallNotiz);
    EXPECT_EQ(w->aktdbCallNotiz()->Notiz(), u"kennt uns");

    TdbCall* cb = w->aktdbCallCB();
    cb->SetCall(u"DL1ABC");
    ASSERT_TRUE(cb->Add(eDBAddStd));
    struct Fall {
        const char16_t *call, *m1, *erwartet;
    } const faelle[] = {{u"OK1XYZ", u"fremd", u""}, {u"DL1ABC", u"DARC", u"DARC"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(StringToUtf8(c.call));
        w->LESet(2, c.call);
        f.eM[0]->SetText(c.m1);
        w->btnSaveCalldatenClick(nullptr);
        EXPECT_EQ(cb->M(1), c.erwartet);
    }
}

TEST_F(LogEingabeTest, LongPathTurnsTheBeamAndTakesTheDistanceFromAFullCircle) {
    Oeffne();
    auto& f = w->Felder;
    auto zeige = [&](const char* bemerkung) {
        w->PreEingabe(false, false, false, false, false, false);
        w->LESet(42, u"JO31");
        w->LESet(6, u"PM95");
        w->LESet(29, Utf8ToString(bemerkung));
        w->QSOinEditor(true);
        return std::pair<Integer, Integer>{w->Tab().RERec.REBeam, w->Tab().RERec.REEntf};
    };
    const auto [beam, entf] = zeige("");
    ASSERT_GT(entf, 8000);
    EXPECT_EQ(StringToUtf8(f.eremarks->Text()), "");
    EXPECT_EQ(StringToUtf8(w->lBeam_Wert->Caption()), std::to_string(beam));
    const auto [lpBeam, lpEntf] = zeige("via LongPath");
    EXPECT_EQ(lpBeam, (beam + 180) % 360);
    EXPECT_EQ(lpEntf, 40000 - entf);
    EXPECT_EQ(StringToUtf8(w->lBeam_Wert->Caption()), std::to_string(lpBeam));
    // The heading is written for programs outside.
    std::ifstream in(StringToUtf8(Setups().getDirs()->DirTemp + u"beam.txt"));
    std::string zeile;
    std::getline(in, zeile);
    EXPECT_EQ(zeile.substr(0, zeile.find('\r')), std::to_string(lpBeam));
    // The German test locator without the switch: no beam, no distance.
    w->PreEingabe(false, false, false, false, false, false);
    w->LESet(6, u"JO51");
    w->QSOinEditor(true);
    EXPECT_TRUE(w->lBeam_Wert->Caption().empty());
    EXPECT_TRUE(w->lEntf_Wert->Caption().empty());
}

TEST_F(LogEingabeTest, GermanTrainingAndRemoteCallsAreMarkedInTheCountryLabel) {
    Oeffne();
    struct Fall {
        const char* call;
        const char* dxcc;
        bool ausbildung, remote;
    };
    for (const Fall& fall : {Fall{"DN1ABC/T", "DL", true, false}, Fall{"DL1ABC/R", "DL", false, true},
                             Fall{"DL1ABC/TRAINEE", "DL", true, false}, Fall{"DL1ABC/T1", "DL", false, false},
                             Fall{"F1ABC/T", "F", false, false}}) {
        SCOPED_TRACE(fall.call);
        w->PreEingabe(false, false, false, false, false, false);
        w->LESet(2, Utf8ToString(fall.call));
        w->LESet(3, Utf8ToString(fall.dxcc));
        w->QSOinEditor(true);
        const String land = w->lRegion_wert->Caption();
        EXPECT_EQ(land.find(Uebersetze(u"Ausbildungsrufzeichen")) != String::npos, fall.ausbildung);
        EXPECT_EQ(land.find(u"(Remote)") != String::npos, fall.remote);
    }
}

}  // namespace
