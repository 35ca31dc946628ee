/*
 * Builds the page for up to four transceivers and runs a test connection to one of them. Fuelle
 * moves the record into the controls and Lies reads them back; on the way in, each maker goes
 * through ManuChange and each type through TypChange, which ask the controller from Ctrl() for the
 * matching types, baud rates and address. Because those two overwrite dependent controls, Fuelle
 * has to set the stored values after them. For the test, btnConcatClick connects and starts
 * TimerCAT, TimerCATTimer polls on its ticks, and btnDisccatClick stops it again. The enabled
 * state of btnDisccat marks a running connection.
 */
#include "settings/seite_cat.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/classes.h"
#include "settings/seite_geraete_teile.h"

#include <algorithm>

using namespace kv::detail::geraeteseite;

namespace {

// Indexed by the transceiver number, which counts from 1, so entry 0 is only a filler. TypChange
// appends the type name and the closing bracket.
const char16_t* const kPrefix[5] = {u"", u"TRX 1 (", u"TRX 2 (", u"TRX 3 (", u"TRX 4 ("};

// The number is put in before the translation, so Uebersetze gets the finished text, such as "TRX
// 2 ändern", and not a pattern.
String Nummer(const char16_t* vorne, Integer n, const char16_t* hinten) {
    return Uebersetze(String(vorne) + IntToStr(n) + hinten);
}

// Replaces the whole list, so a caller has to choose the selected entry anew afterwards.
void FuelleListe(TComboBox* c, const TStringList& l) {
    c->Items().Clear();
    for (Integer i = 0; i < l.Count(); ++i) c->Items().Add(l[i]);
}

}  // namespace

