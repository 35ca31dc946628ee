// Post-processing of the entry fields: mode from the report, locator correction, end time,
// frequency checks, the call chain and its worked-before marks, the quiet pass while typing.
#include "entry/window/le_teile_null.h"
#include "foundation/dictionary.h"
#include "test_logeingabe_fixture.h"

#include "foundation/ssobject.h"
#include "mainwin/window/startseite_rolle.h"
#include "tables/calls/call_table.h"
#include "tables/districts/qsl_manager.h"
#include "tables/prefix/prefix_finder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Leaves the field the way the user does: the focus moves on to the date button.
void Verlasse(TLogEingabeAM& w) {
    // In the VCL, SetFocus on a hidden or disabled control raises an exception, hence the check.
    // If the button cannot take the focus, the field is not left and only the waiting messages are
    // handled.
    if (w.btnDatum->CanFocus()) w.btnDatum->SetFocus();
    Application->ProcessMessages();
}

// Each row opens its own window, types into one field, leaves it and reads the result back from
// the entry's QSO. The field read may differ from the one typed into: the report goes into ersts
// or erstr, and number 16 is read.
TEST_F(LogEingabeTest, LeavingAFieldRunsItsFollowUp) {
    struct Fall {
        const char* name;
        // A pointer to member, because each row gets a new window: the edit itself is only looked
        // up with w->Felder.*fall.feld once that window exists.
        TqkEdit* TLEFelder::*feld;
        std::string eingabe;
        Integer qsoFeld;
        std::string erwartet;
        bool autossb, nautossbFT4;
    };
    // The same input appears under different settings: "-12" gives FT4 or FT8 depending on
    // nautossbFT4, and "59" gives SSB only with autossb. In the locators a zero in a letter place
    // becomes O, a letter O in a digit place becomes 0, and what follows the sixth character goes.
    // With an offset of 5 minutes 12:58 becomes 13:03, so the carry into the hour is covered too.
    const std::vector<Fall> faelle = {
        {"599 gives CW", &TLEFelder::ersts, "599", 16, "CW", false, false},
        {"-12 gives FT4", &TLEFelder::erstr, "-12", 16, "FT4", false, false},
        {"-12 gives FT8 when asked", &TLEFelder::ersts, "-12", 16, "FT8", false, true},
        {"59 with autossb gives SSB", &TLEFelder::erstr, "59", 16, "SSB", true, false},
        {"59 without autossb gives nothing", &TLEFelder::erstr, "59", 16, "", false, false},
        {"J051AB", &TLEFelder::eloc, "J051AB", 6, "JO51AB", false, false},
        {"JO5OAB", &TLEFelder::eloc, "JO5OAB", 6, "JO50AB", false, false},
        {"JO51ABCD is cut", &TLEFelder::eloc, "JO51ABCD", 6, "JO51AB", false, false},
        {"time off from the offset", &TLEFelder::eutcf, "12:58", 37, "13:03", false, false},
        {"2400 sets QO-100", &TLEFelder::efreq1, "2400.05", 35, "QO-100", false, false},
    };
    // The 2400 row needs an extra field of this name to receive "SX". The name lives in the
    // settings and not in the window, so it is cleared again after the last row.
    Setups().getZusatzfelder()->L[3].Name = u"SAT_MODE";
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // All four settings are written for every row, so no row depends on what the one before it
        // left behind.
        Vorgabe().autossb = fall.autossb;
        Vorgabe().nautossbFT4 = fall.nautossbFT4;
        Vorgabe().UTCtOffset = 5;
        Vorgabe().UTCfAuto = 0;
        Oeffne();
        Tippe(w->Felder.*fall.feld, fall.eingabe);
        Verlasse(*w);
        EXPECT_EQ(StringToUtf8(w->LEGet(fall.qsoFeld)), fall.erwartet);
        if (fall.qsoFeld == 35) EXPECT_EQ(StringToUtf8(w->LEGet(62)), "SX");  // L3 is named SAT_MODE
        // Destroying the window here gives the next row an empty entry; Tippe adds to the text
        // already in a field.
        w.reset();
    }
    Setups().getZusatzfelder()->L[3].Name.clear();
}

