#include "tables/qso/qso_layout.h"

#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/ref/mode_table.h"

#include <algorithm>

// Project defaults ----------------------------------------------------------------------------

Integer TQSOProjekt::GlobCNr2Feldindex(Integer nr) const {
    switch (DateiTyp()) {
    case 9: return nr;
    case 5: return GlobCNr2FeldindexN2000(nr);
    default: return 0;
    }
}

bool TQSOProjekt::FeldlisteHat(Integer nr) const {
    if (nr <= 0) return false;
    for (const TQSOLBFeld& f : Feldliste())
        if (f.Wert == nr) return true;
    return false;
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

Integer TQSOProjekt::GlobCNr2KeyNr_neu(Integer nr, bool) const {
    if (DateiTyp() != 9) return 4;
    Integer k = 4;
    for (const TQSOLBFeld& f : Feldliste()) {
        if (f.keylen == 0 || f.Wert == 0) continue;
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
    case eLbLog: return alt ? eQSOLA2000 : eQSOLKV3;
    case eLbQSO2: return eQSOQKv3_2;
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

}  // namespace

Integer QSOAnzahlKeys(const TQSOProjekt& projekt, enumQSO was) {
    if (projekt.DateiTyp() == 9) return mitAwardFeldern(was) ? 39 : 36;
    return std::max<Integer>(projekt.LBIndexe(), 1);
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
    if (projekt.DateiTyp() == 6 && !isam)
        for (Integer i = 1; i <= projekt.LBIndexe(); ++i) k.add(20, true, u"Fe" + Strings().Str(i, 0));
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
    } else if (projekt.DateiTyp() == 6) {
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