TEinstellungenKVFormCAT::TEinstellungenKVFormCAT(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormCAT") {
    TPanel* p = PanelInhalt;
    pagescat = Neu<TPageControl>(this, p, u"pagescat");
    pagescat->SetBounds(4, 34, 600, 500);
    auto tab = [&](const char16_t* name, const char16_t* caption) {
        auto* t = new TTabSheet(this);
        t->SetName(name);
        t->SetPageControl(pagescat);
        t->SetCaption(Uebersetze(caption));
        return t;
    };
    tabcatallgemein = tab(u"tabcatallgemein", u"  allgemein  ");
    trx[1].tab = tab(u"tabcat1_", u"  TRX 1 ändern  ");
    trx[2].tab = tab(u"tabcat2", u"  TRX 2 ändern  ");
    trx[3].tab = tab(u"tabcat3", u"TRX 3");
    trx[4].tab = tab(u"tabcat4", u"TRX 4");
    tabcattest = tab(u"tabcattest", u"  Test  ");

    // Tab "allgemein".
    TWinControl* a = tabcatallgemein;
    Marke(this, a, u"Auswahl des TRX", 8, 8, 400, 18, true);
    rcataus = Radio(this, a, u"rcataus", u"kein TRX angeschlossen und eingeschaltet", 16, 30, 560);
    trx[1].rcat = Radio(this, a, u"rcat1_", u"TRX 1 ist eingeschaltet und soll genutzt werden", 16, 54, 560);
    trx[2].rcat = Radio(this, a, u"rcat2", u"TRX 2 ist eingeschaltet und soll genutzt werden", 16, 78, 560);
    trx[3].rcat = Radio(this, a, u"rcat3", u"TRX3", 16, 102, 560);
    trx[4].rcat = Radio(this, a, u"rcat4", u"TRX4", 16, 126, 560);
    // The handler that carries this choice over to the test tab is attached only at the end of the
    // constructor, so the first test button is ticked separately further down.
    trx[1].rcat->SetChecked(true);
    checkautocat = Box(this, a, u"checkautocat", u"automatisch starten", 16, 156, 560);
    checkverzoegertcat = Box(this, a, u"checkverzoegertcat",
                             u"verzögert beenden (falls beim Schließen der QSO-Eingabe ein Fehler auftritt)", 16, 180,
                             560);
    Marke(this, a, u"Abfrageautomatik", 8, 212, 400, 18, true);
    // The polling choice is a group of its own.
    auto* abfrage = Neu<TPanel>(this, a, u"panelcatabfrage");
    abfrage->SetCaption(String());
    abfrage->SetBevelOuter(bvNone);
    abfrage->SetBounds(8, 232, 580, 150);
    rcatintervall =
        Radio(this, abfrage, u"rcatintervall", u"regelmäßige Abfrage im Intervall (empfohlen)", 8, 2, 560);
    Marke(this, abfrage, u"Abfrageintervall:", 24, 34, 120);
    _trackcat = Neu<TTrackBar>(this, abfrage, u"_trackcat");
    // The position is the timer interval in milliseconds without conversion, so the range runs
    // from 100 ms to 4 seconds, as the two labels below the bar say.
    _trackcat->SetMin(100);
    _trackcat->SetMax(4000);
    _trackcat->SetFrequency(100);
    _trackcat->SetPosition(1000);
    _trackcat->SetBounds(150, 28, 380, 30);
    // Attached only after the position is set: TimerCAT is created further down, and a change
    // raised before that would reach a pointer that is not set yet.
    _trackcat->OnChange = [this](TObject*) { TimerCAT->SetInterval(_trackcat->Position()); };
    Marke(this, abfrage, u"Abfrage sehr oft (alle 100 ms)", 150, 60, 190);
    Marke(this, abfrage, u"Abfrage selten (alle 4 sec)", 360, 60, 190);
    rcatabfrage = Radio(this, abfrage, u"rcatabfrage",
                        u"Abfrage nur unmittelbar während der Eingabe eines Rufzeichens", 8, 86, 560);
    checkcatstandardtimerV2 = Box(this, a, u"checkcatstandardtimerV2",
                                  u"Standardtimer (nur deaktivieren, wenn CPU auf Volllast geht)", 16, 390, 500);
    checkcatstandardtimerV2->SetChecked(true);
    checkcatstandardtimerV3 = Box(this, a, u"checkcatstandardtimerV3", u"V3", 16, 414, 200);
    // The two boxes stay hidden and serve as storage: Fuelle and Lies pass the record's
    // three-valued timer setting through them.
    checkcatstandardtimerV2->SetVisible(false);
    checkcatstandardtimerV3->SetVisible(false);

    // Needs the four tabs made above, as each one is the parent of its transceiver's controls.
    for (Integer n = 1; n <= 4; ++n) BaueTrx(n);

    // Tab "Test".
    TWinControl* t = tabcattest;
    Marke(this, t,
         u"Über diese Funktion können Sie feststellen, ob die TRX-Einstellungen korrekt sind und das Programm "
         u"Werte für Frequenz und Mode empfangen kann.",
         8, 6, 580, 34);
    trx[1].rtest = Radio(this, t, u"rcattest1_", u"TRX 1 ist eingeschaltet und soll genutzt werden", 16, 44, 560);
    trx[2].rtest = Radio(this, t, u"rcattest2", u"TRX 2 ist eingeschaltet und soll genutzt werden", 16, 66, 560);
    trx[3].rtest = Radio(this, t, u"rcattest3", u"TRX3", 16, 88, 560);
    trx[4].rtest = Radio(this, t, u"rcattest4", u"TRX4", 16, 110, 560);
    trx[1].rtest->SetChecked(true);
    checkprotokollcat = Box(this, t, u"checkprotokollcat", u"Protokoll (für Hotline)", 16, 138, 300);
    // Takes effect on the click itself and does not wait for Lies.
    checkprotokollcat->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->AktiviereProtokoll(checkprotokollcat->Checked());
    };
    Marke(this, t,
         u"Wenn es Probleme mit der Ansprache der TRX gibt, können Sie die Protokollfunktion aktivieren, dann "
         u"verbinden, am TRX einige Frequenzen und Modi einstellen, dann wieder trennen und die Protokolldatei an "
         u"die Hotline senden.",
         16, 162, 570, 50);
    Marke(this, t, u"Diese Datei liegt im Temp-Verzeichnis von Korvane und heißt RS232Protokoll.txt.", 16, 212, 570);
    btnConcat = Knopf(this, t, u"btnConcat", u"Verbinden", 16, 236, 120);
    btnConcat->OnClick = [this](TObject*) { btnConcatClick(); };
    btnDisccat = Knopf(this, t, u"btnDisccat", u"Trennen", 144, 236, 120);
    btnDisccat->OnClick = [this](TObject* s) { btnDisccatClick(s); };
    Marke(this, t, u"ermittelte Werte", 8, 272, 300, 18, true);
    // Makes a caption with a value label beside it and returns the value label, which shows "_"
    // until something is read.
    auto wert = [&](const char16_t* caption, Integer y) {
        Marke(this, t, caption, 16, y, 100);
        return Marke(this, t, u"_", 120, y, 460);
    };
    lblModecat = wert(u"Mode:", 294);
    lblQrgcat = wert(u"QRG:", 314);
    lblTimecat = wert(u"Abfragezeit:", 334);
    lblTrxInfo = wert(u"TRX-Typ:", 354);
    Marke(this, t, u"vom TRX gesendete Zeichenfolgen", 8, 378, 400, 18, true);
    memStrRxcat = Neu<TMemo>(this, t, u"memStrRxcat");
    memStrRxcat->SetBounds(16, 398, 570, 24);
    memStrRxcat->SetReadOnly(true);
    memAllRxcat = Neu<TMemo>(this, t, u"memAllRxcat");
    memAllRxcat->SetBounds(16, 426, 570, 40);
    memAllRxcat->SetScrollBars(ssVertical);
    memAllRxcat->SetReadOnly(true);

    TimerCAT = new TTimer(this);
    TimerCAT->SetEnabled(false);
    // Only a starting value: moving the track bar or connecting replaces it with the bar's
    // position.
    TimerCAT->SetInterval(300);

    // FormCreate.
    pagescat->SetActivePage(tabcatallgemein);
    TimerCAT->OnTimer = [this](TObject*) { TimerCATTimer(); };
    btnDisccat->SetEnabled(false);
    btnConcat->SetEnabled(true);
    // Hidden, but still filled by Fuelle and read by Lies, so the stored setting survives a pass
    // through the page.
    for (Integer n = 1; n <= 4; ++n) trx[size_t(n)].safemode->SetVisible(false);
    // Without this switch transceivers 3 and 4 are only hidden. Their controls exist all the same,
    // so the loops over 1 to 4 need no special case and the record keeps their values.
    const bool vier = KV7Fkt(eKV7FktAllg);
    for (Integer n = 3; n <= 4; ++n) {
        TTrx& x = trx[size_t(n)];
        // The page control shows the active sheet only: a sheet made visible here would lie over it.
        if (!vier) x.tab->SetVisible(false);
        x.tab->SetTabVisible(vier);
        x.rcat->SetVisible(vier);
        x.rtest->SetVisible(vier);
    }
    // The page control stands at the page's bottom edge, or fills the page in the right-hand layout.
    pagescat->SetAlign(KV7Fkt(eKV7FktRechts) ? alClient : alBottom);
    PanelInhalt->OnResize = [this](TObject*) { PanelInhaltResize(); };
    pagescat->OnChanging = [this](TObject*, bool& allow) { pagescatChanging(allow); };
    for (Integer n = 1; n <= 4; ++n) {
        TRadioButton* r = trx[size_t(n)].rcat;
        TRadioButton* rt = trx[size_t(n)].rtest;
        // Works in one direction only: the transceiver chosen for use is also preset for the test,
        // while a choice on the test tab leaves the one in use alone.
        r->OnClick = [r, rt](TObject*) {
            if (r->Checked()) rt->SetChecked(true);
        };
    }
    // The dialog keeps a handler that points to this page, so the destructor has to take it out
    // again.
    if (AOwner) AOwner->SetMessageHandler(WMPort1Daten, [this](TMessage& m) { WMCatZeichen(m); });
}

