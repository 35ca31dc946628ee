// The program's built-in pictures: eight hidden picture sets (forms that are never shown), whose
// image controls, SVG controls, image lists and image collections are taken by name, and
// TBildressourcenFkt, the one accessor that creates each set on first use. The pictures are drawn
// by the program itself from their names: a glyph of the bundled icon font or a drawn shape, in the
// colour, size and state that the name's suffixes give.
#pragma once

#include "core/facade/controllers.h"
#include "platform/gfx/imagecollection.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"

#include <array>

class TqkPanel;

class TBildressourcenForm : public TForm {
public:
    explicit TBildressourcenForm(TComponent* AOwner);
    // The image control of that name (case ignored), none when absent or of another kind.
    TImage* Bild(StringView name) const;
    TSVGImage* SVGBild(StringView name) const;
    // The picture of an image or SVG control of that name; none when absent.
    const TGraphic* Grafik(StringView name) const;

protected:
    // Adds the pictures of a name list ("family (suffix, …)" or plain names, comma-separated) as
    // image controls (SVG controls for SVG names) on the page.
    void FuegeBilderHinzu(TWinControl* seite, const char16_t* namen);
    TImage* NeuesBild(TWinControl* seite, const String& name);
    TSVGImage* NeuesSVGBild(TWinControl* seite, const String& name);
    TTabSheet* NeueSeite(TPageControl* pc, const String& name, const String& caption);
};

// "Allg": the general icon library.
class TFormBildressourcen : public TBildressourcenForm {
public:
    explicit TFormBildressourcen(TComponent* AOwner);
    TPageControl* container = nullptr;
    TTabSheet* tabbilder = nullptr;
    TTabSheet* tabschalterpng = nullptr;
    TImageList* ImageListMenuek = nullptr;  // 38 images of 18 × 15
    TImageList* ImageListMenueh = nullptr;  // 10 images of 16 × 18
};

// "KV": the pictures of the current layout generation, the right-hand image collection with its
// image lists of every size, and the map pictures.
class TFormBildressourcenKV : public TBildressourcenForm, public IBildressourcen {
public:
    explicit TFormBildressourcenKV(TComponent* AOwner);
    ~TFormBildressourcenKV() override;
    TPageControl* container = nullptr;
    TTabSheet* kvhaupt = nullptr;
    TqkPanel* panel = nullptr;
    TImageCollection* ImageCollectionRechts_ = nullptr;
    TImageCollection* ImageCollectionKarte_ = nullptr;
    TImageList* ImageListbrowser = nullptr;  // 9 images of 18 × 18
    TImageList* ImageList2 = nullptr;        // 13 images of 60 × 60

    TVirtualImageList*& virtualimagelistrechts(Integer pixels) override;
    Integer Hoehe(TVirtualImageList* l) override;
    TVirtualImageList* NeueImageListRechts(Integer pixels) override;
    void FreeImageList(TVirtualImageList* l) override;
    void imagelistbrowser_GetBitmap(Integer index, TBitmap* bmp) override;
    TImageCollection* ImageCollectionRechts() override { return ImageCollectionRechts_; }
    TImageCollection* ImageCollectionKarte() override { return ImageCollectionKarte_; }

private:
    std::array<TVirtualImageList*, 241> listen_{};
};

// "KV5": start and page backgrounds of layout generation 5 and the old logo.
class TFormBildressourcenKV5 : public TBildressourcenForm {
public:
    explicit TFormBildressourcenKV5(TComponent* AOwner);
    TPageControl* container = nullptr;
    TTabSheet* kvhaupt = nullptr;
    TqkPanel* panel = nullptr;
};

// "KVMuster": the topic watermarks, each motif in the variants "Dunkel", "Hell" and "Nacht".
class TFormBildressourcenKVMuster : public TBildressourcenForm {
public:
    explicit TFormBildressourcenKVMuster(TComponent* AOwner);
};

// "TS": the pictures of the label windows.
class TFormBildressourcenTS : public TBildressourcenForm {
public:
    explicit TFormBildressourcenTS(TComponent* AOwner);
    TPageControl* container = nullptr;
    TTabSheet* Startseite = nullptr;
};

// "OB": the atlas tool bar.
class TFormBildressourcenOB : public TBildressourcenForm {
public:
    explicit TFormBildressourcenOB(TComponent* AOwner);
    TPageControl* container = nullptr;
    TTabSheet* ob4container = nullptr;
};

// "XE": logos and SVG pictures, and the blue entry image list.
class TFormBildressourcenXE : public TBildressourcenForm {
public:
    explicit TFormBildressourcenXE(TComponent* AOwner);
    TPageControl* container = nullptr;
    TTabSheet* tabbilder = nullptr;
    TTabSheet* tabschalterpng = nullptr;
    TImageList* ImageListLEBlau = nullptr;  // 10 images of 32 × 32
};

// "XE_TS": SVG pictures of the label windows.
class TFormBildressourcenXE_TS : public TBildressourcenForm {
public:
    explicit TFormBildressourcenXE_TS(TComponent* AOwner);
};

class TBildressourcenFkt {
public:
    TBildressourcenFkt() = default;
    TBildressourcenFkt(const TBildressourcenFkt&) = delete;
    TBildressourcenFkt& operator=(const TBildressourcenFkt&) = delete;
    // Each set is created on the first call (owned by the application) and kept.
    TFormBildressourcen* Allg();
    TFormBildressourcenKV* KV();
    TFormBildressourcenKV5* KV5();
    TFormBildressourcenKVMuster* KVMuster();
    TFormBildressourcenTS* TS();
    TFormBildressourcenOB* OB();
    TFormBildressourcenXE* XE();
    TFormBildressourcenXE_TS* XE_TS();
    // Whether the KV5 set has been created (it is not created by asking).
    bool KV5Geladen() const;
};

// The one accessor; created by the widget library's start. BildressourcenModulEnde frees the sets.
extern TBildressourcenFkt* oBildressourcenFkt;
TBildressourcenFkt& BildressourcenFkt();
void BildressourcenModulStart();
void BildressourcenModulEnde();
