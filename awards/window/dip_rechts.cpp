/*
 * Fills the right-hand settings panel of the award window to suit the page on show and connects
 * its switches to the window. While a QSO list is on show, the panel gets that list's export and
 * print switches and a log settings sub-panel built anew for each fill; otherwise it gets the
 * switches of the page and the list settings sub-panel, which is kept from construction on. The
 * window is reached through the IFilterDipForm interface of the owner and looked up again on each
 * use, so a switch acts on the page current when it is pressed. Storing first reads the controls
 * back and then lets the sub-panels store.
 */
#include "awards/window/dip_rechts.h"

#include "entry/settings/listen_rechts.h"
#include "entry/settings/logs_rechts.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

namespace {

String T(const char16_t* s) { return Uebersetze(s); }
constexpr auto kMitte = eRechtsCtrlEinstellungenMitte;
// An empty handler, for the event parameters of AddStdGruppe that have nothing to call.
const TNotifyEvent kKein;

// Ties the two switch texts of a list page to the window methods behind them. The texts are kept
// untranslated; T() translates them when the switches are added.
struct TLogSeite {
    const char16_t* exportText;
    const char16_t* druckText;
    void (IFilterDipForm::*exportFkt)(TObject*);
    void (IFilterDipForm::*druckFkt)(TObject*);
};

// The switches of a QSO list page; "gesamtes Log" stands for any other.
TLogSeite LogSeite(enumFilterDipSeite s) {
    switch (s) {
        case eFilterDipAuswahl:
            return {u"Export der QSOs im Auswahl-Log", u"Druck der QSOs im Auswahl-Log",
                    &IFilterDipForm::btnLogAuswahlExportKv3Click, &IFilterDipForm::btnLogAuswahlDruckKv3Click};
        case eFilterDipVorauswahl:
            return {u"Export der QSOs im Vorauswahl-Log", u"Druck der QSOs im Vorauswahl-Log",
                    &IFilterDipForm::btnLogVorauswahlExportKv3Click, &IFilterDipForm::btnLogVorauswahlDruckKv3Click};
        case eFilterDipEingereicht:
            return {u"Export der eingereichten QSOs", u"Druck der eingereichten QSOs",
                    &IFilterDipForm::btnLogEingereichtExportKv3Click, &IFilterDipForm::btnLogEingereichtDruckKv3Click};
        case eFilterDipGesperrt:
            return {u"Export der gesperrten QSOs", u"Druck der gesperrten QSOs",
                    &IFilterDipForm::btnLogGesperrtExportKv3Click, &IFilterDipForm::btnLogGesperrtDruckKv3Click};
        case eFilterDipBestaetigt:
            return {u"Export der bestätigten QSOs", u"Druck der bestätigten QSOs",
                    &IFilterDipForm::btnLogBestaetigtExportKv3Click, &IFilterDipForm::btnLogBestaetigtDruckKv3Click};
        default:
            return {u"Export des gesamten Logs", u"Druck des gesamten Logs", &IFilterDipForm::btnLogGesamtExportKv3Click,
                    &IFilterDipForm::btnLogGesamtDruckKv3Click};
    }
}

}  // namespace

// AktualisiereListen is handed on to the list sub-panel, while the log callback is kept in the
// object because each rebuild of the log sub-panel needs it again. With an owner that is no
// IFilterDipForm the list sub-panel gets a null panel.
TDiplomControlRechtsCtrl::TDiplomControlRechtsCtrl(TqkForm* Owner, TLogRechtsAktualisierenproc Aktualisierelogs,
                                                   TListeRechtsAktualisierenproc AktualisiereListen)
    : TControlRechtsCtrlCustom(Owner, eFarbNrQSO, false), LogRechtsAktualisierenproc(std::move(Aktualisierelogs)) {
    IFilterDipForm* f = Fenster();
    ListenControlRechtsCtrl = std::make_unique<TListenControlRechtsCtrl>(Owner, true, false, f ? f->DiplomPanel() : nullptr,
                                                                         true, false, false, false, true,
                                                                         std::move(AktualisiereListen), nullptr, true);
}

// The explicit resets fix the order, log sub-panel before list sub-panel, whatever the order of
// the fields.
TDiplomControlRechtsCtrl::~TDiplomControlRechtsCtrl() {
    LogsControlRechtsCtrl.reset();
    ListenControlRechtsCtrl.reset();
}

