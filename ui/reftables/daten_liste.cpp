/*
 * Shows the records of a data table in a list window and lets the user edit them or pick one. The
 * controller opens the table in Init, builds the window and its row controller in ErstelleForm,
 * and then either runs it modally (Execute) or moves its content panel pForm into a host panel
 * (ErstelleUndShowForm). Clicks and list events travel from the window to the controller and on to
 * DatenFkt or BrowCtrl. A picked record's number lands in UebernahmeRefNr; an embedded list also
 * calls FktUebernahme. Because such a call may destroy the window, the handlers check a shared
 * lebt_ flag before touching it again.
 */
#include "ui/reftables/daten_liste.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/messages.h"
#include "storage/db_base.h"
#include "tables/ref/protocol_service.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/such_panel.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/winskal.h"

#include <vector>

namespace {

// The owner frees the strip. Width and height matter only where the alignment leaves them free:
// with alTop the height of 5 stays and the width follows the parent.
TqkPaintPanel* Streifen(TComponent* owner, TWinControl* parent, TAlign align, Integer w, Integer h, TCursor cursor) {
    auto* p = new TqkPaintPanel(owner);
    p->SetParent(parent);
    p->SetBevelOuter(bvNone);
    p->SetAlign(align);
    p->SetWidth(w);
    p->SetHeight(h);
    p->SetCursor(cursor);
    return p;
}

// The menu owns the entry. A caption of "-" gives a separator line.
TMenuItem* Eintrag(TPopupMenu* m, const String& caption) {
    auto* i = new TMenuItem(m);
    i->SetCaption(caption);
    m->Items().Add(i);
    return i;
}

// A number of a stored position: missing when empty, no number or beyond the desktops.
bool PositionsFeld(const String& s, Integer& v) {
    if (s.empty()) return false;
    // The default of -1 treats text that is no number like a negative number, so negative
    // coordinates are refused too.
    v = StrToIntDef(s, -1);
    if (v < 0) return false;
    // The total desktop width is the upper limit for tops and heights as well. With a width of
    // 3840, the value 4000 is refused. Without oScreenSS there is no upper limit.
    return !(oScreenSS && v > oScreenSS->alldesktopwidth());
}

}  // namespace

// =============================================================================================
// Controller

TDatenListeCtrl::~TDatenListeCtrl() {
    BrowCtrl.reset();
    // Stores the position of an embedded list while its window still exists. After Execute
    // DatenListeForm is already null, so nothing is written a second time.
    if (auto* qp = dynamic_cast<TqkPanel*>(aufpanel); qp && qp->Parent() && qp->Owner()) {
        if (qp->Visible()) qp->AnimClose();
        bool max = false;
        TCBounds b;
        if (DatenListeForm) DatenListeForm->getCBounds(b, max);
        // A maximised window is not stored, as its full-screen size would come back as the normal
        // size.
        if (DatenListeForm && !max && !ListeKuerzel.empty()) SpeicherePosition();
    }
    // Pairs with the Open in Init; a controller that was not initialised closes nothing.
    if (offen_ && DatenFkt) DatenFkt->Close();
    // The window's list reads the table object: the window goes first.
    DestroyForm();
    delete browdbfeld;
    browdbfeld = nullptr;
}

void TDatenListeCtrl::Init(TComponent* AOwner_, bool MitUebernahme_, const String& ListeKuerzel_, TPanel* aufpanel_,
                           bool klein_) {
    // Init overwrites these switches, so a caller that wants others has to set them afterwards,
    // but before ErstelleForm, where PostCreate applies them to the window.
    MitNeu = MitAendern = MitLoeschen = MitDruck = true;
    MitSuche = !KV7Fkt(eKV7FktLayout);
    aufpanel = aufpanel_;
    klein = klein_;
    AOwner = AOwner_;
    ListeKuerzel = ListeKuerzel_;
    // The small variant gets a key of its own: "ab" becomes "abk". An empty key stays empty,
    // because it means that no position is stored or read.
    if (klein && !ListeKuerzel.empty()) ListeKuerzel += u"k";
    if (DatenFkt) {
        DatenFkt->Open();
        // Set after Open has returned, so a failed Open is not followed by a Close.
        offen_ = true;
    }
    MitUebernahme = MitUebernahme_;
}

// The numbers mark the steps reached: 1 to 6 come from Execute, 7 to 14 from ErstelleForm. A log
// that stops at 8, for example, points to InitBrowCtrl.
void TDatenListeCtrl::Trace(Integer nr) const {
    if (oProtSS) oProtSS->ssProt(u"DLCtrl " + ListeKuerzel + u" " + IntToStr(nr));
}

// Transfers the controller's switches and captions to the finished window. ErstelleForm calls it
// each time, so changed switches also reach a window that already exists.
void TDatenListeCtrl::PostCreate() {
    TDatenListeForm* f = DatenListeForm;
    if (!f) return;
    f->SetHelpContext(static_cast<Integer>(HelpIndex));
    f->btnSuchekv4->SetVisible(MitSuche);
    f->MenuItemSuche->SetVisible(MitSuche);
    f->btnEndekv4->SetVisible(MitUebernahme);
    f->menueitemUebernahme->SetVisible(MitUebernahme);
    f->MenuItemNeu->SetVisible(MitNeu);
    f->MenuItemAendern->SetVisible(MitAendern);
    f->MenuItemLoeschen->SetVisible(MitLoeschen);
    f->MenuItemDruck->SetVisible(MitDruck);
    f->menuitemZusatzfunktion1->SetVisible(MitZusatzfunktion1);
    f->menuitemZusatzfunktion2->SetVisible(MitZusatzfunktion2);
    f->menuitemZusatzfunktion1->SetCaption(Zusatzfunktion1caption);
    f->menuitemZusatzfunktion2->SetCaption(Zusatzfunktion2caption);
}

