// Column lists of logbooks and award evaluations; label designs use the default list.
#include "tables/projects/project_base.h"

#include <cstring>

namespace {

// Positions count from 1 and both ends belong to the range, so these are the array slots 47 to 49.
// Only award evaluations treat them differently.
constexpr Integer kAwardErste = 48;
constexpr Integer kAwardLetzte = 50;

// The default list, or an empty one while no project list is registered.
TLBFeld* Vorgabe() {
    // One buffer shared by all calls. It is cleared on each use because callers receive a writable
    // pointer.
    static TLBFeld leer[100]{};
    TLBFeld* l = ProjectRecHooks().KV3LBFelder ? ProjectRecHooks().KV3LBFelder() : nullptr;
    if (l) return l;
    std::memset(static_cast<void*>(leer), 0, sizeof(leer));
    return leer;
}

// Positions 1 to 50 and 51 to 60 of a record's column list.
struct TListe {
    TLBFeld* erste50 = nullptr;
    TLBFeld* weitere10 = nullptr;
};

}  // namespace

// 60 is the 50 plus 10 entries a record stores; label designs read the default list with its 100
// slots. Maximum 0 together with minimum 0 means that the record has no columns.
Integer TdbProjectBase::LBFeldMaxIndex() const {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp || Typ == eProjectAuswertung) return 60;
    if (IstLabel()) return 100;
    return 0;
}

Integer TdbProjectBase::LBFeldMinIndex() const {
    return (Typ == eProjectProject || Typ == eProjectProjectTemp || Typ == eProjectAuswertung || IstLabel()) ? 1 : 0;
}

// The pointer may lead into the record, the default list or LBFelderIntern, so copy the entry if
// it must outlast further calls. EGB matters only at positions 48 to 50 of an award evaluation.
const TLBFeld* TdbProjectBase::getLBFeldP(Integer index, bool EGB) {
    TLBFeld* vorgabe = Vorgabe();
    if (IstLabel()) return index >= 1 && index <= 100 ? &vorgabe[index - 1] : nullptr;
    TListe l;
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) {
        l = {img_->neuRecProject.LBFelder_50, img_->neuRecProject.LBFelder_10};
    } else if (Typ == eProjectAuswertung) {
        l = {img_->neuRecAuswertung.LBFelder_50, img_->neuRecAuswertung.LBFelder_10};
    } else {
        return nullptr;
    }
    if (index >= 51 && index <= 60) {
        TLBFeld& f = l.weitere10[index - 51];
        // Wert 0 marks an unset entry. Index 53 looks at weitere10[2] and, if that is unset,
        // answers vorgabe[52] without changing the record.
        return f.Wert == 0 ? &vorgabe[index - 1] : &f;
    }
    if (index < 1 || index > 50) return nullptr;
    TLBFeld& f = l.erste50[index - 1];
    if (Typ != eProjectAuswertung) {
        if (f.Wert != 0) return &f;
        // Reading an unset logbook position also fills it in the record, unlike positions 51 to
        // 60.
        f = vorgabe[index - 1];
        return &vorgabe[index - 1];
    }
    if (index < kAwardErste || index > kAwardLetzte) return &f;
    TLBFeld& intern = LBFelderIntern[index - 1];
    ++lbFelderStand_;
    if (EGB) {
        if (f.Wert != 0) return &f;
        if (ProjectRecHooks().InitProjectKV3) ProjectRecHooks().InitProjectKV3(Byte(index), LBFelderIntern, Typ);
        return &intern;
    }
    // Works on a copy, so that clearing keylen does not reach the record.
    intern = f;
    intern.keylen = 0;
    return &intern;
}

TLBFeld TdbProjectBase::getLBFeld(Integer index, bool EGB) {
    const TLBFeld* f = getLBFeldP(index, EGB);
    return f ? *f : TLBFeld{};
}

