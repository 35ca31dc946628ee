#include "log/list/list_modules.h"

#include "core/facade/program_facade.h"
#include "entry/panes/le_logliste_rolle.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "log/list/logbuch_fkt.h"
#include "log/list/logbuecher_modul.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/log_suche_rolle.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/logliste_rolle.h"

namespace {

// The entry's log pane gets the QSO list controller (list 39 on the log). Changing all marked
// QSOs at once and the statistics table of a QSO come with the log tab's commands; until then
// they answer as before (the current row goes into the entry, the statistics say they are missing).
class TLELogListe final : public TLELogListeNull {
public:
    std::unique_ptr<ILogPaneListe> NeueListe(TqkBrow* brow, TdbProject* logbuch, TdbQSO* qso, TqkForm* skal) override {
        NurUIThread("TLELogListe.NeueListe");
        return std::make_unique<TDatenQSOBrowCtrl>(39, brow, false, logbuch, qso, skal, eLbLog);
    }
};

// The log list as the menus and the main window reach it. The owl's QSO list and the column
// choice of the log tab come with the log tab; until then they say that they are missing.
class TLogListe final : public TLogListeNull {
public:
    void LogbuchTabellenSchliessen() override { LogbuchTabellenSchliessenAkt(); }
    void LogbuchTabellenOeffnen() override { LogbuchTabellenOeffnenAkt(); }
};

// The main window's search card finds nothing in the log until the log tab's functions exist.
class TLogSuche final : public ILogFktSuche {
public:
    bool GetDaten(TCustomForm*, const String&, TBitmap*, TEuleDaten&) override { return false; }
};

std::unique_ptr<TLELogListe> g_leListe;
std::unique_ptr<TLogListe> g_liste;
std::unique_ptr<TLogSuche> g_suche;

void Start() {
    NurUIThread("log.list Start");
    g_leListe = std::make_unique<TLELogListe>();
    g_liste = std::make_unique<TLogListe>();
    g_suche = std::make_unique<TLogSuche>();
    if (TModulLauf* l = LaufenderModulLauf()) {
        l->Registriere(LELogListeRolle(), static_cast<ILELogListe&>(*g_leListe));
        l->Registriere(LogListeRolle(), static_cast<ILogListe&>(*g_liste));
        l->Registriere(LogFktSucheRolle(), static_cast<ILogFktSuche&>(*g_suche));
    }
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        // No main log list exists before the log tab: nothing to refresh.
        d.HauptLogBrowRefresh = [] { return false; };
        d.UpdateHauptlogNachHintergrundImport = [] {};
    }
}

void Ende() {
    NurUIThread("log.list Ende");
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.HauptLogBrowRefresh = nullptr;
        d.UpdateHauptlogNachHintergrundImport = nullptr;
    }
    if (TModulLauf* l = LaufenderModulLauf()) {
        l->Abmelden(LogFktSucheRolle());
        l->Abmelden(LogListeRolle());
        l->Abmelden(LELogListeRolle());
    }
    g_suche.reset();
    g_liste.reset();
    g_leListe.reset();
}

}  // namespace

TModulListe LogListModule() {
    TModul m;
    m.Name = "log.list";
    m.Braucht = {"entry.panes", "core.facade"};
    m.Start = Start;
    m.Ende = Ende;
    m.Lebt = [] { return g_leListe != nullptr || g_liste != nullptr || g_suche != nullptr; };
    return {m, LogbuecherModul()};
}
