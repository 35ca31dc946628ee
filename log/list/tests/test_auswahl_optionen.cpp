// The QSO selection criteria on the running program's logbook and settings: never written
// settings, the locks of a row, the completion of dates and times, the answers of Execute, the
// operator list as the matcher reads it, and named sets through the save-and-load dialog.
#include "common/liste_umgebung.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "log/list/auswahl_optionen.h"
#include "log/list/speicher_lade_dialog.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/columns/field_pickers.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the criteria dialog through Lauf, which builds a controller and calls Execute, while a
// lambda takes the place of the user. The fixture's responder looks at the type of the form being
// shown and hands it to imDialog or imSpeicherDialog, so a test sets these before it calls Lauf.
// The outcome is then read back from the shared settings, whose rows count from 1, while the
// form's arrays count from 0. Settings, message hooks and responder outlive a single test, so
// SetUp saves them and TearDown puts them back.
std::string U8(const String& s) { return StringToUtf8(s); }

class AuswahlOptionenTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::ListeLogbuch();
        ASSERT_NE(logbuch, nullptr);
        // A copy by value, taken before the next line overwrites the rows; TearDown writes it
        // back.
        weitereAlt_ = *Setups().getWeitere();
        SetzeEintraege(arrPHListE_4{}, arrPHListE_4{});  // never written: all zero
        alteHooks_ = MessageDialogHooks();
        // Starting from the installed hooks keeps those that are not replaced below.
        TMessageDialogHooks h = alteHooks_;
        // The fixed answer keeps a yes/no question from waiting for a user; the question itself is
        // not recorded.
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return 6; };
        h.Hinweis = [this](const String&, const String&, const String& t, bool, bool) {
            meldungen.push_back(U8(t));
            return false;
        };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            // A form without a handler is cancelled, so a dialog the test did not expect cannot
            // block the run.
            a.Result = mrCancel;
            if (r.Kind != dkForm) {
                meldungen.push_back(U8(r.Text));
                a.Result = mrOk;
                return a;
            }
            // The test for a set handler matters: calling an empty std::function throws.
            if (auto* f = dynamic_cast<TAuswahlQSOOptionenFormKv4*>(r.Form); f && imDialog) a.Result = imDialog(*f);
            if (auto* f = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form); f && imSpeicherDialog)
                a.Result = imSpeicherDialog(*f);
            return a;
        });
        // Deletes the first record until none is left. The assertion ends the method when a delete
        // fails; otherwise the loop would find the same record again and again.
        TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    void TearDown() override {
        // The responder and the Hinweis hook capture this, so both must be replaced before the
        // fixture is destroyed.
        SetDialogResponder(alt_);
        SetMessageDialogHooks(alteHooks_);
        Setups().setWeitere(weitereAlt_);
        TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    static void SetzeEintraege(const arrPHListE_4& nur, const arrPHListE_4& nicht) {
        // The whole record is read and written back, so that only the two row arrays change and
        // the other settings keep their values.
        ToSetupWeitere w = *Setups().getWeitere();
        w.AuswahlQSOEintraegeNur = nur;
        w.AuswahlQSOEintraegeNicht = nicht;
        Setups().setWeitere(w);
    }
    static PHListE Zeile(Byte feld, Byte op, const char* wert) {
        PHListE e;
        e.FeldNr = feld;
        e.opNr = op;
        e.bedingung = wert;
        return e;
    }
    static arrPHListE_4 Frei() {
        arrPHListE_4 a;
        // 255 in both numbers marks a row as not in use. Zero would not do, because field 0 is the
        // date and operator 0 is "gleich".
        for (PHListE& e : a) e = Zeile(255, 255, "");
        return a;
    }
    Integer Lauf(bool mitLogCheck = false) {
        // A new controller for each run, so the rows a run shows come from the settings and not
        // from the run before. The tests expect 0 for cancel, 1 for OK and 2 for the log check.
        TAuswahlQSOOptionenCtrl c(nullptr, logbuch, mitLogCheck);
        return c.Execute();
    }
    // Chooses a row's field (a match list number) and operator as the user does.
    static void Waehle(TAuswahlQSOOptionenFormKv4& f, int zeile, Integer feld, Integer op) {
        // With the layout function on, the box also holds group headings, so a field number is not
        // its line in the box and the logbook has to find the line. Without it the two are the
        // same. A negative field clears the choice.
        TComboBox* fb = f.FeldNur[zeile];
        if (feld < 0)
            fb->SetItemIndex(-1);
        else if (KV7Fkt(eKV7FktLayout))
            f.Ctrl->dbProject->SetGruppenFeldItemIndex(*fb, feld);
        else
            fb->SetItemIndex(feld);
        // The handler runs twice: first for the new field, which unlocks the operator box, then
        // for the operator, which decides whether the value can be edited.
        f.OpNur1Change();
        f.OpNur[zeile]->SetItemIndex(op);
        f.OpNur1Change();
    }
    static void Bild(TCustomForm& f, const char16_t* name) {
        // Pictures are written only when the environment variable is set and not empty; otherwise
        // nothing is drawn or checked here.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(&f, name));
    }

    TdbProject* logbuch = nullptr;
    // The return value becomes the dialog's modal result. A handler stays in place for later runs
    // until a test assigns another.
    std::function<TModalResult(TAuswahlQSOOptionenFormKv4&)> imDialog;
    std::function<TModalResult(TSpeicherLadeAusListeTemplateForm&)> imSpeicherDialog;
    // Texts of notices and of dialogs that are not forms, in the order they appeared.
    std::vector<std::string> meldungen;

private:
    ToSetupWeitere weitereAlt_;
    TMessageDialogHooks alteHooks_;
    TDialogResponder alt_;
};

