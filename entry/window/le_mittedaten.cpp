// The middle strip below the entry fields (the value panels of the call's region, prefix, entity,
// zones, IOTA, DOK, local time, beam and distance; the switch column; the small windows with their
// buttons), the pages of the tabbed layout and the drag and drop of its favourites.
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/threads.h"
#include "platform/vcl/panels.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>

namespace {

// Takes the parent's colour by default. A panel with a ground of its own has to switch that off
// after the call, as panelmittedatendaten and panelmitteKleineFenster do.
TPanel* Panel(TLogEingabeAM& w, const char16_t* name, TWinControl* parent, TAlign align = alNone) {
    TPanel* p = LEPanelNeu(w, parent, name, align);
    p->SetParentColor(true);
    return p;
}

// The caption is set as given, so a caller that wants it in the program's language passes it
// through Uebersetze first. The window owns the label, whatever its parent is.
TLabel* Label(TLogEingabeAM& w, const char16_t* name, TWinControl* parent, const String& caption) {
    auto* l = new TLabel(&w);
    l->SetName(String(name));
    l->SetParent(parent);
    l->SetCaption(caption);
    l->SetTransparent(true);
    return l;
}

// A label of the window that already exists moves; else it is made.
TLabel* LabelIn(TLogEingabeAM& w, TLabel*& feld, const char16_t* name, TWinControl* parent) {
    // Looks in the member first, then among the window's components by name, and only then makes a
    // label. Because feld is a reference, the member is set afterwards in each of these cases.
    if (!feld) feld = dynamic_cast<TLabel*>(w.FindComponent(name));
    if (!feld) feld = Label(w, name, parent, String());
    feld->SetParent(parent);
    return feld;
}

// A TqkEdit changes its parent through SetEditParent, other edits through SetParent. Code that
// moves entry fields should come through here; a null edit is skipped.
void EditIn(TEdit* e, TWinControl* parent) {
    if (!e) return;
    if (auto* q = dynamic_cast<TqkEdit*>(e))
        q->SetEditParent(parent);
    else
        e->SetParent(parent);
}

// The 5 pages of the tabbed layout: page, caption, scroll box.
struct TSeite {
    const char16_t *tab, *caption, *box;
};
// The position in this table is the page index, and tabsQSO and ScrollBoxenQSO are filled by the
// same index. The favourites have to stay first, since ecallEndDrag looks for their rows in
// ScrollBoxenQSO[0]. The captions are translated when the pages are built.
constexpr TSeite kSeiten[5] = {{u"tabQSOFavoriten", u"Favoriten", u"ScrollBoxQSOFavoriten"},
                               {u"tabQSOQSO", u"QSO", u"ScrollBoxQSOQSO"},
                               {u"tabQSOGegenstation", u"GegenStn.", u"ScrollBoxQSOGegenstation"},
                               {u"tabQSOEigStation", u"Eig.Stn.", u"ScrollBoxQSOEigStation"},
                               {u"tabQSONotizen", u"Notizen", u"ScrollBoxQSONotizen"}};

}  // namespace

