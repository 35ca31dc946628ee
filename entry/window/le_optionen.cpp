// The options bar of the entry: the device buttons and their menus (CAT, GPS, rotor, keyer), the
// web look-up sources, the lock of a logbook against watched external logs, the device timers and
// the CAT poll handler.
#include "entry/window/logeingabe.h"
#include "mainwin/window/online_rollen.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "tables/projects/project.h"
#include "tables/ref/mode_table.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/qk_buttons.h"

namespace {

// Runs a timer's work; an exception of the general class waits for the next tick.
template <class F>
void Tick(const char16_t* name, F f) {
    // Only exceptions derived from std::exception stop here; anything else f throws passes on to
    // the caller. The logged name is the one handed in, so each handler passes its own to stay
    // recognisable in the log.
    try {
        f();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(name);
    }
}

}  // namespace

// The options menu of the entry: a right click on the button strip, the "Optionen" button or the
// option bar opens it. It is the way back to an option bar hidden by its close button.
namespace {

// Builds the menu with w as owner of it and its items. Every handler keeps a reference to w, so
// the menu must not outlive the entry.
void BaueOptionenMenue(TLogEingabeAM& w) {
    auto* m = new TPopupMenu(&w);
    m->SetName(u"PopupOptionen");
    m->SetOwnerDraw(true);
    TMenuItem& oben = m->Items();
    // The caption goes through the dictionary, the name does not: OnPopup finds its entries again
    // with FindComponent, so a renamed entry would silently keep its old caption.
    auto eintrag = [&w](TMenuItem& in, const char16_t* name, const char16_t* caption, TNotifyEvent klick) {
        TMenuItem* i = LEMenueEintrag(&w, in, Uebersetze(caption), std::move(klick));
        i->SetName(String(name));
        return i;
    };
    // One toggle for both generations of the entry. It asks for the opposite of what
    // OptionenleisteSichtbar() reports, so a click shows a hidden bar and hides a shown one;
    // without a layout object it does nothing.
    auto leiste = [&w](TObject*) {
        if (TLELayout* l = LELayout(&w)) l->setOptionenleiste(!w.OptionenleisteSichtbar(), true, false);
    };
    auto zusatzZu = [&w](TObject*) {
        if (w.LEControlFAufteilung) w.LEControlFAufteilung->alleZusatzfensterSchliessen();
    };
    eintrag(oben, u"MenuItemOptionen", u"Optionen", [&w](TObject* s) { w.btnLogVorgabeClick(s); });
    eintrag(oben, u"menFensteraufteilung", u"Fensteraufteilung", [&w](TObject*) { w.btnoptionenfensteraufteilungClick(); });
    TMenuItem* zuKV5 = eintrag(oben, u"menalleZusatzfensterschlieenKV5", u"alle Zusatzfenster schließen", zusatzZu);
    TMenuItem* leisteKV5 = eintrag(oben, u"MenuItemOptionenleisteKV5", u"Optionen-Leiste anzeigen", leiste);
    // Entries that only open a submenu get no click handler; their children are added to them
    // instead of to the top level.
    TMenuItem* layout = eintrag(oben, u"menLayoutumschaltung", u"Layout", nullptr);
    eintrag(*layout, u"menLayoutumschaltungStd", u"Standard (Funkbetrieb)",
            [&w](TObject*) { w.LayoutUmschaltung(TLogEingabeAM::eLBStd); });
    eintrag(*layout, u"menLayoutumschaltungPapier", u"Papier (nachträgliche QSO-Eingabe)",
            [&w](TObject*) { w.LayoutUmschaltung(TLogEingabeAM::eLBPapier); });
    eintrag(*layout, u"menLayoutumschaltungXpress", u"XPress (Expeditionen / Conteste)",
            [&w](TObject*) { w.LayoutUmschaltung(TLogEingabeAM::eLBXPress); });
    TMenuItem* ansicht = eintrag(oben, u"menAnsicht", u"Ansicht", nullptr);
    eintrag(*ansicht, u"menSchalterausblenden", u"Schalterleisten automatisch ausblenden",
            [&w](TObject* s) { w.menSchalterausblendenClick(s); });
    eintrag(*ansicht, u"menSchaltereinblenden", u"Schalterleisten automatisch einblenden",
            [&w](TObject* s) { w.menSchaltereinblendenClick(s); });
    TMenuItem* anfasser = eintrag(*ansicht, u"menFensteranfasserzeigen", u"Fensteranfasser anzeigen", nullptr);
    // Set after creation because the handler needs the entry itself. The tick is read from
    // anfasserda once menAnfasserClick is done, so it shows the state that call left and not an
    // assumed flip.
    anfasser->OnClick = [&w, anfasser](TObject* s) {
        w.menAnfasserClick(s);
        anfasser->SetChecked(w.anfasserda);
    };
    eintrag(*ansicht, u"MenuItemOptionenleisteKV6", u"Optionen-Leiste anzeigen", leiste);
    eintrag(*ansicht, u"menalleZusatzfensterschlieenKV6", u"alle Zusatzfenster schließen", zusatzZu);
    // The current generation's layout keeps these under "Ansicht"; the older one at the top.
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    // Both sets of entries exist in either generation and only their visibility differs. The
    // choice is made once, while the menu is built; a later change of the switch does not move
    // them.
    ansicht->SetVisible(neu);
    zuKV5->SetVisible(!neu);
    leisteKV5->SetVisible(!neu);
    // The captions name what a click does, also after the bar changed without the menu.
    m->OnPopup = [&w](TObject*) {
        // The text is the opposite of the present state: a visible bar gives "verbergen", a hidden
        // one "anzeigen". Both entries get it, so it does not matter which of them the generation
        // shows.
        const String c = Uebersetze(w.OptionenleisteSichtbar() ? u"Optionen-Leiste verbergen" : u"Optionen-Leiste anzeigen");
        for (const char16_t* n : {u"MenuItemOptionenleisteKV5", u"MenuItemOptionenleisteKV6"})
            if (auto* i = dynamic_cast<TMenuItem*>(w.FindComponent(n))) i->SetCaption(c);
        // The settings are copied at each opening, and lv points into that copy, so v has to live
        // as long as lv is used. Without a main project lv is null and both captions below take
        // their second text.
        TdbProject* p = w.dbProjectLEHaupt();
        const TLogVorgabe v = p ? p->getLogVorgabe_() : TLogVorgabe{};
        const TLogVorgabe* lv = p ? &v : nullptr;
        if (auto* i = dynamic_cast<TMenuItem*>(w.FindComponent(u"menSchalterausblenden")))
            i->SetCaption(Uebersetze(lv && lv->btnnausblenden ? u"Schalterleisten automatisch ausblenden"
                                                              : u"Schalterleisten immer sichtbar"));
        if (auto* i = dynamic_cast<TMenuItem*>(w.FindComponent(u"menSchaltereinblenden")))
            i->SetCaption(Uebersetze(lv && lv->btneinblenden ? u"Schalterleisten nicht automatisch einblenden"
                                                             : u"Schalterleisten automatisch einblenden"));
    };
    // The casts give the list one common type. A control that does not exist yet is skipped
    // without notice, so this function has to run after the option bar is created or the bar gets
    // no right-click menu.
    for (TControl* c : {static_cast<TControl*>(w.panelbuttons), static_cast<TControl*>(w.btnLogvorgabe),
                        static_cast<TControl*>(w.panelOptionenLeiste)})
        if (c) c->SetPopupMenu(m);
}

}  // namespace

