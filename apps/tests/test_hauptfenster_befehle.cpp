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

#include <cstdlib>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

struct TSchema {
    enumFarbschema schema;
    const char* name;
};

// A file name's share of a command's name: letters and digits, the rest as "_".
std::string Dateiteil(const std::string& s) {
    std::string r;
    for (unsigned char c : s) r += std::isalnum(c) ? char(c) : '_';
    return r;
}

class HauptBefehle : public kvtest::TLaufendesProgramm, public ::testing::WithParamInterface<TSchema> {
protected:
    void SetUp() override {
        klassischesFarbschema = false;
        // The scheme as chosen at an earlier start: the program starts in it.
        const enumFarbschema s = GetParam().schema;
        Starte("kv_befehle_", {}, [s] {
            oSetups->getLayout()->FarbschemaIntern = s;
            oSetups->getLayout()->LayoutKv5_intern = 1;
        });
        Neustart();
        ASSERT_EQ(oSetups->AktFarbschema(), s);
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
            if (std::getenv("KORVANE_SCREENS")) Pumpe(5);  // the window lays itself out and paints
            Bild(f, "fenster" + std::to_string(fenster.size()));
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

    // With KORVANE_SCREENS set, a picture of the window per command and scheme.
    void Bild(TCustomForm* f, const std::string& was) const {
        if (!std::getenv("KORVANE_SCREENS")) return;
        char nr[8];
        std::snprintf(nr, sizeof nr, "%02d", befehlNr);
        SaveFormScreenshot(f, Utf8ToString(std::string("befehl_") + GetParam().name + "_" + nr + "_" + befehlName + "_" + was));
    }

    std::vector<std::string> hinweise, adressen, fenster;
    int befehlNr = 0;
    std::string befehlName;
};

TEST_P(HauptBefehle, EveryMenuAndSideBarCommandOpensSomethingOrSaysItsModuleIsMissing) {
    // Ending the program and the settings dialog have tests of their own.
    const std::set<std::string> ohne{U8(Uebersetze(u"Beenden")), U8(Uebersetze(u"Programm-Optionen"))};
    // A caption with an "&" shows it as written ("&&" is one "&", a single one marks a shortcut letter).
    auto gezeigt = [](const std::string& c) {
        std::string r;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i] != '&') r += c[i];
            else if (i + 1 < c.size() && c[i + 1] == '&') r += c[++i];
        return r;
    };
    bool qslDruck = false;
    TActionClients& zuvuzev = haupt->actionmanager->ActionBars()[0]->Items()[1]->Items();
    for (Integer k = 0; k < zuvuzev.Count(); ++k)
        qslDruck |= gezeigt(Caption(zuvuzev[k])) == U8(Uebersetze(u"QSL-Druck & QSL-EMail"));
    EXPECT_TRUE(qslDruck);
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
        ++befehlNr;
        befehlName = Dateiteil(b.name);
        hinweise.clear();
        adressen.clear();
        fenster.clear();
        boxen.clear();
        const bool kalender = oSetups->getWeitere()->ZeigeKalender;
        b.ausfuehren();
        Pumpe();
        Bild(haupt, "haupt");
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

INSTANTIATE_TEST_SUITE_P(Schemen, HauptBefehle,
                         ::testing::Values(TSchema{eFarbschemaBuntKV7, "bunt"}, TSchema{eFarbschemaNachtKV7, "nacht"},
                                           TSchema{eFarbschemaKontrastKV7, "kontrast"}),
                         [](const ::testing::TestParamInfo<TSchema>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

class FotoBibliotheken : public kvtest::TLaufendesProgramm {};

// Without the link to the atlas program the photo libraries say where it is set up, by the names
// the main menu shows: its "Extras" and there "Programm-Optionen", in the program's language.
TEST_F(FotoBibliotheken, WithoutTheAtlasLinkTheNoticeNamesTheWayAsTheMenuShowsIt) {
    Starte("kv_fotobib_", {}, [] { oSetups->getExtern()->Programme.NutzeOrbelle = false; });
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String&, const String& hinweis, bool, bool) {
        hinweise.push_back(U8(hinweis));
        return false;
    };
    SetMessageDialogHooks(h);
    TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
    String extras, optionen;
    TAction* bibliotheken = nullptr;
    for (Integer i = 1; i + 1 < bar.Count(); ++i)
        for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
            if (TAction* a = bar[i]->Items()[k]->Action()) {
                if (Trim(a->Caption()) == Uebersetze(u"Programm-Optionen")) {
                    extras = Trim(bar[i]->Caption());
                    optionen = Trim(a->Caption());
                }
                if (Trim(a->Caption()) == Uebersetze(u"QSL-Foto-Bibliotheken")) bibliotheken = a;
            }
    ASSERT_FALSE(extras.empty());
    ASSERT_NE(bibliotheken, nullptr);
    bibliotheken->Execute();
    Pumpe();
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("<" + U8(extras) + " - " + U8(optionen) + " - "), std::string::npos) << hinweise[0];
    EXPECT_EQ(hinweise[0].find("Für diese Funktion"), std::string::npos) << hinweise[0];
}

}  // namespace
