// Award evaluation record: filter and logbook references, the five QSO lists, result and the
// print header of the award application.
#include "tables/projects/project_base.h"

#include "platform/rtl/textconv.h"
#include "tables/projects/project_texte.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using kv::detail::Txt;
using kv::detail::SetTxt;

namespace {
// The step through Byte keeps a char with its high bit set from being sign-extended: stored 0xE4
// gives U+00E4, where a signed char widened directly would give U+FFE4. Bytes map one to one here,
// without a code page table.
char16_t Zeichen(char c) { return char16_t(Byte(c)); }
// Inverse of Zeichen for characters up to U+00FF. A higher character loses its upper byte without
// notice: U+20AC would be stored as 0xAC and come back as U+00AC.
char Ansi(char16_t c) { return char(Byte(c & 0xFF)); }

// The packed int16 arrays of the record are reached by their offsets and copied bytewise.
const Byte* Bei(const TAuswertung& r, size_t off) { return reinterpret_cast<const Byte*>(&r) + off; }
// The pointer leads straight into the caller's record, so a write through it changes the record at
// once. Neither overload checks off; it has to come from offsetof on TAuswertung.
Byte* Bei(TAuswertung& r, size_t off) { return reinterpret_cast<Byte*>(&r) + off; }

// 104 bytes are 52 widths of two bytes each. The result is a copy, so later changes to the record
// do not show in it, and changes to it reach the record only through SetBreiten.
TSpaltenBreiten Breiten(const TAuswertung& r, size_t off) {
    TSpaltenBreiten a;
    std::memcpy(a.data(), Bei(r, off), 104);
    return a;
}
// Replaces all 52 widths in one go and, unlike SetBreite, does not tell whether anything changed.
void SetBreiten(TAuswertung& r, size_t off, const TSpaltenBreiten& a) { std::memcpy(Bei(r, off), a.data(), 104); }
// Changes a single width and answers true only when the stored value really became a different
// one. False therefore means either that index lies outside 1 to 52 or that the width was already
// there.
bool SetBreite(TAuswertung& r, size_t off, Integer index, Integer wert) {
    if (index < 1 || index > 52) return false;
    // Index counts from 1: index 3 lies 2 * (3 - 1) = 4 bytes behind off.
    Byte* p = Bei(r, off) + 2 * (index - 1);
    std::int16_t alt;
    std::memcpy(&alt, p, 2);
    // The value is cut to 16 bits before the comparison, so what is compared is what would be
    // stored: 65636 becomes 100 and counts as no change when 100 is already there. 40000 is kept
    // as -25536.
    const auto neu = std::int16_t(std::uint16_t(wert & 0xFFFF));
    if (neu == alt) return false;
    std::memcpy(p, &neu, 2);
    return true;
}
// The index lists are single bytes and have no alignment to respect, so the array can be passed
// directly instead of by offset. The copy does not check the target: TSpaltenIndexe needs room for
// 52 entries.
TSpaltenIndexe Indexe(const Byte (&a)[52]) {
    TSpaltenIndexe r;
    std::copy(std::begin(a), std::end(a), r.begin());
    return r;
}
}  // namespace


// The award record is touched only while IstAuswertung() holds. For other record kinds the plain
// getters answer 0, false or an empty text, and the setters do nothing and report nothing, so a
// caller who must know the difference has to ask for the kind first.
Integer TdbProjectBase::RefFilterOrig() const { return IstAuswertung() ? img_->neuRecAuswertung.RefFilterOrig : 0; }
void TdbProjectBase::setRefFilterOrig(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.RefFilterOrig = i; }
Integer TdbProjectBase::RefLBProject() const { return IstAuswertung() ? img_->neuRecAuswertung.RefLBProject : 0; }
void TdbProjectBase::setRefLBProject(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.RefLBProject = i; }
// The result 0 can mean a stored zero byte as well as a record that is no award evaluation.
char16_t TdbProjectBase::Mark() const { return IstAuswertung() ? Zeichen(img_->neuRecAuswertung.Mark) : char16_t(0); }
void TdbProjectBase::setMark(char16_t c) { if (IstAuswertung()) img_->neuRecAuswertung.Mark = Ansi(c); }
char16_t TdbProjectBase::Kennz() const { return IstAuswertung() ? Zeichen(img_->neuRecAuswertung.Kennz) : char16_t(0); }
void TdbProjectBase::setKennz(char16_t c) { if (IstAuswertung()) img_->neuRecAuswertung.Kennz = Ansi(c); }
char16_t TdbProjectBase::FilterEig() const { return IstAuswertung() ? Zeichen(img_->neuRecAuswertung.FilterEig) : char16_t(0); }
void TdbProjectBase::setFilterEig(char16_t c) { if (IstAuswertung()) img_->neuRecAuswertung.FilterEig = Ansi(c); }

