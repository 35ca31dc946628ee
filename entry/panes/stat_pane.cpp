/*
 * Shows the statistics for whatever the user is working on: the QSO being entered, a row of the
 * log or a DX cluster spot. An update request either starts a half-second timer or goes straight
 * to UpdateLEStatWinPrim, which hands it to the statistics table. The table asks back through
 * GetDaten, and qkStatTabelle_GetDaten then picks the source by the active window and fills one
 * record with the value and caption for the wanted statistic. That record is also kept per entry
 * tab in aktStatRec. CreateLEStatWin must have run before an update, since it makes the table and
 * connects the callback.
 */
#include "entry/panes/stat_pane.h"

#include "core/settings/setups.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/panes/le_statistik_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <exception>

using kv::detail::LEProt;
using kv::detail::LETrace;

namespace {

TLEStatHooks g_hooks;

// The entry's own small panel while the statistics lists have not landed: it asks for the DXCC
// values and shows what it was given.
class TLEStatKlein : public TLEStatTabelle {
public:
    // Panel and label are created with the entry window as owner; this class deletes neither of
    // them.
    TLEStatKlein(TLogEingabeAM& w, TWinControl* parent) {
        panel_ = new TPanel(&w);
        panel_->SetName(u"qkStatTabelle_");
        panel_->SetParent(parent);
        panel_->SetAlign(alClient);
        panel_->SetBevelOuter(bvNone);
        panel_->SetColor(clWhite);
        panel_->SetCaption(String());
        zeile_ = new TLabel(&w);
        zeile_->SetParent(panel_);
        zeile_->SetBounds(8, 8, 400, 20);
        zeile_->SetCaption(String());
    }
    TWinControl* Control() override { return panel_; }
    void Init(enumStatTyp, TdbProject*, enumStatTab, TColor, TColor, bool) override {}
    void SetColor(TColor, TColor, TColor) override {}
    void EinstellungenAusblenden() override {}
    // The reference and its type are not passed on: the request goes out with a fresh record, so
    // the source is chosen from the active window. Nothing is shown until GetDaten has been set.
    void UpdateLEStatWin(bool neueinlesen, Integer, enumAktStatDBRefTyp, bool) override {
        if (!GetDaten) return;
        TaktStatRec r;
        GetDaten(stDXCC, r, neueinlesen);
        zeile_->SetCaption(r.caption);
    }
    // One line without pages and without animation.
    void Animation(bool, bool) override {}
    String getactivepagename() override { return String(); }
    void setactivepagename(const String&) override {}
    void StatTab2ActivePage() override {}
    void SpeichereStatTab() override {}
    void SeteTyp(enumStatTab) override {}
    void setDatenManuell(const TaktStatRec&) override {}
    void ReinitTabs() override {}
    void SetzeErlaubt(const String&, const String&) override {}
    Integer panelwidth() override { return 0; }
    Integer panelheight() override { return 0; }

private:
    TPanel* panel_ = nullptr;
    TLabel* zeile_ = nullptr;
};

// JW has a fixed name and is answered before the prefix table is needed. For other values an empty
// result means no value, no prefix table or no match; FindeDXCC reports a match with 0.
String Land(const String& dxcc) {
    if (dxcc == u"JW") return u"Svalboard / Bear Isl.";
    if (dxcc.empty() || !oPrefix) return String();
    TdbPrefix p(ePrefix);
    return p.FindeDXCC(dxcc, true) == 0 ? p.Country() : String();
}

// With "JW" and its name from Land this gives "JW (Svalboard / Bear Isl.)"; without a name the
// bare value is left, with no empty brackets.
String MitName(const String& wert, const String& name) { return name.empty() ? wert : wert + u" (" + name + u")"; }

}  // namespace

TLEStatHooks& LEStatHooks() { return g_hooks; }

// Null when the window has no pane layout or when the pane found under efStat is not of this type,
// so callers must check the result.
TLEControlStat* LEControlStat(TLogEingabeAM* w) {
    TLEControlFAufteilung* a = LEAufteilung(w);
    return a ? dynamic_cast<TLEControlStat*>(a->Teilfenster(efStat)) : nullptr;
}

