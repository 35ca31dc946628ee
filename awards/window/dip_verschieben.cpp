// The moves of QSOs between an evaluation's lists with their dates, and the deletion from a list.
#include "awards/window/dip_qsolisten.h"

#include "awards/tables/diplom_fkt.h"
#include "awards/window/dip_auswahllauf.h"
#include "awards/window/filter_dip_form.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/fortschritt.h"
#include "ui/widgets/qk_panel.h"

namespace {

// The date field and the prompt of the three dated lists.
struct TDatumsListe {
    // The number of the date column. VerschiebeEinQSO uses it twice: through GlobCNr2Feldname to
    // name the column in the copy's assignments, and directly in LbGet and LbSet when the date is
    // written afterwards.
    Integer feld;
    const char16_t* frage;
};
// Gives the date entry of a target list, or nullptr for a list that carries no date; callers test
// the pointer instead of the list number. The index is the distance from kDipEingereicht, so that
// list gets d[0] with field 70 and the next one d[1] with field 71. The three list constants must
// stay consecutive and in the order of this table.
const TDatumsListe* DatumsListe(Integer liste) {
    static const TDatumsListe d[3] = {{70, u"Datum der Einreichung"},
                                      {71, u"Datum der Bestätigung"},
                                      {72, u"Datum der Sperrung oder Ablehnung"}};
    return liste >= kDipEingereicht && liste <= kDipGesperrt ? &d[liste - kDipEingereicht] : nullptr;
}

// The parent of the window's content panel, owner of its progress windows.
TComponent* Eltern(TFilterDipForm& f) {
    return f.pFormFilter_->Parent() ? static_cast<TComponent*>(f.pFormFilter_->Parent()) : static_cast<TComponent*>(&f);
}

}  // namespace

// Moves the record on which the source table stands, so the caller must position it first. The QSO
// is copied into the target and then deleted from the other working lists. Abbruch comes back only
// when the date dialog gave no valid date, and at that point nothing has been written.
TDipQSOListen::TSchritt TDipQSOListen::VerschiebeEinQSO(Integer von, Integer nach, bool inSchleife) {
    TdbQSO& quelle = *f_.dbQSO[von];
    TdbQSO& ziel = *f_.dbQSO[nach];
    // The main key identifies the QSO in all lists. It is taken now because the source record
    // itself can be deleted in the loop below, which still needs the key for the remaining lists.
    const String key = quelle.getHauptKeyStr();
    String datum, zusatz;
    const TDatumsListe* dl = DatumsListe(nach);
    if (dl) {
        const Integer d = nach - kDipEingereicht;
        // The dialog is skipped only when the user asked for no more questions and a date is
        // remembered. With the flag set but no date, it still appears. In a walk over many marks,
        // one answer can thus serve all the following QSOs.
        if (!KeineFrage[d] || Datum[d].empty()) {
            bool keine = KeineFrage[d];
            const String antwort = DiplomFkt().GetDatumEinfach(Uebersetze(dl->frage) + u":", keine);
            // A cancelled dialog moves nothing: the QSO stays where it was.
            if (!IstDiplomDatum(antwort)) return TSchritt::Abbruch;
            // Flag and date are stored together and only after a valid answer, so a cancelled
            // dialog leaves the remembered pair as it was.
            KeineFrage[d] = keine;
            Datum[d] = antwort;
        }
        datum = Datum[d];
        // Only a real date goes into the copy's assignments.
        if (IstDiplomDatum(datum)) zusatz = f_.dbAuswertungEig->GlobCNr2Feldname(dl->feld, true, 128, true, true) + u":" + datum;
    }
    // A QSO that is already in the target is changed instead of added, so moving it twice gives no
    // second record with the same key.
    const bool da = ziel.FindWithHauptKeyStr(key);
    ziel.CopyFrom(&quelle, da ? eDBcopyChange : eDBcopyAdd, ziel.CopyVorbereitet, zusatz, !inSchleife);
    // The date travels with the record only on a fast add; every other way (and a fast add that
    // did not carry it) writes it here.
    if (dl && ziel.FindWithHauptKeyStr(key) && Trim(ziel.LbGet(dl->feld)) != datum) {
        ziel.LbSet(dl->feld, datum);
        ziel.Change(eDBChangeFast);
    }
    // The walk begins at kDipVorauswahl and leaves out the target. Among the lists walked here the
    // QSO therefore remains in the target alone, even if it stood in several before.
    for (Integer i = kDipVorauswahl; i < kDipListen; ++i) {
        if (i == nach) continue;
        TdbQSO& t = *f_.dbQSO[i];
        // An empty list is passed over without a search. The count through Zaehle runs only if
        // getAnzQSO reports no records.
        if (t.getAnzQSO() <= 0 && t.Zaehle(String(), u"*") <= 0) continue;
        if (!t.FindWithHauptKeyStr(key)) continue;
        t.LoescheSchnell();
        // The source list's browser is not redrawn here, because VerschiebeQSOs does that once
        // after the last QSO instead of once per record.
        if (i != von) Brow(i)->UpdateBrowserScreen();
        ZeigeAnzahl(i);
    }
    return TSchritt::Weiter;
}

