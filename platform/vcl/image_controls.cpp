// Picture controls over image collections, SVG drawings and 32-bit bitmaps.
#include "platform/vcl/image_controls.h"

#include <algorithm>
#include <cmath>

// Draws a picture in each of three controls, at a rectangle worked out afresh on every paint.
// Paint asks DestRect or GetBitmapRect for it, returns when it is empty and otherwise draws into
// it, so the plain setters only store a value and invalidate. PlacePicture does the fitting and
// centring they share. TVirtualImage borrows its collection, while the other two own their
// picture: a new drawing passes through Changed, a changed bitmap through BitmapChanged, and both
// may also alter the control's size.
TRect PlacePicture(const TRect& client, Integer wantW, Integer wantH, TSize picture, bool proportional, bool center) {
    Integer w = wantW > 0 ? wantW : client.Width(), h = wantH > 0 ? wantH : client.Height();
    if (w <= 0 || h <= 0) return {};
    if (proportional && picture.cx > 0 && picture.cy > 0) {
        // The smaller ratio keeps both sides inside the box: 400 x 200 in 100 x 100 gives
        // min(0.25, 0.5) = 0.25 and so 100 x 50. The lower bound of 1 keeps a thin picture
        // visible, as 1000 x 2 in the same box would otherwise round to a height of 0.
        double f = std::min(double(w) / picture.cx, double(h) / picture.cy);
        w = std::max<Integer>(1, Integer(std::lround(picture.cx * f)));
        h = std::max<Integer>(1, Integer(std::lround(picture.cy * f)));
    }
    if (!center) return Bounds(client.Left, client.Top, w, h);
    // The offset turns negative when the picture is larger than the client area: a width of 140 in
    // 100 starts at -20 and sticks out equally on both sides.
    return Bounds(client.Left + (client.Width() - w) / 2, client.Top + (client.Height() - h) / 2, w, h);
}

// ---------------------------------------------------------------------------------------------

TVirtualImage::TVirtualImage(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 105, 105); }
TVirtualImage::~TVirtualImage() {
    if (collection_) RemoveFreeNotification(collection_);
}

void TVirtualImage::SetImageCollection(TImageCollection* c) {
    if (c == collection_) return;
    if (collection_) RemoveFreeNotification(collection_);
    collection_ = c;
    if (collection_) FreeNotification(collection_);
    Invalidate();
}

// The collection may be freed first; if the pointer stayed, the next ImageIndex or Paint would
// reach into a destroyed object. The name is kept, so a later collection can supply the same
// picture.
void TVirtualImage::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == collection_) {
        collection_ = nullptr;
        Invalidate();
    }
}

void TVirtualImage::SetImageName(const String& name) {
    if (name == imageName_) return;
    imageName_ = name;
    Invalidate();
}

Integer TVirtualImage::ImageIndex() const { return collection_ ? collection_->GetIndexByName(imageName_) : -1; }

// Only the name is stored, so the collection has to be set before the index: without one, the
// index is lost and the name becomes empty.
void TVirtualImage::SetImageIndex(Integer index) {
    SetImageName(collection_ ? collection_->GetNameByIndex(index) : String());
}

void TVirtualImage::SetImageWidth(Integer v) {
    imageWidth_ = std::max<Integer>(0, v);
    Invalidate();
}
void TVirtualImage::SetImageHeight(Integer v) {
    imageHeight_ = std::max<Integer>(0, v);
    Invalidate();
}
void TVirtualImage::SetCenter(bool v) {
    center_ = v;
    Invalidate();
}
void TVirtualImage::SetProportional(bool v) {
    proportional_ = v;
    Invalidate();
}

TRect TVirtualImage::DestRect() const {
    Integer i = ImageIndex();
    // Also covers a missing collection, for which ImageIndex gives -1, so the pointer can be used
    // below.
    if (i < 0) return {};
    return PlacePicture(ClientRect(), imageWidth_, imageHeight_, collection_->SourceSize(i), proportional_, center_);
}

void TVirtualImage::Paint() {
    TRect r = DestRect();
    if (r.IsEmpty()) return;
    if (auto b = collection_->GetBitmap(ImageIndex(), r.Width(), r.Height())) Canvas().Draw(r.Left, r.Top, *b);
}

// ---------------------------------------------------------------------------------------------

TSVGImage::TSVGImage(TComponent* AOwner) : TGraphicControl(AOwner), svg_(std::make_unique<TSVGGraphic>()) {
    SetBounds(0, 0, 100, 100);
}
TSVGImage::~TSVGImage() = default;

void TSVGImage::Changed() {
    AdjustSize();
    Invalidate();
}

void TSVGImage::SetSVG(const TSVGGraphic& svg) {
    if (&svg == svg_.get()) return;
    svg_ = std::make_unique<TSVGGraphic>(svg);
    svg_->SetSize(0, 0);
    Changed();
}

