/*
 * Shows the active logbook's QSOs as a grid with a heading, a count and a bar of command buttons,
 * built on a content panel that the main window can take into its tab area. The constructor wires
 * the grid's events to QSOBrowCtrl; InitMitDaten then picks the view and either loads the list at
 * once or leaves that to a one-millisecond timer. The grid, QSOBrowCtrl and the table dbQSObrow
 * belong together: after the table is replaced, ReinitCtrl has to hand the new one on. The delete
 * and QSL commands work on the marked rows or else on the current one, through table objects of
 * their own, and refresh the grid afterwards. Sort key and column widths travel back into the
 * logbook's record on sorting and on closing.
 */
#include "log/list/log_tab.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/panes/stat_pane.h"
#include "entry/settings/logpane_fkt.h"
#include "entry/settings/logs_rechts.h"
#include "entry/settings/qso_listenart.h"
#include "entry/settings/zdvonbis_qso.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/log_fkt.h"
#include "log/list/log_modul.h"
#include "mainwin/window/logformate_rolle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/online_rollen.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_popups.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/winskal.h"

#include <cstring>
#include <vector>

namespace {

constexpr const char16_t* kSicherheit = u"Sicherheitsabfrage";
// Posted to the main window by btnZuvuzevEndeKv3Click when the list stands on the main tab; the
// number has to match the one the main window handles.
constexpr UINT kWMHideall = WM_APP + 402;

// Gives the first letter of a set that is neither zero nor blank, so a gap at the front does no
// harm: blank, J, S gives J. An empty set gives 0, which the callers take as "no letter set up".
Char ErstesZeichen(const Arr1<Char, 5>& a) {
    for (Char c : a)
        if (c != 0 && c != u' ') return c;
    return 0;
}

// The distinct letters of one or more letter sets, in their order.
void Sammle(std::vector<Char>& r, const Arr1<Char, 5>& a) {
    // r is not cleared here, so a second call appends to the first and skips letters already
    // found. InitPopupAusgang relies on this to merge two sets around the letter N.
    for (Char c : a)
        if (c != 0 && c != u' ' && std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
}

// The down arrow for the captions of the two QSL buttons; without themes it is empty and the
// caption ends with the letter.
String Pfeil() { return LayoutObjekt().UseThemes() ? String(u" \u25BC") : String(); }

// The statistics counters of a logbook around one command: cache opened, ended on every way out.
class TStatKlammer {
public:
    // btnZuvuzevEingangKv3Click holds one bracket over the whole command while EingangEinQSO opens
    // another for the same logbook, so StatistikCache gets nested pairs of true and false.
    explicit TStatKlammer(TdbProject* p) : p_(p) { Statistik().StatistikCache(p_, true); }
    ~TStatKlammer() { Statistik().StatistikCache(p_, false); }
    // Has to run while the QSO still holds its old values, with Add following once the new ones
    // are set; otherwise the counters would lose something they never counted.
    void Sub(TdbQSO& q) { Statistik().StatistikSub(p_, q); }
    void Add(TdbQSO& q) { Statistik().StatistikAdd(p_, q); }

private:
    // Borrowed, not owned: the logbook has to outlive the bracket, because the destructor still
    // uses it.
    TdbProject* p_;
};

}  // namespace

// The bottom buttons are greyed while a command runs and come back on every way out.
struct THauptLogForm::TBefehl {
    THauptLogForm& f;
    explicit TBefehl(THauptLogForm& w) : f(w) {
        // Cell editing ends before the command starts, so the command does not run with a cell
        // editor open over the row it is about to change or reload.
        if (f.BrowZuvuzev->GetEditorModus()) f.BrowZuvuzev->SetEditorModus(false);
        LayoutObjekt().AusForm(f.panelbuttonslogkv4, f.BrowZuvuzev);
    }
    ~TBefehl() {
        LayoutObjekt().InForm(f.panelbuttonslogkv4, nullptr);
    }
    // A copy would run the destructor a second time and bring the buttons back while the command
    // is still running.
    TBefehl(const TBefehl&) = delete;
    TBefehl& operator=(const TBefehl&) = delete;
};

// Builds in a fixed order: panels and buttons, menus, timers, then table, controller and grid
// events, and last the layout. The form may be made without an active logbook; table and
// right-hand panel then stay empty and the grid's handlers cope with that.
THauptLogForm::THauptLogForm(TqkForm* aowner) : TqkForm(aowner, false), KVOwner(aowner) {
    SetName(u"HauptLogForm");
    SetCaption(u"Korvane - Statistiken");
    SetHelpContext(310100001);
    SetClientSize(1100, 600);
    Constraints().MinWidth = 760;
    Constraints().MinHeight = 560;
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    // The form is the owner of the panels and the parent is just where they are shown, so a panel
    // can move to another parent later, as pZuvuzeveintraege does on resizing.
    auto panel = [this](const char16_t* name, TWinControl* parent, TAlign a) {
        auto* p = new TqkPaintPanel(this);
        p->SetName(name);
        p->SetParent(parent);
        p->SetAlign(a);
        p->SetCaption(String());
        return p;
    };
    // All visible parts hang on this panel rather than on the form itself, so the panel can be
    // shown inside the main window. ImHaupttab asks about exactly this panel.
    pForm = panel(u"pForm", this, alClient);
    pForm->SetVisible(false);
    pForm->OnResize = [this](TObject*) { pForm->Realign(); };
    panelZuvuzevOben = panel(u"panelZuvuzevOben", pForm, alTop);
    panelZuvuzevOben->SetHeight(30);
    panelZuvuzevOben->SetColor(0x800000);
    lZuvuzevCaption = new TLabel(this);
    lZuvuzevCaption->SetName(u"lZuvuzevCaption");
    lZuvuzevCaption->SetParent(panelZuvuzevOben);
    lZuvuzevCaption->SetBounds(8, 6, 800, 18);
    lZuvuzevCaption->Font().SetStyle(fsBold);
    lZuvuzevCaption->Font().SetHeight(-15);
    lZuvuzevCaption->Font().SetColor(clYellow);

    panelZuvuzevUnten = panel(u"panelZuvuzevUnten", pForm, alBottom);
    panelZuvuzevUnten->SetTag(99);
    panelZuvuzevUnten->SetHeight(120);
    panelbuttonskv4 = panel(u"panelbuttonskv4", panelZuvuzevUnten, alNone);
    panelbuttonslogkv4 = panel(u"panelbuttonslogkv4", panelbuttonskv4, alRight);
    panelbuttonsrechtsobenkv4 = panel(u"panelbuttonsrechtsobenkv4", panelbuttonslogkv4, alTop);
    panelbuttonsrechtsuntenkv4 = panel(u"panelbuttonsrechtsuntenkv4", panelbuttonslogkv4, alBottom);
    pZuvuzeveintraege = panel(u"pZuvuzeveintraege", panelZuvuzevUnten, alNone);
    pZuvuzeveintraege->SetBounds(4, 21, 200, 40);
    lZuvuzevEintraege_caption = new TLabel(this);
    lZuvuzevEintraege_caption->SetName(u"lZuvuzevEintraege_caption");
    lZuvuzevEintraege_caption->SetParent(pZuvuzeveintraege);
    lZuvuzevEintraege_caption->SetBounds(4, 2, 180, 16);
    lZuvuzevEintraege_caption->SetCaption(Uebersetze(u"Zuvuzeveinträge:"));
    lZuvuzevEintraege_caption->Font().SetStyle(fsBold);
    lZuvuzevEintraege_wert = new TLabel(this);
    lZuvuzevEintraege_wert->SetName(u"lZuvuzevEintraege_wert");
    lZuvuzevEintraege_wert->SetParent(pZuvuzeveintraege);
    lZuvuzevEintraege_wert->SetBounds(4, 20, 180, 16);
    lZuvuzevEintraege_wert->Font().SetStyle(fsBold);

    // Makes one right-aligned button of the bottom bar, owned by the form; the order of the calls
    // below therefore fixes the order on the screen.
    auto knopf = [this](const char16_t* name, TWinControl* parent, const char16_t* caption, TqkBitBtnKind k,
                        std::function<void(TObject*)> klick) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(parent);
        b->SetqkKind(k);
        b->SetCaption(Uebersetze(caption));
        b->SetAlign(alRight);
        b->SetWidth(64);
        // The picture stands above the caption, so the caption has the button's whole width.
        b->SetLayout(blGlyphTop);
        b->OnClick = std::move(klick);
        return b;
    };
    // Right aligned: the last made stands leftmost.
    btnZuvuzevAusgangKv4 = knopf(u"btnZuvuzevAusgangKv4", panelbuttonsrechtsobenkv4, u"[Alt+S] QSLs=\"S\"", bkGQSLsetzens,
                                 [this](TObject* s) { btnZuvuzevAusgangKv4Click(s); });
    // The click handler takes a null Sender as "the Enter key was pressed" and then asks its
    // one-time question. A real click without a sender is therefore passed on with the form in its
    // place.
    btnZuvuzevEingangKv4 = knopf(u"btnZuvuzevEingangKv4", panelbuttonsrechtsobenkv4, u"ET:Eingang", bkGQSLsetzenr,
                                 [this](TObject* s) { btnZuvuzevEingangKv3Click(s ? s : this); });
    btnZuvuzevHilfeKv4 = knopf(u"btnZuvuzevHilfeKv4", panelbuttonsrechtsobenkv4, u"Hilfe", bkGHelp,
                               [this](TObject* s) { btnZuvuzevHilfeKv3Click(s); });
    btnZuvuzevAendernKv4 = knopf(u"btnZuvuzevAendernKv4", panelbuttonsrechtsobenkv4, u"F4:Ändern", bkGAendern,
                                 [this](TObject* s) { btnZuvuzevAendernKv3Click(s); });
    btnZuvuzevLoeschenKv4 = knopf(u"btnZuvuzevLoeschenKv4", panelbuttonsrechtsobenkv4, u"Löschen", bkGLoeschen,
                                  [this](TObject* s) { btnZuvuzevLoeschenKv3Click(s); });
    btnZuvuzevSucheKv4 = knopf(u"btnZuvuzevSucheKv4", panelbuttonsrechtsobenkv4, u"Suche [F2]", bkGSuche,
                               [this](TObject* s) { btnZuvuzevSucheKv3Click(s); });
    btnZuvuzevDNLog = knopf(u"btnZuvuzevDNLog", panelbuttonsrechtsuntenkv4, u"VU-Zed",
                            KV7Fkt(eKV7FktAllg) ? bkGDNLog : bkGDruck, [this](TObject* s) { btnZuvuzevDNLogClick(s); });
    btnZuvuzevStat = knopf(u"btnZuvuzevStat", panelbuttonsrechtsuntenkv4, u"Statistik", bkGTabelle,
                           [this](TObject* s) { btnZuvuzevStatClick(s); });
    btnZuvuzevStat->SetHint(Uebersetze(u"Statistik-Auswertungen"));
    btnLabelKv4 = knopf(u"btnLabelKv4", panelbuttonsrechtsuntenkv4, u"QSL-Druck", bkGLabel,
                        [this](TObject* s) { btnLabelKv4Click(s); });
    btnLabelKv4->SetHint(Uebersetze(u"Label-Druck"));
    btnZuvuzevSetupKv4 = knopf(u"btnZuvuzevSetupKv4", panelbuttonsrechtsuntenkv4, u"Spalten", bkGOption,
                               [this](TObject* s) { btnZuvuzevSetupKv3Click(s); });
    btnlogbuchhtmlkv4 = knopf(u"btnlogbuchhtmlkv4", panelbuttonsrechtsuntenkv4, u"HTML", bkGHTML,
                              [this](TObject* s) { btnlogbuchhtmlkv4Click(s); });
    btnZuvuzevExportKv4 = knopf(u"btnZuvuzevExportKv4", panelbuttonsrechtsuntenkv4, u"Export", bkGExport,
                                [this](TObject* s) { btnZuvuzevExportKv3Click(s); });
    btnZuvuzevDruckKv4 = knopf(u"btnZuvuzevDruckKv4", panelbuttonsrechtsuntenkv4, u"Drucken", bkGDruck,
                               [this](TObject* s) { btnZuvuzevDruckKv3Click(s); });
    btnZuvuzevEndeKv4 = knopf(u"btnZuvuzevEndeKv4", panelbuttonsrechtsuntenkv4, u"Schließen",
                              KV7Fkt(eKV7FktAllg) ? bkGHome : bkGClose, [this](TObject* s) { btnZuvuzevEndeKv3Click(s); });
    // The two QSL buttons are twice as wide as the others because their captions also carry the
    // current letter and the menu arrow. InitLayout repeats the same 128 to 64 ratio.
    btnZuvuzevEingangKv4->SetWidth(128);
    btnZuvuzevAusgangKv4->SetWidth(128);

