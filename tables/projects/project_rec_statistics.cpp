// Statistics choices of the logbook record: which bands, modes and reference kinds the
// worked/confirmed tables and the overview show, single modes, window positions and the DXCC view.
#include "tables/projects/project_base.h"

#include "platform/rtl/textconv.h"
#include "tables/ref/band_table.h"
#include "tables/projects/project_texte.h"

using kv::detail::Txt;
using kv::detail::SetTxt;

namespace {

// Element i (1 to 30) of an array of 30 texts of up to 12 characters.
String ModusName(const Byte* a, Integer i) {
    // Each slot takes 13 bytes, a length byte and 12 characters, and i counts from 1. Element 2
    // thus starts at offset 13 and element 30 at 13 * 29 = 377, ending with byte 389. The index is
    // not checked here, so callers must keep it within 1 to 30.
    const Byte* p = a + 13 * (i - 1);
    // The text begins after the length byte and is passed with its length, so it needs no
    // terminator. A stored length above 12 is cut to 12; otherwise the read would run into the
    // next slot.
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(p + 1), p[0] > 12 ? 12 : p[0]));
}
// Counterpart of ModusName with the same slot layout and the same demand on i. Text that is too
// long is cut without notice: a name of 15 ANSI characters keeps its first 12.
void SetModusName(Byte* a, Integer i, const String& s) {
    Byte* p = a + 13 * (i - 1);
    // The conversion comes before the length is taken because the slot holds ANSI bytes, and the
    // limit of 12 applies to those and not to the characters of s.
    const AnsiString t = StringToAnsi(s);
    const size_t n = t.size() > 12 ? 12 : t.size();
    // Only the length and the first n bytes are written. Leftovers of a longer earlier name stay
    // behind them, where ModusName does not read. An empty s stores length 0 and reads back as an
    // empty text.
    p[0] = Byte(n);
    for (size_t k = 0; k < n; ++k) p[1 + k] = Byte(t[k]);
}
}  // namespace

// Shared reader of the plain on/off bytes. The field is chosen by a pointer to member, so one body
// serves the long list of accessors below. The object's own logbook record comes first. With
// weiter set, an evaluation that has no such record asks the active logbook. If neither gives a
// record, the answer is false.
bool TdbProjectBase::StatFlag(Byte TRecProject::*f, bool weiter) const {
    // Any nonzero byte counts as set, so 255 reads as true just like the 1 that SetStatFlag
    // writes. Once a record is found its value is final; a 0 here does not send the search on to
    // the active logbook.
    if (const TRecProject* r = Logbuch(false)) return r->*f != 0;
    // weiter is passed on as false, which limits the search to one step: the object returned by
    // AktLogbuch must answer from its own record, or the result is false.
    if (weiter && IstAuswertung())
        if (const TdbProjectBase* a = AktLogbuch()) return a->StatFlag(f, false);
    return false;
}

// Writing has no weiter and does not follow the active logbook. On an evaluation without a logbook
// record the call changes nothing, and a later read still shows the value of the active logbook.
// To change what an evaluation shows, call the setter on the logbook object itself.
void TdbProjectBase::SetStatFlag(Byte TRecProject::*f, bool b) {
    if (TRecProject* r = Logbuch(false)) r->*f = b ? 1 : 0;
}

