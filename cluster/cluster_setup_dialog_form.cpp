/*
 * Builds the setup dialog's frame: a menu on the left, a page control with one tab per page and a
 * button row. The general page is made at once from controls of the frame; every other page is a
 * form of its own, made when first shown or by a timer, whose content panel is moved onto its tab.
 * Rorig is the record all pages share. Whatever changes the page first collects the controls into
 * Rorig with DatenAusForm, then pagesChange makes the new page if needed and refills it from
 * Rorig. OK and Cancel only set the modal result; nothing is stored here.
 */
#include "cluster/cluster_setup_dialog_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

using namespace kv::detail;

namespace {

// Does nothing while the program facade does not exist. The constructor and DatenInForm pass 1 on
// entry and 2 on exit, so the two calls must stay paired.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// The tag ties a tab to its menu entry: the same number stands in kMenue. Tag 0 means that no menu
// entry leads to the page.
struct TSeitenAngabe {
    const char16_t* tab;
    const char16_t* caption;
    Integer tag;
    const char16_t* panel;
};
// The rows must stand in the order of enumClusterSetupSeite, because one index serves kSeiten,
// tabs, inhalte and seiten. The tags need not follow that order: Macro is at position 14 but has
// tag 1002. The array size is fixed by eCSSeitenAnzahl, so a forgotten row still compiles and
// leaves null texts at the end.
constexpr TSeitenAngabe kSeiten[eCSSeitenAnzahl] = {
    {u"TabAllgemein", u"Allg.", 1001, u"panelAllgemein"},
    {u"TabAnzeige", u"Anzeige", 1003, u"panelAnzeige"},
    {u"tabBandmode", u"Band/Mode", 1004, u"panelbandmode"},
    {u"TabSuche", u"Suche", 1005, u"panelSuche"},
    {u"tabFarbe", u"Farbe", 1006, u"PanelFarbe"},
    {u"TabAlarmart", u"Alarmart", 1007, u"panelAlarmart"},
    {u"TabAlarmmeldungen", u"Alarmmeld.", 1008, u"panelAlarmmeldungen"},
    {u"TabAlarmBandMode", u"AlarmDX", 1009, u"panelAlarmBandMode"},
    {u"TabTNC", u"TNC", 1010, u"panelTNC"},
    {u"tabTNCInitkdo", u"TNC-Init.", 1011, u"panelTNCInitkdo"},
    {u"TabTNCDeinit", u"TNC-Deinit.", 1012, u"panelTNCDeinit"},
    {u"tabTelnet", u"Telnet", 1013, u"panelTelnet"},
    {u"tabTelnetAdressen", u"Telnet-Adress.", 1014, u"PanelTelnetAdressen"},
    {u"tabTelnetInitkdo", u"Telnet-Init.", 1015, u"panelTelnetInitkdo"},
    {u"tabMacro", u"Macro", 1002, u"panelMacro"},
    {u"tabAusschluesse", u"Ausschluesse", 0, u"panelAusschluesse"},
    {u"tabVIP", u"VIP", 0, u"panelVIP"},
};

// The spaces in front of a caption are trimmed before the translation and put back by BaueMenue,
// so they play no part in the lookup. A double ampersand shows as one character, a single one
// marks the shortcut key.
struct TMenuePunkt {
    const char16_t* name;
    const char16_t* caption;
    Integer tag;
};
struct TMenueGruppe {
    const char16_t* name;
    const char16_t* kopf;
    std::vector<TMenuePunkt> punkte;
};
// Top to bottom; the telnet group lies above the TNC group.
const TMenueGruppe kMenue[5] = {
    {u"Panel1", u"allgemein",
     {{u"panelMenueAllgemein", u"    &Einstellungen", 1001}, {u"panelMenueMacros", u"    Macros", 1002}}},
    {u"Panel2", u"Anzeige",
     {{u"panelMenueAnzeigeAllg", u"    &Allgemein", 1003}, {u"panelMenueAnzeigeDX", u"    &DX: Band und Mode", 1004},
      {u"panelMenueAnzeigeSuche", u"    S&uchbegriffe", 1005},
      {u"panelMenueAnzeigeFarben", u"    Schriften && Farben", 1006}}},
    {u"Panel12", u"Alarm",
     {{u"panelMenueAlarmart", u"    Alarma&rt", 1007}, {u"panelMenueAlarmMeld", u"    &Meldungen", 1008},
      {u"panelMenueAlarmDX", u"    D&X: Band und Mode", 1009}}},
    {u"panelmenuegruppetelnet", u"Telnet",
     {{u"panelMenueTelnet", u"    Akti&vierung", 1013}, {u"panelMenueTelnetAdress", u"    &Cluster-Adressen", 1014},
      {u"panelMenueTelnetInit", u"    Init-Kommandos", 1015}}},
    {u"panelmenuegruppetnc", u"TNC",
     {{u"panelMenueTNC", u"    Serieller &Port", 1010}, {u"panelMenueTNCInit", u"    Init-&Kommandos", 1011},
      {u"panelMenueTNCDeinit", u"    Deinit-Kommand&os", 1012}}},
};
// Positions in kMenue, menueKoepfe and menueGruppen. These two groups come and go with their
// source. AnpassungMenueLinks treats the positions before them, 0 to 2, as the general groups, so
// a new group needs a look at that loop and at the fixed size of 5.
constexpr Integer kGruppeTelnet = 3, kGruppeTNC = 4;

constexpr Integer kBreite = 800, kHoehe = 640, kMenueBreite = 170, kKnopfHoehe = 42, kEintrag = 20;
constexpr Integer kHilfe = 500100001;

// A heading's text as compared with the layout's labels (the layout may capitalise it).
String Vergleich(const String& s) { return AnsiLowerCase(Trim(StringReplace(s, u"&&", u"&", true))); }

}  // namespace

