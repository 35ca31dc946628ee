/*
 * Runs the large satellite pane and the small satellite view of an entry window. BaueFenster
 * creates the fixed controls first; createLESatKarte then adds the satellite choice and the
 * tracking object, and does nothing while the panels are absent. A timer refills the pass list,
 * whose text rows also serve as data: selection, drawing and header read them back by column. Both
 * views share the current and the start satellite in the settings. Controls and timers are created
 * with the window as owner, while the tracking objects belong to this class, so callbacks are cut
 * before those are freed.
 */
#include "entry/panes/le_sat.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/panes/le_satelliten_rolle.h"
#include "entry/window/le_zusatz_hooks.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_grafik.h"

#include <exception>

using kv::detail::LETrace;

namespace {


// Long loops over rows let waiting messages run at row 100, 200 and so on, but not at row 0.
constexpr Integer kZeilenProPause = 100;

// The fixed positions of a pass-list row (1-based in the design).
String Aufgang(const String& z) { return z.size() > 1 ? z.substr(1, 5) : String(); }
// The length test keeps the start of substr inside the row, so a short row gives an empty string.
String Untergang(const String& z) { return z.size() > 14 ? z.substr(14, 5) : String(); }
// The mark occupies offsets 7 and 8, hence the test for more than 8 characters. Selection, current
// row and row colours all depend on it.
bool UeberHorizont(const String& z) { return z.size() > 8 && z.compare(7, 2, u"<-") == 0; }
String Name(const String& z) { return z.size() > 25 ? z.substr(25) : String(); }
// Cuts to 30 characters and trims the padding, so that the result can equal an entry of the
// satellite choice exactly.
String Name30(const String& z) { return Trim(z.size() > 25 ? z.substr(25, 30) : String()); }

// Adapts the satellite object to the pane interface of the split. It keeps a plain reference, so
// the satellite object must outlive the pane.
class TSatTeilfenster : public TLETeilfenster {
public:
    TSatTeilfenster(TLEControlSat& s, TLEControlFAufteilung& a) : s_(s) { s_.BaueFenster(a.container); }
    TPanel* Hauptpanel() override { return s_.panelUntenrechtsSAT; }
    void VorAndocken(enumLEFensterPos) override {}
    // The map is made after docking. Docking again reaches the same call, which then finds the
    // existing map and just turns its timers on again.
    void NachAndocken(enumLEFensterPos) override { s_.createLESatKarte(); }
    bool FormDa() const override { return true; }
    TWinControl* FokusControl() override { return s_.satListBox; }
    void TimerAus() override { s_.TimerGrossAus(); }
    void TimerAn() override { s_.TimerGrossAn(); }
    TControl* PanelOben() override { return nullptr; }

private:
    TLEControlSat& s_;
};

TLabel* NeuesLabel(TComponent* owner, TWinControl* parent, const char16_t* name, const String& text) {
    auto* l = new TLabel(owner);
    l->SetName(name);
    l->SetParent(parent);
    l->SetAlign(alLeft);
    l->SetCaption(text);
    l->SetLayout(tlCenter);
    return l;
}

}  // namespace

// Gives nullptr for a null window, for a window without a satellite object and for one whose
// object has another type.
TLEControlSat* LEControlSat(TLogEingabeAM* w) {
    return w ? dynamic_cast<TLEControlSat*>(w->LEControlSat.get()) : nullptr;
}

std::unique_ptr<TLETeilfenster> NeuesSatTeilfenster(TLogEingabeAM& w, TLEControlFAufteilung& a) {
    // The split may dock the pane before the window made its other parts.
    if (!w.LEControlSat && LETeileHooks().ErstelleSat) w.LEControlSat = LETeileHooks().ErstelleSat(w);
    // Still null when no creation hook is set or the hook made nothing usable; the split then gets
    // no pane.
    TLEControlSat* s = LEControlSat(&w);
    if (!s) return nullptr;
    return std::make_unique<TSatTeilfenster>(*s, a);
}

TLEControlSat::TLEControlSat(TLogEingabeAM* owner) : LEOwner(owner) {
    // Each timer starts disabled and belongs to the window. Its callback captures this object,
    // which is why the destructor has to clear OnTimer.
    auto timer = [owner](Cardinal ms, std::function<void()> f) {
        auto* t = new TTimer(owner);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f = std::move(f)](TObject*) { f(); };
        return t;
    };
    // Both resize timers act as one-shots, because their handlers switch them off first.
    resizetimer = timer(1000, [this] { OnResizeTimer(); });
    resizekleintimer = timer(1000, [this] { OnResizeKleinTimer(); });
    // The 30 seconds hold until the first list run, which sets its own interval of one or ten
    // minutes.
    infosattimer = timer(30000, [this] { infosattimerTick(); });
}

