/*
 * Runs the cluster pane of a log entry window and turns the text of cluster spots into frequency,
 * call and mode. TLEControlCluster owns the pane's form and a 300 ms timer: the first tick of a
 * ready, active window may open the cluster connection, and each tick that gets through refreshes
 * the form. The form may not exist until the pane is docked, so the forwarding methods do nothing
 * or return null, false or 0 without it. The connection itself belongs to a separate link object,
 * which may also be missing and is fetched afresh for each use. A small adapter class presents the
 * controller to the window's split layout.
 */
#include "entry/panes/cluster_ctrl.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_karte.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/logeingabe.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/extctrls.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"

using kv::detail::LEProt;
using kv::detail::LETrace;

namespace {

// Empty text passes too, so both callers test for it separately. "14025.0" passes; "14025.0 CW"
// fails because of the blank and the letters.
bool NurZahlzeichen(const String& s) {
    for (Char c : s)
        if (!(c >= u'0' && c <= u'9') && c != u'.' && c != u',') return false;
    return true;
}

// Drops the other characters instead of rejecting the text: "14025.0 kHz" becomes "14025.0".
String Zahlzeichen(const String& s) {
    String r;
    for (Char c : s)
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') r += c;
    return r;
}

// The text before the first `trenner` (empty without one); `rest` the trimmed text after it, or
// all of s.
String Vor(const String& s, const String& trenner, String& rest) {
    const size_t p = s.find(trenner);
    if (p == String::npos) {
        rest = s;
        return String();
    }
    rest = Trim(s.substr(p + trenner.size()));
    return s.substr(0, p);
}

// Two blanks end the field, so single blanks inside it are kept. Without a double blank the result
// is empty, not the whole text.
String VorZweiBlanks(const String& s) {
    const size_t p = s.find(u"  ");
    return p == String::npos ? String() : Trim(s.substr(0, p));
}

void TetherProt(const String& s) { LEProt(u"Tether " + s); }

// An entry without a layout object counts as not easy.
bool Easy(TLogEingabeAM& le) {
    TLELayout* l = LELayout(&le);
    return l && l->LEFelderLayout() == eLEFelderLayoutEasy;
}

enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }

// The two night schemes and the contrast scheme take the colour through the layout's grid-cell
// setting; the other schemes use the given one directly.
TColor KleinFarbe(TColor sonst) {
    const enumFarbschema s = Schema();
    if (s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7)
        return LayoutObjekt().ColorSwitch_gc(sonst, u"Grid", u"Zelle");
    return sonst;
}

}  // namespace

// Can be null, so callers have to test the result before using it.
ILEClusterLink* LEClusterLink() { return LEClusterDienste().Link(); }

bool LEClusterOffen(enumDCD quelle) {
    ILEClusterLink* l = LEClusterLink();
    return l && l->isopen(quelle);
}

// Moves the number up by one: 0 becomes the source with value 1 and 8 the one with value 9. A
// number outside 0 to 8 stands for all sources.
enumDCD NrDCD(Integer nr) { return nr >= 0 && nr <= 8 ? static_cast<enumDCD>(nr + 1) : eDCD_Alle; }

// The spot line has precedence, since its text may name the mode. Only if it yields nothing is the
// mode derived from the mode code and the frequency, and without the mode table the result stays
// empty.
String LESpotMode(const String& zeile, Char modecode, const String& freqtext) {
    String mode;
    if (!zeile.empty()) {
        bool digital = false;
        mode = LEClusterDienste().GetMode(zeile, digital);
    }
    if (mode.empty() && oModi) mode = Modi().GetModeCode2string(modecode, freqtext);
    return mode;
}

