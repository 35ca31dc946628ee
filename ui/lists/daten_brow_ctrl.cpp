/*
 * Connects a record list to its controller: the constructor hangs callbacks on the list, which
 * lead to virtual operations that derived controllers override, and the destructor takes them off
 * again. Both the search box above the list and the footer's search field end in DoOnBtnSuchePrim,
 * each with its own rule manager. After a data function the hooks reposition the list in the way
 * its current display type needs. The list pointer may be null, so the entry points test it before
 * use.
 */
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/qsl_rolle.h"

#include "core/facade/paint_type.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/lists/such_panel.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/widgets/qk_nachbarn.h"

#include <cmath>

namespace {

// By convention here, einaus is 1 on entering a method and 2 on leaving it; without a program
// facade the text is dropped.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// What the search box needs of the list; a component of the box, so it lives as long as the box.
class TSuchListeBrow : public TComponent, public IqkSuchListe {
public:
    TSuchListeBrow(TComponent* owner, TqkBrow* b) : TComponent(owner), brow_(b) {}
    TWinControl* ListenControl() override { return brow_; }
    TWinControl* GetDBControl() override { return dynamic_cast<TWinControl*>(brow_->GetDBControl()); }
    bool HatDataSet() override { return brow_->GetDataSet() != nullptr; }
    // The displays read through queries.
    bool DataSetIstTabelle() override { return false; }
    // The button is tested before Down() because a list can have MitMax set without one.
    bool browmax() override { return brow_->MitMax && brow_->btnFooterbrowmax && brow_->btnFooterbrowmax->Down(); }
    void SetExternSuchpanel(TqkSuchPanel* p) override { (void)p; }

private:
    TqkBrow* brow_;
};

}  // namespace

// With a null Brow nothing is bound.
TDatenBrowCtrl::TDatenBrowCtrl(TqkBrow* Brow, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_, enumbrLayoutInhalt)
    : brow(Brow), SkalForm(SkalForm_), Uebernahme(Uebernahme_), browdbFeld(dbFeld) {
    if (!brow) return;
    brow->GridSetDefaultdrawing(false);
    // Bound to the operations of the actual class: they are looked up when the list calls.
    brow->GridsetOnDrawDBListeUeberschrift([this] { BrowOnDrawDBListeUeberschrift(); });
    brow->GridsetOnDrawDBListeColors([this] { BrowOnDrawDBListeColors(); });
    // Only a display that offers this interface has a row-panel painter; for others the cast gives
    // null and BrowOnDrawDBListePanel is not bound.
    if (auto* dl = dynamic_cast<IqkDBListeCtrlDienste*>(brow->BrowDBListeCtrl.get()))
        dl->SetOnDrawPanel([this](TqkPaintDBCtrlGrid* g, Integer i) { BrowOnDrawDBListePanel(g, i); });
    brow->brLayoutListe1Name = Uebersetze(u"Balken");
    brow->SetOnUpdateNachSetKeynr([this] { AktualisiereSuchHinweis(); });
    brow->OnSuchFeldChange = [this](const String& s) { return DoOnSuchfeldchange(s); };
}

TDatenBrowCtrl::~TDatenBrowCtrl() {
    *lebt_ = false;
    if (!brow) return;
    // The list may outlive its controller: nothing of it calls back into the freed object.
    brow->GridsetOnDrawDBListeUeberschrift(nullptr);
    brow->GridsetOnDrawDBListeColors(nullptr);
    if (auto* dl = dynamic_cast<IqkDBListeCtrlDienste*>(brow->BrowDBListeCtrl.get())) dl->SetOnDrawPanel(nullptr);
    brow->SetOnUpdateNachSetKeynr(nullptr);
    brow->OnSuchFeldChange = nullptr;
}

bool TDatenBrowCtrl::GetRef(Integer& aref) {
    aref = 0;
    return brow && brow->GetRef(aref);
}

// Upper-cases the footer text before making the key; without a search field the key is built from
// an empty string.
TKeyStr TDatenBrowCtrl::DoBrowSuchFeld2KeyStr() {
    const String s = brow && brow->eFooterSuchFeld ? brow->eFooterSuchFeld->Text() : String();
    return oStrings->Str2KeyStr(oStrings->AnsiUpperCase(s));
}

