#include "calls/web_call_fkt.h"

#include "calls/callbook_leser.h"
#include "calls/web_bnetza.h"
#include "calls/web_callhg.h"
#include "calls/web_qrz.h"
#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/task_pool.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_object.h"

#include <fstream>

TWebCallFkt* oWebCallFkt = nullptr;

TWebCallFkt& WebCallFkt() { return Gestartet(oWebCallFkt, "TWebCallFkt"); }

namespace {

void Prot(const String& s, bool erzwingen = false) {
    if (oWebSS) WebSS().ssProt(s, erzwingen);
}

bool Datenpflege() { return oSetups && Setups().IstDatenpflegeCall(); }

String QuellName(enumWebCallextern e) {
    switch (e) {
    case eWebCallDBRAC: return u"ZIV";
    case eWebCallDBBNetzA: return u"BNetzA";
    case eWebCallDBQRZ: return u"QRZ";
    case eWebCallDBRIDovuVI: return u"RIDovuVI";
    default: return u"auto";
    }
}

String NullStatt(const String& s) { return Strings().EntferneStrichNull(s); }

// The base form of a call (prefix and suffix parts removed) where the prefix object is there.
String BasisCall(const String& call) { return oPrefix ? Prefix().CallAusCall(call) : call; }

}  // namespace

TWebCallFkt::TWebCallFkt() : pool_(std::make_unique<TAufgabenPool>(1)) {
    LeereCallData(LastResultRAC);
    LeereCallData(LastResultAll);
    walkbnetza_ = std::make_unique<TdbwebBNetzA>();
    walkqrz_ = std::make_unique<TdbwebQRZcom>();
}

TWebCallFkt::~TWebCallFkt() {
    // The pool first: a call-book task still running ends, its report is withdrawn.
    pool_.reset();
}

// ---- results ------------------------------------------------------------------------------------

TCallDataStrings TWebCallFkt::LastResultAllKopie() const {
    std::lock_guard<std::recursive_mutex> g(sperre_);
    return LastResultAll;
}

TCallDataStrings TWebCallFkt::LastResultRACKopie() const {
    std::lock_guard<std::recursive_mutex> g(sperre_);
    return LastResultRAC;
}

void TWebCallFkt::SetzeLastResultAll(const TCallDataStrings& r) {
    std::lock_guard<std::recursive_mutex> g(sperre_);
    LastResultAll = r;
}

void TWebCallFkt::ClearLastResult() {
    Prot(u"WebCallF_C alle in");
    {
        std::lock_guard<std::recursive_mutex> g(sperre_);
        LeereCallData(LastResultAll);
    }
    Prot(u"WebCallF_C alle out");
}

void TWebCallFkt::UebertrageInLastResultAll(const TCallDataStrings& R) {
    std::lock_guard<std::recursive_mutex> g(sperre_);
    if (LastResultAll[1] != R[1]) {
        LastResultAll = R;
    } else {
        static constexpr int kBehalte[] = {34, 33, 32, 2, 3, 26, 6, 13, 8, 31};
        TCallDataStrings alt = LastResultAll;
        LastResultAll = R;
        const String neuDatum = Trim(LastResultAll[31]);
        for (int i : kBehalte) {
            if (Trim(LastResultAll[i]).empty())
                LastResultAll[i] = alt[i];
            else if (!neuDatum.empty() && neuDatum < alt[31] && !alt[i].empty())
                LastResultAll[i] = alt[i];
            if (i == 2 && !alt[2].empty() && alt[2] == LastResultAll[2]) LastResultAll[9] = alt[9];
        }
    }
    Prot(u"WebCallF_U " + R[9] + u" " + R[1], Datenpflege());
}

// ---- clients ------------------------------------------------------------------------------------

void TWebCallFkt::ErzeugeClients() {
    if (!dbwebbnetza) dbwebbnetza = std::make_unique<TdbwebBNetzA>();
    if (!dbwebqrzcom) dbwebqrzcom = std::make_unique<TdbwebQRZcom>();
    if (!dbwebkvcallhg) dbwebkvcallhg = std::make_unique<TdbwebRIDovuVI>();
}

TdbwebBNetzA& TWebCallFkt::BNetzA() {
    ErzeugeClients();
    return *dbwebbnetza;
}
TdbwebQRZcom& TWebCallFkt::QRZ() {
    ErzeugeClients();
    return *dbwebqrzcom;
}
TdbwebRIDovuVI& TWebCallFkt::CallHG() {
    ErzeugeClients();
    return *dbwebkvcallhg;
}

