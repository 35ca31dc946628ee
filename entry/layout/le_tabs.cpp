// The tabbed layout: which field goes on which of the five pages, and building the active page in
// rows of drag panels inside its scroll box. The favourites page follows the logbook's favourite
// list and takes drops that reorder it.
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/threads.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Passes a line to the facade's SQL monitor and drops it when there is no facade. `einaus` is 1 on
// entering the two build methods, 2 on leaving them and 0 for lines in between.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// One entry of a page table by names: caption label (none: null), control, size class, indicator.
struct TTabDef {
    // Matched against the favourite list. The fixed page tables set it to 0, because their order
    // alone decides the place.
    Integer nr;
    const char16_t* label;
    const char16_t* control;
    // Size class used by the page build: 0 one edit width, 1 a small field that can pair with a
    // following small one, 2 double width, 3 and 5 a whole row, 4 a whole row half a page high.
    Integer art;
    // Name of an indicator set directly to the right of the control; the control gives up the
    // width for it.
    const char16_t* extra;
};

// Favourite numbers and their entries; numbers not listed add nothing.
const TTabDef kFavoriten[] = {
    {1, u"leDate", u"eDate", 0, nullptr},
    {2, u"lecall", u"ecall", 0, u"lDiplomTest"},
    {3, u"lDXCC_Caption_tabs", u"eDXCC_wert", 0, u"imgdxccneu"},
    {4, u"lWAZ_Caption_tabs", u"eWAZ_Wert", 1, nullptr},
    {5, u"lKont_Caption_tabs", u"eKont_Wert", 1, nullptr},
    {6, u"leLoc", u"eloc", 0, u"imglocneu"},
    {7, u"ledok", u"edok_", 0, nullptr},
    {8, u"lestate", u"estate", 0, u"imgstateneu"},
    {9, u"lecounty", u"eCounty", 0, u"imgcountyneu"},
    {10, u"leIOTAnr", u"eIOTANr", 0, nullptr},
    {12, u"leqslr", u"eqslr", 0, nullptr},
    {13, u"leqslw", u"eQSLw", 0, nullptr},
    {16, u"leMode", u"eMode", 0, nullptr},
    {18, u"lefreq1", u"efreq1", 0, u"imgFreqscan"},
    {19, u"leName", u"ename", 2, nullptr},
    {20, u"leQTH", u"eqth", 2, nullptr},
    {21, u"lITU_Caption_tabs", u"eITU_Wert", 1, nullptr},
    {23, u"leexcall", u"eexcall", 0, nullptr},
    {24, u"ledig", u"edig", 0, nullptr},
    {25, u"leagcw", u"eagcw", 0, nullptr},
    {26, u"lemf", u"emf", 0, nullptr},
    {27, u"lecallrem", u"ecallrem", 2, nullptr},
    {29, u"leremarks", u"eremarks", 2, nullptr},
    {30, u"lRSTs", u"ersts", 0, nullptr},
    {31, u"lRSTr", u"erstr", 0, nullptr},
    {32, u"lepwr", u"epwr", 0, nullptr},
    {33, u"lMyAnt", u"eMyAnt", 0, nullptr},
    {34, u"lMyTRX", u"eMyTRX", 0, nullptr},
    {35, u"lesat", u"esat_", 0, nullptr},
    {36, u"leqslvia", u"eqslvia", 0, nullptr},
    {37, u"lutct", u"eutct", 1, nullptr},
    {38, u"lespecial", u"especial", 0, nullptr},
    {41, u"lefreq2", u"efreq2", 0, nullptr},
    {42, u"lEigLoc", u"eEigLoc", 0, nullptr},
    {44, u"leUTC", u"eutcf", 1, nullptr},
    {51, u"lM1", u"eM1", 0, nullptr},
    {52, u"lM2", u"eM2", 0, nullptr},
    {53, u"lM3", u"eM3", 0, nullptr},
    {54, u"lM4", u"eM4", 0, nullptr},
    {55, u"lM5", u"eM5", 0, nullptr},
    {56, u"lM6", u"eM6", 0, nullptr},
    {57, nullptr, u"panelCallNotiz", 4, nullptr},
    {60, u"leL1", u"eL1", 0, nullptr},
    {61, u"leL2", u"eL2", 0, nullptr},
    {62, u"leL3", u"eL3", 0, nullptr},
    {63, u"leL4", u"eL4", 0, nullptr},
    {64, u"leL5", u"eL5", 0, nullptr},
    {65, u"leL6", u"eL6", 0, nullptr},
    {66, nullptr, u"panelLogNotiz", 4, nullptr},
    {69, u"leLDK", u"eLDK_", 0, nullptr},
    {75, u"leL7", u"eL7", 0, nullptr},
    {76, u"leL8", u"eL8", 0, nullptr},
    {77, u"leL9", u"eL9", 0, nullptr},
    {78, u"leL10", u"eL10", 0, nullptr},
    {79, u"lm7", u"eM7", 0, nullptr},
    {80, u"lm8", u"eM8", 0, nullptr},
    {81, u"lm9", u"eM9", 0, nullptr},
    {82, u"lm10", u"eM10", 0, nullptr},
};

// The order here is the order on the page. eutcf and eutct stand next to each other so that the
// two small fields can share one drag panel.
const TTabDef kSeiteQSO[] = {
    {0, u"lecall", u"ecall", 0, u"lDiplomTest"}, {0, u"leDate", u"eDate", 0, nullptr},
    {0, u"leUTC", u"eutcf", 1, nullptr},         {0, u"lutct", u"eutct", 1, nullptr},
    {0, u"lRSTr", u"erstr", 0, nullptr},         {0, u"lRSTs", u"ersts", 0, nullptr},
    {0, u"lefreq1", u"efreq1", 0, u"imgFreqscan"}, {0, u"lefreq2", u"efreq2", 0, nullptr},
    {0, u"leMode", u"eMode", 0, nullptr},        {0, u"lesat", u"esat_", 0, nullptr},
    {0, u"leremarks", u"eremarks", 2, nullptr},  {0, u"lespecial", u"especial", 0, nullptr},
    {0, u"leqslw", u"eQSLw", 0, nullptr},        {0, u"leqslr", u"eqslr", 0, nullptr},
    {0, u"leL1", u"eL1", 0, nullptr},            {0, u"leL2", u"eL2", 0, nullptr},
    {0, u"leL3", u"eL3", 0, nullptr},            {0, u"leL4", u"eL4", 0, nullptr},
    {0, u"leL5", u"eL5", 0, nullptr},            {0, u"leL6", u"eL6", 0, nullptr},
    {0, u"leL7", u"eL7", 0, nullptr},            {0, u"leL8", u"eL8", 0, nullptr},
    {0, u"leL9", u"eL9", 0, nullptr},            {0, u"leL10", u"eL10", 0, nullptr},
};

