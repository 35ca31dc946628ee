// Log description and log presets of the project records.
#include "tables/projects/project_base.h"

#include "platform/rtl/textconv.h"
#include "tables/projects/project_texte.h"

#include <algorithm>
#include <iterator>

using kv::detail::Txt;
using kv::detail::SetTxt;


// Picks the log description by record kind and returns a pointer into img_, not a copy, so
// whatever a caller writes through it lands in the record itself. Kinds with no description get
// nullptr, and the readers and setters below build on that.
TLZuvuzev* TdbProjectBase::getLLP() {
    if (IstLogbuch()) return &img_->neuRecProject.LL;
    if (Typ == eProjectAuswertung) return &img_->neuRecAuswertung.LL;
    if (IstLabel()) return &img_->neuRecLabel.LL;
    return nullptr;
}

// The log description in place, for the accessors of single fields (the record is 3 KB).
const TLZuvuzev* TdbProjectBase::llLesen() const { return const_cast<TdbProjectBase*>(this)->getLLP(); }

// Copies the whole description; a kind without one gets the caller's vorgabe, so no null reaches
// the caller.
TLZuvuzev TdbProjectBase::getLL_(const TLZuvuzev& vorgabe) const {
    const TLZuvuzev* p = const_cast<TdbProjectBase*>(this)->getLLP();
    return p ? *p : vorgabe;
}

void TdbProjectBase::setLL(const TLZuvuzev& LL) {
    // The address test skips copying the record onto itself when the caller passes a reference to
    // this same description. For kinds without one the call has no effect.
    if (TLZuvuzev* p = getLLP(); p && p != &LL) *p = LL;
}

namespace {
// The counters serve the logbook kinds 0 and 11, the award evaluation and the label design (3).
bool MitZaehlern(enumProject t) {
    return t == eProjectProject || t == eProjectProjectTemp || t == eProjectAuswertung || t == eProjectLabel;
}
}  // namespace

Integer TdbProjectBase::ZuvuzevAnzahl() const {
    return MitZaehlern(Typ) && llLesen() ? llLesen()->ZuvuzevAnzahl : 0;
}

void TdbProjectBase::setZuvuzevAnzahl(Integer i) {
    // The pointer is used directly, so each kind accepted by MitZaehlern must also have a branch
    // in getLLP.
    if (MitZaehlern(Typ)) getLLP()->ZuvuzevAnzahl = i;
}

Integer TdbProjectBase::QSOAnzahl() const { return MitZaehlern(Typ) && llLesen() ? llLesen()->QSOAnzahl : 0; }

void TdbProjectBase::setQSOAnzahl(Integer i) {
    if (MitZaehlern(Typ)) getLLP()->QSOAnzahl = i;
}

String TdbProjectBase::ZuvuzevProgramm() const { return MitZaehlern(Typ) && llLesen() ? Txt(llLesen()->Zuvuzevprogramm) : String(); }

Byte TdbProjectBase::DateiTyp() const { return MitZaehlern(Typ) && llLesen() ? llLesen()->DateiTyp : Byte(0); }

String TdbProjectBase::ImportDatei() const { return MitZaehlern(Typ) && llLesen() ? Txt(llLesen()->ImportDatei) : String(); }

// ---- log presets ----

TLogVorgabe* TdbProjectBase::getLogVorgabeP() {
    if (IstLogbuch()) return &img_->neuRecProject.LogVorgabe;
    if (Typ == eProjectAuswertung) {
        // An evaluation borrows the presets of the active logbook; without an active logbook the
        // result is null.
        TdbProjectBase* akt = AktLogbuch();
        return akt ? akt->getLogVorgabeP() : nullptr;
    }
    return nullptr;
}

TZuvUzevN2000* TdbProjectBase::getLogVorgabePL() {
    TLogVorgabe* p = getLogVorgabeP();
    return p ? &p->L_ : nullptr;
}

TLogVorgabe TdbProjectBase::getLogVorgabe_(const TLogVorgabe& vorgabe) {
    const TLogVorgabe* p = getLogVorgabeP();
    return p ? *p : vorgabe;
}

void TdbProjectBase::setLogVorgabe(const TLogVorgabe& LV) {
    if (IstLogbuch()) {
        if (&img_->neuRecProject.LogVorgabe != &LV) img_->neuRecProject.LogVorgabe = LV;
    } else if (Typ == eProjectAuswertung) {
        // Setting the presets on an evaluation therefore changes the logbook that AktLogbuch
        // returns, and is dropped when there is none.
        if (TdbProjectBase* akt = AktLogbuch()) akt->setLogVorgabe(LV);
    }
}

bool TdbProjectBase::SWLMode() {
    const TLogVorgabe* p = getLogVorgabeP();
    return p && p->swlmode != 0;
}

TSpaltenIndexe TdbProjectBase::QSOFelderFavoriten(const TSpaltenIndexe& vorgabe) const {
    // Tests the kind itself instead of calling getLogVorgabeP, so an evaluation gets vorgabe and
    // not the favourites of the active logbook.
    if (Typ != eProjectProject) return vorgabe;
    TSpaltenIndexe a;
    std::copy(std::begin(img_->neuRecProject.LogVorgabe.qsofelderfavoriten),
              std::end(img_->neuRecProject.LogVorgabe.qsofelderfavoriten), a.begin());
    return a;
}

void TdbProjectBase::setQSOFelderFavoriten(const TSpaltenIndexe& a) {
    // Copies as many elements as TSpaltenIndexe holds, so that type and the array in the record
    // must keep the same length.
    if (Typ == eProjectProject) std::copy(a.begin(), a.end(), img_->neuRecProject.LogVorgabe.qsofelderfavoriten);
}

bool TdbProjectBase::QSOFelderFavoritenTexthint() const {
    return Typ == eProjectProject && img_->neuRecProject.LogVorgabe.qsofelderfavoritenTexthint != 0;
}

void TdbProjectBase::setQSOFelderFavoritenTexthint(bool b) {
    if (Typ == eProjectProject) img_->neuRecProject.LogVorgabe.qsofelderfavoritenTexthint = b ? 1 : 0;
}

String TdbProjectBase::andereLogVorgabe() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->andereLOgVorgabe) : String();
}

void TdbProjectBase::setAndereLogVorgabe(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->andereLOgVorgabe, s);
}