// BaueSeitenQSO has to run first: tabcontainerQSO and panel_tabs_temp, which it makes, serve as
// parents here. BaueMitte finds panelMitteSchalter by its name afterwards and puts its CAT, CW and
// status buttons into it.
void TLogEingabeAM::BaueMitteDaten() {
    // Positions and sizes below are design units. X scales them by the font's width factor and Y
    // by its height factor, so the strip grows with the font.
    auto X = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    auto Y = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    // The order is left, top, width, height, in design units; callers must not scale the numbers
    // beforehand.
    auto grenzen = [&](TControl* c, Integer l, Integer t, Integer b, Integer h) { c->SetBounds(X(l), Y(t), X(b), Y(h)); };

    panelMitteDaten = Panel(*this, u"panelMitteDaten", paneleditor);
    grenzen(panelMitteDaten, 2, 133, 729, 112);  // data 415, switches 51, small windows 263
    panelmittedatendaten = Panel(*this, u"panelmittedatendaten", panelMitteDaten, alLeft);
    panelmittedatendaten->SetParentColor(false);
    panelmittedatendaten->SetWidth(X(415));
    // The switch column and the small windows stand at the right, the switches left of them.
    panelMitteSchalter = Panel(*this, u"panelMitteSchalter", panelMitteDaten, alRight);
    panelMitteSchalter->SetWidth(X(51));
    panelmitteKleineFenster = Panel(*this, u"panelmitteKleineFenster", panelMitteDaten, alRight);
    panelmitteKleineFenster->SetParentColor(false);
    panelmitteKleineFenster->SetWidth(X(263));
    // Both panels are aligned to the right, where the one with the smaller Left ends up further
    // in. Without this line the order of the two would hang on how they were created.
    panelMitteSchalter->SetLeft(0);

    // The value panels: caption on the left, values from the design's column on.
    auto wertPanel = [&](TPanel*& p, const char16_t* name, const char16_t* caption, Integer l, Integer t, Integer b) {
        // The new panel is stored in the member passed as p, so the value controls can take it as
        // their parent straight after. A null caption leaves the panel's text empty, for the beam
        // and distance panels whose grids bring their own caption label.
        p = Panel(*this, name, panelmittedatendaten);
        p->SetAlignment(taLeftJustify);
        p->SetCaption(caption ? Uebersetze(caption) : String());
        grenzen(p, l, t, b, 19);
        return p;
    };
    // A value is 17 units high at top 1, which leaves one unit free above and below in a panel of
    // 19. Labels lose AutoSize so that a new text cannot change the width the column gives them.
    auto wert = [&](TControl* c, Integer l, Integer b) {
        c->SetBounds(X(l), Y(1), X(b), Y(17));
        if (auto* lb = dynamic_cast<TLabel*>(c)) {
            lb->SetAutoSize(false);
            lb->SetLayout(tlCenter);
        }
    };
    auto wertEdit = [&](TEdit* e, TWinControl* p, Integer l, Integer b) {
        // A field that does not exist leaves its panel with the caption alone.
        if (!e) return;
        // The parent changes before the bounds are set, because the bounds count from the new
        // panel's corner.
        EditIn(e, p);
        e->SetBorderStyle(bsNone);
        e->SetParentColor(true);
        wert(e, l, b);
        // The edit's own caption is the panel's; it waits for the tabbed layout on the holder.
        if (TLabel* la = Felder.Label(e)) {
            // The holder is hidden, so the label disappears with it while its own visible flag
            // stays as it was.
            la->SetParent(tabcontainerQSO);
        }
    };
    // Rows start at 4, 25, 46, 67 and 88, 21 units apart; the last one ends at 88 + 19 = 107,
    // inside the strip's 112. Across, the three columns start at 8, 212 and 286, and a panel that
    // spans columns is simply wider: the region's 8 + 274 = 282 stops short of 286.
    wertPanel(pRegion, u"pRegion", u"Region:", 8, 4, 274);
    wert(LabelIn(*this, lRegion_wert, u"lRegion_wert", pRegion), 60, 210);
    wertPanel(pLocal, u"pLocal", u"lokal:", 286, 4, 119);
    wert(LabelIn(*this, lLocal_Wert, u"lLocal_Wert", pLocal), 44, 72);
    wertPanel(pPrefix, u"pPrefix", u"Präfix:", 8, 25, 201);
    wert(LabelIn(*this, lPrefix_Wert, u"lPrefix_Wert", pPrefix), 60, 137);
    wertPanel(pKont, u"pKont", u"Kont:", 212, 25, 69);
    wertEdit(Felder.eKont_Wert, pKont, 38, 29);
    wertPanel(pWAZ, u"pWAZ", u"WAZ:", 286, 25, 119);
    wertEdit(Felder.eWAZ_Wert, pWAZ, 44, 36);
    wertPanel(pDXCC, u"pDXCC", u"DXCC:", 8, 46, 201);
    wertEdit(Felder.eDXCC_wert, pDXCC, 60, 57);
    // The star stands between the number, which ends at 60 + 57 = 117, and the information text
    // from 134 on. It starts hidden, as do the stars for IOTA and DOK.
    imgdxccneu = Label(*this, u"imgdxccneu", pDXCC, u"*");
    wert(imgdxccneu, 120, 12);
    imgdxccneu->SetVisible(false);
    lDXCCInfo = Label(*this, u"lDXCCInfo", pDXCC, String());
    wert(lDXCCInfo, 134, 64);
    wertPanel(pITU, u"pITU", u"ITU:", 212, 46, 69);
    wertEdit(Felder.eITU_Wert, pITU, 38, 29);
    wertPanel(pIOTA, u"pIOTA", u"IOTA:", 8, 67, 274);
    wert(LabelIn(*this, lIOTAName_Wert, u"lIOTAName_Wert", pIOTA), 60, 196);
    imgiotaneu = Label(*this, u"imgiotaneu", pIOTA, u"*");
    wert(imgiotaneu, 258, 12);
    imgiotaneu->SetVisible(false);
    wertPanel(pDOK, u"pDOK", u"DOK:", 8, 88, 396);
    wert(LabelIn(*this, lDOKName_Wert, u"lDOKName_Wert", pDOK), 60, 318);
    imgdokneu = Label(*this, u"imgdokneu", pDOK, u"*");
    wert(imgdokneu, 380, 12);
    imgdokneu->SetVisible(false);
    // Beam and distance: caption, value, unit (and the long-path switch) in the columns of a grid.
    auto raster = [&](TGridPanel*& g, const char16_t* name, TPanel* p, std::initializer_list<std::pair<TSizeStyle, Integer>> spalten) {
        g = new TGridPanel(this);
        g->SetName(String(name));
        g->SetParent(p);
        g->SetAlign(alClient);
        g->SetBevelOuter(bvNone);
        g->SetCaption(String());
        g->SetParentColor(true);
        // A new grid panel comes with default columns and rows, so both collections are emptied
        // before the wanted ones are added. The update bracket keeps the grid from working out
        // sizes while the columns are incomplete.
        g->ColumnCollection().BeginUpdate();
        g->ColumnCollection().Clear();
        g->RowCollection().Clear();
        for (auto [stil, wertX] : spalten) {
            TCellItem* c = g->ColumnCollection().Add();
            c->SetSizeStyle(stil);
            // Only absolute widths are design units and get scaled. A percentage stays as it is:
            // {ssPercent, 100} remains 100, while {ssAbsolute, 24} becomes X(24).
            c->SetValue(stil == ssAbsolute ? X(wertX) : wertX);
        }
        // The grid has this one row, over its whole height; zelle places its labels in row 0 and
        // relies on it.
        g->RowCollection().Add()->SetValue(100);
        g->ColumnCollection().EndUpdate();
    };
    // Makes the label fill its cell, with AutoSize off. For a column of style ssAuto, textBreit
    // has to follow.
    auto zelle = [&](TGridPanel* g, TLabel* l, Integer spalte, TAlignment a) {
        l->SetParent(g);
        l->SetAutoSize(false);
        l->SetLayout(tlCenter);
        l->SetAlignment(a);
        l->SetAlign(alClient);
        g->ControlCollection().AddControl(l, spalte, 0);
    };
    wertPanel(pBeamUG, u"pBeamUG", nullptr, 286, 46, 119);
    // The caption columns follow their captions: a dropped caption leaves its room to the values.
    auto textBreit = [](TLabel* l) {
        // Call this after zelle, which sets alClient and turns AutoSize off. An ssAuto column
        // takes its width from the label, so the label must size itself by its text instead of
        // filling the cell.
        l->SetAlign(alLeft);
        l->SetAutoSize(true);
    };
    // The value column takes whatever the caption, the degree sign and the long-path label leave
    // over. The value is aligned right, so it stands directly before its unit.
    raster(gridBeam, u"gridBeam", pBeamUG, {{ssAuto, 0}, {ssPercent, 100}, {ssAbsolute, 10}, {ssAuto, 0}});
    lBeam_Caption = Label(*this, u"lBeam_Caption", gridBeam, Uebersetze(u"Beam:"));
    zelle(gridBeam, lBeam_Caption, 0, taLeftJustify);
    textBreit(lBeam_Caption);
    zelle(gridBeam, LabelIn(*this, lBeam_Wert, u"lBeam_Wert", gridBeam), 1, taRightJustify);
    lbeam_grad = Label(*this, u"lbeam_grad", gridBeam, u"\u00B0");
    zelle(gridBeam, lbeam_grad, 2, taLeftJustify);
    zelle(gridBeam, LabelIn(*this, lbeamlongpath, u"lbeamlongpath", gridBeam), 3, taLeftJustify);
    textBreit(lbeamlongpath);
    wertPanel(pQRBUG, u"pQRBUG", nullptr, 286, 67, 119);
    raster(GridQRB, u"GridQRB", pQRBUG, {{ssAuto, 0}, {ssPercent, 100}, {ssAbsolute, 24}});
    lentf_Caption = Label(*this, u"lentf_Caption", GridQRB, Uebersetze(u"QRB:"));
    zelle(GridQRB, lentf_Caption, 0, taLeftJustify);
    textBreit(lentf_Caption);
    zelle(GridQRB, LabelIn(*this, lEntf_Wert, u"lEntf_Wert", GridQRB), 1, taRightJustify);
    lEntf_km = Label(*this, u"lEntf_km", GridQRB, u"km");
    zelle(GridQRB, lEntf_km, 2, taRightJustify);
    shapemittedatenzusatz = new TShape(this);
    shapemittedatenzusatz->SetName(u"shapemittedatenzusatz");
    shapemittedatenzusatz->SetParent(panelmittedatendaten);
    shapemittedatenzusatz->SetVisible(false);
    // The value labels of the tabbed layout, in their panels when it shows them.
    for (auto [feld, name] : {std::pair{&lWAZ_Wert_tabs, u"lWAZ_Wert_tabs"}, std::pair{&lITU_Wert_tabs, u"lITU_Wert_tabs"},
                              std::pair{&lKont_Wert_tabs, u"lKont_Wert_tabs"}, std::pair{&lDXCC_Wert_tabs, u"lDXCC_Wert_tabs"}}) {
        *feld = Label(*this, name, panel_tabs_temp, String());
        // These labels exist beside the edits placed above and wait in panel_tabs_temp, inside the
        // hidden holder. All four share the same bounds there.
        wert(*feld, 44, 40);
    }
    // What was the information line below the fields is now the strip.
    if (auto* info = dynamic_cast<TControl*>(FindComponent(u"panelinfo"))) info->SetVisible(false);

    // The switch column: rig link, QSL picture (its button comes with the QSL popups), keyer,
    // communication status, transverter.
    auto schalter = [&](const char16_t* name, const char16_t* caption, const char16_t* hint, Integer zeile) {
        auto* b = new TButton(this);
        b->TComponent::SetName(String(name));
        b->SetParent(panelMitteSchalter);
        b->SetCaption(Uebersetze(caption));
        b->SetHint(Uebersetze(hint));
        b->SetShowHint(true);
        // The Tab key passes over the button, so it keeps moving through the entry fields.
        b->SetTabStop(false);
        // Rows are 22 units apart with buttons of 20: row 4 starts at 2 + 4 * 22 = 90 and ends at
        // 110, still within the strip's 112. The width of 45 leaves 3 units on either side of the
        // column's 51.
        grenzen(b, 3, 2 + zeile * 22, 45, 20);
        return b;
    };
    btntransverter_ = schalter(u"btntransverter_", u"transv", u"Transverter", 4);
    btntransverter_->SetVisible(false);  // the transverter switch is not offered in the column

    // The small windows (their four buttons, the cards and their ground: le_kleinfenster.cpp) and
    // the country-information button, hidden.
    auto klein = [&](TSpeedButton*& b, const char16_t* name, const char16_t* caption, const char16_t* hint, Integer zeile) {
        // A button that exists already keeps its caption, hint and group settings; only its parent
        // and place are set anew.
        if (!b) b = dynamic_cast<TSpeedButton*>(FindComponent(name));
        if (!b) {
            b = new TSpeedButton(this);
            b->SetName(String(name));
            b->SetCaption(caption);
            b->SetHint(Uebersetze(hint));
            b->SetShowHint(true);
            // Buttons of one group under the same parent release each other when pressed.
            // AllowAllUp also lets a click release the pressed one, so that none is down.
            b->SetGroupIndex(1);
            b->SetAllowAllUp(true);
        }
        b->SetParent(panelmitteKleineFenster);
        grenzen(b, 5, 4 + zeile * 27, 25, 25);
    };
    klein(btnLELandinfoKlein, u"btnLELandinfoKlein", u"L", u"Landinfo", 0);
    btnLELandinfoKlein->SetVisible(false);

}