TEST_F(AuswahlOptionenTest, NeverWrittenSettingsShowEmptyRowsAndOkStoresRowsNotInUse) {
    // One side all zero, the other a blank date row with "gleich": both count as no conditions.
    arrPHListE_4 nicht{};
    nicht[1] = Zeile(0, 0, "");
    SetzeEintraege(arrPHListE_4{}, nicht);
    imDialog = [](TAuswahlQSOOptionenFormKv4& f) {
        for (int i = 0; i < 4; ++i) {
            for (TComboBox* b : {f.FeldNur[i], f.OpNur[i], f.FeldNicht[i], f.OpNicht[i]}) EXPECT_EQ(b->ItemIndex(), -1);
            for (TComboBox* b : {f.OpNur[i], f.OpNicht[i]}) EXPECT_FALSE(b->Enabled());
            for (TEdit* e : {f.WertNur[i], f.WertNicht[i]}) EXPECT_FALSE(e->Enabled());
        }
        EXPECT_FALSE(f.btnerweitert->Visible());
        // The operators are filled in even while their box is locked.
        EXPECT_EQ(f.OpNur[0]->Items().Count(), 15);
        return mrOk;
    };
    EXPECT_EQ(Lauf(), 1);
    const ToSetupWeitere& w = *Setups().getWeitere();
    for (std::size_t i = 1; i <= 4; ++i)
        for (const PHListE* e : {&w.AuswahlQSOEintraegeNur[i], &w.AuswahlQSOEintraegeNicht[i]}) {
            // OK replaces the zeros by 255, so an unused row can no longer be taken for one on
            // field 0, the date.
            EXPECT_EQ(e->FeldNr, 255);
            EXPECT_EQ(e->opNr, 255);
        }
}

