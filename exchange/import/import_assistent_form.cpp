// The window of the import assistant: its pages, the navigation between them and the pages
// for the file type, the separator and the column breaks. Page 3 is in import_assistent_seite3.cpp.
#include "exchange/import/import_assistent.h"

#include "core/settings/setups.h"
#include "exchange/import/text_viewer.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <set>

namespace {

// Builds the wizard window and steers the user through its five pages. The constructor creates the
// buttons and sheets, and the Baue methods fill them. btnweiterClick has the controller store the
// page being left and picks the next one, and pagesChange sets the buttons and has the controller
// load the page just reached. The DatenInForm and DatenAusForm pairs carry a
// TLogEinlesenAssiCtrlRec into a page's controls and back. Page 1 decides between 2a (separator)
// and 2b (column breaks), and both lead to page 3. iDBBlock is the form's working copy of the
// column records, shared by 2b and 3.
constexpr Integer kBreite = 800;
constexpr Integer kHoehe = 640;
// The order counts: a character's index here is also its item index in eTextZeichen, where
// "[Kein]" follows at index 4. DatenInForm2a, PostClick and DatenAusForm2a translate between the
// two by index, so a further character means changing the 4 in those methods as well.
constexpr Char kTextZeichen[4] = {34, 39, 180, 96};

// Creates a label with a fixed box; auto-sizing is off so that the given bounds hold. A height
// above 20 turns on word wrap, so a one-line label needs h of 20 or less. Accelerator characters
// are off, so an ampersand in a file name shows as itself. Pass a name where FindComponent or
// Farben has to recognise the label.
TLabel* Beschriftung(TComponent* owner, TWinControl* p, Integer x, Integer y, Integer b, Integer h, const String& s,
             const String& name = String()) {
    auto* l = Neu<TLabel>(owner, p, name);
    l->SetAutoSize(false);
    l->SetWordWrap(h > 20);
    l->SetShowAccelChar(false);
    l->SetTransparent(true);
    l->SetBounds(x, y, b, h);
    l->SetCaption(s);
    return l;
}

}  // namespace