// Has to run before BaueMitteDaten, which parks controls on the panels made here.
void TLogEingabeAM::BaueSeitenQSO() {
    // Everything the tabbed layout holds waits here, hidden, until it is placed.
    tabcontainerQSO = Panel(*this, u"tabcontainerQSO", this);
    tabcontainerQSO->SetVisible(false);
    panel_tabs_temp = Panel(*this, u"panel_tabs_temp", tabcontainerQSO);
    panelQSO = Panel(*this, u"panelQSO", tabcontainerQSO);
    // BaueMitte looks for a strip of this name and uses it if it is there. Built first, this one
    // keeps BaueMitte from making another under paneluntenalle.
    panelQSOunten = Panel(*this, u"panelQSOunten", panelQSO, alBottom);
    panelQSOunten->SetHeight(Wert2ScreenX(112, eFontFaktorHeight));
    panelQSOunten->SetVisible(false);
    pagesQSO = new TPageControl(this);
    pagesQSO->SetName(u"pagesQSO");
    pagesQSO->SetParent(panelQSO);
    pagesQSO->SetAlign(alClient);
    for (size_t i = 0; i < std::size(kSeiten); ++i) {
        auto* t = new TTabSheet(this);
        t->SetName(String(kSeiten[i].tab));
        t->SetPageControl(pagesQSO);
        t->SetCaption(Uebersetze(kSeiten[i].caption));
        auto* sb = new TScrollBox(this);
        sb->SetName(String(kSeiten[i].box));
        sb->SetParent(t);
        sb->SetAlign(alClient);
        sb->SetBorderStyle(bsNone);
        sb->SetParentColor(true);
        tabsQSO[i] = t;
        ScrollBoxenQSO[i] = sb;
    }
    pagesQSO->SetActivePageIndex(0);
    // Attached after the first page was selected, so that selection cannot start a layout build
    // while the window is still being made.
    pagesQSO->OnChange = [this](TObject* s) { pagesQSOChange(s); };
}

