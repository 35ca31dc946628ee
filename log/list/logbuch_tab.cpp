/*
 * Builds and runs the logbooks tab, which appears in one of two looks fixed in FormCreate: a
 * record list or a field of tiles. For the tiles, a timer reads the logbooks into text lines with
 * eight columns split by semicolons, and the paint callback takes each tile apart again from its
 * line. Buttons, popup menu and list events end in the same command methods, which hand the work
 * to DatenProjectFkt or the main window and then ask for a reload. The look decides where a
 * command finds its logbook: in the selected tile's line or in the list controller.
 */
#include "log/list/logbuch_tab.h"
#include "log/list/log_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/logs_rechts.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/kopiere_qsos.h"
#include "log/list/logbuch_fkt.h"
#include "log/list/logbuch_liste.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {

constexpr Integer kHilfeTab = 310100001;
constexpr Integer kHilfeThema = 310090005;
// Stands between the sort name and the tile line while ProjekteKachelListe sorts; it is cut off
// again before the lines are handed out.
const String kTrenner = u"-|-";

// Ends in a slash for appending file names. An unset folder stays empty, so the app import can
// recognise it.
String DirImport() {
    String d = oSetups ? oSetups->getDirs()->DirImport : String();
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d;
}

// Writes a trace line; the callers pass 1 on entering a method and 2 on leaving it.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// The main window takes part in the switch when there is one. Without it a negative number, which
// the commands pass when they mean no particular logbook, becomes 0, and AktivierenRef falls back
// to the first logbook if none answers to that.
void Aktiviere(Integer ref, bool altspeichern) {
    if (TkvHauptWin* w = KVHauptWin()) w->ProjectAktivieren(ref, altspeichern);
    else DatenProjectFkt().AktivierenRef(ref < 0 ? 0 : ref, altspeichern);
}

}  // namespace

// Columns count from 1. For "Heim;7;120" and n = 2 the loop steps past the first semicolon to
// position 5, and the text up to the next one is "7". The last column runs to the end of the line;
// a column beyond it gives an empty text.
String KachelSpalte(const String& zeile, Integer n) {
    size_t a = 0;
    for (Integer i = 1; i < n; ++i) {
        const size_t p = zeile.find(u';', a);
        if (p == String::npos) return {};
        a = p + 1;
    }
    const size_t e = zeile.find(u';', a);
    return zeile.substr(a, e == String::npos ? String::npos : e - a);
}

// Builds the tile line in this order: name, number, count, first QSO, last QSO, date of the last
// QSO, locator, remark. GewaehlteNummer, the tile painter and the search for the active tile read
// by these positions, so a new column belongs at the end.
String ProjekteKachelZeile(TdbProject& p) {
    TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // The live count of the table, without writing it into the logbook's record.
    const Integer anzahl = q.getDB() ? q.TdbBase::Zaehle(u"", u"*") : 0;
    String erstes, letztes, letztesDatum;
    // An empty or unopened table has count 0 and is not searched, which leaves all three date
    // columns empty.
    if (anzahl > 0 && q.Erste(eKDatum, eDBLimit1, String())) erstes = KopierDatum(q.LbGet(1));
    if (anzahl > 0 && q.Letzte(eKDatum, eDBLimit1)) {
        letztesDatum = KopierDatum(q.LbGet(1));
        letztes = letztesDatum;
        // Only a last QSO from today, by UTC date, also shows its time. The date alone is kept in
        // letztesDatum for a column of its own.
        if (letztesDatum == Dates().DateToDateString(Dates().TodayUTC(), u"yyyy-mm-dd")) {
            String zeit = q.LbGet(28);
            // A time stored as "1435" becomes "14:35". One that already has a colon stays as it is
            // and is cut to five characters, so "14:35:10" also gives "14:35".
            if (zeit.size() == 4 && zeit.find(u':') == String::npos) zeit = zeit.substr(0, 2) + u":" + zeit.substr(2);
            letztes += u" " + zeit.substr(0, 5);
        }
    }
    String name = p.Name();
    // A semicolon in the name or remark would shift the columns after it, so "Heim;Garten" goes
    // into the line as "Heim,Garten".
    std::replace(name.begin(), name.end(), u';', u',');
    String bem = p.Bemerkung();
    std::replace(bem.begin(), bem.end(), u';', u',');
    const String loc = AnsiToString(p.getLogVorgabe_().L_.amEigLoc.view());
    return name + u";" + IntToStr(p.autore()) + u";" + Strings().PunktStr(anzahl, 0, 0) + u";" + erstes + u";" + letztes +
           u";" + letztesDatum + u";" + loc + u";" + bem;
}

void ProjekteKachelListe(TStrings& zeilen, Integer& aktiv) {
    // Cleared at the start and filled only after the reading and sorting. If reading throws, the
    // caller is left with an empty list and not with half of one.
    zeilen.Clear();
    aktiv = -1;
    TStringList arbeit;
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // The name goes in front as the sort text. With the same name, the rest of the line decides
    // the order.
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true))
        arbeit.Add(p.Name() + kTrenner + ProjekteKachelZeile(p));
    // Compares in upper case, so "alpha" stands before "Beta" whatever their spelling.
    arbeit.CustomSort([](TStringList* l, Integer a, Integer b) {
        const String x = AnsiUpperCase((*l)[a]), y = AnsiUpperCase((*l)[b]);
        return x < y ? -1 : (y < x ? 1 : 0);
    });
    const Integer akt = oProjecte ? oProjecte->GlobAktProject : 0;
    for (Integer i = 0; i < arbeit.Count(); ++i) {
        const String& s = arbeit[i];
        const size_t t = s.find(kTrenner);
        const String zeile = t == String::npos ? s : s.substr(t + kTrenner.size());
        // Taken before the line is added, so the count is the index the line is about to get. It
        // stays -1 when the active logbook is not among the lines.
        if (aktiv < 0 && StrToIntDef(KachelSpalte(zeile, 2), 0) == akt) aktiv = zeilen.Count();
        zeilen.Add(zeile);
    }
}