// The note reference exists in two record kinds, each with a member of its own, so the kind
// decides which one is read. Other kinds have none and give 0.
Integer TdbProjectBase::RefNotiz() const {
    if (IstAuswertung()) return img_->neuRecAuswertung.RefNotiz;
    if (IstLabel()) return img_->neuRecLabel.RefNotiz;
    return 0;
}
// Must choose the record kind in the same way as RefNotiz(), or a value written here would not be
// read back.
void TdbProjectBase::setRefNotiz(Integer i) {
    if (IstAuswertung()) img_->neuRecAuswertung.RefNotiz = i;
    else if (IstLabel()) img_->neuRecLabel.RefNotiz = i;
}

// The caller supplies the list for record kinds that have none. For an award evaluation the stored
// list is returned as it is, even when it is all zero; vorgabe does not fill single gaps.
TSpaltenIndexe TdbProjectBase::VorauswahlSpaltenIndexe(const TSpaltenIndexe& vorgabe) const {
    return IstAuswertung() ? Indexe(img_->neuRecAuswertung.VorauswahlSpaltenIndexe) : vorgabe;
}
void TdbProjectBase::setVorauswahlSpaltenIndexe(const TSpaltenIndexe& a) {
    // Copies as many entries as TSpaltenIndexe has, so its size must not exceed the 52 bytes of
    // the record field.
    if (IstAuswertung()) std::copy(a.begin(), a.end(), img_->neuRecAuswertung.VorauswahlSpaltenIndexe);
}
// The count is a field of its own. Neither setter compares it with the index or width list or with
// the limit of 52, so whoever changes the columns has to update the count too.
Integer TdbProjectBase::VorauswahlAnzahl() const { return IstAuswertung() ? img_->neuRecAuswertung.VorauswahlAnzahl : 0; }
void TdbProjectBase::setVorauswahlAnzahl(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.VorauswahlAnzahl = i; }
Byte TdbProjectBase::VorauswahlAktSchluessel() const { return IstAuswertung() ? img_->neuRecAuswertung.VorauswahlAktSchluessel : Byte(0); }
void TdbProjectBase::setVorauswahlAktSchluessel(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.VorauswahlAktSchluessel = b; }
// The widths follow the same fallback rule as the index list: the whole stored set or the whole
// vorgabe, never a mixture.
TSpaltenBreiten TdbProjectBase::VorauswahlSpalten_(const TSpaltenBreiten& vorgabe) const {
    return IstAuswertung() ? Breiten(img_->neuRecAuswertung, offsetof(TAuswertung, VorauswahlSpalten)) : vorgabe;
}
void TdbProjectBase::setVorauswahlSpalten(const TSpaltenBreiten& a) { if (IstAuswertung()) SetBreiten(img_->neuRecAuswertung, offsetof(TAuswertung, VorauswahlSpalten), a); }
// The && keeps SetBreite away from records of another kind. True means that the record has
// changed, which makes the result usable as a sign that there is something to save.
bool TdbProjectBase::setVorauswahlSpalte_(Integer index, Integer wert) {
    return IstAuswertung() && SetBreite(img_->neuRecAuswertung, offsetof(TAuswertung, VorauswahlSpalten), index, wert);
}

