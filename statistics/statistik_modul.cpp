/*
 * Connects the statistics window to the main window: it shows the window on the main tab or
 * modally, and supplies the captions and keywords of the function search. The dispatcher enters
 * through Zeige, which opens the small status window or goes on to ZeigeAufHaupttab; HideHaupttab
 * later takes the tab away or refuses to. One main-tab window and one modal window are cached in
 * plain pointers, which a watcher component clears when a window is freed elsewhere.
 * StatistikFensterModule creates and removes the objects, so the global pointer is valid only
 * between its Start and Ende.
 */
#include "statistics/statistik_modul.h"
#include "statistics/stat_top_status.h"

#include "awards/tables/statalle_dienst.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "log/reconcile/abgleich_modul.h"
#include "foundation/ssobject.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_panel.h"

#include <vector>

// Set by Start and reset to null by Ende in StatistikFensterModule, so code that may run outside
// that span has to test it first.
TKVModulStatistikFkt* oKVModulStatistikFkt = nullptr;

namespace {
// StatistikFunktionen() hands out a reference to this object. Ende empties the strings but the
// object itself stays, so a kept reference remains valid.
TStatistikFunktionen g_funktionen;

// Yields 0 while no settings are loaded. Each window stores this number when it is built, and a
// later difference makes it get rebuilt instead of reused.
Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

// The callers here pass 1 when a method is entered, 2 when it is left and 0 for a single message
// in between.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Decides by the Tag which labels VerschiebeMenue moves: 0, 98, 99 and multiples of 100 stay
// behind. A label with Tag 203 passes (203 % 100 = 3), one with 200 does not.
bool IstMenueLabel(TControl* c) {
    if (!dynamic_cast<TLabel*>(c)) return false;
    const NativeInt t = c->Tag();
    return t != 0 && t != 98 && t != 99 && t % 100 != 0;
}

// One kind of the search entries: prefix, token, exclusion words (translated unless an extra
// field's name) and the number of its actions.
struct TSuchArt {
    String prefix, token;
    std::vector<String> woerter;
    // Selects the action list in SuchEintraege: 8 takes the full table, 5 its first five rows, and
    // other values the four-row choice.
    Integer aktionen;
};

// Twelve fixed kinds come first, then the ten extra fields. With the four general entries this
// gives 4 + 8 + 5 + 10 * 4 + 10 * 4 = 97 search entries.
std::vector<TSuchArt> SuchArten() {
    auto u = [](const char16_t* s) { return Uebersetze(s); };
    std::vector<TSuchArt> a = {
        {u"DXCC: ", u"DXCC", {u(u"DXCC"), u(u"Länder"), u(u"Land")}, 8},
        {u"DOK: ", u"DOK", {u(u"DOK"), u(u"OV"), u(u"Ortsverband"), u(u"Ortsverbände")}, 5},
        {u"LDK: ", u"LDK", {u(u"LDK"), u(u"Landeskenner")}, 4},
        {u"CQ-Zonen: ", u"CQ", {u(u"CQ")}, 4},
        {u"ITU-Zonen: ", u"ITU", {u(u"ITU")}, 4},
        {u"IOTA: ", u"IOTA", {u(u"IOTA"), u(u"Inseln")}, 4},
        {u"Kontinente: ", u"Kont", {u(u"Kontinente")}, 4},
        {u"Special: ", u"Spezial", {u(u"Special")}, 4},
        {u"Locator: ", u"Loc", {u(u"Locator")}, 4},
        {u"WAE: ", u"WAE", {u(u"WAE")}, 4},
        {u"US-Staaten: ", u"State", {u(u"US-Staaten")}, 4},
        {u"US-Counties: ", u"County", {u(u"US-County"), u(u"Counties")}, 4},
    };
    const auto* zf = oSetups ? Setups().getZusatzfelder() : nullptr;
    // Runs ten times even without settings, then with empty names, so the number of search entries
    // does not depend on the configuration.
    for (Integer i = 1; i <= 10; ++i) {
        const String n = zf ? zf->M[i].Name : String();
        a.push_back({n + u": ", n, {n}, 4});
    }
    return a;
}

// The quoted comma text of a string list: every item in double quotes, quotes doubled.
String KommaText(const std::vector<String>& l) {
    String r;
    for (const String& s : l) {
        r += u'"';
        for (Char c : s) {
            // Doubling the quote keeps it from ending the item: the items a"b and c become
            // "a""b","c".
            if (c == u'"') r += u'"';
            r += c;
        }
        r += u"\",";
    }
    // Each item was closed with a comma, so the last one is dropped. An empty list has none to
    // drop and stays an empty string.
    if (!r.empty()) r.pop_back();
    return r;
}

// The commas put in here separate the keywords within one search entry. KommaText later quotes the
// whole entry, so they don't split it into several.
String Verbinde(const std::vector<const char16_t*>& w) {
    String r;
    for (const char16_t* s : w) {
        if (!r.empty()) r += u",";
        r += Uebersetze(s);
    }
    return r;
}

// The captions (Funktionen true) or the keyword strings of the 97 entries.
std::vector<String> SuchEintraege(bool Funktionen) {
    TStatistikFunktionen& f = g_funktionen;
    // Only the caption run refreshes the shared strings; the keyword run leaves them as they are.
    // After a change of language the window's captions therefore follow only once NebenFunktionen
    // has run again.
    if (Funktionen) {
        f.StatistikFenster = u"#" + Uebersetze(u"Statistik-Fenster öffnen");
        f.Uebersicht = Uebersetze(u"Statistik-Übersicht öffnen");
        f.Liste = Uebersetze(u"Statistik-Liste öffnen");
        f.Auswertung = Uebersetze(u"Statistik-Auswertung öffnen");
        f.Matrix = Uebersetze(u"Statistik-Matrix öffnen");
        f.Diagramme = Uebersetze(u"Statistik-Diagramme öffnen");
        f.Karten = Uebersetze(u"Statistik-Karten öffnen");
        f.Award = Uebersetze(u"Statistik-Award öffnen");
        f.CFDDatei = Uebersetze(u"CFD-Datei erstellen");
        f.Neuaufbau = Uebersetze(u"Statistik neu aufbauen");
    }
    std::vector<String> r;
    if (Funktionen) {
        // These four captions and the four keyword strings of the other branch belong together by
        // position. An entry added, removed or moved in one branch needs the same change in the
        // other.
        r = {u"#" + Uebersetze(u"Statistik-Fenster öffnen"), Uebersetze(u"Statistik-Diagramme öffnen"),
             Uebersetze(u"Statistik-Karten öffnen"), Uebersetze(u"Statistik neu aufbauen")};
    } else {
        r = {Verbinde({u"zählen", u"Drucken"}),
             Verbinde({u"Balkendiagramm", u"Liniendiagramm", u"Banddiagramm", u"Modediagramm"}),
             Verbinde({u"Weltkarte"}),
             Verbinde({u"reparieren", u"erstellen", u"Statistik funktioniert nicht", u"falsche Werte in der Statistik"})};
    }
    struct TAktion {
        const char16_t* caption;
        std::vector<const char16_t*> woerter;
    };
    const TAktion aktionen[] = {
        {u"Statistik-Übersicht öffnen", {u"zählen", u"Drucken", u"HTML", u"Webseite"}},
        {u"Statistik-Liste öffnen", {u"auflisten", u"Drucken"}},
        {u"Statistik-Auswertung öffnen", {u"auflisten", u"Drucken", u"HTML", u"Webseite"}},
        {u"Statistik-Matrix öffnen", {u"Matrix"}},
        {u"Statistik-Diagramme öffnen",
         {u"Balkendiagramm", u"Liniendiagramm", u"Banddiagramm", u"Modediagramm", u"Zeitdiagramm", u"Zeitablauf",
          u"Zeitverlauf"}},
        {u"Statistik-Karten öffnen", {u"Weltkarte"}},
        {u"Statistik-Award öffnen", {u"Award"}},
        {u"CFD-Datei erstellen", {u"CFD"}},
    };
    // DOK: Übersicht … Diagramme; the others: Übersicht, Liste, Auswertung, Diagramme.
    const std::vector<Integer> fuenf = {0, 1, 2, 3, 4}, vier = {0, 1, 2, 4}, acht = {0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<TSuchArt> arten = SuchArten();
    for (const TSuchArt& a : arten) {
        String ausschluss;
        // Collects the words of the other kinds, each marked with ~, so the DXCC entries carry the
        // words of DOK, LDK and so on as exclusions. Kinds are told apart by token, so two extra
        // fields of the same name don't exclude each other.
        for (const TSuchArt& b : arten)
            if (b.token != a.token)
                for (const String& w : b.woerter) ausschluss += u",~" + w;
        // The numbers in these lists are row positions in aktionen, so reordering that table
        // changes which actions a kind offers. For example, the four-row choice skips row 3, the
        // matrix.
        const std::vector<Integer>& welche = a.aktionen == 8 ? acht : a.aktionen == 5 ? fuenf : vier;
        for (Integer i : welche) {
            const TAktion& x = aktionen[i];
            if (Funktionen) r.push_back(a.prefix + Uebersetze(x.caption));
            else r.push_back(a.prefix + Verbinde(x.woerter) + ausschluss);
        }
    }
    return r;
}

// The window's accessors for the tabs placed on it.
class TStatalleFenster final : public IStatalleFenster {
public:
    // The leading :: picks the free function. Without it the member would call itself without end.
    bool FormIstStatalle(TObject* f) override { return ::FormIstStatalle(f); }
    Cardinal Statalle_StatWas(TqkForm* o) override { return W(o).StatWas; }
    bool Statalle_Aktiv(TqkForm* o) override { return W(o).aktiv; }
    bool Statalle_Closeverlangt(TqkForm* o) override { return W(o).closeverlangt; }
    TdbProject* Statalle_dbProject(TqkForm* o) override { return W(o).dbProjectFest; }
    TWinControl* Statalle_Hauptpanel(TqkForm* o) override { return W(o).pFormStatistik; }
    void Statalle_Beenden(TqkForm* o, TObject* s) override { W(o).MenueBeendenClick(s); }
    void Statalle_AnpassungBereich(TqkForm* o, TPanel* paneloben, TLabel* lCaption, TSRGradient* gradientoben,
                                   TSRGradient* gradientunten, TPanel* panelunten, TBevel* bevelunten,
                                   TBevel* bevelunten2, TPanel* panelbuttons, TPanel* btnRandrechts,
                                   TPanel* btnRandlinks, TPanel* panelAbstand, bool logo, TControl* panelbuttonsrechts,
                                   TControl* panelbuttonsmitte1, TControl* panelbuttonsmitte2,
                                   TControl* btnHilfe) override {
        W(o).AnpassungBereich(paneloben, lCaption, gradientoben, gradientunten, panelunten, bevelunten, bevelunten2,
                              panelbuttons, btnRandrechts, btnRandlinks, panelAbstand, logo, panelbuttonsrechts,
                              panelbuttonsmitte1, panelbuttonsmitte2, btnHilfe);
    }
    void Statalle_AnpassungLayoutBrow(TqkForm* o, TqkBrow* brow) override { W(o).AnpassungLayoutBrow(brow); }

private:
    // The cast is unchecked, so callers must pass a form that really is a TStatistiken and not
    // null. FormIstStatalle is there to ask beforehand.
    static TStatistiken& W(TqkForm* o) { return *static_cast<TStatistiken*>(o); }
};
TStatalleFenster g_statalle;

// The reconciliation as the rebuild sees it: the program-wide stop request of long data runs and
// the reconciliation window, when it is there and active.
class TStatistikAbgleich final : public IStatistikAbgleich {
public:
    bool GlobAbbruchAngefordert() override { return oProgrammFkt && oProgrammFkt->GlobAbbruchangefordert; }
    bool IstAktiv() override { return oKVModulAbgleichFkt && oKVModulAbgleichFkt->IstAktiv(); }
    void OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd, Integer WAEAdd,
                                Integer WAZAdd, Integer IOTAAdd, Integer WASAdd, Integer CountyAdd, Integer ContAdd,
                                Integer LocAdd) override {
        if (oKVModulAbgleichFkt)
            oKVModulAbgleichFkt->OnStatistikFortschritt(aktuell, gesamt, DXCCAdd, DOKAdd, WAEAdd, WAZAdd, IOTAAdd,
                                                        WASAdd, CountyAdd, ContAdd, LocAdd);
    }
};
TStatistikAbgleich g_abgleich;

}  // namespace

