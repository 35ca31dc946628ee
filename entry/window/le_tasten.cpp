// Typing in the QSO entry: the call change and its quiet pass after a pause, the click and the key
// filter of the fields, the field keys (next and previous field, Enter saves, frequency scan), the
// frequency, mode and locator handlers and the long-path switch.
#include "entry/window/logeingabe.h"
#include "mainwin/window/startseite_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/le_auswahl.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/ref/protocol_service.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// These handlers turn keystrokes in the entry fields into tab state, field text and radio
// commands. A key passes ecallKeyDown, which moves the focus, steps the frequency or saves, and
// ecallKeyPress, which filters characters; the change handlers then react to the new text. A
// changed call can start timerecallchange, whose handler runs PreEingabe and Post_EditPrim while
// keeping what was typed. Code that writes fields itself sets changegesperrt around the write so
// that the change handlers do not take it for typing. inCallChange marks a running timer pass, and
// ForcePostEdit asks that pass for one more Post_EditPrim at its end.
constexpr Char kNullStrich = u'\u00D8';  // "Ø"

bool Buchstabe(Char c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool Ziffer(Char c) { return c >= u'0' && c <= u'9'; }

// Reads a number as typed in a field: "14,Ø25" becomes 14.025. The whole text must be a finite
// number, so "14,025x" gives 0 just like an empty field. Callers therefore cannot tell a typed
// zero from unreadable text and have to treat 0 as "no value".
double Zahl(const String& s) {
    String t = Trim(s);
    for (auto& c : t) {
        if (c == u',') c = u'.';
        if (c == kNullStrich) c = u'0';
    }
    if (t.empty()) return 0;
    try {
        size_t ende = 0;
        const double d = std::stod(StringToUtf8(t), &ende);
        return ende == t.size() && std::isfinite(d) ? d : 0;
    } catch (const std::exception&) {
        return 0;  // no number
    }
}

String FrequenzMit(double f, int nachkomma) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(nachkomma);
    o << f;
    String s = Utf8ToString(o.str());
    for (auto& c : s)
        if (c == u'.') c = u',';
    return s;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// call typing

void TLogEingabeAM::ecallChange(TObject* Sender) {
    TdbProject* p = aktdbProjectLE();
    // The automatic start time comes before the changegesperrt test, so a call written by code
    // stamps it too. ZeitGetippt() protects a time the user has entered.
    if (Sender == Felder.ecall && Tab().ewie_ == eLEMneu && p) {
        const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
        if (lv.UTCfAuto && lv.UTCfAutoCall && !ZeitGetippt()) Felder.eutcf->SetText(Dates().CurrentTimeStringUTC(u"hh:mm"));
    }
    if (changegesperrt || zerstoert_) return;
    LEZusatzTrace(u"TLogEingabeAM.ecallChange in", 1);
    // Typing a call on the plus tab turns it into a working tab: NeuerPlusReiter runs first, then
    // the caption is renewed for the tab that is now current.
    if (Sender == Felder.ecall && leTabs && leTabs->Visible()) {
        if (TTabSheet* s = leTabs->Pages(TabIndex()); s && s->Caption() == kLEPlusTab) NeuerPlusReiter();
        ChangeReiterAufschrift();
    }
    if (Sender == Felder.ecall && Setups().getAnimation()->LEListesofortaktualisieren && !timerecallchangegesperrt) {
        // Without a log pane every change counts as a move.
        bool neu = !LEControlLog;
        // With a log pane neu starts as false, so the timer below starts only if this call turns
        // it on.
        if (LEControlLog) LEControlLog->UpdateBrowInCallChange(Felder.ecall->Text(), neu);
        if (neu) {
            // Switching the timer off and on restarts its interval. Fast typing thus keeps pushing
            // the pass back, and it runs once the typing pauses.
            timerecallchange->SetEnabled(false);
            timerecallchange->SetEnabled(true);
        }
    }
    UpdateQuickCheck(0);
    LEZusatzTrace(u"TLogEingabeAM.ecallChange out", 2);
}

void TLogEingabeAM::timerecallchangeTimer(TObject*) {
    // inCallChange keeps the pass from entering itself when the timer fires again during it, and
    // inPostEdit keeps it out of a running post edit. A closing or inactive window is left alone.
    if (closeverlangt || inPostEdit || inCallChange || !aktiv || zerstoert_) return;
    try {
        LEZusatzTrace(u"TLogEingabeAM.timerecallchangeTimer in", 11);
        if (LEControlLog) LEControlLog->TimerUpdateLELogBrowSofort();
        inCallChange = true;
        // The guard's destructor runs on each way out of the try block, exceptions included, so
        // inCallChange cannot stay set and block later passes. If ecallKeyDown moved the focus
        // during the pass, it set ForcePostEdit; the call is then post-edited once more, this time
        // with the last argument false. The flag is cleared first so that the request is served
        // once.
        struct TWache {
            TLogEingabeAM* w;
            ~TWache() {
                w->inCallChange = false;
                if (w->ForcePostEdit) {
                    w->ForcePostEdit = false;
                    w->Post_EditPrim(w->Felder.ecall, true, false, false);
                }
                LEZusatzProt(u"LE .TICC out");
            }
        } wache{this};
        LEZusatzProt(u"LE .TICC in");
        TLEFelder& f = Felder;
        // Focus, selection and field texts are taken before PreEingabe runs and put back after it,
        // so the user does not notice the pass while typing.
        TWinControl* aktiv_ = LEActiveControl();
        const Integer selStart = f.ecall->SelStart(), selLen = f.ecall->SelLength();
        std::vector<std::pair<TEdit*, String>> texte;
        for (TEdit* e : {f.ecall, f.eDate, f.eutcf, f.efreq1, f.eMode, f.eremarks, f.ersts, f.erstr}) texte.emplace_back(e, e->Text());
        for (TEdit* e : f.eL) texte.emplace_back(e, e->Text());
        TLETab& tab = Tab();
        // True when the name or QTH was typed by hand or no earlier pass has noted a call. It has
        // to be worked out before the next line overwrites altcalldatenreset with the current
        // call.
        const bool nurDatenReset = tab.namemanuell || tab.qthmanuell || altcalldatenreset.empty();
        altcalldatenreset = f.ecall->Text();
        // The times typed so far stay typed: the automatic time of the call passes over them.
        const bool zeitGetippt = tab.zeitmanuell, endeGetippt = tab.endemanuell;
        PreEingabe(false, false, false, false, nurDatenReset, false);
        Tab().zeitmanuell = zeitGetippt;
        Tab().endemanuell = endeGetippt;
        // Without the lock, writing the call back would run through ecallChange as if typed and
        // could start the timer for yet another pass.
        changegesperrt = true;
        for (auto& [e, t] : texte) e->SetText(t);
        changegesperrt = false;
        // If the user was in the call field, cursor and selection return to where they were, so
        // the next key lands in the right place. Otherwise the call's cursor goes to its end and
        // the focus returns to the earlier control. The selection start is set before the length
        // because setting the start drops the selection.
        if (aktiv_ == f.ecall) {
            if (f.ecall->CanFocus()) f.ecall->SetFocus();
            f.ecall->SetSelStart(selStart);
            f.ecall->SetSelLength(selLen);
        } else {
            f.ecall->SetSelStart(Integer(f.ecall->Text().size()));
            if (aktiv_ && aktiv_->CanFocus()) aktiv_->SetFocus();
        }
        // GlobPrefixMenue is off just for this Post_EditPrim and gets its former value back
        // afterwards, so the setting in force for other calls is unchanged.
        const bool menue = oPrefix ? Prefix().GlobPrefixMenue : false;
        if (oPrefix) Prefix().GlobPrefixMenue = false;
        Post_EditPrim(f.ecall, true, false, true);
        Tab().altcall = u"-";
        if (oPrefix) Prefix().GlobPrefixMenue = menue;
        LEZusatzTrace(u"TLogEingabeAM.timerecallchangeTimer out", 12);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"LE timerecallchangeTimer");
    }
}