// After this no message can reach the destroyed page through the captured pointer. A page without
// an owner never registered a handler.
TEinstellungenKVFormCAT::~TEinstellungenKVFormCAT() {
    if (AOwner_) AOwner_->SetMessageHandler(WMPort1Daten, nullptr);
}

void TEinstellungenKVFormCAT::PanelInhaltResize() {
    // A bottom-aligned page control keeps its height: it takes all but the top 100 units.
    if (pagescat->Align() == alClient) return;
    // The 100 units are scaled to the screen first. With a client height of 560 and a scaled value
    // of 150 the control gets 410; a panel lower than that value gives 0 instead of a negative
    // height.
    pagescat->SetHeight(std::max<Integer>(0, PanelInhalt->ClientHeight() - Wert2ScreenX(100, eFontFaktorWidth)));
}

// Creates the controls of one transceiver on its tab and stores them in trx[n]. The handlers
// capture n, not a reference to the entry. Maker and type lie on the tab itself, the rest on the
// panel steuerung, so that ManuChange can hide it in one step while no maker is chosen.
void TEinstellungenKVFormCAT::BaueTrx(Integer n) {
    TTrx& x = trx[size_t(n)];
    TWinControl* t = x.tab;
    // Control names end in "1_" for the first transceiver and in the plain number for the others,
    // as in cbxComportcat1_ and cbxComportcat2.
    const String z = IntToStr(n) + (n == 1 ? u"_" : u"");
    Marke(this, t, u"Geräte-Einstellungen", 8, 8, 300, 18, true);
    TLabel* lManu = Marke(this, t, u"TRX-Hersteller", 16, 34, 120);
    x.manu = Liste(this, t, u"cbxTrxManufact" + z, 150, 30, 180);
    // Index 0 means no maker. Fuelle recognises the untouched list by its four entries before it
    // appends more, so a change in their number has to be made there too.
    Eintraege(x.manu, {u"---", u"ICOM", u"KENWOOD", u"YAESU"});
    x.manu->OnChange = [this, n](TObject*) { ManuChange(n); };
    x.lTyp = Marke(this, t, u"TRX-Typ", 16, 62, 120);
    x.typsort = Liste(this, t, u"cbxTrxTypsort" + z, 150, 58, 180);
    x.typsort->SetVisible(false);
    x.typsort->OnChange = [this, n](TObject*) { TypChange(n, true); };
    // Holds the same types as typsort but in the controller's order, and stays hidden. Its index
    // is the one passed to the controller and stored in the record, while the operator picks from
    // typsort.
    x.typunsort = Liste(this, t, u"cbxTrxTypunsort" + z, 340, 58, 180);
    x.typunsort->SetVisible(false);
    x.typunsort->SetTabStop(false);
    x.typunsort->OnChange = [this, n](TObject*) { TypChange(n, false); };

    x.steuerung = Neu<TPanel>(this, t, n == 1 ? String(u"pcatsteuerung1_") : u"pCatSteuerung" + IntToStr(n));
    x.steuerung->SetCaption(String());
    x.steuerung->SetBevelOuter(bvNone);
    x.steuerung->SetBounds(4, 84, 690, 380);
    TWinControl* s = x.steuerung;
    x.lPort = Marke(this, s, u"COM-Port", 12, 6, 120);
    x.port = Liste(this, s, u"cbxComportcat" + z, 146, 2, 80);
    PortListe(x.port, false, 50);
    x.stop1 = Box(this, s, u"check1SBcat" + z, u"nur 1 Stopbit", 240, 4, 200);
    x.lBaud = Marke(this, s, u"Baudrate", 12, 34, 120);
    x.baud = Liste(this, s, u"cbxComBaudcat" + z, 146, 30, 100);
    x.vcc = Box(this, s, u"checkVCCcat" + z, u"Stromversorgung aus der RS232", 260, 32, 300);
    x.safemode = Box(this, s, u"csafemode" + z, u"Safemode", 12, 58, 200);
    x.lCiv = Marke(this, s, u"CIV-Adresse (HEX)", 12, 62, 130);
    x.civ = Neu<TEdit>(this, s, u"edtIcomAdr" + z);
    x.civ->SetBounds(146, 58, 50, 23);
    // Two hexadecimal digits, which is one byte.
    x.civ->SetMaxLength(2);
    x.civ->SetCharCase(ecUpperCase);
    x.civ->SetText(u"58");
    x.civ->OnKeyPress = [](TObject*, Char& k) { CIVTaste(k); };
    x.weitere = Knopf(this, s, u"btncatweitere" + IntToStr(n), u"erweiterte Einstellungen", 380, 56, 200);
    x.lnManu = Linie(this, t, lManu, x.manu);
    x.lnTyp = Linie(this, t, x.lTyp, x.typsort);
    x.lnPort = Linie(this, s, x.lPort, x.port);
    x.lnBaud = Linie(this, s, x.lBaud, x.baud);
    x.lnCiv = Linie(this, s, x.lCiv, x.civ);
    x.weitere->OnClick = [this, n](TObject*) {
        if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->CATWeitere(n);
    };
    Marke(this, s, u"Gerätesteuerung", 4, 92, 300, 18, true);
    x.nmoder = Box(this, s, u"ecatnmoder" + z, u"Mode nicht abfragen", 12, 114, 560);
    auto* zur = Neu<TCheckBox>(this, s, u"eCATzurueck" + z);
    zur->SetCaption(Uebersetze(u"nach Übernahme einer Meldung aus dem DXCluster in die QSO-Eingabe TRX auf "
                               u"ursprüngliche Frequenz zurücksetzen (wenn CAT aktiviert)"));
    zur->SetWordWrap(true);
    zur->SetBounds(12, 138, 676, 40);
    zur->SetChecked(true);
    x.zurueck = zur;
    x.nmode = Box(this, s, u"ecatnmode" + z, u"bei DXCluster-Übernahme Betriebsart nicht am TRX einstellen", 12,
                  182, 560);
}

