/*
 * Builds a search box with frame, magnifier, hit count, check box, suggestion list and information
 * window, and starts the caller's search from it. Typing goes through OnesucheChange to RegelMgr,
 * which supplies the suggestions, and restarts timersuche; timer, Return key, mouse click and
 * reset end in DoOnBtnSuchePrim, which calls DoOnBtnSuche. InitSuche has to follow the
 * constructor, because it stores that callback and creates the list box and the timer. Layout runs
 * from OnPaneleingabeResize through OnSuchpanelResize back into InitSuche, and flags stop the
 * recursion.
 */
#include "ui/lists/such_panel.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "foundation/screen_service.h"
#include "platform/gfx/icon_fonts.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <cmath>

namespace {

// A TColor holds its bytes as 0x00BBGGRR, the reverse of the usual RGB notation: 0x00A6908F is red
// 0x8F = 143, green 0x90 = 144, blue 0xA6 = 166.
constexpr TColor kWeiss = 0x00FFFFFF;
constexpr TColor kLinieNormal = 0x00C0C0C0;  // RGB 192,192,192
constexpr TColor kLinieNacht = 0x00A6908F;   // RGB 143,144,166
constexpr TColor kLinieKontrast = 0x00551500;  // RGB 0,21,85
constexpr TColor kNachtHervor = 0x00322525;  // RGB 37,37,50

bool Nacht(enumFarbschema s) { return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7; }
bool Kontrast(enumFarbschema s) { return s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7; }

TColor SchwarzWeiss(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

// Does nothing while the program facade does not exist, so the handlers can trace without a check
// of their own.
void Trace(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

// A glyph button of the symbol font, or a plain text where the font is missing.
void GlyphKnopf(TSpeedButton* b, Char glyph, bool fett, const char16_t* ersatz) {
    b->SetFlat(true);
    if (oScreenSS && oScreenSS->fontexists(kv::gfx::kFontMDL2)) {
        b->Font().SetName(kv::gfx::kFontMDL2);
        b->Font().SetStyle(fett ? TFontStyles(fsBold) : TFontStyles(0));
        b->SetCaption(String(1, glyph));
    } else {
        b->SetCaption(ersatz);
    }
}

// A paint panel is judged by its pattern, before the general TPanel test. Null gives false, which
// is why NormalesAussehen may use Parent() after this test without checking it.
bool ParentIstPlain(TWinControl* p) {
    if (!p) return false;
    if (auto* pp = dynamic_cast<TqkPaintPanel*>(p)) return pp->Muster() == ePaintPNone;
    return dynamic_cast<TPanel*>(p) != nullptr;
}

}  // namespace

// Creates the child controls with the box as owner and wires their handlers. Sizes given here are
// provisional; InitSuche and OnPaneleingabeResize replace most of them with scaled values.
TqkSuchPanel::TqkSuchPanel(TComponent* aowner) : TqkPaintPanel(aowner) {
    SetAlign(alTop);
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetParentColor(true);
    SetShowCaption(false);
    OnResize = [this](TObject* s) { OnSuchpanelResize(s); };
    // The frame and the controls lying on it share this pair of handlers, so that the highlight
    // does not go out when the pointer moves from the frame onto a child.
    auto hover = [this](TControl* c) {
        c->OnMouseEnter = [this](TObject* s) { HervorhebenEin(s); };
        c->OnMouseLeave = [this](TObject* s) { HervorhebenAus(s); };
    };

    paneleingabe = new TqkPaintPanel(this);
    paneleingabe->SetParent(this);
    paneleingabe->SetAlignWithMargins(true);
    paneleingabe->Margins().SetBounds(0, 0, 0, 0);
    paneleingabe->SetBevelOuter(bvNone);
    paneleingabe->SetBevelInner(bvNone);
    paneleingabe->SetParentColor(true);
    paneleingabe->SetShowCaption(false);
    paneleingabe->SetTabOrder(0);
    paneleingabe->SetMuster(Muster() == ePaintPSeiten ? ePaintPSeitenAbgerundet : ePaintPAbgerundetUG);
    paneleingabe->OnResize = [this](TObject* s) { OnPaneleingabeResize(s); };
    hover(paneleingabe);

    pimgsucheug = new TqkPaintPanel(this);
    pimgsucheug->SetParent(paneleingabe);
    pimgsucheug->SetAlign(alLeft);
    pimgsucheug->SetWidth(20);
    pimgsucheug->SetMuster(paneleingabe->Muster());
    pimgsucheug->SetBevelOuter(bvNone);
    pimgsucheug->SetBevelInner(bvNone);
    pimgsucheug->SetParentColor(true);
    pimgsucheug->SetShowCaption(false);
    // The area borders on the text field with its right side here; LupeRechts swaps this setting
    // with its left counterpart when the area moves to the other end.
    pimgsucheug->SpezialRechtsUnsichtbar = true;
    hover(pimgsucheug);

    imgsuche = new TVirtualImage(this);
    imgsuche->SetParent(pimgsucheug);
    imgsuche->SetBounds(0, 6, 20, 20);
    imgsuche->SetCenter(true);
    imgsuche->SetProportional(true);
    imgsuche->SetImageCollection(ProgrammFkt().imagecollectionrechts());
    imgsuche->SetImageName(u"weitere\\lupe-links_grau");
    imgsuche->OnClick = [this](TObject* s) { OnbtnsucheClick(s); };
    // Stays disabled until OnesucheChange sees a text in the field.
    imgsuche->SetEnabled(false);
    imgsuche->SetCursor(crHandPoint);
    hover(imgsuche);

    shsuche = new TShape(this);
    shsuche->SetParent(paneleingabe);
    shsuche->SetWidth(1);
    shsuche->SetAlign(alLeft);
    // Controls aligned to the same side are ordered by their Left value, so the large number puts
    // the line to the right of the magnifier area.
    shsuche->SetLeft(1000);
    shsuche->SetAlignWithMargins(true);
    shsuche->Margins().SetBounds(0, 0, 0, 0);
    hover(shsuche);

    btnreset = new TSpeedButton(this);
    btnreset->SetParent(paneleingabe);
    btnreset->SetBounds(470, 6, 20, 20);
    GlyphKnopf(btnreset, 0xE10A, true, u"x");
    btnreset->OnClick = [this](TObject*) { Reset(); };
    btnreset->SetHint(Uebersetze(u"Suche beenden und alle Einträge anzeigen"));
    btnreset->SetShowHint(true);
    btnreset->SetVisible(false);
    hover(btnreset);

    pnur = new TPanel(this);
    pnur->SetParent(paneleingabe);
    pnur->SetStyleElements(0);
    pnur->SetBevelOuter(bvNone);
    pnur->SetBevelInner(bvNone);
    pnur->SetParentColor(false);
    pnur->SetShowCaption(false);
    pnur->SetVisible(false);
    shnur = new TShape(this);
    shnur->SetParent(pnur);
    shnur->SetAlign(alLeft);
    shnur->SetWidth(1);
    shnur->SetAlignWithMargins(true);
    shnur->Margins().SetBounds(10, 0, 0, 0);
    shnur->Pen().SetColor(QkColorSwitch(Nacht(QkFarbschema()) ? kLinieNacht : kLinieNormal, u"Edit", u"Hintergrund"));
    CheckBoxNur = new TqkCheckBox(this);
    CheckBoxNur->SetParent(pnur);
    CheckBoxNur->SetParentFont(true);
    CheckBoxNur->OnClick = [this](TObject* s) { OnCheckBoxNurClick(s); };
    CheckBoxNur->SetHint(Uebersetze(u"Nur Suche entsprechend der aktuellen Sortierung"));
    CheckBoxNur->SetShowHint(true);
    hover(CheckBoxNur);

    // Not shown: the label sizes itself to the check box's caption, and OnPaneleingabeResize reads
    // its width and height from there.
    lnur = new TLabel(this);
    lnur->SetParent(paneleingabe);
    lnur->SetVisible(false);
    lnur->SetAutoSize(true);
    lnur->SetWordWrap(false);
    lnur->SetParentFont(true);

    btninfo = new TSpeedButton(this);
    btninfo->SetParent(paneleingabe);
    btninfo->SetBounds(470, 6, 20, 20);
    GlyphKnopf(btninfo, 0xE946, false, u"i");
    btninfo->OnClick = [this](TObject* s) { OnbtninfoClick(s); };
    btninfo->SetHint(Uebersetze(u"wichtige Informationen zur Suchfunktion"));
    btninfo->SetShowHint(true);
    btninfo->SetVisible(false);
    hover(btninfo);

    // Not shown either; setTextHint measures with it how much of the hint fits into the field.
    lsuchetemp = new TLabel(this);
    lsuchetemp->SetParent(this);
    lsuchetemp->SetVisible(false);
    lsuchetemp->SetAutoSize(true);
    lsuchetemp->SetWordWrap(false);

    esuche = new TqkEdit(this);
    esuche->SetParent(paneleingabe);
    esuche->SetAlignWithMargins(true);
    esuche->SetAlign(alClient);
    esuche->SetBorderStyle(bsNone);
    esuche->SetParentFont(false);
    // Without style elements the field takes the colours set by NormalesAussehen and
    // HervorhebenEin instead of those of the active style.
    esuche->SetStyleElements(0);
    esuche->OnChange = [this](TObject* s) { OnesucheChange(s); };
    esuche->OnEnter = [this](TObject* s) { OnesucheEnter(s); };
    esuche->OnExit = [this](TObject* s) { OnesucheExit(s); };
    esuche->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { OnesucheKeyDown(s, k, sh); };
    hover(esuche);

    lsucheAnzahl = new TLabel(this);
    lsucheAnzahl->SetParent(paneleingabe);
    lsucheAnzahl->SetAutoSize(true);
    lsucheAnzahl->SetCaption(String());
    lsucheAnzahl->SetAlign(alRight);
    lsucheAnzahl->SetLayout(tlCenter);
    lsucheAnzahl->Font().SetStyle(fsBold);
    lsucheAnzahl->SetAlignWithMargins(true);
    // Inside the frame's line, and without a background of its own.
    lsucheAnzahl->Margins().SetBounds(0, 2, 0, 2);
    lsucheAnzahl->SetTransparent(true);
    lsucheAnzahl->SetHint(Uebersetze(u"Anzahl der gefundenen Einträge"));
    lsucheAnzahl->SetShowHint(true);
    hover(lsucheAnzahl);

    btnsuche = new TqkBitBtn(this);
    btnsuche->SetParent(paneleingabe);
    btnsuche->SetAlignWithMargins(true);
    btnsuche->Margins().SetBounds(0, 0, 0, 0);
    btnsuche->SetCaption(u" ");
    btnsuche->SetDoubleBuffered(true);
    btnsuche->SetParentFont(false);
    btnsuche->OnClick = [this](TObject* s) { OnbtnsucheClick(s); };
    btnsuche->SetqkKind(bkNeu);
    if (QkLayoutKv5()) btnsuche->SetqkKindKv5(bkLupe);
    // The button stays hidden, and OnPaneleingabeResize hides it again; it still serves as default
    // button and as sender for searches started from the list.
    btnsuche->SetVisible(false);
    hover(btnsuche);

    // The information window lies on the box's parent once the box has one (InitSuche); the box
    // owns it, so that none of its handlers outlives the box.
    TComponent* infoOwner = this;
    pinfo = new TPanel(infoOwner);
    pinfo->SetAutoSize(true);
    pinfo->SetVisible(false);
    pinfo->SetShowCaption(false);
    // The window sizes itself to its text, so the close button has to be moved to the upper right
    // corner after each change of size.
    pinfo->OnResize = [this](TObject*) {
        if (btninfoschliessen) btninfoschliessen->SetBounds(pinfo->Width() - btninfoschliessen->Width(), 0,
                                                            btninfoschliessen->Width(), btninfoschliessen->Height());
    };
    linfoText = new TLabel(infoOwner);
    linfoText->SetParent(pinfo);
    linfoText->SetAlign(alTop);
    linfoText->SetAutoSize(true);
    linfoText->SetWordWrap(true);
    linfoText->SetAlignWithMargins(true);
    btninfoschliessen = new TSpeedButton(infoOwner);
    btninfoschliessen->SetParent(pinfo);
    btninfoschliessen->SetBounds(0, 0, 20, 20);
    GlyphKnopf(btninfoschliessen, 0xE10A, true, u"x");
    btninfoschliessen->OnClick = [this](TObject* s) { OnbtninfoClick(s); };
    btninfoschliessen->SetHint(Uebersetze(u"Infofenster schließen"));
    btninfoschliessen->SetShowHint(true);

    // OnesucheChange uses RegelMgr without a null check, so no text may be put into the field
    // before this point.
    RegelMgr = std::make_unique<TqkSuchRegelManager>(nullptr, true);
}

TqkSuchPanel::~TqkSuchPanel() {
    // The timers and the suggestion list outlive no handler of the box.
    if (timersuche) timersuche->OnTimer = nullptr;
    // Both timers lose their handlers before the rule manager is released, so that a late tick
    // cannot start a search without it.
    if (TimerlFrueher) TimerlFrueher->OnTimer = nullptr;
    RegelMgr.reset();
}

// ------------------------------------------------------------------------------------- scaling

TqkForm* TqkSuchPanel::HoleSkalForm() const {
    // The owner is preferred, then the facade's main form, the owner's owner and last the form the
    // box lies on. The result is null if none of them is a TqkForm; X, Y and Schrift then work
    // unscaled.
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    if (auto* f = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm())) return f;
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    if (Owner())
        if (auto* f = dynamic_cast<TqkForm*>(Owner()->Owner())) return f;
    if (auto* f = dynamic_cast<TqkForm*>(GetParentForm(this))) return f;
    return nullptr;
}

Integer TqkSuchPanel::X(Integer v) const {
    TqkForm* f = HoleSkalForm();
    return f ? f->Wert2ScreenX(v, false, eFontFaktorWidth) : v;
}

// Uses the same conversion as X, but with the height factor of the form.
Integer TqkSuchPanel::Y(Integer v) const {
    TqkForm* f = HoleSkalForm();
    return f ? f->Wert2ScreenX(v, false, eFontFaktorHeight) : v;
}

// d is a factor on the base font size. Without a form the base is 9 points: 1.2 gives 10.8,
// rounded to 11, and 1.4 gives 12.6, rounded to 13.
Integer TqkSuchPanel::Schrift(double d) const {
    TqkForm* f = HoleSkalForm();
    return f ? f->RemFontX(d, nullptr) : static_cast<Integer>(std::lround(9 * d));
}

bool TqkSuchPanel::ParentIstImage32() const { return dynamic_cast<TImage32*>(Parent()) != nullptr; }

// ------------------------------------------------------------------------------------- set-up

void TqkSuchPanel::InitSuche(const String& etexthintIn, TWinControl* hauptpanelIn, Integer heightprozentIn,
                             TNotifyEvent DoOnBtnSucheIn, Integer anzfrueherIn, Integer browidIn,
                             const String& infotextIn, bool MitListeIn, IqkSuchListe* brow, bool setheight) {
    // Setting sizes below fires the resize handlers, and OnSuchpanelResize calls this method
    // again; the flag ends that inner call.
    if (ininitsuche) return;
    ininitsuche = true;
    RegelMgr->SetBrowID(browidIn);
    // The callback arrives by value, so OnSuchpanelResize can pass DoOnBtnSuche itself: a copy is
    // made first and then moved back.
    DoOnBtnSuche = std::move(DoOnBtnSucheIn);
    if (brow && brow->HatDataSet()) RegelMgr->SetQueryTable(!brow->DataSetIstTabelle());
    // At most ten links: the labels hold the caption, the links and the "more" link.
    anzfrueher = std::clamp<Integer>(anzfrueherIn, 0, 10);
    browid = browidIn;
    heightprozent = heightprozentIn;
    if (brow) brow->SetExternSuchpanel(this);
    Brow = brow;
    // Null keeps the panel of an earlier call; OnSuchpanelResize relies on this.
    if (hauptpanelIn) hauptpanel = hauptpanelIn;
    setTextHint(etexthintIn);
    TWinControl* bereich = hauptpanel ? hauptpanel : Parent();
    // heightprozent is a percentage of the area's height: 10 on an area of 600 gives 60. Without
    // an area h starts at 0 and gets its value from the minimum below.
    Integer h = bereich ? static_cast<Integer>(std::lround(heightprozent * bereich->Height() / 100.0)) : 0;
    MitListe = MitListeIn;
    infotext = infotextIn;

    paneleingabe->SetMuster(Muster() == ePaintPSeiten ? ePaintPSeitenAbgerundet : ePaintPAbgerundetUG);
    SetStyleElements(0);
    NormalesAussehen();

    const ToSetupWeitere* w = oSetups ? oSetups->getWeitere() : nullptr;
    // With storing switched off, the terms saved under "Suche" plus the id are overwritten with an
    // empty text. If the settings are missing or the id is not above 0, nothing is written.
    if (w && !w->letzteSuchbegriffe_speichern && browid > 0) SchreibeRegistryString(u"KV", u"7", u"Suche" + Strings().IntToStr(browid), String(), 0);

    // Created once and kept, although each resize comes through here again. Without an area there
    // is no list box, so the handlers check the pointer.
    if (!ListBoxSuche && bereich) {
        // Owned by the box (its handlers are the box's), placed on the window area.
        ListBoxSuche = new TListBox(this);
        ListBoxSuche->SetParent(bereich);
        ListBoxSuche->SetItemHeight(Y(13));
        ListBoxSuche->SetTabOrder(1);
        ListBoxSuche->SetVisible(false);
        ListBoxSuche->OnClick = [this](TObject* s) { OnlistboxsucheClick(s); };
        ListBoxSuche->OnDblClick = [this](TObject* s) { OnlistboxsucheDblClick(s); };
        // A list box fires OnClick for a selection by arrow key as well; this flag lets
        // OnlistboxsucheClick recognise the mouse.
        ListBoxSuche->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
            listboxsuche_clickvonmaus = true;
        };
        ListBoxSuche->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { OnListboxSucheKeyDown(s, k, sh); };
    }
    // With MitListe set, no timer exists and typing alone starts no search. Otherwise the delay is
    // 2000 ms with a list control and 100 ms without; a later call does not change it.
    if (!MitListe && !timersuche) {
        timersuche = new TTimer(this);
        timersuche->SetEnabled(false);
        timersuche->SetInterval(brow ? 2000 : 100);
        timersuche->OnTimer = [this](TObject* s) { DoOnTimersuche(s); };
    }