// ------------------------------------------------------------------------------------------------
// the own-call label and its shadow copies

void TLogEingabeAM::BaueLCallKopien() {
    if (!lCall || !lCall->Parent()) return;
    TWinControl* ort = lCall->Parent();
    auto kopie = [&](TLabel*& l, const char16_t* name) {
        // The window is the owner and frees the labels; the parent just decides where they are
        // drawn.
        l = new TLabel(this);
        l->SetName(name);
        l->SetParent(ort);
        // With automatic sizing the label would fit itself to its caption, and the width and
        // height copied from lCall in LCallKopien would not hold.
        l->SetAutoSize(false);
        l->SetTransparent(true);
        l->SetTag(9999);  // keeps its colour when a field's caption colour returns
    };
    kopie(lcall2, u"lcall2");
    kopie(lcall3, u"lcall3");
    // lCall below, the copies above it: lcall3 is the one that takes the click.
    lcall2->BringToFront();
    lcall3->BringToFront();
    lcall3->OnClick = [this](TObject* s) { lcall3Click(s); };
    // The parent may already have a resize handler. It is kept and called first, so the copies are
    // placed after its layout work has been done.
    auto alt = ort->OnResize;
    ort->OnResize = [this, alt](TObject* s) {
        if (alt) alt(s);
        LCallKopien();
    };
    LCallKopien();
}

