// The QSO selection list on the real logbook and its print-selection table: moving by button,
// by marks and by a criteria run, the duplicate and already-printed tests, stopping a run,
// emptying the right list, OK, and a close asked for while a run goes on.
#include "test_auswahl_qso_fixture.h"
#include "foundation/dictionary.h"

#include "mainwin/window/program_messages.h"
#include "foundation/einstellungen_hooks.h"
#include "platform/vcl/window_effects.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_btnpanel.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace auswahltest;

// Exercises the window that moves QSOs from the logbook on the left to the print selection on the
// right. A test fills the logbook with Schreibe, opens the window through Fenster and calls its
// methods directly; questions land in fragen and take their answers from antworten, and once that
// is used up they count as yes. Criteria runs get their rows from Kriterium and the dialog's
// result from imKriterium. The gedruckt callback is asked during a move, which lets a test step in
// while a run is going on.
TEST_F(AuswahlQSOTest, MovingAQSOAlreadyOnTheRightAddsNothingButMovesTheCursor) {
    Schreibe({u"DL1AAA", u"DL2BBB", u"F1CCC"});
    Tauswahlqso& w = Fenster();
    EXPECT_EQ(U8(w.lanzgesamt_wert->Caption()), "3");
    EXPECT_EQ(w.AnzahlRechts(), 0);
    w.BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    // The reference is kept so that the same QSO can be found again after the move has advanced
    // the cursor.
    const Integer erste = w.BrowLinks->GetCurrentDatRef();
    w.Verschiebe(w.btnLinksRechtsKV7);
    EXPECT_EQ(w.AnzahlRechts(), 1);
    EXPECT_EQ(U8(w.lanzausgewaehlt_wert->Caption()), "1");
    EXPECT_NE(w.BrowLinks->GetCurrentDatRef(), erste);
    w.BrowLinks->SetAndUpdateBrowser(erste, eBrowRefExakt, true, String());
    ASSERT_EQ(w.BrowLinks->GetCurrentDatRef(), erste);
    w.Verschiebe(w.btnLinksRechtsKV7);
    // The count stays at 1 for the repeated QSO, but the cursor still goes on, so pressing the
    // button repeatedly walks through the list.
    EXPECT_EQ(w.AnzahlRechts(), 1);
    EXPECT_NE(w.BrowLinks->GetCurrentDatRef(), erste);
    Bild(w, u"auswahl_qso");
}

TEST_F(AuswahlQSOTest, AlreadyPrintedAsksAndCanBeSwitchedOffForTheWindowsLife) {
    Schreibe({u"DL1AAA", u"DL2BBB", u"F1CCC"});
    TDruckTest druck;
    druck.gedruckt = [](TdbQSO&) { return true; };
    // druck is declared first and is therefore destroyed after einsatz, which was given it.
    TRolleEinsatz<ILabelDruckAuswahl> einsatz(LabelDruckAuswahlRolle(), druck);
    Tauswahlqso& w = Fenster();
    w.BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    antworten = {false};  // no to "Trotzdem drucken?"
    w.Verschiebe(w.btnLinksRechtsKV7);
    EXPECT_EQ(w.AnzahlRechts(), 0);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(StringToUtf8(Uebersetze(u"Trotzdem drucken?"))), std::string::npos);
    // A yes to printing anyway brings up a second question, so this move uses two answers and the
    // total rises from 1 to 3.
    antworten = {true, true};  // yes, and stop the test
    w.Verschiebe(w.btnLinksRechtsKV7);
    EXPECT_EQ(w.AnzahlRechts(), 1);
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(fragen[2], StringToUtf8(Uebersetze(u"Test auf bereits gedruckte QSO abbrechen?")));
    // The callback still reports each QSO as printed, yet the next one moves without a question.
    w.Verschiebe(w.btnLinksRechtsKV7);
    EXPECT_EQ(w.AnzahlRechts(), 2);
    EXPECT_EQ(fragen.size(), 3u);
}

