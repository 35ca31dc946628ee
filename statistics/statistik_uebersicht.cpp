// The overview tab of the statistics window: the layout of its rows, the menu of statistic kinds
// and the field menu that follow its boxes, the band and mode choice stored in the logbook record
// (load, save, reset), and its print and HTML page. UI thread only.
#include "statistics/statistik_fenster.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/cfd_datei.h"
#include "statistics/statistiken.h"
#include "ui/widgets/control_bau.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_popups.h"
#include "ui/menus/liste_export.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

namespace {

// The stored flag of each band, by band code.
struct TBandFlag {
    Char code;
    bool (TdbProjectBase::*lies)() const;
    void (TdbProjectBase::*setze)(bool);
};
// Saving walks this table from top to bottom, while loading follows kLadeFolge and looks the
// letters up here. A new band therefore needs a row here and its letter there; with the row alone
// it would be saved but not loaded again.
const TBandFlag kBandFlags[] = {
    {u'a', &TdbProjectBase::statalle160m, &TdbProjectBase::setStatalle160m},
    {u'b', &TdbProjectBase::statalle80m, &TdbProjectBase::setStatalle80m},
    {u'c', &TdbProjectBase::statalle40m, &TdbProjectBase::setStatalle40m},
    {u'd', &TdbProjectBase::statalle30m, &TdbProjectBase::setStatalle30m},
    {u'e', &TdbProjectBase::statalle20m, &TdbProjectBase::setStatalle20m},
    {u'f', &TdbProjectBase::statalle17m, &TdbProjectBase::setStatalle17m},
    {u'g', &TdbProjectBase::statalle15m, &TdbProjectBase::setStatalle15m},
    {u'h', &TdbProjectBase::statalle12m, &TdbProjectBase::setStatalle12m},
    {u'i', &TdbProjectBase::statalle10m, &TdbProjectBase::setStatalle10m},
    {u'j', &TdbProjectBase::statalle6m, &TdbProjectBase::setStatalle6m},
    {u'k', &TdbProjectBase::statalle2m, &TdbProjectBase::setStatalle2m},
    {u'l', &TdbProjectBase::statalle70c_, &TdbProjectBase::setStatalle70c_},
    {u'm', &TdbProjectBase::statalle23c, &TdbProjectBase::setStatalle23c},
    {u'n', &TdbProjectBase::statalle13c, &TdbProjectBase::setStatalle13c},
    {u'o', &TdbProjectBase::statalle9c, &TdbProjectBase::setStatalle9c},
    {u'p', &TdbProjectBase::statalle6c, &TdbProjectBase::setStatalle6c},
    {u'q', &TdbProjectBase::statalle3c, &TdbProjectBase::setStatalle3c},
    {u'r', &TdbProjectBase::statalle2189m, &TdbProjectBase::setStatalle2189m},
    {u's', &TdbProjectBase::_statalle1_2c, &TdbProjectBase::set_Statalle1_2c},
    {u't', &TdbProjectBase::statalle0_6c, &TdbProjectBase::setStatalle0_6c},
    {u'u', &TdbProjectBase::statalle4m, &TdbProjectBase::setStatalle4m},
    {u'v', &TdbProjectBase::statalle60m, &TdbProjectBase::setStatalle60m},
    {u'w', &TdbProjectBase::statalle630m, &TdbProjectBase::setStatalle630m},
    {u'x', &TdbProjectBase::statalle33c, &TdbProjectBase::setStatalle33c},
    {u'y', &TdbProjectBase::statalle1p25m, &TdbProjectBase::setStatalle1p25m},
};
// The order in which the stored band choice is loaded.
constexpr const char16_t* kLadeFolge = u"tsqponmxlykujihgfedcvbawr";

// The stored flag of each mode group: stored logbooks keep this pairing (FAX in the PACKET flag
// and so on), so it must not follow the flag names.
const std::pair<Char, void (TdbProjectBase::*)(bool)> kModeSetze[] = {
    {u'a', &TdbProjectBase::setStatallecw},     {u'b', &TdbProjectBase::setStatallessb},
    {u'c', &TdbProjectBase::setStatalleam},     {u'd', &TdbProjectBase::setStatallefm},
    {u'e', &TdbProjectBase::setStatallertty},   {u'f', &TdbProjectBase::setStatalleamtor},
    {u'g', &TdbProjectBase::setStatallepactor}, {u'h', &TdbProjectBase::setStatallepacket},
    {u'i', &TdbProjectBase::setStatallepsk},    {u'j', &TdbProjectBase::setStatallesonstige},
    {u'k', &TdbProjectBase::setStatallesstv},   {u'l', &TdbProjectBase::setStatalleatv},
    {u'm', &TdbProjectBase::setStatallefax},
};
// Read side of kModeSetze. The letters must be paired with the same flags as there, because
// UebersichtClick writes through one table and btnLadenalleUebersichtClick reads through the
// other.
const std::pair<Char, bool (TdbProjectBase::*)() const> kModeLies[] = {
    {u'a', &TdbProjectBase::statallecw},     {u'b', &TdbProjectBase::statallessb},
    {u'c', &TdbProjectBase::statalleam},     {u'd', &TdbProjectBase::statallefm},
    {u'e', &TdbProjectBase::statallertty},   {u'f', &TdbProjectBase::statalleamtor},
    {u'g', &TdbProjectBase::statallepactor}, {u'h', &TdbProjectBase::statallepacket},
    {u'i', &TdbProjectBase::statallepsk},    {u'j', &TdbProjectBase::statallesonstige},
    {u'k', &TdbProjectBase::statallesstv},   {u'l', &TdbProjectBase::statalleatv},
    {u'm', &TdbProjectBase::statallefax},
};

// The menu order of the kinds below "Übersicht".
const enumStatTyp kMenueFolge[] = {stDXCC,  stDOK,    stWAE,   stCQ,    stIOTA,  stState, stCounty, stCont,
                                   stLoc4,  stSpecial, stLDK,  stITU,   stLog1,  stLog2,  stLog3,   stLog4,
                                   stLog5,  stLog6,   stLog7,  stLog8,  stLog9,  stLog10};
// The output order of print and HTML page.
const enumStatTyp kAusgabeFolge[] = {stDXCC, stWAE,   stCont,    stCQ,   stITU,  stLoc4, stDOK,  stLDK,
                                     stIOTA, stState, stCounty,  stSpecial, stLog1, stLog2, stLog3, stLog4,
                                     stLog5, stLog6,  stLog7,    stLog8, stLog9, stLog10};

// The log kinds are treated as two runs of the enumeration, 1 to 6 and 7 to 10; one range from
// stLog1 to stLog10 could let in kinds lying between the runs.
bool IstLogFeld(enumStatTyp t) { return (t >= stLog1 && t <= stLog6) || (t >= stLog7 && t <= stLog10); }
// Expects a kind for which IstLogFeld holds. Counting starts anew at the second run: stLog3 gives
// 2 + 1 = 3 and stLog9 gives 2 + 7 = 9, the index of the extra field.
Integer LogNummer(enumStatTyp t) { return t <= stLog6 ? t - stLog1 + 1 : t - stLog7 + 7; }

String OhneUndZeichen(String s) {
    s.erase(std::remove(s.begin(), s.end(), u'&'), s.end());
    return s;
}

// Greys a button bar for the time of an output and gives it back on every path.
class TAusForm {
public:
    explicit TAusForm(TWinControl* p) : p_(p) {
        if (p_) LayoutObjekt().AusForm(p_, nullptr);
    }
    // Runs on early returns and after a caught exception too, because the output handlers create
    // the object before their try block.
    ~TAusForm() {
        if (p_) LayoutObjekt().InForm(p_, nullptr);
    }
    TAusForm(const TAusForm&) = delete;
    TAusForm& operator=(const TAusForm&) = delete;

private:
    TWinControl* p_;
};

}  // namespace