TStatistikFunktionen& StatistikFunktionen() { return g_funktionen; }

// Both windows are registered with this component through FreeNotification. When one is destroyed
// by someone else, such as its owner, the matching pointer in the module becomes null instead of
// dangling.
class TKVModulStatistikFkt::Waechter : public TComponent {
public:
    explicit Waechter(TKVModulStatistikFkt* m) : TComponent(nullptr), m_(m) {}

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op != opRemove) return;
        // Only the address is compared and nothing is called on the component, because it is
        // already being destroyed when this notice arrives.
        if (c == static_cast<TComponent*>(m_->StatistikFormHaupttab)) m_->StatistikFormHaupttab = nullptr;
        if (c == static_cast<TComponent*>(m_->StatistikFormModal)) m_->StatistikFormModal = nullptr;
    }

private:
    TKVModulStatistikFkt* m_;
};

TKVModulStatistikFkt::TKVModulStatistikFkt() : waechter_(std::make_unique<Waechter>(this)) {}

// The watcher is a member and is destroyed after this body has run, so it still exists while the
// two windows are being deleted and send their notices.
TKVModulStatistikFkt::~TKVModulStatistikFkt() {
    EntferneHaupttab();
    delete StatistikFormModal;
    StatistikFormModal = nullptr;
}

