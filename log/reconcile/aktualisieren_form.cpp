/*
 * Builds the reconciliation window in code, moves the options between its check boxes and a
 * TDatenabgleichRec, runs the chosen steps and shows their progress. A start click or a link ends
 * in btnAktualisierenStartKv3Click, which calls the controller's steps one after the other and
 * waits for them. While a step works, the progress handlers draw its state and pump messages, so a
 * stop click arrives nested inside the running start handler. The two calls talk through flags:
 * imLauf_ and InAbgleich keep a second start out, the two stop flags carry the wish to end. The
 * content hangs on one main panel that may sit in the main window instead of this form, so
 * closing, scaling and destruction have to look at where it is.
 */
#include "log/reconcile/aktualisieren_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/reconcile/abgleich_rechts.h"
#include "log/reconcile/aktualisieren_ctrl.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

namespace {

// Does nothing while the program facade does not exist. The callers here pass 1 on entry and 2 on
// exit, so a new early return after the entry line needs its own exit line, as in
// AnpassungNachZoom.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// The form is the owner and the parent only the place on screen. A height of 0 leaves the height
// alone, for panels whose height comes from their alignment (alClient, alLeft).
TqkPaintPanel* Feld(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer hoehe) {
    auto* p = Neu<TqkPaintPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetAlign(a);
    if (hoehe > 0) p->SetHeight(hoehe);
    return p;
}

// Position and width are used as given, without zoom scaling; Option, by contrast, scales its
// coordinates itself.
TLabel* Beschriftung(TComponent* owner, TWinControl* parent, const String& caption, Integer l, Integer t, Integer w) {
    auto* b = Neu<TLabel>(owner, parent);
    b->SetCaption(caption);
    b->SetBounds(l, t, w, 18);
    b->SetTransparent(true);
    return b;
}

// The progress captions pass width 0 and trim the result, the statistics counters pass width 5.
String Tausend(Integer i, Integer breite) { return Strings().PunktStr(i, breite, 0); }

// A TColor holds blue in the high byte and red in the low one. These three read the same both
// ways; a value such as 0xA6908F in initanzeige does not.
constexpr TColor kGruen1 = TColor(0x00AA00), kGruen2 = TColor(0x00FF00), kHellgrau = TColor(0xEEEEEE);

// The start handler's run: set while a step or a sequence runs, cleared on every way out.
struct TLauf {
    // A reference, not a copy: the destructor writes to the form's own flag, so the form must
    // outlive the handler that holds this object.
    bool& b;
    explicit TLauf(bool& f) : b(f) { b = true; }
    ~TLauf() { b = false; }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;
};

}  // namespace

