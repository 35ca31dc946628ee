// The search run of the search windows: collecting the inputs, deciding between copying the hits
// into the scratch table and showing the logbook through the search condition, the engine run
// with its progress, and binding the result list to the table that holds the hits.
#include "log/check/lc_abfrage.h"

#include "core/settings/setups.h"
#include "entry/settings/qso_listenart.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/check/lc_zustand.h"
#include "log/check/log_check_fkt.h"
#include "log/list/qso_liste.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_edit.h"

// A start click passes the guards in btnLogCheckStartKv3Click and reaches StarteSuche, which runs
// the whole search on the UI thread and returns only when the list is bound or the run has failed.
// The engine calls back into OnFortschrittSuche, which pumps the message queue, so clicks arrive
// in the middle of a run. Two flags handle this: imLauf blocks a second start, and this global
// carries a stop request to the next progress call. SchnellsucheAusschalten repeats the last
// search as a copying one when the list shows the logbook directly.
bool Suchabbruchangefordert = false;

bool TLogCheckFormBasis::FreiGezeigt() const { return pcLC && pcLC->ActivePage() == psFrei; }

// Reflects the last completed run: StarteSuche clears the mode before searching and sets it again
// once the new result is known.
bool TLogCheckFormBasis::IstDirektMode() const { return QSOBrowCtrl && QSOBrowCtrl->LCdirektmode; }

// Start and stop share this handler, told apart by the sender. A null sender counts as a start,
// even if StopKnopf() is null too; SchnellsucheAusschalten relies on that.
void TLogCheckFormBasis::btnLogCheckStartKv3Click(TObject* sender) {
    if (sender && sender == static_cast<TObject*>(StopKnopf())) {
        // Only leaves the request; the run below on the call stack sees it at its next progress
        // call.
        Suchabbruchangefordert = true;
        LaufStopButton(false);
        Application->ProcessMessages();
        return;
    }
    // Messages are pumped during a run, so without imLauf a second start click would nest one
    // search inside another.
    if (imLauf || !dbProject) return;
    StarteSuche();
}

