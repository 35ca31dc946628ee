/*
 * Puts the DXCC award page of the statistics window together: a summary column, the award list and
 * a button bar, built in code by a sub-form. The form owns a control object that binds the list
 * browser to the project's award table and passes work on to the shared function object from
 * DXCCAwardFkt(). Most button clicks go through Rahmen, which turns them away without a project or
 * during an update, then ask a one-shot timer to rebuild the summary. Progress comes back through
 * a callback that pumps messages, so a stop request travels through flags that the callback reads.
 */
#include "awards/manage/dxcc_award_tab.h"

#include "awards/manage/dxcc_award_dialogteile.h"
#include "awards/manage/dxcc_award_liste.h"
#include "awards/manage/dxcc_award_summe.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "awards/tables/statalle_dienst.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitter.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {

// Writes a trace line if the program facade exists. Callers pass 1 on entering a method and 2 on
// leaving it; 0 marks a plain line.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Asks the registered role for the statistics window on each call, so no reference to the window
// is kept here.
IStatalleFenster& Fenster() { return StatalleFensterRolle()(); }

}  // namespace

// ------------------------------------------------------------------------ glue object

TStatControlDXCCAward::TStatControlDXCCAward(TqkForm* owner, TqkBrow* brow, TdbProject* p, const String& adxcc, TqkForm* skal)
    : StatOwner(owner), browDXCCAward(brow), dbProject(p) {
    // Open comes before the table object for the same project is made; the destructor pairs it
    // with Close as its last step.
    DXCCAwardFkt().Open(p);
    dbDXCCAward = std::make_unique<TdbDXCCAward>(eDXCCAward, p, eTreiberSQLite);
    // The browser control receives a raw pointer to the table, so dbDXCCAward has to outlive
    // browCtrl.
    browCtrl = std::make_unique<TDxccawardBrowCtrl>(brow, OhneAktualDXCCAward, adxcc, p, dbDXCCAward.get(), skal);
}

// Takes things down in the reverse order of the constructor. The pointer oDXCCAwardFkt is tested
// here instead of calling DXCCAwardFkt(), since the function object may be null by now.
TStatControlDXCCAward::~TStatControlDXCCAward() {
    if (oDXCCAwardFkt) {
        // The function object lets go of the summary box and the summary list first, while the
        // form's panels that show them still exist.
        oDXCCAwardFkt->EntferneZFBoxAufPanel();
        oDXCCAwardFkt->EntferneZFListeAufPanel();
        // Asks work that is still running in the function object to stop.
        oDXCCAwardFkt->Abbruchangefordert = true;
    }
    // The browser control goes before the table because it holds a raw pointer to it.
    browCtrl.reset();
    dbDXCCAward.reset();
    if (oDXCCAwardFkt) oDXCCAwardFkt->Close(dbProject);
}

// Runs the award update for the project. InDXCCAward is true for the length of the run; Rahmen,
// CheckEnde, the print link and the summary timer read it to keep out of the way.
void TStatControlDXCCAward::Aktualisieren() {
    if (OhneAktualDXCCAward) return;
    InDXCCAward = true;
    TDXCCAwardFkt& f = DXCCAwardFkt();
    // The handler is lent to the shared function object for this run and taken back below, so
    // later work there does not call into a form that may be gone.
    f.OnFortschrittDXCCAward = OnFortschritt;
    try {
        f.Aktualisieren(dbProject);
    } catch (const Exception&) {
        // An Exception is logged and goes no further, so the lines below still clear the handler
        // and the running flag. Without that the page would refuse its buttons from then on.
        ProtokolliereAusnahme(u"TStatControlDXCCAward.Aktualisieren");
    }
    f.OnFortschrittDXCCAward = nullptr;
    InDXCCAward = false;
}

void TStatControlDXCCAward::Loeschen() { DXCCAwardFkt().loeschen(browCtrl.get()); }
void TStatControlDXCCAward::AlleLoeschen() { DXCCAwardFkt().Alleloeschen(browCtrl.get()); }
void TStatControlDXCCAward::Liste() { DXCCAwardFkt().ZFListe(dbProject); }

// Shows the summary box and acts on its result: 104 opens the setup, 105 starts an update, and
// other values just go back to the caller. The follow-up runs after ZFBox has returned.
Integer TStatControlDXCCAward::Zusammenfassung(bool mittext) {
    const Integer r = DXCCAwardFkt().ZFBox(dbProject, mittext, false);
    if (r == 104) setup();
    else if (r == 105) Aktualisieren();
    return r;
}

void TStatControlDXCCAward::Drucken() { DXCCAwardFkt().Drucken(dbProject, browCtrl.get()); }
void TStatControlDXCCAward::setup() { DXCCAwardFkt().Setup(dbProject); }
// Without a browser control the call gets null for both the browser and the control.
void TStatControlDXCCAward::Aendern() { DXCCAwardFkt().aendern(browCtrl ? browCtrl->brow : nullptr, browCtrl.get()); }

void TStatControlDXCCAward::Reinit() {
    if (browCtrl) browCtrl->Reinit();
}

void TStatControlDXCCAward::Check() { DXCCAwardFkt().Check(dbProject); }

// Rebuilds the summary inside apanel. The heading comes back through ueberschrift, which the
// caller puts into its title. ldummy must not be a component of apanel, or the loop below would
// delete it.
void TStatControlDXCCAward::ZFBoxAktualisieren(TPanel* apanel, TLabel* ldummy, String& ueberschrift, Integer ZFArt, Integer MaxWidth) {
    if (!apanel) return;
    // Automatic sizing is off while labels go and come, so the panel takes its new size once, at
    // the end, instead of after each label.
    apanel->SetAutoSize(false);
    // The labels of the previous summary go; buttons the panel owns stay.
    for (Integer i = apanel->ComponentCount() - 1; i >= 0; --i)
        if (auto* l = dynamic_cast<TLabel*>(apanel->Components(i))) delete l;
    // Runs after the old labels are gone, otherwise old and new lines would lie on top of one
    // another.
    DXCCAwardFkt().InitZFBoxAufPanel(dbProject, true, apanel, ldummy, ueberschrift, ZFArt, MaxWidth);
    apanel->SetAutoSize(true);
}

void TStatControlDXCCAward::ZFListeAktualisieren(TqkBrow* brow) { DXCCAwardFkt().InitZFListeAufPanel(dbProject, brow); }

// ------------------------------------------------------------------------ the sub-form

bool TStatistiken_DXCCAwardForm::NeuesLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }

// Creates the controls first, then scales and lays them out, then adapts the button bar, and
// creates the control object last, because that needs the finished list browser. The order
// matters: later steps read sizes, parents and visibility that earlier ones set.
TStatistiken_DXCCAwardForm::TStatistiken_DXCCAwardForm(TqkForm* aowner) : TqkForm(aowner, false), Statowner(aowner) {
    Spur(u"TStatistiken_DXCCAwardForm.FormCreate in", 1);
    SetName(u"Statistiken_DXCCAwardForm");
    SetCaption(Uebersetze(u"DXCC-Award"));
    SetClientSize(1000, 640);
    Font().SetName(u"Arial");
    // The layout and the colour scheme are two separate choices: neu decides which parts are shown
    // and which button kinds are used, kv2 decides whether panels get a background pattern.
    const bool neu = NeuesLayout();
    const bool kv2 = Setups().AktFarbschema() == eFarbschemaKV2;

    pFormStatistik = Neu<TqkPaintPanel>(this, this, u"pFormStatistik");
    pFormStatistik->SetAlign(alClient);
    pFormStatistik->SetCaption(String());
    panelAbstandDXCCAward = Neu<TqkPanel>(this, pFormStatistik, u"panelAbstandDXCCAward");
    panelAbstandDXCCAward->SetAlign(alTop);
    panelAbstandDXCCAward->SetHeight(20);
    panelAbstandDXCCAward->SetCaption(String());
    panelDXCCAward = Neu<TqkPaintPanel>(this, pFormStatistik, u"panelDXCCAward");
    panelDXCCAward->SetAlign(alClient);
    panelDXCCAward->SetTag(7);
    panelDXCCAward->SetCaption(String());
    panelDXCCAward->OnResize = [this](TObject*) { panelDXCCAwardResize(); };

    PanelDXCCAwardOben = Neu<TqkPaintPanel>(this, panelDXCCAward, u"PanelDXCCAwardOben");
    PanelDXCCAwardOben->SetAlign(alTop);
    PanelDXCCAwardOben->SetHeight(33);
    PanelDXCCAwardOben->SetColor(clNavy);
    PanelDXCCAwardOben->SetCaption(String());
    lDXCCAwardCaption = Neu<TLabel>(this, PanelDXCCAwardOben, u"lDXCCAwardCaption");
    lDXCCAwardCaption->SetCaption(u"DXCC Award");
    lDXCCAwardCaption->SetBounds(10, 8, 300, 18);
    lDXCCAwardCaption->SetParentFont(false);
    lDXCCAwardCaption->Font().SetColor(clYellow);
    lDXCCAwardCaption->Font().SetStyle(fsBold);
    lDXCCAwardCaption->Font().SetHeight(-13);
    // The loop runs over the addresses of the two members, so both gradients share their settings;
    // comparing the address tells which one is being made and picks its name and edge.
    for (TSRGradient** g : {&gradientobenDXCCAward, &gradientuntenDXCCAward}) {
        *g = Neu<TSRGradient>(this, PanelDXCCAwardOben, g == &gradientobenDXCCAward ? u"gradientobenDXCCAward" : u"gradientuntenDXCCAward");
        (*g)->SetAlign(g == &gradientobenDXCCAward ? alTop : alBottom);
        (*g)->SetHeight(10);
        (*g)->SetStartColor(clBlue);
        (*g)->SetEndColor(clBlack);
    }
    PanelDXCCAwardOben->SetVisible(false);

    // The summary column.
    panelDXCCAwardZF = Neu<TqkPaintPanel>(this, panelDXCCAward, u"panelDXCCAwardZF");
    panelDXCCAwardZF->SetAlign(alLeft);
    panelDXCCAwardZF->SetWidth(373);
    panelDXCCAwardZF->SetCaption(String());
    // The column stays hidden in the old layout, where the summary opens as a box instead; the new
    // layout shows it further down.
    panelDXCCAwardZF->SetVisible(false);
    panelDXCCAwardZFBox = Neu<TqkPaintPanel>(this, panelDXCCAwardZF, u"panelDXCCAwardZFBox");
    panelDXCCAwardZFBox->SetAlign(alTop);
    panelDXCCAwardZFBox->SetHeight(202);
    panelDXCCAwardZFBox->SetCaption(String());
    panelDXCCAwardZFBox->OnResize = [this](TObject*) { panelDXCCAwardZFBoxResize(); };
    lDXCCAwardTitel = Neu<TLabel>(this, panelDXCCAwardZFBox, u"lDXCCAwardTitel");
    lDXCCAwardTitel->SetAlign(alTop);
    lDXCCAwardTitel->SetAlignment(taCenter);
    lDXCCAwardTitel->SetAlignWithMargins(true);
    lDXCCAwardTitel->Margins().SetBounds(0, 10, 0, 10);
    lDXCCAwardTitel->SetCaption(Uebersetze(u"DXCC-Award Zusammenfassung") + u" ");
    // This label is not shown. It carries Arial in the font size from the setup and is handed on
    // with each summary rebuild; its parent is the outer box, so clearing the inner panel's labels
    // leaves it alone.
    lDXCCAwardZFBoxInnerdummy = Neu<TLabel>(this, panelDXCCAwardZFBox, u"lDXCCAwardZFBoxInnerdummy");
    lDXCCAwardZFBoxInnerdummy->SetVisible(false);
    lDXCCAwardZFBoxInnerdummy->SetParentFont(false);
    lDXCCAwardZFBoxInnerdummy->Font().SetName(u"Arial");
    lDXCCAwardZFBoxInnerdummy->Font().SetSize(Setups().GetFontSize());
    lDXCCAwardZFBoxInnerdummy->SetCaption(u"X");
    scrollboxDXCCAWardZFBox = Neu<TScrollBox>(this, panelDXCCAwardZFBox, u"scrollboxDXCCAWardZFBox");
    scrollboxDXCCAWardZFBox->SetBorderStyle(bsNone);
    scrollboxDXCCAWardZFBox->SetBounds(0, 40, 360, 150);
    // The inner panel belongs to the scroll box, which scrolls it when the summary is larger than
    // the visible area.
    panelDXCCAwardZFBoxInner = new TPanel(scrollboxDXCCAWardZFBox);
    panelDXCCAwardZFBoxInner->SetName(u"panelDXCCAwardZFBoxInner");
    panelDXCCAwardZFBoxInner->SetParent(scrollboxDXCCAWardZFBox);
    panelDXCCAwardZFBoxInner->SetCaption(String());
    panelDXCCAwardZFBoxInner->SetColor(clWhite);
    panelDXCCAwardZFBoxInner->SetBevelOuter(bvNone);
    panelDXCCAwardZFBoxInner->SetBounds(10, 10, 320, 120);
    panelDXCCAwardZFBoxInner->OnResize = [this](TObject*) { panelDXCCAwardZFBoxInnerResize(); };
    // The print link is the panel's own component: it stays when the summary's labels go.
    btndruck = new TqkBitBtn(panelDXCCAwardZFBoxInner);
    btndruck->TComponent::SetName(u"btndruck");
    btndruck->SetParent(panelDXCCAwardZFBoxInner);
    btndruck->SetCaption(Uebersetze(u"Drucken"));
    // These bounds hold just until the inner panel resizes; panelDXCCAwardZFBoxInnerResize then
    // moves the button to the lower right corner.
    btndruck->SetBounds(240, 90, 70, 22);
    btndruck->Font().SetStyle(fsUnderline);
    btndruck->Font().SetColor(clBlue);
    btndruck->OnClick = [this](TObject*) { btndruckClick(); };
    splitterDXCCAwardZF = Neu<TqkSplitter>(this, panelDXCCAwardZF, u"splitterDXCCAwardZF");
    splitterDXCCAwardZF->SetAlign(alTop);
    splitterDXCCAwardZF->SetHeight(3);
    splitterDXCCAwardZF->OnMoved = [this](TObject*) { splitterDXCCAwardZFMoved(); };
    panelDXCCAwardZFListe = Neu<TqkPaintPanel>(this, panelDXCCAwardZF, u"panelDXCCAwardZFListe");
    panelDXCCAwardZFListe->SetAlign(alClient);
    panelDXCCAwardZFListe->SetCaption(String());
    pDXCCAwardZFListeLegende = Neu<TqkPaintPanel>(this, panelDXCCAwardZFListe, u"pDXCCAwardZFListeLegende");
    pDXCCAwardZFListeLegende->SetAlign(alBottom);
    pDXCCAwardZFListeLegende->SetHeight(40);
    pDXCCAwardZFListeLegende->SetCaption(String());
    pDXCCAwardZFListeLegende->SetVisible(false);
    Label17 = Neu<TLabel>(this, pDXCCAwardZFListeLegende, u"Label17");
    Label17->SetAlign(alClient);
    Label17->SetAlignment(taCenter);
    Label17->SetWordWrap(true);
    Label17->SetCaption(Uebersetze(u"C=CW  P=Phone  D=Digital  M=Mixed  S=SAT  Ziffern=Band (m)"));
    BrowDXCCAwardZFListe = Neu<TqkBrow>(this, panelDXCCAwardZFListe, u"BrowDXCCAwardZFListe");
    BrowDXCCAwardZFListe->SetAlign(alClient);
    BrowDXCCAwardZFListe->SetAlignWithMargins(true);
    BrowDXCCAwardZFListe->Margins().SetBounds(20, 0, 20, 20);

    splitterDXCCAwardBrow = Neu<TqkSplitter>(this, panelDXCCAward, u"splitterDXCCAwardBrow");
    splitterDXCCAwardBrow->SetAlign(alLeft);
    // Controls aligned to the same side are ordered by their position. The summary column is 373
    // wide, so a left edge of 400 puts the splitter to the right of it; a smaller value could
    // place it before the column.
    splitterDXCCAwardBrow->SetLeft(400);
    splitterDXCCAwardBrow->SetWidth(3);
    splitterDXCCAwardBrow->SetVisible(false);
    splitterDXCCAwardBrow->OnMoved = [this](TObject*) { splitterDXCCAwardBrowMoved(); };

    // The award list with its bar.
    panelDXCCAwardBrow = Neu<TqkPaintPanel>(this, panelDXCCAward, u"panelDXCCAwardBrow");
    panelDXCCAwardBrow->SetAlign(alClient);
    panelDXCCAwardBrow->SetCaption(String());
    PanelUntenDXCCAward = Neu<TqkPaintPanel>(this, panelDXCCAwardBrow, u"PanelUntenDXCCAward");
    PanelUntenDXCCAward->SetAlign(alBottom);
    PanelUntenDXCCAward->SetHeight(50);
    PanelUntenDXCCAward->SetCaption(String());
    // The handler reads the members when it fires, not when it is set. The bevels and the button
    // panel are created after this point, hence the null tests.
    PanelUntenDXCCAward->OnResize = [this](TObject*) {
        for (TBevel* b : {beveluntenDXCCAward, bevelunten2DXCCAward})
            if (b) b->SetWidth(PanelUntenDXCCAward->ClientWidth());
        if (panelbuttonsKv4DXCCAward) panelbuttonsKv4DXCCAward->SetWidth(PanelUntenDXCCAward->ClientWidth());
    };
    // Both lines start hidden and are given to the window's layout call together with the bar.
    for (TBevel** b : {&beveluntenDXCCAward, &bevelunten2DXCCAward}) {
        *b = Neu<TBevel>(this, PanelUntenDXCCAward, b == &beveluntenDXCCAward ? u"beveluntenDXCCAward" : u"bevelunten2DXCCAward");
        // Top-aligned: the page switcher keeps the lower line below the buttons.
        (*b)->SetAlign(alTop);
        (*b)->SetHeight(2);
        (*b)->SetVisible(false);
    }
    panelbuttonsKv4DXCCAward = Neu<TqkPaintPanel>(this, PanelUntenDXCCAward, u"panelbuttonsKv4DXCCAward");
    panelbuttonsKv4DXCCAward->SetAlign(alClient);
    panelbuttonsKv4DXCCAward->SetCaption(String());
    lDXCCAwardQSOTitel = Neu<TLabel>(this, panelDXCCAwardBrow, u"lDXCCAwardQSOTitel");
    lDXCCAwardQSOTitel->SetAlign(alTop);
    lDXCCAwardQSOTitel->SetAlignment(taCenter);
    lDXCCAwardQSOTitel->SetCaption(Uebersetze(u"Ausgewählte QSOs"));
    lDXCCAwardQSOTitel->SetVisible(false);
    panellinksDXCCAward = Neu<TqkPaintPanel>(this, panelDXCCAwardBrow, u"panellinksDXCCAward");
    panellinksDXCCAward->SetAlign(alLeft);
    panellinksDXCCAward->SetWidth(30);
    panellinksDXCCAward->SetCaption(String());
    panellinksDXCCAward->SetVisible(false);
    panelrechtsDXCCAward = Neu<TqkPaintPanel>(this, panelDXCCAwardBrow, u"panelrechtsDXCCAward");
    panelrechtsDXCCAward->SetAlign(alRight);
    panelrechtsDXCCAward->SetWidth(30);
    panelrechtsDXCCAward->SetCaption(String());
    panelrechtsDXCCAward->SetVisible(false);
    BrowDXCCAward = Neu<TqkBrow>(this, panelDXCCAwardBrow, u"BrowDXCCAward");
    BrowDXCCAward->SetAlign(alClient);
    // The browser exists before the control object and can also outlive it, as without a project
    // there is none. Each of these handlers therefore looks the control up at call time and does
    // nothing if it is missing.
    BrowDXCCAward->OnBuildRow = [this](RowRec& RR) {
        if (statcontrolDXCCAward && statcontrolDXCCAward->browCtrl) statcontrolDXCCAward->browCtrl->DoBrowBuildRow(RR);
    };
    BrowDXCCAward->OnSetHeaderFooter = [this] {
        if (statcontrolDXCCAward && statcontrolDXCCAward->browCtrl) statcontrolDXCCAward->browCtrl->DoBrowSetHeaderFooter();
    };
    BrowDXCCAward->OnInitSortList = [this] {
        if (statcontrolDXCCAward && statcontrolDXCCAward->browCtrl) statcontrolDXCCAward->browCtrl->DoBrowInitSortList();
    };
    BrowDXCCAward->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) -> Integer {
        // Without a control object the sort handler still has to return a value and gives 1,
        // leaving both keys as they were.
        return statcontrolDXCCAward && statcontrolDXCCAward->browCtrl ? statcontrolDXCCAward->browCtrl->DoBrowSortList2Key(i, L, H)
                                                                      : 1;
    };

    // The button bar.
    lAktDXCCAward = Neu<TLabel>(this, panelbuttonsKv4DXCCAward, u"lAktDXCCAward");
    lAktDXCCAward->SetParentFont(false);
    lAktDXCCAward->Font().SetName(u"Arial");
    lAktDXCCAward->Font().SetHeight(-13);
    lAktDXCCAward->Font().SetStyle(fsBold);
    lAktDXCCAward->Font().SetColor(clWhite);
    lAktDXCCAward->SetBounds(90, 8, 300, 34);
    // Makes one bar button. The click handler is passed as a pointer to a member function and
    // captured by value, so it stays valid after this constructor has ended.
    auto knopf = [this](TWinControl* parent, const char16_t* name, const char16_t* caption, TqkBitBtnKind kind, void (TStatistiken_DXCCAwardForm::*h)()) {
        auto* b = Neu<TqkBitBtn>(this, parent, name);
        b->SetqkKind(kind);
        b->SetCaption(Uebersetze(caption));
        b->SetWidth(80);
        b->SetHeight(44);
        b->OnClick = [this, h](TObject*) { (this->*h)(); };
        return b;
    };
    btnHilfeKv4DXCCAward = knopf(panelbuttonsKv4DXCCAward, u"btnHilfeKv4DXCCAward", u"Hilfe", bkHelp,
                                 &TStatistiken_DXCCAwardForm::btnHilfeKv4DXCCAwardClick);
    btnHilfeKv4DXCCAward->SetLeft(4);
    btnHilfeKv4DXCCAward->SetTop(3);
    // Disabled and hidden from the start. During an update its caption takes the current DXCC, and
    // AnpassungButtonleiste hides it again after the layout call.
    btnzeigedxccDXCCAward = Neu<TqkBitBtn>(this, panelbuttonsKv4DXCCAward, u"btnzeigedxccDXCCAward");
    btnzeigedxccDXCCAward->SetCaption(Uebersetze(u"suche"));
    btnzeigedxccDXCCAward->SetEnabled(false);
    btnzeigedxccDXCCAward->SetVisible(false);
    btnzeigedxccDXCCAward->SetBounds(400, 8, 80, 34);
    // Same pattern as for the gradients: the address decides whether the left or the right margin
    // panel is being made.
    for (TqkPaintPanel** r : {&btnrandlinksDXCCAward, &btnrandrechtsDXCCAward}) {
        const bool links = r == &btnrandlinksDXCCAward;
        *r = Neu<TqkPaintPanel>(this, panelbuttonsKv4DXCCAward, links ? u"btnrandlinksDXCCAward" : u"btnrandrechtsDXCCAward");
        (*r)->SetAlign(links ? alLeft : alRight);
        (*r)->SetWidth(30);
        (*r)->SetCaption(String());
        (*r)->SetVisible(false);
    }
    panelbuttonsrechtsKv4 = Neu<TqkPaintPanel>(this, panelbuttonsKv4DXCCAward, u"panelbuttonsrechtsKv4");
    panelbuttonsrechtsKv4->SetAlign(alRight);
    panelbuttonsrechtsKv4->SetCaption(String());
    // One row per button of the right-hand group. It holds the address of the member to fill, so
    // the same table serves to create the buttons here and to place the shown ones at the end.
    struct TKnopf {
        TqkBitBtn** b;
        const char16_t* name;
        const char16_t* caption;
        TqkBitBtnKind kind;
        void (TStatistiken_DXCCAwardForm::*h)();
    };
    // The order of the rows is the order on screen from left to right. A new button needs its row
    // at the right place; some kinds differ between the new and the old layout.
    const TKnopf knoepfe[] = {
        {&btnAktualisierenKv4DXCCAward, u"btnAktualisierenKv4DXCCAward", u"Aktualisieren", bkGStart,
         &TStatistiken_DXCCAwardForm::btnAktualisierenKv4DXCCAwardClick},
        {&btnZuvuzevAendernKv4DXCCAward, u"btnZuvuzevAendernKv4DXCCAward", u"Ändern", bkGAendern,
         &TStatistiken_DXCCAwardForm::btnZuvuzevAendernKv4DXCCAwardClick},
        {&btnCheckDXCCAward, u"btnCheckDXCCAward", u"Check", neu ? bkGAbgleich : bkGListe,
         &TStatistiken_DXCCAwardForm::btnCheckDXCCAwardClick},
        {&btnLoeschenKv4DXCCAward, u"btnLoeschenKv4DXCCAward", u"Löschen", bkGLoeschen,
         &TStatistiken_DXCCAwardForm::btnLoeschenKv4DXCCAwardClick},
        {&btnLoeschenKv4DXCCAwardAlle, u"btnLoeschenKv4DXCCAwardAlle", u"Alle löschen", neu ? bkGLeeren : bkGLoeschen,
         &TStatistiken_DXCCAwardForm::btnLoeschenKv4DXCCAwardAlleClick},
        {&btnListeKv4DXCCAward, u"btnListeKv4DXCCAward", u"Liste", bkGListe, &TStatistiken_DXCCAwardForm::btnListeKv4DXCCAwardClick},
        {&btnBoxKv4DXCCAward, u"btnBoxKv4DXCCAward", u"ZF", neu ? bkGInfo : bkGZF, &TStatistiken_DXCCAwardForm::btnBoxKv4DXCCAwardClick},
        {&btnDruckKv4DXCCAward, u"btnDruckKv4DXCCAward", u"Drucken", bkGDruck, &TStatistiken_DXCCAwardForm::btnDruckKv4DXCCAwardClick},
        {&btnSetupKv4DXCCAward, u"btnSetupKv4DXCCAward", u"Setup", bkGOption, &TStatistiken_DXCCAwardForm::btnSetupKv4DXCCAwardClick},
        {&btnendeKv4DXCCAward, u"btnendeKv4DXCCAward", u"Schließen", neu ? bkGHome : bkGClose,
         &TStatistiken_DXCCAwardForm::btnendeKv4DXCCAwardClick},
    };
    // In their order from left to right (the page switcher takes them over from the right).
    Integer links = 0;
    for (const TKnopf& k : knoepfe) {
        *k.b = knopf(panelbuttonsrechtsKv4, k.name, k.caption, k.kind, k.h);
        (*k.b)->SetLeft(links);
        // A button is 80 wide and 2 stay free, so the ten buttons start at 0, 82, 164 and so on up
        // to 738.
        links += 82;
    }

    // Works as a one-shot delay of 100 ms: StarteZFAktualisieren switches it on and its own tick
    // switches it off.
    TimerDXCCAwardZFAktualisieren = new TTimer(this);
    TimerDXCCAwardZFAktualisieren->SetInterval(100);
    TimerDXCCAwardZFAktualisieren->SetEnabled(false);
    // The tag is passed on as ZFArt when the summary is rebuilt.
    TimerDXCCAwardZFAktualisieren->SetTag(0);
    TimerDXCCAwardZFAktualisieren->OnTimer = [this](TObject*) { TimerDXCCAwardZFAktualisierenTimer(); };

    // From here on the control tree is complete; scaling and the layout pass take the form as a
    // whole, so a control added later would miss them.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    if (neu) {
        pDXCCAwardZFListeLegende->SetVisible(true);
        lDXCCAwardQSOTitel->SetVisible(true);
    }
    // With the KV2 scheme the panels keep their plain background and the splitters stay 3 pixels
    // thick.
    if (!kv2) {
        panellinksDXCCAward->SetMuster(ePaintPSeiten);
        panelrechtsDXCCAward->SetMuster(ePaintPSeiten);
        if (neu) {
            for (TqkPaintPanel* p : {panelDXCCAward, panelDXCCAwardBrow, panelDXCCAwardZF, panelDXCCAwardZFBox, panelDXCCAwardZFListe})
                p->SetMuster(ePaintPSeiten);
            // With a pattern the splitters become 10 units thick, converted to screen pixels so
            // that they grow with the zoom.
            splitterDXCCAwardBrow->SetWidth(Wert2ScreenX(10, eFontFaktorWidth));
            splitterDXCCAwardZF->SetHeight(Wert2ScreenX(10, eFontFaktorHeight));
            splitterDXCCAwardBrow->MitMuster(true);
            splitterDXCCAwardZF->MitMuster(true);
        }
    }
    // Runs before buttons are hidden below, so that what the window's layout call does to the bar
    // cannot bring them back at this stage.
    AnpassungButtonleiste();
    if (neu) {
        // The summary and its list are part of the page in the new layout, so the buttons that
        // open them are not shown, nor are setup, help and close.
        for (TqkBitBtn* b : {btnSetupKv4DXCCAward, btnHilfeKv4DXCCAward, btnendeKv4DXCCAward, btnBoxKv4DXCCAward, btnListeKv4DXCCAward})
            b->SetVisible(false);
        btnzeigedxccDXCCAward->SetVisible(false);
        panelDXCCAwardZF->SetVisible(true);
        splitterDXCCAwardBrow->SetVisible(true);
        // The splitter has just become visible next to the column; setting its left edge to the
        // column's right edge keeps it between the column and the award list.
        splitterDXCCAwardBrow->SetLeft(panelDXCCAwardZF->Left() + panelDXCCAwardZF->Width());
        btndruck->SetStyleName(u"Windows");
    }
    // Without the window's page switcher the right-hand group holds the shown buttons side by side.
    Integer x = 0;
    // Places the visible buttons without gaps. Buttons that have been moved to another parent are
    // skipped, since their position is no longer in this panel's coordinates.
    for (const TKnopf& k : knoepfe)
        if ((*k.b)->Visible() && (*k.b)->Parent() == panelbuttonsrechtsKv4) {
            (*k.b)->SetBounds(x, 3, 80, 44);
            x += 82;
        }
    // With the five buttons left in the new layout x ends at 410 and the panel becomes 414 wide;
    // with all ten it would be 824.
    panelbuttonsrechtsKv4->SetWidth(x + 4);
    // Does nothing while no project is open; InitMitDaten tries again later.
    ErzeugeStatControl();
    Spur(u"TStatistiken_DXCCAwardForm.FormCreate out", 2);
}

