// The cluster window's spot map: the map modes and their menu, the drawing of the map through the
// map engine, the spot marks of the spot ring over it (sizes, colours, the blinking newest mark,
// hints) and the enlarged map. UI thread.
#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_pflege.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/messages.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>

namespace {

// Without a program object the text is dropped, so tracing puts no condition on its callers.
void KTrace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s, einaus);
}
// Writes the "in" line when made and the "out" line when its scope ends, so early returns and
// exceptions are traced too. It has to be a named local; a temporary would end at once.
struct TKSpur {
    explicit TKSpur(const char16_t* m) : m_(m) { KTrace(u"TClusterBrow." + m_ + u" in", 1); }
    ~TKSpur() { KTrace(u"TClusterBrow." + m_ + u" out", 2); }
    String m_;
};

bool NeuLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }
// Modes 0 to 5 show spots, and 10 to 15 show activity for the same regions; 0 and 10 are the
// world.
bool Weltmodus(Byte m) { return m == 0 || m == 10; }

// Nearest whole number, an exact half to the even neighbour.
Integer Rund(double v) { return Integer(std::nearbyint(v)); }

// Only the ratio of the two is used, about 1.994 to 1.
constexpr double kWeltBreite = 25924.0, kWeltHoehe = 13000.0;

// The map menu in its order: tag and caption.
constexpr std::pair<Byte, const char16_t*> kModi[] = {
    {0, u"Spots Welt"},
    {5, u"Spots Umkreis 10000 km"},
    {4, u"Spots Umkreis 6000 km"},
    {1, u"Spots Umkreis 3000 km"},
    {2, u"Spots Umkreis 1000 km"},
    {3, u"Spots Umkreis 500 km"},
    {10, u"Aktivität Welt"},
    {15, u"Aktivität Umkreis 10000 km"},
    {14, u"Aktivität Umkreis 6000 km"},
    {11, u"Aktivität Umkreis 3000 km"},
    {12, u"Aktivität Umkreis 1000 km"},
    {13, u"Aktivität Umkreis 500 km"},
};

// The band switch of a band code; none for unknown codes.
bool ToSetupClusterDX::*BandSchalter(Char band) {
    // Letters and switches must agree with kBaender in cluster_fkt.cpp, otherwise the map and the
    // list filter would treat the same spot differently. A null result means that the band plan
    // cannot hide the spot.
    switch (band) {
        case u'a': return &ToSetupClusterDX::b160;
        case u'b': return &ToSetupClusterDX::_b80;
        case u'v': return &ToSetupClusterDX::b60;
        case u'c': return &ToSetupClusterDX::b40;
        case u'd': return &ToSetupClusterDX::b30;
        case u'e': return &ToSetupClusterDX::b20;
        case u'f': return &ToSetupClusterDX::b17;
        case u'g': return &ToSetupClusterDX::b15;
        case u'h': return &ToSetupClusterDX::b12;
        case u'i': return &ToSetupClusterDX::b10;
        case u'j': return &ToSetupClusterDX::b6;
        case u'u': return &ToSetupClusterDX::b4;
        case u'k': return &ToSetupClusterDX::b2;
        case u'l': return &ToSetupClusterDX::b07;
        case u'm': return &ToSetupClusterDX::b023;
        case u'n': return &ToSetupClusterDX::b013;
        case u'o': return &ToSetupClusterDX::b009;
        case u'p': return &ToSetupClusterDX::b006;
        case u'q': return &ToSetupClusterDX::b003;
        default: return nullptr;
    }
}
// The mode-group switch of a ring entry's group; none for the groups without a switch.
bool ToSetupClusterDX::*ModeSchalter(Byte gruppe) {
    // A group such as 1 has no case here, and its spots are drawn whatever the band plan says.
    switch (gruppe) {
        case 0: return &ToSetupClusterDX::cw;
        case 2: return &ToSetupClusterDX::ssbphone;
        case 3: return &ToSetupClusterDX::digirest;
        case 4: return &ToSetupClusterDX::ft8ft4;
        default: return nullptr;
    }
}

constexpr TColor kGelb = 0x00FFFF;

}  // namespace

// ------------------------------------------------------------------------------------------------
// geometry

enumKarteLandabgrenzung ClusterKartenRegion(Byte modus) {
    // Valid modes are 0 to 5 and 10 to 15. The last digit picks the region, so 4 and 14 both give
    // the 6000 km one, and after this test the default branch is reached by digit 3 alone.
    if (modus >= 16 || (modus >= 6 && modus < 10)) return eKarteLandabgrenzungNichtEingestellt;
    switch (modus % 10) {
        case 0: return eKarteLandabgrenzungwelt;
        case 5: return eKarteLandabgrenzung10000;
        case 4: return eKarteLandabgrenzung6000;
        case 1: return eKarteLandabgrenzung3000;
        case 2: return eKarteLandabgrenzung1000;
        default: return eKarteLandabgrenzung500;
    }
}

// The largest map of world shape that fits into wk by hk; regional maps take the whole area. For
// 400 by 200 the height leads and gives 399 by 200, for 300 by 200 the width leads and gives 300
// by 150.
TPoint ClusterKartenGroesseNeu(Integer wk, Integer hk, bool welt) {
    if (!welt) return TPoint{wk, hk};
    const double w = hk * kWeltBreite / kWeltHoehe;
    if (w > wk) return TPoint{wk, Rund(wk * kWeltHoehe / kWeltBreite)};
    return TPoint{Rund(w), hk};
}

