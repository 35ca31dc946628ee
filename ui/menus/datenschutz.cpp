/*
 * Shows the privacy choices in a modal window and stores them in the settings, in one mode only
 * after consent to the statement, in the other as a plain settings dialog. Execute fills a
 * TDatenschutzCtrlRec, DatenInForm puts it on the form, and after OK DatenAusForm reads the boxes
 * back into the same record, so fields without a box pass through unchanged. The Details links
 * send a record of the current boxes through the controller and back, so that ticks not yet stored
 * survive. mitZustimmung decides which buttons appear and whether consent is checked.
 */
#include "ui/menus/datenschutz.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/einstellungen_rolle.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/winskal.h"

#include <cmath>
#include <memory>

namespace {

// Both night schemes count here; FormCreate then leaves the window's colour as the layout set it.
bool NachtSchema() {
    const enumFarbschema s = LayoutObjekt().Farbschema();
    return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
}

// The privacy statement, one line per entry (each passes through the dictionary when shown).
const char16_t* const kErklaerung[] = {
    u"Datenschutzerklärung",
    u"(Stand 17. Mai 2018)",
    u"",
    u"Der Schutz Ihrer persönlichen Daten ist uns wichtig. Diese Erklärung beschreibt, welche Daten das Programm verarbeitet und welche Rechte Sie haben.",
    u"",
    u"Inhalt",
    u"I. Verantwortlicher",
    u"II. Zwecke und Rechtsgrundlagen der Datenverarbeitung",
    u"III. Kategorien von Empfängern",
    u"IV. Drittlandtransfer",
    u"V. Dauer der Speicherung",
    u"VI. Ihre Rechte als betroffenen Person",
    u"VII. Automatisierte Entscheidungsfindung / Profiling",
    u"Information über Ihr Widerspruchsrecht Art. 21 DSGVO",
    u"",
    u"I. Verantwortlicher",
    u"Verantwortlich ist der Herausgeber des Programms; seine Anschrift steht im Programm unter Hilfe - Info.",
    u"",
    u"II. Zwecke und Rechtsgrundlagen der Datenverarbeitung",
    u"Die eingegebenen QSO-Daten werden auf Ihrem Rechner gespeichert. An Webdienste werden Daten nur mit den unten gewählten Funktionen übermittelt.",
    u"",
    u"III. Kategorien von Empfängern",
    u"Empfänger sind nur die Webdienste, deren Nutzung Sie eingeschaltet haben.",
    u"",
    u"IV. Drittlandtransfer",
    u"Ein Webdienst kann seinen Sitz außerhalb der Europäischen Union haben.",
    u"",
    u"V. Dauer der Speicherung",
    u"Die Daten bleiben gespeichert, bis Sie sie löschen.",
    u"",
    u"VI. Ihre Rechte als betroffenen Person",
    u"Sie haben das Recht auf Auskunft, Berichtigung, Löschung und Einschränkung der Verarbeitung.",
    u"",
    u"VII. Automatisierte Entscheidungsfindung / Profiling",
    u"Eine automatisierte Entscheidungsfindung findet nicht statt.",
    u"",
    u"Information über Ihr Widerspruchsrecht Art. 21 DSGVO",
    u"Sie können der Verarbeitung Ihrer Daten jederzeit widersprechen.",
};

// One of the web call-book entries 1 to 9 looks up (parses or opens the page).
bool EineWebabfrage() {
    // Without settings no entry can look anything up, so the answer is no.
    if (!oSetups) return false;
    const auto& cb = oSetups->getExtern()->Callbook.EinCB;
    // The entries are numbered from 1, and a single one with either flag set is enough.
    for (Integer i = 1; i <= 9; ++i)
        if (cb[i].Parse || cb[i].Web) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controller

bool TDatenschutzCtrl::Execute() {
    TDatenschutzCtrlRec r;
    // With consent the stored settings are not read: the SSL box starts ticked, the other choices
    // start from the record's own defaults, and just the four panels the form has are made
    // visible.
    if (mitZustimmung) {
        r.cSSL_b = true;
        r.SSL_vis = r.Webabfragen_vis = r.GPS_vis = true;
        r.ISuche_vis = true;
        r.cISuche_en = true;
    } else if (oSetups) {
        ToSetups& s = *oSetups;
        r.SSL_vis = r.Webabfragen_vis = r.GPS_vis = r.ISuche_vis = true;
        r.startinfo_vis = r.updatebereitinfo_vis = r.EQSL_vis = r.Cloud_vis = r.Chat_vis = true;
        r.Calldaten_vis = r.CalldatenFrage_vis = r.fleissig_vis = r.Orbelle_vis = r.Tessaro_vis = true;
        r.AppTethering_vis = true;
        r.cSSL_b = s.getExtern()->Web.https_alle;
        r.cstartinfo_b = s.getWeitere()->StartInfo;
        r.cupdatebereitinfo_b = s.getWeitere()->UpdatebereitInfo;
        // Also ticked when the general switch is off but, say, entry 3 has Web set, so that the
        // box does not show "off" while a look-up is still active.
        r.cWebabfragen_b = s.getExtern()->Web.Webabfragen || EineWebabfrage();
        r.cEQSL_b = s.getExtern()->Datenschutz_autoexport;
        r.cCloud_b = s.getExtern()->NutzeCloudOnlineLog;
        r.cChat_b = s.getWeitere()->chat_LEChatAuto;
        r.cfleissig_b = s.getWeitere()->fleissigeUnterstuetzer;
        r.cISuche_b = s.getWeitere()->iSucheSenden;
        r.cISuche_en = true;
        r.cCalldatenFrage_b = s.getEigDaten()->CalldatenFrage;
        // The setting is a number, and each value other than 0 counts as on.
        r.cGPS_b = s.getGeraete()->GPS.GPS_auto != 0;
        r.cOrbelle_b = s.getExtern()->Programme.NutzeOrbelle;
        r.cTessaro_b = s.getExtern()->Programme.NutzeTessaro;
        r.cAppTethering_b = s.getExtern()->Programme.NutzeApp;
    }
    std::unique_ptr<TDatenschutzForm> f = std::make_unique<TDatenschutzForm>(Application, this, mitZustimmung);
    f->DatenInForm(r);
    // Every result but OK leaves here, before this method has written anything to the settings.
    if (f->ShowTransparentModal(nullptr) != mrOk) return false;
    f->DatenAusForm(r);
    if (oSetups) {
        ToSetups& s = *oSetups;
        s.getExtern()->Web.https_alle = r.cSSL_b;
        s.getWeitere()->UpdatebereitInfo = r.cupdatebereitinfo_b;
        s.getWeitere()->StartInfo = r.cstartinfo_b;
        s.getExtern()->Web.Webabfragen = r.cWebabfragen_b;
        // Switching off must clear all nine entries too, or EineWebabfrage would tick the box
        // again the next time. Switching on leaves the entries as they are.
        if (!r.cWebabfragen_b)
            for (Integer i = 1; i <= 9; ++i) {
                s.getExtern()->Callbook.EinCB[i].Parse = false;
                s.getExtern()->Callbook.EinCB[i].Web = false;
            }
        s.getExtern()->Datenschutz_autoexport = r.cEQSL_b;
        s.getExtern()->NutzeCloudOnlineLog = r.cCloud_b;
        s.getWeitere()->chat_LEChatAuto = r.cChat_b;
        s.getWeitere()->fleissigeUnterstuetzer = r.cfleissig_b;
        s.getWeitere()->iSucheSenden = r.cISuche_b;
        s.getEigDaten()->CalldatenFrage = r.cCalldatenFrage_b;
        // Without the question the value of the last check is dropped as well, so none is left
        // over from before.
        if (!r.cCalldatenFrage_b) s.getEigDaten()->letztCallDatenPruefung = 0;
        // Stores just 1 or 0, so another value that counted as on, such as 2, becomes 1.
        s.getGeraete()->GPS.GPS_auto = r.cGPS_b ? 1 : 0;
        s.getExtern()->Programme.NutzeApp = r.cAppTethering_b;
        // These two can only be switched off here. A true in the record leaves the stored value
        // alone, because the form has no box in which the user could have switched them on.
        if (!r.cOrbelle_b) s.getExtern()->Programme.NutzeOrbelle = false;
        if (!r.cTessaro_b) s.getExtern()->Programme.NutzeTessaro = false;
        // Stored on OK in both modes, not only when consent was asked for.
        s.getWeitere()->DatenschutzNr = kDatenschutzNr;
        // Comes last, when all the fields above hold their new values.
        s.IncSetupID();
    }
    // An OK without settings also gives true, although nothing was stored.
    return true;
}

// Works in one direction only: a look-up switched on in the other dialog ticks the box, but a box
// already ticked stays so even if no entry is active any more.
void TDatenschutzCtrl::EinstellungLEWeb(TDatenschutzCtrlRec& R) {
    Einstellungen().EinstellungLEWeb();
    if (EineWebabfrage()) R.cWebabfragen_b = true;
}

// Here the box follows the setting both ways, so leaving the other dialog with GPS off also
// removes the tick. Without settings the box keeps its state.
void TDatenschutzCtrl::EinstellungGPS(TDatenschutzCtrlRec& R) {
    Einstellungen().EinstellungGPS();
    if (oSetups) R.cGPS_b = oSetups->getGeraete()->GPS.GPS_auto != 0;
}

// ---------------------------------------------------------------------------------------------
// Form

TqkPanel* TDatenschutzForm::Abschnitt(TqkCheckBox*& box, TLabel*& text, const String& titel,
                                      const String& erklaerung, TLabel** details) {
    // Builds one choice in the scroll box: a panel with a bold check box, the explanation below it
    // and, if details is given, a link at the lower right. The controls go back through the
    // reference and pointer parameters; the link does nothing until the caller sets its OnClick.
    auto* p = new TqkPanel(this);
    p->SetParent(ScrollBox1);
    p->SetBevelOuter(bvNone);
    p->SetColor(clWhite);
    // The explanation ends at 32 + 60 = 92. The link lies below it from 94 to 110, which is why a
    // section with one needs 118 instead of 96.
    p->SetHeight(details ? 118 : 96);
    p->SetAlign(alTop);
    p->SetTop(10000);  // below the ones made before
    box = new TqkCheckBox(this);
    box->SetParent(p);
    box->SetBounds(12, 8, 440, 20);
    box->Font().SetStyle(fsBold);
    box->SetCaption(titel);
    text = new TLabel(this);
    text->SetParent(p);
    text->SetAutoSize(false);
    text->SetWordWrap(true);
    // Shows an ampersand in the text as it is instead of underlining the next letter.
    text->SetShowAccelChar(false);
    text->SetBounds(32, 32, 420, 60);
    text->SetCaption(erklaerung);
    if (details) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetAutoSize(false);
        l->SetAlignment(taRightJustify);
        l->SetBounds(352, 94, 100, 16);
        l->Font().SetStyle(fsUnderline);
        l->Font().SetColor(clBlue);
        l->SetCursor(crHandPoint);
        l->SetCaption(u"Details");
        *details = l;
    }
    return p;
}

TDatenschutzForm::TDatenschutzForm(TComponent* aowner, TDatenschutzCtrl* ctrl, bool mitZustimmung_)
    : TqkForm(aowner, false), mitZustimmung(mitZustimmung_), Ctrl(ctrl) {
    SetCaption(u"Datenschutz");
    SetColor(clWhite);
    SetPosition(poScreenCenter);
    // Starts without a close button, which fits the consent mode; FormCreate gives the buttons
    // back in the other mode.
    SetBorderIcons(0);
    Font().SetName(u"Arial");
    // FormCreate lowers this height on small screens.
    SetClientSize(490, 706);

    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(this);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetColor(TColor(5619711));
    panelCaptions->SetHeight(50);
    panelCaptions->SetAlign(alTop);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaptions);
    lCaption1->SetBounds(16, 12, 400, 26);
    lCaption1->Font().SetHeight(-19);
    lCaption1->Font().SetColor(clWhite);
    lCaption1->SetCaption(u"Datenschutz");

