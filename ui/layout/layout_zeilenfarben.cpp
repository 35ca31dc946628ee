// The colours of one list row: background, frame, grid lines, text and line style by the row's
// state (current, marked, under the mouse), its number, the colour scheme, the window layout and
// the program's list colours.
#include "core/settings/setup_layout.h"
#include "core/settings/setups.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_farben_intern.h"

using namespace kv::detail;

namespace {

// The day schemes take the first colour, the night and contrast schemes the second.
TColor Wahl(enumFarbschema s, TColor tag, TColor sonst) { return Tagschema(s) ? tag : sonst; }

}  // namespace

void ToLayoutBasis::GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, Integer RowNr,
                                       TColor& rectbrushcolor, TColor& rectpencolor, TColor& slinepencolor,
                                       TColor& wlinepencolor, TColor& fontcolor, TPenStyle& linepenstyle, bool LE,
                                       bool LEGridmuster, TColor LEColor, TColor LEColor2, TColor LEGridColor,
                                       bool MitStyles) {
    const enumFarbschema s = Farbschema();
    const bool neu = layoutKv5() || layoutTS5();
    const bool themes = UseThemes();
    const bool kontrast = oSetups && oSetups->getLayout()->Kontrast;
    const bool schwaecher = oSetups && oSetups->getLayout()->Nacht_KontrastSchwaecher;
    // The program's list colours: selection, row colour 1 (odd rows; kept in GlobListenFarbe2),
    // row colour 2 (even rows; GlobListenFarbe1), text.
    const TColor LS = GlobZellenMarkierFarbe, L1 = GlobListenFarbe2, L2 = GlobListenFarbe1,
                 LF = GlobListenSchriftFarbe;
    const bool gerade = RowNr % 2 == 0;
    const bool hervor = current || istmarkiert || mouseover;
    const bool ruhig = !hervor;

    // Without a style every switch answers the colour it is given (and no element names are made).
    auto sw = [&](TColor c, const char16_t* element, const char16_t* teil) {
        return themes ? ColorSwitch_gc(c, element, teil) : c;
    };
    TColor Z = sw(0x00FFFFFF, u"Grid", u"Zelle");
    TColor H = sw(s == eFarbschemaKontrastKV7 ? TColor(0x02FA7B3E) : TColor(0x00FF0000), u"Grid", u"ZelleHighlight");
    TColor T = sw(0, u"Grid", u"ZelleText");
    TColor TH = sw(0x00FFFFFF, u"Grid", u"ZelleTextHighlight");
    if (!MitStyles) {
        const TColor hl = sw(clHighlight, u"All", u"clHighlight");
        switch (s) {
            case eFarbschemaNachtKV5: H = hl, Z = 0x232323, T = 0xC0C0C0, TH = 0xFFFFFF; break;
            case eFarbschemaNachtKV7:
                H = hl, Z = 0x281C1C, TH = 0xFFFFFF;
                if (schwaecher && !kontrast) T = 0x02BBBBBB;
                break;
            case eFarbschemaKontrastKV5: H = hl, Z = 0xFFFFFF, T = 0, TH = 0xFFFFFF; break;
            case eFarbschemaKontrastKV7:
                H = 0x02FA7B3E, TH = Kontrastfarbe(H), Z = 0xFFFFFF, T = 0;
                break;
            default: break;
        }
    }
    TColor S = Wahl(s, LS, H);

    // Background.
    TColor B = S;
    if (!neu) {
        if (!current && !istmarkiert) {
            B = gerade ? L2 : L1;
            if (LE && LEGridmuster && gerade)
                B = LEColor2 != 0 ? LEColor2 : LEColor == LEGridColor ? TColor(0x00FFFFFF) : Prozent(LEColor, 40);
        }
    } else {
        if (mouseover && !current && !istmarkiert) {
            if (s == eFarbschemaNachtKV5) S = Prozent(Wahl(s, S, H), -90);
            else if (s == eFarbschemaNachtKV7) S = 0x023D2928;
            else if (s == eFarbschemaKontrastKV7) S = 0x02FFC9B7;
            else if (S == 0x00800000) S = Wahl(s, Prozent(S, 90), H);
            else S = Prozent(Wahl(s, S, H), 50);
            B = S;
        }
        if (!themes) B = Prozent(S, -10);
        if (ruhig) {
            B = Wahl(s, L1, Z);
            if (gerade) {
                if (s == eFarbschemaKontrastKV5) B = 0xF3F3F3;
                else if (s == eFarbschemaNachtKV7) B = L1 == L2 ? Wahl(s, L2, Z) : TColor(0x02322525);
                else if (s == eFarbschemaKontrastKV7) B = L1 == L2 ? Wahl(s, L2, Z) : TColor(0x02EEEEEE);
                else B = Wahl(s, L2, Z);
            }
            if (LE) {
                B = Wahl(s, LEColor, Z);
                const bool streifen = LEGridmuster || s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7;
                if (streifen && gerade) {
                    if (LEColor2 != 0) B = LEColor2;
                    else if (LEColor == LEGridColor)
                        B = s == eFarbschemaKontrastKV5   ? TColor(0xF3F3F3)
                            : s == eFarbschemaNachtKV7    ? TColor(0x02322525)
                            : s == eFarbschemaKontrastKV7 ? TColor(0x02EEEEEE)
                                                          : Wahl(s, 0x00FFFFFF, Z);
                    else B = Wahl(s, Prozent(LEColor, 40), Z);
                }
            }
        } else {
            // Highlighted rows. With themes the row takes the lifted selection colour; without,
            // it keeps the background of the step above, which its frame then repeats.
            const TColor P = !themes ? B : Tagschema(s) ? Prozent(S, 15) : S;
            const TColor Q = Nachtschema(s) ? Prozent(P, 60) : Prozent(LS, -5);
            B = P;
            rectpencolor = NurNeuLayout() ? P : Q;
            slinepencolor = wlinepencolor = rectpencolor;
        }
    }
    rectbrushcolor = B;

    // Lines.
    if (!neu) {
        if (L2 != 0) slinepencolor = wlinepencolor = Prozent(L2, -10);
    } else {
        linepenstyle = psSolid;
        slinepencolor = s == eFarbschemaNachtKV5     ? Prozent(B, 20)
                        : s == eFarbschemaNachtKV7   ? Prozent(B, 60)
                        : s == eFarbschemaKontrastKV7 ? Prozent(B, -60)
                                                      : LS;
        if (ruhig) {
            if (Nachtschema(s)) {
                slinepencolor = Prozent(B, 20);
                wlinepencolor = L1 == L2 || s == eFarbschemaNachtKV5 ? slinepencolor : B;
            } else if (s == eFarbschemaKontrastKV7) {
                slinepencolor = 0x02DFDFDF;
                wlinepencolor = L1 == L2 ? slinepencolor : B;
            } else {
                wlinepencolor = Prozent(LS, 40);
            }
        } else if (s == eFarbschemaKontrastKV7) {
            slinepencolor = Prozent(B, 50);
        }
    }

    // Text.
    TColor F = Kontrastfarbe(B);
    if (ruhig && !themes) F = Wahl(s, LF, T);
    if (F == 0 && neu) F = !current && !istmarkiert ? Wahl(s, 0x111111, T) : Wahl(s, 0x111111, TH);
    if (ruhig && s == eFarbschemaNachtKV7 && F == 0x00FFFFFF && schwaecher && !kontrast) F = 0x02BBBBBB;
    fontcolor = F;
}
