// The QSO selection window on the test program's logbook and a label design of its own: QSOs
// written into the real logbook, the print-selection table emptied around each test, questions
// and dialogs answered by the test.
#pragma once

#include "common/liste_umgebung.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "log/list/auswahl_optionen.h"
#include "log/list/auswahl_qso.h"
#include "log/list/label_druck_rolle.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace auswahltest {

inline std::string U8(const String& s) { return StringToUtf8(s); }

// SetUp empties both QSO tables, stores a label record and replaces the question and dialog
// handlers with lambdas that work on the fixture's members. A test then writes QSOs with Schreibe,
// sets criteria with Kriterium, opens the window with Fenster and reads the outcome with Rechts.
// Questions are answered from antworten and logged in fragen. The handlers and settings are global
// to the program, so TearDown has to put back what SetUp saved.
class AuswahlQSOTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::ListeLogbuch();
        ASSERT_NE(logbuch, nullptr);
        Leere(eLbLog);
        Leere(eLbQSO);
        weitereAlt_ = *Setups().getWeitere();
        label = std::make_unique<TdbProject>(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        label->Clear();
        label->neuRecLabel().Gruppe = "QSL";
        label->neuRecLabel().Name = "Auswahltest";
        label->neuRecLabel().LL.DateiTyp = 9;
        ASSERT_TRUE(label->Add(u"test"));
        alteHooks_ = MessageDialogHooks();
        // Starts from a copy of the present hooks, so only the yes/no question is replaced.
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& f, bool, bool) {
            fragen.push_back(U8(f));
            // Answers are used up from the front, and an empty list means yes. With antworten =
            // {false} the first question gets 7 (no) and the second gets 6 (yes).
            bool ja = true;
            if (!antworten.empty()) {
                ja = antworten.front();
                antworten.erase(antworten.begin());
            }
            return ja ? 6 : 7;
        };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            // Cancel is the answer to each dialog except the options form, and to that one too
            // unless the test has set imKriterium.
            a.Result = mrCancel;
            if (auto* f = dynamic_cast<TAuswahlQSOOptionenFormKv4*>(r.Form); f && imKriterium) a.Result = imKriterium(*f);
            return a;
        });
    }
    void TearDown() override {
        // The window goes first: it holds a bare pointer to label, and a question or dialog raised
        // while it closes still reaches the test's handlers.
        fenster.reset();
        SetDialogResponder(alt_);
        SetMessageDialogHooks(alteHooks_);
        Setups().setWeitere(weitereAlt_);
        // Finds the test's own row again before deleting, since a test may have left the record
        // standing elsewhere.
        if (label && label->FindeGruppeName(u"QSL", u"Auswahltest", 0)) label->Loesche();
        label.reset();
        Leere(eLbLog);
        Leere(eLbQSO);
    }
    void Leere(enumLbWas was) {
        TdbQSO q(&logbuch->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
    }
    void Schreibe(const std::vector<const char16_t*>& calls) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        int tag = 1;
        for (const char16_t* c : calls) {
            q.Clear();
            q.LbSet(2, c);
            String d = u"2024-03-" + String(tag < 10 ? u"0" : u"") + IntToStr(tag);
            q.LbSet(1, d);
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
            // Days run from 1 to 28 and start over, so the 29th call gets 2024-03-01 again; a test
            // that needs distinct dates can write at most 28 calls.
            tag = tag % 28 + 1;
        }
    }
    // The window, shown, with its lists unlocked.
    Tauswahlqso& Fenster(bool eingebettet = false, TqkForm* host = nullptr) {
        // The new window is built before the assignment destroys an earlier one. A test that opens
        // a second window calls fenster.reset() first if the two must not overlap. The returned
        // reference is valid only until the next reset.
        fenster = std::make_unique<Tauswahlqso>(nullptr, label.get(), eingebettet, host);
        fenster->aktiv = true;
        fenster->Show();
        kv::test::ListeWarte(60);
        return *fenster;
    }
    // The calls of the right table in number order.
    std::vector<std::string> Rechts() {
        std::vector<std::string> r;
        TdbQSO q(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(Integer{1}, eDBLimitAll, String()); ok; ok = q.Naechste(false, true))
            r.push_back(U8(Trim(q.LbGet(2))));
        return r;
    }
    // Replaces all criteria, not just one: both lists are blanked first, then one entry goes into
    // the "nur" list, or into the "nicht" list when nicht is set. Passing 255 as feld leaves both
    // lists empty.
    static void Kriterium(Byte feld, Byte op, const char* wert, bool nicht = false) {
        ToSetupWeitere w = *Setups().getWeitere();
        for (auto* a : {&w.AuswahlQSOEintraegeNur, &w.AuswahlQSOEintraegeNicht})
            for (PHListE& e : *a) {
                // 255 marks an entry without field or operator; the zeros of a fresh entry would
                // not say that.
                e = PHListE{};
                e.FeldNr = 255;
                e.opNr = 255;
            }
        if (feld != 255) {
            PHListE& e = (nicht ? w.AuswahlQSOEintraegeNicht : w.AuswahlQSOEintraegeNur)[1];
            e.FeldNr = feld;
            e.opNr = op;
            e.bedingung = wert;
        }
        Setups().setWeitere(w);
    }
    void Bild(TCustomForm& f, const char16_t* name) {
        // Without the environment variable, or with an empty one, nothing is saved and nothing is
        // checked.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(&f, name));
    }

    // Belongs to the test environment and is not deleted here.
    TdbProject* logbuch = nullptr;
    std::unique_ptr<TdbProject> label;
    // Declared after label, so it is also destroyed before it if TearDown didn't get that far.
    std::unique_ptr<Tauswahlqso> fenster;
    std::vector<std::string> fragen;
    std::vector<bool> antworten;
    // Plays the user in the options form: it may fill the form in and returns the form's modal
    // result.
    std::function<TModalResult(TAuswahlQSOOptionenFormKv4&)> imKriterium;

private:
    ToSetupWeitere weitereAlt_;
    TMessageDialogHooks alteHooks_;
    TDialogResponder alt_;
};

// Label printing as a module of the test's own answers it: the already-printed test by a rule
// of the test.
class TDruckTest final : public ILabelDruckAuswahl {
public:
    // May stay empty; then no QSO counts as printed, and the test for it below keeps an empty
    // function from being called, which would throw.
    std::function<bool(TdbQSO&)> gedruckt;
    bool Bereitsgedruckt(TdbQSO& q) override { return gedruckt && gedruckt(q); }
    void ZeigeQSLVorschlagsliste(TdbProject*, const String&, Integer, bool, TStrings&, bool, bool) override {}
    bool IstLabelFenster(TCustomForm*) override { return false; }
    void AusHauptForm(TCustomForm*) override {}
    void InHauptForm(TCustomForm*) override {}
};

}  // namespace auswahltest
