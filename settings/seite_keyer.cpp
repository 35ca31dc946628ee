/*
 * Builds the CW keyer page with one tab per keying method, a general tab that picks the method and
 * a test tab. Each method's radio button and its twin on the test tab are enabled only while that
 * method is set up; the change handlers for port, sound device and transceiver keep captions,
 * panels and enabled states in step. Fuelle loads the record in an order that those handlers
 * depend on, and Lies reads the controls back. The test connects through the controller, and its
 * tab cannot be left until the user has disconnected.
 */
#include "settings/seite_keyer.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "settings/seite_geraete_teile.h"
#include "ui/menus/geraete_rolle.h"

using namespace kv::detail::geraeteseite;

namespace {

// A bare container without caption or border. The device controls are grouped on such panels so
// that a change handler can show or hide them all with one call.
TPanel* Feld(TComponent* o, TWinControl* p, const String& name, Integer x, Integer y, Integer w, Integer h) {
    auto* f = Neu<TPanel>(o, p, name);
    f->SetCaption(String());
    f->SetBevelOuter(bvNone);
    f->SetBounds(x, y, w, h);
    return f;
}

// The limits go in before the value, so the value is set against the final range. Despite its name
// the helper also makes the pitch field, with 600 to 1000 and a start value of 700.
TSpinEdit* Tempo(TComponent* o, TWinControl* p, const String& name, Integer x, Integer y, Integer min, Integer max,
                 Integer wert) {
    auto* s = Neu<TSpinEdit>(o, p, name);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetValue(wert);
    s->SetBounds(x, y, 70, 23);
    return s;
}

// Serves the PTT and WinKeyer lists. The CAT list is not filled here, because its rates depend on
// the transceiver type and come from TypChange.
void Baudraten(TComboBox* c) {
    Eintraege(c, {u"1200", u"2400", u"4800", u"9600", u"19200", u"38400", u"57600", u"115200"});
}

// Expects text that is already translated, unlike Marke, Box and Radio, which translate their text
// themselves. The label is twice as high as the box, so long text can be scrolled: a box of 570 by
// 150 gets a label of 542 by 300, which leaves 4 pixels on the left and 24 on the right.
void Hilfe(TComponent* o, TWinControl* p, const String& text, Integer x, Integer y, Integer w, Integer h) {
    auto* box = Neu<TScrollBox>(o, p);
    box->SetBounds(x, y, w, h);
    auto* l = Neu<TLabel>(o, box);
    l->SetWordWrap(true);
    l->SetCaption(text);
    l->SetBounds(4, 4, w - 28, h * 2);
}

}  // namespace

