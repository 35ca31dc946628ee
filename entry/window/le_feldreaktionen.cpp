// Reactions of the entry fields beside the call: the QSL marks (click, capitals, double-click
// toggle), the e-mail field's clean-up, the letter case of the user fields, the county list of a
// US state, the overtyping of the reports in the express layout, the confirmed marks of IOTA and
// LDK, the e-mail look-up and the own-locator button.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_teile.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/callbook_rolle.h"

#include <algorithm>

namespace {

// The first character of a setting's mark text; 0 for none.
Char ErstesZeichen(const Arr1<Char, 5>& marke) {
    // A blank mark becomes 0 as well, and QSLUmschalten leaves the field alone for a zero mark.
    const Char c = marke[1];
    return c == u' ' ? Char(0) : c;
}

// A QSL field toggles between its mark and "N": empty or "N" takes the mark, the mark becomes "N",
// anything else stays.
String QSLUmschalten(const String& text, Char marke) {
    if (!marke) return text;
    const String t = Trim(text);
    // With the mark "X" an empty field becomes "X", then "N", then "X" again, while a text such as
    // "Q" is returned as it was, blanks included.
    if (t == String(1, marke)) return u"N";
    if (t.empty() || t == u"N") return String(1, marke);
    return text;
}

// The bare address of a text: before the at sign only what follows the last blank, ">", "<" and ","
// (each in turn), behind it what comes before the first of them; empty without an at sign.
String EMailBereinigt(const String& text) {
    if (text.empty()) return text;
    const size_t at = text.find(u'@');
    if (at == String::npos) return String();
    // The first at sign splits the text and stays with the front half, so joining the halves
    // restores it. For "X <a@b>, c" the front "X <a@" shrinks to "<a@" and then "a@", the back
    // "b>, c" to "b>," and then "b", which gives "a@b".
    String vor = text.substr(0, at + 1), nach = text.substr(at + 1);
    // Before the at sign only what follows the last separator of each kind, one kind after the other.
    for (Char c : {u' ', u'>', u'<', u','}) {
        const size_t p = vor.find_last_of(c);
        if (p != String::npos) vor = vor.substr(p + 1);
    }
    for (Char c : {u' ', u'<', u'>', u','}) {
        const size_t p = nach.find(c);
        if (p != String::npos) nach = nach.substr(0, p);
    }
    return vor + nach;
}

}  // namespace

// Translates the slot number of the setting into a field: 1 to 6 and 15 to 18 are the M fields, 7
// to 12 and 19 to 22 the L fields, 13 the remarks, 14 the special field. Slot 16, for example,
// gives eM[7]. Any other number, or missing setups, yields null, meaning that no field holds an
// e-mail address.
TEdit* TLogEingabeAM::EMailFeld() {
    const Integer slot = oSetups ? Setups().getZusatzfelder()->MEmail : 0;
    TLEFelder& f = Felder;
    if (slot >= 1 && slot <= 6) return f.eM[slot - 1];
    if (slot >= 7 && slot <= 12) return f.eL[slot - 7];
    if (slot == 13) return f.eremarks;
    if (slot == 14) return f.especial;
    if (slot >= 15 && slot <= 18) return f.eM[slot - 15 + 6];
    if (slot >= 19 && slot <= 22) return f.eL[slot - 19 + 6];
    return nullptr;
}

// Runs when any possible e-mail field is left and compares the sender with the slot set at that
// moment, so a changed setting needs no new wiring. A text without an at sign is emptied, because
// EMailBereinigt returns nothing for it.
void TLogEingabeAM::EMailBereinigen(TObject* Sender) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || e != EMailFeld() || e->Text().empty()) return;
    const String neu = EMailBereinigt(e->Text());
    if (neu != e->Text()) e->SetText(neu);
}

