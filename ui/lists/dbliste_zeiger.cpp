// The data list's controls (panel grid, data source, header panel and header), the hand-over of
// header, footer and column map, showing a row, and the pointer: which row lies under it, what a
// press marks or drags, and the hover that starts the hint and highlights the row.
#include "ui/lists/dbliste.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/db/data_source.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"

// The controller reads its setup switch once here and creates the redraw timer disabled, so
// nothing fires until other code enables it. The timer belongs to Owner, not to this object, which
// is why the destructor has to unhook it.
TqkBrowDBListe::TqkBrowDBListe(TqkBrow* owner) : TqkBrowDBListeCtrl(owner) {
    // Both the layout setting and the function switch must be on; without oSetups the flag is
    // false.
    MitColorSpalte = oSetups && oSetups->getLayout()->MitSpaltenColorAllg && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
    timerinvalidate = new TTimer(Owner);
    timerinvalidate->SetEnabled(false);
    timerinvalidate->SetInterval(50);
    timerinvalidate->OnTimer = [this](TObject*) { timerinvalidatetimer(); };
}

TqkBrowDBListe::~TqkBrowDBListe() {
    // Raised before the data source is touched, since detaching it below can itself cause state
    // changes.
    statechangenichtbeachten = true;
    // The timers and controls belong to the list, which frees them after its controllers.
    if (timerinvalidate) {
        // The handlers capture this and the timers live on with Owner, so a late tick would
        // otherwise call into a destroyed controller.
        timerinvalidate->SetEnabled(false);
        timerinvalidate->OnTimer = nullptr;
    }
    if (TimerHint) {
        TimerHint->SetEnabled(false);
        TimerHint->OnTimer = nullptr;
    }
    if (Grid) Grid->SetDataSource(nullptr);
    // The two events are cleared before the data set is taken away; the other way round, the
    // detaching could call back into an object that is being destroyed.
    if (DataSourceDB) {
        DataSourceDB->OnDataChange = nullptr;
        DataSourceDB->OnStateChange = nullptr;
        DataSourceDB->SetDataSet(nullptr);
    }
    arrBitmap.clear();
    arrZellen.clear();
    arrMarkierung.clear();
}

