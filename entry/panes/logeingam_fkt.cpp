/*
 * Moves values between QSO records, the controls of an entry window and the registry. GetText and
 * SetText take a field number through the same stages: special numbers first, then the strings
 * kept by the look-up object, then the window's controls. BRecInQSO works on the record instead
 * and fills mainly what is still empty. The pane and zone questions build on one another, and the
 * splitter functions share one comma-separated registry value per splitter name.
 */
#include "entry/panes/logeingam_fkt.h"

#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_control_extern.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/panes_hooks.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "foundation/registry_strings.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/qso/qso_tabelle.h"

#include <memory>

using namespace kv::detail;

// Starts as null; code that may run without the object tests this pointer first, as CallbookSuche
// does.
TLogeingamFkt* oLogeingamFkt = nullptr;
TLogeingamFkt& LogeingamFkt() { return Gestartet(oLogeingamFkt, "TLogeingamFkt"); }

namespace {
TLogeingamHooks g_hooks;
}  // namespace

TLogeingamHooks& LogeingamHooks() { return g_hooks; }

// Values from BRec go only into empty fields, so what the user already entered wins. Calls of one
// character or none are left alone.
void TLogeingamFkt::BRecInQSO(TBRec BRec, TdbQSO* q, TdbPrefix* dbPrefixTemp, TLogEingabeAM* owner) {
    const String call = LEFeld(q, 2);
    if (call.size() <= 1) return;
    LETrace(u"TLogeingamFkt.BRecInQSO in");
    if (LEFeld(q, 19).empty()) LESetzeFeld(q, 19, BRec.BName);
    // For a call ending in "/P", for instance, fields 20, 10 and 36 and the whole prefix block are
    // skipped, while 19, 8 and 9 are still filled.
    if (!LEMobilCall(call)) {
        if (LEFeld(q, 20).empty()) LESetzeFeld(q, 20, BRec.BQTH);
        if (LEFeld(q, 10).empty()) LESetzeFeld(q, 10, BRec.BIOTANr);
        if (LEFeld(q, 36).empty() && oSetups && Setups().getWeitere()->LE_QSLviaAuto) LESetzeFeld(q, 36, BRec.BQSLvia);
        if (LEFeld(q, 3).empty() && !BRec.BDXCC.empty()) {
            // Owns a finder only if the caller passed none and frees it at the end of this block;
            // a passed one stays the caller's.
            std::unique_ptr<TdbPrefix> eigen;
            TdbPrefix* p = dbPrefixTemp;
            if (!p) {
                eigen = std::make_unique<TdbPrefix>(ePrefix);
                p = eigen.get();
            }
            if (p->FindeDXCCPrefix(BRec.BDXCC, BRec.BDXCC)) {
                LEProt(u"LE PEC1 " + p->DXCC() + u" " + call + u" " + LEFeld(q, 3));
                LESetzeFeld(q, 3, p->DXCC());
                LESetzeFeld(q, 4, p->WAZ());
                LESetzeFeld(q, 21, p->ITU());
                LESetzeFeld(q, 49, p->Loc());
                LESetzeFeld(q, 11, p->WAE());
                LESetzeFeld(q, 5, p->Continent());
                LEProt(u"LE PEC1 1b cont:" + p->Continent() + u" " + p->Prefix());
                LESetzeFeld(q, 22, String(1, u'\x01'));
                if (TLEControlKarte* k = LEControlKarte(owner)) k->SetPrefix(p);
            }
        }
    }
    if (LEFeld(q, 8).empty()) LESetzeFeld(q, 8, BRec.BState);
    if (LEFeld(q, 9).empty()) LESetzeFeld(q, 9, BRec.BCounty);
    // Applies to text that was already there as well as to text just taken from BRec.
    LESetzeFeld(q, 20, LEGrossKlein(LEFeld(q, 20)));
    LESetzeFeld(q, 19, LEGrossKlein(LEFeld(q, 19)));
    // Must stay after the prefix block: a filled field 6 replaces the Loc() value that the prefix
    // wrote into field 49.
    if (!LEFeld(q, 6).empty()) LESetzeFeld(q, 49, LEFeld(q, 6));
    LETrace(u"TLogeingamFkt.BRecInQSO out");
}