void TdbProjectBase::PackLBFelder(TLBFeld (&aLBFelder)[100]) {
    const void* p = getPRec(false);
    TLBFeld* vorgabe = Vorgabe();
    const TLBFeld* erste50 = nullptr;
    const TLBFeld* weitere10 = nullptr;
    // Leaves before the array is cleared: without a record the caller's contents stay.
    if (!p) return;
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) {
        const auto* r = static_cast<const TRecProject*>(p);
        erste50 = r->LBFelder_50;
        weitere10 = r->LBFelder_10;
    } else if (Typ == eProjectAuswertung) {
        const auto* r = static_cast<const TAuswertung*>(p);
        erste50 = r->LBFelder_50;
        weitere10 = r->LBFelder_10;
    } else {
        return;
    }
    std::memset(static_cast<void*>(aLBFelder), 0, sizeof(aLBFelder));
    std::memcpy(static_cast<void*>(aLBFelder), erste50, 50 * sizeof(TLBFeld));
    // The first of the ten entries decides for all of them, whereas getLBFeldP decides for each
    // position.
    if (weitere10[0].Wert == 0)
        std::memcpy(static_cast<void*>(aLBFelder + 50), vorgabe + 50, 10 * sizeof(TLBFeld));
    else
        std::memcpy(static_cast<void*>(aLBFelder + 50), weitere10, 10 * sizeof(TLBFeld));
}

const TLBFeld* TdbProjectBase::getLBFelderP(bool EGB) {
    if (IstLabel()) return Vorgabe();
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) {
        // A Wert other than 0 in the first slot marks the array as filled; later calls return it
        // without packing again.
        if (LBFelderIntern[0].Wert == 0) {
            ++lbFelderStand_;
            PackLBFelder(LBFelderIntern);
        }
        return LBFelderIntern;
    }
    if (Typ != eProjectAuswertung) return nullptr;
    // An award list is rebuilt on each call because positions 48 to 50 depend on EGB.
    ++lbFelderStand_;
    PackLBFelder(LBFelderIntern);
    for (Integer i = kAwardErste; i <= kAwardLetzte; ++i) {
        TLBFeld& f = LBFelderIntern[i - 1];
        if (EGB) {
            if (f.Wert == 0 && ProjectRecHooks().InitProjectKV3)
                ProjectRecHooks().InitProjectKV3(Byte(i), LBFelderIntern, Typ);
        } else {
            f.keylen = 0;
        }
    }
    return LBFelderIntern;
}

void TdbProjectBase::getLBFelder(TLBFeld (&aLBFelder)[100], bool EGB) {
    const TLBFeld* l = getLBFelderP(EGB);
    // For a record kind without columns the target stays unchanged. The comparison skips the copy
    // when the caller passes LBFelderIntern itself.
    if (l && l != aLBFelder) std::memmove(static_cast<void*>(aLBFelder), l, sizeof(aLBFelder));
}

void TdbProjectBase::setLBFelder(const TLBFeld (&aLBFelder)[100]) {
    TLBFeld* erste50 = nullptr;
    TLBFeld* weitere10 = nullptr;
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) {
        erste50 = img_->neuRecProject.LBFelder_50;
        weitere10 = img_->neuRecProject.LBFelder_10;
    } else if (Typ == eProjectAuswertung) {
        erste50 = img_->neuRecAuswertung.LBFelder_50;
        weitere10 = img_->neuRecAuswertung.LBFelder_10;
    } else {
        return;
    }
    // Slots 0 to 49 and 50 to 59 go to the record; slots 60 to 99 are not stored.
    std::memmove(static_cast<void*>(erste50), aLBFelder, 50 * sizeof(TLBFeld));
    std::memmove(static_cast<void*>(weitere10), aLBFelder + 50, 10 * sizeof(TLBFeld));
}

// Answers the first position counted from 1, or -1. Defaults count as hits, and searching a
// logbook fills its unset positions up to the hit, as getLBFeldP does.
Integer TdbProjectBase::FindeLBFeldWert(Integer wert, bool EGB) {
    const Integer bis = LBFeldMaxIndex();
    for (Integer i = LBFeldMinIndex(); i >= 1 && i <= bis; ++i) {
        const TLBFeld* f = getLBFeldP(i, EGB);
        if (f && f->Wert == wert) return i;
    }
    return -1;
}