void TDatenListeCtrl::Neu() {
    if (DatenFkt) DatenFkt->Neu(AOwner, BrowCtrl.get());
}
void TDatenListeCtrl::Aendern() {
    if (DatenFkt) DatenFkt->Aendern(AOwner, BrowCtrl.get(), -1);
}
void TDatenListeCtrl::Suche() {
    if (DatenFkt) DatenFkt->Suche(BrowCtrl.get());
}
void TDatenListeCtrl::Loeschen() {
    if (DatenFkt) DatenFkt->Loeschen(BrowCtrl.get(), -1);
}
void TDatenListeCtrl::Drucken() {
    if (BrowCtrl) BrowCtrl->Zeilendruck();
}

bool TDatenListeCtrl::Uebernahme() {
    // Cleared first, so a failed GetRef does not leave the number of an earlier choice. A number
    // of 0 or less counts as no choice.
    UebernahmeRefNr = 0;
    return BrowCtrl && BrowCtrl->GetRef(UebernahmeRefNr) && UebernahmeRefNr > 0;
}

void TDatenListeCtrl::SpeicherePosition() {
    TDatenListeForm* f = DatenListeForm;
    if (!f || ListeKuerzel.empty()) return;
    // Left, top, width and height in this order, for example "100;50;496;399". LesePosition
    // depends on the order.
    const String wert =
        IntToStr(f->Left()) + u";" + IntToStr(f->Top()) + u";" + IntToStr(f->Width()) + u";" + IntToStr(f->Height());
    SchreibeRegistryString(u"KV", u"7", PositionsName(), wert, 0);
}

void TDatenListeCtrl::LesePosition() {
    String s;
    try {
        // A result of 0 is taken as nothing stored; the window then keeps the centred position
        // from its constructor.
        if (LeseRegistryString(u"KV", u"7", PositionsName(), s) == 0) return;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenListeCtrl.LesePosition");
        return;
    }
    // Starts with one empty field, so an empty value yields a single empty field, which
    // PositionsFeld refuses.
    std::vector<String> felder(1);
    for (Char c : s) {
        if (c == u';') felder.emplace_back();
        else felder.back() += c;
    }
    Integer v[4] = {};
    // The four numbers are checked before any is applied, so a short or damaged value changes
    // nothing. Fields beyond the fourth are ignored.
    for (int i = 0; i < 4; ++i)
        if (i >= static_cast<int>(felder.size()) || !PositionsFeld(Trim(felder[i]), v[i])) return;
    DatenListeForm->SetBounds(v[0], v[1], v[2], v[3]);
    // Without this the poScreenCenter from the constructor would centre the window again when it
    // is shown.
    DatenListeForm->SetPosition(poDesigned);
}

// Strips the list of its own patterns and rounded corners so that it blends into the host panel.
// The window and BrowCtrl with its search panel must exist.
void TDatenListeCtrl::FlacheListeFuerHost() {
    TqkBrow* b = DatenListeForm->Brow;
    TqkSuchPanel* s = BrowCtrl->panelsuchetop;
    s->SetMuster(ePaintPNone);
    s->SetParentColor(true);
    b->brAbgerundet = false;
    b->SetMuster(ePaintPNone);
    if (b->FooterPanel) {
        b->FooterPanel->SetMuster(ePaintPNone);
        b->FooterPanel->SetColor(clBtnFace);
    }
    if (b->GridUntergrund) b->GridUntergrund->SetMuster(ePaintPNone);
    // The maximised state goes into the layout settings, so the next embedded list, of whatever
    // table, opens the same way through the check below.
    b->SetOnDoBrowMax([b](TObject*) {
        if (oSetups) oSetups->getLayout()->BrowUebernahmeMax = b->browmax;
    });
    if (oSetups && oSetups->getLayout()->BrowUebernahmeMax && !b->browmax) b->Setbrowmax();
    LayoutObjekt().BrowserKv4(b);
    b->AnpassungPanels();
    s->AktualisiereFrueher();
}

void TDatenListeCtrl::ErstelleForm(const TNotifyEvent& FktUebernahme, bool gross) {
    // The window is made on the first call only. Later calls refresh the existing one, and their
    // FktUebernahme no longer reaches the window, nor does gross.
    if (!DatenListeForm) {
        Trace(7);
        DatenListeForm = new TDatenListeForm(AOwner, this, MitUebernahme, gross, Caption, FktUebernahme);
        Trace(8);
        // Needs the window, since the row controller works on its Brow.
        InitBrowCtrl();
        Trace(9);
        Trace(10);
        if (FktUebernahme && BrowCtrl && BrowCtrl->panelsuchetop) FlacheListeFuerHost();
    }
    Trace(11);
    // Comes after creation so that a stored position overrides the default size.
    if (!ListeKuerzel.empty()) LesePosition();
    Trace(12);
    TLabel* l = DatenListeForm->lHinweisUnterSchaltern;
    if (!HinweisUnterSchaltern.empty()) {
        l->SetCaption(HinweisUnterSchaltern);
        l->SetVisible(true);
        // The hint gets the look of a link only if there is a target; a click without one is
        // ignored in LinkUnterSchalternClick.
        if (!LinkUnterSchaltern.empty()) {
            l->Font().SetColor(clBlue);
            l->Font().SetStyle(fsUnderline);
            l->SetCursor(crHandPoint);
        }
    }
    DatenListeForm->SetThemaMusterID();
    Trace(13);
    if (BrowCtrl) BrowCtrl->UpdateBrow();
    if (Winskal().vergroessert(DatenListeForm)) DatenListeForm->Brow->RefreshBrow(false);
    PostCreate();
    Aktiv = true;
    Trace(14);
}