bool TWebCallFkt::IstBNetzAAdresse(const String& pfad) {
    const String p = AnsiLowerCase(pfad);
    return p.find(u"bundesnetzagentur") != String::npos ||
           (!WebBNetzAHost.empty() && p.find(AnsiLowerCase(WebBNetzAHost)) != String::npos);
}

bool TWebCallFkt::IstQRZAdresse(const String& pfad) { return TdbwebQRZcom::IstQRZAdresse(pfad); }

bool TWebCallFkt::HatKomplett(const TdbWebbase* c) const {
    return c && c->LastResult[27] == u"1" && c->LastResult[1] == Abfrage_Call_;
}

// ---- the step-wise look-up ----------------------------------------------------------------------

void TWebCallFkt::Abfrage(enumWebCallextern was, const String& call, const String& datum, const String& qsoid,
                          TWebCallAbfrageFertigProc FertigProc) {
    NurUIThread("TWebCallFkt.Abfrage");
    if (call.size() < 4) {
        Prot(u"WebCallF_A " + call + u" out (L<4)");
        return;
    }
    Prot(u"WebCallF_A " + call + u" in", Datenpflege());
    ErzeugeClients();
    // Ends whatever is still running; its reports are dropped from now on.
    Abfrage_stopped = true;
    for (TdbWebbase* c : {static_cast<TdbWebbase*>(dbwebbnetza.get()), static_cast<TdbWebbase*>(dbwebqrzcom.get()),
                          static_cast<TdbWebbase*>(dbwebkvcallhg.get())})
        c->StopAbfrageCall();
    ResetAbfrage();
    ++generation_;
    Abfrage_was = was;
    Abfrage_Call_ = NullStatt(call);
    Abfrage_Datum_ = datum;
    Abfrage_QSOid_ = qsoid;
    Abfrage_index = 0;
    Abfrage_FertigProc = std::move(FertigProc);
    NaechsteAbfrage();
    Prot(u"WebCallF_A " + call + u" out");
}

void TWebCallFkt::ResetAbfrage() {
    Prot(u"WebCallF_R alle in");
    Abfrage_stopped = false;
    Abfrage_index = 0;
    wartetAuf_ = eWebCallDBNone;
    ClearLastResult();
    for (TdbWebbase* c : {static_cast<TdbWebbase*>(dbwebbnetza.get()), static_cast<TdbWebbase*>(dbwebqrzcom.get()),
                          static_cast<TdbWebbase*>(dbwebkvcallhg.get())})
        if (c) c->ResetAbfrageCall();
    Prot(u"WebCallF_R alle out");
}

void TWebCallFkt::StopAbfrage() {
    Prot(u"WebCallF_S alle in");
    Abfrage_stopped = true;
    walkStopp_ = true;
    wartetAuf_ = eWebCallDBNone;
    for (TdbWebbase* c : {static_cast<TdbWebbase*>(dbwebbnetza.get()), static_cast<TdbWebbase*>(dbwebqrzcom.get()),
                          static_cast<TdbWebbase*>(dbwebkvcallhg.get())})
        if (c) c->StopAbfrageCall();
    Prot(u"WebCallF_S alle out");
}

void TWebCallFkt::CancelAbfrage_FertigProc() {
    Abfrage_FertigProc = nullptr;
    for (TdbWebbase* c : {static_cast<TdbWebbase*>(dbwebbnetza.get()), static_cast<TdbWebbase*>(dbwebqrzcom.get()),
                          static_cast<TdbWebbase*>(dbwebkvcallhg.get())})
        if (c) c->CancelAbfrageCall_FertigProc();
}

