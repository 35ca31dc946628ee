// Construction of the record list and its core: the active display, the page engine, navigation,
// key number and range, the current record, refreshing, the SQL display options, scrolling, the
// wheel, the footer navigation and the drag handlers.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "ui/widgets/qk_form.h"

namespace {
// Does nothing while the program facade is missing, so a list can be built and torn down without
// it. The constructor passes 1 on entry and 2 on exit; plain progress messages leave the value at
// 0.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
// Without a settings object only eKV7FktAllg counts as switched on and every other function as
// off. The head panel then stays visible and the drawing lock in SetAndUpdateBrowser is still
// used.
bool KV7(enumKV7Fkt e) { return oSetups ? oSetups->KV7Fkt(e) : e == eKV7FktAllg; }
String FontName() { return oSetups ? oSetups->GetFontName() : String(u"Segoe UI"); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TqkBrow::TqkBrow(TComponent* AOwner) : TqkPaintPanel(AOwner) {
    Trace(u"TqkBrow.create in " + Name(), 1);
    FScale_ = 1.0;
    tsSortList = std::make_unique<TStringList>();
    tsAnsicht = std::make_unique<TStringList>();
    // With any type other than eTreiberIsam, getBrowTyp lets brLayout choose between grid and list
    // display; eTreiberIsam forces the string grid.
    BrowTreiberTyp = eTreiberSQLite;
    Aufbau();
    Trace(u"TqkBrow.create out " + Name(), 2);
}

// Builds the whole control tree once, in dependency order: controllers first, then head, footer
// and the ground panel, then InitBrow of the displays, then the scroll bars, which read their
// range from the string grid controller. The footer wiring comes last, when all the controls it
// may touch exist.
void TqkBrow::Aufbau() {
    // Each factory in the services record is optional. Where one is not set, the plain controller
    // class is created instead, so none of the pointers is empty after this block. The list view
    // controller has no factory and is always the plain class.
    auto& d = BrowAnzeigeDienste();
    Browinternselect = d.Select ? d.Select(this) : std::make_unique<TqkBrowSelect>(this);
    BrowStringGridCtrl = d.StringGrid ? d.StringGrid(this) : std::make_unique<TqkBrowStringGridCtrl>(this);
    BrowDBGridCtrl = d.DBGrid ? d.DBGrid(this) : std::make_unique<TqkBrowDBGridCtrl>(this);
    BrowListviewCtrl = std::make_unique<TqkBrowListViewCtrl>(this);
    BrowDBListeCtrl = d.DBListe ? d.DBListe(this) : std::make_unique<TqkBrowDBListeCtrl>(this);
    FBitmap = std::make_unique<TBitmap>();
    vbitmap = std::make_unique<TBitmap>();
    Trace(u"TqkBrow.create 1");
    // Only a windowed owner becomes the parent. With any other owner, or none, the parent stays
    // unset here and has to be assigned by whoever creates the list.
    if (auto* w = dynamic_cast<TWinControl*>(Owner())) SetParent(w);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);

    // The program carries none of the list's own four bitmaps; the navigation glyphs are drawn by
    // the footer images.
    ImageList = new TImageList(this);
    ImageList->SetWidth(32);
    ImageList->SetHeight(16);
    ImageListHR = new TImageList(this);
    ImageListHR->SetWidth(10);
    ImageListHR->SetHeight(10);

    paneltrennerlinks = new TqkPanel(this);
    paneltrennerlinks->SetParent(this);
    paneltrennerlinks->SetAlign(alLeft);
    paneltrennerlinks->SetWidth(1);
    paneltrennerlinks->SetColor(clRed);
    paneltrennerlinks->SetBevelInner(bvNone);
    paneltrennerlinks->SetBevelOuter(bvNone);
    paneltrennerlinks->SetVisible(false);

    HeadPanel = new TqkMousePanel(this);
    HeadPanel->SetParent(this);
    HeadPanel->SetAlign(alTop);
    HeadPanel->SetCaption(u"");
    if (KV7(eKV7FktNurNeuLayout)) HeadPanel->SetVisible(false);
    CaptionPanel = new TqkPaintPanel(this);
    CaptionPanel->SetParent(HeadPanel);
    CaptionPanel->SetAlign(alTop);
    CaptionPanel->SetHeight(15);
    Closebutton = new TSpeedButton(CaptionPanel);
    Closebutton->SetParent(CaptionPanel);
    // Places the 14 pixel button flush with the right edge, using the panel width at this moment;
    // the position is computed once and not tied to later width changes here.
    Closebutton->SetBounds(CaptionPanel->Width() - 14, 1, 14, 14);
    Closebutton->SetFlat(false);
    Closebutton->SetHint(Uebersetze(u"Schließen der Liste"));
    Closebutton->SetVisible(false);
    Closebutton->OnClick = [this](TObject* s) { CloseButtonOnClick(s); };
    SetParentColor(true);

    FooterPanel = new TqkPaintPanel(this);
    FooterPanel->SetParent(this);
    FooterPanel->SetAlign(alBottom);
    FooterPanel->SetBevelInner(bvNone);
    FooterPanel->SetBevelOuter(bvNone);
    if (!QkUseThemes()) FooterPanel->SetStyleName(u"Windows");
    SortLabel = new TLabel(this);
    SortLabel->SetParent(FooterPanel);
    SortLabel->SetLeft(2);
    SortLabel->SetTop(5);
    SortLabel->SetCaption(Uebersetze(u"Sortierung:"));
    SortLabel->SetParentFont(true);
    imgFootersucheneu = new TImage(this);
    imgFootersucheneu->SetParent(FooterPanel);
    imgFootersucheneu->SetAlign(alLeft);
    imgFootersucheneu->SetWidth(20);
    imgFootersucheneu->SetHint(Uebersetze(u"Suche"));
    imgFootersucheneu->SetVisible(false);
    pFooterpanelButtons = new TStackPanel(this);
    pFooterpanelButtons->SetParent(FooterPanel);
    pFooterpanelButtons->SetAlign(alRight);
    pFooterpanelButtons->SetOrientation(sporHorizontal);
    pFooterpanelButtons->SetAutoSize(true);
    pFooterpanelButtons->SetBevelInner(bvNone);
    pFooterpanelButtons->SetBevelOuter(bvNone);
    pFooterpanelButtons->SetParentColor(true);
    pFooterpanelButtons->SetDoubleBuffered(true);

    const bool themen = QkUseThemes();
    // Makes one hidden footer button in the right-hand stack panel. The hint must arrive already
    // translated, whereas layoutItem translates its caption itself. The helper captures locals by
    // reference, so it may be used only while Aufbau runs; the click handlers that outlive it
    // capture the list instead.
    auto knopf = [&](const String& hint, TNotifyEvent klick) {
        auto* b = new TSpeedButton(this);
        b->SetParent(pFooterpanelButtons);
        if (auto* item = pFooterpanelButtons->ControlCollection().AddControl(b)) {
            item->SetHorizontalPositioning(sphpFill);
            item->SetVerticalPositioning(spvpFill);
        }
        b->SetVisible(false);
        if (!themen) b->SetStyleName(u"KV7 Color Main");
        b->SetFlat(true);
        b->OnClick = std::move(klick);
        b->SetHint(hint);
        b->SetShowHint(true);
        b->SetCursor(crHandPoint);
        return b;
    };
    menbrowweitere = new TPopupMenu(this);
    // The layout travels in Tag, which lets all the layout entries share AnsichtChange as their
    // handler. layoutKnopf stores the same value in its button, so a menu entry and its button
    // stand for the same layout.
    auto layoutItem = [&](const String& caption, enumbrLayoutInhalt l) {
        auto* m = new TMenuItem(this);
        m->SetCaption(Uebersetze(caption));
        m->OnClick = [this](TObject* s) { AnsichtChange(s); };
        m->SetVisible(false);
        m->SetTag(static_cast<Integer>(l));
        return m;
    };
    auto layoutKnopf = [&](const String& hint, enumbrLayoutInhalt l) {
        TSpeedButton* b = knopf(hint, [this](TObject* s) { AnsichtChange(s); });
        b->SetTag(static_cast<Integer>(l));
        return b;
    };

    btnFooterbrowmax = knopf(Uebersetze(u"Liste maximieren und wieder normal darstellen"), nullptr);
    // A non-zero group index makes a speed button stay down when clicked, and AllowAllUp lets a
    // second click release it. Together they turn a group of one into an on/off switch.
    btnFooterbrowmax->SetGroupIndex(1992);
    btnFooterbrowmax->SetAllowAllUp(true);
    menbrLayoutListe = layoutItem(u"Ansicht: Liste", ebrLayoutListe1);
    btnFooterbrLayoutListe = layoutKnopf(Uebersetze(u"Ansicht als") + u" " + brLayoutListe1Name + u" " +
                                             Uebersetze(u"mit automatischen Spaltenbreiten"),
                                         ebrLayoutListe1);
    menbrLayoutDetails = layoutItem(u"Ansicht: Tabelle", ebrLayoutLang);
    btnFooterbrLayoutDetails = layoutKnopf(Uebersetze(u"Ansicht als Tabelle mit änderbaren Spaltenbreiten"), ebrLayoutLang);
    menbrLayoutKurz = layoutItem(u"Ansicht: kurze Liste", ebrLayoutKurz);
    btnFooterbrLayoutKurz = layoutKnopf(Uebersetze(u"Ansicht als Liste mit verkürzter Darstellung"), ebrLayoutKurz);
    menbrLayoutIcons = layoutItem(u"Ansicht: Miniaturbilder", ebrLayoutIcons);
    btnFooterbrLayoutIcons = layoutKnopf(Uebersetze(u"Ansicht als Miniaturbilder"), ebrLayoutIcons);

    const bool symbole = ScreenSS().fontexists(kBrowSymbolFont);
    // Gives a button an arrow glyph from the symbol font. If that font is not installed the button
    // is left as it was, because the character would have no sensible picture in another font.
    // Leaving seFont out of the style elements keeps the style from overriding the font set here.
    auto pfeil = [&](TSpeedButton* b, char16_t zeichen) {
        if (!symbole) return;
        b->Font().SetName(kBrowSymbolFont);
        b->Font().SetStyle(fsBold);
        b->SetCaption(String(1, zeichen));
        b->SetStyleElements(seClient | seBorder);
    };
    btnFooternachlinks = knopf(Uebersetze(u"Inhalt links anzeigen"), nullptr);
    pfeil(btnFooternachlinks, u'\xE00E');
    btnFooternachrechts = knopf(Uebersetze(u"rechts mehr anzeigen"), nullptr);
    pfeil(btnFooternachrechts, u'\xE00F');
    btnFooterSeiteHoch = knopf(Uebersetze(u"eine Seite hoch"), [this](TObject* s) { SeiteHochClick(s); });
    btnFooterSeiteRunter = knopf(Uebersetze(u"eine Seite runter"), [this](TObject* s) { SeiteRunterClick(s); });
    btnFooternachoben = knopf(Uebersetze(u"zum ersten Datensatz"), [this](TObject* s) { ErsterDatensatzClick(s); });
    btnFooternachunten = knopf(Uebersetze(u"zum letzten Datensatz"), [this](TObject* s) { LetzterDatensatzClick(s); });

    auto* erster = new TMenuItem(this);
    erster->SetCaption(Uebersetze(u"zu erstem Datensatz springen"));
    erster->OnClick = [this](TObject* s) { ErsterDatensatzClick(s); };
    auto* letzter = new TMenuItem(this);
    letzter->SetCaption(Uebersetze(u"zu letztem Datensatz springen"));
    letzter->OnClick = [this](TObject* s) { LetzterDatensatzClick(s); };
    auto* linie = new TMenuItem(this);
    // A menu item whose caption is a single hyphen is drawn by the VCL as a separator line.
    linie->SetCaption(u"-");
    // This list alone fixes the order in the menu; the order in which the items were created does
    // not matter. The layout entries start hidden, so at first only the two jumps and the
    // separator are visible.
    for (TMenuItem* m : {erster, letzter, linie, menbrLayoutKurz, menbrLayoutDetails, menbrLayoutListe, menbrLayoutIcons})
        menbrowweitere->Items().Add(m);

    btnFooterbrowweitere = knopf(Uebersetze(u"Ansichtseinstellungen"), [this](TObject*) {
        // Popup expects screen coordinates, which is what GetCursorPos delivers, so no conversion
        // is needed.
        TPoint p{};
        GetCursorPos(p);
        menbrowweitere->Popup(p.X, p.Y);
    });
    btnFooterbrowweitere->SetCaption(u"\x25BC");
    if (!themen) btnFooterbrowweitere->SetStyleElements(seClient | seBorder);

    tlfootersortlist_alt = new TLabel(this);
    tlfootersortlist_alt->SetParent(FooterPanel);
    tlfootersortlist_alt->SetTop(2);
    // SortLabel starts at 2, so its width plus 7 leaves a gap of 5 pixels: a label 60 wide ends at
    // 62 and this one starts at 67.
    tlfootersortlist_alt->SetLeft(SortLabel->Width() + 7);
    tlfootersortlist_alt->SetWidth(80);
    tlfootersortlist_alt->SetAutoSize(true);
    tlfootersortlist_alt->Font().SetName(FontName());
    QkCheckStyleKontrast(tlfootersortlist_alt->Font(), false);
    // The font size has to be settled before the footer height is computed, because the label
    // sizes itself to its font. Without a scaling form the inherited size stays.
    if (TqkForm* sf = GetSkalForm()) tlfootersortlist_alt->Font().SetSize(sf->RemFontX(1.0, nullptr));
    tlfootersortlist_alt->SetVisible(false);
    // One and a half label heights, with the fraction cut off, plus 4 pixels. A label 15 high
    // gives 22.5, cut to 22, and so a footer of 26.
    footerpanelheight = static_cast<Integer>(1.5 * tlfootersortlist_alt->Height()) + 4;
    footerpanelobrand = 0;

    eFooterSuchFeld = new TqkEdit(this);
    eFooterSuchFeld->SetParent(FooterPanel);
    eFooterSuchFeld->SetText(u"");
    eFooterSuchFeld->SetBounds(0, 2, 80, eFooterSuchFeld->Height());
    eFooterSuchFeld->SetAutoSelect(true);
    const enumFarbschema schema = QkFarbschema();
    if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7 || !themen) {
        // Without seClient the style no longer paints the background, so the colour set below
        // becomes visible. In themed mode outside the night and contrast schemes this block is
        // skipped and the style keeps control.
        eFooterSuchFeld->SetStyleElements(seFont | seBorder);
        if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7) {
            eFooterSuchFeld->SetColor(QkColorSwitch(clBlack, u"Panel", u"Hintergrund"));
            eFooterSuchFeld->Font().SetColor(QkColorSwitch(clWhite, u"Panel", u"Text"));
        } else {
            // Reached only when themes are off and neither the night nor the contrast scheme is
            // chosen.
            eFooterSuchFeld->SetColor(RGB(244, 244, 244));
            eFooterSuchFeld->Font().SetColor(clBlack);
        }
    }
    eFooterSuchFeld->SetTextHint(Uebersetze(u"Suche"));
    // Only the delta and the handled flag are passed on; shift keys and mouse position have no
    // influence on wheel scrolling.
    OnMouseWheel = [this](TObject*, TShiftState, Integer delta, TPoint, bool& handled) { BrowMouseWheel(delta, handled); };

    FooterPanel->SetHeight(footerpanelheight);
    Closebutton2 = new TSpeedButton(this);
    Closebutton2->SetParent(FooterPanel);
    // Starting 64 pixels from the right edge with a width of 60 leaves a margin of 4 pixels, again
    // measured once at construction.
    Closebutton2->SetBounds(FooterPanel->ClientWidth() - 64, 1, 60, 15);
    Closebutton2->SetFlat(false);
    Closebutton2->SetHint(Uebersetze(u"Schließen der Liste"));
    Closebutton2->SetVisible(false);
    Closebutton2->OnClick = [this](TObject* s) { CloseButtonOnClick(s); };
    SetParentColor(true);
    HeadPanel->SetBevelInner(bvNone);
    HeadPanel->SetBevelOuter(bvNone);
    HeadPanel->SetHeight(CaptionPanel->Height());

    GridUntergrund = new TqkPaintPanel(this);
    GridUntergrund->SetParent(this);
    GridUntergrund->SetAlign(alClient);
    GridUntergrund->SetBevelInner(bvNone);
    GridUntergrund->SetBevelOuter(bvNone);
    GridUntergrund->SetParentColor(true);
    Trace(u"TqkBrow.create 2");

    // All the controllers are initialised, not just the active one, since getBrowTyp is evaluated
    // anew on each call and a change of layout or driver type can make another display the active
    // one.
    BrowStringGridCtrl->InitBrow();
    BrowDBGridCtrl->InitBrow();
    BrowDBListeCtrl->InitBrow();
    BrowListviewCtrl->InitBrow();

    // Must be set before the scroll bars are made, because the helper below copies it as the
    // maximum of both bars.
    BrowStringGridCtrl->lwVertScale = 63;
    auto leiste = [&](TScrollBarKind k, TAlign a) {
        auto* s = new TScrollBar(this);
        s->SetParent(GridUntergrund);
        s->SetKind(k);
        s->SetAlign(a);
        s->SetTabStop(false);
        s->SetSmallChange(1);
        s->SetLargeChange(1);
        s->SetMax(BrowStringGridCtrl->lwVertScale);
        return s;
    };
    VertScrollBar = leiste(sbVertical, alRight);
    // The vertical bar takes a detour through VertScrollOnScroll, which may delay the event; the
    // horizontal bar reports straight to the active display.
    VertScrollBar->OnScroll = [this](TObject* s, TScrollCode c, Integer& p) { VertScrollOnScroll(s, c, p); };
    HorizScrollBar = leiste(sbHorizontal, alBottom);
    HorizScrollBar->OnScroll = [this](TObject* s, TScrollCode c, Integer& p) { ScrollOnScroll(s, c, p); };

    SetParentFont(true);
    EditorModusEdit_ = new TEdit(this);
    EditorModusEdit_->OnEnter = [this](TObject* s) { EditorModusEditEnter(s); };
    EditorModusEdit_->OnExit = [this](TObject* s) { EditorModusEditExit(s); };
    EditorModusEdit_->OnKeyPress = [this](TObject* s, Char& k) { EditorModusEditOnKeypress(s, k); };
    EditorModusEdit_->SetParent(this);
    EditorModusEdit_->SetVisible(false);
    VerdrahteFusszeile();
}