// From here to stabeinzelmodizeigen the readers pass true for weiter, so an evaluation shows the
// choices of the active logbook. A new accessor in this group needs the same argument, or it would
// read false on an evaluation while its neighbours follow the logbook. Reader and setter must name
// the same field; the compiler does not notice a mix-up, since it accepts any Byte member of
// TRecProject.
bool TdbProjectBase::stab0p6c() const { return StatFlag(&TRecProject::stab0p6c, true); }
void TdbProjectBase::setStab0p6c(bool b) { SetStatFlag(&TRecProject::stab0p6c, b); }
bool TdbProjectBase::_stab1p2c() const { return StatFlag(&TRecProject::_stab1p2c, true); }
void TdbProjectBase::set_stab1p2c(bool b) { SetStatFlag(&TRecProject::_stab1p2c, b); }
bool TdbProjectBase::stabn3c() const { return StatFlag(&TRecProject::stabn3c, true); }
void TdbProjectBase::setStabn3c(bool b) { SetStatFlag(&TRecProject::stabn3c, b); }
bool TdbProjectBase::stabn6c() const { return StatFlag(&TRecProject::stabn6c, true); }
void TdbProjectBase::setStabn6c(bool b) { SetStatFlag(&TRecProject::stabn6c, b); }
bool TdbProjectBase::stabn9c() const { return StatFlag(&TRecProject::stabn9c, true); }
void TdbProjectBase::setStabn9c(bool b) { SetStatFlag(&TRecProject::stabn9c, b); }
bool TdbProjectBase::stabn13c() const { return StatFlag(&TRecProject::stabn13c, true); }
void TdbProjectBase::setStabn13c(bool b) { SetStatFlag(&TRecProject::stabn13c, b); }
bool TdbProjectBase::stabn23c() const { return StatFlag(&TRecProject::stabn23c, true); }
void TdbProjectBase::setStabn23c(bool b) { SetStatFlag(&TRecProject::stabn23c, b); }
// The result is also true whenever Baender().Mitband(u'x') is false, whatever the record says.
// Stored 0 with Mitband false gives true; stored 0 with Mitband true gives false; stored 1 gives
// true in both cases, and then Mitband is not asked at all.
bool TdbProjectBase::stabn33c() const { return StatFlag(&TRecProject::stabn33c, true) || !Baender().Mitband(u'x'); }
// Only the stored byte changes. After setStabn33c(false) the reader can still return true because
// of the band test, so reading back does not prove what was stored. The stored choice counts again
// as soon as Mitband(u'x') is true.
void TdbProjectBase::setStabn33c(bool b) { SetStatFlag(&TRecProject::stabn33c, b); }
bool TdbProjectBase::stabn70c_() const { return StatFlag(&TRecProject::stabn70c_, true); }
void TdbProjectBase::setStabn70c_(bool b) { SetStatFlag(&TRecProject::stabn70c_, b); }
// Same rule as stabn33c, with the band code u'y'. On an evaluation the two halves come from
// different places: the flag from the active logbook, the band test from Baender(). If there is no
// logbook record at all, StatFlag gives false and the band test alone decides.
bool TdbProjectBase::stabn1p25m() const { return StatFlag(&TRecProject::stabn1p25m, true) || !Baender().Mitband(u'y'); }
void TdbProjectBase::setStabn1p25m(bool b) { SetStatFlag(&TRecProject::stabn1p25m, b); }
bool TdbProjectBase::stabn2m() const { return StatFlag(&TRecProject::stabn2m, true); }
void TdbProjectBase::setStabn2m(bool b) { SetStatFlag(&TRecProject::stabn2m, b); }
bool TdbProjectBase::stabn4m() const { return StatFlag(&TRecProject::stabn4m, true); }
void TdbProjectBase::setStabn4m(bool b) { SetStatFlag(&TRecProject::stabn4m, b); }
bool TdbProjectBase::stabn6m() const { return StatFlag(&TRecProject::stabn6m, true); }
void TdbProjectBase::setStabn6m(bool b) { SetStatFlag(&TRecProject::stabn6m, b); }
bool TdbProjectBase::stabn10m() const { return StatFlag(&TRecProject::stabn10m, true); }
void TdbProjectBase::setStabn10m(bool b) { SetStatFlag(&TRecProject::stabn10m, b); }
bool TdbProjectBase::stabn12m() const { return StatFlag(&TRecProject::stabn12m, true); }
void TdbProjectBase::setStabn12m(bool b) { SetStatFlag(&TRecProject::stabn12m, b); }
bool TdbProjectBase::stabn15m() const { return StatFlag(&TRecProject::stabn15m, true); }
void TdbProjectBase::setStabn15m(bool b) { SetStatFlag(&TRecProject::stabn15m, b); }
bool TdbProjectBase::stabn17m() const { return StatFlag(&TRecProject::stabn17m, true); }
void TdbProjectBase::setStabn17m(bool b) { SetStatFlag(&TRecProject::stabn17m, b); }
// Traced for an evaluation whose active logbook holds 1 in stabn20m: Logbuch(false) gives null,
// IstAuswertung is true, the logbook object is asked with weiter false and returns 1 != 0, so the
// result is true. Without an active logbook the same call returns false.
bool TdbProjectBase::stabn20m() const { return StatFlag(&TRecProject::stabn20m, true); }
void TdbProjectBase::setStabn20m(bool b) { SetStatFlag(&TRecProject::stabn20m, b); }
bool TdbProjectBase::stabn30m() const { return StatFlag(&TRecProject::stabn30m, true); }
void TdbProjectBase::setStabn30m(bool b) { SetStatFlag(&TRecProject::stabn30m, b); }
bool TdbProjectBase::stabn40m() const { return StatFlag(&TRecProject::stabn40m, true); }
void TdbProjectBase::setStabn40m(bool b) { SetStatFlag(&TRecProject::stabn40m, b); }
bool TdbProjectBase::stabn60m() const { return StatFlag(&TRecProject::stabn60m, true); }
void TdbProjectBase::setStabn60m(bool b) { SetStatFlag(&TRecProject::stabn60m, b); }
bool TdbProjectBase::stabn80m() const { return StatFlag(&TRecProject::stabn80m, true); }
void TdbProjectBase::setStabn80m(bool b) { SetStatFlag(&TRecProject::stabn80m, b); }
bool TdbProjectBase::stabn160m() const { return StatFlag(&TRecProject::stabn160m, true); }
void TdbProjectBase::setStabn160m(bool b) { SetStatFlag(&TRecProject::stabn160m, b); }
bool TdbProjectBase::stabn630m() const { return StatFlag(&TRecProject::stabn630m, true); }
void TdbProjectBase::setStabn630m(bool b) { SetStatFlag(&TRecProject::stabn630m, b); }
bool TdbProjectBase::stabn2189m() const { return StatFlag(&TRecProject::stabn2189m, true); }
void TdbProjectBase::setStabn2189m(bool b) { SetStatFlag(&TRecProject::stabn2189m, b); }
// This field comes after the longest bands instead of among the short ones, and its name has no n,
// so a search for the prefix stabn misses it. The same holds for stab0p6c and _stab1p2c.
bool TdbProjectBase::stab8m() const { return StatFlag(&TRecProject::stab8m, true); }
void TdbProjectBase::setStab8m(bool b) { SetStatFlag(&TRecProject::stab8m, b); }
bool TdbProjectBase::stabncw() const { return StatFlag(&TRecProject::stabncw, true); }
void TdbProjectBase::setStabncw(bool b) { SetStatFlag(&TRecProject::stabncw, b); }
bool TdbProjectBase::stabnssb() const { return StatFlag(&TRecProject::stabnssb, true); }
void TdbProjectBase::setStabnssb(bool b) { SetStatFlag(&TRecProject::stabnssb, b); }
bool TdbProjectBase::stabnam() const { return StatFlag(&TRecProject::stabnam, true); }
void TdbProjectBase::setStabnam(bool b) { SetStatFlag(&TRecProject::stabnam, b); }
bool TdbProjectBase::stabnfm() const { return StatFlag(&TRecProject::stabnfm, true); }
void TdbProjectBase::setStabnfm(bool b) { SetStatFlag(&TRecProject::stabnfm, b); }
bool TdbProjectBase::stabnrtty() const { return StatFlag(&TRecProject::stabnrtty, true); }
void TdbProjectBase::setStabnrtty(bool b) { SetStatFlag(&TRecProject::stabnrtty, b); }
bool TdbProjectBase::stabnamtor() const { return StatFlag(&TRecProject::stabnamtor, true); }
void TdbProjectBase::setStabnamtor(bool b) { SetStatFlag(&TRecProject::stabnamtor, b); }
bool TdbProjectBase::stabnpactor() const { return StatFlag(&TRecProject::stabnpactor, true); }
void TdbProjectBase::setStabnpactor(bool b) { SetStatFlag(&TRecProject::stabnpactor, b); }
bool TdbProjectBase::stabnfax() const { return StatFlag(&TRecProject::stabnfax, true); }
void TdbProjectBase::setStabnfax(bool b) { SetStatFlag(&TRecProject::stabnfax, b); }
bool TdbProjectBase::stabnatv() const { return StatFlag(&TRecProject::stabnatv, true); }
void TdbProjectBase::setStabnatv(bool b) { SetStatFlag(&TRecProject::stabnatv, b); }
bool TdbProjectBase::stabnsstv() const { return StatFlag(&TRecProject::stabnsstv, true); }
void TdbProjectBase::setStabnsstv(bool b) { SetStatFlag(&TRecProject::stabnsstv, b); }
bool TdbProjectBase::stabnsonstige() const { return StatFlag(&TRecProject::stabnsonstige, true); }
void TdbProjectBase::setStabnsonstige(bool b) { SetStatFlag(&TRecProject::stabnsonstige, b); }
bool TdbProjectBase::stabnpsk() const { return StatFlag(&TRecProject::stabnpsk, true); }
void TdbProjectBase::setStabnpsk(bool b) { SetStatFlag(&TRecProject::stabnpsk, b); }
bool TdbProjectBase::stabnpacket() const { return StatFlag(&TRecProject::stabnpacket, true); }
void TdbProjectBase::setStabnpacket(bool b) { SetStatFlag(&TRecProject::stabnpacket, b); }
// The flags for the reference kinds are independent of one another: several or none may be set at
// once, and no setter clears a neighbour. A caller that wants an exclusive choice has to reset the
// others itself.
bool TdbProjectBase::stabndxcc() const { return StatFlag(&TRecProject::stabndxcc, true); }
void TdbProjectBase::setStabndxcc(bool b) { SetStatFlag(&TRecProject::stabndxcc, b); }
bool TdbProjectBase::stabncall() const { return StatFlag(&TRecProject::stabncall, true); }
void TdbProjectBase::setStabncall(bool b) { SetStatFlag(&TRecProject::stabncall, b); }
bool TdbProjectBase::stabnwae() const { return StatFlag(&TRecProject::stabnwae, true); }
void TdbProjectBase::setStabnwae(bool b) { SetStatFlag(&TRecProject::stabnwae, b); }
bool TdbProjectBase::stabnDOK() const { return StatFlag(&TRecProject::stabnDOK, true); }
void TdbProjectBase::setStabnDOK(bool b) { SetStatFlag(&TRecProject::stabnDOK, b); }
bool TdbProjectBase::stabniota() const { return StatFlag(&TRecProject::stabniota, true); }
void TdbProjectBase::setStabniota(bool b) { SetStatFlag(&TRecProject::stabniota, b); }
bool TdbProjectBase::stabncq() const { return StatFlag(&TRecProject::stabncq, true); }
void TdbProjectBase::setStabncq(bool b) { SetStatFlag(&TRecProject::stabncq, b); }
bool TdbProjectBase::stabnstate() const { return StatFlag(&TRecProject::stabnstate, true); }
void TdbProjectBase::setStabnstate(bool b) { SetStatFlag(&TRecProject::stabnstate, b); }
bool TdbProjectBase::stabnloc() const { return StatFlag(&TRecProject::stabnloc, true); }
void TdbProjectBase::setStabnloc(bool b) { SetStatFlag(&TRecProject::stabnloc, b); }
bool TdbProjectBase::stabnspecial() const { return StatFlag(&TRecProject::stabnspecial, true); }
void TdbProjectBase::setStabnspecial(bool b) { SetStatFlag(&TRecProject::stabnspecial, b); }
bool TdbProjectBase::stabnLDK() const { return StatFlag(&TRecProject::stabnLDK, true); }
void TdbProjectBase::setStabnLDK(bool b) { SetStatFlag(&TRecProject::stabnLDK, b); }
bool TdbProjectBase::stabnITU() const { return StatFlag(&TRecProject::stabnITU, true); }
void TdbProjectBase::setStabnITU(bool b) { SetStatFlag(&TRecProject::stabnITU, b); }
bool TdbProjectBase::stabnCounty() const { return StatFlag(&TRecProject::stabnCounty, true); }
void TdbProjectBase::setStabnCounty(bool b) { SetStatFlag(&TRecProject::stabnCounty, b); }
// The user lists 1 to 6 store the flag as it reads, nonzero for true. Lists 7 to 10 go through
// StatFlagInvers, where 0 means true, so code that touches the record bytes directly must treat
// the two ranges differently.
bool TdbProjectBase::stabnLog1() const { return StatFlag(&TRecProject::stabnLog1, true); }
void TdbProjectBase::setStabnLog1(bool b) { SetStatFlag(&TRecProject::stabnLog1, b); }
bool TdbProjectBase::stabnLog2() const { return StatFlag(&TRecProject::stabnLog2, true); }
void TdbProjectBase::setStabnLog2(bool b) { SetStatFlag(&TRecProject::stabnLog2, b); }
bool TdbProjectBase::stabnLog3() const { return StatFlag(&TRecProject::stabnLog3, true); }
void TdbProjectBase::setStabnLog3(bool b) { SetStatFlag(&TRecProject::stabnLog3, b); }
bool TdbProjectBase::stabnLog4() const { return StatFlag(&TRecProject::stabnLog4, true); }
void TdbProjectBase::setStabnLog4(bool b) { SetStatFlag(&TRecProject::stabnLog4, b); }
bool TdbProjectBase::stabnLog5() const { return StatFlag(&TRecProject::stabnLog5, true); }
void TdbProjectBase::setStabnLog5(bool b) { SetStatFlag(&TRecProject::stabnLog5, b); }
bool TdbProjectBase::stabnLog6() const { return StatFlag(&TRecProject::stabnLog6, true); }
void TdbProjectBase::setStabnLog6(bool b) { SetStatFlag(&TRecProject::stabnLog6, b); }
// Belongs with getStabEinzelModi, which also turns to the active logbook for an evaluation, so the
// flag and the mode names come from the same record. If only one of them followed the logbook, an
// evaluation could see the flag set and get empty names.
bool TdbProjectBase::stabeinzelmodizeigen() const { return StatFlag(&TRecProject::stabeinzelmodizeigen, true); }
void TdbProjectBase::setStabeinzelmodizeigen(bool b) { SetStatFlag(&TRecProject::stabeinzelmodizeigen, b); }
// From here on the StatFlag readers pass false: without a logbook record of its own an object gets
// false, and the active logbook is not asked. With 1 stored in both stabn20m and stabcln20m of the
// logbook, an evaluation reads true from the first and false from the second. A caller that needs
// the logbook's value must ask the logbook object.
bool TdbProjectBase::stabcl1p2c() const { return StatFlag(&TRecProject::stabcl1p2c, false); }
void TdbProjectBase::setStabcl1p2c(bool b) { SetStatFlag(&TRecProject::stabcl1p2c, b); }
bool TdbProjectBase::stabcln3c() const { return StatFlag(&TRecProject::stabcln3c, false); }
void TdbProjectBase::setStabcln3c(bool b) { SetStatFlag(&TRecProject::stabcln3c, b); }
bool TdbProjectBase::stabcln6c() const { return StatFlag(&TRecProject::stabcln6c, false); }
void TdbProjectBase::setStabcln6c(bool b) { SetStatFlag(&TRecProject::stabcln6c, b); }
bool TdbProjectBase::stabcln9c() const { return StatFlag(&TRecProject::stabcln9c, false); }
void TdbProjectBase::setStabcln9c(bool b) { SetStatFlag(&TRecProject::stabcln9c, b); }
bool TdbProjectBase::stabcln13c() const { return StatFlag(&TRecProject::stabcln13c, false); }
void TdbProjectBase::setStabcln13c(bool b) { SetStatFlag(&TRecProject::stabcln13c, b); }
bool TdbProjectBase::stabcln23c() const { return StatFlag(&TRecProject::stabcln23c, false); }
void TdbProjectBase::setStabcln23c(bool b) { SetStatFlag(&TRecProject::stabcln23c, b); }
// The band test stands outside StatFlag, so it works without a record too: an evaluation gets true
// here while Mitband(u'x') is false, although a plain reader such as stabcln23c returns false for
// the same object.
bool TdbProjectBase::stabcln33c() const { return StatFlag(&TRecProject::stabcln33c, false) || !Baender().Mitband(u'x'); }
void TdbProjectBase::setStabcln33c(bool b) { SetStatFlag(&TRecProject::stabcln33c, b); }
bool TdbProjectBase::stabcln70c_() const { return StatFlag(&TRecProject::stabcln70c_, false); }
void TdbProjectBase::setStabcln70c_(bool b) { SetStatFlag(&TRecProject::stabcln70c_, b); }
bool TdbProjectBase::stabcln1p25m() const { return StatFlag(&TRecProject::stabcln1p25m, false) || !Baender().Mitband(u'y'); }
void TdbProjectBase::setStabcln1p25m(bool b) { SetStatFlag(&TRecProject::stabcln1p25m, b); }
bool TdbProjectBase::stabcln2m() const { return StatFlag(&TRecProject::stabcln2m, false); }
void TdbProjectBase::setStabcln2m(bool b) { SetStatFlag(&TRecProject::stabcln2m, b); }
bool TdbProjectBase::stabcln4m() const { return StatFlag(&TRecProject::stabcln4m, false); }
void TdbProjectBase::setStabcln4m(bool b) { SetStatFlag(&TRecProject::stabcln4m, b); }
bool TdbProjectBase::stabcln6m() const { return StatFlag(&TRecProject::stabcln6m, false); }
void TdbProjectBase::setStabcln6m(bool b) { SetStatFlag(&TRecProject::stabcln6m, b); }
bool TdbProjectBase::stabcln10m() const { return StatFlag(&TRecProject::stabcln10m, false); }
void TdbProjectBase::setStabcln10m(bool b) { SetStatFlag(&TRecProject::stabcln10m, b); }
bool TdbProjectBase::stabcln12m() const { return StatFlag(&TRecProject::stabcln12m, false); }
void TdbProjectBase::setStabcln12m(bool b) { SetStatFlag(&TRecProject::stabcln12m, b); }
bool TdbProjectBase::stabcln15m() const { return StatFlag(&TRecProject::stabcln15m, false); }
void TdbProjectBase::setStabcln15m(bool b) { SetStatFlag(&TRecProject::stabcln15m, b); }
bool TdbProjectBase::stabcln17m() const { return StatFlag(&TRecProject::stabcln17m, false); }
void TdbProjectBase::setStabcln17m(bool b) { SetStatFlag(&TRecProject::stabcln17m, b); }
bool TdbProjectBase::stabcln20m() const { return StatFlag(&TRecProject::stabcln20m, false); }
void TdbProjectBase::setStabcln20m(bool b) { SetStatFlag(&TRecProject::stabcln20m, b); }
bool TdbProjectBase::stabcln30m() const { return StatFlag(&TRecProject::stabcln30m, false); }
void TdbProjectBase::setStabcln30m(bool b) { SetStatFlag(&TRecProject::stabcln30m, b); }
bool TdbProjectBase::stabcln40m() const { return StatFlag(&TRecProject::stabcln40m, false); }
void TdbProjectBase::setStabcln40m(bool b) { SetStatFlag(&TRecProject::stabcln40m, b); }
bool TdbProjectBase::stabcln60m() const { return StatFlag(&TRecProject::stabcln60m, false); }
void TdbProjectBase::setStabcln60m(bool b) { SetStatFlag(&TRecProject::stabcln60m, b); }
bool TdbProjectBase::stabcln80m() const { return StatFlag(&TRecProject::stabcln80m, false); }
void TdbProjectBase::setStabcln80m(bool b) { SetStatFlag(&TRecProject::stabcln80m, b); }
bool TdbProjectBase::stabcln160m() const { return StatFlag(&TRecProject::stabcln160m, false); }
void TdbProjectBase::setStabcln160m(bool b) { SetStatFlag(&TRecProject::stabcln160m, b); }
bool TdbProjectBase::stabcln630m() const { return StatFlag(&TRecProject::stabcln630m, false); }
void TdbProjectBase::setStabcln630m(bool b) { SetStatFlag(&TRecProject::stabcln630m, b); }
bool TdbProjectBase::stabcln2189m() const { return StatFlag(&TRecProject::stabcln2189m, false); }
void TdbProjectBase::setStabcln2189m(bool b) { SetStatFlag(&TRecProject::stabcln2189m, b); }
bool TdbProjectBase::stabcl8m() const { return StatFlag(&TRecProject::stabcl8m, false); }
void TdbProjectBase::setStabcl8m(bool b) { SetStatFlag(&TRecProject::stabcl8m, b); }
// stabncw and stabclncw are separate bytes with separate setters, so code that should switch a
// mode in both groups has to make two calls.
bool TdbProjectBase::stabclncw() const { return StatFlag(&TRecProject::stabclncw, false); }
void TdbProjectBase::setStabclncw(bool b) { SetStatFlag(&TRecProject::stabclncw, b); }
bool TdbProjectBase::stabclnssb() const { return StatFlag(&TRecProject::stabclnssb, false); }
void TdbProjectBase::setStabclnssb(bool b) { SetStatFlag(&TRecProject::stabclnssb, b); }
bool TdbProjectBase::stabclnam() const { return StatFlag(&TRecProject::stabclnam, false); }
void TdbProjectBase::setStabclnam(bool b) { SetStatFlag(&TRecProject::stabclnam, b); }
bool TdbProjectBase::stabclnfm() const { return StatFlag(&TRecProject::stabclnfm, false); }
void TdbProjectBase::setStabclnfm(bool b) { SetStatFlag(&TRecProject::stabclnfm, b); }
bool TdbProjectBase::stabclnrtty() const { return StatFlag(&TRecProject::stabclnrtty, false); }
void TdbProjectBase::setStabclnrtty(bool b) { SetStatFlag(&TRecProject::stabclnrtty, b); }
bool TdbProjectBase::stabclnamtor() const { return StatFlag(&TRecProject::stabclnamtor, false); }
void TdbProjectBase::setStabclnamtor(bool b) { SetStatFlag(&TRecProject::stabclnamtor, b); }
bool TdbProjectBase::stabclnpactor() const { return StatFlag(&TRecProject::stabclnpactor, false); }
void TdbProjectBase::setStabclnpactor(bool b) { SetStatFlag(&TRecProject::stabclnpactor, b); }
bool TdbProjectBase::stabclnfax() const { return StatFlag(&TRecProject::stabclnfax, false); }
void TdbProjectBase::setStabclnfax(bool b) { SetStatFlag(&TRecProject::stabclnfax, b); }
bool TdbProjectBase::stabclnatv() const { return StatFlag(&TRecProject::stabclnatv, false); }
void TdbProjectBase::setStabclnatv(bool b) { SetStatFlag(&TRecProject::stabclnatv, b); }
bool TdbProjectBase::stabclnsstv() const { return StatFlag(&TRecProject::stabclnsstv, false); }
void TdbProjectBase::setStabclnsstv(bool b) { SetStatFlag(&TRecProject::stabclnsstv, b); }
bool TdbProjectBase::stabclnsonstige() const { return StatFlag(&TRecProject::stabclnsonstige, false); }
void TdbProjectBase::setStabclnsonstige(bool b) { SetStatFlag(&TRecProject::stabclnsonstige, b); }
bool TdbProjectBase::stabclnpsk() const { return StatFlag(&TRecProject::stabclnpsk, false); }
void TdbProjectBase::setStabclnpsk(bool b) { SetStatFlag(&TRecProject::stabclnpsk, b); }
bool TdbProjectBase::stabclnpacket() const { return StatFlag(&TRecProject::stabclnpacket, false); }
void TdbProjectBase::setStabclnpacket(bool b) { SetStatFlag(&TRecProject::stabclnpacket, b); }
// On an object without a logbook record the write is dropped and the read returns false. A caller
// cannot tell this from a stored 0.
bool TdbProjectBase::stabclndxcc() const { return StatFlag(&TRecProject::stabclndxcc, false); }
void TdbProjectBase::setStabclndxcc(bool b) { SetStatFlag(&TRecProject::stabclndxcc, b); }
bool TdbProjectBase::stabclncall() const { return StatFlag(&TRecProject::stabclncall, false); }
void TdbProjectBase::setStabclncall(bool b) { SetStatFlag(&TRecProject::stabclncall, b); }
bool TdbProjectBase::stabclnwae() const { return StatFlag(&TRecProject::stabclnwae, false); }
void TdbProjectBase::setStabclnwae(bool b) { SetStatFlag(&TRecProject::stabclnwae, b); }
bool TdbProjectBase::stabclnDOK() const { return StatFlag(&TRecProject::stabclnDOK, false); }
void TdbProjectBase::setStabclnDOK(bool b) { SetStatFlag(&TRecProject::stabclnDOK, b); }
bool TdbProjectBase::stabclniota() const { return StatFlag(&TRecProject::stabclniota, false); }
void TdbProjectBase::setStabclniota(bool b) { SetStatFlag(&TRecProject::stabclniota, b); }
bool TdbProjectBase::stabclncq() const { return StatFlag(&TRecProject::stabclncq, false); }
void TdbProjectBase::setStabclncq(bool b) { SetStatFlag(&TRecProject::stabclncq, b); }
bool TdbProjectBase::stabclnstate() const { return StatFlag(&TRecProject::stabclnstate, false); }
void TdbProjectBase::setStabclnstate(bool b) { SetStatFlag(&TRecProject::stabclnstate, b); }
bool TdbProjectBase::stabclnloc() const { return StatFlag(&TRecProject::stabclnloc, false); }
void TdbProjectBase::setStabclnloc(bool b) { SetStatFlag(&TRecProject::stabclnloc, b); }
// The statalle group is a third set of bytes beside stabn and stabcl, again read from the object's
// own record only. For 20m there are thus three independent bytes: stabn20m, stabcln20m and
// statalle20m.
bool TdbProjectBase::statalle0_6c() const { return StatFlag(&TRecProject::statalle0_6c, false); }
void TdbProjectBase::setStatalle0_6c(bool b) { SetStatFlag(&TRecProject::statalle0_6c, b); }
// The setter is spelled set_Statalle1_2c, with a capital S after the underscore, unlike
// set_stab1p2c. This group also writes 1_2c where the stab names write 1p2c.
bool TdbProjectBase::_statalle1_2c() const { return StatFlag(&TRecProject::_statalle1_2c, false); }
void TdbProjectBase::set_Statalle1_2c(bool b) { SetStatFlag(&TRecProject::_statalle1_2c, b); }
bool TdbProjectBase::statalle3c() const { return StatFlag(&TRecProject::statalle3c, false); }
void TdbProjectBase::setStatalle3c(bool b) { SetStatFlag(&TRecProject::statalle3c, b); }
bool TdbProjectBase::statalle6c() const { return StatFlag(&TRecProject::statalle6c, false); }
void TdbProjectBase::setStatalle6c(bool b) { SetStatFlag(&TRecProject::statalle6c, b); }
bool TdbProjectBase::statalle9c() const { return StatFlag(&TRecProject::statalle9c, false); }
void TdbProjectBase::setStatalle9c(bool b) { SetStatFlag(&TRecProject::statalle9c, b); }
bool TdbProjectBase::statalle13c() const { return StatFlag(&TRecProject::statalle13c, false); }
void TdbProjectBase::setStatalle13c(bool b) { SetStatFlag(&TRecProject::statalle13c, b); }
bool TdbProjectBase::statalle23c() const { return StatFlag(&TRecProject::statalle23c, false); }
void TdbProjectBase::setStatalle23c(bool b) { SetStatFlag(&TRecProject::statalle23c, b); }
// Here the band test is joined with && and not negated, so it can only take a true away: stored 1
// with Mitband(u'x') false gives false. That is the mirror image of stabn33c, where the same state
// of the band table gives true. Copying the form of one group into the other would reverse the
// effect of the band test.
bool TdbProjectBase::statalle33c() const { return StatFlag(&TRecProject::statalle33c, false) && Baender().Mitband(u'x'); }
void TdbProjectBase::setStatalle33c(bool b) { SetStatFlag(&TRecProject::statalle33c, b); }
bool TdbProjectBase::statalle70c_() const { return StatFlag(&TRecProject::statalle70c_, false); }
void TdbProjectBase::setStatalle70c_(bool b) { SetStatFlag(&TRecProject::statalle70c_, b); }
// An object without a logbook record gets false here whatever the band table says, because &&
// stops at the flag. For the same object stabcln1p25m can still return true.
bool TdbProjectBase::statalle1p25m() const { return StatFlag(&TRecProject::statalle1p25m, false) && Baender().Mitband(u'y'); }
void TdbProjectBase::setStatalle1p25m(bool b) { SetStatFlag(&TRecProject::statalle1p25m, b); }
bool TdbProjectBase::statalle2m() const { return StatFlag(&TRecProject::statalle2m, false); }
void TdbProjectBase::setStatalle2m(bool b) { SetStatFlag(&TRecProject::statalle2m, b); }
bool TdbProjectBase::statalle4m() const { return StatFlag(&TRecProject::statalle4m, false); }
void TdbProjectBase::setStatalle4m(bool b) { SetStatFlag(&TRecProject::statalle4m, b); }
bool TdbProjectBase::statalle6m() const { return StatFlag(&TRecProject::statalle6m, false); }
void TdbProjectBase::setStatalle6m(bool b) { SetStatFlag(&TRecProject::statalle6m, b); }
bool TdbProjectBase::statalle10m() const { return StatFlag(&TRecProject::statalle10m, false); }
void TdbProjectBase::setStatalle10m(bool b) { SetStatFlag(&TRecProject::statalle10m, b); }
bool TdbProjectBase::statalle12m() const { return StatFlag(&TRecProject::statalle12m, false); }
void TdbProjectBase::setStatalle12m(bool b) { SetStatFlag(&TRecProject::statalle12m, b); }
bool TdbProjectBase::statalle15m() const { return StatFlag(&TRecProject::statalle15m, false); }
void TdbProjectBase::setStatalle15m(bool b) { SetStatFlag(&TRecProject::statalle15m, b); }
bool TdbProjectBase::statalle17m() const { return StatFlag(&TRecProject::statalle17m, false); }
void TdbProjectBase::setStatalle17m(bool b) { SetStatFlag(&TRecProject::statalle17m, b); }
bool TdbProjectBase::statalle20m() const { return StatFlag(&TRecProject::statalle20m, false); }
void TdbProjectBase::setStatalle20m(bool b) { SetStatFlag(&TRecProject::statalle20m, b); }
bool TdbProjectBase::statalle30m() const { return StatFlag(&TRecProject::statalle30m, false); }
void TdbProjectBase::setStatalle30m(bool b) { SetStatFlag(&TRecProject::statalle30m, b); }
bool TdbProjectBase::statalle40m() const { return StatFlag(&TRecProject::statalle40m, false); }
void TdbProjectBase::setStatalle40m(bool b) { SetStatFlag(&TRecProject::statalle40m, b); }
bool TdbProjectBase::statalle60m() const { return StatFlag(&TRecProject::statalle60m, false); }
void TdbProjectBase::setStatalle60m(bool b) { SetStatFlag(&TRecProject::statalle60m, b); }
bool TdbProjectBase::statalle80m() const { return StatFlag(&TRecProject::statalle80m, false); }
void TdbProjectBase::setStatalle80m(bool b) { SetStatFlag(&TRecProject::statalle80m, b); }
bool TdbProjectBase::statalle160m() const { return StatFlag(&TRecProject::statalle160m, false); }
void TdbProjectBase::setStatalle160m(bool b) { SetStatFlag(&TRecProject::statalle160m, b); }
bool TdbProjectBase::statalle630m() const { return StatFlag(&TRecProject::statalle630m, false); }
void TdbProjectBase::setStatalle630m(bool b) { SetStatFlag(&TRecProject::statalle630m, b); }
bool TdbProjectBase::statalle2189m() const { return StatFlag(&TRecProject::statalle2189m, false); }
void TdbProjectBase::setStatalle2189m(bool b) { SetStatFlag(&TRecProject::statalle2189m, b); }
bool TdbProjectBase::statalle8m() const { return StatFlag(&TRecProject::statalle8m, false); }
void TdbProjectBase::setStatalle8m(bool b) { SetStatFlag(&TRecProject::statalle8m, b); }
// This byte is kept apart from the single band bytes: setting it does not set statalle20m or its
// neighbours, and it is not derived from them. Combining them is up to the caller. The setter
// writes Baender with a capital B, the reader and the field do not.
bool TdbProjectBase::statallebaender() const { return StatFlag(&TRecProject::statallebaender, false); }
void TdbProjectBase::setStatalleBaender(bool b) { SetStatFlag(&TRecProject::statallebaender, b); }
bool TdbProjectBase::statallecw() const { return StatFlag(&TRecProject::statallecw, false); }
void TdbProjectBase::setStatallecw(bool b) { SetStatFlag(&TRecProject::statallecw, b); }
bool TdbProjectBase::statallessb() const { return StatFlag(&TRecProject::statallessb, false); }
void TdbProjectBase::setStatallessb(bool b) { SetStatFlag(&TRecProject::statallessb, b); }
bool TdbProjectBase::statalleam() const { return StatFlag(&TRecProject::statalleam, false); }
void TdbProjectBase::setStatalleam(bool b) { SetStatFlag(&TRecProject::statalleam, b); }
bool TdbProjectBase::statallefm() const { return StatFlag(&TRecProject::statallefm, false); }
void TdbProjectBase::setStatallefm(bool b) { SetStatFlag(&TRecProject::statallefm, b); }
bool TdbProjectBase::statallertty() const { return StatFlag(&TRecProject::statallertty, false); }
void TdbProjectBase::setStatallertty(bool b) { SetStatFlag(&TRecProject::statallertty, b); }
bool TdbProjectBase::statalleamtor() const { return StatFlag(&TRecProject::statalleamtor, false); }
void TdbProjectBase::setStatalleamtor(bool b) { SetStatFlag(&TRecProject::statalleamtor, b); }
bool TdbProjectBase::statallepactor() const { return StatFlag(&TRecProject::statallepactor, false); }
void TdbProjectBase::setStatallepactor(bool b) { SetStatFlag(&TRecProject::statallepactor, b); }
bool TdbProjectBase::statallefax() const { return StatFlag(&TRecProject::statallefax, false); }
void TdbProjectBase::setStatallefax(bool b) { SetStatFlag(&TRecProject::statallefax, b); }
bool TdbProjectBase::statalleatv() const { return StatFlag(&TRecProject::statalleatv, false); }
void TdbProjectBase::setStatalleatv(bool b) { SetStatFlag(&TRecProject::statalleatv, b); }
bool TdbProjectBase::statallesstv() const { return StatFlag(&TRecProject::statallesstv, false); }
void TdbProjectBase::setStatallesstv(bool b) { SetStatFlag(&TRecProject::statallesstv, b); }
bool TdbProjectBase::statallesonstige() const { return StatFlag(&TRecProject::statallesonstige, false); }
void TdbProjectBase::setStatallesonstige(bool b) { SetStatFlag(&TRecProject::statallesonstige, b); }
bool TdbProjectBase::statallepsk() const { return StatFlag(&TRecProject::statallepsk, false); }
void TdbProjectBase::setStatallepsk(bool b) { SetStatFlag(&TRecProject::statallepsk, b); }
bool TdbProjectBase::statallepacket() const { return StatFlag(&TRecProject::statallepacket, false); }
void TdbProjectBase::setStatallepacket(bool b) { SetStatFlag(&TRecProject::statallepacket, b); }
// The same separation holds between this byte and the single mode bytes from statallecw to
// statallepacket. Clearing it leaves the single choices in the record, so they are still there
// when it is set again.
bool TdbProjectBase::statallemodi() const { return StatFlag(&TRecProject::statallemodi, false); }
void TdbProjectBase::setStatallemodi(bool b) { SetStatFlag(&TRecProject::statallemodi, b); }
// From here to statalleSpecial the record spells the fields differently from the accessors, for
// instance statalleDXCC behind statalledxcc and statalleCont behind statallecont. C++ tells upper
// and lower case apart, so the pointer to member needs the record's spelling and a call needs the
// accessor's.
bool TdbProjectBase::statalledxcc() const { return StatFlag(&TRecProject::statalleDXCC, false); }
void TdbProjectBase::setStatalledxcc(bool b) { SetStatFlag(&TRecProject::statalleDXCC, b); }
bool TdbProjectBase::statallewae() const { return StatFlag(&TRecProject::statalleWAE, false); }
void TdbProjectBase::setStatallewae(bool b) { SetStatFlag(&TRecProject::statalleWAE, b); }
bool TdbProjectBase::statalleiota() const { return StatFlag(&TRecProject::statalleIOTA, false); }
void TdbProjectBase::setStatalleiota(bool b) { SetStatFlag(&TRecProject::statalleIOTA, b); }
bool TdbProjectBase::statallecont() const { return StatFlag(&TRecProject::statalleCont, false); }
void TdbProjectBase::setStatallecont(bool b) { SetStatFlag(&TRecProject::statalleCont, b); }
bool TdbProjectBase::statallecq() const { return StatFlag(&TRecProject::statalleCQ, false); }
void TdbProjectBase::setStatallecq(bool b) { SetStatFlag(&TRecProject::statalleCQ, b); }
bool TdbProjectBase::statallestate() const { return StatFlag(&TRecProject::statalleState, false); }
void TdbProjectBase::setStatallestate(bool b) { SetStatFlag(&TRecProject::statalleState, b); }
bool TdbProjectBase::statalleloc() const { return StatFlag(&TRecProject::statalleLoc, false); }
void TdbProjectBase::setStatalleloc(bool b) { SetStatFlag(&TRecProject::statalleLoc, b); }
bool TdbProjectBase::statallespecial() const { return StatFlag(&TRecProject::statalleSpecial, false); }
void TdbProjectBase::setStatallespecial(bool b) { SetStatFlag(&TRecProject::statalleSpecial, b); }
// From this pair on, field and reader share the same spelling again.
bool TdbProjectBase::statalleDOK() const { return StatFlag(&TRecProject::statalleDOK, false); }
void TdbProjectBase::setStatalleDOK(bool b) { SetStatFlag(&TRecProject::statalleDOK, b); }
bool TdbProjectBase::statalleLDK() const { return StatFlag(&TRecProject::statalleLDK, false); }
void TdbProjectBase::setStatalleLDK(bool b) { SetStatFlag(&TRecProject::statalleLDK, b); }
bool TdbProjectBase::statalleITU() const { return StatFlag(&TRecProject::statalleITU, false); }
void TdbProjectBase::setStatalleITU(bool b) { SetStatFlag(&TRecProject::statalleITU, b); }
bool TdbProjectBase::statalleCounty() const { return StatFlag(&TRecProject::statalleCounty, false); }
void TdbProjectBase::setStatalleCounty(bool b) { SetStatFlag(&TRecProject::statalleCounty, b); }
bool TdbProjectBase::statalleLog1() const { return StatFlag(&TRecProject::statalleLog1, false); }
void TdbProjectBase::setStatalleLog1(bool b) { SetStatFlag(&TRecProject::statalleLog1, b); }
bool TdbProjectBase::statalleLog2() const { return StatFlag(&TRecProject::statalleLog2, false); }
void TdbProjectBase::setStatalleLog2(bool b) { SetStatFlag(&TRecProject::statalleLog2, b); }
bool TdbProjectBase::statalleLog3() const { return StatFlag(&TRecProject::statalleLog3, false); }
void TdbProjectBase::setStatalleLog3(bool b) { SetStatFlag(&TRecProject::statalleLog3, b); }
bool TdbProjectBase::statalleLog4() const { return StatFlag(&TRecProject::statalleLog4, false); }
void TdbProjectBase::setStatalleLog4(bool b) { SetStatFlag(&TRecProject::statalleLog4, b); }
bool TdbProjectBase::statalleLog5() const { return StatFlag(&TRecProject::statalleLog5, false); }
void TdbProjectBase::setStatalleLog5(bool b) { SetStatFlag(&TRecProject::statalleLog5, b); }
bool TdbProjectBase::statalleLog6() const { return StatFlag(&TRecProject::statalleLog6, false); }
void TdbProjectBase::setStatalleLog6(bool b) { SetStatFlag(&TRecProject::statalleLog6, b); }
// Lists 7 to 10 of this group use the plain reader and setter, with 1 for true. Moving them to
// StatFlagInvers to match stabnLog7 to stabnLog10 would make the choices already stored read
// reversed.
bool TdbProjectBase::statalleLog7() const { return StatFlag(&TRecProject::statalleLog7, false); }
void TdbProjectBase::setStatalleLog7(bool b) { SetStatFlag(&TRecProject::statalleLog7, b); }
bool TdbProjectBase::statalleLog8() const { return StatFlag(&TRecProject::statalleLog8, false); }
void TdbProjectBase::setStatalleLog8(bool b) { SetStatFlag(&TRecProject::statalleLog8, b); }
bool TdbProjectBase::statalleLog9() const { return StatFlag(&TRecProject::statalleLog9, false); }
void TdbProjectBase::setStatalleLog9(bool b) { SetStatFlag(&TRecProject::statalleLog9, b); }
bool TdbProjectBase::statalleLog10() const { return StatFlag(&TRecProject::statalleLog10, false); }
void TdbProjectBase::setStatalleLog10(bool b) { SetStatFlag(&TRecProject::statalleLog10, b); }
// Belongs with getStatalleEinzelModi. Both read the object's own record only, so an evaluation
// without one gets false here and empty names there.
bool TdbProjectBase::statalleeinzelmodizeigen() const { return StatFlag(&TRecProject::statalleeinzelmodizeigen, false); }
void TdbProjectBase::setStatalleeinzelmodizeigen(bool b) { SetStatFlag(&TRecProject::statalleeinzelmodizeigen, b); }

