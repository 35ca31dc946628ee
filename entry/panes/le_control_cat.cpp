// The entry's rig, GPS, keyer and rotor link.
#include "entry/panes/le_control_cat.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/le_intern.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "tables/projects/project.h"
#include "ui/rightpanel/rechts_le.h"

#include <algorithm>

using namespace kv::detail;

namespace {

ICatSS* Cat() { return StationsGeraete().Cat(); }
IGPSSS* GPS() { return StationsGeraete().GPS(); }
IRotorSS* Rotor() { return StationsGeraete().Rotor(); }
IKeyerSS* Keyer() { return StationsGeraete().Keyer(); }
// Null both without a window and while the window has no layout control, so callers test a single
// pointer.
TLELayout* Layout(TLogEingabeAM* w) { return w ? w->LEControlLayout.get() : nullptr; }

String JaNein(bool b) { return b ? String(u"ja") : String(u"nein"); }

// Accepts a decimal comma or point: " 14,074 " is trimmed, becomes "14.074" and yields 14.074.
// Empty or unreadable text yields 0.0, which CATTimer treats as no frequency.
double MHz(const String& s) {
    String t = Trim(s);
    std::replace(t.begin(), t.end(), u',', u'.');
    double d = 0;
    return TryStrToFloat(t, d) ? d : 0.0;
}

// A switching or polling step: an exception of the runtime's class is written and dropped.
template <class F>
void Schritt(const char16_t* zeile, F f) {
    // A return inside the passed lambda leaves just the step, not the calling method. Code after
    // Schritt therefore runs in both cases, also after a dropped exception.
    try {
        f();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(zeile);
        LEProt(zeile);
    }
}

// The device's settings: the right-hand panel at its group, or the program settings at its page.
void Einstellungen(TLogEingabeAM* w, Integer (TLogeingamControlRechtsCtrl::*gruppe)() const,
                   enumProgEinstellungStart seite) {
    // `gruppe` is a pointer to the panel's getter for the device's group, so one function serves
    // all four devices. With the right-hand panel active but no window, hook or panel, nothing
    // opens; the program settings are not used as a substitute.
    if (KV7Fkt(eKV7FktRechts)) {
        const auto& r = LEZusatzHooks().RechtsPanel;
        if (TLogeingamControlRechtsCtrl* rc = w && r ? r(w) : nullptr) w->OeffneRechts((rc->*gruppe)(), 0);
        return;
    }
    ProgrammFkt().ShowProgrammeinstellungen(seite);
}

// SetzeLampe indexes this table with enumLELampe, so the order of the names must follow the enum.
// A lamp added to the enum needs its component name here, otherwise its entry is a null pointer.
constexpr const char16_t* kLampenName[eLampeAnzahl] = {
    u"btnOptionenleisteCAT", u"btnOptionenleisteGPS", u"btnOptionenleisteRotor_", u"btnOptionenLeisteKeyer",
    u"btnOptionenleisteExternADIF", u"btncat_", u"btncw_", u"btntransverter_"};

}  // namespace

TLEControlCat::TLEControlCat(TLogEingabeAM* owner) : LEOwner(owner) {
    // These three lamps are drawn as strokes, not dots, so they start with the grey stroke; the
    // other lamps keep the default of their record.
    for (enumLELampe l : {eLampeCatKlein, eLampeCWKlein, eLampeTransverter}) lampen_[l].Art = bkLeuchtstrichgrau;
}

TLEControlCat::~TLEControlCat() = default;

// The callback captures the window and not this object, and reaches the polling through the
// window's own timer handler. The window therefore has to outlive any device that still holds the
// callback.
std::function<void()> TLEControlCat::CatEreignis() {
    TLogEingabeAM* w = LEOwner;
    return [w] {
        if (w) w->TimerCATTimer(nullptr);
    };
}

// Stores the state first and then draws it, so the lamp's kind and tag stay known even without a
// window or when the component is not found. For the device lamps tag 1 marks activity that
// TimerOptionenLeiste ends, and tag 2 a CAT error; for the transverter lamp tag 1 means switched
// on.
void TLEControlCat::SetzeLampe(enumLELampe l, TqkBitBtnKind art, Integer tag) {
    lampen_[l] = {art, tag};
    if (!LEOwner) return;
    if (auto* c = dynamic_cast<TControl*>(LEOwner->FindComponent(kLampenName[l]))) {
        c->SetTag(tag);
        if (TLELayout* lay = Layout(LEOwner)) lay->LEDButton(c, Integer(art));
    }
}

void TLEControlCat::ZeigeFreqscan() {
    if (!LEOwner) return;
    ICatSS* c = Cat();
    if (auto* img = dynamic_cast<TControl*>(LEOwner->FindComponent(u"imgFreqscan")))
        img->SetVisible(c && c->isOpen());
}

// --- CAT

bool TLEControlCat::CatIsOpen() {
    ICatSS* c = Cat();
    return c && c->isOpen();
}