TqkBrow::~TqkBrow() {
    // The timer is a component owned by the list and is freed with it, so only the pointer is
    // dropped here.
    scrollvtimer = nullptr;
    try {
        // The state is saved first, while engine and controllers still exist. The exception has to
        // be caught here, since one that leaves a destructor ends the program.
        speicher_in_registry();
    } catch (const std::exception& e) {
        // The list goes all the same; its state keeps the value stored before.
        ProtokolliereAusnahme(u"TqkBrow.Destroy", Utf8ToString(e.what()));
    }
    Entf_brDats();
    PBrowser.reset();
    FBitmap.reset();
    vbitmap.reset();
    Browinternselect.reset();
    // The display controls are components of the list; the controllers only point at them.
    BrowStringGridCtrl.reset();
    BrowDBGridCtrl.reset();
    BrowListviewCtrl.reset();
    BrowDBListeCtrl.reset();
    tsSortList.reset();
    tsAnsicht.reset();
}

// ---------------------------------------------------------------------------------------------
// Display and engine

enumBrowTyp TqkBrow::getBrowTyp() const {
    // The driver type outranks the layout: an ISAM list uses the string grid whatever brLayout
    // says. Otherwise the short, icon and list layouts lead to the list display, and all remaining
    // values, ebrLayoutLang among them, to the database grid.
    if (BrowTreiberTyp == eTreiberIsam) return eBrowTypStringgrid;
    switch (brLayout) {
    case ebrLayoutKurz:
    case ebrLayoutIcons:
    case ebrLayoutListe1:
    case ebrLayoutListe2:
    case ebrLayoutListe3: return eBrowTypDBliste;
    default: return eBrowTypDBGrid;
    }
}

