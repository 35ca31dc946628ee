#include "settings/seite_rotor.h"

#include "mainwin/window/program_messages.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "settings/seite_geraete_teile.h"
#include "ui/menus/geraete_rolle.h"

using namespace kv::detail::geraeteseite;

TEinstellungenKVFormRotor::TEinstellungenKVFormRotor(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormRotor") {
    TPanel* p = PanelInhalt;
    Marke(this, p, u"COM-Port", 16, 40, 100);
    cbxComportrotor_ = Liste(this, p, u"cbxComportrotor_", 130, 36, 80);
    PortListe(cbxComportrotor_, true, 30);
    cbxComportrotor_->OnChange = [this](TObject*) { cbxComportrotor_Change(); };
    check1SBrotor_ = Box(this, p, u"check1SBrotor_", u"nur 1 Stopbit", 230, 38, 180);
    lBaudrotor = Marke(this, p, u"Baudrate", 16, 70, 100);
    cbxComBaudrotor_ = Liste(this, p, u"cbxComBaudrotor_", 130, 66, 100);
    Eintraege(cbxComBaudrotor_, {u"1200", u"2400", u"4800", u"9600", u"19200"});

    pRotorEinstellungen = Neu<TPanel>(this, p, u"pRotorEinstellungen");
    pRotorEinstellungen->SetCaption(String());
    pRotorEinstellungen->SetBevelOuter(bvNone);
    pRotorEinstellungen->SetBounds(8, 96, 560, 420);
    TPanel* e = pRotorEinstellungen;
    checkVCCrotor_ = Box(this, e, u"checkVCCrotor_", u"Stromversorgung aus der RS232", 8, 2, 260);
    Marke(this, e, u"Typ/Protokoll", 8, 32, 110);
    cbxtyprotor = Liste(this, e, u"cbxtyprotor", 122, 28, 180);
    if (IRotorSS* r = StationsGeraete().Rotor()) {
        TStringList l;
        r->GetProtokolle(l);
        for (Integer i = 0; i < l.Count(); ++i) cbxtyprotor->Items().Add(l[i]);
    }
    checkautorotor_ = Box(this, e, u"checkautorotor_", u"automatisch starten", 8, 58, 260);
    radiorotor_ = Neu<TRadioGroup>(this, e, u"radiorotor_");
    radiorotor_->SetCaption(Uebersetze(u"Abfrage von Zeit und Position"));
    radiorotor_->SetColumns(2);
    radiorotor_->Items().Add(Uebersetze(u"ständig im Intervall"));
    radiorotor_->Items().Add(Uebersetze(u"nur während  Calleingabe"));
    radiorotor_->SetItemIndex(1);
    radiorotor_->SetBounds(8, 84, 540, 46);
    Marke(this, e, u"Abfrageintervall:", 8, 140, 120);
    trackrotor_ = Neu<TTrackBar>(this, e, u"trackrotor_");
    trackrotor_->SetMin(500);
    trackrotor_->SetMax(60000);
    trackrotor_->SetFrequency(1000);
    trackrotor_->SetPosition(1000);
    trackrotor_->SetBounds(130, 134, 340, 30);
    trackrotor_->OnChange = [this](TObject*) { TimerRotor->SetInterval(trackrotor_->Position()); };
    Marke(this, e, u"0,5 sec", 130, 164, 60);
    Marke(this, e, u"1 min", 430, 164, 60);
    checkClusterRotor = Box(this, e, u"checkClusterRotor",
                            u"bei Übernahme eines Eintrags aus dem DXCluster Position setzen", 8, 184, 540);

    auto* test = Neu<TPanel>(this, e, u"panelTestRotor");
    test->SetCaption(u"  " + Uebersetze(u"Test"));
    test->SetAlignment(taLeftJustify);
    test->Font().SetStyle(fsBold);
    test->SetBevelOuter(bvNone);
    test->SetBounds(0, 210, 556, 24);
    btnConrotor = Knopf(this, e, u"btnConrotor", u"Verbinden", 8, 240, 120);
    btnConrotor->OnClick = [this](TObject*) { btnConrotorClick(); };
    btnDiscrotor = Knopf(this, e, u"btnDiscrotor", u"Trennen", 136, 240, 120);
    btnDiscrotor->OnClick = [this](TObject*) { btnDiscrotorClick(); };
    cbxLogrotor = Box(this, e, u"cbxLogrotor", u"im Fenster rechts loggen", 270, 236, 260);
    cbxTimerReadrotor_ = Box(this, e, u"cbxTimerReadrotor_", u"Intervallabfrage", 270, 258, 260);
    cbxTimerReadrotor_->OnClick = [this](TObject*) { TimerRotor->SetEnabled(cbxTimerReadrotor_->Checked()); };
    Marke(this, e, u"aktuelle Richtung:", 8, 286, 130);
    lrichtungrotor_ = Marke(this, e, u"_", 140, 286, 400);
    Marke(this, e, u"neue Richtung:", 8, 312, 130);
    Edit1 = Neu<TEdit>(this, e, u"Edit1");
    Edit1->SetBounds(140, 308, 80, 23);
    btnrotorsetzen = Knopf(this, e, u"btnrotorsetzen", u"setzen", 228, 306, 90);
    btnrotorsetzen->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->RotorSendeRichtung(StringToAnsi(Edit1->Text()));
    };
    btnrotorstop = Knopf(this, e, u"btnrotorstop", u"Stop", 324, 306, 90);
    btnrotorstop->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->StopRotor();
    };
    checkprotokollrotor_ = Box(this, e, u"checkprotokollrotor_", u"Protokoll (für Hotline)", 8, 338, 260);
    checkprotokollrotor_->OnClick = [this](TObject*) {
        if (Ctrl()) Ctrl()->AktiviereProtokoll(checkprotokollrotor_->Checked());
    };
    memStrRxrotor = Neu<TMemo>(this, e, u"memStrRxrotor");
    memStrRxrotor->SetBounds(8, 362, 540, 24);
    memStrRxrotor->SetReadOnly(true);
    memAllRxrotor_ = Neu<TMemo>(this, e, u"memAllRxrotor_");
    memAllRxrotor_->SetBounds(8, 390, 540, 28);
    memAllRxrotor_->SetScrollBars(ssVertical);
    memAllRxrotor_->SetReadOnly(true);

    TimerRotor = new TTimer(this);
    TimerRotor->SetEnabled(false);
    TimerRotor->SetInterval(500);
    TimerRotor->OnTimer = [this](TObject*) { LiesRotor(); };
    btnDiscrotor->SetEnabled(false);
    btnrotorsetzen->SetEnabled(false);
    btnrotorstop->SetEnabled(false);
    btnConrotor->SetEnabled(true);
    if (AOwner) AOwner->SetMessageHandler(WMPort4Daten, [this](TMessage& m) { WMRotorZeichen(m); });
    cbxComportrotor_Change();
}

