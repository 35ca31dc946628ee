// Button icons of the image collection in the colour variant of the scheme, whole button bars
// coloured and given their icons, and the small helpers: the caption copy of page windows, the
// splitter grips, the accelerator boxes of edits, wheel scrolling of scroll boxes and the resize
// of full-page titles.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/gfx/imagecollection.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/button_bilder.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_splitter.h"

#include <cmath>

namespace {

// Picks the variant of a button icon that suits the text colour and colour scheme, and applies it
// to single buttons or whole control trees. changebtn works out a background per button, strips
// the old variant suffix from the icon name and hands the base name to AnpassungBtnImagename,
// which tries suffixes until the image collection knows one. The remaining functions are
// independent helpers: most walk a control tree and act on one control class, the others copy a
// page caption, scroll a box or lay out a title panel.
constexpr TColor kKeineFarbe = 123456;
constexpr TColor kWeiss = 0x00FFFFFF;

bool Enthaelt(const String& s, StringView t) { return s.find(t) != String::npos; }

// The text after the first "\" (empty when there is none).
String NachTrenner(const String& s) {
    // Cuts at the first separator only, so "A\B\C" gives "B\C".
    const size_t p = s.find(u'\\');
    return p == String::npos ? String() : s.substr(p + 1);
}

String Ersetze(const String& s, StringView alt, StringView neu) { return StringReplace(s, alt, neu, rfReplaceAll); }

TColor SchwarzWeiss(TColor c, Byte modus) {
    return Grafik().GetColorSchwarzWeiss_gc(c, modus);
}

// Every control below w, children before the control itself.
template <class F>
void Nachordnung(TControl* c, F&& f) {
    // The callback runs after the loop over the control's own children has ended, so it may add or
    // remove children of that control without disturbing the walk. Changing siblings would shift
    // the parent's index. The root itself is visited too.
    if (auto* w = dynamic_cast<TWinControl*>(c))
        for (Integer i = 0; i < w->ControlCount(); ++i) Nachordnung(w->Controls(i), f);
    f(c);
}

}  // namespace

// Turns an icon name into one the image list can use, loading it into a virtual list on demand.
// The result is empty when the list or collection is null, or when the collection knows neither
// the full name nor the part after the separator.
String ToLayoutBasis::CheckImagenameRechts(TImageCollection* imagecollectionrechts, TCustomImageList* images,
                                           const String& name) {
    if (!imagecollectionrechts) return String();
    const String rest = NachTrenner(name);
    const bool trenner = name.find(u'\\') != String::npos;
    if (imagecollectionrechts->GetIndexByName(name) < 0 &&
        !(trenner && imagecollectionrechts->GetIndexByName(rest) >= 0))
        return String();
    if (!images) return String();
    String r = name;
    // Other kinds of image list skip this block and get the name back unchanged.
    if (auto* v = dynamic_cast<TVirtualImageList*>(images); v && v->GetIndexByName(name) < 0) {
        if (trenner && v->GetIndexByName(rest) >= 0) {
            r = rest;
        } else {
            try {
                v->Add(name);
            } catch (const std::exception&) {
                // The list keeps what it had; the name is answered as it was asked for.
            }
            // Checked again because the add may have registered the image under its short name. If
            // neither form is found, the full name is still returned.
            if (v->GetIndexByName(name) < 0 && trenner && v->GetIndexByName(rest) >= 0) r = rest;
        }
    }
    return r;
}

