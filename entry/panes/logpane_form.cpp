/*
 * Builds the QSO list pane of the log entry window and keeps the list, its count labels and its
 * folding button bar in step with what is typed, saved or scrolled. The constructor creates the
 * controls, moves the main panel into the entry window and locks data access; DoOnCreate binds the
 * list to the first tab's table, and InitBrowInLocktimer lifts the lock. From then on a typed call
 * narrows the list by key range, UpdateBrowInPreeingabe1 prepares what UpdateBrowInPreeingabe2
 * finishes, and scrolling hands the row to the statistics, map and quick check panes. Commands go
 * to the function object, which borrows the list controller that the form owns, so PreDestroy has
 * to take these parts down in a fixed order. A favourites browser can be split in beside the list.
 */
#include "entry/panes/logpane_form.h"

#include "core/settings/general_switches.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/screen_service.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"

#include <algorithm>

namespace {

// Callbacks into the rest of the program, one set for the whole process. A hook may be empty, so
// the code here tests it before calling.
TLogPaneHooks g_hooks;

// Turns the slashed capital O (U+00D8) into the digit 0, so that a call typed in that spelling
// gives the same search key. It works on a copy, the length stays the same, and other characters
// pass through unchanged.
String Kein0(String s) {
    std::replace(s.begin(), s.end(), u'\x00D8', u'0');
    return s;
}

// Number for display; without the string helper it falls back to plain digits, so the count labels
// still get a text.
String Punkt(Integer n) { return oStrings ? oStrings->PunktStr(n, 0, 0) : IntToStr(n); }

// Text form of a browser key, used to compare range bounds with strings and to store them in the
// tab settings.
String KeyText(const TKeyStr& k) { return kv::detail::KeyText(k); }

// Tail for the upper bound of a key range. With the typed text "AB" the range runs from "AB" to
// "ABzzzzzzz" and so takes in the upper-case calls that begin with "AB".
constexpr const char16_t* kZzz = u"zzzzzzz";

}  // namespace

// Returns the set by reference so that the program can install its callbacks. NeueFkt is read
// once, in the form's constructor, so it has to be installed before a pane is created; the others
// are looked up at the moment of use.
TLogPaneHooks& LogPaneHooks() { return g_hooks; }

// ------------------------------------------------------------------------------------------------
// creation

