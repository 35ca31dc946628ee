// Fixture of the cluster setup dialog tests: "KVCS" and the cluster files of the running program's
// settings folder put back after each test, the dialog and the message windows answered through
// the platform's dialog responder, the colour and font dialogs answered as a user would.
#pragma once

#include "cluster/cluster_setup_dialog.h"
#include "cluster/cluster_setup_dialog_form.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kvtest_cs {

// Turns the program's String into a UTF-8 std::string, the form in which texts are recorded,
// compared with literals and printed in a failure.
inline std::string U(const String& s) { return StringToUtf8(s); }

// One recorded message window: Antworte fills caption from the window title and texte from the
// captions of its controls, and MeldungMit searches both.
struct TMeldung {
    std::string caption, texte;
};

// The link of a test: open or not, what it was asked, and the parser's figures.
class TTestLink final : public IClusterSetupLink {
public:
    bool isopen(enumDCD) override { return offen; }
    // Leaves offen as it is, so a test sets that flag itself. The call is logged as digits:
    // programmende true, dateienloeschen false and a source of value 2 give "close 102".
    void close(bool programmende, bool dateienloeschen, enumDCD quelle) override {
        aufrufe.push_back("close " + std::to_string(programmende) + std::to_string(dateienloeschen) +
                          std::to_string(int(quelle)));
    }
    bool open(enumDCD quelle) override {
        aufrufe.push_back("open " + std::to_string(int(quelle)));
        return true;
    }
    Integer GesamteAddAnzahl() override { return anzahl; }
    Integer GesamteAddZeit() override { return zeit; }
    bool offen = false;
    Integer anzahl = 0, zeit = 0;
    std::vector<std::string> aufrufe;
};

// A test usually seeds the single table row with SchreibeZeile, calls Lauf with a handler, and
// reads the result back with LiesZeile. The handler runs inside the dialog's modal call, through
// Antworte, so whatever it checks is checked while the form is still alive.
class ClusterSetupDialogTest : public ::testing::Test {
protected:
    // Deleted before and after a test, so node, macro and alarm lists from one test don't reach
    // the next.
    static constexpr const char16_t* kDateien[4] = {u"telnet.csv", u"KVCLUSTERMACROS.TXT", u"VUZIDADUVEDIVEDURADAV.TXT",
                                                    u"KVCLUSTERALARMVIP.TXT"};