TEinstellungenKVFormKeyer::TEinstellungenKVFormKeyer(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormKeyer") {
    TPanel* p = PanelInhalt;
    auto* titel = Neu<TPanel>(this, p, u"qkPanel4");
    titel->SetCaption(u"  " + Uebersetze(u"CW-Keyer"));
    titel->SetAlignment(taLeftJustify);
    titel->Font().SetStyle(fsBold);
    titel->SetBevelOuter(bvNone);
    titel->SetBounds(4, 4, 600, 24);
    pageskeyer = Neu<TPageControl>(this, p, u"pageskeyer");
    pageskeyer->SetBounds(4, 32, 600, 500);
    // Each sheet joins pageskeyer when its page control is set, so the order of the calls below is
    // the order of the tabs.
    auto tab = [&](const char16_t* name, const char16_t* caption) {
        auto* t = new TTabSheet(this);
        t->SetName(name);
        t->SetPageControl(pageskeyer);
        t->SetCaption(Uebersetze(caption));
        return t;
    };
    tabkeyerallgemein = tab(u"tabkeyerallgemein", u"  allgemein  ");
    tabkeyerptt = tab(u"tabkeyerptt", u"  PTT  ");
    tabKeyerCAT = tab(u"tabKeyerCAT", u"  CAT  ");
    tabkeyerwinkey = tab(u"tabkeyerwinkey", u"  WinKeyer  ");
    tabkeyersound = tab(u"tabkeyersound", u"  Soundkarte  ");
    tabKeyerTest = tab(u"tabKeyerTest", u"  Test  ");

    // allgemein.
    TWinControl* a = tabkeyerallgemein;
    Marke(this, a, u"Auswahl des Keyers", 8, 8, 400, 18, true);
    rKeyerNone = Radio(this, a, u"rKeyerNone", u"kein Keyer angeschlossen und eingeschaltet", 16, 30, 560);
    rKeyerPTT = Radio(this, a, u"rKeyerPTT", u"PTT-Tastung am TRX", 16, 54, 560);
    rKeyerCat = Radio(this, a, u"rKeyerCat", u"CAT-Befehle", 16, 78, 560);
    rKeyerWinKey = Radio(this, a, u"rKeyerWinKey", u"WinKeyer", 16, 102, 560);
    rKeyerSound = Radio(this, a, u"rKeyerSound", u"Soundkarte", 16, 126, 560);
    // Selected until Fuelle applies the stored keyer type.
    rKeyerNone->SetChecked(true);
    btnKeyerTexte = Knopf(this, a, u"btnKeyerTexte", u"Texte", 16, 158, 120);
    btnKeyerTexte->OnClick = [this](TObject*) { btnKeyerTexteClick(); };
    CheckBox2 = Box(this, a, u"CheckBox2",
                    u"verzögert beenden (falls beim Schließen der QSO-Eingabe ein Fehler auftritt)", 16, 194, 560);

    // PTT.
    TWinControl* t = tabkeyerptt;
    Marke(this, t, u"Geräte-Einstellungen", 8, 8, 300, 18, true);
    Marke(this, t, u"COM-Port", 16, 34, 100);
    cbxComportkeyerPTT = Liste(this, t, u"cbxComportkeyerPTT", 130, 30, 80);
    // "-" takes index 0, so here the index is the COM number itself. The CAT list further down has
    // no "-" and counts differently.
    PortListe(cbxComportkeyerPTT, true, 30);
    cbxComportkeyerPTT->OnChange = [this](TObject*) { PTTPortChange(); };
    Hilfe(this, t,
          Uebersetze(u"Direktes Tasten der Keyer-Buchse des TRX. Zwischen PC und TRX wird eine kleine Interfaceschaltung "
                     u"gesetzt, die die Signalzustände am PC-Ausgang (serieller Port) auf den Pegel für die "
                     u"Keyer-Buchse bringt. In Korvane ist anzugeben, welche Steuerleitung zum Senden (PTT) und welche "
                     u"zum Tasten verwendet werden soll. Korvane erzeugt dann direkt die Telegrafiezeichen durch "
                     u"Setzen der Signalzustände.") +
              u"\n\n" +
              Uebersetze(u"Das ist die einfachste und verbreiteste Möglichkeit der CW-Ausgabe über PC. Der hier "
                         u"angesprochene Port und TRX kann identisch sein mit dem der CAT-Steuerung. In diesem Fall ist "
                         u"dann aber u.U. bei der CAT-Schnittstelle (erweiterte Einstellungen) der Handshake bei RTS "
                         u"oder/und DTR auszuschalten."),
          16, 300, 570, 150);
    pKeyerPTT = Feld(this, t, u"pKeyerPTT", 8, 60, 580, 230);
    check1SBKeyerPTT = Box(this, pKeyerPTT, u"check1SBKeyerPTT", u"nur 1 Stopbit", 8, 2, 200);
    checkVCCKeyerPTT = Box(this, pKeyerPTT, u"checkVCCKeyerPTT", u"Stromversorgung aus der RS232", 220, 2, 300);
    Marke(this, pKeyerPTT, u"Baudrate", 8, 34, 100);
    cbxComBaudKeyerPTT = Liste(this, pKeyerPTT, u"cbxComBaudKeyerPTT", 122, 30, 100);
    Baudraten(cbxComBaudKeyerPTT);
    Marke(this, pKeyerPTT, u"Line", 8, 64, 100);
    cbxComLineKeyerPTT = Liste(this, pKeyerPTT, u"cbxComLineKeyerPTT", 122, 60, 200);
    // The record keeps the index of this list, not its text, so reordering the entries would
    // change the meaning of stored settings.
    Eintraege(cbxComLineKeyerPTT, {u"Key=DTR, PTT=RTS", u"Key=RTS, PTT=DTR", u"Key=RTS low, PTT=DTR"});
    Marke(this, pKeyerPTT, u"Gerätesteuerung", 0, 96, 300, 18, true);
    Marke(this, pKeyerPTT, u"Geschwindigkeit", 8, 124, 110);
    eKeyer_PTT_Speed = Tempo(this, pKeyerPTT, u"eKeyer_PTT_Speed", 122, 120, 20, 300, 120);
    Marke(this, pKeyerPTT, u"BpM", 200, 124, 40);

    // CAT.
    TWinControl* c = tabKeyerCAT;
    rKeyerCatTRX1 = Radio(this, c, u"rKeyerCatTRX1", u"CAT - TRX 1 nutzen", 16, 8, 400);
    rKeyerCatTRX2 = Radio(this, c, u"rKeyerCatTRX2", u"CAT - TRX 2 nutzen", 16, 30, 400);
    rKeyerCatTRXanderer = Radio(this, c, u"rKeyerCatTRXanderer", u"anderen TRX nutzen", 16, 52, 400);
    // Selected before the click handlers are attached: the handler of this button uses two panels
    // that are created only further down.
    rKeyerCatTRXanderer->SetChecked(true);
    // The Checked test keeps the handler from acting when the button is reported as clicked
    // without being the selected one.
    rKeyerCatTRX1->OnClick = [this](TObject*) {
        if (rKeyerCatTRX1->Checked()) KeyerCatTRXClick(1);
    };
    rKeyerCatTRX2->OnClick = [this](TObject*) {
        if (rKeyerCatTRX2->Checked()) KeyerCatTRXClick(2);
    };
    rKeyerCatTRXanderer->OnClick = [this](TObject*) {
        if (!rKeyerCatTRXanderer->Checked()) return;
        pKeyerCatTRXanderer->SetVisible(true);
        pKeyerCatSteuerung->SetVisible(true);
    };
    pKeyerCatTRXanderer = Feld(this, c, u"pKeyerCatTRXanderer", 8, 78, 580, 150);
    TWinControl* o = pKeyerCatTRXanderer;
    Marke(this, o, u"TRX-Hersteller", 8, 6, 120);
    cbxTrxManufactKeyerCat = Liste(this, o, u"cbxTrxManufactKeyerCat", 140, 2, 170);
    // The order matters, because the record stores the index. "---" has to stay at 0, which
    // CatMoeglich treats as no manufacturer. Fuelle appends the record's own manufacturers behind
    // these four.
    Eintraege(cbxTrxManufactKeyerCat, {u"---", u"ICOM", u"KENWOOD", u"YAESU"});
    cbxTrxManufactKeyerCat->OnChange = [this](TObject*) { cbxTrxManufactKeyerCatChange(); };
    lkeyericomyaesu = Marke(this, o, u"Funktion bei ICOM und YAESU nicht verfügbar", 320, 6, 250);
    lkeyericomyaesu->SetVisible(false);
    lTypKeyerCat = Marke(this, o, u"TRX-Typ", 8, 34, 120);
    cbxTrxTypsortkeyercat = Liste(this, o, u"cbxTrxTypsortkeyercat", 140, 30, 170);
    cbxTrxTypsortkeyercat->OnChange = [this](TObject*) { TypChange(true); };
    // The hidden twin of the sorted list. It keeps the types in the order the controller delivers
    // them, and its index is the one passed to CATTypChange and stored by Lies; an index from the
    // sorted list would point to another type. TypChange keeps the two lists on the same type.
    cbxTrxTypunsortkeyerCat = Liste(this, o, u"cbxTrxTypunsortkeyerCat", 320, 30, 170);
    cbxTrxTypunsortkeyerCat->OnChange = [this](TObject*) { TypChange(false); };
    cbxTrxTypunsortkeyerCat->SetVisible(false);
    lPortKeyerCat = Marke(this, o, u"COM-Port", 8, 62, 120);
    cbxComportKeyercat = Liste(this, o, u"cbxComportKeyercat", 140, 58, 80);
    // Without "-" the index is the COM number less one: COM 7 is index 6 here but index 7 in the
    // PTT and WinKeyer lists.
    PortListe(cbxComportKeyercat, false, 50);
    check1SBkeyercat = Box(this, o, u"check1SBkeyercat", u"nur 1 Stopbit", 240, 60, 200);
    lBaudKeyerCat = Marke(this, o, u"Baudrate", 8, 90, 120);
    cbxComBaudkeyercat = Liste(this, o, u"cbxComBaudkeyercat", 140, 86, 100);
    checkVCCkeyercat = Box(this, o, u"checkVCCkeyercat", u"Stromversorgung aus der RS232", 260, 88, 300);
    lCivKeyerCat = Marke(this, o, u"CIV-Adresse (HEX)", 8, 118, 130);
    edtIcomAdrkeyerCat = Neu<TEdit>(this, o, u"edtIcomAdrkeyerCat");
    // Two characters are enough for the one-byte hexadecimal address that the label asks for.
    edtIcomAdrkeyerCat->SetBounds(140, 114, 50, 23);
    edtIcomAdrkeyerCat->SetMaxLength(2);
    edtIcomAdrkeyerCat->SetCharCase(ecUpperCase);
    edtIcomAdrkeyerCat->SetText(u"58");
    lnTypKeyerCat = Linie(this, o, lTypKeyerCat, cbxTrxTypsortkeyercat);
    lnPortKeyerCat = Linie(this, o, lPortKeyerCat, cbxComportKeyercat);
    lnBaudKeyerCat = Linie(this, o, lBaudKeyerCat, cbxComBaudkeyercat);
    lnCivKeyerCat = Linie(this, o, lCivKeyerCat, edtIcomAdrkeyerCat);
    // Hidden until a manufacturer that can key by CAT is chosen; cbxTrxManufactKeyerCatChange then
    // shows them again.
    for (TControl* k : std::initializer_list<TControl*>{cbxTrxTypsortkeyercat, lTypKeyerCat, cbxComportKeyercat,
                                                         lPortKeyerCat, cbxComBaudkeyercat, lBaudKeyerCat,
                                                         lnTypKeyerCat, lnPortKeyerCat, lnBaudKeyerCat})
        k->SetVisible(false);
    Hilfe(this, c,
          Uebersetze(u"Der TRX selbst erzeugt die Telegrafiezeichen. Da der Zeichenpuffer begrenzt ist, werden längere "
                     u"CW-Texte in Blöcken verschickt. Das kann zu Verzögerungen führen.") +
              u"\n" +
              Uebersetze(u"Verschiedene TRX haben keine Steuerbefehle, um Morsezeichen zu versenden. Bei Geräten von "
                         u"ICOM und YAESU ist diese Funktion nicht verfügbar. (Die Abfrage von Frequenz und Mode via "
                         u"CAT funktioniert aber auch dort).") +
              u"\n" +
              Uebersetze(u"Es kann der gleiche TRX genutzt werden, über den auch Frequenz und Mode abgefragt werden. "
                         u"Über einen anderen seriellen Port kann aber auch ein anderer TRX angeschlossen werden."),
          16, 330, 570, 130);
    pKeyerCatSteuerung = Feld(this, c, u"pKeyerCatSteuerung", 8, 236, 580, 80);
    Marke(this, pKeyerCatSteuerung, u"Gerätesteuerung", 0, 0, 300, 18, true);
    Marke(this, pKeyerCatSteuerung, u"Geschwindigkeit", 8, 28, 110);
    eKeyer_CAT_Speed = Tempo(this, pKeyerCatSteuerung, u"eKeyer_CAT_Speed", 122, 24, 20, 300, 120);
    eKeyer_CAT_Speed->SetHint(Uebersetze(u"Set the average speed of the sending stations"));
    Marke(this, pKeyerCatSteuerung, u"BpM", 200, 28, 40);

    // WinKeyer.
    TWinControl* w = tabkeyerwinkey;
    Marke(this, w, u"Geräte-Einstellungen", 8, 8, 300, 18, true);
    Marke(this, w, u"COM-Port", 16, 34, 100);
    cbxComportKeyerWinKey = Liste(this, w, u"cbxComportKeyerWinKey", 130, 30, 80);
    PortListe(cbxComportKeyerWinKey, true, 30);
    cbxComportKeyerWinKey->OnChange = [this](TObject*) { WinkeyPortChange(); };
    Hilfe(this, w,
          Uebersetze(u"WinKeyer oder Kompatible") + u"\n\n" +
              Uebersetze(u"Zwischen PC und TRX wird ein Interface geschaltet, das die von Korvane gelieferten "
                         u"Textzeichen als Telegrafiezeichen an den TRX sendet. Oft kann an das Interface auch "
                         u"zusätzlich eine Morstetaste angeschlossen werden, so daß abwechselnd manuell oder über den "
                         u"PC CW gegeben wird. Das Interface muss den Winkeyer-Befehlssatz verstehen. Diese "
                         u"Hardware-Erzeugung der Telegrafiezeichen bringt die saubersten CW-Töne, da es keine "
                         u"softwarebedingten Verzögerungen gibt.") +
              u"\n" +
              Uebersetze(u"Korvane wird über eine echte oder eine virtuelle seriellen Schnittstelle mit dem Interface "
                         u"verbunden. Der serielle Port darf nicht identisch mit dem Port für die CAT-Kommunikation "
                         u"sein."),
          16, 240, 570, 200);
    pKeyerWinkey = Feld(this, w, u"pKeyerWinkey", 8, 60, 580, 170);
    check1SBKeyerWinKey = Box(this, pKeyerWinkey, u"check1SBKeyerWinKey", u"nur 1 Stopbit", 8, 2, 200);
    checkVCCKeyerWinKey = Box(this, pKeyerWinkey, u"checkVCCKeyerWinKey", u"Stromversorgung aus der RS232", 220, 2, 300);
    Marke(this, pKeyerWinkey, u"Baudrate", 8, 34, 100);
    cbxComBaudKeyerWinKey = Liste(this, pKeyerWinkey, u"cbxComBaudKeyerWinKey", 122, 30, 100);
    Baudraten(cbxComBaudKeyerWinKey);
    Marke(this, pKeyerWinkey, u"Gerätesteuerung", 0, 66, 300, 18, true);
    Marke(this, pKeyerWinkey, u"Geschwindigkeit", 8, 94, 110);
    eKeyer_Winkey_Speed = Tempo(this, pKeyerWinkey, u"eKeyer_Winkey_Speed", 122, 90, 20, 300, 120);
    Marke(this, pKeyerWinkey, u"BpM", 200, 94, 40);

    // Sound card.
    TWinControl* s = tabkeyersound;
    Marke(this, s, u"Geräte-Einstellungen", 8, 8, 300, 18, true);
    Marke(this, s, u"Soundkarte", 16, 34, 100);
    cbKeyer_Sound_Geraet = Liste(this, s, u"cbKeyer_Sound_Geraet", 130, 30, 300);
    cbKeyer_Sound_Geraet->OnChange = [this](TObject*) { SoundGeraetChange(); };
    Hilfe(this, s,
          Uebersetze(u"CW-Ausgabe direkt über die Soundkarte des PCs. Der Lautsprecherausgang des PCs kann über ein "
                     u"Interface mit dem TRX verbunden werden.") +
              u"\n\n" +
              Uebersetze(u"Diese Art eines CW-Keyers kann unsaubere Signale liefern und wird deshalb nicht "
                         u"favorisiert. Man kann aber mit dieser Einstellung sehr gut die gesendeten Zeichen über "
                         u"Lautsprecher überprüfen."),
          16, 240, 570, 150);
    pKeyerSoundSteuerung = Feld(this, s, u"pKeyerSoundSteuerung", 8, 60, 580, 170);
    TWinControl* ps = pKeyerSoundSteuerung;
    Marke(this, ps, u"Gerätesteuerung", 0, 0, 300, 18, true);
    Marke(this, ps, u"Geschwindigkeit", 8, 28, 110);
    eKeyer_Sound_Speed = Tempo(this, ps, u"eKeyer_Sound_Speed", 122, 24, 20, 300, 120);
    eKeyer_Sound_Speed->SetHint(Uebersetze(u"Set the average speed of the sending stations"));
    Marke(this, ps, u"BpM", 200, 28, 40);
    Marke(this, ps, u"Zeichenabstand", 8, 58, 110);
    cbKeyer_Sound_Zeichenabstand = Liste(this, ps, u"cbKeyer_Sound_Zeichenabstand", 122, 54, 100);
    Eintraege(cbKeyer_Sound_Zeichenabstand, {u"Kurz", u"Mittel", u"Lang"}, true);
    Marke(this, ps, u"Lautstärke", 8, 88, 110);
    cbKeyer_Sound_Volume = Liste(this, ps, u"cbKeyer_Sound_Volume", 122, 84, 60);
    // The record holds the index, not the number shown, so a stored 0 means volume 1 and a stored
    // 7 means volume 8.
    for (Integer i = 1; i <= 8; ++i) cbKeyer_Sound_Volume->Items().Add(IntToStr(i));
    Marke(this, ps, u"Tonhöhe", 8, 118, 110);
    eKeyer_Sound_Freq = Tempo(this, ps, u"eKeyer_Sound_Freq", 122, 114, 600, 1000, 700);
    eKeyer_Sound_Freq->SetHint(Uebersetze(u"Set the average pitch of the stations received"));
    Marke(this, ps, u"Hz", 200, 118, 40);

    // Test.
    TWinControl* x = tabKeyerTest;
    auto* hinweis = Marke(this, x, u"Über diese Funktion können Sie feststellen, ob die Keyer-Einstellungen korrekt sind.",
                         8, 6, 580, 34);
    hinweis->Font().SetColor(clNavy);
    rKeyerTestPTT = Radio(this, x, u"rKeyerTestPTT", u"PTT-Tastung am TRX soll für Test genutzt werden", 16, 44, 560);
    rKeyerTestCat = Radio(this, x, u"rKeyerTestCat", u"CAT-Befehle sollen für Test genutzt werden", 16, 66, 560);
    rKeyerTestWinkey = Radio(this, x, u"rKeyerTestWinkey", u"WinKey soll für Test genutzt werden", 16, 88, 560);
    rKeyerTestSound = Radio(this, x, u"rKeyerTestSound", u"Soundkarte soll für Test genutzt werden", 16, 110, 560);
    Marke(this, x, u"zu sendender Text:", 16, 142, 140);
    qkEdit1 = Neu<TEdit>(this, x, u"qkEdit1");
    qkEdit1->SetCharCase(ecUpperCase);
    qkEdit1->SetBounds(160, 138, 300, 23);
    btnConKeyer = Knopf(this, x, u"btnConKeyer", u"Verbinden und senden", 16, 170, 180);
    btnConKeyer->OnClick = [this](TObject*) { btnConKeyerClick(); };
    btnDiscKeyer = Knopf(this, x, u"btnDiscKeyer", u"Trennen", 204, 170, 120);
    btnDiscKeyer->OnClick = [this](TObject*) { btnDiscKeyerClick(); };
    // The enabled state of this button doubles as the mark of a running test: btnConKeyerClick
    // sets it on success, btnDiscKeyerClick clears it, and pageskeyerChanging reads it.
    btnDiscKeyer->SetEnabled(false);
    checkprotokollkeyer = Box(this, x, u"checkprotokollkeyer", u"Protokoll (für Hotline)", 16, 206, 300);
    checkprotokollkeyer->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->AktiviereProtokoll(checkprotokollkeyer->Checked());
    };
    auto* l91 = Marke(this, x,
                     u"Wenn es Probleme mit der Ansprache der Keyer gibt, können Sie die Protokollfunktion aktivieren, "
                     u"dann verbinden und einen Text senden, dann wieder trennen und die Protokolldatei an die Hotline "
                     u"senden.",
                     16, 232, 570, 50);
    l91->Font().SetColor(clNavy);
    auto* l92 = Marke(this, x, u"Diese Datei liegt im Temp-Verzeichnis von Korvane und heißt RS232Protokoll.txt.", 16,
                     284, 570);
    l92->Font().SetColor(clNavy);

    // The device choices select their test choice.
    struct TPaar {
        TRadioButton *wahl, *test;
    };
    // The handler copies pr, because the loop variable is gone by the time of a click. Choosing a
    // method preselects its test, but choosing a test leaves the method alone. "kein Keyer" has no
    // test button and so does not appear here.
    for (TPaar pr : {TPaar{rKeyerPTT, rKeyerTestPTT}, TPaar{rKeyerCat, rKeyerTestCat},
                     TPaar{rKeyerWinKey, rKeyerTestWinkey}, TPaar{rKeyerSound, rKeyerTestSound}})
        pr.wahl->OnClick = [pr](TObject*) {
            if (pr.wahl->Checked()) pr.test->SetChecked(true);
        };
    pageskeyer->SetActivePage(tabkeyerallgemein);
    pageskeyer->OnChanging = [this](TObject*, bool& allow) { pageskeyerChanging(allow); };
    if (KV7Fkt(eKV7FktRechts)) pageskeyer->SetAlign(alClient);
    // No port is selected yet, so both calls hide their settings panels and disable the matching
    // choices. The sound card and CAT choices get their state when Fuelle runs.
    PTTPortChange();
    WinkeyPortChange();
}

