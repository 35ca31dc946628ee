/*
 * Builds the eQSL window in code and drives TEQSLCtrl with it: the menu on the left, the login
 * fields, and pages for export, pictures, import, browser calls and export settings on the right.
 * A start button gathers the controls into a TEQSLCtrlRec with DatenAusForm, hands it to the
 * controller, and puts the record back with DatenInForm if the window is still wanted. During a
 * run the controller reports through Fortschritt and ExportFortschritt, which update the controls
 * and pass an abort request back through a reference. The caption of the close button is shared
 * state: it decides whether a click aborts a run or closes the window. Ctrl may be null, and
 * modal_ separates a window that ends with a modal result from one that frees itself.
 */
#include "online/services/eqsl_form.h"

#include "online/services/dienst_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

using namespace kv::detail;

namespace {

// Shared by the form's help context and the Help button, so F1 and the button lead to the same
// topic.
constexpr Integer kHilfe = 701000004;
constexpr Integer kMenueBreite = 190;

// The tags are the routing key: 1001 to 1003 match the tags given to the pages in BaueSeiten,
// while a tag above 1010, like 1011 here, takes the browser branch of panelMenueAllgemeinClick. A
// new entry has to follow the same split.
constexpr TMenueEintrag kFunktionen[] = {{u"panelMenueInbox", u"InBox aufrufen", 1011},
                                    {u"panelMenueExport", u"Log exportieren", 1001},
                                    {u"panelMenueBilder", u"eQSL-Bilder laden", 1002},
                                    {u"panelMenueImport", u"eQSL-Bestätigung", 1003}};
constexpr TMenueEintrag kInternet[] = {{u"panelMenueAnmelden", u"Neu anmelden", 1012},
                                  {u"panelMenueInfo", u"Info zu eQSL", 1013},
                                  {u"panelMenueBewerten", u"KV bewerten", 1014}};

}  // namespace

// The controls are built first, then the window events are wired, and only then does the layout
// run, because the handlers and FormResize reach into controls of both panels. A null Ctrl is
// allowed; the window then shows its pages but starts nothing.
TEQSLFormBasis::TEQSLFormBasis(TComponent* aowner, TEQSLCtrl* ctrl, bool modal) : TqkForm(aowner, false), Ctrl(ctrl), modal_(modal) {
    SetCaption(Uebersetze(u"Korvane eQSL"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // With 190 for the menu, 752 leaves 562 for the pages, whose headings run from 8 to 548.
    SetClientSize(752, modal ? 593 : 563);
    SetHelpContext(kHilfe);
    SetScaled(Winskal().Skal10(this, false));
    if (modal) Form_norescale = true;

    BaueMenue();
    panelrechts = Flaeche(this, this, u"panelrechts");
    panelrechts->SetAlign(alClient);
    paneleqsl_buttons = Flaeche(this, panelrechts, u"paneleqsl_buttons");
    paneleqsl_buttons->SetTag(10010);
    paneleqsl_buttons->SetAlign(alBottom);
    paneleqsl_buttons->SetHeight(42);
    leqsl_menuezeigen = Link(this, paneleqsl_buttons, Uebersetze(u"linke Menüleiste wieder anzeigen"), 4, 12, 220,
                             u"leqsl_menuezeigen");
    // Hidden as long as the menu shows; AendereGroesse hides the menu and shows this link, and the
    // click handler swaps them back.
    leqsl_menuezeigen->SetVisible(false);
    leqsl_menuezeigen->OnClick = [this](TObject*) { leqsl_menuezeigenClick(); };
    btneqsl_hilfekv4 = Knopf(this, paneleqsl_buttons, u"btneqsl_hilfekv4", Uebersetze(u"Hilfe"), 330, 7, 100);
    btneqsl_hilfekv4->SetqkKind(bkHelp);
    btneqsl_hilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfe); };
    btneqsl_abbruchkv4 = Knopf(this, paneleqsl_buttons, u"btneqsl_abbruchkv4", String(), 440, 7, 112);
    btneqsl_abbruchkv4->SetqkKind(bkCancel);
    // Caption, modal result and Cancel are set after SetqkKind so that they replace what the
    // bkCancel kind brings along. With mrNone a click does not end a modal window by itself, and
    // without Cancel the Esc key does not press the button: btneqsl_abbruchkv4Click has to decide
    // between abort and close.
    btneqsl_abbruchkv4->SetCaption(Uebersetze(u"Beenden"));
    btneqsl_abbruchkv4->SetModalResult(mrNone);
    btneqsl_abbruchkv4->SetCancel(false);
    btneqsl_abbruchkv4->OnClick = [this](TObject*) { btneqsl_abbruchkv4Click(); };
    BaueSeiten();

    OnResize = [this](TObject*) { FormResize(); };
    // Each activation checks the logbook again, because it can have gone while another window was
    // in front; the window then closes itself.
    OnActivate = [this](TObject*) {
        if (Ctrl && !Ctrl->checkprojekt()) SchliesseFenster();
    };
    // closed keeps the outcome of the close request. The start handlers read it when a run returns
    // and skip DatenInForm once the window has been given up.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (Ctrl) Ctrl->SetClose(darf);
        closed = darf;
    };
    // A window that is not modal frees itself on closing and tells the controller so. A modal one
    // gets no OnClose here, so freeing it is left to whoever showed it.
    if (!modal_)
        OnClose = [this](TObject*, TCloseAction& a) {
            a = caFree;
            if (Ctrl) Ctrl->Close();
        };

    // FormCreate.
    for (TTabSheet* t : {TabSheeteqsl_1, TabSheeteqsl_2, TabSheeteqsl_3, TabSheeteqsl_4, Tabeqsl_Exporteinstellung})
        t->SetTabVisible(false);
    if (Ctrl) SetCaption(Caption() + u" (" + Uebersetze(u"Zuvuzev") + u": " + Ctrl->GetProjectName() + u")");
    // The tabs are invisible, so pages change only by menu, by link or by code, and a start page
    // has to be chosen here.
    pageseqsl_->SetActivePage(TabSheeteqsl_1);
    // Starts as true for the modal window and false for the other; btneqsl_abbruchkv4Click sets it
    // to true before it closes the window.
    if (Ctrl) Ctrl->anpassunghauptwinignorieren = modal_;
    InitForm();
    LayoutObjekt().FormLayoutPages(this, true, true, false);
    // The layout may have put the menu into a scroll box; if the menu is hidden, that box has to
    // go too or it would leave an empty strip. The cast also covers the case that there is no box.
    if (!panelmenue->Visible())
        if (auto* sb = dynamic_cast<TControl*>(Form_scrollboxMenue)) sb->SetVisible(false);
    // Taken after the layout, so this is the size as scaled for the screen.
    // panelMenueAllgemeinClick goes back to it when the width has changed.
    stdwidth = Width();
    stdheight = Height();
    FormResize();
}