void TLogEingabeAM::eM1Change(TObject* Sender, Integer i, bool istL) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || changegesperrt || zerstoert_ || i < 0 || i >= 10 || !oSetups) return;
    // One guard per field: SetText below can raise the change event again, and the nested call
    // must return here instead of converting once more.
    bool& wache = istL ? InLChange[i] : InMChange[i];
    if (wache) return;
    wache = true;
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    // The field index counts from 0, the setting arrays from 1.
    const Byte wie = (istL ? z.L : z.M)[i + 1].schreibweise;
    const String neu = ToSetups::FuncGrossKleinPrim(e->Text(), wie);
    if (neu != e->Text()) {
        // The caret is taken before the text is replaced and put back afterwards, so typing in the
        // middle of a word continues at the same place.
        const Integer pos = e->SelStart();
        e->SetText(neu);
        e->SetSelStart(pos);
    }
    wache = false;
}

void TLogEingabeAM::estateChange(TObject*) {
    if (changegesperrt || zerstoert_) return;
    UpdateQuickCheck(0);
    TqkEdit* c = Felder.eCounty;
    // The old counties go before the length check, so a state that is empty or has one letter
    // leaves no list of the previous state behind.
    c->ClearAuswahl();
    const String state = UpperCase(Trim(Felder.estate->Text()));
    if (state.size() <= 1) return;
    std::vector<String> namen;
    try {
        TdbUSStateCounty t(eUSCounty, eTreiberSQLite);
        // Reads on from the first hit until a record of another state appears, so it relies on the
        // records of one state following each other in the search order.
        for (bool ok = t.SearchState(state, eDBLimitAll, eDBSearchAlle); ok && UpperCase(Trim(t.State())) == state;
             ok = t.Naechste(true, true))
            if (!Trim(t.County()).empty()) namen.push_back(Trim(t.County()));
    } catch (const std::exception&) {
        // A failed read is only logged; names collected before it are still sorted and offered.
        ProtokolliereAusnahme(u"TLogEingabeAM.estateChange");
    }
    std::sort(namen.begin(), namen.end());
    if (namen.empty()) return;
    // The choice list is built by its first two entries (which bring its button), then holds them all.
    if (namen.size() > 1) c->AddAuswahl(namen[1]);
    c->AddAuswahl(namen[0]);
    if (TComboBox* b = c->Auswahlbox()) {
        TStrings& items = b->Items();
        // Clearing first keeps the sorted order and prevents the one or two entries added above
        // from appearing twice.
        items.Clear();
        for (const String& n : namen) items.Add(n);
    }
}

void TLogEingabeAM::erstsEnter(TObject* Sender) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || aktlbmode != eLELayoutXPress) return;
    String t = e->Text();
    // The report part is brought to a trailing blank: "59" becomes "59 " and "599" becomes "599 ",
    // while "59 " stays. The lock keeps this from counting as a change by the user.
    if (t.size() == 2 || (t.size() == 3 && t[2] != u' ')) {
        t += u' ';
        changegesperrt = true;
        e->SetText(t);
        changegesperrt = false;
    }
    // The length of the report with its blank: "59 " in SSB, "599 " otherwise. If the received
    // report is kept from the last QSO, the part behind it is selected, so in "59 012" typing
    // replaces "012"; otherwise the report itself is selected.
    const Integer n = Trim(Felder.eMode->Text()) == u"SSB" ? 3 : 4;
    TdbProject* p = aktdbProjectLE();
    if (e == Felder.erstr && p && p->neuRecProject().LogVorgabe.srstr) {
        e->SetSelStart(n);
        e->SetSelLength(20);
    } else {
        e->SetSelStart(0);
        e->SetSelLength(n);
    }
}