// Builds the controls from the outside in, because each one needs its parent to exist. The boxes
// get their stored values later through DatenInForm; forminitok turns true as the last act, when
// the tree is complete.
TAktualisierenForm::TAktualisierenForm(TComponent* aowner, TAktualisierenCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"AktualisierenForm");
    SetCaption(Uebersetze(u"Datenabgleich"));
    SetHelpContext(kAbgleichHilfe);
    // With key preview the form sees a key before the focused control does, so Escape reaches
    // FormKeyDown from a check box or button as well.
    SetKeyPreview(true);
    SetClientSize(1200, 800);
    Font().SetName(u"Arial");
    SetColor(Setups().HintergrundColor_gc(true, eFarbschemaNo));
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { UnterdrueckeFlackern(false, false); };
    // During a reconciliation a close becomes a stop request and is refused. The step is still on
    // the call stack and goes on using these controls; the user closes again once it has ended.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (Ctrl && Ctrl->InAbgleich) {
            Ctrl->Abgleichabbruchangefordert = true;
            darf = false;
        }
    };
    // The leading :: picks the message constant. Without it the member function of the same name
    // would be found first.
    SetMessageHandler(::FormShow_auf_Haupttab, [this](TMessage&) { FormShow_auf_Haupttab(); });

    // Parent of the whole visible content, so that moving this one panel to the main window moves
    // everything. The controls stay owned by the form wherever the panel sits.
    pformaktualisieren = Feld(this, this, u"pformaktualisieren", alClient, 0);
    pformaktualisieren->SetColor(Color());
    panelAktualisierenTitel = Feld(this, pformaktualisieren, u"panelAktualisierenTitel", alTop, 33);
    panelAktualisierenTitel->SetColor(clNavy);
    lAktualisierenTitel = Beschriftung(this, panelAktualisierenTitel, Uebersetze(u"Datenabgleich"), 24, 8, 400);
    lAktualisierenTitel->Font().SetColor(clYellow);
    lAktualisierenTitel->Font().SetStyle({fsBold});
    panelschalter_ = Feld(this, pformaktualisieren, u"panelschalter_", alBottom, Wert2ScreenX(59, eFontFaktorHeight));
    btnAktualisierenHilfekv4 = Neu<TqkBitBtn>(this, panelschalter_, u"btnAktualisierenHilfekv4");
    btnAktualisierenHilfekv4->SetCaption(Uebersetze(u"Hilfe"));
    btnAktualisierenHilfekv4->OnClick = [this](TObject*) { btnAktualisierenHilfekv3Click(); };
    btnAktualisierenEndekv4 = Neu<TqkBitBtn>(this, panelschalter_, u"btnAktualisierenEndekv4");
    btnAktualisierenEndekv4->SetCaption(Uebersetze(u"Schließen"));
    btnAktualisierenEndekv4->OnClick = [this](TObject*) { btnAktualisierenEndekv3Click(); };
    // Places the buttons from the right edge inwards, centred in height. With unscaled sizes, a
    // panel 1000 wide and a margin of 30, the close button starts at 1000 - 30 - 120 = 850 and the
    // help button at 850 - 10 - 120 = 720. The max keeps the top at 0 when the panel is lower than
    // the buttons. resizePanelButtons also calls this handler directly.
    panelschalter_->OnResize = [this](TObject*) {
        const Integer w = Wert2ScreenX(120, eFontFaktorWidth), h = Wert2ScreenX(38, eFontFaktorHeight);
        const Integer rand = Setups().AktFarbschema() == eFarbschemaKV2 ? 0 : Wert2ScreenX(30, eFontFaktorWidth);
        const Integer top = std::max<Integer>(0, (panelschalter_->Height() - h) / 2);
        btnAktualisierenEndekv4->SetBounds(panelschalter_->Width() - rand - w, top, w, h);
        btnAktualisierenHilfekv4->SetBounds(btnAktualisierenEndekv4->Left() - Wert2ScreenX(10, eFontFaktorWidth) - w, top, w, h);
    };

    // Left column: options, start bar, progress, separator and statistics one below the other.
    panellinkskv7 = Feld(this, pformaktualisieren, u"panellinkskv7", alLeft, 0);
    panellinkskv7->SetWidth(Wert2ScreenX(500, eFontFaktorWidth));
    ScrollBox1 = Neu<TScrollBox>(this, panellinkskv7, u"ScrollBox1");
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetAutoScroll(true);
    ScrollBox1->SetBorderStyle(bsNone);
    PanelEinstellungen = Feld(this, ScrollBox1, u"PanelEinstellungen", alTop, 200);
    PanelEinstellungen->SetTop(0);
    PanelEinstellungen->SetMuster(ePaintPSeiten);
    lAktualisierenAbgleich = Beschriftung(this, PanelEinstellungen,
                                  Uebersetze(u"Datenabgleich durchführen und folgende QSO-Felder auffüllen, wenn sie "
                                             u"leer sind, aber das Programm die Angaben kennt:"),
                                  10, 6, 460);
    lAktualisierenAbgleich->SetWordWrap(true);
    lAktualisierenAbgleich->SetHeight(40);
    // Unscaled grid for the boxes, scaled in Option. The option rows stand at 52, 77 and 102; the
    // two action boxes get extra space and stand at 137 and 172.
    const Integer z1 = 52, dz = 25;
    eName = Option(u"eName", Uebersetze(u"Name"), 10, z1);
    eQTH = Option(u"eQTH", Uebersetze(u"QTH"), 110, z1);
    eITU = Option(u"eITU", Uebersetze(u"ITU"), 210, z1);
    eWAZ = Option(u"eWAZ", Uebersetze(u"WAZ"), 310, z1);
    eLocator = Option(u"eLocator", Uebersetze(u"Locator"), 10, z1 + dz);
    eDXCC = Option(u"eDXCC", Uebersetze(u"DXCC"), 110, z1 + dz);
    eDOK = Option(u"eDOK", u"DOK", 210, z1 + dz);
    eLDK = Option(u"eLDK", u"LDK", 310, z1 + dz);
    eWAE = Option(u"eWAE", Uebersetze(u"WAE"), 10, z1 + 2 * dz);
    eQSLvia = Option(u"eQSLvia", Uebersetze(u"QSLvia"), 110, z1 + 2 * dz);
    eEndzeit = Option(u"eEndzeit", Uebersetze(u"wenn Endzeit leer, dann gleich UTC"), 210, z1 + 2 * dz);
    const bool alt = !KV7Fkt(eKV7FktNurNeuLayout);
    eNummerierung = Option(u"eNummerierung", Uebersetze(u"neu durchnummerieren"), 10, z1 + 3 * dz + 10);
    erueck = Option(u"erueck", Uebersetze(u"letzten Datenabgleich rückgängig machen"), 10, z1 + 4 * dz + 20);
    // With the current layout the panel's links take the place of the two action boxes.
    for (Integer i = 0; i < PanelEinstellungen->ControlCount(); ++i) {
        // Option puts the caption on a separate label, so hiding the box alone would leave its
        // text standing. The label is recognised by the box it names as its focus control.
        TControl* c = PanelEinstellungen->Controls(i);
        auto* l = dynamic_cast<TLabel*>(c);
        if (c == eNummerierung || c == erueck || (l && (l->FocusControl() == eNummerierung || l->FocusControl() == erueck)))
            c->SetVisible(alt);
    }
    erueck->OnClick = [this](TObject*) { erueckClick(); };
    // Makes boxes the user does not see but the code works with. eAktualisierenAbgleich and
    // eAktualisierenStatistik are switches for the start handler; the others carry record flags
    // from DatenInForm to DatenAusForm, so that storing the options does not lose them.
    auto versteckt = [this](const char16_t* name, const String& caption) {
        auto* b = Neu<TCheckBox>(this, PanelEinstellungen, name);
        b->SetCaption(caption);
        b->SetVisible(false);
        return b;
    };
    eAktualisierenAbgleich = versteckt(u"eAktualisierenAbgleich", String());
    eAktualisierenAbgleich->OnClick = [this](TObject*) { eAktualisierenAbgleichClick(); };
    eAktualisierenStatistik = versteckt(u"eAktualisierenStatistik", Uebersetze(u"Statistik neu aufbauen"));
    ePrefixLoc = versteckt(u"ePrefixLoc", String());
    eDXCCAbfrage = versteckt(u"eDXCCAbfrage", String());
    eMenue = versteckt(u"eMenue", String());
    eLDOK = versteckt(u"eLDOK", String());
    eLLDK = versteckt(u"eLLDK", String());
    // Room for the rows that are shown: 52 + 125 + 20 + 10 = 207 units with the two action boxes,
    // 52 + 75 + 10 = 137 without them, then scaled.
    PanelEinstellungen->SetHeight(Wert2ScreenX((alt ? z1 + 5 * dz + 20 : z1 + 3 * dz) + 10, eFontFaktorHeight));

    panelSchalterkv7 = Feld(this, ScrollBox1, u"panelSchalterkv7", alTop, Wert2ScreenX(38, eFontFaktorHeight));
    // Controls aligned to the top stack in the order of their Top values. 0, 1000, 2000, 3000 and
    // 4000 merely fix that order and the alignment replaces them; a new panel in between needs a
    // value between its neighbours.
    panelSchalterkv7->SetTop(1000);
    panelSchalterkv7->SetAlignWithMargins(true);
    panelSchalterkv7->Margins().SetTop(Wert2ScreenX(30, eFontFaktorHeight));
    panelSchalterkv7->Margins().SetRight(Wert2ScreenX(30, eFontFaktorWidth));
    // The start button and lSchalterkv7 both fill the bar and take turns: the start handler shows
    // the label with the stop button and hides the start button, StartleisteZurueck swaps them
    // back.
    btnAktualisierenStartKv7 = Neu<TqkBitBtn>(this, panelSchalterkv7, u"btnAktualisierenStartKv7");
    btnAktualisierenStartKv7->SetAlign(alClient);
    btnAktualisierenStartKv7->SetCaption(Uebersetze(u"Abgleich jetzt durchführen"));
    btnAktualisierenStartKv7->OnClick = [this](TObject* s) { btnAktualisierenStartKv3Click(s); };
    btnAktualisierenStopkv7 = Neu<TqkBitBtn>(this, panelSchalterkv7, u"btnAktualisierenStopkv7");
    btnAktualisierenStopkv7->SetAlign(alRight);
    btnAktualisierenStopkv7->SetWidth(Wert2ScreenX(93, eFontFaktorWidth));
    btnAktualisierenStopkv7->SetCaption(Uebersetze(u"Abbrechen"));
    btnAktualisierenStopkv7->SetVisible(false);
    // Start button, stop button and step text share one handler, which tells a stop from a start
    // by its sender. Another control wired to it counts as a start.
    btnAktualisierenStopkv7->OnClick = [this](TObject* s) { btnAktualisierenStartKv3Click(s); };
    lSchalterkv7 = Beschriftung(this, panelSchalterkv7, String(), 0, 10, 300);
    lSchalterkv7->SetAlign(alClient);
    lSchalterkv7->SetLayout(tlCenter);
    lSchalterkv7->SetVisible(false);
    lSchalterkv7->OnClick = [this](TObject* s) { btnAktualisierenStartKv3Click(s); };

    PanelFortschritt = Feld(this, ScrollBox1, u"PanelFortschritt", alTop, Wert2ScreenX(41, eFontFaktorHeight));
    PanelFortschritt->SetTop(2000);
    PanelFortschritt->SetAlignWithMargins(true);
    PanelFortschritt->Margins().SetRight(Wert2ScreenX(30, eFontFaktorWidth));
    eFortschrittlabel = Beschriftung(this, PanelFortschritt, String(), 0, 0, 400);
    eFortschrittlabel->SetAlign(alClient);
    eFortschrittlabel->Font().SetSize(Font().Size() + 2);
    eFortschrittlabel->SetVisible(false);
    eFortschritt = Neu<TProgressBar>(this, PanelFortschritt, u"eFortschritt");
    eFortschritt->SetAlign(alBottom);
    eFortschritt->SetHeight(12);
    eFortschritt->SetVisible(false);

    panelStatTrenner = Feld(this, ScrollBox1, u"panelStatTrenner", alTop, 30);
    panelStatTrenner->SetTop(3000);
    panelStatTrenner->SetAlignWithMargins(true);
    panelStatTrenner->Margins().SetTop(Wert2ScreenX(10, eFontFaktorHeight));
    lStatTrenner = Beschriftung(this, panelStatTrenner, Uebersetze(u"Statistik (Neuaufbau nach Datenabgleich):"), 10, 6, 460);
    lStatTrenner->Font().SetStyle({fsBold});
    panelStat = Feld(this, ScrollBox1, u"panelStat", alTop, Wert2ScreenX(160, eFontFaktorHeight));
    panelStat->SetTop(4000);
    panelStat->SetAlignWithMargins(true);
    panelStat->Margins().SetTop(Wert2ScreenX(30, eFontFaktorHeight));
    panelStat->Margins().SetRight(Wert2ScreenX(30, eFontFaktorWidth));
    panelStat->SetColor(LayoutObjekt().ColorSwitch_gc(TColor(0xF4F4F4), u"Panel", u"Hintergrund"));
    GridPanel1 = Neu<TGridPanel>(this, panelStat, u"GridPanel1");
    GridPanel1->SetAlign(alClient);
    GridPanel1->SetBevelOuter(bvNone);
    // Cleared first so that exactly the cells added here exist: four columns of 25 and five rows
    // of 20, 100 in each direction.
    GridPanel1->ColumnCollection().Clear();
    GridPanel1->RowCollection().Clear();
    for (Integer i = 0; i < 4; ++i) GridPanel1->ColumnCollection().Add()->SetValue(25);
    for (Integer i = 0; i < 5; ++i) GridPanel1->RowCollection().Add()->SetValue(20);
    // Column 1 and 3 the names, 2 and 4 the counts.
    const String namen[9] = {Uebersetze(u"DXCC (aktuell)"), u"DOK",          Uebersetze(u"CQ"),
                             Uebersetze(u"IOTA"),           Uebersetze(u"Kontinente"), Uebersetze(u"Locator"),
                             Uebersetze(u"WAE"),            Uebersetze(u"US-Staaten"), Uebersetze(u"US-Counties")};
    for (Integer i = 0; i < 9; ++i) {
        // The first five names go to column 0, the other four to column 2, with the count one
        // column to the right. Index 6 (WAE) lands in column 2, row 6 - 5 = 1, its count in column
        // 3. The index is also the position in Zaehler, so OnStatistikFortschritt must list its
        // values in the order of namen.
        const Integer spalte = i < 5 ? 0 : 2, zeile = i < 5 ? i : i - 5;
        TLabel* n = Beschriftung(this, GridPanel1, namen[i], 0, 0, 100);
        GridPanel1->ControlCollection().AddControl(n, spalte, zeile);
        // Kept because DatenInForm replaces this caption with the one from the record.
        if (i == 1) lStatDOK = n;
        Zaehler[size_t(i)] = Beschriftung(this, GridPanel1, u"0", 0, 0, 60);
        Zaehler[size_t(i)]->Font().SetStyle({fsBold});
        GridPanel1->ControlCollection().AddControl(Zaehler[size_t(i)], spalte + 1, zeile);
    }

    // Right area: the square graphic with its legend.
    panelrechtskv7 = Feld(this, pformaktualisieren, u"panelrechtskv7", alClient, 0);
    panelanzeige_ = Feld(this, panelrechtskv7, u"panelanzeige_", alClient, 0);
    panelanzeige_->SetAlignWithMargins(true);
    panelanzeige_->Margins().SetLeft(Wert2ScreenX(50, eFontFaktorWidth));
    panelanzeige_->Margins().SetTop(Wert2ScreenX(30, eFontFaktorHeight));
    panelanzeige_->Margins().SetRight(Wert2ScreenX(30, eFontFaktorWidth));
    panelanzeige_->Margins().SetBottom(Wert2ScreenX(50, eFontFaktorHeight));
    panelanzeige_->SetColor(clWhite);
    panelanzeige_->SetDoubleBuffered(true);
    panelLegende = Feld(this, panelanzeige_, u"panelLegende", alBottom, Wert2ScreenX(33, eFontFaktorHeight));
    panelLegende->SetColor(TColor(0xE8E8E8));
    // These are the colours the progress handler paints with: navy while the picture is built up,
    // red for a changed QSO, the two greens for the first and second pass. A colour changed there
    // has to change here too, and farben and texte must stay in the same order.
    const TColor farben[4] = {clNavy, clRed, kGruen1, kGruen2};
    const String texte[4] = {Uebersetze(u"QSO"), Uebersetze(u"QSO geändert"), Uebersetze(u"Abgleich 1.Durchgang"),
                             Uebersetze(u"Abgleich 2.Durchgang")};
    for (Integer i = 0; i < 4; ++i) {
        auto* f = Neu<TPanel>(this, panelLegende, u"panelLegendeFarbe" + IntToStr(i + 1));
        f->SetBevelOuter(bvNone);
        // Otherwise a themed panel may show its parent's background instead of the legend colour.
        f->SetParentBackground(false);
        f->SetColor(farben[i]);
        Legendefarben[size_t(i)] = f;
        Legendetexte[size_t(i)] = Beschriftung(this, panelLegende, String(), 0, 0, 10);
        // The width has to follow the text, since panelLegendeResize adds up these widths to
        // centre the row.
        Legendetexte[size_t(i)]->SetAutoSize(true);
        Legendetexte[size_t(i)]->SetCaption(texte[i]);
        Legendetexte[size_t(i)]->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(panelLegende));
    }
    panelLegende->OnResize = [this](TObject*) { panelLegendeResize(); };
    ScrollBox2 = Neu<TScrollBox>(this, panelanzeige_, u"ScrollBox2");
    ScrollBox2->SetAlign(alClient);
    ScrollBox2->SetAutoScroll(true);
    ScrollBox2->SetBorderStyle(bsNone);
    imganzeige_ = Neu<TImage>(this, ScrollBox2, u"imganzeige_");
    imganzeige_->SetAlign(alClient);
    // An invisible 1 x 1 target for ScrollInView. The progress handler moves it to tell the scroll
    // box where to go, as the picture itself is one large control.
    panelMarker = Neu<TPanel>(this, ScrollBox2, u"panelMarker");
    panelMarker->SetBounds(0, 0, 1, 1);
    panelMarker->SetBevelOuter(bvNone);
    panelMarker->SetVisible(false);

    // Starting state: a plain start reconciles and then rebuilds the statistics.
    eAktualisierenAbgleich->SetChecked(true);
    eAktualisierenStatistik->SetChecked(true);
    // Made after the controls because it is handed the finished form. With the switch off the
    // pointer stays empty, which the methods using it test for.
    if (KV7Fkt(eKV7FktRechts)) AbgleichControlRechtsCtrl = std::make_unique<TAbgleichControlRechtsCtrl>(this);
    forminitok = true;
}

