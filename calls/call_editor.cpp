/*
 * Builds the two list pages of the call data, the call list and the call background data, on a
 * common base page. The base constructor makes the panels, the list and the empty menus; the
 * constructor of each page adds its buttons and menu entries and then calls Fertig, which needs
 * those buttons for the shared wiring and the layout. From then on control takes two paths: what
 * the list asks for while it draws and sorts goes to BrowCtrl, what the user starts goes to Ctrl.
 * Either may be missing, so the handlers test for it when they run.
 */
#include "calls/call_editor.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

// Without the program facade the trace line is dropped, so a page can also be built where the
// facade has not been started.
void Spur(const String& t) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(t);
}

}  // namespace

// Leaves the button members to the derived constructors; until those have run, neither Fertig nor
// the list's selection event may be used.
TDateneditorenSeiteCall::TDateneditorenSeiteCall(TComponent* owner, IDateneditorenCtrl* ctrl, const String& klasse, const String& caption,
                                                 enumCall tabelle)
    : TqkForm(owner, false), Ctrl(ctrl), klasse_(klasse), tabelle_(tabelle) {
    SetCaption(u"Korvane - Statistiken");
    SetHelpContext(310100001);
    SetClientSize(900, 560);
    pForm = Neu<TqkPanel>(this, this, u"pForm");
    pForm->SetAlign(alClient);
    pForm->SetBevelOuter(bvNone);
    panelHaupt = Neu<TqkPaintPanel>(this, pForm, u"panelHaupt");
    panelHaupt->SetAlign(alClient);
    panelHaupt->SetBevelOuter(bvNone);
    panelOben = Neu<TqkPanel>(this, panelHaupt, u"panelOben");
    panelOben->SetAlign(alTop);
    panelOben->SetHeight(44);
    panelOben->SetBevelOuter(bvNone);
    lCaption = Neu<TLabel>(this, panelOben, u"lCaption");
    lCaption->SetBounds(12, 10, 600, 24);
    lCaption->Font().SetHeight(-19);
    lCaption->SetCaption(Uebersetze(caption));
    panelUnten = Neu<TqkPanel>(this, panelHaupt, u"panelUnten");
    panelUnten->SetAlign(alBottom);
    panelUnten->SetHeight(54);
    panelUnten->SetBevelOuter(bvNone);
    panelbuttons = Neu<TqkPanel>(this, panelUnten, u"panelbuttons");
    panelbuttons->SetAlign(alClient);
    panelbuttons->SetBevelOuter(bvNone);
    panelbuttonsrechts = Neu<TqkPanel>(this, panelbuttons, u"panelbuttonsrechts");
    panelbuttonsrechts->SetAlign(alRight);
    panelbuttonsrechts->SetWidth(260);
    panelbuttonsrechts->SetBevelOuter(bvNone);
    panelUnten->OnResize = [this](TObject*) { panelbuttons->SetWidth(panelUnten->ClientWidth()); };
    Brow = Neu<TqkBrow>(this, panelHaupt, u"Brow");
    Brow->SetAlign(alClient);
    Brow->Font().SetName(u"Arial");
    Brow->Font().SetHeight(-12);
    Brow->brLayoutListe1ItemHeight = 40;
    Brow->OhneDrag = true;

    // The list's events go to the page's list controller while there is one.
    Brow->OnBuildRow = [this](RowRec& RR) {
        // BrowCtrl is tested at each event and not captured, so the controller can be set after
        // the page is built or be taken away again.
        if (BrowCtrl) BrowCtrl->DoBrowBuildRow(RR);
    };
    Brow->OnSetHeaderFooter = [this] {
        if (BrowCtrl) BrowCtrl->DoBrowSetHeaderFooter();
    };
    Brow->OnInitSortList = [this] {
        if (BrowCtrl) BrowCtrl->DoBrowInitSortList();
    };
    // Without a controller the answer is 1, and L and H stay as the list passed them.
    Brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) -> Integer { return BrowCtrl ? BrowCtrl->DoBrowSortList2Key(i, L, H) : 1; };
    Brow->OnBrowTextausZelle = [this](TObject* s, Integer c, Integer r, const String& v) {
        if (BrowCtrl) BrowCtrl->DoBrowTextausZelle(s, c, r, v);
    };
    Brow->OnBrowTextSelectCell = [this](TObject* s, Integer c, Integer r, const String& h) {
        return BrowCtrl ? BrowCtrl->DoBrowTextSelectCell(s, c, r, h) : false;
    };
    // Only the background data get this handler; the call list leaves the event unset. The
    // constructor's parameter decides, so the table cannot be changed later.
    if (tabelle == eCallHG)
        Brow->OnSuchFeld2KeyStr = [this]() -> TKeyStr { return BrowCtrl ? BrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{}; };
    Brow->OnInternselect = [this] { BrowInternselect(); };

    // Both menus are owned by the page and go with it. They are filled later, popupleeren in
    // Fertig and PopupListe by the derived page.
    popupleeren = new TPopupMenu(this);
    popupleeren->SetOwnerDraw(true);
    PopupListe = new TPopupMenu(this);
    PopupListe->SetOwnerDraw(true);
}

