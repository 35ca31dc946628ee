// The worked/confirmed panel: controls, refresh, drawing, tabs, buttons and the cell marker.
#include "statistics/stat_tabelle.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "log/list/log_modul.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_tabelle_setup.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_splitview.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>

namespace {

// Goes out through the program facade and falls silent while none exists, so the drawing and
// refresh methods can call it at any stage of start or shutdown.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, 0);
}

// Rounds to the nearest whole number, halves away from zero: 4.33 gives 4 and 2.5 gives 3. The
// layout formulas below rely on this when they split odd widths.
Integer R(double x) { return Integer(std::lround(x)); }

enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }
// The scheme eFarbschemaNo counts here too, so a program without a chosen scheme gets the same
// strip height and button caption as the three KV7 schemes.
bool Gen7() {
    const enumFarbschema f = Schema();
    return f == eFarbschemaNo || f == eFarbschemaBuntKV7 || f == eFarbschemaNachtKV7 || f == eFarbschemaKontrastKV7;
}
bool Themen() { return LayoutObjekt().UseThemes(); }

TColor Prozent(TColor c, Integer p) { return Grafik().GetColorProzent_gc(c, p); }

// The contrast ratio of two colours by their relative luminance (1 to 21); system colours are
// resolved first.
double Kontrastverhaeltnis(TColor a, TColor b) {
    // System colours must pass through ColorToRGB first because their raw value holds an index,
    // not channels. A TColorRef keeps red in the lowest byte, so shifting by 8 and 16 hands green
    // and blue to lin, which masks off the rest.
    auto lum = [](TColor c) {
        const TColorRef v = ColorToRGB(c);
        auto lin = [](TColorRef k) {
            const double x = double(k & 0xFF) / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(v) + 0.7152 * lin(v >> 8) + 0.0722 * lin(v >> 16);
    };
    const double la = lum(a), lb = lum(b);
    // Taking the larger value as numerator makes the order of the arguments irrelevant. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1; the added 0.05 also keeps black
    // from causing a division by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a text of colour `text` is written in on `hg`: its own while it stands out (a
// contrast ratio of at least 3), otherwise black or white, whichever stands out more.
TColor Lesbar(TColor text, TColor hg) {
    // Yellow on white has a ratio of about 1.07 and is replaced, while mid grey (0x808080) on
    // white reaches about 3.9 and is kept. The kept colour comes back unchanged, which lets
    // Schriftfarben detect that nothing has to be set.
    if (Kontrastverhaeltnis(text, hg) >= 3.0) return text;
    return Grafik().GetColorSchwarzWeiss_gc(TColor(ColorToRGB(hg)), 3);
}

String ErsteZehn(const String& s) { return s.size() > 10 ? s.substr(0, 10) + u"..." : s; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The square split into the kinds' colours.

void ZeichneStatQuadrat(TCanvas& c, const TRect& q, Byte v, TColor fuellung) {
    // Bits 1 to 5 of the mask each stand for one confirmation kind; bit 0 is not looked at. The
    // colours are collected in ascending bit order, and that order fixes which part of the square
    // a kind gets. Without the setups every kind is drawn in green.
    const Byte bits = StatZelleArten(v);
    std::vector<TColor> farben;
    for (Integer k = 1; k <= 5; ++k)
        if (bits & (1u << k)) farben.push_back(oSetups ? Setups().getQSL()->QSLfarbe_gc[size_t(k)] : clGreen);
    const Integer i = Integer(farben.size());
    const Integer L = q.Left, T = q.Top, Rr = q.Right, B = q.Bottom;
    // Both the column width and the row height below are derived from this width, so the caller
    // has to pass a true square, as ZellQuadrat does.
    const Integer o = Rr - L;
    auto fill = [&](Integer l, Integer t, Integer r, Integer b, TColor f) {
        c.Brush().SetColor(f);
        c.FillRect(TRect(l, t, r, b));
    };
    // With no kind bit set, the caller's fill decides the look of the cell. Once at least one bit
    // is set, fuellung is ignored.
    if (i == 0) {
        fill(L, T, Rr, B, fuellung);
        return;
    }
    // For a side of 11, two to four kinds give a = 5 + 1 = 6, so the left column is 6 wide and the
    // right one 5. Five kinds give a = R(4.33) = 4. The row split h is 6 from three kinds on.
    const Integer a = i == 1 ? o : i == 5 ? R((o - 1) / 3.0 + 1) : R((o - 1) / 2.0 + 1);
    const Integer h = i >= 3 ? R((o - 1) / 2.0 + 1) : o;
    switch (i) {
    case 1: fill(L, T, Rr, B, farben[0]); break;
    case 2:
        fill(L, T, L + a, B, farben[0]);
        fill(L + a, T, Rr, B, farben[1]);
        break;
    case 3:
        fill(L, T, L + a, B, farben[0]);
        fill(L + a, T, Rr, T + h, farben[1]);
        fill(L + a, T + h, Rr, B, farben[2]);
        break;
    case 4:
        fill(L, T, L + a, T + h, farben[0]);
        fill(L + a, T, Rr, T + h, farben[1]);
        fill(L, T + h, L + a, B, farben[2]);
        fill(L + a, T + h, Rr, B, farben[3]);
        break;
    default:
        // Three columns: the first kind takes the left one in full height, the others share the
        // two on the right. The last column starts one pixel early, and so overlaps the middle
        // one. With side 11 and a = 4 the columns run 0-4, 4-8 and 7-11, and the later fill wins
        // in the shared pixel column.
        fill(L, T, L + a, B, farben[0]);
        fill(L + a, T, L + 2 * a, T + h, farben[1]);
        fill(L + 2 * a - 1, T, Rr, T + h, farben[2]);
        fill(L + a, T + h, L + 2 * a, B, farben[3]);
        fill(L + 2 * a - 1, T + h, Rr, B, farben[4]);
        break;
    }
}

// Fills either of the two legends: with a box the long names are used and the box is shown, with
// null the short ones for the minimal strip. Entry 0 is "worked", entry 1 the QSL card, and 2 to 5
// take their names from the setup. Without the setups the legend stays as it was.
void InitPanelStatLegende(TWinControl* box, const std::array<TShape*, 6>& felder, const std::array<TLabel*, 6>& texte) {
    if (!oSetups) return;
    ToSetupQSL& q = *Setups().getQSL();
    for (size_t i = 0; i < 6; ++i) {
        if (!felder[i] || !texte[i]) continue;
        String name;
        if (i == 0) name = box ? u"gearbeitet" : u"gearb.";
        else if (i == 1) name = box ? u"QSL-Karte" : u"QSL-K.";
        else name = Trim(q.QSLart[i]);
        // The first two entries are fixed. A setup kind whose name is empty or only blanks is
        // hidden, and LegendeAufbau then closes the gap in the long legend.
        const bool da = i < 2 || !name.empty();
        // Only the two fixed names go through the translation; names from the setup are shown as
        // entered, cut to six characters in the short legend.
        String text = i < 2 ? Uebersetze(name) : (box ? name : name.substr(0, 6));
        // The colours come from the same settings the table is drawn with: FarbeStatEmpfang_gc for
        // worked cells and QSLfarbe_gc for the parts of a square. Changing the source in one place
        // only would make the legend disagree with the table.
        felder[i]->Brush().SetColor(i == 0 ? Setups().FarbeStatEmpfang_gc : q.QSLfarbe_gc[i]);
        felder[i]->SetVisible(da);
        texte[i]->SetCaption(text);
        texte[i]->SetVisible(da);
    }
    if (box) box->SetVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Creation

TqkStatTabelle::TqkStatTabelle(TComponent* AOwner, TWinControl* parent) : TqkPanel(AOwner) {
    // Builds the control tree once; texts, colours and visibility that depend on the log or the
    // window type follow in Init. Several handlers set here use controls created further down, so
    // nothing may open or close the bottom split view before the constructor has finished.
    SetParent(parent);
    SetAlign(alClient);
    // The owner finds its panel and the minimal strip by name; a second panel of one owner stays
    // unnamed.
    const bool benennen = !AOwner || !AOwner->FindComponent(u"qkStatTabelle_");
    if (benennen) TComponent::SetName(String(u"qkStatTabelle_"));
    SetCaption(String());
    SetBevelOuter(bvNone);
    pcStat = Neu<TPageControl>(this, this, u"pcStat");
    pcStat->SetAlign(alTop);
    pcStat->SetTabHeight(Skal(20, true));
    pcStat->SetHeight(Skal(25, true));
    // tabs runs parallel to StatReiterListe, and Seite and ReiterVon translate between the two by
    // index alone. Fixed positions are used as well: tabs[1] is the fallback page, and tabs[12] to
    // tabs[21] are the ten additional log fields.
    for (size_t i = 0; i < 22; ++i) {
        const TStatReiter& r = StatReiterListe()[i];
        auto* t = new TTabSheet(this);
        t->TComponent::SetName(String(r.name));
        t->SetPageControl(pcStat);
        t->SetCaption(Uebersetze(r.caption));
        tabs[i] = t;
    }
    pcStat->OnChange = [this](TObject* s) { pcStatChange(s); };
    panelobensname = Neu<TqkPanel>(this, this, u"panelobensname");
    panelobensname->SetAlign(alTop);
    // Controls aligned to the top are stacked by their Top value, so placing this panel just below
    // the tab control's height keeps it under the tabs.
    panelobensname->SetTop(pcStat->Height() + 1);
    panelobensname->SetHeight(Skal(17, true));
    panelobensname->SetBevelOuter(bvNone);
    panelobensname->SetCaption(String());
    lLogname = Neu<TLabel>(this, panelobensname, u"lLogname");
    lLogname->SetAlign(alRight);
    lLogname->SetCaption(String());
    lLogname->Font().SetSize(10);
    lStatsname = Neu<TLabel>(this, panelobensname, u"lStatsname");
    lStatsname->SetAlign(alClient);
    lStatsname->SetAlignment(taCenter);
    lStatsname->SetCaption(String());
    lStatsname->Font().SetSize(10);

    panelStatUnten = Neu<TqkHorizSplitView>(this, this, u"panelStatUnten");
    panelStatUnten->SetAlign(alBottom);
    panelStatUnten->SetCaption(String());
    panelStatUnten->SetHeight(Skal(55, true));
    // Both the button panel and the minimal strip are hidden while the split view moves. OnClosing
    // takes a copy of this handler, so it has to be assigned after OnOpening.
    panelStatUnten->OnOpening = [this](TObject*) {
        panelbuttonsStatKv4->SetVisible(false);
        panelstatuntenmin->SetVisible(false);
    };
    panelStatUnten->OnClosing = panelStatUnten->OnOpening;
    panelStatUnten->OnOpened = [this](TObject*) {
        panelbuttonsStatKv4->SetVisible(true);
        panelstatuntenmin->SetVisible(false);
        DrawLEStatTabelle(nullptr);
    };
    panelStatUnten->OnClosed = [this](TObject*) {
        panelbuttonsStatKv4->SetVisible(false);
        const TLogVorgabe* lv = dbProjectFestLayout ? dbProjectFestLayout->getLogVorgabeP() : nullptr;
        // The strip appears only if Init was called with untenmin. A log can suppress it with
        // btnnausblenden, but a set btneinblenden overrides that; without a log it is shown.
        panelstatuntenmin->SetVisible(Untenmin && (!lv || lv->btnnausblenden == 0 || lv->btneinblenden != 0));
        DrawLEStatTabelle(nullptr);
    };
    panelbuttonsStatKv4 = Neu<TqkPaintPanel>(this, panelStatUnten, u"panelbuttonsStatKv4");
    panelbuttonsStatKv4->SetAlign(alClient);
    panelbuttonsStatKv4->SetBevelOuter(bvNone);
    panelbuttonsStatKv4->SetCaption(String());
    panelbuttonsStatrechtsKv4 = Neu<TqkPaintPanel>(this, panelbuttonsStatKv4, u"panelbuttonsStatrechtsKv4");
    panelbuttonsStatrechtsKv4->SetAlign(alRight);
    panelbuttonsStatrechtsKv4->SetBevelOuter(bvNone);
    panelbuttonsStatrechtsKv4->SetCaption(String());
    panellegendeS = Neu<TScrollBox>(this, panelbuttonsStatKv4, u"panellegendeS");
    panellegendeS->SetAlign(alLeft);
    panellegendeS->SetWidth(Skal(217, false));
    panellegendeS->SetBorderStyle(bsNone);
    panellegendeS->HorzScrollBar().SetVisible(false);
    panellegendeS->SetVisible(false);
    panellegendeS->OnResize = [this](TObject*) { LegendeAufbau(); };
    panellegendeSinner = Neu<TqkPanel>(this, panellegendeS, u"panellegendeSinner");
    panellegendeSinner->SetBevelOuter(bvNone);
    panellegendeSinner->SetCaption(String());
    for (size_t i = 0; i < 6; ++i) {
        legendeFelder[i] = Neu<TShape>(this, panellegendeSinner);
        legendeFelder[i]->SetTag(9999);
        legendeTexte[i] = Neu<TLabel>(this, panellegendeSinner);
        legendeTexte[i]->SetTag(9999);
    }
    // Shared maker of the right-aligned buttons. Width, font size and kind are only starting
    // values; several callers change the width or caption afterwards, and LayoutUnten sums the
    // final widths.
    auto knopf = [this](TWinControl* parent, const char16_t* name, const char16_t* caption, TqkBitBtnKind k) {
        auto* b = Neu<TqkBitBtn>(this, parent, name);
        b->SetqkKind(k);
        b->SetCaption(Uebersetze(caption));
        b->SetAlign(alRight);
        b->Font().SetSize(9);
        b->SetWidth(Skal(90, false));
        return b;
    };
    btnEndekv4 = knopf(panelbuttonsStatrechtsKv4, u"btnEndekv4", u"", bkKClose);
    btnEndekv4->SetCaption(String());
    btnEndekv4->SetWidth(Skal(22, false));
    // The callback is tested at the moment of the click, so the window may set or clear
    // onbtnEndeKv4Click at any time after construction. The other forwarding handlers here work
    // the same way.
    btnEndekv4->OnClick = [this](TObject* s) {
        if (onbtnEndeKv4Click) onbtnEndeKv4Click(s);
    };
    btnStatSetupKv4 = knopf(panelbuttonsStatrechtsKv4, u"btnStatSetupKv4", u"Optionen", bkOption);
    btnStatSetupKv4->OnClick = [this](TObject* s) { btnStatSetupClick(s); };
    btnstatlisteKv4 = knopf(panelbuttonsStatrechtsKv4, u"btnstatlisteKv4", u"Log Bnd/Mod", bkListe);
    btnstatlisteKv4->SetVisible(false);
    btnstatlisteKv4->OnClick = [this](TObject* s) { btnstatlisteKv3Click(s); };
    btnLogListeKv4 = knopf(panelbuttonsStatrechtsKv4, u"btnLogListeKv4", u"Log alle", bkListe);
    btnLogListeKv4->SetWidth(Skal(120, false));
    btnLogListeKv4->OnClick = [this](TObject* s) { btnLogListeKv3Click(s); };
    for (TqkBitBtn* b : {btnStatSetupKv4, btnstatlisteKv4})
        b->OnMouseDown = [this](TObject* s, TMouseButton mb, TShiftState sh, Integer x, Integer y) {
            if (onMousedown) onMousedown(s, mb, sh, x, y);
        };
    btnStatObenschliessen = knopf(panelobensname, u"btnStatObenschliessen", u"", bkKClose);
    btnStatObenschliessen->SetCaption(String());
    btnStatObenschliessen->SetHint(Uebersetze(u"Statistik schließen"));
    btnStatObenschliessen->SetVisible(false);
    btnStatObenschliessen->OnClick = [this](TObject* s) {
        if (onbtnStatObenschliessenClick) onbtnStatObenschliessenClick(s);
    };

    // The minimal strip belongs to the owner: the entry finds it by its name.
    panelstatuntenmin = new TqkPaintPanel(AOwner);
    if (benennen && !(AOwner && AOwner->FindComponent(u"panelstatuntenmin")))
        panelstatuntenmin->TComponent::SetName(String(u"panelstatuntenmin"));
    panelstatuntenmin->SetParent(panelStatUnten);
    panelstatuntenmin->SetAlign(alTop);
    panelstatuntenmin->SetHeight(Skal(Gen7() ? 27 : 17, true));
    panelstatuntenmin->SetBevelOuter(bvNone);
    panelstatuntenmin->SetCaption(String());
    panelstatuntenmin->SetVisible(false);
    panelstatuntenmin->OnMouseDown = [this](TObject* s, TMouseButton mb, TShiftState sh, Integer x, Integer y) {
        if (onMousedown) onMousedown(s, mb, sh, x, y);
    };
    for (size_t i = 0; i < 6; ++i) {
        kurzFelder[i] = Neu<TShape>(this, panelstatuntenmin);
        // Entries repeat every 60 units: the colour field starts at 2, the text at 18 with a width
        // of 44. The text therefore ends at 62, exactly where the next field begins, so a wider
        // text would run into it.
        kurzFelder[i]->SetBounds(Skal(2 + 60 * Integer(i), false), Skal(4, true), Skal(10, false), Skal(10, true));
        kurzFelder[i]->SetTag(9999);
        kurzTexte[i] = Neu<TLabel>(this, panelstatuntenmin);
        kurzTexte[i]->SetBounds(Skal(18 + 60 * Integer(i), false), Skal(2, true), Skal(44, false), Skal(14, true));
        kurzTexte[i]->SetTag(9999);
    }
    btnStatBtnMax = Neu<TqkBitBtn>(this, panelstatuntenmin, u"btnStatBtnMax");
    btnStatBtnMax->SetAlign(alRight);
    btnStatBtnMax->SetWidth(Skal(105, false));
    if (Gen7()) {
        btnStatBtnMax->SetCaption(Uebersetze(u"Funktionen"));
    } else {
        btnStatBtnMax->SetqkKind(bkOption);
        btnStatBtnMax->SetCaption(Uebersetze(u"Einstellungen"));
        btnStatBtnMax->SetHint(Uebersetze(u"Einstellungen"));
    }
    btnStatBtnMax->OnClick = [this](TObject* s) {
        if (onbtnStatBtnMaxClick) onbtnStatBtnMaxClick(s);
    };

    paintScrollbox = Neu<TScrollBox>(this, this, u"paintScrollbox");
    paintScrollbox->SetAlign(alClient);
    paintScrollbox->SetBorderStyle(bsNone);
    paintScrollbox->SetAutoScroll(true);
    paintScrollbox->OnResize = [this](TObject* s) { paintpanelresize(s); };
    PaintImage = Neu<TqkMouseImage>(this, paintScrollbox, u"PaintImage");
    PaintImage->SetAlign(alClient);
    PaintImage->SetStretch(false);
    PaintImage->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { PaintImageMouseMove(x, y); };
    PaintImage->OnMouseEnter = [this](TObject* s) {
        // The marker button lies over the image and follows the mouse in PaintImageMouseMove; it
        // is only visible while the mouse is over the table.
        btnaktbandmode->SetVisible(true);
        if (OnMouseEnter) OnMouseEnter(s);
    };
    PaintImage->OnMouseLeave = [this](TObject* s) {
        // Moving onto the marker button makes the image lose the mouse as well. The real cursor
        // position is therefore checked against the button, which stays visible if it is
        // underneath; hiding it at once would make it impossible to click.
        TPoint maus{-1, -1};
        GetCursorPos(maus);
        const TPoint p = btnaktbandmode->ScreenToClient(maus);
        if (!(p.X >= 0 && p.Y >= 0 && p.X < btnaktbandmode->Width() && p.Y < btnaktbandmode->Height()))
            btnaktbandmode->SetVisible(false);
        if (OnMouseLeave) OnMouseLeave(s);
    };
    PaintImage->OnClick = [this](TObject* s) {
        if (OnClick) OnClick(s);
    };
    btnaktbandmode = Neu<TqkBitBtn>(this, paintScrollbox, u"btnAktBandMode");
    btnaktbandmode->SetCaption(String());
    btnaktbandmode->SetVisible(false);
    btnaktbandmode->SetCursor(crHandPoint);
    // A provisional size only: Metriken gives the button the size of a cell's square, and the
    // mouse handler moves it.
    btnaktbandmode->SetBounds(0, 0, 10, 10);
    btnaktbandmode->OnClick = [this](TObject* s) { btnAktBandModeClick(s); };
    pcStat->SetActivePage(tabs[1]);
}

// Tells whoever registered beimEnde before the members are destroyed, so the callback still finds
// the panel's fields intact.
TqkStatTabelle::~TqkStatTabelle() {
    if (beimEnde) beimEnde();
}

TqkForm* TqkStatTabelle::SkalForm() const {
    auto* f = dynamic_cast<TqkForm*>(Owner());
    return f ? f->GetSkalForm() : nullptr;
}

// Converts a design measure into screen units with the factor for heights or widths, relative to
// the owner's scaling form. Without the scaling service the value comes back unchanged.
Integer TqkStatTabelle::Skal(Integer i, bool hoehe) const {
    if (!oWinskal) return i;
    return Winskal().Wert2ScreenX(i, SkalForm(), false, hoehe ? eFontFaktorHeight : eFontFaktorWidth, nullptr);
}

// Decides whether the rows are single modes or mode groups. Filling, drawing and the click on a
// cell all ask here and must agree, because the row index m is read differently in the two views.
// Cluster types use groups whatever the log says.
bool TqkStatTabelle::EinzelAnsicht() const {
    return dbProjectFestLayout && dbProjectFestLayout->stabeinzelmodizeigen() && !StatTabIstCluster(eTyp);
}

// ---------------------------------------------------------------------------------------------
// Init and refresh

void TqkStatTabelle::Init(enumStatTyp reiter, TdbProject* logbuch, enumStatTab typ, TColor blau, TColor grau,
                          bool untenmin) {
    // Type, log and tab kind are stored first because LayoutUnten, setTabVisible and EinzelAnsicht
    // read them. The method prepares an empty table; the figures come with a later
    // UpdateLEStatWin.
    NurUIThread("TqkStatTabelle.Init");
    eTyp = typ;
    Untenmin = untenmin;
    dbProjectFestLayout = logbuch;
    Reiter = reiter;
    // Zero for the first colour leaves the bottom panel's colour alone; only the two row colours
    // are set.
    SetColor(0, blau, grau);
    for (auto& g : LEStatBA)
        for (auto& b : g) b.fill(0);
    pcStat->SetActivePage(tabs[1]);
    if (oSetups)
        for (Integer n = 1; n <= 10; ++n) {
            const String name = Setups().getZusatzfelder()->L[size_t(n)].Name;
            tabs[size_t(11 + n)]->SetCaption(name.empty() ? u"Log" + IntToStr(n) : name);
        }
    LayoutUnten();
    setTabVisible();
    // Hiding tabs can change the active page, so the default page is chosen again afterwards. For
    // the three types below, the page of the requested kind then takes precedence.
    if (tabs[1]->TabVisible()) pcStat->SetActivePage(tabs[1]);
    if (typ == eStatTabStatistikQSO || typ == eStatTabStatistikEine || typ == eStatTabEule)
        if (TTabSheet* s = Seite(Reiter)) pcStat->SetActivePage(s);
    // LEStatAktPanelNummer counts from 1; the grids in LEStatBA are reached with this number minus
    // 1, and 0 means there is nothing to draw.
    if (const TStatReiter* r = ReiterVon(pcStat->ActivePage())) {
        LEStatAktPanelNummer = r->panel;
        LEStatAktWas = r->typ;
    }
    LEWasAktPS = pcStat->ActivePage();
    // While statwinenabled is false, UpdateLEStatWin returns at once. It is switched off for the
    // legend and visibility changes below, so that none of them can start a refresh of the
    // half-prepared panel.
    statwinenabled = true;
    DrawLEStatTabelle(nullptr);
    statwinenabled = false;
    LegendeAufbau();
    const bool clHaupt = typ == eStatTabClusterHaupt || typ == eStatTabClusterEine;
    lLogname->SetCaption(logbuch ? Uebersetze(u"Log") + u": " + ErsteZehn(logbuch->Name()) + u" " : String());
    lLogname->SetVisible(clHaupt);
    pcStat->SetVisible(typ != eStatTabEule);
    panelobensname->SetVisible(typ != eStatTabEule);
    statwinenabled = true;
}

void TqkStatTabelle::LayoutUnten() {
    // This is the height for the ordinary types; the eStatTabEule branch lowers it to 40
    // afterwards.
    panelStatUnten->SetHeight(Skal(63, true));
    btnStatObenschliessen->SetWidth(Skal(22, false));
    if (eTyp == eStatTabEule) {
        btnEndekv4->SetVisible(false);
        btnLogListeKv4->SetVisible(false);
        btnStatSetupKv4->SetVisible(true);
        panelStatUnten->SetHeight(Skal(40, true));
    } else if (eTyp == eStatTabLE || eTyp == eStatTabLECluster) {
        btnEndekv4->SetVisible(false);
        TColor hg = oSetups ? Setups().getLayout()->HGColorEingFenster_gc : clWhite;
        if (dbProjectFestLayout) {
            // A colour set in the log's own defaults replaces the one from the general layout;
            // zero counts as not set. The name bar and, without themes, the bottom panel are then
            // toned from this one colour.
            const TColor lv = dbProjectFestLayout->getLogVorgabeP()->LogEingColor;
            if (lv > 0) hg = lv;
        }
        panelobensname->SetColor(Prozent(hg, -10));
        if (!Themen()) panelStatUnten->SetColor(Prozent(hg, 15));
    } else {
        if (Parent()) panelStatUnten->SetColor(Parent()->Color());
        // The class has its own SetColor with three colours, which hides the inherited one; the
        // qualified call is needed to set the panel's own face.
        TqkPanel::SetColor(clBtnFace);
        btnEndekv4->SetVisible(eTyp == eStatTabClusterEine);
        if (eTyp == eStatTabWAG) btnEndekv4->SetVisible(false);
    }
    // Runs after the visibility of the buttons has been decided, since hidden ones take no room.
    // With only "Log alle" (120) and "Optionen" (90) visible, the strip becomes 210 + 2 wide
    // before scaling.
    Integer breite = 0;
    for (TqkBitBtn* b : {btnLogListeKv4, btnstatlisteKv4, btnStatSetupKv4, btnEndekv4})
        if (b->Visible()) breite += b->Width();
    panelbuttonsStatrechtsKv4->SetWidth(breite + 2);
    Schriftfarben();
}

// Refills both legends from the setup and lays out the long one in rows; the short one keeps the
// fixed places from the constructor. Setting bounds can trigger the box's OnResize, which leads
// back here, so inresize stops the recursion.
void TqkStatTabelle::LegendeAufbau() {
    if (inresize) return;
    inresize = true;
    InitPanelStatLegende(panellegendeS, legendeFelder, legendeTexte);
    InitPanelStatLegende(nullptr, kurzFelder, kurzTexte);
    const Integer x0 = Skal(8, false), dx = Skal(88, false), kante = Skal(10, false);
    Integer x = x0, y = Skal(4, true);
    const Integer breite = panellegendeS->ClientWidth();
    // A box too narrow for two columns (2 * 88 + 8 + 20 = 204 unscaled) gives up the top margin.
    if (breite < 2 * dx + x0 + Skal(20, false)) y = 0;
    // The inner panel reaches down to the last row's text, so that a box too low for all rows
    // scrolls to it.
    Integer unten = 0;
    for (size_t i = 0; i < 6; ++i) {
        if (!legendeFelder[i]->Visible()) continue;
        legendeFelder[i]->SetBounds(x, y, kante, kante);
        legendeTexte[i]->SetBounds(x + Skal(16, false), y - Skal(2, true), dx - Skal(18, false), Skal(14, true));
        unten = std::max(unten, legendeTexte[i]->Top() + legendeTexte[i]->Height());
        // Wraps when another column would not fit. For a client width of 217 the first entry at x
        // = 8 compares 197 with 184 and goes on to x = 96; there 197 is less than 272, so the next
        // entry starts a new row. Six entries thus fill three rows.
        if (breite - Skal(20, false) < 2 * dx + x) {
            x = x0;
            y += Skal(14, true);
        } else {
            x += dx;
        }
    }
    panellegendeSinner->SetBounds(0, 0, panellegendeS->ClientWidth(),
                                  std::max({panellegendeS->ClientHeight(), y, unten}));
    Schriftfarben();
    inresize = false;
}

// BlauColor_gc is the background and the colour of the even rows, GrauColor_gc that of the odd
// rows. Outside the night and contrast schemes a zero argument means "keep": no blue leaves the
// old one, and without themes no grey leaves the old grey.
void TqkStatTabelle::SetColor(TColor buttons, TColor blau, TColor grau) {
    if (buttons != 0) panelStatUnten->SetColor(buttons);
    const enumFarbschema f = Schema();
    // These two schemes bring their own grey, so the grau argument is ignored and the method ends
    // early; the text colours must still be adapted before it returns.
    if (f == eFarbschemaNachtKV7 || f == eFarbschemaKontrastKV7) {
        BlauColor_gc = LayoutObjekt().ColorSwitch_gc(blau, u"Grid", u"Zelle");
        GrauColor_gc = f == eFarbschemaNachtKV7 ? TColor(0x322525) : TColor(0xEEEEEE);
        Schriftfarben();
        return;
    }
    if (blau != 0) BlauColor_gc = LayoutObjekt().ColorSwitch_gc(blau, u"Panel", u"Hintergrund");
    // With themes the odd rows are derived from the blue just set above, so the order of the two
    // assignments matters.
    if (Themen())
        GrauColor_gc = Prozent(BlauColor_gc, 30);
    else if (grau != 0)
        GrauColor_gc = grau;
    Schriftfarben();
}

void TqkStatTabelle::Schriftfarben() {
    // The panel takes the font of the window it sits in, whose colour suits that window's face and
    // not necessarily the panel's own: each text keeps it only where it stands out.
    auto setze = [](TControl* t, TColor hg) {
        if (!t) return;
        // Writes the font colour only if it really changes, and the test runs against the
        // background the text stands on. It has to be called again after any change of a
        // background, as SetColor, LayoutUnten and LegendeAufbau do.
        const TColor f = Lesbar(t->Font().Color(), hg);
        if (f != t->Font().Color()) t->Font().SetColor(f);
    };
    setze(this, Color());
    setze(pcStat, pcStat->Color());
    for (TLabel* l : {lStatsname, lLogname}) setze(l, panelobensname->Color());
    for (TLabel* l : legendeTexte) setze(l, panellegendeSinner->Color());
    for (TLabel* l : kurzTexte) setze(l, panelstatuntenmin->Color());
}

// Asks the window for the data of tab Reiter. The record is emptied and given the request's key
// first, so the callback sees no remains of the previous entry. Without a callback the manually
// set record replaces it entirely, including that key.
void TqkStatTabelle::Datenanfrage(bool neueinlesen, Integer aktdbref, enumAktStatDBRefTyp aktdbRefTyp) {
    aktdaten = TaktStatRec{};
    aktdaten.dbref_ = aktdbref;
    aktdaten.dbRefTyp = aktdbRefTyp;
    aktdaten.stattyp = Reiter;
    if (onGetDaten)
        onGetDaten(Reiter, aktdaten, neueinlesen);
    else
        aktdaten = aktdatenmanuell;
    // Tabs without a value may be hidden unless the setup keeps them, and the values have just
    // changed, so the visibility is worked out again.
    if ((eTyp == eStatTabLE || eTyp == eStatTabStatistikQSO) && oSetups && !Setups().getStatistik()->ReiterImmer)
        setTabVisible();
}

// The central refresh: choose the tab, fetch the data, fill the grid of that tab, update the
// captions and draw. It does nothing while the panel is disabled or its parent hidden. The tab
// control's visibility is ignored for eStatTabEule, because Init hides it there.
void TqkStatTabelle::UpdateLEStatWin(bool neueinlesen, Integer aktdbref, enumAktStatDBRefTyp aktdbRefTyp, bool vonLE) {
    NurUIThread("TqkStatTabelle.UpdateLEStatWin");
    if (!pcStat->Visible() && eTyp != eStatTabEule) return;
    if (!statwinenabled || (Parent() && !Parent()->Visible())) return;
    Spur(u"TqkStatTabelle.UpdateLEStatWin in");
    // A call from the entry window carries the source of the current entry, and that decides
    // between the cluster and the log variant. SeteTyp saves the tab of the old variant before it
    // switches.
    if (vonLE) {
        if (aktdbRefTyp == eAktStatCluster) SeteTyp(eStatTabLECluster);
        if (aktdbRefTyp == eAktStatLog) SeteTyp(eStatTabLE);
    }
    if (eTyp == eStatTabLE || eTyp == eStatTabLECluster) {
        // The stored tab can only be restored if it is visible, so the visibility has to be
        // settled before StatTab2ActivePage runs.
        setTabVisible();
        StatTab2ActivePage();
    }
    const TStatReiter* r = ReiterVon(pcStat->ActivePage());
    const Byte panel = r ? r->panel : Byte(7);
    // Reiter must be set before Datenanfrage, which requests the data for exactly this kind.
    // Without an active page the locator tab and its grid 7 are used.
    Reiter = r ? r->typ : stLoc4;
    Datenanfrage(neueinlesen, aktdbref, aktdbRefTyp);
    // An empty entry keeps the table already on screen, unless a fresh read was demanded or a
    // resize or tab change has reset statgezeichnet.
    if (statgezeichnet && !neueinlesen && aktdaten.statname.empty()) {
        Spur(u"TqkStatTabelle.UpdateLEStatWin out (statname=\"\")");
        return;
    }
    if (!aktdaten.projectFest && eTyp != eStatTabWAG) {
        Spur(u"TqkStatTabelle.UpdateLEStatWin out (project=nil)");
        return;
    }
    // Without a band and mode no heading and no cell is framed as the current one when the table
    // is drawn.
    if (eTyp == eStatTabWAG && !neueinlesen) {
        aktdaten.bandcode = 0;
        aktdaten.modecode = 0;
        aktdaten.mode.clear();
    }
    // Grids of other tabs are emptied too; only the active tab's grid is filled afterwards. That
    // is why pcStatChange has to request the data again.
    for (auto& g : LEStatBA)
        for (auto& b : g) b.fill(0);
    // DLDM has no statistics of its own here: the grid is filled with the figures of DL.
    if (Trim(aktdaten.dxcc) == u"DLDM") aktdaten.dxcc = u"DL";
    const bool einzel = EinzelAnsicht();
    if (aktdaten.projectFest)
        FuelleStatGitter(LEStatBA[size_t(panel - 1)], Reiter, aktdaten.dxcc, aktdaten.statname, einzel,
                         aktdaten.projectFest, aktdaten.dbqsostatcache, aktdaten.dbStatistikstatcache);
    lStatsname->SetCaption(aktdaten.caption);
    // In a panel narrower than 400 units a centred caption would come too close to the log name on
    // the right, so it moves to the left edge while that name is visible.
    lStatsname->SetAlignment(lLogname->Visible() && Width() < Skal(400, false) ? taLeftJustify : taCenter);
    if (aktdaten.caption.empty()) {
        btnLogListeKv4->SetCaption(Uebersetze(u"alle Log-Einträge"));
    } else {
        // The button shows the caption only up to the first bracket: "Bayern (B01)" becomes
        // "Bayern". Without a bracket the full caption is used.
        const size_t k = aktdaten.caption.find(u'(');
        const String kurz = Trim(k == String::npos ? aktdaten.caption : aktdaten.caption.substr(0, k));
        btnLogListeKv4->SetCaption(Uebersetze(u"Log-Einträge") + u"|" + Uebersetze(u"für") + u" " + kurz);
    }
    LEStatAktPanelNummer = panel;
    LEStatAktWas = Reiter;
    LEWasAktPS = pcStat->ActivePage();
    DrawLEStatTabelle(nullptr);
    Spur(u"TqkStatTabelle.UpdateLEStatWin out");
}

// ---------------------------------------------------------------------------------------------
// Tabs

TTabSheet* TqkStatTabelle::Seite(enumStatTyp e) const {
    // Returns null for a kind that has no tab; callers test for this instead of assuming a page.
    for (size_t i = 0; i < 22; ++i)
        if (StatReiterListe()[i].typ == e) return tabs[i];
    return nullptr;
}

const TStatReiter* TqkStatTabelle::ReiterVon(TTabSheet* s) const {
    for (size_t i = 0; i < 22; ++i)
        if (tabs[i] == s) return &StatReiterListe()[i];
    return nullptr;
}

// Decides which tabs are shown, in three ways: a fixed selection for cluster types, at most one
// tab for eStatTabStatistikEine and eStatTabEule, and otherwise a check of each kind against the
// log, the setup and the current entry. The result names the kind that had to be forced, or
// stNone; cluster types report stDXCC.
enumStatTyp TqkStatTabelle::setTabVisible() {
    TdbProject* p = dbProjectFestLayout;
    auto zeige = [this](enumStatTyp e, bool v) {
        if (TTabSheet* s = Seite(e)) s->SetTabVisible(v);
    };
    if (StatTabIstCluster(eTyp)) {
        // The log's flags are negative: a set flag hides its tab. Without a log the tabs governed
        // by such a flag are shown.
        zeige(stDXCC, true);
        zeige(stWAE, !(p && p->stabclnwae()));
        zeige(stCQ, !(p && p->stabclncq()));
        zeige(stIOTA, !(p && p->stabclniota()));
        zeige(stDOK, false);
        zeige(stState, false);
        zeige(stLoc4, !(p && p->stabclnloc()));
        for (enumStatTyp e : {stSpecial, stLDK, stITU, stCounty, stLog1, stLog2, stLog3, stLog4, stLog5, stLog6, stLog7,
                              stLog8, stLog9, stLog10})
            zeige(e, false);
        return stDXCC;
    }
    if (eTyp == eStatTabStatistikEine || eTyp == eStatTabEule) {
        enumStatTyp erg = stNone;
        if (Reiter == stNone) {
            Reiter = stDXCC;
            erg = stDXCC;
        }
        // Only the tab of Reiter stays for eStatTabStatistikEine, and none at all for
        // eStatTabEule. A missing kind has been replaced by stDXCC above so that there is always
        // something to evaluate.
        for (size_t i = 0; i < 22; ++i)
            tabs[i]->SetTabVisible(eTyp == eStatTabStatistikEine && StatReiterListe()[i].typ == Reiter);
        return erg;
    }
    using TFlag = bool (TdbProjectBase::*)() const;
    struct TArt {
        enumStatTyp e;
        TFlag flag;
        String TaktStatRec::*feld;
    };
    // Pairs each kind with the log's hiding flag and the field of the current record that must
    // have a value. A null field means the tab does not depend on the entry, as with the call,
    // DXCC and locator tabs.
    static const TArt kArten[] = {
        {stCall, &TdbProjectBase::stabncall, nullptr},       {stDXCC, &TdbProjectBase::stabndxcc, nullptr},
        {stDOK, &TdbProjectBase::stabnDOK, &TaktStatRec::ledok}, {stWAE, &TdbProjectBase::stabnwae, &TaktStatRec::lewae},
        {stCQ, &TdbProjectBase::stabncq, &TaktStatRec::lecqz},  {stIOTA, &TdbProjectBase::stabniota, &TaktStatRec::leiota},
        {stState, &TdbProjectBase::stabnstate, &TaktStatRec::lestate}, {stLoc4, &TdbProjectBase::stabnloc, nullptr},
        {stLDK, &TdbProjectBase::stabnLDK, &TaktStatRec::leldk},  {stITU, &TdbProjectBase::stabnITU, &TaktStatRec::leituz},
        {stSpecial, &TdbProjectBase::stabnspecial, &TaktStatRec::lespecial},
        {stCounty, &TdbProjectBase::stabnCounty, &TaktStatRec::lecountyn},
    };
    const bool immer = oSetups && Setups().getStatistik()->ReiterImmer;
    TTabSheet* aktiv = pcStat->ActivePage();
    // The requested kind is kept even if the log switches it off. After that, an empty value hides
    // the tab unless the setup always shows tabs or it is the active page. An empty DOK thus hides
    // the DOK tab, but not while the user is looking at it.
    auto pruefe = [&](enumStatTyp e, bool an, const String* wert) {
        TTabSheet* s = Seite(e);
        if (!s) return;
        an = an || Reiter == e;
        if (an && wert && !immer && Trim(*wert).empty() && s != aktiv) an = false;
        s->SetTabVisible(an);
    };
    for (const TArt& a : kArten)
        pruefe(a.e, !(p && (p->*a.flag)()), a.feld ? &(aktdaten.*a.feld) : nullptr);
    static const TFlag kLogs[10] = {&TdbProjectBase::stabnLog1, &TdbProjectBase::stabnLog2, &TdbProjectBase::stabnLog3,
                                   &TdbProjectBase::stabnLog4, &TdbProjectBase::stabnLog5, &TdbProjectBase::stabnLog6,
                                   &TdbProjectBase::stabnLog7, &TdbProjectBase::stabnLog8, &TdbProjectBase::stabnLog9,
                                   &TdbProjectBase::stabnLog10};
    for (Integer n = 0; n < 10; ++n) {
        // The ten log kinds form two separate runs in the enumeration. Index 5 gives stLog6, index
        // 6 gives stLog7 and index 9 gives stLog10; a plain stLog1 + n would go wrong from index 6
        // on.
        const enumStatTyp e = n < 6 ? enumStatTyp(stLog1 + n) : enumStatTyp(stLog7 + n - 6);
        const bool vis = oSetups && Setups().getZusatzfelder()->L[size_t(n + 1)].vis;
        pruefe(e, !(p && (p->*kLogs[n])()) && vis, &aktdaten.lel[size_t(n)]);
    }
    // At least one tab has to remain: if the checks above hid them all, tabs[1] is shown again and
    // reported as stDXCC.
    for (TTabSheet* t : tabs)
        if (t->TabVisible()) return stNone;
    tabs[1]->SetTabVisible(true);
    return stDXCC;
}

// Brings tabs, grid number and kind back in step after the setup dialog. It requests no data: the
// table is drawn from what the grids already hold.
void TqkStatTabelle::ReinitTabs() {
    setTabVisible();
    if (const TStatReiter* r = ReiterVon(pcStat->ActivePage())) {
        LEStatAktPanelNummer = r->panel;
        LEStatAktWas = r->typ;
    } else {
        LEStatAktPanelNummer = 7;
        LEStatAktWas = stLoc4;
    }
    LEWasAktPS = pcStat->ActivePage();
    DrawLEStatTabelle(nullptr);
}

// The entry in log mode remembers its tab per log, the other types in the general cluster
// settings. The stored value is the tab's code, not its index, and 0 stands for no page.
void TqkStatTabelle::SpeichereStatTab() {
    const TStatReiter* r = ReiterVon(pcStat->ActivePage());
    const Byte code = r ? r->code : Byte(0);
    if (eTyp == eStatTabLE) {
        if (dbProjectFestLayout) dbProjectFestLayout->getLogVorgabeP()->stattab_ = code;
    } else if (oSetups) {
        Setups().getCluster()->Sonst.LEStatActivePage = code;
    }
}

void TqkStatTabelle::StatTab2ActivePage() {
    Byte code = 0;
    if (eTyp == eStatTabLE) {
        if (!dbProjectFestLayout) return;
        code = dbProjectFestLayout->getLogVorgabeP()->stattab_;
    } else if (oSetups) {
        code = Setups().getCluster()->Sonst.LEStatActivePage;
    }
    // Codes above 22 are ignored and 0, meaning nothing saved, becomes 1. If the stored tab is
    // hidden at the moment, the active page stays as it is.
    if (code > 22) return;
    if (code == 0) code = 1;
    for (size_t i = 0; i < 22; ++i)
        if (StatReiterListe()[i].code == code && tabs[i]->TabVisible()) pcStat->SetActivePage(tabs[i]);
}

String TqkStatTabelle::getactivepagename() {
    return pcStat->ActivePage() ? pcStat->ActivePage()->Name() : String();
}

void TqkStatTabelle::setactivepagename(const String& name) {
    for (TTabSheet* t : tabs)
        if (t->Name() == name) pcStat->SetActivePage(t);
    // Setting the page in code does not raise the change event, so the handler is called directly.
    // This also refreshes the current page if no tab has the given name.
    pcStatChange(pcStat);
}

void TqkStatTabelle::pcStatChange(TObject*) {
    statgezeichnet = false;
    const bool le = eTyp == eStatTabLE || eTyp == eStatTabLECluster;
    // Must come before the update: for the entry types UpdateLEStatWin restores the saved tab, so
    // without saving first it would jump back from the page the user has just clicked.
    if (le) SpeichereStatTab();
    UpdateLEStatWin(true, aktdaten.dbref_, aktdaten.dbRefTyp, le);
}

void TqkStatTabelle::SeteTyp(enumStatTab t) {
    // For this type only the tabs and the name bar are hidden; eTyp keeps its value, since Init is
    // what sets it.
    if (t == eStatTabEule) {
        pcStat->SetVisible(false);
        panelobensname->SetVisible(false);
        return;
    }
    if (t == eTyp) return;
    // Where the tab is stored depends on eTyp, so it has to be saved before the new type is
    // assigned.
    if (eTyp == eStatTabLE || eTyp == eStatTabLECluster) SpeichereStatTab();
    eTyp = t;
    setTabVisible();
}

void TqkStatTabelle::HideSetup() {
    if (!btnStatSetupKv4) return;
    btnStatSetupKv4->SetVisible(false);
    btnLogListeKv4->SetCaption(Uebersetze(u"alle Log-Einträge"));
}

// ---------------------------------------------------------------------------------------------
// Buttons, marker and the QSO lists

Integer TqkStatTabelle::Sortnummer(enumStatTyp e) const {
    switch (e) {
    case stCall: return 2;
    case stDXCC: return 3;
    case stCQ: return 4;
    case stDOK: return 7;
    case stState: return 8;
    case stCounty: return 9;
    case stIOTA: return 10;
    case stWAE: return 11;
    case stITU: return 21;
    case stSpecial: return 38;
    case stLog1: case stLog2: case stLog3: case stLog4: case stLog5: case stLog6: return 60 + (e - stLog1);
    case stLDK: return 69;
    case stLog7: case stLog8: case stLog9: case stLog10: return 75 + (e - stLog7);
    case stLoc4: return 604;
    default: return 0;
    }
}

// Makes sure the record belongs to the displayed tab before a list is opened. It is fetched again
// if it is empty or was read for another kind; if there is still no name, the user is told and the
// caller must stop.
bool TqkStatTabelle::AktuelleDaten() {
    if (aktdaten.statname.empty() || LEStatAktWas != aktdaten.stattyp) {
        // Datenanfrage takes the kind from Reiter, so the displayed kind is put there for the
        // duration of the call and the old value restored afterwards.
        const enumStatTyp alt = Reiter;
        Reiter = LEStatAktWas;
        Datenanfrage(true, 0, eAktStatNone);
        Reiter = alt;
    }
    if (aktdaten.statname.empty()) {
        Messages().qkHinweis(u"Korvane", Uebersetze(u"Statistik"), Uebersetze(u"keine QSO-Daten ausgewählt"), false);
        return false;
    }
    return true;
}

namespace {
// Greys the button strip for the time of an operation, also on a failure.
class TGrau {
public:
    // The strip is released in the destructor, so early returns in the button handlers need no
    // cleanup of their own.
    explicit TGrau(TWinControl* p) : p_(p) {
        LayoutObjekt().AusForm(p_, nullptr);
    }
    ~TGrau() {
        LayoutObjekt().InForm(p_, nullptr);
    }

private:
    TWinControl* p_;
};
}  // namespace

void TqkStatTabelle::btnLogListeKv3Click(TObject*) {
    TGrau g(panelbuttonsStatKv4);
    if (!AktuelleDaten()) return;
    const Integer nr = Sortnummer(LEStatAktWas);
    if (nr == 0) return;
    KVModulLogFkt().ShowQSOModalAuswahlSortiert(aktdaten.projectFest, aktdaten.statname, nr);
}

void TqkStatTabelle::btnstatlisteKv3Click(TObject*) {
    TGrau g(panelbuttonsStatKv4);
    if (!AktuelleDaten()) return;
    // The mode name is only passed on in the single-mode view; with mode groups the code alone
    // selects the QSOs.
    ZeigeLogBandMode(aktdaten.bandcode, aktdaten.modecode, EinzelAnsicht() ? aktdaten.mode : String());
}

void TqkStatTabelle::btnStatSetupClick(TObject*) {
    TGrau g(panelbuttonsStatKv4);
    // Cleared first so that a dialog ended by an exception does not leave the result of an earlier
    // one behind.
    letztesDialogErgebnis = 0;
    try {
        if (StatTabIstCluster(eTyp)) {
            letztesDialogErgebnis = ZeigeSetupStatTabCluster(this, dbProjectFestLayout);
            // The cluster dialog only changes the tabs if it ends with 1, whereas after the log
            // dialog the tabs are always rebuilt and the table redrawn.
            if (letztesDialogErgebnis == 1) setTabVisible();
        } else {
            letztesDialogErgebnis = ZeigeSetupStatTab(this, dbProjectFestLayout, false);
            ReinitTabs();
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TqkStatTabelle.btnStatSetupKv4Click");
    }
}

// Shows the QSOs of one band and mode in a modal list. For that time the record carries the chosen
// band and mode; the previous values are put back afterwards, so the marked cell still belongs to
// the current entry.
void TqkStatTabelle::ZeigeLogBandMode(Char aBandCode, Char aModeCode, const String& aModeS) {
    const Integer nr = Sortnummer(LEStatAktWas);
    if (nr == 0) return;
    TLEControlLog* log = nullptr;
    Integer zeile = 0;
    // If the panel sits in the entry window, the current row of its log list is noted before the
    // modal list opens and passed to Updatebrowser after it closes.
    if ((eTyp == eStatTabLE || eTyp == eStatTabLECluster) && TLogeingamFkt::FormIstLE(Owner()))
        if (auto* le = dynamic_cast<TLogEingabeAM*>(Owner()))
            if ((log = dynamic_cast<TLEControlLog*>(le->LEControlLog.get()))) zeile = log->GetBrowCurrent();
    const Char bc = aktdaten.bandcode, mc = aktdaten.modecode;
    const String ms = aktdaten.mode;
    aktdaten.bandcode = aBandCode;
    aktdaten.modecode = aModeCode;
    aktdaten.mode = aModeS;
    const TCursor alt = Screen ? Screen->Cursor() : crDefault;
    if (Screen) Screen->SetCursor(crHourGlass);
    // The exception is logged and not passed on, so the cursor, the log list and the saved band
    // and mode are restored in that case too.
    try {
        KVModulLogFkt().ShowQSOModalAuswahlSortiertBandMode(aktdaten.projectFest, aktdaten.statname, nr, aBandCode,
                                                            aModeCode, aModeS);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TqkStatTabelle.ZeigeLogBandMode");
    }
    if (Screen) Screen->SetCursor(alt);
    if (log) log->Updatebrowser(zeile);
    aktdaten.bandcode = bc;
    aktdaten.modecode = mc;
    aktdaten.mode = ms;
}

// Column 0 holds the mode labels and row 0 the band headings; the cells count from 1. Outside the
// table the result is an empty rectangle. With 3 characters of width 7, a margin of 2 and no gap,
// column 1 runs from 12 * 7 + 2 = 86 to 107, where column 2 begins.
TRect TqkStatTabelle::ZellRechteck(Integer c, Integer r) const {
    if (c < 0 || r < 0 || c > GesAnzSpalten || r > GesAnzZeilen) return TRect(0, 0, 0, 0);
    TRect z;
    z.Left = c == 0 ? AllRand : (c * Anzzeichen + 9) * Zeichenwidth + AllRand + c * Bandabstand;
    z.Right = z.Left + Anzzeichen * Zeichenwidth;
    z.Top = r * Zeilenhoehe + AllRand + r * Modeabstand;
    // Rows move up by half the gap so that the space is split above and below them. With height
    // 16, margin 2 and gap 4, row 1 starts at 22 - 2 = 20. Row 0 stays at 2, since the shift would
    // bring it to the edge.
    if (Modeabstand / 2 < z.Top) z.Top -= Modeabstand / 2;
    z.Bottom = z.Top + Zeilenhoehe;
    if (c == 0) z.Right = z.Left + BreiteModiLinks;
    return z;
}

TRect TqkStatTabelle::ZellQuadrat(Integer c, Integer r) const {
    const TRect z = ZellRechteck(c, r);
    const Integer l = z.Left + Panelrand, t = z.Top + Panelrand;
    return TRect(l, t, l + Panelhoehe, t + Panelhoehe);
}

// Finds the cell under the mouse and puts the marker button there. Positions left of the first
// column, right of the last or above the first row count towards the nearest cell. In a gap
// between cells or below the last row the button stays where it was.
void TqkStatTabelle::PaintImageMouseMove(Integer x, Integer y) {
    for (Integer c = 1; c <= GesAnzSpalten; ++c)
        for (Integer r = 1; r <= GesAnzZeilen; ++r) {
            const TRect z = ZellRechteck(c, r);
            if (z.Left <= 0 || z.Top <= 0) continue;
            const bool inX = (x >= z.Left && x <= z.Right) || (c == 1 && x < z.Left) || (c == GesAnzSpalten && x > z.Right);
            const bool inY = (y >= z.Top && y <= z.Bottom) || (r == 1 && y < z.Top);
            if (!inX || !inY) continue;
            // The button is a sibling of the image inside the scroll box, so the image's own
            // offset has to be added to the cell's position.
            btnaktbandmode->SetBounds(z.Left + PaintImage->Left(), z.Top + PaintImage->Top(), btnaktbandmode->Width(),
                                      btnaktbandmode->Height());
            // Column and row travel in one number: column 3, row 12 becomes 312. The click handler
            // splits it again by 100, which works because there are at most 30 rows.
            btnaktbandmode->SetTag(100 * c + r);
            return;
        }
}

void TqkStatTabelle::btnAktBandModeClick(TObject*) {
    if (!AktuelleDaten()) return;
    const Integer spalte = btnaktbandmode->Tag() / 100, zeile = btnaktbandmode->Tag() % 100;
    Integer b = -1, m = -1;
    // The column counts only bands that are shown, so the matching band index has to be searched
    // for. If bands 2, 5 and 7 are shown, column 2 leads to index 5. A tag of 0, before any mouse
    // move, matches nothing and leaves b at -1. The modes below work alike.
    for (Integer i = 0, n = 0; i < 26; ++i)
        if (bbok[size_t(i)] && ++n == spalte) b = i;
    for (Integer i = 0, n = 0; i < 30; ++i)
        if (mmok[size_t(i)] && ++n == zeile) m = i;
    if (b < 0 || m < 0 || LEStatAktPanelNummer == 0) return;
    if (LEStatBA[size_t(LEStatAktPanelNummer - 1)][size_t(b)][size_t(m)] == 0) {
        Messages().qkHinweis(u"Korvane", Uebersetze(u"Statistik"), Uebersetze(u"keine QSO-Daten vorhanden"), false);
        return;
    }
    const Char bc = Baender().Index2BandCode(b);
    const bool einzel = EinzelAnsicht();
    const String label = einzel ? Modi().GetEinzelModiAlt(m) : Modi().GetModeCode2string(Char(u'a' + m), u"");
    // In the group view the code is the letter belonging to the index, so m = 2 gives 'c'. In the
    // single-mode view the code comes from the mode's name, and the name itself is passed along to
    // narrow the list.
    const Char mc = einzel ? Modi().GetModeCode(label) : Char(u'a' + m);
    if (bc && mc) ZeigeLogBandMode(bc, mc, einzel ? label : String());
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TqkStatTabelle::SetzeSchrift(TCanvas& c, Integer groesse) {
    c.Font().SetName(u"Arial");
    c.Font().SetSize(groesse);
    c.Font().SetStyle({});
    LayoutObjekt().CheckStyleKontrast(c.Font(), false);
}

// Derives character width, row height and square size from the font on the canvas. The font,
// FScale, the margins and the number of rows must therefore be set before the call.
void TqkStatTabelle::Metriken(TCanvas& c, Integer H) {
    Zeichenwidth = std::max<Integer>(1, R(c.TextWidth(u"8") * FScale));
    Zeilenhoehe = std::max<Integer>(1, R(c.TextHeight(u"8") * FScale));
    // Lets rows grow by up to 8 pixels while they fit into H. With 9 rows, a margin of 2, H = 200
    // and a start of 14, the height rises to 19, because the next check gives 4 + 20 * 10 = 204.
    for (int i = 0; i < 8; ++i)
        if (2 * AllRand + (Zeilenhoehe + 1) * (GesAnzZeilen + 1) < H) ++Zeilenhoehe;
    Panelhoehe = std::min<Integer>(Zeilenhoehe - 2 * Panelrand + 1, R(FScale * (c.TextHeight(u"8") - 1)));
    Panelhoehe = std::max<Integer>(3, Panelhoehe);
    // Inside the entry window its zoom factor raises or lowers the upper limit for the square,
    // which is 13 units at a zoom of 1.
    double z = 1.0;
    if (auto* le = dynamic_cast<TLogEingabeAM*>(Owner()); le && le->zoomfaktor > 0) z = le->zoomfaktor;
    Panelhoehe = std::min<Integer>(Panelhoehe, R(FScale * Skal(R(13 * z), true)));
    btnaktbandmode->SetBounds(btnaktbandmode->Left(), btnaktbandmode->Top(), 2 * Panelrand + Panelhoehe,
                              2 * Panelrand + Panelhoehe);
}

// Draws the whole table into a bitmap and hands it to the image. Nothing happens until Init has
// set a page, a grid number and a log. Besides the picture it leaves behind the geometry and the
// band and mode selection that ZellRechteck, the mouse handler and the click on a cell rely on.
void TqkStatTabelle::DrawLEStatTabelle(TObject*) {
    if (!LEWasAktPS || LEStatAktPanelNummer == 0 || !dbProjectFestLayout || !oBaender || !oModi) return;
    Spur(u"TqkStatTabelle.DrawLEStatTabelle in");
    statgezeichnet = true;
    const bool einzel = EinzelAnsicht();
    const TStatSpaltenZeilen sz = WaehleStatSpaltenZeilen(*dbProjectFestLayout, eTyp, einzel, Baender_erlaubt, Modi_erlaubt);
    bbok = sz.bb;
    mmok = sz.mm;
    GesAnzSpalten = sz.spalten;
    GesAnzZeilen = sz.zeilen;
    // Three characters per column are enough unless the short name of a shown band contains a c;
    // then all columns become four wide.
    Anzzeichen = 3;
    for (Integer i = 0; i < 26; ++i)
        if (bbok[size_t(i)] && Baender().Index2Bandname(i, eBandnameMin).find(u'c') != String::npos) Anzzeichen = 4;
    AllRand = ZeilenRand = Panelrand = Skal(2, true);

    const bool voll = eTyp == eStatTabStatistikQSO || eTyp == eStatTabStatistikEine || eTyp == eStatTabClusterEine;
    keinresize = true;
    // Three types measure the full box, the others only the client area without scroll bars.
    const Integer verfB = voll ? paintScrollbox->Width() : paintScrollbox->ClientWidth();
    const Integer verfH = voll ? paintScrollbox->Height() : paintScrollbox->ClientHeight();
    const Integer vollH = paintScrollbox->Height();
    keinresize = false;

    TBitmap bmp;
    TCanvas& c = bmp.Canvas();
    Integer groesse = std::max<Integer>(1, R(Skal(iFontSize2, true) * FScale));
    if (oWinskal) groesse = std::max<Integer>(1, R(Winskal().Wert2ScreenX(iFontSize2, SkalForm(), true, eFontFaktorFont, nullptr) * FScale));
    SetzeSchrift(c, groesse);
    auto hoehe8 = [&] { return c.TextHeight(u"8"); };
    auto breite8 = [&] { return c.TextWidth(u"8"); };
    // Reduces the font step by step until the table fits in both directions, but not below 8.
    // Below that the table remains larger than the box and is scrolled.
    if (oSetups && Setups().getStatistik()->StatTabelleSchriftAnpassen)
        while (groesse > 8 && !((hoehe8() + 2 * ZeilenRand) * (GesAnzZeilen + 1) <= verfH &&
                                R(breite8() * ((GesAnzSpalten + 1) * Anzzeichen + 9.0)) + Skal(6, false) <= verfB)) {
            --groesse;
            SetzeSchrift(c, groesse);
        }
    SchriftGroesse = groesse;
    hoeheBaenderOben = R(FScale * hoehe8()) + 2 * ZeilenRand;
    Integer bh = (R(FScale * hoehe8()) + 2 * ZeilenRand) * GesAnzZeilen + hoeheBaenderOben;
    BreiteModiLinks = Skal(6, false) + 9 * breite8();
    Integer bw = breite8() * GesAnzSpalten * Anzzeichen + BreiteModiLinks;
    Bandabstand = 0;
    Modeabstand = 0;
    // Spare width is spread between the columns. With 10 columns of 3 characters at width 7 and 69
    // for the labels, bw is 279; in a box of 500 the gap becomes (500 - 279 - 69) / 10 = 15. A
    // table wider than the box keeps its width and gets no gap.
    if (verfB >= bw && GesAnzSpalten > 0) {
        Bandabstand = std::max<Integer>(0, (verfB - bw - BreiteModiLinks) / GesAnzSpalten);
        bw = verfB;
    }
    if (vollH >= bh && GesAnzZeilen > 0) {
        const Integer m = std::min<Integer>(R(2.0 * hoeheBaenderOben),
                                            std::max<Integer>(0, (vollH - bh - hoeheBaenderOben) / GesAnzZeilen));
        // A gap that reaches the limit of twice the heading height is set back to one heading
        // height. With a heading of 18, a gap of 30 stays, but 36 or more becomes 18, so few rows
        // in a tall window do not drift apart.
        Modeabstand = m == R(2.0 * hoeheBaenderOben) ? hoeheBaenderOben : m;
        bh = vollH;
    }
    PaintImage->SetAlign(alNone);
    PaintImage->SetAutoSize(true);
    if (Untenmin && !panelstatuntenmin->Visible()) bh += std::max<Integer>(0, panelStatUnten->Height() - panelstatuntenmin->Height());
    // The bitmap needs at least one pixel in each direction, even when the log has no bands or
    // modes selected.
    bw = std::max<Integer>(bw, 1);
    bh = std::max<Integer>(bh, 1);
    bmp.SetSize(bw, bh);
    c.Brush().SetColor(BlauColor_gc);
    c.FillRect(TRect(0, 0, bw, bh));
    Metriken(c, InitVonMaxSize ? ScreenSS().currentheight(nullptr) : bh);
    // Metriken may have enlarged the rows, and the gap above was worked out from the text height.
    // It is computed again with the real row height, otherwise the rows would run past the bottom
    // edge.
    if (Zeilenhoehe > R(hoehe8() * FScale) && vollH >= bh && GesAnzZeilen > 0) {
        const Integer m = std::min<Integer>(
            R(2.0 * hoeheBaenderOben),
            std::max<Integer>(0, (vollH - (2 * ZeilenRand + Zeilenhoehe) * GesAnzZeilen - hoeheBaenderOben) / GesAnzZeilen));
        Modeabstand = m == R(2.0 * hoeheBaenderOben) ? hoeheBaenderOben : m;
    }
    const enumFarbschema fs = Schema();
    const TColor rahmenFarbe = fs == eFarbschemaNachtKV7 ? TColor(0x6D9CC6) : fs == eFarbschemaKontrastKV7 ? TColor(0x0173FF) : clRed;
    const TColor textFarbe = Themen() ? LayoutObjekt().ColorSwitch_gc(lStatsname->Font().Color(), u"Panel", u"Text")
                                      : c.Font().Color();
    auto zeile = [&](Integer r) {
        const TRect z = ZellRechteck(0, r);
        // Even rows take the background colour and odd ones the second colour; the labels and
        // empty cells below use the same rule, so they blend into their stripe.
        c.Brush().SetColor(r % 2 == 0 ? BlauColor_gc : GrauColor_gc);
        c.FillRect(TRect(z.Left, z.Top, z.Left + std::max<Integer>(bw, paintScrollbox->ClientWidth()) - 2 * AllRand, z.Bottom));
    };
    // A row on which the text colour would not stand out (the owner's font may be white for its
    // own dark face) is written in black or white.
    auto schreibe = [&](const TRect& z, const String& t, TColor hg, bool aktuell) {
        c.Brush().SetColor(hg);
        c.Font().SetColor(Lesbar(textFarbe, hg));
        const Integer y = z.Top + (z.Bottom - z.Top - c.TextHeight(t)) / 2;
        c.TextOut(z.Left + 2, y, t);
        if (aktuell) {
            c.Brush().SetColor(rahmenFarbe);
            c.FrameRect(TRect(z.Left, z.Top, z.Left + c.TextWidth(t) + 4, z.Bottom));
        }
    };
    zeile(0);
    const TStatGitter& g = LEStatBA[size_t(LEStatAktPanelNummer - 1)];
    const TColor wkd = oSetups ? Setups().FarbeStatEmpfang_gc : clYellow;
    const TColor cfm = oSetups ? Setups().FarbeStatBestaetigt_gc : clLime;
    Integer spalte = 0;
    for (Integer b = 0; b < 26; ++b) {
        if (!bbok[size_t(b)]) continue;
        ++spalte;
        const TRect kopf = ZellRechteck(spalte, 0);
        String name = Baender().Index2Bandname(b, eBandnameNormal);
        name.erase(std::remove(name.begin(), name.end(), u' '), name.end());
        // If the name without spaces is too wide, the first m is dropped as well: "160 m" becomes
        // "160m" and then "160".
        if (c.TextWidth(name) >= Anzzeichen * Zeichenwidth + Bandabstand - Skal(5, false)) {
            name = Baender().Index2Bandname(b, eBandnameNormal);
            if (auto k = name.find(u' '); k != String::npos) name.erase(k, 1);
            if (auto k = name.find(u'm'); k != String::npos) name.erase(k, 1);
        }
        const bool aktBand = aktdaten.bandcode && Baender().BandC2Index(aktdaten.bandcode) == b;
        schreibe(kopf, name, BlauColor_gc, aktBand);
        Integer reihe = 0;
        for (Integer m = 0; m < 30; ++m) {
            if (!mmok[size_t(m)]) continue;
            ++reihe;
            const String label = einzel ? Modi().GetEinzelModiAlt(m) : Modi().GetModeCode2string(Char(u'a' + m), u"");
            const bool aktMode = einzel ? (!aktdaten.mode.empty() && UpperCase(aktdaten.mode) == UpperCase(label))
                                        : aktdaten.modecode == Char(u'a' + m);
            // The stripe spans the full width, so it is painted together with the label while the
            // first column is handled. Painting it later would cover squares that are already
            // drawn.
            if (spalte == 1) {
                zeile(reihe);
                schreibe(ZellRechteck(0, reihe), label, reihe % 2 ? GrauColor_gc : BlauColor_gc, aktMode);
            }
            const Byte v = g[size_t(b)][size_t(m)];
            TColor fuellung;
            // The value 1 means worked and anything above 100 confirmed; other values take the
            // row's background. This fill only shows if ZeichneStatQuadrat finds no confirmation
            // kind in v.
            if (v == 1)
                fuellung = wkd;
            else if (v > 100)
                fuellung = cfm;
            else
                fuellung = fs == eFarbschemaNachtKV7 ? TColor(0x4D3332) : fs == eFarbschemaKontrastKV7 ? TColor(0xE2DCDA)
                           : reihe % 2 ? GrauColor_gc : BlauColor_gc;
            const TRect q = ZellQuadrat(spalte, reihe);
            ZeichneStatQuadrat(c, q, v, fuellung);
            if (Panelhoehe > 3) {
                // The background next to the square is read before the border is drawn. It tones
                // the border and is then set into the four corner pixels, which makes the square
                // look rounded. Squares of 3 pixels or less get no border.
                TColor links = c.Pixels(q.Left - 1, q.Top);
                TColor rand = Prozent(links, -20);
                if (fs == eFarbschemaNachtKV7) rand = TColor(0x6D4847);
                else if (fs == eFarbschemaKontrastKV5) rand = clSilver;
                else rand = LayoutObjekt().ColorSwitch_gc(rand, u"Edit", u"Hintergrund");
                c.Pen().SetColor(rand);
                const Integer L = q.Left, T = q.Top, Rr = q.Right - 1, B = q.Bottom - 1;
                c.MoveTo(L + 1, B); c.LineTo(Rr, B);
                c.MoveTo(Rr, T + 1); c.LineTo(Rr, B);
                c.MoveTo(L + 1, T); c.LineTo(Rr, T);
                c.MoveTo(L, T + 1); c.LineTo(L, B);
                for (auto [x, y] : {std::pair{L, T}, {Rr, T}, {L, B}, {Rr, B}}) c.SetPixels(x, y, links);
                // The cell of the current band and mode gets two red frames, 2 and 3 pixels
                // outside the square, so they do not cover its colours.
                if (aktBand && aktMode) {
                    c.Brush().SetColor(clRed);
                    c.FrameRect(TRect(q.Left - 3, q.Top - 3, q.Right + 3, q.Bottom + 3));
                    c.FrameRect(TRect(q.Left - 2, q.Top - 2, q.Right + 2, q.Bottom + 2));
                }
            }
        }
    }
    PaintImage->Picture().Assign(&bmp);
    PaintImage->SetBounds(0, 0, bw, bh);
    // The size the table would like to have, independent of the space it got: 10 columns of 3
    // characters at width 7 ask for (30 + 12) * 7 = 294.
    panelwidth_ = (GesAnzSpalten * Anzzeichen + 12) * Zeichenwidth;
    panelheight_ = R(pcStat->Height() + panelobensname->Height() + (GesAnzZeilen + 2) * Zeilenhoehe + 2 * AllRand +
                     panelStatUnten->Height() + 5);
    Spur(u"TqkStatTabelle.DrawLEStatTabelle out");
}

// A zero leaves the respective size unchanged. The first size is for the buttons, the second for
// the table, whose redraw may still reduce it to fit.
void TqkStatTabelle::setifontsize(Integer i, Integer i2) {
    if (i) iFontSize = i;
    if (i2) iFontSize2 = i2;
    for (TqkBitBtn* b : {btnStatBtnMax, btnStatSetupKv4, btnstatlisteKv4, btnLogListeKv4}) b->Font().SetSize(iFontSize);
    pcStat->SetTabHeight(Skal(20, true));
    DrawLEStatTabelle(nullptr);
}

// Only stores the factor and marks the picture as outdated; the table appears in the new scale
// with the next drawing.
void TqkStatTabelle::ScaleWin(double ascale) {
    FScale = ascale;
    paintpanelresize(nullptr);
}

void TqkStatTabelle::paintpanelresize(TObject*) {
    // Size changes that come from the drawing itself are ignored. For others the cleared flag
    // makes the next UpdateLEStatWin draw again, even if the entry is empty and no fresh read is
    // wanted.
    if (keinresize) return;
    statgezeichnet = false;
}

// Only starts the movement: the handlers set in the constructor hide the contents, show the
// buttons at the end and redraw the table. AnimationLeave works the same way in the other
// direction.
void TqkStatTabelle::AnimationEnter(bool btnMax) {
    panelStatUnten->Open(btnMax);
}

void TqkStatTabelle::AnimationLeave(bool sofort) { panelStatUnten->Close(sofort); }
