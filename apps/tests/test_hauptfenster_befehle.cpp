// Every command of the main window's menu bar and left tool bar on the real start-up: each opens a
// window, asks, opens an address or says that its module is not part of the program yet, and none
// leaves the main tab empty.
#include "apps/tests/common/laufendes_programm.h"

#include "foundation/dictionary.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/controls.h"

#include <set>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class HauptBefehle : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_befehle_");
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String&, const String& hinweis, bool, bool) {
            hinweise.push_back(U8(hinweis));
            return false;
        };
        h.Go2Internet = [this](const String& ziel) { adressen.push_back(U8(ziel)); };
        SetMessageDialogHooks(h);
        SetHelpOpener([this](const String& url) {
            adressen.push_back(U8(url));
            return true;
        });
        // Every window a command opens is noted; a modal one ends at once as with Escape.
        SetFormShownHook([this](TCustomForm* f) {
            if (f == haupt) return;
            fenster.push_back(U8(f->Caption().empty() ? f->ClassName() : f->Caption()));
            if (f->IsModal()) f->SetModalResult(mrCancel);
        });
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        SetHelpOpener(nullptr);
        TLaufendesProgramm::TearDown();
    }

    struct TBefehl {
        std::string name;
        std::function<void()> ausfuehren;
    };
    // The drop-down entries of the menu bar (nested ones included) and the bar's own commands, each
    // found again by its captions when it runs: the bar is rebuilt when the start page comes back.
    static std::string Caption(TActionClientItem* it) {
        return U8(Trim(it->Action() ? it->Action()->Caption() : it->Caption()));
    }
    TAction* Finde(const std::vector<std::string>& pfad) {
        TActionClients* items = &haupt->actionmanager->ActionBars()[0]->Items();
        TActionClientItem* gefunden = nullptr;
        for (const std::string& c : pfad) {
            gefunden = nullptr;
            for (Integer k = 0; k < items->Count() && !gefunden; ++k)
                if (Caption((*items)[k]) == c) gefunden = (*items)[k];
            if (!gefunden) return nullptr;
            items = &gefunden->Items();
        }
        return gefunden ? gefunden->Action() : nullptr;
    }
    std::vector<TBefehl> Menue() {
        std::vector<TBefehl> r;
        auto befehl = [&](const std::vector<std::string>& pfad) {
            std::string name;
            for (const std::string& c : pfad) name += (name.empty() ? "" : " > ") + c;
            r.push_back({name, [this, pfad] {
                             TAction* a = Finde(pfad);
                             ASSERT_NE(a, nullptr);
                             a->Execute();
                         }});
        };
        std::function<void(TActionClients&, std::vector<std::string>)> sammle = [&](TActionClients& items,
                                                                                   std::vector<std::string> pfad) {
            for (Integer k = 0; k < items.Count(); ++k) {
                TActionClientItem* it = items[k];
                const std::string c = Caption(it);
                if (c == "-" || c.empty()) continue;
                std::vector<std::string> p = pfad;
                p.push_back(c);
                if (it->Items().Count() > 0) sammle(it->Items(), p);
                else if (TAction* a = it->Action(); a && a->Enabled() && a->OnExecute) befehl(p);  // else a heading
            }
        };
        // Start page and the overflow entry (copies of the bar's entries) aside.
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        for (Integer i = 1; i + 1 < bar.Count(); ++i) {
            TActionClientItem* it = bar[i];
            if (it->Items().Count() > 0) sammle(it->Items(), {Caption(it)});
            else if (it->Action() && it->Action()->OnExecute) befehl({Caption(it)});
        }
        return r;
    }
    std::vector<TBefehl> Seitenleiste() {
        std::vector<TBefehl> r;
        auto* leiste = dynamic_cast<TWinControl*>(haupt->ToolBarHaupt());
        if (!leiste) return r;
        for (Integer i = 0; i < leiste->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TSpeedButton*>(leiste->Controls(i)); b && b->OnClick)
                r.push_back({"Leiste " + U8(b->Caption()), [b] { b->OnClick(b); }});
        return r;
    }
    // The main tab shows the start page or a module that is part of the program.
    bool SeiteGefuellt() const {
        if (haupt->Felder().startbildschirmsichtbar) return true;
        const enumHauptModul m = KVModulHauptFkt().akthauptmodul;
        return m != eHauptModul_Startseite && KVModulHauptFkt().Modul(m) != nullptr;
    }
    void SchliesseFenster() {
        for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
            if (TCustomForm* f = Screen->Forms(i); f != haupt && f->Visible() && !f->IsModal()) f->Close();
        Pumpe();
    }
    void ZurueckZumStart() {
        haupt->hideall_(true, false);
        for (int i = 0; i < 400 && haupt->timertoolbar->Enabled(); ++i) Pumpe(1);
        Pumpe();
    }

    std::vector<std::string> hinweise, adressen, fenster;
};

TEST_F(HauptBefehle, EveryMenuAndSideBarCommandOpensSomethingOrSaysItsModuleIsMissing) {
    // Ending the program and the settings dialog have tests of their own.
    const std::set<std::string> ohne{U8(Uebersetze(u"Beenden")), U8(Uebersetze(u"Programm-Optionen"))};
    std::vector<TBefehl> befehle = Menue();
    for (TBefehl& b : Seitenleiste()) befehle.push_back(std::move(b));
    ASSERT_GT(befehle.size(), 40u);
    // The notice's sentence up to the function's name, in the language the program shows.
    const String satz = Uebersetze(u"Die Funktion \u201Exxxx\u201C ist noch nicht Teil dieses Programms.");
    const std::string fehlt = U8(satz.substr(0, satz.find(u"xxxx")));
    int nichtDa = 0;
    for (const TBefehl& b : befehle) {
        const std::string letzter = b.name.substr(b.name.rfind("> ") == std::string::npos ? 0 : b.name.rfind("> ") + 2);
        if (ohne.count(letzter)) continue;
        SCOPED_TRACE(b.name);
        hinweise.clear();
        adressen.clear();
        fenster.clear();
        boxen.clear();
        const bool kalender = oSetups->getWeitere()->ZeigeKalender;
        b.ausfuehren();
        Pumpe();
        // The calendar button shows or hides the calendar of the start page.
        const bool startseiteGeaendert = oSetups->getWeitere()->ZeigeKalender != kalender;
        const bool modulFehlt = !hinweise.empty() && hinweise.back().starts_with(fehlt);
        nichtDa += modulFehlt;
        const bool etwas = !hinweise.empty() || !adressen.empty() || !fenster.empty() || !boxen.empty() || startseiteGeaendert ||
                           (!haupt->Felder().startbildschirmsichtbar && SeiteGefuellt());
        EXPECT_TRUE(etwas) << "nothing happened";
        EXPECT_LE(hinweise.size() + boxen.size(), 1u) << "one notice at most";
        SchliesseFenster();
        EXPECT_TRUE(SeiteGefuellt()) << "the main tab is left empty";
        ZurueckZumStart();
    }
    // Most modules are still to come: each said so.
    EXPECT_GT(nichtDa, 10);
}

}  // namespace