// The order of the steps matters. The sheets must exist before the Baue methods put controls on
// them, and those must be finished before Farben walks over the components and before the loop
// over the four previews uses them. The closing pagesChange runs with tabAnfang active, which
// loads nothing from the controller, so creating the window does not call InitWerte for a page.
TLogEinlesenAssiForm::TLogEinlesenAssiForm(TComponent* aowner, TLogEinlesenAssiCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"LogEinlesenAssiForm");
    SetCaption(u"Zuvuzevimport");
    SetHelpContext(300050002);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetClientSize(kBreite, kHoehe);

    auto* unten = Neu<TqkPanel>(this, this, u"panelschalter");
    unten->SetBevelOuter(bvNone);
    unten->SetShowCaption(false);
    unten->SetHeight(46);
    unten->SetAlign(alBottom);
    auto knopf = [&](const String& name, const String& text, Integer x, Integer b) {
        auto* k = Neu<TqkBitBtn>(this, unten, name);
        k->SetCaption(text);
        k->SetBounds(x, 8, b, 30);
        return k;
    };
    btnhilfe = knopf(u"btnhilfe", u"Hilfe", 12, 100);
    btnhilfe->SetqkKind(bkHelp);
    // The caption is set again after SetqkKind, so that this window's own text is the one left
    // standing; the same goes for btnabbruch and btnBeenden.
    btnhilfe->SetCaption(u"Hilfe");
    btnhilfe->OnClick = [this](TObject*) { Application->HelpContext(HelpContext()); };
    // The right-hand buttons are placed from this edge at 788 towards the left: Abbrechen from
    // 678, Weiter from 560, Zurück from 442. Fertig stellen shares the right edge with Abbrechen,
    // and pagesChange shows one of the two at a time.
    const Integer r = kBreite - 12;
    btnabbruch = knopf(u"btnabbruch", u"&Abbrechen", r - 110, 110);
    btnabbruch->SetqkKind(bkCancel);
    btnabbruch->SetCaption(u"&Abbrechen");
    btnabbruch->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnBeenden = knopf(u"btnBeenden", u"&Fertig stellen", r - 150, 150);
    btnBeenden->SetqkKind(bkOK);
    btnBeenden->SetCaption(u"&Fertig stellen");
    btnBeenden->SetVisible(false);
    btnBeenden->OnClick = [this](TObject*) { btnBeendenClick(); };
    btnweiter = knopf(u"btnweiter", u"&Weiter  >", r - 110 - 8 - 110, 110);
    btnweiter->OnClick = [this](TObject*) { btnweiterClick(); };
    btnzurueck = knopf(u"btnzurueck", u"<  &Zurück", r - 3 * 110 - 16, 110);
    btnzurueck->SetEnabled(false);
    btnzurueck->OnClick = [this](TObject*) { btnzurueckClick(); };

    pages = Neu<TPageControl>(this, this, u"pages");
    pages->SetAlign(alClient);
    // The pages are turned by the buttons, with no tabs and no frame: the title band of each page
    // runs from one edge of the window to the other.
    pages->SetPageFrame(false);
    auto seite = [&](const String& name) {
        auto* t = new TTabSheet(this);
        // The qualified call names the sheet through TComponent itself and passes over a SetName
        // further down the class tree. Kopf later builds the names of its panels from this name.
        t->TComponent::SetName(name);
        t->SetPageControl(pages);
        t->SetTabVisible(false);
        return t;
    };
    tabAnfang = seite(u"tabAnfang");
    tab1 = seite(u"tab1");
    tab2a = seite(u"tab2a");
    tab2b = seite(u"tab2b");
    tab3 = seite(u"tab3");
    BaueAnfang();
    Baue1();
    Baue2a();
    Baue2b();
    Baue3();

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    Farben();
    LayoutObjekt().FormLayoutPages(this, false, true, false);
    // The layout leaves the page control a margin inside the scroll box it puts it in; the pages
    // fill the box, so that their title bands end at the window's right edge.
    if (dynamic_cast<TScrollBox*>(pages->Parent())) pages->SetAlign(alClient);
    // Connected after the pages are built and laid out, so page changes during the set-up do not
    // reach the controller. The navigation methods call pagesChange themselves and do not depend
    // on this event.
    pages->OnChange = [this](TObject*) { pagesChange(); };
    // The character width of the previews, kept with the fixed-width one.
    Canvas().SetFont(eDatei2b->Font());
    eDatei2b->qkTextBreite = Canvas().TextWidth(u"x");
    for (TQkTextFileViewer* v : {eDatei1, eDatei2a, eDatei2b, eDatei3}) v->Font().SetName(u"Courier New");
    pages->SetActivePage(tabAnfang);
    pagesChange();
    SetActiveControl(btnweiter);
    FormInitOK = true;
}

// Puts the title band at the top of a sheet: an outer panel 40 high holding a coloured one of 34,
// which leaves a strip of 6 below the title. The name prefixes panelcaptions, panelcaption1 and
// lcaption1 are what Farben goes by to colour them, so they must be changed in both places. For
// tab1 the names are panelcaptionstab1, panelcaption1tab1 and lcaption1tab1.
TqkPanel* TLogEinlesenAssiForm::Kopf(TTabSheet* tab, const String& caption) {
    auto* rahmen = Neu<TqkPanel>(this, tab, u"panelcaptions" + tab->Name());
    rahmen->SetBevelOuter(bvNone);
    rahmen->SetShowCaption(false);
    rahmen->SetHeight(40);
    rahmen->SetAlign(alTop);
    auto* p = Neu<TqkPanel>(this, rahmen, u"panelcaption1" + tab->Name());
    p->SetBevelOuter(bvNone);
    p->SetShowCaption(false);
    p->SetHeight(34);
    p->SetAlign(alTop);
    auto* l = Beschriftung(this, p, 12, 6, kBreite - 40, 22, caption, u"lcaption1" + tab->Name());
    l->Font().SetHeight(-17);
    l->Font().SetStyle(fsBold);
    return p;
}