// Index 0 is "---" and -1 is no selection, so both give false. ICOM and YAESU are ruled out by
// name, so KENWOOD passes, and so does a manufacturer added by Fuelle under another name.
bool TEinstellungenKVFormKeyer::CatMoeglich() const {
    const String m = cbxTrxManufactKeyerCat->Text();
    return cbxTrxManufactKeyerCat->ItemIndex() > 0 && m != u"ICOM" && m != u"YAESU";
}

namespace {

// Brings a method's button and its test button into one state. The texts an and antest apply while
// the method is available, aus to both buttons when it is not. An unavailable method also loses
// its selection; if it was the chosen one, no method may remain selected, which Lies stores as
// keyer type 0.
void Paar(TRadioButton* wahl, TRadioButton* test, bool gewaehlt, const String& an, const String& antest,
          const String& aus) {
    wahl->SetCaption(gewaehlt ? an : aus);
    test->SetCaption(gewaehlt ? antest : aus);
    if (!gewaehlt) {
        wahl->SetChecked(false);
        test->SetChecked(false);
    }
    wahl->SetEnabled(gewaehlt);
    test->SetEnabled(gewaehlt);
}

}  // namespace

void TEinstellungenKVFormKeyer::PTTPortChange() {
    // Index 0 ("-") and -1 both mean no port. With COM 3 selected the index is 3, so the panel
    // appears and both buttons are enabled.
    const bool da = cbxComportkeyerPTT->ItemIndex() > 0;
    pKeyerPTT->SetVisible(da);
    Paar(rKeyerPTT, rKeyerTestPTT, da, Uebersetze(u"PTT/CW - Interface am TRX ist eingeschaltet und soll genutzt werden"),
         Uebersetze(u"PTT/CW - Interface am TRX für Test nutzen"),
         Uebersetze(u"PTT/CW - Interface am TRX ist nicht eingestellt"));
}