// Reaches into controls owned by the window, so it must run while those controls still exist.
TLEControlSat::~TLEControlSat() {
    // The timers belong to the window; they must not call a freed pane.
    for (TTimer* t : {resizetimer, resizekleintimer, infosattimer})
        if (t) {
            t->SetEnabled(false);
            t->OnTimer = nullptr;
        }
    for (TControl* c : {static_cast<TControl*>(panelUntenrechtsSAT), static_cast<TControl*>(pFensterKleinSat)})
        if (c) c->OnResize = nullptr;
    for (TComboBox* b : {satcombo, satcomboklein})
        if (b) b->OnChange = nullptr;
    if (satListBox) satListBox->OnDrawItem = nullptr;
    // The picture is reached through the tracking object, so its handler has to be cleared before
    // the reset below.
    if (LESatAllklein)
        if (TControl* b = LESatAllklein->Bild()) b->OnMouseDown = nullptr;
    LESatAll.reset();
    LESatAllklein.reset();
}

void TLEControlSat::BaueFenster(TWinControl* parent) {
    // The main panel doubles as the "already built" mark: a second call changes nothing, even with
    // another parent.
    if (panelUntenrechtsSAT) return;
    TLogEingabeAM& w = *LEOwner;
    auto panel = [&w](const char16_t* name, TWinControl* p, TAlign a) { return kv::detail::LEPanel(w, name, p, a); };
    panelUntenrechtsSAT = panel(u"panelUntenrechtsSAT", parent, alClient);
    panelUntenrechtsSAT->SetBevelOuter(bvLowered);
    // Resizes that arrive while the window is closing are dropped, so no new timer run is started
    // then.
    panelUntenrechtsSAT->OnResize = [this](TObject*) {
        if (!LEOwner->closeverlangt) Resize();
    };
    panelsatuntergrund = panel(u"panelsatuntergrund", panelUntenrechtsSAT, alBottom);
    panelsatuntergrund->SetHeight(w.Wert2ScreenX(160, eFontFaktorHeight));
    panelSATMitte = panel(u"panelSATMitte", panelUntenrechtsSAT, alClient);
    panelSATMitte->SetColor(clWhite);
    panelSATUnten = panel(u"panelSATUnten", panelsatuntergrund, alBottom);
    panelsatlistkopf = panel(u"panelsatlistkopf", panelsatuntergrund, alTop);
    satlistkopflabel = NeuesLabel(&w, panelsatlistkopf, u"satlistkopflabel", u"  Aufgang        Untergang  Satellit");
    satlistkopflabel->SetAlign(alClient);
    satListBox = new TListBox(&w);
    satListBox->SetName(u"satListBox");
    satListBox->SetParent(panelsatuntergrund);
    satListBox->SetAlign(alClient);
    // Owner drawing lets satListBoxDrawItem colour each row by its state. Multiple selection is
    // needed because the satellites above the horizon are marked by selecting their rows.
    satListBox->SetStyle(lbOwnerDrawFixed);
    satListBox->SetMultiSelect(true);
    satListBox->Items().Add(Uebersetze(u"berechne Auf- und Untergänge..."));
    satListBox->OnDrawItem = [this](TWinControl*, Integer i, const TRect& r, TOwnerDrawState) {
        satListBoxDrawItem(i, r);
    };
    // The live values from the right: "AZ:", "MA:", "EL:", "A:", "U:" with their values.
    TLabel* wert[5] = {};
    const char16_t* captions[5] = {u"AZ:", u"MA:", u"EL:", u"A:", u"U:"};
    const char16_t* namen[5] = {u"lsatazimut_Wert", u"lsatanomalie_wert", u"lsatelevation_wert", u"lsataufgang_wert",
                                u"lsatuntergang_wert"};
    for (int i = 0; i < 5; ++i) {
        TLabel* c = NeuesLabel(&w, panelSATUnten, i == 0 ? u"lsatazimut_caption" : u"", captions[i]);
        // Controls aligned left are ordered by their Left value, so the large numbers fix the
        // sequence. For i = 1 the caption gets 20002 and its value 20003, and the satellite choice
        // with Left 0 stays in front of them all.
        c->SetLeft(20000 + 2 * i);
        wert[i] = NeuesLabel(&w, panelSATUnten, namen[i], u"-");
        wert[i]->SetLeft(20001 + 2 * i);
        wert[i]->Margins().SetBounds(2, 0, 8, 0);
        wert[i]->SetAlignWithMargins(true);
        if (i == 0) lsatazimut_caption = c;
    }
    lsatazimut_Wert = wert[0];
    lsatanomalie_wert = wert[1];
    lsatelevation_wert = wert[2];
    lsataufgang_wert = wert[3];
    lsatuntergang_wert = wert[4];
    // Sizes what exists so far; the satellite choice is added later and needs another call.
    AnpassungNachZoomSat();
}

