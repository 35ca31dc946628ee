// The views of a record list (the captions of the layouts it offers, in the footer's view menu)
// and the switch between its layouts: table, short list, thumbnails and three list layouts.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/vcl/grids.h"
#include "storage/db_base.h"

#include <cmath>

namespace {
// Lines are dropped while no program facade exists; ChangebrLayout passes 1 on entry and 2 on
// exit.
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
// Without settings the answer is false, so the short list and the thumbnails stay on offer.
bool Blinde() { return oSetups && oSetups->getLayout()->Blinde; }
// Anything but the table counts as a list layout, the short list and the thumbnails included; a
// value added to the enum would fall on this side too.
bool IstListenLayout(enumbrLayoutInhalt l) { return l != ebrLayoutLang; }
bool IstEigenesLayout(enumbrLayoutInhalt l) { return l == ebrLayoutListe1 || l == ebrLayoutListe2 || l == ebrLayoutListe3; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// The view list and its menu

void TqkBrow::Ansichtitemsclear() {
    // Empties both copies of the captions, the string list and the menu, but keeps the menu
    // object. tsansichtindex keeps its value, which is why GetAnsichtItem checks it against the
    // count.
    if (tsAnsicht) tsAnsicht->Clear();
    if (!AnsichtMenu) return;
    TMenuItem& root = AnsichtMenu->Items();
    // From the last entry down, since a deletion moves the later entries up: three entries go as
    // 2, 1, 0.
    for (Integer i = root.Count() - 1; i >= 0; --i) root.Delete(i);
}

// Views are told apart by caption alone, so a caption can stand only once. Before the menu exists
// the caption goes into tsAnsicht only, and BaueAnsichtMenu later makes the menu from that list.
void TqkBrow::AnsichtItemsadd(const String& s) {
    if (tsAnsicht) {
        if (tsAnsicht->IndexOf(s) >= 0) return;
        tsAnsicht->Add(s);
    }
    if (!AnsichtMenu) return;
    AnsichtMenu->SetOwnerDraw(!QkUseThemes());
    TMenuItem& root = AnsichtMenu->Items();
    // Without tsAnsicht the menu is the one place where a duplicate can be found, so it is
    // searched as well.
    for (Integer i = 0; i < root.Count(); ++i)
        if (root.Items(i)->Caption() == s) return;
    auto* m = new TMenuItem(this);
    m->SetCaption(s);
    m->SetRadioItem(true);
    // The count is taken before the entry is added: the 11th entry (count 10) and the 21st (count
    // 20) each open a new column.
    if (root.Count() % 10 == 0 && root.Count() > 0) m->SetBreak(mbBarBreak);
    m->OnClick = [this](TObject* x) { AnsichtChange(x); };
    m->OnDrawItem = [this](TObject* x, TCanvas* c, const TRect& r, bool sel) { MenuItemallgDrawItem(x, *c, r, sel); };
    m->OnMeasureItem = [this](TObject* x, TCanvas* c, Integer& w, Integer& h) { MenuItemallgMeasureItem(x, *c, w, h); };
    root.Add(m);
}

// The index is passed on without a range check; callers stay within the number of views.
String TqkBrow::AnsichtItems(Integer i) const { return tsAnsicht ? tsAnsicht->Strings(i) : String(); }

// One index addresses the list and the menu alike, so both must hold the views in the same order.
void TqkBrow::SetAnsichtItems(Integer i, const String& s) {
    if (!tsAnsicht) return;
    tsAnsicht->Put(i, s);
    if (AnsichtMenu) AnsichtMenu->Items().Items(i)->SetCaption(s);
}

// Once the menu exists its check mark decides and the list index is ignored. With a menu but no
// checked entry the result is the translated "Details", even if tsansichtindex points to a view.
String TqkBrow::GetAnsichtItem() const {
    String r = Uebersetze(u"Details");
    if (tsAnsicht && tsansichtindex >= 0 && tsansichtindex < tsAnsicht->Count()) r = tsAnsicht->Strings(tsansichtindex);
    if (AnsichtMenu) {
        r = Uebersetze(u"Details");
        TMenuItem& root = AnsichtMenu->Items();
        for (Integer i = 0; i < root.Count(); ++i)
            if (root.Items(i)->Checked()) r = root.Items(i)->Caption();
    }
    return r;
}

// Only marks the view; the layout is switched by ChangebrLayout. An empty value selects the first
// view. An unknown caption leaves tsansichtindex as it was but takes the check mark from the menu
// entries.
void TqkBrow::SetAnsichtItem(const String& Value) {
    if (tsAnsicht) {
        const Integer i = tsAnsicht->IndexOf(Value);
        if (i >= 0)
            tsansichtindex = i;
        else if (Value.empty() && tsAnsicht->Count() > 0)
            tsansichtindex = 0;
    }
    if (!AnsichtMenu) return;
    TMenuItem& root = AnsichtMenu->Items();
    for (Integer i = 0; i < root.Count(); ++i)
        root.Items(i)->SetChecked(root.Items(i)->Caption() == Value || (Value.empty() && i == 0));
}

void TqkBrow::SetAnsichtVisible(bool Value) {
    // A list that offers the first list layout does not show the view button, whatever the caller
    // asks for.
    if (brLayoutSet & brLayoutBit(ebrLayoutListe1)) Value = false;
    if (!btnFooterAnsichtNeu) return;
    const bool geaendert = btnAnsichtneu_visible != Value;
    btnAnsichtneu_visible = Value;
    // AnpassungPanels carries the flag over to the button and moves the elements to its right, so
    // it is needed only when the flag has changed.
    if (geaendert) AnpassungPanels();
}

void TqkBrow::SetAnsichtEnabled(bool Value) {
    AnsichtEnabled = Value;
    if (btnFooterAnsichtNeu) btnFooterAnsichtNeu->SetEnabled(Value);
}

void TqkBrow::BaueAnsichtMenu() {
    // The menu is built once from the list; later calls only hang it on the button again and set
    // the button's visibility. Captions added in between reach the menu through AnsichtItemsadd.
    if (!AnsichtMenu) {
        AnsichtMenu = new TPopupMenu(this);
        AnsichtMenu->SetAutoHotkeys(maAutomatic);
        AnsichtMenu->SetOwnerDraw(!QkUseThemes());
        TMenuItem& root = AnsichtMenu->Items();
        for (Integer i = 0; i < AnsichtItemsCount(); ++i) {
            auto* m = new TMenuItem(this);
            m->SetCaption(tsAnsicht->Strings(i));
            m->SetRadioItem(true);
            if (i % 10 == 0 && i != 0) m->SetBreak(mbBarBreak);
            m->OnClick = [this](TObject* x) { AnsichtChange(x); };
            m->OnDrawItem = [this](TObject* x, TCanvas* c, const TRect& r, bool sel) { MenuItemallgDrawItem(x, *c, r, sel); };
            m->OnMeasureItem = [this](TObject* x, TCanvas* c, Integer& w, Integer& h) { MenuItemallgMeasureItem(x, *c, w, h); };
            root.Add(m);
            // Takes over the view that was chosen while only the list existed.
            m->SetChecked(i == tsansichtindex);
        }
    }
    if (btnFooterAnsichtNeu) btnFooterAnsichtNeu->SetqkMenue(AnsichtMenu);
    // A single view leaves nothing to choose, so the button appears from two views on.
    SetAnsichtVisible(AnsichtItemsCount() >= 2);
}

void TqkBrow::BaueMenues(bool probe) {
    // Comes first because it creates the footer buttons; BaueAnsichtMenu can hang its menu only on
    // a button that exists.
    AnpassungPanels();
    BaueSortlistMenu(probe);
    BaueAnsichtMenu();
}

void TqkBrow::InitAnsicht() {
    if (OnInitAnsicht) OnInitAnsicht();
    const bool alt = GetAnsichtVisible();
    // Counted after the owner's hook, which may have changed the views.
    const Integer n = AnsichtItemsCount();
    SetAnsichtVisible(n > 1);
    if (alt != (n > 1)) AnpassungPanels();
}

void TqkBrow::AnsichtNeuOnClick(TObject*) {
    if (btnFooterAnsichtNeu) btnFooterAnsichtNeu->Click();
}

// Rebuilds the views from a bit set and goes to layout t. The order of the adds fixes the index of
// each view: short list, table and first list layout give 0, 1 and 2; for a screen-reader user the
// short list drops out and the table becomes 0.
void TqkBrow::InitAnsichtDirekt(enumsetbrLayoutInhalt aset, enumbrLayoutInhalt t) {
    brLayoutSet = aset;
    Ansichtitemsclear();
    auto hat = [&](enumbrLayoutInhalt l) { return (aset & brLayoutBit(l)) != 0; };
    const bool blinde = Blinde();
    if (hat(ebrLayoutKurz) && !blinde) AnsichtItemsadd(LayoutCaption(ebrLayoutKurz));
    if (hat(ebrLayoutLang)) AnsichtItemsadd(LayoutCaption(ebrLayoutLang));
    if (hat(ebrLayoutIcons) && !blinde) AnsichtItemsadd(LayoutCaption(ebrLayoutIcons));
    for (enumbrLayoutInhalt l : {ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3})
        if (hat(l)) AnsichtItemsadd(LayoutCaption(l));
    SetAnsichtItem(LayoutCaption(t));
    // A layout that is already active is not switched to again, which saves the new binding of the
    // list.
    if (t != brLayout) ChangebrLayout(t, 0, 0, false);
}

// One handler for the view menu, the footer buttons and the separate layout menu items. Each
// sender is first reduced to a caption, and the caption then picks the layout; without a browser
// nothing happens.
void TqkBrow::AnsichtChange(TObject* Sender) {
    if (!PBrowser) return;
    String c;
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (AnsichtMenu && item) {
        TMenuItem& root = AnsichtMenu->Items();
        for (Integer i = 0; i < root.Count(); ++i) {
            TMenuItem* m = root.Items(i);
            m->SetChecked(m == item);
            if (m == item) c = m->Caption();
        }
    }
    if (dynamic_cast<TSpeedButton*>(Sender)) {
        if (Sender == btnFooterbrLayoutKurz) c = LayoutCaption(ebrLayoutKurz);
        if (Sender == btnFooterbrLayoutDetails) c = LayoutCaption(ebrLayoutLang);
        if (Sender == btnFooterbrLayoutIcons) c = LayoutCaption(ebrLayoutIcons);
        if (Sender == btnFooterbrLayoutListe) c = brLayoutListe1Name;
    }
    if (item) {
        if (item == menbrLayoutKurz) c = LayoutCaption(ebrLayoutKurz);
        if (item == menbrLayoutDetails) c = LayoutCaption(ebrLayoutLang);
        if (item == menbrLayoutIcons) c = LayoutCaption(ebrLayoutIcons);
        if (item == menbrLayoutListe) c = brLayoutListe1Name;
    }
    // The loop does not stop at a match, so the captions of the layouts must differ. The test for
    // an empty c keeps an unknown sender from matching a layout without a caption.
    for (enumbrLayoutInhalt l : {ebrLayoutKurz, ebrLayoutLang, ebrLayoutIcons, ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3})
        if (!c.empty() && c == LayoutCaption(l)) ChangebrLayout(l, 0, 0, false);
}

// ---------------------------------------------------------------------------------------------
// The layout switch

void TqkBrow::ChangebrLayout(enumbrLayoutInhalt neubrLayout, Byte, Integer aid, bool keinTestbrlayout) {
    const String name = Name();
    Trace(u"TqkBrow.ChangebrLayout in (" + name + u")", 1);
    const String wo = u"TqkBrow.ChangebrLayout";
    bool gesperrt = false;
    // If the window is already locked, gesperrt stays false and the lock is left to whoever took
    // it; only the call that locked the window unlocks it in frei.
    if (!BrowWindowLocked) {
        BrowWindowLocked = ScreenSS().Lockwindow(this, wo);
        gesperrt = BrowWindowLocked;
    }
    auto frei = [&] {
        if (gesperrt) {
            ScreenSS().Unlockwindow(this, wo);
            BrowWindowLocked = false;
        }
        Trace(u"TqkBrow.ChangebrLayout out (" + name + u")", 2);
    };
    auto datenListeSichtbar = [&](bool v) {
        TControl* c = BrowDBListeCtrl->DBControl();
        if (!c) return;
        if (c->Visible() != v) Resize();
        c->SetVisible(v);
        if (DBListeHeaderPanel) DBListeHeaderPanel->SetVisible(v);
    };
    // The list is bound to its table again for the display of the new layout. The layout just
    // chosen is not tested against the views again: a layout without a view of its own (the short
    // list for a screen-reader user) would be switched back half-way, its display left shown.
    (void)keinTestbrlayout;
    // Key limits, key number and search options are handed back as they are, so the new display
    // covers the same range of records. The limits are copied first, so that InitBrowser gets no
    // references into PBrowser.
    auto neuBinden = [&] {
        if (!PBrowser || !dbFeld) return;
        const TKeyStr l = PBrowser->LowKey_, h = PBrowser->HighKey_;
        InitBrowser(BrowID, dbFeld, GetCurrentKeyNr(), nullptr, false, l, h, MitSuche, SkalForm, false, MitMax, true, true);
    };
    try {
        ShowHint(false);
        if (PBrowser) PBrowser->EmptyBrowScreen(1, true);
        bool neuInitialisiert = false;
        InvalidateBrowserScreen(true);
        // Read before the switch is set, since the branches below compare the old layout with the
        // new one.
        const enumbrLayoutInhalt alt = brLayout;
        SetbrLayoutSchalter(neubrLayout);
        const String eigen = LayoutCaption(neubrLayout);
        // Only one of the two marks is kept up here: with a menu tsansichtindex stays behind,
        // which fits GetAnsichtItem, where the menu wins.
        if (AnsichtMenu) {
            TMenuItem& root = AnsichtMenu->Items();
            for (Integer i = 0; i < root.Count(); ++i) root.Items(i)->SetChecked(root.Items(i)->Caption() == eigen);
        } else if (tsAnsicht) {
            const Integer i = tsAnsicht->IndexOf(eigen);
            if (i >= 0) tsansichtindex = i;
        }
        // Skipped while InitBrowser itself is running, because neuBinden would call it again.
        if (!inInitBrowser) {
            // Table to thumbnails and short list to thumbnails both come here; thumbnails to table
            // takes the second branch. Table to table takes neither and is only sorted anew
            // further down.
            if (IstListenLayout(neubrLayout) && neubrLayout != alt) {
                if (dbFeld) dbFeld->Erste(1, eDBLimitAll, u"");
                if (!IstEigenesLayout(neubrLayout)) iAktueller();
                datenListeSichtbar(true);
                if (TControl* g = BrowDBGridCtrl->DBControl()) g->SetVisible(false);
                if (PBrowser && dbFeld) {
                    // Holds for the new binding only; Reinit and SetAndUpdateBrowser run with the
                    // access open again.
                    Datenzugriff_gesperrt = true;
                    try {
                        neuBinden();
                    } catch (...) {
                        // The data access opens again whatever happens; the caller hears of it.
                        Datenzugriff_gesperrt = false;
                        throw;
                    }
                    Datenzugriff_gesperrt = false;
                }
                neuInitialisiert = true;
                Reinit();
                SetAndUpdateBrowser(0, eBrowRefNone, true, u"");
            } else if (neubrLayout == ebrLayoutLang && IstListenLayout(alt)) {
                datenListeSichtbar(false);
                // The data grid comes back only if the list really displays through it; for a
                // string grid it stays hidden.
                if (TControl* g = BrowDBGridCtrl->DBControl()) g->SetVisible(getBrowTyp() == eBrowTypDBGrid);
                neuBinden();
                neuInitialisiert = true;
                Reinit();
                if (dbFeld) dbFeld->Erste(1, eDBLimitAll, u"");
                // aid is the record to land on: EditorModusOnClick passes the current reference
                // when it leaves the string grid's cell editor, the view menu passes 0.
                SetAndUpdateBrowser(aid, eBrowRefExakt, true, u"");
            }
        }
        if (TStringGrid* g = BrowStringGridCtrl->Grid) {
            // Rounded before scaling: a text height of 15 and a factor of 1.5 give 22.5, hence 23.
            const Integer x = static_cast<Integer>(std::lround(g->Canvas().TextHeight(u"X") * GetRowHeightFaktor()));
            g->SetDefaultRowHeight(Wert2ScreenX(x, false, eFontFaktorHeight));
            if (IstListenLayout(neubrLayout)) {
                // List layouts select single cells, the table whole rows.
                g->SetOptions(g->Options() & ~goRowSelect);
                if (neubrLayout == ebrLayoutIcons) g->SetDefaultRowHeight(Wert2ScreenX(114, false, eFontFaktorHeight));
                // The header height is set after the default height, because in the VCL a new
                // default resets the heights of single rows.
                if (g->FixedRows() == 1) g->SetRowHeights(0, Wert2ScreenX(24, false, eFontFaktorHeight));
            } else {
                g->SetOptions(g->Options() | goRowSelect);
                if (g->FixedRows() == 1) g->SetRowHeights(0, Wert2ScreenX(32, false, eFontFaktorHeight));
            }
        }
        if (IstListenLayout(neubrLayout)) Resize();
        // Without a new binding the rows still have to be brought into the current order.
        if (!inInitBrowser && !neuInitialisiert) Wechsle_Sortierung(true);
        if (checkboxFooterSuchfeldSQL) checkboxFooterSuchfeldSQL->SetVisible(false);
        if (comboboxFooterSuchfeldJahr && eFooterSuchFeld)
            comboboxFooterSuchfeldJahr->SetVisible(cSuchfeldJahrVisible && eFooterSuchFeld->Visible());
        // The owner's hook runs before the panels are arranged, so changes it makes to the footer
        // are included, and still under the drawing lock.
        if (OnChangebrLayout) OnChangebrLayout(this);
        AnpassungPanels();
    } catch (...) {
        // The drawing lock and the exit line end the switch on every path; the caller hears of it.
        frei();
        throw;
    }
    frei();
}
