// The worked/confirmed panel as the entry window and the cluster window reach it: the panel under
// their interface, and the role that makes it, registered by the module's start.
#include "statistics/stat_tabelle_modul.h"

#include "cluster/cluster_fenster.h"
#include "entry/panes/le_statistik_rolle.h"
#include "entry/window/logeingabe.h"
#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "log/list/eulen_stattabelle_rolle.h"
#include "statistics/stat_tabelle.h"
#include "tables/projects/project_list.h"

namespace {

// Puts the worked/confirmed panel behind the interfaces of the entry window, the cluster window
// and the log list. The wrapper passes calls on to a panel that may end before it does, and
// answers the panel's requests for data. One TStatTabellen object serves three roles:
// StatTabellenRegistrieren makes and registers it, StatTabellenAbmelden takes the roles back and
// then frees it. The log list's table is a bare panel without the wrapper, so it has to be given
// its contact before it is drawn.
class TStatTabelleHuelle final : public TLEStatTabelle {
public:
    TStatTabelleHuelle(TComponent* owner, TWinControl* parent) : p_(new TqkStatTabelle(owner, parent)) {
        // The panel's end clears p_. From then on the forwarding calls do nothing and the getters
        // return null, 0 or an empty string.
        p_->beimEnde = [this] { p_ = nullptr; };
        // The window's GetDaten comes first; if none is set, the panel gets back the data last
        // stored in it by hand.
        p_->onGetDaten = [this](enumStatTyp e, TaktStatRec& r, bool erzwingen) {
            if (GetDaten)
                GetDaten(e, r, erzwingen);
            else if (p_)
                r = p_->aktdatenmanuell;
        };
    }
    // Both callbacks hold this, so they are taken off before the delete; otherwise the panel's end
    // would call back into a half-destroyed wrapper. A null p_ means the panel is gone already and
    // must not be deleted again.
    ~TStatTabelleHuelle() override {
        if (!p_) return;
        p_->beimEnde = nullptr;
        p_->onGetDaten = nullptr;
        delete p_;
    }
    TqkStatTabelle* Panel() { return p_; }

    TWinControl* Control() override { return p_; }
    void Init(enumStatTyp e, TdbProject* logbuch, enumStatTab tab, TColor blau, TColor grau, bool minStreifen) override {
        if (p_) p_->Init(e, logbuch, tab, blau, grau, minStreifen);
    }
    void SetColor(TColor buttons, TColor blau, TColor grau) override {
        if (p_) p_->SetColor(buttons, blau, grau);
    }
    void EinstellungenAusblenden() override {
        if (p_) p_->HideSetup();
    }
    void UpdateLEStatWin(bool neueinlesen, Integer ref, enumAktStatDBRefTyp typ, bool vonLE) override {
        if (p_) p_->UpdateLEStatWin(neueinlesen, ref, typ, vonLE);
    }
    // (true, false) the strip's max button, (false, false) the mouse entered, (false, true) it left.
    void Animation(bool maximieren, bool sofort) override {
        if (!p_) return;
        // The pair (true, true) also goes to AnimationEnter, because leaving needs maximieren to
        // be false.
        if (sofort && !maximieren)
            p_->AnimationLeave(false);
        else
            p_->AnimationEnter(maximieren);
    }
    String getactivepagename() override { return p_ ? p_->getactivepagename() : String(); }
    void setactivepagename(const String& name) override {
        if (p_) p_->setactivepagename(name);
    }
    void StatTab2ActivePage() override {
        if (p_) p_->StatTab2ActivePage();
    }
    void SpeichereStatTab() override {
        if (p_) p_->SpeichereStatTab();
    }
    void SeteTyp(enumStatTab t) override {
        if (p_) p_->SeteTyp(t);
    }
    void setDatenManuell(const TaktStatRec& akt) override {
        if (p_) p_->setDatenManuell(akt);
    }
    void ReinitTabs() override {
        if (p_) p_->ReinitTabs();
    }
    void SetzeErlaubt(const String& baender, const String& modi) override {
        if (!p_) return;
        // Stores the two lists and starts no update itself.
        p_->Baender_erlaubt = baender;
        p_->Modi_erlaubt = modi;
    }
    Integer panelwidth() override { return p_ ? p_->panelwidth_ : 0; }
    Integer panelheight() override { return p_ ? p_->panelheight_ : 0; }

private:
    // Null once the panel has ended, so test it before use.
    TqkStatTabelle* p_;
};

// One object behind three interfaces; it has no state of its own, and the panels it makes don't
// refer back to it.
class TStatTabellen final : public ILEStatistik, public IClusterStatTabellenFabrik, public IEulenStatTabelle {
public:
    // The log functions' search result: the contact, the kind of its page and the owl look (light
    // grey squares on white, the minimal strip).
    void Zeige(TWinControl* tabelle, const TaktStatRec& akt, enumStatTyp reiter, TdbProject* logbuch) override {
        auto* t = dynamic_cast<TqkStatTabelle*>(tabelle);
        if (!t) return;
        // The contact and the tab are set first, since the update in the last step works from
        // them.
        t->setDatenManuell(akt);
        t->Init(reiter, logbuch, eStatTabEule, TColor(48094685), clWhite, true);
        t->UpdateLEStatWin(true, 0, eAktStatNone, false);
    }
    std::unique_ptr<TLEStatTabelle> Erzeuge(TLogEingabeAM& w, TWinControl* parent) override {
        return ErzeugeLEStatTabelle(&w, parent);
    }
    std::unique_ptr<TLEStatTabelle> Erzeuge(TClusterBrow& f, TWinControl* parent) override {
        return ErzeugeLEStatTabelle(static_cast<TqkForm*>(&f), parent);
    }
};

// Set between registering and signing off; StatTabellenLeben reads just this.
std::unique_ptr<TStatTabellen> g_tabellen;

}  // namespace