void TEinstellungenKVFormKeyer::WinkeyPortChange() {
    const bool da = cbxComportKeyerWinKey->ItemIndex() > 0;
    pKeyerWinkey->SetVisible(da);
    Paar(rKeyerWinKey, rKeyerTestWinkey, da,
         Uebersetze(u"WinKeyer oder kompatibler Keyer ist eingeschaltet und soll genutzt werden"),
         Uebersetze(u"WinKeyer oder kompatiblen Keyer für Test nutzen"),
         Uebersetze(u"WinKeyer oder kompatibler Keyer ist nicht eingestellt"));
}

void TEinstellungenKVFormKeyer::SoundGeraetChange() {
    // "---" is recognised by its text, the one Fuelle puts in front of the device names. An empty
    // list with index -1 counts as no device too.
    const bool da = cbKeyer_Sound_Geraet->ItemIndex() >= 0 && cbKeyer_Sound_Geraet->Text() != u"---";
    pKeyerSoundSteuerung->SetVisible(da);
    const String an = Uebersetze(u"Soundkarte ist eingestellt und soll genutzt werden");
    Paar(rKeyerSound, rKeyerTestSound, da, an, an, Uebersetze(u"Soundkarte nicht eingestellt"));
}

// Fetches the manufacturer's types and rebuilds both type lists, then switches the dependent
// controls. Without a controller both lists end up empty. Fuelle calls this as well, before it
// selects the stored type, because the types must be in the lists by then.
void TEinstellungenKVFormKeyer::cbxTrxManufactKeyerCatChange() {
    TStringList l;
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->CATManuChange(l, cbxTrxManufactKeyerCat->ItemIndex());
    cbxTrxTypunsortkeyerCat->Items().Clear();
    // Must run before l is sorted, since this list keeps the controller's order. If the controller
    // delivers B, A, this list holds B, A with B selected, while the sorted one holds A, B;
    // TypChange(false) then selects B there, at index 1.
    for (Integer i = 0; i < l.Count(); ++i) cbxTrxTypunsortkeyerCat->Items().Add(l[i]);
    cbxTrxTypunsortkeyerCat->SetItemIndex(l.Count() > 0 ? 0 : -1);
    l.Sort();
    cbxTrxTypsortkeyercat->Items().Clear();
    for (Integer i = 0; i < l.Count(); ++i) cbxTrxTypsortkeyercat->Items().Add(l[i]);
    const bool moeglich = CatMoeglich();
    for (TControl* k : std::initializer_list<TControl*>{cbxTrxTypsortkeyercat, lTypKeyerCat, cbxComportKeyercat,
                                                         lPortKeyerCat, cbxComBaudkeyercat, lBaudKeyerCat,
                                                         check1SBkeyercat, checkVCCkeyercat, lnTypKeyerCat,
                                                         lnPortKeyerCat, lnBaudKeyerCat})
        k->SetVisible(moeglich);
    lkeyericomyaesu->SetVisible(!moeglich);
    if (moeglich) {
        // The unsorted list already has its first type selected, so it is the source; the sorted
        // list has no selection of its own yet.
        TypChange(false);
    } else {
        rKeyerCat->SetEnabled(false);
        rKeyerTestCat->SetEnabled(false);
        edtIcomAdrkeyerCat->SetVisible(false);
        lCivKeyerCat->SetVisible(false);
        lnCivKeyerCat->SetVisible(false);
    }
    pKeyerCatSteuerung->SetVisible(moeglich);
}

