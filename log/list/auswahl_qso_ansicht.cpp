// The face of the QSO selection window: its controls, the arrangement of the two lists, the move
// button and the button bar, the counters, resizing, the zoom and the keys.
#include "log/list/auswahl_qso.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "ui/widgets/qk_grafik.h"
#include "foundation/ssobject.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/program_messages.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <vector>

namespace {
constexpr Integer kHilfeAuswahlQSO = 300050004;
constexpr Integer kKnopf = 25;  // the classic move and OK buttons: the units of the layout
constexpr Integer kRand = 20;   // outer margins of the list panels

bool SchemaKV2() { return LayoutObjekt().Farbschema() == eFarbschemaKV2; }

// A value label stands at its place, or just right of its caption when that is wider.
Integer NachCaption(const TLabel* caption, Integer x, Integer abstand) {
    // The caption's Left and Width must already be final, so callers place and autosize the
    // caption first. With a caption at 70, 180 wide, and a distance of 6, a wished place of 220
    // becomes 256; a caption only 120 wide leaves it at 220.
    return std::max(x, caption->Left() + caption->Width() + abstand);
}
}  // namespace

// Creates the controls and wires their events; sizes here are unscaled design values, which
// Aussehen and pFormResize replace later. Both list panels must exist before the splitters are
// given their pointers, and the timer is created last because the button that starts it only
// reaches it through the member when clicked.
void Tauswahlqso::BaueForm() {
    SetName(u"auswahlqso");
    SetCaption(u"Auswahl QSO");
    SetHelpContext(kHilfeAuswahlQSO);
    // The form sees keys before the focused control does, so FormKeyDown gets the Alt key even
    // while a list has the focus.
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    SetBounds(40, 40, 1200, 800);

    // The form is the owner of each panel, so it frees them; the parent only decides where the
    // panel is shown.
    auto malpanel = [this](TWinControl* p, TAlign a) {
        auto* x = new TqkPaintPanel(this);
        x->SetParent(p);
        x->SetAlign(a);
        x->SetBevelOuter(bvNone);
        return x;
    };
    // The captions lie on painted panels and buttons: they draw their text only, never a face of
    // their own over the painted one.
    auto label = [this](TWinControl* p, const String& t) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetTransparent(true);
        l->SetCaption(t);
        return l;
    };
    PForm = malpanel(this, alClient);
    PForm->SetName(u"PForm");
    PanelAuswahlOben = malpanel(PForm, alTop);
    PanelAuswahlOben->SetHeight(59);
    lPanelDruckOben = label(PanelAuswahlOben, u"QSO-Druckauswahl");
    lPanelDruckOben->SetBounds(20, 14, 600, 30);
    lPanelDruckOben->Font().SetHeight(-24);
    panelauswahlobenabstand = malpanel(PForm, alTop);
    panelauswahlobenabstand->SetHeight(30);
    paneloben = malpanel(PForm, alTop);
    paneloben->SetHeight(10);
    panelunten = malpanel(PForm, alBottom);
    panelunten->SetHeight(140);

    // Each splitter stands on the inner side of its list panel, towards the move button: an edge
    // aligned control is placed by its position before it is aligned.
    panelBrowLinks = malpanel(PForm, alLeft);
    // The margin lies outside the panel's own Width, which is why the width calculations below and
    // in pFormResize add or subtract it separately.
    panelBrowLinks->SetAlignWithMargins(true);
    panelBrowLinks->Margins().SetBounds(kRand, 0, 0, 0);
    panelBrowLinks->SetBounds(kRand, 0, 400, 400);
    BrowSplitterLinks = new TqkSplitter(this);
    BrowSplitterLinks->SetParent(PForm);
    BrowSplitterLinks->SetBounds(kRand + 400, 0, 7, 400);
    BrowSplitterLinks->SetAlign(alLeft);
    PanelBrowRechts = malpanel(PForm, alRight);
    PanelBrowRechts->SetAlignWithMargins(true);
    PanelBrowRechts->Margins().SetBounds(0, 0, kRand, 0);
    BrowSplitterRechts = new TqkSplitter(this);
    BrowSplitterRechts->SetParent(PForm);
    // Among right aligned controls the one farther right is placed first, so a left edge of 0
    // keeps this splitter to the left of its list panel.
    BrowSplitterRechts->SetBounds(0, 0, 7, 400);
    BrowSplitterRechts->SetAlign(alRight);
    // Their grips sit on the list beside the bar (panel2) and on the list across the gap (panel1).
    BrowSplitterLinks->panel1 = PanelBrowRechts;
    BrowSplitterLinks->panel2 = panelBrowLinks;
    BrowSplitterRechts->panel1 = panelBrowLinks;
    BrowSplitterRechts->panel2 = PanelBrowRechts;
    // The splitters hold plain pointers to panels they do not own, so each asks to be notified
    // when one of those panels is freed.
    for (TqkSplitter* s : {BrowSplitterLinks, BrowSplitterRechts}) {
        s->MitMuster(true);
        for (TPanel* p : {s->panel1, s->panel2}) p->FreeNotification(s);
    }
    for (TSplitter* s : {BrowSplitterLinks, BrowSplitterRechts})
        s->OnMoved = [this, s](TObject*) {
            // The other panel takes what is left; the move button stands beside the left panel.
            const Integer rest = PForm->ClientWidth() - kRand * 2 - (Wert2ScreenX(kKnopf, eFontFaktorWidth) * 3) / 2;
            // With a client width of 1200 and a button unit of 25, rest is 1200 - 40 - 37 = 1123,
            // so dragging the left list to 500 gives the right one 623. The floor of 50 keeps the
            // other list from shrinking to nothing or getting a negative width.
            if (s == BrowSplitterLinks)
                PanelBrowRechts->SetWidth(std::max<Integer>(50, rest - panelBrowLinks->Width()));
            else
                panelBrowLinks->SetWidth(std::max<Integer>(50, rest - PanelBrowRechts->Width()));
            // Only the horizontal place follows the splitter; top, height and width of the button
            // stay as pFormResize last set them.
            const Integer b = Wert2ScreenX(kKnopf, eFontFaktorWidth);
            btnLinksRechtsKV7->SetLeft(panelBrowLinks->Left() + panelBrowLinks->Width() + b / 4);
        };

    // The header, caption and browser pointers come in by reference, so this one body fills the
    // members of either side. The header takes the top and the browser whatever height remains.
    auto liste = [&](TPanel* p, TqkPaintPanel*& kopf, TLabel*& caption, TqkBrow*& b, const char16_t* name) {
        kopf = malpanel(p, alTop);
        kopf->SetHeight(30);
        caption = label(kopf, String());
        caption->SetBounds(8, 4, 400, 24);
        b = new TqkBrow(this);
        b->SetName(name);
        b->SetParent(p);
        b->SetAlign(alClient);
    };
    liste(panelBrowLinks, headerbrowlinks, headerbrowlinkscaption, BrowLinks, u"BrowLinks");
    liste(PanelBrowRechts, headerbrowrechts, headerbrowrechtscaption, BrowRechts, u"BrowRechts");

    btnLinksRechtsKV7 = new TqkPaintBtnPanel(this);
    btnLinksRechtsKV7->SetParent(PForm);
    btnLinksRechtsKV7->SetBtnMuster(ePaintBtnGruenAufSeite);
    btnLinksRechtsKV7->SetHint(Uebersetze(u"aktuellen Eintrag in rechte Liste kopieren"));
    btnLinksRechtsKV7->SetShowHint(true);
    lbtnLinksRechtsKV7 = label(btnLinksRechtsKV7, u"►");
    lbtnLinksRechtsKV7->SetAlign(alClient);
    lbtnLinksRechtsKV7->SetAlignment(taCenter);
    lbtnLinksRechtsKV7->SetLayout(tlCenter);
    lbtnLinksRechtsKV7->Font().SetName(u"Arial");
    lbtnLinksRechtsKV7->Font().SetColor(clWhite);
    lbtnLinksRechtsKV7->Font().SetStyle(fsBold);
    lbtnLinksRechtsKV7->Font().SetSize(Font().Size() * 3 / 2);
    btnLinksRechtsKV7->OnClick = [this](TObject*) { Verschiebe(btnLinksRechtsKV7); };
    // The label covers the whole panel and receives the clicks itself, so it needs the same
    // handler. It is a copy, so the panel's OnClick has to be assigned before this line.
    lbtnLinksRechtsKV7->OnClick = btnLinksRechtsKV7->OnClick;
    btnLinksRechtsKV7->SetElementMouseFktGleichMouseFkt();
    // The classic buttons stay hidden; their sizes are the layout's units.
    btnLinksRechts_alt = new TqkBitBtn(this);
    btnLinksRechts_alt->SetParent(PForm);
    btnLinksRechts_alt->SetBounds(0, 0, kKnopf, kKnopf);
    btnLinksRechts_alt->SetVisible(false);
    btnOKkv4_alt = new TqkBitBtn(this);
    btnOKkv4_alt->SetParent(panelunten);
    btnOKkv4_alt->SetBounds(0, 0, 100, kKnopf);
    btnOKkv4_alt->SetVisible(false);

    panelbuttonsKv4 = malpanel(panelunten, alClient);
    panelstatus = malpanel(panelbuttonsKv4, alTop);
    panelstatus->SetHeight(19);
    panelstatusrechts = malpanel(panelstatus, alRight);
    panelstatusrechts->SetWidth(400);
    // Both button groups are unaligned because pFormResize sets their bounds by hand, to keep each
    // one under its list.
    panelbuttonskv4links = malpanel(panelbuttonsKv4, alNone);
    panelbuttonsrechtsKv4 = malpanel(panelbuttonsKv4, alNone);
    // The action is copied into the click handler, so it outlives this helper. The width of 150 is
    // only a start value, as Aussehen later sizes these buttons by their captions.
    auto knopf = [this](TWinControl* p, const String& t, TqkBitBtnKind art, TAlign a, std::function<void()> f) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(p);
        b->SetqkKind(art);
        b->SetCaption(Uebersetze(t));
        b->SetAlign(a);
        b->SetWidth(150);
        b->OnClick = [f](TObject*) { f(); };
        return b;
    };
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    btnaendernkv4 = knopf(panelbuttonskv4links, u"QSO ändern", bkGAendern, alLeft, [this] { QSOAendern(); });
    btnCheckaufhebenkv4links = knopf(panelbuttonskv4links, u"Markierungen aufheben", neu ? bkGLeeren : bkGAuswahlKeine,
                                     alLeft, [this] { MarkierungenAufheben(); });
    btnCheckallekv4links =
        knopf(panelbuttonskv4links, u"alle markieren", bkGhaken3gruen, alLeft, [this] { MarkiereAlle(); });
    // The click only starts the timer, so the criteria run begins from the message loop after the
    // button's click handling has returned.
    btnCheckkv4 = knopf(panelbuttonskv4links, u"Auswahloptionen", neu ? bkGAuswahlFilter : bkGAuswahlblau, alLeft,
                        [this] { TimerDoAuswahl->SetEnabled(true); });
    btnOKkv7 = new TqkPaintBtnPanel(this);
    btnOKkv7->SetParent(panelbuttonsrechtsKv4);
    btnOKkv7->SetAlign(alRight);
    btnOKkv7->SetWidth(150);
    btnOKkv7->SetAlignWithMargins(true);
    // The left margin of 40 sets OK apart from the buttons beside it. PasseKnoepfeEin counts it as
    // used width, and pFormResize adds a bottom margin to limit the height.
    btnOKkv7->Margins().SetBounds(40, 0, 0, 0);
    lbtnOKkv7 = label(btnOKkv7, u"OK");
    lbtnOKkv7->SetAlign(alClient);
    lbtnOKkv7->SetAlignment(taCenter);
    lbtnOKkv7->SetLayout(tlCenter);
    lbtnOKkv7->SetWordWrap(true);
    btnOKkv7->OnClick = [this](TObject*) { OK(); };
    // As with the move button, the label lies over the whole panel and takes over the finished
    // handler.
    lbtnOKkv7->OnClick = btnOKkv7->OnClick;
    btnOKkv7->SetElementMouseFktGleichMouseFkt();
    btnSetupkv4 = knopf(panelbuttonsrechtsKv4, u"QSO aus Auswahl entfernen", neu ? bkGCheckMinus : bkGLoeschen, alRight,
                        [this] { EntferneQSORechts(); });
    btnZuruecksetzenkv4 = knopf(panelbuttonsrechtsKv4, u"rechts leeren", neu ? bkGLeeren : bkGLoeschen, alRight,
                                [this] { RechtsLeeren(); });

    // These strips under the lists start hidden; Zaehler shows them and moves the counter labels
    // into them when the window is wide enough, and hides them again otherwise.
    plegendelinks = malpanel(panelBrowLinks, alBottom);
    plegendelinks->SetHeight(40);
    plegendelinks->SetVisible(false);
    plegenderechts = malpanel(PanelBrowRechts, alBottom);
    plegenderechts->SetHeight(40);
    plegenderechts->SetVisible(false);
    // The status strip is only the first parent of the six counter labels. Zaehler gives them a
    // new parent and place whenever the layout is recalculated.
    lanzgesamt = label(panelstatus, Uebersetze(u"Anzahl QSO (gesamt):"));
    lanzgesamt_wert = label(panelstatus, u"0");
    lanzmarkiert = label(panelstatus, Uebersetze(u"davon markiert:"));
    lanzmarkiert_wert = label(panelstatus, u"0");
    lanzausgewaehlt = label(panelstatusrechts, Uebersetze(u"Anzahl QSO (ausgewählt):"));
    lanzausgewaehlt_wert = label(panelstatusrechts, u"0");
    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->SetParent(panelstatus);
    ProgressBar1->SetBounds(420, 2, 200, 15);
    ProgressBar1->SetVisible(false);

    TimerDoAuswahl = new TTimer(this);
    TimerDoAuswahl->SetEnabled(false);
    TimerDoAuswahl->SetInterval(1);
    TimerDoAuswahl->OnTimer = [this](TObject*) {
        SchreibeProtokoll(u"Tauswahlqso.TimerDoAuswahlTimer in");
        // Switched off before the run starts: the interval is 1 ms, so a timer left on would fire
        // again and start further runs from a single click.
        TimerDoAuswahl->SetEnabled(false);
        FuehreAuswahlAus();
        PForm->Invalidate();
        btnCheckkv4->Invalidate();
    };

    OnResize = [this](TObject*) { pFormResize(); };
    // Embedded, the content panel lives on the host's page and is sized there.
    if (eingebettet) PForm->OnResize = [this](TObject*) { pFormResize(); };
    OnShow = [this](TObject*) { DoOnFormshow(); };
    OnCloseQuery = [this](TObject*, bool& darf) {
        // A running loop ends first; the window closes once it has.
        if (InFilter) {
            // The refused close saves nothing. The window state is written only by a query that
            // lets the window close, and only while aktiv is set.
            StopFilter = true;
            SchliessenNachLauf = true;
            darf = false;
            return;
        }
        darf = true;
        if (aktiv) SpeichereFensterzustand();
    };
    OnKeyDown = [this](TObject*, Word& k, TShiftState s) { FormKeyDown(k, s); };
    OnKeyUp = [this](TObject*, Word& k, TShiftState s) { FormKeyUp(k, s); };
    // Embedded, the host announces showing through this message. GetSkalForm returns this window
    // itself when it stands alone, so the host is repainted only if it is a different form.
    SetMessageHandler(FormShow_auf_Haupttab, [this](TMessage&) {
        SchreibeProtokoll(u"Tauswahlqso.FormShow_auf_Haupttab in");
        if (oProgrammFkt)
            if (TqkForm* s = GetSkalForm(); s && s != this) s->Invalidate();
        DoOnFormshow();
        SchreibeProtokoll(u"Tauswahlqso.FormShow_auf_Haupttab out");
    });
}