// Works as a toggle on the link's present state: an open link is closed, a closed one is opened.
// With `formende_` an open link is stopped and a closed one stays closed. Callers that want a
// definite state must test CatIsOpen first. The flag is kept in `formende`, which all devices
// share and which silences polling, status lamps and the options bar.
void TLEControlCat::CATAnAus(bool automatisch, bool verzoegerung, bool formende_) {
    ICatSS* c = Cat();
    LEProt(u"LE CATanaus in (istan:" + JaNein(c && c->isOpen()) + u")");
    if (!c) return;
    // Tells the log how far the call came before an exception: 0 before the retry timer was
    // stopped, 1 while switching the link, 2 while updating the options bar, 3 while showing the
    // scan image.
    Integer schritte = 0;
    try {
        formende = formende_;
        // A retry still pending from an automatic start must not fire after this call and open a
        // link that was just switched off.
        if (TimerCatAutoStart) TimerCatAutoStart->SetEnabled(false);
        ++schritte;
        if (c->isOpen()) {
            if (formende) {
                c->Stop();
                LEProt(u"LE CATAnAus out (stop)");
            } else {
                c->close(verzoegerung, u"LE", true);
                // The link can still report open after close; the window's callback is then
                // registered again.
                if (c->isOpen()) c->SetOnTimerExtern(CatEreignis());
                LEProt(u"LE CATAnAus out (ausgeschaltet)");
            }
        } else if (!formende) {
            if (automatisch) {
                // Created on the first automatic start and reused afterwards. It is disabled
                // before the interval is set, because OnTimerCatAutoStart alone decides whether a
                // retry is due; 60000 ms gives one attempt a minute.
                if (!TimerCatAutoStart) {
                    TimerCatAutoStart = new TTimer(LEOwner);
                    TimerCatAutoStart->SetEnabled(false);
                    TimerCatAutoStart->SetInterval(60000);
                    TimerCatAutoStart->OnTimer = [this](TObject*) { OnTimerCatAutoStart(); };
                }
                // The first attempt is made at once instead of after the first minute.
                OnTimerCatAutoStart();
            } else {
                c->open(CatZustand, CatEreignis(), true);
            }
            LEProt(u"LE CATAnAus out (eingeschaltet)");
        }
        ++schritte;
        if (!formende) AnpassungSchalterOptionenleiste(false);
        ++schritte;
        ZeigeFreqscan();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlCat.CATAnAus");
        LEProt(u"LE CATAnAus Exception " + IntToStr(schritte));
    }
    LETrace(u"TLEControlCat.CATAnAus out");
    LEProt(u"LE CATAnAus out");
}

// Makes one attempt and behaves as a one-shot timer: it switches itself off first and is enabled
// again when the link is still closed after open. A slow open thus cannot overlap with the next
// tick, and the retries end as soon as the link is open.
void TLEControlCat::OnTimerCatAutoStart() {
    ICatSS* c = Cat();
    if (TimerCatAutoStart) TimerCatAutoStart->SetEnabled(false);
    if (!c) return;
    Schritt(u"LE CAT autostart Exception", [&] {
        c->open(CatZustand, CatEreignis(), false);
        if (!c->isOpen() && TimerCatAutoStart) TimerCatAutoStart->SetEnabled(true);
        AnpassungSchalterOptionenleiste(false);
        ZeigeFreqscan();
    });
}

// Clears `formende` first, since CATAnAus would otherwise refuse to open. A closed link is opened
// if the automatic start is set, the entry is not in edit mode, the layout is not the paper one
// and the log shows eShowZuvuzev. A link that is already open is taken over whatever those
// conditions say: the callback is registered and the display refreshed.
void TLEControlCat::CatStartAuto() {
    formende = false;
    ICatSS* c = Cat();
    if (!c || !LEOwner) return;
    LEProt(u"LE catauto in " + JaNein(c->Auto()) + u"/" + JaNein(c->isOpen()) + u"/" + JaNein(formende));
    // The test for a closed link is essential, because CATAnAus toggles and would switch an open
    // link off.
    if (c->Auto() && LEOwner->Tab().ewie_ != eLEMaendern && LEOwner->aktlbmode != eLELayoutPapier &&
        LEOwner->eShowLogWas == eShowZuvuzev && !c->isOpen()) {
        LEProt(u"LE catauto einschalten");
        CATAnAus(true, false, formende);
    } else if (c->isOpen()) {
        c->SetOnTimerExtern(CatEreignis());
        CatZustand = Uebersetze(u"CAT aktiviert");
        LEProt(u"LE catauto ist an");
        AnpassungSchalterOptionenleiste(false);
        ZeigeFreqscan();
    }
    LEProt(u"LE catauto out");
}