// Takes "DX de DL1ABC:   14025.0  F5XYZ  CQ  1234Z" apart: after the head is cut, the spotter ends
// at ":  ", the frequency text "14025.0" ends at the next double blank, freq becomes 14.025 and
// zeit "1234".
void LEClusterZeileZerlegen(const String& zeile, double& freq, String& zeit, String& zahl) {
    const size_t hit = UpperCase(zeile).find(u"DX DE");
    // Without "DX DE" the first four characters are dropped instead; a line of four or fewer
    // leaves nothing to read.
    String s = hit == String::npos ? (zeile.size() > 4 ? zeile.substr(4) : String()) : zeile.substr(hit + 5);
    s = Trim(s);
    if (s.size() > 255) s = s.substr(0, 255);
    // Time: "…1234Z", or "…1234Z JN48" with a locator behind it.
    zeit.clear();
    const size_t L = s.size();
    // The four characters before the Z are taken as they stand, without checking that they are
    // digits. If the Z is at neither place, zeit stays empty.
    if (L >= 5 && s[L - 1] == u'Z')
        zeit = s.substr(L - 5, 4);
    else if (L >= 10 && s[L - 6] == u'Z')
        zeit = s.substr(L - 10, 4);
    String rest;
    // The separators are tried from the strictest to the loosest, so that a colon in the comment
    // is less likely to be taken for the end of the spotter.
    String spotter = Vor(s, u":  ", rest);
    String freqtext = VorZweiBlanks(rest);
    if (spotter.empty()) {
        spotter = Vor(s, u": ", rest);
        // "SPOTTER:14025.0  CALL": the colon alone separates the spotter.
        if (spotter.empty() && s.find(u':') != String::npos) spotter = Vor(s, u":", rest);
        freqtext = VorZweiBlanks(rest);
    }
    // zahl keeps the figure as written in the line, in kHz, while freq is in MHz.
    zahl = Zahlzeichen(freqtext);
    freq = Strings().Str2Double(zahl) / 1000.0;
}

// Reads a short line with the call first: "F5XYZ 14025.0 C" gives the call F5XYZ and 14.025 MHz,
// and its last character, C, is the mode code. The three results are set only on success, so a
// rejected line leaves the caller's values alone.
bool LEKleinClusterZeile(const String& zeile, double& freq, String& call, String& mode) {
    const String t = Trim(zeile);
    const size_t b = t.find(u' ');
    const String c = Trim(t.substr(0, b));
    const String rest = b == String::npos ? t : Trim(t.substr(b + 1));
    const size_t b2 = rest.find(u' ');
    const String freqtext = Trim(b2 == String::npos ? rest : rest.substr(0, b2));
    // An empty frequency text (an empty line) is no spot either.
    if (freqtext.empty() || !NurZahlzeichen(freqtext)) return false;
    freq = Strings().Str2Double(freqtext) / 1000.0;
    call = c;
    // rest cannot be empty here, because the frequency text cut from it was not; taking its last
    // character is therefore valid.
    mode = oModi ? Modi().GetModeCode2string(rest.back(), freqtext) : String();
    return true;
}

// Takes the call and the frequency from fields 1 and 2 of a CSV line. Unlike in the short line
// above, the frequency is not divided by 1000: it is already in the unit of the spot table. The
// call is set even if the frequency is rejected and the result is false.
bool LETetherClusterZeile(const String& zeile, double& freq, String& call, String& mode) {
    TetherProt(u"TLEControlCluster.TetherUebernahmeCluster in");
    call = Strings().FindeWertCSV(1, zeile, true);
    const String freqtext = Strings().FindeWertCSV(2, zeile, true);
    const bool ok = !freqtext.empty() && NurZahlzeichen(freqtext);
    if (ok) {
        freq = Strings().Str2Double(freqtext);
        String line;
        Char code = 0;
        // Without a spot table, line stays empty and code 0, so the mode has to come from the
        // frequency text.
        if (std::unique_ptr<ILESpotTabelle> t = LEClusterDienste().Spots())
            t->JeSpotVonCall(call, [&](const TLESpot& s) {
                // The spot's frequency is written out as the list shows it, with three decimals
                // and a comma, and compared as text: 14.025 matches "14,025". Trim removes the
                // padding to ten places. Returning true goes on to the next spot; the match
                // returns false to stop, and its exact frequency replaces the parsed one.
                if (Trim(Strings().Str(s.Freq, 10, 3, u',')) != freqtext) return true;
                line = s.Zeile;
                freq = s.Freq;
                code = s.clModecode;
                return false;
            });
        mode = LESpotMode(line, code, freqtext);
    }
    TetherProt(u"TLEControlCluster.TetherUebernahmeCluster out " + String(ok ? u"ja" : u"nein") + u" " + mode + u" " +
               freqtext);
    return ok;
}

// ------------------------------------------------------------------------------------------------

TLEControlCluster* LEClusterCtrl(TLogEingabeAM* w) {
    return w ? dynamic_cast<TLEControlCluster*>(w->LEControlCluster.get()) : nullptr;
}