TLEControlStat::TLEControlStat(TLogEingabeAM& w, TLEControlFAufteilung& a) : w_(w), a_(a) {
    paneluntenrechtsstat = new TPanel(&w);
    paneluntenrechtsstat->SetName(u"paneluntenrechtsstat");
    paneluntenrechtsstat->SetParent(a.container);
    paneluntenrechtsstat->SetAlign(alClient);
    paneluntenrechtsstat->SetBevelOuter(bvLowered);
    paneluntenrechtsstat->SetCaption(String());
    panelStatoben = new TqkPaintPanel(&w);
    panelStatoben->SetName(u"panelStatoben");
    panelStatoben->SetParent(paneluntenrechtsstat);
    panelStatoben->SetAlign(alTop);
    panelStatoben->SetBevelOuter(bvNone);
    panelStatoben->SetCaption(String());
    panelStatoben->SetHeight(w.Wert2ScreenX(22, eFontFaktorHeight));
    panelstatobentrenner = new TPanel(&w);
    panelstatobentrenner->SetName(u"panelstatobentrenner");
    panelstatobentrenner->SetParent(paneluntenrechtsstat);
    panelstatobentrenner->SetAlign(alTop);
    // Panels aligned to the top are stacked by their Top value; starting just below the bar keeps
    // the separator under it.
    panelstatobentrenner->SetTop(panelStatoben->Height() + 1);
    panelstatobentrenner->SetBevelOuter(bvNone);
    panelstatobentrenner->SetCaption(String());
    panelstatobentrenner->SetHeight(1);
    auto* menue = new TButton(&w);
    menue->TComponent::SetName(String(u"btnStatOben3strich"));
    menue->SetParent(panelStatoben);
    menue->SetAlign(alLeft);
    menue->SetWidth(w.Wert2ScreenX(22, eFontFaktorWidth));
    menue->SetCaption(u"\u2261");
    menue->OnClick = [this, menue](TObject*) {
        if (TPopupMenu* m = a_.PopUp3strichMenue(efStat)) {
            // The lower left corner of the button in screen coordinates, so the menu drops down
            // beneath it.
            const TPoint p = menue->ClientToScreen(TPoint{0, menue->Height()});
            m->Popup(p.X, p.Y);
        }
    };
    lStatcaption_ = new TLabel(&w);
    lStatcaption_->SetName(u"lStatcaption_");
    lStatcaption_->SetParent(panelStatoben);
    lStatcaption_->SetBounds(menue->Width() + w.Wert2ScreenX(6, eFontFaktorWidth), w.Wert2ScreenX(3, eFontFaktorHeight),
                             w.Wert2ScreenX(200, eFontFaktorWidth), w.Wert2ScreenX(16, eFontFaktorHeight));
    lStatcaption_->SetCaption(Uebersetze(u"Statistik (QSO)"));
    btnStatObenschliessen = new TqkBitBtn(&w);
    btnStatObenschliessen->TComponent::SetName(String(u"btnStatObenschliessen"));
    btnStatObenschliessen->SetParent(panelStatoben);
    btnStatObenschliessen->SetCaption(u"x");
    LogeingamFkt().DoLayoutPanelOben(&w, panelStatoben, 0, efStat);
    LogeingamFkt().DoLayoutPanelOben(&w, panelStatoben, 1, efStat);
    timerUpdateLEStatWin_ = new TTimer(&w);
    // The timer stays off until an update is requested.
    timerUpdateLEStatWin_->SetEnabled(false);
    timerUpdateLEStatWin_->SetInterval(500);
    timerUpdateLEStatWin_->OnTimer = [this](TObject*) { timerUpdateLEStatWinTimer(); };
    // Comes last: the table is placed in paneluntenrechtsstat, and its data callback writes to
    // lStatcaption_, so both must exist by now.
    CreateLEStatWin();
}

// The timer belongs to the window and can outlive this object, while its handler holds this; it
// must not tick any more.
TLEControlStat::~TLEControlStat() {
    if (timerUpdateLEStatWin_) timerUpdateLEStatWin_->SetEnabled(false);
}

