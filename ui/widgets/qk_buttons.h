// The program's push button TqkBitBtn (owner drawn: glyph or PNG picture, two-line caption,
// drop-down menu with its arrow column, several frame looks, a greyed look that stays clickable,
// a width taken from its caption), its kinds, the glyph and caption painter TButtonGlyph that it
// shares with the speed button TqkSpeedButton, and the style hook that paints it under a style.
#pragma once

#include "core/facade/button_kind.h"
#include "core/facade/paint_type.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/styles.h"
#include "ui/widgets/qk_nachbarn.h"

#include <array>
#include <memory>

class TqkBitBtn;
class TqkForm;

enum TButtonState : Byte { bsUp, bsDisabled, bsDown, bsExclusive };
enum TButtonStyle : Byte { bsAutoDetect, bsWin31, bsNew };

// The background the painter lays under a button.
enum enumButtonUntergrund : Byte {
    eButtonUntergrund__None,
    eButtonUntergrund_HWRestPSeiten,
    eButtonUntergrund_AllePSeitenhell,
    eButtonUntergrund_HWPseitenhellRestPSeiten,
    eButtonUntergrund_AllPseiten,
    eButtonUntergrund_LoescheRahmen,
    eButtonUntergrund_LoescheRahmenP,
    eButtonUntergrund_PSeitenMODunkel,
};

// --- the kind tables
// The glyph of a kind: two cells side by side (normal, disabled), made on first request and kept
// for the run; nullptr for bkCustom. The kinds of the newer looks only (from 62 on, without a
// glyph resource of their own) get one drawn from their name.
const TBitmap* GlyphVonKind(TqkBitBtnKind k);
// The caption of a kind; `vorhanden` false for the kinds without a caption entry (an empty
// caption entry answers true and an empty text).
String CaptionVonKind(TqkBitBtnKind k, bool& vorhanden);
TModalResult ModalResultVonKind(TqkBitBtnKind k);
// Frees the cached glyphs (end of the module).
void GlyphCacheLeeren();

// --- glyph and caption painter
class TButtonGlyph {
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    // The glyph bitmap (1 to 4 cells side by side: up, disabled, down, exclusive). Setting one
    // takes its transparent colour and, when its width is a multiple of its height, that quotient
    // as the number of cells (1 from 5 on); it clears the image list.
    const TBitmap& Glyph() const { return *fOriginal; }
    void SetGlyph(const TBitmap& b);
    Integer NumGlyphs() const { return fNumGlyphs; }
    void SetNumGlyphs(Integer v);
    TColor TransparentColor() const { return fTransparentColor; }
    // The image list as alternative glyph source; giving one clears the glyph bitmap.
    void SetImages(TCustomImageList* images);
    TCustomImageList* Images() const { return fImages; }
    Integer ImageIndex = -1, DisabledImageIndex = -1, HotImageIndex = -1, PressedImageIndex = -1,
            SelectedImageIndex = -1;
    bool PaintOnGlass = false;
    TThemedElementDetails ThemeDetails;
    bool ThemesEnabled = false;
    bool ThemeTextColor = false;
    // The style that colours the caption (nullptr: the system style).
    const TCustomStyleServices* Style = nullptr;
    TNotifyEvent OnChange;

    // Glyph position and caption rectangle for the caption and the layout.
    void BerechneLayout(TCanvas& canvas, const TRect& client, Integer d, const String& caption, TButtonLayout layout,
                        Integer margin, Integer spacing, unsigned bidi, bool isDefault, bool mitMenue, bool nurMenue,
                        TPoint& glyphPos, TRect& textRect);
    // Draws background, picture or glyph and caption; answers the caption rectangle.
    TRect Draw(TCanvas& canvas, const TRect& client, Integer d, const String& caption, TButtonLayout layout,
               Integer margin, Integer spacing, TButtonState state, bool transparent, unsigned bidi, bool isDefault,
               bool mitMenue, bool nurMenue, bool deaktiviert, bool hot, bool keinWordbreak, const TGraphic* bild,
               enumButtonUntergrund untergrund, TqkBitBtn* button);
    // The prepared cell for the state (its slot in the shared list), -1 without a glyph bitmap.
    Integer PrepareCell(TButtonState state, bool deaktiviert, bool hot);
    // The prepared cell's bitmap (for drawing and tests).
    const TBitmap* Cell(Integer index) const;
    // The number of the prepared cell the state uses (2 when hot, 1 when greyed, else the state).
    static Integer CellNummer(TButtonState state, bool deaktiviert, bool hot, Integer numGlyphs);
    // The source cell of the bitmap that a cell number shows.
    Integer QuellZelle(Integer nummer) const { return nummer < fNumGlyphs ? nummer : 0; }
    // Drops the prepared cells (the system colours changed).
    void Invalidate();

private:
    void Changed();
    void DrawGlyph(TCanvas& canvas, const TPoint& pos, TButtonState state, bool transparent, bool deaktiviert, bool hot);
    void DrawCaption(TCanvas& canvas, String caption, TRect textRect, TButtonState state, bool isDefault,
                     bool keinWordbreak, TqkBitBtn* button);
    void ZeichneUntergrund(TCanvas& canvas, const TRect& client, enumButtonUntergrund untergrund, bool hot,
                           TqkBitBtn* button);
    TSize GlyphSize() const;