// Applies look, scaling, position and patterns to the finished controls. The order matters:
// scaling comes before the widths, which are computed from scaled units, and the window position
// comes before them too because they depend on the client width. pFormResize closes the sequence,
// since it arranges everything from those results.
void Tauswahlqso::Aussehen() {
    const auto wx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    // The title strip before the look: shown on high windows, embedded or outside the old scheme.
    if (eingebettet || !SchemaKV2()) {
        // The comparison is strict, so a height of exactly the scaled 900 still counts as low and
        // gets the thin paneloben. When embedded, pFormResize decides again from the height of the
        // content panel.
        const bool hoch = Height() > Wert2ScreenX(900, eFontFaktorHeight);
        PanelAuswahlOben->SetVisible(hoch);
        panelauswahlobenabstand->SetVisible(hoch);
        paneloben->SetVisible(!hoch);
    }
    formskaliert = Winskal().Skal10(this, false);
    // FormKv4 stands on the left of the || so that it runs every time; the other way round it
    // would be skipped whenever Skal10 had already returned true.
    formskaliert = LayoutObjekt().FormKv4(this, false, true, nullptr) || formskaliert;
    SetScaled(formskaliert);
    panelbuttonsKv4->SetVisible(true);
    LayoutObjekt().BrowserKv4(BrowLinks);
    LayoutObjekt().BrowserKv4(BrowRechts);
    for (TqkPaintPanel* k : {headerbrowlinks, headerbrowrechts}) k->SetHeight(Wert2ScreenX(30, eFontFaktorHeight));
    for (TLabel* l : {headerbrowlinkscaption, headerbrowrechtscaption}) l->Font().SetSize(Font().Size() * 3 / 2);

    // Window position: the registry's, else the stored geometry.
    bool position = false;
    if (!eingebettet) position = LayoutObjekt().LeseFensterPosition(this, u"auswqso");
    // The stored geometry is used only for a window of its own that found no registry position. A
    // maximised state ignores the stored bounds, and a width or height of zero leaves the present
    // bounds alone.
    if (!position && dbLabel && !eingebettet) {
        const TLZuvuzev ll = dbLabel->getLL_();
        if (ll.maximized)
            SetWindowState(wsMaximized);
        else if (ll.MWidth_alt > 0 && ll.MHeight_alt > 0)
            SetBounds(ll.MLeft_alt, ll.MTop_alt, ll.MWidth_alt, ll.MHeight_alt);
    }
    panelBrowLinks->Margins().SetLeft(wx(kRand));
    PanelBrowRechts->Margins().SetRight(wx(kRand));
    // With a client width of 1200 and unscaled units both lists get 600 - 25 - 20 = 555. Together
    // with two margins of 20 and the gap of 50 that makes exactly 1200, so pFormResize leaves
    // these widths as they are.
    PanelBrowRechts->SetWidth(std::max<Integer>(100, PForm->ClientWidth() / 2 - wx(kKnopf) - wx(kRand)));
    panelBrowLinks->SetWidth(PanelBrowRechts->Width());
    if (dbLabel) {
        const TLZuvuzev ll = dbLabel->getLL_();
        // Zero means no stored width and keeps the half computed above. Stored widths survive the
        // closing pFormResize only if both lists, their margins and the gap add up to the client
        // width.
        if (ll.LinksWidth > 0) panelBrowLinks->SetWidth(ll.LinksWidth + panelBrowLinks->Margins().Left());
        if (ll.RechtsWidth > 0) PanelBrowRechts->SetWidth(ll.RechtsWidth + PanelBrowRechts->Margins().Right());
    }
    // Patterns: the content panels carry the page pattern; the title strip takes the look's title.
    // Every panel of the page carries the page pattern, so that no gap between the lists, the
    // spacers and the bar shows another surface.
    for (TqkPaintPanel* p : {PForm, paneloben, panelauswahlobenabstand, panelBrowLinks, PanelBrowRechts, panelunten,
                             panelbuttonsKv4, panelstatus, panelstatusrechts, plegendelinks, plegenderechts,
                             panelbuttonskv4links, panelbuttonsrechtsKv4})
        p->SetMuster(ePaintPSeiten);
    if (SchemaKV2()) {
        PanelAuswahlOben->SetVisible(false);
    } else {
        LayoutObjekt().AnpassungLayoutBrow(this, PForm, nullptr, PanelAuswahlOben, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, lPanelDruckOben, nullptr, nullptr, 59, nullptr, nullptr, nullptr, nullptr,
                                     false, true, false, 0);
        // Kept for AnpassungNachZoom, which redraws the title through this label; under the KV2
        // scheme it takes a branch that does not need it.
        lastgradientlabel = lPanelDruckOben;
    }
    // The bar buttons lie on the page background (none in the old scheme), their captions in the
    // colour that contrasts with it.
    LayoutObjekt().changebtn(this, panelbuttonsKv4, 32, !SchemaKV2(), 0);
    for (TqkBitBtn* b : {btnCheckkv4, btnCheckallekv4links, btnCheckaufhebenkv4links, btnaendernkv4,
                         btnZuruecksetzenkv4, btnSetupkv4})
        b->SetqkautoWidth(wx(16));
    pFormResize();
}