    BrowZuvuzev = new TqkBrow(this);
    BrowZuvuzev->SetName(u"BrowZuvuzev");
    BrowZuvuzev->SetParent(pForm);
    BrowZuvuzev->SetAlign(alClient);

    // Menus: the grid's context menu and the drop-downs of the two QSL buttons.
    PopupZuvuzev = new TPopupMenu(this);
    PopupZuvuzev->SetName(u"PopupZuvuzev");
    auto item = [this](TPopupMenu* m, const char16_t* name, const String& caption, TNotifyEvent klick) {
        auto* i = new TMenuItem(this);
        i->SetName(name);
        i->SetCaption(caption);
        i->OnClick = std::move(klick);
        m->Items().Add(i);
        return i;
    };
    item(PopupZuvuzev, u"QSLEingang1", Uebersetze(u"QSL-Eingang"), [this](TObject* s) { btnZuvuzevEingangKv3Click(s); });
    // The letter is read from the settings at the click, not when the menu is made, so a changed
    // setup takes effect without a new menu. InitPopupAusgang brings the captions into line.
    QSLsentJ1 = item(PopupZuvuzev, u"QSLsentJ1", u"QSL sent = J", [this](TObject*) { SetzeQSLs(ErstesZeichen(Setups().getQSL()->QSLversenden)); });
    QSLsentS1 = item(PopupZuvuzev, u"QSLsentS1", u"QSL sent = S", [this](TObject*) { SetzeQSLs(ErstesZeichen(Setups().getQSL()->QSLgesendet)); });
    QSLsentN1 = item(PopupZuvuzev, u"QSLsentN1", u"QSL sent = N", [this](TObject*) { SetzeQSLs(u'N'); });
    // The four extra items stand for elements 2 to 5 of QSLgesendet: i = 0 reads element 2, i = 3
    // reads element 5. InitPopupAusgang uses the same offset for their captions, so both places
    // have to change together.
    for (Integer i = 0; i < 4; ++i) {
        const String name = u"QSLsent" + IntToStr(i + 1);
        QSLsent[i] = item(PopupZuvuzev, name.c_str(), u"QSL sent =", [this, i](TObject*) {
            SetzeQSLs(Setups().getQSL()->QSLgesendet[i + 2]);
        });
        // Hidden until InitPopupAusgang finds a letter in the element that belongs to the item.
        QSLsent[i]->SetVisible(false);
    }
    item(PopupZuvuzev, u"N2", u"-", {});
    item(PopupZuvuzev, u"MenuItem1", Uebersetze(u"Ändern"), [this](TObject* s) { btnZuvuzevAendernKv3Click(s); });
    item(PopupZuvuzev, u"MenuItem45", Uebersetze(u"Löschen"), [this](TObject* s) { btnZuvuzevLoeschenKv3Click(s); });
    item(PopupZuvuzev, u"MenuItem2", u"-", {});
    item(PopupZuvuzev, u"Suche1", Uebersetze(u"Suche"), [this](TObject* s) { btnZuvuzevSucheKv3Click(s); });
    item(PopupZuvuzev, u"Drucken1", Uebersetze(u"Drucken"), [this](TObject* s) { btnZuvuzevDruckKv3Click(s); });
    item(PopupZuvuzev, u"Export1", Uebersetze(u"Export"), [this](TObject* s) { btnZuvuzevExportKv3Click(s); });
    item(PopupZuvuzev, u"DNLogdrucken1", Uebersetze(u"VU-Zed drucken"), [this](TObject* s) { btnZuvuzevDNLogClick(s); });
    item(PopupZuvuzev, u"Schlieen1", Uebersetze(u"Schließen"), [this](TObject* s) { btnZuvuzevEndeKv3Click(s); });
    popupausgang = new TPopupMenu(this);
    popupausgang->SetName(u"popupausgang");
    // The menu opens through the button it is attached to in InitPopupAusgang, not by itself on a
    // right click.
    popupausgang->SetAutoPopup(false);
    popupeingang = new TPopupMenu(this);
    popupeingang->SetName(u"popupeingang");
    popupeingang->SetAutoPopup(false);
    // The form is passed as a function because GetSkalForm depends on where pForm currently hangs,
    // which can change after construction.
    for (TPopupMenu* m : {PopupZuvuzev, popupausgang, popupeingang}) PopupImProgrammstil(m, [this] { return GetSkalForm(); });

    TimerZuvuzevShow = new TTimer(this);
    TimerZuvuzevShow->SetEnabled(false);
    TimerZuvuzevShow->SetInterval(1);
    TimerZuvuzevPreloads = new TTimer(this);
    TimerZuvuzevPreloads->SetEnabled(false);
    TimerZuvuzevPreloads->SetInterval(1);
    // Second half of a deferred show. Tag 2 means InitMitDaten locked the grid and left the
    // loading to this handler; with another tag it just lays the grid out and starts the
    // preloading.
    TimerZuvuzevShow->OnTimer = [this](TObject*) {
        TimerZuvuzevShow->SetEnabled(false);
        if (TimerZuvuzevShow->Tag() == 2 && QSOBrowCtrl) {
            // The lock has to go first: the refresh and the filter count below need data access.
            BrowZuvuzev->Datenzugriff_gesperrt = false;
            // Same view and same number of QSOs as at the last show means the built list can stay.
            // With 1200 stored and 1200 counted the grid is refreshed; with 1201 counted the list
            // is built anew.
            const bool gleich = wargeoeffnet && wareShowLogWas == eShowLogWas && Zaehle() == QSOsInDB;
            if (gleich && BrowZuvuzev->PBrowser) {
                BrowZuvuzev->RefreshBrow(true);
            } else {
                String caption, anzahl;
                ReinitCtrl(caption, anzahl);
                SetzeUeberschrift(caption);
            }
            // Written after the comparison above, so that the next show compares with what is now
            // on the screen.
            QSOsInDB = Zaehle();
            wargeoeffnet = true;
            wareShowLogWas = eShowLogWas;
            UpdateZuvuzeveintraege();
        }
        // The flag is set around this one Resize call and taken back at once, so later resizes run
        // in the normal way.
        BrowZuvuzev->SetResizeerzwingen(true);
        BrowZuvuzev->Resize();
        BrowZuvuzev->SetResizeerzwingen(false);
        TimerZuvuzevPreloads->SetEnabled(KV7Fkt(eKV7FktAllg));
    };
    TimerZuvuzevPreloads->OnTimer = [this](TObject*) {
        if (ProgrammFkt().Closeverlangt()) return;
        // Off during the step, so a tick cannot start a second one should the step let messages
        // through. One tick does one preload step, and the timer runs again as long as Vorladen
        // reports more to do.
        TimerZuvuzevPreloads->SetEnabled(false);
        if (PreloadsFkt().Vorladen(ePreloadsHauptLog)) TimerZuvuzevPreloads->SetEnabled(true);
    };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    panelZuvuzevUnten->OnResize = [this](TObject*) { panelZuvuzevUntenResize(); };

