/*
 * Builds the side panel for the view the overview shows at the moment and carries the user's
 * choices back into the settings. Lade copies the settings into RechtsRec, EinstellungenRechts
 * binds the controls to the fields of that copy, and SpeichereRechts reads the controls and writes
 * the copy back. While a result list is shown, a second panel object for list settings is built
 * inside a group of this one and is stored after it. A change of the overview switch also changes
 * the page on show.
 */
#include "log/check/lc_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "entry/settings/logs_rechts.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_uebersicht.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/browser/qkbrow.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"
#include "ui/widgets/qk_panel.h"

TLogCControlRechtsCtrl::TLogCControlRechtsCtrl(TLogCheckForm_Uebersicht* owner)
    : TControlRechtsCtrlCustom(owner, eFarbNrLogCheck, false), uebersicht_(owner) {}

// The embedded list panel goes first, while the other members and the base class still exist.
TLogCControlRechtsCtrl::~TLogCControlRechtsCtrl() { LogsControlRechtsCtrl.reset(); }

void TLogCControlRechtsCtrl::init(TqkForm* owner) { Init(owner, eFarbNrLogCheck, false); }

// Two settings say what the duplicate search ignores, while the switches say what it includes, so
// these are turned round. With LC_DuplikatUTCIgnorieren true the UTC switch stands on off.
// SpeichereRechts turns them back in the same way.
void TLogCControlRechtsCtrl::Lade() {
    const ToSetupWeitere& w = *Setups().getWeitere();
    RechtsRec.LC_DuplikatMode_b = !w.LC_DuplikatModeIgnorieren;
    RechtsRec.LC_DuplikatModeGruppen_b = w.LC_DuplikatModeGruppen;
    RechtsRec.LC_DuplikatUTC_b = !w.LC_DuplikatUTCIgnorieren;
    RechtsRec.LC_DuplikatBandStattFreq_b = w.LC_DuplikatBandStattFreq;
    RechtsRec.Uebersichtsfenster_b = w.LC_mitUebersicht;
    RechtsRec.Animationen_b = w.UebersichtsfensterAnimationen;
}

bool TLogCControlRechtsCtrl::SuchAnsicht() const {
    TLogCheckForm_Abfrage* a = uebersicht_->Form_abfrage;
    // The search form alone is not enough: after the preload it exists while its panel still lies
    // in its own window. Only a tile click moves the panel into pForm.
    return a && a->pFormLogcheck->Parent() == uebersicht_->pForm && a->pFormLogcheck->Visible();
}