// Prepares the text before the typed character is inserted, so that the first three places are
// overtyped and not pushed along. Key 0 (refused by an earlier handler) and 8 (backspace) change
// nothing.
void TLogEingabeAM::erstsKeyPress(TObject* Sender, Char& Key) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || aktlbmode != eLELayoutXPress || Key == 0 || Key == 8) return;
    String t = e->Text();
    const Integer start = e->SelStart(), laenge = e->SelLength();
    changegesperrt = true;
    if (laenge == 0) {
        // Without a selection the character behind the caret is removed to make room: "599 01"
        // with the caret at 1 and the key 7 becomes "59 01" and then "579 01".
        if (start < 3 && size_t(start) < t.size()) {
            t.erase(size_t(start), 1);
            e->SetText(t);
            e->SetSelStart(start);
        }
    } else if (start == 0) {
        // Two blanks plus the typed character make up the three report places, so the rest keeps
        // its position: "599 012" becomes "   012", and after the key 5 "5   012". The next keys
        // overtype the blanks through the branch above.
        e->SetText(u"  " + (t.size() > 3 ? t.substr(3) : String()));
        e->SetSelStart(0);
        e->SetSelLength(0);
    } else if (start >= 3) {
        // Everything from the fourth place on is dropped and the key starts it anew: in SSB "59
        // 012" shrinks to "59 ".
        e->SetText(t.substr(0, 3));
        e->SetSelStart(3);
        e->SetSelLength(0);
    } else {
        e->SetSelLength(0);
    }
    changegesperrt = false;
}

// Marks the IOTA number in the field as confirmed in the IOTA table. The mark is only set here, so
// a second double-click does not take it back; an unknown number changes nothing.
void TLogEingabeAM::leIOTAnrDblClick(TObject*) {
    const String nr = Trim(FeldWert(Felder.eIOTANr));
    if (nr.empty() || zerstoert_) return;
    try {
        TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        if (!t.FindeNr(nr)) return;
        t.SetBestaetigt(true);
        t.Change(eDBChangeStd);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogEingabeAM.leIOTAnrDblClick");
    }
}

void TLogEingabeAM::leLDKDblClick(TObject*) {
    const String nr = Trim(FeldWert(Felder.eLDK_));
    if (nr.empty() || zerstoert_) return;
    try {
        TdbDOKLDK t(eLDK, eTreiberSQLite, eDBFlushNein);
        // The record is looked up by DXCC and LDK number together, so the DXCC value shown must
        // belong to the number.
        if (!t.FindeDXCCLDK(Trim(Felder.eDXCC_wert->Text()), nr)) return;
        t.SetBestaetigt(true);
        t.Change(eDBChangeStd);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogEingabeAM.leLDKDblClick");
    }
}

void TLogEingabeAM::lemailadresse_Click(TObject*) {
    if (zerstoert_ || !lemailadresse_) return;
    // The call of the call book has precedence; the typed call serves only when that one is empty.
    String call = LEControlExtern ? Trim(LEControlExtern->CallbookCall()) : String();
    if (call.empty()) call = Trim(Felder.ecall->Text());
    call = Strings().EntferneStrichNull(call);
    if (call.empty()) return;
    if (!CallbookRolle().Registriert()) {
        ZeigeModulFehlt(u"EMail-Adresse");
        return;
    }
    // The answer may arrive after this window is gone. The callback holds only a weak reference
    // and must test it first, because reading zerstoert_ already needs a living object.
    std::weak_ptr<bool> lebt = lebtEMail_;
    Callbook().ErmittleEMailAdresse(call, lemailadresse_->Parent(), [this, lebt](TObject* seite, bool ok, const String& adresse) {
        if (lebt.expired() || zerstoert_) return;
        // No page and no address: the call book could not read one (its browser is missing).
        if (!seite && !ok) return ZeigeModulFehlt(u"EMail-Adresse");
        EMailAdresseErmittelt(seite, ok, adresse);
    });
}

void TLogEingabeAM::btnOptionenleisteLocClick(TObject*) {
    if (LEControlExtern) LEControlExtern->ZeigeLogVorgabe(u"Vorgaben");
}

