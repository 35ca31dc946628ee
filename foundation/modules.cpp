/*
 * Turns the module lists into one valid start order and drives the callbacks along it: forward for
 * start and data opening, backward for data closing and end. Start stores the order from Ordne in
 * reihenfolge_ and claims g_laufend, so at most one runner is started at a time; the later steps
 * walk the stored order. The flags gestartet_ and datenOffen_ turn repeated or untimely calls into
 * no-ops.
 */
#include "foundation/modules.h"

#include "foundation/lifetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/types.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

TModulLauf* g_laufend = nullptr;

[[noreturn]] void Fehler(const std::string& text) { throw Exception(Utf8ToString("Module: " + text)); }

std::set<std::string> GesetzteHooks(const THookListe& l) {
    std::set<std::string> s;
    for (const THookEintrag& e : l.Eintraege())
        if (e.Gesetzt) s.insert(e.Name);
    return s;
}

}  // namespace

TModulLauf::TModulLauf(std::vector<TModulListe> listen) : listen_(std::move(listen)) {}

TModulLauf::~TModulLauf() { Ende(); }

// The result points into listen_, so that vector must stay unchanged while reihenfolge_ is in use.
// Missing names are checked before ordering; otherwise they would be reported as a circle.
std::vector<const TModul*> TModulLauf::Ordne() const {
    std::vector<const TModul*> alle;
    std::map<std::string, std::size_t> index;
    for (const TModulListe& l : listen_)
        for (const TModul& m : l) {
            if (!index.emplace(m.Name, alle.size()).second) Fehler("doubled name " + m.Name);
            alle.push_back(&m);
        }
    for (const TModul* m : alle)
        for (const std::string& b : m->Braucht)
            if (!index.count(b)) Fehler(m->Name + " needs " + b + ", which is not in the set");

    // Among the modules whose dependencies have started, the one first in the start order.
    std::vector<const TModul*> r;
    std::vector<bool> platziert(alle.size(), false);
    std::set<std::string> fertig;
    while (r.size() < alle.size()) {
        std::size_t wahl = alle.size();
        for (std::size_t i = 0; i < alle.size(); ++i) {
            if (platziert[i]) continue;
            bool bereit = true;
            for (const std::string& b : alle[i]->Braucht) bereit = bereit && fertig.count(b);
            // The strict comparison keeps equal ranks in list order. Dependencies outweigh rank:
            // if a module with eRangStrings (1) needs one with eRangFrei (18), the latter is
            // placed first and the former becomes a candidate in the next pass.
            if (bereit && (wahl == alle.size() || alle[i]->Rang < alle[wahl]->Rang)) wahl = i;
        }
        if (wahl == alle.size()) {
            std::string rest;
            for (std::size_t i = 0; i < alle.size(); ++i)
                if (!platziert[i]) rest += " " + alle[i]->Name;
            Fehler("circular dependency among" + rest);
        }
        platziert[wahl] = true;
        fertig.insert(alle[wahl]->Name);
        r.push_back(alle[wahl]);
    }
    return r;
}

void TModulLauf::Start() {
    if (gestartet_) return;
    if (g_laufend) Fehler("another module set is started");
    // Ordne can raise, so it runs before g_laufend and gestartet_ change. Both are set before the
    // loop because RegistriereRolle demands gestartet_ during a module's Start.
    reihenfolge_ = Ordne();
    gesetztVon_.clear();
    g_laufend = this;
    gestartet_ = true;
    std::size_t n = 0;
    try {
        for (const TModul* m : reihenfolge_) {
            const std::set<std::string> vorher = GesetzteHooks(Hooks());
            if (m->Start) m->Start();
            // Counted only once Start has returned: if the third module's Start raises, n is 2 and
            // the second, then the first, get their Ende. The failing module has to undo its own
            // partial work.
            ++n;
            for (const std::string& h : GesetzteHooks(Hooks()))
                if (!vorher.count(h)) gesetztVon_.emplace(h, m->Name);
        }
    } catch (...) {
        for (std::size_t i = n; i-- > 0;)
            if (reihenfolge_[i]->Ende) reihenfolge_[i]->Ende();
        gestartet_ = false;
        g_laufend = nullptr;
        throw;
    }
}

void TModulLauf::DatenOeffnen() {
    if (!gestartet_ || datenOffen_) return;
    // Set before the steps, so a nested call returns at once. If a step raises, the flag stays
    // true and DatenSchliessen will also call DatenZu of modules whose DatenOffen did not run.
    datenOffen_ = true;
    for (const TModul* m : reihenfolge_)
        if (m->DatenOffen) m->DatenOffen();
}

void TModulLauf::DatenSchliessen() {
    if (!datenOffen_) return;
    datenOffen_ = false;
    for (auto it = reihenfolge_.rbegin(); it != reihenfolge_.rend(); ++it)
        if ((*it)->DatenZu) (*it)->DatenZu();
}

void TModulLauf::Ende() {
    if (!gestartet_) return;
    DatenSchliessen();
    for (auto it = reihenfolge_.rbegin(); it != reihenfolge_.rend(); ++it)
        if ((*it)->Ende) (*it)->Ende();
    gestartet_ = false;
    if (g_laufend == this) g_laufend = nullptr;
}

std::vector<std::string> TModulLauf::Reihenfolge() const {
    std::vector<std::string> r;
    // Before a start the order is computed afresh, so this can raise the same exceptions as Ordne.
    for (const TModul* m : gestartet_ ? reihenfolge_ : Ordne()) r.push_back(m->Name);
    return r;
}

bool TModulLauf::Enthaelt(const std::string& modul) const {
    for (const TModulListe& l : listen_)
        for (const TModul& m : l)
            if (m.Name == modul) return true;
    return false;
}

THookListe TModulLauf::Hooks() const {
    THookListe r;
    for (const TModulListe& l : listen_)
        for (const TModul& m : l)
            if (m.Hooks) m.Hooks(r);
    return r;
}

std::vector<std::string> TModulLauf::Lebende() const {
    std::vector<std::string> r;
    for (const TModulListe& l : listen_)
        for (const TModul& m : l)
            if (m.Lebt && m.Lebt()) r.push_back(m.Name);
    return r;
}

void TModulLauf::RegistriereRolle(TRolleBasis& rolle, void* impl) {
    NurUIThread("TModulLauf.Registriere");
    if (!gestartet_) Fehler(std::string("role ") + rolle.Name() + " registered outside a start");
    // The same provider may register again; only a different address is refused.
    if (rolle.Anbieter() && rolle.Anbieter() != impl) Fehler(std::string("role ") + rolle.Name() + " registered twice");
    rolle.Setze(impl);
}

void TModulLauf::Abmelden(TRolleBasis& rolle) {
    NurUIThread("TModulLauf.Abmelden");
    rolle.Setze(nullptr);
}

TModulLauf* LaufenderModulLauf() { return g_laufend; }

void BeendeProgramm(int code) {
    // std::exit does not unwind the stack, so a runner held in a local variable would not be
    // destroyed and would not end its modules.
    if (g_laufend) g_laufend->Ende();
    std::exit(code);
}

namespace kv::detail {
void NichtUIThread(const char* wo) {
    std::fprintf(stderr, "%s called off the UI thread\n", wo);
    std::fflush(stderr);
    std::abort();
}
bool AufUIThread() { return IsMainThread(); }
void NichtGestartet(const char* objekt) {
    std::fprintf(stderr, "%s reached outside its module's start and end\n", objekt);
    std::fflush(stderr);
    std::abort();
}
}  // namespace kv::detail