// Tells CATTimer whether to skip the poll; the result and `abbruch` carry the same value. The
// order matters: the window is tested for null before its tabs and fields are read. Edit mode
// blocks the poll on the current tab as well as on tab 0, so rig values don't overwrite a record
// being changed.
bool TLEControlCat::PollGesperrt(ICatSS& cat, bool& abbruch) {
    abbruch = true;
    if (formende) return LEProt(u"LE CAT-Timer out (Formende)"), true;
    if (!LEOwner) return LEProt(u"LE CAT-Timer out (nil)"), true;
    if (LEOwner->Tab().ewie_ == eLEMaendern) return LEProt(u"LE CAT-Timer out (aenderungsmodus)"), true;
    if (LEOwner->Tab(0).ewie_ == eLEMaendern) return LEProt(u"LE CAT-Timer out (aenderungsmodus0)"), true;
    // With this setting the rig is polled just while the cursor is in the call field.
    if (cat.TimernurbeiCall() && LEOwner->LEActiveControl() != LEOwner->Felder.ecall)
        return LEProt(u"LE CAT-Timer out (nur bei call)"), true;
    abbruch = false;
    return false;
}

void TLEControlCat::CATTimer() {
    ICatSS* c = Cat();
    // A tick that arrives while an earlier one is still being handled is dropped.
    if (!c || incattimer) return;
    incattimer = true;
    // Resets the flag on every way out, including the early returns and exceptions; a flag left
    // set would stop the polling for good.
    struct Ende {
        bool& f;
        ~Ende() { f = false; }
    } ende{incattimer};
    try {
        bool abbruch = false;
        if (PollGesperrt(*c, abbruch)) return;
        // The results 1 and 2 end the tick before any rig value is read, so the fields keep their
        // contents; 2 is logged as a timeout.
        const Integer r = c->Abfrage();
        if (r == 1) return LEProt(u"LE CAT-Timer out");
        if (r == 2) return LEProt(u"LE CAT-Timer out (Timeout)");
        if (c->CheckAutoTrennen()) {
            LEProt(u"LE CAT-Timer out (CheckAutoTrennen)");
            // The toggle closes a link that is still open here. The first argument has an effect
            // just when opening.
            CATAnAus(true, false, formende);
            return;
        }
        // Tested a second time because the window may have begun to close, changed to edit mode or
        // moved the focus since the first test; the fields must not be written then.
        if (formende || PollGesperrt(*c, abbruch)) return;
        const double f = MHz(c->strQrgA());
        String m = c->strMode();
        // This text stands for no usable mode. Emptied, it leaves the mode field as it is, while
        // the frequency is still taken over.
        if (m == u"-?-") m.clear();
        TLEFelder& felder = LEOwner->Felder;
        // A frequency the field shows already needs no post-processing.
        bool neueFreq = false;
        // Compares numbers, not texts: a field with "14,0740" equals a rig value of "14.074" and
        // is not rewritten. Values up to 0.1, including the 0.0 of unreadable text, count as no
        // frequency.
        if (f > 0.1 && MHz(felder.efreq1->Text()) != f) {
            felder.efreq1->SetText(Strings().Double2Str(f));
            neueFreq = true;
        }
        // Gets the values on each completed poll, also when the fields show them already; the mode
        // may be empty here.
        c->catmerken(f, m);
        if (!m.empty()) {
            if (felder.eMode->Text() != m) felder.eMode->SetText(m);
            LEProt(u"LE CAT-Timer out (f:" + felder.efreq1->Text() + u" m:" + felder.eMode->Text() + u")");
        }
        // Runs after the mode field is set, so that the post-processing finds the frequency and
        // the mode of the same poll.
        if (neueFreq) LEOwner->PostEditFreq1();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlCat.CATTimer");
        LEProt(u"LE CAT-Timer Exception");
    }
}

void TLEControlCat::FreqModeZuCAT(double f, const String& m) {
    LEProt(u"LE fm2c in");
    if (ICatSS* c = Cat()) c->SendeFreqMode(f, m);
    LEProt(u"LE fm2c out");
}

void TLEControlCat::CatPause(bool an) {
    if (ICatSS* c = Cat()) c->SetCatPause(an);
}

void TLEControlCat::ResetAltCat() {
    if (ICatSS* c = Cat()) c->resetaltcat();
}

// CAT has to come first: CatStartAuto clears `formende`, which the GPS and rotor starts pass on.
// If it were still set, neither of them would open.
void TLEControlCat::StartAuto() {
    CatStartAuto();
    GPSStartAuto();
    RotorStartAuto();
}

void TLEControlCat::CatZurueck() {
    if (ICatSS* c = Cat()) c->zurueck();
}

bool TLEControlCat::CatTransverterIstAn() {
    ICatSS* c = Cat();
    return c && c->sscatoffset() != 0;
}

bool TLEControlCat::CatKeineModeAbfrage() {
    ICatSS* c = Cat();
    return c && c->ssModenichtabfragen();
}

// Sets the given state, unlike CatTransverterAnAus, which inverts the present one. The lamp
// follows `an` even when there is no CAT device.
void TLEControlCat::TransverterAnAus(bool an) {
    LEProt(an ? u"LE cattransverter an" : u"LE cattransverter aus");
    if (ICatSS* c = Cat()) c->SetssCatOffsetan(an);
    SetzeLampe(eLampeTransverter, an ? bkLeuchtstrichGruen : bkLeuchtstrichgrau, an ? 1 : 0);
}