namespace {

// Connects the controller to the split layout. It looks the controller up on each call instead of
// keeping a pointer, so it still gives harmless answers when the window has no controller. It
// holds a reference to the window and must not outlive it.
class TLEClusterTeilfenster : public TLETeilfenster {
public:
    explicit TLEClusterTeilfenster(TLogEingabeAM& w) : w_(w) {}
    TPanel* Hauptpanel() override {
        TLEControlCluster* c = LEClusterCtrl(&w_);
        return c ? c->Hauptpanel() : nullptr;
    }
    void VorAndocken(enumLEFensterPos) override {
        if (TLEControlCluster* c = LEClusterCtrl(&w_)) c->VorAndocken();
    }
    bool FormDa() const override {
        TLEControlCluster* c = LEClusterCtrl(&w_);
        return c && c->ClusterForm;
    }
    void NachAndocken(enumLEFensterPos) override {}
    TWinControl* FokusControl() override {
        TLEControlCluster* c = LEClusterCtrl(&w_);
        return c ? c->FokusControl() : nullptr;
    }
    void TimerAus() override {}
    void TimerAn() override {}
    TControl* PanelOben() override { return nullptr; }

private:
    TLogEingabeAM& w_;
};

}  // namespace

std::unique_ptr<TLETeilfenster> NeuesLEClusterTeilfenster(TLogEingabeAM& w) {
    return std::make_unique<TLEClusterTeilfenster>(w);
}

// With CreateForm false the form stays null until InitForm makes it, normally when the pane is
// docked. The timer runs from the start either way, so its handler has to cope with a missing
// form.
TLEControlCluster::TLEControlCluster(TLogEingabeAM& le, bool CreateForm) : LEOwner(&le), le_(le) {
    if (CreateForm) ClusterForm = new TLogeingam_ClusterForm(&le, this);
    TimerClusterUeberwachung = new TTimer(&le);
    TimerClusterUeberwachung->SetInterval(300);
    TimerClusterUeberwachung->OnTimer = [this](TObject*) { TimerClusterUeberwachungTimer(); };
    TimerClusterUeberwachung->SetEnabled(true);
}

TLEControlCluster::~TLEControlCluster() {
    // The timer goes first because its handler holds a pointer to this object; a later tick would
    // reach a controller already being destroyed.
    delete TimerClusterUeberwachung;
    TimerClusterUeberwachung = nullptr;
    // The activity map draws into the pane's panel: it goes before the pane.
    if (TLEControlKarte* k = LEControlKarte(&le_)) k->EntferneKarteCluster();
    delete ClusterForm;
    ClusterForm = nullptr;
}

// Takes over the window's small cluster list at the first call after the window has one, together
// with its second pointer lcluster. Once set, the pair is not read from the window again.
TLEKleinCluster& TLEControlCluster::KleinListe() {
    if (!Klein.pFensterKleinCluster && le_.pFensterKleinCluster) {
        Klein.pFensterKleinCluster = le_.pFensterKleinCluster;
        Klein.lcluster = le_.lcluster;
    }
    return Klein;
}

// Closes the connection together with the small display, unless the link is to run in the
// background or the full pane still needs it.
void TLEControlCluster::KleinFensterAus() {
    ILEClusterLink* l = LEClusterLink();
    if (!l || l->Hintergrund || PaneAktiv()) return;
    l->close(false, false, eDCD_Alle);
}

// Does nothing while the window is closing, inactive or not fully set up.
void TLEControlCluster::TimerClusterUeberwachungTimer() {
    if (le_.closeverlangt || !le_.aktiv || !le_.forminitok) return;
    // No work while the keyer is sending. As this returns before erstesTick_ is set, the
    // first-tick work is only postponed, not lost.
    if (le_.showCW)
        if (IKeyerSS* k = LEKeyer(); k && k->Sending()) return;
    // The first tick of the shown entry: the member lists may load, and the automatic start runs,
    // as the entry's start does: not for an entry from the log check's searches or a reduced one.
    if (!erstesTick_) {
        erstesTick_ = true;
        InitMember();
        const bool logcheck =
            le_.eShowLogWas == eShowLogCheckKomfortsuche || le_.eShowLogWas == eShowLogCheckSchnellsuche;
        if (!logcheck && !le_.nuroben) {
            // Must be set before the call: ClusterStartAuto opens nothing without it, and clears
            // it afterwards.
            startclusterbeiformshow = true;
            ClusterStartAuto();
        }
    }
    TimerUeberwachungBrow();
}