// Moves the marked QSOs, or the one under the cursor when nothing is marked. The question appears
// only for marked records and only if frage is set; a single record moves at once.
void TDipQSOListen::VerschiebeQSOs(Integer von, Integer nach, bool frage) {
    TdbQSO* quelle = f_.dbQSO[von];
    TdbQSO* ziel = f_.dbQSO[nach];
    TqkBrow* qb = Brow(von);
    TFilterDipForm::TListenSeite& s = f_.Logs[von == kDipGesamt ? nach : von];
    if (!quelle || !ziel || !qb || !f_.dbSelect) return;
    // The button row is handed to AusForm here and to InForm in the last line. The catch between
    // them logs an exception and lets the method run on, so the row gets its InForm after a failed
    // move too.
    LayoutObjekt().AusForm(s.buttons, qb);
    try {
        Lauf->VerbergePanels();
        if (qb->iAktueller() && quelle->reloadRef(qb->GetCurrentDatRef())) {
            ziel->VorbereitungCopyAddSQL(*quelle);
            bool weiter = true;
            {
                TCacheKlammer cache(*f_.dbSelect, true, true);
                const Integer n = Markiert();
                if (n > 0) {
                    if (frage && !Messages().qkJaNeinFrage(Uebersetze(u"Kopieren"), Uebersetze(u"Sicherheitsabfrage"),
                                                           Uebersetze(u"Selektierte Datensätze kopieren?"), true)) {
                        weiter = false;
                    } else {
                        TFortschrittWinCtrl fw;
                        fw.Init(Eltern(f_), String(), Uebersetze(u"Kopiere..."), n, true, false, false);
                        fw.Execute();
                        // The marks' references first: the walk changes the lists, not the marks.
                        std::vector<Integer> refs;
                        for (bool ok = f_.dbSelect->Erste(1, eDBLimitAll, String()); ok; ok = f_.dbSelect->Naechste(false, true))
                            refs.push_back(f_.dbSelect->Ref());
                        try {
                            Integer k = 0;
                            bool abbruch = false;
                            for (Integer ref : refs) {
                                // A mark whose record can't be found in the source is skipped but
                                // still counts as progress. A cancelled date dialog ends the walk,
                                // and the QSOs moved before it stay in the target.
                                if (quelle->FindByRef(ref) && VerschiebeEinQSO(von, nach, true) == TSchritt::Abbruch) break;
                                fw.UpdateAnzeige(Uebersetze(u"Kopiere..."), ++k, abbruch, 0);
                                if (abbruch) break;
                            }
                        } catch (const Exception&) {
                            ProtokolliereAusnahme(u"TFilterDipForm.VerschiebeQSOs");
                        }
                        // The bracket around the mark table is closed before that table is
                        // emptied. The marks go after an abort as well, so QSOs that were not
                        // reached have to be marked again.
                        cache.Ende(true);
                        f_.dbSelect->LeereTabelle(false);
                        f_.dbAuswertungEig->Change(eDBChangeStd, u"TFilterDipForm.VerschiebeQSOs");
                    }
                } else {
                    VerschiebeEinQSO(von, nach, false);
                }
            }
            ziel->NachbereitungCopyAddSQL(*quelle);
            // False only when the user declined the question. Then no QSO has moved, and the
            // evaluation and the browsers need no update.
            if (weiter) {
                f_.dbAuswertungEig->Change(eDBChangeStd, u"TFilterDipForm.VerschiebeQSOs");
                if (von == kDipGesamt) {
                    qb->SetAndUpdateBrowser(quelle->getWorkRefNr(), eBrowRefExakt, true, String());
                } else {
                    qb->UpdateBrowserScreen();
                    Brow(kDipGesamt)->UpdateBrowserScreen();
                }
                qb->RefreshBrow(true);
                Brow(nach)->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TFilterDipForm.VerschiebeQSOs");
    }
    ZeigeAnzahl(nach);
    if (von != kDipGesamt) ZeigeAnzahl(von);
    ZeigeMarkiert();
    LayoutObjekt().InForm(s.buttons, nullptr);
}

// Deletes the marked QSOs, or the current one, from a single list; the other lists keep theirs.
// The whole log is refused. Even with marks set, the list needs a current record that can be
// reloaded, or nothing happens.
void TDipQSOListen::LoescheListenQSOs(Integer liste) {
    TqkBrow* b = Brow(liste);
    TdbQSO* q = f_.dbQSO[liste];
    if (liste == kDipGesamt || !b || !q || !f_.dbSelect || !b->iAktueller()) return;
    if (!q->reloadRef(b->GetCurrentDatRef())) return;
    const Integer n = Markiert();
    if (n > 0) {
        // Only marked records are confirmed; the single record in the other branch is deleted
        // without a question.
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                      Uebersetze(u"Selektierte Datensätze löschen?"), true))
            return;
        TFortschrittWinCtrl fw;
        fw.Init(Eltern(f_), String(), Uebersetze(u"Lösche..."), n, true, false, false);
        fw.Execute();
        std::vector<Integer> refs;
        for (bool ok = f_.dbSelect->Erste(1, eDBLimitAll, String()); ok; ok = f_.dbSelect->Naechste(false, true))
            refs.push_back(f_.dbSelect->Ref());
        {
            TCacheKlammer cache(*q, true, true);
            try {
                Integer k = 0;
                bool abbruch = false;
                for (Integer ref : refs) {
                    if (q->FindByRef(ref)) q->LoescheSchnell();
                    fw.UpdateAnzeige(Uebersetze(u"Lösche..."), ++k, abbruch, 0);
                    if (abbruch) break;
                }
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TFilterDipForm.LoescheListenQSOs");
            }
        }
        f_.dbSelect->LeereTabelle(false);
    } else {
        q->LoescheSchnell();
    }
    f_.dbAuswertungEig->Change(eDBChangeStd, u"TFilterDipForm.LoescheListenQSOs");
    Brow(kDipGesamt)->UpdateBrowserScreen();
    b->SetAndUpdateBrowser(b->GetCurrentDatRef(), eBrowRefExakt, true, String());
    b->RefreshBrow(true);
    ZeigeMarkiert();
    ZeigeAnzahl(liste);
}
