/*
 * Builds and runs the statistics window: a label menu of kinds on the left, a set of pages on the
 * right, and one band and mode selection that the overview and single-kind pages share. A menu
 * click sets StatWas through InitReport, which chooses the visible tabs, activates a page and lets
 * PagesChange prepare its content. Counting reads the selection in GetSuchModeBand and fills the
 * worked and confirmed labels through Zaehle. FormCreate has to run first, since the other methods
 * use the controls it builds; Starttimer then replaces the design's band and mode entries with
 * those of the logbook. The ticked rows are read from the logbook on creation and written back by
 * DoFormCloseOderHide, with aktiv guarding against a second write.
 */
#include "statistics/statistik_fenster.h"

#include "awards/manage/dxcc_award_tab.h"
#include "awards/tables/statalle_dienst.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/page_messages.h"
#include "statistics/cfd_datei.h"
#include "statistics/db_statistik.h"
#include "statistics/statistiken.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/stat_matrix_form.h"
#include "statistics/stat_eigen_tab.h"
#include "statistics/stat_top_status.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/menus/fortschritt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"
#include "statistics/stat_standard_form.h"
#include "statistics/stat_rechts.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Ties two of the pattern ids that GetThemaMusterID returns to fixed values. If the enum is
// reordered or extended in front of them, the build stops here instead of the window picking up a
// different pattern at run time.
static_assert(eThemaMusterIDStatDXCC == 31 && eThemaMusterIDStatLoc == 41);

namespace {

// Writes to the facade's monitor and drops the text silently while no facade exists, so it can be
// called early in construction and late in teardown. Callers pass 1 on entering a method and 2 on
// leaving it, 11 and 12 for timers, and leave 0 for a single message.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Makes a panel without frame or caption, which the window uses as a layout area. Callers with
// alLeft or alRight pass a height of 0 and set the width themselves afterwards, because the
// alignment determines the height; with alClient both sizes come from the parent.
TqkPanel* Flach(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer hoehe) {
    auto* p = Neu<TqkPaintPanel>(owner, parent, name);
    p->SetAlign(a);
    p->SetHeight(hoehe);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

TLabel* Beschrift(TComponent* owner, TWinControl* parent, const char16_t* name, const String& caption, Integer l,
                  Integer t, Integer w) {
    auto* x = Neu<TLabel>(owner, parent, name);
    x->SetCaption(caption);
    x->SetBounds(l, t, w, 18);
    return x;
}

TCheckBox* Box(TComponent* owner, TWinControl* parent, const String& name, const String& caption, Integer l,
               Integer t, Integer w) {
    auto* b = Neu<TCheckBox>(owner, parent, name);
    b->SetCaption(caption);
    b->SetBounds(l, t, w, 18);
    return b;
}

TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const char16_t* name, const String& caption, Integer l,
                 Integer t, Integer w) {
    auto* b = Neu<TqkBitBtn>(owner, parent, name);
    b->SetCaption(caption);
    b->SetBounds(l, t, w, 26);
    return b;
}

// The rows of the overview, in the order of its flow panel, with their captions and the logbook's
// flags.
struct TZeilenArt {
    enumStatTyp typ;
    const char16_t* name;
    const char16_t* caption;
    // The flag is reached through member pointers, so one loop over the table can load the 22
    // flags and another can save them. A new row needs its getter and setter here and no further
    // code in those loops.
    bool (TdbProjectBase::*lies)() const;
    void (TdbProjectBase::*setze)(bool);
};
// The order is relied on by index. Uebersicht is filled in this order, LadeUebersichtsHaken and
// DoFormCloseOderHide pair entry i with row i, and FormCreate expects the ten extra fields to
// start at index 12, right after County. A row inserted before Log1 therefore means changing that
// 12 as well. The empty captions are filled from the settings in FormCreate.
const TZeilenArt kZeilen[] = {
    {stDXCC, u"DXCC", u"DXCC (aktuell)", &TdbProjectBase::statalledxcc, &TdbProjectBase::setStatalledxcc},
    {stWAE, u"WAE", u"WAE", &TdbProjectBase::statallewae, &TdbProjectBase::setStatallewae},
    {stDOK, u"DOK", u"DOK", &TdbProjectBase::statalleDOK, &TdbProjectBase::setStatalleDOK},
    {stLDK, u"LDK", u"LDK", &TdbProjectBase::statalleLDK, &TdbProjectBase::setStatalleLDK},
    {stIOTA, u"IOTA", u"IOTA", &TdbProjectBase::statalleiota, &TdbProjectBase::setStatalleiota},
    {stCont, u"Cont", u"Kontinent", &TdbProjectBase::statallecont, &TdbProjectBase::setStatallecont},
    {stCQ, u"CQ", u"CQ-Zonen", &TdbProjectBase::statallecq, &TdbProjectBase::setStatallecq},
    {stITU, u"ITU", u"ITU-Zonen", &TdbProjectBase::statalleITU, &TdbProjectBase::setStatalleITU},
    {stLoc4, u"Loc", u"Locator", &TdbProjectBase::statalleloc, &TdbProjectBase::setStatalleloc},
    {stSpecial, u"Special", u"Special", &TdbProjectBase::statallespecial, &TdbProjectBase::setStatallespecial},
    {stState, u"State", u"US-Staaten", &TdbProjectBase::statallestate, &TdbProjectBase::setStatallestate},
    {stCounty, u"County", u"US-Counties", &TdbProjectBase::statalleCounty, &TdbProjectBase::setStatalleCounty},
    {stLog1, u"Log1", u"", &TdbProjectBase::statalleLog1, &TdbProjectBase::setStatalleLog1},
    {stLog2, u"Log2", u"", &TdbProjectBase::statalleLog2, &TdbProjectBase::setStatalleLog2},
    {stLog3, u"Log3", u"", &TdbProjectBase::statalleLog3, &TdbProjectBase::setStatalleLog3},
    {stLog4, u"Log4", u"", &TdbProjectBase::statalleLog4, &TdbProjectBase::setStatalleLog4},
    {stLog5, u"Log5", u"", &TdbProjectBase::statalleLog5, &TdbProjectBase::setStatalleLog5},
    {stLog6, u"Log6", u"", &TdbProjectBase::statalleLog6, &TdbProjectBase::setStatalleLog6},
    {stLog7, u"Log7", u"", &TdbProjectBase::statalleLog7, &TdbProjectBase::setStatalleLog7},
    {stLog8, u"Log8", u"", &TdbProjectBase::statalleLog8, &TdbProjectBase::setStatalleLog8},
    {stLog9, u"Log9", u"", &TdbProjectBase::statalleLog9, &TdbProjectBase::setStatalleLog9},
    {stLog10, u"Log10", u"", &TdbProjectBase::statalleLog10, &TdbProjectBase::setStatalleLog10},
};

// The kind labels of the left menu (Tags 201 on) with their kinds.
struct TMenueArt {
    const char16_t* name;
    const char16_t* caption;
    enumStatTyp typ;
};
// MenueLabels is built in this order, and MenueLabel and InitReport use the same index for both,
// so entries and labels must stay parallel. The 23 entries receive the tags 201 to 223, which
// leaves 224 for the Top-Status label. The leading blank in a caption is an indent and is cut off
// before translating.
const TMenueArt kMenue[] = {
    {u"MenueLabelStatAll", u" Übersicht", stUebersicht},     {u"MenueLabelStatDXCC", u" DXCC", stDXCC},
    {u"MenueLabelStatDOK", u" DOK", stDOK},                   {u"MenueLabelStatWAE", u" WAE", stWAE},
    {u"MenueLabelStatCQZ", u" CQ-Zonen", stCQ},               {u"MenueLabelStatIOTA", u" IOTA", stIOTA},
    {u"MenueLabelStatUSStaat", u" US-Staaten", stState},      {u"MenueLabelStatCounty", u" US-Counties", stCounty},
    {u"MenueLabelStatKontinente", u" Kontinente", stCont},    {u"MenueLabelStatLocator", u" Locator", stLoc4},
    {u"MenueLabelStatSpecial", u" Special-Eintrag", stSpecial}, {u"MenueLabelStatLDK", u" LDK/Gebiet2", stLDK},
    {u"MenueLabelStatITU", u" ITU", stITU},                   {u"MenueLabelStatLog1", u"", stLog1},
    {u"MenueLabelStatLog2", u"", stLog2},                     {u"MenueLabelStatLog3", u"", stLog3},
    {u"MenueLabelStatLog4", u"", stLog4},                     {u"MenueLabelStatLog5", u"", stLog5},
    {u"MenueLabelStatLog6", u"", stLog6},                     {u"MenueLabelStatLog7", u"", stLog7},
    {u"MenueLabelStatLog8", u"", stLog8},                     {u"MenueLabelStatLog9", u"", stLog9},
    {u"MenueLabelStatLog10", u"", stLog10},
};

// The 25 band boxes in the order GetSuchModeBand reads them, with their band codes.
struct TBandBox {
    const char16_t* name;
    const char16_t* caption;
    Char code;
};
const TBandBox kBaender[] = {
    {u"e0p6c__", u"0,6 cm", 116}, {u"_e1p2c", u"1,2 cm", 115}, {u"e3c", u"3 cm", 113},    {u"e6c", u"6 cm", 112},
    {u"e9c", u"9 cm", 111},       {u"e13c", u"13 cm", 110},    {u"e23c", u"23 cm", 109},  {u"e33c", u"33 cm", 120},
    {u"e70c_", u"70 cm", 108},    {u"e1p25m", u"1,25 m", 121}, {u"e2m", u"2 m", 107},     {u"e4m", u"4 m", 117},
    {u"e6m", u"6 m", 106},        {u"e10m", u"10 m", 105},     {u"e12m", u"12 m", 104},   {u"e15m", u"15 m", 103},
    {u"e17m", u"17 m", 102},      {u"e20m", u"20 m", 101},     {u"e30m", u"30 m", 100},   {u"e40m", u"40 m", 99},
    {u"e60m", u"60 m", 118},      {u"e80m", u"80 m", 98},      {u"e160m", u"160 m", 97},  {u"e630m", u"630 m", 119},
    {u"e2189m", u"2189 m", 114},
};

// The newest layout is decided by a switch function at the moment of the call and is not stored,
// so code that asks again later follows a change of the scheme.
bool Neu7() { return KV7Fkt(eKV7FktNurNeuLayout); }
// The oldest scheme shows the page control's own tabs; the others the tab strip.
bool SchemaKV2() { return QkFarbschema() == eFarbschemaKV2; }

}  // namespace

// Lets other code recognise this window from a plain object pointer. The cast also accepts derived
// classes, and a null pointer gives false.
bool FormIstStatalle(TObject* f) { return dynamic_cast<TStatistiken*>(f) != nullptr; }

// Returns a window whose construction has finished, including FormCreate and InitForm. As in the
// VCL, the owner given here frees the window; a caller that passes no owner has to delete it.
TStatistiken* TStatistiken::InitDirekt(TComponent* aowner, TdbProject* dbProjectFest, enumsetStatTyp was,
                                       bool MitVorschaltBild) {
    Spur(u"TStatistiken.InitDirekt in", 1);
    auto* f = new TStatistiken(aowner, dbProjectFest, was, MitVorschaltBild);
    Spur(u"TStatistiken.InitDirekt out", 2);
    return f;
}

// Logbook, kinds and the splash flag are stored before FormCreate because FormCreate reads them.
// An empty set in was leaves StatWas at its default. The kinds given here serve the splash
// picture; FormCreate then sets StatWas back to 0, and the first InitReport sets the kind that is
// shown.
TStatistiken::TStatistiken(TComponent* aowner, TdbProject* logbuch, enumsetStatTyp was, bool vorschalt)
    : TqkForm(aowner, false), dbProjectFest(logbuch), MitVorschaltBild(vorschalt) {
    if (was) StatWas = was;
    FormCreate();
    InitForm();
}

TStatistiken::~TStatistiken() {
    // The controls outlive this part of the window: they no longer call back into it.
    if (Pages) Pages->WindowProc = FOldTabProc;
    // Handlers with a captured this are detached here because the base class frees the controls
    // after this destructor has run. A resize or mouse message arriving in between would otherwise
    // reach members that no longer exist.
    LoeseKartenUndDashboards();
    StatControlRechtsCtrl.reset();
    OnResize = nullptr;
    OnMouseMove = nullptr;
    if (panelAufgaben) panelAufgaben->OnResize = nullptr;
    if (TComponent* c = FindComponent(u"panelmode"))
        if (auto* p = dynamic_cast<TControl*>(c)) p->OnResize = nullptr;
    // The sub-forms are owned by the window and go with it; the standard list's and the award
    // tab's first, while the tab sheets that hold their panels still stand.
    delete Form_Standardliste;
    // Deleting a null pointer does nothing, so it doesn't matter whether the award tab was ever
    // opened. The own-lists and matrix forms are left to the owner; their pointers are merely
    // cleared below.
    delete Form_DXCCAward;
    Form_Standardliste = Form_EigListen = Form_Matrix = Form_DXCCAward = nullptr;
}

