// Button adaptation: a button's kind becomes an icon-font character, a named icon of the image
// collection or a picture of the general picture set fitted into one of the engine's image
// lists; the walks over a window's buttons, edits, menu items and record lists; the button bars
// of the generation-5 contrast scheme.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/gfx/imagecollection.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "ui/layout/brow_resize.h"
#include "ui/layout/button_bilder.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_edit_teile.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>

using kv::detail::KnopfBild;
using kv::detail::TKnopfBild;
using kv::detail::TKnopfWeg;

namespace {

constexpr TColor kKeineFarbe = 123456;
constexpr Char kPfeil = 0x25BC;  // "▼"

bool FontDa(const String& name) {
    if (kv::detail::KnopfSystem().FontDa) return kv::detail::KnopfSystem().FontDa(name);
    return ScreenSS().fontexists(name);
}

bool NeuLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }

bool Enthaelt(const String& s, StringView t) { return s.find(t) != String::npos; }

// The entry of the kinds the adaptation decides itself, for the present look.
TKnopfBild Besonders(const TKnopfBild& e, TqkBitBtn* t, ToLayoutBasis& l, bool& erzwungen, bool& startseite) {
    TKnopfBild r = e;
    const bool gen5 = l.layoutKv5() || l.layoutTS5();
    auto bilder = [&r](const String& n, const String& g, const String& b) {
        r.normal = n;
        r.grau = g;
        r.blau = b;
    };
    switch (e.kind) {
    case bkKDatum:
        r.weg = TKnopfWeg::NurBilder;
        bilder(NeuLayout() ? u"imgbtnkalender15_kv7" : u"imgbtnkalender15", u"imgbtnkalender15g", u"");
        break;
    case bkKUhrzeit:
        r.weg = TKnopfWeg::NurBilder;
        bilder(NeuLayout() ? u"imgbtnuhr15_kv7" : u"imgbtnuhr15", u"imgbtnuhr15g", u"");
        break;
    case bkLupe:
        r.weg = TKnopfWeg::ZweiWege;
        r.groesse = 24;
        if (t->qkVirtSchrift) {
            erzwungen = true;
            r.mdl2 = 0xE71E;
            r.iconname = u"weitere\\lupe_rechts_dgrau";
            r.ohneCaption = true;
        } else {
            r.iconname = u"Schalter\\Suche";
            bilder(u"imgLupe24", u"imgLupe24", u"");
        }
        break;
    case bkHome:
    case bkGHome: {
        const bool gross = e.kind == bkGHome;
        if (gen5) {
            r.weg = TKnopfWeg::ZweiWege;
            r.groesse = gross ? 32 : 24;
            r.iconname = u"Schalter\\LEStartseite";
            const String n = gross && l.UseThemes() ? u"imgbtnhome32" : u"imgbtnhome24";
            bilder(n, n + u"g", n + u"b");
            startseite = true;
        } else {
            r.weg = TKnopfWeg::NurBilder;
            const String n = gross ? u"imgbtnclose32" : u"imgbtnclose24";
            bilder(n, n + u"g", n + u"b");
        }
        break;
    }
    default: break;
    }
    return r;
}

TImageAlignment AusrichtungVon(TButtonLayout l) {
    switch (l) {
    case blGlyphRight: return iaRight;
    case blGlyphTop: return iaTop;
    case blGlyphBottom: return iaBottom;
    default: return iaLeft;
    }
}

enum class Satz { Normal, Grau, Blau };