// This list has its own index, count, key and width fields in the record, so changing it leaves
// the Vorauswahl list as it was. The three lists further down are separate in the same way.
TSpaltenIndexe TdbProjectBase::AuswahlSpaltenIndexe(const TSpaltenIndexe& vorgabe) const {
    return IstAuswertung() ? Indexe(img_->neuRecAuswertung.AuswahlSpaltenIndexe) : vorgabe;
}
void TdbProjectBase::setAuswahlSpaltenIndexe(const TSpaltenIndexe& a) {
    if (IstAuswertung()) std::copy(a.begin(), a.end(), img_->neuRecAuswertung.AuswahlSpaltenIndexe);
}
Integer TdbProjectBase::AuswahlAnzahl() const { return IstAuswertung() ? img_->neuRecAuswertung.AuswahlAnzahl : 0; }
void TdbProjectBase::setAuswahlAnzahl(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.AuswahlAnzahl = i; }
Byte TdbProjectBase::AuswahlAktSchluessel() const { return IstAuswertung() ? img_->neuRecAuswertung.AuswahlAktSchluessel : Byte(0); }
void TdbProjectBase::setAuswahlAktSchluessel(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.AuswahlAktSchluessel = b; }
// The offsetof must name the field that belongs to the method. All width fields are reached as
// plain bytes, so a mixed-up name would still compile and read the widths of another list.
TSpaltenBreiten TdbProjectBase::AuswahlSpalten_(const TSpaltenBreiten& vorgabe) const {
    return IstAuswertung() ? Breiten(img_->neuRecAuswertung, offsetof(TAuswertung, AuswahlSpalten)) : vorgabe;
}
void TdbProjectBase::setAuswahlSpalten_(const TSpaltenBreiten& a) { if (IstAuswertung()) SetBreiten(img_->neuRecAuswertung, offsetof(TAuswertung, AuswahlSpalten), a); }
// Index counts from 1 to 52 as in SetBreite, whereas the array handed to setAuswahlSpalten_ counts
// from 0: column 1 here is element 0 there.
bool TdbProjectBase::setAuswahlSpalte(Integer index, Integer wert) {
    return IstAuswertung() && SetBreite(img_->neuRecAuswertung, offsetof(TAuswertung, AuswahlSpalten), index, wert);
}

// Returned by value, so the caller may reorder the list freely and has to hand it back through the
// setter to keep the new order.
TSpaltenIndexe TdbProjectBase::EingereichtSpaltenIndexe(const TSpaltenIndexe& vorgabe) const {
    return IstAuswertung() ? Indexe(img_->neuRecAuswertung.EingereichtSpaltenIndexe) : vorgabe;
}
void TdbProjectBase::setEingereichtSpaltenIndexe(const TSpaltenIndexe& a) {
    if (IstAuswertung()) std::copy(a.begin(), a.end(), img_->neuRecAuswertung.EingereichtSpaltenIndexe);
}
Integer TdbProjectBase::EingereichtAnzahl() const { return IstAuswertung() ? img_->neuRecAuswertung.EingereichtAnzahl : 0; }
void TdbProjectBase::setEingereichtAnzahl(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.EingereichtAnzahl = i; }
// The byte is passed on unchecked in both directions; a number that fits no sort key is not
// noticed here.
Byte TdbProjectBase::EingereichtAktSchluessel() const { return IstAuswertung() ? img_->neuRecAuswertung.EingereichtAktSchluessel : Byte(0); }
void TdbProjectBase::setEingereichtAktSchluessel(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.EingereichtAktSchluessel = b; }
TSpaltenBreiten TdbProjectBase::EingereichtSpalten_(const TSpaltenBreiten& vorgabe) const {
    return IstAuswertung() ? Breiten(img_->neuRecAuswertung, offsetof(TAuswertung, EingereichtSpalten)) : vorgabe;
}
// Overwrites every width, including those of columns beyond EingereichtAnzahl; a caller who wants
// to keep them should start from the result of EingereichtSpalten_.
void TdbProjectBase::setEingereichtSpalten_(const TSpaltenBreiten& a) { if (IstAuswertung()) SetBreiten(img_->neuRecAuswertung, offsetof(TAuswertung, EingereichtSpalten), a); }
bool TdbProjectBase::setEingereichtSpalte(Integer index, Integer wert) {
    return IstAuswertung() && SetBreite(img_->neuRecAuswertung, offsetof(TAuswertung, EingereichtSpalten), index, wert);
}

