// Fixture of the call tests: a QSO record of the active logbook (not stored), the call-book,
// background and note records, the country file as prefix tables, the boxes caught, and the
// logbook's defaults restored after each test.
#pragma once

#include "common/panes_umgebung.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CallTest : public ::testing::Test {
protected:
    void SetUp() override {
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.Achtung = [this](const String&, const String& t) { achtung.push_back(StringToUtf8(t)); };
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            hinweise.push_back(StringToUtf8(u) + "|" + StringToUtf8(t));
            return false;
        };
        SetMessageDialogHooks(h);
        logbuch = kv::test::PanesLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alteVorgabe_ = logbuch->neuRecProject().LogVorgabe;
        // A QSO is stored with a start time: without one typed, the time of saving.
        Vorgabe().UTCfAuto = 1;
        Vorgabe().UTCfAutoSpeichern = 1;
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        qso->Clear();
        cb = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
        hg = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein);
        notiz = std::make_unique<TdbCall>(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    }
    void TearDown() override {
        logbuch->neuRecProject().LogVorgabe = alteVorgabe_;
        SetUhrHooks({});
        SetMessageDialogHooks(alteHooks_);
    }

    String F(Integer n) { return qso->LbGet(n); }
    std::string F8(Integer n) { return StringToUtf8(qso->LbGet(n)); }
    void Setze(Integer n, const char16_t* s) { qso->LbSet(n, s); }
    TLogVorgabe& Vorgabe() { return logbuch->neuRecProject().LogVorgabe; }

    // The call left in the call field of a new QSO (kind 1, call changed).
    void Werte(bool aend = true, bool caend = true, bool neu = true) {
        LogeingamFkt().GetWertePrim(1, aend, caend, true, false, nullptr, logbuch, qso.get(), cb.get(), hg.get(),
                                    notiz.get(), nullptr, nullptr, nullptr, nullptr, neu, re, false);
    }
    // Background data for a call (stored in the background table).
    static void Hintergrund(const char16_t* call, const char16_t* loc, const char16_t* geb = u"") {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushJa);
        const bool da = t.FindeCall(call, false);
        if (!da) {
            t.Clear();
            t.SetCall(call);
        }
        t.SetLoc(loc);
        t.SetGebDatum(geb);
        if (da) t.Change(eDBChangeStd);
        else t.Add(eDBAddStd);
        CallCacheVergiss(eCallHG, call);
    }
    // A fixed UTC clock at the given time of 2026-03-01.
    static void Uhr(int h, int m) {
        TUhrHooks u;
        u.Local = [h, m] { return TDateTime(46082.0 + (h * 3600 + m * 60) / 86400.0); };
        u.ZoneMinutes = [] { return 0; };
        u.DST = [] { return false; };
        SetUhrHooks(u);
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TdbCall> cb, hg, notiz;
    TRERec re;
    std::vector<std::string> achtung, hinweise;

private:
    TMessageDialogHooks alteHooks_;
    TLogVorgabe alteVorgabe_{};
};
