// The main window's zoom buttons, the contrast toggle and the colour-scheme popup of its title
// bar, the two steps of a zoom change, and the two maintenance links of the status bar.
#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/haupt_rechts.h"
#include "mainwin/window/startseite_rolle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/online_rollen.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A zoom click changes the page scale in the layout settings in single percents until the
// effective zoom, the page scale times the monitor factor, has moved by one step; the window, the
// active module and the right-hand panel are then laid out again under an hourglass and drawing
// locks. The popup is brought up to date from the settings before it opens, and its entries lead
// to one method that swaps the scheme and rebuilds what carries colours. BaueErweiterung has to
// run first, because it creates the menu entries, labels and timer that the other methods use.
// Callbacks into the LE module sit in one shared record and are tested before use.
THauptErweiterungHooks g_erw;

// Does nothing as long as oProgrammFkt does not exist. The callers pass 1 with a message on entry,
// 2 on exit and leave 0 for the steps between; an early return has to come before the entry
// message or the pair is left open.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// In the default rounding mode nearbyint takes halves to the even neighbour, so 112.5 becomes 112
// and 113.5 becomes 114. The zoom loops below stop on such values, and another rounding would
// shift their end by a page percent.
Integer RundeGerade(double v) { return static_cast<Integer>(std::nearbyint(v)); }

// Tells the four older schemes from the KV7 ones. The scheme change uses it to decide what may be
// stored in and read from LastKV6Layout, the popup to tick the one entry that stands for all four.
bool Aeltere(enumFarbschema s) {
    return s == eFarbschemaKV2 || s == eFarbschemaBuntKV5 || s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV5;
}

// The cursor, the drawing locks and the deferred resize work around a zoom or contrast change.
class TZoomRahmen {
public:
    // The hourglass comes up at once, but the locks wait for Sperre, so that a caller can still
    // paint the new percentage before drawing is held back.
    explicit TZoomRahmen(TkvHauptWin* w) : w_(w) {
        altCursor_ = Screen ? Screen->Cursor() : crDefault;
        if (Screen) Screen->SetCursor(crHourGlass);
    }
    // Notes for each lock whether it was granted, since the destructor may give back only what was
    // taken here. The start panel is locked before the main window and released after it.
    void Sperre() {
        if (!oScreenSS) return;
        gesperrtPanel_ = oScreenSS->Lockwindow(w_->panelStart, u"TkvHauptWin.Zoom");
        gesperrtHaupt_ = oScreenSS->LockHauptWin(u"TkvHauptWin.Zoom");
    }
    // Runs on normal exit and on an exception alike, so locks and cursor are restored whichever
    // way the click ends.
    ~TZoomRahmen() {
        try {
            // AnpassungNachZoom may have switched the resize timer on. Its handler is called here
            // directly, while the locks still hold, so the resize is done before drawing is
            // released. The limit of two rounds ends the loop even if the handler leaves the timer
            // enabled.
            for (int i = 0; i < 2 && w_->TimerFormresize && w_->TimerFormresize->Enabled(); ++i)
                w_->TimerFormresizeTimer(w_->TimerFormresize);
        } catch (...) {
            // The exception must stay here: leaving a destructor it would end the program, and the
            // unlocking below would be skipped.
            ProtokolliereAusnahme(u"TkvHauptWin.Zoom");
        }
        if (oScreenSS) {
            if (gesperrtHaupt_) oScreenSS->UnlockHauptwin(u"TkvHauptWin.Zoom");
            if (gesperrtPanel_) oScreenSS->Unlockwindow(w_->panelStart, u"TkvHauptWin.Zoom");
        }
        if (Screen) Screen->SetCursor(altCursor_);
    }

private:
    TkvHauptWin* w_;
    TCursor altCursor_ = crDefault;
    bool gesperrtPanel_ = false, gesperrtHaupt_ = false;
};

// Works on a copy of the whole layout record, so the other layout fields go back unchanged. The
// zoom loops call it once for each percent.
void SetzePageSkal(Integer p) {
    ToSetupLayout l = *Setups().getLayout();
    l.PageSkal = p;
    Setups().setLayout(l);
}

