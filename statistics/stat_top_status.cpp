// The top status window.
#include "statistics/stat_top_status.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/comctrls_tabs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_tabelle_setup.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The help page of the context; without a help file that knows it, the notice says so.
void Hilfe(Integer kontext) {
    if (!Application->HelpContext(kontext)) ZeigeModulFehlt(u"Hilfe");
}

constexpr Integer kHilfeTopStatus = 300100006;
// The limit is used twice: it caps what each edit accepts, and Anzeigen cuts the text to the same
// length again before it searches.
constexpr Integer kMaxEingabe = 255;

// One row describes one page: the component names of its controls, the captions to translate, the
// kind of statistic it queries and the short lower-case caption for mini mode.
struct TSeite {
    const char16_t* name;
    const char16_t* tab;
    const char16_t* label;
    const char16_t* edit;
    const char16_t* knopf;
    const char16_t* namenslabel;  // none for WAZ and locator
    enumStatTyp art;
    // Null for DOK only, because DrawTabelle then takes the caption from the settings and falls
    // back to "dok" without them.
    const char16_t* mini;
};
// The order is fixed. Index i here is also the index into seiten, oben, edits, knoepfe, namen, BA
// and kSeitenFlags, and i + 1 is the page number stored in the logbook. A row moved here must be
// moved in kSeitenFlags too, and would change the meaning of page numbers already stored.
const TSeite kSeiten[7] = {
    {u"ptabDXCC", u"DXCC", u"DXCC", u"eDXCC", u"btnDXCC", u"lDXCC", stDXCC, u"dxcc"},
    {u"pTabDOK", u"DOK", u"DOK", u"eDOK_", u"btnDOK", u"lDOK", stDOK, nullptr},
    {u"pTabWAE", u"WAE", u"WAE", u"eWAE", u"btnWAE", u"lWAE", stWAE, u"wae"},
    {u"pTabCQ", u"WAZ", u"WAZ(CQ)", u"eCQ", u"btnCQ", nullptr, stCQ, u"cq"},
    {u"ptabIOTA", u"IOTA", u"IOTA", u"eIOTA", u"btnIOTA", u"lIOTA", stIOTA, u"iota"},
    {u"pTabUSStaat", u"USStaat", u"US-Staat", u"eState", u"btnState", u"lState", stState, u"us"},
    {u"pTabLocator", u"Locator", u"Locator", u"eLocator", u"btnLocator", nullptr, stLoc4, u"loc"},
};

using TFlag = bool (TdbProjectBase::*)() const;
// A flag that is true hides its page, so the tab's visibility is the negation of the flag. The
// entries run parallel to kSeiten.
const TFlag kSeitenFlags[7] = {&TdbProjectBase::stabndxcc, &TdbProjectBase::stabnDOK,   &TdbProjectBase::stabnwae,
                               &TdbProjectBase::stabncq,   &TdbProjectBase::stabniota,  &TdbProjectBase::stabnstate,
                               &TdbProjectBase::stabnloc};

// The result can still be null when no logbook was passed and there is no project list or active
// project, which is why the callers test dbProject before they use it.
TdbProject* Logbuch(TdbProject* p) { return p ? p : (oProjecte ? Projecte().getAktProject() : nullptr); }

}  // namespace

