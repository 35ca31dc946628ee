// The frame of a table family: the layout object ToDatFamilie<N> keeps one shared driver per kind
// (indexed files share theirs, a SQLite table keeps its own in its table object), opens and closes
// the kinds of a set and runs the fixed corrections of a kind at its complete close; the table
// object TdbFamilie<L, o> opens its kind when it is built, closes what it opened, finds its driver
// and copies the record images of its kind. Two guards go with them: TCacheKlammer for the cache
// bracket and TKorrekturLauf for a correction run.
#pragma once

#include "foundation/ssobject.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>

// A correction run of a layout object: refused while one runs (the tables it opens must not start
// it again), cleared when it ends, also by an exception.
class TKorrekturLauf {
public:
    explicit TKorrekturLauf(bool& inKorrektur) : flag_(inKorrektur), aktiv_(!inKorrektur) {
        if (aktiv_) flag_ = true;
    }
    ~TKorrekturLauf() {
        if (aktiv_) flag_ = false;
    }
    TKorrekturLauf(const TKorrekturLauf&) = delete;
    TKorrekturLauf& operator=(const TKorrekturLauf&) = delete;
    // False when another run was going on: this one does nothing.
    bool Aktiv() const { return aktiv_; }

private:
    bool& flag_;
    bool aktiv_;
};

// The cache bracket of a table (StartCache ... EndCache): ended on every path. Ende answers
// whether the writes were kept; a failed commit is undone and reported by the driver (message box
// and protocol line) and answers false here. Without Ende the destructor ends it with saving.
class TCacheKlammer {
public:
    TCacheKlammer(TdbBase& tabelle, bool schluesselsicher, bool alles) : tabelle_(&tabelle) {
        tabelle.StartCache(schluesselsicher, alles);
    }
    ~TCacheKlammer() {
        try {
            Ende(true);
        } catch (...) {
            ProtokolliereAusnahme(u"TCacheKlammer.Ende");  // a destructor may not raise
        }
    }
    TCacheKlammer(const TCacheKlammer&) = delete;
    TCacheKlammer& operator=(const TCacheKlammer&) = delete;
    // MitSpeichern false discards the writes of the bracket.
    bool Ende(bool MitSpeichern = true) {
        TdbBase* t = tabelle_;
        tabelle_ = nullptr;
        return t ? t->EndCache(MitSpeichern) : true;
    }

private:
    TdbBase* tabelle_;
};

// The layout object of a family of N kinds (kind k is bit 1 shl k of a set).
template <std::size_t N>
class ToDatFamilie : public ToDatBase {
public:
    using Familie = ToDatFamilie<N>;

    // `reihenfolge`: the kinds in the order they are opened and closed; `schnellschliessen`: true
    // while the program closes fast, when no correction runs (none: always run).
    explicit ToDatFamilie(std::initializer_list<int> reihenfolge, bool (*schnellschliessen)() = nullptr)
        : schnellschliessen_(schnellschliessen) {
        for (int k : reihenfolge) reihe_[anzahl_++] = k;
    }
    ~ToDatFamilie() override {
        TdbTreiber* keiner = nullptr;
        for (std::size_t i = 0; i < anzahl_; ++i)
            if (geteilt_[reihe_[i]]) SchliesseTreiber(eTreiberSQLite, geteilt_[reihe_[i]], true, keiner);
    }

    // Opens the kinds of `was`; false when one of them cannot be opened.
    bool Open(unsigned was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
        for (std::size_t i = 0; i < anzahl_; ++i)
            if ((was & (1u << reihe_[i])) && !OeffneArt(reihe_[i], TreiberLocal, TreiberTyp)) return false;
        return true;
    }
    // Closes the kinds of `was`; the complete close runs their corrections first.
    void Close(unsigned was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
        for (std::size_t i = 0; i < anzahl_; ++i) {
            const int k = reihe_[i];
            if (!(was & (1u << k))) continue;
            if (closekomplett) Korrektur(eDBKorrekturClose, 1u << k, TreiberTyp);
            SchliesseTreiber(TreiberTypArt(k, TreiberTyp), geteilt_[k], closekomplett, TreiberLocal);
        }
    }
    // The driver of kind `was`: the table's own for SQLite, the shared one otherwise; none when it
    // is missing or of another type.
    TdbTreiber* GetDB(int was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
        if (was < 0 || static_cast<std::size_t>(was) >= N) return nullptr;
        TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : geteilt_[was];
        if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
        return t;
    }
    // The fixed corrections of the kinds of `was`, one run at a time.
    void Korrektur(enumDBKorrektur eK, unsigned was, enumTreiberTyp TreiberTyp) {
        TKorrekturLauf lauf(inKorrektur);
        if (!lauf.Aktiv() || (schnellschliessen_ && schnellschliessen_())) return;
        if (eK != eDBKorrekturStartPrim) KorrigiereArten(was, TreiberTyp);
    }

