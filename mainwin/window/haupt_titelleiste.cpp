// The main window's own title bar: a panel over the menu bar that shows the title picture, the
// release, logbook and clock texts, and the zoom and contrast buttons. The clock fills it every
// second; its texts are built anew only when the width, the logbook or the minute changed.
#include "mainwin/window/haupt_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/gfx/icon_fonts.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

const char16_t* const kRelease = u"Rel. 5.0";
const char16_t* const kProduktname = u"KORVANE";
const String kTrenner = u"   |   ";

// The text after the blank of the release text.
String ReleaseNr() {
    // "Rel. 5.0" has its blank at position 4, so the result is "5.0". A text without a blank comes
    // back whole.
    const String r = kRelease;
    const auto p = r.find(u' ');
    return p == String::npos ? r : r.substr(p + 1);
}

String Kopf(const String& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

TColor Mische(TColor von, TColor nach, double w) {
    return Grafik().Mixcolor_gc(von, nach, static_cast<float>(w));
}

}  // namespace

TControl* TkvHauptWin::TitleBarPanel() { return TitleBarPanel_; }

// Builds all parts hidden and, apart from the paint surface, as children of the window; the first
// TitelleisteImTakt moves them onto the panel. The window is their owner and frees them, so none
// is deleted here. InitTitelleiste does nothing until this has run.
void TkvHauptWin::BaueTitelleiste() {
    TitleBarPanel_ = new TqkPaintPanel(this);
    TitleBarPanel_->SetName(u"TitleBarPanel");
    TitleBarPanel_->SetParent(this);
    TitleBarPanel_->SetAlign(alTop);
    TitleBarPanel_->SetHeight(40);
    TitleBarPanel_->SetBevelOuter(bvNone);
    TitleBarPanel_->SetCaption(u"");
    TitleBarPanel_->SetVisible(false);
    // The texts and pictures are painted on a surface under the buttons, in every scheme.
    titelflaeche_ = new TPaintBox(this);
    titelflaeche_->SetName(u"titelflaeche");
    titelflaeche_->SetParent(TitleBarPanel_);
    titelflaeche_->SetAlign(alClient);
    titelflaeche_->OnPaint = [this](TObject*) { TitleBarPanelPaint(); };
    auto label = [this](const char16_t* name, bool sichtbar) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetAutoSize(true);
        l->SetTransparent(true);
        l->SetCaption(u"");
        l->SetVisible(sichtbar);
        return l;
    };
    ltitlebarrelease = label(u"ltitlebarrelease", false);
    lTitlebarUTC = label(u"lTitlebarUTC", false);
    // The labels ending in "temp" are rulers: with AutoSize on, their width gives the width of a
    // text before the matching label takes it over.
    ltitlebarreleasetemp = label(u"ltitlebarreleasetemp", false);
    lTitlebarUTCtemp = label(u"lTitlebarUTCtemp", false);
    lTitlebarLogoersatz = label(u"lTitlebarLogoersatz", false);
    lTitlebarLogoersatztemp = label(u"lTitlebarLogoersatztemp", false);
    lTitlebarLogoersatz->SetCaption(kProduktname);
    lTitlebarLogoersatztemp->SetCaption(kProduktname);
    ltitlebarzoom = label(u"ltitlebarzoom", false);
    // The zoom label keeps a fixed width, so the buttons beside it do not move when the percentage
    // gets a digit more or less.
    ltitlebarzoom->SetAutoSize(false);
    ltitlebarzoom->SetAlignment(taCenter);
    ltitlebarzoom->SetLayout(tlCenter);
    // The pictures are painted by the panel; the images keep their place and size.
    svgtitlelogo = new TImage(this);
    svgtitlelogo->SetName(u"svgtitlelogo");
    svgtitlelogo->SetParent(this);
    svgtitlelogo->SetBounds(0, 0, 28, 28);
    svgtitlelogo->SetVisible(false);
    svgtitle_eng = new TImage(this);
    svgtitle_eng->SetName(u"svgtitle_eng");
    svgtitle_eng->SetParent(this);
    svgtitle_eng->SetBounds(0, 0, 150, 24);
    svgtitle_eng->SetVisible(false);
    auto knopf = [this](const char16_t* panel, const char16_t* name, TPanel*& p, TSpeedButton*& b) {
        p = new TPanel(this);
        p->SetName(panel);
        p->SetParent(this);
        p->SetBevelOuter(bvNone);
        p->SetCaption(u"");
        p->SetVisible(false);
        b = new TSpeedButton(this);
        b->SetName(name);
        b->SetParent(p);
        b->SetAlign(alClient);
        b->SetFlat(true);
        b->SetCaption(u"");
    };
    knopf(u"ptitlebarzoomplus", u"ltitlebarzoomplus", ptitlebarzoomplus, ltitlebarzoomplus);
    knopf(u"ptitlebarzoomminus", u"ltitlebarzoomminus", ptitlebarzoomminus, ltitlebarzoomminus);
    knopf(u"ptitlebarzoomkontrast", u"ltitlebarzoomkontrast", ptitlebarzoomkontrast, ltitlebarzoomkontrast);
    // A speed button can stay down only with a group index other than 0, and a group of one can be
    // released again only with AllowAllUp.
    ltitlebarzoomkontrast->SetGroupIndex(1);
    ltitlebarzoomkontrast->SetAllowAllUp(true);

    Timerrepainttitlebarpanel_ = new TTimer(this);
    Timerrepainttitlebarpanel_->SetName(u"Timerrepainttitlebarpanel");
    // The timer stands still until it is started; its handler switches it off again, so each start
    // gives one repaint after 100 ms.
    Timerrepainttitlebarpanel_->SetEnabled(false);
    Timerrepainttitlebarpanel_->SetInterval(100);
    Timerrepainttitlebarpanel_->OnTimer = [this](TObject*) { TimerrepainttitlebarpanelTimer(); };
}