    std::unique_ptr<TBitmap> fOriginal;
    std::array<Integer, 4> fIndexs{-1, -1, -1, -1};
    TSize fListSize;  // the cell size of the shared list the cells are in
    TSize bildGroesse_;  // the picture being drawn (its place in the layout without a glyph)
    TColor fTransparentColor = clOlive;
    Integer fNumGlyphs = 1;
    TCustomImageList* fImages = nullptr;
};

namespace kv::detail {
// Slots of the shared cell lists in use (tests check that cells are given back).
Integer GlyphZellenBelegt();
// w(x) and h(x): design units in pixels for the control's form (width or height factor).
Integer KnopfW(const TControl* c, Integer x);
Integer KnopfH(const TControl* c, Integer x);
}  // namespace kv::detail

// --- the button
class TqkBitBtn : public TButton, public IqkBitBtnFormteil {
public:
    explicit TqkBitBtn(TComponent* AOwner);
    ~TqkBitBtn() override;

    // Setting a kind other than bkCustom sets Default, Cancel, caption, ModalResult and the
    // glyph as the kind has them. Reading answers bkCustom once a glyph was set after the kind.
    TqkBitBtnKind qkKind();
    void SetqkKind(TqkBitBtnKind k);
    TqkBitBtnKind qkKindKv5() const { return FqkKindKv5; }
    void SetqkKindKv5(TqkBitBtnKind k) { FqkKindKv5 = k; }

    const TBitmap& Glyph() const { return FGlyph->Glyph(); }
    void SetGlyph(const TBitmap& b);
    Integer NumGlyphs() const { return FGlyph->NumGlyphs(); }
    void SetNumGlyphs(Integer v);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout v);
    Integer Margin() const { return FMargin; }
    void SetMargin(Integer v);
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer v);
    TButtonStyle Style() const { return FStyle; }
    void SetStyle(TButtonStyle v);

    bool qkDeaktiviert() const { return FqkDeaktiviert; }
    void SetqkDeaktiviert(bool v) override;
    bool qknichtTransparent() const { return FqknTransparent; }
    void SetqknichtTransparent(bool v);
    TColor qknichtTransparentColor() const { return FqknTransparentColor; }
    void SetqknichtTransparentColor(TColor v);
    TColor qknichtTransparentRahmenColor() const { return FqknTransparentRahmenColor; }
    void SetqknichtTransparentRahmenColor(TColor v);
    bool qknichtFlat() const { return FqknFlat; }
    void SetqknichtFlat(bool v);
    bool qkFlatround() const { return FqkFlatround; }
    void SetqkFlatround(bool v);
    TPopupMenu* qkMenue() const { return FqkMenue; }
    void SetqkMenue(TPopupMenu* m);

    // The PNG pictures of the normal, pressed and hot state (copied); the disabled picture is
    // made from the normal one.
    const TPngImage& ImageNormal() const { return *fImageNormal; }
    const TPngImage& ImageDown() const { return *FImageDown; }
    const TPngImage& ImageOver() const { return *fImageOver; }
    const TPngImage& ImageDisabled() const { return *fImageDisabled; }
    void SetImageNormal(const TGraphic& g);
    void SetImageDown(const TGraphic& g);
    void SetImageOver(const TGraphic& g);

    // Sizes the button from its caption plus v pixels (the value is not kept).
    void SetqkautoWidth(Integer v);
    // The next automatic width measures the caption again.
    void resetqktextwidth() { qkTextWidth = 0; }

    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;

    // The painter of this button.
    TButtonGlyph& GlyphPainter() { return *FGlyph; }
    TButtonState ButtonState() const { return FButtonState; }
    bool IsFocused() const { return isFocused_; }
    // SetButtonStyle: the button is the focused or default button.
    void SetButtonStyle(bool ADefault);

    // --- state the painting and the layout read
    bool MMouse = false;
    bool fMouseOverControl = false;
    bool qkMouseDownInMenue = false;
    bool qkwardown = false;
    Integer qkTextWidth = 0;
    TRect qkTextRect{};  // where the last paint put the caption, in client pixels
    String qkTextwidthFontName;
    Integer qkTextwidthFontHeight = 0;
    Integer qkTextwidthFontPPI = 0;

    // --- public fields
    TColor zelkcolor = 0xAADFFF;
    TColor zelkcolorRahmen = clSilver;
    enumButtonUntergrund zeigehauptuntergrund_startseiten = eButtonUntergrund__None;
    bool wichtig = false, unwichtig = false, unsichtbar = false;
    bool OhnePfeil = false;
    bool qkKeinWordbreak = false;
    bool qkVirtSchrift = false;
    bool qkFlatBeiMouseover = false;
    bool Pfeilzentriert = false;

    // The face painting (a draw request of the button).
    void DrawItem(const TDrawItemStruct& dis);
    // The picture the face painting shows in the paint state.
    const TGraphic* BildFuer(bool down, TButtonState paintState) const;