// Size of the enlarged map for a window of W by H. The world keeps its ratio, a region takes 6/7
// of both sides in the new layout and is a square in the other one. For 1200 by 800 that is 1000
// by 501, 1028 by 685 and 600 by 600; the divisions cut off fractions.
TPoint ClusterKarteZoomGroesse(Integer W, Integer H, bool welt, bool neuLayout) {
    Integer w = 0, h = 0;
    if (welt) {
        w = W < H ? W * 18 / 20 : W * 5 / 6;
        h = Rund(w * kWeltHoehe / kWeltBreite);
        // When the height derived from the width is too large, the height leads instead: a window
        // of 1600 by 600 first gives 1333 by 668, then 997 by 500.
        if (h > H * 5 / 6) {
            h = H * 5 / 6;
            w = Rund(h * kWeltBreite / kWeltHoehe);
        }
    } else if (neuLayout) {
        h = H * 6 / 7;
        w = W * 6 / 7;
    } else {
        h = H * 3 / 4;
        w = h;
        // The square is measured from the height, so in a narrow window the width has to limit it.
        if (w > W * 5 / 6) {
            w = W < H ? W * 18 / 20 : W * 5 / 6;
            h = w;
        }
    }
    return TPoint{w, h};
}

// In the result X is the offset of the left and top edge from the spot and Y the edge length, so
// -5 and 11 centre the mark on its point. The limits must come in the same scale as hoehe; they
// shrink marks on low world maps only.
TPoint ClusterMarkeMasse(bool aktuell, bool gross, bool welt, Integer hoehe, Integer g200, Integer g300, Integer g500) {
    const auto niedrig = [&](Integer grenze) { return welt && hoehe < grenze; };
    if (!gross) {
        if (aktuell) return niedrig(g300) ? TPoint{-4, 9} : TPoint{-5, 11};
        return niedrig(g300) ? TPoint{-3, 6} : TPoint{-3, 7};
    }
    if (aktuell) {
        // The limits are tested from the smallest up and the first that fits wins: a world map 250
        // high with limits 200, 300 and 500 gives -6 and 13.
        if (niedrig(g200)) return TPoint{-4, 9};
        if (niedrig(g300)) return TPoint{-6, 13};
        if (niedrig(g500)) return TPoint{-7, 15};
        return TPoint{-9, 19};
    }
    if (niedrig(g200)) return TPoint{-3, 7};
    if (niedrig(g300)) return TPoint{-4, 9};
    if (niedrig(g500)) return TPoint{-5, 11};
    return TPoint{-7, 15};
}

// ------------------------------------------------------------------------------------------------
// spot mark

TClusterShape::~TClusterShape() {
    // The timer has no owner, so the mark must free it; for marks that do not blink the pointer is
    // null and delete does nothing.
    delete clusterPanelTimer;
    clusterPanelTimer = nullptr;
}

// The mark is built while hidden on an invisible panel and goes to its target as the last step, so
// no unfinished circle shows on the map. Its mouse handlers hold plain pointers to the pane and to
// the mark, so the pane must outlive it.
void TClusterShape::init(TWinControl* ziel, TClusterBrow* f, TColor farbe, Integer x, Integer y, bool aktuell, Integer i,
                         const String& hint) {
    SetVisible(false);
    SetParent(f->panelKarteunsichtbar);
    SetShape(stCircle);
    Brush().SetColor(farbe);
    rahmenfarbe = Grafik().GetColorProzent_gc(farbe, 40);
    // Yellow marks the newest spot; BlinkeRahmen swaps it with rahmenfarbe, which must be set
    // before.
    Pen().SetColor(aktuell ? kGelb : rahmenfarbe);
    SetHint(hint);
    SetShowHint(false);
    OnMouseEnter = [f, this](TObject*) { f->ClusterShapeMouseEnter(this); };
    OnMouseLeave = [f](TObject*) { f->ClusterShapeMouseLeave(); };
    SetCursor(crHandPoint);
    // The ring index, from 1. Marken recognises spot marks by a tag above 0.
    SetTag(i);
    const bool welt = Weltmodus(f->kartemodus);
    const Integer hoehe = f->panelKarteMitte->Height();
    const TPoint m = ClusterMarkeMasse(aktuell, Setups().getClusterFenster()->KarteShapesgross, welt, hoehe,
                                       f->Screen2WertX(200, eFontFaktorHeight), f->Screen2WertX(300, eFontFaktorHeight),
                                       f->Screen2WertX(500, eFontFaktorHeight));
    // m.X is the offset on both axes and m.Y the length of both edges; they are scaled separately
    // for width and height, so the circle follows the proportions of the screen.
    SetBounds(x + f->Wert2ScreenX(m.X, eFontFaktorWidth), y + f->Wert2ScreenX(m.X, eFontFaktorHeight),
              f->Wert2ScreenX(m.Y, eFontFaktorWidth), f->Wert2ScreenX(m.Y, eFontFaktorHeight));
    if (aktuell) {
        // Only the newest mark gets a timer. It changes the frame once a second and is freed in
        // the destructor.
        clusterPanelTimer = new TTimer(nullptr);
        clusterPanelTimer->SetInterval(1000);
        clusterPanelTimer->OnTimer = [this](TObject*) { BlinkeRahmen(); };
        clusterPanelTimer->SetEnabled(true);
    }
    SetVisible(true);
    SetParent(ziel);
}

