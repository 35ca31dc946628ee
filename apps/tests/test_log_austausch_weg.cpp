// A log leaves the program and comes back: the QSOs of the active logbook exported as ADIF through
// the export writer and its window, that file imported by the conversion run into a second
// logbook, and the second logbook exported again. Both logbooks hold the same QSOs and both files
// the same records.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "exchange/export/log_export_fkt.h"
#include "exchange/export/log_export_form.h"
#include "exchange/import/feldzuordnung_komplett.h"
#include "exchange/import/import_fkt.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/import_settings.h"
#include "ui/menus/frage_einfuegen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The records of an ADIF file, one string each, without the header.
std::vector<std::string> Saetze(const std::filesystem::path& p) {
    // Binary mode hands over the bytes as written. CR and LF both reach the loop below, which
    // drops them, so a difference in line breaks between two files does not count as a difference
    // in the records.
    std::ifstream f(p, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), {});
    std::vector<std::string> r;
    size_t kopf = text.find("<EOH>");
    // A file without a header end yields no records at all, which the caller's check for three
    // records then reports.
    if (kopf == std::string::npos) return r;
    std::string satz;
    // The 5 is the length of "<EOH>", so gathering starts on the first character behind the
    // header.
    for (size_t i = kopf + 5; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') continue;
        satz += text[i];
        // The mark is matched at the tail of what has been gathered and stays part of the record.
        // Text after the last "<EOR>" is never pushed and so is not returned.
        if (satz.size() >= 5 && satz.compare(satz.size() - 5, 5, "<EOR>") == 0) {
            r.push_back(satz);
            satz.clear();
        }
    }
    return r;
}

// The fields a QSO carries into the file and back, by their numbers.
const std::vector<Integer> kFelder = {1, 2, 3, 28, 16, 17, 18, 19, 20, 6, 30, 31, 29, 12, 13};