// Builds in dependency order: first the holders and the bar, then the device menus, then the
// buttons that take those menus, then the options menu and the timers. The switches are brought up
// to date at the very end, because that step needs the finished menu entries.
void BaueOptionen(TLogEingabeAM& w) {
    // The bar sits in one of two holders, below the fields or to their right (the layout moves it);
    // both belong to the top part, whose height the layout counts the lower holder in. The button
    // bar below them was made first and stays the lowest.
    TWinControl* obenTeil = w.paneleditor && w.paneleditor->Parent() ? w.paneleditor->Parent() : w.paneluntenalle;
    auto halter = [&w, obenTeil](const char16_t* name, TAlign a) {
        auto* p = new TPanel(&w);
        p->SetName(String(name));
        p->SetParent(obenTeil);
        p->SetAlign(a);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        return p;
    };
    // The height of 32 fits the bar and its buttons: a button starts at 2 and is 28 high, which
    // leaves 2 below it.
    TPanel* unten = halter(u"panelOptionenleisteEditorUnten", alBottom);
    unten->SetHeight(32);
    // The right-hand holder starts hidden, so the bar first appears below the fields.
    TPanel* rechts = halter(u"panelOptionenleisteEditorRechts", alRight);
    rechts->SetWidth(90);
    rechts->SetVisible(false);
    // Below the fields the bar scrolls when it is wider than the window.
    auto* scroller = new TPageScroller(&w);
    scroller->SetName(u"scrollerOptionenleisteEditorUnten");
    scroller->SetParent(unten);
    scroller->SetAlign(alClient);
    scroller->SetButtonSize(w.Wert2ScreenX(14, eFontFaktorWidth));
    w.panelOptionenLeiste = new TPanel(&w);
    w.panelOptionenLeiste->SetName(u"panelOptionenLeiste");
    w.panelOptionenLeiste->SetBevelOuter(bvNone);
    w.panelOptionenLeiste->SetCaption(String());
    // The width has to hold the whole row. With the widths used below, the running position links
    // ends at 1144 after the last part, so 1200 leaves 56 spare.
    w.panelOptionenLeiste->SetBounds(0, 0, 1200, 32);
    scroller->SetControl(w.panelOptionenLeiste);
    auto popup = [&w](const char16_t* name) {
        auto* m = new TPopupMenu(&w);
        m->SetName(String(name));
        m->SetOwnerDraw(true);
        return m;
    };
    // Wraps an action on the CAT object as a click handler. LECat is asked at each click and not
    // while building, so the entry works once that object exists and does nothing while it is
    // null. Entries that must also report to the right-hand side write out their own handler.
    auto cat = [&w](auto f) {
        return [&w, f](TObject*) {
            if (TLECat* c = LECat(&w)) f(*c);
        };
    };
    // Adds the entry for the communication status. It is called last for each menu, because
    // entries appear in the order in which they are added.
    auto komm = [&w](TPopupMenu* m) {
        LEMenueEintrag(&w, m->Items(), Uebersetze(u"Kommunikationsstatus"), [&w](TObject*) {
            if (TLEExtern* x = LEExtern(&w)) x->ZeigeControlCenter();
        });
    };
    // CAT
    w.PopupOptionenCat = popup(u"PopupOptionenCat");
    TMenuItem& mc = w.PopupOptionenCat->Items();
    // The report to the right-hand side is sent even when there is no CAT object; the same holds
    // for the other switching entries that call MeldeRechtsAktualisieren.
    LEMenueEintrag(&w, mc, Uebersetze(u"ausschalten"), [&w](TObject*) {
        LEZusatzTrace(u"TLogEingabeAM.MenuItemOptionenCATausClick in", 1);
        if (TLECat* c = LECat(&w)) c->CATAnAus(false, false, false);
        w.MeldeRechtsAktualisieren(2);
        LEZusatzTrace(u"TLogEingabeAM.MenuItemOptionenCATausClick out", 2);
    });
    // i is captured by value, so each handler keeps its own number. The array counts from 0: TRX 1
    // sits in slot 0 and TRX 4 in slot 3. The number is part of the text before it is translated,
    // so the dictionary is asked for each of the four captions separately.
    for (Integer i = 1; i <= 4; ++i)
        w.MenuItemOptionencat[size_t(i - 1)] =
            LEMenueEintrag(&w, mc, Uebersetze(u"TRX " + IntToStr(i) + u" einschalten"), [&w, i](TObject*) {
                if (TLECat* c = LECat(&w)) c->CatUmschaltung(i);
                w.MeldeRechtsAktualisieren(2);
            });
    LEMenueEintrag(&w, mc, Uebersetze(u"Transverter einschalten"), cat([](TLECat& c) { c.CatTransverterAnAus(); }));
    LEMenueEintrag(&w, mc, Uebersetze(u"Einstellungen"), cat([](TLECat& c) { c.CatEinstellungen(); }));
    komm(w.PopupOptionenCat);
    // GPS
    w.PopupOptionenGPS = popup(u"PopupOptionenGPS");
    LEMenueEintrag(&w, w.PopupOptionenGPS->Items(), Uebersetze(u"einschalten"), [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->GPSAnAus(false, false);
        w.MeldeRechtsAktualisieren(2);
    });
    LEMenueEintrag(&w, w.PopupOptionenGPS->Items(), Uebersetze(u"Einstellungen"), cat([](TLECat& c) { c.GPSEinstellungen(); }));
    komm(w.PopupOptionenGPS);
    // rotor
    w.PopupOptionenRotor = popup(u"PopupOptionenRotor");
    TMenuItem& mr = w.PopupOptionenRotor->Items();
    // This entry sends nothing to the rotor. It only takes the user to the input field and paints
    // it red as a prompt; "Go" or Return sends the direction. CanFocus is asked first because
    // setting the focus on a hidden or disabled control raises an error. The field is created
    // further down, which is fine since it is read only on a click.
    TMenuItem* setzen = LEMenueEintrag(&w, mr, Uebersetze(u"setzen"), [&w](TObject*) {
        if (w.eOptionenLeisteRotor->CanFocus()) {
            w.eOptionenLeisteRotor->SetColor(clRed);
            w.eOptionenLeisteRotor->SetFocus();
        }
    });
    setzen->SetShortCut(ShortCut('R', ssCtrl));
    LEMenueEintrag(&w, mr, Uebersetze(u"Stop"), cat([](TLECat& c) { c.RotorStop(); }))->SetShortCut(ShortCut('P', ssCtrl));
    LEMenueEintrag(&w, mr, Uebersetze(u"einschalten"), [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->RotorAnAus(false, false);
        w.MeldeRechtsAktualisieren(2);
    });
    LEMenueEintrag(&w, mr, Uebersetze(u"Einstellungen"), cat([](TLECat& c) { c.RotorEinstellungen(); }));
    komm(w.PopupOptionenRotor);
    // web sources
    w.PopupOptionenWeb = popup(u"PopupOptionenWeb");
    TMenuItem& mw = w.PopupOptionenWeb->Items();
    w.MenuItemOptionenWebeinaus = LEMenueEintrag(&w, mw, Uebersetze(u"alle ausschalten"),
                                                 [&w](TObject* s) { w.MenuItemOptionenWebeinausClick(s); });
    // Slot q - 2 belongs to source q, so source 5 is in slot 3. The captions stay empty here;
    // AnpassungSchalterOptionenleiste writes them from the setup at the end of the build.
    for (Integer q = 2; q <= 5; ++q)
        w.MenuItemOptionenWebeinaus_[size_t(q - 2)] =
            LEMenueEintrag(&w, mw, String(), [&w, q](TObject*) { w.WebQuelleUmschalten(q); });
    LEMenueEintrag(&w, mw, Uebersetze(u"Einstellungen"), [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->ZeigeExterneCalldaten();
    });
    komm(w.PopupOptionenWeb);
    // keyer
    w.popupOptionenKeyer = popup(u"popupOptionenKeyer");
    TMenuItem& mk = w.popupOptionenKeyer->Items();
    LEMenueEintrag(&w, mk, Uebersetze(u"einschalten"), [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->KeyerAnAus();
        w.MeldeRechtsAktualisieren(2);
    });
    LEMenueEintrag(&w, mk, Uebersetze(u"Einstellungen"), [&w](TObject* s) { w.btnCWTexteClick(s); });
    LEMenueEintrag(&w, mk, Uebersetze(u"Gerätesetup"), [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->KeyerEinstellungen();
        w.MeldeRechtsAktualisieren(2);
    });
    komm(w.popupOptionenKeyer);
    // watched external logs
    w.PopupOptionenExternADIF = popup(u"PopupOptionenExternADIF");
    TMenuItem& ma = w.PopupOptionenExternADIF->Items();
    // File i sits in slot i - 1, the same mapping that GetMenuItemOptionenExternADIF uses. Unlike
    // the TRX captions, these are set without a dictionary look-up.
    for (Integer i = 1; i <= 6; ++i)
        w.MenuItemOptionenExternADIF_[size_t(i - 1)] = LEMenueEintrag(&w, ma, u"Datei" + IntToStr(i), [](TObject*) {
            LEZusatzTrace(u"TLogEingabeAM.MenuItemOptionenExternADIFClick in", 1);
            LEZusatzTrace(u"TLogEingabeAM.MenuItemOptionenExternADIFClick out", 2);
        });
    LEMenueEintrag(&w, ma, Uebersetze(u"Einstellungen"), nullptr);
    w.MenuItemOptionenExternADIFStationCall = LEMenueEintrag(&w, ma, Uebersetze(u"Stationscall"), [](TObject*) {
        Messages().qkHinweis(Uebersetze(u"Externe Logs"), Uebersetze(u"Station Call"),
                             Uebersetze(u"Um diese Einstellung zu tätigen, muß eine der ADIF-Datei ausgewertet werden. "
                                        u"Starten Sie das Einlesen der betreffenden Datei."),
                             false);
    });
    // The entry is kept in a member because its caption changes with the lock, here at the start
    // and later on each click.
    w.MenuItemOptionenExternADIFLogSperren = LEMenueEintrag(
        &w, ma, Uebersetze(u"Log sperren"), [&w](TObject* s) { w.MenuItemOptionenExternADIFLogSperrenClick(s); });
    // The result window of the last import of a watched log (hidden in the form).
    w.MenuItemOptionenExternADIFStatCheck =
        LEMenueEintrag(&w, ma, Uebersetze(u"Statistik letzter Import"), [&w](TObject*) {
            // The project is fetched at click time, so the window belongs to the logbook open
            // then; without one nothing is shown.
            TdbProject* haupt = w.dbProjectLEHaupt();
            if (haupt) QSLPortale().ShowEQSLErgebnis(kErgebnisExternADIF, haupt, StringToAnsi(haupt->Name()), true);
        });
    w.MenuItemOptionenExternADIFStatCheck->SetVisible(false);
    komm(w.PopupOptionenExternADIF);
    // The lock is stored with the project and may already be set when the window is built. The
    // entry must then offer the release, as its caption names the next action and not the state.
    if (TdbProject* p = w.aktdbProjectLE(); p && p->ExternADIFLogSperren())
        w.MenuItemOptionenExternADIFLogSperren->SetCaption(Uebersetze(u"Log freigeben"));

    // The bar's buttons: each opens its menu below itself. The layout lines the named parts of the
    // bar up (panels hold the parts that belong together).
    auto teil = [&w](const char16_t* name, Integer breite) {
        // A part is created at the left edge with its full width. The caller moves it to links and
        // then advances links by the width plus a gap of 4, for example 44 for a part of 40.
        auto* p = new TPanel(&w);
        p->SetName(String(name));
        p->SetParent(w.panelOptionenLeiste);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        p->SetBounds(0, 0, breite, 32);
        return p;
    };
    // Left edge of the next control that sits directly on the bar. Since each one placed moves it
    // on, the order of the calls below is the order on the screen from left to right.
    Integer links = 4;
    // The device switches carry their lamp (LED kinds of TqkBitBtn).
    auto knopf = [&](TWinControl* in, const char16_t* name, const char16_t* caption, const char16_t* hint, TPopupMenu* m,
                     Integer breite = 76) {
        auto* b = new TqkBitBtn(&w);
        // The qualified call picks TComponent's SetName even if the button class declares one of
        // its own.
        b->TComponent::SetName(String(name));
        b->SetParent(in);
        b->SetCaption(Uebersetze(caption));
        b->SetHint(Uebersetze(hint));
        b->SetShowHint(true);
        // A button directly on the bar takes the running position and moves it on by its width
        // plus 4, so the default width of 76 makes a step of 80. A button inside a part starts at
        // 0 and leaves links alone; the part's own row places it.
        const Integer x = in == w.panelOptionenLeiste ? links : 0;
        b->SetBounds(x, 2, breite, 28);
        if (in == w.panelOptionenLeiste) links += breite + 4;
        // The menu opens at the button's lower left corner, converted to screen coordinates
        // because Popup expects those. Without a menu no handler is set, and the caller assigns
        // one to the returned button.
        if (m)
            b->OnClick = [b, m](TObject*) {
                const TPoint p = b->ClientToScreen(TPoint{0, b->Height()});
                m->Popup(p.X, p.Y);
            };
        return b;
    };
    TPanel* oben = teil(u"panelOptionenleisteTop", 40);
    oben->SetLeft(links);
    links += 44;
    knopf(oben, u"btnOptionenLeisteSchliessen", u"x", u"Optionenleiste schließen", nullptr, 30)->OnClick =
        [&w](TObject*) {
            // The same toggle as in the options menu. Since the button can be clicked only while
            // the bar is shown, here it closes the bar.
            if (TLELayout* l = LELayout(&w)) l->setOptionenleiste(!w.OptionenleisteSichtbar(), true, false);
        };
    knopf(w.panelOptionenLeiste, u"btnoptionenfensteraufteilung", u"Fenster", u"Zusatzfenster an- und wegschalten",
          nullptr, 60)
        ->OnClick = [&w](TObject*) { w.btnoptionenfensteraufteilungClick(); };
    knopf(w.panelOptionenLeiste, u"btnOptionenleisteStatus", u"Komm.status", u"Kommunikationsstatus-fenster öffnen",
          nullptr, 90)
        ->OnClick = [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->ZeigeControlCenter();
    };
    knopf(w.panelOptionenLeiste, u"btnOptionenleisteGPS", u"GPS", u"GPS-Schnittstelle ein- und ausschalten",
          w.PopupOptionenGPS);
    knopf(w.panelOptionenLeiste, u"btnOptionenleisteCAT", u"CAT", u"CAT-Schnittstelle ein- und ausschalten",
          w.PopupOptionenCat);
    // The own locator; the layout writes the logbook's default locator as its caption.
    auto* loc = knopf(w.panelOptionenLeiste, u"btnOptionenleisteLoc", u"Loc", u"Eigenen Locator ändern", nullptr);
    loc->OnClick = [&w](TObject* s) { w.btnOptionenleisteLocClick(s); };
    // The logbook's own locator comes first. If it is blank, the one from the setup is used, cut
    // to six characters, so "JO31AB12" becomes "JO31AB". If both are blank the button keeps "Loc".
    // oSetups is tested before Setups() is used.
    if (TdbProject* p = w.aktdbProjectLE()) {
        String eig = Trim(AnsiToString(p->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi()));
        if (eig.empty() && oSetups) eig = Trim(Setups().getEigDaten()->EigLoc.substr(0, 6));
        if (!eig.empty()) loc->SetCaption(eig);
    }
    knopf(w.panelOptionenLeiste, u"btnOptionenleisteStn", u"Stn. ...", u"Station ändern", nullptr)->OnClick =
        [&w](TObject*) {
            if (TLEExtern* x = LEExtern(&w)) x->HoleStnPrim(true);
        };
    // The rotor: its menu, the position shown, the new direction with "Go", steps and stop.
    TPanel* rotor = teil(u"paneloptionenleisterotor", 330);
    // The rotor part is placed by hand: 330 wide plus the gap of 4. Its row ends at 314 with the
    // widths below, so a wider control there needs a larger part and a larger step here.
    rotor->SetLeft(links);
    links += 334;
    Integer r = 0;
    // Lines up the controls inside the rotor part with a gap of 2. It replaces the left edge and
    // the width that knopf had set but leaves top and height, so the 70 given for the first button
    // wins over the default 76.
    auto reihe = [&](TControl* c, Integer breite) {
        c->SetLeft(r);
        c->SetWidth(breite);
        r += breite + 2;
    };
    reihe(knopf(rotor, u"btnOptionenleisteRotor_", u"Rotor", u"Rotor-Schnittstelle ein- und ausschalten",
                 w.PopupOptionenRotor),
           70);
    w.lOptionenLeisteRotor = new TLabel(&w);
    w.lOptionenLeisteRotor->SetName(u"lOptionenLeisteRotor");
    w.lOptionenLeisteRotor->SetParent(rotor);
    w.lOptionenLeisteRotor->SetCaption(Uebersetze(u"akt.:"));
    w.lOptionenLeisteRotor->SetHint(Uebersetze(u"aktuelle Rotorposition"));
    w.lOptionenLeisteRotor->SetShowHint(true);
    w.lOptionenLeisteRotor->SetTop(9);
    reihe(w.lOptionenLeisteRotor, 56);
    w.eOptionenLeisteRotor = new TEdit(&w);
    w.eOptionenLeisteRotor->SetName(u"eOptionenLeisteRotor");
    w.eOptionenLeisteRotor->SetParent(rotor);
    w.eOptionenLeisteRotor->SetHint(Uebersetze(u"neue Rotorposition"));
    w.eOptionenLeisteRotor->SetShowHint(true);
    w.eOptionenLeisteRotor->SetBounds(0, 4, 44, 24);
    reihe(w.eOptionenLeisteRotor, 44);
    // Any change of the text takes back the red colour that the menu entry "setzen" gave the
    // field.
    w.eOptionenLeisteRotor->OnChange = [&w](TObject*) { w.eOptionenLeisteRotor->SetColor(clWindow); };
    w.eOptionenLeisteRotor->OnClick = [&w](TObject*) { w.eOptionenLeisteRotor->SelectAll(); };
    auto* go = knopf(rotor, u"btnOptionenleisteRotorsetzen", u"Go", u"neue Rotorposition setzen", nullptr);
    reihe(go, 34);
    go->OnClick = [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->RotorSetzen(StringToAnsi(w.eOptionenLeisteRotor->Text()));
    };
    // Return works like a click on "Go". Clearing k marks the key as handled, so it is not
    // processed further. The handler captures the button, which therefore has to be created first.
    w.eOptionenLeisteRotor->OnKeyDown = [go](TObject*, Word& k, TShiftState) {
        if (k == VK_RETURN) {
            k = 0;
            go->Click();
        }
    };
    auto* minus = knopf(rotor, u"btnOptionenleisteRotorMinus", u"-", u"Rotorposition zurück", nullptr);
    reihe(minus, 24);
    minus->OnClick = cat([](TLECat& c) { c.RotorMinus(); });
    auto* plus = knopf(rotor, u"btnOptionenleisteRotorPlus", u"+", u"Rotorposition vorwärts", nullptr);
    reihe(plus, 24);
    plus->OnClick = cat([](TLECat& c) { c.RotorPlus(); });
    auto* stop = knopf(rotor, u"btnOptionenleisteRotorStop", u"Stop", u"Rotor stoppen", nullptr);
    reihe(stop, 50);
    stop->OnClick = cat([](TLECat& c) { c.RotorStop(); });
    knopf(w.panelOptionenLeiste, u"btnOptionenleisteWeb", u"Web", u"Webabfragen ein- und ausschalten",
          w.PopupOptionenWeb);
    knopf(w.panelOptionenLeiste, u"btnOptionenLeisteKeyer", u"CW-K", u"CW-Keyer-Schnittstelle ein- und ausschalten",
          w.popupOptionenKeyer);
    knopf(w.panelOptionenLeiste, u"btnOptionenleisteExternADIF", u"ADIF", u"Externe Logs abfragen",
          w.PopupOptionenExternADIF);
    TPanel* reiter = teil(u"paneloptionenleistereiter", 40);
    reiter->SetLeft(links);
    links += 44;
    knopf(reiter, u"btnoptionenleistereiterein", u"Tabs", u"Reitertabs ausschalten", nullptr, 40)->OnClick =
        [&w](TObject*) {
            if (TLELayout* l = LELayout(&w)) l->zeigeReiter(false, false);
        };

    // Runs only now because it hangs the menu on the bar, which must exist by then.
    BaueOptionenMenue(w);

    auto timer = [&w](Cardinal ms, bool an, std::function<void()> f) {
        auto* t = new TTimer(&w);
        // The timer stays off until interval and handler are set and is switched on last, so no
        // tick can come with the default interval or without work to do.
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f](TObject*) { f(); };
        t->SetEnabled(an);
        return t;
    };
    // The only timer here that is started at once. Its ticks do nothing until the form is ready,
    // and again nothing once closing has been requested. Both calls share one Tick, so an
    // exception in the CAT part also skips the other part until the next tick half a second later.
    w.timeroptionenleiste = timer(500, true, [&w] {
        if (!w.forminitok || w.closeverlangt) return;
        Tick(u"TLogEingabeAM.timeroptionenleisteTimer", [&w] {
            if (TLECat* c = LECat(&w)) c->TimerOptionenLeiste();
            if (TLEExtern* x = LEExtern(&w)) x->TimerOptionenLeiste();
        });
    });
    // Created switched off, as is the rotor timer below; both use the same two guards before they
    // touch the CAT object.
    w.TimerGPS = timer(1000, false, [&w] {
        if (!w.forminitok || w.closeverlangt) return;
        Tick(u"TLogEingabeAM.TimerGPSTimer", [&w] {
            if (TLECat* c = LECat(&w)) c->GPSTimer();
        });
    });
    w.TimerRotor = timer(1000, false, [&w] {
        if (!w.forminitok || w.closeverlangt) return;
        Tick(u"TLogEingabeAM.TimerRotorTimer", [&w] {
            if (TLECat* c = LECat(&w)) c->RotorTimer();
        });
    });
    // The cluster activity map's refresh; the map switches it on and off. A map made before the
    // bar made the timer already.
    if (!w.TimerLocanzeige) w.TimerLocanzeige = timer(10000, false, [] {});
    // Assigned apart from the creation, so a timer that the map had made earlier gets this handler
    // too. This one also requires the entry to be active. The timer's Tag is read at each tick and
    // passed on, so a change of it takes effect without a new handler.
    w.TimerLocanzeige->OnTimer = [&w](TObject*) {
        if (!w.forminitok || !w.aktiv || w.closeverlangt) return;
        Tick(u"TLogEingabeAM.TimerLocanzeigeTimer", [&w] {
            if (TLEKarte* k = w.LEControlKarte.get()) k->Timerloganzeigetimer(Integer(w.TimerLocanzeige->Tag()));
        });
    };
    // The watched external logs have no action here; the log pane pauses it while it deletes.
    w.TimerExternAdif = timer(10000, false, [] {
        LEZusatzTrace(u"TLogEingabeAM.TimerExternAdifTimer in", 11);
        LEZusatzTrace(u"TLogEingabeAM.TimerExternAdifTimer out", 12);
    });
    // Has to come after the web menu: when a setup exists, this call uses the four source entries
    // without testing them for null.
    w.AnpassungSchalterOptionenleiste(false);
}