// =============================================================================================

THauptProjekteForm* THauptProjekteForm::InitDirekt(TComponent* aowner) {
    auto* f = new THauptProjekteForm(aowner);
    f->InitLayout();
    return f;
}

// Creates all controls in code, for both looks. InitForm and FormCreate come last because they set
// up controls made above; FormCreate then decides which look becomes visible.
THauptProjekteForm::THauptProjekteForm(TComponent* aowner) : TqkForm(aowner, false), KVowner(aowner) {
    SetName(u"HauptProjekteForm");
    SetCaption(u"Liste der Logbücher");
    SetHelpContext(kHilfeTab);
    SetKeyPreview(true);
    SetClientSize(900, 600);
    Constraints().MinWidth = 760;
    Constraints().MinHeight = 560;

    pForm = new TqkPanel(this);
    pForm->SetParent(this);
    pForm->SetName(u"pForm");
    pForm->SetAlign(alClient);
    pForm->SetBevelOuter(bvNone);

    panelProjectOben = new TqkPanel(this);
    panelProjectOben->SetParent(pForm);
    panelProjectOben->SetAlign(alTop);
    panelProjectOben->SetHeight(40);
    panelProjectOben->SetBevelOuter(bvNone);
    lProjectCaption = new TLabel(this);
    lProjectCaption->SetParent(panelProjectOben);
    lProjectCaption->SetBounds(16, 8, 600, 24);
    lProjectCaption->Font().SetHeight(-19);

    panelProjectUnten = new TqkPanel(this);
    panelProjectUnten->SetParent(pForm);
    panelProjectUnten->SetAlign(alBottom);
    panelProjectUnten->SetHeight(50);
    panelProjectUnten->SetBevelOuter(bvNone);
    panelbuttonsprojectKv4 = new TqkPanel(this);
    panelbuttonsprojectKv4->SetParent(panelProjectUnten);
    panelbuttonsprojectKv4->SetAlign(alClient);
    panelbuttonsprojectKv4->SetBevelOuter(bvNone);
    Integer x = 8;
    // Places the buttons from left to right. x starts at 8 and grows by the width plus 6, so the
    // first three buttons, each 70 wide, stand at 8, 84 and 160. The order of the calls is
    // therefore the order on screen.
    auto knopf = [this, &x](const String& text, Integer breite, std::function<void()> f) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(panelbuttonsprojectKv4);
        b->SetBounds(x, 6, breite, 38);
        b->SetCaption(text);
        b->OnClick = [f = std::move(f)](TObject*) { f(); };
        x += breite + 6;
        return b;
    };
    btnProjectHilfeKv4 = knopf(u"Hilfe", 70, [this] { btnProjectHilfeKv3Click(); });
    btnProjectNeuKv4 = knopf(u"Neu", 70, [this] { btnProjectNeuKv3Click(); });
    btnProjectAendernKv4 = knopf(u"Ändern", 70, [this] { btnProjectAendernKv3Click(); });
    btnProjectLoeschenKv4 = knopf(u"Löschen", 70, [this] { btnProjectLoeschenKv3Click(); });
    btnProjectAktualisierenKv4 = knopf(u"&Datenabgleich", 100, [this] { btnProjectAktualisierenKv3Click(); });
    btnProjectOeffnenKv4 = knopf(u"&Öffnen", 70, [this] { btnProjectOeffnenKv3Click(); });
    btnProjectAktivierenKv4 = knopf(u"&Aktivieren", 80, [this] { btnProjectAktivierenKv3Click(); });
    btnProjectAppImport = knopf(u"App-Import", 80, [this] { btnProjectAppImportClick(); });
    btnProjectEndeKv4 = knopf(u"Schließen", 80, [this] { btnProjectEndeKv3Click(); });

    BrowProject = new TqkBrow(this);
    BrowProject->SetName(u"BrowProject");
    BrowProject->SetParent(pForm);
    BrowProject->SetAlign(alClient);

    // Fills the same area as BrowProject. It starts hidden, and FormCreate shows it in place of
    // the list in the tile look.
    pControllistProjecte = new TqkPanel(this);
    pControllistProjecte->SetParent(pForm);
    pControllistProjecte->SetAlign(alClient);
    pControllistProjecte->SetBevelOuter(bvNone);
    pControllistProjecte->SetVisible(false);
    pControllistProjecteTop = new TqkPanel(this);
    pControllistProjecteTop->SetParent(pControllistProjecte);
    pControllistProjecteTop->SetAlign(alTop);
    pControllistProjecteTop->SetHeight(30);
    pControllistProjecteTop->SetBevelOuter(bvNone);
    pControllistProjecteBottom = new TqkPanel(this);
    pControllistProjecteBottom->SetParent(pControllistProjecte);
    pControllistProjecteBottom->SetAlign(alBottom);
    pControllistProjecteBottom->SetHeight(30);
    pControllistProjecteBottom->SetBevelOuter(bvNone);
    ShapeTrennerUnten = new TShape(this);
    ShapeTrennerUnten->SetParent(pControllistProjecte);
    ShapeTrennerUnten->SetAlign(alBottom);
    ShapeTrennerUnten->SetHeight(1);
    ControlListProjecte = new TControlList(this);
    ControlListProjecte->SetName(u"ControlListProjecte");
    ControlListProjecte->SetParent(pControllistProjecte);
    ControlListProjecte->SetAlign(alClient);
    // The tile itself is 201 high and 325 wide; 20 of margin on each side makes the item 241 by
    // 365.
    ControlListProjecte->SetItemHeight(201 + 40);
    ControlListProjecte->SetItemWidth(325 + 40);
    ControlListProjecte->ItemMargins().SetBounds(20, 20, 20, 20);
    ControlListProjecte->SetBorderStyle(bsNone);
    // The controls placed on the template exist once and serve all tiles. Their contents are set
    // anew before each tile is drawn.
    TControlListControl* t = ControlListProjecte->ItemTemplate();
    shapeControlListProjecte = new TShape(this);
    shapeControlListProjecte->SetParent(t);
    shapeControlListProjecte->SetBounds(0, 0, 325, 201);
    auto label = [this, t](Integer l, Integer top, Integer w) {
        auto* b = new TLabel(this);
        b->SetParent(t);
        b->SetBounds(l, top, w, 20);
        // Keeps an ampersand in a logbook name or remark visible instead of turning it into an
        // underlined letter.
        b->SetShowAccelChar(false);
        b->SetTransparent(true);
        return b;
    };
    lControlListProjecteName = label(20, 10, 285);
    lControlListProjecteName->Font().SetHeight(-19);
    lControlListProjecteNummer_alt = label(20, 40, 100);
    lControlListProjecteAnzahl_c = label(20, 50, 90);
    lControlListProjecteErstesQSO_c = label(20, 75, 90);
    lControlListProjecteLetztesQSO_c = label(20, 100, 90);
    lControlListProjecteLocator_c = label(20, 125, 90);
    lControlListProjecteAnzahl_c->SetCaption(u"Anzahl QSO");
    lControlListProjecteErstesQSO_c->SetCaption(u"Erstes QSO");
    lControlListProjecteLetztesQSO_c->SetCaption(u"Letztes QSO");
    lControlListProjecteLocator_c->SetCaption(u"Standortlocator");
    lControlListProjecteAnzahl_w = label(110, 50, 200);
    lControlListProjecteErstesQSO_w = label(110, 75, 200);
    lControlListProjecteLetztesQSO_w = label(110, 100, 200);
    lControlListProjecteLocator_w = label(110, 125, 200);
    lControlListProjecteBemerkung = label(20, 150, 205);
    lControlListProjecteBemerkung->SetHeight(36);
    imgControlListProjecte_aktiviert = new TImage(this);
    imgControlListProjecte_aktiviert->SetParent(t);
    imgControlListProjecte_aktiviert->SetBounds(284, 39, 30, 30);
    imgControlListProjecte_oeffnen = new TImage(this);
    imgControlListProjecte_oeffnen->SetParent(t);
    imgControlListProjecte_oeffnen->SetBounds(284, 164, 30, 30);
    btnControlListProjecte = new TqkControlListButton(this);
    btnControlListProjecte->SetParent(t);
    btnControlListProjecte->SetBounds(240, 201 - 40, 73, 30);
    btnControlListProjecte->SetCaption(u"auswählen");
    btnControlListProjecte->OnClick = [this](TObject* s) { btnControlListProjecteClick(s); };
    ControlListProjecte->OnBeforeDrawItem = [this](TObject*, Integer i, TCanvas*, const TRect&, TOwnerDrawState st) {
        ControlListProjecteBeforeDrawItem(i, st);
    };

    PopupProject = new TPopupMenu(this);
    PopupProject->SetOwnerDraw(true);
    auto eintrag = [this](const String& text, std::function<void()> f) {
        auto* m = new TMenuItem(PopupProject);
        m->SetCaption(text);
        // The separator comes without a function and so gets no click handler.
        if (f) m->OnClick = [f = std::move(f)](TObject*) { f(); };
        m->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) {
            if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, w, h, GetSkalForm());
        };
        m->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) {
            if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, GetSkalForm());
        };
        PopupProject->Items().Add(m);
    };
    eintrag(u"Aktivieren", [this] { btnProjectAktivierenKv3Click(); });
    eintrag(u"Ändern", [this] { btnProjectAendernKv3Click(); });
    eintrag(u"Löschen", [this] { btnProjectLoeschenKv3Click(); });
    eintrag(u"Neu", [this] { btnProjectNeuKv3Click(); });
    eintrag(u"Öffnen", [this] { btnProjectOeffnenKv3Click(); });
    eintrag(u"Datenabgleich", [this] { btnProjectAktualisierenKv3Click(); });
    eintrag(u"-", nullptr);
    eintrag(u"Schließen", [this] { btnProjectEndeKv3Click(); });

    TimerProjecteShow = new TTimer(this);
    // Serves as a delayed single call. Enabling it lets the running command finish first, and
    // several requests made before it fires end in one reload.
    TimerProjecteShow->SetInterval(1);
    TimerProjecteShow->SetEnabled(false);
    TimerProjecteShow->OnTimer = [this](TObject*) { TimerProjecteShowTimer(); };

    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    InitForm();
    FormCreate();
}