// ---------------------------------------------------------------------------------------------
// Sort list and fonts

void TDatenBrowCtrl::UpdateBrow() {
    if (!brow) return;
    Trace(u"TDatenBrowCtrl.UpdateBrow in", 1);
    // The chosen sort index is carried across InitSortList, so rebuilding the entries does not
    // lose the user's order; it must be back in place before Wechsle_Sortierung applies it.
    const Integer k = brow->tssortlistindex;
    brow->InitSortList();
    brow->tssortlistindex = k;
    brow->Wechsle_Sortierung(true);
    Trace(u"TDatenBrowCtrl.UpdateBrow out", 2);
}

void TDatenBrowCtrl::AktualisiereListenVonRechts(bool MitSpalten, bool, bool, bool Update, TQSOProjekt*) {
    if (!brow) return;
    Integer hoehe = 0;
    if (TStringGrid* g = brow->BrowStringGridCtrl ? brow->BrowStringGridCtrl->Grid : nullptr) {
        // The grid's own canvas font is borrowed to measure a text line at the configured size,
        // then set back so that later painting is unaffected. Without a string grid the height
        // stays 0.
        TFont& f = g->Canvas().Font();
        const Integer alt = f.Size();
        f.SetSize(oSetups ? oSetups->GetFontSize() : alt);
        hoehe = g->Canvas().TextHeight(u"X");
        f.SetSize(alt);
    }
    const double skal = oSetups ? oSetups->GetFontSkalFaktor() : 1.0;
    // The list gets the reciprocal of the font scale: a factor of 1.25 is passed as 0.8. A factor
    // of 0 counts as 1, which avoids a division by zero.
    brow->GridSetDefaultRowHeightalt(hoehe, skal == 0 ? 1.0 : 1.0 / skal);
    if (brow->brLayout != ebrLayoutLang) brow->BrowResize();
    // MitSpalten takes precedence: Update matters only when the columns are not rebuilt.
    if (MitSpalten)
        brow->Wechsle_Sortierung(true);
    else if (Update)
        brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
}

// ---------------------------------------------------------------------------------------------
// Search

void TDatenBrowCtrl::InitSuche(const String& text, Integer id, const String& infotext, Integer anzfrueher, Integer heightprozent) {
    if (!brow) return;
    TWinControl* parent = brow->Parent();
    // The panel is created on the first call and reused afterwards. It belongs to the list's
    // owner, not to this controller, and can therefore outlive it.
    if (!panelsuchetop) {
        panelsuchetop = new TqkSuchPanel(brow->Owner());
        panelsuchetop->SetParent(parent);
        panelsuchetop->SetAlign(alTop);
        // Top-aligned controls stack by their Top value, so a large one places the panel below
        // those already there.
        panelsuchetop->SetTop(10000);
        panelsuchetop->SetMuster(ePaintPSeiten);
        panelsuchetop->SetAlignWithMargins(true);
        TMargins& r = panelsuchetop->Margins();
        r.SetLeft(0);
        r.SetTop(0);
        r.SetRight(0);
        r.SetBottom(0);
    }
    TWinControl* hauptpanel = parent && parent->Parent() ? parent->Parent() : parent;
    const String hint = text.empty() ? Uebersetze(u"Suchbegriff") : Uebersetze(u"Suchbegriff") + u"   (" + text + u")";
    auto* liste = new TSuchListeBrow(panelsuchetop, brow);
    // The handler must not rely on `this` alone. lock() fails once the controller's flag is
    // released, and the flag itself is already false while the destructor runs.
    std::weak_ptr<bool> lebt = lebt_;
    panelsuchetop->InitSuche(
        hint, hauptpanel, heightprozent,
        [this, lebt](TObject* s) {
            if (auto l = lebt.lock(); l && *l) DoOnBtnSucheTop(s);
        },
        anzfrueher, id, infotext, false, liste, true);
    // Comes after the panel's InitSuche, since it replaces the hint set there with the current
    // sort entry, if one is found.
    AktualisiereSuchHinweis();
    panelsuchetop->SetVisible(true);
    brow->MitSuche = false;
}

