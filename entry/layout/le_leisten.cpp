// The bars around the entry editor: the option bar in its two holders and the tab strip.
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>

namespace {

// Tracing stops silently while no program object exists. In the methods below, 1 marks entry and 2
// marks exit, so a new early return needs its own exit call to keep the pairs complete.
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

String JaNein(bool b) { return b ? u"ja" : u"nein"; }

// The items of the option bar in their order, with the element of `nOptionenleiste` that hides
// each (-1: never, -2: always hidden) and their sizes (horizontal width, vertical height; 0: the
// size of the CAT switch, negative: that many times it).
struct TLeistenTeil {
    const char16_t* Name;
    // A nonzero entry in the log defaults hides the item, so zeroed defaults show it.
    Integer Element;
    Integer Breite, Hoehe;
};
// Zero is taken by this meaning, so an item cannot ask for a literal size of 0.
constexpr Integer kCAT = 0;
// The table order is the order on the bar, because positions are added up while walking it; moving
// a row moves the item.
const TLeistenTeil kTeile[] = {
    {u"panelOptionenleisteTop", -1, 80, 20},
    {u"btnoptionenfensteraufteilung", 0, 40, 22},
    {u"BevelOptionenleiste1", -1, 2, 2},
    {u"btnOptionenleisteCAT", 1, 65, 22},
    {u"paneloptionenleisterotor", 2, -5, -4},
    {u"btnOptionenLeisteKeyer", 11, kCAT, kCAT},
    {u"btnOptionenleisteGPS", 3, kCAT, kCAT},
    {u"btnOptionenleisteWeb", 4, kCAT, kCAT},
    {u"btnOptionenleisteExternADIF", -2, kCAT, kCAT},
    {u"btnOptionenleisteStatus", 8, 85, kCAT},
    {u"BevelOptionenleiste2", -1, 2, 2},
    {u"btnOptionenleisteLoc", 5, kCAT, 18},
    {u"btnOptionenleisteStn", 6, kCAT, 18},
    {u"BevelOptionenleiste3", -1, 2, 2},
    {u"paneloptionenleistereiter", 7, 40, 22},
    {u"panelOptionenleisteLayout", 9, 120, 40},
    {u"panelOptionenleisteFarbschema", -2, 110, 40},
};

}  // namespace

// Works without log defaults too: items with an index are then shown. With nOptionenleiste[1] set
// the CAT button disappears. An Element of -2 fails both tests and stays hidden whatever the
// settings say.
void TLEControlLayout::OptionenleisteTeileSichtbar() {
    const TLogVorgabe* v = Vorgabe();
    for (const TLeistenTeil& t : kTeile)
        if (TControl* c = K(t.Name)) c->SetVisible(t.Element == -1 || (t.Element >= 0 && !(v && v->nOptionenleiste[t.Element])));
}