    // The buttons for the consent mode. The bottom panel of the settings mode is built as well,
    // and FormCreate hides the one not wanted.
    Panel2 = new TqkPanel(this);
    Panel2->SetParent(this);
    Panel2->SetBevelOuter(bvNone);
    // The two long captions each get the full width, one button above the other.
    Panel2->SetHeight(84);
    Panel2->SetAlign(alBottom);
    btnauswahl = new TButton(this);
    btnauswahl->SetParent(Panel2);
    btnauswahl->SetBounds(8, 8, 474, 30);
    btnauswahl->SetCaption(u"Programm mit gewählten Einstellungen starten");
    btnauswahl->OnClick = [this](TObject* s) { btnauswahlClick(s); };
    btnalle = new TButton(this);
    btnalle->SetParent(Panel2);
    // 46 is the first button's end at 38 plus a gap of 8; this one ends at 76 and leaves 8 of the
    // panel's 84.
    btnalle->SetBounds(8, 46, 474, 30);
    btnalle->SetCaption(u"Alle auswählen und Programm starten");
    btnalle->OnClick = [this](TObject* s) { btnalleClick(s); };
    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    // The button of the settings mode. It gets no click handler here and so does not pass through
    // the consent check of btnauswahlClick.
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->SetParent(panelbuttonskv4);
    btnEndekv4->SetqkKind(bkOK);
    // Sets the button to the right with a margin of 8: 490 - 8 - 100 puts its left edge at 382.
    btnEndekv4->SetBounds(490 - 8 - 100, 8, 100, 30);

