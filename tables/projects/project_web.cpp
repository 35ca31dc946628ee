// Web QSO-exchange service fields of the logbook record.
#include "tables/projects/project_base.h"

#include "platform/rtl/textconv.h"
#include "tables/projects/project_texte.h"

#include <algorithm>
#include <cstring>

using kv::detail::Txt;
using kv::detail::SetTxt;

namespace {

// Slot 0 to 4 of services 3 to 7; -1 for the others.
int Slot(enumExternWebdb e) { return e >= eExternWebDBClubLog && e <= eExternWebDB5 ? int(e) - int(eExternWebDBClubLog) : -1; }
// The services for which the enum value itself, not a slot, is the index into the program-end
// arrays.
bool Alle(enumExternWebdb e) { return e >= eExternWebDBEQSL && e <= eExternWebDBBildertausch; }

// A text[n] inside a raw byte array: length byte, then n characters. A stored length past n is
// read as n.
std::string_view SlotText(const Byte* p, int n) {
    // The result points into the record and is valid only as long as those bytes are unchanged.
    // The limit n keeps a damaged length byte from reaching into the next slot.
    return std::string_view(reinterpret_cast<const char*>(p + 1), std::min<int>(p[0], n));
}
void SetSlotText(Byte* p, int n, std::string_view a) {
    const int k = std::min<int>(int(a.size()), n);
    // Text longer than n is cut. Bytes behind a shorter text keep their old content, which does no
    // harm because readers go by the length byte.
    p[0] = Byte(k);
    if (k > 0) std::memcpy(p + 1, a.data(), size_t(k));
}

}  // namespace

// The three named services have a field of their own. For the slot services the call is joined
// from three pieces of up to 8, 2 and 2 characters, 12 in all.
String TdbProjectBase::webdbcall(enumExternWebdb e) const {
    // The same guard stands before each access to the logbook record below: getters then return an
    // empty or zero value or the "not" setting, and setters change nothing.
    if (!IstLogbuchSchreibbar()) return {};
    const TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: return Txt(r.eqslcall_);
    case eExternWebDBLotW: return Txt(r.lotwcall);
    case eExternWebDBOnlineLog: return Txt(r.OnlineLogcall_);
    default: break;
    }
    const int i = Slot(e);
    if (i < 0) return {};
    // The stride is one more than the text length because of the length byte. Slot 2 therefore
    // starts at byte 18 of the first array and at byte 6 of the other two.
    std::string a(SlotText(r.webdbcall_1 + 9 * i, 8));
    a += SlotText(r.webdbcall_2 + 3 * i, 2);
    a += SlotText(r.webdbcall_3 + 3 * i, 2);
    return AnsiToString(a);
}

void TdbProjectBase::setwebdbcall(enumExternWebdb e, const String& s) {
    if (!IstLogbuchSchreibbar()) return;
    TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: SetTxt(r.eqslcall_, s); return;
    case eExternWebDBLotW: SetTxt(r.lotwcall, s); return;
    case eExternWebDBOnlineLog: SetTxt(r.OnlineLogcall_, s); return;
    default: break;
    }
    const int i = Slot(e);
    if (i < 0) return;
    const AnsiString a = StringToAnsi(s);
    // v points into a, so a has to live until the last piece is stored.
    const std::string_view v(a);
    // Splits the call the way webdbcall joins it: ABCDEFGHIJ becomes ABCDEFGH, IJ and an empty
    // third piece. Characters from the thirteenth on are dropped.
    SetSlotText(r.webdbcall_1 + 9 * i, 8, v.substr(0, std::min<size_t>(8, v.size())));
    // The size check keeps substr from being called with a start behind the end, which would
    // throw. Writing an empty piece also clears what a longer earlier call left there.
    SetSlotText(r.webdbcall_2 + 3 * i, 2, v.size() > 8 ? v.substr(8, 2) : std::string_view());
    SetSlotText(r.webdbcall_3 + 3 * i, 2, v.size() > 10 ? v.substr(10, 2) : std::string_view());
}

Integer TdbProjectBase::webdbletztdatum(enumExternWebdb e) const {
    if (!IstLogbuchSchreibbar()) return 0;
    const TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: return r.eqslletztdatum_;
    case eExternWebDBLotW: return r.lotwletztdatum_;
    case eExternWebDBOnlineLog: return r.OnlineLogletztdatum_;
    default: break;
    }
    const int i = Slot(e);
    if (i < 0) return 0;
    std::int32_t v = 0;
    // The dates lie in a raw byte array, four bytes per slot, so slot 3 starts at byte 12. memcpy
    // is used because such an address need not be aligned for an integer.
    std::memcpy(&v, r.webdbexportletztdatum + 4 * i, 4);
    return v;
}

