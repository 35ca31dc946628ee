/*
 * Builds and runs the modal window in which the user sets up a log export. The constructor creates
 * the controls in code and wires their events. DatenInForm puts a settings record into the
 * controls and DatenAusForm reads them back, so the window's state travels as one
 * TLogExportEingRec. A change of the export kind goes through eArtChange, which asks the
 * controller for defaults and the file name and then refills the window. The member ExportDatei
 * holds the last accepted file name and stands in whenever the edit field is empty or still shows
 * its prompt.
 */
#include "exchange/export/log_export_form.h"

#include "core/settings/setups.h"
#include "exchange/export/log_export_ctrl.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

// Writes one line to the program's log through a short-lived Tssobject; DatenInForm and
// DatenAusForm use it to mark entry and exit.
void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// Cuts s to at most n characters and returns shorter text unchanged: with n = 255, a text of 300
// characters loses its last 45, while "YJ" stays "YJ".
String Kurz(const String& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

}  // namespace

// Makes the controls first, then connects the events, then calls FormCreate, which fills the
// controls and so needs them all to exist. KV7 selects between two layouts that share the same
// controls and differ in form name, captions, button kinds and in which parts are hidden
// separately. ctrl may be null; the handlers test it before each use.
TLogExportEingForm::TLogExportEingForm(TComponent* aowner, TLogExportEingCtrl* ctrl, bool kv7)
    : TqkForm(aowner, false), Ctrl(ctrl), KV7(kv7) {
    SetName(KV7 ? u"LogExportEingFormKV7" : u"LogExportEingFormKV4");
    SetCaption(Uebersetze(u"Datenexport"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(310110008);
    SetClientSize(910, 656);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    auto label = [this](TWinControl* parent, const char16_t* name, const String& text, Integer x, Integer y, Integer w) {
        TLabel* l = Neu<TLabel>(this, parent, name);
        l->SetCaption(text);
        l->SetBounds(x, y, w, 18);
        return l;
    };
    // Fields made here turn input into capitals, which suits QSL marks and call suffixes. The file
    // name, mail address and date fields are created directly instead, so a path or address keeps
    // its spelling. A max of 0 would mean no length limit.
    auto edit = [this](TWinControl* parent, const char16_t* name, Integer x, Integer y, Integer w, Integer max) {
        TEdit* e = Neu<TEdit>(this, parent, name);
        e->SetBounds(x, y, w, 22);
        e->SetCharCase(ecUpperCase);
        if (max > 0) e->SetMaxLength(max);
        return e;
    };
    // One option line of the stack: hiding it closes the gap.
    TWinControl* stapel = nullptr;
    Integer platz = 0;  // lines of one stack keep the order they are made in
    // Adds one full-width line to the container stapel points to at that moment. stapel and platz
    // are captured by reference, so reassigning them below redirects later calls. Top is set
    // before alTop because lines aligned to the top are ordered by their Top; the steps of 100
    // exceed every line height and keep the order of creation.
    auto zeile = [this, &stapel, &platz](const char16_t* name) {
        TPanel* p = Neu<TPanel>(this, stapel, name);
        p->SetTop(platz += 100);
        p->SetAlign(alTop);
        p->SetHeight(26);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        return p;
    };
    auto check = [this](TWinControl* parent, const char16_t* name, const String& text, Integer w) {
        TCheckBox* c = Neu<TCheckBox>(this, parent, name);
        c->SetCaption(text);
        c->SetBounds(4, 3, w, 20);
        return c;
    };

    lCaption1 = label(this, u"lCaption1", Uebersetze(u"Datenexport"), 16, 8, 420);
    lCaption1->Font().SetStyle(fsBold);
    lCaption1->Font().SetHeight(-16);
    lCaption2 = label(this, u"lCaption2", Uebersetze(u"Export der Daten aus dem aktuellen Zuvuzev"), 16, 30, 420);
    lErklaerung = label(this, u"lErklaerung",
                        Uebersetze(u"Wählen Sie hier aus, welche Felder exportiert werden sollen und in welchem "
                                   u"Datumsbereich der Export stattfinden soll. Werden im  Datumsfeld keine Angaben "
                                   u"gemacht, so wird das gesamte Zuvuzev exportiert."),
                        16, 54, 420);
    lErklaerung->SetAutoSize(false);
    lErklaerung->SetWordWrap(true);
    lErklaerung->SetHeight(50);
    lHinweis = label(this, u"lHinweis",
                     Uebersetze(u"Hinweis:") + u" " +
                         Uebersetze(u"Wenn nur bestimmte Datensätze exportiert werden sollen, nutzt man besser die "
                                    u"Exportfunktion im LogCheck-Modul."),
                     16, 106, 420);
    lHinweis->SetAutoSize(false);
    lHinweis->SetWordWrap(true);
    lHinweis->SetHeight(36);

    lExportart = label(this, u"lExportart", Uebersetze(u"Exportart"), 16, 150, 200);
    eArt = Neu<TComboBox>(this, this, u"eArt");
    eArt->SetStyle(csDropDownList);
    eArt->SetBounds(16, 170, 420, 24);
    lDateiTitel = label(this, u"lDateiTitel", Uebersetze(u"Exportdatei:"), 16, 202, 200);
    eExportdatei = Neu<TEdit>(this, this, u"eExportdatei");
    eExportdatei->SetBounds(16, 222, 300, 24);
    // Occupies the place of eExportdatei and starts hidden. DatenInForm shows exactly one of the
    // two: the edit field when the file name may be changed, this label when it is fixed.
    lexportdatei = label(this, u"lexportdatei", String(), 16, 226, 300);
    lexportdatei->SetVisible(false);
    btnaendernkv4 = Neu<TqkBitBtn>(this, this, u"btnaendernkv4");
    btnaendernkv4->SetCaption(Uebersetze(u"ändern ..."));
    btnaendernkv4->SetBounds(324, 220, 112, 28);
    lExportfelder = label(this, u"lExportfelder", Uebersetze(u"Exportfelder"), 16, 256, 200);
    btnauswahlkv4 = Neu<TqkBitBtn>(this, this, u"btnauswahlkv4");
    btnauswahlkv4->SetCaption(Uebersetze(u"Auswahl der zu exportierenden Felder"));
    btnauswahlkv4->SetBounds(16, 276, 420, 28);
    ldatum = label(this, u"ldatum", Uebersetze(u"Datum"), 16, 314, 420);
    lvon = label(this, u"lvon", Uebersetze(u"von"), 16, 340, 40);
    dvon = Neu<TqkDatum>(this, this, u"dvon");
    dvon->SetBounds(60, 336, 120, 24);
    // Ten characters are exactly the length of yyyy-mm-dd, the form DatenAusForm parses (4 + 1 + 2
    // + 1 + 2).
    dvon->SetMaxLength(10);
    lbis = label(this, u"lbis", Uebersetze(u"bis"), 200, 340, 40);
    dbis = Neu<TqkDatum>(this, this, u"dbis");
    dbis->SetBounds(244, 336, 120, 24);
    dbis->SetMaxLength(10);
    lletztDatum = label(this, u"lletztDatum", String(), 16, 366, 420);
    lletztDatum->SetVisible(false);

    pnachexport = Neu<TGroupBox>(this, this, u"pnachexport");
    pnachexport->SetCaption(Uebersetze(u" nach Export "));
    pnachexport->SetBounds(16, 392, 420, 196);
    // Stays hidden until DatenInForm receives a record with nach_vis set; DatenAusForm reports the
    // visibility back in the same field.
    pnachexport->SetVisible(false);
    // All five buttons share the parent pnachexport, which makes them one exclusive group. Their
    // order matches the numbers 0 to 4 of rexportnach_b.
    auto radio = [this](const char16_t* name, const String& text, Integer y) {
        TRadioButton* r = Neu<TRadioButton>(this, pnachexport, name);
        r->SetCaption(text);
        r->SetBounds(12, y, 390, 20);
        return r;
    };
    RadioButton1 = radio(u"RadioButton1", Uebersetze(u"nichts"), 20);
    rnachordner = radio(u"rnachordner", Uebersetze(u"Ordner öffnen"), 42);
    rnachemail = radio(u"rnachemail", KV7 ? Uebersetze(u"EMail öffnen (mit Datei-Anhang)") : Uebersetze(u"EMail öffnen"), 64);
    rnachemailordner = radio(u"rnachemailordner", KV7 ? Uebersetze(u"EMail und Ordner öffnen ") : Uebersetze(u"EMail öffnen"), 86);
    rnachwebseite = radio(u"rnachwebseite", KV7 ? Uebersetze(u"Webseite und Ordner öffnen") : Uebersetze(u"Webseite öffnen"), 108);
    // Checked before its OnClick is assigned further down, so no handler runs yet. The address
    // label and field are set hidden by hand just below, which agrees with this choice.
    RadioButton1->SetChecked(true);
    lnachemail = Neu<TLabel>(this, pnachexport, u"lnachemail");
    lnachemail->SetCaption(Uebersetze(u"EMail-Adresse:"));
    lnachemail->SetBounds(12, 140, 120, 18);
    lnachemail->SetVisible(false);
    enachemail = Neu<TEdit>(this, pnachexport, u"enachemail");
    enachemail->SetBounds(136, 136, 270, 24);
    enachemail->SetVisible(false);

    // The option lines.
    TPanel* optionen = Neu<TPanel>(this, this, u"pOptionen");
    optionen->SetBounds(460, 8, 436, 580);
    optionen->SetBevelOuter(bvNone);
    optionen->SetCaption(String());
    stapel = optionen;
    pqslsent = zeile(u"pqslsent");
    checkqslsent = check(pqslsent, u"checkqslsent", Uebersetze(u"QSL sent nach dem Export setzen auf:"), 330);
    // One character at most, because the record carries this mark as a single Char.
    cqslsent = edit(pqslsent, u"cqslsent", 340, 2, 30, 1);
    cqslsent->SetText(u"S");
    pqslnicht = zeile(u"pqslnicht");
    checkqslnicht = check(pqslnicht, u"checkqslnicht", Uebersetze(u"QSO nur exportieren, wenn QSL sent nicht enthält:"), 330);
    seqslnicht = edit(pqslnicht, u"seqslnicht", 340, 2, 60, 4);
    seqslnicht->SetText(u"S");
    pcomment = zeile(u"pcomment");
    checkqslcomment = check(pcomment, u"checkqslcomment", Uebersetze(u"Rem-Feld des QSOs als QSLMSG exp. (sonst:\"COMMENT\")"), 420);
    pcomment2 = zeile(u"pcomment2");
    checkqslcomment2 = check(pcomment2, u"checkqslcomment2", Uebersetze(u"Rem-Feld der QSO-Eingabe als NOTES exportieren"), 420);
    pcomment4 = zeile(u"pcomment4");
    checkqslcomment4 = check(pcomment4, u"checkqslcomment4", Uebersetze(u"Rem-Feld der QSO-Eingabe als COMMENT exportieren"), 420);
    pcomment3 = zeile(u"pcomment3");
    checkqslcomment3 = check(pcomment3, u"checkqslcomment3", Uebersetze(u"Special-Feld der QSO-Eingabe als NOTES exportieren"), 420);
    // The four remark boxes share one hint text, including the one for the Special field.
    for (TCheckBox* c : {checkqslcomment, checkqslcomment2, checkqslcomment4, checkqslcomment3}) {
        c->SetHint(Uebersetze(u"Rem-Feld der QSO-Eingabe als QSL-Bemerkung exportieren"));
        c->SetShowHint(true);
    }
    pfsk = zeile(u"pfsk");
    // The caption is filled in by DatenInForm, as is that of checkstationcallsign, which contains
    // the station's own call and therefore depends on the controller's project.
    checkfsk = check(pfsk, u"checkfsk", String(), 420);
    pft4 = zeile(u"pft4");
    checkft4submode = check(pft4, u"checkft4submode", Uebersetze(u"FT4 und VARA als Submode exportieren (empfohlen)"), 420);
    pendzeit = zeile(u"pendzeit");
    checkendzeit = check(pendzeit, u"checkendzeit", Uebersetze(u"Endzeit als QSO-Zeit senden"), 420);
    pstationcallsign = zeile(u"pstationcallsign");
    checkstationcallsign = check(pstationcallsign, u"checkstationcallsign", String(), 420);
    pstationcallsignzusatz = zeile(u"pstationcallsignzusatz");
    lstationcallsignzusatz = label(pstationcallsignzusatz, u"lstationcallsignzusatz",
                                   KV7 ? Uebersetze(u"/ - Station-Callsign-Suffix") : Uebersetze(u"/ - Zusatz:"), 24, 4, 200);
    estationcallsignzusatz = edit(pstationcallsignzusatz, u"estationcallsignzusatz", 230, 2, 60, 4);
    Label8 = Neu<TLabel>(this, optionen, u"Label8");
    Label8->SetCaption(Uebersetze(u"weitere QSL-Optionen anzeigen"));
    // Label8 and the group box below are not made by zeile but draw from the same counter,
    // otherwise they would not keep their place between the option lines.
    Label8->SetTop(platz += 100);
    Label8->SetAlign(alTop);
    Label8->SetHeight(22);
    GroupBoxOptionen = Neu<TGroupBox>(this, optionen, u"GroupBoxOptionen");
    GroupBoxOptionen->SetCaption(Uebersetze(u" weitere QSL-Optionen "));
    GroupBoxOptionen->SetTop(platz += 100);
    GroupBoxOptionen->SetAlign(alTop);
    // Room for the lines inside: pimmer with 26 and four lines of 40 make 186, and the rest is
    // left for the frame and its caption.
    GroupBoxOptionen->SetHeight(230);
    GroupBoxOptionen->SetVisible(false);
    stapel = GroupBoxOptionen;
    // The group box is a stack of its own, so the counter is saved, restarted at 0 and put back
    // afterwards. Here platz is 1300 (eleven lines, Label8 and the group); the lines inside count
    // 100, 200 and so on, and peinstellungen then gets 1400 and lands below the group. Without the
    // restore it would get 600 and sort in among the earlier lines.
    const Integer nachGruppe = platz;
    platz = 0;
    TPanel* pimmer = zeile(u"pimmer");
    checkoptionenimmer = check(pimmer, u"checkoptionenimmer", Uebersetze(u"immer anzeigen"), 300);
    const String doppel = KV7 ? u":" : u"::";
    pqslr = zeile(u"pqslr");
    pqslr->SetHeight(40);
    lQSLrzuY = label(pqslr, u"lQSLrzuY", Uebersetze(u"Enthält QSL rcvd folgende Zeichen, wird es in der Exportdatei auf \" Y \" gesetzt") + u":", 4, 2, 340);
    lQSLrzuY->SetAutoSize(false);
    lQSLrzuY->SetWordWrap(true);
    lQSLrzuY->SetHeight(36);
    eqslr = edit(pqslr, u"eqslr", 350, 6, 70, 255);
    pqslszuY = zeile(u"pqslszuY");
    pqslszuY->SetHeight(40);
    lQSLszuY = label(pqslszuY, u"lQSLszuY", Uebersetze(u"Enthält QSL sent folgende Zeichen, wird es in der Exportdatei auf \" Y \" gesetzt") + doppel, 4, 2, 340);
    lQSLszuY->SetAutoSize(false);
    lQSLszuY->SetWordWrap(true);
    lQSLszuY->SetHeight(36);
    eqslszuY = edit(pqslszuY, u"eqslszuY", 350, 6, 70, 255);
    pqslszuN = zeile(u"pqslszuN");
    pqslszuN->SetHeight(40);
    lQSLszuN = label(pqslszuN, u"lQSLszuN", Uebersetze(u"Enthält QSL sent folgende Zeichen, wird es in der Exportdatei auf \" N \" gesetzt") + doppel, 4, 2, 340);
    lQSLszuN->SetAutoSize(false);
    lQSLszuN->SetWordWrap(true);
    lQSLszuN->SetHeight(36);
    eqslszuN = edit(pqslszuN, u"eqslszuN", 350, 6, 70, 255);
    pqslszuX = zeile(u"pqslszuX");
    pqslszuX->SetHeight(40);
    lqslszuX = label(pqslszuX, u"lqslszuX", Uebersetze(u"Enthält QSL sent das Zeichen 1, wird es nach dem Export in das Zeichen 2 geändert") + (KV7 ? u":" : u""), 4, 2, 300);
    lqslszuX->SetAutoSize(false);
    lqslszuX->SetWordWrap(true);
    lqslszuX->SetHeight(36);
    // Both fields hold one character each: the mark to look for and the mark that takes its place
    // after the export.
    eqslszuX1 = edit(pqslszuX, u"eqslszuX1", 310, 6, 40, 1);
    eqslszuX2 = edit(pqslszuX, u"eqslszuX2", 360, 6, 40, 1);
    stapel = optionen;
    platz = nachGruppe;
    peinstellungen = zeile(u"peinstellungen");
    peinstellungen->SetHeight(34);
    lEinstellungen = label(peinstellungen, u"lEinstellungen", Uebersetze(u"Einstellungen"), 4, 8, 100);
    btnholenkv4 = Neu<TqkBitBtn>(this, peinstellungen, u"btnholenkv4");
    btnholenkv4->SetCaption(KV7 ? Uebersetze(u"aus Datei holen ...") : Uebersetze(u"aus Datei|holen ..."));
    btnholenkv4->SetBounds(110, 3, 150, 28);
    btnspeichernkv4 = Neu<TqkBitBtn>(this, peinstellungen, u"btnspeichernkv4");
    btnspeichernkv4->SetCaption(KV7 ? Uebersetze(u"in Datei speichern ...") : Uebersetze(u"in Datei|speichern ..."));
    btnspeichernkv4->SetBounds(266, 3, 160, 28);

    panelButtonsKv4 = Neu<TqkPanel>(this, this, u"panelButtonsKv4");
    panelButtonsKv4->SetAlign(alBottom);
    panelButtonsKv4->SetHeight(52);
    panelButtonsKv4->SetBevelOuter(bvNone);
    panelButtonsKv4->SetCaption(String());
    btnhilfekv4 = Neu<TqkBitBtn>(this, panelButtonsKv4, u"btnhilfekv4");
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetBounds(16, 12, 110, 30);
    btnStartkv4 = Neu<TqkBitBtn>(this, panelButtonsKv4, u"btnStartkv4");
    btnStartkv4->SetCaption(Uebersetze(u"E&xport starten"));
    btnStartkv4->SetBounds(910 - 300, 12, 160, 30);
    // Start stays locked until there is something to export to. It is released by a key press in
    // one of the fields wired to taste, by eArtChange once ExportDatei is filled, by the file
    // dialog, or by the record given to DatenInForm.
    btnStartkv4->SetEnabled(false);
    btnabbruchkv4 = Neu<TqkBitBtn>(this, panelButtonsKv4, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetBounds(910 - 130, 12, 114, 30);

    // The sender is passed on because eArtChange uses it as a switch: non-null means the user
    // picked a kind and its defaults are to be loaded, while DatenInForm passes null to prevent
    // that.
    eArt->OnChange = [this](TObject* s) { eArtChange(s); };
    eArt->OnSelect = [this](TObject* s) { eArtChange(s); };
    btnaendernkv4->OnClick = [this](TObject*) { BitBtn4Click(); };
    btnauswahlkv4->OnClick = [this](TObject*) { BitBtn1Click(); };
    btnStartkv4->OnClick = [this](TObject*) { btnStartkv4Click(); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnhilfekv4->OnClick = [this](TObject*) { Application->HelpContext(HelpContext()); };
    btnspeichernkv4->OnClick = [this](TObject*) { ZelkBtn1Click(); };
    btnholenkv4->OnClick = [this](TObject*) { ZelkBtn2Click(); };
    checkqslsent->OnClick = [this](TObject*) { checkqslsentClick(); };
    Label8->OnClick = [this](TObject*) { Label8Click(); };
    for (TRadioButton* r : {rnachordner, rnachemail, rnachemailordner, rnachwebseite})
        r->OnClick = [this](TObject*) { rnachordnerClick(); };
    RadioButton1->OnClick = [this](TObject*) { rnachordnerClick(); };
    // Any key counts, whatever the field then contains. An empty file name is caught later, when
    // DatenAusForm reads the window with its check on.
    const auto taste = [this](TObject*, Char&) { btnStartkv4->SetEnabled(true); };
    for (TEdit* e : {eExportdatei, cqslsent, seqslnicht, estationcallsignzusatz}) e->OnKeyPress = taste;
    // A click marks the whole text, so typing replaces the prompt or the old path instead of being
    // inserted into it. FormCreate switches AutoSelect off, which leaves the selecting to this
    // handler.
    eExportdatei->OnClick = [this](TObject*) { eExportdatei->SelectAll(); };
    FormCreate();
}

TLogExportEingForm::~TLogExportEingForm() = default;

// Fills the controls with start values that hold until DatenInForm brings a record. It runs at the
// end of the constructor, and the form layout is applied last, when captions and button kinds are
// set.
void TLogExportEingForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    dvon->SetVisible(true);
    dbis->SetVisible(true);
    // The list position is the number stored as eart_itemindex_ and turned into a kind by
    // ArtIndex2ExportArt, so the entries must be added in exactly this order, 0 to 16.
    for (Integer i = 0; i <= 16; ++i) eArt->Items().Add(ExportArtCaption(i));
    eExportdatei->SetAlignment(taRightJustify);
    eExportdatei->SetAutoSelect(false);
    eArt->SetDropDownCount(20);
    eqslr->SetText(u"YJ");
    eqslszuY->SetText(u"YJ");
    eqslszuN->SetText(String());
    eArt->SetItemIndex(0);
    // This prompt is not a file name. DatenAusForm, BitBtn4Click and btnStartkv4Click recognise it
    // by comparing with the same translated text, so a change of wording here has to be made there
    // too.
    eExportdatei->SetText(Uebersetze(u"bitte auswählen"));
    if (KV7) {
        btnaendernkv4->SetqkKindKv5(bkSpeichernUnter);
        btnStartkv4->SetqkKindKv5(bkStart);
    }
    LayoutObjekt().FormLayout(this, false, true);
}

// Keeps the edit field and the label that replaces it in step, and sets the full name as hint on
// both since a path can be longer than the box. It does not touch ExportDatei; callers set that
// themselves.
void TLogExportEingForm::SetzeDatei(const String& s) {
    eExportdatei->SetText(s);
    eExportdatei->SetHint(s);
    eExportdatei->SetShowHint(true);
    lexportdatei->SetHint(s);
    lexportdatei->SetCaption(s);
}

// One flag governs the three lines for the remark field, the other the single line for the Special
// field. Hidden lines also matter for reading: DatenAusForm skips their check boxes.
void TLogExportEingForm::Bemerkungen(bool comment_da, bool spec_da) {
    pcomment->SetVisible(comment_da);
    pcomment2->SetVisible(comment_da);
    pcomment4->SetVisible(comment_da);
    pcomment3->SetVisible(spec_da);
}

// Shows a record in three stages: visibility and enabling first, then file name and kind with a
// call of eArtChange, and the remaining values last. The texts and check marks come from R, while
// the remark lines and the final file name are decided by the controller in eArtChange.
void TLogExportEingForm::DatenInForm(const TLogExportEingRec& R) {
    Prot(u"TLogExportEingF.DIF in " + IntToStr(R.eart_itemindex_));
    // The group is open only if the user asked for it to be always shown, and Label8 gets the
    // opposite state further down. A group opened by clicking Label8 therefore closes again on the
    // next fill unless checkoptionenimmer is ticked.
    GroupBoxOptionen->SetVisible(R.checkoptionenimmer_b);
    TdbProject* p = Ctrl ? Ctrl->Projekt() : nullptr;
    checkstationcallsign->SetCaption(ExportEigenerCall(p, true) + u" " +
                                     Uebersetze(u"als \"Station-Callsign\" exportieren"));
    checkfsk->SetCaption(u"FSK, PSK, DV, JT65, JT9 " + Uebersetze(u"als RTTY exportieren"));
    pqslsent->SetVisible(R.checkqslsent_visible);
    // With KV7 the mark field follows its line. The other layout can hide the field alone, and
    // DatenAusForm reads it back with the same distinction; the QSL captions below work likewise.
    if (!KV7) cqslsent->SetVisible(R.cqslsent_visible);
    lletztDatum->SetVisible(R.lletztdatum_visible);
    btnaendernkv4->SetVisible(R.btnaendernkv4_visible);
    // Beside the change button the field is 300 wide; without the button it takes the full width
    // of the combo box.
    eExportdatei->SetWidth(R.btnaendernkv4_visible ? 300 : eArt->Width());
    btnholenkv4->SetVisible(R.btnholenkv4_visible);
    btnspeichernkv4->SetVisible(R.btnspeichernkv4_visible);
    lEinstellungen->SetVisible(R.lEinstellungen_visible);
    // The line stays as long as one of its three parts is shown; when all are hidden the stack
    // closes the gap.
    peinstellungen->SetVisible(R.btnholenkv4_visible || R.btnspeichernkv4_visible || R.lEinstellungen_visible);
    pqslszuY->SetVisible(R.eqsls_visible);
    pqslszuN->SetVisible(R.eqsls_visible);
    if (!KV7) lQSLszuY->SetVisible(R.lQSLszuY_visible);
    pqslszuX->SetVisible(R.lQSLszuX_visible);
    pqslr->SetVisible(R.eqslr_visible);
    if (!KV7) lQSLrzuY->SetVisible(R.lQSLrzuY_visible);
    pfsk->SetVisible(R.checkfsk_visible);
    pft4->SetVisible(R.checkft4varasubmode_visible);
    pendzeit->SetVisible(R.checkendzeit_visible);
    pstationcallsign->SetVisible(R.checkstationcallsign_visible);
    if (!KV7) pstationcallsignzusatz->SetVisible(R.checkstationcallsign_visible);
    dvon->SetVisible(R.dvon_visible);
    lvon->SetVisible(R.dvon_visible);
    dbis->SetVisible(R.dbis_visible);
    lbis->SetVisible(R.dbis_visible);
    lexportdatei->SetVisible(!R.eExportDatei_enabled);
    lexportdatei->SetCaption(String());
    eExportdatei->SetEnabled(R.eExportDatei_enabled);
    eExportdatei->SetVisible(R.eExportDatei_enabled);
    btnStartkv4->SetEnabled(R.btnStartkv4_enabled);
    eArt->SetEnabled(R.eArt_enabled);
    btnauswahlkv4->SetEnabled(R.btnFeldAuswahl_enabled);
    btnaendernkv4->SetEnabled(R.btnaendernkv4_enabled);
    SetzeDatei(R.Exportdatei);
    if (!R.eExportDatei_enabled) lexportdatei->SetCaption(R.Exportdatei);
    // An index outside the list falls back to the first kind: with 17 entries, -1 and 17 both give
    // 0, while 16 is accepted.
    eArt->SetItemIndex(R.eart_itemindex_ >= 0 && R.eart_itemindex_ < eArt->Items().Count() ? R.eart_itemindex_ : 0);
    // The null sender keeps eArtChange from loading defaults and calling back into DatenInForm,
    // which would recurse. File name and kind must already be in the controls, because eArtChange
    // reads them from there. While Ctrl->InVorbesetzung is set the call returns at once.
    eArtChange(nullptr);
    eqslr->SetText(Kurz(R.ExportQSLr_s, 255));
    eqslszuY->SetText(Kurz(R.ExportQSLszuY_s, 255));
    eqslszuN->SetText(Kurz(R.ExportQSLszuN_s, 255));
    eqslszuX1->SetText(R.ExportQSLszuX1_s);
    eqslszuX2->SetText(R.ExportQSLszuX2_s);
    checkqslcomment->SetChecked(R.checkqslcomment_checked);
    checkqslcomment2->SetChecked(R.checkqslcomment2_checked);
    checkqslcomment3->SetChecked(R.checkqslcomment3_checked);
    checkqslcomment4->SetChecked(R.checkqslcomment4_checked);
    checkfsk->SetChecked(R.checkfsk_checked);
    checkft4submode->SetChecked(R.checkft4varasubmode_checked);
    checkendzeit->SetChecked(R.checkendzeit_checked);
    checkqslsent->SetChecked(R.checkqslsent_checked);
    checkqslnicht->SetChecked(R.checkqslnicht_checked);
    checkstationcallsign->SetChecked(R.checkstationcallsign_checked);
    estationcallsignzusatz->SetText(R.estationcallsignzusatz_s);
    // Char(0) stands for no mark and becomes an empty text, not a string containing a null
    // character. DatenAusForm converts the other way.
    cqslsent->SetText(R.cqslsent_text ? String(1, R.cqslsent_text) : String());
    lletztDatum->SetCaption(R.lletztdatum_s);
    seqslnicht->SetText(R.seqslnicht_s);
    dvon->SetText(R.dvon_s);
    dbis->SetText(R.dbis_s);
    ldatum->SetCaption(R.ldatum_s);
    if (R.nach_vis) {
        TRadioButton* r[5] = {RadioButton1, rnachordner, rnachemail, rnachemailordner, rnachwebseite};
        // The array order is the coding of rexportnach_b: 3 checks rnachemailordner, and a value
        // above 4, such as 9, falls back to 0, RadioButton1. DatenAusForm uses the same numbers.
        r[R.rexportnach_b <= 4 ? R.rexportnach_b : 0]->SetChecked(true);
        enachemail->SetText(R.eexportnach_s);
        pnachexport->SetVisible(true);
        // Called directly so that the address field fits the checked button, without relying on
        // SetChecked to raise a click.
        rnachordnerClick();
    }
    Label8->SetVisible(!R.checkoptionenimmer_b);
    checkoptionenimmer->SetChecked(R.checkoptionenimmer_b);
    checkoptionenimmer->SetVisible(true);
    // Brings the enabling of the two replacement fields in line with the check mark just set.
    checkqslsentClick();
    if (KV7) {
        for (TLabel* l : {ldatum, lExportart, lDateiTitel, lExportfelder, lEinstellungen}) l->Font().SetStyle(fsBold);
        Label8->Font().SetStyle(TFontStyles(fsBold | fsUnderline));
    }
    Prot(u"TLogExportEingF.DIF out " + IntToStr(eArt->ItemIndex()));
}

// The reading with the file name check on; the handlers in this window use the other overload with
// the check off.
bool TLogExportEingForm::DatenAusForm(TLogExportEingRec& R) { return DatenAusForm(R, true); }

// Reads the window into R. With pruefen a missing file name is reported, the modal result becomes
// mrNo and false is returned; at that point R holds only the visible and enabled states. Without
// pruefen the name may be missing and the result is true. Reading is not free of side effects: a
// name that was found is also stored in ExportDatei.
bool TLogExportEingForm::DatenAusForm(TLogExportEingRec& R, bool pruefen) {
    Prot(u"TLogExportEingF.DaF in ");
    // The visible and enabled states are read back as well, so a record taken from the window can
    // be changed by the controller and given to DatenInForm without losing what was shown.
    R.checkqslsent_visible = pqslsent->Visible();
    R.cqslsent_visible = KV7 ? pqslsent->Visible() : cqslsent->Visible();
    R.lletztdatum_visible = lletztDatum->Visible();
    R.btnaendernkv4_visible = btnaendernkv4->Visible();
    R.btnholenkv4_visible = btnholenkv4->Visible();
    R.btnspeichernkv4_visible = btnspeichernkv4->Visible();
    R.lEinstellungen_visible = lEinstellungen->Visible();
    R.eqsls_visible = pqslszuY->Visible();
    R.lQSLszuY_visible = KV7 ? pqslszuY->Visible() : lQSLszuY->Visible();
    R.lQSLszuX_visible = pqslszuX->Visible();
    R.eqslr_visible = pqslr->Visible();
    R.lQSLrzuY_visible = KV7 ? pqslr->Visible() : lQSLrzuY->Visible();
    R.checkfsk_visible = pfsk->Visible();
    R.checkft4varasubmode_visible = pft4->Visible();
    R.checkendzeit_visible = pendzeit->Visible();
    R.checkstationcallsign_visible = pstationcallsign->Visible();
    R.dvon_visible = dvon->Visible();
    R.dbis_visible = dbis->Visible();
    R.nach_vis = pnachexport->Visible();
    R.eExportDatei_enabled = eExportdatei->Enabled();
    R.btnStartkv4_enabled = btnStartkv4->Enabled();
    R.eArt_enabled = eArt->Enabled();
    R.btnFeldAuswahl_enabled = btnauswahlkv4->Enabled();
    R.btnaendernkv4_enabled = btnaendernkv4->Enabled();

    String datei = Trim(Kurz(eExportdatei->Text(), 255));
    // An empty field or the untouched prompt means the user typed nothing, so the last known name
    // applies.
    if (datei.empty() || datei == Uebersetze(u"bitte auswählen")) datei = ExportDatei;
    if (datei.empty() && pruefen) {
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"Kein Dateiname angegeben!"));
        SetModalResult(mrNo);
        return false;
    }
    const Integer pos = eArt->ItemIndex() < 0 ? 0 : eArt->ItemIndex();
    if (!datei.empty()) {
        // The name passes through the controller together with the list position of the kind, so
        // the stored name can differ from the typed one. Callers show it again with SetzeDatei
        // where needed.
        ExportDatei = Ctrl ? Ctrl->GetDateiEndung(datei, pos) : datei;
        R.Exportdatei = ExportDatei;
    }
    R.eart_itemindex_ = pos;
    R.ExportQSLr_s = eqslr->Text();
    R.ExportQSLszuY_s = eqslszuY->Text();
    R.ExportQSLszuN_s = eqslszuN->Text();
    R.ExportQSLszuX1_s = eqslszuX1->Text();
    R.ExportQSLszuX2_s = eqslszuX2->Text();
    // For a hidden line the value already in R is kept, so the caller's setting is not overwritten
    // by a box the user cannot see.
    if (pcomment->Visible()) R.checkqslcomment_checked = checkqslcomment->Checked();
    if (pcomment2->Visible()) R.checkqslcomment2_checked = checkqslcomment2->Checked();
    if (pcomment3->Visible()) R.checkqslcomment3_checked = checkqslcomment3->Checked();
    if (pcomment4->Visible()) R.checkqslcomment4_checked = checkqslcomment4->Checked();
    R.checkfsk_checked = checkfsk->Checked();
    R.checkft4varasubmode_checked = checkft4submode->Checked();
    R.checkendzeit_checked = checkendzeit->Checked();
    R.checkqslsent_checked = checkqslsent->Checked();
    R.checkqslnicht_checked = checkqslnicht->Checked();
    R.checkstationcallsign_checked = checkstationcallsign->Checked();
    R.estationcallsignzusatz_s = estationcallsignzusatz->Text();
    const String marke = cqslsent->Text();
    R.cqslsent_text = marke.empty() ? Char(0) : marke[0];
    R.lletztdatum_s = lletztDatum->Caption();
    R.seqslnicht_s = seqslnicht->Text();
    // Turns a date text into its day number, or -1 when there is no usable date. Blanks only are
    // trimmed to empty and give -1, and so does text for which the parser returns 0 or less.
    auto tag = [](const String& s) {
        const String t = Trim(s);
        if (t.empty()) return Integer(-1);
        const Integer d = Dates().DateStringToDate(t, u"yyyy-mm-dd");
        return d > 0 ? d : Integer(-1);
    };
    R.exportvon = tag(dvon->Text());
    R.exportbis = tag(dbis->Text());
    // The typed text is kept beside the day number, so a later DatenInForm shows the input
    // unchanged even if it gave -1.
    R.dvon_s = dvon->Text();
    R.dbis_s = dbis->Text();
    R.ldatum_s = ldatum->Caption();
    // The chain yields the positions of the array in DatenInForm; rnachwebseite, for example, is
    // written as 4 and checked again from r[4]. With none of the four checked the result is 0.
    R.rexportnach_b = rnachordner->Checked() ? 1 : rnachemail->Checked() ? 2 : rnachemailordner->Checked() ? 3
                      : rnachwebseite->Checked() ? 4 : 0;
    R.eexportnach_s = enachemail->Text();
    R.checkoptionenimmer_b = checkoptionenimmer->Checked();
    Prot(u"TLogExportEingF.DaF out ");
    return true;
}

// Reacts to a change of the export kind. With a sender the controller's defaults for the kind are
// loaded and shown through DatenInForm, which calls back here with null, so the nesting ends after
// one level. With null only the file name and the remark lines are refreshed. Nothing happens
// while Ctrl->InVorbesetzung is set.
void TLogExportEingForm::eArtChange(TObject* Sender) {
    if (!Ctrl || Ctrl->InVorbesetzung) return;
    TLogExportEingRec R;
    // The check is off because a missing file name is normal while the user is still choosing; no
    // message may appear and the modal result must stay as it is.
    DatenAusForm(R, false);
    bool comment_da = false, spec_da = false;
    Ctrl->eArtChange(R, comment_da, spec_da, ExportDatei);
    if (Sender) {
        Ctrl->VorbesetzungLautExportArt(ArtIndex2ExportArt(R.eart_itemindex_), R);
        // Index and visibility of the after-export group are taken from the controls again, so the
        // defaults can neither switch the kind the user just picked nor show or hide that group.
        R.eart_itemindex_ = eArt->ItemIndex();
        R.nach_vis = pnachexport->Visible();
        DatenInForm(R);
    }
    if (!ExportDatei.empty()) btnStartkv4->SetEnabled(true);
    // Done after DatenInForm, whose nested call also sets these lines, so the flags obtained for
    // the user's choice have the last word.
    Bemerkungen(comment_da, spec_da);
    SetzeDatei(ExportDatei);
}

// Opens the field selection and then shows the remark lines that fit the chosen fields. AusForm
// and InForm on the button panel form a pair, so the catch block closes it before passing the
// exception on; the other button handlers follow the same pattern.
void TLogExportEingForm::BitBtn1Click() {
    LayoutObjekt().AusForm(panelButtonsKv4, nullptr);
    try {
        bool comment_da = false, spec_da = false;
        if (Ctrl) Ctrl->Feldauswahl(comment_da, spec_da);
        Bemerkungen(comment_da, spec_da);
    } catch (...) {
        LayoutObjekt().InForm(panelButtonsKv4, nullptr);
        throw;
    }
    LayoutObjekt().InForm(panelButtonsKv4, nullptr);
}

// Lets the user pick the target file, with extension and filter taken from the selected kind.
// Kinds without a case of their own are offered as ADIF.
void TLogExportEingForm::BitBtn4Click() {
    LayoutObjekt().AusForm(panelButtonsKv4, nullptr);
    try {
        const enumExportArt k = ArtIndex2ExportArt(eArt->ItemIndex());
        String ext, filter;
        const String dateien = Uebersetze(u"Dateien"), text = Uebersetze(u"Textdateien");
        switch (k) {
        case eExportartCSV:
        case eExportartCSVOnlineLog:
        case eExportartCSVSota:
        case eExportartCSVSota2:
        case eExportartCSVSota3: ext = u"CSV"; filter = text + u" (*.CSV; *.TXT)|*.CSV;*.TXT"; break;
        case eExportartCabrillo: ext = u"CBR"; filter = u"Cabrillo-" + dateien + u" (*.CBR)|*.CBR"; break;
        case eExportartEDI: ext = u"EDI"; filter = u"EDI-" + dateien + u" (*.EDI)|*.EDI"; break;
        case eExportartSTF: ext = u"STF"; filter = u"STF-" + dateien + u" (*.STF)|*.STF"; break;
        case eExportartTXT: ext = u"TXT"; filter = text + u" (*.TXT)|*.TXT"; break;
        default: ext = u"ADI"; filter = u"ADIF-" + dateien + u" (*.ADI; *.ADIF)|*.ADI;*.ADIF"; break;
        }
        String jetzt = eExportdatei->Text();
        // The prompt must not reach the dialog as a suggested folder or file name.
        if (jetzt == Uebersetze(u"bitte auswählen")) jetzt.clear();
        const String name = SysDialogs().GetSaveDateiname(Uebersetze(u"Exportdatei"), FileBase().ExtractFilePath(jetzt),
                                                          FileBase().GetNurDateiname(jetzt), filter, ext);
        // An empty result leaves both ExportDatei and the shown name as they were.
        if (!name.empty()) {
            ExportDatei = name;
            SetzeDatei(name);
        }
        btnStartkv4->SetEnabled(!eExportdatei->Text().empty());
    } catch (...) {
        LayoutObjekt().InForm(panelButtonsKv4, nullptr);
        throw;
    }
    LayoutObjekt().InForm(panelButtonsKv4, nullptr);
}

// The modal result is set to mrOk at the start and taken back to mrNone when the user declines a
// question, which keeps the window open with all input.
void TLogExportEingForm::btnStartkv4Click() {
    // Both layouts ask before a file is replaced or a folder made, also for a name read from a
    // settings file.
    SetModalResult(mrOk);
    String datei = Trim(eExportdatei->Text());
    if (datei.empty() || datei == Uebersetze(u"bitte auswählen")) datei = ExportDatei;
    if (datei.empty()) return;  // the reading of the window says so
    // Passes the name and list position through the same steps as DatenAusForm, so that the
    // questions concern the file that will be written and not merely the typed text.
    if (Ctrl) datei = Ctrl->GetDateiEndung(datei, eArt->ItemIndex() < 0 ? 0 : eArt->ItemIndex());
    if (FileExists(datei) &&
        !Messages().qkJaNeinFrage(Uebersetze(u"Export"), Uebersetze(u"Überschreiben?"),
                                  Uebersetze(u"Datei existiert bereits.") + u"\r\n" + datei, true)) {
        SetModalResult(mrNone);
        return;
    }
    const String ordner = FileBase().ExtractFileDir(datei);
    // A bare file name has no folder part and skips this question. It is also skipped after an
    // accepted overwrite, since an existing file already has its folder.
    if (!ordner.empty() && !DirectoryExists(ordner)) {
        if (!Messages().qkJaNeinFrage(Uebersetze(u"Export"), Uebersetze(u"Ordner anlegen?"),
                                      Uebersetze(u"Ordner existiert bisher nicht.") + u"\r\n" + ordner, true)) {
            SetModalResult(mrNone);
            return;
        }
        FileBase().ForceDirectories(ordner);
    }
}

void TLogExportEingForm::ZelkBtn1Click() {
    LayoutObjekt().AusForm(panelButtonsKv4, nullptr);
    try {
        TLogExportEingRec R;
        // Settings can be stored without a file name, so the check is off here too.
        DatenAusForm(R, false);
        if (Ctrl) Ctrl->SpeichereAuswahl(R);
    } catch (...) {
        LayoutObjekt().InForm(panelButtonsKv4, nullptr);
        throw;
    }
    LayoutObjekt().InForm(panelButtonsKv4, nullptr);
}

void TLogExportEingForm::ZelkBtn2Click() {
    LayoutObjekt().AusForm(panelButtonsKv4, nullptr);
    try {
        TLogExportEingRec R;
        // The record starts from the current window, so fields that LeseAuswahl leaves alone keep
        // the values shown.
        DatenAusForm(R, false);
        bool comment_da = false, spec_da = false;
        if (Ctrl) {
            Ctrl->LeseAuswahl(R, comment_da, spec_da);
            // The earlier state is remembered and put back instead of plain false, so a flag that
            // was already set stays set.
            const bool InV = Ctrl->InVorbesetzung;
            // The kind read is shown without bringing its defaults over what was read.
            Ctrl->InVorbesetzung = true;
            DatenInForm(R);
            Ctrl->InVorbesetzung = InV;
        }
        // Needed here because eArtChange returned early during DatenInForm and so did not set the
        // remark lines.
        Bemerkungen(comment_da, spec_da);
    } catch (...) {
        LayoutObjekt().InForm(panelButtonsKv4, nullptr);
        throw;
    }
    LayoutObjekt().InForm(panelButtonsKv4, nullptr);
}

// A fixed mark for all exported QSOs and the replacement of one mark by another both concern QSL
// sent after the export. Ticking the first therefore locks the two replacement fields and their
// label; their contents are kept.
void TLogExportEingForm::checkqslsentClick() {
    const bool an = !checkqslsent->Checked();
    eqslszuX1->SetEnabled(an);
    eqslszuX2->SetEnabled(an);
    lqslszuX->SetEnabled(an);
}

// Opens the group for now only; checkoptionenimmer is not changed.
void TLogExportEingForm::Label8Click() {
    Label8->SetVisible(false);
    GroupBoxOptionen->SetVisible(true);
}

// Shared handler of all five buttons. Mail and web page use the same edit field, and only its
// label changes, so a text already entered stays when the user switches between them. The first
// and second choice need no address and hide both controls, again without clearing the text.
void TLogExportEingForm::rnachordnerClick() {
    if (rnachemail->Checked() || rnachemailordner->Checked()) {
        lnachemail->SetCaption(Uebersetze(u"EMail-Adresse:"));
        lnachemail->SetVisible(true);
        enachemail->SetVisible(true);
    } else if (rnachwebseite->Checked()) {
        lnachemail->SetCaption(Uebersetze(u"Webadresse") + u":");
        lnachemail->SetVisible(true);
        enachemail->SetVisible(true);
    } else {
        lnachemail->SetVisible(false);
        enachemail->SetVisible(false);
    }
}