TEST_F(LogEingabeTest, OffsetsOutsideOneTo98WriteNoTimeOff) {
    // The two values lie directly beside the permitted range, so a bound shifted by one at either
    // end would show. Field 37 is the one that takes 13:03 for an offset of 5 in the test above.
    for (Byte offset : {Byte(0), Byte(99)}) {
        SCOPED_TRACE(offset);
        Vorgabe().UTCtOffset = offset;
        Vorgabe().UTCfAuto = 0;
        Oeffne();
        Tippe(w->Felder.eutcf, "12:58");
        Verlasse(*w);
        EXPECT_EQ(w->LEGet(37), u"");
        w.reset();
    }
}

TEST_F(LogEingabeTest, AFrequencyOutsideTheBandsWarnsOnlyWithThePlausibilityCheck) {
    for (bool plaus : {false, true}) {
        SCOPED_TRACE(plaus);
        achtung.clear();
        Vorgabe().plauspruefung = plaus;
        Oeffne();
        Tippe(w->Felder.efreq1, "15.5");
        Verlasse(*w);
        // The whole list is compared, so a second warning for the same value would fail as well as
        // a missing one.
        EXPECT_EQ(achtung, plaus ? std::vector<std::string>{"Frequency outside the amateur radio bands"} : std::vector<std::string>{});
        // The point typed becomes a comma and the number is filled up to four decimals. This holds
        // in both passes: the warning does not reject or change the input.
        EXPECT_EQ(w->Felder.efreq1->Text(), u"15,5000");  // the value stays
        w.reset();
    }
}

// The call chain: the entry functions' call values reach the fields, an unchanged call runs
// nothing again, and the district rule clears the DOK of a foreign call.
TEST_F(LogEingabeTest, LeavingTheCallRunsTheChainOncePerCall) {
    int postEdit = 0, werte = 0;
    // Starts as true so that the later check for false can only pass if the hook really ran and
    // was given false.
    bool warCallChange = true;
    LogEingabeHooks().PostEdit_Call_1 = [&](bool& bda, const String&, TdbProject*, TdbQSO*, TdbCall*, TdbCall*, TdbCall*,
                                            TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*, bool, TRERec&, TBRec&,
                                            bool vonCallChange, TLogEingabeAM*, bool, bool, bool) {
        ++postEdit;
        bda = false;
        warCallChange = vonCallChange;
    };
    LogEingabeHooks().GetWertePrim = [&](Byte welche, bool, bool, bool, bool, TLogEingabeAM* owner, TdbProject*, TdbQSO* q,
                                         TdbCall*, TdbCall*, TdbCall*, TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*, bool,
                                         TRERec& re, bool) {
        // Requests of other kinds leave before the counter, so werte counts only the lookups of
        // kind 1.
        if (welche != 1) return;
        ++werte;
        // The first letter alone decides: DL1ABC yields DL, Deutschland and DL1, while F5XYZ
        // yields F, Frankreich and F. The values travel two ways, through the QSO's fields and
        // through the record re, and the checks below look at both.
        const bool deutsch = q->LbGet(2).substr(0, 1) == u"D";
        q->LbSet(3, deutsch ? u"DL" : u"F");
        q->LbSet(4, deutsch ? u"14" : u"14");
        re.RELand = deutsch ? u"Deutschland" : u"Frankreich";
        re.REPrefix = deutsch ? u"DL1" : u"F";
        EXPECT_EQ(owner, w.get());
    };
    Vorgabe().DLDOK = 2;
    Oeffne();
    // The DOK is typed before the call because the rule runs when the call is left. It must
    // survive DL1ABC here and be cleared by F5XYZ at the end.
    Tippe(w->Felder.edok_, "G01");
    Tippe(w->Felder.ecall, "DL1ABC");
    Verlasse(*w);
    EXPECT_EQ(postEdit, 1);
    EXPECT_FALSE(warCallChange);
    EXPECT_EQ(w->Felder.eDXCC_wert->Text(), u"DL");
    EXPECT_EQ(w->lRegion_wert->Caption(), u"Deutschland");
    EXPECT_EQ(w->lPrefix_Wert->Caption(), u"DL1");
    EXPECT_EQ(w->lDXCC_Wert_tabs->Caption(), u"DL");
    EXPECT_EQ(w->Felder.edok_->Text(), u"G01");
    // Leaving the unchanged call again does nothing but note it in the protocol.
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("kv_le_prot_" + std::to_string(getpid()));
    // The folder name carries the process id, so test processes running at the same time do not
    // share a protocol file.
    std::filesystem::create_directories(ordner);
    const TProtokollHooks alteProt = ProtokollHooks();
    // A copy of the current hooks with only the folder replaced, so the others keep working. The
    // lambda holds ordner by reference, which is why the old hooks go back in before the folder is
    // removed.
    TProtokollHooks prot = alteProt;
    prot.TempFolder = [&ordner] { return Utf8ToString(ordner.string() + "/"); };
    SetProtokollHooks(prot);
    ProtokollAktiv = true;
    // Verlasse has moved the focus to the date button, so the call must get it back first;
    // otherwise there would be nothing to leave.
    w->Felder.ecall->SetFocus();
    Verlasse(*w);
    ProtokollAktiv = false;
    SetProtokollHooks(alteProt);
    EXPECT_EQ(postEdit, 1);
    EXPECT_EQ(werte, 1);
    {
        // The inner block closes the stream before the folder is deleted. The file's whole text is
        // appended to the message if the expected entry is not found.
        std::ifstream in(ordner / "rs232Protokoll.TXT", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("LE .PE 4a:DL1ABC 0"), std::string::npos) << text;
    }
    std::filesystem::remove_all(ordner);
    // A French call loses the DOK.
    w->Felder.ecall->SetFocus();
    // Tippe adds to what the field holds, so without emptying it the new call would be appended to
    // DL1ABC.
    w->Felder.ecall->SetText(String());
    Tippe(w->Felder.ecall, "F5XYZ");
    Verlasse(*w);
    EXPECT_EQ(postEdit, 2);
    EXPECT_EQ(w->Felder.eDXCC_wert->Text(), u"F");
    EXPECT_EQ(w->Felder.edok_->Text(), u"");
}