// Builds the window in a fixed order: menu, outer panels, pages, timers, maps and dashboards, then
// the values from settings and logbook. Handlers for resizing and mouse movement come near the
// end, when the controls they touch exist. It has to run on the UI thread, which the first line
// checks.
void TStatistiken::FormCreate() {
    NurUIThread("TStatistiken.FormCreate");
    Spur(u"TStatistiken.FormCreate in", 1);
    SetName(u"Statistiken");
    SetCaption(Uebersetze(u"Korvane - Statistiken"));
    SetHelpContext(kStatistikHilfe);
    SetKeyPreview(true);
    Constraints().MinWidth = 760;
    Constraints().MinHeight = 560;
    SetClientSize(1100, 760);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
    // Closing is allowed in every case here; the question whether a running part may be
    // interrupted is asked earlier, in MenueBeendenClick and FormKeyDown. The matrix is told to
    // end but its answer is not used. The ticks are saved only while the window is active, because
    // DoFormCloseOderHide clears aktiv and a later PreFormDestroy must not save again.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        StatistikMatrixEnde(*this);
        if (aktiv) DoFormCloseOderHide();
    };
    // When the window's panel sits in a tab of the main window, this message takes the place of
    // the ordinary show event and leads to DoOnFormShow, which also carries out a request from the
    // function search.
    SetMessageHandler(FormShow_auf_Haupttab, [this](TMessage&) {
        Spur(u"TStatistiken.FormShow_auf_Haupttab in", 1);
        DoOnFormShow();
        Spur(u"TStatistiken.FormShow_auf_Haupttab out", 2);
    });
    // The main window is unlocked just long enough to set the splash picture, then locked again
    // for the rest of the building. The picture's title depends on StatWas, so this has to happen
    // before StatWas is reset further down.
    if (KV7Fkt(eKV7FktAllg) && MitVorschaltBild && oProgrammFkt) {
        ScreenSS().UnlockHauptwin(u"TStatistiken.FormCreate");
        oProgrammFkt->SetVorschaltbild(
            Uebersetze(StatIn(stUebersicht, StatWas) ? u"Übersicht" : u"Einzelauswertung"), ePaintPSeiten,
            GetThemaMusterID());
        ScreenSS().LockHauptWin(u"TStatistiken.FormCreate");
    }
    SetWindowState(wsMaximized);
    BaueMenue();
    // This panel holds the whole statistics content and is what the main window can show in place
    // of the form itself. SichtbarInHauptwin is asked about it when the window closes, and the
    // lock calls use it too. It starts hidden so that the half-built content doesn't appear.
    pFormStatistik = Neu<TqkPaintPanel>(this, this, u"pFormStatistik");
    pFormStatistik->SetAlign(alClient);
    pFormStatistik->SetVisible(false);
    panelersatzmenue = Flach(this, pFormStatistik, u"panelersatzmenue", alLeft, 0);
    panelersatzmenue->SetWidth(180);
    panelersatzmenuerand = Flach(this, panelersatzmenue, u"panelersatzmenuerand", alRight, 0);
    panelersatzmenuerand->SetWidth(2);
    panelmenueugkv5top = Flach(this, panelersatzmenue, u"panelmenueugkv5top", alTop, 40);
    panelmenueugkv5top->SetVisible(false);
    btnallzurueckkv5 = Knopf(this, panelersatzmenue, u"btnallzurueckkv5", Uebersetze(u"zum Hauptmenü"), 3, 700, 170);
    btnallzurueckkv5->SetAlign(alBottom);
    btnallzurueckkv5->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    panelmenueugkv5_ = Flach(this, panelersatzmenue, u"panelmenueugkv5_", alClient, 0);
    panelmenueugkv5_->SetVisible(false);
    pFormStatistik2 = Neu<TqkPaintPanel>(this, pFormStatistik, u"pFormStatistik2");
    pFormStatistik2->SetAlign(alClient);
    BaueSeiten();
    Pages->SetActivePage(tabaufgaben);
    tabDXCCaward->SetTabVisible(false);
    BaueTimer();
    BaueKartenUndDashboards();
    // The right-hand panel exists only under a colour scheme that has one. If the scheme changes
    // later, DoFormInitRechtsCtrl creates the controller then, so the pointer must be tested
    // before use.
    if (KV7Fkt(eKV7FktRechts))
        StatControlRechtsCtrl =
            std::make_unique<TStatControlRechtsCtrl>(this, false, [this] { AktualisiereListeVonRechts(); });
    // DOK and LDK are counted for one country, and this is the starting choice. The combo box on
    // the single-kind page changes it and returns to the same default when its text is empty.
    sStatDXCC = Setups()._GlobDOKDXCC;
    lCall->SetCaption(Setups().GetGlobCall(false, false, nullptr));
    if (dbProjectFest) {
        const String n = dbProjectFest->Name();
        // A logbook without a name is shown by its file name.
        SetCaption(Caption() + u"  -  " + (n.empty() ? dbProjectFest->ImportDatei() : n));
    }
    // No kind is chosen until InitReport runs. The value passed to the constructor has done its
    // work with the splash picture by now.
    StatWas = 0;
    LadeUebersichtsHaken();
    // DOK and LDK are named as the settings call them.
    const ToSetupWeitere& weitere = *Setups().getWeitere();
    if (!Trim(weitere.DOKLang).empty()) MenueLabel(stDOK)->SetCaption(u" " + weitere.DOKLang);
    if (!Trim(weitere.LDKLang).empty()) MenueLabel(stLDK)->SetCaption(u" " + weitere.LDKLang);
    // The extra fields name their menu labels and overview rows; a field without visibility stays hidden.
    const auto* zf = Setups().getZusatzfelder();
    for (Integer i = 1; i <= 10; ++i) {
        const auto& e = zf->M[i];
        // The enum values of the extra fields lie in two runs, Log1 to Log6 and Log7 to Log10,
        // hence the two formulas. For i = 8 the result is stLog7 + 1, that is stLog8, and the
        // overview row is 12 + 8 - 1 = 19, which is also Log8 in kZeilen.
        if (TLabel* l = MenueLabel(static_cast<enumStatTyp>(i <= 6 ? stLog1 + i - 1 : stLog7 + i - 7))) {
            l->SetCaption(u" " + e.Name);
            l->SetVisible(e.vis);
        }
        TStatUebersichtZeile& z = Uebersicht[12 + i - 1];
        z.box->SetCaption(e.Name);
        // Hiding the panel is more than cosmetic: btnReportStartClick skips a row whose panel is
        // not visible, so a hidden field is not counted even when its box is ticked.
        z.panel->SetVisible(e.vis);
    }
    // Whether single modes or mode groups are listed belongs to the logbook but is read through
    // the settings everywhere else in this window. It is copied into the settings here and written
    // back in DoFormCloseOderHide. Without a logbook the current setting stays.
    ToSetupStatistik st = *Setups().getStatistik();
    if (dbProjectFest) st.reporteinzelmodi = dbProjectFest->statalleeinzelmodizeigen();
    Setups().setStatistik(st);
    // Assigned this late so that the size changes made while building don't call FormResize on
    // controls that are still missing.
    OnResize = [this](TObject*) { FormResize(); };
    OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) { MenueDatenDOKMouseMove(s); };
    panelBandModeAuswahl->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) { MenueDatenDOKMouseMove(s); };
    for (TLabel* l : MenueLabels)
        l->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) { MenueDatenDOKMouseMove(s); };
    MenueLabelStatWin->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) { MenueDatenDOKMouseMove(s); };
    for (TLabel* l : {MenueBeenden, MenueStatistik})
        l->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) { MenueDatenMouseMove(s); };
    BaueFeldauswahl();
    initfarben();
    AnpassungErgebnisAlle();
    forminitok = true;
    // The start timer moves the first filling of the band and mode lists out of the constructor
    // and into the message loop. Under a scheme without this layout it isn't started, and the
    // fixed band boxes and the mode list of the design remain in use.
    Starttimer->SetEnabled(KV7Fkt(eKV7FktLayout));
    Spur(u"TStatistiken.FormCreate out", 2);
}

// Takes over the logbook's flags only if at least one of them is set. If just DXCC is stored, that
// box is ticked and the other 21 are cleared. If no flag is stored, as in a logbook that has not
// been used here yet, the boxes keep the state from BaueUebersicht, where they are ticked. It
// follows that a saved selection with nothing ticked comes back with everything ticked.
void TStatistiken::LadeUebersichtsHaken() {
    // Setting Checked on a VCL check box also fires its OnClick, which here leads to cDXCCClick.
    // The flag marks the whole load as a change made by the program and not by the user.
    keineanpassungergebnisalle = true;
    bool einer = false;
    if (dbProjectFest)
        for (const TZeilenArt& a : kZeilen) einer = einer || (dbProjectFest->*a.lies)();
    if (einer)
        for (size_t i = 0; i < Uebersicht.size(); ++i) Uebersicht[i].box->SetChecked((dbProjectFest->*kZeilen[i].lies)());
    keineanpassungergebnisalle = false;
}

void TStatistiken::BaueMenue() {
    menueGradient = Neu<TqkPaintPanel>(this, this, u"menueGradient");
    menueGradient->SetBounds(6, 10, 170, 600);
    MenueStatistik = Beschrift(this, this, u"MenueStatistik", Uebersetze(u"    Statistik"), 10, 20, 160);
    MenueStatistik->SetTag(200);
    Integer top = 50;
    Integer tag = 201;
    for (const TMenueArt& m : kMenue) {
        // The blank is skipped before the lookup and put back afterwards, so the dictionary needs
        // only the bare word: " DXCC" is looked up as "DXCC". The extra fields have an empty
        // caption, for which the offset of 1 would point past the terminator, so the empty case is
        // caught first.
        TLabel* l = Beschrift(this, this, m.name, m.caption[0] ? u" " + Uebersetze(m.caption + 1) : String(), 14, top, 160);
        l->SetTransparent(true);
        l->SetTag(tag++);
        // The kind is copied into the lambda, since the table reference of the loop is not what
        // the click should depend on. The click then passes a set with this one kind to
        // InitReport.
        const enumStatTyp typ = m.typ;
        l->OnClick = [this, typ](TObject*) { MenueLabelClick(StatSet(typ)); };
        MenueLabels.push_back(l);
        top += 22;
    }
    MenueLabelStatWin = Beschrift(this, this, u"MenueLabelStatWin", u" " + Uebersetze(u"Top-Status"), 14, top, 160);
    MenueLabelStatWin->SetTag(224);
    MenueLabelStatWin->SetTransparent(true);
    MenueLabelStatWin->OnClick = [this](TObject*) {
        ZeigeStatTopStatus(oProgrammFkt ? dynamic_cast<TCustomForm*>(oProgrammFkt->GetHauptSkalForm()) : nullptr,
                           nullptr);
    };
    top += 22;
    MenueBeenden = Beschrift(this, this, u"MenueBeenden", Uebersetze(u"    zum Hauptmenü"), 10, top + 20, 160);
    MenueBeenden->SetTag(800);
    MenueBeenden->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    lFuss = Beschrift(this, this, u"lCopyright", u"Korvane", 10, top + 60, 160);
    lFuss->Font().SetColor(clSilver);
    lFuss->SetTag(98);
}

// Finds the label by the position of its kind in kMenue. A kind without a menu entry gives null,
// which the loop over the extra fields in FormCreate tests for; its calls for DOK and LDK rely on
// both being in the table.
TLabel* TStatistiken::MenueLabel(enumStatTyp typ) const {
    for (size_t i = 0; i < MenueLabels.size(); ++i)
        if (kMenue[i].typ == typ) return MenueLabels[i];
    return nullptr;
}

