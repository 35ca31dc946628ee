/*
 * Builds the settings dialog in code, with side menu, nine tab sheets and button row, and moves
 * one settings record between the controller and the controls. Rorig is the shared state:
 * DatenInForm stores an incoming record there and fills controls from it, while DatenAusForm
 * starts from its contents and lays the values of the filled pages on top. Eight sheets get their
 * content from page forms that ErzeugeSeitenformen creates. With eKV7FktSpeed this happens on
 * demand, for the active sheet or one page per timer tick; without it the constructor creates them
 * all and FormShow fills them. The target tab has to be set before showing, because FormShow reads
 * it.
 */
#include "entry/settings/le_einstellungen_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/le_seiten_bau.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

using namespace kv::detail::le_seiten;

namespace {

// Trace output is dropped while oProgrammFkt is not set, so callers need no check of their own.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

// One row per page. tab, host and menuename become component names, which ZeigeSeite and
// FindComponent-style lookups compare literally, so they are not translated; the two captions and
// the heading kopf go through Uebersetze.
struct TSeitenAngabe {
    const char16_t* tab;
    const char16_t* tabcaption;
    const char16_t* host;
    const char16_t* menuename;
    const char16_t* menuecaption;
    const char16_t* kopf;
};
// The row position is the page index used for menue, tabs and host, and it also yields the Tag
// 1001 + i. Moving a row therefore means moving its enumerator below as well.
constexpr TSeitenAngabe kSeiten[9] = {
    {u"TabAllgemein", u"Allgemein", u"panelAllgemein", u"panelMenueAllgemein", u"Allgemein", u"allgemeine Einstellungen"},
    {u"TabVorgaben", u"Vorgaben", u"PanelVorgaben", u"panelMenueVorgaben", u"Vorgaben", u"Vorgabewerte"},
    {u"TabDatum", u"Datum,UTC", u"panelDatum", u"panelMenueDatum", u"Datum && UTC", u"Datum && UTC"},
    {u"TabDeaktivieren", u"Deaktivieren", u"PanelDeaktivieren", u"panelMenueDeaktivieren", u"Deaktivieren",
     u"Eingabefelder deaktivieren"},
    {u"TabFarben", u"Farben", u"PanelFarben", u"PanelMenueFarben", u"Farben && Schrift", u"Farben && Schrift"},
    {u"TabSWLSatDok", u"SWL,SAT,DOK", u"PanelSWLSatDok", u"panelMenueWeitere", u"SWL, SAT, DOK",
     u"weitere Einstellungen (1)"},
    {u"TabWeitere2", u"weitere", u"PanelWeitere2", u"panelMenueWeitere2", u"Weitere", u"weitere Einstellungen (2)"},
    {u"Tabtabreihenfolge", u"Feldreihenfolge", u"PanelTabreihenfolge", u"panelmenuetabreihenfolge", u"Feldreihenfolge",
     u"Tabulator-Reihenfolge"},
    {u"TabFensterelemente", u"Fensterelemente", u"PanelFensterelemente", u"panelmenuefensterelemente",
     u"Fensterelemente", u"Fenster-Elemente"},
};
// Must stay in the row order of kSeiten: iDeakt is 3, for instance, and so names the row
// TabDeaktivieren, tabs[3], host[3] and the menu entry with Tag 1004.
enum : Integer { iAllg, iVorg, iDatum, iDeakt, iFarben, iSWL, iWeitere, iTab, iFenster };

// Base measures for the whole dialog. A page form derives its client area from them: 780 - 190 - 8
// = 582 wide and 640 - 48 - 40 = 552 high.
constexpr Integer kBreite = 780, kHoehe = 640, kMenue = 190, kUnten = 48;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Page base

TLEEinstellungenSeite::TLEEinstellungenSeite(TLEEinstellungenForm* AOwner, const String& klasse)
    : TqkForm(AOwner, false), dialog_(AOwner), klasse_(klasse) {
    // The component name is the class name without its first character.
    SetName(klasse.substr(1));
    SetBorderStyle(bsNone);
    SetClientSize(kBreite - kMenue - 8, kHoehe - kUnten - 40);
    // The page form owns this panel, but Seite later gives it a host panel of the dialog as
    // parent, so the content shows up there and not in the window of the page form.
    PanelInhalt = Neu<TPanel>(this, this, u"PanelInhalt");
    PanelInhalt->SetBevelOuter(bvNone);
    PanelInhalt->SetCaption(String());
    PanelInhalt->SetAlign(alClient);
    SetHelpContext(310110015);
}

// Without a dialog both accessors fall back, to a null controller and to the standard layout, so
// callers have to expect a null Ctrl.
TLEEinstellungenCtrl* TLEEinstellungenSeite::Ctrl() const { return dialog_ ? dialog_->Ctrl : nullptr; }
enumLELayoutMode TLEEinstellungenSeite::aktlbmode() const { return dialog_ ? dialog_->aktlbmode : eLELayoutStd; }

void TLEEinstellungenSeite::DatenInForm(const TLEEinstellungenCtrlRec& R) {
    Spur(klasse_ + u".DatenInForm in");
    // Set exactly while Fuelle runs, so that code reached through the filling can tell it from
    // input by the user. The failure path clears it too, before the exception goes on.
    inDateninform = true;
    try {
        Fuelle(R);
    } catch (...) {
        inDateninform = false;
        Dateninit = true;
        Spur(klasse_ + u".DatenInForm out");
        throw;
    }
    inDateninform = false;
    Dateninit = true;
    Spur(klasse_ + u".DatenInForm out");
}

void TLEEinstellungenSeite::DatenAusForm(TLEEinstellungenCtrlRec& R) {
    if (Dateninit) Lies(R);
}

// Without a dialog there are no buttons to grey, and f simply runs.
void TLEEinstellungenSeite::MitGrauenKnoepfen(const std::function<void()>& f) {
    if (dialog_) dialog_->MitGrauenKnoepfen(f);
    else f();
}

// The counter n advances only for visible boxes, which closes the gaps. With seven visible ones
// the last has n = 6 and lands in column 1, row 1, at rasterX_ + 108 and rasterY_ + 22; the result
// is rasterY_ + (11 / 5) * 22 = rasterY_ + 44. With none visible the result is rasterY_ itself.
Integer TLEEinstellungenSeite::OrdneRaster() {
    Integer n = 0;
    for (TCheckBox* k : raster_) {
        if (!k->Visible()) continue;
        k->SetBounds(rasterX_ + (n % 5) * 108, rasterY_ + (n / 5) * 22, 104, 20);
        ++n;
    }
    return rasterY_ + ((n + 4) / 5) * 22;
}

// ---------------------------------------------------------------------------------------------
// Dialog

TLEEinstellungenForm::TLEEinstellungenForm(TComponent* AOwner, TLEEinstellungenCtrl* ctrl, enumLEVorgabeZiel ziel,
                                           const String& tab, enumLELayoutMode m)
    : TqkForm(AOwner, false), Ctrl(ctrl), eZiel(ziel), tabZiel(tab), aktlbmode(m) {
    // A second dialog beside a kept one stays unnamed (names are unique under one owner).
    if (!AOwner || !AOwner->FindComponent(u"LEEinstellungenForm")) SetName(u"LEEinstellungenForm");
    SetCaption(Uebersetze(u"Log-Vorgabeoptionen"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // The form has to see keys before the focused control does, otherwise Escape pressed inside an
    // edit field would not reach FormKeyDown.
    SetKeyPreview(true);
    SetClientSize(kBreite, kHoehe);
    SetHelpContext(310110015);
    if (oSetups) SetupID = static_cast<Integer>(Setups().getSetupAllg()->setupid);

    // Button row.
    panelbuttonskv4 = Neu<TPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetTag(10010);
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(kUnten);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetCaption(String());
    // Every button of the row shares top 10 and height 28 within the 48 high panel; x is the left
    // edge and b the width.
    auto knopf = [this](const char16_t* name, const String& caption, Integer x, Integer b) {
        auto* k = Neu<TqkBitBtn>(this, panelbuttonskv4, name);
        k->SetCaption(caption);
        k->SetBounds(x, 10, b, 28);
        return k;
    };
    btnhilfekv4 = knopf(u"btnhilfekv4", Uebersetze(u"Hilfe"), 12, 90);
    btnhilfekv4->SetqkKind(bkHelp);
    btnweiterekv4 = knopf(u"btnweiterekv4", Uebersetze(u"&weitere|Programmoptionen"), 110, 200);
    // The two closing buttons are placed from the right edge: Abbrechen covers 528 to 644 and OK
    // 652 to 768, which leaves a gap of 8 and a margin of 12.
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), kBreite - 252, 116);
    btnendekv4 = knopf(u"btnendekv4", Uebersetze(u"&OK"), kBreite - 128, 116);
    btnendekv4->SetDefault(true);
    btnabbruchkv4->SetCancel(false);  // Escape goes to FormKeyDown
    // Both closing buttons only set the modal result. Nothing is read from the controls here; that
    // takes a separate call of DatenAusForm.
    btnendekv4->OnClick = [this](TObject*) { SetModalResult(1); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnweiterekv4->OnClick = [this](TObject*) { btnweiterekv4Click(); };
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(310110015); };

    // Side menu.
    panelmenue = Neu<TPanel>(this, this, u"panelmenue");
    panelmenue->SetTag(10008);
    panelmenue->SetAlign(alLeft);
    panelmenue->SetWidth(kMenue);
    panelmenue->SetBevelOuter(bvNone);
    panelmenue->SetCaption(String());
    panelMenueGruppeAllgemein = Neu<TPanel>(this, panelmenue, u"panelMenueGruppeAllgemein");
    panelMenueGruppeAllgemein->SetTag(10006);
    panelMenueGruppeAllgemein->SetBevelOuter(bvNone);
    panelMenueGruppeAllgemein->SetCaption(String());
    auto* kopf = Neu<TPanel>(this, panelMenueGruppeAllgemein, u"panelMenueKopfAllgemein");
    kopf->SetTag(10007);
    kopf->SetBevelOuter(bvNone);
    kopf->SetCaption(String());
    kopf->SetBounds(0, 2, kMenue - 12, 24);
    auto* kopfLabel = Neu<TLabel>(this, kopf);
    kopfLabel->SetCaption(Uebersetze(u"Einstellungen"));
    kopfLabel->Font().SetStyle(fsBold);
    kopfLabel->SetBounds(8, 4, kMenue - 30, 18);
    Integer y = 28;
    for (Integer i = 0; i < 9; ++i) {
        auto* p = Neu<TPanel>(this, panelMenueGruppeAllgemein, kSeiten[i].menuename);
        // Same number as the Tag of the matching tab sheet. MenueClick ignores entries whose Tag
        // is 0, which is how the XPress arrangement switches entries off.
        p->SetTag(1001 + i);
        p->SetBevelOuter(bvNone);
        p->SetAlignment(taLeftJustify);
        p->SetCaption(u"    " + Uebersetze(kSeiten[i].menuecaption));
        p->SetBounds(4, y, kMenue - 20, 24);
        p->OnClick = [this](TObject* s) { MenueClick(s); };
        p->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
            LayoutObjekt().pagesMenueMouseMove(this, s);
        };
        // Reaching an entry by keyboard focus opens its page just as a click does, including the
        // highlight the mouse would give.
        p->OnEnter = [this](TObject* s) {
            LayoutObjekt().pagesMenueMouseMove(this, s);
            MenueClick(s);
        };
        menue[i] = p;
        y += 24;
    }
    // Nine entries of 24 starting at 28 leave y at 244, so the group becomes 248 high.
    panelMenueGruppeAllgemein->SetBounds(6, 10, kMenue - 12, y + 4);
    panelmenue->OnMouseMove = [this](TObject* s, TShiftState, Integer, Integer) {
        LayoutObjekt().pagesMenueMouseMove(this, s);
    };
    // A null sender stands for the mouse being over no entry.
    panelmenue->OnMouseLeave = [this](TObject*) {
        LayoutObjekt().pagesMenueMouseMove(this, nullptr);
    };

