// One export run through the writer over the test program's real logbook: the export window, the
// exchange dialog, the boxes and the memo window are answered by the test's responder, which sets
// the window's controls as the user would and records what the boxes said.
#pragma once

#include "test_export_fixture.h"

#include "exchange/export/contest_felder.h"
#include "exchange/export/feldauswahl.h"
#include "exchange/export/log_export_ctrl.h"
#include "exchange/export/log_export_fkt.h"
#include "exchange/export/log_export_form.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/memo_dialog.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_achtung.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace exporttest {

// Splits at line feeds and drops one carriage return before each, so files with either line end
// compare alike: "A\r\nB\r\n" gives "A" and "B". Blank lines inside the file stay as empty
// strings, and a final line end adds no entry.
inline std::vector<std::string> DateiZeilen(const std::filesystem::path& p) {
    std::vector<std::string> r;
    std::istringstream s(kv::test::DateiBytes(p));
    for (std::string z; std::getline(s, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        r.push_back(z);
    }
    return r;
}

// Does nothing unless KORVANE_SCREENS is set and not empty, so an ordinary run neither writes
// pictures nor can fail here.
inline void Bild(TCustomForm& f, const char16_t* name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
        EXPECT_TRUE(SaveFormScreenshot(&f, name));
    }
}