    // The frame gets 32 scaled units, less on a low parent. Unscaled, a parent of 30 gives a frame
    // of min(32, 28) = 28 and a top of min(4, 2) = 2. Without a parent the previous frame height
    // is used as the base.
    const Integer ph = Parent() ? Parent()->Height() : rahmenHoehe_ + 2;
    rahmenHoehe_ = std::max<Integer>(1, std::min(Y(32), ph - 2));
    if (ParentIstImage32()) rahmenHoehe_ = Height();
    rahmenOben_ = std::max<Integer>(0, std::min(Y(4), ph - rahmenHoehe_));
    h = std::max(h, rahmenHoehe_ + rahmenOben_);
    // The links to earlier searches need room below the frame: with a frame of 32 and a top of 4
    // the box becomes at least 3 * 32 + 4 = 100 high.
    if (FrueherSichtbar()) h = std::max(h, 3 * rahmenHoehe_ + rahmenOben_);
    // OnSuchpanelResize passes false here because it works out the height itself.
    if (setheight) SetHeight(h);

    // The left margin is a fifteenth of the frame's width, at most 40 before scaling: 450 gives
    // 30, 900 gives 40. The right margin is set to 0 here, so AnpassungAnzahlRand has to follow.
    esuche->Margins().SetBounds(std::min(X(paneleingabe->Width() / 15), X(40)), ParentIstImage32() ? Y(10) : Y(6), 0, Y(2));
    AnpassungAnzahlRand();
    esuche->Font().SetSize(Schrift(ParentIstImage32() ? 1.4 : 1.2));
    lsucheAnzahl->Font().SetSize(Schrift(1.2));
    btnreset->Font().SetSize(Schrift(1.0));
    if (ListBoxSuche) ListBoxSuche->Font().SetSize(esuche->Font().Size());
    btnsuche->SetBounds(btnsuche->Left(), Y(3), X(42), Y(26));
    btnsuche->Margins().SetRight(X(10));
    if (QkLayoutDienste().AnpassungEinButtonKv5) QkLayoutDienste().AnpassungEinButtonKv5(btnsuche, false, HoleSkalForm());
    btnsuche->SetCaption(String());

