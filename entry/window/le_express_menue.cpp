// The express operation's menu of the entry ("Contest/Exp."): fields and defaults, print and
// export of the express log, back to the standard entry; and the three quick-pick buttons.
#include "entry/window/logeingabe.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "ui/rightpanel/rechts_le.h"

namespace {

// Target codes handed through XPressExportClick to XPressExport. The order of the menu entries is
// independent of them.
constexpr Byte kXPressADIF = 6, kXPressCabrillo = 7, kXPressEDI = 8, kXPressSTF = 9;

// True for one to three digits, as a serial number stands in the report; an empty text is no
// number.
bool NurZiffern(const String& s) {
    if (s.empty() || s.size() > 3) return false;
    for (Char c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// 1-based Copy of a text.
String TeilText(const String& s, size_t ab, size_t n) {
    // A start beyond the end answers an empty text; substr would throw there. A length running
    // past the end is simply cut, so npos takes the rest.
    if (ab < 1 || ab > s.size()) return String();
    return s.substr(ab - 1, n);
}

// Report and suffix as one text, the suffix limited to 20 characters. It serves both to detect a
// change of the defaults and to supply what follows the serial number.
String RSTMitZusatz(const TLogVorgabe& lv) {
    return AnsiToString(lv.L_.amRSTs.Ansi()) + AnsiToString(lv.amrstszusatz.Ansi()).substr(0, 20);
}

}  // namespace

// Needs panelbuttons, and aktlbmode must already be set: the visibility of the four buttons is
// decided once at the end, and a later change of layout has to set it again.
void BaueExpressMenue(TLogEingabeAM& w) {
    w.PopupContest = new TPopupMenu(&w);
    w.PopupContest->SetName(u"PopupContest");
    w.PopupContest->SetOwnerDraw(true);
    TMenuItem& m = w.PopupContest->Items();
    LEMenueEintrag(&w, m, Uebersetze(u"Felder"), [&w](TObject* s) { w.MenuItemOptionenXpressAktivierenClick(s); });
    LEMenueEintrag(&w, m, Uebersetze(u"Vorgabewerte"), [&w](TObject* s) { w.MenuItemOptionenXpressVorgabenClick(s); });
    LEMenueEintrag(&w, m, Uebersetze(u"Drucken"), [&w](TObject* s) { w.Contestdrucken1Click(s); });
    TMenuItem* exp = LEMenueEintrag(&w, m, Uebersetze(u"Export"), nullptr);
    LEMenueEintrag(&w, *exp, u"ADIF", [&w](TObject*) { w.XPressExportClick(kXPressADIF); });
    LEMenueEintrag(&w, *exp, u"STF", [&w](TObject*) { w.XPressExportClick(kXPressSTF); });
    LEMenueEintrag(&w, *exp, u"Cabrillo", [&w](TObject*) { w.XPressExportClick(kXPressCabrillo); });
    LEMenueEintrag(&w, *exp, u"EDI", [&w](TObject*) { w.XPressExportClick(kXPressEDI); });
    LEMenueEintrag(&w, m, u"-", nullptr)->SetVisible(false);
    // The layout switch back to the standard entry belongs to the window's layout commands.
    LEMenueEintrag(&w, m, Uebersetze(u"zur Standard-QSO-Eingabe"), nullptr);
    LEMenueEintrag(&w, m, Uebersetze(u"Beenden"), nullptr);

    // Creates a button hidden, and without a hint if hint is null. With a width of 80 the left
    // edges step by 84, which leaves a gap of 4.
    auto knopf = [&w](const char16_t* name, const char16_t* caption, const char16_t* hint, Integer links) {
        auto* b = new TButton(&w);
        b->TComponent::SetName(String(name));
        b->SetParent(w.panelbuttons);
        b->SetCaption(Uebersetze(caption));
        if (hint) {
            b->SetHint(Uebersetze(hint));
            b->SetShowHint(true);
        }
        b->SetBounds(links, 6, 80, 28);
        b->SetVisible(false);
        return b;
    };
    w.btnContestbetrieb = knopf(u"btnContestbetrieb", u"Contest/Exp.", nullptr, 600);
    w.btnContestbetrieb->OnClick = [&w](TObject*) {
        // Popup takes screen coordinates, so the button's lower left corner is converted first and
        // the menu opens directly below it.
        const TPoint p = w.btnContestbetrieb->ClientToScreen(TPoint{0, w.btnContestbetrieb->Height()});
        w.PopupContest->Popup(p.X, p.Y);
    };
    w.btnContestF7 = knopf(u"btnContestF7", u"F7:Mode", u"Modeauswahl", 684);
    w.btnContestF8 = knopf(u"btnContestF8", u"F8:Band", u"Bandauswahl", 768);
    w.btnContestF9 = knopf(u"btnContestF9", u"F9:Suche", nullptr, 852);
    // The helper is looked up at each click and not kept, so the button does nothing while there
    // is none.
    w.btnContestF7->OnClick = [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->HoleMode(w.btnContestF7);
    };
    w.btnContestF8->OnClick = [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->HoleBand(w.btnContestF8);
    };
    w.btnContestF9->OnClick = [&w](TObject*) {
        if (TLELog* l = LELogPane(&w)) l->Suche();
    };
    const bool xpress = w.aktlbmode == eLELayoutXPress;
    for (TButton* b : {w.btnContestbetrieb, w.btnContestF7, w.btnContestF8, w.btnContestF9}) b->SetVisible(xpress);
}

// Opens the right panel's chapter if that function is on, otherwise the settings dialog through
// its hook. An unset hook makes the click do nothing.
void TLogEingabeAM::MenuItemOptionenXpressAktivierenClick(TObject*) {
    if (KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechts(this, &TLERechtsIDRec::ID_Gruppe_Eingabefelder, &TLERechtsIDRec::ID_KapitelBtn_Aktivieren);
        aktualisiererechts_ueberspringen = true;
        return;
    }
    if (const auto& dlg = LEZusatzHooks().ShowLEEinstellungen) dlg(this, aktdbProjectLE(), u"TabDeaktivieren");
}

// Compares the defaults before and after the dialog and writes only changed ones into the fields.
// What the operator typed over an unchanged default therefore survives.
void TLogEingabeAM::MenuItemOptionenXpressVorgabenClick(TObject*) {
    if (KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechts(this, &TLERechtsIDRec::ID_Gruppe_Eingabewerte, &TLERechtsIDRec::ID_KapitelBtn_Vorgabewerte);
        return;
    }
    TdbProject* haupt = dbProjectLEHaupt();
    TdbProject* p = aktdbProjectLE();
    if (!haupt || !p) return;
    TLogVorgabe vorher = haupt->getLogVorgabe_();
    // The current remark goes into the stored defaults, cut to 100 characters, before the dialog
    // opens.
    vorher.amRemarks_ = _letempremarks.substr(0, 100);
    haupt->setLogVorgabe(vorher);
    if (const auto& dlg = LEZusatzHooks().ShowLEEinstellungen) dlg(this, p, u"TabVorgaben");
    const TLogVorgabe nachher = p->getLogVorgabe_();
    TLEFelder& f = Felder;
    if (vorher.L_.amMode.Ansi() != nachher.L_.amMode.Ansi()) f.eMode->SetText(AnsiToString(nachher.L_.amMode.Ansi()));
    const double q1 = Real48ToDouble(nachher.L_.amFreq1_r48);
    if (Real48ToDouble(vorher.L_.amFreq1_r48) != q1) f.efreq1->SetText(Strings().Double2Str(q1));
    if (vorher.L_.amLOC.Ansi() != nachher.L_.amLOC.Ansi()) f.eloc->SetText(AnsiToString(nachher.L_.amLOC.Ansi()));
    // Both lists run in the order of the eL fields, so index 0 stands for amL1 and eL[0]. The
    // order must stay the same in all three.
    const std::array<AnsiString, 10> la = {vorher.amL1.Ansi(), vorher.amL2.Ansi(), vorher.amL3.Ansi(), vorher.amL4.Ansi(),
                                           vorher.amL5.Ansi(), vorher.amL6.Ansi(), vorher.amL7.Ansi(), vorher.amL8.Ansi(),
                                           vorher.amL9.Ansi(), vorher.amL10.Ansi()};
    const std::array<AnsiString, 10> ln = {nachher.amL1.Ansi(), nachher.amL2.Ansi(), nachher.amL3.Ansi(),
                                           nachher.amL4.Ansi(), nachher.amL5.Ansi(), nachher.amL6.Ansi(),
                                           nachher.amL7.Ansi(), nachher.amL8.Ansi(), nachher.amL9.Ansi(),
                                           nachher.amL10.Ansi()};
    for (size_t i = 0; i < 10; ++i)
        if (la[i] != ln[i]) f.eL[i]->SetText(AnsiToString(ln[i]));
    if (RSTMitZusatz(vorher) != RSTMitZusatz(nachher))
        f.ersts->SetText(RSTNachVorgabeText(f.ersts->Text(), nachher, p->neuRecProject().LogVorgabe.letztelfdnr));
}

// Puts the new default report into the field and keeps a serial number found there. With the
// default "599", the suffix " 001 B05", "599 001" in the field and letztelfdnr 12, the result is
// "599 012 B05".
String TLogEingabeAM::RSTNachVorgabeText(const String& ersts, const TLogVorgabe& neu, Integer letztelfdnr) {
    String lfd;
    // A blank as third character marks a two-digit report: in "59 001" the number starts at
    // position 4, in "599 001" at position 5. The length is tested first so that index 2 exists.
    const bool blank3 = ersts.size() >= 3 && ersts[2] == u' ';
    if (neu.mitlfdnr && ersts.size() >= 3) {
        const String teil = blank3 ? TeilText(ersts, 4, 3) : TeilText(ersts, 5, 3);
        if (NurZiffern(teil)) lfd = teil;
    }
    const String rst = AnsiToString(neu.L_.amRSTs.Ansi());
    const String mitZusatz = RSTMitZusatz(neu);
    // Without a number to keep, the defaults are taken as they stand, with the full suffix.
    if (lfd.empty()) return rst + AnsiToString(neu.amrstszusatz.Ansi());
    if (letztelfdnr > 0) {
        // A last number above 0 replaces the one in the field, padded to three places: 7 becomes
        // "007", while 1234 keeps its four digits. With 0 or less the field's own number stays.
        lfd = IntToStr(letztelfdnr);
        while (lfd.size() < 3) lfd = u"0" + lfd;
    }
    // The tail of the default starts behind its own number: report 2 + blank 1 + number 3 makes
    // position 7, and position 8 with a three-digit report.
    if (blank3) return rst.substr(0, 2) + u" " + lfd + TeilText(mitZusatz, 7, String::npos);
    return rst.substr(0, 3) + u" " + lfd + TeilText(mitZusatz, 8, String::npos);
}

// The remark kept for the express log goes first; field 29 of the entry serves only when it is
// empty.
String TLogEingabeAM::ContestName() {
    const String r = AnsiToString(_letempremarks);
    return r.empty() ? LEGet(29) : r;
}

void TLogEingabeAM::Contestdrucken1Click(TObject*) {
    if (TLELog* l = LELogPane(this)) l->Contestdrucken(ContestName());
}

// Takes one of the kXPress codes; without an express control the click has no effect.
void TLogEingabeAM::XPressExportClick(Byte ziel) {
    if (LEControlXPress) LEControlXPress->XPressExport(ziel);
}
