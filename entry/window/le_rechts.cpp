// The entry window's side of its right-hand settings panel: opening it at the group of a pane, the
// colours or a deactivated field, reading and storing its values, the side function asked by the
// module, and applying a change made in the panel to the panes and the entry itself.
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "mainwin/window/haupt_modul.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"

namespace {

// Whether the panel is switched on in the setups. Testing oSetups first keeps Setups() from being
// asked before the setups are there. Opening, refreshing, reading and storing the panel go through
// this gate; the methods that apply a change to a pane don't ask it.
bool RechtsAn() { return oSetups && Setups().KV7Fkt(eKV7FktRechts); }

// The trace pair of an operation that applies a panel change.
struct TVonRechts {
    String name;
    // The name is moved into the member and the trace line is built from that member. Because the
    // closing line comes from the destructor, a method holding a TVonRechts as a local gets its
    // "out" on every way of leaving it.
    explicit TVonRechts(String n) : name(std::move(n)) { LEZusatzTrace(u"TLogEingabeAM." + name + u" in", 1); }
    ~TVonRechts() { LEZusatzTrace(u"TLogEingabeAM." + name + u" out", 2); }
};

}  // namespace

// Finds the settings group from the pane number in the sender's Tag and opens the panel there. A
// sender whose tag has no case here opens nothing.
void TLogEingabeAM::Einstellungen3strichClick(TObject* Sender) {
    if (!RechtsAn() || !Sender) return;
    // Without a panel control the group numbers come from an empty record, so the cases below
    // still yield a value and need no null check of their own.
    const TLERechtsIDRec ids = LEControlRechtsCtrl ? LEControlRechtsCtrl->IDRec : TLERechtsIDRec{};
    Integer gruppe = -1;
    const auto* k = dynamic_cast<TComponent*>(Sender);
    switch (k ? k->Tag() : -1) {
    case efLog:
    case efRunde:
    case efQuickCheck:
        gruppe = LEControlRechtsCtrl ? LEControlRechtsCtrl->ID_Gruppe_Listen() : 0;
        break;
    case efWeitere:
        gruppe = ids.ID_Gruppe_Eingabefelder;
        break;
    case efCluster:
        gruppe = ids.ID_Gruppe_ZARador;
        break;
    case efStat: {
        // Two menu entries share the tag efStat and are told apart by their caption: one
        // containing "Cluster", in exactly this spelling, leads to the cluster statistics table,
        // any other sender to the general statistics group. Changing or translating the menu text
        // therefore also changes this choice.
        const auto* item = dynamic_cast<TMenuItem*>(Sender);
        const bool cluster = item && item->Caption().find(u"Cluster") != String::npos;
        gruppe = cluster ? (LEControlRechtsCtrl ? LEControlRechtsCtrl->ID_Gruppe_ClusterstatTabelle() : 0)
                         : ids.ID_Gruppe_Statistik;
        break;
    }
    case efSat:
        gruppe = ids.ID_Gruppe_SAT;
        break;
    case efKarte:
        gruppe = ids.ID_Gruppe_Karte;
        break;
    case efWebBrowserHaupt1:
        gruppe = LEControlRechtsCtrl ? LEControlRechtsCtrl->ID_Gruppe_Web() : 0;
        break;
    default:
        return;
    }
    OeffneRechts(gruppe, 0);
}

void TLogEingabeAM::OeffneFarbeinstellungen() {
    if (!RechtsAn()) return;
    const TLERechtsIDRec ids = LEControlRechtsCtrl ? LEControlRechtsCtrl->IDRec : TLERechtsIDRec{};
    OeffneRechts(ids.ID_Gruppe_Weitere, ids.ID_KapitelBtn_Farben);
}

void TLogEingabeAM::AktualisiereRechts() {
    if (!RechtsAn()) return;
    LEZusatzTrace(u"TLogEingabeAM.AktualisiereRechts in", 1);
    // The control may be absent or of another class; the cast then gives null and only this step
    // is left out, while the form below is still refreshed.
    if (auto* r = dynamic_cast<TRechtsCtrlBasis*>(RechtsCtrl())) r->SetBtnEinAusSichtbar_NichtErlaubt(true);
    if (TqkForm* f = GetSkalForm()) f->AktualisiereRechtsCtrl();
    LEZusatzTrace(u"TLogEingabeAM.AktualisiereRechts out", 2);
}

void TLogEingabeAM::DoFormInitRechtsCtrl() {
    // A window that isn't active leaves the panel alone, unlike the storing below, which has no
    // such condition.
    if (!RechtsAn() || !aktiv) return;
    LEZusatzTrace(u"TLogEingabeAM.DoFormInitRechtsCtrl in", 1);
    if (LEControlRechtsCtrl) LEControlRechtsCtrl->EinstellungenRechts();
    LEZusatzTrace(u"TLogEingabeAM.DoFormInitRechtsCtrl out", 2);
}

void TLogEingabeAM::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (!RechtsAn()) return;
    LEZusatzTrace(u"TLogEingabeAM.DoFormSpeichereRechtsCtrl in", 1);
    if (LEControlRechtsCtrl) LEControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    LEZusatzTrace(u"TLogEingabeAM.DoFormSpeichereRechtsCtrl out", 2);
}

void TLogEingabeAM::AktualisiereListenVonRechts(bool mitSpalten, bool mitUpdate) {
    TVonRechts t(u"AktualisiereListenVonRechts");
    if (LEControlLog) LEControlLog->AktualisiereVonRechts(mitSpalten, mitUpdate);
}