// A stored 0 counts as 100. The first step up from 0 therefore writes 101 and not 1.
Integer PageSkal() {
    const Integer p = Setups().getLayout()->PageSkal;
    return p == 0 ? 100 : p;
}

}  // namespace

// Hands out the one record itself and not a copy. The menu handlers read it at the moment of the
// click, so callbacks may be filled in after the menu has been built.
THauptErweiterungHooks& HauptErweiterungHooks() { return g_erw; }

// ---------------------------------------------------------------- construction

void TkvHauptWin::BaueErweiterung() {
    // The title bar's zoom and contrast buttons (made with the title bar) get their commands.
    if (ltitlebarzoomminus) ltitlebarzoomminus->OnClick = [this](TObject* s) { ltitlebarzoomminusClick(s); };
    if (ltitlebarzoomplus) ltitlebarzoomplus->OnClick = [this](TObject* s) { ltitlebarzoomplusClick(s); };
    if (ltitlebarzoomkontrast) ltitlebarzoomkontrast->OnClick = [this](TObject* s) { ltitlebarzoomkontrastClick(s); };

    // The labels belong to the window and start hidden. With a width of 80 the one at 16 ends at
    // 96, just before the next one at 100.
    auto link = [this](const char16_t* name, const String& caption, Integer left) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(panelhauptoben);
        l->SetBounds(left, 30, 80, 12);
        l->SetCaption(caption);
        l->SetVisible(false);
        return l;
    };
    lsqlmonitor = link(u"lsqlmonitor", u"SQL-Monitor", 16);
    lsqlmonitor->OnClick = [this](TObject* s) { lsqlmonitorClick(s); };
    lvideo = link(u"lvideo", u"Video", 100);
    lvideo->OnClick = [this](TObject* s) { lvideoClick(s); };

    PopupFarbschema = new TPopupMenu(this);
    PopupFarbschema->SetName(u"PopupFarbschema");
    // An empty f leaves the entry without a click handler, as the heading and the separators need
    // it. The entries are added in the order of the calls, so moving a call moves the entry in the
    // menu.
    auto eintrag = [this](const char16_t* name, const String& caption, const String& hint,
                          std::function<void()> f) {
        auto* m = new TMenuItem(this);
        m->SetName(name);
        m->SetCaption(caption);
        m->SetHint(hint);
        if (f) m->OnClick = [f](TObject*) { f(); };
        PopupFarbschema->Items().Add(m);
        return m;
    };
    eintrag(u"MenuItem2", u"Farbschema umschalten", {}, {})->SetEnabled(false);
    menFarbschemaBunt = eintrag(u"menFarbschemaBunt", u"Bunt",
                                u"Dieses Farblayout erlaubt die manuelle Änderung einzelner Farben.",
                                [this] { menFarbschemaUmschaltung(0); });
    menFarbschemaDunkel = eintrag(u"menFarbschemaDunkel", u"Dunkel", u"Helle Schriften auf dunklem Untergrund.",
                                  [this] { menFarbschemaUmschaltung(1); });
    menFarbschemaKontrast = eintrag(u"menFarbschemaKontrast", u"Kontrast",
                                    u"Farbreduziertes Layout mit dunklen Schriften auf hellem Untergrund.",
                                    [this] { menFarbschemaUmschaltung(2); });
    // Code 3 stands for no fixed scheme: menFarbschemaUmschaltung takes the older scheme used last
    // from the settings, and BereitePopupFarbschema puts its name in this caption.
    menFarbschemaKV6 = eintrag(u"menFarbschemaKV6", u"Klassisch (Version 6)",
                               u"Dieses Layout wird auch in vielen älteren Videos angezeigt.",
                               [this] { menFarbschemaUmschaltung(3); });
    menFarbschemaBuntKV6 = eintrag(u"menFarbschemaBuntKV6", u"Bunt (KV6)", {}, [this] { menFarbschemaUmschaltung(3); });
    menFarbschemaNachtKV6 = eintrag(u"menFarbschemaNachtKV6", u"Nacht (KV6)", {}, [this] { menFarbschemaUmschaltung(4); });
    menFarbschemaKontrastKV6 =
        eintrag(u"menFarbschemaKontrastKV6", u"Win10 (KV6)", {}, [this] { menFarbschemaUmschaltung(5); });
    menFarbschemaKV2 = eintrag(u"menFarbschemaKV2", u"Bunt (KV2)", {}, [this] { menFarbschemaUmschaltung(6); });
    // A caption of a single dash makes a menu entry a separator line.
    eintrag(u"MenuItem14", u"-", {}, {});
    // The same callback serves both entries: true asks for sky blue, false for white. Without a
    // callback the click has no effect.
    menFarbschemaHimmelblauLE = eintrag(u"menFarbschemaHimmelblauLE", u"QSO-Eingabebereich Himmelblau", {}, [] {
        if (g_erw.LESchalteFarbe) g_erw.LESchalteFarbe(true);
    });
    menFarbschemaWeissLE = eintrag(u"menFarbschemaWeissLE", u"QSO-Eingabebereich Weiss", {}, [] {
        if (g_erw.LESchalteFarbe) g_erw.LESchalteFarbe(false);
    });
    menFarbschemaTrennerLE = eintrag(u"menFarbschemaTrennerLE", u"-", {}, {});
    menFarbschemaKontrastVerstaerkung =
        eintrag(u"menFarbschemaKontrastVerstaerkung", u"Kontrast verstärken",
                u"Schriften leicht verstärken und Schriftkontrast erhöhen", [this] { menFarbschemaKontrastVerstaerkungClick(); });
    // The click has two targets. With the LE module on the main tab and the colourful scheme
    // active it goes to that module's own colour settings; otherwise, with the start screen
    // showing, it opens the colour layout group in the right-hand panel. BereitePopupFarbschema
    // shows the entry under matching conditions, so the two must be changed together.
    menFarbschemaEinstellungen = eintrag(u"menFarbschemaEinstellungen", u"Farb- und Schrifteinstellungen", {}, [this] {
        if (!KV7Fkt(eKV7FktRechts)) return;
        const bool leAufHaupttab = oKVModulHauptFkt && oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE) &&
                                   oKVModulHauptFkt->akthauptmodul == eHauptModul_LE;
        if (leAufHaupttab && Setups().AktFarbschema() == eFarbschemaBuntKV7) {
            if (g_erw.LEOeffneFarbeinstellungen) g_erw.LEOeffneFarbeinstellungen();
        } else if (felder_.startbildschirmsichtbar && HauptControlRechtsCtrl) {
            OeffneRechts(HauptControlRechtsCtrl->IDRec.ID_Gruppe_Farblayout, 0);
        }
    });

    // Fills the tab area but stays hidden after construction. The title panel is its child, so it
    // appears and disappears with it.
    pVorschaltbild = new TqkPaintPanel(this);
    pVorschaltbild->SetName(u"pVorschaltbild");
    pVorschaltbild->SetParent(tabaktuell);
    pVorschaltbild->SetAlign(alClient);
    pVorschaltbild->SetVisible(false);
    pVorschaltbildTitel = new TPanel(this);
    pVorschaltbildTitel->SetName(u"pVorschaltbildTitel");
    pVorschaltbildTitel->SetParent(pVorschaltbild);
    pVorschaltbildTitel->SetAlign(alTop);
    pVorschaltbildTitel->SetHeight(48);
    pVorschaltbildTitel->SetBevelOuter(bvNone);
    pVorschaltbildTitel->SetCaption(u"");
    lVorschaltbildTitel = new TLabel(this);
    lVorschaltbildTitel->SetName(u"lVorschaltbildTitel");
    lVorschaltbildTitel->SetParent(pVorschaltbildTitel);
    lVorschaltbildTitel->SetBounds(24, 10, 800, 30);
    lVorschaltbildTitel->Font().SetSize(16);

    TimerHotimport = new TTimer(this);
    TimerHotimport->SetName(u"TimerHotimport");
    // The timer is built switched off; once enabled it fires every 30 seconds.
    TimerHotimport->SetEnabled(false);
    TimerHotimport->SetInterval(30000);
    TimerHotimport->OnTimer = [this](TObject* s) { TimerHotimportTimer(s); };
    // The program's own command line: its first argument that is no option names a file to import.
    {
        // Linux keeps the arguments in this file one after the other, each closed by a zero byte,
        // which is why getline splits at that byte. If the file cannot be opened, the loop does
        // not run and no argument is added.
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        std::string teil;
        bool programm = true;
        while (std::getline(in, teil, '\0')) {
            // The first part is the program's own name and is skipped.
            if (programm) {
                programm = false;
                continue;
            }
            // Empty arguments and those with a leading dash are dropped, the others are kept in
            // their order: a call with -x a.adi b.adi leaves a.adi and b.adi.
            if (!teil.empty() && teil[0] != '-') Aufrufargumente.push_back(Utf8ToString(teil));
        }
    }
    TetherResourcen.assign(std::begin(kTetherRessourcen), std::end(kTetherRessourcen));
}

