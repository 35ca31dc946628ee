/*
 * Builds the window part that shows a counter list on the left and the log entries behind its
 * selected row on the right, and starts the list's outputs. The controllers and their tables are
 * made on first use by InitBrowStat and InitQSOBrow; InitStatBrow or InitMitDaten then opens the
 * list for the kind held by the owning window. A scroll restarts a timer, and when it fires
 * ZeigeLogZuEintrag turns the selected row into a filter for the log list. Printing, HTML and
 * export hold that following back or work on tables of their own.
 */
#include "statistics/stat_standard_form.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "log/list/log_modul.h"
#include "log/list/qso_liste.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistiken.h"
#include "tables/districts/us_state_county.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_popups.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

constexpr Integer kHilfeStandardliste = 310100001;

// The size is taken as width for a left or right panel and as height for a top or bottom one. With
// alClient it is ignored, which is why those callers pass 0.
TqkPanel* Panel(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    auto* p = new TqkPanel(owner);
    p->SetName(name);
    p->SetParent(parent);
    p->SetAlign(a);
    if (a == alLeft || a == alRight) p->SetWidth(groesse);
    else if (a == alTop || a == alBottom) p->SetHeight(groesse);
    p->SetCaption(String());
    p->SetBevelOuter(bvNone);
    return p;
}

// The button as wide as its caption, with 10 units of margin on either side and room for its icon.
void Breite(TqkForm& f, TqkBitBtn* b) {
    TBitmap messung(1, 1);
    TCanvas& c = messung.Canvas();
    c.Font().Assign(b->Font());
    // The ampersand marks the shortcut letter and is not drawn as a character, so it must not add
    // to the measured width.
    const String text = StringReplace(b->Caption(), u"&", u"", rfReplaceAll);
    b->SetWidth(c.TextWidth(text) + 2 * f.Wert2ScreenX(10, eFontFaktorWidth) + f.Wert2ScreenX(24, eFontFaktorWidth));
}

}  // namespace

// Maps a kind to the number of the log field that holds its value. 0 means the kind has no such
// field, and the callers then leave the log selection alone.
Integer TStatistiken_StandardlisteForm::QSOFeld(enumStatTyp art) {
    switch (art) {
    case stDXCC: return 3;
    case stDOK: return 7;
    case stLDK: return 69;
    case stWAE: return 11;
    case stState: return 8;
    case stCounty: return 9;
    case stIOTA: return 10;
    case stCQ: return 4;
    case stITU: return 21;
    case stCont: return 5;
    case stSpecial: return 38;
    // The locator kinds share one log field. ZeigeLogZuEintrag tells them apart by how many
    // leading characters it compares.
    case stLoc2: case stLoc4: case stLoc6: return 6;
    // The numbers are computed from the distance to the first kind of the run, so these
    // enumerators must stay consecutive: stLog3 gives 60 + 2 = 62.
    case stLog1: case stLog2: case stLog3: case stLog4: case stLog5: case stLog6: return 60 + (art - stLog1);
    // The second run starts at 75, so stLog10 gives 75 + 3 = 78. A new log kind needs its own case
    // here, or it falls through to 0.
    case stLog7: case stLog8: case stLog9: case stLog10: return 75 + (art - stLog7);
    default: return 0;
    }
}

