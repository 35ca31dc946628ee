// The panel's life with its window: refresh, preload, open and close, resize, the frame built by
// the first Show, the pages and the side bar with its switches.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/webbrowser_rolle.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_virtbutton.h"

#include <cmath>

using namespace kv::detail::rechts;

void AddZuStackPanel(TRechtsCtrlBasis*, TStackPanel* panel, TControl* control);

namespace {

// Show returns before creating any control while this is false, so a missing oSetups counts as the
// feature being off. Methods that can run afterwards therefore test the frame pointers for null.
bool Feature() { return oSetups && oSetups->KV7Fkt(eKV7FktRechts); }
String JaNein(bool b) { return b ? u"ja" : u"nein"; }
bool UseThemes() { return LayoutObjekt().UseThemes(); }

// The owner frees the panel and the parent decides where it appears; the two often differ here,
// since most frame panels are owned by the form. Bevels, caption and style elements are switched
// off so that only the background colour shows. The parent is set before the alignment, so that
// the panel is aligned inside its final container.
TPanel* Plain(TComponent* owner, TWinControl* parent, TAlign align, bool parentColor = true) {
    auto* p = new TPanel(owner);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetStyleElements(0);
    p->SetShowCaption(false);
    p->SetDoubleBuffered(true);
    p->SetParentColor(parentColor);
    p->SetParent(parent);
    p->SetAlign(align);
    return p;
}

// Margins count only while AlignWithMargins is on. A call with four zeros keeps the control flush
// with its neighbours but lets later code change a single margin, as Show does with
// Form_SplitViewRechtsInnerHaupt in the wide view.
void Raender(TControl* c, Integer l, Integer t, Integer r, Integer b) {
    c->SetAlignWithMargins(true);
    c->Margins().SetBounds(l, t, r, b);
}

void Klassisch(TControl* c) {
    if (!UseThemes()) c->SetStyleName(u"KV7 Color Menue");
}

// Widens a control by one pixel and back, so that its contents realign.
void Wackeln(TControl* c) {
    // Null is accepted because Aktualisieren calls this even when Show returned early and no inner
    // panel was ever created.
    if (!c) return;
    c->SetWidth(c->Width() + 1);
    c->SetWidth(c->Width() - 1);
}

}  // namespace

// --- locking the inner panel

bool TRechtsCtrlBasis::LockInner(const String& text) {
    // Returns true only to the call that really took the lock. A nested caller gets false, and as
    // callers unlock only after a true result, the outermost holder keeps the lock until its own
    // work is done.
    if (panelrechtslocked) return false;
    panelrechtslocked = ScreenSS().Lockwindow(Form_SplitViewRechtsInner, text);
    return panelrechtslocked;
}

// Releases without checking who holds the lock, so it may be called only after LockInner returned
// true to the same caller.
void TRechtsCtrlBasis::UnlockInner(const String& text) {
    ScreenSS().Unlockwindow(Form_SplitViewRechtsInner, text);
    panelrechtslocked = false;
}

// --- refresh, preload, open and close


void TRechtsCtrlBasis::UebernehmeErstellt() {
    // Carries the Erstellt flags over from the previous array after the array has been reset and
    // filled again. Entries are paired by index alone, so this is used only where ArrGeaendert
    // reported no change. The shorter of the two arrays bounds the loop.
    for (size_t i = 0; i < arr.size() && i < altarr.size(); ++i) arr[i].Erstellt = altarr[i].Erstellt;
}

// Brings the panel up to date: saves the entered values if asked, has the owner form fill the
// array again, and then either rebuilds the controls or reuses them. With oeffnen false a closed
// panel stays closed, and erzwingen takes the rebuild path even for an unchanged array. Preload is
// the reduced variant for a panel that is not on screen.
void TRechtsCtrlBasis::Aktualisieren(bool speichern, bool oeffnen, bool erzwingen) {
    // inaufbau blocks re-entry: a refresh triggered from within a running build returns here
    // instead of resetting the array under it.
    if (gesperrt || inaufbau) return;
    Spur(u"RechtsCtrl.Aktualisieren (speichern:" + JaNein(speichern) + u")");
    inaufbau = true;
    // Tells whether this call owns the lock on the inner panel. Ende keeps a reference to it, so a
    // lock taken further down is known to the cleanup as well.
    bool gesperrtHier = false;
    auto zusatzFarbe = [this] {
        if (dynamic_cast<TButton*>(czusatz) && UseThemes()) AnpassungFarbeZusatz(czusatz);
    };
    // Runs on every way out, exceptions included. inaufbau is always cleared, because otherwise
    // each later refresh would return at once. The lock and the colour are handled here only if
    // the normal path did not get as far as setting fertig.
    struct Ende {
        TRechtsCtrlBasis* p;
        bool& lock;
        std::function<void()> farbe;
        bool fertig = false;
        ~Ende() {
            p->inaufbau = false;
            if (fertig) return;
            if (lock) p->UnlockInner(u"RechtsCtrl.Aktualisieren (Form_SplitViewRechtsInner)");
            farbe();
        }
    } ende{this, gesperrtHier, zusatzFarbe};
    // Preload returns immediately while inaufbau is set, so the flag has to be cleared before the
    // call. fertig then keeps Ende from colouring the extra button a second time.
    auto vorladen = [&] {
        inaufbau = false;
        Preload();
        zusatzFarbe();
        ende.fertig = true;
    };
    if (speichern) {
        if (Form_SplitViewRechts) {
            // With the split view closed and no wish to open it, nothing is read from the controls
            // or saved; the contents are only prepared for the next opening.
            if (!Form_SplitViewRechts->Opened() && !oeffnen) return vorladen();
            // The entered values are taken over before ResetArr and Clear run further down, and
            // the owner form is told to store them before it is asked to fill the array again.
            DatenAusForm();
            gesperrtHier = LockInner(u"RechtsCtrl.Aktualisieren 1 (Form_SplitViewRechtsInner)");
            if (ownerform) ownerform->DoFormSpeichereRechtsCtrl(true);
        } else if (!oeffnen) {
            // No frame exists yet, so there are no controls to read values from.
            return vorladen();
        }
    }
    if (erzwingen) AnpassungNachFarbwechsel();
    // The array is emptied and filled again by the owner form first, since ArrGeaendert has to
    // judge the current description and not the one from the last build.
    ResetArr(false);
    if (ownerform) ownerform->DoFormInitRechtsCtrl();
    bool geaendert = ArrGeaendert();
    if (geaendert || erzwingen)
        Clear();
    else
        UebernehmeErstellt();
    // A refresh that is not meant to open the panel may still have to draw: it does so if the
    // split view is open or the external form is showing. With oeffnen false and both closed, Show
    // only prepares the frame.
    bool zeigen = oeffnen;
    if (!oeffnen)
        zeigen = (Form_SplitViewRechts && Form_SplitViewRechts->Opened()) || (ExternForm && ExternForm->Showing());
    // Show creates the frame on first use, so it has to come before the lock, Aufbau, DatenInForm
    // and Layout, all of which work on the inner controls.
    Show(geaendert, zeigen);
    if (geaendert || erzwingen) {
        // On the very first opening the inner panel exists only since Show. The lock is therefore
        // taken here, unless the saving branch above already holds it.
        if (!gesperrtHier) gesperrtHier = LockInner(u"RechtsCtrl.Aktualisieren 2 (Form_SplitViewRechtsInner)");
        // The array is reset and filled once more now that the frame stands; Aufbau works on this
        // second filling, not on the one used for the comparison.
        ResetArr(false);
        if (ownerform) ownerform->DoFormInitRechtsCtrl();
        Aufbau(-1, nullptr, true);
        // Width mode and array are recorded directly after Aufbau, so that they describe the
        // controls just built.
        altminmax = MinMax();
        SichereArr();
        Spur(u"TRechtsCtrlBasis.Aktualisieren geaendert vor Layout");
        DatenInForm(nullptr);
        Layout(0, nullptr);
        Spur(u"TRechtsCtrlBasis.Aktualisieren geaendert nach Layout");
    } else {
        UebernehmeErstellt();
        if (!gesperrtHier) gesperrtHier = LockInner(u"RechtsCtrl.Aktualisieren 3 (Form_SplitViewRechtsInner)");
        DatenInForm(nullptr);
        Layout(0, nullptr);
        // The target of the back handler has to be 0 before the handler is called directly,
        // without a sender. Only the branch that reuses the controls does this.
        zieltagzurueck = 0;
        GruppenSchalterZurueckOnClick(nullptr);
    }
    // The realignment takes place while the lock is still held, so that the change of width is not
    // drawn.
    Wackeln(Form_SplitViewRechtsInner);
    if (gesperrtHier) {
        UnlockInner(u"RechtsCtrl.Aktualisieren (Form_SplitViewRechtsInner)");
        // Reset at once, so that Ende does not release the lock a second time if one of the
        // remaining steps throws.
        gesperrtHier = false;
    }
    Spur(u"RechtsCtrl.Aktualisieren nach Dateninform");
    zusatzFarbe();
    ende.fertig = true;
    Spur(u"RechtsCtrl.Aktualisieren out");
}

