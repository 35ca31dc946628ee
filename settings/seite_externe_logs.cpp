/*
 * Lets the user name log files of other programs and set how their QSOs are taken over. The
 * constructor lays out six file rows in a scroll box and the option switches below it, then hides
 * or greys those not offered here. Fuelle and Lies move the values between the controls and
 * R.alleExternLogs, hidden controls included, so that saving keeps their settings. The click
 * handlers keep dependent switches in step and show hints; file selection and the writing of the
 * worked-calls files are passed to Ctrl(), framed by a pair of AusForm and InForm calls on the
 * dialog.
 */
#include "settings/seite_externe_logs.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/forms.h"
#include "settings/seiten_bau.h"
#include "ui/layout/layout_basis.h"

using kv::detail::TSeitenBau;

namespace {

// Help context opened by a click on Label252.
constexpr Integer kHilfeDigital = 701000010;

}  // namespace

TEinstellungenKVFormExterneLogs::TEinstellungenKVFormExterneLogs(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormExterneLogs") {
    TSeitenBau b(this, PanelInhalt, 500);
    b.Abschnitt(u"Zugriff auf externe Logs", 6);
    b.Text(Uebersetze(u"Korvane liest die Logdateien anderer Programme (ADIF, XML, LOG, EDIM) neben dem anderen "
                      u"Programm mit. Eingeschaltet wird die Funktion mit dem Schalter \"ADIF\" in der Optionenleiste "
                      u"der QSO-Eingabe (Optionen - Ansicht - Optionenleiste anzeigen)."),
           16, 32, 484, 46);
    b.Text(Uebersetze(u"Datei"), 70, 82, 200, 18);
    b.Text(Uebersetze(u"Kurzname"), 340, 82, 70, 18);
    b.Text(Uebersetze(u"Auto- Start"), 440, 82, 60, 18);

    ScrollBox1 = Neu<TScrollBox>(this, PanelInhalt, u"ScrollBox1");
    // Height for six rows of 30 plus a margin of 6, which is 186. The box ends at 102 + 186 = 288,
    // just above the first switch at 296, so more rows need scrolling or a new start for the
    // switches.
    ScrollBox1->SetBounds(8, 102, 500, 6 * 30 + 6);
    // Wheel events go on to the layout object. h is handed through by reference, so the answer
    // whether the event was handled gets back to the caller.
    ScrollBox1->OnMouseWheel = [](TObject* s, TShiftState sh, Integer d, TPoint p, bool& h) {
        LayoutObjekt().ScrollBoxMouseWheel(s, sh, d, p, h);
    };
    // A second builder with the scroll box as parent: its coordinates count from the corner of the
    // box, and the rows scroll with it. Row 0 at y = 4 lies at about 106 on the page.
    TSeitenBau z(this, ScrollBox1, 480);
    for (size_t i = 0; i < 6; ++i) {
        const Integer y = 4 + Integer(i) * 30;
        // Control names and captions count from 1, the arrays from 0: the controls of index 0 are
        // called eexternadif1, btnexternadif1 and cexternadif1auto.
        const String n = IntToStr(Integer(i) + 1);
        z.Text(Uebersetze(u"Datei") + u" " + n, 4, y + 3, 54, 18);
        eexternadif[i] = z.Edit((u"eexternadif" + n).c_str(), 60, y, 170);
        // Disabled against typing. The text still changes through SetText, in Fuelle and after a
        // choice with the button of the row.
        eexternadif[i]->SetEnabled(false);
        btnexternadif[i] = z.Knopf((u"btnexternadif" + n).c_str(), u"Durchsuchen ...", 234, y - 2, 96);
        // i is captured by value. A reference would leave the six handlers with a loop variable
        // that no longer exists when a button is clicked.
        btnexternadif[i]->OnClick = [this, i](TObject*) { btnexternadifClick(Integer(i)); };
        eexternadifk[i] = z.Edit((u"eexternadifk" + n).c_str(), 334, y, 80);
        eexternadifk[i]->SetEnabled(false);
        cexternadifauto[i] = z.Box((u"cexternadif" + n + u"auto").c_str(), u"", y + 1, 440);
        cexternadifauto[i]->SetWidth(22);
        cexternadifauto[i]->SetVisible(false);
        // The pointer is copied for the handler, which thereby knows which of the six boxes was
        // clicked.
        TCheckBox* c = cexternadifauto[i];
        c->OnClick = [this, c](TObject*) { cexternadif1autoClick(c); };
    }

    Integer y = 296;
    // Places a switch at the running y and then moves y down by 22, so the order of the calls is
    // the order on the page. The first call uses 296, the second 318. A switch inserted between
    // them moves what follows.
    auto box = [&](const char16_t* name, const char16_t* text, Integer x = 16) {
        TCheckBox* c = b.Box(name, text, y, x);
        y += 22;
        return c;
    };
    cexternadifimmer = box(u"cexternadifimmer",
                           u"Auto-Start-Dateien auch einlesen, wenn QSO-Eingabefenster nicht geöffnet ist");
    cexternadifimmer->OnClick = [this](TObject*) { cexternadifimmerClick(); };
    cexternadifanzeigen = box(u"cexternadifanzeigen",
                              u"QSO-Eingabefenster: zuletzt eingelesenes QSO in Eingabefeldern  anzeigen.");
    cexternadifanzeigen->OnClick = [this](TObject*) { cexternadifanzeigenClick(); };
    // Indented to 36 because it depends on the switch above, which enables and disables it.
    cexternadifanzeigenListe =
        box(u"cexternadifanzeigenListe", u"QSO-Liste dann wie bei QSO-Neueingabe mit Anzeige der QSO-History", 36);
    // Calls b.Box directly, so y does not advance: this hidden switch and the next one share the
    // line at y = 362. If it is to be shown, it needs a line of its own.
    cexternadifhrdfast = b.Box(u"cexternadifhrdfast", u"bei HRD Express-Dateicheck (empfohlen bei großen Dateien)", y);
    cexternadifhrdfast->SetVisible(false);
    cExternADIFVorgaben =
        box(u"cExternADIFVorgaben", u"QSO-Vorgabewerte in das QSO einsetzen (wenn im Import-QSO keine Angabe)");
    cExternADIFLoc = box(u"cExternADIFLoc", u"Locator-Angabe aus Datei hat Vorrang vor Locator aus Web-Datenbanken");
    cexternadifKVCallCloudBatch = box(u"cexternadifKVCallCloudBatch",
                                      u"Bei Import Name und QTH aus Web-Datenbanken holen (siehe Web-Einstellungen)");
    cexternadifKVCallCloudBatch->OnClick = [this](TObject*) { cexternadifKVCallCloudBatchClick(); };
    cwsjtxanzeigen =
        box(u"cwsjtxanzeigen", u"Meldungen von WSJT-X oder JTDX im DX-Alarm-Fenster wie DX-Cluster anzeigen");
    lwsjtxAdresse = b.Text(Uebersetze(u"UDP-Serveradresse:"), 16, y + 3, 130, 18);
    // Starting values for the two UDP fields; Fuelle replaces them with the stored ones.
    ewsjtxAdresse = b.Edit(u"ewsjtxAdresse", 150, y, 120);
    ewsjtxAdresse->SetText(u"127.0.0.1");
    lwsjtxPort = b.Text(Uebersetze(u"UDP-Port:"), 290, y + 3, 70, 18);
    ewsjtxPort = b.Edit(u"ewsjtxPort", 364, y, 60);
    ewsjtxPort->SetText(u"2237");
    lhinweisWSJTX = b.Text(Uebersetze(u"In WSJT-X oder JTDX muss die Option \"Accept UDP requests\" eingeschaltet sein."),
                           16, y + 26, 484, 18);
    // Lies at y + 4, over the place of the UDP fields. This works because those are hidden below;
    // showing them again means moving the button.
    btnwsjtx = b.Knopf(u"btnwsjtx", u"Call-Gearbeitet-Datei für WSJT-X", 16, y + 4, 280);
    btnwsjtx->OnClick = [this](TObject*) { btnwsjtxClick(); };
    Label252 = b.Text(Uebersetze(u"Hilfe zur Einbindung der Digitalprogramme"), 16, y + 40, 300, 18, u"Label252");
    Label252->Font().SetStyle(fsUnderline);
    Label252->Font().SetColor(clBlue);
    Label252->SetCursor(crHandPoint);
    Label252->OnClick = [](TObject*) { Application->HelpContext(kHilfeDigital); };

    // The UDP fields belong to the cluster window; shown here only the switch, greyed.
    cwsjtxanzeigen->SetVisible(true);
    cwsjtxanzeigen->SetEnabled(false);
    for (TControl* c : std::initializer_list<TControl*>{lwsjtxPort, lwsjtxAdresse, ewsjtxPort, ewsjtxAdresse,
                                                        lhinweisWSJTX})
        c->SetVisible(false);
    // Hiding affects the display only: Fuelle and Lies still carry the value of this switch.
    cexternadifKVCallCloudBatch->SetVisible(KV7Fkt(eKV7FktAllg));
}