// ---------------------------------------------------------------- zoom

Integer TkvHauptWin::AktZoomProzent() {
    // What 100 units measure on the screen serves as the monitor factor in percent. With 125 here
    // and a page scale of 90 the product is 112.5, and the method returns 112.
    const Integer s = Wert2ScreenX(100, false, eFontFaktorNo);
    return RundeGerade(static_cast<double>(s) * PageSkal() / 100.0);
}

// The scale moves one percent at a time and is measured again, because the rounded effective zoom
// does not follow the page scale one to one. With a monitor factor of 150 and page scale 100 the
// zoom is 150 and the goal 160: 106 gives 159, 107 gives 160.5, rounded to 160, and the loop stops
// there.
void TkvHauptWin::ZoomSchritt(bool hoch) {
    const Integer schritt = Setups().IstDatenpflegeCall() ? 25 : 10;
    const Integer z = AktZoomProzent();
    if (hoch) {
        // PageSkal stops at 400 whatever the monitor scale, so the loop ends.
        while (AktZoomProzent() < z + schritt && PageSkal() < 400) SetzePageSkal(PageSkal() + 1);
    } else {
        // The goal never falls below 100: from 105 a step of 10 aims at 100 and not at 95. The
        // second condition keeps the page scale at 1 or more, so this loop ends too.
        const Integer ziel = std::max<Integer>(100, z - schritt);
        while (AktZoomProzent() > ziel && PageSkal() > 1) SetzePageSkal(PageSkal() - 1);
    }
}