// The panel becomes the window's title bar once, unless the screen reader is in use.
void TkvHauptWin::InitTitelleiste() {
    // With Blinde set, titelleisteEin_ stays false, and TitelleisteImTakt and
    // TitelleisteNeuPlatzieren then return without touching anything.
    if (titelleisteEin_ || !TitleBarPanel_) return;
    if (oSetups && oSetups->getLayout()->Blinde) return;
    titelleisteEin_ = true;
    // Among controls aligned to the top the smaller Top comes first, so 0 puts the panel above the
    // menu bar.
    TitleBarPanel_->SetTop(0);
    TitleBarPanel_->SetVisible(true);
    LayoutObjekt().SetTitleBarColors(this, true);
    TitleBarPanel_->SetColor(LayoutObjekt().TitleBarFarben().BackgroundColor);
    // The clock redraws the texts on its next tick.
    alttimerzeitclientwidth = 0;
    alttimerzeitzeit.clear();
}

// One tick in fixed order: place the buttons, on the first run move the parts onto the panel,
// renew fonts and colours, measure the product name, then fit the texts. Titeltexte comes last
// because it needs the name's width and the minus button's final place.
void TkvHauptWin::TitelleisteImTakt() {
    if (!titelleisteEin_) return;
    const auto w = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    const auto h = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    TitleBarPanel_->SetVisible(true);
    const Integer cw = ClientWidth();
    // Buttons from the right: contrast, plus, zoom label, minus. The right-hand panel's strip
    // stands at the top right and grows by a module's extra button; where it reaches into the
    // title bar, the contrast button keeps 30 units left of it.
    auto platziere = [&] {
        // Example with w(v) = v, a client width of 1200 and button widths of 40, 25, 50 and 25:
        // contrast stands at 960, plus at 905, the label at 854, minus at 828. With the strip's
        // left edge at 900, contrast moves to min(960, 900 - 30 - 40) = 830 and the others follow.
        // Each position builds on the one before, so the order of the lines counts.
        Integer kontrast = cw - w(240);
        const Integer frei = RechtsStreifenLinks();
        if (frei < cw) kontrast = std::min(kontrast, frei - w(30) - ptitlebarzoomkontrast->Width());
        ptitlebarzoomkontrast->SetLeft(kontrast);
        ptitlebarzoomplus->SetLeft(ptitlebarzoomkontrast->Left() - w(30) - ptitlebarzoomplus->Width());
        ltitlebarzoom->SetLeft(ptitlebarzoomplus->Left() - w(1) - ltitlebarzoom->Width());
        ptitlebarzoomminus->SetLeft(ltitlebarzoom->Left() - w(1) - ptitlebarzoomminus->Width());
    };
    platziere();

    // The parent of svgtitle_eng doubles as the mark that this setup has been done; after the
    // first run the block is skipped.
    if (svgtitle_eng->Parent() != TitleBarPanel_) {
        for (TControl* c : std::initializer_list<TControl*>{
                 lTitlebarUTC, ltitlebarrelease, ltitlebarreleasetemp, lTitlebarUTCtemp, svgtitle_eng, svgtitlelogo,
                 lTitlebarLogoersatz, lTitlebarLogoersatztemp, ptitlebarzoomplus, ptitlebarzoomminus,
                 ptitlebarzoomkontrast, ltitlebarzoom})
            c->SetParent(TitleBarPanel_);
        // These stay hidden for good: TitleBarPanelPaint reads their position, font and caption
        // and draws the content itself. Shown as well, the texts would appear twice.
        for (TControl* c :
             std::initializer_list<TControl*>{lTitlebarUTC, ltitlebarrelease, svgtitle_eng, svgtitlelogo})
            c->SetVisible(false);
        for (TControl* c : std::initializer_list<TControl*>{ptitlebarzoomplus, ptitlebarzoomminus,
                                                             ptitlebarzoomkontrast, ltitlebarzoom})
            c->SetVisible(true);
        // The captions are single characters of the symbol font, so caption and font name belong
        // together; in a text font the same codes would not give these symbols.
        ltitlebarzoomplus->SetCaption(String(1, char16_t(0xECC8)));
        ltitlebarzoomminus->SetCaption(String(1, char16_t(0xECC9)));
        ltitlebarzoomplus->Font().SetName(kv::gfx::kFontMDL2);
        ltitlebarzoomminus->Font().SetName(kv::gfx::kFontMDL2);
        // The contrast button shows the contrast symbol: a flat button without text or picture
        // would stand in the title bar unseen.
        ltitlebarzoomkontrast->SetCaption(String(1, char16_t(0xE793)));
        // The parts line up from the left, each from the right edge of the one before: with w(v) =
        // v the logo stands at 25 and is 28 wide, so the name starts at 25 + 28 + 10 = 63. The
        // places of the two texts are only a start; Titeltexte sets them anew when an arrangement
        // fits.
        svgtitlelogo->SetLeft(w(25));
        svgtitle_eng->SetLeft(svgtitlelogo->Left() + svgtitlelogo->Width() + w(10));
        ltitlebarrelease->SetLeft(svgtitle_eng->Left() + svgtitle_eng->Width() + w(10));
        ltitlebarrelease->SetTop(h(11));
        lTitlebarUTC->SetLeft(ltitlebarrelease->Left() + ltitlebarreleasetemp->Width() + w(10));
        lTitlebarUTC->SetTop(ltitlebarrelease->Top());
        const Integer oben = ltitlebarrelease->Top();
        ltitlebarzoom->SetBounds(ltitlebarzoom->Left(), oben + h(2), w(50), ltitlebarzoom->Height());
        ptitlebarzoomplus->SetBounds(ptitlebarzoomplus->Left(), oben - h(1), w(25), h(25));
        ptitlebarzoomminus->SetBounds(ptitlebarzoomminus->Left(), oben - h(1), w(25), h(25));
        ptitlebarzoomkontrast->SetBounds(ptitlebarzoomkontrast->Left(), oben - h(4), w(40), h(30));
        KorrekturSpeedButtons(TitleBarPanel_);
        // The buttons have just received new widths, and the left edges found above were reckoned
        // from the old ones, so they are placed a second time.
        platziere();
    }

    // Fonts and colours on every tick.
    const bool aktiv = Active();
    const TTitleBarFarben farben = LayoutObjekt().TitleBarFarben();
    const TColor text = aktiv ? farben.ButtonForegroundColor : farben.ButtonInactiveForegroundColor;
    const TColor grund = farben.BackgroundColor;
    TitleBarPanel_->SetColor(grund);
    const String fname = Font().Name();
    // The rulers get the same font and size as the labels they measure for; otherwise the fit
    // found in Titeltexte would not match what is painted.
    for (TLabel* l : {ltitlebarrelease, lTitlebarUTC, ltitlebarreleasetemp, lTitlebarUTCtemp}) {
        l->Font().SetName(fname);
        l->Font().SetSize(12);
    }
    for (TSpeedButton* b : {ltitlebarzoomplus, ltitlebarzoomminus, ltitlebarzoomkontrast}) {
        b->Font().SetSize(14);
        b->Font().SetColor(text);
    }
    ltitlebarzoomkontrast->Font().SetName(kv::gfx::kFontMDL2);
    ltitlebarzoom->Font().SetName(fname);
    ltitlebarzoom->Font().SetSize(10);
    for (TLabel* l : {lTitlebarLogoersatz, lTitlebarLogoersatztemp}) {
        l->Font().SetName(u"Arial");
        l->Font().SetSize(19);
    }
    for (TLabel* l : {ltitlebarrelease, lTitlebarUTC, lTitlebarLogoersatz, ltitlebarzoom}) l->Font().SetColor(text);
    for (TControl* p : std::initializer_list<TControl*>{ptitlebarzoomplus, ptitlebarzoomminus, ptitlebarzoomkontrast})
        static_cast<TPanel*>(p)->SetColor(grund);
    for (TLabel* l : {ltitlebarrelease, lTitlebarUTC, ltitlebarreleasetemp, lTitlebarUTCtemp, ltitlebarzoom})
        LayoutObjekt().CheckStyleKontrast(l->Font(), false);
    // Opacity of the pictures.
    const enumFarbschema fs = oSetups ? oSetups->AktFarbschema() : eFarbschemaNo;
    const bool schwarzeSchrift = Grafik().GetColorSchwarzWeiss_gc(text, 0) == TColor(0);
    // The order of the cases matters: black text gives 254 only in the active window, even in a
    // night scheme; in an inactive window it falls through to 245. The value is used as a share of
    // 255 when the pictures are painted.
    if (schwarzeSchrift && aktiv) titelOpazitaet_ = 254;
    else if (fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7 || !aktiv) titelOpazitaet_ = 245;
    else titelOpazitaet_ = 255;
    ltitlebarzoom->SetCaption(IntToStr(AktZoomProzent()) + u" %");
    svgtitlelogo->SetTop(h(2));
    svgtitle_eng->SetTop(h(6));
    // Full panel height from the top edge, together with the centred layout, puts the percentage
    // in the vertical middle; this replaces the top set in the first run.
    ltitlebarzoom->SetHeight(TitleBarPanel_->Height());
    ltitlebarzoom->SetTop(0);
    const bool kontrast = oSetups && oSetups->getLayout()->Kontrast;
    // The button follows the stored setting on each tick, so a contrast change made elsewhere
    // shows here too.
    ltitlebarzoomkontrast->SetDown(kontrast);
    // The title picture: the product name in the title colour at its own width.
    {
        // Font, size and style must match those in TitleBarPanelPaint, as this width decides
        // whether the name fits. The 4 extra pixels leave 2 on each side, which is why the name is
        // painted at Left + 2.
        TCanvas& c = titelflaeche_->Canvas();
        c.Font().SetName(u"Arial");
        c.Font().SetSize(15);
        c.Font().SetStyle(fsBold);
        const Integer bw = c.TextWidth(kProduktname) + 4;
        if (bw != svgtitle_eng->Width()) svgtitle_eng->SetWidth(bw);
    }
    Titeltexte();
}