TStatistiken_StandardlisteForm::TStatistiken_StandardlisteForm(TqkForm* aowner) : TqkForm(aowner, false), StatOwner(aowner) {
    SetName(u"Statistiken_StandardlisteForm");
    SetCaption(u"Korvane - " + Uebersetze(u"Statistiken"));
    SetHelpContext(kHilfeStandardliste);
    SetKeyPreview(true);
    SetClientSize(978, 560);
    // Both halves sit in this one panel, so the whole view can be moved into a tab of another
    // window as one piece. It starts hidden.
    PanelStandard = Panel(this, this, u"PanelStandard", alClient, 0);
    PanelStandard->SetVisible(false);
    PanelStandard->OnResize = [this](TObject* s) { PanelStandardResize(s); };

    panelStat = Panel(this, PanelStandard, u"panelStat", alLeft, 497);
    panelStandardoben = Panel(this, panelStat, u"panelStandardoben", alTop, 33);
    lStandardCaption = new TLabel(this);
    lStandardCaption->SetParent(panelStandardoben);
    lStandardCaption->SetCaption(Uebersetze(u"Standardliste"));
    lStandardCaption->SetAlign(alClient);
    panelstandardunten = Panel(this, panelStat, u"panelstandardunten", alBottom, 79);
    auto knopf = [this](TWinControl* parent, const char16_t* name, const String& caption, TqkBitBtnKind k, Integer w) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(parent);
        b->SetqkKind(k);
        // An empty caption leaves the button's caption as it is, which the help button uses.
        if (!caption.empty()) b->SetCaption(caption);
        b->SetAlign(alRight);
        b->SetWidth(w);
        return b;
    };
    btntextdateiKv4 = knopf(panelstandardunten, u"btntextdateiKv4", Uebersetze(u"Export"), bkCustom, 90);
    btnStatHTMLKv4 = knopf(panelstandardunten, u"btnStatHTMLKv4", u"HTML", bkCustom, 70);
    btnStatDruckKv4 = knopf(panelstandardunten, u"btnStatDruckKv4", Uebersetze(u"Drucken"), bkCustom, 90);
    btnStatTabelleKv4 = knopf(panelstandardunten, u"btnStatTabelleKv4", Uebersetze(u"&Tabelle"), bkCustom, 90);
    btnStatKurzlangKv4 = knopf(panelstandardunten, u"btnStatKurzlangKv4", Uebersetze(u"&aktueller Kontinent"), bkCustom, 190);
    btnStatHilfeKv4 = knopf(panelstandardunten, u"btnStatHilfeKv4", String(), bkHelp, 40);
    btnStatHilfeKv4->SetAlign(alLeft);
    btnStatHilfeKv4->SetVisible(!KV7Fkt(eKV7FktRechts));
    btnStatKurzlangKv4->OnClick = [this](TObject* s) { btnStatKurzlangKv4Click(s); };
    btnStatTabelleKv4->OnClick = [this](TObject* s) { btnStatTabelleKv4Click(s); };
    btnStatDruckKv4->OnClick = [this](TObject* s) { btnStatDruckKv4Click(s); };
    btnStatHTMLKv4->OnClick = [this](TObject* s) { btnStatHTMLKv4Click(s); };
    btnStatHilfeKv4->OnClick = [this](TObject* s) { btnStatHilfeKv4Click(s); };
    BrowStat = new TqkBrow(this);
    BrowStat->SetName(u"BrowStat");
    BrowStat->SetParent(panelStat);
    BrowStat->SetAlign(alClient);
    // A double click switches between the all and the details view when the owning window shows
    // this list as a single tab; otherwise it opens the table window.
    BrowStat->OnBrowDoppelKlick = [this] {
        if (StatistikFkt().Statalle_IstTabEinzeln(StatOwner)) btnStatKurzlangKv4Click(nullptr);
        else btnStatTabelleKv4Click(nullptr);
    };
    // Enter takes over the handler assigned just above, so this line has to stay below that
    // assignment.
    BrowStat->OnBrowEnter = BrowStat->OnBrowDoppelKlick;
    // Scrolling is reported here by the list itself and, once BindeAfterScroll has run, also by
    // its data set. Both end in the same timer restart, so a double report does no extra work.
    BrowStat->OnBrowScroll = [this] { BrowStatAfterScroll(); };

    panelLog = Panel(this, PanelStandard, u"panelLog", alClient, 0);
    panellogoben = Panel(this, panelLog, u"panellogoben", alTop, 33);
    lLogCaption = new TLabel(this);
    lLogCaption->SetParent(panellogoben);
    lLogCaption->SetCaption(Uebersetze(u"Zuvuzevauszug"));
    lLogCaption->SetAlign(alClient);
    panelLogunten = Panel(this, panelLog, u"panelLogunten", alBottom, 79);
    btnLogEndeKv4 = knopf(panelLogunten, u"btnLogEndeKv4", Uebersetze(u"Schließen"), bkCustom, 100);
    btnLogEndeKv4->SetVisible(KV7Fkt(eKV7FktStartschalter));
    btnLogEndeKv4->OnClick = [this](TObject* s) { btnLogEndeKv4Click(s); };
    btnStatLogKv4 = knopf(panelLogunten, u"btnStatLogKv4", Uebersetze(u"QSO-Liste in einem eigenen Fenster öffnen."), bkCustom, 300);
    btnStatLogKv4->OnClick = [this](TObject* s) { btnStatLogKv4Click(s); };
    BrowLog = new TqkBrow(this);
    BrowLog->SetName(u"BrowLog");
    BrowLog->SetParent(panelLog);
    BrowLog->SetAlign(alClient);
    BrowLog->OnBefore_Loesch = [] { return false; };

    PopupStandardexport = new TPopupMenu(this);
    auto eintrag = [this](TPopupMenu* m, const String& caption, TNotifyEvent klick) {
        auto* i = new TMenuItem(this);
        i->SetCaption(caption);
        i->OnClick = std::move(klick);
        m->Items().Add(i);
        return i;
    };
    eintrag(PopupStandardexport, Uebersetze(u"Export der Liste als CSV- oder Textdatei (Standard)"),
            [this](TObject* s) { ExportderListealsCSVoderTextdatei1Click(s); })
        ->SetDefault(true);
    eintrag(PopupStandardexport, Uebersetze(u"Export der gearb. und bestät.Werte in 2 Dateien"),
            [this](TObject* s) { btntextdateiKv3Click(s); });
    btntextdateiKv4->OnClick = [this](TObject*) {
        // The point (0, height) is the button's lower left corner, so the menu opens directly
        // below the button.
        const TPoint p = btntextdateiKv4->ClientToScreen(TPoint{0, btntextdateiKv4->Height()});
        PopupStandardexport->Popup(p.X, p.Y);
    };
    PopupStat = new TPopupMenu(this);
    eintrag(PopupStat, Uebersetze(u"Tabelle"), [this](TObject* s) { btnStatTabelleKv4Click(s); });
    // This caption is a placeholder. OnPopup below replaces it with the switch button's present
    // caption each time the menu opens.
    MenuItemStatKurzlang = eintrag(PopupStat, Uebersetze(u"aktueller Eintrag"), [this](TObject* s) { btnStatKurzlangKv4Click(s); });
    eintrag(PopupStat, u"-", nullptr);
    eintrag(PopupStat, Uebersetze(u"Drucken"), [this](TObject* s) { btnStatDruckKv4Click(s); });
    eintrag(PopupStat, u"HTML", [this](TObject* s) { btnStatHTMLKv4Click(s); });
    // The entry in the list's context menu goes straight to the two-file export, while the Export
    // button first offers a choice of the two exports.
    eintrag(PopupStat, Uebersetze(u"Export"), [this](TObject* s) { btntextdateiKv3Click(s); });
    eintrag(PopupStat, Uebersetze(u"Schließen"), [this](TObject* s) { btnLogEndeKv4Click(s); });
    PopupStat->OnPopup = [this](TObject*) { MenuItemStatKurzlang->SetCaption(btnStatKurzlangKv4->Caption()); };
    for (TPopupMenu* m : {PopupStandardexport, PopupStat}) PopupImProgrammstil(m, [this] { return GetSkalForm(); });

    TimerStdBrowAfterScroll = new TTimer(this);
    TimerStdBrowAfterScroll->SetEnabled(false);
    // The log list follows half a second after the last scroll, so paging quickly through the
    // counters doesn't run a log query for each row passed.
    TimerStdBrowAfterScroll->SetInterval(500);
    TimerStdBrowAfterScroll->OnTimer = [this](TObject* s) { TimerStdBrowAfterScrollTimer(s); };

    InitForm();
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, false, false, nullptr);
    // Set after the layout pass and before Breite, which measures whatever caption the button has
    // at that moment.
    btnStatLogKv4->SetCaption(Uebersetze(u"QSO-Liste in einem eigenen Fenster öffnen."));
    Breite(*this, btnStatLogKv4);
}