    InitForm();

    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    if (!KV7Fkt(eKV7FktSpeed)) BrowZuvuzev->keinresize = false;
    eShowLogWas = eShowZuvuzev;
    BrowZuvuzev->internselect = eInternSelectIntern;
    // Without an active logbook dbQSObrow stays null. InitMitDaten takes a missing table as a
    // reason to make one, so a form built early catches up at its first show with a logbook.
    TdbProject* p = Logbuch();
    if (p) dbQSObrow = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // The grid stays closed to data access for the rest of the construction; InitMitDaten or the
    // show timer opens it.
    BrowZuvuzev->Datenzugriff_gesperrt = true;
    // The controller gets the table as a raw pointer, while dbQSObrow keeps the ownership. This is
    // why ReinitCtrl passes the pointer again and why the destructor frees the controller first.
    QSOBrowCtrl = std::make_unique<TDatenQSOBrowCtrl>(41, BrowZuvuzev, false, p, dbQSObrow.get(), GetSkalForm(), eLbLog);
    TDatenQSOBrowCtrl* c = QSOBrowCtrl.get();
    BrowZuvuzev->OnCalcFields = [c](TDataSet* ds) { c->DoBrowCalcFields(ds); };
    BrowZuvuzev->OnBuildRow = [this](RowRec& rr) {
        if (!QSOBrowCtrl) return;
        // Read from the logbook for each row built, so a changed setting shows as soon as the rows
        // are built again.
        if (TdbProject* lb = Logbuch()) QSOBrowCtrl->mitlandname = lb->neuRecProject().LogVorgabe.dxcclandname != 0;
        QSOBrowCtrl->DoBrowBuildRow(rr);
    };
    BrowZuvuzev->OnSetHeaderFooter = [this] {
        if (QSOBrowCtrl) QSOBrowCtrl->DoBrowSetHeaderFooter();
    };
    BrowZuvuzev->OnInitSortList = [this] {
        if (QSOBrowCtrl) QSOBrowCtrl->DoBrowInitSortList();
    };
    BrowZuvuzev->OnSuchFeld2KeyStr = [this]() -> TKeyStr { return QSOBrowCtrl ? QSOBrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{}; };
    BrowZuvuzev->OnBrowColWidths = [this](Integer i) -> Integer {
        return QSOBrowCtrl ? QSOBrowCtrl->DoBrowColWidths(i, ProgrammFkt().Hauptwin_formskaliert()) : 0;
    };
    BrowZuvuzev->OnBrowTextausZelle = [this](TObject* s, Integer col, Integer row, const String& v) {
        if (QSOBrowCtrl) QSOBrowCtrl->DoBrowTextausZelle(s, col, row, v);
    };
    BrowZuvuzev->OnBrowTextSelectCell = [](TObject*, Integer, Integer, const String&) { return true; };
    // Besides turning the sort order into key bounds, this saves the chosen key and the column
    // widths in the logbook. Without a controller the result is 1.
    BrowZuvuzev->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) -> Integer {
        const Integer r = QSOBrowCtrl ? QSOBrowCtrl->DoBrowSortList2Key(i, l, h) : 1;
        // Nothing is saved while the list is not visible on the main tab, for instance during the
        // build in the constructor.
        if (!ImHaupttab() || !Logbuch()) return r;
        TdbProject* lb = Logbuch();
        TLZuvuzev ll = lb->getLL_();
        bool geaendert = false;
        // The sort key is remembered for the log view alone, and not while SortList2KeyOhneAction
        // is set; the other views leave the stored key as it was.
        if (eShowLogWas == eShowZuvuzev && !BrowZuvuzev->SortList2KeyOhneAction) {
            const Byte key = static_cast<Byte>(BrowZuvuzev->GetCurrentKeyNr());
            geaendert = ll.LBAktSchluessel != key;
            ll.LBAktSchluessel = key;
        }
        if (SpeichereBreiten(ll)) geaendert = true;
        lb->setLL(ll);
        // The logbook record is written just when key or widths really differ, because this
        // handler can run often without the user having changed anything.
        if (geaendert) lb->Change(eDBChangeStd, u"THauptLogForm.SortList2Key");
        return r;
    };
    BrowZuvuzev->OnBrowDoppelKlick = [this] {
        // During cell editing a double click belongs to the editor, so it does not open the edit
        // window.
        if (!BrowZuvuzev->GetEditorModus()) btnZuvuzevAendernKv3Click(nullptr);
    };
    BrowZuvuzev->OnDatensatz_Loeschen = [this] {
        // The result tells whether the command ran through without an exception. It is true as
        // well when the user answered no or the failure was already reported in a message.
        try {
            btnZuvuzevLoeschenKv3Click(nullptr);
            return true;
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"THauptLogForm.BrowZuvuzevDatensatz_Loeschen");
            return false;
        }
    };
    BrowZuvuzev->OnInternselect = [this] {
        // Statistics and HTML are offered while no row is marked; the event runs when the marks
        // change, so both buttons follow the selection.
        btnZuvuzevStat->SetEnabled(BrowZuvuzev->internselect_anzmarkiert() == 0);
        btnlogbuchhtmlkv4->SetEnabled(btnZuvuzevStat->Enabled());
    };
    if (KV7Fkt(eKV7FktAllg)) BrowZuvuzev->SetOnUpdateNachSuche([this] { UpdateZuvuzeveintraege(); });
    String caption, anzahl;
    if (p) ReinitCtrl(caption, anzahl);
    // The starting value for the comparisons in the show timer and in UpdateNachHintergrundImport.
    QSOsInDB = Zaehle();
    SetCaption(Uebersetze(u"Zuvuzev"));
    lZuvuzevEintraege_wert->SetCaption(String());
    LayoutObjekt().AnpassungButtonsKv5(pForm, this);
    btnZuvuzevEndeKv4->SetCaption(Uebersetze(u"Startseite"));
    btnZuvuzevHilfeKv4->SetVisible(!KV7Fkt(eKV7FktRechts));
    btnZuvuzevSetupKv4->SetVisible(!KV7Fkt(eKV7FktRechts));
    btnZuvuzevEndeKv4->SetVisible(KV7Fkt(eKV7FktStartschalter));
    // The right-hand panel is made here or not at all: a form built without a logbook has none
    // later either, so the code that uses LogsControlRechtsCtrl tests it first.
    if (KV7Fkt(eKV7FktRechts) && p)
        LogsControlRechtsCtrl = std::make_unique<TLogsControlRechtsCtrl>(
            KVOwner ? KVOwner : this, false, p, eShowLogWas,
            [this](bool mitspalten, bool mitupdate) { AktualisiereLogListenVonRechts(mitspalten, mitupdate); }, 41, pForm,
            BrowZuvuzev->brLayout == ebrLayoutListe1);
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    // From here on SpeichereBreiten may work. Set earlier, the provisional widths of the
    // construction could overwrite the stored ones.
    forminitok = true;
    InitLayout();
}

THauptLogForm::~THauptLogForm() {
    // The module keeps a plain pointer to this form; it is cleared here so that it does not point
    // to a freed object, whoever frees the form.
    if (oKVModulLogFkt && oKVModulLogFkt->LogFormHaupttab == this) oKVModulLogFkt->LogFormHaupttab = nullptr;
    // The timers stop first, because their handlers use the controller and the table that are
    // freed next.
    TimerZuvuzevShow->SetEnabled(false);
    TimerZuvuzevPreloads->SetEnabled(false);
    LogsControlRechtsCtrl.reset();
    if (QSOBrowCtrl && !ImHaupttab()) QSOBrowCtrl->EndeOhneAufraeumen = true;
    // The controller goes before dbQSObrow, whose raw pointer it holds. The grid is freed later as
    // a component of the form; its handlers that still come find QSOBrowCtrl null and do nothing.
    QSOBrowCtrl.reset();
    dbQSObrow.reset();
}

// Copies the grid's column widths into the record ll and returns whether one of them differs from
// before. It changes just the caller's copy; storing it with setLL and Change is the caller's
// part.
bool THauptLogForm::SpeichereBreiten(TLZuvuzev& ll) {
    TqkBrow* b = BrowZuvuzev;
    // Widths count when the form is complete, the grid has the long layout and a list is loaded.
    // While a zoom change is still pending they belong to the old zoom and are not taken.
    if (!forminitok || b->brLayout != ebrLayoutLang || Form_anpassungnachzoomvorgemerkt || !b->PBrowser) return false;
    const bool log = eShowLogWas == eShowZuvuzev;
    // The record has width fields for two views, the log and the incoming QSLs; the other views
    // would overwrite widths that are not theirs.
    if (!log && eShowLogWas != eShowEingang) return false;
    const bool flaggen = log && Setups().getAnimation()->Flaggenlist;
    const bool skal = ProgrammFkt().Hauptwin_formskaliert();
    const Integer fix = b->GridFixedCols();
    bool geaendert = false;
    // c counts the columns after the fixed ones from 1. In the log without flags, column 1 goes to
    // slot 2, which starts at byte 2 of the field; with flags it goes to slot 1 at byte 0.
    for (Integer c = 1; fix + c - 1 < b->GridColCount(); ++c) {
        // The log keeps slot 1 for the flag column, shown or not.
        const Integer slot = !log || flaggen ? c : c + 1;
        // The loop stops after slot 52, so a grid with more columns does not write past the range
        // used in the record.
        if (slot > 52) break;
        const auto w = static_cast<SmallInt>(b->GridColWidths(fix + c - 1, true, skal));
        // The record is packed: its elements go through memcpy.
        Byte* feld = reinterpret_cast<Byte*>(log ? &ll.LBSpalten_ : &ll.QESpalten_) + (slot - 1) * sizeof(SmallInt);
        SmallInt alt = 0;
        std::memcpy(&alt, feld, sizeof alt);
        if (alt != w) geaendert = true;
        std::memcpy(feld, &w, sizeof w);
    }
    return geaendert;
}

// Asked for anew on each use instead of being stored, so a change of the active logbook is seen at
// once. The result may be null, and the commands test for that.
TdbProject* THauptLogForm::Logbuch() const { return Projecte().getAktProject(); }

// Tests the program facade's pointer first, since the destructor asks this too and the facade may
// be gone by then.
bool THauptLogForm::ImHaupttab() { return oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pForm); }

// Without a table the count is 0, which also makes a missing table compare like an empty one.
Cardinal THauptLogForm::Zaehle() { return dbQSObrow ? static_cast<Cardinal>(dbQSObrow->getAnzQSO()) : 0; }

// Builds the list anew for the current view, logbook and table and fills the caption. Without a
// controller or a table it returns early and leaves both strings as the caller passed them.
// Neuaufbauten counts the real rebuilds.
void THauptLogForm::ReinitCtrl(String& caption, String& anzahl) {
    if (!QSOBrowCtrl || !dbQSObrow) return;
    ++Neuaufbauten;
    QSOBrowCtrl->reinit(41, caption, anzahl, TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas), eShowLogWas, false, false,
                        Logbuch(), dbQSObrow.get(), true, 0, String(), String());
}

// Looks for the form whose size and scaling count: the owner first, then the form that hosts
// pForm, and last this form. Getting this form back means that there is no other host, and the
// layout methods test for just that.
TqkForm* THauptLogForm::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(KVOwner)) return f;
    if (pForm && pForm->Parent())
        if (auto* f = dynamic_cast<TqkForm*>(pForm->Parent()->Owner())) return f;
    return this;
}