namespace {

// The control that shows a QSO field; none for numbers the window has no control for.
TWinControl* FeldControl(TLogEingabeAM* w, Integer nr) {
    TLEFelder& f = w->Felder;
    switch (nr) {
    case 2: return f.ecall;
    case 3: return f.eDXCC_wert;
    case 6: return f.eloc;
    case 8: return f.estate;
    case 9: return f.eCounty;
    case 10: return f.eIOTANr;
    case 18: return f.efreq1;
    case 20: return f.eqth;
    case 24: return f.edig;
    case 25: return f.eagcw;
    case 26: return f.emf;
    case 27: return f.ecallrem;
    case 32: return f.eMyPWR;
    case 33: return f.eMyAnt;
    case 34: return f.eMyTRX;
    case 36: return f.eqslvia;
    case 38: return f.especial;
    case 41: return f.efreq2;
    case 42: return f.eEigLoc;
    case 57: return f.memoCallNotiz;
    case 66: return f.memoLogNotiz;
    case 69: return f.eLDK_;
    case 201: return f.eMyStnBem;
    case 202: return f.eBirth_;
    case 203: return f.eExCall2_;
    case 204: return f.eExCall3_;
    case 205: return f.eEMail_;
    case 217: return f.eWeitere_;
    default: break;
    }
    // Reached only by numbers the switch does not know. The tables run parallel to the controls:
    // the number in kLEFelderL[3] leads to eL[3].
    for (size_t i = 0; i < 10; ++i) {
        if (nr == kLEFelderL[i]) return f.eL[i];
        if (nr == kLEFelderM[i]) return f.eM[i];
    }
    return nullptr;
}

// The call-book values the look-up object keeps (206 to 216, 219); none for other numbers.
String* CallbookWert(TLogEingabeAM* w, Integer nr) {
    // The result points into the look-up object, so reading and writing use the same string; it is
    // valid only while that object lives.
    auto* x = dynamic_cast<TLEControlExtern*>(w->LEControlExtern.get());
    if (!x) return nullptr;
    switch (nr) {
    case 207: return &x->eCBCall_;
    case 208: return &x->eCBcity_s;
    case 209: return &x->eCBzip_s;
    case 210: return &x->eCBstate_s;
    case 211: return &x->eCBcountry_s;
    case 212: return &x->eCBcounty__s;
    case 213: return &x->eCBIOTA_s;
    case 214: return &x->eCBBirth_s;
    case 215: return &x->eCBLong_s;
    case 216: return &x->eCBLat_s;
    case 219: return &x->eCBDOK_s;
    default: return nullptr;
    }
}

}  // namespace

String TLogeingamFkt::GetText(TLogEingabeAM* w, Integer nr) {
    if (!w) return {};
    if (nr == 88) return w->lRegion_wert ? w->lRegion_wert->Caption() : String();
    if (nr == 218) return w->Tab().REStns;
    if (nr == 206) {
        auto* x = dynamic_cast<TLEControlExtern*>(w->LEControlExtern.get());
        if (!x) return {};
        String t;
        // The separator goes before each line but the first, so "A" and "B" give "A\r\nB" with no
        // break at the end.
        for (size_t i = 0; i < x->eCBQTH.size(); ++i) t += (i ? u"\r\n" : u"") + x->eCBQTH[i];
        return t;
    }
    if (String* v = CallbookWert(w, nr)) return *v;
    TWinControl* c = FeldControl(w, nr);
    return c ? c->Text() : String();
}

void TLogeingamFkt::SetText(TLogEingabeAM* w, Integer nr, const String& s, bool postedit) {
    if (!w) return;
    if (nr == 206) {
        auto* x = dynamic_cast<TLEControlExtern*>(w->LEControlExtern.get());
        if (!x) return;
        x->eCBQTH.clear();
        // Splits at "\n" and drops a "\r" before it. "A\r\nB" gives two lines; "A\r\n" gives "A"
        // and an empty line, since a final break opens another one. An empty s skips the loop and
        // leaves the list empty.
        for (size_t a = 0; !s.empty();) {
            const size_t e = s.find(u'\n', a);
            String zeile = s.substr(a, e == String::npos ? String::npos : e - a);
            if (!zeile.empty() && zeile.back() == u'\r') zeile.pop_back();
            x->eCBQTH.push_back(zeile);
            if (e == String::npos) break;
            a = e + 1;
        }
        return;
    }
    if (String* v = CallbookWert(w, nr)) {
        *v = s;
        return;
    }
    TWinControl* c = FeldControl(w, nr);
    if (!c) return;
    c->SetText(s);
    // Fields 3 and 32 are shown in a second control, which has to follow the new text.
    if (nr == 3 && w->lDXCC_Wert_tabs) w->lDXCC_Wert_tabs->SetCaption(s);
    if (nr == 32 && w->Felder.epwr) w->Felder.epwr->SetText(s);
    // For other numbers postedit has no effect.
    if (postedit && (nr == 8 || nr == 9 || nr == 10 || nr == 69)) w->Post_Edit(c);
}