// Of the three small fields in a row, Kont and WAZ can form a pair. ITU is then left alone, since
// the entry after it has class 0.
const TTabDef kSeiteGegenstation[] = {
    {0, u"leName", u"ename", 2, nullptr},
    {0, u"leQTH", u"eqth", 2, nullptr},
    {0, u"leLoc", u"eloc", 0, u"imglocneu"},
    {0, u"lecallrem", u"ecallrem", 2, nullptr},
    {0, u"lDXCC_Caption_tabs", u"eDXCC_wert", 0, u"imgdxccneu"},
    {0, u"lKont_Caption_tabs", u"eKont_Wert", 1, nullptr},
    {0, u"lWAZ_Caption_tabs", u"eWAZ_Wert", 1, nullptr},
    {0, u"lITU_Caption_tabs", u"eITU_Wert", 1, nullptr},
    {0, u"ledok", u"edok_", 0, nullptr},
    {0, u"ledig", u"edig", 0, nullptr},
    {0, u"leagcw", u"eagcw", 0, nullptr},
    {0, u"lemf", u"emf", 0, nullptr},
    {0, u"leexcall", u"eexcall", 0, nullptr},
    {0, u"leIOTAnr", u"eIOTANr", 0, nullptr},
    {0, u"leqslvia", u"eqslvia", 0, nullptr},
    {0, u"lestate", u"estate", 0, u"imgstateneu"},
    {0, u"lecounty", u"eCounty", 0, u"imgcountyneu"},
    {0, u"leLDK", u"eLDK_", 0, nullptr},
    {0, u"lM1", u"eM1", 0, nullptr},
    {0, u"lM2", u"eM2", 0, nullptr},
    {0, u"lM3", u"eM3", 0, nullptr},
    {0, u"lM4", u"eM4", 0, nullptr},
    {0, u"lM5", u"eM5", 0, nullptr},
    {0, u"lM6", u"eM6", 0, nullptr},
    {0, u"lm7", u"eM7", 0, nullptr},
    {0, u"lm8", u"eM8", 0, nullptr},
    {0, u"lm9", u"eM9", 0, nullptr},
    {0, u"lm10", u"eM10", 0, nullptr},
    {0, u"lQSLInfo_Caption", u"eQSLinfo_wert", 2, nullptr},
    {0, nullptr, u"checkok", 1, nullptr},
};

// panelMyStation has class 4, so it gets a row to itself below the edits.
const TTabDef kSeiteEigStation[] = {
    {0, u"lestn", u"estn", 0, nullptr},     {0, u"lepwr", u"epwr", 0, nullptr},
    {0, u"lEigLoc", u"eEigLoc", 0, nullptr}, {0, u"lMyAnt", u"eMyAnt", 0, nullptr},
    {0, u"lMyTRX", u"eMyTRX", 0, nullptr},   {0, u"lMypwr", u"eMyPWR", 0, nullptr},
    {0, nullptr, u"panelMyStation", 4, nullptr},
};

// Both entries have class 4 and take half the page height each, so together they fill the page.
const TTabDef kSeiteNotizen[] = {
    {0, nullptr, u"panelLogNotiz", 4, nullptr},
    {0, nullptr, u"panelCallNotiz", 4, nullptr},
};

// The pages of the page control, their captions and scroll boxes, in page order.
struct TSeitenName {
    const char16_t* tab;
    const char16_t* caption;
    const char16_t* scrollbox;
};
// The index here is also the index into arrFelderTabs and the page control's ActivePageIndex, so
// all three must keep the same order.
const TSeitenName kSeiten[] = {
    {u"tabQSOFavoriten", u"Favoriten", u"ScrollBoxQSOFavoriten"},
    {u"tabQSOQSO", u"QSO", u"ScrollBoxQSOQSO"},
    {u"tabQSOGegenstation", u"GegenStn.", u"ScrollBoxQSOGegenstation"},
    {u"tabQSOEigStation", u"Eig.Stn.", u"ScrollBoxQSOEigStation"},
    {u"tabQSONotizen", u"Notizen", u"ScrollBoxQSONotizen"},
};

// The value edits that leave the data panels in the tabbed layout.
const char16_t* const kWertEditsTabs[] = {u"eDXCC_wert", u"eITU_Wert", u"eWAZ_Wert", u"eKont_Wert", u"eQSLinfo_wert"};

// Takes out the accelerator marks of a caption, so that "&Name" becomes "Name". A text hint shows
// its characters as they are and would display the mark.
String OhneUnd(String s) {
    s.erase(std::remove(s.begin(), s.end(), u'&'), s.end());
    return s;
}

// A null control counts as not visible, so callers can pass the result of a failed name lookup.
bool Sichtbar(const TControl* c) { return c && c->Visible(); }

// Null gives false, as the cast of a null pointer stays null.
bool IstEdit(const TControl* c) { return dynamic_cast<const TEdit*>(c) != nullptr; }

template <class T>
T* Neu(TComponent* owner, const char16_t* name, TWinControl* parent) {
    auto* c = new T(owner);
    if (name) c->TComponent::SetName(String(name));
    c->SetParent(parent);
    return c;
}

// Moves a control to a new parent and does nothing if either is null or it is already there. A
// TqkEdit has to go through SetEditParent instead of the plain SetParent.
void ElternTeil(TControl* c, TWinControl* p) {
    if (!c || !p || c->Parent() == p) return;
    if (auto* q = dynamic_cast<TqkEdit*>(c))
        q->SetEditParent(p);
    else
        c->SetParent(p);
}

}  // namespace

// Starting favourites in display order: 2 is the call, 1 the date, 44 the UTC field. The rest of
// the array stays 0, which matches no entry of kFavoriten and so counts as an empty slot.
TSpaltenIndexe LEStandardFavoriten() {
    TSpaltenIndexe a{};
    const Byte v[] = {2, 1, 44, 18, 16, 30, 31, 13, 12, 19, 20, 6, 7};
    std::copy(std::begin(v), std::end(v), a.begin());
    return a;
}

// ------------------------------------------------------------------------------------------------
// pages