    panelXPressImportExport = Neu<TPanel>(this, panelmenue, u"panelXPressImportExport");
    panelXPressImportExport->SetBevelOuter(bvNone);
    panelXPressImportExport->SetCaption(String());
    panelXPressImportExport->SetBounds(6, kHoehe - kUnten - 150, kMenue - 12, 140);
    {
        TBau b(this, panelXPressImportExport, 4, 4, kMenue - 24);
        b.Label(u"    " + Uebersetze(u"XPress-Einstellungen"), true);
        btnImportXPress = b.Knopf(u"btnImportXPress", u"importieren", kMenue - 30);
        btnExportXPress = b.Knopf(u"btnExportXPress", u"exportieren", kMenue - 30);
        b.Label(u"Vorbereitete Einstellungen gibt es auf der Download-Seite der Webseite.", false, 36);
    }
    btnImportXPress->OnClick = [this](TObject*) { btnImportXPressClick(); };
    btnExportXPress->OnClick = [this](TObject*) { btnExportXPressClick(); };
    // Caption_ decides the visibility from the layout mode, at the end of construction and again
    // in InitMitDaten.
    panelXPressImportExport->SetVisible(false);

    // Page area.
    panelpages = Neu<TPanel>(this, this, u"panelpages");
    panelpages->SetTag(10009);
    panelpages->SetAlign(alClient);
    panelpages->SetBevelOuter(bvNone);
    panelpages->SetCaption(String());
    pages = Neu<TPageControl>(this, panelpages, u"pages");
    pages->SetAlign(alClient);
    // Each sheet gets a heading strip at the top and below it a host panel for the rest. For the
    // general page the controls are put straight onto the host; for the others it stays empty
    // until Seite moves a page's content panel there.
    for (Integer i = 0; i < 9; ++i) {
        auto* t = new TTabSheet(this);
        t->SetName(kSeiten[i].tab);
        t->SetPageControl(pages);
        t->SetCaption(Uebersetze(kSeiten[i].tabcaption));
        t->SetTag(1001 + i);
        t->OnShow = [this](TObject* s) { pagesChange(s); };
        auto* titel = Neu<TPanel>(this, t);
        titel->SetTag(10013);
        titel->SetBevelOuter(bvNone);
        titel->SetCaption(String());
        titel->SetAlign(alTop);
        titel->SetHeight(34);
        auto* leiste = Neu<TPanel>(this, titel);
        leiste->SetTag(10001);
        leiste->SetBevelOuter(bvNone);
        leiste->SetCaption(String());
        leiste->SetAlign(alClient);
        auto* l = Neu<TLabel>(this, leiste);
        l->SetTag(10003);
        l->SetCaption(Uebersetze(kSeiten[i].kopf));
        l->Font().SetStyle(fsBold);
        l->SetBounds(12, 8, 400, 20);
        auto* h = Neu<TPanel>(this, t, kSeiten[i].host);
        h->SetBevelOuter(bvNone);
        h->SetCaption(String());
        h->SetAlign(alClient);
        tabs[i] = t;
        host[i] = h;
    }
    pages->OnChange = [this](TObject* s) { pagesChange(s); };
    // The tab headers are hidden because the side menu does the navigation. The blind setting
    // further down turns them on again.
    for (TTabSheet* t : tabs) t->SetTabVisible(false);

