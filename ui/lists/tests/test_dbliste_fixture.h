// The data-list tests' set-up: the offscreen application with settings, facade, widget library,
// layout engine and the lists' module started; a logbook's QSO table in an SQLite file of a
// temporary folder; a record list on a form bound to it, showing the data list.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_modul.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/lists_modules.h"
#include "ui/lists/tests/common/such_logbuch.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dblistetest {

struct THinweis {
    String caption, ueberschrift, text;
};

class DBListeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        modul_ = UiListsModule();
        modul_.front().Start();
        TMessageDialogHooks h;
        h.Hinweis = [this](const String& c, const String& u, const String& t, bool, bool) {
            hinweise.push_back({c, u, t});
            return false;
        };
        SetMessageDialogHooks(h);
        SetDialogResponder([this](const TDialogRequest& r) {
            meldungen.push_back(r.Text);
            TDialogAnswer a;
            a.Result = mrOk;
            return a;
        });
        qso = std::make_unique<kvtest::TSuchQSOTabelle>();
        // The registry (the lists' stored states) lives in the test's folder.
        konfig = std::make_unique<kvtest::ScopedEnv>("XDG_CONFIG_HOME", qso->ordner.dir.string());
    }
    void TearDown() override {
        form.reset();
        konfig.reset();
        qso.reset();
        SetMessageDialogHooks({});
        SetDialogResponder({});
        Pumpe();
        modul_.front().Ende();
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
        QkFormDienste() = TqkFormDienste{};
        kv::detail::WinskalSystem() = kv::detail::TWinskalSystem{};
        if (Screen) Screen->SetMonitorList({});
    }
    static void Pumpe() {
        while (CheckSynchronize(0)) {
        }
        Application->ProcessMessages();
    }
    // n QSOs: call DL<i>A (1 ≤ i ≤ n), a date per ten QSOs from 2024-01-01, SSB or CW, name Name<i>.
    void Fuelle(int n) {
        TdbQSO& t = *qso->tabelle;
        t.getDB()->SqLiteTreiber->StartCache(false, true);
        for (int i = 1; i <= n; ++i) {
            char datum[16];
            std::snprintf(datum, sizeof datum, "2024-%02d-%02d", 1 + (i / 10 / 28) % 12, 1 + (i / 10) % 28);
            qso->QSO(u"DL" + IntToStr(i) + u"A", Utf8ToString(datum), i % 2 ? u"CW" : u"SSB", u"14.025", u"Name" + IntToStr(i), u"DL");
        }
        t.getDB()->SqLiteTreiber->EndCache();
    }
    // A list on a form, in list layout 1, bound to the QSO table with the given key.
    TqkBrow* Liste(Word key = 1, Integer breite = 640, Integer hoehe = 420) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"DBListeForm");
        form->SetBounds(40, 40, breite, hoehe);
        liste = new TqkBrow(form.get());
        liste->SetName(u"Liste");
        liste->SetAlign(alClient);
        liste->brLayout = ebrLayoutListe1;
        liste->brLayoutListe1ItemHeight = 40;
        liste->OnSetHeaderFooter = [this] {
            liste->SetHeaderFooter(u"Call;Name;Datum", u"\xFE", TCol2key{}, TbrFormat{}, u"Call:CALL;Name:NAME;Datum:QSO_DATE");
        };
        EXPECT_TRUE(liste->InitBrowser(7, qso->tabelle.get(), key, nullptr, false, TKeyStr{}, TKeyStr{}, true, form.get(), true,
                                       true, true, true));
        return liste;
    }
    TqkBrowDBListe& D() { return *dynamic_cast<TqkBrowDBListe*>(liste->BrowDBListeCtrl.get()); }
    TSqLiteDriver& Treiber() { return *qso->tabelle->getDB()->SqLiteTreiber; }

    std::unique_ptr<kvtest::TSuchQSOTabelle> qso;
    std::unique_ptr<kvtest::ScopedEnv> konfig;
    std::unique_ptr<TqkForm> form;
    TqkBrow* liste = nullptr;
    std::vector<THinweis> hinweise;
    std::vector<String> meldungen;  // plain message boxes

private:
    TModulListe modul_;
};

}  // namespace dblistetest