// Creates the pages, the label strip that stands in for the tabs, and the content of the pages
// built here. The order of the calls at the end matters: BaueBandModeAuswahl puts its panel on
// paneluebersichtInhalt, which BaueUebersicht has to create first.
void TStatistiken::BaueSeiten() {
    auto* kopf = Flach(this, pFormStatistik2, u"panelAufgabenOben", alTop, 34);
    lUtils = Beschrift(this, kopf, u"lUtils", Uebersetze(u"Korvane für"), 10, 8, 90);
    lCall = Beschrift(this, kopf, u"lCall", String(), 100, 8, 120);
    lTitel = Beschrift(this, kopf, u"lAufgabenCaption", Uebersetze(u"Aufgaben"), 240, 8, 500);
    lTitel->Font().SetSize(12);
    panelTabsOuter = Flach(this, pFormStatistik2, u"panelTabsOuter", alTop, 26);
    panelTabsOuter->SetTop(40);
    Pages = Neu<TPageControl>(this, pFormStatistik2, u"Pages");
    Pages->SetAlign(alClient);
    Pages->SetOwnerDraw(true);
    Pages->OnDrawTab = [this](TPageControl* c, Integer i, const TRect& r, bool a) { PagesDrawTab(c, i, r, a); };
    Pages->OnChange = [this](TObject* s) { PagesChange(s); };
    // The old window procedure is kept so that messages can be passed on and so that the
    // destructor can put it back. The replacement must not stay installed once this object is
    // being destroyed.
    FOldTabProc = Pages->WindowProc;
    Pages->WindowProc = [this](TMessage& m) { PagesWindowProc(m); };
    // The sheets appear in the page control in the order of these calls. Several pairs share a
    // caption, such as TabUebersicht and TabEinzeln; the code shows one or the other according to
    // the kind or layout, so the user sees a single tab of that name.
    auto seite = [this](const char16_t* name, const char16_t* caption) {
        auto* s = new TTabSheet(this);
        s->TComponent::SetName(name);
        s->SetPageControl(Pages);
        s->SetCaption(Uebersetze(caption));
        return s;
    };
    tabaufgaben = seite(u"tabaufgaben", u"Aufgaben");
    TabUebersicht = seite(u"TabUebersicht", u"Übersicht");
    TabEinzeln = seite(u"TabEinzeln", u"Übersicht");
    TabKarte1 = seite(u"TabKarte1", u"Karte");
    TabKarte2 = seite(u"TabKarte2", u"Karte");
    TabStandard = seite(u"TabStandard", u"Standardliste");
    TabErweitert = seite(u"TabErweitert", u"Eigene Listen");
    TabMatrixUebersicht = seite(u"TabMatrixUebersicht", u"Matrix");
    TabMatrix = seite(u"TabMatrix", u"Matrix");
    tabDiagrammneu = seite(u"tabDiagrammneu", u"Diagramme");
    tabDXCCaward = seite(u"tabDXCCaward", u"DXCC-Award");
    TabStatEigListenErgebnis = seite(u"TabStatEigListenErgebnis", u"Eig.Listenergebnis");
    // The tab strip of the new layout.
    struct TStreifen {
        TLabel** l;
        const char16_t* name;
        const char16_t* caption;
    };
    // Each entry holds the address of a label member, so the loop below can create the label and
    // set the member in one step. The name arrays for panels and shapes have to match this order
    // with eight entries each; there are seven separators, because none follows the last label.
    const TStreifen streifen[] = {
        {&ltabsaufgaben_, u"ltabsaufgaben_", u"Aufgaben"},        {&lTabsUebersicht_, u"lTabsUebersicht_", u"Übersicht"},
        {&ltabskarte_, u"ltabskarte_", u"Karte"},                 {&lTabsStandard_, u"lTabsStandard_", u"Standardliste"},
        {&ltabsErweitert_, u"ltabsErweitert_", u"Eigene Listen"}, {&ltabsmatrix_, u"ltabsmatrix_", u"Matrix"},
        {&ltabsdiagramm_, u"ltabsdiagramm_", u"Diagramm"},        {&ltabsdxccaward_, u"ltabsdxccaward_", u"DXCC-Award"},
    };
    panelTabsInner = Neu<TqkPaintPanel>(this, panelTabsOuter, u"panelTabsInner");
    panelTabsInner->SetAlign(alClient);
    panelTabsInner->SetCaption(String());
    panelTabsInner->Font().SetName(u"Arial");
    ltabsleft = Beschrift(this, panelTabsInner, u"ltabsleft", String(), 0, 0, 30);
    ltabsleft->SetAutoSize(false);
    const char16_t* panelNamen[] = {u"pTabsAufgaben", u"pTabsUebersicht", u"pTabsKarte", u"pTabsStandard",
                                    u"pTabsErweitert", u"pTabsMatrix", u"pTabsDiagramm", u"pTabsDXCCAward"};
    const char16_t* shapeNamen[] = {u"Shape4", u"Shape11", u"Shape8", u"Shape10", u"Shape7", u"Shape9", u"Shape5", u"Shape6"};
    const char16_t* trennerNamen[] = {u"ltabstrennerAufgaben", u"ltabstrennerUebersicht", u"ltabstrennerkarte",
                                      u"lTabsTrennerStandard", u"ltabstrennererweitert", u"ltabstrennermatrix",
                                      u"ltabstrennerdiagramm"};
    TabStreifen.clear();
    for (size_t i = 0; i < std::size(streifen); ++i) {
        TStatTabStreifen t;
        t.panel = Neu<TqkPaintPanel>(this, panelTabsInner, panelNamen[i]);
        t.panel->SetCaption(String());
        t.panel->SetBevelOuter(bvNone);
        *streifen[i].l = Beschrift(this, t.panel, streifen[i].name, Uebersetze(streifen[i].caption), 0, 0, 110);
        t.label = *streifen[i].l;
        t.label->SetCursor(crHandPoint);
        t.label->SetAutoSize(true);
        t.label->SetTransparent(true);
        t.label->OnMouseEnter = [this](TObject* s) { ltabsaufgaben_MouseEnter(s); };
        t.label->OnMouseLeave = [this](TObject* s) { ltabsaufgaben_MouseLeave(s); };
        t.shape = new TShape(this);
        t.shape->TComponent::SetName(shapeNamen[i]);
        t.shape->SetParent(t.panel);
        t.shape->SetVisible(false);
        // A separator stands between two labels. With eight labels the condition holds for i = 0
        // to 6, which is exactly the length of trennerNamen; without it the last pass would read
        // past the end of that array.
        if (i + 1 < std::size(streifen)) {
            t.trenner = Beschrift(this, panelTabsInner, trennerNamen[i], u"  |  ", 0, 0, 20);
            t.trenner->SetAutoSize(true);
            t.trenner->SetTransparent(true);
        }
        TabStreifen.push_back(t);
    }
    ltabsaufgaben_->OnClick = [this](TObject* s) { ShowTab(s, tabaufgaben); };
    // The target page is worked out at the moment of the click, because StatWas changes with each
    // menu choice while the handler is set once.
    lTabsUebersicht_->OnClick = [this](TObject* s) {
        ShowTab(s, StatIn(stUebersicht, StatWas) ? TabUebersicht : TabEinzeln);
    };
    ltabskarte_->OnClick = [this](TObject* s) { ShowTab(s, Neu7() ? TabKarte2 : TabKarte1); };
    lTabsStandard_->OnClick = [this](TObject* s) { ShowTab(s, TabStandard); };
    ltabsErweitert_->OnClick = [this](TObject* s) { ShowTab(s, TabErweitert); };
    ltabsmatrix_->OnClick = [this](TObject* s) { ShowTab(s, TabMatrixUebersicht); };
    ltabsdiagramm_->OnClick = [this](TObject* s) { ShowTab(s, tabDiagrammneu); };
    ltabsdxccaward_->OnClick = [this](TObject* s) { ShowTab(s, tabDXCCaward); };
    // The pages whose content belongs to parts still to come say so.
    for (TTabSheet* t : {TabKarte1, TabKarte2, TabStandard, TabErweitert, TabMatrixUebersicht, TabMatrix,
                         tabDXCCaward, TabStatEigListenErgebnis})
        Beschrift(this, t, u"", Uebersetze(u"Diese Seite ist noch nicht Teil des Programms."), 30, 30, 500);
    BaueAufgaben();
    BaueUebersicht();
    BaueEinzeln();
    BaueBandModeAuswahl();
    BaueDiagrammTab();
}