void TEinstellungenKVFormExterneLogs::Fuelle(const TEinstellungenKVCtrlRec& R) {
    const TEinstellungenKVCtrlRecAlleExternLog& E = R.alleExternLogs;
    for (size_t i = 0; i < 6; ++i) {
        eexternadif[i]->SetText(E.rExternLog[i].pfad_s);
        eexternadifk[i]->SetText(E.rExternLog[i].kuerzel_s);
        cexternadifauto[i]->SetChecked(E.rExternLog[i].auto_b);
    }
    cexternadifhrdfast->SetChecked(E.externadifhrdfast_b);
    cExternADIFVorgaben->SetChecked(E.externadifvorgaben_b);
    cExternADIFLoc->SetChecked(E.externadifloc_b);
    cexternadifKVCallCloudBatch->SetChecked(E.externadifKVCallCloudBatch_b);
    cexternadifanzeigen->SetChecked(E.externadifanzeigen_b);
    // The list option counts only together with its parent. With externadifanzeigenListe_b true
    // and externadifanzeigen_b false the box is shown unticked and disabled, and a following Lies
    // stores false.
    cexternadifanzeigenListe->SetChecked(E.externadifanzeigenListe_b && E.externadifanzeigen_b);
    cexternadifanzeigenListe->SetEnabled(E.externadifanzeigen_b);
    cexternadifimmer->SetChecked(E.externadifimmer_b);
    cwsjtxanzeigen->SetChecked(E.cwsjtxanzeigen_b);
    ewsjtxAdresse->SetText(E.ewsjtxadresse_s);
    ewsjtxPort->SetText(E.ewsjtxport_s);
}