// The handle owns the form; the entry window only hosts its main panel.
TLogeingam_LogForm::TLogeingam_LogForm(TLogEingabeAM* owner) : TqkForm(nullptr, false), LEOwner(owner) {
    SetName(u"Logeingam_LogForm");
    SetCaption(u"Korvane - Statistiken");
    SetHelpContext(310100001);
    SetClientSize(1342, 583);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    // pForm is the form's own container. panelZuvuzevUG starts out in it, moves to the entry
    // window at the end of the constructor and returns to it in the destructor.
    pForm = new TqkPaintPanel(this);
    pForm->SetName(u"pForm");
    pForm->SetParent(this);
    pForm->SetAlign(alClient);
    panelZuvuzevUG = new TqkPanel(this);
    panelZuvuzevUG->SetName(u"panelZuvuzevUG");
    panelZuvuzevUG->SetParent(pForm);
    panelZuvuzevUG->SetTag(11);
    panelZuvuzevUG->SetAlign(alClient);
    panelZuvuzevUG->SetBevelOuter(bvNone);
    panelZuvuzevUG->SetCaption(String());
    panelZuvuzevLog = new TqkPaintPanel(this);
    panelZuvuzevLog->SetName(u"panelZuvuzevLog");
    panelZuvuzevLog->SetParent(panelZuvuzevUG);
    panelZuvuzevLog->SetTag(11);
    panelZuvuzevLog->SetAlign(alClient);

    // Caption bar.
    panelZuvuzevOben = new TqkPaintPanel(this);
    panelZuvuzevOben->SetName(u"panelZuvuzevOben");
    panelZuvuzevOben->SetParent(panelZuvuzevLog);
    panelZuvuzevOben->SetAlign(alTop);
    panelZuvuzevOben->SetHeight(22);
    // TColor holds its bytes as blue, green, red from the high end, so this is a dark blue behind
    // the white bold caption.
    panelZuvuzevOben->SetColor(0x800000);
    lZuvuzevCaption_ = new TLabel(this);
    lZuvuzevCaption_->SetName(u"lZuvuzevCaption_");
    lZuvuzevCaption_->SetParent(panelZuvuzevOben);
    lZuvuzevCaption_->SetBounds(6, 3, 600, 16);
    lZuvuzevCaption_->Font().SetColor(clWhite);
    lZuvuzevCaption_->Font().SetStyle(fsBold);
    // A press on the caption bar activates the pane and also puts the keyboard focus into the
    // list; the buttons of the lower bar activate it without moving the focus there.
    lZuvuzevCaption_->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, Integer, Integer) { Activate(true, s, true); };

    // Folding lower bar: the full bar, or the compact bar with the count.
    panelZuvuzevUnten_ = new TqkHorizSplitView(this);
    panelZuvuzevUnten_->SetName(u"panelZuvuzevUnten_");
    panelZuvuzevUnten_->SetParent(panelZuvuzevLog);
    panelZuvuzevUnten_->SetTag(99);
    panelZuvuzevUnten_->SetPlacement(hsvpBottom);
    panelZuvuzevUnten_->SetAlign(alBottom);
    panelZuvuzevUnten_->SetCloseStyle(hsvcCompact);
    // Both heights follow the layout switch: 17 folded and 63 open, or 27 and 74 with
    // eKV7FktNurNeuLayout. DoOnCreate sets the open height again before it opens the bar.
    panelZuvuzevUnten_->SetCompactHeight(KompaktHoehe());
    panelZuvuzevUnten_->SetOpenedHeight(OffenHoehe());
    panelZuvuzevUnten_->SetCaption(String());
    panelbuttonslogbuchkv4min_ = new TqkPaintPanel(this);
    panelbuttonslogbuchkv4min_->SetName(u"panelbuttonslogbuchkv4min_");
    panelbuttonslogbuchkv4min_->SetParent(panelZuvuzevUnten_);
    panelbuttonslogbuchkv4min_->SetAlign(alTop);
    panelbuttonslogbuchkv4min_->SetHeight(KompaktHoehe());
    panelbuttonslogbuchkv4min_->SetVisible(false);
    btnZuvuzevBtnMax = new TqkBitBtn(this);
    // The qualified call goes straight to TComponent's SetName, whatever the button class declares
    // under that name.
    btnZuvuzevBtnMax->TComponent::SetName(u"btnZuvuzevBtnMax");
    btnZuvuzevBtnMax->SetParent(panelbuttonslogbuchkv4min_);
    btnZuvuzevBtnMax->SetqkKind(bkKOption);
    btnZuvuzevBtnMax->SetCaption(Uebersetze(u"Funktionen"));
    btnZuvuzevBtnMax->SetHint(Uebersetze(u"Funktionen der QSO-Liste"));
    btnZuvuzevBtnMax->SetBounds(0, 0, 111, 17);
    btnZuvuzevBtnMax->OnClick = [this](TObject*) { StartPanelAnimation(true, true); };
    lZuvuzevEintraegepanelMin = new TLabel(this);
    lZuvuzevEintraegepanelMin->SetName(u"lZuvuzevEintraegepanelMin");
    lZuvuzevEintraegepanelMin->SetParent(panelbuttonslogbuchkv4min_);
    lZuvuzevEintraegepanelMin->SetTag(9999);
    lZuvuzevEintraegepanelMin->SetBounds(120, 1, 200, 15);
    lZuvuzevEintraegepanelMin->SetCaption(u"eintraege");
    lZuvuzevEintraegepanelMin->OnClick = [this](TObject* s) { lZuvuzevEintraegepanelMinClick(s); };
    // The small chat lamp of the compact bar; its Tag carries the chat state (0 to 4).
    auto* chatklein = new TqkBitBtn(this);
    chatklein->TComponent::SetName(u"btnZuvuzevChatklein");
    chatklein->SetParent(panelbuttonslogbuchkv4min_);
    chatklein->SetTag(9999);
    chatklein->SetCaption(u"Tandrol");
    chatklein->SetqkKind(bkLeuchtpunktgrau);
    chatklein->SetBounds(330, 0, 80, 17);
    chatklein->SetVisible(false);
    // The chat control is looked up at the moment of the click, so the button holds no pointer
    // that could outlive it; without one the click does nothing.
    chatklein->OnClick = [this](TObject*) {
        if (TLEExtern* x = LEOwner ? LEOwner->LEControlExtern.get() : nullptr) x->ChatFenster();
    };

    panelbuttonsZuvuzev = new TqkPaintPanel(this);
    panelbuttonsZuvuzev->SetName(u"panelbuttonsZuvuzev");
    panelbuttonsZuvuzev->SetParent(panelZuvuzevUnten_);
    panelbuttonsZuvuzev->SetAlign(alClient);
    panelbuttonsZuvuzevKv4 = new TqkPaintPanel(this);
    panelbuttonsZuvuzevKv4->SetName(u"panelbuttonsZuvuzevKv4");
    panelbuttonsZuvuzevKv4->SetParent(panelbuttonsZuvuzev);
    // Without eKV7FktNurNeuLayout the bar fills the open height exactly: top 7 plus height 56
    // gives 63. With the switch it starts at 2 and ends at 58 of 74.
    panelbuttonsZuvuzevKv4->SetBounds(0, KV7Fkt(eKV7FktNurNeuLayout) ? 2 : 7, 800, 56);
    // While the bar folds or unfolds neither bar shows and the list keeps its size; at the end
    // the full bar shows (the pane is activated), or the compact bar unless the log defaults
    // leave no bar at all.
    panelZuvuzevUnten_->OnOpening = [this](TObject*) {
        // Both flags are cleared again in UntenFertig. A way of folding that might not reach
        // OnOpened or OnClosed has to call UntenFertig itself, or the list would go on ignoring
        // size changes.
        BrowZuvuzev->keinresize = true;
        logbrownichtneuzeichnen = true;
        panelbuttonsZuvuzev->SetVisible(false);
        panelbuttonslogbuchkv4min_->SetVisible(false);
    };
    // Copies the handler just set, so it has to come after the assignment of OnOpening.
    panelZuvuzevUnten_->OnClosing = panelZuvuzevUnten_->OnOpening;
    panelZuvuzevUnten_->OnOpened = [this](TObject*) { UntenFertig(true); };
    panelZuvuzevUnten_->OnClosed = [this](TObject*) { UntenFertig(false); };
    panelZuvuzevUnten_->OnResize = [this](TObject*) { panelZuvuzevUnten_Resize(); };
    panelbuttonslogbuchlinksKv4 = new TqkPaintPanel(this);
    panelbuttonslogbuchlinksKv4->SetName(u"panelbuttonslogbuchlinksKv4");
    panelbuttonslogbuchlinksKv4->SetParent(panelbuttonsZuvuzevKv4);
    panelbuttonslogbuchlinksKv4->SetAlign(alLeft);
    panelbuttonslogbuchlinksKv4->SetWidth(150);
    panelbuttonslogbuchrechtsKv4 = new TqkPaintPanel(this);
    panelbuttonslogbuchrechtsKv4->SetName(u"panelbuttonslogbuchrechtsKv4");
    panelbuttonslogbuchrechtsKv4->SetParent(panelbuttonsZuvuzevKv4);
    panelbuttonslogbuchrechtsKv4->SetAlign(alRight);
    llogbucheintraegepanelButtons_caption = new TLabel(this);
    llogbucheintraegepanelButtons_caption->SetName(u"llogbucheintraegepanelButtons_caption");
    llogbucheintraegepanelButtons_caption->SetParent(panelbuttonsZuvuzevKv4);
    llogbucheintraegepanelButtons_caption->SetBounds(160, 12, 70, 16);
    llogbucheintraegepanelButtons_caption->SetCaption(Uebersetze(u"Einträge:"));
    llogbucheintraegepanelButtons_anzahl = new TLabel(this);
    llogbucheintraegepanelButtons_anzahl->SetName(u"llogbucheintraegepanelButtons_anzahl");
    llogbucheintraegepanelButtons_anzahl->SetParent(panelbuttonsZuvuzevKv4);
    llogbucheintraegepanelButtons_anzahl->SetBounds(160, 32, 220, 16);
    llogbucheintraegepanelButtons_anzahl->SetShowHint(true);
    llogbucheintraegepanelButtons_anzahl->OnClick = [this](TObject* s) { lZuvuzevEintraegepanelMinClick(s); };

    // Aligned controls stack by their place: each button takes its design position while the
    // alignment is held, so that both bars keep the design's order left to right.
    Integer platz = 0;
    // Makes one 64 wide command button at the next free place and moves that place on. The kinds
    // are passed for two looks; a null caption gives an empty text. The counter is captured by
    // reference, so the lambda must not be kept beyond the constructor.
    auto knopf = [this, &platz](TWinControl* parent, const char16_t* name, const char16_t* caption, TqkBitBtnKind kind,
                                TqkBitBtnKind kind5) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(String(name));
        b->SetParent(parent);
        b->SetqkKind(kind);
        b->SetqkKindKv5(kind5);
        b->SetCaption(caption ? Uebersetze(caption) : String());
        b->SetLayout(blGlyphTop);
        b->SetBounds(platz, 1, 64, 54);
        platz += 64;
        // Buttons dock towards the side of their bar. The parent decides, so a button made for a
        // third bar would dock left.
        b->SetAlign(parent == panelbuttonslogbuchrechtsKv4 ? alRight : alLeft);
        b->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, Integer, Integer) { Activate(false, s, true); };
        return b;
    };
    panelbuttonslogbuchrechtsKv4->DisableAlign();
    // The nine buttons take the places 0, 64, 128 and so on up to 512, which leaves the counter at
    // 576, the width the bar is given below.
    btnZuvuzevNeuKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevNeuKv4", nullptr, bkGNeu, bkGNeu);
    btnZuvuzevEingangKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevEingangKv4", u"Eingang", bkCustom, bkGQSLsetzen);
    btnZuvuzevAendernKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevAendernKv4", nullptr, bkGAendern, bkGAendern);
    btnZuvuzevKopieKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevKopieKv4", u"Kopie", bkGKopie, bkGKopie);
    btnZuvuzevLoeschenKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevLoeschenKv4", nullptr, bkGLoeschen, bkGLoeschen);
    btnZuvuzevSucheKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevSucheKv4", u"Suche", bkGSuche, bkGSuche);
    btnZuvuzevZoomKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevZoomKv4", u"Zoom", bkGListe, bkGListe);
    btnZuvuzevSetupKv4 = knopf(panelbuttonslogbuchrechtsKv4, u"btnZuvuzevSetupKv4", u"Spalten", bkGOption, bkGSpalten);
    btnDNLog = knopf(panelbuttonslogbuchrechtsKv4, u"btnDNLog", u"VU-Zed", bkGDruck, bkGDNLog);
    btnZuvuzevNeuKv4->SetCaption(u"F2");
    panelbuttonslogbuchrechtsKv4->SetWidth(platz);
    panelbuttonslogbuchrechtsKv4->EnableAlign();
    // The left bar counts its places from zero again; without the reset its first button would
    // start at 576.
    platz = 0;
    panelbuttonslogbuchlinksKv4->DisableAlign();
    btnZuvuzevGlossan = knopf(panelbuttonslogbuchlinksKv4, u"btnZuvuzevGlossan", u"Lexikon", bkGLex, bkGLex);
    btnZuvuzevGlossan->SetHint(Uebersetze(u"Quorra aufrufen"));
    btnZuvuzevFunktionen = knopf(panelbuttonslogbuchlinksKv4, u"btnZuvuzevFunktionen", u"Funktionen", bkGNeu, bkGweitereFunktionen);
    // Stays hidden while the command buttons fit. panelZuvuzevUnten_Resize shows it as their
    // replacement when the bar is too narrow or the express layout is on.
    btnZuvuzevFunktionen->SetVisible(false);
    btnZuvuzevChat = knopf(panelbuttonslogbuchlinksKv4, u"btnZuvuzevChat", u"Tandrol", bkGRundeNeu, bkGRundeNeu);
    btnZuvuzevChat->SetHint(Uebersetze(u"Chat aufrufen"));
    btnZuvuzevChat->OnClick = [this](TObject*) {
        if (TLEExtern* x = LEOwner ? LEOwner->LEControlExtern.get() : nullptr) x->ChatFenster();
    };
    panelbuttonslogbuchlinksKv4->EnableAlign();

    btnZuvuzevNeuKv4->OnClick = [this](TObject* s) { btnZuvuzevNeuKv4Click(s); };
    btnZuvuzevAendernKv4->OnClick = [this](TObject* s) { btnZuvuzevAendernKv3Click(s); };
    btnZuvuzevKopieKv4->OnClick = [this](TObject* s) { btnZuvuzevKopieKv4Click(s); };
    btnZuvuzevLoeschenKv4->OnClick = [this](TObject*) { Loeschen(); };
    btnZuvuzevSucheKv4->OnClick = [this](TObject* s) { btnZuvuzevSucheKv3Click(s); };
    btnZuvuzevSetupKv4->OnClick = [this](TObject* s) { btnZuvuzevSetupKv3Click(s); };
    btnDNLog->OnClick = [this](TObject* s) { DNLogdrucken1Click(s); };
    btnZuvuzevEingangKv4->OnClick = [this](TObject*) {
        // The button's Tag carries the mark to set. BaueQSLPopup fills it with the first received
        // mark of the settings, so it has to run before the first click.
        if (Ctrl) Ctrl->Eingang(btnZuvuzevEingangKv4->Tag());
    };

    // The list.
    BrowZuvuzev = new TqkBrow(this);
    // The list fills what the caption bar and the folding bar leave free in panelZuvuzevLog, so it
    // grows and shrinks as the lower bar folds.
    BrowZuvuzev->SetName(u"BrowZuvuzev");
    BrowZuvuzev->SetParent(panelZuvuzevLog);
    BrowZuvuzev->SetAlign(alClient);
    BrowZuvuzev->SetHelpContext(100080001);

    // The favourites browser beside the list, hidden until switched on.
    panelWebbrowserZusatz = new TqkPanel(this);
    panelWebbrowserZusatz->SetName(u"panelWebbrowserZusatz");
    panelWebbrowserZusatz->SetParent(panelZuvuzevUG);
    panelWebbrowserZusatz->SetBevelOuter(bvNone);
    panelWebbrowserZusatz->SetCaption(String());
    panelWebbrowserZusatz->SetVisible(false);
    panelWebbrowserZusatzOben = new TqkPaintPanel(this);
    panelWebbrowserZusatzOben->SetName(u"panelWebbrowserZusatzOben");
    panelWebbrowserZusatzOben->SetParent(panelWebbrowserZusatz);
    panelWebbrowserZusatzOben->SetAlign(alTop);
    panelWebbrowserZusatzOben->SetHeight(24);
    panelWebbrowserZusatzOben->SetCaption(String());
    auto webKnopf = [this](const char16_t* name, const char16_t* caption, const char16_t* hint, Integer links, Integer breite) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(String(name));
        b->SetParent(panelWebbrowserZusatzOben);
        b->SetCaption(Uebersetze(caption));
        b->SetHint(Uebersetze(hint));
        b->SetShowHint(true);
        b->SetBounds(links, 2, breite, 20);
        return b;
    };
    btnWebbrowZusatzFavoriten = webKnopf(u"btnWebbrowZusatzFavoriten", u"Favoriten", u"Favoriten öffnen", 2, 90);
    qkWebbrowZusatzBtnEinstellungen =
        webKnopf(u"qkWebbrowZusatzBtnEinstellungen", u"Einstellungen", u"Einstellungen für den Zusatzbrowser", 94, 100);
    qkWebbrowZusatzBtnObenschliessen = webKnopf(u"qkWebbrowZusatzBtnObenschliessen", u"X", u"Zusatzbrowser schließen", 196, 24);
    // The close button keeps to the strip's right edge.
    panelWebbrowserZusatzOben->OnResize = [this](TObject*) {
        // The lower limit of 0 keeps the button reachable when the strip is narrower than the
        // button.
        TqkBitBtn* b = qkWebbrowZusatzBtnObenschliessen;
        b->SetLeft(std::max<Integer>(0, panelWebbrowserZusatzOben->ClientWidth() - b->Width() - 2));
    };
    qkWebbrowZusatz = new TqkWebbrowSystem(this);
    qkWebbrowZusatz->SetName(u"qkWebbrowZusatz");
    qkWebbrowZusatz->SetParent(panelWebbrowserZusatz);
    qkWebbrowZusatz->SetAlign(alClient);
    SplitterWebbrowserZusatz = new TSplitter(this);
    SplitterWebbrowserZusatz->SetName(u"SplitterWebbrowserZusatz");
    SplitterWebbrowserZusatz->SetParent(panelZuvuzevUG);
    SplitterWebbrowserZusatz->SetVisible(false);
    SplitterWebbrowserZusatz->OnMoved = [this](TObject* s) { SplitterWebbrowserZusatzMoved(s); };
    popupfavoritenzusatz = new TPopupMenu(this);
    popupfavoritenzusatz->SetOwnerDraw(true);
    btnWebbrowZusatzFavoriten->OnClick = [this](TObject*) {
        // The menu drops down from the button's lower left corner, converted from button to screen
        // coordinates.
        const TPoint p = btnWebbrowZusatzFavoriten->ClientToScreen(TPoint(0, btnWebbrowZusatzFavoriten->Height()));
        popupfavoritenzusatz->Popup(p.X, p.Y);
    };
    qkWebbrowZusatzBtnEinstellungen->OnClick = [this](TObject* s) { qkWebbrowZusatzBtnEinstellungenClick(s); };
    qkWebbrowZusatzBtnObenschliessen->OnClick = [this](TObject*) { ZusatzBrowserAnAus(); };

    // Menus.
    popupqsl = new TPopupMenu(this);
    popupqsl->SetAutoPopup(false);
    PopupZuvuzev = new TPopupMenu(this);
    // Adds one entry to the list's menu. The dash stays untranslated because a menu item with that
    // caption is drawn as a separator, and an empty function leaves OnClick unset. The function is
    // captured by value, so it lives as long as the item.
    auto eintrag = [this](const char16_t* caption, std::function<void()> f) {
        auto* m = new TMenuItem(this);
        m->SetCaption(String(caption) == u"-" ? String(u"-") : Uebersetze(caption));
        if (f) m->OnClick = [f](TObject*) { f(); };
        PopupZuvuzev->Items().Add(m);
        return m;
    };
    // The null sender matters: btnZuvuzevAendernKv3Click takes the route for marked rows only with
    // a sender, so from the menu the current row goes into the entry even when rows are marked.
    eintrag(u"Ändern", [this] { btnZuvuzevAendernKv3Click(nullptr); });
    eintrag(u"Löschen", [this] { Loeschen(); });
    eintrag(u"Eingang", [this] {
        if (Ctrl) Ctrl->Eingang(btnZuvuzevEingangKv4->Tag());
    });
    eintrag(u"-", nullptr);
    eintrag(u"Suche", [this] { btnZuvuzevSucheKv3Click(nullptr); });
    eintrag(u"Zoom", nullptr);
    eintrag(u"Spalten", [this] { btnZuvuzevSetupKv3Click(nullptr); });
    // The separator and the four export entries are kept in members because ResetLayout shows them
    // in the express layout and hides them otherwise.
    menZuvuzevExportTrenner = eintrag(u"-", nullptr);
    menZuvuzevExportADIF = eintrag(u"Export ADIF", [this] { menZuvuzevExportADIFClick(); });
    menZuvuzevExportCabrillo = eintrag(u"Export Cabrillo", [this] { XPressExport(7); });
    menZuvuzevExportEDI = eintrag(u"Export EDI", [this] { XPressExport(8); });
    menZuvuzevExportSTF = eintrag(u"Export STF", [this] { XPressExport(9); });
    eintrag(u"-", nullptr);
    eintrag(u"Kopieren für Email", [this] { KopierenfrEMail1Click(nullptr); });
    eintrag(u"VU-Zed drucken", [this] { DNLogdrucken1Click(nullptr); });
    btnZuvuzevFunktionen->OnClick = [this](TObject*) {
        const TPoint p = btnZuvuzevFunktionen->ClientToScreen(TPoint{0, btnZuvuzevFunktionen->Height()});
        PopupZuvuzev->Popup(p.X, p.Y);
    };

    // Timers are created switched off and used as one-shots. A TTimer goes on firing until it is
    // disabled, so the handlers below switch their own timer off before doing their work;
    // otherwise a slow query could be started again and again.
    auto timer = [this](Cardinal ms) {
        auto* t = new TTimer(this);
        t->SetEnabled(false);
        t->SetInterval(ms);
        return t;
    };
    TimerZaehleUpdateEintraegeSchnell = timer(1000);
    TimerZaehleUpdateEintraegeSchnell->OnTimer = [this](TObject*) {
        TimerZaehleUpdateEintraegeSchnell->SetEnabled(false);
        // Counts for the call stored last, which may be newer than the one that started the timer.
        // If the entry window is not active at this moment the count is dropped and not tried
        // again.
        if (LEOwner && LEOwner->aktiv) ZaehleUpdate_EintraegeSchnellPrim(TimerZaehleUpdateEintraegeSchnellCall);
    };
    timerUpdateLEKarteBeiLogScroll = timer(500);
    timerUpdateLEKarteBeiLogScroll->OnTimer = [this](TObject*) {
        timerUpdateLEKarteBeiLogScroll->SetEnabled(false);
        // The timer's Tag is the row reference put there by AfterScroll. The wish to close is
        // tested when the timer fires, since up to half a second has passed since the scroll.
        if (LEOwner && !LEOwner->closeverlangt && g_hooks.KarteZeile)
            g_hooks.KarteZeile(LEOwner, timerUpdateLEKarteBeiLogScroll->Tag());
    };
    timerUpdateLEQuickCheckBeiLogScroll = timer(500);
    timerUpdateLEQuickCheckBeiLogScroll->OnTimer = [this](TObject*) {
        timerUpdateLEQuickCheckBeiLogScroll->SetEnabled(false);
        if (LEOwner && !LEOwner->closeverlangt) LEOwner->UpdateQuickCheck(timerUpdateLEQuickCheckBeiLogScroll->Tag());
    };
    TimerUpdateLELogBrow = timer(50);
    TimerUpdateLELogBrow->OnTimer = [this](TObject*) {
        TimerUpdateLELogBrow->SetEnabled(false);
        // The list's engine may have gone between the start of the timer and its firing.
        if (!BrowZuvuzev->PBrowser) return;
        // A reference above 0 names the row to stand on; with 0 the list is read and placed on its
        // first row.
        if (timerRef_ > 0)
            BrowZuvuzev->SetAndUpdateBrowser(timerRef_, eBrowRefExakt, true, u"");
        else
            BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    };

    // FormCreate: into the entry window, the function object and the QSO list controller.
    if (LEOwner && LEOwner->paneluntenlinks) panelZuvuzevUG->SetParent(LEOwner->paneluntenlinks);
    if (g_hooks.NeueFkt) Ctrl = g_hooks.NeueFkt(*this, LEOwner);
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    TdbQSO* q = LEOwner ? LEOwner->Tab(0).dbQSOLE.get() : nullptr;
    // The registered factory may decline by returning null, and then the standard list controller
    // steps in. The form owns the result; the function object gets a bare pointer, which
    // PreDestroy clears before the controller goes.
    QSOBrowCtrl = LELogListe().NeueListe(BrowZuvuzev, p, q, this);
    if (!QSOBrowCtrl) QSOBrowCtrl = NeueLogPaneStandardListe(BrowZuvuzev, p, q);
    if (Ctrl) Ctrl->QSOBrowCtrl = QSOBrowCtrl.get();
    // Holds back reads until the entry window is ready. While the flag is set, the pane reports no
    // current row and shows the table's total as its count; InitBrowInLocktimer clears it.
    BrowZuvuzev->Datenzugriff_gesperrt = true;

    // The list's events go to the function object (to the list controller without one).
    BrowZuvuzev->OnBuildRow = [this](RowRec& rr) {
        if (Ctrl) Ctrl->BuildRow(rr);
        else if (QSOBrowCtrl) QSOBrowCtrl->DoBrowBuildRow(rr);
    };
    BrowZuvuzev->OnSetHeaderFooter = [this] {
        if (Ctrl) Ctrl->SetHeaderFooter();
        else if (QSOBrowCtrl) QSOBrowCtrl->DoBrowSetHeaderFooter();
    };
    BrowZuvuzev->OnInitSortList = [this] {
        if (Ctrl) Ctrl->InitSortList();
        else if (QSOBrowCtrl) QSOBrowCtrl->DoBrowInitSortList();
    };
    // The two key callbacks have to return something even without a controller: 1 here, and an
    // empty key in the one below.
    BrowZuvuzev->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) -> Integer {
        if (Ctrl) return Ctrl->SortList2Key(i, l, h);
        return QSOBrowCtrl ? QSOBrowCtrl->DoBrowSortList2Key(i, l, h) : 1;
    };
    BrowZuvuzev->OnSuchFeld2KeyStr = [this]() -> TKeyStr {
        if (Ctrl) return Ctrl->SuchFeld2KeyStr();
        return QSOBrowCtrl ? QSOBrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{};
    };
    BrowZuvuzev->OnBrowColWidths = [this](Integer i) -> Integer { return Ctrl ? Ctrl->ColWidths(i) : 0; };
    // Deleting from inside the list takes the same way as the button and the menu. The handler
    // returns false whatever Loeschen did.
    BrowZuvuzev->OnBefore_Loesch = [this] {
        Loeschen();
        return false;
    };
    BrowZuvuzev->OnInternselect = [this] {
        if (Ctrl) Ctrl->Internselect();
        // Copying loads a single record into the entry, so the button is off as soon as one row or
        // more is marked.
        btnZuvuzevKopieKv4->SetEnabled(BrowZuvuzev->internselect_anzmarkiert() == 0);
    };
    BrowZuvuzev->SetOnUpdateNachSuche([this] { UpdateZuvuzeveintraege(); });
}