// The timer stops first so that no tick meets a half-destroyed form. The control object goes here
// in the body, while the browsers and panels it works with are still alive.
TStatistiken_DXCCAwardForm::~TStatistiken_DXCCAwardForm() {
    if (TimerDXCCAwardZFAktualisieren) TimerDXCCAwardZFAktualisieren->SetEnabled(false);
    statcontrolDXCCAward.reset();
}

// Hands the bar to the statistics window for arranging. It runs from the constructor and again
// once a control object has been created, so it has to give the same result when repeated.
void TStatistiken_DXCCAwardForm::AnpassungButtonleiste() {
    const bool neu = NeuesLayout();
    panellinksDXCCAward->SetVisible(Setups().AktFarbschema() != eFarbschemaKV2);
    panelrechtsDXCCAward->SetVisible(Setups().AktFarbschema() != eFarbschemaKV2);
    if (neu) {
        lAktDXCCAward->SetVisible(true);
        // In the new layout the progress label has a fixed width of 200 units and wraps, as tall
        // as a button, so changing messages do not move the buttons.
        lAktDXCCAward->SetAutoSize(false);
        lAktDXCCAward->SetWordWrap(true);
        lAktDXCCAward->SetWidth(Wert2ScreenX(200, eFontFaktorWidth));
        lAktDXCCAward->SetHeight(btnAktualisierenKv4DXCCAward->Height());
        // The flags are set before the call that arranges the bar.
        for (TqkBitBtn* b : {btnCheckDXCCAward, btnLoeschenKv4DXCCAwardAlle, btnDruckKv4DXCCAward, btnZuvuzevAendernKv4DXCCAward})
            b->unwichtig = true;
        btnAktualisierenKv4DXCCAward->wichtig = true;
        // The label holds a long text while the bar is arranged and is emptied right afterwards.
        lAktDXCCAward->SetCaption(u"XXXXXXXXXXXXXXXXXXXXX XXXXXXXXXXXXXXXXXXXXXXXXX XXXXXXXXXXXXXXXXXX");
        // The new layout passes just the progress label as an extra control. The old one below
        // also passes the search button and the help button, which the new layout hides.
        Fenster().Statalle_AnpassungBereich(Statowner, PanelDXCCAwardOben, lDXCCAwardCaption, gradientobenDXCCAward,
                                            gradientuntenDXCCAward, PanelUntenDXCCAward, beveluntenDXCCAward,
                                            bevelunten2DXCCAward, panelbuttonsKv4DXCCAward, btnrandrechtsDXCCAward,
                                            btnrandlinksDXCCAward, panelAbstandDXCCAward, false, panelbuttonsrechtsKv4,
                                            lAktDXCCAward, nullptr, nullptr);
    } else {
        Fenster().Statalle_AnpassungBereich(Statowner, PanelDXCCAwardOben, lDXCCAwardCaption, gradientobenDXCCAward,
                                            gradientuntenDXCCAward, PanelUntenDXCCAward, beveluntenDXCCAward,
                                            bevelunten2DXCCAward, panelbuttonsKv4DXCCAward, btnrandrechtsDXCCAward,
                                            btnrandlinksDXCCAward, panelAbstandDXCCAward, false, panelbuttonsrechtsKv4,
                                            btnzeigedxccDXCCAward, lAktDXCCAward, btnHilfeKv4DXCCAward);
    }
    lAktDXCCAward->SetCaption(String());
    // Repeated here because the layout call in the old layout has had this button in its hands.
    btnzeigedxccDXCCAward->SetVisible(false);
    Fenster().Statalle_AnpassungLayoutBrow(Statowner, BrowDXCCAward);
    // The summary list is part of the page in the new layout alone, so its browser is adapted just
    // there.
    if (neu) Fenster().Statalle_AnpassungLayoutBrow(Statowner, BrowDXCCAwardZFListe);
}