// Runs the program with the export window answered by code. Exportiere leaves the target path in
// exportDatei, the export writer opens its window, and Antworte fills that window from the same
// field.
class LogAustauschWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The country file comes from the source tree, so the run does not depend on one installed
        // on the machine.
        Starte("kv_austausch_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        quelle = Projecte().getAktProject();
        ASSERT_NE(quelle, nullptr);
        // The responder captures this fixture, so the previous one is kept and has to be put back
        // before the fixture goes.
        vorher = SetDialogResponder([this](const TDialogRequest& q) { return Antworte(q); });
    }
    void TearDown() override {
        // Put back before the base class shuts the program down, so a dialog raised during
        // shutdown no longer reaches this fixture.
        SetDialogResponder(vorher);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Chooses the answer by the type of the window. The export window is operated through its own
    // controls, the field mapping is accepted unchanged, and an insert question is recorded and
    // closed.
    TDialogAnswer Antworte(const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (auto* f = dynamic_cast<TLogExportEingForm*>(q.Form)) {
            // Setting the index is followed by a direct call of the change handler, so the window
            // adapts to the new kind before its other fields are filled. With index 0 already
            // chosen neither step is needed.
            if (f->eArt->ItemIndex() != 0) {
                f->eArt->SetItemIndex(0);
                f->eArtChange(f->eArt);
            }
            // The path must be in exportDatei before the window opens; Exportiere sees to that.
            f->eExportdatei->SetText(Utf8ToString(exportDatei.string()));
            // Both date limits are left empty because the test's QSOs lie between March and
            // December 2024 and all three are expected in the file.
            f->dvon->SetText(String());
            f->dbis->SetText(String());
            f->btnStartkv4->Click();
            // If the click left no result, the window would stay open and the test would hang, so
            // it is cancelled. The count Exportiere returns then shows the failure.
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            // The window carries its own result by now, from the click or from the cancel above,
            // so a.Result is not offered as the answer.
            a.Answered = false;
            return a;
        }
        if (dynamic_cast<TLogImportFeldzuordnungKomplettForm*>(q.Form)) {
            a.Result = static_cast<TModalResult>(1);
            return a;
        }
        if (auto* f = dynamic_cast<TToolsFrageEinfuegenForm*>(q.Form)) {
            // The question is kept by its caption; the test expects the list to stay empty, since
            // the target logbook holds nothing an imported QSO could collide with.
            fragen.push_back(U8(f->Label1->Caption()));
            a.Result = mrNone;
            f->Close();
            return a;
        }
        // Yes/no boxes: no; notices: OK.
        if (q.Form) a.Result = mrNo;
        return a;
    }
    // Adds one QSO from pairs of field number and text. A failed ASSERT leaves only this helper,
    // not the test, so the test counts the stored QSOs afterwards.
    void QSO(const std::map<Integer, String>& felder) {
        TdbQSO t(&quelle->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.Clear();
        for (const auto& [n, v] : felder) t.LbSet(n, v);
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
    }
    Integer Exportiere(TdbProject* logbuch, const std::filesystem::path& datei) {
        // Set before Execute, because the window opens inside that call and Antworte reads the
        // path there.
        exportDatei = datei;
        TLogExportSchreiber s(logbuch);
        bool eqsl = false;
        return s.Execute(eExportWasLog, 6, nullptr, eExternNichts, eqsl, nullptr, false, nullptr, AnsiString(), false);
    }
    // The named fields of every QSO of a logbook, in date order.
    static std::vector<std::map<Integer, std::string>> QSOs(TdbProject* logbuch) {
        std::vector<std::map<Integer, std::string>> r;
        TdbQSO t(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // Erste and Naechste return false when there is no further QSO, so an empty logbook gives
        // an empty vector.
        for (bool da = t.Erste(eKDatum, eDBLimitAll, String()); da; da = t.Naechste(0, 1)) {
            std::map<Integer, std::string> q;
            // Trimmed, so that padding around a value does not count as a difference between the
            // two logbooks.
            for (Integer n : kFelder) q[n] = U8(Trim(t.LbGet(n)));
            r.push_back(q);
        }
        return r;
    }

    TdbProject* quelle = nullptr;
    std::filesystem::path exportDatei;
    TDialogResponder vorher;
    std::vector<std::string> fragen;
};

TEST_F(LogAustauschWeg, AnExportedLogImportedIntoANewLogbookExportsToTheSameRecords) {
    // The three QSOs cover awkward values: umlauts and a remark with "<73>" that looks like an
    // ADIF tag, a call with prefix and suffix, a time of 00:00, signed reports, and fields left
    // out.
    QSO({{1, u"2024-03-01"}, {28, u"08:15"}, {2, u"DL1ABC"}, {3, u"DL"}, {16, u"CW"}, {17, u"20M"}, {18, u"14.0250"},
         {19, u"Jürgen"}, {20, u"München"}, {6, u"JN58TD"}, {30, u"599"}, {31, u"579"}, {29, u"Grüße; <73>"}});
    QSO({{1, u"2024-03-01"}, {28, u"23:59"}, {2, u"F/DL2XY/P"}, {3, u"F"}, {16, u"SSB"}, {17, u"40M"}, {18, u"7.1000"},
         {19, u"Anne"}, {6, u"JN18"}, {30, u"59"}, {31, u"57"}});
    QSO({{1, u"2024-12-31"}, {28, u"00:00"}, {2, u"VK9XX"}, {3, u"VK9X"}, {16, u"FT8"}, {17, u"30M"},
         {18, u"10.1360"}, {30, u"-10"}, {31, u"+05"}});
    // This local name hides the fixture's responder of the same name; here it is the content the
    // second logbook must match.
    const auto vorher = QSOs(quelle);
    ASSERT_EQ(vorher.size(), 3u);

    const std::filesystem::path erste = wurzel / "austausch" / "hin.adi";
    const std::filesystem::path zweite = wurzel / "austausch" / "zurueck.adi";
    std::filesystem::create_directories(erste.parent_path());
    ASSERT_EQ(Exportiere(quelle, erste), 3);
    const auto hin = Saetze(erste);
    ASSERT_EQ(hin.size(), 3u);
    // Each tag once per record, though the default export order names some fields twice.
    for (const char* tag : {"<MODE:", "<BAND:", "<FREQ:", "<NAME:", "<TIME_ON:"}) {
        // The second search starts one character behind the first hit, so finding nothing there
        // proves the tag occurs once in the record.
        const size_t a = hin[0].find(tag);
        ASSERT_NE(a, std::string::npos) << tag;
        EXPECT_EQ(hin[0].find(tag, a + 1), std::string::npos) << tag << " in " << hin[0];
    }

    // The file into a new logbook, as the conversion run of the import wizard takes it.
    TdbProject ziel(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(ziel, u"Rücklauf"));
    const Integer zielNr = ziel.autore();
    // The import gets the file's path through the settings, not as an argument, so it has to be
    // set before the call.
    Setups().getWeitere()->ImportDateiTemp = Utf8ToString(erste.string());
    TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
    e.Clear();
    e.neuRecImporteinstellung().iFormimportart = 8;
    TLogImportCtrlRec rec;
    Integer fehler = 0, neu = 0, erreicht = 0, ersteNr = 0;
    ASSERT_TRUE(ImportFkt().EinlesenUndKonvertierenAndereAlsKV(&ziel, rec, &e, eExternNichts, fehler, neu,
                                                               PFortschrittImport(), PFortschrittEinlesenLB(), erreicht,
                                                               false, false, ersteNr));
    EXPECT_EQ(erreicht, zielNr);
    EXPECT_EQ(ImportFkt().LetzterLauf().hinzugefuegt, 3);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(fragen.empty()) << fragen.front();

    // The logbook is opened again by its number in a separate object, so the comparison does not
    // rest on what ziel still holds in memory.
    TdbProject zurueck(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(zurueck.FindeNr(zielNr));
    EXPECT_EQ(QSOs(&zurueck), vorher);

    ASSERT_EQ(Exportiere(&zurueck, zweite), 3);
    // Order and text of the records must agree; the header is left out because Saetze skips it.
    EXPECT_EQ(Saetze(zweite), hin);
}

}  // namespace