// The order matters: the menu and the general page must exist before the handlers and the layout
// touch them, and InitSeiten comes last because it asks MenueAlsLabels, whose answer depends on
// what the layout put into panelmenue. No record is loaded here, so DatenAusForm reads no control
// until the first DatenInForm.
TClusterSetupEingForm::TClusterSetupEingForm(TComponent* AOwner, TClusterSetupEingCtrl* ctrl, Integer tabindex_,
                                             bool nurThema_)
    : TqkForm(AOwner, false), Ctrl(ctrl), tabindex(tabindex_), nurThema(nurThema_) {
    Spur(u"TClusterSetupEingForm.FormCreate in", 1);
    // Component names are unique within an owner, so a second frame under the same owner, such as
    // one made while another is still kept, goes without this name.
    if (!AOwner || !AOwner->FindComponent(u"ClusterSetupEingForm")) SetName(u"ClusterSetupEingForm");
    SetCaption(Uebersetze(u"Setup DX-Alarm"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // Lets FormKeyDown see F1 and Escape before the focused control does.
    SetKeyPreview(true);
    SetClientSize(kBreite, kHoehe);
    SetHelpContext(kHilfe);

    BaueMenue();

    panelpages = CSPanel(this, this, u"panelpages");
    panelpages->SetTag(10009);
    panelpages->SetAlign(alClient);
    panelbuttons = CSPanel(this, panelpages, u"panelbuttons");
    panelbuttons->SetTag(10010);
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(kKnopfHoehe);
    auto knopf = [this](const char16_t* name, const String& caption, Integer x, Integer b, TqkBitBtnKind art) {
        auto* k = Neu<TqkBitBtn>(this, panelbuttons, name);
        k->SetqkKind(art);
        k->SetCaption(caption);
        k->SetBounds(x, 7, b, 28);
        return k;
    };
    // Width right of the menu: 800 - 170 = 630. OK then runs from 506 to 618, leaving 12 to the
    // edge, and Cancel from 386 to 498, leaving 8 between the two.
    const Integer rechts = kBreite - kMenueBreite;
    btnhilfekv4 = knopf(u"btnhilfekv4", Uebersetze(u"Hilfe"), 10, 90, bkHelp);
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), rechts - 244, 112, bkCancel);
    btnendekv4 = knopf(u"btnendekv4", Uebersetze(u"&OK"), rechts - 124, 112, bkOK);
    btnendekv4->SetDefault(true);
    btnendekv4->SetAnchors(akTop | akRight);
    btnabbruchkv4->SetAnchors(akTop | akRight);
    // Without a modal result of their own the buttons close nothing by themselves; the click
    // handlers decide. That is what lets btnuebernahmekv3Click keep the dialog open.
    btnendekv4->SetModalResult(mrNone);
    btnabbruchkv4->SetModalResult(mrNone);
    btnendekv4->OnClick = [this](TObject*) { btnuebernahmekv3Click(); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfe); };

    pages = Neu<TPageControl>(this, panelpages, u"pages");
    pages->SetTag(10011);
    pages->SetAlign(alClient);
    for (Integer i = 0; i < eCSSeitenAnzahl; ++i) {
        const TSeitenAngabe& a = kSeiten[i];
        auto* t = new TTabSheet(this);
        t->SetName(a.tab);
        t->SetPageControl(pages);
        t->SetCaption(Uebersetze(a.caption));
        t->SetTag(a.tag);
        if (i != eCSTelnetAdressen && i != eCSAusschluesse && i != eCSVIP)
            t->OnShow = [this](TObject* s) { pagesChange(s); };
        TPanel* p = CSPanel(this, t, a.panel);
        p->SetAlign(alClient);
        tabs[size_t(i)] = t;
        inhalte[size_t(i)] = p;
    }
    // pagesChange must run first, as it makes the page form on the first visit; before that there
    // is no list to focus. The first entry is selected only when the list has one.
    tabs[eCSTelnetAdressen]->OnShow = [this](TObject* s) {
        pagesChange(s);
        if (TClusterSetupEingFormTelnetadressen* a = FormTelnetadressen()) {
            if (a->eTelnetList->CanFocus()) a->eTelnetList->SetFocus();
            if (a->eTelnetList->Count() > 0) a->eTelnetList->SetItemIndex(0);
        }
    };
    tabs[eCSAusschluesse]->OnShow = [this](TObject* s) { pagesChange(s); };
    tabs[eCSVIP]->OnShow = [this](TObject* s) { pagesChange(s); };
    // A change by the tabs (the mode for blind users) collects the page left first, as the menu does.
    pages->OnChanging = [this](TObject*, bool& darf) {
        DatenAusForm(Rorig);
        darf = true;
    };
    pages->OnChange = [this](TObject* s) { pagesChange(s); };
    BaueAllgemein(inhalte[eCSAllgemein]);

    TimerPreload = new TTimer(this);
    TimerPreload->SetInterval(1);
    TimerPreload->SetEnabled(false);
    // One page per tick, so the dialog keeps answering between two pages. When no page is left to
    // make, ErzeugeSeiten returns false and the timer stops itself. Opened on the general page and
    // left alone, that takes 16 ticks for the pages 1 to 16 and one more to stop.
    TimerPreload->OnTimer = [this](TObject*) {
        if (!ErzeugeSeiten(false, true)) TimerPreload->SetEnabled(false);
    };
    OnKeyDown = [this](TObject*, Word& k, TShiftState) { FormKeyDown(k); };
    OnShow = [this](TObject*) { FormShow(); };
    // Stops the preloading before the dialog closes, so that no tick makes another page. Closing
    // itself is never refused here.
    OnCloseQuery = [this](TObject*, bool& darf) {
        TimerPreload->SetEnabled(false);
        darf = true;
    };

    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    // This replaces the heading "Telnet" from kMenue. AnpassungMenueLinks finds the heading's
    // label by comparing texts with the same word, so both places must change together, and the
    // text must be set before the layout runs.
    menueKoepfe[kGruppeTelnet]->SetCaption(u"  " + Uebersetze(u"Internetcluster"));
    eTelnet1_2->SetCaption(Uebersetze(u"Internetcluster 1"));
    eTelnet2_2->SetCaption(Uebersetze(u"Internetcluster 2"));
    for (TControl* c : std::initializer_list<TControl*>{lausschluesse, cKVClusterCloud, lsetupCloud, cnurdx, cwsjtx})
        c->SetVisible(true);
    cwsjtx->SetEnabled(false);
    // In the mode for blind users the tabs are the navigation: they become visible, while the menu
    // groups are hidden and their entries leave the tab order. Otherwise the tabs stay hidden and
    // the menu leads to the pages.
    const bool blind = Setups().getLayout()->Blinde;
    for (TTabSheet* t : tabs) t->SetTabVisible(blind);
    if (blind) {
        for (TPanel* p : menue) {
            p->SetTabOrder(0);
            p->SetTabStop(false);
        }
        for (TPanel* g : menueGruppen) g->SetVisible(false);
    }
    SetColor(Setups().getLayout()->HGColorEingFenster_gc);
    pages->SetActivePage(tabs[eCSAllgemein]);
    InitForm();
    LayoutObjekt().FormLayoutPages(this, true, true, false);
    if (!panelmenue->Visible())
        if (auto* sb = dynamic_cast<TControl*>(Form_scrollboxMenue)) sb->SetVisible(false);
    btnabbruchkv4->SetCancel(false);  // Escape reaches FormKeyDown
    InitSeiten();
    Spur(u"TClusterSetupEingForm.FormCreate out", 2);
}