// The panel controller goes first, while the form it was given and the form's controls still
// exist.
TAktualisierenForm::~TAktualisierenForm() {
    AbgleichControlRechtsCtrl.reset();
    // The main panel comes home from the main window, so that the window's controls go with it.
    if (pformaktualisieren && pformaktualisieren->Parent() != this) pformaktualisieren->SetParent(this);
}

// Takes unscaled coordinates and gives back the box, owned by the form. Box and label are two
// controls; whoever hides or renames an option must handle both.
TCheckBox* TAktualisierenForm::Option(const char16_t* name, const String& caption, Integer links, Integer oben) {
    auto* b = Neu<TCheckBox>(this, PanelEinstellungen, name);
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    b->SetBounds(Wert2ScreenX(links, eFontFaktorWidth), Wert2ScreenX(oben, eFontFaktorHeight),
                 Wert2ScreenX(neu ? 18 : 15, eFontFaktorWidth), Wert2ScreenX(15, eFontFaktorHeight));
    // The caption stands on a label of its own beside the box; a click on it toggles the box.
    auto* l = Neu<TLabel>(this, PanelEinstellungen, u"l" + String(name));
    l->SetTransparent(true);
    // This link does more than move the focus: SetzeCaption and the hiding loop in the constructor
    // find the label of a box by it.
    l->SetFocusControl(b);
    l->SetCaption(caption);
    l->SetAutoSize(true);
    l->SetLeft(b->Left() + b->Width() + Wert2ScreenX(10, eFontFaktorWidth));
    l->SetTop(std::max<Integer>(0, b->Top() - Wert2ScreenX(2, eFontFaktorHeight)));
    l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(Color(), 0));
    // The label stays clickable when its box is disabled, so without the test a click on the text
    // would change a locked option.
    l->OnClick = [b](TObject*) {
        if (b->Enabled()) b->SetChecked(!b->Checked());
    };
    return b;
}