// With statistik set, the work goes to the statistics table and the liste and karte flags are not
// used; otherwise they are passed on to the cluster pane.
void TLogEingabeAM::AktualisiereClusterVonRechts(bool liste, bool karte, bool statistik) {
    TVonRechts t(u"AktualisiereClusterListeVonRechts");
    if (statistik)
        AktualisiereStatTabVonRechts();
    else if (LEControlCluster)
        LEControlCluster->AktualisiereVonRechts(liste, karte);
    // Runs in both cases, so the cluster pane is also called after a pure statistics change, then
    // with neither list nor map requested.
    if (LEControlCluster) LEControlCluster->AktualisiereVonRechts(false, false);
}

void TLogEingabeAM::AktualisiereStatTabVonRechts() {
    TVonRechts t(u"AktualisiereStatTabVonRechts");
    if (LEControlStat) LEControlStat->AktualisiereVonRechts(true, true);
}

void TLogEingabeAM::AktualisiereKarteVonRechts() {
    TVonRechts t(u"AktualisiereKarteVonRechts");
    if (LEControlKarte) LEControlKarte->AktualisiereVonRechts(true, false);
}

void TLogEingabeAM::AktualisiereSatKarteVonRechts() {
    TVonRechts t(u"AktualisiereSatKarteVonRechts");
    if (LEControlSat) LEControlSat->AktualisiereVonRechts(true, false);
}

// Applies a panel change to the entry itself. The level picks the work: 1 reapplies the logbook
// defaults, 2 to 4 adapt the layout with different follow-up steps. Any other level, such as 0,
// only reaches the button bar at the end.
void TLogEingabeAM::AktualisiereEingabeVonRechts(Byte stufe) {
    LEZusatzTrace(u"TLogEingabeAM.AktualisiereEingabeVonRechts in (Aktualisierungsstufe:" + IntToStr(stufe) + u")", 1);
    auto anpassen = [this] { LayoutAnpassen(); };
    switch (stufe) {
    case 1:
        // The order matters: the typed values go into the QSO first, then the defaults are
        // applied, and then the editor is filled again. Filling it without the first step would
        // replace what the user has typed but not yet stored.
        EditorInQSO();
        LogVorgabeAnwenden(false);
        QSOinEditor(true);
        break;
    case 2:
        anpassen();
        if (LEControlStat) LEControlStat->AktualisiereVonRechts(false, false);
        break;
    case 3:
        anpassen();
        ActivateFenster(efEingabe, false, true);
        break;
    case 4:
        anpassen();
        anpassen();
        break;
    default:
        break;
    }
    // The common tail: the button bar follows the settings.
    panelButtonsResize();
    LEZusatzTrace(u"TLogEingabeAM.AktualisiereEingabeVonRechts out", 2);
}

// Switches a field and its caption label together. A null field is ignored, so callers can pass a
// control that was not built.
void TLogEingabeAM::SetzeFeldEnabled(TControl* feld, bool enabled) {
    if (!feld) return;
    feld->SetEnabled(enabled);
    // The caption whose focus control is the field follows it.
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Components(i)); l && l->FocusControl() == feld) {
            l->SetEnabled(enabled);
            // Only the first label found with this focus control is switched; a second one
            // pointing to the same field would keep its state.
            break;
        }
}

// Carries out a request, left in eNebenFkt before the start, to open the panel at sNebenFktParam.
// Without such a request the timer is started instead, if there is one.
void TLogEingabeAM::OeffneRechtsNachStart() {
    if (eNebenFkt == eNebenFkt_OeffneRechts) {
        SetRechtsCtrlAktiv();
        // The skip flag holds for one start only: it suppresses this refresh and is cleared right
        // after, whether it was set or not.
        if (!aktualisiererechts_ueberspringen) AktualisiereRechts();
        aktualisiererechts_ueberspringen = false;
        // The request is taken back before the panel opens, so a further call during the opening
        // doesn't carry it out again. The parameter is cleared only afterwards because the opening
        // still needs it.
        eNebenFkt = eNebenFkt_None;
        OeffneRechts(sNebenFktParam);
        sNebenFktParam.clear();
    } else if (TimerRechts) {
        TimerRechts->SetEnabled(true);
    }
}

// Carries out a pending request given as a text. The text is compared with the translated phrases,
// so it has to be in the language Uebersetze currently yields. One that matches nothing is dropped
// without a message.
void TLogEingabeAM::DoNebenFkt() {
    if (eNebenFkt != eNebenFkt_TextParam) return;
    eNebenFkt = eNebenFkt_None;
    static const char16_t* const kGeraete[] = {u"TRX im QSO-Fenster einschalten", u"CW-Keyer im QSO-Fenster einschalten",
                                               u"Rotor im QSO-Fenster einschalten", u"GPS im QSO-Fenster einschalten"};
    for (Byte i = 0; i < 4; ++i)
        if (sNebenFktParam == Uebersetze(kGeraete[i])) {
            // Device numbers start at 1 while the table starts at 0: the rotor phrase at index 2
            // gives device 3, the same number RotorEinAus uses in the panel's view. Reordering the
            // table would switch on the wrong device.
            if (LEControlCat) LEControlCat->GeraetEin(Byte(i + 1));
        }
    if (sNebenFktParam == Uebersetze(u"kleines Chat-Fenster bei QSO-Eingabe"))
        if (LEControlExtern) LEControlExtern->ChatFenster();
    sNebenFktParam.clear();
}