void TSVGImage::LoadFromFile(const String& fileName) {
    // Loading into a local first leaves the shown drawing alone when the load throws, since SetSVG
    // is then not reached.
    TSVGGraphic g;
    g.LoadFromFile(fileName);
    SetSVG(g);
}

void TSVGImage::LoadFromBytes(const std::string& bytes) {
    TSVGGraphic g;
    g.LoadFromBytes(bytes);
    SetSVG(g);
}

void TSVGImage::Clear() { SetSVG(TSVGGraphic()); }

void TSVGImage::SetStretch(bool v) {
    stretch_ = v;
    Invalidate();
}
void TSVGImage::SetCenter(bool v) {
    center_ = v;
    Invalidate();
}
void TSVGImage::SetProportional(bool v) {
    proportional_ = v;
    Invalidate();
}

bool TSVGImage::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    if (Empty()) return false;
    NewWidth = svg_->DefaultSize().cx;
    NewHeight = svg_->DefaultSize().cy;
    return true;
}

TRect TSVGImage::DestRect() const {
    if (Empty()) return {};
    TSize own = svg_->DefaultSize();
    TRect client = ClientRect();
    bool fits = own.cx <= client.Width() && own.cy <= client.Height();
    // A 200 x 100 drawing in a 100 x 100 client becomes 100 x 50 when proportional, even without
    // stretch, while a 50 x 50 one keeps its size unless stretched.
    if (stretch_ || (proportional_ && !fits)) return PlacePicture(client, 0, 0, own, proportional_, center_);
    return PlacePicture(client, own.cx, own.cy, own, false, center_);
}

void TSVGImage::Paint() {
    TRect r = DestRect();
    if (r.IsEmpty()) return;
    auto b = svg_->Render(r.Width(), r.Height());
    Canvas().Draw(r.Left, r.Top, *b);
}

// ---------------------------------------------------------------------------------------------

TImage32::TImage32(TComponent* AOwner) : TCustomControl(AOwner), bitmap_(std::make_unique<TBitmap32>()) {
    SetBounds(0, 0, 192, 192);
    bitmap_->OnChange = [this](TObject*) { BitmapChanged(); };
}
// The handler captures this control, so it is detached before the members are destroyed.
TImage32::~TImage32() { bitmap_->OnChange = nullptr; }

void TImage32::BitmapChanged() {
    if (scaleMode_ == smResize && !bitmap_->Empty() &&
        (bitmap_->Width() != Width() || bitmap_->Height() != Height()))
        SetBounds(Left(), Top(), bitmap_->Width(), bitmap_->Height());
    Invalidate();
}

void TImage32::SetScaleMode(TScaleMode m) {
    scaleMode_ = m;
    // More than a repaint is needed: switching to smResize has to take over the bitmap's size at
    // once.
    BitmapChanged();
}
void TImage32::SetScale(TFloat s) {
    scale_ = s > 0 ? s : 1;
    Invalidate();
}
void TImage32::SetBitmapAlign(TBitmapAlign a) {
    bitmapAlign_ = a;
    Invalidate();
}

TRect TImage32::GetBitmapRect() const {
    if (bitmap_->Empty()) return {};
    TRect client = ClientRect();
    TSize own{bitmap_->Width(), bitmap_->Height()};
    Integer w = own.cx, h = own.cy;
    switch (scaleMode_) {
    case smStretch: return client;
    case smScale:
        w = std::max<Integer>(1, Integer(std::lround(own.cx * scale_)));
        h = std::max<Integer>(1, Integer(std::lround(own.cy * scale_)));
        break;
    case smOptimal:
        if (own.cx > client.Width() || own.cy > client.Height())
            return PlacePicture(client, 0, 0, own, true, bitmapAlign_ == baCenter);
        break;
    case smOptimalScaled: return PlacePicture(client, 0, 0, own, true, bitmapAlign_ == baCenter);
    default: break;
    }
    return PlacePicture(client, w, h, own, false, bitmapAlign_ == baCenter);
}

void TImage32::Paint() {
    TRect r = GetBitmapRect();
    if (r.IsEmpty()) return;
    if (bitmapAlign_ != baTile || scaleMode_ == smStretch) {
        bitmap_->DrawTo(Canvas().Handle(), r, bitmap_->BoundsRect());
        return;
    }
    // The empty check above keeps both steps positive, so the loops end. A tile 64 wide in a
    // client 150 wide lands at 0, 64 and 128, the last one crossing the edge.
    for (Integer y = 0; y < ClientHeight(); y += r.Height())
        for (Integer x = 0; x < ClientWidth(); x += r.Width())
            bitmap_->DrawTo(Canvas().Handle(), Bounds(x, y, r.Width(), r.Height()), bitmap_->BoundsRect());
}
