// Buttons with pictures: TBitBtn (a push button with a kind and a glyph) and TSpeedButton (a flat
// tool button that can stay down, alone or in a group).
#pragma once

#include "platform/vcl/stdctrls.h"

#include <memory>

// Scoped: the program's own button kinds use the same value names.
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using TNumGlyphs = Integer;

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    // Setting a kind sets caption, ModalResult, Default and Cancel as the kind has them.
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind v);
    // The picture (NumGlyphs pictures side by side: up, disabled, down, held).
    TBitmap& Glyph() { return *glyph_; }
    TNumGlyphs NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(TNumGlyphs v);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout v) { layout_ = v; }
    Integer Margin() const { return margin_; }
    void SetMargin(Integer v) { margin_ = v; }
    Integer Spacing() const { return spacing_; }
    void SetSpacing(Integer v) { spacing_ = v; }
    // bkClose closes the form, bkHelp opens the help page of its context, then OnClick.
    void Click() override;
    void GlyphChanged();

protected:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    std::unique_ptr<TBitmap> glyph_;
    TNumGlyphs numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    Integer margin_ = -1;
    Integer spacing_ = 4;
};

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;
    TBitmap& Glyph() { return *glyph_; }
    TNumGlyphs NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(TNumGlyphs v);
    // Buttons of one parent with the same GroupIndex (not 0) stay down one at a time.
    Integer GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(Integer v);
    bool Down() const { return down_; }
    void SetDown(bool v);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout v) { layout_ = v; }
    Integer Margin() const { return margin_; }
    void SetMargin(Integer v) { margin_ = v; }
    Integer Spacing() const { return spacing_; }
    void SetSpacing(Integer v) { spacing_ = v; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; }
    void Click() override;
    void GlyphChanged();
    // A descendant that paints the whole button itself (Paint) answers true; the face, picture and
    // caption of the platform are then left out.
    virtual bool PaintsItself() const { return false; }
    // The mouse is over the button, and the left button is held down on it.
    bool MouseInControl() const;
    bool Pressed() const;

protected:
    String GetText() const override;
    void SetTextValue(const String& v) override;
    std::unique_ptr<TBitmap> glyph_;
    TNumGlyphs numGlyphs_ = 1;
    Integer groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    bool flat_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    Integer margin_ = -1;
    Integer spacing_ = 4;
    bool transparent_ = true;
};