void TClusterShape::BlinkeRahmen() {
    if (oclusterss && Clusterss().TrennenVerlangt) return;
    // The pen colour itself is the state of the blinking, so no extra flag is needed.
    Pen().SetColor(Pen().Color() == kGelb ? rahmenfarbe : kGelb);
    Invalidate();
}

// ------------------------------------------------------------------------------------------------
// controls of the map

void TClusterBrow::BaueKarte() {
    panelKarteMitte->SetAlign(alNone);
    // A start size, set before OnResize is attached, so that this first sizing does not run the
    // handler while the map controls are still missing.
    panelKarteMitte->SetBounds(0, 0, 400, 200);
    panelKarteMitte->OnResize = [this](TObject*) { panelKarteMitteResize(); };
    panelKarteMitte->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
        panelKarteMitteMouseDown(b, s, x, y);
    };
    panelUntenlinksKarte->OnResize = [this](TObject*) { panelUntenlinksKarteResize(); };
    // The shaded frame behind the map; it paints under the map panel, which covers all but its
    // right and lower edges.
    panelSatKv3Box = Neu<TSRGradient>(this, panelUntenlinksKarte, u"panelSatKv3Box");
    panelSatKv3Box->SetVisible(false);

    // Makes a plain panel that stays hidden; whoever needs one on screen switches it on, as is
    // done for the zoom panel below.
    auto frei = [this](TWinControl* parent, const char16_t* name) {
        auto* p = Neu<TPanel>(this, parent, name);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        p->SetVisible(false);
        return p;
    };
    // The hidden parking place of new marks, the floating enlarged map and the hint of a mark.
    panelKarteunsichtbar = frei(pFormCluster_, u"panelKarteunsichtbar");
    panelKartevergroessert = frei(pFormCluster_, u"panelKartevergroessert");
    panelKartevergroessert->SetBevelOuter(bvRaised);
    panelHintClustershape = frei(panelKarteMitte, u"panelHintClustershape");
    panelHintClustershape->SetBevelOuter(bvRaised);
    panelHintClustershape->SetColor(clInfoBk);
    lHintClustershape = Neu<TLabel>(this, panelHintClustershape, u"lHintClustershape");
    lHintClustershape->SetBounds(4, 3, 200, 16);

    // The activity legend: eleven colour cells.
    panellegendeKarte = frei(panelUntenlinksKarte, u"panellegendeKarte");
    panellegendeKarte->SetHint(Uebersetze(u"Aktivitätskarte: Die Farben geben die Anzahl der eingegangenen Spots der "
                                          u"letzten halben Stunde in dem angezeigten Locatorbereich wieder."));
    panellegendeKarte->SetShowHint(true);
    // The tag 1 to 11 is the number of the cell in the legend. Cell 3 starts at 2 * W(10), and the
    // panel is exactly 11 cells wide.
    for (Integer i = 1; i <= 11; ++i) {
        auto* z = Neu<TPanel>(this, panellegendeKarte);
        z->SetBevelOuter(bvNone);
        z->SetCaption(String());
        z->SetTag(i);
        z->SetBounds((i - 1) * W(10), 0, W(10), H(16));
        z->OnMouseEnter = [this, z](TObject*) { Panel40MouseEnter(z); };
        z->OnMouseLeave = [this](TObject*) { Panel40MouseLeave(); };
    }
    panellegendeKarte->SetBounds(0, 0, 11 * W(10), H(16));

    btnKarteMenue = Neu<TqkBitBtn>(this, panelUntenlinksKarte, u"btnKarteMenue");
    btnKarteMenue->SetCaption(u"≡");
    btnKarteMenue->SetHint(Uebersetze(u"Einstellungen für Karte"));
    btnKarteMenue->SetShowHint(true);
    btnKarteMenue->SetBounds(0, 0, W(20), H(20));
    // The menu has AutoPopup off, so it opens only where the code asks for it: here below the
    // button, and at the pointer after a right click on the map.
    btnKarteMenue->OnClick = [this](TObject*) {
        const TPoint p = btnKarteMenue->ClientToScreen(TPoint{0, btnKarteMenue->Height()});
        PopupClusterKarte->Popup(p.X, p.Y);
    };
    pclusterkartezoom = frei(panelUntenlinksKarte, u"pclusterkartezoom");
    pclusterkartezoom->SetVisible(true);
    pclusterkartezoom->SetBounds(0, 0, W(20), H(20));
    btnclusterkartezoom_ = Neu<TqkBitBtn>(this, pclusterkartezoom, u"btnclusterkartezoom_");
    btnclusterkartezoom_->SetCaption(u"+");
    btnclusterkartezoom_->SetHint(Uebersetze(u"Karte vergrößern"));
    btnclusterkartezoom_->SetAlign(alClient);
    // Click and leaving just start the timer. Its handler looks where the pointer is and decides
    // between enlarging and putting back.
    btnclusterkartezoom_->OnClick = [this](TObject*) { KarteZoomInOutTimer->SetEnabled(true); };
    btnclusterkartezoom_->OnMouseLeave = [this](TObject*) { KarteZoomInOutTimer->SetEnabled(true); };
    BaueKartenMenue();
}

