/*
 * Builds the call-book page, whose two buttons hand their work to the controller returned by
 * Ctrl(). Both handlers run inside MitGrauenKnoepfen, which locks the settings window's buttons
 * for the duration of the call. Data flows only from the record to the page: Fuelle shows the
 * stored path, and Lies leaves the record as it is.
 */
#include "settings/seite_internet.h"

#include "settings/seiten_bau.h"
#include "ui/layout/layout_basis.h"

using kv::detail::TSeitenBau;

namespace {

// The settings window's buttons greyed around f, also on an exception.
template <class F>
void MitGrauenKnoepfen(TEinstellungenKVForm* w, F f) {
    // Without a window both the greying and its undoing are skipped, but f still runs.
    if (w) LayoutObjekt().AusForm(w, nullptr);
    struct TEnde {
        TEinstellungenKVForm* w;
        ~TEnde() {
            if (w) LayoutObjekt().InForm(w, nullptr);
        }
    } ende{w};
    // The guard above must exist before this call, since its destructor restores the buttons on
    // return and on a throw alike.
    f();
}

}  // namespace

TEinstellungenKVFormInternet::TEinstellungenKVFormInternet(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormInternet") {
    TSeitenBau b(this, PanelInhalt, 500);
    b.Abschnitt(u"Zugriff auf Radio Amateur Callbook", 6);
    b.Text(Uebersetze(u"Unterstützt wird das internationale Callbook (ZIV), nicht das Euro-Callbook. Die automatische "
                      u"Abfrage nach Eingabe des Calls wird in den Optionen der QSO-Eingabe eingeschaltet. Empfohlen "
                      u"ist eine Vollinstallation auf der Festplatte."),
           16, 34, 484, 48);
    b.Text(Uebersetze(u"Das Callbook gestattet nur den externen Abruf von Calldaten, wenn das Call < 7 Zeichen lang ist."),
           16, 86, 484, 32);
    Label55 = b.Text(Uebersetze(u"Pfad Callbook.exe:"), 16, 128, 130, 18, u"Label55");
    lCallbook = b.Text(Uebersetze(u"keine Angabe"), 150, 128, 200, 18, u"lCallbook");
    btnCallbook = b.Knopf(u"btnCallbook", u"Durchsuchen ...", 360, 122, 140);
    btnCallbook->SetqkKind(bkSuche);
    btnCallbook->OnClick = [this](TObject*) { btnCallbookClick(); };
    b.Abschnitt(u"Zugriff auf Internet-Callbooks", 170);
    b.Text(Uebersetze(u"Mit dem folgenden Schalter werden die Internet-Datenbanken eingerichtet, zum Beispiel das "
                      u"QRZ-Callbook und die Rufzeichenliste der BNetzA."),
           16, 198, 484, 34);
    btnexternecalldaten = b.Knopf(u"btnexternecalldaten", u"Einstellungen", 16, 240, 160);
    btnexternecalldaten->OnClick = [this](TObject*) { btnexternecalldatenClick(); };
}

void TEinstellungenKVFormInternet::Fuelle(const TEinstellungenKVCtrlRec& R) { lCallbook->SetCaption(R.lcallbook_s); }

void TEinstellungenKVFormInternet::Lies(TEinstellungenKVCtrlRec&) {}  // the page writes nothing

void TEinstellungenKVFormInternet::btnCallbookClick() {
    MitGrauenKnoepfen(AOwner_, [this] {
        String pfad = lCallbook->Caption();
        // The dialog starts from the path shown. The caption changes only when the controller
        // reports success, so a false result keeps the old path.
        if (Ctrl() && Ctrl()->CallbookAuswaehlen(pfad)) lCallbook->SetCaption(pfad);
    });
}

void TEinstellungenKVFormInternet::btnexternecalldatenClick() {
    MitGrauenKnoepfen(AOwner_, [this] {
        if (Ctrl()) Ctrl()->ExterneCalldaten();
    });
}