// Does the part of Aktualisieren that needs no visible panel: it compares the array, builds the
// frame and, after a change, the controls and their layout. It neither opens the panel nor calls
// DatenInForm. An opening that follows with an unchanged array can then reuse what was built here.
void TRechtsCtrlBasis::Preload() {
    if (gesperrt || inaufbau) return;
    Spur(u"RechtsCtrl.Preload in");
    inaufbau = true;
    // Holds a reference to inaufbau, so the flag is cleared even when the build throws; otherwise
    // both Preload and Aktualisieren would stay blocked.
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inaufbau};
    ResetArr(false);
    if (ownerform) ownerform->DoFormInitRechtsCtrl();
    bool geaendert = ArrGeaendert();
    if (geaendert)
        Clear();
    else
        UebernehmeErstellt();
    Show(geaendert, false);
    if (geaendert) {
        ResetArr(false);
        if (ownerform) ownerform->DoFormInitRechtsCtrl();
        Aufbau(-1, nullptr, true);
        altminmax = MinMax();
        SichereArr();
        Layout(0, nullptr);
    } else {
        UebernehmeErstellt();
    }
    Spur(u"RechtsCtrl.Preload out");
}

// The inner panel can be seen in three places: in the split view, in the external form or inside
// the main window. Any one of them counts as open. Without a split view the answer is false, since
// the frame has then not been built.
bool TRechtsCtrlBasis::IsOpen() {
    if (!Form_SplitViewRechts) return false;
    if (Form_SplitViewRechts->Opened()) return true;
    if (ExternForm && ExternForm->Showing()) return true;
    return Form_SplitViewRechtsInner && ProgrammFkt().SichtbarInHauptwin(Form_SplitViewRechtsInner);
}

// Works as a toggle: an open panel is closed and its values are saved, a closed one is refreshed
// with oeffnen set. Nothing is saved on opening, because Schliessen has already done that. The
// flag opening is true only while Aktualisieren runs and is reset even after an exception.
void TRechtsCtrlBasis::BtnRechtsEinAusClick(TObject*) {
    Spur(u"RechtsCtrl.BtnRechtsEinAusClick in");
    if (IsOpen()) {
        Schliessen(true);
        return;
    }
    opening = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{opening};
    Aktualisieren(false, true, false);
    Spur(u"RechtsCtrl.BtnRechtsEinAusClick out");
}

// Same toggle as the button, with an hourglass cursor around it. The current group is dropped
// first by setting aktGruppeID to 0. MinLayout is the inverse of mitlayout for the length of this
// call only; Ende puts it back to false and restores the default cursor.
void TRechtsCtrlBasis::ManuellEinAus(bool mitlayout) {
    if (Screen) Screen->SetCursor(crHourGlass);
    aktGruppeID = 0;
    MinLayout = !mitlayout;
    struct Ende {
        bool& b;
        ~Ende() {
            b = false;
            if (Screen) Screen->SetCursor(crDefault);
        }
    } ende{MinLayout};
    BtnRechtsEinAusClick(nullptr);
}

// Does nothing if the panel is not open, so in that case nothing is saved either. The values can
// still be read after hide, because hide only conceals the controls and does not free them.
void TRechtsCtrlBasis::Schliessen(bool mitspeichern) {
    Spur(u"RechtsCtrl.Schliessen in");
    if (IsOpen()) {
        hide();
        // Pending messages are handled before saving, so that the panel disappears from the screen
        // first. Other event handlers can run during this call.
        if (Application) Application->ProcessMessages();
        if (mitspeichern) {
            DatenAusForm();
            // The search text is dropped after the values have been read, and UpdateElement passes
            // the empty text on to its control.
            Suchfeld.clear();
            UpdateElement(&Suchfeld);
            if (ownerform) ownerform->DoFormSpeichereRechtsCtrl(true);
        }
    }
    Spur(u"RechtsCtrl.Schliessen out");
}

// Undoes whichever way the panel is being shown: it takes the inner panel back from the main
// window, closes the split view and ends the external form. The frame itself remains, so the next
// Show can use it again.
void TRechtsCtrlBasis::hide() {
    Spur(u"RechtsCtrl.hide in");
    if (!Form_SplitViewRechts) return;
    // The inner panel goes back into the split view before anything is closed. Then the main
    // window is given the control noted in AktControlInHauptwin, if that is a window control.
    if (Form_SplitViewRechtsInner && ProgrammFkt().SichtbarInHauptwin(Form_SplitViewRechtsInner)) {
        Form_SplitViewRechtsInner->SetParent(Form_SplitViewRechts);
        Form_SplitViewRechtsInner->SetAlign(alLeft);
        if (auto* w = dynamic_cast<TWinControl*>(AktControlInHauptwin))
            ProgrammFkt().SetSichtbarInHauptwin(w, true, true);
    }
    if (Form_SplitViewRechtsInner) Form_SplitViewRechtsInner->SetVisible(false);
    // Without animation the split view is closed when Close returns, so the strip below is placed
    // for the closed state.
    Form_SplitViewRechts->SetUseAnimation(false);
    Form_SplitViewRechts->Close();
    // Setting a modal result ends the modal loop of the external form and so closes it.
    if (ExternForm && ExternForm->Showing()) ExternForm->SetModalResult(mrOk);
    ZusatzSichtbar(true);
    if (Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->SetVisible(!BtnEinAusSichtbar_NichtErlaubt());
    if (ownerform) ResizePanelRechtsEinAus(ownerform->Width());
    Spur(u"RechtsCtrl.hide out");
}

// Places the strip with the open and close button at the right edge of the client area and matches
// its height to the menu bar of the main window. newwidth is taken as the outer width, so the
// frame is subtracted first: with newwidth and Width 1000 and ClientWidth 984, right is 984, and a
// strip of 120 starts at 864.
void TRechtsCtrlBasis::ResizePanelRechtsEinAus(Integer newwidth) {
    if (!ownerform) return;
    try {
        Integer right = newwidth - (ownerform->Width() - ownerform->ClientWidth());
        TStackPanel* s = Form_PanelRechtsEinAusStrip;
        if (!s) return;
        TRect bar;
        Integer barH = 0;
        // The menu bar height comes first; without a menu bar the title bar less 12 is used. A
        // title bar of 42 gives 30. If nothing above 0 results, the scaled height of 40 further
        // down applies.
        ProgrammFkt().GetHauptmenueBounds(bar);
        barH = bar.Height();
        if (barH == 0) {
            TRect titel;
            ProgrammFkt().GetHauptTitleBarBounds(titel);
            barH = titel.Height() > 0 ? titel.Height() - 12 : 0;
        }
        Integer w = s->Width(), h = s->Height();
        if (barH > 0) {
            TqkForm* skal = ownerform->GetSkalForm();
            auto* haupt = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm());
            // The bar was measured at the pixel density of the main form, while the strip belongs
            // to a form that may be scaled differently. A bar of 30 at 96 becomes 30 * 144 / 96 =
            // 45 on a form at 144. A missing scaling form counts as 96, and the lower limit of 1
            // prevents a division by zero.
            Integer ppiHaupt = haupt ? haupt->PixelsPerInch() : ownerform->PixelsPerInch();
            h = static_cast<Integer>(
                std::nearbyint(double(barH) * (skal ? skal->PixelsPerInch() : 96) / std::max<Integer>(ppiHaupt, 1)));
        } else {
            h = ownerform->Wert2ScreenX(40, eFontFaktorHeight);
        }
        if (Farbschema() == eFarbschemaKontrastKV7) --h;
        Integer left = right - w;
        // A form with a main menu among its components gets the strip placed at a scaled 20 from
        // the top instead of 1. The search stops at the first hit.
        bool menue = false;
        for (Integer i = 0; i < ownerform->ComponentCount() && !menue; ++i)
            menue = dynamic_cast<TMainMenu*>(ownerform->Components(i)) ||
                    dynamic_cast<TActionMainMenuBar*>(ownerform->Components(i));
        Integer top = ownerform->Wert2ScreenX(menue ? 20 : 1, eFontFaktorHeight);
        const bool warSichtbar = s->Visible();
        // Compared with the present bounds, so that a call which changes nothing does not lay out
        // the strip again.
        const bool geaendert = left != s->Left() || top != s->Top() || w != s->Width() || h != s->Height();
        if (geaendert) {
            // The strip is made visible while it gets its bounds and realigns, and the extra panel
            // is hidden meanwhile. Both visibilities are noted beforehand and restored afterwards,
            // so the caller sees only the new position.
            bool sv = s->Visible();
            bool zv = Form_PanelRechtsEinAusZusatz && Form_PanelRechtsEinAusZusatz->Visible();
            if (Form_PanelRechtsEinAusZusatz) Form_PanelRechtsEinAusZusatz->SetVisible(false);
            s->SetVisible(true);
            s->SetBounds(left, top, w, h);
            s->Realign();
            s->SetVisible(sv);
            if (Form_PanelRechtsEinAusZusatz) Form_PanelRechtsEinAusZusatz->SetVisible(zv);
            if (Form_ImgRechtsEinAusUG) AnpassungFarbeEinAus(nullptr);
        }
        // While the panel is sliding open, Show has hidden the strip and SplitViewRechtsOnOpened
        // will show it again, so its visibility is left alone. At other times the strip is hidden
        // only if the button is not allowed and the panel is closed; an open panel keeps it in
        // either case.
        if (!beimoeffnen) {
            bool zu = !Form_SplitViewRechts || !Form_SplitViewRechts->Opened();
            s->SetVisible(!(BtnEinAusSichtbar_NichtErlaubt() && zu));
        }
        // The top panel and the extra button follow the height of the strip, so that all three
        // form one row.
        if (Form_PanelRechtsTop) Form_PanelRechtsTop->SetHeight(s->Height());
        if (auto* b = dynamic_cast<TButton*>(czusatz)) b->SetHeight(s->Height());
        s->BringToFront();
        // The main window's title bar keeps its buttons clear of the strip.
        if ((geaendert || s->Visible() != warSichtbar) && ProgrammFkt().GetHauptSkalForm() == ownerform)
            ProgrammFkt().RepaintHauptTitleBarPanel(0);
    } catch (const Exception&) {
        Spur(u"RechtsCtrl.ResizePanelRechtsEinAus exception");
    }
}