// Builds all controls first, then picks the start page from the logbook, and ends with one
// DrawTabelle run under Erstaufbau that sets the window's real size. No query is run here; BA is
// filled only when a query button is pressed.
TStatWin_::TStatWin_(TComponent* owner, TdbProject* logbuch) : TqkForm(owner, false), dbProject(Logbuch(logbuch)) {
    SetName(u"StatWin_");
    SetFormStyle(fsStayOnTop);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetHelpContext(kHilfeTopStatus);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(460, 360);
    pc = Neu<TPageControl>(this, this, u"pc");
    pc->SetAlign(alClient);
    pc->Font().SetName(u"Arial");
    pc->Font().SetHeight(-12);
    for (size_t i = 0; i < 7; ++i) {
        const TSeite& s = kSeiten[i];
        auto* t = new TTabSheet(this);
        t->TComponent::SetName(String(s.name));
        t->SetPageControl(pc);
        t->SetCaption(Uebersetze(s.tab));
        seiten[i] = t;
        oben[i] = Neu<TPanel>(this, t, u"panelOben" + IntToStr(Integer(i) + 1));
        oben[i]->SetAlign(alTop);
        oben[i]->SetHeight(Wert2ScreenX(25, eFontFaktorHeight));
        oben[i]->SetBevelOuter(bvNone);
        oben[i]->SetCaption(String());
        auto* l = Neu<TLabel>(this, oben[i]);
        l->SetCaption(Uebersetze(s.label));
        l->SetBounds(Wert2ScreenX(6, eFontFaktorWidth), Wert2ScreenX(5, eFontFaktorHeight),
                     Wert2ScreenX(56, eFontFaktorWidth), Wert2ScreenX(16, eFontFaktorHeight));
        edits[i] = Neu<TEdit>(this, oben[i], s.edit);
        edits[i]->SetBounds(Wert2ScreenX(64, eFontFaktorWidth), Wert2ScreenX(2, eFontFaktorHeight),
                            Wert2ScreenX(70, eFontFaktorWidth), Wert2ScreenX(21, eFontFaktorHeight));
        edits[i]->SetMaxLength(kMaxEingabe);
        edits[i]->SetText(String());
        knoepfe[i] = Neu<TqkBitBtn>(this, oben[i], s.knopf);
        knoepfe[i]->SetCaption(Uebersetze(u"Anzeigen"));
        knoepfe[i]->SetBounds(Wert2ScreenX(138, eFontFaktorWidth), Wert2ScreenX(1, eFontFaktorHeight),
                              Wert2ScreenX(76, eFontFaktorWidth), Wert2ScreenX(23, eFontFaktorHeight));
        knoepfe[i]->SetDefault(true);
        // The index is captured by value, since each button must keep its own page after the loop
        // variable has moved on.
        knoepfe[i]->OnClick = [this, i](TObject*) { Anzeigen(Integer(i)); };
        // Pages without a label name leave their entry in namen unset, so code that walks namen
        // has to test each pointer.
        if (s.namenslabel) {
            namen[i] = Neu<TLabel>(this, oben[i], s.namenslabel);
            namen[i]->SetCaption(String());
            namen[i]->SetBounds(Wert2ScreenX(220, eFontFaktorWidth), Wert2ScreenX(5, eFontFaktorHeight),
                                Wert2ScreenX(230, eFontFaktorWidth), Wert2ScreenX(16, eFontFaktorHeight));
        }
    }
    // The locator page is the fallback: it stays active when the stored page is hidden, or when no
    // page is stored and DXCC is hidden.
    pc->SetActivePage(seiten[6]);
    pc->OnChange = [this](TObject*) { pcChange(); };

    panelUnten = Neu<TPanel>(this, this, u"panelUnten");
    panelUnten->SetAlign(alBottom);
    panelUnten->SetHeight(Wert2ScreenX(62, eFontFaktorHeight));
    panelUnten->SetBevelOuter(bvNone);
    panelUnten->SetCaption(String());
    // Returns the coloured square so that its colour can be set at the end of the constructor; the
    // label next to it needs no further access.
    auto swatch = [this](Integer x, const char16_t* text) {
        auto* f = Neu<TShape>(this, panelUnten);
        f->SetBounds(Wert2ScreenX(x, eFontFaktorWidth), Wert2ScreenX(6, eFontFaktorHeight), Wert2ScreenX(12, eFontFaktorWidth),
                     Wert2ScreenX(12, eFontFaktorHeight));
        auto* l = Neu<TLabel>(this, panelUnten);
        l->SetCaption(Uebersetze(text));
        l->SetBounds(Wert2ScreenX(x + 16, eFontFaktorWidth), Wert2ScreenX(5, eFontFaktorHeight),
                     Wert2ScreenX(90, eFontFaktorWidth), Wert2ScreenX(16, eFontFaktorHeight));
        return f;
    };
    farbeBestaetigt = swatch(6, u"= bestätigt");
    farbeGearbeitet = swatch(116, u"= gearbeitet");
    panellegende = Neu<TPanel>(this, panelUnten, u"panellegende");
    panellegende->SetBounds(0, Wert2ScreenX(22, eFontFaktorHeight), Wert2ScreenX(460, eFontFaktorWidth),
                            Wert2ScreenX(16, eFontFaktorHeight));
    panellegende->SetBevelOuter(bvNone);
    panellegende->SetCaption(String());
    panellegende->SetVisible(false);
    for (size_t i = 0; i < 6; ++i) {
        legendeFelder[i] = Neu<TShape>(this, panellegende);
        legendeFelder[i]->SetBounds(Wert2ScreenX(6 + 76 * Integer(i), eFontFaktorWidth), Wert2ScreenX(3, eFontFaktorHeight),
                                    Wert2ScreenX(10, eFontFaktorWidth), Wert2ScreenX(10, eFontFaktorHeight));
        legendeTexte[i] = Neu<TLabel>(this, panellegende);
        legendeTexte[i]->SetBounds(Wert2ScreenX(20 + 76 * Integer(i), eFontFaktorWidth), Wert2ScreenX(1, eFontFaktorHeight),
                                   Wert2ScreenX(58, eFontFaktorWidth), Wert2ScreenX(14, eFontFaktorHeight));
    }
    // The buttons start at left 0, as FormResize works out their horizontal places from the right
    // edge.
    auto knopf = [this](const char16_t* name, const char16_t* text, TqkBitBtnKind kind) {
        auto* b = Neu<TqkBitBtn>(this, panelUnten, name);
        if (kind != bkCustom) b->SetqkKind(kind);
        b->SetCaption(Uebersetze(text));
        b->SetBounds(0, Wert2ScreenX(38, eFontFaktorHeight), Wert2ScreenX(84, eFontFaktorWidth),
                     Wert2ScreenX(22, eFontFaktorHeight));
        return b;
    };
    btnMini = knopf(u"btnMini", u"Minimieren", bkCustom);
    btnMini->OnClick = [this](TObject*) { btnMiniClick(); };
    btnSetup = knopf(u"btnSetup", u"Optionen", bkCustom);
    btnSetup->OnClick = [this](TObject*) { btnSetupClick(); };
    btnEnde = knopf(u"btnEnde", u"Schließen", bkCustom);
    btnEnde->SetCancel(true);
    btnEnde->OnClick = [this](TObject*) { Close(); };
    btnHilfe = knopf(u"btnHilfe", u"Hilfe", bkCustom);
    btnHilfe->OnClick = [](TObject*) { Hilfe(kHilfeTopStatus); };
    OnResize = [this](TObject*) { FormResize(); };
    InitForm();
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, false, true, nullptr);
    InitPanelStatLegende(panellegende, legendeFelder, legendeTexte);
    // Taken after the scaling above, so that leaving mini mode brings back the scaled size and not
    // the design size. Mini mode overwrites the form's font size with 7.
    schriftNormal_ = Font().Size();

    // The one paint box serves all seven pages. It has no parent yet; DrawTabelle puts it on the
    // sheet to be shown. Painting merely copies the finished bitmap, so a repaint needs no new
    // evaluation of the settings or the results.
    StatBox = new TPaintBox(this);
    StatBox->OnPaint = [this](TObject*) {
        if (bild) StatBox->Canvas().Draw(0, 0, *bild);
    };
    SetCaption(u"Korvane  " + Uebersetze(u"Top-Status"));
    // The stored page counts from 1. Zero means that no page is known, and is also used without a
    // logbook.
    const Byte seite = dbProject ? dbProject->stab2page() : Byte(0);
    if (seite >= 1 && seite <= 7) {
        // A stored page that has since been switched off is hidden and not activated; for example,
        // page 2 with stabnDOK set hides the DOK tab.
        if (dbProject && (dbProject->*kSeitenFlags[seite - 1])()) {
            seiten[size_t(seite - 1)]->SetTabVisible(false);
        } else {
            pc->SetActivePage(seiten[size_t(seite - 1)]);
            SetActiveControl(edits[size_t(seite - 1)]);
        }
    } else if (!(dbProject && dbProject->stabndxcc())) {
        pc->SetActivePage(seiten[0]);
        SetActiveControl(edits[0]);
    }
    // While this flag is set, DrawTabelle also adds up the space the grid needs and resizes the
    // window to it. It must be cleared afterwards, or each later query would undo the size the
    // user has chosen.
    Erstaufbau = true;
    const Integer nr = SeitenNummer();
    ZeigePanel(nr == 0 ? 7 : nr, pc->ActivePage());
    // The two legend squares use the same settings and the same fallback colours as the grid
    // squares in DrawTabelle. Change both places together.
    farbeBestaetigt->Brush().SetColor(oSetups ? Setups().FarbeStatBestaetigt_gc : clLime);
    farbeGearbeitet->Brush().SetColor(oSetups ? Setups().FarbeStatEmpfang_gc : clYellow);
    Erstaufbau = false;
    FormResize();
}

