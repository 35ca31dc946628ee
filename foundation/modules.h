// The program's modules and the runner that starts and stops them.
//
// Each library lists its modules in one function (FoundationModule, StorageModule, CoreModule,
// TablesRefModule ... UiLayoutModule); a program hands the lists of the libraries it links to a
// TModulLauf.
// The runner starts the modules in dependency order, keeping the program's start order of the
// service objects wherever the dependencies leave a choice, and stops them in the reverse order.
//
// A module creates its program-wide objects in Start and frees them in Ende. It fills the hooks it
// provides in Start and clears them in Ende. The hook members a library declares are listed by the
// module that declares them, each with the module that provides it (or the later part of the
// program that will), so that a start-up check can name every member left unset although its
// provider runs.
#pragma once

#include "foundation/rollen.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The start order of the program-wide service objects: the dictionary first, so that the texts the
// other objects keep are translated. Modules without a place of their own (eRangFrei) follow, in
// the order of the lists and of their entries.
enum enumStartRang : int {
    eRangWoerterbuch,
    eRangStrings,
    eRangDates,
    eRangMessages,
    eRangScreen,
    eRangFiles,
    eRangSysDialogs,
    eRangBaender,
    eRangModi,
    eRangLocator,
    eRangPrefix,
    eRangVerzeichnisse,
    eRangProjecte,
    eRangPrint,
    eRangDBFkt,
    eRangSetups,
    eRangSQLiteListe,
    eRangProgrammFkt,
    eRangFrei,
};

// One member of a hook struct (or one installed interface) with its provider and its state.
struct THookEintrag {
    std::string Name;      // "TQSOFeldDienste.CallBuchText"
    std::string Anbieter;  // the module that fills it; empty for a later provider
    std::string Spaeter;   // the library (cmake/layers.txt name) that will fill it; empty otherwise
    bool Gesetzt = false;
    bool Rolle = false;    // a role interface (foundation/rollen.h): Spaeter names its provider library
    bool System = false;   // a stand-in for the system that tests set; a program leaves it empty
};

class THookListe {
public:
    // A member filled by the module `anbieter`.
    template <class F>
    void Von(const char* anbieter, const char* name, const std::function<F>& f) {
        Neu(name, anbieter, "", static_cast<bool>(f));
    }
    void Von(const char* anbieter, const char* name, bool gesetzt) { Neu(name, anbieter, "", gesetzt); }
    // A member whose provider is a library still to come, named by its cmake/layers.txt name `wer`.
    template <class F>
    void Spaeter(const char* wer, const char* name, const std::function<F>& f) {
        Neu(name, "", wer, static_cast<bool>(f));
    }
    void Spaeter(const char* wer, const char* name, bool gesetzt) { Neu(name, "", wer, gesetzt); }
    // A role interface with the library that provides it; set while a provider is registered.
    void Rolle(const TRolleBasis& r) {
        Neu(r.Name(), "", r.Bibliothek(), r.Registriert());
        e_.back().Rolle = true;
    }

    // A stand-in that tests put in for the system (kv::detail::T…System): no module fills it, and a
    // program leaves it empty so that the system answers.
    template <class F>
    void System(const char* name, const std::function<F>& f) {
        Neu(name, "", "", static_cast<bool>(f));
        e_.back().System = true;
    }

    const std::vector<THookEintrag>& Eintraege() const { return e_; }

private:
    void Neu(const char* name, const char* anbieter, const char* spaeter, bool gesetzt) {
        e_.push_back({name, anbieter, spaeter, gesetzt});
    }
    std::vector<THookEintrag> e_;
};

// Whether a member that starts as a stand-in has been replaced by its provider.
template <class F>
bool Ersetzt(const std::function<F>& f, const std::function<F>& standard) {
    return f && (!standard || f.target_type() != standard.target_type());
}

// The size of one std::function member: a hook list checks with it that it names every member of
// its struct (static_assert(sizeof(TXHooks) == n * kHookGroesse)).
inline constexpr std::size_t kHookGroesse = sizeof(std::function<void()>);

struct TModul {
    std::string Name;                   // "<library>.<topic>"
    int Rang = eRangFrei;               // place in the start order (enumStartRang)
    std::vector<std::string> Braucht;   // modules that must have started first
    std::function<void()> Start;
    std::function<void()> Ende;
    // Steps of the data side: after the databases are open and the settings are read, and before
    // the settings are written and the databases closed (in reverse order).
    std::function<void()> DatenOffen;
    std::function<void()> DatenZu;
    // Whether its program-wide objects exist; none: the module keeps no object.
    std::function<bool()> Lebt;
    // The hook members the module declares, with their providers and states.
    std::function<void(THookListe&)> Hooks;
};
using TModulListe = std::vector<TModul>;

class TModulLauf {
public:
    explicit TModulLauf(std::vector<TModulListe> listen);
    ~TModulLauf();
    TModulLauf(const TModulLauf&) = delete;
    TModulLauf& operator=(const TModulLauf&) = delete;

    // Starts every module once. Raises Exception (nothing started) for a doubled name, a missing
    // or circular dependency, or while another runner is started.
    void Start();
    // Stops the started modules in the reverse order (the data side first when it is open);
    // nothing when not started.
    void Ende();
    // The data side's steps of the started modules, each once until the other ran.
    void DatenOeffnen();
    void DatenSchliessen();
    bool DatenSindOffen() const { return datenOffen_; }
    bool Gestartet() const { return gestartet_; }

    // Registers `impl` as the provider of the role: called by the providing module in its Start, taken
    // back with Abmelden in its Ende. Raises Exception when the runner is not starting or another
    // provider is registered. UI thread.
    template <class I>
    void Registriere(TRolle<I>& rolle, I& impl) {
        RegistriereRolle(rolle, &impl);
    }
    void Abmelden(TRolleBasis& rolle);

    // The module names in start order.
    std::vector<std::string> Reihenfolge() const;
    bool Enthaelt(const std::string& modul) const;
    // Every declared hook member, in its current state.
    THookListe Hooks() const;
    // For each hook member set during the last start: the module whose start set it.
    const std::map<std::string, std::string>& GesetztVon() const { return gesetztVon_; }
    // The modules whose objects exist now.
    std::vector<std::string> Lebende() const;

private:
    std::vector<const TModul*> Ordne() const;
    void RegistriereRolle(TRolleBasis& rolle, void* impl);

    std::vector<TModulListe> listen_;
    std::vector<const TModul*> reihenfolge_;
    std::map<std::string, std::string> gesetztVon_;
    bool gestartet_ = false;
    bool datenOffen_ = false;
};

// The runner started now, or none.
TModulLauf* LaufenderModulLauf();

// Ends the program with `code`: the started modules stop first, in reverse order.
[[noreturn]] void BeendeProgramm(int code);
