// The award window: creation, page model, tabs and their label bars, layout, keys and closing, the
// handlers of the three award tabs, the overview tiles and the hooks of the main window.
#include "awards/window/filter_dip_form.h"

#include "awards/manage/dip_auswertung_fkt.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/dip_listen.h"
#include "awards/manage/le_diplome_dienst.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/diplom_fkt.h"
#include "awards/window/dip_qsolisten.h"
#include "awards/window/dip_rechts.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "online/services/dienst_hilfen.h"
#include "platform/gfx/imagecollection.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "storage/record_text.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_animation.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Help contexts: the first belongs to the form and F1, the other three to the help buttons of the
// award tabs.
constexpr Integer kHilfeFenster = 310100014;
constexpr Integer kHilfeDiplome = 700002001;
constexpr Integer kHilfeFilter = 700003001;
constexpr Integer kHilfeAuswertung = 700005001;

// Must stand before g_zf, which is built with it: objects of one source file are initialised in
// the order of their definition.
TDipZusammenfassungNull g_zfNull;
TRolle<IDipZusammenfassung> g_zf("IDipZusammenfassung", "kv_awards", g_zfNull);

// Writes a trace line to the SQL monitor and drops it while there is no program object. The
// callers pass 1 on entering a step, 2 on leaving it and 0 for a single remark.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Rounds to the nearest whole number, halves away from zero: 92.5 gives 93.
Integer Rund(double d) { return static_cast<Integer>(std::lround(d)); }

// Decides between the two looks of the window. The classic scheme keeps the page controls' own
// tabs and the report title; the others use label bars or the left menu.
bool Klassisch() { return LayoutObjekt().Farbschema() == eFarbschemaKV2; }

// The drawing lock of a panel, released on every way out; none when an outer step holds it.
using TSperre = TFensterSperre;

// A tile picture: a medal on a ribbon, the frames turning the medal.
std::unique_ptr<TBitmap> KachelBild(TColor farbe, Integer frame, Integer frames) {
    auto b = std::make_unique<TBitmap>(128, 128);
    TCanvas& c = b->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect(TRect(0, 0, 128, 128));
    c.Brush().SetColor(TColor(0x3030C0));
    c.FillRect(TRect(50, 8, 78, 56));
    // The medal's width makes it seem to turn. With 12 frames, frame 1 is 20 + 44 * 5 / 6 = 56
    // wide, frame 6 is narrowest with 20, and frame 12 is back at 64. A single picture (frames =
    // 1) gets the full 64.
    const Integer w = frames > 1 ? 20 + (44 * std::abs(frames / 2 - frame)) / std::max<Integer>(1, frames / 2) : 64;
    c.Brush().SetColor(farbe);
    c.Pen().SetColor(TColor(0x404040));
    c.Ellipse(64 - w / 2, 50, 64 + w / 2, 114);
    return b;
}

}  // namespace

TRolle<IDipZusammenfassung>& DipZusammenfassungRolle() { return g_zf; }

// Stands in until a summary module is registered: it tells the user that the module is missing and
// reports failure. Callers that must stay silent, such as the closing of the window, ask
// Registriert first.
bool TDipZusammenfassungNull::ErstelleAuswertungZusammenfassung(TdbProject&, const TDipListenTabellen&, TdbCall*, TdbCall*,
                                                                TRichEdit*, TFortschrittWinCtrl*, bool, bool, TdbSelect*) {
    ZeigeModulFehlt(u"Zusammenfassung");
    return false;
}

String DipDatenbankAdresse() {
    String s;
    // A return of 0 clears the text, so that the callers need to test only for an empty address.
    if (LeseRegistryString(u"KV", u"7", u"DiplomDatenbankAdresse", s) == 0) s.clear();
    return Trim(s);
}

// Builds the hint of the catalogue tab. The sentence about the place of publication is added only
// if an address is configured, so the text never ends in a dangling "unter:".
String DipKatalogHinweis() {
    String h = Uebersetze(u"In dieser Liste können Diplominformationen hinterlegt werden. Für die spätere Auswertung sind "
                          u"sie aber nicht erforderlich.");
    h += u" " + Uebersetze(u"Eine Diplomdatenbank im dBase-Format kann in die Liste eingelesen werden.");
    const String a = DipDatenbankAdresse();
    if (!a.empty()) h += u" " + Uebersetze(u"Sie wird veröffentlicht unter:") + u" " + a;
    return h;
}

// Computes the tile rectangles without touching a control. For W = 1000 and H = 800 the gap is 10
// and a tile 263 by 615; in one row the tiles start at x = 40, 323 and 606, with their top at 93.
// The function wx scales a design width to the screen.
TDipUebersichtMasse DipUebersichtMasse(Integer W, Integer H, Integer kopfBreite, const std::function<Integer(Integer)>& wx) {
    TDipUebersichtMasse m;
    m.luecke = Rund(W / 100.0);
    m.kachelBreite = Rund(W / 3.8);
    m.kachelHoehe = Rund(H / 1.3);
    // Low windows get tiles of 350, but not more than the window has: H = 400 would give 308 and
    // becomes 350, while H = 300 gives 300.
    if (m.kachelHoehe < 350) m.kachelHoehe = std::min<Integer>(H, 350);
    const Integer g = m.luecke, th = m.kachelHoehe;
    // When the measured heading plus a small margin no longer fits into a third of the row, the
    // tiles go into two rows.
    m.Kompakt = m.kachelBreite < kopfBreite + wx(10);
    if (m.Kompakt) {
        // Two tiles above, the evaluations below across both. For W = 400 and H = 500 the gap is 4
        // and a tile 182 by 191: the upper ones span x = 16 to 198 and 206 to 388 from y = 58, the
        // lower one 16 to 384 from y = 253.
        const Integer tw = Rund(W / 2.2), h = Rund((th - g) / 2.0), top = Rund((H - th) / 2.0);
        m.kachelBreite = tw;
        m.kachel[TFilterDipForm::kDiplome] = TRect(4 * g, top, 4 * g + tw, top + h);
        m.kachel[TFilterDipForm::kFilter] = TRect(4 * g + tw + 2 * g, top, 4 * g + 2 * tw + 2 * g, top + h);
        m.kachel[TFilterDipForm::kAuswertungen] = TRect(4 * g, top + h + g, 4 * g + 2 * tw + g, top + 2 * h + g);
    } else {
        const Integer tw = m.kachelBreite, top = Rund((H - th) / 2.0);
        Integer x = 4 * g;
        // The list fixes the order from left to right, independent of the numeric values of the
        // tile constants, which serve only as indexes.
        for (Integer k : {TFilterDipForm::kDiplome, TFilterDipForm::kFilter, TFilterDipForm::kAuswertungen}) {
            m.kachel[k] = TRect(x, top, x + tw, top + th);
            x += tw + 2 * g;
        }
    }
    return m;
}

// Sets the labels side by side, starts a new row where one would reach into the right margin, and
// returns the height the bar needs. With breite 800, rand 200, links 30, oben 30, mindest 75 and
// three labels of 250 by 20, the first two stand at x = 0 and 250; the third would end at 750,
// beyond 600, and goes to x = 30, y = 50. The result is max(70, 75) = 75.
Integer DipTabsPlatzieren(const std::vector<TControl*>& controls, Integer breite, Integer oben, Integer rand, Integer links,
                          Integer mindest) {
    // The bar is as high as the first row (the first tab label's height below `oben`), at least `mindest`.
    const TControl* erstes = controls.size() > 1 ? controls[1] : controls.empty() ? nullptr : controls[0];
    Integer x = 0, y = oben, hoehe = std::max<Integer>(mindest, erstes ? oben + erstes->Height() : 0);
    for (TControl* c : controls) {
        // A missing control takes no room and leaves the position unchanged.
        if (!c) continue;
        if (breite - rand < x + c->Width()) {
            y += c->Height();
            x = links;
            hoehe = std::max<Integer>(y + c->Height(), mindest);
        }
        c->SetLeft(x);
        c->SetTop(y);
        x += c->Width();
    }
    return hoehe;
}

// ---------------------------------------------------------------- creation

TFilterDipForm* TFilterDipForm::initDirekt(TComponent* aowner, Integer was) { return new TFilterDipForm(aowner, was); }