TLogeingam_LogForm::~TLogeingam_LogForm() {
    // Timers first: their handlers use the list and the entry window, and must not fire while
    // these are being taken apart.
    for (TTimer* t : {TimerZaehleUpdateEintraegeSchnell, TimerUpdateLELogBrow, timerUpdateLEKarteBeiLogScroll,
                      timerUpdateLEQuickCheckBeiLogScroll})
        if (t) t->SetEnabled(false);
    // Has to run while the function object still exists, because it clears that object's pointer
    // to the list controller.
    PreDestroy();
    Ctrl.reset();
    // The main panel lives in the entry window: it goes with this form.
    if (panelZuvuzevUG) panelZuvuzevUG->SetParent(pForm);
}

// Keeps the two pointers honest that can die before the form, since their parent belongs to the
// entry window. The destructor and PreDestroy test them for this reason.
void TLogeingam_LogForm::Notification(TComponent* component, TOperation operation) {
    TqkForm::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == BrowZuvuzev) BrowZuvuzev = nullptr;
    if (component == panelZuvuzevUG) panelZuvuzevUG = nullptr;
}

// Binds the list to the first tab's table and finishes its look. datenerstellt goes in and out:
// true on entry skips the binding, while the layout part runs on each call. initialformcreate adds
// the steps meant for the first call.
void TLogeingam_LogForm::DoOnCreate(bool initialformcreate, bool& datenerstellt) {
    // The home order has to be known early: it is the order the list returns to whenever a call is
    // cleared or a filter removed.
    if (initialformcreate) BrowZuvuzev->sortlistitemindexmanuell = SortIndexDatum();
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    if (!datenerstellt && QSOBrowCtrl && p && LEOwner->Tab(0).dbQSOLE) {
        QSOBrowCtrl->keincsuchfeldjahr = Express();
        String caption, anzahl;
        QSOBrowCtrl->reinit(p, LEOwner->Tab(0).dbQSOLE.get(), 0, String(), String(), caption, anzahl);
        // The plain caption is kept apart, because AktualisierelZuvuzevCaption may append the
        // count to what is shown.
        origllogbuchcaption = caption;
        lZuvuzevCaption_->SetCaption(caption);
        llogbucheintraegepanelButtons_anzahl->SetCaption(anzahl);
        lZuvuzevEintraegepanelMin->SetCaption(anzahl + u" " + Uebersetze(u"QSOs"));
        // The data counts as created only when the access lock is off. While it holds, the flag
        // stays false and a later call binds the list once more.
        datenerstellt = !BrowZuvuzev->Datenzugriff_gesperrt;
        dbFeld_ = std::make_unique<TdbQSO>(&p->QSOSicht(), LEOwner->eLbWas, eDBFlushNein, eTreiberSQLite);
    }
    // The pane's caption bar stands in for the list's own caption and head.
    if (initialformcreate) {
        if (BrowZuvuzev->CaptionPanel) BrowZuvuzev->CaptionPanel->SetVisible(false);
        if (BrowZuvuzev->HeadPanel) BrowZuvuzev->HeadPanel->SetVisible(false);
    }
    // The program's list look: among it the sort-order menu, whose button names the order shown.
    LayoutObjekt().BrowserKv4(BrowZuvuzev);
    BrowZuvuzev->internselect = eInternSelectIntern;
    BrowZuvuzev->OhneDrag = true;
    BrowZuvuzev->GridSetPopupMenue(PopupZuvuzev);
    // Needs the list's grid to exist. The method remembers the grid it has hooked, so running it
    // again for the same grid does not stack a second handler.
    VerbindeRechtsklick();
    ResetLayout();
    // Also gives the Eingang button its default mark, so it belongs before the bar is opened for
    // use.
    BaueQSLPopup();
    BrowZuvuzev->SetOnChangebrLayout([this](TObject* s) { OnChangebrLayout(s); });
    VerbindeAfterScroll();
    // The height goes in before opening, so that the bar opens to the size of the current layout.
    // The call of panelZuvuzevUnten_Resize afterwards places the buttons even if opening changed
    // no size.
    panelZuvuzevUnten_->SetOpenedHeight(OffenHoehe());
    panelZuvuzevUnten_->Open(true);
    panelZuvuzevUnten_Resize();
}

// Restores the basic state of the bar. Export entries show only in the express layout, and the
// column button disappears when eKV7FktRechts is on; the widths are worked out later in
// panelZuvuzevUnten_Resize.
void TLogeingam_LogForm::ResetLayout() {
    panelbuttonsZuvuzevKv4->SetVisible(true);
    btnZuvuzevChat->SetVisible(true);
    btnZuvuzevGlossan->SetVisible(true);
    llogbucheintraegepanelButtons_caption->SetCaption(Uebersetze(u"Einträge:"));
    const bool xp = Express();
    for (TMenuItem* m : {menZuvuzevExportTrenner, menZuvuzevExportADIF, menZuvuzevExportCabrillo, menZuvuzevExportEDI,
                         menZuvuzevExportSTF})
        m->SetVisible(xp);
    btnZuvuzevSetupKv4->SetVisible(!KV7Fkt(eKV7FktRechts));
}

void TLogeingam_LogForm::OnChangebrLayout(TObject*) {
    // Pale yellow is the default background. A colour of 0 or below in the active project's log
    // defaults counts as not set.
    TColor c = 0xEFFFFF;
    if (TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr)
        if (p->neuRecProject().LogVorgabe.LogListeColor1 > 0) c = p->neuRecProject().LogVorgabe.LogListeColor1;
    BrowZuvuzev->SetColor(c);
}

// Makes the log the active pane. With MitBrow the focus goes into the list or its search field;
// without it, the row under the cursor is handed to the dependent panes again.
void TLogeingam_LogForm::Activate(bool MitBrow, TObject* Sender, bool MitLock) {
    if (MitBrow && LEOwner && LEOwner->nuroben) {
        // The reduced window of a log-check search opens in full with the log as its first pane.
        if (LogCheck()) {
            LEOwner->Constraints() = TSizeConstraints{};
            LEOwner->SetWindowState(wsMaximized);
            if (TLEControlFAufteilung* a = LEAufteilung(LEOwner)) a->Set_aktiveModule(efunten1, efLog, Sender);
        }
        // In the reduced window a request with list focus ends here, whether or not it opened the
        // full window. A request without list focus passes this block and goes on below.
        return;
    }
    if (LEOwner) LEOwner->ActivateFenster(efLog, false, MitLock);
    if (MitBrow) {
        const bool blinde = oSetups && Setups().getLayout()->Blinde;
        const bool gefaltet = !panelZuvuzevUnten_->Opened();
        TWinControl* ziel = BrowZuvuzev;
        // The search field gets the focus only if four things hold: the layout for blind users is
        // off, eKV7FktAllg is off, the lower bar is open and the field exists. Otherwise the list
        // itself is the target.
        if (!blinde && !KV7Fkt(eKV7FktAllg) && !gefaltet && BrowZuvuzev->eFooterSuchFeld) ziel = BrowZuvuzev->eFooterSuchFeld;
        // In the VCL, SetFocus on a hidden or disabled control raises an exception, hence the
        // question first.
        if (ziel->CanFocus()) ziel->SetFocus();
        return;
    }
    // No row has the reference -1, so AfterScroll takes the present row as new even if it was the
    // last one handed over. Unlike the scroll handler, this path also passes on 0, the value for
    // no row.
    altref = -1;
    AfterScroll(ZeileDesDatensatzes());
}

// Reference of the row the grid stands on, or 0 if there is none. It reads the field straight from
// the data set and leaves the table object's record alone, where GetCurrent moves it.
Integer TLogeingam_LogForm::ZeileDesDatensatzes() {
    if (!BrowZuvuzev->PBrowser || BrowZuvuzev->Datenzugriff_gesperrt) return 0;
    TDataSet* ds = BrowZuvuzev->GetDataSet();
    // Eof also holds on the last row after Last: only an empty list has no row.
    if (!ds || !ds->Active() || ds->IsEmpty()) return 0;
    TField* f = ds->FindField(u"hrowID");
    return f ? f->AsInteger() : 0;
}

// A right click makes the row under the mouse the current one, so that the context menu that
// follows acts on the row that was clicked.
void TLogeingam_LogForm::VerbindeRechtsklick() {
    TDBGrid* g = BrowZuvuzev->DatenGrid();
    // Without this test a second call would take the handler below as the previous one and chain
    // it to itself, so that one click moved the cursor twice.
    if (!g || g == rechtsklickGrid_) return;
    rechtsklickGrid_ = g;
    // The former handler is copied and called last, so it already sees the clicked row as the
    // current one.
    auto alt = g->OnMouseDown;
    g->OnMouseDown = [this, g, alt](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) {
        if (b == mbRight && BrowZuvuzev->PBrowser && !BrowZuvuzev->Datenzugriff_gesperrt) {
            Integer spalte = -1, zeile = -1;
            g->MouseToCell(x, y, spalte, zeile);
            TDataSet* ds = BrowZuvuzev->GetDataSet();
            const Integer titel = (g->Options() & dgTitles) ? 1 : 0;
            // MoveBy counts from the current row. With a title line the data starts at grid row 1:
            // a click on row 4 while row 6 is current moves by -2. Clicks on the title or outside
            // the cells, where the row is -1, leave the cursor where it is.
            if (ds && ds->Active() && zeile >= titel && zeile != g->Row()) ds->MoveBy(zeile - g->Row());
        }
        if (alt) alt(s, b, sh, x, y);
    };
}

// AfterScroll belongs to the data set, not to the list, so it has to be attached again after the
// list was bound to another table. It replaces what was there. The reduced window gets no handler,
// as it has no dependent panes to feed.
void TLogeingam_LogForm::VerbindeAfterScroll() {
    if (!LEOwner || LEOwner->nuroben) return;
    if (TDataSet* ds = BrowZuvuzev->GetDataSet()) ds->AfterScroll = [this](TDataSet*) { LogBrowOnAfterScroll(); };
}

void TLogeingam_LogForm::LogBrowOnAfterScroll() {
    if (BrowZuvuzev->sperreafterscroll) return;
    // A scroll while the list reloads carries no row.
    if (const Integer ref = ZeileDesDatensatzes(); ref != 0) AfterScroll(ref);
}

