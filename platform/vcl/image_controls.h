// Picture controls: a named picture of an image collection (TVirtualImage), an SVG drawing
// (TSVGImage) and a 32-bit bitmap shown with its alpha that other controls can lie on (TImage32).
#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/gfx/imagecollection.h"
#include "platform/vcl/controls.h"

#include <memory>

// Where a picture of size (w, h) goes in a client area: drawn at the wanted size (or the client's
// size), fitted to the picture's aspect when proportional, centred or at the top-left corner.
TRect PlacePicture(const TRect& client, Integer wantW, Integer wantH, TSize picture, bool proportional, bool center);

class TVirtualImage : public TGraphicControl {
public:
    explicit TVirtualImage(TComponent* AOwner);
    ~TVirtualImage() override;

    TImageCollection* ImageCollection() const { return collection_; }
    void SetImageCollection(TImageCollection* c);
    // Name and index of the collection item; setting one sets the other (-1 and the empty text
    // when the collection lacks it).
    const String& ImageName() const { return imageName_; }
    void SetImageName(const String& name);
    Integer ImageIndex() const;
    void SetImageIndex(Integer index);
    // The drawn size; 0 takes the control's width or height.
    Integer ImageWidth() const { return imageWidth_; }
    void SetImageWidth(Integer v);
    Integer ImageHeight() const { return imageHeight_; }
    void SetImageHeight(Integer v);
    bool Center() const { return center_; }
    void SetCenter(bool v);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v);
    // Where the picture is drawn (empty without a picture).
    TRect DestRect() const;

protected:
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TImageCollection* collection_ = nullptr;
    String imageName_;
    Integer imageWidth_ = 0, imageHeight_ = 0;
    bool center_ = false, proportional_ = false;
};

class TSVGImage : public TGraphicControl {
public:
    explicit TSVGImage(TComponent* AOwner);
    ~TSVGImage() override;

    // The drawing; change it through these so the control repaints.
    const TSVGGraphic& SVG() const { return *svg_; }
    void SetSVG(const TSVGGraphic& svg);
    void Assign(const TSVGImage& other) { SetSVG(other.SVG()); }
    // Raises EInvalidGraphic for an unreadable file (the drawing stays).
    void LoadFromFile(const String& fileName);
    void LoadFromBytes(const std::string& bytes);
    void Clear();
    bool Empty() const { return svg_->DefaultSize().cx <= 0 || svg_->DefaultSize().cy <= 0; }
    // Without Stretch the drawing keeps its own size (scaled down to fit when proportional).
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v);
    TRect DestRect() const;

protected:
    void Paint() override;
    // AutoSize: the drawing's own size.
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;

private:
    void Changed();
    std::unique_ptr<TSVGGraphic> svg_;
    bool stretch_ = false, center_ = false, proportional_ = false;
};

// smNormal: the bitmap at its size; smStretch: over the whole client area; smScale: at Scale;
// smResize: the control takes the bitmap's size; smOptimal: shrunk with its aspect to fit, never
// enlarged; smOptimalScaled: fitted with its aspect, also enlarged.
enum TScaleMode { smNormal, smStretch, smScale, smResize, smOptimal, smOptimalScaled };
enum TBitmapAlign { baTopLeft, baCenter, baTile };

class TImage32 : public TCustomControl {
public:
    explicit TImage32(TComponent* AOwner);
    ~TImage32() override;

    // Drawn with its DrawMode and MasterAlpha over the control's Color; changes repaint.
    TBitmap32& Bitmap() { return *bitmap_; }
    const TBitmap32& Bitmap() const { return *bitmap_; }
    void SetBitmap(const TBitmap32& b) { bitmap_->Assign(b); }
    TScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(TScaleMode m);
    TFloat Scale() const { return scale_; }
    void SetScale(TFloat s);
    TBitmapAlign BitmapAlign() const { return bitmapAlign_; }
    void SetBitmapAlign(TBitmapAlign a);
    void BeginUpdate() { bitmap_->BeginUpdate(); }
    void EndUpdate() { bitmap_->EndUpdate(); }
    // Where the bitmap is drawn (for baTile the first tile).
    TRect GetBitmapRect() const;

protected:
    void Paint() override;

private:
    void BitmapChanged();
    std::unique_ptr<TBitmap32> bitmap_;
    TScaleMode scaleMode_ = smNormal;
    TFloat scale_ = 1;
    TBitmapAlign bitmapAlign_ = baTopLeft;
};