TClusterSetupEingForm::~TClusterSetupEingForm() {
    // The page forms go before the frame's controls they were moved onto, each with its content
    // back on itself, and the frame forgets a focused control of theirs.
    SetActiveControl(nullptr);
    for (auto& s : seiten)
        if (s) {
            s->PanelInhalt->SetParent(s.get());
            s.reset();
        }
}

// Entries are 20 high below a heading area of 24. The first group has two entries, so gy ends at
// 64, the panel is 66 high at y = 8, and the next group starts at 8 + 64 + 8 = 80. With its four
// entries gy reaches 104, which puts the third group at 192.
void TClusterSetupEingForm::BaueMenue() {
    panelmenue = Neu<TqkMousePanel>(this, this, u"panelmenue");
    panelmenue->SetBevelOuter(bvNone);
    panelmenue->SetCaption(String());
    panelmenue->SetTag(10008);
    panelmenue->SetAlign(alLeft);
    panelmenue->SetWidth(kMenueBreite);
    Integer y = 8;
    for (std::size_t g = 0; g < 5; ++g) {
        const TMenueGruppe& mg = kMenue[g];
        TPanel* gruppe = CSPanel(this, panelmenue, mg.name);
        gruppe->SetTag(10006);
        TPanel* kopf = CSPanel(this, gruppe);
        kopf->SetTag(10007);
        kopf->SetAlignment(taLeftJustify);
        kopf->SetCaption(u"  " + Uebersetze(mg.kopf));
        kopf->Font().SetStyle(fsBold);
        kopf->SetBounds(0, 0, kMenueBreite - 12, 22);
        // Kept apart from the group because the heading may later lie directly in panelmenue;
        // AnpassungMenueLinks then has to switch it by itself.
        menueKoepfe[g] = kopf;
        Integer gy = 24;
        for (const TMenuePunkt& m : mg.punkte) {
            TPanel* p = CSPanel(this, gruppe, m.name);
            p->SetTag(m.tag);
            p->SetAlignment(taLeftJustify);
            p->SetCaption(u"    " + Uebersetze(Trim(String(m.caption))));
            p->SetBounds(0, gy, kMenueBreite - 12, kEintrag);
            p->SetCursor(crHandPoint);
            p->OnClick = [this](TObject* s) { panelMenueAllgemeinClick(s); };
            // Reaching an entry by keyboard opens its page just as a click does.
            p->OnEnter = [this](TObject* s) {
                LayoutObjekt().pagesMenueMouseMove(this, s);
                panelMenueAllgemeinClick(s);
            };
            p->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
                LayoutObjekt().pagesMenueMouseMove(this, s);
                AnpassungMenueLinks();
            };
            menue.push_back(p);
            gy += kEintrag;
        }
        gruppe->SetBounds(6, y, kMenueBreite - 12, gy + 2);
        menueGruppen[g] = gruppe;
        y += gy + 8;
    }
    panelmenue->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
        LayoutObjekt().pagesMenueMouseMove(this, s);
        AnpassungMenueLinks();
    };
    panelmenue->OnMouseLeave = [this](TObject*) {
        LayoutObjekt().pagesMenueMouseMove(this, nullptr);
        AnpassungMenueLinks();
    };
}