// The fitted cell of a picture: centred at its own size, or scaled down to the height classes
// 24 and 18; transparent around it and where it has the colour of its top-left pixel.
std::unique_ptr<TBitmap> Zelle(const TGraphic& g, Integer W, Integer H, bool eigeneGroesse, bool randFarbe) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf32bit);
    b->SetSize(W, H);
    for (Integer y = 0; y < H; ++y) std::fill_n(b->ScanLine(y), W * 4, Byte(0));
    const Integer w = g.Width(), h = g.Height();
    if (w == W && h == H) {
        b->Canvas().Draw(0, 0, g);
    } else if (eigeneGroesse) {
        b->Canvas().Draw((W - w) / 2, (H - h) / 2, g);
    } else {
        const Integer hz = h > 24 ? 24 : h > 18 ? 18 : h;
        const Integer wz = Integer(std::nearbyint(double(w) * hz / h));
        const Integer x = (W - wz) / 2, y = (H - hz) / 2;
        b->Canvas().StretchDraw(Rect(x, y, x + wz, y + hz), g);
    }
    if (randFarbe) {
        // An opaque top-left pixel marks the background colour of the picture.
        TBitmap quelle;
        quelle.Assign(g);
        if (quelle.Width() > 0 && quelle.Height() > 0) {
            const Byte* p = quelle.ScanLine(0);
            if (p[3] == 0xFF)
                for (Integer y = 0; y < H; ++y) {
                    Byte* z = b->ScanLine(y);
                    for (Integer x = 0; x < W; ++x, z += 4)
                        if (z[0] == p[0] && z[1] == p[1] && z[2] == p[2]) z[3] = 0;
                }
        }
    }
    b->SetAlphaFormat(afDefined);
    return b;
}

}  // namespace

ToLayoutBasis::~ToLayoutBasis() {
    for (TImageList** l : {&btnimagelist15, &btnimagelistStrich, &btnimagelist18, &btnimagelist24, &btnimagelist32,
                           &btnimagelist15grau, &btnimagelist18grau, &btnimagelist24grau, &btnimagelist32grau,
                           &btnimagelist15blau, &btnimagelist18blau, &btnimagelist24blau, &btnimagelist32blau}) {
        delete *l;
        *l = nullptr;
    }
}

TImageList* ToLayoutBasis::BtnImageList(TImageList*& feld, Integer w, Integer h) {
    if (!feld) {
        // The lists outlive every window; the engine frees them at its end.
        feld = new TImageList(w, h, nullptr);
    }
    return feld;
}

Integer ToLayoutBasis::BildPosition(TImage* bild, TImageList* liste, bool eigeneGroesse) {
    if (!bild || !liste) return -1;
    const BildSchluessel k{bild, -1, liste};
    if (auto it = bildPositionen_.find(k); it != bildPositionen_.end()) return it->second;
    const TGraphic* g = bild->Picture().Graphic();
    if (!g || g->Empty()) return -1;
    Integer n = -1;
    try {
        const bool rand = !SameText(bild->Name(), u"imgbtnlisteneu24") && !SameText(bild->Name(), u"imgbtnlisteneu32");
        n = liste->Add(*Zelle(*g, liste->Width(), liste->Height(), eigeneGroesse, rand));
    } catch (const std::exception&) {
        // Not added: the next use tries again.
        ProtokolliereAusnahme(u"ToLayoutBasis.BildPosition");
        return -1;
    }
    if (n < 0) return -1;
    bildPositionen_[k] = n;
    if (bild->Tag() == 0) bild->SetTag(n + 1);
    return n;
}

Integer ToLayoutBasis::ListenbildPosition(TCustomImageList* quelle, Integer n, TImageList* liste) {
    if (!quelle || !liste || !quelle->IsIndexAvailable(n)) return -1;
    const BildSchluessel k{quelle, n, liste};
    if (auto it = bildPositionen_.find(k); it != bildPositionen_.end()) return it->second;
    Integer r = -1;
    try {
        TBitmap b;
        if (!quelle->GetBitmap(n, b) || b.Empty()) return -1;
        const bool passt = b.Width() <= liste->Width() && b.Height() <= liste->Height();
        if (passt) {
            r = liste->Add(*Zelle(b, liste->Width(), liste->Height(), true, false));
        } else {
            // Wider or higher than the cell: scaled down to fit, keeping its aspect.
            const double f = std::min(double(liste->Width()) / b.Width(), double(liste->Height()) / b.Height());
            auto z = std::make_unique<TBitmap>();
            z->SetPixelFormat(pf32bit);
            z->SetSize(liste->Width(), liste->Height());
            for (Integer y = 0; y < z->Height(); ++y) std::fill_n(z->ScanLine(y), z->Width() * 4, Byte(0));
            const Integer w = std::max<Integer>(1, Integer(std::lround(b.Width() * f)));
            const Integer h = std::max<Integer>(1, Integer(std::lround(b.Height() * f)));
            const Integer x = (liste->Width() - w) / 2, y = (liste->Height() - h) / 2;
            z->Canvas().StretchDraw(Rect(x, y, x + w, y + h), b);
            z->SetAlphaFormat(afDefined);
            r = liste->Add(*z);
        }
    } catch (const std::exception&) {
        // Not added: the next use tries again.
        ProtokolliereAusnahme(u"ToLayoutBasis.ListenbildPosition");
        return -1;
    }
    if (r >= 0) bildPositionen_[k] = r;
    return r;
}