    if (Parent() && pinfo->Parent() != Parent()) pinfo->SetParent(Parent());
    ErstelleFrueher();
    ininitsuche = false;
}

// ------------------------------------------------------------------------------------- look

void TqkSuchPanel::NormalesAussehen() {
    const enumFarbschema s = QkFarbschema();
    TColor rahmen = QkColorSwitch(kWeiss, u"Panel", u"Hintergrund");
    // In the night schemes the frame takes the colour of a plain parent panel, so that it does not
    // stand out as a patch.
    if (Nacht(s) && ParentIstPlain(Parent())) rahmen = Parent()->Color();
    paneleingabe->SetColor(rahmen);
    paneleingabe->SpezialFuellfarbe = rahmen;
    esuche->SetColor(rahmen);
    // A hidden check-box area is left out; SetCheckboxNurCaption_ gives it the frame's colour when
    // it shows it.
    if (pnur->Visible()) pnur->SetColor(rahmen);
    if (Nacht(s)) {
        paneleingabe->SpezialRahmenfarbeNutzen = true;
        paneleingabe->SpezialRahmenBreite = 1;
        paneleingabe->SpezialRahmenfarbe = spezialrahmenfarbe ? spezialrahmenfarbe : kLinieNacht;
    } else if (Kontrast(s)) {
        paneleingabe->SpezialRahmenfarbeNutzen = true;
        paneleingabe->SpezialRahmenBreite = 1;
        paneleingabe->SpezialRahmenfarbe = spezialrahmenfarbe ? spezialrahmenfarbe : kLinieKontrast;
    } else {
        // A spezialrahmenfarbe of 0 means that none is set, and outside night and contrast schemes
        // the frame then uses no colour of its own.
        paneleingabe->SpezialRahmenfarbeNutzen = spezialrahmenfarbe != 0;
        paneleingabe->SpezialRahmenBreite = 1;
        paneleingabe->SpezialRahmenfarbe = spezialrahmenfarbe;
    }
    if (Nacht(s) || Kontrast(s)) SchriftFarben(rahmen);
    pimgsucheug->SetColor(rahmen);
    pimgsucheug->SetMuster(paneleingabe->Muster());
    pimgsucheug->SpezialRahmenfarbe = paneleingabe->SpezialRahmenfarbe;
    pimgsucheug->SpezialRahmenBreite = paneleingabe->SpezialRahmenBreite;
    pimgsucheug->SpezialRahmenfarbeNutzen = paneleingabe->SpezialRahmenfarbeNutzen;
    const bool bunt = s == eFarbschemaBuntKV5 || s == eFarbschemaBuntKV7;
    pimgsucheug->SpezialUntergrundfarbe = bunt ? 0 : Color();
    pimgsucheug->SpezialFuellfarbe = rahmen;
    const TColor linie = QkColorSwitch(Nacht(s) ? kLinieNacht : kLinieNormal, u"Edit", u"Hintergrund");
    shsuche->Pen().SetColor(linie);
    shsuche->Brush().SetColor(linie);
    // Has to come after the magnifier area got its colour, because the picture is chosen by it.
    SetzeLupenBild();
}