// Chooses normal, hot and pressed icon for a button from a base name without variant suffix. An
// imageheight of -1 or a null form keeps the current image list, and kKeineFarbe as farbe means
// the button's font colour decides. Buttons whose kind is not bkCustom in both kind properties are
// left alone.
void ToLayoutBasis::AnpassungBtnImagename(TqkForm* f, TqkBitBtn* btn, Integer imageheight, const String& name,
                                          TColor farbe) {
    if (!btn || btn->qkKind() != bkCustom || btn->qkKindKv5() != bkCustom) return;
    // Remembered before the list is exchanged, since that step clears the name on the button.
    const String alt = btn->ImageName();
    bool geaendert = false;
    if (imageheight != -1 && f) {
        TVirtualImageList* l = ProgrammFkt().GetImageListRechts(f, imageheight, eFontFaktorHeight);
        if (l && btn->Images() != l) {
            btn->SetImages(l);
            btn->SetImageName(String());
            geaendert = true;
        }
    }
    const TColor c = farbe == kKeineFarbe ? btn->Font().Color() : farbe;
    // Only exact white selects the white variants; a very light grey still counts as dark.
    const bool weiss = c == kWeiss;
    auto* liste = dynamic_cast<TVirtualImageList*>(btn->Images());
    auto pruefe = [&](const String& n) {
        // A button without a virtual image list gets an empty answer for every candidate and so
        // ends up without an icon name.
        return liste ? ProgrammFkt().CheckImagenameRechts(liste, n) : String();
    };
    String normal, hot, pressed;
    // Such a name already carries its variant: for white text "x_dgrau" becomes "x_weiss",
    // otherwise it is used as it is. No scheme fallback follows.
    if (Enthaelt(name, u"_dgrau")) {
        normal = pruefe(weiss ? Ersetze(name, u"_dgrau", u"_weiss") : name);
    } else {
        // The plain colour suffix wins over the scheme variants. With white text and scheme
        // eFarbschemaNo the order is "_weiss", "_b_weiss", "_b", "_b_schwarz", and the first one
        // known is taken.
        normal = pruefe(name + (weiss ? u"_weiss" : u"_schwarz"));
        if (normal.empty()) {
            switch (Farbschema()) {
            case eFarbschemaNo:
            case eFarbschemaBuntKV7:
                normal = pruefe(name + (weiss ? u"_b_weiss" : u"_b_schwarz"));
                if (normal.empty()) normal = pruefe(name + u"_b");
                break;
            case eFarbschemaNachtKV7:
                normal = pruefe(name + u"_n");
                // Hot and pressed names are filled only in the night and contrast cases; elsewhere
                // they stay empty, and assigning them below clears what an earlier scheme had set.
                hot = pruefe(name + u"_n_mo");
                pressed = pruefe(name + u"_n_p");
                break;
            case eFarbschemaKontrastKV7:
                normal = pruefe(name + u"_k");
                hot = pruefe(name + u"_k_mo");
                pressed = pruefe(name + u"_k_p");
                break;
            default: break;
            }
            if (normal.empty()) normal = pruefe(name + u"_b_schwarz");
        }
    }
    if (normal != alt) {
        btn->SetImageName(String());
        btn->SetImageName(normal);
        btn->SetHotImageName(hot);
        btn->SetPressedImageName(pressed);
        geaendert = true;
    } else if (geaendert) {
        // The name is the same but the list is new, so the name cleared during the exchange has to
        // be put back.
        btn->SetImageName(alt);
    }
    if (geaendert) btn->Invalidate();
}

// Recolours the buttons below tp at any depth and refreshes their icons. Each recursion passes the
// child as the new tp, so the panel colour considered is that of a button's direct parent. With
// mitmuster the colour from the settings replaces it.
void ToLayoutBasis::changebtn(TqkForm* f, TWinControl* tp, Integer imageheight, bool mitmuster, Integer fontsize) {
    if (!tp) return;
    const bool neu = oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
    for (Integer i = 0; i < tp->ControlCount(); ++i) {
        TControl* c = tp->Controls(i);
        if (auto* b = dynamic_cast<TqkBitBtn*>(c)) {
            const enumFarbschema fs = Farbschema();
            if (mitmuster) {
                // In the old layout, scheme eFarbschemaNachtKV5 matches neither branch and the
                // button keeps its background setting.
                if (neu) b->zeigehauptuntergrund_startseiten = eButtonUntergrund_AllPseiten;
                else if (fs == eFarbschemaKontrastKV5) b->zeigehauptuntergrund_startseiten = eButtonUntergrund__None;
                else if (fs != eFarbschemaNachtKV5) b->zeigehauptuntergrund_startseiten = eButtonUntergrund_AllePSeitenhell;
            }
            if (fontsize > 0) b->Font().SetSize(fontsize);
            TColor k = kKeineFarbe;
            if (auto* p = dynamic_cast<TPanel*>(tp)) k = p->Color();
            if (mitmuster && oSetups) {
                const TColor h = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
                k = neu ? h : Grafik().GetColorProzent_gc(h, 30);
            }
            // Without a known background the font colour stays, and the icon below then follows
            // that font colour.
            if (k != kKeineFarbe) b->Font().SetColor(SchwarzWeiss(k, 0));
            auto* v = dynamic_cast<TVirtualImageList*>(b->Images());
            // Lists fed from another collection are skipped, because the suffix scheme applies to
            // the shared collection.
            if (v && v->ImageCollection() && v->ImageCollection() == ProgrammFkt().imagecollectionrechts()) {
                String basis = b->ImageName();
                // The longer suffixes must come first: removing "_b" before "_b_weiss" would leave
                // "_weiss" behind.
                for (StringView s : {u"_b_weiss", u"_b_schwarz", u"_k_weiss", u"_k_schwarz", u"_n", u"_k", u"_b"})
                    basis = Ersetze(basis, s, u"");
                // Restores the folder when a suffix was removed and the name lacks it:
                // "drucken_b_weiss" becomes "drucken", then "Schalter\drucken".
                if (basis != b->ImageName() && !Enthaelt(basis, u"Schalter\\")) basis = u"Schalter\\" + basis;
                if (!basis.empty())
                    AnpassungBtnImagename(f, b, imageheight, basis, k == kKeineFarbe ? b->Font().Color() : SchwarzWeiss(k, 3));
                if (mitmuster && b->Layout() == blGlyphTop && !b->ImageName().empty() && f)
                    b->SetSpacing(f->Wert2ScreenX(12, eFontFaktorHeight));
            }
        }
        if (auto* w = dynamic_cast<TWinControl*>(c)) changebtn(f, w, imageheight, mitmuster, fontsize);
    }
}