// Judges by the two holders, not by the bar itself, and finds them by the names given in
// BaueOptionen. If the names differ or the bar is not built yet, the answer is false.
bool TLogEingabeAM::OptionenleisteSichtbar() {
    for (const char16_t* n : {u"panelOptionenleisteEditorUnten", u"panelOptionenleisteEditorRechts"})
        if (auto* c = dynamic_cast<TControl*>(FindComponent(n)); c && c->Visible()) return true;
    return false;
}

void TLogEingabeAM::btnoptionenfensteraufteilungClick() {
    // With the right-hand pane switched on, the group of additional windows opens there and
    // nothing else happens. Otherwise the separate window is shown and the layout is adjusted
    // afterwards.
    if (KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechts(this, &TLERechtsIDRec::ID_Gruppe_Zusatzfenster, nullptr);
        return;
    }
    if (LEControlFAufteilung) LEControlFAufteilung->ZeigeFensteraufteilung();
    if (TLELayout* l = LELayout(this)) l->AnpassungLayout();
}

void TLogEingabeAM::WebQuelleUmschalten(Integer quelle) {
    // Accepts sources 2 to 10, although the menu offers only 2 to 5.
    if (!oSetups || quelle < 2 || quelle > 10) return;
    // The change is made in a copy, q being a reference into it; only setExtern hands it back to
    // the setup.
    ToSetupExtern e = *Setups().getExtern();
    ToSetupExternEinCallBook& q = e.Callbook.EinCB[size_t(quelle)];
    // A source counts as on when either flag is set, and a click then sets both alike. With Parse
    // on and Web off, an is false and both go off; only from both off do both go on.
    const bool an = !(q.Parse || q.Web);
    q.Parse = an;
    q.Web = an;
    Setups().setExtern(e);
    AnpassungSchalterOptionenleiste(false);
}

