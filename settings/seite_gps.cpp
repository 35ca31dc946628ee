/*
 * Builds the GPS page and runs its reception test through the controller that Ctrl() returns.
 * Fuelle and Lies carry the settings between the controls and the GPS part of the record. In the
 * test, connecting starts TimerGPS, whose ticks call LiesGPS to show position and locator, while
 * received serial text arrives separately as a window message and goes to the two memos. The
 * controls other than the port list and its label sit on one panel, visible only while a port is
 * chosen.
 */
#include "settings/seite_gps.h"

#include "mainwin/window/program_messages.h"
#include "settings/seite_geraete_teile.h"

using namespace kv::detail::geraeteseite;

TEinstellungenKVFormGPS::TEinstellungenKVFormGPS(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormGPS") {
    TPanel* p = PanelInhalt;
    Marke(this, p, u"COM-Port", 16, 40, 100);
    cbxComportgps_ = Liste(this, p, u"cbxComportgps_", 130, 36, 80);
    // With "-" at index 0 the index equals the COM number, 7 for COM 7, so Port_i is stored and
    // restored without conversion.
    PortListe(cbxComportgps_, true, 30);
    cbxComportgps_->OnChange = [this](TObject*) { cbxComportgps_Change(); };

    pGPSEinstellungen = Neu<TPanel>(this, p, u"pGPSEinstellungen");
    pGPSEinstellungen->SetCaption(String());
    pGPSEinstellungen->SetBevelOuter(bvNone);
    pGPSEinstellungen->SetBounds(8, 66, 560, 420);
    TPanel* e = pGPSEinstellungen;
    checkVCCgps_ = Box(this, e, u"checkVCCgps_", u"Stromversorgung aus der RS232", 8, 4, 260);
    check1SBgps_ = Box(this, e, u"check1SBgps_", u"nur 1 Stopbit", 280, 4, 200);
    Marke(this, e, u"Baudrate", 8, 34, 100);
    cbxComBaudgps_ = Liste(this, e, u"cbxComBaudgps_", 122, 30, 100);
    Eintraege(cbxComBaudgps_, {u"1200", u"2400", u"4800", u"9600", u"19200", u"38400", u"57600", u"115200"});
    checkautogps_ = Box(this, e, u"checkautogps_", u"automatisch starten", 8, 60, 260);
    radiogps_ = Neu<TRadioGroup>(this, e, u"radiogps_");
    radiogps_->SetCaption(Uebersetze(u"Abfrage von Zeit und Position"));
    radiogps_->SetColumns(2);
    radiogps_->Items().Add(Uebersetze(u"ständig im Intervall"));
    radiogps_->Items().Add(Uebersetze(u"nur während  Calleingabe"));
    radiogps_->SetItemIndex(1);
    radiogps_->SetBounds(8, 86, 540, 46);
    Marke(this, e, u"Abfrageintervall:", 8, 142, 120);
    trackgps_ = Neu<TTrackBar>(this, e, u"trackgps_");
    trackgps_->SetMin(1000);
    trackgps_->SetMax(60000);
    trackgps_->SetFrequency(1000);
    trackgps_->SetPosition(1000);
    trackgps_->SetBounds(130, 136, 340, 30);
    // TimerGPS is created only further down, so the handler is attached after the start position
    // is set; a change reported earlier would use an unset pointer. The position serves directly
    // as milliseconds, 1000 to 60000.
    trackgps_->OnChange = [this](TObject*) { TimerGPS->SetInterval(trackgps_->Position()); };
    Marke(this, e, u"1 sec", 130, 166, 60);
    Marke(this, e, u"1 min", 430, 166, 60);

    auto* test = Neu<TPanel>(this, e, u"panelTestGPS");
    test->SetCaption(u"  " + Uebersetze(u"Test"));
    test->SetAlignment(taLeftJustify);
    test->Font().SetStyle(fsBold);
    test->SetBevelOuter(bvNone);
    test->SetBounds(0, 190, 556, 24);
    checkprotokollgps_ = Box(this, test, u"checkprotokollgps_", u"Protokoll (für Hotline)", 300, 1, 240);
    checkprotokollgps_->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->AktiviereProtokoll(checkprotokollgps_->Checked());
    };
    btnCongps_ = Knopf(this, e, u"btnCongps_", u"Verbinden", 8, 222, 120);
    btnCongps_->OnClick = [this](TObject*) { btnCongps_Click(); };
    btnDiscgps_ = Knopf(this, e, u"btnDiscgps_", u"Trennen", 136, 222, 120);
    btnDiscgps_->OnClick = [this](TObject*) { btnDiscgps_Click(); };
    cbxLoggps_ = Box(this, e, u"cbxLoggps_", u"im Fenster rechts loggen", 270, 218, 260);
    cbxTimerReadgps_ = Box(this, e, u"cbxTimerReadgps_", u"Intervallabfrage", 270, 240, 260);
    cbxTimerReadgps_->OnClick = [this](TObject*) { TimerGPS->SetEnabled(cbxTimerReadgps_->Checked()); };
    lbllatgps_ = Marke(this, e, u"_", 8, 264, 540);
    lbllonggps_ = Marke(this, e, u"_", 8, 284, 540);
    lbllocgps = Marke(this, e, u"_", 8, 304, 540);
    memStrRxgps_ = Neu<TMemo>(this, e, u"memStrRxgps_");
    memStrRxgps_->SetBounds(8, 328, 540, 24);
    memStrRxgps_->SetReadOnly(true);
    memAllRxgps_ = Neu<TMemo>(this, e, u"memAllRxgps_");
    memAllRxgps_->SetBounds(8, 356, 540, 60);
    memAllRxgps_->SetScrollBars(ssVertical);
    memAllRxgps_->SetReadOnly(true);

    TimerGPS = new TTimer(this);
    TimerGPS->SetEnabled(false);
    TimerGPS->SetInterval(100);
    TimerGPS->OnTimer = [this](TObject*) { LiesGPS(); };
    btnDiscgps_->SetEnabled(false);
    btnCongps_->SetEnabled(true);
    if (AOwner) AOwner->SetMessageHandler(WMPort2Daten, [this](TMessage& m) { WMGPSZeichen(m); });
    // Nothing is selected yet, so this hides the settings panel from the start.
    cbxComportgps_Change();
}