// The pointer is cleared before the window is torn down, so code that runs during the teardown and
// looks at the module finds no window. An active window is first taken out of the main window,
// then prepared for destruction, then deleted.
void TKVModulStatistikFkt::EntferneHaupttab() {
    TStatistiken* f = StatistikFormHaupttab;
    StatistikFormHaupttab = nullptr;
    if (!f) return;
    if (f->aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormStatistik, false, true);
    f->PreFormDestroy();
    delete f;
}

// Three things make a cached window unusable: another current logbook, a mark left by
// EntfernePreloads, or other settings. A missing logbook counts as number 0. For instance, a
// window recorded for logbook 5 is stale once logbook 7 is current.
bool TKVModulStatistikFkt::Veraltet(TStatistiken* f) const {
    TdbProject* akt = oProjecte ? Projecte().getAktProject() : nullptr;
    return (akt ? akt->autore() : 0) != projectautorehaupttab || f->PreloadUngueltig || f->SetupID != SetupID();
}

Integer TKVModulStatistikFkt::Zeige(const TKVModulAufruf& a) {
    NurUIThread("TKVModulStatistikFkt.Zeige");
    if (a.f != eHauptFkt_ShowHaupt) return 0;
    if (a.b) {
        // The menu's "Top-Status" opens the small always-on-top window over the minimised main
        // window, not the tab; the start page stays on the main tab.
        TkvHauptWin* w = KVHauptWin();
        if (w && !w->Felder().startbildschirmsichtbar) w->hideall_(true, false);
        ZeigeStatTopStatus(w, nullptr);
        return 0;
    }
    ZeigeAufHaupttab(static_cast<enumsetStatTyp>(a.i), a.ff, a.s);
    return 0;
}

