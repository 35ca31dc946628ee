// Image collection and virtual image list.
#include "platform/gfx/imagecollection.h"
#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>

namespace {

// The conversion makes the pixels match the declared 32-bit format, whatever format the image
// arrives in.
std::unique_ptr<TBitmap> Bitmap32Of(QImage img) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf32bit);
    b->SetAlphaFormat(afDefined);
    kv::gfx::NativeImage(*b) = img.convertToFormat(QImage::Format_ARGB32);
    return b;
}

}  // namespace

TImageCollection::TImageCollection(TComponent* owner) : TComponent(owner) {}
TImageCollection::~TImageCollection() = default;

// Adding under a name already present, in whatever letter case, gives that item a further source,
// for instance another size, and keeps the first spelling. The graphic is cloned, so the caller
// keeps its own. An empty name or graphic gives -1.
Integer TImageCollection::Add(const String& name, const TGraphic& source) {
    if (name.empty() || source.Empty()) return -1;
    Integer i = GetIndexByName(name);
    if (i < 0) {
        items_.push_back(Item{name, {}});
        i = Count() - 1;
        index_.emplace(AnsiLowerCase(name), i);
    }
    items_[size_t(i)].sources.push_back(source.Clone());
    if (OnChange) OnChange(this);
    return i;
}

Integer TImageCollection::Add(const String& name, const String& fileName) {
    TPicture pic;
    pic.LoadFromFile(fileName);
    // The graphic belongs to pic, which ends here; the other overload takes a clone.
    return pic.Graphic() ? Add(name, *pic.Graphic()) : -1;
}

void TImageCollection::Delete(Integer index) {
    if (!IsIndexAvailable(index)) return;
    items_.erase(items_.begin() + index);
    // Later items have moved down by one, so the stored positions are stale. Rebuilding before
    // OnChange lets a handler look names up correctly; indexes kept by callers shift as well.
    Reindex();
    if (OnChange) OnChange(this);
}

void TImageCollection::Clear() {
    items_.clear();
    index_.clear();
    if (OnChange) OnChange(this);
}

void TImageCollection::Reindex() {
    index_.clear();
    for (size_t i = 0; i < items_.size(); ++i) index_.emplace(AnsiLowerCase(items_[i].name), Integer(i));
}

Integer TImageCollection::GetIndexByName(const String& name) const {
    const auto it = index_.find(AnsiLowerCase(name));
    return it == index_.end() ? -1 : it->second;
}

String TImageCollection::GetNameByIndex(Integer index) const {
    return IsIndexAvailable(index) ? items_[size_t(index)].name : String();
}

Integer TImageCollection::SourceCount(Integer index) const {
    return IsIndexAvailable(index) ? Integer(items_[size_t(index)].sources.size()) : 0;
}

// Gives the source with the largest area, the first one on a tie. The product is taken in 64 bits,
// since 50000 × 50000 would overflow 32.
TSize TImageCollection::SourceSize(Integer index) const {
    TSize best;
    if (!IsIndexAvailable(index)) return best;
    for (const auto& s : items_[size_t(index)].sources)
        if (Int64(s->Width()) * s->Height() > Int64(best.cx) * best.cy) best = {s->Width(), s->Height()};
    return best;
}

// With sources of 16, 32 and 64 pixels square, a request for 24 scales the 32 down, and one for
// 100 enlarges the 64. The caller owns the result, which is null for a bad index or size.
std::unique_ptr<TBitmap> TImageCollection::GetBitmap(Integer index, Integer w, Integer h) const {
    if (!IsIndexAvailable(index) || w <= 0 || h <= 0) return nullptr;
    const auto& sources = items_[size_t(index)].sources;
    const TGraphic* fit = nullptr;
    const TGraphic* largest = nullptr;
    for (const auto& s : sources) {
        // Returns from inside the loop, so an SVG wins over raster sources even when they come
        // first.
        if (auto* svg = dynamic_cast<const TSVGGraphic*>(s.get())) return svg->Render(w, h);
        Int64 area = Int64(s->Width()) * s->Height();
        if (!largest || area > Int64(largest->Width()) * largest->Height()) largest = s.get();
        // Both sides must cover the request: 64 × 16 has area enough for 24 × 24 but would have to
        // be stretched in height.
        if (s->Width() >= w && s->Height() >= h && (!fit || area < Int64(fit->Width()) * fit->Height())) fit = s.get();
    }
    const TGraphic* src = fit ? fit : largest;
    if (!src) return nullptr;
    QImage img = kv::gfx::GraphicImage(*src).convertToFormat(QImage::Format_ARGB32);
    // Stretches to exactly w × h; keeping the proportions is up to the caller, as Draw does.
    if (img.width() != w || img.height() != h) img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Bitmap32Of(img);
}

