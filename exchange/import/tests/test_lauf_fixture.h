// Fixture of the conversion run's tests: a target logbook of its own in the program's data folder,
// QSOs stored in it, an import file in a temporary folder handed to the run as the wizard hands
// it (the settings' import file, an import setting of the run's kind), the real windows answered
// through the dialog responder, and the logbook read back.
#pragma once

#include "core/settings/setups.h"
#include "exchange/import/feldzuordnung_komplett.h"
#include "exchange/import/import_fkt.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/import_settings.h"
#include "ui/menus/frage_einfuegen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvimport {

// Runs one conversion into a logbook known by its number nr and collects what tests compare.
// Importiere hands the file over in the settings' ImportDateiTemp, and dialogs come back into
// Antworte, which answers from einfuegen, jaNein and zuordnung and records what was asked, so
// those answers must be set before the run. Afterwards QSOs rereads the logbook from the database,
// while Ergebnis and Gruende read the result that ImportFkt holds of its last run. SetUp saves the
// global settings value and the dialog responder, and TearDown puts them back.
inline std::string S8(const String& s) { return StringToUtf8(s); }

class LaufTest : public ::testing::Test {
protected:
    void SetUp() override {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, LogName()));
        // Only the number outlives this local project object; the other methods open the logbook
        // again through nr.
        nr = p.autore();
        startAktiv = Projecte().getAktProject()->autore();
        alteDatei = Setups().getWeitere()->ImportDateiTemp;
        // The responder captures this, so the previous one has to be back in place before the
        // fixture is destroyed.
        alterResponder = SetDialogResponder([this](const TDialogRequest& q) { return Antworte(q); });
        // ImportFkt() keeps its state between runs, so these flags are reset for a test not to
        // inherit them from an earlier one.
        ImportFkt().FT4lotwgefragt = false;
        ImportFkt().FT4lotwDATA = ImportFkt().VaralotwDATA = false;
    }
    void TearDown() override {
        Setups().getWeitere()->ImportDateiTemp = alteDatei;
        // Messages of the test body are dropped here, so the loop below reports only those raised
        // while cleaning up. A test that cares about its messages must check meldungen itself.
        meldungen.clear();
        for (Integer n : {nr, neuNr}) {
            // neuNr is 0 unless the run reported a logbook other than nr.
            if (n <= 0) continue;
            TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            if (!p.FindeNr(n)) continue;
            {
                // The inner scope ends the table object before its project is deleted.
                TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                t.LeereTabelle(true);
            }
            p.Loesche();
        }
        for (const std::string& m : meldungen) ADD_FAILURE() << m;
        // Restored last, so that a dialog raised by the deletions above still reaches Antworte.
        SetDialogResponder(alterResponder);
    }
    virtual String LogName() const {
        return u"Ziel " + Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // The order of the checks matters: the two known windows come first, any other form counts as
    // a yes/no question, and a request without a form is recorded as a message.
    TDialogAnswer Antworte(const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (auto* f = dynamic_cast<TToolsFrageEinfuegenForm*>(q.Form)) {
            fragen.push_back(S8(f->Label1->Caption()));
            if (std::getenv("KORVANE_SCREENS") && fragen.size() == 1) SaveFormScreenshot(f, u"import_frage_einfuegen");
            const size_t i = fragen.size() - 1;
            // Past the end of einfuegen its last entry repeats, and an empty list gives 3. With
            // {4}, the first and second question both get 4, which clicks BitBtn[3], as answers
            // count from 1.
            const Integer antwort = i < einfuegen.size() ? einfuegen[i] : einfuegen.empty() ? 3 : einfuegen.back();
            a.Result = mrNone;
            // 0: the window closed by the window system.
            if (antwort > 0) f->BitBtn[antwort - 1]->Click();
            else f->Close();
            return a;
        }
        if (auto* f = dynamic_cast<TLogImportFeldzuordnungKomplettForm*>(q.Form)) {
            // A mapping function set by the test takes over the whole answer, including the
            // result.
            if (zuordnung) return zuordnung(f);
            a.Result = static_cast<TModalResult>(1);
            return a;
        }
        if (q.Form) {
            ++jaNeinFragen;
            a.Result = jaNein ? mrYes : mrNo;
            return a;
        }
        meldungen.push_back(S8(q.Text));
        return a;
    }

    // A QSO stored in the target logbook; felder: further fields by number.
    void Speichere(const String& call, const String& datum, const String& zeit, const String& band, const String& mode,
                   const std::map<Integer, String>& felder = {}) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // A failing ASSERT leaves only Speichere; the calling test carries on.
        ASSERT_TRUE(p.FindeNr(nr));
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, datum);
        t.LbSet(44, zeit);
        t.LbSet(16, mode);
        t.LbSet(17, band);
        // Written last, so an entry in felder replaces a value set above under the same number.
        for (const auto& [n, v] : felder) t.LbSet(n, v);
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
    }

    // The QSOs of a logbook: the named fields of each, in table order.
    std::vector<std::map<Integer, std::string>> QSOs(const std::vector<Integer>& nummern, Integer logbuch = 0) const {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        std::vector<std::map<Integer, std::string>> r;
        // An unknown logbook number also yields an empty list, so an empty result alone does not
        // prove that the logbook exists.
        if (!p.FindeNr(logbuch ? logbuch : nr)) return r;
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
            std::map<Integer, std::string> q;
            for (Integer n : nummern) q[n] = S8(t.LbGet(n));
            r.push_back(q);
        }
        return r;
    }

    String Datei(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before its path is returned. Binary mode keeps line ends as given.
        std::ofstream(tmp / name, std::ios::binary) << bytes;
        return Utf8ToString(tmp / name);
    }

    // One conversion run of kind art on the file, started on the target logbook.
    bool Importiere(const String& datei, Integer art, enumExtern woher = eExternNichts, bool webAustausch = false) {
        Setups().getWeitere()->ImportDateiTemp = datei;
        TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
        e.Clear();
        e.neuRecImporteinstellung().iFormimportart = static_cast<Byte>(art);
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(p.FindeNr(nr));
        Integer zielNr = 0, ersteNr = 0;
        neuZaehler = 0;
        const bool ok = ImportFkt().EinlesenUndKonvertierenAndereAlsKV(
            &p, rec, &e, woher, zuordnungsfehler, neuZaehler, PFortschrittImport(), PFortschrittEinlesenLB(), zielNr,
            webAustausch, false, ersteNr);
        // Remembers a logbook the run created or switched to, for the test to inspect and TearDown
        // to delete. A zielNr left at 0 lands here too and is skipped there.
        if (zielNr != nr) neuNr = zielNr;
        return ok;
    }
    bool ImportiereAdif(const std::string& text, Integer art = 8, enumExtern woher = eExternNichts,
                        bool webAustausch = false) {
        // The header ends with EOH, so text holds records only, such as those built by Adif.
        return Importiere(Datei("import.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n" + text), art, woher, webAustausch);
    }
    const TImportLaufErgebnis& Ergebnis() const { return ImportFkt().LetzterLauf(); }
    // Every row read is added, overwritten, matched or listed.
    void PruefeBilanz() const {
        const TImportLaufErgebnis& e = Ergebnis();
        // For example, four rows read with two added and two skipped as existing balance as 4 = 2
        // + 0 + 0 + 2.
        EXPECT_EQ(e.gelesen, e.hinzugefuegt + e.ueberschrieben + e.abgeglichen + static_cast<Integer>(e.vermerke.size()));
        for (const TImportVermerk& v : e.vermerke) EXPECT_FALSE(v.Grund.empty()) << v.Satz;
    }
    std::vector<std::string> Gruende() const {
        std::vector<std::string> r;
        for (const TImportVermerk& v : Ergebnis().vermerke) r.push_back(S8(v.Call) + ":" + S8(v.Grund));
        return r;
    }
    static std::string Lies(const String& datei) {
        std::ifstream f(StringToUtf8(datei), std::ios::binary);
        // A file that cannot be opened yields an empty string, not an error.
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static String ImportOrdner() {
        String d = Setups().getDirs()->DirImport;
        if (!d.empty() && d.back() != u'/') d.push_back(u'/');
        return d;
    }
    static std::string Adif(const std::map<std::string, std::string>& f) {
        std::string s;
        // The length is counted in bytes, and the map puts the fields in order of their names:
        // {"CALL", "DL1ABC"} becomes <CALL:6>DL1ABC followed by <EOR>.
        for (const auto& [k, v] : f) s += "<" + k + ":" + std::to_string(v.size()) + ">" + v;
        return s + "<EOR>\n";
    }

    kvtest::TempFolder tmp;
    Integer nr = 0, neuNr = 0, startAktiv = 0;
    // Options of the run; a test sets them before calling Importiere.
    TLogImportCtrlRec rec;
    Integer zuordnungsfehler = 0, neuZaehler = 0;
    std::vector<std::string> fragen, meldungen;
    std::vector<Integer> einfuegen;  // the answers to the existing-QSO question, in order
    bool jaNein = false;
    // The answer in the mapping window (none: OK).
    std::function<TDialogAnswer(TLogImportFeldzuordnungKomplettForm*)> zuordnung;
    Integer jaNeinFragen = 0;
    String alteDatei;
    TDialogResponder alterResponder;
};

}  // namespace kvimport