TStatWin_::~TStatWin_() = default;

// Measures what the page control needs around its pages, tab strip and borders together, as its
// full height less the display area. DrawTabelle adds this to the grid height to get the window
// height.
Integer TStatWin_::Reiterhoehe() const {
    const TRect r = pc->DisplayRect();
    return std::max<Integer>(0, pc->Height() - (r.Bottom - r.Top));
}

// Counts from 1 and gives 0 when the active page is none of the seven. The callers that draw turn
// 0 into 7, the locator page.
Integer TStatWin_::SeitenNummer() const {
    for (size_t i = 0; i < 7; ++i)
        if (pc->ActivePage() == seiten[i]) return Integer(i) + 1;
    return 0;
}

// Fills the result array of one page and draws nothing. With einzel the mode index in that array
// stands for a single mode, otherwise for a mode group; DrawTabelle reads the same switch to
// choose its row labels.
void TStatWin_::LadePanel(Integer panel, enumStatTyp art, const String& name) {
    if (panel < 1 || panel > 7) return;
    const bool einzel = dbProject && dbProject->stabeinzelmodizeigen();
    FuelleStatGitter(BA[size_t(panel - 1)], art, String(), name, einzel, dbProject, nullptr, nullptr);
}

// Sets which result array is read and which sheet receives the paint box, then draws. It loads
// nothing, so LadePanel has to run first when new results are wanted.
void TStatWin_::ZeigePanel(Integer panel, TTabSheet* seite) {
    StatAktPanelNummer = panel;
    WasAktPS = seite;
    DrawTabelle();
}

