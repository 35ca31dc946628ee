// The pattern table of the painted button panel: from the button pattern and the colour scheme
// the five state records, the rounding and the font settings.
#include "core/settings/setups.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"

namespace {

// A TColor holds blue, green and red from the higher byte to the lowest, so 0x000DC61F is red 1F,
// green C6 and blue 0D. Several fills below are shifted from this green through P.
constexpr TColor G = 0x000DC61F;
constexpr TColor W = 0x00FFFFFF;
constexpr TColor Nav = 0x00800000;
// The 02 in the top byte counts in comparisons: 0x02551500 is not equal to 0x00551500.
constexpr TColor KBlau = 0x02551500;   // the contrast schemes' dark blue
constexpr TColor NBlau = 0x02ED8766;   // the night schemes' blue
constexpr TColor NGold = 0x026D9CC6;
constexpr TColor KOrange = 0x020173FF;
constexpr TColor KHBlau = 0x02FA7B3E;

enum Gruppe { Std, Nacht, Kontrast };

// Any scheme outside the two pairs counts as Std, eFarbschemaKV2 included, so the Init functions
// that treat KV2 differently test for it separately.
Gruppe GruppeVon(enumFarbschema s) {
    if (s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7) return Nacht;
    if (s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7) return Kontrast;
    return Std;
}

// Without the graphics object the colour comes back unshifted. Normal G and hot P(G, -5) of
// pattern 1 then share one fill and differ only in the frame width, 1 against 2.
TColor P(TColor c, float n) { return oGrafik ? oGrafik->GetColorProzent_gc(c, n) : c; }
// Answers 0 without the graphics object, which is also the value of black, so a test such as
// SW(hg) == clWhite then takes its other branch.
TColor SW(TColor c) { return oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(c, 0) : 0; }
TColor CSp(TColor d) { return QkColorSwitch(d, u"Panel", u"Hintergrund"); }
TColor CSb(TColor d) { return QkColorSwitch(d, u"Button", u"Hintergrund"); }
TColor HG() { return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clBtnFace; }

// These name the shape in which the base panel draws one state. They are a different enumeration
// from the button pattern that the Init functions take as m.
constexpr auto m7 = ePaintPListItem;
constexpr auto m8 = ePaintPListItemAktiv;
constexpr auto m12 = ePaintPColorItemVollFett;
constexpr auto m13 = ePaintPAbgerundetUG;
constexpr auto m18 = ePaintPSeitenAbgerundet;
constexpr auto m33 = ePaintPSeitenAbgerundetHellHell;
constexpr auto m34 = ePaintPSeitenHellHellAbgerundet;

}  // namespace

// Runs at the start of each Paint with a pattern set, so a new colour scheme or parent state
// reaches the records at the next repaint. The records are not cleared first: a state that a
// branch does not set keeps what it held.
void TqkPaintBtnPanel::InitZustaende() {
    const Byte m = BtnMuster();
    if (m == ePaintBtnNone || m > ePaintBtnVirtZeileRechts) return;
    Rundung = true;
    // Resets to automatic font colours with all five entries 0. A branch that wants fixed colours
    // must call SetFontFarben again after this.
    SetFontFarben(false, true, 0, 0, 0, 0, 0);
    // The range test relies on the enum order: patterns 1 to 4 must stay together at the start,
    // and a new value among them would land in InitGruen.
    if (m <= ePaintBtnHellGruenAufHG) InitGruen(m);
    else if (m == ePaintBtnUebersichtGross) InitUebersicht();
    else if (m == ePaintBtnUebersichtUeberschrift) InitUeberschrift();
    else if (m == ePaintBtnUebersichtBtns) InitUebersichtBtns();
    else if (m == ePaintBtnListeAufSeite) InitListe();
    else InitRechts(m);
}

