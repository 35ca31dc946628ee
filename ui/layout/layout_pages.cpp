// The look of a page window: a menu of pages on the left (in groups, rebuilt as labels in the
// generation-5 looks), the page control in a scroll box on the right, page titles, subtitles and
// the bottom button bar; stepped windows keep their menu and get a path bar instead.
#include "foundation/global_routines.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace kv::detail;

namespace {

// A form with this style is coloured like the two dark KV7 schemes wherever stilOderDunkel is
// asked.
const String kKv7ColorMain = u"KV7 Color Main";
// Upper limits of the menu: a sixth head or a twentieth entry of a group is not recorded, and so
// is neither sorted nor resized.
constexpr std::size_t kGruppen = 5;
constexpr std::size_t kEintraege = 19;

// A menu group of one call: its head (the group panel) and its title and entry panels.
struct TMenueGruppe {
    TPanel* kopf = nullptr;
    std::vector<TPanel*> eintraege;
};

// The menu as collected while the form's panels are visited. Heads and entries are only
// referenced, not owned; Sortiere has to run before Hoehe, which takes a higher index to mean
// further down.
struct TMenue {
    std::vector<TMenueGruppe> gruppen;

    void Kopf(TPanel* p) {
        if (gruppen.size() < kGruppen) gruppen.push_back({p, {}});
    }
    // Files the panel under the head that is its parent. A panel whose head has not been recorded
    // yet is dropped, so Kopf must be called first.
    void Eintrag(TPanel* p) {
        for (TMenueGruppe& g : gruppen)
            if (g.kopf == p->Parent()) {
                if (g.eintraege.size() < kEintraege) g.eintraege.push_back(p);
                return;
            }
    }

    // Repeated passes of neighbour swaps by Top until none is needed.
    template <class T, class Top>
    static void Sortiere(std::vector<T>& v, Top top) {
        // Tops 60, 20, 40 become 20, 40, 60 in the first pass, and the second finds nothing to
        // swap. The strict comparison leaves equal Tops in their order, which also lets the loop
        // end.
        for (bool getauscht = true; getauscht;) {
            getauscht = false;
            for (std::size_t i = 1; i < v.size(); ++i)
                if (top(v[i]) < top(v[i - 1])) {
                    std::swap(v[i], v[i - 1]);
                    getauscht = true;
                }
        }
    }
    void Sortiere() {
        Sortiere(gruppen, [](const TMenueGruppe& g) { return g.kopf->Top(); });
        for (TMenueGruppe& g : gruppen) Sortiere(g.eintraege, [](TPanel* p) { return p->Top(); });
    }

    // An entry's height changes by d: its head grows, the later entries of the group and the
    // later heads move down.
    void Hoehe(std::size_t gi, std::size_t ei, Integer neu) {
        TMenueGruppe& g = gruppen[gi];
        TPanel* e = g.eintraege[ei];
        // From 20 to 25 gives d = 5: the head becomes 5 higher and what follows moves down by 5. A
        // lower height gives a negative d and closes the gap again.
        const Integer d = neu - e->Height();
        if (d == 0) return;
        e->SetHeight(neu);
        g.kopf->SetHeight(g.kopf->Height() + d);
        for (std::size_t k = ei + 1; k < g.eintraege.size(); ++k) g.eintraege[k]->SetTop(g.eintraege[k]->Top() + d);
        for (std::size_t k = gi + 1; k < gruppen.size(); ++k) gruppen[k].kopf->SetTop(gruppen[k].kopf->Top() + d);
    }

