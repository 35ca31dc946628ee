// PostEdit_Call_1: what follows when the call field is left with a changed call (clearing the
// old call's values, call-book filling, start and end time, birthday, look-ups, log pane), and
// TestDiplomFilter, the award check of the entry's QSO.
#include "entry/panes/le_intern.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/logeingabe.h"
#include "platform/rtl/textconv.h"
#include "entry/panes/le_diplome_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"

#include "core/settings/setups.h"
#include "entry/window/le_hooks.h"
#include "foundation/dates.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/geraete_rolle.h"

using namespace kv::detail;

namespace {

String Zeit(Integer t) { return Dates().TimeToTimeString(t, u"hh:mm"); }

// The birth date as "DD.MM." widened from "D.MM." or "DD.M."; other lengths stay.
String Geburtstag(String s) {
    // The first six characters drop the year: "24.12.1990" gives "24.12.". A short "1.12." is then
    // widened to "01.12." and "12.3." to "12.03.", so that a four-digit year can be appended.
    s = Trim(s.substr(0, 6));
    if (s.size() == 5 && s[4] == u'.') {
        if (s[1] == u'.') s = u"0" + s;
        else if (s[2] == u'.') s = s.substr(0, 3) + u"0" + s.substr(3);
    }
    return s;
}

// Both records must already stand on the call. The call book's birth date counts first, that of
// `hg` only when it is blank. The current year is appended, and the resulting date is compared
// with today's.
void Geburtstagspruefung(TdbCall* cb, TdbCall* hg, const String& kern) {
    String geb = cb ? cb->GebDatum() : String();
    if (Trim(geb).empty() && hg) geb = hg->GebDatum();
    if (Trim(geb).empty()) return;
    Word j = 0, m = 0, t = 0, wt = 0;
    Dates().GetDate(j, m, t, wt);
    const String text = Geburtstag(geb) + IntToStr(j);
    const Integer d = Dates().DateStringToDate(text, u"dd.mm.yyyy");
    // A text that gives no date ends here, so an unreadable entry raises no notice.
    if (d == BadDate || d != Dates().Today()) return;
    // The Morse tone depends on the sound device and the CWTon setting; the notice below comes
    // either way.
    if (ISoundSS* klang = StationsGeraete().Sound(); klang && oSetups && Setups().getAnimation()->CWTon) klang->Morse(u".");
    Messages().qkHinweis(String(), u"Happy-Birthday-QSO", kern + u" " + u"hat heute Geburtstag.", false);
}

// Positions `t` on the call. On a miss, or with an empty call, the record is cleared, so that a
// later read does not pick up the previous station's values. A null table counts as a miss.
bool Finde(TdbCall* t, const String& kern, bool cache) {
    if (!t) return false;
    if (!kern.empty() && t->FindeCall(kern, cache)) return true;
    t->Clear();
    return false;
}

}  // namespace

