// Logbooks of the test program's data folder, made through the real project and QSO tables, with
// the questions and notices of the message boxes noted and answered from a queue, and modal
// windows handed to the test.
#pragma once

#include "common/liste_umgebung.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "log/list/logbuch_fkt.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace logbuchtest {

// Runs logbook tests against real project and QSO tables while taking over the program's message
// boxes and modal forms. SetUp notes the active project and swaps in dialog hooks that record
// texts in vectors and take yes/no answers from a queue. A test fills that queue and the modal
// callback before triggering a dialog, then reads the recorded texts. The helpers open a fresh
// project table per call and find the logbook by number. TearDown reactivates the starting
// project, deletes the created records and puts the old hooks back.
inline std::string U8(const String& s) { return StringToUtf8(s); }

struct TFrage {
    std::string text;
    bool vorgabe;
};

class LogbuchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(kv::test::ListeLogbuch(), nullptr);
        start = Projecte().GlobAktProject;
        alt = MessageDialogHooks();
        // Starts from a copy of the current hooks, so any hook not replaced below keeps its
        // behaviour.
        TMessageDialogHooks h = alt;
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool vorgabe, bool) {
            fragen.push_back({U8(frage), vorgabe});
            bool ja = false;
            // Answers are used up in order; with the queue empty the reply is No, whatever default
            // the question carried. With {true} queued, two questions get Yes, then No.
            if (!antworten.empty()) {
                ja = antworten.front();
                antworten.pop_front();
            }
            return Integer(ja ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String&, const String&, const String& text, bool, bool c) {
            hinweise.push_back(U8(text));
            return c;
        };
        h.Fehler = [this](const String& text) { fehler.push_back(U8(text)); };
        // Warnings share the list with notices, told apart by the heading: heading "A" and text
        // "B" are stored as "A|B".
        h.Achtung = [this](const String& kopf, const String& text) { hinweise.push_back(U8(kopf) + "|" + U8(text)); };
        SetMessageDialogHooks(h);
        SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            a.Answered = false;
            if (q.Kind == dkForm && modal) {
                const TModalResult r = modal(q.Form);
                // mrNone from the callback leaves the form's modal result untouched.
                if (r != mrNone) q.Form->SetModalResult(r);
            }
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(nullptr);
        // Switches back before the deletions, so a logbook the test activated is no longer the
        // current project when its record goes.
        if (Projecte().GlobAktProject != start) DatenProjectFkt().AktivierenRef(start, false);
        for (Integer nr : neue) {
            TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            // The record goes; its QSO table stays in the temporary folder.
            if (p.FindeNr(nr)) p.Loesche();
        }
        // The streamed front() is evaluated only when the check fails, that is, when the list has
        // an entry.
        EXPECT_TRUE(fehler.empty()) << fehler.front();
        // The hooks capture this fixture, so they must be gone before it is destroyed.
        SetMessageDialogHooks(alt);
    }

    // A logbook made as the logbook management makes it; removed again after the test.
    Integer Logbuch(const String& name) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(LogbuchAnlegen(p, name));
        neue.push_back(p.autore());
        return p.autore();
    }
    void QSO(Integer nr, const String& call, const String& datum, const String& zeit, const String& mode = u"SSB",
             const String& band = u"20M") {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, datum);
        q.LbSet(44, zeit);
        q.LbSet(16, mode);
        q.LbSet(17, band);
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    Integer Anzahl(Integer nr) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!p.FindeNr(nr)) return -1;
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.TdbBase::Zaehle(u"", u"*");
    }
    // Reads the count kept in the project record, whereas Anzahl counts in the QSO table;
    // comparing both shows whether the record is up to date. -1 means no such logbook, distinct
    // from an empty one's 0.
    Integer Gespeichert(Integer nr) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        return p.FindeNr(nr) ? p.getLL_().ZuvuzevAnzahl : -1;
    }
    String Datei(Integer nr) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        return p.FindeNr(nr) ? p.ImportDatei() : String();
    }
    static String Ordner() {
        String d = Setups().getDirs()->DirZuvuzev;
        // An empty setting stays empty instead of turning into the root folder "/".
        if (!d.empty() && d.back() != u'/') d += u'/';
        return d;
    }

    Integer start = 0;
    TMessageDialogHooks alt;
    std::vector<TFrage> fragen;
    std::deque<bool> antworten;
    std::vector<std::string> hinweise;
    std::vector<std::string> fehler;
    std::function<TModalResult(TCustomForm*)> modal;
    std::vector<Integer> neue;
};

}  // namespace logbuchtest