bool TDatenListeCtrl::Execute() {
    bool ergebnis = false;
    try {
        Trace(1);
        ErstelleForm(nullptr, false);
        Trace(2);
        ergebnis = DatenListeForm->ShowTransparentModal(nullptr) == mrOk;
        Trace(3);
        // Runs while the window still exists, so an overriding class can read from it. If it
        // throws, ergebnis keeps the answer the user gave.
        PostShow(ergebnis);
        Trace(4);
        bool max = false;
        TCBounds b;
        DatenListeForm->getCBounds(b, max);
        // With eKV7FktAllg a maximised window keeps its previously stored position; without it the
        // bounds are stored in either state.
        if (!ListeKuerzel.empty() && (!KV7Fkt(eKV7FktAllg) || !max)) SpeicherePosition();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenListeCtrl.Execute");
    }
    Trace(5);
    // Outside the try, so the window is also freed after an exception. UebernahmeRefNr belongs to
    // the controller and stays readable.
    DestroyForm();
    Trace(6);
    return ergebnis;
}

void TDatenListeCtrl::showform(bool) {
    TDatenListeForm* f = DatenListeForm;
    if (!f || !aufpanel) return;
    // Only the content panel moves to the host; the window itself stays behind unshown and still
    // supplies the bounds that are stored later.
    f->pForm->SetParent(aufpanel);
    f->pForm->SetAlign(alClient);
    if (LayoutObjekt().UseThemes()) aufpanel->SetColor(LayoutObjekt().ColorSwitch_gc(aufpanel->Color(), u"Panel", u"Hintergrund"));
    // The host panel has no sizing frame, so the window's own edge strips are shown to take over
    // that job.
    f->VisibleRand(true);
    Aktiv = true;
    // The host takes its size from the list; its place stays.
    aufpanel->SetBounds(aufpanel->Left(), aufpanel->Top(), f->Brow->Width(), f->Brow->Height());
    f->pFormResize();
    f->Brow->resizeerzwingen = true;
    f->Brow->Resize();
    f->Brow->resizeerzwingen = false;
}

void TDatenListeCtrl::ErstelleUndShowForm(const TNotifyEvent& FktUebernahme, bool gross) {
    TWinControl* fenster = aufpanel ? aufpanel->Parent() : nullptr;
    // gesperrt remembers whether the lock was really obtained. It has to be undone on the normal
    // path and before rethrowing, or the host's parent would stay locked.
    const bool gesperrt = fenster && oScreenSS && oScreenSS->Lockwindow(fenster, u"ErstelleUndShowForm");
    try {
        ErstelleForm(FktUebernahme, gross);
        showform(false);
    } catch (...) {
        if (gesperrt) oScreenSS->Unlockwindow(fenster, u"ErstelleUndShowForm");
        throw;
    }
    if (gesperrt) oScreenSS->Unlockwindow(fenster, u"ErstelleUndShowForm");
}

// Merely clears Aktiv and reports its former value; the content stays in the host panel.
bool TDatenListeCtrl::hideform() {
    const bool war = Aktiv;
    Aktiv = false;
    return war;
}

void TDatenListeCtrl::DestroyForm() {
    TDatenListeForm* f = DatenListeForm;
    if (!f) return;
    // The row controller works on the window's list: it goes first.
    BrowCtrl.reset();
    // Cleared before the delete, so that code running during destruction finds no window through
    // the controller.
    DatenListeForm = nullptr;
    // The content may sit on a host panel of another window: it goes with the window.
    if (f->pForm->Parent() != f) f->pForm->SetParent(f);
    delete f;
}

void TDatenListeCtrl::LinkUnterSchalternClick() {
    if (LinkUnterSchaltern.empty()) return;
    if (const auto& go = MessageDialogHooks().Go2Internet) go(LinkUnterSchaltern);
}

// =============================================================================================
// Window

