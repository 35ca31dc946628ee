// Activation of the entry's panes (click, focus, hover), the close query, the ordered close or hide,
// and the release of the window's objects before it is destroyed.
#include "entry/window/logeingabe.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/le_handler_hooks.h"
#include "entry/window/le_threads.h"
#include "entry/window/le_zusatz_hooks.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/ref/protocol_service.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/kalkloc.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

namespace {

// Without the settings object this answers false, so callers take the path of the old layout.
bool NeuesLayout() { return oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout); }

// The places of the window split in the order the hover looks at them.
constexpr enumLEFensterPos kHoverPlaetze[] = {eflinks, efunten1, efunten2, efunten3, efrechts1, efrechts2};

}  // namespace

// The set is built at the first call and handed out by reference, so what a module assigns here is
// what ErstelleTeile reads later.
TLETeileHooks& LETeileHooks() {
    static TLETeileHooks h;  // a hook set: filled and emptied by the modules, no service object
    return h;
}

// The window keeps ownership; the pointer is null before the pane is created and again after
// FreigabeTeile, so callers test it and do not keep it.
TLETeil* TLogEingabeAM::Teil(enumLETeil t) const {
    switch (t) {
    case eLETeilXPress: return LEControlXPress.get();
    case eLETeilLog: return LEControlLog.get();
    case eLETeilCluster: return LEControlCluster.get();
    case eLETeilCat: return LEControlCat.get();
    case eLETeilRunde: return LEControlRunde.get();
    case eLETeilSat: return LEControlSat.get();
    case eLETeilFAufteilung: return LEControlFAufteilung.get();
    case eLETeilExtern: return LEControlExtern.get();
    case eLETeilStat: return LEControlStat.get();
    case eLETeilLayout: return LEControlLayout.get();
    case eLETeilKarte: return LEControlKarte.get();
    default: return nullptr;
    }
}

namespace {
template <class T>
void Erstelle(std::unique_ptr<T>& teil, const TLETeilErsteller<T>& ersteller, TLogEingabeAM& w) {
    // An existing pane is kept and an empty hook leaves the pointer null, so creating the panes
    // again only fills the gaps.
    if (!teil && ersteller) teil = ersteller(w);
}
}  // namespace

// The log, the window split and the layout pane are not created here, though Teil and
// FreigabeTeile cover them too.
void TLogEingabeAM::ErstelleTeile() {
    const TLETeileHooks& h = LETeileHooks();
    Erstelle(LEControlXPress, h.ErstelleXPress, *this);
    Erstelle(LEControlCluster, h.ErstelleCluster, *this);
    Erstelle(LEControlCat, h.ErstelleCat, *this);
    Erstelle(LEControlRunde, h.ErstelleRunde, *this);
    Erstelle(LEControlSat, h.ErstelleSat, *this);
    Erstelle(LEControlExtern, h.ErstelleExtern, *this);
    Erstelle(LEControlStat, h.ErstelleStat, *this);
    Erstelle(LEControlKarte, h.ErstelleKarte, *this);
}

void TLogEingabeAM::FreigabeTeile() {
    LEControlXPress.reset();
    LEControlLog.reset();
    LEControlCluster.reset();
    LEControlCat.reset();
    LEControlRunde.reset();
    LEControlSat.reset();
    LEControlFAufteilung.reset();
    LEControlExtern.reset();
    LEControlStat.reset();
    LEControlLayout.reset();
    LEControlKarte.reset();
}

// ------------------------------------------------------------------------------------------------
// activation

