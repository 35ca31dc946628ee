/*
 * Lets the user set up the GPS receiver and try out the connection. EinstellungenRechts loads the
 * stored values through the settings controller into RechtsRec and binds the form elements to its
 * fields; RechtsAnpassen turns list positions and check marks back into settings, and
 * SpeichereRechts stores them. In test mode TestVerbinden saves, connects and starts a timer whose
 * ticks show the received position, until TestTrennen stops it. A receiver that was open at the
 * build is noted in startgpsnr and opened again when the panel closes or is rebuilt.
 */
#include "ui/rightpanel/gps_rechts.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"

using namespace kv::detail::rechts;

TGPSControlRechtsCtrl::TGPSControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene) {
    // The controller may be nullptr while the settings are not there yet, which is why each use
    // below is guarded. The panel then still builds, from the default values in RechtsRec.
    EinstellungenKVCtrl = RechtsEinstellungen().ErstelleEinstellungenKVCtrl();
}

TGPSControlRechtsCtrl::~TGPSControlRechtsCtrl() {
    // The timer goes first, because its event reads through the controller.
    TimerGPS.reset();
    EinstellungenKVCtrl.reset();
}

// The position in the list is the port number: "-" stands at 0 and 7 at position 7. This lets the
// combo box be bound straight to Port_i, and an entry inserted or left out would shift the ports.
String TGPSControlRechtsCtrl::GetComportEintraege() {
    String s = u"-";
    for (Integer i = 1; i <= 50; ++i) s += u"," + IntToStr(i);
    return s;
}

// Serves both directions, from the stored rate to its position and from the chosen position back
// to the rate, so the two cannot drift apart. Position 3, for example, is "9600".
void TGPSControlRechtsCtrl::FuelleBaudraten(TStringList& l) {
    for (const char16_t* b : {u"1200", u"2400", u"4800", u"9600", u"19200", u"38400", u"57600", u"115200"}) l.Add(b);
}

// Also sets Baudrate_i to the position of the stored rate. As this runs while the arguments for
// the combo box are evaluated, the position is already right when the box is built.
String TGPSControlRechtsCtrl::GetBaudrateEintraege() {
    TStringList l;
    FuelleBaudraten(l);
    RechtsRec.Baudrate_i = LetzterGleicher(l, RechtsRec.alleGPS.RS232.Baud_s);
    return l.CommaText();
}