// Works in two passes: it first measures the group with one-line buttons and, only if that is too
// wide, narrows each button whose caption can break. It needs the group's final width, so
// pFormResize calls it after setting the bounds.
void Tauswahlqso::PasseKnoepfeEin(TqkPaintPanel* gruppe) {
    const auto wx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    std::vector<TqkBitBtn*> knoepfe;
    Integer belegt = 0;
    for (Integer i = 0; i < gruppe->ControlCount(); ++i) {
        TControl* c = gruppe->Controls(i);
        if (!c->Visible()) continue;
        if (auto* b = dynamic_cast<TqkBitBtn*>(c)) {
            // Going back to the one-line width first undoes an earlier narrowing, so the buttons
            // widen again when the window grows.
            b->SetqkautoWidth(wx(16));
            knoepfe.push_back(b);
        }
        // Controls that are not bar buttons count as well: the OK panel uses its 150 plus its left
        // margin of 40, although it is never narrowed here.
        belegt += c->Width() + (c->AlignWithMargins() ? c->Margins().Left() + c->Margins().Right() : 0);
    }
    if (belegt <= gruppe->ClientWidth()) return;
    // Too wide on one line: each caption breaks at the blank that gives the narrowest two lines.
    TBitmap mess;
    for (TqkBitBtn* b : knoepfe) {
        mess.Canvas().Font().Assign(b->Font());
        String caption = b->Caption();
        // A single & marks the shortcut key and is not drawn, so it must not be measured. A
        // caption containing && shows a real ampersand and is measured unchanged.
        if (caption.find(u"&&") == String::npos) std::erase(caption, u'&');
        const Integer voll = mess.Canvas().TextWidth(caption);
        Integer zeile = voll;
        // Each blank is tried as the break, and the wider of the two parts counts. Taking
        // characters as widths, "QSO aus Auswahl entfernen" is 25 long; its breaks give 21, 17 and
        // 15, so the line is 15, with "entfernen" below.
        for (size_t p = caption.find(u' '); p != String::npos; p = caption.find(u' ', p + 1))
            zeile = std::min(zeile, std::max(mess.Canvas().TextWidth(caption.substr(0, p)),
                                             mess.Canvas().TextWidth(caption.substr(p + 1))));
        // A caption without a blank, such as a single word, cannot break and keeps its one-line
        // width.
        if (zeile >= voll) continue;
        // The picture costs width only when it stands beside the text; above or below it adds
        // nothing. A negative spacing counts as zero.
        const Integer bild = b->Layout() == blGlyphLeft || b->Layout() == blGlyphRight
                                 ? std::max<Integer>(b->Spacing(), 0) + wx(24)
                                 : 0;
        // Unscaled, a line of 90 with a picture at the left and a spacing of 4 needs 16 + 28 + 90
        // + 4 = 138. The next line applies this only if it is narrower than the present button, so
        // no button grows here.
        const Integer breite = wx(16) + bild + zeile + wx(4);
        if (breite < b->Width()) b->SetWidth(breite);
    }
}

