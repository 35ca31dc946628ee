/*
 * Builds the program settings dialog and moves its values between a settings record and the
 * controls. The constructor lays out a menu on the left, a page control with one tab per table
 * row, and the general page; the other pages are objects of their own, created on first visit or
 * one by one from a timer. Rorig holds the values of the running session: the shown page is filled
 * from it, and a menu click reads the controls back into it before the page changes. Code that
 * switches pages itself must therefore save to Rorig first and hold sperrepageschange meanwhile.
 * OK collects a separate record, checks it and closes only when both checks return an empty text.
 */
#include "settings/einstellungen_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "settings/seite_animationen.h"
#include "settings/seite_app.h"
#include "settings/seite_autoqsl.h"
#include "settings/seite_callsuffix.h"
#include "settings/seite_cat.h"
#include "settings/seite_eigdaten.h"
#include "settings/seite_externe_logs.h"
#include "settings/seite_farben.h"
#include "settings/seite_gps.h"
#include "settings/seite_importstatcheck.h"
#include "settings/seite_internet.h"
#include "settings/seite_keyer.h"
#include "settings/seite_modi.h"
#include "settings/seite_orbelle.h"
#include "settings/seite_qslrs.h"
#include "settings/seite_rotor.h"
#include "settings/seite_tessaro.h"
#include "settings/seite_weitere.h"
#include "settings/seite_zusatzfelder.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