void TdbProjectBase::setwebdbletztdatum(enumExternWebdb e, Integer v) {
    if (!IstLogbuchSchreibbar()) return;
    TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: r.eqslletztdatum_ = v; return;
    case eExternWebDBLotW: r.lotwletztdatum_ = v; return;
    case eExternWebDBOnlineLog: r.OnlineLogletztdatum_ = v; return;
    default: break;
    }
    const int i = Slot(e);
    // Writes the same four bytes that webdbletztdatum reads; a service without a slot is ignored.
    if (i >= 0) std::memcpy(r.webdbexportletztdatum + 4 * i, &v, 4);
}

String TdbProjectBase::webdbexportnicht_(enumExternWebdb e) const {
    // An evaluation has its own record and is handled before the logbook guard. It holds this text
    // for two services only; the others read as empty.
    if (Typ == eProjectAuswertung) {
        const TAuswertung& d = img_->neuRecAuswertung;
        return e == eExternWebDBEQSL ? Txt(d.seqslnicht) : e == eExternWebDBLotW ? Txt(d.slotwnicht) : String();
    }
    if (!IstLogbuchSchreibbar()) return {};
    const TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: return Txt(r.seqslnicht_);
    case eExternWebDBLotW: return Txt(r.slotwnicht_);
    case eExternWebDBOnlineLog: return Txt(r.sOnlineLognicht_);
    default: break;
    }
    const int i = Slot(e);
    if (i < 0) return {};
    std::string a;
    // The first character has a byte of its own, where 0 means none, and up to three more follow
    // in a length-prefixed slot with a stride of four.
    if (r.webdbexportnicht1[i] != 0) a += char(r.webdbexportnicht1[i]);
    a += SlotText(r.webdbexportnicht2 + 4 * i, 3);
    return AnsiToString(a);
}

void TdbProjectBase::setwebdbexportnicht_(enumExternWebdb e, const String& s) {
    if (Typ == eProjectAuswertung) {
        TAuswertung& d = img_->neuRecAuswertung;
        if (e == eExternWebDBEQSL) SetTxt(d.seqslnicht, s);
        else if (e == eExternWebDBLotW) SetTxt(d.slotwnicht, s);
        // Returns for the other services too, so an evaluation never reaches the logbook fields
        // below.
        return;
    }
    if (!IstLogbuchSchreibbar()) return;
    TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: SetTxt(r.seqslnicht_, s); return;
    case eExternWebDBLotW: SetTxt(r.slotwnicht_, s); return;
    case eExternWebDBOnlineLog: SetTxt(r.sOnlineLognicht_, s); return;
    default: break;
    }
    const int i = Slot(e);
    if (i < 0) return;
    const AnsiString a = StringToAnsi(s);
    const std::string_view v(a);
    // NXYZ is stored as N here and XYZ in the second array; a fifth character would be dropped. An
    // empty text sets this byte to 0 and the second length to 0, so nothing of the old value is
    // read back.
    r.webdbexportnicht1[i] = v.empty() ? 0 : Byte(v[0]);
    SetSlotText(r.webdbexportnicht2 + 4 * i, 3, v.size() > 1 ? v.substr(1, 3) : std::string_view());
}

char16_t TdbProjectBase::webdbexportsent(enumExternWebdb e) const {
    if (Typ == eProjectAuswertung) {
        const TAuswertung& d = img_->neuRecAuswertung;
        const char c = e == eExternWebDBEQSL ? d.cexporteqslsent
                       : e == eExternWebDBLotW ? d.cexportlotwsent
                       : e == eExternWebDBOnlineLog ? d.cexportOnlineLogsent
                                                    : '\0';
        // The step through Byte prevents sign extension where char is signed: a stored 0xE4
        // becomes 0x00E4 and not 0xFFE4.
        return char16_t(Byte(c));
    }
    if (!IstLogbuchSchreibbar()) return 0;
    const TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: return char16_t(Byte(r.cexporteqslsent_));
    case eExternWebDBLotW: return char16_t(Byte(r.cexportlotwsent_));
    case eExternWebDBOnlineLog: return char16_t(Byte(r.cexportOnlineLogsent_));
    default: break;
    }
    const int i = Slot(e);
    return i < 0 ? char16_t(0) : char16_t(r.webdbexportsent[i]);
}