// Gives null when the owner is missing or does not implement the interface, so callers have to
// test the result.
IFilterDipForm* TDiplomControlRechtsCtrl::Fenster() const { return dynamic_cast<IFilterDipForm*>(RechtsOwner); }

enumShowLogWas TDiplomControlRechtsCtrl::LogArt(enumFilterDipSeite s) {
    switch (s) {
        case eFilterDipAuswahl: return eShowFiAuswahl;
        case eFilterDipVorauswahl: return eShowFiVorauswahl;
        case eFilterDipEingereicht: return eShowFiEingereicht;
        case eFilterDipGesperrt: return eShowFiGesperrt;
        case eFilterDipBestaetigt: return eShowFiBestaetigt;
        default: return eShowFiGesamt;
    }
}

// Pages not named here get the whole log's topic, 700005005.
Integer TDiplomControlRechtsCtrl::HilfeKontext(enumFilterDipSeite s) {
    switch (s) {
        case eFilterDipVorauswahl: return 700005006;
        case eFilterDipAuswahl: return 700005007;
        case eFilterDipEingereicht: return 700005008;
        case eFilterDipBestaetigt: return 700005009;
        case eFilterDipGesperrt: return 700005010;
        case eFilterDipDiplome: return 700002001;
        case eFilterDipFilter: return 700003001;
        case eFilterDipAuswertungen: return 700005001;
        default: return 700005005;
    }
}

void TDiplomControlRechtsCtrl::EinstellungenRechts() {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    Spur(u"EinstellungenRechts", u" in");
    DatenInitialisiert = true;
    r->SetFarbNr(eFarbNrQSO);
    r->SetModulIndex(eHauptModul_Diplom);
    r->SetExpertenModusVisible(false);
    IFilterDipForm* f = Fenster();
    // True only with a window, so the list branch below may use f without testing it again.
    const bool logs = f && f->ZeigtQSOListen();
    const enumFilterDipSeite seite = f ? f->AktuelleSeite() : eFilterDipAuswertungen;
    if (logs) {
        // The old sub-panel goes before anything new is added. The assignment below alone would
        // build the new one first and destroy the old one afterwards, so both would exist for a
        // moment.
        LogsControlRechtsCtrl.reset();
        r->AddStdHeader(T(u"Einstellungen für das angezeigte Log"), T(u"Logeinstellungen"));
        const TLogSeite s = LogSeite(seite);
        // Passes the log callback as a copy; moving it would leave nothing for the next rebuild.
        LogsControlRechtsCtrl = std::make_unique<TLogsControlRechtsCtrl>(
            RechtsOwner, true, Projecte().getAktProject(), LogArt(seite), LogRechtsAktualisierenproc, 40, f->pFormFilter(),
            f->GesamtLogInBalken());
        r->AddStdAbsatz(true, kMitte);
        r->AddStdUeberschrift(T(u"Zusatzfunktionen"), false, kMitte, false);
        r->AddStdSchalter(T(s.exportText), [this](TObject* o) { Export(o); }, true, kMitte);
        r->AddStdSchalter(T(s.druckText), [this](TObject* o) { Druck(o); }, true, kMitte);
        r->AddStdGruppe(u"QSO-Listen-Einstellungen", u"Liste", false, kKein, u"", eRechtsCtrlFeldtypNone, nullptr, kKein);
        // The sub-panel exists already, but adds its controls only here, so that they follow the
        // switches and fall into the group just opened.
        LogsControlRechtsCtrl->EinstellungenRechts();
    } else {
        // The help page of the evaluations, replaced below for the awards and filter pages.
        const char16_t* seitenname = u"kvhilfe_dipauswertungen.htm";
        if (seite == eFilterDipDiplome) {
            r->AddStdHeader(T(u"Einstellungen für Diplom-Ausschreibungen"), T(u"Diplomeinstellungen"));
            r->AddStdAbsatz(true, kMitte);
            r->AddStdUeberschrift(T(u"Zusatzfunktionen"), false, kMitte, false);
            r->AddStdSchalter(T(u"Brantek-Datenbank einlesen"), [this](TObject* o) { DiplomeEinlesen(o); }, true, kMitte);
            seitenname = u"kvhilfe_dipdiplome.htm";
        } else if (seite == eFilterDipFilter) {
            r->AddStdHeader(T(u"Einstellungen für Diplom-Filter"), T(u"Filtereinstellungen"));
            r->AddStdAbsatz(true, kMitte);
            r->AddStdUeberschrift(T(u"Zusatzfunktionen"), false, kMitte, false);
            r->AddStdSchalter(T(u"Filter importieren"), [this](TObject* o) {
                if (IFilterDipForm* w = Fenster()) w->btnFilterImportKv3Click(o);
            }, true, kMitte);
            seitenname = u"kvhilfe_dipfilter.htm";
        } else {
            r->AddStdHeader(T(u"Einstellungen für Diplom-Auswertungen"), T(u"Einstellungen"));
        }
        r->AddStdGruppe(u"Listeneinstellungen", u"Liste", false, kKein, u"", eRechtsCtrlFeldtypNone, nullptr, kKein);
        ListenControlRechtsCtrl->EinstellungenRechts();
        r->SetHilfeDatei(String(kDiplomHilfeAdresse) + seitenname);
    }
    // Closes the group that either branch has opened.
    r->AddStdEndGruppe();
    r->AddStdRest(false);
    r->AddStdSchalter(T(u"Programmhilfe zum Thema"), [this](TObject* o) { Hilfe(o); }, false, eRechtsCtrlHilfeUnten);
    Spur(u"EinstellungenRechts", u" out");
}