TQkTextFileViewer* TLogEinlesenAssiForm::Vorschau(TWinControl* parent, const String& name, Integer y, Integer h) {
    auto* v = Neu<TQkTextFileViewer>(this, parent, name);
    v->SetBounds(12, y, kBreite - 32, h);
    return v;
}

void TLogEinlesenAssiForm::BaueAnfang() {
    Kopf(tabAnfang, u"Import einer Zuvuzevdatei");
    Beschriftung(this, tabAnfang, 24, 70, kBreite - 60, 60,
         u"Das Programm konnte nicht feststellen, in welchem Dateiformat die Zuvuzevdatei vorliegt. Dieser Assistent "
         u"hilft Ihnen beim Import einer Zuvuzevdatei, die als Text- oder CSV-Datei vorliegt");
    Beschriftung(this, tabAnfang, 24, 140, kBreite - 60, 40,
         u"Klicken Sie auf die Schaltfläche \"Weiter\", um auf die nächste Seite zu gelangen.");
}

void TLogEinlesenAssiForm::Baue1() {
    Kopf(tab1, u"Wahl des Dateiformats");
    auto* g = Neu<TGroupBox>(this, tab1, u"gDateityp");
    g->SetCaption(u" Wählen Sie den passenden Dateityp ");
    // The two radio buttons have the group box as parent, which makes them one group: checking one
    // clears the other. DatenAusForm1 therefore reads eGetrennt alone.
    g->SetBounds(12, 44, kBreite - 32, 84);
    eGetrennt = Neu<TRadioButton>(this, g, u"eGetrennt");
    eGetrennt->SetCaption(u"getrennt ");
    eGetrennt->SetBounds(12, 22, 120, 22);
    eGetrennt->SetHelpContext(100100001);
    eGetrennt->SetChecked(true);
    eFest = Neu<TRadioButton>(this, g, u"eFest");
    eFest->SetCaption(u"feste Breite");
    eFest->SetBounds(12, 50, 120, 22);
    eFest->SetHelpContext(100100002);
    Beschriftung(this, g, 140, 24, kBreite - 190, 20, u"- Zeichen, wie z.B. Kommas oder Semikola teilen die Felder (Beispiel 1)");
    Beschriftung(this, g, 140, 52, kBreite - 190, 20,
         u"- Felder sind in Spalten ausgerichtet, mit Leerzeichen zwischen jedem Feld (Beispiel 2)");
    // The two samples, in the preview font.
    auto beispiel = [&](Integer x, const String& t1, const String& t2, const char16_t* const (&zeilen)[3],
                        Integer hilfe, const String& name) {
        auto* p = Neu<TqkPanel>(this, tab1, name);
        p->SetBevelOuter(bvNone);
        p->SetShowCaption(false);
        p->SetBounds(x, 134, 262, 100);
        p->SetHelpContext(hilfe);
        Beschriftung(this, p, 0, 0, 70, 18, t1)->Font().SetStyle(fsBold);
        Beschriftung(this, p, 72, 0, 190, 18, t2);
        for (int i = 0; i < 3; ++i) {
            TLabel* l = Beschriftung(this, p, 0, 22 + i * 18, 262, 18, zeilen[i], name + u"Zeile" + IntToStr(i + 1));
            l->Font().SetName(u"Courier New");
        }
    };
    static const char16_t* const getrennt[3] = {u"DL1ABC;2021-02-01;1820;14.074;FT8", u"F5XYZ;2021-02-01;1825;7.030;CW",
                                                u"OE3AA;2021-02-02;0910;3.760;SSB"};
    static const char16_t* const fest[3] = {u"DL1ABC 2021-02-01 1820 14.074 FT8", u"F5XYZ  2021-02-01 1825  7.030 CW ",
                                            u"OE3AA  2021-02-02 0910  3.760 SSB"};
    // Both panels are first created at the same spot; the SetBounds calls below give them their
    // final places, 12 to 382 and 398 to 768. They are found again by name, so the names here and
    // in the FindComponent calls must agree.
    beispiel(524, u"Beispiel 1:", u"Datei mit Trennzeichen", getrennt, 100100001, u"panelBeispiel1");
    beispiel(524, u"Beispiel 2:", u"Datei mit fester Breite", fest, 100100002, u"panelBeispiel2");
    // The two samples side by side under the group.
    if (auto* b1 = dynamic_cast<TControl*>(FindComponent(u"panelBeispiel1"))) b1->SetBounds(12, 134, 370, 86);
    if (auto* b2 = dynamic_cast<TControl*>(FindComponent(u"panelBeispiel2"))) b2->SetBounds(398, 134, 370, 86);
    Beschriftung(this, tab1, 12, 226, kBreite - 32, 36,
         u"Falls es sich um eine Textdatei handelt, in der die einzelnen Spalten durch ein Trennzeichen voneinander "
         u"getrennt sind oder in der die Spalten immer eine bestimmte Breite haben, kann die Datei in den folgenden "
         u"Abfrageschritten genauer festgelegt werden.");
    Beschriftung(this, tab1, 12, 264, kBreite - 32, 36,
         u" Ist das nicht der Fall, brechen Sie bitte den Einlesevorgang ab. Das Zuvuzev kann dann nicht durch das "
         u"Programm gelesen werden.");
    Beschriftung(this, tab1, 12, 310, 170, 20, u"Import beginnen in Zeile:");
    eErsteZeile = Neu<TqkEdit>(this, tab1, u"eErsteZeile");
    eErsteZeile->SetDataType(dtInteger);
    // Two digits allow 0 to 99, the same range to which DatenAusForm1 clamps the value.
    eErsteZeile->SetMaxLength(2);
    eErsteZeile->SetNumbersOnly(true);
    eErsteZeile->SetBounds(186, 306, 50, 24);
    eErsteZeile->SetText(u"0");
    eErsteZeile->SetHelpContext(100100004);
    Beschriftung(this, tab1, 12, 340, 110, 20, u"Dateivorschau:");
    eDateiName1 = Beschriftung(this, tab1, 126, 340, kBreite - 150, 20, String(), u"eDateiName1");
    eDatei1 = Vorschau(tab1, u"eDatei1", 362, 210);
    eDatei1->SetHelpContext(100100003);
}