// `bda` comes back true only when both the core call and the prefix match those of `altCall`.
// Without the prefix object the method returns at once and leaves `bda` as the caller set it.
void TLogeingamFkt::PostEdit_Call_1(bool& bda, const String& altCall, TdbProject* logbuch, TdbQSO* qso, TdbCall* cb,
                                    TdbCall* hg, TdbCall* notiz, TdbPrefix*, TdbPrefix*, TdbPrefix*, TdbPrefix*,
                                    bool NeuEingabe, TRERec& RERec, TBRec& BRec, bool vonCallChange,
                                    TLogEingabeAM* owner, bool QSOvonExterneADIF, bool QSOvonFotobox,
                                    bool OhneWebUndUpdate) {
    if (!oPrefix) return;
    ToPrefix& po = Prefix();
    // Field numbers used below: 1 date, 2 call, 6 locator, 7 DOK, 19 name, 20 QTH, 28 start time,
    // 37 end time, 69 LDK.
    const String NEW = LEFeld(qso, 2);
    const TLogVorgabe* lv = logbuch ? &logbuch->neuRecProject().LogVorgabe : nullptr;
    const bool locDL = lv && lv->LocInLogDL;
    const bool neuOderExtern = NeuEingabe || QSOvonExterneADIF || QSOvonFotobox;
    // The ohneauffuellen setting holds back filling only when an existing QSO is edited; new and
    // external QSOs are filled regardless.
    const bool fuellen = !(lv && lv->ohneauffuellen) || neuOderExtern;
    const String kern = po.CallAusCall(NEW, true);
    // Reads field 3 at the time of each call, so it sees the field as the clearing below has left
    // it.
    auto dok = [&](const String& w) { return DOKFeldPruefen(w, LEFeld(qso, 3), NEW, logbuch); };
    // QTH, locator, DOK and LDK from the call book describe the home station, so they are taken
    // only for a call without a prefix.
    auto ohnePrefix = [&] { return NEW.size() > 1 && !po.CallhatPrefix(Trim(NEW)); };

    bda = true;
    // With the core call unchanged, nothing is cleared, filled or looked up; only the prefix
    // comparison still decides `bda`.
    if (po.CallAusCall(altCall, false) == kern) {
        if (po.PrefAusCall(altCall, false) != po.PrefAusCall(NEW, false)) bda = false;
        return;
    }
    bda = false;
    if (neuOderExtern) {
        LEProt(u"LE PEC1 reprefix=\"\"");
        RERec.REPrefix.clear();
        RERec.RELand.clear();
        RERec.REDeleted.clear();
        if (!LEVonHand(qso)) {
            for (Integer n : {3, 4, 21, 11, 5}) LESetzeFeld(qso, n, String());
            LEProt(u"LE PEC1 1a cont:");
        }
        const String alt = Trim(altCall);
        // With no call before this one, the QSO's values cannot stem from another station and
        // stay. The names in RERec go only when fields 7, 10 and 69 are all empty.
        if (alt.empty() || alt == u"-") {
            if (LEFeld(qso, 7).empty() && LEFeld(qso, 10).empty() && LEFeld(qso, 69).empty()) {
                RERec.REIOTAName.clear();
                RERec.REDOKName.clear();
                RERec.RELDKName.clear();
            }
        } else {
            // These values belonged to the old call. Name, QTH and locator are spared when the
            // window marks them as entered by hand.
            for (Integer n : {9, 7, 69, 36, 10}) LESetzeFeld(qso, n, String());
            if (!LEHandQTH(owner)) LESetzeFeld(qso, 20, String());
            if (!LEHandName(owner)) LESetzeFeld(qso, 19, String());
            if (!LEHandLoc(owner)) LESetzeFeld(qso, 6, String());
            LESetzeFeld(qso, 49, String());
            Finde(notiz, kern, false);
            if (Finde(cb, kern, false)) {
                if (!LEHandName(owner)) LESetzeFeld(qso, 19, cb->Name());
                if (ohnePrefix()) {
                    if (!LEMobilCall(NEW)) {
                        if (!LEHandQTH(owner)) LESetzeFeld(qso, 20, cb->QTH());
                        // A call-book locator of exactly "JO51" is passed over unless LocInLogDL
                        // is set.
                        if (!LEHandLoc(owner) && !(cb->Loc() == u"JO51" && !locDL)) LESetzeFeld(qso, 6, cb->Loc());
                        LESetzeFeld(qso, 49, LEFeld(qso, 6));
                    }
                    LESetzeFeld(qso, 7, dok(cb->DOK()));
                    LESetzeFeld(qso, 69, dok(cb->LDK()));
                }
            }
            RERec.REIOTAName.clear();
            RERec.REDOKName.clear();
            RERec.RELDKName.clear();
        }
        // Repeated because the branch for an empty old call has not positioned the records, and
        // the birthday check reads them.
        Finde(hg, kern, false);
        Finde(cb, kern, false);
        Finde(notiz, kern, false);
        Geburtstagspruefung(cb, hg, kern);
    }

    // --- start and end time of a new QSO
    // A start time the operator typed before the call stays, and so does the end time then; a
    // typed end time stays in every case.
    const bool zeitGetippt = owner && owner->Tab().zeitmanuell && !Trim(LEFeld(qso, 28)).empty();
    const bool endeGetippt = owner && owner->Tab().endemanuell && !Trim(LEFeld(qso, 37)).empty();
    // The time is set here only if UTCfAuto is on and neither UTCfAutoSpeichern nor UTCfAutoCall
    // is. A copied QSO keeps its times.
    if (NeuEingabe && !(owner && owner->Tab().warkopie) && lv && lv->UTCfAuto && !lv->UTCfAutoSpeichern &&
        !lv->UTCfAutoCall && !zeitGetippt) {
        // Read once, so that start and end are derived from the same moment.
        const Integer jetzt = Dates().CurrentTimeUTC();
        LESetzeFeld(qso, 28, Zeit(jetzt));
        // The end is the start plus UTCtOffset minutes, split into hours and minutes: 75 becomes 1
        // h 15 min, so 10:00 gives 11:15. Outside 1 to 98, or during round entry, no end time is
        // written.
        if (!(owner && owner->LEControlRunde && owner->LEControlRunde->InRundenEingabe()) && lv->UTCtOffset >= 1 &&
            lv->UTCtOffset <= 98 && !endeGetippt)
            LESetzeFeld(qso, 37, Zeit(Dates().IncTime(jetzt, static_cast<Byte>(lv->UTCtOffset / 60),
                                                      static_cast<Byte>(lv->UTCtOffset % 60), 0)));
    }

    // An empty key makes `logPane` below lift the restriction instead of setting one.
    const String key = kern.empty() ? String() : Strings().KeyStr2Str(Strings().Str2KeyStr(kern));
    Finde(notiz, kern, true);
    // This second pass writes only into empty fields, so it keeps typed values and those filled
    // above. It also serves edited QSOs and new ones that had no earlier call. The search comes
    // first in the condition, so `cb` is positioned even when filling is off.
    if (Finde(cb, kern, false) && fuellen) {
        if (ohnePrefix()) {
            if (!LEMobilCall(NEW)) {
                if (LEFeld(qso, 6).empty() && !(cb->Loc() == u"JO51" && !locDL)) LESetzeFeld(qso, 6, cb->Loc());
                if (LEFeld(qso, 49).empty()) LESetzeFeld(qso, 49, cb->Loc());
                if (LEFeld(qso, 20).empty()) LESetzeFeld(qso, 20, cb->QTH());
            }
            if (LEFeld(qso, 7).empty()) LESetzeFeld(qso, 7, dok(cb->DOK()));
            if (LEFeld(qso, 69).empty()) LESetzeFeld(qso, 69, dok(cb->LDK()));
        }
        if (LEFeld(qso, 19).empty()) LESetzeFeld(qso, 19, cb->Name());
    }

    const enumShowLogWas was = owner ? owner->eShowLogWas : eShowZuvuzev;
    // The two search modes only look at calls: no web query starts and no call-book or note record
    // is created.
    if (was != eShowLogCheckKomfortsuche && was != eShowLogCheckSchnellsuche) {
        if (!vonCallChange && !OhneWebUndUpdate && fuellen) {
            const String datum = LEFeld(qso, 1);
            if (oSetups && Setups().getExtern()->Callbook.alteversion) {
                if (owner)
                    owner->Callbookautoalt_ThreadStarten(StringToAnsi(NEW), StringToAnsi(LEFeld(qso, 3)),
                                                         StringToAnsi(datum), true, owner->Tab().ewie_);
            } else {
                TLEAbfrageStand& st = Stand(owner);
                // The last queried call and date are remembered per window, so leaving the field
                // again with both unchanged starts no second query. The browser below follows the
                // call alone.
                if (NEW != st.alt_webabfrage_call || datum != st.alt_webabfrage_datum) {
                    st.alt_webabfrage_call = NEW;
                    st.alt_webabfrage_datum = datum;
                    LECallbook().AbfrageFuerLE(owner, NEW, datum);
                }
                if (NEW != st.alt_webbrowser_call) {
                    st.alt_webbrowser_call = NEW;
                    if (NEW.size() > 1 && owner) owner->showNaechsterWebbrowserHaupt(0);
                }
            }
        }
        if (cb) {
            // Here values flow back from the QSO into the call book: a missing call gets a record,
            // and an empty QTH or name is filled. With `vonCallChange` the record is prepared in
            // memory but not stored, so half-typed calls are not saved.
            if (!Finde(cb, kern, false)) {
                cb->Clear();
                cb->SetCall(kern);
                if (!vonCallChange && !kern.empty()) cb->Add(eDBAddStd);
            }
            if (cb->QTH().empty()) cb->SetQTH(LEFeld(qso, 20));
            if (cb->Name().empty()) cb->SetName(LEFeld(qso, 19));
            if (!vonCallChange && !kern.empty()) cb->Change(eDBChangeStd);
        }
        if (notiz && !Finde(notiz, kern, false)) {
            notiz->Clear();
            notiz->SetCall(kern);
            if (!vonCallChange && !kern.empty()) notiz->Add(eDBAddStd);
        }
    }

    // --- earlier QSOs of the call and the log pane
    auto logPane = [&](const String& k) {
        // Without a window or a log pane there is nothing to restrict.
        TLELog* log = owner ? owner->LEControlLog.get() : nullptr;
        if (!log) return;
        if (k.empty())
            log->EinschraenkungAnsichtZurueck();
        else
            log->EinschraenkungAnsicht(k);
    };
    const ToSetupAnimation* anim = oSetups ? Setups().getAnimation() : nullptr;
    const bool sofort = anim && anim->LEListesofortaktualisieren, leer = anim && anim->LEListeLeer;
    if (owner && (QSOvonExterneADIF || QSOvonFotobox)) {
        const Integer n = owner->ZaehleEintraege_FuelleBRec(key, NEW);
        const bool liste = oSetups && Setups().getExtern()->ExterneLogs.externadifanzeigenListe;
        // With one entry found and LEListeLeer off, the pane keeps its present view.
        if ((n >= 2 || leer) && (liste || QSOvonFotobox)) logPane(key);
    }
    if (!NeuEingabe || OhneWebUndUpdate || !owner) return;
    TWinControl* aktiv = owner->ActiveControl();
    // The focus has already moved on from a filled call field, so the earlier QSOs are counted
    // now.
    if (aktiv && aktiv != owner->Felder.ecall && !Trim(owner->Felder.ecall->Text()).empty()) {
        LEProt(u"LE PEC1 akt");
        const Integer n = owner->ZaehleEintraege_FuelleBRec(key, NEW);
        // If none are found and neither list setting is on, the full log is shown again instead of
        // an empty list.
        if (owner->aktlbmode != eLELayoutXPress) logPane(n == 0 && !sofort && !leer ? String() : key);
        if (bda) BRecInQSO(BRec, qso, nullptr, owner);
        return;
    }
    // The express layout's list stays on the running contest.
    if (owner->aktlbmode != eLELayoutXPress) logPane(key);
}