void TLogEingabeAM::LCallKopien() {
    if (!lCall || !lcall2 || !lcall3) return;
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    // In the night and contrast colour schemes the copies are hidden and lCall stands alone;
    // otherwise they follow the visibility of lCall.
    const bool sichtbar = fs != eFarbschemaNachtKV7 && fs != eFarbschemaKontrastKV7;
    Integer links = lCall->Left();
    // The order of the list sets the offset: with lCall at Left 10, lcall3 goes to 11 and lcall2
    // to 12. Top and size stay the same, which gives the shadow effect.
    for (TLabel* l : {lcall3, lcall2}) {
        ++links;
        if (l->Caption() != lCall->Caption()) l->SetCaption(lCall->Caption());
        l->Font().SetName(lCall->Font().Name());
        l->Font().SetSize(lCall->Font().Size());
        l->Font().SetStyle(lCall->Font().Style());
        l->SetAlignment(lCall->Alignment());
        l->SetLayout(lCall->Layout());
        l->SetBounds(links, lCall->Top(), lCall->Width(), lCall->Height());
        l->SetVisible(sichtbar && lCall->Visible());
    }
}

void TLogEingabeAM::lcall3Click(TObject*) {
    // The own calls that may: the maintenance calls of the settings.
    if (!oSetups || !Setups().IstDatenpflegeCall()) return;
    Startseite().SQLMonitorNeu();
}

// ------------------------------------------------------------------------------------------------
// click

void TLogEingabeAM::ecallClick(TObject* Sender) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e) return;
    // Fields with AutoSelect have their whole text selected on a click, so the next key replaces
    // the content instead of being inserted at the mouse position.
    if (e->AutoSelect()) {
        e->SetSelStart(0);
        e->SetSelLength(Integer(e->Text().size()));
    }
    if (qkWebbrowHaupt1) qkWebbrowHaupt1->FreigabeWebbrowser(false);
}

// Wraps the click handler of each field that is not read-only at this moment: ecallClick first,
// then the field's own handler. Call it once, after the fields have their own handlers. A handler
// assigned later would replace the wrapper, and a second call would wrap the wrapper and run
// ecallClick twice per click.
void TLogEingabeAM::BaueFeldKlick() {
    for (TEdit* e : Felder.Alle()) {
        if (e->ReadOnly()) continue;
        auto eigen = e->OnClick;  // the field's own click handling (a date field's pop-up, the buttons)
        e->OnClick = [this, eigen](TObject* s) {
            ecallClick(s);
            if (eigen) eigen(s);
        };
    }
}

// ------------------------------------------------------------------------------------------------
// key filter

void TLogEingabeAM::NullAnzeigeAnwenden() {
    TLEFelder& f = Felder;
    // MitNull on a field decides whether ecallKeyPress may turn a typed "0" into "Ø" there, and
    // how FeldWert treats its text. Run this again when the setting or the logbook changes, as the
    // flags are not updated by themselves.
    const bool an = oSetups && Setups().getWeitere()->MitNull;
    // The remarks are text, where "Ø" is a letter: they show and keep what is typed.
    for (TqkEdit* e : {f.ecall, f.eqslvia, f.eexcall, f.edok_, f.eLDK_, f.eloc, f.emf, f.edig, f.eagcw})
        if (e) e->MitNull = an;
    if (f.eremarks) f.eremarks->MitNull = false;
    for (size_t i = 0; i < 10; ++i) {
        if (f.eL[i]) f.eL[i]->MitNull = an;
        if (f.eM[i]) f.eM[i]->MitNull = an;
    }
    // Set regardless of the setting. Typed zeros still become "Ø" here only while the setting is
    // on, because ecallKeyPress tests both.
    if (f.especial) f.especial->MitNull = true;
    // The report field holds the worked station's call in a listener logbook.
    TdbProject* erstes = dbProjectLEHaupt();
    if (f.ersts) f.ersts->MitNull = an && erstes && erstes->SWLMode();
}