// Looks up the label through its focus control and writes the text there. The box's own caption is
// emptied so that the text does not show twice; a box without such a label would end up with no
// text at all.
void TAktualisierenForm::SetzeCaption(TCheckBox* box, const String& caption) {
    for (Integer i = 0; i < PanelEinstellungen->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(PanelEinstellungen->Controls(i)); l && l->FocusControl() == box)
            l->SetCaption(caption);
    box->SetCaption(String());
}

// --- options ----------------------------------------------------------------------------------

void TAktualisierenForm::DatenInForm(const TDatenabgleichRec& R) {
    // Record to boxes; DatenAusForm is the way back with the same pairs. A new option needs a line
    // in both, or its value is lost between loading and storing.
    eName->SetChecked(R.eName_checked);
    eQTH->SetChecked(R.eqth_checked);
    eLocator->SetChecked(R.elocator_checked);
    eDOK->SetChecked(R.edok_checked);
    eDXCC->SetChecked(R.edxcc_checked);
    eWAZ->SetChecked(R.ewaz_checked);
    eITU->SetChecked(R.eitu_checked);
    eWAE->SetChecked(R.ewae_checked);
    ePrefixLoc->SetChecked(R.ePrefixLoc_checked);
    eDXCCAbfrage->SetChecked(R.edxccabfrage_checked);
    eMenue->SetChecked(R.emenue_checked);
    eLDOK->SetChecked(R.eldok_checked);
    eLLDK->SetChecked(R.elldk_checked);
    eLDK->SetChecked(R.eldk_checked);
    eQSLvia->SetChecked(R.eqslvia_checked);
    eEndzeit->SetChecked(R.eEndzeit_checked);
    // Both conditions count: when the record allows DXCC but the reconciliation switch is off, the
    // box stays locked like the other options.
    eDXCC->SetEnabled(R.edxcc_enabled && eAktualisierenAbgleich->Checked());
    // These two stay hidden whatever the record says; only their checked state travels.
    eLDOK->SetVisible(false);
    eLLDK->SetVisible(false);
    // The captions for LDK and DOK come from the record and replace the fixed texts of the
    // constructor. The DOK row of the statistics takes the same text, so that option and counter
    // carry one name.
    SetzeCaption(eLDK, R.eLDK_caption);
    SetzeCaption(eDOK, R.eDOK_caption);
    if (lStatDOK) lStatDOK->SetCaption(R.eDOK_caption);
}

// Writes the states of the boxes back into the caller's record. The captions are not touched: they
// go one way, from the record to the window.
void TAktualisierenForm::DatenAusForm(TDatenabgleichRec& R) {
    R.eName_checked = eName->Checked();
    R.eqth_checked = eQTH->Checked();
    R.elocator_checked = eLocator->Checked();
    R.edok_checked = eDOK->Checked();
    R.edxcc_checked = eDXCC->Checked();
    R.ewaz_checked = eWAZ->Checked();
    R.eitu_checked = eITU->Checked();
    R.ewae_checked = eWAE->Checked();
    R.ePrefixLoc_checked = ePrefixLoc->Checked();
    R.edxccabfrage_checked = eDXCCAbfrage->Checked();
    R.emenue_checked = eMenue->Checked();
    R.eldok_checked = eLDOK->Checked();
    R.elldk_checked = eLLDK->Checked();
    R.eldk_checked = eLDK->Checked();
    R.eqslvia_checked = eQSLvia->Checked();
    R.eEndzeit_checked = eEndzeit->Checked();
    R.edxcc_enabled = eDXCC->Enabled();
}