TStatistiken_StandardlisteForm::~TStatistiken_StandardlisteForm() {
    // The handler captures this form, so it is taken off the data set before anything is torn
    // down. A scroll raised while the list closes would otherwise restart the timer.
    if (auto* q = BrowStat ? BrowStat->GetDataSet() : nullptr) q->AfterScroll = nullptr;
    TimerStdBrowAfterScroll->SetEnabled(false);
    // Each controller holds a plain pointer to its table object, so the controller goes first and
    // the table after it.
    StatBrowCtrl.reset();
    dbbrowStat.reset();
    QSOBrowCtrl.reset();
    dbQSOBrow.reset();
    // The panel comes home from the window's tab, so that it goes with this form.
    if (PanelStandard) PanelStandard->SetParent(this);
}

// The owning window is asked for the logbook on each call instead of a copy being kept here. The
// result can be null, so callers that need a logbook test it.
TdbProject* TStatistiken_StandardlisteForm::Logbuch() const { return StatistikFkt().Statalle_dbProject(StatOwner); }

void TStatistiken_StandardlisteForm::InitBrowStat() {
    if (StatBrowCtrl) return;
    // The table object must exist before the controller, which binds to it by plain pointer. The
    // kind passed here is 0; ReInit sets the real one later.
    dbbrowStat = std::make_unique<TdbStatistik>(eStatistikKV, Logbuch(), eDBFlushNein, eTreiberSQLite);
    StatBrowCtrl = std::make_unique<TStatistikBrowCtrl>(BrowStat, false, Logbuch(), dbbrowStat.get(), this, kStatListeDashboard, 0);
    BrowStat->GridSetPopupMenue(PopupStat);
}