// Looks up a readable name for the input, loads the page's results and draws them. An input not
// found in the reference table still goes to the query, with an empty name label.
void TStatWin_::Anzeigen(Integer i) {
    if (i < 0 || i > 6) return;
    const String eingabe = edits[size_t(i)]->Text().substr(0, kMaxEingabe);
    const String gross = UpperCase(Trim(eingabe));
    // The query normally gets the text as typed, neither trimmed nor in capitals; the prefix
    // search below is the one case that replaces it.
    String name, such = eingabe;
    try {
        switch (kSeiten[i].art) {
        case stDXCC: {
            TdbPrefix pf(ePrefix);
            // FindeDXCC signals a match with 0, unlike the bool lookups of the other pages.
            if (!gross.empty() && pf.FindeDXCC(gross, true) == 0) {
                name = pf.Country();
            } else if (!gross.empty()) {
                // Input that is not itself a DXCC entry is tried as a prefix. Results 0 and 2 are
                // accepted, and the DXCC found then becomes the search term, because the statistic
                // is kept by DXCC. With any other result the typed text is kept.
                const Byte r = pf.FindePrefixHeute(gross, false, nullptr, nullptr, nullptr, 0);
                if (r == 0 || r == 2) {
                    name = pf.Country();
                    if (pf.IstDeleted()) name += u" (deleted)";
                    such = pf.DXCC();
                }
            }
            break;
        }
        case stDOK: {
            TdbDOKLDK d(eDOK, eTreiberSQLite, eDBFlushNein);
            // A DOK is looked up within one DXCC, the one from the settings or DL without
            // settings.
            if (!gross.empty() && d.FindeDXCCDOK(oSetups ? Setups()._GlobDOKDXCC : String(u"DL"), gross))
                name = Strings().Konv2MW(d.Name());
            break;
        }
        case stWAE: {
            TdbPrefix pf(ePrefix);
            if (!gross.empty() && pf.FindeWAE(gross)) name = Strings().Konv2MW(pf.Country());
            break;
        }
        case stIOTA: {
            TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
            if (!Trim(eingabe).empty() && t.FindeNr(Trim(eingabe))) name = Strings().Konv2MW(t.Name());
            break;
        }
        case stState: {
            TdbUSStateCounty s(eUSState, eTreiberSQLite);
            if (!gross.empty() && s.FindeInNrName(gross)) name = Strings().Konv2MW(s.Name());
            break;
        }
        // WAZ and locator end here: they have no name to look up, and their input goes straight to
        // the query.
        default: break;
        }
    } catch (const Exception&) {
        // A reference table that cannot be read leaves the label empty; the grid is still filled.
        ProtokolliereAusnahme(u"TStatWin_.Anzeigen");
        name.clear();
    }
    // Set even when the name is empty, so that the name of the previous query does not stay beside
    // a new input.
    if (namen[size_t(i)]) namen[size_t(i)]->SetCaption(name);
    LadePanel(i + 1, kSeiten[i].art, such);
    ZeigePanel(i + 1, seiten[size_t(i)]);
}