    // General page.
    TBau b(this, host[iAllg], 16, 12, 520);
    panelstandardeinstellungen = Neu<TPanel>(this, host[iAllg], u"panelstandardeinstellungen");
    panelstandardeinstellungen->SetBevelOuter(bvNone);
    panelstandardeinstellungen->SetCaption(String());
    panelstandardeinstellungen->SetBounds(8, 8, 540, 150);
    {
        TBau s(this, panelstandardeinstellungen, 8, 4, 520);
        laktlbmodeCaption = s.Label(u"aktuelle Layout-Einstellung:");
        laktlbmode = s.Label(String(), true);
        lmehrInfo = s.Label(u"mehr Informationen");
        lmehrInfo->Font().SetColor(clBlue);
        lmehrInfo->Font().SetStyle(fsUnderline);
        lmehrInfo->SetCursor(crHandPoint);
        panelstandardeinstellungenInfo = Neu<TPanel>(this, panelstandardeinstellungen, u"panelstandardeinstellungenInfo");
        panelstandardeinstellungenInfo->SetBevelOuter(bvNone);
        panelstandardeinstellungenInfo->SetCaption(String());
        // Lies over the link "mehr Informationen", whose place it takes: the click handler hides
        // the link and shows this panel. The swap goes one way, nothing here brings the link back.
        panelstandardeinstellungenInfo->SetBounds(8, s.y() - 20, 520, 90);
        TBau i(this, panelstandardeinstellungenInfo, 0, 0, 520);
        i.Label(u"Für unterschiedliche Situationen können spezielle Einstellungen festgelegt werden. Die Auswahl "
                u"erfolgt im QSO-Eingabefenster über das Optionen-Menü. Angaben in diesem Fenster beziehen sich auf die "
                u"aktuelle Layouteinstellung. ",
                false, 30);
        i.Label(u"Folgende Layouteinstellungen sind möglich:");
        i.Label(u"- Standard: QSO-Eingabe während des Funkbetriebs", false, 14);
        i.Label(u"- Papier: nachträgliche QSO-Eingabe", false, 14);
        i.Label(u"- Xpress: auf Expeditionen / Conteste", false, 14);
        panelstandardeinstellungenInfo->SetVisible(false);
    }
    lmehrInfo->OnClick = [this](TObject*) {
        lmehrInfo->SetVisible(false);
        panelstandardeinstellungenInfo->SetVisible(true);
    };
    // Continues below panelstandardeinstellungen, which ends at 8 + 150 = 158.
    b.y() = 166;
    b.Ueberschrift(u"Einstellungen verwalten");
    lAnzeigenText = b.Label(u"Laden und Speichern von Einstellungen");
    lAnzeigen = b.Label(u"Anzeigen");
    lAnzeigen->Font().SetColor(clBlue);
    lAnzeigen->Font().SetStyle(fsUnderline);
    lAnzeigen->SetCursor(crHandPoint);
    panelEinstellungenverwalten = Neu<TPanel>(this, host[iAllg], u"panelEinstellungenverwalten");
    panelEinstellungenverwalten->SetBevelOuter(bvNone);
    panelEinstellungenverwalten->SetCaption(String());
    // Starts 40 above the current position so that it covers the two labels before it. The handler
    // of lAnzeigen hides both of them when it shows this panel.
    panelEinstellungenverwalten->SetBounds(8, b.y() - 40, 540, 230);
    {
        TBau v(this, panelEinstellungenverwalten, 8, 0, 520);
        v.Label(u"Das Programm speichert die aktuellen Einstellungen  automatisch. Möchten Sie verschiedene "
                u"Einstellungen abspeichern oder diese Einstellungen für andere Logbücher nutzen, so nutzen Sie die "
                u"unten stehenden Funktionen.",
                false, 44);
        v.Label(u"aktuelle Einstellungen speichern unter:");
        eName = Neu<TEdit>(this, panelEinstellungenverwalten, u"eName");
        eName->SetText(String());
        eName->SetMaxLength(30);
        eName->SetBounds(8, v.y(), 260, 22);
        btnESpeichern = Neu<TqkBitBtn>(this, panelEinstellungenverwalten, u"btnESpeichern");
        btnESpeichern->SetCaption(Uebersetze(u"Speichern"));
        btnESpeichern->SetBounds(290, v.y() - 2, 120, 26);
        v.y() += 30;
        v.Label(u"Liste der gespeicherten Einstellungen:");
        eListe = Neu<TListBox>(this, panelEinstellungenverwalten, u"eListe");
        // Sorting means that an entry's index need not match the order in which names were added.
        // Code that selects a name therefore looks up its position with IndexOf.
        eListe->SetSorted(true);
        eListe->SetBounds(8, v.y(), 260, 100);
        btnEAuswahl = Neu<TqkBitBtn>(this, panelEinstellungenverwalten, u"btnEAuswahl");
        btnEAuswahl->SetCaption(Uebersetze(u"Auswählen"));
        btnEAuswahl->SetBounds(290, v.y(), 120, 26);
        btnELoeschen = Neu<TqkBitBtn>(this, panelEinstellungenverwalten, u"btnELoeschen");
        btnELoeschen->SetCaption(Uebersetze(u"Löschen"));
        btnELoeschen->SetBounds(290, v.y() + 32, 120, 26);
    }
    btnESpeichern->OnClick = [this](TObject*) { btnESpeichernClick(); };
    btnEAuswahl->OnClick = [this](TObject*) { btnEAuswahlClick(); };
    eListe->OnDblClick = [this](TObject*) { btnEAuswahlClick(); };
    btnELoeschen->OnClick = [this](TObject*) { btnELoeschenClick(); };
    lAnzeigen->OnClick = [this](TObject*) {
        lAnzeigen->SetVisible(false);
        lAnzeigenText->SetVisible(false);
        panelEinstellungenverwalten->SetVisible(true);
    };
    Panel8 = Neu<TPanel>(this, host[iAllg], u"Panel8");
    Panel8->SetBevelOuter(bvNone);
    Panel8->SetCaption(String());
    Panel8->SetBounds(8, 410, 540, 80);
    {
        TBau a(this, Panel8, 8, 0, 520);
        lLayoutUeberschrift = a.Ueberschrift(u"Anordnung der oberen Eingabefelder");
        rLELayout = Neu<TRadioGroup>(this, Panel8, u"rLELayout");
        rLELayout->SetCaption(String());
        rLELayout->SetColumns(KV7Fkt(eKV7FktAllg) ? 4 : 3);
        for (const char16_t* s : {u"Standard", u"Easy", u"Klein"}) rLELayout->Items().Add(Uebersetze(s));
        // "Tabs" has to stay the last item, since it exists only with eKV7FktAllg and the record
        // stores the plain index. DatenInForm and DatenAusForm handle a stored 3 when only three
        // items exist.
        if (KV7Fkt(eKV7FktAllg)) rLELayout->Items().Add(Uebersetze(u"Tabs"));
        rLELayout->SetBounds(8, a.y(), 420, 40);
    }