// Reads disabled and hidden controls as well. Leaving one out would keep the old value in R even
// where Fuelle or a handler has changed the control.
void TEinstellungenKVFormExterneLogs::Lies(TEinstellungenKVCtrlRec& R) {
    TEinstellungenKVCtrlRecAlleExternLog& E = R.alleExternLogs;
    for (size_t i = 0; i < 6; ++i) {
        E.rExternLog[i].pfad_s = eexternadif[i]->Text();
        E.rExternLog[i].kuerzel_s = eexternadifk[i]->Text();
        E.rExternLog[i].auto_b = cexternadifauto[i]->Checked();
    }
    E.externadifhrdfast_b = cexternadifhrdfast->Checked();
    E.externadifvorgaben_b = cExternADIFVorgaben->Checked();
    E.externadifloc_b = cExternADIFLoc->Checked();
    E.externadifKVCallCloudBatch_b = cexternadifKVCallCloudBatch->Checked();
    E.externadifanzeigen_b = cexternadifanzeigen->Checked();
    E.externadifanzeigenListe_b = cexternadifanzeigenListe->Checked();
    E.externadifimmer_b = cexternadifimmer->Checked();
    E.cwsjtxanzeigen_b = cwsjtxanzeigen->Checked();
    E.ewsjtxadresse_s = ewsjtxAdresse->Text();
    E.ewsjtxport_s = ewsjtxPort->Text();
}

// Both checks come before AusForm, so an early return leaves no AusForm without its InForm.
void TEinstellungenKVFormExterneLogs::btnexternadifClick(Integer zeile) {
    if (zeile < 0 || zeile > 5 || !Ctrl()) return;
    if (AOwner_) LayoutObjekt().AusForm(AOwner_, nullptr);
    // The destructor calls InForm at the end of the method, also when the file selection throws. A
    // plain call at the end would be skipped in that case.
    struct TEnde {
        TEinstellungenKVForm* f;
        ~TEnde() {
            if (f) LayoutObjekt().InForm(f, nullptr);
        }
    } ende{AOwner_};
    // The selection starts from the path now in the row and works on a local copy. The row changes
    // only when the call returns true; otherwise it keeps its old text.
    String pfad = eexternadif[size_t(zeile)]->Text();
    if (Ctrl()->ExternADIFAuswaehlen(pfad)) eexternadif[size_t(zeile)]->SetText(pfad);
}