void ToLayoutBasis::AnpassungEinButtonKv5(TqkBitBtn* t, bool blau, TqkForm* qkForm) {
    if (!t) return;
    const TqkBitBtnKind kind = t->qkKindKv5() != bkCustom ? t->qkKindKv5() : t->qkKind();
    const TKnopfBild* roh = KnopfBild(kind);
    if (!roh) return;
    bool erzwungen = false, startseite = false;
    const TKnopfBild e = roh->weg == TKnopfWeg::Besonders ? Besonders(*roh, t, *this, erzwungen, startseite) : *roh;

    const bool iconWeg =
        erzwungen || (e.weg == TKnopfWeg::ZweiWege && NeuLayout() && (e.groesse != 15 || t->qkVirtSchrift));
    if (iconWeg) {
        t->SetqkKind(bkCustom);
        t->SetqkKindKv5(bkCustom);
        if (!t->Glyph().Empty()) t->SetGlyph(TBitmap());
        if (e.mdl2 && FontDa(u"Segoe MDL2 Assets")) {
            t->Font().SetName(u"Segoe MDL2 Assets");
            t->SetCaption(String(1, e.mdl2));
        } else if (e.symbol && FontDa(u"Segoe UI Symbol")) {
            t->Font().SetName(u"Segoe UI Symbol");
            t->SetCaption(String(1, e.symbol));
        } else {
            AnpassungBtnImagename(qkForm, t, e.groesse, e.iconname, kKeineFarbe);
            if (e.ohneCaption) t->SetCaption(String());
        }
    } else {
        TFormBildressourcen* res = BildressourcenFkt().Allg();
        const enumFarbschema fs = Farbschema();
        const bool kontrast = fs == eFarbschemaKontrastKV5 || fs == eFarbschemaKontrastKV7;
        const bool themes = UseThemes();
        const bool groesser = Winskal().vergroessert(qkForm);
        // One picture of the chosen set; false ends the adaptation (a name without size token).
        auto anwenden = [&](const String& name, Satz satz) -> bool {
            TImage* p = res && !name.empty() ? res->Bild(name) : nullptr;
            if (!p) return true;
            bool ersetzt = false;
            if (themes) {
                const String n = p->Name();
                String kleiner;
                if (size_t i = n.find(u"32"); i != String::npos) kleiner = n.substr(0, i) + u"24" + n.substr(i + 2);
                else if (size_t j = n.find(u"24"); j != String::npos) kleiner = n.substr(0, j) + u"18" + n.substr(j + 2);
                if (!kleiner.empty())
                    if (TImage* k = res->Bild(kleiner)) {
                        p = k;
                        ersetzt = true;
                    }
            }
            const TGraphic* g = p->Picture().Graphic();
            if (g && !g->Empty()) t->SetImageNormal(*g);
            if (!themes) return true;
            const String klein = LowerCase(p->Name());
            if (!Enthaelt(klein, u"15") && t->qkKindKv5() != bkKClose) {
                TImageMargins& m = t->ImageMargins();
                switch (t->Layout()) {
                case blGlyphLeft: m.SetLeft(3); break;
                case blGlyphTop: m.SetTop(3); break;
                case blGlyphBottom: m.SetBottom(3); break;
                case blGlyphRight: m.SetRight(3); break;
                }
            }
            t->SetImageAlignment(iaCenter);
            if (Enthaelt(t->Caption(), u"|")) t->SetCaption(StringReplace(t->Caption(), u"|", u"\r\n", rfReplaceAll));
            TImageList** feld = nullptr;
            Integer w = 0, h = 0;
            auto nimm = [&](TImageList*& normal, TImageList*& grau, TImageList*& blauL, Integer ww, Integer hh) {
                feld = satz == Satz::Normal ? &normal : satz == Satz::Grau ? &grau : &blauL;
                w = ww;
                h = hh;
            };
            if (Enthaelt(klein, u"15")) nimm(btnimagelist15, btnimagelist15grau, btnimagelist15blau, 15, 15);
            if (Enthaelt(klein, u"18")) nimm(btnimagelist18, btnimagelist18grau, btnimagelist18blau, 18, 18);
            if (Enthaelt(klein, u"24")) nimm(btnimagelist24, btnimagelist24grau, btnimagelist24blau, 24, 24);
            if (satz == Satz::Normal && Enthaelt(klein, u"strich")) {
                feld = &btnimagelistStrich;
                w = 31;
                h = 4;
            }
            if (Enthaelt(klein, u"32")) nimm(btnimagelist32, btnimagelist32grau, btnimagelist32blau, 32, 32);
            if (!feld) return false;
            TImageList* liste = BtnImageList(*feld, w, h);
            const Integer pos = BildPosition(p, liste, groesser || ersetzt);
            if (pos >= 0) {
                t->SetImages(liste);
                t->SetImageIndex(pos);
            }
            t->SetImageAlignment(t->Caption().empty() ? iaCenter : AusrichtungVon(t->Layout()));
            if (t->qkMenue()) {
                if (t->qkKindKv5() == bkkPfeilschwarz) {
                    t->SetCaption(String(1, kPfeil));
                    t->SetImages(nullptr);
                } else if (satz == Satz::Normal && !Enthaelt(t->Caption(), String(1, kPfeil))) {
                    t->SetCaption(t->Caption() + u" " + String(1, kPfeil));
                }
            }
            return true;
        };
        if (!kontrast) {
            anwenden(e.normal, Satz::Normal);
        } else if (anwenden(e.grau, Satz::Grau) && blau && !e.blau.empty()) {
            anwenden(e.blau, Satz::Blau);
        }
    }
    if (startseite) t->SetCaption(Uebersetze(u"&Startseite"));
}