// Patterns 1-4: green buttons on a page or on the window background.
void TqkPaintBtnPanel::InitGruen(Byte m) {
    const enumFarbschema s = QkFarbschema();
    const Gruppe g = GruppeVon(s);
    const TColor hg = HG();
    const TColor c = CSp(0), k = CSp(W);
    Rundunggross = m == ePaintBtnGruenAufSeite;
    if (m == ePaintBtnGruenAufSeite) {
        switch (g) {
        case Std:
            // SetNormal takes one flag more than the other setters: rounding, frame, fill, style.
            // SetHot and the rest begin with the frame, so the argument lists cannot be copied
            // from one to the other.
            SetNormal(m18, true, true, true, false, 1, SW(hg), G, 0);
            SetHot(m18, true, true, false, 2, SW(hg), P(G, -5), 0);
            SetDisabled(m18, true, true, false, 1, SW(hg), P(hg, 20), 0);
            break;
        case Nacht:
            SetNormal(m18, true, true, true, false, 1, SW(hg), 0x0271C207, 0);
            SetHot(m18, true, true, false, 2, SW(hg), 0x028BD83A, 0);
            SetDisabled(m13, true, true, false, 1, P(hg, 40), 0x02A1EB57, 0);
            break;
        case Kontrast:
            SetNormal(m18, true, true, true, false, 1, SW(hg), P(G, -35), 0);
            SetHot(m18, true, true, false, 2, SW(hg), P(G, -55), 0);
            SetDisabled(m18, true, true, false, 1, SW(hg), clBtnFace, 0);
            break;
        }
        // Reads the fill back from the normal record, so it must follow the switch. Pressed thus
        // differs from normal by its frame of 2 instead of 1.
        SetPressed(m18, true, true, false, 2, SW(hg), Rec(ePaintBtnNormal).FuellFarbe, 0);
    } else {
        // Patterns 2 to 4 share their rules; 3 and 4 only change the colours of some states.
        TColor normalFill = 0, bg = 0;
        switch (g) {
        // Pattern 2 darkens or lightens G by P, while patterns 3 and 4 have fixed fills. The hot
        // fill of this group is derived from whichever was chosen, so changing a value here moves
        // both states.
        case Std: normalFill = m == ePaintBtnGruenAufHG ? P(G, -20) : m == ePaintBtnHellGruenAufSeite ? 0x0073B775 : 0x00C7E2C8; break;
        case Nacht: normalFill = m == ePaintBtnGruenAufHG ? 0x0271C207 : 0x0078F354; bg = c; break;
        case Kontrast: normalFill = m == ePaintBtnGruenAufHG ? P(G, -35) : 0x0073B775; bg = k; break;
        }
        SetNormal(m13, true, true, true, false, 1, W, normalFill, bg);
        // Marks patterns 3 and 4 under Nacht, whose hot and disabled fills differ from those of
        // pattern 2.
        const bool nachtHell = g == Nacht && m != ePaintBtnGruenAufHG;
        switch (g) {
        case Std: SetHot(m13, true, true, false, 2, W, P(normalFill, -5), 0); break;
        case Nacht: SetHot(m13, true, true, false, 2, W, nachtHell ? G : 0x028BD83A, c); break;
        case Kontrast: SetHot(m13, true, true, false, 2, W, P(G, -55), k); break;
        }
        switch (g) {
        case Std: {
            // Color() is the panel's colour as the previous painting left it, since Paint may
            // change it after this table has run. An SW result of 0 is replaced by light grey.
            TColor rahmen = SW(Color());
            if (rahmen == 0) rahmen = 0x02EEEEEE;
            SetDisabled(m13, true, true, false, 1, rahmen, Color(), 0);
            break;
        }
        case Nacht: SetDisabled(m13, true, true, false, 1, P(c, 40), nachtHell ? P(c, 5) : 0x02A1EB57, c); break;
        case Kontrast: SetDisabled(m13, true, true, false, 1, 0x00808080, Color(), k); break;
        }
        SetPressed(m13, true, true, false, 1, W, normalFill, 0);
    }
    // For KV2 the fill is also written as the own colour, so Paint gives the control that colour
    // instead of the parent's fill. In pattern 4 the normal state gets 0x00C7E2C8 in both places.
    // Pressed is not in the loop and keeps 0 as its own colour.
    if (s == eFarbschemaKV2)
        for (auto z : {ePaintBtnNormal, ePaintBtnHot, ePaintBtnDisabled}) {
            const TqkBtnZustandRec r = Rec(z);
            Setze(z, r.Muster, r.Rahmen, r.Fuellung, r.Style, r.Rahmenbreite, r.RahmenFarbe, r.FuellFarbe, r.FuellFarbe);
        }
}