// These controls belong to the frame, not to a page form, so they exist for the whole life of the
// dialog. DatenAusForm and AnpassungMenueLinks rely on that and use them without a null check. The
// usable width is 800 - 170 - 30 = 600.
void TClusterSetupEingForm::BaueAllgemein(TPanel* p) {
    const Integer b = kBreite - kMenueBreite - 30;
    CSKopf(this, p, Uebersetze(u"allgemeine Einstellungen"), 8, 8, b);
    ezoomoffen = CSBox(this, p, u"ezoomoffen",
                       Uebersetze(u"in der QSO-Eingabe gezoomtes Fenster offen lassen nach Doppelklick auf einen "
                                  u"Eintrag (bei zwei Monitoren)"),
                       16, 36, b - 16);
    ezoomoffen->SetWordWrap(true);
    ezoomoffen->SetHeight(36);

    CSKopf(this, p, Uebersetze(u"Start"), 8, 82, b);
    estartauto = CSBox(this, p, u"estartauto", Uebersetze(u"automatisch starten"), 16, 110, 270);
    ehintergrund = CSBox(this, p, u"ehintergrund", Uebersetze(u"im Hintergrund laufen lassen"), 300, 110, b - 292);
    cKVClusterCloud = CSBox(this, p, u"cKVClusterCloud", Uebersetze(u"Korvane Cloud"), 16, 138, 170);
    cKVClusterCloud->OnClick = [this](TObject*) { cKVClusterCloudClick(); };
    lsetupCloud = CSLabel(this, p, Uebersetze(u"allg. Einstellung"), 200, 140, 160, 0, u"lsetupCloud");
    lsetupCloud->Font().SetColor(clBlue);
    lsetupCloud->Font().SetStyle(fsUnderline);
    lsetupCloud->SetCursor(crHandPoint);
    lsetupCloud->OnClick = [this](TObject*) {
        LayoutObjekt().AusForm(this, nullptr);
        // Runs InForm on every way out, even when the modal settings dialog throws, so that each
        // AusForm gets its counterpart.
        struct TEnde {
            TClusterSetupEingForm& f;
            ~TEnde() { LayoutObjekt().InForm(&f, nullptr); }
        } ende{*this};
        if (Ctrl) Ctrl->EinstellungOnlineLog();
    };
    lDatenschutz = CSLabel(this, p, Uebersetze(u"Für auto.Start aktivieren Sie die Korvane Cloud. "), 16, 168, 360, 0,
                           u"lDatenschutz");
    lDatenschutz->Font().SetColor(clRed);
    lDatenschutz->SetVisible(false);
    btnDatenschutz = Neu<TqkBitBtn>(this, p, u"btnDatenschutz");
    btnDatenschutz->SetCaption(Uebersetze(u"Cloud aktivieren"));
    btnDatenschutz->SetBounds(390, 162, 160, 28);
    btnDatenschutz->SetVisible(false);
    btnDatenschutz->OnClick = [this](TObject*) { btnDatenschutzClick(); };

    CSKopf(this, p, Uebersetze(u"Einschränkungen"), 8, 202, b);
    eeuropa = CSBox(this, p, u"eeuropa", Uebersetze(u"nur europäische Absender *"), 16, 230, 270);
    cnurdx = CSBox(this, p, u"cnurdx", Uebersetze(u"nur DX-Stationen melden"), 300, 230, b - 292);
    cwsjtx = CSBox(this, p, u"cwsjtx", Uebersetze(u"WSJT-X oder JTDX "), 16, 256, 270);
    cwsjtx->OnClick = [this](TObject*) { cwsjtxClick(); };
    lausschluesse = CSLabel(this, p, Uebersetze(u"Ausschlüsse"), 300, 258, 160, 0, u"lausschluesse");
    lausschluesse->Font().SetColor(clBlue);
    lausschluesse->Font().SetStyle(fsUnderline);
    lausschluesse->SetCursor(crHandPoint);
    // The page has tag 0 and no menu entry; with the tabs hidden, this link is what leads to it
    // from here.
    lausschluesse->OnClick = [this](TObject*) { ZeigeSeite(eCSAusschluesse); };
    rAbsender = CSGruppe(this, p, u"rAbsender", Uebersetze(u"Absender im Umkreis *"), 16, 284, b - 8, 50,
                         {u"alle", u"bis 3000 km", u"bis 1000 km", u"bis 500 km"});
    rAbsender->SetColumns(4);

    CSKopf(this, p, Uebersetze(u"Schnittstellen"), 8, 346, b);
    eTNC_2 = CSBox(this, p, u"eTNC_2", Uebersetze(u"TNC"), 16, 374, 120);
    eTNC_2->OnClick = [this](TObject*) { eTNC_2Click(); };
    eTelnet1_2 = CSBox(this, p, u"eTelnet1_2", Uebersetze(u"Internetcluster 1"), 150, 374, 190);
    eTelnet1_2->OnClick = [this](TObject*) { eTelnet1_2Click(); };
    eTelnet2_2 = CSBox(this, p, u"eTelnet2_2", Uebersetze(u"Internetcluster 2"), 350, 374, 190);
    eTelnet2_2->OnClick = [this](TObject*) { eTelnet2_2Click(); };
    CSLabel(this, p, Uebersetze(u"Weitere Einstellungen für TNC oder Internetcluster im linken Menü."), 16, 404, b - 16);
    CSLabel(this, p, Uebersetze(u"* : Einstellung wird bei Abfrage digitaler Programme  ignoriert"), 16, 500, b - 16);
}

