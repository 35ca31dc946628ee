/*
 * Builds the side panel of the reconciliation window and carries its options between the settings,
 * the panel and the window. EinstellungenRechts copies the settings into RechtsRec and adds the
 * controls, RechtsAnpassen brings RechtsRec up to date when a check box changes, and
 * SpeichereRechts writes RechtsRec out. The check boxes are found again by list number and
 * translated caption, so IDRec and the captions used for them must stay unchanged while the panel
 * stands.
 */
#include "log/reconcile/abgleich_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "platform/rtl/sysutils.h"
#include "log/reconcile/aktualisieren_form.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_korrektur.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"
#include "ui/widgets/qk_panel.h"

// form_ keeps the derived type, which the links and the option boxes need. It is a plain pointer,
// so the form must outlive this object.
TAbgleichControlRechtsCtrl::TAbgleichControlRechtsCtrl(TAktualisierenForm* owner)
    : TControlRechtsCtrlCustom(owner, eFarbNrQSO, false), form_(owner) {}

// Gives the base the same colour number and flag as the constructor does; form_ stays as the
// constructor set it.
void TAbgleichControlRechtsCtrl::init(TqkForm* owner) { Init(owner, eFarbNrQSO, false); }

void TAbgleichControlRechtsCtrl::EinstellungenRechts() {
    // The numbers of an earlier build are dropped first, even when there is no panel and the
    // method ends below.
    IDRec = TAbgleichRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    const ToSetupWeitere& w = *Setups().getWeitere();
    RechtsRec.prefixloc_b = w.Abgleich.aktal_prefixloc;
    RechtsRec.dxccabfrage_b = w.Abgleich.aktal_abfrage;
    RechtsRec.menue_b = w.Abgleich.aktal_menue;
    // No check box below shows ldok_b and lldk_b. They are loaded so that SpeichereRechts writes
    // back the values read here and not false.
    RechtsRec.ldok_b = w.Abgleich.aktal_ldok;
    RechtsRec.lldk_b = w.Abgleich.aktal_lldk;
    sc_prefixloc = Uebersetze(u"Locator aus Präfix-Datei holen, wenn in Call-Datenbank kein Locator gefunden wurde "
                              u"(wenn <Loc> angehakt ist)");
    sc_abfrage = Uebersetze(u"Sicherheitsabfrage, wenn das Programm ein anderes DXCC vorschlägt, als es im QSO "
                            u"eingetragen ist (wenn <DXCC> angehakt ist)");
    sc_menue = Uebersetze(u"Menüabfrage, wenn das DXCC nicht eindeutig bestimmbar ist (wenn <DXCC> angehakt ist)");
    const String loeschen = Uebersetze(u"xxxx-Eintrag bei Stationen außerhalb DL löschen (wenn <xxxx> angehakt ist)");
    sc_dokloeschen = StringReplace(loeschen, u"xxxx", w.DOK, rfReplaceAll);
    sc_ldkloeschen = StringReplace(loeschen, u"xxxx", w.LDK, rfReplaceAll);
    r->SetFarbNr(eFarbNrQSO);
    r->SetModulIndex(enumHauptModul(9));
    r->SetExpertenModusVisible(false);
    r->AddStdHeader(Uebersetze(u"Einstellungen für Datenabgleich"), Uebersetze(u"Abgleicheinstellungen"));
    r->AddStdAbsatzEx(Uebersetze(u"Zusätzliche Optionen"),
                      Uebersetze(u"Einstellungen für das Verhalten des Programms während des Datenabgleichs"),
                      eRechtsCtrlEinstellungenMitte);
    // The handler holds this, so it must not be called after this object is gone.
    const TNotifyEvent anpassen = [this](TObject* s) { RechtsAnpassen(s); };
    r->AddStdCheckListBox(String(), &RechtsRec.varzusatz_s, anpassen, 1, eRechtsCtrlEinstellungenMitte);
    // GetLastID has to be asked before the next control is added. The items below and the queries
    // in RechtsAnpassen find the list by this number.
    IDRec.ID_Checklistbox_Zusatz = r->GetLastID();
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Zusatz, sc_prefixloc, RechtsRec.prefixloc_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Zusatz, sc_abfrage, RechtsRec.dxccabfrage_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Zusatz, sc_menue, RechtsRec.menue_b, true, true);
    r->AddStdAbsatzEx(Uebersetze(u"Zusatzfunktionen"),
                      Uebersetze(u"Vor Ausführung der folgenden Funktionen empfiehlt sich eine Datensicherung."),
                      eRechtsCtrlEinstellungenMitte);
    r->AddStdInternLink(Uebersetze(u"QSOs neu durchnummerieren"), [this](TObject*) { form_->LinkNeuNummerierung(); },
                        String(), eRechtsCtrlEinstellungenMitte);
    r->AddStdInternLink(Uebersetze(u"Log-Überprüfung"),
                        [this](TObject*) {
                            // LogUeberpruefung does not ask whether a step runs, so the link does;
                            // a click during one has no effect.
                            if (!form_->ImLauf()) LogUeberpruefung();
                        },
                        String(), eRechtsCtrlEinstellungenMitte);
    r->AddStdInternLink(Uebersetze(u"letzten Datenabgleich rückgängig machen"),
                        [this](TObject*) { form_->LinkRueckgaengig(); }, String(), eRechtsCtrlEinstellungenMitte);
    r->AddStdRest(false);
    r->AddStdSchalter(Uebersetze(u"Programmhilfe zum Thema"),
                      [](TObject*) {
                          // When the help call answers false, the user gets the missing-function
                          // message instead of no reaction at all.
                          if (!Application->HelpContext(kAbgleichHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
                      },
                      false, eRechtsCtrlHilfeUnten);
    Spur(u"EinstellungenRechts", u" out");
}

void TAbgleichControlRechtsCtrl::LogUeberpruefung() {
    // Always the current logbook, whichever the window was made for.
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    if (!logbuch) return;
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    PostNeueFelder(q);
}

// Changes only RechtsRec; the settings keep their old values until SpeichereRechts runs with true.
void TAbgleichControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    TRechtsCtrlBasis* r = Rechts();
    r->DatenAusForm();
    // The sender is recognised by the variable bound to it: the list was added with the address of
    // varzusatz_s. A Sender that is null or no TControl fails the cast and leaves the options as
    // they are.
    if (auto* c = dynamic_cast<TControl*>(Sender); c && r->GetVarPointer(c) == &RechtsRec.varzusatz_s) {
        r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_Zusatz, sc_prefixloc, RechtsRec.prefixloc_b);
        r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_Zusatz, sc_abfrage, RechtsRec.dxccabfrage_b);
        r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_Zusatz, sc_menue, RechtsRec.menue_b);
    }
}

