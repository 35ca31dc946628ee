/*
 * Builds hidden forms full of named pictures and hands each one out through a single accessor that
 * creates it on demand. A form's constructor looks up its name list by its own class name, expands
 * it and turns each name into a control owned by the form, so pictures are later found with
 * FindComponent. The pointers to the finished forms are file-level variables shared by the
 * accessor and the module's shutdown. BildressourcenModulStart has to run before the accessor is
 * used, and BildressourcenModulEnde deletes the accessor and all sets.
 */
#include "ui/widgets/bild_ressourcen.h"

#include "core/facade/program_facade.h"
#include "foundation/lifetime.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/bild_motive.h"
#include "ui/widgets/bild_namen.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

// Null until BildressourcenModulStart has run, and null again after BildressourcenModulEnde.
TBildressourcenFkt* oBildressourcenFkt = nullptr;

TBildressourcenFkt& BildressourcenFkt() { return Gestartet(oBildressourcenFkt, "TBildressourcenFkt"); }

namespace {

// The program-wide references of the picture sets.
TFormBildressourcen* gAllg = nullptr;
TFormBildressourcenKV* gKV = nullptr;
TFormBildressourcenKV5* gKV5 = nullptr;
TFormBildressourcenKVMuster* gKVMuster = nullptr;
TFormBildressourcenTS* gTS = nullptr;
TFormBildressourcenOB* gOB = nullptr;
TFormBildressourcenXE* gXE = nullptr;
TFormBildressourcenXE_TS* gXE_TS = nullptr;

// The match is exact and case-sensitive, so the text a constructor passes must equal the wo field
// of its kBildNamen entry. An unknown name gives an empty list text, not null.
const char16_t* NamenVon(StringView form) {
    for (const kv::detail::TBildNamenListe& l : kv::detail::kBildNamen)
        if (form == l.wo) return l.namen;
    return u"";
}

// ref is one of the file-level set pointers, taken by reference so that the new form is remembered
// for later calls. The two SQLMonitor messages bracket the construction, so they appear only for
// the call that builds the set; they are left out while oProgrammFkt is null.
template <class T>
T* Hole(T*& ref, const char16_t* accessor) {
    if (!ref) {
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(String(u"TBildressourcenFkt.") + accessor + u" in", 1);
        // ref is assigned only once the constructor has finished, so it stays null if the
        // constructor throws and the next call tries again.
        ref = new T(Application);
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(String(u"TBildressourcenFkt.") + accessor + u" out", 2);
    }
    return ref;
}

// The length test comes first so that shorter names are rejected before the prefix is cut out;
// case does not matter. "ImgBtnX" passes, "imgbt" with five characters does not.
bool IstSchalterName(const String& n) { return n.size() >= 6 && SameText(n.substr(0, 6), u"imgbtn"); }

// Pictures are drawn at the list's own size and appended in order, so position i in the list is
// picture i as long as every picture before it could be drawn. With "menuek" and 38, entries 0 to
// 37 are requested at 18 × 15.
void FuelleListe(TImageList* l, const String& art, Integer anzahl) {
    for (Integer i = 0; i < anzahl; ++i)
        if (auto b = kv::detail::MaleListenBild(art, i, l->Width(), l->Height())) l->Add(*b);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TBildressourcenForm::TBildressourcenForm(TComponent* AOwner) : TForm(AOwner) { SetVisible(false); }

TImage* TBildressourcenForm::Bild(StringView name) const { return dynamic_cast<TImage*>(FindComponent(name)); }

TSVGImage* TBildressourcenForm::SVGBild(StringView name) const { return dynamic_cast<TSVGImage*>(FindComponent(name)); }

// One lookup serves both kinds of control, and the kind found decides where the graphic comes
// from. The result belongs to the control, so callers must not delete it or keep it beyond the
// life of the form.
const TGraphic* TBildressourcenForm::Grafik(StringView name) const {
    TComponent* c = FindComponent(name);
    if (auto* i = dynamic_cast<TImage*>(c)) return i->Picture().Graphic();
    if (auto* s = dynamic_cast<TSVGImage*>(c)) return &s->SVG();
    return nullptr;
}

// The form owns the control while seite is only its visual parent, which is why the lookup by name
// works on the form whichever page holds the picture. A name for which nothing can be drawn still
// yields a control, but without a graphic and with its bounds not set here.
TImage* TBildressourcenForm::NeuesBild(TWinControl* seite, const String& name) {
    auto* img = new TImage(this);
    img->SetName(name);
    img->SetParent(seite);
    if (auto b = kv::detail::MaleBild(name)) {
        // The drawn bitmap is converted to PNG before it goes into the control.
        TPngImage png;
        png.Assign(*b);
        img->Picture().SetGraphic(&png);
        img->SetBounds(0, 0, b->Width(), b->Height());
    }
    img->SetStretch(true);
    img->SetTransparent(true);
    return img;
}

TSVGImage* TBildressourcenForm::NeuesSVGBild(TWinControl* seite, const String& name) {
    auto* svg = new TSVGImage(this);
    svg->SetName(name);
    svg->SetParent(seite);
    svg->LoadFromBytes(kv::detail::SVGBild(name));
    svg->SetStretch(true);
    return svg;
}

// Pages and panels must be created and named before this call, because a name already owned by the
// form is skipped. The same test drops a name that occurs twice in the list.
void TBildressourcenForm::FuegeBilderHinzu(TWinControl* seite, const char16_t* namen) {
    for (const String& n : kv::detail::ExpandiereNamen(namen)) {
        if (FindComponent(n)) continue;  // a page of the set itself ("tabbilder")
        if (kv::detail::IstSVGName(n)) NeuesSVGBild(seite, n);
        else NeuesBild(seite, n);
    }
}

TTabSheet* TBildressourcenForm::NeueSeite(TPageControl* pc, const String& name, const String& caption) {
    auto* t = new TTabSheet(this);
    t->SetName(name);
    t->SetCaption(caption);
    t->SetPageControl(pc);
    return t;
}

namespace {
TPageControl* NeuerContainer(TForm* f) {
    auto* pc = new TPageControl(f);
    pc->SetName(u"container");
    pc->SetParent(f);
    pc->SetAlign(alClient);
    return pc;
}
}  // namespace

TFormBildressourcen::TFormBildressourcen(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcen");
    container = NeuerContainer(this);
    tabbilder = NeueSeite(container, u"tabbilder", u"bilder");
    // Both pages exist before the loop below, which needs them as parents and skips list entries
    // that carry their names.
    tabschalterpng = NeueSeite(container, u"tabschalterpng", u"schalterpng");
    // Button icons lie on "schalterpng", the rest on "bilder".
    for (const String& n : kv::detail::ExpandiereNamen(NamenVon(u"TFormBildressourcen"))) {
        if (FindComponent(n)) continue;
        NeuesBild(IstSchalterName(n) ? tabschalterpng : tabbilder, n);
    }
    ImageListMenuek = new TImageList(18, 15, this);
    ImageListMenuek->SetName(u"ImageListMenuek");
    FuelleListe(ImageListMenuek, u"menuek", 38);
    ImageListMenueh = new TImageList(16, 18, this);
    ImageListMenueh->SetName(u"ImageListMenueh");
    FuelleListe(ImageListMenueh, u"menueh", 10);
}

TFormBildressourcenKV::TFormBildressourcenKV(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenKV");
    container = NeuerContainer(this);
    kvhaupt = NeueSeite(container, u"kvhaupt", u"kvhaupt");
    panel = new TqkPanel(this);
    panel->SetName(u"panelkvhaupt");
    panel->SetParent(kvhaupt);
    panel->SetAlign(alClient);
    FuegeBilderHinzu(panel, NamenVon(u"TFormBildressourcenKV"));
    ImageCollectionRechts_ = new TImageCollection(this);
    ImageCollectionRechts_->SetName(u"ImageCollectionRechts");
    // Collection items are drawn once at this size, whatever size a list later asks for.
    constexpr Integer kQuelle = 64;  // source size; the lists scale from it
    for (const kv::detail::TBildNamenListe& o : kv::detail::kSammlungRechts)
        for (const String& item : kv::detail::ExpandiereSammlung(o.wo, o.namen))
            if (auto b = kv::detail::MaleSammlungsBild(item, kQuelle, kQuelle)) ImageCollectionRechts_->Add(item, *b);
    ImageCollectionKarte_ = new TImageCollection(this);
    ImageCollectionKarte_->SetName(u"ImageCollectionKarte");
    for (Integer n = 1; n <= 10; ++n)
        if (auto b = kv::detail::MaleKarte(n, 320, 160)) ImageCollectionKarte_->Add(u"karte" + IntToStr(n), *b);
    ImageListbrowser = new TImageList(18, 18, this);
    ImageListbrowser->SetName(u"ImageListbrowser");
    FuelleListe(ImageListbrowser, u"browser", 9);
    ImageList2 = new TImageList(60, 60, this);
    ImageList2->SetName(u"ImageList2");
    FuelleListe(ImageList2, u"2", 13);
}

TFormBildressourcenKV::~TFormBildressourcenKV() {
    // The lists are owned by the form; the cache only refers to them.
    listen_.fill(nullptr);
}

// The index is the pixel size itself, hence 241 slots for sizes up to 240. Sizes outside 1 to 240
// share the nearest slot: 0 uses slot 1 and 300 uses slot 240. The slot is returned by reference,
// and may hold null, so that the caller can store a list in it.
TVirtualImageList*& TFormBildressourcenKV::virtualimagelistrechts(Integer pixels) {
    return listen_[static_cast<size_t>(std::clamp<Integer>(pixels, 1, 240))];
}

// An empty cache slot can be passed directly; it counts as height 0.
Integer TFormBildressourcenKV::Hoehe(TVirtualImageList* l) { return l ? l->Height() : 0; }

// Names are added in collection order, so an image has the same index in lists of every size. The
// new list is owned by the form but not entered in listen_ here; that is done through the
// reference from virtualimagelistrechts.
TVirtualImageList* TFormBildressourcenKV::NeueImageListRechts(Integer pixels) {
    auto* l = new TVirtualImageList(this);
    l->SetImageCollection(ImageCollectionRechts_);
    l->SetSize(pixels, pixels);
    for (Integer i = 0; i < ImageCollectionRechts_->Count(); ++i) l->Add(ImageCollectionRechts_->GetNameByIndex(i));
    return l;
}

// Every slot that refers to the list is cleared before the deletion, so the cache keeps no
// dangling pointer. Lists that were never cached can be freed here too.
void TFormBildressourcenKV::FreeImageList(TVirtualImageList* l) {
    for (TVirtualImageList*& e : listen_)
        if (e == l) e = nullptr;
    delete l;
}

// Without a target bitmap or a list nothing happens, and the target keeps its content.
void TFormBildressourcenKV::imagelistbrowser_GetBitmap(Integer index, TBitmap* bmp) {
    if (bmp && ImageListbrowser) ImageListbrowser->GetBitmap(index, *bmp);
}

TFormBildressourcenKV5::TFormBildressourcenKV5(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenKV5");
    container = NeuerContainer(this);
    kvhaupt = NeueSeite(container, u"kvhaupt", u"kvhaupt");
    panel = new TqkPanel(this);
    panel->SetName(u"panelkvhaupt");
    panel->SetParent(kvhaupt);
    panel->SetAlign(alClient);
    FuegeBilderHinzu(panel, NamenVon(u"TFormBildressourcenKV5"));
}

TFormBildressourcenKVMuster::TFormBildressourcenKVMuster(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenKVMuster");
    // This set has no page control; the form itself is the parent of the pictures.
    FuegeBilderHinzu(this, NamenVon(u"TFormBildressourcenKVMuster"));
}

TFormBildressourcenTS::TFormBildressourcenTS(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenTS");
    container = NeuerContainer(this);
    Startseite = NeueSeite(container, u"Startseite", u"Startseite");
    FuegeBilderHinzu(Startseite, NamenVon(u"TFormBildressourcenTS"));
}

TFormBildressourcenOB::TFormBildressourcenOB(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenOB");
    container = NeuerContainer(this);
    ob4container = NeueSeite(container, u"ob4container", u"ob4container");
    FuegeBilderHinzu(ob4container, NamenVon(u"TFormBildressourcenOB"));
}

TFormBildressourcenXE::TFormBildressourcenXE(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenXE");
    container = NeuerContainer(this);
    tabbilder = NeueSeite(container, u"tabbilder", u"bilder");
    tabschalterpng = NeueSeite(container, u"tabschalterpng", u"schalterpng");
    FuegeBilderHinzu(tabbilder, NamenVon(u"TFormBildressourcenXE"));
    ImageListLEBlau = new TImageList(32, 32, this);
    ImageListLEBlau->SetName(u"ImageListLEBlau");
    FuelleListe(ImageListLEBlau, u"leblau", 10);
}

TFormBildressourcenXE_TS::TFormBildressourcenXE_TS(TComponent* AOwner) : TBildressourcenForm(AOwner) {
    SetName(u"FormBildressourcenXE_TS");
    FuegeBilderHinzu(this, NamenVon(u"TFormBildressourcenXE_TS"));
}

// ---------------------------------------------------------------------------------------------

TFormBildressourcen* TBildressourcenFkt::Allg() { return Hole(gAllg, u"Allg"); }
TFormBildressourcenKV* TBildressourcenFkt::KV() { return Hole(gKV, u"KV"); }
TFormBildressourcenKV5* TBildressourcenFkt::KV5() { return Hole(gKV5, u"KV5"); }
TFormBildressourcenKVMuster* TBildressourcenFkt::KVMuster() { return Hole(gKVMuster, u"KVMuster"); }
TFormBildressourcenTS* TBildressourcenFkt::TS() { return Hole(gTS, u"TS"); }
TFormBildressourcenOB* TBildressourcenFkt::OB() { return Hole(gOB, u"OB"); }
TFormBildressourcenXE* TBildressourcenFkt::XE() { return Hole(gXE, u"XE"); }
TFormBildressourcenXE_TS* TBildressourcenFkt::XE_TS() { return Hole(gXE_TS, u"XE_TS"); }
bool TBildressourcenFkt::KV5Geladen() const { return gKV5 != nullptr; }

// A repeated start keeps the existing accessor.
void BildressourcenModulStart() {
    if (!oBildressourcenFkt) oBildressourcenFkt = new TBildressourcenFkt();
}

// The sets hang on the file-level pointers and not on the accessor, so they can still be freed
// after it is gone. Each pointer is reset to null, and sets that were never requested are null
// already, so a second call does no harm.
void BildressourcenModulEnde() {
    delete oBildressourcenFkt;
    oBildressourcenFkt = nullptr;
    // The sets belong to the application; at the end of the program they go with it.
    auto frei = [](auto*& f) {
        delete f;
        f = nullptr;
    };
    frei(gAllg);
    frei(gKV);
    frei(gKV5);
    frei(gKVMuster);
    frei(gTS);
    frei(gOB);
    frei(gXE);
    frei(gXE_TS);
}
