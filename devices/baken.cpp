/*
 * Works out from the clock which of 18 beacons sends on which of five bands, and picks the band to
 * listen on. The constructor fills the beacon table and the two pick lists; after that Abfrage is
 * meant to be called again and again. It reads the clock, fills CallAktuell, may move the band,
 * and lets Tune send the change. BandIndex and neuband hold the band wanted, aktband the one taken
 * as set, and the two can differ until the next Tune.
 */
#include "devices/baken.h"

#include "core/settings/setups.h"
#include "devices/link/cat_ss.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/registry_strings.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"

TBakenFkt* oBakenFkt = nullptr;

// The module has to start first; until then this throws instead of handing out a null object.
TBakenFkt& BakenFkt() {
    if (!oBakenFkt) throw std::logic_error("BakenFkt: the module devices.baken has not started");
    return *oBakenFkt;
}

namespace {

struct TBakenZeile {
    const char16_t *call, *land, *loc, *qth;
};
// The beacons in the order they send.
const TBakenZeile kBaken[18] = {
    {u"4U1UN", u"Vereinte Nationen", u"FN30AS", u"New York City"},
    {u"VE8AT", u"Kanada", u"EQ79AX", u"Eureka, Nunavut"},
    {u"W6WX", u"USA", u"CM97BD", u"Mt. Umunhum"},
    {u"KH6RS", u"Hawai", u"BL11AP", u"Maui"},
    {u"ZL6B", u"Neuseeland", u"RE78TW", u"Masterton"},
    {u"VK6RBP", u"Australien", u"OF87AV", u"Rolystone"},
    {u"JA2IGY", u"Japan", u"PM84JK", u"Mt. Asama"},
    {u"RR9O", u"Russland", u"NO14KX", u"Novosibirsk"},
    {u"VR2B", u"Hongkong", u"OL72BG", u"Hong Kong"},
    {u"4S7B", u"Sri Lanka", u"MJ96AA", u"Colombo"},
    {u"ZS6DN", u"Südafrika", u"KG44DC", u"Pretoria"},
    {u"5Z4B", u"Kenia", u"KI88MX", u"Kariobangi"},
    {u"4X6TU", u"Israel", u"KM72JB", u"Tel Aviv"},
    {u"OH2B", u"Finnland", u"KP20BM", u"Lohja"},
    {u"CS3B", u"Madeira", u"IM12OR", u"São Jorge"},
    {u"LU4AA", u"Argentinien", u"GF05TJ", u"Buenos Aires"},
    {u"OA4B", u"Peru", u"FH17MW", u"Lima"},
    {u"YV5B", u"Venezuela", u"FK60NJ", u"Caracas"},
};

// SetBandindex parses these texts and GetBandnummer compares the result exactly with kBandMHz, so
// both tables need the same values in the same order.
const char16_t* const kBaender[5] = {u"14,100", u"18,110", u"21,150", u"24,930", u"28,200"};
const double kBandMHz[5] = {14.1, 18.11, 21.15, 24.93, 28.2};

}  // namespace

TBakenFkt::TBakenFkt() : tsBaender(std::make_unique<TStringList>()), tsBaken(std::make_unique<TStringList>()) {
    InitArrBaken();
    // Sorted in a list of its own, because "alle" must stay at index 0 of tsBaken. An entry reads
    // "Israel  (4X6TU)", and the call is later cut out of the brackets. A position in tsBaken is
    // therefore no index into arrBaken.
    TStringList sortiert;
    sortiert.SetSorted(true);
    sortiert.SetCaseSensitive(false);
    for (Integer i = 1; i <= 18; ++i) sortiert.Add(arrBaken[i].Land + u"  (" + arrBaken[i].Call + u")");
    for (Integer i = 0; i < sortiert.Count(); ++i) tsBaken->Add(sortiert[i]);
    tsBaken->Insert(0, u"alle");
    BakenIndex = 0;
    for (const char16_t* b : kBaender) tsBaender->Add(b);
}