void TLogEinlesenAssiForm::Baue2a() {
    Kopf(tab2a, u"Bestimmung der Spalten");
    Beschriftung(this, tab2a, 12, 44, kBreite - 32, 36,
         u"Bestimmen Sie hier, durch welches Zeichen die einzelnen Spalten voneinander getrennt sind und überprüfen "
         u"Sie Ihre Eingaben in der Dateivorschau.");
    auto* g = Neu<TGroupBox>(this, tab2a, u"gTrennzeichen");
    g->SetCaption(u"Trennzeichen");
    g->SetBounds(12, 84, kBreite - 32, 60);
    auto knopf = [&](const String& name, const String& text, Integer x, Integer b) {
        auto* k = Neu<TRadioButton>(this, g, name);
        k->SetCaption(text);
        k->SetBounds(x, 24, b, 22);
        k->SetHelpContext(100110001);
        return k;
    };
    eSemikolon = knopf(u"eSemikolon", u"Semikolon", 12, 110);
    eKomma = knopf(u"eKomma", u"Komma", 128, 90);
    eTab = knopf(u"eTab", u"Tab", 224, 70);
    eLeerzeichen = knopf(u"eLeerzeichen", u"Leerzeichen", 300, 120);
    eAnderes = knopf(u"eAnderes", u"anderes Zeichen:", 426, 150);
    eSemikolon->SetChecked(true);
    eAnderesZeichen = Neu<TqkEdit>(this, g, u"eAnderesZeichen");
    eAnderesZeichen->SetMaxLength(1);
    eAnderesZeichen->SetBounds(582, 22, 40, 24);
    eAnderesZeichen->SetEnabled(false);
    eAnderesZeichen->SetHelpContext(100110001);
    // The listed choices redraw the preview at once through PostClick. "anderes Zeichen" has its
    // own handler, because the input field beside it has to be enabled too.
    for (TRadioButton* k : {eSemikolon, eKomma, eTab, eLeerzeichen})
        k->OnClick = [this](TObject*) { PostClick(); };
    eAnderes->OnClick = [this](TObject*) { eAnderesClick(); };
    eZusammen = Neu<TCheckBox>(this, tab2a, u"eZusammen");
    eZusammen->SetCaption(u"aufeinanderfolgende Trennzeichen als ein Zeichen behandeln");
    eZusammen->SetBounds(12, 152, 460, 22);
    eZusammen->SetHelpContext(100110004);
    eZusammen->OnClick = [this](TObject*) { PostClick(); };
    Beschriftung(this, tab2a, 490, 154, 150, 20, u"Texterkennungszeichen:");
    eTextZeichen = Neu<TComboBox>(this, tab2a, u"eTextZeichen");
    eTextZeichen->SetStyle(csDropDownList);
    eTextZeichen->SetBounds(644, 150, 120, 24);
    // Items 0 to 3 are the delimiters in the order of kTextZeichen; "[Kein]" must come after them
    // to get index 4.
    for (Char c : kTextZeichen) eTextZeichen->Items().Add(String(1, c));
    eTextZeichen->Items().Add(u"[Kein]");
    eTextZeichen->SetHelpContext(100110002);
    eTextZeichen->OnChange = [this](TObject*) { PostClick(); };
    eTextZeichen->OnSelect = [this](TObject*) { PostClick(); };
    Beschriftung(this, tab2a, 12, 186, 110, 20, u"Dateivorschau:");
    eDateiname2a = Beschriftung(this, tab2a, 126, 186, kBreite - 150, 20, String(), u"eDateiname2a");
    eDatei2a = Vorschau(tab2a, u"eDatei2a", 208, 364);
    eDatei2a->SetHelpContext(100110003);
}