// Called to show the list in a given view. It makes a new table if the view needs another one,
// decides whether the data is loaded now or by the timer, and refreshes heading, count and letter
// menus.
void THauptLogForm::InitMitDaten(enumShowLogWas eshowlogwas, TObject* sender) {
    eShowLogWas = eshowlogwas;
    TdbProject* p = Logbuch();
    if (LogsControlRechtsCtrl && p) LogsControlRechtsCtrl->reinit(p, eShowLogWas);
    BrowZuvuzev->GridSetPopupMenue(PopupZuvuzev);
    // The table of the view.
    const bool tabelleNeu = !dbQSObrow || tabWas_ != TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas);
    if (p && tabelleNeu) {
        tabWas_ = TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas);
        dbQSObrow = std::make_unique<TdbQSO>(&p->QSOSicht(), tabWas_, eDBFlushNein, eTreiberSQLite);
        // The grid has to move to the new table's database as well; the assignment above has
        // already freed the old table.
        if (dbQSObrow->getDB()) BrowZuvuzev->ChangeTreiber(dbQSObrow->getDB());
    }
    // Show mode: 0 at once, 2 deferred by the show timer.
    const bool gleicheAnsicht = wargeoeffnet && wareShowLogWas == eShowLogWas && !tabelleNeu;
    // The third value, 1, belongs to the eQSL window: the list is prepared but stays locked. The
    // timer then runs with tag 1 and does no loading.
    Integer modus = 0;
    BrowZuvuzev->Datenzugriff_gesperrt = false;
    if (QSLPortale().EQSLIstSender(sender)) {
        // Shown for the non-modal eQSL window: the list stays closed to data access.
        BrowZuvuzev->Datenzugriff_gesperrt = true;
        modus = 1;
    } else if (KV7Fkt(eKV7FktSpeed) && (BrowZuvuzev->brLayout != ebrLayoutLang || gleicheAnsicht)) {
        BrowZuvuzev->Datenzugriff_gesperrt = true;
        // The lock and the 2 belong together: the window appears first, and the timer opens the
        // lock and loads the rows once the message loop is free.
        modus = 2;
    }
    TimerZuvuzevShow->SetTag(modus);
    // The first call builds the list here in any mode, because logwargeoeffnet is still false.
    // Later calls with the same view, or with a layout other than the long one, just set the
    // heading and leave the rows to the timer.
    if (KV7Fkt(eKV7FktSpeed) && logwargeoeffnet && (BrowZuvuzev->brLayout != ebrLayoutLang || gleicheAnsicht)) {
        if (QSOBrowCtrl) SetzeUeberschrift(QSOBrowCtrl->GetCaption(eShowLogWas, p));
    } else {
        String caption, anzahl;
        ReinitCtrl(caption, anzahl);
        SetzeUeberschrift(caption);
        QSOsInDB = Zaehle();
    }
    logwargeoeffnet = true;
    // In mode 2 the timer still needs the state of the last show for its comparison, so it writes
    // these two fields itself afterwards.
    if (modus != 2) {
        wargeoeffnet = true;
        wareShowLogWas = eShowLogWas;
    }
    LayoutObjekt().BrowserKv4(BrowZuvuzev);
    // The heading: the layout engine's title bands on the top bar (once), outside the oldest scheme.
    if (!lUeberschriftZuvuzev && Setups().AktFarbschema() != eFarbschemaKV2) {
        try {
            // The title text takes the contrast of the bar's colour: the bar leaves its own dark one.
            panelZuvuzevOben->SetParentColor(true);
            LayoutObjekt().ErstelleTitelGradientenKv5(this, panelZuvuzevOben, false, false, false, false, false);
            // The layout engine leaves the label it made last in this field, so it has to be read
            // before another heading is built.
            lUeberschriftZuvuzev = LayoutObjekt().LastGradientLabel;
            lastgradientlabel = lUeberschriftZuvuzev;
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"THauptLogForm.InitMitDaten");
            // With no gradient label the plain caption label serves as the heading. As the pointer
            // stays null, the next show tries again.
            lUeberschriftZuvuzev = nullptr;
        }
    }
    // Passes the caption on once more, because a gradient label made just above does not have it
    // yet.
    SetzeUeberschrift(lZuvuzevCaption->Caption());
    UpdateZuvuzeveintraege();
    lZuvuzevEintraege_wert->SetVisible(true);
    btnZuvuzevAusgangKv4->SetVisible(true);
    btnZuvuzevLoeschenKv4->SetVisible(true);
    BrowZuvuzev->OhneDrag = true;
    btnZuvuzevEndeKv4->SetCaption(Uebersetze(u"Startseite"));
    if (mitSeitenschalter_) LayoutObjekt().UpdateSeitenschalterKV7(panelbuttonskv4);
    // Rebuilt at each show, since the letters come from the settings and may have changed. This
    // also puts both buttons back to the first letter of their lists.
    InitPopupEingang();
    InitPopupAusgang();
    BrowZuvuzev->keinresize = false;
    // In mode 0 the list is ready and preloading may start. In the other modes the show timer runs
    // first and starts the preloading itself, so the two do not compete.
    if (modus <= 0)
        TimerZuvuzevPreloads->SetEnabled(KV7Fkt(eKV7FktAllg));
    else
        TimerZuvuzevShow->SetEnabled(true);
}

// Chooses between the page switcher, which lays itself out, and the older bar with fixed sizes. It
// runs at the end of the constructor.
void THauptLogForm::InitLayout() {
    btnZuvuzevStat->SetVisible(true);
    if (KV7Fkt(eKV7FktAllg)) {
        InitSeitenschalter();
        pForm->SetAlign(alClient);
        return;
    }
    // Room for two button rows when the main window is narrow (the new look lays its buttons out in
    // the same rows as the old one, so it needs the same room).
    Integer breite = 0;
    // Without a host form the width stays 0, which counts as unknown and gives the one-row height.
    if (TqkForm* s = GetSkalForm(); s && s != this) breite = s->Width();
    const bool zweiReihen = breite > 0 && breite < Wert2ScreenX(1150, false, eFontFaktorWidth);
    // The sizes are design units scaled to the screen: 180 high for two rows of buttons, 120 for
    // one.
    panelZuvuzevUnten->SetHeight(Wert2ScreenX(zweiReihen ? 180 : 120, false, eFontFaktorHeight));
    for (TWinControl* g : {static_cast<TWinControl*>(panelbuttonsrechtsobenkv4), static_cast<TWinControl*>(panelbuttonsrechtsuntenkv4)})
        for (Integer i = 0; i < g->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TqkBitBtn*>(g->Controls(i)))
                b->SetWidth(Wert2ScreenX(b == btnZuvuzevEingangKv4 || b == btnZuvuzevAusgangKv4 ? 128 : 64, false,
                                         eFontFaktorWidth));
    panelbuttonskv4->SetLeft(0);
    pForm->SetAlign(alClient);
    panelZuvuzevUntenResize();
}

// Keeps both heading labels alike. The plain label is also the store from which InitMitDaten reads
// the text back when the gradient label is made later.
void THauptLogForm::SetzeUeberschrift(const String& caption) {
    lZuvuzevCaption->SetCaption(caption);
    if (lUeberschriftZuvuzev) lUeberschriftZuvuzev->SetCaption(caption);
}