    // Creating the window.
    SetScaled(Winskal().Skal10(this, false));
    pages->SetActivePage(tabs[iAllg]);
    const bool blind = oSetups && Setups().getLayout()->Blinde;
    // In this mode the page control's own tab headers replace the side menu: they become visible,
    // while the menu entries lose their tab stop and their group is hidden.
    if (blind) {
        for (TTabSheet* t : tabs) t->SetTabVisible(true);
        for (TPanel* p : menue) {
            p->SetTabStop(false);
            p->SetTabOrder(0);
        }
        panelMenueGruppeAllgemein->SetVisible(false);
    }
    panelstandardeinstellungen->SetVisible(true);
    lAnzeigen->SetVisible(true);
    lAnzeigenText->SetVisible(true);
    panelEinstellungenverwalten->SetVisible(false);
    if (aktlbmode == eLELayoutXPress) {
        // Only "Felder" (the deactivation page) on top and "Vorgaben" below it.
        TPanel* felder = menue[iDeakt];
        felder->SetCaption(u"    " + Uebersetze(u"Felder"));
        felder->SetTop(menue[iAllg]->Top());
        menue[iVorg]->SetTop(menue[iAllg]->Top() + 24);
        // The Tag 0 matters beyond the hiding: MenueClick ignores such an entry, and DatenInForm
        // checks it so that the record cannot make the entry for iFenster visible again.
        for (Integer i : {iAllg, iDatum, iFarben, iSWL, iWeitere, iTab, iFenster}) {
            menue[i]->SetCaption(String());
            menue[i]->SetTag(0);
            menue[i]->SetVisible(false);
        }
        panelMenueGruppeAllgemein->SetHeight(menue[iVorg]->Top() + 24 + 4);
    }
    InitForm();
    LayoutObjekt().FormLayoutPages(this, true, false, false);
    // With both flags false every page is created but none is filled, as Rorig has not been given
    // any settings yet. The filling follows in FormShow.
    if (!KV7Fkt(eKV7FktSpeed)) ErzeugeSeitenformen(false, false);

