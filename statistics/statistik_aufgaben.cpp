// The task tab of the statistics window: the window's functions written out as sentences in three
// blocks (standard evaluations, charts, further lists), each sentence a template in which the
// statistic kind is named; a click selects the page that does the work. The text starts at 1.4
// times the program font and shrinks until the upper row fits, never below 0.8 times. UI thread.
#include "statistics/statistik_fenster.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "statistics/stat_eigen_tab.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistiken.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// The values are indexes into AufgabenSpalten, and the column table in BaueAufgaben follows the
// same order; both have to change together.
enum TAufgabenBlock { eBlockStandard, eBlockDiagramm, eBlockErweitert };

// The name is both the control's name and the key by which visibility and click are decided.
struct TAufgabe {
    TAufgabenBlock block;
    const char16_t* name;
    const char16_t* vorlage;  // quoted exactly, trailing and doubled blanks included
};
// Within a block, the order here is the order on the screen. The prefixes of the names matter,
// including upper and lower case: AufgabeClick sends everything starting with lAufgStandard to the
// standard list, and AufgabeSichtbar ties everything starting with lAufgDiagramm to the chart
// page.
const TAufgabe kAufgaben[] = {
    {eBlockStandard, u"laufguebersichtzaehlen", u"alle xxxx zählen"},
    {eBlockStandard, u"laufguebersichtdruck", u"Druck aller xxxx mit Bestätigungsvermerk "},
    {eBlockStandard, u"laufguebersichthtml", u"HTML-Seite mit allen xxx und Bestätigungsvermerk "},
    {eBlockStandard, u"lAufgKarte", u"Weltkarte mit allen gearbeiteten und bestätigten xxx"},
    {eBlockStandard, u"lAufgStandardListe", u"Liste mit allen gearbeiteten xxx und zugehörigen QSOs "},
    {eBlockStandard, u"lAufgStandardDruck", u"Druck dieser Liste"},
    {eBlockStandard, u"lAufgStandardExport", u"Export dieser Liste"},
    {eBlockStandard, u"lAufgStandardHTML", u"HTML-Datei dieser Liste"},
    {eBlockStandard, u"lAufgMatrix", u"Matrix aller xxx nach Band und Mode"},
    {eBlockDiagramm, u"lAufgDiagrammBand", u"Anzahl xxxxx nach Band sortiert "},
    {eBlockDiagramm, u"lAufgDiagrammMode", u"Anzahl xxxxx nach Mode sortiert"},
    {eBlockDiagramm, u"lAufgDiagrammZJahre", u"Anzahl xxxxx nach Jahren sortiert"},
    {eBlockDiagramm, u"lAufgDiagrammZVJahr", u"Anzahl xxxxx nach Vierteljahren sortiert "},
    {eBlockDiagramm, u"lAufgDiagrammZMonate", u"Anzahl xxxxx nach Monaten sortiert"},
    {eBlockDiagramm, u"lAufgDiagrammZRMonate", u"Jan-Dez: Anzahl xxxxx  in bestimmten Monaten "},
    {eBlockDiagramm, u"lAufgDiagrammZRWochen", u"KW1-KW52: Anzahl xxxxx in bestimmten Kalenderwochen "},
    {eBlockDiagramm, u"lAufgDiagrammZRWochentage", u"Mo-So: Anzahl xxxxx  an bestimmten Wochentagen "},
    {eBlockDiagramm, u"lAufgDiagrammZRStunden", u"01-24: Anzahl xxxxx  zu bestimmten Stunden"},
    {eBlockErweitert, u"lAufgErweitertErste", u"erste QSOs für jedes yyy pro Band"},
    {eBlockErweitert, u"lAufgErweitertErsteBestaetigt", u"erste bestätigte QSOs für jedes yyy  pro Band"},
    {eBlockErweitert, u"lAufgErweitertNichtGearbeitet", u"noch nicht gearbeitete xxx "},
    {eBlockErweitert, u"lAufgErweitertNichtBestaetigt", u"gearbeitet, aber noch nicht bestätigte xxx "},
    {eBlockErweitert, u"lAufgErweitertBestaetigt", u"alle xxx, für die eine Bestätigung vorliegt"},
};