// Builds the menu in the order of kModi, but stores each mode item under its tag. The tags leave a
// gap from 6 to 9, which is why loops over menKarteModus test each pointer.
void TClusterBrow::BaueKartenMenue() {
    PopupClusterKarte = new TPopupMenu(this);
    PopupClusterKarte->SetName(u"PopupClusterKarte");
    PopupClusterKarte->SetAutoPopup(false);
    for (const auto& [tag, caption] : kModi) {
        // t is the handler's own copy of the tag, as the click comes long after this loop has
        // ended.
        TMenuItem* i = Punkt(PopupClusterKarte, nullptr, caption, [this, t = tag] { KartenmodusClick(t); });
        i->SetTag(tag);
        i->SetRadioItem(true);
        i->SetGroupIndex(1);
        i->SetChecked(tag == 0);
        menKarteModus[tag] = i;
    }
    Punkt(PopupClusterKarte, nullptr, u"-", nullptr);
    // The check mark is the state of this switch: the handler turns it over, and the redraw reads
    // it from the menu and, outside the new layout, stores it.
    menKarteLocSchrift = Punkt(PopupClusterKarte, u"menKarteLocSchrift", u"Locatorlinien und -schrift hervorheben", [this] {
        menKarteLocSchrift->SetChecked(!menKarteLocSchrift->Checked());
        UpdateClusterKarte(false);
    });
    menKarteKontrast = Punkt(PopupClusterKarte, u"menKarteKontrast", u"Land und Grenzen hervorheben", [this] {
        menKarteKontrast->SetChecked(!menKarteKontrast->Checked());
        UpdateClusterKarte(false);
    });
    menKarteLocAnzeigen = Punkt(PopupClusterKarte, u"menKarteLocAnzeigen", u"Locator anzeigen", [this] { menKarteLocAnzeigenClick(); });
    menKarteLeeren = Punkt(PopupClusterKarte, u"menKarteLeeren", u"Spots-Karte leeren", [this] { menKarteLeerenClick(); });
    // Kept hidden: the engine takes its wheel zoom itself, the item would have nothing to do.
    menKarteMausrad = Punkt(PopupClusterKarte, u"menKarteMausrad", u"Zoom in der Karte mit Mausrad bestimmen", nullptr);
    menKarteMausrad->SetVisible(false);
    Punkt(PopupClusterKarte, nullptr, u"-", nullptr)->SetVisible(NeuLayout());
    menKarteWeitere =
        Punkt(PopupClusterKarte, u"menKarteWeitere", u"weitere Einstellungen für die Karte", [this] { menKarteWeitereClick(); });
    menKarteWeitere->SetVisible(NeuLayout() && KV7Fkt(eKV7FktRechts));
}

// May be null, so callers have to test the result.
TMenuItem* TClusterBrow::KartenmodusItem(Byte tag) { return tag < menKarteModus.size() ? menKarteModus[tag] : nullptr; }

// Returns a separate list on purpose: LoescheShapes deletes the marks, and each deletion shifts
// the indices of Controls. Other children of the panel, such as the hint, are left out.
std::vector<TClusterShape*> TClusterBrow::Marken() {
    std::vector<TClusterShape*> v;
    for (Integer i = 0; i < panelKarteMitte->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TClusterShape*>(panelKarteMitte->Controls(i)); s && s->Tag() > 0) v.push_back(s);
    return v;
}

// ------------------------------------------------------------------------------------------------
// creating and updating the map

void TClusterBrow::ErzeugeKarte() {
    // The engine is made once; a further call keeps it and only takes over the settings again.
    if (!Clusterkarte_) Clusterkarte_ = ClusterKartenFabrikRolle()().Erzeuge(*this, panelKarteMitte);
    createClusterKarte();
}

// Brings the stored settings into the menu first, because UpdateClusterKarte takes the mode and
// the check marks from there and may write them back. Only then is the engine set up and the first
// map drawn.
void TClusterBrow::createClusterKarte() {
    TKSpur spur(u"createClusterKarte");
    const ToSetupClusterFenster& cf = *Setups().getClusterFenster();
    const Integer gespeichert = cf.ClusterKarteAnzeige;
    // An unusable stored value becomes 0. The range is tested before the cast, as Byte would turn
    // 260 into a valid 4; 7 passes the range but has no region.
    kartemodus = gespeichert >= 0 && gespeichert < 16 &&
                         ClusterKartenRegion(Byte(gespeichert)) != eKarteLandabgrenzungNichtEingestellt
                     ? Byte(gespeichert)
                     : 0;
    menKarteLocSchrift->SetChecked(cf.ClusterKarteSchriftschwarz_alt);
    // nKarteLoc is a negative switch: true means that the locators are not shown, so the check
    // mark is its opposite.
    menKarteLocAnzeigen->SetChecked(!cf.nKarteLoc);
    menKarteKontrast->SetChecked(cf.ClusterKarteKontrast_alt);
    menKarteLocSchrift->SetVisible(!NeuLayout());
    menKarteKontrast->SetVisible(!NeuLayout());
    for (TMenuItem* i : menKarteModus)
        if (i) i->SetChecked(i->Tag() == kartemodus);
    // Activity modes live on the table that the timer rebuilds; spot modes do not need it.
    if (kartemodus >= 10) TimerLocanzeige->SetEnabled(true);
    if (!Clusterkarte_) return;
    Clusterkarte_->Flags().Karteabgerundet = NeuLayout();
    Clusterkarte_->initZeichnung_(false);
    Clusterkarte_->Flags().stopzeichnen = false;
    Clusterkarte_->SetInteraktiv(true, [this] { NachKarteInteraktiv(); });
    UpdateClusterKarte(false);
    // The image is a control of its own above the panel, so it gets the same mouse handler; there
    // may be none.
    if (TControl* bild = Clusterkarte_->KarteImage())
        bild->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
            panelKarteMitteMouseDown(b, s, x, y);
        };
}