// Pattern 5: the tile of an overview page.
void TqkPaintBtnPanel::InitUebersicht() {
    const enumFarbschema s = QkFarbschema();
    const TColor hg = HG();
    Rundunggross = true;
    switch (GruppeVon(s)) {
    case Std: {
        const bool kv2 = s == eFarbschemaKV2;
        // When SW gives white, the normal tile has neither frame nor fill and only becomes filled
        // when hot; otherwise it is filled from the start. Without the graphics object the second
        // case applies.
        if (SW(hg) == clWhite) {
            SetNormal(m33, true, false, false, false, 0, 0, 0, kv2 ? P(hg, 10) : 0);
            SetHot(m18, true, true, false, 2, W, P(hg, 15), kv2 ? P(hg, -20) : 0);
        } else {
            SetNormal(m12, true, false, true, false, 0, P(hg, -15), P(hg, -5), kv2 ? P(hg, -10) : 0);
            SetHot(m12, true, true, false, 2, P(hg, -50), P(hg, -10), kv2 ? P(hg, 20) : 0);
        }
        // Takes over frame colour and fill of the hot record, so it must come after SetHot in both
        // branches; only the frame grows from 2 to 3.
        SetPressed(m18, true, true, false, 3, Rec(ePaintBtnHot).RahmenFarbe, Rec(ePaintBtnHot).FuellFarbe, 0);
        break;
    }
    case Nacht:
        SetNormal(m12, true, false, true, false, 0, 0, s == eFarbschemaNachtKV5 ? P(hg, 10) : 0x003D2929, hg);
        SetHot(m12, true, true, false, 2, NBlau, CSp(0), 0);
        SetPressed(m12, true, true, false, 2, P(NBlau, 10), P(CSp(0), 10), 0);
        break;
    case Kontrast: {
        const bool kv5 = s == eFarbschemaKontrastKV5;
        // Here g is the tile's fill colour, not the scheme group as in InitGruen. Normal, hot and
        // alternative share it, so the frame alone tells these states apart.
        const TColor g = kv5 ? 0x02E9E9E9 : 0x00FFF1ED;
        SetNormal(m12, true, true, true, kv5, 2, KBlau, g, 0);
        SetHot(m12, true, true, kv5, 3, KBlau, g, 0);
        SetPressed(m12, true, true, kv5, 3, P(KBlau, 10), P(g, 10), 0);
        // Used when a neighbouring tile becomes hot: ChangeZustand puts the other tiles into this
        // state under the contrast schemes with sub-scheme 0. The thin grey frame lets them step
        // back behind the hot one.
        SetAlternativ(m12, true, true, true, 1, 0x02A6A6A6, g, 0);
        break;
    }
    }
}

// Pattern 6: the heading of an overview tile.
void TqkPaintBtnPanel::InitUeberschrift() {
    const enumFarbschema s = QkFarbschema();
    const TColor hg = HG();
    Rundunggross = true;
    switch (GruppeVon(s)) {
    case Std:
        if (s == eFarbschemaKV2) {
            SetNormal(m34, true, false, true, false, 0, 0, P(hg, 40), P(hg, 40));
            SetHot(m18, true, true, false, 1, W, P(G, -5), G);
            SetPressed(m18, true, true, false, 1, W, G, P(G, -5));
            SetAlternativ(m18, false, true, false, 0, 0, G, G);
        } else {
            // P(hg, 15) is also the hot fill of the tile in InitUebersicht when SW(hg) is white,
            // so the ground behind the rounded heading then matches the tile. The two values
            // should be changed together.
            const TColor hotBg = P(hg, 15);
            SetNormal(m34, true, false, true, false, 0, 0, P(hg, 40), 0);
            SetHot(m18, true, true, false, 1, W, P(G, -5), hotBg);
            SetPressed(m18, true, true, false, 1, W, G, hotBg);
            SetAlternativ(m18, false, true, false, 0, 0, G, hotBg);
            SetDisabled(m33, false, false, false, 0, 0, 0, hotBg);
        }
        // Automatic colours stay on, so GetFontFarbe ignores this normal colour; SetLabelFarben
        // reads it for the labels of a heading at rest. It does so only above 0, so a black SW
        // result falls back to the automatic colour.
        SetFontFarben(false, true, SW(hg), 0, 0, 0, 0);
        break;
    case Nacht:
        SetNormal(m13, true, false, true, false, 0, 0, 0x00705756, 0);
        SetHot(m13, false, true, false, 0, W, NBlau, 0);
        SetAlternativ(m13, false, true, false, 0, 0, NGold, 0);
        SetPressed(m13, true, true, false, 1, W, NBlau, 0);
        // Automatic colours are switched off here, so GetFontFarbe takes the entry of the current
        // state directly, and a 0 entry would mean black text.
        SetFontFarben(false, false, 0x00D5C9C8, W, W, W, W);
        OhneUnterstreichung();
        break;
    case Kontrast:
        SetNormal(m13, true, true, true, false, 1, 0x02AAAAAA, W, 0);
        SetHot(m13, false, true, false, 0, 0, KHBlau, 0);
        SetAlternativ(m13, false, true, false, 0, 0, KOrange, 0);
        SetPressed(m8, true, true, false, 2, KBlau, P(KBlau, -10), 0);
        SetFontFarben(false, false, KBlau, W, W, W, 0);
        OhneUnterstreichung();
        break;
    }
}