TEinstellungenKVFormGPS::~TEinstellungenKVFormGPS() {
    // The registered handler captured this page; left in place, a message arriving after the
    // page's destruction would reach a dead object.
    if (AOwner_) AOwner_->SetMessageHandler(WMPort2Daten, nullptr);
}

void TEinstellungenKVFormGPS::Fuelle(const TEinstellungenKVCtrlRec& R) {
    const TEinstellungenKVCtrlRecAlleGPS& g = R.alleGPS;
    cbxComportgps_->SetItemIndex(-1);
    // The list has 31 entries, so a stored index of 31 or more ends as -1, no selection.
    WaehleIndex(cbxComportgps_, g.RS232.Port_i);
    trackgps_->SetPosition(g.trackgps_i);
    radiogps_->SetItemIndex(g.radiogps_i);
    checkautogps_->SetChecked(g.checkautogps_b);
    checkVCCgps_->SetChecked(g.RS232.VCC_b);
    check1SBgps_->SetChecked(g.RS232.Stop1Bit_b);
    WaehleText(cbxComBaudgps_, g.RS232.Baud_s);
    // Called here so that the panel follows the index just set, whether or not the list reports a
    // change made by code.
    cbxComportgps_Change();
}

void TEinstellungenKVFormGPS::Lies(TEinstellungenKVCtrlRec& R) {
    TEinstellungenKVCtrlRecAlleGPS& g = R.alleGPS;
    g.RS232.Port_i = cbxComportgps_->ItemIndex();
    g.trackgps_i = trackgps_->Position();
    g.radiogps_i = radiogps_->ItemIndex();
    g.checkautogps_b = checkautogps_->Checked();
    g.RS232.VCC_b = checkVCCgps_->Checked();
    g.RS232.Stop1Bit_b = check1SBgps_->Checked();
    g.RS232.Baud_s = cbxComBaudgps_->Text();
}

// Both -1 (nothing selected) and 0 (the "-" entry) count as no port.
void TEinstellungenKVFormGPS::cbxComportgps_Change() { pGPSEinstellungen->SetVisible(cbxComportgps_->ItemIndex() > 0); }

void TEinstellungenKVFormGPS::btnCongps_Click() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    String meldung;
    // ConGPS gets no settings, only the string for its message, so the page's values have to be
    // taken over first.
    c->GPSUebernahme();
    if (c->ConGPS(meldung)) {
        btnCongps_->SetEnabled(false);
        btnDiscgps_->SetEnabled(true);
        // Replaces the 100 ms from the constructor. One second is the floor: a position of 500
        // would still give 1000.
        TimerGPS->SetInterval(std::max<Integer>(trackgps_->Position(), 1000));
        TimerGPS->SetEnabled(true);
        // Reads at once; otherwise the labels would not change until the first interval, up to 60
        // seconds, has passed.
        LiesGPS();
    } else {
        lbllatgps_->SetCaption(meldung);
        lbllatgps_->Repaint();
    }
}

void TEinstellungenKVFormGPS::btnDiscgps_Click() {
    // The page does not stop the timer itself but hands it to the controller along with the
    // disconnect.
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->DiscGPS(true, TimerGPS);
    btnDiscgps_->SetEnabled(false);
    cbxComportgps_->SetEnabled(true);
    cbxComBaudgps_->SetEnabled(true);
    btnCongps_->SetEnabled(true);
}

void TEinstellungenKVFormGPS::LiesGPS() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    String lat, lon, loc, text;
    if (c->ReadGPS(lat, lon, loc, text)) {
        lbllatgps_->SetCaption(lat);
        lbllonggps_->SetCaption(lon);
        lbllocgps->SetCaption(loc);
    } else {
        // On failure lat carries the message, while the longitude and locator labels keep their
        // last texts.
        lbllatgps_->SetCaption(lat);
        lbllatgps_->Repaint();
    }
}

void TEinstellungenKVFormGPS::WMGPSZeichen(TMessage& m) {
    String text;
    if (Empfangen(m, text)) ZeigeEmpfang(memStrRxgps_, memAllRxgps_, text);
}