TDatenListeForm::TDatenListeForm(TComponent* aowner, TDatenListeCtrl* Ctrl, bool ModeUebernahme_, bool Gross,
                                 const String& Caption_, const TNotifyEvent& FktUebernahme_)
    : TqkForm(aowner, false), ctrl(Ctrl), ModeUebernahme(ModeUebernahme_), FktUebernahme(FktUebernahme_),
      fCaption(Caption_), gross(Gross) {
    SeitenbildArt = eSeitenbildFensterDatenListe;
    SetBorderStyle(bsSizeable);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    SetClientSize(496, 399);

    // The whole content hangs on this one panel, so showform can move it to a host by changing a
    // single parent.
    pForm = Streifen(this, this, alClient, 496, 399, crDefault);
    prando = Streifen(this, pForm, alTop, 496, 5, crSizeNS);
    prandu = Streifen(this, pForm, alBottom, 496, 5, crSizeNS);
    prandol = Streifen(this, prando, alLeft, 5, 5, crSizeNWSE);
    prandor = Streifen(this, prando, alRight, 5, 5, crSizeNESW);
    prandul = Streifen(this, prandu, alLeft, 5, 5, crSizeNESW);
    prandur = Streifen(this, prandu, alRight, 5, 5, crSizeNWSE);
    prandl = Streifen(this, pForm, alLeft, 5, 389, crSizeWE);
    prandr = Streifen(this, pForm, alRight, 5, 389, crSizeWE);
    pFormInner = Streifen(this, pForm, alClient, 486, 389, crDefault);
    // A window of its own has a sizeable frame and does not need the strips.
    VisibleRand(false);

    panelLogCheckTitel = new TqkPanel(this);
    panelLogCheckTitel->SetParent(pFormInner);
    panelLogCheckTitel->SetAlign(alTop);
    panelLogCheckTitel->SetHeight(33);
    panelLogCheckTitel->SetBevelOuter(bvNone);
    panelLogCheckTitel->SetColor(clNavy);
    lLogCheckTitel = new TLabel(this);
    lLogCheckTitel->SetParent(panelLogCheckTitel);
    lLogCheckTitel->SetBounds(10, 8, 400, 18);
    lLogCheckTitel->Font().SetStyle(fsBold);
    lLogCheckTitel->Font().SetColor(clYellow);
    lLogCheckTitel->SetCaption(u"LogCheck - Übersicht");

    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(pFormInner);
    panelCaptions->SetAlign(alTop);
    // The top value places this panel below the title panel, which is 33 high and aligned to the
    // top as well.
    panelCaptions->SetTop(33);
    panelCaptions->SetHeight(57);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetColor(clWhite);
    panelCaption = new TqkPanel(this);
    panelCaption->SetParent(panelCaptions);
    panelCaption->SetBounds(10, 8, 325, 41);
    panelCaption->SetBevelOuter(bvNone);
    panelCaption->SetBorderStyle(bsSingle);
    panelCaption1 = new TqkPanel(this);
    panelCaption1->SetParent(panelCaption);
    panelCaption1->SetAlign(alClient);
    panelCaption1->SetBevelOuter(bvNone);
    panelCaption1->SetColor(static_cast<TColor>(5619711));
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaption1);
    lCaption1->SetBounds(8, 9, 300, 22);
    lCaption1->Font().SetName(u"Arial");
    lCaption1->Font().SetHeight(-19);

    panelbuttonskv4 = Streifen(this, pFormInner, alBottom, 486, 62, crDefault);
    lHinweisUnterSchaltern = new TLabel(this);
    lHinweisUnterSchaltern->SetParent(pFormInner);
    lHinweisUnterSchaltern->SetAlign(alBottom);
    lHinweisUnterSchaltern->SetAlignment(taCenter);
    lHinweisUnterSchaltern->SetVisible(false);
    lHinweisUnterSchaltern->OnClick = [this](TObject*) {
        if (ctrl) ctrl->LinkUnterSchalternClick();
    };
    ProgressBar = new TProgressBar(this);
    ProgressBar->SetParent(panelbuttonskv4);
    ProgressBar->SetAlign(alBottom);
    ProgressBar->SetHeight(12);
    ProgressBar->SetVisible(false);
    panelschalter = new TqkPanel(this);
    panelschalter->SetParent(panelbuttonskv4);
    panelschalter->SetAlign(alClient);
    panelschalter->SetBevelOuter(bvNone);
    panelschalter->SetParentColor(true);
    auto knopf = [this](TqkBitBtnKind kind, Integer w, TAlign align) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(panelschalter);
        b->SetqkKind(kind);
        b->SetWidth(w);
        b->SetHeight(38);
        b->SetAlign(align);
        b->SetAlignWithMargins(true);
        b->Margins().SetBounds(5, 5, 5, 5);
        return b;
    };
    btnzusatz = knopf(bkZusatz, 105, alLeft);
    btnSuchekv4 = knopf(bkSuche, 113, alLeft);
    // Controls with the same alignment are ordered by their left edge: 120 lies beyond the 105
    // wide button before it, so Search comes second.
    btnSuchekv4->SetLeft(120);
    btnabbruchkv4 = knopf(bkCancel, 120, alRight);
    btnabbruchkv4->SetCaption(u"&Abbrechen");
    btnEndekv4 = knopf(bkUebernahme, 120, alRight);
    // Smaller than the left edge of Cancel, which puts the take-over button to its left although
    // both align right.
    btnEndekv4->SetLeft(btnabbruchkv4->Left() - 130);

    panelrandlinks = new TqkPanel(this);
    panelrandlinks->SetParent(pFormInner);
    panelrandlinks->SetAlign(alLeft);
    panelrandlinks->SetWidth(10);
    panelrandlinks->SetBevelOuter(bvNone);
    panelrandrechts = new TqkPanel(this);
    panelrandrechts->SetParent(pFormInner);
    panelrandrechts->SetAlign(alRight);
    panelrandrechts->SetWidth(10);
    panelrandrechts->SetBevelOuter(bvNone);

    Brow = new TqkBrow(this);
    Brow->SetName(u"Brow");
    Brow->SetParent(pFormInner);
    Brow->SetAlign(alClient);
    Brow->Font().SetName(u"Arial");
    Brow->Font().SetHeight(-12);
    // The row height of the data-list view as the window's list is designed.
    Brow->brLayoutListe1ItemHeight = 40;

    PopupIOTA = new TPopupMenu(this);
    PopupIOTA->SetOwnerDraw(true);
    menueitemUebernahme = Eintrag(PopupIOTA, u"Übernehmen");
    N1 = Eintrag(PopupIOTA, u"-");
    MenuItemNeu = Eintrag(PopupIOTA, u"Neu");
    MenuItemAendern = Eintrag(PopupIOTA, u"Ändern");
    MenuItemLoeschen = Eintrag(PopupIOTA, u"Löschen");
    MenuItem11 = Eintrag(PopupIOTA, u"-");
    MenuItemSuche = Eintrag(PopupIOTA, u"erweiterte Suche");
    MenuItemDruck = Eintrag(PopupIOTA, u"Drucken");
    menuitemZusatzfunktion1 = Eintrag(PopupIOTA, u"Zusatzfunktion1");
    menuitemZusatzfunktion2 = Eintrag(PopupIOTA, u"Zusatzfunktion2");
    menuitemZusatzfunktion1->SetVisible(false);
    menuitemZusatzfunktion2->SetVisible(false);
    // The menu is owner-drawn, so each entry needs the measure and draw handlers, separators
    // included.
    for (TMenuItem* i : {menueitemUebernahme, N1, MenuItemNeu, MenuItemAendern, MenuItemLoeschen, MenuItem11, MenuItemSuche,
                         MenuItemDruck, menuitemZusatzfunktion1, menuitemZusatzfunktion2}) {
        i->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) {
            if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, w, h, this);
        };
        i->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) {
            if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, this);
        };
    }
    menueitemUebernahme->OnClick = [this](TObject*) { btnEndekv3Click(); };
    MenuItemNeu->OnClick = [this](TObject*) { btnNeuClick(); };
    MenuItemAendern->OnClick = [this](TObject*) { btnAendernClick(); };
    MenuItemLoeschen->OnClick = [this](TObject*) { btnLoeschenClick(); };
    MenuItemSuche->OnClick = [this](TObject*) { btnSuchekv3Click(); };
    MenuItemDruck->OnClick = [this](TObject*) { MenuItemDruckClick(); };
    menuitemZusatzfunktion1->OnClick = [this](TObject*) { menuitemZusatzfunktion1Click(); };
    menuitemZusatzfunktion2->OnClick = [this](TObject*) { menuitemZusatzfunktion2Click(); };
    btnzusatz->SetqkMenue(PopupIOTA);

    TimerPreload = new TTimer(this);
    TimerPreload->SetInterval(500);
    TimerPreload->SetEnabled(false);
    TimerPreload->OnTimer = [this](TObject*) { TimerPreloadTimer(); };

    // --- wiring
    btnabbruchkv4->OnClick = [this](TObject*) { btnabbruchkv4Click(); };
    btnEndekv4->OnClick = [this](TObject*) { btnEndekv3Click(); };
    btnSuchekv4->OnClick = [this](TObject*) { btnSuchekv3Click(); };
    pForm->OnResize = [this](TObject*) { pFormResize(); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
    OnResize = [this](TObject*) { pForm->Invalidate(); };
    OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FormCloseQuery(); };
    // The position in this array is the index i in the RandMouse methods: left, top left, top, top
    // right, right, bottom left, bottom, bottom right. RandMouseMove relies on this order.
    const std::array<TqkPaintPanel*, 8> rand = {prandl, prandol, prando, prandor, prandr, prandul, prandu, prandur};
    for (Integer i = 0; i < 8; ++i) {
        rand[i]->OnMouseDown = [this, i](TObject*, TMouseButton, TShiftState, Integer X, Integer Y) { RandMouseDown(i, X, Y); };
        rand[i]->OnMouseMove = [this, i](TObject*, TShiftState s, Integer X, Integer Y) { RandMouseMove(i, s, X, Y); };
        rand[i]->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { RandMouseUp(); };
    }
    Brow->OnBuildRow = [this](RowRec& RR) {
        // The row controller is made after the window and released before it, so the list can
        // raise events while there is none. The handlers below check for the same reason.
        if (ctrl && ctrl->BrowCtrl) ctrl->BrowCtrl->DoBrowBuildRow(RR);
    };
    Brow->OnSetHeaderFooter = [this] {
        if (ctrl && ctrl->BrowCtrl) ctrl->BrowCtrl->DoBrowSetHeaderFooter();
    };
    // The list's own delete never deletes: deletion goes through the menu and the data functions.
    Brow->OnBefore_Loesch = [] { return false; };
    Brow->OnInitSortList = [this] {
        if (ctrl && ctrl->BrowCtrl) ctrl->BrowCtrl->DoBrowInitSortList();
    };
    Brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) -> Integer {
        return ctrl && ctrl->BrowCtrl ? ctrl->BrowCtrl->DoBrowSortList2Key(i, L, H) : 1;
    };
    Brow->OnSuchFeld2KeyStr = [this]() -> TKeyStr {
        return ctrl && ctrl->BrowCtrl ? ctrl->BrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{};
    };
    Brow->OnBrowEnter = [this] { BrowBrowEnter(); };
    SetMessageHandler(WM_CLOSENACHDOPPELKLICK, [this](TMessage&) { WMCloseNachDoppelklick(); });

    InitForm();
    FormCreate();

    panelLogCheckTitel->SetVisible(false);
    if (ModeUebernahme) {
        Brow->OnBrowDoppelKlick = [this] { BrowBrowDoppelKlick(); };
        panelCaptions->SetVisible(false);
    } else {
        // Without take-over there is nothing to cancel, so the button becomes Close and a double
        // click edits the record.
        btnabbruchkv4->SetqkKind(bkClose);
        btnabbruchkv4->SetCaption(Uebersetze(u"Schließen"));
        Brow->OnBrowDoppelKlick = [this] {
            if (ctrl) ctrl->Aendern();
        };
    }
    // Comes after the mode branch because the large view hides the caption panel in both modes. It
    // shows the caption in the title bar panel and has no buttons.
    if (gross) {
        panelLogCheckTitel->SetVisible(true);
        panelCaptions->SetVisible(false);
        lLogCheckTitel->SetCaption(fCaption);
        panelschalter->SetVisible(false);
    }
    if (TWinControl* such = Brow->eFooterSuchFeld; such && such->CanFocus()) SetActiveControl(such);
}