// Fits strip, split view, side bar and header to a new window size. Setting sizes here can raise
// further resize events, so inresize stops the recursion. An unchanged size returns early unless
// erzwingen is set. mitwidth applies the full panel width even while the split view is closed.
void TRechtsCtrlBasis::Resize(Integer newwidth, Integer newheight, bool mitwidth, bool erzwingen) {
    if (!Form_SplitViewRechtsInner || inchangefontsize || inresize || !ownerform) return;
    if (!erzwingen && newwidth == altresizewidth && newheight == altresizeheight) return;
    inresize = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inresize};
    // Noted before the work starts, so that a repeated event with the same size is recognised by
    // the check above.
    altresizewidth = newwidth;
    altresizeheight = newheight;
    Spur(u"TRechtsCtrlBasis.Resize in (" + IntToStr(newwidth) + u"/" + IntToStr(newheight) + u")");
    Integer H = newheight - (ownerform->Height() - ownerform->ClientHeight());
    ResizePanelRechtsEinAus(newwidth);
    TStackPanel* s = Form_PanelRechtsEinAusStrip;
    if (TSplitView* sv = Form_SplitViewRechts) {
        if (s) H -= sv->Top();
        Integer T = s ? std::max<Integer>(s->Top(), 0) : 0;
        // An open panel is placed against the right edge of its parent. With W 400, a separator of
        // 2 and a parent 1200 wide, the inner panel gets 398 and the split view starts at 800.
        Integer W = GetBreiteRechts();
        if (mitwidth || sv->Opened()) {
            Form_SplitViewRechtsInner->SetWidth(W - (Form_SplitViewRechtsTrennlinie ? Form_SplitViewRechtsTrennlinie->Width() : 0));
            sv->SetOpenedWidth(W);
            Integer ow = sv->Parent() ? sv->Parent()->ClientWidth() : ownerform->ClientWidth();
            sv->SetBounds(ow - W, T, W, H);
        } else if (T != sv->Top() || H != sv->Height()) {
            // A closed split view keeps its left edge and its width; only top and height follow
            // the window.
            sv->SetBounds(sv->Left(), T, sv->Width(), H);
        }
    }
    if (Form_ImgRechtsEinAusUG && s) {
        // The button is at least a scaled 60 wide, or wider if the strip is tall: unscaled, a
        // strip height of 48 gives 20 + 48 = 68, while 30 stays at 60. The side bar takes the same
        // width, so that it lines up under the button.
        Integer w = std::max(ownerform->Wert2ScreenX(60, eFontFaktorWidth),
                             ownerform->Wert2ScreenX(20, eFontFaktorHeight) + s->Height());
        Form_ImgRechtsEinAusUG->SetWidth(w);
        if (Form_PanelBtnRechts) Form_PanelBtnRechts->SetWidth(w);
    }
    if (Form_PanelBtnRechts) Form_PanelBtnRechts->Margins().SetRight(0);
    if (Form_PanelRechtsEinstellungenHeader) {
        // The breadcrumb row needs 20 of its own, so the header grows from 25 to 45 while that row
        // is visible.
        bool brotkrumen = Form_PanelRechtsEinstellungenHeader_Punten && Form_PanelRechtsEinstellungenHeader_Punten->Visible();
        Form_PanelRechtsEinstellungenHeader->SetHeight(
            SkaliereWert(ownerform->Wert2ScreenX(brotkrumen ? 45 : 25, eFontFaktorHeight)));
        if (Form_PanelRechtsEinstellungenHeader_Punten)
            Form_PanelRechtsEinstellungenHeader_Punten->SetHeight(ownerform->Wert2ScreenX(20, eFontFaktorHeight));
        if (Form_PanelRechtsEinstellungenHeader_Poben) Form_PanelRechtsEinstellungenHeader_Poben->Realign();
    }
    for (TLabel* l : Form_PanelRechtsEinstellungenHeader_LBreadcrumb)
        if (l) l->Font().SetSize(SkaliereFont(0.9, l));
    if (auto* b = dynamic_cast<TButton*>(czusatz); b && s) b->SetHeight(s->Height());
    AnpassungBalkenButtons(nullptr);
    BerechneBreiteEinAus();
    Spur(u"TRechtsCtrlBasis.Resize out");
}

// --- the frame