// Builds the window in a fixed order, because later parts use earlier ones: stage and pages, the
// tab bars over those pages, the overview, the tables, the browser controllers on them, the QSO
// list helper, and at the end look, layout and first tab. A new part must come after everything it
// reads.
TFilterDipForm::TFilterDipForm(TComponent* aowner, Integer) : TqkForm(aowner, false) {
    Spur(u"TFilterDipForm.FormCreate in", 1);
    dbAuswertungEig = std::make_unique<TdbProject>(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    SetName(u"FilterDipForm");
    SetKeyPreview(true);
    SetHelpContext(kHilfeFenster);
    SetClientSize(1200, 800);
    Font().SetName(u"Arial");
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
    // Closing is not refused here. The closing work runs only while the window is active;
    // DoFormCloseOderHide clears aktiv, so the destructor does not repeat it.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (aktiv) DoFormCloseOderHide();
    };
    // Can fire while the constructor is still building. pFormFilterResize therefore returns at
    // once until both the stage and the QSO page control exist.
    OnResize = [this](TObject*) { pFormFilterResize(); };
    const bool allg = KV7Fkt(eKV7FktAllg), neu = KV7Fkt(eKV7FktNurNeuLayout);
    const TColor hg = Setups().HintergrundColor_gc(true, eFarbschemaNo);

    pFormFilter_ = Neu<TqkPaintPanel>(this, this, u"pFormFilter");
    pFormFilter_->SetBevelOuter(bvNone);
    pFormFilter_->SetAlign(alClient);
    pFormFilter_->SetColor(hg);
    // With this switch the content stays hidden at first; AnpassungNachZoom makes it visible and
    // then lays out the overview once.
    if (KV7Fkt(eKV7FktSpeed)) pFormFilter_->SetVisible(false);
    pFormFilter_->OnResize = [this](TObject*) { pFormFilterResize(); };

    container = Neu<TPageControl>(this, pFormFilter_, u"container");
    container->SetAlign(alClient);
    container->SetPageFrame(false);
    auto sheet = [this](const char16_t* name) {
        auto* t = Neu<TTabSheet>(this, container, name);
        t->SetPageControl(container);
        // These sheets are storage for panels and targets of code, so the user gets no tab for
        // them.
        t->SetTabVisible(false);
        return t;
    };
    tabdipauswertung = sheet(u"tabdipauswertung");
    tablogs = sheet(u"tablogs");
    tabauswahlergebnis = sheet(u"tabauswahlergebnis");
    tabstart = sheet(u"tabstart");
    tabauswahl = sheet(u"tabauswahl");
    tabweitere = sheet(u"tabweitere");
    tabaktuell = sheet(u"tabaktuell");
    tabUebersicht = sheet(u"tabUebersicht");
    container->OnChange = [this](TObject*) { containerChange(); };

    // The stage: setVisibleP moves a part here to show it and back to its home sheet to hide it.
    // Being a child of this panel is half of what isVisibleP tests.
    pUntergrund = Neu<TqkPaintPanel>(this, tabaktuell, u"pUntergrund");
    pUntergrund->SetBevelOuter(bvNone);
    pUntergrund->SetAlign(alClient);
    pUntergrund->SetColor(hg);
    pUntergrund->OnResize = [this](TObject*) { pFormFilterResize(); };

    // Parts placed on the stage on demand.
    panelReportTitel_ = Neu<TqkPaintPanel>(this, tabweitere, u"panelReportTitel_");
    panelReportTitel_->SetBevelOuter(bvNone);
    panelReportTitel_->SetHeight(40);
    lReportTitel = Neu<TLabel>(this, panelReportTitel_, u"lReportTitel");
    lReportTitel->SetBounds(20, 8, 500, 24);
    lReportTitel->Font().SetHeight(-19);
    lReportTitel->Font().SetStyle({fsBold});
    lReportTitel->SetCaption(Uebersetze(u"Diplomauswertungen"));
    lDipAuswertungText = Neu<TLabel>(this, tabweitere, u"lDipAuswertungText");
    lDipAuswertungText->SetWordWrap(true);
    lDipAuswertungText->SetAutoSize(false);
    lDipAuswertungText->SetBounds(30, 0, 900, 40);
    panelstart = Neu<TqkPaintPanel>(this, tabstart, u"panelstart");
    panelAuswahl_ = Neu<TqkPaintPanel>(this, tabauswahl, u"panelAuswahl_");
    panelAuswahlErgebnis_ = Neu<TqkPaintPanel>(this, tabauswahlergebnis, u"panelAuswahlErgebnis_");

    panelDipAuswertung_ = Neu<TqkPaintPanel>(this, tabdipauswertung, u"panelDipAuswertung_");
    panelDipAuswertung_->SetBevelOuter(bvNone);
    pcLC = Neu<TPageControl>(this, panelDipAuswertung_, u"pcLC");
    pcLC->SetAlign(alClient);
    pcLC->OnChanging = [this](TObject*, bool& darf) { pcLCChanging(darf); };
    pcLC->OnChange = [this](TObject*) { pcLCChange(); };
    BaueAwardSeiten();

    pcLogs_ = Neu<TPageControl>(this, tablogs, u"pcLogs_");
    pcLogs_->OnChanging = [this](TObject*, bool& darf) { pcLogs_Changing(darf); };
    pcLogs_->OnChange = [this](TObject*) {
        if (QSOListen) QSOListen->ListeGewechselt();
    };
    BaueLogSeiten();

    // The sheets must exist by now, since the bar takes its captions from them. The labels lie in
    // pairs of spacer and tab, which puts the three clickable ones at 1, 3 and 5.
    BaueTabBar(panelTabsDipAuswertung, TabsDipAuswertung, u"panelTabsDipAuswertung",
               {u"Diplome", u"Filter", u"Auswertungen"}, {psDiplome, psFilter, psAuswertungen});
    ltabsdiplome = TabsDipAuswertung[1];
    lTabsFilter = TabsDipAuswertung[3];
    ltabsAuswertungen = TabsDipAuswertung[5];
    ltabsdiplome->OnClick = [this](TObject*) { ltabsdiplomeClick(); };
    lTabsFilter->OnClick = [this](TObject*) { lTabsFilterClick(); };
    ltabsAuswertungen->OnClick = [this](TObject*) { ltabsAuswertungenClick(); };
    BaueTabBar(panelTabsLogs, TabsLogs, u"panelTabsLogs",
               {u"alle QSO", u"Vorauswahl", u"Auswahl", u"Eingereicht", u"Bestätigt", u"Gesperrt"},
               {Logs[0].sheet, Logs[1].sheet, Logs[2].sheet, Logs[3].sheet, Logs[4].sheet, Logs[5].sheet});
    for (Integer i = 0; i < 6; ++i) {
        TTabSheet* ziel = Logs[i].sheet;
        // The click runs the same steps as the page control's own events: ask pcLogs_Changing,
        // switch, then tell the list helper. Without the question a list could be changed while a
        // selection is still running.
        TabsLogs[1 + 2 * i]->OnClick = [this, ziel](TObject*) {
            bool darf = true;
            pcLogs_Changing(darf);
            if (!darf) return;
            pcLogs_->SetActivePage(ziel);
            if (QSOListen) QSOListen->ListeGewechselt();
        };
    }

    // The overview page with its three tiles.
    pForm = Neu<TqkPaintPanel>(this, tabUebersicht, u"pForm");
    pForm->SetBevelOuter(bvNone);
    pForm->SetAlign(alClient);
    pForm->SetMuster(ePaintPSeiten);
    auto* kopf = Neu<TqkPaintPanel>(this, pForm, u"panelUebersichtTitel");
    kopf->SetBevelOuter(bvNone);
    kopf->SetAlign(alTop);
    kopf->SetHeight(36);
    kopf->SetColor(clNavy);
    lueberschriftallgkv7 = Neu<TLabel>(this, kopf, u"lueberschriftallgkv7");
    lueberschriftallgkv7->SetBounds(24, 8, 700, 20);
    lueberschriftallgkv7->Font().SetColor(clYellow);
    lueberschriftallgkv7->Font().SetStyle({fsBold});
    lueberschriftallgkv7->Font().SetHeight(-15);
    lueberschriftallgkv7->SetTransparent(true);
    // On the stage the title stands above the tabs.
    kopf->SetParent(pFormFilter_);
    kopf->SetVisible(allg);
    panelUebersicht = Neu<TqkPaintPanel>(this, pForm, u"panelUebersicht");
    panelUebersicht->SetBevelOuter(bvNone);
    panelUebersicht->SetAlign(alClient);
    panelUebersicht->SetMuster(ePaintPSeiten);
    panelUebersicht->OnResize = [this](TObject*) { panelUebersichtResize(); };
    panelUebersicht->OnMouseLeave = [this](TObject*) {
        for (TKachel& k : Kacheln)
            if (k.panel) k.panel->ChangeZustand(ePaintBtnNormal, true, false);
    };
    // Must exist before the tiles, because BaueKachel stores its drawn pictures here and the
    // images look them up by name.
    ImageCollection1 = new TImageCollection(this);
    BaueKachel(kAuswertungen, u"Export", u"Diplomauswertung", u"AUSWERTUNGEN",
               u"Start der Auswertungen und Darstellung des Erfüllungsstandes für einzelne Diplome", 70);
    BaueKachel(kDiplome, u"Fotos", u"Diplomlisten", u"AUSSCHREIBUNGEN",
               u"Textsammlung mit eigenen oder importierten Diplom-Beschreibungen", 120);
    BaueKachel(kFilter, u"QSOListen", u"Diplomfilter", u"FILTER",
               u"Selbsterstellte oder importierte Filter für das Auffinden der gültigen QSOs", 50);

    // The tables and the three award lists.
    browdbFilter = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
    browdbDiplom = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    browdbAuswertungEig = std::make_unique<TdbProject>(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    FilterBrowCtrl = std::make_unique<TDipFilterBrowCtrl>(Filter.brow, false, browdbFilter.get(), GetSkalForm(), ebrLayoutLang);
    DiplomBrowCtrl = std::make_unique<TDipDiplomBrowCtrl>(Diplome.brow, false, browdbDiplom.get(), GetSkalForm(), ebrLayoutLang);
    AuswertungBrowCtrl = std::make_unique<TDipAuswertungBrowCtrl>(Auswertungen.brow, false, browdbAuswertungEig.get(),
                                                                  GetSkalForm(), ebrLayoutLang);
    FilterBrowCtrl->UpdateBrow();
    DiplomBrowCtrl->UpdateBrow();
    AuswertungBrowCtrl->UpdateBrow();

    container->SetActivePage(neu ? tabUebersicht : tabaktuell);
    InFilter = false;
    SetColor(hg);
    String name;
    // The caption names the current project. A project without a name is shown by its import file,
    // and without either the part after the dash stays empty.
    if (TdbProject* akt = oProjecte ? Projecte().getAktProject() : nullptr) {
        name = akt->Name();
        if (name.empty()) name = akt->getLL_().ImportDatei.empty() ? String() : kv::detail::Txt(akt->getLL_().ImportDatei);
    }
    SetCaption(Uebersetze(u"Korvane - Diplomauswertungen") + u"  -  " + name);

    dbSelect = std::make_unique<TdbSelect>(eSelect, eTreiberSQLite);
    // Marks left in the table are dropped, so a new window starts with none, and the labels below
    // show the count that results.
    dbSelect->LeereTabelle(false);
    dbCallCB = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
    dbCallNotiz = std::make_unique<TdbCall>(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    const String markiert = IntToStr(dbSelect->RecordCount());
    for (TLabel* l : lMarkiert)
        if (l) l->SetCaption(markiert);
    NurWennListe = std::make_unique<TStringList>();
    nichtWennListe = std::make_unique<TStringList>();
    QSOListen = std::make_unique<TDipQSOListen>(*this);

    for (TListenSeite* s : {&Diplome, &Filter, &Auswertungen}) LayoutListenseite(*s, 120);
    for (TListenSeite& s : Logs) LayoutListenseite(s, 120);
    if (KV7Fkt(eKV7FktRechts)) {
        // The panel gets no access to the lists themselves. It calls back through these two
        // functions, one for the six QSO lists and one for the three award lists.
        ShowControlRechtsCtrl = std::make_unique<TDiplomControlRechtsCtrl>(
            this, [this](bool s, bool u) { RechtsAktualisiereLogs(s, u); }, [this] { RechtsAktualisiereListen(); });
        // When this window is itself the scaling form there is no separate main form to refresh
        // yet, so the step is left to FormShow.
        if (GetSkalForm() != this) AktualisiereRechts();
    }
    if (!Klassisch()) {
        // Outside the classic scheme the label bars and the left menu do the switching, so the
        // tabs of both page controls are hidden.
        for (TPageControl* pc : {pcLC, pcLogs_}) {
            pc->SetPageFrame(false);
            for (Integer i = 0; i < pc->PageCount(); ++i) pc->Pages(i)->SetTabVisible(false);
        }
        for (TqkPaintPanel* p : {pFormFilter_, pUntergrund, panelTabsDipAuswertung, panelTabsLogs}) p->SetMuster(ePaintPSeiten);
        // The small panels beside the button rows, and the rows themselves, so that a row reads
        // as one strip of the page.
        const enumPaintPanelMuster klein = neu ? ePaintPSeiten : ePaintPSeitenHell;
        const TColor schrift = Grafik().GetColorSchwarzWeiss_gc(hg, 0);
        for (TqkPaintPanel* p : PanelsBeiDenKnoepfen()) {
            p->SetMuster(klein);
            // The status line's texts stand on the pattern.
            for (Integer i = 0; i < p->ControlCount(); ++i)
                if (auto* l = dynamic_cast<TLabel*>(p->Controls(i))) {
                    l->SetTransparent(true);
                    l->Font().SetColor(schrift);
                }
        }
        for (TListenSeite* s : Seiten()) {
            s->buttons->SetMuster(klein);
            LayoutObjekt().changebtn(this, s->buttons, 32, true, 0);
        }
    } else if (allg) {
        // The classic scheme hides only the award tabs here, because the left menu replaces them.
        // The six QSO lists keep their tabs.
        for (Integer i = 0; i < pcLC->PageCount(); ++i) pcLC->Pages(i)->SetTabVisible(false);
    }
    if (allg) {
        LinksMenue = new TqkLinksMenue(this);
        LinksMenue->SetParent(panelDipAuswertung_);
        // The first argument is the entry's number. LinksMenueClick switches on it and the callers
        // of setAktuell_ pass it, so 0 to 3 must keep their meaning in all these places.
        LinksMenue->Add(0, true, Uebersetze(u"Diplome"), false, u"diplome-diplom", false);
        LinksMenue->Add(1, true, Uebersetze(u"Filter"), false, u"diplome-filter", false);
        LinksMenue->Add(2, true, Uebersetze(u"Auswertungen"), false, u"diplome-auswertung", false);
        // The nine list pages and the bottom panels of the award tabs.
        if (!Klassisch()) {
            for (TListenSeite* s : Seiten())
                for (TqkPaintPanel* p : {s->seite, s->abstand}) p->SetMuster(ePaintPSeiten);
            // The award tabs' titles stand in the window's title bar above.
            for (TListenSeite* s : {&Diplome, &Filter, &Auswertungen}) {
                s->unten->SetMuster(ePaintPSeiten);
                s->oben->SetVisible(false);
            }
        }
        if (neu) LinksMenue->Add(3, true, Uebersetze(u"Diplomauswertungen - Übersicht"), false, u"Pfeile\\pfeil_nav_links", true);
        LinksMenue->InitLayout(ImageCollection1, eFarbNrLogCheck, 0, false, false, [this](TObject*) { LinksMenueClick(); }, 0,
                               Uebersetze(u"Auswahl der Liste:"), Uebersetze(u"Liste:"));
        if (neu) LinksMenue->setAktuell_(3);
        panelDipAuswertung_->SetMuster(ePaintPSeiten);
        lueberschriftallgkv7->SetCaption(Uebersetze(u"DIPLOM-AUSWERTUNGEN - ÜBERSICHT"));
    }
    if (allg) {
        // From here on both parts fill the stage by alignment. That is why pFormFilterResize has
        // nothing to place for this layout and returns early.
        for (TControl* c : std::initializer_list<TControl*>{pcLogs_, panelDipAuswertung_}) c->SetAlign(alClient);
        lDipAuswertungText->SetAlign(alBottom);
    }
    // The window opens on the evaluations. pcLCChange is called by hand so that hint text, theme
    // and title fit the page from the start.
    pcLC->SetActivePage(psAuswertungen);
    pcLCChange();
    pcLogs_->SetActivePage(Logs[0].sheet);
    // Sends the award parts to their home sheets first and then puts on the stage those that the
    // colour scheme wants, so the start does not depend on where they were built.
    VerbergeDipAuswertung();
    ZeigeDipAuswertung();
    pFormFilterResize();
    containerChange();
    Spur(u"TFilterDipForm.FormCreate out", 2);
}

TFilterDipForm::~TFilterDipForm() {
    // Comes first, because the closing work saves columns and may build a summary, and for that
    // the controllers and tables must still be there.
    PreFormDestroy();
    QSOListen.reset();
    // The animations were built on the tiles' image controls, so they go while those controls
    // still live.
    for (TKachel& k : Kacheln) k.animation.reset();
    ShowControlRechtsCtrl.reset();
    // The controllers unbind their lists before the lists go with the form's controls.
    FilterBrowCtrl.reset();
    DiplomBrowCtrl.reset();
    AuswertungBrowCtrl.reset();
    if (NurWennListe) NurWennListe->Clear();
    if (nichtWennListe) nichtWennListe->Clear();
    NurWennListe.reset();
    nichtWennListe.reset();
    dbCallCB.reset();
    dbCallNotiz.reset();
    dbSelect.reset();
    browdbFilter.reset();
    browdbDiplom.reset();
    browdbAuswertungEig.reset();
    // The six QSO tables were opened on the view of dbAuswertungEig and must be deleted before it,
    // which happens two lines below.
    OeffneQSOTabellen(false);
    FortschrittWinCtrl.reset();
    dbAuswertungEig.reset();
    // The content panel comes home from the main window, so that its controls go with the form.
    if (pFormFilter_ && pFormFilter_->Parent() != this) pFormFilter_->SetParent(this);
}

// Lists the three award pages and then the six QSO pages. The pointers lead to members of the
// form, so they hold as long as the window does.
std::vector<TFilterDipForm::TListenSeite*> TFilterDipForm::Seiten() {
    std::vector<TListenSeite*> r{&Diplome, &Filter, &Auswertungen};
    for (TListenSeite& s : Logs) r.push_back(&s);
    return r;
}

std::vector<TqkPaintPanel*> TFilterDipForm::PanelsBeiDenKnoepfen() {
    // Every page's right-hand button group, and each QSO list's status panel.
    std::vector<TqkPaintPanel*> r;
    // All nine pages have a right-hand group, but BaueLogSeiten gives a status panel only to the
    // QSO lists; the null test skips the others.
    for (TListenSeite* s : Seiten())
        for (TqkPaintPanel* p : {s->rechts, s->status})
            if (p) r.push_back(p);
    return r;
}

// Builds one list page: title at the top, bottom panel with bevels and button row, and the browser
// in the space left between them. The names of the controls are derived from `name`, so it must
// differ from page to page.
void TFilterDipForm::BaueSeite(TListenSeite& s, TWinControl* parent, const String& name, const String& titel) {
    s.seite = Neu<TqkPaintPanel>(this, parent, u"panel" + name);
    s.seite->SetBevelOuter(bvNone);
    s.seite->SetAlign(alClient);
    s.oben = Neu<TqkPaintPanel>(this, s.seite, u"panel" + name + u"Oben");
    s.oben->SetBevelOuter(bvNone);
    s.oben->SetAlign(alTop);
    s.oben->SetHeight(34);
    s.caption = Neu<TLabel>(this, s.oben, u"l" + name + u"Caption");
    s.caption->SetBounds(20, 6, 600, 22);
    s.caption->Font().SetHeight(-17);
    s.caption->Font().SetStyle({fsBold});
    s.caption->SetCaption(titel);
    s.unten = Neu<TqkPaintPanel>(this, s.seite, u"panel" + name + u"Unten");
    s.unten->SetBevelOuter(bvNone);
    s.unten->SetAlign(alBottom);
    s.unten->SetHeight(120);
    s.bevel1 = Neu<TBevel>(this, s.unten, u"bevel" + name + u"unten");
    s.bevel1->SetBounds(0, 0, 100, 2);
    s.bevel2 = Neu<TBevel>(this, s.unten, u"bevel" + name + u"unten2");
    s.bevel2->SetBounds(0, 4, 100, 2);
    s.abstand = Neu<TqkPaintPanel>(this, s.unten, u"panel" + name + u"Abstand");
    s.abstand->SetBevelOuter(bvNone);
    s.abstand->SetAlign(alTop);
    s.abstand->SetHeight(10);
    s.buttons = Neu<TqkPaintPanel>(this, s.unten, u"panelbuttons" + name + u"Kv4");
    s.buttons->SetBevelOuter(bvNone);
    s.buttons->SetBounds(0, 18, 1000, 85);
    s.buttons->SetAnchors(akLeft | akTop | akRight);
    s.rechts = Neu<TqkPaintPanel>(this, s.buttons, u"panelbuttons" + name + u"rechtsKv4");
    s.rechts->SetBevelOuter(bvNone);
    s.rechts->SetAlign(alRight);
    s.rechts->SetWidth(260);
    s.brow = new TqkBrow(this);
    s.brow->SetName(u"Brow" + name);
    s.brow->SetParent(s.seite);
    s.brow->SetAlign(alClient);
    // The handler keeps a reference to s. BaueSeite may therefore be given only page records that
    // live as long as the form, such as its members, and no local one.
    s.unten->OnResize = [this, &s](TObject*) { panelUntenResize(s); };
}

// Makes a button and, if a popup is given, a menu entry with the same caption and action. Both run
// the same function, so a button that is hidden later remains reachable through the menu.
TqkBitBtn* TFilterDipForm::Knopf(TListenSeite& s, const char16_t* name, const String& caption, TPopupMenu* popup,
                                 const std::function<void()>& tun, bool rechts) {
    auto* b = Neu<TqkBitBtn>(this, rechts ? s.rechts : s.buttons, name);
    b->SetCaption(caption);
    // Placed behind the buttons before it, in the order they are made.
    b->SetLeft(rechts ? 0 : 100000);
    b->SetAlign(rechts ? alRight : alLeft);
    // A rough width of 8 per character plus 12, at least 110: a caption of 16 characters gets 140,
    // while a short one like "Neu" gets 110.
    b->SetWidth(std::max<Integer>(110, 12 + 8 * Integer(caption.size())));
    b->OnClick = [tun](TObject*) { tun(); };
    if (popup) Menue(popup, caption, tun);
    return b;
}

void TFilterDipForm::Menue(TPopupMenu* m, const String& caption, const std::function<void()>& tun) {
    auto* i = new TMenuItem(this);
    i->SetCaption(caption);
    i->OnClick = [tun](TObject*) { tun(); };
    m->Items().Add(i);
}

// Finds an entry by its exact caption, so the caller must pass the translated text with which it
// was added. The first match wins; a missing menu or entry gives nullptr.
TMenuItem* TFilterDipForm::MenueEintrag(TPopupMenu* m, const String& caption) const {
    if (!m) return nullptr;
    for (Integer i = 0; i < m->Items().Count(); ++i)
        if (m->Items().Items(i)->Caption() == caption) return m->Items().Items(i);
    return nullptr;
}

// Builds the three award tabs with their popups, buttons and list events. It runs before the
// controllers exist, so the handlers look these up when they are called instead of keeping
// pointers.
void TFilterDipForm::BaueAwardSeiten() {
    auto blatt = [this](const char16_t* name, const String& caption) {
        auto* t = Neu<TTabSheet>(this, pcLC, name);
        t->SetPageControl(pcLC);
        t->SetCaption(caption);
        return t;
    };
    psDiplome = blatt(u"psDiplome", Uebersetze(u"Diplome"));
    psFilter = blatt(u"psFilter", Uebersetze(u"Filter"));
    psAuswertungen = blatt(u"psAuswertungen", Uebersetze(u"Auswertungen"));
    Diplome.sheet = psDiplome;
    Filter.sheet = psFilter;
    Auswertungen.sheet = psAuswertungen;
    BaueSeite(Diplome, psDiplome, u"Diplome", Uebersetze(u"Diplome"));
    BaueSeite(Filter, psFilter, u"Filter", Uebersetze(u"Filter"));
    BaueSeite(Auswertungen, psAuswertungen, u"Auswertungen", Uebersetze(u"Auswertungen"));
    popupDiplome = new TPopupMenu(this);
    popupFilter = new TPopupMenu(this);
    popupauswertung = new TPopupMenu(this);
    popupDiplomeEinlesen = new TPopupMenu(this);
    Diplome.popup = popupDiplome;
    Filter.popup = popupFilter;
    Auswertungen.popup = popupauswertung;

    auto hilfe = [](Integer nr) {
        // Returns a click handler with the help number stored in it. If the help can't be opened,
        // the user sees the message for a missing module.
        return [nr] {
            if (!Application->HelpContext(nr)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
        };
    };
    // Catalogue.
    btnDiplomNeuKv4 = Knopf(Diplome, u"btnDiplomNeuKv4", Uebersetze(u"Neu"), popupDiplome, [this] { btnDiplomNeuKv3Click(); });
    btnDiplomAendernKv4 =
        Knopf(Diplome, u"btnDiplomAendernKv4", Uebersetze(u"Ändern"), popupDiplome, [this] { btnDiplomAendernKv3Click(); });
    btnDiplomLoeschenKv4 =
        Knopf(Diplome, u"btnDiplomLoeschenKv4", Uebersetze(u"Löschen"), popupDiplome, [this] { btnDiplomLoeschenKv3Click(); });
    btnCallSucheKv4 =
        Knopf(Diplome, u"btnCallSucheKv4", Uebersetze(u"erweiterte Suche"), popupDiplome, [this] { btnDiplomSucheKv3Click(); });
    // No popup is passed, because the menu names this action differently; its entry is added by
    // hand right below.
    btnDiplomEinlesenKv4 =
        Knopf(Diplome, u"btnDiplomEinlesenKv4", Uebersetze(u"Brantek-Daten einlesen"), nullptr, [this] { btnDiplomEinlesenKv3Click(); });
    Menue(popupDiplome, Uebersetze(u"Datenbank einlesen"), [this] { btnDiplomEinlesenKv3Click(); });
    // The button has a menu of its own that offers loading the database and reading it in as two
    // separate steps.
    btnDiplomEinlesenKv4->SetqkMenue(popupDiplomeEinlesen);
    Menue(popupDiplomeEinlesen, Uebersetze(u"Datenbank aus Internet laden"), [this] { menueDiplomeinlesenladenClick(); });
    Menue(popupDiplomeEinlesen, Uebersetze(u"geladene Datenbank in Liste aufnehmen"), [this] { btnDiplomEinlesenKv3Click(); });
    Menue(popupDiplome, Uebersetze(u"Datenbank aus Internet laden"), [this] { menueDiplomeinlesenladenClick(); });
    Menue(popupDiplome, Uebersetze(u"Filter erstellen"), [this] { menDiplomeFilterClick(); });
    Menue(popupDiplome, Uebersetze(u"Drucken"), [this] { btnDiplomDruckClick(); });
    Diplome.hilfe = Knopf(Diplome, u"btnDiplomHilfeKv4", Uebersetze(u"Hilfe"), popupDiplome, hilfe(kHilfeDiplome), true);
    Diplome.ende = Knopf(Diplome, u"btnDiplomEndeKv4", Uebersetze(u"Schließen"), popupDiplome, [this] { btnLogCheckEndeKv3Click(); }, true);
    // Filters.
    btnFilterneuKv4 = Knopf(Filter, u"btnFilterneuKv4", Uebersetze(u"Neu"), popupFilter, [this] { btnFilterneuKv3Click(); });
    btnFilterKopieKv4 = Knopf(Filter, u"btnFilterKopieKv4", Uebersetze(u"Kopie"), popupFilter, [this] { btnFilterKopieKv3Click(); });
    btnFilterAendernKv4 =
        Knopf(Filter, u"btnFilterAendernKv4", Uebersetze(u"Ändern"), popupFilter, [this] { btnFilterAendernKv3Click(); });
    btnFilterLoeschenKv4 =
        Knopf(Filter, u"btnFilterLoeschenKv4", Uebersetze(u"Löschen"), popupFilter, [this] { btnFilterLoeschenKv3Click(); });
    btnFilterSucheKv4 =
        Knopf(Filter, u"btnFilterSucheKv4", Uebersetze(u"erweiterte Suche"), popupFilter, [this] { btnFilterSucheKv3Click(); });
    btnFilterImportKv4 = Knopf(Filter, u"btnFilterImportKv4", Uebersetze(u"&Import"), popupFilter, [this] { btnFilterImportKv3Click(this); });
    btnFilterExportKv4 = Knopf(Filter, u"btnFilterExportKv4", Uebersetze(u"E&xport"), popupFilter, [this] { btnFilterExportKv3Click(); });
    Menue(popupFilter, Uebersetze(u"Auswertung erstellen"), [this] { menFilterAuswertungClick(); });
    Filter.hilfe = Knopf(Filter, u"btnFilterHilfeKv4", Uebersetze(u"Hilfe"), popupFilter, hilfe(kHilfeFilter), true);
    Filter.ende = Knopf(Filter, u"btnFilterEndeKv4", Uebersetze(u"Schließen"), popupFilter, [this] { btnLogCheckEndeKv3Click(); }, true);
    // Evaluations.
    btnAuswertungNeuKv4 =
        Knopf(Auswertungen, u"btnAuswertungNeuKv4", Uebersetze(u"Neu"), popupauswertung, [this] { btnAuswertungNeuKv3Click(); });
    btnAuswertungAendernKv4 = Knopf(Auswertungen, u"btnAuswertungAendernKv4", Uebersetze(u"Ändern"), popupauswertung,
                                    [this] { btnAuswertungAendernKv3Click(); });
    btnAuswertungLoeschenKv4 = Knopf(Auswertungen, u"btnAuswertungLoeschenKv4", Uebersetze(u"Löschen"), popupauswertung,
                                     [this] { btnAuswertungLoeschenKv3Click(); });
    btnAuswertungZFKv4 =
        Knopf(Auswertungen, u"btnAuswertungZFKv4", Uebersetze(u"ZF"), popupauswertung, [this] { btnAuswertungZFKv3Click(); });
    // Changes only the button. The popup entry was made with the short caption a moment ago, so a
    // search through MenueEintrag must use "ZF".
    if (KV7Fkt(eKV7FktAllg)) btnAuswertungZFKv4->SetCaption(Uebersetze(u"Zusammenfassung"));
    btnLogCheckStartKv4 = Knopf(Auswertungen, u"btnLogCheckStartKv4", Uebersetze(u"QSO auflisten"), popupauswertung,
                                [this] { btnLogCheckStartKv3Click(); });
    Auswertungen.hilfe =
        Knopf(Auswertungen, u"btnAuswertungHilfeKv4", Uebersetze(u"Hilfe"), popupauswertung, hilfe(kHilfeAuswertung), true);
    Auswertungen.ende = Knopf(Auswertungen, u"btnLogCheckEndeKv4", Uebersetze(u"Schließen"), popupauswertung,
                              [this] { btnLogCheckEndeKv3Click(); }, true);

    // The lists' events to their controllers (nothing without one).
    auto binde = [](TqkBrow* b, auto holen) {
        // holen is called at every event. It yields nullptr before the constructor has made the
        // controller and after the destructor has reset it, and then the event does nothing.
        b->OnBuildRow = [holen](RowRec& RR) {
            if (auto* c = holen()) c->DoBrowBuildRow(RR);
        };
        b->OnSetHeaderFooter = [holen] {
            if (auto* c = holen()) c->DoBrowSetHeaderFooter();
        };
        b->OnInitSortList = [holen] {
            if (auto* c = holen()) c->DoBrowInitSortList();
        };
        b->OnSortList2Key = [holen](Integer i, TKeyStr& L, TKeyStr& H) -> Integer {
            auto* c = holen();
            // Without a controller the sort request is answered with 1 and the two keys stay as
            // they came in.
            return c ? c->DoBrowSortList2Key(i, L, H) : 1;
        };
    };
    binde(Diplome.brow, [this] { return DiplomBrowCtrl.get(); });
    binde(Filter.brow, [this] { return FilterBrowCtrl.get(); });
    binde(Auswertungen.brow, [this] { return AuswertungBrowCtrl.get(); });
    Diplome.brow->OnSuchFeld2KeyStr = [this]() -> TKeyStr {
        // Starts with an empty key, which is also the answer as long as there is no controller.
        TKeyStr k = Strings().Str2KeyStr(std::u16string_view{});
        if (DiplomBrowCtrl) k = DiplomBrowCtrl->DoBrowSuchFeld2KeyStr();
        return k;
    };
    Diplome.brow->OnBrowDoppelKlick = [this] { btnDiplomAendernKv3Click(); };
    Diplome.brow->OnBrowEnter = [this] { btnDiplomAendernKv3Click(); };
    Filter.brow->OnBrowDoppelKlick = [this] { btnFilterAendernKv3Click(); };
    Filter.brow->OnBrowEnter = [this] { btnFilterAendernKv3Click(); };
    // The lists never delete by themselves: the delete key runs the tab's delete handler.
    auto loesch = [](TListenSeite& s, std::function<void()> tun) {
        TqkBrow* b = s.brow;
        // After the tab's own handler the focus returns to the list, if its control is visible and
        // can take it. The false tells the browser not to delete the record itself.
        s.brow->OnBefore_Loesch = [b, tun]() {
            tun();
            if (TControl* c = b->GetDBControl(); c && c->Visible())
                if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus()) w->SetFocus();
            return false;
        };
    };
    loesch(Diplome, [this] { btnDiplomLoeschenKv3Click(); });
    loesch(Filter, [this] { btnFilterLoeschenKv3Click(); });
    loesch(Auswertungen, [this] { btnAuswertungLoeschenKv3Click(); });
    for (TListenSeite* s : {&Diplome, &Filter, &Auswertungen}) s->brow->SetPopupMenu(s->popup);
    // In this layout the right-hand panel and the left menu take over much of the button rows.
    // Help, closing, searching and both imports lose only their buttons; their entries in the
    // popup menus remain.
    if (KV7Fkt(eKV7FktAllg))
        for (TqkBitBtn* b : {Diplome.hilfe, Filter.hilfe, Auswertungen.hilfe, Diplome.ende, Filter.ende, Auswertungen.ende,
                             btnFilterSucheKv4, btnCallSucheKv4, btnDiplomEinlesenKv4, btnFilterImportKv4})
            b->SetVisible(false);
}

// Builds the six QSO pages. The three text tables and Logs share one index, so their rows must
// stay in the same order; OeffneQSOTabellen opens its tables in that order too.
void TFilterDipForm::BaueLogSeiten() {
    static const char16_t* const namen[6] = {u"LogGesamt", u"LogVorauswahl", u"LogAuswahl",
                                             u"LogEingereicht", u"LogBestaetigt", u"Loggesperrt"};
    static const char16_t* const captions[6] = {u"gesamtes Log", u"Vorauswahl", u"Auswahl",
                                                u"eingereicht", u"bestätigt", u"gesperrt / abgelehnt"};
    static const char16_t* const kurz[6] = {u"Gesamt", u"Vorauswahl", u"Auswahl", u"Eingereicht", u"Bestaetigt", u"Gesperrt"};
    for (Integer i = 0; i < 6; ++i) {
        TListenSeite& s = Logs[i];
        s.sheet = Neu<TTabSheet>(this, pcLogs_, u"ps" + String(namen[i]));
        s.sheet->SetPageControl(pcLogs_);
        s.sheet->SetCaption(Uebersetze(captions[i]));
        BaueSeite(s, s.sheet, namen[i], Uebersetze(captions[i]));
        s.status = Neu<TqkPaintPanel>(this, s.unten, u"panelstatus" + String(kurz[i]) + u"Kv4");
        s.status->SetBevelOuter(bvNone);
        s.status->SetBounds(0, 100, 600, 20);
        // Each list has two counters of its marks: the even index lies hidden on the bottom panel,
        // the odd one is visible in the status line. List 2 thus owns lMarkiert[4] and
        // lMarkiert[5].
        lMarkiert[2 * i] = Neu<TLabel>(this, s.unten, u"lMarkiert" + String(kurz[i]) + u"EintraegeKv3");
        lMarkiert[2 * i + 1] = Neu<TLabel>(this, s.status, u"lMarkiert" + String(kurz[i]) + u"EintraegeKv4");
        s.eintraege = Neu<TLabel>(this, s.status, u"l" + String(kurz[i]) + u"Eintraege");
        s.eintraege->SetCaption(Uebersetze(u"markiert:"));
        s.eintraege->SetBounds(10, 2, 80, 16);
        lMarkiert[2 * i + 1]->SetBounds(94, 2, 80, 16);
        lMarkiert[2 * i]->SetVisible(false);
        // The delete key has no effect in the browser of a QSO list; records leave a list through
        // the methods of TDipQSOListen.
        s.brow->OnBefore_Loesch = [] { return false; };
    }
}

// Fills `labels` with two entries per tab: the spacer of tab i at 2 * i and the clickable label at
// 2 * i + 1. LayoutTabBar finds a label's page from this position, so the tabs must come in page
// order.
void TFilterDipForm::BaueTabBar(TqkPaintPanel*& bar, std::vector<TLabel*>& labels, const String& name,
                                const std::vector<String>& captions, const std::vector<TTabSheet*>& ziele) {
    bar = Neu<TqkPaintPanel>(this, tabweitere, name);
    bar->SetBevelOuter(bvNone);
    bar->SetHeight(75);
    labels.clear();
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* vor = Neu<TLabel>(this, bar, name + (i == 0 ? u"Links" : u"Trenner" + IntToStr(Integer(i))));
        vor->SetCaption(i == 0 ? String() : String(u"  |  "));
        vor->SetAutoSize(i != 0);
        if (i == 0) vor->SetWidth(30);
        auto* l = Neu<TLabel>(this, bar, name + IntToStr(Integer(i) + 1));
        // The sheet's caption wins over the given text, which serves only if there is no sheet.
        // The bar and the page thus carry the same name.
        l->SetCaption(ziele[i] ? ziele[i]->Caption() : Uebersetze(captions[i]));
        l->SetCursor(crHandPoint);
        labels.push_back(vor);
        labels.push_back(l);
    }
}

// ---------------------------------------------------------------- page model

bool TFilterDipForm::isVisibleP(TControl* c) const { return c && c->Parent() == pUntergrund && c->Visible(); }

// Shows a part by moving it to the stage, or hides it and takes it home. Parent and visibility
// change together, as isVisibleP demands both.
void TFilterDipForm::setVisibleP(TControl* c, bool zeigen, TWinControl* heimat) {
    if (!c) return;
    if (zeigen) {
        if (c->Parent() != pUntergrund) c->SetParent(pUntergrund);
        c->SetVisible(true);
        return;
    }
    c->SetVisible(false);
    // Only a part that stands on the stage is sent home; one that was moved elsewhere keeps its
    // parent and is merely hidden.
    if (c->Parent() == pUntergrund && heimat) c->SetParent(heimat);
}

void TFilterDipForm::VerbergeDipAuswertung() {
    setVisibleP(panelReportTitel_, false, tabweitere);
    setVisibleP(panelDipAuswertung_, false, tabdipauswertung);
    setVisibleP(panelTabsDipAuswertung, false, tabweitere);
}

// Puts the award view on the stage. The report title appears only in the classic scheme and the
// label bar only in the others, so the two do not show together.
void TFilterDipForm::ZeigeDipAuswertung() {
    setVisibleP(panelAuswahl_, false, tabauswahl);
    setVisibleP(panelReportTitel_, Klassisch(), tabweitere);
    setVisibleP(panelDipAuswertung_, true, tabdipauswertung);
    setVisibleP(lDipAuswertungText, true, tabweitere);
    setVisibleP(panelTabsDipAuswertung, !Klassisch(), tabweitere);
}

// Deletes the six tables first in either case, so opening again gives new objects. A pointer taken
// from dbQSO before the call is invalid afterwards and must be fetched again.
bool TFilterDipForm::OeffneQSOTabellen(bool oeffnen) {
    for (TdbQSO*& q : dbQSO) {
        delete q;
        q = nullptr;
    }
    // Closing, or opening without an evaluation table, leaves all six entries null. The result is
    // true here as well, so callers have to test the pointers.
    if (!oeffnen || !dbAuswertungEig) return true;
    static constexpr enumLbWas arten[6] = {eLbFiGesamt, eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    for (Integer i = 0; i < 6; ++i) dbQSO[i] = new TdbQSO(&dbAuswertungEig->QSOSicht(), arten[i], eDBFlushNein, eTreiberSQLite);
    return true;
}

// ---------------------------------------------------------------- tabs

namespace {
void WaehleAwardTab(TFilterDipForm& f, TTabSheet* ziel, const String& wo) {
    // The drawing lock is taken only with the speed switch; otherwise it gets no panel. As a local
    // object it is released at the end of the function, also after an exception.
    TSperre sperre(KV7Fkt(eKV7FktSpeed) ? static_cast<TWinControl*>(f.pFormFilter_) : nullptr, f.allwindowlocked, wo);
    if (f.container->ActivePage() != f.tabaktuell) f.container->SetActivePage(f.tabaktuell);
    bool darf = true;
    // Saves the columns of the page being left, so it must run before SetActivePage. The answer in
    // darf can be ignored, because pcLCChanging permits every change.
    f.pcLCChanging(darf);
    f.pcLC->SetActivePage(ziel);
    f.pcLCChange();
    f.containerChange();
}
}  // namespace

void TFilterDipForm::SchalteAwardTab(TTabSheet* ziel, Integer links) {
    // The left menu marks its entry; the tab itself is switched here, whether or not the menu
    // reports the entry again.
    if (LinksMenue) LinksMenue->setAktuell_(links);
    WaehleAwardTab(*this, ziel, u"TFilterDipForm.SchalteAwardTab");
}

void TFilterDipForm::ltabsdiplomeClick() { SchalteAwardTab(psDiplome, 0); }
void TFilterDipForm::lTabsFilterClick() { SchalteAwardTab(psFilter, 1); }
void TFilterDipForm::ltabsAuswertungenClick() { SchalteAwardTab(psAuswertungen, 2); }

// The way of the left menu: these three switch the tab but leave the menu's mark alone, since the
// menu has just set it. Clicks on the tab labels go through SchalteAwardTab, which moves the mark
// as well.
void TFilterDipForm::imgschalterDiplomeClick() { WaehleAwardTab(*this, psDiplome, u"TFilterDipForm.imgschalterDiplomeClick"); }
void TFilterDipForm::imgschalterFilterClick() { WaehleAwardTab(*this, psFilter, u"TFilterDipForm.imgschalterFilterClick"); }
void TFilterDipForm::imgschalterAuswertungenClick() {
    WaehleAwardTab(*this, psAuswertungen, u"TFilterDipForm.imgschalterAuswertungenClick");
}

void TFilterDipForm::lSchalterUebersichtClick() {
    container->SetActivePage(tabUebersicht);
    containerChange();
    // The overview may have been out of sight when the window changed its size, so the tiles are
    // laid out again after the page has come to the front.
    panelUebersichtResize();
}

void TFilterDipForm::LinksMenueClick() {
    if (!LinksMenue) return;
    switch (LinksMenue->AuswahlNr_) {
    case 0: imgschalterDiplomeClick(); break;
    case 1: imgschalterFilterClick(); break;
    case 2: imgschalterAuswertungenClick(); break;
    case 3: lSchalterUebersichtClick(); break;
    default: break;
    }
}

void TFilterDipForm::Kachel(Integer nr) {
    // The stage comes to the front before the tab is chosen. A number other than those of the
    // evaluations and the catalogue leads to the filters.
    container->SetActivePage(tabaktuell);
    if (nr == kAuswertungen) ltabsAuswertungenClick();
    else if (nr == kDiplome) ltabsdiplomeClick();
    else lTabsFilterClick();
    containerChange();
}

// Saves the column settings of the list that is about to be left, if its controller exists. It
// refuses no change, unlike pcLogs_Changing.
void TFilterDipForm::pcLCChanging(bool& darf) {
    TTabSheet* p = pcLC->ActivePage();
    if (p == psDiplome && DiplomBrowCtrl) DiplomBrowCtrl->SchreibeSpalten();
    else if (p == psFilter && FilterBrowCtrl) FilterBrowCtrl->SchreibeSpalten();
    else if (p == psAuswertungen && AuswertungBrowCtrl) AuswertungBrowCtrl->SchreibeSpalten();
    darf = true;
}

// Brings everything that depends on the award tab into line with it: tab bar, hint text, theme and
// title. It reads the active page, so a switch by code must call it after SetActivePage.
void TFilterDipForm::pcLCChange() {
    LayoutTabsDipAuswertung();
    TTabSheet* p = pcLC->ActivePage();
    TListenSeite* s = nullptr;
    enumThemaMusterID thema = eThemaMusterIDNone;
    if (p == psAuswertungen) {
        lDipAuswertungText->SetCaption(Uebersetze(u"Erstellen Sie Diplomauswertungen, indem Sie hier festlegen, für welches "
                                                  u"Log und mit welchem Filter die Auswahl stattfinden soll. Betätigen Sie "
                                                  u"dann die Schaltfläche") +
                                       u" \"" + Uebersetze(u"QSO auflisten") + u"\".");
        s = &Auswertungen;
        thema = eThemaMusterIDDipAuswertung;
    } else if (p == psDiplome) {
        lDipAuswertungText->SetCaption(DipKatalogHinweis());
        s = &Diplome;
        thema = eThemaMusterIDDipDiplom;
    } else if (p == psFilter) {
        lDipAuswertungText->SetCaption(Uebersetze(u"Die Filter legen fest, wie die QSOs ausgewählt werden sollen. Für jede "
                                                  u"automatisch zu erstellende Auswertung benötigen Sie einen zum Diplom "
                                                  u"passenden Filter, der hier erstellt oder ausgewählt werden kann."));
        s = &Filter;
        thema = eThemaMusterIDDipFilter;
    }
    // Without a known tab there is no list whose caption could be shown; the overview title is set
    // and the theme stays as it is.
    if (!s) {
        lueberschriftallgkv7->SetCaption(Uebersetze(u"DIPLOM-AUSWERTUNGEN - ÜBERSICHT"));
        return;
    }
    // Each tab has its own background theme; the widening below repaints with it.
    pFormFilter_->SetThemaMusterID(thema, false);
    pFormFilter_->SetWidth(pFormFilter_->Width() + 1);
    // While another page of the container is in front, such as the overview, the title there must
    // not be replaced by that of an award list.
    if (container->ActivePage() == tabaktuell) lueberschriftallgkv7->SetCaption(s->caption->Caption());
}

void TFilterDipForm::containerChange() {
    if (container->ActivePage() == tabaktuell) {
        TTabSheet* p = pcLC->ActivePage();
        // A page that is neither filter nor catalogue counts as the evaluations, so the title has
        // a source in each case.
        TListenSeite& s = p == psFilter ? Filter : p == psDiplome ? Diplome : Auswertungen;
        lueberschriftallgkv7->SetCaption(s.caption->Caption());
    } else if (container->ActivePage() == tabUebersicht) {
        lueberschriftallgkv7->SetCaption(Uebersetze(u"DIPLOM-AUSWERTUNGEN - ÜBERSICHT"));
    }
}

void TFilterDipForm::pcLogs_Changing(bool& darf) {
    // While a selection runs, its list must stay in front, so the change is refused and the reason
    // is shown. The flag InFilter is the only thing tested.
    darf = !InFilter;
    if (!darf)
        Messages().qkFehler(Uebersetze(u"Zuvuzevauswahl noch aktiv. Beenden Sie erst den Auswahlvorgang oder warten Sie die "
                                       u"Auswahl ab."));
}

// Restyles a bar and places its labels anew. The bar is hidden during the work and comes back only
// if it stands on the stage. It is called after each tab change too, as the active label is larger
// and may move its neighbours.
void TFilterDipForm::LayoutTabBar(TqkPaintPanel* bar, const std::vector<TLabel*>& labels, TPageControl* pc, bool oben) {
    if (Klassisch() || !bar) return;
    bar->SetVisible(false);
    const TColor hg = bar->Color();
    const Integer schrift = RemFontX(1.1, nullptr);
    bar->Font().SetSize(schrift);
    bar->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(hg, 0));
    std::vector<TControl*> controls;
    for (size_t i = 0; i < labels.size(); ++i) {
        TLabel* l = labels[i];
        l->SetLeft(0);
        // Every label first takes the plain font of the bar. That removes the size and colour from
        // the tab that was active before.
        l->Font().Assign(bar->Font());
        if (i % 2 == 1) {
            // Odd positions are tabs, and half the index is the page: label 3 belongs to page 1.
            TTabSheet* ziel = pc->Pages(Integer(i / 2));
            l->SetCaption(ziel->Caption());
            l->SetWordWrap(false);
            l->SetAutoSize(true);
            if (ziel == pc->ActivePage()) {
                l->Font().SetSize(RemFontX(oben ? 1.2 : 1.3, nullptr));
                l->Font().SetColor(LayoutObjekt().ColorSwitch_gc(clHighlight, u"Tabs", u"ItemHighlightText"));
            }
        } else if (i == 0) {
            l->SetAutoSize(false);
            l->SetWidth(Wert2ScreenX(30, eFontFaktorWidth));
            l->SetHeight(labels.size() > 1 ? labels[1]->Height() : l->Height());
        }
        controls.push_back(l);
    }
    bar->SetAlign(alTop);
    // The sizes are design values scaled to the screen: first row at 30, right margin 200, further
    // rows indented by 30, and a bar of at least 75.
    const Integer h = DipTabsPlatzieren(controls, bar->Width(), Wert2ScreenX(30, eFontFaktorHeight),
                                        Wert2ScreenX(200, eFontFaktorWidth), Wert2ScreenX(30, eFontFaktorWidth),
                                        Wert2ScreenX(75, eFontFaktorHeight));
    bar->SetHeight(h);
    const bool allg = KV7Fkt(eKV7FktAllg);
    // In the general layout the left menu does the work of the award bar, so that bar stays
    // hidden, while the one of the QSO lists is still needed.
    if (oben) bar->SetVisible(!allg && bar->Parent() == pUntergrund);
    else {
        bar->SetVisible(bar->Parent() == pUntergrund);
        // A large top value puts the bar behind the other controls that are aligned to the top of
        // the same parent.
        if (allg) bar->SetTop(1000);
    }
}

void TFilterDipForm::LayoutTabsDipAuswertung() { LayoutTabBar(panelTabsDipAuswertung, TabsDipAuswertung, pcLC, true); }

void TFilterDipForm::LayoutTabsLogs() {
    if (Klassisch()) return;
    // The lock may already be held by an outer step. Only the call that really got it releases it,
    // or the outer step would start drawing too early.
    const bool gesperrt = ScreenSS().Lockwindow(panelTabsLogs, u"TFilterDipForm.LayoutTabsLogs");
    LayoutTabBar(panelTabsLogs, TabsLogs, pcLogs_, false);
    if (gesperrt) ScreenSS().Unlockwindow(panelTabsLogs, u"TFilterDipForm.LayoutTabsLogs");
}

void TFilterDipForm::pFormFilterResize() {
    // Resize events arrive during construction, before these controls exist.
    if (!pUntergrund || !pcLogs_) return;
    if (KV7Fkt(eKV7FktAllg)) {
        // The award tabs and the lists fill the stage; only the left menu follows the width.
        if (LinksMenue) LinksMenue->DoResize();
        return;
    }
    TSperre sperre(KV7Fkt(eKV7FktSpeed) ? static_cast<TWinControl*>(pFormFilter_) : nullptr, allwindowlocked,
                   u"TFilterDipForm.pFormFilterResize");
    if (LinksMenue) LinksMenue->DoResize();
    const Integer cw = pUntergrund->ClientWidth(), ch = pUntergrund->ClientHeight();
    const Integer w30 = Wert2ScreenX(30, eFontFaktorWidth), h30 = Wert2ScreenX(30, eFontFaktorHeight);
    const Integer h50 = Wert2ScreenX(50, eFontFaktorHeight);
    // The lower limit of 1 keeps the bounds valid when the window is smaller than its margins. The
    // same guard is used for the other parts placed here.
    pcLogs_->SetBounds(w30, h50, std::max<Integer>(1, cw - w30 - w30), std::max<Integer>(1, ch - h50 - h30));
    panelReportTitel_->SetBounds(w30, panelReportTitel_->Top(), std::max<Integer>(1, cw - 2 * w30), panelReportTitel_->Height());
    if (Klassisch()) {
        const Integer top = Wert2ScreenX(100, eFontFaktorHeight);
        panelDipAuswertung_->SetBounds(w30, top, std::max<Integer>(1, cw - w30 - w30), std::max<Integer>(1, ch - top - h30));
        lDipAuswertungText->SetBounds(w30, top + panelDipAuswertung_->Height() + Wert2ScreenX(40, eFontFaktorHeight) - h30,
                                      std::max<Integer>(1, cw - 2 * w30), h30);
        panelReportTitel_->SetTop(h50);
        return;
    }
    // Both bars must be laid out first, because the places of the panels below are derived from
    // their heights.
    LayoutTabsDipAuswertung();
    LayoutTabsLogs();
    panelReportTitel_->SetBounds(0, 0, cw, panelReportTitel_->Height());
    const Integer h15 = Wert2ScreenX(15, eFontFaktorHeight);
    // The panel reaches a little under the bar. Without scaling, a bar of 75 gives t1 = 60, and
    // the panel takes the remaining ch - 60.
    const Integer t1 = std::max<Integer>(0, panelTabsDipAuswertung->Height() - h15);
    panelDipAuswertung_->SetBounds(0, t1, cw, std::max<Integer>(1, ch - t1));
    const Integer t2 = std::max<Integer>(0, panelTabsLogs->Height() - h15);
    pcLogs_->SetBounds(0, t2, cw, std::max<Integer>(1, ch - t2));
}

// Applies the scaled heights and colours to one page. untenHoehe is a design value and is scaled
// here, so callers pass the plain 120.
void TFilterDipForm::LayoutListenseite(TListenSeite& s, Integer untenHoehe) {
    if (!s.seite) return;
    s.abstand->SetHeight(Wert2ScreenX(10, eFontFaktorHeight));
    s.unten->SetHeight(Wert2ScreenX(untenHoehe, eFontFaktorHeight));
    if (s.eintraege && s.anzahl) {
        const TColor c = Grafik().GetColorSchwarzWeiss_gc(Setups().HintergrundColor_gc(true, eFarbschemaNo), 0);
        for (TLabel* l : {s.eintraege, s.anzahl}) {
            l->Font().SetColor(c);
            l->SetTop(25);
        }
    }
    if (s.buttons) {
        s.buttons->SetBounds(0, Wert2ScreenX(18, eFontFaktorHeight), s.unten->ClientWidth(), Wert2ScreenX(85, eFontFaktorHeight));
        if (s.status) s.status->SetColor(Grafik().GetColorProzent_gc(s.unten->Color(), 20));
        s.buttons->SetVisible(true);
    }
    // Only the whole log and the three award lists reach their data before an evaluation is opened.
    const bool frei = &s == &Logs[0] || &s == &Diplome || &s == &Filter || &s == &Auswertungen;
    // A locked browser does not reach for its table. This matters for the lists after the whole
    // log, whose tables are still null until an evaluation is opened.
    s.brow->Datenzugriff_gesperrt = !frei;
    LayoutObjekt().BrowserKv4(s.brow);
    if (KV7Fkt(eKV7FktAllg)) s.rechts->SetVisible(true);
}

void TFilterDipForm::panelUntenResize(TListenSeite& s) {
    // Bevels and the button row follow the width only in the classic scheme; the other layouts
    // arrange the row elsewhere.
    if (!Klassisch() || !s.unten) return;
    for (TBevel* b : {s.bevel1, s.bevel2})
        if (b) b->SetWidth(s.unten->ClientWidth());
    if (s.buttons) s.buttons->SetWidth(s.unten->Width());
}

// ---------------------------------------------------------------- keys and closing

bool TFilterDipForm::AufHaupttab() { return oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pFormFilter_); }