TEST_F(AuswahlOptionenTest, RowsLockTheirValueAndDatesAndTimesAreCompletedOnLeaving) {
    imDialog = [this](TAuswahlQSOOptionenFormKv4& f) {
        Waehle(f, 0, 1, 8);  // call begins with
        f.WertNur[0]->SetText(u"DL");
        EXPECT_TRUE(f.OpNur[0]->Enabled());
        EXPECT_TRUE(f.WertNur[0]->Enabled());
        for (Integer op : {4, 5}) {  // "leer", "nicht leer"
            // The text is put in first, so that the check below proves the operator emptied the
            // value and did not just find it empty.
            f.WertNur[1]->SetText(u"x");
            Waehle(f, 1, 1, op);
            EXPECT_FALSE(f.WertNur[1]->Enabled()) << op;
            EXPECT_TRUE(f.WertNur[1]->Text().empty()) << op;
        }
        Waehle(f, 1, -1, 0);  // no field: operator and value locked
        EXPECT_FALSE(f.OpNur[1]->Enabled());
        EXPECT_FALSE(f.WertNur[1]->Enabled());
        Waehle(f, 2, 0, 0);  // the date
        f.WertNur[2]->SetText(u"45");
        Waehle(f, 3, 43, 0);  // the time
        f.WertNur[3]->SetText(u"930");
        // One call completes the rows of the whole side: the date in row 2 and the time in row 3,
        // while the call in row 0 stays as typed.
        f.WertNur1Exit();
        // The expected date comes from the same completion function; the next check makes sure
        // that it did change the 45.
        EXPECT_EQ(U8(f.WertNur[2]->Text()), U8(Dates().VervollstaendigeDatum(u"45", false)));
        EXPECT_NE(U8(f.WertNur[2]->Text()), "45");
        // 930 gains a leading zero and the colon.
        EXPECT_EQ(U8(f.WertNur[3]->Text()), "09:30");
        EXPECT_EQ(U8(f.WertNur[0]->Text()), "DL");
        Bild(f, u"auswahl_optionen");
        return mrOk;
    };
    ASSERT_EQ(Lauf(), 1);
    const ToSetupWeitere& w = *Setups().getWeitere();
    // Row 0 of the form is row 1 of the settings. Form row 1, left without a field, is stored as
    // row 2 with 255.
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[1].FeldNr, 1);
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[1].opNr, 8);
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[1].bedingung, "DL");
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[2].FeldNr, 255);
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[4].bedingung, "09:30");
}

TEST_F(AuswahlOptionenTest, TheGroupedFieldBoxesAreDrawnByTheLayoutAndNeverChooseAHeading) {
    ASSERT_TRUE(KV7Fkt(eKV7FktLayout));
    ASSERT_TRUE(logbuch->IstAktuell());
    imDialog = [this](TAuswahlQSOOptionenFormKv4& f) {
        for (auto* seite : {&f.FeldNur, &f.FeldNicht})
            for (TComboBox* b : *seite) {
                EXPECT_EQ(b->Style(), csOwnerDrawFixed);
                EXPECT_EQ(b->ItemHeight(), f.Wert2ScreenX(18, eFontFaktorHeight));
                EXPECT_TRUE(bool(b->OnDrawItem));
                EXPECT_EQ(b->DropDownCount(), 15);
            }
        for (TComboBox* b : f.OpNur) EXPECT_EQ(b->Style(), csDropDownList);
        // The first heading after a field, and every line's state.
        TComboBox* b = f.FeldNur[0];
        Integer kopf = -1;
        for (Integer k = 0; k < b->Items().Count(); ++k) {
            // A heading has a negative number, a field line does not.
            const bool istKopf = GruppenZeilenNummer(b->Items()[k]) < 0;
            EXPECT_EQ(b->ItemEnabled(k), !istKopf) << U8(b->Items()[k]);
            if (istKopf && k > 0 && kopf < 0) kopf = k;
        }
        EXPECT_LT(GruppenZeilenNummer(b->Items()[0]), 0);  // the list opens with a heading
        EXPECT_TRUE(b->ItemEnabled(1));
        EXPECT_FALSE(b->ItemEnabled(0));
        if (kopf < 0 || kopf + 1 >= b->Items().Count()) {
            // ASSERT macros return without a value and cannot be used in a lambda that returns a
            // modal result, hence the recorded failure and the explicit return.
            ADD_FAILURE() << "no second group";
            return mrCancel;
        }
        // The keys pass over the heading: up from the group's first field to the last field above.
        b->SetItemIndex(kopf + 1);
        kv::test::DrueckeTaste(b, VK_UP);
        EXPECT_EQ(b->ItemIndex(), kopf - 1);
        kv::test::DrueckeTaste(b, VK_DOWN);
        EXPECT_EQ(b->ItemIndex(), kopf + 1);
        kv::test::DrueckeTaste(b, VK_HOME);
        EXPECT_EQ(b->ItemIndex(), 1);
        EXPECT_GE(logbuch->GetGruppenFeldItemIndex(*b), 0);
        // No handler is called by hand here: choosing by key alone has to unlock the operator box.
        EXPECT_TRUE(f.OpNur[0]->Enabled());
        b->SetDroppedDown(true);
        // Lets the opened list paint before the screen is captured.
        Application->ProcessMessages();
        SaveScreenScreenshot(u"auswahl_optionen_felder");
        b->SetDroppedDown(false);
        return mrCancel;
    };
    EXPECT_EQ(Lauf(), 0);
}