TEST_F(AuswahlQSOTest, EnterWithMarksAsksAndMovesTheMarkedQSOs) {
    Schreibe({u"DL1AAA", u"DL2BBB", u"F1CCC", u"G4DDD"});
    Tauswahlqso& w = Fenster();
    w.BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    // Marking also moves the cursor on: three calls give three marks and do not switch one mark on
    // and off.
    for (int i = 0; i < 3; ++i) w.WechsleMarkierung(true);
    EXPECT_EQ(w.AnzahlMarkiert(), 3);
    EXPECT_EQ(U8(w.lanzmarkiert_wert->Caption()), "3");
    kv::test::ListeWarte(30);
    Bild(w, u"auswahl_qso_marken");
    antworten = {false};
    // No button is passed, which is the way Enter takes; with marks set, the marked QSOs are meant
    // and not the current one.
    w.Verschiebe(nullptr);
    EXPECT_EQ(fragen, std::vector<std::string>{"3 " + StringToUtf8(Uebersetze(u"selektierte Datensätze übernehmen?"))});
    EXPECT_EQ(w.AnzahlRechts(), 0);
    // A no keeps the marks, so the same move can be confirmed afterwards.
    EXPECT_EQ(w.AnzahlMarkiert(), 3);
    // antworten is used up, so the question now counts as yes.
    w.Verschiebe(nullptr);
    EXPECT_EQ(w.AnzahlRechts(), 3);
    EXPECT_EQ(w.AnzahlMarkiert(), 0);
    EXPECT_EQ(U8(w.lanzmarkiert_wert->Caption()), "0");
}

TEST_F(AuswahlQSOTest, CriteriaRunMovesTheQSOsThatMeetTheRows) {
    Schreibe({u"DL1AAA", u"DL2BBB", u"F1CCC", u"DK3EEE", u"DL4FFF"});
    struct Fall {
        Byte nurFeld, nurOp;
        const char* nurWert;
        bool nicht;
        std::vector<std::string> rechts;
    };
    // Three calls begin with DL. With nicht set, the same row picks the other two, DK3EEE among
    // them, since it shares only the D. A row of 255 sets no condition and takes all five.
    for (const Fall& f : {Fall{1, 8, "DL", false, {"DL1AAA", "DL2BBB", "DL4FFF"}},
                          Fall{1, 8, "DL", true, {"F1CCC", "DK3EEE"}},
                          Fall{255, 255, "", false, {"DL1AAA", "DL2BBB", "F1CCC", "DK3EEE", "DL4FFF"}}}) {
        // The right list is emptied for each case; otherwise the QSOs moved by the case before
        // would still be counted.
        Leere(eLbQSO);
        Kriterium(f.nurFeld, f.nurOp, f.nurWert, f.nicht);
        imKriterium = [](TAuswahlQSOOptionenFormKv4&) { return mrOk; };
        Tauswahlqso& w = Fenster();
        w.FuehreAuswahlAus();
        std::vector<std::string> r = Rechts();
        // Both sides are sorted, so the test does not depend on the order in which the run moves
        // the QSOs.
        std::sort(r.begin(), r.end());
        std::vector<std::string> soll = f.rechts;
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(r, soll) << f.nurWert << (f.nicht ? " nicht" : "");
        // After a run the flag, the progress bar and the button's caption must be back at rest, or
        // the next click would be taken as a stop.
        EXPECT_FALSE(w.InFilter);
        EXPECT_FALSE(w.ProgressBar1->Visible());
        EXPECT_EQ(w.btnCheckkv4->Caption(), Uebersetze(u"QSO-Auswahl"));
    }
    // Cancel runs nothing.
    Leere(eLbQSO);
    imKriterium = [](TAuswahlQSOOptionenFormKv4&) { return mrCancel; };
    Fenster().FuehreAuswahlAus();
    EXPECT_TRUE(Rechts().empty());
}