TDateneditorenSeiteCall::~TDateneditorenSeiteCall() = default;

// Makes a button with the common size, margins and alignment. An empty caption keeps the text that
// comes with the kind.
TqkBitBtn* TDateneditorenSeiteCall::Knopf(const String& name, TqkBitBtnKind kind, const String& caption, TPanel* auf) {
    auto* b = Neu<TqkBitBtn>(this, auf, name);
    b->SetqkKind(kind);
    if (!caption.empty()) b->SetCaption(Uebersetze(caption));
    // Measured on the German caption, before translation: "Spalten leeren" has 14 characters and
    // gets 170, "Export" has 6 and gets 110.
    b->SetWidth(caption.size() > 12 ? 170 : 110);
    b->SetHeight(38);
    // In the order made: each new left-aligned button behind the ones before it.
    b->SetLeft(auf == panelbuttonsrechts ? 0 : 10000 + auf->ControlCount() * 200);
    // Set after the position, because the position decides where an aligned button is placed among
    // its neighbours.
    b->SetAlign(auf == panelbuttonsrechts ? alRight : alLeft);
    b->SetAlignWithMargins(true);
    b->Margins().SetBounds(4, 8, 4, 8);
    return b;
}

// Adds an entry at the end of the menu, so the order of the calls is the order on screen. The menu
// owns the entry; the returned pointer is only for further settings.
TMenuItem* TDateneditorenSeiteCall::Eintrag(TPopupMenu* m, const String& caption, const std::function<void()>& aktion) {
    auto* i = new TMenuItem(m);
    // A single dash is the menu's sign for a separator and must not go through the translation.
    i->SetCaption(caption == u"-" ? caption : Uebersetze(caption));
    m->Items().Add(i);
    // Without an action, as for separators, OnClick stays unset.
    if (aktion) i->OnClick = [aktion](TObject*) { aktion(); };
    // The menus are drawn by the program itself, so each entry brings its own measuring and
    // drawing. The form for the scaling is asked for at that moment, since the page may sit in
    // another form.
    i->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) {
        if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, w, h, GetSkalForm());
    };
    i->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) {
        if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, GetSkalForm());
    };
    return i;
}

