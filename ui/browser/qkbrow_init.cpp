// Binding a record list to its table (InitBrowser), laying the display out again, switching the
// sort order or key range (ResetBrow), the layout marks of the footer and the hooks of the sort
// orders and views.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/grids.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

namespace {
// Connects a list to its table and later changes its layout, sort order and key range. InitBrowser
// reads the stored state, has TesteLayout compare the layout with the offered views and shows the
// matching display; only then does it create PBrowser and fill sort orders and views. TesteLayout
// sets the marks of buttons and menu through SetbrLayoutSchalter and finds layouts by their
// captions. ResetBrow works on a list that is already bound and keeps the search text across the
// change.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
}  // namespace

// The captions also serve as keys: TesteLayout compares them with the names of the views, so a
// caption that differs from its view's name is not recognised. A layout without a case gives an
// empty string.
String TqkBrow::LayoutCaption(enumbrLayoutInhalt l) const {
    switch (l) {
    case ebrLayoutLang: return Uebersetze(u"Details");
    case ebrLayoutKurz: return Uebersetze(u"Liste");
    case ebrLayoutIcons: return Uebersetze(u"Miniaturansicht");
    case ebrLayoutListe1: return brLayoutListe1Name;
    case ebrLayoutListe2: return brLayoutListe2Name;
    case ebrLayoutListe3: return brLayoutListe3Name;
    }
    return {};
}

// Reverse of LayoutCaption. The layouts are tried in a fixed order, so the first one wins if two
// lists carry the same name. An empty caption never matches, otherwise it would hit a list layout
// without a name; l stays unchanged when the result is false.
bool TqkBrow::LayoutAusCaption(const String& c, enumbrLayoutInhalt& l) const {
    for (enumbrLayoutInhalt k : {ebrLayoutLang, ebrLayoutKurz, ebrLayoutIcons, ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3})
        if (!c.empty() && c == LayoutCaption(k)) {
            l = k;
            return true;
        }
    return false;
}

// Makes l the current layout and brings buttons and menu items into line with it. The three list
// layouts share one button and one menu item.
void TqkBrow::SetbrLayoutSchalter(enumbrLayoutInhalt l) {
    brLayout = l;
    const bool liste = l == ebrLayoutListe1 || l == ebrLayoutListe2 || l == ebrLayoutListe3;
    for (TSpeedButton* b : {btnFooterbrLayoutKurz, btnFooterbrLayoutIcons, btnFooterbrLayoutListe, btnFooterbrLayoutDetails}) {
        // A speed button can only be down with a group index other than zero, and a pressed one
        // can only be released while AllowAllUp is on, so both come before SetDown.
        b->SetGroupIndex(1991);
        b->SetAllowAllUp(true);
        b->SetDown(false);
    }
    btnFooterbrLayoutDetails->SetDown(l == ebrLayoutLang);
    btnFooterbrLayoutKurz->SetDown(l == ebrLayoutKurz);
    btnFooterbrLayoutIcons->SetDown(l == ebrLayoutIcons);
    btnFooterbrLayoutListe->SetDown(liste);
    menbrLayoutDetails->SetChecked(l == ebrLayoutLang);
    menbrLayoutKurz->SetChecked(l == ebrLayoutKurz);
    menbrLayoutIcons->SetChecked(l == ebrLayoutIcons);
    menbrLayoutListe->SetChecked(liste);
}

// The stored layout must be one of the views the list offers; otherwise the first view decides.
void TqkBrow::TesteLayout() {
    std::vector<String> captions;
    const bool mitMenu = AnsichtMenu != nullptr;
    if (mitMenu) {
        for (Integer i = 0; i < AnsichtMenu->Items().Count(); ++i) captions.push_back(AnsichtMenu->Items().Items(i)->Caption());
    } else if (tsAnsicht) {
        for (Integer i = 0; i < tsAnsicht->Count(); ++i) captions.push_back(tsAnsicht->Strings(i));
        // An empty tsAnsicht leaves layout and marks untouched, whereas an empty menu still gets
        // the marks of the current layout set below.
        if (captions.empty()) return;
    } else {
        return;
    }
    if (captions.empty()) {
        SetbrLayoutSchalter(brLayout);
        return;
    }
    // Without a menu the view "Details" also counts as a match for ebrLayoutListe1, so that layout
    // is kept although its own caption is a different one.
    const String eigen = LayoutCaption(brLayout);
    for (const String& c : captions)
        if (c == eigen || (!mitMenu && brLayout == ebrLayoutListe1 && c == Uebersetze(u"Details"))) {
            SetbrLayoutSchalter(brLayout);
            return;
        }
    enumbrLayoutInhalt l = brLayout;
    // If the first view's caption belongs to no layout, brLayout and the marks stay as they are.
    if (LayoutAusCaption(captions.front(), l)) SetbrLayoutSchalter(l);
}