// Fetches the types of the chosen maker and fills both type lists, then lets TypChange bring
// everything that depends on the type up to date. Without a controller the lists become empty.
void TEinstellungenKVFormCAT::ManuChange(Integer n) {
    TTrx& x = trx[size_t(n)];
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    TStringList l;
    if (c) c->CATManuChange(l, x.manu->ItemIndex());
    FuelleListe(x.typunsort, l);
    x.typunsort->SetItemIndex(l.Count() > 0 ? 0 : -1);
    // Sorted only after typunsort is filled, since that list must keep the controller's order.
    // From B, A, C the unsorted list has B at 0 and the sorted one has it at 1.
    l.Sort();
    FuelleListe(x.typsort, l);
    // Both -1, nothing selected, and 0, the "---" entry, count as no maker.
    const bool da = x.manu->ItemIndex() > 0;
    for (TControl* k : std::initializer_list<TControl*>{x.typsort, x.lTyp, x.port, x.lPort, x.baud, x.lBaud, x.steuerung,
                                                         x.lnTyp, x.lnPort, x.lnBaud})
        k->SetVisible(da);
    x.typunsort->SetItemIndex(x.typunsort->Items().Count() > 0 ? 0 : -1);
    // Passes false because typunsort has just been set to its first entry and typsort has to
    // follow it.
    TypChange(n, false);
}

