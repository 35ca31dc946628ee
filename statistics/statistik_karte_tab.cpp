#include "statistics/statistik_karte_tab.h"

#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_form.h"

#include <cmath>

namespace {

// The map without its engine: a white picture filling its drawing panel.
class TStatKarteEngineNull final : public IStatKarteEngine {
public:
    // Panel and image are created with the form as their owner, so the form frees them. This
    // object holds plain pointers and must not delete them.
    TStatKarteEngineNull(TqkForm* fenster, TWinControl* panel) {
        owner_ = new TPanel(fenster);
        owner_->SetParent(panel);
        owner_->SetAlign(alClient);
        owner_->SetBevelOuter(bvNone);
        owner_->SetParentColor(true);
        bild_ = new TImage(fenster);
        bild_->SetParent(owner_);
    }
    bool StopZeichnen() const override { return stop_; }
    void SetStopZeichnen(bool v) override { stop_ = v; }
    void setKarteRect(Integer left, Integer top, Integer width, Integer height) override {
        // A size of zero or less leaves the previous bounds and picture in place, so no bitmap
        // without an area is created.
        if (width <= 0 || height <= 0) return;
        bild_->SetBounds(left, top, width, height);
        zeichnealle();
    }
    void resetzoomfaktor() override {}
    enumKarteLandabgrenzung GetLandabgrenzungEingestellt() const override { return bereich_; }
    // The area is remembered although the picture stays white, so that
    // GetLandabgrenzungEingestellt answers with what was last set.
    void SetLandabgrenzung(enumKarteLandabgrenzung b) override { bereich_ = b; }
    void ResetLandabgrenzungEingestellt() override { bereich_ = eKarteLandabgrenzungKeine; }
    TWinControl* OwnerPanel() override { return owner_; }
    TImage* KarteImage() override { return bild_; }
    void zeichnealle() override {
        TBitmap b(bild_->Width(), bild_->Height());
        b.Canvas().Brush().SetColor(clWhite);
        b.Canvas().FillRect(TRect(0, 0, bild_->Width(), bild_->Height()));
        bild_->Picture().SetGraphic(&b);
    }
    // Null, since there is no map to put entries on; whoever asks for the report's map has to
    // allow for that.
    IStatistikKarte* StatistikKarte() override { return nullptr; }
    void SetInteraktiv(bool, std::function<void()>) override {}
    void SetHintCallbacks(std::function<void(TWinControl*, const String&, Integer, Integer, Integer, Integer)>,
                          std::function<void()>) override {}

private:
    TPanel* owner_ = nullptr;
    TImage* bild_ = nullptr;
    bool stop_ = false;
    enumKarteLandabgrenzung bereich_ = eKarteLandabgrenzungKeine;
};

TStatKartenNull g_kartenNull;
TRolle<IStatKarten> g_karten("IStatKarten", "kv_maps", g_kartenNull);

// Map number by letter of KarteDashboard, in display order.
struct TKarteBuchstabe {
    Char buchstabe;
    Byte nr;
};
// The world map must stay the first entry: KarteDashboardGroessen recognises a dashboard with a
// world map by number 1 at the front.
constexpr TKarteBuchstabe kKarteBuchstaben[] = {{u'W', 1}, {u'7', 6}, {u'6', 2}, {u'3', 3}, {u'1', 4}, {u'5', 5}};

Integer Rund(double d) { return Integer(std::lround(d)); }

bool EndetAuf(const String& s, const String& ende) {
    // The length test comes first, because the unsigned subtraction would wrap round for a text
    // shorter than the ending.
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

std::unique_ptr<IStatKarteEngine> TStatKartenNull::ErzeugeKarte(TqkForm* fenster, TWinControl* panel) {
    return std::make_unique<TStatKarteEngineNull>(fenster, panel);
}

void TStatKartenNull::ZeigeKarteModal(Integer) { ZeigeModulFehlt(Uebersetze(u"Karte")); }

TRolle<IStatKarten>& StatKartenRolle() { return g_karten; }

enumStatKartetyp KarteNr2Typ(Integer nr) {
    switch (nr) {
    case 2: return eStatKarteTyp6000;
    case 3: return eStatKarteTyp3000;
    case 4: return eStatKarteTyp1000;
    case 5: return eStatKarteTyp500;
    case 6: return eStatKarteTyp10000;
    default: return eStatKarteTypWelt;
    }
}

// Inverts KarteNr2Typ by trying its numbers, so the assignment is written down in one place. The
// world type and any type without a number give 1.
Integer KarteTyp2NrWert(enumStatKartetyp kt) {
    for (Integer nr = 2; nr <= 6; ++nr)
        if (KarteNr2Typ(nr) == kt) return nr;
    return 1;
}

// Goes through the table and not through the setting, so order and repetition in the setting do
// not matter: "13W1" gives 1, 3, 4. Unknown characters are ignored, and a setting made up of
// nothing else gives an empty list; an empty setting counts as "W".
std::vector<Byte> KarteDashboardNummern(const String& einstellung) {
    const String s = einstellung.empty() ? String(u"W") : einstellung;
    std::vector<Byte> r;
    for (const TKarteBuchstabe& b : kKarteBuchstaben)
        if (s.find(b.buchstabe) != String::npos) r.push_back(b.nr);
    return r;
}

// Gives one size per map, in the order of nummern, for an area of W by H with m taken off as
// margin. Above the width wide, more maps stand side by side. With a world map in front, that map
// sets the height of the cells after it where they use P1; without one, the cells take the full
// height or two thirds of it.
std::vector<TKarteZellGroesse> KarteDashboardGroessen(const std::vector<Byte>& nummern, Integer W, Integer H,
                                                      Integer m, Integer wide) {
    std::vector<TKarteZellGroesse> r;
    const size_t n = nummern.size();
    if (n == 0) return r;
    const bool welt = nummern.front() == 1;
    const bool breit = W > wide;
    // Height for a map of width w by the aspect ratio plus the margin, capped at the available
    // height. If the ratio gives 400 and m is 10, H = 600 yields 410 and H = 300 yields 290.
    auto fit = [&](Integer w) {
        const double h = double(w) / kKarteSeitenverhaeltnis;
        return double(H - m) > h ? Rund(h) + m : H - m;
    };
    const Integer zweiDrittelH = Rund(2.0 * H / 3.0) - m;
    // The size of position p (0-based); P1 is the height of the world map's cell.
    Integer P1 = 0;
    auto groesse = [&](size_t p) -> std::pair<Integer, Integer> {
        if (n == 1) return {W - m, H - m};
        const size_t k = n >= 6 ? 5 : n;  // six maps are sized as five
        if (welt) {
            if (p == 0) {
                // Two thirds here and the third for the other cells are rounded, not truncated, so
                // that together they fill the width: W = 1001 gives 667 and 334.
                if (k == 2 && breit) return {Rund(2.0 * W / 3.0) - m, H - m};
                if (k == 5 && breit) {
                    const Integer w1 = Rund(2.0 * W / 3.0) - m;
                    return {w1, fit(w1)};
                }
                return {W - m, fit(W - m)};
            }
            switch (k) {
            case 2: return breit ? std::pair{Rund(W / 3.0) - m, H - m} : std::pair{W - m, P1};
            case 3: return {W / 2 - m, P1};
            case 4:
                if (breit) return {W / 3 - m, P1};
                // With four maps on a narrow area, two share a row at half width and the last
                // takes a row of its own.
                return {p == 3 ? W - m : W / 2 - m, P1};
            default: return breit ? std::pair{Rund(W / 3.0) - m, P1} : std::pair{W / 2 - m, P1};
            }
        }
        switch (k) {
        case 2: return {W / 2 - m, H - m};
        case 3:
            if (breit) return {W / 3 - m, H - m};
            // The same pattern without a world map: two halves, then the third map over the full
            // width. For H = 600 and m = 10 the height is 390.
            return {p == 2 ? W - m : W / 2 - m, zweiDrittelH};
        case 4: return {W / 2 - m, zweiDrittelH};
        default: return {breit ? W / 3 - m : W / 2 - m, zweiDrittelH};
        }
    };
    for (size_t p = 0; p < n; ++p) {
        const auto [b, h] = groesse(p);
        // The first size must be known before the others are worked out, as groesse reads P1 for
        // the later positions. The loop therefore has to start at 0.
        if (p == 0) P1 = h;
        r.push_back({nummern[p], b, h});
    }
    return r;
}

// The cases follow the numbers of KarteNr2Typ, not the size of the area, so the scale does not
// rise steadily: number 6, the 10000 map, has the same 3.0 as number 2.
double KartePunktskal(Integer nr) {
    switch (nr) {
    case 2: return 3.0;
    case 3: return 6.0;
    case 4: return 18.0;
    case 5: return 30.0;
    case 6: return 3.0;
    default: return 1.0;
    }
}

// Must stay in step with KarteNr2Typ; a new map number needs a case in both, or it falls back to
// the world map here.
enumKarteLandabgrenzung KarteRegionalBereich(Integer nr) {
    switch (nr) {
    case 2: return eKarteLandabgrenzung6000;
    case 3: return eKarteLandabgrenzung3000;
    case 4: return eKarteLandabgrenzung1000;
    case 5: return eKarteLandabgrenzung500;
    case 6: return eKarteLandabgrenzung10000;
    default: return eKarteLandabgrenzungKeine;
    }
}

// Chooses the area shown on the world map for the kinds in was. False means that no area was
// found, and bereich then keeps the caller's value. The DOK and LDK test comes before the county
// test, so it wins if was holds both. Without layout7 both are skipped and the choice is between
// Europe and the world.
bool KarteBereichWelt(enumsetStatTyp was, const String& dxcc, const std::function<String(const String&)>& kontinent,
                      bool layout7, enumKarteLandabgrenzung& bereich) {
    if (layout7 && (StatIn(stDOK, was) || StatIn(stLDK, was))) {
        if (dxcc == u"DL") {
            bereich = eKarteLandabgrenzungDLaufWelt;
            return true;
        }
        // Upper case and trimming let " eu" match EU. Without a lookup function the text is empty,
        // matches no continent, and the answer is false.
        const String k = kontinent ? UpperCase(Trim(kontinent(dxcc))) : String();
        static const std::pair<const char16_t*, enumKarteLandabgrenzung> kKontinente[] = {
            {u"EU", eKarteLandabgrenzungEU}, {u"AS", eKarteLandabgrenzungAS}, {u"AF", eKarteLandabgrenzungAF},
            {u"SA", eKarteLandabgrenzungSA}, {u"NA", eKarteLandabgrenzungNA}, {u"OC", eKarteLandabgrenzungOC},
            {u"AN", eKarteLandabgrenzungAN}};
        for (const auto& [name, b] : kKontinente)
            if (k == name) {
                bereich = b;
                return true;
            }
        return false;
    }
    if (layout7 && StatIn(stCounty, was)) {
        bereich = eKarteLandabgrenzungNA;
        return true;
    }
    // Four-character locators need stEuropa as well to select Europe, while WAE selects it alone.
    const bool europa = (StatIn(stLoc4, was) && StatIn(stEuropa, was)) || StatIn(stWAE, was);
    bereich = europa ? eKarteLandabgrenzungEU : eKarteLandabgrenzungwelt;
    return true;
}

// Settles the format from the name's ending and the dialog's filter, and adds an ending to datei
// only if it has none. "karte" with filter 3 becomes "karte.png", with filter 2 "karte.bmp";
// "karte.JPG" with filter 2 is a JPEG and keeps its name. The lower-case copy serves the
// comparison, so the user's spelling is preserved. Callers must go on with the changed datei.
enumBildFormat ExportBildFormat(String& datei, Integer filter) {
    const String klein = LowerCase(datei);
    const bool ohneEndung = ExtractFileExt(datei).empty();
    if (EndetAuf(klein, u"jpg") || EndetAuf(klein, u"jpeg") || filter == 1) {
        if (ohneEndung) datei += u".jpg";
        return eBildFormatJPEG;
    }
    // The shared dialog offers PNG too: that choice writes PNG data, not a bitmap under a PNG name.
    if (EndetAuf(klein, u".png") || filter == 3) {
        if (ohneEndung) datei += u".png";
        return eBildFormatPNG;
    }
    if (ohneEndung) datei += u".bmp";
    return eBildFormatBMP;
}

std::unique_ptr<TBitmap> ErstelleExportBild(const TGraphic& karte, const std::vector<TKarteMarke>& marken,
                                            const String& call, const String& web, Integer x, Integer y,
                                            Integer schriftgroesse) {
    auto b = std::make_unique<TBitmap>();
    // Drawing happens on a copy, so the markers and texts do not appear on the map passed in.
    b->Assign(karte);
    TCanvas& c = b->Canvas();
    for (const TKarteMarke& k : marken) {
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(k.brush);
        c.Pen().SetColor(k.pen);
        // Ellipse expects the corners of the surrounding rectangle, hence the sums: left 20 and
        // width 6 give the right edge 26.
        c.Ellipse(k.left, k.top, k.left + k.width, k.top + k.height);
    }
    c.Font().SetName(u"Arial");
    c.Font().SetSize(schriftgroesse > 0 ? schriftgroesse : 8);
    c.Font().SetColor(clBlack);
    // Text is drawn on a background in the brush colour. Without this reset it would stand on the
    // colour of the last marker.
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.TextOut(x, y, u"Korvane reg. " + call);
    // Set against the right edge, independent of x and y: a text 120 wide on a picture 800 wide
    // starts at 670. The font has to be set before this, because TextWidth measures with it.
    c.TextOut(b->Width() - c.TextWidth(web) - 10, 5, web);
    return b;
}

// The format alone decides what data is written; the ending of datei is not looked at. Both should
// therefore come from the same call of ExportBildFormat.
void SchreibeExportBild(const TBitmap& bild, const String& datei, enumBildFormat format) {
    switch (format) {
    case eBildFormatJPEG: {
        TJPEGImage j;
        j.Assign(bild);
        j.SaveToFile(datei);
        break;
    }
    case eBildFormatPNG: {
        TPngImage p;
        p.Assign(bild);
        p.SaveToFile(datei);
        break;
    }
    case eBildFormatBMP: bild.SaveToFile(datei); break;
    }
}