// Brings the effective zoom back between 100 and 400 as far as page scales from 1 to 400 allow.
// With a monitor factor of 150 a stored page scale of 60 means 90 percent and is raised to 67,
// which rounds to 100.
void TkvHauptWin::ZoomGrenzenPruefen() {
    bool geaendert = false;
    while (AktZoomProzent() < 100 && PageSkal() < 400) {
        SetzePageSkal(PageSkal() + 1);
        geaendert = true;
    }
    while (AktZoomProzent() > 400 && PageSkal() > 1) {
        SetzePageSkal(PageSkal() - 1);
        geaendert = true;
    }
    // The fonts depend on the page scale, so they are adapted again only when one of the loops has
    // moved it.
    if (geaendert) Startseite().AnpassungFontsize();
}

void TkvHauptWin::ltitlebarzoomminusClick(TObject*) {
    // Leaves before the hourglass and the trace, so a click at the lower limit changes nothing.
    if (AktZoomProzent() <= 100) return;
    TZoomRahmen rahmen(this);
    Spur(u"TkvHauptWin.ltitlebarzoomminusClick in", 1);
    ZoomSchritt(false);
    ltitlebarzoom->SetCaption(IntToStr(AktZoomProzent()) + u" %");
    // Repaint draws at once instead of waiting for the next paint message. It has to come before
    // Sperre, so that the new percentage is visible while the layout work still runs.
    ltitlebarzoom->Repaint();
    rahmen.Sperre();
    // The preparing step comes before the layout of this window, and the right-hand panel follows
    // last, if there is one.
    ProgrammFkt().AnpassungNachZoomVorab();
    AnpassungNachZoom(false);
    if (TRechtsCtrlInterface* r = TqkForm::RechtsCtrl()) r->AnpassungNachZoom();
    Spur(u"TkvHauptWin.ltitlebarzoomminusClick out", 2);
}