// Builds the controls with Owner as their owner and ties their events to this controller by
// lambdas. Grid and header panel share the parent GridUntergrund: the panel is aligned to the top
// and the grid takes the client area left below it.
void TqkBrowDBListe::InitBrow() {
    const bool themen = QkUseThemes();
    Grid = new TqkPaintDBCtrlGrid(Owner);
    Grid->SetMuster(themen ? ePaintPSeiten : ePaintPSeitenHell);
    Grid->SetThemaMusterID(Owner->brThemaMusterID);
    Grid->SetParentFont(true);
    Grid->SetParent(Owner->GridUntergrund);
    Grid->SetAlign(alClient);
    Grid->SetColor(clWhite);
    Grid->SetRowCount(20);
    Grid->SetPanelBorder(gbNone);
    Grid->SetShowFocus(false);
    Grid->SetDoubleBuffered(true);
    Grid->SetAlignWithMargins(true);
    Grid->Margins().SetBounds(1, 0, 1, 0);
    // The grid starts hidden and gets no data source here.
    Grid->SetVisible(false);
    Owner->brAbgerundet = true;

    Grid->OnDrawueberschrift = [this] { AnpassungUeberschriften(); };
    Grid->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { BrowGridMouseDown(s, b, sh, x, y); };
    Grid->OnMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y) { BrowGridMouseMove(s, sh, x, y); };
    Grid->OnPaintPanel = [this](TDBCtrlGrid* g, Integer i) { BrowListeOnPaintPanel(g, i); };
    // Releasing the button goes straight to the owner, unlike pressing and moving, which this
    // class handles itself.
    Grid->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { Owner->BrowGridMouseUp(s, b, sh, x, y); };
    Grid->OnKeyDown = [this](TObject*, Word& k, TShiftState sh) {
        // A key of 0 tells the grid that the key is used up; otherwise it would act on it as well.
        if (iProcessPostCommand(sh, k, false)) k = 0;
    };
    Grid->OnDblClick = [this](TObject*) {
        // A double click counts only on a current record, that is with a reference above 0.
        if (Owner->OnBrowDoppelKlick && Owner->GetCurrentDatRef() > 0) Owner->OnBrowDoppelKlick();
    };

    griduntergrundcolor = QkKV7GridCaptionpanelColor(true);
    footerpanelcolor = griduntergrundcolor;

    auto* kopf = new TqkPaintPanel(Owner);
    Owner->DBListeHeaderPanel = kopf;
    kopf->SetParent(Owner->GridUntergrund);
    kopf->SetAlign(alTop);
    kopf->SetAlignWithMargins(true);
    kopf->Margins().SetBounds(2, 3, 2, 0);
    kopf->SetHeight(40);
    kopf->SetParentColor(true);
    kopf->SetBevelOuter(bvNone);
    kopf->SetBevelInner(bvNone);
    // The inner panel leaves linksstart pixels free on the left and takes the rest: with a width
    // of 800 and linksstart 30 it gets 30 to 800, so 770 wide. The check covers a resize that
    // comes before the inner panel exists.
    kopf->OnResize = [this](TObject*) {
        if (DBListeHeaderPanelInner && Owner->DBListeHeaderPanel)
            DBListeHeaderPanelInner->SetBounds(linksstart, 0, Owner->DBListeHeaderPanel->Width() - linksstart,
                                               Owner->DBListeHeaderPanel->Height());
    };
    if (!HeaderControl) {
        DBListeHeaderPanelInner = new TqkPaintPanel(Owner);
        DBListeHeaderPanelInner->SetParent(kopf);
        DBListeHeaderPanelInner->SetBounds(0, 0, kopf->Width(), kopf->Height());
        DBListeHeaderPanelInner->SetParentColor(true);
        DBListeHeaderPanelInner->SetParentFont(true);
        DBListeHeaderPanelInner->SetBevelOuter(bvNone);
        DBListeHeaderPanelInner->SetBevelInner(bvNone);
    }
    HeaderControl = new THeaderControl(Owner);
    HeaderControl->SetParent(DBListeHeaderPanelInner);
    HeaderControl->SetParentFont(true);
    HeaderControl->SetAlign(alClient);
    HeaderControl->SetDragReorder(SpaltenverschiebenErlaubt_b);
    // The sections are painted by hand only without themes; with themes on no draw handler is set.
    if (!themen)
        HeaderControl->OnDrawSection = [this](THeaderControl* hc, THeaderSection* s, const TRect& r, bool p) {
            HeaderSectionMalen(hc, s, r, p);
        };
    HeaderControl->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer) { HeaderMausBewegung(x); };
    HeaderControl->OnMouseLeave = [this](TObject*) { HeaderMausRaus(); };
    HeaderControl->OnSectionClick = [this](THeaderControl*, THeaderSection* s) { HeaderKlick(s); };

    // Never shown here: an auto-sizing label in the header panel's font, which takes on the size
    // of the caption it is given.
    HeaderTestLabel = new TLabel(Owner);
    HeaderTestLabel->SetParent(kopf);
    HeaderTestLabel->SetParentFont(true);
    HeaderTestLabel->SetCaption(u"");
    HeaderTestLabel->SetAutoSize(true);
    HeaderTestLabel->SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Header, footer and row

void TqkBrowDBListe::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                                         const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen,
                                         bool aktualisierebrowser) {
    // Without a browser and its driver nothing is taken over, and the old header, footer and
    // column map stay.
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    // Column map, format and header are stored in the owner before the query is set further down.
    Owner->brCol2Key = col2key;
    Owner->brFormat = brFormat;
    Owner->lwHeader = AnsiToString(AHeader);
    if (Grid) {
        Owner->FDFelder = FelderText(sFelder);
        Owner->FDHeader = Owner->lwHeader;
        // Passes the current key and reference with eBrowRefExakt, so that the list is asked to
        // stay on its present record.
        SetHeaderFooterPrim2(Start, Owner->GetCurrentKeyStr(), GetCurrentDatRef(), eBrowRefExakt, updateerzwingen, aktualisierebrowser);
    }
    // A footer made of the single byte FE clears the footer just as an empty one does.
    if (AFooter.empty() || AFooter == "\xFE")
        Owner->lwFooter.clear();
    else
        Owner->lwFooter = AnsiToString(AFooter);
    // Comes last, so that the handler finds the new header and footer in place.
    if (OnGetueberschrift) OnGetueberschrift();
}