// Sets up the bottom bar as a page switcher; the marks unwichtig and wichtig tell it which buttons
// to give up first when room is short.
void THauptLogForm::InitSeitenschalter() {
    // The page switcher: the help button at the left, the count in the middle and both button
    // groups at the right, where the less important buttons give way first.
    for (TqkBitBtn* b : {btnZuvuzevSetupKv4, btnZuvuzevDruckKv4, btnlogbuchhtmlkv4, btnZuvuzevExportKv4, btnLabelKv4,
                         btnZuvuzevStat, btnZuvuzevDNLog})
        b->unwichtig = true;
    for (TqkBitBtn* b : {btnZuvuzevEndeKv4, btnZuvuzevAendernKv4, btnZuvuzevEingangKv4, btnZuvuzevAusgangKv4})
        b->wichtig = true;
    panelbuttonskv4->SetMuster(ePaintPSeiten);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelZuvuzevUnten->SetBevelOuter(bvNone);
    // In these schemes the switcher and its groups draw the colour they take from the bar, not the
    // style's: the bar names the style's panel colour (the system face showed as a light block).
    if (const enumFarbschema s = Setups().AktFarbschema(); s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV5)
        panelbuttonskv4->SetColor(LayoutObjekt().ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund"));
    // The count stands on the bar in the buttons' height, as small as its two lines.
    lZuvuzevEintraege_caption->SetAutoSize(true);
    lZuvuzevEintraege_wert->SetAutoSize(true);
    for (TLabel* l : {lZuvuzevEintraege_caption, lZuvuzevEintraege_wert}) l->Font().SetStyle(TFontStyles{});
    pZuvuzeveintraege->SetAutoSize(true);
    // From here on the bar's resizing lays the bottom bar out (the older one would take the count
    // back out of the bar).
    mitSeitenschalter_ = true;
    LayoutObjekt().AnpassunglayoutSeitenschalterKV7(this, panelbuttonskv4, nullptr, nullptr, btnZuvuzevHilfeKv4, nullptr,
                                                    nullptr, pZuvuzeveintraege, nullptr, nullptr,
                                                    panelbuttonsrechtsobenkv4, panelbuttonsrechtsuntenkv4, nullptr, 2,
                                                    false);
    // The two button groups were handed to the switcher in the call above. This has to come after
    // it: groups still lying on this panel would disappear together with it.
    panelbuttonslogkv4->SetVisible(false);
}

// Lays out the bottom bar: with the switcher just the count's two lines, otherwise the button
// groups in one row or two, depending on the host's width.
void THauptLogForm::panelZuvuzevUntenResize() {
    // The size changes below can trigger the resize event again; the flag ends such a nested call.
    if (inPanelZuvuzevuntenResize) return;
    // The value's top is the caption's top plus 1.2 times its height, rounded: top 2 and height 16
    // give 2 + 19 = 21.
    if (mitSeitenschalter_) {
        // The bar lays itself out; the count's value stands below its caption.
        lZuvuzevEintraege_wert->SetTop(lZuvuzevEintraege_caption->Top() +
                                       static_cast<Integer>(lZuvuzevEintraege_caption->Height() * 1.2 + 0.5));
        return;
    }
    inPanelZuvuzevuntenResize = true;
    try {
        // Reached in the new look just until InitSeitenschalter has set mitSeitenschalter_, that
        // is for resizes during the construction.
        if (KV7Fkt(eKV7FktAllg)) {
            pZuvuzeveintraege->SetParent(panelZuvuzevUnten);
            pZuvuzeveintraege->SetTop(0);
            pZuvuzeveintraege->SetHeight(panelZuvuzevUnten->ClientHeight());
            lZuvuzevEintraege_wert->SetTop(lZuvuzevEintraege_caption->Top() +
                                           static_cast<Integer>(lZuvuzevEintraege_caption->Height() * 1.2 + 0.5));
        }
        panelbuttonskv4->SetBounds(0, 0, panelZuvuzevUnten->ClientWidth() - Wert2ScreenX(30, false, eFontFaktorWidth),
                                   panelZuvuzevUnten->ClientHeight());
        TqkForm* s = GetSkalForm();
        // The host's width decides, not the panel's own; without another host the form's own width
        // is taken.
        const Integer breite = s && s != this ? s->Width() : Width();
        const Integer h = [this](Integer v) { return Wert2ScreenX(v, false, eFontFaktorHeight); }(0);
        (void)h;
        auto H = [this](Integer v) { return Wert2ScreenX(v, false, eFontFaktorHeight); };
        auto W = [this](Integer v) { return Wert2ScreenX(v, false, eFontFaktorWidth); };
        // Above 1150 design units both groups fit side by side: 500 and 520 make 1020. At or below
        // that they are stacked on a panel 580 wide.
        if (breite > W(1150)) {
            // One row.
            panelbuttonslogkv4->SetAlign(alBottom);
            panelbuttonslogkv4->SetHeight(H(74));
            panelbuttonsrechtsobenkv4->SetAlign(alRight);
            panelbuttonsrechtsobenkv4->SetWidth(W(500));
            panelbuttonsrechtsuntenkv4->SetAlign(alRight);
            panelbuttonsrechtsuntenkv4->SetWidth(W(520));
            // The count changes its parent with the arrangement, as its position is measured from
            // the panel it lies on.
            pZuvuzeveintraege->SetParent(panelbuttonslogkv4);
            pZuvuzeveintraege->SetTop(0);
        } else {
            // Two rows.
            panelbuttonslogkv4->SetAlign(alRight);
            panelbuttonslogkv4->SetWidth(W(580));
            panelbuttonslogkv4->SetHeight(H(128));
            panelbuttonsrechtsobenkv4->SetAlign(alTop);
            // The upper group gets half of the panel's inner height and the lower one the rest, so
            // the two rows stay equal after scaling.
            panelbuttonsrechtsobenkv4->SetHeight(panelbuttonslogkv4->ClientHeight() / 2);
            panelbuttonsrechtsuntenkv4->SetAlign(alClient);  // the lower half, whatever the bar's height
            pZuvuzeveintraege->SetParent(panelbuttonskv4);
            pZuvuzeveintraege->SetTop(H(21));
        }
        pZuvuzeveintraege->SetLeft(W(4));
    } catch (...) {
        inPanelZuvuzevuntenResize = false;
        throw;  // the caller's handler writes it; the guard is cleared first
    }
    inPanelZuvuzevuntenResize = false;
}

// Shows one number when nothing is filtered out, otherwise both: 57 of 1234 gives "57 von 1234",
// with the middle word translated. The total in the second form is written without digit grouping.
String THauptLogForm::ZaehlerText(Integer gefiltert, Integer gesamt) {
    auto punkt = [](Integer n) { return Strings().PunktStr(n, 0, 0); };
    if (gefiltert == gesamt) return punkt(gesamt);
    return punkt(gefiltert) + u" " + Uebersetze(u"von") + u" " + IntToStr(gesamt);
}

// The filter count is asked for just when a list is loaded and not locked. Until then the total
// stands in for it, so a deferred show displays the plain total and the timer corrects it.
void THauptLogForm::UpdateZuvuzeveintraege() {
    const Integer gesamt = static_cast<Integer>(QSOsInDB);
    const Integer gefiltert =
        BrowZuvuzev->PBrowser && !BrowZuvuzev->Datenzugriff_gesperrt ? BrowZuvuzev->GetFilterCount() : gesamt;
    lZuvuzevEintraege_wert->SetCaption(ZaehlerText(gefiltert, gesamt));
}

// Moves the list to the logbook that is now active: new table, new driver for the grid, new
// right-hand panel contents, then a rebuild. Without an active logbook nothing is changed.
void THauptLogForm::ReinitProjectUndQSO() {
    TdbProject* p = Logbuch();
    if (!p) return;
    // The table made here is the log's, whatever view is set. tabWas_ records that, so
    // InitMitDaten notices when the next view needs another table.
    tabWas_ = eLbLog;
    dbQSObrow = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    if (dbQSObrow->getDB()) BrowZuvuzev->ChangeTreiber(dbQSObrow->getDB());
    if (LogsControlRechtsCtrl) LogsControlRechtsCtrl->reinit(p, eShowLogWas);
    String caption, anzahl;
    ReinitCtrl(caption, anzahl);
    SetzeUeberschrift(caption);
    QSOsInDB = Zaehle();
}

void THauptLogForm::UpdateNachHintergrundImport() {
    // The number of QSOs is the sign of an import: if it is unchanged the list is left alone,
    // which spares the user a rebuild and the loss of the position.
    if (!dbQSObrow || Zaehle() == QSOsInDB) return;
    QSOsInDB = Zaehle();
    String caption, anzahl;
    ReinitCtrl(caption, anzahl);
    SetzeUeberschrift(caption);
    UpdateZuvuzeveintraege();
}

// Saves the state of the visible list in the logbook before the tab closes or hides. When the form
// is not active, its state has already been saved or was never shown, so nothing is written.
void THauptLogForm::DoFormCloseOderHide() {
    TdbProject* p = Logbuch();
    if (!aktiv || !p) return;
    QSOsInDB = Zaehle();
    if (QSOBrowCtrl) QSOBrowCtrl->SchreibeSpalten();
    // Read after SchreibeSpalten, so that whatever that call stores in the logbook is contained in
    // the copy and is not overwritten by setLL.
    TLZuvuzev ll = p->getLL_();
    if (eShowLogWas == eShowZuvuzev && BrowZuvuzev->PBrowser)
        ll.LBAktSchluessel = static_cast<Byte>(BrowZuvuzev->GetCurrentKeyNr());
    // The result does not matter here, because the record is written below in any case.
    SpeichereBreiten(ll);
    p->setLL(ll);
    p->Change(eDBChangeStd, u"THauptLogForm.DoFormCloseOderHide");
}

// Saving comes first, since it needs the list that EntferneDBFelder then takes apart.
void THauptLogForm::PreFormDestroy() {
    if (aktiv) DoFormCloseOderHide();
    if (QSOBrowCtrl) QSOBrowCtrl->EntferneDBFelder(false);
}

void THauptLogForm::DoOnShow() {
    // Blind users and the new look get the focus on the grid. The view of incoming QSLs is the
    // exception: there the search field gets it, so that the next entry can be typed straight
    // away.
    const bool gridFokus = (Setups().getLayout()->Blinde || KV7Fkt(eKV7FktAllg)) && eShowLogWas != eShowEingang;
    TDBGrid* g = BrowZuvuzev->DatenGrid();
    if (gridFokus && g && g->CanFocus())
        g->SetFocus();
    else if (BrowZuvuzev->eFooterSuchFeld && BrowZuvuzev->eFooterSuchFeld->CanFocus())
        BrowZuvuzev->eFooterSuchFeld->SetFocus();
}

void THauptLogForm::AktualisiereLogListenVonRechts(bool mitspalten, bool mitupdate) {
    if (QSOBrowCtrl) QSOBrowCtrl->AktualisiereListenVonRechts(mitspalten, true, false, mitupdate, Logbuch() ? &Logbuch()->QSOSicht() : nullptr);
}

void THauptLogForm::DoFormInitRechtsCtrl() {
    if (KV7Fkt(eKV7FktRechts) && aktiv && LogsControlRechtsCtrl) LogsControlRechtsCtrl->EinstellungenRechts();
}

void THauptLogForm::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (KV7Fkt(eKV7FktRechts) && LogsControlRechtsCtrl) LogsControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
}

// A hidden tab just notes the zoom change and adapts later, unless erzwingen is set. Until then
// the flag also keeps SpeichereBreiten from storing widths of the old zoom.
void THauptLogForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    panelZuvuzevUntenResize();
    pForm->Realign();
}

// ------------------------------------------------------------------------------------------------
// commands

std::unique_ptr<TdbQSO> THauptLogForm::AktuellesQSO() {
    TdbProject* p = Logbuch();
    if (!p || !BrowZuvuzev->PBrowser) return nullptr;
    // A reference number of 0 or less means that the grid stands on no record, for example in an
    // empty list.
    const Integer ref = BrowZuvuzev->GetCurrentDatRef();
    if (ref <= 0) return nullptr;
    // A table object of its own, so that reading and changing the QSO does not move the record
    // position of the grid's table. The caller owns it.
    auto q = std::make_unique<TdbQSO>(&p->QSOSicht(), TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas), eDBFlushNein,
                                      eTreiberSQLite);
    // The record may have been deleted since the grid read it; the caller then gets null, just as
    // without a selection.
    if (!q->FindByRef(ref)) return nullptr;
    return q;
}

void THauptLogForm::btnZuvuzevSucheKv3Click(TObject*) {
    TBefehl b(*this);
    if (QSOBrowCtrl) QSOBrowCtrl->Suche();
    if (KV7Fkt(eKV7FktAllg))
        if (TDBGrid* g = BrowZuvuzev->DatenGrid(); g && g->CanFocus()) g->SetFocus();
}

void THauptLogForm::btnZuvuzevSetupKv3Click(TObject*) {
    TBefehl b(*this);
    if (QSOBrowCtrl) QSOBrowCtrl->Setup();
}

void THauptLogForm::btnZuvuzevAendernKv3Click(TObject*) {
    TBefehl b(*this);
    TdbProject* p = Logbuch();
    if (!p || !BrowZuvuzev->PBrowser) return;
    const Integer ref = BrowZuvuzev->GetCurrentDatRef();
    if (ref <= 0) return;
    // Marked rows go to the collective edit, which gets the grid itself to find them. The single
    // edit below uses the current row's reference number.
    if (BrowZuvuzev->internselect_anzmarkiert() > 0) {
        LogFkt().LCalleAendern(KVOwner, p, BrowZuvuzev, String(), false);
        BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
        return;
    }
    if (KVModulLEFkt().ZeigeKlein(KVOwner ? KVOwner : this, ref, String(), eShowLogWas, p, false)) {
        // Messages left over from the closed edit window are handled before the grid is placed on
        // the changed QSO again.
        Application->ProcessMessages();
        BrowZuvuzev->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    }
    TDBGrid* g = BrowZuvuzev->DatenGrid();
    if ((Setups().getLayout()->Blinde || KV7Fkt(eKV7FktAllg)) && eShowLogWas != eShowEingang && g && g->CanFocus())
        g->SetFocus();
    else if (BrowZuvuzev->eFooterSuchFeld && BrowZuvuzev->eFooterSuchFeld->CanFocus())
        BrowZuvuzev->eFooterSuchFeld->SetFocus();
    // The search text is selected so that the next typing replaces it.
    if (BrowZuvuzev->eFooterSuchFeld) BrowZuvuzev->eFooterSuchFeld->SelectAll();
}