THauptProjekteForm::~THauptProjekteForm() {
    // Runs while the child controls still exist, because the list controller's destructor reads
    // the sort key from BrowProject.
    PreformDestroy();
    LogsControlRechtsCtrl.reset();
}

// Finds the form whose scale applies. The owner comes first if it is a form, then the form owning
// the panel's present parent, as pForm may sit in another window; this form is the last resort.
TqkForm* THauptProjekteForm::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(KVowner)) return f;
    if (pForm && pForm->Parent())
        if (auto* f = dynamic_cast<TqkForm*>(pForm->Parent()->Owner())) return f;
    return this;
}

void THauptProjekteForm::DoFormInitRechtsCtrl() {
    // The settings on the right are refreshed only while this tab is active. Saving them, below,
    // does not depend on that.
    if (KV7Fkt(eKV7FktRechts) && aktiv && LogsControlRechtsCtrl) LogsControlRechtsCtrl->EinstellungenRechts();
}

void THauptProjekteForm::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    if (KV7Fkt(eKV7FktRechts) && LogsControlRechtsCtrl) LogsControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
}

void THauptProjekteForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    // An inactive tab only notes that a zoom is pending, unless the caller forces it. The flag is
    // cleared once the adjustment has really run.
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    Spur(u"THauptProjekteForm.AnpassungNachZoom in", 1);
    TqkForm::AnpassungNachZoom(erzwingen);
    panelProjectUnten->Font().SetSize(pForm->Font().Size());
    panelProjectUnten->Font().SetName(pForm->Font().Name());
    pForm->Invalidate();
    Form_anpassungnachzoomvorgemerkt = false;
    LayoutObjekt().AnpassungFontsizeNachZoom(this, pForm, panelProjectOben, false);
    // Convert design units to screen units, H by the height factor and W by the width factor. At
    // factor 1 the sizes below equal those of the constructor, apart from small shifts of a few
    // labels.
    auto H = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    auto W = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    // The tiles in design units.
    const Integer kh = H(201), kw = W(325);
    ControlListProjecte->SetItemHeight(kh + H(20) * 2);
    ControlListProjecte->SetItemWidth(kw + W(20) * 2);
    ControlListProjecte->ItemMargins().SetBounds(W(20), H(20), W(20), H(20));
    shapeControlListProjecte->SetBounds(0, 0, kw, kh);
    TFont& basis = Font();
    lControlListProjecteName->Font().SetSize(RemFontX(1.4, nullptr));
    lControlListProjecteName->Font().SetName(basis.Name());
    lControlListProjecteName->SetBounds(W(20), H(10), kw - W(40), H(35));
    imgControlListProjecte_aktiviert->SetBounds(W(284), H(39), W(30), H(30));
    imgControlListProjecte_oeffnen->SetBounds(W(284), H(164), W(30), H(30));
    lControlListProjecteNummer_alt->Font().SetSize(RemFontX(1.0, nullptr));
    TLabel* const captions[] = {lControlListProjecteAnzahl_c, lControlListProjecteErstesQSO_c,
                                lControlListProjecteLetztesQSO_c, lControlListProjecteLocator_c};
    // The rows start below the name at 10 + 35 = 45. Each caption sits 5 lower and the next row 25
    // further down, giving 50, 75, 100 and 125 at factor 1. The remark then starts at 145, where
    // the loop ends.
    Integer top = H(10) + H(35);
    for (TLabel* l : captions) {
        // Automatic sizing is off while font and bounds change, so the label does not resize
        // itself halfway, and goes on again afterwards.
        l->SetAutoSize(false);
        l->Font().SetSize(RemFontX(1.0, nullptr));
        l->Font().SetName(lControlListProjecteName->Font().Name());
        l->SetBounds(W(20), top + H(5), W(90), H(20));
        l->SetAutoSize(true);
        top += H(25);
    }
    // Only the fonts are set for the values. Their position follows the captions and is worked out
    // when a tile is drawn.
    for (TControl* c : std::initializer_list<TControl*>{lControlListProjecteAnzahl_w, lControlListProjecteErstesQSO_w,
                                                        lControlListProjecteLetztesQSO_w, lControlListProjecteLocator_w,
                                                        lControlListProjecteBemerkung}) {
        auto* l = static_cast<TLabel*>(c);
        l->Font().SetSize(lControlListProjecteAnzahl_c->Font().Size());
        l->Font().SetName(lControlListProjecteAnzahl_c->Font().Name());
    }
    btnControlListProjecte->Font().SetSize(lControlListProjecteAnzahl_c->Font().Size());
    btnControlListProjecte->Font().SetName(lControlListProjecteAnzahl_c->Font().Name());
    btnControlListProjecte->SetBounds(W(240), kh - H(40), W(73), H(30));
    lControlListProjecteBemerkung->SetBounds(W(20), top, kw - W(20) - W(100), H(30));
    for (TLabel* l : {lControlListProjecteName, lControlListProjecteAnzahl_c, lControlListProjecteErstesQSO_c,
                      lControlListProjecteLetztesQSO_c, lControlListProjecteLocator_c, lControlListProjecteAnzahl_w,
                      lControlListProjecteErstesQSO_w, lControlListProjecteLetztesQSO_w, lControlListProjecteLocator_w,
                      lControlListProjecteBemerkung})
        LayoutObjekt().CheckStyleKontrast(l->Font(), true);
    LayoutObjekt().changebtn(this, panelbuttonsprojectKv4, 32, false, 0);
    // A new layout of the client panel: one pixel wider when shown, else shown.
    if (pForm->Visible()) pForm->SetWidth(pForm->Width() + 1);
    else pForm->SetVisible(true);
    ControlListProjecte->Invalidate();
    Spur(u"THauptProjekteForm.AnpassungNachZoom out", 2);
}

void THauptProjekteForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    Spur(u"THauptProjekteForm.FormCreate in", 1);
    // The look is fixed here for the life of the form; the methods below branch on neu_.
    neu_ = KV7Fkt(eKV7FktNurNeuLayout);
    // In the tile look the hidden record list must not read data, as the tiles fetch theirs
    // themselves.
    BrowProject->Datenzugriff_gesperrt = neu_;
    // The table object is made before the controller that points to it. PreformDestroy takes them
    // down in the opposite order.
    browdbProject = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ProjectBrowCtrl = std::make_unique<TDatenProjectBrowCtrl>(BrowProject, false, browdbProject.get(), GetSkalForm(), ebrLayoutLang);
    TDatenProjectBrowCtrl* c = ProjectBrowCtrl.get();
    BrowProject->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
    BrowProject->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
    BrowProject->OnInitSortList = [c] { c->DoBrowInitSortList(); };
    BrowProject->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) {
        const Integer key = ProjectBrowCtrl ? ProjectBrowCtrl->DoBrowSortList2Key(i, l, h) : 1;
        // The main window's logbook menu follows only a sort key that really changes and is not
        // set silently by the program.
        if (!BrowProject->SortList2KeyOhneAction && key != BrowProject->GetCurrentKeyNr())
            if (TkvHauptWin* w = KVHauptWin()) w->InitAuswahlLogsMenue(key);
        return key;
    };
    BrowProject->OnBrowDoppelKlick = [this] { btnProjectAendernKv3Click(); };
    BrowProject->OnBrowEnter = [this] { btnProjectAendernKv3Click(); };
    // The delete command with its questions runs here and the focus returns to the list. The
    // answer false leaves the list nothing more to delete.
    BrowProject->OnBefore_Loesch = [this] {
        btnProjectLoeschenKv3Click();
        if (BrowProject->CanFocus()) BrowProject->SetFocus();
        return false;
    };
    BrowProject->GridSetPopupMenue(PopupProject);
    if (!neu_) ProjectBrowCtrl->UpdateBrow();
    lProjectCaption->SetCaption(Uebersetze(neu_ ? u"Meine Logbücher" : u"Liste der Logbücher"));
    if (neu_) {
        BrowProject->SetVisible(false);
        BrowProject->SetHeight(100);
        pControllistProjecte->SetVisible(true);
        // Each tile carries its own button for choosing, so the two buttons of the bar are not
        // shown.
        btnProjectAktivierenKv4->SetVisible(false);
        btnProjectOeffnenKv4->SetVisible(false);
        KachelFarben();
        const TColor trenner = oSetups && oSetups->AktFarbschema() == eFarbschemaKontrastKV7 ? TColor(0x551500) : TColor(0xAAAAAA);
        ShapeTrennerUnten->Pen().SetColor(trenner);
        ShapeTrennerUnten->Brush().SetColor(trenner);
    }
    btnProjectHilfeKv4->SetVisible(!KV7Fkt(eKV7FktRechts));
    btnProjectEndeKv4->SetVisible(KV7Fkt(eKV7FktStartschalter));
    // Without an active logbook the pane on the right is not created, and the pointer stays null.
    // The code using it checks for that.
    if (KV7Fkt(eKV7FktRechts) && oProjecte && oProjecte->aktProject) {
        auto* skal = dynamic_cast<TqkForm*>(KVowner);
        LogsControlRechtsCtrl = std::make_unique<TLogsControlRechtsCtrl>(skal ? skal : this, false, oProjecte->aktProject,
                                                                         eShowZuvuzev, nullptr, 41, pForm, false);
    }
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    Spur(u"THauptProjekteForm.FormCreate out", 2);
}