// Worked-before marks: a DXCC already in the log carries no mark, a new one "<NEU>"; the locator
// counts on its big square.
TEST_F(LogEingabeTest, WorkedBeforeMarksFollowTheLogbook) {
    LogEingabeHooks().GetWertePrim = [](Byte welche, bool, bool, bool, bool, TLogEingabeAM*, TdbProject*, TdbQSO* q,
                                        TdbCall*, TdbCall*, TdbCall*, TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*, bool,
                                        TRERec&, bool) {
        // Every call that does not begin with ZL counts as OK. OK1AA and OK2BB therefore share one
        // DXCC, and ZL1AA brings a new one.
        if (welche == 1) q->LbSet(3, q->LbGet(2).substr(0, 2) == u"ZL" ? u"ZL" : u"OK");
    };
    Oeffne();
    Tippe(w->Felder.ecall, "OK1AA");
    Tippe(w->Felder.eloc, "JO60XX");
    F10(w->Felder.eloc);
    // The marks below are measured against this saved QSO, so the test stops here if it did not
    // reach the log.
    ASSERT_EQ(Zeilen(), alteAnzahl_ + 1);
    struct Fall {
        std::string call, loc;
        bool dxccNeu, locNeu;
    };
    // JO60AB differs from the logged JO60XX only after the fourth character, so its square JO60 is
    // already worked. RF70 is not in the log and gets the mark.
    for (const Fall& fall : {Fall{"OK2BB", "JO60AB", false, false}, Fall{"ZL1AA", "RF70AA", true, true}}) {
        SCOPED_TRACE(fall.call);
        Tippe(w->Felder.ecall, fall.call);
        Tippe(w->Felder.eloc, fall.loc);
        Verlasse(*w);
        EXPECT_EQ(w->Tab().NeuRec.neudxcc, fall.dxccNeu ? Uebersetze(u"<NEU>") : String());
        EXPECT_EQ(w->lneudxcc->Caption(), w->Tab().NeuRec.neudxcc);
        EXPECT_EQ(w->imglocneu->Visible(), fall.locNeu);
        if (fall.dxccNeu) SaveFormScreenshot(w.get(), u"qso_entry_marks");
        // Empties the entry without saving, so the next row starts with blank fields and the log
        // still holds only the first QSO to compare with.
        w->btnLEClearClickPrim(false);
    }
}