// Aligns the two type lists, then reloads baud rates and address and updates the radio buttons and
// the tab caption. The address and the baud rate are overwritten here, so a caller with stored
// values must set them afterwards.
void TEinstellungenKVFormCAT::TypChange(Integer n, bool sortiert) {
    // Keeps the method from running inside itself, should setting one list's index raise the
    // change event of the other.
    if (typWechsel_) return;
    typWechsel_ = true;
    // Clears the flag on leaving the method, whichever way that happens; if it stayed set, later
    // type changes would be ignored.
    struct TEnde {
        bool& b;
        ~TEnde() { b = false; }
    } ende{typWechsel_};
    TTrx& x = trx[size_t(n)];
    // The lists are matched by text, as the same type has different indexes in them. A text that
    // is not found gives -1 and so no selection.
    if (sortiert) x.typunsort->SetItemIndex(x.typunsort->Items().IndexOf(x.typsort->Text()));
    else x.typsort->SetItemIndex(x.typsort->Items().IndexOf(x.typunsort->Text()));
    TStringList baud;
    String civ;
    Integer baudnr = -1;
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    // Without a controller the call is skipped and typ is false, so the transceiver is shown as
    // not set up. The -1 in baudnr stands for no baud rate unless the call sets another.
    const bool typ = c && c->CATTypChange(n, baud, x.manu->ItemIndex(), x.typunsort->ItemIndex(), civ, baudnr);
    FuelleListe(x.baud, baud);
    WaehleIndex(x.baud, baudnr);
    x.civ->SetText(civ);
    if (typ) {
        const String name = x.typunsort->Text();
        const String rest = Uebersetze(u"ist eingeschaltet und soll genutzt werden");
        x.rcat->SetCaption(String(kPrefix[n]) + name + u" ) " + rest);
        x.rtest->SetCaption(String(kPrefix[n]) + name + u") " + rest);
        x.rcat->SetEnabled(true);
        x.rtest->SetEnabled(true);
        x.tab->SetCaption(Nummer(u"TRX ", n, u" ändern"));
        if (c) c->setKeyerNachCat(n, false, x.manu->ItemIndex(), name);
    } else {
        // A transceiver without a type must not stay chosen. The disabled state is also what the
        // checks for a usable transceiver look at, here, in Fuelle and in btnConcatClick.
        x.rcat->SetChecked(false);
        x.rtest->SetChecked(false);
        x.rcat->SetEnabled(false);
        x.rtest->SetEnabled(false);
        const String nicht = Nummer(u"TRX ", n, u" nicht eingestellt");
        x.rcat->SetCaption(nicht);
        x.rtest->SetCaption(nicht);
        x.tab->SetCaption(Nummer(u"TRX ", n, u" einrichten"));
        if (c) c->setKeyerNachCat(n, true, 0, String());
    }
    // Only for a choice from the sorted list. Fuelle comes through here with false and settles
    // rcataus itself once the four transceivers are set up.
    if (sortiert) {
        bool eines = false;
        for (Integer k = 1; k <= 4; ++k) eines = eines || trx[size_t(k)].rcat->Enabled();
        rcataus->SetChecked(!eines);
    }
    // The address row shows only for types that come back with an address.
    const bool mitCiv = !civ.empty();
    x.civ->SetVisible(mitCiv);
    x.lCiv->SetVisible(mitCiv);
    x.lnCiv->SetVisible(mitCiv);
}