// Stores the wish first, then leaves early if the bar already is in the wanted state. Otherwise it
// hides the holder that is not needed, hangs the bar into the other one, lines up the items and
// finally sets their visibility. The early exits also skip the menu captions and AnpassungLayout,
// even with mitanpassunglayout set.
void TLEControlLayout::setOptionenleiste(bool avisible, bool mitanpassunglayout, bool struktur) {
    Trace(u"TLEControlLayout.setOptionenleiste(" + JaNein(avisible) + u") in", 1);
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    (void)struktur;
    TdbProject* haupt = Haupt();
    TLogVorgabe* v = Vorgabe();
    // Written before the early exits, so the setting is kept even when nothing changes on the
    // screen.
    if (v) v->OptionenleisteZeigen = avisible ? 1 : 0;
    TdbProject* akt = LEOwner_->aktdbProjectLE();
    // The log being edited decides the direction in which the bar is laid out; without one the
    // main log's defaults stand in.
    const TLogVorgabe* va = akt ? &akt->neuRecProject().LogVorgabe : v;
    const bool hauptSenkrecht = v && v->nOptionenLeistesenkrecht;
    const bool senkrecht = va && va->nOptionenLeistesenkrecht;
    TControl* unten = K(u"panelOptionenleisteEditorUnten");
    TControl* rechts = K(u"panelOptionenleisteEditorRechts");
    TControl* leiste = K(u"panelOptionenLeiste");
    // A missing control counts as hidden.
    auto sichtbar = [](TControl* c) { return c && c->Visible(); };
    // A scrolled bar is as wide as its shown items reach.
    auto breiteImScroller = [&] {
        auto* leisteW = dynamic_cast<TWinControl*>(leiste);
        auto* scroller = dynamic_cast<TPageScroller*>(leiste ? leiste->Parent() : nullptr);
        // A vertical bar, or one outside a scroller, gets its size from its alignment and is left
        // alone here.
        if (!scroller || !leisteW || senkrecht) return;
        Integer breite = 0;
        // Takes the furthest right edge, not the sum of widths: shown items ending at 80, 120 and
        // 122 give 122. Hidden items at the end therefore add no empty stretch to scroll through.
        for (Integer i = 0; i < leisteW->ControlCount(); ++i)
            if (TControl* c = leisteW->Controls(i); c->Visible()) breite = std::max(breite, c->Left() + c->Width());
        // The lower limit of 1 keeps a bar with no shown items from getting a width of 0.
        leiste->SetBounds(leiste->Left(), 0, std::max<Integer>(1, breite), scroller->ClientHeight());
        // Back to the start, as the old scroll position may lie beyond a bar that has become
        // narrower.
        scroller->SetPosition(0);
    };
    auto teileSichtbar = [&] {
        // Visibility has to come first, because the width is measured from the shown items.
        OptionenleisteTeileSichtbar();
        breiteImScroller();
    };
    const bool amPlatz = hauptSenkrecht ? sichtbar(rechts) : sichtbar(unten);
    // The bar already stands in its place, so changed item settings are applied without laying it
    // out again.
    if (avisible && amPlatz) {
        teileSichtbar();
        Trace(u"TLEControlLayout.setOptionenleiste out", 2);
        return;
    }
    if (!avisible && !sichtbar(unten) && !sichtbar(rechts)) {
        Trace(u"TLEControlLayout.setOptionenleiste out", 2);
        return;
    }
    // A holder survives these two lines only if the bar is to be shown in its direction; when
    // hiding, both go.
    if (!(avisible && !senkrecht) && unten) unten->SetVisible(false);
    if (!(avisible && senkrecht) && rechts) rechts->SetVisible(false);
    // The menu text names the opposite of the new state, that is, what the next click will do.
    const String caption = Uebersetze(avisible ? u"Optionen-Leiste verbergen" : u"Optionen-Leiste anzeigen");
    for (const char16_t* n : {u"MenuItemOptionenleisteKV5", u"MenuItemOptionenleisteKV6"})
        if (auto* m = dynamic_cast<TMenuItem*>(LEOwner_->FindComponent(n))) m->SetCaption(caption);
    if (avisible && leiste) {
        const Integer cat = S(65, eFontFaktorWidth);
        // Turns a table entry into a scaled size. With S giving 65 and 22, the rotor panel's -5
        // and -4 become 325 wide and 88 high, while a positive entry is scaled by itself.
        auto groesse = [&](Integer g, bool breite) {
            if (g == kCAT) return breite ? cat : S(22, eFontFaktorHeight);
            if (g < 0) return -g * (breite ? cat : S(22, eFontFaktorHeight));
            return S(g, breite ? eFontFaktorWidth : eFontFaktorHeight);
        };
        auto* halter = W(senkrecht ? u"scrollerOptionenleisteEditorRechts" : u"scrollerOptionenleisteEditorUnten");
        // Without a scroller in the window the bar goes straight into the panel; if that is
        // missing too, it keeps its parent.
        if (!halter) halter = dynamic_cast<TWinControl*>(senkrecht ? rechts : unten);
        // In a scroller the bar keeps the width of its items and scrolls; elsewhere it fills its holder.
        auto* scroller = dynamic_cast<TPageScroller*>(halter);
        if (scroller) {
            // An alignment left from another holder would override the bounds that
            // breiteImScroller sets later.
            leiste->SetAlign(alNone);
            if (auto* lw = dynamic_cast<TWinControl*>(leiste)) scroller->SetControl(lw);
        } else {
            if (halter) leiste->SetParent(halter);
            leiste->SetAlign(alClient);
        }
        if (TControl* b = K(u"btnLogvorgabe")) b->SetVisible(!senkrecht);
        if (TControl* b = K(u"btnOptionenleisteOptionen")) b->SetVisible(false);
        Integer pos = 0;
        // Items that will be hidden are placed as well; just those missing from the window take no
        // room. With unscaled sizes the horizontal bar starts its items at 0, 80, 120 and 122.
        for (const TLeistenTeil& t : kTeile) {
            TControl* c = K(t.Name);
            if (!c) continue;
            if (senkrecht) {
                c->SetAlign(alTop);
                c->SetBounds(0, pos, leiste->Width(), groesse(t.Hoehe, false));
                // Advances by the height read back from the control, so the next item follows even
                // if the control did not take the requested size.
                pos += c->Height();
            } else {
                c->SetAlign(alLeft);
                c->SetBounds(pos, 0, groesse(t.Breite, true), leiste->Height());
                pos += c->Width();
            }
        }
        if (senkrecht && rechts) {
            // The large value puts the panel to the right of its neighbours before it appears.
            rechts->SetLeft(10000);
            rechts->SetVisible(true);
        } else if (unten) {
            unten->SetAlign(alBottom);
            unten->SetVisible(true);
        }
    }
    // Comes after the placing, since the width in a scroller depends on the final item positions
    // as well as on their visibility.
    teileSichtbar();
    (void)haupt;
    if (mitanpassunglayout) AnpassungLayout();
    Trace(u"TLEControlLayout.setOptionenleiste out", 2);
}