// Pattern 7: a button inside an overview tile; its normal look follows the tile's state.
void TqkPaintBtnPanel::InitUebersichtBtns() {
    const enumFarbschema s = QkFarbschema();
    // Under KV2 no record is written and underlined labels keep their underline; only the font
    // reset of InitZustaende has taken effect.
    if (s == eFarbschemaKV2) return;
    const TColor hg = HG();
    // The parent's state is read anew at each painting. This works because ChangeZustand
    // invalidates the children of a panel whose state changed, so they are painted again with the
    // matching normal look.
    auto* elter = dynamic_cast<TqkPaintBtnPanel*>(Parent());
    const bool elterNichtNormal = elter && elter->GetZustand() != ePaintBtnNormal;
    Rundunggross = false;
    switch (GruppeVon(s)) {
    case Std:
        if (elterNichtNormal) SetNormal(m18, true, false, true, false, 0, 0, P(hg, 40), 0);
        else SetNormal(m34, true, true, true, false, 1, W, P(hg, 30), P(hg, 30));
        SetHot(m18, true, true, false, 1, W, P(G, -5), 0);
        SetPressed(m18, true, true, false, 1, W, G, 0);
        SetAlternativ(m18, false, true, false, 0, 0, G, 0);
        break;
    case Nacht:
        if (elterNichtNormal) SetNormal(m13, true, true, true, false, 1, 0x00D5C9C8, CSp(0), 0);
        else SetNormal(m13, true, true, true, false, 1, 0x00705756, 0x003D2929, 0);
        SetHot(m13, false, true, false, 0, 0, NBlau, 0);
        SetAlternativ(m13, false, true, false, 0, 0, NGold, 0);
        SetPressed(m13, true, true, false, 1, W, NBlau, 0);
        SetFontFarben(false, false, W, W, W, W, 0);
        break;
    case Kontrast:
        // Frame width and both colours are 0, so Paint switches the special colours off for normal
        // and hot. Alternative and pressed carry a fill and switch them on.
        SetNormal(m7, true, true, true, false, 0, 0, 0, 0);
        SetHot(m8, false, true, false, 0, 0, 0, 0);
        SetAlternativ(m8, false, true, false, 0, 0, P(KBlau, 20), 0);
        SetPressed(m8, false, true, false, 0, 0, P(KBlau, -10), 0);
        SetFontFarben(false, false, KBlau, W, W, W, 0);
        break;
    }
    OhneUnterstreichung();
}

// Pattern 9: a list button on a page.
void TqkPaintBtnPanel::InitListe() {
    const TColor hg = HG();
    Rundunggross = true;
    switch (GruppeVon(QkFarbschema())) {
    case Std:
        SetNormal(m18, true, true, true, false, 0, W, W, 0);
        SetHot(m18, true, true, false, 3, P(hg, 40), W, 0);
        SetAlternativ(m18, true, true, false, 1, W, P(Nav, 15), 0);
        break;
    case Nacht:
        SetNormal(m18, true, true, true, false, 0, 0, CSp(0), 0);
        // Normal and hot share the fill, so hovering shows only through the frame, which goes from
        // 0 to 2. Under Kontrast it goes from 1 to 3 in the same way.
        SetHot(m18, true, true, false, 2, NBlau, CSp(0), 0);
        SetAlternativ(m18, true, true, false, 1, W, CSp(0), 0);
        break;
    case Kontrast:
        SetNormal(m18, true, true, true, false, 1, KBlau, W, 0);
        SetHot(m18, true, true, false, 3, KBlau, W, 0);
        SetAlternativ(m18, true, true, false, 3, KBlau, 0x00FFF1ED, 0);
        break;
    }
    // Stands after the switch because it needs the normal fill of the chosen group.
    SetPressed(m18, true, true, false, 2, SW(hg), Rec(ePaintBtnNormal).FuellFarbe, 0);
}