// Creates the control object once; a second call returns at once, and so does a call without a
// project. That makes it fit to be called from both the constructor and InitMitDaten.
void TStatistiken_DXCCAwardForm::ErzeugeStatControl() {
    if (statcontrolDXCCAward) return;
    TdbProject* p = Fenster().Statalle_dbProject(Statowner);
    if (!p) return;
    statcontrolDXCCAward = std::make_unique<TStatControlDXCCAward>(this, BrowDXCCAward, p, String(), GetSkalForm());
    // The list is set up and filled before the progress handler is attached. That is early enough,
    // as Aktualisieren copies the handler at the start of each run.
    statcontrolDXCCAward->browCtrl->Reinit();
    statcontrolDXCCAward->browCtrl->UpdateBrow();
    statcontrolDXCCAward->OnFortschritt = [this](enumDXCCAwardFortschritt m, const String& d, const String& t, bool& a) {
        DXCCAwardFortschritt(m, d, t, a);
    };
    AnpassungButtonleiste();
}

// Brings the page up to date with the project's data, and creates the control object first if the
// constructor found no project.
void TStatistiken_DXCCAwardForm::InitMitDaten() {
    Spur(u"TStatistiken_DXCCAwardForm.InitMitDaten in", 1);
    ErzeugeStatControl();
    if (statcontrolDXCCAward) {
        statcontrolDXCCAward->Reinit();
        LayoutObjekt().BrowserKv4(BrowDXCCAward);
        // Renumbering changes the table behind the browser, so it has to come before the list is
        // read again below.
        DXCCAwardFkt().Neunummerierung(statcontrolDXCCAward->dbProject);
        // The page read before the renumbering is read again.
        BrowDXCCAward->SetAndUpdateBrowser(BrowDXCCAward->GetCurrentDatRef(), eBrowRefExakt, true, String());
        BrowDXCCAward->UpdateBrowserScreen();
        if (NeuesLayout()) StarteZFAktualisieren();
    }
    Spur(u"TStatistiken_DXCCAwardForm.InitMitDaten out", 2);
}

