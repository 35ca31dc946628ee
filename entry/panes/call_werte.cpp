// GetWertePrim: the values that follow from a QSO's call and date (call-book completion, country,
// zones, continent, district names) written into the QSO record and the tab's display record.
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/le_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "entry/panes/le_karte.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/protocol_service.h"

#include <memory>

namespace kv::detail {

// A missing record reads as empty text, so the code below can ask for a field without testing the
// record first.
String LEFeld(TdbQSO* q, Integer n) { return q ? q->LbGet(n) : String(); }

// The counterpart for writing: without a record the value is dropped silently.
void LESetzeFeld(TdbQSO* q, Integer n, const String& s) {
    if (q) q->LbSet(n, s);
}

// Without an owner none of the three values counts as typed by hand, so the fill rules in
// GetWertePrim then apply to all of them.
bool LEHandName(TLogEingabeAM* o) { return o && o->Tab().namemanuell; }
bool LEHandQTH(TLogEingabeAM* o) { return o && o->Tab().qthmanuell; }
bool LEHandLoc(TLogEingabeAM* o) { return o && o->Tab().locatormanuell; }

// Field 22 starting with the character of code 1 marks an entity chosen by hand. GetWertePrim then
// looks the entity up by the stored DXCC instead of the call and leaves the country fields of the
// QSO as they are.
bool LEVonHand(TdbQSO* q) {
    const String m = LEFeld(q, 22);
    return !m.empty() && m[0] == u'\x01';
}

// Empties the country values in both places that hold them, so the display record cannot go on
// showing a country the QSO no longer has. The entity remark and the district names are not
// touched here.
void LELeereLand(TdbQSO* q, TRERec& re) {
    re.REPrefix.clear();
    re.RELand.clear();
    re.REDeleted.clear();
    for (Integer n : {3, 4, 21, 5, 11}) LESetzeFeld(q, n, String());
}

// Tries the ISO form first, then the German one: "2024-05-01" and "01.05.2024" give the same day.
// Empty and unreadable text both give 0, so callers cannot tell the two apart.
Integer LEDatum(const String& s) {
    const String t = Trim(s);
    if (t.empty()) return 0;
    Integer d = Dates().DateStringToDate(t, u"yyyy-mm-dd");
    if (d == BadDate) d = Dates().DateStringToDate(t, u"dd.mm.yyyy");
    return d == BadDate ? 0 : d;
}

// A snapshot of the QSO for the prefix search. It is taken before the country fields are
// rewritten, so its DXCC is the one the QSO had on entry.
TPrefixQSO LEPrefixQSO(TdbQSO* q) {
    TPrefixQSO p;
    p.Datum = LEFeld(q, 1);
    p.Call = LEFeld(q, 2);
    p.Name = LEFeld(q, 19);
    p.QTH = LEFeld(q, 20);
    p.DXCC = LEFeld(q, 3);
    return p;
}

void LEProt(const String& s) {
    if (oProtSS) oProtSS->ssProt(s);
}

void LETrace(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, 0);
}

// Without the setups the text comes back unchanged.
String LEGrossKlein(const String& s) { return oSetups ? Setups().FuncGrossKlein(s) : s; }

// The window is passed as owner, which in the VCL means that it frees the panel. The caption is
// cleared last because setting a VCL control's name can also set its caption.
TPanel* LEPanel(TLogEingabeAM& w, const char16_t* name, TWinControl* parent, TAlign align) {
    auto* x = new TPanel(&w);
    x->SetName(name);
    x->SetParent(parent);
    x->SetAlign(align);
    x->SetBevelOuter(bvNone);
    x->SetCaption(String());
    return x;
}

}  // namespace kv::detail

using namespace kv::detail;

// The suffix has to end the call. "DL1ABC/P" has "/P" at 6, and 6 + 2 is its length 8, so it
// counts. In "DL1ABC/MM" the "/M" at 6 ends at 8 of 9 and fails, which is why "/MM" is listed as
// well.
bool LEMobilCall(const String& call) {
    for (const char16_t* e : {u"/M", u"/MM", u"/P"}) {
        const size_t p = call.find(e);
        if (p != String::npos && p + std::char_traits<char16_t>::length(e) == call.size()) return true;
    }
    return false;
}