// Typed values reach the searches as values: a wildcard or a quote matches only itself.
TEST_F(LogEingabeTest, WorkedBeforeChecksTakeQuotesAndWildcardsLiterally) {
    Oeffne();
    auto& f = w->Felder;
    Tippe(f.ecall, "DL1QW");
    f.edok_->SetFocus();
    f.edok_->SetText(u"B'1");
    F10(f.edok_);
    ASSERT_EQ(Zeilen(), alteAnzahl_ + 1);
    struct Fall {
        const char* dok;
        bool neu;
    };
    // Only B'1 is in the log. Taken as SQL patterns the other three would find it: % matches any
    // text, _ stands for the quote in B_1, and B'% matches everything beginning with B'. Each must
    // therefore count as new. An unescaped quote would end the SQL string early.
    for (const Fall& fall : {Fall{"B'1", false}, Fall{"%", true}, Fall{"B_1", true}, Fall{"B'%", true}}) {
        SCOPED_TRACE(fall.dok);
        w->btnLEClearClickPrim(false);
        Tippe(f.ecall, "DL2QW");
        f.edok_->SetFocus();
        f.edok_->SetText(Utf8ToString(fall.dok));
        Verlasse(*w);
        EXPECT_EQ(w->Tab().NeuRec.neudok.empty(), !fall.neu);
    }
    // Leaving the fields only searches; none of the four rows may have added a QSO.
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
}

// The quiet pass a second after the last key: the call's chain runs in its quiet form and what
// was typed into the other fields survives the preparation of the entry.
TEST_F(LogEingabeTest, TheQuietPassAfterTypingKeepsTheTypedFields) {
    Setups().getAnimation()->LEListesofortaktualisieren = true;
    // Keeps the flag of every run in order, so the test sees both how often the chain ran and in
    // which form: true for the quiet pass, false for leaving the call.
    std::vector<bool> laeufe;
    LogEingabeHooks().PostEdit_Call_1 = [&](bool&, const String&, TdbProject*, TdbQSO*, TdbCall*, TdbCall*, TdbCall*,
                                            TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*, bool, TRERec&, TBRec&,
                                            bool vonCallChange, TLogEingabeAM*, bool, bool, bool) {
        laeufe.push_back(vonCallChange);
    };
    int diplom = 0;
    LogEingabeHooks().TestDiplomFilter = [&](TLogEingabeAM*) { ++diplom; };
    Oeffne();
    auto& f = w->Felder;
    // The texts serve twice, as input here and as the expected content after the quiet pass. The
    // call is typed last so that it has the focus while the timer runs.
    const std::vector<std::pair<TEdit*, std::string>> felder = {
        {f.eDate, "2026-03-01"}, {f.eutcf, "12:34"}, {f.efreq1, "7,0300"}, {f.eMode, "CW"},
        {f.eremarks, "tnx"},     {f.ersts, "579"},   {f.erstr, "559"},   {f.eL[4], "L5"},
    };
    for (const auto& [feld, text] : felder) Tippe(feld, text);
    Tippe(f.ecall, "DL1A");
    diplom = 0;  // the fields left so far each had their award check
    // The second key must restart the wait. After 400 ms and another 600 ms a full second has
    // passed since "DL1A" but only 600 ms since "B", so nothing may have run yet. The following
    // 900 ms bring it to 1500 ms, and the pass is due.
    Warte(400);
    Tippe(f.ecall, "B");
    Warte(600);
    EXPECT_TRUE(laeufe.empty());  // still within a second of the last key
    Warte(900);
    ASSERT_EQ(laeufe, std::vector<bool>{true});
    // The quiet pass does not leave DL1AB behind as the call already dealt with. An unchanged call
    // is skipped on leaving, yet here the full chain still has to run.
    EXPECT_EQ(w->Tab().altcall, u"-");
    for (const auto& [feld, text] : felder) EXPECT_EQ(StringToUtf8(feld->Text()), text) << StringToUtf8(feld->Name());
    EXPECT_EQ(f.ecall->Text(), u"DL1AB");
    EXPECT_EQ(w->ActiveControl(), f.ecall);
    EXPECT_EQ(diplom, 0);  // the award check waits for the call being taken
    // Leaving the call afterwards runs the full chain.
    Verlasse(*w);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(laeufe, (std::vector<bool>{true, false}));
    EXPECT_EQ(diplom, 1);
    Setups().getAnimation()->LEListesofortaktualisieren = false;
}