// Can be called repeatedly: the table is made once, but its settings and the callback are set anew
// each time. ReinitLEStatWin relies on this to take over a changed logbook or changed log
// defaults.
void TLEControlStat::CreateLEStatWin() {
    if (!qkStatTabelle_) {
        qkStatTabelle_ = LEStatistik().Erzeuge(w_, paneluntenrechtsstat);
        // The role may return no table; the small panel then takes its place, so qkStatTabelle_ is
        // set from here on.
        if (!qkStatTabelle_) qkStatTabelle_ = std::make_unique<TLEStatKlein>(w_, paneluntenrechtsstat);
    }
    TdbProject* p = w_.aktdbProjectLE();
    const bool ausblenden = p && p->neuRecProject().LogVorgabe.btnnausblenden;
    qkStatTabelle_->Init(stNone, p, eStatTabLE, paneluntenrechtsstat->Color(), clSilver, !ausblenden);
    if (oSetups && Setups().KV7Fkt(eKV7FktRechts)) qkStatTabelle_->EinstellungenAusblenden();
    qkStatTabelle_->GetDaten = [this](enumStatTyp e, TaktStatRec& r, bool f) { qkStatTabelle_GetDaten(e, r, f); };
}

void TLEControlStat::ReinitLEStatWin() {
    if (!qkStatTabelle_) return;
    CreateLEStatWin();
    // Switching off and on starts the 500 ms afresh. The tick uses the values left by the last
    // UpdateLEStatWinTimer.
    timerUpdateLEStatWin_->SetEnabled(false);
    timerUpdateLEStatWin_->SetEnabled(true);
}

// Delays the update when forced or when the delay setting is on, otherwise updates at once. Each
// delayed request restarts the timer, so a quick series, such as moving through rows, leads to one
// update with the last reference.
void TLEControlStat::UpdateLEStatWinTimer(bool erzwingen, bool neueinlesen, Integer ref,
                                          enumAktStatDBRefTyp reftyp) {
    if (erzwingen || (oSetups && Setups().getAnimation()->LEVerzoegerung)) {
        timerUpdateLEStatWin_->SetEnabled(false);
        timerUpdateLEStatWin_->SetTag(ref);
        timerupdateLEStatWinRef = ref;
        if (neueinlesen) timerupdateLEStatWinNeueinlesen = true;  // a pending read-anew is never lost
        timerupdateLEStatWinDBReftyp = reftyp;
        // A new request gets its full number of attempts, whatever the previous one used up.
        Fehlversuche = 0;
        timerUpdateLEStatWin_->SetEnabled(true);
        return;
    }
    UpdateLEStatWinPrim(neueinlesen, ref, eAktStatLog);
}

void TLEControlStat::timerUpdateLEStatWinTimer() {
    // A closing or inactive window drops the update. The wish to read anew is not cleared here, so
    // it still applies to the next delayed request.
    if (w_.closeverlangt || !w_.aktiv) {
        timerUpdateLEStatWin_->SetEnabled(false);
        return;
    }
    try {
        UpdateLEStatWinPrim(timerupdateLEStatWinNeueinlesen, timerupdateLEStatWinRef, timerupdateLEStatWinDBReftyp);
        // An exception skips this line, so the flag stays set for the next tick.
        timerupdateLEStatWinNeueinlesen = false;
        timerUpdateLEStatWin_->SetEnabled(false);
        Fehlversuche = 0;
    } catch (const std::exception&) {
        // Tried again on the next ticks, at most three times; then the next request starts anew.
        ProtokolliereAusnahme(u"TLEControlStat.timerUpdateLEStatWin");
        if (++Fehlversuche >= 3) {
            timerUpdateLEStatWin_->SetEnabled(false);
            Fehlversuche = 0;
        }
    }
}

void TLEControlStat::UpdateLEStatWinPrim(bool neueinlesen, Integer ref, enumAktStatDBRefTyp reftyp) {
    if (!w_.aktiv || !a_.In_aktiveModule(efStat) || !qkStatTabelle_) return;
    // Asking twice in a row for row 57 updates once. Reference 0 is exempt, because the values
    // behind it can change without the number changing. -1 reaches the table as 0 but is
    // remembered as -1, so a direct repeat of it is skipped.
    if (ref != 0 && ref == altUpdateStatRef) return;
    altUpdateStatRef = ref;
    LETrace(u"TLEControlStat.UpdateLEStatWin in");
    qkStatTabelle_->UpdateLEStatWin(neueinlesen, ref == -1 ? 0 : ref, reftyp, true);
    LETrace(u"TLEControlStat.UpdateLEStatWin out");
}