// User lists 7 to 10: stored as shown, read and written as hidden (0 for true, 255 for false).
bool TdbProjectBase::StatFlagInvers(Byte TRecProject::*f) const {
    // Only 0 reads as true; 1, 255 or another nonzero value reads as false. A byte that was never
    // set and is still 0 thus reads as true, where StatFlag would give false.
    if (const TRecProject* r = Logbuch(false)) return r->*f == 0;
    // There is no weiter here, so an evaluation is sent on to the active logbook in each case. The
    // inversion is done by the call on that object, so the result is returned as it is; inverting
    // it again would undo it.
    if (IstAuswertung())
        if (const TdbProjectBase* a = AktLogbuch()) return a->StatFlagInvers(f);
    // Without any record the answer is false, the same as for a stored 255 and not the same as for
    // a byte of 0.
    return false;
}

// Traced: setStabnLog7(true) stores 0, and StatFlagInvers reads 0 == 0 as true;
// setStabnLog7(false) stores 255, and 255 == 0 reads as false. Like SetStatFlag it writes to the
// object's own record only.
void TdbProjectBase::SetStatFlagInvers(Byte TRecProject::*f, bool b) {
    if (TRecProject* r = Logbuch(false)) r->*f = b ? 0 : 255;
}

// The record fields are called stabLog7 to stabLog10, without the n of the accessors and of
// stabnLog1 to stabnLog6. They must go through the Invers pair: StatFlag would compile just as
// well, since the type is the same, and would turn the meaning round.
bool TdbProjectBase::stabnLog7() const { return StatFlagInvers(&TRecProject::stabLog7); }
void TdbProjectBase::setStabnLog7(bool b) { SetStatFlagInvers(&TRecProject::stabLog7, b); }
bool TdbProjectBase::stabnLog8() const { return StatFlagInvers(&TRecProject::stabLog8); }
void TdbProjectBase::setStabnLog8(bool b) { SetStatFlagInvers(&TRecProject::stabLog8, b); }
bool TdbProjectBase::stabnLog9() const { return StatFlagInvers(&TRecProject::stabLog9); }
void TdbProjectBase::setStabnLog9(bool b) { SetStatFlagInvers(&TRecProject::stabLog9, b); }
bool TdbProjectBase::stabnLog10() const { return StatFlagInvers(&TRecProject::stabLog10); }
void TdbProjectBase::setStabnLog10(bool b) { SetStatFlagInvers(&TRecProject::stabLog10, b); }