// Works in two stages: a failure while reading the state or choosing the display is thrown on, a
// failure in the guarded steps is logged. The result turns true once sort orders and views are set
// up. Without idbFeld it stays false, yet the state is read, the display chosen and the font set.
bool TqkBrow::InitBrowser(Integer browID, TdbBase* idbFeld, Word iStKey, void* iBrWorkP, bool iVarRec, TKeyStr iLowKey_,
                          TKeyStr iHighkey_, bool MitSuche_, TqkForm* SkalForm_, bool reinitfields, bool MitMax_,
                          bool MitHochrunter_, bool KeinTestbrlayout) {
    (void)iBrWorkP;
    Trace(u"TqkBrow.InitBrowser " + Name(), 1);
    MitSuche = MitSuche_;
    MitMax = MitMax_;
    MitHochrunter = MitHochrunter_;
    inInitBrowser = true;
    BrowID = browID;
    SkalForm = SkalForm_;
    if (idbFeld) {
        BrowTreiberTyp = idbFeld->getTreiberTyp();
        dbFeld = idbFeld;
    } else if (dbFeld) {
        // Without a new table the list keeps the one it had, and the driver type follows that one.
        BrowTreiberTyp = dbFeld->getTreiberTyp();
    }
    bool result = false;
    // Runs on both ways out. It also clears StartOhneAktualisierung, so that request holds for one
    // InitBrowser call only.
    auto ende = [&] {
        Trace(u"TqkBrow.InitBrowser " + Name(), 2);
        inInitBrowser = false;
        StartOhneAktualisierung = false;
    };
    try {
        // The stored list state; it may switch the layout.
        lese_aus_registry();
        // Has to follow the reading of the stored state, which may bring in another layout.
        if (!KeinTestbrlayout) TesteLayout();
        const enumBrowTyp typ = getBrowTyp();
        if (auto* c = BrowStringGridCtrl->DBControl()) c->SetVisible(typ == eBrowTypStringgrid);
        if (auto* c = BrowDBGridCtrl->DBControl()) c->SetVisible(typ == eBrowTypDBGrid);
        if (auto* c = BrowDBListeCtrl->DBControl()) c->SetVisible(typ == eBrowTypDBliste);
        // The data list's header belongs to its display.
        if (DBListeHeaderPanel) DBListeHeaderPanel->SetVisible(typ == eBrowTypDBliste);
        if (BrowDBListeCtrl->Grid) BrowDBListeCtrl->Grid->SetThemaMusterID(brThemaMusterID);
        BrowListviewCtrl->SetBildText(BrowListviewCtrl->BildText, typ == eBrowTypListView);
    } catch (...) {
        // Failures before the guarded steps reach the caller; the clean-up runs all the same.
        ende();
        throw;
    }

    // The guarded steps; without a table they end after Init_brDats.
    auto schritte = [&] {
        if (!Init_brDats()) Entf_brDats();
        if (!idbFeld) return;
        if (!idbFeld->getDB()) Entf_brDats();
        try {
            // The old browser is destroyed before the new one is built; with the assignment alone
            // both would exist for a while. If the constructor throws, PBrowser is null, which
            // Paint and SetHeaderFooter test for.
            PBrowser.reset();
            PBrowser = std::make_unique<TKBrowser>(idbFeld->getDB(), 1, 250, iStKey, iLowKey_, iHighkey_, false, nullptr, iVarRec);
            if (idbFeld->getTreiberTyp() == eTreiberSQLite) {
                BrowDBGridCtrl->InitDataSource(reinitfields);
                BrowDBListeCtrl->InitDataSource(reinitfields);
            }
        } catch (...) {
            // The owner's data are released before the guarded steps end with the failure.
            Entf_brDats();
            throw;
        }
        // Done once in the life of the list and for every display, while the two calls of Reinit
        // below leave out the data list.
        if (!lwFInitDone) {
            Reinit();
            lwFInitDone = true;
        }
        CloseFrage = false;
        const enumBrowTyp typ = getBrowTyp();
        if (typ != eBrowTypDBliste) Reinit();
        // One row more than the fixed rows and a full page need: a page of 20 with 1 fixed row
        // gives 22.
        if (TStringGrid* g = BrowStringGridCtrl->Grid) g->SetRowCount(BrowStringGridCtrl->lwFullPage + g->FixedRows() + 1);
        if (typ != eBrowTypDBliste) Reinit();
        Invalidate();
        Wechsle_Sortierung(!StartOhneAktualisierung);
        // While this is set SetHeaderFooter returns at once, so setting up the sort orders cannot
        // exchange the header or resize the page.
        sperreheaderfooter = true;
        try {
            InitSortList();
        } catch (...) {
            // The header lock ends with the sort orders; the guarded steps end with the failure.
            sperreheaderfooter = false;
            throw;
        }
        sperreheaderfooter = false;
        InitAnsicht();
        // With fewer than two views there is nothing to choose from.
        if (AnsichtItemsCount() < 2) SetAnsichtEnabled(false);
        if (AnsichtItemsCount() == 1) SetAnsichtItem(u"");
        if (eFooterSuchFeld) eFooterSuchFeld->SetText(u"");
        // The sort order whose key number is the current one.
        SetSortlistItemIndex(-1);
        result = true;
        const TColor zelle = QkColorSwitch(static_cast<TColor>(0x00EFFFFF), u"Grid", u"Zelle");
        if (TStringGrid* g = BrowStringGridCtrl->Grid) {
            g->SetColor(zelle);
            g->Font().SetColor(clBlack);
            g->Canvas().Font().SetColor(clBlack);
        }
        // Sends drag events to the list's own handlers. It is applied only to the control of the
        // active display, so after a change of display another InitBrowser call is what connects
        // the new one.
        auto zieh = [this](TControl* c) {
            c->OnDragOver = [this](TObject* s, TObject* src, Integer x, Integer y, TDragState, bool& a) {
                DBControlDragOver(s, src, x, y, a);
            };
            c->OnEndDrag = [this](TObject* s, TObject*, Integer, Integer) { DBControlEndDrag(s); };
        };
        switch (typ) {
        case eBrowTypStringgrid:
            if (auto* c = BrowStringGridCtrl->DBControl()) zieh(c);
            if (VertScrollBar) VertScrollBar->SetVisible(true);
            if (HorizScrollBar) HorizScrollBar->SetVisible(true);
            break;
        case eBrowTypDBGrid:
            if (auto* c = BrowDBGridCtrl->DBControl()) {
                c->SetColor(zelle);
                c->Font().SetColor(clBlack);
                zieh(c);
            }
            if (VertScrollBar) VertScrollBar->SetVisible(true);
            if (HorizScrollBar) HorizScrollBar->SetVisible(false);
            break;
        case eBrowTypDBliste:
            if (auto* c = BrowDBListeCtrl->DBControl()) {
                c->SetColor(zelle);
                c->Font().SetColor(clBlack);
                zieh(c);
            }
            if (VertScrollBar) VertScrollBar->SetVisible(false);
            if (HorizScrollBar) HorizScrollBar->SetVisible(false);
            break;
        default: break;
        }
    };
    try {
        schritte();
    } catch (const std::exception& e) {
        // The list stays as far as it got; the caller learns it from the result.
        ProtokolliereAusnahme(u"TqkBrow.InitBrowser", Utf8ToString(e.what()));
    }
    // An empty name and size 0 stand for the font and size from the settings. This also runs after
    // a logged failure.
    GridSetFontSettingsX(u"", 0, 0);
    ende();
    return result;
}