// Points an existing frame at another page or mode. No record is loaded, and the page itself is
// activated only in FormShow.
void TClusterSetupEingForm::InitMitDaten(Integer tabindex_, bool nurThema_) {
    tabindex = tabindex_;
    nurThema = nurThema_;
    InitSeiten();
}

// Gives null for the general page and for any number outside the enum. ErzeugeSeiten uses the
// result without a check, so every page from position 1 on needs its case here.
std::unique_ptr<TClusterSetupSeite> TClusterSetupEingForm::NeueSeite(Integer i) {
    switch (i) {
    case eCSAnzeige: return std::make_unique<TClusterSetupEingFormAnzeige>(this);
    case eCSBandmode: return std::make_unique<TClusterSetupEingFormBandmode>(this);
    case eCSSuche: return std::make_unique<TClusterSetupEingFormSuche>(this);
    case eCSFarbe: return std::make_unique<TClusterSetupEingFormFarbe>(this);
    case eCSAlarmart: return std::make_unique<TClusterSetupEingFormAlarmart>(this);
    case eCSAlarmmeldungen: return std::make_unique<TClusterSetupEingFormAlarmmeldungen>(this);
    case eCSAlarmBandmode: return std::make_unique<TClusterSetupEingFormAlarmBandmode>(this);
    case eCSTNC: return std::make_unique<TClusterSetupEingFormTNC>(this);
    case eCSTNCInit: return std::make_unique<TClusterSetupEingFormTNCInitkdo>(this);
    case eCSTNCDeinit: return std::make_unique<TClusterSetupEingFormTNCDeinit>(this);
    case eCSTelnet: return std::make_unique<TClusterSetupEingFormTelnet>(this);
    case eCSTelnetAdressen: return std::make_unique<TClusterSetupEingFormTelnetadressen>(this);
    case eCSTelnetInit: return std::make_unique<TClusterSetupEingFormTelnetInitkdo>(this);
    case eCSMacro: return std::make_unique<TClusterSetupEingFormMacro>(this);
    case eCSAusschluesse: return std::make_unique<TClusterSetupEingFormAusschluesse>(this);
    case eCSVIP: return std::make_unique<TClusterSetupEingFormVIP>(this);
    default: return nullptr;
    }
}

// Makes the page forms that do not exist yet, in page order. With nurAktuelle only the active page
// is considered; with eineSeite the call ends after one page and returns true, which tells the
// timer to go on. The loop starts at 1 because the general page has no form. A page enters seiten
// only when it is filled and attached: if filling throws, it is freed and a later call tries
// again.
bool TClusterSetupEingForm::ErzeugeSeiten(bool nurAktuelle, bool eineSeite) {
    for (Integer i = 1; i < eCSSeitenAnzahl; ++i) {
        if (seiten[size_t(i)]) continue;
        if (nurAktuelle && pages->ActivePage() != tabs[size_t(i)]) continue;
        std::unique_ptr<TClusterSetupSeite> s = NeueSeite(i);
        s->DatenInForm(Rorig);
        s->PanelInhalt->SetParent(inhalte[size_t(i)]);
        seiten[size_t(i)] = std::move(s);
        if (eineSeite) return true;
    }
    return false;
}

Integer TClusterSetupEingForm::GetLastTabindex() const { return pages->ActivePageIndex(); }

TPanel* TClusterSetupEingForm::MenueEintrag(Integer tag) const {
    for (TPanel* p : menue)
        if (p->Tag() == tag) return p;
    return nullptr;
}