// The two title texts in the longest arrangement that fits (see the table in the header of each
// case); unchanged width, logbook and minute put the last texts back.
void TkvHauptWin::Titeltexte() {
    const auto w = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    const Integer cw = ClientWidth();
    TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
    const String log = p ? p->Name() : String();
    const String utc = oDates ? String(Dates().CurrentTimeStringUTC(u"hh:mm")) : String();
    // The minus button's place belongs to the comparison as well: the right-hand strip can push
    // the buttons to the left while the window's width stays the same. The local time needs no
    // test of its own, since it changes with the same minute.
    if (cw == alttimerzeitclientwidth && log == altzeittimerlog && utc == alttimerzeitzeit &&
        ptitlebarzoomminus->Left() == altzeittimerminuslinks) {
        // Arrangements 0 to 6 show both texts, 8 only the right one, 7 and 9 none. The stored
        // texts are the full ones even for 8 and 9, so the number has to decide what is put back.
        const Integer a = altzeittimeranordnung;
        ltitlebarrelease->SetCaption(a <= 6 ? stitlelinks : String());
        lTitlebarUTC->SetCaption(a <= 6 || a == 8 ? stitlerechts : String());
        return;
    }
    ++titeltexteBerechnet;
    const String local = oDates ? String(Dates().CurrentTimeStringLocal(u"hh:mm")) : String();
    // The count must be fresh before the texts are built, because the logbook is named only when
    // there is more than one.
    ZaehleLogbuecher();
    const bool mehr = anzahlLogbuecher_ > 1;
    const String nr = ReleaseNr();
    const String rel0 = Uebersetze(u"Release") + u" : v" + u"7" + u"." + nr;
    const String rel1 = u"Rel. v7." + nr;
    const String utc0 = Uebersetze(u"UTC") + u" : " + utc;
    const String lok0 = Uebersetze(u"Lokal") + u" : " + local;
    const String g11(11, u' '), g6(6, u' ');
    // Names of up to 10 characters stay whole; one of 14 becomes its first 10 and two dots.
    const String log10 = log.size() >= 11 ? log.substr(0, 10) + u".." : log;
    struct TAnordnung {
        String links, rechts;
    };
    // Sorted from the fullest to the shortest, as the loop below takes the first that fits. The
    // index has a meaning of its own: 0 asks for a wider gap, 6 may reach over the picture, and
    // the short path above reads it back. With a single logbook, entries 2 and 3 show the release
    // in place of the logbook name.
    const TAnordnung anordnung[] = {
        {rel0 + (mehr ? kTrenner : String()),
         (mehr ? Uebersetze(u"akt.Log") + u" : " + Kopf(log, 20) : String()) + g11 + lok0 + kTrenner + utc0},
        {rel1 + (mehr ? kTrenner : String()), (mehr ? u"Log : " + log10 : String()) + g11 + local + kTrenner + utc0},
        {(mehr ? Uebersetze(u"akt.Log") + u" : " + Kopf(log, 15) : rel0) + g11 + lok0 + kTrenner, utc0},
        {(mehr ? u"Log : " + Kopf(log, 15) : rel1) + g11 + local + kTrenner, utc0},
        {rel1 + kTrenner, local + g6 + utc0},
        {rel1 + kTrenner, utc0},
        {local + kTrenner, utc0},
    };
    const Integer bildRechts = svgtitle_eng->Left() + svgtitle_eng->Width();
    const Integer bildMitte = svgtitle_eng->Left() + svgtitle_eng->Width() / 2;
    // 7 stands for "nothing fits" and remains if the loop ends without a hit; both texts are then
    // empty.
    Integer gewaehlt = 7, links = 0;
    String sl, sr;
    for (Integer a = 0; a <= 6; ++a) {
        ltitlebarreleasetemp->SetCaption(anordnung[a].links);
        lTitlebarUTCtemp->SetCaption(anordnung[a].rechts);
        const Integer bl = ltitlebarreleasetemp->Width(), br = lTitlebarUTCtemp->Width();
        // The pair is centred in the window. Example with w(v) = v, width 1200, picture edge 213
        // and minus at 828: entry 0 with widths 200 and 300 starts at 350, enough for 213 + 50,
        // but needs 350 + 500 + 20 = 870 and fails. Entry 1 with 150 and 250 starts at 400, needs
        // 820 and is taken.
        Integer l = (cw - bl - br) / 2;
        auto passt = [&](Integer x) {
            // Entry 6 may also start over the right half of the picture, 20 units past its middle;
            // the picture then gives way further down.
            return x >= bildRechts + w(a == 0 ? 50 : 20) || (a >= 6 && x >= bildMitte + w(20));
        };
        // The texts also keep 20 units from the minus button (arrangement 5 is the short form of
        // 4 for that case; the longer ones step down the same way instead of running under it).
        auto frei = [&](Integer x) { return ptitlebarzoomminus->Left() >= x + bl + br + w(20); };
        bool ok = passt(l) && frei(l);
        if (!ok && a == 6) {
            l = bildMitte + (cw - svgtitle_eng->Left() - svgtitle_eng->Width() / 2 - w(140) - bl - br) / 2;
            ok = passt(l) && frei(l);
        }
        if (ok) {
            gewaehlt = a;
            links = l;
            sl = anordnung[a].links;
            sr = anordnung[a].rechts;
            break;
        }
    }
    // The rulers still hold the last entry tried. They are set to the chosen one because their
    // widths place and size the visible texts below.
    ltitlebarreleasetemp->SetCaption(sl);
    lTitlebarUTCtemp->SetCaption(sr);
    ltitlebarrelease->SetCaption(sl);
    lTitlebarUTC->SetCaption(sr);
    if (gewaehlt <= 6) {
        ltitlebarrelease->SetLeft(links);
        lTitlebarUTC->SetLeft(links + ltitlebarreleasetemp->Width());
    }
    // The title picture is drawn while it keeps 20 units from the texts (or the minus button).
    const Integer grenze = gewaehlt <= 6 ? ltitlebarrelease->Left() : ptitlebarzoomminus->Left();
    const bool bildPasst = bildRechts < grenze - w(20);
    // Tag carries the result to TitleBarPanelPaint: 1 draws the product name, 0 leaves it out.
    svgtitle_eng->SetTag(bildPasst ? 1 : 0);
    // Without the picture the texts move left by a quarter of its width, and a text that then
    // starts too near its middle is dropped. Example with the picture from 63 to 213, middle 138:
    // a left text at 175 moves by 37 to 138, below 158, and goes (8); a right text at 235 moves to
    // 198 and stays. If that one is too near as well, both go (9).
    if (!bildPasst && gewaehlt <= 6) {
        const Integer viertel = svgtitle_eng->Width() / 4;
        ltitlebarrelease->SetLeft(ltitlebarrelease->Left() - viertel);
        lTitlebarUTC->SetLeft(lTitlebarUTC->Left() - viertel);
        if (ltitlebarrelease->Left() < bildMitte + w(20)) {
            gewaehlt = 8;
            ltitlebarrelease->SetCaption(u"");
        }
        if (lTitlebarUTC->Left() < bildMitte + w(20)) {
            gewaehlt = 9;
            ltitlebarrelease->SetCaption(u"");
            lTitlebarUTC->SetCaption(u"");
        }
    }
    lTitlebarLogoersatz->SetBounds(svgtitle_eng->Left(), svgtitle_eng->Top() + Wert2ScreenX(3, eFontFaktorHeight),
                                   lTitlebarLogoersatztemp->Width(), lTitlebarLogoersatztemp->Height());
    // The replacement label shows exactly when the painted name is left out, so the product name
    // stays in the bar.
    lTitlebarLogoersatz->SetVisible(!bildPasst);
    // AutoSize has to go off before the sizes are set, or the labels would fall back to the size
    // of their text. The rulers keep it on, as they need it for measuring.
    ltitlebarrelease->SetAutoSize(false);
    lTitlebarUTC->SetAutoSize(false);
    ltitlebarrelease->SetWidth(ltitlebarreleasetemp->Width() + Wert2ScreenX(3, eFontFaktorWidth));
    lTitlebarUTC->SetWidth(lTitlebarUTCtemp->Width());
    ltitlebarrelease->SetHeight(TitleBarPanel_->Height() - ltitlebarrelease->Top());
    lTitlebarUTC->SetHeight(TitleBarPanel_->Height() - lTitlebarUTC->Top());
    // The values compared at the start are stored only now, with the arrangement after any
    // dropping, so the short path restores the final state and not the first choice.
    alttimerzeitclientwidth = cw;
    altzeittimerlog = log;
    alttimerzeitzeit = utc;
    altzeittimeranordnung = gewaehlt;
    altzeittimerminuslinks = ptitlebarzoomminus->Left();
    stitlelinks = sl;
    stitlerechts = sr;
}