// A KeyNr other than 0 decides the sort order and sortlistindex is then ignored; with 0 the index
// decides.
void TqkBrow::ResetBrow(Byte sortlistindex, Byte KeyNr, const String& Lkey, const String& HKey, bool aktualisierebrowser,
                        bool resetkeys, enumBrowRefMode RefMode) {
    Trace(u"TqkBrow.ResetBrow", 1);
    if (KeyNr != 0)
        SetKeyNr(KeyNr, true);
    else
        SetSortlistItemIndex(sortlistindex);
    const bool bereich = !Lkey.empty() || !HKey.empty();
    // Both bounds are cut to 200 characters before they are converted into key strings.
    auto setzeBereich = [&] { SetLowHighKey(oStrings->Str2KeyStr(Lkey.substr(0, 200)), oStrings->Str2KeyStr(HKey.substr(0, 200))); };
    if (bereich) setzeBereich();
    Trace(u"TqkBrow.ResetBrow 1");
    // Kept because the change of sort order may empty the search field. Suchfelddontchange is set
    // around writing it back, which marks that write as coming from here and not from the user.
    const String such = eFooterSuchFeld ? eFooterSuchFeld->Text() : String();
    SortListChangePrim(nullptr, true, resetkeys, aktualisierebrowser, KeyNr);
    if (eFooterSuchFeld && !such.empty()) {
        Suchfelddontchange = true;
        eFooterSuchFeld->SetText(such);
        Suchfelddontchange = false;
    }
    Trace(u"TqkBrow.ResetBrow 2");
    if (bereich) {
        // Set a second time, so the given range holds whatever SortListChangePrim did with the
        // bounds. The browser is then updated with RefMode.
        setzeBereich();
        SetAndUpdateBrowser(0, RefMode, true, u"");
    }
    UpdateBrowserScreen();
    Trace(u"TqkBrow.ResetBrow", 2);
}