void TLogEinlesenAssiForm::Baue2b() {
    Kopf(tab2b, u"Bestimmung der Spalten");
    Beschriftung(this, tab2b, 12, 44, kBreite - 32, 20, u"Bestimmen Sie hier, welche Breite die einzelnen Felder besitzen sollen. ");
    auto* g = Neu<TGroupBox>(this, tab2b, u"gSpaltenumbruch");
    g->SetCaption(u" Spaltenumbruch ");
    g->SetBounds(12, 70, kBreite - 32, 70);
    Beschriftung(this, g, 12, 22, kBreite - 60, 40,
         u"Klicken Sie auf ein Zeichen, um den Zwischenraum vor diesem Zeichen als Spaltenumbruch zu kennzeichnen. "
         u"Durch Anklicken eines Zeichens mit der rechten Maustaste wird die Linie davor wieder gelöscht.");
    Beschriftung(this, tab2b, 12, 150, 110, 20, u"Dateivorschau:");
    eDateiname2b = Beschriftung(this, tab2b, 126, 150, kBreite - 150, 20, String(), u"eDateiname2b");
    eDatei2b = Vorschau(tab2b, u"eDatei2b", 172, 400);
    eDatei2b->SetHelpContext(100110005);
    // The clicks set and remove the column breaks; the handler passes on the button and the
    // position and drops the shift state, which plays no part.
    eDatei2b->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
        eDateiMouseDown(b, x, y);
    };
}