// Deletes the marked QSOs, or the current one, after a question. One that cannot be deleted does
// not stop the others; the failure is reported once at the end.
void THauptLogForm::btnZuvuzevLoeschenKv3Click(TObject*) {
    TdbProject* p = Logbuch();
    if (!p || !BrowZuvuzev->PBrowser || BrowZuvuzev->GetCurrentDatRef() <= 0) return;
    // The two log check views show search results, and deleting is not offered from them.
    if (eShowLogWas == eShowLogCheckKomfortsuche || eShowLogWas == eShowLogCheckSchnellsuche) return;
    TBefehl b(*this);
    const String titel = Uebersetze(u"Löschen"), kopf = Uebersetze(kSicherheit);
    const enumLbWas was = TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas);
    bool fehler = false;
    bool geloescht = false;
    if (BrowZuvuzev->internselect_anzmarkiert() > 0) {
        const Integer n = BrowZuvuzev->internselect_anzmarkiert();
        if (!Messages().qkJaNeinFrage(titel, kopf,
                                      Uebersetze(u"alle selektierten Einträge löschen ?") + u" (" + IntToStr(n) + u")", true))
            return;
        // The numbers are collected first and the deleting follows, because deleting during the
        // walk would change the list that the walk goes through.
        std::vector<Integer> refs;
        for (bool w = BrowZuvuzev->internselect_erste(); w; w = BrowZuvuzev->internselect_naechste())
            if (BrowZuvuzev->internselect_getDBFeld() && BrowZuvuzev->dbFeld) refs.push_back(BrowZuvuzev->dbFeld->getWorkRefNr());
        TdbQSO q(&p->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
        for (Integer r : refs)
            if (!q.FindByRef(r) || !LoescheLogQSO(p, was, q))
                fehler = true;
            else
                geloescht = true;
        // The marks would otherwise point to records that are gone.
        BrowZuvuzev->internselect_LoescheAlleMarker();
    } else {
        std::unique_ptr<TdbQSO> q = AktuellesQSO();
        if (!q) return;
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"QSO löschen:") + u" " + Trim(q->LbGet(2)) + u" ?", true))
            return;
        if (LoescheLogQSO(p, was, *q))
            geloescht = true;
        else
            fehler = true;
    }
    if (geloescht) {
        QSOsInDB = Zaehle();
        // The current row may be one of those deleted. The grid steps down first and is then
        // placed by the number of the row it reaches.
        BrowZuvuzev->lwLineDown();
        BrowZuvuzev->SetAndUpdateBrowser(BrowZuvuzev->GetCurrentDatRef(), eBrowRefExakt, true, u"");
        UpdateZuvuzeveintraege();
    }
    // Comes after the refresh, so the list behind the message already shows what was deleted.
    if (fehler) Messages().qkFehler(Uebersetze(u"Das QSO konnte nicht gelöscht werden."));
}

// The button's Tag holds the chosen letter; the popup methods set it along with the caption. It is
// 0 until one has been set, and EingangEinQSO then uses the confirmation letter from the settings.
Char THauptLogForm::LetterEingang() const { return static_cast<Char>(btnZuvuzevEingangKv4->Tag()); }
// The same for the sent side, where FormKeyDown sets the Tag too.
Char THauptLogForm::LetterAusgang() const { return static_cast<Char>(btnZuvuzevAusgangKv4->Tag()); }

// Switches the received mark in field 12 of one QSO on or off and keeps the statistics in step.
// False means that the user said no or that the record could not be written.
bool THauptLogForm::EingangEinQSO(TdbQSO& q, bool fragen) {
    TdbProject* p = Logbuch();
    const Char L = LetterEingang(), R = ErstesZeichen(Setups().getQSL()->QSLbestaetigt);
    const String text = q.LbGet(12);
    TStatKlammer stat(p);
    // A letter other than the confirmation letter is switched by itself and the rest of the field
    // stays: with L = E, "RE" becomes "R".
    if (L != 0 && L != R) {
        if (text.find(L) == String::npos) {
            // Subtracted directly before the change and after the question, so a no leaves the
            // counters as they were.
            stat.Sub(q);
            setQSLRS(q, 12, L, 0, false);
        } else {
            if (fragen && !Messages().qkJaNeinFrage(Uebersetze(u"QSL"), String(),
                                                    u"QSLr=\"" + String(1, L) + u"\" " + Uebersetze(u"löschen") + u"?", true))
                return false;
            stat.Sub(q);
            String neu = text;
            neu.erase(neu.find(L), 1);
            q.LbSet(12, neu);
        }
    } else {
        // The confirmation letter switches between itself and N: a field that has it becomes "N",
        // one without it gets it. If none is set up, N is written.
        const bool hat = R != 0 && getQSLRS(q, 12, R) != 0;
        if (hat && fragen &&
            !Messages().qkJaNeinFrage(Uebersetze(u"QSL"), String(), Uebersetze(u"QSLr auf \"N\" setzen?"), true))
            return false;
        stat.Sub(q);
        if (hat)
            q.LbSet(12, u"N");
        else
            setQSLRS(q, 12, R ? R : u'N', 0, false);
    }
    stat.Add(q);
    return q.Change(eDBChangeStd);
}

// Sets or clears the received mark for the marked QSOs or the current one. A null Sender stands
// for the Enter key, which needs the user's consent once.
void THauptLogForm::btnZuvuzevEingangKv3Click(TObject* Sender) {
    // The questions below let messages through, so a second click or Enter could arrive while the
    // first is still being handled.
    if (inbtnZuvuzevEingang) return;
    struct TWache {
        bool& b;
        explicit TWache(bool& x) : b(x) { b = true; }
        ~TWache() { b = false; }
    } wache(inbtnZuvuzevEingang);
    SchreibeProtokoll(u"QSL-Eingang in");
    // Set when the user has switched the Enter function off; the button and the menu pass a sender
    // and go on working.
    if (!Sender && nEnterBeiEingang) return;
    if (!Sender && !EnterBeiEingangHinweis) {
        // Set before the question, so it is asked once in the life of the form, whatever the
        // answer.
        EnterBeiEingangHinweis = true;
        const String c = Uebersetze(u"QSL-Eingang"), t = Uebersetze(u"Setzen von QSLr");
        if (!Messages().qkJaNeinFrage(c, t,
                                      Uebersetze(u"In diesem Fenster \"QSL-Eingang\" ändert die Betätigung der Eingabetaste "
                                                 u"den Inhalt des Feldes QSL rcvd. Fortsetzen?"),
                                      true)) {
            if (Messages().qkJaNeinFrage(c, t, Uebersetze(u"Soll diese Funktion (Entertaste ändert QSLr) jetzt deaktiviert werden?"),
                                         true))
                nEnterBeiEingang = true;
            return;
        }
    }
    TdbProject* p = Logbuch();
    if (!p || !BrowZuvuzev->PBrowser || BrowZuvuzev->GetCurrentDatRef() <= 0) return;
    TBefehl b(*this);
    SchreibeProtokoll(u"QSL-Eingang 1");
    // One bracket over the whole run, so the counters stay open across all QSOs and are closed
    // once more at the end, also after an exception.
    TStatKlammer stat(p);
    bool fehler = false;
    if (BrowZuvuzev->internselect_anzmarkiert() > 0) {
        const Integer n = BrowZuvuzev->internselect_anzmarkiert();
        if (Messages().qkJaNeinFrage(Uebersetze(u"QSOs ändern"), Uebersetze(kSicherheit),
                                     Uebersetze(u"alle selektierten Einträge ändern?") + u" (" + IntToStr(n) + u")", true)) {
            SchreibeProtokoll(u"QSL-Eingang 2");
            // Collected before the first change, because the changes could move the rows that the
            // walk over the marks depends on.
            std::vector<Integer> refs;
            for (bool w = BrowZuvuzev->internselect_erste(); w; w = BrowZuvuzev->internselect_naechste())
                if (BrowZuvuzev->internselect_getDBFeld() && BrowZuvuzev->dbFeld) refs.push_back(BrowZuvuzev->dbFeld->getWorkRefNr());
            TdbQSO q(&p->QSOSicht(), TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas), eDBFlushNein, eTreiberSQLite);
            // The writes of the whole run are gathered in the cache. EndCache can therefore still
            // fail after each single QSO went well, and its result counts as an error too.
            q.StartCache(false, false);
            for (Integer r : refs)
                if (!q.FindByRef(r) || !EingangEinQSO(q, false)) fehler = true;
            if (!q.EndCache(true)) fehler = true;
            SchreibeProtokoll(u"QSL-Eingang 3");
        }
    } else if (std::unique_ptr<TdbQSO> q = AktuellesQSO()) {
        SchreibeProtokoll(u"QSL-Eingang 4");
        EingangEinQSO(*q, true);
        SchreibeProtokoll(u"QSL-Eingang 5");
    }
    if (fehler) Messages().qkFehler(Uebersetze(u"Die Änderung des QSOs konnte nicht gespeichert werden."));
    BrowZuvuzev->RefreshBrow(true);
    // The search text is selected, so the next QSL can be typed without clearing the field first.
    if (BrowZuvuzev->eFooterSuchFeld) BrowZuvuzev->eFooterSuchFeld->SelectAll();
    SchreibeProtokoll(u"QSL-Eingang out");
}