// Gives the text of a field for further use. Plain edits and fields with MitNull return their text
// as it stands; in a TqkEdit without the flag "Ø" is replaced, so "1Ø" gives "10". A null field
// gives an empty string.
String TLogEingabeAM::FeldWert(const TEdit* e) {
    if (!e) return String();
    const auto* q = dynamic_cast<const TqkEdit*>(e);
    if (!q || !q->MitNull) return e->Text();
    String s = e->Text();
    for (Char& c : s)
        if (c == kNullStrich) c = u'0';
    return s;
}

void TLogEingabeAM::ecallKeyPress(TObject* Sender, Char& Key) {
    TLEFelder& f = Felder;
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || Key == 0) return;
    TLETab& tab = Tab();
    // The three flags follow the text as it stands before this key is inserted, since a key press
    // is reported ahead of the change.
    if (e == f.eloc) tab.locatormanuell = !e->Text().empty();
    if (e == f.ename) tab.namemanuell = !e->Text().empty();
    if (e == f.eqth) tab.qthmanuell = !e->Text().empty();
    // Any key in a time field marks it as typed, even one the filter below refuses.
    // timerecallchangeTimer carries both marks across PreEingabe.
    if (e == f.eutcf) tab.zeitmanuell = true;
    if (e == f.eutct) tab.endemanuell = true;
    const ToSetupWeitere& w = *Setups().getWeitere();
    // While showCW is set and StopESC is not, the space is swallowed whatever the field, and this
    // happens before the plausibility setting is looked at.
    if (Key == u' ' && showCW && !Setups().getGeraete()->Keyer.StopESC) {
        Key = 0;
        return;
    }
    // The fields that show a slashed zero and read it back as zero.
    const auto* q = dynamic_cast<const TqkEdit*>(e);
    const bool feldMitNull = q && q->MitNull;
    // The swap happens before the filters, so each of them has to accept "Ø" beside the digits; a
    // filter without it would refuse a typed zero.
    if (Key == u'0' && w.MitNull && feldMitNull) Key = kNullStrich;
    TdbProject* p = aktdbProjectLE();
    const bool plaus = p && p->neuRecProject().LogVorgabe.plauspruefung;
    // Setting Key to 0 is how a VCL key handler drops the character.
    auto verweigere = [&] {
        Piep();
        Key = 0;
    };
    // Ctrl+C, Ctrl+V and Ctrl+X arrive here as the control characters 3, 22 and 24. The call field
    // lets them through so that copy and paste keep working.
    const bool ctrl = Key == 3 || Key == 22 || Key == 24;
    if (e == f.ecall) {
        if (e->Text().empty()) LESet(22, String());
        if (plaus && !(Key == 8 || ctrl || Key == u'-' || Key == u'/' || Ziffer(Key) || Buchstabe(Key) || Key == kNullStrich))
            verweigere();
        return;
    }
    if (!plaus) return;
    // The zero that replaces a letter O typed by mistake, in the form this field displays.
    const Char null = w.MitNull && feldMitNull ? kNullStrich : u'0';
    if (e == f.eDate) {
        if (Key == u'O' || Key == u'o') {
            Piep();
            Key = null;
            return;
        }
        if (!(Key == 8 || Key == u'.' || Ziffer(Key) || Key == kNullStrich || Key == u'-')) verweigere();
    } else if (e == f.eutcf || e == f.eutct) {
        // Times are corrected without a beep: typing "12.3O" gives "12:30", or "12:3Ø" where the
        // slashed zero is shown.
        if (Key == u'O' || Key == u'o')
            Key = null;
        else if (Key == u'.')
            Key = u':';
        else if (!(Key == 8 || Ziffer(Key) || Key == u':' || Key == kNullStrich))
            verweigere();
    } else if (e == f.erstr || (e == f.ersts && !(p && p->SWLMode()))) {
        // A letter O among the first three characters is meant as zero: after "59" it gives "590".
        // From the fourth character on it stays a letter, which the filter below permits. In a
        // listener logbook ersts holds a call and does not come here.
        if ((Key == u'O' || Key == u'o') && e->Text().size() < 3) {
            Piep();
            Key = w.MitNull ? kNullStrich : u'0';
            return;
        }
        if (!(Key == 8 || Key == u'.' || Ziffer(Key) || Buchstabe(Key) || Key == kNullStrich || Key == u'+' || Key == u'-'))
            verweigere();
    } else if (e == f.eloc || e == f.eIOTANr) {
        if (!(Key == 8 || Ziffer(Key) || Buchstabe(Key) || Key == kNullStrich || (e == f.eIOTANr && Key == u'-'))) verweigere();
    } else if (e == f.efreq1 || e == f.efreq2) {
        if (!(Key == 8 || Key == u',' || Key == u'.' || Ziffer(Key) || Key == kNullStrich)) verweigere();
    } else if (e == f.edok_) {
        if (!(Key == 8 || Key == u'-' || Ziffer(Key) || Buchstabe(Key) || Key == kNullStrich)) verweigere();
    }
}

