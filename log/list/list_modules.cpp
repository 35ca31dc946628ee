#include "log/list/list_modules.h"

#include "core/facade/program_facade.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/window/logeingabe.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "log/list/auswahl_qso_modul.h"
#include "log/list/eulen_stattabelle_rolle.h"
#include "log/list/lc_alle_aendern_rolle.h"
#include "log/list/log_fkt.h"
#include "log/list/log_modul.h"
#include "log/list/logbuecher_modul.h"
#include "log/list/qso_liste.h"
#include "log/list/stat_win_alle_rolle.h"
#include "mainwin/window/log_suche_rolle.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/logliste_rolle.h"

namespace {

// The entry's log pane gets the QSO list controller (list 39 on the log) and the change of all its
// marked QSOs through the log check's bulk change; the statistics table of a QSO comes with the
// log tab's commands (until then it says that it is missing).
class TLELogListe final : public TLELogListeNull {
public:
    bool AlleAendern(TLogEingabeAM* owner, TdbProject* logbuch, TqkBrow* brow) override {
        NurUIThread("TLELogListe.AlleAendern");
        // Without the log check the current row goes into the entry, as before.
        if (!LCalleAendernRolle().Registriert() || !logbuch || !brow) return false;
        LogFkt().LCalleAendern(owner, logbuch, brow, String(), false);
        return true;
    }
    void ZeigeStatistikTabelle(TdbQSO& qso, TdbProject* logbuch, enumStatTyp& stattyp) override {
        LogFkt().ZeigeStatistikTabelle(qso, logbuch, stattyp);
    }
    std::unique_ptr<ILogPaneListe> NeueListe(TqkBrow* brow, TdbProject* logbuch, TdbQSO* qso, TqkForm* skal) override {
        NurUIThread("TLELogListe.NeueListe");
        return std::make_unique<TDatenQSOBrowCtrl>(39, brow, false, logbuch, qso, skal, eLbLog);
    }
};

std::unique_ptr<TLELogListe> g_leListe;

void Start() {
    NurUIThread("log.list Start");
    g_leListe = std::make_unique<TLELogListe>();
    if (TModulLauf* l = LaufenderModulLauf()) l->Registriere(LELogListeRolle(), static_cast<ILELogListe&>(*g_leListe));
    LogModulStart();
}

void Ende() {
    NurUIThread("log.list Ende");
    LogModulEnde();
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(LELogListeRolle());
    g_leListe.reset();
}

}  // namespace

TModulListe LogListModule() {
    TModul m;
    m.Name = "log.list";
    m.Braucht = {"entry.panes", "core.facade", "mainwin.window"};
    m.Start = Start;
    m.Ende = Ende;
    m.Hooks = [](THookListe& l) {
        l.Rolle(LCalleAendernRolle());
        l.Rolle(StatWinAlleRolle());
        l.Rolle(EulenStatTabelleRolle());
    };
    m.Lebt = [] { return g_leListe != nullptr || LogModulLebt(); };
    return {m, AuswahlQSOModul(), LogbuecherModul()};
}
