// The call data of the entry: the call-list button, the check of the entered data against the
// online call data ("i.O.") and the country card's country information and web address.
#include "entry/window/le_auswahl.h"
#include "entry/window/logeingabe.h"
#include "entry/window/le_callbook_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "ui/menus/landinfo.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"

namespace {

// Without the prefix table the trimmed call serves as its own base, with any additions still on
// it.
String Basis(const String& call) { return oPrefix ? Trim(Prefix().CallAusCall(call)) : Trim(call); }

bool EndetMobil(const String& call) {
    // "/MM" needs its own entry because a call ending in it does not end in "/M". The length test
    // comes first so that the subtraction cannot wrap below zero for short calls.
    for (const char16_t* e : {u"/M", u"/MM", u"/P"}) {
        const String s(e);
        if (call.size() >= s.size() && call.compare(call.size() - s.size(), s.size(), s) == 0) return true;
    }
    return false;
}

// Stores the tab's record of a call table under the base call (added when the call is new).
void SpeichereCallRec(TdbCall* c, const String& basis) {
    // A record that already holds the base call is just saved. Otherwise the call is set and the
    // record added, and if adding fails it is saved as a change. A missing record or an empty base
    // call does nothing.
    if (!c || basis.empty()) return;
    if (Trim(c->Call()) == basis) {
        c->Change(eDBChangeStd);
        return;
    }
    c->SetCall(basis);
    if (!c->Add(eDBAddStd)) c->Change(eDBChangeStd);
}

}  // namespace

void TLogEingabeAM::btnCallListeClick(TObject*) {
    const String call = Trim(Felder.ecall->Text());
    if (call.empty()) {
        Messages().qkFehler(Uebersetze(u"Call-Daten nicht aufrufbar: Kein Rufzeichen in der QSO-Eingabe!"));
        return;
    }
    EditorInQSO();
    const String basis = Basis(call);
    TdbCall* hg = aktdbCallHG();
    TdbCall* notiz = aktdbCallNotiz();
    // Both records are stored under the base call before the editor opens, so that it finds them
    // there.
    SpeichereCallRec(hg, basis);
    SpeichereCallRec(notiz, basis);
    LECallbook().CallListeAendern(this, hg);
    // The editor may have changed or removed the entries, so both are looked up again. One that is
    // no longer found is cleared, so no old data stay in the tab.
    for (TdbCall* c : {hg, notiz})
        if (c && !c->FindeCall(basis, false)) c->Clear();
    // Without a matching record there is nothing to take over, but the editor is still refreshed.
    if (!hg || Trim(hg->Call()) != basis) {
        QSOinEditor(true);
        return;
    }
    TdbProject* p = aktdbProjectLE();
    const String dxcc = Trim(LEGet(3));
    auto leer = [&](Integer feld) { return Trim(LEGet(feld)).empty(); };
    // First pass: only empty entry fields are filled, so typed values stay. The values for 7 and
    // 69 go through DOKFeldPruefen with the country and the full call.
    if (leer(7)) LESet(7, DOKFeldPruefen(Trim(hg->DOK()), dxcc, call, p));
    if (leer(69)) LESet(69, DOKFeldPruefen(Trim(hg->LDK()), dxcc, call, p));
    // A call with a prefix or a mobile or portable ending is probably not at its home place, so
    // locator and QTH from the list are not filled in for it.
    if (call.size() > 1 && !(oPrefix && Prefix().CallhatPrefix(call)) && !EndetMobil(call)) {
        if (leer(6)) LESet(6, Trim(hg->Loc()));
        if (leer(49)) LESet(49, Trim(hg->Loc()));
        if (leer(20)) LESet(20, Trim(hg->QTH()));
    }
    if (leer(19)) LESet(19, Trim(hg->Name()));
    const String name = Trim(hg->Name()), qth = Trim(hg->QTH()), dok = Trim(hg->DOK()), ldk = Trim(hg->LDK());
    String liste;
    // Second pass: what still differs is collected for one question. If the entry has another name
    // than the list but the same QTH, DOK and LDK, the text names just "Name".
    if (Trim(LEGet(19)) != name) liste += u" Name";
    if (Trim(LEGet(20)) != qth) liste += u" QTH";
    if (Trim(LEGet(7)) != dok) liste += u" DOK";
    if (Trim(LEGet(69)) != ldk) liste += u" LDK";
    if (!liste.empty() &&
        Messages().qkJaNeinFrage(u"Call-Liste", String(),
                                 Uebersetze(u"geänderte Daten") + u" (" + liste + u" ) " + Uebersetze(u"aus der Call-Liste übernehmen?"),
                                 true)) {
        // A yes writes all four values; those not named in the question are equal already.
        LESet(19, name);
        LESet(20, qth);
        LESet(7, dok);
        LESet(69, ldk);
    }
    QSOinEditor(true);
}