// ------------------------------------------------------------------------------------------------
// field keys

namespace {

// The favourites box of the tabbed field layout; none in the other layouts.
TWinControl* FavoritenBox(TLogEingabeAM& w) {
    if (!LEFelderLayoutTabs(&w)) return nullptr;
    return dynamic_cast<TWinControl*>(w.FindComponent(u"ScrollBoxQSOFavoriten"));
}

// A favourite sits on its drag panel in a row of the box.
bool ImFavoriten(const TWinControl* c, const TWinControl* box) {
    const TWinControl* p = c ? c->Parent() : nullptr;
    // Without a favourites box the answer is false, so the layouts without tabs fall through to
    // the search by tab order.
    return box && p && p->Parent() && p->Parent()->Parent() == box;
}

}  // namespace

std::vector<TWinControl*> TLogEingabeAM::Eingabefelder(TWinControl* feld) {
    // The fields beside the current one: on its panel (the editor, a further page, a favourite's).
    std::vector<TWinControl*> r;
    // TabOrder counts within one parent, so fields of different panels must not be compared;
    // without a current field the parent test is dropped. The result is in the order of
    // Felder.Alle(), not in tab order, and can contain feld itself, which is why the callers
    // compare TabOrder and skip it.
    for (TEdit* e : Felder.Alle())
        if (e->CanFocus() && e->TabStop() && (!feld || e->Parent() == feld->Parent())) r.push_back(e);
    return r;
}

TWinControl* TLogEingabeAM::FavoritNachbar(TWinControl* feld, bool vor) {
    // Through the window's tab sequence to the next (previous) control of the box; past the last
    // the first. The field itself when the box holds no other.
    TWinControl* box = FavoritenBox(*this);
    // Null tells the callers that the field is no favourite and that they must search by tab
    // order. Returning feld itself means the opposite: it is a favourite, and the focus stays.
    if (!ImFavoriten(feld, box)) return nullptr;
    for (TWinControl* c = FindeNextControl(feld, vor, true, false); c && c != feld; c = FindeNextControl(c, vor, true, false))
        if (ImFavoriten(c, box)) return c;
    return feld;
}

// Takes the field with the smallest TabOrder above the current one, else wraps to the smallest of
// the others. With orders 2, 5 and 9, field 5 leads to 9 and field 9 to 2. A field without
// neighbours returns itself.
TWinControl* TLogEingabeAM::NaechstesEingabefeld(TWinControl* feld) {
    if (TWinControl* fav = FavoritNachbar(feld, true)) return fav;
    const std::vector<TWinControl*> alle = Eingabefelder(feld);
    if (alle.empty() || !feld) return feld;
    const Integer akt = feld->TabOrder();
    TWinControl* best = nullptr;
    TWinControl* erste = nullptr;
    for (TWinControl* c : alle) {
        if (c == feld) continue;
        if (c->TabOrder() > akt && (!best || c->TabOrder() < best->TabOrder())) best = c;
        if (!erste || c->TabOrder() < erste->TabOrder()) erste = c;
    }
    return best ? best : (erste ? erste : feld);
}

// The mirror image: with orders 2, 5 and 9, field 5 leads to 2 and field 2 wraps to 9. Unlike the
// forward search it returns null when there is no other field, so the caller has to test for that.
TWinControl* TLogEingabeAM::VorigesEingabefeld(TWinControl* feld) {
    if (TWinControl* fav = FavoritNachbar(feld, false)) return fav;
    const std::vector<TWinControl*> alle = Eingabefelder(feld);
    if (alle.empty() || !feld) return nullptr;
    const Integer akt = feld->TabOrder();
    TWinControl* best = nullptr;
    TWinControl* letzte = nullptr;
    for (TWinControl* c : alle) {
        if (c == feld) continue;
        if (c->TabOrder() < akt && (!best || c->TabOrder() > best->TabOrder())) best = c;
        if (!letzte || c->TabOrder() > letzte->TabOrder()) letzte = c;
    }
    return best ? best : letzte;
}