void TkvHauptWin::ltitlebarzoomplusClick(TObject*) {
    // The limit tested here is that of the page scale. The limit of the effective zoom follows in
    // AnpassungNachZoom: with a monitor factor of 150 a step from 266, which is 399 percent, goes
    // to 273 and is then taken back to 267, which rounds to 400.
    if (PageSkal() >= 400) return;
    TZoomRahmen rahmen(this);
    Spur(u"TkvHauptWin.ltitlebarzoomplusClick in", 1);
    ZoomSchritt(true);
    ltitlebarzoom->SetCaption(IntToStr(AktZoomProzent()) + u" %");
    ltitlebarzoom->Repaint();
    rahmen.Sperre();
    ProgrammFkt().AnpassungNachZoomVorab();
    AnpassungNachZoom(false);
    if (TRechtsCtrlInterface* r = TqkForm::RechtsCtrl()) r->AnpassungNachZoom();
    Spur(u"TkvHauptWin.ltitlebarzoomplusClick out", 2);
}

void TkvHauptWin::menFarbschemaKontrastVerstaerkungClick() {
    // The setting is stored first, and both marks are set from the stored value, so the menu entry
    // and the title bar button cannot differ.
    ToSetupLayout l = *Setups().getLayout();
    l.Kontrast = !l.Kontrast;
    Setups().setLayout(l);
    if (menFarbschemaKontrastVerstaerkung) menFarbschemaKontrastVerstaerkung->SetChecked(l.Kontrast);
    if (ltitlebarzoomkontrast) ltitlebarzoomkontrast->SetDown(l.Kontrast);
    if (PageSkal() >= 400) return;
    TZoomRahmen rahmen(this);
    Spur(u"TkvHauptWin.menFarbschemaKontrastVerstaerkungClick in", 1);
    if (ltitlebarzoom) ltitlebarzoom->SetCaption(IntToStr(AktZoomProzent()) + u" %");
    rahmen.Sperre();
    ProgrammFkt().AnpassungNachZoomVorab();
    // The page scale is the same as before, so the new layout is forced here, while the zoom
    // clicks pass false.
    AnpassungNachZoom(true);
    if (TRechtsCtrlInterface* r = TqkForm::RechtsCtrl()) r->AnpassungNachZoom();
    Spur(u"TkvHauptWin.menFarbschemaKontrastVerstaerkungClick out", 2);
}

void TkvHauptWin::AnpassungNachZoomVorab() {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Spur(u"TkvHauptWin.AnpassungNachZoomVorab in", 1);
    // The flag marks the time of this preparing step for other code of the window; it is down
    // again before the method is left.
    Form_inAnpassungNachZoomVorab = true;
    // Lowers the flag on an exception as well. HauptmenueBarResize comes after it and so already
    // runs with the flag false.
    struct TEnde {
        TkvHauptWin* w;
        ~TEnde() {
            w->Form_inAnpassungNachZoomVorab = false;
            if (w->hauptmenuebar_) w->HauptmenueBarResize();
        }
    } ende{this};
    Startseite().AnpassungFontsize();
    // The menus of this window layer draw with the program font itself; the bar is laid out anew.
    Spur(u"TkvHauptWin.AnpassungNachZoomVorab set screen.menufont in");
    Spur(u"TkvHauptWin.AnpassungNachZoomVorab set screen.menufont out");
    // The cast gives null when there is no menu bar or it is of another class, and the layout step
    // is then left out.
    if (auto* mb = dynamic_cast<TActionMainMenuBar*>(hauptmenuebar_))
        LayoutObjekt().LayoutHauptmenuBar(mb);
    Spur(u"TkvHauptWin.AnpassungNachZoomVorab out", 2);
}