// Fills the menu for emptying a column. The tag says which field is meant: 1 to 10 are the
// additional fields, 11 to 16 the fixed ones. The numbers go to the controller unchanged, together
// with the page's table, so they must agree with what it expects.
void TDateneditorenSeiteCall::BaueLeerenMenue() {
    const auto& z = *Setups().getZusatzfelder();
    // Returns an action with its own copy of the tag, which therefore still holds after the loops
    // below have ended.
    auto leeren = [this](Integer tag) {
        return [this, tag] {
            LayoutObjekt().AusForm(panelbuttons, Brow);
            if (Ctrl) Ctrl->CallHG_LoescheZusatzfeld(tag, tabelle_);
            // Hands over the footer's search field where Gegraut hands over the list, which is why
            // Gegraut is not used here.
            LayoutObjekt().InForm(panelbuttons, Brow->eFooterSuchFeld);
        };
    };
    for (int i = 1; i <= 10; ++i) {
        // A hidden field gets no entry, but the others keep their numbers: with fields 1 and 3
        // visible the tags are 1 and 3.
        if (!z.M[i].vis) continue;
        auto* e = new TMenuItem(popupleeren);
        // The name comes from the settings and is shown as it is; Eintrag would send it through
        // the translation.
        e->SetCaption(z.M[i].Name);
        e->SetTag(i);
        e->OnClick = [f = leeren(i)](TObject*) { f(); };
        popupleeren->Items().Add(e);
        leerenEintraege.push_back(e);
    }
    const std::pair<const char16_t*, Integer> fest[] = {{u"DIG", 11}, {u"AGCW", 12}, {u"Excall", 13}, {u"MF", 14}, {u"DOK", 15}, {u"Name", 16}};
    for (const auto& [text, tag] : fest) {
        TMenuItem* e = Eintrag(popupleeren, text, leeren(tag));
        e->SetTag(tag);
        leerenEintraege.push_back(e);
    }
    // The button must exist by now, so the menu can be built only after the derived constructor
    // has made its buttons.
    btnSpalteLeeren->SetqkMenue(popupleeren);
}

// Runs an action with the button panel taken out of use and brings it back afterwards. The page
// has to outlive the action, because the way back uses its panel and list.
void TDateneditorenSeiteCall::Gegraut(const std::function<void()>& aktion) {
    LayoutObjekt().AusForm(panelbuttons, Brow);
    // The destructor does the way back, so the buttons also return when the action throws.
    struct Zurueck {
        TDateneditorenSeiteCall& s;
        ~Zurueck() { LayoutObjekt().InForm(s.panelbuttons, s.Brow); }
    } zurueck{*this};
    aktion();
}

// An owner that is itself such a form sets the scaling, as the page is then part of it; otherwise
// the page stands for itself.
TqkForm* TDateneditorenSeiteCall::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    return this;
}

void TDateneditorenSeiteCall::BrowInternselect() {
    // Changing a record and emptying a column are possible only while no rows are marked. Deleting
    // is not touched and stays available for the marked ones.
    const bool keine = Brow->internselect_anzmarkiert() == 0;
    btnAendern->SetEnabled(keine);
    btnSpalteLeeren->SetEnabled(btnAendern->Enabled());
}

bool TDateneditorenSeiteCall::NimmtDrag(TObject* Source) const {
    // Only the page's own list or the grid inside it may be dropped on the buttons; a null source
    // is refused.
    return Source && (Source == Brow || Source == Brow->GetDBControl());
}

// Does nothing without the zoom feature. The full adjustment is made for the active page or on
// demand; any other page only notes in the flag that it is still due, which saves the work for
// pages nobody sees.
void TDateneditorenSeiteCall::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Spur(klasse_ + u".AnpassungNachZoom in");
    if (erzwingen || (Ctrl && Ctrl->GetAktiv())) {
        TqkForm::AnpassungNachZoom(erzwingen);
        // The adjustment is being made now, so a note left from an inactive phase is settled.
        Form_anpassungnachzoomvorgemerkt = false;
        LayoutObjekt().AnpassungFontsizeNachZoom(this, panelHaupt, panelOben, false);
        if (Setups().AktFarbschema() == eFarbschemaKV2) LayoutObjekt().TitelLeisteNachZoomKV2(this, panelOben, false);
        else LayoutObjekt().ChangeTitelGradientLabel(this, lastgradientlabel, lCaption->Caption());
        LayoutObjekt().changebtn(this, panelUnten, 32, true, 0);
        pForm->SetWidth(pForm->Width() + 1);
    } else {
        Form_anpassungnachzoomvorgemerkt = true;
    }
    Spur(klasse_ + u".AnpassungNachZoom out");
}

