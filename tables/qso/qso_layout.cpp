#include "tables/qso/qso_layout.h"
#include "tables/qso/zeilen_maske.h"

#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "core/settings/setups.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_fremdindex.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <bit>
#include <array>
#include <bitset>
#include <cstring>
#include <utility>

// Project defaults ----------------------------------------------------------------------------

Integer TQSOProjekt::GlobCNr2Feldindex(Integer nr) const {
    switch (DateiTyp()) {
    case 9: return nr;
    case 5: return GlobCNr2FeldindexN2000(nr);
    default: {
        const TLZuvuzev* ll = LogLayout();
        return ll != nullptr ? GlobCNr2FeldindexFremd(*ll, nr) : 0;
    }
    }
}

bool TQSOProjekt::FeldlisteHat(Integer nr) const {
    if (nr <= 0) return false;
    for (const TQSOLBFeld& f : Feldliste())
        if (f.Wert == nr) return true;
    return false;
}

void TQSOProjekt::FeldlisteNummern(std::bitset<256>& nummern) const {
    nummern.reset();
    for (const TQSOLBFeld& f : Feldliste())
        if (f.Wert > 0) nummern.set(static_cast<size_t>(f.Wert));
}

String TQSOProjekt::GlobCNr2Feldname(Integer nr) const {
    static const char16_t* const fest[] = {
        nullptr, u"QSO_DATE", u"CALL", u"DXCC_PFX", u"CQZ", u"CONT", u"GRIDSQUARE", u"DOK", u"STATE", u"CNTY",
        u"IOTA", u"WAE", u"QSL_RCVD", u"QSL_SENT", u"MC", u"BC", u"MODE", u"Band", u"FREQ", u"NAME", u"QTH",
        u"ITUZ", nullptr, u"EXCALL", u"DIG", u"AGCW", u"MF", u"CALLCOMMENT", u"TIME_ON", u"COMMENT",
        u"RST_SENT", u"RST_RCVD", u"TX_PWR", u"MY_ANT", u"MY_TRX", u"SAT_NAME", u"QSL_VIA", u"TIME_OFF",
        u"SPECIAL", nullptr, nullptr, u"FREQ_RX", u"MY_GRIDSQUARE", nullptr, u"TIME_ON", u"WKD", u"LogCheck",
        u"SEL", u"RSTWKD", nullptr, u"CNTY", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        u"CALLNOTIZ", nullptr, nullptr, u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"NOTES", nullptr, nullptr,
        u"LDK", u"ENDORSED", u"CONFIRMED", u"NOTCONFIRMED", nullptr, nullptr, u"L7", u"L8", u"L9", u"L10",
        nullptr, nullptr, nullptr, nullptr, u"DatumESC",
    };
    constexpr Integer anzFest = static_cast<Integer>(sizeof fest / sizeof fest[0]);
    if (nr <= 0 || nr > 100) return String();
    if ((nr >= 51 && nr <= 56) || (nr >= 79 && nr <= 82)) return ZusatzfeldName(nr);
    if (nr < anzFest && fest[nr] != nullptr) return fest[nr];
    for (const TQSOLBFeld& f : Feldliste())
        if (f.Wert == nr) return f.intern != 1 ? f.FeldName : String();
    return String();
}

const DBFeld* TQSOProjekt::DBBlock() const {
    const TLZuvuzev* ll = LogLayout();
    return ll != nullptr ? ll->DBBlock : nullptr;
}

Char TQSOProjekt::Trennz() const {
    const TLZuvuzev* ll = LogLayout();
    return ll != nullptr ? static_cast<Char>(static_cast<unsigned char>(ll->Trennz)) : u';';
}

Integer TQSOProjekt::LBIndexe() const {
    const TLZuvuzev* ll = LogLayout();
    return ll != nullptr ? ll->LBIndexe : 50;
}

Integer TQSOProjekt::QSOIndexe() const {
    const TLZuvuzev* ll = LogLayout();
    return ll != nullptr ? ll->QSOIndexe : LBIndexe();
}

String QSOLayoutSpalte(const TQSOProjekt& projekt, Integer i) {
    const DBFeld* b = projekt.DBBlock();
    if (b == nullptr || i < 1 || i > 52) return String();
    String n = Strings().trim(AnsiToString(b[i - 1].s.view()));
    for (Char& c : n)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_')) c = u'_';
    if (!n.empty() && n[0] >= u'0' && n[0] <= u'9') n.insert(n.begin(), u'F');
    const String gross = Strings().AnsiUpperCase(n);
    for (const char16_t* eigen : {u"HROWID", u"AUTORE", u"REC", u"RECSIZE"})
        if (gross == eigen) return String();
    return n;
}

Integer TQSOProjekt::GlobCNr2KeyNr_neu(Integer nr, bool award) const {
    if (DateiTyp() != 9) return 4;
    Integer k = 4;
    Integer platz = 0;
    for (const TQSOLBFeld& f : Feldliste()) {
        ++platz;
        if (f.keylen == 0 || f.Wert == 0) continue;
        // Without the award switch the award entries (48 to 50) have no key, as in the sort
        // keys of every table but the award lists 11 to 13.
        if (!award && platz >= 48 && platz <= 50) continue;
        ++k;
        if (f.Wert == nr) return k;
    }
    return -1;
}

// Names ---------------------------------------------------------------------------------------

String GetDatName(enumQSO was) {
    switch (was) {
    case eQSOLKV3: return u"LB6";
    case eQSOQKV3: return u"QSO";
    case eQSOLA2000: return u"LB99";
    case eQSOLDXAW: return u"LBDXCCAW";
    case eQSOLUndo: return u"LBUNDO";
    case eQSOQA2000: return u"HQSO2000";
    case eQSOQSLviaKv2: return u"KVQSLVIA";
    case eQSOLogNotiz: return u"KVLNOTE";
    case eQSOQKv3_2: return u"QO2";
    default: return String();
    }
}

enumQSO getEnumQSO(const TQSOProjekt& projekt, enumLbWas was) {
    const bool alt = projekt.ZuvuzevProgramm() == u"KORVANE";
    switch (was) {
    // The logbook's own views: the list, its export, the second list, the copy, the QSL entry and
    // the labels.
    case eLbLog:
    case eLbExpLog:
    case eLbLog2:
    case eLbLogLCS:
    case eLbQsoEing:
    case eLbLabelLog: return alt ? eQSOLA2000 : eQSOLKV3;
    case eLbQSO2:
    case eLbExpQSO2: return eQSOQKv3_2;
    case eLbFiGesamt: return eQSOLKV3;
    case eLbFiVorauswahl: return eQSODipVorauswahl;
    case eLbFiAuswahl: return eQSODipAuswahl;
    case eLbFiEingereicht: return eQSODipEingereicht;
    case eLbFiBestaetigt: return eQSODipBestaetigt;
    case eLbFiGesperrt: return eQSODipGesperrt;
    case eLbDXAW: return eQSOLDXAW;
    case eLbUndo: return eQSOLUndo;
    default: return alt ? eQSOQA2000 : eQSOQKV3;
    }
}