std::unique_ptr<TLEStatTabelle> ErzeugeLEStatTabelle(TComponent* owner, TWinControl* parent) {
    NurUIThread("ErzeugeLEStatTabelle");
    return std::make_unique<TStatTabelleHuelle>(owner, parent);
}

// Null for a null pointer, for another implementation of the interface, and for a wrapper whose
// panel has ended.
TqkStatTabelle* StatTabellePanel(TLEStatTabelle* t) {
    auto* h = dynamic_cast<TStatTabelleHuelle*>(t);
    return h ? h->Panel() : nullptr;
}

TWinControl* ErzeugeEulenStatTabelle(TComponent* owner, TWinControl* parent) {
    NurUIThread("ErzeugeEulenStatTabelle");
    if (!parent) return nullptr;
    auto* t = new TqkStatTabelle(owner, parent);
    // Starts on DXCC with the current project, or with no logbook when there is no project list.
    t->Init(stDXCC, oProjecte ? Projecte().getAktProject() : nullptr, eStatTabEule, parent->Color(), clSilver, false);
    return t;
}

void ZeichneEulenStatTabelle(TWinControl* tabelle) {
    NurUIThread("ZeichneEulenStatTabelle");
    if (auto* t = dynamic_cast<TqkStatTabelle*>(tabelle)) t->UpdateLEStatWin(true, 0, eAktStatNone, false);
}

// Has to run while a module run exists, because the roles are registered with it. The object is
// made first, as the run is given references into it.
void StatTabellenRegistrieren() {
    g_tabellen = std::make_unique<TStatTabellen>();
    TModulLauf* l = LaufenderModulLauf();
    l->Registriere(EulenStatTabelleRolle(), static_cast<IEulenStatTabelle&>(*g_tabellen));
    l->Registriere(LEStatistikRolle(), static_cast<ILEStatistik&>(*g_tabellen));
    l->Registriere(ClusterStatTabellenFabrikRolle(), static_cast<IClusterStatTabellenFabrik&>(*g_tabellen));
}

void StatTabellenAbmelden() {
    // The roles go before the object they refer to. Without a module run there is nothing to sign
    // off, and the object is simply freed.
    if (TModulLauf* l = LaufenderModulLauf()) {
        l->Abmelden(EulenStatTabelleRolle());
        l->Abmelden(ClusterStatTabellenFabrikRolle());
        l->Abmelden(LEStatistikRolle());
    }
    g_tabellen.reset();
}

bool StatTabellenLeben() { return g_tabellen != nullptr; }
