/*
 * Runs a QSO entry window from its first build to its close: the controls are made once, the
 * fields are exchanged with a record, and that record is stored together with call data, counters
 * and online log. State per tab lies in tabs_, and the active page decides which record LEGet and
 * LESet reach. EditorInQSO carries the fields into the record and QSOinEditor carries it back, so
 * code that changes the record from a handler calls the first before and the second after.
 * Construction runs InitMitDaten and then DoFormCreateKV7; the show arms timers that finish the
 * start, and PreEingabe sets up each QSO. Refreshes are put off through timers, whose handlers
 * test closeverlangt or aktiv before they touch the window.
 */
#include "entry/window/logeingabe.h"
#include "storage/db_treiber.h"
#include "mainwin/window/online_rollen.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/le_referenzdaten_rolle.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/le_anzeige.h"
#include "entry/window/le_anzeige_hooks.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_webdienste_hooks.h"
#include "entry/window/le_threads.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/modul_le.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/haupt_modul.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/neuigkeiten.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "platform/rtl/textconv.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/protocol_service.h"
#include "ui/menus/kalkloc.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

namespace {

// Posted to the main window by btnLEEnde_Click when this window's content is shown inside it. The
// number is an agreement with the receiver, so it cannot be changed on this side alone.
constexpr UINT WMHideall = WM_APP + 402;

// The logbook as the settings see it (own call, own locator of the entry defaults).
class TLESetupProjekt : public ISetupProjekt {
public:
    // Borrows the logbook and does not own it; the view is made on the stack for a single question
    // about the own call. A null logbook is allowed and gives empty texts and 0.
    explicit TLESetupProjekt(TdbProject* p) : p_(p) {}
    String abweichendesRufzeichen() const override { return p_ ? p_->abweichendesRufzeichen() : String(); }
    // A fixed 0 and not the logbook's own mode, unlike the other answers. The code here passes the
    // view to GetGlobCall alone, so take care before using it where the layout mode matters.
    Byte aktlbmode() const override { return 0; }
    Integer autore() const override { return p_ ? p_->autore() : 0; }
    String VorgabeEigLoc() const override {
        return p_ ? Trim(AnsiToString(p_->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi())) : String();
    }

private:
    TdbProject* p_;
};

// Seconds are dropped here, so a time that goes through this helper into the record ends on a full
// minute.
String Zeit(Integer t) { return Dates().TimeToTimeString(t, u"hh:mm"); }

// A date of the record: "yyyy-mm-dd", or the record's own "dd.mm.yyyy"; BadDate when neither.
Integer LeseDatum(const String& s) {
    const String t = Trim(s);
    if (t.empty()) return BadDate;
    // The form the window itself writes is tried first, and the dotted form is read when that
    // gives BadDate. "2024-03-05" succeeds at once, "05.03.2024" with the second try.
    Integer d = Dates().DateStringToDate(t, u"yyyy-mm-dd");
    if (d == BadDate) d = Dates().DateStringToDate(t, u"dd.mm.yyyy");
    return d;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. `alt` must not be empty: an empty text is found at every position and the
// loop would not end.
String Ersetze(String s, const String& alt, const String& neu) {
    for (size_t p = s.find(alt); p != String::npos; p = s.find(alt, p + neu.size())) s.replace(p, alt.size(), neu);
    return s;
}

// "/M", "/MM" or "/P" ends the call: the first occurrence is at the end.
bool MobilCall(const String& call) {
    // "X1Y/P" has the mark at 3, and 3 + 2 is its size 5, so it counts. "X1Y/MM" fails for "/M" (3
    // + 2 is not 6) and is caught by "/MM" (3 + 3 = 6), which is why both are listed.
    for (const char16_t* e : {u"/M", u"/MM", u"/P"}) {
        const size_t p = call.find(e);
        if (p != String::npos && p + std::char_traits<char16_t>::length(e) == call.size()) return true;
    }
    return false;
}

// Without the prefix object the call is merely trimmed. A call with a suffix then counts as its
// own base call, and look-ups and comparisons made with it treat it as a separate station.
String BasisCall(const String& call) {
    return oPrefix ? Trim(Prefix().CallAusCall(Trim(call))) : Trim(call);
}

// A frequency text as the record stores it: decimal comma, at most 7 decimals, and the decimals
// cut (not rounded) to `nachkomma` when that is not 0. Empty for no number or 0.
String FrequenzText(const String& eingabe, Byte nachkomma) {
    String t = Trim(eingabe);
    // Both decimal marks are accepted from the user. The number is parsed with a point and turned
    // back to the comma of the record further down.
    for (auto& c : t)
        if (c == u',') c = u'.';
    if (t.empty()) return {};
    size_t ende = 0;
    double f = 0;
    try {
        f = std::stod(StringToUtf8(t), &ende);
    } catch (const std::exception&) {
        return {};  // not a number: no frequency
    }
    // `ende` catches text behind the number, so "14.2x" is no frequency. The form !(f > 0) also
    // turns away a NaN, and isfinite an infinity, both of which stod accepts as words.
    if (ende != t.size() || !(f > 0) || !std::isfinite(f)) return {};
    String s = Strings().Double2Str(f);
    for (auto& c : s)
        if (c == u'.') c = u',';
    const size_t komma = s.find(u',');
    // With nachkomma 3, "14,07456" has its comma at 2 and 5 decimals, so it is cut to 2 + 1 + 3 =
    // 6 characters: "14,074". Shorter texts are not filled up with zeros.
    if (komma != String::npos && nachkomma != 0 && s.size() - komma - 1 > nachkomma) s.resize(komma + 1 + nachkomma);
    return s;
}

// Whole number with the thousands separator of the settings' number format.
String MitTausendern(Integer n) {
    String s = IntToStr(n < 0 ? -n : n);
    const Char t = Strings().TausenderTrenner();
    // Works from the right in steps of three: "1234567" takes a separator at 4 and then at 1. The
    // minus sign is added after the grouping, so it is not counted as a digit.
    for (Integer i = Integer(s.size()) - 3; i > 0; i -= 3) s.insert(size_t(i), 1, t);
    return n < 0 ? u"-" + s : s;
}

// Tells QSOinEditor which frequencies to show as an empty field. Empty text counts as zero, and
// text behind the number is not looked at, so "0 abc" is zero here, whereas FrequenzText would
// refuse it.
bool IstNull(const String& s) {
    String t = Trim(s);
    for (auto& c : t)
        if (c == u',') c = u'.';
    try {
        return t.empty() || std::stod(StringToUtf8(t)) == 0;
    } catch (const std::exception&) {
        return false;  // text that is no number shows as it stands
    }
}

// Whether a shown page is the address (hint) of one of the menu's items, sub-items included.
bool IstFavorit(const TMenuItem& m, const String& adresse) {
    // Goes down into each item's sub-items. An item without a hint matches nothing itself, but the
    // items below it are still searched.
    for (Integer i = 0; i < m.Count(); ++i) {
        const TMenuItem* e = m.Items(i);
        if ((!e->Hint().empty() && e->Hint() == adresse) || IstFavorit(*e, adresse)) return true;
    }
    return false;
}
// A missing menu or an empty address is no favourite. PreEingabe relies on this: a pane that shows
// nothing yet is free to take the start page.
bool IstFavorit(TPopupMenu* menu, const String& adresse) { return menu && !adresse.empty() && IstFavorit(menu->Items(), adresse); }

}  // namespace

// ------------------------------------------------------------------------------------------------
// creation

TLogEingabeAM::TLogEingabeAM(TComponent* AOwner, TComponent* Aufrufform, enumShowLogWas eShowLogWas_,
                             enumLEmode _ewie, bool _nuroben, TdbProject* dbProjectLE, bool QSOvonExterneADIF_,
                             bool startpreload)
    : TqkForm(AOwner, false) {
    SeitenbildArt = eSeitenbildFensterLE;
    SetName(u"LogEingabeAM");
    // The logbook's special presets (with the automatic date and time of the standard one).
    if (KV7Fkt(eKV7FktSpeed) && LEZusatzHooks().InitialisiereSpezialLogVorgaben)
        LEZusatzHooks().InitialisiereSpezialLogVorgaben(dbProjectLE);
    // The own locator of the active logbook's defaults follows the settings.
    if (oProjecte && oSetups) {
        if (TdbProject* akt = Projecte().getAktProject()) {
            TLogVorgabe& lv = akt->neuRecProject().LogVorgabe;
            // The settings' locator is cut to six characters before it is compared and stored, so
            // "JN48AA55" enters the defaults as "JN48AA".
            const String eig = Setups().getEigDaten()->EigLoc.substr(0, 6);
            String am = Trim(AnsiToString(lv.L_.amEigLoc.Ansi()));
            bool aendern = false;
            // An empty default is filled without a question. A different one is asked about,
            // provided the settings hold a locator at all and this logbook has not been asked
            // before.
            if (am.empty() && !eig.empty()) {
                lv.L_.amEigLoc = StringToAnsi(eig);
                am = eig;
                aendern = true;
            } else if (am != eig && !eig.empty() && lv.nabfrageLoc == 0) {
                // A "no" is kept as 255 in nabfrageLoc, so the question does not return for this
                // logbook. A "yes" makes both locators equal, which ends the question as well.
                // Either way aendern is set, because either answer has to be stored.
                if (Messages().qkJaNeinFrage(Uebersetze(u"Eigener Locator"), String(),
                                             Uebersetze(u"In den Programm-Optionen ist ein anderer Locator angegeben als in der "
                                                        u"Logvorgabe. Soll das Log den Locator aus den Programmoptionen erhalten?") +
                                                 u" (" + eig + u")",
                                             true))
                    lv.L_.amEigLoc = StringToAnsi(eig);
                else
                    lv.nabfrageLoc = 255;
                aendern = true;
            }
            if (aendern) akt->Change(eDBChangeStd, u"LE Init");
        }
    }
    // InitMitDaten comes first because the build reads what it sets: the main logbook, the mode of
    // the first tab, the reduced form and the kind of log.
    InitMitDaten(Aufrufform, eShowLogWas_, _ewie, _nuroben, dbProjectLE, QSOvonExterneADIF_, startpreload);
    DoFormCreateKV7(true, false);
    InitForm();
}

TLogEingabeAM::~TLogEingabeAM() {
    LEZusatzTrace(u"TLogEingabeAM.FormDestroy in", 1);
    zerstoert_ = true;
    // gebaut_ is set right after BaueFenster. Before that the window has no choice lists, and
    // saving them would be without a basis.
    if (gebaut_) SpeichereAuswahllisten();
    // The main window owns the shared window and may free it first: the module forgets it.
    if (oKVModulLEFkt && oKVModulLEFkt->kvlogeingabeam == this) oKVModulLEFkt->kvlogeingabeam = nullptr;
    // The timers stop before any part is freed, since their handlers reach into the log pane, the
    // layout object and the tab records that go away below.
    StoppeAlleTimer(this);
    if (LEControlLog) {
        // The pane's list works on the tabs' table objects: it goes first.
        LEControlLog->PreDestroy();
        LEControlLog.reset();
    }
    for (TLETab& t : tabs_) {
        t.dbQSOLE.reset();
        t.dbQSOLETemp.reset();
        t.dbQSOLEBehalten.reset();
        t.dbQSOLEOrig.reset();
        t.dbQSOLEDip.reset();
        t.dbCallCB.reset();
        t.dbCallHG.reset();
        t.dbCallNotiz.reset();
        t.eigenesLog.reset();
    }
    FreigabeTeile();
    LEDXFlagge_.reset();
    dbDXFlagge.reset();
    dbStation.reset();
    LEControlRechtsCtrl.reset();
    KalklocCtrl.reset();
    rechtsFenster_.reset();
    // The calling window comes back, unless it was a log search or the main window keeps it hidden.
    // A caller freed before this window is no longer among the screen's forms.
    bool vonFormLebt = false;
    // VonForm may point to a form that is already freed. It is therefore just compared with the
    // screen's forms as an address and dereferenced after it has been found among them.
    for (Integer i = 0; VonForm && Screen && i < Screen->FormCount(); ++i) vonFormLebt |= Screen->Forms(i) == VonForm;
    if (vonFormLebt && !(VonForm->ComponentState() & csDestroying) && !nuroben && eShowLogWas != eShowLogCheckKomfortsuche &&
        eShowLogWas != eShowLogCheckSchnellsuche &&
        !(oProgrammFkt && oProgrammFkt->vonformunsichtbarlassen))
        VonForm->Show();
    // A window procedure goes back only where an old one was noted, so a window whose build
    // stopped before that point leaves both as they are.
    if (OldWindowProc) WindowProc = OldWindowProc;
    if (pControlweiterekv4 && pControlweiterekv4AltWndProc) pControlweiterekv4->WindowProc = pControlweiterekv4AltWndProc;
    LEZusatzTrace(u"TLogEingabeAM.FormDestroy out", 2);
}

// Sets the state the build and the show start from. It can run again on a window that is already
// built: the logbook, the mode and the caller are then renewed, while the kind of log chosen at
// the first build stays.
void TLogEingabeAM::InitMitDaten(TComponent* Aufrufform, enumShowLogWas eShowLogWas_, enumLEmode _ewie, bool _nuroben,
                                 TdbProject* dbProjectLE, bool QSOvonExterneADIF_, bool startpreload) {
    CloseMitSpeichern = false;
    // A window that was closed before still has this flag set, and with it the timer handlers
    // would return at once. It has to be cleared before the window is used again.
    closeverlangt = false;
    StartPreload = startpreload;
    QSOvonExterneADIF = QSOvonExterneADIF_;
    if (!dbProjectLE && oProjecte) dbProjectLE = Projecte().getAktProject();
    // QSO records are made on a logbook's view (neuesQSO), so they cannot be carried over to
    // another logbook and are made anew on next access. The tabs' call records do not depend on a
    // logbook and stay.
    if (dbProjectLE != dbProjectHaupt_) {
        // Another logbook: the tabs' objects belong to the old one.
        for (TLETab& t : tabs_) {
            t.dbQSOLE.reset();
            t.dbQSOLETemp.reset();
            t.dbQSOLEBehalten.reset();
            t.dbQSOLEOrig.reset();
            t.dbQSOLEDip.reset();
        }
    }
    // Every tab forgets its logbook here. The first takes the new one at once, the others take
    // dbProjectHaupt_ when aktdbProjectLE is next asked for them.
    for (TLETab& t : tabs_) t.dbProjectLE = nullptr;
    dbProjectHaupt_ = dbProjectLE;
    tabs_[0].dbProjectLE = dbProjectLE;
    if (!forminitok) zoomfaktor = 1.0;
    aufrufform = Aufrufform;
    // Another entry window as caller is not remembered, so it is neither hidden at the start nor
    // shown again at the end. Without any caller VonForm keeps its earlier value.
    if (Aufrufform) VonForm = dynamic_cast<TLogEingabeAM*>(Aufrufform) ? nullptr : dynamic_cast<TCustomForm*>(Aufrufform);
    if (!gebaut_) {
        eShowLogWasOrig = eShowLogWas_;
        // The quick search runs as the comfort search from here on. Code that must tell the two
        // apart looks at eShowLogWasOrig, which keeps what was asked for.
        eShowLogWas = eShowLogWas_ == eShowLogCheckSchnellsuche ? eShowLogCheckKomfortsuche : eShowLogWas_;
        // Judged by the parameter and not by eShowLogWas, which was just changed: a comfort search
        // works on eLbQSO, a quick search on eLbLog like the normal entry.
        eLbWas = eShowLogWas_ == eShowLogCheckKomfortsuche ? eLbQSO : eLbLog;
    }
    nuroben = _nuroben;
    tabs_[0].ewie_ = _ewie;
    LEZusatzTrace(u"InitMitDaten " + IntToStr(Integer(_ewie)));
    if (dbProjectLE) {
        aktlbmode = dbProjectLE->aktlbmode();
        // The reduced window knows the standard layout only. Another mode is reset in the logbook
        // itself and stored, so it also holds the next time this logbook is opened.
        if (nuroben && aktlbmode != eLELayoutStd) {
            dbProjectLE->setaktlbmode(eLELayoutStd);
            dbProjectLE->Change(eDBChangeStd, u"LE InitMitDaten");
            aktlbmode = eLELayoutStd;
        }
    }
    // Without the speed switch the special presets are prepared on every initialisation.
    if (!KV7Fkt(eKV7FktSpeed) && LEZusatzHooks().InitialisiereSpezialLogVorgaben)
        LEZusatzHooks().InitialisiereSpezialLogVorgaben(dbProjectLE);
}

// Runs once for each window object, from DoFormCreateKV7. The controls are created with the window
// as owner, which frees them in the VCL, so nothing is deleted by hand. Order matters: the fields
// come before the layout object that places them and before BaueFeldHandler, which binds their
// events.
void TLogEingabeAM::BaueFenster() {
    SetCaption(Uebersetze(u"QSO-Eingabe"));
    SetKeyPreview(true);
    SetClientSize(1160, 600);
    paneluntenalle = new TPanel(this);
    paneluntenalle->SetName(u"paneluntenalle");
    paneluntenalle->SetParent(this);
    paneluntenalle->SetAlign(alClient);
    paneluntenalle->SetBevelOuter(bvNone);
    paneluntenalle->SetCaption(String());

    leTabsuntergrundoben = new TPanel(this);
    leTabsuntergrundoben->SetName(u"leTabsuntergrundoben");
    leTabsuntergrundoben->SetParent(paneluntenalle);
    leTabsuntergrundoben->SetAlign(alTop);
    leTabsuntergrundoben->SetHeight(34);
    leTabsuntergrundoben->SetBevelOuter(bvNone);
    leTabsuntergrundoben->SetCaption(String());
    lCall = new TLabel(this);
    lCall->SetName(u"lCall");
    lCall->SetParent(leTabsuntergrundoben);
    lCall->SetAlign(alRight);
    lCall->Font().SetSize(14);
    lCall->Font().SetStyle(fsBold);
    lCall->SetAlignment(taRightJustify);
    lCall->SetWidth(180);
    leTabs = new TPageControl(this);
    leTabs->SetName(u"leTabs");
    leTabs->SetParent(leTabsuntergrundoben);
    leTabs->SetAlign(alClient);
    leTabs->SetTabHeight(30);
    auto* erste = new TTabSheet(this);
    erste->SetPageControl(leTabs);
    erste->SetCaption(u" ");
    // The two handlers work as a pair: the first puts the fields into the record of the tab being
    // left, the second fills them from the record of the tab being entered.
    leTabs->OnChanging = [this](TObject* s, bool& a) { leTabsChanging(s, a); };
    leTabs->OnChange = [this](TObject* s) { leTabsChange(s); };
    BaueReiterKopf();

    panelbuttons = new TPanel(this);
    panelbuttons->SetName(u"panelbuttons");
    panelbuttons->SetParent(paneluntenalle);
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(40);
    panelbuttons->SetBevelOuter(bvNone);
    panelbuttons->SetCaption(String());
    auto knopf = [this](const char16_t* name, const char16_t* caption, const char16_t* hint, Integer links) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(String(name));
        b->SetParent(panelbuttons);
        b->SetCaption(Uebersetze(caption));
        if (hint) {
            b->SetHint(Uebersetze(hint));
            b->SetShowHint(true);
        }
        b->SetBounds(links, 6, 90, 28);
        return b;
    };
    btnDatum = knopf(u"btnDatum", u"F2", u"Datum und Uhrzeit einsetzen", 8);
    btnLEClear = knopf(u"btnLEClear", u"F12", u"aktuelle Eingabe leeren", 104);
    btnSpeichern = knopf(u"btnSpeichern", u"F10", u"Speichern", 200);
    btnLEEnde = knopf(u"btnLEEnde", u"Schließen", nullptr, 296);
    btnLELabel = knopf(u"btnLELabel", u"F9", u"Label-Druck", 392);
    btndefault = knopf(u"btndefault", u"", nullptr, 0);
    btndefault->SetBounds(0, 0, 1, 1);  // only a focus stop for the field changes
    btnDatum->OnClick = [this](TObject*) {
        btnDatumClickPrim(true);
        if (Felder.ersts->CanFocus()) Felder.ersts->SetFocus();
    };
    btnLEClear->OnClick = [this](TObject* s) { btnLEClearClick(s); };
    btnSpeichern->OnClick = [this](TObject* s) { btnSpeichernClick(s); };
    btnLEEnde->OnClick = [this](TObject* s) { btnLEEnde_Click(s); };
    btnLELabel->OnClick = [this](TObject* s) { btnLELabelClick(s); };