void TdbProjectBase::setwebdbexportsent(enumExternWebdb e, char16_t c) {
    // Only the low byte is kept, without a code page conversion, since the record has one byte for
    // this mark.
    const char b = char(Byte(c & 0xFF));
    if (Typ == eProjectAuswertung) {
        TAuswertung& d = img_->neuRecAuswertung;
        if (e == eExternWebDBEQSL) d.cexporteqslsent = b;
        else if (e == eExternWebDBLotW) d.cexportlotwsent = b;
        else if (e == eExternWebDBOnlineLog) d.cexportOnlineLogsent = b;
        return;
    }
    if (!IstLogbuchSchreibbar()) return;
    TRecProject& r = img_->neuRecProject;
    switch (e) {
    case eExternWebDBEQSL: r.cexporteqslsent_ = b; return;
    case eExternWebDBLotW: r.cexportlotwsent_ = b; return;
    case eExternWebDBOnlineLog: r.cexportOnlineLogsent_ = b; return;
    default: break;
    }
    const int i = Slot(e);
    if (i >= 0) r.webdbexportsent[i] = Byte(b);
}

enumWebdbauto TdbProjectBase::webdbauto(enumExternWebdb e) const {
    if (!IstLogbuchSchreibbar()) return eWebdbAutoNicht;
    const TRecProject& r = img_->neuRecProject;
    Byte b = 0;
    switch (e) {
    case eExternWebDBEQSL: b = r.eqslautoBeiEingabeImport; break;
    case eExternWebDBLotW: b = r.lotwautoBeiEingabeImport; break;
    case eExternWebDBOnlineLog: b = r.OnlineLogautoBeiEingabeImport; break;
    default:
        // Has to be checked before the array access, since a service without a slot gives -1.
        if (Slot(e) < 0) return eWebdbAutoNicht;
        b = r.webdbexportautoBeiEingabeImport[Slot(e)];
    }
    // 255 is read like 1. Values that are not listed, such as 0 or 4, count as no automatic
    // exchange, so an unexpected byte cannot produce an undefined enum value.
    switch (b) {
    case 1:
    case 255: return eWebdbAutoEingabeImport;
    case 2: return eWebdbAutoEingabe;
    case 3: return eWebdbAutoImport;
    default: return eWebdbAutoNicht;
    }
}

void TdbProjectBase::setwebdbauto(enumExternWebdb e, enumWebdbauto a) {
    // The range is checked before the value is cut to a byte, so a value outside the enum leaves
    // the stored setting as it was.
    if (!IstLogbuchSchreibbar() || a < eWebdbAutoNicht || a > eWebdbAutoImport) return;
    TRecProject& r = img_->neuRecProject;
    const Byte b = Byte(a);
    switch (e) {
    case eExternWebDBEQSL: r.eqslautoBeiEingabeImport = b; return;
    case eExternWebDBLotW: r.lotwautoBeiEingabeImport = b; return;
    case eExternWebDBOnlineLog: r.OnlineLogautoBeiEingabeImport = b; return;
    default:
        if (Slot(e) >= 0) r.webdbexportautoBeiEingabeImport[Slot(e)] = b;
    }
}

// wo selects one of three switches packed into one byte per service: 1, 2 and 3 stand for the bits
// 1, 2 and 4. A stored 5 gives true for wo 1 and 3 and false for 2.
bool TdbProjectBase::webdbprogrammende(enumExternWebdb e, Integer wo) const {
    if (!IstLogbuchSchreibbar() || !Alle(e) || wo < 1 || wo > 3) return false;
    const Byte b = img_->neuRecProject.webdbexportProgrammende[e];
    // A byte above 7 has bits outside the three switches and is read as all off.
    return b <= 7 && (b & (1 << (wo - 1))) != 0;
}

void TdbProjectBase::setwebdbProgrammende(enumExternWebdb e, Integer wo, bool an) {
    if (!IstLogbuchSchreibbar() || !Alle(e) || wo < 1 || wo > 3) return;
    Byte& b = img_->neuRecProject.webdbexportProgrammende[e];
    const Byte bit = Byte(1 << (wo - 1));
    // Changes only the bit of wo and leaves the other switches alone: from 5, switching on wo 2
    // gives 7, and switching off wo 1 then gives 6.
    b = an ? Byte(b | bit) : Byte(b & ~bit);
}

Byte TdbProjectBase::webdbprogrammendeWann(enumExternWebdb e, Integer wo) const {
    if (!IstLogbuchSchreibbar() || !Alle(e) || wo < 1 || wo > 3) return 0;
    // Three bytes per service, one for each wo: e = 3 and wo = 2 give index 3 * 3 + 1 = 10. The
    // checks above keep both parts of the index in range.
    return img_->neuRecProject.webdbexportProgrammendeWann[3 * e + (wo - 1)];
}

void TdbProjectBase::setwebdbProgrammendeWann(enumExternWebdb e, Integer wo, Integer i) {
    if (!IstLogbuchSchreibbar() || !Alle(e) || wo < 1 || wo > 3) return;
    // Negative values are stored as 0. Of larger ones the low byte remains, so 300 is stored as
    // 44.
    img_->neuRecProject.webdbexportProgrammendeWann[3 * e + (wo - 1)] = Byte(std::max<Integer>(i, 0) & 0xFF);
}