void TLEControlCat::CatTransverterAnAus() {
    ICatSS* c = Cat();
    if (!c) return;
    const bool an = !c->ssCatOffsetan();
    c->SetssCatOffsetan(an);
    LEProt(an ? u"LE cattransverter anaus:an" : u"LE cattransverter anaus:aus");
    // Draws the lamp and the menu caption from the switch just set, so this call must follow
    // SetssCatOffsetan.
    AnpassungSchalterOptionenleiste(false);
    // Keeps the tag in step with the switch even if the update above returned early, as it does
    // while closing or without setups.
    lampen_[eLampeTransverter].Tag = an ? 1 : 0;
}

// Changes to another rig in a fixed order: close the old link, store the new number, rebuild the
// menu from the settings, then open. Unlike an automatic start, the reopening makes a single
// attempt without the retry timer.
void TLEControlCat::CatUmschaltung(Integer trx) {
    LEProt(u"LE Cat Umschaltung in " + IntToStr(trx));
    Schritt(u"LE Cat Umschaltung Exception", [&] {
        if (CatIsOpen()) CATAnAus(true, true, formende);
        // Numbers outside 1 to 4 select the first rig: 0 and 5 become 1, 3 stays 3.
        if (oSetups) Setups().getGeraete()->CAT.CAT_Nr = Byte(trx <= 0 || trx > 4 ? 1 : trx);
        AnpassungSchalterOptionenleiste(true);
        // If the link is open at this point, calling CATAnAus would toggle it off; registering the
        // callback is enough.
        if (ICatSS* c = Cat(); c && c->isOpen()) {
            c->SetOnTimerExtern(CatEreignis());
            ZeigeFreqscan();
        } else {
            CATAnAus(false, false, formende);
        }
        LEProt(u"LE Cat Umschaltung out " + IntToStr(trx));
    });
}

// With the right-hand panel the link stays as it is. Otherwise it is closed before the program
// settings are shown and reopened afterwards, provided it was open before.
void TLEControlCat::CatEinstellungen() {
    if (KV7Fkt(eKV7FktRechts)) return Einstellungen(LEOwner, &TLogeingamControlRechtsCtrl::ID_Gruppe_CAT, eProgEinstStartCAT);
    const bool war = CatIsOpen();
    if (war) CATAnAus(false, false, formende);
    Einstellungen(LEOwner, &TLogeingamControlRechtsCtrl::ID_Gruppe_CAT, eProgEinstStartCAT);
    AnpassungSchalterOptionenleiste(true);
    // The second test covers a link that has been opened again in the meantime, which the toggle
    // would close.
    if (war && !CatIsOpen()) CATAnAus(false, false, formende);
}

// --- GPS

bool TLEControlCat::GPSIsOpen() {
    IGPSSS* g = GPS();
    return g && g->isOpen();
}

// Follows the same toggle rule as CATAnAus, but hands the window's GPS timer to the device and has
// no retry. It also sets the shared `formende`, so passing true here silences the other devices'
// displays too.
void TLEControlCat::GPSAnAus(bool verzoegerung, bool formende_) {
    IGPSSS* g = GPS();
    LEProt(u"LE GPSAnAus in");
    if (!g || !LEOwner) return;
    Schritt(u"LE GPSAnAus Exception", [&] {
        formende = formende_;
        if (g->isOpen()) {
            if (formende) {
                g->Stop(LEOwner->TimerGPS);
                LEProt(u"LE GPSAnAus out (stop)");
            } else {
                g->close(LEOwner->TimerGPS, verzoegerung);
                LEProt(u"LE GPSAnAus out (ausgeschaltet)");
            }
        } else if (!formende) {
            g->open(LEOwner->TimerGPS, false);
            LEProt(u"LE GPSAnAus out");
        }
        if (!formende) AnpassungSchalterOptionenleiste(false);
    });
}

// Applies the same conditions as the automatic CAT start, but leaves `formende` unchanged and does
// nothing for a link that is already open.
void TLEControlCat::GPSStartAuto() {
    IGPSSS* g = GPS();
    if (!g || !LEOwner) return;
    LEProt(u"LE gpsauto in " + JaNein(g->Auto()) + u"/" + JaNein(g->isOpen()) + u"/" + JaNein(formende));
    if (g->Auto() && LEOwner->Tab().ewie_ != eLEMaendern && LEOwner->aktlbmode != eLELayoutPapier &&
        LEOwner->eShowLogWas == eShowZuvuzev && !g->isOpen()) {
        LEProt(u"LE gpsauto einschalten");
        GPSAnAus(false, formende);
    }
    LEProt(u"LE gpsauto out");
}