// Leaves the window, or interrupts what is running. During an export or an import it only sets the
// abort request and returns; the window stays open, and the user has to close it again once the
// work has stopped.
void TFilterDipForm::Beenden(bool fragen) {
    if (InExport) {
        Exportabbruchangefordert = true;
        return;
    }
    if (InFunktionDatenListe) {
        datenlisteabbruchangefordert = true;
        return;
    }
    if (fragen && !Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Diplomauswertung verlassen?"), true))
        return;
    // Inside the main window the content is only hidden. The request is posted, so this method
    // returns before it is carried out. A window of its own is closed directly.
    if (AufHaupttab()) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}

void TFilterDipForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    // Setting Key to 0 marks the key as used, so that it is not handled a second time by the
    // focused control.
    if (Key == VK_F1) {
        Key = 0;
        if (!Application->HelpContext(kHilfeFenster)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
        return;
    }
    if (Key == VK_F10) {
        Key = 0;
        // F10 works only where the button can be seen, that is on the evaluations tab. Showing
        // also covers hidden parents, which Visible alone does not.
        if (btnLogCheckStartKv4 && btnLogCheckStartKv4->Visible() && btnLogCheckStartKv4->Showing()) btnLogCheckStartKv4->Click();
        return;
    }
    if (Key != VK_ESCAPE) return;
    Key = 0;
    // Escape is easily hit by mistake and therefore asks first, unlike the close button, which
    // passes false.
    Beenden(true);
}

void TFilterDipForm::btnLogCheckEndeKv3Click() {
    bool darf = true;
    // Saves the columns of the current award list before the window goes; the answer in darf has
    // no influence here.
    pcLCChanging(darf);
    Beenden(false);
}

void TFilterDipForm::SchreibeAlleSpalten() {
    for (TDatenBrowCtrl* c : QSOBrowCtrl)
        if (c) c->SchreibeSpalten();
    if (FilterBrowCtrl) FilterBrowCtrl->SchreibeSpalten();
    if (DiplomBrowCtrl) DiplomBrowCtrl->SchreibeSpalten();
    if (AuswertungBrowCtrl) AuswertungBrowCtrl->SchreibeSpalten();
}

void TFilterDipForm::DoFormCloseOderHide() {
    // Cleared before anything else. OnCloseQuery and PreFormDestroy both test it, so the closing
    // work is done once even if both of them run.
    aktiv = false;
    SchreibeAlleSpalten();
    // The summary is brought up to date only if the QSO lists of an evaluation are on the stage.
    // From the award tabs, closing ends with the saved columns.
    if (!isVisibleP(pcLogs_)) return;
    TFortschrittWinCtrl f;
    f.Init(pFormFilter_->Parent() ? static_cast<TComponent*>(pFormFilter_->Parent()) : this, String(),
           Uebersetze(u"Zusammenfassung"), 0, false, false, false);
    f.Execute();
    // Needs an evaluation with a filter and a registered module. Asking here avoids the message
    // about the missing module each time the window closes.
    if (dbAuswertungEig && dbAuswertungEig->RefFilterOrig() != 0 && DipZusammenfassungRolle().Registriert()) {
        try {
            // No text box is passed, since nothing is shown at closing. An exception is logged and
            // does not stop the window from closing.
            DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(*dbAuswertungEig, dbQSO, dbCallCB.get(),
                                                                          dbCallNotiz.get(), nullptr, &f, false, false,
                                                                          dbSelect.get());
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TFilterDipForm.DoFormCloseOderHide");
        }
    }
}

void TFilterDipForm::PreFormDestroy() {
    // Catches the case that the form is destroyed without having been closed; after a regular
    // close aktiv is false and nothing happens.
    if (aktiv) DoFormCloseOderHide();
}

void TFilterDipForm::FormShow() {
    UnterdrueckeFlackern(false, false);
    // The main window's right-hand panel shows this window's panel.
    if (TqkForm* s = GetSkalForm()) s->SetRechtsCtrlAktiv();
    AktualisiereRechts();
}

// ---------------------------------------------------------------- the award tabs

void TFilterDipForm::MitSperre(TListenSeite& s, const std::function<void()>& tun, bool fokus) {
    // Every action of the award tabs runs between AusForm and InForm. An exception from the action
    // is logged and goes no further, so the buttons are given back in each case. An early return
    // in an action leaves only that action, not this method.
    LayoutObjekt().AusForm(s.buttons, s.brow);
    try {
        tun();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TFilterDipForm.Aktion");
    }
    // Without a wish for focus, or without a list, c is null; the cast then yields null too and
    // InForm gets no control to focus.
    TControl* c = fokus && s.brow ? s.brow->GetDBControl() : nullptr;
    LayoutObjekt().InForm(s.buttons, dynamic_cast<TWinControl*>(c));
}

void TFilterDipForm::btnDiplomNeuKv3Click() {
    // The qualified name calls the version of the base class TDatenFkt directly, even if the
    // derived class has one of the same name. Dropping the qualifier could select another
    // function.
    MitSperre(Diplome, [this] { DipDiplomFkt().TDatenFkt::Neu(this, DiplomBrowCtrl.get()); });
}

void TFilterDipForm::btnDiplomAendernKv3Click() {
    MitSperre(Diplome, [this] {
        // The filter controller is passed along because editing a catalogue entry can concern its
        // filters; the filter list is redrawn afterwards for the same reason.
        DipDiplomFkt().Aendern(this, DiplomBrowCtrl.get(), FilterBrowCtrl.get());
        Filter.brow->UpdateBrowserScreen();
    });
}

void TFilterDipForm::btnDiplomLoeschenKv3Click() {
    MitSperre(Diplome, [this] { DipDiplomFkt().TDatenFkt::Loeschen(DiplomBrowCtrl.get(), -1); });
}

void TFilterDipForm::btnDiplomSucheKv3Click() {
    MitSperre(Diplome, [this] { DipDiplomFkt().Suche(DiplomBrowCtrl.get()); });
}

void TFilterDipForm::btnDiplomEinlesenKv3Click() {
    MitSperre(Diplome, [this] {
        DipDiplomFkt().OnFortschritt = [this](Integer m, Integer a, Integer g, bool& abbruch) { ZeigeImportFortschritt(m, a, g, abbruch); };
        // From here on Beenden turns a wish to close into an abort request. The request is reset
        // first, so that one from an earlier import does not stop this one at once.
        InFunktionDatenListe = true;
        datenlisteabbruchangefordert = false;
        try {
            DipDiplomFkt().DiplomeEinlesen(true);
        } catch (...) {
            // The flag, the callback and the progress window are cleared on this path exactly as
            // after success. A flag left set would keep the window from closing, and the callback
            // holds this window. The exception then goes on to MitSperre, which logs it.
            InFunktionDatenListe = false;
            DipDiplomFkt().OnFortschritt = nullptr;
            FortschrittWinCtrl.reset();
            throw;
        }
        InFunktionDatenListe = false;
        DipDiplomFkt().OnFortschritt = nullptr;
        FortschrittWinCtrl.reset();
        Diplome.brow->SetAndUpdateBrowser(Diplome.brow->GetCurrentDatRef(), eBrowRefExakt, true, String());
    });
}

void TFilterDipForm::menueDiplomeinlesenladenClick() {
    MitSperre(Diplome, [] {
        Messages().qkHinweis(Uebersetze(u"Diplomdatenbank einlesen"), Uebersetze(u"Laden aus dem Internet"),
                             Uebersetze(u"Entpacken Sie die Datenbankdatei von der folgenden Internetseite in das "
                                        u"Diplomverzeichnis von Korvane."),
                             false);
        // Only a web address is opened; without one the notice alone says where the files go.
        const String a = DipDatenbankAdresse(), k = LowerCase(a);
        if (k.starts_with(u"http://") || k.starts_with(u"https://")) kv::detail::OeffneAdresse(a);
    });
}

void TFilterDipForm::menDiplomeFilterClick() {
    MitSperre(Diplome, [this] {
        // Without a current record, or if it can't be reloaded, the action ends before the tab
        // changes.
        if (!Diplome.brow->iAktueller()) return;
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        if (!d.reloadRef(Diplome.brow->GetCurrentDatRef())) return;
        // The filter tab comes to the front before the dialog, so that the new filter appears in
        // the visible list. The left menu's mark is set by hand, as this change does not pass
        // through SchalteAwardTab.
        pcLC->SetActivePage(psFilter);
        pcLCChange();
        if (LinksMenue) LinksMenue->setAktuell_(1);
        DipFilterFkt().Neu(this, FilterBrowCtrl.get(), d.DipNr());
    });
}

void TFilterDipForm::btnDiplomDruckClick() {
    MitSperre(Diplome, [this] {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        TZDVonBisDiplom bereich(Diplome.brow, dbAuswertungEig.get(), &d, Uebersetze(u"Diplom-Liste"));
        // If the range was not set up, there is nothing to print and the action ends without a
        // message.
        if (bereich.Initialisiert) ToolsFkt().DoListeDruck(14, &bereich);
    });
}

void TFilterDipForm::btnFilterneuKv3Click() {
    MitSperre(Filter, [this] { DipFilterFkt().Neu(this, FilterBrowCtrl.get()); });
}

void TFilterDipForm::btnFilterKopieKv3Click() {
    MitSperre(Filter, [this] { DipFilterFkt().Kopie(this, FilterBrowCtrl.get()); });
}

void TFilterDipForm::btnFilterAendernKv3Click() {
    MitSperre(Filter, [this] {
        DipFilterFkt().TDatenFkt::Aendern(this, FilterBrowCtrl.get(), -1);
        // The evaluations list is redrawn as well, since its rows refer to filters whose data may
        // just have changed.
        Auswertungen.brow->UpdateBrowserScreen();
    });
}

void TFilterDipForm::btnFilterLoeschenKv3Click() {
    MitSperre(Filter, [this] { DipFilterFkt().TDatenFkt::Loeschen(FilterBrowCtrl.get(), -1); });
}

void TFilterDipForm::btnFilterSucheKv3Click() {
    MitSperre(Filter, [this] { DipFilterFkt().Suche(FilterBrowCtrl.get()); });
}

void TFilterDipForm::menFilterAuswertungClick() {
    if (!Filter.brow->iAktueller()) return;
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    if (!f.reloadRef(Filter.brow->GetCurrentDatRef())) return;
    pcLC->SetActivePage(psAuswertungen);
    pcLCChange();
    if (LinksMenue) LinksMenue->setAktuell_(2);
    // Starts a new evaluation with the value taken from the chosen filter, while the button "Neu"
    // passes 0. The filter record is loaded before the tab changes, so a failed load leaves the
    // view as it was.
    DipAuswertungFkt().Neu(this, AuswertungBrowCtrl.get(), f.getAutore());
}

void TFilterDipForm::btnFilterImportKv3Click(TObject*) {
    MitSperre(Filter, [this] {
        TOpenDialog d(this);
        d.SetFilter(Uebersetze(u"Filterdateien") + u" (*.kvf)|*.kvf|" + Uebersetze(u"alle Dateien") + u" (*.*)|*.*");
        d.SetInitialDir(Setups().getDirs()->DirDiplom);
        // A cancelled dialog ends the action silently; only a file that can't be loaded produces a
        // message.
        if (!d.Execute()) return;
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        if (!f.Load(d.FileName())) {
            Messages().qkFehler(Uebersetze(u"Die Datei ist keine Filterdatei oder ist beschädigt; es wurde nichts geändert."));
            return;
        }
        // The list is moved to the record on which the table stands after loading, so the user
        // sees the imported filter at once.
        Filter.brow->SetAndUpdateBrowser(f.getWorkRefNr(), eBrowRefExakt, true, String());
    });
}

void TFilterDipForm::btnFilterExportKv3Click() {
    if (!Filter.brow->iAktueller()) return;
    MitSperre(Filter, [this] {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        // iAktueller tells only that the list has a current row. The record itself is read anew
        // here, and if that fails no file dialog opens.
        if (!f.reloadRef(Filter.brow->GetCurrentDatRef())) return;
        TSaveDialog d(this);
        d.SetFilter(Uebersetze(u"Filterdateien") + u" (*.kvf)|*.kvf");
        d.SetDefaultExt(u"kvf");
        d.SetInitialDir(Setups().getDirs()->DirDiplom);
        if (!d.Execute()) return;
        if (!f.Save(d.FileName())) Messages().qkFehler(Uebersetze(u"Die Datei konnte nicht geschrieben werden."));
    });
}

void TFilterDipForm::btnAuswertungNeuKv3Click() {
    MitSperre(Auswertungen, [this] { DipAuswertungFkt().Neu(this, AuswertungBrowCtrl.get(), 0); });
}

void TFilterDipForm::btnAuswertungAendernKv3Click() {
    MitSperre(Auswertungen, [this] { DipAuswertungFkt().TDatenFkt::Aendern(this, AuswertungBrowCtrl.get(), -1); });
}

void TFilterDipForm::btnAuswertungLoeschenKv3Click() {
    MitSperre(Auswertungen, [this] { DipAuswertungFkt().TDatenFkt::Loeschen(AuswertungBrowCtrl.get(), -1); });
}

void TFilterDipForm::btnAuswertungZFKv3Click() {
    if (!Auswertungen.brow->iAktueller()) return;
    // Loads the chosen evaluation into the window's own table, from which the checks below and the
    // summary read.
    if (!dbAuswertungEig->reloadRef(Auswertungen.brow->GetCurrentDatRef())) return;
    MitSperre(Auswertungen, [this] {
        if (dbAuswertungEig->RefFilterOrig() == 0) {
            Messages().qkFehler(Uebersetze(u"Kein Filter angegeben!"));
            return;
        }
        if (!DipZusammenfassungRolle().Registriert()) {
            DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(*dbAuswertungEig, dbQSO, nullptr, nullptr, nullptr,
                                                                          nullptr, false, false, nullptr);
            return;
        }
        bool ok = false;
        TWinControl* eltern = pFormFilter_->Parent() ? pFormFilter_->Parent() : static_cast<TWinControl*>(this);
        // Declared outside the try so that it can be released before the error message, both after
        // success and after an exception.
        std::unique_ptr<TRichEdit> box;
        try {
            box = std::make_unique<TRichEdit>(pFormFilter_);
            box->SetParent(pFormFilter_);
            box->SetWidth(eltern->Width());
            // With plain text off, saving the lines writes RTF, as the file name below expects.
            box->SetPlainText(false);
            box->SetVisible(false);
            TFortschrittWinCtrl f;
            f.Init(eltern, String(), Uebersetze(u"Zusammenfassung"), 0, false, false, false);
            f.Execute();
            // The QSO tables are opened for the summary alone and closed right after it; the catch
            // closes them again if something was thrown in between. Calling it twice does no harm,
            // as closed entries are null.
            OeffneQSOTabellen(true);
            ok = DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(
                *dbAuswertungEig, dbQSO, dbCallCB.get(), dbCallNotiz.get(), box.get(), &f, false, false, dbSelect.get());
            OeffneQSOTabellen(false);
            Auswertungen.brow->UpdateBrowserScreen();
            if (ok) {
                const String datei = IncludeTrailingPathDelimiter(Setups().getDirs()->DirTemp) + u"DipZF.rtf";
                // The file has a fixed name in the temporary directory, so the result of the
                // previous summary is removed before the new one is saved.
                if (FileExists(datei)) DeleteFile(datei);
                box->Lines().SaveToFile(datei);
                DiplomFkt().ZeigeCheckergebnis(datei);
            }
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TFilterDipForm.btnAuswertungZFKv3Click");
            OeffneQSOTabellen(false);
            ok = false;
        }
        box.reset();
        // The summary's failure is said, never swallowed.
        if (!ok) Messages().qkFehler(Uebersetze(u"Die Zusammenfassung konnte nicht erstellt werden."));
    });
}

void TFilterDipForm::btnLogCheckStartKv3Click() { QSOListen->OeffneAuswertung(); }

// ---------------------------------------------------------------- overview and progress

void TFilterDipForm::BaueKachel(Integer nr, const String& name, const String& stamm, const String& kopf, const String& bem,
                                Integer ms) {
    // Indexed by the tile number, like Kacheln, so the three tile constants must cover 0 to 2.
    static const TColor farben[3] = {TColor(0x1060A0), TColor(0x2E7D32), TColor(0xC06000)};
    // The filter's base picture is stored with an underscore, the others with a hyphen.
    // SetImageName below builds the name by the same rule; if the two differ, the tile finds no
    // picture.
    ImageCollection1->Add(stamm + (nr == kFilter ? u"_00_Basis" : u"-00_Basis"), *KachelBild(farben[nr], 0, 1));
    for (Integer i = 1; i <= 12; ++i) {
        String n = IntToStr(i);
        // Frame numbers have two digits, giving names from "-01" to "-12".
        if (n.size() < 2) n = u"0" + n;
        ImageCollection1->Add(stamm + u"-" + n, *KachelBild(farben[nr], i, 12));
    }
    TKachel& k = Kacheln[nr];
    k.panel = Neu<TqkPaintBtnPanel>(this, panelUebersicht, u"panelUebersicht" + name);
    k.panel->SetBtnMuster(ePaintBtnUebersichtGross);
    k.panel->SetBevelOuter(bvNone);
    k.basis = Neu<TVirtualImage>(this, k.panel, u"virtimgbasis" + LowerCase(name));
    k.basis->SetImageCollection(ImageCollection1);
    k.basis->SetImageName(stamm + (nr == kFilter ? u"_00_Basis" : u"-00_Basis"));
    k.basis->SetProportional(true);
    k.basis->SetCenter(true);
    k.anim = Neu<TVirtualImage>(this, k.panel, u"virtimganim" + LowerCase(name));
    k.anim->SetImageCollection(ImageCollection1);
    k.anim->SetProportional(true);
    k.anim->SetCenter(true);
    k.anim->SetImageName(stamm + u"-11");
    k.kopf = Neu<TqkPaintBtnPanel>(this, k.panel, u"pUeberschrift" + name);
    k.kopf->SetBtnMuster(ePaintBtnUebersichtUeberschrift);
    k.kopf->SetBevelOuter(bvNone);
    k.ueberschrift = Neu<TLabel>(this, k.kopf, u"lUeberschrift" + name + u"1");
    k.ueberschrift->SetCaption(Uebersetze(kopf));
    k.ueberschrift->Font().SetStyle({fsBold});
    k.ueberschrift->SetAutoSize(true);
    k.ueberschrift->SetTransparent(true);
    k.bemerkung = Neu<TLabel>(this, k.panel, u"lUebersichtBem" + name);
    k.bemerkung->SetCaption(Uebersetze(bem));
    k.bemerkung->SetWordWrap(true);
    k.bemerkung->SetTransparent(true);
    k.bemerkung->Font().SetColor(TColor(5592405));
    k.bemerkung->SetCursor(crHandPoint);
    // Heading, text, picture and panel share one handler, since a click on a child does not reach
    // the panel beneath it. The tile number is stored in the handler.
    const TNotifyEvent klick = [this, nr](TObject*) { Kachel(nr); };
    k.ueberschrift->OnClick = klick;
    k.bemerkung->OnClick = klick;
    k.basis->OnClick = klick;
    k.panel->OnClick = klick;
    // The animation exists only in the general layout. Elsewhere the pointer stays null, which
    // panelUebersichtResize tests.
    if (KV7Fkt(eKV7FktAllg)) k.animation = std::make_unique<TqkAnimation>(k.basis, k.anim, stamm, 12, ms, 0, 0);
}

void TFilterDipForm::panelUebersichtResize() {
    const String wo = u"TFilterDipForm.panelUebersichtResize out ";
    // The four exits each leave a trace with their reason: suppressed during zooming, overview
    // hidden, window not active, or a layout already running.
    if (keinresize) return Spur(wo + u"(keinresize)", 0);
    if (!pForm->Visible()) return Spur(wo + u"(unsichtbar)", 0);
    if (!aktiv) return Spur(wo + u"(nicht aktiv)", 0);
    if (inpaneluebersichtresize) return Spur(wo + u"(inpaneluebersichtresize)", 0);
    // Moving the tiles can raise the resize event again; the flag makes such an inner call return
    // at once. The local object below resets it on every way out, including an exception.
    inpaneluebersichtresize = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inpaneluebersichtresize};
    const bool gesperrt = ScreenSS().Lockwindow(pForm, u"TFilterDipForm.panelUebersichtResize");
    try {
        LayoutUebersicht();
    } catch (...) {
        if (gesperrt) ScreenSS().Unlockwindow(pForm, u"TFilterDipForm.panelUebersichtResize");
        throw;
    }
    if (gesperrt) ScreenSS().Unlockwindow(pForm, u"TFilterDipForm.panelUebersichtResize");
    // The animations take their size from the tile pictures, so they follow only after these have
    // been placed.
    for (TKachel& k : Kacheln)
        if (k.animation) k.animation->Resize();
}