// Takes over a new transceiver type: aligns the two type lists, asks the controller for baud rates
// and CI-V address, and updates the CAT choices. The parameter sortiert names the source, true for
// the visible sorted list and false for the hidden one.
void TEinstellungenKVFormKeyer::TypChange(bool sortiert) {
    // Setting the selection of the other list can trigger its change handler, which calls this
    // method again. The flag ends such a nested call at once, and the guard below resets it on
    // every way out, an exception included.
    if (typWechsel_) return;
    typWechsel_ = true;
    struct TEnde {
        bool& b;
        ~TEnde() { b = false; }
    } ende{typWechsel_};
    // The lists differ in order, so the type is matched by text. A name missing from the other
    // list gives -1 and clears the selection there.
    if (sortiert)
        cbxTrxTypunsortkeyerCat->SetItemIndex(cbxTrxTypunsortkeyerCat->Items().IndexOf(cbxTrxTypsortkeyercat->Text()));
    else
        cbxTrxTypsortkeyercat->SetItemIndex(cbxTrxTypsortkeyercat->Items().IndexOf(cbxTrxTypunsortkeyerCat->Text()));
    TStringList baud;
    String civ;
    Integer baudnr = -1;
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    // Slot 5: the baud rate stored for CAT keying is preselected.
    const bool typ = c && c->CATTypChange(5, baud, cbxTrxManufactKeyerCat->ItemIndex(),
                                          cbxTrxTypunsortkeyerCat->ItemIndex(), civ, baudnr);
    // With TRX 1 or 2 selected, keying goes through the transceiver of the CAT settings, so CAT
    // stays available even if no type is chosen on this tab.
    const bool aufTrx = rKeyerCatTRX1->Checked() || rKeyerCatTRX2->Checked();
    const bool verfuegbar = typ || aufTrx;
    cbxComBaudkeyercat->Items().Clear();
    for (Integer i = 0; i < baud.Count(); ++i) cbxComBaudkeyercat->Items().Add(baud[i]);
    // Without a controller baudnr is still -1 and the list is empty, so no rate is selected.
    WaehleIndex(cbxComBaudkeyercat, baudnr);
    edtIcomAdrkeyerCat->SetText(civ);
    if (verfuegbar) {
        rKeyerCat->SetEnabled(true);
        rKeyerTestCat->SetEnabled(true);
        // Inside this branch the condition holds exactly when typ is true. If only aufTrx made CAT
        // available, the captions from KeyerCatTRXClick stay, as they name TRX 1 or 2 and not the
        // type chosen here.
        if (!(aufTrx && !typ)) {
            const String name = cbxTrxTypunsortkeyerCat->Text();
            rKeyerCat->SetCaption(Uebersetze(u"CW über CAT-Befehle an TRX") + u" (" + name + u")");
            rKeyerTestCat->SetCaption(Uebersetze(u"CW über CAT-Befehle an TRX testen") + u" (" + name + u")");
            rKeyerCatTRXanderer->SetCaption(Uebersetze(u"anderen TRX nutzen") + u" (" + name + u")");
        }
    } else {
        rKeyerCat->SetChecked(false);
        rKeyerTestCat->SetChecked(false);
        rKeyerCat->SetEnabled(false);
        rKeyerTestCat->SetEnabled(false);
        const String nicht = Uebersetze(u"CW über CAT-Befehle an TRX nicht eingestellt");
        rKeyerCat->SetCaption(nicht);
        rKeyerTestCat->SetCaption(nicht);
        rKeyerCatTRXanderer->SetCaption(Uebersetze(u"anderen TRX nutzen"));
    }
    // Applies only to a choice made in the sorted list. "kein Keyer" is then selected if none of
    // the four methods is enabled and deselected otherwise. Calls with false, as in Fuelle, skip
    // this, because it would override the keyer type just loaded.
    if (sortiert)
        rKeyerNone->SetChecked(!(rKeyerCat->Enabled() || rKeyerSound->Enabled() || rKeyerWinKey->Enabled() ||
                                 rKeyerPTT->Enabled()));
    // The controller returns an address only for types that have one; an empty string hides the
    // field together with its label and guide line.
    const bool mitCiv = !civ.empty();
    edtIcomAdrkeyerCat->SetVisible(mitCiv);
    lCivKeyerCat->SetVisible(mitCiv);
    lnCivKeyerCat->SetVisible(mitCiv);
}

