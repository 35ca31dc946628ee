// The window of the import wizard: its pages, the moves between them, the page-in and page-out
// operations and the control handlers. The summary, the run and its progress are in
// log_import_fortschritt.cpp.
#include "exchange/import/log_import.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/listview.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

// Client width of the window, before scaling. The bottom buttons are placed back from its right
// edge. The step line also has to fit into it: seven fields of 90 with gaps of 16, starting at 12,
// end at 12 + 6 * 106 + 90 = 738.
constexpr Integer kBreite = 780;
// The width the pages give their content (the page control keeps a margin of its own).
constexpr Integer kInhalt = 640;
constexpr Integer kHoehe = 580;
// Serves as a key, not as display text: the first list item shows its translation, while the
// comparisons and the calls into the controller use this untranslated form. It is also a reserved
// name, as the save button stays disabled when a setting is to be called this.
const char16_t* const kNeueEinstellung = u"neue Einstellung";
// The name of a stored import setting in the choice list; its first item is the new setting,
// shown in the program's language and meant by its own name.
String EinstellungsName(TListItem* it) { return it->Index() == 0 ? String(kNeueEinstellung) : it->Caption(); }
// The kinds of the type list, in their order; 14 to 17 only with the general switch.
constexpr Integer kArten[] = {8, 12, 10, 17, 13, 5, 4, 11, 3, 9, 14, 15, 16};

// Makes a label of fixed size. The height decides the wrapping: up to 22 it is one line and long
// text is cut off, above that the text wraps, so a label of 20 stays on one line and one of 44 can
// take more.
TLabel* Beschrift(TComponent* owner, TWinControl* p, Integer x, Integer y, Integer b, Integer h, const String& s,
             const String& name = String()) {
    auto* l = Neu<TLabel>(owner, p, name);
    l->SetAutoSize(false);
    l->SetWordWrap(h > 22);
    l->SetShowAccelChar(false);
    l->SetTransparent(true);
    l->SetBounds(x, y, b, h);
    l->SetCaption(s);
    return l;
}

TCheckBox* Box(TComponent* owner, TWinControl* p, const String& name, Integer x, Integer y, Integer b,
               const String& s) {
    auto* c = Neu<TCheckBox>(owner, p, name);
    c->SetBounds(x, y, b, 22);
    c->SetCaption(s);
    return c;
}

TRadioButton* Radio(TComponent* owner, TWinControl* p, const String& name, Integer x, Integer y, Integer b,
                    const String& s) {
    auto* r = Neu<TRadioButton>(owner, p, name);
    r->SetBounds(x, y, b, 22);
    r->SetCaption(s);
    return r;
}

TqkEdit* Feld(TComponent* owner, TWinControl* p, const String& name, Integer x, Integer y, Integer b) {
    auto* e = Neu<TqkEdit>(owner, p, name);
    e->SetBounds(x, y, b, 24);
    return e;
}

TqkBitBtn* Knopf(TComponent* owner, TWinControl* p, const String& name, Integer x, Integer y, Integer b,
                 const String& s) {
    auto* k = Neu<TqkBitBtn>(owner, p, name);
    k->SetBounds(x, y, b, 30);
    k->SetCaption(s);
    return k;
}

// Makes a list with one column and no header. The callers treat a row's caption as its key and
// hand it to the controller, so the rows must not be edited in place, hence read-only.
TListView* Liste(TComponent* owner, TWinControl* p, const String& name, Integer x, Integer y, Integer b, Integer h) {
    auto* l = Neu<TListView>(owner, p, name);
    l->SetBounds(x, y, b, h);
    // One column over the whole client width, also when the window is scaled, so that long
    // captions are not cut and the selection bar reaches the list's right edge.
    l->SetViewStyle(vsReport);
    l->SetShowColumnHeaders(false);
    l->SetRowSelect(true);
    TListColumn* spalte = l->Columns().Add();
    spalte->SetWidth(b - 24);
    spalte->SetAutoSize(true);
    l->SetReadOnly(true);
    // Keeps the chosen row marked when the focus moves on to the buttons; otherwise the user could
    // not see what Weiter is about to use.
    l->SetHideSelection(false);
    return l;
}

// Selects the first row whose caption equals the given text exactly. Without a match the selection
// stays as it was, so a caller must not take a selection afterwards as proof that the caption was
// found.
void Waehle(TListView* l, const String& caption) {
    for (Integer i = 0; i < l->Items().Count(); ++i)
        if (l->Items()[i]->Caption() == caption) {
            l->SetItemIndex(i);
            l->SetItemFocused(l->Items()[i]);
            return;
        }
}

}  // namespace

// Takes the form out of the controller, which would otherwise keep a pointer to a destroyed
// window. The controller therefore has to live longer than the form.
TLogImportForm::~TLogImportForm() { Ctrl->SetzeForm(nullptr); }

// Builds the window in a fixed order: announce the form to the controller, create all controls,
// scale, colour them by name, fill the two lists, connect the page events and show the first page.
// FormInitOK stays false until the last statement, which keeps the guarded selection handlers and
// the focus change in ZielKlick quiet during the build.
TLogImportForm::TLogImportForm(TComponent* aowner, TLogImportCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    Ctrl->SetzeForm(this);
    SetName(u"LogImportForm");
    SetCaption(u"Zuvuzevimport");
    SetHelpContext(300050002);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetClientSize(kBreite, kHoehe);
    BaueSeiten();
    InitForm();
    // Comes after BaueSeiten, because positions and sizes there are given in unscaled units and
    // the controls have to exist before they can be scaled.
    SetScaled(Winskal().Skal10(this, false));
    // Colours: the window, the panels by their names, the heading labels.
    ToSetupLayout& lay = *Setups().getLayout();
    SetColor(Ctrl->GetHGColor_gc());
    // Where the style draws the pages, the texts take the style's text colour (one worked out for the
    // window's own colour wrote black on the dark pages of the night scheme).
    Font().SetColor(LayoutObjekt().UseThemes() ? clWindowText : Grafik().GetColorSchwarzWeiss_gc(lay.HGColorEingFenster_gc, 0));
    // Works because the controls are created with the form as owner and so appear among its
    // components. The colours depend on the name prefixes that Kopf gives its panels and labels,
    // so renaming them there loses the colour here. For the summary page these are
    // panelcaptionstabzf, panelcaption1tabzf and lcaption1tabzf.
    for (Integer i = 0; i < ComponentCount(); ++i) {
        TComponent* k = Components(i);
        const String n = Strings().AnsiLowerCase(k->Name());
        // With start position 0, rfind can match at the beginning alone, which makes this a test
        // for a prefix without searching the rest of the name. The patterns have to be in lower
        // case, as the name was lowered before.
        auto beginnt = [&](const char16_t* p) { return n.rfind(p, 0) == 0; };
        if (auto* p = dynamic_cast<TPanel*>(k)) {
            if (beginnt(u"panelallgemein")) {
                p->SetColor(lay.EingPanelColor_gc);
                p->Font().SetColor(lay.EingSchriftColor_gc);
            } else if (beginnt(u"panelcaptions")) {
                p->SetColor(lay.EingPanelColor_gc);
            } else if (beginnt(u"panelcaption1")) {
                p->SetColor(lay.EingCaptionPanelColor_gc);
            }
        } else if (auto* l = dynamic_cast<TLabel*>(k)) {
            if (beginnt(u"lcaption1")) l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(lay.EingCaptionPanelColor_gc, 0));
        }
    }
    LayoutObjekt().FormLayoutPages(this, false, true, false);
    // The layout leaves the page control a margin inside the scroll box it puts it in; the pages
    // fill the box, so that their title bands reach the window's right edge.
    if (dynamic_cast<TScrollBox*>(pages->Parent())) pages->SetAlign(alClient);
    // The statistics check only with the general switch.
    const bool allg = Setups().KV7Fkt(eKV7FktAllg);
    for (TControl* c : std::initializer_list<TControl*>{eimportstatcheckallg, btnImportStatCheckallg,
                                                        eimportstatcheckeqsl, btnImportStatCheckeqsl})
        c->SetVisible(allg);
    // The two kind lists.
    FuelleEinstellungsliste();
    // Kinds for which the controller has no name are left out and the rows below move up. A row
    // number therefore says nothing about the kind; the later steps go by the caption instead.
    for (Integer art : kArten) {
        if (Ctrl->Typ(art).empty()) continue;
        TListItem* it = ListViewauswahllog->Items().Add();
        it->SetCaption(Ctrl->Typ(art));
    }
    if (ListViewauswahllog->Items().Count() > 0) ListViewauswahllog->SetItemIndex(0);
    // In the VCL a page set from code does not raise OnChange. That is why pagesChange is called
    // by hand after each SetActivePage in this form; without the call the new page would show
    // without its values and with the button states of the old one.
    pages->OnChange = [this](TObject*) { pagesChange(); };
    OnCloseQuery = [this](TObject*, bool& darf) { darf = SchliessenErlaubt(); };
    pages->SetActivePage(tabanfang);
    pagesChange();
    SetActiveControl(btnweiter);
    // Last on purpose: from here on a selection in the settings list is taken as the user's and
    // passed to the controller.
    FormInitOK = true;
}