namespace {

// Trace lines are dropped while oProgrammFkt is null, so callers need no check of their own.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

// ssProt is a member of Tssobject, so a short-lived object is made for each line.
void Prot(const String& s) {
    Tssobject p;
    p.ssProt(s);
}

// The caption is cleared after the name is set, because a VCL control can take its new name as its
// caption. Callers that want text set it afterwards. The owner frees the panel.
TPanel* NeuesPanel(TComponent* owner, TWinControl* parent, const String& name = String()) {
    auto* p = Neu<TPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

// One table row describes a tab and the page panel inside it. A doubled && in the texts shows as a
// single ampersand, since VCL captions read a lone & as the mark of an access key.
struct TSeitenAngabe {
    const char16_t* tab;
    const char16_t* tabcaption;
    // Not a unique key: the AutoQSL and ImportStatCheck rows both carry 1009. Code that needs one
    // certain page goes by its index in the table, as tabs, seitenpanel, seitenformen and titel_
    // do.
    Integer tag;
    const char16_t* panel;
    const char16_t* kopf;
};
// In the order of enumEinstellungSeite.
constexpr TSeitenAngabe kSeiten[eSeitenAnzahl] = {
    {u"tabAllgemein", u"Allgemein", 1001, u"panelAllgemein", u"allgemeine Einstellungen"},
    {u"tabFarben", u"Layout, Farben", 1002, u"PanelFarben", u"Layout && Farben"},
    {u"tabAnimationen", u"Animationen", 1003, u"panelAnimationen", u"Animation && Leistung"},
    {u"tabweitere", u"weitere", 1004, u"panelWeitere", u"weitere Einstellungen"},
    {u"tabmodi", u"Modi", 1005, u"panelModi", u"Modi"},
    {u"tabZusatzfelder", u"Zusatzfelder", 1006, u"panelZusatzfelder", u"Zusatzfelder"},
    {u"tabCallsuffix", u"Call-Suffix", 1007, u"panelCallSuffix", u"Call-Suffix"},
    {u"tabqslrs", u"QSLr/s", 1008, u"PanelQSLrs", u"QSL rcvd / sent"},
    {u"tabAutoQSL", u"AutoQSL", 1009, u"panelAutoQSL", u"AutoQSL-Funktion"},
    {u"tabImportStatCheck", u"ImportStatCheck", 1009, u"panelImportStatCheck", u"Statistik-Prüfung beim Import"},
    {u"tabeigdaten", u"persönliche Daten", 1010, u"paneleigdaten", u"Persönliche Daten"},
    {u"tabInternet", u"Callbook", 1011, u"panelInternet", u"Callbook && Internet"},
    {u"TabCat", u"CAT", 1012, u"PanelCAT", u"CAT-Schnittstelle"},
    {u"tabgps", u"GPS", 1013, u"PanelGPS", u"GPS-Schnittstelle"},
    {u"tabrotor", u"Rotor", 1019, u"PanelRotor", u"Rotor-Schnittstelle"},
    {u"tabkeyer", u"Keyer", 1020, u"panelKeyer", u"CW-Keyer-Schnittstelle"},
    {u"tabTS", u"Tessaro", 1014, u"panelTS", u"Tessaro"},
    {u"tabOB", u"Orbelle", 1015, u"panelOB", u"Orbelle"},
    {u"tabPlus", u"Plus", 1016, u"panelPlus", u"Korvane App"},
    {u"tabExterneLogs", u"Extern", 1021, u"panelExterneLogs", u"Externe Logs"},
};

// The order of the menu is independent of the order of the tabs. ImportStatCheck has no entry of
// its own here; StartSeite can open it directly.
struct TMenueAngabe {
    const char16_t* caption;
    Integer tag;  // the page number; the two further setups open dialogs of their own
};
struct TMenueGruppe {
    const char16_t* kopf;
    std::vector<TMenueAngabe> eintraege;
};
// The last group must stay last and keep its two entries in this order: the constructor finds them
// by position, and its branch for GetBlinde hides the three groups before it.
const TMenueGruppe kMenue[4] = {
    {u"Programm", {{u"Allgemein", 1001}, {u"Layout && Farben", 1002}, {u"Animation && Leistung", 1003}, {u"Weitere", 1004}}},
    {u"Daten",
     {{u"Modi", 1005}, {u"Zusatzfelder", 1006}, {u"Call-Suffix", 1007}, {u"QSL rcvd / sent", 1008},
      {u"AutoQSL-Funktion", 1009}, {u"Persönliche Daten", 1010}}},
    {u"Extras",
     {{u"Callbook && Internet", 1011}, {u"CAT-Schnittstelle", 1012}, {u"GPS-Schnittstelle", 1013},
      {u"Rotor-Schnittstelle", 1019}, {u"CW-Keyer-Schnittstelle", 1020}, {u"Tessaro", 1014}, {u"Orbelle", 1015},
      {u"Korvane App", 1016}, {u"Externe Logs", 1021}}},
    {u"weitere Setups", {{u"Karten-Setup", 1017}, {u"DX-Cluster-Setup", 1018}}},
};

// The page area is 708 - 169 = 539 wide. All positions in the constructor and in BaueAllgemein are
// worked out from these numbers.
constexpr Integer kBreite = 708, kHoehe = 624, kMenueBreite = 169, kKnopfHoehe = 40, kEintrag = 20;
// Shared by the form's help context and the help button, so both lead to the same topic.
constexpr Integer kHilfe = 500300001;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Page base

TEinstellungenKVSeite::TEinstellungenKVSeite(TEinstellungenKVForm* AOwner, const String& klasse)
    : TqkForm(AOwner, false), AOwner_(AOwner), klasse_(klasse) {
    // The component name is the class name without its first letter.
    SetName(klasse.substr(1));
    SetBorderStyle(bsNone);
    // The size of the room a page gets in the window: 708 - 169 = 539 wide and 624 - 40 - 34 = 550
    // high, after the menu, the button row and the title bar of 34 are taken off.
    SetClientSize(kBreite - kMenueBreite, kHoehe - kKnopfHoehe - 34);
    // All content of a page belongs on this panel, because ErzeugeSeiten moves just this panel
    // into the window; the borderless form around it stays behind as owner of the controls.
    PanelInhalt = NeuesPanel(this, this, u"PanelInhalt");
    PanelInhalt->SetAlign(alClient);
}

// Null when the page has no window or the window has no controller, so callers have to check. It
// is looked up on each call and not kept.
TEinstellungenKVCtrlProgramm* TEinstellungenKVSeite::Ctrl() const { return AOwner_ ? AOwner_->Ctrl : nullptr; }

// Fills the page through Fuelle, with inDateninform set meanwhile so that change handlers can tell
// loading from input by the user.
void TEinstellungenKVSeite::DatenInForm(const TEinstellungenKVCtrlRec& R) {
    Spur(klasse_ + u".DatenInForm in");
    inDateninform = true;
    // A destructor resets the flag, so it is cleared even when Fuelle throws; a flag left set
    // would make the page look as if it were still loading.
    struct TEnde {
        TEinstellungenKVSeite& s;
        ~TEnde() {
            s.inDateninform = false;
            s.Dateninit = true;
            Spur(s.klasse_ + u".DatenInForm out");
        }
    } ende{*this};
    Fuelle(R);
}

// Until the page has been through DatenInForm its controls hold no settings, so R is left
// untouched instead of being overwritten with their initial state.
void TEinstellungenKVSeite::DatenAusForm(TEinstellungenKVCtrlRec& R) {
    if (Dateninit) Lies(R);
}

// ---------------------------------------------------------------------------------------------
// Window

TEinstellungenKVForm::TEinstellungenKVForm(TComponent* AOwner, TEinstellungenKVCtrlProgramm* ctrl,
                                           enumProgEinstellungStart start)
    : TqkForm(AOwner, false), Ctrl(ctrl), eProgEinstellungStart(start) {
    Spur(u"TEinstellungenKVForm.FormCreate in");
    // Component names must be unique within one owner. A second window under the same owner stays
    // unnamed, because a duplicate name would raise an exception.
    if (!AOwner || !AOwner->FindComponent(u"EinstellungenKVForm")) SetName(u"EinstellungenKVForm");
    if (KV7Fkt(eKV7FktAllg)) SetAlphaBlend(true);
    SetCaption(Uebersetze(u"Programm-Einstellungen"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // The form sees each key before the focused control does, which is what lets FormKeyDown catch
    // Escape from any field.
    SetKeyPreview(true);
    SetClientSize(kBreite, kHoehe);
    SetHelpContext(kHilfe);

    // Menu.
    panelmenue = NeuesPanel(this, this, u"panelmenue");
    panelmenue->SetTag(10008);
    panelmenue->SetAlign(alLeft);
    panelmenue->SetWidth(kMenueBreite);
    // Groups are stacked by running heights. The first has four entries: gy ends at 24 + 4 * 20 =
    // 104, the panel is 106 high, and the next group starts at 8 + 104 + 8 = 120, which leaves a
    // gap of 6.
    Integer y = 8;
    for (Integer g = 0; g < 4; ++g) {
        TPanel* gruppe = NeuesPanel(this, panelmenue, u"panelMenueGruppe" + IntToStr(g + 1));
        gruppe->SetTag(10006);
        TPanel* kopf = NeuesPanel(this, gruppe);
        kopf->SetTag(10007);
        kopf->SetAlignment(taLeftJustify);
        kopf->SetCaption(u"  " + Uebersetze(kMenue[g].kopf));
        kopf->Font().SetStyle(fsBold);
        kopf->SetBounds(0, 0, kMenueBreite - 12, 22);
        Integer gy = 24;
        for (const TMenueAngabe& e : kMenue[g].eintraege) {
            TPanel* p = NeuesPanel(this, gruppe);
            p->SetTag(e.tag);
            p->SetAlignment(taLeftJustify);
            p->SetCaption(u"    " + Uebersetze(e.caption));
            p->SetBounds(0, gy, kMenueBreite - 12, kEintrag);
            p->SetCursor(crHandPoint);
            // The entries 1017 and 1018 have no tab to switch to; they get their click handlers
            // after the loop. For the rest, taking the focus by keyboard switches the page just as
            // a click does.
            if (e.tag < 1017 || e.tag > 1018) {
                p->OnClick = [this](TObject* s) { panelMenueAllgemeinClick(s); };
                p->OnEnter = [this](TObject* s) {
                    LayoutObjekt().pagesMenueMouseMove(this, s);
                    panelMenueAllgemeinClick(s);
                };
            }
            p->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
                LayoutObjekt().pagesMenueMouseMove(this, s);
            };
            menue.push_back(p);
            gy += kEintrag;
        }
        gruppe->SetBounds(6, y, kMenueBreite - 12, gy + 2);
        menueGruppen[g] = gruppe;
        y += gy + 8;
    }
    // Taken by position: 4 + 6 + 9 + 2 entries make 21 panels, so these are numbers 19 and 20. An
    // entry appended to the last group would shift both.
    panelMenueFarbenInKarten = menue[menue.size() - 2];
    panelMenueDXCluster = menue.back();
    panelMenueFarbenInKarten->OnClick = [this](TObject*) {
        MitGrauenKnoepfen([this] { Ctrl->EinstellungKarteFarben(); });
    };
    panelMenueDXCluster->OnClick = [this](TObject*) { MitGrauenKnoepfen([this] { Ctrl->ClusterSetup(); }); };
    panelmenue->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
        LayoutObjekt().pagesMenueMouseMove(this, s);
    };
    // With nullptr no entry is passed as the one under the mouse.
    panelmenue->OnMouseLeave = [this](TObject*) {
        LayoutObjekt().pagesMenueMouseMove(this, nullptr);
    };

    // Pages and buttons.
    panelpages = NeuesPanel(this, this, u"panelpages");
    panelpages->SetTag(10009);
    panelpages->SetAlign(alClient);
    panelbuttons = NeuesPanel(this, panelpages, u"panelbuttons");
    panelbuttons->SetTag(10010);
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(kKnopfHoehe);
    auto knopf = [this](const char16_t* name, const String& caption, Integer x, Integer b) {
        auto* k = Neu<TqkBitBtn>(this, panelbuttons, name);
        k->SetCaption(caption);
        k->SetBounds(x, 6, b, 28);
        return k;
    };
    // The buttons are placed from the right edge of the 539 wide area: Cancel spans 295 to 407 and
    // OK 415 to 527, which leaves 8 between them and 12 at the edge.
    const Integer rechts = kBreite - kMenueBreite;
    btnhilfekv4 = knopf(u"btnhilfekv4", Uebersetze(u"Hilfe"), 10, 90);
    btnhilfekv4->SetqkKind(bkHelp);
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), rechts - 244, 112);
    btnendekv4 = knopf(u"btnendekv4", Uebersetze(u"&OK"), rechts - 124, 112);
    btnendekv4->SetDefault(true);
    btnendekv4->SetAnchors(akTop | akRight);
    btnabbruchkv4->SetAnchors(akTop | akRight);
    btnabbruchkv4->SetCancel(false);  // Escape asks in FormKeyDown
    btnendekv4->OnClick = [this](TObject*) { btnendekv3Click(); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfe); };

    pages = Neu<TPageControl>(this, panelpages, u"pages");
    pages->SetTag(10011);
    pages->SetAlign(alClient);
    // Each tab is built as a title bar of fixed height above an empty panel. That panel is
    // remembered in seitenpanel and later takes the content of the page, so the title is there
    // before the page exists.
    for (Integer i = 0; i < eSeitenAnzahl; ++i) {
        const TSeitenAngabe& a = kSeiten[i];
        auto* t = new TTabSheet(this);
        t->SetName(a.tab);
        t->SetPageControl(pages);
        t->SetCaption(Uebersetze(a.tabcaption));
        t->SetTag(a.tag);
        // A tab being shown leads to pagesChange, also when code sets the active page. Such code
        // sets sperrepageschange around the switch and then calls pagesChange once itself.
        t->OnShow = [this](TObject* s) { pagesChange(s); };
        TPanel* seite = NeuesPanel(this, t, a.panel);
        seite->SetTag(10002);
        seite->SetAlign(alClient);
        TPanel* rahmen = NeuesPanel(this, seite);
        rahmen->SetTag(10013);
        rahmen->SetAlign(alTop);
        rahmen->SetHeight(34);
        titel_[i] = rahmen;
        TPanel* leiste = NeuesPanel(this, rahmen);
        leiste->SetTag(10001);
        leiste->SetAlign(alClient);
        auto* l = Neu<TLabel>(this, leiste);
        l->SetTag(10003);
        l->SetCaption(Uebersetze(a.kopf));
        l->Font().SetStyle(fsBold);
        l->SetBounds(12, 8, rechts - 40, 20);
        if (i == eSeiteAutoQSL) {
            // The AutoQSL tab names the mark it sets beside its title.
            lautoqsl = Neu<TLabel>(this, leiste, u"lautoqsl");
            lautoqsl->SetTag(10003);
            lautoqsl->SetCaption(u"( " + Uebersetze(u"automatisches Setzen von QSLsent auf") + u" \"J\" )");
            lautoqsl->SetBounds(170, 8, rechts - 190, 20);
        }
        TPanel* inhalt = NeuesPanel(this, seite);
        inhalt->SetAlign(alClient);
        // Same index as kSeiten and the page enumeration; the lookups between tab, panel and page
        // object rest on this.
        tabs[i] = t;
        seitenpanel[i] = inhalt;
    }
    // Hiding the tab headers leaves the menu as the way to change pages. A sheet without a visible
    // header can still be made the active page.
    for (TTabSheet* t : tabs) t->SetTabVisible(false);
    // The general page is made of controls owned by the window itself and has no page object,
    // which is why loops over seitenformen start at 1.
    BaueAllgemein(seitenpanel[eSeiteAllgemein]);

    TimerPreload = new TTimer(this);
    // Every tick builds at most one page, so the window can handle input between two pages instead
    // of standing still until all of them are done.
    TimerPreload->SetInterval(10);
    TimerPreload->SetEnabled(false);
    TimerPreload->OnTimer = [this](TObject*) {
        // Opened for the mode table: the modes page's button runs once the page is there.
        if (eProgEinstellungStart == eProgEinstStartModiReihenfolge && seitenformen[eSeiteModi]) {
            // Cleared before the call, so that a tick arriving while the click is still running
            // does not start it again. The timer stays on, and later ticks go on to build the
            // remaining pages.
            eProgEinstellungStart = eProgEinstStartNone;
            if (auto* m = dynamic_cast<TEinstellungenKVFormModi*>(seitenformen[eSeiteModi].get())) m->qkBitBtn20Click();
            return;
        }
        // False means that nothing is left to build or that a page failed. Stopping in both cases
        // also keeps a failing page from bringing up its message on every tick.
        if (!ErzeugeSeiten(false, true)) TimerPreload->SetEnabled(false);
    };
    OnKeyDown = [this](TObject*, Word& k, TShiftState) { FormKeyDown(k); };
    OnShow = [this](TObject*) { FormShow(); };
    OnCloseQuery = [this](TObject*, bool& darf) {
        // The timer is stopped first, so no further page is built while the window closes.
        TimerPreload->SetEnabled(false);
        if (Ctrl) Ctrl->DeaktiviereSchnittstellen(SeitenTimer(eSeiteGPS), SeitenTimer(eSeiteRotor));
        // Closing is not refused here: the OK handler has already done its checks by the time it
        // sets a modal result.
        darf = true;
    };

    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    // In this mode the tab headers replace the menu. The first three groups are hidden because
    // tabs cover their pages; the fourth stays visible, since its two setups have no tab.
    if (Ctrl && Ctrl->GetBlinde()) {
        for (TTabSheet* t : tabs) t->SetTabVisible(true);
        for (TPanel* p : menue) {
            p->SetTabStop(false);
            p->SetTabOrder(0);
        }
        for (Integer g = 0; g < 3; ++g) menueGruppen[g]->SetVisible(false);
    }
    if (Ctrl) SetColor(Ctrl->GetHGColor_gc());
    pages->SetActivePage(tabs[eSeiteAllgemein]);
    InitForm();
    LayoutObjekt().FormLayoutPages(this, true, false, false);
    // The pages keep their title bars (the standard pages' look hides them): a page not built yet
    // shows its title over an empty panel.
    for (TPanel* rahmen : titel_) rahmen->SetVisible(true);
    // OK checks before it closes, Cancel closes by its handler: neither button closes by itself.
    btnendekv4->SetModalResult(mrNone);
    btnabbruchkv4->SetModalResult(mrNone);
    forminitok = true;
    Spur(u"TEinstellungenKVForm.FormCreate out");
}