// Colours the controls by the beginning of their names, using the colours of the layout settings.
// It goes through the components owned by the form, so a control created with another owner or
// after this call is not reached. Text colours come from GetColorSchwarzWeiss_gc for the
// background they stand on. Panels and labels with other names are left as they are.
void TLogEinlesenAssiForm::Farben() {
    ToSetupLayout& lay = *Setups().getLayout();
    SetColor(lay.HGColorEingFenster_gc);
    Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(lay.HGColorEingFenster_gc, 0));
    for (Integer i = 0; i < ComponentCount(); ++i) {
        TComponent* k = Components(i);
        const String n = Strings().AnsiLowerCase(k->Name());
        // Tests for a prefix: rfind with start 0 can match at the beginning only. The name was put
        // in lower case above, so the prefixes must be written in lower case as well.
        auto beginnt = [&](const char16_t* p) { return n.rfind(p, 0) == 0; };
        if (auto* p = dynamic_cast<TPanel*>(k)) {
            if (beginnt(u"panelallgemein")) {
                p->SetColor(lay.EingPanelColor_gc);
                p->Font().SetColor(lay.EingSchriftColor_gc);
            } else if (beginnt(u"panelcaption2")) {
                const TColor c = Grafik().GetColorProzent_gc(lay.EingPanelColor_gc, -10);
                p->SetColor(c);
                p->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(c, 0));
            } else if (beginnt(u"panelcaptions")) {
                p->SetColor(lay.EingPanelColor_gc);
            } else if (beginnt(u"panelcaption1")) {
                p->SetColor(lay.EingCaptionPanelColor_gc);
            }
        } else if (auto* l = dynamic_cast<TLabel*>(k)) {
            if (beginnt(u"lcaption1")) l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(lay.EingCaptionPanelColor_gc, 0));
        }
    }
}

// ---------------------------------------------------------------- navigation

void TLogEinlesenAssiForm::pagesChange() {
    // Brings the buttons in line with the active page and has the controller load that page's
    // values. It runs on each arrival, including by the back button, so controls are filled anew
    // each time. tabAnfang has no values and falls through.
    TTabSheet* a = pages->ActivePage();
    btnzurueck->SetEnabled(a != tabAnfang);
    btnweiter->SetEnabled(a != tab3);
    btnabbruch->SetVisible(a != tab3);
    btnBeenden->SetVisible(a == tab3);
    if (a == tab1) Ctrl->InitWerte1();
    else if (a == tab2a) Ctrl->InitWerte2a();
    else if (a == tab2b) Ctrl->InitWerte2b();
    else if (a == tab3) Ctrl->InitWerte3();
}

void TLogEinlesenAssiForm::btnweiterClick() {
    // Keeps the modal window open, since a result other than mrNone would end it.
    SetModalResult(mrNone);
    TTabSheet* a = pages->ActivePage();
    TTabSheet* z = a;
    if (a == tabAnfang) {
        z = tab1;
    } else if (a == tab1) {
        // Page 1 is stored before IstCSV is asked, so that the choice between 2a and 2b can follow
        // the file type just selected.
        Ctrl->SpeicherWerte1();
        z = Ctrl->IstCSV() ? tab2a : tab2b;
    } else if (a == tab2a) {
        Ctrl->SpeicherWerte2a();
        z = tab3;
    } else if (a == tab2b) {
        Ctrl->SpeicherWerte2b();
        z = tab3;
    }
    pages->SetActivePage(z);
    pagesChange();
}

// Goes back without storing the page being left; its SpeicherWerte call belongs to the forward
// path. From page 3 the way leads to the page that fits the file type, from 2a or 2b to page 1,
// and from anywhere else to the start page.
void TLogEinlesenAssiForm::btnzurueckClick() {
    SetModalResult(mrNone);
    TTabSheet* a = pages->ActivePage();
    TTabSheet* z = tabAnfang;
    if (a == tab3) z = Ctrl->IstCSV() ? tab2a : tab2b;
    else if (a == tab2a || a == tab2b) z = tab1;
    pages->SetActivePage(z);
    pagesChange();
}

// ---------------------------------------------------------------- page 1

void TLogEinlesenAssiForm::DatenInForm1(TLogEinlesenAssiCtrlRec& R) {
    eErsteZeile->SetText(IntToStr(R.ErsteZeile_i));
    if (R.getrennt_b) eGetrennt->SetChecked(true);
    else eFest->SetChecked(true);
    // Page 1 has no control for the separator. TempTrennz holds the record's value meanwhile, and
    // DatenAusForm1 writes it back unchanged.
    TempTrennz = R.Trennz_c_;
    const String datei = AnsiToString(R.Dateiname_s);
    eDatei1->Setfilename(datei);
    eDateiName1->SetCaption(datei);
}

