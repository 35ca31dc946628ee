/*
 * Builds three panels inside the award filter form and runs the selection that marks log entries
 * for an award. The start panel or the marking panel leads into FuehreAuswahlDurch, which reads
 * the marks from dbSelect into a sorted mark list in memory, walks the chosen list QSO by QSO,
 * changes the mark list, and then writes just the difference back to dbSelect. While a run is on,
 * f_.InFilter is set and StopFilter carries the wish to stop, because the loop handles window
 * messages and clicks can arrive in between. A run over the whole log with a new selection ends on
 * the result panel, from which the marked QSOs can be copied to one of two lists. The mark list
 * and the report, mProtokoll, belong to the run, and the report stays alive until the result panel
 * has used it.
 */
#include "awards/window/dip_auswahllauf.h"

#include "awards/engine/dip_pruefung.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "awards/tables/diplom_fkt.h"
#include "awards/window/dip_qsolisten.h"
#include "awards/window/filter_dip_form.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "log/list/auswahl_optionen.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/row_text.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <set>

// ---------------------------------------------------------------- the mark list

TDipMarkenListe::TDipMarkenListe() {
    // Find works by binary search and AnzahlStation relies on neighbouring entries, so the list
    // has to stay sorted. Duplicates are dropped silently, which keeps one entry for each pair of
    // call and ref.
    liste_.SetSorted(true);
    liste_.SetDuplicates(dupIgnore);
}

// The call comes first so that sorting puts the entries of one station next to each other. Call AB
// with ref 17 gives "AB;17".
String TDipMarkenListe::Eintrag(const String& call, Integer ref) { return call + u";" + IntToStr(ref); }

// The position that Find delivers is not needed here, just whether the exact pair exists.
bool TDipMarkenListe::Hat(const String& call, Integer ref) const {
    Integer i = 0;
    return liste_.Find(Eintrag(call, ref), i);
}

// Mode 3 sets a mark, mode 4 removes it and mode 1 toggles it; other values change nothing. The
// state is read once into da before any change, so a toggle cannot delete an entry and then add it
// again in the same call.
void TDipMarkenListe::Setze(const String& call, Integer ref, Integer modus) {
    Integer i = 0;
    const String e = Eintrag(call, ref);
    const bool da = liste_.Find(e, i);
    if (modus == 3 && !da) liste_.Add(e);
    if ((modus == 4 || modus == 1) && da) liste_.Delete(i);
    if (modus == 1 && !da) liste_.Add(e);
}

// Takes the digits behind the last semicolon, so "AB;17" gives 17 even if the call part held a
// semicolon itself. Text that is no number gives 0. The index must lie within the list.
Integer TDipMarkenListe::Ref(Integer i) const {
    const String& e = liste_[i];
    const auto p = e.rfind(u';');
    return StrToIntDef(p == String::npos ? e : e.substr(p + 1), 0);
}