// n is the shown band column from 0, r the row from 1, where row 1 holds the band names. Nine
// character widths on the left are kept for the mode labels. With k 5, cw 7, th 14, p 2, m 10 and
// c 13, column 2 in row 2 gives x = (10 + 9) * 7 = 133 and y = 18 + 10 + 2 + 0 = 30, a square of
// 13 pixels.
TRect TStatWin_::Quadrat(Integer n, Integer r) const {
    const Integer x = (n * k + 9) * cw;
    const Integer y = (r - 1) * (th + 2 * p) + m + p + (th - c) / 2;
    return TRect(x, y, x + c, y + c);
}

// Works in a fixed order: choose bands and modes, set fonts, measure characters, derive the grid
// measures, size and paint the bitmap, and under Erstaufbau fit the window. Each step uses values
// from the ones before it. Without a sheet, a logbook or the band and mode tables nothing is
// drawn.
void TStatWin_::DrawTabelle() {
    if (!WasAktPS || StatAktPanelNummer == 0 || !dbProject || !oBaender || !oModi) return;
    TdbProject& pj = *dbProject;
    const bool einzel = pj.stabeinzelmodizeigen();
    bool bandDa = false;
    // The assignment stands before the "or" on purpose: the other way round, the first band found
    // would stop the evaluation and leave the later entries of bb at their old values.
    for (Integer i = 0; i < 26; ++i) bandDa = (bb[size_t(i)] = StatBandAn(pj, i, false)) || bandDa;
    mm.fill(false);
    if (einzel) {
        // In this mode an entry of mm is a position in the list of single modes, and it is shown
        // when its name is among the logbook's thirty stored names. Names are compared trimmed and
        // in capitals, and blank ones are skipped so that they cannot match empty slots.
        const Integer n = std::min<Integer>(30, Modi().AnzEinzelModiAlt());
        for (Integer i = 0; i < n; ++i) {
            const String name = UpperCase(Trim(Modi().GetEinzelModiAlt(i)));
            if (name.empty()) continue;
            for (Integer s = 1; s <= 30 && !mm[size_t(i)]; ++s) mm[size_t(i)] = UpperCase(Trim(pj.getStabEinzelModi(s))) == name;
        }
    } else {
        for (Integer i = 0; i < 13; ++i) mm[size_t(i)] = StatModeGruppeAn(pj, i, false);
    }
    // With no band chosen the grid shows all bands and all modes, and this also overrides a mode
    // choice made above. In group mode the slots past the thirteenth then get an empty label.
    if (!bandDa) {
        bb.fill(true);
        mm.fill(true);
    }
    if (Mini) {
        Font().SetName(u"Small Fonts");
        Font().SetSize(7);
        for (size_t i = 0; i < 7; ++i) {
            String t = kSeiten[i].mini ? String(kSeiten[i].mini) : LowerCase(oSetups ? Setups().getWeitere()->DOK : String(u"dok"));
            seiten[i]->SetCaption(t);
        }
    } else {
        Font().SetName(u"Arial");
        Font().SetSize(schriftNormal_);
        for (size_t i = 0; i < 7; ++i) seiten[i]->SetCaption(Uebersetze(kSeiten[i].tab));
    }
    // The tabs and the top strips write in the form's font in mini mode, in Arial otherwise.
    pc->Font().SetName(Mini ? Font().Name() : String(u"Arial"));
    if (Mini)
        pc->Font().SetSize(Font().Size());
    else
        pc->Font().SetHeight(-12);
    for (TPanel* o : oben)
        for (Integer i = 0; i < o->ControlCount(); ++i)
            if (auto* ctl = dynamic_cast<TControl*>(o->Controls(i))) {
                ctl->Font().SetName(Font().Name());
                ctl->Font().SetSize(Font().Size());
            }
    if (!bild) bild = std::make_unique<TBitmap>();
    TCanvas& cv = bild->Canvas();
    cv.Font().SetName(Font().Name());
    cv.Font().SetSize(Font().Size());
    cv.Font().SetStyle({});
    // The width and height of one digit are the units of the whole grid, so they must be measured
    // after the canvas font is set. The lower limit of 1 keeps the grid from collapsing.
    cw = std::max<Integer>(1, cv.TextWidth(u"8"));
    th = std::max<Integer>(1, cv.TextHeight(u"8"));
    // Mini mode: every tab as wide as "iota" and 4 pixels, or as the widest short caption where
    // that is wider ("dxcc" in most fonts), so that no caption is cut; otherwise by caption.
    Integer reiter = cv.TextWidth(u"iota");
    if (Mini)
        for (TTabSheet* s : seiten) reiter = std::max<Integer>(reiter, cv.TextWidth(s->Caption()));
    SetPageControlTabWidth(pc, Mini ? reiter + 4 : 0);
    // m is the outer margin, p the padding above and below a row's text, c the side of a square
    // and k the width of a band column in characters. Mini mode drops margin and padding and
    // narrows the columns from 5 to 3 characters.
    if (Mini) {
        m = 0;
        p = 0;
        c = std::max<Integer>(1, th - Wert2ScreenX(4, eFontFaktorHeight));
        k = 3;
        for (TqkBitBtn* b : knoepfe) b->SetWidth(cv.TextWidth(Uebersetze(u"Anzeigen")) + Wert2ScreenX(16, eFontFaktorWidth));
    } else {
        m = Wert2ScreenX(10, eFontFaktorHeight);
        p = Wert2ScreenX(2, eFontFaktorHeight);
        c = Wert2ScreenX(13, eFontFaktorHeight);
        k = 5;
    }
    const TColor liste = oSetups ? Setups().getLayout()->HGColorEingFenster_gc : clWhite;
    // Moves the paint box to the sheet being drawn, so the sheet that had it before no longer
    // shows a grid.
    StatBox->SetParent(WasAktPS);
    StatBox->SetAlign(alClient);
    Integer W = 0, H = 0;
    if (Erstaufbau) {
        // An earlier build may have made the strips taller to fit the name below the edit, so they
        // go back to one line before heights are summed.
        for (TPanel* o : oben) o->SetClientHeight(Wert2ScreenX(25, eFontFaktorHeight));
        if (Mini) {
            SetCaption((oSetups ? Setups().GetGlobCall(false, false, nullptr) : String()) + u" Korvane");
            W = (k + 6) * cw + Wert2ScreenX(10, eFontFaktorWidth);
            pc->SetTabHeight(th + Wert2ScreenX(2, eFontFaktorHeight));
            // Reiterhoehe is read after the tab height is set, so that the new tab strip is
            // counted.
            H = Reiterhoehe() + oben[0]->Height() + Wert2ScreenX(10, eFontFaktorHeight);
            panelUnten->SetVisible(false);
            SetBorderStyle(bsSizeToolWin);
        } else {
            // Only the fixed share of the size. Each shown band later adds k * cw to W and each
            // row adds its height to H. With k 5, cw 7 and m 10, W starts at 42 + 30 = 72, and
            // four bands bring it to 212.
            W = (k + 1) * cw + 3 * m;
            H = Reiterhoehe() + oben[0]->Height() + panelUnten->Height() + 3 * m;
            panelUnten->SetVisible(true);
            SetBorderStyle(bsSizeable);
        }
    }
    const Integer zeilenH = th + 2 * p;
    // The row count starts at 1 for the line of band names.
    Integer spalten = 0, zeilen = 1;
    for (bool b : bb) spalten += b ? 1 : 0;
    for (bool x : mm) zeilen += x ? 1 : 0;
    // The bitmap is at least as wide as the sheet, so the background also covers the space to the
    // right of the last band.
    const Integer breite = std::max<Integer>({WasAktPS->ClientWidth(), (spalten * k + 10) * cw + 2 * m, 1});
    const Integer hoehe = std::max<Integer>(zeilen * zeilenH + 2 * m + oben[0]->Height(), 1);
    bild->SetSize(breite, hoehe);
    cv.Brush().SetColor(liste);
    cv.FillRect(TRect(0, 0, breite, hoehe));
    const Integer rand = 0;
    // Paints the background stripe of one row, odd rows in the list colour and even ones in
    // silver, and adds the row to the window height during a build. Hence it must run once per
    // row.
    auto zeile = [&](Integer r) {
        const Integer y = (r - 1) * zeilenH + m + rand;
        cv.Brush().SetColor(r % 2 ? liste : clSilver);
        cv.FillRect(TRect(m, y, m + std::max<Integer>(1, std::max(WasAktPS->ClientWidth(), (spalten * k + 9) * cw + m) - 2 * m),
                          y + zeilenH));
        if (Erstaufbau) H += zeilenH;
    };
    zeile(1);
    cv.Font().SetColor(clBlack);
    Integer n = 0;
    // b is the band's fixed index in the tables and in BA, while n counts the shown bands and
    // gives the column, so hidden bands leave no gap.
    for (Integer b = 0; b < 26; ++b) {
        if (!bb[size_t(b)]) continue;
        const Integer x = (n * k + 9) * cw;
        cv.Brush().SetColor(liste);
        cv.TextOut(x, p + m + rand, Baender().Index2Bandname(b, eBandnameMin));
        if (Erstaufbau) W += k * cw;
        Integer r = 1;
        for (Integer mp = 0; mp < 30; ++mp) {
            if (!mm[size_t(mp)]) continue;
            ++r;
            const Integer y = (r - 1) * zeilenH + m + rand;
            // Stripe and label are drawn with the first shown band only. Repeating the stripe for
            // later bands would paint over finished squares and count the row height again.
            if (n == 0) {
                zeile(r);
                cv.Brush().SetColor(r % 2 ? liste : clSilver);
                const String label = einzel ? Modi().GetEinzelModiAlt(mp)
                                            : (mp < 13 ? Modi().GetModeCode2string(Modi().Index2ModeCode(mp + 1), u"") : String());
                cv.TextOut(m + 1, y, label);
            }
            if (r > 30) continue;
            const Byte v = BA[size_t(StatAktPanelNummer - 1)][size_t(b)][size_t(mp)];
            TRect q = Quadrat(n, r);
            q.Top += rand;
            q.Bottom += rand;
            // The value 1 gives the colour for worked, values above 100 the colour for confirmed,
            // and anything else the row's own background. Without settings, 1 is yellow, 101 is
            // lime and 0 in row 2 is silver.
            const TColor fuellung = v == 1 ? (oSetups ? Setups().FarbeStatEmpfang_gc : clYellow)
                                    : v > 100 ? (oSetups ? Setups().FarbeStatBestaetigt_gc : clLime)
                                              : (r % 2 ? liste : clSilver);
            ZeichneStatQuadrat(cv, q, v, fuellung);
            // Grey lines at the bottom and right and white ones at the top and left make the
            // square look raised. Squares of 3 pixels or less would be all edge, so they go
            // without.
            if (c > 3) {
                cv.Pen().SetColor(clGray);
                cv.MoveTo(q.Left, q.Bottom);
                cv.LineTo(q.Right, q.Bottom);
                cv.LineTo(q.Right, q.Top);
                cv.Pen().SetColor(clWhite);
                cv.LineTo(q.Left, q.Top);
                cv.LineTo(q.Left, q.Bottom);
            }
        }
        ++n;
    }
    StatBox->Invalidate();
    if (Erstaufbau) {
        if (ClientHeight() != H) SetClientHeight(H);
        if (ClientWidth() != W) SetClientWidth(W);
        // The window is never fitted narrower than the right edge of the query button, even when
        // few bands are shown.
        const Integer rechts = knoepfe[0]->Left() + knoepfe[0]->Width() + Wert2ScreenX(2, eFontFaktorWidth);
        if (ClientWidth() < rechts) SetClientWidth(rechts);
        if (namen[0]) {
            // The name needs 150 scaled pixels beside the button, otherwise it moves below the
            // edit and window and strips grow. At scale 1 the button ends at 216 with its gap: a
            // window 300 wide leaves 84, so the name goes below.
            if (ClientWidth() - rechts < Wert2ScreenX(150, eFontFaktorWidth)) {
                namen[0]->SetTop(edits[0]->Top() + edits[0]->Height() + Wert2ScreenX(2, eFontFaktorHeight));
                namen[0]->SetLeft(Wert2ScreenX(2, eFontFaktorWidth));
                SetClientHeight(ClientHeight() + th);
                for (TPanel* o : oben) o->SetClientHeight(Wert2ScreenX(th + 25, eFontFaktorHeight));
            } else {
                namen[0]->SetTop(Wert2ScreenX(5, eFontFaktorHeight));
                namen[0]->SetLeft(rechts + Wert2ScreenX(4, eFontFaktorWidth));
                namen[0]->SetWidth(std::max<Integer>(20, ClientWidth() - namen[0]->Left() - 2));
            }
            // The other name labels follow the place worked out for the DXCC page.
            for (size_t i = 1; i < 7; ++i)
                if (namen[i]) {
                    namen[i]->SetTop(namen[0]->Top());
                    namen[i]->SetLeft(namen[0]->Left());
                }
        }
    }
}