// Finds the form whose size governs the layout: the host's own answer first, then the owner, then
// the owner of the page that holds the content panel, and finally this window. The host's answer
// is passed on unchecked, so callers test the result for null.
TqkForm* Tauswahlqso::GetSkalForm() {
    if (Hauptform) return Hauptform->GetSkalForm();
    if (auto* o = dynamic_cast<TqkForm*>(Owner())) return o;
    TWinControl* p = PForm ? PForm->Parent() : nullptr;
    // A parent other than this window means the content panel has been placed on another form's
    // page. The owner is looked up one level above that parent, or at the parent itself if it has
    // none.
    if (p && p != this) {
        TWinControl* gp = p->Parent() ? p->Parent() : p;
        if (auto* o = dynamic_cast<TqkForm*>(gp->Owner())) return o;
    }
    return this;
}

void Tauswahlqso::DoOnFormshow() {
    SchreibeProtokoll(u"Tauswahlqso.DoOnFormshow in");
    if (SchemaKV2()) PanelAuswahlOben->SetVisible(false);
    for (TqkBrow* b : {BrowRechts, BrowLinks}) {
        // Data access is released before the resize and the refresh below, which are to fill the
        // list again.
        b->Datenzugriff_gesperrt = false;
        // The force flag is set for this one call only and taken back at once, so later resizes
        // run as usual.
        b->SetResizeerzwingen(true);
        b->BrowResize();
        b->SetResizeerzwingen(false);
        if (b->PBrowser) b->SetAndUpdateBrowser(0, eBrowRefLetzte, true, String());
    }
    // The marks are painted over the grid's own drawing, so this has to follow the refresh of both
    // lists.
    ZeichneMarkierteZeilen();
    SchreibeProtokoll(u"Tauswahlqso.DoOnFormshow out");
}