    auto* info = new TPanel(this);
    info->SetName(u"panelinfo");
    info->SetParent(paneluntenalle);
    info->SetAlign(alBottom);
    info->SetHeight(28);
    info->SetBevelOuter(bvNone);
    info->SetCaption(String());
    auto wert = [this, info](const char16_t* name, Integer links, Integer breite) {
        auto* l = new TLabel(this);
        l->SetName(String(name));
        l->SetParent(info);
        l->SetBounds(links, 6, breite, 18);
        l->SetCaption(String());
        return l;
    };
    lRegion_wert = wert(u"lRegion_wert", 8, 360);
    lbeamlongpath = wert(u"lbeamlongpath", 380, 70);
    lbeamlongpath->SetCaption(u"SP / LP");
    lBeam_Wert = wert(u"lBeam_Wert", 460, 60);
    lEntf_Wert = wert(u"lEntf_Wert", 530, 120);
    lLocal_Wert = wert(u"lLocal_Wert", 660, 120);

    // The panel is made only when a log pane can be built, and DoFormCreateKV7 tests it before it
    // builds the pane. The client height grows from 600 to 860 to make room for its 300.
    if (LETeileHooks().ErstelleLog) {
        // The lower left panel that the log pane moves into.
        SetClientSize(1160, 860);
        paneluntenlinks = new TPanel(this);
        paneluntenlinks->SetName(u"paneluntenlinks");
        paneluntenlinks->SetParent(paneluntenalle);
        paneluntenlinks->SetAlign(alBottom);
        paneluntenlinks->SetHeight(300);
        paneluntenlinks->SetBevelOuter(bvNone);
        paneluntenlinks->SetCaption(String());
    }
    BaueQuickCheck();
    BaueFlaggenfenster();
    paneleditor = new TPanel(this);
    paneleditor->SetName(u"paneleditor");
    paneleditor->SetParent(paneluntenalle);
    paneleditor->SetAlign(alClient);
    paneleditor->SetBevelOuter(bvNone);
    paneleditor->SetCaption(String());
    Felder.Baue(this, paneleditor);
    // The window's enter and leave handlers stand in for the fields' own, which they call.
    for (TEdit* e : Felder.Alle()) {
        // This has to happen before BaueFeldHandler, which sets the window's handlers and keeps
        // those it finds to call them as well.
        e->OnEnter = nullptr;
        e->OnExit = nullptr;
    }
    BaueWeitereSeiten();
    BaueSeitenQSO();
    pagesQSO->OnResize = [this](TObject* s) { pagesQSOResize(s); };
    // The captions whose click focuses their field.
    for (const char16_t* n : {u"lecall", u"leDate", u"leUTC", u"lutct", u"lRSTs", u"lRSTr", u"lecallrem", u"leQTH",
                              u"leName", u"leLoc", u"lefreq1", u"lefreq2", u"leMode", u"lesat", u"leremarks", u"ledok",
                              u"ledig", u"leagcw", u"lemf", u"leexcall", u"leIOTAnr", u"leqslvia", u"lespecial",
                              u"leqslw", u"leqslr", u"lestate", u"lecounty", u"lestn", u"lepwr", u"lRSTwkd", u"Label3",
                              u"Label5", u"lMyPWR", u"lMyTRX", u"lMyAnt", u"lEigLoc", u"leLDK"})
        if (auto* l = dynamic_cast<TLabel*>(FindComponent(n))) l->OnClick = [this](TObject* s) { lecallClick(s); };
    BaueMitteDaten();
    BaueCheckok(*this);
    BaueObenLinks();
    // The layout object is optional. Without it the member stays null and the fields place
    // themselves, both here and on each later size change in FormResizePrim.
    if (LETeileHooks().ErstelleLayout) LEControlLayout = LETeileHooks().ErstelleLayout(*this);
    if (LEControlLayout) {
        LEControlLayout->InitLEFelderLayoutn(false, false, true);
    } else {
        // Platziere arranges the fields for the given width, and its result is the top of the
        // panel below them. The check box follows because its place depends on where a field has
        // come to stand.
        panelMitteDaten->SetTop(Felder.Platziere(ClientWidth()));
        PlatziereCheckok(*this);
    }
    OnResize = [this](TObject*) { FormResize(); };
    // The two power fields show the same value.
    Felder.epwr->OnChange = [this](TObject*) {
        // Writing one field triggers the handler of the other, which then finds equal texts and
        // stops. Without the comparison the two would call each other in turn. While QSOinEditor
        // fills the fields, changegesperrt keeps this mirror still.
        if (!changegesperrt && Felder.eMyPWR->Text() != Felder.epwr->Text()) Felder.eMyPWR->SetText(Felder.epwr->Text());
    };
    Felder.eMyPWR->OnChange = [this](TObject*) {
        if (!changegesperrt && Felder.epwr->Text() != Felder.eMyPWR->Text()) Felder.epwr->SetText(Felder.eMyPWR->Text());
    };
    Felder.ecall->SetCharCase(ecUpperCase);
    BaueFeldHandler();
    if (LETeileHooks().ErstelleFAufteilung) LEControlFAufteilung = LETeileHooks().ErstelleFAufteilung(*this);

    // A timer is made switched off and gets its interval and handler before it may run, so no tick
    // can arrive without a handler.
    auto timer = [this](Cardinal ms, bool an, std::function<void()> f) {
        auto* t = new TTimer(this);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f](TObject*) { f(); };
        t->SetEnabled(an);
        return t;
    };
    // The clock runs from the build on, but its handler returns until the show has set aktiv.
    UTCTimer = timer(1000, true, [this] { UTCTimerTimer(UTCTimer); });
    timerstart = timer(3000, false, [this] { timerstartTimer(timerstart); });
    timerstart2 = timer(1000, false, [this] { timerstart2Timer(timerstart2); });
    TimerSpeichern = timer(1000, false, [this] { TimerSpeichernTimer(); });
    // A one-shot: it switches itself off first, so a refresh started while this one runs is not
    // lost by a later switch-off.
    TimerUpdatealles = timer(100, false, [this] {
        TimerUpdatealles->SetEnabled(false);
        if (!aktiv || closeverlangt) return;
        LEZusatzTrace(u"TLogEingabeAM.TimerUpdateallesTimer in", 11);
        Updatealles(TimerUpdateAllesneueinlesen);
        LEZusatzTrace(u"TLogEingabeAM.TimerUpdateallesTimer out", 12);
        TimerUpdateAllesneueinlesen = false;
    });
    // This timer does no work. For the half second it is on, btnLEClearClick ignores further
    // clicks, and its tick merely ends that time.
    timertoolbar = timer(500, false, [this] { timertoolbar->SetEnabled(false); });
    TimerUpdateLELogBrow = timer(500, false, [this] { TimerUpdateLELogBrowTimer(TimerUpdateLELogBrow); });
    locktimer = timer(10, false, [this] { locktimerTimer(locktimer); });
    timerecallchange = timer(1000, false, [this] { timerecallchangeTimer(timerecallchange); });

    OnShow = [this](TObject*) { DoOnFormShow(); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    // Setting closeverlangt first makes timer ticks that are still to come return without work
    // while the window goes down.
    OnClose = [this](TObject*, TCloseAction&) {
        closeverlangt = true;
        if (LEControlLog) LEControlLog->DoFormCloseOderHide();
        SpeichereAuswahllisten();
    };
    BaueMitte(*this);
    BaueTeilfenster();
    BaueZusatz();
    BaueOptionenCombos();
    BaueFlaggenfenster();
}

// Binds the fields' events and makes the small marks beside them. Later bindings replace earlier
// ones, so the general handlers come first and the fields with a treatment of their own
// afterwards.
void TLogEingabeAM::BaueFeldHandler() {
    TLEFelder& f = Felder;
    // Worked-before marks beside their fields, the award marker.
    auto marke = [this](const char16_t* name, const char16_t* text) {
        auto* l = new TLabel(this);
        l->SetName(String(name));
        l->SetParent(paneleditor);
        l->SetCaption(String(text));
        // A VCL colour holds red in its lowest byte, so this is a dark red.
        l->Font().SetColor(0x0000C0);
        l->Font().SetStyle(fsBold);
        l->Font().SetSize(7);
        l->SetTransparent(true);
        return l;
    };
    // The marks get no position here. FormResizePrim sets each beside its field, so they follow
    // when the layout moves the fields.
    lneudxcc = marke(u"lneudxcc", u"");
    lneudok = marke(u"lneudok", u"");
    lneuldk = marke(u"lneuldk", u"");
    lneuiota = marke(u"lneuiota", u"");
    imglocneu = marke(u"imglocneu", u"*");
    imgstateneu = marke(u"imgstateneu", u"*");
    imgcountyneu = marke(u"imgcountyneu", u"*");
    for (TLabel* l : {imglocneu, imgstateneu, imgcountyneu}) l->SetVisible(false);
    lDiplomTest = new TLabel(this);
    lDiplomTest->SetName(u"lDiplomTest");
    lDiplomTest->SetParent(panelbuttons);
    lDiplomTest->SetCaption(u"Dip.");
    lDiplomTest->SetBounds(496, 12, 40, 18);
    lDiplomTest->SetVisible(false);
    lDiplomTest->OnClick = [this](TObject*) {
        if (LEControlExtern) LEControlExtern->ZeigeDiplomErgebnis();
    };
    lbeamlongpath->OnClick = [this](TObject* s) { lbeamlongpathClick(s); };
    for (TEdit* e : f.Alle()) {
        // A read-only field cannot be left with a changed text, so it needs neither the leave
        // handler nor the key handlers.
        if (e->ReadOnly()) continue;
        e->OnExit = [this](TObject* s) { Post_Edit(s); };
        e->OnKeyPress = [this](TObject* s, Char& k) { ecallKeyPress(s, k); };
        e->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ecallKeyDown(s, k, sh); };
    }
    // Leaving a note or an own-station field keeps its value with the QSO in hand.
    for (TEdit* e : {f.eMyAnt, f.eMyTRX, f.eMyPWR})
        if (e) e->OnExit = [this, alt = e->OnExit](TObject* s) {
                // The leave handler that was bound before runs first and takes the text over;
                // after that the own-station data is saved with it. Replacing it outright would
                // lose the normal processing of the field.
                if (alt) alt(s);
                btnSaveEigDatenClick(s);
            };
    if (f.eMyStnBem) f.eMyStnBem->OnExit = [this](TObject* s) { btnSaveEigDatenClick(s); };
    for (TMemo* m : {f.memoLogNotiz, f.memoCallNotiz})
        if (m) m->OnExit = [this](TObject* s) { btnSaveNotizenClick(s); };
    for (TEdit* e : {f.ecall, f.esat_, f.especial, f.eDate, f.eqslvia}) e->OnChange = [this](TObject* s) { ecallChange(s); };
    f.efreq1->OnChange = [this](TObject* s) { efreq1Change(s); };
    // Replaces the general Post_Edit bound in the loop above. Whatever has to happen when the
    // frequency is left must therefore be done by efreq1Exit; eModeExit stands in the same way for
    // the mode.
    f.efreq1->OnExit = [this](TObject* s) { efreq1Exit(s); };
    f.eMode->OnChange = [this](TObject* s) { eModeChange(s); };
    f.eMode->OnExit = [this](TObject* s) { eModeExit(s); };
    f.eloc->OnChange = [this](TObject* s) { elocChange(s); };
    f.edok_->OnChange = [this](TObject* s) {
        if (changegesperrt) return;
        // A text of exactly three characters is processed at once, as if the field had been left.
        // Shorter and longer texts wait for the leaving, and the quick check follows each change.
        if (Felder.edok_->Text().size() == 3) Post_EditPrim(s, true, true, false);
        UpdateQuickCheck(0);
    };
    f.eIOTANr->OnChange = [this](TObject* s) {
        if (changegesperrt) return;
        // From the fifth character on, each further change is processed at once. Up to four
        // characters the text waits until the field is left.
        if (Felder.eIOTANr->Text().size() > 4) Post_EditPrim(s, true, true, false);
        UpdateQuickCheck(0);
    };
    f.eLDK_->OnChange = [this](TObject* s) {
        if (!changegesperrt) Post_EditPrim(s, true, true, false);
    };
    for (TEdit* e : f.Alle())
        if (!e->ReadOnly()) {
            // An enter handler that is already there stays in effect and runs before the quick
            // check is refreshed for the field.
            auto alt = e->OnEnter;
            e->OnEnter = [this, alt](TObject* s) {
                if (alt) alt(s);
                UpdateQuickCheck(0);
            };
        }
    BaueFeldReaktionen();
}