void TLEControlLayout::LayoutTabs() {
    // Only fills arrFelderTabs, the plan of which controls belong to which page. The rows are
    // built from it by doResize in LayoutTabs_Aufbau, which calls this method before its first
    // run.
    Trace(u"TLEControlLayout.LayoutTabs in", 1);
    TWinControl* pe = W(u"panelEditor");
    if (TControl* q = K(u"panelQSO"); q && pe) {
        q->SetParent(pe);
        q->SetAlign(alClient);
        pe->SetAlign(alClient);
    }
    // Turns a table row of names into control pointers. A name that the window lacks leaves a null
    // pointer, and an entry without a control is passed over when the page is built.
    auto eintrag = [&](const TTabDef& d) {
        FeldTabEintrag e;
        e.control = K(d.control);
        if (d.label) {
            e.label = K(d.label);
            // The window's form names a caption after its edit; it is the label focused on it.
            if (!e.label && e.control) e.label = LabelVon(e.control);
        }
        e.extra1 = d.extra ? K(d.extra) : nullptr;
        e.art = d.art;
        return e;
    };
    TLETabSeite& fav = arrFelderTabs[0];
    fav.fill(FeldTabEintrag{});
    Trace(u"TLEControlLayout.LayoutTabs 1");
    TdbProject* p = Haupt();
    // Without a project the list is all zeros and the favourites page stays empty.
    TSpaltenIndexe liste = p ? p->QSOFelderFavoriten() : TSpaltenIndexe{};
    // A list of nothing but zeros counts as not set up yet: the defaults are stored in the project
    // and the change is announced. A user who removes every favourite therefore gets the defaults
    // back at the next build.
    if (p && std::all_of(liste.begin(), liste.end(), [](Byte b) { return b == 0; })) {
        liste = LEStandardFavoriten();
        p->setQSOFelderFavoriten(liste);
        p->Change(eDBChangeStd);
    }
    Integer n = 0;
    for (Byte nr : liste) {
        // Zeros and unknown numbers are skipped without leaving a hole, because `n` moves on only
        // for a hit. A list of 2, 0, 1 fills slots 0 and 1.
        const TTabDef* d = std::find_if(std::begin(kFavoriten), std::end(kFavoriten), [&](const TTabDef& f) { return f.nr == nr; });
        if (d == std::end(kFavoriten) || n >= kLETabEintraege) continue;
        fav[n++] = eintrag(*d);
        // The caption belongs to the same label that the QSO page uses, so the short text appears
        // there as well.
        if (nr == 12)
            if (TControl* l = fav[n - 1].label) l->SetCaption(u"QSL r");
    }
    Trace(u"TLEControlLayout.LayoutTabs 2");
    // Clears a page and fills it from its table. There is no bound check as on the favourites
    // page, so a table must not have more rows than kLETabEintraege.
    auto fest = [&](Integer seite, const auto& defs) {
        TLETabSeite& s = arrFelderTabs[seite];
        s.fill(FeldTabEintrag{});
        Integer i = 0;
        for (const TTabDef& d : defs) s[i++] = eintrag(d);
    };
    fest(1, kSeiteQSO);
    // The page build leaves out controls that are not visible, so both must be switched on before
    // the page is laid out.
    for (const char16_t* n2 : {u"lQSLInfo_Caption", u"eQSLinfo_wert"})
        if (TControl* c = K(n2)) c->SetVisible(true);
    if (auto* e = dynamic_cast<TEdit*>(K(u"eQSLinfo_wert"))) e->SetBorderStyle(bsNone);
    fest(2, kSeiteGegenstation);
    fest(3, kSeiteEigStation);
    fest(4, kSeiteNotizen);
    for (const char16_t* t : {u"tabweitereCall", u"tabWeitereLog", u"tabWeitereNotiz", u"tabweitereStation"})
        if (auto* s = dynamic_cast<TTabSheet*>(K(t))) s->SetTabVisible(false);
    // LayoutTabs changes parents and tab sheets whatever layout is set, but brings the panel to
    // the front only in the tabbed one.
    if (LEFelderLayout_ == eLEFelderLayoutTabs)
        if (TControl* q = K(u"panelQSO")) q->BringToFront();
    Trace(u"TLEControlLayout.LayoutTabs out", 2);
}

// Finds the favourite number by the edit's name, ignoring case. Returns -1 for null, for a control
// that is no TEdit and for an edit that is not in the table; class 4 rows name panels and are left
// out.
Integer TLEControlLayout::LayoutTabs_IndexVonEdit(const TControl* edit) const {
    if (!IstEdit(edit)) return -1;
    for (const TTabDef& d : kFavoriten)
        if (d.art != 4 && SameText(edit->Name(), d.control)) return d.nr;
    return -1;
}

// The test for a negative number must come before the cast: -1 as a Byte would be 255 and be
// searched for in the list.
bool TLEControlLayout::LayoutTabs_InFavoriten(TWinControl* feld) {
    const Integer nr = LayoutTabs_IndexVonEdit(static_cast<const TControl*>(feld));
    TdbProject* p = Haupt();
    if (nr < 0 || !p) return false;
    const TSpaltenIndexe liste = p->QSOFelderFavoriten();
    return std::find(liste.begin(), liste.end(), static_cast<Byte>(nr)) != liste.end();
}

// Climbs from a control to the panel two levels below the scroll box. A row, the scroll box itself
// or a control elsewhere gives null.
TPanel* TLEControlLayout::LayoutTabs_GetDragPanel(TControl* c) const {
    TControl* sb = K(u"ScrollBoxQSOFavoriten");
    if (!sb) return nullptr;
    // A drag panel is a child of a row, which is a child of the scroll box.
    for (TControl* k = c; k; k = k->Parent())
        if (k->Parent() && k->Parent()->Parent() == sb) return dynamic_cast<TPanel*>(k);
    return nullptr;
}

// This and the next two methods hand over to the window's drag handlers of the call field, with
// the position given as 0, 0. The drag logic thus stays in one place.
void TLEControlLayout::LayoutTabs_EndDrag() { LEOwner_->ecallEndDrag(nullptr, nullptr, 0, 0); }

void TLEControlLayout::LayoutTabs_DragOver(TObject* Sender, TObject* Source, bool& Accept) {
    LEOwner_->ecallDragOver(Sender, Source, 0, 0, dsDragMove, Accept);
}

void TLEControlLayout::LayoutTabs_DragDrop(TObject* Sender, TObject* Source) { LEOwner_->ecallDragDrop(Sender, Source, 0, 0); }

// Makes room for a left part at least `w` wide by narrowing the right panel, then fixes that width
// as the minimum. LayoutTabs_Aufbau calls it with the width that two and a half columns need.
void TLEControlLayout::SetConstraintswidth(Integer w) {
    Trace(u"TLEControlLayout.SetConstraintswidth in (" + IntToStr(w) + u")");
    TControl* links = K(u"panelobenlinks");
    TControl* innen = K(u"panelobeninner");
    TControl* oben = K(u"panelObenOuter");
    if (links) {
        const Integer verfuegbar = LEOwner_->ClientWidth();
        // There is work to do if the minimum is still below `w`, or if the window has become
        // narrower than the outer top panel.
        if (links->Constraints().MinWidth < w || (oben && verfuegbar < oben->Width())) {
            TControl* rechts = K(u"panelobenrechts");
            if (rechts && rechts->Visible()) {
                // What is left for the right panel after the left part, the splitter and the
                // option bar. With 1200 available, `w` 800, a splitter of 5 and a bar of 35 it is
                // 360: a panel of 400 shrinks to that, one of 300 keeps its width.
                Integer neu = verfuegbar - w;
                if (TControl* s = K(u"splitterrechts1"); s && s->Visible()) neu -= s->Width();
                if (TControl* o = K(u"panelOptionenleisteEditorRechts"); o && o->Visible()) neu -= o->Width();
                if (neu < rechts->Width()) rechts->SetWidth(std::max<Integer>(neu, 0));
            }
        }
        // The minimum is raised only once the inner panel really has the width; otherwise the
        // constraint would demand room that is not there.
        if (innen && innen->Width() >= w) links->Constraints().MinWidth = w;
    }
    Trace(u"TLEControlLayout.SetConstraintswidth out");
}

