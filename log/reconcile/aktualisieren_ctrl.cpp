/*
 * Owns the reconciliation window and runs its long steps for one logbook: reconciliation, undo,
 * renumbering and statistics rebuild. InitDirekt chooses the logbook, Execute makes or reuses the
 * form and posts a message to it, and InitAnzeige, called afterwards, makes the window active.
 * Each step shows a message when its engine is not registered; otherwise it holds InAbgleich true
 * during the engine call, sends progress to Form and logs an Exception instead of passing it on.
 * Form can disappear during a step, so the callbacks test it at each report.
 */
#include "log/reconcile/aktualisieren_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "log/reconcile/aktualisieren_form.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_korrektur.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

// A flag set for a while; cleared on every way out.
struct TFlagKlammer {
    bool& b;
    explicit TFlagKlammer(bool& f) : b(f) { b = true; }
    // Sets false and not the earlier value, so an inner bracket on the same flag would clear it
    // while the outer one still stands.
    ~TFlagKlammer() { b = false; }
    TFlagKlammer(const TFlagKlammer&) = delete;
    TFlagKlammer& operator=(const TFlagKlammer&) = delete;
};
}  // namespace

// The main window's background activities (timers, cluster and online work) stopped for a step
// that rewrites QSOs, and restored to their earlier state in any case.
class TAktualisierenCtrl::THintergrundPause {
public:
    // vorher_ takes the earlier state, and the destructor hands it back as the wanted one. If the
    // activities were already stopped, vorher_ is true and they stay stopped, so pauses can nest.
    THintergrundPause() {
        if (oProgrammFkt) oProgrammFkt->StoppeHintergrundAktivitäten(true, vorher_);
    }
    ~THintergrundPause() {
        bool egal = false;
        if (oProgrammFkt) oProgrammFkt->StoppeHintergrundAktivitäten(vorher_, egal);
    }
    THintergrundPause(const THintergrundPause&) = delete;
    THintergrundPause& operator=(const THintergrundPause&) = delete;

private:
    bool vorher_ = false;
};

// Tells the controller that its form was destroyed from elsewhere, for instance by the form's
// owner. Execute registers it with the form; when the form goes, Form and Aktiv are cleared, so
// neither a progress callback nor EntferneForm touches a deleted window.
class TAktualisierenCtrl::TWaechter : public TComponent {
public:
    explicit TWaechter(TAktualisierenCtrl* c) : TComponent(nullptr), c_(c) {}

protected:
    void Notification(TComponent* k, TOperation op) override {
        TComponent::Notification(k, op);
        if (op == opRemove && k == static_cast<TComponent*>(c_->Form)) {
            c_->Form = nullptr;
            c_->Aktiv = false;
        }
    }

private:
    TAktualisierenCtrl* c_;
};

TAktualisierenCtrl::TAktualisierenCtrl() : waechter_(std::make_unique<TWaechter>(this)) {}

// The form is deleted in the body, while the members still exist; waechter_, which the form may
// notify as it goes, is destroyed only afterwards.
TAktualisierenCtrl::~TAktualisierenCtrl() { EntferneForm(); }

void TAktualisierenCtrl::EntferneForm() {
    TAktualisierenForm* f = Form;
    // Cleared before the delete, so whatever runs during the form's destruction finds no Form, and
    // the watcher's comparison no longer matches.
    Form = nullptr;
    if (!f) return;
    // The panel belongs to the form, so it is taken out of the main window while the form still
    // exists.
    if (Aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pformaktualisieren, false, true);
    Aktiv = false;
    delete f;
}

void TAktualisierenCtrl::InitDirekt(TdbProject* logbuch) {
    // A given logbook wins over the current one. With neither, dbProject is null and the steps
    // return at once.
    dbProject = logbuch ? logbuch : (oProjecte ? Projecte().getAktProject() : nullptr);
}

void TAktualisierenCtrl::InitMitDaten(TdbProject* logbuch) { InitDirekt(logbuch); }

void TAktualisierenCtrl::Execute() {
    Spur(u"TAktualisierenCtrl.Execute in", 1);
    const Integer nr = dbProject ? dbProject->autore() : 0;
    // A kept form serves only the logbook and setup it was last shown for. One shown for logbook 3
    // is replaced when nr is 5; 0 stands for no logbook.
    if (Form && (nr != projectautore || Form->PreloadUngueltig || Form->SetupID != SetupID())) EntferneForm();
    if (!Form) {
        // The owner may delete the form before this controller does, which is why the watcher is
        // registered right after the form is made.
        TComponent* eigner = oProgrammFkt && oProgrammFkt->GetHauptSkalForm()
                                 ? static_cast<TComponent*>(oProgrammFkt->GetHauptSkalForm())
                                 : static_cast<TComponent*>(Application);
        Form = new TAktualisierenForm(eigner, this);
        Form->FreeNotification(waechter_.get());
    }
    projectautore = nr;
    Form->SetupID = SetupID();
    // The options are read from the settings at each show, so a reused form does not keep old
    // ones.
    InitDatenRec();
    Form->DatenInForm(R);
    // PostMessage below only queues the message, so Execute returns with the window still
    // inactive; Aktiv becomes true in InitAnzeige.
    Aktiv = false;
    if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(Form->pformaktualisieren, true, true);
    Spur(u"TAktualisierenForm.Postmessage WM_FormShow_auf_Haupttab", 0);
    PostMessage(Form->Handle(), ::FormShow_auf_Haupttab, 0, 0);
    if (auto* skal = oProgrammFkt ? dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm()) : nullptr)
        if (Winskal().getBildschirmAufloesungDC() != Winskal().getBildschirmAufloesung(skal)) Form->resizePanelButtons();
    Spur(u"TAktualisierenCtrl.Execute out", 2);
}