// Builds the window, or makes a built one ready for another use. Steps guarded by `erst` create or
// scale something and must not run twice; the others renew state on each call. marke() notes the
// step in AufbauMarke, and a failure ends the build there without passing the exception on.
void TLogEingabeAM::DoFormCreateKV7(bool InitialFormcreate, bool keinFormshow_) {
    LEZusatzTrace(u"TLogEingabeAM.DoFormcreateKV7 in", 1);
    LEZusatzProt(u"LE 1");
    // The steps of the first build of this window object; a reused window runs the others only.
    const bool erst = InitialFormcreate && !gebaut_;
    keinFormshow = keinFormshow_;
    auto marke = [this](const char16_t* m) { AufbauMarke = m; };
    auto trace = [](const char16_t* n) { LEZusatzTrace(String(u"TLogEingabeAM.DoFormCreateKV7 ") + n); };
    try {
        marke(u"1");
        // While this is false, PreEingabe leaves the start page for later and the label button
        // does nothing. It becomes true at the end, also after a failed step.
        forminitok = false;
        marke(u"2");
        if (erst) SetScaled(Winskal().Skal10(this, false));
        marke(u"4 6b");
        if (erst) {
            // The controls, timers and event bindings of the window (with its layout object).
            BaueFenster();
            gebaut_ = true;
        }
        trace(u"1");
        marke(u"3");
        // The form's font follows the program's font size.
        Font().SetSize(RemFontX(1, nullptr));
        // The start timer normally waits 3000 ms after the show. A window built ahead, and
        // likewise the reduced one, takes its start steps almost at once.
        if (keinFormshow) timerstart->SetInterval(1);
        if (nuroben) timerstart->SetInterval(1);
        LEZusatzProt(u"LE 2");
        trace(u"2");
        marke(u"3 1");
        if (erst && KV7Fkt(eKV7FktNurNeuLayout) && oSetups) {
            // The separators are shown by the layout of their pane.
            if (paneluntenQuickChecktrenner) paneluntenQuickChecktrenner->SetVisible(false);
            // The bottom buttons take their pictures.
            const std::pair<TButton*, TqkBitBtnKind> bilder[] = {
                {btnLECallbook, bkGCallbookLE}, {btnLELabel, bkGLabelLE},     {btnLENotiz, bkGNotizLE},
                {btnLEClear, bkGResetLE},       {btnSpeichern, bkGSpeichernLE}, {btnLEStats, bkGTabelleLE},
                {btnLEHilfe, bkGHilfeLE},       {btnLogvorgabe, bkGOptionenLE}};
            // Buttons that do not exist, or are of another kind, give a null from the cast and are
            // passed over.
            for (const auto& [knopf, art] : bilder)
                if (auto* b = dynamic_cast<TqkBitBtn*>(knopf)) {
                    b->SetqkKindKv5(art);
                    LayoutObjekt().AnpassungEinButtonKv5(b, false, this);
                }
            // The cluster lines of the small window take the program's fixed-pitch font.
            for (size_t i = 0; i < 6 && i < lcluster.size(); ++i)
                if (lcluster[i]) lcluster[i]->Font().SetName(Setups().GetFontNameFixed());
        }
        trace(u"3");
        marke(u"3 2");
        if (erst && oSetups && Setups().getCluster()->Anzeige.TopAlarm) {
            // An alarm opens the window once.
            IsTopAlarm = true;
            ToSetupCluster c = *Setups().getCluster();
            // The flag is cleared in a copy and stored right away, so the next window opens as a
            // normal one. IsTopAlarm carries the alarm on for this window.
            c.Anzeige.TopAlarm = false;
            Setups().setCluster(c);
        }
        marke(u"3 3");
        if (erst && IsTopAlarm) {
            // For VCL constraints 0 means no limit, so the alarm window may take any size.
            Constraints().MaxWidth = 0;
            Constraints().MaxHeight = 0;
            SetBorderStyle(bsSizeToolWin);
        }
        marke(u"3 4");
        if (erst) AufbauLayoutWahl();
        marke(u"3 5");
        if (erst) AufbauFarbschemaWahl();
        marke(u"3 6");
        LEZusatzProt(u"LE 3");
        trace(u"4");
        marke(u"4 0");
        // From here on the parts behind the LEControl members may exist. The steps that follow
        // still test each one, because a part can be absent.
        if (erst) ErstelleTeile();
        marke(u"4 9");
        trace(u"5");
        marke(u"4 11");
        if (erst && leTabsuntergrundoben) leTabsuntergrundoben->SetColor(clBtnFace);
        LEZusatzProt(u"LE 4");
        marke(u"5 0");
        if (erst) {
            AufbauSchliessKnoepfe();
            AufbauReiter();
            LadeAuswahllisten();
            LadeZusatzlisten();
        }
        trace(u"6");
        marke(u"5 1");
        if (erst && oSetups && Setups().getLayout()->Blinde) AufbauBlinde();
        if (erst && LEControlCat && eShowLogWas != eShowLog2) LEControlCat->ResetAltCat();
        marke(u"5 4");
        if (erst) AufbauWeitereOrt();
        marke(u"5 6");
        // Stays set until PreEingabe has filled the window with its first QSO and clears it again.
        updategesperrt = true;
        marke(u"5 7");
        if (LEControlCat) LEControlCat->CatPause(false);
        marke(u"5 9");
        if (erst && timeroptionenleiste) {
            timeroptionenleiste->SetInterval(500);
            AnpassungSchalterOptionenleiste(false);
        }
        marke(u"5 10");
        if (erst && checkok) {
            checkok->SetHint(Uebersetze(u"Überprüfte Angaben zum Call") + u"\n" + Uebersetze(u"(Name, DOK, Loc)") + u"\n" +
                             Uebersetze(u"beim Speichern für andere KV-User") + u"\n" +
                             Uebersetze(u"als Online-Update bereitstellen"));
            checkok->SetShowHint(true);
        }
        LEZusatzProt(u"LE 5");
        trace(u"7");
        if (LEControlExtern && !StartPreload) LEControlExtern->ChatStartAuto();
        marke(u"6 1");
        if (erst) AufbauCaptions();
        marke(u"6 2");
        if (erst) AufbauWeitereSeite();
        trace(u"8");
        marke(u"6 4");
        if (erst) AufbauFensterposition();
        marke(u"6 10");
        LEZusatzProt(u"LE 6");
        marke(u"7 0");
        if (erst) AufbauCallLabels();
        marke(u"7 2");
        SetCaption(Fenstertitel());
        trace(u"13a");
        marke(u"7 3");
        // The first tab's objects on the main logbook.
        if (dbProjectHaupt_) {
            // Called for what they do besides returning: each makes the tab's record when it is
            // missing. The log pane further down works on these objects, so this must stand before
            // it.
            aktdbQSOLEHaupt();
            aktdbQSOLETemp();
            aktdbQSOLEBehalten();
            aktdbQSOLEOrig();
            aktdbQSOLEDip();
            aktdbCallCB();
            aktdbCallHG();
            aktdbCallNotiz();
            if (!dbStation) dbStation = LEReferenzdaten().ErstelleStation();
        }
        marke(u"7 4");
        // The log pane, once the first tab's table objects exist.
        if (paneluntenlinks && !LEControlLog && LETeileHooks().ErstelleLog) {
            LEControlLog = LETeileHooks().ErstelleLog(*this);
            if (LEControlLog) LEControlLog->DoOnCreateBrow(true);
        } else if (LEControlLog && !erst) {
            // A reused window keeps its log pane and only has its list set up again.
            LEControlLog->DoOnCreateBrow(InitialFormcreate);
        }
        marke(u"7 5");
        trace(u"13b");
        marke(u"7 6");
        if (erst) AufbauWeitereFensterProc();
        if (erst) AufbauStartSat();
        marke(u"7 7");
        if (erst && browgridQuickcheck) {
            browgridQuickcheck->SetFixedRows(1);
            browgridQuickcheck->SetFixedCols(0);
            browgridQuickcheck->SetScrollBars(ssBoth);
        }
        marke(u"7 9");
        if (LEControlXPress && !StartPreload && !IsTopAlarm) LEControlXPress->StarteXPress(aktlbmode, _letempremarks);
        LEZusatzProt(u"LE 7");
        // The reduced window is filled here, unless the speed switch leaves that to the start
        // timer. A normal window gets an empty record at this point, and the full preparation
        // follows with the show.
        if (dbProjectHaupt_) {
            if (nuroben && !KV7Fkt(eKV7FktSpeed))
                PreEingabe(tabs_[0].ewie_ == eLEMaendern, false, false, false, false, true);
            else if (tabs_[0].ewie_ == eLEMneu)
                aktdbQSOLEHaupt()->Clear();
        }
        marke(u"9 2");
        if (LEControlFAufteilung) LEControlFAufteilung->FensteraufteilungBeimStart(false);
        // The panes docked now get their close buttons' menus too.
        if (erst) AufbauSchliessKnoepfe();
        marke(u"9 6");
        trace(u"14");
        marke(u"9 9");
        if (erst) Winskal().ScaleForm(this, nullptr);
        if (erst && KV7Fkt(eKV7FktRechts) && btnLogvorgabe) {
            // The options button sits at the right end of the bottom button bar.
            btnLogvorgabe->SetParent(panelbuttons);
            btnLogvorgabe->SetAlign(alRight);
            btnLogvorgabe->SetAlignWithMargins(true);
            btnLogvorgabe->Margins().SetBounds(0, 0, Wert2ScreenX(10, eFontFaktorWidth), 0);
        }
        marke(u"9 17");
        if (erst && qkWebbrowHaupt1 && timerwebbrowhaupt1) timerwebbrowhaupt1->SetInterval(500);
        trace(u"15");
        marke(u"9 18");
        LEZusatzTrace(u"TLogEingabeAM.DoFormcreateKV7 out", 2);
        LEZusatzProt(u"LE 10");
    } catch (const std::exception&) {
        // The window keeps what was built up to the failed step; the mark shows which one it was.
        ProtokolliereAusnahme(u"TLogEingabeAM.DoFormCreateKV7 " + AufbauMarke);
    }
    // Set on the way after an exception too, so that a partly built window can still be used.
    forminitok = true;
    // Called directly instead of through the resize timer. FormResizePrim lays out only while
    // aktiv is set, so before the first show this call changes no positions.
    if (InitialFormcreate) FormResizePrim();
}

// ------------------------------------------------------------------------------------------------
// per-tab objects

Integer TLogEingabeAM::TabIndex() {
    // The result can be used as an index into tabs_ without a further test. A missing page
    // control, no active page or one beyond kLEMaxTabs gives 0; in the last two cases the first
    // page is also made active, so what is shown and what is edited remain the same tab.
    if (!leTabs) return 0;
    Integer i = leTabs->ActivePageIndex();
    if (i < 0 || i >= kLEMaxTabs) {
        if (leTabs->PageCount() > 0) leTabs->SetActivePageIndex(0);
        i = 0;
    }
    return i;
}

TLETab& TLogEingabeAM::Tab() { return tabs_[TabIndex()]; }

TdbProject* TLogEingabeAM::aktdbProjectLE() {
    TLETab& t = Tab();
    // A tab without a logbook of its own takes the main one on first access and keeps it. The
    // result is null when the window has no logbook at all.
    if (!t.dbProjectLE) t.dbProjectLE = dbProjectHaupt_;
    return t.dbProjectLE;
}

// The caller owns the result, which is null without a logbook. The record is made without
// flushing; LESpeichernPrim turns that on for the time of its write.
TdbQSO* TLogEingabeAM::neuesQSO() {
    TdbProject* p = aktdbProjectLE();
    return p ? new TdbQSO(&p->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite) : nullptr;
}

std::unique_ptr<TdbCall> TLogEingabeAM::neuerCall(enumCall art) {
    return std::make_unique<TdbCall>(art, eTreiberSQLite, eDBFlushNein);
}

// Each accessor makes the active tab's record on first use and returns a pointer the tab still
// owns. The pointer depends on the active tab and becomes invalid when InitMitDaten changes the
// logbook, so fetch it again instead of keeping it. Without a logbook it is null.
#define LE_QSO_ZUGRIFF(name, feld, leeren)                 \
    TdbQSO* TLogEingabeAM::name() {                        \
        TLETab& t = Tab();                                 \
        if (!t.feld) {                                     \
            t.feld.reset(neuesQSO());                      \
            if (leeren && t.feld) t.feld->Clear();         \
        }                                                  \
        return t.feld.get();                               \
    }
// The kept record alone is cleared when it is made; the others are left as their constructor sets
// them up.
LE_QSO_ZUGRIFF(aktdbQSOLEHaupt, dbQSOLE, false)
LE_QSO_ZUGRIFF(aktdbQSOLETemp, dbQSOLETemp, false)
LE_QSO_ZUGRIFF(aktdbQSOLEBehalten, dbQSOLEBehalten, true)
LE_QSO_ZUGRIFF(aktdbQSOLEOrig, dbQSOLEOrig, false)
LE_QSO_ZUGRIFF(aktdbQSOLEDip, dbQSOLEDip, false)
#undef LE_QSO_ZUGRIFF

TdbCall* TLogEingabeAM::aktdbCallCB() {
    // Unlike the QSO records this one needs no logbook, so the result is not null. The same holds
    // for the other two call accessors.
    TLETab& t = Tab();
    if (!t.dbCallCB) t.dbCallCB = neuerCall(eCallCB);
    return t.dbCallCB.get();
}
TdbCall* TLogEingabeAM::aktdbCallHG() {
    TLETab& t = Tab();
    if (!t.dbCallHG) t.dbCallHG = neuerCall(eCallHG);
    return t.dbCallHG.get();
}
TdbCall* TLogEingabeAM::aktdbCallNotiz() {
    TLETab& t = Tab();
    if (!t.dbCallNotiz) t.dbCallNotiz = neuerCall(eCallCBNotiz);
    return t.dbCallNotiz.get();
}

// ------------------------------------------------------------------------------------------------
// record and fields

// The call-book fields go through the tab's call-list record, which the call's post-processing
// keeps on the call and the save stores.
String TLogEingabeAM::LEGet(Integer nr) {
    // Reads from the active tab, whatever tab the caller had in mind. Without a logbook there is
    // no record and each number gives an empty text.
    TdbQSO* q = aktdbQSOLEHaupt();
    return q ? q->LbGet(nr, aktdbCallCB()) : String();
}

void TLogEingabeAM::LESet(Integer nr, const String& s) {
    TdbQSO* q = aktdbQSOLEHaupt();
    if (!q) return;
    // Texts are cut to kLEFeldMaxZeichen, except number 66, the note, which may be longer.
    const String wert = nr == 66 || s.size() <= size_t(kLEFeldMaxZeichen) ? s : s.substr(0, kLEFeldMaxZeichen);
    // A text with characters the record's 8-bit text cannot hold is not turned into "?": the
    // field keeps it and the save refuses it until it is corrected.
    TLETab& tab = Tab();
    // A character is unfit when the conversion yields "?" although the source was something else.
    // A question mark that was really typed is excluded first and passes.
    if (std::any_of(wert.begin(), wert.end(), [](Char c) { return c != u'?' && CharToAnsiChar(c) == '?'; })) {
        // The same text refused again leaves its entry as it is, together with what was noted
        // beside it. A different text starts a new entry.
        TLETab::TAbgewiesen& a = tab.abgewiesen[nr];
        if (a.text != wert) a = TLETab::TAbgewiesen{wert, false};
        return;
    }
    tab.abgewiesen.erase(nr);
    // A new value written by the program takes the place of a text the field had refused.
    const TEdit* feld = nullptr;
    String vorher;
    if (!tab.abgelehnt.empty()) {
        const TLEFelder& f = Felder;
        // Finds the field that shows this number, as far as it is one of those that can refuse a
        // text. Numbers 28 and 44 both belong to the start-time field.
        feld = nr == 1 ? f.eDate : nr == 28 || nr == 44 ? f.eutcf : nr == 37 ? f.eutct : nr == 18 ? f.efreq1
             : nr == 41 ? f.efreq2 : nr == 30 ? f.ersts : nr == 31 ? f.erstr : nr == 6 ? f.eloc : nullptr;
        if (feld && tab.abgelehnt.count(feld))
            vorher = q->LbGet(nr, aktdbCallCB());
        else
            feld = nullptr;
    }
    q->LbSet(nr, wert, aktdbCallCB());
    // The refused text is dropped only if the stored value really changed, judged by what the
    // record gives back and not by what was written. Otherwise QSOinEditor would replace the
    // user's text although nothing new had come in.
    if (feld && q->LbGet(nr, aktdbCallCB()) != vorher) Tab().abgelehnt.erase(feld);
}

// Fills the fields from the active tab's record. changegesperrt is set meanwhile, so that the
// change handlers do not take the texts for typing. It is cleared at the end and not restored: a
// caller that holds the lock itself has to set it again. With auchCall false the call field stays
// as it is typed.
void TLogEingabeAM::QSOinEditor(bool auchCall) {
    changegesperrt = true;
    TLEFelder& f = Felder;
    const ToSetupWeitere& w = *Setups().getWeitere();
    TLETab& tab = Tab();
    const String call = LEGet(2);
    // The comparison treats a slashed zero as 0. A call that differs from the record only in that
    // is not rewritten, and the caret keeps its place while the user types.
    if (auchCall && Ersetze(f.ecall->Text(), u"Ø", u"0") != call) {
        f.ecall->SetText(call);
        if (warslash && ActiveControl() == f.ecall) f.ecall->SetSelStart(Integer(call.size()));
    }
    warslash = false;
    const Integer datum = LeseDatum(LEGet(1));
    // Dates up to 1 are shown as an empty field.
    f.eDate->SetText(datum > 1 ? Dates().DateToDateString(datum, u"yyyy-mm-dd") : String());
    // A stored 00:00 is midnight; without a stored time 00:00 shows only with `NullZeit`.
    const String von = Trim(LEGet(28));
    Integer t = von.empty() ? BadTime : Dates().TimeStringToTime(von, u"hh:mm");
    if (t == BadTime) t = w.NullZeit ? 0 : -1;
    f.eutcf->SetText(t >= 0 ? Zeit(t) : String());
    const String bis = Trim(LEGet(37));
    // An end time of five characters has no seconds, a longer one is read with them. The field
    // shows hours and minutes in both cases, and EditorInQSO sees to it that the seconds are not
    // lost by this.
    Integer t2 = bis.empty() ? BadTime : Dates().TimeStringToTime(bis, bis.size() == 5 ? u"hh:mm" : u"hh:mm:ss");
    if (t2 == BadTime) t2 = w.NullZeit ? 0 : -1;
    f.eutct->SetText(t2 >= 0 ? Zeit(t2) : String());
    f.eMode->SetText(LEGet(16));
    f.ersts->SetText(LEGet(30));
    f.erstr->SetText(LEGet(31));
    TdbProject* lp = aktdbProjectLE();
    const bool swl = lp && lp->SWLMode();
    // A listener logbook: the report field holds the worked station, beside its report.
    f.eRSTwkd->SetVisible(swl);
    if (TLabel* l = f.Label(f.eRSTwkd)) l->SetVisible(swl);
    if (swl) {
        // In a listener logbook ersts shows number 45 instead of the 30 set above. EditorInQSO
        // makes the same distinction when it writes back; the two must be changed together.
        f.eRSTwkd->SetText(LEGet(48));
        f.ersts->SetText(LEGet(45));
    }
    f.eqth->SetText(Setups().FuncGrossKlein(LEGet(20)));
    f.ename->SetText(Setups().FuncGrossKlein(LEGet(19)));
    f.eloc->SetText(w.MitNull ? Ersetze(LEGet(6), u"0", u"Ø") : LEGet(6));
    const String q1 = LEGet(18);
    // A stored frequency of zero, in any notation, appears as an empty field.
    f.efreq1->SetText(IstNull(q1) ? String() : q1);
    const String q2 = LEGet(41);
    f.efreq2->SetText(IstNull(q2) ? String() : q2);
    f.edok_->SetText(LEGet(7));
    f.eLDK_->SetText(LEGet(69));
    for (int i = 0; i < 10; ++i) f.eL[i]->SetText(LEGet(kLEFelderL[i]));
    for (int i = 0; i < 10; ++i) f.eM[i]->SetText(LEGet(kLEFelderM[i]));
    f.edig->SetText(LEGet(24));
    f.eagcw->SetText(LEGet(25));
    f.emf->SetText(LEGet(26));
    f.ecallrem->SetText(LEGet(27));
    f.eexcall->SetText(LEGet(23));
    f.eIOTANr->SetText(LEGet(10));
    f.especial->SetText(LEGet(38));
    // A new QSO on the first tab of a numbering logbook shows the running express remark.
    const bool xpremark = TabIndex() == 0 && tab.ewie_ == eLEMneu && lp && lp->getLogVorgabe_().mitlfdnr &&
                          !_letempremarks.empty();
    f.eremarks->SetText(xpremark ? AnsiToString(_letempremarks) : LEGet(29));
    f.eQSLw->SetText(LEGet(13));
    f.eqslr->SetText(LEGet(12));
    // This value lives on the tab and not in the record, so it does not come back when a stored
    // QSO is loaded into the record.
    f.estn->SetText(tab.REStns);
    f.estate->SetText(LEGet(8));
    f.esat_->SetText(LEGet(35));
    // Both power fields show number 32. They are set one after the other here because their mirror
    // is switched off during the filling.
    f.epwr->SetText(LEGet(32));
    f.eMyPWR->SetText(LEGet(32));
    f.eCounty->SetText(LEGet(9));
    f.eEigLoc->SetText(LEGet(42));
    f.eMyAnt->SetText(LEGet(33));
    f.eMyTRX->SetText(LEGet(34));
    // Country label with the training and remote marks of German calls.
    String land = tab.RERec.RELand;
    const String dxcc = LEGet(3);
    if (dxcc == u"DL") {
        // "/T" counts only at the end: "X1Y/T" has it at 3, and 3 + 2 is the size 5. "/TRAINEE"
        // also contains "/T" but not at the end, so it needs its own test. "/R" and "/REMOTE" are
        // treated in the same way.
        const size_t pt = call.find(u"/T");
        if ((pt != String::npos && pt + 2 == call.size()) || call.find(u"/TRAINEE") != String::npos)
            land += u" (" + Uebersetze(u"Ausbildungsrufzeichen") + u")";
        const size_t pr = call.find(u"/R");
        if ((pr != String::npos && pr + 2 == call.size()) || call.find(u"/REMOTE") != String::npos) land += u" (Remote)";
    }
    lRegion_wert->SetCaption(land);
    f.eDXCC_wert->SetText(dxcc);
    lDXCC_Wert_tabs->SetCaption(dxcc);
    lPrefix_Wert->SetCaption(tab.RERec.REPrefix);
    lIOTAName_Wert->SetCaption(tab.RERec.REIOTAName);
    lDOKName_Wert->SetCaption(tab.RERec.REDOKName);
    f.eKont_Wert->SetText(LEGet(5));
    lKont_Wert_tabs->SetCaption(LEGet(5));
    LEZusatzProt(u"LE QIE reprefix " + lPrefix_Wert->Caption() + u" " + IntToStr(TabIndex()) + u" cont:" + f.eKont_Wert->Text());
    f.eWAZ_Wert->SetText(LEGet(4));
    const String fest = LEGet(22);
    f.efest->SetText(fest.empty() ? String() : fest.substr(0, 1));
    f.ewae_wert->SetText(LEGet(11));
    f.eITU_Wert->SetText(LEGet(21));
    const String via = LEGet(36);
    // A value of a single character is not shown, and the field keeps its previous text.
    // EditorInQSO leaves number 36 alone when the field holds one character.
    if (via.size() != 1) f.eqslvia->SetText(via);
    // The whole note, as far as the logbook holds it: field 66 and, where it has it, field 87.
    TdbProject* notizLog = aktdbProjectLE();
    const bool notizRest = notizLog && notizLog->GlobCNr2Feldindex(87) > 0;
    // The limit depends on whether this logbook has number 87 for the rest of the note, and it is
    // set before the text so that a long note finds room.
    f.memoLogNotiz->SetMaxLength(notizRest ? kLELogNotizMaxZeichen : kLELogNotizFeld66);
    f.memoLogNotiz->SetText(notizRest ? LEGet(66) + LEGet(87) : LEGet(66));
    CallDatenInEditor();
    // The note page's tab tells of notes the QSO or the call has.
    if (tabWeitereNotiz) {
        const bool notizen = !LEGet(66).empty() || (f.memoCallNotiz && !f.memoCallNotiz->Text().empty());
        tabWeitereNotiz->SetCaption(String(notizen ? u"* " : u"") + Uebersetze(u"Notiz") + u"-F6");
    }
    LogVorgabeAnwenden(false);
    // This fills the field, not the record. The locator reaches the record with the next
    // EditorInQSO.
    if (f.eEigLoc->Text().empty()) f.eEigLoc->SetText(Setups().getEigDaten()->EigLoc);
    ZeigeAbgewieseneTexte();
    // A text the record refused stays in its field for correction.
    for (const auto& [feld, text] : Tab().abgelehnt) const_cast<TEdit*>(feld)->SetText(text);
    // Comes after the remarks field has been filled, because the long path is recognised by the
    // text in that field.
    BeamUndEntfernung();
    changegesperrt = false;
}