void TStatistiken_StandardlisteForm::InitQSOBrow() {
    if (QSOBrowCtrl) return;
    TdbProject* p = Logbuch();
    // Without a logbook nothing is created, and since QSOBrowCtrl stays empty, the next call tries
    // again.
    if (!p) return;
    dbQSOBrow = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    QSOBrowCtrl = std::make_unique<TDatenQSOBrowCtrl>(63, BrowLog, false, p, dbQSOBrow.get(), this, eLbLog);
    TDatenQSOBrowCtrl* c = QSOBrowCtrl.get();
    // The log list gets the statistics versions of the row and header builders. The lambdas hold a
    // plain pointer to the controller, so they are valid only as long as QSOBrowCtrl lives.
    BrowLog->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRowStat(rr); };
    BrowLog->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooterStat(); };
    BrowLog->OnCalcFields = [c](TDataSet* ds) { c->DoBrowCalcFields(ds); };
    BrowLog->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
    BrowLog->OnBrowColWidths = [this, c](Integer i) { return c->DoBrowColWidths(i, StatistikFkt().Statalle_Formskaliert(StatOwner)); };
}

void TStatistiken_StandardlisteForm::BindeAfterScroll() {
    // The hook sits on the data set and not on the list. It is therefore set again after the list
    // has been reopened or switched, as InitStatBrow does outside the dashboard and
    // btnStatKurzlangKv4Click does on every switch.
    if (auto* q = BrowStat->GetDataSet()) q->AfterScroll = [this](TDataSet*) { BrowStatAfterScroll(); };
}

void TStatistiken_StandardlisteForm::InitMitDaten() {
    InitBrowStat();
    InitQSOBrow();
    if (!StatBrowCtrl) return;
    enumsetStatTyp was = StatistikFkt().Statalle_StatWas(StatOwner);
    String knopf;
    // Opens the all view without a filter. ReInit takes the kind by reference and can change it,
    // so the value it hands back is stored in the owning window afterwards. The button caption it
    // returns is not used on this path.
    StatBrowCtrl->ReInit(kStatListeDashboard, false, was, knopf, true, StatCaption, StatistikFkt().Statalle_StatDXCC(StatOwner), String());
    StatistikFkt().Statalle_setStatWas(StatOwner, was);
    lStandardCaption->SetCaption(StatCaption);
    LayoutObjekt().BrowserKv4(BrowStat);
}