// Returns one name from the list of single modes. The object's own record comes first, then, for
// an evaluation, the active logbook, in the same order as StatFlag with weiter set. An empty
// result can mean an empty slot, an index out of range or no record.
String TdbProjectBase::getStabEinzelModi(Integer index) const {
    // This test has to come before ModusName, which computes an address from the index without
    // checking it: index 0 would point 13 bytes before the array, and index 31 just behind its
    // end.
    if (index < 1 || index > 30) return {};
    if (const TRecProject* r = Logbuch(false)) return ModusName(r->stabEinzelModi, index);
    if (IstAuswertung())
        if (const TdbProjectBase* a = AktLogbuch()) return a->getStabEinzelModi(index);
    return {};
}

// Writes to the object's own record only: an evaluation reads its names from the active logbook
// but cannot change them through this call. An index outside 1 to 30 or a missing record makes the
// call do nothing, without any report.
void TdbProjectBase::setStabEinzelModi(Integer index, const String& s) {
    // The null test and the range test come first because SetModusName makes neither. Names over
    // 12 bytes are shortened there, so reading back can give less than s.
    if (TRecProject* r = Logbuch(false); r && index >= 1 && index <= 30) SetModusName(r->stabEinzelModi, index, s);
}

// Does not turn to the active logbook, in step with the statalle flags and unlike
// getStabEinzelModi. An evaluation without its own record gets an empty text even if its logbook
// has names stored.
String TdbProjectBase::getStatalleEinzelModi(Integer index) const {
    const TRecProject* r = Logbuch(false);
    return r && index >= 1 && index <= 30 ? ModusName(r->statalleEinzelModi, index) : String();
}