void THauptProjekteForm::InitLayout() {
    panelbuttonsprojectKv4->SetVisible(true);
}

void THauptProjekteForm::InitMitDaten() {
    Spur(u"THauptProjekteForm.InitMitDaten in", 1);
    if (LogsControlRechtsCtrl && oProjecte && oProjecte->aktProject)
        LogsControlRechtsCtrl->reinit(oProjecte->aktProject, eShowZuvuzev);
    // The oldest look keeps a frame around the tab's contents.
    const bool kv2 = oSetups && oSetups->AktFarbschema() == eFarbschemaKV2;
    if (kv2) pForm->Margins().SetBounds(50, 30, 60, 80);
    // The margins have an effect only while this is on, so switching it off is enough to drop the
    // frame in the other looks.
    pForm->SetAlignWithMargins(kv2);
    // The record list starts again on the table object it already has. The drawing of cells is
    // switched over afterwards, because ReInit has set the list up afresh.
    if (ProjectBrowCtrl && browdbProject && !neu_) {
        ProjectBrowCtrl->ReInit(browdbProject.get());
        BrowProject->GridSetDefaultdrawing(false);
        BrowProject->GridSetPopupMenue(PopupProject);
        BrowProject->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
    }
    if (oProgrammFkt) oProgrammFkt->UpdateProjectName();
    if (neu_) {
        KachelFarben();
        TimerProjecteShow->SetEnabled(true);
        // The tiles' top and bottom strips line up with the log tab's list header and footer.
        if (TqkBrow* log = oKVModulLogFkt ? oKVModulLogFkt->GetHauptLogBrow() : nullptr) {
            if (log->DBListeHeaderPanel) pControllistProjecteTop->SetHeight(log->DBListeHeaderPanel->Height());
            if (log->FooterPanel) pControllistProjecteBottom->SetHeight(log->FooterPanel->Height());
        }
    }
    Spur(u"THauptProjekteForm.InitMitDaten out", 2);
}

void THauptProjekteForm::ReinitProjectUndQSO() {
    Spur(u"THauptProjekteForm.ReinitProjectUndQSO in", 1);
    if (ProjectBrowCtrl && !neu_) {
        // The replacement is ready and positioned before the old object is touched. The list is
        // then detached, and only after that does the assignment free the old object; otherwise
        // the list would hold a dangling pointer.
        auto neu = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (oProjecte) neu->FindeNr(oProjecte->GlobAktProject);
        ProjectBrowCtrl->EntferneDBFelder();
        browdbProject = std::move(neu);
        // The list has to move to the new object's driver before ReInit starts it again.
        BrowProject->ChangeTreiber(browdbProject->getDB());
        ProjectBrowCtrl->ReInit(browdbProject.get());
    }
    if (neu_) TimerProjecteShow->SetEnabled(true);
    Spur(u"THauptProjekteForm.ReinitProjectUndQSO out", 2);
}