// Counts the marks of one station without a full pass. Find is not expected to hit "AB;" itself;
// what counts is the position it leaves in i, where that text would be inserted and the station's
// entries begin. With "AB;12", "AB;7" and "ABC;3" the result for AB is 2, because the semicolon in
// the comparison keeps ABC out.
Integer TDipMarkenListe::AnzahlStation(const String& call) const {
    Integer i = 0, n = 0;
    liste_.Find(call + u";", i);
    for (; i < liste_.Count(); ++i) {
        const String& e = liste_[i];
        if (e.compare(0, call.size() + 1, call + u";") != 0) break;
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- panels

namespace {

// Radio buttons with the same parent exclude one another, so the parent passed in p also decides
// which group the new button joins.
TRadioButton* Knopf(TFilterDipForm& f, TWinControl* p, const char16_t* name, const char16_t* caption, Integer y) {
    auto* r = Neu<TRadioButton>(&f, p, name);
    r->SetCaption(Uebersetze(caption));
    r->SetBounds(20, y, 560, 22);
    return r;
}

TCheckBox* Box(TFilterDipForm& f, TWinControl* p, const char16_t* name, const char16_t* caption, Integer x, Integer y) {
    auto* c = Neu<TCheckBox>(&f, p, name);
    c->SetCaption(Uebersetze(caption));
    c->SetBounds(x, y, 520, 22);
    return c;
}

TColor Hintergrund() { return Setups().HintergrundColor_gc(true, eFarbschemaNo); }

// Makes the station part of a mark's key: field 2 trimmed, in upper case and without its suffix.
// The marks loaded at the start and the QSOs of the loop must both go through here, since a
// differing text for the same ref would be a second entry and a removal would miss the first.
String CallDesQSO(TdbQSO& q) { return CallOhneSuffix(UpperCase(Trim(q.LbGet(2)))); }

}  // namespace

// The three outer panels must already exist in the form, as the builders use them without a check.
// Both references are kept, so the form and the list object have to outlive this one.
TDipAuswahlLauf::TDipAuswahlLauf(TFilterDipForm& f, TDipQSOListen& listen) : f_(f), l_(listen) {
    BaueAuswahlPanel();
    BaueErgebnisPanel();
    BaueStartPanel();
}

TDipAuswahlLauf::~TDipAuswahlLauf() {
    // The panels outlive this object by a little: their handlers go first.
    for (TqkPaintPanel* p : {f_.panelAuswahl_, f_.panelAuswahlErgebnis_, f_.panelstart})
        if (p) p->OnResize = nullptr;
    // This callback also captures this object and would otherwise reach a picture control through
    // a dead pointer.
    Bild.Neuzeichnen = nullptr;
    mProtokoll.reset();
}

void TDipAuswahlLauf::BaueAuswahlPanel() {
    TqkPaintPanel* aussen = f_.panelAuswahl_;
    aussen->SetBevelOuter(bvNone);
    panelauswahlinner = Neu<TqkPaintPanel>(&f_, aussen, u"panelauswahlinner");
    panelauswahlinner->SetBevelOuter(bvNone);
    panelauswahlinner->SetBounds(20, 20, 640, 420);
    auto* kopf = Neu<TLabel>(&f_, panelauswahlinner, u"lAuswahlCaption");
    kopf->SetCaption(Uebersetze(u"Log-Einträge markieren"));
    kopf->Font().SetStyle(fsBold);
    kopf->Font().SetHeight(-17);
    kopf->SetBounds(20, 12, 560, 24);
    rAuswahlalle = Knopf(f_, panelauswahlinner, u"rAuswahlalle", u"alle markieren", 50);
    rAuswahlalleentfernen = Knopf(f_, panelauswahlinner, u"rAuswahlalleentfernen", u"alle Markierungen entfernen", 76);
    rAuswahlalleumkehren = Knopf(f_, panelauswahlinner, u"rAuswahlalleumkehren", u"alle Markierungen umkehren", 102);
    rAuswahlAuswahl = Knopf(f_, panelauswahlinner, u"rAuswahlAuswahl", u"neue Auswahl treffen und ...", 128);
    // A parent of its own makes the three buttons below a second radio group. That way "neue
    // Auswahl treffen" in the outer group and one of the three ways of treating old marks can be
    // chosen at the same time.
    panelauswahl2 = Neu<TqkPaintPanel>(&f_, panelauswahlinner, u"panelauswahl2");
    panelauswahl2->SetBevelOuter(bvNone);
    panelauswahl2->SetBounds(30, 154, 590, 110);
    rAuswahlAuswahl2 = Knopf(f_, panelauswahl2, u"rAuswahlAuswahl2", u"gefundene Einträge zusätzlich markieren", 4);
    rAuswahlAuswahl1 = Knopf(f_, panelauswahl2, u"rAuswahlAuswahl1", u"alle bisherigen Markierungen entfernen", 30);
    rAuswahlAuswahl3 = Knopf(f_, panelauswahl2, u"rAuswahlAuswahl3", u"bei gefundenen Einträgen Markierung entfernen", 56);
    cNutzeFilter = Box(f_, panelauswahl2, u"cNutzeFilter", u"Filter einsetzen", 40, 82);
    lProgress = Neu<TLabel>(&f_, panelauswahlinner, u"lProgress");
    lProgress->SetBounds(20, 300, 560, 18);
    progress = Neu<TProgressBar>(&f_, panelauswahlinner, u"progress");
    progress->SetBounds(20, 322, 600, 16);
    btnAuswahlStart = Neu<TqkBitBtn>(&f_, panelauswahlinner, u"btnAuswahlStart");
    btnAuswahlStart->SetCaption(Uebersetze(u"Auswahl starten"));
    btnAuswahlStart->SetBounds(20, 360, 200, 36);
    btnAuswahlStart->OnClick = [this](TObject*) { btnAuswahlStartClick(); };
    btnAuswahlAbbruch = Neu<TqkBitBtn>(&f_, panelauswahlinner, u"btnAuswahlAbbruch");
    btnAuswahlAbbruch->SetCaption(Uebersetze(u"Abbruch"));
    btnAuswahlAbbruch->SetBounds(240, 360, 160, 36);
    btnAuswahlAbbruch->OnClick = [this](TObject*) { VerbergeAuswahlPanel(); };
    for (TRadioButton* r : {rAuswahlalle, rAuswahlalleentfernen, rAuswahlalleumkehren, rAuswahlAuswahl, rAuswahlAuswahl1,
                            rAuswahlAuswahl2, rAuswahlAuswahl3})
        r->OnClick = [this](TObject*) { rAuswahlAuswahlClick(); };
    // The initial state matches what rAuswahlAuswahlClick produces while rAuswahlalle is chosen:
    // the second group has its default but is locked, together with the filter box.
    rAuswahlalle->SetChecked(true);
    rAuswahlAuswahl1->SetChecked(true);
    panelauswahl2->SetEnabled(false);
    for (TRadioButton* r : {rAuswahlAuswahl1, rAuswahlAuswahl2, rAuswahlAuswahl3}) r->SetEnabled(false);
    cNutzeFilter->SetEnabled(false);
    cNutzeFilter->SetChecked(false);

    // The log picture, over the whole panel during a run.
    panelAnzeige = Neu<TqkPaintPanel>(&f_, aussen, u"panelAnzeige");
    // The picture panel hangs on the outer panel, beside panelauswahlinner and not inside it, so a
    // run can hide the inner panel and still show the picture.
    panelAnzeige->SetBevelOuter(bvNone);
    panelAnzeige->SetColor(clWhite);
    panelAnzeige->SetVisible(false);
    auto* legende = Neu<TqkPaintPanel>(&f_, panelAnzeige, u"panelAnzeigeLegende");
    legende->SetBevelOuter(bvNone);
    legende->SetAlign(alBottom);
    legende->SetHeight(44);
    legende->SetColor(clWhite);
    struct TL {
        TColor farbe;
        const char16_t* text;
    };
    const TL eintraege[] = {{TColor(0xD4D4D4), u"QSO"},          {clNavy, u"QSO markiert"},
                            {clYellow, u"QSO in Vorauswahl"},    {clBlue, u"QSO in Auswahl"},
                            {clRed, u"eingereichtes QSO"},       {clGreen, u"bestätigtes QSO"},
                            {clGray, u"gesperrtes QSO"}};
    Integer x = 10;
    Integer n = 0;
    for (const TL& e : eintraege) {
        // The counter is raised here and reused for the label below, so a square and its text
        // share a number, such as shapeAnzeige1 and lAnzeige1. Each pair moves 150 to the right,
        // which puts the seven squares at 10, 160 and so on up to 910.
        auto* q = Neu<TShape>(&f_, legende, u"shapeAnzeige" + IntToStr(++n));
        q->SetBounds(x, 6, 10, 10);
        q->Brush().SetColor(e.farbe);
        auto* t = Neu<TLabel>(&f_, legende, u"lAnzeige" + IntToStr(n));
        t->SetCaption(Uebersetze(e.text));
        t->SetBounds(x + 14, 3, 130, 16);
        x += 150;
    }
    lAnzeigeVerbergen = Neu<TLabel>(&f_, legende, u"lAnzeigeVerbergen");
    lAnzeigeVerbergen->SetCaption(Uebersetze(u"Grafische Anzeige verbergen"));
    lAnzeigeVerbergen->SetBounds(10, 24, 300, 16);
    lAnzeigeVerbergen->SetCursor(crHandPoint);
    lAnzeigeVerbergen->Font().SetStyle(fsUnderline);
    lAnzeigeVerbergen->OnClick = [this](TObject*) { lAnzeigeVerbergenClick(); };
    imganzeige = Neu<TImage>(&f_, panelAnzeige, u"imganzeige");
    imganzeige->SetAlign(alClient);
    // The picture object calls this when its image has changed. Repaint draws at once, which
    // matters during a run because the loop handles window messages only now and then.
    Bild.Neuzeichnen = [this] {
        if (!Bild.Bild() || !imganzeige) return;
        imganzeige->Picture().SetGraphic(Bild.Bild());
        imganzeige->Repaint();
    };
    // The inner panel takes nine tenths of the outer one, but no less than the size it already
    // has, and is centred. With an outer width of 1000 and an inner width of 640, w becomes 900
    // and the left edge 50.
    aussen->OnResize = [this](TObject*) {
        TqkPaintPanel* a = f_.panelAuswahl_;
        const Integer w = std::max<Integer>(panelauswahlinner->Width(), a->Width() * 9 / 10);
        const Integer h = std::max<Integer>(panelauswahlinner->Height(), a->Height() * 9 / 10);
        panelauswahlinner->SetBounds((a->Width() - w) / 2, (a->Height() - h) / 2, w, h);
    };
}

void TDipAuswahlLauf::BaueErgebnisPanel() {
    TqkPaintPanel* aussen = f_.panelAuswahlErgebnis_;
    aussen->SetBevelOuter(bvNone);
    panelAuswahlErgebnisInner = Neu<TqkPaintPanel>(&f_, aussen, u"panelAuswahlErgebnisInner");
    panelAuswahlErgebnisInner->SetBevelOuter(bvNone);
    panelAuswahlErgebnisInner->SetBounds(20, 20, 640, 330);
    auto* kopf = Neu<TLabel>(&f_, panelAuswahlErgebnisInner, u"lAuswahlErgebnisCaption");
    kopf->SetCaption(Uebersetze(u"Ergebnis der Auswahl"));
    kopf->Font().SetStyle(fsBold);
    kopf->Font().SetHeight(-17);
    kopf->SetBounds(20, 12, 560, 24);
    lauswahlergebnisprotokoll = Box(f_, panelAuswahlErgebnisInner, u"lauswahlergebnisprotokoll", u"Protokoll anzeigen", 20, 50);
    lauswahlergebnisZF = Box(f_, panelAuswahlErgebnisInner, u"lauswahlergebnisZF", u"Zusammenfassung anzeigen", 20, 76);
    // This button and the next two share a parent and so form one group: the marks stay as they
    // are, or they go to exactly one of the two lists. The check boxes above are independent of
    // that choice.
    lauswahlergebnismarkieren = Knopf(f_, panelAuswahlErgebnisInner, u"lauswahlergebnismarkieren", u"im Log markieren", 116);
    lauswahlergebnisvorauswahl = Knopf(f_, panelAuswahlErgebnisInner, u"lauswahlergebnisvorauswahl",
                                       u"in Vorauswahl-Register kopieren, um Auswahl später zu verfeinern", 142);
    lauswahlergebnisauswahl = Knopf(f_, panelAuswahlErgebnisInner, u"lauswahlergebnisauswahl",
                                    u"in Auswahl-Register kopieren, um QSOs später einzureichen", 168);
    lAuswahlErgebniskeine = Neu<TLabel>(&f_, panelAuswahlErgebnisInner, u"lAuswahlErgebniskeine");
    lAuswahlErgebniskeine->SetCaption(Uebersetze(u"Es wurden keine neuen QSOs  gefunden, die die Bedingungen erfüllen."));
    lAuswahlErgebniskeine->SetBounds(20, 200, 600, 18);
    lAuswahlErgebniskeine->Font().SetColor(clRed);
    btnAuswahlErgebnisWeiter = Neu<TqkBitBtn>(&f_, panelAuswahlErgebnisInner, u"btnAuswahlErgebnisWeiter");
    btnAuswahlErgebnisWeiter->SetCaption(Uebersetze(u"Weiter"));
    btnAuswahlErgebnisWeiter->SetBounds(20, 240, 160, 36);
    btnAuswahlErgebnisWeiter->OnClick = [this](TObject*) { btnAuswahlErgebnisWeiterClick(); };
    // Unlike the marking panel, this one keeps its size and is just centred again.
    aussen->OnResize = [this](TObject*) {
        TqkPaintPanel* a = f_.panelAuswahlErgebnis_;
        panelAuswahlErgebnisInner->SetLeft((a->Width() - panelAuswahlErgebnisInner->Width()) / 2);
        panelAuswahlErgebnisInner->SetTop((a->Height() - panelAuswahlErgebnisInner->Height()) / 2);
    };
}

void TDipAuswahlLauf::NachOeffnen() {
    // The box is ticked as a suggestion when the project has a filter. Whether it may be used is
    // decided by the call below, which changes Enabled but not Checked.
    const bool filter = f_.dbAuswertungEig && f_.dbAuswertungEig->RefFilterOrig() != 0;
    cNutzeFilter->SetChecked(filter);
    rAuswahlAuswahlClick();
}

void TDipAuswahlLauf::rAuswahlAuswahlClick() {
    const bool neu = rAuswahlAuswahl->Checked();
    panelauswahl2->SetEnabled(neu);
    for (TRadioButton* r : {rAuswahlAuswahl1, rAuswahlAuswahl2, rAuswahlAuswahl3}) r->SetEnabled(neu);
    const bool filter = f_.dbAuswertungEig && f_.dbAuswertungEig->RefFilterOrig() != 0;
    // The award filter can be used only for a new selection that drops the old marks, with a
    // filter in the project and the whole log as the active page. Since the active page is read
    // here, callers have to switch the page before they call this. The box can stay ticked while
    // locked, so readers must test both states.
    cNutzeFilter->SetEnabled(neu && rAuswahlAuswahl1->Checked() && filter && f_.pcLogs_->ActivePageIndex() == kDipGesamt);
}

void TDipAuswahlLauf::ZeigeAuswahlPanel(Integer liste) {
    // During a run the panel belongs to that run and holds its stop button, so it is not set up
    // afresh.
    if (f_.InFilter) return;
    VerbergePanels();
    Liste = liste;
    TqkPaintPanel* a = f_.panelAuswahl_;
    a->SetAlign(alClient);
    a->SetColor(Hintergrund());
    // A run with the picture leaves the inner panel white and hides it for a time; colour and
    // visibility are put back here before the panel is shown again.
    panelauswahlinner->SetColor(clBtnFace);
    panelauswahlinner->SetVisible(true);
    panelauswahl2->SetVisible(true);
    panelAnzeige->SetVisible(false);
    rAuswahlAuswahlClick();
    f_.setVisibleP(a, true, f_.tabauswahl);
    a->BringToFront();
    // Showing the panel need not change its size, so the layout handler is called by hand to place
    // the inner panel.
    if (a->OnResize) a->OnResize(a);
}

void TDipAuswahlLauf::ZeigeErgebnisPanel() {
    f_.pcLogs_->SetActivePage(f_.Logs[kDipGesamt].sheet);
    TqkPaintPanel* a = f_.panelAuswahlErgebnis_;
    a->SetAlign(alClient);
    a->SetColor(Hintergrund());
    const bool filter = f_.dbAuswertungEig && f_.dbAuswertungEig->RefFilterOrig() != 0;
    lauswahlergebnisprotokoll->SetChecked(false);
    lauswahlergebnisprotokoll->SetEnabled(false);
    lauswahlergebnisZF->SetChecked(filter);
    lauswahlergebnisZF->SetEnabled(filter);
    const Integer n = l_.Markiert();
    // With no marks, the choice moves to this button although it is locked, which takes it away
    // from the two copy buttons. With marks, the copy to the Auswahl list is preselected further
    // down.
    lauswahlergebnismarkieren->SetChecked(n == 0);
    lauswahlergebnismarkieren->SetEnabled(n > 0);
    lauswahlergebnisvorauswahl->SetEnabled(n > 0);
    lauswahlergebnisauswahl->SetEnabled(n > 0);
    if (n > 0) lauswahlergebnisauswahl->SetChecked(true);
    lAuswahlErgebniskeine->SetVisible(n == 0);
    // The limit belongs to the eight header entries that FuehreAuswahlDurch adds to the report. If
    // the header gains or loses a line there, this number has to change with it, or the box is
    // offered at the wrong time.
    if (mProtokoll && mProtokoll->Lines().Count() > 8) {
        lauswahlergebnisprotokoll->SetChecked(true);
        lauswahlergebnisprotokoll->SetEnabled(true);
    }
    f_.setVisibleP(a, true, f_.tabauswahlergebnis);
    a->BringToFront();
    if (a->OnResize) a->OnResize(a);
}

void TDipAuswahlLauf::BaueStartPanel() {
    TqkPaintPanel* aussen = f_.panelstart;
    aussen->SetBevelOuter(bvNone);
    panelstartinner = Neu<TqkPaintPanel>(&f_, aussen, u"panelstartinner");
    panelstartinner->SetBevelOuter(bvNone);
    panelstartinner->SetColor(clBtnFace);
    panelstartinner->SetBounds(20, 20, 700, 360);
    auto* kopf = Neu<TLabel>(&f_, panelstartinner, u"lpanelstartcaption");
    kopf->SetCaption(Uebersetze(u"Auswertung starten"));
    kopf->Font().SetStyle(fsBold);
    kopf->Font().SetHeight(-17);
    kopf->SetBounds(20, 12, 600, 24);
    lpanelstartfilter = Knopf(f_, panelstartinner, u"lpanelstartfilter",
                              u"Auswahl mit dem Filter durchführen um neu gefundene QSO zu markieren", 50);
    lpanelstartloggesamt = Knopf(f_, panelstartinner, u"lpanelstartloggesamt", u"QSO-Liste öffnen, um manuell QSOs auszuwählen", 76);
    static const char16_t* const namen[5] = {u"lpanelstartvorauswahl", u"lpanelstartauswahl", u"lpanelstarteingereicht",
                                             u"lpanelstartbestaetigt", u"lpanelstartgesperrt"};
    static const char16_t* const texte[5] = {
        u"Liste mit bereits vorausgewählten QSOs öffnen, um die Auswahl zu verfeinern",
        u"Liste mit QSOs öffnen, die für die Einreichung ausgewählt wurden",
        u"Liste mit QSOs öffnen, die bereits an den Diplommanager eingereicht wurden",
        u"Liste mit QSOs öffnen, die bereits vom Diplommanager bestätigt wurden",
        u"Liste mit QSOs öffnen, die nicht bestätigt wurden oder nicht eingereicht werden sollen"};
    // Button i stands for list i + 1, because the whole log has its own button above. The same
    // shift is used when the buttons are enabled and when the choice is read, so the order of
    // names and texts must follow the order of the lists.
    for (Integer i = 0; i < 5; ++i) {
        lpanelstartliste[size_t(i)] = Knopf(f_, panelstartinner, namen[i], texte[i], 102 + 26 * i);
        lpanelstartliste[size_t(i)]->SetWidth(660);
    }
    lpanelstartfilter->SetWidth(660);
    CheckProtokoll = Box(f_, panelstartinner, u"CheckProtokoll", u"Protokoll", 20, 240);
    btnStartWeiter = Neu<TqkBitBtn>(&f_, panelstartinner, u"btnStartWeiter");
    btnStartWeiter->SetCaption(Uebersetze(u"Weiter"));
    btnStartWeiter->SetBounds(20, 290, 160, 36);
    btnStartWeiter->OnClick = [this](TObject*) { btnStartWeiterClick(); };
    aussen->OnResize = [this](TObject*) {
        TqkPaintPanel* a = f_.panelstart;
        panelstartinner->SetLeft((a->Width() - panelstartinner->Width()) / 2);
        panelstartinner->SetTop((a->Height() - panelstartinner->Height()) / 2);
    };
}

void TDipAuswahlLauf::ZeigeStartPanel() {
    f_.pcLogs_->SetActivePage(f_.Logs[kDipGesamt].sheet);
    TqkPaintPanel* a = f_.panelstart;
    a->SetAlign(alClient);
    a->SetColor(Hintergrund());
    const bool filter = f_.dbAuswertungEig && f_.dbAuswertungEig->RefFilterOrig() != 0;
    // The filter run is the preselected way when the project has a filter; otherwise the whole log
    // is. Lists without QSOs are locked below, so there is no way into an empty one.
    lpanelstartfilter->SetEnabled(filter);
    if (filter)
        lpanelstartfilter->SetChecked(true);
    else
        lpanelstartloggesamt->SetChecked(true);
    for (Integer i = 0; i < 5; ++i)
        if (TdbQSO* q = f_.dbQSO[size_t(i + 1)]) lpanelstartliste[size_t(i)]->SetEnabled(q->getAnzQSO() > 0);
    f_.setVisibleP(a, true, f_.tabstart);
    a->BringToFront();
    if (a->OnResize) a->OnResize(a);
}

void TDipAuswahlLauf::btnStartWeiterClick() {
    VerbergeStartPanel();
    // A locked button may still be checked, so both states count before the filter run is started.
    if (lpanelstartfilter->Checked() && lpanelstartfilter->Enabled()) {
        // The run by the award filter over the whole log, as its marking panel offers it.
        f_.pcLogs_->SetActivePage(f_.Logs[kDipGesamt].sheet);
        ZeigeAuswahlPanel(kDipGesamt);
        // The order matters here. The page is already switched, the two radio buttons choose a new
        // selection without old marks, and rAuswahlAuswahlClick then unlocks the filter box.
        // FuehreAuswahlDurch takes the filter way only if that box is both unlocked and ticked.
        rAuswahlAuswahl->SetChecked(true);
        rAuswahlAuswahl1->SetChecked(true);
        rAuswahlAuswahlClick();
        cNutzeFilter->SetChecked(true);
        FuehreAuswahlDurch(kDipGesamt);
        return;
    }
    // The whole log is the fallback when no list button is both checked and enabled. The third
    // button, i = 2, leads to list 3.
    Integer ziel = kDipGesamt;
    for (Integer i = 0; i < 5; ++i)
        if (lpanelstartliste[size_t(i)]->Checked() && lpanelstartliste[size_t(i)]->Enabled()) ziel = i + 1;
    f_.pcLogs_->SetActivePage(f_.Logs[ziel].sheet);
    l_.ListeGewechselt();
}


void TDipAuswahlLauf::VerbergeAuswahlPanel() { f_.setVisibleP(f_.panelAuswahl_, false, f_.tabauswahl); }
void TDipAuswahlLauf::VerbergeErgebnisPanel() { f_.setVisibleP(f_.panelAuswahlErgebnis_, false, f_.tabauswahlergebnis); }
void TDipAuswahlLauf::VerbergeStartPanel() { f_.setVisibleP(f_.panelstart, false, f_.tabstart); }

void TDipAuswahlLauf::VerbergePanels() {
    VerbergeErgebnisPanel();
    VerbergeStartPanel();
    // The marking panel stays up during a run, because it carries the progress bar and the stop
    // button.
    if (!f_.InFilter) VerbergeAuswahlPanel();
}

void TDipAuswahlLauf::lAnzeigeVerbergenClick() {
    // This hides the picture but does not stop the run. The loop asks panelAnzeige for its
    // visibility and draws no more cells once it is hidden.
    panelAnzeige->SetVisible(false);
    lAnzeigeVerbergen->SetVisible(false);
}

void TDipAuswahlLauf::btnAuswahlStartClick() {
    // The page index is also the list number, so a page outside the lists starts nothing. The same
    // button stops a running selection; FuehreAuswahlDurch tells the two cases apart.
    const Integer i = f_.pcLogs_->ActivePageIndex();
    if (i < 0 || i >= kDipListen) return;
    FuehreAuswahlDurch(i);
}

// ---------------------------------------------------------------- the run

void TDipAuswahlLauf::FuehreAuswahlDurch(Integer liste) {
    // Works on the marks in dbSelect; without that table there is nothing to read or write, and
    // the call returns before it touches any state.
    if (!f_.dbSelect) return;
    // A run in progress: this click only asks it to stop and leaves its state alone.
    if (f_.InFilter) {
        // This branch is reached when the loop below handles messages and the button is clicked
        // again. The outer call then leaves its loop at the next test of StopFilter and still
        // writes the marks gathered so far.
        StopFilter = true;
        btnAuswahlAbbruch->SetEnabled(true);
        return;
    }
    TdbQSO* tabelle = f_.dbQSO[liste];
    if (!tabelle || !f_.dbAuswertungEig) return;
    TdbProject& a = *f_.dbAuswertungEig;
    VerbergeErgebnisPanel();
    VerbergeStartPanel();

    TdbDipFilter filter(eDipFilter, eTreiberSQLite);
    const bool mitFilter = a.RefFilterOrig() > 0 && filter.FindeEigDipNr(a.FilterEig(), a.RefFilterOrig());
    String lbName = Uebersetze(u"unbekannt");
    {
        TdbProject lb(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (lb.FindeNr(a.RefLBProject())) lbName = lb.Name();
    }
    // The four main modes are read once, so they stay fixed for the whole run even though messages
    // are handled in between.
    const bool alle = rAuswahlalle->Checked(), entfernen = rAuswahlalleentfernen->Checked(),
               umkehren = rAuswahlalleumkehren->Checked(), neu = rAuswahlAuswahl->Checked();
    // The box keeps its tick while locked, so Enabled has to be tested as well. A new selection
    // without the award filter goes by the conditions from the QSO selection options instead.
    const bool filterWeg = neu && liste == kDipGesamt && cNutzeFilter->Enabled() && cNutzeFilter->Checked();
    const bool bedingungWeg = neu && !filterWeg;

    // The report: eight header lines.
    mProtokoll = std::make_unique<TRichEdit>(f_.pFormFilter_);
    // A rich edit keeps its text and formatting in its window, so it needs a parent before lines
    // or attributes are set. It stays invisible and serves as a document in memory.
    mProtokoll->SetParent(f_.pFormFilter_);
    mProtokoll->SetVisible(false);
    // With plain text switched off, saving the lines later writes rich text, as the .rtf file of
    // the result panel needs.
    mProtokoll->SetPlainText(false);
    if (TWinControl* e = f_.pFormFilter_->Parent()) mProtokoll->SetWidth(e->Width());
    mProtokoll->Lines().Add(u" ");
    mProtokoll->SelAttributes().SetSize(11);
    mProtokoll->SelAttributes().SetStyle(fsBold | fsUnderline);
    mProtokoll->Lines().Add(Uebersetze(u"Protokoll Auswahl für") + u" " + a.Name());
    mProtokoll->SelAttributes().SetStyle(0);
    mProtokoll->SelAttributes().SetSize(10);
    mProtokoll->Lines().Add(Uebersetze(u"Datum") + u": " + String(Dates().TodayString(u"yyyy-mm-dd")));
    mProtokoll->Lines().Add(Uebersetze(u"Filter") + u": " + (mitFilter ? filter.Name() : String()));
    mProtokoll->Lines().Add(Uebersetze(u"Zuvuzev") + u": " + lbName);
    mProtokoll->Lines().Add(Uebersetze(u"Bemerkungen") + u": " + a.Bemerkung());
    mProtokoll->Lines().Add(u" ");
    mProtokoll->Lines().Add(u" ");

    btnAuswahlStart->SetCaption(Uebersetze(u"Auswahl stoppen"));
    const Integer stapel = DipLogStapel(tabelle->getAnzQSO());
    TqkBrow* brow = f_.Logs[liste].brow;
    // Tells the closing step whether the run proper was entered. The early exits leave it false,
    // so they do not lead to the result panel.
    bool lief = false;
    std::vector<PHListE> nur, nicht;

    // The common end for early exits, finished runs and runs that failed: it unlocks the pages,
    // clears InFilter and restores the button. An exit that skipped it after InFilter was set
    // would turn every later start into a mere stop request. After a caught exception the result
    // panel can still appear, with the marks that stand in dbSelect.
    auto ende = [&] {
        l_.ZeigeMarkiert();
        progress->SetPosition(0);
        f_.InFilter = false;
        for (TFilterDipForm::TListenSeite& s : f_.Logs) s.unten->SetEnabled(true);
        btnAuswahlAbbruch->SetEnabled(true);
        btnAuswahlStart->SetCaption(Uebersetze(u"Auswahl starten"));
        panelAnzeige->SetVisible(false);
        lAnzeigeVerbergen->SetVisible(false);
        panelauswahlinner->SetVisible(true);
        VerbergeAuswahlPanel();
        if (lief && liste == kDipGesamt && neu) ZeigeErgebnisPanel();
    };

    // Removing all marks empties the table in one go, so no QSO is read and no difference is
    // worked out.
    if (entfernen) {
        f_.dbSelect->LeereTabelle(false);
        brow->SetAndUpdateBrowser(brow->GetCurrentDatRef(), eBrowRefExakt, true, String());
        ende();
        return;
    }
    if (bedingungWeg) {
        // The condition lists come from an optional module. The form is put back in order first
        // and the message follows.
        if (!oAuswahlQSOOptionenFkt) {
            ende();
            ZeigeModulFehlt(u"QSO-Auswahl");
            return;
        }
        // Fills two lists: nur holds conditions a QSO has to meet, nicht those it must not meet.
        AuswahlQSOOptionenFkt().AufbauListeAusSetup(nur, nicht);
    }
    try {
        progress->SetPosition(0);
        // InFilter and StopFilter have to be set before the first ProcessMessages below. Otherwise
        // a click handled there could start a second run inside this one, or its stop request
        // would be reset.
        f_.InFilter = true;
        lief = true;
        btnAuswahlAbbruch->SetEnabled(false);
        for (TFilterDipForm::TListenSeite& s : f_.Logs) s.unten->SetEnabled(false);
        StopFilter = false;
        const bool bild = neu;
        if (bild) {
            panelAnzeige->SetAlign(alClient);
            panelAnzeige->SetVisible(true);
            panelAnzeige->BringToFront();
            lAnzeigeVerbergen->SetVisible(true);
            panelauswahlinner->SetColor(clWhite);
            panelauswahlinner->SetVisible(false);
            // Pending layout and paint messages are handled before the size of the image is read.
            // The lower bound of 1 keeps the picture from being created with no width or height.
            Application->ProcessMessages();
            Bild.InitAnzeige(f_.dbQSO[kDipGesamt], std::max<Integer>(imganzeige->Width(), 1), std::max<Integer>(imganzeige->Height(), 1));
            TDipLogBild::TListen ls{};
            for (Integer i = 0; i < kDipListen; ++i) ls[i] = f_.dbQSO[i];
            Bild.ZeichneAnzeige(ls, f_.dbSelect.get());
            Bild.StarteLauf(stapel);
        }
        lProgress->SetCaption(Uebersetze(u"Auswahl"));

        // The main keys of the five lists, sorted: the list-membership tests of the run and the
        // engine look them up in memory.
        std::array<std::unique_ptr<TStringList>, eDipListenAnz> keys;
        for (Integer i = 0; i < eDipListenAnz; ++i) {
            keys[i] = std::make_unique<TStringList>();
            keys[i]->SetSorted(true);
            keys[i]->SetDuplicates(dupIgnore);
            TdbQSO* q = f_.dbQSO[i + 1];
            // Keys are gathered only for a run over the whole log. For the other lists the key
            // lists stay empty, as their QSOs are not tested for membership.
            if (liste == kDipGesamt && q && q->getAnzQSO() > 0)
                for (bool ok = q->Erste(eKAll, eDBLimitAll, String()); ok; ok = q->Naechste(false, true))
                    keys[i]->Add(q->getHauptKeyStr());
        }
        // True if the QSO stands in none of the five award lists, so that QSOs already
        // preselected, selected, submitted, confirmed or blocked are left alone. Running over one
        // of those lists, the test would exclude everything, hence the early answer.
        auto inKeinerListe = [&](TdbQSO& q) {
            if (liste != kDipGesamt) return true;
            const String k = q.getHauptKeyStr();
            Integer pos = 0;
            for (auto& l : keys)
                if (l->Count() > 0 && l->Find(k, pos)) return false;
            return true;
        };

        // The engine's state of the filter way.
        TDipPruefung p;
        p.projekt = &a;
        p.filter = &filter;
        p.diplomordner = EinstellungenDir(u"DirDiplom");
        for (Integer i = 0; i < eDipListenAnz; ++i) {
            p.listen[i] = f_.dbQSO[i + 1];
            // These are plain pointers into keys, which is declared before p and therefore
            // destroyed after it.
            p.schluessel[i] = keys[i].get();
        }
        p.callbuch = f_.dbCallCB.get();
        p.callnotiz = f_.dbCallNotiz.get();
        // Without the tick on the start panel no report is handed over, so the header may be all
        // that mProtokoll holds.
        p.bericht = CheckProtokoll->Checked() ? mProtokoll.get() : nullptr;
        String sql;
        if (filterWeg && mitFilter) {
            TdbDipRegel regeln(filter.Eig() == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
            LeseRegeln(regeln, filter.RefOrig(), p.regeln);
            LeseWertZeilen(FilterWertDatei(filter.Eig(), filter.RefOrig()), p.wertzeilen);
            // The SQL pre-filter: only the matcher's products of the filter's windows and rules.
            bool sqlOk = true;
            // Empty parts are skipped, so no stray AND appears: the parts A, empty and B give "A
            // AND B".
            for (const String& teil : {DatumAlsSQL(filter, a), ZeitAlsSQL(filter, a), RegelnAlsSQL(p, sqlOk)})
                if (!teil.empty()) sql = sql.empty() ? teil : sql + u" AND " + teil;
        } else if (bedingungWeg) {
            const String an = BedingungenAlsSQL(&a, BedingungenAusListe(nur), false);
            String bn = BedingungenAlsSQL(&a, BedingungenAusListe(nicht), false);
            if (!bn.empty()) bn = u" NOT " + bn;
            // With A from nur and B from nicht this reads A AND NOT B. If one side is empty, the
            // sum is just the other; if both are, the loop runs without a restriction.
            sql = !an.empty() && !bn.empty() ? an + u" AND " + bn : an + bn;
        }
        const TQSOBedingungen nurB(BedingungenAusListe(nur)), nichtB(BedingungenAusListe(nicht));

        // The marks at the start, each with its station's call.
        TDipMarkenListe marken;
        // The refs marked at the start, kept unchanged so that the write step can tell what is new
        // and what has gone.
        std::set<Integer> alt;
        {
            TdbQSO lese(&a.QSOSicht(), DipListenArt(liste), eDBFlushNein, eTreiberSQLite);
            for (bool ok = f_.dbSelect->Erste(1, eDBLimitAll, String()); ok; ok = f_.dbSelect->Naechste(false, true)) {
                const Integer ref = f_.dbSelect->Ref();
                alt.insert(ref);
                // A mark whose QSO cannot be found is kept under an empty call. Its ref still
                // reaches the new set later, so the mark is not deleted just because the QSO could
                // not be read.
                marken.Setze(lese.FindByRef(ref) ? CallDesQSO(lese) : String(), ref, 3);
            }
        }
        // The count has no condition while the loop may use one, so the bar can stop short of its
        // end. The lower bound of 1 avoids an empty range.
        progress->SetMax(std::max<Integer>(1, tabelle->Zaehle(String(), u"*")));
        std::unique_ptr<TdbQSO> arbeit;
        bool erste = true;
        Integer k = 0;
        // The stop flag is tested before each QSO, so the current one is always finished.
        for (bool ok = tabelle->Erste(eKAll, eDBLimitAll, sql); ok && !StopFilter; ok = tabelle->Naechste(false, true)) {
            ++k;
            TdbQSO& q = *tabelle;
            const Integer ref = q.getWorkRefNr();
            const String call = CallDesQSO(q);
            bool gefunden = false;
            if (alle) {
                if (inKeinerListe(q)) marken.Setze(call, ref, 3);
            } else if (umkehren) {
                if (inKeinerListe(q)) marken.Setze(call, ref, 1);
            } else {
                if (rAuswahlAuswahl1->Checked()) marken.Setze(call, ref, 4);
                if (bedingungWeg) {
                    if (inKeinerListe(q)) {
                        // The same conditions are tested again on the record itself. With A in nur
                        // and B in nicht, a QSO that meets A alone passes, while one that meets
                        // both is out.
                        bool raus = !nur.empty() && !QSOErfuelltBedingungen(&a, q, f_.dbCallCB.get(), f_.dbCallNotiz.get(), nurB, true);
                        if (!raus && !nicht.empty() && QSOErfuelltBedingungen(&a, q, f_.dbCallCB.get(), f_.dbCallNotiz.get(), nichtB, true))
                            raus = true;
                        if (!raus && !nur.empty()) {
                            if (rAuswahlAuswahl3->Checked()) {
                                // In this mode a match loses its mark, so gefunden stays false and
                                // the picture does not show the QSO as found.
                                marken.Setze(call, ref, 4);
                            } else {
                                marken.Setze(call, ref, 3);
                                gefunden = true;
                            }
                        }
                    }
                } else {
                    // The engine works on a second table object, created at first need and reused.
                    // The cursor of tabelle carries the loop and must not be moved by the test.
                    if (!arbeit) arbeit = std::make_unique<TdbQSO>(&a.QSOSicht(), DipListenArt(liste), eDBFlushNein, eTreiberSQLite);
                    if (arbeit->FindWithHauptKeyStr(q.getHauptKeyStr())) {
                        // The callbook and the notes are searched by the base call if the prefix
                        // object exists, otherwise by the trimmed call as logged.
                        const String basis = oPrefix ? Trim(Prefix().CallAusCall(Trim(arbeit->LbGet(2)))) : Trim(arbeit->LbGet(2));
                        // If the station is not found, the record is cleared; otherwise the data
                        // of the previous station would be judged with this QSO. The two flags
                        // tell the engine that both tables already stand on the right station.
                        if (p.callbuch && !p.callbuch->FindeCall(basis, false)) p.callbuch->Clear();
                        if (p.callnotiz && !p.callnotiz->FindeCall(basis, false)) p.callnotiz->Clear();
                        p.callbuchPositioniert = p.callnotizPositioniert = true;
                        const Byte urteil = PruefeQSODiplomRegeln(p, *arbeit, erste);
                        // The engine is told about the first QSO of a run once; a QSO that could
                        // not be found again does not use up that signal.
                        erste = false;
                        // A filter without rules takes every QSO that passed its tests; with rules,
                        // verdict 2 means all of them are fulfilled.
                        if (urteil == 1 || (urteil == 2 && p.regeln.empty())) {
                            marken.Setze(call, ref, 3);
                            gefunden = true;
                        } else if (urteil == 2) {
                            Messages().qkFertig(Uebersetze(u"Diplomcheck"),
                                                Uebersetze(u"Es wurden alle Regeln erfüllt.") + u"\r\n" +
                                                    Uebersetze(u"Die Auswahl wird beendet, da im Filter die Option \"Stop bei "
                                                               u"Erfüllung der Regel\" aktiviert ist."));
                            // Ends the loop just as a click on the stop button does, so the marks
                            // found up to here are still written.
                            StopFilter = true;
                        }
                    }
                }
            }
            // A QSO not found in this run gets the colour that the picture works out for its ref.
            // Nothing is drawn once the user has hidden the picture.
            if (bild && panelAnzeige->Visible())
                Bild.ZeichneZelle(gefunden ? kDipLogGefunden : Bild.Farbe(IntToStr(ref), true));
            if (NachQSO) NachQSO(k);
            // At k = 100, 200 and so on the count and the bar are refreshed and messages handled.
            // This is where a click on the stop button gets through; doing it for every QSO would
            // slow the run.
            if (k % 100 == 0) {
                if (f_.lMarkiert[0]) f_.lMarkiert[0]->SetCaption(IntToStr(marken.Anzahl()));
                progress->SetPosition(k);
                Application->ProcessMessages();
            }
        }
        if (bild) Bild.SchliesseLauf();
        progress->SetPosition(k);
        Application->ProcessMessages();

        // The marks written in one bracket: a failed write (the table said so) discards the
        // bracket, so the marks of before stay; the run then ends as after an exception.
        std::set<Integer> neuM;
        // Only the refs count from here on, and the set drops repeated ones. With 3, 5 and 8
        // marked before and 5, 8 and 9 now, 3 is deleted, 9 is added, and 5 and 8 are not touched.
        for (Integer i = 0; i < marken.Anzahl(); ++i) neuM.insert(marken.Ref(i));
        TCacheKlammer klammer(*f_.dbSelect, true, true);
        bool geschrieben = true;
        try {
            for (Integer r : alt)
                if (geschrieben && !neuM.count(r) && f_.dbSelect->FindeRef(r)) geschrieben = f_.dbSelect->Loesche();
            for (Integer r : neuM)
                if (geschrieben && !alt.count(r)) {
                    f_.dbSelect->Clear();
                    f_.dbSelect->SetRef(r);
                    geschrieben = f_.dbSelect->Add(eDBAddFast);
                }
        } catch (...) {
            // The bracket is discarded before the exception goes on to the outer handler, which
            // knows nothing of the bracket.
            klammer.Ende(false);
            throw;
        }
        if (!geschrieben) {
            klammer.Ende(false);
            throw Exception(u"KVSELECT: the marks were not written");
        }
        // Closing the bracket can fail as well, and that is treated like a failed write. The
        // browser is refreshed only after a successful close.
        if (!klammer.Ende(true))
            throw Exception(u"KVSELECT: the marks were not written");
        brow->RefreshBrow(true);
    } catch (const Exception&) {
        // The error goes to the log and not further up, so the closing step below still runs and
        // the form does not stay locked.
        ProtokolliereAusnahme(u"TFilterDipForm.FuehreAuswahlDurch");
    }
    ende();
}

// ---------------------------------------------------------------- the result panel

void TDipAuswahlLauf::btnAuswahlErgebnisWeiterClick() {
    if (mProtokoll) {
        // The report and the summary share one document. If just the summary is wanted, the report
        // with its header is cleared first, and the summary is then written into the empty text.
        if (!lauswahlergebnisprotokoll->Checked()) mProtokoll->Lines().Clear();
        // The summary comes from a module that may not be registered; it is then left out and the
        // rest goes on.
        if (lauswahlergebnisZF->Checked() && f_.dbAuswertungEig && DipZusammenfassungRolle().Registriert())
            DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(*f_.dbAuswertungEig, f_.dbQSO, f_.dbCallCB.get(),
                                                                          f_.dbCallNotiz.get(), mProtokoll.get(), nullptr, true,
                                                                          false, f_.dbSelect.get());
        if (lauswahlergebnisprotokoll->Checked() || lauswahlergebnisZF->Checked()) {
            const String datei = IncludeTrailingPathDelimiter(Setups().getDirs()->DirTemp) + u"DipZF.rtf";
            // The name is fixed, so a file left by an earlier result is removed before the new one
            // is saved and shown.
            if (FileExists(datei)) DeleteFile(datei);
            mProtokoll->Lines().SaveToFile(datei);
            DiplomFkt().ZeigeCheckergebnis(datei);
        } else {
            // Neither text was asked for, so the report is freed at once and not kept until the
            // next run.
            mProtokoll.reset();
        }
    }
    for (const auto& [knopf, nach] : {std::pair{lauswahlergebnisvorauswahl, Integer(kDipVorauswahl)},
                                      std::pair{lauswahlergebnisauswahl, Integer(kDipAuswahl)}}) {
        // The two buttons belong to one radio group, so at most one pass does any work. If the
        // marks are just to stay in the log, nothing happens here, as the run has already written
        // them.
        if (!knopf->Checked() || !knopf->Enabled()) continue;
        l_.VerschiebeQSOs(kDipGesamt, nach, false);
        l_.ZeigeAnzahl(nach);
        // The page is switched before ListeGewechselt is called, the same order as on the start
        // panel.
        f_.pcLogs_->SetActivePage(f_.Logs[nach].sheet);
        l_.ListeGewechselt();
    }
    VerbergeErgebnisPanel();
}
