#include "settings/seite_app.h"

#include "core/settings/setups.h"
#include "foundation/error_info_form.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "settings/seiten_bau.h"

using kv::detail::TSeitenBau;

TEinstellungenKVFormPlus::TEinstellungenKVFormPlus(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormPlus") {
    TSeitenBau b(this, PanelInhalt, 500);
    b.Abschnitt(u"Korvane App", 6);
    b.Text(Uebersetze(u"Die App verbindet sich mit Korvane auf dem PC, tauscht QSOs und weitere Daten aus, macht "
                      u"Auswertungen und dient als zweiter, mobiler Bildschirm."),
           16, 34, 484, 48);
    cAppBluetooth = b.Box(u"cAppBluetooth",
                          u"Verbindung zur App über WLAN (wenn kein Haken, dann Verbindung mit Bluetooth)", 90);
    cAppBluetooth->OnClick = [this](TObject*) { cAppBluetoothClick(); };
    lDatenschutzApp = b.Text(Uebersetze(u"Bei <Startfenster - Extras - Datenschutz> wurde die Verbindung zur App "
                                        u"ausgeschaltet."),
                             16, 118, 484, 34, u"lDatenschutzApp");
    lDatenschutzApp->Font().SetColor(clRed);
    lDatenschutzApp->SetVisible(false);
    Label235 = b.Text(Uebersetze(u"Alle Info's zur App:"), 16, 164, 140, 18, u"Label235");
    auto link = [&](const char16_t* name, const String& text, const String& ziel, Integer x, Integer y) {
        TLabel* l = b.Text(text, x, y, 300, 18, name);
        l->Font().SetStyle(fsUnderline);
        l->Font().SetColor(clBlue);
        l->SetCursor(crHandPoint);
        l->SetHint(ziel);
        l->OnClick = [this, l](TObject*) { lkorvaneappClick(l); };
        return l;
    };
    lkorvaneapp = link(u"lkorvaneapp", Uebersetze(u"Korvane App"), SetupDomainHTTPS + u"app", 160, 164);
    Label250 = link(u"Label250", Uebersetze(u"Bestellung"), SetupDomainHTTPS + u"bestellung", 16, 190);
}

void TEinstellungenKVFormPlus::Fuelle(const TEinstellungenKVCtrlRec& R) {
    cAppBluetooth->SetChecked(R.cappbluetooth_b);
    lDatenschutzApp->SetVisible(R.lDatenschutzApp_b);
}

void TEinstellungenKVFormPlus::Lies(TEinstellungenKVCtrlRec& R) {
    R.cappbluetooth_b = cAppBluetooth->Checked();
    R.lDatenschutzApp_b = lDatenschutzApp->Visible();
}

void TEinstellungenKVFormPlus::cAppBluetoothClick() {
    if (inDateninform || !oMessages) return;
    Messages().qkHinweis(Uebersetze(u"Einstellungen"), Uebersetze(u"App"),
                         Uebersetze(u"Diese Einstellung wird erst nach Neustart des Programms wirksam. Auch in der App "
                                    u"muß bei <PLUS... - Einstellungen> diese Verbindungsart ausgewählt sein."),
                         false);
}

void TEinstellungenKVFormPlus::lkorvaneappClick(TLabel* l) {
    if (!l) return;
    const String ziel = l->Hint();
    const String u = UpperCase(ziel);
    if (Pos(u"HTTP://", u) != 1 && Pos(u"HTTPS://", u) != 1) return;  // web pages only
    OeffneFehlerInfoZiel(ziel);
}