    // True once one head's lower edge passes its parent's client height less rand: with 400 and
    // 10, an edge at 391 is too low, one at 390 is not. A head without a parent does not count.
    bool ZuTief(Integer rand) const {
        for (const TMenueGruppe& g : gruppen) {
            TWinControl* eltern = g.kopf->Parent();
            if (eltern && g.kopf->Top() + g.kopf->Height() > eltern->ClientHeight() - rand) return true;
        }
        return false;
    }
};

// A new scroll box in parent with the engine's wheel handler, tracking and hidden bars.
TScrollBox* NeueScrollBox(TqkForm* f, TWinControl* parent) {
    auto* sb = new TScrollBox(f);
    sb->SetParent(parent);
    sb->SetAutoScroll(true);
    return sb;
}

void ScrollBalkenVerdeckt(TScrollBox* sb) {
    SetzeScrollBoxRad(sb);
    sb->VertScrollBar().SetTracking(true);
    sb->HorzScrollBar().SetTracking(true);
    sb->VertScrollBar().SetVisible(false);
    sb->HorzScrollBar().SetVisible(false);
}

// The line belongs to the form but gets no parent and stays invisible here; only its thickness is
// fixed, as width for an upright line and as height for a level one.
TShape* NeueLinie(TqkForm* f, const String& name, TColor stift, bool breite1) {
    auto* s = new TShape(f);
    s->SetName(name);
    s->Pen().SetColor(stift);
    if (breite1)
        s->SetWidth(1);
    else
        s->SetHeight(1);
    s->SetVisible(false);
    return s;
}

// A 3 × 3 corner picture: each pixel by its colour index (0 B, 1 D, 2 L), row by row.
TImage* NeueEcke(TqkForm* f, const String& name, const std::array<int, 9>& muster, const std::array<TColor, 3>& farben) {
    auto* i = new TImage(f);
    i->SetName(name);
    TBitmap bmp;
    bmp.SetSize(3, 3);
    for (Integer y = 0; y < 3; ++y)
        for (Integer x = 0; x < 3; ++x) bmp.Canvas().SetPixels(x, y, farben[std::size_t(muster[std::size_t(y * 3 + x)])]);
    i->Picture().SetGraphic(&bmp);
    i->SetAutoSize(true);
    return i;
}

// "  eintrag" → "  Eintrag": the first non-blank character when it is one of a to z.
String ErsterGross(String s) {
    // Blanks are skipped, and the first other character ends the loop whether it was changed or
    // not, so a digit or an umlaut in that place stays as it is.
    for (Char& c : s) {
        if (c == u' ') continue;
        if (c >= u'a' && c <= u'z') c = Char(c - u'a' + u'A');
        break;
    }
    return s;
}

// The menu entries of one group panel become labels on the menu panel; the entry panels move
// there beneath them.
void EintraegeAlsLabels(TqkForm* f, TPanel* menue, TPanel* gruppe) {
    // Collected first, because the second loop gives the panels a new parent and so shortens the
    // list of children that is being counted here.
    std::vector<TPanel*> kinder;
    for (Integer i = 0; i < gruppe->ControlCount(); ++i)
        if (auto* p = dynamic_cast<TPanel*>(gruppe->Controls(i))) {
            const Integer t = TagVon(p);
            if ((t >= 1001 && t <= 1099) || t == 10007) kinder.push_back(p);
        }
    for (TPanel* k : kinder) {
        auto* l = new TLabel(f);
        l->SetParent(menue);
        l->SetAutoSize(false);
        l->SetTransparent(true);
        // Coordinates change from the group to the menu panel: a group at Top 40 with an entry at
        // Top 25 puts the label at 65.
        Integer links = gruppe->Left() + k->Left(), oben = gruppe->Top() + k->Top();
        TControl* erstes = k->ControlCount() > 0 ? k->Controls(0) : nullptr;
        // A title shows the text and font of its first child, so the label also takes that child's
        // offset; a title panel without children is treated like a plain entry.
        const bool titel = TagVon(k) == 10007 && erstes;
        if (titel) {
            links += erstes->Left();
            oben += erstes->Top();
        }
        l->SetBounds(links, oben, k->Width(), k->Height());
        l->Font().Assign(titel ? erstes->Font() : k->Font());
        // The label takes over the panel's mouse handlers, cursor and tag, so a handler that reads
        // the sender's tag finds the same value on both.
        l->OnMouseMove = k->OnMouseMove;
        l->OnMouseDown = k->OnMouseDown;
        l->SetCursor(k->Cursor());
        l->OnClick = k->OnClick;
        l->SetTag(k->Tag());
        l->SetCaption(ErsterGross(titel ? erstes->Caption() : k->Caption()));
        l->SetLayout(tlCenter);
        // The panel leaves the group before the group is hidden below, otherwise it would vanish
        // with it.
        k->SetParent(menue);
        k->SetBounds(l->Left(), l->Top(), l->Width(), l->Height());
    }
    gruppe->SetVisible(false);
}

}  // namespace