    // The shared driver of kind k (indexed files; none for SQLite tables).
    TdbTreiber*& Geteilt(int k) { return geteilt_[k]; }

    bool inKorrektur = false;

protected:
    // Opens one kind: initTreiber with the kind's layout; false on failure.
    virtual bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) = 0;
    // The driver type a kind is closed with (a kind kept by another product keeps its own).
    virtual enumTreiberTyp TreiberTypArt(int, enumTreiberTyp TreiberTyp) { return TreiberTyp; }
    virtual void KorrigiereArten(unsigned, enumTreiberTyp) {}

    std::array<TdbTreiber*, N> geteilt_{};

private:
    bool (*schnellschliessen_)();
    std::array<int, N> reihe_{};
    std::size_t anzahl_ = 0;
};

// A record image as bytes, for TdbFamilie::iRec and neuRec.
template <class R>
std::span<Byte> BildVon(R& r) {
    return {reinterpret_cast<Byte*>(&r), sizeof r};
}

// Creates and frees the one layout object of a family.
template <class L>
void InitDatFamilie(L*& o) {
    if (!o) o = new L();
}
template <class L>
void DoneDatFamilie(L*& o) {
    delete o;
    o = nullptr;
}

// A table object of a family whose layout object is `o` (created on first use).
template <class L, L*& o>
class TdbFamilie : public TdbBase {
public:
    TdbFamilie(int art, enumTreiberTyp treiberTyp) : TdbBase(treiberTyp), art_(art) {
        InitDatFamilie(o);
        if (!getDB()) mitopendb = Rahmen()->Open(1u << art_, TreiberLocal, TreiberTyp);
    }
    ~TdbFamilie() override {
        if (mitopendb && o) Rahmen()->Close(1u << art_, false, TreiberLocal, TreiberTyp);
    }
    TdbTreiber* getDB() override { return o ? Rahmen()->GetDB(art_, TreiberTyp, TreiberLocal) : nullptr; }
    // Copies the driver's record into iRec (and neuRec with updateNeuRec).
    void reload_(bool updateNeuRec, bool, bool erzwingen) override {
        if (void* p = getPRec(erzwingen)) std::memcpy(iBild_.data(), p, iBild_.size());
        if (updateNeuRec) std::memcpy(neuBild_.data(), iBild_.data(), iBild_.size());
    }

    // The record images of the table's kind: as last read (iRec) and as being edited (neuRec).
    std::span<Byte> iRec() const { return iBild_; }
    std::span<Byte> neuRec() const { return neuBild_; }

    bool mitopendb = false;

protected:
    // Names the record images of the table's kind; the family's constructor calls it.
    template <class R>
    void Bilder(R& iRec, R& neuRec) {
        iBild_ = BildVon(iRec);
        neuBild_ = BildVon(neuRec);
    }

    // Writes neuRec as a new row (worklen: the bytes to write, 0 the whole record).
    bool AddBild(enumDBAddTyp Fast, Integer worklen = 0) {
        ClearPrim();
        void* p = getPRec(true);
        if (!p || !getDB()) return false;
        std::memcpy(p, neuRec().data(), neuRec().size());
        if (!AddPrim(Fast, worklen)) return false;
        std::memcpy(iRec().data(), neuRec().data(), neuRec().size());
        return true;
    }
    // Writes neuRec over the row of the main key of iRec.
    bool ChangeBild(enumDBChangeTyp Fast, Integer worklen = 0) {
        if (!FindeHauptKey(false)) return false;
        void* p = getPRec(true);
        if (!p) return false;
        std::memcpy(p, neuRec().data(), neuRec().size());
        if (!ChangePrim(Fast, worklen)) return false;
        std::memcpy(iRec().data(), neuRec().data(), neuRec().size());
        return true;
    }
    // Empties both images and the driver's record.
    void ClearBild() {
        ClearPrim();
        std::memset(neuRec().data(), 0, neuRec().size());
        std::memset(iRec().data(), 0, iRec().size());
    }

    int art_;

private:
    std::span<Byte> iBild_, neuBild_;
    // The frame's own operations, also where the family names its own forms of them.
    static typename L::Familie* Rahmen() { return o; }
};