    panelAllgemein = new TqkPanel(this);
    panelAllgemein->SetParent(this);
    panelAllgemein->SetBevelOuter(bvNone);
    panelAllgemein->SetColor(clWhite);
    // Takes the room that the caption above and the buttons below leave free.
    panelAllgemein->SetAlign(alClient);
    pages = new TPageControl(this);
    pages->SetParent(panelAllgemein);
    pages->SetAlign(alClient);
    tabEinstellungen = new TTabSheet(this);
    tabEinstellungen->SetPageControl(pages);
    tabEinstellungen->SetCaption(u"Datenschutz-Einstellungen");
    tabMemo = new TTabSheet(this);
    tabMemo->SetPageControl(pages);
    tabMemo->SetCaption(u"Datenschutzerklärung");

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->SetParent(tabEinstellungen);
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetColor(clWhite);
    ScrollBox1->OnMouseWheel = [this](TObject*, TShiftState sh, Integer d, TPoint p, bool& h) {
        QkScrollBoxMouseWheel(ScrollBox1, sh, d, p, h);
    };
    // Made before the sections, so it stands above them; the sections follow in the order of the
    // Abschnitt calls.
    panelEinleitung = new TqkPanel(this);
    panelEinleitung->SetParent(ScrollBox1);
    panelEinleitung->SetBevelOuter(bvNone);
    panelEinleitung->SetColor(clWhite);
    panelEinleitung->SetHeight(130);
    panelEinleitung->SetAlign(alTop);
    Label2 = new TLabel(this);
    Label2->SetParent(panelEinleitung);
    Label2->SetAutoSize(false);
    Label2->SetWordWrap(true);
    Label2->SetBounds(12, 8, 440, 48);
    Label2->SetCaption(u"Korvane nutzt Funktionen, die die eingegebenen Daten verarbeiten und speichern. Die für den Datenschutz relevanten Funktionen werden im Folgenden beschrieben.");
    Label3 = new TLabel(this);
    Label3->SetParent(panelEinleitung);
    Label3->SetAutoSize(false);
    Label3->SetWordWrap(true);
    Label3->SetShowAccelChar(false);
    Label3->SetBounds(12, 60, 440, 64);
    Label3->SetCaption(u"Aktvieren Sie die folgenden Funktionen, wenn Sie diese nutzen möchten. Sie können diese Einstellungen jederzeit beim Hauptmenüpunkt <Extras - Datenschutz> oder im entsprechenden Funktionsfenster ändern.");
    panelSSL = Abschnitt(cSSL, lSSL, u"     Zugriff auf das Internet über gesicherte SSL-Verbindung (https)",
                         u"Wir empfehlen diese Optione nur zu deaktivieren, wenn ein älterer Windows-Explorer mit HTTPS-Seiten Schwierigkeiten hat und es deswegen Probleme mit Updates oder anderen Web-Funktionen von Korvane gibt.",
                         nullptr);
    // Holds only until DatenInForm sets the box from the record.
    cSSL->SetChecked(true);
    panelLEWebabfragen = Abschnitt(cLEWebabfragen, lLEWebabfragen, u"     Call-Webdatenbanken abfragen",
                                   u"Während der QSO-Eingabe kann man von verschiedenen Webdiensten weitere Angaben zur Gegenstation erhalten. Diese Webdienste Ihrerseits sind u.U. in der  Lage,  Ihren aktuellen Standort und ihre Anfragen auszuwerten und an Dritte weiterzugeben.",
                                   &lLEWebabfragenSetup);
    lLEWebabfragenSetup->OnClick = [this](TObject* s) { lLEWebabfragenSetupClick(s); };
    paneliSuche = Abschnitt(cISuche, lISuche, u"     Verbesserung des Suchverhaltens ",
                            u"Suchanfragen mit mehr als einem Wort im großen Suchfeld über den Listen werden anonymisiert an den Server von Korvane gesendet, damit die Suche lernt, auch unterschiedlich formulierte Anfragen sinnvoll zu beantworten.",
                            nullptr);
    panelGPS = Abschnitt(cGPS, lGPS, u"     automatische Aktivierung der GPS-Schnittstelle",
                         u"Hat man den PC mit einem GPS-Gerät verbunden und die Schnittstelle in Korvane aktiviert, dann werden aktuelle Standortdaten automatisch in aktuelle QSOs eingetragen.",
                         &lGPSSetup);
    lGPSSetup->OnClick = [this](TObject* s) { lGPSSetupClick(s); };