// Sets up tabs and menu for the current page and mode. Topic-only hides the other tabs and the
// menu, except for the TNC page, which keeps the TNC group so that its init and deinit pages stay
// within reach. In the full mode all groups are shown first and AnpassungMenueLinks then takes
// away those of unused sources; the other way round they would reappear.
void TClusterSetupEingForm::InitSeiten() {
    const bool blind = Setups().getLayout()->Blinde;
    auto* bereich = dynamic_cast<TControl*>(Form_scrollboxMenue);
    auto menueZeigen = [&](bool v) {
        panelmenue->SetVisible(v);
        if (bereich) bereich->SetVisible(v);
    };
    if (nurThema) {
        for (Integer i = 0; i < eCSSeitenAnzahl; ++i)
            if (i != tabindex) tabs[size_t(i)]->SetTabVisible(false);
        if (tabindex != eCSTNC) {
            menueZeigen(false);
        } else {
            menueZeigen(true);
            if (!MenueAlsLabels()) menueGruppen[kGruppeTNC]->SetVisible(!blind);
            AnpassungMenueLinks();
            tabs[eCSTNCInit]->SetTabVisible(blind);
            tabs[eCSTNCDeinit]->SetTabVisible(blind);
        }
    } else {
        menueZeigen(true);
        for (Integer i = 0; i < eCSSeitenAnzahl; ++i)
            if (i != tabindex) tabs[size_t(i)]->SetTabVisible(blind);
        if (!blind && !MenueAlsLabels())
            for (TPanel* g : menueGruppen) g->SetVisible(true);
        AnpassungMenueLinks();
    }
}

// Tells whether the layout has turned the menu entries into labels. Only labels lying directly in
// panelmenue with an entry tag count; headings carry 10007 and fall outside the range.
bool TClusterSetupEingForm::MenueAlsLabels() const {
    for (Integer i = 0; i < panelmenue->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(panelmenue->Controls(i)); l && l->Tag() >= 1001 && l->Tag() <= 1099)
            return true;
    return false;
}

// Shows the TNC and Internetcluster groups only while their source is switched on, either on the
// general page or on the source's own page if that exists. Everything is worked out anew from the
// boxes, so it may be called at any time, even on mouse moves. With only Internetcluster 1 ticked,
// the entries 1013 to 1015 appear and 1010 to 1012 vanish.
void TClusterSetupEingForm::AnpassungMenueLinks() {
    bool telnet = eTelnet1_2->Checked() || eTelnet2_2->Checked();
    if (!telnet)
        if (TClusterSetupEingFormTelnet* t = FormTelnet()) telnet = t->eTelnet1->Checked() || t->eTelnet2->Checked();
    bool tnc = eTNC_2->Checked();
    if (!tnc)
        if (TClusterSetupEingFormTNC* t = FormTNC()) tnc = t->eTNCnutzen->Checked();
    const bool blind = Setups().getLayout()->Blinde;

    std::vector<TLabel*> labels;
    for (Integer i = 0; i < panelmenue->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(panelmenue->Controls(i))) labels.push_back(l);
    const bool alsLabels = MenueAlsLabels();
    // The entry of the shown page stands as its panel over its label (PagesSetMenueColor).
    auto eintrag = [&](Integer tag, bool v) {
        TPanel* e = MenueEintrag(tag);
        const bool markiert = alsLabels && e && e->Visible();
        for (TLabel* l : labels)
            if (l->Tag() == tag) l->SetVisible(v && !markiert);
        // In a menu of labels a panel is only ever hidden here. Showing it would mark its entry as
        // the current page.
        if (e && (!alsLabels || !v)) e->SetVisible(v);
    };
    auto gruppe = [&](std::size_t g, const String& kopf, bool v) {
        for (TLabel* l : labels)
            if (l->Tag() == 10007 && Vergleich(l->Caption()) == Vergleich(kopf)) l->SetVisible(v);
        if (alsLabels && menueKoepfe[g]->Parent() == panelmenue) menueKoepfe[g]->SetVisible(v);
        for (const TMenuePunkt& m : kMenue[g].punkte) eintrag(m.tag, v);
        if (!alsLabels) menueGruppen[g]->SetVisible(v && !blind);
    };
    // Topic-only on the TNC page: the TNC group shows even when TNC is not ticked, and all the
    // others go. The loop covers the first three; the two source groups follow below through the
    // changed flags.
    if (nurThema && tabindex == eCSTNC) {
        for (std::size_t g = 0; g < 3; ++g) gruppe(g, Uebersetze(kMenue[g].kopf), false);
        telnet = false;
        tnc = true;
    }
    gruppe(kGruppeTNC, Uebersetze(u"TNC"), tnc);
    gruppe(kGruppeTelnet, Uebersetze(u"Internetcluster"), telnet);
}