String TBakenFkt::RufzeichenOhneCat() const {
    String liste;
    // A result of 0 counts as no value, and the list is then empty.
    if (LeseRegistryString(u"KV", u"7", u"BakenRufzeichenOhneCat", liste) == 0) liste.clear();
    return liste;
}

// Index 0 of arrBaken is left out. Another call translates the countries anew and clears the heard
// levels, but leaves the pick list as it was built.
void TBakenFkt::InitArrBaken() {
    for (Integer i = 1; i <= 18; ++i) {
        const TBakenZeile& z = kBaken[i - 1];
        arrBaken[i].Call = z.call;
        arrBaken[i].Land = Uebersetze(z.land);
        arrBaken[i].Loc = z.loc;
        arrBaken[i].QTH = z.qth;
        arrBaken[i].Watt = {};
    }
}

void TBakenFkt::Reinit() {
    // Band 0 equals no band in the list, so the next Tune with a chosen band counts as a change
    // and sends.
    aktband = 0;
    for (TBake& b : arrBaken) b.Watt = {};
}

void TBakenFkt::Zeit(Integer& minute, Integer& sec) const {
    if (Uhr) {
        Uhr(minute, sec);
        return;
    }
    Byte h = 0, m = 0, s = 0;
    // The hour can be dropped: the slots repeat every three minutes, and 60 is a multiple of
    // three.
    Dates().TimeDiff(Dates().CurrentTime(), 0, h, m, s);
    minute = m;
    sec = s;
}

Integer TBakenFkt::Tageszeit() const {
    if (Uhr) {
        Integer m = 0, s = 0;
        Uhr(m, s);
        // With a clock of its own the value stays within one hour, 0 to 3599, which is enough to
        // notice that the second has changed.
        return m * 60 + s;
    }
    Byte h = 0, m = 0, s = 0;
    Dates().TimeDiff(Dates().CurrentTime(), 0, h, m, s);
    return (Integer(h) * 60 + m) * 60 + s;
}

void TBakenFkt::BakenReihenfolge(Integer minute, Integer sec) {
    if (sec < 0 || sec >= 60 || minute < 0) return;
    // The slot runs from 0 to 17. Minute 4, second 25 gives 1 * 6 + 2 = 8: VR2B, entry 9, on the
    // first band, and one entry earlier on each further band, down to ZL6B on the fifth.
    const Integer slot = (minute % 3) * 6 + sec / 10;
    // C++ keeps the sign in a modulo, so 18 is added before the second one: slot 0 on band 2 gives
    // -1, then 17, and so entry 18.
    for (Integer b = 1; b <= 5; ++b) CallAktuell[b] = arrBaken[((slot - (b - 1)) % 18 + 18) % 18 + 1].Call;
    naechsterCall = arrBaken[(slot + 1) % 18 + 1].Call;
}

Integer TBakenFkt::GetBandnummer() const {
    for (Integer i = 0; i < 5; ++i)
        if (aktband == kBandMHz[i]) return i + 1;
    return 0;
}

// Selects only; Tune does the sending. An index out of range, such as -1 from a picker without a
// selection, changes nothing.
void TBakenFkt::SetBandindex(Integer i) {
    if (i < 0 || i >= tsBaender->Count()) return;
    BandIndex = i;
    neuband = Strings().StrToFloat((*tsBaender)[i]);
}

String TBakenFkt::GetaktBake() const {
    if (BakenIndex < 0 || BakenIndex >= tsBaken->Count()) return String();
    return (*tsBaken)[BakenIndex];
}

void TBakenFkt::StartCat() {
    if (oCatSS && !oCatSS->isOpen()) {
        String hint;
        // The or keeps an earlier true when this attempt does not open the link.
        CatGeoeffnet = oCatSS->open_(hint, {}, true) || CatGeoeffnet;
    }
    aktband = 0;
}

// Without doabfrage nothing is sent but the band still counts as set, so that the display follows
// the slots without a transceiver.
void TBakenFkt::Tune(bool doabfrage) {
    if (aktband == neuband) return;
    if (doabfrage) {
        if (Tuner) Tuner(neuband, u"CW");
        else if (oCatSS) oCatSS->SendeFreqMode(neuband, u"CW");
    }
    aktband = neuband;
}