TDatenListeForm::~TDatenListeForm() {
    *lebt_ = false;
    // Covers a window freed by its owner: the controller then holds no dangling pointer and
    // DestroyForm returns early. On the way through DestroyForm the pointer is already null.
    if (ctrl && ctrl->DatenListeForm == this) ctrl->DatenListeForm = nullptr;
}

void TDatenListeForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, HatFktUebernahme()));
    SetCaption(fCaption);
    lCaption1->SetCaption(Caption());
    Brow->SetPopupMenu(PopupIOTA);
    Brow->GridSetPopupMenue(PopupIOTA);
    LayoutObjekt().BrowserKv4(Brow);
    panelrandlinks->SetVisible(true);
    panelrandrechts->SetVisible(true);
    LayoutObjekt().FormLayout(this, true, true);
    LayoutObjekt().BrowserKv4(Brow);
    if (!panelCaptions->Visible()) SetCaption(fCaption);
    // What follows belongs to the KV7 layout; the earlier layout is complete here and keeps its
    // side margins.
    if (!KV7Fkt(eKV7FktLayout)) return;
    panelrandlinks->SetVisible(false);
    panelrandrechts->SetVisible(false);
    if (Brow->HeadPanel) Brow->HeadPanel->SetVisible(false);
    if (HatFktUebernahme()) {
        // An embedded list takes its background from the theme or, without themes, from the layout
        // settings; if there are no settings, pForm keeps its colour.
        const bool themen = LayoutObjekt().UseThemes();
        TColor c = themen ? LayoutObjekt().ColorSwitch_gc(pForm->Color(), u"Panel", u"Hintergrund")
                          : (oSetups ? oSetups->getLayout()->EingPanelColor_gc : pForm->Color());
        pForm->SetColor(c);
        const enumFarbschema fs = LayoutObjekt().Farbschema();
        pForm->SetBorderColor(fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7 ? clWhite
                                                                                      : Grafik().GetColorSchwarzWeiss_gc(c, 0));
        // In a host panel the button closes the panel through its click handler and must not set a
        // modal result on the unshown window.
        btnabbruchkv4->SetModalResult(mrNone);
    } else {
        for (TqkPaintPanel* p : {pForm, pFormInner, prando, prandu, prandol, prandor, prandul, prandur, prandl, prandr})
            p->SetMuster(ePaintPSeiten);
        panelCaptions->SetAutoSize(true);
        Form_ClientElement = pForm;
    }
    if (gross)
        LayoutObjekt().AnpassungLayoutBrow(this, pForm, pFormInner, panelLogCheckTitel, panelbuttonskv4, Brow, nullptr, nullptr,
                                     nullptr, nullptr, lLogCheckTitel, nullptr, panelbuttonskv4, 38, nullptr, nullptr, nullptr,
                                     nullptr, false, true, false, 0);
    ButtonLeisteHoehe();
    LayoutObjekt().changebtn(this, panelschalter, 32, false, 0);
}