void TKVModulStatistikFkt::VerschiebeMenue(TStatistiken& f) {
    TColor farbe = 0;
    Integer top = 0, hoehe = 0;
    f.menueGradient->SetParent(f.panelersatzmenue);
    f.menueGradient->SetLeft(6);
    f.menueGradient->SetWidth(f.panelersatzmenue->Width() - 22);
    Integer bezug = f.menueGradient->Top();
    oProgrammFkt->HauptwinErsatzMenueDaten(Uebersetze(u"Statistik"), farbe, top, hoehe, nullptr, 3);
    f.panelersatzmenue->SetColor(farbe);
    f.menueGradient->SetVisible(false);
    f.panelmenueugkv5top->SetHeight(std::max<Integer>(hoehe, 0));
    f.panelmenueugkv5top->SetVisible(true);
    f.panelmenueugkv5_->SetVisible(true);
    bezug = f.MenueStatistik->Top();
    // In this mode the labels keep their place on the form; ZeigeAufHaupttab also hides the
    // replacement menu panel then.
    if (KV7Fkt(eKV7FktRechts)) return;
    // Changing the parent takes the label out of the form's control list and shifts the positions
    // behind it, so the search restarts from 0 after each move. It ends when no menu label is left
    // directly on the form, which on a repeated show is the case at once.
    for (;;) {
        TControl* gefunden = nullptr;
        for (Integer i = 0; i < f.ControlCount(); ++i)
            if (IstMenueLabel(f.Controls(i))) {
                gefunden = f.Controls(i);
                break;
            }
        if (!gefunden) break;
        gefunden->SetParent(f.panelmenueugkv5_);
        // Converts the position on the form to one on the panel, measured from the top of
        // MenueStatistik. With bezug 60 a label at 115 lands at 115 - 60 - 15 = 40.
        gefunden->SetTop(gefunden->Top() - bezug - 15);
        gefunden->SetLeft(3);
        gefunden->SetWidth(f.panelersatzmenue->Width() - 6);
    }
}