// Returns a pointer that the list keeps owning. It is worked out on every call, so do not hold on
// to it across a change of brLayout or BrowTreiberTyp. It is valid from the start of Aufbau's
// display setup until the destructor releases the controllers.
TqkBrowAnzeigeCtrl* TqkBrow::AktiveAnzeige() const {
    switch (getBrowTyp()) {
    case eBrowTypStringgrid: return BrowStringGridCtrl.get();
    case eBrowTypDBGrid: return BrowDBGridCtrl.get();
    case eBrowTypListView: return BrowListviewCtrl.get();
    case eBrowTypDBliste: return BrowDBListeCtrl.get();
    }
    // Reached only if the type holds a value outside the cases above; the caller still gets a
    // display instead of null.
    return BrowDBGridCtrl.get();
}

// Takes ownership of the page engine and runs the first initialisation. Clearing lwFInitDone first
// makes ReinitOnce do its work again for the new engine and keeps CanCallLowBrowser at false until
// that is finished. A null engine is refused with false, and the one already held is not replaced.
bool TqkBrow::ConnectLowBrowser(std::unique_ptr<TKBrowser> ABrowser, const String& AHeader, const String& AFooter) {
    lwFInitDone = false;
    if (!ABrowser) return false;
    PBrowser = std::move(ABrowser);
    lwHeader = AHeader;
    lwFooter = AFooter;
    ReinitOnce();
    return true;
}