// Tells eKont_WertExit to keep the highlight: for the focused field, and for the WAZ or ITU field
// if the hook reports several zones for the DXCC (false asks for WAZ, true for ITU). If the hook
// is not set, only the focus counts.
bool TLogEingabeAM::WertfeldBleibtHervorgehoben(TEdit* e) {
    if (e == ActiveControl()) return true;
    const auto& mehrere = LogEingabeHooks().MehrereZonen;
    const String dxcc = Trim(LEGet(3));
    if (!mehrere || dxcc.empty()) return false;
    return (e == Felder.eWAZ_Wert && mehrere(dxcc, false)) || (e == Felder.eITU_Wert && mehrere(dxcc, true));
}

void TLogEingabeAM::eKont_WertEnter(TObject* Sender) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || zerstoert_ || WertfeldInSeite(e)) return;
    TdbProject* p = aktdbProjectLE();
    TColor schrift = p ? TColor(p->neuRecProject().LogVorgabe.fonttextcolor) : clBlack;
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    // White text from the log defaults would vanish on a light window background, so these two
    // schemes switch to black.
    if (schrift == clWhite && (fs == eFarbschemaBuntKV5 || fs == eFarbschemaBuntKV7)) schrift = clBlack;
    TColor grund = clWindow;
    if (LayoutObjekt().UseThemes() && fs != eFarbschemaKontrastKV5 && fs != eFarbschemaKontrastKV7) {
        grund = LayoutObjekt().ColorSwitch_gc(grund, u"Edit", u"Hintergrund");
        schrift = LayoutObjekt().ColorSwitch_gc(schrift, u"Panel", u"Text");
    }
    // The font size is remembered only on the first entry. Mouse and focus can both enter a field
    // before it is left, and a second save would record the highlighted size as the original.
    if (!wertfeldHervor_.count(e)) wertfeldHervor_[e] = e->Font().Size();
    e->SetParentColor(false);
    e->SetColor(grund);
    e->Font().SetColor(schrift);
    if (pWAZ) e->Font().SetSize(pWAZ->Font().Size());
}

void TLogEingabeAM::eKont_WertExit(TObject* Sender) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || zerstoert_ || WertfeldInSeite(e) || WertfeldBleibtHervorgehoben(e)) return;
    if (auto it = wertfeldHervor_.find(e); it != wertfeldHervor_.end()) {
        // Restoring also removes the entry, so the next eKont_WertEnter records the size afresh.
        e->Font().SetSize(it->second);
        wertfeldHervor_.erase(it);
    }
    if (LEControlLayout)
        LEControlLayout->SetEditColor(e);
    else
        e->SetParentColor(true);
}

// Climbs the parent chain to see whether the field lies, at any depth, in one of the scroll boxes;
// such fields are left out of the highlighting. A null field gives false.
bool TLogEingabeAM::WertfeldInSeite(const TEdit* e) const {
    for (const TWinControl* c = e ? e->Parent() : nullptr; c; c = c->Parent())
        for (const TWinControl* sb : ScrollBoxenQSO)
            if (sb && c == sb) return true;
    return false;
}

// Entering highlights both zone fields and leaving takes it back unless
// WertfeldBleibtHervorgehoben objects, so the pair settles them for the current DXCC and focus.
void TLogEingabeAM::WertfelderNachAenderung() {
    for (TEdit* e : {Felder.eWAZ_Wert, Felder.eITU_Wert}) {
        eKont_WertEnter(e);
        eKont_WertExit(e);
    }
}