// Builds the overview: the button bar at the bottom, and above it one row per entry of kZeilen
// with a tick box and the two counters. The rows go into Uebersicht in table order, which the
// loading, saving and counting code depends on.
void TStatistiken::BaueUebersicht() {
    lUebersichtCaption = Beschrift(this, TabUebersicht, u"lUebersichtCaption", Uebersetze(u"alle Statistiken"), 20, 6, 400);
    lUebersichtCaption->SetVisible(false);
    // The bottom bar: close, settings, print, HTML and help.
    panelUebersichtUnten = Flach(this, TabUebersicht, u"panelUebersichtUnten", alBottom, 59);
    panelbuttonsuebersicht = Flach(this, panelUebersichtUnten, u"panelbuttonsuebersicht", alClient, 0);
    auto unterer = [this](TqkBitBtn*& b, const char16_t* name, const String& caption, TAlign a) {
        b = Knopf(this, panelbuttonsuebersicht, name, caption, 0, 10, 120);
        b->SetAlign(a);
        b->SetAlignWithMargins(true);
    };
    unterer(btnStatAllHilfeKv4, u"btnStatAllHilfeKv4", Uebersetze(u"Hilfe"), alLeft);
    unterer(btnUebersichtEndeKv4, u"btnUebersichtEndeKv4", Uebersetze(u"Schließen"), alRight);
    unterer(btnUebersichtEinstellungen, u"btnUebersichtEinstellungen", Uebersetze(u"&Einstellungen"), alRight);
    unterer(btnReportHTMLalleKv4, u"btnReportHTMLalleKv4", Uebersetze(u"HTML"), alRight);
    unterer(btnReportDruckalleKv4, u"btnReportDruckalleKv4", Uebersetze(u"Drucken"), alRight);
    btnStatAllHilfeKv4->OnClick = [](TObject*) {
        if (!Application->HelpContext(kStatistikHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };
    btnUebersichtEndeKv4->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    btnUebersichtEinstellungen->OnClick = [](TObject*) { ZeigeModulFehlt(Uebersetze(u"&Einstellungen")); };
    btnReportDruckalleKv4->OnClick = [this](TObject* s) { btnReportDruckalleKv4Click(s); };
    btnReportHTMLalleKv4->OnClick = [this](TObject* s) { btnReportHTMLalleKv4Click(s); };
    paneluebersichtInhalt = Flach(this, TabUebersicht, u"paneluebersichtInhalt", alClient, 0);
    auto* ergebnis = Flach(this, paneluebersichtInhalt, u"panelUebersichtErgebnis", alLeft, 0);
    ergebnis->SetWidth(330);
    panelErgebnisalleoben = Flach(this, ergebnis, u"panelErgebnisalleoben", alTop, 22);
    Label4 = Beschrift(this, panelErgebnisalleoben, u"Label4", Uebersetze(u"gearbeitet"), 165, 2, 62);
    Label14 = Beschrift(this, panelErgebnisalleoben, u"Label14", Uebersetze(u"bestätigt"), 229, 2, 62);
    // The second pair of headings is shifted by 300, the width of one row panel, so it stands
    // above the counters of rows that the layout places in a second column: 165 becomes 465 and
    // 229 becomes 529.
    Label15 = Beschrift(this, panelErgebnisalleoben, u"Label15", Uebersetze(u"gearbeitet"), 165 + 300, 2, 62);
    Label16 = Beschrift(this, panelErgebnisalleoben, u"Label16", Uebersetze(u"bestätigt"), 229 + 300, 2, 62);
    auto* unten = Flach(this, ergebnis, u"panelbuttonsmitteUebersicht", alBottom, 70);
    FlowPanelUebersicht = Flach(this, ergebnis, u"FlowPanelUebersicht", alClient, 0);
    for (const TZeilenArt& a : kZeilen) {
        TStatUebersichtZeile z;
        z.typ = a.typ;
        z.panel = Neu<TqkPanel>(this, FlowPanelUebersicht, String(u"pueb") + a.name);
        z.panel->SetBevelOuter(bvNone);
        z.panel->SetBounds(0, 0, 300, 22);
        z.box = Box(this, z.panel, String(u"c") + a.name, a.caption[0] ? Uebersetze(a.caption) : String(), 16, 2, 145);
        // Ticked is the default for a logbook with no stored flags. The click handler is attached
        // in the next line, after this change, so the default itself doesn't call cDXCCClick.
        z.box->SetChecked(true);
        z.box->OnClick = [this](TObject* s) { cDXCCClick(s); };
        z.name = Beschrift(this, z.panel, (String(u"lue") + a.name).c_str(), String(), 16, 2, 145);
        z.name->SetVisible(false);
        z.gearbeitet = Beschrift(this, z.panel, (String(u"lE") + a.name + u"1").c_str(), u"0", 165, 2, 60);
        z.bestaetigt = Beschrift(this, z.panel, (String(u"lE") + a.name + u"2").c_str(), u"0", 229, 2, 60);
        Uebersicht.push_back(z);
    }
    btnstatistik_neuaufbauen =
        Knopf(this, unten, u"btnstatistik_neuaufbauen", Uebersetze(u"Statistik neu aufbauen"), 10, 8, 300);
    btnstatistik_neuaufbauen->OnClick = [this](TObject*) { btnstatistik_neuaufbauenClick(); };
    ProgressBar = Neu<TProgressBar>(this, unten, u"ProgressBar");
    ProgressBar->SetBounds(10, 40, 300, 14);
    ProgressBar->SetVisible(false);
    lachtunguebersicht = Beschrift(this, unten, u"lachtunguebersicht", Uebersetze(u"Anzeige in Einstellungen eingeschränkt."),
                                   320, 12, 280);
    lachtunguebersicht->SetVisible(false);
}

void TStatistiken::BaueEinzeln() {
    PanelEinzelnOben = Flach(this, TabEinzeln, u"PanelEinzelnOben", alTop, 40);
    lEinzelnCaption = Beschrift(this, PanelEinzelnOben, u"lEinzelnCaption", String(), 20, 10, 600);
    PanelEinzelnOben->SetVisible(false);
    // The bottom bar: close, settings, print, HTML and help.
    panelEinzelnUnten = Flach(this, TabEinzeln, u"panelEinzelnUnten", alBottom, 59);
    panelbuttonsEinzeln = Flach(this, panelEinzelnUnten, u"panelbuttonsEinzeln", alClient, 0);
    auto unterer = [this](TqkBitBtn*& b, const char16_t* name, const String& caption, TAlign a) {
        b = Knopf(this, panelbuttonsEinzeln, name, caption, 0, 10, 120);
        b->SetAlign(a);
        b->SetAlignWithMargins(true);
    };
    unterer(btnEinzelnHilfekv4, u"btnEinzelnHilfekv4", Uebersetze(u"Hilfe"), alLeft);
    unterer(btnPrefixEndekv4, u"btnPrefixEndekv4", Uebersetze(u"Schließen"), alRight);
    unterer(btnEinzelnEinstellungen, u"btnEinzelnEinstellungen", Uebersetze(u"&Einstellungen"), alRight);
    unterer(btnReportHTMLEinzelnKv4, u"btnReportHTMLEinzelnKv4", Uebersetze(u"HTML"), alRight);
    unterer(btnreportdruckeinzelnkv4, u"btnreportdruckeinzelnkv4", Uebersetze(u"Drucken"), alRight);
    btnEinzelnHilfekv4->OnClick = [](TObject*) {
        if (!Application->HelpContext(kStatistikHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };
    btnPrefixEndekv4->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    btnEinzelnEinstellungen->OnClick = [](TObject*) { ZeigeModulFehlt(Uebersetze(u"&Einstellungen")); };
    // The print and page of a single kind belong to its list, which is not built yet.
    btnreportdruckeinzelnkv4->OnClick = [](TObject*) { ZeigeModulFehlt(Uebersetze(u"Drucken")); };
    btnReportHTMLEinzelnKv4->OnClick = [](TObject*) { ZeigeModulFehlt(Uebersetze(u"HTML")); };
    paneleinzelnInhalt = Flach(this, TabEinzeln, u"paneleinzelnInhalt", alClient, 0);
    auto* ergebnis = Flach(this, paneleinzelnInhalt, u"panelEinzelnErgebnis", alTop, 57);
    ergebnis->SetTop(400);
    lReportNameKv3 = Beschrift(this, ergebnis, u"lReportNameKv3", String(), 10, 8, 220);
    lReportAnzGearbeitetKv3 = Beschrift(this, ergebnis, u"lReportAnzGearbeitetKv3", u"0", 230, 8, 70);
    lReportAnzBestaetigtKv3 = Beschrift(this, ergebnis, u"lReportAnzBestaetigtKv3", u"0", 310, 8, 70);
    lachtungeinzeln = Beschrift(this, ergebnis, u"lachtungeinzeln", String(), 10, 32, 600);
    lachtungeinzeln->SetVisible(false);
    paneleinzelnDXCCAuswahl = Flach(this, paneleinzelnInhalt, u"paneleinzelnDXCCAuswahl", alTop, 30);
    Beschrift(this, paneleinzelnDXCCAuswahl, u"lDXCCAuswahl", Uebersetze(u"DXCC:"), 10, 6, 60);
    comboAuswahl = Neu<TComboBox>(this, paneleinzelnDXCCAuswahl, u"comboAuswahl");
    comboAuswahl->SetBounds(80, 3, 120, 22);
    // The chosen country is kept in sStatDXCC and used by the next count; changing it does not
    // count by itself. An empty text, which a blank first entry from FuelleDXCCAuswahl can
    // produce, means the default country from the settings.
    comboAuswahl->OnChange = [this](TObject*) {
        sStatDXCC = comboAuswahl->Text();
        if (sStatDXCC.empty()) sStatDXCC = Setups()._GlobDOKDXCC;
    };
    btnDXCCAwardKv4 = Knopf(this, ergebnis, u"btnDXCCAwardKv4", Uebersetze(u"DXCCAward"), 380, 4, 100);
    btnDXCCAwardKv4->OnClick = [this](TObject* s) { ShowTab(s, tabDXCCaward); };
    btnCFDDatei = Knopf(this, ergebnis, u"btnCFDDatei", Uebersetze(u"CFD-Datei"), 490, 4, 100);
    btnCFDDatei->OnClick = [this](TObject*) { ErstelleCFDDatei(true); };
    popupcfd = new TPopupMenu(this);
    popupcfd->TComponent::SetName(u"popupcfd");
    // Both menu entries lead to the same method and differ in the flag captured here. A plain
    // click on the button works like the first entry, with the file built from the standard
    // statistics.
    auto eintrag = [this](const char16_t* name, const char16_t* caption, bool ausQSOs) {
        auto* m = new TMenuItem(this);
        m->TComponent::SetName(name);
        m->SetCaption(Uebersetze(caption));
        m->OnClick = [this, ausQSOs](TObject*) { ErstelleCFDDatei(ausQSOs); };
        popupcfd->Items().Add(m);
    };
    eintrag(u"DateiausderStandardStatistikerstellen1", u"Datei aus der Standard-Statistik erstellen", true);
    eintrag(u"DateiausdemDXCCAwardEintragungenerstellen1", u"Datei aus den DXCC-Award-Eintragungen erstellen", false);
    btnCFDDatei->SetqkMenue(popupcfd);
    // The explanatory texts, below the selection and above the links.
    panelTextUnten = Flach(this, paneleinzelnInhalt, u"panelTextUnten", alBottom, 140);
    panelTextUnten->SetTop(321);
    panelTextUnten->SetAlignWithMargins(true);
    panelTextUnten->Margins().SetBounds(0, 0, 0, 0);
    panelTextLinks = Flach(this, panelTextUnten, u"panelTextLinks", alLeft, 0);
    panelTextRechts = Flach(this, panelTextUnten, u"panelTextRechts", alClient, 0);
    // The texts wrap inside a fixed area: automatic sizing has to be off, or the label would take
    // its size from the text instead of from the panel. The margins of 10 at the sides and 5 above
    // and below are the ones TextUntenHoehe adds to its measurement.
    auto text = [this](TLabel*& l, const char16_t* name, TWinControl* p, const char16_t* caption) {
        l = Neu<TLabel>(this, p, name);
        l->SetCaption(Uebersetze(caption));
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->SetAlign(alClient);
        l->SetAlignWithMargins(true);
        l->Margins().SetBounds(10, 5, 10, 5);
    };
    // The left text names the kind in place of "xxxx" (see the kind change).
    text(lreportTextLinks, u"lreportTextLinks", panelTextLinks,
         u"Die Zahlen oben nennen die gearbeiteten und bestätigten Einträge xxxx, die Liste dieselben je Band und "
         u"Betriebsart.");
    text(lreportTextrechts, u"lreportTextrechts", panelTextRechts,
         u"Über die Links darunter öffnen Sie die Liste der Einträge, die Karte und die weiteren Auswertungen.");
    // Keeps the translated text with its "xxxx" still in place. InitReport builds the visible
    // caption from this copy each time; replacing in the caption itself would work once, as the
    // placeholder would be gone at the next change of kind.
    lreportTextLinksVorlage = lreportTextLinks->Caption();
    panelTextUnten->OnResize = [this](TObject*) { panelTextUntenResize(); };
}

// Shares the width equally between the two texts. The right one fills what is left through its
// alignment, so setting the left width is enough; at 901 pixels the left gets 450 and the right
// 451. When the left panel is hidden, the right one has the full width and nothing is set.
void TStatistiken::panelTextUntenResize() {
    if (!KV7Fkt(eKV7FktAllg) || !panelTextLinks || !panelTextLinks->Visible()) return;
    panelTextLinks->SetWidth(panelTextUnten->Width() / 2);
}

// Returns the height the explanatory texts need at the given width, without drawing them. With nur
// set, one label is measured; without it the heights are added up, as for texts standing one above
// the other. At a width of 300 and side margins of 10 the text wraps at 280, and a measured height
// of 48 gives 58 with the margins of 5. Labels with blank captions contribute nothing.
Integer TStatistiken::TextUntenHoehe(Integer breite, TLabel* nur) {
    Integer h = 0;
    for (TLabel* l : {lreportTextLinks, lreportTextrechts}) {
        if (!l || (nur && l != nur) || Trim(l->Caption()).empty()) continue;
        // The lower limit of 1 keeps the measuring rectangle valid when the width is smaller than
        // the two margins, as can happen while a window is still being laid out.
        const Integer innen = std::max<Integer>(1, breite - l->Margins().Left() - l->Margins().Right());
        TCanvas& cv = l->Canvas();
        // The canvas does not follow the label's font by itself. Without this line the text would
        // be measured in whatever font the canvas last had. DT_CALCRECT then makes DrawText extend
        // the rectangle instead of painting.
        cv.SetFont(l->Font());
        TRect r = Rect(0, 0, innen, 0);
        DrawText(cv.Handle(), l->Caption(), -1, r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        h += r.Height() + l->Margins().Top() + l->Margins().Bottom();
    }
    return h;
}

// Builds the one band and mode selection of the window. It starts on the overview page, and
// PagesChange moves the whole panel to whichever of the two counting pages is shown, so ticks made
// on one page also apply on the other.
void TStatistiken::BaueBandModeAuswahl() {
    panelBandModeAuswahl = Flach(this, paneluebersichtInhalt, u"panelBandModeAuswahl", alClient, 0);
    auto* schalter = Flach(this, panelBandModeAuswahl, u"panelBandModeAuswahlSchalter", alRight, 0);
    schalter->SetWidth(120);
    auto* pband = Flach(this, panelBandModeAuswahl, u"panelband", alLeft, 0);
    pband->SetWidth(150);
    panelband = pband;
    auto* pmode = Flach(this, panelBandModeAuswahl, u"panelmode", alClient, 0);
    pmode->OnResize = [this](TObject*) { panelModeResize(); };
    progressreport = Neu<TProgressBar>(this, panelBandModeAuswahl, u"progressreport");
    progressreport->SetAlign(alBottom);
    progressreport->SetHeight(12);
    Integer i = 0;
    for (const TBandBox& b : kBaender) {
        // Thirteen boxes fill a column before the next one begins. Index 12, the 6 m box, lies at
        // left 10 and top 250; index 13, the 10 m box, starts the second column at left 100 and
        // top 10.
        TCheckBox* c = Box(this, pband, b.name, b.caption, 10 + (i / 13) * 90, 10 + (i % 13) * 20, 85);
        c->OnClick = [this](TObject* s) { e3cClick(s); };
        BandBoxen.emplace_back(c, b.code);
        ++i;
    }
    ealleBaender_ = Box(this, pband, u"ealleBaender_", Uebersetze(u"   alle"), 10, 280, 85);
    ealleBaender_->SetChecked(true);
    ealleBaender_->OnClick = [this](TObject* s) { e3cClick(s); };
    // Two bands, 33 cm and 1.25 m, can be picked only if the band table includes them for this
    // installation; the other 23 boxes are enabled regardless.
    for (auto& [c, code] : BandBoxen) c->SetEnabled(code != 120 && code != 121 ? true : Baender().Mitband(code));
    checkBaender__ = Neu<TCheckListBox>(this, pband, u"checkBaender__");
    checkBaender__->SetAlign(alClient);
    checkBaender__->SetAlignWithMargins(true);
    checkBaender__->SetVisible(false);
    checkBaender__->OnClick = [this](TObject* s) { e3cClick(s); };
    leinzelmodi_ = Beschrift(this, pmode, u"leinzelmodi_", Uebersetze(u"Einzelmodi auflisten"), 0, 0, 180);
    leinzelmodi_->SetAlign(alBottom);
    // Switches the stored setting and rebuilds the list from it. The settings are changed through
    // a copy that is handed back with setStatistik. Rebuilding discards the current mode ticks,
    // because group names and single mode names don't correspond one to one.
    leinzelmodi_->OnClick = [this](TObject*) {
        ToSetupStatistik st = *Setups().getStatistik();
        st.reporteinzelmodi = !st.reporteinzelmodi;
        Setups().setStatistik(st);
        AufbauListboxModi();
    };
    checkmodi__ = Neu<TCheckListBox>(this, pmode, u"checkmodi__");
    checkmodi__->SetAlign(alClient);
    checkmodi__->SetAlignWithMargins(true);
    checkmodi__->OnClick = [this](TObject* s) { e3cClick(s); };
    // The mode list of the design; the start fills it from the logbook.
    const ToModi& m = Modi();
    // The setting may hold several modes separated by commas. Such a list is shown as the one
    // entry RTTY; a single name is shown as it is.
    const String rtty = m.getModeRTTY().find(u',') != String::npos ? String(u"RTTY") : m.getModeRTTY();
    for (const String& s : {String(u"CW"), String(u"SSB"), String(u"AM"), String(u"FM"), rtty, m.getModeAMTOR(),
                            m.getModePactor(), m.getModeFAX(), m.getModeATV(), m.getModeSSTV(),
                            Uebersetze(u"sonstige"), String(u"PSK"), String(u"PACKET"), Uebersetze(u"alle Modi")})
        checkmodi__->Items().Add(s);
    // In both lists the last entry stands for everything. e3cClick, GetSuchModeBand and the
    // rebuilding methods find it through its position or its text, so nothing may be appended
    // after it.
    checkmodi__->SetChecked(checkmodi__->Items().Count() - 1, true);
    auto knopf = [&](TqkBitBtn*& b, const char16_t* name, const String& caption, Integer top) {
        b = Knopf(this, schalter, name, caption, 5, top, 110);
        b->SetHeight(40);
        b->OnClick = [this](TObject* s) { btnReportStartClick(s); };
    };
    // Start and stop lie on the same spot and are shown in turn. They share one handler, which
    // tells them apart by the sender.
    knopf(btnReportStart, u"btnReportStart", Uebersetze(u"&Zählen"), 6);
    knopf(btnReportStop, u"btnReportStop", Uebersetze(u"Abbrechen"), 6);
    btnReportStop->SetVisible(false);
    knopf(btnReportKarte, u"btnReportKarte", Uebersetze(u"Karte"), 52);
    btnReportKarte->SetVisible(false);
    panelReportAuswahlschalter = Flach(this, schalter, u"panelReportAuswahlschalter", alBottom, 110);
    auto wahl = [this](TqkBitBtn*& b, const char16_t* name, const String& caption, Integer top) {
        b = Knopf(this, panelReportAuswahlschalter, name, caption, 5, top, 110);
    };
    wahl(btnresetalle, u"btnresetalle", Uebersetze(u"Reset"), 4);
    wahl(btnLadenalle, u"btnLadenalle", Uebersetze(u"Laden"), 38);
    wahl(btnspeichernalle, u"btnspeichernalle", Uebersetze(u"Speichern "), 72);
    btnresetalle->OnClick = [this](TObject* s) { btnresetalleUebersichtClick(s); };
    btnLadenalle->OnClick = [this](TObject* s) { btnLadenalleUebersichtClick(s); };
    btnspeichernalle->OnClick = [this](TObject* s) { UebersichtClick(s); };
    // Replaces the counting handler that knopf gave this button a few lines earlier, so the
    // assignment has to come after that call.
    btnReportKarte->OnClick = [](TObject*) { ZeigeModulFehlt(Uebersetze(u"Karte")); };
}

// Timers are created switched off and are started by the code that needs them. Those handled by
// TimerLauf behave like a postponed call: enabling one again while it is waiting does not lead to
// a second run.
void TStatistiken::BaueTimer() {
    auto timer = [this](TTimer*& t, const char16_t* name, Cardinal ms) {
        t = new TTimer(this);
        t->TComponent::SetName(name);
        t->SetInterval(ms);
        t->SetEnabled(false);
    };
    timer(statkartetimer, u"statkartetimer", 1000);
    timer(TimerFormresize, u"TimerFormresize", 100);
    timer(TimerUpdateSchalter, u"TimerUpdateSchalter", 1);
    timer(TimerInitStatBrow, u"TimerInitStatBrow", 500);
    timer(TimerZeigeAllDashboardDiagramm, u"TimerZeigeAllDashboardDiagramm", 500);
    timer(TimerResizeDiagramm, u"TimerResizeDiagramm", 1000);
    timer(statkartetimer2, u"statkartetimer2", 1);
    // The new layout fills its lists almost at once after the window appears, the older one waits
    // 100 ms. In both cases the work begins only when the message loop is running.
    timer(Starttimer, u"Starttimer", Neu7() ? 1 : 100);
    timer(TimerZeigeDiagrammDashboard, u"TimerZeigeDiagrammDashboard", 500);
    timer(TimerZeigeKarteDashboard, u"TimerZeigeKarteDashboard", 500);
    timer(TimerResizeKarteDashboard, u"TimerResizeKarteDashboard", 100);
    timer(TimerAktualisiereRechts, u"TimerAktualisiereRechts", 1500);
    timer(statkartetimer3, u"statkartetimer3", 100);
    Starttimer->OnTimer = [this](TObject*) { StarttimerTimer(); };
    TimerAktualisiereRechts->OnTimer = [this](TObject*) { TimerAktualisiereRechtsTimer(); };
    // The maps, charts and lists these timers serve belong to parts still to come: each start
    // leads to one run once the window is active.
    TimerInitStatBrow->OnTimer = [this](TObject*) { TimerInitStatBrowTimer(); };
    for (TTimer* t : {statkartetimer, statkartetimer2, TimerFormresize, TimerUpdateSchalter,
                      TimerZeigeAllDashboardDiagramm, TimerResizeDiagramm, TimerZeigeDiagrammDashboard,
                      TimerResizeKarteDashboard})
        t->OnTimer = [this, t](TObject*) { TimerLauf(t); };
}

// Returns true when the timer's work may be done now. While the window is inactive the timer is
// left enabled, so it fires again after its interval and the work is put off, not lost. Once the
// window is active the timer is stopped first and counted, which makes one run out of one start.
bool TStatistiken::TimerLauf(TTimer* t) {
    if (!aktiv) return false;
    t->SetEnabled(false);
    Spur(u"TStatistiken." + t->Name() + u"Timer in", 11);
    ++timerLaeufe;
    Spur(u"TStatistiken." + t->Name() + u"Timer out", 12);
    return true;
}

// Completes the window after construction: fills the band and mode lists from the logbook, then
// runs the handler of the load button, which needs the lists to be filled. While externlocked is
// set it returns with the timer still enabled and so tries again at the next tick.
void TStatistiken::StarttimerTimer() {
    if (externlocked) return;
    Starttimer->SetEnabled(false);
    Spur(u"TStatistiken.StarttimerTimer in", 11);
    const bool gesperrt = ScreenSS().Lockwindow(pFormStatistik, String());
    // The earlier value is remembered and restored instead of simply writing false, so that a
    // caller which had already blocked resizing keeps its block. Restoring and unlocking stand
    // after the catch, so a failure while filling can't leave the window frozen.
    const bool altresize = keinresize_;
    keinresize_ = true;
    try {
        AufbauListboxBaender();
        AufbauListboxModi();
        btnLadenalleUebersichtClick(nullptr);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.StarttimerTimer");
    }
    keinresize_ = altresize;
    if (gesperrt) ScreenSS().Unlockwindow(pFormStatistik, String());
    Spur(u"TStatistiken.StarttimerTimer out", 12);
    // Enabling the timer and calling its handler directly covers both cases. If the window is
    // active, the call does the update now and switches the timer off again; if not, the call does
    // nothing and the timer repeats it every 1500 ms until the window is active.
    TimerAktualisiereRechts->SetEnabled(true);
    TimerAktualisiereRechtsTimer();
    if (eNebenFkt == eNebenFkt_OeffneRechts) {
        // The function search asked for the right-hand panel, or one of its groups.
        if (TqkForm* s = KV7Fkt(eKV7FktRechts) ? GetSkalForm() : nullptr) {
            if (sNebenFktParam.empty()) s->OeffneRechts(0, 0);
            else s->OeffneRechts(sNebenFktParam);
        }
        // The request is cleared whether or not a right-hand panel was available to open.
        // Otherwise it would be carried out again when another window looks at the same variables.
        eNebenFkt = static_cast<enumNebenFkt>(0);
        sNebenFktParam.clear();
    }
}

void TStatistiken::TimerAktualisiereRechtsTimer() {
    if (!TimerLauf(TimerAktualisiereRechts)) return;
    // On the main tab the main window's panel builder shows the panel.
    if (KV7Fkt(eKV7FktRechts))
        if (TqkForm* s = GetSkalForm()) s->AktualisiereRechtsCtrl();
}

// Replaces the fixed band boxes by a list of the bands found in the logbook. Making the list
// visible is also a switch: GetSuchModeBand looks at its Visible property to decide whether to
// read the list or the boxes. "alle" goes in last and starts ticked.
void TStatistiken::AufbauListboxBaender() {
    Spur(u"TStatistiken.AufbauListboxBaender in", 1);
    checkBaender__->Items().Clear();
    Statistiken().GetProjectBandCodes(dbProjectFest, nullptr, checkBaender__);
    checkBaender__->Items().Add(Uebersetze(u"alle"));
    checkBaender__->SetChecked(checkBaender__->Items().Count() - 1, true);
    for (auto& b : BandBoxen) b.first->SetVisible(false);
    ealleBaender_->SetVisible(false);
    checkBaender__->SetVisible(true);
    Spur(u"TStatistiken.AufbauListboxBaender out", 2);
}

// Fills the list with single modes or mode groups, according to the setting. The label below it
// names the other form, the one a click would bring. GetSuchModeBand reads the same setting, so
// list and setting have to change together, as the click handler of leinzelmodi_ does.
void TStatistiken::AufbauListboxModi() {
    Spur(u"TStatistiken.AufbauListboxModi in", 1);
    checkmodi__->Items().Clear();
    if (Setups().getStatistik()->reporteinzelmodi) {
        Statistiken().GetProjectModes(dbProjectFest, nullptr, checkmodi__);
        leinzelmodi_->SetCaption(Uebersetze(u"Modegruppen auflisten"));
    } else {
        Statistiken().GetProjectModeCodes(dbProjectFest, nullptr, checkmodi__);
        leinzelmodi_->SetCaption(Uebersetze(u"Einzelmodi auflisten"));
    }
    checkmodi__->Items().Add(Uebersetze(u"alle Modi"));
    checkmodi__->SetChecked(checkmodi__->Items().Count() - 1, true);
    Spur(u"TStatistiken.AufbauListboxModi out", 2);
}

// The form that carries the right-hand panel: the main window when this window is embedded there,
// otherwise this window itself. The result is therefore not null in either case.
TqkForm* TStatistiken::GetSkalForm() {
    if (oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm())) return f;
    return this;
}

void TStatistiken::DoFormInitRechtsCtrl() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    // A window made while the colour scheme had no right-hand panel gets its panel now.
    if (!StatControlRechtsCtrl)
        StatControlRechtsCtrl =
            std::make_unique<TStatControlRechtsCtrl>(this, false, [this] { AktualisiereListeVonRechts(); });
    Spur(u"TStatistiken.DoFormInitRechtsCtrl in", 1);
    StatControlRechtsCtrl->EinstellungenRechts();
    Spur(u"TStatistiken.DoFormInitRechtsCtrl out", 2);
}

void TStatistiken::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !StatControlRechtsCtrl) return;
    Spur(u"TStatistiken.DoFormSpeichereRechtsCtrl in", 1);
    StatControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    Spur(u"TStatistiken.DoFormSpeichereRechtsCtrl out", 2);
}

// Passes a change made in the right-hand panel to the list it concerns. Award page and own-list
// results are addressed when they are the active page; on every other page the change goes to the
// standard list. The forms are created when first needed, and the casts on a null pointer quietly
// do nothing until then.
void TStatistiken::AktualisiereListeVonRechts() {
    if (Pages && Pages->ActivePage() == tabDXCCaward) {
        if (auto* f = dynamic_cast<TStatistiken_DXCCAwardForm*>(Form_DXCCAward)) f->AktualisiereListeVonRechts(true);
    } else if (Pages && Pages->ActivePage() == TabStatEigListenErgebnis) {
        if (auto* f = dynamic_cast<TStatistiken_EigListenForm*>(Form_EigListen)) f->AktualisiereListeVonRechts(true);
    } else if (auto* f = dynamic_cast<TStatistiken_StandardlisteForm*>(Form_Standardliste)) {
        f->AktualisiereListeVonRechts(true);
    }
}

// Scaling an inactive window is put off: the flag remembers that it is due. With erzwingen it
// happens anyway. Resizing is blocked meanwhile, because scaling changes many sizes one after
// another and the layout should not react to intermediate states.
void TStatistiken::AnpassungNachZoom(bool erzwingen) {
    Spur(u"TStatistiken.AnpassungNachZoom in", 1);
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        Spur(u"TStatistiken.AnpassungNachZoom out", 2);
        return;
    }
    const bool alt = keinresize_;
    keinresize_ = true;
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    // The embedded own-lists form follows with its own step.
    if (Form_EigListen) Form_EigListen->AnpassungNachZoom(false);
    keinresize_ = alt;
    Spur(u"TStatistiken.AnpassungNachZoom out", 2);
}