void TStatistiken_StandardlisteForm::InitStatBrow(bool dashboard) {
    InitBrowStat();
    InitQSOBrow();
    TStatistikFkt& F = StatistikFkt();
    // With the list in the dashboard the window's main panel does not redraw while the list is
    // built, unless an outer lock holds it already; a lock taken here ends on every path.
    struct TSperre {
        TStatistikFkt& F;
        TqkForm* owner;
        TWinControl* panel = nullptr;
        bool genommen = false, gesperrt = false;
        const String wo = u"TStatistiken_StandardlisteForm.InitStatBrow (pFormStatistik)";
        ~TSperre() {
            // Two flags are needed because taking the lock has two parts. The window's own marker
            // is reset whenever it was set here, but the panel is unlocked only if Lockwindow had
            // succeeded.
            if (!genommen) return;
            if (gesperrt) ScreenSS().Unlockwindow(panel, wo);
            F.Statalle_setAllwindowlocked(owner, false);
        }
    } sperre{F, StatOwner};
    // A marker that is already set belongs to an outer caller, so nothing is taken here and the
    // destructor then releases nothing.
    if (dashboard && StatOwner && !F.Statalle_allwindowlocked(StatOwner)) {
        sperre.panel = F.Statalle_Hauptpanel(StatOwner);
        sperre.gesperrt = sperre.panel && ScreenSS().Lockwindow(sperre.panel, sperre.wo);
        sperre.genommen = true;
        F.Statalle_setAllwindowlocked(StatOwner, true);
    }
    bool alle = true;
    String filter, allemodi, suchmodi, allebaender, suchbaender, seinzelmodi;
    bool einzelmodi = false;
    F.Statalle_GetSuchModeBand(StatOwner, allemodi, suchmodi, allebaender, suchbaender, einzelmodi, seinzelmodi);
    enumsetStatTyp was = F.Statalle_StatWas(StatOwner);
    const String dxcc = F.Statalle_StatDXCC(StatOwner);
    // Any restriction by mode, band or single mode leads to the filtered details view. A mode text
    // of "0" counts as no restriction, just like an empty one.
    if ((!suchmodi.empty() && suchmodi != u"0") || !suchbaender.empty() || !seinzelmodi.empty()) {
        alle = false;
        const bool einzeln = Setups().getStatistik()->reporteinzelmodi;
        filter = Statistiken().ErstelleSQLZusatzStat(was, dxcc, suchmodi, suchbaender, seinzelmodi, F.Statalle_GetstatBestaetigtZeichen(StatOwner),
                                                     einzeln, false, false, nullptr, enumsetStatViewMode(1));
        // Unless single modes are reported, only rows of a mode group remain: the code must be at
        // least 'a', and 'z', which stands for all modes, is left out. So 'a' passes and 'z'
        // doesn't.
        if (!einzeln) filter += u" AND (Modecode<>'z') AND (Modecode>='a')";
    }
    String knopf;
    StatBrowCtrl->ReInit(dashboard ? kStatListeDashboard : kStatListeTab, false, was, knopf, alle, StatCaption, dxcc, filter);
    F.Statalle_setStatWas(StatOwner, was);
    // A filtered list has no switch between the all and the details view, so the button and its
    // menu entry disappear together.
    btnStatKurzlangKv4->SetVisible(filter.empty());
    MenuItemStatKurzlang->SetVisible(filter.empty());
    btnStatKurzlangKv4->SetCaption(knopf);
    Breite(*this, btnStatKurzlangKv4);
    MenuItemStatKurzlang->SetCaption(knopf);
    lStandardCaption->SetCaption(StatCaption);
    BrowStat->OhneDrag = true;
    // In a dashboard the work ends here: no log list is filled and no following of the selection
    // is set up.
    if (dashboard) return;
    TdbProject* p = Logbuch();
    if (!p || !QSOBrowCtrl) return;
    String caption, anzahl;
    QSOBrowCtrl->reinit(63, caption, anzahl, eLbLog, eShowZuvuzev, true, false, p, dbQSOBrow.get(), true, 0, String(), String());
    // The program and file of the import are appended to the caption if known. With both it reads
    // "(program : file)", with the file alone "(file)".
    const String programm = Trim(p->ZuvuzevProgramm()), datei = Trim(p->ImportDatei());
    if (!programm.empty()) caption += u"    (" + programm + u" : " + datei + u")";
    else if (!datei.empty()) caption += u"    (" + datei + u")";
    lLogCaption->SetCaption(caption);
    BrowLog->OhneDrag = true;
    BrowStat->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    // Forgetting the last entry makes the first lookup run even if the same entry is selected as
    // before the reopening.
    altdxcc.clear();
    BindeAfterScroll();
    // Started by hand, since the log list has to be filled for the first row without the user
    // scrolling.
    BrowStatAfterScroll();
}

void TStatistiken_StandardlisteForm::DoFormCloseOderHide() {
    // Either controller may be missing, as they are created on first use and the log one needs a
    // logbook.
    if (StatBrowCtrl) StatBrowCtrl->SchreibeSpalten();
    if (QSOBrowCtrl) QSOBrowCtrl->SchreibeSpalten();
}

void TStatistiken_StandardlisteForm::AktualisiereListeVonRechts(bool update) {
    TdbProject* p = Logbuch();
    TQSOProjekt* q = p ? &p->QSOSicht() : nullptr;
    if (StatBrowCtrl) StatBrowCtrl->AktualisiereListenVonRechts(true, false, false, update, q);
    if (QSOBrowCtrl) QSOBrowCtrl->AktualisiereListenVonRechts(true, false, false, update, q);
}