void TkvHauptWin::TitleBarPanelPaint() {
    if (!titelflaeche_) return;
    TCanvas& c = titelflaeche_->Canvas();
    const TColor grund = TitleBarPanel_->Color();
    // Until the first tick the labels still belong to the window and have neither text nor place
    // in the bar, so they are passed over.
    if (ltitlebarrelease->Parent() == TitleBarPanel_) {
        c.Font().Assign(ltitlebarrelease->Font());
        c.SetBkMode(0);  // transparent
        c.Brush().SetStyle(bsClear);
        c.TextOut(ltitlebarrelease->Left(), ltitlebarrelease->Top(), ltitlebarrelease->Caption());
        c.TextOut(lTitlebarUTC->Left(), lTitlebarUTC->Top(), lTitlebarUTC->Caption());
    }
    // The pictures: the product name when it fits, the logo always, both vertically centred.
    const TColor farbe = Mische(grund, ltitlebarrelease->Font().Color(), titelOpazitaet_ / 255.0);
    const Integer hoehe = TitleBarPanel_->Height();
    if (svgtitle_eng->Tag() == 1) {
        c.Font().SetName(u"Arial");
        c.Font().SetSize(15);
        c.Font().SetStyle(fsBold);
        c.Font().SetColor(farbe);
        c.Brush().SetStyle(bsClear);
        c.TextOut(svgtitle_eng->Left() + 2, (hoehe - c.TextHeight(kProduktname)) / 2, kProduktname);
    }
    // The logo is a filled circle in the text colour with a "K" in the background colour. The
    // image supplies only left edge and size; at a panel height of 40 and a size of 28 the circle
    // starts at y = 6.
    const Integer d = svgtitlelogo->Height();
    const Integer x = svgtitlelogo->Left(), y = (hoehe - d) / 2;
    c.Pen().SetColor(farbe);
    // The texts above left the brush clear, which would draw the circle as a mere outline. It is
    // cleared again for the letter, which would otherwise get a filled box behind it.
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(farbe);
    c.Ellipse(x, y, x + d, y + d);
    c.Font().SetName(u"Arial");
    c.Font().SetSize(12);
    c.Font().SetStyle(fsBold);
    c.Font().SetColor(grund);
    c.Brush().SetStyle(bsClear);
    c.TextOut(x + (d - c.TextWidth(u"K")) / 2, y + (d - c.TextHeight(u"K")) / 2, u"K");
}