// The gate in front of direct engine access: an engine must be connected, its initialisation
// finished and the engine idle. Idleness is asked of the class, not of this list's engine. Methods
// that find the gate closed do nothing or return an empty value instead of raising an error.
bool TqkBrow::CanCallLowBrowser() { return PBrowser && lwFInitDone && TKBrowser::BREngineIdle(); }

void TqkBrow::Reinit() { AktiveAnzeige()->Reinit(); }

// The flag is set only after Reinit has returned. During Reinit the gate in CanCallLowBrowser is
// therefore still closed, and if Reinit throws, the next call tries again.
void TqkBrow::ReinitOnce() {
    if (lwFInitDone) return;
    Reinit();
    lwFInitDone = true;
}

// Only exchanges the driver pointer in the engine. Nothing is repositioned or redrawn here, so the
// caller has to refresh the list itself.
void TqkBrow::ChangeTreiber(TdbTreiber* iTreiber) {
    if (PBrowser) PBrowser->UsedDriver = iTreiber;
}

void TqkBrow::SperreNachUebernahme() {
    if (PBrowser) PBrowser->SperreNachUebernahme = true;
}

// ---------------------------------------------------------------------------------------------
// Navigation

void TqkBrow::FirstPage() { AktiveAnzeige()->FirstPage(); }
void TqkBrow::LastPage() { AktiveAnzeige()->LastPage(); }
void TqkBrow::PageDown() { AktiveAnzeige()->PageDown(); }
void TqkBrow::PageUp() { AktiveAnzeige()->PageUp(); }
void TqkBrow::lwLineDown() { AktiveAnzeige()->LineDown(); }