// Tells the caller whether the page may close. During an update it answers false and leaves a stop
// request, which the next progress call passes on; the caller has to ask again after the run has
// ended.
bool TStatistiken_DXCCAwardForm::CheckEnde() {
    if (statcontrolDXCCAward && statcontrolDXCCAward->InDXCCAward) {
        DXCCAwardabbruchangefordert = true;
        return false;
    }
    return true;
}

// Has the browser control write its columns, which needs the control object to be still there.
void TStatistiken_DXCCAwardForm::DoFormCloseOderHide() {
    if (statcontrolDXCCAward && statcontrolDXCCAward->browCtrl) statcontrolDXCCAward->browCtrl->SchreibeSpalten();
}

// The scaling form is that of the owning window, so that the page zooms with it; without an owner
// the form uses itself.
TqkForm* TStatistiken_DXCCAwardForm::GetSkalForm() { return Statowner ? Statowner->GetSkalForm() : this; }

void TStatistiken_DXCCAwardForm::AktualisiereListeVonRechts(bool update) {
    if (statcontrolDXCCAward && statcontrolDXCCAward->browCtrl)
        statcontrolDXCCAward->browCtrl->AktualisiereListenVonRechts(false, false, false, update, nullptr);
    if (BrowDXCCAwardZFListe) {
        // The row height gets the inverse of the font scale: a factor of 1.25 gives 0.8. The lower
        // limit of 0.01 prevents a division by zero.
        BrowDXCCAwardZFListe->GridSetDefaultRowHeightalt(0, 1.0 / std::max(0.01, Setups().GetFontSkalFaktor()));
        BrowDXCCAwardZFListe->BrowResize();
    }
}

