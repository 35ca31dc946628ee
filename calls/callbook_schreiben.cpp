// A look-up's gathered result into the QSO being entered, the call's record of the call list and,
// on request, the call's note; a result without address fills the QSO from the call list and the
// call background data on disk.
#include "calls/call_cloud.h"
#include "calls/web_call_fkt.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "online/web/web_ss.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/locator.h"

#include <cmath>
#include <memory>

namespace {

const char16_t* const kHintergrundQuelle = u"DE-Daziz [IV]";

void Prot(const String& s, bool erzwingen = false) {
    if (oWebSS) WebSS().ssProt(s, erzwingen);
}

// A coordinate in decimal degrees with a decimal point; empty or unreadable: 0.
double Grad(const String& s) {
    TFormatSettings fs = FormatSettings;
    fs.DecimalSeparator = u'.';
    return StrToFloatDef(Trim(s), 0.0, fs);
}

void GMS(double v, Integer& g, Integer& m, Integer& s) {
    const double a = std::fabs(v);
    g = Integer(a);
    const double min = (a - g) * 60.0;
    m = Integer(min);
    s = Integer((min - m) * 60.0);
}

// Sets a QSO field when it differs.
void Setze(TdbQSO& q, Integer feld, const String& wert) {
    if (q.LbGet(feld) != wert) q.LbSet(feld, wert);
}

}  // namespace

void TWebCallFkt::CallbookSchreibeDaten(bool callbuch, bool nameueberschreiben, bool qthueberschreiben,
                                        bool locueberschreiben, bool restueberschreiben, bool mitqth, TdbCall* dbCallCB,
                                        TdbQSO* dbQSO) {
    const TCallDataStrings r = LastResultAllKopie();
    const String call = r[1];
    if (dbQSO && !dbQSO->LbGet(2).empty() && dbQSO->LbGet(2) != call) return;  // a result of another call
    if (call.empty()) return;
    Prot(u"WebCallF_CSDPrim " + call + u" in", oSetups && Setups().IstDatenpflegeCall());
    std::unique_ptr<TdbCall> hg;
    std::unique_ptr<TdbCall> eigen;
    try {
        String state, county, loc = r[26];
        auto positioniere = [&]() -> TdbCall* {
            if (!dbCallCB) return nullptr;
            if (dbCallCB->Call() != call && !dbCallCB->FindeCall(call, false)) {
                dbCallCB->Clear();
                dbCallCB->SetCall(call);
                dbCallCB->Add(eDBAddStd);
            }
            return dbCallCB;
        };
        if (!callbuch && dbQSO) {
            TdbQSO& q = *dbQSO;
            state = Trim(r[6]);
            if (state.size() > 2) {
                TdbUSStateCounty st(eUSState, eTreiberSQLite);
                if (st.FindeStateName(AnsiUpperCase(state))) state = Trim(st.State());
            }
            if (state.size() == 2) {
                const String s = AnsiUpperCase(state);
                if ((q.LbGet(8).empty() || restueberschreiben) && q.LbGet(8) != s) q.LbSet(8, s);
                county = Trim(r[13]);
                if (!county.empty() && (q.LbGet(9).empty() || restueberschreiben) && q.LbGet(9) != AnsiUpperCase(county))
                    q.LbSet(9, AnsiUpperCase(county));
            } else {
                state.clear();
            }
            const std::pair<int, Integer> rest[] = {{8, 10}, {30, 7}, {32, 4}, {33, 21}};
            for (const auto& [el, feld] : rest) {
                const String w = AnsiUpperCase(Trim(r[size_t(el)]));
                if ((q.LbGet(feld).empty() || restueberschreiben) && q.LbGet(feld) != w) q.LbSet(feld, w);
            }
            String kandidat = Trim(r[26]);
            bool genommen = false;
            const String qloc = q.LbGet(6), mode = q.LbGet(16);
            if (mitqth &&
                (locueberschreiben || qloc.empty() ||
                 (qloc.size() < kandidat.size() &&
                  ((mode != u"FT4" && mode != u"FT8") || !Setups().getExtern()->ExterneLogs.externadifLoc))))
                genommen = true;
            q.LbSet(43, Trim(r[5]));
            const double lon = Grad(r[10]), lat = Grad(r[11]);
            if (lon != 0.0 && lat != 0.0 && oLocator) {
                Integer lg, lm, ls, bg, bm, bs;
                GMS(lon, lg, lm, ls);
                GMS(lat, bg, bm, bs);
                // The reader's coordinates count east and north positive.
                Char lr = lon > 0 ? u'O' : u'W', br = lat > 0 ? u'N' : u'S';
                String berechnet;
                Locator().GradEx2Loc(lg, lm, ls, bg, bm, bs, lr, br, berechnet);
                if (!berechnet.empty()) {
                    loc = berechnet;
                    if (mitqth && (qloc.empty() || locueberschreiben)) {
                        kandidat = berechnet;
                        genommen = true;
                    }
                }
            }
            if (genommen && kandidat != q.LbGet(6)) q.LbSet(6, kandidat);
        }

        String name, qth;
        if (r[9] == kHintergrundQuelle) {
            name = r[3];
            qth = r[2];
        } else {
            QRZAdresseZuNameQTH(r[2], name, qth, r[9], r[1], r[6]);
        }

        if (!Trim(r[2]).empty()) {
            if (callbuch) {
                if (dbCallCB && dbCallCB->Name() != name) dbCallCB->SetName(name);
            } else if (dbQSO) {
                if (dbQSO->LbGet(19).empty() || nameueberschreiben) {
                    Setze(*dbQSO, 19, name);
                    if (TdbCall* c = positioniere(); c && c->Name() != name) c->SetName(name);
                }
            }
            if (mitqth) {
                if (callbuch) {
                    if (dbCallCB && dbCallCB->QTH() != qth) dbCallCB->SetQTH(qth);
                } else if (dbQSO) {
                    String alt = dbQSO->LbGet(20);
                    if (qthueberschreiben || alt.rfind(u"QSL via", 0) == 0) alt.clear();
                    if (alt.empty() && !qth.empty()) {
                        Setze(*dbQSO, 20, qth);
                        if (TdbCall* c = positioniere(); c && c->QTH() != qth) c->SetQTH(qth);
                    }
                }
            }
            if (TdbCall* c = positioniere()) {
                if (!r[6].empty() && c->USStaat() != r[6]) c->SetUSStaat(r[6]);
                if (!r[13].empty() && c->USCounty() != r[13]) c->SetUSCounty(r[13]);
                if (!r[8].empty() && c->IOTA() != r[8]) c->SetIOTA(r[8]);
                if (!r[33].empty() && c->ITU() != r[33]) c->SetITU(r[33]);
                if (!r[32].empty() && c->CQ() != r[32]) c->SetCQ(r[32]);
                if (!r[31].empty() && c->DatenDatum() != r[31]) c->SetDatenDatum(r[31]);
                if (!r[34].empty() && c->EMail() != r[34]) c->SetEMail(r[34]);
            }
            if (oAllExternFkt)
                AllExternFkt().CallCloud_CallSenden(call, name, qth, loc, state, county, r[2], r[18], r[9], r[8], r[16],
                                                    r[32], r[33], r[34]);
        } else if (dbQSO && !callbuch) {
            TdbQSO& q = *dbQSO;
            eigen = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
            if (eigen->FindeCall(call, true)) {
                if (q.LbGet(19).empty()) Setze(q, 19, eigen->Name());
                if (q.LbGet(20).empty()) Setze(q, 20, eigen->QTH());
                const std::pair<Integer, String> felder[] = {{8, eigen->USStaat()}, {9, eigen->USCounty()},
                                                             {10, eigen->IOTA()},   {21, eigen->ITU()},
                                                             {4, eigen->CQ()}};
                for (const auto& [feld, wert] : felder)
                    if (q.LbGet(feld).empty()) Setze(q, feld, wert);
            }
            if (q.LbGet(19).empty()) {
                hg = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein);
                if (hg->FindeCall(call, true)) Setze(q, 19, hg->Name());
            }
        }
    } catch (const std::exception&) {
        // What was written so far stays; the protocol names the failure.
        ProtokolliereAusnahme(u"TWebCallFkt.CallbookSchreibeDaten");
        Prot(u"WebCallF_CSDPrim " + call + u" Exception out");
        return;
    }
    Prot(u"WebCallF_CSDPrim " + call + u" out");
}