void TDatenListeForm::ButtonLeisteHoehe() {
    if (KV7Fkt(eKV7FktLayout)) panelbuttonskv4->SetHeight(Wert2ScreenX(40, eFontFaktorHeight));
}

// Reapplies the height whenever the content is resized, also inside a host panel.
void TDatenListeForm::pFormResize() { ButtonLeisteHoehe(); }

void TDatenListeForm::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
    if (KV7Fkt(eKV7FktLayout)) LayoutObjekt().changebtn(this, panelschalter, 32, false, 0);
}

// Finds the form whose scaling applies here. The host panel's form comes first, then the window's
// owner, then that owner's owner; forms found on the way are asked in turn, so nested windows end
// at the same one.
TqkForm* TDatenListeForm::GetSkalForm() {
    TqkForm* gefunden = nullptr;
    TComponent* o = Owner();
    // The host is looked up through the controller because during construction pForm still sits in
    // this window.
    if (HatFktUebernahme() && ctrl && ctrl->aufpanel)
        if (auto* f = dynamic_cast<TqkForm*>(ctrl->aufpanel->Owner())) gefunden = f->GetSkalForm();
    if (!gefunden)
        if (auto* f = dynamic_cast<TqkForm*>(o)) gefunden = f->GetSkalForm();
    if (!gefunden && o)
        if (auto* f = dynamic_cast<TqkForm*>(o->Owner())) gefunden = f->GetSkalForm();
    // A visible window without such a form scales by itself. An unshown one goes on to the form
    // around pForm, then to the main form, and falls back on itself.
    if (gefunden || Visible()) return gefunden ? gefunden : this;
    if (TWinControl* host = pForm->Parent(); host && host != this)
        if (auto* f = dynamic_cast<TqkForm*>(host->Owner())) return f->GetSkalForm();
    if (TqkForm* h = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm())) return h;
    return this;
}

void TDatenListeForm::VisibleRand(bool b) {
    // The corner strips are children of the top and bottom strips and appear and vanish with them.
    for (TqkPaintPanel* p : {prando, prandu, prandl, prandr}) p->SetVisible(b);
}

void TDatenListeForm::SetThemaMusterID() {
    if (KV7Fkt(eKV7FktLayout)) pForm->SetThemaMusterID(Brow->brThemaMusterID, true);
}