// Puts the title band at the top of a page: a frame 40 high with a coloured panel of 34 inside, so
// that a strip of 6 in the frame's colour remains below it. Page contents therefore start at 44 or
// lower. The tab needs its name before this call, as the names of the panels and the label are
// made from it.
TqkPanel* TLogImportForm::Kopf(TTabSheet* tab, const String& caption) {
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
    auto* l = Beschrift(this, p, 12, 6, kInhalt - 12, 22, caption, u"lcaption1" + tab->Name());
    // A negative font height gives the height of the characters without the internal leading, as
    // usual in Windows and the VCL.
    l->Font().SetHeight(-17);
    l->Font().SetStyle(fsBold);
    return p;
}

// Creates all controls and connects their handlers; values are filled in later, when pagesChange
// reaches a page. The bars come first, then the page control, then the empty pages, then the
// contents page by page. Several handlers use controls of pages built further down, which works
// because they run after this method has finished.
void TLogImportForm::BaueSeiten() {
    // the buttons along the bottom
    auto* unten = Neu<TqkPanel>(this, this, u"panelschalter");
    unten->SetBevelOuter(bvNone);
    unten->SetShowCaption(false);
    unten->SetHeight(46);
    unten->SetAlign(alBottom);
    btnhilfe = Knopf(this, unten, u"btnhilfe", 12, 8, 90, u"Hilfe");
    btnhilfe->OnClick = [this](TObject*) { Application->HelpContext(HelpContext()); };
    // Right edge for the buttons, 768. Weiter covers 648 to 768, Abbruch 520 to 640 and Zurück 392
    // to 512, each 8 apart. The button for saving and closing covers 608 to 768 and so lies over
    // the first two, which is why pagesChange hides those when it shows this one.
    const Integer r = kBreite - 12;
    btnweiter = Knopf(this, unten, u"btnweiter", r - 120, 8, 120, u"Weiter");
    btnweiter->OnClick = [this](TObject*) { btnweiterClick(); };
    btnabbruch = Knopf(this, unten, u"btnabbruch", r - 2 * 120 - 8, 8, 120, u"Abbruch");
    btnzurueck = Knopf(this, unten, u"btnzurueck", r - 3 * 120 - 16, 8, 120, u"Zurück");
    btnzurueck->OnClick = [this](TObject*) { btnzurueckClick(); };
    btnBeenden = Knopf(this, unten, u"btnBeenden", r - 160, 8, 160, u"Speichern|&& Beenden");
    btnBeenden->SetCaption(u"Speichern && Beenden");
    btnBeenden->SetVisible(false);
    // Stores the setting only from the save page, since the name and remark fields have no meaning
    // on another page. The result mrOk then closes the dialog.
    btnBeenden->OnClick = [this](TObject*) {
        if (pages->ActivePage() == tabspeichern) Ctrl->TempSpeicherWerteSpeichern();
        SetModalResult(mrOk);
    };
    btnBeenden2 = Knopf(this, unten, u"btnBeenden2", r - 2 * 120 - 48, 8, 120, u"Beenden");
    btnBeenden2->SetVisible(false);
    // Shared by both cancel buttons. Setting the modal result leads to OnCloseQuery, where
    // SchliessenErlaubt refuses as long as inimport is set, so a click during the run requests the
    // stop without tearing down the window under the running import.
    auto abbruch = [this](TObject*) {
        // While the import runs, the engine is asked to stop; the window closes once it returned.
        if (inimport) ImportAbbruchangefordert = true;
        SetModalResult(mrCancel);
    };
    btnabbruch->OnClick = abbruch;
    btnBeenden2->OnClick = abbruch;

    // the step line
    auto* pfad = Neu<TqkPanel>(this, this, u"panelpfad");
    pfad->SetBevelOuter(bvNone);
    pfad->SetShowCaption(false);
    pfad->SetHeight(28);
    pfad->SetAlign(alBottom);
    // The position in this table is the step number that Schritt works with, 0 for the choice of a
    // setting up to 6 for saving. The table must have as many entries as the array schritte,
    // because the loop below runs over the size of that array.
    static const char16_t* const kSchritte[7] = {u"Auswahl", u"Dateityp", u"Verzeichnis", u"Einstellung",
                                                 u"Übersicht", u"Import", u"Sichern"};
    Integer x = 12;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        schritte[i] = Beschrift(this, pfad, x, 5, 90, 20, kSchritte[i], u"lschritt" + IntToStr(Integer(i + 1)));
        schritte[i]->SetAlignment(taCenter);
        // Beschrift makes labels transparent; here the background has to be painted, as Schritt
        // marks the current step by its colour.
        schritte[i]->SetTransparent(false);
        x += 90;
        if (i + 1 < schritte.size()) Beschrift(this, pfad, x, 5, 16, 20, u">", u"lpfeil" + IntToStr(Integer(i + 1)));
        x += 16;
    }

    pages = Neu<TPageControl>(this, this, u"pages");
    pages->SetAlign(alClient);
    // Turned by the buttons, with no tabs and no frame: each page's title band spans the window.
    pages->SetPageFrame(false);
    // Makes an empty page with a hidden tab, so that the user cannot jump between pages and skip
    // the storing and loading that the buttons do. The page is named at once because Kopf builds
    // its names from it.
    auto seite = [&](const String& name) {
        auto* t = new TTabSheet(this);
        t->TComponent::SetName(name);
        t->SetPageControl(pages);
        t->SetTabVisible(false);
        return t;
    };
    tabanfang = seite(u"tabanfang");
    tabauswahl = seite(u"tabauswahl");
    tabauswahllog = seite(u"tabauswahllog");
    tabverzeichnis = seite(u"tabverzeichnis");
    tabkorvane = seite(u"tabkorvane");
    tabbearbeitenallg = seite(u"tabbearbeitenallg");
    tabbearbeiteneqsl = seite(u"tabbearbeiteneqsl");
    tababgleich = seite(u"tababgleich");
    tabqslersetzung = seite(u"tabqslersetzung");
    tabzf = seite(u"tabzf");
    tabbrausgabe = seite(u"tabbrausgabe");
    tabspeichern = seite(u"tabspeichern");
    const Integer b = kInhalt - 24;

    // tabanfang
    Kopf(tabanfang, u"Import einer Zuvuzevdatei");
    Beschrift(this, tabanfang, 24, 70, b, 44,
         u"Dieser Assistent hilft Ihnen beim Import einer Zuvuzevdatei aus anderen Programmen oder älteren "
         u"Korvane-Versionen.");
    Beschrift(this, tabanfang, 24, 124, b, 40, u"Klicken Sie auf die Schaltfläche \"Weiter\", um auf die nächste Seite zu gelangen.");

    // tabauswahl
    Kopf(tabauswahl, u"Wahl einer Importeinstellung");
    ListViewAuswahl = Liste(this, tabauswahl, u"ListViewAuswahl", 12, 48, 420, 380);
    lauswahlerklaerung = Beschrift(this, tabauswahl, 448, 48, b - 440, 200, String(), u"lauswahlerklaerung");
    PopupAuswahl = new TPopupMenu(this);
    PopupAuswahl->TComponent::SetName(u"PopupAuswahl");
    aktuelleEinstellunglschen1 = new TMenuItem(this);
    aktuelleEinstellunglschen1->TComponent::SetName(u"aktuelleEinstellunglschen1");
    aktuelleEinstellunglschen1->SetCaption(u"aktuelle Einstellung löschen");
    PopupAuswahl->Items().Add(aktuelleEinstellunglschen1);
    ListViewAuswahl->SetPopupMenu(PopupAuswahl);
    // Deletes the selected setting and rebuilds the list. The name is read from the item before
    // the rebuild, since clearing the list destroys the item.
    aktuelleEinstellunglschen1->OnClick = [this](TObject*) {
        TListItem* it = ListViewAuswahl->Selected();
        if (!it) {
            Messages().qkHinweis(Uebersetze(u"Import"), Uebersetze(u"Löschen fehlgeschlagen"),
                                 Uebersetze(u"Es wurde kein Eintrag ausgewählt. Der zu löschende Eintrag muß erst "
                                            u"angeklickt werden."),
                                 false);
            return;
        }
        Ctrl->LoescheImportEinstellung(EinstellungsName(it));
        FuelleEinstellungsliste();
    };
    // Passes a chosen setting to the controller. The event also comes for a row losing its
    // selection, which the flag filters out, and FormInitOK holds back the selections made while
    // the list is being filled.
    ListViewAuswahl->OnSelectItem = [this](TObject*, TListItem* it, bool an) {
        if (!FormInitOK || !an || !it) return;
        btnweiter->SetEnabled(true);
        Ctrl->AuswahlImportEinstellung(EinstellungsName(it));
        // Checked again after the controller's call, so that the button matches the selection as
        // it stands then.
        btnweiter->SetEnabled(ListViewAuswahl->Selected() != nullptr);
    };

    // tabauswahllog
    Kopf(tabauswahllog, u"Wahl des Typs der Logdatei");
    ListViewauswahllog = Liste(this, tabauswahllog, u"ListViewauswahllog", 12, 48, b, 420);
    // Reports the chosen kind by its caption. There is no check of FormInitOK here, unlike in the
    // settings list, so a selection made from code is not filtered out.
    ListViewauswahllog->OnSelectItem = [this](TObject*, TListItem* it, bool an) {
        if (!an || !it) return;
        btnweiter->SetEnabled(true);
        Ctrl->AuswahlZuvuzev(it->Caption());
    };

    // tabverzeichnis
    Kopf(tabverzeichnis, u"Wahl des Importverzeichnisses");
    lVerzeichnisaendern = Beschrift(this, tabverzeichnis, 24, 60, b, 22, String(), u"lVerzeichnisaendern");
    everzeichnis = Feld(this, tabverzeichnis, u"everzeichnis", 24, 92, b - 180);
    btnverzeichnisaendern = Knopf(this, tabverzeichnis, u"btnverzeichnisaendern", b - 140, 84, 160, u"suchen...");
    btnverzeichnisaendern->SetHeight(44);
    lverzeichnisaendern2 = Beschrift(this, tabverzeichnis, 24, 140, b, 40, String(), u"lverzeichnisaendern2");
    lverzeichnisaendern2->Font().SetColor(clRed);
    // Hands over the directory after each change in the field. imSetzen is set while
    // DatenInFormVerzeichnis writes the field, which stops the controller's own text from coming
    // back as user input.
    everzeichnis->OnChange = [this](TObject*) {
        if (!imSetzen) Ctrl->TempSpeicherWerteVerzeichnis();
    };
    btnverzeichnisaendern->OnClick = [this](TObject*) { Ctrl->AuswahlVerzeichnis(); };

    // tabkorvane
    Kopf(tabkorvane, u"Korvane - Importeinstellungen");
    cKV2DOK = Box(this, tabkorvane, u"cKV2DOK", 24, 56, 360, u"DOK und LDK");
    cKV2IOTA = Box(this, tabkorvane, u"cKV2IOTA", 24, 84, 360, u"IOTA und LH");
    cKV2Mitglied = Box(this, tabkorvane, u"cKV2Mitglied", 24, 112, 360, u"Mitgliedschaften");
    cKV2Contest = Box(this, tabkorvane, u"cKV2Contest", 24, 140, 360, u"Conteste");
    cKV2Label = Box(this, tabkorvane, u"cKV2Label", 24, 168, 360, u"QSL-Labeldruck");
    cKV2Setup = Box(this, tabkorvane, u"cKV2Setup", 24, 196, 360, u"Setup");
    cKV4Bilder = Box(this, tabkorvane, u"cKV4Bilder", 24, 224, b, u"QSL-Bilder aus externen Ordnern in Korvane-Ordner übernehmen");
    cdatenabgleichkv = Box(this, tabkorvane, u"cdatenabgleichkv", 24, 266, 360, u"Datenabgleich");
    btnabgleichkv = Knopf(this, tabkorvane, u"btnabgleichkv", 400, 262, 160, u"Einstellungen ...");
    // Stores this page before leaving it for the sub-page. On the way back pagesChange calls
    // InitWerteBearbeitenKV, which loads the page anew, so ticks that were not stored would be
    // lost.
    btnabgleichkv->OnClick = [this](TObject*) {
        Ctrl->TempSpeicherWerteBearbeitenKV();
        pages->SetActivePage(tababgleich);
        pagesChange();
    };

    // tabbearbeitenallg
    Kopf(tabbearbeitenallg, u"Importeinstellungen");
    TWinControl* a = tabbearbeitenallg;
    Beschrift(this, a, 24, 50, 200, 20, u"QSO importieren in:");
    rImportaktlog = Radio(this, a, u"rImportaktlog", 24, 72, 200, u"das aktuelle Log");
    limportaktlog = Beschrift(this, a, 230, 74, 300, 20, String(), u"limportaktlog");
    rImportneulog = Radio(this, a, u"rImportneulog", 24, 98, 200, u"eine neue Zuvuzevdatei");
    lImportneulog = Beschrift(this, a, 230, 100, 60, 20, u"Name:", u"lImportneulog");
    eImportneulog = Feld(this, a, u"eImportneulog", 290, 96, 240);
    eImportneulog->SetMaxLength(20);
    cwechselinneulog = Box(this, a, u"cwechselinneulog", 48, 126, 480, u"nach dem Import in das neue Log wechseln");
    cTestVorhanden = Box(this, a, u"cTestVorhanden", 24, 160, 480, u"Test, ob QSOs schon im Log vorhanden sind");
    cdatenabgleichbearbeitenallg = Box(this, a, u"cdatenabgleichbearbeitenallg", 24, 192, 360, u"Datenabgleich");
    btnabgleichbearbeitenallg = Knopf(this, a, u"btnabgleichbearbeitenallg", 400, 188, 160, u"Einstellungen ...");
    eAktualisierenStatistikvollbearbeitenallg =
        Box(this, a, u"eAktualisierenStatistikvollbearbeitenallg", 24, 226, 360, u"Statistik komplett neu aufbauen");
    eautoqsl = Box(this, a, u"eautoqsl", 24, 260, 360, u"AutoQSL-Funktion durchführen");
    btnautoqsl = Knopf(this, a, u"btnautoqsl", 400, 256, 160, u"Einstellungen ...");
    eautoqslueberschreiben = Box(this, a, u"eautoqslueberschreiben", 48, 288, b - 40,
                                 u"Evtl. vorhandenen Inhalt des Feldes QSLsent durch AutoQSL ersetzen");
    cqslersetzung = Box(this, a, u"cqslersetzung", 24, 322, 360, u"QSL-Zeichen-Ersetzung");
    btnQSLErsetzungbearbeitenallg = Knopf(this, a, u"btnQSLErsetzungbearbeitenallg", 400, 318, 160, u"Einstellungen ...");
    Beschrift(this, a, 24, 358, 220, 20, u"Mode \"Data\" umbenennen in:");
    cDataumbenennenFT4 = Box(this, a, u"cDataumbenennenFT4", 250, 356, 100, u"FT4");
    cDataumbenennenVara = Box(this, a, u"cDataumbenennenVara", 360, 356, 120, u"VARA HF");
    // Three states are needed: ticked, not ticked and undecided. DataStand and DataWert translate
    // them to and from the byte in the record.
    cDataumbenennenFT4->SetAllowGrayed(true);
    cDataumbenennenVara->SetAllowGrayed(true);
    eimportstatcheckallg = Box(this, a, u"eimportstatcheckallg", 24, 392, 360, u"Statistik-Check durchführen");
    btnImportStatCheckallg = Knopf(this, a, u"btnImportStatCheckallg", 400, 388, 160, u"Einstellungen ...");
    rImportaktlog->OnClick = [this](TObject*) { ZielKlick(false); };
    rImportneulog->OnClick = [this](TObject*) { ZielKlick(true); };
    // Stores first for the same reason as the button on the Korvane page: the return to this page
    // reloads it from the controller.
    btnabgleichbearbeitenallg->OnClick = [this](TObject*) {
        Ctrl->TempSpeicherWerteBearbeitenAndere();
        pages->SetActivePage(tababgleich);
        pagesChange();
    };
    btnQSLErsetzungbearbeitenallg->OnClick = [this](TObject*) {
        Ctrl->TempSpeicherWerteBearbeitenAndere();
        pages->SetActivePage(tabqslersetzung);
        pagesChange();
    };
    // Brackets a call that opens a further settings window between AusForm and InForm of the
    // layout object. The handlers capture this helper by value, because it is a local of
    // BaueSeiten and is gone by the time a button is clicked.
    auto grau = [this](const std::function<void()>& f) {
        LayoutObjekt().AusForm(this, nullptr);
        f();
        LayoutObjekt().InForm(this, nullptr);
    };
    btnautoqsl->OnClick = [this, grau](TObject*) { grau([this] { Ctrl->EinstellungAutoQSL(); }); };
    btnImportStatCheckallg->OnClick = [this, grau](TObject*) { grau([this] { Ctrl->EinstellungImportStatCheck(); }); };
    eautoqsl->OnClick = [this](TObject*) {
        eautoqslueberschreiben->SetEnabled(eautoqsl->Checked());
        btnautoqsl->SetEnabled(eautoqsl->Checked());
    };
    eimportstatcheckallg->OnClick = [this](TObject*) { btnImportStatCheckallg->SetEnabled(eimportstatcheckallg->Checked()); };
    // Turns the tick box into a choice among the three radio buttons of the replacement page.
    // Example: with no replacement chosen, ticking the box clears that radio button, no other one
    // is on, and the standard replacement is selected. Unticking selects no replacement. The
    // closing call then brings the box and the fields in line with the radio buttons.
    cqslersetzung->OnClick = [this](TObject*) {
        if (imSetzen) return;
        rQSLErsetzungOhne->SetChecked(!cqslersetzung->Checked());
        if (cqslersetzung->Checked() && rQSLErsetzungOhne->Checked() == false && !rQSLErsetzungEigen->Checked())
            rqslersetzungStandard->SetChecked(true);
        QSLErsetzungKlick();
    };

    // tabbearbeiteneqsl
    Kopf(tabbearbeiteneqsl, u"Importeinstellungen");
    TWinControl* q = tabbearbeiteneqsl;
    limportaktlogeqsl = Beschrift(this, q, 24, 50, b, 20, String(), u"limportaktlogeqsl");
    ceqslaendern = Box(this, q, u"ceqslaendern", 24, 80, b, u"QSO-Daten aus der Bestätigung übernehmen");
    ceqslssetzen = Box(this, q, u"ceqslssetzen", 24, 110, 200, u"QSLsent setzen auf:");
    label50 = Beschrift(this, q, 230, 112, 20, 20, String(), u"label50");
    eqsls = Feld(this, q, u"eqsls", 250, 108, 40);
    // One character, because the record keeps the mark as a single Char and DatenAusFormEQSL takes
    // the first one.
    eqsls->SetMaxLength(1);
    eqsls->SetCharCase(ecUpperCase);
    ceqslrsetzen = Box(this, q, u"ceqslrsetzen", 24, 140, 200, u"QSLrcvd setzen auf");
    label53 = Beschrift(this, q, 230, 142, 20, 20, String(), u"label53");
    eqslr = Feld(this, q, u"eqslr", 250, 138, 40);
    eqslr->SetMaxLength(1);
    eqslr->SetCharCase(ecUpperCase);
    ceqslutcsetzen = Box(this, q, u"ceqslutcsetzen", 24, 170, b, u"UTC-Zeit aus der Bestätigung übernehmen");
    ceqslrsttausch = Box(this, q, u"ceqslrsttausch", 24, 200, b, u"RSTsent und RST rcvd vertauschen");
    cnurqslr = Box(this, q, u"cnurqslr", 24, 230, b, u"nur QSOs mit QSLrcvd \"Y\" berücksichtigen");
    eimportstatcheckeqsl = Box(this, q, u"eimportstatcheckeqsl", 24, 264, 360, u"Statistik-Check durchführen");
    btnImportStatCheckeqsl = Knopf(this, q, u"btnImportStatCheckeqsl", 400, 260, 160, u"Einstellungen ...");
    btnImportStatCheckeqsl->OnClick = [this, grau](TObject*) { grau([this] { Ctrl->EinstellungImportStatCheck(); }); };
    eimportstatcheckeqsl->OnClick = [this](TObject*) { btnImportStatCheckeqsl->SetEnabled(eimportstatcheckeqsl->Checked()); };

    // tababgleich
    Kopf(tababgleich, u"Datenabgleich && Statistik");
    TWinControl* g = tababgleich;
    eAktualisierenStatistikvoll = Box(this, g, u"eAktualisierenStatistikvoll", 24, 50, 360, u"Statistik komplett neu aufbauen");
    cdatenabgleich = Box(this, g, u"cdatenabgleich", 24, 80, b,
                         u"Datenabgleich durchführen und folgende QSO-Felder auffüllen, wenn sie leer sind");
    struct TF {
        TCheckBox** box;
        const char16_t* name;
        const char16_t* text;
    };
    // Ties each member pointer to its component name and text, so that one loop can create all the
    // boxes. The order decides the place: the first ten entries form the left column, the others
    // the right one, so a new field for the left column also needs a change of the limit in the
    // loop.
    const TF felder[] = {
        {&eName, u"eName", u"Name"}, {&eQTH, u"eQTH", u"QTH"}, {&eLocator, u"eLocator", u"Locator"},
        {&eDOK, u"eDOK", u"DOK"}, {&eDXCC, u"eDXCC", u"DXCC"}, {&eITU, u"eITU", u"ITU"},
        {&eQSLvia, u"eQSLvia", u"QSLvia"}, {&eWAZ, u"eWAZ", u"WAZ"}, {&eWAE, u"eWAE", u"WAE"}, {&eLDK, u"eLDK", u"LDK"},
        {&eVierstellig, u"eVierstellig", u"vierstellige Locatorangaben aktualisieren"},
        {&eDXCCAbfrage, u"eDXCCAbfrage", u"Abfrage, wenn das Programm ein anderes DXCC vorschlägt"},
        {&eMenue, u"eMenue", u"Menüabfrage, wenn das DXCC nicht eindeutig bestimmbar ist"},
        {&eLDOK, u"eLDOK", u"DOK-Eintrag bei Stationen außerhalb DL löschen"},
        {&eEndzeit, u"eEndzeit", u"UTC-Zeit in leere Endzeit eintragen"},
        {&eStation, u"eStation", u"Stationseinstellungen aus QSO-Vorgaben übernehmen, wenn leer"},
    };
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        const bool links = i < 10;
        // The row restarts for the right column. Entry 9 (eLDK) gets 114 + 9 * 26 = 348 on the
        // left, entry 10 (eVierstellig) starts again at 114 on the right, and the last one, entry
        // 15, lands at 244.
        const Integer y = 114 + Integer(links ? i : i - 10) * 26;
        *felder[i].box = Box(this, g, felder[i].name, links ? 48 : 220, y, links ? 160 : b - 200, felder[i].text);
    }
    // Three boxes on three pages stand for the same setting, so a click on one is copied to the
    // other two. imSetzen keeps their handlers from starting a round of copying of their own. Code
    // that sets the boxes under imSetzen gets no update from here and has to call
    // AktualisiereDatenabgleichAuswahl itself.
    auto abgleich = [this](TCheckBox* quelle) {
        if (imSetzen) return;
        imSetzen = true;
        for (TCheckBox* c : {cdatenabgleich, cdatenabgleichkv, cdatenabgleichbearbeitenallg})
            if (c != quelle) c->SetChecked(quelle->Checked());
        imSetzen = false;
        AktualisiereDatenabgleichAuswahl();
    };
    cdatenabgleich->OnClick = [this, abgleich](TObject*) { abgleich(cdatenabgleich); };
    cdatenabgleichkv->OnClick = [this, abgleich](TObject*) { abgleich(cdatenabgleichkv); };
    cdatenabgleichbearbeitenallg->OnClick = [this, abgleich](TObject*) { abgleich(cdatenabgleichbearbeitenallg); };
    eAktualisierenStatistikvoll->OnClick = [this](TObject*) { SetzeStatistikvoll(eAktualisierenStatistikvoll->Checked()); };
    eAktualisierenStatistikvollbearbeitenallg->OnClick = [this](TObject*) {
        SetzeStatistikvoll(eAktualisierenStatistikvollbearbeitenallg->Checked());
    };

    // tabqslersetzung
    Kopf(tabqslersetzung, u"QSL-Zeichen-Ersetzung");
    TWinControl* e = tabqslersetzung;
    rqslersetzungStandard = Radio(this, e, u"rqslersetzungStandard", 24, 50, 300, u"Standardersetzung nutzen");
    Beschrift(this, e, 48, 76, b - 40, 20, u"QSLsent: y , Y , x , X , j , T , t  werden zu  J;  - , n , f , F  werden zu  N;  3 , 5 , + , ¹  werden zu  S");
    Beschrift(this, e, 48, 98, b - 40, 20, u"QSLrcvd: y , Y , x , X , + , j , R , r , T , t , 4 , 5 , E  werden zu J;  - , n , f , F  werden zu N");
    rQSLErsetzungEigen = Radio(this, e, u"rQSLErsetzungEigen", 24, 130, 300, u"eigene Ersetzung angeben");
    // Same order as kListenNamen below, because one index picks the field, its text and its name.
    // Swapping entries in just one table would give a field the wrong name.
    const std::pair<TqkEdit**, const char16_t*> listen[] = {
        {&eQSLErsetzungSS, u"QSLsent wird zu S:"}, {&eQSLErsetzungSJ, u"QSLsent wird zu J:"},
        {&eQSLErsetzungSN, u"QSLsent wird zu N:"}, {&eQSLErsetzungRJ, u"QSLrcvd wird zu J:"},
        {&eQSLErsetzungRN, u"QSLrcvd wird zu N:"}};
    static const char16_t* const kListenNamen[5] = {u"eQSLErsetzungSS", u"eQSLErsetzungSJ", u"eQSLErsetzungSN",
                                                    u"eQSLErsetzungRJ", u"eQSLErsetzungRN"};
    for (std::size_t i = 0; i < 5; ++i) {
        Beschrift(this, e, 48, 160 + Integer(i) * 30, 180, 20, listen[i].second);
        *listen[i].first = Feld(this, e, kListenNamen[i], 230, 156 + Integer(i) * 30, 120);
        (*listen[i].first)->SetCharCase(ecUpperCase);
        (*listen[i].first)->SetMaxLength(6);
    }
    Beschrift(this, e, 370, 160, 300, 20, u"mehrere Zeichen mit , trennen");
    rQSLErsetzungOhne = Radio(this, e, u"rQSLErsetzungOhne", 24, 316, 300, u"keine Ersetzung");
    // Each of the three buttons runs the same handler, which reads the current choice from the
    // buttons themselves and so does not need to know the sender.
    for (TRadioButton* rb : {rqslersetzungStandard, rQSLErsetzungEigen, rQSLErsetzungOhne})
        rb->OnClick = [this](TObject*) { QSLErsetzungKlick(); };

    // tabzf
    Kopf(tabzf, u"Zusammenfassung");
    memozf = Neu<TRichEdit>(this, tabzf, u"memozf");
    memozf->SetBounds(12, 48, kInhalt - 12, 440);
    memozf->SetReadOnly(true);
    memozf->SetScrollBars(ssVertical);

    // tabbrausgabe
    Kopf(tabbrausgabe, u"Import wird ausgeführt ...");
    TWinControl* o = tabbrausgabe;
    Beschrift(this, o, 24, 56, 180, 20, u"Kopieren:");
    lkopieren = Beschrift(this, o, 210, 56, 200, 20, String(), u"lkopieren");
    Beschrift(this, o, 24, 82, 180, 20, u"Konvertierung:");
    lindexaufbau = Beschrift(this, o, 210, 82, 200, 20, String(), u"lindexaufbau");
    Beschrift(this, o, 24, 108, 180, 20, u"Dateiaktualisierung:");
    ldateiaktualisierung = Beschrift(this, o, 210, 108, 300, 20, String(), u"ldateiaktualisierung");
    lanzimportiert = Beschrift(this, o, 24, 140, 400, 20, String(), u"lanzimportiert");
    lbeendet = Beschrift(this, o, 24, 166, b, 20, String(), u"lbeendet");
    lbeendet->SetAlignment(taCenter);
    lbeendet2 = Beschrift(this, o, 24, 190, b, 20, String(), u"lbeendet2");
    lbeendet2->SetAlignment(taCenter);
    ProgressBar = Neu<TProgressBar>(this, o, u"ProgressBar");
    ProgressBar->SetBounds(24, 216, b, 20);
    lergebnis = Beschrift(this, o, 24, 248, b, 20, String(), u"lergebnis");
    lergebnis->Font().SetStyle(fsBold);
    lnichtuebernommen = Beschrift(this, o, 24, 272, b, 210, String(), u"lnichtuebernommen");

    // tabspeichern
    Kopf(tabspeichern, u"Speichern der Importeinstellungen");
    TWinControl* s = tabspeichern;
    ListViewSpeichern = Liste(this, s, u"ListViewSpeichern", 12, 48, 300, 380);
    // FormInitOK is false while pagesChange refills this list, so rows selected or dropped by the
    // refill do not reach the controller.
    ListViewSpeichern->OnSelectItem = [this](TObject*, TListItem* it, bool an) {
        if (an && it && FormInitOK) Ctrl->AuswahlSpeichern(it->Caption());
    };
    Beschrift(this, s, 330, 50, 200, 20, u"Name der Einstellung:");
    espeichernname = Feld(this, s, u"espeichernname", 330, 72, 300);
    espeichernname->SetMaxLength(50);
    // Allows saving under a usable name only. A name of blanks is trimmed to nothing and counts as
    // missing, and the reserved name of the new setting is refused. DatenInFormSpeichern applies
    // the same rule when it fills the field, so both places have to change together.
    espeichernname->OnChange = [this](TObject*) {
        const String n = Trim(espeichernname->Text());
        btnBeenden->SetEnabled(!n.empty() && n != kNeueEinstellung);
    };
    Beschrift(this, s, 330, 106, 200, 20, u"Bemerkung:");
    espeichernbemerkung = Feld(this, s, u"espeichernbemerkung", 330, 128, b - 320);
    espeichernbemerkung->SetMaxLength(199);
    lspeichernerklaerung = Beschrift(this, s, 330, 160, b - 320, 60, String(), u"lspeichernerklaerung");
    cHotimport = Box(this, s, u"cHotimport", 330, 230, b - 320, u"Diese Einstellung für \"Hot-Import\" nutzen");
    Beschrift(this, s, 350, 256, b - 340, 40, u"(Wird ausgeführt, sobald eine Datei im Ordner \"HotImport\" liegt.)",
         u"lHotimport");
}