// Pattern 8 and 10-20: label print and the rows of the right-hand panel.
void TqkPaintBtnPanel::InitRechts(Byte m) {
    const enumFarbschema s = QkFarbschema();
    const Gruppe g = GruppeVon(s);
    Rundunggross = false;
    // The caller's flag for rounding without a frame. It is read before Paint changes it for the
    // current painting.
    const bool ohne = RundungOhneRahmen;
    const bool fs = !ohne;  // frame*
    const bool virtPaar = m == ePaintBtnVirtKapitelRechtsZu || m == ePaintBtnVirtKapitelRechtsAuf;
    // With the flag set, fs drops the frame everywhere, but fo keeps the hot frame of the chapter
    // rows that are not virtual. For ePaintBtnKapitelRechtsZu this gives fs false and fo true; for
    // ePaintBtnVirtKapitelRechtsZu both are false.
    const bool fo = !(ohne && virtPaar);  // frame°
    const TColor af = QkFarbNrFarbe(ListItemAktivFarbNr, eFarbNrBereichDunkel);
    // Passed as own colour to every state set below, so Paint does not take the parent's fill as
    // long as this value is above 0.
    const TColor bg = g == Std ? (m == ePaintBtnVirtZeileRechts ? 0x02FBFBF9 : 0x02E9E9E7) : g == Nacht ? CSp(0) : CSp(W);
    struct Z {
        bool rahmen;
        Integer breite;
        TColor rahmenfarbe, fuellfarbe;
    };
    Z n{}, h{}, p{};
    const bool kapitel = m == ePaintBtnKapitelRechtsZu || m == ePaintBtnVirtKapitelRechtsZu;
    const bool kapitelAuf = m == ePaintBtnKapitelRechtsAuf || m == ePaintBtnVirtKapitelRechtsAuf;
    if (kapitel) {
        switch (g) {
        case Std: n = {fs, 1, 0x02E9E9E7, 0x02FBFBF9}; h = {fo, 1, af, P(af, 90)}; p = {fs, 1, af, af}; break;
        case Nacht: n = {fs, 1, 0x0059403F, 0x0059403F}; h = {fo, 2, NBlau, 0x00724A44}; p = {fs, 1, NBlau, NBlau}; break;
        case Kontrast: n = {fs, 1, 0x02858585, CSb(W)}; h = {fo, 2, KBlau, CSb(W)}; p = {fs, 1, KBlau, KBlau}; break;
        }
    } else if (kapitelAuf) {
        switch (g) {
        case Std: n = {fs, 1, 0x02E9E9E7, 0x02FBFBF9}; h = {fo, 1, af, P(af, 90)}; p = {fs, 1, af, af}; break;
        // The normal look equals the hot look here, so under Nacht this row is highlighted even
        // without the mouse.
        case Nacht: n = {fs, 2, NBlau, 0x00724A44}; h = {fs, 2, NBlau, 0x00724A44}; p = {fs, 2, NBlau, NBlau}; break;
        case Kontrast: n = {fs, 1, KBlau, CSb(W)}; h = {fo, 2, KBlau, CSb(W)}; p = {fs, 1, KBlau, KBlau}; break;
        }
    } else if (m == ePaintBtnVirtZeileRechts) {
        switch (g) {
        // All three states look the same, so in Std such a row reacts to the mouse only through
        // its font colours.
        case Std: n = h = p = {fs, 1, 0x02FBFBF9, 0x02FBFBF9}; break;
        case Nacht: n = {fs, 1, CSb(W), CSb(W)}; h = {fs, 2, NBlau, CSb(W)}; p = {fs, 1, NBlau, NBlau}; break;
        case Kontrast: n = {fs, 1, KBlau, CSb(W)}; h = {fs, 1, KBlau, KBlau}; p = {fs, 1, 0x02FFC9B7, 0x02FFC9B7}; break;
        }
    } else {
        switch (g) {
        case Std: n = {fs, 1, 0x02E9E9E7, 0x02FBFBF9}; h = {fs, 1, af, P(af, 90)}; p = {fs, 1, af, af}; break;
        case Nacht: n = {fs, 1, 0x0059403F, 0x0059403F}; h = {fs, 2, NBlau, 0x00724A44}; p = {fs, 1, NBlau, NBlau}; break;
        case Kontrast: {
            const bool gruppe0 = m == ePaintBtnGruppe0Rechts || m == ePaintBtnVirtGruppe0Rechts ||
                                 m == ePaintBtnGruppeText0Rechts;
            // For these patterns fill and frame are CSp(W), the same as bg, so the row blends into
            // its ground until hovering adds the blue frame.
            n = gruppe0 ? Z{fs, 1, CSp(W), CSp(W)} : Z{fs, 1, 0x02858585, CSb(W)};
            h = {fs, 2, KBlau, n.fuellfarbe};
            p = {fs, 1, KBlau, KBlau};
            break;
        }
        }
    }
    // Passing !ohne carries the flag through: SetNormal stores it in Rundung, and Paint sets
    // RundungOhneRahmen to !Rundung. A constant true would clear the caller's flag at the first
    // normal painting.
    SetNormal(m13, !ohne, n.rahmen, true, false, n.breite, n.rahmenfarbe, n.fuellfarbe, bg);
    SetHot(m13, h.rahmen, true, false, h.breite, h.rahmenfarbe, h.fuellfarbe, bg);
    SetPressed(m13, p.rahmen, true, false, p.breite, p.rahmenfarbe, p.fuellfarbe, bg);
    const bool virt = (m >= ePaintBtnVirtGruppe0Rechts && m <= ePaintBtnVirtKapitelRechtsAuf) || m == ePaintBtnVirtZeileRechts;
    // Virtual rows need this record because a hot parent row puts its children into the
    // alternative state. It copies the hot look, so row and children light up together.
    if (virt) SetAlternativ(m13, h.rahmen, true, false, h.breite, h.rahmenfarbe, h.fuellfarbe, bg);
    if (!virt) return;  // 8, 10-13, 18 and 19: automatic font colours
    // Read back only now because the records must be written first; SW of a fill serves as text
    // colour on it.
    const TColor pf = Rec(ePaintBtnPressed).FuellFarbe, altf = Rec(ePaintBtnAlternativ).FuellFarbe;
    if (m == ePaintBtnVirtZeileRechts) {
        switch (g) {
        case Std: SetFontFarben(false, false, 0x02DDDDDD, 0x0203D032, SW(pf), SW(altf), 0); break;
        case Nacht: SetFontFarben(false, false, 0x02DDDDDD, NGold, W, W, 0); break;
        case Kontrast: SetFontFarben(false, false, KBlau, KOrange, KHBlau, W, 0); break;
        }
        return;
    }
    switch (g) {
    case Std: {
        TColor nf = SW(Rec(ePaintBtnNormal).FuellFarbe);
        // Softens the pure SW result to a grey: 0 becomes 0x02666666, anything else 0x02DDDDDD.
        nf = nf == 0 ? TColor(0x02666666) : TColor(0x02DDDDDD);
        SetFontFarben(false, false, nf, 0x0203D032, SW(pf), SW(altf), 0);
        break;
    }
    case Nacht:
        if (m == ePaintBtnVirtGruppe0Rechts) SetFontFarben(false, false, W, NBlau, W, W, 0);
        else if (m == ePaintBtnVirtKapitelRechtsAuf) SetFontFarben(false, false, NGold, W, NGold, W, 0);
        else SetFontFarben(false, false, W, W, W, W, 0);
        break;
    case Kontrast:
        if (m == ePaintBtnVirtKapitelRechtsAuf) SetFontFarben(false, false, KBlau, KOrange, W, KBlau, 0);
        else SetFontFarben(false, false, 0x02858585, KOrange, W, KBlau, 0);
        break;
    }
}