// Does nothing if the strip already is in the wanted state. Otherwise it stores the state, reports
// the change to the main log, switches the controls and renews the layout. With beistart, hiding
// returns to the first page without running the tab handlers.
void TLEControlLayout::zeigeReiter(bool avisible, bool beistart) {
    Trace(u"TLEControlLayout.ZeigeReiter(" + JaNein(avisible) + u") in", 1);
    TPageControl* tabs = LEOwner_->leTabs;
    if (!tabs || avisible == tabs->Visible()) {
        Trace(u"TLEControlLayout.ZeigeReiter out", 2);
        return;
    }
    if (TLogVorgabe* v = Vorgabe()) {
        v->Reiter = avisible ? 1 : 0;
        Haupt()->Change(eDBChangeStd, u"zeigeReiter");
    }
    TControl* untergrund = K(u"letabsuntergrund");
    if (avisible) {
        if (untergrund) untergrund->SetVisible(true);
        tabs->SetVisible(true);
        if (TControl* l = K(u"leditorLogName"); l && LEOwner_->aktdbProjectLE()) {
            // The caption is set before the rename control is placed, because the label's width
            // may follow its text.
            l->SetCaption(Uebersetze(u"Log") + u": " + Trim(LEOwner_->aktdbProjectLE()->Name()));
            if (TControl* a = K(u"lEditorReiternameAendern")) a->SetLeft(l->Left() + l->Width() + 5);
        }
        // A single page with a blank as its caption is the state before tabs were set up; with
        // more pages or another caption this step is skipped.
        if (tabs->PageCount() == 1 && tabs->ActivePageIndex() == 0 && tabs->Pages(0)->Caption() == u" ")
            LEOwner_->NeuerPlusReiter();
        LEOwner_->ChangeReiterAufschrift();
    } else {
        if (!beistart && tabs->PageCount() > 0 && tabs->ActivePageIndex() != 0) {
            bool erlaubt = true;
            // Setting the page index in code fires no events, so the handlers are called by hand:
            // one while the old page is still active, the other once the first page is.
            LEOwner_->leTabsChanging(tabs, erlaubt);
            tabs->SetActivePageIndex(0);
            LEOwner_->leTabsChange(tabs);
        }
        TControl* keyer = K(u"panelButtonsC");
        // The background is shared with the keyer bar and must stay while that bar is shown;
        // zeigeKeyer makes the matching check for the tabs.
        if (untergrund) untergrund->SetVisible(keyer && keyer->Visible());
        tabs->SetVisible(false);
        if (tabs->PageCount() > 0) tabs->SetActivePageIndex(0);
    }
    AnpassungLayout();
    if (TControl* b = K(u"btnoptionenleistereiterein")) b->SetVisible(avisible);
    Trace(u"TLEControlLayout.ZeigeReiter out", 2);
}