void TkvHauptWin::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Spur(u"TkvHauptWin.AnpassungNachZoom in", 1);
    // Has to come first, so that the steps below work with the final page scale.
    ZoomGrenzenPruefen();
    TqkForm::AnpassungNachZoom(erzwingen);
    Spur(u"TkvHauptWin.AnpassungNachZoom pUntergrund.forcewechsel:=true");
    // A visible start screen or the KV2 scheme needs the start background composed anew and a
    // deferred resize. During a click TZoomRahmen runs that resize itself before it releases its
    // locks. In the other cases renewing the quick start bar is enough.
    if (felder_.startbildschirmsichtbar || Setups().AktFarbschema() == eFarbschemaKV2) {
        AnpassungStartBildschirm(true);
        TimerFormresize->SetEnabled(true);
    } else {
        Startseite().SchnellstartleisteNeu(false);
    }
    if (oKVModulHauptFkt) oKVModulHauptFkt->AnpassungNachZoom();
    // Brings a hidden start panel back only while the start screen counts as visible, so it does
    // not cover a module page.
    if (panelStart && !panelStart->Visible() && felder_.startbildschirmsichtbar) panelStart->SetVisible(true);
    // The caption is written again because the limit check may have moved the scale since the
    // click wrote it, for example from 410 back to 400.
    if (ltitlebarzoom) ltitlebarzoom->SetCaption(IntToStr(AktZoomProzent()) + u" %");
    Spur(u"TkvHauptWin.AnpassungNachZoom out", 2);
}

// ---------------------------------------------------------------- colour schemes

void TkvHauptWin::ltitlebarzoomkontrastClick(TObject*) {
    // The speed button toggles itself; its pressed state shows the contrast setting only.
    ltitlebarzoomkontrast->SetDown(Setups().getLayout()->Kontrast);
    // Done before each opening, since ticks, captions and visible entries depend on the settings
    // and on the module in front.
    BereitePopupFarbschema();
    // Popup expects screen coordinates. The point is the lower left corner of the button's panel
    // plus a gap of 5.
    const TPoint p = ptitlebarzoomkontrast->ClientToScreen(TPoint{0, ptitlebarzoomkontrast->Height() + 5});
    PopupFarbschema->Popup(p.X, p.Y);
}

void TkvHauptWin::BereitePopupFarbschema() {
    const ToSetupLayout& l = *Setups().getLayout();
    const enumFarbschema s = LayoutObjekt().Farbschema();
    // The older schemes are offered through one entry, so their single entries stay hidden, though
    // their ticks are still kept up to date below.
    for (TMenuItem* m : {menFarbschemaBuntKV6, menFarbschemaNachtKV6, menFarbschemaKontrastKV6, menFarbschemaKV2})
        m->SetVisible(false);
    menFarbschemaKV6->SetVisible(true);
    // The outer and the inner text are translated separately and then joined, giving for example
    // Korvane 6 (Nacht).
    auto klassisch = [](const String& innen) { return Uebersetze(u"Korvane 6 (") + Uebersetze(innen) + u")"; };
    switch (l.LastKV6Layout) {
    case eFarbschemaKV2: menFarbschemaKV6->SetCaption(klassisch(u"klassisch")); break;
    case eFarbschemaBuntKV5: menFarbschemaKV6->SetCaption(klassisch(u"Bunt")); break;
    case eFarbschemaNachtKV5: menFarbschemaKV6->SetCaption(klassisch(u"Nacht")); break;
    case eFarbschemaKontrastKV5: menFarbschemaKV6->SetCaption(klassisch(u"Win10")); break;
    // Reached when no older scheme has been stored yet; the caption then names none.
    default: menFarbschemaKV6->SetCaption(Uebersetze(u"Klassisch (Version 6)")); break;
    }
    menFarbschemaBunt->SetChecked(s == eFarbschemaBuntKV7);
    menFarbschemaDunkel->SetChecked(s == eFarbschemaNachtKV7);
    menFarbschemaKontrast->SetChecked(s == eFarbschemaKontrastKV7);
    menFarbschemaBuntKV6->SetChecked(s == eFarbschemaBuntKV5);
    menFarbschemaNachtKV6->SetChecked(s == eFarbschemaNachtKV5);
    menFarbschemaKontrastKV6->SetChecked(s == eFarbschemaKontrastKV5);
    menFarbschemaKV6->SetChecked(Aeltere(s));
    menFarbschemaKontrastVerstaerkung->SetChecked(l.Kontrast);

    const bool leAufHaupttab = oKVModulHauptFkt && oKVModulHauptFkt->akthauptmodul == eHauptModul_LE &&
                               oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE);
    // The input area's colour can be chosen only in the colourful scheme and with the LE module on
    // the main tab, so both entries and their separator share this condition.
    const bool le = leAufHaupttab && s == eFarbschemaBuntKV7;
    for (TMenuItem* m : {menFarbschemaHimmelblauLE, menFarbschemaWeissLE, menFarbschemaTrennerLE}) m->SetVisible(le);
    // Without a callback the colour is 0, which ticks sky blue just as a returned 0 does. A colour
    // that matches neither comparison leaves both entries without a tick.
    const TColor farbe = g_erw.LEFarbeEingabebereich ? g_erw.LEFarbeEingabebereich() : TColor(0);
    menFarbschemaHimmelblauLE->SetChecked(farbe == 0 || farbe == TColor(0x02F7D2C0));
    menFarbschemaWeissLE->SetChecked(farbe == TColor(0xFFFFFF));
    const bool startseite = felder_.startbildschirmsichtbar && HauptControlRechtsCtrl != nullptr;
    menFarbschemaEinstellungen->SetVisible(KV7Fkt(eKV7FktRechts) && (startseite || le));
}