void TWebCallFkt::NaechsteAbfrage() {
    if (Abfrage_stopped) return;
    const String call = Abfrage_Call_;
    const Integer index = Abfrage_index;
    Prot(u"WebCallF_NA " + QuellName(Abfrage_was) + IntToStr(Abfrage_index) + u" " + call + u" in");
    if (Abfrage_index == 0) {
        if (Abfrage_was == eWebCallDBReihenfolge) {
            Abfrage_index = 1;
        } else if (Abfrage_was == eWebCallDBRAC || Abfrage_was == eWebCallDBBNetzA || Abfrage_was == eWebCallDBQRZ ||
                   Abfrage_was == eWebCallDBRIDovuVI) {
            AbfragePrim(Abfrage_was);
            return;
        } else {
            return;
        }
    }
    if (Abfrage_was == eWebCallDBReihenfolge) {
        const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
        const String& r = cb.CallbookReihenfolge;
        const Integer n = Integer(r.size());
        if (Abfrage_index <= n) {
            const Char z = r[size_t(Abfrage_index - 1)];
            if (z == u'1') {
                if (!cb.EinCB[1].Pfad.empty() && cb.EinCB[1].Parse) {
                    AbfragePrim(eWebCallDBRAC);
                } else {
                    ++Abfrage_index;
                    NaechsteAbfrage();
                }
            } else if (z >= u'2' && z <= u'9') {
                const ToSetupExternEinCallBook& e = cb.EinCB[size_t(z - u'0')];
                if (!e.Pfad.empty() && e.Parse) {
                    if (IstBNetzAAdresse(e.Pfad))
                        AbfragePrim(eWebCallDBBNetzA);
                    else if (IstQRZAdresse(e.Pfad))
                        AbfragePrim(eWebCallDBQRZ);
                    else
                        AbfrageFertig();
                } else {
                    ++Abfrage_index;
                    NaechsteAbfrage();
                }
            } else {
                // No source stands for this character: the look-up goes on with the next one.
                ++Abfrage_index;
                NaechsteAbfrage();
            }
        } else if (Abfrage_index == n + 1) {
            if (!HatKomplett(dbwebbnetza.get()) && !HatKomplett(dbwebqrzcom.get()) && Setups().getExtern()->Web.Webabfragen) {
                ++Abfrage_index;
                AbfragePrim(eWebCallDBRIDovuVI);
            } else {
                AbfrageFertig();
            }
        } else {
            AbfrageFertig();
        }
    } else if (Abfrage_index > 0) {
        AbfrageFertig();
    }
    String aus = u"WebCallF_NA " + QuellName(Abfrage_was) + u" " + call + u" out";
    if (Abfrage_Call_ != call) aus += u" (neuCall:" + Abfrage_Call_ + u")";
    if (Abfrage_index != index) aus += u" (neuI:" + IntToStr(Abfrage_index) + u")";
    Prot(aus);
}

