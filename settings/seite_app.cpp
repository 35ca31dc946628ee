/*
 * Shows the app connection settings and manages the pairing secret, which travel by two separate
 * paths. The connection type and the privacy notice go through the record in Fuelle and Lies. The
 * secret bypasses the record: the constructor looks it up in the Secret Service, and the two
 * buttons store it at once, so cancelling the dialog does not bring the old one back.
 */
#include "settings/seite_app.h"

#include "core/settings/setups.h"
#include "foundation/error_info_form.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/credentials.h"
#include "settings/seiten_bau.h"
#include "ui/widgets/qk_buttons.h"

#include <random>

using kv::detail::TSeitenBau;

namespace {

// Where the link's pairing secret is kept in the Secret Service (the main window reads it there).
constexpr const char16_t* kTetherDienst = u"Korvane";
// Lookup and storing must use the same service and account pair. Changing either name would leave
// a secret that is already stored unfound.
constexpr const char16_t* kTetherKonto = u"Tethering";
// Counted after trimming. The error text in btnKennwortSpeichernClick spells out the 8, so both
// must change together.
constexpr Integer kMindestLaenge = 8;

}  // namespace

// Besides building the controls, this reads the stored secret, so the key store is already asked
// when the page is created, before Fuelle runs.
TEinstellungenKVFormPlus::TEinstellungenKVFormPlus(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormPlus") {
    TSeitenBau b(this, PanelInhalt, 500);
    b.Abschnitt(u"Korvane App", 6);
    b.Text(Uebersetze(u"Die App verbindet sich mit Korvane auf dem PC, tauscht QSOs und weitere Daten aus, macht "
                      u"Auswertungen und dient als zweiter, mobiler Bildschirm."),
           16, 34, 484, 48);
    // The sense is the reverse of the name: checked means WLAN, unchecked means Bluetooth. The
    // record field cappbluetooth_b carries the same sense.
    cAppBluetooth = b.Box(u"cAppBluetooth",
                          u"Verbindung zur App über WLAN (wenn kein Haken, dann Verbindung mit Bluetooth)", 90);
    cAppBluetooth->OnClick = [this](TObject*) { cAppBluetoothClick(); };
    lDatenschutzApp = b.Text(Uebersetze(u"Bei <Startfenster - Extras - Datenschutz> wurde die Verbindung zur App "
                                        u"ausgeschaltet."),
                             16, 118, 484, 34, u"lDatenschutzApp");
    lDatenschutzApp->Font().SetColor(clRed);
    lDatenschutzApp->SetVisible(false);
    Label235 = b.Text(Uebersetze(u"Alle Info's zur App:"), 16, 164, 140, 18, u"Label235");
    // The target address is kept in the label's hint, where lkorvaneappClick reads it again;
    // changing the hint changes where the link leads. The pointer l is captured by value because
    // the local variable is gone when the click comes.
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

    lKennwort = b.Text(Uebersetze(u"Kennwort der Verbindung (in der App und auf dem anderen PC dasselbe):"), 16, 224, 484,
                       18, u"lKennwort");
    eKennwort = b.Edit(u"eKennwort", 16, 246, 250);
    eKennwort->SetMaxLength(64);
    btnKennwortNeu = b.Knopf(u"btnKennwortNeu", u"Neu erzeugen", 274, 243, 110);
    btnKennwortNeu->OnClick = [this](TObject*) { btnKennwortNeuClick(); };
    btnKennwortSpeichern = b.Knopf(u"btnKennwortSpeichern", u"Übernehmen", 390, 243, 110);
    btnKennwortSpeichern->OnClick = [this](TObject*) { btnKennwortSpeichernClick(); };
    lKennwortStand = b.Text(String(), 16, 276, 484, 34, u"lKennwortStand");
    // Three outcomes are told apart: a secret was found, the store reported an error, or there is
    // no error text and so simply no secret yet. Only the error case locks the controls; without a
    // secret they stay usable so that one can be entered.
    String geheimnis, fehler;
    if (LookupPassword(kTetherDienst, kTetherKonto, geheimnis, &fehler)) {
        eKennwort->SetText(geheimnis);
    } else if (!fehler.empty()) {
        lKennwortStand->SetCaption(Uebersetze(u"Der Schlüsselbund des Systems ist nicht erreichbar.") + u" (" + fehler + u")");
        for (TControl* c : std::initializer_list<TControl*>{eKennwort, btnKennwortNeu, btnKennwortSpeichern}) c->SetEnabled(false);
    } else {
        lKennwortStand->SetCaption(Uebersetze(u"Ohne Kennwort verbindet sich Korvane mit keiner App und keinem anderen PC."));
    }
}

void TEinstellungenKVFormPlus::btnKennwortNeuClick() {
    // The 57 characters leave out I, O, l, 0 and 1, which are easily confused when the secret is
    // typed on another device.
    static const char16_t zeichen[] = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::random_device zufall;
    // Both bounds of the distribution are inclusive, hence the - 1: the length is 57 without the
    // terminator, so the indices run from 0 to 56.
    std::uniform_int_distribution<int> wahl(0, int(std::char_traits<char16_t>::length(zeichen)) - 1);
    String neu;
    for (int i = 0; i < 20; ++i) neu += zeichen[wahl(zufall)];
    eKennwort->SetText(neu);
    // Stored through the same path as a typed secret; its 20 characters pass the length check. If
    // storing fails, the new text stays in the field.
    btnKennwortSpeichernClick();
}

bool TEinstellungenKVFormPlus::btnKennwortSpeichernClick() {
    // Blanks around the secret do not count and are not stored: " abc1234 " has 7 characters left
    // and is refused.
    const String geheimnis = Trim(eKennwort->Text());
    if (Integer(geheimnis.size()) < kMindestLaenge) {
        if (oMessages) Messages().qkFehler(Uebersetze(u"Das Kennwort muss mindestens 8 Zeichen lang sein."));
        return false;
    }
    String fehler;
    if (!StorePassword(kTetherDienst, kTetherKonto, geheimnis, &fehler)) {
        if (oMessages) Messages().qkFehler(Uebersetze(u"Das Kennwort konnte nicht im Schlüsselbund gespeichert werden.") + u" (" + fehler + u")");
        return false;
    }
    // Reached only after the store has accepted the secret. The field then shows the trimmed text,
    // which is exactly what was kept.
    eKennwort->SetText(geheimnis);
    lKennwortStand->SetCaption(Uebersetze(u"Das Kennwort ist gespeichert; es gilt ab dem nächsten Start des Programms."));
    return true;
}

void TEinstellungenKVFormPlus::Fuelle(const TEinstellungenKVCtrlRec& R) {
    cAppBluetooth->SetChecked(R.cappbluetooth_b);
    lDatenschutzApp->SetVisible(R.lDatenschutzApp_b);
}

void TEinstellungenKVFormPlus::Lies(TEinstellungenKVCtrlRec& R) {
    R.cappbluetooth_b = cAppBluetooth->Checked();
    // The label's visibility is the page's only copy of this flag, so it is read back from there.
    R.lDatenschutzApp_b = lDatenschutzApp->Visible();
}

void TEinstellungenKVFormPlus::cAppBluetoothClick() {
    // The restart notice is meant for a change by the user, not for the box being set while the
    // form is filled.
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
