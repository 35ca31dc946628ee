/*
 * Ties the award evaluation into the running program: Start creates three global function objects
 * and a summary adapter, and Ende takes them down again. The main window's module registry
 * receives the award module, while the summary is offered through a role whose adapter forwards to
 * the rule engine's free function. Ende undoes Start in reverse order and withdraws each
 * registration before deleting the object behind it. AwardsWindowModule packs both functions into
 * the module's descriptor, which requires awards.manage and mainwin.window.
 */
#include "awards/window/award_window_modules.h"

#include "awards/engine/dip_zusammenfassung.h"
#include "awards/manage/dip_auswertung_fkt.h"
#include "awards/window/dip_modul.h"
#include "awards/window/filter_dip_form.h"
#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "foundation/ssobject.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

// The window's summary is the rule engine's. A summary that fails (its error already shown by
// the engine) answers false. UI thread.
class TDipZusammenfassungEngine final : public IDipZusammenfassung {
public:
    bool ErstelleAuswertungZusammenfassung(TdbProject& dbAuswertung, const TDipListenTabellen& listen, TdbCall* dbCallCB,
                                           TdbCall* dbCallNotiz, TRichEdit* bericht, TFortschrittWinCtrl* fortschritt,
                                           bool mitMarkierungen, bool mitBedingung, TdbSelect* dbSelect) override {
        // Slots that listen does not fill stay null, and entries beyond eZFListenAnz are dropped,
        // so the engine gets an array of fixed length.
        TdbQSO* l[eZFListenAnz] = {};
        for (std::size_t i = 0; i < listen.size() && i < std::size_t(eZFListenAnz); ++i) l[i] = listen[i];
        // The leading :: is needed: the plain name would find this member, whose parameters
        // differ.
        try {
            ::ErstelleAuswertungZusammenfassung(dbAuswertung, l, dbCallCB, dbCallNotiz, bericht, nullptr, nullptr, fortschritt,
                                                mitMarkierungen, mitBedingung, dbSelect);
            return true;
        } catch (const std::exception&) {
            // Only exceptions derived from std::exception turn into false; others pass on to the
            // caller.
            ProtokolliereAusnahme(u"TDipZusammenfassungEngine");
            return false;
        }
    }
};
TDipZusammenfassungEngine* g_zusammenfassung = nullptr;

void Start() {
    NurUIThread("awards.window Start");
    oDiplomAuswertungEingFkt = new TDiplomAuswertungEingFkt();
    oDipAuswertungFkt = new TDipAuswertungFkt();
    oKVModulDiplomFkt = new TKVModulDiplomFkt();
    if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_Diplom, oKVModulDiplomFkt);
    g_zusammenfassung = new TDipZusammenfassungEngine();
    if (TModulLauf* l = LaufenderModulLauf())
        l->Registriere(DipZusammenfassungRolle(), static_cast<IDipZusammenfassung&>(*g_zusammenfassung));
}

void Ende() {
    NurUIThread("awards.window Ende");
    // Withdrawn before the delete, so the role cannot hand out a dangling object.
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(DipZusammenfassungRolle());
    delete g_zusammenfassung;
    g_zusammenfassung = nullptr;
    if (oKVModulHauptFkt && oKVModulDiplomFkt) KVModulHauptFkt().Entferne(eHauptModul_Diplom, oKVModulDiplomFkt);
    delete oKVModulDiplomFkt;
    oKVModulDiplomFkt = nullptr;
    delete oDipAuswertungFkt;
    oDipAuswertungFkt = nullptr;
    delete oDiplomAuswertungEingFkt;
    oDiplomAuswertungEingFkt = nullptr;
}

}  // namespace

TModulListe AwardsWindowModule() {
    TModul m;
    m.Name = "awards.window";
    m.Braucht = {"awards.manage", "mainwin.window"};
    m.Start = Start;
    m.Ende = Ende;
    // One surviving object is enough to count as alive; Ende sets all three to null.
    m.Lebt = [] { return oKVModulDiplomFkt != nullptr || oDipAuswertungFkt != nullptr || oDiplomAuswertungEingFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(DipZusammenfassungRolle());
    };
    return {std::move(m)};
}