void TFilterDipForm::LayoutUebersicht() {
    ++Uebersichtlaeufe;
    const Integer W = panelUebersicht->Width(), H = panelUebersicht->Height();
    // A panel without area would give empty tiles; it is left alone until it has a size.
    if (W <= 0 || H <= 0) return;
    auto wx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    auto wy = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    const Integer kopfFont = RemFontX(1.6, nullptr), bemFont = RemFontX(1.0, nullptr);
    for (TKachel& k : Kacheln) {
        k.ueberschrift->Font().SetSize(kopfFont);
        k.ueberschrift->Font().SetStyle({fsBold});
        k.bemerkung->Font().SetSize(bemFont);
        k.bemerkung->Font().SetName(Font().Name());
    }
    TLabel* messen = Kacheln[kAuswertungen].ueberschrift;
    // Switching the automatic size off and on makes the label take the size of the font just set,
    // so that the width measured below is current.
    messen->SetAutoSize(false);
    messen->SetAutoSize(true);
    const Integer hh = std::max<Integer>(1, messen->Height()), hw = messen->Width();
    // The measured heading width decides between one row and two. The fonts must therefore be set
    // before this call, and the tiles are placed after it.
    const TDipUebersichtMasse m = DipUebersichtMasse(W, H, hw, wx);
    for (Integer i = 0; i < 3; ++i) {
        const TRect& r = m.kachel[i];
        Kacheln[i].panel->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    double kopfBreite = 1.2, kopfHoehe = 1.8;
    Integer teiler = 20;
    // Small tiles get tighter factors and a smaller margin: with teiler 40 a tile of 400 has a
    // margin of 10, with 20 it would be 20.
    if (m.Kompakt || m.kachelBreite < wx(320)) teiler = 40, kopfBreite = 1.05, kopfHoehe = 1.2;
    if (!m.Kompakt && m.kachelBreite > wx(450)) {
        // On wide tiles the fonts grow in proportion. With 450 as the limit, a tile of 600 gives f
        // = 1.33, and a heading of 16 becomes 21.
        const double f = double(m.kachelBreite) / wx(450);
        for (TKachel& k : Kacheln) {
            k.ueberschrift->Font().SetSize(Rund(kopfFont * f));
            k.bemerkung->Font().SetSize(Rund(bemFont * f));
        }
    }
    for (Integer i = 0; i < 3; ++i) {
        TKachel& k = Kacheln[i];
        const Integer kw = k.panel->Width(), kh = k.panel->Height();
        // Read only now, after the fonts may have grown, so that the heading panel fits the text
        // as it will appear.
        const Integer uw = k.ueberschrift->Width();
        const Integer ueH = Rund(hh * kopfHoehe);
        if (m.Kompakt) {
            // Picture at the outer lower corner, heading at the opposite upper side.
            const Integer seite = std::max<Integer>(1, std::min(kw / 2, kh));
            const bool bildLinks = i == kDiplome;
            // The picture lies left for the catalogue and right for the other two. In a tile of
            // 400 by 190 the side is 190, so it starts at x = 0 or at x = 210.
            const Integer bl = bildLinks ? 0 : kw - seite;
            k.basis->SetBounds(bl, kh - seite + wy(20), seite, seite);
            const Integer rand = std::max<Integer>(1, kw / teiler);
            const Integer ueW = Rund((rand + uw) * kopfBreite);
            // The heading goes to the side away from the picture. With a margin of 10 and a text
            // 90 wide, ueW is 105; in a tile of 400 the heading of the catalogue starts at 292,
            // the others at 3.
            const Integer kl = bildLinks ? std::max<Integer>(0, kw - ueW - 3) : 3;
            k.kopf->SetBounds(kl, rand, std::min(ueW, kw - 6), ueH);
            k.ueberschrift->SetLeft(rand);
            const Integer bt = rand + ueH + kh / 10;
            const Integer dl = bildLinks ? seite + wx(5) : rand;
            const Integer dr = bildLinks ? kw - kw / 20 : kw - seite - wx(5);
            k.bemerkung->SetAlignment(taLeftJustify);
            k.bemerkung->SetBounds(dl, bt, std::max<Integer>(20, dr - dl), std::max<Integer>(10, kh - bt - 5));
        } else {
            // Centres the heading with room on both sides: in a tile of 263 with a text of 120 and
            // wx(20) = 20, kl is 61 and the heading panel 141 wide.
            const Integer kl = std::max<Integer>(0, (kw - uw - wx(20)) / 2);
            const Integer kt = kh * 2 / 24;
            k.kopf->SetBounds(kl, kt, std::max<Integer>(1, kw - 2 * kl), ueH);
            k.ueberschrift->SetLeft(wx(10));
            const Integer bt = kt + ueH + kh / 24;
            const Integer unten = i == kDiplome ? wy(20) : kh * 5 / 24;
            // The text gets 5/24 of the tile's height but at least two heading lines. For a height
            // of 615 that is 128.
            const Integer bh = std::max<Integer>(hh * 2, kh * 5 / 24);
            k.bemerkung->SetAlignment(taCenter);
            k.bemerkung->SetBounds(wx(10), bt, std::max<Integer>(20, kw - 2 * wx(10)), bh);
            const Integer bildTop = bt + bh;
            // The picture takes what is left under the text. In a tile 615 high with the text
            // ending at 240, a filter or evaluation tile has unten = 128 and leaves a picture of
            // 615 - 240 - 32 = 343.
            k.basis->SetBounds(wx(20), bildTop, std::max<Integer>(1, kw - 2 * wx(20)), std::max<Integer>(1, kh - bildTop - unten / 4));
        }
    }
}

// Callback of the catalogue import. Mode 0 opens the progress window, 1 moves it on, and any other
// value closes it. Through abbruch it tells the import to stop, either from Beenden or from the
// progress window.
void TFilterDipForm::ZeigeImportFortschritt(Integer modus, Integer pos, Integer max, bool& abbruch) {
    if (datenlisteabbruchangefordert) abbruch = true;
    if (modus == 0) {
        FortschrittWinCtrl = std::make_unique<TFortschrittWinCtrl>();
        FortschrittWinCtrl->Init(pFormFilter_->Parent() ? static_cast<TComponent*>(pFormFilter_->Parent()) : this, String(),
                                 Uebersetze(u"Import Daten"), max, true, false, false);
        FortschrittWinCtrl->Execute();
    } else if (modus == 1) {
        // Skipped once an abort is set, so that the update can't overwrite the request that came
        // through Beenden.
        if (FortschrittWinCtrl && !abbruch) FortschrittWinCtrl->UpdateAnzeige(String(), pos, abbruch, 0);
    } else {
        FortschrittWinCtrl.reset();
    }
}

// The counterpart for the export, with the same modes but its own abort flag. Both share one
// progress window, so an import and an export must not run at the same time.
void TFilterDipForm::ZeigeExportFortschritt(Integer modus, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch) {
    if (Exportabbruchangefordert) abbruch = true;
    TLZuvuzev* ll = dbAuswertungEig ? dbAuswertungEig->getLLP() : nullptr;
    const String text = Uebersetze(ll && ll->IstNichtZuvuzev ? u"Export Daten" : u"Export Zuvuzev");
    if (modus == 0) {
        FortschrittWinCtrl = std::make_unique<TFortschrittWinCtrl>();
        FortschrittWinCtrl->Init(pFormFilter_->Parent() ? static_cast<TComponent*>(pFormFilter_->Parent()) : this, String(), text,
                                 gesamt, true, false, false);
        FortschrittWinCtrl->Execute();
    } else if (modus == 1) {
        // Only every fiftieth record is drawn. The position is taken modulo 1000, so record 1250
        // shows as 250 and the bar starts over after each thousand.
        if (FortschrittWinCtrl && !abbruch && aktuell % 50 == 0)
            FortschrittWinCtrl->UpdateAnzeige(text + u"  " + zusatz, aktuell % 1000, abbruch, 0);
    } else {
        FortschrittWinCtrl.reset();
    }
}

// ---------------------------------------------------------------- main window, right-hand panel, zoom

TqkForm* TFilterDipForm::GetSkalForm() {
    // Takes the main window's scaling form if there is a program object and the form is a TqkForm;
    // otherwise this window serves itself. The result is therefore not null.
    if (oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm())) return f;
    return this;
}