Integer TBakenFkt::Position(const String& call) const {
    if (call.empty()) return -1;
    for (Integer i = 1; i <= 18; ++i)
        if (arrBaken[i].Call == call) return i;
    return -1;
}

void TBakenFkt::Abfrage(bool doabfrage, bool autoweiter, bool& hoerbar, String& wartezeits) {
    NurUIThread("TBakenFkt.Abfrage");
    Integer minute = 0, sec = 0;
    Zeit(minute, sec);
    BakenReihenfolge(minute, sec);
    const Integer o = sec % 10;
    // Takes up a band picked since the last query; the second call further down takes up the band
    // that this query chooses.
    Tune(doabfrage);
    // The band moves on once in the last seconds of each three-minute cycle.
    const bool zyklusende = minute % 3 == 2 && sec >= 57 && sec <= 59;
    // The flag allows one step per cycle; queries in seconds 57, 58 and 59 would otherwise move on
    // three bands.
    if (BakenIndex == 0 && zyklusende && autoweiter && !weiterGemacht_) {
        SetBandindex(BandIndex >= tsBaender->Count() - 1 ? 0 : BandIndex + 1);
        weiterGemacht_ = true;
    }
    if (!zyklusende) weiterGemacht_ = false;
    hoerbar = true;
    bool gefunden = false;
    if (BakenIndex == 0) {
        if (o >= 7) aktWatt.clear();
    } else {
        const String eintrag = GetaktBake();
        for (Integer b = 1; b <= 5; ++b) {
            if (CallAktuell[b].empty() || eintrag.find(CallAktuell[b]) == String::npos) continue;
            SetBandindex(b - 1);
            // From second 7 the next band is set early, because the same beacon sends there in the
            // next slot. After the fifth band it goes back to the first.
            if (o >= 7) {
                SetBandindex(BandIndex >= tsBaender->Count() - 1 ? 0 : BandIndex + 1);
                aktWatt.clear();
            }
            gefunden = true;
            break;
        }
        if (!gefunden) {
            hoerbar = false;
            aktCall.clear();
            aktWatt.clear();
        }
    }
    Tune(doabfrage);
    if (BakenIndex == 0 || gefunden) {
        const Integer nr = GetBandnummer();
        const String call = nr > 0 ? CallAktuell[nr] : String();
        // Seconds 7 to 9 leave aktCall as it is. The window finds the level by searching for these
        // watt texts, so a change of wording has to be made there too.
        switch (o) {
            case 0: case 1: case 2: aktCall = call; aktWatt = u"100 W " + Uebersetze(u"Rufzeichen"); break;
            case 3: aktCall = call; aktWatt = u"100 W " + Uebersetze(u"Dauerstrich"); break;
            case 4: aktCall = call; aktWatt = u"10 W " + Uebersetze(u"Dauerstrich"); break;
            case 5: aktCall = call; aktWatt = u"1 W " + Uebersetze(u"Dauerstrich"); break;
            case 6: aktCall = call; aktWatt = u"0.1 W " + Uebersetze(u"Dauerstrich"); break;
            default: break;
        }
    }
    // The wait until the chosen beacon next sends on the band now set.
    wartezeits.clear();
    if (BakenIndex != 0) {
        const Integer nr = GetBandnummer();
        const Integer i = nr > 0 ? Position(CallAktuell[nr]) : -1;
        const Integer j = Position(Strings().strZwischen(GetaktBake(), u"(", u")", false));
        // On one band the beacons follow in table order. With entry 7 sending, entry 3 chosen and
        // o at 4, d is 18 - 4 = 14 and the wait 136 seconds. Equal positions give a full round of
        // 18 slots.
        const Integer d = j > i ? j - i : 18 - (i - j);
        const Integer secs = 10 * d - o;
        if (Setups().KV7Fkt(eKV7FktAllg))
            wartezeits = u"noch " + IntToStr(secs) + u" sec";
        else
            wartezeits = u" (noch " + IntToStr(secs / 60) + u" min " + (secs % 60 < 10 ? u"0" : u"") +
                         IntToStr(secs % 60) + u" s)";
    }
}