// Frees or locks the option boxes together, since they mean something only for a reconciliation.
// The null tests allow a call while the constructor has not made every box yet.
void TAktualisierenForm::eAktualisierenAbgleichClick() {
    const bool an = eAktualisierenAbgleich->Checked();
    for (TCheckBox* b : {eName, eQTH, eITU, eWAZ, eLocator, eDXCC, eDOK, eLDK, eWAE, eQSLvia, eEndzeit, ePrefixLoc,
                         eDXCCAbfrage, eMenue, eLDOK, eLLDK})
        if (b) b->SetEnabled(an);
    // Counterpart of erueckClick: reconciling and undoing exclude each other. Both handlers act
    // only when their own box is switched on, so they cannot keep switching each other back and
    // forth.
    if (an && erueck) erueck->SetChecked(false);
}

void TAktualisierenForm::erueckClick() {
    if (erueck->Checked()) eAktualisierenAbgleich->SetChecked(false);
}

// Back to a state in which the next start reconciles. eAktualisierenStatistik may still be off
// after a renumbering; it needs no reset here because the start handler turns it on before
// reconciling.
void TAktualisierenForm::SchalterZurueck() {
    eNummerierung->SetChecked(false);
    erueck->SetChecked(false);
    eAktualisierenAbgleich->SetChecked(true);
}

// Sets the switches as a user would and then goes through the ordinary start handler, with its
// question and its guards. The test for a running sequence must come before the switches are
// touched: that sequence reads eNummerierung again after the statistics, so a link clicked during
// a reconciliation would otherwise append a renumbering to it.
void TAktualisierenForm::LinkNeuNummerierung() {
    if (imLauf_) return;
    eAktualisierenAbgleich->SetChecked(false);
    eNummerierung->SetChecked(true);
    erueck->SetChecked(false);
    // Comes back after the steps have ended or the user has called them off, so resetting the
    // switches afterwards does not disturb the run.
    btnAktualisierenStartKv3Click(btnAktualisierenStartKv7);
    // The switches are hidden with the current layout: the next start reconciles again.
    if (KV7Fkt(eKV7FktNurNeuLayout)) SchalterZurueck();
}

// Same pattern as LinkNeuNummerierung. eNummerierung has to be cleared, because the start handler
// asks the renumbering question before it looks at the undo switch.
void TAktualisierenForm::LinkRueckgaengig() {
    if (imLauf_) return;
    eAktualisierenAbgleich->SetChecked(false);
    eNummerierung->SetChecked(false);
    erueck->SetChecked(true);
    btnAktualisierenStartKv3Click(btnAktualisierenStartKv7);
    if (KV7Fkt(eKV7FktNurNeuLayout)) SchalterZurueck();
}

// --- the start handler ------------------------------------------------------------------------

void TAktualisierenForm::Pumpe() { Application->ProcessMessages(); }

// The start button appears before the text and the stop button go, and each change is pumped so
// that it gets painted. Pumping also delivers waiting clicks, and a stop calls this from inside
// the running step: the start button is then visible again, but imLauf_ still turns starts away.
void TAktualisierenForm::StartleisteZurueck() {
    btnAktualisierenStartKv7->SetVisible(true);
    Pumpe();
    lSchalterkv7->SetVisible(false);
    Pumpe();
    btnAktualisierenStopkv7->SetVisible(false);
    Pumpe();
}

// Runs either the undo alone or the sequence reconciliation, statistics, renumbering, as the
// switches say. The stop wish is tested before each step of the sequence, because the steps pump
// messages and the wish may have come in meanwhile. The handler can be entered again while it
// waits for a step, so the order of stop branch, guard and flag at the top matters.
void TAktualisierenForm::btnAktualisierenStartKv3Click(TObject* sender) {
    if (!Ctrl) return;
    // A stop is heard first: it reaches the running step through the message loop.
    if (sender == btnAktualisierenStopkv7) {
        // Both flags are set: the progress handlers pass on the controller's one, and the sequence
        // tests both. This nested call returns without touching imLauf_; the outer call still
        // holds it and does the remaining clean-up.
        ProgrammFkt().GlobAbbruchangefordert = true;
        Ctrl->Abgleichabbruchangefordert = true;
        StartleisteZurueck();
        return;
    }
    // While a step or a sequence runs, every further start does nothing (also the step text and
    // the panel's links; an undo leaves the start button enabled).
    if (imLauf_ || Ctrl->InAbgleich) return;
    // Must stand after the stop branch and the guard. A nested click that got as far as making
    // this object would clear the outer run's flag on its way out.
    TLauf lauf(imLauf_);
    Ctrl->Abgleichabbruchangefordert = false;
    // The question ends in "Abbrechen?", so yes means do not renumber. It is asked before anything
    // on the start bar changes, and the early return needs no clean-up beyond what TLauf does.
    if (eNummerierung->Checked() &&
        Messages().qkJaNeinFrage(Uebersetze(u"Neunummerierung"), Uebersetze(u"Sicherheitsabfrage"),
                                 Uebersetze(u"Achtung! Bitte führen Sie vor einer Neunummerierung der QSOs eine "
                                            u"Datensicherung Ihres Zuvuzeves durch. Abbrechen?"),
                                 true))
        return;
    auto fertigHinweis = [] {
        Messages().qkHinweis(Uebersetze(u"Datenabgleich"), Uebersetze(u"Datenabgleich"),
                             Uebersetze(u"Die Datenabgleichfunktion ist beendet."), false);
    };
    // A lambda rather than a stored value: the flags change while a step pumps messages, so each
    // test has to read them anew.
    auto abbruch = [this] { return Ctrl->Abgleichabbruchangefordert || ProgrammFkt().GlobAbbruchangefordert; };
    // The undo runs on its own and returns before the sequence. Its statistics rebuild does not
    // ask eAktualisierenStatistik; a stop wish alone leaves it out.
    if (erueck->Checked()) {
        lSchalterkv7->SetCaption(Uebersetze(u"Abgleich wird zurückgenommen"));
        Ctrl->rueckgaengig();
        lSchalterkv7->SetCaption(Uebersetze(u"Rücknahme beendet"));
        if (!abbruch()) Ctrl->Statistik();
        eFortschrittlabel->SetVisible(false);
        eFortschritt->SetVisible(false);
        fertigHinweis();
        return;
    }
    // A stop left over from an earlier run would make the first test below skip the steps.
    ProgrammFkt().GlobAbbruchangefordert = false;
    // The stop button and the step text come before the start button goes, so the bar is not empty
    // in between. The close button stays locked until the sequence is over.
    btnAktualisierenStopkv7->SetVisible(true);
    lSchalterkv7->SetCaption(Uebersetze(u"Abgleich wird durchgeführt"));
    lSchalterkv7->SetVisible(true);
    Pumpe();
    btnAktualisierenStartKv7->SetVisible(false);
    Pumpe();
    btnAktualisierenEndekv4->SetEnabled(false);
    // A renumbering alone rebuilds no statistics. If the reconciliation is ticked as well, its
    // branch turns the switch on again, and the run becomes reconciliation, statistics,
    // renumbering.
    if (eNummerierung->Checked()) eAktualisierenStatistik->SetChecked(false);
    Integer anz = 0;
    bool schritt = false, fehler = false, fehlt = false;
    if (eAktualisierenAbgleich->Checked() && !abbruch()) {
        eAktualisierenStatistik->SetChecked(true);
        panelanzeige_->SetVisible(true);
        initanzeige(true);
        // Abgleich answers false both for a failed engine and for one that is not there. Asking
        // for the registration first tells the two apart, and the error box below is left out in
        // the second case.
        fehlt = !DatenabgleichRolle().Registriert();
        fehler = !Ctrl->Abgleich();
        // Taken over right after the run; the closing message depends on this number.
        anz = Ctrl->AnzAend;
    }
    // A failed reconciliation also blocks the two steps that follow it, not just its success
    // message.
    if (!fehler && eAktualisierenStatistik->Checked() && !abbruch()) {
        Ctrl->Statistik();
        eFortschrittlabel->SetCaption(String());
        eFortschrittlabel->SetVisible(false);
        eFortschritt->SetVisible(false);
        schritt = true;
    }
    if (!fehler && eNummerierung->Checked() && !abbruch()) {
        lSchalterkv7->SetCaption(Uebersetze(u"Nummerierung wird durchgeführt"));
        Ctrl->NeuNummerierung();
        lSchalterkv7->SetCaption(Uebersetze(u"Nummerierung beendet"));
        schritt = true;
    }
    // Stands before the failure return, so the bar, the close button and the progress controls are
    // reset for a failed run as well.
    StartleisteZurueck();
    btnAktualisierenEndekv4->SetEnabled(true);
    eFortschrittlabel->SetVisible(false);
    eFortschritt->SetVisible(false);
    if (fehler) {
        // A failed run is no finished one: no done box, no rebuild.
        if (!fehlt) Messages().qkFehler(Uebersetze(u"Der Datenabgleich konnte nicht durchgeführt werden."));
        return;
    }
    // schritt is set once the statistics or the renumbering was started. A renumbering alone gets
    // the general done box; a full reconciliation reports no changes for anz = 0 and names the
    // protocol file for anz = 12. If it was stopped before the statistics, 12 changes bring the
    // hint to rebuild them, and 0 changes bring no box.
    if (schritt) {
        if (!eAktualisierenAbgleich->Checked()) {
            fertigHinweis();
        } else if (anz <= 0) {
            Messages().qkFertig(Uebersetze(u"Datenabgleich beendet:"),
                                Uebersetze(u"Programm-Datenbestand aktualisiert.") + u"\n" +
                                    Uebersetze(u"Durch den Datenabgleich wurden keine Änderungen im QSO-Datenbestand "
                                               u"durchgeführt."));
        } else {
            Messages().qkFertig(
                Uebersetze(u"Datenabgleich beendet:"),
                Uebersetze(u"Programm-Datenbestand aktualisiert.") + u"\n" +
                    Uebersetze(u"Ein Protokoll der Änderungen in den QSO befindet sich im Korvane-Verzeichnis in der "
                               u"Datei ABGLEICHPROTOKOLL.TXT.") +
                    u"\n" + AbgleichProtokollDatei() + u"\n" +
                    Uebersetze(u"Über die Funktion \"Datenabgleich\" können diese Änderungen bei Bedarf rückgängig "
                               u"gemacht werden."));
        }
    } else if (anz > 0) {
        // Stopped after QSOs were changed: the counters are not rebuilt, so say how.
        Messages().qkHinweis(Uebersetze(u"Datenabgleich"), Uebersetze(u"Datenabgleich"),
                             Uebersetze(u"Bauen Sie über den Menüpunkt \"Statistik\" die Statistik neu auf."), false);
    }
}