void TFilterDipForm::AktualisiereRechts() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    Spur(u"TFilterDipForm.AktualisiereRechts in", 1);
    if (TqkForm* s = GetSkalForm()) s->AktualisiereRechtsCtrl();
    Spur(u"TFilterDipForm.AktualisiereRechts out", 2);
}

void TFilterDipForm::DoFormInitRechtsCtrl() {
    // Only an active window fills the panel, so one that has been closed or hidden does not write
    // its settings over those of another.
    if (!KV7Fkt(eKV7FktRechts) || !aktiv) return;
    Spur(u"TFilterDipForm.DoFormInitRechtsCtrl in", 1);
    if (ShowControlRechtsCtrl) ShowControlRechtsCtrl->EinstellungenRechts();
    Spur(u"TFilterDipForm.DoFormInitRechtsCtrl out", 2);
}

void TFilterDipForm::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    // Saving does not ask for aktiv: at closing that flag is already cleared, and the settings
    // must still be stored.
    if (!KV7Fkt(eKV7FktRechts)) return;
    Spur(u"TFilterDipForm.DoFormSpeichereRechtsCtrl in", 1);
    if (ShowControlRechtsCtrl) ShowControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    Spur(u"TFilterDipForm.DoFormSpeichereRechtsCtrl out", 2);
}