// The hook decides if it is set. Otherwise the focused control does, and a focus outside the known
// panes counts as the entry.
enumLEFenster TLEControlStat::AktivesFenster() {
    if (g_hooks.AktivesFenster) return g_hooks.AktivesFenster(w_);
    const enumLEFenster f = a_.FensterVon(w_.LEActiveControl());
    return f == efNone ? efEingabe : f;
}

// Builds the record in three steps: the entry's values as a base, then those of the log row or
// spot over them, then statname and caption for statistic e. The caller's rec supplies the
// reference on the way in and is overwritten at the very end.
void TLEControlStat::qkStatTabelle_GetDaten(enumStatTyp e, TaktStatRec& rec, bool) {
    // The tab index is used unchecked, so it must lie within aktStatRec.
    TaktStatRec& r = aktStatRec[static_cast<size_t>(w_.TabIndex())];
    // Taken out before the record is rebuilt and put back at the end, so the caller's reference
    // survives.
    const Integer dbref = rec.dbref_;
    const enumAktStatDBRefTyp dbtyp = rec.dbRefTyp;
    r = TaktStatRec{};
    // Takes the field reader as a parameter, so that the entry and a log row share one mapping
    // from field numbers. An empty band or mode becomes character 0.
    auto ausQSO = [&r](const std::function<String(Integer)>& feld) {
        const String band = feld(15), mcode = feld(14);
        r.bandcode = band.empty() ? Char(0) : band[0];
        r.modecode = mcode.empty() ? Char(0) : mcode[0];
        r.mode = feld(16);
        r.dxcc = feld(3);
        r.ledok = feld(7);
        r.leldk = feld(69);
        r.lewae = feld(11);
        r.lecqz = feld(4);
        r.leiota = feld(10);
        r.lestate = feld(8);
        r.leituz = feld(21);
        r.lecountyn = feld(9);
        r.lespecial = feld(38);
        // The ten log fields lie in two ranges: 60 to 65 go to places 0 to 5, and 75 to 78 to
        // places 6 to 9. The stLog cases below count on this order.
        for (int i = 0; i < 6; ++i) r.lel[static_cast<size_t>(i)] = feld(60 + i);
        for (int i = 0; i < 4; ++i) r.lel[static_cast<size_t>(6 + i)] = feld(75 + i);
        // "JO62QM" becomes "JO62"; a shorter or empty locator stays as it is.
        r.leloc4 = feld(6).substr(0, 4);
        r.lecall = feld(2);
        r.countykey = feld(50);
    };
    // These values stay in place when no log row or spot is found below.
    ausQSO([this](Integer n) { return w_.LEGet(n); });
    r.projectFest = w_.aktdbProjectLE();
    auto setzeCaption = [this](const char16_t* text) {
        const String t = Uebersetze(text);
        // Sets the label only when the text differs, as this runs on each data request.
        if (lStatcaption_->Caption() != t) lStatcaption_->SetCaption(t);
    };
    const enumLEFenster aktiv = AktivesFenster();
    enumStatTab tab = eStatTabLE;
    bool cluster = aktiv == efCluster;
    // The cluster also counts as the source while the entry is active but has neither call nor
    // locator, provided that both panes are in use, the cluster is open and the start timer
    // carries tag 1. As soon as a call is typed, the entry's own values are shown again.
    if (!cluster && a_.In_aktiveModule(efStat) && a_.In_aktiveModule(efCluster) && aktiv == efEingabe &&
        w_.LEGet(2).empty() && w_.LEGet(6).empty() && DXCluster().IstOffen() &&
        w_.timerstart && w_.timerstart->Tag() == 1)
        cluster = true;
    TLEStatSpot spot;
    bool spotDa = false;
    if (aktiv == efLog) {
        setzeCaption(u"Statistik (Log)");
        // A reference passed in counts only if it is positive and of the log type; otherwise the
        // hook names the row, and without a hook there is none.
        const Integer ref = dbref > 0 && dbtyp == eAktStatLog ? dbref : (g_hooks.LogZeile ? g_hooks.LogZeile(w_) : 0);
        if (ref > 0 && r.projectFest) {
            TdbQSO q(&r.projectFest->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            if (q.FindByRef(ref)) ausQSO([&q](Integer n) { return q.LbGet(n); });
        }
    } else if (cluster) {
        setzeCaption(u"Statistik (DXCluster)");
        // A reference of another type is a number from another list, so Spot gets 0 instead.
        const Integer ref = dbref < 1 || dbtyp != eAktStatCluster ? 0 : dbref;
        spotDa = LEClusterDienste().Spot(w_, ref, spot);
        if (spotDa) {
            r.lecall = spot.call;
            r.bandcode = spot.bandcode;
            r.modecode = spot.modecode;
            r.mode = oModi ? Modi().GetModeCode2string(spot.modecode, u"") : String();
            r.dxcc = spot.dxcc;
            r.leiota = spot.iota;
            r.leloc4 = spot.loc.substr(0, 4);
            LEProt(u"LE Stat " + r.lecall + u"/" + String(1, r.bandcode) + u"/" + String(1, r.modecode));
            // The spot does not supply these three values, so they are looked up by its DXCC, and
            // just the one asked for. Without a match the value is emptied; otherwise the entry's
            // zone would appear as the spot's.
            if (oPrefix && (e == stCQ || e == stITU || e == stWAE)) {
                TdbPrefix p(ePrefix);
                const bool da = !r.dxcc.empty() && p.FindeDXCC(r.dxcc, true) == 0;
                if (e == stCQ) r.lecqz = da ? p.WAZ() : String();
                if (e == stITU) r.leituz = da ? p.ITU() : String();
                if (e == stWAE) r.lewae = da ? p.WAE() : String();
                // Gives the statistic a value even where there is no WAE entry; the caption then
                // reads "- (country)".
                if (e == stWAE && r.lewae.empty()) r.lewae = u"-";
            }
        }
        tab = eStatTabLECluster;
    } else {
        setzeCaption(u"Statistik (QSO)");
    }
    (void)tab;
    r.stattyp = e;
    // Each case sets statname, the value to count by. Cases with nothing to add leave the caption
    // empty, and it is filled from statname after the switch.
    switch (e) {
    case stDXCC:
        r.statname = r.dxcc;
        r.caption = MitName(r.dxcc, Land(r.dxcc));
        break;
    case stDOK: r.statname = r.ledok; break;
    case stCounty:
        r.statname = r.countykey;
        r.caption = r.lecountyn;
        break;
    case stState: {
        r.statname = r.lestate;
        String name;
        // An empty value needs no table lookup; an unknown one keeps an empty name, so MitName
        // shows the bare value.
        if (!r.lestate.empty()) {
            TdbUSStateCounty s(eUSState, eTreiberSQLite);
            if (s.FindeState(r.lestate)) name = s.Name();
        }
        r.caption = MitName(r.lestate, name);
        break;
    }
    case stIOTA: {
        r.statname = r.leiota;
        String name;
        if (!r.leiota.empty()) {
            TdbIOTA i(eIOTAStd, eTreiberSQLite, eDBFlushNein);
            if (i.FindeNr(r.leiota)) name = i.Name();
        }
        r.caption = MitName(r.leiota, name);
        break;
    }
    case stLoc4: r.statname = r.leloc4; break;
    case stCQ: r.statname = r.lecqz; break;
    case stWAE:
        r.statname = r.lewae;
        r.caption = MitName(r.lewae, Land(r.dxcc));
        break;
    case stSpecial: r.statname = r.lespecial; break;
    case stLDK: r.statname = r.leldk; break;
    case stITU: r.statname = r.leituz; break;
    case stLog1: case stLog2: case stLog3: case stLog4: case stLog5: case stLog6:
        // stLog1 to stLog6 must be consecutive in the enumeration: stLog3 gives place 2.
        r.statname = r.lel[static_cast<size_t>(e - stLog1)];
        break;
    case stLog7: case stLog8: case stLog9: case stLog10:
        // The second run starts at place 6, so stLog7 gives 6 and stLog10 gives 9. The two runs
        // need not adjoin in the enumeration.
        r.statname = r.lel[static_cast<size_t>(6 + e - stLog7)];
        break;
    case stCall:
        r.statname = r.lecall;
        // A spot's call is followed by its DXCC and country, for instance "(JW, Svalboard / Bear
        // Isl.)"; for the entry or the log the call stands alone.
        if (cluster && spotDa) r.caption = r.lecall + u" (" + r.dxcc + u", " + Land(r.dxcc) + u")";
        break;
    default: break;
    }
    if (r.caption.empty()) r.caption = r.statname;
    r.dbref_ = dbref;
    r.dbRefTyp = dbtyp;
    rec = r;
}

// The maximise button always gets its animation. Entering otherwise does nothing if the log
// defaults hide the buttons without showing them on entry; with no logbook both switches are 0 and
// the animation runs.
void TLEControlStat::AnimationEnter(bool vonMaxButton) {
    if (!qkStatTabelle_) return;
    if (vonMaxButton) {
        qkStatTabelle_->Animation(true, false);
        return;
    }
    TdbProject* p = w_.aktdbProjectLE();
    const TLogVorgabe lv = p ? p->neuRecProject().LogVorgabe : TLogVorgabe{};
    if (!lv.btneinblenden && lv.btnnausblenden) return;
    qkStatTabelle_->Animation(false, false);
}

void TLEControlStat::AnimationLeave() {
    if (qkStatTabelle_) qkStatTabelle_->Animation(false, true);
}

void TLEControlStat::ZeigeStatistik() {
    // Waits for the form to be set up and the start timer to have finished; until then the call is
    // silently ignored.
    if (!w_.forminitok || (w_.timerstart && w_.timerstart->Enabled())) return;
    if (!w_.Felder.ecall || w_.Felder.ecall->Text().empty()) {
        Messages().qkAchtung(Uebersetze(u"Statistik nicht aufrufbar"), Uebersetze(u"Kein QSO-Eintrag im Eingabefenster."));
        return;
    }
    // Runs before the copy, so that whatever it puts into the entry's record is copied too.
    w_.EditorInQSO();
    TdbQSO* temp = w_.aktdbQSOLETemp();
    if (temp && w_.aktdbQSOLEHaupt()) {
        // The statistics table receives the temporary record, not the one being edited.
        temp->CopyFrom(w_.aktdbQSOLEHaupt(), eDBcopyPrim, false, String(), false);
        LELogListe().ZeigeStatistikTabelle(*temp, w_.aktdbProjectLE(), aktstattyp);
    }
}

void TLEControlStat::Activate() {
    // A hidden or disabled control cannot take the focus, so it is asked first.
    if (qkStatTabelle_ && qkStatTabelle_->Control() && qkStatTabelle_->Control()->CanFocus())
        qkStatTabelle_->Control()->SetFocus();
}

TWinControl* TLEControlStat::FokusControl() { return qkStatTabelle_ ? qkStatTabelle_->Control() : nullptr; }

void TLEControlStat::NachAndocken(enumLEFensterPos) {
    const bool kv2 = LayoutObjekt().Farbschema() == eFarbschemaKV2;
    panelStatoben->SetVisible(!kv2);
    if (panelStatoben->Visible() && panelstatobentrenner->Visible()) {
        const Integer alt = panelstatobentrenner->Height();
        panelstatobentrenner->SetHeight(w_.Wert2ScreenX(3, eFontFaktorHeight));
        // The bar grows by as much as the separator does. Unscaled, the separator goes from 1 to 3
        // and the bar from 22 to 24; docking again gives 3 + 24 - 3 = 24, so the height does not
        // creep up.
        panelStatoben->SetHeight(w_.Wert2ScreenX(3, eFontFaktorHeight) + panelStatoben->Height() - alt);
    }
    // Forced, so the update comes by timer after docking whatever the delay setting; reference 0
    // gets past the check for a repeated row.
    UpdateLEStatWinTimer(true, false, 0, eAktStatNone);
}

TControl* TLEControlStat::PanelOben() { return panelStatoben; }