// Switches CAT keying to transceiver 1 or 2 of the CAT settings. The panel for a separate
// transceiver disappears, while the speed panel stays, since the speed is set here in either case.
void TEinstellungenKVFormKeyer::KeyerCatTRXClick(Integer nr) {
    pKeyerCatTRXanderer->SetVisible(false);
    pKeyerCatSteuerung->SetVisible(true);
    const String name = Ctrl() ? Ctrl()->GetCatTyp(nr) : String();
    const String n = IntToStr(nr);
    // The number is inserted before translation, so the text looked up is the whole sentence with
    // "TRX 1" or "TRX 2" in it. The type name is added afterwards and is not translated.
    rKeyerCat->SetCaption(Uebersetze(u"CW über CAT-Befehle an TRX " + n + u" eingestellt") + u" (" + name + u" )");
    rKeyerTestCat->SetCaption(Uebersetze(u"CW über CAT-Befehle an TRX " + n + u" testen") + u" (" + name + u")");
    rKeyerCat->SetEnabled(true);
    rKeyerTestCat->SetEnabled(true);
}

// Adapts the "CAT - TRX 1" or "CAT - TRX 2" choice to a change in the CAT settings; other numbers
// are ignored. Fuelle tests whether these buttons are enabled before it restores a stored
// transceiver number, so what is disabled here decides what it can select.
void TEinstellungenKVFormKeyer::setKeyerNachCat(Integer Nr, bool reset, Integer Manu, const String& Typ) {
    if (Nr != 1 && Nr != 2) return;
    TRadioButton* b = Nr == 1 ? rKeyerCatTRX1 : rKeyerCatTRX2;
    const String caption = Uebersetze(Nr == 1 ? u"CAT - TRX 1 nutzen" : u"CAT - TRX 2 nutzen");
    if (reset) {
        b->SetCaption(caption + u" (---)");
        b->SetEnabled(false);
        b->SetChecked(false);
        return;
    }
    b->SetCaption(caption + u" (" + Typ + u")");
    // In this page's manufacturer list, positions 1 and 3 are ICOM and YAESU, the two that
    // CatMoeglich rules out as well. The button is also blocked if the setup's CAT number is the
    // other one: with CAT_Nr 2, TRX 1 is disabled.
    if (Manu == 1 || Manu == 3 || Setups().getGeraete()->CAT.CAT_Nr != Nr) {
        b->SetEnabled(false);
        b->SetChecked(false);
    }
}