void TLogEingabeAM::ActivateFenster(enumLEFenster f, bool mouseover, bool lockwin) {
    // DoFormCloseOderHide clears aktiv first, so from then on no click, focus or hover paints a
    // pane.
    if (!aktiv) return;
    LEZusatzTrace(u"TLogEingabeAM.ActivateFenster in " + IntToStr(Integer(f)) + u" " + (mouseover ? u"ja" : u"nein"), 1);
    const bool neu = NeuesLayout();
    // Remembers whether the painting lock was really taken; both ways out of the method unlock
    // only then. A hover never takes it.
    bool gesperrt = false;
    try {
        if (neu && !mouseover && lockwin && oScreenSS && paneluntenalle)
            gesperrt = ScreenSS().Lockwindow(paneluntenalle, u"LE ActivateFenster");
        FensterFarben = BerechneFensterFarben();
        const TLEFensterFarben& ff = FensterFarben;
        if (!mouseover) {
            // A hover changes neither field. Going to the entry fields keeps the last pane: after
            // efLog and then efEingabe, lastactivatedFenster is still efLog while activatedFenster
            // is efEingabe, so the new layout can still tell which pane was used before.
            if (f != efEingabe) lastactivatedFenster = f;
            activatedFenster = f;
        }
        // Draws a pane in a state unless it was drawn in exactly that state before.
        auto male = [this](enumLEFenster p, bool a, bool s, bool m, bool ohneCache) {
            TTeilfensterZustand& z = LayoutTeilfensterZustand[p];
            // Hovering calls this with every timer tick, so an unchanged state must not paint
            // again. ohneCache skips the comparison, but the state is still stored for the next
            // call.
            if (!ohneCache && z.gemalt && z.aktiv == a && z.selektiert == s && z.mouseover == m) return;
            z = {a, s, m, true};
            // Log, Runde and Cluster paint themselves if they exist; the other panes go through
            // the LayoutTeilFenster hook, if one is set.
            if (p == efLog && LEControlLog)
                LEControlLog->AktiviereFenster(a, s, m);
            else if (p == efRunde && LEControlRunde)
                LEControlRunde->AktiviereFenster(a, s, m);
            else if (p == efCluster && LEControlCluster)
                LEControlCluster->AktiviereFenster(a, s, m);
            else if (p != efLog && p != efRunde && p != efCluster && LEZusatzHooks().LayoutTeilFenster)
                LEZusatzHooks().LayoutTeilFenster(this, p, a, s, m);
        };
        TLEAufteilung* aufteilung = LEControlFAufteilung.get();
        for (enumLEFenster p : {efLog, efRunde, efCluster, efQuickCheck, efStat, efKarte, efSat, efWeitere}) {
            if (neu) {
                // The active pane keeps its look and the target is painted in the switch below.
                // With efLog active and the mouse over efStat, efLog is left alone, efStat gets
                // the hover look and the other panes turn inactive.
                if (p == activatedFenster || p == f) continue;
                bool sel = p == lastactivatedFenster;
                if (p == efLog) sel = sel && aufteilung && aufteilung->In_aktiveModule(efLog) &&
                                      aufteilung->In_aktiveModule(lastactivatedFenster) && lastactivatedFenster != efLog;
                male(p, false, sel, false, false);
            } else {
                // The old layout paints the target inactive here too, and the switch below then
                // gives it its new state. Log, Runde and Cluster are painted each time, the others
                // only after a change.
                male(p, false, false, false, p == efLog || p == efRunde || p == efCluster);
            }
        }
        // The web panes take the inactive title; in the new layout the one being activated keeps its own.
        const TColor knoepfe = panelbuttons ? panelbuttons->Color() : Color();
        auto prozent = [](TColor c, float p) { return Grafik().GetColorProzent_gc(c, p); };
        for (Integer n : {1, 2}) {
            const enumLEFenster e = n == 1 ? efWebBrowserHaupt1 : efWebBrowserHaupt2;
            TqkWebbrowSystem* web = n == 1 ? qkWebbrowHaupt1 : qkWebbrowHaupt2;
            if (!web || (neu && (e == f || e == activatedFenster))) continue;
            // Equal ends give the first browser a flat title, while the second gets a gradient
            // from the window colour.
            const TColor v1 = n == 1 ? ff.caption : prozent(Color(), 50);
            const TColor v2 = n == 1 ? ff.caption : prozent(prozent(Color(), -0.1f), 20);
            web->AnpassungTitel(ff.caption, ff.linie, v1, v2, knoepfe, false, ff.titelstil);
            if (n == 1) LEWebbrowserHinweis(*this, false);
        }
        switch (f) {
        case efEingabe:
            if (!mouseover) Start_UpdateallesTimer(false);
            break;
        case efWebBrowserHaupt1:
        case efWebBrowserHaupt2:
            // A hover leaves the browser title as it is; only a real activation docks the browser
            // and colours its title as active.
            if (TqkWebbrowSystem* web = f == efWebBrowserHaupt1 ? qkWebbrowHaupt1 : qkWebbrowHaupt2; web && !mouseover) {
                InForm(web, nullptr);
                web->AnpassungTitel(ff.caption, ff.schrift, ff.verlauf1, ff.verlauf2, knoepfe, true, ff.titelstil);
                if (f == efWebBrowserHaupt1) LEWebbrowserHinweis(*this, true);
            }
            break;
        case efLog:
        case efRunde:
        case efCluster:
        case efWeitere:
        case efStat:
        case efSat:
        case efQuickCheck:
        case efKarte: {
            // Active and selected follow activatedFenster, not the target: a hover over a pane
            // that is not active passes false, false, true, a click on it true, true, false.
            const bool a = activatedFenster == f;
            male(f, a, a, mouseover, false);
            break;
        }
        default:  // efNone and efSchnelleingabe: no pane takes the active look
            break;
        }
    } catch (...) {
        if (gesperrt) ScreenSS().Unlockwindow(paneluntenalle, u"LE ActivateFenster");
        LEZusatzTrace(u"TLogEingabeAM.ActivateFenster out", 2);
        throw;  // the caller's handler writes it; the painting lock and the trace end first
    }
    if (gesperrt) ScreenSS().Unlockwindow(paneluntenalle, u"LE ActivateFenster");
    LEZusatzTrace(u"TLogEingabeAM.ActivateFenster out", 2);
}