// Carries a new GPS locator through the entry: into the own-locator field, the project's defaults,
// the log pane's caption and finally the map. It stops early when the query fails, when a
// coordinate is missing or when the locator has not changed.
void TLEControlCat::GPSTimer() {
    IGPSSS* g = GPS();
    if (!g || !LEOwner) return;
    // Guards against a tick that arrives while the previous one is still running, as in CATTimer.
    if (ingpstimer) return LEProt(u"LE CAT-Timer out (intimer)");
    ingpstimer = true;
    struct Ende {
        bool& f;
        ~Ende() { f = false; }
    } ende{ingpstimer};
    Schritt(u"LE Timer Exception", [&] {
        TLEFelder& f = LEOwner->Felder;
        const String vorher = f.eEigLoc->Text();
        // In edit mode the locator field is left alone, and the device is not even queried.
        if (LEOwner->Tab().ewie_ == eLEMaendern) return;
        if (g->TimernurbeiCall() && LEOwner->LEActiveControl() != f.ecall) return;
        LEProt(u"LE Timer in");
        if (!g->Abfrage()) return;
        if (g->strlatgps().empty() || g->strlonggps().empty()) return;
        const String loc = g->getLoc();
        LEProt(u"LE Timer in " + g->strlonggps() + u" " + g->strlatgps() + u" " + loc);
        // Standing still ends the tick here, so the project is not written on each poll.
        if (loc.empty() || loc == f.eEigLoc->Text()) return;
        f.eEigLoc->SetText(loc);
        TdbProject* p = LEOwner->aktdbProjectLE();
        if (p) {
            TLogVorgabe lv = p->getLogVorgabe_();
            // The project's default keeps at most six characters, while the field shows the full
            // locator: "JO62QM48" is stored as "JO62QM".
            lv.L_.amEigLoc = StringToAnsi(loc).substr(0, 6);
            p->setLogVorgabe(lv);
        }
        // The log pane names the logbook with the new locator.
        TLELog* log = LEOwner->LEControlLog.get();
        if (p && log) {
            log->SetzeCaption(Uebersetze(u"Zuvuzev") + u"  (" + Trim(p->Name()) + u" - " + loc + u" )");
        }
        // Compares what the field really holds after the change with its earlier text, so the
        // follow-up work and the map update run just for a visible change.
        if (f.eEigLoc->Text() != vorher) {
            LEOwner->LESet(42, loc);
            LEOwner->Post_Edit(f.eEigLoc);
            if (LEOwner->LEControlKarte) LEOwner->LEControlKarte->updateLEKarte(false, 0, false);
        }
    });
}

void TLEControlCat::GPSEinstellungen() {
    // Read before the settings open, so the decision below fits the way they were shown. The menu
    // is re-read after the program settings; opening the panel alone changes no setting yet.
    const bool rechts = KV7Fkt(eKV7FktRechts);
    Einstellungen(LEOwner, &TLogeingamControlRechtsCtrl::ID_Gruppe_GPS, eProgEinstStartGPS);
    if (!rechts) AnpassungSchalterOptionenleiste(true);
}

// --- keyer

bool TLEControlCat::KeyerIsOpen() {
    IKeyerSS* k = Keyer();
    return k && k->isOpen();
}

// Toggles on `showCW`, the visibility of the CW button bar, and not on the keyer link. The bar can
// therefore be shown without a keyer device, and hiding it also stops an open keyer.
void TLEControlCat::KeyerAnAus() {
    LEProt(u"LE KeyerAnAus in");
    if (!LEOwner) return;
    Schritt(u"LE KeyerAnAus Exception", [&] {
        IKeyerSS* k = Keyer();
        TLogEingabeAM& w = *LEOwner;
        // Changes the flag and the panel together, since the flag decides the direction of the
        // next toggle.
        auto zeige = [&w](bool an) {
            w.showCW = an;
            if (w.panelButtonsC) w.panelButtonsC->SetVisible(an);
        };
        if (w.showCW) {
            if (k && k->isOpen()) k->Stop();
            zeige(false);
            LEProt(u"LE KeyerAnAus out (ausgeschaltet)");
        } else {
            TdbProject* p = w.dbProjectLEHaupt();
            // A project's scheme of 0, or no project, means that none is chosen: the XPress layout
            // then gets 4, any other layout 2. A project with scheme 3 keeps 3.
            Byte schema = p ? p->neuRecProject().LogVorgabe.keyer_schema : 0;
            if (schema == 0) schema = w.aktlbmode == eLELayoutXPress ? 4 : 2;
            // Has to precede the update of the options bar, which counts the keyer as on when the
            // link is open and `showCW` is set.
            zeige(true);
            if (k) k->open(schema, CatEreignis());
            w.InitKeyerButtons();  // the bar shows the labels of the keyer's text set
            const ToSetupGeraeteKeyer* ks = oSetups ? &Setups().getGeraete()->Keyer : nullptr;
            // The notice appears if the project has `enterspeichern` set and the keyer, of type
            // WinKey or CAT, stops on ESC. Without setups `ks` is null and the notice is skipped.
            if (p && p->neuRecProject().LogVorgabe.enterspeichern && ks && ks->StopESC &&
                (ks->Keyer_Typ == eKeyerWinKey || ks->Keyer_Typ == eKeyerCat))
                Messages().qkHinweis(
                    Uebersetze(u"CW-Keyer"), Uebersetze(u"Hinweis zur ESC-Taste"),
                    Uebersetze(u"Bei den Keyer-Optionen ist \"Stop mit ESC\" eingestellt. Solange die CW-Schalter "
                               u"sichtbar sind, können darum die QSO-Eingabefelder nicht mit <ESC> gelöscht werden.") +
                        u"\n" + Uebersetze(u"Ändere bei Bedarf die Keyer-Einstellungen."),
                    false);
            LEProt(u"LE KeyerAnAus out");
        }
        AnpassungSchalterOptionenleiste(false);
    });
}

