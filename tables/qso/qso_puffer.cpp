/*
 * Holds a row twice, as loaded image and as working record, and moves bytes between the two and a
 * driver's buffer. Typ picks the pair of buffers through QSORecArt. A row comes in with Lade, is
 * edited in the working record, goes out with ArbeitsRecNach, and NachAdd or NachChange then
 * brings the image up to date. For QSO records iBelegt_ and neuBelegt_ tell how far a buffer may
 * hold something other than zeros, so that short rows don't cost a full copy. Code that writes a
 * buffer has to keep these counts true, or old bytes stay behind a shorter list.
 */
#include "tables/qso/qso_puffer.h"

#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <cstring>

namespace {

// Works on raw bytes, padding included, so it fits only plain records without members that manage
// memory.
template <class T>
void nullen(T& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
}

// Without the hook the trimmed call has to do, so a key can be built even when no reference
// service is plugged in.
String callBasis(const String& call) {
    const auto& r = ReferenzHooks();
    return r.CallAusCall ? r.CallAusCall(call) : Strings().trim(call);
}

}  // namespace

void TQSOPuffer::Clear(bool nurListe) {
    switch (QSORecArt(Typ)) {
    case enumQSORecArt::eZuvuzev:
        if (nurListe) {
            // The header too: a caller may have set it since.
            std::memset(static_cast<void*>(&iRecKv3), 0, static_cast<size_t>(std::max(iBelegt_, ZuvuzevKopf)));
            // neuGenutzt reads LBLaenge from this very record; as an argument it is worked out
            // before the bytes are wiped. neuBelegt_ alone would miss a list that has grown since
            // the load.
            std::memset(static_cast<void*>(&neuRecKv3), 0, static_cast<size_t>(neuGenutzt()));
        } else {
            nullen(iRecKv3);
            nullen(neuRecKv3);
        }
        iBelegt_ = neuBelegt_ = 0;
        break;
    case enumQSORecArt::eN2000: nullen(iRecN2000); nullen(neuRecN2000); break;
    case enumQSORecArt::eQSLvia: nullen(iRecQSLviaKv2); nullen(neuRecQSLviaKv2); break;
    case enumQSORecArt::eLogNotiz: nullen(iRecLognotiz); nullen(neuRecLognotiz); break;
    case enumQSORecArt::eKeiner:
        // This type has no record kind of its own, but its main key is read from autore in the QSO
        // buffer, so that buffer must be cleared too.
        if (Typ == eQSOLB6) {
            nullen(iRecKv3);
            nullen(neuRecKv3);
            iBelegt_ = neuBelegt_ = 0;
        }
        break;
    }
}

Integer TQSOPuffer::RecGroesse() const {
    switch (QSORecArt(Typ)) {
    case enumQSORecArt::eZuvuzev: return sizeof(TZuvuzevTs);
    case enumQSORecArt::eN2000: return sizeof(TZuvUzevN2000);
    case enumQSORecArt::eQSLvia: return sizeof(TQSLvia);
    case enumQSORecArt::eLogNotiz: return sizeof(TLogNotiz);
    default: return 0;
    }
}

Integer TQSOPuffer::ArbeitsRecNach(void* ziel, bool zielLeer) const {
    switch (QSORecArt(Typ)) {
    case enumQSORecArt::eZuvuzev: {
        const Integer l = neuRecKv3.LBLaenge;
        // The clamp keeps a damaged length from reaching beyond the record: with a head of 23
        // bytes, LBLaenge 120 gives 143 and a negative one gives 23.
        const Integer bild = ZuvuzevKopf + std::clamp<Integer>(l, 0, LBGroesse);
        std::memcpy(ziel, &neuRecKv3, zielLeer ? static_cast<size_t>(bild) : sizeof neuRecKv3);
        return bild;
    }
    case enumQSORecArt::eN2000: std::memcpy(ziel, &neuRecN2000, sizeof neuRecN2000); return 0;
    case enumQSORecArt::eQSLvia: std::memcpy(ziel, &neuRecQSLviaKv2, sizeof neuRecQSLviaKv2); return 0;
    case enumQSORecArt::eLogNotiz: std::memcpy(ziel, &neuRecLognotiz, sizeof neuRecLognotiz); return 0;
    default: return -1;
    }
}

// The number goes into the working record first, because NachChange copies that record over the
// image, and getHauptKeyStr takes the key from the image.
void TQSOPuffer::NachAdd(Integer neuesAutore, bool nurListe) {
    if (QSORecArt(Typ) == enumQSORecArt::eZuvuzev) neuRecKv3.autore = neuesAutore;
    NachChange(nurListe);
}

// The larger of two limits, since the list may have shrunk or grown since the last load. With
// neuBelegt_ 223, a list of 50 bytes still gives 223, while one of 300 gives 323.
Integer TQSOPuffer::neuGenutzt() const {
    const Integer l = neuRecKv3.LBLaenge;
    return std::max(neuBelegt_, ZuvuzevKopf + std::clamp<Integer>(l, 0, LBGroesse));
}

void TQSOPuffer::NachChange(bool nurListe) {
    switch (QSORecArt(Typ)) {
    case enumQSORecArt::eZuvuzev:
        if (nurListe) {
            // What the working record may hold, and zeros behind it up to where the loaded image
            // held bytes before.
            const Integer l = neuGenutzt();
            auto* z = reinterpret_cast<Byte*>(&iRecKv3);
            std::memcpy(z, &neuRecKv3, static_cast<size_t>(l));
            // A shorter record must not leave the tail of the old one: if the image held 223 bytes
            // and 143 are copied, the 80 behind them are zeroed.
            if (iBelegt_ > l) std::memset(z + l, 0, static_cast<size_t>(iBelegt_ - l));
            iBelegt_ = l;
            break;
        }
        iRecKv3 = neuRecKv3;
        iBelegt_ = Integer(sizeof(TZuvuzevTs));  // the working record may hold anything behind its list
        break;
    case enumQSORecArt::eN2000: iRecN2000 = neuRecN2000; break;
    case enumQSORecArt::eQSLvia: iRecQSLviaKv2 = neuRecQSLviaKv2; break;
    case enumQSORecArt::eLogNotiz: iRecLognotiz = neuRecLognotiz; break;
    default: break;
    }
}