// The effective zoom shown beside the zoom buttons; the window is drawn at its design size.

// The left edge of the right-hand panel's strip where it is shown over the title bar, else the
// client width.
Integer TkvHauptWin::RechtsStreifenLinks() {
    // Callers take the client width as "nothing in the way". It comes back when there is no strip,
    // when the strip is hidden or lies on another parent, and when it starts at or below the bar's
    // lower edge, such as top 40 for a bar of height 40 at 0.
    const Integer cw = ClientWidth();
    auto* r = dynamic_cast<TRechtsCtrlBasis*>(RechtsCtrl());
    TControl* s = r ? r->Form_PanelRechtsEinAusStrip : nullptr;
    if (!s || !s->Visible() || s->Parent() != this || !TitleBarPanel_) return cw;
    if (s->Top() >= TitleBarPanel_->Top() + TitleBarPanel_->Height()) return cw;
    return std::min(cw, s->Left());
}

// Reckons the contrast button's place alone and runs a whole tick only if it has changed. The
// formula has to stay equal to the one in TitelleisteImTakt; if they differed, each call would run
// a full tick.
void TkvHauptWin::TitelleisteNeuPlatzieren() {
    if (!titelleisteEin_ || !TitleBarPanel_ || svgtitle_eng->Parent() != TitleBarPanel_) return;
    const Integer vorher = ptitlebarzoomkontrast->Left();
    const Integer cw = ClientWidth();
    Integer kontrast = cw - Wert2ScreenX(240, eFontFaktorWidth);
    const Integer frei = RechtsStreifenLinks();
    if (frei < cw)
        kontrast = std::min(kontrast, frei - Wert2ScreenX(30, eFontFaktorWidth) - ptitlebarzoomkontrast->Width());
    if (kontrast != vorher) TitelleisteImTakt();
}