    // Sits at the bottom of the statement's page, and DatenInForm shows it only when consent is
    // wanted.
    PanelZustimmung = new TqkPanel(this);
    PanelZustimmung->SetParent(tabMemo);
    PanelZustimmung->SetBevelOuter(bvNone);
    PanelZustimmung->SetColor(clWhite);
    PanelZustimmung->SetHeight(48);
    PanelZustimmung->SetAlign(alBottom);
    // A red frame that draws the eye to the consent box. The clear brush leaves the inside open,
    // and cZustimmungClick hides the frame once the box is ticked.
    Shape1 = new TShape(this);
    Shape1->SetParent(PanelZustimmung);
    Shape1->SetBounds(8, 6, 460, 36);
    Shape1->Pen().SetColor(clRed);
    Shape1->Pen().SetWidth(2);
    Shape1->Brush().SetStyle(bsClear);
    cZustimmung = new TqkCheckBox(this);
    cZustimmung->SetParent(PanelZustimmung);
    cZustimmung->SetBounds(18, 12, 440, 24);
    cZustimmung->Font().SetHeight(-16);
    cZustimmung->Font().SetColor(clBlue);
    cZustimmung->Font().SetStyle(fsUnderline);
    cZustimmung->SetCaption(u"Ich stimme der Datenschutzerklärung zu.");
    cZustimmung->OnClick = [this](TObject* s) { cZustimmungClick(s); };
    // Holds the statement in its source language, line by line. FormCreate translates it from here
    // into ltext, and the memo itself is then hidden.
    Memotext = new TMemo(this);
    Memotext->SetParent(tabMemo);
    Memotext->SetReadOnly(true);
    Memotext->SetAlign(alClient);
    for (const char16_t* z : kErklaerung) Memotext->Lines().Add(z);
    ScrollBoxText = new TScrollBox(this);
    ScrollBoxText->SetParent(tabMemo);
    ScrollBoxText->SetColor(clWhite);
    ScrollBoxText->SetVisible(false);
    ScrollBoxText->OnMouseWheel = [this](TObject*, TShiftState sh, Integer d, TPoint p, bool& h) {
        QkScrollBoxMouseWheel(ScrollBoxText, sh, d, p, h);
    };
    ltext = new TLabel(this);
    ltext->SetParent(ScrollBoxText);
    ltext->SetWordWrap(true);
    ltext->SetShowAccelChar(false);