// The order matters: makers first, which fills the type lists, then the types, which fills the
// baud rates and resets the addresses, and only then the stored port, address and baud rate.
void TEinstellungenKVFormCAT::Fuelle(const TEinstellungenKVCtrlRec& R) {
    const TEinstellungenKVCtrlRecAlleCAT& a = R.alleCat;
    // Sets start when the method ends, so that only the first call sees it as false.
    struct TStart {
        bool& s;
        ~TStart() { s = true; }
    } merke{start};
    // Further makers from the record are appended once, behind the four fixed entries. Repeating
    // this on each call would add them again.
    if (!start && trx[1].manu->Items().Count() == 4)
        for (Integer n = 1; n <= 4; ++n)
            for (const String& m : R.cbxTrxManufact_ts) trx[size_t(n)].manu->Items().Add(m);
    // Drops the choices of an earlier fill before the record's values go in.
    for (Integer n = 1; n <= 4; ++n) {
        TTrx& x = trx[size_t(n)];
        x.manu->SetItemIndex(-1);
        x.typsort->SetItemIndex(-1);
        x.typunsort->SetItemIndex(-1);
    }
    trx[1].port->SetItemIndex(-1);
    // A CATNr_i of 0 ticks none of the four. If the chosen transceiver turns out to have no type,
    // TypChange unticks it again below.
    for (Integer n = 1; n <= 4; ++n)
        if (a.CATNr_i == n) trx[size_t(n)].rcat->SetChecked(true);
    rcataus->SetChecked(a.rcataus_b);
    for (Integer n = 1; n <= 4; ++n) {
        WaehleIndex(trx[size_t(n)].manu, a.rCAT[size_t(n)].Hersteller_i);
        ManuChange(n);
    }
    // ManuChange has selected the first type of each maker; the stored type replaces it by name,
    // so it does not depend on the position in the list.
    for (Integer n = 1; n <= 4; ++n) WaehleText(trx[size_t(n)].typunsort, a.rCAT[size_t(n)].Typname_s);
    // The selection was changed from code, so the sorted list and all that hangs on the type are
    // updated here explicitly.
    for (Integer n = 1; n <= 4; ++n) {
        TTrx& x = trx[size_t(n)];
        x.typsort->SetItemIndex(x.typsort->Items().IndexOf(x.typunsort->Text()));
        TypChange(n, false);
    }
    bool eines = false;
    for (Integer n = 1; n <= 4; ++n) eines = eines || trx[size_t(n)].rcat->Enabled();
    // With no usable transceiver, "none" is the only choice left, whatever the record says.
    if (!eines) rcataus->SetChecked(true);
    for (Integer n = 1; n <= 4; ++n) {
        TTrx& x = trx[size_t(n)];
        const TEinstellungenKVCtrlRecCAT& r = a.rCAT[size_t(n)];
        // Must come after the last TypChange, which puts the type's own address into this field.
        x.civ->SetText(r.RS232.CIV_s);
        WaehleIndex(x.port, r.RS232.Port_i);
    }
    _trackcat->SetPosition(a.trackcat_i);
    rcatintervall->SetChecked(a.rcatintervall_b);
    rcatabfrage->SetChecked(!a.rcatintervall_b);
    checkautocat->SetChecked(a.checkautocat_b);
    // Three values are spread over two boxes: 0 ticks V2 only, 1 ticks both, and 2 ticks neither.
    checkcatstandardtimerV2->SetChecked(a.checkcatstandardtimer_b == 0 || a.checkcatstandardtimer_b == 1);
    checkcatstandardtimerV3->SetChecked(a.checkcatstandardtimer_b == 1);
    checkcatstandardtimerV2->SetVisible(false);
    checkcatstandardtimerV3->SetVisible(false);
    checkverzoegertcat->SetChecked(a.checkverzoegertcat_b);
    for (Integer n = 1; n <= 4; ++n) {
        TTrx& x = trx[size_t(n)];
        const TEinstellungenKVCtrlRecCAT& r = a.rCAT[size_t(n)];
        x.vcc->SetChecked(r.RS232.VCC_b);
        x.stop1->SetChecked(r.RS232.Stop1Bit_b);
        x.zurueck->SetChecked(r.Zuruecksetzen_b);
        x.nmode->SetChecked(r.Modenichtsetzen_b);
        x.nmoder->SetChecked(r.modenichtabfragen_b);
        x.safemode->SetChecked(r.RS232.csafemode_b);
        // Chosen by text, as the list differs from type to type; it was filled by TypChange above.
        WaehleText(x.baud, r.RS232.Baud_s);
    }
}