// Keeps the text up to the end of the first run of digits, not counting a digit in first place.
// "DL1ABC" gives "DL1". "3A2XY" gives "3A2": the leading 3 does not start the run, otherwise the
// loop would stop at the A.
String LEAnzeigePrefix(const String& prefix) {
    if (prefix.empty()) return {};
    String r(1, prefix[0]);
    bool ziffer = false;
    for (size_t i = 1; i < prefix.size(); ++i) {
        const bool d = prefix[i] >= u'0' && prefix[i] <= u'9';
        if (ziffer && !d) break;
        ziffer = ziffer || d;
        r += prefix[i];
    }
    return r;
}

namespace {

// Stays silent if the caller wants no messages or the call is blank. The flag geloescht chooses
// between the "deleted" and the "not found" wording.
void PrefixWarnung(const String& call, bool mitMeldung, const String& gefunden, bool geloescht) {
    if (!mitMeldung || Trim(call).empty()) return;
    // A call without a core of its own ("!!!") is named as typed.
    const String wert = Trim(gefunden).empty() ? Trim(call) : gefunden;
    const String text = geloescht ? WaehleSprachText(wert + u": " + u"Präfix oder DXCC ist zum angegebenen Datum \"deleted\"",
                                                     u"deleted dxcc (" + wert + u") ")
                                  : WaehleSprachText(wert + u": " + u"Präfix nicht gefunden", u"prefix (" + wert + u") not found");
    Messages().qkAchtung(String(), text);
}

}  // namespace

