// Shared set-up of the reference-table window tests: the record-list environment (settings,
// facade, widgets, layout, a data folder of its own with its stored list states), the data lists
// and this library's module started as the program starts them; every modal form is handed to the
// test's rule for its class, message boxes are noted and answered.
#pragma once

#include "platform/vcl/dialogs.h"
#include "tables/districts/qsl_manager.h"
#include "tables/districts/qslm_fkt.h"
#include "ui/browser/tests/common/brow_fixture.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/reftables_modules.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <functional>
#include <vector>

namespace reftest {

// With KORVANE_SCREENS set, the shown form is saved there as a PNG.
inline void Bild(TCustomForm* f, const char* name) {
    if (f) SaveFormScreenshot(f, Utf8ToString(name));
}

// Runs the message loop until the condition holds or about two seconds passed.
template <class F>
bool WarteBis(F&& bedingung) {
    for (int i = 0; i < 400 && !bedingung(); ++i) {
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return bedingung();
}

class RefTest : public browtest::BrowTest {
protected:
    void SetUp() override {
        BrowTest::SetUp();
        TMessageDialogHooks h = MessageDialogHooks();
        h.Achtung = [this](const String& kopf, const String& text) { meldungen.push_back(kopf + u" | " + text); };
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool) {
            meldungen.push_back(kopf + u" | " + text);
            return false;
        };
        h.Fehler = [this](const String& text) { meldungen.push_back(text); };
        SetMessageDialogHooks(h);
        for (TModulListe l : {UiListsModule(), UiReftablesModule()})
            for (TModul& m : l) module_.push_back(std::move(m));
        for (TModul& m : module_) m.Start();
        alt_ = SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            anfragen.push_back(q.Kind);
            if (q.Kind == dkForm && q.Form) {
                ++formen;
                for (auto& r : regeln_)
                    if (r(q.Form)) {
                        a.Answered = false;
                        return a;
                    }
                a.Result = mrCancel;
                return a;
            }
            a.Result = mrOk;
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        DatenQSLMFkt().DestroyQSLMManager();
        host.reset();
        for (auto it = module_.rbegin(); it != module_.rend(); ++it) it->Ende();
        DoneDatQSLM();
        BrowTest::TearDown();
    }
    // The rule for modal forms of class F: `tun` may click, type or look; the form then runs on.
    template <class F>
    void Auf(std::function<void(F*)> tun) {
        regeln_.push_back([tun](TCustomForm* f) {
            if (auto* g = dynamic_cast<F*>(f)) {
                tun(g);
                return true;
            }
            return false;
        });
    }
    // Adds manager rows and answers their references.
    std::vector<Integer> Manager(std::initializer_list<std::pair<const char16_t*, const char16_t*>> zeilen,
                                 const char16_t* hinweis = u"") {
        std::vector<Integer> refs;
        TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
        for (const auto& [c, m] : zeilen) {
            db.Clear();
            db.SetRufz(c);
            db.SetManager(m);
            db.SetHinweis(hinweis);
            EXPECT_TRUE(db.Add(eDBAddStd));
            refs.push_back(db.getWorkRefNr());
        }
        return refs;
    }
    Integer Zeilen() { return static_cast<Integer>(ordner->Scalar(u"SELECT COUNT(*) FROM KVQSLM", eTreiberTabUserDaten)); }

    std::vector<String> meldungen;
    std::vector<TDialogKind> anfragen;
    int formen = 0;
    std::unique_ptr<TqkForm> host;

private:
    TModulListe module_;
    TDialogResponder alt_;
    std::vector<std::function<bool(TCustomForm*)>> regeln_;
};

}  // namespace reftest