// The chart entries: the letter of their chart in the dashboard, and the period they set (the
// time-course step, or the period unit).
struct TDiagrammAufgabe {
    const char16_t* name;
    Char buchstabe;
    // In this field and the next, nullptr means that the stored setting is left as it is.
    const char16_t* zeitablauf;
    const char16_t* zeitraum;
};
// The names have to match those of the chart block in kAufgaben; a click on an entry without a
// match here does nothing. Several entries share one chart and differ only in the period they
// store.
const TDiagrammAufgabe kDiagramme[] = {
    {u"lAufgDiagrammBand", u'B', nullptr, nullptr},
    {u"lAufgDiagrammMode", u'M', nullptr, nullptr},
    {u"lAufgDiagrammZJahre", u'A', u"Jahre", nullptr},
    {u"lAufgDiagrammZVJahr", u'A', u"Vierteljahre", nullptr},
    {u"lAufgDiagrammZMonate", u'A', u"Monate", nullptr},
    {u"lAufgDiagrammZRMonate", u'R', nullptr, u"Monate"},
    {u"lAufgDiagrammZRWochen", u'R', nullptr, u"Wochen"},
    {u"lAufgDiagrammZRWochentage", u'R', nullptr, u"Wochentage"},
    {u"lAufgDiagrammZRStunden", u'R', nullptr, u"Stunden"},
};

// The caption is emptied so that the field shows no text of its own.
TqkPaintPanel* Malfeld(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a) {
    auto* p = Neu<TqkPaintPanel>(owner, parent, name);
    p->SetAlign(a);
    p->SetCaption(String());
    p->SetBevelOuter(bvNone);
    return p;
}

// The first placeholder of the template, replaced by the kind's name in the form it needs.
String Fuelle(const String& t, enumsetStatTyp was) {
    struct TPlatz {
        const char16_t* platz;
        Byte form;
    };
    // The longest placeholder is tried first because "xxx" is also found inside "xxxxx". In the
    // opposite order "Anzahl xxxxx nach Mode sortiert" would keep a stray "xx" behind the inserted
    // name.
    for (const TPlatz& p : {TPlatz{u"xxxxx", 6}, TPlatz{u"xxxx", 5}, TPlatz{u"xxx", 3}, TPlatz{u"yyy", 4}}) {
        const size_t i = t.find(p.platz);
        if (i == String::npos) continue;
        String r = t;
        r.replace(i, std::char_traits<char16_t>::length(p.platz), Statistiken().GetStatString(was, p.form));
        return r;
    }
    // A sentence without a placeholder, such as "Druck dieser Liste", is returned unchanged.
    return t;
}

}  // namespace