// Sets the query if aktualisierebrowser asks for it and then makes sure the data set's controls
// are enabled. The parameter start has no effect.
void TqkBrowDBListe::SetHeaderFooterPrim2(bool start, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode,
                                          bool updateerzwingen, bool aktualisierebrowser) {
    (void)start;
    if (!Grid) return;
    if (aktualisierebrowser) {
        try {
            SetDataQuery(updateerzwingen, NewKeyStr, NewRef, RefMode);
        } catch (const std::exception& e) {
            // The query reports its own failures; the list shows what it has.
            ProtokolliereAusnahme(u"TqkBrowDBListeCtrl.SetHeaderFooterPrim2", Utf8ToString(e.what()));
        }
    }
    try {
        // Runs after a failed query too, because the exception above is only logged; controls left
        // disabled would keep the list from following its data.
        if (query_ && query_->ControlsDisabled()) query_->EnableControls();
    } catch (const std::exception& e) {
        Fehlermeldung(e, "TqkBrowDBListeCtrl.SetHeaderFooterPrim2");
    }
}

// Drops the marks, moves the list to the given key and reference and redraws it. With
// StartOhneAktualisierung set no query is run, but the controls are still enabled and the redraw
// still happens.
void TqkBrowDBListe::SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) {
    Owner->internselect_LoescheAlleMarker();
    SetHeaderFooterPrim2(true, NewKeyStr, NewRef, RefMode, updateerzwingen, !Owner->StartOhneAktualisierung);
    Redraw(0);
}

// ---------------------------------------------------------------------------------------------
// Pointer

Integer TqkBrowDBListe::getRefFromXY(Integer x, Integer y, bool genau) {
    // The result is the row's hrowID, or -1 for no row. These early exits leave LastIndexMouseover
    // as it was.
    if (!Grid) return -1;
    const Integer W = Grid->PanelWidth(), H = Grid->PanelHeight();
    if (W <= 0 || H <= 0) return -1;
    const Integer cols = std::max<Integer>(1, Grid->ClientWidth() / W), rows = std::max<Integer>(1, Grid->ClientHeight() / H);
    // Column and row count from 1 and are rounded up: with panels 300 wide, x = 450 gives 1 + 1 =
    // 2, while x = 300 gives 1 and so still belongs to the first panel.
    Integer col = x / W + (x % W > 0 ? 1 : 0);
    Integer row = y / H + (y % H > 0 ? 1 : 0);
    // A point on the left or top edge belongs to the first panel; a point beyond the panels of a
    // line or column to none (it would name a panel of the next line).
    col = std::max<Integer>(col, 1);
    row = std::max<Integer>(row, 1);
    Integer p = -1;
    // Vertical grids number their panels line by line, others column by column. With 2 columns,
    // row 3 and column 1 give (3 - 1) * 2 + 0 = 4; in the other orientation with 10 rows, column 2
    // and row 3 give 10 + 2 = 12.
    if (x >= 0 && y >= 0 && col <= cols && row <= rows)
        p = Grid->Orientation() == goVertical ? (row - 1) * cols + col - 1 : (col - 1) * rows + row - 1;
    // A side effect callers depend on: BrowGridMouseMove compares the value before and after the
    // call. It becomes -1 when the point lies on no panel.
    LastIndexMouseover = p;
    Integer ref = -1;
    if (p >= 0)
        for (const TZellenArrayCtrl& z : arrZellen)
            if (z.index == p) {
                ref = z.hrowID;
                break;
            }
    // Without genau a point on no known row counts as the last entry of arrZellen, so a press in
    // the empty area below the rows still yields a record; -1 remains if there are no entries.
    if (!genau && ref < 0 && !arrZellen.empty()) ref = arrZellen.back().hrowID;
    return ref;
}

