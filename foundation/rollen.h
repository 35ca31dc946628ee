// Role interfaces: what a higher library provides to the built code below it.
//
// The lowest library that calls a role declares it: an abstract class `I…` whose operations are all
// pure virtual, each saying which thread calls it, and beside it its null object, which stands in
// until a provider registers. The null object does no harm and answers "not there"; where a user
// reaches it (a menu item, a button) it says that the module is not available
// (`RolleFehltHinweis`) or the caller disables the control (`Registriert()`), never a click that
// silently does nothing.
//
//   class IClusterLink { public: virtual ~IClusterLink() = default; virtual bool IsOpen() = 0; … };
//   class TClusterLinkNull final : public IClusterLink { … };
//   TRolle<IClusterLink>& ClusterLinkRolle();   // TRolle("IClusterLink", "kv_cluster", null object)
//   IClusterLink& ClusterLink();                // ClusterLinkRolle()(): the provider or the null object
//
// The providing module registers its implementation with the running TModulLauf in its Start
// (`LaufenderModulLauf()->Registriere(ClusterLinkRolle(), impl)`) and takes it back in its Ende
// (`Abmelden`). The declaring library lists the role in its module's Hooks function
// (`THookListe::Rolle(ClusterLinkRolle())`) with the cmake/layers.txt name of the library that provides
// it; the start test fails when that library is linked and has not registered.
//
// Registration happens on the UI thread while no worker of the provider runs; a worker thread may
// read the provider (the pointer is atomic), and the provider's module stops its workers before it
// takes its registration back.
#pragma once

#include <atomic>

class TRolleBasis {
public:
    TRolleBasis(const char* name, const char* bibliothek) : name_(name), bibliothek_(bibliothek) {}
    TRolleBasis(const TRolleBasis&) = delete;
    TRolleBasis& operator=(const TRolleBasis&) = delete;

    const char* Name() const { return name_; }              // "IClusterLink"
    const char* Bibliothek() const { return bibliothek_; }  // "kv_cluster"
    bool Registriert() const { return anbieter_.load(std::memory_order_acquire) != nullptr; }

protected:
    ~TRolleBasis() = default;
    friend class TModulLauf;
    friend class TRolleEinsatzBasis;
    void Setze(void* p) { anbieter_.store(p, std::memory_order_release); }
    void* Anbieter() const { return anbieter_.load(std::memory_order_acquire); }

private:
    const char* name_;
    const char* bibliothek_;
    std::atomic<void*> anbieter_{nullptr};
};

template <class I>
class TRolle final : public TRolleBasis {
public:
    TRolle(const char* name, const char* bibliothek, I& null) : TRolleBasis(name, bibliothek), null_(null) {}
    // The registered provider, or the null object.
    I& operator()() const {
        void* p = Anbieter();
        return p ? *static_cast<I*>(p) : null_;
    }
    I& Null() const { return null_; }

private:
    I& null_;
};

// Puts an implementation in for a role outside a module start (tests; the provider's own tests).
// Gives the earlier provider back when it ends.
class TRolleEinsatzBasis {
protected:
    TRolleEinsatzBasis(TRolleBasis& r, void* p) : r_(r), vorher_(r.Anbieter()) { r.Setze(p); }
    ~TRolleEinsatzBasis() { r_.Setze(vorher_); }

private:
    TRolleBasis& r_;
    void* vorher_;
};

template <class I>
class TRolleEinsatz final : TRolleEinsatzBasis {
public:
    TRolleEinsatz(TRolle<I>& r, I& impl) : TRolleEinsatzBasis(r, &impl) {}
    TRolleEinsatz(const TRolleEinsatz&) = delete;
    TRolleEinsatz& operator=(const TRolleEinsatz&) = delete;
};