void TqkBrow::UpdateBrowserScreen() {
    // Only the string grid has a screen update of its own; for the other displays this call has no
    // effect.
    if (getBrowTyp() == eBrowTypStringgrid) BrowStringGridCtrl->UpdateBrowserScreen();
}

void TqkBrow::InvalidateBrowserScreen(bool komplett) {
    if (getBrowTyp() == eBrowTypStringgrid) BrowStringGridCtrl->InvalidateBrowserScreen(komplett);
}

// ---------------------------------------------------------------------------------------------
// Keys and position

Word TqkBrow::GetCurrentKeyNr() const { return PBrowser ? PBrowser->KeyNr : 0; }

// Sets the key number in the engine and, on request, moves the sort selection to match. The guard
// insetkeynr stops the second part from re-entering itself when the sort button or the hook calls
// back; such a nested call still sets the key number, because the guard is tested after that.
void TqkBrow::SetKeyNr(Word Value, bool mitanpassungSchalter) {
    if (CanCallLowBrowser()) PBrowser->KeyNr = Value;
    if (!mitanpassungSchalter || insetkeynr) return;
    insetkeynr = true;
    try {
        if (tsSortList && tsSortList->Count() > 0) {
            const bool alt = SortList2KeyOhneAction;
            // The flag is raised only for the search, during which SortList2Key is used purely as
            // a lookup, and then gets its former value back, so a caller that had already raised
            // it finds it unchanged.
            SortList2KeyOhneAction = true;
            for (Integer i = 0; i < tsSortList->Count(); ++i) {
                TKeyStr l{}, h{};
                // The first matching entry wins. If the entries yield keys 3, 5 and 7 and Value is
                // 5, the index becomes 1; with Value 9 no entry matches and the index stays as it
                // was.
                if (SortList2Key(i, l, h) == Value) {
                    tssortlistindex = i;
                    break;
                }
            }
            SortList2KeyOhneAction = alt;
            Integer pos = -1;
            UpdateSortlistButton(pos);
        }
        // Runs even when the sort list is empty, so the hook hears of each adapting call that is
        // not nested.
        UpdateNachSetKeyNr();
    } catch (...) {
        // The guard ends with the call; the caller hears of the failure.
        insetkeynr = false;
        throw;
    }
    insetkeynr = false;
}

void TqkBrow::UpdateNachSetKeyNr() {
    if (FOnUpdateNachSetKeyNr) FOnUpdateNachSetKeyNr();
}

// Stores the key range for the engine without moving or redrawing anything. While the engine is
// not ready the new range is dropped, not kept for later.
void TqkBrow::SetLowHighKey(const TKeyStr& ALowKey_, const TKeyStr& AHighKey_) {
    if (!CanCallLowBrowser()) return;
    PBrowser->LowKey_ = ALowKey_;
    PBrowser->HighKey_ = AHighKey_;
}

TKeyStr TqkBrow::GetCurrentKeyStr() {
    if (!CanCallLowBrowser()) return {};
    return oStrings->Str2KeyStr(PBrowser->GetCurrentKeyStr());
}