// ------------------------------------------------------------------------------------------------

bool TLEControlSat::LayoutDa() const {
    // False without a layout object and in the Easy layout; resizing the large map and computing
    // the list are then skipped.
    TLELayout* l = LEOwner->LEControlLayout.get();
    return l && l->LEFelderLayout() != eLEFelderLayoutEasy;
}

// CanFocus also depends on the parents being visible and enabled, so this tells whether the pane
// can really be used at the moment, not just whether it was built.
bool TLEControlSat::PaneKannFokus() const { return panelUntenrechtsSAT && panelUntenrechtsSAT->CanFocus(); }

bool TLEControlSat::SchliessenVerlangt() const { return LEOwner->closeverlangt; }

String TLEControlSat::EigLoc() const { return LEKarteEigLoc(LEOwner->aktdbProjectLE()); }

// A failed write goes to the protocol and is not passed on, so the caller carries on with the
// values in memory.
void TLEControlSat::SpeichereSatEinstellungen() {
    try {
        SchreibeSetups(true, false);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlSat.SpeichereSatEinstellungen");
    }
}

// The satellite stored in the logbook replaces the start satellite of the settings. An empty name
// leaves the setting as it is. It has to run before the first pass list, which uses the start
// satellite once.
void TLEControlSat::StartSatVonLogbuch() {
    TdbProject* p = LEOwner->dbProjectLEHaupt();
    if (!p || !oSetups) return;
    const String name = Trim(AnsiToString(p->getLogVorgabeP()->satname.view()));
    if (name.empty()) return;
    Setups().getSat()->LEStartSat = name;
    SpeichereSatEinstellungen();
}

void TLEControlSat::createLESatKarte() {
    if (!LEOwner->LEControlLayout || !panelUntenrechtsSAT) return;
    // On a repeated call the map is kept and its timers are turned on again. The tracking timer
    // waits for wartimerstart, the list timer does not.
    if (LESatAll) {
        if (LEOwner->wartimerstart) LESatAll->EnableSatTimer(true, 0);
        infosattimer->SetEnabled(true);
        return;
    }
    LETrace(u"TLEControlSat.createLESatKarte in");
    StartSatVonLogbuch();
    TLogEingabeAM& w = *LEOwner;
    // The choice survives EntferneSat, so it is reused when the map is created again.
    if (!satcombo) {
        satcombo = new TComboBox(&w);
        satcombo->SetName(u"satcombo");
        satcombo->SetParent(panelSATUnten);
        satcombo->SetAlign(alLeft);
        satcombo->SetStyle(csDropDownList);
        satcombo->SetSorted(true);
        satcombo->SetColor(clWhite);
        satcombo->SetTag(6);
        satcombo->OnChange = [this](TObject*) { satcomboChange(); };
    }
    // Without the new layout or without themes, the colours given at build time stay.
    if (oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout) && LayoutObjekt().UseThemes()) {
        satListBox->SetColor(LayoutObjekt().ColorSwitch_gc(satListBox->Color(), u"Grid", u"Zelle"));
        panelsatlistkopf->SetColor(LayoutObjekt().ColorSwitch_gc(panelsatlistkopf->Color(), u"Panel", u"Hintergrund"));
        for (TFont* f : {&satListBox->Font(), &satlistkopflabel->Font()})
            f->SetColor(LayoutObjekt().ColorSwitch_gc(f->Color(), u"Panel", u"Text"));
    }
    // May yield nothing. LESatAll then stays empty, the checks elsewhere skip the map, and the
    // next call tries again.
    LESatAll = LESatelliten().Erzeuge(eSatVonWoLEgross, w, panelSATMitte, true, EigLoc());
    Resize();
    if (LESatAll && w.wartimerstart) LESatAll->EnableSatTimer(true, 0);
    infosattimer->SetEnabled(true);
    // Repeated because the satellite choice did not exist when BaueFenster made its call.
    AnpassungNachZoomSat();
    LETrace(u"TLEControlSat.createLESatKarte out");
}