void TEinstellungenKVFormCAT::Lies(TEinstellungenKVCtrlRec& R) {
    TEinstellungenKVCtrlRecAlleCAT& a = R.alleCat;
    // Stays 0 when none of the four is ticked.
    a.CATNr_i = 0;
    for (Integer n = 1; n <= 4; ++n)
        if (trx[size_t(n)].rcat->Checked()) a.CATNr_i = Byte(n);
    a.rcataus_b = rcataus->Checked();
    for (Integer n = 1; n <= 4; ++n) {
        const TTrx& x = trx[size_t(n)];
        TEinstellungenKVCtrlRecCAT& r = a.rCAT[size_t(n)];
        r.RS232.Port_i = x.port->ItemIndex();
        r.RS232.VCC_b = x.vcc->Checked();
        r.RS232.Stop1Bit_b = x.stop1->Checked();
        r.RS232.Baud_s = x.baud->Text();
        // The index refers to the controller's order and not to the sorted list the operator sees.
        // Fuelle restores the type from the name.
        r.TypTemp_i = x.typunsort->ItemIndex();
        r.Typname_s = x.typunsort->Text();
        r.Hersteller_i = x.manu->ItemIndex();
        r.RS232.CIV_s = x.civ->Text();
        r.Zuruecksetzen_b = x.zurueck->Checked();
        r.Modenichtsetzen_b = x.nmode->Checked();
        r.modenichtabfragen_b = x.nmoder->Checked();
        r.RS232.csafemode_b = x.safemode->Checked();
    }
    a.trackcat_i = _trackcat->Position();
    // If neither button is ticked, the interval is taken as the default.
    a.rcatintervall_b = rcatintervall->Checked() || (!rcatintervall->Checked() && !rcatabfrage->Checked());
    a.checkautocat_b = checkautocat->Checked();
    // Reverses the spread in Fuelle, and the order decides: with both boxes ticked V2 sets 0 first
    // and V3 then makes it 1. With neither it stays 2.
    a.checkcatstandardtimer_b = 2;
    if (checkcatstandardtimerV2->Checked()) a.checkcatstandardtimer_b = 0;
    if (checkcatstandardtimerV3->Checked()) a.checkcatstandardtimer_b = 1;
    a.checkverzoegertcat_b = checkverzoegertcat->Checked();
}