TEST_F(LogEingabeTest, QslViaComesFromTheFirstManagerListBeforeTheSecond) {
    Setups().getWeitere()->LE_QSLviaAuto = true;
    // Writes one row into the manager list chosen by art. A failed Add is reported here, because
    // the lookups further down would otherwise fail for no visible reason.
    auto eintrag = [](enumQSLM art, const String& call, const String& manager) {
        TdbQSLM m(art, eTreiberSQLite);
        m.SetRufz(call);
        m.SetManager(manager);
        EXPECT_TRUE(m.Add(eDBAddStd));
    };
    eintrag(eQSLMdorrik, u"ZL1QV", u"W1DOR");
    eintrag(eQSLMmarquel, u"ZL1QV", u"QSL via W2MAR");
    eintrag(eQSLMmarquel, u"ZL2QV", u"QSL via W3MAR");
    // The call list's route comes first: ZL4QV is in both manager lists too.
    eintrag(eQSLMdorrik, u"ZL4QV", u"W4DOR");
    eintrag(eQSLMmarquel, u"ZL4QV", u"QSL via W4MAR");
    {
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushJa);
        cb.Clear();
        cb.SetCall(u"ZL4QV");
        cb.SetQSLvia(u"W4CALL");
        ASSERT_TRUE(cb.Add(eDBAddStd));
        CallCacheVergiss(eCallCB, u"ZL4QV");
    }
    Oeffne();
    auto& f = w->Felder;
    struct Fall {
        const char* call;
        const char* via;
    };
    // ZL4QV is in all three sources and the call list wins, also with /P appended. ZL1QV is in
    // both manager lists and the first wins. ZL2QV is only in the second, whose text "QSL via
    // W3MAR" is reduced to the call. ZL3QV is in none and the field stays empty.
    for (const Fall& fall : {Fall{"ZL4QV", "W4CALL"}, Fall{"ZL4QV/P", "W4CALL"}, Fall{"ZL1QV", "W1DOR"},
                             Fall{"ZL2QV", "W3MAR"}, Fall{"ZL3QV", ""}}) {
        SCOPED_TRACE(fall.call);
        // The route of the previous row has to go first, since a route already standing in the
        // field is kept, as the last part of this test shows.
        w->btnLEClearClickPrim(false);
        Tippe(f.ecall, fall.call);
        Verlasse(*w);
        EXPECT_EQ(StringToUtf8(f.eqslvia->Text()), fall.via);
    }
    // A typed route stays.
    w->btnLEClearClickPrim(false);
    Tippe(f.eqslvia, "EA5XX");
    Tippe(f.ecall, "ZL1QV");
    Verlasse(*w);
    EXPECT_EQ(f.eqslvia->Text(), u"EA5XX");
}