// Highlights the frame for mouse and focus. Night and contrast schemes also change the background
// and so the font colours; the others only get a wider line. HervorhebenAus takes this back.
void TqkSuchPanel::HervorhebenEin(TObject*) {
    const enumFarbschema s = QkFarbschema();
    if (Nacht(s)) {
        paneleingabe->SetColor(kNachtHervor);
        paneleingabe->SpezialFuellfarbe = kNachtHervor;
        esuche->SetColor(kNachtHervor);
        if (pnur->Visible()) pnur->SetColor(kNachtHervor);
        paneleingabe->SpezialRahmenBreite = 1;
    } else if (Kontrast(s)) {
        const TColor c = QkColorSwitch(Color(), u"Edit", u"Hintergrund");
        paneleingabe->SetColor(c);
        paneleingabe->SpezialFuellfarbe = c;
        esuche->SetColor(c);
        paneleingabe->SpezialRahmenBreite = 2;
    } else {
        paneleingabe->SpezialRahmenBreite = 2;
    }
    if (Nacht(s) || Kontrast(s)) SchriftFarben(paneleingabe->Color());
    const TColor linie = s == eFarbschemaKontrastKV7 ? kLinieKontrast : QkColorSwitch(clHighlight, u"All", u"clHighlight");
    paneleingabe->SpezialRahmenfarbe = linie;
    paneleingabe->SpezialRahmenfarbeNutzen = true;
    // A LupeFarbe of 0 means that none is set; the magnifier area then takes the colour of the
    // frame line.
    TColor lupe = LupeFarbe ? LupeFarbe : linie;
    pimgsucheug->SetColor(lupe);
    pimgsucheug->SpezialFuellfarbe = lupe;
    pimgsucheug->SpezialRahmenBreite = 0;
    pimgsucheug->SpezialRahmenfarbe = paneleingabe->SpezialRahmenfarbe;
    pimgsucheug->SpezialRahmenfarbeNutzen = paneleingabe->SpezialRahmenfarbeNutzen;
    // The separating line takes the frame's background colour and so disappears beside the
    // coloured magnifier area.
    shsuche->Pen().SetColor(paneleingabe->Color());
    shsuche->Brush().SetColor(paneleingabe->Color());
    SetzeLupenBild();
    InvalidateAll();
}

void TqkSuchPanel::HervorhebenAus(TObject*) {
    TCustomForm* f = GetParentForm(this);
    // While the text field has the focus, the highlight stays although the mouse has left.
    if (f && f->ActiveControl() == esuche) return;
    if (esuche->Text().empty()) {
        NormalesAussehen();
    } else {
        // The frame goes back; the magnifier area keeps its highlight while a search stands.
        const TColor lupe = pimgsucheug->Color();
        const TColor lupeFuell = pimgsucheug->SpezialFuellfarbe;
        const Integer lupeBreite = pimgsucheug->SpezialRahmenBreite;
        NormalesAussehen();
        pimgsucheug->SetColor(lupe);
        pimgsucheug->SpezialFuellfarbe = lupeFuell;
        pimgsucheug->SpezialRahmenBreite = lupeBreite;
        // NormalesAussehen chose the picture for the normal colour, so it is chosen again for the
        // restored one.
        SetzeLupenBild();
    }
    InvalidateAll();
}

void TqkSuchPanel::SchriftFarben(TColor hg) {
    // Text, count and buttons stay readable on the frame's colour.
    const TColor c = SchwarzWeiss(hg);
    esuche->Font().SetColor(c);
    lsucheAnzahl->Font().SetColor(c);
    btnreset->Font().SetColor(c);
    btninfo->Font().SetColor(c);
}

void TqkSuchPanel::SetzeLupenBild() {
    // A white answer means that white is the readable colour on this background, so the white
    // magnifier is used. The method has to run after each change of the area's colour.
    const bool weiss = SchwarzWeiss(pimgsucheug->Color()) == kWeiss;
    imgsuche->SetImageName(weiss ? u"weitere\\lupe-links_weiss" : u"weitere\\lupe-links_grau");
}