// Creates the controls and their handlers; the final positions, font sizes and filled sentences
// come from panelAufgabenResize, which can run repeatedly on the same controls.
void TStatistiken::BaueAufgaben() {
    panelAufgaben = Malfeld(this, tabaufgaben, u"panelAufgaben", alClient);
    // Attached before the columns exist, so a resize may arrive while this method is still
    // building; panelAufgabenResize returns early in that case.
    panelAufgaben->OnResize = [this](TObject* s) { panelAufgabenResize(s); };
    auto* abstand = Neu<TqkPanel>(this, panelAufgaben, u"panelAbstandAufgaben");
    abstand->SetAlign(alTop);
    abstand->SetHeight(20);
    abstand->SetBevelOuter(bvNone);
    abstand->SetCaption(String());
    panelAufgabenunten = Malfeld(this, panelAufgaben, u"panelAufgabenunten", alBottom);
    panelAufgabenunten->SetTag(99);
    panelAufgabenunten->SetHeight(59);
    panelbuttonsAufgaben = Malfeld(this, panelAufgabenunten, u"panelbuttonsAufgaben", alClient);
    // The button pointer is taken by reference so that the helper fills the window's own member.
    auto knopf = [this](TqkBitBtn*& b, const char16_t* name, const String& caption, TAlign a) {
        b = Neu<TqkBitBtn>(this, panelbuttonsAufgaben, name);
        b->SetCaption(caption);
        b->SetWidth(120);
        b->SetAlign(a);
        b->SetAlignWithMargins(true);
    };
    knopf(btnAufgabenHilfeKv4, u"btnAufgabenHilfeKv4", Uebersetze(u"Hilfe"), alLeft);
    knopf(btnAufgabenEndekv4, u"btnAufgabenEndekv4", Uebersetze(u"Schließen"), alRight);
    knopf(btnAufgabenEinstellungen, u"btnAufgabenEinstellungen", Uebersetze(u"&Einstellungen"), alRight);
    btnAufgabenHilfeKv4->OnClick = [](TObject*) {
        // HelpContext returning false means that no help was opened, and the user gets a message
        // instead.
        if (!Application->HelpContext(kStatistikHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };
    btnAufgabenEndekv4->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    btnAufgabenEinstellungen->OnClick = [this](TObject* s) { btnDiagrammNeuEinstellungenClick(s); };
    auto* text = Malfeld(this, panelAufgaben, u"panelaufgabentext", alClient);
    panelaufgabentextoben = Malfeld(this, text, u"panelaufgabentextoben", alTop);
    struct TBlockBau {
        const char16_t *block, *bild, *text, *abstand, *kopf, *ueberschrift;
    };
    const TBlockBau bau[] = {
        {u"panelaufgabenstandard", u"panelaufgabenstandardbild", u"panelaufgabenstandardtext",
         u"panelAufgabenStandardAbstand", u"Label44", u"Standardauswertungen:"},
        {u"panelaufgabendiagramm", u"panelaufgabendiagrammbild", u"panelaufgabendiagrammtext",
         u"panelAufgabenDiagrammAbstand", u"Label42", u"in einem Diagramm darstellen:"},
        {u"panelaufgabenerweitert", u"panelaufgabenerweitertbild", u"panelaufgabenerweiterttext",
         u"panelAufgabenErweitertAbstand", u"Label43", u"weitere Listen mit Druck-, HTML- und Exportfunktion:"},
    };
    // The first two blocks share the upper row, the standard block at the left and the chart block
    // in the remaining width. The third fills the area below that row.
    const TAlign ausrichtung[] = {alLeft, alClient, alClient};
    TWinControl* eltern[] = {panelaufgabentextoben, panelaufgabentextoben, text};
    for (size_t b = 0; b < 3; ++b) {
        TAufgabenSpalte& s = AufgabenSpalten[b];
        s.block = Malfeld(this, eltern[b], bau[b].block, ausrichtung[b]);
        s.bild = Malfeld(this, s.block, bau[b].bild, alLeft);
        s.bild->SetWidth(100);
        // Left unaligned because LayoutAufgabenText sets its position and size itself, from the
        // measured text.
        s.text = Malfeld(this, s.block, bau[b].text, alNone);
        s.abstand = Neu<TqkPanel>(this, s.text, bau[b].abstand);
        s.abstand->SetBevelOuter(bvNone);
        s.abstand->SetCaption(String());
        s.abstand->SetBounds(0, 0, 10, 30);
        s.kopf = Neu<TLabel>(this, s.text, bau[b].kopf);
        s.kopf->SetCaption(Uebersetze(bau[b].ueberschrift));
        s.kopf->SetAutoSize(false);
        s.kopf->SetTransparent(true);
        s.kopf->Font().SetName(u"Arial");
        s.kopf->Font().SetStyle(TFontStyles{});
        // The heading has to be first in the list: LayoutAufgabenText takes labels[1], the first
        // entry, as the measure for a line.
        s.labels.push_back(s.kopf);
    }
    for (const TAufgabe& a : kAufgaben) {
        TAufgabenSpalte& s = AufgabenSpalten[a.block];
        auto* l = Neu<TqkMouseLabel>(this, s.text, a.name);
        l->SetCaption(Uebersetze(a.vorlage));
        // Automatic sizing would compete with the width and height that LayoutAufgabenText
        // assigns.
        l->SetAutoSize(false);
        l->SetTransparent(true);
        l->SetCursor(crHandPoint);
        l->Font().SetName(u"Arial");
        l->Font().SetColor(clWhite);
        l->SetShowHint(false);
        // Only the underline bit is set here and cleared on leaving, so other font styles survive
        // the hover.
        l->OnMouseEnter = [](TObject* x) {
            if (auto* t = dynamic_cast<TLabel*>(x)) t->Font().SetStyle(t->Font().Style() | fsUnderline);
        };
        l->OnMouseLeave = [](TObject* x) {
            if (auto* t = dynamic_cast<TLabel*>(x)) t->Font().SetStyle(t->Font().Style() & ~TFontStyles(fsUnderline));
        };
        // The click is tied to the name rather than the caption, which changes with the language
        // and the chosen statistic kind. The String is captured by value and so belongs to the
        // handler.
        const String name = a.name;
        l->OnClick = [this, name](TObject* sender) { AufgabeClick(name, sender); };
        s.labels.push_back(l);
    }
}

// Searches all columns by control name; the headings are in the lists too and can be found. An
// unknown name gives nullptr.
TLabel* TStatistiken::Aufgabe(const String& name) const {
    for (const TAufgabenSpalte& s : AufgabenSpalten)
        for (TLabel* l : s.labels)
            if (l->Name() == name) return l;
    return nullptr;
}

// An entry is offered only if the page behind it can be reached. In the KV2 scheme this is read
// from the tabs, where one visible tab of the group is enough; in the other schemes it is read
// from the strip panel.
bool TStatistiken::AufgabeSichtbar(const String& name) const {
    const bool kv2 = Setups().AktFarbschema() == eFarbschemaKV2;
    auto seite = [&](std::initializer_list<TTabSheet*> tabs, TqkPaintPanel* panel) {
        // A missing strip panel counts as hidden.
        if (!kv2) return panel && panel->Visible();
        return std::any_of(tabs.begin(), tabs.end(), [](TTabSheet* t) { return t->TabVisible(); });
    };
    const bool erweitert = seite({TabErweitert, TabStatEigListenErgebnis}, TabStreifenPanel(ltabsErweitert_));
    if (name == u"lAufgKarte") return seite({TabKarte1, TabKarte2}, TabStreifenPanel(ltabskarte_));
    if (name == u"lAufgMatrix") return seite({TabMatrixUebersicht, TabMatrix}, TabStreifenPanel(ltabsmatrix_));
    if (name.rfind(u"lAufgDiagramm", 0) == 0) return seite({tabDiagrammneu}, TabStreifenPanel(ltabsdiagramm_));
    if (name == u"lAufgErweitertErste" || name == u"lAufgErweitertErsteBestaetigt") return erweitert;
    if (name == u"lAufgErweitertNichtGearbeitet" || name == u"lAufgErweitertNichtBestaetigt" ||
        name == u"lAufgErweitertBestaetigt") {
        // These three lists need more than their page: the kind must also be DXCC, CQ, WAE or ITU.
        // With DOK chosen, for example, the two entries for first QSOs remain while these three
        // disappear.
        const enumStatTyp t = Statistiken().GetStatTypFromSet(StatWas);
        return erweitert && (t == stDXCC || t == stCQ || t == stWAE || t == stITU);
    }
    // The counting, printing, HTML and standard list entries depend on no page and stay visible.
    return true;
}

TqkPaintPanel* TStatistiken::TabStreifenPanel(TLabel* l) const {
    for (const TStatTabStreifen& t : TabStreifen)
        if (t.label == l) return t.panel;
    return nullptr;
}

// Runs in two passes: the first fills, fonts and measures the visible sentences to find the
// widest, the second stacks the labels at that common width. It can be repeated with another size
// because each call starts from the stored template.
void TStatistiken::LayoutAufgabenText(TAufgabenSpalte& s, Integer groesse) {
    // The bitmap is never shown; it only provides a canvas on which text can be measured.
    TBitmap messung(1, 1);
    TCanvas& c = messung.Canvas();
    Integer w = 0;
    // Outside the two contrast schemes the font element is left out, so that the label's own font
    // colour set below is used instead of that of the style.
    const TStyleElements stil = Setups().AktFarbschema() == eFarbschemaKontrastKV5 || Setups().AktFarbschema() == eFarbschemaKontrastKV7
                                    ? seAll
                                    : TStyleElements(seClient | seBorder);
    for (TLabel* l : s.labels) {
        // The template is kept in the hint for the life of the window.
        if (l->Hint().empty()) l->SetHint(l->Caption());
        // Read from the hint, because a caption that was filled once has no placeholder left and
        // would keep the old kind's name after a change.
        const String vorlage = l->Hint();
        l->SetStyleElements(stil);
        l->SetVisible(l == s.kopf || AufgabeSichtbar(l->Name()));
        // Hidden entries are not measured, so a long hidden sentence does not widen the column.
        if (!l->Visible()) continue;
        // The heading is 1.3 times as large as the entries: a size of 10 gives 13.
        l->Font().SetSize(l == s.kopf ? static_cast<Integer>(std::lround(groesse * 1.3)) : groesse);
        if (l != s.kopf) l->SetCaption(Fuelle(vorlage, StatWas));
        // The text stays readable on whatever the tab shows behind it.
        l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(panelAufgaben->Color(), 0));
        c.Font().SetName(l->Font().Name());
        c.Font().SetStyle(l->Font().Style());
        c.Font().SetSize(l->Font().Size());
        w = std::max<Integer>(w, c.TextWidth(l->Caption()));
        // The extra 30 percent is the line spacing: a text height of 16 gives 21 after rounding.
        l->SetHeight(static_cast<Integer>(std::lround(c.TextHeight(u"X") * 1.3)));
    }
    // Stacked from the top; a hidden entry keeps its place in the height.
    const Integer zeile = s.labels.size() > 1 ? s.labels[1]->Height() : 20;
    Integer top = s.abstand->Height();
    for (TLabel* l : s.labels) {
        l->SetLeft(0);
        l->SetTop(top);
        l->SetWidth(w + Wert2ScreenX(20, eFontFaktorWidth));
        // Only visible labels move the position on, so the entries below a hidden one close up.
        if (l->Visible()) top += l->Height();
    }
    s.text->SetWidth(w + Wert2ScreenX(20, eFontFaktorWidth));
    // The height counts every label, hidden ones included, plus one spare line. The standard
    // column with its heading and nine entries has ten labels; with lines of 20 and a scale of one
    // that makes 20 + 11 * 20 = 240.
    s.text->SetHeight(Wert2ScreenX(20, eFontFaktorHeight) + Integer(s.labels.size() + 1) * zeile);
    s.text->SetTop(0);
    s.text->SetLeft(s.bild->Width());
    s.block->SetWidth(s.bild->Width() + s.text->Width());
    // A block aligned to the client area gets its height from its parent, so only the standard
    // block is set here.
    if (s.block->Align() != alClient) s.block->SetHeight(s.text->Height());
}

void TStatistiken::panelAufgabenResize(TObject*) {
    // Covers resizes that arrive too early: the third text column is the last one to be created,
    // and AufgabeSichtbar needs the tab strips.
    if (!panelAufgaben || !AufgabenSpalten[2].text || TabStreifen.empty()) return;
    // With a program font of 10, the search starts at 14 and ends at 8, before scaling to the
    // screen.
    const Integer start = Wert2ScreenX(static_cast<Integer>(std::lround(Setups().GetFontSize() * 1.4)), eFontfaktorSchrift);
    const Integer minimum = Wert2ScreenX(static_cast<Integer>(std::lround(Setups().GetFontSize() * 0.8)), eFontfaktorSchrift);
    // The lower block is visible with its page; its text column is laid out all the same.
    AufgabenSpalten[eBlockErweitert].block->SetVisible(AufgabeSichtbar(u"lAufgErweitertErste"));
    Integer s = start;
    // Lays out all columns and lowers the size by one until the upper row fits. If it needs 960 at
    // size 14 and 890 at size 13, a panel 900 wide ends with 13. The loop also stops when the next
    // size would fall below the minimum, so it ends on a very narrow panel too, with the text then
    // wider than the panel.
    for (;;) {
        for (TAufgabenSpalte& sp : AufgabenSpalten) LayoutAufgabenText(sp, s);
        // The chart block fills the client area, so its own height says nothing about its content;
        // its text column is compared instead.
        panelaufgabentextoben->SetHeight(std::max<Integer>(AufgabenSpalten[eBlockStandard].block->Height(),
                                                           AufgabenSpalten[eBlockDiagramm].text->Height()));
        aufgabenSchrift = s;
        // Only the two upper blocks stand side by side; the width of the third does not influence
        // the font size.
        const Integer noetig = AufgabenSpalten[eBlockStandard].bild->Width() + AufgabenSpalten[eBlockDiagramm].bild->Width() +
                               AufgabenSpalten[eBlockStandard].text->Width() + AufgabenSpalten[eBlockDiagramm].text->Width();
        if (panelAufgaben->Width() >= noetig || s - 1 < minimum) break;
        --s;
    }
}

// Chooses the page by the entry's name. Full names and prefixes are tested first; whatever is left
// is looked up among the charts.
void TStatistiken::AufgabeClick(const String& name, TObject* Sender) {
    // Kinds that belong to stUebersicht are handled on the overview page, the others on the page
    // for single kinds.
    const bool ueb = StatIn(stUebersicht, StatWas);
    if (name == u"laufguebersichtzaehlen") {
        ShowTab(Sender, ueb ? TabUebersicht : TabEinzeln);
    } else if (name == u"laufguebersichtdruck" || name == u"laufguebersichthtml") {
        const bool druck = name == u"laufguebersichtdruck";
        ShowTab(Sender, ueb ? TabUebersicht : TabEinzeln);
        if (ueb) (druck ? btnReportDruckalleKv4 : btnReportHTMLalleKv4)->Click();
        // The print and page of a single kind belong to its list, which is not built yet.
        else ZeigeModulFehlt(Uebersetze(druck ? u"Drucken" : u"HTML"));
    } else if (name == u"lAufgKarte") {
        ShowTab(ltabskarte_, KV7Fkt(eKV7FktNurNeuLayout) ? TabKarte2 : TabKarte1);
    } else if (name.rfind(u"lAufgStandard", 0) == 0) {
        ShowTab(lTabsStandard_, TabStandard);
        // Starting the timer leaves its work to a later tick, after this click has returned. The
        // entries for print, export and HTML take this same path as the list itself.
        TimerInitStatBrow->SetEnabled(true);
    } else if (name == u"lAufgMatrix") {
        ShowTab(Sender, TabMatrixUebersicht);
    } else if (name.rfind(u"lAufgErweitert", 0) == 0) {
        ShowTab(ltabsErweitert_, TabErweitert);
        auto* l = dynamic_cast<TLabel*>(Sender);
        // The filled sentence is passed along with the name; if the sender is not a label, the
        // name takes its place.
        StatEigListenAufgabe(this, Form_EigListen, TabErweitert, TabStatEigListenErgebnis, name, l ? l->Caption() : name);
    } else {
        for (const TDiagrammAufgabe& d : kDiagramme)
            if (name == d.name) DiagrammAufgabe(d.buchstabe, d.zeitablauf, d.zeitraum, Sender);
    }
}

// The period is stored first, then the page is shown, and only then is the chart chosen, so the
// new period is already in the settings when the chart is requested.
void TStatistiken::DiagrammAufgabe(Char buchstabe, const char16_t* zeitablauf, const char16_t* zeitraum,
                                   TObject* Sender) {
    // The step is stored in the German form, which the settings store reads in every language.
    if (zeitablauf || zeitraum) {
        // A copy of all statistics settings is changed and written back as a whole, which keeps
        // the values not touched here.
        ToSetupStatistik st = *Setups().getStatistik();
        if (zeitablauf) st.DiagrammZeitablaufZeitraum = zeitablauf;
        if (zeitraum) st.DiagrammZeitraumZeitraum = zeitraum;
        Setups().setStatistik(st);
    }
    ShowTab(Sender, tabDiagrammneu);
    if (!KV7Fkt(eKV7FktNurNeuLayout)) {
        // The classic page: the entry's choice box is ticked and computes its chart.
        TCheckBox* box = buchstabe == u'B'   ? rDiagrammNeuBand
                         : buchstabe == u'M' ? rDiagrammNeuMode
                         : buchstabe == u'R' ? rDiagrammNeuZeitraum
                                             : rDiagrammNeuZeit;
        if (!box) return;
        // Setting Checked would fire OnClick by itself. The handler is detached meanwhile and then
        // called once directly, so the chart is computed exactly once, even if the box was ticked
        // before.
        const TNotifyEvent h = box->OnClick;
        box->OnClick = nullptr;
        box->SetChecked(true);
        box->OnClick = h;
        rDiagrammNeuBandClick(box);
        return;
    }
    // A chart not yet on the dashboard comes first; one already shown changes nothing.
    ToSetupStatistik st = *Setups().getStatistik();
    if (st.DiagrammDashboard.find(buchstabe) != String::npos) return;
    // The dashboard is a string with one letter per chart in display order: R added to "BM" gives
    // "RBM". The settings were read again after the first write, so the period stored above is
    // kept by this second one.
    st.DiagrammDashboard = String(1, buchstabe) + st.DiagrammDashboard;
    Setups().setStatistik(st);
    TimerZeigeDiagrammDashboard->SetEnabled(true);
}