// Both steps act only while the controller still points to this window, so a controller that
// already holds another window keeps it.
TEQSLFormBasis::~TEQSLFormBasis() {
    // A window that goes without its close request (the program's end) leaves no handler behind.
    if (Ctrl && !modal_ && Ctrl->Form == this) Ctrl->Close();
    // Tested again because Close() may already have cleared the pointer; it also covers the modal
    // window, which skips the step above.
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

// Both groups share one click handler, which tells the entries apart by the sender's tag. They
// also share the list menue, which MenueEintrag searches.
void TEQSLFormBasis::BaueMenue() {
    panelmenue = MenuePanel(this, kMenueBreite);
    auto klick = [this](TObject* s) { panelMenueAllgemeinClick(s); };
    // The first group returns the height at which it ends, and the second starts there, so another
    // entry in kFunktionen moves the second group down without further changes. The login panel
    // does not follow: its top is fixed at 250.
    Integer y = MenueGruppe(this, panelmenue, u"panelgruppefunktionen", Uebersetze(u"Funktionen"), kFunktionen,
                            std::size(kFunktionen), 8, kMenueBreite, klick, menue);
    MenueGruppe(this, panelmenue, u"panelgruppeinternet", Uebersetze(u"eQSL im Internet"), kInternet, std::size(kInternet), y,
                kMenueBreite, klick, menue);
    BaueLogin();
}

void TEQSLFormBasis::BaueLogin() {
    panelLogineqsl_ = Flaeche(this, panelmenue, u"panelLogineqsl_");
    panelLogineqsl_->SetTag(10006);
    // 190 - 12 gives 178. The fields start at 70 and are 178 - 76 = 102 wide, so they end at 172,
    // 6 short of the panel's right edge.
    const Integer b = kMenueBreite - 12;
    panelLogineqsl_->SetBounds(6, 250, b, 300);
    Kopf(this, panelLogineqsl_, Uebersetze(u"Login"), 0, 0, b);
    Etikett(this, panelLogineqsl_, Uebersetze(u"Angaben Ihres eQSL-Accounts:"), 6, 26, b - 8);
    Etikett(this, panelLogineqsl_, Uebersetze(u"eig.Call"), 6, 52, 60);
    eeqsl_call = Feld(this, panelLogineqsl_, u"eeqsl_call", 70, 50, b - 76);
    Etikett(this, panelLogineqsl_, Uebersetze(u"Passwort"), 6, 80, 60);
    eeqsl_passwort = Feld(this, panelLogineqsl_, u"eeqsl_passwort", 70, 78, b - 76);
    // Only the display is masked; Text() still returns the password as typed, and DatenAusForm
    // relies on that.
    eeqsl_passwort->SetPasswordChar(u'*');
    Etikett(this, panelLogineqsl_, Uebersetze(u"Nick- name*"), 6, 108, 60, 32);
    eeqsl_nickname = Feld(this, panelLogineqsl_, u"eeqsl_nickname", 70, 106, b - 76);
    Etikett(this, panelLogineqsl_, Uebersetze(u"*  nur wenn im eQSL-Profil als QTH-Nickname eingetragen"), 6, 140, b - 8, 30);
    // The handler switches buttons that BaueSeiten creates later, so neither text may be set
    // before the pages exist. The nickname needs no handler, since it is optional and does not
    // decide whether a run can start.
    eeqsl_call->OnChange = [this](TObject*) { eeqsl_passwortChange(); };
    eeqsl_passwort->OnChange = [this](TObject*) { eeqsl_passwortChange(); };
}

// Builds the pages one after the other, with p as the parent of the page in hand; p has to move on
// before the next page's controls are made. Tags 1001 to 1003 tie a page to its menu entry.
void TEQSLFormBasis::BaueSeiten() {
    pageseqsl_ = Neu<TPageControl>(this, panelrechts, u"pageseqsl_");
    pageseqsl_->SetTag(10011);
    pageseqsl_->SetAlign(alClient);
    auto seite = [this](const char16_t* name, Integer tag) { return Seite(this, pageseqsl_, name, tag); };
    const Integer b = 540;
    // Export.
    TabSheeteqsl_1 = seite(u"TabSheeteqsl_1", 1001);
    TWinControl* p = TabSheeteqsl_1;
    Kopf(this, p, Uebersetze(u"Log exportieren"), 8, 8, b);
    Etikett(this, p, Uebersetze(u"Export nach eQSL-Outbox"), 16, 34, b - 16);
    Etikett(this, p, Uebersetze(u"Angehängte Rufzeichenzusätze werden mit dem Call exportiert."), 16, 54, b - 16);
    checkeqsl_exportweb = Box(this, p, u"checkeqsl_exportweb", Uebersetze(u"ADIF-Datei über Browser laden (bei großen Logs zu empfehlen)"),
                              16, 78, b - 16);
    btneqsl_export = Knopf(this, p, u"btneqsl_export", Uebersetze(u"Export des aktuellen Logs"), 16, 104, 220);
    // Stays off until eeqsl_passwortChange finds both a call and a password; the same holds for
    // the two import buttons.
    btneqsl_export->SetEnabled(false);
    btneqsl_export->OnClick = [this](TObject*) { btneqsl_exportClick(); };
    eeqsl_fortschrittlabel = Etikett(this, p, String(), 250, 104, 290, 0, u"eeqsl_fortschrittlabel");
    eeqsl_fortschritt = Neu<TProgressBar>(this, p, u"eeqsl_fortschritt");
    eeqsl_fortschritt->SetBounds(250, 122, 200, 12);
    eeqsl_fortschritt->SetVisible(false);
    leqsl_export = Etikett(this, p, String(), 250, 136, 290, 0, u"leqsl_export");
    Etikett(this, p, Uebersetze(u"Protokoll"), 16, 142, 220);
    grideqsl_export = Neu<TStringGrid>(this, p, u"grideqsl_export");
    grideqsl_export->SetBounds(16, 162, b - 16, 200);
    grideqsl_export->SetColCount(5);
    // Row 0 holds the headings and is there from the start. A grid needs more rows than fixed
    // rows, so with the heading alone none can be fixed, and ZeichneZelle paints row 0 as a header
    // instead.
    grideqsl_export->SetRowCount(1);
    grideqsl_export->SetFixedCols(0);
    grideqsl_export->SetFixedRows(0);
    grideqsl_export->SetDefaultRowHeight(18);
    // With default drawing off, ZeichneZelle has to paint each cell completely, background
    // included.
    grideqsl_export->SetDefaultDrawing(false);
    // The first four columns take 30 + 70 + 80 + 40 = 220 of the grid's 524, which leaves about
    // 304 of the message column in view; its width of 1000 lets long messages be scrolled.
    const Integer breiten[5] = {30, 70, 80, 40, 1000};
    const char16_t* koepfe[5] = {u"", u"Call", u"Datum", u"UTC", u"Meldungen"};
    for (Integer i = 0; i < 5; ++i) {
        grideqsl_export->SetColWidths(i, Wert2ScreenX(breiten[i], eFontFaktorWidth));
        // Column 0 has no heading because it shows a status picture instead of text.
        if (i > 0) grideqsl_export->SetCells(i, 0, Uebersetze(koepfe[i]));
    }
    grideqsl_export->OnDrawCell = [this](TObject*, Integer c, Integer r, const TRect& rect, TGridDrawState) {
        ZeichneZelle(c, r, rect);
    };
    btneqsl_saveexportprotokoll = Knopf(this, p, u"btneqsl_saveexportprotokoll", Uebersetze(u"Protokoll als Datei speichern"), 16, 368, 220);
    btneqsl_saveexportprotokoll->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->SaveExportProtokoll(ProtokollZeilen());
    };
    btneqsl_druckexportprotokoll = Knopf(this, p, u"btneqsl_druckexportprotokoll", Uebersetze(u"Protokoll drucken"), 246, 368, 180);
    btneqsl_druckexportprotokoll->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->DruckeExportProtokoll(ProtokollZeilen());
    };
    checkeqsl_eQSLauto = Box(this, p, u"checkeqsl_eQSLauto",
                             Uebersetze(u"QSOs bei Neueingabe oder Import automatisch nach eQSL senden"), 16, 404, 420);
    checkeqsl_eQSLauto->OnClick = [this](TObject*) { checkeqsl_eQSLautoClick(); };
    leqsl_eQSLauto = Link(this, p, Uebersetze(u"Einstellungen"), 440, 405, 100, u"leqsl_eQSLauto");
    leqsl_eQSLauto->OnClick = [this](TObject*) { pageseqsl_->SetActivePage(Tabeqsl_Exporteinstellung); };
    lDatenschutz = Etikett(this, p,
                        Uebersetze(u"Um die QSOs zu versenden, muß die automatische eQSL-Exportfunktion in den "
                                   u"Datenschutzeinstellungen aktiviert werden."),
                        16, 430, 380, 36, u"lDatenschutz");
    lDatenschutz->Font().SetColor(clRed);
    lDatenschutz->SetVisible(false);
    btneqsl_Datenschutz = Knopf(this, p, u"btneqsl_Datenschutz", Uebersetze(u"jetzt aktivieren"), 404, 432, 136);
    btneqsl_Datenschutz->SetVisible(false);
    btneqsl_Datenschutz->OnClick = [this](TObject*) {
        // Both ways end in checkeqsl_eQSLautoClick, which asks for consent. With the box already
        // ticked, setting it again would change nothing and run no handler, hence the direct call.
        if (!checkeqsl_eQSLauto->Checked()) checkeqsl_eQSLauto->SetChecked(true);  // runs the box's handler
        else checkeqsl_eQSLautoClick();
    };

    // Pictures.
    TabSheeteqsl_2 = seite(u"TabSheeteqsl_2", 1002);
    p = TabSheeteqsl_2;
    Kopf(this, p, Uebersetze(u"eQSL-Bilder"), 8, 8, b);
    Etikett(this, p, Uebersetze(u"Import der QSL-Bilder von eQSL"), 16, 34, b - 16);
    leqsl_schritt1 = Etikett(this, p, Uebersetze(u"Login"), 16, 60, 110);
    leqsl_schritt2 = Etikett(this, p, Uebersetze(u"Daten suchen"), 16, 80, 110);
    leqsl_schritt3 = Etikett(this, p, Uebersetze(u"Bilder laden"), 16, 100, 110);
    leqsl_login = Etikett(this, p, String(), 130, 60, 200, 0, u"leqsl_login");
    leqsl_daten = Etikett(this, p, String(), 130, 80, 200, 0, u"leqsl_daten");
    leqsl_bilder = Etikett(this, p, String(), 130, 100, 200, 0, u"leqsl_bilder");
    leqsl_daten3 = Etikett(this, p, Uebersetze(u"Bitte warten..."), 340, 80, 150, 0, u"leqsl_daten3");
    // These stay hidden until a picture run reports its start, so an idle page does not look as if
    // it were working.
    for (TLabel* l : {leqsl_schritt1, leqsl_schritt2, leqsl_schritt3, leqsl_daten3}) l->SetVisible(false);
    leqsl_bilder2 = Etikett(this, p, String(), 16, 122, b - 16, 0, u"leqsl_bilder2");
    progresseqsl_bilder = Neu<TProgressBar>(this, p, u"progresseqsl_bilder");
    progresseqsl_bilder->SetBounds(16, 144, b - 16, 12);
    progresseqsl_bilder->SetVisible(false);
    Etikett(this, p, Uebersetze(u"Ordner:"), 16, 168, 60);
    eeqsl_Ordner = Feld(this, p, u"eeqsl_Ordner", 80, 166, 120, 10);
    Etikett(this, p, Uebersetze(u"(Unterordner des Ordners \"EQSLKarten\", optional)"), 210, 168, 330);
    ceqsl_nurneu = Box(this, p, u"ceqsl_nurneu", Uebersetze(u"zu jedem Call nur das neueste Bild speichern"), 16, 194, 400);
    Etikett(this, p, Uebersetze(u"neu geladen:"), 16, 332, 100);
    listboxeqsl_bildercall = Neu<TListBox>(this, p, u"listboxeqsl_bildercall");
    listboxeqsl_bildercall->SetBounds(120, 330, 200, 58);
    // The panels stand at 16, 170 and 324, each 150 wide with a gap of 4. Names count from 1 and
    // the arrays from 0, so bildPanels[2] is paneleqsl_bild3, the rightmost.
    for (std::size_t i = 0; i < 3; ++i) {
        TPanel* bp = Flaeche(this, p, u"paneleqsl_bild" + IntToStr(Integer(i) + 1));
        bp->SetBounds(16 + Integer(i) * 154, 222, 150, 100);
        bp->SetVisible(false);
        auto* im = Neu<TImage>(this, bp, u"eqsl_Image" + IntToStr(Integer(i) + 1));
        im->SetBounds(5, 5, 140, 90);
        im->SetStretch(true);
        im->SetCenter(true);
        bildPanels[i] = bp;
        eqsl_Images[i] = im;
    }
    lDatumHinweise = Etikett(this, p, Uebersetze(u"Datumsbereich über Funktion \"eQSL-Bestätigung\" festlegen."), 16, 396, 400, 0,
                          u"lDatumHinweise");
    lDatumHinweise->Font().SetColor(clGray);
    lserverlast = Etikett(this, p, Uebersetze(u"(Serverlast)"), 420, 396, 120, 0, u"lserverlast");
    lserverlast->Font().SetColor(clGray);
    lserverlast->SetAlignment(taRightJustify);
    lserverlast->SetVisible(false);
    btneqsl_Import = Knopf(this, p, u"btneqsl_Import", Uebersetze(u"Import der QSL-Bilder starten"), 16, 422, 260);
    btneqsl_Import->SetEnabled(false);
    btneqsl_Import->OnClick = [this](TObject*) { btneqsl_ImportClick(); };

    // Import.
    TabSheeteqsl_3 = seite(u"TabSheeteqsl_3", 1003);
    p = TabSheeteqsl_3;
    Kopf(this, p, Uebersetze(u"eQSL-Bestätigungen"), 8, 8, b);
    Etikett(this, p, Uebersetze(u"eQSL-Bestätigungen in aktuelles Log eintragen"), 16, 34, b - 16);
    Etikett(this, p, Uebersetze(u"Log-Import von eQSL-Archiv"), 16, 54, b - 16);
    leqsl_schritt21 = Etikett(this, p, Uebersetze(u"Login"), 16, 80, 110);
    leqsl_schritt22 = Etikett(this, p, Uebersetze(u"Daten suchen"), 16, 100, 110);
    leqsl_schritt21->SetVisible(false);
    leqsl_schritt22->SetVisible(false);
    leqsl_login2 = Etikett(this, p, String(), 130, 80, 200, 0, u"leqsl_login2");
    leqsl_daten2 = Etikett(this, p, String(), 130, 100, 200, 0, u"leqsl_daten2");
    leqsl_import2 = Etikett(this, p, String(), 130, 120, 300, 0, u"leqsl_import2");
    leqsl_Daten4 = Etikett(this, p, Uebersetze(u"Bitte warten..."), 340, 100, 150, 0, u"leqsl_Daten4");
    leqsl_Daten4->SetVisible(false);
    Kopf(this, p, Uebersetze(u"Datumsbereich"), 8, 150, b);
    Etikett(this, p, Uebersetze(u"von"), 16, 180, 30);
    eeqsl_importvon = Neu<TqkDatum>(this, p, u"eeqsl_importvon");
    eeqsl_importvon->SetBounds(50, 178, 120, 22);
    // Room for a full date such as 31.12.2024, which has ten characters.
    eeqsl_importvon->SetMaxLength(10);
    Etikett(this, p, Uebersetze(u"bis"), 186, 180, 30);
    eeqsl_importbis = Neu<TqkDatum>(this, p, u"eeqsl_importbis");
    eeqsl_importbis->SetBounds(220, 178, 120, 22);
    eeqsl_importbis->SetMaxLength(10);
    Etikett(this, p,
         Uebersetze(u"Wird in die beiden Datumsfelder kein Zeitraum eingetragen, werden alle QSOs von eQSL mit denen des "
                    u"aktuellen Logs verglichen."),
         16, 210, b - 16, 36);
    leqsl_Datumhinweis2 = Etikett(this, p,
                               Uebersetze(u"Der Datumsbereich bezieht sich auf das QSO-Datum.  Ab und zu sollte er auch frei "
                                          u"bleiben, um alte QSOs, die jetzt erst in eQSL eingeladen wurden, zu erfassen."),
                               16, 250, b - 16, 36, u"leqsl_Datumhinweis2");
    leqsl_Datumhinweis2->Font().SetColor(clGray);
    leqsl_ergebnis = Link(this, p, Uebersetze(u"Ergebnisdatei des letzten Imports anzeigen"), 16, 296, 340, u"leqsl_ergebnis");
    leqsl_ergebnis->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->eqslergebnis();
    };
    btneqsl_import2 = Knopf(this, p, u"btneqsl_import2", Uebersetze(u"Import des eQSL-Logs starten"), 16, 330, 260);
    btneqsl_import2->SetEnabled(false);
    btneqsl_import2->OnClick = [this](TObject*) { btneqsl_import2Click(); };

    // Browser page: the service's pages open in the system browser.
    TabSheeteqsl_4 = seite(u"TabSheeteqsl_4", 0);
    p = TabSheeteqsl_4;
    Kopf(this, p, Uebersetze(u"eQSL im Internet"), 8, 8, b);
    lbrowsertitel = Etikett(this, p, Uebersetze(u"eQSL"), 16, 40, b - 16, 0, u"lbrowsertitel");
    lbrowsertitel->Font().SetStyle(fsBold);
    lbrowserhinweis = Etikett(this, p, Uebersetze(u"Die Seite wurde im Browser geöffnet."), 16, 66, b - 16, 0, u"lbrowserhinweis");

    // Export settings.
    Tabeqsl_Exporteinstellung = seite(u"Tabeqsl_Exporteinstellung", 1001);
    p = Tabeqsl_Exporteinstellung;
    Kopf(this, p, Uebersetze(u"QSOs automatisch exportieren"), 8, 8, b);
    Etikett(this, p, Uebersetze(u"Export nach eQSL-Outbox"), 16, 34, b - 16);
    Etikett(this, p, Uebersetze(u"Einstellungen für den automatischen QSO-Export während der QSO-Eingabe"), 16, 54, b - 16);
    checkeqsl_qslsent = Box(this, p, u"checkeqsl_qslsent", Uebersetze(u"QSL sent nach dem Export setzen auf:"), 16, 84, 300);
    ceqsl_eqslsent = Feld(this, p, u"ceqsl_eqslsent", 320, 82, 30, 1);
    ceqsl_eqslsent->SetText(u"S");
    checkeqsl_qslcomment = Box(this, p, u"checkeqsl_qslcomment", Uebersetze(u"Rem-Feld der QSO-Eingabe als QSL-Bemerkg. export."), 16, 110, b - 16);
    checkeqsl_qslcomment2 = Box(this, p, u"checkeqsl_qslcomment2", Uebersetze(u"Rem-Feld der QSO-Eingabe als NOTES exportieren"), 16, 134, b - 16);
    checkeqsl_qslcomment3 = Box(this, p, u"checkeqsl_qslcomment3", Uebersetze(u"Special-Feld der QSO-Eingabe als NOTES exportieren"), 16, 158, b - 16);
    checkeqsl_fsk = Box(this, p, u"checkeqsl_fsk", Uebersetze(u"FSK, PSK, DV  als RTTY exportieren"), 16, 182, b - 16);
    checkeqsl_endzeit = Box(this, p, u"checkeqsl_endzeit", Uebersetze(u"Endzeit als QSO-Zeit senden"), 16, 206, b - 16);
    checkeqsl_import = Box(this, p, u"checkeqsl_import",
                           Uebersetze(u"automatischer Export auch bei Import von Dateien (nicht empfohlen)"), 16, 230, b - 16);
    // The box works in the modal window only: DatenInForm fills it just there, and DatenAusForm
    // reports false for the other window whatever the box holds.
    checkeqsl_import->SetVisible(modal_);

    // The export, picture and import pages colour their menu entry when they appear. The browser
    // page is coloured by panelMenueAllgemeinClick instead, after it has received its tag.
    for (TTabSheet* t : {TabSheeteqsl_1, TabSheeteqsl_2, TabSheeteqsl_3})
        t->OnShow = [this](TObject* s) { pageseqsl_Change(s); };
}