// ------------------------------------------------------------------------------------------------
// resizes

void TLEControlSat::Resize() {
    // Switching off and on restarts the countdown, so a burst of resizes ends in one run. Events
    // at 0, 400 and 800 ms lead to a single OnResizeTimer at about 1800 ms.
    resizetimer->SetEnabled(false);
    resizetimer->SetEnabled(true);
}

void TLEControlSat::ResizeKlein() {
    resizekleintimer->SetEnabled(false);
    resizekleintimer->SetEnabled(true);
}

void TLEControlSat::OnResizeTimer() {
    resizetimer->SetEnabled(false);
    LETrace(u"TLEControlSat.OnResizeTimer in");
    if (LayoutDa() && LESatAll) {
        TLogEingabeAM& w = *LEOwner;
        LESatAll->resizeSatalle(2, 1, panelSATMitte->ClientWidth() - w.Wert2ScreenX(4, eFontFaktorWidth),
                                panelSATMitte->ClientHeight() - w.Wert2ScreenX(2, eFontFaktorHeight));
        if (PaneKannFokus()) {
            // Gives the lower panel the height left under the map panel. With a client height of
            // 600, a map panel at top 0 and 420 high, it gets 180. Zero or negative rests are
            // ignored.
            const Integer rest = panelUntenrechtsSAT->ClientHeight() - panelSATMitte->Top() - panelSATMitte->Height();
            if (rest > 0 && rest != panelsatuntergrund->Height()) panelsatuntergrund->SetHeight(rest);
        }
        // With up to 99 satellites the list is rebuilt right after the resize; from 100 on it
        // waits for the list timer.
        if (LESatelliten().AnzahlSatelliten() < 100) infosattimerTimer();
    }
    LETrace(u"TLEControlSat.OnResizeTimer out");
}

void TLEControlSat::OnResizeKleinTimer() {
    resizekleintimer->SetEnabled(false);
    LETrace(u"TLEControlSat.OnResizeKleinTimer in");
    // The map starts at 1,1 and is 2 smaller each way, which leaves a border of one pixel around
    // it.
    if (pFensterKleinSat && pFensterKleinSat->CanFocus() && LESatAllklein)
        LESatAllklein->resizeSatalle(1, 1, pFensterKleinSat->ClientWidth() - 2, pFensterKleinSat->ClientHeight() - 2);
    LETrace(u"TLEControlSat.OnResizeKleinTimer out");
}

// ------------------------------------------------------------------------------------------------
// pass list

void TLEControlSat::infosattimerTick() {
    TLogEingabeAM& w = *LEOwner;
    // A skipped tick leaves the interval as it is, so the next try comes after the same wait.
    if (!w.aktiv || w.closeverlangt) return;
    // Nothing is computed while the keyer sends, so that CW keying is never disturbed.
    if (IKeyerSS* k = StationsGeraete().Keyer(); k && k->Sending()) return;
    try {
        infosattimerTimer();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlSat.infosattimerTimer");
    }
}