// Copies the heading found inside a page to the form's components whose names begin with
// "lCaption1l". The heading is recognised by tags: a container 10013 with a direct child 10001,
// which in turn has a direct child 10003. It does nothing unless layoutTS5() or kv holds.
void ToLayoutBasis::PagesSetCaption(TForm* f, TWinControl* page, bool kv) {
    if (!f || !page || !(layoutTS5() || kv)) return;
    auto kind = [](TWinControl* w, NativeInt tag) -> TControl* {
        for (Integer i = 0; w && i < w->ControlCount(); ++i)
            if (w->Controls(i)->Tag() == tag) return w->Controls(i);
        return nullptr;
    };
    String text;
    // The lambda receives itself as a parameter because it cannot name itself while being defined.
    // The search goes depth first and passes over empty captions until it meets a filled one.
    auto suche = [&](auto& self, TWinControl* w) -> bool {
        for (Integer i = 0; i < w->ControlCount(); ++i) {
            auto* c = dynamic_cast<TWinControl*>(w->Controls(i));
            if (!c) continue;
            if (c->Tag() == 10013)
                if (auto* zeile = dynamic_cast<TWinControl*>(kind(c, 10001)))
                    if (TControl* l = kind(zeile, 10003)) {
                        text = l->Caption();
                        if (!text.empty()) return true;
                    }
            if (self(self, c)) return true;
        }
        return false;
    };
    // With no filled heading the existing captions stay as they are.
    if (!suche(suche, page)) return;
    for (Integer i = 0; i < f->ComponentCount(); ++i) {
        TComponent* c = f->Components(i);
        if (StartsStr(u"lCaption1l", c->Name()))
            if (auto* ctl = dynamic_cast<TControl*>(c)) ctl->SetCaption(text);
    }
}

// Creates the grips of all splitters in the tree, then positions and finally shows them, so that
// none appears at a stale place.
void ToLayoutBasis::ZeigeSplitterAnfasser(TControl* f) {
    Nachordnung(f, [](TControl* c) {
        if (auto* s = dynamic_cast<TqkSplitter*>(c)) {
            s->ErstelleAnfasser();
            s->PositioniereAnfasser();
            s->ZeigeAnfasser(true);
        }
    });
}

// Only moves grips; creating and showing them is left to ZeigeSplitterAnfasser.
void ToLayoutBasis::AktualisiereSplitterAnfasser(TControl* f) {
    Nachordnung(f, [](TControl* c) {
        if (auto* s = dynamic_cast<TqkSplitter*>(c)) s->PositioniereAnfasser();
    });
}

void ToLayoutBasis::EntferneSplitterAnfasser(TControl* f) {
    Nachordnung(f, [](TControl* c) {
        if (auto* s = dynamic_cast<TqkSplitter*>(c)) s->EntferneAnfasser();
    });
}