// Each change of page lets the layout object build the pages anew; before that object exists
// nothing happens.
void TLogEingabeAM::pagesQSOChange(TObject*) {
    if (LEControlLayout) LEControlLayout->LayoutTabs_Aufbau();
}

// Hides the marks of a drag by going down from the favourites' scroll box through rows and drag
// panels to the shapes inside. It uses none of its arguments, so ecallDragOver and ecallDragDrop
// also call it to clear the marks.
void TLogEingabeAM::ecallEndDrag(TObject*, TObject*, Integer, Integer) {
    TScrollBox* sb = ScrollBoxenQSO[0];
    if (!sb) return;
    for (Integer r = 0; r < sb->ControlCount(); ++r)
        if (auto* zeile = dynamic_cast<TWinControl*>(sb->Controls(r)))
            for (Integer d = 0; d < zeile->ControlCount(); ++d)
                if (auto* dp = dynamic_cast<TWinControl*>(zeile->Controls(d)))
                    for (Integer i = 0; i < dp->ControlCount(); ++i)
                        if (auto* s = dynamic_cast<TShape*>(dp->Controls(i))) s->SetVisible(false);
}

void TLogEingabeAM::ecallDragOver(TObject* Sender, TObject* Source, Integer, Integer, TDragState, bool& Accept) {
    // Refusing first means that each early return below leaves the drop refused.
    Accept = false;
    TLELayout* l = LEControlLayout.get();
    if (!l || l->LEFelderLayout() != eLEFelderLayoutTabs) return;
    // The marks are cleared before the panels are looked up, so the last target loses its mark
    // even when the mouse is now over something without a drag panel.
    ecallEndDrag(Sender, nullptr, 0, 0);
    TPanel* ziel = l->LayoutTabs_GetDragPanel(dynamic_cast<TControl*>(Sender));
    TPanel* quelle = l->LayoutTabs_GetDragPanel(dynamic_cast<TControl*>(Source));
    if (!ziel || !quelle) return;
    for (Integer i = 0; i < ziel->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TShape*>(ziel->Controls(i))) {
            // The dragged field's own panel shows green, another one lime. Both are accepted here;
            // a drop on the own panel ends in ecallDragDrop without a change.
            const TColor f = ziel == quelle ? clGreen : clLime;
            s->Pen().SetColor(f);
            s->Brush().SetColor(f);
            s->SetVisible(true);
        }
    Accept = true;
}