// The `dip` record holds the field values of the last check, so the award check runs again only
// after one of them has changed. Without that record it runs at each call.
void TLogeingamFkt::TestDiplomFilter(TLogEingabeAM* w) {
    if (!w) return;
    TdbProject* p = w->aktdbProjectLE();
    TdbQSO* qso = w->aktdbQSOLEHaupt();
    TdbQSO* dip = w->aktdbQSOLEDip();
    // Leaving here, or below with unchanged values, keeps the last result and the label as they
    // are.
    if (!p || !qso || !p->neuRecProject().LogVorgabe.filterpruefung || Trim(qso->LbGet(2)).empty()) return;
    // This list drives both the comparison and the copy at the end; a field missing from it does
    // not trigger a new check.
    static constexpr Integer felder[] = {2, 1, 18, 16, 7, 6, 69};
    if (dip) {
        bool gleich = true;
        for (Integer n : felder) gleich = gleich && dip->LbGet(n) == qso->LbGet(n);
        if (gleich) return;
    }
    const bool treffer = LEDiplome().DiplomPruefen(p, *qso);
    Stand(w).DiplomTreffer = treffer;
    if (w->lDiplomTest) w->lDiplomTest->SetVisible(treffer);
    // Stored only after the check, as the basis for the next comparison.
    if (dip)
        for (Integer n : felder) dip->LbSet(n, qso->LbGet(n));
}