// While keineanpassungergebnisalle is set, box clicks cause no relayout; code that sets it has to
// call AnpassungErgebnisAlle afterwards, or rows and menus no longer match the boxes.
void TStatistiken::cDXCCClick(TObject*) {
    if (keineanpassungergebnisalle) return;
    AnpassungErgebnisAlle();
}

// Recomputes the tab from the boxes, the settings and StatWas in three steps: rows, label menu,
// field menu. The order matters, since the label menu reads the visibility given to the rows and
// the field menu reads the list of shown labels. A repeated call gives the same layout but sets
// the counts back to 0.
void TStatistiken::AnpassungErgebnisAlle() {
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    const auto* zf = Setups().getZusatzfelder();
    // Rows: the extra fields take their names; a field without visibility has no row.
    Integer sichtbar = 0;
    const Integer zeilenHoehe = Wert2ScreenX(18, eFontFaktorHeight);
    // Half the panel less a gap of 10, but not below the scaled 290. Unscaled example: a client
    // width of 1000 gives 490 and 1000 / 500 = 2 columns; a width of 500 gives 240, raised to 290,
    // and 500 / 300 = 1 column.
    const Integer breite = std::max<Integer>(FlowPanelUebersicht->ClientWidth() / 2 - 10, Wert2ScreenX(290, eFontFaktorWidth));
    const Integer spalten = std::max<Integer>(1, FlowPanelUebersicht->ClientWidth() / std::max<Integer>(breite + 10, 1));
    Integer unterkante = 0;
    for (TStatUebersichtZeile& z : Uebersicht) {
        bool gezeigt = true;
        if (IstLogFeld(z.typ)) {
            const auto& e = zf->M[LogNummer(z.typ)];
            z.box->SetCaption(e.Name);
            gezeigt = e.vis;
        }
        const bool an = z.box->Checked();
        z.box->SetLeft(Wert2ScreenX(16, eFontFaktorWidth));
        z.name->SetLeft(z.box->Left());
        z.name->SetWidth(z.box->Width());
        z.gearbeitet->SetLeft(Wert2ScreenX(165, eFontFaktorWidth));
        z.bestaetigt->SetLeft(Wert2ScreenX(229, eFontFaktorWidth));
        z.panel->SetWidth(breite);
        // The counts are cleared until an evaluation fills them in again. Print and HTML page take
        // their numbers from these captions, so they depend on that evaluation having run after
        // the last relayout.
        z.gearbeitet->SetCaption(u"0");
        z.bestaetigt->SetCaption(u"0");
        for (TLabel* l : {z.name, z.gearbeitet, z.bestaetigt}) {
            // Taking the parent font back removes an earlier silver colour. For an unticked row
            // the link to the parent is cut first, then the colour is set on the label's own font.
            l->SetParentFont(an);
            if (!an) l->Font().SetColor(clSilver);
        }
        // A field hidden in the settings has no row in either layout. Otherwise the old layout
        // keeps unticked rows, in silver, with their box still there to tick, whereas the new one
        // drops them.
        const bool zeile = gezeigt && (an || !neu);
        z.gearbeitet->SetVisible(zeile);
        z.bestaetigt->SetVisible(zeile);
        // The new layout shows the name in place of the box (the box is ticked in the panel).
        z.box->SetVisible(gezeigt && !neu);
        z.name->SetCaption(z.box->Caption());
        z.name->SetVisible(zeile && neu);
        z.panel->SetVisible(zeile);
        if (zeile) {
            z.panel->SetBounds((sichtbar % spalten) * (breite + 10), (sichtbar / spalten) * (zeilenHoehe + 4), breite,
                               zeilenHoehe + 4);
            unterkante = std::max<Integer>(unterkante, z.panel->Top() + z.panel->Height());
            ++sichtbar;
        }
    }
    sichtbareZeilen = sichtbar;
    Label15->SetVisible(sichtbar > 1 && spalten > 1);
    Label16->SetVisible(sichtbar > 1 && spalten > 1);
    (void)unterkante;

    // The menu of kinds: a label is shown while its box is ticked, stacked in the fixed order.
    TLabel* alle = MenueLabel(stUebersicht);
    Integer top = alle->Top() + alle->Height();
    std::vector<TLabel*> gezeigt{alle};
    for (enumStatTyp t : kMenueFolge) {
        TLabel* l = MenueLabel(t);
        const auto it = std::find_if(Uebersicht.begin(), Uebersicht.end(), [t](const auto& z) { return z.typ == t; });
        bool an = it != Uebersicht.end() && it->box->Checked();
        // A ticked log field may still be hidden by the settings. The old layout shows the box and
        // the new one the name, so the row counts as shown when either is visible.
        if (an && IstLogFeld(t)) an = it->box->Visible() || it->name->Visible();
        l->SetVisible(an);
        if (!an) continue;
        l->SetTop(top);
        top += l->Height();
        gezeigt.push_back(l);
    }
    MenueLabelStatWin->SetTop(top);
    top += MenueLabelStatWin->Height();
    // The bounds are in the coordinates of MenueStatistik's parent and fit just when both share
    // it. The gradient reaches 10 beyond either end: with the menu at 100 and the stack ending at
    // 400 it starts at 90 and is 320 high.
    if (menueGradient->Parent() == MenueStatistik->Parent()) {
        menueGradient->SetBounds(menueGradient->Left(), MenueStatistik->Top() - 10, menueGradient->Width(),
                                 top - MenueStatistik->Top() + 20);
        menueGradient->SendToBack();
    }

    // The field menu offers the same kinds; the current one is ticked and names the button. Its
    // items stay (an item's click relays the window out while it runs); hidden kinds are hidden.
    if (!menuefeldauswahl) return;
    // The overview takes precedence; otherwise the first kind of kMenueFolge contained in StatWas
    // is current. If none is found, aktuell stays null, no item is ticked and the button keeps its
    // caption.
    const TLabel* aktuell = StatIn(stUebersicht, StatWas) ? alle : nullptr;
    if (!aktuell)
        for (enumStatTyp t : kMenueFolge)
            if (StatIn(t, StatWas)) {
                aktuell = MenueLabel(t);
                break;
            }
    for (Integer i = 0; i < menuefeldauswahl->Items().Count(); ++i) {
        TMenuItem* m = menuefeldauswahl->Items()[i];
        // Item and label are matched by Tag, which BaueFeldauswahl copied from the label, so the
        // tags must be distinct among the labels. An item without a label is left as it is.
        TLabel* l = nullptr;
        for (TLabel* x : MenueLabels)
            if (x->Tag() == m->Tag()) l = x;
        if (!l) continue;
        String c = Trim(OhneUndZeichen(l->Caption()));
        if (c == Uebersetze(u"Übersicht")) c = Uebersetze(u"alle");
        m->SetCaption(c);
        m->SetVisible(std::find(gezeigt.begin(), gezeigt.end(), l) != gezeigt.end());
        const bool an = aktuell && m->Tag() == aktuell->Tag();
        // The items have AutoCheck, which flips the tick on a click; setting it from StatWas
        // brings the menu back in line.
        m->SetChecked(an);
        if (an && btnFeldauswahl) btnFeldauswahl->SetCaption(Uebersetze(u"Feldwert: ") + c);
    }
}