// Reuses, rebuilds or creates the main-tab window, fills it and makes it visible. The hourglass
// cursor and a lock obtained here are undone at the end, also when an exception was caught and
// logged on the way.
void TKVModulStatistikFkt::ZeigeAufHaupttab(enumsetStatTyp was, enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    Spur(u"TKVModulStatistikFkt.ZeigeAufHaupttab in", 1);
    if (!oProgrammFkt || !oProjecte) return;
    const TCursor cursor = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
    Byte lock = 0;
    // A window already active on the tab needs no lock, and lock stays 0. A result of 2 skips the
    // whole display; 1 means the main window is locked and has to be unlocked below.
    if (!StatistikFormHaupttab || !StatistikFormHaupttab->aktiv) lock = oProgrammFkt->LockAndSetHaupttab(Uebersetze(u"Statistik"));
    if (lock != 2) {
        try {
            // Has to come before projectautorehaupttab is overwritten. Otherwise Veraltet would
            // compare the current logbook with itself and keep a window built for another one.
            if (StatistikFormHaupttab && Veraltet(StatistikFormHaupttab)) EntferneHaupttab();
            TdbProject* logbuch = Projecte().getAktProject();
            projectautorehaupttab = logbuch ? logbuch->autore() : 0;
            if (StatistikFormHaupttab) StatistikFormHaupttab->InitMitDaten(logbuch, was);
            else {
                TComponent* owner = oProgrammFkt->GetHauptSkalForm();
                StatistikFormHaupttab = TStatistiken::InitDirekt(owner ? owner : Application, logbuch, was, lock == 1);
                StatistikFormHaupttab->SetupID = SetupID();
                StatistikFormHaupttab->FreeNotification(waechter_.get());
            }
            TStatistiken& f = *StatistikFormHaupttab;
            f.externlocked = lock == 1;
            f.panelersatzmenue->SetVisible(!KV7Fkt(eKV7FktRechts));
            // An empty request falls back to the statistic the window holds, and if it holds none,
            // to the overview.
            f.InitReport(was ? was : (f.StatWas ? f.StatWas : StatSet(stUebersicht)), false);
            VerschiebeMenue(f);
            f.pFormStatistik->SetVisible(false);
            if (!KV7Fkt(eKV7FktRechts)) oProgrammFkt->HideHauptwinPanelSchalterLinksRand();
            // Set only around the insertion into the main window, whose size change would
            // otherwise reach the window before it is marked active and fitted by
            // AnpassungNachZoom.
            f.keinresize_ = true;
            oProgrammFkt->SetSichtbarInHauptwin(f.pFormStatistik, true, false);
            f.keinresize_ = false;
            f.aktiv = true;
            f.pFormStatistik->SetVisible(true);
            f.eNebenFkt = eNebenFkt;
            f.sNebenFktParam = sNebenFktParam;
            f.AnpassungNachZoom(false);
            // The map timer prepares the window's maps; the window has none yet, so it stays off
            // (while it runs the module could not leave the tab).
            Spur(u"TKVModulStatistikFkt.Postmessage WM_FormShow_auf_Haupttab");
            // Posted rather than sent, so the window handles it from the message queue after this
            // code has gone on. The side function and its parameter must therefore be stored
            // beforehand.
            PostMessage(f.Handle(), FormShow_auf_Haupttab, 0, 0);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TKVModulStatistikFkt.ZeigeAufHaupttab");
        }
    }
    // Stands outside the try block so that a failed display releases the main window too. The
    // window may be missing at this point if building it failed.
    if (lock == 1) {
        ScreenSS().UnlockHauptwin(u"TKVModulStatistikFkt.ZeigeAufHaupttab");
        if (StatistikFormHaupttab) StatistikFormHaupttab->externlocked = false;
    }
    Screen->SetCursor(cursor);
    Spur(u"TKVModulStatistikFkt.ZeigeAufHaupttab out", 2);
}