// The colour is also stored, so that NormalesAussehen can bring it back after a highlight. In the
// night schemes the ground behind the magnifier area keeps the frame's background colour.
void TqkSuchPanel::setRahmenfarbe(TColor tc) {
    spezialrahmenfarbe = tc;
    paneleingabe->SpezialRahmenfarbe = tc;
    paneleingabe->SpezialRahmenfarbeNutzen = true;
    pimgsucheug->SpezialRahmenfarbe = tc;
    pimgsucheug->SpezialRahmenfarbeNutzen = true;
    pimgsucheug->SpezialUntergrundfarbe = Nacht(QkFarbschema()) ? paneleingabe->Color() : tc;
    InvalidateAll();
}

void TqkSuchPanel::InvalidateAll() {
    Invalidate();
    paneleingabe->Invalidate();
    pimgsucheug->Invalidate();
}

// ------------------------------------------------------------------------------------- layout

bool TqkSuchPanel::FrueherSichtbar() const {
    const ToSetupWeitere* w = oSetups ? oSetups->getWeitere() : nullptr;
    // The links need a number above 0, a box that is not minimised, loaded settings and the user's
    // option; if one is missing, no height is reserved for them.
    return anzfrueher > 0 && !minimiert && w && w->letzteSuchbegriffe_anzeigen;
}

void TqkSuchPanel::OnSuchpanelResize(TObject*) {
    // Returns until InitSuche has created the list box. The flag is needed because the bounds and
    // heights set below fire the resize handlers again.
    if (!ListBoxSuche || inOnSuchpanelResize) return;
    inOnSuchpanelResize = true;
    paneleingabe->SetMuster(Muster() == ePaintPSeiten ? ePaintPSeitenAbgerundet : ePaintPAbgerundetUG);
    pimgsucheug->SetMuster(paneleingabe->Muster());
    // Moved to another resolution: the parent panel's controls and the box's font follow.
    if (Font().PixelsPerInch() != QkPixelsPerInch(this) && dynamic_cast<TPanel*>(Parent())) {
        LayoutObjekt().AnpassungPixelsPerInch(Parent(), true);
        Font().SetSize(Schrift(1.0));
    }
    // Repeats the set-up with the stored values to rescale fonts and margins; null keeps the main
    // panel, and false leaves the height to the lines below.
    InitSuche(etexthint, nullptr, heightprozent, DoOnBtnSuche, anzfrueher, browid, infotext, MitListe, Brow, false);

    TWinControl* lbParent = ListBoxSuche->Parent();
    // A percentage of 0 means the full height of the parent; otherwise it counts from the area on
    // which the list box lies.
    Integer H = heightprozent == 0 || !lbParent ? (Parent() ? Parent()->Height() : Height())
                                                 : static_cast<Integer>(std::lround(heightprozent * lbParent->Height() / 100.0));
    H = std::max(H, rahmenHoehe_ + rahmenOben_);
    if (FrueherSichtbar()) H = std::max(H, 3 * rahmenHoehe_ + rahmenOben_);
    if (minimiert) H = rahmenHoehe_ + rahmenOben_;
    // The frame is centred in the height and moves up by 10 when the links are shown: H = 100 and
    // a frame of 32 give 34, then 24 unscaled.
    Integer oben = minimiert ? 0 : (H - rahmenHoehe_) / 2;
    if (FrueherSichtbar()) oben -= Y(10);
    oben = std::max<Integer>(0, oben);

    const Integer cw = ClientWidth();
    TWinControl* liste = Brow ? Brow->ListenControl() : nullptr;
    // Half the box's width is the start. With a list, a result below 500 is raised: a box of 800
    // gives 400, and a list of 800 then gives min(760, 500) = 500. A percentage of 0 overrides
    // this with the full width.
    Integer W = cw / 2;
    if (minimiert && liste) W = liste->Width() / 3;
    if (W < 500 && liste) W = std::min(liste->Width() - 40, 500);
    if (heightprozent == 0) W = cw;
    W = std::max<Integer>(W, 0);
    Integer links = std::max<Integer>(0, (cw - W) / 2);
    if (minimiert && liste) links = liste->Left();
    // An aligned control would have its bounds set by its parent, so the alignment is taken off
    // first.
    paneleingabe->SetAlign(alNone);
    paneleingabe->SetBounds(links, oben, W, rahmenHoehe_);

    // The suggestions may fill three quarters of the space below the frame's top: an area of 600
    // with the frame at 40 allows 420.
    if (lbParent) ListBoxSuche->Constraints().MaxHeight = std::max<Integer>(0, (lbParent->Height() - Top() - oben) * 3 / 4);
    PlatziereFrueher(links, oben, W, rahmenHoehe_);
    if (Height() != H) SetHeight(H);
    inOnSuchpanelResize = false;
}

// Runs the whole layout, not only the inherited part. Other methods call it after showing or
// hiding a button, because the positions depend on what is visible.
void TqkSuchPanel::Resize() {
    TqkPaintPanel::Resize();
    OnPaneleingabeResize(this);
}

void TqkSuchPanel::OnPaneleingabeResize(TObject*) {
    if (!HoleSkalForm()) return;
    // Comes first because it sets the frame's width, from which the positions below are counted.
    OnSuchpanelResize(this);
    const Integer fh = paneleingabe->Height();
    pimgsucheug->SetWidth(X(30));
    imgsuche->Margins().SetLeft(X(10));
    imgsuche->SetImageWidth(Y(17));
    imgsuche->SetImageHeight(Y(17));
    imgsuche->SetBounds(X(10), 0, X(20), fh);
    btnsuche->SetVisible(false);

    CheckBoxNur->Font().SetSize(Schrift(1.0));
    // lnur needs the check box's font before its width is read as the width of the caption; the 40
    // units added below leave room for the box itself.
    lnur->Font().Assign(CheckBoxNur->Font());
    const Integer cbBreite = X(40) + lnur->Width();
    const Integer cbHoehe = std::max<Integer>(Y(17), lnur->Height() + Y(4));
    const Integer nurHoehe = std::max<Integer>(1, fh - Y(4));
    const Integer rechtsLupe = lupeRechts_ ? pimgsucheug->Width() : 0;
    const Integer nurBreite = X(10) + cbBreite;
    // The frame is laid out from the right: magnifier area if it lies there, a gap of 10, then the
    // check-box area.
    pnur->SetBounds(paneleingabe->Width() - rechtsLupe - X(10) - nurBreite, Y(2), nurBreite, nurHoehe);
    CheckBoxNur->SetBounds(X(17), std::max<Integer>(0, (nurHoehe - cbHoehe) / 2), cbBreite, cbHoehe);
    // Equal margins at top and bottom, taken from the check box's position in the frame, make the
    // separating line start level with the box.
    shsuche->Margins().SetTop(CheckBoxNur->Top() + pnur->Top());
    shsuche->Margins().SetBottom(CheckBoxNur->Top() + pnur->Top());

    const Integer kb = X(20);
    const Integer kt = Y(4);
    const Integer kh = std::max<Integer>(1, fh - Y(8));
    // The right edge for the buttons. Unscaled, a frame of 500 without check box and right
    // magnifier gives 480: the information button takes 460 to 480 and the reset button 430 to
    // 450.
    Integer rechts = pnur->Visible() ? pnur->Left() - X(30) + X(10) : paneleingabe->Width() - rechtsLupe - X(30) + X(10);
    btninfo->Font().SetSize(Schrift(1.0));
    btnreset->Font().SetSize(Schrift(1.0));
    if (btninfo->Visible()) {
        btninfo->SetBounds(rechts - kb, kt, kb, kh);
        rechts = btninfo->Left() - X(10);
    }
    btnreset->SetBounds(rechts - kb, kt, kb, kh);
    // Reads the buttons' Left values, so it has to run after they are placed.
    AnpassungAnzahlRand();
    if (lupeRechts_) {
        // Among the controls aligned to the right, the larger Left lies further out: the magnifier
        // ends at the edge, with the line before it.
        shsuche->SetLeft(9000);
        pimgsucheug->SetLeft(10000);
    }
    // The field's width may have changed, so the hint is shortened anew from its full text.
    setTextHint(etexthint);
}