void TLogEingabeAM::ecallDragDrop(TObject* Sender, TObject* Source, Integer, Integer) {
    TLELayout* l = LEControlLayout.get();
    if (!l || l->LEFelderLayout() != eLEFelderLayoutTabs) return;
    ecallEndDrag(Sender, nullptr, 0, 0);
    // Finds the first edit directly inside a drag panel. A null panel gives null, because the loop
    // condition tests dp before using it.
    auto editIn = [&](TPanel* dp) -> TWinControl* {
        for (Integer i = 0; dp && i < dp->ControlCount(); ++i)
            if (auto* e = dynamic_cast<TEdit*>(dp->Controls(i))) return e;
        return nullptr;
    };
    // von and nach are field indexes, not places in the list of favourites; the places are looked
    // up further down.
    const Integer von = l->LayoutTabs_IndexVonEdit(editIn(l->LayoutTabs_GetDragPanel(dynamic_cast<TControl*>(Source))));
    const Integer nach = l->LayoutTabs_IndexVonEdit(editIn(l->LayoutTabs_GetDragPanel(dynamic_cast<TControl*>(Sender))));
    TdbProject* p = dbProjectLEHaupt();
    if (von < 0 || nach < 0 || von == nach || !p) return;
    TSpaltenIndexe liste = p->QSOFelderFavoriten();
    // With the list 3, 7, 9, 12, dragging 3 onto 9 gives 7, 9, 3, 12, and dragging 12 onto 7 gives
    // 3, 12, 7, 9. The direction decides which end is rotated: moving back, the field lands before
    // the target, moving forward, behind it.
    auto a = std::find(liste.begin(), liste.end(), static_cast<Byte>(von));
    auto b = std::find(liste.begin(), liste.end(), static_cast<Byte>(nach));
    // Both fields must be among the favourites; otherwise the rotation would run from the end of
    // the list.
    if (a == liste.end() || b == liste.end()) return;
    // The dragged favourite takes the target's place; the ones between move by one.
    if (a < b)
        std::rotate(a, a + 1, b + 1);
    else
        std::rotate(b, a, a + 1);
    p->setQSOFelderFavoriten(liste);
    p->Change(eDBChangeStd);
    // The drag panels of the drop are still in use by the drag: the page is rebuilt afterwards.
    TThread::ForceQueue(nullptr, [this, lebt = std::weak_ptr<int>(mitteLebt_)] {
        // The window may be gone when this step runs. The weak reference is therefore tested
        // before any member is read, and the order of the two conditions matters.
        if (!lebt.expired() && LEControlLayout) LEControlLayout->LayoutTabs_Aufbau();
    });
}