// ------------------------------------------------------------------------------------------------
// building the active page

void TLEControlLayout::LayoutTabs_Aufbau(bool mitLayoutZusatz) {
    TdbProject* p = Haupt();
    // Moving and sizing controls during the build can lead back into this method, so the flag
    // turns away a nested call. It is set only after the early returns, which therefore cannot
    // leave it standing.
    if (!p || LEFelderLayout_ != eLEFelderLayoutTabs || inLayoutTabs_Aufbau) return;
    auto* pages = dynamic_cast<TPageControl*>(K(u"pagesQSO"));
    if (!pages) return;
    // The window re-arms its resize timer of the QSO pages after the build.
    if (auto* t = dynamic_cast<TTimer*>(LEOwner_->FindComponent(u"TimerPanelQSOResize"))) t->SetEnabled(false);
    Trace(String(u"TLEControlLayout.LayoutTabs_Aufbau in (MitLayoutZusatz:") + (mitLayoutZusatz ? u"ja" : u"nein") + u")", 1);
    inLayoutTabs_Aufbau = true;
    lasttabqso = pages->ActivePage();
    TWinControl* oben = W(u"panelObenOuter");
    // Holds back repainting of the top area during the build. The result is kept, because the
    // unlock at the end may follow only a lock that succeeded.
    const bool gesperrt = oScreenSS && oben && oScreenSS->Lockwindow(oben, u"TLogEingabeam(LEOwner_).paneloben");
    TScrollBox* sb = nullptr;
    Integer seite = 0;
    TWinControl* qso = W(u"panelQSO");
    TControl* unten = K(u"panelQSOunten");
    TControl* mitteDaten = K(u"panelMitteDaten");
    const bool texthint = p->QSOFelderFavoritenTexthint();
    const Integer g0 = S(10, eFontFaktorWidth);
    double zeilenfaktor = 1.1, fontfaktor = 1.0;

    // The sizes of one run (f the font factor).
    Integer Lw = 0, Ew = 0, Ch = 0, Eh = 0, g = 0, Rw = 0;
    // Usable height of the page. On the favourites page the data panel below takes its share, but
    // only while it is visible and really holds panelMitteDaten.
    auto seitenHoehe = [&]() {
        Integer s = (qso ? qso->Height() : 0) - S(10, eFontFaktorHeight);
        if (seite == 0 && unten && mitteDaten && mitteDaten->Parent() == unten && unten->Visible()) s -= unten->Height();
        return s;
    };
    // Width of one row: the QSO panel less the settings panel and a scaled reserve of 30.
    auto zeilenBreite = [&]() {
        TControl* e = K(u"panelQSOEinstellungen");
        return (qso ? qso->Width() : 0) - (e ? e->Width() : 0) - S(30, eFontFaktorWidth);
    };
    // The window's hidden holder of what the pages do not show.
    TWinControl* halter = W(u"tabcontainerQSO");
    // Parks an entry's controls in the hidden holder. This has to happen before the drag panels
    // are deleted, since a VCL window control destroys its children along with itself. Without a
    // holder the controls stay where they are.
    auto zurueck = [&](const FeldTabEintrag& E) {
        if (!halter) return;
        ElternTeil(E.control, halter);
        for (TControl* c : {E.label, E.labelhinten, E.extra1, E.extra2})
            if (c && c->Parent() != halter) c->SetParent(halter);
    };
    TControl* ecall = K(u"ecall");
    TControl* eDate = K(u"eDate");

    // Works out the sizes, empties the page and, unless only the calculation is wanted, builds its
    // rows again. It reads `seite`, `sb`, `zeilenfaktor` and `fontfaktor` by reference, so these
    // must be set before the call.
    auto doResize = [&](bool Nurberechnung) {
        char puf[160];
        std::snprintf(puf, sizeof puf, " Zeileheightfaktor:%.2f schriftgrossfaktor:%.2f AktzeileWidth:%d", zeilenfaktor,
                      fontfaktor, static_cast<int>(sb ? sb->ClientWidth() : 0));
        Trace(String(u"TLEControlLayout.LayoutTabs_Aufbau DoResize in Nurberechnung:") + (Nurberechnung ? u"ja" : u"nein") +
              Utf8ToString(puf));
        const double f = fontfaktor;
        // Widths are rounded and the two heights cut off: with a factor of 1.25 a caption of 60
        // becomes 75 and an edit height of 21 becomes 26.
        Lw = RundeGerade(f * fav_labelwidth);
        Ew = RundeGerade(f * fav_editwidth);
        Ch = static_cast<Integer>(f * fav_Callheight);
        Eh = static_cast<Integer>(f * fav_EditHeight);
        g = RundeGerade(f * g0);
        Rw = zeilenBreite();
        const Integer S_ = seitenHoehe();
        TLETabSeite& akt = arrFelderTabs[seite];
        // The last plan is parked as well as the current one, because a field just taken off the
        // favourites appears only in the last one and still sits in an old panel. Rows, drag
        // panels and marker shapes are owned by the scroll box and are deleted after this loop.
        for (Integer i = 0; i < kLETabEintraege; ++i) {
            zurueck(akt[i]);
            zurueck(arrlastFelderTabs[seite][i]);
        }
        while (sb && sb->ComponentCount() > 0) delete sb->Components(sb->ComponentCount() - 1);
        if (Nurberechnung || !sb) {
            Trace(u"TLEControlLayout.LayoutTabs_Aufbau DoResize out");
            return;
        }
        const bool fav = seite == 0;
        TPanel* zeile = nullptr;
        Integer x = 0;
        // Starts an empty row and sets the used width `x` back to 0. The drag panels are children
        // of the row, but the scroll box owns them, which lets the clean-up find them all.
        auto neueZeile = [&] {
            zeile = new TPanel(sb);
            zeile->SetParent(sb);
            zeile->SetHeight(static_cast<Integer>(zeilenfaktor * fav_EditHeight * f));
            zeile->SetAlign(alTop);
            // Controls aligned to the top are stacked by their Top value, so a very large one puts
            // the new row below the earlier ones.
            zeile->SetTop(10000);
            zeile->SetBevelOuter(bvNone);
            zeile->SetBevelInner(bvNone);
            zeile->SetBorderStyle(bsNone);
            zeile->SetParentColor(true);
            zeile->Margins().SetBounds(g, 0, 0, 0);
            zeile->SetAlignWithMargins(true);
            x = 0;
        };
        // Drag and drop only on the favourites page; elsewhere a control carries none.
        auto ziehen = [&](TControl* c, bool automatisch) {
            if (!c) return;
            if (!fav) {
                // The same edit can stand on the favourites page and on a fixed page. Handlers
                // from an earlier favourites build have to come off, or the field could still be
                // dragged here.
                if (c->OnDragOver || c->OnDragDrop) {
                    c->OnDragOver = nullptr;
                    c->OnDragDrop = nullptr;
                    c->OnEndDrag = nullptr;
                    c->SetDragMode(dmManual);
                }
                return;
            }
            // The window's handlers of the favourites page.
            TLogEingabeAM* w = LEOwner_;
            // The handlers outlive this method, so they capture the window pointer by value and
            // none of the locals.
            c->OnDragOver = [w](TObject* s, TObject* q, Integer x, Integer y, TDragState d, bool& a) {
                w->ecallDragOver(s, q, x, y, d, a);
            };
            c->OnDragDrop = [w](TObject* s, TObject* q, Integer x, Integer y) { w->ecallDragDrop(s, q, x, y); };
            c->OnEndDrag = [w](TObject* s, TObject* t, Integer x, Integer y) { w->ecallEndDrag(s, t, x, y); };
            // In automatic mode a mouse press starts the drag. Edits are passed with false, so
            // that a click still sets the caret.
            if (automatisch) c->SetDragMode(dmAutomatic);
        };
        // The widths keep the columns in line. With Ew 150, Lw 60 and g 10 a normal field takes 60
        // + 150 + 10 = 220; class 2 gets 370 and takes 60 + 370 + 10 = 440, exactly two columns.
        // Class 1 is 50, so edit, second caption and second edit fill 150. With text hints it is
        // 70, and two of them with a gap again make 150.
        auto breiteVon = [&](const FeldTabEintrag& E) {
            switch (E.art) {
                case 1: return texthint ? RundeGerade((Ew - g) / 2.0) : RundeGerade(Ew / 3.0);
                case 2: return texthint ? 2 * Ew + g : 2 * Ew + Lw + g;
                case 3:
                case 4:
                case 5: return Rw;
                default: return Ew;
            }
        };
        // Moves an entry's controls into its drag panel; `zweiter`: the second of a pair.
        auto inDragPanel = [&](const FeldTabEintrag& E, Integer index, TPanel* dp, Integer ew, bool zweiter, bool randLinks,
                               Integer lw) {
            // Captions come along only while text hints are off; with hints they stay in the
            // holder and their text appears inside the field.
            if (TControl* l = E.label; l && l->Visible() && !texthint) {
                l->SetParent(dp);
                l->SetAlign(alLeft);
                l->SetWidth(lw);
                l->Margins().SetBounds(0, 0, 0, 0);
                l->SetAlignWithMargins(true);
                if (auto* lb = dynamic_cast<TLabel*>(l)) {
                    lb->SetAutoSize(false);
                    lb->SetLayout(tlCenter);
                    lb->SetAlignment(taRightJustify);
                    if (zweiter) {
                        // Margins count towards the space: lw - 2g with g on both sides, or lw - g
                        // with g on the right, each add up to lw, the amount platzieren has
                        // reserved.
                        lb->SetWidth(lw - 2 * g);
                        lb->Margins().SetBounds(g, 0, g, 0);
                    } else {
                        lb->SetWidth(lw - g);
                        lb->Margins().SetRight(g);
                    }
                    ziehen(lb, true);
                }
                // These Left values are ranks, not positions: controls aligned left are lined up
                // by them. Caption 10000 comes before edit 11000, then the second pair member with
                // 20000 and 21000, then indicators and the rear caption.
                l->SetLeft(zweiter ? 20000 : 10000);
            }
            TControl* c = E.control;
            if (!c) return;
            auto* q = dynamic_cast<TqkEdit*>(c);
            // Switches off a hint left from an earlier build; it is set again further down if text
            // hints are wanted.
            if (q) q->showLabelHint(false, String(), nullptr);
            if (auto* lc = dynamic_cast<TLabel*>(c)) lc->SetAutoSize(false);
            ElternTeil(c, dp);
            // The slot number on the page becomes the tab order, so the keyboard follows the order
            // of the entries.
            if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->TabStop()) wc->SetTabOrder(index);
            c->Margins().SetBounds(0, 0, 0, 0);
            c->SetAlignWithMargins(true);
            if (E.art == 3 || E.art == 4) {
                c->SetAlign(alClient);
                dp->SetAlign(alClient);
            } else if (E.art == 5) {
                dp->SetAlign(alClient);
                c->SetAlign(alNone);
                // Class 5 keeps its own width and is centred: 400 in a row of 600 starts at 100. A
                // control wider than the row starts at 0.
                c->SetLeft(c->Width() < Rw ? (Rw - c->Width()) / 2 : 0);
                c->SetTop(0);
            } else {
                c->SetAlign(alLeft);
                c->SetWidth(ew);
                // With text hints no caption separates the two edits of a pair, so the second one
                // brings the gap itself.
                if (randLinks) c->Margins().SetLeft(g);
                c->SetLeft(zweiter ? 21000 : 11000);
            }
            if (E.art == 4) zeile->SetHeight(S_ / 2);
            if (E.art == 5) zeile->SetHeight(c->Height());
            if (auto* e = dynamic_cast<TEdit*>(c)) {
                // The call and the name use the greater call height; the other edits use the
                // height measured at the date field.
                const bool gross = c == ecall || SameText(c->Name(), u"ename");
                const Integer soll = gross ? Ch : Eh;
                // The row grows if the edit would not fit. What remains is split into equal
                // margins, and as the control is stretched to the row, these margins give it its
                // height: a row of 30 and an edit of 26 leave 2 above and below.
                if (zeile->Height() < soll) zeile->SetHeight(soll);
                const Integer rand = RundeGerade((zeile->Height() - soll) / 2.0);
                c->Margins().SetTop(rand);
                c->Margins().SetBottom(rand);
                // The call field's handlers serve every field that has none of its own.
                if (auto* ce = dynamic_cast<TEdit*>(ecall); ce && ce != e) {
                    if (!e->OnKeyDown) e->OnKeyDown = ce->OnKeyDown;
                    if (!e->OnEnter) e->OnEnter = ce->OnEnter;
                    if (!e->OnExit) e->OnExit = ce->OnExit;
                    if (!e->OnChange) e->OnChange = ce->OnChange;
                    e->SetColor(ce->Color());
                    e->SetBorderStyle(ce->BorderStyle());
                }
                // The call and name fields keep their own font; the rest take over that of the
                // date field.
                if (!gross && eDate && c != eDate) {
                    e->Font().SetSize(eDate->Font().Size());
                    e->Font().SetColor(eDate->Font().Color());
                    e->Font().SetStyle(eDate->Font().Style());
                    e->Font().SetName(eDate->Font().Name());
                }
                if (q) q->Anpassung();
                if (texthint)
                    if (auto* lb = dynamic_cast<TLabel*>(E.label)) {
                        // The caption moves into the field. A TqkEdit draws it as a label hint and
                        // gets the raw text, a plain edit gets it as text hint without the
                        // accelerator marks.
                        if (q)
                            q->showLabelHint(true, lb->Caption(), LEOwner_);
                        else
                            e->SetTextHint(OhneUnd(lb->Caption()));
                    }
                ziehen(e, false);
            } else if (dynamic_cast<TPanel*>(c) || dynamic_cast<TStackPanel*>(c)) {
                c->SetParentColor(true);
            }
            for (auto [x2, links] : {std::pair{E.extra1, 30000}, std::pair{E.extra2, 40000}}) {
                if (!Sichtbar(x2)) continue;
                // The indicator's width comes out of the field, so the drag panel keeps its size:
                // a field of 150 with an image of 20 shrinks to 130.
                if (c->Align() == alLeft) c->SetWidth(std::max<Integer>(c->Width() - x2->Width(), 0));
                x2->SetParent(dp);
                x2->SetAlign(alLeft);
                x2->SetLeft(links);
                x2->Margins().SetBounds(0, c->Margins().Top(), 0, c->Margins().Bottom());
                x2->SetAlignWithMargins(true);
                if (dynamic_cast<TImage*>(x2)) ziehen(x2, true);
            }
            if (TControl* l = E.labelhinten; Sichtbar(l)) {
                if (auto* lb = dynamic_cast<TLabel*>(l)) {
                    lb->SetAutoSize(false);
                    lb->SetLayout(tlCenter);
                }
                l->SetParent(dp);
                l->SetAlign(alLeft);
                l->SetWidth(Lw);
                l->SetLeft(50000);
                l->Margins().SetBounds(0, 0, 0, 0);
                if (dynamic_cast<TLabel*>(l)) ziehen(l, false);
            }
        };
        // Puts entry e (or a pair) into the current row; false when the row is full.
        auto platzieren = [&](Integer& e) -> bool {
            // There is no row before the first entry; returning false makes the loop below create
            // one.
            if (!zeile) return false;
            const FeldTabEintrag& E = akt[e];
            const Integer ew = breiteVon(E);
            // Adds up the width the entry uses in the row, including the gap g. Classes 3 and up
            // need more than Rw with the gap and so end up alone in a row.
            Integer need = 0;
            if (Sichtbar(E.label) && !texthint) need += Lw;
            if (E.control) need += E.art >= 3 ? Rw : ew;
            if (Sichtbar(E.labelhinten)) need += Lw;
            need = g + need;
            // The part of `need` that becomes the right margin of the drag panel; the panel itself
            // is `need - c` wide.
            Integer c = g;
            bool paar = false;
            Integer lw2 = ew;
            // A small field tries to take the next one along. Without hints, Lw 60, ew 50 and g 10
            // start with `need` 120. A second caption of 45 has only 30 to itself, so `mehr` is 45
            // + 2 - 30 = 17, lw2 is 67 and `need` grows to 237. The panel is then 227 wide, which
            // is 60 + 50 + 67 + 50.
            if (E.art == 1 && e < kLETabEintraege - 1) {
                const FeldTabEintrag& N = akt[e + 1];
                const bool naechsterDa = Sichtbar(N.control);
                // The caption of the second of a pair gets at least the width of its text.
                const Integer mehr = (!texthint && Sichtbar(N.label))
                                         ? std::max<Integer>(CaptionBreite(N.label, false) + 2 - (ew - 2 * g), 0)
                                         : 0;
                if (naechsterDa && N.art == 1 && Rw >= x + need + 2 * ew + mehr) {
                    need += texthint ? ew + g : 2 * ew + mehr;
                    lw2 = ew + mehr;
                    paar = true;
                } else if (!texthint && N.art != 1 && Rw >= x + need + 2 * ew) {
                    // Alone before a field of another class, the small field keeps two more thirds
                    // free as margin. 120 + 100 gives 220, the width of a normal field, so the
                    // next one starts on the usual column.
                    need += 2 * ew;
                    c = 2 * ew + g;
                } else if (texthint && N.art != 1) {
                    // The same with hints: 10 + 70 plus 10 + 70 is 160, as much as a normal field
                    // with its gap.
                    need += g + ew;
                    c = ew + 2 * g;
                }
            }
            // Full, unless the row is still empty: an entry wider than the row is then placed all
            // the same. The second try in the loop below relies on this, as it would otherwise add
            // rows for ever.
            if (Rw < x + need && x >= 1) return false;
            auto* dp = new TPanel(sb);
            dp->SetParent(zeile);
            dp->SetBevelOuter(bvNone);
            dp->SetBevelInner(bvNone);
            dp->SetParentColor(true);
            dp->SetAlign(alLeft);
            // A high rank puts the panel to the right of those already in the row.
            dp->SetLeft(1000);
            dp->SetWidth(std::max<Integer>(need - c, 0));
            dp->Margins().SetBounds(0, 0, c, 0);
            dp->SetAlignWithMargins(true);
            ziehen(dp, true);
            // A thin lime bar at the left edge of each drag panel, hidden at first. On the
            // favourites page it carries the same drag handlers as the panel.
            auto* marke = new TShape(sb);
            marke->SetParent(dp);
            marke->SetWidth(S(5, eFontFaktorWidth));
            marke->Pen().SetColor(clLime);
            marke->Brush().SetColor(clLime);
            marke->SetAlign(alLeft);
            marke->SetVisible(false);
            ziehen(marke, true);
            inDragPanel(E, e, dp, ew, false, false, Lw);
            if (paar) inDragPanel(akt[e + 1], e + 1, dp, ew, true, texthint, lw2);
            // A pair has used up two slots, so the loop must skip the second one.
            e += paar ? 2 : 1;
            x += need;
            return true;
        };
        for (Integer e = 0; e < kLETabEintraege - 1;) {
            const FeldTabEintrag& E = akt[e];
            if (!Sichtbar(E.control)) {
                ++e;
                continue;
            }
            // The first call leaves `e` alone when the row is full, so the same entry goes into
            // the new row.
            if (!platzieren(e)) {
                neueZeile();
                platzieren(e);
            }
        }
        // Kept so that the next run can also recover controls that have left the plan by then.
        arrlastFelderTabs[seite] = akt;
        Trace(u"TLEControlLayout.LayoutTabs_Aufbau DoResize out");
    };

    try {
        bool mitteWarAussen = false;
        if (unten) {
            unten->SetVisible(true);
            if (mitteDaten) {
                // Remembers that the data panel came from another place. The favourites page then
                // gets an extra run once the panel has been arranged, because its height affects
                // that of the page.
                mitteWarAussen = mitteDaten->Parent() != unten;
                if (auto* u = dynamic_cast<TWinControl*>(unten)) mitteDaten->SetParent(u);
            }
        }
        // No active page gives -1 and counts as the first; an index beyond the five known pages
        // also falls back to it.
        seite = std::max<Integer>(pages->ActivePageIndex(), 0);
        if (seite > 4) seite = 0;
        sb = dynamic_cast<TScrollBox*>(K(kSeiten[seite].scrollbox));
        if (sb) {
            // Scrolling is off and the box hidden until the rows stand; both are restored after
            // the try block.
            sb->SetAutoScroll(false);
            sb->SetVisible(false);
            if (!(LayoutObjekt().UseThemes())) sb->SetColor(clWhite);
        }
        // The basic sizes are measured with field scaling switched off, since doResize multiplies
        // them by `fontfaktor` itself. The project's setting is put back right after the fonts are
        // set.
        const bool scaleFelder = p->LEScaleFelder();
        p->setLEScaleFelder(false);
        TControl* lcr = K(u"lecallrem");
        for (TControl* c : {lcr, ecall, eDate})
            if (c) {
                // Free of a row's alignment and with automatic size, the three controls take the
                // size of their font, which makes them usable as a measure.
                c->SetAlign(alNone);
                c->SetAutoSize(true);
            }
        Schriftenausvorgabe(false, true);
        p->setLEScaleFelder(scaleFelder);
        fav_Callheight = ecall ? ecall->Height() : 0;
        fav_EditHeight = eDate ? eDate->Height() : 0;
        // The caption of the call remark serves as the yardstick: 40 wide gives a caption column
        // of 60.
        fav_labelwidth = lcr ? RundeGerade(lcr->Width() * 1.5) : S(60, eFontFaktorWidth);
        // The yardstick takes the date field's font before the edit width is read from it, so that
        // this width suits the text typed in. A width of 60 then gives 150.
        if (lcr && eDate) {
            lcr->Font().SetName(eDate->Font().Name());
            lcr->Font().SetStyle(eDate->Font().Style());
            lcr->Font().SetSize(eDate->Font().Size());
        }
        fav_editwidth = lcr ? RundeGerade(lcr->Width() * 2.5) : S(100, eFontFaktorWidth);
        // The edit width is based on an input font of size 10; size 12 turns 150 into 180.
        if (const TLogVorgabe* v = p->getLogVorgabeP(); v && v->fontEingsize > 0)
            fav_editwidth = RundeGerade(fav_editwidth * v->fontEingsize / 10.0);
        Schriftenausvorgabe(false, false);
        LayoutKorrekturCaptionsKV7(false);
        // Must run before the first doResize, which reads the plan from arrFelderTabs.
        LayoutTabs();
        if (unten) {
            unten->SetVisible(false);
            if (seite == 0 && mitteDaten && mitteDaten->Parent() == unten) unten->SetVisible(true);
        }
        // Row height as a multiple of the edit height. The scale of the project is a percentage:
        // 125 gives 1.25, while 0 or less counts as 1.0.
        zeilenfaktor = (oSetups && oSetups->getLayout()->LE_EditAbstandGross) ? 1.35 : 1.1;
        fontfaktor = p->LEScaleI() > 0 ? p->LEScaleI() / 100.0 : 1.0;
        // Only empties the page and sets the sizes. The rows follow once SetConstraintswidth has
        // settled the width they are fitted to.
        doResize(true);
        Trace(u"TLEControlLayout.LayoutTabs_Aufbau 1 scrollbox.height:" + IntToStr(seitenHoehe()));
        // Minimum for the left part, from the unscaled sizes: with 150 and 60 it is 525 with
        // captions, and also 525 with hints.
        Integer m = texthint ? RundeGerade(fav_editwidth * 3.5) : RundeGerade((fav_editwidth + fav_labelwidth) * 2.5);
        if (TControl* e = K(u"panelQSOEinstellungen")) m += e->Width();
        SetConstraintswidth(m);
        if (seite == 0 && mitteDaten) {
            Trace(u"TLEControlLayout.LayoutTabs_Aufbau 2 Daten unten");
            mitteDaten->SetAlign(alClient);
            if (TControl* c = K(u"panelmitteKleineFenster")) c->SetAlign(alRight);
            if (TControl* c = K(u"panelMitteSchalter")) {
                c->SetAlign(alRight);
                c->SetLeft(0);
            }
            if (TControl* c = K(u"panelmittedatendaten")) c->SetAlign(alClient);
            if (mitteWarAussen) doResize(false);
        }
        Trace(u"TLEControlLayout.LayoutTabs_Aufbau 3 scrollbox.height:" + IntToStr(seitenHoehe()));
        // The final run, with the panels around the page in place.
        doResize(false);
        const String stil = ecall ? ecall->StyleName() : String();
        for (const char16_t* n : kWertEditsTabs)
            if (TControl* c = K(n)) c->SetStyleName(stil);
        // doResize has given this edit the border of the call field, so it is taken off again.
        if (auto* e = dynamic_cast<TEdit*>(K(u"eQSLinfo_wert"))) e->SetBorderStyle(bsNone);
        // With a data area of their own below the pages, the value edits leave their places.
        if (mitteDaten)
            if (TWinControl* tmp = W(u"panel_tabs_temp")) {
                for (const char16_t* n : kWertEditsTabs) ElternTeil(K(n), tmp);
                ElternTeil(K(u"lQSLInfo_Caption"), tmp);
            }
        // The data area is first laid out from its fixed measures; then setzeumaufgrossprim gets
        // the same font factor as the rows.
        if (mitLayoutZusatz) {
            DatenUntenAufbau();
            if (auto* md = dynamic_cast<TWinControl*>(mitteDaten)) setzeumaufgrossprim(md, false, fontfaktor, String(), true);
        }
    } catch (const Exception&) {
        // The page stays as far as it was built; the closing steps below show it again.
        ProtokolliereAusnahme(u"TLEControlLayout.LayoutTabs_Aufbau");
    }
    // Stands outside the try block so that the page becomes visible after a failed build too.
    if (sb) {
        Trace(u"TLEControlLayout.LayoutTabs_Aufbau preout 1");
        sb->SetAutoScroll(true);
        sb->SetVisible(true);
        Trace(u"TLEControlLayout.LayoutTabs_Aufbau preout 2");
        for (const FeldTabEintrag& E : arrFelderTabs[seite])
            if (auto* q = dynamic_cast<TqkEdit*>(E.control)) q->AktualisiereLabelHint();
    }
    // Cleared only now, because showing the box and switching on scrolling can still cause resizes
    // that must not start a second build.
    inLayoutTabs_Aufbau = false;
    if (qso) qso->BringToFront();
    if (gesperrt) oScreenSS->Unlockwindow(oben, u"TLogEingabeam(LEOwner_).paneloben");
    Trace(u"TLEControlLayout.LayoutTabs_Aufbau out", 2);
}