// Works out the title colours afresh from the colour scheme, the settings and the window colour.
// ActivateFenster keeps the result in FensterFarben, so a changed scheme shows with the next
// activation or hover.
TLogEingabeAM::TLEFensterFarben TLogEingabeAM::BerechneFensterFarben() {
    const bool neu = NeuesLayout();
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    auto prozent = [](TColor c, float p) { return Grafik().GetColorProzent_gc(c, p); };
    auto schwarzWeiss = [](TColor c, Byte m) { return Grafik().GetColorSchwarzWeiss_gc(c, m); };
    const TColor basis = oSetups ? Setups().getLayout()->EingCaptionPanelColor_gc : clSilver;
    const TColor hell = LayoutObjekt().ColorSwitch_gc(clHighlight, u"All", u"clHighlight");
    const bool kontrast = fs == eFarbschemaKontrastKV5 || fs == eFarbschemaKontrastKV7;
    TLEFensterFarben f;
    f.caption = kontrast ? clWhite : prozent(Color(), -10);
    f.linie = kontrast ? hell : TColor(0x00FFFFFF);
    // The new layout starts with both ends at 35, a flat title; the old one has two different ends
    // and so a gradient. The schemes below may replace either.
    f.verlauf1 = neu ? prozent(basis, 35) : prozent(basis, 50);
    f.verlauf2 = neu ? prozent(basis, 35) : prozent(prozent(basis, -0.1f), 20);
    switch (fs) {
    case eFarbschemaKontrastKV5: f.verlauf1 = f.verlauf2 = hell; break;
    case eFarbschemaKontrastKV7: f.verlauf1 = f.verlauf2 = TColor(0x020173FF); break;
    case eFarbschemaNachtKV5: f.verlauf1 = f.verlauf2 = prozent(basis, 20); break;
    // Only the first end is replaced here; verlauf2 keeps the value computed above.
    case eFarbschemaNachtKV7: f.verlauf1 = TColor(0x026D9CC6); break;
    default: break;
    }
    // Must come after the switch: the contrast schemes derive the font colour from verlauf1 as
    // just replaced there, the others from the colour in the settings.
    f.schrift = kontrast ? schwarzWeiss(f.verlauf1, 0) : fs == eFarbschemaNachtKV7 ? clBlack : schwarzWeiss(basis, 2);
    TdbProject* haupt = dbProjectLEHaupt();
    // A missing project counts as not narrow and takes this style as well. The line colour depends
    // on f.schrift, which therefore has to be set before.
    if (fs != eFarbschemaKV2 && !(haupt && haupt->LEFenstereng(aktlbmode))) {
        f.titelstil = 3;
        const TColor hg = oSetups ? Setups().HintergrundColor_gc(true, fs) : clWhite;
        f.linie = prozent(schwarzWeiss(hg, 0), f.schrift == clWhite ? -5 : 10);
    }
    return f;
}