// Works in a fixed order: call data, entity, IOTA name, district names. The parameter welche
// selects the parts: call data for 0, 1 and 4, the IOTA name up to 2, district names for 0, 1 and
// 3; the entity step runs for each value. The order matters, because the entity step uses the
// locator found in cb and the name look-ups use the entity just written to field 3.
void TLogeingamFkt::GetWertePrim(Byte welche, bool aend, bool caend, bool mitPrefixMeldung, bool cadd,
                                 TLogEingabeAM* owner, TdbProject* logbuch, TdbQSO* qso, TdbCall* cb, TdbCall* hg,
                                 TdbCall* notiz, TdbPrefix* dbPrefixTemp, TdbPrefix* eig, TdbPrefix* spec,
                                 TdbPrefix* cty, bool NeuEingabe, TRERec& RERec, bool WerteinEditor) {
    const String CALL = LEFeld(qso, 2);
    LETrace(u"TLogeingamFkt.GetWertePrim in");
    LEProt(u"LE .GW in " + CALL + u" " + LEFeld(qso, 3) + u" " + IntToStr(welche));
    // Without the prefix service nothing is changed, neither in the QSO nor in the display record.
    if (!oPrefix) return;
    ToPrefix& po = Prefix();
    // These flags decide whether filled fields may be overwritten. Call-book values need welche 1
    // with both aend and caend; country values need welche 1 with aend, or welche 4. Otherwise
    // mostly empty fields are filled.
    const bool changed = welche == 1 && aend;
    const bool changedCB = changed && caend;
    const bool refresh = changed || welche == 4;
    const TLogVorgabe* lv = logbuch ? &logbuch->neuRecProject().LogVorgabe : nullptr;
    // A logbook can switch the filling off with ohneauffuellen, but a new entry is filled all the
    // same.
    const bool fuellen = !(lv && lv->ohneauffuellen) || NeuEingabe;
    const bool locDL = lv && lv->LocInLogDL;
    const bool nocountry = po.GetCallSuffixNoStat(CALL) == 0;
    // Reads field 3 at each use, not once. The same DOK can therefore be judged differently before
    // and after the entity is written, which is why both district fields are checked again further
    // down.
    auto dok = [&](const String& wert) { return DOKFeldPruefen(wert, LEFeld(qso, 3), CALL, logbuch); };

    // Holds the prefix table made here when the caller passes none. It has to live at function
    // level because pfx points into it until the end of the entity step.
    std::unique_ptr<TdbPrefix> eigenerPrefix;
    TdbPrefix* pfx = dbPrefixTemp;
    String CORE;
    // --- call data
    if (welche == 0 || welche == 1 || welche == 4) {
        if (!pfx) {
            eigenerPrefix = std::make_unique<TdbPrefix>(ePrefix);
            pfx = eigenerPrefix.get();
        }
        CORE = po.CallAusCall(CALL, true);
        if (cb && hg) {
            // For welche 4 only hg is moved to the call or cleared; cb, notiz and the call-data
            // fields of the QSO stay as they are.
            if (welche == 4) {
                if (CORE.empty()) hg->Clear();
                else hg->FindeCall(CORE, true);
            } else {
                // Moves a table to the core call. With the speed switch on, a table already
                // standing there is not searched again. On a miss the record is emptied and given
                // the call, and it is added to the table only if cadd is set.
                auto finde = [&](TdbCall* t, bool cache) {
                    if (CORE.empty()) return;
                    if (KV7Fkt(eKV7FktSpeed) && Trim(t->Call()) == CORE) return;
                    if (!t->FindeCall(CORE, cache)) {
                        t->Clear();
                        t->SetCall(CORE);
                        if (cadd) t->Add(eDBAddStd);
                    }
                };
                finde(cb, false);
                if (notiz) finde(notiz, true);
                // Fills an empty name, or replaces the old one when the call has changed, but
                // never a name typed by hand. The QTH rule below works the same way.
                auto nameRegel = [&] {
                    if ((LEFeld(qso, 19).empty() || changedCB) && !LEHandName(owner)) LESetzeFeld(qso, 19, cb->Name());
                };
                auto qthRegel = [&] {
                    if ((LEFeld(qso, 20).empty() || changedCB) && !LEHandQTH(owner)) LESetzeFeld(qso, 20, cb->QTH());
                };
                // Used where hg gives nothing. It writes only after a changed call, and then empty
                // values too, so the districts of the previous call do not stay in the QSO.
                auto dokLdkCB = [&] {
                    if (changedCB && fuellen) {
                        LESetzeFeld(qso, 7, dok(cb->DOK()));
                        LESetzeFeld(qso, 69, dok(cb->LDK()));
                    }
                };
                // Cores of one or two characters are not looked up in hg.
                if (CORE.size() < 3) {
                    hg->Clear();
                    dokLdkCB();
                } else if (!hg->FindeCall(CORE, true)) {
                    hg->Clear();
                    dokLdkCB();
                    if (fuellen && CALL.size() >= 2) {
                        nameRegel();
                        qthRegel();
                    }
                } else {
                    // Copies a value from hg only where cb has none, so the data in cb take
                    // precedence. This has to come before the rules below, which read the name,
                    // DOK and LDK from cb.
                    auto ergaenze = [](auto get, auto set, TdbCall* c, TdbCall* h) {
                        if ((c->*get)().empty()) (c->*set)((h->*get)());
                    };
                    ergaenze(&TdbCallBase::DIG, &TdbCallBase::SetDIG, cb, hg);
                    ergaenze(&TdbCallBase::AGCW, &TdbCallBase::SetAGCW, cb, hg);
                    ergaenze(&TdbCallBase::MF, &TdbCallBase::SetMF, cb, hg);
                    ergaenze(&TdbCallBase::ExCall, &TdbCallBase::SetExCall, cb, hg);
                    ergaenze(&TdbCallBase::Name, &TdbCallBase::SetName, cb, hg);
                    ergaenze(&TdbCallBase::DOK, &TdbCallBase::SetDOK, cb, hg);
                    ergaenze(&TdbCallBase::LDK, &TdbCallBase::SetLDK, cb, hg);
                    for (int i = 1; i <= 10; ++i)
                        if (cb->M(i).empty()) cb->SetM(i, hg->M(i));
                    ergaenze(&TdbCallBase::GebDatum, &TdbCallBase::SetGebDatum, cb, hg);
                    ergaenze(&TdbCallBase::GebJahr, &TdbCallBase::SetGebJahr, cb, hg);
                    ergaenze(&TdbCallBase::Mitglied, &TdbCallBase::SetMitglied, cb, hg);
                    ergaenze(&TdbCallBase::EMailwww, &TdbCallBase::SetEMailwww, cb, hg);
                    if (fuellen && CALL.size() >= 2) {
                        nameRegel();
                        // A call with a prefix in front is not at its home station, so the home
                        // DOK, LDK and locator are kept out of the QSO.
                        const bool ohnePrefix = !po.CallhatPrefix(Trim(CALL));
                        if (ohnePrefix) {
                            if (LEFeld(qso, 7).empty() || changedCB) LESetzeFeld(qso, 7, dok(cb->DOK()));
                            if (LEFeld(qso, 69).empty() || changedCB) LESetzeFeld(qso, 69, dok(cb->LDK()));
                        }
                        const String hgLoc = hg->Loc();
                        // The locator also needs a call without mobile or portable suffix and a
                        // field not typed by hand. Exactly "JO51" is accepted only if the logbook
                        // sets LocInLogDL; a longer locator such as "JO51AB" differs from it and
                        // passes.
                        if (!hgLoc.empty() && (LEFeld(qso, 6).empty() || changedCB) && ohnePrefix && !LEMobilCall(CALL) &&
                            (hgLoc != u"JO51" || locDL) && !LEHandLoc(owner))
                            LESetzeFeld(qso, 6, hgLoc);
                    }
                }
            }
        }
    }

    // Keeps the entity as it was before the step below writes field 3; the later test for an empty
    // DXCC means this old value.
    const String DXCC = LEFeld(qso, 3);
    if (!pfx) {
        eigenerPrefix = std::make_unique<TdbPrefix>(ePrefix);
        pfx = eigenerPrefix.get();
    }
    // A stored entity is kept unless the call changed or welche is 0 or 4. With "DL" in the QSO,
    // welche 1 and no aend the record is only looked up; with aend it is resolved anew. An empty
    // DXCC is resolved for each welche unless nocountry holds.
    if (nocountry || (!DXCC.empty() && !changed && welche != 0 && welche != 4)) {
        // --- the entity is taken from the QSO
        if (!pfx->FindeNr(DXCC)) pfx->SearchDXCC(DXCC, eDBLimit1, eDBSearchCheckedGleich);
        if (TLEControlKarte* k = LEControlKarte(owner)) k->SetPrefix(pfx);
        if (aend && nocountry) LELeereLand(qso, RERec);
    } else {
        // --- the entity is resolved
        const bool vonHand = LEVonHand(qso);
        // 0 means found, 2 leads to the "deleted at this date" message, and other values count as
        // not found. Starting at 1 makes an empty call a miss.
        Byte res = 1;
        bool spezial = false;
        const Integer D = LEDatum(LEFeld(qso, 1));
        const TPrefixQSO pq = LEPrefixQSO(qso);
        bool mm = false;
        if (vonHand) {
            const String wae = LEFeld(qso, 11);
            // Shetland and Bear Island share their DXCC with Scotland and Svalbard. The DXCC alone
            // cannot tell them apart, so these two pairs are searched with the WAE value as well.
            if ((DXCC == u"GM" && wae == u"GM/SH") || (DXCC == u"JW" && wae == u"JW/B"))
                res = pfx->FindeDXCCPrefix(DXCC, wae) ? 0 : 1;
            else
                res = pfx->FindeDXCC(DXCC, true) == 0 ? 0 : 1;
        } else if (!CALL.empty()) {
            // The three special tables come first. A hit there sets spezial, which later lets its
            // values replace differing ones already in the QSO. The general search after a miss
            // gets null for these tables, as they have just been tried.
            if (pfx->FindePrefixEigSpec(CALL, D, eig, spec, cty, 1) != 0) {
                res = 0;
                spezial = true;
            } else {
                res = pfx->FindePrefix(po.PrefAusCall(CALL, true), D, &pq, mm, nullptr, nullptr, nullptr, 0);
            }
        }
        // Second attempt with the core call. A "deleted" result is reported before it, since res
        // is about to be overwritten, and only if the core differs from the prefix; if they are
        // equal, the warning is left to the failure branch below.
        if (res != 0) {
            const String plain = po.PrefAusCall(CALL, false);
            if (res == 2 && CORE != plain) PrefixWarnung(CALL, mitPrefixMeldung, plain, true);
            res = pfx->FindePrefix(CORE, D, &pq, mm, eig, spec, cty, 1);
        }
        RERec.REDXCCInfo.clear();
        if (res == 0) {
            RERec.REDXCCInfo = pfx->Bemerk();
            // An end date of 0 means the entity is still valid. The comparison is with today, not
            // with the QSO's date: an entity that ended yesterday is marked even for an old QSO,
            // one ending today is not.
            const Integer bis = pfx->bis();
            const bool geloescht = bis > 0 && bis < Dates().Today();
            if (!vonHand) {
                if (DXCC.empty() || refresh) {
                    LESetzeFeld(qso, 3, pfx->DXCC());
                    LESetzeFeld(qso, 11, pfx->WAE());
                    if (geloescht) RERec.REDeleted = u"(DEL)";
                }
                // Without an entity and a WAE value the QSO gets no zones or continent either.
                if (!LEFeld(qso, 3).empty() || !LEFeld(qso, 11).empty()) {
                    const std::pair<Integer, String> werte[] = {
                        {11, pfx->WAE()}, {4, pfx->WAZ()}, {21, pfx->ITU()}, {5, pfx->Continent()}};
                    for (const auto& [n, v] : werte) {
                        const String alt = LEFeld(qso, n);
                        // Filled fields survive unless a refresh is due or a special table gives a
                        // different value.
                        if (alt.empty() || refresh || (spezial && alt != v)) LESetzeFeld(qso, n, v);
                    }
                }
            }
            if (RERec.RELand.empty() || refresh) {
                if (nocountry) {
                    RERec.RELand.clear();
                } else {
                    RERec.RELand = LEGrossKlein(pfx->Country());
                    if (geloescht)
                        RERec.RELand += u" (" + Uebersetze(u"del.seit") + u" " + Dates().DateToDateString(bis, u"yyyy-mm-dd") + u")";
                }
            }
            const String plain = po.PrefAusCall(CALL, false);
            // If no prefix can be cut from the call, the one shown before stays.
            if (!plain.empty()) RERec.REPrefix = LEAnzeigePrefix(plain);
            const String loc = pfx->Loc();
            if (LEFeld(qso, 49).empty() || refresh) LESetzeFeld(qso, 49, loc);
            // Only an empty locator is filled. First comes the entity's locator cut to four
            // characters, "JN48AB" as "JN48", if the logbook wants it. The locator from cb then
            // replaces it, but only if cb holds exactly this call: for "DL1ABC/P" a record of
            // "DL1ABC" does not match.
            if (LEFeld(qso, 6).empty()) {
                const bool cbLoc = cb && !cb->Loc().empty();
                if ((loc != u"JO51" || locDL || cbLoc) && fuellen) {
                    if (lv && lv->LocInLog) LESetzeFeld(qso, 6, loc.substr(0, 4));
                    if (cbLoc && Trim(cb->Call()) == CALL) LESetzeFeld(qso, 6, cb->Loc());
                }
            }
            // Checked once more because field 3 may have changed since the call data were filled
            // in.
            if (!LEFeld(qso, 7).empty()) LESetzeFeld(qso, 7, dok(LEFeld(qso, 7)));
            if (!LEFeld(qso, 69).empty()) LESetzeFeld(qso, 69, dok(LEFeld(qso, 69)));
        } else {
            if (welche == 1 || welche == 4) PrefixWarnung(CALL, mitPrefixMeldung, CORE, res == 2);
            // After a failed search the old country would belong to another call, so it is
            // emptied, except when it was set by hand.
            if (aend && !vonHand) {
                LEProt(u"LE getwerteprim reprefix=\"\"");
                LELeereLand(qso, RERec);
            }
        }
    }

    // --- IOTA name
    if (welche <= 2) {
        const String nr = LEFeld(qso, 10);
        // With welche 0 a missing or unknown number leaves the shown name alone and a hit fills
        // only an empty one. With 1 and 2 the name follows the number, and is cleared if there is
        // none.
        if (nr.empty()) {
            if (welche >= 1) RERec.REIOTAName.clear();
        } else {
            TdbIOTA iota(eIOTAStd, eTreiberSQLite, eDBFlushNein);
            if (!iota.FindeNr(nr)) {
                if (welche >= 1) RERec.REIOTAName.clear();
            } else if (RERec.REIOTAName.empty() || welche >= 1) {
                RERec.REIOTAName = LEGrossKlein(iota.Name());
            }
        }
    }
    // --- DOK and LDK names
    if (WerteinEditor && (welche == 0 || welche == 1 || welche == 3)) {
        const String dxcc = LEFeld(qso, 3);
        auto name = [&](enumDOKLDK art, Integer feld, String& ziel) {
            const String nr = LEFeld(qso, feld);
            // The same distinction for the districts: 1 and 3 bring the name up to date or clear
            // it, while 0 only adds a missing one.
            const bool leere = welche == 1 || welche == 3;
            if (nr.empty()) {
                if (leere) ziel.clear();
                return;
            }
            TdbDOKLDK t(art, eTreiberSQLite, eDBFlushNein);
            String land = dxcc;
            // For DOK names "DLDM" is searched under "DL"; LDK names keep the entity as stored.
            // Without an entity the number alone has to find the record.
            if (art == eDOK && Trim(land) == u"DLDM") land = u"DL";
            const bool gef = land.empty() ? t.FindeNr(nr) : t.FindeDXCCDOK(land, nr);
            if (!gef) {
                if (leere) ziel.clear();
            } else if (ziel.empty() || leere) {
                ziel = LEGrossKlein(t.Name());
            }
        };
        name(eDOK, 7, RERec.REDOKName);
        name(eLDK, 69, RERec.RELDKName);
    }
    // Comes last, when the QSO and the display record both hold their final values.
    if (WerteinEditor && owner) owner->QSOinEditor(true);
    LETrace(u"TLogeingamFkt.GetWertePrim out");
    LEProt(u"LE .GW out");
}