// Dresses a page window in one pass over its components, which also collects the menu. With
// standardpages in a generation-5 look, a second part fits the menu to the height, pulls the page
// contents up, creates lines and corners and turns entries into labels. Without it, the path bar
// and the bottom bar are handled by name. FormKv4 finishes the window and supplies the result; a
// null form gives false.
bool ToLayoutBasis::FormLayoutPages(TqkForm* f, bool standardpages, bool mitscaleall, bool titelwechselbar) {
    if (!f) return false;
    LayoutSpur(u"ToLayoutBasis.FormLayoutPages in", 1);
    if (layoutTS5() && !standardpages) FormLayout(f, true, true);
    TMenue menue;
    styleweg(f);
    ToSetupLayout& lay = Layout();
    const bool themes = UseThemes();
    const bool gen5 = Gen5();
    const bool ts5 = layoutTS5();
    const bool neu = NeuLayout();
    const enumFarbschema schema = Farbschema();
    f->SetColor(lay.HGColorEingFenster_gc);
    if (themes) f->SetColor(ColorSwitch_gc(f->Color(), u"Panel", u"Hintergrund"));
    // Read back after the theme has had its say, as colours below are derived from the final
    // window colour.
    const TColor fenster = f->Color();
    const bool stilOderDunkel =
        f->StyleName() == kKv7ColorMain || schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7;

    // The panel tests are not exclusive: a panel tagged 10008 is coloured as the side bar in
    // generation 5 and later moved into a scroll box. Where several tests set the same property,
    // the last one wins, so their order matters.
    for (TComponent* k : Komponenten(f)) {
        if (auto* p = dynamic_cast<TPanel*>(k)) {
            SchriftRegel(f->Font());
            const Integer tag = TagVon(p);
            const String klein = Klein(p->Name());
            if (tag == 10001) {
                p->SetColor(ColorSwitch_gc(lay.EingCaptionPanelColor_gc, u"Menu", u"Highlight"));
                // The scheme tests overwrite the colour set above; contrast KV5 ends with the page
                // colour, night and contrast KV7 with the edit background.
                if (schema == eFarbschemaKontrastKV5) p->SetColor(ColorSwitch_gc(fenster, u"Seite", u"Top"));
                if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7)
                    p->SetColor(ColorSwitch_gc(lay.EingCaptionPanelColor_gc, u"Edit", u"Hintergrund"));
                f->Form_CaptionElement = p;
                p->SetBorderWidth(0);
                p->SetShowCaption(false);
                if (TPanel* ep = ElternPanel(p)) {
                    ep->SetBorderWidth(0);
                    ep->SetShowCaption(false);
                }
            }
            if (tag == 10002) {
                p->SetColor(lay.EingPanelColor_gc);
                if (themes) {
                    p->SetColor(ColorSwitch_gc(p->Color(), u"Panel", u"Hintergrund"));
                } else {
                    p->Font().SetColor(lay.EingSchriftColor_gc);
                    p->SetParentFont(false);
                }
                f->Form_ClientElement = p;
            }
            if (tag == 10004) {
                p->SetColor(Prozent(lay.EingPanelColor_gc, -10));
                // Derived from the colour just set, so it has to follow SetColor.
                p->Font().SetColor(Kontrast(p->Color()));
                if (gen5) ErstelleUntertitelKv5(f, p, false);
            }
            if (tag == 10007) {
                if (gen5) {
                    p->SetParentColor(true);
                    for (Integer i = 0; i < p->ControlCount(); ++i)
                        if (auto* l = dynamic_cast<TLabel*>(p->Controls(i))) {
                            l->Font().SetSize(Sf(f, 11));
                            l->Font().SetStyle(0);
                            l->SetTop(0);
                        }
                } else {
                    p->SetColor(Prozent(lay.EingPanelColor_gc, -10));
                }
                // In generation 5 the colour read here is the parent's, taken over by
                // SetParentColor above.
                p->Font().SetColor(Kontrast(p->Color()));
                if (gen5) menue.Eintrag(p);
            }
            if (tag == 10006) {
                p->SetColor(lay.EingPanelColor_gc);
                p->Font().SetColor(Kontrast(p->Color()));
                if (gen5) {
                    p->SetParentColor(true);
                    p->SetBorderStyle(bsNone);
                    // Ends 1 pixel before the parent's right edge: parent width 200 and Left 8
                    // give 191.
                    if (p->Parent()) p->SetWidth(p->Parent()->Width() - p->Left() - 1);
                    menue.Kopf(p);
                }
            }
            if (gen5 && (tag == 10008 || (!standardpages && klein == u"panellinks"))) {
                p->SetColor(Prozent(fenster, 25));
                if (ts5) p->SetColor(0x00D0D0D0);
                p->Font().SetColor(Prozent(fenster, -80));
                // This one window colour has its own font colour, which the TS5 look replaces
                // again in the next line.
                if (lay.HGColorEingFenster_gc == 0x02F7D2C0) p->Font().SetColor(0x00500000);
                if (ts5) p->Font().SetColor(0x00202020);
                if (schema == eFarbschemaKontrastKV5) {
                    // Without style elements the panel paints its own colour instead of the
                    // style's.
                    p->SetStyleElements(0);
                    p->SetColor(ColorSwitch_gc(0x000000FF, u"Dialog", u"Menu"));
                }
                ImageLinksKv5(f, p, true);
            }
            if (gen5 && tag == 10009) p->SetColor(lay.EingPanelColor_gc);
            if (tag == 10010) {
                p->SetColor(fenster);
                if (gen5) {
                    p->SetHeight(p->Height() + H(f, 7));
                    if (ts5)
                        p->SetColor(clWhite);
                    else if (themes)
                        SchattenLeiste(f, p, true, true, false);
                }
                f->Form_BottomElement = p;
                if (schema == eFarbschemaBuntKV7) p->SetStyleName(u"Windows");
                // Replaces the height raised above, so in these looks the bar has one fixed height
                // however tall it was.
                if (stilOderDunkel) p->SetHeight(H(f, 47));
            }
            if (gen5 && tag == 10013) {
                // Hidden on standard pages, where the content is later moved up into its place,
                // and in the TS5 look.
                p->SetVisible(!standardpages && !ts5);
                if (p->Visible()) {
                    ErstelleTitelGradientenKv5(f, p, !standardpages, false, true, titelwechselbar, false);
                    p->SetAlign(alTop);
                }
            }
            if (gen5 && tag >= 1000 && tag <= 1099) {
                p->SetHeight(p->Height() + 1);
                if (p->Parent()) p->SetWidth(p->Parent()->Width() - p->Left() + 1);
                menue.Eintrag(p);
            }
            if (gen5 && !standardpages) {
                if (klein == u"panelrandrechts" || klein == u"panelrandoben" || klein == u"panelrandlinks" ||
                    klein == u"panelpagesrechts")
                    p->SetVisible(false);
                if (klein == u"panelbuttonskv4") {
                    if (p->Height() < S(f, 47)) p->SetHeight(S(f, 47));
                    f->Form_BottomElement = p;
                    if (schema == eFarbschemaBuntKV7) p->SetStyleName(u"Windows");
                    if (stilOderDunkel) p->SetHeight(H(f, 47));
                    if (!ts5 && themes) SchattenLeiste(f, p, true, true, false);
                }
                if (klein == u"panelpagesuntergrund") p->SetColor(lay.EingPanelColor_gc);
                if (klein == u"panelpfad")
                    for (Integer i = 0; i < p->ControlCount(); ++i)
                        if (auto* l = dynamic_cast<TLabel*>(p->Controls(i))) l->SetTop(l->Top() + S(f, 5));
            }
            if (gen5 && standardpages && themes && neu &&
                (klein == u"panelbuttons" || klein == u"panelschalter" || klein == u"panelbuttonskv4")) {
                // Leaving out seClient lets the colour set next show instead of the style's
                // background.
                p->SetStyleElements(seFont | seBorder);
                p->SetColor(ColorSwitch_gc(p->Color(), u"Button", u"Hintergrund"));
            }
            // The menu panel moves into a new scroll box that takes its place at the left, at the
            // panel's width.
            if (tag == 10008 || IstName(p, u"panelmenue")) {
                TScrollBox* sb = NeueScrollBox(f, p->Parent());
                f->Form_scrollboxMenue = sb;
                if (gen5) {
                    sb->SetParentColor(false);
                    sb->SetColor(ColorSwitch_gc(lay.EingPanelColor_gc, u"Panel", u"Hintergrund"));
                } else {
                    sb->SetParentColor(true);
                }
                sb->SetBorderStyle(bsNone);
                sb->SetAlign(alLeft);
                sb->SetWidth(p->Width());
                ScrollBalkenVerdeckt(sb);
                // Lowest edge of the panel's children. With a client height of 400, a lowest edge
                // of 520 makes the panel 520 high and scrollable, one of 300 makes it 400 so that
                // it fills the box.
                Integer unten = 0;
                for (Integer i = 0; i < p->ControlCount(); ++i) {
                    TControl* c = p->Controls(i);
                    unten = std::max(unten, c->Top() + c->Height());
                }
                p->SetParent(sb);
                p->SetAlign(alTop);
                p->SetAutoSize(false);
                p->SetHeight(std::max(sb->ClientHeight(), unten));
            }
        } else if (auto* l = dynamic_cast<TLabel*>(k)) {
            SchriftRegel(f->Font());
            const Integer elternTag = ElternPanel(l) ? TagVon(l->Parent()) : 0;
            if (TagVon(l) == 10003) l->Font().SetColor(Kontrast(lay.EingCaptionPanelColor_gc));
            if (elternTag == 10004) {
                l->Font().SetColor(Kontrast(l->Parent()->Color()));
                if (gen5) {
                    l->Font().SetColor(UntertitelFarbe());
                    l->SetLeft(0);
                }
            }
            if (elternTag == 10007) l->Font().SetColor(Kontrast(l->Parent()->Color()));
        } else if (auto* z = dynamic_cast<TZelkBtn*>(k)) {
            SchriftRegel(f->Font());
            z->zelkcolor = lay.SchalterColor_gc;
        } else if (auto* s = dynamic_cast<TShape*>(k)) {
            if (gen5) {
                if (s->Parent() && TagVon(s->Parent()) == 10006) s->SetVisible(false);
                if (!standardpages && IstNameKlein(s, u"shapepfadoben")) s->Pen().SetColor(Prozent(fenster, -20));
                if (!standardpages && IstNameKlein(s, u"shapepfadunten")) s->SetVisible(false);
            }
        } else if (auto* pc = dynamic_cast<TPageControl*>(k)) {
            // The flag lets only one page control be wrapped, and a later call does not wrap it a
            // second time while the flag stays set.
            if ((TagVon(pc) == 10011 || IstName(pc, u"pages")) && !f->Form_HatScrollbox) {
                // The page control goes into a scroll box inside a new client-aligned panel, which
                // takes its place in the old parent.
                auto* huelle = new TPanel(f);
                huelle->SetBevelInner(bvNone);
                huelle->SetBevelOuter(bvNone);
                huelle->SetBorderStyle(bsNone);
                if (gen5) {
                    huelle->SetColor(ColorSwitch_gc(lay.EingPanelColor_gc, u"Panel", u"Hintergrund"));
                    huelle->SetStyleElements(0);
                    huelle->SetParentColor(false);
                } else {
                    huelle->SetParentColor(true);
                }
                huelle->SetParent(pc->Parent());
                huelle->SetAlign(alClient);
                TScrollBox* sb = NeueScrollBox(f, huelle);
                f->Form_scrollboxInhalt = sb;
                sb->SetParentColor(true);
                sb->SetBorderStyle(bsNone);
                sb->SetAlign(alClient);
                ScrollBalkenVerdeckt(sb);
                pc->SetParent(sb);
                if (!themes) pc->SetStyleName(u"Windows");
                pc->SetAlign(alNone);
                // With its alignment off the page control keeps a size of its own; it starts 10
                // pixels smaller than the box both ways and so does not overhang it.
                pc->SetBounds(0, 0, sb->ClientWidth() - 10, sb->ClientHeight() - 10);
                f->Form_HatScrollbox = true;
            }
        }
    }

    if (ts5 && !standardpages) {
        // Only controls lying directly on a tab sheet are moved; whatever is nested in them goes
        // along with its parent.
        for (TComponent* k : Komponenten(f))
            if (auto* c = dynamic_cast<TControl*>(k); c && dynamic_cast<TTabSheet*>(c->Parent()))
                c->SetTop(c->Top() - H(f, 50));
        f->SetHeight(f->Height() - H(f, 30));
    }

    if (standardpages && gen5) {
        menue.Sortiere();
        // Entries start at one common height and are then lowered together, which keeps them
        // equal.
        const Integer eintragHoehe = S(f, 25);
        for (std::size_t g = 0; g < menue.gruppen.size(); ++g)
            for (std::size_t e = 0; e < menue.gruppen[g].eintraege.size(); ++e) menue.Hoehe(g, e, eintragHoehe);
        // Shrinks until the menu fits; it stops where no entry can get lower than 1 pixel, and
        // the menu stays scrollable.
        const Integer rand = H(f, 10);
        // A round takes 1 pixel from every entry higher than 1: in a group of ten the head loses
        // 10 pixels, so an overhang of 25 is gone after three rounds.
        while (menue.ZuTief(rand)) {
            bool geschrumpft = false;
            for (std::size_t g = 0; g < menue.gruppen.size(); ++g)
                for (std::size_t e = 0; e < menue.gruppen[g].eintraege.size(); ++e) {
                    const Integer h = menue.gruppen[g].eintraege[e]->Height();
                    if (h <= 1) continue;
                    menue.Hoehe(g, e, h - 1);
                    geschrumpft = true;
                }
            if (!geschrumpft) break;
        }

        // Page titles: the content beside each title moves up to the height of the first group.
        for (TComponent* k : Komponenten(f)) {
            auto* titel = dynamic_cast<TPanel*>(k);
            if (!titel || TagVon(titel) != 10013 || !titel->Parent()) continue;
            TWinControl* eltern = titel->Parent();
            // 1000 serves as the mark for nothing found: it stays when the title has no visible
            // sibling with a smaller Top.
            Integer t = 1000;
            for (Integer i = 0; i < eltern->ControlCount(); ++i) {
                TControl* c = eltern->Controls(i);
                if (c == titel || !c->Visible()) continue;
                // A subtitle counts S(f, 3) lower than it stands, so it ends up that much higher
                // than other content would.
                t = std::min(t, TagVon(c) == 10004 ? c->Top() + S(f, 3) : c->Top());
            }
            const bool zurGruppe = t < 1000 && !menue.gruppen.empty();
            const Integer kopfTop = zurGruppe ? menue.gruppen.front().kopf->Top() : 0;
            // With the first head at 20 and the content at 60, d is -41 and the content lands at
            // 19. Otherwise the content moves up by the title's lower edge, so a title at 0 with
            // height 40 gives -40.
            const Integer d = zurGruppe ? kopfTop - t - 1 : -(titel->Top() + titel->Height());
            for (Integer i = 0; i < eltern->ControlCount(); ++i) {
                TControl* c = eltern->Controls(i);
                if (c != titel) c->SetTop(c->Top() + d);
            }
            // A top-aligned parent keeps its own height, so it has to lose what the content moved
            // up, or a gap would stay below.
            if (eltern->Align() == alTop)
                eltern->SetHeight(eltern->Height() + (zurGruppe ? kopfTop - H(f, 1) - t : -titel->Height()));
        }
        f->SetHeight(f->Height() + H(f, 30));

        const TColor B = ColorSwitch_gc(fenster, u"Panel", u"Hintergrund");
        const TColor N = ColorSwitch_gc(lay.EingPanelColor_gc, u"Menu", u"ItemNormal");
        const TColor L = ColorSwitch_gc(lay.EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
        const TColor D = Prozent(L, -10);
        SQLMonitorMarke(u"formlayout", u"formlayoutpages 4");
        ErstelleTitelGradientenKv5(f, nullptr, false, false, true, titelwechselbar, false);
        SQLMonitorMarke(u"formlayout", u"formlayoutpages 5");
        if (schema != eFarbschemaKontrastKV5) {
            const TColor rand10 = Prozent(B, -10);
            NeueLinie(f, u"shapeMenueRechts1", rand10, true);
            NeueLinie(f, u"shapeMenueRechts2", rand10, true);
            NeueLinie(f, u"shapeMenueRechts3", N, true);
            NeueLinie(f, u"shapeMenueOben", D, false);
            NeueLinie(f, u"shapeMenueUnten", D, false);
            const std::array<TColor, 3> farben{B, D, L};
            // Rows from the top: (x 0, 1, 2).
            const std::array<int, 9> oben{0, 0, 1, 0, 1, 2, 1, 2, 2};
            // The same rows as above in reverse order, so the lower corners mirror the upper ones;
            // left and right share a pattern.
            const std::array<int, 9> unten{1, 2, 2, 0, 1, 2, 0, 0, 1};
            NeueEcke(f, u"imgEckeLO", oben, farben);
            NeueEcke(f, u"imgEckeRO", oben, farben);
            NeueEcke(f, u"imgEckeLU", unten, farben);
            NeueEcke(f, u"imgEckeRU", unten, farben);
            auto* links = new TImage(f);
            links->SetName(u"imgEckeLinks");
            TBitmap bmp;
            // One row of pixels suffices, as stretching repeats it over whatever height the image
            // is given.
            bmp.SetSize(3, 1);
            bmp.Canvas().SetPixels(0, 0, D);
            bmp.Canvas().SetPixels(1, 0, L);
            bmp.Canvas().SetPixels(2, 0, L);
            links->Picture().SetGraphic(&bmp);
            links->SetAutoSize(true);
            links->SetWidth(3);
            links->SetStretch(true);
        }
        SQLMonitorMarke(u"formlayout", u"formlayoutpages 6");

        for (TComponent* k : Komponenten(f)) {
            auto* m = dynamic_cast<TPanel*>(k);
            if (!m || TagVon(m) != 10008) continue;
            // Taken as a copy, because EintraegeAlsLabels hangs new labels and the entry panels on
            // m itself; a direct loop would meet those panels as further groups.
            std::vector<TPanel*> gruppen;
            for (Integer i = 0; i < m->ControlCount(); ++i)
                if (auto* p = dynamic_cast<TPanel*>(m->Controls(i))) gruppen.push_back(p);
            for (TPanel* g : gruppen) {
                if (g->Name().rfind(u"panelLogin", 0) == 0) {
                    g->SetBorderStyle(bsSingle);
                    g->SetWidth(g->Width() - W(f, 3));
                    // The login group stands in the side bar as a box of the panel colour;
                    // the flat dark schemes give it the window's face, their panel colour is
                    // the light one under the side bar's picture.
                    g->SetColor(stilOderDunkel ? fenster : lay.EingPanelColor_gc);
                } else if (g->Visible()) {
                    // Only visible groups are converted; a hidden one keeps its entries.
                    EintraegeAlsLabels(f, m, g);
                }
            }
        }
    }

    // Comes after the rebuilding above, so it meets the window with its scroll boxes, lines and
    // labels already there.
    const bool r = FormKv4(f, true, mitscaleall, nullptr);
    LayoutSpur(u"ToLayoutBasis.FormLayoutPages out", 2);
    return r;
}