// Returns 0 when the engine is not ready. For the string grid the engine knows the current row;
// the other displays keep their own position and are asked directly.
Integer TqkBrow::GetCurrentDatRef() {
    if (!CanCallLowBrowser()) return 0;
    if (getBrowTyp() == eBrowTypStringgrid) return PBrowser->GetCurrentDatRef_();
    return AktiveAnzeige()->GetCurrentDatRef();
}

Integer TqkBrow::GetCurrentRec() { return AktiveAnzeige()->GetCurrentRec(); }

// Both results are cleared first, so a return of false leaves an empty key and reference 0. The
// driver is used without a further test, which relies on iAktueller succeeding only with a
// connected engine and driver. The key number is narrowed to a byte and must therefore stay within
// 0 to 255.
bool TqkBrow::GetKeyAndRef(TKeyStr& keystr_, Integer& refnr) {
    keystr_ = TKeyStr{};
    refnr = 0;
    if (!iAktueller()) return false;
    TdbTreiber* d = PBrowser->UsedDriver;
    keystr_ = oStrings->Str2KeyStr(d->trBuildkeywithnumber(static_cast<Byte>(GetCurrentKeyNr())));
    refnr = d->trGetWorkRefNr();
    return true;
}

bool TqkBrow::GetRef(Integer& refnr) {
    refnr = 0;
    if (!iAktueller()) return false;
    refnr = getBrowTyp() == eBrowTypStringgrid ? PBrowser->UsedDriver->trGetWorkRefNr() : GetCurrentDatRef();
    return true;
}

// Finds the position in tsSortList of the entry that sorts by the given column, or -1 if there is
// none. It applies to the ebrLayoutLang layout only.
Integer TqkBrow::GetCol2KeyVis(Integer acol) {
    if (brLayout != ebrLayoutLang) return -1;
    // String grid columns count from 0, those of the database grid from 1. Column 0 of the string
    // grid and column 1 of the database grid both give c = 1 and so the first entry of brCol2Key;
    // column 0 of the database grid gives 0 and ends in -1.
    const Integer c = getBrowTyp() == eBrowTypStringgrid ? acol + 1 : acol;
    if (c < 1 || c > static_cast<Integer>(brCol2Key.size())) return -1;
    const Word key = brCol2Key[static_cast<size_t>(c - 1)];
    // Key 0 in brCol2Key marks a column that has no key to sort by.
    if (key == 0 || !tsSortList) return -1;
    const bool alt = SortList2KeyOhneAction;
    SortList2KeyOhneAction = true;
    Integer r = -1;
    for (Integer i = 0; i < tsSortList->Count(); ++i) {
        TKeyStr l{}, h{};
        if (SortList2Key(i, l, h) == key) {
            r = i;
            break;
        }
    }
    SortList2KeyOhneAction = alt;
    return r;
}

// Tells whether the column belongs to the key now in use. Here acol is used directly as a
// zero-based index into brCol2Key, without the shift made in GetCol2KeyVis.
bool TqkBrow::GetCol2CurKeyVis(Integer acol) {
    if (brLayout != ebrLayoutLang || acol < 0 || acol >= static_cast<Integer>(brCol2Key.size())) return false;
    return tsSortList && tsSortList->Count() > 0 && brCol2Key[static_cast<size_t>(acol)] == GetCurrentKeyNr();
}

// ---------------------------------------------------------------------------------------------
// Refresh and repositioning

void TqkBrow::SetAndUpdateBrowser(Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen, const String& Suchmarkierung_) {
    if (!PBrowser) return;
    Suchmarkierung = oStrings->AnsiUpperCase(Suchmarkierung_);
    const String wo = u"TqkBrow.SetAndUpdateBrowser (" + Name() + u")";
    bool gesperrt = false;
    // gesperrt remembers whether this very call took the drawing lock. A nested call finds
    // BrowWindowLocked set, takes no lock and so does not release the one held by the outer call.
    if (KV7(eKV7FktAllg) && !BrowWindowLocked) {
        BrowWindowLocked = ScreenSS().Lockwindow(this, wo);
        gesperrt = BrowWindowLocked;
    }
    auto frei = [&] {
        if (gesperrt) ScreenSS().Unlockwindow(this, wo);
        if (gesperrt) BrowWindowLocked = false;
    };
    try {
        TdbTreiber* d = PBrowser->UsedDriver;
        String key;
        if (NewRef > 0) {
            // The key is built only once the driver stands on the record. If the record is not
            // found, the key goes on empty while the reference is passed along unchanged.
            if (d && d->trFindByRef(NewRef)) key = kv::detail::KeyText(d->trBuildkeywithnumber(static_cast<Byte>(GetCurrentKeyNr())));
        } else {
            // Negative references are treated like 0, that is, as no particular record.
            NewRef = 0;
            // An exact position needs a current record to hold on to. If there is none, the mode
            // falls back to eBrowRefNone.
            if (RefMode == eBrowRefExakt) {
                Integer r = 0;
                if (!GetRef(r)) RefMode = eBrowRefNone;
            }
        }
        SetAndUpdateBrowserEx(key, NewRef, RefMode, updateerzwingen);
    } catch (...) {
        // The drawing lock is released whatever happens; the caller hears of the failure.
        frei();
        throw;
    }
    frei();
}