TEST_F(AuswahlQSOTest, ValueFilesAreReadWithinTheirLimitAndAMissingOneListsNothing) {
    Schreibe({u"DL1AAA", u"DL2BBB", u"F1CCC"});
    namespace fs = std::filesystem;
    const fs::path ordner(U8(EinstellungenDir(u"DirEinstellungen")));
    const fs::path liste = ordner / "auswahl_calls.txt", gross = ordner / "auswahl_gross.txt";
    // One line ends in CR LF and the other in LF alone; both calls have to be recognised.
    std::ofstream(liste) << "DL1AAA\r\nF1CCC\n";
    {
        // The inner block closes the stream, so the file is completely written before a run reads
        // it.
        std::ofstream g(gross);
        g << "DL2BBB\n";
        // The lines add up to about 1.69 million bytes, against a limit of 1,048,576.
        for (int i = 0; i < 200000; ++i) g << "XX" << i << "\n";  // above 1 MiB
    }
    struct Fall {
        fs::path datei;
        Byte op;
        std::vector<std::string> rechts;
    };
    // Operator 11 wants the call in the file, 14 wants it absent. A missing file lists nothing, so
    // 11 finds no QSO and 14 finds all three. The oversized file counts as empty too: DL2BBB is
    // its first line and is still not found.
    for (const Fall& f : {Fall{liste, 11, {"DL1AAA", "F1CCC"}}, Fall{liste, 14, {"DL2BBB"}},
                          Fall{ordner / "fehlt.txt", 11, {}}, Fall{ordner / "fehlt.txt", 14, {"DL1AAA", "DL2BBB", "F1CCC"}},
                          Fall{gross, 11, {}}}) {
        Leere(eLbQSO);
        Kriterium(1, f.op, f.datei.string().c_str());
        imKriterium = [](TAuswahlQSOOptionenFormKv4&) { return mrOk; };
        Fenster().FuehreAuswahlAus();
        std::vector<std::string> r = Rechts();
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, f.rechts) << f.datei << " " << int(f.op);
    }
    fs::remove(liste);
    fs::remove(gross);
}

TEST_F(AuswahlQSOTest, TheSecondClickStopsTheRunAfterTheCurrentQSO) {
    std::vector<const char16_t*> calls(40, u"DL1AAA");
    Schreibe(calls);
    Kriterium(255, 255, "");
    imKriterium = [](TAuswahlQSOOptionenFormKv4&) { return mrOk; };
    TDruckTest druck;
    int gesehen = 0;
    Tauswahlqso* w = nullptr;
    // The fifth QSO: the button is clicked again while the run is going on.
    druck.gedruckt = [&](TdbQSO&) {
        // The same method starts and stops: called while a run is going on, it only asks that run
        // to end.
        if (++gesehen == 5) w->FuehreAuswahlAus();
        // Not printed yet, so the fifth QSO is still moved; that is why the right list holds five
        // and not four.
        return false;
    };
    TRolleEinsatz<ILabelDruckAuswahl> einsatz(LabelDruckAuswahlRolle(), druck);
    // The callback reaches the window through this pointer, so it has to be set before the run
    // starts.
    w = &Fenster();
    w->FuehreAuswahlAus();
    EXPECT_EQ(gesehen, 5);
    EXPECT_EQ(Rechts().size(), 5u);
    EXPECT_FALSE(w->InFilter);
}

TEST_F(AuswahlQSOTest, ClosingDuringARunStopsItAndClosesAfterwards) {
    std::vector<const char16_t*> calls(30, u"DL1AAA");
    Schreibe(calls);
    Kriterium(255, 255, "");
    imKriterium = [](TAuswahlQSOOptionenFormKv4&) { return mrOk; };
    TDruckTest druck;
    int gesehen = 0;
    Tauswahlqso* w = nullptr;
    // Recorded inside the callback, because the window is already closed by the time the run
    // returns.
    bool sichtbarImLauf = false;
    druck.gedruckt = [&](TdbQSO&) {
        if (++gesehen == 3) {
            w->Close();  // refused while the run holds the tables
            sichtbarImLauf = w->Visible();
            w->PreFormDestroy();  // the host freeing it: deferred
            // The run still reads the left table, so the request to free the window must not
            // release it yet.
            EXPECT_NE(w->dbQSOL, nullptr);
        }
        return false;
    };
    TRolleEinsatz<ILabelDruckAuswahl> einsatz(LabelDruckAuswahlRolle(), druck);
    w = &Fenster();
    w->FuehreAuswahlAus();
    EXPECT_TRUE(sichtbarImLauf);
    EXPECT_EQ(gesehen, 3);
    // The QSO being handled when the close came is finished, giving three out of 30.
    EXPECT_EQ(Rechts().size(), 3u);
    EXPECT_FALSE(w->Visible());
    // The postponed clean-up has now run: the window object can still be examined, but its three
    // tables are gone.
    EXPECT_EQ(w->dbQSOL, nullptr);
    EXPECT_EQ(w->dbQSOR, nullptr);
    EXPECT_EQ(w->dbSelect, nullptr);
}