void TRechtsCtrlBasis::Show(bool mitaufbau, bool zeichnen) {
    // Builds the frame on the first call, and on each call sets the switches, brings the inner
    // panel back into the split view and adopts the current width. Only zeichnen makes the panel
    // appear. Opening is finished later in SplitViewRechtsOnOpened, which shows the parts hidden
    // here.
    if (!Feature() || !ownerform) return;
    Spur(u"RechtsCtrl.Show in (mitaufbau:" + JaNein(mitaufbau) + u"/zeichnen:" + JaNein(zeichnen) + u")");
    // Static, because the local struct Ende below uses it and a local class cannot reach the
    // automatic variables of its function.
    static const String kLock = u"RechtsCtrl.Show (ownerform)";
    bool istHaupt = ProgrammFkt().GetHauptSkalForm() == ownerform;
    bool gesperrtHier = false;
    // The main window and other forms are locked through different calls, so istHaupt has to
    // select the same kind again when the lock is released.
    auto sperre = [&] {
        gesperrtHier = istHaupt ? ScreenSS().LockHauptWin(kLock) : ScreenSS().LockForm(ownerform->Handle(), kLock);
    };
    struct Ende {
        bool& lock;
        bool haupt;
        ~Ende() {
            if (!lock) return;
            // The main window has its own unlock call; for another form the lock ends by calling
            // LockForm with the handle 0.
            if (haupt)
                ScreenSS().UnlockHauptwin(kLock);
            else
                ScreenSS().LockForm(0, kLock);
        }
    } ende{gesperrtHier, istHaupt};
    TqkForm* f = ownerform;
    auto wx = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorWidth); };
    auto hx = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorHeight); };
    // A missing split view marks the first call. Everything in this block is created once and
    // kept; later calls only adjust it.
    if (!Form_SplitViewRechts) {
        sperre();
        TSplitView* sv = nullptr;
        // An existing split view is preferred: first the one of the main window, then the one
        // supplied by the services for a form that FormIstLE accepts. The service entries may be
        // unset and are tested before use. Only if neither yields one is a new split view created
        // on the form.
        if (istHaupt) sv = ProgrammFkt().GetHauptSplitviewRechts();
        if (!sv && RechtsDienste().FormIstLE && RechtsDienste().FormIstLE(f) && RechtsDienste().GetSplitviewRechts)
            sv = RechtsDienste().GetSplitviewRechts(f);
        if (!sv) {
            sv = new TSplitView(f);
            sv->SetParent(f);
        }
        // Assigned before the contents are built, because the Erneuere methods called further down
        // take a missing split view as the sign to free their panels instead of creating them.
        Form_SplitViewRechts = sv;
        sv->SetVisible(false);
        sv->Close();
        sv->SetParentColor(false);
        sv->SetDoubleBuffered(true);
        sv->SetPlacement(svpRight);
        sv->SetCloseStyle(svcCollapse);
        // In overlay mode the split view lies over the form's other controls and does not push
        // them aside when it opens.
        sv->SetDisplayMode(svmOverlay);
        sv->SetUseAnimation(false);
        sv->SetAnimationDelay(1);
        // Only a starting value; it is replaced by a step derived from the form width before each
        // opening.
        sv->SetAnimationStep(100);
        sv->OnOpened = [this](TObject* o) { SplitViewRechtsOnOpened(o); };

        auto* inner = Plain(f, sv, alLeft, false);
        Form_SplitViewRechtsInner = inner;
        inner->SetVisible(false);
        Raender(inner, 0, 0, 0, 0);
        Form_SplitViewRechtsTrennlinie = new TShape(f);
        Form_SplitViewRechtsTrennlinie->SetParent(sv);
        Form_SplitViewRechtsTrennlinie->SetAlign(alLeft);
        Form_SplitViewRechtsTrennlinie->SetWidth(2);
        Form_SplitViewRechtsInnerHaupt = Plain(f, inner, alClient);
        Raender(Form_SplitViewRechtsInnerHaupt, 0, 0, 0, 0);
        Form_PanelRechtsTop = Plain(f, inner, alTop, false);
        Form_PanelRechtsTop->SetStyleName(u"Windows");
        Raender(Form_PanelRechtsTop, 0, 0, 0, 0);
        Form_PanelRechtsTopInner = Plain(f, Form_PanelRechtsTop, alClient);
        Form_PanelRechtsTopInner->SetParentFont(true);
        Form_PanelRechtsTopInner->SetStyleName(u"Windows");
        Raender(Form_PanelRechtsTopInner, 0, 0, 0, 0);
        Form_PanelRechtsSuchergebnis = Plain(f, Form_SplitViewRechtsInnerHaupt, alTop, false);
        Form_PanelRechtsSuchergebnis->SetAutoSize(true);
        Form_PanelRechtsSuchergebnis->SetHeight(0);
        Raender(Form_PanelRechtsSuchergebnis, 0, 0, 0, 0);
        Form_PanelBtnRechts = Plain(f, inner, alRight);
        Raender(Form_PanelBtnRechts, 0, 0, 0, 0);
        Form_PanelBtnRechts->OnResize = [this](TObject* o) { AnpassungBalkenButtons(o); };
        // Creates one of the two stacks in the side bar: the upper one holds the page buttons, the
        // lower one the button for recent settings and the switches. AutoSize lets each stack grow
        // with its contents.
        auto stapel = [&](TAlign a) {
            auto* st = new TStackPanel(f);
            st->SetOrientation(sporVertical);
            st->SetBevelInner(bvNone);
            st->SetBevelOuter(bvNone);
            st->SetStyleElements(0);
            st->SetParentColor(true);
            st->SetParent(Form_PanelBtnRechts);
            st->SetAlign(a);
            st->SetAutoSize(true);
            return st;
        };
        Form_PanelBtnRechtsOben = stapel(alTop);
        Form_PanelBtnRechtsUnten = stapel(alBottom);
        Form_PanelRechtsEinstellungen = Plain(f, Form_SplitViewRechtsInnerHaupt, alClient);
        Raender(Form_PanelRechtsEinstellungen, wx(10), hx(10), wx(10), hx(10));
        Form_PanelRechtsEinstellungenOben = Plain(f, Form_PanelRechtsEinstellungen, alTop);
        Form_PanelRechtsEinstellungenOben->SetAutoSize(true);
        Form_PanelRechtsEinstellungenMitte = Plain(f, Form_PanelRechtsEinstellungen, alClient);
        Form_PanelRechtsEinstellungenUnten = Plain(f, Form_PanelRechtsEinstellungen, alBottom);
        Form_PanelRechtsEinstellungenUnten->SetAutoSize(true);
        Form_PanelRechtsEinstellungenUntenTrennlinie = new TShape(f);
        Form_PanelRechtsEinstellungenUntenTrennlinie->SetParent(Form_PanelRechtsEinstellungenUnten);
        Form_PanelRechtsEinstellungenUntenTrennlinie->SetAlign(alTop);
        Form_PanelRechtsEinstellungenUntenTrennlinie->SetHeight(1);
        Form_PanelRechtsEinstellungenUntenTrennlinie->SetVisible(false);
        // There is one button panel for all three pages. It starts on the settings page, and
        // ZeigeSeite moves it into the lower area of the page being shown.
        Form_PanelBtnUnten = Plain(f, Form_PanelRechtsEinstellungenUnten, alTop);
        Form_PanelBtnUnten->SetTop(0);
        Form_PanelBtnUnten->SetAutoSize(true);
        Raender(Form_PanelBtnUnten, wx(16), 0, wx(16), 0);
        Form_PanelBtnUnten->SetVisible(false);
        Form_PanelBtnUntenInner = Plain(f, Form_PanelBtnUnten, alNone);
        Form_PanelBtnUntenInner->SetParentFont(true);
        Form_PanelBtnUntenInner->SetAutoSize(true);
        // The sequence decides the order in which elements enter the stacks: 1 to 3 are the page
        // buttons, 6 is the button for recent settings, 4 creates both switch blocks and 5 the
        // search field. Number 6 therefore enters the lower stack ahead of the switches.
        for (Byte nr : {1, 2, 3, 6, 4, 5}) BaueBalkenElement(nr);
        ErneuereEinstellungenInner();
        ErneuereSuchergebnisInner();
        Form_PanelRechtsHilfe = Plain(f, Form_SplitViewRechtsInnerHaupt, alClient);
        Form_PanelRechtsHilfe->SetVisible(false);
        Raender(Form_PanelRechtsHilfe, wx(10), hx(10), wx(10), hx(10));
        Form_PanelRechtsHilfeOben = Plain(f, Form_PanelRechtsHilfe, alTop);
        Form_PanelRechtsHilfeOben->SetAutoSize(true);
        {
            // The result may be null, so each use of the browser is guarded, here as well as in
            // ZeigeSeite.
            Form_qkwebbrowRechtsHilfe = Webbrowser().ErstelleWebbrow(inner, Form_PanelRechtsHilfe);
            if (Form_qkwebbrowRechtsHilfe) {
                Form_qkwebbrowRechtsHilfe->Control()->SetAlign(alClient);
                Form_qkwebbrowRechtsHilfe->SetShowButtons(true);
                Form_qkwebbrowRechtsHilfe->SetShowTitel(false);
            }
        }
        Form_PanelRechtsHilfeUnten = Plain(f, Form_PanelRechtsHilfe, alBottom);
        Form_PanelRechtsHilfeUnten->SetAutoSize(true);
        ErneuereHilfeInner();
        Form_PanelRechtsInfos = Plain(f, Form_SplitViewRechtsInnerHaupt, alClient);
        Form_PanelRechtsInfos->SetVisible(false);
        Raender(Form_PanelRechtsInfos, wx(10), hx(10), wx(10), hx(10));
        Form_PanelRechtsInfosOben = Plain(f, Form_PanelRechtsInfos, alTop);
        Form_PanelRechtsInfosOben->SetAutoSize(true);
        {
            Form_qkWebbrowRechtsInfos = Webbrowser().ErstelleWebbrow(inner, Form_PanelRechtsInfos);
            if (Form_qkWebbrowRechtsInfos) {
                Form_qkWebbrowRechtsInfos->Control()->SetAlign(alClient);
                Form_qkWebbrowRechtsInfos->SetShowButtons(false);
                Form_qkWebbrowRechtsInfos->SetShowTitel(false);
            }
        }
        Form_PanelRechtsInfosUnten = Plain(f, Form_PanelRechtsInfos, alBottom);
        Form_PanelRechtsInfosUnten->SetAutoSize(true);
        Form_ButtonRechtsInfosGross = new TButton(Form_PanelRechtsInfosUnten);
        Form_ButtonRechtsInfosGross->SetParent(Form_PanelRechtsInfosUnten);
        Form_ButtonRechtsInfosGross->SetAlign(alClient);
        Raender(Form_ButtonRechtsInfosGross, 50, 20, 50, 20);
        Form_ButtonRechtsInfosGross->SetCaption(Uebersetze(u"Info in großem Browser anzeigen"));
        Form_ButtonRechtsInfosGross->OnClick = [this](TObject* o) { InfoGrossClick(o); };
        // Stays hidden until ZeigeSeite opens the info page for the first time and finds an
        // address in Infodatei.
        Form_ButtonRechtsInfosGross->SetVisible(false);
        ErneuereInfosInner();
        if (zeichnen) BtnRechtsEinstellungenClick(nullptr);
        AnpassungNachFarbwechsel();
    }
    // Setting the state of a toggle switch also raises its OnClick. While this flag is set,
    // ExpertenmodusSchalterOnClick does not reopen the panel, which would otherwise happen in the
    // middle of Show.
    Aktualisierengesperrt = true;
    if (tcExpertenmodus) {
        if (Expertenmodusvisible) {
            tcExpertenmodus->SetState(Expertenmodus() ? tssOn : tssOff);
            if (tpBalken[1]) {
                tpBalken[1]->SetVisible(true);
                // Among controls with the same alignment the position decides the order, so 0
                // moves the expert block to the front and 1000 the block for the view to the end.
                tpBalken[1]->SetTop(0);
            }
            if (tpBalken[2]) tpBalken[2]->SetTop(1000);
        } else {
            // The switch goes to off, but the stored setting survives, because the click handler
            // writes it only while Expertenmodusvisible is true.
            tcExpertenmodus->SetState(tssOff);
            if (tpBalken[1]) tpBalken[1]->SetVisible(false);
        }
        UpdateSchalterSelten();
    }
    if (tcMinMax) {
        // Without settings the narrow view applies. Values other than 0 and 1 leave the switch as
        // it is.
        Byte mm = oSetups ? oSetups->getWeitere()->Rechts_MinMax : 0;
        if (mm == 0) tcMinMax->SetState(tssOff);
        if (mm == 1) tcMinMax->SetState(tssOn);
        UpdateSchalterBreit();
    }
    Aktualisierengesperrt = false;
    // The first call already took the lock before building the frame, so it is not taken twice.
    if (!gesperrtHier) sperre();
    TWinControl* inner = Form_SplitViewRechtsInner;
    if (ProgrammFkt().SichtbarInHauptwin(inner)) {
        inner->SetParent(Form_SplitViewRechts);
        inner->SetAlign(alLeft);
    }
    // Covers a panel that is still hosted somewhere other than the split view or the main window.
    // The large Left value puts it to the right of the separator, which shares its left alignment.
    if (inner->Parent() != Form_SplitViewRechts) {
        inner->SetParent(Form_SplitViewRechts);
        inner->SetAlign(alLeft);
        inner->SetLeft(1000);
    }
    Integer w = GetBreiteRechts();
    TSplitView* sv = Form_SplitViewRechts;
    // Width and arrangement are changed only while the split view is closed; an open panel keeps
    // the form it was opened with.
    if (!sv->Opened()) {
        // The opening takes about twelve steps whatever the form width: 1200 gives steps of 100.
        // Below a width of 12 the division yields 0, and the lower limit of 1 keeps the animation
        // moving.
        sv->SetAnimationStep(std::max<Integer>(f->ClientWidth() / 12, 1));
        // In the wide view the upper controls move into the main area as a header of their own
        // with wider margins; in the narrow view they sit in the top panel. Both branches set
        // parent, alignment and margins, since the previous opening may have used the other view.
        if (MinMax() == 1) {
            Form_PanelRechtsTopInner->SetParent(Form_SplitViewRechtsInnerHaupt);
            Form_PanelRechtsTopInner->SetAlign(alTop);
            Form_PanelRechtsTopInner->SetHeight(hx(60));
            Raender(Form_PanelRechtsTopInner, 0, 0, wx(60), 0);
            Form_PanelRechtsTopInner->SetParentColor(true);
            Form_SplitViewRechtsInnerHaupt->Margins().SetLeft(wx(30));
            Form_SplitViewRechtsInnerHaupt->Margins().SetRight(wx(20));
        } else {
            Form_PanelRechtsTopInner->SetParent(Form_PanelRechtsTop);
            Form_PanelRechtsTopInner->SetAlign(alClient);
            Raender(Form_PanelRechtsTopInner, 0, 0, 0, 0);
            Form_SplitViewRechtsInnerHaupt->Margins().SetLeft(0);
            Form_SplitViewRechtsInnerHaupt->Margins().SetRight(0);
        }
        Form_SplitViewRechtsInner->SetWidth(w - Form_SplitViewRechtsTrennlinie->Width());
        sv->SetOpenedWidth(w);
    }
    if (zeichnen) {
        Spur(u"RechtsCtrl.show setvisible");
        AnpassungFarbNr();
        Form_SplitViewRechtsInner->SetVisible(true);
        // Left 0 keeps the separator ahead of the inner panel, which is aligned to the left as
        // well.
        Form_SplitViewRechtsTrennlinie->SetLeft(0);
        if (!sv->Opened()) {
            TWinControl* besitzer = sv->Parent() ? sv->Parent() : f;
            // The opening starts at the right edge of the parent, and a split view that was hidden
            // also starts with width 0, so that it does not flash up at its former width before
            // the animation.
            sv->SetLeft(besitzer->ClientWidth());
            if (!sv->Visible()) {
                sv->SetWidth(0);
                sv->SetOpenedWidth(w);
                sv->SetVisible(true);
            }
            sv->SetUseAnimation(true);
            // These parts are hidden during the animation, so that they need not be arranged at
            // every step. SplitViewRechtsOnOpened shows them again.
            Form_PanelRechtsTopInner->SetVisible(false);
            Form_PanelBtnUntenInner->SetVisible(false);
            if (Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->SetVisible(false);
            Form_PanelBtnRechts->SetVisible(false);
            // Must be set before Open, because SplitViewRechtsOnOpened clears it. Set afterwards,
            // it could remain true if the event comes during Open, and the strip would no longer
            // be shown or hidden on resizing.
            beimoeffnen = true;
            sv->Open();
            Form_SplitViewRechtsTrennlinie->SetLeft(0);
        }
        ZusatzSichtbar(false);
    }
    Spur(u"RechtsCtrl.show out");
}