// Prepares an existing window for another use. An empty set keeps the previous kinds.
// closeverlangt has to be cleared, since after an earlier close it would make InitReport return
// early and end a count before its first row.
void TStatistiken::InitMitDaten(TdbProject* dbProject, enumsetStatTyp was) {
    Spur(u"TStatistiken.InitMitDaten in", 1);
    dbProjectFest = dbProject;
    if (was) StatWas = was;
    closeverlangt = false;
    Spur(u"TStatistiken.InitMitDaten out", 2);
}

enumThemaMusterID TStatistiken::GetThemaMusterID() const {
    // The order decides when StatWas contains several kinds: with WAE and DXCC set, the result is
    // the DXCC pattern. Kinds not in this table, such as the overview, Special and the extra
    // fields, use the locator pattern.
    const std::pair<enumStatTyp, enumThemaMusterID> folge[] = {
        {stDXCC, eThemaMusterIDStatDXCC},       {stWAE, eThemaMusterIDStatWAE},       {stDOK, eThemaMusterIDStatDOK},
        {stLDK, eThemaMusterIDStatLDK},         {stIOTA, eThemaMusterIDStatIOTA},     {stCQ, eThemaMusterIDStatCQ},
        {stITU, eThemaMusterIDStatITU},         {stState, eThemaMusterIDStatUSStaat}, {stCounty, eThemaMusterIDStatUSCounty},
        {stCont, eThemaMusterIDStatKontinent},
    };
    for (const auto& [t, m] : folge)
        if (StatIn(t, StatWas)) return m;
    return eThemaMusterIDStatLoc;
}