// Connects to the transceiver ticked on the test tab. The buttons and the timer change only if
// ConCat succeeds, so after a failure the page is ready for another try.
void TEinstellungenKVFormCAT::btnConcatClick() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    c->CatUebernahme();
    // Stays 0 if no button is both ticked and enabled; ConCat is called even then and its result
    // decides.
    Byte n = 0;
    for (Integer k = 1; k <= 4; ++k) {
        const TTrx& x = trx[size_t(k)];
        if (x.rtest->Checked() && x.rtest->Enabled()) n = Byte(k);
    }
    String text;
    if (!c->ConCat(n, text)) return;
    btnConcat->SetEnabled(false);
    btnDisccat->SetEnabled(true);
    lblTrxInfo->SetCaption(text);
    // Set from the track bar before the start, so the first tick already comes at the chosen
    // interval.
    TimerCAT->SetInterval(_trackcat->Position());
    TimerCAT->SetEnabled(true);
}

void TEinstellungenKVFormCAT::btnDisccatClick(TObject* Sender) {
    // Polling stops first, so that no tick reads while the connection is being closed.
    TimerCAT->SetEnabled(false);
    // A click on the button passes its sender, a call from code can pass null; DiscCat is told
    // which of the two it was.
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->DiscCat(Sender != nullptr, TimerCAT);
    btnDisccat->SetEnabled(false);
    btnConcat->SetEnabled(true);
}

void TEinstellungenKVFormCAT::TimerCATTimer() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    // The mode label doubles as a status line: its present text goes into ReadCat, and on failure
    // the text left in msg is shown there in place of a mode.
    String msg = lblModecat->Caption(), zeit, qrg, mode, empfang;
    if (c->ReadCat(msg, zeit, qrg, mode, empfang)) {
        lblTimecat->SetCaption(zeit);
        lblQrgcat->SetCaption(qrg);
        lblModecat->SetCaption(mode);
    } else {
        lblModecat->SetCaption(msg);
        lblModecat->Repaint();
    }
}

void TEinstellungenKVFormCAT::pagescatChanging(bool& AllowChange) {
    // The button is enabled only between a successful connect and the disconnect, so the change is
    // refused just for that time.
    if (pagescat->ActivePage() != tabcattest || !btnDisccat->Enabled()) return;
    Messages().qkHinweis(Uebersetze(u"CAT-Einstellungen"), Uebersetze(u"CAT testen"),
                             Uebersetze(u"Vor Wechsel muß der Schalter \"Trennen\" betätigt werden."), false);
    AllowChange = false;
}

void TEinstellungenKVFormCAT::CIVTaste(Char& Key) {
    const bool hex = (Key >= u'0' && Key <= u'9') || (Key >= u'A' && Key <= u'F') || (Key >= u'a' && Key <= u'f');
    // 8 is the backspace. Setting Key to 0 swallows the character; small letters pass, as the
    // field turns them into capitals.
    if (Key != 8 && !hex) Key = 0;
}

void TEinstellungenKVFormCAT::WMCatZeichen(TMessage& m) {
    String text;
    // Text is shown only if Empfangen accepts the message.
    if (Empfangen(m, text)) ZeigeEmpfang(memStrRxcat, memAllRxcat, text);
}

String TEinstellungenKVFormCAT::GetCatTyp(Integer n) const {
    // The array has an entry 0 without controls, so 0 has to be refused as well as numbers above
    // 4.
    if (n < 1 || n > 4) return String();
    const TComboBox* l = trx[size_t(n)].typunsort;
    return l->ItemIndex() >= 0 ? l->Text() : String();
}