void TStatWin_::pcChange() {
    // In normal use the flag is false here, so changing the page loads and draws nothing; the grid
    // stays on the sheet last drawn until the query button of the new page is pressed.
    if (Erstaufbau) {
        const Integer nr = SeitenNummer();
        ZeigePanel(nr == 0 ? 7 : nr, pc->ActivePage());
    }
    Erstaufbau = false;
    // CanFocus is asked first, since focusing a control that is hidden or disabled raises an
    // exception in the VCL.
    if (pc->ActivePage() == seiten[0] && edits[0]->CanFocus()) edits[0]->SetFocus();
}

void TStatWin_::btnMiniClick() {
    Mini = !Mini;
    // Mini mode has its own stored position, used only when its x is above 0. Width and height are
    // passed on unchanged because the build below sets them.
    if (Mini && dbProject && dbProject->stab3posx() > 0) SetBounds(dbProject->stab3posx(), dbProject->stab3posy(), Width(), Height());
    Erstaufbau = true;
    const Integer nr = SeitenNummer();
    ZeigePanel(nr == 0 ? 7 : nr, pc->ActivePage());
    Erstaufbau = false;
}

void TStatWin_::btnSetupClick() {
    const Integer r = ZeigeSetupStatTab(this, dbProject, true);
    // Only 1, the OK result, rebuilds the window; after a cancel the logbook's choices are taken
    // as unchanged.
    if (r != 1) return;
    Erstaufbau = true;
    // Visibility is applied before the page number is read, because hiding the active tab can
    // change which page is active.
    for (size_t i = 0; i < 7; ++i) seiten[i]->SetTabVisible(!(dbProject && (dbProject->*kSeitenFlags[i])()));
    const Integer nr = SeitenNummer();
    ZeigePanel(nr == 0 ? 7 : nr, pc->ActivePage());
    Erstaufbau = false;
}