    InitForm();
    // Reaches into the controls made above, so it can run only after the last of them exists.
    FormCreate();
}

void TDatenschutzForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    Form_HatScrollbox = true;
    // Has to run before the colours and fonts are set below, as it would otherwise overwrite them.
    kv::detail::DialogFormLayout(this);
    // White in the light schemes; a night scheme keeps the face the layout gave the window, which
    // the texts it writes in are made for.
    const TColor flaeche = NachtSchema() ? Color() : TColor(clWhite);
    SetColor(flaeche);
    // The title takes the window's text colour from the layout; on the orange band it is black.
    lCaption1->Font().SetColor(clBlack);
    // The layout gives every control the program font; the choices' captions stay bold.
    for (TqkCheckBox* b : {cSSL, cLEWebabfragen, cISuche, cGPS}) b->Font().SetStyle(fsBold);
    for (TWinControl* c : std::initializer_list<TWinControl*>{panelAllgemein, ScrollBox1, panelEinleitung, panelSSL,
                                                             panelLEWebabfragen, paneliSuche, panelGPS,
                                                             PanelZustimmung, ScrollBoxText})
        c->SetColor(flaeche);
    // The window may take at most 80 percent of the screen's height: at 800 that is 640, so a
    // window of 706 is cut, while at 1080 the limit is 864 and it stays. A result of 0 changes
    // nothing.
    const Integer hoch = Integer(std::nearbyint(0.8 * ScreenSS().currentheight(this)));
    if (hoch > 0 && Height() > hoch) SetHeight(hoch);
    String t;
    // Each line is looked up on its own, because the dictionary is asked for single lines and not
    // for the whole statement.
    for (Integer i = 0; i < Memotext->Lines().Count(); ++i) t += Uebersetze(Memotext->Lines()[i]) + u"\r\n";
    ltext->SetCaption(t);
    Memotext->SetVisible(false);
    ScrollBoxText->SetVisible(true);
    ScrollBoxText->SetAlign(alClient);
    // Switched off before the bounds are set, so that the label keeps the width given there and
    // wraps its text to it.
    ltext->SetAutoSize(false);
    // Both boxes scroll down only; their contents keep clear of the vertical bar (about 20 px),
    // which the box's alTop sections reach under.
    ScrollBox1->HorzScrollBar().SetVisible(false);
    ScrollBoxText->HorzScrollBar().SetVisible(false);
    // Read only after the box has been aligned to its page. The 40 are 10 on the left and 30 on
    // the right, which leaves room for the scroll bar.
    const Integer textbreite = ScrollBoxText->ClientWidth() - 40;
    // A width of 100 or less is taken as unusable and replaced by 440; a client width of 480 also
    // gives 440. The height is fixed at 1200 and does not follow the length of the translated
    // text.
    ltext->SetBounds(10, 10, textbreite > 100 ? textbreite : 440, 1200);
    // Makes sure the window opens with the introduction in view.
    ScrollBox1->ScrollInView(panelEinleitung);
    pages->SetActivePage(tabEinstellungen);
    // Exactly one of the two button panels remains. Without consent the window can also be closed
    // by its border icons, which Execute treats as no OK.
    if (mitZustimmung) {
        panelbuttonskv4->SetVisible(false);
    } else {
        SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
        Panel2->SetVisible(false);
    }
}