void THauptProjekteForm::AktiviereProjectAusProjectListe(bool altspeichern) {
    Spur(u"THauptProjekteForm.AktiviereProjectAusProjectListe in", 1);
    if (neu_) {
        // Without a selected tile nothing is activated and no reload is requested.
        if (const Integer nr = GewaehlteNummer(); nr > 0) {
            DatenProjectFkt().AktivierenRef(nr, altspeichern);
            TimerProjecteShow->SetEnabled(true);
        }
    } else if (ProjectBrowCtrl) {
        // Here the function object reads the current row itself. altspeichern matters only for the
        // tiles, since Aktivieren passes its own value.
        DatenProjectFkt().Aktivieren(ProjectBrowCtrl.get());
    }
    Spur(u"THauptProjekteForm.AktiviereProjectAusProjectListe out", 2);
}

void THauptProjekteForm::DoFormCloseOderHide() {
    Spur(u"THauptProjekteForm.DoFormCloseOderHide in", 1);
    if (ProjectBrowCtrl) ProjectBrowCtrl->SchreibeSpalten();
    Spur(u"THauptProjekteForm.DoFormCloseOderHide out", 2);
}

void THauptProjekteForm::PreformDestroy() {
    // With no items left the tile list asks for no more drawing while its lines go away. The
    // controller is detached and freed before its table object. A second call finds null pointers
    // and does no harm.
    if (ControlListProjecte) ControlListProjecte->SetItemCount(0);
    if (ProjectBrowCtrl) ProjectBrowCtrl->EntferneDBFelder();
    ProjectBrowCtrl.reset();
    browdbProject.reset();
    tsControlListProjecte.reset();
}

void THauptProjekteForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    // Only Escape without modifier keys counts, and only while the tab's panel is visible in the
    // main window.
    if (Key != VK_ESCAPE || Shift != 0) return;
    if (!oProgrammFkt || !oProgrammFkt->SichtbarInHauptwin(pForm)) return;
    // The key is used up here, so that nothing else reacts to the same Escape while the question
    // is open.
    Key = 0;
    if (Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), u"", Uebersetze(u"Liste schließen?"), false))
        btnProjectEndeKv3Click();
}

// ---------------------------------------------------------------------------------------------
// Tiles

void THauptProjekteForm::TimerProjecteShowTimer() {
    // Switched off first, which makes the timer fire once per request. A request arriving later
    // switches it on again.
    TimerProjecteShow->SetEnabled(false);
    if (!neu_) return;
    Spur(u"KVHaupt TimerProjecteShowTimer in", 1);
    // The old tiles go before the lines are rebuilt, so no tile is drawn from a line that is just
    // changing.
    ControlListProjecte->SetItemCount(0);
    if (!tsControlListProjecte) tsControlListProjecte = std::make_unique<TStringList>();
    Integer aktiv = -1;
    // Sets the fast closing of databases for the duration of the reading. The destructor clears it
    // even when reading throws, so the setting cannot stay on by accident.
    struct TSchnell {
        TSchnell() {
            if (oSetups) oSetups->getWeitere()->Upd.Datenbankenschnellschliessen = true;
        }
        ~TSchnell() {
            if (oSetups) oSetups->getWeitere()->Upd.Datenbankenschnellschliessen = false;
        }
    };
    try {
        TSchnell schnell;
        ProjekteKachelListe(*tsControlListProjecte, aktiv);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"THauptProjekteForm.TimerProjecteShowTimer");
    }
    // Runs after a logged exception too; the count then matches whatever lines there are, possibly
    // none.
    ControlListProjecte->SetItemCount(tsControlListProjecte->Count());
    ControlListProjecte->Invalidate();
    // The active logbook becomes the selected tile after each reload, so an earlier selection is
    // not kept.
    if (aktiv >= 0 && aktiv < ControlListProjecte->ItemCount()) ControlListProjecte->SetItemIndex(aktiv);
    Spur(u"KVHaupt TimerProjecteShowTimer out", 2);
}

// Reads the number from the second column of the selected line. 0 means no lines yet, no
// selection, or a text that is not a number, and the commands treat it as nothing chosen.
Integer THauptProjekteForm::GewaehlteNummer() const {
    if (!tsControlListProjecte) return 0;
    const Integer i = ControlListProjecte->ItemIndex();
    if (i < 0 || i >= tsControlListProjecte->Count()) return 0;
    const String nr = KachelSpalte((*tsControlListProjecte)[i], 2);
    return Strings().IstZahl(nr, true) ? StrToIntDef(nr, 0) : 0;
}

void THauptProjekteForm::KachelFarben() {
    if (!neu_) return;
    // Start values that stand wherever AuswahlGridGetColors supplies none.
    TColor un = clWhite, us = clHighlight, uh = clHighlight, rn = clWhite, rs = clBlack, rh = clBlack;
    Integer sn = 1, ss = 2, sh = 0;
    LayoutObjekt().AuswahlGridGetColors(un, us, uh, rn, rs, rh, sn, ss, sh);
    pControllistProjecteTop->SetColor(LayoutObjekt().KV7GridCaptionpanelColor(true));
    pControllistProjecteBottom->SetColor(LayoutObjekt().KV7GridFooterpanelColor(true));
    TControlListItemSelectionOptions& o = ControlListProjecte->ItemSelectionOptions();
    // Full opacity, so that the selection colours cover the tile and do not mix with the colour
    // beneath.
    o.SelectedColorAlpha = o.HotColorAlpha = o.FocusedColorAlpha = 255;
    ControlListProjecte->SetItemColor(un);
    o.SelectedColor = o.FocusedColor = us;
    o.HotColor = uh;
    // Font colours are derived from the background they stand on, so they need no settings of
    // their own.
    ControlListProjecte->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(un, 0));
    o.SelectedFontColor = o.FocusedFontColor = Grafik().GetColorSchwarzWeiss_gc(us, 0);
    o.HotFontColor = Grafik().GetColorSchwarzWeiss_gc(uh, 0);
    ControlListProjecte->Invalidate();
}