// Converts the key text to a TKeyStr and hands the positioning to the active display. Calling this
// directly skips the drawing lock and leaves the search mark as it is.
void TqkBrow::SetAndUpdateBrowserEx(const String& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) {
    Resize();
    AktiveAnzeige()->SetAndUpdateBrowserEx(oStrings->Str2KeyStr(NewKeyStr), NewRef, RefMode, updateerzwingen);
    Resize();
}

// Refreshes the display at its present position and reports whether the position was found again.
// While data access is locked it returns true without touching the data. The result stays false
// even when the fallback has repositioned the list.
bool TqkBrow::RefreshBrow(bool UpdateFallsFehlgeschlagen) {
    UpdateBrowserScreen();
    if (Datenzugriff_gesperrt) return true;
    // Read before the refresh, so that the fallback aims at the record that was current
    // beforehand.
    const Integer ref = GetCurrentDatRef();
    const enumBrowTyp t = getBrowTyp();
    const bool found = t == eBrowTypStringgrid ? true : AktiveAnzeige()->refresh_Position(true);
    // The empty last argument also clears the search mark.
    if (!found && UpdateFallsFehlgeschlagen) SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    return found;
}

// Chooses by layout alone, not through getBrowTyp, so the driver type plays no part here.
bool TqkBrow::LastResultLocate() {
    if (brLayout != ebrLayoutLang && BrowDBListeCtrl) return BrowDBListeCtrl->LastResultLocate();
    return BrowDBGridCtrl->LastResultLocate();
}

TDataSet* TqkBrow::GetDataSet() { return getBrowTyp() == eBrowTypStringgrid ? nullptr : AktiveAnzeige()->GetDataSet(); }

TDataSet* TqkBrow::GetDataTable() {
    const enumBrowTyp t = getBrowTyp();
    return t == eBrowTypDBGrid || t == eBrowTypDBliste ? AktiveAnzeige()->GetDataSet() : nullptr;
}

TControl* TqkBrow::GetDBControl() { return AktiveAnzeige()->DBControl(); }

Integer TqkBrow::FilterCount() {
    const enumBrowTyp t = getBrowTyp();
    return t == eBrowTypDBGrid || t == eBrowTypDBliste ? AktiveAnzeige()->FilterCount() : 0;
}

// Only stores the filter; no query is reopened. The values are kept apart from the filter text and
// reach the query as parameters through BindeFDFilterWerte.
void TqkBrow::SetFDFilter(const String& Filter, bool NoCase, TFDFilterWerte Werte) {
    FDFilter = Filter;
    FDFilterWerte = std::move(Werte);
    FilterNoCase = NoCase;
}

void TqkBrow::BindeFDFilterWerte(TFDQuery& q) const {
    if (FDFilter.empty()) return;
    // Names that the query has no parameter for are passed over, so one set of values can serve
    // queries that use only part of it.
    for (const auto& [name, wert] : FDFilterWerte)
        if (TFDParam* p = q.FindParam(name)) p->SetAsString(wert);
}

// Flattens the values into one text. The two control characters keep pairs apart: name ab with
// value c and name a with value bc would otherwise both read abc.
String TqkBrow::FDFilterWerteText() const {
    String t;
    for (const auto& [name, wert] : FDFilterWerte) t += name + u'\x01' + wert + u'\x02';
    return t;
}

// ---------------------------------------------------------------------------------------------
// Selection marks

void TqkBrow::internselect_LoescheAlleMarker() {
    // Marks kept in any other mode are not touched, and the callback is not called for them
    // either.
    if (internselect != eInternSelectIntern) return;
    Browinternselect->LoescheAlleMarker();
    if (OnInternselect) OnInternselect();
}

void TqkBrow::AddSelectRow_Current(Integer mode) {
    // An attached handler replaces the built-in marking completely; the internal selection is used
    // only when there is none.
    if (OnAddSelectRow)
        OnAddSelectRow(mode);
    else if (internselect == eInternSelectIntern)
        Browinternselect->AddSelectRow_Current(mode);
}

// ---------------------------------------------------------------------------------------------
// Keys, scrolling, wheel, footer navigation, drag

void TqkBrow::KeyDown(Word& Key, TShiftState Shift) {
    TqkPaintPanel::KeyDown(Key, Shift);
    // The inherited method runs first, and a key it has set to 0 counts as used up. Setting Key to
    // 0 here tells the caller the same.
    if (Key != 0 && iProcessPostCommand(Shift, Key, false)) Key = 0;
}

void TqkBrow::ScrollOnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) {
    AktiveAnzeige()->OnScroll(Sender, ScrollCode, ScrollPos);
}

// The string grid follows each event at once, the database grid waits for the movement to settle,
// and the remaining displays ignore the vertical bar.
void TqkBrow::VertScrollOnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) {
    switch (getBrowTyp()) {
    case eBrowTypStringgrid: ScrollOnScroll(Sender, ScrollCode, ScrollPos); break;
    case eBrowTypDBGrid:
        // A burst of scroll events leads to one repositioning, 100 ms after the last.
        if (!scrollvtimer) {
            scrollvtimer = new TTimer(this);
            scrollvtimer->SetInterval(100);
            scrollvtimer->OnTimer = [this](TObject* s) { VertScrollTimer(s); };
        }
        // Switching the timer off and on restarts its interval. With events at 0, 40 and 90 ms it
        // fires once, at about 190 ms, using the position from the last event.
        scrollvtimer->SetEnabled(false);
        // The end of a scroll is stored as tracking, so the delayed call carries a tracking code
        // together with the final position.
        ScrollVScrollCode = ScrollCode == scEndScroll ? scTrack : ScrollCode;
        ScrollVScrollPos = ScrollPos;
        scrollvtimer->SetEnabled(true);
        scrollvtimer->Update();
        break;
    default: break;
    }
}