// Reapplies sizes and colours after a zoom change. The base class goes first, and the mark for a
// pending adjustment is cleared before the page's own work.
void TStatistiken_DXCCAwardForm::AnpassungNachZoom(bool erzwingen) {
    Spur(u"TStatistiken_DXCCAwardForm.AnpassungNachZoom in", 1);
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    LayoutObjekt().AnpassungFontsizeNachZoom(this, panelDXCCAward, PanelDXCCAwardOben, true);
    Label17->Font().SetSize(std::max<Integer>(1, Setups().GetFontSize()));
    // One and a half times the normal size, rounded: 9 gives 13.5, plus 0.5 is 14. The limit of 1
    // keeps the size from becoming zero or negative.
    lDXCCAwardTitel->Font().SetSize(std::max<Integer>(1, Integer(Setups().GetFontSize() * 1.5 + 0.5)));
    pDXCCAwardZFListeLegende->SetWidth(Wert2ScreenX(185, eFontFaktorWidth));
    LayoutObjekt().changebtn(this, PanelUntenDXCCAward, 32, true, 0);
    const TColor hg = Setups().HintergrundColor_gc(true, Setups().AktFarbschema());
    // The text colour is derived from the background of the current scheme, so the two titles stay
    // readable when the scheme changes.
    const TColor schrift = Grafik().GetColorSchwarzWeiss_gc(hg, 0);
    lDXCCAwardTitel->Font().SetColor(schrift);
    lDXCCAwardQSOTitel->Font().SetColor(schrift);
    lDXCCAwardQSOTitel->Font().SetSize(lDXCCAwardTitel->Font().Size());
    StarteZFAktualisieren();
    // Changing the width by one pixel makes the panel resize, which runs panelDXCCAwardResize and
    // so divides the page anew.
    panelDXCCAward->SetWidth(panelDXCCAward->Width() + 1);
    Spur(u"TStatistiken_DXCCAwardForm.AnpassungNachZoom out", 2);
}

// Requests a rebuild of the summary. Several requests within the 100 ms end in one rebuild, as the
// timer is then already on. In the old layout it does nothing, so button handlers can call it
// without asking.
void TStatistiken_DXCCAwardForm::StarteZFAktualisieren() {
    if (NeuesLayout() && TimerDXCCAwardZFAktualisieren) TimerDXCCAwardZFAktualisieren->SetEnabled(true);
}

// ------------------------------------------------------------------------ buttons