    TimerPreload = new TTimer(this);
    TimerPreload->SetInterval(10);
    TimerPreload->SetEnabled(false);
    // Each tick creates and fills at most one missing page, which keeps the dialog responsive in
    // between. If all eight are missing, eight ticks create them and the ninth finds nothing left
    // and stops the timer. FormShow starts it.
    TimerPreload->OnTimer = [this](TObject*) {
        if (!ErzeugeSeitenformen(false, true)) TimerPreload->SetEnabled(false);
    };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
    // Stops the preloading, so that no further pages are created once the dialog has closed.
    OnClose = [this](TObject*, TCloseAction&) { TimerPreload->SetEnabled(false); };
    Caption_();
    forminitok = true;
}

TLEEinstellungenForm::~TLEEinstellungenForm() = default;

void TLEEinstellungenForm::Caption_() {
    static const char16_t* const t[] = {u"aktuelles Layout: Standard", u"aktuelles Layout: Papier",
                                        u"aktuelles Layout: Xpress"};
    // A mode beyond eLELayoutXPress would index past the three texts, so it gets the text for
    // Standard.
    const Integer m = aktlbmode <= eLELayoutXPress ? aktlbmode : 0;
    SetCaption(Uebersetze(u"Log-Vorgabeoptionen") + u"     (" + Uebersetze(t[m]) + u")");
    panelXPressImportExport->SetVisible(aktlbmode == eLELayoutXPress);
}