// Completes the opening begun in Show. The resize is forced, since the window size is usually
// unchanged and would be skipped. Then the hidden parts return, and Layout runs once they are
// visible. beimoeffnen is cleared last, so that the resize here leaves the visibility of the strip
// to this method.
void TRechtsCtrlBasis::SplitViewRechtsOnOpened(TObject*) {
    if (ownerform) Resize(ownerform->ClientWidth(), ownerform->ClientHeight(), false, true);
    if (Form_PanelRechtsTopInner) Form_PanelRechtsTopInner->SetVisible(true);
    if (Form_PanelBtnUntenInner) Form_PanelBtnUntenInner->SetVisible(true);
    if (Form_PanelBtnRechts) Form_PanelBtnRechts->SetVisible(true);
    if (Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->SetVisible(true);
    if (Form_SplitViewRechts) Form_SplitViewRechts->BringToFront();
    if (Form_PanelRechtsEinAusStrip) Form_PanelRechtsEinAusStrip->BringToFront();
    if (Form_ImgRechtsEinAusUG) AnpassungFarbeEinAus(nullptr);
    AnpassungFarbeTop();
    Layout(0, nullptr);
    beimoeffnen = false;
}

// --- inner panels of the areas

namespace {

// Creates the replaceable layer inside a fixed frame panel. The Erneuere methods discard and
// recreate these layers while the frame around them stays.
TPanel* InnerPanel(TComponent* owner, TWinControl* parent) {
    auto* p = new TPanel(owner);
    p->SetStyleElements(0);
    p->SetParentColor(true);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetShowCaption(false);
    p->SetDoubleBuffered(true);
    p->SetParent(parent);
    p->SetAlign(alTop);
    return p;
}

// Takes the pointer by reference and sets it to null after deleting, so a second call does
// nothing. The control is detached first, so that its parent no longer arranges or paints it while
// it is being destroyed. Child controls are destroyed along with it.
template <class T>
void Weg(T*& p) {
    if (!p) return;
    p->SetParent(nullptr);
    delete p;
    p = nullptr;
}

}  // namespace

// Replaces the layer for the search results by an empty one of height 0, which grows through
// AutoSize. Without a split view the old layer is only freed.
void TRechtsCtrlBasis::ErneuereSuchergebnisInner() {
    if (!Form_SplitViewRechts) return FreiAlle(Form_PanelRechtsSuchergebnisInner);
    // Weg clears just this local copy; the member itself is overwritten with the new panel at the
    // end.
    auto* alt = Form_PanelRechtsSuchergebnisInner;
    Weg(alt);
    auto* p = InnerPanel(ownerform, Form_PanelRechtsSuchergebnis);
    p->SetAutoSize(true);
    p->SetHeight(0);
    Raender(p, 0, 0, 0, 0);
    p->SetStyleName(u"Windows");
    Form_PanelRechtsSuchergebnisInner = p;
}

// Discards the contents of the settings page and builds header, scroll box and lower area anew,
// empty and in their initial state. The frame panels around them stay. Callers have to fill the
// page again afterwards.
void TRechtsCtrlBasis::ErneuereEinstellungenInner() {
    if (!Form_SplitViewRechts) {
        FreiAlle(Form_PanelRechtsEinstellungenObenInner);
        FreiAlle(Form_ScrollboxRechtsEinstellungenBox);
        FreiAlle(Form_PanelRechtsEinstellungenUntenInner);
        return;
    }
    TqkForm* f = ownerform;
    auto wx = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorWidth); };
    auto hx = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorHeight); };
    // The loop goes over the addresses of the members, so that Weg sets the members themselves to
    // null. The scroll box is deleted before the panel that contains it; the other way round, the
    // panel would destroy it too and leave a dangling pointer.
    for (TWinControl** alt : {&Form_PanelRechtsEinstellungenObenInner, &Form_ScrollboxRechtsEinstellungenBox,
                              &Form_PanelRechtsEinstellungenUntenInner})
        Weg(*alt);
    Weg(Form_PanelRechtsEinstellungenMitteInner);
    // The old labels were children of the header that has just been deleted, so their pointers
    // must not be used any more.
    Form_PanelRechtsEinstellungenHeader_LBreadcrumb.fill(nullptr);

    auto* oben = InnerPanel(f, Form_PanelRechtsEinstellungenOben);
    oben->SetAutoSize(true);
    Raender(oben, 5, 5, 5, 5);
    oben->SetParentFont(true);
    Form_PanelRechtsEinstellungenObenInner = oben;
    TNotifyEvent zurueck = [this](TObject* o) { GruppenSchalterZurueckOnClick(o); };
    Form_PanelRechtsEinstellungenHeader = InnerPanel(f, oben);
    Form_PanelRechtsEinstellungenHeader->SetHeight(SkaliereWert(hx(40)));
    // The header panel and the arrow button share one handler, so a click on either of them leads
    // back.
    Form_PanelRechtsEinstellungenHeader->OnClick = zurueck;
    Form_PanelRechtsEinstellungenHeader_Prechts = InnerPanel(f, Form_PanelRechtsEinstellungenHeader);
    Form_PanelRechtsEinstellungenHeader_Prechts->SetAlign(alClient);
    // Header texts and breadcrumb row start hidden. Resize reads the visibility of the row to
    // choose the header height.
    Form_PanelRechtsEinstellungenHeader_Prechts->SetVisible(false);
    Form_PanelRechtsEinstellungenHeader_Prechts->SetParentFont(true);
    Form_PanelRechtsEinstellungenHeader_Poben = InnerPanel(f, Form_PanelRechtsEinstellungenHeader_Prechts);
    Form_PanelRechtsEinstellungenHeader_Poben->SetAlign(alClient);
    Form_PanelRechtsEinstellungenHeader_Poben->SetVisible(false);
    Form_PanelRechtsEinstellungenHeader_Punten = InnerPanel(f, Form_PanelRechtsEinstellungenHeader_Prechts);
    Form_PanelRechtsEinstellungenHeader_Punten->SetAlign(alBottom);
    Form_PanelRechtsEinstellungenHeader_Punten->SetVisible(false);
    Form_PanelRechtsEinstellungenHeader_Punten->SetHeight(hx(20));
    auto* vb = new TqkVirtButton(f);
    vb->SetParent(Form_PanelRechtsEinstellungenHeader);
    // The second argument is a scale factor relative to a size of 10: if 10 becomes 15 after
    // scaling, the arrow is drawn at 1.5.
    vb->SetImageName(u"Pfeile\\pfeil_nav_links_dgrau", SkaliereWert(wx(10)) / 10.0);
    vb->SetOnClick(zurueck);
    vb->SetAlign(alLeft);
    vb->SetParentFont(true);
    vb->SetWidth(SkaliereWert(wx(12)));
    vb->SetAlignWithMargins(true);
    vb->Margins().SetBounds(0, 0, SkaliereWert(wx(10)), 0);
    Form_PanelRechtsEinstellungenHeader_VirtButton = vb;
    auto* l0 = new TLabel(f);
    l0->SetParent(Form_PanelRechtsEinstellungenHeader_Poben);
    l0->SetAlign(alClient);
    l0->SetWordWrap(true);
    l0->SetTransparent(true);
    l0->SetLayout(tlCenter);
    l0->SetCursor(crHandPoint);
    l0->SetParentFont(true);
    Form_PanelRechtsEinstellungenHeader_L0 = l0;
    for (size_t i = 0; i < Form_PanelRechtsEinstellungenHeader_LBreadcrumb.size(); ++i) {
        auto* l = new TLabel(f);
        l->SetParent(Form_PanelRechtsEinstellungenHeader_Punten);
        l->SetAlign(alLeft);
        l->SetWordWrap(false);
        l->SetTransparent(true);
        l->SetLayout(tlBottom);
        l->SetAutoSize(true);
        l->SetAlignWithMargins(false);
        // The labels do not inherit the font, because name and size are set here and Resize later
        // changes the size. The first label is bold.
        l->SetParentFont(false);
        if (oSetups) l->Font().SetName(oSetups->GetFontName());
        l->Font().SetSize(f->RemFontX(1, nullptr));
        if (i == 0) l->Font().SetStyle(fsBold);
        Form_PanelRechtsEinstellungenHeader_LBreadcrumb[i] = l;
    }

    auto* mitte = InnerPanel(f, Form_PanelRechtsEinstellungenMitte);
    mitte->SetAlign(alClient);
    Raender(mitte, wx(5), hx(5), wx(5), hx(5));
    Form_PanelRechtsEinstellungenMitteInner = mitte;
    auto* box = new TScrollBox(f);
    box->SetParent(mitte);
    box->SetAlign(alClient);
    box->SetBorderStyle(bsNone);
    box->SetDoubleBuffered(true);
    if (UseThemes())
        box->SetStyleName(String());
    else
        box->SetStyleName(u"KV7 Color Menue");
    Form_ScrollboxRechtsEinstellungenBox = box;

    auto* unten = InnerPanel(f, Form_PanelRechtsEinstellungenUnten);
    unten->SetAutoSize(true);
    unten->SetTop(10);
    Raender(unten, wx(5), hx(5), wx(5), hx(5));
    Form_PanelRechtsEinstellungenUntenInner = unten;
    // Both hidden labels are owned by the new lower panel and are freed with it, so the pointers
    // have to be set again at each renewal.
    dummyLabelEl = new TLabel(unten);
    dummyLabelEl->SetParent(unten);
    dummyLabelEl->SetVisible(false);
    dummyLabelEl->SetCaption(u"X");
    dummyLabelZH = new TLabel(unten);
    dummyLabelZH->SetParent(unten);
    dummyLabelZH->SetVisible(false);
    dummyLabelZH->SetCaption(u"X");
    dummyLabelZH->SetAutoSize(true);
}