// Reports whether the tab could be vacated: nothing to hide, refused, or hidden. After a refusal
// the window is still active, and the caller has to ask again later.
Byte TKVModulStatistikFkt::HideHaupttab() {
    TStatistiken* f = StatistikFormHaupttab;
    if (!f) return eModulHideNichts;
    if (!f->aktiv) {
        if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormStatistik, false, true);
        return eModulHideNichts;
    }
    // A running evaluation still uses the window, so it is only asked to stop here. Hiding
    // succeeds on a later call, once InStatistik() returns false.
    if (f->InStatistik()) {
        f->StatistikAbbruchangefordert = true;
        return eModulHideVerweigert;
    }
    if (oProgrammFkt) oProgrammFkt->SchliesseRechtsCtrl();
    // With preloading the window is closed but kept for the next show; without it the window is
    // destroyed and built anew next time.
    if (KV7Fkt(eKV7FktPreload)) {
        f->DoFormCloseOderHide();
        if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormStatistik, false, true);
    } else {
        EntferneHaupttab();
    }
    if (oProgrammFkt) oProgrammFkt->resetHauptwinPanelSchalterLinksRand();
    return eModulHideVersteckt;
}

// Builds the window with an empty statistic choice and without activating it or running a report;
// that is left to ZeigeAufHaupttab. Returns false when a usable window was already there. As
// there, the stale test must precede the new logbook number.
bool TKVModulStatistikFkt::LadeVorAufHaupttab() {
    if (StatistikFormHaupttab && Veraltet(StatistikFormHaupttab)) EntferneHaupttab();
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    projectautorehaupttab = logbuch ? logbuch->autore() : 0;
    bool r = false;
    if (!StatistikFormHaupttab) {
        TComponent* owner = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
        StatistikFormHaupttab = TStatistiken::InitDirekt(owner ? owner : Application, logbuch, 0, false);
        StatistikFormHaupttab->SetupID = SetupID();
        StatistikFormHaupttab->FreeNotification(waechter_.get());
        r = true;
    }
    Spur(String(u"TKVModulStatistikFkt.LadeVorAufHaupttab out (") + (r ? u"ja" : u"nein") + u")", 2);
    return r;
}

// Shows the statistics over another form, taking over its position and window state. The cached
// window is reused only under the same settings; the logbook need not match, since InitMitDaten
// hands over the new one.
void TKVModulStatistikFkt::ZeigeModal(TCustomForm* vonForm, TdbProject* dbProject, enumsetStatTyp was) {
    if (StatistikFormModal && StatistikFormModal->SetupID != SetupID()) {
        delete StatistikFormModal;
        StatistikFormModal = nullptr;
    }
    if (StatistikFormModal) StatistikFormModal->InitMitDaten(dbProject, was);
    else {
        StatistikFormModal = TStatistiken::InitDirekt(Application, dbProject, was, false);
        StatistikFormModal->SetupID = SetupID();
        StatistikFormModal->FreeNotification(waechter_.get());
    }
    TStatistiken& f = *StatistikFormModal;
    f.pFormStatistik->SetVisible(true);
    if (vonForm) {
        if (vonForm->WindowState() == wsMaximized) {
            f.SetBounds(0, 0, f.Width(), f.Height());
            f.SetWindowState(wsMaximized);
        } else {
            f.SetWindowState(vonForm->WindowState());
            f.SetBounds(vonForm->Left(), vonForm->Top(), vonForm->Width(), vonForm->Height());
        }
    }
    f.InitReport(was, true);
    f.ShowTransparentModal(nullptr);
    if (f.aktiv) f.DoFormCloseOderHide();
    // Without preloading the window lives for this one call, so a pointer to it must not be kept
    // past the return.
    if (!KV7Fkt(eKV7FktPreload)) {
        delete StatistikFormModal;
        StatistikFormModal = nullptr;
    }
}

// Keys reach the window only while it is active on the tab, so a preloaded one gets none. The
// original sender is not passed on.
void TKVModulStatistikFkt::DoFormKeyDownHaupttab(TObject*, Word& Key, TShiftState Shift) {
    if (StatistikFormHaupttab && StatistikFormHaupttab->aktiv) StatistikFormHaupttab->FormKeyDown(nullptr, Key, Shift);
}