void TqkBrowDBListe::BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    (void)Sender;
    // While SperreNachUebernahme is set, presses are ignored altogether.
    if (!Owner->PBrowser || Owner->PBrowser->SperreNachUebernahme) return;
    inMousedown = true;
    // Resets inMousedown however the method is left, by exception too.
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inMousedown};
    if (Grid && Grid->CanFocus()) Grid->SetFocus();
    const Integer ref = getRefFromXY(X, Y, false);
    const bool editor = GetEditorModus();
    // In this mode a left press on a row already marked keeps the marks, so that they can be
    // dragged together once the pointer has moved 5 pixels. A press with Alt or Ctrl, a double
    // click or a press on an unmarked row clears them first.
    if (Owner->internselect == eInternSelectIntern && !editor) {
        if (Button == mbLeft && !(Shift & (ssAlt | ssCtrl)) && Owner->internselect_istmarkiert_FindRef(ref) && !(Shift & ssDouble))
            Grid->BeginDrag(false, 5);
        else
            Owner->internselect_LoescheAlleMarker();
    }
    if (ref >= 0 && !editor) {
        // A right press with a popup menu present neither marks the row nor redraws.
        if (!(Button == mbRight && Grid && Grid->PopupMenu())) {
            Owner->Browinternselect->MarkiereAktuelleZeile(ref, 0, Button, Shift);
            Redraw(0);
        }
        // Not an immediate drag: it begins only when the pointer moves, so a plain click stays a
        // click. Grid is set here, since ref is -1 without it.
        if (!Owner->OhneDrag && Button != mbRight) Grid->BeginDrag(false);
    }
}

void TqkBrowDBListe::BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) {
    // Pointer moves count only while the data set is browsing, not during an edit or insert.
    if (!Grid || !DataSourceDB || !query_ || query_->State() != dsBrowse) return;
    // Windows can report a move without a change of position; handling it would restart the hint
    // timer and hold back the hint.
    if (X == lastMouseX && Y == lastMouseY) return;
    lastMouseX = X;
    lastMouseY = Y;
    if (Shift & ssLeft) {
        // With the button held the loose lookup applies, so dragging below the rows stays on the
        // last entry.
        const Integer ref = getRefFromXY(X, Y, false);
        lastrow = ref;
        if (ref >= 0) Redraw(1);
    } else {
        // Must be read before the lookup, which overwrites it.
        const Integer vorher = LastIndexMouseover;
        const Integer ref = getRefFromXY(X, Y, true);
        if (Sender == Grid && ref >= 0) {
            // Timer and measuring label are created on the first hover over a row and kept from
            // then on.
            if (!TimerHint) {
                TimerHint = new TTimer(Owner);
                TimerHint->SetEnabled(false);
                TimerHint->SetInterval(1000);
                TimerHint->OnTimer = [this](TObject*) { ShowHint(true); };
                tlHintTest = new TLabel(Owner);
                tlHintTest->SetParent(Owner);
                tlHintTest->SetBounds(-1000, -1000, 10, 10);
                tlHintTest->SetAutoSize(true);
                tlHintTest->SetVisible(false);
            }
            // Moving to another row hides the shown hint at once instead of leaving the old row's
            // text standing.
            if (ref != HintRef) ShowHint(false);
            HintRef = ref;
            // Switching off and on restarts the second, so the hint comes only when the pointer
            // has rested that long.
            TimerHint->SetEnabled(false);
            TimerHint->SetEnabled(true);
        } else {
            ShowHint(false);
        }
        const bool aktiv = true;
        if (aktiv && (vorher != LastIndexMouseover || LastIndexMouseover != Grid->hotindex) && Grid->CanDrawZeileUnterMouse(X, Y)) {
            // The panel entered, the one left and the one the grid still has as hot are queued for
            // drawing, so that the old highlight goes as the new one comes. From panel 4 to 5 with
            // hotindex 4 these are 5, 4 and 4.
            Grid->AddDrawIndex(LastIndexMouseover);
            Grid->AddDrawIndex(vorher);
            Grid->AddDrawIndex(Grid->hotindex);
            Grid->DrawZeileUnterMouse(X, Y);
            Redraw(1);
        } else {
            Redraw(2);
        }
    }
    Grid->SetCursor(crDefault);
}