// Builds the field menu and its button once: an existing menu ends the call. The items are created
// without captions or ticks; AnpassungErgebnisAlle supplies those, so it has to run afterwards.
void TStatistiken::BaueFeldauswahl() {
    if (!KV7Fkt(eKV7FktNurNeuLayout) || !KV7Fkt(eKV7FktRechts) || menuefeldauswahl) return;
    menuefeldauswahl = new TPopupMenu(this);
    menuefeldauswahl->TComponent::SetName(u"menuefeldauswahl");
    // One item per kind label, "Übersicht" first, then the menu's order.
    std::vector<TLabel*> folge{MenueLabel(stUebersicht)};
    for (enumStatTyp t : kMenueFolge) folge.push_back(MenueLabel(t));
    for (TLabel* l : folge) {
        auto* m = new TMenuItem(this);
        m->SetTag(l->Tag());
        m->SetAutoCheck(true);
        // Takes over the handler the label has at this moment, so the label handlers must be
        // assigned before the menu is built; a later change would not reach the item.
        m->OnClick = l->OnClick;
        menuefeldauswahl->Items().Add(m);
    }
    PopupImProgrammstil(menuefeldauswahl, [this] { return GetSkalForm(); });
    // In the title bar, beside the title, so that the tab strip keeps its whole width.
    auto* titel = dynamic_cast<TWinControl*>(FindComponent(u"panelAufgabenOben"));
    btnFeldauswahl = Neu<TqkBitBtn>(this, titel ? titel : panelTabsOuter, u"btnFeldauswahl");
    btnFeldauswahl->SetAlign(alRight);
    btnFeldauswahl->SetWidth(Wert2ScreenX(200, eFontFaktorWidth));
    btnFeldauswahl->SetqkMenue(menuefeldauswahl);
    btnFeldauswahl->OnClick = [this](TObject*) {
        const TPoint p = btnFeldauswahl->ClientToScreen(TPoint{0, btnFeldauswahl->Height()});
        menuefeldauswahl->Popup(p.X, p.Y);
    };
}