// The page objects are held by unique_ptr in a member, so they are destroyed before the base class
// part of the window, which is also their owner.
TEinstellungenKVForm::~TEinstellungenKVForm() = default;

// Lays out the general page at fixed positions. The three helpers make a section bar, a labelled
// input field and a check box; the caller passes the vertical position and has to keep the rows
// apart.
void TEinstellungenKVForm::BaueAllgemein(TPanel* p) {
    const Integer b = kBreite - kMenueBreite - 24;
    auto abschnitt = [&](const char16_t* text, Integer y) {
        TPanel* s = NeuesPanel(this, p);
        s->SetTag(10004);
        s->SetAlignment(taLeftJustify);
        s->SetCaption(u"  " + Uebersetze(text));
        s->Font().SetStyle(fsBold);
        s->SetBounds(8, y, b, 22);
        return s;
    };
    auto zeile = [&](const char16_t* name, const char16_t* text, Integer y, Integer breite, TLabel** label) {
        auto* l = Neu<TLabel>(this, p);
        l->SetCaption(Uebersetze(text));
        l->SetBounds(16, y + 3, 270, 18);
        auto* e = Neu<TEdit>(this, p, name);
        e->SetText(String());
        e->SetBounds(300, y, breite, 22);
        l->SetFocusControl(e);
        // The label is handed back only where it is needed later, as for the two time differences;
        // other rows pass nullptr.
        if (label) *label = l;
        return e;
    };
    auto box = [&](const char16_t* name, const char16_t* text, Integer y) {
        auto* c = Neu<TCheckBox>(this, p, name);
        c->SetCaption(Uebersetze(text));
        c->SetBounds(16, y, b - 16, 20);
        return c;
    };
    // Setting the key to 0 swallows it. Codes below 32, such as Backspace, pass through. This
    // filters typing only: a text like "1-2" can still be entered and is caught by StrToIntDef in
    // AllgemeinAusForm.
    auto ganzzahl = [](TObject*, Char& k) {
        if (k >= 32 && !(k >= u'0' && k <= u'9') && k != u'-') k = 0;
    };

    abschnitt(u"Standort && Zeit", 10);
    eRufzeichen = zeile(u"eRufzeichen", u"eigenes Rufzeichen:", 42, 160, nullptr);
    eRufzeichen->SetCharCase(ecUpperCase);
    eCallPrefix = zeile(u"eCallPrefix", u"abweichender Call-Präfix", 70, 160, nullptr);
    eCallPrefix->SetCharCase(ecUpperCase);
    eEigLoc = zeile(u"eEigLoc", u"Standort-Locator:", 98, 160, nullptr);
    eEigLoc->SetCharCase(ecUpperCase);
    checksommerzeit = box(u"checksommerzeit", u"automatisch zwischen Normalzeit und Sommerzeit umstellen", 132);
    // 255 is pure red, since a TColor keeps red in its lowest byte.
    checksommerzeit->Font().SetColor(TColor(255));
    checksommerzeit->OnClick = [this](TObject*) { checksommerzeitClick(); };
    eUTCDiff = zeile(u"eUTCDiff", u"Differenz UTC - Computerzeit (in Stunden):", 160, 50, &lUTCdiff);
    eUTCDiff->SetMaxLength(3);
    eUTCDiff->OnKeyPress = ganzzahl;
    eLocalDiff = zeile(u"eLocalDiff", u"Differenz Local - Computerzeit (in Stunden):", 188, 50, &lLocalDiff);
    eLocalDiff->SetMaxLength(3);
    eLocalDiff->OnKeyPress = ganzzahl;

    abschnitt(u"Autobackup", 232);
    lHinweisBackup = Neu<TLabel>(this, p);
    lHinweisBackup->SetCaption(Uebersetze(u"Diese Funktion sichert die wichtigsten Daten beim Beenden des Programms."));
    lHinweisBackup->Font().SetColor(clNavy);
    lHinweisBackup->Font().SetSize(8);
    lHinweisBackup->SetBounds(16, 262, b - 16, 16);
    eautobackup = box(u"eautobackup", u"Autobackup-Funktion aktivieren", 284);
    eautobackup->Font().SetStyle(fsBold);
    eautobackup->OnClick = [this](TObject*) { eautobackupClick(); };
    eAutoabfrage = box(u"eAutoabfrage", u"Abfrage beim Programmende", 308);
    checkunterverzeichnis2 = box(u"checkunterverzeichnis2", u"für jeden Wochentag  ein Unterverzeichnis", 332);
    checkunterverzeichnis2->OnClick = [this](TObject*) { checkunterverzeichnis2Click(); };
    Checkaktlog = box(u"Checkaktlog", u"nur für das zuletzt geöffnete Log durchführen", 356);
    Label15 = Neu<TLabel>(this, p);
    Label15->SetCaption(Uebersetze(u"Pfad für Autobackup-Dateien:"));
    Label15->SetBounds(16, 390, 270, 18);
    lautobackup = Neu<TLabel>(this, p, u"lautobackup");
    lautobackup->SetCaption(Uebersetze(u"keine Angabe"));
    lautobackup->SetAutoSize(false);
    lautobackup->SetBounds(16, 410, b - 170, 18);
    btnAutobackup = Neu<TqkBitBtn>(this, p, u"btnAutobackup");
    btnAutobackup->SetqkKind(bkSuche);
    btnAutobackup->SetCaption(Uebersetze(u"Durchsuchen ..."));
    btnAutobackup->SetBounds(b - 140, 404, 140, 28);
    btnAutobackup->OnClick = [this](TObject*) { btnAutobackupClick(); };
}