// Two ways through. The full load replaces Rorig, passes it to the page forms that exist and ends
// in pagesChange, which calls back with nuraktuell set. That second way fills the controls of the
// general page and the active page form only; pages made later are filled from Rorig by
// ErzeugeSeiten.
void TClusterSetupEingForm::DatenInForm(const TClusterSetupEingCtrlRec& R, bool nuraktuell) {
    if (!nuraktuell) {
        inDateninform = true;
        struct TEnde {
            bool& b;
            ~TEnde() { b = false; }
        } ende{inDateninform};
        Rorig = R;
        for (auto& s : seiten)
            if (s) s->DatenInForm(Rorig);
        // Must be reset before the call below, not just by the guard: with the flag still set,
        // pagesChange would skip the refill and the general page would keep its old values.
        inDateninform = false;
        pagesChange(pages->ActivePage());
        return;
    }
    Spur(u"TClusterSetupEingForm.DatenInForm in", 1);
    inDateninform = true;
    struct TEnde {
        TClusterSetupEingForm& f;
        ~TEnde() {
            f.inDateninform = false;
            f.Invalidate();
            f.AnpassungMenueLinks();
            Spur(u"TClusterSetupEingForm.DatenInForm out", 2);
        }
    } ende{*this};
    cKVClusterCloud->SetChecked(R.cKVClusterCloud_checked);
    // Has to come before SetChecked, whose click runs cwsjtxClick and compares the box with this
    // value.
    cwsjtxAlt_ = R.cwsjtx_b;  // a load is no change of the setting
    cwsjtx->SetChecked(R.cwsjtx_b);
    // Called directly because setting a box to the value it already has raises no click, while the
    // note also depends on the cloud setting, which may have changed meanwhile.
    cKVClusterCloudClick();
    cnurdx->SetChecked(R.cnurDX_checked);
    eeuropa->SetChecked(R.eNurEuropa_checked);
    estartauto->SetChecked(R.estartauto_checked);
    ehintergrund->SetChecked(R.ehintergrund_checked);
    ezoomoffen->SetChecked(R.ezoomoffen_checked);
    eTelnet1_2->SetChecked(R.etelnet1_checked);
    eTelnet2_2->SetChecked(R.etelnet2_checked);
    eTNC_2->SetChecked(R.eTNCNutzen_checked);
    CSSetzeIndex(rAbsender, R.rAbsender_i);
    const Integer a = pages->ActivePageIndex();
    if (a > 0)
        if (TClusterSetupSeite* s = Seite(a)) s->DatenInForm(R);
    eTelnet1Click(eTelnet1_2);
    eTelnet2Click(eTelnet2_2);
    dateninit = true;
}

// Starts from a copy of Rorig, so the fields of pages that were never made keep their loaded
// values; then the general page and the existing page forms write over it. Called with Rorig
// itself, it collects in place, which is what every page change does.
void TClusterSetupEingForm::DatenAusForm(TClusterSetupEingCtrlRec& R) {
    if (&R != &Rorig) R = Rorig;
    // Before the first fill the controls hold only what they were built with. Reading them would
    // overwrite the loaded record, so the caller gets Rorig unchanged.
    if (!dateninit) return;
    R.cwsjtx_b = cwsjtx->Checked();
    R.cKVClusterCloud_checked = cKVClusterCloud->Checked();
    R.cnurDX_checked = cnurdx->Checked();
    R.eNurEuropa_checked = eeuropa->Checked();
    R.estartauto_checked = estartauto->Checked();
    R.ehintergrund_checked = ehintergrund->Checked();
    R.ezoomoffen_checked = ezoomoffen->Checked();
    R.rAbsender_i = rAbsender->ItemIndex();
    // Without the source pages the general page's switches stand for them.
    R.etelnet1_checked = eTelnet1_2->Checked();
    R.etelnet2_checked = eTelnet2_2->Checked();
    R.eTNCNutzen_checked = eTNC_2->Checked();
    // The page forms come after the general page, so where both write a field, the page form's
    // value stays.
    for (Integer i = 1; i < eCSSeitenAnzahl; ++i)
        if (TClusterSetupSeite* s = Seite(i)) s->DatenAusForm(R);
}

// An index outside the pages leaves the active page as it is. pagesChange is called directly so
// that the page is made and filled even if it was already active. The timer starts last, once the
// page the user is waiting for is ready.
void TClusterSetupEingForm::FormShow() {
    if (tabindex >= 0 && tabindex < eCSSeitenAnzahl) pages->SetActivePage(tabs[size_t(tabindex)]);
    pagesChange(pages->ActivePage());
    UnterdrueckeFlackern(false, false);
    RescaleZweiterMonitor();
    TimerPreload->SetEnabled(true);
}

// The meeting point of every page change. When the page control itself is the sender, the menu
// colour is skipped, as only a tab sheet can be matched to an entry. The page is made before the
// refill, which would otherwise find no form for it.
void TClusterSetupEingForm::pagesChange(TObject* Sender) {
    if (auto* t = dynamic_cast<TTabSheet*>(Sender)) LayoutObjekt().PagesSetMenueColor(this, t, menuechanged);
    AnpassungMenueLinks();
    ErzeugeSeiten(true, false);
    // Writes Rorig over the visible controls, so anything typed must have been collected with
    // DatenAusForm beforehand or it is lost. During a load the flag prevents a second, nested
    // fill.
    if (!inDateninform) DatenInForm(Rorig, true);
}

// Collects the page being left, then switches. If the wanted page is already active, setting it
// again would raise no OnShow, so pagesChange is called by hand. Painting is locked meanwhile, and
// the guard releases it only if the lock was obtained.
void TClusterSetupEingForm::ZeigeSeite(Integer seite) {
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(panelpages, u"TClusterSetupEingForm.ZeigeSeite");
    struct TEnde {
        TClusterSetupEingForm& f;
        bool gesperrt;
        ~TEnde() {
            if (gesperrt) ScreenSS().Unlockwindow(f.panelpages, u"TClusterSetupEingForm.ZeigeSeite");
        }
    } ende{*this, gesperrt};
    DatenAusForm(Rorig);
    if (pages->ActivePage() == tabs[size_t(seite)])
        pagesChange(tabs[size_t(seite)]);
    else
        pages->SetActivePage(tabs[size_t(seite)]);
}