void TStatistiken::SetThemaMusteriD(enumThemaMusterID m) {
    Spur(u"TStatistiken SetThemaMusteriD  in ", 1);
    const enumThemaMusterID alt = pFormStatistik->GetThemaMusterID();
    // The chart page is shown without a background pattern, whatever kind is chosen. This depends
    // on the active page, which is why PagesChange calls the method after switching. Repainting is
    // requested only when the pattern has changed, to avoid flicker.
    const enumThemaMusterID neu = Pages->ActivePage() == tabDiagrammneu ? eThemaMusterIDNone : m;
    pFormStatistik->SetThemaMusterID(neu, pFormStatistik->Parent() && pFormStatistik->Parent()->Visible());
    if (alt != neu) pFormStatistik->Invalidate();
    Spur(u"TStatistiken SetThemaMusteriD out ", 2);
}

void TStatistiken::SetzeTitel(const String& s) { lTitel->SetCaption(s); }

// True for nine of the twelve pages. The remaining three, the tasks page, the overview and the
// single-kind page, get their content from this window's own building methods.
bool TStatistiken::SubFormTab(TTabSheet* t) const {
    return t == TabKarte1 || t == TabKarte2 || t == TabStandard || t == TabErweitert || t == TabMatrixUebersicht ||
           t == TabMatrix || t == tabDiagrammneu || t == tabDXCCaward || t == TabStatEigListenErgebnis;
}