void TStatistiken_DXCCAwardForm::Rahmen(const char16_t* name, const std::function<void()>& tun) {
    // Common frame for the button handlers: it checks that work is possible, brackets it with
    // AusForm and InForm, and logs under the given name. Code in tun can therefore rely on
    // statcontrolDXCCAward being set.
    if (!statcontrolDXCCAward) {
        Messages().qkHinweis(Uebersetze(u"DXCC-Award"), Uebersetze(u"DXCC-Award"), Uebersetze(u"Kein Logbuch geöffnet."), false);
        return;
    }
    // The update pumps messages: a click that arrives meanwhile waits for its end.
    if (statcontrolDXCCAward->InDXCCAward) {
        Messages().qkHinweis(Uebersetze(u"DXCC-Award"), Uebersetze(u"Aktualisierung"),
                             Uebersetze(u"Die DXCC-Award-Liste wird gerade aktualisiert."), false);
        return;
    }
    LayoutObjekt().AusForm(panelbuttonsKv4DXCCAward, BrowDXCCAward);
    try {
        tun();
    } catch (const Exception&) {
        // Logging the Exception here lets InForm run after a failure too, so the call to AusForm
        // does not stay without its counterpart.
        ProtokolliereAusnahme(name);
    }
    LayoutObjekt().InForm(panelbuttonsKv4DXCCAward, nullptr);
}

void TStatistiken_DXCCAwardForm::btnAktualisierenKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnAktualisierenKv4DXCCAwardClick", [this] {
        // A stop asked for during an earlier run does not stop this one.
        DXCCAwardabbruchangefordert = false;
        statcontrolDXCCAward->Aktualisieren();
        // Reads the list again at the record that was current, so the position is kept while the
        // rows show the new state.
        BrowDXCCAward->SetAndUpdateBrowser(BrowDXCCAward->GetCurrentDatRef(), eBrowRefExakt, true, String());
        // After a stop the list is shown as far as it got, but no summary follows. The return
        // leaves just the lambda, so Rahmen still finishes its bracket.
        if (DXCCAwardFkt().Abbruchangefordert) return;
        // The new layout refreshes the column on the page, the old one opens the summary box,
        // which can itself lead to the setup or another update.
        if (NeuesLayout()) StarteZFAktualisieren();
        else statcontrolDXCCAward->Zusammenfassung(false);
    });
}

void TStatistiken_DXCCAwardForm::btnZuvuzevAendernKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnZuvuzevAendernKv4DXCCAwardClick", [this] {
        statcontrolDXCCAward->Aendern();
        StarteZFAktualisieren();
    });
}

void TStatistiken_DXCCAwardForm::btnCheckDXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnCheckDXCCAwardClick", [this] {
        statcontrolDXCCAward->Check();
        // The check may have changed rows, so the list is read again at the same record before the
        // summary is rebuilt.
        BrowDXCCAward->SetAndUpdateBrowser(BrowDXCCAward->GetCurrentDatRef(), eBrowRefExakt, true, String());
        StarteZFAktualisieren();
    });
}

void TStatistiken_DXCCAwardForm::btnLoeschenKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnLoeschenKv4DXCCAwardClick", [this] {
        // The function object gets the browser control with this call, and so the list; what
        // remains to be done here is the summary.
        statcontrolDXCCAward->Loeschen();
        StarteZFAktualisieren();
    });
}

void TStatistiken_DXCCAwardForm::btnLoeschenKv4DXCCAwardAlleClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnLoeschenKv4DXCCAwardAlleClick", [this] {
        statcontrolDXCCAward->AlleLoeschen();
        StarteZFAktualisieren();
    });
}

void TStatistiken_DXCCAwardForm::btnListeKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnListeKv4DXCCAwardClick", [this] {
        statcontrolDXCCAward->Liste();
        StarteZFAktualisieren();
    });
}

void TStatistiken_DXCCAwardForm::btnBoxKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnBoxKv4DXCCAwardClick", [this] { statcontrolDXCCAward->Zusammenfassung(false); });
}

void TStatistiken_DXCCAwardForm::btnDruckKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnDruckKv4DXCCAwardClick", [this] { statcontrolDXCCAward->Drucken(); });
}

void TStatistiken_DXCCAwardForm::btnSetupKv4DXCCAwardClick() {
    Rahmen(u"TStatistiken_DXCCAwardForm.btnSetupKv4DXCCAwardClick", [this] {
        // The setup can change what the summary contains, for example whether the DXCC list
        // belongs to it, so it is rebuilt afterwards.
        statcontrolDXCCAward->setup();
        StarteZFAktualisieren();
    });
}

// Does not go through Rahmen, so it is not turned away during an update or without a project. The
// owning window decides about closing.
void TStatistiken_DXCCAwardForm::btnendeKv4DXCCAwardClick() { Fenster().Statalle_Beenden(Statowner, btnendeKv4DXCCAward); }

void TStatistiken_DXCCAwardForm::btnHilfeKv4DXCCAwardClick() { Application->HelpContext(kHilfeDXCCAward); }

// The print link calls ZFBox with the last argument true, unlike Zusammenfassung, and ignores the
// result, so 104 and 105 have no effect here. During an update or without a project the click
// passes silently.
void TStatistiken_DXCCAwardForm::btndruckClick() {
    if (!statcontrolDXCCAward) return;
    if (statcontrolDXCCAward->InDXCCAward) return;
    DXCCAwardFkt().ZFBox(statcontrolDXCCAward->dbProject, false, true);
}

// ------------------------------------------------------------------------ summary column

void TStatistiken_DXCCAwardForm::TimerDXCCAwardZFAktualisierenTimer() {
    // Switched off first, so that one request gives one rebuild and no second tick arrives while
    // this one is at work.
    TimerDXCCAwardZFAktualisieren->SetEnabled(false);
    // A tick during an update is dropped. In the new layout a completed update asks for a fresh
    // rebuild itself.
    if (!statcontrolDXCCAward || statcontrolDXCCAward->InDXCCAward) return;
    // Scrolling is off while the inner panel changes its content and size, and comes back when the
    // new size is known.
    scrollboxDXCCAWardZFBox->SetAutoScroll(false);
    String kopf;
    // kopf starts empty and is filled by the call; the title below shows it in quotes. The column
    // width goes along as the limit for the summary.
    statcontrolDXCCAward->ZFBoxAktualisieren(panelDXCCAwardZFBoxInner, lDXCCAwardZFBoxInnerdummy, kopf,
                                             TimerDXCCAwardZFAktualisieren->Tag(), panelDXCCAwardZF->Width());
    lDXCCAwardTitel->SetCaption(Uebersetze(u"Zusammenfassung") + u" \"" + kopf + u"\"");
    if (Setups().getStatistik()->DXCCAwardZFMitDXCCListe) statcontrolDXCCAward->ZFListeAktualisieren(BrowDXCCAwardZFListe);
    scrollboxDXCCAWardZFBox->SetAutoScroll(true);
    // Both are called directly, as the summary's size has changed even if the outer box has not:
    // first the scroll box is centred again, then the print link goes to its corner.
    panelDXCCAwardZFBoxResize();
    panelDXCCAwardZFBoxInnerResize();
}