void TLogCControlRechtsCtrl::EinstellungenRechts() {
    // Forgets the control numbers of the last build even if no panel is available now.
    IDRec = TLogCRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    r->SetFarbNr(eFarbNrLogCheck);
    r->SetModulIndex(enumHauptModul(12));
    r->SetExpertenModusVisible(true);
    // Has to come before the controls are added, since they are given the addresses of the fields
    // filled here. For the same reason RechtsRec must outlive the controls.
    Lade();
    const TNotifyEvent anpassen = [this](TObject* s) { RechtsAnpassen(s); };
    // Used at two places below, so that the overview switches look the same on the tile page and
    // in the search view. It captures by reference and is called only within this method.
    auto weitere = [&] {
        r->AddStdSwitch(Uebersetze(u"Übersichtsfenster bei Start von LogCheck anzeigen"), &RechtsRec.Uebersichtsfenster_b,
                        anpassen, false, true, eRechtsCtrlEinstellungenMitte);
        r->AddStdCheckbox(Uebersetze(u"Animationen in großen Übersichtsfenstern"), &RechtsRec.Animationen_b, anpassen,
                          false, eRechtsCtrlEinstellungenMitte, 0);
    };
    // Taken once, so that the choice of controls and the closing AddStdRest go by the same view.
    const bool suche = SuchAnsicht();
    if (suche) {
        TLogCheckForm_Abfrage* a = uebersicht_->Form_abfrage;
        if (a->panelZuvuzev_ && a->isVisibleP(a->panelZuvuzev_) && a->panelZuvuzev_->Visible()) {
            // The list panel of the last build is destroyed before a new one is made for the
            // current logbook and search mode.
            LogsControlRechtsCtrl.reset();
            r->AddStdHeader(Uebersetze(u"Einstellungen für das angezeigte Log"), Uebersetze(u"Logeinstellungen"));
            // The quick search and the comfort search have lists of their own; this flag picks
            // both the kind of panel and the list number for the embedded object.
            const bool direkt = a->IstDirektMode();
            TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
            LogsControlRechtsCtrl = std::make_unique<TLogsControlRechtsCtrl>(
                uebersicht_, true, logbuch, direkt ? eShowLogCheckSchnellsuche : eShowLogCheckKomfortsuche,
                [this](bool, bool) {
                    // The search window is looked up again at the time of the call, because the
                    // callback lives longer than the local pointer a.
                    if (TLogCheckForm_Abfrage* f = uebersicht_->Form_abfrage)
                        if (f->BrowZuvuzevLC) f->BrowZuvuzevLC->Invalidate();
                },
                direkt ? kLCListeDirekt : kLCListeKopie, a->pFormLogcheck,
                a->BrowZuvuzevLC && a->BrowZuvuzevLC->brLayout == ebrLayoutListe1);
            r->AddStdGruppe(Uebersetze(u"QSO-Listen-Einstellungen"), Uebersetze(u"Liste"), false, TNotifyEvent(), String(),
                            eRechtsCtrlFeldtypNone, nullptr, TNotifyEvent());
            IDRec.ID_Gruppe_Listen = r->GetLastID();
            // The embedded panel adds its controls here, between the start and the end of the
            // group, so they become part of it.
            LogsControlRechtsCtrl->EinstellungenRechts();
            r->AddStdEndGruppe();
        } else {
            // These four switches matter only to the duplicate search and appear once its option
            // is checked and no result list is shown.
            if (a->eduplikate->Checked()) {
                r->AddStdAbsatzEx(Uebersetze(u"Felder für Duplikatsuche"),
                                  Uebersetze(u"Per Standard sucht das Programm QSOs, die in Call, Datum, UTC, Frequenz "
                                             u"und Mode identisch sind.") +
                                      u"\n" + Uebersetze(u"Mit den folgenden Optionen kann das Suchverhalten beeinflußt werden."),
                                  eRechtsCtrlEinstellungenMitte);
                r->AddStdSwitch(Uebersetze(u"UTC einbeziehen (bei \"Aus\" werden u.U. mehr QSOs gefunden)"),
                                &RechtsRec.LC_DuplikatUTC_b, anpassen, false, true, eRechtsCtrlEinstellungenMitte);
                r->AddStdSwitch(Uebersetze(u"Mode einbeziehen (bei \"Aus\" werden u.U. mehr QSOs gefunden)"),
                                &RechtsRec.LC_DuplikatMode_b, anpassen, false, true, eRechtsCtrlEinstellungenMitte);
                r->AddStdSwitch(Uebersetze(u"Modegruppe statt Mode beachten (bei \"Ein\" werden z.B. LSB,USB,SSB gleich "
                                           u"behandelt)"),
                                &RechtsRec.LC_DuplikatModeGruppen_b, anpassen, false, true, eRechtsCtrlEinstellungenMitte);
                r->AddStdSwitch(Uebersetze(u"Band statt Frequenz (bei \"Ein\" werden u.U. mehr QSOs gefunden)"),
                                &RechtsRec.LC_DuplikatBandStattFreq_b, anpassen, false, true,
                                eRechtsCtrlEinstellungenMitte);
            }
            if (r->Expertenmodus()) {
                r->AddStdAbsatzEx(Uebersetze(u"Archiv"), String(), eRechtsCtrlEinstellungenMitte);
                r->AddStdSchalter(Uebersetze(u"Auswahleinstellung laden"),
                                  [this](TObject*) {
                                      if (TLogCheckForm_Abfrage* f = uebersicht_->Form_abfrage) f->btnLadenalleClick();
                                  },
                                  true, eRechtsCtrlEinstellungenMitte);
                r->AddStdSchalter(Uebersetze(u"Aktuelle Auswahleinstellung speichern"),
                                  [this](TObject*) {
                                      if (TLogCheckForm_Abfrage* f = uebersicht_->Form_abfrage) f->btnspeichernalleClick();
                                  },
                                  true, eRechtsCtrlEinstellungenMitte);
            }
        }
        // With the overview off the log check starts in the search view. Without this block the
        // switch that turns the overview on again could not be reached from there.
        if (!RechtsRec.Uebersichtsfenster_b) {
            r->AddStdAbsatzEx(Uebersetze(u"weitere Einstellungen"), String(), eRechtsCtrlEinstellungenMitte);
            weitere();
        }
    } else {
        r->AddStdAbsatz(true, eRechtsCtrlEinstellungenMitte);
        weitere();
    }
    r->AddStdSchalter(Uebersetze(u"Programmhilfe zum Thema"),
                      [](TObject*) {
                          // HelpContext answers false when no help could be opened; the user then
                          // gets a message instead of no reaction.
                          if (!Application->HelpContext(kLCUebersichtHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
                      },
                      false, eRechtsCtrlHilfeUnten);
    r->AddStdRest(suche);
    Spur(u"EinstellungenRechts", u" out");
}

// Moves the values of the controls into RechtsRec through the addresses given when the panel was
// built. The settings themselves are written in SpeichereRechts.
void TLogCControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    (void)Sender;
    if (!AnpassenErlaubt()) return;
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    Rechts()->DatenAusForm();
}

void TLogCControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts",
         u" in (onclose_oder_neuaufbau:" + kv::detail::rechts::JaNeinText(onclose_oder_neuaufbau) + u")");
    bool umschalten = false;
    {
        // The block ends the lock before the embedded panel stores its own values below.
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        // Works on a full copy, so the settings that this panel does not show keep their values
        // when the record is written back.
        ToSetupWeitere w = *Setups().getWeitere();
        // Compared before the field is overwritten below. Stored true and switch now off gives
        // true here, and the search view then replaces the tiles.
        umschalten = w.LC_mitUebersicht != RechtsRec.Uebersichtsfenster_b;
        w.LC_DuplikatModeIgnorieren = !RechtsRec.LC_DuplikatMode_b;
        w.LC_DuplikatModeGruppen = RechtsRec.LC_DuplikatModeGruppen_b;
        w.LC_DuplikatUTCIgnorieren = !RechtsRec.LC_DuplikatUTC_b;
        w.LC_DuplikatBandStattFreq = RechtsRec.LC_DuplikatBandStattFreq_b;
        w.LC_mitUebersicht = RechtsRec.Uebersichtsfenster_b;
        w.UebersichtsfensterAnimationen = RechtsRec.Animationen_b;
        Setups().setWeitere(std::move(w));
        // Follows setWeitere, so whatever the change of view triggers already reads the new
        // setting.
        if (umschalten) UebersichtUmschalten(RechtsRec.Uebersichtsfenster_b);
    }
    if (LogsControlRechtsCtrl) LogsControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    Spur(u"SpeichereRechts", u" out");
}

void TLogCControlRechtsCtrl::ZeichneBtnFeldauswahl(TControl* c) {
    // Both the control and its handler may be missing; then nothing is drawn.
    if (c && c->OnMouseLeave) c->OnMouseLeave(c);
}

// Also usable before the search window exists: UmschaltungUebersicht then opens the quick search.
void TLogCControlRechtsCtrl::UebersichtUmschalten(bool an) {
    uebersicht_->UmschaltungUebersicht(an);
    // The panel describes the new view once this click has ended.
    uebersicht_->TimerOnShow->SetEnabled(true);
}