// Prepares the page that is now active. It is reached from the page control, from ShowTab and from
// InitReport, and the sender tells them apart: a label means that ShowTab handles the locking, and
// null means a switch made by the program. Page content is set up in a try block so that a failure
// on one page still leads to the unlocking and the pattern update below.
void TStatistiken::PagesChange(TObject* Sender) {
    TTabSheet* seite = Pages->ActivePage();
    const String seitenName = seite ? seite->Name() : String();
    Spur(u"TStatistiken.PagesChange in " + seitenName, 1);
    // Leaving or changing a page asks a running update of the award tab to stop. This comes before
    // the page work, which may itself enter the award tab again.
    DXCCAwardLaufRolle()().AbbruchAnfordern();
    const bool vonLabel = dynamic_cast<TLabel*>(Sender) != nullptr;
    bool gesperrt = false;
    if (!vonLabel && !allwindowlocked) gesperrt = ScreenSS().Lockwindow(pFormStatistik, u"TStatistiken.PagesChange (pFormStatistik)");
    try {
        if (seite != TabKarte2) {
            // The older map is offered for DXCC, WAE, locator and US states; in the new layout the
            // new map is offered for every kind. With StatWas set to IOTA in the older layout both
            // values are false and the map label disappears. The state is left alone while the new
            // map page itself is active.
            karteKlassisch = !Neu7() && (StatWas & (StatSet(stDXCC) | StatSet(stWAE) | StatSet(stLoc4) |
                                                     StatSet(stState))) != 0;
            karteNeu = Neu7();
            if (SchemaKV2()) {
                TabKarte1->SetTabVisible(karteKlassisch);
                TabKarte2->SetTabVisible(karteNeu);
            }
            ltabskarte_->SetVisible(karteKlassisch || karteNeu);
            resetltabs();
        }
        if (seite == TabUebersicht) {
            SetzeTitel(lUebersichtCaption->Caption());
            // There is one selection panel for both counting pages, so it has to change its parent
            // with the page. The start button is put back in view at the same time, with stop and
            // map hidden.
            panelBandModeAuswahl->SetParent(paneluebersichtInhalt);
            btnReportKarte->SetVisible(false);
            btnReportStop->SetVisible(false);
            btnReportStart->SetVisible(true);
            ZeigeEinschraenkung(lachtunguebersicht);
        } else if (seite == TabEinzeln) {
            SetzeTitel(Statistiken().GetStatString(StatWas, 6) + u" - " + Uebersetze(u"Statistiken"));
            panelBandModeAuswahl->SetParent(paneleinzelnInhalt);
            btnReportKarte->SetVisible(false);
            btnReportStop->SetVisible(false);
            btnReportStart->SetVisible(true);
            ZeigeEinschraenkung(lachtungeinzeln);
            EinzelnSeiteAktiv();
        } else if (seite == TabKarte2) {
            SetzeTitel(seite->Caption());
            KarteSeiteAktiv();
        } else if (seite == TabKarte1) {
            SetzeTitel(seite->Caption());
            KarteStartSeiteAktiv();
        } else if (seite == tabaufgaben) {
            SetzeTitel(Uebersetze(u"Aufgaben"));
        } else if (seite == TabStandard) {
            SetzeTitel(Uebersetze(u"Standardliste mit Zuvuzevauszug"));
            // The list shown in the single-statistics dashboard comes home to its tab.
            GibStandardlisteZurueck();
            Standardliste()->InitStatBrow(false);
        } else if (seite == TabErweitert) {
            SetzeTitel(Uebersetze(u"Weitere Listen"));
            StatEigListenZeigen(this, Form_EigListen, TabErweitert, TabStatEigListenErgebnis);
        } else if (seite == tabDiagrammneu) {
            SetzeTitel(seite->Caption());
            // InitDiagramm changes the sizes of chart panels. The flag holds back the resize
            // reactions while it runs; the two resize methods are then called once, explicitly,
            // when the layout is complete.
            keinDiagrammResize = true;
            InitDiagramm();
            keinDiagrammResize = false;
            // The chart of the single-statistics dashboard comes home to its tab.
            if (Neu7()) AllDashboardSetDiagramm(false);
            PanelDiagrammNeuResize(Sender);
            panelDiagrammNeuUntergrundMitteResize(Sender);
        } else if (seite == TabMatrixUebersicht || seite == TabMatrix) {
            SetzeTitel(ZeigeStatistikMatrix(*this, seite == TabMatrixUebersicht));
        } else if (seite == tabDXCCaward) {
            // The award form is created on the first visit. Its two panels are moved onto the tab
            // sheet while the form itself keeps owning them, which is why the destructor deletes
            // the form before the sheets go. InitMitDaten runs on later visits too.
            if (!Form_DXCCAward) {
                auto* f = new TStatistiken_DXCCAwardForm(this);
                Form_DXCCAward = f;
                f->panelAbstandDXCCAward->SetParent(tabDXCCaward);
                f->panelDXCCAward->SetParent(tabDXCCaward);
            }
            static_cast<TStatistiken_DXCCAwardForm*>(Form_DXCCAward)->InitMitDaten();
            SetzeTitel(seite->Caption());
        } else if (seite) {
            SetzeTitel(seite->Caption());
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.PagesChange");
    }
    if (gesperrt) ScreenSS().Unlockwindow(pFormStatistik, u"TStatistiken.PagesChange (pFormStatistik)");
    // A null sender, as passed by InitReport, doesn't refresh the right-hand panel from here. An
    // inactive window doesn't either; DoOnFormShow starts the same timer when the window is shown.
    if (aktiv && Sender) TimerAktualisiereRechts->SetEnabled(true);
    SetThemaMusteriD(GetThemaMusterID());
    Spur(u"TStatistiken.PagesChange out " + seitenName, 2);
}

// Draws one tab with its caption centred. TabIndex counts visible tabs only, whereas Pages counts
// hidden ones as well, so the page has to be searched for. If page 0 is visible, page 1 hidden and
// page 2 visible, then TabIndex 1 means page 2.
void TStatistiken::PagesDrawTab(TPageControl* Control, Integer TabIndex, const TRect& Rect, bool Active) {
    TTabSheet* seite = nullptr;
    Integer n = -1;
    for (Integer i = 0; i < Control->PageCount(); ++i)
        if (Control->Pages(i)->TabVisible() && ++n == TabIndex) {
            seite = Control->Pages(i);
            break;
        }
    if (!seite) return;
    TCanvas& c = Control->Canvas();
    c.Brush().SetColor(Active ? clSilver : clWhite);
    c.FillRect(Rect);
    const String t = seite->Caption();
    c.TextOut(Rect.Left + (Rect.Right - Rect.Left - c.TextWidth(t)) / 2,
              Rect.Top + (Rect.Bottom - Rect.Top - c.TextHeight(t)) / 2, t);
}

// Switches to a page from code or from the label strip, and calls PagesChange itself so that the
// sender reaches it. The window stays locked over both steps, so the user doesn't see the empty
// page first.
void TStatistiken::ShowTab(TObject* Sender, TTabSheet* tab) {
    Spur(u"TStatistiken.ShowTab in " + tab->Name(), 1);
    bool gesperrt = false;
    if (!allwindowlocked) {
        gesperrt = ScreenSS().Lockwindow(pFormStatistik, u"TStatistiken.ShowTab (pFormStatistik)");
        // allwindowlocked tells nested calls that an outer one already holds the lock. It takes
        // the result of the attempt, so a failed lock doesn't claim to exist, and only the call
        // that obtained the lock releases it. A ShowTab inside a locked InitReport thus leaves the
        // outer lock in place.
        allwindowlocked = gesperrt;
    }
    try {
        Pages->SetActivePage(tab);
        PagesChange(Sender);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.ShowTab");
    }
    if (gesperrt) {
        ScreenSS().Unlockwindow(pFormStatistik, u"TStatistiken.ShowTab (pFormStatistik)");
        allwindowlocked = false;
    }
    Spur(u"TStatistiken.ShowTab out " + tab->Name(), 2);
}

// Shows the tabs that make sense for the chosen kind. The matrix is offered for DXCC, DOK and WAE,
// the award tab for DXCC, and the lists for everything except the overview. StatWas must already
// be set. The map tab is left to PagesChange.
void TStatistiken::SetzeTabsFuerArt() {
    const bool ueb = StatIn(stUebersicht, StatWas);
    const bool matrix = (StatWas & (StatSet(stDXCC) | StatSet(stDOK) | StatSet(stWAE))) != 0;
    const bool dxcc = StatIn(stDXCC, StatWas);
    if (SchemaKV2()) {
        TabUebersicht->SetTabVisible(ueb);
        TabEinzeln->SetTabVisible(!ueb);
        TabStandard->SetTabVisible(!ueb);
        tabDiagrammneu->SetTabVisible(true);
        TabErweitert->SetTabVisible(!ueb);
        TabStatEigListenErgebnis->SetTabVisible(false);
        TabMatrixUebersicht->SetTabVisible(matrix);
        TabMatrix->SetTabVisible(false);
        tabDXCCaward->SetTabVisible(dxcc);
    } else {
        // Outside the oldest scheme the page control hides its own tabs completely and the label
        // strip takes over. The pages can still be activated by code, which is how ShowTab works.
        for (Integer i = 0; i < Pages->PageCount(); ++i) Pages->Pages(i)->SetTabVisible(false);
    }
    lTabsStandard_->SetVisible(!ueb);
    ltabsErweitert_->SetVisible(!ueb);
    ltabsdxccaward_->SetVisible(dxcc);
    ltabsmatrix_->SetVisible(matrix);
    resetltabs();
}

// Switches the window to another kind. StatWas is set first, because the tabs, the page title, the
// map offer and the pattern are all derived from it. After that come tabs, page, captions and the
// menu marking, under one lock if lockwin asks for it. The counters are set to 0; no count is
// started here.
void TStatistiken::InitReport(enumsetStatTyp was, bool lockwin) {
    Spur(u"TStatistiken.InitReport in", 1);
    StatWas = was;
    bool gesperrt = false;
    if (lockwin && !allwindowlocked) {
        gesperrt = ScreenSS().Lockwindow(pFormStatistik, u"TStatistiken.InitReport (pFormStatistik)");
        allwindowlocked = gesperrt;
    }
    // Can be called twice: the first call clears gesperrt, the second then returns at once. The
    // early exit for a pending close and the normal end both use it, and a lock taken by an outer
    // caller is not touched.
    auto entsperre = [&] {
        if (!gesperrt) return;
        ScreenSS().Unlockwindow(pFormStatistik, u"TStatistiken.InitReport (pFormStatistik)");
        allwindowlocked = false;
        gesperrt = false;
    };
    try {
        const String name = Statistiken().GetStatString(was, 6);
        SetzeTabsFuerArt();
        panelAufgabenResize(nullptr);
        // The explanatory texts a little smaller than the links.
        if (lZeigeStandardListe)
            for (TLabel* l : {lreportTextLinks, lreportTextrechts})
                l->Font().SetSize(Integer(std::lround(0.9 * lZeigeStandardListe->Font().Size())));
        Pages->SetActivePage(StatIn(stUebersicht, was) ? TabUebersicht : TabEinzeln);
        PagesChange(nullptr);
        lReportNameKv3->SetCaption(Uebersetze(u"Anzahl") + u" " + name + u" :");
        lUebersichtCaption->SetCaption(StatIn(stUebersicht, was) ? Uebersetze(u"alle Statistiken")
                                                                 : name + u" - " + Uebersetze(u"Statistiken"));
        lreportTextLinks->SetCaption(Strings().strErsetze(
            lreportTextLinksVorlage, u"xxxx", Uebersetze(u"für einzelne") + u" " + name + u" " + Uebersetze(u"gesamt")));
        lReportAnzGearbeitetKv3->SetCaption(u"0");
        lReportAnzBestaetigtKv3->SetCaption(u"0");
        const bool dokldk = (was & (StatSet(stDOK) | StatSet(stLDK))) != 0;
        paneleinzelnDXCCAuswahl->SetVisible(dokldk);
        // A close requested in the meantime ends the method before the country list is read from
        // the database. The lock is released by hand because the normal release further down is
        // skipped, and so is the question about rebuilding.
        if (closeverlangt) {
            entsperre();
            Spur(u"TStatistiken.InitReport out", 2);
            return;
        }
        if (dokldk) FuelleDXCCAuswahl();
        btnDXCCAwardKv4->SetVisible(!Neu7() && StatIn(stDXCC, was));
        btnCFDDatei->SetVisible(StatIn(stDXCC, was));
        // Marks the chosen kind in bold. If the set contains the overview, only the overview label
        // becomes bold, even if single kinds are in the set as well.
        for (size_t i = 0; i < MenueLabels.size(); ++i)
            MenueLabels[i]->Font().SetStyle(kMenue[i].typ == stUebersicht ? (StatIn(stUebersicht, was) ? TFontStyles{fsBold} : TFontStyles{})
                                                                           : (StatIn(kMenue[i].typ, was) && !StatIn(stUebersicht, was) ? TFontStyles{fsBold} : TFontStyles{}));
        AnpassungErgebnisAlle();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.InitReport");
    }
    entsperre();
    // A logbook whose counters carry another version number leads to the offer of a rebuild. The
    // question comes after the unlocking, as a message box over a frozen window would be hard to
    // use. On yes the overview is opened first, since the progress bar and the rebuild button are
    // on that page. On no, nothing is stored, so the question returns next time.
    if (dbProjectFest && dbProjectFest->statversion() != kStatistikVersion &&
        Messages().qkJaNeinFrage(Uebersetze(u"Statistik"), Uebersetze(u"Versionsprüfung"),
                                 Uebersetze(u"Verschiedene Statistik-Einträge wurden seit dem letzten Aufruf der "
                                            u"Statistik aktualisiert.") +
                                     u"\r\n\r\n" + Uebersetze(u"Soll die Statistik jetzt einmalig neu aufgebaut werden?"),
                                 true)) {
        Pages->SetActivePage(TabUebersicht);
        PagesChange(nullptr);
        btnstatistik_neuaufbauenClick();
    }
    Spur(u"TStatistiken.InitReport out", 2);
}

// Fills the combo box with the countries that occur in the statistics of the chosen kind. Instead
// of reading every record, it jumps from one value to the next: after a hit, the search starts
// again at the value IncStr makes from it, padded with blanks to 6 characters. With many records
// for one country this still needs one search per country.
void TStatistiken::FuelleDXCCAuswahl() {
    comboAuswahl->Items().Clear();
    if (dbProjectFest) {
        TdbStatistik s(eStatistikKV, dbProjectFest, eDBFlushNein, eTreiberSQLite);
        const enumStatTyp typ = Statistiken().GetStatTypFromSet(StatWas);
        String vorher;
        bool erste = true;
        for (bool ok = s.SearchDXCC(typ, String(), eDBLimitAll, eDBSearchCheckedAlle); ok;) {
            const String d = s.DXCC();
            // Ends the loop at a blank value or when the search returns the same country again,
            // which would otherwise repeat forever. The first hit is exempt, so records without a
            // country can appear as an empty entry at the top.
            if (!erste && (Trim(d).empty() || d == vorher)) break;
            erste = false;
            comboAuswahl->Items().Add(Trim(d));
            vorher = d;
            ok = s.SearchDXCC(typ, Strings().IncStr(d, 6, u' '), eDBLimit1, eDBSearchCheckedAlle);
        }
    }
    // If the remembered country is not in the list, IndexOf gives -1 and nothing is selected,
    // while sStatDXCC keeps its value for the count. An empty list receives the default country as
    // its one entry, and this is selected.
    Integer wahl = comboAuswahl->Items().IndexOf(sStatDXCC);
    if (comboAuswahl->Items().Count() == 0) {
        comboAuswahl->Items().Add(Setups()._GlobDOKDXCC);
        wahl = 0;
    }
    comboAuswahl->SetItemIndex(wahl);
}

// Puts together a notice of what restricts the count: date range, a confirmation mark that differs
// from the QSL settings, and an extended condition. With a start of 2020-01-01 and no end, the
// range runs up to today's date; with an end only, the part before the hyphen stays empty. Caption
// and hint are set in every case, but the label is shown only in the older layouts and only if
// something is restricted.
void TStatistiken::ZeigeEinschraenkung(TLabel* l) {
    const ToSetupStatistik& st = *Setups().getStatistik();
    String s;
    if (st.DatumVon > 0 || st.DatumBis > 0) {
        s = Uebersetze(u"Datumseinschränkung") + u": ";
        if (st.DatumVon > 0) s += Dates().DateToDateString(st.DatumVon, u"yyyy-mm-dd");
        s += u"-" + (st.DatumBis > 0 ? String(Dates().DateToDateString(st.DatumBis, u"yyyy-mm-dd"))
                                     : String(Dates().TodayString(u"yyyy-mm-dd")));
    }
    const String qslZeichen = Setups().getQSL()->BestaetigtZeichen;
    const bool marke = getStatBestaetigtZeichen() != qslZeichen;
    if (marke) s += u" " + Uebersetze(u"Bestätigtzeichen") + u": " + getStatBestaetigtZeichen() + u"<>" + qslZeichen;
    const bool erweitert = st.ErweitertValues[1].o != 0;
    if (erweitert) s += u" " + Uebersetze(u"Einschränkung bei erweiterten Einstellungen");
    l->SetCaption(s);
    l->SetHint(Uebersetze(u"In den Einstellungen rechts wurde die Auswahl der Statistikeinträge eingeschränkt.") + u" " + s);
    l->SetVisible(!Neu7() && (st.DatumVon > 0 || st.DatumBis > 0 || marke || erweitert));
}

// An empty setting means that the statistics use the same confirmation mark as the QSL settings.
// Counting and the notice both go through this method, so they agree on what counts as confirmed.
String TStatistiken::getStatBestaetigtZeichen() const {
    const String s = Setups().getStatistik()->Bestaetigtzeichen;
    return s.empty() ? Setups().getQSL()->BestaetigtZeichen : s;
}

// Translates the ticks into the strings the query needs. Bands become strings of band codes: with
// 80 m and 40 m listed and 80 m ticked, allebaender holds the codes 98 and 99 and suchbaender
// holds 98. Modes are codes in the same way for groups, or names each followed by a comma for
// single modes, such as "CW,SSB,". The output strings are cleared first, so old contents don't
// matter.
void TStatistiken::GetSuchModeBand(String& allemodi, String& suchmodi, String& allebaender, String& suchbaender,
                                   bool& einzelmodi, String& seinzelmodi) {
    allebaender.clear();
    suchbaender.clear();
    if (checkBaender__->Visible()) {
        const Integer n = checkBaender__->Items().Count();
        for (Integer i = 0; i + 1 < n; ++i) {
            const Char c = Baender().BandName2Code(checkBaender__->Items()[i]);
            allebaender += c;
            if (checkBaender__->Checked(i)) suchbaender += c;
        }
        // "alle" as the last entry empties the search string, and empty means no restriction by
        // band. This is needed because e3cClick ticks the single bands along with "alle", so the
        // loop has collected their codes. The fixed boxes need no such step: ticking "alle" there
        // clears the band boxes.
        if (n > 0 && checkBaender__->Checked(n - 1)) suchbaender.clear();
    } else {
        for (auto& [box, code] : BandBoxen) {
            allebaender += code;
            if (box->Checked()) suchbaender += code;
        }
    }
    allemodi.clear();
    suchmodi.clear();
    seinzelmodi.clear();
    einzelmodi = Setups().getStatistik()->reporteinzelmodi;
    const Integer n = checkmodi__->Items().Count();
    const String alle = Uebersetze(u"alle Modi");
    for (Integer i = 0; i < n; ++i) {
        const String t = checkmodi__->Items()[i];
        if (einzelmodi) {
            if (t == alle) continue;
            allemodi += t + u",";
            if (checkmodi__->Checked(i)) seinzelmodi += t + u",";
            continue;
        }
        if (t == alle && checkmodi__->Checked(i)) {
            // For mode groups, "0" is the value for everything and overrides codes collected
            // before it. Leaving the loop here loses nothing from allemodi, since "alle Modi" is
            // the last entry.
            suchmodi = u"0";
            break;
        }
        const Char c = Modi().GetModeCode(t);
        allemodi += c;
        if (checkmodi__->Checked(i)) suchmodi += c;
    }
}

// Shared by the band boxes, both lists and code that passes null. It sets the displayed counters
// to 0, because they no longer fit the selection, and then keeps "alle" and the single entries
// consistent. inclick stops the nested clicks that setting a box produces; without it the
// corrections would trigger each other.
void TStatistiken::e3cClick(TObject* Sender) {
    if (inclick) return;
    inclick = true;
    lReportAnzGearbeitetKv3->SetCaption(u"0");
    lReportAnzBestaetigtKv3->SetCaption(u"0");
    for (TStatUebersichtZeile& z : Uebersicht) {
        z.gearbeitet->SetCaption(u"0");
        z.bestaetigt->SetCaption(u"0");
    }
    const bool bandBox = std::any_of(BandBoxen.begin(), BandBoxen.end(), [&](auto& b) { return b.first == Sender; });
    // For the fixed boxes "alle" and single bands exclude each other. Ticking a band clears
    // "alle", ticking "alle" clears the bands, and if no band is left ticked "alle" comes back, so
    // the boxes can't end up with nothing chosen.
    if (bandBox) ealleBaender_->SetChecked(false);
    if (Sender == ealleBaender_ && ealleBaender_->Checked())
        for (auto& b : BandBoxen) b.first->SetChecked(false);
    if (Sender && (bandBox || Sender == ealleBaender_) &&
        std::none_of(BandBoxen.begin(), BandBoxen.end(), [](auto& b) { return b.first->Checked(); }))
        ealleBaender_->SetChecked(true);
    // In the lists a click on the last entry copies its state to the others: in the mode list of
    // the design, with 14 entries, clicking index 13 sets indexes 0 to 12. A click elsewhere
    // clears the last entry as soon as some single entry is ticked. Unticking SSB while everything
    // is ticked therefore leaves the other modes ticked and "alle Modi" cleared.
    auto listenRegel = [](TCheckListBox* l) {
        const Integer n = l->Items().Count();
        if (n == 0) return;
        if (l->ItemIndex() == n - 1) {
            for (Integer i = 0; i + 1 < n; ++i) l->SetChecked(i, l->Checked(n - 1));
            return;
        }
        for (Integer i = 0; i + 1 < n; ++i)
            if (l->Checked(i)) {
                l->SetChecked(n - 1, false);
                return;
            }
    };
    if (!Sender || Sender == checkmodi__) listenRegel(checkmodi__);
    if (KV7Fkt(eKV7FktAllg)) listenRegel(checkBaender__);
    inclick = false;
}

// Counts one kind with the current selection and writes both results. The query is called for its
// two totals, handed back in conf and wkd; no list control is passed to it. The selection is read
// anew on each call, so a change made between two rows of an overview count applies to the
// following rows.
void TStatistiken::Zaehle(enumStatTyp typ, const String& dxcc, TLabel* gearbeitet, TLabel* bestaetigt) {
    String allemodi, suchmodi, allebaender, suchbaender, seinzelmodi;
    bool einzel = false;
    GetSuchModeBand(allemodi, suchmodi, allebaender, suchbaender, einzel, seinzelmodi);
    Integer conf = 0, wkd = 0;
    Statistiken().getListeSQL(StatSet(typ), dxcc, suchbaender, suchmodi, getStatBestaetigtZeichen(), dbProjectFest,
                              nullptr, conf, wkd, einzel, seinzelmodi, false, false, String(), false, eStatViewNone,
                              nullptr, false, nullptr);
    gearbeitet->SetCaption(IntToStr(wkd));
    bestaetigt->SetCaption(IntToStr(conf));
}

// Handles both start and stop. Since ProcessMessages runs between the rows, a click on stop can
// enter this method a second time while the first call is still counting; the inner call sets
// GlobReportStop and returns, and the outer loop sees it before the next row. A row whose query
// has begun is still finished. The buttons are put back after the catch, so they also recover from
// a failed query.
void TStatistiken::btnReportStartClick(TObject* Sender) {
    Spur(u"TStatistiken.btnReportStartClick in", 1);
    if (Sender == btnReportStop) {
        Statistiken().GlobReportStop = true;
        btnReportStop->SetVisible(false);
        Application->ProcessMessages();
        return;
    }
    Statistiken().GlobReportStop = false;
    btnReportStart->SetVisible(false);
    btnReportStop->SetVisible(true);
    Application->ProcessMessages();
    try {
        if (StatIn(stUebersicht, StatWas)) {
            for (TStatUebersichtZeile& z : Uebersicht) {
                if (Statistiken().GlobReportStop || closeverlangt) break;
                if (!z.box->Checked() || !z.panel->Visible()) continue;
                // DOK and LDK in the overview are counted for the default country; the other kinds
                // get an empty country. On the single-kind page, the country chosen in the combo
                // box is passed instead.
                const bool dok = z.typ == stDOK || z.typ == stLDK;
                Zaehle(z.typ, dok ? Setups()._GlobDOKDXCC : String(), z.gearbeitet, z.bestaetigt);
                Application->ProcessMessages();
            }
            UebersichtClick(nullptr);
        } else {
            Zaehle(Statistiken().GetStatTypFromSet(StatWas), sStatDXCC, lReportAnzGearbeitetKv3, lReportAnzBestaetigtKv3);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.btnReportStartClick");
    }
    btnReportStop->SetVisible(false);
    btnReportStart->SetVisible(true);
    Spur(u"TStatistiken.btnReportStartClick out", 2);
}

// Rebuilds the counters of the logbook behind a progress window. It does nothing without a logbook
// or while a rebuild is running, which matters because the progress callback processes messages
// and the button can be clicked again. InAufbauStatistik also keeps MenueBeendenClick from closing
// the window meanwhile.
void TStatistiken::btnstatistik_neuaufbauenClick() {
    if (InAufbauStatistik || !dbProjectFest) return;
    InAufbauStatistik = true;
    InitStatAbbruchangefordert = false;
    auto fenster = std::make_unique<TFortschrittWinCtrl>();
    fenster->Init(this, Uebersetze(u"Statistikaufbau"), Uebersetze(u"Aufbau Statistik, bitte warten..."), 1, true,
                  false, false);
    fenster->Execute();
    FortschrittWinCtrl = fenster.get();
    StatistikFkt().OnFortschritt = [this](enumStatistikAufbauFortschritt m, Integer a, Integer g, bool& abbruch) {
        StatistikAufbauFortschritt(m, a, g, abbruch);
    };
    try {
        StatistikFkt().InitStatistik(dbProjectFest, true);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.btnstatistik_neuaufbauenClick");
        Messages().qkFehler(Uebersetze(u"Die Statistik konnte nicht neu aufgebaut werden."));
    }
    // The callback is removed first, then the pointer, then the window it points to.
    // StatistikFkt() outlives this call, so a callback left behind would go on referring to this
    // form and to a progress window already freed.
    StatistikFkt().OnFortschritt = {};
    FortschrittWinCtrl = nullptr;
    fenster.reset();
    InAufbauStatistik = false;
    ProgressBar->SetVisible(false);
}

// Called by the rebuild at its start, for its progress and at its end. To limit the cost of
// repainting, progress is shown at multiples of ten: with 95 records the bar moves at 10, 20 and
// so on up to 90, and the end call sets the last position. Messages are processed at those steps
// too, so a click on cancel takes effect there. A total of 0 is raised to 1 to give the bar a
// usable range.
void TStatistiken::StatistikAufbauFortschritt(enumStatistikAufbauFortschritt mode, Integer aktuell, Integer gesamt,
                                              bool& Abbruch) {
    switch (mode) {
    case eStatistikAufbauFInit:
        fortschrittSchritte = 0;
        ProgressBar->SetMax(std::max<Integer>(gesamt, 1));
        ProgressBar->SetPosition(aktuell);
        if (FortschrittWinCtrl) FortschrittWinCtrl->UpdateAnzeige(String(), aktuell, Abbruch, std::max<Integer>(gesamt, 1));
        ProgressBar->SetVisible(true);
        btnstatistik_neuaufbauen->SetCaption(Uebersetze(u"Aufbau Statistik, bitte warten..."));
        break;
    case eStatistikAufbauFProgress:
        if (aktuell % 10 == 0) {
            ProgressBar->SetPosition(aktuell);
            if (FortschrittWinCtrl) FortschrittWinCtrl->UpdateAnzeige(String(), aktuell, Abbruch, 0);
            ++fortschrittSchritte;
            Application->ProcessMessages();
        }
        break;
    case eStatistikAufbauFEnd:
        ProgressBar->SetPosition(aktuell);
        btnstatistik_neuaufbauen->SetCaption(Uebersetze(u"Statistik neu aufbauen"));
        break;
    }
    // A stop asked for by the window holds whatever the progress window answered.
    if (InitStatAbbruchangefordert || StatistikAbbruchangefordert) Abbruch = true;
}

void TStatistiken::MenueLabelClick(enumsetStatTyp was) { InitReport(was, true); }

// The leading :: selects the free function with the same name. Without it the name would refer to
// this method itself.
void TStatistiken::ErstelleCFDDatei(bool ausQSOs) { ::ErstelleCFDDatei(dbProjectFest, ausQSOs, this); }

bool TStatistiken::UnterformenErlaubenEnde() {
    // Both are asked: the matrix only turns a running drawing into a stop request.
    bool ok = true;
    if (auto* f = dynamic_cast<TStatistiken_DXCCAwardForm*>(Form_DXCCAward)) ok = f->CheckEnde();
    if (!StatistikMatrixEnde(*this)) ok = false;
    return ok;
}

void TStatistiken::MenueBeendenClick(TObject*) {
    // Not while a progress window is open (the rebuild of the counters), nor while the award or
    // matrix tab refuses (an update from the log that runs is asked to stop).
    if (InAufbauStatistik || FortschrittWinCtrl) return;
    if (!UnterformenErlaubenEnde()) return;
    closeverlangt = true;
    // Maps that are being drawn are told to stop, so the close doesn't have to wait until they are
    // complete. Entries that hold no map yet are skipped.
    for (auto& k : statKarte)
        if (k) k->SetStopZeichnen(true);
    // Embedded in the main window, the statistics are hidden by a posted message, which the main
    // window handles after this click has returned. As a window of its own the form is closed,
    // which goes through OnCloseQuery.
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pFormStatistik)) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}