void TLEControlCat::KeyerEinstellungen() {
    const bool rechts = KV7Fkt(eKV7FktRechts);
    Einstellungen(LEOwner, &TLogeingamControlRechtsCtrl::ID_Gruppe_Keyer, eProgEinstStartKeyer);
    if (!rechts) AnpassungSchalterOptionenleiste(true);
}

// --- rotor

bool TLEControlCat::RotorIsOpen() {
    IRotorSS* r = Rotor();
    return r && r->isOpen();
}

// Toggles like GPSAnAus, with the window's rotor timer, and likewise sets the `formende` flag
// shared by all devices.
void TLEControlCat::RotorAnAus(bool verzoegerung, bool formende_) {
    IRotorSS* r = Rotor();
    LEProt(u"LE RotorAnAus in");
    if (!r || !LEOwner) return;
    Schritt(u"LE RotorAnAus Exception", [&] {
        formende = formende_;
        if (r->isOpen()) {
            if (formende) {
                r->Stop(LEOwner->TimerRotor);
                LEProt(u"LE RotorAnAus out (stop)");
            } else {
                r->close(LEOwner->TimerRotor, verzoegerung);
                LEProt(u"LE RotorAnAus out (ausgeschaltet)");
            }
        } else if (!formende) {
            r->open(LEOwner->TimerRotor, false);
            LEProt(u"LE RotorAnAus out");
        }
        if (!formende) AnpassungSchalterOptionenleiste(false);
    });
}

void TLEControlCat::RotorStartAuto() {
    IRotorSS* r = Rotor();
    if (!r || !LEOwner) return;
    LEProt(u"LE rotorauto in " + JaNein(r->Auto()) + u"/" + JaNein(r->isOpen()) + u"/" + JaNein(formende));
    // RotorAnAus would close an open link, hence the last condition.
    if (r->Auto() && LEOwner->Tab().ewie_ != eLEMaendern && LEOwner->aktlbmode != eLELayoutPapier &&
        LEOwner->eShowLogWas == eShowZuvuzev && !r->isOpen()) {
        LEProt(u"LE rotorauto einschalten");
        RotorAnAus(false, formende);
    }
    LEProt(u"LE rotorauto out");
}

void TLEControlCat::RotorTimer() {
    IRotorSS* r = Rotor();
    if (!r || !LEOwner) return;
    if (inrotortimer) return LEProt(u"LE CAT-Timer out (intimer)");
    inrotortimer = true;
    struct Ende {
        bool& f;
        ~Ende() { f = false; }
    } ende{inrotortimer};
    Schritt(u"LE RotorTimer Exception", [&] {
        LEProt(u"LE RotorTimer in");
        // After a failed query the label keeps the last direction that was read.
        if (!r->Abfrage()) return LEProt(u"LE RotorTimer out (Fehler bei Abfrage)");
        if (auto* l = dynamic_cast<TLabel*>(LEOwner->FindComponent(u"lOptionenLeisteRotor")))
            l->SetCaption(Uebersetze(u"akt.:") + u" " + r->strRichtungRotor());
        LEProt(u"LE RotorTimer out");
    });
}

// Sends the direction to an open rotor link; without a device or with a closed link the user gets
// a notice instead of a silent failure.
void TLEControlCat::RotorSetzen(const AnsiString& richtung) {
    IRotorSS* r = Rotor();
    if (r && r->isOpen()) {
        r->SendeRichtung(AnsiToString(richtung));
        return;
    }
    Messages().qkHinweis(Uebersetze(u"Rotorschnittstelle"), Uebersetze(u"Rotorschnittstelle nicht eingeschaltet"),
                         Uebersetze(u"Starten Sie die Rotorfunktion über den Schalter \"Rotor\" oder stellen Sie in den "
                                    u"Programmoptionen den automatischen Start der Rotorschnittstelle ein."),
                         false);
}

void TLEControlCat::RotorStop() {
    if (IRotorSS* r = Rotor()) r->StopRotor();
}
void TLEControlCat::RotorPlus() {
    if (IRotorSS* r = Rotor()) r->Plus();
}
void TLEControlCat::RotorMinus() {
    if (IRotorSS* r = Rotor()) r->Minus();
}

void TLEControlCat::RotorEinstellungen() {
    const bool rechts = KV7Fkt(eKV7FktRechts);
    Einstellungen(LEOwner, &TLogeingamControlRechtsCtrl::ID_Gruppe_Rotor, eProgEinstStartRotor);
    if (!rechts) AnpassungSchalterOptionenleiste(true);
}

// --- options bar