// ------------------------------------------------------------------------------- page contents

void TLogImportForm::FuelleEinstellungsliste() {
    const bool warInit = FormInitOK;
    FormInitOK = false;
    ListViewAuswahl->Clear();
    ListViewAuswahl->Items().Add()->SetCaption(Uebersetze(kNeueEinstellung));
    TStringList namen;
    Ctrl->GetListeImportEinstellung(namen);
    for (Integer i = 0; i < namen.Count(); ++i) ListViewAuswahl->Items().Add()->SetCaption(namen[i]);
    ListViewAuswahl->SetItemIndex(0);
    FormInitOK = warInit;
}

void TLogImportForm::DatenInFormImportEinstellung(const TLogImportCtrlRec& R) {
    lauswahlerklaerung->SetCaption(R.lauswahlerklaerung_s);
}

// Shows the directory page from the record. Empty captions for the button and the upper label mean
// "leave as it is", while the red hint is written even when empty, which is how an old hint
// disappears.
void TLogImportForm::DatenInFormVerzeichnis(const TLogImportCtrlRec& R) {
    imSetzen = true;
    // Written only if it differs: the field reports each keystroke to the controller, and setting
    // the same text again would move the caret while the user is typing.
    if (everzeichnis->Text() != R.eVerzeichnis_s) everzeichnis->SetText(R.eVerzeichnis_s);
    imSetzen = false;
    if (!R.btnVerzeichnisaendern_s.empty()) btnverzeichnisaendern->SetCaption(R.btnVerzeichnisaendern_s);
    if (!R.lverzeichnisaendern_s.empty()) lVerzeichnisaendern->SetCaption(R.lverzeichnisaendern_s);
    lverzeichnisaendern2->SetCaption(R.lverzeichnisaendern2_s);
    // The record brings the decision whether the directory can be used. btnweiterClick reads it
    // back from the button's state, so this line is more than display.
    btnweiter->SetEnabled(R.btnweiter_e);
}