bool TLogeingamFkt::FormIstLE(TObject* form) { return dynamic_cast<TLogEingabeAM*>(form) != nullptr; }

bool TLogeingamFkt::FormIstAktivLE(TObject* form) {
    auto* w = dynamic_cast<TLogEingabeAM*>(form);
    return w && w->aktiv;
}

Byte TLogeingamFkt::ClusterIstAktiv(TObject* form) {
    TLEControlFAufteilung* a = LEAufteilung(dynamic_cast<TLogEingabeAM*>(form));
    if (!a) return 0;
    return a->In_aktiveModule(efCluster) ? 1 : 2;
}

bool TLogeingamFkt::LEmitExternCluster(TLogEingabeAM* w) {
    TdbProject* p = w ? w->dbProjectLEHaupt() : nullptr;
    // Tests the bit of value 2: an externauto of 2 or 3 answers true, 1 or 4 false.
    return p && (p->externauto(w->aktlbmode) & 2) != 0;
}

bool TLogeingamFkt::LEmitkleinerKarte(TLogEingabeAM* w) { return w && w->btnLEKarteKlein && w->btnLEKarteKlein->Down(); }

Byte TLogeingamFkt::LEmitCluster(TLogEingabeAM* w) {
    if (!w) return 0;
    const bool unten = w->btnLEClusterklein && w->btnLEClusterklein->Down();
    // A window without a split answers 0 here and so counts as not docked.
    if (ClusterIstAktiv(w) != 1) return unten ? 1 : 0;
    return unten ? 2 : 3;
}

bool TLogeingamFkt::mehrereCQZonen(const String& dxcc) {
    for (const char16_t* d : {u"VE", u"K", u"CE9", u"RA-AS", u"BY", u"VK"})
        if (dxcc == d) return true;
    return false;
}

bool TLogeingamFkt::mehrereITUZonen(const String& dxcc) {
    // Entries of the CQ list count here too and need no second mention below.
    if (mehrereCQZonen(dxcc)) return true;
    for (const char16_t* d : {u"LU", u"PY", u"CE", u"RA-EU", u"JT", u"UN", u"YB"})
        if (dxcc == d) return true;
    return false;
}

// Reads the whole list, replaces entry fenster and writes it back, so the positions of the other
// windows survive. For fenster outside 1 to 100 the old text is written back unchanged.
void TLogeingamFkt::SpeicherSplitterInRegistry(const String& splitter, Byte fenster, Word w) {
    String wert;
    LeseRegistryString(u"KV", u"7", splitter, wert);
    const String alt = wert;
    Strings().SetzeWertCSV(fenster, IntToStr(w), wert);
    if (fenster < 1 || fenster > 100) wert = alt;
    SchreibeRegistryString(u"KV", u"7", splitter, wert, 0);
}

// 0 stands for no usable position: nothing stored, an empty entry, a comma left in it or text that
// is no number.
Word TLogeingamFkt::LeseSplitterAusRegistry(const String& splitter, Byte fenster) {
    String wert;
    if (LeseRegistryString(u"KV", u"7", splitter, wert) == 0) return 0;
    const String s = Trim(Strings().FindeWertCSV(fenster, wert, true));
    if (s.empty() || s.find(u',') != String::npos) return 0;
    const Integer i = StrToIntDef(s, 0);
    // Going through the unsigned type gives negative numbers a defined result: -1 becomes 65535,
    // and 70000 becomes 4464.
    return static_cast<Word>(static_cast<std::uint32_t>(i) % 65536u);
}