// Runs the search first, because the filter count is only meaningful afterwards. An empty search
// term reports -1 instead of a count, both to the panel and to the list.
void TDatenBrowCtrl::DoOnBtnSucheTop(TObject*) {
    if (!panelsuchetop || !panelsuchetop->RegelMgr || !brow) return;
    DoOnBtnSuchePrim(*panelsuchetop->RegelMgr, true);
    const Integer n = panelsuchetop->RegelMgr->GetSuchbegriff().empty() ? -1 : brow->GetFilterCount();
    panelsuchetop->setAnzahl(n);
    brow->SetSucheAnzahl(n);
}

// Searches from the footer field through a temporary rule manager, so an override of
// DoOnBtnSuchePrim must not keep the reference it receives. The term is read from the field
// itself; ss serves only the trace.
bool TDatenBrowCtrl::DoOnSuchfeldchange(const String& ss) {
    Trace(u"TDatenBrowCtrl.DoOnSuchfeldchange in (" + ss + u")", 1);
    if (brow) brow->suchfeldtimerintervallgross = true;
    TqkSuchRegelManager mgr(nullptr, true);
    mgr.SetBrowID(ID);
    // The displays of an SQLite list read through queries.
    if (brow && brow->GetDataSet()) mgr.SetQueryTable(true);
    // A controller that has no ID of its own searches under the list's BrowID.
    if (ID == 0 && brow) mgr.SetBrowID(brow->BrowID);
    mgr.SetSuchbegriff(brow && brow->eFooterSuchFeld ? brow->eFooterSuchFeld->Text() : String());
    DoOnBtnSuchePrim(mgr, true);
    Trace(u"TDatenBrowCtrl.DoOnSuchfeldchange out", 2);
    return true;
}

void TDatenBrowCtrl::AktualisiereSuchHinweis() {
    if (!panelsuchetop || !panelsuchetop->RegelMgr || !brow) return;
    const Integer k = brow->tssortlistindex;
    String eintrag;
    bool gefunden = false;
    // If a sort menu exists, tsSortList is not consulted, even when the index lies outside the
    // menu; the previous hint then stays.
    if (TPopupMenu* m = brow->SortlistMenu) {
        if (k >= 0 && k < m->Items().Count()) {
            eintrag = m->Items().Items(k)->Caption();
            gefunden = true;
        }
    } else if (brow->tsSortList && k >= 0 && k < brow->tsSortList->Count()) {
        eintrag = brow->tsSortList->Strings(k);
        gefunden = true;
    }
    if (!gefunden) return;
    // Searching an upper-case copy finds the suffix in any letter case: "Call Esc" matches at
    // position 4 and is shown as "Call".
    const size_t esc = oStrings->AnsiUpperCase(eintrag).find(u" ESC");
    if (esc != String::npos) eintrag = eintrag.substr(0, esc);
    panelsuchetop->setTextHint(eintrag.empty() ? Uebersetze(u"Suchbegriff") : Uebersetze(u"Suchbegriff") + u"   (" + eintrag + u")");
}

// ---------------------------------------------------------------------------------------------
// Hooks around the data functions

bool TDatenBrowCtrl::VorLoeschen(TStrings& TS) {
    // Answers true only if at least one reference was collected, so the caller has something to
    // delete.
    if (!brow || !brow->iAktueller()) return false;
    HoleLoeschRefs(TS);
    return TS.Count() > 0;
}

// Collects the marked rows if there are any, otherwise the current row. A marked row whose record
// cannot be fetched is left out. The list pointer is not tested here; VorLoeschen has done so.
void TDatenBrowCtrl::HoleLoeschRefs(TStrings& TS) {
    if (brow->internselect_markiert()) {
        for (bool weiter = brow->internselect_erste(); weiter; weiter = brow->internselect_naechste())
            if (brow->internselect_getDBFeld() && brow->dbFeld) TS.Add(IntToStr(brow->dbFeld->getWorkRefNr()));
    } else {
        TS.Add(IntToStr(brow->GetCurrentDatRef()));
    }
}