// Receives the progress of an update. The caller's stop flag is set here but not cleared, so a
// stop that the caller already knows about stays in force.
void TStatistiken_DXCCAwardForm::DXCCAwardFortschritt(enumDXCCAwardFortschritt mode, const String& DXCC, const String& Melds,
                                                      bool& abbruchangefordert) {
    if (DXCCAwardabbruchangefordert) abbruchangefordert = true;
    switch (mode) {
    case eDXCCAwardFInit:
        // The label gets a colour that stands out from the bar, whose background may have changed
        // since the last run.
        lAktDXCCAward->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(panelbuttonsKv4DXCCAward->Color(), 0));
        lAktDXCCAward->SetCaption(Melds);
        lAktDXCCAward->SetVisible(true);
        // Painted at once, because no messages are handled at this stage and the text would
        // otherwise appear late.
        lAktDXCCAward->Repaint();
        break;
    case eDXCCAwardFProgress:
        if (btnzeigedxccDXCCAward->Caption() != DXCC) btnzeigedxccDXCCAward->SetCaption(DXCC);
        lAktDXCCAward->SetCaption(Melds);
        // Keeps the window responsive during the run, which also means that clicks and close
        // requests come in here; Rahmen and CheckEnde catch them by InDXCCAward.
        Application->ProcessMessages();
        // Tested a second time because CheckEnde may have set the flag while messages were
        // handled; the stop then takes effect now and not with the next progress call.
        if (DXCCAwardabbruchangefordert) abbruchangefordert = true;
        break;
    case eDXCCAwardFEnd:
        btnzeigedxccDXCCAward->SetVisible(false);
        lAktDXCCAward->SetCaption(String());
        break;
    }
}

// Divides the page between summary and list in the new layout, from the splitter positions kept in
// the setup.
void TStatistiken_DXCCAwardForm::panelDXCCAwardResize() {
    if (!NeuesLayout() || !panelDXCCAwardZF) return;
    const auto* st = Setups().getStatistik();
    lDXCCAwardQSOTitel->SetTop(0);
    // A stored value of 0 means that no position has been saved yet, and the column takes half:
    // 500 of a page width of 1000.
    panelDXCCAwardZF->SetWidth(st->DXCCAwardSplitterBrowLeft > 0 ? st->DXCCAwardSplitterBrowLeft : panelDXCCAward->Width() / 2);
    const bool mitListe = st->DXCCAwardZFMitDXCCListe;
    splitterDXCCAwardZF->SetVisible(mitListe);
    panelDXCCAwardZFListe->SetVisible(mitListe);
    // With the DXCC list the box sits on top and leaves the rest to the list; without it the box
    // fills the whole column.
    panelDXCCAwardZFBox->SetAlign(mitListe ? alTop : alClient);
    if (mitListe) {
        panelDXCCAwardZFBox->SetHeight(st->DXCCAwardSplitterZFTop > 0 ? st->DXCCAwardSplitterZFTop : panelDXCCAward->Height() / 2);
        // Box and splitter are both aligned to the top, so the splitter's position must lie below
        // the box to keep it between box and list.
        splitterDXCCAwardZF->SetTop(panelDXCCAwardZFBox->Height());
    }
    panelDXCCAward->Invalidate();
}

// Centres the scroll box in the area around it, but not above the title and no larger than the
// room available.
void TStatistiken_DXCCAwardForm::panelDXCCAwardZFBoxResize() {
    if (!scrollboxDXCCAWardZFBox || !panelDXCCAwardZFBoxInner) return;
    panelDXCCAwardZFBoxInner->SetLeft(Wert2ScreenX(10, eFontFaktorWidth));
    panelDXCCAwardZFBoxInner->SetTop(Wert2ScreenX(10, eFontFaktorHeight));
    // 10 units are added on the left and 20 on the right, and 10 above and below: at scale 1 an
    // inner panel of 320 by 120 needs 350 by 140.
    const Integer w = panelDXCCAwardZFBoxInner->Width() + Wert2ScreenX(10, eFontFaktorWidth) + Wert2ScreenX(20, eFontFaktorWidth);
    const Integer h = panelDXCCAwardZFBoxInner->Height() + 2 * Wert2ScreenX(10, eFontFaktorHeight);
    const Integer t = lDXCCAwardTitel->Height() + lDXCCAwardTitel->Margins().Top() + lDXCCAwardTitel->Margins().Bottom();
    const Integer W = panelDXCCAwardZFBox->Width(), H = panelDXCCAwardZFBox->Height(), A = H - t;
    // With a 373 by 202 box and a title of 40 including margins, A is 162: left becomes 11, top 40
    // because the centred 11 would cover the title, and the size stays 350 by 140. With less room
    // the scroll box shrinks and scrolls.
    scrollboxDXCCAWardZFBox->SetBounds(std::max<Integer>(0, (W - w) / 2), std::max<Integer>(t, (A - h) / 2), std::min(w, W),
                                       std::max<Integer>(0, std::min(h, A)));
}

// Keeps the print link in the lower right corner: a client area of 320 by 120 and a button of 70
// by 22 give left 250 and top 98.
void TStatistiken_DXCCAwardForm::panelDXCCAwardZFBoxInnerResize() {
    if (!btndruck || !panelDXCCAwardZFBoxInner) return;
    btndruck->SetLeft(panelDXCCAwardZFBoxInner->ClientWidth() - btndruck->Width());
    btndruck->SetTop(panelDXCCAwardZFBoxInner->ClientHeight() - btndruck->Height());
}

// Saves the new column width, but not when the page is inactive or in the old layout, where the
// splitter's position says nothing about the user's choice.
void TStatistiken_DXCCAwardForm::splitterDXCCAwardBrowMoved() {
    if (!Fenster().Statalle_Aktiv(Statowner) || !NeuesLayout()) return;
    // The setup is copied, changed and handed back as a whole, so the other statistics settings
    // keep their values.
    ToSetupStatistik s = *Setups().getStatistik();
    s.DXCCAwardSplitterBrowLeft = panelDXCCAwardZF->Width();
    Setups().setStatistik(s);
    panelDXCCAward->Invalidate();
    // The summary is built for a given column width, so a new width needs a rebuild.
    StarteZFAktualisieren();
}

// Saves the height of the summary box for panelDXCCAwardResize. No rebuild follows, as the summary
// depends on the column's width and not on this height.
void TStatistiken_DXCCAwardForm::splitterDXCCAwardZFMoved() {
    if (!Fenster().Statalle_Aktiv(Statowner) || !NeuesLayout()) return;
    ToSetupStatistik s = *Setups().getStatistik();
    s.DXCCAwardSplitterZFTop = panelDXCCAwardZFBox->Height();
    Setups().setStatistik(s);
}