// Places the buttons from right to left with a gap of 5. At scale 1, with a panel 460 wide and
// buttons of 84, the left edges are 371, 282, 193 and 104.
void TStatWin_::FormResize() {
    if (!panelUnten || !btnEnde) return;
    Integer x = panelUnten->ClientWidth() - Wert2ScreenX(5, eFontFaktorWidth);
    for (TqkBitBtn* b : {btnEnde, btnSetup, btnMini, btnHilfe}) {
        x -= b->Width();
        b->SetLeft(x);
        x -= Wert2ScreenX(5, eFontFaktorWidth);
    }
}

// Runs the window modally and returns when it is closed. Without any logbook it still opens,
// centred, but then neither position nor page is saved.
void ZeigeStatTopStatus(TCustomForm* aufrufer, TdbProject* logbuch) {
    NurUIThread("ZeigeStatTopStatus");
    TdbProject* p = Logbuch(logbuch);
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Statistik"), Uebersetze(u"Top-Status"),
                                  Uebersetze(u"Bei Aufruf dieser Funktion wird das Programmfenster minimiert und lediglich "
                                             u"ein einzelnes Statistik-Abfragefenster wird frei positionierbar angezeigt. "
                                             u"Fortsetzen?"),
                                  true))
        return;
    // The form is owned by Application, yet the unique_ptr destroys it on return, and its position
    // and page must be read before that.
    auto f = std::make_unique<TStatWin_>(Application, p);
    // An x of 0 or less counts as not stored and leaves the window centred.
    if (p && p->stab2posx() > 0) {
        f->SetPosition(poDesigned);
        Integer top = p->stab2posy(), left = p->stab2posx();
        const Integer hoehe = oScreenSS ? ScreenSS().currentheight(f.get()) : 768;
        const Integer breite = oScreenSS ? ScreenSS().currentwidth(f.get()) : 1024;
        // A stored place that would leave too little of the window on the screen is reset to 0,
        // each direction by itself. On 1024 by 768 at scale 1, left 900 exceeds 824 and becomes 0,
        // while top 600 is within 668 and stays.
        if (top < 0 || top > hoehe - f->Wert2ScreenX(100, eFontFaktorHeight)) top = 0;
        if (left < 0 || left > breite - f->Wert2ScreenX(200, eFontFaktorWidth)) left = 0;
        f->SetBounds(left, top, f->Width(), f->Height());
    }
    // The caller's state is kept so that a maximised window comes back maximised and not just
    // restored.
    const TWindowState alt = aufrufer ? aufrufer->WindowState() : wsNormal;
    if (aufrufer) aufrufer->SetWindowState(wsMinimized);
    f->ShowModal();
    if (aufrufer) aufrufer->SetWindowState(alt);
    if (p) {
        // The mode at closing decides which of the two positions is written; the other keeps its
        // stored value.
        if (f->Mini) {
            p->setStab3posx(f->Left());
            p->setStab3posy(f->Top());
        } else {
            p->setStab2posx(f->Left());
            p->setStab2posy(f->Top());
        }
        // Stored counting from 1, as the constructor expects it. Change comes last so that one
        // call covers position and page.
        p->setStab2page(Byte(f->SeitenNummer()));
        p->Change(eDBChangeStd, u"TopStatus");
    }
}