// Reads back the captions and the button state along with the path, so that a record taken from
// the page and shown again leaves the page unchanged.
void TLogImportForm::DatenAusFormVerzeichnis(TLogImportCtrlRec& R) {
    R.eVerzeichnis_s = Trim(everzeichnis->Text());
    R.btnVerzeichnisaendern_s = btnverzeichnisaendern->Caption();
    R.lverzeichnisaendern_s = lVerzeichnisaendern->Caption();
    R.lverzeichnisaendern2_s = lverzeichnisaendern2->Caption();
    R.btnweiter_e = btnweiter->Enabled();
}

void TLogImportForm::DatenInFormKV(const TLogImportCtrlRec& R) {
    cKV2DOK->SetChecked(R.cKV2DOK_b);
    cKV2IOTA->SetChecked(R.cKV2IOTA_b);
    cKV2Mitglied->SetChecked(R.cKV2Mitglied_b);
    cKV2Contest->SetChecked(R.cKV2Contest_b);
    cKV2Label->SetChecked(R.cKV2Label_b);
    cKV2Setup->SetChecked(R.cKV2Setup_b);
    cKV4Bilder->SetChecked(R.cKV4Bilder_b);
    // Set here too although it sits on another page, because AktualisiereDatenabgleichAuswahl
    // looks at this box alone when it enables the buttons.
    cdatenabgleich->SetChecked(R.cDatenabgleich_b);
    cdatenabgleichkv->SetChecked(R.cDatenabgleich_b);
    AktualisiereDatenabgleichAuswahl();
}