// The counterpart of EingangEinQSO for the sent mark in field 13, without statistics. With L = O,
// "SO" becomes "S"; the first letter of QSLgesendet switches between itself and N.
bool THauptLogForm::AusgangEinQSO(TdbQSO& q, bool fragen) {
    const Char L = LetterAusgang(), S = ErstesZeichen(Setups().getQSL()->QSLgesendet);
    const String text = q.LbGet(13);
    if (L != 0 && L != S) {
        if (text.find(L) == String::npos) {
            setQSLRS(q, 13, L, 0, false);
        } else {
            // A run over marked rows passes fragen = false, as the user has already agreed to the
            // whole run.
            if (fragen && !Messages().qkJaNeinFrage(Uebersetze(u"QSL"), String(),
                                                    u"QSLs=\"" + String(1, L) + u"\" " + Uebersetze(u"löschen") + u"?", true))
                return false;
            String neu = text;
            neu.erase(neu.find(L), 1);
            q.LbSet(13, neu);
        }
    } else {
        const bool hat = S != 0 && getQSLRS(q, 13, S) != 0;
        if (hat && fragen &&
            !Messages().qkJaNeinFrage(Uebersetze(u"QSL"), String(), Uebersetze(u"QSLs auf \"N\" setzen?"), true))
            return false;
        if (hat)
            q.LbSet(13, u"N");
        else
            setQSLRS(q, 13, S ? S : u'N', 0, false);
    }
    return q.Change(eDBChangeStd);
}

void THauptLogForm::btnZuvuzevAusgangKv4Click(TObject*) {
    if (inbtnZuvuzevAusgang) return;
    struct TWache {
        bool& b;
        explicit TWache(bool& x) : b(x) { b = true; }
        ~TWache() { b = false; }
    } wache(inbtnZuvuzevAusgang);
    TdbProject* p = Logbuch();
    if (!p || !BrowZuvuzev->PBrowser || BrowZuvuzev->GetCurrentDatRef() <= 0) return;
    TBefehl b(*this);
    bool fehler = false;
    if (BrowZuvuzev->internselect_anzmarkiert() > 0) {
        const Integer n = BrowZuvuzev->internselect_anzmarkiert();
        // A no ends the command here, before a record is touched.
        if (!Messages().qkJaNeinFrage(Uebersetze(u"QSOs ändern"), Uebersetze(kSicherheit),
                                      Uebersetze(u"alle selektierten Einträge ändern? (") + IntToStr(n) + u")", true))
            return;
        std::vector<Integer> refs;
        for (bool w = BrowZuvuzev->internselect_erste(); w; w = BrowZuvuzev->internselect_naechste())
            if (BrowZuvuzev->internselect_getDBFeld() && BrowZuvuzev->dbFeld) refs.push_back(BrowZuvuzev->dbFeld->getWorkRefNr());
        TdbQSO q(&p->QSOSicht(), TDatenQSOFkt::GetShowQSOlbwas(eShowLogWas), eDBFlushNein, eTreiberSQLite);
        for (Integer r : refs)
            if (!q.FindByRef(r) || !AusgangEinQSO(q, false)) fehler = true;
    } else if (std::unique_ptr<TdbQSO> q = AktuellesQSO()) {
        AusgangEinQSO(*q, true);
    }
    if (fehler) Messages().qkFehler(Uebersetze(u"Die Änderung des QSOs konnte nicht gespeichert werden."));
    BrowZuvuzev->RefreshBrow(true);
    if (BrowZuvuzev->eFooterSuchFeld) BrowZuvuzev->eFooterSuchFeld->SelectAll();
}

// Used by the context menu: sets the given letter on the current QSO, without a question, without
// switching it off again and without regard to marked rows. A letter of 0 comes from an empty
// setting and does nothing.
void THauptLogForm::SetzeQSLs(Char c) {
    std::unique_ptr<TdbQSO> q = AktuellesQSO();
    if (!q || c == 0) return;
    setQSLRS(*q, 13, c, 0, false);
    if (!q->Change(eDBChangeStd)) Messages().qkFehler(Uebersetze(u"Die Änderung des QSOs konnte nicht gespeichert werden."));
    BrowZuvuzev->RefreshBrow(true);
}

// Fills the menu of the received button from the confirmation letters plus N. The letters R and E
// give the entries R, E, N, and the button starts with R.
void THauptLogForm::InitPopupEingang() {
    popupeingang->Items().Clear();
    std::vector<Char> l;
    Sammle(l, Setups().getQSL()->QSLbestaetigt);
    if (std::find(l.begin(), l.end(), u'N') == l.end()) l.push_back(u'N');
    // With N as the single choice there is nothing to pick, so the button gets no menu and keeps
    // its caption and Tag.
    if (l.size() == 1) {
        btnZuvuzevEingangKv4->SetqkMenue(nullptr);
        return;
    }
    btnZuvuzevEingangKv4->SetqkMenue(popupeingang);
    // At most five entries are made; if the settings hold five different letters, the added N is
    // the one that drops out.
    for (size_t i = 0; i < l.size() && i < 5; ++i) {
        auto* m = new TMenuItem(this);
        m->SetCaption(u"QSLr = \" " + String(1, l[i]) + u" \"");
        // The Tag carries the letter to popupeingangitemClick, so the caption never has to be
        // parsed.
        m->SetTag(l[i]);
        m->OnClick = [this](TObject* s) { popupeingangitemClick(s); };
        popupeingang->Items().Add(m);
        if (i == 0) {
            btnZuvuzevEingangKv4->SetCaption(Uebersetze(u"ET:Eingang") + u":" + String(1, l[i]) + Pfeil());
            btnZuvuzevEingangKv4->SetTag(l[i]);
        }
    }
    PopupImProgrammstil(popupeingang, [this] { return GetSkalForm(); });
}

// Brings the context menu's sent items up to date and fills the menu of the sent button: first the
// letters for "to be sent", then N, then those for "sent".
void THauptLogForm::InitPopupAusgang() {
    const ToSetupQSL* s = Setups().getQSL();
    for (Integer i = 0; i < 4; ++i) {
        const Char c = s->QSLgesendet[i + 2];
        // Items whose element is empty or blank stay hidden, so the context menu shows just the
        // letters that are set up.
        QSLsent[i]->SetVisible(c != 0 && c != u' ');
        if (c != 0) QSLsent[i]->SetCaption(u"QSL sent = " + String(1, c));
    }
    if (Char c = ErstesZeichen(s->QSLversenden)) QSLsentJ1->SetCaption(u"QSL sent = " + String(1, c));
    if (Char c = ErstesZeichen(s->QSLgesendet)) QSLsentS1->SetCaption(u"QSL sent = " + String(1, c));
    popupausgang->Items().Clear();
    // With J to be sent and S, O as sent, the list is J, N, S, O and the button starts with J. A
    // letter that occurs in both sets appears once, at its first place.
    std::vector<Char> l;
    Sammle(l, s->QSLversenden);
    if (std::find(l.begin(), l.end(), u'N') == l.end()) l.push_back(u'N');
    Sammle(l, s->QSLgesendet);
    // Two sets of five letters and N make 11 at most, so the cut drops one entry in the fullest
    // case.
    if (l.size() > 10) l.resize(10);
    if (l.size() <= 1) {
        btnZuvuzevAusgangKv4->SetqkMenue(nullptr);
        return;
    }
    btnZuvuzevAusgangKv4->SetqkMenue(popupausgang);
    for (size_t i = 0; i < l.size(); ++i) {
        auto* m = new TMenuItem(this);
        m->SetCaption(u"QSLs = \" " + String(1, l[i]) + u" \"");
        m->SetTag(l[i]);
        m->OnClick = [this](TObject* x) { popupausgangitemClick(x); };
        popupausgang->Items().Add(m);
        if (i == 0) {
            btnZuvuzevAusgangKv4->SetCaption(u"[Alt+" + String(1, l[i]) + u"]:QSLs=\"" + String(1, l[i]) + u"\"" + Pfeil());
            btnZuvuzevAusgangKv4->SetTag(l[i]);
        }
    }
    PopupImProgrammstil(popupausgang, [this] { return GetSkalForm(); });
}

// Picking a letter makes it the button's current one and applies it at once. The menu item is
// passed on as the sender, so the Enter question does not come up.
void THauptLogForm::popupeingangitemClick(TObject* Sender) {
    auto* m = dynamic_cast<TMenuItem*>(Sender);
    if (!m) return;
    const Char c = static_cast<Char>(m->Tag());
    btnZuvuzevEingangKv4->SetCaption(Uebersetze(u"ET:Eingang") + u":" + String(1, c) + Pfeil());
    btnZuvuzevEingangKv4->SetTag(c);
    btnZuvuzevEingangKv3Click(Sender);
}

void THauptLogForm::popupausgangitemClick(TObject* Sender) {
    auto* m = dynamic_cast<TMenuItem*>(Sender);
    if (!m) return;
    const Char c = static_cast<Char>(m->Tag());
    btnZuvuzevAusgangKv4->SetCaption(u"[Alt+" + String(1, c) + u"]:QSLs=\"" + String(1, c) + u"\"" + Pfeil());
    // Has to be set before the click below, as AusgangEinQSO reads the letter from the Tag.
    btnZuvuzevAusgangKv4->SetTag(c);
    btnZuvuzevAusgangKv4Click(Sender);
}

void THauptLogForm::btnZuvuzevEndeKv3Click(TObject*) {
    if (QSOBrowCtrl) QSOBrowCtrl->Aufraeumen(!KV7Fkt(eKV7FktAllg));
    if (ImHaupttab()) {
        // Posted instead of called, so the main window takes the tab away after this click handler
        // has finished and not while the button is still in use.
        ProgrammFkt().HauptwinPostMessage(kWMHideall, 0, 0);
    } else {
        Close();
    }
}

// Common part of printing and HTML. It works with marked rows or when TZDVonBisQSO could set
// itself up for the current sorting; otherwise a hint names the sortings that are possible.
void THauptLogForm::DruckOderHTML(bool html) {
    TdbProject* p = Logbuch();
    if (!p || !dbQSObrow) return;
    TBefehl b(*this);
    TZDVonBisQSO zd(BrowZuvuzev, p, dbQSObrow.get(), Uebersetze(u"Zuvuzev") + u" " + p->Name(), String());
    if (BrowZuvuzev->internselect_anzmarkiert() > 0 || zd.Initialisiert) {
        if (html)
            ToolsFkt().DoListeHTML(21, &zd);
        else
            ToolsFkt().DoListeDruck(21, &zd);
        return;
    }
    if (html)
        Messages().qkHinweis(String(), Uebersetze(u"HTML-Darstellung des Zuvuzeves"),
                             Uebersetze(u"Über diese Funktion kann das Log nur dargestellt werden, wenn als Sortierung "
                                        u"\"Datum\", \"Call\" oder \"Nummer\" eingestellt ist. Nutzen Sie bitte andernfalls "
                                        u"zur HTML-Darstellung der QSO das LogCheck-Modul."),
                             false);
    else
        Messages().qkHinweis(String(), Uebersetze(u"Druck des Zuvuzeves"),
                             Uebersetze(u"Über diese Funktion kann das Log nur ausgedruckt werden, wenn als Sortierung "
                                        u"\"Datum\", \"Call\" oder \"Nummer\" eingestellt ist. Nutzen Sie bitte andernfalls "
                                        u"zum Drucken der QSO das LogCheck-Modul."),
                             false);
}