void TFilterDipForm::NebenFunktion() {
    if (eNebenFkt != eNebenFkt_OeffneRechts) return;
    // The request and its parameter are taken and cleared before the call, so it is carried out
    // once even if this method is entered again meanwhile.
    eNebenFkt = eNebenFkt_None;
    const String p = sNebenFktParam;
    sNebenFktParam.clear();
    OeffneRechts(p);
}

void TFilterDipForm::resizePanelButtons() {
    const Integer h120 = Wert2ScreenX(120, eFontFaktorHeight), h10 = Wert2ScreenX(10, eFontFaktorHeight);
    for (TListenSeite& s : Logs) {
        // Sets the base heights first; the lines below add to them. Reading the new heights before
        // this call would let the panels grow with each pass.
        LayoutObjekt().AnpassungPanelUnten(this, h120, s.unten, s.buttons);
        if (Klassisch()) continue;
        // With a status line of 20 and a gap of 10, the bottom panel and the button row each grow
        // by 30. The row is then aligned to the bottom edge.
        const Integer plus = (s.status ? s.status->Height() : 0) + h10;
        s.unten->SetHeight(s.unten->Height() + plus);
        s.buttons->SetHeight(s.buttons->Height() + plus);
        s.buttons->SetTop(s.unten->Height() - s.buttons->Height());
        // The status line takes the strip the row grew by, at its foot, over the buttons.
        if (s.status) {
            s.status->SetTop(s.unten->Height() - s.status->Height());
            s.status->BringToFront();
        }
    }
    for (TListenSeite* s : {&Diplome, &Filter, &Auswertungen}) LayoutObjekt().AnpassungPanelUnten(this, h120, s->unten, s->buttons);
}