void TLEControlCluster::Status(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WMClusterStatus) {
        try {
            StatusBrow(wParam);
        } catch (const Exception&) {
            // A report the pane cannot show keeps the entry running; the next tick repaints.
            ProtokolliereAusnahme(u"TLEControlCluster.Status");
        }
    } else if (msg == WMClusterWin) {
        WinFkt(wParam, lParam);
    }
}

void TLEControlCluster::AktualisiereVonRechts(bool liste, bool karte) {
    if (liste) AktualisiereListeVonRechts();
    if (karte) AktualisiereKarteVonRechts();
}

// True if the split currently lists the cluster among its active modules; without a split it is
// false.
bool TLEControlCluster::PaneAktiv() const {
    TLEControlFAufteilung* a = LEAufteilung(&le_);
    return a && a->In_aktiveModule(efCluster);
}

// Can be called repeatedly, since an existing form is kept. It also runs DoOnCreate, which the
// constructor does not do for a form it makes; for that one DoCreateBrow has to be called.
void TLEControlCluster::InitForm() {
    if (ClusterForm) return;
    ClusterForm = new TLogeingam_ClusterForm(&le_, this);
    ClusterForm->DoOnCreate();
}

void TLEControlCluster::DoCreateBrow() {
    if (!ClusterForm) return;
    ClusterForm->DoOnCreate();
    SetPanelAnimationBrow();
}
void TLEControlCluster::DoOnCreateBrow() { DoCreateBrow(); }

void TLEControlCluster::InitClusterbrowser() {
    if (!ClusterForm || !ClusterForm->Ctrl) return;
    ClusterForm->Ctrl->initClusterBrowser(ClusterForm->BrowCluster);
    // The data set is asked for only after initClusterBrowser has been given the browser. The
    // handler keeps the form's own pointer, so it is valid only as long as that form lives.
    if (TDataSet* ds = ClusterForm->BrowCluster->GetDataSet())
        ds->AfterScroll = [f = ClusterForm](TDataSet*) { f->ClusterBrowOnAfterScroll(); };
}

void TLEControlCluster::InitMember() {
    LEClusterDienste().MemberNichtLaden(false);
}

// Opens all sources only if the link is set to automatic, a start was requested through
// startclusterbeiformshow and nothing is open yet.
void TLEControlCluster::ClusterStartAuto() {
    LETrace(u"TLogeingabe_ClusterCtrl.ClusterStartAuto in");
    if (oSetups) Setups().InitCluster(false, false);
    ILEClusterLink* l = LEClusterLink();
    if (l && l->automatisch && startclusterbeiformshow && !l->isopen(eDCD_Alle)) {
        l->openAutomatisch(eDCD_Alle);
        // Remembered so that ClusterKleinAn does not open the connection again after it has been
        // closed in the meantime.
        warautostart = true;
    }
    // The request is good for one attempt, whether or not something was opened.
    startclusterbeiformshow = false;
    LETrace(u"TLogeingabe_ClusterCtrl.ClusterStartAuto out");
}