void TLogImportForm::DatenAusFormKV(TLogImportCtrlRec& R) {
    R.cKV2DOK_b = cKV2DOK->Checked();
    R.cKV2IOTA_b = cKV2IOTA->Checked();
    R.cKV2Mitglied_b = cKV2Mitglied->Checked();
    R.cKV2Contest_b = cKV2Contest->Checked();
    R.cKV2Label_b = cKV2Label->Checked();
    R.cKV2Setup_b = cKV2Setup->Checked();
    R.cKV4Bilder_b = cKV4Bilder->Checked();
    // The tick on this page counts only for the kinds that use the Korvane page. For other kinds
    // the record keeps its value, which then comes from the box on the general page.
    if (IstUebernahmeArt(Ctrl->GetImportArt())) R.cDatenabgleich_b = cdatenabgleichkv->Checked();
}

namespace {
// Byte to box: 1 is ticked, 2 is not ticked, and 0 or another value shows as grayed.
TCheckBoxState DataStand(Byte b) { return b == 1 ? cbChecked : b == 2 ? cbUnchecked : cbGrayed; }
// The reverse of DataStand for 0, 1 and 2. A different value does not survive the round trip: 7 is
// shown grayed and read back as 0.
Byte DataWert(TCheckBoxState s) { return s == cbChecked ? 1 : s == cbUnchecked ? 2 : 0; }
}  // namespace