// Fetches the passes as text rows, selects the rows above the horizon, finds the current row, sets
// the start satellite once and finally fills the header. ProcessMessages can deliver a timer,
// resize or choice event that leads back here; inInfosattimer makes such a nested call return at
// once.
void TLEControlSat::infosattimerTimer() {
    if (!LayoutDa() || !PaneKannFokus() || !LESatAll || inInfosattimer) return;
    // The guard holds from here, also through the message runs below, and clears on every way out.
    struct TKlammer {
        bool& b;
        explicit TKlammer(bool& x) : b(x) { b = true; }
        ~TKlammer() { b = false; }
    } klammer(inInfosattimer);
    infosattimer->SetInterval(60000);
    const Integer anzahl = LESatelliten().AnzahlSatelliten();
    // The placeholder is shown before the long computation, and the message run lets it be
    // painted. 100 satellites are still computed every minute, 101 every ten minutes.
    if (anzahl > 100) {
        satListBox->Items().Clear();
        satListBox->Items().Add(Uebersetze(u"berechne Auf- und Untergänge..."));
        Application->ProcessMessages();
        infosattimer->SetInterval(600000);
        // The message run may have started a close or freed the map through EntferneSat, so both
        // are checked before LESatAll is used again.
        if (!LESatAll || SchliessenVerlangt()) return;
    }
    TStringList zeilen;
    LESatAll->AufUntergaengeInListe(zeilen);
    // Holds back repainting while the rows are exchanged.
    satListBox->Items().BeginUpdate();
    satListBox->Items().Clear();
    for (Integer i = 0; i < zeilen.Count(); ++i) satListBox->Items().Add(zeilen[i]);
    satListBox->Items().EndUpdate();
    satListBox->SetItemIndex(-1);

    const String akt = oSetups ? Setups().getSat()->globaktsat : String();
    Integer aktuell = -1;
    // Selects each row above the horizon and takes the first of them that names the current
    // satellite. Without a current satellite, the first row above the horizon is taken.
    for (Integer i = 0; i < satListBox->Count(); ++i) {
        if (i > 0 && i % kZeilenProPause == 0) {
            Application->ProcessMessages();
            if (SchliessenVerlangt()) break;
        }
        const String z = satListBox->Items()[i];
        if (!UeberHorizont(z)) continue;
        satListBox->SetSelected(i, true);
        if (aktuell < 0 && (akt.empty() || z.find(akt) != String::npos)) aktuell = i;
    }
    // The current satellite has no row above the horizon, so its last row in the list is taken: if
    // rows 3, 8 and 12 name it, the result is 12.
    if (aktuell < 0 && !akt.empty())
        for (Integer i = satListBox->Count() - 1; i >= 0; --i)
            if (satListBox->Items()[i].find(akt) != String::npos) {
                aktuell = i;
                break;
            }
    satListBox->SetItemIndex(aktuell);
    if (aktuell >= 0) {
        // Sets the selection by visibility again after the index change, because the header counts
        // selected rows as visible satellites.
        satListBox->SetSelected(aktuell, UeberHorizont(satListBox->Items()[aktuell]));
        satListBox->SetTopIndex(aktuell);
    }

    // The start satellite, once, from the first list with a current row.
    if (!satfirsttimer && satcombo && aktuell >= 0) {
        const String start = oSetups ? Setups().getSat()->LEStartSat : String();
        // Without a start satellite in the settings, the name in the current row is used.
        const String gesucht = !start.empty() ? start : Name30(satListBox->Items()[aktuell]);
        // Selects the entry that equals the name exactly. Returns false for a missing box, for no
        // match and when a close came up during a message run.
        auto waehle = [this](TComboBox* box, const String& name) -> bool {
            if (!box) return false;
            for (Integer i = 0; i < box->Items().Count(); ++i) {
                if (i > 0 && i % kZeilenProPause == 0) {
                    Application->ProcessMessages();
                    if (SchliessenVerlangt()) return false;
                }
                if (box->Items()[i] == name) {
                    box->SetItemIndex(i);
                    return true;
                }
            }
            return false;
        };
        if (waehle(satcombo, gesucht)) {
            if (oSetups) Setups().getSat()->globaktsat = gesucht;
            // Setting ItemIndex in code does not raise OnChange, so the tracking object has to be
            // told here. It is checked again because waehle may have run messages.
            if (LESatAll) LESatAll->satcomboChange(satcombo);
            waehle(satcomboklein, gesucht);
        }
        // Set even if the name was not found, so later runs leave the user's choice alone.
        satfirsttimer = true;
    }

    // A low window without the list names the visible satellites in the header.
    if (!satListBox->Visible() && LEOwner->Height() < LEOwner->Wert2ScreenX(600, eFontFaktorHeight)) {
        panelsatlistkopf->SetCaption(String());
        String s = Uebersetze(u"sichtbare Satelliten:") + u" ";
        // Relies on the selection made above, where selected means above the horizon.
        for (Integer i = 0; i < satListBox->Count(); ++i) {
            if (SchliessenVerlangt()) return;
            if (!satListBox->Selected(i)) continue;
            const String z = satListBox->Items()[i];
            // A row with 12:31 at offset 1, 12:44 at offset 14 and ISS at offset 25 adds
            // "ISS(12:31-12:44)" and two spaces.
            s += Name(z) + u"(" + Aufgang(z) + u"-" + Untergang(z) + u")  ";
        }
        satlistkopflabel->SetCaption(s);
    }
}

// The tracking object gets the choice first, then the list is rebuilt at once instead of at the
// next tick.
void TLEControlSat::satcomboChange() {
    if (!LESatAll || !satcombo) return;
    LESatAll->satcomboChange(satcombo);
    infosattimerTimer();
}