// An undo leaves this button enabled, so a click during a step has to become a stop request. If
// the content sits in the main window, that window is asked to hide it; the message is posted, so
// this click handler can finish first. Otherwise the form itself is closed.
void TAktualisierenForm::btnAktualisierenEndekv3Click() {
    if (Ctrl && Ctrl->InAbgleich) {
        Ctrl->Abgleichabbruchangefordert = true;
        return;
    }
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pformaktualisieren))
        oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}

// HelpContext answers false when the help could not be shown; the user then gets the
// missing-module notice instead of a click without effect.
void TAktualisierenForm::btnAktualisierenHilfekv3Click() {
    if (!Application->HelpContext(kAbgleichHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
}

// Handles Escape and leaves other keys to the focused control. Key is set to 0 so that the Escape
// is used up here. During a reconciliation it asks for a stop without a question; otherwise the
// user confirms first, and then it closes the same way as the close button.
void TAktualisierenForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    Key = 0;
    if (Ctrl && Ctrl->InAbgleich) {
        Ctrl->Abgleichabbruchangefordert = true;
        return;
    }
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Datenaktualisierung verlassen?"), true))
        return;
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pformaktualisieren))
        oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}

// --- progress ---------------------------------------------------------------------------------

void TAktualisierenForm::OnFortschritt(enumAbgleichFortschritt mode, Byte durchgang, Integer aktuell, Integer gesamt,
                                       bool geaendert, double gefuellt, bool& abbruchangefordert) {
    // The engine learns of the stop through this reference. It is set to true but not reset to
    // false here, so a wish already noted by the caller survives.
    if (Ctrl && Ctrl->Abgleichabbruchangefordert) abbruchangefordert = true;
    // Throttle for the costly parts, the message pump and the bar. 0 counts as a multiple of 100,
    // so a first call with 0 is shown at once.
    const bool hundert = aktuell % 100 == 0;
    auto imBlick = [this] {
        // Decides whether the row being painted has come too far down. With 500 visible pixels the
        // limit is 400: a picture at Top -300 with the row at 650 gives 350 and stays, with the
        // row at 720 it gives 420 and is scrolled. A picture that fits into the box is left alone.
        const Integer sichtbar = ScrollBox2->ClientHeight();
        if (imganzeige_->Height() <= sichtbar) return;
        const Integer zeile = imganzeige_->Top() + adefraggrafik.fortschritt_ay;
        if (zeile < sichtbar * 4 / 5) return;
        panelMarker->SetTop(adefraggrafik.fortschritt_ay + ScrollBox2->Height() * 4 / 5);
        ScrollBox2->ScrollInView(panelMarker);
    };
    auto neuZeichnen = [&] {
        // Repaints at every hundredth QSO and for each one near the start and the end, where
        // single squares should be seen to appear. With 5000 in all, 50, 1200 and 4950 repaint and
        // 1250 does not. A total of 1000 is left out of the end rule.
        if (hundert || aktuell < 100 || (aktuell > gesamt - 100 && gesamt != 1000)) adefraggrafik.Update();
    };
    switch (mode) {
    case eAbgleichFInit:
        lSchalterkv7->SetCaption(Uebersetze(eNummerierung->Checked() ? u"Nummerierung wird durchgeführt"
                                            : erueck->Checked()     ? u"Rücknahme wird durchgeführt"
                                                                    : u"Abgleich wird durchgeführt"));
        ScrollBox2->ScrollInView(imganzeige_);
        eFortschrittlabel->SetCaption(Uebersetze(u"Datenabgleich") + u" (" + IntToStr(durchgang) + u")");
        eFortschrittlabel->SetVisible(true);
        Pumpe();
        eFortschritt->SetVisible(true);
        eFortschritt->SetMax(gesamt);
        eFortschritt->SetPosition(0);
        // Painting starts again at the first square, so the pass that follows covers the colours
        // left by the one before.
        adefraggrafik.ResetPosition();
        break;
    case eAbgleichFProgress1:
    case eAbgleichFProgress2: {
        if (hundert) {
            eFortschritt->SetPosition(aktuell);
            eFortschrittlabel->SetCaption(Uebersetze(u"Datenabgleich") + u" (" + IntToStr(durchgang) + u"): " +
                                          Trim(Tausend(aktuell, 0)));
            imBlick();
            Pumpe();
        }
        // Light grey marks eAbgleichFProgress1. In eAbgleichFProgress2 a change wins over the
        // pass: a changed QSO turns red, shaded by gefuellt, an unchanged one takes kGruen1 in
        // pass 1 and kGruen2 otherwise.
        TColor farbe = kHellgrau;
        if (mode == eAbgleichFProgress2)
            farbe = geaendert ? Grafik().GetColorProzent_gc(clRed, float(gefuellt)) : durchgang == 1 ? kGruen1 : kGruen2;
        // Called for each QSO, outside the throttle. Skipping one would shift the following
        // squares against their QSOs.
        adefraggrafik.nextQuader(farbe);
        neuZeichnen();
        break;
    }
    case eAbgleichFEnd:
        lSchalterkv7->SetCaption(Uebersetze(u"Abgleich beendet"));
        eFortschrittlabel->SetCaption(String());
        eFortschrittlabel->SetVisible(false);
        eFortschritt->SetVisible(false);
        break;
    case eAbgleichFRueckInit:
        lSchalterkv7->SetCaption(Uebersetze(u"Rücknahme wird durchgeführt"));
        eFortschrittlabel->SetCaption(Uebersetze(u"Rücknahme"));
        eFortschrittlabel->SetVisible(true);
        Pumpe();
        eFortschritt->SetVisible(true);
        eFortschritt->SetMax(gesamt);
        eFortschritt->SetPosition(0);
        break;
    case eAbgleichFRueckProgress:
        // The undo reports in steps of ten instead of a hundred and shows bar and text again with
        // each report.
        if (aktuell % 10 == 0) {
            eFortschritt->SetPosition(aktuell % 1000);
            eFortschrittlabel->SetCaption(Uebersetze(u"Rücknahme der Änderung") + u": " + Trim(Tausend(aktuell, 0)) +
                                          u"/" + Trim(Tausend(gesamt, 0)));
            eFortschritt->SetVisible(true);
            eFortschrittlabel->SetVisible(true);
            Pumpe();
        }
        break;
    case eAbgleichFRueckEnd:
        // The last report need not have been a multiple of ten, so the bar is filled explicitly.
        // The start handler hides it afterwards.
        eFortschritt->SetPosition(eFortschritt->Max());
        break;
    case eAbgleichFNummInit:
        lSchalterkv7->SetCaption(Uebersetze(u"Nummerierung wird durchgeführt"));
        eFortschrittlabel->SetCaption(Uebersetze(u"Nummerierung"));
        eFortschrittlabel->SetVisible(true);
        eFortschritt->SetVisible(true);
        eFortschritt->SetPosition(0);
        eFortschritt->SetMax(gesamt);
        break;
    case eAbgleichFNummProgress1:
    case eAbgleichFNummProgress2:
        // The renumbering moves the bar but paints no squares, so the picture of the last
        // reconciliation stays.
        if (hundert) {
            eFortschritt->SetPosition(aktuell);
            Pumpe();
        }
        break;
    case eAbgleichFNummEnd:
        eFortschritt->SetVisible(false);
        eFortschrittlabel->SetVisible(false);
        break;
    case eAbgleichFAufbauInit:
        adefraggrafik.ResetPosition();
        break;
    case eAbgleichFAufbauProgress:
        // A value of exactly 100 gets plain navy. Lower ones are shaded, with the percentage
        // raised by half: 40 is passed on as 60.
        adefraggrafik.nextQuader(gefuellt == 100 ? clNavy : Grafik().GetColorProzent_gc(clNavy, float(gefuellt * 1.5)));
        if (hundert) {
            Pumpe();
            adefraggrafik.Update();
        }
        break;
    case eAbgleichFAufbauEnd:
        break;
    }
}