void TStatistiken::FormKeyDown(TObject*, Word& Key, TShiftState) {
    Spur(u"TStatistiken.FormKeyDown " + IntToStr(Key));
    if (Key == VK_F1) {
        Key = 0;
        if (!Application->HelpContext(kStatistikHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
        return;
    }
    if (Key != VK_ESCAPE) return;
    // Setting Key to 0 marks Escape as used, so the focused control doesn't react to it as well.
    // The sub-forms are asked before the user is, which avoids a question whose yes could not be
    // carried out.
    Key = 0;
    if (!UnterformenErlaubenEnde()) return;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Statistik verlassen?"), true)) return;
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pFormStatistik)) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}

void TStatistiken::FormShow() {
    Spur(u"TStatistiken.FormShow in", 1);
    UnterdrueckeFlackern(false, false);
    Spur(u"TStatistiken.FormShow out", 2);
    // aktiv is set after the window has been prepared. From here on, the timers handled by
    // TimerLauf do their work instead of waiting, and closing saves the ticks.
    aktiv = true;
}

// Deactivating also asks a running award update to stop, since its progress would no longer be
// visible. Activating has no such side effect.
void TStatistiken::setaktiv(bool b) {
    aktiv = b;
    if (!b) DXCCAwardLaufRolle()().AbbruchAnfordern();
}

// Returns the text to show when the program closes, or an empty string if no award update is
// running. Asking is not neutral: while an update runs, the call also requests its end.
String TStatistiken::CloseMeldung() {
    if (!DXCCAwardLaufRolle()().InAktualisieren()) return String();
    DXCCAwardLaufRolle()().AbbruchAnfordern();
    return Uebersetze(u"Aktualisieren-Funktion im DXCC-Award-Modul wird beendet.");
}

// Reports work that is pending or running. An enabled map timer counts as work, because the
// drawing it will start is still to come; TimerLauf switches the timer off when its turn has come.
bool TStatistiken::InStatistik() const {
    return TimerResizeKarteDashboard->Enabled() || statkartetimer->Enabled() || statkartetimer2->Enabled() ||
           inzeichnekarte || InAufbauStatistik;
}

// Saves the window's state to the logbook on closing or hiding: the ticks in the order of kZeilen,
// and the choice between single modes and groups. aktiv is cleared first, so the calls from
// OnCloseQuery and PreFormDestroy together save once. Change at the end passes the values set
// before it on to the database. Without a logbook only the deactivation happens.
void TStatistiken::DoFormCloseOderHide() {
    setaktiv(false);
    if (!dbProjectFest) return;
    for (size_t i = 0; i < Uebersicht.size(); ++i) (dbProjectFest->*kZeilen[i].setze)(Uebersicht[i].box->Checked());
    dbProjectFest->setStatalleeinzelmodizeigen(Setups().getStatistik()->reporteinzelmodi);
    dbProjectFest->Change(eDBChangeStd);
}

void TStatistiken::PreFormDestroy() {
    if (aktiv) DoFormCloseOderHide();
}

// Carries out a request from the function search, given as text in sNebenFktParam, and then
// refreshes the right-hand panel. The kind is chosen first and the page second, because
// MenueLabelClick itself moves to the overview or single-kind page and would undo a page chosen
// earlier.
void TStatistiken::DoOnFormShow() {
    Spur(u"TStatistiken.DoOnFormShow in", 1);
    if (eNebenFkt == eNebenFkt_TextParam) {
        eNebenFkt = static_cast<enumNebenFkt>(0);
        // Works on a copy. The calls below process messages and switch pages, and the search text
        // must stay the same through all the comparisons until it is cleared at the end.
        const String p = sNebenFktParam;
        if (p.find(u':') == String::npos) MenueLabelClick(StatSet(stUebersicht));
        const std::pair<const char16_t*, enumStatTyp> arten[] = {
            {u"DXCC:", stDXCC},         {u"DOK:", stDOK},         {u"LDK:", stLDK},     {u"CQ-Zonen:", stCQ},
            {u"ITU-Zonen:", stITU},     {u"IOTA:", stIOTA},       {u"Kontinente:", stCont}, {u"Special:", stSpecial},
            {u"Locator:", stLoc4},      {u"WAE:", stWAE},         {u"US-Staaten:", stState}, {u"US-Counties:", stCounty},
        };
        // A kind is recognised by its name followed by a colon; a text without a colon has already
        // led to the overview. The loop does not stop at a hit, so if several names match, each is
        // applied in turn and the last one stays. The extra fields are tested after the built-in
        // kinds and can therefore replace them.
        for (const auto& [k, t] : arten)
            if (p.find(k) != String::npos) MenueLabelClick(StatSet(t));
        const auto* zf = Setups().getZusatzfelder();
        for (Integer i = 1; i <= 10; ++i) {
            const String& n = zf->M[i].Name;
            if (!n.empty() && p.find(n + u":") != String::npos)
                MenueLabelClick(StatSet(static_cast<enumStatTyp>(i <= 6 ? stLog1 + i - 1 : stLog7 + i - 7)));
        }
        const TStatistikFunktionen& f = StatistikFunktionen();
        // An empty function name would be found in any text, so it is ruled out before searching.
        auto hat = [&](const String& s) { return !s.empty() && p.find(s) != String::npos; };
        if (hat(f.StatistikFenster.substr(1)) || hat(f.Uebersicht))
            ShowTab(nullptr, StatIn(stUebersicht, StatWas) ? TabUebersicht : TabEinzeln);
        if (hat(f.Diagramme)) ShowTab(ltabsdiagramm_, tabDiagrammneu);
        if (hat(f.Karten)) ShowTab(ltabskarte_, TabKarte2);
        if (hat(f.Liste)) ShowTab(lTabsStandard_, TabStandard);
        if (hat(f.Auswertung)) ShowTab(ltabsErweitert_, TabErweitert);
        if (hat(f.Matrix)) ShowTab(ltabsmatrix_, TabMatrixUebersicht);
        if (hat(f.Award)) ShowTab(ltabsdxccaward_, tabDXCCaward);
        if (hat(f.CFDDatei)) {
            MenueLabelClick(StatSet(stDXCC));
            ShowTab(ltabsdxccaward_, tabDXCCaward);
            // Lets the page switch finish, including painting, before the button is clicked by
            // code. The file or the rebuild thus starts from a window that already shows the
            // matching page.
            Application->ProcessMessages();
            btnCFDDatei->Click();
        }
        if (hat(f.Neuaufbau)) {
            MenueLabelClick(StatSet(stUebersicht));
            ShowTab(nullptr, TabUebersicht);
            Application->ProcessMessages();
            btnstatistik_neuaufbauen->Click();
        }
        sNebenFktParam.clear();
    }
    TimerAktualisiereRechts->SetEnabled(true);
    Spur(u"TStatistiken.DoOnFormShow out", 2);
}