// Hands the row to the panes that depend on it, once per row: a repeated reference returns at once
// unless Activate has reset altref. Nothing happens while the log is not the active pane.
void TLogeingam_LogForm::AfterScroll(Integer aref) {
    if (!LEOwner || !g_hooks.LogIstAktiv || !g_hooks.LogIstAktiv(LEOwner) || aref == altref) return;
    altref = aref;
    auto gezeigt = [this](enumLEFenster f) { return g_hooks.ModulGezeigt && g_hooks.ModulGezeigt(LEOwner, f); };
    const bool verzoegert = Setups().getAnimation()->LEVerzoegerung;
    // Restarting the interval collapses fast scrolling. If rows 11, 12 and 13 pass at steps of 100
    // ms, the timer fires once, 500 ms after the last step, and its Tag holds 13.
    auto neustart = [aref](TTimer* t) {
        t->SetEnabled(false);
        t->SetTag(aref);
        t->SetEnabled(true);
    };
    try {
        // The statistics pane is served at once in either mode; the delay applies to the map and
        // the quick check.
        if (gezeigt(efStat) && g_hooks.StatistikZeile) g_hooks.StatistikZeile(LEOwner, aref);
        if (gezeigt(efKarte)) {
            if (verzoegert)
                neustart(timerUpdateLEKarteBeiLogScroll);
            else if (g_hooks.KarteZeile)
                g_hooks.KarteZeile(LEOwner, aref);
        }
        if (gezeigt(efQuickCheck)) {
            if (verzoegert)
                neustart(timerUpdateLEQuickCheckBeiLogScroll);
            else
                LEOwner->UpdateQuickCheck(aref);
        }
    } catch (const std::exception& e) {
        // The row stays handed over (altref): the same row is not tried again.
        ProtokolliereAusnahme(u"TLogeingam_LogForm.AfterScroll");
        TdbQSO* q = LEOwner->aktdbQSOLEHaupt();
        // The table name is only extra information for the message, so a missing table or driver
        // leaves it empty instead of raising a second error.
        const TSqLiteDriver* d = q && q->getDB() ? q->getDB()->SqLiteTreiber : nullptr;
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             (d ? d->TabelleName : String()) + u" " + Utf8ToString(e.what()), false);
    }
}

void TLogeingam_LogForm::AktiviereFenster(bool, bool, bool) { btnZuvuzevNeuKv4->SetCaption(u"F2"); }

// Decides whether the command buttons fit beside the count or move into the menu, then places the
// count. It first returns to the wide state and measures there; a hidden right bar would keep an
// old position and could not find its way back.
void TLogeingam_LogForm::panelZuvuzevUnten_Resize() {
    panelbuttonsZuvuzevKv4->SetBounds(0, panelbuttonsZuvuzevKv4->Top(), panelZuvuzevUnten_->Width(),
                                      panelbuttonsZuvuzevKv4->Height());
    btnZuvuzevFunktionen->SetVisible(false);
    panelbuttonslogbuchrechtsKv4->SetVisible(true);
    // In the log check's search views the buttons for a new QSO and for receipt are hidden, which
    // also makes the right bar narrower for the measurement that follows.
    btnZuvuzevNeuKv4->SetVisible(!LogCheck());
    btnZuvuzevEingangKv4->SetVisible(!LogCheck());
    PasseKnopfleistenAn();
    // Right edges in the full bar.
    auto rechts = [this](TControl* b) { return panelbuttonslogbuchlinksKv4->Left() + b->Left() + b->Width(); };
    // Place of the count in the wide state: 5 pixels after the chat button, or at 5 when that
    // button is hidden.
    const Integer x = btnZuvuzevChat->Visible() ? rechts(btnZuvuzevChat) + 5 : 5;
    Integer y = btnZuvuzevGlossan->Visible() ? rechts(btnZuvuzevGlossan) : 0;
    if (btnZuvuzevChat->Visible()) y = std::max(y, rechts(btnZuvuzevChat));
    const Integer rechtsLinks = panelbuttonslogbuchrechtsKv4->Left();
    // With two left buttons y is 128, and nine right ones take 576. The bar then has to be at
    // least 128 + 200 + 576 = 904 wide, frames aside; the 200 is room for the count. The express
    // layout uses the menu at any width.
    const bool passt = !Express() && rechtsLinks >= y + 200 &&
                       panelbuttonsZuvuzevKv4->Width() - y >= panelbuttonslogbuchrechtsKv4->Width();
    TLabel* cap = llogbucheintraegepanelButtons_caption;
    TLabel* anz = llogbucheintraegepanelButtons_anzahl;
    if (!passt) {
        // The commands move into the "Funktionen" menu.
        panelbuttonslogbuchrechtsKv4->SetVisible(false);
        btnZuvuzevFunktionen->SetVisible(true);
        // The function button has just appeared, so the left bar must be measured again before the
        // labels are placed next to it.
        PasseKnopfleistenAn();
        cap->SetLeft(rechts(btnZuvuzevChat->Visible() ? btnZuvuzevChat : btnZuvuzevFunktionen) + 20);
        anz->SetLeft(cap->Left());
    } else {
        cap->SetLeft(x);
        anz->SetLeft(x);
    }
    // With the menu in use the labels show in any case. In the wide state they show only if the
    // count ends before the right bar begins; otherwise the number moves into the caption.
    const bool sichtbar = !passt || anz->Left() + anz->Width() < rechtsLinks;
    cap->SetVisible(sichtbar);
    anz->SetVisible(sichtbar);
    // Reads the visibility of the count label, so it has to come after the lines that set it.
    AktualisierelZuvuzevCaption();
}

// Sets each of the two button bars to the width of its visible buttons plus its frame.
void TLogeingam_LogForm::PasseKnopfleistenAn() {
    for (TqkPaintPanel* panel : {panelbuttonslogbuchlinksKv4, panelbuttonslogbuchrechtsKv4}) {
        TRect innen = panel->ClientRect();
        panel->AdjustClientRect(innen);
        // Starts with the frame's share, the difference between the outer width and the area left
        // for children. Two visible buttons of 64 in a frame of 2 pixels a side give 4 + 128 =
        // 132.
        Integer breite = panel->Width() - innen.Width();
        // A button shown again stacks by its old place: all take their places in creation order
        // (the design's order) while the alignment is held.
        panel->DisableAlign();
        Integer platz = 0;
        for (Integer i = 0; i < panel->ControlCount(); ++i) {
            TControl* c = panel->Controls(i);
            c->SetLeft(platz);
            // A hidden button still takes a place in the order but adds no width. That way it
            // comes back between its old neighbours when it is shown again.
            platz += c->Width();
            if (c->Visible()) breite += c->Width();
        }
        panel->SetWidth(breite);
        panel->EnableAlign();
    }
}

Integer TLogeingam_LogForm::OffenHoehe() { return KV7Fkt(eKV7FktNurNeuLayout) ? 74 : 63; }
Integer TLogeingam_LogForm::KompaktHoehe() { return KV7Fkt(eKV7FktNurNeuLayout) ? 27 : 17; }

// Log defaults of the active project, null without one. The pointer leads into the project's own
// record, so callers fetch it anew and do not keep it across a change of project.
const TLogVorgabe* TLogeingam_LogForm::Vorgabe() const {
    TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr;
    return p ? &p->neuRecProject().LogVorgabe : nullptr;
}

// Ends a fold or unfold by undoing what the OnOpening handler set. StartPanelAnimation also calls
// it directly, so it must not rely on having been preceded by an animation.
void TLogeingam_LogForm::UntenFertig(bool offen) {
    // The bar stands: the list may lay itself out again (the data list computes its panels only
    // then) and does so for the height the bar left it.
    BrowZuvuzev->keinresize = false;
    logbrownichtneuzeichnen = false;
    BrowZuvuzev->Resize();
    panelbuttonsZuvuzev->SetVisible(offen);
    if (offen) {
        panelbuttonslogbuchkv4min_->SetVisible(false);
        if (LEOwner) LEOwner->ActivateFenster(efLog, false, true);
        // The buttons could not be arranged while the bar was moving; now its final width is
        // known.
        panelZuvuzevUnten_Resize();
    } else {
        const TLogVorgabe* lv = Vorgabe();
        // The compact bar stays away in one case only: a project is there, btneinblenden is set
        // and btnanimiert is not. Without a project it shows.
        panelbuttonslogbuchkv4min_->SetVisible(!lv || lv->btnanimiert || !lv->btneinblenden);
    }
}

// Supplies the handlers that open the bar when the mouse enters and fold it when the mouse leaves.
// They fetch the defaults when they run, so a changed setting takes effect without calling this
// again.
void TLogeingam_LogForm::SetPanelAnimation() {
    if (!LEOwner) return;
    TNotifyEvent enter = [this](TObject*) {
        const TLogVorgabe* lv = Vorgabe();
        // Opens if btneinblenden is set, or if no compact bar is showing and btnnausblenden is
        // off. Without a project the mouse does not open the bar.
        if (lv && (lv->btneinblenden || (!panelbuttonslogbuchkv4min_->Visible() && !lv->btnnausblenden)))
            panelZuvuzevUnten_->Open(false);
    };
    TNotifyEvent leave = [this](TObject* s) {
        // Moving from a row onto the list's own parts leaves the bar as it is; the list's right
        // edge (its scroll bar) counts as outside.
        auto* c = dynamic_cast<TControl*>(s);
        if (c && c != BrowZuvuzev && (c->Owner() == BrowZuvuzev || c->Parent() == BrowZuvuzev)) {
            TPoint m;
            const TPoint a = BrowZuvuzev->ClientToScreen(TPoint{0, 0});
            // The last 50 pixels on the right are left out. For a list 800 wide that starts at
            // screen position 100, positions 100 to 849 keep the bar as it is, and from 850 on it
            // folds.
            if (GetCursorPos(m) && m.X >= a.X && m.X < a.X + BrowZuvuzev->Width() - 50 && m.Y >= a.Y &&
                m.Y < a.Y + BrowZuvuzev->Height())
                return;
        }
        panelZuvuzevUnten_->Close(false);
    };
    TLogeingamFkt::LEsetPanelAnimation(LEOwner, panelZuvuzevLog, panelbuttonslogbuchkv4min_, enter, leave);
}

// Opens or folds the bar by command. sofort counts only for folding, since opening here is done
// without animation anyway. Nothing happens once the controllers are gone.
void TLogeingam_LogForm::StartPanelAnimation(bool enterleave, bool sofort) {
    if (!Ctrl && !QSOBrowCtrl) return;
    if (enterleave) {
        const bool schonOffen = panelZuvuzevUnten_->Opened();
        // At once: the split view's own opening would animate.
        const bool anim = panelZuvuzevUnten_->UseAnimation;
        panelZuvuzevUnten_->UseAnimation = false;
        panelZuvuzevUnten_->Open(true);
        // The caller's animation setting is put back, so that later folding by mouse still
        // animates.
        panelZuvuzevUnten_->UseAnimation = anim;
        // With a bar that is already open there is no change to end in OnOpened, so the two bars
        // are switched by hand.
        if (schonOffen) {
            panelbuttonslogbuchkv4min_->SetVisible(false);
            panelbuttonsZuvuzev->SetVisible(true);
        }
    } else {
        panelZuvuzevUnten_->Close(sofort);
        // Lifts the resize lock and sets the compact bar without depending on the closing event.
        if (sofort) UntenFertig(false);
    }
}

// Takes part only when eKV7FktZoom is on. The buttons are arranged after the base class has scaled
// the controls, because the arrangement works with their real widths.
void TLogeingam_LogForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    TqkForm::AnpassungNachZoom(erzwingen);
    panelZuvuzevUnten_Resize();
}

// Stores the sort key and the column widths in the main project. It applies to the normal log view
// only, so that the widths of a search view do not overwrite the user's.
void TLogeingam_LogForm::SaveSpalten() {
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    if (!p || !NormalLog() || !BrowZuvuzev->PBrowser) return;
    // Works on a copy. Widths of columns that are not shown keep their stored values, and the
    // project gets the whole set back in one step.
    TLZuvuzev ll = p->getLL_();
    ll.LBAktSchluessel = static_cast<Byte>(BrowZuvuzev->GetCurrentKeyNr());
    String prot = u"LEFD (-):";
    if (BrowZuvuzev->brLayout == ebrLayoutLang) {
        const bool flaggen = Setups().getAnimation()->Flaggenlist;
        const Integer fix = BrowZuvuzev->GridFixedCols();
        for (Integer i = 1; i + fix - 1 < BrowZuvuzev->GridColCount(); ++i) {
            // Without the flag column the first column goes to slot 2, with it to slot 1. A data
            // column therefore keeps its slot whether or not flags are shown. Slots count from 1
            // and the array from 0, so the last one, 52, is index 51.
            const Integer slot = flaggen ? i : i + 1;
            if (slot > 52) break;
            // The loop counts behind the fixed columns: with one fixed column, i = 1 reads grid
            // column 1, and with two it reads column 2.
            const Integer w = BrowZuvuzev->GridColWidths(fix + i - 1, true, false);
            ll.LBSpalten_[slot - 1] = static_cast<SmallInt>(w);
            prot += IntToStr(w) + u";";
        }
    }
    p->setLL(ll);
    SchreibeProtokoll(prot);
}

// Takes the list apart before the tables go. The function object's pointer to the controller is
// cleared first, then the engine is freed, then the controller. Pointers are tested and reset, so
// a second run, such as the one in the destructor, finds nothing to do.
void TLogeingam_LogForm::PreDestroy() {
    if (QSOBrowCtrl) QSOBrowCtrl->Aufraeumenohnespalten = true;
    if (Ctrl) Ctrl->QSOBrowCtrl = nullptr;
    // The list's engine holds the tab's table: it goes before the list controller.
    if (BrowZuvuzev) BrowZuvuzev->PBrowser.reset();
    QSOBrowCtrl.reset();
}

// Shows the count in the caption bar when its label has no room. The text is built from the stored
// plain caption and not from the one on screen, so repeated calls do not append the count twice.
void TLogeingam_LogForm::AktualisierelZuvuzevCaption() {
    if (llogbucheintraegepanelButtons_anzahl->Visible())
        lZuvuzevCaption_->SetCaption(origllogbuchcaption);
    else
        lZuvuzevCaption_->SetCaption(origllogbuchcaption + u"   " + llogbucheintraegepanelButtons_anzahl->Caption() + u" " +
                                     Uebersetze(u"QSO"));
}