// Handed to the engine in SetInteraktiv. The marks are separate controls whose places depend on
// the section shown, so they are requested anew while the map picture is left alone.
void TClusterBrow::NachKarteInteraktiv() { ZeichneAlleCluster(); }

// The common way to a new picture: it stores the menu state, sets the engine's flags and region,
// draws, and ends with either the legend or the marks. During a resize or while the pane is not
// active it returns at once and stores nothing.
void TClusterBrow::UpdateClusterKarte(bool LandabgrenzungErzwingen) {
    if (inpformcluster_resize || sperreformresize || !aktiv) return;
    TKSpur spur(u"UpdateClusterKarte");
    if (!NeuLayout()) {
        // A copy of the row is changed and stored whole; in the new layout mode and check marks
        // are not written here.
        ToSetupClusterFenster cf = *Setups().getClusterFenster();
        cf.ClusterKarteAnzeige = kartemodus;
        cf.ClusterKarteSchriftschwarz_alt = menKarteLocSchrift->Checked();
        cf.ClusterKarteKontrast_alt = menKarteKontrast->Checked();
        Setups().setClusterFenster(cf);
    }
    panellegendeKarte->SetVisible(false);
    btnKarteMenue->SetVisible(true);
    pclusterkartezoom->SetVisible(true);
    if (Clusterkarte_) {
        TClusterKartenFlags& f = Clusterkarte_->Flags();
        // The three activity flags are cleared before one of them is chosen below, so that no grid
        // of the former mode remains.
        f.czeichneLocNeutralKarte = true;
        f.czeichneClusterAktivitaet_Groesstfelder = false;
        f.czeichneClusterAktivitaet_ViertelGroesstfelder = false;
        f.czeichneClusterAktivitaet_Grossfelder = false;
        Clusterkarte_->initZeichnung_(!Setups().getClusterFenster()->nKarteLoc && kartemodus != 0);
        f.czeichneOrte = false;
        const enumKarteLandabgrenzung region = ClusterKartenRegion(kartemodus);
        // The region is normally set only when it differs. After a resize or a choice in the menu
        // the caller forces it, since the section must be fitted again even if the region is the
        // same.
        if (LandabgrenzungErzwingen || Clusterkarte_->GetLandabgrenzungEingestellt() != region)
            Clusterkarte_->SetLandabgrenzung(region);
        // The world uses the coarsest grid, 3000 to 10000 km the middle one and 1000 and 500 km
        // the fine one. TimerLocanzeigeTimer separates 12 and 13 from the rest in the same way and
        // must stay in step.
        if (kartemodus == 10) f.czeichneClusterAktivitaet_Groesstfelder = true;
        else if (kartemodus == 11 || kartemodus == 14 || kartemodus == 15) f.czeichneClusterAktivitaet_ViertelGroesstfelder = true;
        else if (kartemodus == 12 || kartemodus == 13) f.czeichneClusterAktivitaet_Grossfelder = true;
        f.keinCheckMessages = true;
        zeichneClusterKarte();
        f.keinCheckMessages = false;
    }
    // An activity map has no spot marks: the old ones are deleted and the legend is coloured. In a
    // spot mode the marks are only requested and follow with the timer.
    if (kartemodus >= 10) {
        LoescheShapes();
        panellegendeKarte->SetVisible(true);
        panellegendeKarte->BringToFront();
        if (ClusterBrowCtrl) ClusterBrowCtrl->FarbenBtnClusterBandplan(panelClusterBandplan, panellegende, panellegendeKarte);
    } else {
        ZeichneAlleCluster();
    }
}