void TLogEingabeAM::LEActiveControl(TWinControl* c) {
    // forminitok is also cleared for a moment by TimerMousePosTimer, so that activating the fields
    // from the hover does not move the focus through this method.
    if (!forminitok || !aktiv || !c || !c->CanFocus()) return;
    LEZusatzTrace(u"TLogEingabeAM.LEActiveControl " + c->Name());
    TqkForm* f = GetSkalForm();
    // If GetSkalForm gives another form than this window, that form must learn of the active
    // control before the control takes the focus.
    if (f && f != this) f->SetActiveControl(c);
    c->SetFocus();
}

void TLogEingabeAM::TimerMousePosTimer(TObject*) {
    // The timer is switched off only in the last stage of closing; until then its ticks end here.
    if (closeverlangt || !aktiv || !NeuesLayout()) return;
    TLEAufteilung* aufteilung = LEControlFAufteilung.get();
    if (!aufteilung) return;
    TPoint maus;
    if (!GetCursorPos(maus)) return;
    for (enumLEFensterPos platz : kHoverPlaetze) {
        TWinControl* p = aufteilung->PlatzPanel(platz);
        if (!p || !p->Visible()) continue;
        const TPoint q = p->ScreenToClient(maus);
        // The edges do not count: in a panel 200 wide, X from 1 to 199 is a hit, 0 and 200 are
        // not.
        if (q.X > 0 && q.X < p->Width() && q.Y > 0 && q.Y < p->Height()) {
            // The first hit in the order of kHoverPlaetze wins, and the return keeps the fallback
            // to the entry fields below from running.
            ActivateFenster(aufteilung->PaneAn(platz), true, true);
            return;
        }
    }
    try {
        if (activatedFenster == efKarte) {
            // Leaving the map is a real activation of the fields, not a hover, so the map loses
            // its active state. While it runs, LEActiveControl does nothing, so the mouse alone
            // does not move the focus.
            forminitok = false;
            ActivateFenster(efEingabe, false, true);
            forminitok = true;
        } else {
            ActivateFenster(efEingabe, true, true);
        }
    } catch (const std::exception&) {
        forminitok = true;  // the hover goes back to the fields with the next tick
    }
}

// Closes at most one open panel per call, in the order locator calculator, mode, band, and tells
// whether there was one. With mode and band both open, the first call closes only mode.
bool TLogEingabeAM::SchliesseOffeneAuswahl() {
    // The date and time fields are plain edits without pickers of their own; of the animated
    // panels of the new layout this window holds the locator calculator's.
    if (NeuesLayout() && panelAnimLocBerechnung && panelAnimLocBerechnung->Visible()) {
        panelAnimLocBerechnung->AnimClose();
        return true;
    }
    for (TqkPanel* p : {panelAnimMode, panelAnimBand})
        if (NeuesLayout() && p && p->Visible()) {
            p->AnimClose();
            return true;
        }
    return false;
}

// ------------------------------------------------------------------------------------------------
// form events

void TLogEingabeAM::FormActivate(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.FormActivate in", 1);
    if (nuroben) KeinFlackern(true, false);
    // The flag makes the removal run once per showing of the splitter handles; FormKeyUp clears it
    // in the same way, whichever comes first.
    if (anfasserda) {
        if (paneluntenalle) LayoutObjekt().EntferneSplitterAnfasser(paneluntenalle);
        anfasserda = false;
    }
    if (Form_anpassungnachzoomvorgemerkt) AnpassungNachZoom(false);
    LEZusatzTrace(u"TLogEingabeAM.FormActivate out", 2);
}

