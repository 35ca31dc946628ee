// Fixture of the import tests: an import project of its own in the program's data folder, files
// written into a temporary folder, a run of the foreign-log reader on one of them, and the lines
// of the project's line table read back through the row readers of the QSO tables.
#pragma once

#include "exchange/import/import_definitionen.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/import_settings.h"
#include "ui/widgets/qk_achtung.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kvimport {

inline std::string U8(const String& s) { return StringToUtf8(s); }

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        p.setName(u"Import " + Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ASSERT_TRUE(p.Add(u"test"));
        nr = p.autore();
        projekt = Projekt();
        alterResponder = SetDialogResponder([this](const TDialogRequest& q) {
            anfragen.push_back(q);
            if (antwort) return antwort(q);
            TDialogAnswer a;
            a.Result = mrOk;
            if (auto* f = dynamic_cast<TAchtungForm*>(q.Form)) {
                // The warning box: its text is kept, a picture taken, and its button clicked.
                achtungen.push_back(U8(f->Label2_()->Caption()));
                if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"import_achtung");
                a.Result = mrNone;
                a.Button = f->qkBitBtn1->Caption();
            }
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder);
        projekt.reset();
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (p.FindeNr(nr)) {
            // A logbook of this program's own format (9) has no line table of the import.
            if (p.getLL_().DateiTyp != 9) {
                TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                t.LeereTabelle(true);
            }
            p.Loesche();
        }
    }

    // The import project, read afresh from its table.
    std::unique_ptr<TdbProject> Projekt() const {
        auto p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p->FindeNr(nr));
        return p;
    }

    String Datei(const std::string& name, const std::string& bytes) const {
        std::ofstream(tmp / name, std::ios::binary) << bytes;
        return Utf8ToString(tmp / name);
    }

    // One run of the reader as the engine starts it.
    bool Lies(const String& datei, Integer openMode = 0, TdbImporteinstellungBase* einstellung = nullptr,
              bool importmodul = false, const PFortschrittEinlesenLB& fortschritt = PFortschrittEinlesenLB()) {
        lauf = std::make_unique<TLogEinlesenFkt>(false, openMode, StringToAnsi(datei), importmodul, eExternNichts,
                                                 einstellung, projekt.get(), fortschritt, false);
        const bool r = lauf->Execute();
        projekt = Projekt();
        return r;
    }

    TLZuvuzev LL() const { return Projekt()->getLL_(); }

    // The columns in use by name, and the lines: values per column through the row reader.
    std::vector<std::string> Spalten() const {
        const TLZuvuzev ll = LL();
        std::vector<std::string> r;
        for (const DBFeld& f : ll.DBBlock)
            if (!f.s.empty()) r.emplace_back(f.s.view());
        return r;
    }
    std::vector<std::vector<std::string>> Zeilen() const {
        auto p = Projekt();
        const TLZuvuzev ll = p->getLL_();
        const size_t n = Spalten().size();
        std::vector<std::vector<std::string>> r;
        TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
            const TZuvuzevTs rec = t.getRecKv3();
            std::vector<std::string> z;
            for (size_t i = 1; i <= n; ++i)
                z.push_back(U8(ll.DateiTyp == 1 ? LBFeldLesenFest(rec, ll.DBBlock, static_cast<Integer>(i), false)
                                                : LBFeldLesenGetrennt(rec, u';', static_cast<Integer>(i), false)));
            r.push_back(z);
        }
        return r;
    }
    Integer Spalte(const std::string& name) const {
        const std::vector<std::string> s = Spalten();
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] == name) return static_cast<Integer>(i + 1);
        return 0;
    }
    std::string Wert(size_t zeile, const std::string& spalte) const {
        const Integer c = Spalte(spalte);
        const auto z = Zeilen();
        if (c == 0 || zeile >= z.size()) return "<none>";
        return z[zeile][static_cast<size_t>(c - 1)];
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> r;
        for (const TDialogRequest& q : anfragen)
            if (q.Kind == dkMessage) r.push_back(U8(q.Text));
        return r;
    }

    kvtest::TempFolder tmp;
    Integer nr = 0;
    std::unique_ptr<TdbProject> projekt;
    std::unique_ptr<TLogEinlesenFkt> lauf;
    std::vector<TDialogRequest> anfragen;
    std::vector<std::string> achtungen;
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;
    TDialogResponder alterResponder;
};

}  // namespace kvimport