// Returns null if no entry has the tag, so a caller has to test the result.
TPanel* TEQSLFormBasis::MenueEintrag(Integer tag) const {
    for (TPanel* p : menue)
        if (p->Tag() == tag) return p;
    return nullptr;
}

void TEQSLFormBasis::Zeige(TControl* c, bool v) { c->SetVisible(v); }

// Takes the untranslated word and translates it here. btneqsl_abbruchkv4Click compares the caption
// with the translations of the same words, so a new word here changes what a click does. Update
// paints at once, since a run may not get back to the message loop soon.
void TEQSLFormBasis::SetzeKnopfText(const String& s) {
    btneqsl_abbruchkv4->SetCaption(Uebersetze(s));
    btneqsl_abbruchkv4->Update();
}

// The sender is the sheet itself, as this hangs on the sheets' OnShow; any other sender turns into
// a null sheet.
void TEQSLFormBasis::pageseqsl_Change(TObject* sender) {
    LayoutObjekt().PagesSetMenueColor(this, dynamic_cast<TTabSheet*>(sender), menuechanged);
    SetzeKnopfText(u"Beenden");
}

void TEQSLFormBasis::FormResize() {
    // A resize can arrive before the controls exist.
    if (!pageseqsl_ || !paneleqsl_buttons) return;
    const Integer cw = paneleqsl_buttons->ClientWidth();
    // Aligned from the right edge. At a scale of 1 and a width of 562, the close button lands at
    // 562 - 112 - 10 = 440 and Help at 440 - 100 - 6 = 334. Help depends on the new position of
    // the close button, so the order matters.
    btneqsl_abbruchkv4->SetLeft(cw - btneqsl_abbruchkv4->Width() - Wert2ScreenX(10, eFontFaktorWidth));
    btneqsl_hilfekv4->SetLeft(btneqsl_abbruchkv4->Left() - btneqsl_hilfekv4->Width() - Wert2ScreenX(6, eFontFaktorWidth));
    // The width is kept only while the menu is hidden, that is after AendereGroesse. It goes out
    // both in design units and in pixels, the two forms in which AendereGroesse takes a width.
    if (!panelmenue->Visible() && Ctrl) Ctrl->SpeicherWidth(Screen2WertX(Width(), eFontFaktorWidth), Width());
}

