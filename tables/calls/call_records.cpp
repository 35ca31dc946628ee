#include "tables/calls/call_records.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <cstring>

namespace {

// Both variable layouts: used length at 19, block at 23.
void SetzeLaenge(void* rec, Integer l) { std::memcpy(static_cast<Byte*>(rec) + 19, &l, sizeof l); }
Integer LeseLaenge(const void* rec) {
    Integer l;
    std::memcpy(&l, static_cast<const Byte*>(rec) + 19, sizeof l);
    return l;
}
Byte* Block(void* rec) { return static_cast<Byte*>(rec) + 23; }
const Byte* Block(const void* rec) { return static_cast<const Byte*>(rec) + 23; }

// Position (0-based) of the entry of f, -1 when there is none, -2 when the walk is damaged.
int FindeEintrag(Byte f, const Byte* b, Integer used) {
    int p = 0;
    for (;;) {
        if (p >= used || p >= kCallDatenLaenge) return -1;
        const int l = b[p];
        if (l == 0) return -1;
        if (p + 1 >= kCallDatenLaenge) return -2;
        if (p + l > used || p + l > kCallDatenLaenge) return -2;
        if (b[p + 1] == f) return p;
        p += l;
    }
}

}  // namespace

String CallDatName(int was) {
    switch (was) {
        case eCallHG: return u"KV6CALL";
        case eCallCB: return u"KV6CBUCH";
        case eCallHG2: return u"KV5CALL2";
        case eCallCB2: return u"KV5CBUCH2";
        case eCallCBNotiz: return u"KVCNOTE";
        case eCallCBKv2: return u"KVCBUCH";
        case eCallHGKv2: return u"KVCALL";
        case eCallContLoc: return u"KVCCL";
        default: return {};
    }
}

String GetVarFeld(Byte f, const void* rec) {
    const Integer used = std::min(LeseLaenge(rec), kCallDatenLaenge);
    if (used <= 0) return {};
    const Byte* b = Block(rec);
    const int p = FindeEintrag(f, b, used);
    if (p < 0) return {};
    const int l = b[p];
    if (l < 2) return {};
    return Trim(AnsiToString(std::string_view(reinterpret_cast<const char*>(b + p + 2), static_cast<size_t>(l - 2))));
}

void SetVarFeld(Byte f, const String& wert, void* rec) {
    String w = Trim(wert);
    std::replace(w.begin(), w.end(), u';', u',');
    if (w.size() > 253) w.resize(253);
    const AnsiString a = StringToAnsi(w);
    if (LeseLaenge(rec) > kCallDatenLaenge) SetzeLaenge(rec, kCallDatenLaenge);
    const Integer used = std::max<Integer>(LeseLaenge(rec), 0);
    Byte* b = Block(rec);
    int p = -1;
    if (used >= 2) {
        p = FindeEintrag(f, b, used);
        if (p == -2) return;
    }
    const int altLen = p >= 0 ? b[p] : 0;
    const int neuLen = a.empty() ? 0 : static_cast<int>(a.size()) + 2;
    if (p < 0 && (a.empty() || used + neuLen > kCallDatenLaenge)) return;
    const Integer neuUsed = used - altLen + neuLen;
    if (neuUsed > kCallDatenLaenge) return;
    Byte arbeit[kCallDatenLaenge] = {};
    const int vor = p >= 0 ? p : used;
    std::memcpy(arbeit, b, static_cast<size_t>(vor));
    int q = vor;
    if (neuLen) {
        arbeit[q] = static_cast<Byte>(neuLen);
        arbeit[q + 1] = f;
        std::memcpy(arbeit + q + 2, a.data(), a.size());
        q += neuLen;
    }
    if (p >= 0) std::memcpy(arbeit + q, b + p + altLen, static_cast<size_t>(used - p - altLen));
    std::memset(b, 0, kCallDatenLaenge);
    std::memcpy(b, arbeit, static_cast<size_t>(neuUsed));
    SetzeLaenge(rec, neuUsed);
}

String CallGeburtstag(const String& gebDatum) {
    if (gebDatum == u"01.01.1600" || gebDatum == u"2000") return {};
    String s = Trim(gebDatum.substr(0, 6));
    if (s.size() == 5 && s[4] == u'.') {
        if (s[2] == u'.')
            s.insert(3, 1, u'0');
        else if (s[1] == u'.')
            s.insert(0, 1, u'0');
    }
    String r = s.substr(0, 2);
    if (s.size() > 3) r += s.substr(3, 2);
    return r;
}