// Ticks the last mode entry, which load and save treat as "all modes" in the group form, and
// selects it before e3cClick gets the list as sender. An empty list skips the ticking but still
// runs both calls.
void TStatistiken::btnresetalleUebersichtClick(TObject*) {
    const Integer n = checkmodi__->Items().Count();
    if (n > 0) {
        checkmodi__->SetChecked(n - 1, true);
        checkmodi__->SetItemIndex(n - 1);
    }
    e3cClick(checkmodi__);
    AnpassungErgebnisAlle();
}

// Brings the choice stored in the logbook record into the two check lists. Without a logbook the
// lists stay as they are. If no band or no mode group ends up ticked, all of them are ticked; the
// single modes have no such fallback.
void TStatistiken::btnLadenalleUebersichtClick(TObject*) {
    if (!dbProjectFest) return;
    TdbProjectBase& p = *dbProjectFest;
    ToStatistiken& st = Statistiken();
    // Bands: a stored flag or "all bands" ticks the band; nothing ticked ticks every band.
    const bool alleBaender = p.statallebaender();
    for (const char16_t* c = kLadeFolge; *c; ++c)
        for (const TBandFlag& b : kBandFlags)
            if (b.code == *c) st.SetChecklistBandCodesChecked(b.code, checkBaender__, alleBaender || (p.*b.lies)());
    const Integer nb = checkBaender__->Items().Count();
    bool einer = false;
    // The last entry is "all", so the loops over the bands stop before it: with 4 entries, 0 to 2
    // are bands and 3 is "all". On an empty list they do not run.
    for (Integer i = 0; i + 1 < nb; ++i) einer = einer || checkBaender__->Checked(i);
    if (!einer)
        for (Integer i = 0; i + 1 < nb; ++i) checkBaender__->SetChecked(i, true);
    bool alle = true;
    for (Integer i = 0; i + 1 < nb; ++i) alle = alle && checkBaender__->Checked(i);
    if (nb > 0) checkBaender__->SetChecked(nb - 1, alle);

    // Modes: single modes when the logbook keeps them, else the mode groups.
    const bool einzeln = p.statalleeinzelmodizeigen();
    if (einzeln != Setups().getStatistik()->reporteinzelmodi) {
        ToSetupStatistik s = *Setups().getStatistik();
        s.reporteinzelmodi = einzeln;
        Setups().setStatistik(s);
        AufbauListboxModi();
    }
    const Integer nm = checkmodi__->Items().Count();
    if (einzeln) {
        for (Integer i = 0; i < nm; ++i) checkmodi__->SetChecked(i, false);
        // The match is by name, not by position, so the list may have changed since saving; a
        // stored name it does not hold is passed over.
        for (Integer k = 1; k <= 30; ++k) {
            const String m = p.getStatalleEinzelModi(k);
            if (m.empty()) continue;
            for (Integer i = 0; i < nm; ++i)
                if (checkmodi__->Items()[i] == m) checkmodi__->SetChecked(i, true);
        }
    } else {
        const bool alleModi = p.statallemodi();
        for (const auto& [code, lies] : kModeLies) st.SetChecklistModeCodesChecked(code, checkmodi__, alleModi || (p.*lies)());
        bool irgendeiner = false;
        for (Integer i = 0; i + 1 < nm; ++i) irgendeiner = irgendeiner || checkmodi__->Checked(i);
        if (!irgendeiner)
            for (Integer i = 0; i + 1 < nm; ++i) checkmodi__->SetChecked(i, true);
        bool jeder = true;
        for (Integer i = 0; i + 1 < nm; ++i) jeder = jeder && checkmodi__->Checked(i);
        if (nm > 0) checkmodi__->SetChecked(nm - 1, alleModi || jeder);
    }
    AnpassungErgebnisAlle();
}