// Renews only the layers above and below the help browser. The browser sits directly on the page
// and keeps its loaded document. Without a split view both layers are freed and none is created.
void TRechtsCtrlBasis::ErneuereHilfeInner() {
    if (!Form_SplitViewRechts) {
        FreiAlle(Form_PanelRechtsHilfeObenInner);
        FreiAlle(Form_PanelRechtsHilfeUntenInner);
        return;
    }
    Weg(Form_PanelRechtsHilfeObenInner);
    Weg(Form_PanelRechtsHilfeUntenInner);
    auto* o = InnerPanel(ownerform, Form_PanelRechtsHilfeOben);
    Raender(o, 5, 5, 5, 5);
    Form_PanelRechtsHilfeObenInner = o;
    auto* u = InnerPanel(ownerform, Form_PanelRechtsHilfeUnten);
    u->SetAutoSize(true);
    Raender(u, 5, 5, 5, 5);
    Form_PanelRechtsHilfeUntenInner = u;
}

// Follows the same pattern as the help page. Form_ButtonRechtsInfosGross hangs on the fixed lower
// panel, not on the layer replaced here, and so survives the renewal.
void TRechtsCtrlBasis::ErneuereInfosInner() {
    if (!Form_SplitViewRechts) {
        FreiAlle(Form_PanelRechtsInfosObenInner);
        FreiAlle(Form_PanelRechtsInfosUntenInner);
        return;
    }
    Weg(Form_PanelRechtsInfosObenInner);
    Weg(Form_PanelRechtsInfosUntenInner);
    auto* o = InnerPanel(ownerform, Form_PanelRechtsInfosOben);
    o->SetAutoSize(true);
    Raender(o, 5, 5, 5, 5);
    Form_PanelRechtsInfosObenInner = o;
    auto* u = InnerPanel(ownerform, Form_PanelRechtsInfosUnten);
    u->SetAutoSize(true);
    Raender(u, 5, 5, 5, 5);
    Form_PanelRechtsInfosUntenInner = u;
}