void TLogEingabeAM::BeamUndEntfernung() {
    TLEFelder& f = Felder;
    // Number 49 stands in when the QSO has no locator of its own.
    String gegLoc = Trim(LEGet(6));
    if (gegLoc.empty()) gegLoc = Trim(LEGet(49));
    double beam = 0, entf = 0;
    TdbProject* p = aktdbProjectLE();
    const bool dlErlaubt = p && p->neuRecProject().LogVorgabe.LocInLogDL != 0;
    // The two named locators give no heading unless the logbook's LocInLogDL allows them. Beam and
    // distance then remain 0 and the labels empty.
    if (!gegLoc.empty() && !((gegLoc == u"JO51" || gegLoc == u"ZO51RI") && !dlErlaubt) && oLocator) {
        // The own position is taken from the QSO first, then from the logbook's defaults, then
        // from the settings, so an old QSO is measured from where it was made.
        String eig = Trim(LEGet(42));
        if (eig.empty() && p) eig = Trim(AnsiToString(p->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi()));
        if (eig.empty()) eig = Setups().getEigDaten()->EigLoc;
        // A locator that cannot be evaluated is treated like a missing one.
        if (!Locator().LocLoc2Entf(eig, gegLoc, u"LE", entf, beam)) beam = entf = 0;
    }
    const bool lp = AnsiUpperCase(f.eremarks->Text()).find(u"LONGPATH") != String::npos;
    if (lp && (beam != 0 || entf != 0)) {
        // The long path leaves in the opposite direction and covers the rest of the Earth's
        // circumference, taken as 40000 km. A beam of 300 with 8000 km gives 480, reduced to 120,
        // and 32000 km.
        beam += 180;
        if (beam > 360) beam -= 360;
        entf = 40000 - entf;
    }
    Tab().RERec.REBeam = Integer(std::lround(beam));
    Tab().RERec.REEntf = Integer(std::lround(entf));
    // Nothing to show, be it for lack of a locator or because both stations share one. The return
    // comes before the file is written, so the file keeps the last heading.
    if (beam == 0 && entf == 0) {
        lBeam_Wert->SetCaption(String());
        lEntf_Wert->SetCaption(String());
        return;
    }
    const String b = IntToStr(Integer(std::lround(beam)));
    lBeam_Wert->SetCaption(b);
    lEntf_Wert->SetCaption(u" " + MitTausendern(Integer(std::lround(entf))));
    // The heading for programs outside (rotor control); a failed write is of no concern here.
    if (oSetups) {
        try {
            // The file holds one line and is replaced as a whole. A stream that cannot be opened
            // does not throw by default, so in that case simply nothing is written.
            std::ofstream out(StringToUtf8(Setups().getDirs()->DirTemp + u"beam.txt"), std::ios::trunc);
            out << StringToUtf8(b) << "\r\n";
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"LE beam.txt");
        }
    }
}

// Takes all fields over into the active tab's record. Country and zones are among them: a value
// written with LESet has to be shown by QSOinEditor before this runs again, or the old text of its
// field goes back over it.
void TLogEingabeAM::EditorInQSO() {
    TLEFelder& f = Felder;
    TdbProject* p = aktdbProjectLE();
    const bool swl = p && p->SWLMode();
    String call = f.ecall->Text();
    // A space typed in the call stands for the slash: "X1Y P" becomes "X1Y/P". warslash tells
    // QSOinEditor that the field is being rewritten because of this, so it puts the caret at the
    // end.
    for (auto& c : call)
        if (c == u' ') {
            c = u'/';
            warslash = true;
        }
    call = Ersetze(call, u"Ø", u"0");
    LESet(2, call);
    // Date, times, frequencies, reports and locator as the fields complete them; a text that cannot
    // be read leaves the record's value and is kept for the field (`abgelehnt`).
    TLETab& tab = Tab();
    auto pruefe = [&](TEdit* e, String& wert) {
        if (FeldEingabe(e, wert)) {
            tab.abgelehnt.erase(e);
            return true;
        }
        tab.abgelehnt[e] = e->Text();
        return false;
    };
    String wert;
    if (pruefe(f.eDate, wert)) LESet(1, wert);
    // A time shown as it is stored keeps its seconds.
    if (pruefe(f.eutcf, wert) && !(wert.size() == 5 && wert == LEGet(28))) LESet(28, wert);
    // The field shows "12:34" where the record may hold "12:34:56". If the first five characters
    // agree the user changed nothing, and writing would cut the seconds off.
    if (pruefe(f.eutct, wert) && !(wert.size() == 5 && wert == LEGet(37).substr(0, 5))) LESet(37, wert);
    LESet(16, f.eMode->Text());
    // In a listener logbook this field belongs to number 45 and is written further down, so 30
    // stays untouched.
    if (!swl && pruefe(f.ersts, wert)) LESet(30, wert);
    if (pruefe(f.erstr, wert)) {
        // The report may still be changed through the reference, so this has to come before it is
        // stored.
        if (LEControlXPress) LEControlXPress->KorrigiereRstr(wert, f.eMode->Text());
        LESet(31, wert);
    }
    if (swl) {
        LESet(48, f.eRSTwkd->Text());
        LESet(45, FeldWert(f.ersts));
    }
    LESet(20, f.eqth->Text());
    LESet(19, f.ename->Text());
    LESet(29, FeldWert(f.eremarks));
    if (pruefe(f.eloc, wert)) LESet(6, wert);
    const Byte nachkomma = Setups().getWeitere()->AnzNachkomma;
    // The decimals are cut to the number set in the options, so the record can hold less than was
    // typed. What FrequenzText cannot read is stored as empty.
    if (pruefe(f.efreq1, wert)) LESet(18, FrequenzText(wert, nachkomma));
    if (pruefe(f.efreq2, wert)) LESet(41, FrequenzText(wert, nachkomma));
    String dok = FeldWert(f.edok_);
    // Spaces inside the text go as well as those at its ends, so "A 1" is stored as "A1".
    dok.erase(std::remove(dok.begin(), dok.end(), u' '), dok.end());
    LESet(7, dok);
    LESet(69, FeldWert(f.eLDK_));
    for (int i = 0; i < 10; ++i) LESet(kLEFelderL[i], FeldWert(f.eL[i]));
    for (int i = 0; i < 10; ++i) LESet(kLEFelderM[i], FeldWert(f.eM[i]));
    LESet(24, FeldWert(f.edig));
    LESet(25, FeldWert(f.eagcw));
    LESet(26, FeldWert(f.emf));
    LESet(27, f.ecallrem->Text());
    LESet(23, FeldWert(f.eexcall));
    LESet(66, f.memoLogNotiz->Text());
    CallNotizAusEditor();
    String iota = f.eIOTANr->Text();
    // The record holds the reference without hyphens: "EU-005" is stored as "EU005".
    iota.erase(std::remove(iota.begin(), iota.end(), u'-'), iota.end());
    LESet(10, iota);
    LESet(38, FeldWert(f.especial));
    LESet(13, f.eQSLw->Text());
    LESet(12, f.eqslr->Text());
    LESet(8, f.estate->Text());
    tab.REStns = f.estn->Text().substr(0, 255);
    LESet(9, f.eCounty->Text());
    LESet(35, f.esat_->Text());
    // Both power fields write number 32 and the second one stands. Their change handlers keep them
    // equal, so the order does not show.
    LESet(32, f.epwr->Text());
    LESet(32, f.eMyPWR->Text());
    LESet(42, f.eEigLoc->Text());
    LESet(33, f.eMyAnt->Text());
    LESet(34, f.eMyTRX->Text());
    LESet(3, f.eDXCC_wert->Text());
    LESet(5, f.eKont_Wert->Text());
    LEZusatzProt(u"LE EIQ reprefix " + tab.RERec.REPrefix + u" " + IntToStr(TabIndex()) + u" cont:" + f.eKont_Wert->Text());
    LESet(4, f.eWAZ_Wert->Text());
    LESet(21, f.eITU_Wert->Text());
    LESet(11, f.ewae_wert->Text());
    LESet(22, f.efest->Text());
    if (f.eqslvia->Text().size() != 1) LESet(36, FeldWert(f.eqslvia));
    if (LEControlXPress) LEControlXPress->SetzeRSTRinEingabefelder();
    // Silent while a save is taking the fields over, because the save reports all refused texts
    // itself in one message.
    if (!abgewieseneStill) MeldeAbgewieseneTexte(false);
}

// ------------------------------------------------------------------------------------------------
// preparing a QSO