// Loads the general settings page. The order matters: the target is set before the values that
// depend on it, and imSetzen is raised just around the boxes whose handlers would copy to others.
// It has to be down again for ZielKlick, since SetzeStatistikvoll does nothing while it is set.
void TLogImportForm::DatenInFormAndere(const TLogImportCtrlRec& R) {
    imSetzen = true;
    cdatenabgleich->SetChecked(R.cDatenabgleich_b);
    cdatenabgleichbearbeitenallg->SetChecked(R.cDatenabgleich_b);
    cdatenabgleichkv->SetChecked(R.cDatenabgleich_b);
    imSetzen = false;
    eautoqsl->SetChecked(R.eautoqsl_b);
    eautoqslueberschreiben->SetChecked(R.eautoqslueberschreiben_b);
    eautoqslueberschreiben->SetEnabled(R.eautoqsl_b);
    btnautoqsl->SetEnabled(R.eautoqsl_b);
    eimportstatcheckallg->SetChecked(R.eimportstatcheck_b);
    btnImportStatCheckallg->SetEnabled(R.eimportstatcheck_b);
    cwechselinneulog->SetChecked(R.cwechselinneulog_b);
    eImportneulog->SetText(R.eImportneulog_s);
    cDataumbenennenFT4->SetState(DataStand(R.cDataumbenennenFT4_b));
    cDataumbenennenVara->SetState(DataStand(R.cDataumbenennenVara_b));
    limportaktlog->SetCaption(R.limportaktlog_s);
    (R.rImportneulog_b ? rImportneulog : rImportaktlog)->SetChecked(true);
    // Called explicitly so that enabling, visibility and fonts follow the target even if the radio
    // button was already on and its state did not change.
    ZielKlick(R.rImportneulog_b);
    // After the target, which sets the defaults of both boxes.
    if (!R.rImportneulog_b) {
        // Restored for the current log alone. With a new log the values forced by ZielKlick stay:
        // full rebuild of the statistics on, duplicate test off, whatever the record says.
        cTestVorhanden->SetChecked(R.cTestVorhanden_b);
        SetzeStatistikvoll(R.eaktualisierenStatistikvoll_b);
    }
    imSetzen = true;
    cqslersetzung->SetChecked(R.cqslersetzung_b);
    imSetzen = false;
    AktualisiereDatenabgleichAuswahl();
}

// Collects the general page. The tick for the data comparison is read from this page's own box;
// the copies on the other pages agree with it through the shared handler.
void TLogImportForm::DatenAusFormAndere(TLogImportCtrlRec& R) {
    R.cDatenabgleich_b = cdatenabgleichbearbeitenallg->Checked();
    R.eaktualisierenStatistikvoll_b = eAktualisierenStatistikvollbearbeitenallg->Checked();
    R.eautoqsl_b = eautoqsl->Checked();
    R.eautoqslueberschreiben_b = eautoqslueberschreiben->Checked();
    R.eimportstatcheck_b = eimportstatcheckallg->Checked();
    R.rImportneulog_b = rImportneulog->Checked();
    R.cwechselinneulog_b = cwechselinneulog->Checked();
    R.cTestVorhanden_b = cTestVorhanden->Checked();
    R.eImportneulog_s = Trim(eImportneulog->Text());
    R.cDataumbenennenFT4_b = DataWert(cDataumbenennenFT4->State());
    R.cDataumbenennenVara_b = DataWert(cDataumbenennenVara->State());
    R.cqslersetzung_b = cqslersetzung->Checked();
    R.limportaktlog_s = limportaktlog->Caption();
}

void TLogImportForm::DatenInFormEQSL(const TLogImportCtrlRec& R) {
    ceqslaendern->SetChecked(R.ceqslaendern_b);
    ceqslssetzen->SetChecked(R.ceqslssetzen_b);
    ceqslrsetzen->SetChecked(R.ceqslrsetzen_b);
    ceqslutcsetzen->SetChecked(R.ceqslutcsetzen_b);
    ceqslrsttausch->SetChecked(R.ceqslrsttausch_b);
    cnurqslr->SetChecked(R.cnurQSLr_b);
    // A zero character means that the record has no mark. Then text already in the field stays,
    // and the default is entered only if the field is empty: J for sent here, E for received
    // below.
    if (R.eqslsc_c != 0) eqsls->SetText(String(1, R.eqslsc_c));
    else if (eqsls->Text().empty()) eqsls->SetText(u"J");
    if (R.eqslrc_c != 0) eqslr->SetText(String(1, R.eqslrc_c));
    else if (eqslr->Text().empty()) eqslr->SetText(u"E");
    // These two have no control on the page. The form merely keeps them, so that DatenAusFormEQSL
    // can return them unchanged instead of losing them.
    eqslausinbox = R.ceqslausinbox_b;
    eqslinboxhaken = R.ceqslinboxhaken_b;
    eimportstatcheckeqsl->SetChecked(R.eimportstatcheck_b);
    btnImportStatCheckeqsl->SetEnabled(R.eimportstatcheck_b);
    limportaktlogeqsl->SetCaption(Uebersetze(u"QSO importieren in: das aktuelle Log") + u" " + R.limportaktlog_s);
    // The fields ending in _v carry visibility, not values: the record decides which options the
    // page offers. A hidden box keeps its tick and is still read by DatenAusFormEQSL.
    ceqslrsttausch->SetVisible(R.ceqslrsttausch_v);
    ceqslaendern->SetVisible(R.ceqslaendern_v);
    label50->SetVisible(R.label50_v);
    ceqslssetzen->SetVisible(R.ceqslssetzen_v);
    eqsls->SetVisible(R.eqsls_v);
    label53->SetVisible(R.label53_v);
    cnurqslr->SetVisible(R.cnurQSLr_v);
}

void TLogImportForm::DatenAusFormEQSL(TLogImportCtrlRec& R) {
    R.ceqslaendern_b = ceqslaendern->Checked();
    R.ceqslssetzen_b = ceqslssetzen->Checked();
    R.ceqslrsetzen_b = ceqslrsetzen->Checked();
    R.ceqslutcsetzen_b = ceqslutcsetzen->Checked();
    R.ceqslrsttausch_b = ceqslrsttausch->Checked();
    R.cnurQSLr_b = cnurqslr->Checked();
    const String s = Trim(eqsls->Text()), r = Trim(eqslr->Text());
    // An empty field becomes the zero character, the same marker that DatenInFormEQSL reads as "no
    // mark given".
    R.eqslsc_c = s.empty() ? Char(0) : s[0];
    R.eqslrc_c = r.empty() ? Char(0) : r[0];
    R.ceqslausinbox_b = eqslausinbox;
    R.ceqslinboxhaken_b = eqslinboxhaken;
    R.eimportstatcheck_b = eimportstatcheckeqsl->Checked();
}

// Loads the comparison page. The individual ticks are set whether or not the comparison is on; the
// last call then enables or greys them as a group, so a switched-off comparison keeps its
// selection.
void TLogImportForm::DatenInFormAbgleich(const TLogImportCtrlRec& R) {
    const std::pair<TCheckBox*, bool> f[] = {
        {eName, R.eName_b}, {eQTH, R.eqth_b}, {eLocator, R.elocator_b}, {eDOK, R.edok_b}, {eDXCC, R.edxcc_b},
        {eITU, R.eitu_b}, {eQSLvia, R.eQSLvia_b}, {eWAZ, R.ewaz_b}, {eWAE, R.ewae_b}, {eLDK, R.eLDK_b},
        {eVierstellig, R.evierstellig_b}, {eDXCCAbfrage, R.edxccabfrage_b}, {eMenue, R.emenue_b},
        {eLDOK, R.eldok_b}, {eEndzeit, R.eEndzeit_b}, {eStation, R.eStation_b}};
    for (const auto& [c, v] : f) c->SetChecked(v);
    eLDK->SetVisible(true);
    eQSLvia->SetVisible(true);
    imSetzen = true;
    for (TCheckBox* c : {cdatenabgleich, cdatenabgleichkv, cdatenabgleichbearbeitenallg}) c->SetChecked(R.cDatenabgleich_b);
    imSetzen = false;
    // Has to come after imSetzen is lowered, because SetzeStatistikvoll returns at once while it
    // is raised and the rebuild boxes would keep their old state.
    SetzeStatistikvoll(R.eaktualisierenStatistikvoll_b);
    AktualisiereDatenabgleichAuswahl();
}

void TLogImportForm::DatenAusFormAbgleich(TLogImportCtrlRec& R) {
    R.eName_b = eName->Checked(), R.eqth_b = eQTH->Checked(), R.elocator_b = eLocator->Checked();
    R.edok_b = eDOK->Checked(), R.edxcc_b = eDXCC->Checked(), R.eitu_b = eITU->Checked();
    R.eQSLvia_b = eQSLvia->Checked(), R.ewaz_b = eWAZ->Checked(), R.ewae_b = eWAE->Checked();
    R.eLDK_b = eLDK->Checked(), R.evierstellig_b = eVierstellig->Checked(), R.edxccabfrage_b = eDXCCAbfrage->Checked();
    R.emenue_b = eMenue->Checked(), R.eldok_b = eLDOK->Checked(), R.eEndzeit_b = eEndzeit->Checked();
    R.eStation_b = eStation->Checked();
    R.cDatenabgleich_b = cdatenabgleich->Checked();
    R.eaktualisierenStatistikvoll_b = eAktualisierenStatistikvoll->Checked();
}

void TLogImportForm::DatenInFormQSLERsetzung(const TLogImportCtrlRec& R) {
    eQSLErsetzungSS->SetText(R.eQSLErsetzungSS_s);
    eQSLErsetzungSJ->SetText(R.eQSLErsetzungSJ_s);
    eQSLErsetzungSN->SetText(R.eQSLErsetzungSN_s);
    eQSLErsetzungRJ->SetText(R.eQSLErsetzungRJ_s);
    eQSLErsetzungRN->SetText(R.eQSLErsetzungRN_s);
    // Fixed precedence should the record have several flags set: no replacement wins over the
    // user's own lists, and the standard replacement applies when neither is set. So exactly one
    // radio button is chosen whatever the record holds.
    if (R.rqslersetzungOhne_b) rQSLErsetzungOhne->SetChecked(true);
    else if (R.rQSLErsetzungEigen_b) rQSLErsetzungEigen->SetChecked(true);
    else rqslersetzungStandard->SetChecked(true);
    QSLErsetzungKlick();
}