// Switches off sources 2 to 10, so also those beyond the four in the menu. Slots 0 and 1 stay as
// they are. The refresh afterwards turns the captions to "einschalten".
void TLogEingabeAM::MenuItemOptionenWebeinausClick(TObject*) {
    if (!oSetups) return;
    ToSetupExtern e = *Setups().getExtern();
    for (size_t q = 2; q <= 10; ++q) {
        e.Callbook.EinCB[q].Parse = false;
        e.Callbook.EinCB[q].Web = false;
    }
    Setups().setExtern(e);
    AnpassungSchalterOptionenleiste(false);
}

void TLogEingabeAM::MenuItemOptionenExternADIFLogSperrenClick(TObject*) {
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    p->setExternADIFLogSperren(!p->ExternADIFLogSperren());
    p->Change(eDBChangeStd, u"TLogEingabeAM.MenuItemOptionenExternADIFLogSperrenClick");
    // The caption is read back from the project after the change instead of being flipped, so it
    // matches the value the project really holds.
    MenuItemOptionenExternADIFLogSperren->SetCaption(p->ExternADIFLogSperren() ? Uebersetze(u"Log freigeben")
                                                                               : Uebersetze(u"Log sperren"));
}

// The web entries are read anew from the setup on every call, whatever lesesetup says; the flag is
// only passed on to the CAT and external parts. Without a setup the entries stay unchanged.
void TLogEingabeAM::AnpassungSchalterOptionenleiste(bool lesesetup) {
    if (oSetups)
        for (Integer q = 2; q <= 5; ++q) {
            const ToSetupExternEinCallBook& cb = Setups().getExtern()->Callbook.EinCB[size_t(q)];
            TMenuItem* i = MenuItemOptionenWebeinaus_[size_t(q - 2)];
            // A source without a path is not offered. One with the path "abc" that is switched on
            // reads "ausschalten: abc", so the caption names both the next action and the source.
            i->SetVisible(!cb.Pfad.empty());
            i->SetCaption(Uebersetze(cb.Parse || cb.Web ? u"ausschalten" : u"einschalten") + u": " + cb.Pfad);
        }
    if (TLECat* c = LECat(this)) c->AnpassungSchalterOptionenleiste(lesesetup);
    if (TLEExtern* x = LEExtern(this)) x->AnpassungSchalterOptionenleiste(lesesetup);
}