protected:
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TqkBitBtnStyleHook;
    void ZeichneRahmen(TCanvas& canvas, TRect R, bool down, bool zweiterDurchgang);
    void RundRahmen(TCanvas& canvas, const TRect& R, bool down, bool mitTrenner);
    void SplitPfeil(TCanvas& canvas, const TRect& R, bool hot);
    void MenuePfeil(TCanvas& canvas, const TRect& R, bool hot);
    bool NeuerRahmen() const;
    void LeseDeaktiviertBild();
    TqkForm* MessForm(TCanvas*& canvas);

    std::unique_ptr<TButtonGlyph> FGlyph;
    TButtonStyle FStyle = bsAutoDetect;
    TButtonState FButtonState = bsUp;
    TqkBitBtnKind FqkKind = bkCustom;
    TqkBitBtnKind FqkKindKv5 = bkCustom;
    // The last kind other than bkCustom: a close or help button keeps closing or helping when
    // the layout later gives it a picture of its own and the kind bkCustom.
    TqkBitBtnKind FVerhaltenKind = bkCustom;
    TButtonLayout FLayout = blGlyphLeft;
    Integer FSpacing = 4;
    Integer FMargin = -1;
    bool isFocused_ = false;
    bool FModifiedGlyph = false;
    TPopupMenu* FqkMenue = nullptr;
    bool FqkDeaktiviert = false, FqknTransparent = false, FqknFlat = false, FqkFlatround = false;
    TColor FqknTransparentRahmenColor = 0, FqknTransparentColor = 0;
    std::unique_ptr<TPngImage> FImageDown, fImageNormal, fImageDisabled, fImageOver;
    bool inclick = false;
    bool inMouseDown_ = false;
    bool FMouseInControl = false;
};

// --- the speed button: a tool-bar button without a window (up, down and exclusive states,
// groups of mutually exclusive buttons, flat buttons that light up under the mouse), painted
// through the glyph and caption painter.
class TqkSpeedButton : public TGraphicControl {
public:
    explicit TqkSpeedButton(TComponent* AOwner);
    ~TqkSpeedButton() override;

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool v);
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer v);
    bool Down() const { return FDown; }
    void SetDown(bool v);
    bool Flat() const { return FFlat; }
    void SetFlat(bool v);
    const TBitmap& Glyph() const { return FGlyph->Glyph(); }
    void SetGlyph(const TBitmap& b);
    Integer NumGlyphs() const { return FGlyph->NumGlyphs(); }
    void SetNumGlyphs(Integer v);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout v);
    Integer Margin() const { return FMargin; }
    void SetMargin(Integer v);
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer v);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);
    TButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    TButtonGlyph& GlyphPainter() { return *FGlyph; }

    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DblClick() override;

protected:
    void Paint() override;
    void EnabledChanged() override;

private:
    // A button of the same group was pressed.
    void GruppeGedrueckt(TqkSpeedButton* sender);
    void MeldeGruppe();

    Integer FGroupIndex = 0;
    std::unique_ptr<TButtonGlyph> FGlyph;
    bool FDown = false, FDragging = false, FAllowAllUp = false;
    TButtonLayout FLayout = blGlyphLeft;
    Integer FSpacing = 4;
    bool FTransparent = true;
    Integer FMargin = -1;
    bool FFlat = false, FMouseInControl = false;
    TButtonState FState = bsUp;
};

// --- the style hook
class TqkBitBtnStyleHook : public TButtonStyleHook {
public:
    using TButtonStyleHook::TButtonStyleHook;

protected:
    void DrawButton(TCanvas& ACanvas, bool AMouseInControl) override;
};

// Registers the style hook for TqkBitBtn (an error is ignored) and removes it again.
void QkButtonsModulStart();
void QkButtonsModulEnde();