// Sets nine fields of the record, each of which DatenAusForm reads back. The rest have no control
// here and are not shown.
void TDatenschutzForm::DatenInForm(const TDatenschutzCtrlRec& R) {
    panelSSL->SetVisible(R.SSL_vis);
    cSSL->SetChecked(R.cSSL_b);
    panelLEWebabfragen->SetVisible(R.Webabfragen_vis);
    cLEWebabfragen->SetChecked(R.cWebabfragen_b);
    panelGPS->SetVisible(R.GPS_vis);
    cGPS->SetChecked(R.cGPS_b);
    paneliSuche->SetVisible(R.ISuche_vis);
    cISuche->SetChecked(R.cISuche_b);
    cISuche->SetEnabled(R.cISuche_en);
    // Follows the form's mode and not the record, so a trip through a Details link cannot change
    // it.
    PanelZustimmung->SetVisible(mitZustimmung);
}

// Must read back all that DatenInForm sets. The Details handlers start from a new record, so a
// field missing here would fall back to its default on the form after a click on a link.
void TDatenschutzForm::DatenAusForm(TDatenschutzCtrlRec& R) {
    R.SSL_vis = panelSSL->Visible();
    R.cSSL_b = cSSL->Checked();
    R.Webabfragen_vis = panelLEWebabfragen->Visible();
    R.cWebabfragen_b = cLEWebabfragen->Checked();
    R.GPS_vis = panelGPS->Visible();
    R.cGPS_b = cGPS->Checked();
    R.ISuche_vis = paneliSuche->Visible();
    R.cISuche_b = cISuche->Checked();
    R.cISuche_en = cISuche->Enabled();
}