TMenuItem* TLogEingabeAM::GetMenuItemOptionenCat(Integer n) {
    // Counts from 1 as the menu does. Any number outside 1 to 4 gives null, which the caller has
    // to expect.
    return n >= 1 && n <= 4 ? MenuItemOptionencat[size_t(n - 1)] : nullptr;
}

TMenuItem* TLogEingabeAM::GetMenuItemOptionenExternADIF(Integer n) {
    // The same rule for the watched files with numbers 1 to 6.
    return n >= 1 && n <= 6 ? MenuItemOptionenExternADIF_[size_t(n - 1)] : nullptr;
}

// Polls the device first and then lets the two reports follow the mode, so the reports already fit
// a mode that the poll has just changed.
void TLogEingabeAM::TimerCATTimer(TObject*) {
    if (!forminitok || closeverlangt) return;
    Tick(u"TLogEingabeAM.TimerCATTimer", [this] {
        LEZusatzTrace(u"TLogEingabeAM.TimerCATTimer in", 11);
        if (TLECat* c = LECat(this)) c->CATTimer();
        // Both flags are asked again because they may have changed during the poll; the fields
        // must not be touched once closing has begun.
        if (closeverlangt) {
            LEZusatzTrace(u"TLogEingabeAM.TimerCATTimer out (closeverlangt)", 12);
            return;
        }
        if (!forminitok) {
            LEZusatzTrace(u"TLogEingabeAM.TimerCATTimer out (not aktiv)", 12);
            return;
        }
        TdbProject* p = aktdbProjectLE();
        // Needs a project with this option set and a loaded mode table, since Modi() is used
        // below.
        if (p && p->neuRecProject().LogVorgabe.mode59 && oModi) {
            const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
            const bool xpress = aktlbmode == eLELayoutXPress;
            TWinControl* aktiv = LEActiveControl();
            // Adjusts one report field. The field with the focus is left out, so a tick never
            // overwrites what is being typed. Mode59 works on a copy of the text, which is written
            // back only if it differs, so a tick without a change raises no change event.
            auto folge = [&](TEdit* e, bool rcvd, const AnsiString& vorgabe) {
                if (aktiv == e) return;
                String t = e->Text();
                Modi().Mode59(t, Felder.eMode->Text(), xpress, rcvd, AnsiToString(vorgabe));
                if (t != e->Text()) e->SetText(t);
            };
            folge(Felder.ersts, false, lv.L_.amRSTs.Ansi());
            folge(Felder.erstr, true, lv.L_.amRSTr.Ansi());
        }
        LEZusatzTrace(u"TLogEingabeAM.TimerCATTimer out", 12);
    });
}