// Prepares the small two-line display and, where the link is set to automatic, the connection
// behind it. In the easy layout it changes nothing. The panel and both labels may be null.
void TLEControlCluster::ClusterKleinAn(TPanel* panel, TLabel* zeile1, TLabel* zeile2) {
    LETrace(u"TLogeingabe_ClusterCtrl.ClusterKleinAn in");
    if (Easy(le_)) {
        LETrace(u"TLogeingabe_ClusterCtrl.ClusterKleinAn out");
        return;
    }
    ILEClusterLink* l = LEClusterLink();
    // A function rather than a stored value, because opening the link further down can change the
    // answer.
    const auto offen = [l] { return l && l->isopen(eDCD_Alle); };
    if (!PaneAktiv() && !offen()) altclustertext.clear();
    if (oSetups) Setups().InitCluster(false, false);
    if (l && l->automatisch) {
        // While the window is still being set up, only the request is noted and the opening is
        // left to ClusterStartAuto. Later the link is opened here, unless it is open already or
        // was started automatically before.
        if (!le_.forminitok)
            startclusterbeiformshow = true;
        else if (!offen() && !warautostart)
            l->openAutomatisch(eDCD_Alle);
    }
    // The basic colour for a closed connection; it is replaced below once the link is open.
    if (panel) panel->SetColor(KleinFarbe(RGB(231, 254, 224)));
    if (offen() && oSetups) {
        const ToSetupClusterAnzeige& a = Setups().getCluster()->Anzeige;
        String text;
        TColor farbe = RGB(252, 233, 226);
        // The widest setting wins: all spots, then DX together with alarm, then either one alone.
        // If none is set, text stays empty and the second line keeps its caption.
        if (a.LEKleinAlle) {
            text = u"warte auf Meldungen...";
            farbe = RGB(251, 252, 208);
        } else if (a.LEKleinDX && a.LEKleinAlarm) {
            text = u"warte auf DX+Alarm...";
        } else if (a.LEKleinDX) {
            text = u"warte auf DX-Spots...";
        } else if (a.LEKleinAlarm) {
            text = u"warte auf Alarm-Spots...";
        }
        if (panel) panel->SetColor(KleinFarbe(farbe));
        // Only over the placeholder the entry shows before the first spot.
        const String z1 = zeile1 ? Trim(zeile1->Caption()) : String();
        // The caption is compared in the current language, with and without the dots, since the
        // label may show either. A spot already displayed is thus not overwritten.
        const String ni = Uebersetze(u"nicht initialisiert");
        if (zeile1 && (z1 == ni || z1 == ni + u"...")) {
            zeile1->SetCaption(Uebersetze(u"Cluster auf Empfang..."));
            if (zeile2 && !text.empty()) zeile2->SetCaption(Uebersetze(text));
        }
    }
    LETrace(u"TLogeingabe_ClusterCtrl.ClusterKleinAn out");
}

// Works as a switch for one source: an open one is closed, a closed one is opened.
void TLEControlCluster::Trennen(enumDCD quelle) {
    LETrace(u"TLogeingabe_ClusterCtrl.Trennen in");
    if (ClusterForm) ClusterForm->LichtTag() = 1;
    if (ILEClusterLink* l = LEClusterLink()) {
        if (l->isopen(quelle))
            l->close(false, false, quelle);
        else
            l->open(quelle);
    }
    LETrace(u"TLogeingabe_ClusterCtrl.Trennen out");
}

// Also a switch, but where Trennen opens just the given source, this opens all sources when the
// given one is closed.
void TLEControlCluster::Verbinden(enumDCD quelle) {
    LETrace(u"TLogeingabe_ClusterCtrl.Verbinden in");
    if (ClusterForm) ClusterForm->LichtTag() = 1;
    if (ILEClusterLink* l = LEClusterLink()) {
        if (l->isopen(quelle))
            l->close(false, false, quelle);
        else
            l->open(eDCD_Alle);
    }
    LETrace(u"TLogeingabe_ClusterCtrl.Verbinden out");
}

// Uses the settings dialog of the pane if its controller has a grid; only the general dialog takes
// the page number. The band plan and the cluster settings are read anew afterwards, as the dialog
// may have changed them.
void TLEControlCluster::SetupCluster_alt(Integer seite) {
    if (ClusterForm && ClusterForm->Ctrl && ClusterForm->Ctrl->HatGridCtrl()) {
        ClusterForm->Ctrl->Setup();
    } else {
        LEClusterDienste().ShowClusterSetup(seite, false);
    }
    // With no connection left, spots in the small display would be out of date, so they are
    // removed.
    if (!LEClusterOffen(eDCD_Alle)) LEClusterDienste().LoescheClusterKlein();
    if (ClusterForm) ClusterForm->InitScrollClusterBandplan();
    if (oSetups) Setups().InitCluster(false, false);
}

void TLEControlCluster::UmschaltungZuTopAlarm() {
    // Set to normal first, because the bounds are meant for a window that is neither maximised nor
    // minimised.
    le_.SetWindowState(wsNormal);
    const ToSetupWeitere* w = oSetups ? Setups().getWeitere() : nullptr;
    // A stored width of 0 counts as no saved position, and the form then arranges the window
    // itself. Saved values are converted with the width or height factor before use.
    if (!w || w->topalarmwidth == 0) {
        RealignTopAlarm();
        return;
    }
    le_.SetBounds(le_.Wert2ScreenX(w->topalarmleft, eFontFaktorWidth), le_.Wert2ScreenX(w->topalarmtop, eFontFaktorHeight),
                  le_.Wert2ScreenX(w->topalarmwidth, eFontFaktorWidth),
                  le_.Wert2ScreenX(w->topalarmheight, eFontFaktorHeight));
}