void TDatenschutzForm::btnauswahlClick(TObject*) {
    // Consent counts only where it is asked for; in the settings mode the first test may fail and
    // OK still goes through.
    if (cZustimmung->Checked() || !mitZustimmung) {
        SetModalResult(mrOk);
        return;
    }
    Messages().qkHinweis(Uebersetze(u"Datenschutz"), Uebersetze(u"Datenschutzerklärung"),
                         Uebersetze(u"Um mit dem Start des Programms fortzufahren, stimmen Sie der Datenschutzerklärung zu."),
                         false);
    // No modal result was set, so the window stays open and turns to the page with the consent
    // box.
    pages->SetActivePage(tabMemo);
}

void TDatenschutzForm::btnalleClick(TObject* Sender) {
    // Only the boxes the user sees are ticked: a hidden panel's choice is not consented to.
    const std::pair<TqkPanel*, TqkCheckBox*> boxen[] = {
        {panelSSL, cSSL}, {panelLEWebabfragen, cLEWebabfragen}, {paneliSuche, cISuche}, {panelGPS, cGPS}};
    for (const auto& [panel, box] : boxen)
        if (panel->Visible()) box->SetChecked(true);
    // The consent box is not ticked for the user, so the check there still applies. If it fails,
    // the window stays open with the choices ticked.
    btnauswahlClick(Sender);
}

// The red frame returns when the tick is taken away again.
void TDatenschutzForm::cZustimmungClick(TObject*) { Shape1->SetVisible(!cZustimmung->Checked()); }

void TDatenschutzForm::lLEWebabfragenSetupClick(TObject*) {
    TDatenschutzCtrlRec r;
    // The boxes are read first because DatenInForm below writes all of them, not just the one for
    // the look-ups. Without this step, ticks not yet stored would be lost.
    DatenAusForm(r);
    if (Ctrl) Ctrl->EinstellungLEWeb(r);
    DatenInForm(r);
}

void TDatenschutzForm::lGPSSetupClick(TObject*) {
    TDatenschutzCtrlRec r;
    DatenAusForm(r);
    // May change cGPS_b alone; the other choices come back as they were read. Without a controller
    // the form is simply written back unchanged.
    if (Ctrl) Ctrl->EinstellungGPS(r);
    DatenInForm(r);
}