// The scheme is settled first, and an unknown code returns before anything has been touched. After
// that the old state is saved, the panel and pages are put away, the new scheme is stored, the
// colours are renewed, and the page that was in front is shown again.
void TkvHauptWin::menFarbschemaUmschaltung(Integer code) {
    const ToSetupLayout& l = *Setups().getLayout();
    enumFarbschema neu = eFarbschemaBuntKV7;
    switch (code) {
    case 0: neu = eFarbschemaBuntKV7; break;
    case 1: neu = eFarbschemaNachtKV7; break;
    case 2: neu = eFarbschemaKontrastKV7; break;
    // Falls back to eFarbschemaBuntKV5 when LastKV6Layout holds none of the older schemes.
    case 3: neu = Aeltere(l.LastKV6Layout) ? l.LastKV6Layout : eFarbschemaBuntKV5; break;
    case 4: neu = eFarbschemaNachtKV5; break;
    case 5: neu = eFarbschemaKontrastKV5; break;
    case 6: neu = eFarbschemaKV2; break;
    default: return;
    }
    Spur(u"TkvHauptWin.menFarbschemaUmschaltung in", 1);
    Startseite().SpeicherFensterKoordinaten();
    const bool leAufHaupttab = oKVModulHauptFkt && oKVModulHauptFkt->akthauptmodul == eHauptModul_LE &&
                               oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE);
    // Has to come before the module's page is hidden further down, while its entry is still in
    // front.
    if (leAufHaupttab && g_erw.LECheckSaveQSO) g_erw.LECheckSaveQSO();
    const TCursor altCursor = Screen ? Screen->Cursor() : crDefault;
    if (Screen) Screen->SetCursor(crHourGlass);
    const bool gesperrt = oScreenSS && oScreenSS->LockHauptWin(u"TkvHauptWin.menFarbschemaUmschaltung");
    // The former value is kept and put back later instead of a plain false, so a caller that had
    // set the flag still finds it set.
    const bool warKeinFormshow = felder_.keinformshow;
    felder_.keinformshow = true;
    // Remembered before hideall_ runs, because the module shown again at the end must be the one
    // that was in front before. Without a module object the start page is assumed.
    const enumHauptModul modul =
        oKVModulHauptFkt ? oKVModulHauptFkt->akthauptmodul : eHauptModul_Startseite;
    const bool startseite = modul == eHauptModul_Startseite || modul == eHauptModul_Sonst || felder_.startbildschirmsichtbar;
    struct TEnde {
        TkvHauptWin* w;
        TCursor cursor;
        bool gesperrt, keinFormshow;
        ~TEnde() {
            w->felder_.keinformshow = keinFormshow;
            if (Screen) Screen->SetCursor(cursor);
            if (gesperrt && oScreenSS) oScreenSS->UnlockHauptwin(u"TkvHauptWin.menFarbschemaUmschaltung");
        }
    };
    {
        // Its destructor restores the flag, the cursor and the lock at the end of this block, on
        // an exception as well. The block closes before the page is shown again, so HauptFkt runs
        // with keinformshow at its former value.
        TEnde ende{this, altCursor, gesperrt, warKeinFormshow};
        if (TRechtsCtrlInterface* r = TqkForm::RechtsCtrl()) {
            if (KV7Fkt(eKV7FktRechts)) {
                if (r->IstSichtbar()) r->Schliessen(true);
            } else {
                TqkForm::SchliesseRechtsCtrl();
            }
        }
        if (!startseite) hideall_(modul == eHauptModul_WebQSOAustausch, false);
        if (oPreloadsFkt) oPreloadsFkt->Entfernen();
        Setups().IncSetupID();
        // A registered start page role carries out the change itself. Otherwise the branch below
        // writes the settings and drops the preloads.
        if (StartseiteRolle().Registriert()) {
            Startseite().ChangeFarbschema(neu, 0);
        } else {
            ToSetupLayout n = *Setups().getLayout();
            n.FarbschemaIntern = neu;
            n.LayoutKv5_intern = neu == eFarbschemaKV2 ? 0 : 1;
            // A KV7 scheme leaves the remembered older one alone: after code 4 and then code 0,
            // code 3 leads back to eFarbschemaNachtKV5.
            if (Aeltere(neu)) n.LastKV6Layout = neu;
            Setups().setLayout(n);
            // The own style's wish holds for the colourful scheme only: left standing, the dark
            // and contrast styles would not count as themes and windows kept the light colours.
            SetKv7ColorMainGewuenscht(neu == eFarbschemaBuntKV7);
            Setups().IncSetupID();
            ProgrammFkt().EntfernePreloads();
        }
        // The themes are set up again only now, because the new scheme has to be in the settings
        // before.
        ProgrammFkt().ReInitThemes(false);
        SetRechtsCtrlAktiv();
        if (KV7Fkt(eKV7FktRechts)) ErzeugeHauptControlRechtsCtrl();
        // The module pages lie nested in the tab area and only build the shared page background
        // when it is missing: made in the old scheme's colours, it would stay under every page
        // shown from now on.
        VerwerfeSeitenbilder();
        if (IKVHauptControlLayout* lay = KVHauptControlLayout()) {
            lay->AllesAktualisieren(true, startseite || modul == eHauptModul_WebQSOAustausch);
        } else {
            // The window's own refresh: the start background is composed anew in the new colours,
            // the menu bar and the title bar take the new style.
            if (auto* mb = dynamic_cast<TActionMainMenuBar*>(hauptmenuebar_)) {
                LayoutObjekt().LayoutHauptmenuBar(mb);
                mb->Invalidate();
            }
            LayoutObjekt().SetTitleBarColors(this, true);
            SetColor(Setups().HintergrundColor_gc(true, Setups().AktFarbschema()));
            if (TitleBarPanel_) TitelleisteImTakt();
            if (panelStart) {
                // Set before the call below, so that the start background is composed anew
                // although its size is unchanged.
                panelStart->forcewechsel = true;
                AnpassungStartBildschirm(true);
                panelStart->Invalidate();
                if (panelStart->ti32) panelStart->ti32->Invalidate();
            }
            // The right-hand panel's strip and frame take the new scheme's colours.
            if (auto* r = dynamic_cast<TRechtsCtrlBasis*>(TqkForm::RechtsCtrl())) r->AnpassungNachFarbwechsel();
            Invalidate();
        }
    }
    // The start page leaves the right-hand panel to a timer. A module page was hidden above and
    // has to be called up again, after the start screen has been put away.
    if (startseite) {
        TimerAktualisiereRechts->SetEnabled(true);
    } else if (oKVModulHauptFkt) {
        VersteckeStartbildschirm();
        oKVModulHauptFkt->HauptFkt(modul, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    }
    Spur(u"TkvHauptWin.menFarbschemaUmschaltung out", 2);
}

// ---------------------------------------------------------------- maintenance links

void TkvHauptWin::lsqlmonitorClick(TObject*) {
    // The link works only in maintenance mode, whatever the label's visibility is.
    if (!Setups().IstDatenpflegeCall()) return;
    Startseite().ZeigeSQLMonitor();
}

void TkvHauptWin::lvideoClick(TObject*) {
    if (!Setups().IstDatenpflegeCall()) return;
    // The window goes back to normal before the limits are set, so the move to the top left corner
    // and the maximizing that follow both take place under them.
    SetWindowState(wsNormal);
    Constraints().MaxHeight = 725;
    Constraints().MaxWidth = 1285;
    SetBounds(0, 0, Width(), Height());
    SetWindowState(wsMaximized);
}