void TLogCheckFormBasis::StarteSuche() {
    // Must be set before the first ProcessMessages below, which can already deliver another click.
    imLauf = true;
    Suchabbruchangefordert = false;
    LaufBeginnt();
    Application->ProcessMessages();

    // Changes a copy of the settings and writes it back whole, so the other values in it are kept.
    ToSetupWeitere w = *Setups().getWeitere();
    w.LCschnellsuche = cSchnellsuche->Checked();
    w.LCschnellsuchefrei = cSchnellsuchefrei->Checked();
    Setups().setWeitere(w);

    // Dates and times typed into any row are completed before they are searched.
    eLCW1Exit();
    RecLogCheckValuesErweitert = {};
    // A row keeps its index: if rows 0 and 2 are complete, entry 1 stays empty rather than closing
    // up.
    for (Integer k = 0; k < 14; ++k)
        if (ZeileKomplett(k))
            RecLogCheckValuesErweitert[k] = {static_cast<Byte>(eF[k]->Tag() & 0xFF), static_cast<Byte>(eO[k]->Tag() & 0xFF),
                                             eLCW[k]->Text()};
    LCListeAusForm();

    LaufStopButton(true);
    Application->ProcessMessages();
    eFortschrittlabel->SetCaption(String());
    eFortschrittlabel->SetVisible(true);

    // The project's own mode is remembered here because the run switches flushing off; it is put
    // back after the try block, also after a caught exception.
    const enumDBFlushMode flush = dbProject->getFlush();
    dbProject->setFlush(eDBFlushNein);
    if (QSOBrowCtrl) QSOBrowCtrl->LCdirektmode = false;
    bool direkt = false;
    String bedingung, anzahl;
    String fehler;
    auto fortschritt = [this](enumLogCheckFortschritt m, Integer p, Integer mx, const String& s, bool& ab) {
        OnFortschrittSuche(m, p, mx, s, ab);
    };
    try {
        bool vollstaendig = false;
        if (FreiGezeigt()) {
            // The condition is built even when the hits end up being copied, since this call also
            // delivers vollstaendig, which the choice below needs.
            bedingung = LogCheckFkt().GetSQLZusatzFrei(dbProject, nullptr, &RecLogCheckValuesErweitert, vollstaendig,
                                                       cSchnellsuchefrei->Checked(), false);
            // All four conditions must hold. With a complete condition, quick search ticked and
            // eerstqsofrei unticked, unticking eRZdoppeltfrei alone makes direkt false, and
            // DoLogCheck runs.
            direkt = vollstaendig && cSchnellsuchefrei->Checked() && !eerstqsofrei->Checked() && eRZdoppeltfrei->Checked();
            if (!direkt)
                LogCheckFkt().DoLogCheck(anzahl, nullptr, &RecLogCheckValuesErweitert, eRZdoppeltfrei->Checked(),
                                         TVBM.KString, eerstqsofrei->Checked(), dbProject, fortschritt);
        } else {
            bedingung = LogCheckFkt().GetSQLZusatzKlassisch(dbProject, RecLCListe, vollstaendig, cSchnellsuche->Checked());
            direkt = vollstaendig && cSchnellsuche->Checked() && !eduplikate->Checked() && !eerstqso->Checked() &&
                     edoppelt->Checked();
            if (!direkt)
                LogCheckFkt().sucheklassisch(anzahl, RecLCListe, dbProject, eduplikate->Checked(), TVBM.Knr, TVBM.KString,
                                             fortschritt);
        }
    } catch (const std::exception& e) {
        ProtokolliereAusnahme(u"TLogCheckForm_Abfrage.btnLogCheckStartKv3Click");
        fehler = Utf8ToString(e.what());
    }
    // Flush mode, buttons and progress come back in every case.
    dbProject->setFlush(flush);
    eFortschrittlabel->SetVisible(false);
    eFortschritt->SetVisible(false);
    LaufStopButton(false);
    Application->ProcessMessages();
    if (!fehler.empty()) {
        LaufEndet();
        // Released before the message box, so a new search can be started afterwards. The list
        // keeps its former table, as the binding below is skipped.
        imLauf = false;
        Messages().qkFehler(Uebersetze(u"Die Suche ist fehlgeschlagen:") + u" " + fehler);
        return;
    }
    if (!FreiGezeigt() && QSOBrowCtrl) QSOBrowCtrl->lcstring = TVBM.KString;

    // Without an earlier table eLbQSO stands in, so that neu != alt can still tell reinit whether
    // the kind of table changed.
    const enumLbWas alt = dbQSOBrow ? dbQSOBrow->getLbWas() : eLbQSO;
    const enumShowLogWas was = direkt ? eShowLogCheckSchnellsuche : eShowLogCheckKomfortsuche;
    const enumLbWas neu = TDatenQSOFkt::GetShowQSOlbwas(was);
    if (QSOBrowCtrl) QSOBrowCtrl->LCdirektmode = direkt;
    // The list takes the new table's driver before the old table goes.
    auto tabelle = std::make_unique<TdbQSO>(&dbProject->QSOSicht(), neu, eDBFlushNein, eTreiberSQLite);
    if (tabelle->getDB()) BrowZuvuzevLC->ChangeTreiber(tabelle->getDB());
    dbQSOBrow = std::move(tabelle);
    TDatenQSOBrowCtrl* c = QSOBrowCtrl.get();
    BrowZuvuzevLC->OnCalcFields = [c](TDataSet* ds) {
        if (c) c->DoBrowCalcFields(ds);
    };
    // The engine's condition carries the typed values as quoted literals only.
    BrowZuvuzevLC->SetFDFilter(direkt ? bedingung : String(), true);
    String caption;
    bool ergebnisOrdnung = false;
    if (c) {
        String unbenutzt;
        c->reinit(direkt ? kLCListeDirekt : kLCListeKopie, caption, unbenutzt, neu, was, true, true, dbProject,
                  dbQSOBrow.get(), neu != alt, 0, String(), String());
        c->lcstring = TVBM.KString;
        c->LCdirektmode = direkt;
    }
    // Replaces whatever caption reinit handed back.
    caption = Uebersetze(u"Zuvuzev - ausgewählte QSO");
    BrowZuvuzevLC->GridSetPopupMenue(PopupZuvuzev);
    if (!direkt && TVBM.Knr == 3 && !TVBM.KString.empty()) {
        // The order "Logcheck" takes the result column's name and is chosen, when the list has it.
        bool da = false;
        for (Integer i = 0; i < BrowZuvuzevLC->SortListItemsCount() && !da; ++i)
            da = BrowZuvuzevLC->SortListItems(i) == Uebersetze(u"Logcheck");
        if (da) {
            ergebnisOrdnung = true;
            const Integer nr = BrowZuvuzevLC->ChangeSortlistItems(Uebersetze(u"Logcheck"), TVBM.KString);
            BrowZuvuzevLC->ResetBrow(static_cast<Byte>(nr), 0, String(), String(), true, true, eBrowRefExakt);
        }
    }
    LaufEndet();
    ZeigeErgebnisSeite();
    BrowZuvuzevLC->GridSetDefaultdrawing(false);
    lZuvuzevCaption->SetCaption(caption);
    // A direct run calls no engine search, so anzahl is empty and the list itself has to count.
    if (direkt) lLogcheckEintraege_Wert->SetCaption(u" " + Strings().PunktStr(BrowZuvuzevLC->FilterCount(), 0, 0));
    else lLogcheckEintraege_Wert->SetCaption(u" " + (anzahl.empty() ? String(u"0") : anzahl));
    imLauf = false;
    if (AufrufVonLabel) {
        Close();
        return;
    }
    FokusAufListe();
    // The selector follows the list's key, unless the result column's order was chosen above (its
    // key may be another order's too).
    if (c && !ergebnisOrdnung) BrowZuvuzevLC->SetSortlistItemIndex(c->DoBrowKey2SortList());
}