void TClusterBrow::zeichneClusterKarte() {
    if (!panelKarteMitte->Visible() || !Clusterkarte_ || !aktiv || !forminitok) return;
    TKSpur spur(u"zeichneClusterKarte");
    TClusterKartenFlags& f = Clusterkarte_->Flags();
    // Reset first, so that a colour of the previous scheme does not survive when the new one sets
    // none.
    f.SpezialFarbeFestland = f.SpezialFarbeWasser = f.SpezialFarbeLoc = kKarteKeineSpezialFarbe;
    const ToSetupClusterFenster& cf = *Setups().getClusterFenster();
    const enumFarbschema s = Setups().AktFarbschema();
    // The colours of the normal schemes are the start values; a night or contrast scheme replaces
    // all four.
    TColor land = cf.KarteFestland_bunt_gc, wasser = cf.KarteWasser_bunt_gc, loc = cf.KarteLocator_bunt_gc;
    bool transparent = cf.KarteWassertransparent_bunt;
    if (s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7) {
        land = cf.KarteFestland_nacht_gc;
        wasser = cf.KarteWasser_nacht_gc;
        loc = cf.KarteLocator_nacht_gc;
        transparent = cf.KarteWassertransparent_nacht;
    } else if (s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7) {
        land = cf.KarteFestland_kontrast_gc;
        wasser = cf.KarteWasser_kontrast_gc;
        loc = cf.KarteLocator_kontrast_gc;
        transparent = cf.KarteWassertransparent_kontrast;
    }
    // 0 means that no colour is set. A colour for land or water is enough to use the own colours;
    // one for the locators alone is not, and the built-in colours below apply.
    if (land != 0 || wasser != 0) {
        if (land != 0) f.SpezialFarbeFestland = land;
        if (wasser != 0) f.SpezialFarbeWasser = wasser;
        if (loc != 0) f.SpezialFarbeLoc = loc;
        f.locfett = cf.KarteLocFett || Setups().getLayout()->Kontrast;
        f.UntergrundMuster = transparent && s != eFarbschemaKV2 ? 3 : 0;
    } else {
        const bool kontrast = menKarteKontrast->Checked();
        if (s == eFarbschemaNachtKV5) f.SpezialFarbeFestland = 8421504;
        else if (!kontrast) f.SpezialFarbeFestland = 16777215;
        // Overrides the two lines above for these schemes: without the contrast switch, KV7 night
        // first gets 16777215 and then goes back to no special colour.
        if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) f.SpezialFarbeFestland = kontrast ? 8421504 : kKarteKeineSpezialFarbe;
        f.locfett = false;
        if (menKarteLocSchrift->Checked()) {
            f.SpezialFarbeLoc = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7 ? 16777215 : 0;
            f.locfett = true;
        }
    }
    f.keineInterpolation = true;
    Clusterkarte_->zeichnealle();
}

// ------------------------------------------------------------------------------------------------
// the spot marks

void TClusterBrow::ZeichneAlleCluster() {
    // Bursts of spots and moves of the map give one drawing a second at most.
    if (!TimerZeichneAlleCluster->Enabled()) TimerZeichneAlleCluster->SetEnabled(true);
}

// Goes over a copied list, so deleting does not disturb the loop.
void TClusterBrow::LoescheShapes() {
    for (TClusterShape* s : Marken()) delete s;
}

// The real drawing, run by the timer. It switches the timer off before any test, so that the next
// request can start it again even if nothing was drawn now; a request made for a hidden or
// inactive map is dropped.
void TClusterBrow::ZeichneAlleClusterPrim() {
    TimerZeichneAlleCluster->SetEnabled(false);
    if (!panelKarteMitte->Visible() || !Clusterkarte_ || !aktiv || kartemodus >= 10 || !oclusterss) return;
    TKSpur spur(u"ZeichneAlleClusterPrim");
    auto& ring = Clusterss().clRing;
    // The highest filled slot counts as the newest and gets the blinking frame. Slots 1 to 300 are
    // used, in line with tags that must be above 0.
    Integer neuester = 0;
    for (Integer i = 1; i <= 300; ++i)
        if (!ring[size_t(i)].komplettmeldung.empty()) neuester = i;
    const String wo = u"TClusterBrow.ZeichneAlleClusterPrim panelkartemitte";
    // Releases the window on each way out, also when making a mark raises, but only if the lock
    // was obtained. The lock is taken before the old marks are deleted, so removing and drawing
    // appear as one change.
    struct TFreigabe {
        TWinControl* p;
        String wo;
        bool gesperrt;
        ~TFreigabe() {
            if (gesperrt && oScreenSS) ScreenSS().Unlockwindow(p, wo);
        }
    } freigabe{panelKarteMitte, wo, oScreenSS && panelKarteMitte->Visible() && ScreenSS().Lockwindow(panelKarteMitte, wo)};
    LoescheShapes();
    const ToSetupCluster& c = *Setups().getCluster();
    const enumFarbschema schema = Setups().AktFarbschema();
    const TColor normal = schema == eFarbschemaNachtKV7 ? TColor(16711680) : c.Farben.FontDXInDXColor_gc;
    const TColor alarmfarbe = schema == eFarbschemaNachtKV7 ? TColor(255) : c.Farben.FontAlarmColorDX_gc;
    // With sort key 4 in the list, marks are made for alarm spots only.
    const bool nurAlarm = Brow->GetCurrentKeyNr() == 4;
    TControl* bild = Clusterkarte_->KarteImage();
    for (Integer i = 1; i <= 300; ++i) {
        clRingRec& r = ring[size_t(i)];
        if (r.komplettmeldung.empty()) continue;
        // Judged by the band plan alone. A band code without a switch passes.
        if (auto b = BandSchalter(r.band_); b && !(c.DXBPlan.*b)) {
            KTrace(u"TClusterBrow.ZeichneAlleClusterPrim clring Band nicht in BPLan (" + String(1, r.band_) + u")");
            continue;
        }
        // Spots of group 4 stay visible with their switch off as long as the source eDCD_Digi1 is
        // open.
        if (auto m = ModeSchalter(r.mode); m && !(c.DXBPlan.*m) &&
                                           !(r.mode == 4 && Clusterss().isopen(eDCD_Digi1))) {
            KTrace(u"TClusterBrow.ZeichneAlleClusterPrim clring Mode nicht in BPLan (" + IntToStr(r.mode) + u")");
            continue;
        }
        Integer x = 0, y = 0;
        // An entry that the engine cannot place gets no mark and keeps its former x and y.
        if (!Clusterkarte_->longlat2xiyi(r.long_, r.lat, x, y)) continue;
        // The engine counts from the corner of its image, the marks from that of the panel: with
        // the image at Left -30, x = 100 becomes 70.
        if (bild) {
            x += bild->Left();
            y += bild->Top();
        }
        // Stored before the alarm test, so an entry knows its place even if it gets no mark.
        r.x = x;
        r.y = y;
        if (!r.alarm && nurAlarm) continue;
        // The panel owns the mark and frees it at the latest with itself; until then LoescheShapes
        // does.
        auto* s = new TClusterShape(panelKarteMitte);
        s->init(panelKarteMitte, this, r.alarm ? alarmfarbe : normal, x, y, i == neuester, i, r.info);
    }
}