// The last step of both constructors. It uses the change, delete, search, help, end and column
// buttons without testing them, so all of them have to be made before the call.
void TDateneditorenSeiteCall::Fertig(bool mitLayout) {
    btnHilfe->SetVisible(!KV7Fkt(eKV7FktRechts));
    btnSuche->SetVisible(!KV7Fkt(eKV7FktSuchpanelTop));
    btnEnde->SetVisible(KV7Fkt(eKV7FktStartschalter));
    Brow->internselect = eInternSelectIntern;
    // The menu is given to the list and to its grid, so that it opens from either.
    Brow->SetPopupMenu(PopupListe);
    Brow->GridSetPopupMenue(PopupListe);
    BaueLeerenMenue();
    // Rows dragged onto one of these buttons start the same action as a click on it.
    for (TqkBitBtn* b : {btnAendern, btnLoeschen}) {
        b->OnDragOver = [this](TObject*, TObject* src, Integer, Integer, TDragState, bool& accept) { accept = NimmtDrag(src); };
        b->OnDragDrop = [this, b](TObject*, TObject* src, Integer, Integer) {
            // The source is tested again at the drop, with the same rule as while dragging.
            if (NimmtDrag(src)) b->Click();
        };
    }
    // Double click and Enter go through the button, so that they take the same way as a click,
    // with the panel out of use meanwhile.
    Brow->OnBrowDoppelKlick = [this] { btnAendern->Click(); };
    Brow->OnBrowEnter = [this] { btnAendern->Click(); };
    btnHilfe->OnClick = [this](TObject*) { Gegraut([this] { Application->HelpContext(HelpContext()); }); };
    // Not wrapped in Gegraut, so this handler touches neither the panel nor the list after Beenden
    // has returned.
    btnEnde->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Beenden();
    };
    // Initialising, scaling and styling come after all controls are made, so that they cover the
    // buttons of the derived page too.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    if (Ctrl) {
        // Hands the controller the parts of the page as plain pointers; the page keeps the
        // ownership.
        TCallSeitenTeile t;
        t.Form = this;
        t.Haupt = panelHaupt;
        t.Oben = panelOben;
        t.Unten = panelUnten;
        t.Brow = Brow;
        t.Caption = lCaption;
        t.Buttons = panelbuttons;
        t.ButtonsRechts = panelbuttonsrechts;
        t.Hilfe = btnHilfe;
        Ctrl->AnpassungLayoutBrow(t);
    }
    // The flag comes from the derived page, as the two pages tie this look to different features.
    if (mitLayout && Setups().AktFarbschema() == eFarbschemaKV2) {
        panelHaupt->SetColor(Setups().HintergrundColor_gc(true, eFarbschemaNo));
        if (Brow->HeadPanel) Brow->HeadPanel->SetVisible(false);
    }
}

// =============================================================================================