void TQSOPuffer::Lade(const void* quelle, bool updateNeuRec, bool updateIRec, Integer bildLaenge) {
    if (quelle == nullptr || (!updateNeuRec && !updateIRec)) return;
    auto kopiere = [&](auto& iRec, auto& neuRec) {
        if (updateIRec) std::memcpy(static_cast<void*>(&iRec), quelle, sizeof iRec);
        if (updateNeuRec) std::memcpy(static_cast<void*>(&neuRec), quelle, sizeof neuRec);
    };
    switch (QSORecArt(Typ)) {
    case enumQSORecArt::eZuvuzev: {
        constexpr Integer voll = Integer(sizeof(TZuvuzevTs));
        // A length of 0 or less means the whole record, and a longer one is cut to the record's
        // size. The source must hold at least this many bytes.
        const Integer l = bildLaenge > 0 ? std::min(bildLaenge, voll) : voll;
        // The image, then zeros up to where the buffer held bytes before.
        auto lade = [&](TZuvuzevTs& r, Integer belegt) {
            auto* z = reinterpret_cast<Byte*>(&r);
            std::memcpy(z, quelle, static_cast<size_t>(l));
            if (belegt > l) std::memset(z + l, 0, static_cast<size_t>(belegt - l));
        };
        // Each buffer has its own count, so loading only one of them leaves the count of the other
        // valid.
        if (updateIRec) {
            lade(iRecKv3, iBelegt_);
            iBelegt_ = l;
        }
        if (updateNeuRec) {
            // neuGenutzt is worked out before lade overwrites LBLaenge, so the old extent decides
            // how much is zeroed. With 323 bytes before and an image of 143, bytes 143 to 322
            // become zero.
            lade(neuRecKv3, neuGenutzt());
            neuBelegt_ = l;
        }
        break;
    }
    case enumQSORecArt::eN2000: kopiere(iRecN2000, neuRecN2000); break;
    case enumQSORecArt::eQSLvia: kopiere(iRecQSLviaKv2, neuRecQSLviaKv2); break;
    case enumQSORecArt::eLogNotiz: kopiere(iRecLognotiz, neuRecLognotiz); break;
    default: break;
    }
}

Char TQSOPuffer::Abgleich() const {
    if (QSORecArt(Typ) != enumQSORecArt::eZuvuzev) return u'\0';
    return static_cast<Char>(neuRecKv3.abgleich);
}

void TQSOPuffer::setAbgleich(Char c) {
    // Keeps the low byte of the character and changes the working record only; the image follows
    // with NachAdd or NachChange.
    if (QSORecArt(Typ) == enumQSORecArt::eZuvuzev) neuRecKv3.abgleich = static_cast<Byte>(c & 0xFF);
}

String TQSOPuffer::getLogNotiz() const {
    if (Typ != eQSOLogNotiz) return String();
    const char* n = neuRecLognotiz.lnNote;
    // The note need not be terminated: it ends at a zero, at a byte 26 or at the end of the array,
    // whichever comes first.
    size_t l = 0;
    while (l < sizeof neuRecLognotiz.lnNote && n[l] != 0 && n[l] != 26) ++l;
    return AnsiToString(std::string_view(n, l));
}

Integer TQSOPuffer::getHauptKeyNr() const { return (Typ == eQSOLA2000 || Typ == eQSOQA2000) ? 2 : 1; }

String TQSOPuffer::getHauptKeyStr(bool isam, const String& sep) const {
    const ToStrings& st = Strings();
    const ToDates& dt = Dates();
    // The parts come from the image, so the key still names the stored row while the caller is
    // changing the working record.
    switch (QSORecArt(Typ)) {
    case enumQSORecArt::eZuvuzev: return st.link2KeyStr(iRecKv3.autore, isam);
    case enumQSORecArt::eQSLvia:
        return st.PadCut(AnsiToString(iRecQSLviaKv2.qvCall.view()), 14, isam) + sep +
               dt.DateToSortString(iRecQSLviaKv2.qvDatum, isam) + sep + dt.TimeToSortString(iRecQSLviaKv2.qvZeit, isam);
    case enumQSORecArt::eLogNotiz:
        return st.int2link(iRecLognotiz.lnLogB, isam) + sep + st.PadCut(AnsiToString(iRecLognotiz.lnCall.view()), 14, isam) +
               sep + dt.DateToSortString(iRecLognotiz.lnDate, isam) + sep + dt.TimeToSortString(iRecLognotiz.lnTime, isam);
    case enumQSORecArt::eN2000:
        // Here the call goes through callBasis before it is padded, whereas the other two kinds
        // use it as stored. A search key must be built the same way to match.
        return st.PadCut(callBasis(AnsiToString(iRecN2000.amCall.view())), 14, isam) + sep +
               dt.DateToSortString(iRecN2000.amDatum, isam) + sep + dt.TimeToSortString(iRecN2000.amUTCf, isam);
    case enumQSORecArt::eKeiner:
        if (Typ == eQSOLB6) return st.link2KeyStr(iRecKv3.autore, isam);
        return String();
    }
    return String();
}