// Index and width lists are read by separate calls, so both need the same record to be loaded in
// between.
TSpaltenIndexe TdbProjectBase::BestaetigtSpaltenIndexe(const TSpaltenIndexe& vorgabe) const {
    return IstAuswertung() ? Indexe(img_->neuRecAuswertung.BestaetigtSpaltenIndexe) : vorgabe;
}
void TdbProjectBase::setBestaetigtSpaltenIndexe(const TSpaltenIndexe& a) {
    if (IstAuswertung()) std::copy(a.begin(), a.end(), img_->neuRecAuswertung.BestaetigtSpaltenIndexe);
}
Integer TdbProjectBase::BestaetigtAnzahl() const { return IstAuswertung() ? img_->neuRecAuswertung.BestaetigtAnzahl : 0; }
void TdbProjectBase::setBestaetigtAnzahl(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.BestaetigtAnzahl = i; }
Byte TdbProjectBase::BestaetigtAktSchluessel() const { return IstAuswertung() ? img_->neuRecAuswertung.BestaetigtAktSchluessel : Byte(0); }
void TdbProjectBase::setBestaetigtAktSchluessel(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.BestaetigtAktSchluessel = b; }
TSpaltenBreiten TdbProjectBase::BestaetigtSpalten_(const TSpaltenBreiten& vorgabe) const {
    return IstAuswertung() ? Breiten(img_->neuRecAuswertung, offsetof(TAuswertung, BestaetigtSpalten)) : vorgabe;
}
void TdbProjectBase::setBestaetigtSpalten_(const TSpaltenBreiten& a) { if (IstAuswertung()) SetBreiten(img_->neuRecAuswertung, offsetof(TAuswertung, BestaetigtSpalten), a); }
// Setting a width that is already stored gives false, so false is not to be taken as an error.
bool TdbProjectBase::setBestaetigtSpalte(Integer index, Integer wert) {
    return IstAuswertung() && SetBreite(img_->neuRecAuswertung, offsetof(TAuswertung, BestaetigtSpalten), index, wert);
}

TSpaltenIndexe TdbProjectBase::GesperrtSpaltenIndexe(const TSpaltenIndexe& vorgabe) const {
    return IstAuswertung() ? Indexe(img_->neuRecAuswertung.GesperrtSpaltenIndexe) : vorgabe;
}
// Replaces the index list only. The widths stay at their places, so a new column order may need
// setGesperrtSpalten_ as well.
void TdbProjectBase::setGesperrtSpaltenIndexe(const TSpaltenIndexe& a) {
    if (IstAuswertung()) std::copy(a.begin(), a.end(), img_->neuRecAuswertung.GesperrtSpaltenIndexe);
}
Integer TdbProjectBase::GesperrtAnzahl() const { return IstAuswertung() ? img_->neuRecAuswertung.GesperrtAnzahl : 0; }
void TdbProjectBase::setGesperrtAnzahl(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.GesperrtAnzahl = i; }
Byte TdbProjectBase::GesperrtAktSchluessel() const { return IstAuswertung() ? img_->neuRecAuswertung.GesperrtAktSchluessel : Byte(0); }
void TdbProjectBase::setGesperrtAktSchluessel(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.GesperrtAktSchluessel = b; }
TSpaltenBreiten TdbProjectBase::GesperrtSpalten_(const TSpaltenBreiten& vorgabe) const {
    return IstAuswertung() ? Breiten(img_->neuRecAuswertung, offsetof(TAuswertung, GesperrtSpalten)) : vorgabe;
}
void TdbProjectBase::setGesperrtSpalten_(const TSpaltenBreiten& a) { if (IstAuswertung()) SetBreiten(img_->neuRecAuswertung, offsetof(TAuswertung, GesperrtSpalten), a); }
// Evaluated left to right: first the record kind, then the index range, then the comparison with
// the stored width. The record is written only when all three allow it.
bool TdbProjectBase::setGesperrtSpalte(Integer index, Integer wert) {
    return IstAuswertung() && SetBreite(img_->neuRecAuswertung, offsetof(TAuswertung, GesperrtSpalten), index, wert);
}