// Loads the record into the controls. The order is essential: each list is filled before its
// selection is set, and each change handler runs before the values it would overwrite. The page
// can be filled repeatedly.
void TEinstellungenKVFormKeyer::Fuelle(const TEinstellungenKVCtrlRec& R) {
    const TEinstellungenKVCtrlRecAlleKeyer& k = R.alleKeyer;
    // Marks the first fill as done when the method ends, also by an exception. The manufacturers
    // are appended only while start is false, so a second fill does not add them twice.
    struct TStart {
        bool& s;
        ~TStart() { s = true; }
    } merke{start};
    if (!start)
        for (const String& m : R.cbxTrxManufactKeyerCat_ts) cbxTrxManufactKeyerCat->Items().Add(m);
    for (TComboBox* b : {cbxComportKeyerWinKey, cbxComportkeyerPTT, cbxTrxManufactKeyerCat, cbxTrxTypsortkeyercat,
                         cbxTrxTypunsortkeyerCat, cbxComportKeyercat})
        b->SetItemIndex(-1);
    WaehleIndex(cbxComportKeyerWinKey, k.rKeyerWinkey_RS232.Port_i);
    check1SBKeyerWinKey->SetChecked(k.rKeyerWinkey_RS232.Stop1Bit_b);
    checkVCCKeyerWinKey->SetChecked(k.rKeyerWinkey_RS232.VCC_b);
    WaehleText(cbxComBaudKeyerWinKey, k.rKeyerWinkey_RS232.Baud_s);
    eKeyer_Winkey_Speed->SetValue(k.eKeyer_Winkey_BPMSpeed_i);
    // Called after the port index is set, because it derives the panel and the availability of the
    // WinKeyer choice from that index. The same holds for PTTPortChange below.
    WinkeyPortChange();
    WaehleIndex(cbxComportkeyerPTT, k.rKeyerPTT_RS232.Port_i);
    check1SBKeyerPTT->SetChecked(k.rKeyerPTT_RS232.Stop1Bit_b);
    checkVCCKeyerPTT->SetChecked(k.rKeyerPTT_RS232.VCC_b);
    WaehleText(cbxComBaudKeyerPTT, k.rKeyerPTT_RS232.Baud_s);
    eKeyer_PTT_Speed->SetValue(k.eKeyer_PTT_BPMSpeed_i);
    WaehleIndex(cbxComLineKeyerPTT, k.cbxComLineKeyerPTT_i);
    PTTPortChange();
    // The position in this array is the stored keyer type: 0 none, 1 sound card, 2 WinKeyer, 3
    // PTT, 4 CAT. Lies writes the same numbers, so both must change together. A value outside 0 to
    // 4 selects none of them.
    TRadioButton* wahl[] = {rKeyerNone, rKeyerSound, rKeyerWinKey, rKeyerPTT, rKeyerCat};
    for (Integer i = 0; i < 5; ++i) wahl[i]->SetChecked(i == k.keyer_typ_i);
    // Sound card: the devices the sound layer names; a stored one that is gone shows "---".
    cbKeyer_Sound_Geraet->Items().Clear();
    // Without a sound layer the list holds just the "---" added below.
    if (ISoundSS* s = StationsGeraete().Sound()) {
        TStringList l;
        s->GetOutDevices(l);
        for (Integer i = 0; i < l.Count(); ++i) cbKeyer_Sound_Geraet->Items().Add(l[i]);
    }
    cbKeyer_Sound_Geraet->Items().Insert(0, u"---");
    // WaehleText leaves the selection alone if it finds nothing, so "---" has to be selected first
    // to serve as the fallback.
    cbKeyer_Sound_Geraet->SetItemIndex(0);
    WaehleText(cbKeyer_Sound_Geraet, k.cbKeyer_Sound_Geraet_s);
    // Follows the loop that selected the keyer type: if the type is sound card but the device is
    // gone, this call takes the selection away again.
    SoundGeraetChange();
    WaehleIndex(cbKeyer_Sound_Volume, k.eKeyer_Sound_Volume_i);
    eKeyer_Sound_Freq->SetValue(k.eKeyer_Sound_Freq_i);
    eKeyer_Sound_Speed->SetValue(k.eKeyer_Sound_BPMSpeed_i);
    WaehleIndex(cbKeyer_Sound_Zeichenabstand, k.cbKeyer_Sound_Zeichenabstand_i);
    WaehleIndex(cbxTrxManufactKeyerCat, k.rKeyerCAT.Hersteller_i);
    // Fills the type lists for the manufacturer just selected; before that, the stored type name
    // could not be found in them. If the name is not among the types, the first one stays
    // selected.
    cbxTrxManufactKeyerCatChange();
    WaehleText(cbxTrxTypunsortkeyerCat, k.rKeyerCAT.Typname_s);
    // The transceiver choice has to stand before TypChange runs below, because TypChange reads
    // these buttons to decide whether CAT is available. A stored 1 or 2 whose button is disabled
    // changes nothing.
    if (k.keyer_cat_trxnr_i == 0) {
        rKeyerCatTRXanderer->SetChecked(true);
    } else if (k.keyer_cat_trxnr_i == 1 && rKeyerCatTRX1->Enabled()) {
        rKeyerCatTRX1->SetChecked(true);
        pKeyerCatTRXanderer->SetVisible(false);
    } else if (k.keyer_cat_trxnr_i == 2 && rKeyerCatTRX2->Enabled()) {
        rKeyerCatTRX2->SetChecked(true);
        pKeyerCatTRXanderer->SetVisible(false);
    }
    cbxTrxTypsortkeyercat->SetItemIndex(cbxTrxTypsortkeyercat->Items().IndexOf(cbxTrxTypunsortkeyerCat->Text()));
    // Repeated because the stored type may differ from the first one, which the manufacturer
    // handler used. The condition matters: for an excluded manufacturer, TypChange could enable
    // the CAT choices that the handler has just disabled.
    if (CatMoeglich()) TypChange(false);
    // The address, like the baud rate below, must come after TypChange, which overwrites the
    // address and refills the baud list with its own preselection.
    edtIcomAdrkeyerCat->SetText(k.rKeyerCAT.RS232.CIV_s);
    WaehleIndex(cbxComportKeyercat, k.rKeyerCAT.RS232.Port_i);
    check1SBkeyercat->SetChecked(k.rKeyerCAT.RS232.Stop1Bit_b);
    checkVCCkeyercat->SetChecked(k.rKeyerCAT.RS232.VCC_b);
    WaehleText(cbxComBaudkeyercat, k.rKeyerCAT.RS232.Baud_s);
    eKeyer_CAT_Speed->SetValue(k.eKeyer_CAT_BPMSpeed_i);
}