String QSOTabellenName(enumQSO was, Integer projektNr) {
    const ToStrings& st = Strings();
    switch (was) {
    case eQSOLKV3: case eQSOLKv3_2: return u"LB6" + st.NullStr(projektNr, 5);
    case eQSOQKV3: return u"QSO" + st.NullStr(projektNr, 5);
    case eQSOQKv3_2: return u"QO2" + st.NullStr(projektNr, 5);
    case eQSODipVorauswahl: return u"D" + st.NullStr(projektNr, 6) + u"V";
    case eQSODipAuswahl: return u"D" + st.NullStr(projektNr, 6) + u"A";
    case eQSODipEingereicht: return u"D" + st.NullStr(projektNr, 6) + u"E";
    case eQSODipBestaetigt: return u"D" + st.NullStr(projektNr, 6) + u"B";
    case eQSODipGesperrt: return u"D" + st.NullStr(projektNr, 6) + u"G";
    case eQSOQA2000: return u"HQSO20000001";
    default: return GetDatName(was);
    }
}

// Columns and keys ----------------------------------------------------------------------------

namespace {

bool istQSORecTabelle(enumQSO was) {
    switch (was) {
    case eQSOLKV3: case eQSOQKV3: case eQSOLKv3_2: case eQSOQKv3_2: case eQSODipVorauswahl: case eQSODipAuswahl:
    case eQSODipEingereicht: case eQSODipBestaetigt: case eQSODipGesperrt:
        return true;
    default: return false;
    }
}

bool mitAwardFeldern(enumQSO was) {
    return was == eQSODipEingereicht || was == eQSODipBestaetigt || was == eQSODipGesperrt;
}

bool istAwardFeld(Integer nr) { return nr >= 70 && nr <= 72; }

// The field-list entries 1 to 55 that have a key width, with their place in the list.
struct TKeyFeld {
    Integer platz;
    Byte nr;
    Byte keylen;
};
std::vector<TKeyFeld> keyFelder(const TQSOProjekt& p) {
    std::vector<TKeyFeld> r;
    const auto& fl = p.Feldliste();
    for (size_t i = 0; i < fl.size() && i < 55; ++i)
        if (fl[i].keylen != 0 && fl[i].Wert != 0) r.push_back({static_cast<Integer>(i + 1), fl[i].Wert, fl[i].keylen});
    return r;
}

// The indexed columns of a format 9 table in list order.
std::vector<TKeyFeld> indexSpalten(const TQSOProjekt& p, enumQSO was) {
    std::vector<TKeyFeld> r;
    for (const TKeyFeld& k : keyFelder(p)) {
        if (istAwardFeld(k.nr) && !mitAwardFeldern(was)) continue;
        if (p.GlobCNr2Feldname(k.nr).empty()) continue;
        r.push_back(k);
    }
    return r;
}

// The sort items of a positional logbook as column names: the column definitions from the
// first up to the first empty one (each name once).
std::vector<String> sortSpalten(const TQSOProjekt& p) {
    std::vector<String> r;
    if (p.ZuvuzevProgramm() == u"KORVANE") return {u"Datum", u"Call", u"DOK", u"DXCC"};
    const DBFeld* b = p.DBBlock();
    if (b == nullptr) return r;
    for (Integer i = 1; i <= 52; ++i) {
        if (Strings().trim(AnsiToString(b[i - 1].s.view())).empty()) break;
        String n = QSOLayoutSpalte(p, i);
        if (!n.empty() && std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
    }
    return r;
}

bool qsoSchluesselListe(enumQSO was) { return was == eQSOQKV3 || was == eQSOQKv3_2; }

}  // namespace

const Byte* QSOSchluesselListe(const TQSOProjekt& projekt, enumQSO was) {
    const TLZuvuzev* ll = projekt.LogLayout();
    if (ll == nullptr) return nullptr;
    return qsoSchluesselListe(was) ? ll->_QSOSchluessel : ll->_LBSchluessel;
}

namespace {

// The positions (1 to 52) of the sort items of a positional layout with a non-empty text: the
// four fixed items of an old-format logbook, else the column definitions up to the first empty
// one.
std::vector<Byte> sortPositionen(const TQSOProjekt& p, const TLZuvuzev& ll) {
    std::vector<Byte> r;
    if (p.ZuvuzevProgramm() == u"KORVANE") return {1, 2, 3, 4};
    for (Byte i = 1; i <= 52; ++i) {
        if (Strings().trim(AnsiToString(ll.DBBlock[i - 1].s.view())).empty()) break;
        r.push_back(i);
    }
    return r;
}

// Rebuilds a key list from the sort items; the count is the record-number key plus one per
// entry. Entries beyond the sort items (keys added on demand by name) keep their place behind
// them, so that key numbers handed out earlier stay valid.
std::int32_t neuZaehlen(const TQSOProjekt& p, const TLZuvuzev& ll, Byte* liste) {
    std::vector<Byte> alt(liste, liste + 52);
    std::fill(liste, liste + 52, Byte{0});
    std::int32_t anz = 1;
    Integer frei = 0;
    auto eintragen = [&](Byte pos) {
        if (frei >= 52 || std::find(liste, liste + frei, pos) != liste + frei) return;
        liste[frei++] = pos;
        ++anz;
    };
    const std::vector<Byte> items = sortPositionen(p, ll);
    for (Byte pos : items) eintragen(pos);
    for (Byte pos : alt) {
        if (pos == 0) break;
        if (pos <= 52 && std::find(items.begin(), items.end(), pos) == items.end()) eintragen(pos);
    }
    return anz;
}

}  // namespace

void QSOLayoutNormalisieren(TQSOProjekt& projekt, enumQSO was) {
    const TLZuvuzev* alt = projekt.LogLayout();
    if (alt == nullptr) return;
    TLZuvuzev ll = *alt;
    switch (was) {
    case eQSOLKV3:
        if (ll.LBIndexe == 0) ll.LBIndexe = 1;
        if (ll.DateiTyp == 9) ll.LBIndexe = 36;
        else if (ll.DateiTyp == 0 || ll.DateiTyp == 6) {
            ll.LBIndexe = 50;
            ll.DateiTyp = 6;
        }
        if (ll.DateiTyp != 5 && ll.DateiTyp != 6 && ll.DateiTyp != 9) ll.LBIndexe = neuZaehlen(projekt, ll, ll._LBSchluessel);
        break;
    case eQSOQKV3: case eQSOQKv3_2:
        if (ll.QSOIndexe == 0 || ll.QSOIndexe > 100) ll.QSOIndexe = 1;
        if (ll.DateiTyp == 9) ll.QSOIndexe = 36;
        else if (ll.DateiTyp == 0 || ll.DateiTyp == 6) {
            ll.LBIndexe = 50;
            ll.DateiTyp = 6;
        }
        if (ll.DateiTyp != 5 && ll.DateiTyp != 6 && ll.DateiTyp != 9) ll.QSOIndexe = neuZaehlen(projekt, ll, ll._QSOSchluessel);
        break;
    case eQSOLKv3_2: case eQSODipVorauswahl: case eQSODipAuswahl: case eQSODipEingereicht: case eQSODipBestaetigt:
    case eQSODipGesperrt:
        if (ll.LBIndexe == 0) ll.LBIndexe = 1;
        if (ll.DateiTyp == 9) ll.LBIndexe = 36;
        break;
    default: return;
    }
    if (ll.DateiTyp != alt->DateiTyp || ll.LBIndexe != alt->LBIndexe || ll.QSOIndexe != alt->QSOIndexe ||
        std::memcmp(ll._LBSchluessel, alt->_LBSchluessel, 52) != 0 ||
        std::memcmp(ll._QSOSchluessel, alt->_QSOSchluessel, 52) != 0)
        projekt.setLogLayout(ll);
}

Integer QSOAnzahlKeys(const TQSOProjekt& projekt, enumQSO was) {
    if (projekt.DateiTyp() == 9) return mitAwardFeldern(was) ? 39 : 36;
    return std::max<Integer>(qsoSchluesselListe(was) ? projekt.QSOIndexe() : projekt.LBIndexe(), 1);
}

std::vector<String> QSOSpalten(const TQSOProjekt& projekt, enumQSO was) {
    std::vector<String> s;
    switch (was) {
    case eQSOLDXAW: case eQSOLUndo:
        return {u"QSLc:string[1]:KEY", u"QSO_DATE:string:KEY", u"DXCC_PFX:string:KEY", u"DOK:string:KEY",
                u"MODEc:string[1]:KEY", u"BC:string:KEY", u"autore:longint:KEY", u"QSL_RCVD:string",
                u"MODE:string", u"Rec:BLOB:"};
    case eQSOLA2000: case eQSOQA2000: return {u"amDatum:longint:KEY", u"amUTCf:longint:KEY", u"Rec:BLOB:"};
    case eQSOQSLviaKv2: return {u"qvCall:string:KEY", u"qvDatum:longint:KEY", u"qvZeit:longint:KEY", u"Rec:BLOB:"};
    case eQSOLogNotiz:
        return {u"lnCall:string:KEY", u"lnDate:longint:KEY", u"lnTime:longint:KEY", u"lnLogB:string:KEY", u"Rec:BLOB:"};
    default: break;
    }
    if (!istQSORecTabelle(was)) return s;
    if (projekt.DateiTyp() == 9) {
        std::vector<String> namen;
        for (const TKeyFeld& k : indexSpalten(projekt, was)) namen.push_back(projekt.GlobCNr2Feldname(k.nr));
        for (Integer nr : {44, 12, 19, 18, 16, 13, 29, 15, 14}) {
            String n = projekt.GlobCNr2Feldname(nr);
            if (std::find(namen.begin(), namen.end(), n) == namen.end()) namen.push_back(n);
        }
        for (const String& n : namen) s.push_back(n + u":string:KEY");
    } else if (projekt.DateiTyp() == 6) {
        for (Integer i = 1; i <= projekt.LBIndexe(); ++i) s.push_back(u"Fe" + Strings().Str(i, 0) + u":string:KEY");
    } else {
        for (const String& n : sortSpalten(projekt)) s.push_back(n + u":string:KEY");
    }
    s.push_back(u"autore:longint:KEY");
    s.push_back(u"Rec:BLOB:");
    return s;
}

ToKeys QSOSortKeys(const TQSOProjekt& projekt, enumQSO was, bool isam) {
    ToKeys k;
    auto name = [&](Integer nr) { return projekt.GlobCNr2Feldname(nr); };
    auto liste = [&](std::initializer_list<Integer> nrn) {
        String r;
        for (Integer n : nrn) r += (r.empty() ? String() : String(u",")) + name(n);
        return r;
    };
    switch (was) {
    case eQSOLDXAW: case eQSOLUndo:
        k.add(5, false, u"autore");
        k.add(13, true, name(3) + u",QSLc," + name(15) + u",MODEc," + name(1));
        k.add(13, true, name(3) + u",QSLc,MODEc," + name(15) + u"," + name(1));
        return k;
    case eQSOLA2000: case eQSOQA2000: {
        static const Byte laengen[] = {8, 22, 18, 16, 1, 16, 4, 8, 8, 4, 4, 13, 13, 18, 15, 8};
        for (size_t i = 0; i < 16; ++i) k.add(laengen[i], i != 1, i == 0 ? String(u"amDatum,amUTCf") : String());
        return k;
    }
    case eQSOQSLviaKv2: k.add(22, false, u"qvCall,qvDatum,qvZeit"); return k;
    case eQSOLogNotiz:
        k.add(27, false, u"lnLogB,lnDate,lnTime");
        k.add(22, false, u"lnCall,lnDate,lnTime");
        return k;
    default: break;
    }
    if (!istQSORecTabelle(was)) return k;
    const bool autokey = was == eQSOLKV3 || was == eQSOLKv3_2;
    if (projekt.DateiTyp() == 9) {
        const Integer n = QSOAnzahlKeys(projekt, was);
        k.add(5, false, autokey ? u"autore AUTOKEY" : u"autore");
        k.add(13, true, liste({3, 12, 15, 16, 1}));
        k.add(13, true, liste({3, 12, 16, 15, 1}));
        k.add(15, true, liste({7, 12, 15, 16, 1}));
        for (const TKeyFeld& f : keyFelder(projekt)) {
            if (k.MaxIndex >= n) break;
            if (!isam && f.platz >= 48 && f.platz <= 50 && !mitAwardFeldern(was)) continue;
            if (f.nr == 1) k.add(8, true, liste({1, 44}));
            else if (f.nr == 83) k.add(8, true, liste({83, 44}));
            else if (istAwardFeld(f.nr) && mitAwardFeldern(was)) k.add(9, true, name(f.nr) + u",autore");
            else k.add(static_cast<Byte>(std::min(f.keylen + 8, 255)), true, name(f.nr) + u"," + liste({1, 44}));
        }
        return k;
    }
    k.add(5, false, u"autore AUTOKEY");
    if (projekt.DateiTyp() == 6) {
        if (!isam)
            for (Integer i = 1; i <= projekt.LBIndexe(); ++i) k.add(20, true, u"Fe" + Strings().Str(i, 0));
        return k;
    }
    // Key k (2 to n, at most 53) orders by the column definition at place k-1 of the key list.
    const Byte* kl = QSOSchluesselListe(projekt, was);
    const DBFeld* b = projekt.DBBlock();
    if (kl == nullptr || b == nullptr) return k;
    const std::vector<String> spalten = sortSpalten(projekt);
    const Integer n = std::min<Integer>(QSOAnzahlKeys(projekt, was), 53);
    for (Integer platz = 1; platz < n && platz <= 52; ++platz) {
        const Byte c = kl[platz - 1];
        if (c == 0 || c > 52) break;
        String sp = QSOLayoutSpalte(projekt, c);
        // A definition behind the first empty one has no column: the key keeps its number.
        if (std::find(spalten.begin(), spalten.end(), sp) == spalten.end()) sp.clear();
        k.add(static_cast<Byte>(std::clamp<Integer>(b[c - 1].anz, 1, 36)), true, sp);
    }
    return k;
}

// Row values ----------------------------------------------------------------------------------

namespace {

String callBasis(const String& call) {
    const auto& r = ReferenzHooks();
    return r.CallAusCall ? r.CallAusCall(call) : Strings().trim(call);
}

String ohneDoppelpunkt(String s) {
    s.erase(std::remove(s.begin(), s.end(), u':'), s.end());
    return s;
}

String datumSQL(const String& s) {
    if (s.empty()) return String();
    return Dates().DMY2YMD(Dates().DatumDeutsch(s));
}

String zahlText(Integer i) { return Strings().Str(i, 0); }

}  // namespace

std::vector<TQSOZellwert> QSOZeilenwerte(const TQSOProjekt& projekt, enumQSO was, const void* rec) {
    std::vector<TQSOZellwert> w;
    auto setze = [&](const String& name, const String& wert) { w.push_back({0, name, wert}); };
    switch (QSORecArt(was)) {
    case enumQSORecArt::eQSLvia: {
        const auto& r = *static_cast<const TQSLvia*>(rec);
        setze(u"qvDatum", zahlText(r.qvDatum));
        setze(u"qvZeit", zahlText(r.qvZeit));
        setze(u"qvCall", AnsiToString(r.qvCall.view()));
        return w;
    }
    case enumQSORecArt::eLogNotiz: {
        const auto& r = *static_cast<const TLogNotiz*>(rec);
        setze(u"lnDate", zahlText(r.lnDate));
        setze(u"lnTime", zahlText(r.lnTime));
        setze(u"lnLogB", zahlText(r.lnLogB));
        setze(u"lnCall", AnsiToString(r.lnCall.view()));
        return w;
    }
    case enumQSORecArt::eN2000: {
        const auto& r = *static_cast<const TZuvUzevN2000*>(rec);
        setze(u"amUTCf", zahlText(r.amUTCf));
        setze(u"amDatum", zahlText(r.amDatum));
        return w;
    }
    case enumQSORecArt::eZuvuzev: break;
    default: return w;
    }

    auto& r = *const_cast<TZuvuzevTs*>(static_cast<const TZuvuzevTs*>(rec));
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff f(&projekt, r, leer);
    const Integer laenge = r.LBLaenge;
    const String recSize = zahlText(ZuvuzevKopf + std::clamp<Integer>(laenge, 0, LBGroesse));

    if (was == eQSOLDXAW || was == eQSOLUndo) {
        String qslr = f.LbGet(12);
        String zeichen = projekt.DXCCSetupQSLr();
        bool best = !zeichen.empty() && qslr.find_first_of(zeichen) != String::npos;
        setze(u"QSLc", best ? String(u"J") : String());
        setze(u"QSL_RCVD", qslr);
        setze(u"QSO_DATE", f.LbGet(1));
        setze(u"DXCC_PFX", f.LbGet(3));
        setze(u"DOK", f.LbGet(7));
        setze(u"MODEc", String(1, ToModi::DXAwMode2Char(Modi().GetModeCodeAward(f.LbGet(16), true))));
        setze(u"BC", f.LbGet(15));
        setze(u"MODE", f.LbGet(16));
    } else if (projekt.DateiTyp() == 9) {
        Integer pos = 2;  // 1 is hrowID
        for (const TKeyFeld& k : indexSpalten(projekt, was)) {
            String t = f.LbGet(k.nr);
            if (k.nr == 1) t = datumSQL(t);
            else if (k.nr == 2) t = callBasis(t);
            else if (k.nr == 28 || k.nr == 44) t = ohneDoppelpunkt(t);
            w.push_back({pos++, String(), t});
        }
        String t28 = f.LbGet(28);
        String zeit = ohneDoppelpunkt(t28);
        setze(u"TIME_ON", zeit == u"00" ? String() : zeit);
        const std::pair<const char16_t*, Integer> texte[] = {{u"QSL_RCVD", 12}, {u"NAME", 19}, {u"FREQ", 18},
                                                             {u"MODE", 16},     {u"QSL_SENT", 13}, {u"COMMENT", 29},
                                                             {u"BC", 15},       {u"MC", 14}};
        for (const auto& [n, nr] : texte) setze(n, f.LbGet(nr));
        setze(projekt.GlobCNr2Feldname(47), f.LbGet(20));
        if (!projekt.SWLMode()) setze(projekt.GlobCNr2Feldname(45), f.LbGet(2));
        String t = t28 == u":" || t28 == u"::00" ? String() : t28;
        setze(u"DatumESC", Dates().GetDatumESC(f.LbGet(1), t));
    } else if (projekt.DateiTyp() != 6) {
        // Positional layouts: each column of a column definition receives that field's text
        // (formats 1 and 3 too, so that their keys order by the field texts).
        // A separated line is cut into its values once for all columns.
        const Byte typ = projekt.DateiTyp();
        const bool getrennt = typ == 2 || typ == 7 || (typ >= 14 && typ <= 16);
        const std::vector<String> teile =
            getrennt ? LBFelderLesenGetrennt(r, projekt.Trennz(), typ == 2) : std::vector<String>();
        const DBFeld* b = projekt.DBBlock();
        for (Integer i = 1; i <= 52; ++i) {
            if (b != nullptr && b[i - 1].s.empty()) continue;
            String n = QSOLayoutSpalte(projekt, i);
            if (n.empty()) continue;
            if (getrennt)
                setze(n, static_cast<size_t>(i) <= teile.size() ? teile[static_cast<size_t>(i) - 1] : String());
            else
                setze(n, f.Zuvuzev_GetQSOStr(i));
        }
    } else {
        for (Integer g = 1; g <= projekt.LBIndexe(); ++g) {
            String t = LBFeldLesen6(r, g);
            if (t.size() == 10 && t[2] == u'.' && t[5] == u'.') t = Dates().DMY2YMD(t);
            setze(u"Fe" + zahlText(g), t);
        }
    }
    setze(u"RecSize", recSize);
    setze(u"autore", zahlText(r.autore));
    return w;
}

namespace {

// The column positions of a format 9 QSO table in its column set, found once per column set.
void plan9(const TQSOProjekt& projekt, enumQSO was, const TSqliteFelder& felder, TQSOZeilenPlan& plan) {
    // A plan made for a positional layout (its definitions kept) is made anew.
    if (plan.felder != &felder || plan.projekt != &projekt || plan.anzahl != felder.MaxIndex || !plan.block.empty()) {
        plan = TQSOZeilenPlan{};
        auto pos = [&](const String& n) { return static_cast<Byte>(std::clamp<Integer>(felder.IndexOf(n), 0, 255)); };
        Integer p = 2;  // 1 is hrowID
        for (const TKeyFeld& k : indexSpalten(projekt, was)) {
            if (p <= 255) plan.index.emplace_back(static_cast<Byte>(p), k.nr);
            ++p;
        }
        for (Integer nr : {12, 19, 18, 16, 13, 29, 15, 14}) plan.texte.emplace_back(pos(projekt.GlobCNr2Feldname(nr)), static_cast<Byte>(nr));
        plan.timeOn = pos(u"TIME_ON");
        plan.sel = pos(projekt.GlobCNr2Feldname(47));
        plan.wkd = pos(projekt.GlobCNr2Feldname(45));
        plan.esc = pos(u"DatumESC");
        plan.recSize = pos(u"RecSize");
        plan.autore = pos(u"autore");
        plan.felder = &felder;
        plan.projekt = &projekt;
        plan.anzahl = felder.MaxIndex;
    }
}

// The stored texts of a format 9 image by global field number, as LBFelderLesen9 reads them, for
// the numbers met (`da`); the others read empty. Only the entries of the numbers met are set, so
// that a change does not clear a table of 256 texts per image. The entries from `offenAb` on
// (a tail alike in both images of a change) are read only when a number not met is asked for.
struct TBlockTexte {
    mutable std::bitset<256> da;
    mutable std::array<const char*, 256> text;
    mutable std::array<Word, 256> laenge;
    const Byte* lb = nullptr;
    // The numbers of the entries in front of `vorneBis` (a start alike in both images of a
    // change), whose texts are read when one of them is asked for.
    std::bitset<256> vorne;
    mutable Integer vorneBis = 0;
    mutable Integer offenAb = -1, offenBis = 0;  // -1: nothing left to read