// Passes changes from the right-hand panel on to the QSO lists that have a controller. They read
// from the view of this window's evaluation, not from the project open in the main window.
void TFilterDipForm::RechtsAktualisiereLogs(bool MitSpalten, bool Update) {
    for (Integer i : {0, 1, 2, 3, 5, 4})
        if (TDatenBrowCtrl* c = QSOBrowCtrl[i]) c->AktualisiereListenVonRechts(MitSpalten, true, false, Update, &dbAuswertungEig->QSOSicht());
}

void TFilterDipForm::RechtsAktualisiereListen() {
    for (TDatenBrowCtrl* c : std::initializer_list<TDatenBrowCtrl*>{FilterBrowCtrl.get(), DiplomBrowCtrl.get(), AuswertungBrowCtrl.get()})
        if (c) c->AktualisiereListenVonRechts(false, false, false, false, nullptr);
}

void TFilterDipForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    // An inactive window only notes the change and skips the work, unless it is forced; a
    // completed pass clears the note again.
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    Spur(u"TFilterDipform.AnpassungNachZoom in", 1);
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    pFormFilter_->Font().SetSize(RemFontX(1, nullptr));
    if (LinksMenue) LinksMenue->ReinitLayout();
    if (!Klassisch()) lueberschriftallgkv7->SetCaption(lueberschriftallgkv7->Caption());
    LayoutTabsDipAuswertung();
    LayoutTabsLogs();
    btnLogCheckStartKv4->SetHeight(btnAuswertungZFKv4->Height());
    btnLogCheckStartKv4->SetWidth(Wert2ScreenX(129, eFontFaktorWidth));
    resizePanelButtons();
    if (pFormFilter_->Visible()) {
        // The width changes by one so that the resize event fires and the content is laid out with
        // the new scale.
        pFormFilter_->SetWidth(pFormFilter_->Width() + 1);
    } else {
        // While the panel is shown and widened, resize events would lay out the overview several
        // times. The flag holds them back; the single pass follows below.
        keinresize = true;
        pFormFilter_->SetVisible(true);
        pFormFilter_->SetWidth(pFormFilter_->Width() + 1);
        keinresize = false;
        // The overview is laid out once, whether or not the window is in use yet.
        const bool war = aktiv;
        // panelUebersichtResize refuses to work for an inactive window, so the flag is set for
        // this one call and then put back to its former value.
        aktiv = true;
        panelUebersichtResize();
        aktiv = war;
    }
    Spur(u"TFilterDipform.AnpassungNachZoom out", 2);
}