// Lays out the data area below the pages from fixed coordinates, which Wx and Hx scale to the
// current width and height factors. Controls that the window lacks are skipped one by one.
void TLEControlLayout::DatenUntenAufbau() {
    TControl* md = K(u"panelMitteDaten");
    if (!md) return;
    auto Wx = [&](Integer n) { return S(n, eFontFaktorWidth); };
    auto Hx = [&](Integer n) { return S(n, eFontFaktorHeight); };
    double P = (oSetups ? oSetups->getLayout()->PageSkal : 100) / 100.0;
    // A page scale of 0 counts as 100 %.
    if (P <= 0) P = 1.0;
    TControl* pe = K(u"panelEditor");
    // Stretches a distance with the editor's width. At factor 1 an editor of 983 leaves 2 at 2 and
    // one of 1446 makes it 4; below 520 the result turns negative.
    auto xd = [&](Integer n) { return RundeGerade(n * ((pe ? pe->Width() : 0) - Wx(520)) / static_cast<double>(Wx(463))); };
    if (TControl* c = K(u"shapemittedatenzusatz")) c->SetVisible(false);
    const std::pair<const char16_t*, const char16_t*> captions[] = {
        {u"pRegion", u"Region:"}, {u"pKont", u"Kont:"}, {u"pLocal", u"lokal:"}, {u"lBeam_Caption", u"Beam:"}, {u"lentf_Caption", u"QRB:"}};
    for (const auto& [n, t] : captions)
        if (TControl* c = K(n)) c->SetCaption(t);
    md->SetBounds(xd(2), 0, Wx(784), Hx(112));
    // The Left values are ranks for the right alignment: the small window comes to stand right of
    // the switches.
    for (auto [n, l] : {std::pair{u"panelMitteSchalter", 5000}, std::pair{u"panelmitteKleineFenster", 10000}})
        if (TControl* c = K(n)) {
            c->SetAlignWithMargins(false);
            c->SetAlign(alRight);
            c->SetLeft(l);
        }
    TControl* mdd = K(u"panelmittedatendaten");
    if (mdd) {
        // The alignment has to go first, as it would override the width set next.
        mdd->SetAlign(alNone);
        mdd->SetWidth(Wx(415));
    }
    if (TControl* c = K(u"lLocal_Wert")) c->SetAlign(alNone);
    struct TZeile {
        const char16_t* n;
        // Left edge, top edge and width; the height is 19 for all rows.
        Integer a, b, c;
    };
    const TZeile zeilen[] = {{u"pRegion", 8, 4, 274}, {u"pLocal", 286, 4, 119}, {u"pPrefix", 8, 25, 201}, {u"pKont", 212, 25, 69},
                             {u"pWAZ", 286, 25, 119}, {u"pDXCC", 8, 46, 201},    {u"pITU", 212, 46, 69},   {u"pBeamUG", 286, 46, 119},
                             {u"pIOTA", 8, 67, 274},  {u"pQRBUG", 286, 67, 119}, {u"pDOK", 8, 88, 396}};
    // Only top and height are divided by the page scale. With 125 % and a height factor of 1, a
    // top of 25 becomes 20.
    for (const TZeile& z : zeilen)
        if (TControl* c = K(z.n)) c->SetBounds(Wx(z.a), RundeGerade(Hx(z.b) / P), Wx(z.c), RundeGerade(Hx(19) / P));
    // Places one control. The new parent comes first because bounds refer to it, and `ohneAuto`
    // switches off alignment and automatic size, which could otherwise change the bounds again.
    auto box = [&](const char16_t* n, Integer a, Integer b, Integer c, Integer d, const char16_t* in = nullptr, bool ohneAuto = false) {
        TControl* k = K(n);
        if (!k) return;
        if (in)
            if (TWinControl* p = W(in)) k->SetParent(p);
        if (ohneAuto) {
            k->SetAlign(alNone);
            k->SetAutoSize(false);
        }
        k->SetBounds(Wx(a), Hx(b), Wx(c), Hx(d));
    };
    box(u"lRegion_wert", 64, 1, 204, 19, nullptr, true);
    box(u"lLocal_Wert", 64, 1, 204, 19);
    box(u"lPrefix_Wert", 64, 0, 137, 19, nullptr, true);
    for (auto [n, in] : {std::pair{u"lKont_Wert_tabs", u"pKont"}, std::pair{u"lWAZ_Wert_tabs", u"pWAZ"}, std::pair{u"lITU_Wert_tabs", u"pITU"}})
        if (TControl* k = K(n))
            if (TWinControl* p = W(in)) k->SetParent(p);
    box(u"lDXCC_Wert_tabs", 64, 1, 137, 19, u"pDXCC", true);
    if (auto* l = dynamic_cast<TLabel*>(K(u"lDXCC_Wert_tabs"))) {
        l->SetLayout(tlCenter);
        // Cuts the width of 137 just set by `box`, so the value ends at 132.
        l->SetWidth(Wx(68));
    }
    box(u"imgdxccneu", 126, 1, 23, 15);
    box(u"lIOTAName_Wert", 64, 1, 210, 19);
    box(u"lDOKName_Wert", 64, 1, 332, 19);
    box(u"imgdokneu", 222, 1, 23, 15);
    TControl* kf = K(u"panelmitteKleineFenster");
    for (TControl* c : {K(u"panelQSOunten"), mdd, kf})
        if (c) c->SetHeight(Hx(112));
    // The width follows the height that was just set: 112 gives about 223, plus 40.
    if (kf) kf->SetWidth(RundeGerade(kf->Height() * 1.99415) + Wx(40));
    if (TControl* c = K(u"cardpanelKleineFensterUG"); c && kf) {
        c->SetAlign(alRight);
        c->SetWidth(kf->Width() - Wx(35));
    }
    TControl* ms = K(u"panelMitteSchalter");
    if (kf) {
        // Puts the small window 20 above the lower edge of the QSO panel. The switches then take
        // over its top, so the order matters.
        if (TControl* q = K(u"panelQSO")) kf->SetTop(q->Height() - kf->Height() - Hx(20));
        if (ms) {
            ms->SetTop(kf->Top());
            ms->SetLeft(0);
        }
    }
    // The button widths must be set before the switch panel, which takes its width from btncat_:
    // 45 + 6 = 51.
    for (const char16_t* n : {u"btncat_", u"btnqslfoto", u"btncw_", u"btncontrolcenter_", u"btntransverter_"})
        if (TControl* c = K(n)) c->SetWidth(Wx(45));
    if (ms) {
        if (TControl* c = K(u"btncat_")) ms->SetWidth(c->Width() + Wx(6));
        // Uses the new width of the switch panel, so that the small window follows directly to its
        // right.
        if (kf) kf->SetLeft(ms->Left() + ms->Width());
    }
    if (TControl* u = K(u"panelQSOunten"); u && kf) u->SetColor(kf->Color());
    for (const char16_t* n : {u"panelmitteKleineFenster", u"panelmittedatendaten", u"pFensterKleinFlagge"})
        if (auto* pn = dynamic_cast<TPanel*>(K(n))) pn->SetBevelOuter(bvNone);
}