// Fills a list of its own: statalleEinzelModi and stabEinzelModi are separate arrays with the same
// slot layout, so index 3 here and index 3 in setStabEinzelModi are two different names.
void TdbProjectBase::setStatalleEinzelModi(Integer index, const String& s) {
    if (TRecProject* r = Logbuch(false); r && index >= 1 && index <= 30) SetModusName(r->statalleEinzelModi, index, s);
}

// The positions are read straight from the record because StatFlag would reduce them to true or
// false. Without a logbook record the result is 0, which a caller cannot tell from a stored 0. An
// evaluation is not sent on to the active logbook.
Integer TdbProjectBase::stabposx() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->stabposx : 0;
}
void TdbProjectBase::setStabposx(Integer i) {
    // Passed to the record without a check against the screen; keeping the window visible is up to
    // the caller.
    if (TRecProject* r = Logbuch(false)) r->stabposx = i;
}
Integer TdbProjectBase::stabposy() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->stabposy : 0;
}
void TdbProjectBase::setStabposy(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->stabposy = i;
}
// The second pair of coordinates is independent of stabposx and stabposy and of the third pair. x
// and y are stored by separate calls, so moving a window takes both.
Integer TdbProjectBase::stab2posx() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->stab2posx : 0;
}
void TdbProjectBase::setStab2posx(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->stab2posx = i;
}
Integer TdbProjectBase::stab2posy() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->stab2posy : 0;
}
void TdbProjectBase::setStab2posy(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->stab2posy = i;
}
Integer TdbProjectBase::stab3posx() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->stab3posx : 0;
}
void TdbProjectBase::setStab3posx(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->stab3posx = i;
}
Integer TdbProjectBase::stab3posy() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->stab3posy : 0;
}
void TdbProjectBase::setStab3posy(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->stab3posy = i;
}
Byte TdbProjectBase::stab2page() const {
    const TRecProject* r = Logbuch(false);
    // Byte(0) keeps the expression a byte value; with a plain 0 the conditional would become an
    // int.
    return r ? r->stab2page : Byte(0);
}
void TdbProjectBase::setStab2page(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->stab2page = b;
}
// The DXCCSetup bytes hold whole values, so they bypass StatFlag, which would turn a 5 into true,
// and SetStatFlag, which would store it as 1. Here a 5 is stored and read back as 5. Without a
// logbook record the reader gives 0.
Byte TdbProjectBase::DXCCSetupBand1() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupBand1 : Byte(0);
}
void TdbProjectBase::setDXCCSetupBand1(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupBand1 = b;
}
Byte TdbProjectBase::DXCCSetupBand2() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupBand2 : Byte(0);
}
void TdbProjectBase::setDXCCSetupBand2(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupBand2 = b;
}
// An evaluation without its own record reads 0 here even when the active logbook has a mode
// stored; unlike the stabn flags, the DXCC settings do not follow it.
Byte TdbProjectBase::DXCCSetupMode() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupMode : Byte(0);
}
void TdbProjectBase::setDXCCSetupMode(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupMode = b;
}
// The byte is handed over whole, so a caller that wants to change part of it has to read it, alter
// it and write it back.
Byte TdbProjectBase::DXCCSetupDip1() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupDip1 : Byte(0);
}
void TdbProjectBase::setDXCCSetupDip1(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupDip1 = b;
}
Byte TdbProjectBase::DXCCSetupDip2() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupDip2 : Byte(0);
}
void TdbProjectBase::setDXCCSetupDip2(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupDip2 = b;
}
// Reading a value and writing it back preserves it only where a logbook record exists; elsewhere
// the read gives 0 and the write is lost.
Byte TdbProjectBase::DXCCSetupSonst() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupSonst : Byte(0);
}
void TdbProjectBase::setDXCCSetupSonst(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupSonst = b;
}
Byte TdbProjectBase::DXCCSetupDruck() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->DXCCSetupDruck : Byte(0);
}
void TdbProjectBase::setDXCCSetupDruck(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->DXCCSetupDruck = b;
}
// As a text field this goes through Txt for reading and SetTxt for writing, which keeps the
// storage form of the record inside those two helpers. Without a logbook record the result is an
// empty String.
String TdbProjectBase::DXCCSetupQSLr() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->DXCCSetupQSLr) : String();
}
void TdbProjectBase::setDXCCSetupQSLr(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->DXCCSetupQSLr, s);
}
// The text is neither compared nor converted here. A caller that decides something by it has to
// expect an empty String, which is what an object without a logbook record returns.
String TdbProjectBase::statversion() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->statversion) : String();
}
// No other setter here updates this text, so it changes only when a caller sets it.
void TdbProjectBase::setStatversion(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->statversion, s);
}