void TStatistiken_StandardlisteForm::PanelStandardResize(TObject*) {
    // Multiplying before dividing matters in integer arithmetic, as 2 / 3 alone would be 0. A
    // panel 600 wide gives the counter list 400; a wide panel stops at 540 scaled units and leaves
    // the rest to the log list.
    const Integer drittel = PanelStandard->ClientWidth() * 2 / 3;
    panelStat->SetWidth(std::min(drittel, Wert2ScreenX(540, eFontFaktorWidth)));
}

// ---------------------------------------------------------------------------------------------
// Following the selection

void TStatistiken_StandardlisteForm::BrowStatAfterScroll() {
    // Switching the timer off and on restarts its interval, so only the last scroll of a quick
    // series reaches the lookup.
    TimerStdBrowAfterScroll->SetEnabled(false);
    TimerStdBrowAfterScroll->SetEnabled(true);
}

void TStatistiken_StandardlisteForm::TimerStdBrowAfterScrollTimer(TObject*) {
    // Stopped first, so one scroll leads to one lookup and the timer doesn't fire again while the
    // lookup runs.
    TimerStdBrowAfterScroll->SetEnabled(false);
    ZeigeLogZuEintrag(false);
}

void TStatistiken_StandardlisteForm::Datenbankfehler(const String& meldung) {
    // Meant to be called from within a catch block, as ZeigeLogZuEintrag does. The table name in
    // the message falls back to number 0 when there is no logbook.
    ProtokolliereAusnahme(u"TStatistiken_StandardlisteForm.ZeigeLogZuEintrag");
    Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                         ToDatStatistik::TabellenName(Logbuch() ? Logbuch()->autore() : 0) + u" " + meldung, false);
}