// --- pages

void TRechtsCtrlBasis::BtnRechtsEinstellungenClick(TObject*) { ZeigeSeite(0); }
void TRechtsCtrlBasis::BtnRechtsInfosClick(TObject*) { ZeigeSeite(1); }
void TRechtsCtrlBasis::BtnRechtsHilfeClick(TObject*) { ZeigeSeite(2); }

namespace {

// Tells the loaded page which colour scheme is in use and respects a query already present: in the
// night scheme seite.htm becomes seite.htm?layout=N, and seite.htm?id=5 becomes
// seite.htm?id=5&layout=N. With other schemes the address stays unchanged.
String MitLayout(String adresse) {
    const char16_t* p = nullptr;
    switch (Farbschema()) {
        case eFarbschemaBuntKV7: p = u"B"; break;
        case eFarbschemaNachtKV7: p = u"N"; break;
        case eFarbschemaKontrastKV7: p = u"K"; break;
        default: return adresse;
    }
    return adresse + (adresse.find(u'?') != String::npos ? u"&layout=" : u"?layout=") + p;
}

}  // namespace

// Switches between the pages 0 for settings, 1 for information and 2 for help. The number is the
// index into both arrays below, so a value outside 0 to 2 is not allowed. Without a frame the call
// has no effect.
void TRechtsCtrlBasis::ZeigeSeite(int seite) {
    if (!Form_SplitViewRechts) return;
    static const String kText = u"TRechtsCtrlBasis.BtnRechtsEinstellungenClick (Form_SplitViewRechtsInner)";
    if (seite == 0) Spur(u"TRechtsCtrlBasis.BtnRechtsEinstellungenClick in");
    bool gesperrtHier = LockInner(seite == 0 ? kText : String());
    struct Ende {
        TRechtsCtrlBasis* p;
        bool lock;
        ~Ende() {
            if (lock) p->UnlockInner(String());
        }
    } ende{this, gesperrtHier};
    TPanel* seiten[3] = {Form_PanelRechtsEinstellungen, Form_PanelRechtsInfos, Form_PanelRechtsHilfe};
    TPanel* unten[3] = {Form_PanelRechtsEinstellungenUnten, Form_PanelRechtsInfosUnten, Form_PanelRechtsHilfeUnten};
    if (Form_PanelBtnUnten) {
        // The shared button panel moves to the page being shown. On the help page it goes to the
        // top of the lower area, on the others to the end.
        Form_PanelBtnUnten->SetParent(unten[seite]);
        Form_PanelBtnUnten->SetTop(seite == 2 ? 0 : 10000);
    }
    // The new page is shown before the others are hidden, so that the main area is at no time
    // empty.
    seiten[seite]->SetVisible(true);
    Wackeln(Form_SplitViewRechtsInner);
    for (int i = 0; i < 3; ++i)
        if (i != seite) seiten[i]->SetVisible(false);
    // The buttons are numbered from 1 and the pages from 0, hence the offset. Taking the state
    // from the visible page keeps the buttons right even when the page is changed by code rather
    // than by a click.
    for (int i = 0; i < 3; ++i)
        if (btnBalken[i + 1]) btnBalken[i + 1]->SetDown(seiten[i]->Visible());
    // Recent settings and expert mode belong to the settings page and are hidden on the help page.
    // The info page leaves them as the previous page had them.
    if (seite == 0) {
        if (btnBalken[4]) btnBalken[4]->SetVisible(true);
        if (tcExpertenmodus && tpBalken[1]) tpBalken[1]->SetVisible(Expertenmodusvisible);
    } else if (seite == 2) {
        if (btnBalken[4]) btnBalken[4]->SetVisible(false);
        if (tcExpertenmodus && tpBalken[1]) tpBalken[1]->SetVisible(false);
    }
    AnpassungFarbNr();
    if (seite != 0) {
        // References select the members of the page concerned, so setting geladen below changes
        // the flag of that page.
        String& adresse = seite == 1 ? Infodatei : Hilfedatei;
        bool& geladen = seite == 1 ? infodateiaufgerufen : hilfedateiaufgerufen;
        IRechtsWebbrow* b = seite == 1 ? Form_qkWebbrowRechtsInfos : Form_qkwebbrowRechtsHilfe;
        // A document is loaded only on the first visit. The flag is also set for an empty address,
        // which shows a blank page. Code that changes Infodatei or Hilfedatei must reset the
        // matching flag, or the old document stays.
        if (!geladen) {
            if (b) b->NavigateTo(adresse.empty() ? String(u"about:blank") : MitLayout(adresse));
            geladen = true;
            if (seite == 1 && Form_ButtonRechtsInfosGross) Form_ButtonRechtsInfosGross->SetVisible(!Infodatei.empty());
        }
    }
    SucheFuerSeite(seite);
    if (seite == 0) Spur(u"TRechtsCtrlBasis.BtnRechtsEinstellungenClick out");
}

// --- the side bar