void TLogCheckFormBasis::OnFortschrittSuche(enumLogCheckFortschritt mode, Integer pos, Integer max, const String&,
                                           bool& abbruchangefordert) {
    // Only ever raises the engine's flag; a cancel already set there is left alone.
    if (Suchabbruchangefordert) abbruchangefordert = true;
    switch (mode) {
    case eLogCheckFInit: eFortschrittlabel->SetCaption(Uebersetze(u"Überprüfe Daten...")); break;
    case eLogCheckFProgress:
        eFortschrittlabel->SetCaption(Uebersetze(u"Überprüfe Daten:") + IntToStr(pos));
        // Pumps at 100, 200 and so on; a stop click made at 101 is noticed at 200.
        if (pos % 100 == 0) Application->ProcessMessages();
        break;
    case eLogCheckKlassischFInit:
        eFortschrittlabel->SetCaption(Uebersetze(u"Überprüfe Daten..."));
        eFortschrittlabel->SetVisible(true);
        eFortschritt->SetVisible(true);
        eFortschritt->SetMin(0);
        eFortschritt->SetMax(max);
        break;
    case eLogCheckKlassischFProgress:
        // Position 25 leaves the bar at 20; the stop button is served at the same steps.
        if (pos % 10 == 0) {
            eFortschritt->SetPosition(pos);
            Application->ProcessMessages();
        }
        break;
    case eLogCheckKlassischFEnd:
        eFortschrittlabel->SetVisible(false);
        eFortschritt->SetVisible(false);
        break;
    default: break;
    }
    // Asked again because ProcessMessages above may just have handled the stop click; the engine
    // then learns of it in this call instead of the next.
    if (Suchabbruchangefordert) abbruchangefordert = true;
}

// False means the list is not in direct mode and nothing was done; true means the search was
// started again.
bool TLogCheckFormBasis::SchnellsucheAusschalten(const String& caption, const String& text) {
    if (!IstDirektMode()) return false;
    Messages().qkWeiter(caption, Uebersetze(u"Schnellsuche ausschalten"), text, false);
    ErgebnisZurueck();
    (FreiGezeigt() ? cSchnellsuchefrei : cSchnellsuche)->SetChecked(false);
    // The box has to be unticked first: StarteSuche reads it, and unticked it forces direkt to
    // false, so the hits are copied.
    btnLogCheckStartKv3Click(nullptr);
    return true;
}