// Writes the ticks of both lists into the logbook record, the counterpart of
// btnLadenalleUebersichtClick. The setters fill the fields and the one Change at the end stores
// them together. Without a logbook nothing happens.
void TStatistiken::UebersichtClick(TObject*) {
    if (!dbProjectFest) return;
    TdbProjectBase& p = *dbProjectFest;
    ToStatistiken& st = Statistiken();
    // The helper returns false for a band the list does not contain, so saving clears the flag of
    // such a band.
    for (const TBandFlag& b : kBandFlags) (p.*b.setze)(st.GetChecklistBandCodesChecked(b.code, checkBaender__));
    const Integer nb = checkBaender__->Items().Count();
    p.setStatalleBaender(nb > 0 && checkBaender__->Checked(nb - 1));
    const Integer nm = checkmodi__->Items().Count();
    if (Setups().getStatistik()->reporteinzelmodi) {
        // Emptied first, since the loop below writes just the ticked modes; one unticked since the
        // last save would otherwise stay stored.
        for (Integer k = 1; k <= 30; ++k) p.setStatalleEinzelModi(k, String());
        // Place i + 1 belongs to list entry i: ticks on entries 0 and 2 fill places 1 and 3 and
        // leave 2 empty, which loading skips. The second bound keeps i + 1 within the 30 places.
        for (Integer i = 0; i < nm && i < 30; ++i)
            if (checkmodi__->Checked(i)) p.setStatalleEinzelModi(i + 1, checkmodi__->Items()[i]);
        p.setStatalleeinzelmodizeigen(true);
    } else {
        for (const auto& [code, setze] : kModeSetze) (p.*setze)(st.GetChecklistModeCodesChecked(code, checkmodi__));
        p.setStatallemodi(nm > 0 && checkmodi__->Checked(nm - 1));
        // This switch tells loading which of the two forms to read; the data of the other form
        // stays in the record untouched.
        p.setStatalleeinzelmodizeigen(false);
    }
    if (!dbProjectFest->Change(eDBChangeStd))
        Messages().qkFehler(Uebersetze(u"Die Auswahl konnte nicht im Logbuch gespeichert werden."));
}