    std::string_view operator[](size_t nr) const {
        if (!da[nr]) {
            if (vorneBis > 0 && vorne[nr]) liesVorne();
            else if (offenAb >= 0 && !vorne[nr]) liesRest();
        }
        return da[nr] ? std::string_view(text[nr], laenge[nr]) : std::string_view();
    }
    void setze(size_t nr, const Byte* t, Integer l) const {
        da.set(nr);
        text[nr] = reinterpret_cast<const char*>(t);
        laenge[nr] = static_cast<Word>(l);
    }
    // The entry at q: false when the block ends there (a length below 2 or beyond the block);
    // else its number's first text is kept and q moves on.
    bool schritt(Integer& q, Integer bis, std::bitset<256>& g, std::array<Byte, 512>* spaet, size_t* anzahl) const {
        if (q >= bis) return false;
        const Integer l = lb[q];
        if (l < 2 || q + l > bis) return false;
        const Byte nr = lb[q + 1];
        if (nr != 0 && !g[nr]) {
            g.set(nr);
            setze(nr, lb + q + 2, l - 2);
            if (spaet) (*spaet)[(*anzahl)++] = nr;
        }
        q += l;
        return true;
    }

private:
    void liesVorne() const {
        const Integer bis = vorneBis;
        vorneBis = 0;
        Integer q = 0;
        std::bitset<256> g;
        while (schritt(q, bis, g, nullptr, nullptr)) {
        }
    }
    void liesRest() const {
        Integer q = offenAb;
        std::bitset<256> g = da | vorne;
        offenAb = -1;
        while (schritt(q, offenBis, g, nullptr, nullptr)) {
        }
    }
};

// The stored texts of the fields of two format 9 images, each as LBFelderLesen9 reads it (`wa` and
// `wn` come empty), and in `anders` the numbers whose texts differ. The entries in front of the
// first byte in which the blocks differ are alike and looked at once for both; from there both
// blocks are walked side by side until what is left of them is the same bytes, whose entries then
// give both the same texts and are read only when asked for.
void felderLesen9(const TZuvuzevTs& alt, const TZuvuzevTs& neu, TBlockTexte& wa, TBlockTexte& wn, std::bitset<256>& anders) {
    auto genutzt = [](const TZuvuzevTs& r) {
        const Integer l = r.LBLaenge;  // packed member: copied before it is bound
        return std::clamp<Integer>(l, 0, LBGroesse);
    };
    const Integer la = genutzt(alt), ln = genutzt(neu);
    wa.lb = alt.LB;
    wn.lb = neu.LB;
    // The first byte in which the used blocks differ (or the end of the shorter one).
    const Integer m = std::min(la, ln);
    Integer d = 0;
    for (std::uint64_t x, y; d + 8 <= m; d += 8) {
        std::memcpy(&x, alt.LB + d, 8);
        std::memcpy(&y, neu.LB + d, 8);
        if (x != y) break;
    }
    while (d < m && alt.LB[d] == neu.LB[d]) ++d;
    std::bitset<256> gesehen;  // the first entry of a number counts
    Integer p = 0;
    // An entry ending before that byte holds the same bytes in both blocks: its number is noted,
    // its text read when asked for.
    while (p < m) {
        const Integer l = alt.LB[p];
        if (l < 2 || p + l > d) break;
        gesehen.set(alt.LB[p + 1]);
        p += l;
    }
    gesehen.reset(0);
    wa.vorne = wn.vorne = gesehen;
    wa.vorneBis = wn.vorneBis = p;
    // From where the blocks part, both side by side; a number first met there may differ.
    std::array<Byte, 512> spaet;
    size_t anzahl = 0;
    std::bitset<256> ga = gesehen, gn = gesehen;
    Integer qa = p, qn = p;
    bool weiterA = true, weiterN = true;
    while (weiterA && weiterN) {
        const Integer ra = la - qa, rn = ln - qn;
        if (ra == rn && std::memcmp(alt.LB + qa, neu.LB + qn, static_cast<size_t>(ra)) == 0) {
            // The same bytes are left in both: with the same numbers met so far, their entries
            // give both blocks the same texts.
            if (ga == gn) {
                if (ra > 0) {
                    wa.offenAb = qa, wa.offenBis = la;
                    wn.offenAb = qn, wn.offenBis = ln;
                }
                weiterA = weiterN = false;
            }
            break;
        }
        if (ra >= rn) weiterA = wa.schritt(qa, la, ga, &spaet, &anzahl);
        if (rn >= ra) weiterN = wn.schritt(qn, ln, gn, &spaet, &anzahl);
    }
    while (weiterA && wa.schritt(qa, la, ga, &spaet, &anzahl)) {
    }
    while (weiterN && wn.schritt(qn, ln, gn, &spaet, &anzahl)) {
    }
    for (size_t i = 0; i < anzahl; ++i) anders[spaet[i]] = wa[spaet[i]] != wn[spaet[i]];
}

// The fields LbGet derives the value of field nr from, for a field QSOZeileFuellen9 does not take
// from the list (call: the call-book fields), as far as they are stored in the image.
template <class F>
void abgeleitetAus(Byte nr, F&& quelle) {
    switch (nr) {
    case 28: quelle(44); break;
    case 17: case 15: quelle(18); break;
    case 40: quelle(41); break;
    case 14: quelle(16); break;
    case 50: quelle(8); quelle(9); break;
    default:
        if ((nr >= 23 && nr <= 27) || (nr >= 51 && nr <= 56) || (nr >= 79 && nr <= 82)) quelle(2);
        break;
    }
}

// The kinds of value a write of QSOZeileFuellen9 takes.
enum class Art : Byte { Index, Zeit, Text, Esc, Groesse };

// The writes of QSOZeileFuellen9 in its order (a column named twice ends with its last one) and
// the last write of each column in column order, made once per plan and SWL mode.
const std::vector<TQSOZeilenPlan::TSchreiben>& schreibListe9(const TQSOProjekt& projekt, TQSOZeilenPlan& plan) {
    const signed char swl = projekt.SWLMode() ? 1 : 0;
    if (plan.schreibenSWL == swl) return plan.schreiben;
    plan.schreiben.clear();
    plan.letzteSchreiben.clear();
    auto neu = [&](Byte pos, Art art, Byte nr) {
        if (pos != 0) plan.schreiben.push_back({pos, static_cast<Byte>(art), nr});
    };
    for (const auto& [pos, nr] : plan.index) neu(pos, Art::Index, nr);
    neu(plan.timeOn, Art::Zeit, 28);
    for (const auto& [pos, nr] : plan.texte) neu(pos, Art::Text, nr);
    neu(plan.sel, Art::Text, 20);
    if (swl == 0) neu(plan.wkd, Art::Text, 2);
    neu(plan.esc, Art::Esc, 1);
    neu(plan.recSize, Art::Groesse, 0);
    std::array<Integer, 256> letzter;
    letzter.fill(-1);
    for (size_t i = 0; i < plan.schreiben.size(); ++i) letzter[plan.schreiben[i].pos] = static_cast<Integer>(i);
    for (const Integer i : letzter)
        if (i >= 0) plan.letzteSchreiben.push_back(static_cast<Word>(i));  // positions ascend with the array
    constexpr Word kein = TQSOZeilenPlan::kKeinSchreiben;
    plan.ersteSchreiben.assign(256, kein);
    plan.letztesSchreiben.assign(256, kein);
    plan.naechstesSchreiben.assign(plan.schreiben.size(), kein);
    plan.quellen.assign(256, std::array<std::uint64_t, 4>{});
    for (size_t i = plan.schreiben.size(); i-- > 0;) {
        const TQSOZeilenPlan::TSchreiben& e = plan.schreiben[i];
        plan.naechstesSchreiben[i] = plan.ersteSchreiben[e.pos];
        plan.ersteSchreiben[e.pos] = static_cast<Word>(i);
        if (plan.letztesSchreiben[e.pos] == kein) plan.letztesSchreiben[e.pos] = static_cast<Word>(i);
        auto quelle = [&](Byte nr) { plan.quellen[nr][e.pos / 64] |= std::uint64_t{1} << (e.pos % 64); };
        switch (static_cast<Art>(e.art)) {
        case Art::Index: case Art::Text:
            if (e.nr != 28) quelle(e.nr);  // a field of the list: its own text
            abgeleitetAus(e.nr, quelle);
            break;
        case Art::Zeit: quelle(44); break;
        case Art::Esc: quelle(1); quelle(44); break;
        case Art::Groesse: break;  // the length of the block, not a field
        }
    }
    plan.schreibenSWL = swl;
    return plan.schreiben;
}

}  // namespace

bool QSOZeileFuellen9(const TQSOProjekt& projekt, enumQSO was, const TZuvuzevTs& rec, TSqliteFelder& felder,
                      TQSOZeilenPlan& plan) {
    if (projekt.DateiTyp() != 9 || !istQSORecTabelle(was)) return false;
    plan9(projekt, was, felder, plan);
    TZuvuzevTs& r = const_cast<TZuvuzevTs&>(rec);
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff f(&projekt, r, leer);
    // The block is walked once; a field of the logbook's list is its stored text, as LbGet reads
    // it; the rest (derived band and mode codes, call-book fields, the short time) through LbGet.
    std::array<std::string_view, 256> werte;
    LBFelderLesen9(rec, werte);
    std::bitset<256> inListe;  // FeldlisteHat for every number, from one walk of the list
    projekt.FeldlisteNummern(inListe);
    // The short time and the band and mode codes as LbGet derives them, from the texts read
    // above (none of their sources is a call-book field: one outside the list reads empty).
    auto text = [&](Byte nr) { return inListe[nr] ? AnsiToString(werte[nr]) : String(); };
    auto lbGet = [&](Byte nr) -> String {
        if (nr == 28) return text(44).substr(0, 5);
        if (nr == 15 && !inListe[15]) return BandCodeAusFrequenz(text(18));
        if (nr == 14 && !inListe[14]) return ModeCodeAusMode(text(16));
        return f.LbGet(nr);
    };
    auto get = [&](Byte nr) { return nr != 28 && inListe[nr] ? AnsiToString(werte[nr]) : lbGet(nr); };
    auto setze = [&](Byte pos, const String& wert) {
        if (pos > 0) felder.SetWert(pos, wert);
    };
    // A field of the list goes into its column as it is stored, without a text of its own.
    auto setzeFeld = [&](Byte pos, Byte nr) {
        if (pos == 0) return;
        if (nr != 28 && inListe[nr]) felder.SetWertAnsi(pos, werte[nr]);
        else felder.SetWert(pos, lbGet(nr));
    };
    const String t28 = lbGet(28);
    for (const auto& [pos, nr] : plan.index) {
        if (nr == 1) setze(pos, datumSQL(get(nr)));
        else if (nr == 2) setze(pos, callBasis(get(nr)));
        else if (nr == 28) setze(pos, ohneDoppelpunkt(t28));
        else if (nr == 44) setze(pos, ohneDoppelpunkt(get(nr)));
        else setzeFeld(pos, nr);
    }
    // The same order of writes as QSOZeilenwerte, so that a column named twice ends alike.
    const String zeit = ohneDoppelpunkt(t28);
    setze(plan.timeOn, zeit == u"00" ? String() : zeit);
    for (const auto& [pos, nr] : plan.texte) setzeFeld(pos, nr);
    setzeFeld(plan.sel, 20);
    if (!projekt.SWLMode()) setzeFeld(plan.wkd, 2);
    setze(plan.esc, Dates().GetDatumESC(get(1), t28 == u":" || t28 == u"::00" ? String() : t28));
    setze(plan.recSize, zahlText(ZuvuzevKopf + std::clamp<Integer>(Integer{rec.LBLaenge}, 0, LBGroesse)));
    setze(plan.autore, zahlText(rec.autore));
    return true;
}

bool QSOGeaenderteSpalten9(const TQSOProjekt& projekt, enumQSO was, const TZuvuzevTs& alt, const TZuvuzevTs& neu,
                           const TSqliteFelder& felder, TQSOZeilenPlan& plan,
                           std::vector<std::pair<Byte, String>>& spalten) {
    spalten.clear();
    if (projekt.DateiTyp() != 9 || !istQSORecTabelle(was)) return false;
    plan9(projekt, was, felder, plan);
    schreibListe9(projekt, plan);
    TBlockTexte wa, wn;
    std::bitset<256> anders;
    felderLesen9(alt, neu, wa, wn, anders);
    // The columns whose value may follow from a changed field, and the size column when the
    // block's length changed.
    std::array<std::uint64_t, 4> kandidaten{};
    for (size_t nr = anders._Find_first(); nr < 256; nr = anders._Find_next(nr))
        for (size_t k = 0; k < 4; ++k) kandidaten[k] |= plan.quellen[nr][k];
    const bool laengeAnders = alt.LBLaenge != neu.LBLaenge;
    if (laengeAnders && plan.recSize != 0) kandidaten[plan.recSize / 64] |= std::uint64_t{1} << (plan.recSize % 64);
    if ((kandidaten[0] | kandidaten[1] | kandidaten[2] | kandidaten[3]) == 0) return true;
    // Whether the stored texts of field nr differ.
    auto g = [&](size_t nr) { return anders[nr]; };
    // FeldlisteHat per number, asked only for a number whose value may have changed.
    std::array<signed char, 256> liste;
    liste.fill(-1);
    auto inListe = [&](Byte nr) {
        if (liste[nr] < 0) liste[nr] = projekt.FeldlisteHat(nr) ? 1 : 0;
        return liste[nr] == 1;
    };
    // Whether the value LbGet derives for field nr (one not in the list) follows from a changed
    // field.
    auto abgeleitet = [&](Byte nr) {
        bool ja = false;
        abgeleitetAus(nr, [&](Byte q) { ja = ja || g(q); });
        return ja;
    };
    // Whether the value QSOZeileFuellen9 takes for field nr can follow from a changed field: a
    // field of the list is its stored text; the others are derived as LbGet derives them.
    auto folgt = [&](Byte nr) -> bool { return nr != 28 && inListe(nr) ? g(nr) : abgeleitet(nr); };
    auto folgtSchreiben = [&](const TQSOZeilenPlan::TSchreiben& e) -> bool {
        switch (static_cast<Art>(e.art)) {
        case Art::Index: case Art::Text: return (g(e.nr) || abgeleitet(e.nr)) && folgt(e.nr);
        case Art::Zeit: return g(44);
        case Art::Esc: return (g(1) && folgt(1)) || g(44);
        case Art::Groesse: return laengeAnders;
        }
        return false;
    };
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff fa(&projekt, const_cast<TZuvuzevTs&>(alt), leer), fn(&projekt, const_cast<TZuvuzevTs&>(neu), leer);
    auto wert = [&](const TQSOZeilenPlan::TSchreiben& e, const TZuvuzevTs& r, const TBlockTexte& werte,
                    const TQSOFeldZugriff& f) -> String {
        auto get = [&](Byte nr) { return nr != 28 && inListe(nr) ? AnsiToString(werte[nr]) : f.LbGet(nr); };
        switch (static_cast<Art>(e.art)) {
        case Art::Index: {
            String t = get(e.nr);
            if (e.nr == 1) t = datumSQL(t);
            else if (e.nr == 2) t = callBasis(t);
            else if (e.nr == 28 || e.nr == 44) t = ohneDoppelpunkt(t);
            return t;
        }
        case Art::Zeit: {
            const String zeit = ohneDoppelpunkt(get(28));
            return zeit == u"00" ? String() : zeit;
        }
        case Art::Text: return get(e.nr);
        case Art::Esc: {
            const String t28 = get(28);
            return Dates().GetDatumESC(get(1), t28 == u":" || t28 == u"::00" ? String() : t28);
        }
        case Art::Groesse: return zahlText(ZuvuzevKopf + std::clamp<Integer>(Integer{r.LBLaenge}, 0, LBGroesse));
        }
        return String();
    };
    // Column by column in their order: a column may change when one of its writes follows from
    // a changed field; then its last write gives its value.
    for (size_t k = 0; k < 4; ++k)
        for (std::uint64_t bits = kandidaten[k]; bits != 0; bits &= bits - 1) {
            const size_t pos = k * 64 + static_cast<size_t>(std::countr_zero(bits));
            bool betroffen = false;
            for (Word i = plan.ersteSchreiben[pos]; !betroffen && i != TQSOZeilenPlan::kKeinSchreiben;
                 i = plan.naechstesSchreiben[i])
                betroffen = folgtSchreiben(plan.schreiben[i]);
            if (!betroffen) continue;
            const TQSOZeilenPlan::TSchreiben& e = plan.schreiben[plan.letztesSchreiben[pos]];
            // A field of the list written as it is stored: its bytes tell whether its text differs.
            if (static_cast<Art>(e.art) == Art::Text && e.nr != 28 && inListe(e.nr)) {
                if (anders[e.nr]) spalten.emplace_back(static_cast<Byte>(pos), AnsiToString(wn[e.nr]));
                continue;
            }
            String n = wert(e, neu, wn, fn);
            if (n != wert(e, alt, wa, fa)) spalten.emplace_back(static_cast<Byte>(pos), std::move(n));
        }
    return true;
}

bool QSOZeileFuellenSpalten(const TQSOProjekt& projekt, enumQSO was, const TZuvuzevTs& rec, TSqliteFelder& felder,
                            TQSOZeilenPlan& plan) {
    const Byte typ = projekt.DateiTyp();
    if (QSORecArt(was) != enumQSORecArt::eZuvuzev || was == eQSOLDXAW || was == eQSOLUndo || typ == 9 || typ == 6)
        return false;
    const DBFeld* b = projekt.DBBlock();
    // The plan holds for the column set, the project and the definitions it was made for.
    const auto* roh = reinterpret_cast<const unsigned char*>(b);
    const size_t bloecke = b != nullptr ? sizeof(TDBBlock) : 0;
    const bool gleich = plan.felder == &felder && plan.projekt == &projekt && plan.anzahl == felder.MaxIndex &&
                        plan.block.size() == bloecke + 1 && plan.block[bloecke] == typ &&
                        (bloecke == 0 || std::memcmp(plan.block.data(), roh, bloecke) == 0);
    if (!gleich) {
        plan = TQSOZeilenPlan{};
        auto pos = [&](const String& n) { return static_cast<Byte>(std::clamp<Integer>(felder.IndexOf(n), 0, 255)); };
        for (Integer i = 1; i <= 52; ++i) {
            if (b != nullptr && b[i - 1].s.empty()) continue;
            const String n = QSOLayoutSpalte(projekt, i);
            if (n.empty()) continue;
            if (const Byte p = pos(n); p > 0) plan.spalten.emplace_back(p, static_cast<Byte>(i));
        }
        plan.recSizeSpalte = pos(u"RecSize");
        plan.autoreSpalte = pos(u"autore");
        plan.block.assign(roh, roh + bloecke);
        plan.block.push_back(typ);
        plan.felder = &felder;
        plan.projekt = &projekt;
        plan.anzahl = felder.MaxIndex;
    }
    // The values and the order of writes of QSOZeilenwerte: a column named twice ends alike.
    const bool getrennt = typ == 2 || typ == 7 || (typ >= 14 && typ <= 16);
    TZuvuzevTs& r = const_cast<TZuvuzevTs&>(rec);
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff f(&projekt, r, leer);
    const std::vector<String> teile = getrennt ? LBFelderLesenGetrennt(rec, projekt.Trennz(), typ == 2) : std::vector<String>();
    for (const auto& [p, i] : plan.spalten) {
        if (getrennt)
            felder.SetWert(p, static_cast<size_t>(i) <= teile.size() ? teile[static_cast<size_t>(i) - 1] : String());
        else
            felder.SetWert(p, f.Zuvuzev_GetQSOStr(i));
    }
    if (plan.recSizeSpalte > 0)
        felder.SetWert(plan.recSizeSpalte, zahlText(ZuvuzevKopf + std::clamp<Integer>(Integer{rec.LBLaenge}, 0, LBGroesse)));
    if (plan.autoreSpalte > 0) felder.SetWert(plan.autoreSpalte, zahlText(rec.autore));
    return true;
}

// Key strings of the indexed files ------------------------------------------------------------

namespace {

constexpr Integer kLetzterTag = 876581;

Integer tagVon(const String& datum) {
    if (datum.empty()) return 0;
    Integer d = Dates().DateStringToDate(datum, u"yyyy-mm-dd");
    return d < 0 ? 0 : d;
}

Integer sekundenVon(const String& zeit) {
    if (zeit.empty()) return 0;
    Integer t = Dates().TimeStringToTime(zeit, u"hh:mm:ss");
    return t < 0 ? 0 : t;
}

String datumForm(Integer tag) { return Dates().DateToSortString(tag, true); }
String zeitForm(Integer sek) { return Dates().TimeToSortString(sek, true); }
String pad(const String& s, Integer n) { return Strings().PadCut(s, static_cast<Byte>(std::clamp<Integer>(n, 0, 255)), true); }
String zahlForm(Integer i) { return Strings().int2link(i, true); }

Char awardMode(const String& mode, bool dxcc) { return ToModi::DXAwMode2Char(Modi().GetModeCodeAward(mode, dxcc)); }

Char bandZeichen(const String& code) { return code.empty() ? u' ' : code[0]; }

Char modeZeichen(const String& mode) { return Modi().GetModeCode(mode); }

Char bandAusFreq(double f) { return Baender().Freq2Code(f); }

// The QSL mark of keys 2 to 4: the logbook tables look for the confirmation mark of QSL kind 1,
// the other tables for any confirmation character.
Char qslZeichen(enumQSO was, const String& qslr) {
    if (oSetups == nullptr) return u'\0';
    if (was == eQSOLKV3 || was == eQSOLKv3_2) {
        const Char c = oSetups->getQSL()->QSLbestaetigt[1];
        return c != 0 && qslr.find(c) != String::npos ? c : u'\0';
    }
    const String& z = oSetups->getQSL()->BestaetigtZeichen;
    return !z.empty() && qslr.find_first_of(z) != String::npos ? u'J' : u'\0';
}

String upper(const String& s) { return Strings().AnsiUpperCase(s); }

String keyZuvuzev(const TQSOProjekt& p, enumQSO was, const TZuvuzevTs& rec, Integer k) {
    if (k == 1) return zahlForm(rec.autore);
    const bool award = was >= eQSODipVorauswahl && was <= eQSODipGesperrt;
    TZuvuzevTs& r = const_cast<TZuvuzevTs&>(rec);
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff f(&p, r, leer);
    if (p.DateiTyp() == 9 || award) {
        auto datum = [&] { return datumForm(tagVon(f.LbGet(1))); };
        auto zeit = [&] { return zeitForm(sekundenVon(f.LbGet(44))); };
        const String mode = f.LbGet(16);
        const Char band = bandZeichen(f.LbGet(15));
        const Char q = qslZeichen(was, f.LbGet(12));
        switch (k) {
        case 2: return pad(f.LbGet(3), 6) + q + band + awardMode(mode, true) + datum();
        case 3: return pad(f.LbGet(3), 6) + q + awardMode(mode, true) + band + datum();
        case 4: return pad(f.LbGet(7), 8) + q + band + awardMode(mode, false) + datum();
        default: break;
        }
        const std::vector<TKeyFeld> kf = keyFelder(p);
        if (k < 5 || k - 5 >= static_cast<Integer>(kf.size())) return u" ";
        const TKeyFeld& e = kf[static_cast<size_t>(k - 5)];
        switch (e.nr) {
        case 1: return datum() + zeit();
        case 2: return pad(callBasis(f.LbGet(2)), e.keylen) + datum() + zeit();
        case 83:
            return datumForm(kLetzterTag - tagVon(f.LbGet(1))) + zeitForm(86399 - sekundenVon(f.LbGet(44)));
        default: break;
        }
        if (award && istAwardFeld(e.nr)) return datumForm(tagVon(f.LbGet(e.nr))) + zahlForm(rec.autore);
        return pad(f.LbGet(e.nr), e.keylen) + datum() + zeit();
    }
    // Positional layouts: the column definition at place k-1 of the key list.
    const Byte* kl = QSOSchluesselListe(p, was);
    const DBFeld* b = p.DBBlock();
    if (p.DateiTyp() == 6 || kl == nullptr || b == nullptr || k < 2 || k > 53) return String();
    const Byte c = kl[k - 2];
    if (c == 0 || c > 52) return String();
    const Integer w = std::clamp<Integer>(b[c - 1].anz, 1, 36);
    return pad(upper(f.Zuvuzev_GetQSOStr(c)), w);
}

String keyN2000(enumQSO was, const TZuvUzevN2000& r, Integer k) {
    auto t = [](const auto& q) { return AnsiToString(q.view()); };
    const String d = datumForm(r.amDatum), z = zeitForm(r.amUTCf);
    const String mode = t(r.amMode);
    const Char mc = modeZeichen(mode), bc = bandAusFreq(Real48ToDouble(r.amFreq1_r48));
    const Char q = r.amQSL_r == 'Y' ? u'J' : static_cast<Char>(static_cast<unsigned char>(r.amQSL_r));
    const String mb = String(1, mc) + bc;
    switch (k) {
    case 1: return d + z;
    case 2: return pad(callBasis(t(r.amCall)), 14) + d + z;
    case 3: return pad(t(r.amDOK8), 8) + mb + d + z;
    case 4: return pad(t(r.amDXCC), 6) + mb + d + z;
    case 5: return String(1, static_cast<Char>(r.selektiert));
    case 6: return pad(t(r.amWAE), 6) + mb + d + z;
    case 7: return pad(t(r.amState), 2) + mb;
    case 8: return pad(t(r.amLOC), 6) + mb;
    case 9: return pad(t(r.amCountyKZ), 6) + mb;
    case 10: return pad(t(r.amWAZ), 2) + mb;
    case 11: return pad(t(r.amContinent), 2) + mb;
    case 12: return pad(t(r.amDXCC), 6) + q + bc + awardMode(mode, true) + d;
    case 13: return pad(t(r.amDXCC), 6) + q + awardMode(mode, true) + bc + d;
    case 14: return pad(t(r.amCall), 14) + d;
    case 15: return pad(t(r.amDOK8), 8) + q + bc + awardMode(mode, false) + d;
    case 16: return pad(t(r.amIOTANr), 6) + mb;
    default: break;
    }
    if (was != eQSOQA2000) return String();
    switch (k) {
    case 17: return pad(t(r.lcZus), 6) + d + z + pad(callBasis(t(r.amCall)), 14);
    case 18: return d + z + pad(callBasis(t(r.amCall)), 14);
    case 19: return pad(t(r.amCall), 14) + d + z;
    default: return String();
    }
}

// Key 2 of the DXCC award and undo tables takes its QSL rule from the project.
String keyDXAW(const TQSOProjekt& p, const TZuvuzevTs& rec, Integer k) {
    if (k == 1) return zahlForm(rec.autore);
    if (k != 2 && k != 3) return String();
    TZuvuzevTs& r = const_cast<TZuvuzevTs&>(rec);
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff f(&p, r, leer);
    const String zeichen = p.DXCCSetupQSLr();
    const Char q = !zeichen.empty() && f.LbGet(12).find_first_of(zeichen) != String::npos ? u'J' : u'\0';
    const Char band = bandZeichen(f.LbGet(15));
    const Char m = awardMode(f.LbGet(16), true);
    const String kopf = pad(f.LbGet(3), 6) + q;
    const String d = datumForm(tagVon(f.LbGet(1)));
    return k == 2 ? kopf + band + m + d : kopf + m + band + d;
}

}  // namespace

String QSOKeyText(const TQSOProjekt& projekt, enumQSO was, const void* rec, Integer keynr) {
    if (rec == nullptr) return String();
    switch (was) {
    case eQSOLDXAW: case eQSOLUndo: return keyDXAW(projekt, *static_cast<const TZuvuzevTs*>(rec), keynr);
    case eQSOLA2000: case eQSOQA2000: return keyN2000(was, *static_cast<const TZuvUzevN2000*>(rec), keynr);
    case eQSOQSLviaKv2: {
        if (keynr != 1) return String();
        const auto& r = *static_cast<const TQSLvia*>(rec);
        return pad(AnsiToString(r.qvCall.view()), 14) + datumForm(r.qvDatum) + zeitForm(r.qvZeit);
    }
    case eQSOLogNotiz: {
        const auto& r = *static_cast<const TLogNotiz*>(rec);
        const String rest = pad(AnsiToString(r.lnCall.view()), 14) + datumForm(r.lnDate) + zeitForm(r.lnTime);
        if (keynr == 1) return zahlForm(r.lnLogB) + rest;
        return keynr == 2 ? rest : String();
    }
    default: break;
    }
    if (!istQSORecTabelle(was)) return String();
    return keyZuvuzev(projekt, was, *static_cast<const TZuvuzevTs*>(rec), keynr);
}