void TLogEingabeAM::FormKeyUp(TObject*, Word&, TShiftState) {
    if (TWinControl* oben = paneluntenalle) LayoutObjekt().EntfernePAccChars(oben);
    if (anfasserda && paneluntenalle) {
        LayoutObjekt().EntferneSplitterAnfasser(paneluntenalle);
        anfasserda = false;
    }
}

void TLogEingabeAM::FormCloseQuery(TObject*, bool& CanClose) {
    LEZusatzTrace(u"TLogEingabeAM.FormCloseQuery in", 1);
    // The pane may refuse the close. This is asked before anything is changed, so the window stays
    // active and usable, and mrNone keeps a modal window open.
    if (LEControlXPress && !LEControlXPress->CloseFrage()) {
        CanClose = false;
        SetModalResult(mrNone);
        return;
    }
    closeverlangt = true;
    // aktiv guards against saving twice: the close work clears it, and PreFormDestroy tests the
    // same flag.
    if (aktiv) DoFormCloseOderHide();
    CanClose = true;
    LEZusatzTrace(u"TLogEingabeAM.FormCloseQuery out", 2);
}

// Closing only hides the window; its objects live on until PreFormDestroy.
void TLogEingabeAM::FormClose(TObject*, TCloseAction& Action) { Action = caHide; }

// ------------------------------------------------------------------------------------------------
// close or hide