// Picks the ticked rows in the order of kAusgabeFolge, so print and page agree. The pointers lead
// into Uebersicht and hold just as long as its rows are not added, removed or moved; the callers
// use them at once.
std::vector<const TStatUebersichtZeile*> TStatistiken::AusgabeZeilen() const {
    std::vector<const TStatUebersichtZeile*> r;
    for (enumStatTyp t : kAusgabeFolge)
        for (const TStatUebersichtZeile& z : Uebersicht)
            if (z.typ == t && z.box->Checked()) r.push_back(&z);
    return r;
}

// Prints the captions now on the screen, without a new evaluation. A cancelled dialog returns
// before the job is begun, so there is none to end.
void TStatistiken::btnReportDruckalleKv4Click(TObject*) {
    TAusForm aus(panelbuttonsuebersicht);
    try {
        TPrintSS& ps = PrintSS();
        if (!ToolsFkt().DoDruckDialog(13, 20, 20, 20, 20, false, String(), 0, 0, 0)) return;
        const String titel = Uebersetze(u"Statistik-Übersicht") + u" (" + EigenesRufzeichen(dbProjectFest, false) + u")";
        ps.BegindocPrim(titel);
        try {
            ps.setFontParam(String(), 0, fsBold, clBlack);
            ps.textoutxypix(0, 0, titel);
            ps.setFontParam(String(), 0, 0, clBlack);
            // The width of ten letters is the column unit and one and a half lines the row step.
            // With w = 100 and h = 30 the headings stand at x 200 and 300, y 90, and the first row
            // at y 120.
            const Integer w = ps.getTextWidth(u"XXXXXXXXXX");
            const Integer h = static_cast<Integer>(ps.getZeilenhoehe(1.5));
            ps.textoutxypix(2 * w, 3 * h, Uebersetze(u"gearbeitet"));
            ps.textoutxypix(3 * w, 3 * h, Uebersetze(u"bestätigt"));
            Integer y = 4 * h;
            for (const TStatUebersichtZeile* z : AusgabeZeilen()) {
                ps.textoutxypix(0, y, Trim(z->box->Caption()));
                ps.textoutxypix(2 * w, y, Trim(z->gearbeitet->Caption()));
                ps.textoutxypix(3 * w, y, Trim(z->bestaetigt->Caption()));
                y += h;
            }
        } catch (...) {
            // The job is given up so that the printer is free again; the catch below reports.
            ps.Enddoc();
            throw;
        }
        // Outside the inner try, so that an exception from here does not end the job a second
        // time.
        ps.Enddoc();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.btnReportDruckalleKv4Click");
    }
}