// ---------------------------------------------------------------------------------------------
// The walks

namespace {

// The take-over button of an edit (the side button that hands the edit's value on).
bool IstUebernahme(const TqkEditBtn* b) {
    return b->Bild() == TqkEditBild::Uebernahme || (b->qkVirtSchrift && !b->Caption().empty());
}

}  // namespace

void ToLayoutBasis::AnpassungButtonsKv5(TWinControl* f, TqkForm* ff) {
    if (!f) return;
    const bool formweg = dynamic_cast<TForm*>(f) != nullptr;
    const bool themes = formweg && UseThemes();
    auto element = [&](TComponent* c) {
        if (auto* b = dynamic_cast<TqkBitBtn*>(c)) AnpassungEinButtonKv5(b, false, ff);
        if (auto* e = dynamic_cast<TqkEdit*>(c)) {
            // The side buttons of the edits draw their own pictures; the walk chooses the one of
            // the execute button: the take-over button keeps its look when the whole window is
            // adapted, every other one shows the document or web picture.
            if (TqkEditBtn* x = e->btnexecute)
                if (!(formweg && IstUebernahme(x))) x->SetBild(e->btndoc ? TqkEditBild::Dokument : TqkEditBild::Weblink);
        }
        if (themes)
            if (auto* m = dynamic_cast<TMenuItem*>(c)) ZeichneCaptionBild(m, TRect{}, nullptr, ff);
    };
    if (formweg) {
        // Adapting may create components; the walk covers those there at its start.
        const Integer n = f->ComponentCount();
        for (Integer i = 0; i < n && i < f->ComponentCount(); ++i) element(f->Components(i));
    } else {
        for (Integer i = 0; i < f->ControlCount(); ++i) element(f->Controls(i));
    }
}