void TDatenBrowCtrl::NachLoeschen(bool ok) {
    if (!ok || !brow) return;
    switch (brow->getBrowTyp()) {
    case eBrowTypDBGrid:
        if (auto* g = dynamic_cast<TqkBrowDatenGridCtrl*>(brow->BrowDBGridCtrl.get()))
            g->refresh_Position2();
        else
            brow->BrowDBGridCtrl->refresh_Position(true);
        break;
    case eBrowTypDBliste:
        if (auto* dl = dynamic_cast<IqkDBListeCtrlDienste*>(brow->BrowDBListeCtrl.get()))
            dl->refresh_Position2();
        else
            brow->BrowDBListeCtrl->refresh_Position(true);
        break;
    case eBrowTypStringgrid:
        // The step down comes before GetCurrentDatRef is read below, because that reference
        // positions the rebuilt list and should not name the deleted row.
        brow->lwLineDown();
        if (brow->PBrowser && brow->PBrowser->UsedDriver && brow->PBrowser->UsedDriver->SqLiteTreiber)
            brow->PBrowser->UsedDriver->SqLiteTreiber->SetLocatestattselect(false);
        // Markers are cleared before the rebuild so that none still refers to a removed record.
        brow->internselect_LoescheAlleMarker();
        brow->SetAndUpdateBrowser(brow->GetCurrentDatRef(), eBrowRefNaechste, true, u"");
        break;
    default: break;
    }
}

// Asks the list directly, so a derived controller's GetRef override has no influence here.
bool TDatenBrowCtrl::VorAendern(Integer& aref) {
    aref = 0;
    return brow && brow->GetRef(aref);
}

// NachNeu and NachSuche end here as well: success moves the list to exactly aref, failure leaves
// it untouched.
void TDatenBrowCtrl::NachAendern(bool ok, Integer aref) {
    if (ok && brow) brow->SetAndUpdateBrowser(aref, eBrowRefExakt, true, u"");
}

// ---------------------------------------------------------------------------------------------
// Flags

void TDatenBrowCtrl::DrawFlaggeInZelle(TCanvas& canvas, const TRect& Rect, std::unique_ptr<IqkFlaggenBilder>& dbf,
                                       const String& adif, bool GridcolorAlsHG) {
    // Converting 100 units gives the scale: 125 pixels mean 1.25 and the large pictures, 120 mean
    // 1.2 and the small ones.
    const double s = brow ? brow->Wert2ScreenX(100, false, eFontFaktorHeight) / 100.0 : 1.0;
    const bool gross = s >= 1.25;
    // A change of size class discards the caller's object, and the next line makes one of the
    // right size.
    if (dbf && dbf->Gross() != gross) dbf.reset();
    if (!dbf) dbf = QSLBilder().NeueFlaggen(gross);
    // The background is filled before the early return, so a cell without a flag is still painted.
    if (GridcolorAlsHG) {
        canvas.Brush().SetColor(QkColorSwitch(canvas.Brush().Color(), u"Grid", u"Zelle"));
        canvas.FillRect(Rect);
    }
    const String a = Trim(adif);
    // The guard stops a nested call made while a flag is being loaded or drawn; such a call paints
    // the background at most.
    if (!dbf || a.empty() || a == u"0" || inDrawFlaggeInZelle) return;
    inDrawFlaggeInZelle = true;
    try {
        const Integer dpi = brow ? static_cast<Integer>(std::lround(s * QkPixelsPerInch(brow))) : 0;
        const Integer p = dbf->InImageListeTemp(a, dpi);
        // A picture is added only when absent from the image list. Comparing with the loaded
        // record first saves a lookup when that record already belongs to this entity.
        if (p == -1 && (a == IntToStr(dbf->ADIF()) || dbf->FindeMitADIF(a))) dbf->AddImageListTemp(26, 17, true, s, dpi);
        dbf->ZeichneInCanvas(canvas, Rect, true, true, dpi, a, p);
    } catch (...) {
        // The guard ends with the call; the painter hears of the failure.
        inDrawFlaggeInZelle = false;
        throw;
    }
    inDrawFlaggeInZelle = false;
}