TEST_F(AuswahlOptionenTest, ExecuteAnswersOkLogCheckOrCancel) {
    arrPHListE_4 nur = Frei();
    nur[1] = Zeile(1, 8, "DL");
    SetzeEintraege(nur, Frei());
    imDialog = [](TAuswahlQSOOptionenFormKv4& f) {
        f.btnLogcheckresetClick();  // shown only: cancel keeps the stored rows
        EXPECT_EQ(f.FeldNur[0]->ItemIndex(), -1);
        return mrCancel;
    };
    EXPECT_EQ(Lauf(), 0);
    EXPECT_EQ(Setups().getWeitere()->AuswahlQSOEintraegeNur[1].bedingung, "DL");
    imDialog = [](TAuswahlQSOOptionenFormKv4& f) {
        EXPECT_TRUE(f.btnerweitert->Visible());
        f.btnLogcheckresetClick();
        f.btnerweitert->Click();
        // mrNone leaves the result to the button clicked just before, as the answer 2 below shows.
        return mrNone;
    };
    EXPECT_EQ(Lauf(true), 2);
    // The log check module is not part of the program yet: the user is told so.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("LogCheck"), std::string::npos) << meldungen[0];
    // The form's rows were cleared before the log check was chosen, yet the stored row is still
    // there: this way out does not save them.
    EXPECT_EQ(Setups().getWeitere()->AuswahlQSOEintraegeNur[1].bedingung, "DL");
    imDialog = [](TAuswahlQSOOptionenFormKv4& f) {
        f.btnLogcheckresetClick();
        f.btnendekv4->Click();
        return mrNone;
    };
    EXPECT_EQ(Lauf(), 1);
    // The same reset followed by OK does reach the settings.
    EXPECT_EQ(Setups().getWeitere()->AuswahlQSOEintraegeNur[1].opNr, 255);
}