void THauptLogForm::btnZuvuzevDruckKv3Click(TObject*) { DruckOderHTML(false); }
void THauptLogForm::btnlogbuchhtmlkv4Click(TObject*) { DruckOderHTML(true); }

void THauptLogForm::btnZuvuzevExportKv3Click(TObject*) {
    // The flag is program-wide, so an export started elsewhere also blocks this one.
    if (ProgrammFkt().InExport) return;
    TdbProject* p = Logbuch();
    if (!p) return;
    TBefehl b(*this);
    bool eqsl = false;
    // Held outside the callback so that the progress window lives from one call to the next; it is
    // freed on leaving the method as well, if no end call came.
    std::unique_ptr<TFortschrittWinCtrl> fortschritt;
    ProgrammFkt().ShowLogExport(
        p, static_cast<enumExportWas>(0), BrowZuvuzev->GetCurrentKeyNr(), static_cast<enumExtern>(0), eqsl, BrowZuvuzev,
        false, nullptr,
        [this, &fortschritt](enumExportFortschritt mode, Integer pos, Integer max, const String&, bool& abbruch) {
            // The end call closes the window; the first call opens it, even if no init call came
            // before. After that every 50th position updates it, so the display does not slow the
            // export down.
            if (mode == eExportFEnd) {
                fortschritt.reset();
            } else if (mode == eExportFInit || !fortschritt) {
                fortschritt = std::make_unique<TFortschrittWinCtrl>();
                fortschritt->Init(GetSkalForm(), Uebersetze(u"Export QSOs"), String(), max, true, false, false);
                fortschritt->Execute();
            } else if (pos % 50 == 0) {
                bool stop = false;
                fortschritt->UpdateAnzeige(Uebersetze(u"Export QSOs"), max > 0 ? pos % max : pos, stop, 0);
                // The window's stop is noted in the program-wide flag, and the line after this
                // block passes it to the export. As that happens on each call, a stop requested
                // elsewhere takes effect between the updates as well.
                if (stop) ProgrammFkt().Exportabbruchangefordert = true;
            }
            if (ProgrammFkt().Exportabbruchangefordert) abbruch = true;
        },
        AnsiString());
}

// Hands the marked QSOs, or the current one, to the label module through the work table eLbQSO. A
// current QSO is needed in both cases, since it also serves when the user does not want the marked
// ones.
void THauptLogForm::btnLabelKv4Click(TObject*) {
    TdbProject* p = Logbuch();
    std::unique_ptr<TdbQSO> akt = AktuellesQSO();
    if (!p || !akt) return;
    TBefehl b(*this);
    // The work table also holds the stored print selection and the log check's result: those
    // rows are set aside and come back after the print, whatever the label module did.
    TdbQSO arbeit(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    // Full copies in memory, because the table is emptied before the print and the label module
    // may change it further.
    std::vector<std::unique_ptr<TdbQSO>> vorher;
    for (bool da = arbeit.Erste(eKAll, eDBLimitAll, String()); da; da = arbeit.Naechste(true, true)) {
        auto k = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        k->CopyFrom(&arbeit, eDBcopyPrim, false, String(), false);
        vorher.push_back(std::move(k));
    }
    // Empties the work table and adds the saved rows again in the order they were read. A row that
    // cannot be added is logged and the rest still follow.
    auto zurueck = [&] {
        arbeit.LeereTabelle(false);
        arbeit.Clear();
        for (auto& k : vorher) {
            arbeit.Clear();
            if (!arbeit.CopyFrom(k.get(), eDBcopyPrim, false, String(), false) || !arbeit.Add(eDBChangeStd, true))
                ProtokolliereAusnahme(u"THauptLogForm.btnLabelKv4Click: work table row not restored");
        }
    };
    Integer r = 0;
    try {
        // The label module should find just the QSOs to print, so the saved rows have to be out of
        // the table first.
        arbeit.LeereTabelle(false);
        arbeit.Clear();
        const Integer n = BrowZuvuzev->internselect_anzmarkiert();
        // Answering no does not cancel the print: the label for the current QSO is made instead.
        if (n > 0 && Messages().qkJaNeinFrage(Uebersetze(u"QSL-Druck"), Uebersetze(kSicherheit),
                                              Uebersetze(u"Label für alle markierten Einträge drucken?") + u" (" +
                                                  IntToStr(n) + u")",
                                              true)) {
            std::vector<Integer> refs;
            for (bool w = BrowZuvuzev->internselect_erste(); w; w = BrowZuvuzev->internselect_naechste())
                if (BrowZuvuzev->internselect_getDBFeld() && BrowZuvuzev->dbFeld) refs.push_back(BrowZuvuzev->dbFeld->getWorkRefNr());
            TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            for (Integer ref : refs)
                if (q.FindByRef(ref)) {
                    arbeit.Clear();
                    // A copy with eDBcopyAdd needs no separate Add, unlike the eDBcopyPrim copies
                    // that are put back in zurueck.
                    arbeit.CopyFrom(&q, eDBcopyAdd, false, String(), false);
                }
        } else {
            arbeit.CopyFrom(akt.get(), eDBcopyAdd, false, String(), false);
        }
        // Without the label module the tab stays where it is and says so.
        if (KVModulHauptFkt().Modul(eHauptModul_Label))
            r = KVModulHauptFkt().HauptFkt(eHauptModul_Label, eHauptFkt_ShowModal, eNebenFkt_None, false, 0, String(), p,
                                           nullptr, 0);
        else
            ZeigeModulFehlt(TKVModulHauptFkt::ModulName(eHauptModul_Label));
    } catch (...) {
        zurueck();
        throw;  // the caller's handler writes it; the work table is back first
    }
    zurueck();
    BrowZuvuzev->RefreshBrow(true);
    // The label module's results 12 to 14 become the messages WM_APP + 520 to WM_APP + 522 for the
    // main window: 13 posts WM_APP + 521. Other results post nothing.
    if (r >= 12 && r <= 14) ProgrammFkt().HauptwinPostMessage(WM_APP + 520 + (r - 12), 0, 0);
}

void THauptLogForm::btnZuvuzevStatClick(TObject*) {
    std::unique_ptr<TdbQSO> q = AktuellesQSO();
    if (!q) return;
    TBefehl b(*this);
    // The statistics window starts with the type used last and hands the chosen one back in t,
    // which is kept for the next call.
    enumStatTyp t = static_cast<enumStatTyp>(aktStatTyp);
    LELogListe().ZeigeStatistikTabelle(*q, Logbuch(), t);
    aktStatTyp = static_cast<Byte>(t);
}

void THauptLogForm::btnZuvuzevDNLogClick(TObject*) {
    TBefehl b(*this);
    // This print works on marked rows alone; without marks the user is told how to proceed.
    if (BrowZuvuzev->internselect_anzmarkiert() > 0) {
        try {
            Ausbildungslog().DNLogDrucken(KVOwner ? KVOwner : this, BrowZuvuzev);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"THauptLogForm.btnZuvuzevDNLogClick");
        }
        return;
    }
    Messages().qkHinweis(Uebersetze(u"VU-Zed"), Uebersetze(u"Druck des Zuvuzeves"),
                         Uebersetze(u"Markieren Sie die QSOs, die als Ausbildungslog ausgedruckt werden sollen und rufen "
                                    u"Sie dann diese Funktion erneut auf."),
                         false);
}

void THauptLogForm::btnZuvuzevHilfeKv3Click(TObject*) { Application->HelpContext(310110010); }

// Handles the list's own keys. Setting Key to 0 marks a key as used, so that it is not handled
// again elsewhere; keys that are left alone keep their value.
void THauptLogForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    // The handler can be called while the list is not the visible tab; it must not act on rows the
    // user does not see.
    if (!aktiv || !ImHaupttab()) return;
    const bool editor = BrowZuvuzev->GetEditorModus();
    if (Shift == ssAlt) {
        // For the letter keys the key code equals the capital letter, so Alt+J arrives as J and
        // matches a J in the settings.
        const Char c = static_cast<Char>(std::toupper(Key));
        const ToSetupQSL* s = Setups().getQSL();
        // The letters for "to be sent" are searched first and a match returns, so a letter found
        // in both sets is applied once.
        for (Char l : s->QSLversenden)
            if (l == c && c != 0) {
                btnZuvuzevAusgangKv4->SetCaption(u"[Alt+" + String(1, c) + u"]:QSLs=\"" + String(1, c) + u"\"" + Pfeil());
                // The key works like a pick from the button's menu: the letter also stays on the
                // button for the next click.
                btnZuvuzevAusgangKv4->SetTag(c);
                Key = 0;
                btnZuvuzevAusgangKv4Click(nullptr);
                return;
            }
        for (Char l : s->QSLgesendet)
            if (l == c && c != 0) {
                btnZuvuzevAusgangKv4->SetCaption(u"[Alt+" + String(1, c) + u"]:QSLs=\"" + String(1, c) + u"\"" + Pfeil());
                btnZuvuzevAusgangKv4->SetTag(c);
                Key = 0;
                btnZuvuzevAusgangKv4Click(nullptr);
                return;
            }
        // Other Alt combinations are left unused, so the menus can still have them.
        return;
    }
    if (Shift != 0) return;
    switch (Key) {
    case VK_F2:
        Key = 0;
        btnZuvuzevSucheKv3Click(nullptr);
        break;
    case VK_F4:
        Key = 0;
        btnZuvuzevAendernKv3Click(nullptr);
        break;
    case VK_ESCAPE:
        // While a cell is being edited, Escape belongs to the editor and must not offer to close
        // the list.
        if (editor) break;
        if (Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Liste schließen?"), false)) {
            Key = 0;
            btnZuvuzevEndeKv4->Click();
        }
        break;
    case VK_RETURN:
        // Enter changes the received mark just in the view of incoming QSLs; elsewhere, and during
        // cell editing, it keeps its usual meaning.
        if (editor || eShowLogWas != eShowEingang) break;
        Key = 0;
        // The null sender tells the handler that the Enter key was used, which brings up its
        // one-time question.
        btnZuvuzevEingangKv3Click(nullptr);
        break;
    default: break;
    }
}