// Hooks the reactions above onto the fields. Most handlers wrap the one already present, so those
// must be assigned beforehand, and a second run would wrap them again. Whether the old handler
// runs before or after the new step is chosen per event.
void TLogEingabeAM::BaueFeldReaktionen() {
    TLEFelder& f = Felder;
    // QSL sent and received: a click selects the mark, a double-click toggles it, sent takes capitals.
    const auto marke = [](bool gesendet) {
        // The mark is read at each double-click, so a changed setting works at once; without
        // setups it is 0 and nothing toggles.
        if (!oSetups) return Char(0);
        const ToSetupQSL& q = *Setups().getQSL();
        return ErstesZeichen(gesendet ? q.QSLversenden : q.QSLbestaetigt);
    };
    for (TqkEdit* e : {f.eQSLw, f.eqslr}) {
        const bool gesendet = e == f.eQSLw;
        auto klick = e->OnClick;
        e->OnClick = [e, klick](TObject* s) {
            if (klick) klick(s);
            e->SetSelStart(0);
            e->SetSelLength(std::min<Integer>(10, Integer(e->Text().size())));
        };
        auto doppel = e->OnDblClick;
        e->OnDblClick = [e, doppel, gesendet, marke](TObject* s) {
            if (doppel) doppel(s);
            const String neu = QSLUmschalten(e->Text(), marke(gesendet));
            if (neu != e->Text()) e->SetText(neu);
        };
    }
    auto taste = f.eQSLw->OnKeyPress;
    f.eQSLw->OnKeyPress = [taste](TObject* s, Char& k) {
        // Capitals are made before the old handler, which thus sees the final key. Only a to z are
        // changed.
        if (k >= u'a' && k <= u'z') k = Char(k - u'a' + u'A');
        if (taste) taste(s, k);
    };
    // The e-mail field is cleaned before its field's leave handling.
    std::vector<TEdit*> mail = {f.eremarks, f.especial};
    for (TEdit* e : f.eM) mail.push_back(e);
    for (TEdit* e : f.eL) mail.push_back(e);
    for (TEdit* e : mail) {
        auto alt = e->OnExit;
        e->OnExit = [this, alt](TObject* s) {
            EMailBereinigen(s);
            if (alt) alt(s);
        };
    }
    // The user fields' letter case.
    for (Integer i = 0; i < 10; ++i)
        for (bool istL : {false, true}) {
            TEdit* e = (istL ? f.eL : f.eM)[i];
            auto alt = e->OnChange;
            e->OnChange = [this, alt, i, istL](TObject* s) {
                // The case is corrected first, so the old handler reads the corrected text.
                eM1Change(s, i, istL);
                if (alt) alt(s);
            };
        }
    f.estate->OnChange = [this](TObject* s) { estateChange(s); };
    // Confirmed marks from the captions.
    if (TLabel* l = f.Label(f.eIOTANr)) l->OnDblClick = [this](TObject* s) { leIOTAnrDblClick(s); };
    if (TLabel* l = f.Label(f.eLDK_)) l->OnDblClick = [this](TObject* s) { leLDKDblClick(s); };
    // The value fields look like input fields under the mouse and while focused.
    for (TEdit* e : {f.eDXCC_wert, f.eKont_Wert, f.eWAZ_Wert, f.eITU_Wert}) {
        e->OnMouseEnter = [this](TObject* s) { eKont_WertEnter(s); };
        e->OnMouseLeave = [this](TObject* s) { eKont_WertExit(s); };
        auto rein = e->OnEnter;
        e->OnEnter = [this, rein](TObject* s) {
            if (rein) rein(s);
            eKont_WertEnter(s);
        };
        auto raus = e->OnExit;
        e->OnExit = [this, raus](TObject* s) {
            if (raus) raus(s);
            eKont_WertExit(s);
        };
    }
    // The reports in the express layout.
    for (TEdit* e : {f.ersts, f.erstr}) {
        auto alt = e->OnEnter;
        e->OnEnter = [this, alt](TObject* s) {
            // The old handler runs first so that it cannot undo the selection made by erstsEnter.
            if (alt) alt(s);
            erstsEnter(s);
        };
    }
    auto rsts = f.ersts->OnKeyPress;
    f.ersts->OnKeyPress = [this, rsts](TObject* s, Char& k) {
        if (rsts) rsts(s, k);  // the key filter first: a refused key overtypes nothing
        erstsKeyPress(s, k);
    };
}