void TWebCallFkt::CallBookInCallBuch(TdbCall* dbCallCB, TdbQSO* dbQSO) {
    CallbookSchreibeDaten(true, true, true, true, true, true, dbCallCB, dbQSO);
}

void TWebCallFkt::CallbookInNotiz() {
    if (!Messages().qkJaNeinFrage(String(), String(), Uebersetze(u"Callbook-Daten im Notizblock des  aktuellen Rufzeichens speichern?"), true))
        return;
    const TCallDataStrings r = LastResultAllKopie();
    static const char16_t* const kLabel[] = {u"",     u"Call",     u"QTH",    u"Lastname",  u"City",     u"ZIP",
                                             u"State", u"Lic.class", u"IOTA",  u"",          u"Long.",    u"Lat.",
                                             u"Area code", u"County", u"Timezone", u"birth", u"DXCC",     u"Postal country",
                                             u"QSL manager pos."};
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    bool da = n.FindeCall(r[1], false);
    if (!da) {
        n.Clear();
        n.SetCall(Strings().PadCutUpcase(r[1], 10, false));
        da = n.Add(eDBAddStd);
    }
    if (!da) return;
    AnsiString notiz = StringToAnsi(n.Notiz());
    for (size_t i = 1; i <= 50; ++i) {
        if (r[i].empty()) continue;
        const String label = i < std::size(kLabel) ? String(kLabel[i]) : String();
        notiz += "\r\n" + StringToAnsi(label + u" : " + r[i]);
    }
    n.SetNotiz(AnsiToString(notiz));
    n.Change(eDBChangeStd);
}