// Turns the window into a narrow, sizeable strip at the right edge of the screen with its menu
// hidden. hwtop and hwheight are used as they come, in pixels.
void TEQSLFormBasis::AendereGroesse(Integer setupwidth, Integer neuwidth, Integer hwtop, Integer hwheight) {
    // A stored width in design units wins and is scaled; next comes neuwidth, already in pixels;
    // with neither above 0 the window just loses the width of its menu.
    Integer w = setupwidth > 0 ? Wert2ScreenX(setupwidth, eFontFaktorWidth) : neuwidth > 0 ? neuwidth : Width() - panelmenue->Width();
    const Integer sw = ScreenSS().currentwidth(this);
    if (sw > 0 && w > sw) w = sw;  // never wider than the screen
    // Comes after the screen limit, so the minimum of 200 has the last word.
    if (w < 200) w = 200;
    SetBorderStyle(bsSizeable);
    // The menu goes before SetBounds, because FormResize hands the width to the controller only
    // while the menu is hidden.
    panelmenue->SetVisible(false);
    if (auto* sb = dynamic_cast<TControl*>(Form_scrollboxMenue)) sb->SetVisible(false);
    leqsl_menuezeigen->SetVisible(true);
    // The right edge meets the screen's: on a screen 1920 wide, a window of 560 starts at 1360.
    SetBounds(sw - w, hwtop, w, hwheight);
}