void TAktualisierenCtrl::InitDatenRec() {
    R = TDatenabgleichRec{};
    R.edxcc_enabled = true;
    const ToSetupWeitere& w = *Setups().getWeitere();
    const ToSetupDatenabgleich& a = w.Abgleich;
    R.eName_checked = a.aktal_Name;
    R.eqth_checked = a.aktal_qth;
    R.elocator_checked = a.aktal_loc;
    R.edok_checked = a.aktal_dok;
    R.edxcc_checked = a.aktal_dxcc;
    R.ewaz_checked = a.aktal_waz;
    R.eitu_checked = a.aktal_itu;
    R.ewae_checked = a.aktal_wae;
    R.ePrefixLoc_checked = a.aktal_prefixloc;
    R.edxccabfrage_checked = a.aktal_abfrage;
    R.emenue_checked = a.aktal_menue;
    R.eldok_checked = a.aktal_ldok;
    R.eldk_checked = a.aktal_ldk;
    R.eqslvia_checked = a.aktal_qslvia;
    R.eEndzeit_checked = a.aktal_Endzeit;
    R.eLDK_caption = w.LDK;
    R.eDOK_caption = w.DOK;
    // With "DL" the option is offered. With any other value it is hidden and also unticked, so a
    // stored true does not take effect unseen.
    R.eLDOK_visible = Setups()._GlobDOKDXCC == u"DL";
    if (!R.eLDOK_visible) R.eldok_checked = false;
}