void TLogEinlesenAssiForm::DatenAusForm1(TLogEinlesenAssiCtrlRec& R) {
    // An empty or unreadable entry counts as 0, and the clamp keeps the line number within 0 to
    // 99.
    R.ErsteZeile_i = std::clamp<Integer>(StrToIntDef(Strings().trim(eErsteZeile->Text()), 0), 0, 99);
    R.getrennt_b = eGetrennt->Checked();
    R.Trennz_c_ = TempTrennz;
}

// ---------------------------------------------------------------- page 2a

Char TLogEinlesenAssiForm::TrennzAusForm() const {
    // Asks the fixed choices in turn; if none is checked, the character typed for "anderes
    // Zeichen" counts. An empty field gives a blank, so the result is a usable separator even when
    // nothing was typed.
    if (eSemikolon->Checked()) return u';';
    if (eKomma->Checked()) return u',';
    if (eTab->Checked()) return kAssiTab;
    if (eLeerzeichen->Checked()) return u' ';
    const String t = eAnderesZeichen->Text();
    return t.empty() ? u' ' : t[0];
}

// Opens the file first, because the delimiter detection below reads its first cell. The controls
// are then set from the record, and the closing PostClick hands all their settings to the preview
// together.
void TLogEinlesenAssiForm::DatenInForm2a(TLogEinlesenAssiCtrlRec& R) {
    const String datei = AnsiToString(R.Dateiname_s);
    eDatei2a->Setfilename(datei);
    eDatei2a->SetIsOpen(true);
    eDateiname2a->SetCaption(datei);
    eAnderesZeichen->SetText(u" ");
    const Char t = R.Trennz_c_;
    // A stored 8 is shown as Tab too; when the page is saved, TrennzAusForm returns kAssiTab for
    // it.
    if (t == kAssiTab || t == 8) eTab->SetChecked(true);
    else if (t == u' ') eLeerzeichen->SetChecked(true);
    else if (t == u',') eKomma->SetChecked(true);
    else if (t == u';') eSemikolon->SetChecked(true);
    else {
        eAnderes->SetChecked(true);
        eAnderesZeichen->SetText(String(1, t));
    }
    eAnderesZeichen->SetEnabled(eAnderes->Checked());
    eZusammen->SetChecked(R.Zusammen_b);
    Char z = R.TextZ_c_;
    const String erste = eDatei2a->Cells(0, 0);
    // With no delimiter in the record, one is taken from the file if its first character is one of
    // the four. A first line starting with character 34 gives z = 34 and so index 0 in the list; a
    // line starting with a letter leaves z at 0 and selects "[Kein]".
    if (z == 0 && !erste.empty() && (erste[0] == 34 || erste[0] == 39 || erste[0] == 96 || erste[0] == 180)) z = erste[0];
    Integer e = 4;
    for (Integer i = 0; i < 4; ++i)
        if (z == kTextZeichen[i]) e = i;
    eTextZeichen->SetItemIndex(e);
    eDatei2a->qkTrennzMode = 1;
    PostClick();
}

// Rebuilds the preview from the controls. The settings are changed while the viewer is closed, so
// that it reopens with all of them in force. The test at the start covers calls made while the
// preview does not exist yet.
void TLogEinlesenAssiForm::PostClick() {
    if (!eDatei2a) return;
    eDatei2a->SetIsOpen(false);
    const Integer e = eTextZeichen->ItemIndex();
    eDatei2a->qkTrennzZusammen = eZusammen->Checked();
    eDatei2a->qkTrennz = TrennzAusForm();
    // Index 4 and "nothing selected" both become 0, which stands for no delimiter.
    eDatei2a->qkTextZeichen = e >= 0 && e < 4 ? kTextZeichen[e] : Char(0);
    eDatei2a->qkTrennzMode = 1;
    eDatei2a->SetIsOpen(true);
    eDatei2a->NeuAufbau();
}

void TLogEinlesenAssiForm::eAnderesClick() { eAnderesZeichen->SetEnabled(eAnderes->Checked()); }