TDateneditorenForm_CB::TDateneditorenForm_CB(TComponent* owner, IDateneditorenCtrl* ctrl)
    : TDateneditorenSeiteCall(owner, ctrl, u"TDateneditorenForm_CB", u"Call-Liste", eCallCB) {
    // The buttons are made from left to right in the order they are to stand in. The trace lines
    // at the start and the end enclose the whole construction.
    Spur(u"TDateneditorenForm_CB.FormCreate in");
    btnNeu = Knopf(u"btnCallListNeukv4", bkGNeu, {}, panelbuttons);
    btnAendern = Knopf(u"btnCallListAendernkv4", bkGAendern, u"&Ändern / Zusatzdaten", panelbuttons);
    btnLoeschen = Knopf(u"btnCallListLoeschenkv4", bkGLoeschen, {}, panelbuttons);
    btnSuche = Knopf(u"btnCallListSuchekv4", bkGSuche, {}, panelbuttons);
    btnDrucken = Knopf(u"btnCallListDruckenkv4", bkGDruck, {}, panelbuttons);
    btnSpalteLeeren = Knopf(u"btnCallListSpalteLeeren", bkGZF, u"Spalten leeren", panelbuttons);
    btncallbuch_exportalle = Knopf(u"btncallbuch_exportalle", bkGExport, u"Export", panelbuttons);
    btnEnde = Knopf(u"btnCallListEndeKv4", bkGHome, {}, panelbuttonsrechts);
    btnHilfe = Knopf(u"btnCallListHilfekv4", bkGHelp, {}, panelbuttonsrechts);
    // The export is made in any case and only hidden from users who do not maintain the call data,
    // so the code below need not test for it.
    btncallbuch_exportalle->SetVisible(Setups().IstDatenpflegeCall());
    for (TqkBitBtn* b : {btnSuche, btnDrucken, btnSpalteLeeren, btncallbuch_exportalle}) b->unwichtig = true;
    btnNeu->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallCBNeu(); }); };
    btnAendern->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallCBAendern(); }); };
    // Deleting takes a detour: the button asks the list, and the list's delete handler set below
    // asks the controller. Both the button and the list's own deletion thus end in the same place.
    btnLoeschen->OnClick = [this](TObject*) { Gegraut([this] { Brow->Datensatz_Loeschen(); }); };
    btnSuche->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallCBSuche(); }); };
    btnDrucken->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallCBDruck(); }); };
    btncallbuch_exportalle->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->CallbuchExport();
    };
    // Without a controller the answer is false.
    Brow->OnDatensatz_Loeschen = [this] { return Ctrl && Ctrl->CallCBLoeschen(); };
    // The menu entries click the buttons instead of calling the controller, so each action is
    // written down only once.
    Eintrag(PopupListe, u"Neu", [this] { btnNeu->Click(); });
    Eintrag(PopupListe, u"Ändern", [this] { btnAendern->Click(); });
    Eintrag(PopupListe, u"Löschen", [this] { btnLoeschen->Click(); });
    Eintrag(PopupListe, u"-", {});
    Eintrag(PopupListe, u"erweiterte Suche", [this] { btnSuche->Click(); });
    Eintrag(PopupListe, u"Drucken", [this] { btnDrucken->Click(); });
    // Done before Fertig, in which the controller gets the list to lay it out; the resize switch
    // further down follows only after that layout.
    if (!KV7Fkt(eKV7FktSpeed)) Brow->Datenzugriff_gesperrt = false;
    Fertig(KV7Fkt(eKV7FktAllg));
    panelHaupt->SetMuster(static_cast<enumPaintPanelMuster>(3));
    if (!KV7Fkt(eKV7FktSpeed)) Brow->keinresize = false;
    Spur(u"TDateneditorenForm_CB.FormCreate out");
}