// The page is looked up when the switch is pressed.
void TDiplomControlRechtsCtrl::Export(TObject* Sender) {
    // For example, with the selection page on show this calls btnLogAuswahlExportKv3Click. Without
    // a window the press does nothing.
    if (IFilterDipForm* f = Fenster()) (f->*LogSeite(f->AktuelleSeite()).exportFkt)(Sender);
}

void TDiplomControlRechtsCtrl::Druck(TObject* Sender) {
    if (IFilterDipForm* f = Fenster()) (f->*LogSeite(f->AktuelleSeite()).druckFkt)(Sender);
}

void TDiplomControlRechtsCtrl::DiplomeEinlesen(TObject* Sender) {
    IFilterDipForm* f = Fenster();
    TPopupMenu* menu = f ? f->PopupDiplomeEinlesen() : nullptr;
    if (!menu) return;
    // At the lower left corner of the switch.
    auto* c = dynamic_cast<TControl*>(Sender);
    // A switch 25 pixels high gives the client point (0, 25), converted to screen coordinates for
    // Popup. A sender that is no control puts the menu at the screen's origin.
    const TPoint p = c ? c->ClientToScreen(TPoint{0, c->Height()}) : TPoint{0, 0};
    menu->Popup(p.X, p.Y);
}

void TDiplomControlRechtsCtrl::Hilfe(TObject*) {
    IFilterDipForm* f = Fenster();
    // Without a window the evaluations' topic, 700005001, is shown.
    Application->HelpContext(HilfeKontext(f ? f->AktuelleSeite() : eFilterDipAuswertungen));
}

void TDiplomControlRechtsCtrl::RechtsAnpassen(TObject*) {
    if (!AnpassenErlaubt()) return;
    // Locks the builder; at its end, also after an error, unlocks it and stores.
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    // Must stay within the lifetime of lauf, whose end stores what is read here.
    Rechts()->DatenAusForm();
}

void TDiplomControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    Spur(u"SpeichereRechts", onclose_oder_neuaufbau ? u" in ja" : u" in nein");
    // The sub-panels store also when reading the controls back failed.
    struct TUnterpanels {
        TDiplomControlRechtsCtrl& p;
        bool flag;
        // Runs on every way out once the object exists. An error of a sub-panel is logged and goes
        // no further, whereas one from DatenAusForm still reaches the caller afterwards.
        ~TUnterpanels() {
            try {
                p.ListenControlRechtsCtrl->SpeichereRechts(flag);
                // Null until a list page has been built. It is also skipped when the list
                // sub-panel's storing throws, as both share one try.
                if (p.LogsControlRechtsCtrl) p.LogsControlRechtsCtrl->SpeichereRechts(flag);
            } catch (...) {
                ProtokolliereAusnahme(u"TDiplomControlRechtsCtrl.SpeichereRechts");  // a destructor may not raise
            }
        }
    } unterpanels{*this, onclose_oder_neuaufbau};
    {
        // The inner block ends the lock before the sub-panels store, because unterpanels outlives
        // it.
        TRechtsSperre sperre(Rechts());
        Rechts()->DatenAusForm();
    }
    // Written before the sub-panels store, since their turn comes only when the function's locals
    // are destroyed.
    Spur(u"SpeichereRechts", u" out");
}