void TImageCollection::Draw(TCanvas& canvas, const TRect& r, Integer index, bool proportional) const {
    if (r.IsEmpty() || !IsIndexAvailable(index)) return;
    TRect d = r;
    TSize s = SourceSize(index);
    if (proportional && s.cx > 0 && s.cy > 0) {
        // The smaller ratio fits both sides: 32 × 16 in a 100 × 100 area gives 3.125, so 100 × 50,
        // placed 25 below the top.
        double f = std::min(double(r.Width()) / s.cx, double(r.Height()) / s.cy);
        Integer w = std::max<Integer>(1, Integer(std::lround(s.cx * f)));
        // A very flat image could round to 0, for which GetBitmap returns null and nothing would
        // be drawn.
        Integer h = std::max<Integer>(1, Integer(std::lround(s.cy * f)));
        d = Bounds(r.Left + (r.Width() - w) / 2, r.Top + (r.Height() - h) / 2, w, h);
    }
    if (auto b = GetBitmap(index, d.Width(), d.Height())) canvas.Draw(d.Left, d.Top, *b);
}

// ---------------------------------------------------------------------------------------------

TVirtualImageList::TVirtualImageList(TComponent* owner) : TCustomImageList(16, 16, owner) {}
TVirtualImageList::~TVirtualImageList() {
    // Otherwise the collection would go on holding a pointer to a destroyed list.
    if (collection_) RemoveFreeNotification(collection_);
}

// The entries stay and are looked up by name in the new collection; their bitmaps came from the
// old one and are dropped.
void TVirtualImageList::SetImageCollection(TImageCollection* c) {
    if (c == collection_) return;
    if (collection_) RemoveFreeNotification(collection_);
    collection_ = c;
    if (collection_) FreeNotification(collection_);
    DropCache();
    Changed();
}

void TVirtualImageList::Notification(TComponent* component, TOperation operation) {
    TCustomImageList::Notification(component, operation);
    // The collection is going away, so the pointer must be cleared before GetBitmap can use it
    // again. Entries remain and show as blank images.
    if (operation == opRemove && component == collection_) {
        collection_ = nullptr;
        DropCache();
    }
}

void TVirtualImageList::SetSize(Integer w, Integer h) {
    // Cached bitmaps have the old size, and dropping them first keeps anything the base call sets
    // off from getting one.
    DropCache();
    TCustomImageList::SetSize(w, h);
}

void TVirtualImageList::DropCache() {
    for (auto& e : entries_) e.cache.reset();
}

// Either name may be empty and then stands in for the other. The collection must already be set
// and hold the item, or the result is -1.
Integer TVirtualImageList::Add(const String& name, const String& collectionName) {
    String item = collectionName.empty() ? name : collectionName;
    if (!collection_) return -1;
    Integer ci = collection_->GetIndexByName(item);
    if (ci < 0) return -1;
    String entry = name.empty() ? collection_->GetNameByIndex(ci) : name;
    // An entry of that name is returned as it is, even if it refers to another collection item.
    if (Integer i = GetIndexByName(entry); i >= 0) return i;
    // Keeps the item's name and not ci, because positions in the collection shift when items are
    // deleted there.
    entries_.push_back(Entry{entry, collection_->GetNameByIndex(ci), nullptr});
    index_.emplace(AnsiLowerCase(entry), Count() - 1);
    Changed();
    return Count() - 1;
}

void TVirtualImageList::Delete(Integer index) {
    if (index < 0 || index >= Count()) return;
    entries_.erase(entries_.begin() + index);
    // Entries behind the erased one have new positions; their cached bitmaps move along with them.
    Reindex();
    Changed();
}

void TVirtualImageList::Clear() {
    entries_.clear();
    index_.clear();
    Changed();
}

void TVirtualImageList::Reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(AnsiLowerCase(entries_[i].name), Integer(i));
}

bool TVirtualImageList::GetBitmap(Integer index, TBitmap& dest) const {
    if (index < 0 || index >= Count()) return false;
    const Entry& e = entries_[size_t(index)];
    // Rendered on first use and kept until DropCache. A failed lookup leaves the cache empty, so
    // the next call tries again and finds an item added in the meantime.
    if (!e.cache && collection_) e.cache = collection_->GetBitmap(e.collectionName, width_, height_);
    if (e.cache) {
        dest = *e.cache;
        return true;
    }
    // An item the collection does not have (yet) shows as a transparent image of the list's size.
    QImage blank(width_, height_, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    dest = *Bitmap32Of(blank);
    return true;
}

Integer TVirtualImageList::GetIndexByName(const String& name) const {
    const auto it = index_.find(AnsiLowerCase(name));
    return it == index_.end() ? -1 : it->second;
}

String TVirtualImageList::GetNameByIndex(Integer index) const {
    return index >= 0 && index < Count() ? entries_[size_t(index)].name : String();
}

// The name used for the lookup in the collection, which may differ from the entry's own name.
String TVirtualImageList::CollectionName(Integer index) const {
    return index >= 0 && index < Count() ? entries_[size_t(index)].collectionName : String();
}