TEST_F(AuswahlQSOTest, EmptyingTheRightListAsksAndTurnsTheOkButtonLightGreen) {
    Schreibe({u"DL1AAA", u"DL2BBB"});
    TqkForm host(nullptr);
    std::vector<UINT> gepostet;
    // Collects each message the host receives, so the check at the end also proves that there was
    // only one.
    host.SetMessageHandler(WMLabelDrucken, [&](TMessage& m) { gepostet.push_back(m.Msg); });
    Tauswahlqso& w = Fenster(true, &host);
    w.BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    w.Verschiebe(w.btnLinksRechtsKV7);
    w.Verschiebe(w.btnLinksRechtsKV7);
    ASSERT_EQ(w.AnzahlRechts(), 2);
    EXPECT_EQ(w.btnOKkv7->BtnMuster(), ePaintBtnGruenAufSeite);
    EXPECT_EQ(U8(w.lbtnOKkv7->Caption()), StringToUtf8(Uebersetze(u"OK und weiter zum Druck")));
    antworten = {false};
    w.RechtsLeeren();
    EXPECT_EQ(w.AnzahlRechts(), 2);
    EXPECT_EQ(fragen.back(), StringToUtf8(Uebersetze(u"Alle ausgewählten Datensätze löschen ?")));
    // The no was used up by the first call, so this time the question counts as yes.
    w.RechtsLeeren();
    EXPECT_EQ(w.AnzahlRechts(), 0);
    EXPECT_EQ(U8(w.lanzausgewaehlt_wert->Caption()), "0");
    // With nothing selected the button leads back and not on to printing, and colour and caption
    // change together.
    EXPECT_EQ(w.btnOKkv7->BtnMuster(), ePaintBtnHellGruenAufSeite);
    EXPECT_EQ(U8(w.lbtnOKkv7->Caption()), StringToUtf8(Uebersetze(u"zurück zum Druckfenster")));
    // Embedded, OK hands over to the label window.
    w.OK();
    // The message reaches the host only when the message loop runs.
    kv::test::ListeWarte(30);
    EXPECT_EQ(gepostet, std::vector<UINT>{WMLabelDrucken});
}

}  // namespace
namespace {

using namespace auswahltest;

// What a painted button shows at a point of its face, as the window draws it.
TColor Gemalt(TControl* c, Integer x, Integer y) {
    TBitmap b;
    // EXPECT and not ASSERT, since the function returns a value.
    EXPECT_TRUE(GrabControl(c, Rect(0, 0, c->Width(), c->Height()), b));
    return b.Canvas().Pixels(x, y);
}

// The green move button and OK show their fill beside their captions; the captions lie on the
// fill and do not paint their own background over it.
TEST_F(AuswahlQSOTest, TheMoveButtonAndOkShowTheirFillBesideTheirCaptions) {
    Schreibe({u"DL1AAA", u"DL2BBB"});
    Tauswahlqso& w = Fenster();
    w.BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    // Puts a QSO on the right, so OK is painted in its state for a filled selection.
    w.Verschiebe(w.btnLinksRechtsKV7);
    kv::test::ListeWarte(30);
    for (TqkPaintBtnPanel* b : {w.btnLinksRechtsKV7, w.btnOKkv7}) {
        SCOPED_TRACE(U8(b->Name()));
        // The expected colour comes from the button's own paint settings; ColorToRGB turns system
        // colours into plain values that can be compared.
        const TColor fuellung = ColorToRGB(b->Rec(ePaintBtnNormal).FuellFarbe);
        // If the fill equalled the normal button face, the checks below could not tell a painted
        // button from an unpainted one.
        ASSERT_NE(fuellung, ColorToRGB(clBtnFace));
        // Left of the centre, clear of frame and rounding, at half height; above the arrow.
        EXPECT_EQ(ColorToRGB(Gemalt(b, 5, b->Height() / 2)), fuellung);
        EXPECT_EQ(ColorToRGB(Gemalt(b, b->Width() / 2, 6)), fuellung);
    }
    Bild(w, u"auswahl_qso_knoepfe");
}

}  // namespace