// A test first chooses the answers through Fenster or the fields below, then calls Starte. Dialogs
// opened during the run come back to Antworte, which plays the user and fills the recording fields
// for the test to check afterwards.
class ExportLauf : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        ordner = kv::test::ExportOrdner() / "lauf";
        // Clears what an aborted earlier run may have left, so that files found later come from
        // this test.
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        projektVorher = logbuch->neuRecProject();
        // The lambda holds this fixture's pointer, so TearDown has to put the former responder
        // back before the fixture is gone.
        vorher = SetDialogResponder([this](const TDialogRequest& q) { return Antworte(q); });
    }
    void TearDown() override {
        SetDialogResponder(vorher);
        logbuch->neuRecProject() = projektVorher;
        logbuch->Change(eDBChangeStd, String());
        // A test may have taken rights from the folder; without the owner's rights the removal
        // below could fail.
        std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(ordner);
        ExportTest::TearDown();
    }
    // The first matching branch answers. Some branches return Result; the export, check and field
    // selection windows instead carry their outcome in their own ModalResult and return Answered
    // as false. Unknown forms are cancelled.
    TDialogAnswer Antworte(const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkSaveFile || q.Kind == dkOpenFile) {
            dateiDialoge.push_back(U8(q.Filter));
            a.Value = dateiAntwort;
            // An empty dateiAntwort stands for a user who cancels the file dialog.
            a.Result = dateiAntwort.empty() ? mrCancel : mrOk;
            return a;
        }
        if (q.Kind != dkForm) {
            a.Result = mrOk;
            return a;
        }
        if (auto* m = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
            meldungen.push_back(U8(m->Label2->Caption()));
            // Only this branch records a heading, so after a box of the next branch the indexes of
            // meldungen and ueberschriften no longer match.
            ueberschriften.push_back(U8(m->Label1->Caption()));
            a.Result = m->IstJaNein() ? (ja ? mrYes : mrNo) : mrOk;
            return a;
        }
        if (auto* m = dynamic_cast<TAchtungFormBasis*>(q.Form)) {
            meldungen.push_back(U8(m->Label2->Caption()));
            a.Result = mrOk;
            return a;
        }
        if (auto* f = dynamic_cast<TLogExportEingForm*>(q.Form)) {
            ++fenster;
            if (imFenster) imFenster(*f);
            else f->btnStartkv4->Click();
            // Reached without a result when neither the test's action nor the start click closed
            // the window; cancelling keeps the run from waiting on it.
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            a.Answered = false;
            return a;
        }
        if (auto* f = dynamic_cast<TContestExportFelderForm*>(q.Form)) {
            ++kontrollDialoge;
            // Texts and state are taken before imKontroll runs, so they show what the export put
            // there and not the test's changes.
            kontrollTexte = {U8(f->crst2->Text()), U8(f->crst3->Text()), U8(f->crst4->Text())};
            kontrollAn = f->crst2->Enabled();
            if (imKontroll) imKontroll(*f);
            if (kontrollAbbruch) f->btnabbruchkv4->Click();
            else f->btnEndekv4->Click();
            a.Answered = false;
            return a;
        }
        if (auto* f = dynamic_cast<TLogExportFeldauswahlForm*>(q.Form)) {
            if (imFeldauswahl) imFeldauswahl(*f);
            // Nothing is clicked by default here: without an imFeldauswahl that sets a result, the
            // selection is cancelled.
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            a.Answered = false;
            return a;
        }
        if (auto* f = dynamic_cast<TToolsMemoForm*>(q.Form)) {
            memos.push_back(U8(f->Caption()));
            a.Result = mrCancel;
            return a;
        }
        a.Result = mrCancel;
        return a;
    }
    // Window settings of the run: the kind's list position, the file, the dates.
    void Fenster(Integer art, const std::filesystem::path& datei, const String& von = String(),
                 const String& bis = String(), std::function<void(TLogExportEingForm&)> mehr = nullptr,
                 bool sofort = false) {
        // Everything is captured by copy, because the action runs only later, inside Starte.
        imFenster = [=](TLogExportEingForm& f) {
            // Setting the index in code does not raise the change event, so the handler is called
            // by hand. File and dates follow it, so they stand whatever the handler sets.
            if (f.eArt->ItemIndex() != art) {
                f.eArt->SetItemIndex(art);
                f.eArtChange(f.eArt);
            }
            f.eExportdatei->SetText(Utf8ToString(datei.string()));
            f.dvon->SetText(von);
            f.dbis->SetText(bis);
            if (mehr) mehr(f);
            // With sofort the window closes with OK directly, passing by the start button's click
            // handler.
            if (sofort) f.SetModalResult(mrOk);
            else f.btnStartkv4->Click();
        };
    }
    // Recorded counts and texts are not reset, so a second call within one test adds to the first.
    Integer Starte(enumExportWas was = eExportWasLog, enumExtern wohin = eExternNichts, bool keindl = false,
                 TdbQSO* ein = nullptr, const AnsiString& contest = AnsiString()) {
        TLogExportSchreiber s(logbuch);
        s.onFortschritt = [this](enumExportFortschritt m, Integer aktuell, Integer gesamt, const String&, bool& abbruch) {
            ++fortschritte[m];
            if (m == eExportFInit) gesamtAmAnfang = gesamt;
            if (m == eExportFProgress) letzterSchritt = {aktuell, gesamt};
            // With abbruchNach at 3, the third message of the chosen kind asks for the stop, and
            // so does each later one of that kind.
            if (abbruchBei && *abbruchBei == m && fortschritte[m] >= abbruchNach) abbruch = true;
        };
        bool eqsl = false;
        const Integer r = s.Execute(was, 6, nullptr, wohin, eqsl, nullptr, false, ein, contest, keindl);
        eqslGesetzt = eqsl;
        return r;
    }
    // The QSL-sent fields of every QSO by call, in date order.
    std::vector<std::string> Gesendet() {
        std::vector<std::string> r;
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // An empty log makes Erste answer false, and the list stays empty.
        for (bool da = q.Erste(eKDatum, eDBLimitAll, String()); da; da = q.Naechste(0, 1))
            r.push_back(U8(q.LbGet(2)) + "=" + U8(q.LbGet(13)));
        return r;
    }
    static String Tag(const char* ymd) { return Utf8ToString(ymd); }

    std::filesystem::path ordner;
    TRecProject projektVorher;
    TDialogResponder vorher;
    std::function<void(TLogExportEingForm&)> imFenster;
    std::function<void(TContestExportFelderForm&)> imKontroll;
    std::function<void(TLogExportFeldauswahlForm&)> imFeldauswahl;
    bool kontrollAbbruch = false;
    // The answer to yes/no boxes; other boxes get OK regardless.
    bool ja = true;
    String dateiAntwort;
    std::vector<std::string> meldungen, ueberschriften, memos, kontrollTexte, dateiDialoge;
    bool kontrollAn = false;
    int fenster = 0, kontrollDialoge = 0;
    std::map<int, int> fortschritte;
    // The run's total at its start, and the last step's number and total.
    Integer gesamtAmAnfang = -1;
    // The pair stays at -1 when no progress message arrived.
    std::pair<Integer, Integer> letzterSchritt{-1, -1};
    std::optional<enumExportFortschritt> abbruchBei;
    int abbruchNach = 1;
    bool eqslGesetzt = false;
};

}  // namespace exporttest