void TLogEingabeAM::PreEingabe(bool Aendern, bool waraendern, bool kopie, bool clear, bool nurDatenReset,
                               bool mitupdatealles) {
    // Prepares the active tab: with Aendern for the stored QSO the record holds, otherwise for a
    // new one. kopie carries the contents over into the new QSO, nurDatenReset leaves the record
    // as it is, waraendern says that the QSO before was a change, and mitupdatealles starts a
    // refresh at the end. The list's state is read here, before the steps below alter it.
    const bool callAnzeige = waraendern && !Aendern && LEControlLog && LEControlLog->InCallAnzeige();
    InPreeingabe = true;
    LEZusatzTrace(u"TLogEingabeAM.preEingabe in", 1);
    TLETab& tab = Tab();
    if (!nurDatenReset) tab.abgewiesen.clear();  // the record is new or another QSO's
    // The QSO that was changed: the log pane comes back to it at the end.
    const Integer zielref = waraendern && aktdbQSOLEHaupt() ? aktdbQSOLEHaupt()->getWorkRefNr() : 0;
    // Page and pane are merely chosen on the way. The page is set near the end, after the fields
    // and the call-book page are ready.
    String webseite;
    TqkWebbrowSystem* webziel = nullptr;
    // The log pane around the preparation: a quick reduced view first, the whole log after.
    Integer datref = 0, doresetbrow = 0;
    enumBrowRefMode refmode = eBrowRefExakt;
    const bool mitLog = LEControlLog && !nuroben && !Aendern;
    // The deferred hand-overs of a list row to the map, the statistics and the quick check stop.
    if (LEControlLog) LEControlLog->StoppeZeilenTimer();
    if (LEControlStat) LEControlStat->StoppeUpdateTimer();
    if (mitLog)
        LEControlLog->UpdateBrowInPreeingabe1(waraendern, mitupdatealles, false, datref, refmode, doresetbrow,
                                              QSOvonExterneADIF || !callAnzeige);
    try {
        LEZusatzProt(u"LE .PreE in");
        if (checkok) checkok->SetChecked(false);
        // The rig button serves a new QSO of the logbook only; the rig poll goes on.
        if (btncat_) btncat_->SetEnabled(!Aendern && eShowLogWas == eShowZuvuzev);
        if (LEControlCat) LEControlCat->CatPause(false);
        if (lDiplomTest) lDiplomTest->SetVisible(false);
        if (timerecallchange) timerecallchange->SetEnabled(false);
        // The e-mail address of the last call goes; its caption stands again. The next QSO looks
        // its call up anew, even when it is the same call on the same day.
        if (eemailadresse_) eemailadresse_->SetVisible(false);
        if (lemailadresse_) lemailadresse_->SetVisible(true);
        if (const auto& vergiss = LogEingabeHooks().AbfrageVergessen) vergiss(this, false);
        // No frequency to return to: Escape goes back to a noted frequency only when this is not
        // 0.
        freqscanorig = 0;
        if (Aendern) tab.ewie_ = eLEMaendern;
        // Nothing of a look-up to take over yet.
        if (btnSaveCallbook) btnSaveCallbook->SetEnabled(false);
        if (!nurDatenReset) tab.locatormanuell = tab.namemanuell = tab.qthmanuell = tab.zeitmanuell = tab.endemanuell = false;
        // The next QSO's fields show its record; what the last one refused goes.
        tab.abgelehnt.clear();
        if (mitupdatealles && eShowLogWas != eShowLogCheckKomfortsuche && eShowLogWas != eShowLogCheckSchnellsuche) {
            // The lock keeps the emptied call from being handled as if the user had deleted it. In
            // the log searches the call stays, since it is not part of this clearing.
            changegesperrt = true;
            Felder.ecall->SetText(String());
            changegesperrt = false;
            if (LEControlLog) LEControlLog->UpdateZuvuzevEintraege();
        }
        tab.aktZeitGStn = TaktZeitGStn{};
        tab.RERec.REDeleted.clear();
        tab.RERec.RELand.clear();
        tab.RERec.REPrefix.clear();
        tab.RERec.REIOTAName.clear();
        tab.RERec.REDOKName.clear();
        tab.RERec.RELDKName.clear();
        tab.RERec.REBand.clear();
        if (lLocal_Wert) lLocal_Wert->SetCaption(String());
        if (lbeamlongpath) lbeamlongpath->SetCaption(u"SP / LP");
        TdbQSO* qso = aktdbQSOLEHaupt();
        TdbProject* p = aktdbProjectLE();
        const TLogVorgabe lv = p ? p->neuRecProject().LogVorgabe : TLogVorgabe{};
        if (!Aendern) {
            aktdbCallCB()->Clear();
            aktdbCallHG()->Clear();
            aktdbCallNotiz()->Clear();
            tab.ewie_ = eLEMneu;
            LEZusatzProt(u"LE .PreE Neu");
            if (LEControlXPress) LEControlXPress->resetenter();
            // The contents to be copied are put aside now, because the record is cleared before
            // they are needed.
            std::unique_ptr<TdbQSO> kopieQSO;
            if (kopie && qso) {
                kopieQSO.reset(neuesQSO());
                kopieQSO->CopyFrom(qso, eDBcopyPrim, false, String(), false);
            }
            if (!nurDatenReset && qso) {
                // After these steps the date, both QSL fields and both times are empty, unless the
                // logbook's defaults fill them in the lines below.
                qso->Clear();
                LESet(1, String());
                LESet(13, String());
                LESet(12, String());
                LESet(28, String());
                LESet(37, String());
                if (lv.DatumAuto) LESet(1, Dates().TodayStringUTC(u"yyyy-mm-dd"));
                // The start time is set here when the defaults want it at the start of the entry.
                // With UTCfAutoSpeichern it stays empty, and LESpeichernPrim sets it when the QSO
                // is stored.
                if (lv.UTCfAuto && !lv.UTCfAutoSpeichern) {
                    const Integer jetzt = Dates().CurrentTimeUTC();
                    LESet(28, Zeit(jetzt));
                    // An offset of 1 to 98 is a number of minutes: a start at 14:58 with offset 5
                    // gives an end at 15:03. The value 99 has another meaning, handled in
                    // LESpeichernPrim: the end is taken at saving.
                    if (lv.UTCtOffset >= 1 && lv.UTCtOffset <= 98)
                        LESet(37, Zeit(Dates().IncTime(jetzt, 0, Byte(lv.UTCtOffset), 0)));
                }
                tab.REStns.clear();
                if (TWinControl* bem = FeldZuNummer(201)) bem->SetText(String());
                const String stn = Trim(AnsiToString(lv.Stations_1.Ansi()));
                if (!stn.empty()) tab.REStns = (stn + Trim(AnsiToString(lv.Stations_2.Ansi()))).substr(0, 12);
                StationNachQSO();
                aktdbCallCB()->Clear();
                aktdbCallNotiz()->Clear();
            }
            tab.altcall.clear();
            tab.altdatum = 0;
            // The copy is put back last, over the defaults set above.
            if (kopieQSO && qso) qso->CopyFrom(kopieQSO.get(), eDBcopyPrim, false, String(), false);
            if (!nurDatenReset && InRundenEingabe()) HoleRundeRec();
            // The first half of a listener pair was saved before and is taken up here, so the
            // second half starts with its data. The save clears the pair again.
            if (!nurDatenReset && p && p->SWLMode() && !lv.swleinfach && !tab.SWLRec.gearbeitet.empty()) {
                HoleSWLRec();
                GetWerte(0, false, true, false, true, true);
            }
            // The web panes start the new QSO on their start page; a fixed page or a favourite
            // that is shown stays.
            if (!kopie && mitupdatealles && LEControlFAufteilung) {
                const bool fest = oSetups && Setups().getExtern()->Web.WebseiteFest;
                if (LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt1)) {
                    if (!fest && !(qkWebbrowHaupt1 && IstFavorit(popupfavoriten, qkWebbrowHaupt1->Adresse()))) {
                        webseite = LEControlFAufteilung->WebStartseite();
                        // As long as the start is not over the pane is not ready to take a page.
                        // The address is noted and StartWebpanes hands it over.
                        if (!forminitok || (timerstart && timerstart->Enabled()))
                            startwebseite = webseite;
                        else
                            webziel = qkWebbrowHaupt1;
                    }
                } else if (LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt2)) {
                    webseite = u"about:blank";
                    webziel = qkWebbrowHaupt2;
                } else if (webbrowserextern) {
                    // The separate window's favourites are held against the second pane's page.
                    const String gezeigt = qkWebbrowHaupt2 ? qkWebbrowHaupt2->Adresse() : String();
                    if (!fest && !IstFavorit(webbrowserextern->popupfavoriten, gezeigt)) {
                        webseite = LEControlFAufteilung->WebStartseite();
                        webziel = webbrowserextern->qkWebbrowExtern;
                    }
                }
            }
        } else {
            LEZusatzProt(u"LE .PreE aendern 5");
            tab.ewie_ = eLEMaendern;
            const String basis = BasisCall(LEGet(2));
            if (!basis.empty()) {
                for (TdbCall* c : {aktdbCallCB(), aktdbCallNotiz()}) {
                    // A record that already stands on the call is kept, otherwise the call is
                    // looked up. Only when both fail is a new record made for it.
                    if (Trim(c->Call()) == basis || c->FindeCall(basis, true)) continue;
                    c->Clear();
                    c->SetCall(basis);
                    // A record that could not be added is emptied. The save then sees that it does
                    // not belong to the call and tries to add it again.
                    if (!c->Add(eDBAddStd)) c->Clear();
                }
            }
            // The look-up values of the stored QSO, the record left as it is.
            GetWerte(0, false, false, false, false, true);
            if (QSOVonFotoBox || (!QSOvonExterneADIF && lv.ohneauffuellen))
                tab.altcall = LEGet(2).substr(0, 255);
            else if (!QSOvonExterneADIF)
                tab.altcall.clear();
            StationAusQSO();
            // Must run before the take-over below, which reads what the earlier QSOs of the call
            // yielded from tab.BRec.
            if (!basis.empty()) ZaehleEintraege_FuelleBRec(basis, basis);
            // Fields the stored QSO left empty take what the call's earlier QSOs know.
            if (!lv.ohneauffuellen && tab.BRec.bda && qso && LogEingabeHooks().BRecInQSO)
                LogEingabeHooks().BRecInQSO(tab.BRec, qso, dbPrefixTemp(), this);
        }
        // The stored version and the award-check copy stand on the stored row.
        if (qso) {
            // The save depends on the first of these copies: it takes the old QSO out of the
            // counters and reports its deletion from it. A key that is empty or "0" belongs to no
            // stored row, so no row is looked for.
            for (TdbQSO* c : {aktdbQSOLEOrig(), aktdbQSOLEDip()}) {
                c->CopyFrom(qso, eDBcopyPrim, false, String(), false);
                const String key = qso->getHauptKeyStr();
                if (Aendern && !key.empty() && key != u"0") c->FindWithHauptKeyStr(key);
            }
        }
        tab.NeuRec = TNeuRec{};
        for (TLabel* l : {imglocneu, imgstateneu, imgcountyneu})
            if (l) l->SetVisible(false);
        if (lneudxcc) ZeigeNeuMarken();
        // The record is complete by now, with defaults, copy or look-up values, so the fields can
        // be filled in one pass.
        QSOinEditor(true);
        // A changed QSO logged over the long path shows that path (the beam follows the remarks).
        if (Aendern && lbeamlongpath && lbeamlongpath->Caption() == u"SP / LP" &&
            AnsiUpperCase(LEGet(29)).find(u"LONGPATH") != String::npos)
            lbeamlongpath->SetCaption(u"LP / SP");
        // The call-book page starts empty for the next call.
        if (LEControlExtern) LEControlExtern->LeereCallbookSeite();
        ZeigeCallbookSeite(String(), {});
        LEZusatzProt(u"LE .PreE eCBQTH=\"\"");
        if (Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
        // The pane names its page; the system browser opens it on the user's click.
        if (webziel && (webseite != webziel->Adresse() || (oSetups && Setups().getExtern()->Callbook.alteversion)))
            webziel->setURL(webseite);
        if (Aendern && forminitok) getCallbookbeiStart();
        // Ends the update lock that DoFormCreateKV7 set for the time before the first QSO.
        updategesperrt = false;
        if (mitupdatealles) Start_UpdateallesTimer(true);
        tab.warkopie = kopie;
        ChangeReiterAufschrift();
        LEZusatzProt(TabIndex() == 0 && tab.ewie_ != eLEMneu ? u"LE .PreE out (aenderungsmodus0)" : u"LE .PreE out");
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"LE PreEingabe");
    }
    // Second half of the bracket opened by UpdateBrowInPreeingabe1, with the same values passed
    // on. It stands outside the try block, so the list is released after a failed preparation too.
    if (mitLog) {
        LEControlLog->UpdateBrowInPreeingabe2(false, datref, refmode, doresetbrow);
        if (aktlbmode != eLELayoutXPress && waraendern && !clear) {
            LEControlLog->setLogWirdReduziertAngezeigt(false);
            if (paneleditor) paneleditor->Invalidate();
            LEControlLog->Stoppe_TimerUpdateLELogBrow();
            LEControlLog->Updatebrowser(zielref);
        }
    }
    // A changed QSO of the first tab: the log pane lists the QSOs of its call when so set.
    const String basis = BasisCall(LEGet(2));
    if (LEControlLog && tabs_[0].ewie_ == eLEMaendern && oSetups &&
        Setups().getWeitere()->LE_AnzeigeQSOsMitCallBeiEdit && !basis.empty())
        LEControlLog->AnzeigeFuerCall(basis);
    LEZusatzTrace(u"TLogEingabeAM.preEingabe out", 2);
    InPreeingabe = false;
}

// Looks up the call of a QSO that is opened for a change. A logbook whose defaults forbid filling
// up skips it. The older look-up is started as a thread, the newer one goes through the call-book
// role and may also bring up the next web page.
void TLogEingabeAM::getCallbookbeiStart() {
    TdbProject* p = aktdbProjectLE();
    if (p && p->neuRecProject().LogVorgabe.ohneauffuellen) return;
    LEZusatzTrace(u"TLogEingabeAM.getCallbookbeiStart in", 1);
    const String call = LEGet(2), datum = LEGet(1);
    if (oSetups && Setups().getExtern()->Callbook.alteversion) {
        Callbookautoalt_ThreadStarten(StringToAnsi(call), StringToAnsi(LEGet(3)), StringToAnsi(datum),
                                      eShowLogWas != eShowLogCheckKomfortsuche && eShowLogWas != eShowLogCheckSchnellsuche,
                                      Tab().ewie_);
    } else {
        LECallbook().CallbookAbfrage(call, datum);
        // The page changes once for each new call, not again for the same one, and not for a call
        // of a single character. Clearing the entry forgets the call, so the same one then counts
        // as new.
        if (call != alt_webbrowser_call) {
            alt_webbrowser_call = call;
            if (call.size() > 1) showNaechsterWebbrowserHaupt(0);
        }
    }
    LEZusatzTrace(u"TLogEingabeAM.getCallbookbeiStart out", 2);
}

void TLogEingabeAM::btnDatumClickPrim(bool mitzeit) {
    // The typed texts go into the record first, because QSOinEditor at the end rewrites all fields
    // from it.
    EditorInQSO();
    LESet(1, Dates().TodayStringUTC(u"yyyy-mm-dd"));
    const Integer jetzt = Dates().CurrentTimeUTC();
    if (mitzeit) LESet(28, Zeit(jetzt));
    TdbProject* p = aktdbProjectLE();
    const Byte off = p ? p->neuRecProject().LogVorgabe.UTCtOffset : 0;
    if (off >= 1 && off <= 98) {
        // The end is counted from the start time in the record, which need not be the present
        // time: without mitzeit, a start of 09:10 and offset 5 give 09:15.
        const Integer start = Dates().TimeStringToTime(LEGet(28), u"hh:mm");
        if (start != BadTime) LESet(37, Zeit(Dates().IncTime(start, 0, off, 0)));
    }
    Tab().altdatum = Dates().TodayUTC();
    QSOinEditor(true);
}

void TLogEingabeAM::btnLEClearClick(TObject*) {
    // The half-second lock against a second click. Code that needs the action itself, such as the
    // tab change, calls btnLEClearClickPrim and is not affected by it.
    if (timertoolbar->Enabled()) return;
    timertoolbar->SetEnabled(true);
    btnLEClearClickPrim(true);
    if (LEControlCat) LEControlCat->CatZurueck();
    Start_UpdateallesTimer(false);
}

// Empties the entry and forgets the last look-up. In the reduced window, which serves a single
// stored QSO, the fields and the record stay and only the look-up memories are cleared.
void TLogEingabeAM::btnLEClearClickPrim(bool Updatebrowser) {
    LEZusatzTrace(u"TLogEingabeAM.btnLEClearClickPrim in", 1);
    altcalldatenreset.clear();
    if (!nuroben) {
        // A cleared entry starts no second half of a listener pair.
        if (LEControlLog) LEControlLog->ClearBrow();
        LoescheSWLRec();
        PreEingabe(false, Tab().ewie_ != eLEMneu, false, true, false, Updatebrowser);
    }
    alt_webbrowser_call.clear();
    if (const auto& vergiss = LogEingabeHooks().AbfrageVergessen) vergiss(this, true);
    LECallbook().ClearLastResult();
    if (TWinControl* a = ActiveControl()) {
        // The focus leaves the control and comes back, so that its enter handler runs for the new
        // QSO. sperrepostedit is set meanwhile so that this leaving is not processed as input, and
        // it is restored rather than cleared because a caller may hold it too.
        const bool alt = sperrepostedit;
        sperrepostedit = true;
        if (btndefault->CanFocus()) btndefault->SetFocus();
        if (a->CanFocus()) a->SetFocus();
        sperrepostedit = alt;
    }
    LEZusatzTrace(u"TLogEingabeAM.btnLEClearClickPrim out", 2);
}

// ------------------------------------------------------------------------------------------------
// saving

bool TLogEingabeAM::IstEigenesCall(const String& basiscall) {
    // Without settings or without a call there is nothing to compare and the answer is no. The
    // view lets a call set in the logbook take part in the comparison, which ignores upper and
    // lower case.
    if (!oSetups || basiscall.empty()) return false;
    TLESetupProjekt sicht(dbProjectHaupt_);
    const String eigen = Trim(Setups().GetGlobCall(false, false, &sicht));
    if (eigen.empty() || AnsiUpperCase(eigen) != AnsiUpperCase(basiscall)) return false;
    const auto& w = LogEingabeHooks().IstWartungsCall;
    // The exception is judged by the call of the settings alone, asked without the logbook's view.
    // Without the hook there is no exception.
    return !(w && w(Trim(Setups().GetGlobCall(false, false, nullptr))));
}

bool TLogEingabeAM::SpeichernGesperrt() {
    // Both conditions count: a timer that is still on does not lock any longer once its interval
    // has passed by the tick count. A late tick therefore does not hold up the next save.
    return TimerSpeichern->Enabled() && GetTickCount64() - speichernSeit < TimerSpeichern->Interval();
}

void TLogEingabeAM::TimerSpeichernTimer() {
    // The lock ends when its time has passed by the tick count, not merely when the tick comes.
    if (!SpeichernGesperrt()) TimerSpeichern->SetEnabled(false);
}