// Hands the choice to the small map, then stores it in the settings and in the logbook. The large
// map is not told from here.
void TLEControlSat::satcombokleinChange() {
    if (!satcomboklein) return;
    if (LESatAllklein) LESatAllklein->satcomboChange(satcomboklein);
    if (!oSetups) return;
    // A satellite chosen in the small view is the logbook's start satellite from now on.
    if (satcomboklein->ItemIndex() >= 0) Setups().getSat()->globaktsat = satcomboklein->Items()[satcomboklein->ItemIndex()];
    Setups().getSat()->LEStartSat = Setups().getSat()->globaktsat;
    SpeichereSatEinstellungen();
    if (TdbProject* p = LEOwner->dbProjectLEHaupt()) {
        // Changes one field in a copy and writes the whole record back, so the logbook's other
        // defaults are kept. The name is cut to 30 characters.
        TLogVorgabe lv = *p->getLogVorgabeP();
        lv.satname = StringToAnsi(Setups().getSat()->LEStartSat.substr(0, 30));
        p->setLogVorgabe(lv);
    }
}

// Works out a row's colours from three facts: selected, above the horizon and naming the current
// satellite. The index is checked against the present count before the row is read.
void TLEControlSat::satListBoxDrawItem(Integer index, const TRect& r) {
    if (!satListBox || index < 0 || index >= satListBox->Count()) return;
    TCanvas& c = satListBox->Canvas();
    const String z = satListBox->Items()[index];
    const String akt = oSetups ? Setups().getSat()->globaktsat : String();
    const bool gewaehlt = satListBox->Selected(index), sichtbar = UeberHorizont(z);
    const bool aktuell = !akt.empty() && z.find(akt) != String::npos;
    TColor grund = satListBox->Color(), schrift = satListBox->Font().Color();
    if (oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout)) {
        // The layout's grid colours: an even row, a selected row, a highlighted row.
        const bool markiert = sichtbar && !aktuell;
        // markiert and current exclude each other. A visible row of another satellite is
        // highlighted, while the current satellite or a selected row below the horizon is drawn as
        // current.
        const bool current = aktuell || (gewaehlt && !sichtbar);
        TColor rp = 0, sl = 0, wl = 0;
        TPenStyle ps = psSolid;
        LayoutObjekt().GetColorsGridRowDB(current, false, markiert, 0, grund, rp, sl, wl, schrift, ps, false, false, 0, 0, 0,
                                    true);
    } else {
        // The order sets the priority, as each later case overwrites the colours before it:
        // selected, then visible, then current satellite.
        if (gewaehlt) {
            grund = TColor(0xFF0000);
            schrift = clWhite;
        }
        if (sichtbar) {
            grund = TColor(0x800000);
            schrift = Grafik().GetColorSchwarzWeiss_gc(grund, 0);
        }
        if (aktuell) {
            grund = Grafik().GetColorProzent_gc(TColor(0x800000), -20);
            schrift = clWhite;
        }
    }
    c.Brush().SetColor(grund);
    // The background is filled first, since the text covers just part of the row.
    c.FillRect(r);
    c.Font().SetColor(schrift);
    c.TextOut(r.Left, r.Top, z);
}

// Needs no check of the labels: LESatAll is created only after BaueFenster has made them. The
// present captions go in as starting values, and a false result leaves the labels untouched.
void TLEControlSat::satmonitor() {
    if (!LESatAll) return;
    String a = lsatanomalie_wert->Caption(), az = lsatazimut_Wert->Caption(), el = lsatelevation_wert->Caption();
    String auf = lsataufgang_wert->Caption(), unter = lsatuntergang_wert->Caption();
    if (!LESatAll->satmonitorprim(a, az, el, auf, unter)) return;
    const std::pair<TLabel*, const String*> werte[] = {
        {lsatanomalie_wert, &a}, {lsatazimut_Wert, &az}, {lsatelevation_wert, &el}, {lsataufgang_wert, &auf},
        {lsatuntergang_wert, &unter}};
    // Captions that did not change are not set again, which saves needless repainting.
    for (const auto& [l, s] : werte)
        if (l->Caption() != *s) l->SetCaption(*s);
}

// ------------------------------------------------------------------------------------------------
// small view