// Maps the reason for opening to a page. eSeitenAnzahl, which is no valid index, means that no
// particular page was asked for; FormShow tests for it before using the result as one.
enumEinstellungSeite TEinstellungenKVForm::StartSeite(enumProgEinstellungStart start) {
    switch (start) {
    case eProgEinstStartAutoQSL: return eSeiteAutoQSL;
    case eProgEinstStartImportStatCheck: return eSeiteImportStatCheck;
    case eProgEinstStartCAT: return eSeiteCat;
    case eProgEinstStartGPS: return eSeiteGPS;
    case eProgEinstStartRotor: return eSeiteRotor;
    case eProgEinstStartModi:
    // Both starts open the modes page; the timer then does the extra step for the second one.
    case eProgEinstStartModiReihenfolge: return eSeiteModi;
    case eProgEinstStartQSLrs: return eSeiteQSLrs;
    case eProgEinstStartKeyer: return eSeiteKeyer;
    case eProgEinstStartExternLogs: return eSeiteExterneLogs;
    case eProgEinstStartSchrift: return eSeiteFarben;
    case eProgEinstStartOB: return eSeiteOB;
    case eProgEinstStartTS: return eSeiteTS;
    case eProgEinstStartApp: return eSeitePlus;
    case eProgEinstStartSuffix: return eSeiteCallsuffix;
    case eProgEinstStartZusatzfelder: return eSeiteZusatzfelder;
    case eProgEinstStartEigDaten: return eSeiteEigDaten;
    default: return eSeitenAnzahl;
    }
}