void TStatistiken_StandardlisteForm::ZeigeLogZuEintrag(bool erzwungen) {
    // Nothing happens while the list is parented outside this view, while Ausgabe has an output
    // running (stopdrawlog), or before both controllers exist.
    if (BrowStat->Parent() != panelStat || stopdrawlog || !StatBrowCtrl || !QSOBrowCtrl) return;
    TdbProject* p = Logbuch();
    if (!p) return;
    try {
        const Integer ref = BrowStat->GetCurrentDatRef();
        if (ref <= 0) return;
        // The selected row is read through a separate table object, so the list's own position and
        // loaded row stay untouched.
        TdbStatistik s(eStatistikKV, p, eDBFlushNein, eTreiberSQLite);
        if (!s.FindByRef(ref)) return;
        const String eintrag = Trim(s.SName());
        // In the all view an entry has one row, so the same name means the same log rows and the
        // query is spared. In the details view several rows share a name but differ in band and
        // mode, so the lookup runs each time. `erzwungen` overrides the shortcut.
        if (StatBrowCtrl->alleanzeigen && eintrag == altdxcc && !erzwungen) return;
        const TQSOProjekt* qp = &p->QSOSicht();
        const ToMatchQSO m;
        auto gleich = [&](Integer feld, const String& wert) { return m.ErstelleSQL(feld, eMatchGleich, wert, qp, true, eStrNoTest); };
        String suffix;
        BandModeBedingung.clear();
        // The totals row of the details view (all bands, all modes) restricts nothing.
        if (!StatBrowCtrl->alleanzeigen && !(s.BandCode() == u'z' && s.ModeCode() == u'z')) {
            const String band(1, s.BandCode());
            // A zero code becomes an empty text, not a string holding a null character, so that
            // the test below recognises it as missing.
            const String modecode = s.ModeCode() ? String(1, s.ModeCode()) : String();
            // A row with a mode code is matched by that code in field 14, next to its band in
            // field 15. A row without one stands for a single mode and is matched by its ModeS
            // text in field 16.
            if (!Trim(modecode).empty())
                BandModeBedingung = u" (" + gleich(15, Trim(band)) + u" AND " + gleich(14, Trim(modecode)) + u")";
            else
                BandModeBedingung = u" (" + gleich(15, Trim(band)) + u" AND " + gleich(16, Trim(s.ModeS())) + u")";
            suffix = u" AND " + BandModeBedingung;
        }
        // Remembered before the field is checked, so a kind without a log field also skips
        // repeated work in the all view.
        altdxcc = eintrag;
        const enumStatTyp art = StatBrowCtrl->Art();
        const Integer feld = QSOFeld(art);
        // For a kind without a log field the log list keeps what it shows.
        if (feld == 0) return;
        String filter;
        if (art == stLoc2 || art == stLoc4) {
            const Integer n = art == stLoc2 ? 2 : 4;
            // A short locator stands for all longer ones that begin with it, so the field is
            // compared by its beginning: the entry "JO62" also finds "JO62QM", and "JO" finds
            // both. PadCut brings the text to exactly 2 or 4 characters. Six-character locators
            // take the general branch and are compared for equality.
            const String anfang = Strings().PadCut(altdxcc.substr(0, std::min<std::size_t>(altdxcc.size(), n)), Byte(n), true);
            filter = m.ErstelleSQL(6, eMatchBeginntMit, anfang, qp, true, eStrNoTest) + suffix;
        } else if (art == stCounty) {
            TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
            // County names recur in different states, so an entry that is found as a county code
            // is matched by state and county together. An entry that isn't found is compared with
            // the county field as it stands.
            if (c.FindeCountyKZ(altdxcc))
                filter = u"(" + gleich(8, c.State()) + u" AND " + gleich(9, c.County()) + u")" + suffix;
            else
                filter = gleich(9, altdxcc) + suffix;
        } else {
            filter = gleich(feld, altdxcc.substr(0, std::min<std::size_t>(altdxcc.size(), 100))) + suffix;
        }
        BrowLog->SetFDFilter(filter, false);
        // The log list in the order of the kind's field, over the whole filtered range.
        const Integer idx = p->GlobCNr2SortListIndex(feld, false, false);
        // The old key bounds are cleared before the order changes, as they belong to the previous
        // order and would cut off rows of the new one.
        BrowLog->SetLowHighKey(TKeyStr{}, TKeyStr{});
        // A negative index means there is no sort order for this field; the list then keeps its
        // present order and is only filtered.
        if (idx >= 0) BrowLog->ResetBrow(Byte(idx), 0, String(), String(), false, true, eBrowRefErste);
        BrowLog->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        lLogCaption->SetCaption(Uebersetze(u"Alle Log-Einträge mit") + u" " + altdxcc);
        QSOBrowCtrl->AllFDFilter = filter;
    } catch (const std::exception& e) {
        // Errors end in a message here, since the caller is usually the timer and has nobody to
        // pass them to.
        Datenbankfehler(Utf8ToString(e.what()));
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TStatistiken_StandardlisteForm::btnStatKurzlangKv4Click(TObject*) {
    if (!StatBrowCtrl) return;
    StatBrowCtrl->WechsleZuAlleOderDetails();
    // The list's search is offered only in the all view, and only while the search panel is not
    // placed at the top. It depends on alleanzeigen, so it is set after the switch.
    BrowStat->MitSuche = !KV7Fkt(eKV7FktSuchpanelTop) && StatBrowCtrl->alleanzeigen;
    BindeAfterScroll();
    // Forced, because switching views usually keeps the same entry selected and the unchanged name
    // would otherwise skip the refresh, although the band and mode condition has changed.
    ZeigeLogZuEintrag(true);
    btnStatKurzlangKv4->SetCaption(StatBrowCtrl->getBtnCaptionAlleOderDetails());
    Breite(*this, btnStatKurzlangKv4);
}

void TStatistiken_StandardlisteForm::btnStatTabelleKv4Click(TObject*) {
    if (!StatBrowCtrl || !dbQSOBrow) return;
    LayoutObjekt().AusForm(panelstandardunten, BrowStat);
    struct Zurueck {
        TStatistiken_StandardlisteForm& f;
        // Runs InForm on every way out, including the early returns below, so each AusForm call
        // gets its counterpart.
        ~Zurueck() { LayoutObjekt().InForm(f.panelstandardunten, f.BrowStat); }
    } zurueck{*this};
    TdbProject* p = Logbuch();
    if (!p) return;
    TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // Without an open log list or a current row the reference is 0, and the table window is asked
    // for with an unloaded QSO object. A reference whose row can no longer be found ends the
    // action instead.
    const Integer ref = BrowLog->PBrowser ? BrowLog->GetCurrentDatRef() : 0;
    if (ref > 0 && !q.FindByRef(ref)) return;
    StatBrowCtrl->ZeigeTabelle(q);
}

void TStatistiken_StandardlisteForm::btnStatLogKv4Click(TObject*) {
    if (!StatBrowCtrl) return;
    const Integer ref = BrowStat->GetCurrentDatRef();
    TdbProject* p = Logbuch();
    if (ref <= 0 || !p) return;
    TdbStatistik s(eStatistikKV, p, eDBFlushNein, eTreiberSQLite);
    // A kind without a log field offers no selection to show, so the button does nothing for it.
    if (!s.FindByRef(ref) || QSOFeld(StatBrowCtrl->Art()) == 0) return;
    // The log window belongs to a separate module. If that module is not present, a message says
    // so.
    if (oKVModulLogFkt)
        oKVModulLogFkt->ShowQSOModalAuswahlSortiert(p, Trim(s.SName()), QSOFeld(StatBrowCtrl->Art()));
    else
        ZeigeModulFehlt(Uebersetze(u"QSO-Liste in einem eigenen Fenster öffnen."));
}

void TStatistiken_StandardlisteForm::btnStatHilfeKv4Click(TObject*) { Application->HelpContext(kHilfeStandardliste); }

// Closing is left to the owning window, because this form is only a part shown inside it.
void TStatistiken_StandardlisteForm::btnLogEndeKv4Click(TObject* Sender) { StatistikFkt().Statalle_Beenden(StatOwner, Sender); }

// ---------------------------------------------------------------------------------------------
// Outputs

void TStatistiken_StandardlisteForm::Ausgabe(Integer welche) {
    // `welche` picks the output: 0 prints, 1 writes HTML, and any other value runs the list
    // export.
    if (!StatBrowCtrl) return;
    LayoutObjekt().AusForm(panelstandardunten, welche == 1 ? nullptr : BrowStat);
    struct Zurueck {
        TStatistiken_StandardlisteForm& f;
        ~Zurueck() {
            // Following the selection resumes on every way out, also when the range could not be
            // initialised.
            f.stopdrawlog = false;
            LayoutObjekt().InForm(f.panelstandardunten, f.BrowStat);
        }
    } zurueck{*this};
    TdbProject* p = Logbuch();
    // Declared before the range that walks over it, so it is destroyed after the range and the
    // range's walk can still reach its driver while cleaning up.
    TdbStatistik o(eStatistikKV, p, eDBFlushNein, eTreiberSQLite);
    const enumsetStatTyp was = StatBrowCtrl->was;
    const String art = Statistiken().GetStatString(was, 0);
    const String titel = welche == 0 ? art + u"-" + Uebersetze(u"Statistik") : art + u"-Statistik";
    TZDVonBisStatistik bereich(*StatBrowCtrl, p, &o, titel, was);
    if (!bereich.Initialisiert) return;
    // While the output runs, ZeigeLogZuEintrag returns at once, so timer ticks don't refilter the
    // log list in the meantime.
    stopdrawlog = true;
    if (welche == 0) ToolsFkt().DoListeDruck(15, &bereich);
    else if (welche == 1) ToolsFkt().DoListeHTML(15, &bereich);
    else ToolsFkt().DoListeCSV(16, &bereich);
}

void TStatistiken_StandardlisteForm::btnStatDruckKv4Click(TObject*) { Ausgabe(0); }
void TStatistiken_StandardlisteForm::btnStatHTMLKv4Click(TObject*) { Ausgabe(1); }
void TStatistiken_StandardlisteForm::ExportderListealsCSVoderTextdatei1Click(TObject*) { Ausgabe(2); }

void TStatistiken_StandardlisteForm::btntextdateiKv3Click(TObject*) {
    if (!StatBrowCtrl) return;
    LayoutObjekt().AusForm(panelstandardunten, BrowStat);
    struct Zurueck {
        TStatistiken_StandardlisteForm& f;
        ~Zurueck() { LayoutObjekt().InForm(f.panelstandardunten, f.BrowStat); }
    } zurueck{*this};
    bool kleinst = false;
    // Asked only for the 4-character locator statistic. A yes makes the export walk the
    // 6-character fields in place of the listed ones.
    if (StatIn(stLoc4, StatBrowCtrl->was))
        kleinst = Messages().qkJaNeinFrage(Uebersetze(u"Locator-Statistik"), String(), Uebersetze(u"Auch Kleinstfelder auflisten?"), false);
    const String name = SysDialogs().GetSaveDateiname(Uebersetze(u"Export"), String(), String(), u"*.txt", u"txt");
    // An empty name means no file was chosen; nothing has been written by then.
    if (name.empty()) return;
    const String fehler = ExportiereStatistikDateien(*StatBrowCtrl, name, kleinst);
    // The export answers the name of the file it could not create, which completes the message; an
    // empty answer means both files were written.
    if (!fehler.empty()) {
        Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" " + fehler);
        return;
    }
    Messages().qkFertig(Uebersetze(u"Export"), Uebersetze(u"Dateien erstellt!"));
}