void TAktualisierenForm::OnFortschrittInitStatistik(enumDatenListeFormFortschritt mode, Integer aktuell,
                                                    Integer gesamt, bool& abbruchangefordert) {
    // Same hand-over of the stop wish as in OnFortschritt, here for the statistics.
    if (Ctrl && Ctrl->Abgleichabbruchangefordert) abbruchangefordert = true;
    switch (mode) {
    case eDatenListeFormFInit:
        eFortschritt->SetVisible(true);
        eFortschritt->SetMax(gesamt);
        eFortschritt->SetPosition(aktuell);
        eFortschrittlabel->SetCaption(String());
        eFortschrittlabel->SetVisible(true);
        break;
    case eDatenListeFormFProgress:
        // Progress shows every tenth value and shares the display with the end mode, which has no
        // such filter: an end at 1237 still puts 1237 on the bar and in the text. Only progress
        // pumps messages.
        if (aktuell % 10 != 0) break;
        [[fallthrough]];
    case eDatenListeFormFEnd:
        eFortschritt->SetPosition(aktuell);
        eFortschrittlabel->SetCaption(Uebersetze(u"Aktualisiere Statistik") + u": " + Trim(Tausend(aktuell, 0)));
        if (mode == eDatenListeFormFProgress) Pumpe();
        break;
    }
}

void TAktualisierenForm::OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd,
                                                Integer WAEAdd, Integer WAZAdd, Integer IOTAADD, Integer WASAdd,
                                                Integer CountyAdd, Integer ContAdd, Integer LocAdd) {
    // Every tenth report is shown, and also the one where aktuell reaches gesamt; otherwise a
    // total of 1237 would leave the counters at the state of 1230.
    if (aktuell % 10 != 0 && aktuell != gesamt) return;
    // Ordered like the labels in the constructor, not like the parameters: WAEAdd comes third in
    // the call but belongs to index 6.
    const Integer werte[9] = {DXCCAdd, DOKAdd, WAZAdd, IOTAADD, ContAdd, LocAdd, WAEAdd, WASAdd, CountyAdd};
    for (Integer i = 0; i < 9; ++i) Zaehler[size_t(i)]->SetCaption(Tausend(werte[i], 5));
    Pumpe();
}

