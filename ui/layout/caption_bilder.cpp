// The caption-to-icon vocabulary of menu items: a caption (in its shown language) chooses one of
// 46 icon numbers, and a QSL status caption a square in the status colour. Owner-drawn menus get
// the icon drawn; styled menus get it as image list and index.
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/extctrls.h"
#include "ui/layout/button_bilder.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"

namespace kv::detail {

namespace {

// Maps a menu caption to an icon number and puts the matching picture on the menu item.
// CaptionBildNummer compares the caption with the translated test texts; ZeichneCaptionBild takes
// the number and either paints on the canvas or, for styled menus, sets an image list and index. A
// caption without a number is compared with the QSL status texts built by StatusCaption and gets a
// coloured square. Both comparisons use the shown text, so captions must match exactly.
struct Test {
    Integer nr;
    const char16_t* text;
    // When false, the text is compared as written, as with "EM2008", without asking the
    // dictionary.
    bool uebersetzen = true;
    const char16_t* anhang = nullptr;  // appended to the shown text
};

// In the order of testing; a later match replaces an earlier one, so "Suche" ends at 45.
const Test kTests[] = {
    {0, u"Neu"}, {0, u"Neu erstellen"},
    {1, u"\u00C4ndern"}, {1, u"\u00C4ndern / Bearbeiten"}, {1, u"Keplerdaten"},
    {2, u"L\u00F6schen"}, {2, u"Abmelden"},
    {3, u"erweiterte Suche"}, {3, u"Suche"},
    {4, u"Drucken"},
    {5, u"\u00DCbernehmen"},
    {6, u"DXCC-Statistik"}, {6, u"DXCC-Award"},
    {7, u"Hilfe"},
    {8, u"Abbrechen"},
    {9, u"Tabelle"}, {9, u"Statistik"},
    {10, u"HTML"},
    {11, u"Export"}, {11, u"Bild exportieren"},
    {12, u"Liste"}, {12, u"Zoom"}, {12, u"Eklipsen"}, {12, u"\u00DCberfl\u00FCge"}, {12, u"Bahninfos"},
    {12, u"nur Zuvuzev"}, {12, u"Eintrag aus Liste holen"},
    {13, u"Einstellungen"}, {13, u"Fenster \"Optionen\" \u00F6ffnen"}, {13, u"Spalten"},
    {14, u"Auswertung starten"},
    {15, u"Schlie\u00DFen"},
    {16, u"Zur\u00FCck"}, {16, u"zur\u00FCck"},
    {17, u"Import"}, {17, u"Import Keplerdaten"},
    {18, u"Auswahl"}, {18, u"Eingang"},
    {19, u"Sat.Karte"}, {19, u"SAT"},
    {20, u"Label"},
    {21, u"Karte"},
    {22, u"Aktion f\u00FCr alle Eintr\u00E4ge"},
    {23, u"Runde"},
    {24, u"DXCluster"},
    {25, u"Ausschneiden"},
    {26, u"Kopieren"},
    {27, u"Einf\u00FCgen"},
    {28, u"Eingabefeld deaktivieren"},
    {29, u"Eintrag f\u00FCr n\u00E4chste QSO behalten"},
    {30, u"Tabulatorreihenfolge"},
    {31, u"Feld tauschen"},
    {32, u"R\u00FCckg\u00E4ngig"},
    {33, u"QSO-Zusatzfenster"},
    {34, u"QuickCheck"},
    {35, u"Kalender"},
    {36, u"Webbrowser"}, {36, u"Webbrowser", true, u" 1"}, {36, u"Webbrowser", true, u" 2"},
    {37, u"EM2008", false}, {37, u"WM-Webbrowser"},
    {38, u"1.Zusatzfenster rechts"},
    {39, u"2.Zusatzfenster rechts"},
    {40, u"1.Zusatzfenster unten"},
    {41, u"2.Zusatzfenster unten"},
    {42, u"3.Zusatzfenster unten"},
    {43, u"VU-Zed drucken"},
    {44, u"Kopieren f\u00FCr Email"}, {44, u"Email senden"}, {44, u"E-Mail senden"},
    {45, u"Suche"},
};

// The icon numbers that have a picture component of their own.
bool HatBild(Integer nr) {
    // Numbers outside this list, such as 3 or 25, use the image of the same index in the menu
    // image list. A number added here needs a component named like imgbtn15x15x26.
    switch (nr) {
    case 0: case 1: case 2: case 4: case 5: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
    case 15: case 17: case 18: case 19: case 20: case 21: case 23: case 26: case 35: case 43: case 44: case 45:
        return true;
    default: return false;
    }
}

// Builds the exact text to compare with: field "QSLr" and letter N give QSLr = " N ", with a space
// on each side of the letter.
String StatusCaption(StringView feld, Char buchstabe) {
    return String(feld) + u" = \" " + String(1, buchstabe) + u" \"";
}

}  // namespace

// Runs through all tests without stopping, so if two texts translate to the same word, the later
// number wins. Texts are translated on every call, which keeps the result in step with the loaded
// dictionary.
Integer CaptionBildNummer(const String& caption) {
    Integer nr = -1;
    for (const Test& t : kTests) {
        String s = t.uebersetzen ? Uebersetze(t.text) : String(t.text);
        // Added after translating, so the dictionary needs only "Webbrowser" for the numbered
        // captions too.
        if (t.anhang) s += t.anhang;
        if (caption == s) nr = t.nr;
    }
    return nr;
}

// Counts the texts tested, not the icon numbers; several texts share a number.
Integer CaptionBildTestAnzahl() { return Integer(std::size(kTests)); }

}  // namespace kv::detail