void TEinstellungenKVFormExterneLogs::cexternadif1autoClick(TCheckBox* box) {
    // The hint belongs to switching on by the user: nothing appears while inDateninform is set, on
    // unticking, or without oMessages.
    if (inDateninform || !box || !box->Checked() || !oMessages) return;
    Messages().qkHinweis(Uebersetze(u"Externe Logs"), Uebersetze(u"Autostart eingeschaltet"),
                         Uebersetze(u"Achtung: Wenn im Programm mehrere Logbücher geführt werden, startet die "
                                    u"QSO-Übernahme-Funktion jetzt automatisch bei allen Logs.") +
                             u"\r\n" +
                             Uebersetze(u"Um das zu verhindern, sollte vorher bei jedem der nicht dafür vorgesehenen "
                                        u"Logs über den ADIF-Schalter das Einlesen gesperrt werden."),
                         false);
}

void TEinstellungenKVFormExterneLogs::cexternadifimmerClick() {
    if (inDateninform || !cexternadifimmer->Checked() || !oMessages) return;
    // One ticked Auto-Start row is enough to make the switch useful, so the hint appears only when
    // none of the six is ticked.
    for (TCheckBox* c : cexternadifauto)
        if (c->Checked()) return;
    Messages().qkHinweis(Uebersetze(u"Externe ADIF-Dateien"), Uebersetze(u"Auto-Start-Funktion"),
                         Uebersetze(u"Um ADIF-Dateien außerhalb des QSO-Eingabefenster einzulesen, müssen diese den "
                                    u"Haken bei \"Auto-Start\" bekommen."),
                         false);
}

void TEinstellungenKVFormExterneLogs::cexternadifanzeigenClick() {
    // Changes only whether the box can be used; its tick stays, so switching the parent off and on
    // again brings the earlier choice back.
    cexternadifanzeigenListe->SetEnabled(cexternadifanzeigen->Checked());
}

void TEinstellungenKVFormExterneLogs::cexternadifKVCallCloudBatchClick() {
    if (!cexternadifKVCallCloudBatch->Checked()) return;
    const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    // The entries used here are numbered 1 to 3. Without name and QTH lookup in at least one of
    // them the switch has no source to ask.
    if (!cb.EinCB[1].Parse && !cb.EinCB[2].Parse && !cb.EinCB[3].Parse) {
        if (oMessages)
            Messages().qkHinweis(Uebersetze(u"Webabfragen"), Uebersetze(u"Keine Webabfragen eingerichtet"),
                                 Uebersetze(u"Damit Name und QTH übernommen werden können, muß beim linken Menüpunkt "
                                            u"\"Callbook u. Internet - Einstellungen\" mindestens bei einer Web-Abfrage "
                                            u"\"Name und QTH ermitteln\" angehakt sein."),
                                 false);
        // Takes the tick back even if no message could be shown. Should SetChecked call this
        // handler again, it ends at its first line.
        cexternadifKVCallCloudBatch->SetChecked(false);
        return;
    }
    // Entry 3 also needs a user name and a password. If one is empty there is just a hint; the
    // switch stays ticked.
    if (cb.EinCB[3].Parse && (cb.EinCB[3].PW.empty() || cb.EinCB[3].User.empty()) && oMessages)
        Messages().qkHinweis(Uebersetze(u"Webabfragen"), Uebersetze(u"Passwort fehlt"),
                             Uebersetze(u"Für Abfragen beim QRZ-Callbook müssen das Passwort und der Benutzername beim "
                                        u"linken Menüpunkt \"Callbook u. Internet - Einstellungen\" eingetragen sein."),
                             false);
}

void TEinstellungenKVFormExterneLogs::btnwsjtxClick() {
    if (!Ctrl()) return;
    std::array<String, 6> e;
    // Takes the paths from the edits and not from the record, so files chosen since the last save
    // count too. Empty rows are passed as empty texts, which keeps index and row together.
    for (size_t i = 0; i < 6; ++i) e[i] = eexternadif[i]->Text();
    if (AOwner_) LayoutObjekt().AusForm(AOwner_, nullptr);
    // Same pairing as in btnexternadifClick: InForm follows even if writing the files throws.
    struct TEnde {
        TEinstellungenKVForm* f;
        ~TEnde() {
            if (f) LayoutObjekt().InForm(f, nullptr);
        }
    } ende{AOwner_};
    Ctrl()->WSJTXCallgearbeitetDateiErstellen(e);
}