// Brings back the menu but not the size; the next click on a page entry restores the standard size
// in a window that is not modal. From here on FormResize no longer stores the width.
void TEQSLFormBasis::leqsl_menuezeigenClick() {
    panelmenue->SetVisible(true);
    if (auto* sb = dynamic_cast<TControl*>(Form_scrollboxMenue)) sb->SetVisible(true);
    leqsl_menuezeigen->SetVisible(false);
}

// ---- record -------------------------------------------------------------------------------------

void TEQSLFormBasis::DatenInForm(TEQSLCtrlRec& R) {
    // While this is set, checkeqsl_eQSLautoClick takes the box as loaded and does not ask for
    // consent. It has to be set before the first SetChecked on that box and cleared at the very
    // end.
    inDatenInForm = true;
    eeqsl_call->SetText(R.ecall_s);
    eeqsl_call->SetEnabled(R.eCall_en);
    // Setting call and password runs eeqsl_passwortChange, so a record with both filled also
    // switches the start buttons on.
    eeqsl_passwort->SetText(R.epasswort_s);
    ceqsl_nurneu->SetChecked(R.cnurneu_b);
    eeqsl_nickname->SetText(R.enickname_s);
    eeqsl_Ordner->SetText(R.eOrdner_s);
    // No control shows this; it is kept so that DatenAusForm can return it unchanged.
    iProjektname = R.projektname_s;
    checkeqsl_exportweb->SetChecked(R.checkexportweb_b);
    if (modal_ && !R.checkexportweb_s.empty()) checkeqsl_exportweb->SetCaption(R.checkexportweb_s);
    eeqsl_importvon->SetText(R.eimportab_s);
    eeqsl_importbis->SetText(R.eimportbisalt_s);
    eQSLautoAlt_ = R.ceqslauto_b;
    checkeqsl_eQSLauto->SetChecked(R.ceqslauto_b);
    // Called directly as well, because SetChecked runs the handler only when the tick changes, and
    // the privacy notice has to be brought up to date in either case.
    checkeqsl_eQSLautoClick();
    checkeqsl_qslsent->SetChecked(R.checkqslsent_checked);
    // A zero character stands for an empty field. It does not survive the way back: DatenAusForm
    // turns an empty field into E.
    ceqsl_eqslsent->SetText(R.ceqslsent_text ? String(1, R.ceqslsent_text) : String());
    checkeqsl_qslcomment->SetChecked(R.checkqslcomment_checked);
    checkeqsl_qslcomment2->SetChecked(R.checkqslcomment2_checked);
    checkeqsl_qslcomment3->SetChecked(R.checkqslcomment3_checked);
    checkeqsl_fsk->SetChecked(R.checkfsk_checked);
    checkeqsl_endzeit->SetChecked(R.checkendzeit_checked);
    if (modal_) checkeqsl_import->SetChecked(R.checkimport_checked);
    if (!modal_) {
        if (R.forceinbox) {
            ZeigeBrowserseite();
            if (Ctrl) Ctrl->StarteInbox();
        }
        // The flags are tested one after the other, so with several set the last page wins, the
        // import page before the pictures. DatenAusForm does not touch these flags.
        if (R.forcebilder) pageseqsl_->SetActivePage(TabSheeteqsl_2);
        if (R.forceimport) pageseqsl_->SetActivePage(TabSheeteqsl_3);
    }
    inDatenInForm = false;
}

void TEQSLFormBasis::DatenAusForm(TEQSLCtrlRec& R) {
    // The counterpart of DatenInForm: a new field in the record needs a line in both, or a run
    // would write a stale value back into the controls.
    R.ecall_s = eeqsl_call->Text();
    R.eCall_en = eeqsl_call->Enabled();
    R.epasswort_s = eeqsl_passwort->Text();
    R.cnurneu_b = ceqsl_nurneu->Checked();
    R.enickname_s = eeqsl_nickname->Text();
    R.eOrdner_s = eeqsl_Ordner->Text();
    R.projektname_s = iProjektname;
    R.checkexportweb_b = checkeqsl_exportweb->Checked();
    R.checkexportweb_s = modal_ ? checkeqsl_exportweb->Caption() : String();
    R.eimportab_s = eeqsl_importvon->Text();
    R.eimportbisalt_s = eeqsl_importbis->Text();
    R.ceqslauto_b = checkeqsl_eQSLauto->Checked();
    R.checkqslcomment_checked = checkeqsl_qslcomment->Checked();
    R.checkqslcomment2_checked = checkeqsl_qslcomment2->Checked();
    R.checkqslcomment3_checked = checkeqsl_qslcomment3->Checked();
    R.checkfsk_checked = checkeqsl_fsk->Checked();
    R.checkqslsent_checked = checkeqsl_qslsent->Checked();
    // Only the first character after trimming counts: " sx" gives s, and an empty or blank field
    // gives E.
    const String z = Trim(ceqsl_eqslsent->Text());
    R.ceqslsent_text = z.empty() ? u'E' : z[0];
    R.checkendzeit_checked = checkeqsl_endzeit->Checked();
    R.checkimport_checked = modal_ && checkeqsl_import->Checked();
}

// ---- account and privacy ------------------------------------------------------------------------