enumEinstellungSeite TEinstellungenKVForm::AktiveSeite() const {
    for (Integer i = 0; i < eSeitenAnzahl; ++i)
        if (pages->ActivePage() == tabs[i]) return static_cast<enumEinstellungSeite>(i);
    // Reached when the active page is none of the known tabs, so the result can be used as an
    // index without a check.
    return eSeiteAllgemein;
}

// Gives null for the general page, which BaueAllgemein lays out. The caller owns the result; the
// window is passed so that the page can reach the controller.
std::unique_ptr<TEinstellungenKVSeite> TEinstellungenKVForm::NeueSeite(enumEinstellungSeite s) {
    switch (s) {
    case eSeiteFarben: return std::make_unique<TEinstellungenKVFormFarben>(this);
    case eSeiteCat: return std::make_unique<TEinstellungenKVFormCAT>(this);
    case eSeiteGPS: return std::make_unique<TEinstellungenKVFormGPS>(this);
    case eSeiteRotor: return std::make_unique<TEinstellungenKVFormRotor>(this);
    case eSeiteKeyer: return std::make_unique<TEinstellungenKVFormKeyer>(this);
    case eSeiteAnimationen: return std::make_unique<TEinstellungenKVFormAnimationen>(this);
    case eSeiteWeitere: return std::make_unique<TEinstellungenKVFormWeitere>(this);
    case eSeiteExterneLogs: return std::make_unique<TEinstellungenKVFormExterneLogs>(this);
    case eSeiteInternet: return std::make_unique<TEinstellungenKVFormInternet>(this);
    case eSeiteTS: return std::make_unique<TEinstellungenKVFormTS>(this);
    case eSeiteOB: return std::make_unique<TEinstellungenKVFormOB>(this);
    case eSeitePlus: return std::make_unique<TEinstellungenKVFormPlus>(this);
    case eSeiteModi: return std::make_unique<TEinstellungenKVFormModi>(this);
    case eSeiteZusatzfelder: return std::make_unique<TEinstellungenKVFormZusatzfelder>(this);
    case eSeiteCallsuffix: return std::make_unique<TEinstellungenKVFormCallsuffix>(this);
    case eSeiteQSLrs: return std::make_unique<TEinstellungenKVFormQSLrs>(this);
    case eSeiteAutoQSL: return std::make_unique<TEinstellungenKVFormAutoQSL>(this);
    case eSeiteImportStatCheck: return std::make_unique<TEinstellungenKVFormImportStatCheck>(this);
    case eSeiteEigDaten: return std::make_unique<TEinstellungenKVFormEigDaten>(this);
    default: return nullptr;
    }
}