void TLEControlCluster::RealignTopAlarm() {
    if (ClusterForm) ClusterForm->RealignTopAlarm();
}

void TLEControlCluster::ClusterExtern(const String& suffix) {
    LETrace(u"TLEControlCluster.ClusterExtern in");
    TdbProject* p = le_.aktdbProjectLE();
    // Without a project the flag passed on is false; otherwise it is true only if the project
    // returns 1 for the current mode.
    const bool offen = p && p->externclusternichtschliessen(le_.aktlbmode) == 1;
    LEClusterDienste().ZeigeExtern(&le_, offen, suffix);
    LETrace(u"TLEControlCluster.ClusterExtern out");
}

void TLEControlCluster::AktiviereFensterBeiStartBrow() {
    if (ClusterForm && ClusterForm->Ctrl) ClusterForm->Ctrl->AktiviereFensterBeiStart();
}

Word TLEControlCluster::GetKeyNrBrow() const { return ClusterForm ? ClusterForm->GetKeyNr() : Word(0); }

void TLEControlCluster::TimerUeberwachungBrow() {
    if (ClusterForm) ClusterForm->TimerUeberwachung();
}

void TLEControlCluster::StatusBrow(WPARAM code) {
    if (ClusterForm) ClusterForm->Status(code);
}

// Reacts only to messages with w equal to 1, for an active, fully set up window whose pane is
// shown. The source arrives in l as a number counted from 0.
void TLEControlCluster::WinFkt(WPARAM w, LPARAM l) {
    if (le_.closeverlangt || !le_.forminitok || !LEAufteilung(&le_) || w != 1 || !le_.aktiv) return;
    const enumDCD quelle = NrDCD(static_cast<Integer>(l));
    if (!PaneAktiv() || !ClusterForm || !ClusterForm->Ctrl) return;
    ILEClusterListe& c = *ClusterForm->Ctrl;
    // A pane still set to all sources changes to the one that reported; a source chosen earlier is
    // kept.
    if (c.aktgeraet == eDCD_Alle) c.aktgeraet = quelle;
    if (c.AktFenster() == u'M' && ClusterForm->GetKeyNr() == 1) c.ClusterBrowSortClick(7);
}

// --- forwarders