void TLogEingabeAM::DoFormCloseOderHide() {
    LEZusatzTrace(u"TLogEingabeAM.DoFormCloseOderHide in", 1);
    ++CloseOderHideLaeufe;
    // Counts on through all stages and goes into the protocol, to show where an exception came
    // from. If closing the log pane throws, 3 is written, the rest of that stage is left out and
    // the next stage counts on from 3.
    Integer schritt = 0;
    // Each stage catches and goes on, so one failing pane keeps none of the others from saving.
    auto stufe = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
            if (oProtSS) oProtSS->ssProt(u"TLogEingabeAM.DoFormCloseOderHide Exc " + IntToStr(schritt));
        }
    };
    TdbProject* haupt = dbProjectLEHaupt();
    // Keeps window positions and clusters apart by logbook and mode: a project named Test in mode
    // 2 gives "_Test_2". Without a project it is empty.
    const String schluessel = haupt ? u"_" + haupt->Name() + u"_" + IntToStr(Integer(aktlbmode)) : String();
    // Reads the project's log defaults, lets f change them and sets them again as a whole. Reading
    // anew each time lets later changes build on earlier ones; without a project nothing happens.
    auto vorgabenZurueck = [&](const std::function<void(TLogVorgabe&)>& f) {
        if (!haupt) return;
        TLogVorgabe lv = haupt->getLogVorgabe_();
        f(lv);
        haupt->setLogVorgabe(lv);
    };

    stufe([&] {
        // Comes first so that the panes' closing below cannot trigger activation, hover or a
        // second run. It stays cleared even if a later step throws.
        aktiv = false;
        closeverlangt = true;
        ++schritt;
        if (nuroben && haupt) {
            haupt->setLELeft(Left());
            haupt->setLETop(Top());
            haupt->setLEWidth(Width());
            haupt->Change(eDBChangeStd, u"LE close");
        }
        ++schritt;
        if (IsTopAlarm && oSetups) {
            // The settings are changed in a copy and set as a whole, so the fields not named here
            // keep their values.
            ToSetupWeitere w = *Setups().getWeitere();
            w.topalarmleft = Screen2WertX(Left(), eFontFaktorWidth);
            w.topalarmwidth = Screen2WertX(Width(), eFontFaktorWidth);
            w.topalarmtop = Screen2WertX(Top(), eFontFaktorHeight);
            w.topalarmheight = Screen2WertX(Height(), eFontFaktorHeight);
            if (panelTopAlarmLog && panelTopAlarmStat) {
                // The split is stored along the axis on which the two panels share the window:
                // upright by their heights, otherwise by their widths, each with the matching font
                // factor.
                if (w.topalarmhochkant) {
                    w.topalarmlinks = Screen2WertX(panelTopAlarmLog->Height(), eFontFaktorHeight);
                    w.topalarmrechts = Screen2WertX(panelTopAlarmStat->Height(), eFontFaktorHeight);
                } else {
                    w.topalarmlinks = Screen2WertX(panelTopAlarmLog->Width(), eFontFaktorWidth);
                    w.topalarmrechts = Screen2WertX(panelTopAlarmStat->Width(), eFontFaktorWidth);
                }
            }
            Setups().setWeitere(w);
        }
        ++schritt;
        if (LEControlLog) LEControlLog->DoFormCloseOderHide();
        ++schritt;
        if (LEControlRunde) LEControlRunde->DoFormCloseOderHide();
        ++schritt;
        if (LEControlCluster) LEControlCluster->DoFormCloseOderHide();
        ++schritt;
        if (LEControlExtern) LEControlExtern->DoFormCloseOderHide();
        ++schritt;
    });
    stufe([&] {
        if (VonForm && !nuroben && !IsTopAlarm && eShowLogWas != eShowLogCheckKomfortsuche &&
            eShowLogWas != eShowLogCheckSchnellsuche) {
            // Hands this window's place on to VonForm. It is set to normal first so the bounds
            // apply to the normal window, and minimized only afterwards; a maximized window hands
            // nothing on.
            if (WindowState() != wsMaximized) {
                VonForm->SetWindowState(wsNormal);
                VonForm->SetBounds(Left(), Top(), Width(), Height());
                if (WindowState() == wsMinimized) VonForm->SetWindowState(wsMinimized);
            }
            if (oSetups && Setups().KV7Fkt(eKV7FktPreload) && VonForm == ProgrammFkt().GetHauptSkalForm())
                ProgrammFkt().HauptwinSetVisible();
        }
        ++schritt;
        if (LEZusatzHooks().BeendeEQSLFotoBox) LEZusatzHooks().BeendeEQSLFotoBox(this);
        ++schritt;
        vorgabenZurueck([&](TLogVorgabe& lv) { lv.ReduziertAnzeigen = LogReduziertAnzeigen ? 1 : 0; });
        const String sat = oSetups ? Setups().getSat()->LEStartSat : String();
        // Takes at most 30 characters of the name. An empty satellite setting leaves the name
        // already stored in the project untouched.
        if (!sat.empty()) vorgabenZurueck([&](TLogVorgabe& lv) { lv.satname = StringToAnsi(sat.substr(0, 30)); });
        ++schritt;
    });
    stufe([&] {
        if (haupt) DXCluster().SchliesseClusterLE(haupt->externclusternichtschliessen(aktlbmode) != 0, schluessel);
        ++schritt;
        // The external windows are removed only after the first stage has let LEControlExtern do
        // its own closing work.
        if (LEControlExtern) LEControlExtern->EntferneExterne();
        if (LEControlKarte) LEControlKarte->EntferneExterne();
        ++schritt;
        vorgabenZurueck([&](TLogVorgabe& lv) {
            lv.letabstat = 0;
            // The open further page comes back at the next start; another page leaves it.
            const Integer seite = LETabVonWeitereSeite(pControlweiterekv4 ? pControlweiterekv4->ActivePage() : nullptr);
            if (seite > 0) lv.LETab = Byte(seite);
        });
        ++schritt;
        if (LEControlStat) LEControlStat->SpeichereZustand();
        ++schritt;
        // If no button exists, the stored value stays; if none is down, 0 is stored. Should
        // several be down, the last test wins, so map and cluster together give 3.
        if (btnLEKarteKlein || btnLESatKlein || btnLEClusterklein) {
            Byte klein = 0;
            if (btnLEKarteKlein && btnLEKarteKlein->Down()) klein = 1;
            if (btnLESatKlein && btnLESatKlein->Down()) klein = 2;
            if (btnLEClusterklein && btnLEClusterklein->Down()) klein = 3;
            if (haupt) haupt->setLEbtnKlein(klein);
        }
        ++schritt;
    });
    stufe([&] {
        if (haupt) {
            // The project's setters in the stages above come before this call, the last Change of
            // the close; a new setter belongs ahead of it.
            haupt->Change(eDBChangeStd, u"LE close");
            if (LEZusatzHooks().SpeichereSpezialLogVorgabe) LEZusatzHooks().SpeichereSpezialLogVorgabe(this);
        }
        ++schritt;
        SpeichereAuswahllisten();
        ++schritt;
        SpeichereZusatzlisten();
        ++schritt;
        if (oSetups && !Setups().getExtern()->Callbook.alteversion) LECallbook().CancelAbfrage();
        ++schritt;
        if (LEControlRunde) LEControlRunde->SpeichereZustand();
        ++schritt;
        // In the eShowLog2 window the devices are left as they are.
        if (eShowLogWas != eShowLog2)
            if (LEControlCat) LEControlCat->GeraeteAus();
        ++schritt;
        if (haupt && haupt->externauto(aktlbmode) != 0 && !nuroben) {
            if (TqkForm* f = GetSkalForm()) {
                // The order matters: the current position is stored under FELE before the one
                // under FEHW is read into the same form. The other way round, FELE would receive
                // the position just read.
                LayoutObjekt().SpeicherFensterPosition(f, u"FELE" + schluessel);
                LayoutObjekt().LeseFensterPosition(f, u"FEHW" + schluessel);
            }
        }
        ++schritt;
        if (TimerMousePos) TimerMousePos->SetEnabled(false);
    });
    LEZusatzTrace(u"TLogEingabeAM.DoFormCloseOderHide out", 2);
}

