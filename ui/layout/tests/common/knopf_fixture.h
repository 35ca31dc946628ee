// A window with the program's buttons for the button adaptation tests: the look chosen by colour
// scheme, the icon fonts of the screen described, pictures compared by their pixels.
#pragma once

#include "common/layout_fixture.h"
#include "platform/gfx/imagecollection.h"
#include "platform/vcl/menus.h"
#include "ui/layout/button_bilder.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_buttons.h"

#include <memory>
#include <set>

class KnopfTest : public LayoutTest {
protected:
    std::unique_ptr<TqkForm> f;

    void SetUp() override {
        LayoutTest::SetUp();
        Schriften({});
        f = std::make_unique<TqkForm>(nullptr);
        f->SetName(u"Knopffenster");
        f->SetBounds(80, 80, 640, 420);
    }
    void TearDown() override {
        f.reset();
        kv::detail::KnopfSystem() = kv::detail::TKnopfSystem{};
        LayoutTest::TearDown();
    }
    // The colour scheme with its style activated.
    void Look(enumFarbschema s, bool layouts = true) {
        Schema(s, layouts);
        E().InitThemes(true);
    }
    // The icon fonts the screen has.
    void Schriften(std::set<String> da) {
        kv::detail::KnopfSystem().FontDa = [da](const String& n) { return da.count(n) > 0; };
    }
    template <class T = TqkBitBtn>
    T* Neu(TWinControl* parent, TComponent* owner = nullptr, const String& name = {}) {
        auto* c = new T(owner ? owner : f.get());
        if (parent) c->SetParent(parent);
        if (!name.empty()) static_cast<TComponent*>(c)->SetName(name);
        return c;
    }
    TqkBitBtn* Knopf(TqkBitBtnKind k, TWinControl* parent = nullptr) {
        auto* b = Neu(parent ? parent : f.get());
        b->SetBounds(10, 10, 120, 34);
        b->SetqkKind(k);
        return b;
    }
    TFormBildressourcen* Allg() { return oBildressourcenFkt->Allg(); }
    const TGraphic* Bild(const String& name) {
        TImage* i = Allg()->Bild(name);
        return i ? i->Picture().Graphic() : nullptr;
    }
    static std::string Pixel(const TGraphic& g) {
        TPngImage p;
        p.Assign(g);
        return p.SaveToBytes();
    }
    // The button's own picture is that picture of the picture set.
    bool Zeigt(TqkBitBtn* b, const String& name) {
        const TGraphic* g = Bild(name);
        return g && !b->ImageNormal().Empty() && Pixel(b->ImageNormal()) == Pixel(*g);
    }
    // Some pixel of a list image is not transparent.
    static bool Sichtbar(const TCustomImageList* l, Integer i) {
        TBitmap b;
        if (!l || !l->GetBitmap(i, b)) return false;
        b.SetPixelFormat(pf32bit);
        for (Integer y = 0; y < b.Height(); ++y) {
            const Byte* z = b.ScanLine(y);
            for (Integer x = 0; x < b.Width(); ++x)
                if (z[x * 4 + 3] > 0) return true;
        }
        return false;
    }
};