// Takes over the list colour again and, if asked, redraws the rows; the first argument has no
// influence.
void TLogeingam_LogForm::AktualisiereListenVonRechts(bool, bool mitupdate) {
    OnChangebrLayout(nullptr);
    if (mitupdate) RefreshBrow();
}

// ------------------------------------------------------------------------------------------------
// helpers

bool TLogeingam_LogForm::Express() const { return LEOwner && LEOwner->aktlbmode == eLELayoutXPress; }

// True for the two search views of the log check, the comfortable and the quick one; false without
// an entry window.
bool TLogeingam_LogForm::LogCheck() const {
    return LEOwner && (LEOwner->eShowLogWas == eShowLogCheckKomfortsuche || LEOwner->eShowLogWas == eShowLogCheckSchnellsuche);
}

bool TLogeingam_LogForm::NormalLog() const { return LEOwner && LEOwner->eShowLogWas == eShowZuvuzev; }

// Index of the date order in the list of sort orders, the home order at the start. The DatumESC
// setting picks field number 83 instead of 1. If the project does not offer that order, the index
// is negative and the first entry is used.
Integer TLogeingam_LogForm::SortIndexDatum() {
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    if (!p) return 0;
    const Integer i = p->GlobCNr2SortListIndex(Setups().getWeitere()->DatumESC ? 83 : 1, false, false);
    return i < 0 ? 0 : i;
}

void TLogeingam_LogForm::Start_TimerUpdateLELogBrow(Integer ref, const String& key) {
    timerRef_ = ref;
    timerKey_ = key;
    // Off and on again restarts the 50 ms, so a run of quick keystrokes leads to one refresh with
    // the values stored last.
    TimerUpdateLELogBrow->SetEnabled(false);
    TimerUpdateLELogBrow->SetEnabled(true);
}

// Called by the methods that are about to reload the list themselves; a refresh still pending
// would otherwise move it to another row afterwards.
void TLogeingam_LogForm::Stoppe_TimerUpdateLELogBrow() { TimerUpdateLELogBrow->SetEnabled(false); }

// Brings a pending refresh forward. If none is waiting it does nothing; the handler switches the
// timer off itself, so the refresh does not run a second time.
void TLogeingam_LogForm::TimerUpdateLELogBrowSofort() {
    if (TimerUpdateLELogBrow->Enabled() && TimerUpdateLELogBrow->OnTimer) TimerUpdateLELogBrow->OnTimer(TimerUpdateLELogBrow);
}

// Condition text for one field of the list: field 2 is the call, field 3 the DXCC value. Without a
// project or matcher the text is empty, and an empty filter means the unfiltered list, which
// callers have to reckon with.
String TLogeingam_LogForm::FilterCall(Integer feld, const String& wert) {
    TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr;
    if (!p || !oMatchQSO) return String();
    return oMatchQSO->ErstelleSQL(feld, eMatchGleich, wert, &p->QSOSicht(), true, eStrNoTest);
}

// Finds the DXCC value of a call with the window's temporary prefix tables, so the records the
// entry works with stay where they are. If nothing is found or the lookup fails, the caller's
// default comes back.
String TLogeingam_LogForm::DXCCVonCall(const String& call, const String& vorgabe) {
    if (!LEOwner || !oPrefix) return vorgabe;
    TdbPrefix* pf = LEOwner->dbPrefixTemp();
    if (!pf) return vorgabe;
    // The global flag is switched off for the lookup and put back afterwards. The exception is
    // caught in between, so a failed lookup restores it as well.
    const bool menue = Prefix().GlobPrefixMenue;
    Prefix().GlobPrefixMenue = false;
    String r = vorgabe;
    try {
        // A result of 0 means the prefix was found; other values leave the default in place.
        if (pf->FindePrefixHeute(Kein0(call), false, LEOwner->dbPrefixETemp(), LEOwner->dbPrefixSTemp(),
                                 LEOwner->dbPrefixCtyTemp(), 1) == 0)
            r = pf->DXCC();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogeingam_LogForm.DXCCVonCall");
    }
    Prefix().GlobPrefixMenue = menue;
    return r;
}

// ------------------------------------------------------------------------------------------------
// the list around the typed call

void TLogeingam_LogForm::UpdateBrowInCallChange(const String& call, bool& restarttimer) {
    // Cleared before the first return, so the caller gets true only if the list was really set to
    // the typed call.
    restarttimer = false;
    const bool desc = KV7Fkt(eKV7FktAllg) && Setups().getWeitere()->DatumESC;
    BrowZuvuzev->SearchDESC = desc;
    // The list follows the typing only for a new QSO in the normal log view. During a change, in
    // the search views and in the express layout it stays as it is.
    if (!LEOwner || LEOwner->Tab().ewie_ != eLEMneu || !NormalLog() || Express() || !BrowZuvuzev->PBrowser) return;
    BrowZuvuzev->SetFDFilter(String(), false);
    // One character, or D with one more, does not narrow the list yet; a filter has already been
    // removed by then. An empty call goes on, because it has to bring the home order back.
    if (call.size() == 1 || (call.size() == 2 && call[0] == u'D')) return;
    TdbProject* p = LEOwner->aktdbProjectLE();
    const bool dxcc = p && p->neuRecProject().LogVorgabe.calleingabe_sortdxcc;
    const bool speed = KV7Fkt(eKV7FktSpeed);
    if (call.empty()) {
        // The order is about to change, so the old row position means nothing and the list goes to
        // its end.
        if (BrowZuvuzev->GetSortlistItemIndex() != BrowZuvuzev->sortlistitemindexmanuell) BrowZuvuzev->SetRefMode(eBrowRefLetzte);
        Stoppe_TimerUpdateLELogBrow();
        BrowZuvuzev->ResetBrow(static_cast<Byte>(BrowZuvuzev->sortlistitemindexmanuell), 0, String(), String(), true, true,
                               eBrowRefNone);
    } else if (BrowZuvuzev->GetSortlistItemIndex() != 3 && dxcc) {
        Stoppe_TimerUpdateLELogBrow();
        // Sort index 3 is the DXCC order and 0 the call order. The project's calleingabe_sortdxcc
        // decides which of them follows the typing; the bounds are set further down.
        BrowZuvuzev->ResetBrow(3, 0, String(), String(), true, true, eBrowRefExakt);
    } else if (BrowZuvuzev->GetSortlistItemIndex() != 0 && !dxcc) {
        const String key = Kein0(call);
        // In speed mode the lock keeps the change of order from reading rows; the timer does the
        // reading once typing pauses. Without the lock there would be two queries, one here and
        // one from the timer.
        if (speed) BrowZuvuzev->Datenzugriff_gesperrt = true;
        BrowZuvuzev->ResetBrow(0, 0, key, key + kZzz, false, false, eBrowRefExakt);
        if (speed) {
            Start_TimerUpdateLELogBrow(0, key);
            BrowZuvuzev->Datenzugriff_gesperrt = false;
        }
    }
    if (BrowZuvuzev->GetSortlistItemIndex() == 0 && !dxcc) {
        const String key = Kein0(call);
        if (!key.empty()) {
            // After a change of order the bounds already match the key, so nothing is set twice.
            // If the user types on within the call order, they differ and the list moves along.
            if (KeyText(BrowZuvuzev->PBrowser->HighKey_) != key + kZzz && KeyText(BrowZuvuzev->PBrowser->LowKey_) != key) {
                BrowZuvuzev->SetLowHighKey(oStrings->Str2KeyStr(key), oStrings->Str2KeyStr(key + kZzz));
                Integer ref = 0;
                if (TdbQSO* t = LEOwner->aktdbQSOLETemp(); t && p)
                    if (t->Erste(eKDatumESC, eDBLimit1, FilterCall(2, key).empty() ? String() : FilterCall(2, key)))
                        ref = t->getWorkRefNr();
                if (speed)
                    Start_TimerUpdateLELogBrow(ref, key);
                else
                    BrowZuvuzev->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
            }
        } else {
            // Empty bounds on both sides open the range to the whole list.
            BrowZuvuzev->SetLowHighKey(TKeyStr{}, TKeyStr{});
        }
        restarttimer = true;
    } else if (BrowZuvuzev->GetSortlistItemIndex() == 3 && dxcc) {
        const String key = call.empty() ? String() : DXCCVonCall(call, call);
        // Equal bounds mean an exact match, so the list shows the QSOs of one DXCC value. If the
        // lookup fails, the typed call itself serves as the key.
        BrowZuvuzev->SetLowHighKey(oStrings->Str2KeyStr(key), oStrings->Str2KeyStr(key));
        if (speed)
            Start_TimerUpdateLELogBrow(0, key);
        else
            BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
        restarttimer = true;
    }
}

// First step of refreshing the list when the entry is set up again. For a new QSO it returns to
// the home order and finds the row to stand on; after a change it only decides about the filter.
// The results go out through datref, refmode and doresetbrow, which the caller passes on to
// UpdateBrowInPreeingabe2.
void TLogeingam_LogForm::UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen,
                                                 Integer& datref, enumBrowRefMode& refmode, Integer& doresetbrow,
                                                 bool) {
    BrowZuvuzev->SearchDESC = KV7Fkt(eKV7FktAllg) && Setups().getWeitere()->DatumESC;
    if (!LEOwner || !BrowZuvuzev->PBrowser || BrowZuvuzev->Datenzugriff_gesperrt) return;
    TdbProject* p = LEOwner->aktdbProjectLE();
    TdbQSO* haupt = LEOwner->aktdbQSOLEHaupt();
    if (!p || !haupt) return;
    if (mitupdatealles && !waraendern) {
        bool spaeter = false;
        const Integer heim = BrowZuvuzev->sortlistitemindexmanuell;
        const Integer datum = p->GlobCNr2SortListIndex(1, false, false);
        const Integer datumEsc = p->GlobCNr2SortListIndex(83, false, false);
        // Cuts the list down for a quick first display: the newest record is loaded and its date
        // becomes the lower limit, so only rows from that date on are read. In speed mode no
        // filter is set, but the later full read is noted in spaeter.
        auto reduziere = [&] {
            if (Express()) return;
            if (!KV7Fkt(eKV7FktSpeed)) {
                if (haupt->Letzte(eKDatum, eDBLimitCache)) {
                    const String f = oMatchQSO
                                         ? oMatchQSO->ErstelleSQL(1, eMatchGroesserGleich, haupt->LbGet(1), &p->QSOSicht(), true, eStrNoTest)
                                         : String();
                    BrowZuvuzev->SetFDFilter(f, false);
                    // Has to follow SetFDFilter, because it stores the filter now in force.
                    setLogWirdReduziertAngezeigt(true);
                }
            } else {
                spaeter = true;
            }
        };
        // An index below 0 means the project lacks this order, so it is tested before the
        // comparison counts as a match.
        if (heim == datum && datum >= 0) {
            reduziere();
            if (haupt->Letzte(eKDatum, eDBLimit1)) datref = haupt->getWorkRefNr();
            // In ascending order the newest QSO is the last row; in the descending order below it
            // is the first. Reference and mode have to agree, since the mode serves where no
            // reference was found.
            refmode = eBrowRefLetzte;
        } else if (heim == datumEsc && datumEsc >= 0) {
            reduziere();
            if (haupt->Erste(eKDatumESC, eDBLimit1, String())) datref = haupt->getWorkRefNr();
            refmode = eBrowRefErste;
        } else if (heim == p->GlobCNr2SortListIndex(2, false, false) && !Express() && LogReduziertAnzeigen) {
            if (oMatchQSO)
                BrowZuvuzev->SetFDFilter(oMatchQSO->ErstelleSQL(2, eMatchGroesserGleich, haupt->LbGet(2), &p->QSOSicht(), true, eStrNoTest),
                                         false);
            setLogWirdReduziertAngezeigt(true);
        } else {
            // In any other order there is no natural place for the newest QSO, so the list keeps
            // its current row.
            datref = GetCurrent();
        }
        Stoppe_TimerUpdateLELogBrow();
        BrowZuvuzev->ResetBrow(static_cast<Byte>(heim), 0, String(), String(), false, true, eBrowRefExakt);
        // The express list keeps its contest filter, so its query text stays the same: it is read
        // again to show the QSO just saved.
        BrowZuvuzev->SetAndUpdateBrowser(datref, refmode, Express(), u"");
        if (!Express() && (LogWirdReduziertAngezeigt_ || spaeter)) {
            // Clears the stored text only. The reduced rows stay on screen until
            // UpdateBrowInPreeingabe2 reads the list in full, which doresetbrow asks for.
            BrowZuvuzev->FDFilter.clear();
            doresetbrow = 1;
        }
    } else if (waraendern && mitupdatealles) {
        if (!BrowZuvuzev->GetFDFilter().empty()) {
            const bool suche = BrowZuvuzev->eFooterSuchFeld && BrowZuvuzev->eFooterSuchFeld->Visible() &&
                               !BrowZuvuzev->eFooterSuchFeld->Text().empty();
            // After a change the filter goes, unless the user is looking at the QSOs of one call
            // or has text in the visible search field. Those two filters were chosen by hand and
            // survive.
            if (!AnzeigeAktRufzeichen && !suche) BrowZuvuzev->SetFDFilter(String(), false);
        }
        doresetbrow = 1;
    }
}