void TRechtsCtrlBasis::BaueBalkenElement(Byte nr) {
    // Creates the side bar element with the given number. Except for 5, which passes straight on
    // to BaueSuchfeld, an element that already exists is left alone. Numbers and array places
    // differ: 6 is kept in btnBalken[4], while 4 fills tpBalken[1] and tpBalken[2].
    TqkForm* f = ownerform;
    auto wx = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorWidth); };
    auto hx = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorHeight); };
    if (nr >= 1 && nr <= 3 && !btnBalken[nr]) {
        auto* b = new TSpeedButton(Form_PanelBtnRechtsOben);
        AddZuStackPanel(this, Form_PanelBtnRechtsOben, b);
        b->SetAlign(alTop);
        Raender(b, 0, 0, 0, 0);
        b->SetFlat(true);
        b->SetTransparent(true);
        b->SetShowHint(true);
        // The common group makes the three page buttons exclusive: pressing one releases the
        // others, and one of them remains down.
        b->SetGroupIndex(1);
        Klassisch(b);
        static const char16_t* const kHint[4] = {nullptr, u"Einstellungen", u"weitere Informationen zum Thema",
                                                 u"Hilfe"};
        b->SetHint(Uebersetze(kHint[nr]));
        if (nr == 1) {
            b->OnClick = [this](TObject* o) { BtnRechtsEinstellungenClick(o); };
            b->SetDown(true);
        } else if (nr == 2) {
            b->OnClick = [this](TObject* o) { BtnRechtsInfosClick(o); };
        } else {
            b->OnClick = [this](TObject* o) { BtnRechtsHilfeClick(o); };
        }
        btnBalken[nr] = b;
    } else if (nr == 6 && !btnBalken[4]) {
        auto* b = new TSpeedButton(Form_PanelBtnRechtsUnten);
        AddZuStackPanel(this, Form_PanelBtnRechtsUnten, b);
        b->SetAlign(alBottom);
        b->SetFlat(true);
        b->SetTransparent(true);
        b->SetAlignWithMargins(true);
        b->SetShowHint(true);
        // A group of its own together with AllowAllUp lets this button be pressed and released
        // independently of the page buttons.
        b->SetGroupIndex(2);
        b->SetAllowAllUp(true);
        Klassisch(b);
        b->OnClick = [this](TObject* o) { BtnZuletztBesuchtClick(o); };
        b->SetHint(Uebersetze(u"letzte Einstellungen zeigen"));
        btnBalken[4] = b;
    } else if (nr == 4 && !tpBalken[1]) {
        auto stapel = [&](Integer unten) {
            auto* st = new TStackPanel(Form_PanelBtnRechtsUnten);
            AddZuStackPanel(this, Form_PanelBtnRechtsUnten, st);
            st->SetBevelInner(bvNone);
            st->SetBevelOuter(bvNone);
            st->SetOrientation(sporVertical);
            st->SetAlign(alBottom);
            st->SetAutoSize(true);
            st->SetStyleElements(0);
            st->SetParentColor(true);
            st->SetDoubleBuffered(true);
            Raender(st, 0, hx(5), 0, hx(unten));
            st->SetHorizontalPositioning(sphpCenter);
            return st;
        };
        auto label = [&](TStackPanel* st, const String& text, double faktor, TControl* bezug) {
            auto* l = new TLabel(st);
            AddZuStackPanel(this, st, l);
            l->SetAutoSize(true);
            l->Font().SetSize(f->RemFontX(faktor, nullptr));
            (void)bezug;
            l->SetCaption(text);
            l->SetAlignment(taCenter);
            return l;
        };
        auto schalter = [&](TStackPanel* st, const char16_t* aus, const char16_t* an, TNotifyEvent klick) {
            auto* ts = new TqkToggleSwitch(st);
            AddZuStackPanel(this, st, ts);
            // A stack panel keeps the position of each child in a separate item, so the switch is
            // centred there. The index is -1 if the switch is not in the collection, and the step
            // is then skipped.
            Integer i = st->ControlCollection().IndexOf(ts);
            if (i >= 0) st->ControlCollection().Items(i)->SetHorizontalPositioning(sphpCenter);
            SkaliereToggleSwitch(ts);
            ts->StateCaptions().SetCaptionOff(Uebersetze(aus));
            ts->StateCaptions().SetCaptionOn(Uebersetze(an));
            // The state is shown by a separate label under the switch, which the UpdateSchalter
            // methods keep current.
            ts->SetShowStateCaption(false);
            ts->OnClick = std::move(klick);
            ts->SetStyleName(UseThemes() ? String() : String(u"KV7 Color Menue"));
            ts->SetShowHint(true);
            Raender(ts, 0, 0, 0, 0);
            return ts;
        };
        tpBalken[1] = stapel(10);
        tlExpertenmodus = label(tpBalken[1], Uebersetze(u"Experten- Modus") + u":", 0.9, nullptr);
        tlExpertenmodus->SetWordWrap(true);
        Raender(tlExpertenmodus, 0, 0, 0, hx(4));
        tcExpertenmodus = schalter(tpBalken[1], u"Nein", u"Ja", [this](TObject* o) { ExpertenmodusSchalterOnClick(o); });
        tcExpertenmodus->SetParentColor(true);
        tlExpertenmodusState = label(tpBalken[1], Uebersetze(u"aus"), 0.8, tlExpertenmodus);
        tlExpertenmodusState->SetAlign(alBottom);
        Raender(tlExpertenmodusState, 0, hx(2), 0, 0);
        // Each block consists of a heading, the switch and the state label. This one has a larger
        // lower margin, 30 instead of 10, scaled like the rest.
        tpBalken[2] = stapel(30);
        tlMinMax = label(tpBalken[2], Uebersetze(u"Ansicht") + u" :", 0.9, nullptr);
        Raender(tlMinMax, 0, 0, 0, hx(4));
        tcMinMax = schalter(tpBalken[2], u"schmal", u"breit", [this](TObject* o) { MinMaxSchalterOnClick(o); });
        if (!UseThemes()) tcMinMax->SetParentColor(true);
        tlMinMaxState = label(tpBalken[2], Uebersetze(u"schmal"), 0.8, tlMinMax);
        Raender(tlMinMaxState, 0, hx(2), 0, 0);
        tlMinMaxState->SetAlign(alBottom);
        (void)wx;
    } else if (nr == 5) {
        BaueSuchfeld();
    }
}


// --- switches

void TRechtsCtrlBasis::UpdateSchalterBreit() {
    // The text follows MinMax and not the position of the switch, so the setting has to be stored
    // before this is called. The hint names the present view and how to leave it.
    bool breit = MinMax() == 1;
    if (tlMinMaxState) tlMinMaxState->SetCaption(Uebersetze(breit ? u"breit" : u"schmal"));
    if (tcMinMax)
        tcMinMax->SetHint(Uebersetze(
            breit ? u"Die Einstellungs-Leiste wird breit dargestellt. Switch ausschalten, um die Breite zu verringern."
                  : u"Die Einstellungs-Leiste wird schmal dargestellt. Switch einschalten, um die Breite zu vergrößern."));
}

// Reads the stored setting, so it too must run after saving. Without settings, expert mode counts
// as off.
void TRechtsCtrlBasis::UpdateSchalterSelten() {
    bool ein = oSetups && oSetups->getWeitere()->Rechts_Expertenmodus;
    if (tlExpertenmodusState) tlExpertenmodusState->SetCaption(Uebersetze(ein ? u"ein" : u"aus"));
    if (tcExpertenmodus)
        tcExpertenmodus->SetHint(Uebersetze(
            ein ? u"Selten benutzte Einstellungen werden angezeigt. Switch ausschalten, um diese auszublenden."
                : u"Selten benutzte Einstellungen werden nicht angezeigt. Switch einschalten, um diese einzublenden."));
}

void TRechtsCtrlBasis::MinMaxSchalterOnClick(TObject*) {
    if (!oSetups) return;
    Byte neu = tcMinMax && tcMinMax->IsOn() ? 1 : 0;
    // Besides a click without effect, this also catches the OnClick raised when Show sets the
    // switch to the stored value; otherwise the panel would close and reopen itself while being
    // shown.
    if (oSetups->getWeitere()->Rechts_MinMax == neu) return;
    // The panel is closed and saved before the new width mode is stored, because Show adopts width
    // and arrangement only while the split view is closed. As the panel is closed by then, the
    // toggle at the end opens it again.
    Schliessen(true);
    // The settings are copied, changed in one field and handed back as a whole, so that the other
    // values are kept.
    ToSetupWeitere w = *oSetups->getWeitere();
    w.Rechts_MinMax = neu;
    oSetups->setWeitere(w);
    UpdateSchalterBreit();
    BtnRechtsEinAusClick(nullptr);
}

// Stores the new mode only while the switch is offered to the user, so that switching it off in
// Show does not overwrite the setting. The state comes from the sender if that is a toggle switch,
// otherwise from tcExpertenmodus.
void TRechtsCtrlBasis::ExpertenmodusSchalterOnClick(TObject* Sender) {
    if (Expertenmodusvisible && oSetups) {
        auto* ts = dynamic_cast<TqkToggleSwitch*>(Sender);
        ToSetupWeitere w = *oSetups->getWeitere();
        w.Rechts_Expertenmodus = ts ? ts->IsOn() : (tcExpertenmodus && tcExpertenmodus->IsOn());
        oSetups->setWeitere(w);
        UpdateSchalterSelten();
    }
    // A click by the user reopens the panel, so that the rarely used settings appear or vanish.
    // During Show the flag is set and the call is left out.
    if (!Aktualisierengesperrt) Reopen(false);
}