void ToLayoutBasis::ErstellePAccChars(TWinControl* f) {
    Nachordnung(f, [](TControl* c) {
        if (auto* e = dynamic_cast<TqkEdit*>(c)) e->ErstellePAccChar();
    });
}

// Passes b on to every TqkEdit in the tree, including the root if it is one; creating and removing
// the boxes are separate calls.
void ToLayoutBasis::ZeigePAccChars(TWinControl* f, bool b) {
    Nachordnung(f, [b](TControl* c) {
        if (auto* e = dynamic_cast<TqkEdit*>(c)) e->ZeigePAccChar(b);
    });
}

void ToLayoutBasis::EntfernePAccChars(TWinControl* f) {
    Nachordnung(f, [](TControl* c) {
        if (auto* e = dynamic_cast<TqkEdit*>(c)) e->EntfernePAccChar();
    });
}

// Scrolls a scroll box by one scaled increment per wheel event.
void ToLayoutBasis::ScrollBoxMouseWheel(TObject* sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos,
                                        bool& Handled) {
    (void)Shift;
    (void)MousePos;
    auto* sb = dynamic_cast<TScrollBox*>(sender);
    if (sb) {
        Integer schritt = sb->VertScrollIncrement();
        if (auto* h = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm()))
            schritt = h->Wert2ScreenX(schritt, eFontFaktorHeight);
        // Only the direction counts, so a delta of 360 moves as far as one of 120.
        const Integer vz = WheelDelta > 0 ? 1 : WheelDelta < 0 ? -1 : 0;
        // Turning the wheel up lowers the position, stopping at 0: position 10 with step 16 would
        // give -6 and becomes 0.
        sb->SetVertScrollPos(std::max<Integer>(0, sb->VertScrollPos() - schritt * vz));
    }
    // Set for any sender, so the event gets no further default handling even when nothing was
    // scrolled.
    Handled = true;
}

// Arranges picture and label of a title panel. The new layout centres both horizontally as a
// group; the old one scales the picture to half the panel height and leaves the label where it is.
void ToLayoutBasis::TitelPanelResize(TWinControl* sender) {
    if (!sender) return;
    TVirtualImage* v = nullptr;
    TImage* bild = nullptr;
    TLabel* l = nullptr;
    for (Integer i = 0; i < sender->ControlCount(); ++i) {
        TControl* c = sender->Controls(i);
        // With several children of one kind, the last one is used.
        if (auto* x = dynamic_cast<TVirtualImage*>(c)) v = x;
        if (auto* x = dynamic_cast<TImage*>(c)) bild = x;
        if (auto* x = dynamic_cast<TLabel*>(c)) l = x;
    }
    if (oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout)) {
        TControl* p = v ? static_cast<TControl*>(v) : bild;
        if (!l || !p) return;
        auto* form = dynamic_cast<TqkForm*>(sender->Owner());
        if (!form) form = dynamic_cast<TqkForm*>(GetParentForm(sender));
        const Integer g = form ? form->Wert2ScreenX(30, eFontFaktorWidth) : 30;
        // Client width 800, picture 100, label 200 and gap 30 leave 470, so the picture starts at
        // 235 and the label at 365, with 235 free on the right.
        p->SetLeft((sender->ClientWidth() - p->Width() - l->Width() - g) / 2);
        l->SetLeft(p->Left() + p->Width() + g);
        return;
    }
    if (!bild || !l) return;
    const TGraphic* gr = bild->Picture().Graphic();
    const Integer nw = gr ? gr->Width() : 0, nh = gr ? gr->Height() : 0;
    // Auto-sizing must be off first, or the control would go back to the picture's own size.
    bild->SetAutoSize(false);
    bild->SetStretch(true);
    bild->SetProportional(true);
    const Integer ph = sender->Height();
    bild->SetHeight(Integer(std::nearbyint(0.5 * ph)));
    // Uses the height just set to keep the proportions: a 200 by 100 picture in a panel 80 high
    // becomes 80 by 40 with top 20. Without a graphic the width stays, which also avoids dividing
    // by zero.
    if (nh > 0) bild->SetWidth(Integer(std::nearbyint(double(nw) * bild->Height() / nh)));
    bild->SetTop(Integer(std::nearbyint(0.25 * ph)));
}
