/*
 * Creates and frees the global objects of the log check and describes them to the program as one
 * module. Start builds the search functions first, then the settings table and its functions, the
 * module entry and last the bulk change service; Ende takes them down in exactly the reverse
 * order. Both demand the UI thread.
 */
#include "log/check/check_modules.h"

#include "foundation/lifetime.h"
#include "log/check/lc_alle_aendern_form.h"
#include "log/check/lc_modul.h"
#include "log/check/lc_werte.h"
#include "log/check/lc_zustand.h"
#include "mainwin/window/modul_dispatcher.h"
#include "log/check/log_check_fkt.h"
#include "log/list/lc_alle_aendern_rolle.h"

#include <memory>

namespace {

// The bulk change as the log list and the entry's log pane reach it.
class TLCalleAendernDienst final : public ILCalleAendern {
public:
    bool AlleAendern(TCustomForm* owner, TdbProject* logbuch, TqkBrow* brow, const String& kstring,
                     bool LCmarkiert) override {
        NurUIThread("TLCalleAendernDienst.AlleAendern");
        // Without a logbook the call reports false before any dialog controller exists.
        if (!logbuch) return false;
        TLCalleAendernCtrl c;
        c.Init(owner, logbuch, brow, kstring, LCmarkiert);
        return c.Execute();
    }
};

std::unique_ptr<TLCalleAendernDienst> g_alleAendern;

void Start() {
    NurUIThread("log.check Start");
    oLogCheckFkt = new TLogCheckFkt();
    InitDatLCWerte();
    oLCEinstellungenSpeichernFkt = new TLCEinstellungenSpeichernFkt();
    Suchabbruchangefordert = false;
    oKVModulLCFkt = new TKVModulLCFkt();
    if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_LC, oKVModulLCFkt);
    g_alleAendern = std::make_unique<TLCalleAendernDienst>();
    if (TModulLauf* l = LaufenderModulLauf()) l->Registriere(LCalleAendernRolle(), static_cast<ILCalleAendern&>(*g_alleAendern));
}

void Ende() {
    NurUIThread("log.check Ende");
    // The role is withdrawn before the service is freed, because the registry was given a
    // reference to that very object.
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(LCalleAendernRolle());
    g_alleAendern.reset();
    if (oKVModulHauptFkt && oKVModulLCFkt) KVModulHauptFkt().Entferne(eHauptModul_LC, oKVModulLCFkt);
    delete oKVModulLCFkt;
    oKVModulLCFkt = nullptr;
    Suchabbruchangefordert = false;
    delete oLCEinstellungenSpeichernFkt;
    oLCEinstellungenSpeichernFkt = nullptr;
    DoneDatLCWerte();
    delete oLogCheckFkt;
    oLogCheckFkt = nullptr;
}

}  // namespace

TModulListe LogCheckModule() {
    TModul m;
    m.Name = "log.check";
    m.Braucht = {"log.list", "tables.qso", "tables.projects"};
    m.Start = Start;
    m.Ende = Ende;
    // One surviving object is enough to count as alive, so a half-finished start or end is noticed
    // too.
    m.Lebt = [] { return g_alleAendern != nullptr || oLogCheckFkt != nullptr || oKVModulLCFkt != nullptr || oDatLCWerte != nullptr || oLCEinstellungenSpeichernFkt != nullptr; };
    return {std::move(m)};
}