void Tauswahlqso::pFormResize() {
    // A resize that arrives before BaueForm has created the panels has nothing to arrange.
    if (!PForm || !panelBrowLinks) return;
    const auto wx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    const auto hx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    if (eingebettet) {
        const Integer h = PForm->Height();
        // In unscaled units and outside KV2, a height of 750 shows the title strip with a spacer
        // of 30; 650 shows paneloben and a spacer of 50 instead; at 600 or less the spacer goes
        // too.
        const bool streifen = h > hx(700) && !SchemaKV2();
        PanelAuswahlOben->SetVisible(streifen);
        panelauswahlobenabstand->SetHeight(hx(streifen ? 30 : 50));
        panelauswahlobenabstand->SetVisible(h > hx(600));
        paneloben->SetVisible(!streifen);
    }
    // Both lists take half the width less the gap, unless a splitter arranged them to fit.
    const Integer g = 2 * wx(kKnopf);
    const Integer cw = PForm->ClientWidth();
    const Integer ml = panelBrowLinks->Margins().Left(), mr = PanelBrowRechts->Margins().Right();
    // The test is for an exact sum, so a changed client width resets both lists to equal halves.
    // For 1000 with margins of 20 and a gap of 50, halb is 475 and each list gets 455; 910 + 40 +
    // 50 is 1000 again, so the next call changes nothing.
    if (panelBrowLinks->Width() + PanelBrowRechts->Width() + ml + mr + g != cw) {
        const Integer halb = std::max<Integer>(50, cw / 2 - g / 2);
        panelBrowLinks->SetWidth(std::max<Integer>(50, halb - ml));
        PanelBrowRechts->SetWidth(std::max<Integer>(50, halb - mr));
    }
    // The move button in the middle of the gap.
    const Integer bw = wx(kKnopf);
    btnLinksRechtsKV7->SetWidth(bw);
    btnLinksRechtsKV7->SetLeft(panelBrowLinks->Width() + ml + (g - bw) / 2);
    // The button sits somewhat above the middle: at a client height of 600 its top is 300 - 20 -
    // 50 - 20 = 210, and with a height of 65 it ends at 275.
    btnLinksRechtsKV7->SetTop(PForm->ClientHeight() / 2 - hx(20) - 2 * hx(kKnopf) - hx(20));
    btnLinksRechtsKV7->SetHeight(hx(kKnopf) + hx(40));
    // The button is not aligned and shares the gap with the splitters, so it is raised to stay
    // visible and clickable.
    btnLinksRechtsKV7->BringToFront();
    // Must run before the lines below: it decides whether the status strip is visible and how high
    // the bottom bar is, and both go into the height of the button groups.
    Zaehler();
    // The button groups follow the lists.
    const Integer oben = panelstatus->Visible() ? panelstatus->Height() : 0;
    // Unscaled, a bar of 139 with a status strip of 19 leaves 139 - 19 - 20 - 25 = 75. A very low
    // bar still gives the groups one button height of 25.
    const Integer gruppenhoehe = std::max<Integer>(hx(kKnopf), panelbuttonsKv4->Height() - oben - hx(kRand) - hx(kKnopf));
    panelbuttonskv4links->SetBounds(panelBrowLinks->Left(), oben + hx(kRand), panelBrowLinks->Width(), gruppenhoehe);
    panelbuttonsrechtsKv4->SetBounds(PanelBrowRechts->Left(), oben + hx(kRand), PanelBrowRechts->Width(), gruppenhoehe);
    PasseKnoepfeEin(panelbuttonskv4links);
    PasseKnoepfeEin(panelbuttonsrechtsKv4);
    // Limits OK to a height of 50: a group of 75 gets a bottom margin of 25, while a group of 35
    // gets none and OK fills it.
    btnOKkv7->Margins().SetBottom(std::max<Integer>(0, gruppenhoehe - hx(50)));
}