void TLogeingam_LogForm::UpdateBrowInPreeingabe2(bool LogReduziertAnzeigen, Integer datref, enumBrowRefMode refmode,
                                                 Integer doresetbrow) {
    // Second step: reads the full list after the reduced one. It does nothing when the first step
    // did not ask for it or when the caller wants the reduced view to remain.
    if (doresetbrow != 1 || LogReduziertAnzeigen || !BrowZuvuzev->PBrowser) return;
    const auto start = std::chrono::steady_clock::now();
    setLogWirdReduziertAngezeigt(false);
    // The list window is locked against flicker only if the settings ask for it, and it is
    // unlocked only if the lock was granted, so the calls stay paired.
    const bool gesperrt = oScreenSS && Setups().KeinFlackern() &&
                          ScreenSS().Lockwindow(BrowZuvuzev, u"TLogeingam_LogForm.UpdateBrowInPreeingabe2");
    Stoppe_TimerUpdateLELogBrow();
    BrowZuvuzev->SetAndUpdateBrowser(datref, refmode, true, u"");
    UpdateZuvuzeveintraege();
    if (gesperrt) ScreenSS().Unlockwindow(BrowZuvuzev, u"TLogeingam_LogForm");
    // steady_clock is used because it does not jump when the system time is set; the duration goes
    // to the log.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    SchreibeProtokoll(u"TLogeingam_LogForm.UpdateBrowInPreeingabe2 " + IntToStr(static_cast<Integer>(ms)) + u" ms");
}

// Marks the list as reduced and remembers the filter that did it. The count is written again
// because a reduced list carries a dot behind its number.
void TLogeingam_LogForm::setLogWirdReduziertAngezeigt(bool b) {
    LogWirdReduziertAngezeigt_ = b;
    reduziertFilter = b ? BrowZuvuzev->GetFDFilter() : String();
    UpdateZuvuzeveintraege();
}

// The underline is more than looks: lZuvuzevEintraegepanelMinClick reads it to see whether a click
// may switch the list. Another style for the clickable state would have to be changed there too.
void TLogeingam_LogForm::LabelStil(bool klickbar) {
    for (TLabel* l : {llogbucheintraegepanelButtons_anzahl, lZuvuzevEintraegepanelMin}) {
        l->Font().SetStyle(klickbar ? TFontStyles(fsUnderline) : TFontStyles());
        l->SetCursor(klickbar ? crHandPoint : crDefault);
    }
}

// Shows only the QSOs with one call, or returns to the whole list when the call is empty and the
// label offers that.
void TLogeingam_LogForm::AnzeigeFuerCall(const String& acall) {
    if (Express() || !BrowZuvuzev->PBrowser) return;
    const String alle = Uebersetze(u"alle QSOs");
    Integer zurueck = 0;
    // The label's text carries the state: if it contains the translated words for all QSOs, the
    // single-call view is on. The same words must therefore be in the caption set further down.
    if (acall.empty() && llogbucheintraegepanelButtons_anzahl->Caption().find(alle) != String::npos) {
        BrowZuvuzev->SetFDFilter(String(), false);
        zurueck = ZuvuzevEintraegeRef;
    } else {
        // Row and caption are kept before the filter changes them; the way back needs both.
        ZuvuzevEintraegeRef = GetCurrent();
        ZuvuzevEintraegeC = llogbucheintraegepanelButtons_anzahl->Caption();
        BrowZuvuzev->SetFDFilter(FilterCall(2, acall), false);
    }
    SchreibeProtokoll(u"LE PEC1 FD " + BrowZuvuzev->GetFDFilter());
    Stoppe_TimerUpdateLELogBrow();
    // The flag is raised only for the reset, which brings back the home order. Left on, it would
    // also affect later changes of the order.
    BrowZuvuzev->SortList2KeyOhneAction = true;
    BrowZuvuzev->ResetBrow(static_cast<Byte>(BrowZuvuzev->sortlistitemindexmanuell), 0, String(), String(), false, true,
                           eBrowRefExakt);
    BrowZuvuzev->SortList2KeyOhneAction = false;
    BrowZuvuzev->SetLowHighKey(TKeyStr{}, TKeyStr{});
    if (zurueck > 0)
        BrowZuvuzev->SetAndUpdateBrowser(zurueck, eBrowRefExakt, true, u"");
    else
        BrowZuvuzev->SetAndUpdateBrowser(0, BrowZuvuzev->GetCurrentKeyNr() == 36 ? eBrowRefErste : eBrowRefLetzte, true, u"");
    if (!BrowZuvuzev->GetFDFilter().empty()) {
        // With the setting on, the count stays readable in front, as in "3 QSOs mit X -> alle
        // QSOs"; otherwise the label holds just the offer to go back.
        const String t = Setups().getWeitere()->LE_AnzeigeQSOsMitCallBeiEdit ? ZuvuzevEintraegeC + u" -> " + alle : alle;
        llogbucheintraegepanelButtons_anzahl->SetCaption(t);
        lZuvuzevEintraegepanelMin->SetCaption(t);
        LabelStil(true);
    } else {
        llogbucheintraegepanelButtons_anzahl->SetCaption(ZuvuzevEintraegeC);
        lZuvuzevEintraegepanelMin->SetCaption(ZuvuzevEintraegeC);
    }
}

// Switches between the QSOs with the entered call and the whole list. It reacts only while a QSO
// is being changed, outside the express layout, and only if the label is underlined as clickable.
void TLogeingam_LogForm::lZuvuzevEintraegepanelMinClick(TObject*) {
    if (!LEOwner || LEOwner->Tab().ewie_ != eLEMaendern || Express()) return;
    if (llogbucheintraegepanelButtons_anzahl->Font().Style() != TFontStyles(fsUnderline)) return;
    // The entered call is reduced to its core call if the prefix object is there; without it, the
    // field is taken as typed.
    const String call = oPrefix ? Trim(Prefix().CallAusCall(LEOwner->LEGet(2))) : Trim(LEOwner->LEGet(2));
    if (call.empty()) return;
    if (llogbucheintraegepanelButtons_anzahl->Caption().find(Uebersetze(u"alle QSOs")) == String::npos) {
        AnzeigeFuerCall(call);
        // Tells UpdateBrowInPreeingabe1 that the filter was chosen by hand, so that saving the
        // change does not remove it. On the way back the flag falls before the filter is lifted.
        AnzeigeAktRufzeichen = true;
    } else {
        AnzeigeAktRufzeichen = false;
        AnzeigeFuerCall(String());
    }
}

// Limits the list by filter and keeps the home order, unlike the typing path, which changes the
// order. With calleingabe_sortdxcc set, the DXCC value of the entered call decides and akey is the
// fallback; otherwise akey is the call.
void TLogeingam_LogForm::EinschraenkungAnsicht(const String& akey) {
    if (!LEOwner || !BrowZuvuzev->PBrowser) return;
    TdbProject* p = LEOwner->aktdbProjectLE();
    const bool dxcc = p && p->neuRecProject().LogVorgabe.calleingabe_sortdxcc;
    const Byte heim = static_cast<Byte>(BrowZuvuzev->sortlistitemindexmanuell);
    if (dxcc) {
        BrowZuvuzev->SetFDFilter(FilterCall(3, DXCCVonCall(LEOwner->LEGet(2), akey)), false);
        BrowZuvuzev->ResetBrow(heim, 0, String(), String(), false, true, eBrowRefExakt);
    } else {
        BrowZuvuzev->SetFDFilter(FilterCall(2, akey), false);
        BrowZuvuzev->SortList2KeyOhneAction = true;
        BrowZuvuzev->ResetBrow(heim, 0, String(), String(), false, true, eBrowRefExakt);
        BrowZuvuzev->SortList2KeyOhneAction = false;
    }
    // Key bounds left over from typing would cut the filtered list further, so both are opened
    // before it is read.
    BrowZuvuzev->SetLowHighKey(TKeyStr{}, TKeyStr{});
    BrowZuvuzev->SetAndUpdateBrowser(0, BrowZuvuzev->GetCurrentKeyNr() == 36 ? eBrowRefErste : eBrowRefLetzte, true, u"");
    UpdateZuvuzeveintraege();
}

// Counterpart of EinschraenkungAnsicht: filter off, home order, count renewed.
void TLogeingam_LogForm::EinschraenkungAnsichtZurueck() {
    if (!BrowZuvuzev->PBrowser) return;
    SchreibeProtokoll(u"TLogeingam_LogForm.EinschraenkungAnsichtZurueck Filter entfernt");
    BrowZuvuzev->SetFDFilter(String(), false);
    BrowZuvuzev->ResetBrow(static_cast<Byte>(BrowZuvuzev->sortlistitemindexmanuell), 0, String(), String(), false, true,
                           eBrowRefExakt);
    // The first row is chosen only for key number 36, and even then not when sort index 1 is in
    // force.
    const bool letzte = BrowZuvuzev->GetSortlistItemIndex() == 1 || BrowZuvuzev->GetCurrentKeyNr() != 36;
    BrowZuvuzev->SetAndUpdateBrowser(0, letzte ? eBrowRefLetzte : eBrowRefErste, true, u"");
    UpdateZuvuzeveintraege();
}

// ------------------------------------------------------------------------------------------------
// counts

void TLogeingam_LogForm::ZaehleUpdate_EintraegeSchnellStartTimer(const String& ACall) {
    TimerZaehleUpdateEintraegeSchnellCall = ACall;
    if (KV7Fkt(eKV7FktSpeed)) {
        // A running timer is not restarted, unlike the one for the list. While the user goes on
        // typing, the count still comes within a second of the first key and uses the call stored
        // last.
        if (!TimerZaehleUpdateEintraegeSchnell->Enabled()) TimerZaehleUpdateEintraegeSchnell->SetEnabled(true);
    } else {
        ZaehleUpdate_EintraegeSchnellPrim(ACall);
    }
}