void TDatenListeForm::getCBounds(TCBounds& bounds, bool& maximized) {
    bounds.left = Left();
    bounds.top = Top();
    bounds.width = Width();
    bounds.height = Height();
    maximized = WindowState() == wsMaximized;
}

void TDatenListeForm::SetCBounds(const TCBounds& bounds, bool maximized) {
    // In this mode state and bounds are both set. Otherwise a maximised window ignores the bounds
    // passed in.
    if (KV7Fkt(eKV7FktAllg)) {
        SetWindowState(maximized ? wsMaximized : wsNormal);
        if (oScreenSS) oScreenSS->SetCBounds(this, bounds, false);
        else SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    } else if (maximized) {
        SetWindowState(wsMaximized);
    } else {
        SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    }
}

// Runs a command between AusForm and InForm, so that the layout is restored whether the command
// returns or throws.
template <class F>
void TDatenListeForm::MitAusForm(F&& befehl) {
    LayoutObjekt().AusForm(this, Brow);
    // A copy of the shared pointer, not a reference to the member: the command may destroy the
    // window, and the flag must still be readable then. InForm is skipped in that case.
    const auto lebt = lebt_;
    auto zurueck = [&] {
        if (*lebt) LayoutObjekt().InForm(this, Brow);
    };
    try {
        befehl();
    } catch (...) {
        zurueck();
        throw;
    }
    zurueck();
}

void TDatenListeForm::btnNeuClick() {
    MitAusForm([this] { ctrl->Neu(); });
}
void TDatenListeForm::btnAendernClick() {
    MitAusForm([this] { ctrl->Aendern(); });
}
void TDatenListeForm::btnLoeschenClick() {
    MitAusForm([this] { ctrl->Loeschen(); });
}
void TDatenListeForm::btnSuchekv3Click() {
    MitAusForm([this] { ctrl->Suche(); });
}
void TDatenListeForm::MenuItemDruckClick() {
    MitAusForm([this] { ctrl->Drucken(); });
}

void TDatenListeForm::btnEndekv3Click() {
    // Without a valid record the click has no effect and the list stays open.
    if (!ModeUebernahme || !ctrl || !ctrl->Uebernahme()) return;
    Brow->SperreNachUebernahme();
    if (HatFktUebernahme()) {
        if (ctrl->BrowCtrl) Brow->speicher_in_registry();
        // Taken before the call because the host may free this window inside FktUebernahme. After
        // that no member may be touched, not even to set the modal result.
        const auto lebt = lebt_;
        FktUebernahme(this);
        if (!*lebt) return;
    }
    SetModalResult(mrOk);
}

void TDatenListeForm::btnabbruchkv4Click() {
    // Succeeds only while the content sits in a TqkPanel. In a window of its own the parent is the
    // form, and the code below ends that window.
    if (auto* host = dynamic_cast<TqkPanel*>(pForm->Parent())) {
        if (ctrl && ctrl->BrowCtrl) Brow->speicher_in_registry();
        host->AnimClose();
        return;
    }
    SetModalResult(mrCancel);
    // A modal result closes only a modal window; otherwise Close is needed.
    if (!IsModal()) Close();
}

void TDatenListeForm::BrowBrowDoppelKlick() {
    if (!ModeUebernahme) {
        if (ctrl) ctrl->Aendern();
        return;
    }
    if (!ctrl || !ctrl->Uebernahme()) return;
    Brow->SperreNachUebernahme();
    // The record is fixed now, but the closing is posted, so the list finishes handling its double
    // click before FktUebernahme can destroy it.
    PostMessage(Handle(), WM_CLOSENACHDOPPELKLICK, 0, 0);
}

// Enter in the list does what a double click does, but completes the take-over at once instead of
// posting a message.
void TDatenListeForm::BrowBrowEnter() {
    if (!ModeUebernahme) {
        if (ctrl) ctrl->Aendern();
        return;
    }
    if (!ctrl || !ctrl->Uebernahme()) return;
    Brow->SperreNachUebernahme();
    if (HatFktUebernahme()) {
        const auto lebt = lebt_;
        FktUebernahme(this);
        if (!*lebt) return;
    }
    SetModalResult(mrOk);
}

void TDatenListeForm::WMCloseNachDoppelklick() {
    // UebernahmeRefNr was already set by the double click, so the choice is not read again here.
    if (HatFktUebernahme()) {
        const auto lebt = lebt_;
        FktUebernahme(this);
        if (!*lebt) return;
    }
    SetModalResult(mrOk);
}

void TDatenListeForm::menuitemZusatzfunktion1Click() {
    if (!ctrl) return;
    // Connected before the function starts, since progress is reported while it runs. The handler
    // refers to this window, which must exist for as long as reports arrive.
    ctrl->OnFortschritt = [this](Integer m, Integer a, Integer g, bool& ab) { OnFortschritt(static_cast<Byte>(m), a, g, ab); };
    ctrl->ListeZusatzfunktion1();
}

void TDatenListeForm::menuitemZusatzfunktion2Click() {
    if (!ctrl) return;
    ctrl->OnFortschritt = [this](Integer m, Integer a, Integer g, bool& ab) { OnFortschritt(static_cast<Byte>(m), a, g, ab); };
    ctrl->ListeZusatzfunktion2();
}