// Places the counters either under the lists or in the status strip. It runs on each pFormResize
// and can switch in both directions, so each branch sets visibility, parents and places anew.
void Tauswahlqso::Zaehler() {
    const auto hx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    const auto wx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    TqkForm* s = GetSkalForm();
    // The width of the governing form counts, because an embedded window's own width says nothing
    // about the space on the host's page.
    const Integer breite = s ? s->Width() : Width();
    zaehlerUnten_ = breite > wx(1400) && (eingebettet || !KV7Fkt(eKV7FktNurNeuLayout));
    auto setze = [](TLabel* l, TWinControl* p, Integer x, Integer y) {
        l->SetParent(p);
        l->SetLeft(x);
        l->SetTop(y);
        // With autosize on, the label's width follows its text and font, which NachCaption relies
        // on when it places the next label.
        l->SetAutoSize(true);
    };
    if (zaehlerUnten_) {
        plegendelinks->SetVisible(true);
        plegenderechts->SetVisible(true);
        panelstatus->SetVisible(false);
        panelunten->SetHeight(hx(120));
        // The style is changed before the labels are placed, as bold captions are wider and would
        // push the values too far right.
        for (TLabel* l : {lanzgesamt, lanzmarkiert, lanzausgewaehlt, lanzgesamt_wert}) l->Font().SetStyle(0);
        setze(lanzgesamt, plegendelinks, wx(70), hx(3));
        setze(lanzmarkiert, plegendelinks, wx(70), hx(20));
        // Both values share one column to the right of the wider caption. If the captions end at
        // 200 and 230, the inner call keeps 220 and the outer one gives 236 for both.
        const Integer wertx = NachCaption(lanzmarkiert, NachCaption(lanzgesamt, wx(220), wx(6)), wx(6));
        setze(lanzgesamt_wert, plegendelinks, wertx, hx(3));
        setze(lanzmarkiert_wert, plegendelinks, wertx, hx(20));
        setze(lanzausgewaehlt, plegenderechts, wx(70), hx(3));
        setze(lanzausgewaehlt_wert, plegenderechts, NachCaption(lanzausgewaehlt, wx(240), wx(6)), hx(3));
        const TColor hg = LayoutObjekt().KV7GridFooterpanelColor(true);
        // The contrast colour tells whether the background is dark: yellow is then readable, while
        // red is used on a light one.
        const bool weiss = Grafik().GetColorSchwarzWeiss_gc(hg, 0) == clWhite;
        lanzausgewaehlt_wert->Font().SetColor(weiss ? clYellow : clRed);
        if (weiss) lanzmarkiert_wert->Font().SetColor(clYellow);
    } else {
        plegendelinks->SetVisible(false);
        plegenderechts->SetVisible(false);
        panelstatus->SetVisible(true);
        panelstatus->SetHeight(hx(19));
        // On a host lower than the scaled 1000 the bar shrinks from 120 to 80 to leave the lists
        // more height; the status strip is added on top in either case.
        const bool klein = eingebettet && s && s->Height() < hx(1000);
        panelunten->SetHeight(hx(klein ? 80 : 120) + panelstatus->Height());
        for (TLabel* l : {lanzgesamt, lanzmarkiert, lanzausgewaehlt, lanzgesamt_wert, lanzmarkiert_wert,
                          lanzausgewaehlt_wert})
            l->Font().SetStyle(fsBold);
        setze(lanzgesamt, panelstatus, wx(8), 2);
        // The row is built from left to right, each label starting no earlier than the end of the
        // one before it, so this order of calls has to stay.
        setze(lanzgesamt_wert, panelstatus, NachCaption(lanzgesamt, wx(130), wx(6)), 2);
        setze(lanzmarkiert, panelstatus, NachCaption(lanzgesamt_wert, wx(200), wx(20)), 2);
        setze(lanzmarkiert_wert, panelstatus, NachCaption(lanzmarkiert, wx(300), wx(6)), 2);
        setze(lanzausgewaehlt, panelstatusrechts, 0, 2);
        setze(lanzausgewaehlt_wert, panelstatusrechts, NachCaption(lanzausgewaehlt, wx(200), wx(6)), 2);
        for (TLabel* l : {lanzgesamt, lanzmarkiert, lanzausgewaehlt}) l->Font().SetColor(clBlack);
        lanzgesamt_wert->Font().SetColor(clBlue);
        lanzausgewaehlt_wert->Font().SetColor(clRed);
    }
}