void TLogImportForm::DatenAusFormQSLERsetzung(TLogImportCtrlRec& R) {
    R.rqslersetzungOhne_b = rQSLErsetzungOhne->Checked();
    R.rQSLErsetzungEigen_b = rQSLErsetzungEigen->Checked();
    R.rQSLErsetzungStandard_b = rqslersetzungStandard->Checked();
    R.eQSLErsetzungSS_s = Trim(eQSLErsetzungSS->Text());
    R.eQSLErsetzungSJ_s = Trim(eQSLErsetzungSJ->Text());
    R.eQSLErsetzungSN_s = Trim(eQSLErsetzungSN->Text());
    R.eQSLErsetzungRJ_s = Trim(eQSLErsetzungRJ->Text());
    R.eQSLErsetzungRN_s = Trim(eQSLErsetzungRN->Text());
    // Derived from the radio buttons, not from the box on the general page, so the two values in
    // the record cannot contradict each other after this call.
    R.cqslersetzung_b = !R.rqslersetzungOhne_b;
}

void TLogImportForm::DatenInFormSpeichern(const TLogImportCtrlRec& R) {
    espeichernname->SetText(R.espeichernname_s);
    espeichernbemerkung->SetText(R.espeichernbemerkung_s);
    lspeichernerklaerung->SetCaption(R.espeichernbemerkung_s);
    cHotimport->SetChecked(R.chotimport_b);
    const String n = Trim(R.espeichernname_s);
    // Same rule as in the field's change handler, applied to the record's name, so that the button
    // is right even if writing the text raises no change event.
    btnBeenden->SetEnabled(!n.empty() && n != kNeueEinstellung);
}

void TLogImportForm::DatenAusFormSpeichern(TLogImportCtrlRec& R) {
    R.espeichernname_s = Trim(espeichernname->Text());
    R.espeichernbemerkung_s = Trim(espeichernbemerkung->Text());
    R.chotimport_b = cHotimport->Checked();
}

// ---------------------------------------------------------------------------------- handlers

void TLogImportForm::AktualisiereDatenabgleichAuswahl() {
    const bool an = cdatenabgleich->Checked();
    for (TCheckBox* c : {eName, eQTH, eLocator, eDOK, eDXCC, eITU, eQSLvia, eWAZ, eWAE, eLDK, eVierstellig, eDXCCAbfrage,
                         eMenue, eLDOK, eEndzeit, eStation})
        c->SetEnabled(an);
    btnabgleichkv->SetEnabled(an);
    btnabgleichbearbeitenallg->SetEnabled(an);
}

// Keeps the two boxes for the full rebuild of the statistics equal. Setting one may raise its
// click handler, which leads back here; imSetzen ends that second call at once. For the same
// reason a call made while imSetzen is already raised has no effect.
void TLogImportForm::SetzeStatistikvoll(bool v) {
    if (imSetzen) return;
    imSetzen = true;
    eAktualisierenStatistikvoll->SetChecked(v);
    eAktualisierenStatistikvollbearbeitenallg->SetChecked(v);
    imSetzen = false;
}

// Adapts the general page to the import target. A new log has no earlier QSOs to compare with, so
// the duplicate test is cleared and locked, and the full rebuild of the statistics is ticked and
// locked. The name field shows for a new log only.
void TLogImportForm::ZielKlick(bool neu) {
    TRadioButton* an = neu ? rImportneulog : rImportaktlog;
    TRadioButton* aus = neu ? rImportaktlog : rImportneulog;
    an->Font().SetColor(clRed);
    // Taking over the form's font removes the red from an earlier choice; bold has to be set
    // afterwards because the assignment replaces the style as well.
    aus->Font().Assign(Font());
    aus->Font().SetStyle(fsBold);
    if (neu) {
        SetzeStatistikvoll(true);
        eAktualisierenStatistikvollbearbeitenallg->SetEnabled(false);
        cTestVorhanden->SetChecked(false);
        cTestVorhanden->SetEnabled(false);
    } else {
        // Going back to the current log clears the rebuild tick that the new log had forced.
        // DatenInFormAndere writes the stored value after this call, so a loaded setting is not
        // overwritten.
        SetzeStatistikvoll(false);
        eAktualisierenStatistikvollbearbeitenallg->SetEnabled(true);
        cTestVorhanden->SetEnabled(true);
    }
    cwechselinneulog->SetEnabled(neu);
    lImportneulog->SetVisible(neu);
    eImportneulog->SetVisible(neu);
    // No focus change while the form is being built, and CanFocus is asked first because in the
    // VCL SetFocus raises an exception on a control that is hidden or disabled.
    if (neu && FormInitOK && eImportneulog->CanFocus()) {
        eImportneulog->SetFocus();
        eImportneulog->SelectAll();
    }
}

// Brings everything in line with the chosen radio button: the five lists can be edited for the
// user's own replacement alone and are grey otherwise, and the box on the general page is ticked
// unless no replacement is chosen. The box is set under imSetzen, since its handler would call
// this method again.
void TLogImportForm::QSLErsetzungKlick() {
    const bool eigen = rQSLErsetzungEigen->Checked();
    for (TqkEdit* e : {eQSLErsetzungSS, eQSLErsetzungSJ, eQSLErsetzungSN, eQSLErsetzungRJ, eQSLErsetzungRN}) {
        e->SetEnabled(eigen);
        e->SetColor(eigen ? clWhite : TColor(0xEEEEEE));
    }
    imSetzen = true;
    cqslersetzung->SetChecked(!rQSLErsetzungOhne->Checked());
    imSetzen = false;
    btnQSLErsetzungbearbeitenallg->SetEnabled(cqslersetzung->Checked());
}

// Answers the close query, whatever started the closing. During the import it refuses and leaves a
// request to stop instead; closing is possible again once inimport has been cleared.
bool TLogImportForm::SchliessenErlaubt() {
    if (!inimport) return true;
    ImportAbbruchangefordert = true;
    return false;
}

// -------------------------------------------------------------------------------- navigation

void TLogImportForm::btnweiterClick() {
    // Keeps the dialog open: moving between pages must not leave a result that would end the modal
    // loop.
    SetModalResult(mrNone);
    TTabSheet* a = pages->ActivePage();
    const Integer art = Ctrl->GetImportArt();
    const bool eigeneGeneration = IstUebernahmeArt(art);
    // The current page is the default, so a page without a branch below simply stays.
    TTabSheet* naechste = a;
    if (a == tabanfang) {
        // Calls from outside skip the choice of setting and kind. The three download services
        // still show the confirmation options, while the online log and the hot import go straight
        // to the summary; pagesChange then loads what the skipped pages would have loaded.
        switch (Ctrl->Woher()) {
            case eExternLotw:
            case eExternEQSLWeb:
            case eExternQRZCom: naechste = tabbearbeiteneqsl; break;
            case eExternOnlineLogWeb:
            case eExternHotImport: naechste = tabzf; break;
            default: naechste = tabauswahl; break;
        }
    } else if (a == tabauswahl) {
        naechste = tabauswahllog;
    } else if (a == tabauswahllog) {
        Ctrl->TempSpeicherWerteImportart();
        // The kind is asked for again, because the line before may just have stored a new one and
        // art still holds the value from the start of the method. Kind 9 goes on without the
        // directory page.
        naechste = Ctrl->GetImportArt() == 9 ? tabbearbeitenallg : tabverzeichnis;
    } else if (a == tabverzeichnis) {
        Ctrl->TempSpeicherWerteVerzeichnis();
        // The storing above can switch the button off to report an unusable directory. In that
        // case the wizard stays on this page.
        if (!btnweiter->Enabled()) return;
        // Three ways on: the takeover kinds get the Korvane options, kind 12 the confirmation
        // options and the others the general page. btnzurueckClick makes the same choice on its
        // way back from the summary, so the two have to be changed together.
        naechste = eigeneGeneration ? tabkorvane : art == 12 ? tabbearbeiteneqsl : tabbearbeitenallg;
    } else if (a == tabkorvane) {
        Ctrl->TempSpeicherWerteBearbeitenKV();
        naechste = tabzf;
    } else if (a == tabbearbeitenallg) {
        Ctrl->TempSpeicherWerteBearbeitenAndere();
        Ctrl->TempSpeicherWerteQSLErsetzung();
        // Asked only when QSOs go into the current log without the duplicate test, since a new log
        // cannot contain them yet. After a yes the page is stored a second time, because the first
        // storing above still had the test switched off.
        if (rImportaktlog->Checked() && !cTestVorhanden->Checked() &&
            Messages().qkJaNeinFrage(
                Uebersetze(u"Logimport"), Uebersetze(u"Test auf bereits vorhandene QSO"),
                Uebersetze(u"Das Programm kann beim Import prüfen, ob QSOs der Importdatei bereits im Log vorhanden "
                           u"sind.") +
                    u"\r\n" + Uebersetze(u"Dadurch werden Doppel-QSO vermieden, aber der Import wird etwas verlangsamt.") +
                    u"\r\n" + Uebersetze(u"Soll diese Prüfung jetzt eingeschaltet werden?"),
                false)) {
            cTestVorhanden->SetChecked(true);
            Ctrl->TempSpeicherWerteBearbeitenAndere();
        }
        naechste = tabzf;
    } else if (a == tabbearbeiteneqsl) {
        Ctrl->TempSpeicherWerteBearbeitenEQSL(false);
        naechste = tabzf;
    } else if (a == tababgleich) {
        Ctrl->TempSpeicherWerteAbgleich();
        // The sub-page was opened from one of two pages. The import kind tells which, so no
        // separate note of the origin is needed.
        naechste = eigeneGeneration ? tabkorvane : tabbearbeitenallg;
    } else if (a == tabqslersetzung) {
        Ctrl->TempSpeicherWerteQSLErsetzung();
        naechste = tabbearbeitenallg;
    } else if (a == tabzf) {
        // The temporary kind, path and file become the remembered manual ones here, when the
        // import is actually started. A wizard cancelled before this point leaves the remembered
        // values alone.
        ToSetupWeitere* w = Setups().getWeitere();
        w->ImportArtManuell = w->ImportArtTemp;
        w->ImportPfadManuell = w->ImportPfadTemp;
        w->ImportDateiManuell = w->ImportDateiTemp;
        // The progress page has to be in front before the run starts, as the run reports there.
        pages->SetActivePage(tabbrausgabe);
        pagesChange();
        FuehreImportAus();
        // Leaves here because naechste still points to the summary; the common end of the method
        // would turn the wizard back to it after the import.
        return;
    } else if (a == tabbrausgabe) {
        naechste = tabspeichern;
    }
    pages->SetActivePage(naechste);
    pagesChange();
}