void TDatenListeForm::OnFortschritt(Byte mode, Integer aktuell, Integer gesamt, bool& abbruchangefordert) {
    // Passes on the request made in FormCloseQuery. The caller's flag is only ever set here, not
    // cleared, so a request from elsewhere survives.
    if (Zusatzfunktionabbruchangefordert) abbruchangefordert = true;
    // Mode 0 opens the bar, 1 moves it, 2 reloads the list and hides the bar. With gesamt 200, a
    // report of mode 1 and aktuell 50 fills a quarter. Other modes change nothing.
    switch (mode) {
        case 0:
            ProgressBar->SetMin(0);
            ProgressBar->SetMax(gesamt);
            ProgressBar->SetPosition(0);
            ProgressBar->SetVisible(true);
            break;
        case 1:
            ProgressBar->SetPosition(aktuell);
            break;
        case 2:
            Brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
            ProgressBar->SetVisible(false);
            break;
        default:
            break;
    }
}

bool TDatenListeForm::FormCloseQuery() {
    if (ctrl && ctrl->InZusatzFunktion) {
        // The running function learns of this through its next progress report, as OnFortschritt
        // copies the flag into abbruchangefordert.
        Zusatzfunktionabbruchangefordert = true;
        return true;
    }
    if (ctrl) ctrl->EntfernePreloads();
    return true;
}

void TDatenListeForm::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    if (Key == VK_ESCAPE) {
        Key = 0;
        // Goes through the button so that an embedded list closes its host panel, which a modal
        // result would not do.
        if (ModeUebernahme) btnabbruchkv4->Click();
        else SetModalResult(mrCancel);
        return;
    }
    if (Key == VK_RETURN && ModeUebernahme) {
        // Return takes over only through a visible default button. Otherwise Key stays as it is
        // for the focused control; in neither case is it forwarded to the list below.
        if (btnEndekv4->Default() && btnEndekv4->Visible()) {
            Key = 0;
            btnEndekv4->Click();
        }
        return;
    }
    TWinControl* fokus = ActiveControl();
    // Keys typed in a control inside the list, such as its search field, are passed to the grid.
    // With the focus on Brow itself nothing is forwarded.
    if (fokus && fokus != Brow && Brow->ContainsControl(fokus)) Brow->BrowGridOnKeyDown(Sender, Key, Shift);
}

void TDatenListeForm::FormShow() {
    UnterdrueckeFlackern(false, false);
    TimerPreload->SetEnabled(true);
}

void TDatenListeForm::TimerPreloadTimer() {
    // The timer would repeat every 500 ms; switching it off first makes this a single run after
    // the window has been shown.
    TimerPreload->SetEnabled(false);
    if (ctrl) ctrl->StartePreloads();
}

void TDatenListeForm::RandMouseDown(Integer i, Integer X, Integer Y) {
    // The grip point is relative to the strip and kept per strip, as RandMouseMove compares
    // against it.
    pprand[i] = {X, Y};
    if (auto* host = dynamic_cast<TqkPanel*>(pForm->Parent())) {
        // The shadow is switched off while dragging, and its former state is kept for RandMouseUp.
        altshadow = host->Shadow();
        host->SetShadow(false);
    }
}

void TDatenListeForm::RandMouseUp() {
    if (auto* host = dynamic_cast<TqkPanel*>(pForm->Parent())) host->SetShadow(altshadow);
}

void TDatenListeForm::RandMouseMove(Integer i, TShiftState Shift, Integer X, Integer Y) {
    if (!(Shift & ssLeft)) return;
    TWinControl* host = pForm->Parent();
    // The strips act on a host panel only; a window of its own is sized by its frame.
    if (!host || host == this) return;
    // Top and bottom (2 and 6) ignore sideways movement, left and right (0 and 4) ignore vertical
    // movement; the corners use both.
    const bool mitX = i != 2 && i != 6, mitY = i != 0 && i != 4;
    // The strip travels with the edge it moves, so the difference is the step since the last move,
    // not the distance since the button was pressed.
    const Integer dx = mitX ? X - pprand[i].X : 0, dy = mitY ? Y - pprand[i].Y : 0;
    if (dx == 0 && dy == 0) return;
    const Integer L = host->Left(), T = host->Top(), W = host->Width(), H = host->Height();
    struct {
        Integer l, t, w, h;
    } n{L, T, W, H};
    // Left and top edges shift the origin and shrink the size by the same amount, which holds the
    // opposite edge still. Example for 0: L 100, W 500 and dx -20 give L 80, W 520, and the right
    // edge stays at 600.
    switch (i) {
        case 0: n = {L + dx, T, W - dx, H}; break;
        case 1: n = {L + dx, T + dy, W - dx, H - dy}; break;
        case 2: n = {L, T + dy, W, H - dy}; break;
        case 3: n = {L, T + dy, W + dx, H - dy}; break;
        case 4: n = {L, T, W + dx, H}; break;
        case 5: n = {L + dx, T, W - dx, H + dy}; break;
        case 6: n = {L, T, W, H + dy}; break;
        default: n = {L, T, W + dx, H + dy}; break;
    }
    try {
        host->SetBounds(n.l, n.t, n.w, n.h);
        // The unshown window follows because SpeicherePosition reads its bounds, not the host's.
        // Cases 0 to 3 give it the host's new bounds; the others apply the step to its own.
        if (i <= 3) SetBounds(n.l, n.t, n.w, n.h);
        else if (i == 4) SetBounds(Left(), Top(), Width() + dx, Height());
        else if (i == 5) SetBounds(Left() + dx, Top(), Width() - dx, Height() + dy);
        else if (i == 6) SetBounds(Left(), Top(), Width(), Height() + dy);
        else SetBounds(Left(), Top(), Width() + dx, Height() + dy);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenListeForm.RandMouseMove");
    }
    // Lets the list adapt to the new size, also when setting the bounds failed.
    Brow->Resize();
}