void TLogEingabeAM::ecallKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    TLEFelder& f = Felder;
    auto* feld = dynamic_cast<TWinControl*>(Sender);
    if (!feld || Key == 0) return;
    TdbProject* p = aktdbProjectLE();
    const TLogVorgabe lv = p ? p->neuRecProject().LogVorgabe : TLogVorgabe{};
    TLETab& tab = Tab();
    // Ctrl+End goes to the end time, Ctrl+Home to the call. If the target is hidden or disabled,
    // Key is left as it is and the edit control handles it in its usual way.
    if (Shift == ssCtrl && (Key == VK_END || Key == VK_HOME)) {
        TEdit* ziel = Key == VK_END ? f.eutct : f.ecall;
        if (ziel->Visible() && ziel->Enabled()) {
            Key = 0;
            ziel->SetFocus();
        }
        return;
    }
    // The scan has to be tested before the field movement below, which uses the same arrow keys.
    // If one condition fails, for example no open CAT or an empty frequency, the plain arrows move
    // between the fields again.
    const bool scan = freqscan && tab.ewie_ == eLEMneu && LEControlCat && LEControlCat->CatIsOpen() && !Trim(f.efreq1->Text()).empty();
    if (scan && (Key == VK_UP || Key == VK_DOWN) && (Shift == 0 || Shift == ssCtrl)) {
        const double alt = Zahl(f.efreq1->Text());
        // Keeps the frequency from before the first step, with 0 meaning that none is stored yet.
        // Later steps must not overwrite it, as it is the way back to the starting point.
        if (freqscanorig == 0) freqscanorig = alt;
        const double schritt = Shift == ssCtrl ? 0.001 : 0.0001;
        // The steps are in MHz: 0.0001 is 100 Hz and 0.001 is 1 kHz. Rounding to seven decimals
        // keeps binary fractions from adding up over many steps, so 14.025 plus one step is
        // 14.0251.
        const double neu = std::round((Key == VK_UP ? alt + schritt : alt - schritt) * 1e7) / 1e7;
        const Byte nk = Setups().getWeitere()->AnzNachkomma;
        // Shows at least as many decimals as the step needs. A setting of 2 gives 4 for a plain
        // step and 3 with Ctrl; a setting of 6 stays 6, and 0 counts as 4.
        const int stellen = std::max<int>(nk == 0 ? 4 : nk, Shift == ssCtrl ? 3 : 4);
        f.efreq1->SetText(FrequenzMit(neu, stellen));
        // Below 1 MHz just the field changes. This also keeps unreadable text, which Zahl returns
        // as 0, from reaching the radio.
        if (alt >= 1 && LEControlCat) LEControlCat->FreqModeZuCAT(neu, f.eMode->Text());
        Key = 0;
        PostEditFreq1();
        return;
    }
    if (Shift != 0) return;
    const bool weiter = Key == VK_DOWN || (Key == VK_RETURN && !lv.enterspeichern);
    if (weiter && dynamic_cast<TEdit*>(feld)) {
        Key = 0;
        if (LEControlXPress && LEControlXPress->XPressEnterInRST(feld->Tag())) return;
        TWinControl* ziel = NaechstesEingabefeld(feld);
        // In a new QSO the way from the call passes over fields that fill themselves. With the
        // order call, date, start time, report and both automatic, date leads to the time and the
        // second step on to the report. With just the date automatic, the focus stops at the time.
        if (tab.ewie_ == eLEMneu && feld == f.ecall) {
            if (lv.DatumAuto && lv.UTCfAuto && (ziel == f.eutcf || ziel == f.eDate)) {
                ziel = NaechstesEingabefeld(ziel);
                if (ziel == f.eutcf || ziel == f.eDate) ziel = NaechstesEingabefeld(ziel);
            } else if (lv.DatumAuto && ziel == f.eDate) {
                ziel = NaechstesEingabefeld(ziel);
            }
        }
        if (ziel && ziel != feld && ziel->CanFocus()) {
            ziel->SetFocus();
            // A timer pass is still running and will put the focus and texts back as it found
            // them; the flag makes its guard post-edit the call again afterwards.
            if (inCallChange) ForcePostEdit = true;
        }
        return;
    }
    if (Key == VK_UP) {
        Key = 0;
        if (TWinControl* ziel = VorigesEingabefeld(feld); ziel && ziel->CanFocus()) ziel->SetFocus();
        return;
    }
    if (Key == VK_RETURN && lv.enterspeichern) {
        if (showCW && Setups().getGeraete()->Keyer.Schnellspeichern) posteditOhneWebUndUpdate = true;
        Key = 0;
        // Enter does not leave the field by itself, so its content is taken over here before the
        // save button is clicked.
        Post_Edit(feld);
        if (btnSpeichern->CanFocus()) btnSpeichern->SetFocus();
        btnSpeichern->Click();
    }
}