// Goes one page back without storing. All option pages and the directory page return to the choice
// of kind, since another kind may need a different option page. From the summary the way back
// follows the import kind, as in btnweiterClick.
void TLogImportForm::btnzurueckClick() {
    SetModalResult(mrNone);
    TTabSheet* a = pages->ActivePage();
    const Integer art = Ctrl->GetImportArt();
    const bool eigeneGeneration = IstUebernahmeArt(art);
    TTabSheet* z = a;
    if (a == tabauswahl) z = tabanfang;
    else if (a == tabauswahllog) z = tabauswahl;
    else if (a == tabverzeichnis || a == tabkorvane || a == tabbearbeitenallg || a == tabbearbeiteneqsl) z = tabauswahllog;
    else if (a == tabzf) z = eigeneGeneration ? tabkorvane : art == 12 ? tabbearbeiteneqsl : tabbearbeitenallg;
    else if (a == tababgleich || a == tabqslersetzung) {
        // The two sub-pages ask before their changes are dropped. Yes hands over to
        // btnweiterClick, which stores the page and returns to the options page by itself. No
        // returns there directly, and the unsaved changes are gone the next time the sub-page is
        // loaded.
        if (Messages().qkJaNeinFrage(Uebersetze(u"Import"), String(), Uebersetze(u"Einstellungen speichern?"), true)) {
            btnweiterClick();
            return;
        }
        z = (a == tababgleich && eigeneGeneration) ? tabkorvane : tabbearbeitenallg;
    }
    pages->SetActivePage(z);
    pagesChange();
}

// Highlights the step that belongs to a page. The number is the position in kSchritte. The start
// page belongs to no step and leaves n at -1, so nothing is marked.
void TLogImportForm::Schritt(TTabSheet* t) {
    Integer n = -1;
    if (t == tabauswahl) n = 0;
    else if (t == tabauswahllog) n = 1;
    else if (t == tabverzeichnis) n = 2;
    else if (t == tabkorvane || t == tabbearbeitenallg || t == tabbearbeiteneqsl || t == tababgleich || t == tabqslersetzung)
        n = 3;
    else if (t == tabzf) n = 4;
    else if (t == tabbrausgabe) n = 5;
    else if (t == tabspeichern) n = 6;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const bool aktiv = Integer(i) == n;
        schritte[i]->SetColor(aktiv ? Ctrl->GetPfadColor_gc() : Color());
        // The text colour is worked out from the marking colour so that it stays readable on it;
        // the other steps go back to the form's own text colour.
        schritte[i]->Font().SetColor(aktiv ? Grafik().GetColorSchwarzWeiss_gc(Ctrl->GetPfadColor_gc(), 0) : Font().Color());
    }
}

// Prepares the page that has just become active: resets the navigation buttons to their usual
// state, lets the controller load the page's values and marks the step. The defaults come first
// and the branches change them, so a branch needs to name just its exceptions. It is also run when
// a page is shown again, which reloads it from the controller.
void TLogImportForm::pagesChange() {
    TTabSheet* a = pages->ActivePage();
    const enumExtern woher = Ctrl->Woher();
    btnzurueck->SetEnabled(a != tabanfang);
    btnweiter->SetEnabled(true);
    btnweiter->SetCaption(Uebersetze(u"Weiter"));
    if (a == tabauswahl) {
        // When the program was opened with a file, origin and directory are loaded already here,
        // before the user picks a setting.
        if (woher == eExternIcon || woher == eExternAppImport) {
            Ctrl->InitWerteWoherDatei(true);
            Ctrl->InitWerteVerzeichnis();
        }
        btnweiter->SetEnabled(ListViewAuswahl->Selected() != nullptr);
    } else if (a == tabauswahllog) {
        const Integer art = Ctrl->GetImportArt();
        // A stored setting brings its kind along, which is preselected in the list. For the new
        // setting the list keeps its current row. Kinds above 12 are not preselected.
        if (Ctrl->ImportEinstellungName() != kNeueEinstellung && art <= 12) Waehle(ListViewauswahllog, Ctrl->Typ(art));
        btnweiter->SetEnabled(ListViewauswahllog->Selected() != nullptr);
        // Reported by hand, because a row that was already selected raises no new selection event
        // and the controller would not hear of the kind.
        if (TListItem* it = ListViewauswahllog->Selected()) Ctrl->AuswahlZuvuzev(it->Caption());
    } else if (a == tabanfang) {
        Ctrl->InitWerteWoherDatei(true);
    } else if (a == tabkorvane) {
        Ctrl->InitWerteBearbeitenKV();
    } else if (a == tabbearbeitenallg) {
        // This page needs both loads: the second sets the replacement radio buttons, from which
        // QSLErsetzungKlick derives the tick box and the settings button shown here.
        Ctrl->InitWerteBearbeitenAndere();
        Ctrl->InitWerteQSLErsetzung();
    } else if (a == tabbearbeiteneqsl) {
        Ctrl->InitWerteBearbeitenEQSL();
    } else if (a == tabverzeichnis) {
        Ctrl->InitWerteVerzeichnis();
    } else if (a == tababgleich) {
        Ctrl->InitWerteAbgleich();
    } else if (a == tabqslersetzung) {
        Ctrl->InitWerteQSLErsetzung();
    } else if (a == tabbrausgabe) {
        // Going on makes no sense while the import is running. This branch runs before
        // btnweiterClick starts the import, so the button is off from the first moment.
        btnweiter->SetEnabled(false);
        // With an outside origin the wizard ends on this page: the way to saving a setting is
        // hidden, going back is locked, and Abbruch remains as the button to leave with.
        if (woher != eExternNichts) {
            btnweiter->SetVisible(false);
            btnBeenden->SetVisible(false);
            btnzurueck->SetEnabled(false);
            btnabbruch->SetVisible(true);
        }
    } else if (a == tabzf) {
        // The start page leads these two origins directly here, so the values that the pages in
        // between would have loaded are fetched now. They must be there before
        // SchreibeZusammenfassung runs at the end of the branch.
        if (woher == eExternOnlineLogWeb) Ctrl->InitWerteWoherDatei(false);
        if (woher == eExternHotImport) {
            Ctrl->InitWerteWoherDatei(false);
            Ctrl->InitWerteVerzeichnis();
            Ctrl->InitWerteBearbeitenAndere();
        }
        btnweiter->SetEnabled(true);
        btnweiter->SetCaption(Uebersetze(u"Fertigstellen"));
        if (btnweiter->CanFocus()) btnweiter->SetFocus();
        SchreibeZusammenfassung();
    } else if (a == tabspeichern) {
        // The last page has no next step, so Weiter and Abbruch give way to the two closing
        // buttons, one that stores the setting and one that does not.
        btnweiter->SetVisible(false);
        btnzurueck->SetEnabled(false);
        btnBeenden->SetVisible(true);
        btnBeenden2->SetVisible(true);
        btnabbruch->SetVisible(false);
        // Same pattern as in FuelleEinstellungsliste: the handler of this list checks FormInitOK,
        // so the refill is not taken for a choice by the user. The previous value is restored
        // afterwards.
        const bool warInit = FormInitOK;
        FormInitOK = false;
        ListViewSpeichern->Clear();
        TStringList namen;
        Ctrl->GetListeImportEinstellung(namen);
        for (Integer i = 0; i < namen.Count(); ++i) ListViewSpeichern->Items().Add()->SetCaption(namen[i]);
        FormInitOK = warInit;
        // Comes after the list is complete, so that name and remark are loaded last and the refill
        // cannot disturb them.
        Ctrl->InitWerteSpeichern();
    }
    Schritt(a);
}