// Differs from the call list in the import with its menu and in the maintenance menu on the change
// button; printing and the export button are not offered here.
TDateneditorenForm_HG::TDateneditorenForm_HG(TComponent* owner, IDateneditorenCtrl* ctrl)
    : TDateneditorenSeiteCall(owner, ctrl, u"TDateneditorenForm_HG", u"Call-Hintergrunddaten", eCallHG) {
    Spur(u"TDateneditorenForm_HG.FormCreate in");
    btnNeu = Knopf(u"btnCallNeuKv4", bkGNeu, {}, panelbuttons);
    btnAendern = Knopf(u"btnCallaendernKv4", bkGAendern, u"&Ändern / Zusatzdaten", panelbuttons);
    btnLoeschen = Knopf(u"btnCallLoeschenKv4", bkGLoeschen, {}, panelbuttons);
    btnSuche = Knopf(u"btnCallSucheKv4", bkGSuche, {}, panelbuttons);
    btnEinlesen = Knopf(u"btnCallEinlesenKv4", bkGEinlesen, {}, panelbuttons);
    btnSpalteLeeren = Knopf(u"btnCallSpalteLeeren", bkGZF, u"Spalten leeren", panelbuttons);
    btnEnde = Knopf(u"btnCallEndeKv4", bkGHome, {}, panelbuttonsrechts);
    btnHilfe = Knopf(u"btnCallHilfeKv4", bkGHelp, {}, panelbuttonsrechts);
    for (TqkBitBtn* b : {btnLoeschen, btnSpalteLeeren, btnSuche}) b->unwichtig = true;
    // Refreshes the list after its data have changed. The handlers below keep copies of this
    // function, as they run long after the constructor's local variables are gone.
    auto neuLaden = [this] {
        if (BrowCtrl) BrowCtrl->UpdateBrow();
    };
    // Shared by the button, its menu and the list's menu. The list is refreshed only after Gegraut
    // has ended, so the buttons are back by then.
    auto einlesen = [this, neuLaden] {
        Gegraut([this] {
            if (Ctrl) Ctrl->CallHGEinlesen();
        });
        neuLaden();
    };
    btnNeu->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallHGNeu(); }); };
    btnAendern->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallHGAendern(); }); };
    btnLoeschen->OnClick = [this](TObject*) { Gegraut([this] { Brow->Datensatz_Loeschen(); }); };
    btnSuche->OnClick = [this](TObject*) { Gegraut([this] { if (Ctrl) Ctrl->CallHGSuche(); }); };
    btnEinlesen->OnClick = [einlesen](TObject*) { einlesen(); };
    Brow->OnDatensatz_Loeschen = [this] { return Ctrl && Ctrl->CallHGLoeschen(); };

    popupcalleinlesen = new TPopupMenu(this);
    popupcalleinlesen->SetOwnerDraw(true);
    Eintrag(popupcalleinlesen, u"einzelne Datenfelder", einlesen);
    // Calls the controller directly, without taking the buttons out of use, and then refreshes the
    // list.
    Eintrag(popupcalleinlesen, u"MMMonVHF-Datenbank", [this, neuLaden] {
        if (Ctrl) Ctrl->CallHG_MMMonVHF_einlesen();
        neuLaden();
    });
    btnEinlesen->SetqkMenue(popupcalleinlesen);
    Eintrag(PopupListe, u"Neu", [this] { btnNeu->Click(); });
    Eintrag(PopupListe, u"Ändern", [this] { btnAendern->Click(); });
    Eintrag(PopupListe, u"Löschen", [this] { btnLoeschen->Click(); });
    Eintrag(PopupListe, u"-", {});
    Eintrag(PopupListe, u"erweiterte Suche", [this] { btnSuche->Click(); });
    Eintrag(PopupListe, u"Einlesen", einlesen);

    // The maintenance menu only for the data maintainers, decided now.
    popuppflege_call = new TPopupMenu(this);
    popuppflege_call->SetOwnerDraw(true);
    // Makes a menu action from a controller method; `laden` says whether the list is refreshed
    // afterwards. The method is kept as a pointer and called on the controller present at the time
    // of the click.
    auto pflege = [this, neuLaden](void (IDateneditorenCtrl::*f)(), bool laden) {
        return [this, f, laden, neuLaden] {
            if (Ctrl) (Ctrl->*f)();
            if (laden) neuLaden();
        };
    };
    // The call book and the export of changes leave the shown list as it is; the four other
    // entries refresh it.
    Eintrag(popuppflege_call, u"Callbook", pflege(&IDateneditorenCtrl::CallHGAusCallbook, false));
    Eintrag(popuppflege_call, u"Call-Liste", pflege(&IDateneditorenCtrl::CallHG_CBuch_einlesen, true));
    Eintrag(popuppflege_call, u"Export Änderungen", pflege(&IDateneditorenCtrl::CallHGExportUpdate, false));
    Eintrag(popuppflege_call, u"Einlesen DIG", pflege(&IDateneditorenCtrl::CallHG_DIG_Einlesen, true));
    Eintrag(popuppflege_call, u"Einlesen AGCW", pflege(&IDateneditorenCtrl::CallHG_AGCW_Einlesen, true));
    Eintrag(popuppflege_call, u"Einlesen 5tx-Locs", pflege(&IDateneditorenCtrl::CallHG_5tx_einlesen, true));
    // The menu is built for everyone but attached only here, so others have no way to open it. A
    // change of the right takes effect with the next page built.
    if (Setups().IstDatenpflegeCall()) btnAendern->SetqkMenue(popuppflege_call);

    // This page ties the look to the layout feature, the call list to the general one.
    Fertig(KV7Fkt(eKV7FktLayout));
    if (KV7Fkt(eKV7FktLayout)) panelHaupt->SetMuster(static_cast<enumPaintPanelMuster>(3));
    Spur(u"TDateneditorenForm_HG.FormCreate out");
}