// ------------------------------------------------------------------------------------------------
// frequency, mode and locator

void TLogEingabeAM::efreq1Change(TObject* Sender) {
    if (changegesperrt || zerstoert_ || Sender != Felder.efreq1 || !leTabs || !leTabs->Visible()) return;
    const Integer i = TabIndex();
    TTabSheet* s = leTabs->Pages(i);
    if (!s) return;
    // Two cases need a new tab: a frequency typed on the plus tab, and any change on the last tab
    // while its caption is still a single blank.
    if (!Trim(Felder.efreq1->Text()).empty() && s->Caption() == kLEPlusTab)
        NeuerPlusReiter();
    else if (s->Caption() == u" " && i == leTabs->PageCount() - 1)
        NeuerPlusReiter();
    ChangeReiterAufschrift();
}

void TLogEingabeAM::efreq1Exit(TObject* Sender) {
    if (zerstoert_ || closeverlangt) return;
    const String text = Trim(Felder.efreq1->Text());
    if (Felder.eMode->Text() == u"FT8" && !text.empty() && oBaender && oSetups) {
        const double f = Zahl(text);
        // A blank stands for "no band", either because the text is no positive number or because
        // no band matches; the file is then left untouched.
        const Char code = f > 0 ? Baender().FreqS2Code(Strings().Double2Str(f)) : u' ';
        if (code != u' ') {
            const std::string datei = StringToUtf8(Setups().getDirs()->DirTemp + u"LastFT8Freq.dat");
            std::vector<std::string> zeilen;
            {
                // The inner block closes the file before it is opened again for writing below. A
                // missing file just leaves the list empty.
                std::ifstream in(datei);
                for (std::string z; std::getline(in, z);) {
                    if (!z.empty() && z.back() == '\r') z.pop_back();
                    if (!z.empty()) zeilen.push_back(z);
                }
            }
            const std::string c = StringToUtf8(String(1, code));
            // The file holds a line per band, made of the band code and the frequency as typed,
            // such as the code followed by "14,074". A line starting with the same code is
            // replaced, otherwise the new one is appended, so the last frequency of each band
            // remains.
            const std::string neu = c + StringToUtf8(text);
            bool ersetzt = false;
            for (auto& z : zeilen)
                if (z.compare(0, c.size(), c) == 0) {
                    z = neu;
                    ersetzt = true;
                }
            if (!ersetzt) zeilen.push_back(neu);
            std::ofstream out(datei, std::ios::trunc);
            for (const auto& z : zeilen) out << z << "\r\n";
        }
    }
    Post_Edit(Sender);
}

void TLogEingabeAM::eModeChange(TObject*) {
    if (changegesperrt || zerstoert_ || !oModi) return;
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
    if (!lv.mode59) return;
    const bool xpress = aktlbmode == eLELayoutXPress;
    String s = Felder.ersts->Text(), r = Felder.erstr->Text();
    // Mode59 receives the report by reference and adapts it to the mode; false stands for ersts
    // and true for erstr, each with its own default from the logbook.
    Modi().Mode59(s, Felder.eMode->Text(), xpress, false, Trim(AnsiToString(lv.L_.amRSTs.Ansi())));
    Modi().Mode59(r, Felder.eMode->Text(), xpress, true, Trim(AnsiToString(lv.L_.amRSTr.Ansi())));
    // Has to be compared before the fields are written, since afterwards both sides would be
    // equal.
    const bool geaendert = s != Felder.ersts->Text() || r != Felder.erstr->Text();
    changegesperrt = true;
    Felder.ersts->SetText(s);
    Felder.erstr->SetText(r);
    changegesperrt = false;
    if (xpress && geaendert) {
        // In the express layout a stored report follows the change only if there is one; an empty
        // entry stays empty.
        if (!LEGet(30).empty()) LESet(30, s);
        if (!LEGet(31).empty()) LESet(31, r);
    }
}