// Walks the tree of owned components and disables each TTimer at any depth. A timer without an
// owner in this tree is not reached.
void TLogEingabeAM::StoppeAlleTimer(TComponent* c) {
    if (!c) return;
    for (Integer i = 0; i < c->ComponentCount(); ++i) {
        TComponent* k = c->Components(i);
        if (auto* t = dynamic_cast<TTimer*>(k)) t->SetEnabled(false);
        StoppeAlleTimer(k);
    }
}

void TLogEingabeAM::PreFormDestroy() {
    LEZusatzTrace(u"TLogEingabeAM.PreFormDestroy in", 1);
    // The close work needs the panes and QSO records alive, so it runs before any release, and
    // only if the window was not closed or hidden already.
    if (aktiv) DoFormCloseOderHide();
    // No tick may reach an object released below, so the timers stop before the first reset.
    StoppeAlleTimer(this);
    for (TLETab& t : tabs_) {
        t.dbCallCB.reset();
        t.dbCallHG.reset();
        t.dbCallNotiz.reset();
    }
    // These panes get their PreDestroy while the QSO records still exist; the call records are
    // already gone.
    if (LEControlSat) LEControlSat->PreDestroy();
    if (LEControlKarte) LEControlKarte->PreDestroy();
    if (LEControlLog) LEControlLog->PreDestroy();
    for (TLETab& t : tabs_) {
        t.dbQSOLE.reset();
        t.dbQSOLETemp.reset();
        t.dbQSOLEBehalten.reset();
        t.dbQSOLEOrig.reset();
        t.dbQSOLEDip.reset();
    }
    // The panes go after the QSO records, so their destructors must not use those any more;
    // whatever needs a record belongs in PreDestroy.
    FreigabeTeile();
    dbPrefixTemp_.reset();
    dbPrefixETemp_.reset();
    dbPrefixSTemp_.reset();
    dbPrefixCtyTemp_.reset();
    KalklocCtrl.reset();
    // Set at the very end, so it is true only when the whole release went through without an
    // exception.
    PreFormDestroyGelaufen = true;
    LEZusatzTrace(u"TLogEingabeAM.PreFormDestroy out", 2);
}