void TLEControlSat::createLESatKarteKlein() {
    LETrace(u"TLEControlSat.createLESatKarteKlein in");
    TLogEingabeAM& w = *LEOwner;
    // An existing small map is kept; at most its tracking timer is turned on again.
    if (LESatAllklein) {
        if (w.wartimerstart) LESatAllklein->EnableSatTimer(true, 0);
        LETrace(u"TLEControlSat.createLESatKarteKlein out");
        return;
    }
    StartSatVonLogbuch();
    // A panel provided by the window is preferred. Its resize handler is hooked here, so the
    // destructor has to release it again.
    if (!pFensterKleinSat && w.pFensterKleinSat) {
        pFensterKleinSat = w.pFensterKleinSat;
        pFensterKleinSat->OnResize = [this](TObject*) {
            if (!LEOwner->closeverlangt) ResizeKlein();
        };
        NeuesLsatklein(w);
    }
    // The window has no panel of its own, so one is made. It stays hidden until SatKleinAn shows
    // it.
    if (!pFensterKleinSat) {
        pFensterKleinSat = new TPanel(&w);
        pFensterKleinSat->SetName(u"pFensterKleinSat");
        pFensterKleinSat->SetParent(&w);
        pFensterKleinSat->SetBevelOuter(bvNone);
        pFensterKleinSat->SetCaption(String());
        pFensterKleinSat->SetVisible(false);
        pFensterKleinSat->OnResize = [this](TObject*) {
            if (!LEOwner->closeverlangt) ResizeKlein();
        };
        NeuesLsatklein(w);
    }
    if (!satcomboklein) {
        satcomboklein = new TComboBox(&w);
        satcomboklein->SetName(u"satcomboklein");
        satcomboklein->SetParent(pFensterKleinSat);
        satcomboklein->SetBounds(1, w.Wert2ScreenX(17, eFontFaktorHeight), w.Wert2ScreenX(145, eFontFaktorWidth),
                                 w.Wert2ScreenX(24, eFontFaktorHeight));
        satcomboklein->SetStyle(csDropDownList);
        // Starts hidden; a right click on the map brings it up.
        satcomboklein->SetVisible(false);
        satcomboklein->SetTag(7);
        satcomboklein->OnChange = [this](TObject*) { satcombokleinChange(); };
    }
    LESatAllklein = LESatelliten().Erzeuge(eSatVonWoLEklein, w, pFensterKleinSat, true, EigLoc());
    // The handler captures this object, so EntferneSat and the destructor clear it before they
    // free the map.
    if (LESatAllklein)
        if (TControl* b = LESatAllklein->Bild())
            b->OnMouseDown = [this](TObject*, TMouseButton m, TShiftState, Integer, Integer) { SATkleinMouseDown(m); };
    ResizeKlein();
    LETrace(u"TLEControlSat.createLESatKarteKlein out");
}

void TLEControlSat::NeuesLsatklein(TLogEingabeAM& w) {
    lsatklein_ = new TLabel(&w);
    lsatklein_->SetName(u"lsatklein_");
    lsatklein_->SetParent(pFensterKleinSat);
    // Before scaling, the label ends at 16 and the choice below it starts at 17, so the two do not
    // overlap.
    lsatklein_->SetBounds(1, 1, w.Wert2ScreenX(145, eFontFaktorWidth), w.Wert2ScreenX(15, eFontFaktorHeight));
    lsatklein_->SetCaption(Uebersetze(u"Auswahl:"));
    lsatklein_->SetVisible(false);
}

// Makes the small view ready before showing its panel, then draws at once rather than waiting for
// the tracking timer. If no map could be created, the panel is shown without one.
void TLEControlSat::SatKleinAn() {
    TLEControlFAufteilung* a = LEAufteilung(LEOwner);
    // The cluster is closed unless it runs in the background or is docked as an active module of
    // the split.
    if (!DXCluster().Hintergrund() && !(a && a->In_aktiveModule(efCluster))) DXCluster().Schliessen();
    if (LEOwner->FensterKleinSat) LEOwner->ZeigeKleineKarte(LEOwner->FensterKleinSat);
    LEKarten().FlaggeFreigeben(*LEOwner);
    createLESatKarteKlein();
    if (pFensterKleinSat) {
        pFensterKleinSat->SetVisible(true);
        pFensterKleinSat->BringToFront();
    }
    if (lsatklein_) lsatklein_->SetVisible(false);
    if (LESatAllklein) {
        LETrace(u"TLEControlSat.zeichneLESATKarteKlein in");
        LESatAllklein->zeichneSatalle();
        LETrace(u"TLEControlSat.zeichneLESATKarteKlein out");
    }
    TimerKleinAn();
}