// Runs the checks from the cheapest to the storing itself, and each one that fails returns with
// the entry still filled. When the QSO is stored, the side lists are saved, a search's change goes
// to the real logbook, and PreEingabe sets up the next QSO.
void TLogEingabeAM::btnSpeichernClick(TObject*) {
    if (SpeichernGesperrt()) return;
    const UInt64 jetzt = GetTickCount64();
    TLETab& tab = Tab();
    LEZusatzTrace(u"TLogEingabeAM.btnSpeichernClick " + IntToStr(Integer(tab.ewie_)));
    speichernSeit = jetzt;
    // Switching off and on starts the interval from the beginning.
    TimerSpeichern->SetEnabled(false);
    TimerSpeichern->SetEnabled(true);
    LEZusatzProt(u"LE Speichern in");
    TdbQSO* qso = aktdbQSOLEHaupt();
    if (!qso) return;
    // A change must go to the row that was opened. If the record stands elsewhere by now, it is
    // brought back by the key of the stored version. A copy has no such row and is left out.
    if (tab.ewie_ == eLEMaendern && !tab.warkopie) {
        const String key = aktdbQSOLEOrig()->getHauptKeyStr();
        if (key != qso->getHauptKeyStr() && !qso->FindWithHauptKeyStr(key)) {
            // The opened row is gone: writing the change elsewhere would damage another QSO.
            Messages().qkFehler(Uebersetze(u"Originaleintrag nicht gefunden"));
            LEZusatzProt(u"LE Speichern out 1");
            return;
        }
    }
    // While the fields are taken over the save tells of refused texts itself, once.
    abgewieseneStill = true;
    // The focused control is taken over as if it was left: a call typed but not yet processed gets
    // its country and zones before it is stored; an unchanged call does nothing.
    if (TWinControl* a = LEActiveControl()) {
        // Times typed while the call was still unprocessed stay as typed: its processing would put
        // the current time over them.
        TEdit* zeiten[] = {Felder.eutcf, Felder.eutct};
        // Filled only when the call field has the focus and a time differs from the record. An
        // empty entry means that this time needs no restoring.
        String getippt[2];
        for (Integer i = 0; i < 2; ++i) {
            const String t = Trim(Strings().EntferneStrichNull(zeiten[i]->Text()));
            if (a == Felder.ecall && t != Trim(LEGet(i == 0 ? 28 : 37))) getippt[i] = zeiten[i]->Text();
        }
        inSpeichern = true;
        Post_Edit(a);
        inSpeichern = false;
        // The lock is restored to its former state and not simply cleared, since this can run
        // while it is held. The texts must be back in the fields before EditorInQSO reads them
        // just below.
        const bool alt = changegesperrt;
        changegesperrt = true;
        for (Integer i = 0; i < 2; ++i)
            if (!getippt[i].empty()) zeiten[i]->SetText(getippt[i]);
        changegesperrt = alt;
    }
    // Comes after Post_Edit: the processing of the focused field writes to the fields as well, and
    // both results have to reach the record.
    EditorInQSO();
    abgewieseneStill = false;
    if (!MeldeAbgewieseneTexte(true)) {
        LEZusatzProt(u"LE Speichern out 6");
        return;
    }
    if (Trim(LEGet(2)).empty()) {
        // None of the answers stores anything: "yes" leads back to the call field, "no" shows why
        // it is not possible, and cancelling returns silently.
        const Integer a = Messages().qkJaNeinAbbruchFrage(Uebersetze(u"QSO speichern"), String(),
                                                         Uebersetze(u"Kein Rufzeichen angegeben. Rufzeichen jetzt eintragen?"),
                                                         true);
        if (a == mrYes) {
            if (Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
            return;
        }
        // No QSO is stored without a call: the entry keeps what was typed.
        if (a == mrNo) Messages().qkAchtung(Uebersetze(u"ungültige Daten"), Uebersetze(u"QSO ohne Rufzeichen nicht möglich"));
        LEZusatzProt(u"LE Speichern out 6");
        return;
    }
    if (!GueltigesCall(LEGet(2))) {
        // Named by the call field's caption, as the other refused values are, in one language.
        Messages().qkAchtung(Uebersetze(u"ungültige Daten"), FeldMeldung(Felder.ecall));
        LEZusatzProt(u"LE Speichern out 6");
        if (Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
        return;
    }
    if (IstEigenesCall(BasisCall(LEGet(2)))) {
        Messages().qkAchtung(Uebersetze(u"ungültige Daten"), Uebersetze(u"QSO mit eigenem Rufzeichen nicht möglich"));
        LEZusatzProt(u"LE Speichern out 2");
        if (Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
        return;
    }
    const bool warNeu = tab.ewie_ == eLEMneu;
    if (!WerteSpeicherbar(warNeu)) {
        LEZusatzProt(u"LE Speichern out 7");
        return;
    }
    if (!LESpeichernPrim(warNeu)) {
        // The QSO stays in the entry so that nothing typed is lost.
        Messages().qkFehler(Uebersetze(warNeu ? u"Das QSO konnte nicht gespeichert werden." : u"Die Änderung des QSOs konnte nicht gespeichert werden."));
        LEZusatzProt(u"LE Speichern out 5");
        return;
    }
    if (InRundenEingabe()) SpeichereRundeRec();
    if (LEControlRunde) LEControlRunde->SpeichereBrow();
    if (LEControlXPress) LEControlXPress->NachSpeichern(warNeu);
    // A listener QSO has two halves. If no first half was noted, this one was it and is kept for
    // PreEingabe; if one was noted, this was the second and the pair is finished.
    if (TdbProject* sp = aktdbProjectLE(); warNeu && sp && sp->SWLMode() && !sp->neuRecProject().LogVorgabe.swleinfach) {
        if (!Tab().SWLRec.gearbeitet.empty())
            LoescheSWLRec();
        else
            SpeichereSWLRec();
    }
    // A log search edits its own table of found QSOs. The change has to be carried over into the
    // real logbook, where the row is found by the key of the stored version.
    if ((eShowLogWas == eShowLogCheckKomfortsuche || eShowLogWas == eShowLogCheckSchnellsuche) && eLbWas == eLbQSO) {
        TdbProject* p = aktdbProjectLE();
        // The shared driver of the logbook table, no own one (the close would not free it).
        TdbTreiber* tr = oDBFkt ? oDBFkt->Dummy() : nullptr;
        if (p && oDatQSO->Open(&p->QSOSicht(), eLbLog, tr, eTreiberSQLite)) {
            {
                // The block around this record ends its life before the table is closed below.
                TdbQSO log(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                if (!log.FindWithHauptKeyStr(aktdbQSOLEOrig()->getHauptKeyStr()))
                    Messages().qkFehler(Uebersetze(u"Originaleintrag nicht gefunden"));
                else if (!log.CopyFrom(qso, eDBcopyChange, false, String(), true))
                    Messages().qkFehler(Uebersetze(u"Änderung im Originallogbuch nicht erfolgt"));
            }
            oDatQSO->Close(&p->QSOSicht(), eLbLog, false, tr, eTreiberSQLite);
        }
    }
    // The reduced window was opened for this one QSO and closes after it. A maximised one stays
    // and prepares the next entry.
    if (nuroben && WindowState() != wsMaximized) {
        CloseMitSpeichern = true;
        btnLEEnde_Click(btnSpeichern);
        LEZusatzProt(u"LE Speichern out 3");
        return;
    }
    // A new QSO shows in the log pane at once; a change comes back there with the next QSO.
    if (LEControlLog && (aktlbmode == eLELayoutXPress || (warNeu && !tab.warkopie))) {
        LEControlLog->Stoppe_TimerUpdateLELogBrow();
        LEControlLog->Updatebrowser(qso->getWorkRefNr());
    }
    // The rig goes back to what it was before the program sent the QSO's values.
    if (LEControlCat) LEControlCat->CatZurueck();
    // Set by the quick save of the keyer bar. While it is true Updatealles does nothing, so it has
    // to be cleared before PreEingabe starts its refresh.
    posteditOhneWebUndUpdate = false;
    PreEingabe(false, !warNeu || tab.warkopie, false, false, false, true);
    if (TWinControl* a = ActiveControl()) {
        const bool alt = sperrepostedit;
        sperrepostedit = true;
        if (btndefault->CanFocus()) btndefault->SetFocus();
        if (a->CanFocus()) a->SetFocus();
        sperrepostedit = alt;
    }
    LEZusatzProt(u"LE Speichern out 4");
}

// Stores the active tab's QSO, with `add` as a new one. Call data and note go first with a commit
// of their own, then the QSO row within the counters' bracket, and at the end the online services.
// The result is false when the row was not stored.
bool TLogEingabeAM::LESpeichernPrim(bool add) {
    LEZusatzTrace(String(u"TLogEingabeAM.LESpeichernPrim ") + (add ? u"ja" : u"nein"));
    TdbQSO* qso = aktdbQSOLEHaupt();
    TdbProject* p = aktdbProjectLE();
    if (!qso || !p) return false;
    const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
    // The times taken at saving: a new QSO outside a net.
    if (add && !InRundenEingabe()) {
        // Offset 99 means the end time is taken now. A time the user entered stays, but 00:00
        // counts as not entered here.
        if (lv.UTCtOffset == 99) {
            const Integer bis = Dates().TimeStringToTime(LEGet(37), u"hh:mm");
            if (bis == BadTime || bis <= 0) LESet(37, Zeit(Dates().CurrentTimeUTC()));
        }
        const String von = Trim(LEGet(28));
        // With `NullZeit` an empty start time shows as 00:00; otherwise 00:00 is midnight.
        const bool leer = von.empty() || (von == u"00:00" && oSetups && Setups().getWeitere()->NullZeit);
        // Counterpart to PreEingabe, which leaves the start time empty with this default. A start
        // that was typed is not replaced.
        if (lv.UTCfAuto && lv.UTCfAutoSpeichern && leer) LESet(28, Zeit(Dates().CurrentTimeUTC()));
    }
    const String call = LEGet(2);
    const String basis = BasisCall(call);
    // The call-data record learns what this QSO says about the station; it and the note record
    // reach their file with one commit.
    std::optional<TCacheKlammer> callDaten;
    if (!basis.empty()) {
        TdbCall* cb = aktdbCallCB();
        callDaten.emplace(*cb, true, true);
        // For calls beginning like this no name is kept in the call data, and one that was stored
        // is removed. For all others an empty name field leaves the known name alone.
        if (call.substr(0, 3) == u"DL0" || call.substr(0, 3) == u"DK0" || call.substr(0, 2) == u"DN")
            cb->SetName(String());
        else if (!LEGet(19).empty())
            cb->SetName(LEGet(19));
        // Written even when empty, in contrast to name, locator and place. Emptying this field
        // therefore also empties it in the call data.
        cb->SetDOK(LEGet(7));
        cb->SetLDK(LEGet(69));
        // With a foreign prefix or a mobile suffix the station is away from home. Its locator and
        // place describe this QSO and must not overwrite what is known of the call.
        if (!(oPrefix && Prefix().CallhatPrefix(call)) && !MobilCall(call)) {
            if (!LEGet(6).empty()) cb->SetLoc(LEGet(6));
            if (!LEGet(20).empty()) cb->SetQTH(LEGet(20));
        }
        cb->SetQSLvia(LEGet(36));
        // If the record still belongs to another call, or is empty, it is put on this call and
        // added. Otherwise the known record is changed.
        if (Trim(cb->Call()) != basis) {
            cb->SetCall(basis);
            cb->Add(eDBAddStd);
        } else if (!Trim(cb->Call()).empty()) {
            cb->Change(eDBChangeStd);
        }
    }
    // The call's note record: a new call makes its record, a known one keeps its text.
    if (!basis.empty()) {
        TdbCall* n = aktdbCallNotiz();
        if (Trim(n->Call()) != basis) {
            n->SetCall(basis);
            n->Add(eDBAddStd);
        } else {
            n->Change(eDBChangeStd);
        }
    }
    // Ends the commit before the QSO is written, and before the return below, so call data and
    // note are stored for the own call too.
    if (callDaten) callDaten->Ende();
    // Gives true although no QSO is stored: the caller goes on to the next entry as after a normal
    // save.
    if (IstEigenesCall(basis)) {
        // Nothing is stored for the own call; counters and the web exchange stay untouched.
        LEZusatzProt(u"LE Speichern eigenes Rufzeichen");
        return true;
    }
    const TLogEingabeHooks& h = LogEingabeHooks();
    // With the keyer bar the cluster sessions pause while the QSO is stored.
    const bool clusterWarAngehalten = DXCluster().Angehalten();
    if (showCW) DXCluster().Anhalten(true);
    bool ok = false;
    IStatistik& statistik = Statistik();
    bool gezaehlt = false;
    // Opened here and closed after the try block with false. An exception is caught in between, so
    // the closing call is reached in that case as well.
    statistik.StatistikCache(p, true);
    try {
        // A change is counted as one QSO less and one more. `gezaehlt` notes whether the new one
        // was added, and if not, the old one is put back below.
        if (!add) statistik.StatistikSub(p, *aktdbQSOLEOrig());
        const enumDBFlushMode flushAlt = qso->getFlush();
        // The record was made without flushing. It is turned on for this write and set back to its
        // former value afterwards.
        qso->setFlush(eDBFlushJa);
        // The row and the logbook record (the same file) are committed together; a failed commit
        // takes both back.
        TCacheKlammer zeile(*qso, true, true);
        if (add) {
            ok = qso->Add(eDBChangeStd, true);
            // At most ten further tries, each with the start time one second later, kept in number
            // 44: 12:00:59 becomes 12:01:00. A time that cannot be read starts from 0. Hours and
            // minutes normally stay the same, so the shift hardly shows.
            for (int i = 0; i < 10 && !ok; ++i) {
                // A key collision: the next second.
                Integer t = Dates().TimeStringToTime(LEGet(44), u"hh:mm:ss");
                if (t == BadTime) t = 0;
                LESet(44, Dates().TimeToTimeString(Dates().IncTime(t, 0, 0, 1), u"hh:mm:ss"));
                ok = qso->Add(eDBChangeStd, true);
            }
            if (ok)
                LEZusatzProt(u"LE Speichern ok " + call + u" " + LEGet(1) + u" " + LEGet(28));
            else
                LEZusatzProt(u"LE Speichern nicht ok " + call);
            p->Change(eDBChangeStd, u"LE Speichern");
            if (showCW) DoCW(-1);  // the keyer's text for a logged QSO
        } else {
            ok = qso->Change(eDBChangeStd);
        }
        // The success of the write is not enough. When the commit fails the row is gone again, so
        // the QSO counts as not stored and is neither counted nor sent.
        if (!zeile.Ende()) ok = false;
        if (ok) aktdbQSOLEBehalten()->CopyFrom(qso, eDBcopyPrim, false, String(), false);
        qso->setFlush(flushAlt);
        if (ok) {
            statistik.StatistikAdd(p, *qso);
            gezaehlt = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"LE LESpeichernPrim");
        ok = false;
    }
    // A change that was not stored leaves the counters as they were: the stored QSO goes back in.
    if (!add && !gezaehlt) statistik.StatistikAdd(p, *aktdbQSOLEOrig());
    statistik.StatistikCache(p, false);
    // After the commit, so the services do not hear of a QSO that the logbook does not have.
    if (ok) {
        // A change reaches the services as a delete of the stored and an add of the new QSO; a
        // new QSO as its add only.
        if (!add) OnlineLog().QSOSenden(*aktdbQSOLEOrig(), eExternSendenDelete);
        OnlineLog().QSOSenden(*qso, eExternSendenAddEingabe);
    }
    if (showCW) {
        DXCluster().Anhalten(clusterWarAngehalten);
        // The quick save had switched off the refresh so that the keyer's text went out at once.
        // Now it is allowed again and made up for.
        if (ok && oSetups && Setups().getGeraete()->Keyer.Schnellspeichern) {
            posteditOhneWebUndUpdate = false;
            Start_UpdateallesTimer(true);
        }
    }
    return ok;
}

// LEGet and LESpeichernPrim work on the active tab, so each tab is made active in turn and the
// former one at the end. Tabs without a record or without a call are passed over.
void TLogEingabeAM::SpeichernAlle() {
    const Integer alt = TabIndex();
    for (Integer i = 0; i < TabAnzahl(); ++i) {
        SetzeTab(i);
        if (tabs_[i].dbQSOLE && !Trim(LEGet(2)).empty()) LESpeichernPrim(tabs_[i].ewie_ == eLEMneu);
    }
    SetzeTab(alt);
}

// ------------------------------------------------------------------------------------------------
// tabs

void TLogEingabeAM::SetzeTab(Integer i) {
    // Numbers outside the pages and the page already active change nothing, and no handler runs
    // for them.
    if (!leTabs || i < 0 || i >= leTabs->PageCount() || i == leTabs->ActivePageIndex()) return;
    bool erlaubt = true;
    // In the VCL the events of a page control come from the user's click and not from setting the
    // page in code. Both handlers are therefore called by hand, around the change. leTabsChanging
    // always allows it, so `erlaubt` is not asked.
    leTabsChanging(leTabs, erlaubt);
    leTabs->SetActivePageIndex(i);
    leTabsChange(leTabs);
}

// The limit keeps page numbers inside the range that TabIndex accepts for tabs_. The plus caption
// is the sign by which leTabsChange recognises a page not used so far.
bool TLogEingabeAM::NeuerPlusReiter() {
    if (!leTabs || leTabs->PageCount() >= kLEMaxTabs) return false;
    auto* t = new TTabSheet(this);
    t->SetPageControl(leTabs);
    t->SetCaption(kLEPlusTab);
    return true;
}

// Saves what the tab being left needs for its return: the state of the log list, the open small
// window, the focused control and the page of the statistics.
void TLogEingabeAM::leTabsChanging(TObject*, bool& AllowChange) {
    AllowChange = true;
    const Integer i = leTabs->ActivePageIndex();
    if (i < 0 || i >= kLEMaxTabs) return;
    altTab_ = i;
    TTabSetting& s = tabs_[i].TabSettings;
    tabs_[i].LogListe = TLETabListe{};
    if (LEControlLog) LEControlLog->WerteFuerTabSettingsBrow(tabs_[i].LogListe);
    // The small window that is open (a later button wins).
    s.editor.btnklein = 0;
    for (Byte art = 1; art <= 3; ++art)
        if (TSpeedButton* b = KleinerSchalter(art); b && b->Down()) s.editor.btnklein = art;
    s.editor.aktcontrol = ActiveControl();
    s.sonst.stattabname = LEControlStat ? LEControlStat->getactivepagename() : String();
    // The active page is still the old one here, so the fields go into the record of the tab being
    // left. After the change the same call would write them into the wrong QSO.
    EditorInQSO();
}

void TLogEingabeAM::leTabsChange(TObject*) {
    const Integer i = leTabs->ActivePageIndex();
    if (i < 0 || i >= kLEMaxTabs) return;
    // All records of the new tab are made before anything else, since the log pane and the fields
    // work on them below. For a tab visited before, these calls change nothing.
    aktdbProjectLE();
    aktdbQSOLEHaupt();
    aktdbQSOLETemp();
    aktdbQSOLEBehalten();
    aktdbQSOLEOrig();
    aktdbQSOLEDip();
    aktdbCallCB();
    aktdbCallHG();
    aktdbCallNotiz();
    TLETab& tab = tabs_[i];
    if (LEControlLog && LEControlLog->TreiberWechselNachTabChangeBrow(tab.LogListe)) {
        if (leditorLogName) leditorLogName->SetCaption(Uebersetze(u"Log") + u": " + Trim(aktdbProjectLE()->Name()));
        neuschrifteinstellung = true;
    }
    // "Log ändern" on every tab but the first; the name editor closes on a tab change.
    if (lEditorLogAendern) {
        if (leditorLogName && aktdbProjectLE())
            leditorLogName->SetCaption(Uebersetze(u"Log") + u": " + Trim(aktdbProjectLE()->Name()));
        lEditorLogAendern->SetVisible(i > 0);
        eReitername->SetVisible(false);
        btnreitername->SetVisible(false);
        lEditorReiternameAendern->SetVisible(true);
        PlatziereReiterKopf();
    }
    // The caption decides and not the age of the page. Once the entry is prepared,
    // ChangeReiterAufschrift gives the page a normal caption, so on the next visit it is an
    // ordinary tab.
    const bool plus = leTabs->Pages(i)->Caption() == kLEPlusTab;
    if (plus) {
        // A further QSO: the clear button's empty entry. Its action, not its click: the click's
        // half-second lock would leave the entry of the tab before in this tab.
        btnLEClearClickPrim(true);
    } else {
        // The click runs the button's action, and the second call sets which button looks pressed.
        if (TSpeedButton* b = KleinerSchalter(tab.TabSettings.editor.btnklein)) {
            b->Click();
            DrueckeKleinenSchalter(tab.TabSettings.editor.btnklein);
        }
        if (LEControlLog) LEControlLog->InitAusTabSettingsBrow(tab.LogListe);
        if (LEControlStat && !tab.TabSettings.sonst.stattabname.empty())
            LEControlStat->setactivepagename(tab.TabSettings.sonst.stattabname);
        QSOinEditor(true);
        ChangeReiterAufschrift();
    }
    ZeigeNeuMarken();
    // A new QSO tunes the rig to the tab's frequency and mode.
    if (!plus && tab.ewie_ == eLEMneu && LEControlCat && LEControlCat->CatIsOpen()) {
        String f = Trim(LEGet(18));
        for (auto& c : f)
            if (c == u',') c = u'.';
        double mhz = 0;
        try {
            mhz = f.empty() ? 0 : std::stod(StringToUtf8(f));
        } catch (const std::exception&) {
            mhz = 0;  // no number: the rig stays where it is
        }
        // An empty or unreadable frequency has become 0, and values below 1 MHz are not sent
        // either, so the rig stays where it is. A tab with a stored QSO does not tune the rig at
        // all.
        if (mhz >= 1) LEControlCat->FreqModeZuCAT(mhz, LEGet(16));
    }
    // Comes late, so that the actions above do not take the focus away again. A control that is
    // now hidden or disabled is passed over.
    TWinControl* fokus = tab.TabSettings.editor.aktcontrol;
    if (fokus && fokus->CanFocus()) fokus->SetFocus();
    Start_UpdateallesTimer(true);
    UpdateDXFlagge();
}

void TLogEingabeAM::ChangeReiterAufschrift() {
    if (!leTabs) return;
    const Integer i = TabIndex();
    TTabSheet* seite = leTabs->Pages(i);
    if (!seite) return;
    const String call = Trim(Felder.ecall->Text());
    String band;
    if (oBaender) {
        const String q = FrequenzText(Felder.efreq1->Text(), 0);
        if (!q.empty()) band = Trim(Baender().Freq2BandName(q, eBandnameNormal));
        if (band == u"???") band.clear();
    }
    String s;
    if (call.empty() && band.empty())
        s = u" [" + Uebersetze(u"QSO leer+") + u"]   ";
    else if (call.empty())
        s = u"  [" + band + u"]    ";
    else
        s = u"  " + call + u"    ";
    TLETab& tab = tabs_[i];
    const String name = tab.TabSettings.sonst.reitername;
    // A name given to the tab goes before the logbook's name. The latter appears only where the
    // tab works on a logbook named differently from the main one, cut to ten characters.
    if (!name.empty())
        s += u"(" + name + u")   ";
    else if (tab.dbProjectLE && dbProjectHaupt_ && tab.dbProjectLE->Name() != dbProjectHaupt_->Name())
        s += u"(L:" + tab.dbProjectLE->Name().substr(0, 10) + u")   ";
    // The "&" makes the number the tab's shortcut key. For the first tab with the band "20m" and
    // no call the caption is "   &1:  [20m]    ".
    seite->SetCaption(u"   &" + IntToStr(i + 1) + u":" + s);
}

// ------------------------------------------------------------------------------------------------
// display, clock and timers

String TLogEingabeAM::Fenstertitel() {
    // Put together anew on each tick of the clock, as it ends with the UTC date and time. An alarm
    // goes before the logbook's name.
    String titel;
    if (IsTopAlarm) {
        titel = Uebersetze(u"DX-Alarm");
    } else if (dbProjectHaupt_) {
        titel = Uebersetze(u"QSO-Eingabe") + u"   akt.Log: " + dbProjectHaupt_->Name() + u"     ";
        if (nuroben) titel += Uebersetze(u"QSO ändern") + u" ";
    } else {
        titel = Uebersetze(u"QSO-Eingabe");
    }
    return u"Korvane    ( Rel.7.5.0 )    " + titel + String(37, u' ') + Dates().TodayStringUTC(u"yyyy-mm-dd") +
           String(6, u' ') + Dates().CurrentTimeStringUTC(u"hh:mm") + u" UTC";
}

// Keeps own call, title and the other station's local time up to date. The show also calls it
// directly, with a null sender, to avoid waiting for the first tick. Captions are set only when
// they differ, so that nothing is repainted each second without need.
void TLogEingabeAM::UTCTimerTimer(TObject*) {
    if (!aktiv || closeverlangt) return;
    try {
        LEZusatzTrace(u"TLogEingabeAM.UTCTimerTimer in", 11);
        LEZusatzProt(u"LE UTC");
        if (oSetups && lCall) {
            TLESetupProjekt sicht(dbProjectHaupt_);
            String eigen = Setups().GetGlobCall(false, false, &sicht);
            if (Setups().getWeitere()->MitNull) eigen = Strings().DoStrichNull(eigen);
            // The call can change while the window is open, because the settings or the logbook
            // may be edited elsewhere.
            if (lCall->Caption() != eigen) lCall->SetCaption(eigen);
            LCallKopien();
        }
        const String t = Fenstertitel();
        if (Caption() != t) SetCaption(t);
        // The other station's local time: UTC plus its offset in whole hours (100: no zone data).
        const Integer off = Tab().aktZeitGStn.aktzeitoffset;
        String ortszeit;
        // With offset 2, 12:10 UTC is shown as 14:10. An offset of 100 or beyond in either
        // direction leaves the text empty, which clears the label below.
        if (off < 100 && off > -100) {
            const Integer jetzt = Dates().CurrentTimeUTC();
            const Integer z = off >= 0 ? IncZeit(jetzt, off, 0) : IncZeit(jetzt, off, 0);
            ortszeit = Dates().TimeToTimeString(z, u"hh:mm");
        }
        const bool easy = LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutEasy;
        if (easy && !ortszeit.empty()) {
            if (llandinfo10 && llandinfo11 && llandinfo10->Visible()) {
                const bool heimat = oSetups && Tab().aktZeitGStn.aktzeitdxcc == Setups()._GlobDOKDXCC;
                String c = Uebersetze(u"Ortszeit");
                if (heimat)
                    c += u" (MEZ) : ";
                else
                    c += (off >= 1 ? u": UTC+" + IntToStr(off) : off < 0 ? u": UTC" + IntToStr(off) : String(u": UTC")) + u" =";
                // The minus sign of a western offset comes from the number itself, a plus is added
                // by hand: "UTC+3", "UTC-5", and plain "UTC" for 0.
                if (llandinfo10->Caption() != c) llandinfo10->SetCaption(c);
                if (llandinfo11->Caption() != ortszeit) llandinfo11->SetCaption(ortszeit);
                // Centred between the caption and the country button.
                const Integer links = llandinfo10->Left() + llandinfo10->Width();
                const Integer rechts = btnLELandinfo2 && btnLELandinfo2->Left() > links ? btnLELandinfo2->Left() : links + 2 * llandinfo11->Width();
                // With the caption ending at 100, the button at 200 and a label 40 wide, the label
                // starts at 100 + (100 - 40) / 2 = 130. Without a button to the right it stands
                // half its width behind the caption.
                llandinfo11->SetLeft(links + (rechts - links - llandinfo11->Width()) / 2);
            }
            if (auto* p = dynamic_cast<TControl*>(FindComponent(u"pLocal"))) p->SetCaption(Uebersetze(u"GSt.") + u":" + ortszeit);
        } else if (lLocal_Wert && lLocal_Wert->Caption() != ortszeit) {
            lLocal_Wert->SetCaption(ortszeit);
        }
        AnpassungSchalterOptionenleiste(true);
        LEZusatzTrace(u"TLogEingabeAM.UTCTimerTimer out", 12);
    } catch (const std::exception&) {
        // The clock tries again with the next tick; a failed tick only misses one update.
        ProtokolliereAusnahme(u"LE UTCTimerTimer");
    }
}

// Has two ways. A window built ahead becomes visible with as little work as possible and leaves
// the rest to timerstart and locktimer. Otherwise the cards, the statistics and the external
// windows are set up here, and just timerstart follows.
void TLogEingabeAM::DoOnFormShow() {
    LEZusatzTrace(u"TLogEingabeAM.DoOnFormShow in", 1);
    if (TRechtsCtrlBasis* r = LEControlRechtsCtrl ? LEControlRechtsCtrl->Rechts() : nullptr) {
        r->SetBtnEinAusSichtbar_NichtErlaubt(true);
        r->Schliessen(true);
    }
    const bool alarm = IsTopAlarm;
    if (keinFormshow) {
        // Built ahead: the short way, the start steps follow through the timers.
        if (Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
        FormResizePrim();
        aktiv = true;
        // aktiv has to be set before this call, since the clock does nothing without it.
        UTCTimerTimer(nullptr);
        LEZusatzTrace(u"TLogEingabeAM.Formshow paneluntenalle.visible:=true");
        paneluntenalle->SetVisible(true);
        if (aufrufform && oScreenSS) ScreenSS().Unlockwindow(this, u"Darstellung erzwingen,weil sonst zu spät");
        LEZusatzTrace(u"TLogEingabeAM.Formshow enable timerstart, locktimer");
        timerstart->SetEnabled(true);
        locktimer->SetEnabled(true);
        ActivateFenster(activatedFenster, false, true);
        if (!alarm && LEControlCluster) LEControlCluster->InitMember();
        LEZusatzTrace(u"TLogEingabeAM.DoOnFormShow out", 2);
        return;
    }
    try {
        if (alarm && LEControlCluster) LEControlCluster->UmschaltungZuTopAlarm();
        IsFormShowLocked = true;
        if (LEControlSat && LEControlFAufteilung && LEControlFAufteilung->In_aktiveModule(efSat))
            LEControlSat->createLESatKarte();
        // Done at the first show only; buttonskleinenabled then keeps a later show from resetting
        // the small window the user has chosen.
        if (!alarm && !buttonskleinenabled) {
            TdbProject* p = dbProjectHaupt_;
            if (p && (eShowLogWasOrig == eShowLogCheckKomfortsuche || eShowLogWasOrig == eShowLogCheckSchnellsuche ||
                      nuroben)) {
                // Opened from a log check or reduced: no satellite or cluster card.
                if (p->LEbtnKlein() == 2 || p->LEbtnKlein() == 3) p->setLEbtnKlein(0);
                for (TSpeedButton* b : {btnLESatKlein, btnLEClusterklein})
                    if (b) b->SetVisible(false);
            }
            // Must be set before FormResizePrim a few lines below, which lays nothing out while
            // the window is not active.
            aktiv = true;
            // The logbook remembers the small window: 1 opens the map, 2 the satellite card and 0
            // the flag. A value of 3 opens nothing at this point.
            const Byte klein = p ? p->LEbtnKlein() : 0;
            if (klein == 1 && btnLEKarteKlein) {
                btnLEKarteKlein->Click();
                DrueckeKleinenSchalter(1);
            } else if (klein == 2 && btnLESatKlein) {
                btnLESatKlein->Click();
                DrueckeKleinenSchalter(2);
            } else if (klein == 0) {
                DrueckeKleinenSchalter(0);
                btnLEFlaggeKleinClick(nullptr);
            }
            FormResizePrim();
            paneluntenalle->SetVisible(true);
            if (oScreenSS) ScreenSS().Unlockwindow(this, u"Darstellung erzwingen,weil sonst zu spät");
        }
        buttonskleinenabled = true;
        if (LEControlStat) LEControlStat->UpdateLEStatWinTimer(true, true);
        if (!alarm && LEControlKarte) LEControlKarte->UpdateKarteOnShow();
        if (LEControlStat) LEControlStat->StatTab2ActivePage();
        if (nuroben) {
            // The reduced window shows its upper part only, without "Schließen", and keeps that height.
            if (LEControlLayout) LEControlLayout->SetSperreAnpassungLayout(true);
            SetWindowState(wsNormal);
            if (auto* oben = dynamic_cast<TControl*>(FindComponent(u"panelObenOuter"))) {
                // Height of the upper part plus a scaled allowance of 35. Setting the lower and
                // the upper limit to this value keeps the user from changing it.
                const Integer h = oben->Height() + Wert2ScreenX(35, eFontFaktorNo);
                SetHeight(h);
                Constraints().MinHeight = h;
                Constraints().MaxHeight = h;
            }
            SetBorderIcons(biSystemMenu);
            btnLEEnde->SetVisible(false);
            if (LEControlLayout) LEControlLayout->SetSperreAnpassungLayout(false);
        }
        if (Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
        if (!alarm && !nuroben && LEControlFAufteilung && dbProjectHaupt_)
            LEControlFAufteilung->FensteraufteilungExtern(dbProjectHaupt_->externauto(aktlbmode), true);
    } catch (const std::exception&) {
        // The show goes on: the start timer, the first QSO and the clock follow.
        ProtokolliereAusnahme(u"LE DoOnFormShow");
    }
    // Outside the try block, so the start goes on although a card or a pane failed above.
    timerstart->SetEnabled(true);
    if (!nuroben && !alarm) {
        // The log pane's list reads its rows from now on; its release prepares the first QSO.
        const bool vorbereitet = LEControlLog && LEControlLog->InitBrowInLocktimer();
        // Only when the log pane has not prepared the QSO itself. A second preparation would do
        // the same work again.
        if (!vorbereitet) PreEingabe(tabs_[0].ewie_ == eLEMaendern, false, false, false, false, true);
    }
    if (!alarm && LEControlCluster) LEControlCluster->InitMember();
    aktiv = true;
    UTCTimerTimer(nullptr);
    LEZusatzTrace(u"TLogEingabeAM.DoOnFormShow out", 2);
}

// The work of the start that may wait until the window is visible: web panes, rig, cluster and
// small cards. It runs once per show, because the timer switches itself off, and it ends by arming
// the second step.
void TLogEingabeAM::timerstartTimer(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.timerstartTimer in", 11);
    timerstart->SetEnabled(false);
    if (closeverlangt) return;
    aktiv = true;
    try {
        if (LEControlLayout && !LEControlLayout->ErsteAnpassungGemacht()) LEControlLayout->AnpassungLayout();
        // For a window built ahead the panes may have been started already, which startweb
        // records. They are then not sent to their page again.
        if (!(keinFormshow && startweb)) StartWebpanes();
        LEZusatzTrace(u"TLogEingabeAM.timerstartTimer 1");
        if (LEControlCat) LEControlCat->StartAuto();
        LEZusatzTrace(u"TLogEingabeAM.timerstartTimer 2");
        const bool logcheck = eShowLogWas == eShowLogCheckKomfortsuche || eShowLogWas == eShowLogCheckSchnellsuche;
        if (!logcheck && !nuroben && LEControlCluster) LEControlCluster->ClusterStartAuto();
        StartKleineSchalter();
        if (VonForm && !nuroben && !closeverlangt &&
            ((oSetups && Setups().getAnimation()->HauptfensterWegbeiLE) || IsTopAlarm))
            VonformAusblenden();
        if (!keinFormshow && PanelAnimationBeimStart()) startPanelAnimationalle(false);
        if (LEControlCluster) LEControlCluster->InitBeiShow();
    } catch (const std::exception&) {
        // The start goes on: the tag, the second step and the first QSO follow.
        ProtokolliereAusnahme(u"LE timerstartTimer");
    }
    timerstart->SetTag(1);
    LEZusatzTrace(u"TLogEingabeAM.timerstartTimer 3");
    // The flag card once more, now that the start is over (its animation follows the setting).
    if (!IsTopAlarm && btnLEFlaggeKlein && btnLEFlaggeKlein->Down()) {
        btnLEFlaggeKleinClick(btnLEFlaggeKlein);
        DrueckeKleinenSchalter(0);
    }
    // A new contest shows the settings of its active entry fields.
    if (!IsTopAlarm && aktlbmode == eLELayoutXPress && LEControlXPress && LEControlXPress->ContestOptionenZeigen())
        MenuItemOptionenXpressAktivierenClick(nullptr);
    // The older call-book look-up starts with a new QSO.
    if (oSetups && Setups().getExtern()->Callbook.alteversion && tabs_[0].ewie_ != eLEMaendern)
        Callbookautoalt_ThreadStarten(StringToAnsi(LEGet(2)), StringToAnsi(LEGet(3)), StringToAnsi(LEGet(1)),
                                      eShowLogWas != eShowLogCheckKomfortsuche && eShowLogWas != eShowLogCheckSchnellsuche,
                                      tabs_[0].ewie_);
    if (oPreloadsFkt && KV7Fkt(eKV7FktPreload)) StartePreloads();
    // A QSO opened for a change is prepared here, when the panes are running, so that its look-ups
    // find their targets. It is done only while the first tab is in front, as PreEingabe works on
    // the active one.
    if (tabs_[0].ewie_ == eLEMaendern && TabIndex() == 0) PreEingabe(true, false, false, false, false, true);
    wartimerstart = true;
    timerstart2->SetEnabled(true);
    LEZusatzTrace(u"TLogEingabeAM.timerstartTimer out", 12);
}

// Shows the news window to a user whose logbook is still empty. Any of the missing conditions ends
// it silently.
void TLogEingabeAM::NeuigkeitenBeiLeeremLogbuch() {
    if (!oSetups) return;
    const ToSetupWeitere& we = *Setups().getWeitere();
    // Shown once: the flag says it was, and the window's own box can say "no more".
    if (we.Upd.KV7KV6Info == 1 || we.Upd.KV7Info == 1) return;
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    // The record is a temporary used for counting. With QSOs in the logbook the method returns
    // before the flag is set, so nothing is marked as shown.
    if (TdbQSO(&p->QSOSicht(), eLbWas, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String()) > 0) return;
    ToSetupWeitere w = we;
    // The flag is stored before the window opens, so the news does not return even if the program
    // ends while it is shown.
    w.Upd.KV7KV6Info = 1;
    Setups().setWeitere(w);
    LEZusatzTrace(u"TLogEingabeAM.timerstart2Timer Neuigkeiten");
    auto f = std::make_unique<TUpdateInfoKV7KV6>(Application, false, this);
    f->ShowModal();
}

// Last step of the start, a second after the first, for what needs the finished window: satellite
// timers, external windows, the right-hand panel and a side function asked for at the start.
void TLogEingabeAM::timerstart2Timer(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.timerstart2Timer in", 11);
    timerstart2->SetEnabled(false);
    if (closeverlangt) return;
    try {
        if (LEControlSat) {
            if (FensterKleinSat && AktiveKleineKarte() == FensterKleinSat) LEControlSat->TimerKleinAn();
            if (LEControlFAufteilung && LEControlFAufteilung->In_aktiveModule(efSat)) LEControlSat->TimerGrossAn();
        }
        // The short way of the show leaves the external windows out, so a window built ahead opens
        // them here. The normal way has already done it.
        if (!IsTopAlarm && !nuroben && keinFormshow && LEControlFAufteilung) {
            TdbProject* p = aktdbProjectLE();
            if (p) LEControlFAufteilung->FensteraufteilungExtern(p->externauto(aktlbmode), true);
        }
        if (eNebenFkt == eNebenFkt_LEFotoBox) {
            // Cleared before the hook runs and before DoNebenFkt below, so that the request is not
            // carried out twice.
            eNebenFkt = eNebenFkt_None;
            if (const auto& box = LEZusatzHooks().AufrufEQSLFotoBox) box(this);
        } else {
            OeffneRechtsNachStart();
        }
        DoNebenFkt();
        if (keinFormshow && PanelAnimationBeimStart()) startPanelAnimationalle(false);
        if (LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutTabs && panelQSO) panelQSO->BringToFront();
        if (TimerMousePos && KV7Fkt(eKV7FktNurNeuLayout)) TimerMousePos->SetEnabled(true);
        NeuigkeitenBeiLeeremLogbuch();
    } catch (const std::exception&) {
        // The second start step is done with; the window works without the rest of it.
        ProtokolliereAusnahme(u"LE timerstart2");
    }
    LEZusatzTrace(u"TLogEingabeAM.timerstart2Timer out", 12);
}

bool TLogEingabeAM::PanelAnimationBeimStart() {
    TdbProject* p = dbProjectHaupt_;
    const bool ausblenden = p && p->neuRecProject().LogVorgabe.btnnausblenden != 0;
    // The logbook can switch the animation off, but an alarm ignores that. Log searches and the
    // layout for blind users go without it in either case.
    return (!ausblenden || IsTopAlarm) && eShowLogWas == eShowZuvuzev && !(oSetups && Setups().getLayout()->Blinde);
}

void TLogEingabeAM::StartWebpanes() {
    // The panes name their page; the system browser opens it on the user's click only.
    if (LEControlFAufteilung && qkWebbrowHaupt1 && LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt1)) {
        qkWebbrowHaupt1->FreigabeWebbrowser(true);
        // PreEingabe notes this address while the start is still running. When it is empty the
        // pane keeps the page it has.
        if (!startwebseite.empty()) qkWebbrowHaupt1->setURL(startwebseite);
    }
    if (LEControlFAufteilung && qkWebbrowHaupt2 && LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt2)) {
        qkWebbrowHaupt2->FreigabeWebbrowser(true);
        qkWebbrowHaupt2->setURL(qkWebbrowHaupt2->Adresse());
    }
    // Read by timerstartTimer, which then does not start the panes a second time for a window
    // built ahead.
    startweb = true;
}

void TLogEingabeAM::locktimerTimer(TObject*) {
    // While the window closes the timer stays on and does nothing.
    if (closeverlangt) return;
    LEZusatzTrace(u"TLogEingabeAM.locktimerTimer in", 11);
    locktimer->SetEnabled(false);
    // On the short way of the show the start timer or this one comes first. Whichever finds the
    // first layout missing makes it.
    if (LEControlLayout && !LEControlLayout->ErsteAnpassungGemacht()) {
        LEControlLayout->AnpassungLayout();
        if (VonForm && oScreenSS) ScreenSS().Unlockwindow(this, u"Darstellung erzwingen,weil sonst zu spät");
    }
    IsFormShowLocked = false;
    if (!nuroben) {
        if (LEControlLog) LEControlLog->InitBrowInLocktimer();
        if (LEControlCluster) LEControlCluster->InitBrowInClusterInitTimer();
    }
    LEZusatzTrace(u"TLogEingabeAM.locktimerTimer out", 12);
}

// Switching off and on restarts the 100 ms, so a quick series of calls ends in one refresh. A wish
// to read anew is kept: a later call with false does not take it back, it is cleared when the
// refresh has run.
void TLogEingabeAM::Start_UpdateallesTimer(bool neueinlesen) {
    TimerUpdatealles->SetEnabled(false);
    if (neueinlesen) TimerUpdateAllesneueinlesen = true;
    TimerUpdatealles->SetEnabled(true);
}

void TLogEingabeAM::Start_TimerUpdateLELogBrow(Integer datref, const String& ctext) {
    LEZusatzTrace(u"TLogEingabeAM.Start_TimerUpdateLELogBrow");
    TimerUpdateLELogBrow_datref = datref;
    TimerUpdateLELogBrow->SetEnabled(false);
    // Measured against the text of the last refresh that ran. From "X1" to "X1YZ" the difference
    // is 2 and the list follows after 50 ms; from "X1" to "X1YZA" it is 3 and the wait is 500 ms.
    const Integer unterschied = std::abs(Integer(ctext.size()) - Integer(TimerUpdateLELogBrow_altctext.size()));
    TimerUpdateLELogBrow->SetInterval(unterschied <= 2 ? 50 : 500);
    TimerUpdateLELogBrow_ctext = ctext;
    TimerUpdateLELogBrow->SetEnabled(true);
}

// Forgetting the last text makes the next start measure against an empty one, so three or more
// characters then take the longer delay.
void TLogEingabeAM::Stoppe_TimerUpdateLELogBrow() {
    LEZusatzTrace(u"TLogEingabeAM.Stoppe_TimerUpdateLELogBrow");
    TimerUpdateLELogBrow_altctext.clear();
    TimerUpdateLELogBrow->SetEnabled(false);
}

void TLogEingabeAM::TimerUpdateLELogBrowTimer(TObject*) {
    TimerUpdateLELogBrow->SetEnabled(false);
    if (!aktiv || closeverlangt) return;
    // Noted before the list is refreshed, so that the next delay is measured from this text even
    // if the refresh fails.
    TimerUpdateLELogBrow_altctext = TimerUpdateLELogBrow_ctext;
    LEZusatzTrace(u"TLogEingabeAM.TimerUpdateLELogBrowTimer in", 11);
    try {
        if (LEControlLog) LEControlLog->Updatebrowser(TimerUpdateLELogBrow_datref);
    } catch (const std::exception&) {
        // The next typed character schedules the refresh again.
        ProtokolliereAusnahme(u"TLogEingabeAM.TimerUpdateLELogBrowTimer");
    }
    LEZusatzTrace(u"TLogEingabeAM.TimerUpdateLELogBrowTimer out", 12);
}

// Brings everything around the fields in line with the record. It does nothing before the window
// is active, while it closes, or during the keyer bar's quick save, which starts its own refresh
// afterwards.
void TLogEingabeAM::Updatealles(bool neueinlesen) {
    if (closeverlangt || !aktiv || posteditOhneWebUndUpdate) return;
    LEZusatzTrace(u"TLogEingabeAM.Updatealles in", 1);
    ++UpdateallesZaehler;
    UpdateQSLButton();
    UpdateDXFlagge();
    if (LEControlKarte) LEControlKarte->updateLEKarte(false, 0, false);
    if (LEControlStat) LEControlStat->UpdateLEStatWinTimer(true, neueinlesen);
    UpdateLandinfo();
    UpdateQuickCheck(0);
    UpdateBildertauschOP();
    TimerUpdateAllesneueinlesen = false;
    LEZusatzTrace(u"TLogEingabeAM.Updatealles out", 2);
}

void TLogEingabeAM::FormResize() {
    if (closeverlangt) return;
    // A series of size changes gives one layout pass, 100 ms after the last one.
    if (!TimerResize) {
        TimerResize = new TTimer(this);
        TimerResize->SetEnabled(false);
        TimerResize->SetInterval(100);
        TimerResize->OnTimer = [this](TObject*) { FormResizePrim(); };
    }
    TimerResize->SetEnabled(false);
    // A window being built ahead gets no layout from size changes; its show and the timers behind
    // it take care of that.
    if (!StartPreload) TimerResize->SetEnabled(true);
}

// The layout itself. informresize keeps it from starting inside itself, because the panels it
// moves change their sizes too. It also stops a pending timer, so that a direct call is not
// followed by a second pass.
void TLogEingabeAM::FormResizePrim() {
    LEZusatzTrace(u"TLogEingabeAM.Formresize in", 1);
    if (TimerResize) TimerResize->SetEnabled(false);
    // A reused window that had the right geometry already skips the resize that follows its show.
    const bool ueberspringen = SperreNaechstesFormResize && !SperreFormResize && !informresize;
    // Valid for one resize only, the next one lays out again.
    if (ueberspringen) SperreNaechstesFormResize = false;
    if (!ueberspringen && !SperreFormResize && !informresize && aktiv && !closeverlangt && paneleditor) {
        bool gesperrt = false;
        // `gesperrt` is true only when this call locked the drawing. A lock held by someone else
        // is then not released here.
        if (Visible() && !LELocked && oScreenSS) gesperrt = LELocked = ScreenSS().Lockwindow(this, u"LE Formresize");
        informresize = true;
        if (LEControlFAufteilung) LEControlFAufteilung->NachFormResize();
        if (LEControlLayout) {
            LEControlLayout->AnpassungLayout();
        } else {
            panelMitteDaten->SetTop(Felder.Platziere(paneleditor->ClientWidth()));
            PlatziereCheckok(*this);
        }
        // Puts a mark above a field at its right end. For a field at 100 with width 60, a mark of
        // 34 starts at 100 + 60 - 34 + 4 = 130, and one of 12 at 100 + 60 - 12 - 4 = 144. Missing
        // marks or fields are passed over.
        auto neben = [](TLabel* m, TEdit* e, Integer breite) {
            if (!m || !e) return;
            // On the caption row, at the field's right end, where the short caption leaves room.
            m->SetBounds(e->Left() + e->Width() - breite + (breite > 20 ? 4 : -4), e->Top() - 15, breite, 14);
            m->SetAlignment(taRightJustify);
        };
        neben(lneudxcc, Felder.eDXCC_wert, 34);
        neben(lneudok, Felder.edok_, 34);
        neben(lneuldk, Felder.eLDK_, 34);
        neben(lneuiota, Felder.eIOTANr, 34);
        neben(imglocneu, Felder.eloc, 12);
        neben(imgstateneu, Felder.estate, 12);
        neben(imgcountyneu, Felder.eCounty, 12);
        ++ResizeZaehler;
        informresize = false;
        if (gesperrt) {
            ScreenSS().Unlockwindow(this, u"LE Formresize");
            LELocked = false;
        }
        if (auto* m = dynamic_cast<TControl*>(FindComponent(u"panelMitteDaten")))
            LEZusatzProt(u"LE PMDD 7 " + IntToStr(m->Left()) + u"#" + IntToStr(m->Top()) + u"#" + IntToStr(m->Width()) + u"#" +
                 IntToStr(m->Height()) + u"#" + (m->Visible() ? u"ja" : u"nein"));
    }
    LEZusatzTrace(u"TLogEingabeAM.Formresize out", 2);
}

void TLogEingabeAM::lecallClick(TObject* Sender) {
    auto* l = dynamic_cast<TLabel*>(Sender);
    // The label names its field through its focus control. A label without one, or a field that
    // cannot take the focus, ignores the click.
    auto* feld = l ? dynamic_cast<TWinControl*>(l->FocusControl()) : nullptr;
    if (feld && feld->CanFocus()) feld->SetFocus();
}

// With the right-hand panel the button merely opens or closes it. Without it the logbook's
// defaults open as their own window, and the layout may have to follow what was changed there.
void TLogEingabeAM::btnLogVorgabeClick(TObject*) {
    if (KV7Fkt(eKV7FktRechts)) {
        if (TRechtsCtrlBasis* r = LEControlRechtsCtrl ? LEControlRechtsCtrl->Rechts() : nullptr) r->ManuellEinAus(true);
        return;
    }
    if (LEControlExtern) LEControlExtern->ZeigeLogVorgabe(String());
    if (!KV7Fkt(eKV7FktAllg)) LayoutAnpassen();
}

// When the content is shown inside the main window this one is not closed but hidden, and it lives
// on for the next use; the log pane notes its QSOs first. Otherwise the window closes. The reduced
// window comes here after its save as well.
void TLogEingabeAM::btnLEEnde_Click(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.btnLEEnde_Click in", 1);
    if (ProgrammFkt().SichtbarInHauptwin(paneluntenalle)) {
        if (LEControlLog) LEControlLog->MerkeQSOsInDB();
        ProgrammFkt().HauptwinPostMessage(WMHideall, 0, 0);
    } else {
        // Set before Close, so that timer handlers running during the closing return at once.
        closeverlangt = true;
        Close();
    }
    LEZusatzTrace(u"TLogEingabeAM.btnLEEnde_Click out", 2);
}

void TLogEingabeAM::btnLELabelClick(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.btnLELabelClick in " + IntToStr(Integer(Tab().ewie_)));
    // While the build or the first start step is still to come, the click is ignored, because the
    // parts the label needs may not be ready.
    if (forminitok && !timerstart->Enabled() && LEControlExtern) {
        const Integer r = LEControlExtern->LELabel(eShowLogWasOrig == eShowLogCheckKomfortsuche);
        // Three results ask the main window for something more and are passed on as messages with
        // consecutive numbers. All others post nothing.
        const UINT nachricht = r == 12 ? WM_APP + 520 : r == 13 ? WM_APP + 521 : r == 14 ? WM_APP + 522 : 0;
        if (nachricht) ProgrammFkt().HauptwinPostMessage(nachricht, 0, 0);
    }
    LEZusatzTrace(u"TLogEingabeAM.btnLELabelClick out " + IntToStr(Integer(Tab().ewie_)));
}

// KeyPreview is on, so the window sees a key before the focused field does, and setting Key to 0
// keeps it from the field. The order is part of the behaviour: the further-data window,
// FormKeyDownWeitere, the combinations with Alt and Ctrl, the keyer bar, and then the plain keys.
void TLogEingabeAM::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    LEZusatzTrace(u"TLogEingabeAM.FormKeyDown in " + IntToStr(Key) + u" timercallchange.enabled:=false");
    // While the further-data window is shown, the key is its.
    if (LEControlExtern && LEControlExtern->FormWeitereDatenSichtbar()) {
        LEControlExtern->FormWeitereDatenKeydown(Key, Shift);
        return;
    }
    // Further typing calls off the delayed handling of the call, which is meant for a pause.
    if (timerecallchange) timerecallchange->SetEnabled(false);
    if (FormKeyDownWeitere(Key, Shift)) return;
    TdbProject* p = aktdbProjectLE();
    const TLogVorgabe lv = p ? p->neuRecProject().LogVorgabe : TLogVorgabe{};
    // Alt+F10 saves only with the keyer bar, whose F10 sends a text.
    if (Shift == ssAlt && Key == VK_F10 && showCW) {
        Key = 0;
        if (btnSpeichern->CanFocus()) btnSpeichern->SetFocus();
        btnSpeichern->Click();
        return;
    }
    if (Shift == ssCtrl && Key == VK_F6 && !nuroben && LEControlFAufteilung) {
        Key = 0;
        LEControlFAufteilung->FokusWeiter();
        return;
    }
    // From here on only keys without a modifier are handled.
    if (Shift != 0) return;
    if (showCW && CWTaste(Key)) {
        LEZusatzTrace(u"TLogEingabeAM.FormKeyDown out " + IntToStr(Key));
        return;
    }
    switch (Key) {
    case VK_F10:
        // The save runs as a click of the focused button, so the field being left is taken over.
        Key = 0;
        if (showCW) break;  // the keyer bar sends its text 10
        if (btnSpeichern->CanFocus()) btnSpeichern->SetFocus();
        btnSpeichern->Click();
        break;
    case VK_F12:
        // With the keyer bar F12 saves, because F10 sends a text there. Without it the key clears
        // the entry, unless the logbook saves with Enter; then Escape takes over the clearing.
        if (showCW) {
            Key = 0;
            // Must be set before the focus moves: leaving the field already processes it, and that
            // processing shall skip web and refresh. The save clears it again.
            if (Setups().getGeraete()->Keyer.Schnellspeichern) posteditOhneWebUndUpdate = true;
            if (btnSpeichern->CanFocus()) btnSpeichern->SetFocus();
            btnSpeichern->Click();
        } else if (!nuroben && !lv.enterspeichern) {
            Key = 0;
            btnLEClear->Click();
        }
        break;
    case VK_F2:
        Key = 0;
        if (!showCW) btnDatum->Click();
        break;
    case VK_F4:
    case VK_F5:
    case VK_F6:
    case VK_F7:
    case VK_F8: {
        if (showCW || !LEControlExtern) break;  // the keyer bar sends its texts 4 to 8
        // The key is noted because Key is set to 0 before the branches below ask which one it was.
        const Word taste = Key;
        Key = 0;
        const bool xpress = aktlbmode == eLELayoutXPress;
        TLEExtern& x = *LEControlExtern;
        if (taste == VK_F4) x.showLogWeitere();
        else if (taste == VK_F5) x.showCalldaten();
        else if (taste == VK_F6) x.showNotiz();
        else if (taste == VK_F7 && xpress) x.HoleMode(btnContestF7);
        else if (taste == VK_F7) x.showStation();
        else if (xpress) x.HoleBand(btnContestF8);
        else x.showCallbook();
        break;
    }
    case VK_F9:
        Key = 0;
        if (showCW) break;
        if (aktlbmode == eLELayoutXPress) {
            if (LEControlLog) LEControlLog->Suche();
        } else {
            btnLELabel->Click();
        }
        break;
    case VK_ESCAPE: {
        // An open picker closes first, then a shown right-hand panel (no closing trace).
        if (SchliesseOffeneAuswahl()) {
            Key = 0;
            return;
        }
        if (TRechtsCtrlInterface* r = RechtsCtrl(); r && r->IstSichtbar()) {
            Key = 0;
            r->ManuellEinAus(true);
            return;
        }
        // For a new QSO with an open rig, Escape first returns to the frequency noted in
        // freqscanorig. It needs a running scan and a noted value; PreEingabe sets the value to 0
        // for each QSO.
        if (Tab().ewie_ == eLEMneu && LEControlCat && LEControlCat->CatIsOpen() && !Trim(Felder.efreq1->Text()).empty() && freqscan &&
            freqscanorig != 0) {
            Key = 0;
            const Byte nk = Setups().getWeitere()->AnzNachkomma;
            String t = Strings().Double2Str(freqscanorig);
            for (auto& c : t)
                if (c == u'.') c = u',';
            const size_t komma = t.find(u',');
            // Same cut as in FrequenzText: with 3 decimals "14,07456" becomes "14,074". The field
            // shows the shortened text, while the rig gets the full value.
            if (komma != String::npos && nk != 0 && t.size() - komma - 1 > nk) t.resize(komma + 1 + nk);
            Felder.efreq1->SetText(t);
            if (LEControlCat) LEControlCat->FreqModeZuCAT(freqscanorig, Felder.eMode->Text());
            PostEditFreq1();
            break;
        }
        if (showCW && CWStop(true)) {
            Key = 0;
            break;
        }
        // The meaning of Escape depends on the logbook: where Enter saves, it clears the entry;
        // otherwise, and always in the reduced window, it asks whether to close. After a "no" Key
        // is left as it was and the entry remains.
        if (!lv.enterspeichern || nuroben) {
            if (Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"QSO-Eingabe beenden?"), true)) {
                Key = 0;
                btnLEEnde->Click();
            }
        } else {
            Key = 0;
            btnLEClear->Click();
        }
        break;
    }
    default:
        break;
    }
    LEZusatzTrace(u"TLogEingabeAM.FormKeyDown out " + IntToStr(Key));
}