    void SetUp() override {
        // Copied by value before SetzeSchema writes into the live layout. Taken later, the copy
        // would hold the test's scheme and TearDown would put that back.
        layout_ = *Setups().getLayout();
        extern_ = *Setups().getExtern();
        fenster_ = *Setups().getClusterFenster();
        protokoll_ = ProtokollAktiv;
        SetzeSchema(eFarbschemaBuntKV7);
        LeereTabelle();
        for (const char16_t* d : kDateien) DeleteFile(Datei(d));
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) { return Antworte(r); });
    }
    void TearDown() override {
        EntferneSetupPreload();
        // The responder captures this fixture, so the former one has to be back before the fixture
        // object is destroyed.
        SetDialogResponder(alterResponder_);
        LeereTabelle();
        for (const char16_t* d : kDateien) DeleteFile(Datei(d));
        Setups().setLayout(layout_);
        Setups().setExtern(extern_);
        Setups().setClusterFenster(fenster_);
        // The table has just been emptied. Without this reset, the flag would carry over into the
        // next test as if the setup were still loaded.
        Setups().getCluster()->initialisiert = false;
        ProtokollAktiv = protokoll_;
    }
    static void SetzeSchema(enumFarbschema s) {
        // Writes through the pointer into the live settings, so call it before Lauf creates the
        // form. The two fields are kept in step: LayoutKv5_intern is 0 for eFarbschemaKV2 and 1
        // for the other schemes.
        ToSetupLayout& l = *Setups().getLayout();
        l.FarbschemaIntern = s;
        l.LayoutKv5_intern = s == eFarbschemaKV2 ? 0 : 1;
    }
    static String Datei(const char16_t* name) { return Setups().getDirs()->DirEinstellungen + name; }
    static void LeereTabelle() {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        t.LeereTabelle(false);
    }
    static void SchreibeZeile(const TClusterSetup& r) {
        // Emptied first so that the table holds a single row, the one LiesZeile later finds as the
        // first.
        LeereTabelle();
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        t.Clear();
        t.setRec(r);
        // A fatal assertion leaves just this helper, not the calling test, which goes on after the
        // recorded failure.
        ASSERT_TRUE(t.Add());
    }
    static TClusterSetup LiesZeile() {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        // Not fatal, because the function must return a record. With an empty table, the caller's
        // comparisons run on whatever getRec then gives.
        EXPECT_TRUE(t.ErsteZeile());
        return t.getRec();
    }
    static void SchreibeDatei(const char16_t* name, const std::string& inhalt) {
        // Binary mode writes the "\r\n" of the test data byte for byte, without line-end
        // translation.
        std::ofstream f(StringToUtf8(Datei(name)), std::ios::binary);
        f << inhalt;
    }
    static std::vector<std::string> LiesDatei(const char16_t* name) {
        TStringList ts;
        ts.LoadFromFile(Datei(name));
        std::vector<std::string> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(U(ts[i]));
        return r;
    }
    // Keeps the program's messages flowing for ms milliseconds, or until `fertig` answers true.
    static void Pumpe(int ms, const std::function<bool()>& fertig = {}) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // The body runs at least once, so even a wait of 0 ms handles the messages already queued.
        do {
            Application->ProcessMessages();
            // Runs calls that worker threads have queued for the main thread. ProcessMessages
            // alone handles the window messages.
            CheckSynchronize(1);
            if (fertig && fertig()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() < ende);
    }
    static void AllePagesGebaut(TClusterSetupEingForm& f) {
        // Pages are built while messages flow, so the wait has to pump them. Page 0 is not waited
        // for. Running out of the 3 seconds raises no failure here, so a missing page shows up at
        // the caller's first use of it.
        Pumpe(3000, [&] {
            for (Integer i = 1; i < eCSSeitenAnzahl; ++i)
                if (!f.Seite(i)) return false;
            return true;
        });
    }
    // Whether the menu shows the entry: its label on the menu (the newer looks) or its panel.
    static bool EintragSichtbar(TClusterSetupEingForm& f, Integer tag) {
        bool label = false, sichtbar = false;
        for (Integer i = 0; i < f.panelmenue->ControlCount(); ++i)
            if (auto* l = dynamic_cast<TLabel*>(f.panelmenue->Controls(i)); l && l->Tag() == tag) {
                label = true;
                // Several labels may carry the same tag, and one visible label is enough.
                sichtbar = sichtbar || l->Visible();
            }
        // The entry of the shown page stands as its panel over its label.
        TPanel* e = f.MenueEintrag(tag);
        // The parent is checked too, because a control in a hidden group can still have its own
        // Visible set.
        const bool panel = e && e->Visible() && e->Parent()->Visible();
        // Without a label the panel alone decides. With one, either will do, and a hidden menu
        // hides the entry in both cases.
        return (label ? sichtbar || panel : panel) && f.panelmenue->Visible();
    }
    static void KlickeMenue(TClusterSetupEingForm& f, Integer tag) {
        TPanel* e = f.MenueEintrag(tag);
        ASSERT_NE(e, nullptr) << tag;
        e->Click();
        Pumpe(5);
    }
    // One run of a new controller; `f` handles the shown frame and answers its modal result
    // (mrNone: as the frame's buttons set it).
    bool Lauf(Integer seite, bool nurThema, std::function<Integer(TClusterSetupEingForm&)> f) {
        // Has to be set before Execute, which doesn't return until the dialog has been answered,
        // so the handler has finished by the time Lauf returns.
        aufDialog = std::move(f);
        TClusterSetupEingCtrl c(seite, nurThema);
        return c.Execute();
    }

    // Sorts the requests by kind. Colour and font dialogs get the prepared choice, other kinds
    // that aren't forms are left unanswered, the setup form goes to aufDialog, and the remaining
    // forms count as message windows and are recorded.
    TDialogAnswer Antworte(const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkColor) {
            farbAnfragen.push_back(r.Color);
            if (farbe < 0) a.Result = mrCancel;
            else a.Color = farbe, a.Result = mrOk;
            return a;
        }
        if (r.Kind == dkFont) {
            if (schrift.empty()) a.Result = mrCancel;
            else a.FontName = Utf8ToString(schrift), a.FontSize = schriftGroesse, a.Result = mrOk;
            return a;
        }
        if (r.Kind != dkForm) {
            a.Answered = false;
            return a;
        }
        if (auto* f = dynamic_cast<TClusterSetupEingForm*>(r.Form)) {
            // Without a handler the form is cancelled, so an unexpected dialog can't block the
            // run.
            a.Result = aufDialog ? aufDialog(*f) : Integer(mrCancel);
            return a;
        }
        meldungen.push_back({U(r.Form->Caption()), Texte(r.Form)});
        // The prepared answers are used from front to back, one per window.
        a.Result = antworten.empty() ? TModalResult(mrOk) : antworten.front();
        if (!antworten.empty()) antworten.erase(antworten.begin());
        return a;
    }
    // Joins captions depth first with "|" after each. A search therefore finds text within one
    // caption, but not text spread over two controls.
    static std::string Texte(TWinControl* w) {
        std::string s;
        for (Integer i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            s += U(c->Caption()) + "|";
            if (auto* wc = dynamic_cast<TWinControl*>(c)) s += Texte(wc);
        }
        return s;
    }
    bool MeldungMit(const String& text) const {
        for (const TMeldung& m : meldungen)
            if (m.texte.find(U(text)) != std::string::npos || m.caption.find(U(text)) != std::string::npos) return true;
        return false;
    }

    std::function<Integer(TClusterSetupEingForm&)> aufDialog;
    std::vector<TMeldung> meldungen;
    std::vector<TModalResult> antworten;  // for the message windows in turn; OK when none is left
    TColor farbe = -1;                    // the colour dialog's choice; negative: cancelled
    std::vector<TColor> farbAnfragen;
    // The font dialog's choice, given together with schriftGroesse. An empty name means cancelled.
    std::string schrift;
    Integer schriftGroesse = 0;

private:
    ToSetupLayout layout_;
    ToSetupExtern extern_;
    ToSetupClusterFenster fenster_;
    bool protokoll_ = false;
    TDialogResponder alterResponder_;
};

}  // namespace kvtest_cs