// Counts the QSOs with a call in a table object of its own, so no record of the entry or the list
// moves. An empty call or a missing driver leaves the labels alone, and so does a failed query,
// which is only logged.
void TLogeingam_LogForm::ZaehleUpdate_EintraegeSchnellPrim(const String& ACall) {
    TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr;
    if (!p || Trim(ACall).empty()) return;
    Integer n = 0;
    try {
        TdbQSO t(&p->QSOSicht(), LEOwner->eLbWas, eDBFlushNein, eTreiberSQLite);
        TSqLiteDriver* d = t.getDB() ? t.getDB()->SqLiteTreiber : nullptr;
        if (!d) return;
        const String call = Trim(ACall);
        const String heim = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
        // The typed call reaches the count as bound values; its LIKE wildcards are escaped.
        auto like = [](const String& s) {
            String r;
            for (Char c : s) {
                if (c == u'%' || c == u'_' || c == u'\\') r += u'\\';
                r += c;
            }
            return r + u"%";
        };
        // The typed call differs from its core call. The query fetches what is stored under the
        // core call, alone or followed by a backslash or #, and the loop counts the rows that
        // equal the typed call or contain it followed by a backslash.
        if (heim != call && !heim.empty()) {
            d->SetZusatzParameter(u"lpheim", heim);
            d->SetZusatzParameter(u"lpheim1", like(heim + u"\\"));
            d->SetZusatzParameter(u"lpheim2", like(heim + u"#"));
            const String bed = u"(CALL = :lpheim OR CALL LIKE :lpheim1 ESCAPE '\\' OR CALL LIKE :lpheim2 ESCAPE '\\')";
            if (t.Erste(eKCall, eDBLimitAll, bed))
                do {
                    const String c = Trim(t.LbGet(2));
                    if (c == call || c.find(call + u"\\") != String::npos) ++n;
                } while (t.Naechste(true, true));
        } else {
            // For a plain call the database counts by beginning, so "AB" also counts "ABC". No
            // rows need to be walked through.
            d->SetZusatzParameter(u"lpcall", like(call));
            n = t.Zaehle(u"CALL LIKE :lpcall ESCAPE '\\'", u"*");
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogeingam_LogForm.ZaehleUpdate_EintraegeSchnellPrim");
        return;
    }
    // While the label offers the way back to all QSOs it must keep its text, because
    // AnzeigeFuerCall reads the state from it.
    if (!LogCheck() && llogbucheintraegepanelButtons_anzahl->Caption().find(Uebersetze(u"alle QSOs")) == String::npos)
        AnpassungllogbuchEintraege(n, Trim(ACall));
}

// Writes the count for a call into both labels, with separate wording for none, one and several.
void TLogeingam_LogForm::AnpassungllogbuchEintraege(Integer anz, const String& acall) {
    // The count is on hand now; one still pending would only write it again.
    TimerZaehleUpdateEintraegeSchnell->SetEnabled(false);
    String t;
    if (anz == 0)
        t = Uebersetze(u"kein QSO mit") + u" " + acall;
    else if (anz == 1)
        t = u"1 " + Uebersetze(u"QSO mit") + u" " + acall;
    else
        t = Punkt(anz) + u" " + Uebersetze(u"QSOs mit") + u" " + acall;
    llogbucheintraegepanelButtons_anzahl->SetCaption(t);
    lZuvuzevEintraegepanelMin->SetCaption(t);
    if (KV7Fkt(eKV7FktAllg)) {
        const String hint = anz == 0   ? Uebersetze(u"im aktuellen Log wurde kein QSO mit diesem Rufzeichen gefunden")
                            : anz == 1 ? Uebersetze(u"im aktuellen Log wurde 1 QSO mit diesem Rufzeichen gefunden")
                                       : Uebersetze(u"nur die QSOs mit diesem Rufzeichen in der Liste anzeigen");
        llogbucheintraegepanelButtons_anzahl->SetHint(hint);
        lZuvuzevEintraegepanelMin->SetHint(hint);
    }
    // The label becomes a link only while a QSO is being changed and there are at least two hits.
    // With one hit the filtered list would show nothing but the QSO being changed.
    const bool klick = LEOwner && LEOwner->Tab().ewie_ == eLEMaendern && anz > 1;
    LabelStil(klick);
    llogbucheintraegepanelButtons_anzahl->Font().SetColor(klick ? clBlue : clBlack);
    lZuvuzevEintraegepanelMin->Font().SetColor(klick ? clBlue : clBlack);
    // If the label is hidden, the count stands in the caption bar and has to be renewed there.
    AktualisierelZuvuzevCaption();
}

// Writes the general count, as "500" or "20 von 500". With the reduced view and three marked rows
// it reads "20 von 500 . (3 ausgewählt)".
void TLogeingam_LogForm::UpdateZuvuzeveintraege() {
    TdbQSO* haupt = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    const Integer gesamt = haupt ? haupt->getAnzQSO() : 0;
    String t;
    TKBrowser* pb = BrowZuvuzev->PBrowser.get();
    // Filter or bounds have to be in force before the form with "von" is used. If the two numbers
    // differ without a limit, the total alone is shown.
    const bool bereich = pb && (!BrowZuvuzev->GetFDFilter().empty() || !KeyText(pb->LowKey_).empty() ||
                                !KeyText(pb->HighKey_).empty());
    // While data access is locked the list must not be asked to count, so the total stands in.
    const Integer gezeigt = pb && !BrowZuvuzev->Datenzugriff_gesperrt ? BrowZuvuzev->GetFilterCount() : gesamt;
    if (!pb || gezeigt == gesamt || !bereich)
        t = Punkt(gesamt);
    else
        t = Punkt(gezeigt) + u" " + Uebersetze(u"von") + u" " + IntToStr(gesamt);
    if (LogWirdReduziertAngezeigt_) t += u" .";
    const Integer markiert = BrowZuvuzev->Browinternselect ? BrowZuvuzev->internselect_anzmarkiert() : 0;
    if (markiert > 0) t += u" (" + Punkt(markiert) + u" " + Uebersetze(u"ausgewählt") + u")";
    llogbucheintraegepanelButtons_anzahl->SetCaption(t);
    lZuvuzevEintraegepanelMin->SetCaption(t + u" " + Uebersetze(u"QSOs"));
    // This text belongs to no single call, so the link look goes; a click on the label then has no
    // effect.
    LabelStil(false);
    llogbucheintraegepanelButtons_anzahl->Font().SetColor(clBlack);
    lZuvuzevEintraegepanelMin->Font().SetColor(clBlack);
    AktualisierelZuvuzevCaption();
}

// ------------------------------------------------------------------------------------------------
// tab views and smaller operations

void TLogeingam_LogForm::WerteFuerTabSettings(TLETabListe& t) {
    // Starts from an empty record. If the list has no engine or driver, gesetzt stays false and
    // InitAusTabSettings leaves the list as it is.
    t = TLETabListe{};
    TKBrowser* pb = BrowZuvuzev->PBrowser.get();
    if (!pb || !pb->UsedDriver) return;
    t.gesetzt = true;
    t.suchtext = BrowZuvuzev->eFooterSuchFeld ? BrowZuvuzev->eFooterSuchFeld->Text() : String();
    t.keynr = BrowZuvuzev->GetCurrentKeyNr();
    t.lkey = KeyText(pb->LowKey_);
    t.hkey = KeyText(pb->HighKey_);
    // Filter text and filter values belong together: the values fill the parameters in the text,
    // and InitAusTabSettings passes both back in one call.
    t.filter = BrowZuvuzev->GetFDFilter();
    t.filterwerte = BrowZuvuzev->GetFDFilterWerte();
    t.ref = GetCurrent();
    t.keystr = oStrings->KeyStr2Str(BrowZuvuzev->GetCurrentKeyStr());
}

// Restores the view stored for a tab. Filter, order and bounds come first and the reading last, so
// the list is read with the complete set.
void TLogeingam_LogForm::InitAusTabSettings(const TLETabListe& t) {
    if (!t.gesetzt || !BrowZuvuzev->PBrowser) return;
    BrowZuvuzev->SetFDFilter(t.filter, false, t.filterwerte);
    BrowZuvuzev->SetKeyNr(static_cast<Word>(t.keynr), true);
    BrowZuvuzev->SetLowHighKey(oStrings->Str2KeyStr(t.lkey), oStrings->Str2KeyStr(t.hkey));
    if (BrowZuvuzev->eFooterSuchFeld) {
        // The flag keeps the change of text from being taken as typing, which would start a search
        // and replace the filter just restored.
        BrowZuvuzev->Suchfelddontchange = true;
        BrowZuvuzev->eFooterSuchFeld->SetText(t.suchtext);
        BrowZuvuzev->Suchfelddontchange = false;
    }
    BrowZuvuzev->SetAndUpdateBrowserEx(t.keystr, t.ref, eBrowRefExakt, true);
    if (LEOwner && !Trim(LEOwner->LEGet(2)).empty()) ZaehleUpdate_EintraegeSchnellStartTimer(LEOwner->LEGet(2));
}

// Binds the list to the table of the tab now in front. Returns true only if it did so; with the
// same driver, or without a list or table, nothing changes.
bool TLogeingam_LogForm::TreiberWechselNachTabChange(const TLETabListe& t) {
    if (!LEOwner || !QSOBrowCtrl || !BrowZuvuzev || !BrowZuvuzev->PBrowser) return false;
    TdbQSO* q = LEOwner->Tab().dbQSOLE.get();
    if (!q || q->getDB() == BrowZuvuzev->PBrowser->UsedDriver) return false;
    if (KV7Fkt(eKV7FktLayout)) {
        BrowZuvuzev->brLayoutListe1Name = u"Balken";
        BrowZuvuzev->brLayoutListe1ItemWidth = 0;
        BrowZuvuzev->brLayoutListe1ItemHeight = 30;
    }
    // The binding moves the table object onto the list's rows: the tab's entry is kept aside.
    TdbProject* p = LEOwner->aktdbProjectLE();
    TdbQSO kopie(&p->QSOSicht(), LEOwner->eLbWas, eDBFlushNein, eTreiberSQLite);
    kopie.CopyFrom(q, eDBcopyPrim, false, String(), false);
    BrowZuvuzev->StartOhneAktualisierung = true;
    const bool lang = KV7Fkt(eKV7FktLayout) && !(oSetups && Setups().getLayout()->Blinde);
    BindeListe(lang ? 11u : 1u, t.gesetzt ? t.keynr : 0, t.lkey, t.hkey);
    // Gives the tab's table its record back after the binding. Between the two copies its contents
    // are not the user's entry.
    q->CopyFrom(&kopie, eDBcopyPrim, false, String(), false);
    BrowZuvuzev->internselect = eInternSelectIntern;
    UpdateZuvuzeveintraege();
    return true;
}

// Binds the list again to the current tab's table with another set of views and without a stored
// key or range. The selection mode is set afterwards, as it is after the change of tab.
void TLogeingam_LogForm::LogAendern() {
    if (!LEOwner || !QSOBrowCtrl || !BrowZuvuzev || !LEOwner->Tab().dbQSOLE) return;
    BindeListe(9u, 0, String(), String());
    BrowZuvuzev->internselect = eInternSelectIntern;
}

// Common part of both ways to rebind. It relies on its callers having checked the entry window,
// the list controller and the tab's table. Views and driver are set before reinit, which then
// fills the list with key and bounds.
void TLogeingam_LogForm::BindeListe(enumsetbrLayoutInhalt ansichten, Integer keynr, const String& lkey,
                                    const String& hkey) {
    TdbProject* p = LEOwner->aktdbProjectLE();
    TdbQSO* q = LEOwner->Tab().dbQSOLE.get();
    BrowZuvuzev->InitAnsichtDirekt(ansichten, ebrLayoutLang);
    BrowZuvuzev->ChangeTreiber(q->getDB());
    String caption, anzahl;
    QSOBrowCtrl->reinit(p, q, keynr, lkey, hkey, caption, anzahl);
    // The list's field object and the count follow the logbook the list now shows.
    dbFeld_ = std::make_unique<TdbQSO>(&p->QSOSicht(), LEOwner->eLbWas, eDBFlushNein, eTreiberSQLite);
    origllogbuchcaption = caption;
    lZuvuzevCaption_->SetCaption(caption);
    llogbucheintraegepanelButtons_anzahl->SetCaption(anzahl);
    lZuvuzevEintraegepanelMin->SetCaption(anzahl + u" " + Uebersetze(u"QSOs"));
    // The change of driver may have brought another data set, and the scroll handler has to sit on
    // the one now shown.
    VerbindeAfterScroll();
    AktualisierelZuvuzevCaption();
}

// Shows exactly one call in call order: lower and upper bound are the same. A filter is removed
// first, as it could hide some of these QSOs.
void TLogeingam_LogForm::ZeigeCalls(const String& call, Integer Ref) {
    if (!BrowZuvuzev->PBrowser) return;
    BrowZuvuzev->SetFDFilter(String(), false);
    BrowZuvuzev->ResetBrow(0, 0, call, call, true, true, eBrowRefExakt);
    BrowZuvuzev->SetAndUpdateBrowser(Ref, eBrowRefExakt, true, u"");
}

// Takes back what the user narrowed or marked: bounds, row markers and the flag for the
// single-call view. The filter is not touched.
void TLogeingam_LogForm::ClearBrow() {
    if (BrowZuvuzev->PBrowser) BrowZuvuzev->SetLowHighKey(TKeyStr{}, TKeyStr{});
    if (BrowZuvuzev->Browinternselect) BrowZuvuzev->internselect_LoescheAlleMarker();
    AnzeigeAktRufzeichen = false;
}

// Redraws and rereads the list under a window lock, which is released only if it was granted.
void TLogeingam_LogForm::RefreshBrow() {
    if (!BrowZuvuzev->PBrowser) return;
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(BrowZuvuzev, u"TLogeingam_LogForm.Refreshbrow");
    BrowZuvuzev->InvalidateBrowserScreen(true);
    BrowZuvuzev->RefreshBrow(true);
    if (gesperrt) ScreenSS().Unlockwindow(BrowZuvuzev, u"TLogeingam_LogForm");
}

// Puts the list on the newest QSO where the order tells where that is: the first row in descending
// date order, the last in ascending. In other orders the list is read without such a move.
void TLogeingam_LogForm::SetzeBrowAufLetztenDS() {
    if (!BrowZuvuzev->PBrowser) return;
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    const Integer i = BrowZuvuzev->GetSortlistItemIndex();
    if (p && i == p->GlobCNr2SortListIndex(83, false, false))
        BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    else if (p && i == p->GlobCNr2SortListIndex(1, false, false))
        BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    else
        BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
}

Integer TLogeingam_LogForm::GetCurrent() {
    // The current row becomes the table object's record; its reference, 0 without a row.
    if (!BrowZuvuzev->PBrowser || BrowZuvuzev->Datenzugriff_gesperrt || BrowZuvuzev->GetCurrentRec() != 0) return 0;
    return BrowZuvuzev->GetCurrentDatRef();
}

// Notes the number of QSOs so that resetbeistart can see later whether some were added or removed.
void TLogeingam_LogForm::MerkeQSOsInDB() {
    TdbQSO* haupt = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    QSOsInDB = haupt ? haupt->getAnzQSO() : 0;
}

void TLogeingam_LogForm::resetbeistart() {
    TdbQSO* haupt = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    const Integer n = haupt ? haupt->getAnzQSO() : 0;
    // Only a changed number sends the list back to date order and to the newest row. While the
    // first tab is changing a QSO the position is left alone and the list is just redrawn.
    if (n != QSOsInDB && KV7Fkt(eKV7FktAllg) && LEOwner && LEOwner->Tab(0).ewie_ != eLEMaendern) {
        QSOsInDB = n;
        ResetBrowIndexDatum();
        SetzeBrowAufLetztenDS();
    } else {
        RefreshBrow();
    }
}

// Makes the date order the home order again, dropping an order the user had picked.
void TLogeingam_LogForm::ResetBrowIndexDatum() {
    BrowZuvuzev->sortlistitemindexmanuell = SortIndexDatum();
    ResetBrowIndexmanual();
}

// Applies the home order without key bounds. The caller has to position the list afterwards if a
// certain row matters.
void TLogeingam_LogForm::ResetBrowIndexmanual() {
    if (!BrowZuvuzev->PBrowser) return;
    BrowZuvuzev->ResetBrow(static_cast<Byte>(BrowZuvuzev->sortlistitemindexmanuell), 0, String(), String(), false, true,
                           eBrowRefExakt);
}

// Opens the list for data once. The lock set in the constructor marks the first run; later calls
// find it lifted and return false. Otherwise the result tells whether the window is a full one.
bool TLogeingam_LogForm::InitBrowInLocktimer() {
    if (!BrowZuvuzev->Datenzugriff_gesperrt) return false;
    // The lock goes first, because the updates started from here give up or show no row while it
    // is set.
    BrowZuvuzev->Datenzugriff_gesperrt = false;
    MerkeQSOsInDB();
    if (LEOwner && !LEOwner->nuroben)
        LEOwner->PreEingabe(LEOwner->Tab(0).ewie_ == eLEMaendern, false, false, false, false, true);
    VerbindeAfterScroll();
    if (BrowZuvuzev->PBrowser) BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    UpdateZuvuzeveintraege();
    // The count has its final text now, and its width helps decide whether the label fits.
    panelZuvuzevUnten_Resize();
    return LEOwner && !LEOwner->nuroben;
}

// Reads the list again and stands on the given row; before the data is opened it does nothing.
void TLogeingam_LogForm::Updatebrowser(Integer ref) {
    if (BrowZuvuzev->PBrowser && !BrowZuvuzev->Datenzugriff_gesperrt)
        BrowZuvuzev->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
}

// ------------------------------------------------------------------------------------------------
// commands

namespace {
// Commands run with the entry panes inactive and give the pane back its activation in every case.
template <class F>
void Befehl(TLogeingam_LogForm& f, F&& tun) {
    // The destructor activates the pane, so that also happens after an early return from the
    // command or when an exception passes through. A return inside the lambda ends the command,
    // not this function.
    struct TWache {
        TLogeingam_LogForm& f;
        ~TWache() { f.Activate(false, nullptr, true); }
    } wache{f};
    tun();
}
}  // namespace

// Runs outside Befehl, so the log pane is not activated again afterwards and the entry keeps the
// floor for the new QSO.
void TLogeingam_LogForm::btnZuvuzevNeuKv4Click(TObject*) {
    if (LEOwner) TLogeingamFkt::LENeuesQSO(LEOwner);
}

void TLogeingam_LogForm::menZuvuzevExportADIFClick() {
    // The express operation exports its contest; otherwise the list's QSOs go out as ADIF.
    if (Express()) {
        XPressExport(6);
        return;
    }
    if (BrowZuvuzev && LEOwner) LEOwner->LEActiveControl(BrowZuvuzev);
    Befehl(*this, [&] {
        if (Ctrl) Ctrl->ADIFExportLog(0);
    });
}

// Passes the target on to the express control; without one, as outside that operation, nothing is
// exported.
void TLogeingam_LogForm::XPressExport(Byte ziel) {
    if (TLEXPress* x = LEOwner ? LEOwner->LEControlXPress.get() : nullptr) x->XPressExport(ziel);
}

void TLogeingam_LogForm::btnZuvuzevAendernKv3Click(TObject* Sender) {
    Befehl(*this, [&] {
        if (!Ctrl || !LEOwner || !LEOwner->aktdbQSOLEHaupt() || !BrowZuvuzev->PBrowser) return;
        // Marked rows are changed together by the function object; one row goes into the entry.
        const bool alle = Sender && BrowZuvuzev->internselect_anzmarkiert() > 0;
        Ctrl->AendernLog(LEOwner->aktdbQSOLEHaupt(), Sender);
        if (!alle && GetCurrent() > 0) LEOwner->PreEingabe(true, false, false, false, false, false);
    });
}

void TLogeingam_LogForm::btnZuvuzevKopieKv4Click(TObject*) {
    Befehl(*this, [&] {
        if (!Ctrl || !LEOwner || !LEOwner->aktdbQSOLEHaupt() || !BrowZuvuzev->PBrowser) return;
        const Integer ref = GetCurrent();
        // Loads the row into the main table by its reference, since the entry is filled from that
        // record. A row that has meanwhile disappeared ends the command without touching the
        // entry.
        if (ref <= 0 || !LEOwner->aktdbQSOLEHaupt()->FindByRef(ref)) return;
        LEOwner->PreEingabe(false, false, true, false, false, false);
    });
}

// Shared by the button, the menu entry and the list's own delete key, so the deletion rules sit in
// one place, the function object.
void TLogeingam_LogForm::Loeschen() {
    Befehl(*this, [&] {
        if (Ctrl) Ctrl->LoeschenLog();
    });
}

void TLogeingam_LogForm::btnZuvuzevSucheKv3Click(TObject*) {
    Befehl(*this, [&] {
        if (Ctrl) Ctrl->SucheLog();
    });
}

void TLogeingam_LogForm::btnZuvuzevSetupKv3Click(TObject*) {
    Befehl(*this, [&] {
        if (Ctrl) Ctrl->SetupLog();
    });
}

void TLogeingam_LogForm::KopierenfrEMail1Click(TObject*) {
    // The function object gets the main table as the source of the text; without it or an entry
    // window, the command only gives the pane its activation back.
    Befehl(*this, [&] {
        if (Ctrl && LEOwner) Ctrl->KopierenfuerEMail(LEOwner->aktdbQSOLEHaupt());
    });
}

void TLogeingam_LogForm::DNLogdrucken1Click(TObject*) {
    Befehl(*this, [&] {
        if (Ctrl) Ctrl->DNLogDruckenLog();
    });
}

// ------------------------------------------------------------------------------------------------
// The favourites browser beside the list

namespace {

// Settings of the favourites browser, null before the setups exist. Callers fetch the pointer when
// they need it and test it.
ToSetupExternWeb* Web() { return oSetups ? &Setups().getExtern()->Web : nullptr; }

// Favourites open only as web pages.
bool IstWebAdresse(const String& a) {
    const String k = LowerCase(Trim(a));
    // A search backwards from position 0 can match only at the very start, so an address that
    // merely contains one of the schemes further on is refused. Case and surrounding blanks do not
    // matter.
    return k.rfind(u"http://", 0) == 0 || k.rfind(u"https://", 0) == 0;
}

// The address of an "address[caption]" entry: the text before its first "[".
String FavoritAdresse(const String& eintrag) {
    const size_t p = eintrag.find(u'[');
    return Trim(p == String::npos ? eintrag : eintrag.substr(0, p));
}

}  // namespace

// Finds the pane hosted by an entry window. The panel in the window has another parent but still
// belongs to the form, so the owner of the window's child controls leads back to it. Returns null
// if no pane is there.
TLogeingam_LogForm* TLogeingam_LogForm::Von(TLogEingabeAM* w) {
    if (!w || !w->paneluntenlinks) return nullptr;
    for (Integer i = 0; i < w->paneluntenlinks->ControlCount(); ++i)
        if (auto* f = dynamic_cast<TLogeingam_LogForm*>(w->paneluntenlinks->Controls(i)->Owner())) return f;
    return nullptr;
}

bool TLogeingam_LogForm::ZusatzBrowserVisible() const { return panelWebbrowserZusatz && panelWebbrowserZusatz->Visible(); }

// Switches the favourites browser on or off. Switching off stores the splitter's place, and
// switching on uses it again.
void TLogeingam_LogForm::ZusatzBrowserAnAus() {
    if (!panelWebbrowserZusatz || !SplitterWebbrowserZusatz || !panelZuvuzevUG) return;
    ToSetupExternWeb* web = Web();
    const Byte platz = web ? web->LEPositionFavoriten : 0;
    const bool waagerecht = platz == 0 || platz == 2;
    if (panelWebbrowserZusatz->Visible()) {
        // The position is a left edge for a browser at the side and a top edge for one above or
        // below; it is taken before the controls are hidden.
        if (web) web->LEPosxyFavoriten = waagerecht ? SplitterWebbrowserZusatz->Left() : SplitterWebbrowserZusatz->Top();
        panelWebbrowserZusatz->SetVisible(false);
        SplitterWebbrowserZusatz->SetVisible(false);
        return;
    }
    BaueFavoritenMenue();
    const Integer rand = waagerecht ? Wert2ScreenX(50, eFontFaktorWidth) : Wert2ScreenX(50, eFontFaktorHeight);
    const Integer ganz = waagerecht ? panelZuvuzevUG->ClientWidth() : panelZuvuzevUG->ClientHeight();
    Integer b = web ? web->LEPosxyFavoriten : 0;
    // A stored place that is unset or too near an edge falls back to the middle. In an area 1000
    // wide with a margin of 50, a value of 960 lies beyond 950 and becomes 500.
    if (b <= 0 || b < rand || b > ganz - rand) b = ganz / 2;
    static constexpr TAlign kAusrichtung[4] = {alRight, alBottom, alLeft, alTop};
    const TAlign a = kAusrichtung[platz <= 3 ? platz : 0];
    TSplitter* sp = SplitterWebbrowserZusatz;
    TqkPanel* br = panelWebbrowserZusatz;
    br->SetAlign(a);
    sp->SetAlign(a);
    if (waagerecht) sp->SetWidth(5);
    else sp->SetHeight(5);
    switch (platz) {
    case 1:
        br->SetHeight(ganz - b - sp->Height());
        sp->SetTop(ganz - b - sp->Height());
        break;
    case 2:
        // At the left the stored place is the browser's own width: 300 gives a browser 300 wide
        // with the splitter at 300.
        br->SetWidth(b);
        sp->SetLeft(b);
        break;
    case 3:
        br->SetHeight(b);
        sp->SetTop(b);
        break;
    default:
        // At the right the browser gets what lies behind the splitter: 1000 wide with the splitter
        // at 700 leaves 1000 - 700 - 5 = 295.
        br->SetWidth(ganz - b - sp->Width());
        sp->SetLeft(b);
        break;
    }
    br->SetVisible(true);
    sp->SetVisible(true);
    // The last favourite is opened again if the setting asks for it. Its address passes the same
    // test as a click in the menu, since it comes from the settings.
    if (web && web->LEMerkeFavoriten && !web->LEletzterFavorit.empty()) {
        const String adresse = FavoritAdresse(web->LEletzterFavorit);
        if (IstWebAdresse(adresse)) qkWebbrowZusatz->NavigateTo(adresse);
    }
}

// Rebuilds the menu from the comma-separated favourites. "a[One],,b" gives an entry One that opens
// a and an entry b that opens b; the empty part is skipped. A comma inside an address or caption
// would split the entry.
void TLogeingam_LogForm::BaueFavoritenMenue() {
    if (!popupfavoritenzusatz) return;
    popupfavoritenzusatz->Items().Clear();
    const ToSetupExternWeb* web = Web();
    if (!web) return;
    const String& alle = web->LEFavoriten;
    size_t von = 0;
    // The last part has no comma, so its end is the end of the text and the next start lies one
    // beyond it, which ends the loop. An empty text runs once and adds nothing.
    while (von <= alle.size()) {
        size_t bis = alle.find(u',', von);
        if (bis == String::npos) bis = alle.size();
        const String eintrag = Trim(alle.substr(von, bis - von));
        von = bis + 1;
        if (eintrag.empty()) continue;
        const size_t auf = eintrag.find(u'['), zu = eintrag.find(u']');
        // Without a proper pair of brackets, the opening one first, the whole entry becomes the
        // caption.
        const String caption =
            auf != String::npos && zu != String::npos && auf < zu ? eintrag.substr(auf + 1, zu - auf - 1) : eintrag;
        const String adresse = FavoritAdresse(eintrag);
        auto* m = new TMenuItem(this);
        m->SetCaption(caption);
        m->SetHint(adresse);
        popupfavoritenzusatz->Items().Add(m);
        // The address is captured by value, so the entry goes on working after the settings text
        // has changed.
        m->OnClick = [this, adresse](TObject*) { ZeigeFavorit(adresse); };
    }
}

// Opens a favourite and remembers it as the last one. An address that is not a web page is
// reported and not remembered, so it cannot replace the last good one.
void TLogeingam_LogForm::ZeigeFavorit(const String& adresse) {
    if (!IstWebAdresse(adresse)) {
        Messages().qkFehler(Uebersetze(u"Nur Webadressen (http, https) können geöffnet werden:") + u" " + adresse);
        return;
    }
    if (qkWebbrowZusatz) qkWebbrowZusatz->NavigateTo(adresse);
    if (ToSetupExternWeb* web = Web()) web->LEletzterFavorit = adresse;
}

void TLogeingam_LogForm::qkWebbrowZusatzBtnEinstellungenClick(TObject*) {
    // The side is read before the dialog runs, as the dialog may change it.
    const Byte vorher = Web() ? Web()->LEPositionFavoriten : 0;
    const auto& h = LogPaneHooks().FavoritenEinstellungen;
    if (h) h(this);
    // A new side: off, then on again split in half.
    if (Web() && Web()->LEPositionFavoriten != vorher && ZusatzBrowserVisible()) {
        ZusatzBrowserAnAus();
        // Has to stand between the two calls: switching off stores the old splitter place, which
        // means nothing on the new side, and 0 makes switching on choose the middle.
        Web()->LEPosxyFavoriten = 0;
        ZusatzBrowserAnAus();
    }
    // Runs even if the side stayed the same, because the list of favourites may have been edited.
    BaueFavoritenMenue();
}

void TLogeingam_LogForm::SplitterWebbrowserZusatzMoved(TObject*) {
    ToSetupExternWeb* web = Web();
    if (!web || !SplitterWebbrowserZusatz) return;
    const bool waagerecht = web->LEPositionFavoriten == 0 || web->LEPositionFavoriten == 2;
    // Stored at the end of a drag, so the place is kept even if the browser is never switched off
    // by hand.
    web->LEPosxyFavoriten = waagerecht ? SplitterWebbrowserZusatz->Left() : SplitterWebbrowserZusatz->Top();
}

void TLogeingam_LogForm::BaueQSLPopup() {
    // Building again starts from an empty menu, otherwise the entries would double.
    popupqsl->Items().Clear();
    const ToSetupQSL* q = oSetups ? Setups().getQSL() : nullptr;
    // One entry per mark of the settings; without marks the plain "N" choices.
    auto marken = [](const auto& arr) {
        String s;
        for (Char c : arr)
            if (c != 0 && c != u' ') s += c;
        return s;
    };
    String r = q ? marken(q->QSLbestaetigt) : String(), g = q ? marken(q->QSLgesendet) : String();
    // With at least one mark in the text, the button below is sure to get its default Tag.
    if (r.empty()) r = u"N";
    if (g.empty()) g = u"N";
    bool erste = true;
    for (Char c : r) {
        auto* m = new TMenuItem(this);
        m->SetCaption(u"QSLr: " + String(1, c));
        m->SetTag(static_cast<Integer>(c));
        m->OnClick = [this, c](TObject*) {
            if (Ctrl) Ctrl->Eingang(static_cast<Integer>(c));
        };
        popupqsl->Items().Add(m);
        // The first received mark becomes what the Eingang button and its menu entry set without
        // asking.
        if (erste) btnZuvuzevEingangKv4->SetTag(m->Tag());
        erste = false;
    }
    for (Char c : g) {
        auto* m = new TMenuItem(this);
        m->SetCaption(u"QSLs: " + String(1, c));
        // Sent marks are told from received ones by an offset of 1000. For "N", character code 78,
        // the received entry passes 78 and the sent one 1078.
        m->SetTag(1000 + static_cast<Integer>(c));
        m->OnClick = [this, c](TObject*) {
            if (Ctrl) Ctrl->Eingang(1000 + static_cast<Integer>(c));
        };
        popupqsl->Items().Add(m);
    }
}