// The own call stands three times, each copy 1 pixel further right; only a maintenance own call
// makes the click on the middle one renew the trace monitor.
TEST_F(LogEingabeTest, TheOwnCallsShadowCopiesFollowItAndTheirClickServesMaintenanceCallsOnly) {
    const String altCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DK5XY";
    int monitor = 0;
    struct TMonitor final : TStartseiteNull {
        int& monitor;
        explicit TMonitor(int& m) : monitor(m) {}
        void SQLMonitorNeu() override { ++monitor; }
    } start(monitor);
    // The object start is declared before einsatz. Locals are destroyed in reverse order, so it is
    // still there when einsatz ends.
    TRolleEinsatz<IStartseite> einsatz(StartseiteRolle(), start);
    Oeffne();
    Warte(1100);  // the clock's tick writes the own call
    ASSERT_TRUE(w->lcall2 && w->lcall3);
    EXPECT_EQ(w->lCall->Caption(), u"DK5XY");
    // Offset 1 belongs to lcall3 and offset 2 to lcall2, which makes lcall3 the middle copy that
    // is clicked below.
    for (auto [kopie, abstand] : {std::pair{w->lcall3, 1}, std::pair{w->lcall2, 2}}) {
        EXPECT_EQ(kopie->Caption(), w->lCall->Caption());
        EXPECT_EQ(kopie->Left(), w->lCall->Left() + abstand);
        EXPECT_EQ(kopie->Top(), w->lCall->Top());
        EXPECT_EQ(kopie->Font().Size(), w->lCall->Font().Size());
        EXPECT_TRUE(kopie->Visible());
    }
    struct Fall {
        const char16_t* liste;
        int aufrufe;
    };
    // In the second list the own call comes after a comma and a blank, so the match must cope with
    // both. An empty list matches no call.
    for (const Fall& fall : {Fall{u"", 0}, Fall{u"DL1AA, DK5XY", 1}}) {
        Setups().getWeitere()->DatenpflegeCalls = fall.liste;
        monitor = 0;
        kv::test::KlickeMaus(w->lcall3, 5, 5);
        Application->ProcessMessages();
        EXPECT_EQ(monitor, fall.aufrufe) << StringToUtf8(fall.liste);
    }
    SaveFormScreenshot(w.get(), u"qso_entry_own_call");
    Setups().GlobCall_ = altCall;
}

// The quiet pass first lets a pending refresh of the log pane run, then prepares the entry.
class TRuheLog : public TLENullLog {
public:
    // Reports for every change of the call that a refresh is to be restarted. That makes one
    // pending when the quiet pass begins, and the order of the two steps can be observed.
    void UpdateBrowInCallChange(const String&, bool& restart) override { restart = true; }
    void TimerUpdateLELogBrowSofort() override { schritte.push_back("log"); }
    void UpdateBrowInPreeingabe1(bool, bool, bool, Integer&, enumBrowRefMode&, Integer&, bool) override {
        schritte.push_back("preeingabe");
    }
    std::vector<std::string> schritte;
};

TEST_F(LogEingabeTest, TheQuietPassRunsThePendingLogRefreshBeforeThePreparation) {
    Setups().getAnimation()->LEListesofortaktualisieren = true;
    TRuheLog* log = nullptr;
    // Must come before Oeffne, which creates the log pane through this hook; log is still null
    // until then.
    SetzeTeil(LETeileHooks().ErstelleLog, log);
    Oeffne();
    ASSERT_NE(log, nullptr);
    Tippe(w->Felder.ecall, "DL1AB");
    // Drops the steps recorded while opening and typing, so the first two entries come from the
    // quiet pass.
    log->schritte.clear();
    Warte(1300);
    // Stops the test before the two index accesses if too few steps were recorded; further steps
    // are allowed.
    ASSERT_GE(log->schritte.size(), 2u);
    EXPECT_EQ(log->schritte[0], "log");
    EXPECT_EQ(log->schritte[1], "preeingabe");
    Setups().getAnimation()->LEListesofortaktualisieren = false;
}

TEST_F(LogEingabeTest, WithoutImmediateListUpdateTypingStartsNoQuietPass) {
    Setups().getAnimation()->LEListesofortaktualisieren = false;
    int laeufe = 0;
    LogEingabeHooks().PostEdit_Call_1 = [&](bool&, const String&, TdbProject*, TdbQSO*, TdbCall*, TdbCall*, TdbCall*,
                                            TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*, bool, TRERec&, TBRec&, bool,
                                            TLogEingabeAM*, bool, bool, bool) { ++laeufe; };
    Oeffne();
    Tippe(w->Felder.ecall, "DL1AB");
    // The same wait is long enough for the quiet pass in the test above, so a count of zero means
    // it was never started.
    Warte(1300);
    EXPECT_EQ(laeufe, 0);
}

}  // namespace