void TqkSuchPanel::AnpassungAnzahlRand() {
    // The count (or, without one, the text) ends 10 before the leftmost of the check-box area and
    // the two buttons that are shown, so that none of them covers it.
    Integer links = paneleingabe->Width() - (lupeRechts_ ? pimgsucheug->Width() : 0);
    for (TControl* c : {static_cast<TControl*>(pnur), static_cast<TControl*>(btninfo), static_cast<TControl*>(btnreset)})
        if (c->Visible()) links = std::min(links, c->Left());
    // In a frame of 500 with the reset button at 430 the margin is 70 + 10 = 80, unscaled.
    Integer r = std::max<Integer>(0, paneleingabe->Width() - links) + X(10);
    // A magnifier area on the right already takes its width from the aligned space, so it must not
    // count twice.
    if (lupeRechts_) r -= pimgsucheug->Width();
    lsucheAnzahl->Margins().SetRight(r);
    // The margin goes to whichever control is outermost. With a count shown, the text field ends
    // at the count and needs none.
    if (lsucheAnzahl->Caption().empty()) esuche->Margins().SetRight(r);
    else esuche->Margins().SetRight(0);
}

// Moves the magnifier to the right end. The flag has to be set before Resize, since the layout
// methods read it to leave room on that side.
void TqkSuchPanel::LupeRechts() {
    lupeRechts_ = true;
    pimgsucheug->SetAlign(alRight);
    shsuche->SetAlign(alRight);
    pimgsucheug->SpezialRechtsUnsichtbar = false;
    pimgsucheug->SpezialLinksUnsichtbar = true;
    Resize();
}

void TqkSuchPanel::AnpassungMaxMin() {
    if (!Brow) return;
    TWinControl* p = ListBoxSuche ? ListBoxSuche->Parent() : Parent();
    const bool gesperrt = oScreenSS && p && oScreenSS->Lockwindow(p, u"TqkSuchPanel.AnpassungMaxMin");
    // FrueherSichtbar and OnSuchpanelResize read minimiert, so it is set before the height changes
    // and starts the layout.
    minimiert = Brow->browmax();
    if (minimiert) SetHeight(rahmenHoehe_ + 4);
    else if (p) SetHeight(static_cast<Integer>(std::lround(heightprozent * p->Height() / 100.0)));
    if (p) {
        // One pixel more and back makes the parent arrange its controls again, although its width
        // ends as it was.
        p->SetWidth(p->Width() + 1);
        p->SetWidth(p->Width() - 1);
    }
    // Released only if the lock was obtained, so that locking and unlocking stay paired.
    if (gesperrt) oScreenSS->Unlockwindow(p, u"TqkSuchPanel.AnpassungMaxMin");
}

void TqkSuchPanel::setTextHint(const String& s) {
    etexthint = s;
    // The measuring label must have the field's font, or its width says nothing about the field.
    lsuchetemp->Font().Assign(esuche->Font());
    String t = s;
    lsuchetemp->SetCaption(t);
    const Integer platz = esuche->Width() - 20;
    // Cuts at the last blank, comma or bracket until the text fits: "Name, Ort (DOK)" becomes
    // "Name, Ort " and then "Name, Ort". Each cut shortens t, and a text without a separator ends
    // the loop even if it is too wide.
    while (lsuchetemp->Width() > platz) {
        std::size_t p = String::npos;
        for (Char c : {u' ', u',', u'('}) {
            const std::size_t q = t.rfind(c);
            if (q != String::npos && (p == String::npos || q > p)) p = q;
        }
        if (p == String::npos) break;
        t = t.substr(0, p);
        // Measured together with the dots, so that they fit into the field as well.
        lsuchetemp->SetCaption(t + u" ...");
    }
    esuche->SetTextHint(t != s ? t + u" ..." : s);
}

// ------------------------------------------------------------------------------------- typing

String TqkSuchPanel::GetEingabe() const { return esuche->Text(); }

// Setting the text runs OnesucheChange, which fills the suggestions and restarts the timer.
// Callers that search at once go on to OnbtnsucheClick, which closes the list and stops the timer.
void TqkSuchPanel::SetEingabe(const String& s) {
    Trace(u"TqkSuchPanel.SetEingabe in (" + s + u")");
    esuche->SetText(s);
}

void TqkSuchPanel::OnesucheChange(TObject* Sender) {
    const String text = esuche->Text();
    Trace(u"TqkSuchPanel.OnesucheChange in (" + text + u")");
    btnsuche->SetDefault(true);
    if (TimerlFrueher) TimerlFrueher->SetEnabled(false);
    // The rule manager needs the new term before it is asked for suggestions.
    RegelMgr->SetSuchbegriff(text);
    if (ListBoxSuche) {
        ListBoxSuche->Items().Clear();
        RegelMgr->SetSuchvorschlagListe(ListBoxSuche->Items());
        const Integer n = ListBoxSuche->Items().Count();
        if (n > 0) {
            // One row more than there are entries; the MaxHeight set in OnSuchpanelResize limits
            // long lists.
            ListBoxSuche->SetHeight((n + 1) * ListBoxSuche->ItemHeight());
            ListBoxSuche->SetVisible(true);
            ListBoxSuche->BringToFront();
        } else {
            ListBoxSuche->SetVisible(false);
        }
    }
    if (timersuche && !OhneTimer) {
        // Off and on starts the interval again, so the search waits for a pause in typing and does
        // not run for each letter.
        timersuche->SetEnabled(false);
        timersuche->SetEnabled(true);
    }
    Trace(u"TqkSuchPanel.OnesucheChange out (" +
          Strings().IntToStr(ListBoxSuche ? ListBoxSuche->Items().Count() : 0) + u"/SB:" + RegelMgr->GetSuchbegriff() +
          u")");
    imgsuche->SetEnabled(!text.empty());
    // The old count does not belong to the changed text, so it is removed until setAnzahl gets a
    // new one.
    setAnzahl(-1);
    // Emptied by code while the user is not in the field: the form's focus is cleared.
    (void)Sender;
    if (text.empty() && !esuche->Focused() && !imChange_) {
        if (TCustomForm* f = GetParentForm(this)) f->SetActiveControl(nullptr);
    }
}

