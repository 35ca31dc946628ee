// The reactions of the statistics window's right-hand panel to a changed element and its saving
// into the settings, the own list, the DXCC award setup and the window.
#include "statistics/stat_rechts.h"

#include "awards/manage/dxcc_award_tab.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_eigen_tab.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/stat_matrix_ctrl.h"
#include "statistics/stat_matrix_form.h"
#include "statistics/statistik_fenster.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <algorithm>

namespace {

// A period text as a day number; a text that is no date ("2024-13-01"), or empty, gives 0.
Integer Tag(const String& s) {
    if (s.empty()) return 0;
    try {
        const Integer d = Dates().DateStringToDate(s, u"yyyy-mm-dd");
        // A day number of zero or below is folded into 0, so callers have a single value to test
        // for "no limit".
        return d > 0 ? d : 0;
    } catch (const Exception&) {
        // A text that cannot be read is no limit; nothing else to report.
        return 0;
    }
}

// Puts the letter in front of the string or removes it, as the switch says.
void Buchstabe(String& s, Char c, bool an) {
    // The test for presence keeps repeated saves from piling up letters. A new letter goes to the
    // front, so "W7" with '6' switched on becomes "6W7", and switching 'W' off then leaves "67".
    // Removal takes out all copies of the letter, and a string that already agrees with the switch
    // stays untouched.
    const bool da = s.find(c) != String::npos;
    if (an && !da) s.insert(0, 1, c);
    else if (!an && da) s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Saving

void TStatControlRechtsCtrl::SpeichereRechts(bool komplett) {
    // The save has two stages, each with its own handler. The first runs under the lock and stores
    // settings and window state, the second runs after the lock has ended. A failure in the first
    // is logged and the second still runs, but the steps after the failing one, including the
    // complete save, are skipped.
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    Spur(u"SpeichereRechts", komplett ? u" komplett in" : u" in");
    TStatRechtsRec& R = RechtsRec;
    try {
        // The guard lives until the end of this try block, so the lock also ends when a step
        // throws. The end step relies on that.
        TRechtsSperre sperre(r);
        // Must come before the first use of R below, so that the save works on what the panel
        // shows now.
        r->DatenAusForm();
        {
            // The whole setup is copied, changed and handed back, so fields not named here keep
            // their values. The inner block ends the life of the copy, which is moved from and
            // must not be used afterwards.
            ToSetupStatistik st = *Setups().getStatistik();
            Buchstabe(st.KarteDashboard, u'W', R.KarteWelt_b);
            Buchstabe(st.KarteDashboard, u'7', R.Karte10000_b);
            Buchstabe(st.KarteDashboard, u'6', R.Karte6000_b);
            Buchstabe(st.KarteDashboard, u'3', R.Karte3000_b);
            Buchstabe(st.KarteDashboard, u'1', R.Karte1000_b);
            Buchstabe(st.KarteDashboard, u'5', R.Karte500_b);
            st.DXCCAwardZFMitDXCCListe = R.DXCCAWardZFListe_b;
            Setups().setStatistik(std::move(st));
        }
        if (w && Aktiv(w->TabEinzeln)) {
            const TStatistikEinstellungDiagrammCtrlRec& D = R.Diagramm;
            bool geaendert = false;
            // Each setter is called just when panel and window differ, and the comma expression
            // notes the change in the same statement. Up to three changes therefore lead to one
            // resize afterwards, and an unchanged dashboard is not laid out again.
            if (D.ListeZeigen_b != w->AllDashboardHatListe()) w->AllDashboardSetListe(D.ListeZeigen_b), geaendert = true;
            if (D.KarteZeigen_b != w->AllDashboardHatKarte()) w->AllDashboardSetKarte(D.KarteZeigen_b), geaendert = true;
            if (D.DiagrammZeigen_b != w->AllDashboardHatDiagramm())
                w->AllDashboardSetDiagramm(D.DiagrammZeigen_b), geaendert = true;
            if (geaendert) w->PanelEinzelnResize(nullptr);
        }
        if (w && Aktiv(w->TabKarte2)) {
            const std::pair<enumStatKartetyp, bool> karten[] = {
                {eStatKarteTypWelt, R.KarteWelt_b},   {eStatKarteTyp10000, R.Karte10000_b},
                {eStatKarteTyp6000, R.Karte6000_b},   {eStatKarteTyp3000, R.Karte3000_b},
                {eStatKarteTyp1000, R.Karte1000_b},   {eStatKarteTyp500, R.Karte500_b}};
            // KarteDashboardSetPanel takes no map type, so it is not a call per map: the first
            // difference triggers it once and the loop ends. With only the 6000 and 500 maps
            // differing, the call comes at 6000 and 500 is not looked at.
            for (const auto& [typ, an] : karten)
                if (w->KarteDashboardHatPanel(w->KarteTyp2Nr(typ)) != an) {
                    w->KarteDashboardSetPanel();
                    break;
                }
        }
        if (w && (Aktiv(w->TabKarte2) || Aktiv(w->tabDiagrammneu) || Aktiv(w->TabStandard))) {
            // Carries the checks of a right-hand list back to the list box in the window. A
            // missing box or an ID of 0 means there is nothing to carry.
            auto zurueck = [&](TCheckListBox* l, Integer id) {
                if (!l || id == 0) return;
                const Integer n = l->Items().Count();
                // The last entry is left out here and looked up under the translated "alle"
                // instead of its own text. With four entries, 0 to 2 go by their text and 3 by
                // "alle"; with one entry just the "alle" lookup runs, and an empty list is left
                // alone.
                for (Integer i = 0; i + 1 < n; ++i) l->SetChecked(i, r->GetStdCheckListBoxItem(id, l->Items()[i]));
                if (n > 0) l->SetChecked(n - 1, r->GetStdCheckListBoxItem(id, Uebersetze(u"alle")));
            };
            zurueck(BaenderListe(), IDRec.ID_Checklistbox_Baender);
            zurueck(ModiListe(), IDRec.ID_Checklistbox_Modi);
        }
        // Still under the lock and within this try block. SpeichereKomplett has no handler of its
        // own, so its exceptions are logged here.
        if (komplett) SpeichereKomplett();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatControlRechtsCtrl.SpeichereRechts");
    }
    // The end step, with the builder unlocked.
    try {
        if (ListenControlRechtsCtrl) ListenControlRechtsCtrl->SpeichereRechts(komplett);
        if (w && Aktiv(w->tabDiagrammneu) && w->statcontrolDiagramm) {
            const TStatistikEinstellungDiagrammCtrlRec& D = R.Diagramm;
            const std::pair<enumDiagrammTyp, bool> diagramme[] = {
                {eDiagrammTypZeitAlle, D.DiagrammZeitAlle_b}, {eDiagrammTypZeitNeu, D.DiagrammZeitNeu_b},
                {eDiagrammTypZeitKumm, D.DiagrammZeitKumm_b}, {eDiagrammTypZeitraum, D.DiagrammZeitraum_b},
                {eDiagrammTypBand, D.DiagrammBand_b},         {eDiagrammTypMode, D.DiagrammMode_b}};
            // The first chart whose switch differs from the dashboard is enough: the record holds
            // all the switches and is stored as a whole, so one save and one resize cover the
            // remaining differences. The resize runs even when the chart settings control does not
            // exist.
            for (const auto& [typ, an] : diagramme)
                if (w->DiagrammDashboardHatPanel(w->statcontrolDiagramm->Diagrammtyp2Nr(typ)) != an) {
                    if (StatistikEinstellungDiagrammCtrlRechts) {
                        UebernimmPanelWerte();
                        StatistikEinstellungDiagrammCtrlRechts->SpeichereDatenRec(R.Diagramm, false);
                    }
                    w->panelDiagrammNeuUntergrundMitteResize(nullptr);
                    break;
                }
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatControlRechtsCtrl.SpeichereRechts");
    }
    Spur(u"SpeichereRechts", u" out");
}

// Has to run directly before the chart record is passed to SpeichereDatenRec, as both places that
// do so show. Otherwise the record would go out with older values of the three switches.
void TStatControlRechtsCtrl::UebernimmPanelWerte() {
    // The chart record carries its own copy of these switches; the panel's are the ones shown.
    TStatRechtsRec& R = RechtsRec;
    R.Diagramm.nurbestaetigtIOTA_b = R.nurbestaetigtIOTA_b;
    R.Diagramm.nurbestaetigtDOK_b = R.nurbestaetigtDOK_b;
    R.Diagramm.nurbestaetigtLDK_b = R.nurbestaetigtLDK_b;
}

// The order matters: settings are stored first and need no window, then the records of the active
// tab are saved, and evaluations and timers are started last. An exception leaves all later steps
// undone.
void TStatControlRechtsCtrl::SpeichereKomplett() {
    TStatistiken* w = Fenster();
    TStatRechtsRec& R = RechtsRec;
    const TStatistikEinstellungDiagrammCtrlRec& D = R.Diagramm;
    {
        // Fetched anew instead of reusing an earlier copy, so the map letters SpeichereRechts has
        // just stored are kept when this record is written back.
        ToSetupStatistik st = *Setups().getStatistik();
        st.KarteColor_gc = R.StatKarteColor_gc;
        st.KarteLocColor_gc = R.StatKarteLocColor_gc;
        st.MitDeleted = R.MitDeleted_b;
        st.MitSDOK = R.MitSDOK_b;
        st.DXCCAwardZFMitDXCCListe = R.DXCCAWardZFListe_b;
        st.DiagrammLinien = R.DiagrammLinien_b;
        // Each bound is converted on its own. An empty start with the end "2024-12-31" stores 0
        // for the start and the proper day number for the end.
        st.DatumVon = Tag(D.eDiagrammNeuvontext_s);
        st.DatumBis = Tag(D.eDiagrammNeubistext_s);
        st.reporteinzelmodi = D.cDiagrammNeuEinzelmodichecked_b;
        st.Bestaetigtzeichen = D.statbestaetigtzeichen_s;
        st.zaehlenproband = D.checkproband_b;
        st.nurbestaetigtIOTA = R.nurbestaetigtIOTA_b;
        st.nurbestaetigtDOK = R.nurbestaetigtDOK_b;
        st.nurbestaetigtLDK = R.nurbestaetigtLDK_b;
        st.Uebersicht_DiagrammCallQSO = R.Uebersicht_DiagrammCallQSO_b;
        Setups().setStatistik(std::move(st));
    }
    {
        ToSetupKarten k = *Setups().getKarten();
        k.StatKreiseVoll = R.StatKreise_b;
        k.StatKreiseGroesse = R.StatKreise_i;
        Setups().setKarten(std::move(k));
    }
    if (!w) return;
    if (Aktiv(w->TabKarte2)) {
        // The colours are written just when they differ from their _sik counterparts, and directly
        // into a member of Setups() rather than through a copied record. The _sik values are not
        // changed here.
        if (R.StatKarteBestaetigtColor_gc != R.StatKarteBestaetigtColor_sik)
            Setups().FarbeStatBestaetigt_gc = R.StatKarteBestaetigtColor_gc;
        if (R.StatKarteGearbeitetColor_gc != R.StatKarteGearbeitetColor_sik) {
            Setups().FarbeStatEmpfang_gc = R.StatKarteGearbeitetColor_gc;
            // The chart record stores the same colour below; it takes the new one.
            R.Diagramm.StatGearbeitetPanel_gc = R.StatKarteGearbeitetColor_gc;
        }
    }
    // The cast gives null both for a form that does not exist and for one of another type, so each
    // use below tests the pointer first.
    auto* matrix = dynamic_cast<TStatistiken_MatrixForm*>(w->Form_Matrix);
    if (matrix && Aktiv(w->TabMatrixUebersicht)) matrix->btnStatMatrixKv3Click(nullptr);
    if (matrix && Aktiv(w->TabMatrix)) {
        matrix->btnStatMatrixKv3Click(nullptr);
        // The object pointer is tested before StatControlMatrixFkt() is asked for the matrix tag.
        // The single matrix is run after the button's handler, not before it.
        if (matrix->statcontrolMatrix && oStatControlMatrixFkt)
            matrix->statcontrolMatrix->DoEinzelMatrix(StatControlMatrixFkt().matrixtag);
    }
    if (Aktiv(w->tabDXCCaward) && StatistikEinstellungDXCCAwardCtrlRechts)
        StatistikEinstellungDXCCAwardCtrlRechts->SpeichereDatenRec(R.DXCCAward);
    if (Aktiv(w->TabStatEigListenErgebnis) && StatEigListenEingabeCtrlRechts) {
        auto* form = dynamic_cast<TStatistiken_EigListenForm*>(w->Form_EigListen);
        // Without the form or without a loaded list the pointer is null, and neither the record is
        // saved nor the rebuild flag cleared.
        if (TdbStatListe* liste = form ? form->dbStatListe.get() : nullptr) {
            StatEigListenEingabeCtrlRechts->SpeichereDatenRec(R.StatListe);
            EigListeRechtsName = liste->Name();
            // Read once before the list is changed, because the same answer decides two things: a
            // template is not passed through Change(), and Starteauswertung is told which kind it
            // gets.
            const bool templ = liste->Template();
            if (!templ) liste->Change();
            // AnpassenEigeneListe sets this flag, but its own save is normally not a complete one,
            // so the request waits here for the next complete save. The flag is cleared after the
            // evaluation has started; if that throws, it stays set and the next complete save
            // tries again.
            if (EigListeNeuaufbauen) {
                form->Starteauswertung(templ);
                EigListeNeuaufbauen = false;
                form->InitListeErweitert();
            }
        }
    }
    if (Aktiv(w->TabStandard)) w->TimerInitStatBrowTimer();
    if (Aktiv(w->TabKarte2)) w->btnReportKarteClick(nullptr);
    if (Aktiv(w->TabEinzeln)) w->btnReportStartClick(nullptr);
    if (Aktiv(w->tabDXCCaward))
        if (auto* f = dynamic_cast<TStatistiken_DXCCAwardForm*>(w->Form_DXCCAward); f && f->TimerDXCCAwardZFAktualisieren) {
            // The tag carries the chosen summary kind to the timer, so it is set before the timer
            // is enabled.
            f->TimerDXCCAwardZFAktualisieren->SetTag(R.DXCCAWard_ZFArt_i);
            f->TimerDXCCAwardZFAktualisieren->SetEnabled(true);
        }
    // This is not tied to the chart tab: a complete save with a window stores the chart record
    // whichever tab is active. It has to follow the colour transfer above, which changes the
    // record.
    if (StatistikEinstellungDiagrammCtrlRechts) {
        UebernimmPanelWerte();
        StatistikEinstellungDiagrammCtrlRechts->SpeichereDatenRec(R.Diagramm, false);
    }
    if (Aktiv(w->tabDiagrammneu) && w->TimerZeigeDiagrammDashboard) w->TimerZeigeDiagrammDashboard->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Reactions

void TStatControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    // The reaction first adjusts record and panel under the lock, then releases it, saves, renews
    // captions and finally runs any postponed action. The branches work by comparing addresses: V
    // is the record field bound to the changed element.
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    Spur(u"RechtsAnpassen", u" in");
    TStatRechtsRec& R = RechtsRec;
    TStatistikEinstellungDiagrammCtrlRec& D = R.Diagramm;
    bool komplett = false;
    // Stays null when the sender is no control. The field comparisons then all fail, but the steps
    // that do not depend on V and the save still run.
    void* V = nullptr;
    // An exception after the save can leave an action of the previous reaction behind; clearing it
    // here keeps it from running for a different element.
    nachReaktion = nullptr;
    // Set by hand rather than by a guard, because it must end before SpeichereRechts, which takes
    // its own. The handler below falls through to the release, so a failed reaction still unlocks
    // and saves.
    r->gesperrt = true;
    try {
        r->DatenAusForm();
        if (auto* c = dynamic_cast<TControl*>(Sender)) V = r->GetVarPointer(c);
        if (w) {
            if (Aktiv(w->TabUebersicht)) AnpassenUebersicht();
            else if (Aktiv(w->TabStatEigListenErgebnis)) AnpassenEigeneListe(V);
            else if (Aktiv(w->tabDXCCaward)) AnpassenDXCCAward(V);
            else if (Aktiv(w->TabKarte2) || Aktiv(w->tabDiagrammneu) || Aktiv(w->TabStandard)) AnpassenAlle(V, Sender);
        }
        if (V == &D.DiagrammZeitAlle_b) r->VisibleElement(&D.DiagrammZeitablaufZeitraum_i, D.DiagrammZeitAlle_b);
        if (V == &D.DiagrammZeitraum_b) r->VisibleElement(&D.DiagrammZeitraumZeitraum_i, D.DiagrammZeitraum_b);
        if (IDRec.ID_GruppeBtn_ZeitraumQSL) Beschrifte(IDRec.ID_GruppeBtn_ZeitraumQSL, InfoZeitraumQSLr());
        const void* farben[] = {&D.DHintergrund_gc,  &D.DRahmen_gc,       &D.DAchsenSchrift_gc, &D.DBalkenSchrift_gc,
                                &D.pqslfarbe_gc[1],  &D.pqslfarbe_gc[2],  &D.pqslfarbe_gc[3],   &D.pqslfarbe_gc[4],
                                &D.pqslfarbe_gc[5],  &D.StatGearbeitetPanel_gc, &R.DiagrammLinien_b};
        if (V && std::find(std::begin(farben), std::end(farben), V) != std::end(farben)) {
            // Drawing is stopped before the complete save that a changed colour or line switch
            // asks for.
            if (w && w->statcontrolDiagramm) w->statcontrolDiagramm->SetStopZeichnen(true);
            komplett = true;
        }
        // Writes its string into the settings itself. As this happens before SpeichereRechts
        // copies the setup, the later write-back keeps it.
        if (V && V == &R.varMatrixBaender_s) BaueMatrixBandString();
        // An ordinary save does not store this switch, SpeichereKomplett does, and the panel is
        // asked to reopen only after that save.
        if (V && V == &R.Uebersicht_DiagrammCallQSO_b) komplett = true;
        // Read a second time because the reactions above may have changed elements of the panel.
        r->DatenAusForm();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatControlRechtsCtrl.RechtsAnpassen");
    }
    r->gesperrt = false;
    try {
        SpeichereRechts(komplett);
        if (w && (Aktiv(w->TabKarte2) || Aktiv(w->tabDiagrammneu) || Aktiv(w->TabStandard))) {
            if (IDRec.ID_GruppeBtn_Baender) Beschrifte(IDRec.ID_GruppeBtn_Baender, InfoBaenderAuswahl());
            if (IDRec.ID_GruppeBtn_Modi) Beschrifte(IDRec.ID_GruppeBtn_Modi, InfoModiAuswahl());
        }
        if (V && V == &R.Uebersicht_DiagrammCallQSO_b) ProgrammFkt().HauptwinPostMessage(WMReopenRechts, 0, 0);
        // The action is taken out and the member cleared before the call, so an action that starts
        // another reaction or sets a new follow-up does not meet itself there. Moving alone does
        // not guarantee an empty member.
        if (auto nach = std::move(nachReaktion)) {
            nachReaktion = nullptr;
            nach();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatControlRechtsCtrl.RechtsAnpassen");
    }
    Spur(u"RechtsAnpassen", u" out");
}

void TStatControlRechtsCtrl::AnpassenUebersicht() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    // Boxes are matched with the right-hand list by caption. Rows whose type is not listed here,
    // or which have no box, are passed over. The click handler runs once after all boxes are set;
    // the caller has already made sure that the window exists.
    for (enumStatTyp t : {stDXCC, stDOK, stCQ, stIOTA, stCont, stLDK, stITU, stSpecial, stLoc4, stWAE, stState,
                          stCounty, stLog1, stLog2, stLog3, stLog4, stLog5, stLog6, stLog7, stLog8, stLog9, stLog10})
        for (const TStatUebersichtZeile& z : w->Uebersicht)
            if (z.typ == t && z.box)
                z.box->SetChecked(r->GetStdCheckListBoxItem(IDRec.ID_Checklistbox_Uebersicht, z.box->Caption()));
    w->cDXCCClick(nullptr);
}

void TStatControlRechtsCtrl::AnpassenAlle(void* V, TObject* Sender) {
    TRechtsCtrlBasis* r = Rechts();
    const std::pair<String*, Integer> listen[] = {{&RechtsRec.varModi_s, IDRec.ID_Checklistbox_Modi},
                                                  {&RechtsRec.varBaender_s, IDRec.ID_Checklistbox_Baender}};
    // In these strings position 0 belongs to "alle" and the entries follow from position 1, with
    // '0' for an unchecked one.
    for (const auto& [s, id] : listen) {
        if (V != s || id == 0) continue;
        const String alle = Uebersetze(u"alle");
        const String caption = r->GetCaptionCheckListBoxItemChecked(Sender);
        if (caption != alle) {
            // After a click on a single entry, "alle" is checked exactly when no entry is '0'.
            // "0111" checks it, "1101" unchecks it. The search starts at 1 so that the state of
            // "alle" itself does not count.
            const bool keiner = s->size() <= 1 || s->find(u'0', 1) == String::npos;
            r->UpdateStdCheckListBoxItemChecked(id, alle, keiner);
        } else if (!s->empty()) {
            // A click on "alle" spreads its own state over the entries: "1010" becomes "1111" and
            // "0111" becomes "0000". The test for an empty string protects the access to the first
            // character and begin() + 1.
            std::fill(s->begin() + 1, s->end(), (*s)[0]);
            r->UpdateElement(s);
        }
    }
}

void TStatControlRechtsCtrl::AnpassenEigeneListe(void* V) {
    TRechtsCtrlBasis* r = Rechts();
    TStatRechtsRec& R = RechtsRec;
    TStatEigListenEingabeCtrlRec& L = R.StatListe;
    const void* neu[] = {&R.varSLBaender_s,       &R.varSLModichecked_s,   &L.enurBestaetigteQSO_b,
                         &L.enurnichtbestaetigt_b, &L.enurnichtgearbeitet_b, &L.enichtgearbeitet_b,
                         &L.eauchDeleted_b,        &L.elocumkreisState_s,   &L.estatbestaetigtzeichen_s,
                         &L.ebandoben_b,           &L.estatname_b,          &L.eCall_b,
                         &L.eDatum_b,              &L.eentfbeam_b,          &L.eballe_b,
                         &L.emalle_b};
    // These fields just mark the list for a new evaluation; the evaluation itself is left to
    // SpeichereKomplett.
    if (V && std::find(std::begin(neu), std::end(neu), V) != std::end(neu)) EigListeNeuaufbauen = true;
    if (IDRec.ID_Checklistbox_SLBaender)
        for (const auto& [name, nr] : ListenBaender(false))
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_SLBaender, *name, L.band[size_t(nr)]);
    if (IDRec.ID_Checklistbox_SLModi)
        for (const auto& [name, nr] : ListenModi())
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_SLModi, name, L.mode[size_t(nr)]);
    // Record and element are changed together. With the record alone changed, the form would still
    // show the old state when RechtsAnpassen reads it again at the end.
    auto setze = [&](bool* b, bool wert) {
        *b = wert;
        r->UpdateElement(b);
    };
    // The record keeps each box's state too: a panel built again (its refresh, an evaluation)
    // greys out what the choice excludes.
    const std::pair<const bool*, bool*> zustand[] = {
        {&L.enichtgearbeitet_b, &L.enichtgearbeitet_e},   {&L.enurnichtbestaetigt_b, &L.enurnichtbestaetigt_e},
        {&L.enurnichtgearbeitet_b, &L.enurnichtgearbeitet_e}, {&L.enurBestaetigteQSO_b, &L.enurbestaetigteQSO_e},
        {&L.eDatum_b, &L.eDatum_e},                       {&L.eCall_b, &L.eCall_e},
        {&L.ebandoben_b, &L.ebandoben_e}};
    // Enables or greys the boxes and notes the same state in the record through the address table
    // above. A box added to a call needs an entry in that table too, or its state is not kept.
    auto frei = [&](std::initializer_list<bool*> boxen, bool e) {
        for (bool* b : boxen) {
            r->EnableElement(b, e);
            for (const auto& [box, an] : zustand)
                if (box == b) *an = e;
        }
    };
    if (V == &L.enurnichtgearbeitet_b) {
        // Asking for unworked entries alone implies "not worked", so that box is forced on and
        // greyed. The two confirmation filters, date and call are switched off and greyed;
        // ebandoben_b is greyed but keeps its value.
        if (L.enurnichtgearbeitet_b) {
            setze(&L.enichtgearbeitet_b, true);
            for (bool* b : {&L.enurnichtbestaetigt_b, &L.enurBestaetigteQSO_b, &L.eDatum_b, &L.eCall_b}) setze(b, false);
            frei({&L.enichtgearbeitet_b, &L.enurnichtbestaetigt_b, &L.enurBestaetigteQSO_b, &L.eDatum_b, &L.eCall_b,
                  &L.ebandoben_b},
                 false);
        } else {
            // Switching off releases all six boxes, but the earlier values do not come back: date
            // and call stay off, and "not worked" stays as it was forced.
            setze(&L.eDatum_b, false);
            setze(&L.eCall_b, false);
            frei({&L.enichtgearbeitet_b, &L.enurnichtbestaetigt_b, &L.enurBestaetigteQSO_b, &L.eDatum_b, &L.eCall_b,
                  &L.ebandoben_b},
                 true);
        }
    } else if (V == &L.enurnichtbestaetigt_b) {
        // The three "only" filters exclude one another. Switching this one on clears and greys the
        // other two, while "not worked" remains free to choose; switching it off releases the
        // boxes without changing their values.
        if (L.enurnichtbestaetigt_b) {
            setze(&L.enurBestaetigteQSO_b, false);
            setze(&L.enurnichtgearbeitet_b, false);
            frei({&L.enichtgearbeitet_b}, true);
            frei({&L.enurBestaetigteQSO_b, &L.enurnichtgearbeitet_b}, false);
        } else {
            frei({&L.enichtgearbeitet_b, &L.enurBestaetigteQSO_b, &L.enurnichtgearbeitet_b}, true);
        }
    } else if (V == &L.enurBestaetigteQSO_b) {
        if (L.enurBestaetigteQSO_b) {
            setze(&L.enurnichtbestaetigt_b, false);
            setze(&L.enurnichtgearbeitet_b, false);
            frei({&L.enichtgearbeitet_b}, true);
            frei({&L.enurnichtbestaetigt_b, &L.enurnichtgearbeitet_b}, false);
        } else {
            frei({&L.enichtgearbeitet_b, &L.enurnichtbestaetigt_b, &L.enurnichtgearbeitet_b}, true);
        }
    }
    // The captions are built last, after the band and mode slots have been brought up to date.
    if (IDRec.ID_GruppeBtn_SLBaender) Beschrifte(IDRec.ID_GruppeBtn_SLBaender, InfoBaender());
    if (IDRec.ID_GruppeBtn_SLModi) Beschrifte(IDRec.ID_GruppeBtn_SLModi, InfoModi());
}

void TStatControlRechtsCtrl::AnpassenDXCCAward(void* V) {
    TRechtsCtrlBasis* r = Rechts();
    TStatRechtsRec& R = RechtsRec;
    if (V == &R.DXCCAward.cStandard_i_rechts) {
        r->VisibleElementByID(IDRec.ID_Gruppe_DXCCAwardBandMode, R.DXCCAward.cStandard_i_rechts == 0, false);
    } else if (V == &R.DXCCAWardZFListe_b) {
        ToSetupStatistik st = *Setups().getStatistik();
        st.DXCCAwardZFMitDXCCListe = R.DXCCAWardZFListe_b;
        Setups().setStatistik(std::move(st));
        // The lock is held: the list switch's complete save runs after the reaction's own.
        nachReaktion = [this] { ZFListeUmschalten(nullptr); };
    } else if (V == &R.DXCCAWard_ZFArt_i) {
        // Postponed like the list switch, so that it runs after the lock is released and the
        // reaction's save is done.
        nachReaktion = [this] { ZusammenfassungAktualisieren(nullptr); };
    }
}

void TStatControlRechtsCtrl::BaueMatrixBandString() {
    TRechtsCtrlBasis* r = Rechts();
    TStatistiken* w = Fenster();
    if (!w) return;
    const bool dok = StatIn(stDOK, w->StatWas);
    ToSetupStatistik st = *Setups().getStatistik();
    // A reference into the local copy, so the string must be finished before the copy is moved
    // into the settings. The other of the two strings stays as it was.
    String& s = dok ? st.MatrixBaenderDOK : st.MatrixBaenderDXCC;
    s.clear();
    for (const auto& [name, code] : MatrixBaender(dok))
        if (r->GetStdCheckListBoxItem(IDRec.ID_Checklistbox_MatrixBaender, *name)) s.insert(0, 1, code);
    Setups().setStatistik(std::move(st));
}
