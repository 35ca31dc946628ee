// Named pictures at any size: the image collection holds each picture in one or more source
// sizes (raster or SVG); the virtual image list shows chosen pictures of a collection at one
// size, as an image list that buttons and menus draw from by index or by name.
#pragma once

#include "platform/gfx/graphics.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TImageCollection : public TComponent {
public:
    explicit TImageCollection(TComponent* owner = nullptr);
    ~TImageCollection() override;

    Integer Count() const { return Integer(items_.size()); }
    // Adds a source picture (copied) to the item of that name, or as a new last item when there
    // is none. Answers the item's index; -1 for an empty name or picture.
    Integer Add(const String& name, const TGraphic& source);
    // The same with a picture file (raises EInvalidGraphic for an unreadable one).
    Integer Add(const String& name, const String& fileName);
    void Delete(Integer index);
    void Clear();

    // Names are compared without regard to case; -1 and the empty text when absent.
    Integer GetIndexByName(const String& name) const;
    String GetNameByIndex(Integer index) const;
    bool IsIndexAvailable(Integer index) const { return index >= 0 && index < Count(); }
    Integer SourceCount(Integer index) const;
    // The size of the item's largest source (0 × 0 for an unknown index).
    TSize SourceSize(Integer index) const;

    // The picture at w × h as a 32-bit bitmap with alpha: rendered at that size from an SVG
    // source, otherwise smoothly scaled from the smallest raster source not below the size (the
    // largest when all are smaller). nullptr for an unknown index or an empty size.
    std::unique_ptr<TBitmap> GetBitmap(Integer index, Integer w, Integer h) const;
    std::unique_ptr<TBitmap> GetBitmap(const String& name, Integer w, Integer h) const {
        return GetBitmap(GetIndexByName(name), w, h);
    }
    // Draws the item into r, stretched, or with its own aspect and centred when proportional.
    void Draw(TCanvas& canvas, const TRect& r, Integer index, bool proportional = false) const;

    TNotifyEvent OnChange;

private:
    struct Item {
        String name;
        std::vector<std::unique_ptr<TGraphic>> sources;
    };
    void Reindex();
    std::vector<Item> items_;
    // The first index of each name, by its lower-case form.
    std::unordered_map<String, Integer> index_;
};

// The pictures of one collection at the list's size. Entries name a collection item; bitmaps are
// made on first use and kept until the size or the collection changes. The list forgets a
// collection that is freed.
class TVirtualImageList : public TCustomImageList {
public:
    explicit TVirtualImageList(TComponent* owner = nullptr);
    ~TVirtualImageList() override;

    TImageCollection* ImageCollection() const { return collection_; }
    void SetImageCollection(TImageCollection* c);
    void SetSize(Integer w, Integer h) override;  // keeps the entries

    // Adds an entry for the collection item collectionName (name: the entry's name, the item's
    // name when empty). Answers the new entry's index, or the existing one for a name already
    // there; -1 (nothing added) when the collection has no such item.
    Integer Add(const String& name, const String& collectionName = String());
    void Delete(Integer index);
    void Delete(const String& name) { Delete(GetIndexByName(name)); }
    void Clear();

    Integer Count() const override { return Integer(entries_.size()); }
    bool GetBitmap(Integer index, TBitmap& dest) const override;
    Integer GetIndexByName(const String& name) const override;
    String GetNameByIndex(Integer index) const override;
    String CollectionName(Integer index) const;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct Entry {
        String name;
        String collectionName;
        mutable std::unique_ptr<TBitmap> cache;
    };
    void DropCache();
    void Reindex();
    TImageCollection* collection_ = nullptr;
    std::vector<Entry> entries_;
    // The first index of each entry name, by its lower-case form.
    std::unordered_map<String, Integer> index_;
};