// Prepares an existing dialog for another showing. It changes neither Rorig nor the menu
// arrangement made by the constructor; eZiel and tabZiel take effect in FormShow, so this call has
// to come before it.
void TLEEinstellungenForm::InitMitDaten(enumLEVorgabeZiel ziel, const String& tab, enumLELayoutMode m) {
    eZiel = ziel;
    tabZiel = tab;
    aktlbmode = m;
    Caption_();
}

// Creates a page once and stores it through the reference in the dialog's member. An existing page
// yields nullptr and is not filled again. The dialog is the owner of the new form. Since f is set
// before the filling, a page whose filling throws still counts as created.
template <class F>
F* TLEEinstellungenForm::Seite(F*& f, Integer index, bool fuellen) {
    if (f) return nullptr;
    f = new F(this);
    f->PanelInhalt->SetParent(host[index]);
    if (fuellen) f->DatenInForm(Rorig);
    return f;
}

// nurAktiveSeite restricts the work to the page of the active sheet, nurEineSeite stops after the
// first page created. With either flag the new page is filled from Rorig at once; with neither,
// all missing pages are created empty. The general page has no entry here, so nothing is created
// while it is the active one and nurAktiveSeite is set.
bool TLEEinstellungenForm::ErzeugeSeitenformen(bool nurAktiveSeite, bool nurEineSeite) {
    const bool fuellen = nurAktiveSeite || nurEineSeite;
    auto schritt = [&](auto*& f, Integer index) {
        if (f) return false;
        if (nurAktiveSeite && pages->ActivePage() != tabs[index]) return false;
        Seite(f, index, fuellen);
        // True ends the whole run through the early returns below; false lets it go on to the next
        // page.
        return nurEineSeite;
    };
    // The sequence of these lines is the order in which the timer preloads: colours first,
    // deactivation last.
    if (schritt(FormFarben, iFarben)) return true;
    if (schritt(FormDatum, iDatum)) return true;
    if (schritt(FormSWLSatDok, iSWL)) return true;
    if (schritt(FormWeitere, iWeitere)) return true;
    if (schritt(FormTabreihenfolge, iTab)) return true;
    if (schritt(FormFensterelemente, iFenster)) return true;
    if (schritt(FormVorgaben, iVorg)) return true;
    if (schritt(FormDeaktivieren, iDeakt)) return true;
    return false;
}

String TLEEinstellungenForm::AktiveSeite() const {
    return pages->ActivePage() ? pages->ActivePage()->Name() : String();
}

bool TLEEinstellungenForm::ZeigeSeite(const String& name) {
    for (TTabSheet* t : tabs)
        if (t->Name() == name) {
            pages->SetActivePage(t);
            // Setting the active page from code does not raise OnChange in the VCL, so the page
            // change is run explicitly.
            pagesChange(t);
            return true;
        }
    return false;
}