// --- graphic, panel and zoom ------------------------------------------------------------------

void TAktualisierenForm::initanzeige(bool start) {
    (void)start;
    // Without an active controller there is nothing to lay out; FormShow_auf_Haupttab and
    // AnpassungNachZoom may get here in that state.
    if (!Ctrl || !Ctrl->Aktiv) return;
    Spur(u"TAktualisierenForm.initanzeige in", 1);
    // Counted anew on each call, because the number of squares depends on it and the logbook may
    // have changed.
    qsoanz = Ctrl->GetQSOAnz();
    TColor linie = TColor(0xDDDDDD);
    const enumFarbschema s = Setups().AktFarbschema();
    if (s == eFarbschemaKontrastKV7) linie = LayoutObjekt().ColorSwitch_gc(linie, u"Button", u"Hintergrund");
    else if (s == eFarbschemaNachtKV7) linie = TColor(0xA6908F);  // RGB(143,144,166)
    // The alignment is brought up to date before the picture is handed on, so that the squares are
    // laid out on its current size.
    imganzeige_->SetAlign(alClient);
    ScrollBox2->Realign();
    adefraggrafik.InitAnzeige(imganzeige_, Wert2ScreenX(10, eFontFaktorWidth), 6, qsoanz, linie, clRed);
    Spur(u"TAktualisierenForm.initanzeige out", 2);
}

// Works in two rounds: add up the width of the row, then place the entries from the centred start.
// With a 15 wide colour field and four texts of 60, the row takes 4 * (15 + 6 + 60) + 3 * 20 =
// 384; in a panel of 600 it starts at 108, the next entry at 209. The last entry adds no gap,
// which would push the row off centre. A row wider than the panel starts at 0.
void TAktualisierenForm::panelLegendeResize() {
    const Integer sw = Wert2ScreenX(15, eFontFaktorWidth), rand = Wert2ScreenX(8, eFontFaktorHeight);
    const Integer h = std::max<Integer>(1, panelLegende->Height() - 2 * rand);
    Integer breite = 0;
    for (Integer i = 0; i < 4; ++i) breite += sw + 6 + Legendetexte[size_t(i)]->Width() + (i < 3 ? 20 : 0);
    Integer x = std::max<Integer>(0, (panelLegende->Width() - breite) / 2);
    for (Integer i = 0; i < 4; ++i) {
        Legendefarben[size_t(i)]->SetBounds(x, rand, sw, h);
        x += sw + 6;
        TLabel* l = Legendetexte[size_t(i)];
        l->SetLeft(x);
        l->SetTop((panelLegende->Height() - l->Height()) / 2);
        x += l->Width() + 20;
    }
}

// The form that hosts the content for scaling and the right-hand panel: the main window's if there
// is one of type TqkForm, otherwise this form. The result is therefore not null.
TqkForm* TAktualisierenForm::GetSkalForm() {
    if (oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm())) return f;
    return this;
}

// Runs when the content has been put on the main tab. The host is repainted first, then the
// picture is set up and the right-hand panel refreshed; the legend comes last, because it is
// placed from the width the panel has by then.
void TAktualisierenForm::FormShow_auf_Haupttab() {
    Spur(u"TAktualisierenForm.FormShow_auf_Haupttab in", 1);
    if (oProgrammFkt)
        if (TCustomForm* h = oProgrammFkt->GetHauptSkalForm()) h->Repaint();
    if (Ctrl) Ctrl->InitAnzeige();
    AktualisiereRechts();
    panelLegendeResize();
    Spur(u"TAktualisierenForm.FormShow_auf_Haupttab out", 2);
}

// The host form is told that its right-hand panel is in use before it is asked to refresh it.
void TAktualisierenForm::AktualisiereRechts() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    Spur(u"TaktualisierenForm.AktualisiereRechts in", 1);
    if (TqkForm* s = GetSkalForm()) {
        s->SetRechtsCtrlAktiv();
        s->AktualisiereRechtsCtrl();
    }
    Spur(u"TaktualisierenForm.AktualisiereRechts out", 2);
}

// init has to come first, as it gives the panel controller its host form; the settings are applied
// after that. The pointer is empty if the switch was off when the window was built.
void TAktualisierenForm::DoFormInitRechtsCtrl() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    Spur(u"TaktualisierenForm.DoFormInitRechtsCtrl in", 1);
    if (AbgleichControlRechtsCtrl) {
        AbgleichControlRechtsCtrl->init(GetSkalForm());
        AbgleichControlRechtsCtrl->EinstellungenRechts();
    }
    Spur(u"TaktualisierenForm.DoFormInitRechtsCtrl out", 2);
}

void TAktualisierenForm::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts)) return;
    Spur(u"TaktualisierenForm.DoFormSpeichereRechtsCtrl in", 1);
    if (AbgleichControlRechtsCtrl) AbgleichControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    Spur(u"TaktualisierenForm.DoFormSpeichereRechtsCtrl out", 2);
}

// Calls the resize handler by hand, for changes of layout that bring no resize event of their own.
// The KV2 scheme is left out here; there the buttons are placed by real resizes alone.
void TAktualisierenForm::resizePanelButtons() {
    if (Setups().AktFarbschema() == eFarbschemaKV2) return;
    if (panelschalter_->OnResize) panelschalter_->OnResize(panelschalter_);
}

// While the controller is not active, an unforced call just notes that the adaptation is due and
// returns. A call that does the work clears the note.
void TAktualisierenForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    Spur(u"TaktualisierenForm.AnpassungNachZoom in", 1);
    if (!(Ctrl && Ctrl->Aktiv) && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        Spur(u"TaktualisierenForm.AnpassungNachZoom out", 2);
        return;
    }
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    // The base class adapts first, then these sizes are set from their unscaled values instead of
    // from the current ones, so repeated zooming does not add up rounding. The numbers are those
    // of the constructor and must be changed in both places.
    panellinkskv7->SetWidth(Wert2ScreenX(500, eFontFaktorWidth));
    panelSchalterkv7->SetHeight(Wert2ScreenX(38, eFontFaktorHeight));
    btnAktualisierenStopkv7->SetWidth(Wert2ScreenX(93, eFontFaktorWidth));
    PanelFortschritt->SetHeight(Wert2ScreenX(41, eFontFaktorHeight));
    panelStat->SetHeight(Wert2ScreenX(160, eFontFaktorHeight));
    panelLegende->SetHeight(Wert2ScreenX(33, eFontFaktorHeight));
    // A changed width makes the panel lay out its aligned children again with the new sizes.
    pformaktualisieren->SetWidth(pformaktualisieren->Width() + 1);
    // The squares use a zoomed size, so the picture has to be set up again; the legend follows
    // because its texts and margins have changed too.
    initanzeige(false);
    panelLegendeResize();
    Spur(u"TaktualisierenForm.AnpassungNachZoom out", 2);
}