void TkvHauptWin::TimerrepainttitlebarpanelTimer() {
    Trace(u"TkvHauptWin.TimerrepainttitlebarpanelTimer in", 11);
    Timerrepainttitlebarpanel_->SetEnabled(false);
    // Placing comes before painting, so that the repaint shows the new positions. The timer's Tag
    // is the number of pixels taken off the panel's width; 0 gives the full width.
    TitelleisteNeuPlatzieren();
    if (TitleBarPanel_) {
        TitleBarPanel_->SetWidth(ClientWidth() - static_cast<Integer>(Timerrepainttitlebarpanel_->Tag()));
        TitleBarPanel_->Repaint();
        for (Integer i = 0; i < TitleBarPanel_->ControlCount(); ++i) TitleBarPanel_->Controls(i)->Repaint();
    }
    Trace(u"TkvHauptWin.TimerrepainttitlebarpanelTimer out", 12);
}

void TkvHauptWin::ZaehleLogbuecher() {
    try {
        // The count runs through a record of its own, so the current logbook's record is not used
        // for it.
        TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        anzahlLogbuecher_ = t.Zaehle(u"", u"*");
    } catch (...) {
        // Without a readable logbook list no logbook is named.
        anzahlLogbuecher_ = 0;
        ProtokolliereAusnahme(u"TkvHauptWin.ZaehleLogbuecher");
    }
    // The minute is noted after a failure too, so StartseiteElementePlatzieren does not repeat a
    // failing query before the next minute.
    logbuecherGezaehltUm_ = oDates ? String(Dates().CurrentTimeStringUTC(u"hh:mm")) : String();
}