void TEQSLFormBasis::eeqsl_passwortChange() {
    // Neither text is trimmed, so a single blank counts as filled.
    const bool an = !eeqsl_call->Text().empty() && !eeqsl_passwort->Text().empty();
    for (TqkBitBtn* k : {btneqsl_Import, btneqsl_import2, btneqsl_export}) k->SetEnabled(an);
    // 14 characters pass and 15 bring the hint. It only informs: the text stays, the buttons stay
    // on, and the hint returns with each change while the password is too long.
    if (Length(eeqsl_passwort->Text()) > 14)
        Messages().qkHinweis(Uebersetze(u"EQSL"), Uebersetze(u"Passwort zu lang"),
                             Uebersetze(u"Das Passwort sollte max. 14 Zeichen enthalten."), false);
}

void TEQSLFormBasis::checkeqsl_eQSLautoClick() {
    // Consent as it stands on entry. A record being loaded is taken over without a question, a
    // tick without consent asks first, and any other click is simply noted.
    const bool aus = !Setups().getExtern()->Datenschutz_autoexport;
    if (inDatenInForm) {
        eQSLautoAlt_ = checkeqsl_eQSLauto->Checked();
    } else if (checkeqsl_eQSLauto->Checked() && aus) {
        // The automatic export reaches the service only with the operator's consent: the privacy
        // window decides, and a refusal leaves the box unticked.
        if (Messages().qkJaNeinFrage(Uebersetze(u"Datenschutz"), Uebersetze(u"EQSL"),
                                     Uebersetze(u"Neu eingegebene und importierte QSOs werden automatisch an eQSL übertragen. "
                                                u"Stimmen Sie der Übertragung zu?"),
                                     false)) {
            // Works on a copy of the whole settings block, so the other settings in it are handed
            // back unchanged.
            ToSetupExtern ex = *Setups().getExtern();
            ex.Datenschutz_autoexport = true;
            Setups().setExtern(std::move(ex));
        }
        // Read afresh instead of using aus, which still holds the state from before the question.
        if (!Setups().getExtern()->Datenschutz_autoexport) {
            eQSLautoAlt_ = false;
            checkeqsl_eQSLauto->SetChecked(false);  // runs this handler again: box and setting now agree
            // The nested run saw an unticked box and has already hidden the notice and its button,
            // so nothing is left to do.
            return;
        }
    }
    eQSLautoAlt_ = checkeqsl_eQSLauto->Checked();
    // Only a loaded record can get here ticked without consent, since a click without consent has
    // left above. The notice then offers the button that asks for it.
    const bool hinweis = checkeqsl_eQSLauto->Checked() && !Setups().getExtern()->Datenschutz_autoexport;
    lDatenschutz->SetVisible(hinweis);
    btneqsl_Datenschutz->SetVisible(hinweis);
}

// ---- menu ---------------------------------------------------------------------------------------

void TEQSLFormBasis::ZeigeBrowserseite() {
    pageseqsl_->SetActivePage(TabSheeteqsl_4);
    SetzeKnopfText(u"Beenden");
}

void TEQSLFormBasis::panelMenueAllgemeinClick(TObject* sender) {
    // A request left over from an earlier click on the close button would otherwise stop the next
    // run at its first report; the start buttons clear it for the same reason.
    EQSLabbruchangefordert = false;
    auto* c = dynamic_cast<TControl*>(sender);
    if (!c) return;
    const Integer tag = c->Tag();
    // 1011 to 1014 open pages in the browser; 1001 to 1003 fall through to pagesMenueClick, which
    // switches the page.
    if (tag > 1010) {
        ZeigeBrowserseite();
        // The tag has to be on the sheet before PagesSetMenueColor is called with it, as the sheet
        // is all that call learns about the clicked entry.
        TabSheeteqsl_4->SetTag(tag);
        LayoutObjekt().PagesSetMenueColor(this, TabSheeteqsl_4, menuechanged);
        // The controls are read now, so the call uses the account as typed, even if it has not
        // been saved yet.
        TEQSLCtrlRec r;
        DatenAusForm(r);
        if (!Ctrl) return;
        // The browser page's title follows the page called once the handler is in place.
        const Byte e = Ctrl->BrowserAufruf(r, tag, false);
        // Only the answer 2 ends the window, and only a modal one.
        if (e == 2 && modal_) SetModalResult(mrOk);
        return;
    }
    // After the narrow strip and a return of the menu, the pages need their standard size again.
    // Only the width is compared, so a change in height alone is left as it is.
    if (Width() != stdwidth && !modal_ && panelmenue->Visible()) {
        SetBounds(Left(), Top(), stdwidth, stdheight);
        SetPosition(poScreenCenter);
    }
    LayoutObjekt().pagesMenueClick(this, pageseqsl_, sender);
}

// ---- start buttons ------------------------------------------------------------------------------