// Unlike keys, a zoom change also goes to a preloaded window that is not showing, so that it fits
// when it is shown later.
void TKVModulStatistikFkt::AnpassungNachZoom() {
    Spur(u"TKVModulStatistikFkt.AnpassungNachZoom in", 1);
    if (StatistikFormHaupttab) StatistikFormHaupttab->AnpassungNachZoom(false);
    Spur(u"TKVModulStatistikFkt.AnpassungNachZoom out", 2);
}

void TKVModulStatistikFkt::EntfernePreloads() {
    // A window on the main tab stays until it leaves; its next show builds a new one.
    if (StatistikFormHaupttab && StatistikFormHaupttab->aktiv) StatistikFormHaupttab->PreloadUngueltig = true;
    else EntferneHaupttab();
    if (StatistikFormModal) {
        StatistikFormModal->PreFormDestroy();
        delete StatistikFormModal;
        StatistikFormModal = nullptr;
    }
}

bool TKVModulStatistikFkt::DoFormInitRechtsCtrlHaupttab() {
    // False tells the caller that nothing was done: the right-hand panel mode is off, or no
    // statistics window is active on the tab.
    if (!KV7Fkt(eKV7FktRechts) || !StatistikFormHaupttab || !StatistikFormHaupttab->aktiv) return false;
    StatistikFormHaupttab->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulStatistikFkt::DoFormSpeichereRechtsCtrlHaupttab(bool b) {
    if (!KV7Fkt(eKV7FktRechts) || !StatistikFormHaupttab || !StatistikFormHaupttab->aktiv) return false;
    StatistikFormHaupttab->DoFormSpeichereRechtsCtrl(b);
    return true;
}

// The search pairs captions and keywords by position, so both lists come from the same function
// and the same loops. This call also fills the strings behind StatistikFunktionen().
String TKVModulStatistikFkt::NebenFunktionen() { return KommaText(SuchEintraege(true)); }
String TKVModulStatistikFkt::NebenKeywords() { return KommaText(SuchEintraege(false)); }

// If both windows have something to say, the modal window's message replaces that of the tab. An
// empty result means neither has one.
String TKVModulStatistikFkt::CloseMeldung() {
    String r;
    if (StatistikFormHaupttab) r = StatistikFormHaupttab->CloseMeldung();
    if (StatistikFormModal) {
        const String m = StatistikFormModal->CloseMeldung();
        if (!m.empty()) r = m;
    }
    return r;
}

TModulListe StatistikFensterModule() {
    TModul m;
    m.Name = "statistics.fenster";
    m.Braucht = {"statistics.zaehler", "mainwin.window"};
    // Both objects are created before the module is announced to the dispatcher and the roles are
    // registered, so whoever is called through these finds them in place.
    m.Start = [] {
        NurUIThread("statistics.fenster Start");
        oStatistikFkt = new TStatistikFkt();
        oKVModulStatistikFkt = new TKVModulStatistikFkt();
        if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_Statistik, oKVModulStatistikFkt);
        LaufenderModulLauf()->Registriere(StatalleFensterRolle(), static_cast<IStatalleFenster&>(g_statalle));
        LaufenderModulLauf()->Registriere(StatistikAbgleichRolle(), static_cast<IStatistikAbgleich&>(g_abgleich));
    };
    // Undoes Start in reverse sense: roles and dispatcher entry go first, so nobody can reach the
    // module through them while it is deleted. Deleting the module also destroys its windows,
    // which happens while oStatistikFkt still exists.
    m.Ende = [] {
        NurUIThread("statistics.fenster Ende");
        if (TModulLauf* l = LaufenderModulLauf()) {
            l->Abmelden(StatalleFensterRolle());
            l->Abmelden(StatistikAbgleichRolle());
        }
        if (oKVModulHauptFkt && oKVModulStatistikFkt) KVModulHauptFkt().Entferne(eHauptModul_Statistik, oKVModulStatistikFkt);
        delete oKVModulStatistikFkt;
        oKVModulStatistikFkt = nullptr;
        delete oStatistikFkt;
        oStatistikFkt = nullptr;
        g_funktionen = TStatistikFunktionen{};
    };
    // Either object alone counts as alive, so a start or end that got only halfway is still
    // noticed.
    m.Lebt = [] { return oStatistikFkt != nullptr || oKVModulStatistikFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(StatistikAbgleichRolle());
        l.Rolle(StatKartenRolle());
    };
    return {std::move(m)};
}