TColor ProjekteAktivFarbe(enumFarbschema schema, bool& mitRahmen) {
    // Only the two night schemes answer false; there the caller leaves the tile's frame in the
    // colour it has and changes just the filling.
    mitRahmen = true;
    switch (schema) {
    case eFarbschemaNachtKV5:
    case eFarbschemaNachtKV7: mitRahmen = false; return TColor(0xED8766);  // RGB 66 87 ED
    case eFarbschemaKontrastKV5:
    case eFarbschemaKontrastKV7: return TColor(0xFA7B3E);  // RGB 3E 7B FA
    default: {
        // The day schemes: white on a background whose contrast is white, else RGB 57 56 56.
        const TColor hg = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clWhite;
        return Grafik().GetColorSchwarzWeiss_gc(hg, 0) == clWhite ? clWhite : TColor(0x383839);
    }
    }
}

void THauptProjekteForm::ControlListProjecteBeforeDrawItem(Integer AIndex, TOwnerDrawState AState) {
    // The tile list can ask for a drawing before the first lines are read, or for an index past
    // the end.
    if (!tsControlListProjecte || AIndex < 0 || AIndex >= tsControlListProjecte->Count()) return;
    const String& z = (*tsControlListProjecte)[AIndex];
    TLabel* const texte[] = {lControlListProjecteName,         lControlListProjecteBemerkung,
                             lControlListProjecteAnzahl_c,     lControlListProjecteErstesQSO_c,
                             lControlListProjecteLetztesQSO_c, lControlListProjecteLocator_c,
                             lControlListProjecteAnzahl_w,     lControlListProjecteErstesQSO_w,
                             lControlListProjecteLetztesQSO_w, lControlListProjecteLocator_w,
                             lControlListProjecteNummer_alt};
    // Sets the usual colours for normal, selected and hovered tiles first. The active logbook's
    // tile overrides them at the end.
    for (TLabel* l : texte) LayoutObjekt().ControllistSetFontColor(ControlListProjecte, AIndex, AState, l);
    // The values stand beside their captions, 110 design units from the left.
    const Integer wertLinks = Wert2ScreenX(110, eFontFaktorWidth);
    const std::pair<TLabel*, TLabel*> paare[] = {{lControlListProjecteAnzahl_c, lControlListProjecteAnzahl_w},
                                                 {lControlListProjecteErstesQSO_c, lControlListProjecteErstesQSO_w},
                                                 {lControlListProjecteLetztesQSO_c, lControlListProjecteLetztesQSO_w},
                                                 {lControlListProjecteLocator_c, lControlListProjecteLocator_w}};
    // Top and height come from the caption, so each value stays level with it after a zoom. Only
    // the left edge is calculated.
    for (const auto& [c, w] : paare) w->SetBounds(wertLinks, c->Top(), w->Width(), c->Height());
    lControlListProjecteName->SetCaption(KachelSpalte(z, 1));
    lControlListProjecteNummer_alt->SetCaption(u"");
    lControlListProjecteBemerkung->SetCaption(KachelSpalte(z, 8));
    lControlListProjecteAnzahl_w->SetCaption(u":  " + KachelSpalte(z, 3));
    lControlListProjecteErstesQSO_w->SetCaption(u":  " + KachelSpalte(z, 4));
    lControlListProjecteLetztesQSO_w->SetCaption(u":  " + KachelSpalte(z, 5));
    const String loc = KachelSpalte(z, 7);
    lControlListProjecteLocator_w->SetCaption(u":  " + loc);
    const String eigen = oSetups ? oSetups->getEigDaten()->EigLoc : String();
    // A logbook whose locator differs from the one in the user's own data shows it in bold. The
    // style is set both ways, since the same label draws the next tile.
    lControlListProjecteLocator_w->Font().SetStyle(loc != eigen ? TFontStyles(fsBold) : TFontStyles());
    lControlListProjecteName->Font().SetStyle(TFontStyles());
    const bool hot = (AState & odHotLight) != 0;
    LayoutObjekt().AuswahlGridBeforeDrawItem(this, shapeControlListProjecte, btnControlListProjecte, hot,
                                             AIndex == ControlListProjecte->ItemIndex(), false);
    const Integer nr = StrToIntDef(KachelSpalte(z, 2), 0);
    // The button exists once for all tiles, so it carries the number of the tile being drawn. The
    // click handler reads it from there.
    btnControlListProjecte->SetTag(nr);
    imgControlListProjecte_oeffnen->SetTag(nr);
    lControlListProjecteBemerkung->SetHeight(Wert2ScreenX(36, eFontFaktorHeight));
    imgControlListProjecte_aktiviert->SetVisible(false);
    const Integer kachel = Wert2ScreenX(325, eFontFaktorWidth), rand = Wert2ScreenX(20, eFontFaktorWidth);
    if (!IstAktivesLogbuch(nr)) {
        // Leaves room for the button only while the mouse is over the tile: 325 - 20 - 100 = 205
        // design units, otherwise 325 - 20 - 10 = 295.
        lControlListProjecteBemerkung->SetWidth(kachel - rand - Wert2ScreenX(hot ? 100 : 10, eFontFaktorWidth));
        imgControlListProjecte_oeffnen->SetVisible(false);
        btnControlListProjecte->SetCaption(Uebersetze(u"auswählen"));
        // What follows applies to the active logbook alone. Settings changed there, such as the
        // picture's visibility, have to be set back in this branch.
        return;
    }
    // Narrower by 50 units to leave space for the open picture at the right edge: 325 - 20 - 50 =
    // 255.
    lControlListProjecteBemerkung->SetWidth(kachel - rand - Wert2ScreenX(50, eFontFaktorWidth));
    imgControlListProjecte_oeffnen->SetVisible(true);
    btnControlListProjecte->SetVisible(false);
    bool mitRahmen = true;
    const TColor fuellung = ProjekteAktivFarbe(oSetups ? oSetups->AktFarbschema() : eFarbschemaNo, mitRahmen);
    shapeControlListProjecte->Brush().SetColor(fuellung);
    if (mitRahmen) shapeControlListProjecte->Pen().SetColor(fuellung);
    const TColor schrift = Grafik().GetColorSchwarzWeiss_gc(fuellung, 0);
    // Last, because the filling was changed after the usual font colours had been chosen and the
    // text must contrast with it.
    for (TLabel* l : texte) l->Font().SetColor(schrift);
}