// The logbook name with its label shows on the start screen only when asked for and there is a
// choice; the greeting and the date under it give way when they would run into it.
void TkvHauptWin::StartseiteElementePlatzieren() {
    if (!oSetups) return;
    const String jetzt = oDates ? String(Dates().CurrentTimeStringUTC(u"hh:mm")) : String();
    // Counts again only if the minute has moved on since the last count; Titeltexte sets the same
    // mark, so the two share one result.
    if (jetzt != logbuecherGezaehltUm_) ZaehleLogbuecher();
    const bool sicht = felder_.startbildschirmsichtbar;
    const bool logname = oSetups->getLayout()->ZeigeLBName && anzahlLogbuecher_ > 1;
    lAktZuvuzev->SetVisible(logname && sicht);
    laktlogbuchlinks->SetVisible(logname && sicht);
    // The date needs one and a half times its height above the logbook name: at top 100 and height
    // 21 that is 100 + 32 = 132, so a name at 140 leaves room and one at 130 does not.
    const bool darueber =
        lopnameDatumKV2utc_->Top() + static_cast<Integer>(std::lround(1.5 * lopnameDatumKV2utc_->Height())) <
        laktlogbuchlinks->Top();
    // On a visible start screen the greeting gives way only if the logbook name shows, the room is
    // too small and lWillkommenUTCKv2Callkomplett is set. Greeting and date appear or vanish
    // together.
    const bool gruss = sicht && (!logname || darueber || !lWillkommenUTCKv2Callkomplett);
    lWillkommenUTCKv2Call->SetVisible(gruss);
    lopnameDatumKV2utc_->SetVisible(gruss);
}