void TLEControlCat::AnpassungSchalterOptionenleiste(bool lesesetup) {
    // Brings the menus and lamps of all devices in line with their actual state. With `lesesetup`
    // the rig entries are also rebuilt from the settings, which is needed after a change there;
    // without it their captions and visibility stay as they are.
    if (formende || !LEOwner || !oSetups) return;
    LETrace(u"TLEControlCat.AnpassungSchalterOptionenleiste in");
    TLogEingabeAM& w = *LEOwner;
    const ToSetupGeraete& g = *Setups().getGeraete();
    ICatSS* c = Cat();
    const bool catOffen = c && c->isOpen();
    for (Integer n = 1; n <= 4; ++n) {
        TMenuItem* i = w.GetMenuItemOptionenCat(n);
        if (!i) continue;
        const String typ = g.CAT.EinCAT[size_t(n)].Typname;
        i->SetEnabled(false);
        if (lesesetup) {
            // The first rig is always listed, even without a type; rigs 2 to 4 appear once a type
            // is set.
            i->SetVisible(n == 1 || !typ.empty());
            i->SetCaption(Uebersetze(u"TRX " + IntToStr(n) + u" einschalten") + u" [" + typ + u"]");
        }
        // While the link is open, a rig can be chosen if the device has a name for it and it is
        // not the active one. While it is closed, a type in the settings is enough.
        if (catOffen)
            i->SetEnabled(!c->TrxName(n).empty() && c->AktTrxNr() != n);
        else
            i->SetEnabled(!typ.empty());
    }
    if (w.PopupOptionenCat && w.PopupOptionenCat->Items().Count() > 0)
        w.PopupOptionenCat->Items().Items(0)->SetEnabled(catOffen);
    // An open link clears an error: tag 2 becomes 0 and the lamp turns green, while tag 1 is kept
    // so that running activity still ends by the timer. With a closed link tag 2 survives and
    // keeps the lamp red.
    if (catOffen)
        SetzeLampe(eLampeCAT, bkLeuchtpunktGruen, lampen_[eLampeCAT].Tag == 2 ? 0 : lampen_[eLampeCAT].Tag);
    else
        SetzeLampe(eLampeCAT, lampen_[eLampeCAT].Tag == 2 ? bkLeuchtpunktRot : bkLeuchtpunktgrau,
                   lampen_[eLampeCAT].Tag);
    // The caption names the action and not the state, so an open device shows "ausschalten". Menus
    // that are missing or too short for the index are skipped.
    auto einaus = [](TPopupMenu* m, Integer idx, bool offen) {
        if (m && m->Items().Count() > idx)
            m->Items().Items(idx)->SetCaption(Uebersetze(offen ? u"ausschalten" : u"einschalten"));
    };
    const bool gps = GPSIsOpen(), rotor = RotorIsOpen();
    einaus(w.PopupOptionenGPS, 0, gps);
    // Can be chosen with a port configured, or while the link is open, so that a running device
    // can be switched off even after its port was removed.
    if (w.PopupOptionenGPS && w.PopupOptionenGPS->Items().Count() > 0)
        w.PopupOptionenGPS->Items().Items(0)->SetEnabled(g.GPS.RS232.Port != 0 || gps);
    SetzeLampe(eLampeGPS, gps ? bkLeuchtpunktGruen : bkLeuchtpunktgrau, lampen_[eLampeGPS].Tag);
    einaus(w.PopupOptionenRotor, 2, rotor);
    // Keeps the index below within 1 and 2: 0 and 3 become 1, 2 stays 2.
    const Byte nr = g.Rotor.Rotor_Nr == 0 || g.Rotor.Rotor_Nr > 2 ? 1 : g.Rotor.Rotor_Nr;
    if (w.PopupOptionenRotor && w.PopupOptionenRotor->Items().Count() > 2)
        w.PopupOptionenRotor->Items().Items(2)->SetEnabled(g.Rotor.EinRotor[nr].RS232.Port != 0 || rotor);
    SetzeLampe(eLampeRotor, rotor ? bkLeuchtpunktGruen : bkLeuchtpunktgrau, lampen_[eLampeRotor].Tag);
    // Transverter: the item's caption follows the switch.
    const bool trv = c && c->ssCatOffsetan();
    if (w.PopupOptionenCat && w.PopupOptionenCat->Items().Count() > 5) {
        TMenuItem* t = w.PopupOptionenCat->Items().Items(5);
        const String cap = Uebersetze(trv ? u"Transverter ausschalten" : u"Transverter einschalten");
        if (t->Caption() != cap) t->SetCaption(cap);
    }
    // Here the tag is the on/off state last drawn, so the lamp is redrawn just when the switch
    // differs from it.
    if (trv && lampen_[eLampeTransverter].Tag != 1) SetzeLampe(eLampeTransverter, bkLeuchtstrichGruen, 1);
    if (!trv && lampen_[eLampeTransverter].Tag != 0) SetzeLampe(eLampeTransverter, bkLeuchtstrichgrau, 0);
    const bool keyer = KeyerIsOpen() && w.showCW;
    einaus(w.popupOptionenKeyer, 0, keyer);
    if (w.popupOptionenKeyer && w.popupOptionenKeyer->Items().Count() > 0)
        w.popupOptionenKeyer->Items().Items(0)->SetEnabled(g.Keyer.Keyer_Typ != eKeyerNone || keyer);
    SetzeLampe(eLampeKeyer, keyer ? bkLeuchtpunktGruen : bkLeuchtpunktgrau, lampen_[eLampeKeyer].Tag);
    LETrace(u"TLEControlCat.AnpassungSchalterOptionenleiste out");
}