TEST_F(AuswahlOptionenTest, OperatorPositionsAreTheMatchersOperators) {
    TStringList ops;
    AuswahlQSOOptionenFkt().GetOperatoren(ops);
    ASSERT_EQ(ops.Count(), 15);
    EXPECT_EQ(U8(ops[0]), "gleich        [=]");
    EXPECT_EQ(ops[2], Uebersetze(u"kleiner als") + u"  [<]");
    EXPECT_EQ(ops[3], Uebersetze(u"größer als") + u"  [>]");
    EXPECT_EQ(ops[14], Uebersetze(u"nicht in Datei"));

    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
    q.Clear();
    // The record counts its fields one higher than the criteria do: the call is 2 here and 1 in a
    // row, the date 1 here and 0 there.
    q.LbSet(2, u"DL1ABC");
    q.LbSet(1, u"2024-03-01");
    ASSERT_TRUE(q.Add(eDBChangeStd, true));
    struct Fall {
        Byte op;
        const char* wert;
        bool erfuellt;
    };
    // The call is DL1ABC. It sorts before EA and after CT, which settles operators 2 and 3; it
    // begins with DL, so 8 holds and its opposite 12 does not; and it is not empty, so 5 holds and
    // 4 fails.
    for (const Fall& f : {Fall{2, "EA", true}, Fall{2, "CT", false}, Fall{3, "CT", true}, Fall{3, "EA", false},
                          Fall{8, "DL", true}, Fall{12, "DL", false}, Fall{5, "", true}, Fall{4, "", false}}) {
        const TQSOBedingungen b(BedingungenAusListe({Zeile(1, f.op, f.wert)}));
        EXPECT_EQ(QSOErfuelltBedingungen(logbuch, q, nullptr, nullptr, b, true), f.erfuellt)
            << int(f.op) << " " << f.wert;
    }
    ASSERT_TRUE(q.Loesche());
}

TEST_F(AuswahlOptionenTest, NamedSetsKeepNotInUseMarkersAndCutValuesToOneHundred) {
    arrPHListE_4 nur = Frei();
    nur[1] = Zeile(1, 8, std::string(120, 'D').c_str());
    arrPHListE_4 nicht = Frei();
    // The path is only saved and loaded as text; no QSO is matched against the file here.
    nicht[2] = Zeile(3, 14, "/daten/liste.txt");
    SetzeEintraege(nur, nicht);
    imSpeicherDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.eName->SetText(u"Lang");
        f.btnSpeichernkv4->Click();
        return mrNone;
    };
    // The save button opens the second dialog while the first is still open, so the responder is
    // entered again and calls imSpeicherDialog.
    imDialog = [](TAuswahlQSOOptionenFormKv4& f) {
        f.btnspeichernalleClick();
        return mrCancel;
    };
    // Cancelling the criteria dialog does not undo the save: the named set has its own table.
    EXPECT_EQ(Lauf(), 0);
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(u"Lang"));
    const TRecAuswahlValues v = t.getAuswahlValues();
    // The saved arrays count from 0, so settings row 1 is element 0. Of the 120 characters 100 are
    // kept.
    EXPECT_EQ(v.auswWertnur[0].Length(), 100);
    // A row not in use is -1 in the table and 255 in the settings; loading has to turn it back, as
    // the last checks show.
    EXPECT_EQ(v.auswOpnur[1], -1);
    EXPECT_EQ(v.auswFeldnicht[1], 3);
    EXPECT_EQ(v.auswOpnicht[1], 14);

    // With the settings cleared, the values found after loading can only come from the named set.
    SetzeEintraege(Frei(), Frei());
    imSpeicherDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        // SetUp emptied the table, so the set just saved is the only entry.
        f.Liste->SetItemIndex(0);
        f.ListeClick();
        f.btnLadenkv4->Click();
        return mrNone;
    };
    imDialog = [](TAuswahlQSOOptionenFormKv4& f) {
        f.btnLadenalleClick();
        EXPECT_EQ(f.WertNur[0]->Text().size(), 100u);
        return mrOk;
    };
    EXPECT_EQ(Lauf(), 1);
    const ToSetupWeitere& w = *Setups().getWeitere();
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[1].bedingung, std::string(100, 'D'));
    EXPECT_EQ(w.AuswahlQSOEintraegeNur[2].opNr, 255);
    EXPECT_EQ(w.AuswahlQSOEintraegeNicht[2].FeldNr, 3);
    EXPECT_EQ(w.AuswahlQSOEintraegeNicht[2].opNr, 14);
    EXPECT_EQ(w.AuswahlQSOEintraegeNicht[2].bedingung, "/daten/liste.txt");
    EXPECT_EQ(w.AuswahlQSOEintraegeNicht[1].opNr, 255);
}

}  // namespace