// Writes the ticked rows as a table between HTMLListe_Kopf and HTMLListe_Fuss, which have to
// enclose them. Cancelling the dialog ends it silently; a missing name, a file that cannot be
// opened and a failed close give a message, and the page is then not handed to the Go2Internet
// hook.
void TStatistiken::btnReportHTMLalleKv4Click(TObject*) {
    TAusForm aus(panelbuttonsuebersicht);
    try {
        if (!ToolsFkt().DoHtmlDialog(13)) return;
        String name;
        if (!Verzeichnisse().Finde(eVerzeichnisHTMLDruck13, name) || Trim(name).empty()) {
            Messages().qkFehler(Uebersetze(u"Kein Dateiname angegeben!"));
            return;
        }
        THTMLListeDatei d(name);
        if (!d.open()) {
            Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
            return;
        }
        using kv::detail::HTMLText;
        ToolsFkt().HTMLListe_Kopf(13, d, *Setups().getWeitere());
        d.SetLn(u"<tr>");
        d.SetLn(u"<td class='erste'><p class='erste'>" + HTMLText(Uebersetze(u"Wert")) + u"</p></td>");
        d.SetLn(u"<td class='kopf'><p class='kopf'>" + HTMLText(Uebersetze(u"gearbeitet")) + u"</p></td>");
        d.SetLn(u"<td class='kopf'><p class='kopf'>" + HTMLText(Uebersetze(u"bestätigt")) + u"</p></td>");
        d.SetLn(u"</tr>");
        for (const TStatUebersichtZeile* z : AusgabeZeilen()) {
            d.SetLn(u"<tr>");
            d.SetLn(u"<td class='links'><p class='links'>" + HTMLText(Trim(z->box->Caption())) + u"</p></td>");
            d.SetLn(u"<td class='inhalt' align='right'><p class='inhalt'>" + HTMLText(Trim(z->gearbeitet->Caption())) +
                    u"</p></td>");
            d.SetLn(u"<td class='inhalt' align='right'><p class='inhalt'>" + HTMLText(Trim(z->bestaetigt->Caption())) +
                    u"</p></td>");
            d.SetLn(u"</tr>");
        }
        ToolsFkt().HTMLListe_Fuss(d);
        if (!d.close()) {
            Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
            return;
        }
        if (const auto& go = MessageDialogHooks().Go2Internet) go(name);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.btnReportHTMLalleKv4Click");
    }
}