void TqkBrow::VertScrollTimer(TObject*) {
    // Switched off before the work begins, as the timer would otherwise fire again every 100 ms.
    if (scrollvtimer) scrollvtimer->SetEnabled(false);
    // A copy is passed because the scroll handler takes the position by reference and may alter
    // it; the stored value stays as recorded.
    Integer pos = ScrollVScrollPos;
    ScrollOnScroll(VertScrollBar, ScrollVScrollCode, pos);
}

void TqkBrow::BrowMouseWheelDown(bool& Handled) {
    if (!Handled) ZeileRunterClick(this);
    Handled = true;
}

void TqkBrow::BrowMouseWheelUp(bool& Handled) {
    if (!Handled) ZeileHochClick(this);
    Handled = true;
}

// Only the sign of the delta counts, so 120 and 360 both move one line up, and 0 counts as down.
// The event is marked as handled in either case, which keeps the wheel from scrolling anything
// else.
void TqkBrow::BrowMouseWheel(Integer WheelDelta, bool& Handled) {
    if (!Handled) {
        if (WheelDelta <= 0)
            ZeileRunterClick(this);
        else
            ZeileHochClick(this);
    }
    Handled = true;
}

// OnBrowScroll fires before the move, here and in the other navigation clicks, so a listener still
// sees the old position.
void TqkBrow::ErsterDatensatzClick(TObject*) {
    if (OnBrowScroll) OnBrowScroll();
    FirstPage();
}
void TqkBrow::LetzterDatensatzClick(TObject*) {
    if (OnBrowScroll) OnBrowScroll();
    LastPage();
}
void TqkBrow::SeiteRunterClick(TObject*) {
    if (OnBrowScroll) OnBrowScroll();
    PageDown();
}
void TqkBrow::SeiteHochClick(TObject*) {
    if (OnBrowScroll) OnBrowScroll();
    PageUp();
}
void TqkBrow::ZeileHochClick(TObject*) {
    if (OnBrowScroll) OnBrowScroll();
    AktiveAnzeige()->LineUp();
}
void TqkBrow::ZeileRunterClick(TObject*) {
    if (OnBrowScroll) OnBrowScroll();
    AktiveAnzeige()->LineDown();
}

// Accepts only drags that began in the active display's own control; a missing source is refused.
void TqkBrow::DBControlDragOver(TObject*, TObject* Source, Integer, Integer, bool& Accept) {
    Accept = Source && Source == AktiveAnzeige()->DBControl();
}

// The VCL raises this event after a drop as well as after a cancelled drag, so the drag image is
// removed either way.
void TqkBrow::DBControlEndDrag(TObject*) { Browinternselect->LoescheImg(); }

// Both close buttons end here. The list does not close itself but leaves that to the attached
// handler.
void TqkBrow::CloseButtonOnClick(TObject* Sender) {
    if (OnBrowCloseBtnKlick) OnBrowCloseBtnKlick(Sender);
}

// ---------------------------------------------------------------------------------------------
// The string-grid display's row services for the page engine

Integer TqkBrow::BrowBuildRow(RowRec& RR) { return BrowStringGridCtrl->BuildRow(RR); }
// Goes to the string grid controller directly instead of through AktiveAnzeige, so the engine gets
// its answer from there whichever display is active.
Integer TqkBrow::BrowPerformFilter(RowRec& RR, bool& UseIt) { return BrowStringGridCtrl->PerformFilter(RR, UseIt); }
Integer TqkBrow::BrowPreCompletePage() { return BrowStringGridCtrl->PreCompletePage(); }
Integer TqkBrow::BrowPostCompletePage() { return BrowStringGridCtrl->PostCompletePage(); }

// ---------------------------------------------------------------------------------------------
// Scaling

TqkForm* TqkBrow::GetSkalForm() {
    // A form that is being destroyed (the list saving its state on the way) scales nothing.
    auto geht = [](const TComponent* c) { return (c->ComponentState() & csDestroying) != 0; };
    // An explicitly assigned form takes precedence over the owner chain. If it is being destroyed
    // the answer is null, and the owners are not searched as a substitute.
    if (SkalForm) return geht(SkalForm) ? nullptr : SkalForm->GetSkalForm();
    // Climbs from the direct owner to the first form and asks that one for the form to scale by.
    // An owner under destruction met on the way ends the search with null.
    for (TComponent* o = Owner(); o; o = o->Owner()) {
        if (geht(o)) return nullptr;
        if (auto* f = dynamic_cast<TqkForm*>(o)) return f->GetSkalForm();
    }
    return nullptr;
}

// Without a scaling form the value comes back unscaled, so callers need no test of their own.
Integer TqkBrow::Wert2ScreenX(Integer i, bool schrift, enumFontFaktor e) {
    TqkForm* f = GetSkalForm();
    return f ? f->Wert2ScreenX(i, schrift, e) : i;
}