TEinstellungenKVFormRotor::~TEinstellungenKVFormRotor() {
    if (AOwner_) AOwner_->SetMessageHandler(WMPort4Daten, nullptr);
}

void TEinstellungenKVFormRotor::Fuelle(const TEinstellungenKVCtrlRec& R) {
    const TEinstellungenKVCtrlRecAlleRotor& a = R.alleRotor;
    const TEinstellungenKVCtrlRecRotor& r = a.rRotor[1];
    cbxComportrotor_->SetItemIndex(-1);
    WaehleIndex(cbxComportrotor_, r.RS232.Port_i);
    trackrotor_->SetPosition(a.trackRotor_i);
    radiorotor_->SetItemIndex(a.radioRotor_i);
    checkautorotor_->SetChecked(a.checkautoRotor_b);
    checkClusterRotor->SetChecked(a.checkClusterRotor_b);
    checkVCCrotor_->SetChecked(r.RS232.VCC_b);
    check1SBrotor_->SetChecked(r.RS232.Stop1Bit_b);
    WaehleText(cbxComBaudrotor_, r.RS232.Baud_s);
    WaehleText(cbxtyprotor, r.Typ_s);
    cbxComportrotor_Change();
}

void TEinstellungenKVFormRotor::Lies(TEinstellungenKVCtrlRec& R) {
    TEinstellungenKVCtrlRecAlleRotor& a = R.alleRotor;
    TEinstellungenKVCtrlRecRotor& r = a.rRotor[1];
    r.RS232.Port_i = cbxComportrotor_->ItemIndex();
    a.trackRotor_i = trackrotor_->Position();
    a.radioRotor_i = radiorotor_->ItemIndex();
    a.checkautoRotor_b = checkautorotor_->Checked();
    a.checkClusterRotor_b = checkClusterRotor->Checked();
    r.RS232.VCC_b = checkVCCrotor_->Checked();
    r.RS232.Stop1Bit_b = check1SBrotor_->Checked();
    r.RS232.Baud_s = cbxComBaudrotor_->Text();
    r.Typ_s = AnsiToString(StringToAnsi(cbxtyprotor->Text()));  // the type is stored as 8-bit text
}

void TEinstellungenKVFormRotor::cbxComportrotor_Change() {
    const bool port = cbxComportrotor_->ItemIndex() > 0;
    for (TControl* c : std::initializer_list<TControl*>{pRotorEinstellungen, check1SBrotor_, lBaudrotor, cbxComBaudrotor_})
        c->SetVisible(port);
}

void TEinstellungenKVFormRotor::btnConrotorClick() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    c->RotorUebernahme();
    String richtung = lrichtungrotor_->Caption();
    if (c->ConRotor(1, richtung)) {
        btnConrotor->SetEnabled(false);
        btnDiscrotor->SetEnabled(true);
        btnrotorsetzen->SetEnabled(true);
        btnrotorstop->SetEnabled(true);
        TimerRotor->SetInterval(trackrotor_->Position());
        TimerRotor->SetEnabled(true);
    }
    lrichtungrotor_->SetCaption(richtung);
    lrichtungrotor_->Repaint();
    LiesRotor();
}

void TEinstellungenKVFormRotor::btnDiscrotorClick() {
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->DiscRotor(true, TimerRotor);
    btnDiscrotor->SetEnabled(false);
    cbxComportrotor_->SetEnabled(true);
    cbxComBaudrotor_->SetEnabled(true);
    btnConrotor->SetEnabled(true);
    btnrotorsetzen->SetEnabled(false);
    btnrotorstop->SetEnabled(false);
}

void TEinstellungenKVFormRotor::LiesRotor() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    String richtung = lrichtungrotor_->Caption(), text;
    c->ReadRotor(richtung, text);
    lrichtungrotor_->SetCaption(richtung);
    lrichtungrotor_->Repaint();
}

void TEinstellungenKVFormRotor::WMRotorZeichen(TMessage& m) {
    String text;
    if (Empfangen(m, text)) ZeigeEmpfang(memStrRxrotor, memAllRxrotor_, text);
}