void TEQSLFormBasis::btneqsl_exportClick() {
    EQSLabbruchangefordert = false;
    TEQSLCtrlRec r;
    DatenAusForm(r);
    if (!Ctrl) return;
    // Paired with InForm at the end. The catch lets the code reach that call even if the export
    // throws.
    LayoutObjekt().AusForm(this, nullptr);
    try {
        // Both handlers hold this and are not taken back after the run, so the window has to
        // outlive each call the controller can make through them.
        Ctrl->OnExportFortschritt = [this](enumExportFortschritt a, Integer akt, Integer ges, const String& z, bool& ab) {
            ExportFortschritt(a, akt, ges, z, ab);
        };
        Ctrl->OnFortschritt = [this](enumEQSLFortschritt m, Integer a, Integer g, const String& n, const String& z, Integer s,
                                     bool& ab) { Fortschritt(m, a, g, n, z, s, ab); };
        Ctrl->DoExport(r);
        // The run lets messages through, so the user may have closed the window meanwhile; its
        // controls are then left alone.
        if (!closed) DatenInForm(r);
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TEQSLFormBasis::btneqsl_import2Click() {
    EQSLabbruchangefordert = false;
    TEQSLCtrlRec r;
    DatenAusForm(r);
    if (!Ctrl || !Ctrl->checkprojekt()) return;
    LayoutObjekt().AusForm(this, nullptr);
    try {
        // Has to come before DoImport, which is given only the dates: the account data typed in
        // reach the controller through this record.
        Ctrl->SpeichereDatenRec(r, 0);
        Ctrl->OnFortschritt = [this](enumEQSLFortschritt m, Integer a, Integer g, const String& n, const String& z, Integer s,
                                     bool& ab) { Fortschritt(m, a, g, n, z, s, ab); };
        Ctrl->DoImport(r.eimportab_s, r.eimportbisalt_s, false, nullptr);
        if (!closed) DatenInForm(r);
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TEQSLFormBasis::btneqsl_ImportClick() {
    EQSLabbruchangefordert = false;
    TEQSLCtrlRec r;
    DatenAusForm(r);
    if (!Ctrl || !Ctrl->checkprojekt()) return;
    try {
        Ctrl->SpeichereDatenRec(r, 0);
        Ctrl->OnFortschritt = [this](enumEQSLFortschritt m, Integer a, Integer g, const String& n, const String& z, Integer s,
                                     bool& ab) { Fortschritt(m, a, g, n, z, s, ab); };
        // The range comes from the date fields of the import page; the picture page has none of
        // its own and says so in its note.
        Ctrl->LadeBilder(r.eimportab_s, r.eimportbisalt_s, false, false, nullptr);
        if (!closed) DatenInForm(r);
    } catch (const std::exception&) {
    }
}

// ---- close --------------------------------------------------------------------------------------

void TEQSLFormBasis::SchliesseFenster() {
    // A modal window ends through its modal result; the other goes through Close() and so through
    // OnCloseQuery and OnClose, which frees it.
    if (modal_) SetModalResult(mrCancel);
    else Close();
}

// One button with two roles. Each click requests an abort and saves the settings; after that the
// page and the caption decide whether the window closes as well.
void TEQSLFormBasis::btneqsl_abbruchkv4Click() {
    SetModalResult(mrNone);
    if (Ctrl) Ctrl->SetAbbruchFlag(0);
    // Fortschritt passes this on with the controller's next report, so a run stops there and not
    // at the click. The export reports through ExportFortschritt, which asks the controller
    // instead.
    EQSLabbruchangefordert = true;
    TEQSLCtrlRec r;
    DatenAusForm(r);
    if (Ctrl) Ctrl->SpeicherEinstellungen_(r);
    // Tested before the caption, because closing from the browser page needs a confirmation. If it
    // is refused the window stays, with the settings already saved.
    if (pageseqsl_->ActivePage() == TabSheeteqsl_4) {
        if (Messages().qkJaNeinFrage(Uebersetze(u"EQSL"), Uebersetze(u"InBox"), Uebersetze(u"EQSL beenden?"), true)) {
            if (Ctrl) Ctrl->anpassunghauptwinignorieren = true;
            SchliesseFenster();
        }
        return;
    }
    // The caption tells whether a run is on. With Beenden the window closes; with Abbrechen, with
    // or without the accelerator, only the run is aborted and the window stays open.
    const String k = btneqsl_abbruchkv4->Caption();
    if (k != Uebersetze(u"&Abbrechen") && k != Uebersetze(u"Abbrechen")) {
        if (Ctrl) Ctrl->anpassunghauptwinignorieren = true;
        SchliesseFenster();
        return;
    }
    SetzeKnopfText(u"Beenden");
}

// ---- progress -----------------------------------------------------------------------------------

void TEQSLFormBasis::Fortschritt(enumEQSLFortschritt mode, Integer aktuell, Integer gesamt, const String& Name,
                                 const String& zusatz, Integer serverlast, bool& EQSLabbruch) {
    // Only ever raises the caller's flag; a request the caller has already set is not withdrawn
    // here.
    if (EQSLabbruchangefordert) EQSLabbruch = true;
    BringToFront();
    eeqsl_fortschrittlabel->Font().SetStyle(TFontStyles());
    auto tr = [](const char16_t* s) { return Uebersetze(s); };
    // Running the queue is what lets a click on Abbrechen arrive during a run. It also lets other
    // handlers run in between, so the state may have changed afterwards.
    auto queue = [] { Application->ProcessMessages(); };
    switch (mode) {
    case eEQSLFImportStart:
        Zeige(leqsl_schritt21, true);
        Zeige(leqsl_schritt22, true);
        leqsl_login2->SetCaption(tr(u"suche eQSL ..."));
        // Kept on top while the import searches; the reports for no data, start of the assistant
        // and end of the import set it back to normal.
        SetFormStyle(fsStayOnTop);
        SetzeKnopfText(u"Abbrechen");
        Update();
        break;
    case eEQSLFLadeBilderStart:
        for (TControl* c : std::initializer_list<TControl*>{leqsl_schritt1, leqsl_schritt2, leqsl_schritt3, progresseqsl_bilder})
            Zeige(c, true);
        leqsl_login->SetCaption(tr(u"suche eQSL ..."));
        SetzeKnopfText(u"Abbrechen");
        Update();
        break;
    case eEQSLFImportLoginOK:
        leqsl_login2->SetCaption(tr(u"ok"));
        leqsl_daten2->SetCaption(tr(u"suche Daten ..."));
        Zeige(leqsl_Daten4, true);
        Update();
        break;
    case eEQSLFLadeBilderLoginOK:
        leqsl_login->SetCaption(tr(u"ok"));
        leqsl_daten->SetCaption(tr(u"suche Daten ..."));
        Zeige(leqsl_daten3, true);
        Update();
        break;
    case eEQSLFLadeBilderLadeStart:
        Zeige(leqsl_daten3, false);
        leqsl_daten->SetCaption(tr(u"ok"));
        leqsl_bilder->SetCaption(tr(u"Lade Bilder ..."));
        break;
    case eEQSLFLadeBilderLadeEnde: leqsl_bilder->SetCaption(tr(u"beendet")); break;
    case eEQSLFImportLoadOK: Zeige(leqsl_Daten4, false); break;
    case eEQSLFImportKeineDaten:
        leqsl_daten2->SetCaption(tr(u"ok"));
        leqsl_import2->SetCaption(tr(u"beendet"));
        SetFormStyle(fsNormal);
        break;
    case eEQSLFImportStarteAssi:
        leqsl_daten2->SetCaption(tr(u"ok"));
        leqsl_import2->SetCaption(tr(u"starte Importasistent ..."));
        // Paired with InForm in eEQSLFImportEndeAssi, so the form is out of the way while the
        // assistant works.
        LayoutObjekt().AusForm(this, nullptr);
        SetFormStyle(fsNormal);
        break;
    case eEQSLFImportLoginnichtOK:
        if (!modal_) break;
        leqsl_login2->SetCaption(tr(u"nicht ok"));
        leqsl_daten2->SetCaption(String());
        Update();
        break;
    case eEQSLFLadeBilderLoginnichtOK:
        if (!modal_) break;
        leqsl_login->SetCaption(tr(u"nicht ok"));
        leqsl_daten->SetCaption(String());
        Update();
        break;
    case eEQSLFImportEndeAssi:
        LayoutObjekt().InForm(this, nullptr);
        leqsl_import2->SetCaption(tr(u"beendet"));
        if (modal_) SetModalResult(mrCancel);
        break;
    case eEQSLFImportBeendet:
        SetzeKnopfText(u"Beenden");
        Zeige(leqsl_daten3, false);
        Zeige(leqsl_Daten4, false);
        SetFormStyle(fsNormal);
        break;
    case eEQSLFExportStart:
        SetzeKnopfText(u"Abbrechen");
        Zeige(eeqsl_fortschritt, true);
        break;
    case eEQSLFExportDirektStart:
        // The maximum is set before the first position arrives, or the bar would cut positions off
        // at its old limit.
        eeqsl_fortschritt->SetMax(gesamt);
        Zeige(eeqsl_fortschritt, true);
        Zeige(eeqsl_fortschrittlabel, true);
        break;
    case eEQSLFExportDirektProgress1:
        eeqsl_fortschritt->SetPosition(aktuell);
        leqsl_export->SetCaption(zusatz);
        leqsl_export->Update();
        break;
    case eEQSLFExportDirektProgress2: {
        // The first five fields fill the columns and a sixth, if there is one, goes to the label
        // beside the button. Missing fields become empty cells.
        const std::vector<String> f = ProtokollFelder(zusatz);
        // The old row count is the index of the new row: with the heading alone it is 1, so the
        // first message lands in row 1.
        const Integer row = grideqsl_export->RowCount();
        grideqsl_export->SetRowCount(row + 1);
        for (Integer i = 0; i < 5; ++i) grideqsl_export->SetCells(i, row, std::size_t(i) < f.size() ? f[std::size_t(i)] : String());
        // Makes the new row the current one, which scrolls it into view and has ZeichneZelle
        // highlight it.
        grideqsl_export->SetRow(row);
        eeqsl_fortschrittlabel->SetCaption(f.size() > 5 ? f[5] : String());
        // The queue runs (and the window paints) in a steady beat, not at every row.
        protokollTakt_.Laufen();
        break;
    }
    case eEQSLFExportEnde0:
        // The modal window takes this early end as the end of the export; the other waits for
        // eEQSLFExportEnde.
        if (!modal_) break;
        [[fallthrough]];
    case eEQSLFExportEnde:
        eeqsl_fortschrittlabel->SetCaption(tr(u"Beendet") + u" " + eeqsl_fortschrittlabel->Caption());
        eeqsl_fortschrittlabel->Update();
        SetzeKnopfText(u"Beenden");
        break;
    case eEQSLFBilderStart:
        progresseqsl_bilder->SetMax(gesamt);
        progresseqsl_bilder->SetMin(0);
        break;
    case eEQSLFBilderProgressPruefeStart:
    case eEQSLFBilderProgressBildHTMLAbruf:
    case eEQSLFBilderProgressBildBildAbruf:
        // These finer steps are shown in the modal window only; the other one moves on with
        // eEQSLFBilderProgressPruefe alone.
        if (!modal_) break;
        [[fallthrough]];
    case eEQSLFBilderProgressPruefe:
        // With 3 of 20 and the name X this reads "(3 von 20 X) ", followed by zusatz.
        leqsl_bilder2->SetCaption(u"(" + IntToStr(aktuell) + u" " + tr(u"von") + u" " + IntToStr(gesamt) + u" " + Name + u") " +
                                  zusatz);
        leqsl_bilder2->Update();
        if (progresseqsl_bilder->Max() != gesamt) progresseqsl_bilder->SetMax(gesamt);
        progresseqsl_bilder->SetPosition(aktuell);
        // A load of 4 shows as "(Serverlast 4/10)"; a value of 0 leaves the last text standing.
        if (modal_ && serverlast > 0) {
            lserverlast->SetCaption(u"(" + tr(u"Serverlast") + u" " + IntToStr(serverlast) + u"/10)");
            Zeige(lserverlast, true);
        }
        queue();
        break;
    case eEQSLFBilderProgressBildGespeichert:
        listboxeqsl_bildercall->Items().Add(zusatz);
        queue();
        break;
    case eEQSLFBilderBildJPG:
    case eEQSLFBilderBildPNG: {
        // zusatz is the file's path. The picture is loaded into a local object first, so a file
        // that cannot be read leaves the three shown pictures as they are.
        TPicture neu;
        bool geladen = false;
        try {
            neu.LoadFromFile(zusatz);
            geladen = neu.Graphic() != nullptr;
        } catch (const std::exception&) {
        }
        if (geladen) {
            // The pictures move one place to the left and the new one enters on the right. The
            // order matters: filling place 2 first would lose the picture that place 1 still
            // needs.
            eqsl_Images[0]->Picture().Assign(eqsl_Images[1]->Picture());
            eqsl_Images[1]->Picture().Assign(eqsl_Images[2]->Picture());
            eqsl_Images[2]->Picture().Assign(neu);
            for (TImage* i : eqsl_Images) i->Invalidate();
        }
        // The panels appear from the right: the first picture shows panel 2, the second adds panel
        // 1 and the third panel 0, in step with the shift above.
        if (aktuell >= 1) Zeige(bildPanels[2], true);
        if (aktuell >= 2) Zeige(bildPanels[1], true);
        if (aktuell >= 3) Zeige(bildPanels[0], true);
        queue();
        break;
    }
    case eEQSLFBilderEnde:
        leqsl_bilder2->SetCaption(String());
        leqsl_bilder2->Update();
        queue();
        break;
    case eEQSLFWebbrowAufruf: lbrowsertitel->SetCaption(zusatz); break;
    default: break;
    }
}

void TEQSLFormBasis::ExportFortschritt(enumExportFortschritt art, Integer aktuell, Integer gesamt, const String& zusatz,
                                       bool& abbruchangefordert) {
    // The log export takes its abort request from the controller, not from EQSLabbruchangefordert,
    // and here too the flag is only raised.
    if (Ctrl && Ctrl->GetExportAbbruchangefordert()) abbruchangefordert = true;
    switch (art) {
    case eExportFInit:
        eeqsl_fortschrittlabel->SetCaption(Uebersetze(u"Export QSOs"));
        Zeige(eeqsl_fortschrittlabel, true);
        Zeige(eeqsl_fortschritt, true);
        eeqsl_fortschritt->SetMin(0);
        eeqsl_fortschritt->SetMax(gesamt);
        break;
    case eExportFProgress:
        eeqsl_fortschritt->SetPosition(aktuell);
        eeqsl_fortschrittlabel->SetCaption(Uebersetze(u"Export QSOs") + u"  " + zusatz);
        // Lets the bar paint and a click on the abort button come through between two QSOs.
        Application->ProcessMessages();
        break;
    case eExportFEnd:
        eeqsl_fortschrittlabel->SetCaption(String());
        Zeige(eeqsl_fortschrittlabel, false);
        Zeige(eeqsl_fortschritt, false);
        break;
    }
}

// ---- protocol -----------------------------------------------------------------------------------

std::vector<String> TEQSLFormBasis::ProtokollZeilen() const {
    // The columns the list shows: status, call, date, time, message.
    std::vector<String> r;
    // Starts at row 0, so the headings become the first line, ";Call;Datum;UTC;Meldungen" when
    // untranslated. Fields are joined without quoting, so a semicolon inside a message looks like
    // another column.
    for (Integer z = 0; z < grideqsl_export->RowCount(); ++z) {
        String s;
        for (Integer c = 0; c < 5; ++c) s += (c ? u";" : u"") + grideqsl_export->Cells(c, z);
        r.push_back(s);
    }
    return r;
}

void TEQSLFormBasis::ZeichneZelle(Integer acol, Integer arow, const TRect& rect) {
    TCanvas& cv = grideqsl_export->Canvas();
    // Default drawing is off, so each of the three branches paints its cell whole: the heading
    // row, the text columns, and the status picture in column 0.
    if (arow == 0) {
        LayoutObjekt().ZeichneStringGridHeader(grideqsl_export, rect, acol, 1.0, false, nullptr, nullptr, true);
        return;
    }
    const bool akt = arow == grideqsl_export->Row();
    if (acol > 0) {
        cv.Font().SetStyle(TFontStyles());
        LayoutObjekt().ZeichneStringGridRow(grideqsl_export, rect, arow, acol, nullptr, nullptr, akt, false, true);
        return;
    }
    cv.Brush().SetColor(akt ? clHighlight : grideqsl_export->Color());
    cv.FillRect(rect);
    const String t = Trim(grideqsl_export->Cells(0, arow));
    // Compared with the translated words, so the status text in the list has to be in the same
    // language. Picture 0 stands for ok and 1 for Fehler; any other text leaves just the
    // background.
    Integer bild = t == Uebersetze(u"ok") ? 0 : t == Uebersetze(u"Fehler") ? 1 : -1;
    if (bild >= 0 && Ctrl) {
        TBitmap bmp;
        Ctrl->GetBitmap(bild, &bmp);
        // A bitmap the controller did not fill has no width and is not drawn.
        if (bmp.Width() > 0) cv.Draw(rect.Left + 5, rect.Top, bmp);
    }
}