// The buttons are shown first, because Resize and the margins depend on which of them are visible.
void TqkSuchPanel::OnesucheEnter(TObject*) {
    btnreset->SetVisible(true);
    btninfo->SetVisible(!infotext.empty());
    Resize();
    HervorhebenEin(esuche);
    if (OnEditEnter) OnEditEnter(this);
}

void TqkSuchPanel::OnesucheExit(TObject*) {
    // sucheoffen is set while OnesucheKeyDown moves the focus; the field is then left without
    // hiding the suggestions or the buttons.
    if (sucheoffen || !HoleSkalForm()) return;
    btninfo->SetVisible(!esuche->Text().empty() && !infotext.empty());
    btnreset->SetVisible(!esuche->Text().empty());
    Resize();
    TCustomForm* f = GetParentForm(this);
    // If the focus went into the suggestion list, the list stays open.
    if (ListBoxSuche && !(f && f->ActiveControl() == ListBoxSuche)) ListBoxSuche->SetVisible(false);
    HervorhebenAus(esuche);
}

void TqkSuchPanel::OnesucheKeyDown(TObject* Sender, Word& Key, TShiftState) {
    Trace(u"TqkSuchPanel.OnesucheKeyDown in " + Strings().IntToStr(Key));
    // Key is set to 0 below to mark the key as used; the copy keeps its value for the tests and
    // the trace.
    const Word k = Key;
    if (ListBoxSuche && ListBoxSuche->Parent()) {
        // The suggestions open right below the frame, from the text field's left.
        const TPoint s = paneleingabe->ClientToScreen(Point(pimgsucheug->Width(), paneleingabe->Height()));
        const TPoint p = ListBoxSuche->Parent()->ScreenToClient(s);
        ListBoxSuche->SetBounds(p.X, p.Y, paneleingabe->Width() - pimgsucheug->Width(), ListBoxSuche->Height());
    }
    TCustomForm* f = GetParentForm(this);
    if (k == VK_DOWN && Sender == esuche) {
        sucheoffen = true;
        if (ListBoxSuche && ListBoxSuche->Items().Count() > 0) {
            ListBoxSuche->SetItemIndex(0);
            // The first suggestion becomes the search term while the field still shows what was
            // typed; the timer restarted below then searches for it.
            RegelMgr->SetSuchbegriff(ListBoxSuche->Items().Get(0));
            if (f && ListBoxSuche->Visible() && ListBoxSuche->CanFocus()) f->SetActiveControl(ListBoxSuche);
            Key = 0;
            if (timersuche && !OhneTimer) {
                timersuche->SetEnabled(false);
                timersuche->SetEnabled(true);
            }
        } else if (Brow) {
            // Without suggestions the down arrow leads from the field into the list's data
            // control.
            TWinControl* db = Brow->GetDBControl();
            if (f && db && db->CanFocus()) f->SetActiveControl(db);
        }
        sucheoffen = false;
    } else if (k == VK_ESCAPE) {
        if (ListBoxSuche) ListBoxSuche->SetVisible(false);
        Key = 0;
    } else if (k == VK_RETURN) {
        if (esuche->CanFocus()) {
            Key = 0;
            OnbtnsucheClick(Sender);
        }
    }
    Trace(u"TqkSuchPanel.OnesucheKeyDown out " + Strings().IntToStr(k) + u"/SB:" + RegelMgr->GetSuchbegriff());
}

// The suggestion list gets the key first and sets it to 0 if it used it, so Escape on an open list
// is not handled a second time.
void TqkSuchPanel::OnSucheKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    OnListboxSucheKeyDown(Sender, Key, Shift);
    if (Key != 0) OnesucheKeyDown(Sender, Key, Shift);
}

// ------------------------------------------------------------------------------------- suggestions

void TqkSuchPanel::VorschlaegeZu() {
    listboxsuche_clickvonmaus = false;
    if (ListBoxSuche) {
        ListBoxSuche->Items().Clear();
        ListBoxSuche->SetVisible(false);
    }
}

void TqkSuchPanel::OnlistboxsucheClick(TObject*) {
    if (!ListBoxSuche || ListBoxSuche->ItemIndex() < 0) return;
    // The text is copied before use, because SetEingabe refills the list through OnesucheChange.
    const String s = ListBoxSuche->Items().Get(ListBoxSuche->ItemIndex());
    RegelMgr->SetSuchbegriff(s);
    // A mouse click takes the suggestion into the field and closes the list. A selection by arrow
    // key searches too, but leaves field and list as they are, so that the user can go on.
    if (listboxsuche_clickvonmaus) {
        SetEingabe(s);
        OnbtnsucheClick(btnsuche);
    } else {
        DoOnBtnSuchePrim();
        AktualisiereFrueher();
    }
}

void TqkSuchPanel::OnlistboxsucheDblClick(TObject*) {
    if (!ListBoxSuche || ListBoxSuche->ItemIndex() < 0) return;
    SetEingabe(ListBoxSuche->Items().Get(ListBoxSuche->ItemIndex()));
    OnbtnsucheClick(btnsuche);
}

void TqkSuchPanel::OnListboxSucheKeyDown(TObject*, Word& Key, TShiftState) {
    // With the list closed, Key stays untouched and remains available to OnesucheKeyDown.
    if (!ListBoxSuche || !ListBoxSuche->Visible()) return;
    if (Key == VK_RETURN) {
        Key = 0;
        if (ListBoxSuche->Items().Count() > 0) {
            // Return without a selection takes the first suggestion; with an empty list the text
            // in the field is searched.
            if (ListBoxSuche->ItemIndex() < 0) ListBoxSuche->SetItemIndex(0);
            SetEingabe(ListBoxSuche->Items().Get(ListBoxSuche->ItemIndex()));
        }
        OnbtnsucheClick(btnsuche);
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        VorschlaegeZu();
    }
}

// ------------------------------------------------------------------------------------- the search

void TqkSuchPanel::DoSuche() { OnbtnsucheClick(nullptr); }

// Searches for the text in the field. The sender matters: only from the field itself, that is
// after Return, does the focus move on to the data control.
void TqkSuchPanel::OnbtnsucheClick(TObject* Sender) {
    VorschlaegeZu();
    TCustomForm* f = GetParentForm(this);
    const String text = esuche->Text();
    if (text.empty()) {
        // An empty field starts no search and only gets the focus; showing everything again is the
        // task of Reset.
        if (f && f->ActiveControl() != ListBoxSuche && esuche->CanFocus()) f->SetActiveControl(esuche);
        return;
    }
    RegelMgr->SetSuchbegriff(Strings().AnsiUpperCase(text));
    DoOnBtnSuchePrim();
    if (Sender == esuche && Brow && f) {
        TWinControl* db = Brow->GetDBControl();
        if (db && db->CanFocus()) f->SetActiveControl(db);
    }
    AktualisiereFrueher();
}