// ---------------------------------------------------------------------------------------------
// Commands

template <class F>
void THauptProjekteForm::Ausgegraut(F&& f) {
    // Wraps a command so that the button bar is out of use while it runs. The destructor of
    // zurueck brings the bar back on a normal end, on an early return inside f and after an
    // exception. An Exception is logged and goes no further than this.
    LayoutObjekt().AusForm(panelbuttonsprojectKv4, nullptr);
    struct TZurueck {
        THauptProjekteForm* w;
        ~TZurueck() {
            LayoutObjekt().InForm(w->panelbuttonsprojectKv4, nullptr);
        }
    } zurueck{this};
    try {
        f();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"THauptProjekteForm command");
    }
}

void THauptProjekteForm::btnProjectNeuKv3Click() {
    Ausgegraut([this] {
        if (neu_) {
            // There is no list controller to pass in the tile look, so the main window's menu and
            // views are refreshed from here.
            DatenProjectFkt().Neu(KVowner, nullptr);
            if (TkvHauptWin* w = KVHauptWin()) {
                w->InitAuswahlLogsMenue(0);
                w->ReinitProjectUndQSO();
            }
            TimerProjecteShow->SetEnabled(true);
        } else {
            DatenProjectFkt().Neu(KVowner, ProjectBrowCtrl.get());
        }
    });
}

void THauptProjekteForm::btnProjectAendernKv3Click() {
    Ausgegraut([this] {
        // Called on the active logbook's object before the dialog opens, and in both looks.
        if (oProjecte && oProjecte->aktProject) oProjecte->aktProject->Change(eDBChangeStd, u"THauptProjekteForm.Aendern");
        if (neu_) {
            const Integer nr = GewaehlteNummer();
            // Leaves only the lambda. The activation at its end is skipped, and Ausgegraut still
            // restores the buttons.
            if (nr <= 0) return;
            DatenProjectFkt().Aendern(KVowner, nullptr, nr);
            TimerProjecteShow->SetEnabled(true);
        } else {
            DatenProjectFkt().Aendern(KVowner, ProjectBrowCtrl.get(), 0);
        }
        Aktiviere(-1, true);
    });
}

void THauptProjekteForm::btnProjectLoeschenKv3Click() {
    Ausgegraut([this] {
        if (!neu_) {
            DatenProjectFkt().Loeschen(ProjectBrowCtrl.get(), 0);
            return;
        }
        const Integer nr = GewaehlteNummer();
        if (nr <= 0) return;
        // Noted before deleting, because Loeschen itself moves GlobAktProject on to another
        // logbook.
        const bool warAktiv = IstAktivesLogbuch(nr);
        TStringList ts;
        ts.Add(IntToStr(nr));
        // Only a logbook really deleted makes another one active; a declined delete keeps it.
        if (DatenProjectFkt().Loeschen(ts) && warAktiv) Aktiviere(0, false);
        else if (TkvHauptWin* w = KVHauptWin()) w->InitAuswahlLogsMenue(0);
        TimerProjecteShow->SetEnabled(true);
    });
}

void THauptProjekteForm::btnProjectAktivierenKv3Click() { Aktiviere(-1, true); }

void THauptProjekteForm::btnProjectOeffnenKv3Click() {
    // Activation comes first, since the view opened next shows the active logbook.
    Aktiviere(-1, true);
    if (TkvHauptWin* w = KVHauptWin()) w->ZeigeZuvuzev(eShowZuvuzev, nullptr);
}

void THauptProjekteForm::btnProjectAktualisierenKv3Click() {
    // The comparison module works on the active logbook, so the chosen one has to become active
    // before the module opens.
    Aktiviere(-1, true);
    if (oKVModulHauptFkt) oKVModulHauptFkt->HauptFkt(eHauptModul_Abgleich, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {},
                                                     nullptr, nullptr, 0);
}

void THauptProjekteForm::btnControlListProjecteClick(TObject* Sender) {
    auto* b = dynamic_cast<TControlListButton*>(Sender);
    if (!b) return;
    // The caption decides what a click means, so it is compared with the translated text. With any
    // other caption the button activates the logbook whose number the painter left in its tag.
    if (b->Caption() == Uebersetze(u"öffnen")) {
        btnProjectOeffnenKv3Click();
        return;
    }
    Aktiviere(static_cast<Integer>(b->Tag()), true);
    TimerProjecteShow->SetEnabled(true);
}

void THauptProjekteForm::btnProjectAppImportClick() {
    const String datei = DirImport() + u"userlogbuchaenderungen.csv";
    // With no import folder the path would be relative, and with no file there is nothing to
    // import; both end quietly.
    if (DirImport().empty() || !FileExists(datei)) return;
    const auto& imp = LogbuchFktHooks().AppImportLogAenderungen;
    // The import comes from another library through the hook. Until that has registered itself,
    // the user is told that the module is not there.
    if (!imp) {
        ZeigeModulFehlt(u"Import");
        return;
    }
    imp(false);
    TimerProjecteShow->SetEnabled(true);
}

void THauptProjekteForm::btnProjectHilfeKv3Click() {
    if (!Application->HelpContext(kHilfeThema)) ZeigeModulFehlt(u"Hilfe");
}

void THauptProjekteForm::btnProjectEndeKv3Click() {
    // Inside the main window the tab is hidden by a posted message, which is handled after the
    // current click or key event has finished. As a window of its own the form closes itself.
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pForm)) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}