// Any byte other than 0 counts as set, while the setter writes 1. A record holding 255 reads as
// true and becomes 1 only when the flag is set again.
bool TdbProjectBase::checkQSOLE_schnell() const { return IstAuswertung() && img_->neuRecAuswertung.checkQSOLE_schnell != 0; }
void TdbProjectBase::setcheckQSOLE_schnell(bool b) { if (IstAuswertung()) img_->neuRecAuswertung.checkQSOLE_schnell = b ? 1 : 0; }
bool TdbProjectBase::checkQSOLE_voll() const { return IstAuswertung() && img_->neuRecAuswertung.checkQSOLE_voll != 0; }
void TdbProjectBase::setcheckQSOLE_voll(bool b) { if (IstAuswertung()) img_->neuRecAuswertung.checkQSOLE_voll = b ? 1 : 0; }
Byte TdbProjectBase::Ergebnis() const { return IstAuswertung() ? img_->neuRecAuswertung.ergebnis : Byte(0); }
void TdbProjectBase::setErgebnis(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.ergebnis = b; }
// An empty result can stand for an empty field or for a record of another kind. Txt and SetTxt do
// the conversion between the record field and String, so the field should not be filled by any
// other route.
String TdbProjectBase::DName() const { return IstAuswertung() ? Txt(img_->neuRecAuswertung.DName) : String(); }
void TdbProjectBase::setDName(const String& s) { if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.DName, s); }
String TdbProjectBase::DMName() const { return IstAuswertung() ? Txt(img_->neuRecAuswertung.DMName) : String(); }
void TdbProjectBase::setDMName(const String& s) { if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.DMName, s); }
String TdbProjectBase::DMStrasse() const { return IstAuswertung() ? Txt(img_->neuRecAuswertung.DMStrasse) : String(); }
void TdbProjectBase::setDMStrasse(const String& s) { if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.DMStrasse, s); }
String TdbProjectBase::DMOrt() const { return IstAuswertung() ? Txt(img_->neuRecAuswertung.DMOrt) : String(); }
void TdbProjectBase::setDMOrt(const String& s) { if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.DMOrt, s); }
bool TdbProjectBase::DLinien() const { return IstAuswertung() && img_->neuRecAuswertung.DLinien != 0; }
void TdbProjectBase::setDLinien(bool b) { if (IstAuswertung()) img_->neuRecAuswertung.DLinien = b ? 1 : 0; }
bool TdbProjectBase::DSchriftart() const { return IstAuswertung() && img_->neuRecAuswertung.DSchriftart != 0; }
void TdbProjectBase::setDSchriftart(bool b) { if (IstAuswertung()) img_->neuRecAuswertung.DSchriftart = b ? 1 : 0; }
bool TdbProjectBase::DGCR() const { return IstAuswertung() && img_->neuRecAuswertung.DGCR != 0; }
void TdbProjectBase::setDGCR(bool b) { if (IstAuswertung()) img_->neuRecAuswertung.DGCR = b ? 1 : 0; }
// DBereich, DBereichVon and DBereichBis are stored independently and as given. A caller who needs
// the first number not to exceed the last has to check that before setting them.
Byte TdbProjectBase::DBereich() const { return IstAuswertung() ? img_->neuRecAuswertung.DBereich : Byte(0); }
void TdbProjectBase::setDBereich(Byte b) { if (IstAuswertung()) img_->neuRecAuswertung.DBereich = b; }
Integer TdbProjectBase::DBereichVon() const { return IstAuswertung() ? img_->neuRecAuswertung.DBereichVon : 0; }
void TdbProjectBase::setDBereichVon(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.DBereichVon = i; }
Integer TdbProjectBase::DBereichBis() const { return IstAuswertung() ? img_->neuRecAuswertung.DBereichBis : 0; }
void TdbProjectBase::setDBereichBis(Integer i) { if (IstAuswertung()) img_->neuRecAuswertung.DBereichBis = i; }