void TqkSuchPanel::DoOnTimersuche(TObject*) {
    // Switched off at once, so that one pause in typing gives one search.
    if (timersuche) timersuche->SetEnabled(false);
    DoOnBtnSuchePrim();
    // The links to earlier searches are refreshed after a further delay here, whereas
    // OnbtnsucheClick refreshes them directly.
    if (TimerlFrueher) {
        TimerlFrueher->SetEnabled(false);
        TimerlFrueher->SetEnabled(true);
    }
}

void TqkSuchPanel::DoOnBtnSuchePrim() {
    Trace(u"TqkSuchPanel.DoOnBtnSuchePrim in");
    // A search still waiting in the timer is replaced by this one and must not run a second time.
    if (timersuche) timersuche->SetEnabled(false);
    const TCursor vorher = Screen ? Screen->Cursor() : crDefault;
    if (Screen) Screen->SetCursor(crHourGlass);
    try {
        // An exception of the callback is logged and goes no further, so the cursor is restored
        // and the caller continues.
        if (DoOnBtnSuche) DoOnBtnSuche(this);
    } catch (...) {
        ProtokolliereAusnahme(u"TqkSuchPanel.DoOnBtnSuchePrim");
    }
    if (Screen) Screen->SetCursor(vorher);
    Trace(u"TqkSuchPanel.DoOnBtnSuchePrim out");
}

void TqkSuchPanel::Reset() {
    Trace(u"TqkSuchPanel.OnbtnresetClick in");
    VorschlaegeZu();
    // Keeps OnesucheChange from clearing the form's focus in the middle of the reset; that is done
    // once below.
    imChange_ = true;
    esuche->SetText(String());
    imChange_ = false;
    // Emptying the field offered every suggestion again; the reset closes them.
    VorschlaegeZu();
    RegelMgr->SetSuchbegriff(esuche->Text());
    if (TCustomForm* f = GetParentForm(this)) f->SetActiveControl(nullptr);
    // Searches with the empty term, and also stops the timer that emptying the field has started.
    DoOnBtnSuchePrim();
    Trace(u"TqkSuchPanel.OnbtnresetClick out /SB:" + RegelMgr->GetSuchbegriff());
}

// Works in steps and tells whether it did something: the first call closes an open suggestion
// list, the next one resets the search. False means that the field lacks the focus or there is
// nothing to end.
bool TqkSuchPanel::CloseSuche() {
    if (ListBoxSuche && ListBoxSuche->Visible()) {
        ListBoxSuche->SetVisible(false);
        return true;
    }
    TCustomForm* f = GetParentForm(this);
    if (!f || f->ActiveControl() != esuche) return false;
    if (RegelMgr->GetSuchbegriff().empty() && esuche->Text().empty()) return false;
    Reset();
    f->SetActiveControl(nullptr);
    return true;
}

bool TqkSuchPanel::HatFocus() const {
    TCustomForm* f = GetParentForm(this);
    return f && (f->ActiveControl() == esuche || (ListBoxSuche && f->ActiveControl() == ListBoxSuche));
}

void TqkSuchPanel::VisibleUndFocus(bool v) {
    // Made visible before the focus is set, since a hidden control cannot take it.
    SetVisible(v);
    if (!v) return;
    if (TCustomForm* f = GetParentForm(this))
        if (esuche->CanFocus()) f->SetActiveControl(esuche);
}

void TqkSuchPanel::setAnzahl(Integer i) {
    // A negative number removes the count, while 0 is a result and is shown. The margins are then
    // set anew because the caption decides which control carries them.
    lsucheAnzahl->SetCaption(i >= 0 ? Strings().IntToStr(i) + u" " + Uebersetze(u"Treffer") : String());
    AnpassungAnzahlRand();
}

// ------------------------------------------------------------------------------------- check box

void TqkSuchPanel::SetCheckboxNurCaption_(const String& s) {
    const String c = Uebersetze(u"nur") + u" " + s;
    lnur->SetCaption(c);
    CheckBoxNur->SetCaption(c);
    CheckBoxNur->SetWidth(X(40) + lnur->Width());
    pnur->SetColor(paneleingabe->Color());
    pnur->Font().SetColor(SchwarzWeiss(paneleingabe->Color()));
    // An empty name hides the check-box area. This has to happen before the layout call below,
    // which places the buttons by its visibility.
    pnur->SetVisible(!s.empty());
    pnur->BringToFront();
    OnPaneleingabeResize(this);
}

bool TqkSuchPanel::Checkboxnur_checked() const { return CheckBoxNur->Checked(); }

void TqkSuchPanel::OnCheckBoxNurClick(TObject*) {
    if (CheckBoxNur->Checked()) {
        const String cap = CheckBoxNur->Caption();
        const std::size_t b = cap.find(u' ');
        // The caption without its first word names the sorting: "nur Rufzeichen" gives the hint
        // "Suchbegriff   (Rufzeichen)", unless translated. etexthint is not changed, so unticking
        // brings the normal hint back.
        esuche->SetTextHint(Uebersetze(u"Suchbegriff") + u"   (" + (b == String::npos ? cap : cap.substr(b + 1)) + u")");
    } else {
        setTextHint(etexthint);
    }
    if (!esuche->Text().empty()) DoOnBtnSuchePrim();
}

// ------------------------------------------------------------------------------------- information

void TqkSuchPanel::HideInfo() {
    if (pinfo->Visible()) pinfo->SetVisible(false);
}

void TqkSuchPanel::OnbtninfoClick(TObject*) {
    // A second click closes the window, which is why the close button shares this handler; without
    // a text it does not open.
    if (pinfo->Visible() || infotext.empty()) {
        pinfo->SetVisible(false);
        return;
    }
    TqkForm* f = HoleSkalForm();
    if (!f) return;
    // On the form the window can reach beyond the box, which would otherwise cut it off.
    pinfo->SetParent(f);
    linfoText->Font().SetSize(Schrift(1.0));
    btninfoschliessen->Font().SetSize(Schrift(1.0));
    linfoText->Margins().SetBounds(20, 10, 20, 10);
    const Integer w = paneleingabe->Width();
    pinfo->Constraints().MaxWidth = w;
    pinfo->Constraints().MinWidth = w / 2;
    pinfo->SetWidth(w);
    // The 40 are the left and right margins of 20 set above.
    linfoText->SetWidth(w - 40);
    linfoText->SetCaption(infotext);
    const TPoint unten = f->ScreenToClient(paneleingabe->ClientToScreen(Point(paneleingabe->Width(), paneleingabe->Height())));
    Integer top = unten.Y;
    // If the window does not fit below the frame, it goes above it, but not higher than the form's
    // upper edge.
    if (top + pinfo->Height() > f->ClientHeight()) {
        const TPoint oben = f->ScreenToClient(paneleingabe->ClientToScreen(Point(0, 0)));
        top = std::max<Integer>(0, oben.Y - pinfo->Height());
    }
    pinfo->SetBounds(unten.X - pinfo->Width(), top, pinfo->Width(), pinfo->Height());
    pinfo->SetVisible(true);
    pinfo->BringToFront();
}