// While the window is neither aktiv nor forced, the zoom is only noted as pending. Otherwise the
// base class goes first, the look is then renewed with the new factors, and pFormResize comes last
// because it uses the new sizes.
void Tauswahlqso::AnpassungNachZoom(bool erzwingen) {
    SchreibeProtokoll(u"Tauswahlqso.AnpassungNachZoom in");
    if (aktiv || erzwingen) {
        TqkForm::AnpassungNachZoom(erzwingen);
        Form_anpassungnachzoomvorgemerkt = false;
        if (SchemaKV2())
            LayoutObjekt().TitelLeisteNachZoomKV2(this, PanelAuswahlOben, false);
        else
            LayoutObjekt().ChangeTitelGradientLabel(this, lastgradientlabel, Uebersetze(u"QSO-Druckauswahl"));
        LayoutObjekt().AnpassungFontsizeNachZoom(this, PForm, PanelAuswahlOben, false);
        for (TqkBrow* b : {BrowLinks, BrowRechts}) {
            b->SetResizeerzwingen(true);
            b->BrowResize();
            b->SetResizeerzwingen(false);
        }
        // Computed from the design value 30 and not from the present height, so repeated zooming
        // does not add up.
        for (TqkPaintPanel* k : {headerbrowlinks, headerbrowrechts}) k->SetHeight(Wert2ScreenX(30, eFontFaktorHeight));
        lbtnOKkv7->Font().SetSize(Font().Size() * 6 / 5);
        LayoutObjekt().changebtn(this, panelbuttonsKv4, 32, KV7Fkt(eKV7FktNurNeuLayout), 0);
        for (TqkBitBtn* b : {btnCheckkv4, btnCheckallekv4links, btnCheckaufhebenkv4links, btnaendernkv4,
                             btnZuruecksetzenkv4, btnSetupkv4})
            b->SetqkautoWidth(Wert2ScreenX(16, eFontFaktorWidth));
        pFormResize();
    } else {
        Form_anpassungnachzoomvorgemerkt = true;
    }
    SchreibeProtokoll(u"Tauswahlqso.AnpassungNachZoom out");
}