// With false the controls are read but nothing is stored. The items are not queried here, since
// RechtsAnpassen has already put their states into RechtsRec.
void TAbgleichControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts",
         u" in (onclose_oder_neuaufbau:" + kv::detail::rechts::JaNeinText(onclose_oder_neuaufbau) + u")");
    TRechtsSperre sperre(r);
    r->DatenAusForm();
    if (onclose_oder_neuaufbau) {
        // The whole record is copied, changed and handed back, so settings not named here keep
        // their values.
        ToSetupWeitere w = *Setups().getWeitere();
        w.Abgleich.aktal_prefixloc = RechtsRec.prefixloc_b;
        w.Abgleich.aktal_abfrage = RechtsRec.dxccabfrage_b;
        w.Abgleich.aktal_menue = RechtsRec.menue_b;
        w.Abgleich.aktal_ldok = RechtsRec.ldok_b;
        w.Abgleich.aktal_lldk = RechtsRec.lldk_b;
        Setups().setWeitere(std::move(w));
        // TAktualisierenCtrl::Abgleich takes its options from the window and stores them in the
        // settings. Boxes left as they were would put the old values back at the next run.
        form_->ePrefixLoc->SetChecked(RechtsRec.prefixloc_b);
        form_->eDXCCAbfrage->SetChecked(RechtsRec.dxccabfrage_b);
        form_->eMenue->SetChecked(RechtsRec.menue_b);
        form_->eLDOK->SetChecked(RechtsRec.ldok_b);
        form_->eLLDK->SetChecked(RechtsRec.lldk_b);
    }
    Spur(u"SpeichereRechts", u" out");
}