// showCW holds the current state and makes repeated calls harmless. Switching on opens the keyer,
// shows its bar, puts the help context aside and changes the key captions to their Alt forms;
// switching off reverses all of this except that the keyer is not closed here.
void TLEControlLayout::zeigeKeyer(bool avisible) {
    Trace(u"TLEControlLayout.ZeigeKeyer(" + JaNein(avisible) + u") in", 1);
    if (avisible == showCW) {
        Trace(u"TLEControlLayout.ZeigeKeyer out", 2);
        return;
    }
    const TLogVorgabe* v = Vorgabe();
    TControl* untergrund = K(u"letabsuntergrund");
    TControl* leiste = K(u"panelButtonsC");
    auto setze = [&](const char16_t* name, const String& text) {
        if (TControl* c = K(name)) c->SetCaption(text);
    };
    // Swaps the text only if the button carries exactly the expected one, so a button with another
    // caption keeps it in both directions.
    auto tausche = [&](const char16_t* name, const char16_t* von, const char16_t* nach) {
        if (TControl* c = K(name); c && c->Caption() == von) c->SetCaption(nach);
    };
    IKeyerSS* k = StationsGeraete().Keyer();
    if (avisible) {
        // The keyer bar is shown also when the keyer cannot be opened.
        if (k && !k->isOpen()) k->open(v ? v->keyer_schema : 0, {});
        if (untergrund) untergrund->SetVisible(true);
        if (leiste) leiste->SetVisible(true);
        showCW = true;
        // A context of 0 is not stored, so it cannot overwrite one remembered earlier. Clearing it
        // afterwards keeps F1 from finding this window's help topic.
        if (LEOwner_->HelpContext() > 0) orighelpcontext = LEOwner_->HelpContext();
        LEOwner_->SetHelpContext(0);
        if (k && v) k->SetCQ(v->keyer_cq.Ansi());
        if (TControl* c = K(u"lCWSpeed"))
            c->SetCaption(u"PgUp/PgDwn (+/-BpM: " + IntToStr(k ? k->GetSpeed() : 0) + u")");
        setze(u"btnLEHilfe", u"A+F1");
        setze(u"btnDatum", u"A+F2");
        setze(u"btnLEKarte", u"A+F3");
        setze(u"btnLESat", u" ");
        setze(u"btnLENotiz", u"A+F4-F7");
        setze(u"btnLECallbook", u"A+F8");
        setze(u"btnLELabel", u"A+F9");
        tausche(u"btnLEClear", u"F12", u"A+F12");
        setze(u"btnContestF7", u"A+F7:" + Uebersetze(u"Mode"));
        setze(u"btnContestF8", u"A+F8:" + Uebersetze(u"Band"));
        setze(u"btnContestF9", u"A+F9:" + Uebersetze(u"Suche"));
        setze(u"btnLog", u"A+F11");
        // F12 changes its owner here: the clear button has just moved to A+F12, which leaves the
        // key to saving.
        tausche(u"btnSpeichern", u"F10", u"F12");
    } else {
        if (leiste) leiste->SetVisible(false);
        if (untergrund) untergrund->SetVisible(LEOwner_->leTabs && LEOwner_->leTabs->Visible());
        showCW = false;
        // Nothing is restored if no context was ever remembered.
        if (orighelpcontext > 0) LEOwner_->SetHelpContext(orighelpcontext);
        setze(u"btnLEHilfe", u"F1");
        setze(u"btnDatum", u"F2");
        setze(u"btnLEKarte", u"F3");
        setze(u"btnLESat", u"Alt+F3");
        setze(u"btnLENotiz", u"F4-F7");
        setze(u"btnLECallbook", u"F8");
        setze(u"btnLELabel", u"F9");
        tausche(u"btnLEClear", u"A+F12", u"F12");
        setze(u"btnContestF7", u"F7:" + Uebersetze(u"Mode"));
        setze(u"btnContestF8", u"F8:" + Uebersetze(u"Band"));
        setze(u"btnContestF9", u"F9:" + Uebersetze(u"Suche"));
        setze(u"btnLog", u"F11");
        tausche(u"btnSpeichern", u"F12", u"F10");
    }
    AnpassungLayout();
    // The layout pass may resize the background, so the bar takes over its width afterwards.
    if (leiste && untergrund) leiste->SetBounds(0, 0, untergrund->Width(), leiste->Height());
    Trace(u"TLEControlLayout.ZeigeKeyer out", 2);
}

// Ignores a null control or one of another class. art must be the numeric value of a
// TqkBitBtnKind, as it is cast without a range check.
void TLEControlLayout::LEDButton(TControl* btn, Integer art) {
    auto* b = dynamic_cast<TqkBitBtn*>(btn);
    if (!b || !LEOwner_) return;
    const auto kind = static_cast<TqkBitBtnKind>(art);
    // Adapting and repainting are limited to a real change of kind, so repeated status calls with
    // the same value cost little.
    if (b->qkKindKv5() != kind) {
        b->SetqkKindKv5(kind);
        LayoutObjekt().AnpassungEinButtonKv5(b, false, LEOwner_);
        b->Invalidate();
    }
    TdbProject* p = LEOwner_->aktdbProjectLE();
    // The green frame needs three things together: a green or light green light, a current log,
    // and that log's option. If one is missing the frame is black.
    const bool gruen = (kind == bkLeuchtpunktGruen || kind == bkLeuchtpunktHellgruen) && p &&
                       p->neuRecProject().LogVorgabe.OptionenleisteGruen;
    // TColor keeps its bytes as blue, green, red, so just the green part is set here, to 213 of
    // 255.
    const TColor rahmen = gruen ? TColor(0x00D500) : clBlack;
    if (b->qknichtTransparentRahmenColor() != rahmen) b->SetqknichtTransparentRahmenColor(rahmen);
}