void TLogEingabeAM::eModeExit(TObject* Sender) {
    if (zerstoert_ || closeverlangt) return;
    TdbProject* p = aktdbProjectLE();
    if (p && p->neuRecProject().LogVorgabe.mode59 && oModi) {
        const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
        const bool xpress = aktlbmode == eLELayoutXPress;
        String s = Felder.ersts->Text(), r = Felder.erstr->Text();
        Modi().Mode59(s, Felder.eMode->Text(), xpress, false, Trim(AnsiToString(lv.L_.amRSTs.Ansi())));
        Modi().Mode59(r, Felder.eMode->Text(), xpress, true, Trim(AnsiToString(lv.L_.amRSTr.Ansi())));
        changegesperrt = true;
        Felder.ersts->SetText(s);
        Felder.erstr->SetText(r);
        changegesperrt = false;
    }
    const String mode = Trim(Felder.eMode->Text());
    // The hook may be unset, so it is tested before the call. It gets the trimmed mode, and an
    // empty mode is not passed on.
    if (!mode.empty())
        if (const auto& neu = LEAuswahlPanelHooks().NeuenModeEintragen) neu(this, mode);
    Post_Edit(Sender);
}

void TLogEingabeAM::elocChange(TObject* Sender) {
    if (changegesperrt || zerstoert_) return;
    TEdit* e = Felder.eloc;
    // Only typing in the field itself triggers the post edit; a locator written while another
    // control has the focus just refreshes the quick check.
    if (LEActiveControl() == e) {
        String t = Trim(e->Text());
        for (auto& c : t)
            if (c == kNullStrich) c = u'0';
        TdbProject* p = aktdbProjectLE();
        const bool dl = p && p->neuRecProject().LogVorgabe.LocInLogDL;
        // Four or six characters count as a complete locator, so "JN58" is processed at once,
        // "JN58T" is not and "JN58TD" is again. Exactly "JO51" is passed over unless LocInLogDL is
        // set, while "JO51AB" is processed in either case.
        if ((t.size() == 4 || t.size() == 6) && (AnsiUpperCase(t) != u"JO51" || dl)) {
            Post_EditPrim(Sender, true, true, false);
            // The cursor goes behind the text so that typing can continue from four to six
            // characters after the post edit.
            e->SetSelStart(Integer(e->Text().size()));
        }
    }
    UpdateQuickCheck(0);
}

void TLogEingabeAM::lbeamlongpathClick(TObject*) {
    String rem = Felder.eremarks->Text();
    // The caption itself is the state of the switch: "SP / LP" means short path. Changing or
    // translating this text breaks the switch.
    if (lbeamlongpath->Caption() == u"SP / LP") {
        lbeamlongpath->SetCaption(u"LP / SP");
        // The search ignores case, so a remark that already says "longpath" does not get the word
        // a second time.
        if (AnsiUpperCase(rem).find(u"LONGPATH") == String::npos) rem = u"LONGPATH " + rem;
    } else {
        for (size_t p = rem.find(u"LONGPATH"); p != String::npos; p = rem.find(u"LONGPATH")) rem.erase(p, 8);
        lbeamlongpath->SetCaption(u"SP / LP");
    }
    changegesperrt = true;
    Felder.eremarks->SetText(rem);
    changegesperrt = false;
    EditorInQSO();
    QSOinEditor(true);
}

void TLogEingabeAM::imgFreqscanClick(TObject*) {
    // Only the flag changes here; the stepping itself is done in ecallKeyDown, which also needs a
    // new QSO, an open CAT and a filled frequency field.
    freqscan = !freqscan;
    if (!freqscan)
        Messages().qkHinweis(Uebersetze(u"Frequenz-Scan"), Uebersetze(u"TRX-Frequenz ändern"),
                             Uebersetze(u"Die Frequenz-Scan-Funktion wurde ausgeschaltet."), false);
    else
        Messages().qkHinweis(Uebersetze(u"Frequenz-Scan"), Uebersetze(u"TRX-Frequenz ändern"),
                             Uebersetze(u"Die Frequenz-Scan-Funktion wurde eingeschaltet.") + u"\r\n" +
                                 Uebersetze(u"Tasten Pfeil hoch/runter: Frequenzänderung um 100 Hz") + u"\r\n" +
                                 Uebersetze(u"Tasten Ctrl + Pfeil hoch/runter: Frequenzänderung um 1 kHz") + u"\r\n" +
                                 Uebersetze(u"Ausschalten über gleiches Symbol. Zurück zur Ursprungs-Freq. mit ESC."), false);
    // The focus goes to the frequency in both cases, so the arrow keys can be used at once without
    // a click into a field.
    if (Felder.efreq1->CanFocus()) Felder.efreq1->SetFocus();
}