void Tauswahlqso::FormKeyDown(Word& Key, TShiftState Shift) {
    // Pressing Alt alone shows the grips, if the layout setting allows it. A held key repeats this
    // event, and anfasserda keeps the grips from being created again each time.
    if (Key == VK_MENU && Shift == ssAlt && Setups().getLayout()->Fensteranfasser && !anfasserda) {
        LayoutObjekt().ZeigeSplitterAnfasser(PForm);
        anfasserda = true;
    }
    // Keys of the main tab reach the list that holds the focus of the host.
    if (!eingebettet || Key == 0) return;
    TqkForm* s = GetSkalForm();
    TWinControl* akt = s ? s->ActiveControl() : nullptr;
    // The focus may be on the browser itself or on a control inside it, so both are tested; a key
    // pressed while something else has the focus goes to neither list.
    for (TqkBrow* b : {BrowLinks, BrowRechts})
        if (akt && (akt == b || b->ContainsControl(akt))) b->BrowGridOnKeyDown(akt, Key, Shift);
}

void Tauswahlqso::FormKeyUp(Word& Key, TShiftState) {
    // Depends only on the flag and not on the shift state or the setting, so grips that were shown
    // are removed even if either has changed meanwhile.
    if (Key == VK_MENU && anfasserda) {
        anfasserda = false;
        LayoutObjekt().EntferneSplitterAnfasser(PForm);
    }
}