String TGPSControlRechtsCtrl::GetEinstellungenWerte() const {
    String s;
    if (RechtsRec.alleGPS.checkautogps_b) TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(u"automatisch starten"), true);
    TRechtsCtrlBasis::AddEingestellt(
        s, Uebersetze(RechtsRec.rGPSintervall_b ? u"Intervallabfrage" : u"Abfrage nur bei Calleingabe"), true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

void TGPSControlRechtsCtrl::EinstellungenRechts() {
    IDRec = TGPSRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    // The flag is only ever raised here. If the receiver is closed at a rebuild, an earlier value
    // stays, including one set by the switch of the devices panel.
    if (IGPSSS* g = GPS(); g && g->isOpen()) startgpsnr = 1;
    TEinstellungenKVCtrlRecAlleGPS& a = RechtsRec.alleGPS;
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->InitGPS(a);
    RechtsRec.Intervall_i = GeraetIntervallWahl(a.trackgps_i);
    // These translated texts are kept as members because they also serve as keys: RechtsAnpassen
    // finds the check list items again by the same caption.
    sc_stopbit = Uebersetze(u"nur ein Stopbit");
    sc_stromversorgung = Uebersetze(u"Stromversorgung aus der RS232");
    // radiogps_i is 0 for regular polling and 1 for a query only when a callsign is entered, so
    // the check box holds the inverse; RechtsAnpassen converts it back.
    RechtsRec.rGPSintervall_b = a.radiogps_i == 0;
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    const auto wo = eRechtsCtrlEinstellungenMitte;
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->AddStdHeader(Uebersetze(u"Einstellungen für GPS"), Uebersetze(u"GPS-Einstellungen"));
    }
    r->AddStdKapitelEx(Uebersetze(u"allgemeine Einstellungen"),
                       Uebersetze(u"Angaben zum automatischen Start und zum Abfrageintervall des GPS-Empfängers."),
                       GetEinstellungenWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       wo, false);
    // Has to follow the chapter directly, as the ID is counted from the element added last.
    // RechtsAnpassen uses it to replace the summary of the settings.
    IDRec.ID_KapitelBtn_EinstellungenWerte = r->GetLastID() + 1;
    r->AddStdCheckbox(Uebersetze(u"Verbindung automatisch herstellen, wenn QSOs eingetragen werden"),
                      &a.checkautogps_b, anpassen, false, wo, 0);
    // Outside expert mode these elements are missing, but the loaded polling values remain in
    // RechtsRec and are stored again unchanged.
    if (r->Expertenmodus()) {
        r->AddStdCheckbox(Uebersetze(u"regelmäßige Abfrage (empfohlen) , statt nur einmalig nach Rufzeicheneingabe"),
                          &RechtsRec.rGPSintervall_b, anpassen, false, wo, 0);
        r->AddStdRadiogroup(Uebersetze(u"Intervall") + u":", &RechtsRec.Intervall_i, anpassen, IntervallEintraege(), 2,
                            eRechtsCtrlStd, wo);
        r->SetLastAddVisible(RechtsRec.rGPSintervall_b);
    }
    r->AddStdKapitelEx(Uebersetze(u"GPS einrichten oder ändern"),
                       Uebersetze(u"Festlegung der Schnittstelle-Werte des GPS-Empfängers."),
                       Uebersetze(a.RS232.Port_i > 0 ? u"ändern" : u"einrichten"), true, eRechtsCtrlFeldtypNone,
                       String(), nullptr, String(), nullptr, kein, wo, false);
    r->SetLastAddImage(u"rechtsgpssvg_aktiv", u"rechtsgpssvg_inaktiv");
    IDRec.ID_KapitelBtn_GPS = r->GetLastID() + 1;
    r->AddStdBedeutend(Uebersetze(u"Serielle Schnittstelle"), wo);
    r->AddStdComboauswahl(Uebersetze(u"COM-Port"), GetComportEintraege(), &a.RS232.Port_i, anpassen, wo);
    r->AddStdComboauswahl(Uebersetze(u"Baudrate"), GetBaudrateEintraege(), &RechtsRec.Baudrate_i, anpassen, wo);
    r->AddStdCheckListBox(String(), &RechtsRec.varrs232_s, anpassen, 1, wo);
    IDRec.ID_Checklistbox_RS232 = r->GetLastID();
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_RS232, sc_stopbit, a.RS232.Stop1Bit_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_RS232, sc_stromversorgung, a.RS232.VCC_b, true, true);
    r->AddStdInternLink(Uebersetze(u"Einstellungen testen"), [this](TObject* o) { TestmodusEin(o); }, String(), wo);
    IDRec.ID_Internlink_Test = r->GetLastID();
    // The link and the test section exclude each other. testmodus outlives a rebuild, so a test
    // section once opened appears again straight away.
    r->SetLastAddVisible(!testmodus);
    // Notes the ID of the element just added and hides it outside test mode. It acts on the last
    // element only, so it must directly follow each add.
    auto test = [&](Integer& id) {
        id = r->GetLastID();
        r->SetLastAddVisible(testmodus);
    };
    r->AddStdBedeutend(Uebersetze(u"Einstellungen testen"), wo);
    test(IDRec.ID_Ueberschrift_Test);
    r->AddStdAnmerkung(Uebersetze(u"Über diese Funktion können Sie feststellen, ob die GPS-Einstellungen korrekt sind "
                                  u"und das Programm Werte für Frequenz und Mode empfangen kann."),
                       wo);
    test(IDRec.ID_Anmerkung_Test);
    r->AddStdSchalter(Uebersetze(u"Verbinden"), [this](TObject* o) { TestVerbinden(o); }, true, wo);
    test(IDRec.ID_Schalter_Verbinden);
    r->AddStdSchalter(Uebersetze(u"Trennen"), [this](TObject* o) { TestTrennen(o); }, true, wo);
    test(IDRec.ID_Schalter_Trennen);
    r->AddStdBedeutend(Uebersetze(u"ermittelte Werte"), wo);
    test(IDRec.ID_Label_Testwerte);
    r->AddStdLabel(Uebersetze(u"Latitude") + u": ---", wo);
    test(IDRec.ID_Label_TestLat);
    r->AddStdLabel(Uebersetze(u"Longitude") + u": ---", wo);
    test(IDRec.ID_Label_TestLong);
    r->AddStdLabel(Uebersetze(u"Locator") + u": ---", wo);
    test(IDRec.ID_Label_TestLoc);
    // The text field and the log check box are shown later through the address of their bound
    // field, so their IDs are not needed and end up in this throwaway variable.
    Integer dummy = 0;
    r->AddStdEdit(Uebersetze(u"vom GPS gesendete Zeichenfolgen"), &RechtsRec.GPSText, kein, false, false, false, wo);
    test(dummy);
    r->AddStdCheckbox(Uebersetze(u"Protokoll erstellen"), &RechtsRec.Protokoll, anpassen, false, wo, 0);
    test(dummy);
    r->AddStdAnmerkung(Uebersetze(u"Wenn es Probleme mit der Ansprache des GPS-Geräts gibt, können Sie die "
                                  u"Protokollfunktion aktivieren, dann verbinden, dann wieder trennen und die "
                                  u"Protokolldatei an die Hotline senden."),
                       wo);
    test(IDRec.ID_Anmerkung_Protokoll1);
    r->AddStdAnmerkung(ProtokollHinweis(), wo);
    test(IDRec.ID_Anmerkung_Protokoll2);
    Spur(u"EinstellungenRechts", u" out");
}

void TGPSControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    void* v = r->GetVarPointer(dynamic_cast<TControl*>(Sender));
    r->DatenAusForm();
    // A running test still uses the old values, so whichever field was changed, the connection is
    // closed before the new ones are applied.
    TestTrennen(nullptr);
    TEinstellungenKVCtrlRecAlleGPS& a = RechtsRec.alleGPS;
    if (v == &a.RS232.Port_i)
        r->ChangeCaption(IDRec.ID_KapitelBtn_GPS, Uebersetze(a.RS232.Port_i > 0 ? u"GPS ändern" : u"GPS einrichten"),
                         true);
    if (v == &RechtsRec.Protokoll && EinstellungenKVCtrl) EinstellungenKVCtrl->AktiviereProtokoll(RechtsRec.Protokoll);
    if (v == &RechtsRec.Baudrate_i) {
        // Every entry is a real rate, the first one included.
        TStringList l;
        // The list is filled again to translate the position into text: 3 becomes "9600". A
        // position outside the list, such as -1 for no selection, leaves the stored rate as it is.
        FuelleBaudraten(l);
        if (RechtsRec.Baudrate_i >= 0 && RechtsRec.Baudrate_i < l.Count()) a.RS232.Baud_s = l[RechtsRec.Baudrate_i];
    }
    if (v == &RechtsRec.rGPSintervall_b) {
        // The choice of interval makes sense only with regular polling, so it appears and
        // disappears with the check box.
        r->VisibleElement(&RechtsRec.Intervall_i, RechtsRec.rGPSintervall_b);
        a.radiogps_i = RechtsRec.rGPSintervall_b ? 0 : 1;
    }
    if (v == &RechtsRec.varrs232_s) {
        // The check list has a single bound field for all its items, so a change does not tell
        // which one was meant; both flags are fetched again.
        r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_RS232, sc_stopbit, a.RS232.Stop1Bit_b);
        r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_RS232, sc_stromversorgung, a.RS232.VCC_b);
    }
    r->ChangeCaption(IDRec.ID_KapitelBtn_EinstellungenWerte, GetEinstellungenWerte(), true);
}

void TGPSControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + JaNeinText(onclose_oder_neuaufbau) + u")");
    {
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        // Turns the chosen position back into the interval value. Outside 0 to 3 the value that
        // was loaded is kept, and the table is not read beyond its four entries used here.
        if (RechtsRec.Intervall_i >= 0 && RechtsRec.Intervall_i <= 3)
            RechtsRec.alleGPS.trackgps_i = kGeraetIntervalle[RechtsRec.Intervall_i];
        if (EinstellungenKVCtrl) EinstellungenKVCtrl->SpeicherGPS(RechtsRec.alleGPS);
        // TestVerbinden saves with false: it only needs the values stored, and reopening the
        // receiver here would get in the way of the test connection about to use the port.
        if (onclose_oder_neuaufbau) {
            // The test connection is closed first (its close waits for the receiver), then the
            // receiver that was open at the build is opened again.
            if (TimerGPS) TestTrennen(nullptr);
            if (startgpsnr > 0)
                if (IGPSSS* g = GPS()) g->open(nullptr, true);
        }
    }
    Spur(u"SpeichereRechts", u" out");
}

void TGPSControlRechtsCtrl::TestmodusEin(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    testmodus = true;
    // Switches the visibility of elements that are already there instead of rebuilding the panel,
    // so values typed in but not yet saved stay on the form.
    r->VisibleElementByID(IDRec.ID_Internlink_Test, false, false);
    for (Integer id : {IDRec.ID_Ueberschrift_Test, IDRec.ID_Anmerkung_Test, IDRec.ID_Schalter_Verbinden,
                       IDRec.ID_Schalter_Trennen, IDRec.ID_Label_Testwerte, IDRec.ID_Label_TestLat,
                       IDRec.ID_Label_TestLong, IDRec.ID_Label_TestLoc, IDRec.ID_Anmerkung_Protokoll1,
                       IDRec.ID_Anmerkung_Protokoll2})
        r->VisibleElementByID(id, true, false);
    r->VisibleElement(&RechtsRec.GPSText, true);
    r->VisibleElement(&RechtsRec.Protokoll, true);
}

void TGPSControlRechtsCtrl::TestVerbinden(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || !EinstellungenKVCtrl) return;
    // ConGPS receives no settings as arguments, so the values on the form are stored first;
    // otherwise the test would run with the previous ones. The timer interval below is likewise
    // read from the settings after this save.
    SpeichereRechts(false);
    String text;
    // On failure the buttons keep their disconnected state and no timer starts.
    if (!EinstellungenKVCtrl->ConGPS(text)) return;
    TestSchalter(*r, IDRec.ID_Schalter_Verbinden, IDRec.ID_Schalter_Trennen, true);
    StarteTestTimer(TimerGPS, Cardinal(oSetups ? oSetups->getGeraete()->GPS.GPS_Intervall : 0), 0,
                    [this](TObject* o) { TimerGPSTimer(o); });
}

void TGPSControlRechtsCtrl::TestTrennen(TObject*) {
    // Polling stops before the port is closed, so that no tick reads from a connection being shut
    // down. The method also works with no test running: the timer pointer is then null, and the
    // buttons are simply set to disconnected.
    if (TimerGPS) TimerGPS->SetEnabled(false);
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->DiscGPS(true, TimerGPS.get());
    if (TRechtsCtrlBasis* r = Rechts()) {
        TestSchalter(*r, IDRec.ID_Schalter_Verbinden, IDRec.ID_Schalter_Trennen, false);
    }
}

void TGPSControlRechtsCtrl::TimerGPSTimer(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || !EinstellungenKVCtrl) return;
    // Latitude is reset before each read and serves as the sign of reception: if the read fails it
    // stays at "---", while longitude and locator keep their last values.
    r->ChangeCaption(IDRec.ID_Label_TestLat, Uebersetze(u"Latitude") + u": ---", false);
    String lat, lon, loc;
    if (!EinstellungenKVCtrl->ReadGPS(lat, lon, loc, RechtsRec.GPSText)) return;
    r->ChangeCaption(IDRec.ID_Label_TestLat, Uebersetze(u"Latitude") + u": " + lat, false);
    r->ChangeCaption(IDRec.ID_Label_TestLong, Uebersetze(u"Longitude") + u": " + lon, false);
    r->ChangeCaption(IDRec.ID_Label_TestLoc, Uebersetze(u"Locator") + u": " + loc, false);
    // ReadGPS writes the raw text straight into the bound field, and the form shows it only after
    // this update.
    r->UpdateElement(&RechtsRec.GPSText);
}