void TLogEingabeAM::checkokClick(TObject*) {
    // Only ticking starts the check. This also ends the handler at once if the unticking at its
    // end raises another click.
    if (!checkok || !checkok->Checked()) return;
    // A hint from an earlier check is dropped before the new one starts.
    HinweisWinCtrlCheckok.reset();
    auto ohneNull = [](const String& s) { return Strings().EntferneStrichNull(Trim(s)); };
    const String call = ohneNull(Felder.ecall->Text());
    String abweichungen;
    if (LECallbook().PruefeWebDaten(abweichungen, call, ohneNull(Felder.eloc->Text()), Trim(Felder.ename->Text()), Trim(Felder.eqth->Text()),
               ohneNull(Felder.eIOTANr->Text()), ohneNull(Felder.edok_->Text()), Trim(LEGet(1))))
        return;
    const String frage = u"Für dieses Rufzeichen stehen folgende abweichende Daten in der Datenbank:\r\n" + abweichungen + u"\r\n" +
                         Uebersetze(u"Bitte überprüfe, ob Deine Angaben zu der Gegenstation korrekt sind.") + u"\r\n" +
                         Uebersetze(u"Sollen Deine Angaben trotzdem für andere User bereitgestellt werden?");
    // A yes keeps the box ticked despite the differences; a no shows them in a hint and unticks
    // it.
    if (Messages().qkJaNeinFrage(Uebersetze(u"QSO-Check"), Uebersetze(u"Daten korrekt?"), frage, false)) return;
    // The hint is held in a member so that it can outlive this handler.
    HinweisWinCtrlCheckok = std::make_shared<THinweisWinCtrl>();
    HinweisWinCtrlCheckok->InitDirekt(Uebersetze(u"QSO-Check"), Uebersetze(u"abweichende Daten"),
                                      Uebersetze(u"für Rufzeichen ") + call + u"\r\n\r\n" + Trim(abweichungen), false, false);
    HinweisWinCtrlCheckok->Execute(false, false);
    checkok->SetChecked(false);
}

void TLogEingabeAM::btnLELandinfo2Click(TObject*) {
    if (Trim(Felder.ecall->Text()).empty()) {
        Messages().qkAchtung(Uebersetze(u"Landinfo nicht aufrufbar"), Uebersetze(u"Kein QSO-Eintrag im Eingabefenster."));
        return;
    }
    const String dxcc = Trim(LEGet(3));
    TdbPrefix* pre = dxcc.empty() ? nullptr : dbPrefixTemp();
    // FindeDXCC answers 0 for success. An entry without a country or with an unknown one opens
    // nothing and gives no message.
    if (!pre || pre->FindeDXCC(dxcc, true) != 0) return;
    ToolsFkt().ZeigeLandinfo(pre);
}

void TLogEingabeAM::btnLELandinfoKleinClick(TObject*) {
    // The timer call comes before the card is shown, and the update timer is started even when
    // there is no card.
    if (LEControlSat) LEControlSat->TimerKleinAus();
    if (FensterKleinLandinfo) ZeigeKleineKarte(FensterKleinLandinfo);
    Start_UpdateallesTimer(false);
}

void TLogEingabeAM::llandinfo9Click(TObject*) {
    if (!llandinfo9) return;
    // The text comes from downloaded country data: only a web page opens.
    const String ziel = LandinfoLinkZiel(llandinfo9->Caption());
    const bool web = ziel.compare(0, 7, u"http://") == 0 || ziel.compare(0, 8, u"https://") == 0;
    if (!web) return;
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
}