// Serves both the click on an entry and its receiving the focus; senders without a tag are
// ignored. The controls must be collected before pagesMenueClick, because the switch refills them
// from Rorig.
void TClusterSetupEingForm::panelMenueAllgemeinClick(TObject* Sender) {
    auto* p = dynamic_cast<TControl*>(Sender);
    if (!p || p->Tag() == 0) return;
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(panelpages, u"TClusterSetupEingForm.panelMenueAllgemeinClick");
    struct TEnde {
        TClusterSetupEingForm& f;
        bool gesperrt;
        ~TEnde() {
            if (gesperrt) ScreenSS().Unlockwindow(f.panelpages, u"TClusterSetupEingForm.panelMenueAllgemeinClick");
        }
    } ende{*this, gesperrt};
    DatenAusForm(Rorig);
    LayoutObjekt().pagesMenueClick(this, pages, Sender);
    if (TTabSheet* t = pages->ActivePage()) LayoutObjekt().PagesSetMenueColor(this, t, menuechanged);
}

// Setting Key to 0 uses up F1 and Escape so that the focused control does not act on them as well;
// all other keys pass through. On Escape, yes takes the way of the OK button, no closes without
// storing.
void TClusterSetupEingForm::FormKeyDown(Word& Key) {
    if (Key == VK_F1) {
        Key = 0;
        Application->HelpContext(kHilfe);
        return;
    }
    if (Key != VK_ESCAPE) return;
    Key = 0;
    switch (Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Einstellungen speichern?"),
                                            false)) {
    case mrYes: btnuebernahmekv3Click(); break;
    case mrNo: SetModalResult(mrCancel); break;
    default: break;  // Cancel: the dialog stays open
    }
}

void TClusterSetupEingForm::btnuebernahmekv3Click() {
    // Enter in the node list works on the list.
    if (TClusterSetupEingFormTelnetadressen* a = FormTelnetadressen(); a && a->eTelnetList->Focused()) return;
    SetModalResult(mrOk);
}

// The work of the click runs once in either case: if the boxes differ, setting the page's box
// raises its click; if they already agree, no click would come, so the handler is called directly.
// Without the page only the menu needs adapting.
void TClusterSetupEingForm::eTNC_2Click() {
    if (TClusterSetupEingFormTNC* t = FormTNC()) {
        if (t->eTNCnutzen->Checked() != eTNC_2->Checked())
            t->eTNCnutzen->SetChecked(eTNC_2->Checked());  // its click runs eTNCnutzenClick
        else
            t->eTNCnutzenClick(eTNC_2);
    } else {
        AnpassungMenueLinks();
    }
}

void TClusterSetupEingForm::eTelnet1_2Click() {
    if (TClusterSetupEingFormTelnet* t = FormTelnet()) t->eTelnet1->SetChecked(eTelnet1_2->Checked());
    eTelnet1Click(eTelnet1_2);
}

void TClusterSetupEingForm::eTelnet2_2Click() {
    if (TClusterSetupEingFormTelnet* t = FormTelnet()) t->eTelnet2->SetChecked(eTelnet2_2->Checked());
    eTelnet2Click(eTelnet2_2);
}

// Keeps the box on the general page and the one on the telnet page equal. Any sender other than
// eTelnet1_2 is copied to the general page, whose click sets the page's box to the value it
// already has; that raises no further click, so the exchange ends. Until the page has its data it
// is left out, since its unfilled box would otherwise untick the general one.
void TClusterSetupEingForm::eTelnet1Click(TObject* Sender) {
    if (TClusterSetupEingFormTelnet* t = FormTelnet(); t && t->Dateninitialisiert) {
        t->eTelnetHost1->SetEnabled(t->eTelnet1->Checked());
        if (Sender != eTelnet1_2) eTelnet1_2->SetChecked(t->eTelnet1->Checked());
    }
    AnpassungMenueLinks();
}

// The same exchange for the second cluster, with its own host field and box.
void TClusterSetupEingForm::eTelnet2Click(TObject* Sender) {
    if (TClusterSetupEingFormTelnet* t = FormTelnet(); t && t->Dateninitialisiert) {
        t->eTelnetHost2->SetEnabled(t->eTelnet2->Checked());
        if (Sender != eTelnet2_2) eTelnet2_2->SetChecked(t->eTelnet2->Checked());
    }
    AnpassungMenueLinks();
}

void TClusterSetupEingForm::cKVClusterCloudClick() {
    // The consent reaches the settings only with OK (the controller's save); the note stays while
    // the box is ticked and the cloud is still off.
    const bool hinweis = cKVClusterCloud->Checked() && !Setups().getExtern()->NutzeCloudOnlineLog;
    lDatenschutz->SetVisible(hinweis);
    btnDatenschutz->SetVisible(hinweis);
}

void TClusterSetupEingForm::btnDatenschutzClick() {
    if (!cKVClusterCloud->Checked()) cKVClusterCloud->SetChecked(true);  // runs cKVClusterCloudClick
    cKVClusterCloudClick();
}

// The comparison lets only a real change through; a load sets cwsjtxAlt_ beforehand and so ends
// here. A change goes into the settings object at once, without waiting for OK.
void TClusterSetupEingForm::cwsjtxClick() {
    if (cwsjtx->Checked() == cwsjtxAlt_) return;
    cwsjtxAlt_ = cwsjtx->Checked();
    Setups().getExtern()->ExterneLogs.wsjtxanzeigen = cwsjtxAlt_;
}