// Turns the link's status into lamps: 2 and 3 flash both CAT lamps green, 4 turns them red, other
// values change nothing. Red carries tag 2, which TimerOptionenLeiste does not reset, so an error
// stays visible.
void TLEControlCat::CatStatus(WPARAM z) {
    if (formende || !LEOwner) return;
    LETrace(u"TLEControlCat.CatStatus in");
    if (z == 2 || z == 3) {
        SetzeLampe(eLampeCAT, bkLeuchtpunktHellgruen, 1);
        SetzeLampe(eLampeCatKlein, bkLeuchtstrichGruen, 1);
    } else if (z == 4) {
        SetzeLampe(eLampeCAT, bkLeuchtpunktRot, 2);
        SetzeLampe(eLampeCatKlein, bkLeuchtstrichRot, 2);
    }
    LETrace(u"TLEControlCat.CatStatus out");
}

void TLEControlCat::GPSStatus(WPARAM z) {
    if (!formende && LEOwner && (z == 2 || z == 3)) SetzeLampe(eLampeGPS, bkLeuchtpunktHellgruen, 1);
}

void TLEControlCat::RotorStatus(WPARAM z) {
    if (!formende && LEOwner && (z == 2 || z == 3)) SetzeLampe(eLampeRotor, bkLeuchtpunktHellgruen, 1);
}

void TLEControlCat::KeyerStatus(WPARAM z) {
    if (formende || !LEOwner || (z != 2 && z != 3)) return;
    SetzeLampe(eLampeKeyer, bkLeuchtpunktHellgruen, 1);
    SetzeLampe(eLampeCWKlein, bkLeuchtstrichGruen, 1);
}

// Ends the activity flash set by the status methods: lamps with tag 1 go back to steady green, the
// small ones to grey. The transverter lamp must stay out of both lists, because its tag 1 means
// switched on and would be wiped here.
void TLEControlCat::TimerOptionenLeiste() {
    if (formende || !LEOwner) return;
    for (enumLELampe l : {eLampeCAT, eLampeGPS, eLampeKeyer, eLampeRotor})
        if (lampen_[l].Tag == 1) SetzeLampe(l, bkLeuchtpunktGruen, 0);
    for (enumLELampe l : {eLampeCatKlein, eLampeCWKlein})
        if (lampen_[l].Tag == 1) SetzeLampe(l, bkLeuchtstrichgrau, 0);
}

// --- the window's part

void TLEControlCat::GeraeteAus() {
    // Passes `formende` as true, so the first device closed here already silences polling and
    // lamps for the rest.
    if (CatIsOpen()) CATAnAus(false, true, true);
    if (GPSIsOpen()) GPSAnAus(true, true);
    if (RotorIsOpen()) RotorAnAus(true, true);
    // KeyerAnAus takes no closing flag and toggles on `showCW`; without this test it would show
    // the bar instead of hiding it.
    if (KeyerIsOpen() && LEOwner && LEOwner->showCW) KeyerAnAus();
}

// Talks to the devices directly, so `formende`, `showCW` and the lamps stay unchanged, in contrast
// to GeraeteAus.
void TLEControlCat::SchliesseCatUndKeyer(const String& grund) {
    if (ICatSS* c = Cat(); c && c->isOpen()) c->close(true, grund, true);
    if (IKeyerSS* k = Keyer(); k && k->isOpen()) k->Stop();
}

// Switches a device on and leaves a running one alone; the tests are needed because the methods
// called are toggles. The numbers are 1 CAT, 2 keyer, 3 rotor and 4 GPS. For the keyer `showCW` is
// tested, as that is what KeyerAnAus goes by.
void TLEControlCat::GeraetEin(Byte geraet) {
    switch (geraet) {
        case 1: if (!CatIsOpen()) CATAnAus(false, false, false); break;
        case 2: if (!(LEOwner && LEOwner->showCW)) KeyerAnAus(); break;
        case 3: if (!RotorIsOpen()) RotorAnAus(false, false); break;
        case 4: if (!GPSIsOpen()) GPSAnAus(false, false); break;
        default: break;
    }
}

// Uses the numbers of GeraetEin but without its tests, so a running device is switched off.
// Unknown numbers are ignored.
void TLEControlCat::GeraetUmschalten(Byte geraet) {
    switch (geraet) {
        case 1: CATAnAus(false, false, false); break;
        case 2: KeyerAnAus(); break;
        case 3: RotorAnAus(false, false); break;
        case 4: GPSAnAus(false, false); break;
        default: break;
    }
}

// Hands the devices' window messages to their status methods, with wParam as the status value;
// lParam is not used.
void TLEControlCat::Status(UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_APP + 453: CatStatus(wParam); break;
        case WM_APP + 454: GPSStatus(wParam); break;
        case WM_APP + 460: RotorStatus(wParam); break;
        case WM_APP + 469: KeyerStatus(wParam); break;
        default: break;
    }
}