void TEinstellungenKVFormKeyer::Lies(TEinstellungenKVCtrlRec& R) {
    TEinstellungenKVCtrlRecAlleKeyer& k = R.alleKeyer;
    // If no button is selected, for example after the chosen method's port was removed, the result
    // is 0, no keyer.
    k.keyer_typ_i = rKeyerSound->Checked()    ? 1
                    : rKeyerWinKey->Checked() ? 2
                    : rKeyerPTT->Checked()    ? 3
                    : rKeyerCat->Checked()    ? 4
                                              : 0;
    k.cbKeyer_Sound_Geraet_s = cbKeyer_Sound_Geraet->Text();
    k.eKeyer_Sound_Volume_i = cbKeyer_Sound_Volume->ItemIndex();
    k.eKeyer_Sound_Freq_i = eKeyer_Sound_Freq->Value();
    k.eKeyer_Sound_BPMSpeed_i = eKeyer_Sound_Speed->Value();
    k.cbKeyer_Sound_Zeichenabstand_i = cbKeyer_Sound_Zeichenabstand->ItemIndex();
    // The order is port, supply, stop bit, baud rate. The two check boxes have the same type, so
    // swapping them would still compile but store each value in the other's field.
    auto linie = [](TEinstellungenKVCtrlRecRS232& r, TComboBox* port, TCheckBox* vcc, TCheckBox* stop1, TComboBox* baud) {
        r.Port_i = port->ItemIndex();
        r.VCC_b = vcc->Checked();
        r.Stop1Bit_b = stop1->Checked();
        r.Baud_s = baud->Text();
    };
    linie(k.rKeyerWinkey_RS232, cbxComportKeyerWinKey, checkVCCKeyerWinKey, check1SBKeyerWinKey, cbxComBaudKeyerWinKey);
    k.eKeyer_Winkey_BPMSpeed_i = eKeyer_Winkey_Speed->Value();
    linie(k.rKeyerPTT_RS232, cbxComportkeyerPTT, checkVCCKeyerPTT, check1SBKeyerPTT, cbxComBaudKeyerPTT);
    k.eKeyer_PTT_BPMSpeed_i = eKeyer_PTT_Speed->Value();
    k.cbxComLineKeyerPTT_i = cbxComLineKeyerPTT->ItemIndex();
    // The port stored here is the COM number less one, as this list has no "-" entry.
    linie(k.rKeyerCAT.RS232, cbxComportKeyercat, checkVCCkeyercat, check1SBkeyercat, cbxComBaudkeyercat);
    k.eKeyer_CAT_BPMSpeed_i = eKeyer_CAT_Speed->Value();
    // Index and name both come from the unsorted list. Fuelle restores the type by its name, so a
    // changed order of types does no harm there.
    k.rKeyerCAT.TypTemp_i = cbxTrxTypunsortkeyerCat->ItemIndex();
    k.rKeyerCAT.Typname_s = cbxTrxTypunsortkeyerCat->Text();
    k.rKeyerCAT.Hersteller_i = cbxTrxManufactKeyerCat->ItemIndex();
    k.rKeyerCAT.RS232.CIV_s = edtIcomAdrkeyerCat->Text();
    k.keyer_cat_trxnr_i = rKeyerCatTRX1->Checked() ? 1 : rKeyerCatTRX2->Checked() ? 2 : 0;
}

void TEinstellungenKVFormKeyer::btnKeyerTexteClick() {
    // Uses the selection as it stands on the page, even if it has not been stored yet. With
    // nothing selected the type is eKeyerNone.
    const enumKeyerTyp art = rKeyerSound->Checked()    ? eKeyerSound
                             : rKeyerWinKey->Checked() ? eKeyerWinKey
                             : rKeyerPTT->Checked()    ? eKeyerPTT
                             : rKeyerCat->Checked()    ? eKeyerCat
                                                       : eKeyerNone;
    if (Ctrl()) Ctrl()->KeyerTexte(art);
}

void TEinstellungenKVFormKeyer::btnConKeyerClick() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    // ConKeyer receives only the keyer type and the text, no port or speed, so the page's settings
    // have to be taken over beforehand.
    c->KeyerUebernahme();
    struct TTest {
        TRadioButton* b;
        enumKeyerTyp art;
    };
    // The order sets the priority of the fallback below: with PTT and CAT enabled and no test
    // button selected, PTT is tested.
    const TTest tests[] = {{rKeyerTestSound, eKeyerSound},
                           {rKeyerTestWinkey, eKeyerWinKey},
                           {rKeyerTestPTT, eKeyerPTT},
                           {rKeyerTestCat, eKeyerCat}};
    const TTest* gewaehlt = nullptr;
    for (const TTest& t : tests)
        if (t.b->Checked()) gewaehlt = &t;
    // Nothing selected: take the first method that is enabled and show that by selecting its
    // button.
    if (!gewaehlt)
        for (const TTest& t : tests)
            if (t.b->Enabled()) {
                t.b->SetChecked(true);
                gewaehlt = &t;
                break;
            }
    // Reached when no test button is selected and none is enabled, that is, when no keyer is set
    // up.
    if (!gewaehlt) {
        Messages().qkHinweis(Uebersetze(u"CW-Keyer"), Uebersetze(u"Kein Keyer eingestellt."),
                                 Uebersetze(u"Stellen Sie über die Reiter einen Keyer ein."), false);
        return;
    }
    // If the connection fails the buttons stay as they are, so the user can try again and is free
    // to leave the tab.
    if (c->ConKeyer(gewaehlt->art, StringToAnsi(qkEdit1->Text()))) {
        btnConKeyer->SetEnabled(false);
        btnDiscKeyer->SetEnabled(true);
    }
}

void TEinstellungenKVFormKeyer::btnDiscKeyerClick() {
    // The buttons are reset in any case, with or without a controller, so the tab cannot remain
    // locked after this click.
    if (Ctrl()) Ctrl()->DiscKeyer(true);
    btnConKeyer->SetEnabled(true);
    btnDiscKeyer->SetEnabled(false);
}

void TEinstellungenKVFormKeyer::pageskeyerChanging(bool& AllowChange) {
    // Only leaving the test tab during a running test is stopped. In other cases AllowChange keeps
    // the value it came with.
    if (pageskeyer->ActivePage() != tabKeyerTest || !btnDiscKeyer->Enabled()) return;
    Messages().qkHinweis(Uebersetze(u"Keyer-Einstellungen"), Uebersetze(u"Keyer testen"),
                             Uebersetze(u"Vor Wechsel muß der Schalter \"Trennen\" betätigt werden."), false);
    AllowChange = false;
}