void TLogEinlesenAssiForm::DatenAusForm2a(TLogEinlesenAssiCtrlRec& R) {
    R.Trennz_c_ = TrennzAusForm();
    const Integer e = eTextZeichen->ItemIndex();
    // With no item selected (index -1) neither branch applies, and the record keeps its earlier
    // delimiter.
    if (e >= 0 && e < 4) R.TextZ_c_ = kTextZeichen[e];
    else if (e == 4) R.TextZ_c_ = 0;
    R.Zusammen_b = eZusammen->Checked();
}

// ---------------------------------------------------------------- page 2b

void TLogEinlesenAssiForm::DatenInForm2b(TLogEinlesenAssiCtrlRec& R) {
    const String datei = AnsiToString(R.Dateiname_s);
    eDatei2b->Setfilename(datei);
    eDateiname2b->SetCaption(datei);
    eDatei2b->qkTrennzMode = 2;
    // The breaks sit in slots 1 to 52, and 0 marks a free slot. If slot 1 of the record is 0, the
    // breaks already in the viewer stay as they are.
    if (R.qktrenner[1] > 0) eDatei2b->qkTrenner = R.qktrenner;
    std::copy(std::begin(R.DBBlock), std::end(R.DBBlock), std::begin(iDBBlock));
    eDatei2b->SetIsOpen(true);
    eDatei2b->NeuAufbau();
    eDatei2b->SetColMode();
    eDatei2b->SetLeftCol(1);
}

// A left click puts a break before the clicked character, and any other button removes the one
// there. The slots are not kept in order: a new break goes into the first free one. With 7, 0, 12
// in slots 1 to 3, a click on 18 gives 7, 18, 12; DatenAusForm2b sorts them later. Once all 52
// slots are taken, a further click changes nothing.
void TLogEinlesenAssiForm::eDateiMouseDown(TMouseButton Button, Integer X, Integer Y) {
    Integer c = 0, r = 0;
    eDatei2b->MouseToCell(X, Y, c, r);
    // Column 0 must not get into the slots, where 0 means free.
    if (c < 1) return;
    auto& t = eDatei2b->qkTrenner;
    if (Button == mbLeft) {
        if (std::find(t.begin() + 1, t.end(), c) != t.end()) return;  // already a break
        for (Integer i = 1; i <= 52; ++i)
            if (t[static_cast<size_t>(i)] == 0) {
                t[static_cast<size_t>(i)] = c;
                break;
            }
    } else {
        for (Integer i = 1; i <= 52; ++i)
            if (t[static_cast<size_t>(i)] == c) {
                t[static_cast<size_t>(i)] = 0;
                break;
            }
    }
    // The scroll position is noted before the viewer is set up again and restored afterwards, so
    // the view stays where the user clicked.
    const Integer links = eDatei2b->LeftCol();
    eDatei2b->SetIsOpen(true);
    eDatei2b->SetColMode();
    eDatei2b->SetLeftCol(links);
}

// Stores the breaks in two forms: R.qktrenner takes the slots as they are, and the anz members
// take the positions in ascending order. The set does the sorting. anz holds the position of a
// break and not a width: breaks at 18, 7 and 23 give 7, 18, 23 and then zeros. DatenInForm3 counts
// up to the first zero, so the old values are cleared first.
void TLogEinlesenAssiForm::DatenAusForm2b(TLogEinlesenAssiCtrlRec& R) {
    for (DBFeld& d : iDBBlock) d.anz = 0;
    std::set<Integer> pos;
    for (Integer i = 1; i <= 52; ++i)
        if (const Integer p = eDatei2b->qkTrenner[static_cast<size_t>(i)]; p > 0) pos.insert(p);
    Integer d = 0;
    for (Integer p : pos) iDBBlock[d++].anz = static_cast<Byte>(p & 0xFF);
    std::copy(std::begin(iDBBlock), std::end(iDBBlock), std::begin(R.DBBlock));
    R.qktrenner = eDatei2b->qkTrenner;
}