void ToLayoutBasis::ZeichneCaptionBild(TMenuItem* Item, const TRect& ARect, TCanvas* ACanvas, TqkForm* Form) {
    if (!Item) return;
    const Integer nr = kv::detail::CaptionBildNummer(Item->Caption());
    TFormBildressourcen* res = BildressourcenFkt().Allg();
    if (!res) return;
    auto W = [Form](Integer n) { return Form ? Form->Wert2ScreenX(n, eFontFaktorWidth) : n; };
    auto H = [Form](Integer n) { return Form ? Form->Wert2ScreenX(n, eFontFaktorHeight) : n; };
    const bool styled = UseThemes();

    // Status squares exist only as drawing, so without a canvas nothing happens here.
    if (nr < 0) {
        if (!ACanvas || !oSetups) return;
        const ToSetupQSL& q = *oSetups->getQSL();
        const String& c = Item->Caption();
        // Unscaled, an item at 0,0 gives the corners 15,7 and 28,20, a square of 13 units.
        const TRect r = Rect(ARect.Left + W(15), ARect.Top + H(7), ARect.Left + W(28), ARect.Top + H(20));
        auto quadrat = [&](bool eigeneFarbe, TColor farbe) {
            ACanvas->Pen().SetColor(styled ? TColor(0x00FFFFFF) : TColor(0));
            if (eigeneFarbe) ACanvas->Brush().SetColor(farbe);
            ACanvas->Rectangle(r);
        };
        // Index k links a status letter with its colour, so both arrays are read from 1 to 5. The
        // loop goes on after a match.
        for (Integer k = 1; k <= 5; ++k) {
            const TColor pen = ACanvas->Pen().Color(), brush = ACanvas->Brush().Color();
            if (c == kv::detail::StatusCaption(u"QSLr", q.QSLbestaetigt[k])) {
                quadrat(true, q.QSLfarbe_gc[k]);
                ACanvas->Brush().SetColor(brush);
            } else if (c == kv::detail::StatusCaption(u"QSLr", u'N')) {
                quadrat(false, 0);
                ACanvas->Pen().SetColor(pen);
            } else if (c == kv::detail::StatusCaption(u"QSLs", q.QSLversenden[k])) {
                quadrat(true, q.QSLfarbe_gc[k]);
                ACanvas->Pen().SetColor(pen);
                ACanvas->Brush().SetColor(brush);
            } else if (c == kv::detail::StatusCaption(u"QSLs", q.QSLgesendet[k])) {
                quadrat(true, q.QSLfarbe_gc[k]);
                ACanvas->Brush().SetColor(brush);
                ACanvas->Pen().SetColor(brush);
            } else if (c == kv::detail::StatusCaption(u"QSLs", u'N')) {
                quadrat(false, 0);
                ACanvas->Brush().SetColor(brush);
                ACanvas->Pen().SetColor(brush);
            }
        }
        return;
    }

    TImageList* liste = res->ImageListMenuek;
    // The null test must come first; nr is not negative here because those captions have already
    // returned.
    const bool listenbild = liste && nr < liste->Count();
    if (!(layoutKv5() || layoutTS5())) {
        // Classic look: the list image, greyed for a disabled item.
        if (ACanvas && listenbild) liste->Draw(*ACanvas, ARect.Left + W(20), ARect.Top + H(2), nr, Item->Enabled());
        return;
    }
    Integer yoff = 2;
    // Centres by text height: in a row of 22 with text of 14 the offset is (22 - 14) / 2 + 1 = 5.
    if (!styled && ACanvas) yoff = (ARect.Bottom - ARect.Top - ACanvas->TextHeight(u"X")) / 2 + 1;
    // Number 15 has a component name outside the pattern.
    TImage* bild = kv::detail::HatBild(nr) ? res->Bild(nr == 15 ? String(u"imgbtnClose15") : u"imgbtn15x15x" + IntToStr(nr))
                                           : nullptr;
    if (styled) {
        // A styled menu has one image list: list images join the pictures in the 15-pixel list, so
        // that every item of the menu keeps its own picture.
        TImageList* ziel = BtnImageList(btnimagelist15, 15, 15);
        const Integer pos = bild ? BildPosition(bild, ziel, true) : ListenbildPosition(liste, nr, ziel);
        if (bild && pos < 0) return;  // not added: the next call tries again
        TMenu* m = Item->GetParentMenu();
        // With no parent menu both casts give null, so m is not dereferenced.
        if (dynamic_cast<TPopupMenu*>(m) || dynamic_cast<TMainMenu*>(m)) m->SetImages(ziel);
        // The index counts in ziel, the list given to the menu, and not in liste.
        Item->SetImageIndex(pos);
        return;
    }
    if (!ACanvas) return;
    if (bild) {
        // An empty picture draws nothing and does not fall back to the list image.
        if (const TGraphic* g = bild->Picture().Graphic(); g && !g->Empty())
            ACanvas->Draw(ARect.Left + 20, ARect.Top + yoff, *g);
    } else if (listenbild) {
        liste->Draw(*ACanvas, ARect.Left + 20, ARect.Top + yoff, nr, Item->Enabled());
    }
}