void TLEEinstellungenForm::FormShow() {
    if (eZiel == eLEVZiel_tab && !tabZiel.empty()) ZeigeSeite(tabZiel);
    if (KV7Fkt(eKV7FktRechts) && !tabZiel.empty()) {
        // A single page: no side menu.
        panelmenue->SetVisible(false);
        pages->SetAlign(alTop);
        // "Allgemein" is not the name of a sheet (that is "TabAllgemein"), so ZeigeSeite finds
        // nothing for it, and the general page has to be activated here.
        if (tabZiel == u"Allgemein") {
            for (TControl* c : std::initializer_list<TControl*>{lmehrInfo, lAnzeigen, lAnzeigenText,
                                                                panelstandardeinstellungenInfo, Panel8, btnweiterekv4,
                                                                laktlbmodeCaption, laktlbmode})
                c->SetVisible(false);
            panelEinstellungenverwalten->SetVisible(true);
            pages->SetActivePage(tabs[iAllg]);
        }
    } else if (KV7Fkt(eKV7FktLayout) && pages->Align() == alTop) {
        panelmenue->SetVisible(true);
        pages->SetAlign(alClient);
    }
    UnterdrueckeFlackern(false, false);
    // Exactly one of the two ways runs: with eKV7FktSpeed the timer creates the remaining pages,
    // without it all pages, already created by the constructor, are filled now.
    TimerPreload->SetEnabled(KV7Fkt(eKV7FktSpeed));
    if (!KV7Fkt(eKV7FktSpeed)) DatenInForm(Rorig, false);
}

void TLEEinstellungenForm::pagesChange(TObject* Sender) {
    if (auto* t = dynamic_cast<TTabSheet*>(Sender); t) LayoutObjekt().PagesSetMenueColor(this, t, menuechanged);
    // The page has to exist before the filling below, which skips pages not yet created. The check
    // of inDateninform keeps a page change that is raised during a filling from starting another
    // one.
    ErzeugeSeitenformen(true, false);
    if (KV7Fkt(eKV7FktSpeed) && !inDateninform) DatenInForm(Rorig, true);
}

void TLEEinstellungenForm::MenueClick(TObject* Sender) {
    auto* p = dynamic_cast<TPanel*>(Sender);
    if (!p || p->Tag() == 0) return;
    const bool speed = KV7Fkt(eKV7FktSpeed);
    bool gesperrt = false;
    if (speed) {
        gesperrt = oScreenSS && ScreenSS().Lockwindow(panelpages, u"TLEEinstellungenForm.MenueClick");
        // Has to happen before the switch: the page change fills the new page from Rorig, so edits
        // not yet copied there would be overwritten on the next visit to their page.
        DatenAusForm(Rorig);
    }
    try {
        LayoutObjekt().pagesMenueClick(this, pages, Sender);
    } catch (...) {
        // The window is unlocked only if the lock was obtained, and also when the page change
        // fails, as panelpages would otherwise stay locked.
        if (gesperrt) ScreenSS().Unlockwindow(panelpages, u"TLEEinstellungenForm.MenueClick");
        throw;
    }
    if (gesperrt) ScreenSS().Unlockwindow(panelpages, u"TLEEinstellungenForm.MenueClick");
}

void TLEEinstellungenForm::DatenInForm(const TLEEinstellungenCtrlRec& R, bool nurAngezeigteSeite) {
    inDateninform = true;
    const bool speed = KV7Fkt(eKV7FktSpeed);
    // A full fill first makes R the dialog's own record. With eKV7FktSpeed it then ensures that
    // the active page exists and calls itself for that page alone; the flag is cleared before
    // because the inner call sets and clears it itself.
    if (!nurAngezeigteSeite) {
        Rorig = R;
        if (speed) {
            inDateninform = false;
            ErzeugeSeitenformen(true, false);
            DatenInForm(Rorig, true);
            return;
        }
    }
    Spur(u"TLEEinstellungenForm.DatenInForm in");
    try {
        eListe->Clear();
        Integer pos = 0;
        if (Ctrl) {
            TStringList namen;
            Ctrl->GetVorgabenListe(namen, pos);
            // pos counts in the controller's order, while eListe is sorted, so the selection is
            // carried over by name. With the names "Z", "A" and pos 0 the name is "Z", which sits
            // at index 1 of the list. A pos out of range selects nothing.
            const String gewaehlt = pos >= 0 && pos < namen.Count() ? namen[pos] : String();
            for (Integer i = 0; i < namen.Count(); ++i) eListe->Items().Add(namen[i]);
            eListe->SetItemIndex(gewaehlt.empty() ? -1 : eListe->Items().IndexOf(gewaehlt));
        }
        eName->SetText(R.eName_s);
        // An index without a matching item, such as 3 when "Tabs" is missing, shows no selection.
        // DatenAusForm then keeps the stored number instead of writing -1.
        rLELayout->SetItemIndex(R.rLELayout_i < rLELayout->Items().Count() ? R.rLELayout_i : -1);
        menue[iFenster]->SetVisible(R.panelmenuefensterelemente_v && menue[iFenster]->Tag() != 0);
        laktlbmode->SetCaption(R.laktlbmode_s);
        auto fuelle = [&](TLEEinstellungenSeite* s, Integer index) {
            if (!s) return;
            // Without eKV7FktSpeed every page created so far is filled, whatever
            // nurAngezeigteSeite says; with it only the page of the active sheet is.
            if (!speed || (nurAngezeigteSeite && pages->ActivePage() == tabs[index])) s->DatenInForm(R);
        };
        fuelle(FormFarben, iFarben);
        fuelle(FormDatum, iDatum);
        fuelle(FormSWLSatDok, iSWL);
        fuelle(FormWeitere, iWeitere);
        fuelle(FormTabreihenfolge, iTab);
        fuelle(FormFensterelemente, iFenster);
        fuelle(FormVorgaben, iVorg);
        fuelle(FormDeaktivieren, iDeakt);
        // Set only after a complete run. Unlike a page's Dateninit it keeps its former value when
        // the filling throws.
        dateninit = true;
    } catch (...) {
        inDateninform = false;
        Spur(u"TLEEinstellungenForm.DatenInForm out");
        throw;
    }
    inDateninform = false;
    Spur(u"TLEEinstellungenForm.DatenInForm out");
}