// ------------------------------------------------------------------------------------------------
// map panel, menu and hints

void TClusterBrow::panelKarteMitteResize() {
    if (!panelKarteMitte->Visible() || !Clusterkarte_) return;
    // The engine needs the new rectangle first, then the zoom starts afresh, and the forced update
    // fits the region to the new size.
    Clusterkarte_->setKarteRect(0, 0, panelKarteMitte->ClientWidth(), panelKarteMitte->ClientHeight());
    Clusterkarte_->resetzoomfaktor();
    UpdateClusterKarte(true);
}

void TClusterBrow::panelKarteMitteMouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
    // A right click opens the menu and is then passed to the engine like any other button.
    if (button == mbRight) {
        TPoint p;
        GetCursorPos(p);
        PopupClusterKarte->Popup(p.X, p.Y);
    }
    if (Clusterkarte_) Clusterkarte_->KarteMouseDownInteraktiv(button, shift, x, y);
}

void TClusterBrow::KartenmodusClick(Byte tag) {
    TKSpur spur(u"PopupClusterKarteClick");
    kartemodus = tag;
    for (TMenuItem* i : menKarteModus)
        if (i) i->SetChecked(i->Tag() == tag);
    // Stopped first and started again after the table has been built, so the new activity map is
    // filled at once and the next tick comes a full interval later.
    TimerLocanzeige->SetEnabled(false);
    if (kartemodus >= 10) {
        TimerLocanzeigeTimer();
        TimerLocanzeige->SetEnabled(true);
    }
    UpdateClusterKarte(true);
    // Last, because the change of mode can change the shape: the world keeps its ratio, a region
    // fills the area.
    panelUntenlinksKarteResize();
}

void TClusterBrow::TimerLocanzeigeTimer() {
    if (kartemodus < 10) return;
    // 4 belongs to the two small regions that use the fine grid, 32 to the others. It is passed on
    // together with the test for visible locators, which stays empty without an engine.
    const Integer locstat = kartemodus == 12 || kartemodus == 13 ? 4 : 32;
    std::function<bool(const String&)> sichtbar;
    if (Clusterkarte_) {
        // The table counts what the new region shows, also right after a switch of the mode.
        const enumKarteLandabgrenzung region = ClusterKartenRegion(kartemodus);
        if (Clusterkarte_->GetLandabgrenzungEingestellt() != region) Clusterkarte_->SetLandabgrenzung(region);
        // Tests the engine again at the time of the call, not just when the function is made.
        sichtbar = [this](const String& loc) { return Clusterkarte_ && Clusterkarte_->LocSichtbar(loc); };
    }
    try {
        ClusterLocFeldErstelleDBfuerAnzeigeAufClusterKarteNeu(sichtbar, locstat);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TClusterBrow.TimerLocanzeigeTimer");  // the next tick builds it again
    }
    UpdateClusterKarte(false);
}

void TClusterBrow::menKarteLocAnzeigenClick() {
    // Stored before the redraw, because UpdateClusterKarte reads nKarteLoc from the setup row and
    // not from the menu.
    ToSetupClusterFenster cf = *Setups().getClusterFenster();
    cf.nKarteLoc = !cf.nKarteLoc;
    menKarteLocAnzeigen->SetChecked(!cf.nKarteLoc);
    Setups().setClusterFenster(cf);
    UpdateClusterKarte(false);
}

void TClusterBrow::menKarteLeerenClick() {
    // An entry counts as empty when its komplettmeldung is empty, so a default record is enough to
    // remove it from later drawings.
    if (oclusterss)
        for (clRingRec& r : Clusterss().clRing) r = clRingRec{};
    UpdateClusterKarte(false);
}

void TClusterBrow::menKarteWeitereClick() {
    if (!NeuLayout() || !KV7Fkt(eKV7FktRechts) || !ClusterControlRechtsCtrl) return;
    // The panel is built when it opens; then its map group is known.
    TqkForm* f = GetSkalForm();
    f->OeffneRechts(0, 0);
    if (const Integer gruppe = ClusterControlRechtsCtrl->IDRec.ID_Gruppe_Karte) f->OeffneRechts(gruppe, 0);
}