void TWebCallFkt::AbfragePrim(enumWebCallextern e) {
    if (Abfrage_stopped) return;
    const String call = Abfrage_Call_;
    const unsigned gen = generation_;
    Prot(u"WebCallF_AP " + QuellName(e) + u" " + call + u" in");
    wartetAuf_ = e;
    auto bericht = [this, gen](enumWebCallextern q) {
        if (gen == generation_) AbfrageCall_FertigProc(q);
    };
    try {
        switch (e) {
        case eWebCallDBRAC: {
            const String klein = AnsiLowerCase(call);
            const TCallDataStrings rac = LastResultRACKopie();
            auto hatAdresse = [&](const TdbWebbase* c) {
                return c && AnsiLowerCase(c->LastResult[1]) == klein && !c->LastResult[2].empty();
            };
            if (AnsiLowerCase(rac[1]) == klein || hatAdresse(dbwebbnetza.get()) || hatAdresse(dbwebqrzcom.get())) {
                AbfrageCall_FertigProc(eWebCallDBRAC);
            } else {
                const String basis = BasisCall(call);
                pool_->Starte([this, basis] { sucheundParseRAC(basis, false); },
                              [this, gen] {
                                  if (gen == generation_ && !Abfrage_stopped) AbfrageCall_FertigProc(eWebCallDBRAC);
                              });
            }
            break;
        }
        case eWebCallDBBNetzA:
            dbwebbnetza->AbfrageCall(call, bericht);
            break;
        case eWebCallDBQRZ:
            dbwebqrzcom->AbfrageCall(call, bericht);
            break;
        case eWebCallDBRIDovuVI:
            dbwebkvcallhg->AbfrageCall(call, Abfrage_Datum_, bericht);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // The step could not start: it ends with its report, so the look-up still completes.
        ProtokolliereAusnahme(u"TWebCallFkt.AbfragePrim");
        if (gen == generation_) AbfrageCall_FertigProc(e);
    }
    Prot(u"WebCallF_AP " + QuellName(e) + u" " + call + u" out");
}

void TWebCallFkt::AbfrageCall_FertigProc(enumWebCallextern ewebcalldb) {
    // One report per step, from the source the step started; a late one of an earlier step is
    // dropped.
    if (Abfrage_stopped || ewebcalldb != wartetAuf_) return;
    Prot(u"WebCallF_FP " + QuellName(ewebcalldb) + u" " + Abfrage_Call_ + u" in");
    wartetAuf_ = eWebCallDBNone;
    ++Abfrage_index;
    NaechsteAbfrage();
    Prot(u"WebCallF_FP " + QuellName(ewebcalldb) + u" out");
}

void TWebCallFkt::AbfrageFertig() {
    const String call = Abfrage_Call_;
    Prot(u"WebCallF_AF " + QuellName(Abfrage_was) + u" " + call + u" in");
    auto passt = [&call](const TCallDataStrings& r) { return r[1] == call; };
    switch (Abfrage_was) {
    case eWebCallDBRAC: {
        const TCallDataStrings rac = LastResultRACKopie();
        if (passt(rac)) UebertrageInLastResultAll(rac);
        break;
    }
    case eWebCallDBBNetzA:
        if (passt(dbwebbnetza->LastResult)) UebertrageInLastResultAll(dbwebbnetza->LastResult);
        break;
    case eWebCallDBQRZ:
        if (passt(dbwebqrzcom->LastResult)) UebertrageInLastResultAll(dbwebqrzcom->LastResult);
        break;
    case eWebCallDBRIDovuVI:
        if (passt(dbwebkvcallhg->LastResult)) UebertrageInLastResultAll(dbwebkvcallhg->LastResult);
        break;
    case eWebCallDBReihenfolge: {
        const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
        const TCallDataStrings rac = LastResultRACKopie();
        for (Char z : cb.CallbookReihenfolge) {
            if (z == u'1') {
                if (!cb.EinCB[1].Pfad.empty() && cb.EinCB[1].Parse && rac[27] == u"1" && passt(rac)) {
                    UebertrageInLastResultAll(rac);
                    break;
                }
            } else if (z >= u'2' && z <= u'9') {
                const ToSetupExternEinCallBook& e = cb.EinCB[size_t(z - u'0')];
                if (e.Pfad.empty() || !e.Parse) continue;
                const TdbWebbase* c = IstBNetzAAdresse(e.Pfad) ? static_cast<TdbWebbase*>(dbwebbnetza.get())
                                      : IstQRZAdresse(e.Pfad)  ? static_cast<TdbWebbase*>(dbwebqrzcom.get())
                                                               : nullptr;
                if (HatKomplett(c)) {
                    UebertrageInLastResultAll(c->LastResult);
                    break;
                }
            }
        }
        const TCallDataStrings& hg = dbwebkvcallhg->LastResult;
        if (LastResultAllKopie()[27] != u"1" && passt(hg)) UebertrageInLastResultAll(hg);
        if (passt(hg)) {
            std::lock_guard<std::recursive_mutex> g(sperre_);
            LastResultAll[30] = hg[30];
        }
        break;
    }
    default:
        break;
    }
    Prot(u"WebCallF_AF " + QuellName(Abfrage_was) + u" " + call + u" out");
    if (!Abfrage_stopped && Abfrage_FertigProc) {
        // The procedure may start the next look-up: it runs from a copy.
        const TWebCallAbfrageFertigProc f = Abfrage_FertigProc;
        f();
    }
}

bool TWebCallFkt::sucheundParseRAC(const String& acall, bool) {
    TCallDataStrings d;
    const Integer r = oCallbookss ? Callbookss().GetCallbookPrim(AnsiLowerCase(Trim(acall)), d) : 1;
    if (r != 0) return false;
    for (int i : {8, 16, 18, 29, 30, 31, 32, 33, 34}) d[size_t(i)].clear();
    d[27] = u"1";
    d[9] = u"ZIV:";
    {
        std::lock_guard<std::recursive_mutex> g(sperre_);
        LastResultRAC = d;
    }
    if (oSetups && Setups().getExtern()->Callbook.alteversion) UebertrageInLastResultAll(d);
    // A reader that gave no answer in time leaves an array without a call: nothing was found.
    return !Trim(d[1]).empty();
}

// ---- the synchronous walk -----------------------------------------------------------------------

Byte TWebCallFkt::Callbookautoalt_GetRACoderParseWeb_ImThread(const String& acall, bool& aresult, const String& adxcc,
                                                              const String& datum) {
    WebSpur(u"TWebCallFkt.Callbookautoalt_GetRACoderParseWeb_ImThread in", 1);
    const Byte r = Callbookautoalt_parseAlle(acall, adxcc, datum, false, false, aresult);
    WebSpur(u"TWebCallFkt.Callbookautoalt_GetRACoderParseWeb_ImThread out", 2);
    return r;
}

Byte TWebCallFkt::Callbookautoalt_sucheundParseBNetzA(const String& acall, const String& adatum) {
    return walkbnetza_->callbookautoalt_sucheundParseBNetzA(acall, adatum) ? 1 : 0;
}

Byte TWebCallFkt::Callbookautoalt_sucheundParseQRZCOM(const String& pfad, const String& acall, const String& adatum) {
    return walkqrz_->callbookautoalt_sucheundParseQRZCOM(pfad, acall, adatum);
}

bool TWebCallFkt::WebSchritt(const String& pfad, const String& c, const String& dxcc, const String& datum) {
    if (c.empty()) return false;
    bool gefunden = false;
    if (IstBNetzAAdresse(pfad)) {
        const String g = AnsiUpperCase(c);
        bool deutsch = dxcc == u"DL" ||
                       (g.size() >= 2 && g[0] == u'D' && ((g[1] >= u'A' && g[1] <= u'D') || (g[1] >= u'F' && g[1] <= u'R')));
        if (g.rfind(u"DE", 0) == 0) deutsch = false;
        if (deutsch) {
            const Byte r = Callbookautoalt_sucheundParseBNetzA(c, datum);
            gefunden = r == 1 || r == 3;
            if (r == 1) {
                // The entry's page is loaded as well; a page that does not come counts as not found.
                walkbnetza_->InitHTTPClient();
                THTTPClient& k = walkbnetza_->NetClient ? *walkbnetza_->NetClient : *walkbnetza_->HTTPClient_;
                const THttpAntwort a = k.Get(pfad, 5000);
                if (a.Ok) {
                    String d = Setups().DirTemp();
                    if (!d.empty() && d.back() != u'/') d += u'/';
                    std::ofstream o(StringToUtf8(d + u"bnetza.tmp"), std::ios::binary | std::ios::trunc);
                    o.write(a.Inhalt.data(), std::streamsize(a.Inhalt.size()));
                } else {
                    gefunden = false;
                }
            }
        }
    }
    if (!gefunden && (AnsiLowerCase(pfad).find(u"qrz") != String::npos || IstQRZAdresse(pfad))) {
        const Byte r = Callbookautoalt_sucheundParseQRZCOM(pfad, c, datum);
        gefunden = r == 1 || r == 3;
    }
    return gefunden;
}

Byte TWebCallFkt::Callbookautoalt_parseAlle(const String& acall, const String& dxcc, const String& datum, bool manuell,
                                            bool mitmeld, bool& aresult) {
    aresult = false;
    const String call = NullStatt(acall);
    if (call.empty()) return 0;
    // One walk at a time; the UI thread keeps its messages flowing while the entry's thread walks.
    std::unique_lock<std::mutex> einer(walk_, std::defer_lock);
    if (IsMainThread()) {
        while (!einer.try_lock()) {
            if (Application) Application->ProcessMessages();
            CheckSynchronize(20);
        }
    } else {
        einer.lock();
    }
    walkStopp_ = false;
    Prot(u"WebCallF_Palt " + call + u" in");
    Byte ergebnis = 0;
    const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    const String reihenfolge = cb.CallbookReihenfolge;
    const String basis = BasisCall(call);
    for (Char z : reihenfolge) {
        if (walkStopp_) break;
        if (z == u'1') {
            if (!cb.EinCB[1].Pfad.empty() && (manuell || cb.EinCB[1].Parse)) aresult = sucheundParseRAC(basis, mitmeld);
        } else if (z >= u'2' && z <= u'9') {
            const ToSetupExternEinCallBook& e = cb.EinCB[size_t(z - u'0')];
            if (!e.Pfad.empty() && e.Parse) aresult = WebSchritt(e.Pfad, AnsiLowerCase(Trim(basis)), dxcc, datum);
        } else {
            continue;
        }
        if (aresult) {
            ergebnis = Byte(z - u'0');
            break;
        }
    }
    Prot(u"WebCallF_Palt " + call + u" out");
    return ergebnis;
}