void ToLayoutBasis::ResizeAllqkBrow(TWinControl* w) {
    kv::detail::LayoutSpur(u"ToLayoutBasis.ResizeAllqkBrow in", 1);
    auto lauf = [](auto& self, TWinControl* p) -> void {
        if (!p) return;
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            TControl* c = p->Controls(i);
            if (auto* b = dynamic_cast<IqkBrowResize*>(c)) {
                b->SetResizeerzwingen(true);
                b->BrowResize();
                b->SetResizeerzwingen(false);
            } else if (auto* wc = dynamic_cast<TWinControl*>(c)) {
                self(self, wc);
            }
        }
    };
    lauf(lauf, w);
    kv::detail::LayoutSpur(u"ToLayoutBasis.ResizeAllqkBrow out", 2);
}

// ---------------------------------------------------------------------------------------------
// Button bars of the contrast scheme

void ToLayoutBasis::Win10Schalter_(TPanel* p, TqkForm* qkForm) {
    if (!p || Farbschema() != eFarbschemaKontrastKV5) return;
    if (oSetups) p->SetColor(oSetups->HintergrundColor_gc(true, eFarbschemaNo));
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TqkBitBtn*>(p->Controls(i))) {
            AnpassungEinButtonKv5(b, true, qkForm);
            b->SetStyleElements(0);
            b->Font().SetColor(TColor(0x00FFFFFF));
        }
}

void ToLayoutBasis::Win10Schalterleiste(TPanel* p, Integer margin, bool align) {
    if (!p || Farbschema() != eFarbschemaKontrastKV5 || p->Name().empty()) return;
    if (align) p->SetAlign(alBottom);
    p->SetStyleElements(0);
    p->SetColor(ColorSwitch_gc(p->Color(), u"Button", u"Hintergrund"));
    if (auto* pp = dynamic_cast<TqkPaintPanel*>(p)) pp->SetMuster(ePaintPNone);
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (auto* unter = dynamic_cast<TPanel*>(c)) Win10Schalterleiste(unter, margin, false);
        const Integer m = std::max<Integer>((p->Height() - 60) / 2, margin);
        if (m > 0)
            if (auto* b = dynamic_cast<TqkBitBtn*>(c)) {
                b->Margins().SetBounds(0, m, 0, m);
                b->SetAlignWithMargins(true);
            }
    }
}

// ---------------------------------------------------------------------------------------------

void kv::detail::KnopfHooksFuellen() {
    QkFormDienste().AnpassungButtonsKv5 = [](TqkForm* f, TqkForm* ff) { LayoutObjekt().AnpassungButtonsKv5(f, ff); };
    TqkLayoutDienste& l = QkLayoutDienste();
    l.AnpassungButtonsKv5 = [](TWinControl* c, TqkForm* f) { LayoutObjekt().AnpassungButtonsKv5(c, f); };
    l.AnpassungEinButtonKv5 = [](TqkBitBtn* b, bool blau, TqkForm* f) { LayoutObjekt().AnpassungEinButtonKv5(b, blau, f); };
    l.ScrollBoxMouseWheel = [](TScrollBox* sb, TShiftState s, Integer d, TPoint p, bool& h) {
        LayoutObjekt().ScrollBoxMouseWheel(sb, s, d, p, h);
    };
    if (oProgrammFkt)
        oProgrammFkt->Dienste().CheckImagenameRechts = [](TImageCollection* c, TVirtualImageList* l2, const String& n) {
            return LayoutObjekt().CheckImagenameRechts(c, l2, n);
        };
}

void kv::detail::KnopfHooksLeeren() {
    QkFormDienste().AnpassungButtonsKv5 = nullptr;
    TqkLayoutDienste& l = QkLayoutDienste();
    l.AnpassungButtonsKv5 = nullptr;
    l.AnpassungEinButtonKv5 = nullptr;
    l.ScrollBoxMouseWheel = nullptr;
    if (oProgrammFkt) oProgrammFkt->Dienste().CheckImagenameRechts = nullptr;
}