// Builds missing pages: just the active one with nurAktive, or the next one in order with
// nachEinerStop. It returns true only when it stopped after building a page; a finished pass and a
// failure both give false. Exceptions end here and do not reach the timer or the page change.
bool TEinstellungenKVForm::ErzeugeSeiten(bool nurAktive, bool nachEinerStop) {
    // Records how far the work got, for the error message: the tab name plus i for creating, d for
    // filling or p for moving into the window. A CAT page that fails while loading its values is
    // reported as "TabCat d".
    String stufe;
    try {
        for (Integer i = 1; i < eSeitenAnzahl; ++i) {
            if (seitenformen[i]) continue;
            if (nurAktive && pages->ActivePage() != tabs[i]) continue;
            const String wort = kSeiten[i].tab;
            stufe = wort + u" i";
            std::unique_ptr<TEinstellungenKVSeite> s = NeueSeite(static_cast<enumEinstellungSeite>(i));
            if (!s) continue;  // not built yet: the title bar over an empty panel
            stufe = wort + u" d";
            s->DatenInForm(Rorig);
            stufe = wort + u" p";
            s->PanelInhalt->SetParent(seitenpanel[i]);
            // The page is stored last. If an earlier step throws, the page is destroyed and its
            // slot stays empty, so the next visit tries again and other methods find only finished
            // pages in seitenformen.
            seitenformen[i] = std::move(s);
            if (nachEinerStop) return true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TEinstellungenKVForm.ErzeugeSeiten");
        if (oMessages)
            Messages().qkHinweis(Uebersetze(u"Programmoptionen"), Uebersetze(u"Programmoptionen"),
                                 Uebersetze(u"Fehler beim Öffnen der Programmoptionen: ") + stufe, false);
    }
    return false;
}

// Runs at every showing, so it also has to undo what an earlier showing of the same window
// changed.
void TEinstellungenKVForm::FormShow() {
    Prot(u"TEinstellungenKVCtrl.FormShow 1");
    const enumEinstellungSeite start = StartSeite(eProgEinstellungStart);
    if (start != eSeitenAnzahl) {
        // Held back here because pagesChange is called once further down, when the layout is
        // settled.
        sperrepageschange = true;
        pages->SetActivePage(tabs[start]);
        sperrepageschange = false;
    }
    // The menu, and its scroll box when the layout put it in one.
    TControl* menuebereich = dynamic_cast<TControl*>(Form_scrollboxMenue);
    if (!menuebereich) menuebereich = panelmenue;
    // Opened for one certain page, the window can leave out the menu. The pages are then aligned
    // to the top, with the height of the button row taken off explicitly.
    if (KV7Fkt(eKV7FktRechts) && start != eSeitenAnzahl) {
        menuebereich->SetVisible(false);
        pages->SetAlign(alTop);
        pages->SetHeight(panelpages->ClientHeight() - panelbuttons->Height());
    } else if (KV7Fkt(eKV7FktLayout) && pages->Align() == alTop) {
        menuebereich->SetVisible(true);
        pages->SetAlign(alClient);
    }
    Prot(u"TEinstellungenKVCtrl.FormShow 2");
    // Must come before the timer is switched on: this call builds the active page, and the first
    // tick for the mode table expects the modes page to be there.
    pagesChange(pages->ActivePage());
    Prot(u"TEinstellungenKVCtrl.FormShow 3");
    UnterdrueckeFlackern(false, false);
    Prot(u"TEinstellungenKVCtrl.FormShow 5");
    // Without either condition the pages are built when they are first visited. The mode table
    // start needs the timer in any case, because the button click is made from it.
    TimerPreload->SetEnabled(KV7Fkt(eKV7FktSpeed) || eProgEinstellungStart == eProgEinstStartModiReihenfolge);
}

// Brings the active page up to date: marks it in the menu, builds it if it is missing, notes it as
// shown and fills it from Rorig. Entries not yet saved to Rorig are overwritten by this.
void TEinstellungenKVForm::pagesChange(TObject* Sender) {
    if (sperrepageschange) return;
    if (auto* t = dynamic_cast<TTabSheet*>(Sender); t) LayoutObjekt().PagesSetMenueColor(this, t, menuechanged);
    ErzeugeSeiten(true, false);
    gezeigt_[AktiveSeite()] = true;
    // While values are being loaded no second load is started from within the first.
    if (!inDateninform) DatenInForm(Rorig, true);
}

void TEinstellungenKVForm::panelMenueAllgemeinClick(TObject* Sender) {
    auto* p = dynamic_cast<TPanel*>(Sender);
    // Tag 0 marks a panel that belongs to no page.
    if (!p || p->Tag() == 0) return;
    const bool gesperrt = oScreenSS && ScreenSS().Lockwindow(panelpages, u"TEinstellungenKVForm.panelMenueAllgemeinClick");
    // Releases the page lock and the window lock on every way out, including an exception from the
    // calls below. Otherwise later page changes would be ignored and the panel would stay locked.
    struct TEnde {
        TEinstellungenKVForm& f;
        bool gesperrt;
        ~TEnde() {
            f.sperrepageschange = false;
            if (gesperrt) ScreenSS().Unlockwindow(f.panelpages, u"TEinstellungenKVForm.panelMenueAllgemeinClick");
        }
    } ende{*this, gesperrt};
    sperrepageschange = true;
    // Has to happen before the switch, since pagesChange refills the controls from Rorig and would
    // discard what was just typed.
    DatenAusForm(Rorig);
    LayoutObjekt().pagesMenueClick(this, pages, Sender);
    sperrepageschange = false;
    pagesChange(pages->ActivePage());
}

// Called with nurAktuelleSeite false, it starts a new session: R becomes Rorig, and pagesChange
// comes back here with true to fill the controls. That second form loads the general page and the
// active page.
void TEinstellungenKVForm::DatenInForm(const TEinstellungenKVCtrlRec& R, bool nurAktuelleSeite) {
    if (!nurAktuelleSeite) {
        Rorig = R;
        // An empty text leaves the caption as it is.
        if (lautoqsl && !R.lautoqsl_s.empty()) lautoqsl->SetCaption(R.lautoqsl_s);
        // Pages kept from an earlier session hold old values. With the marks cleared, DatenAusForm
        // knows which of them it has to refill before reading.
        gezeigt_.fill(false);
        dateninit = true;
        pagesChange(pages->ActivePage());
        return;
    }
    Spur(u"TEinstellungenKVForm.DatenInForm in");
    inDateninform = true;
    struct TEnde {
        TEinstellungenKVForm& f;
        ~TEnde() {
            f.inDateninform = false;
            Spur(u"TEinstellungenKVForm.DatenInForm out");
        }
    } ende{*this};
    // Filled whichever page is active, because DatenAusForm always reads the general controls as
    // well.
    AllgemeinInForm(R);
    const enumEinstellungSeite a = AktiveSeite();
    if (seitenformen[a]) seitenformen[a]->DatenInForm(R);
    dateninit = true;
}

void TEinstellungenKVForm::DatenAusForm(TEinstellungenKVCtrlRec& R) {
    // Before the first load the controls hold no settings, so R stays as the caller passed it.
    if (!dateninit) return;
    // Starts from the session's values, so that fields no control is read for keep their content.
    // The backup path is one: AllgemeinAusForm does not read it from its label.
    if (&R != &Rorig) R = Rorig;
    AllgemeinAusForm(R);
    for (Integer i = 1; i < eSeitenAnzahl; ++i) {
        TEinstellungenKVSeite* s = seitenformen[i].get();
        if (!s) continue;
        // A kept page this run never showed still holds the previous run: it takes this run's
        // values first, so nothing of a cancelled run reaches the save.
        if (!gezeigt_[i]) s->DatenInForm(Rorig);
        s->DatenAusForm(R);
    }
}

// The difference is written before the check box. If the box changes to checked, its click handler
// runs and replaces the text with the computer's own offset.
void TEinstellungenKVForm::AllgemeinInForm(const TEinstellungenKVCtrlRec& R) {
    eRufzeichen->SetText(R.eRufzeichen_s);
    eCallPrefix->SetText(R.eCallPrefix_s);
    eEigLoc->SetText(R.eEigLoc_s);
    eUTCDiff->SetText(IntToStr(R.eUTCDiff_l));
    checksommerzeit->SetChecked(R.checksommerzeit_b);
    // Set explicitly, since assigning an unchanged state to the check box fires no click handler.
    // BackupKnoepfe is called below for the same reason.
    eUTCDiff->SetEnabled(!R.checksommerzeit_b);
    lUTCdiff->SetEnabled(!R.checksommerzeit_b);
    eLocalDiff->SetText(IntToStr(R.eLocalDiff_l));
    lautobackup->SetCaption(R.lautobackup_s.empty() ? Uebersetze(u"keine Angabe") : R.lautobackup_s);
    eautobackup->SetChecked(R.eAutobackup_b);
    eAutoabfrage->SetChecked(R.eautoabfrage_b);
    BackupKnoepfe();
    Checkaktlog->SetChecked(R.checkaktlog_b);
    checkunterverzeichnis2->SetChecked(R.checkUnterverzeichnis2_b);
}

void TEinstellungenKVForm::AllgemeinAusForm(TEinstellungenKVCtrlRec& R) {
    R.eRufzeichen_s = eRufzeichen->Text();
    R.eEigLoc_s = eEigLoc->Text();
    R.eCallPrefix_s = eCallPrefix->Text();
    // Text that is no number keeps the old value: if R holds 1 and the field is empty or contains
    // just "-", R still holds 1 afterwards.
    R.eUTCDiff_l = StrToIntDef(Trim(eUTCDiff->Text()), R.eUTCDiff_l);
    R.eLocalDiff_l = StrToIntDef(Trim(eLocalDiff->Text()), R.eLocalDiff_l);
    R.checksommerzeit_b = checksommerzeit->Checked();
    R.eAutobackup_b = eautobackup->Checked();
    R.eautoabfrage_b = eAutoabfrage->Checked();
    R.checkaktlog_b = Checkaktlog->Checked();
    R.checkUnterverzeichnis2_b = checkunterverzeichnis2->Checked();
}

void TEinstellungenKVForm::BackupKnoepfe() {
    const bool an = eautobackup->Checked();
    for (TControl* c : std::initializer_list<TControl*>{Label15, btnAutobackup, lautobackup, eAutoabfrage, Checkaktlog,
                                                        checkunterverzeichnis2})
        c->SetEnabled(an);
}

// The offset is divided by 60 for a field in hours, so 120 gives "2". Unchecking leaves that
// number in place and opens the field for editing.
void TEinstellungenKVForm::checksommerzeitClick() {
    const bool an = checksommerzeit->Checked();
    eUTCDiff->SetEnabled(!an);
    lUTCdiff->SetEnabled(!an);
    if (an && oDates) eUTCDiff->SetText(IntToStr(Dates().getZeitZoneVersatz() / 60));
}

// Switching the backup off is written to Setups() at once and does not wait for OK. Switching it
// on only enables the dependent controls here; the setting follows with the other values.
void TEinstellungenKVForm::eautobackupClick() {
    BackupKnoepfe();
    if (inDateninform || eautobackup->Checked()) return;
    ToSetupBackup b = *Setups().getBackup();
    b.Autobackup = false;
    Setups().setBackup(b);
    Wartungsdienste().Autobackhinweis_Wochentage(true);
    // Read again after the call, because b is a copy from before it. The boxes follow what is now
    // stored.
    const ToSetupBackup& n = *Setups().getBackup();
    checkunterverzeichnis2->SetChecked(n.BackupautoUnterverzeichnis);
    if (n.Autobackup) eautobackup->SetChecked(true);  // runs this handler again
}

// The same course as for the backup box, here for the weekday folders: the change is stored at
// once, then the stored setup is read back. If it is still off, nothing more is needed; if it is
// on again, both boxes are set to match.
void TEinstellungenKVForm::checkunterverzeichnis2Click() {
    if (inDateninform || checkunterverzeichnis2->Checked()) return;
    ToSetupBackup b = *Setups().getBackup();
    b.BackupautoUnterverzeichnis = false;
    Setups().setBackup(b);
    Wartungsdienste().Autobackhinweis_Wochentage(true);
    const ToSetupBackup& n = *Setups().getBackup();
    if (!n.BackupautoUnterverzeichnis) return;
    eautobackup->SetChecked(n.Autobackup);
    // This runs the handler again, which returns on its first line because the box is now checked.
    checkunterverzeichnis2->SetChecked(true);
}

void TEinstellungenKVForm::btnAutobackupClick() {
    MitGrauenKnoepfen([this] {
        String pfad;
        if (Ctrl && Ctrl->AutobackupPfadAuswaehlen(pfad)) {
            lautobackup->SetCaption(pfad);
            // The path goes into Rorig as well as the label. With the label alone, the next page
            // change would put the old path back and the collected record would not contain the
            // new one. If no path is chosen, both stay as they are.
            Rorig.lautobackup_s = pfad;
        }
    });
}

// Collects everything into a record used for the checks alone, so a rejected OK does not alter
// Rorig by itself. The station data is checked first, then the extra fields; each check returns an
// empty text when it is satisfied, otherwise the text to show.
void TEinstellungenKVForm::btnendekv3Click() {
    TEinstellungenKVCtrlRec r;
    DatenAusForm(r);
    const String fehler = TEinstellungenKVCtrlProgramm::PruefeEigeneStation(r);
    if (fehler.empty()) {
        // An extra-field name that cannot stand as a column and field name keeps the dialog open
        // on its page.
        const String feld = TEinstellungenKVCtrlProgramm::PruefeZusatzfelder(r);
        if (feld.empty()) {
            SetModalResult(mrOk);
            return;
        }
        if (AktiveSeite() != eSeiteZusatzfelder) {
            sperrepageschange = true;
            // The rejected entries are saved to Rorig before the switch, because pagesChange
            // reloads the controls from it and the user would lose the very input that needs
            // correcting.
            DatenAusForm(Rorig);
            pages->SetActivePage(tabs[eSeiteZusatzfelder]);
            sperrepageschange = false;
            pagesChange(tabs[eSeiteZusatzfelder]);
        }
        if (oMessages) Messages().qkHinweis(Caption(), Messages().caUngueltig, feld, false);
        return;
    }
    // When the general page is already active, the controls are left alone and still show what was
    // typed.
    if (AktiveSeite() != eSeiteAllgemein) {
        sperrepageschange = true;
        DatenAusForm(Rorig);
        pages->SetActivePage(tabs[eSeiteAllgemein]);
        sperrepageschange = false;
        pagesChange(tabs[eSeiteAllgemein]);
    }
    if (oMessages) Messages().qkHinweis(Caption(), Messages().caUngueltig, fehler, false);
    // The field is recognised by the start of the message, so the text from PruefeEigeneStation
    // has to begin with the same translated label. Any other message puts the focus on the locator
    // field.
    TEdit* feld = fehler.starts_with(Uebersetze(u"eigenes Rufzeichen:")) ? eRufzeichen : eEigLoc;
    // SetFocus raises an exception on a control that is hidden or disabled, hence the question
    // first.
    if (feld->CanFocus()) feld->SetFocus();
}

void TEinstellungenKVForm::FormKeyDown(Word& Key) {
    if (Key != VK_ESCAPE) return;
    // Swallows the key, so that the focused control does not act on Escape too.
    Key = 0;
    if (!oMessages) return;
    switch (Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Setup speichern?"), false)) {
    // Takes the same path as the OK button, so a failed check still keeps the dialog open. The
    // answer 7 closes without saving.
    case 6: btnendekv3Click(); break;
    case 7: SetModalResult(mrCancel); break;
    default: break;  // "Abbrechen": the dialog stays open
    }
}

// Wraps an action that opens another dialog between the layout calls AusForm and InForm. The
// second call sits in a destructor, so it also follows when f throws.
void TEinstellungenKVForm::MitGrauenKnoepfen(const std::function<void()>& f) {
    LayoutObjekt().AusForm(this, nullptr);
    struct TEnde {
        TEinstellungenKVForm& w;
        ~TEnde() {
            LayoutObjekt().InForm(&w, nullptr);
        }
    } ende{*this};
    f();
}