void TLEEinstellungenForm::DatenAusForm(TLEEinstellungenCtrlRec& R) {
    // The stored record is the base, so fields of pages that do not exist or were never filled
    // keep their values. R may be Rorig itself, as in MenueClick; then the pages write directly
    // into it. Before the first fill the result is this plain copy.
    R = Rorig;
    if (!dateninit) return;
    R.eName_s = eName->Text();
    R.rLELayout_i = rLELayout->ItemIndex() >= 0 ? rLELayout->ItemIndex() : R.rLELayout_i;
    R.panelmenuefensterelemente_v = Rorig.panelmenuefensterelemente_v;
    for (TLEEinstellungenSeite* s : std::initializer_list<TLEEinstellungenSeite*>{
             FormFarben, FormDatum, FormSWLSatDok, FormWeitere, FormTabreihenfolge, FormFensterelemente, FormVorgaben,
             FormDeaktivieren})
        if (s) s->DatenAusForm(R);
}

void TLEEinstellungenForm::MitGrauenKnoepfen(const std::function<void()>& f) {
    // InForm has to follow on both ways out, otherwise the buttons would remain grey after a
    // failed f.
    LayoutObjekt().AusForm(this, nullptr);
    try {
        f();
    } catch (...) {
        LayoutObjekt().InForm(this, nullptr);
        throw;
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TLEEinstellungenForm::btnESpeichernClick() {
    const String name = Trim(eName->Text());
    if (name.empty() || !Ctrl) return;
    // A separate record takes the current state of the controls, so saving under a name leaves
    // Rorig untouched.
    TLEEinstellungenCtrlRec R;
    DatenAusForm(R);
    if (Ctrl->VorgabeSpeichernAls(R, name)) {
        eListe->Items().Add(name);
        eListe->SetItemIndex(eListe->Items().IndexOf(name));
    }
    Ctrl->EntferneDatenRec(R);
}

void TLEEinstellungenForm::btnEAuswahlClick() {
    const Integer i = eListe->ItemIndex();
    if (i < 0 || !Ctrl) return;
    // A copy is needed, as DatenInForm clears and rebuilds the list before the name is used again.
    const String name = eListe->Items()[i];
    TLEEinstellungenCtrlRec R;
    DatenAusForm(R);
    if (Ctrl->VorgabeAuswaehlen(R, name)) {
        DatenInForm(R, false);
        // Comes after DatenInForm, which has just written the record's own eName_s into the field.
        eName->SetText(name);
    }
    Ctrl->EntferneDatenRec(R);
}

void TLEEinstellungenForm::btnELoeschenClick() {
    const Integer i = eListe->ItemIndex();
    if (i < 0 || !Ctrl) return;
    // The entry leaves the list only when the controller reports success, so list and stored
    // settings stay in step.
    if (Ctrl->VorgabeLoeschen(eListe->Items()[i])) eListe->Items().Delete(i);
}

void TLEEinstellungenForm::btnImportXPressClick() {
    MitGrauenKnoepfen([this] {
        TLEEinstellungenCtrlRec R;
        DatenAusForm(R);
        // The import starts from the current state of the controls. Only a result of true replaces
        // Rorig and the display; otherwise R is dropped and the dialog stays as it was.
        if (Ctrl && Ctrl->ImportXPress(R)) DatenInForm(R, false);
    });
}

void TLEEinstellungenForm::btnExportXPressClick() {
    MitGrauenKnoepfen([this] {
        TLEEinstellungenCtrlRec R;
        DatenAusForm(R);
        if (Ctrl) Ctrl->ExportXPress(R);
    });
}

void TLEEinstellungenForm::btnweiterekv4Click() {
    MitGrauenKnoepfen([this] {
        if (Ctrl) Ctrl->Programmeinstellungen();
    });
}

void TLEEinstellungenForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != 27) return;
    // Clearing the key keeps Escape from being processed any further, so the question below alone
    // decides.
    Key = 0;
    const Integer a = Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Beenden"), String(),
                                                      Uebersetze(u"LogVorgaben speichern?"), true);
    // 6 and 7 are the Windows results for Yes and No. Both go through the buttons and so end the
    // dialog just like a click; any other answer leaves it open.
    if (a == 6) btnendekv4->Click();
    else if (a == 7) btnabbruchkv4->Click();
}