void TLEControlCluster::DoFormCloseOderHide() {
    if (ClusterForm) ClusterForm->DoFormCloseOderHide();
}
void TLEControlCluster::AktiviereFensterBrow(bool aktiv, bool selected, bool mouseover) {
    if (ClusterForm) ClusterForm->AktiviereFenster(aktiv, selected, mouseover);
}
void TLEControlCluster::AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) {
    AktiviereFensterBrow(aktiv, selektiert, mouseover);
}
void TLEControlCluster::SetPanelAnimationBrow() {
    if (ClusterForm) ClusterForm->SetPanelAnimation();
}
void TLEControlCluster::StartPanelAnimationBrow(bool enterleave, bool sofort) {
    if (ClusterForm) ClusterForm->StartPanelAnimation(enterleave, sofort);
}
void TLEControlCluster::InitBeiShow() {
    if (ClusterForm) ClusterForm->InitBeiShow();
}
void TLEControlCluster::InitBrowInClusterInitTimer() {
    if (ClusterForm) ClusterForm->InitInClusterInitTimer();
}
// The rebuild needs a browser that has been set up, hence the test of PBrowser. It passes on the
// manually chosen sort entry, so that choice survives the reset.
void TLEControlCluster::ResetBrowCluster() {
    if (ClusterForm && ClusterForm->BrowCluster && ClusterForm->BrowCluster->PBrowser)
        ClusterForm->BrowCluster->ResetBrow(static_cast<Byte>(ClusterForm->BrowCluster->sortlistitemindexmanuell), 0,
                                            String(), String(), true, false, eBrowRefLetzte);
}
Integer TLEControlCluster::GetBrowCurrent() { return ClusterForm ? ClusterForm->GetCurrent() : 0; }
void TLEControlCluster::AnpassungMenueClusterKarte(Integer modus) {
    if (ClusterForm) ClusterForm->AnpassungMenueClusterKarte(modus);
}
bool TLEControlCluster::GetCheckedMenueClusterKarte(Integer i) const {
    return ClusterForm && ClusterForm->GetCheckedMenueClusterKarte(i);
}
void TLEControlCluster::OnOpenZoomBrow() {
    if (ClusterForm) ClusterForm->OnOpenZoom();
}
void TLEControlCluster::OnCloseZoomBrow() {
    if (ClusterForm) ClusterForm->OnCloseZoom();
}
TPanel* TLEControlCluster::GetPanelOben() const { return ClusterForm ? ClusterForm->panelClusteroben : nullptr; }
TPanel* TLEControlCluster::GetHauptpanel() const {
    return ClusterForm ? ClusterForm->paneluntenrechtscluster : nullptr;
}
TLabel* TLEControlCluster::GetCaption() const { return ClusterForm ? ClusterForm->lClustercaption_ : nullptr; }
TqkBrow* TLEControlCluster::GetBrow() const { return ClusterForm ? ClusterForm->BrowCluster : nullptr; }
TPanel* TLEControlCluster::GetpanelClusterBtnStop() const {
    return ClusterForm ? ClusterForm->panelClusterBtnStop : nullptr;
}
// A pane without its form, or without the lower panel, counts as not animated.
bool TLEControlCluster::AnimationInAction() const {
    return ClusterForm && ClusterForm->panelClusterunten_ && ClusterForm->panelClusterunten_->InAction();
}
void TLEControlCluster::DopopupClusterKarte(Integer x, Integer y) {
    if (ClusterForm && ClusterForm->PopupClusterKarte) ClusterForm->PopupClusterKarte->Popup(x, y);
}
void TLEControlCluster::FarbenBtnClusterBandplan() {
    if (ClusterForm) ClusterForm->FarbenBtnClusterBandplan();
}
void TLEControlCluster::initScrollClusterBandplan() {
    if (ClusterForm) ClusterForm->InitScrollClusterBandplan();
}
void TLEControlCluster::AktualisiereListeVonRechts() {
    if (ClusterForm) ClusterForm->AktualisiereListeBeiRechts();
}
void TLEControlCluster::AktualisiereKarteVonRechts() {
    if (ClusterForm) ClusterForm->AktualisiereKarteBeiRechts();
}
// Besides the form this needs the zoom switch; with it off the call has no effect, even when
// erzwingen is set.
void TLEControlCluster::AnpassungNachZoom(bool erzwingen) {
    if (ClusterForm && KV7Fkt(eKV7FktZoom)) ClusterForm->AnpassungNachZoom(erzwingen);
}
void TLEControlCluster::KorrekturNachDPIWechsel() {
    if (ClusterForm) ClusterForm->KorrekturNachDPIWechsel();
}

// --- take-over

bool TLEControlCluster::UebernahmeKleinCluster(const String& zeile, double& freq, String& call, String& mode) {
    return LEKleinClusterZeile(zeile, freq, call, mode);
}
bool TLEControlCluster::TetherUebernahmeCluster(const String& zeile, double& freq, String& call, String& mode) {
    return LETetherClusterZeile(zeile, freq, call, mode);
}
// The lock is kept in the link, not in this controller, so each pane using the same link sees it.
// Without a link it reads as off, and setting it is lost.
bool TLEControlCluster::ClusterSperre() {
    ILEClusterLink* l = LEClusterLink();
    return l && l->ClusterSperre;
}
void TLEControlCluster::SetClusterSperre(bool v) {
    if (ILEClusterLink* l = LEClusterLink()) l->ClusterSperre = v;
}

// --- the pane in the split

TPanel* TLEControlCluster::Hauptpanel() { return ClusterForm ? ClusterForm->paneluntenrechtscluster : nullptr; }

// Called by the split before it docks the pane, and does its work only once. The order is fixed:
// the form has to exist before its animation and its browser can be set up, as both steps do
// nothing without it.
void TLEControlCluster::VorAndocken() {
    if (ClusterForm) return;
    InitForm();
    SetPanelAnimationBrow();
    InitClusterbrowser();
}

// Null until the form exists, so the caller has to be ready for a pane that cannot take the focus.
TWinControl* TLEControlCluster::FokusControl() { return ClusterForm ? ClusterForm->BrowCluster : nullptr; }