// ---------------------------------------------------------------- IFilterDipForm

bool TFilterDipForm::ZeigtQSOListen() { return isVisibleP(pcLogs_); }

enumFilterDipSeite TFilterDipForm::AktuelleSeite() {
    if (ZeigtQSOListen()) {
        // The first six values of the enumeration must follow the page order, as the index is cast
        // directly. The clamp turns the -1 of a control without an active page into 0, the whole
        // log.
        const Integer i = pcLogs_->ActivePageIndex();
        return static_cast<enumFilterDipSeite>(std::clamp<Integer>(i, 0, 5));
    }
    TTabSheet* p = pcLC->ActivePage();
    // As in containerChange, everything but the catalogue and the filter counts as the
    // evaluations.
    return p == psDiplome ? eFilterDipDiplome : p == psFilter ? eFilterDipFilter : eFilterDipAuswertungen;
}

TPanel* TFilterDipForm::pFormFilter() { return pFormFilter_; }
TPanel* TFilterDipForm::DiplomPanel() { return panelDipAuswertung_; }

// Generates one click handler per list and direction; `exp` is true for export and false for
// print. The list is fixed by the handler and not read from the active page, and the sender is
// ignored.
#define KV_DIP_AUSGABE(name, seite, exp) \
    void TFilterDipForm::name(TObject*) { QSOListen->ListeAusgeben(seite, exp); }
KV_DIP_AUSGABE(btnLogGesamtExportKv3Click, eFilterDipGesamt, true)
KV_DIP_AUSGABE(btnLogVorauswahlExportKv3Click, eFilterDipVorauswahl, true)
KV_DIP_AUSGABE(btnLogAuswahlExportKv3Click, eFilterDipAuswahl, true)
KV_DIP_AUSGABE(btnLogEingereichtExportKv3Click, eFilterDipEingereicht, true)
KV_DIP_AUSGABE(btnLogBestaetigtExportKv3Click, eFilterDipBestaetigt, true)
KV_DIP_AUSGABE(btnLogGesperrtExportKv3Click, eFilterDipGesperrt, true)
KV_DIP_AUSGABE(btnLogGesamtDruckKv3Click, eFilterDipGesamt, false)
KV_DIP_AUSGABE(btnLogVorauswahlDruckKv3Click, eFilterDipVorauswahl, false)
KV_DIP_AUSGABE(btnLogAuswahlDruckKv3Click, eFilterDipAuswahl, false)
KV_DIP_AUSGABE(btnLogEingereichtDruckKv3Click, eFilterDipEingereicht, false)
KV_DIP_AUSGABE(btnLogBestaetigtDruckKv3Click, eFilterDipBestaetigt, false)
KV_DIP_AUSGABE(btnLogGesperrtDruckKv3Click, eFilterDipGesperrt, false)
#undef KV_DIP_AUSGABE