// Parks the window: the form stays for the next Execute, while side panel calls and unforced zoom
// calls are dropped from here on.
void TAktualisierenCtrl::Hide() {
    Aktiv = false;
    if (Form && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(Form->pformaktualisieren, false, true);
}

// Answers true when the engine reports success, which includes a stopped run, and false without a
// form, logbook or engine or after an Exception.
bool TAktualisierenCtrl::Abgleich() {
    if (!Form || !dbProject) return false;
    TDatenabgleichRec r;
    Form->DatenAusForm(r);
    {
        // The options are stored before the engine is looked for, so the user's choice is kept
        // even when no run takes place.
        ToSetupWeitere w = *Setups().getWeitere();
        ToSetupDatenabgleich& a = w.Abgleich;
        a.aktal_Name = r.eName_checked;
        a.aktal_qth = r.eqth_checked;
        a.aktal_loc = r.elocator_checked;
        a.aktal_dok = r.edok_checked;
        a.aktal_dxcc = r.edxcc_checked;
        a.aktal_waz = r.ewaz_checked;
        a.aktal_itu = r.eitu_checked;
        a.aktal_wae = r.ewae_checked;
        a.aktal_prefixloc = r.ePrefixLoc_checked;
        a.aktal_abfrage = r.edxccabfrage_checked;
        a.aktal_menue = r.emenue_checked;
        a.aktal_ldok = r.eldok_checked;
        a.aktal_ldk = r.eldk_checked;
        a.aktal_qslvia = r.eqslvia_checked;
        a.aktal_Endzeit = r.eEndzeit_checked;
        Setups().setWeitere(std::move(w));
    }
    // A run's count never carries the previous run's.
    AnzAend = 0;
    if (!DatenabgleichRolle().Registriert()) {
        ZeigeModulFehlt(Uebersetze(u"Datenabgleich"));
        return false;
    }
    {
        // The block destroys q before the engine starts on the same logbook.
        TdbQSO q(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Korrektur(q, false);
    }
    // Destruction runs in reverse order: InAbgleich is cleared first, and the background work
    // comes back after it.
    THintergrundPause pause;
    // While the flag is true, HideHaupttab refuses the module switch and EntfernePreloads keeps
    // the controller, which would otherwise be deleted under the running engine.
    TFlagKlammer lauf(InAbgleich);
    // A stop request left over from an earlier step must not count for this one.
    Abgleichabbruchangefordert = false;
    bool ok = false;
    try {
        Integer anz = 0;
        ok = DatenabgleichRolle()().Execute(
            *dbProject, r, false, false, false,
            [this](enumAbgleichFortschritt m, Byte d, Integer a, Integer g, bool ge, double gf, bool& ab) {
                // The message loop runs between reports, so the watcher may have cleared Form; the
                // run then goes on without a display.
                if (Form) Form->OnFortschritt(m, d, a, g, ge, gf, ab);
            },
            anz);
        // Only a successful run hands over its count. On false any value in anz is ignored, and
        // after an Exception the 0 set above remains.
        AnzAend = ok ? anz : 0;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAktualisierenCtrl.Abgleich");
        ok = false;
    }
    return ok;
}

// The caller gets no result: a missing engine ends in a message, an Exception in the log.
void TAktualisierenCtrl::rueckgaengig() {
    if (!dbProject) return;
    if (!DatenabgleichRolle().Registriert()) {
        ZeigeModulFehlt(Uebersetze(u"Datenabgleich"));
        return;
    }
    // The undo writes old values back: nothing else may change QSOs meanwhile.
    THintergrundPause pause;
    TFlagKlammer lauf(InAbgleich);
    Abgleichabbruchangefordert = false;
    try {
        DatenabgleichRolle()().Rueckgaengig(
            *dbProject, [this](enumAbgleichFortschritt m, Byte d, Integer a, Integer g, bool ge, double gf, bool& ab) {
                if (Form) Form->OnFortschritt(m, d, a, g, ge, gf, ab);
            });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAktualisierenCtrl.rueckgaengig");
    }
}

void TAktualisierenCtrl::NeuNummerierung() {
    if (!dbProject) return;
    if (!DatenabgleichRolle().Registriert()) {
        ZeigeModulFehlt(Uebersetze(u"Datenabgleich"));
        return;
    }
    // The renumbering empties and refills the QSO table: a QSO written meanwhile would be lost.
    THintergrundPause pause;
    TFlagKlammer lauf(InAbgleich);
    Abgleichabbruchangefordert = false;
    try {
        DatenabgleichRolle()().NeuNummerierung(
            *dbProject, [this](enumAbgleichFortschritt m, Byte d, Integer a, Integer g, bool ge, double gf, bool& ab) {
                if (Form) Form->OnFortschritt(m, d, a, g, ge, gf, ab);
            });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAktualisierenCtrl.NeuNummerierung");
    }
}

void TAktualisierenCtrl::Statistik() {
    if (!dbProject) return;
    if (!AbgleichStatistikRolle().Registriert()) {
        ZeigeModulFehlt(Uebersetze(u"Statistik"));
        return;
    }
    TFlagKlammer lauf(InAbgleich);
    try {
        // Progress arrives in two ways: through this callback and, for the entity counts, through
        // the module's OnStatistikFortschritt, which leads to the method of that name below. The
        // closing false keeps the engine from showing its own completion message.
        AbgleichStatistikRolle()().InitStatistik(
            *dbProject,
            [this](enumDatenListeFormFortschritt m, Integer a, Integer g, bool& ab) {
                if (Form) Form->OnFortschrittInitStatistik(m, a, g, ab);
            },
            false);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAktualisierenCtrl.Statistik");
    }
}

// The role is used without asking for a provider, because the null engine answers 1000. A missing
// logbook or an Exception gives 0.
Integer TAktualisierenCtrl::GetQSOAnz() {
    if (!dbProject) return 0;
    try {
        return DatenabgleichRolle()().GetQSOAnz(*dbProject);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TAktualisierenCtrl.GetQSOAnz");
        return 0;
    }
}

// Aktiv is not tested here; the module does that before it passes a key on.
void TAktualisierenCtrl::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    if (Form) Form->FormKeyDown(Sender, Key, Shift);
}

void TAktualisierenCtrl::OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd,
                                                Integer WAEAdd, Integer WAZAdd, Integer IOTAADD, Integer WASAdd,
                                                Integer CountyAdd, Integer ContAdd, Integer LocAdd) {
    if (Form)
        Form->OnStatistikFortschritt(aktuell, gesamt, DXCCAdd, DOKAdd, WAEAdd, WAZAdd, IOTAADD, WASAdd, CountyAdd,
                                     ContAdd, LocAdd);
}

void TAktualisierenCtrl::InitAnzeige() {
    if (!Form) return;
    Spur(u"TAktualisierenCtrl.InitAnzeige in", 1);
    // Set before initanzeige, so that side panel calls reaching the controller during it are not
    // dropped.
    Aktiv = true;
    Form->initanzeige(false);
    Spur(u"TAktualisierenCtrl.InitAnzeige out", 2);
}

void TAktualisierenCtrl::DoFormInitRechtsCtrl() {
    if (KV7Fkt(eKV7FktRechts) && Form && Aktiv) Form->DoFormInitRechtsCtrl();
}

void TAktualisierenCtrl::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (KV7Fkt(eKV7FktRechts) && Form && Aktiv) Form->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
}

// erzwingen overrides only the test of Aktiv; the zoom function must still be on and a form must
// exist. With false a parked window is left alone.
void TAktualisierenCtrl::AnpassungNachZoom(bool erzwingen) {
    if (KV7Fkt(eKV7FktZoom) && Form && (erzwingen || Aktiv)) Form->AnpassungNachZoom(erzwingen);
}