void TClusterBrow::ClusterShapeMouseEnter(TClusterShape* shape) {
    if (!shape) return;
    TimerHintClustershape->SetEnabled(true);
    if (lHintClustershape->Caption() != shape->Hint()) {
        lHintClustershape->SetCaption(shape->Hint());
        // Text size plus a margin, but at least 40 by 18. The label inside is 10 and 6 smaller to
        // leave the frame free.
        const Integer bw = std::max<Integer>(40, Canvas().TextWidth(shape->Hint()) + 12);
        const Integer bh = std::max<Integer>(18, Canvas().TextHeight(u"Ag") + 8);
        lHintClustershape->SetBounds(5, 3, bw - 10, bh - 6);
        TWinControl* eltern = panelHintClustershape->Parent();
        // Starts at the lower right corner of the mark, in the coordinates of the hint's parent,
        // and flips above or to the left where it would stick out. With t = 190, bh = 20, a mark
        // 11 high and a parent 200 high, t becomes 159 and the hint ends at the top edge of the
        // mark.
        const TPoint p = eltern->ScreenToClient(shape->ClientToScreen(TPoint{shape->Width(), shape->Height()}));
        Integer l = p.X, t = p.Y;
        if (t + bh > eltern->ClientHeight()) t -= bh + shape->Height();
        if (l + bw > eltern->ClientWidth()) l -= bw + shape->Width();
        panelHintClustershape->SetBounds(l, t, bw, bh);
    }
    // Off and on again restarts the interval, so each mark entered gets the full time.
    TimerHintClustershape->SetEnabled(false);
    TimerHintClustershape->SetEnabled(true);
    panelHintClustershape->SetVisible(true);
    panelHintClustershape->BringToFront();
}

void TClusterBrow::ClusterShapeMouseLeave() {
    TimerHintClustershape->SetEnabled(false);
    panelHintClustershape->SetVisible(false);
}

// Runs once per hint and hides it after the interval, even if the pointer still rests on the mark.
void TClusterBrow::TimerHintClustershapeTimer() {
    TimerHintClustershape->SetEnabled(false);
    panelHintClustershape->SetVisible(false);
}

// ------------------------------------------------------------------------------------------------
// the enlarged map

void TClusterBrow::ZeigeKarteZoom() {
    // The timer calls this at each tick while the pointer is inside; once the map is in the
    // floating panel there is nothing left to do.
    if (panelKarteMitte->Parent() == panelKartevergroessert) return;
    TKSpur spur(u"ZeigeKarteZoom");
    const Integer W = pFormCluster_->Width(), H = pFormCluster_->Height();
    const TPoint g = ClusterKarteZoomGroesse(W, H, Weltmodus(kartemodus), NeuLayout());
    // The map panel itself moves, no second map is made. With alClient it takes its size from the
    // floating panel when that gets its bounds below.
    panelKarteMitte->SetParent(panelKartevergroessert);
    panelKarteMitte->SetAlign(alClient);
    Integer left = (W - g.X) / 2, top = 0;
    // Corner of the zoom button in form coordinates, the anchor for the enlarged map. With the
    // pane at the bottom the map is centred and ends 5 above the button: p.Y = 700 and a height of
    // 501 give top 194. Otherwise it stands 5 to the left of the button, centred in height.
    const TPoint p = pFormCluster_->ScreenToClient(pclusterkartezoom->ClientToScreen(TPoint{1, 1}));
    if (panelUnten->Align() == alBottom) {
        top = p.Y - g.Y - 5;
    } else {
        left = p.X - g.X - 5;
        top = (H - g.Y) / 2;
    }
    panelKartevergroessert->SetBounds(left, top, g.X, g.Y);
    panelKartevergroessert->SetVisible(true);
    panelKartevergroessert->BringToFront();
    if (NeuLayout()) btnclusterkartezoom_->SetCaption(u"−");
}

void TClusterBrow::HideKarteZoom() {
    if (panelKarteMitte->Parent() != panelKartevergroessert) return;
    TKSpur spur(u"HideKarteZoom");
    panelKartevergroessert->SetVisible(false);
    // Back to alNone, as in BaueKarte, before the panel returns to its old parent; the resize
    // handler then lays it out again.
    panelKarteMitte->SetAlign(alNone);
    panelKarteMitte->SetParent(panelUntenlinksKarte);
    panelUntenlinksKarteResize();
    if (NeuLayout()) btnclusterkartezoom_->SetCaption(u"+");
}

// Follows the pointer as long as the timer runs: inside, the map is enlarged and the timer goes
// on; outside, the timer stops and the map returns. An inactive pane changes nothing.
void TClusterBrow::KarteZoomInOutTimerTimer() {
    if (!aktiv) return;
    TPoint p;
    GetCursorPos(p);
    // Compared in screen coordinates, because the button and the enlarged map have different
    // parents. A missing or hidden control counts as outside.
    const auto drin = [&](TControl* c) {
        if (!c || !c->Visible()) return false;
        const TPoint a = c->ClientToScreen(TPoint{0, 0});
        return p.X >= a.X && p.X <= a.X + c->Width() && p.Y >= a.Y && p.Y <= a.Y + c->Height();
    };
    bool innen = drin(btnclusterkartezoom_);
    // In the new layout the enlarged map counts as inside too, so the pointer can move onto it
    // without closing it; otherwise only the button holds it open.
    if (!innen && NeuLayout() && panelKarteMitte->Parent() == panelKartevergroessert)
        innen = drin(Clusterkarte_ && Clusterkarte_->KarteImage() ? Clusterkarte_->KarteImage() : panelKarteMitte);
    if (innen) {
        ZeigeKarteZoom();
    } else {
        KarteZoomInOutTimer->SetEnabled(false);
        HideKarteZoom();
    }
}