// Trades the map for the label and the satellite choice: the right button shows these two and
// hides the picture, another button does the reverse.
void TLEControlSat::SATkleinMouseDown(TMouseButton button) {
    const bool rechts = button == mbRight;
    if (satcomboklein) satcomboklein->SetVisible(rechts);
    if (lsatklein_) lsatklein_->SetVisible(rechts);
    if (LESatAllklein)
        if (TControl* b = LESatAllklein->Bild()) b->SetVisible(!rechts);
}

void TLEControlSat::ZeigeSatGross() {
    // The flag animation pauses while the modal map is shown.
    ILEKarten& fh = LEKarten();
    // Remembers whether the flag was running, so that a flag already stopped is not started on
    // return.
    const bool flagge = fh.FlaggeLaeuft(*LEOwner);
    if (flagge) fh.FlaggeTimer(*LEOwner, false);
    LETrace(u"TLEControlSat.ZeigeSatGross in");
    // Over the main window while it shows the entry, else over the entry window.
    TForm* ueber = LEOwner;
    if (LEOwner->paneluntenalle && ProgrammFkt().SichtbarInHauptwin(LEOwner->paneluntenalle))
        if (auto* h = dynamic_cast<TForm*>(ProgrammFkt().GetHauptSkalForm())) ueber = h;
    try {
        LESatelliten().ZeigeModalKarte(ueber, EigLoc());
    } catch (...) {
        // The animation has to resume after a failure too; the exception is then passed on to the
        // caller.
        if (flagge) fh.FlaggeTimer(*LEOwner, true);
        throw;
    }
    LETrace(u"TLEControlSat.ZeigeSatGross out");
    if (flagge) fh.FlaggeTimer(*LEOwner, true);
}

// ------------------------------------------------------------------------------------------------
// timers and lifetime

void TLEControlSat::TimerGrossAn() {
    // Before wartimerstart neither timer is started here, unlike in createLESatKarte, which turns
    // the list timer on regardless.
    if (!LESatAll || !LEOwner->wartimerstart) return;
    LESatAll->EnableSatTimer(true, 0);
    infosattimer->SetEnabled(true);
}

// Stops the list timer even when there is no map, so no tick remains after the pane is switched
// off.
void TLEControlSat::TimerGrossAus() {
    if (LESatAll) LESatAll->EnableSatTimer(false, 0);
    infosattimer->SetEnabled(false);
}

void TLEControlSat::TimerKleinAn() {
    if (LESatAllklein && LEOwner->wartimerstart) LESatAllklein->EnableSatTimer(true, 0);
}

void TLEControlSat::TimerKleinAus() {
    if (LESatAllklein) LESatAllklein->EnableSatTimer(false, 0);
}

// Called before the window is destroyed. The timer stops first, then the mouse handler is cleared
// while the picture can still be reached, and the maps are freed last. The controls stay, so
// createLESatKarte can build a new map on them.
void TLEControlSat::EntferneSat() {
    infosattimer->SetEnabled(false);
    if (LESatAllklein)
        if (TControl* b = LESatAllklein->Bild()) b->OnMouseDown = nullptr;
    LESatAllklein.reset();
    LESatAll.reset();
}

// Runs after building, after the map is created and on each zoom change. Before BaueFenster there
// is nothing to size and it returns.
void TLEControlSat::AnpassungNachZoomSat() {
    if (!panelSATUnten) return;
    TLogEingabeAM& w = *LEOwner;
    const Integer h24 = w.Wert2ScreenX(24, eFontFaktorHeight);
    panelSATUnten->SetHeight(h24);
    panelsatlistkopf->SetHeight(h24);
    if (satcombo) {
        satcombo->SetWidth(w.Wert2ScreenX(105, eFontFaktorWidth));
        satcombo->Margins().SetBounds(0, w.Wert2ScreenX(3, eFontFaktorHeight), 0, w.Wert2ScreenX(3, eFontFaktorHeight));
        satcombo->SetAlignWithMargins(true);
        // Keeps the choice left of the live values, whose positions start at 20000.
        satcombo->SetLeft(0);
    }
    satListBox->SetItemHeight(w.Wert2ScreenX(18, eFontFaktorHeight));
    // Header and rows line up by character columns, so both need the same font with fixed
    // character widths.
    const String fest = oSetups ? Setups().GetFontNameFixed() : String(u"Monospace");
    satListBox->Font().SetName(fest);
    satlistkopflabel->Font().SetName(fest);
}
