/*
 * Builds a settings page from top to bottom and moves its values between the check boxes and a
 * TEinstellungenKVCtrlRec. Fuelle and Lies mirror each other field by field, so a new switch needs
 * a line in both or its value is not carried through. The protocol box stands apart: it has no
 * field in the record, and its click acts on a marker file straight away, whether or not the
 * dialog is confirmed later.
 */
#include "settings/seite_animationen.h"

#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"
#include "settings/seiten_bau.h"

#include <filesystem>
#include <fstream>
#include <system_error>

using kv::detail::TSeitenBau;

// The click handler treats an empty result as "no path" and then touches no file.
String ProtokollMarkerDatei() { return DateiImOrdner(Setups().DirDaten(), u"kvprotokoll.dat"); }

// The order of the calls is the order on the page, since y runs down through the body. Inserting a
// row moves everything created after it.
TEinstellungenKVFormAnimationen::TEinstellungenKVFormAnimationen(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormAnimationen") {
    TSeitenBau b(this, PanelInhalt, 500);
    b.Abschnitt(u"Funktionsauswahl", 10);
    Integer y = 38;
    // Creates a box at the current y and then moves y on by 22, which works because y is captured
    // by reference. The nine boxes from 38 on therefore leave y at 38 + 9 * 22 = 236 for the combo
    // box row.
    auto box = [&](const char16_t* name, const char16_t* text) {
        TCheckBox* c = b.Box(name, text, y);
        y += 22;
        return c;
    };
    eAnimFlagge = box(u"eAnimFlagge", u"Flagge in der QSO-Eingabe animieren");
    eAnimPos = box(u"eAnimPos", u"Position auf der Karte mit größer werdenden Kreisen animieren");
    checkFlaggenList = box(u"checkFlaggenList", u"Flaggen in der Zuvuzevliste anzeigen");
    ekeineflaggendatenedit = box(u"ekeineflaggendatenedit", u"keine Flaggen bei Dateneditoren");
    ehauptfensterwegbeiLE = box(u"ehauptfensterwegbeiLE", u"Startfenster schließen, wenn QSO-Eingabefenster geöffnet ist");
    eLEListesofortaktualisieren =
        box(u"eLEListesofortaktualisieren",
            u"bei der QSO-Eingabe Log-Liste nach jeder Call-Zeicheneingabe sofort aktualisieren");
    eLEListeleer = box(u"eLEListeleer",
                       u"bei der QSO-Eingabe Log-Liste leeren, wenn kein QSO mit eingegebenen Call gefunden");
    eSatGrayline = box(u"eSatGrayline", u"Grayline in der SAT-Karte ");
    enSuchfeldSQL =
        box(u"enSuchfeldSQL", u"Zeilensuche unter Datenlisten (wie ältere Versionen, langsamer, nicht empfohlen)");
    lSortDatumVierteljahr = b.Text(Uebersetze(u"Log bei Datumssortierung einschränken (kürzer ist schneller)"), 16,
                                   y + 3, 330, 18, u"lSortDatumVierteljahr");
    // The record holds the item index, not the text: 0 is "Vierteljahr", 3 is "alle anzeigen".
    // Reordering these strings would change the meaning of values already stored.
    cSortDatumVierteljahr = Neu<TComboBox>(this, PanelInhalt, u"cSortDatumVierteljahr");
    cSortDatumVierteljahr->SetStyle(csDropDownList);
    for (const char16_t* s : {u"Vierteljahr", u"30 Tage", u"7 Tage", u"alle anzeigen"})
        cSortDatumVierteljahr->Items().Add(Uebersetze(s));
    cSortDatumVierteljahr->SetBounds(350, y, 150, 24);
    // The combo box is 24 high, so this row needs more than the usual step of 22; the next box
    // lands at 264.
    y += 28;
    eFensteranfasser = box(u"eFensteranfasser", u"Fensterteiler bei Alt-Taste mit roten Symbolen (Eingabehilfe)");
    eCWTon = box(u"eCWTon", u"CW Ton einschalten");
    eStartMusik = box(u"eStartMusik", u"Start und Ende mit Sound (Programmstart.wav und Programmende.wav)");
    eStartCW = box(u"eStartCW", u"Start und Ende mit CW (Call und 73)");
    cprotokoll = box(u"cprotokoll", u"Protokoll für Hotline bei nächstem Programmstart");
    cprotokoll->OnClick = [this](TObject*) { cprotokollClick(); };
    // This box is made directly with Box2, which gets y but does not advance it. The step of 38
    // below makes room for its long text.
    cDBListe_HintLabel = b.Box2(u"cDBListe_HintLabel",
                             u"Inhalt einer Listen-Zelle vergrößert darstellen, wenn sich die Maus darüber befindet "
                             u"(nur bei Listenansicht \"Balken\")", y);
    y += 38;
    cPreloads = box(u"cPreloads", u"Preloads");
    // The hidden box still takes its row, so a gap of 22 remains above the last box until Fuelle
    // shows it.
    cPreloads->SetVisible(false);
    cListe_SeiteHochrunter =
        box(u"cListe_SeiteHochrunter", u"Unter den Listen Schalter für \"Seite hoch\" und \"Seite runter\" anzeigen");
}

// Setting a box here can raise its OnClick just as a user's click does; cprotokollClick guards
// against that with inDateninform.
void TEinstellungenKVFormAnimationen::Fuelle(const TEinstellungenKVCtrlRec& R) {
    eAnimFlagge->SetChecked(R.eAnimFlagge_b);
    eAnimPos->SetChecked(R.eAnimPos_b);
    checkFlaggenList->SetChecked(R.checkFlaggenlist_b);
    ekeineflaggendatenedit->SetChecked(R.ekeineflaggendatenedit_b);
    ehauptfensterwegbeiLE->SetChecked(R.ehauptfensterwegbeiLE_b);
    eLEListesofortaktualisieren->SetChecked(R.eLEListesofortaktualisieren_b);
    eLEListeleer->SetChecked(R.eLEListeleer_b);
    eSatGrayline->SetChecked(R.eSatGrayline_b);
    enSuchfeldSQL->SetChecked(R.enSuchfeldSQL_b);
    cSortDatumVierteljahr->SetItemIndex(R.cSortDatumVierteljahr_i);
    eFensteranfasser->SetChecked(R.eFensteranfasser_b);
    eCWTon->SetChecked(R.eCWTon_b);
    eStartMusik->SetChecked(R.eStartMusik_b);
    eStartCW->SetChecked(R.eStartCW_b);
    cDBListe_HintLabel->SetChecked(R.cDBListe_HintLabel_b);
    // Filled even while the box is hidden. Lies reads it back regardless, so saving keeps the
    // stored value for users who never see the switch.
    cPreloads->SetChecked(R.cPreloads_b);
    cListe_SeiteHochrunter->SetChecked(R.cListe_SeiteHochrunter_b);
    if (Setups().IstDatenpflegeCall()) cPreloads->SetVisible(true);  // the maintenance calls
    // The filling before the window is shown opens a run: the box starts unchecked, whatever
    // an earlier run left in the data folder.
    if (!AOwner_ || !AOwner_->Visible()) cprotokoll->SetChecked(false);
}

// Counterpart of Fuelle. cprotokoll is left out on purpose of the design: its state lives in the
// marker file, not in the record.
void TEinstellungenKVFormAnimationen::Lies(TEinstellungenKVCtrlRec& R) {
    R.eAnimFlagge_b = eAnimFlagge->Checked();
    R.eAnimPos_b = eAnimPos->Checked();
    R.checkFlaggenlist_b = checkFlaggenList->Checked();
    R.ekeineflaggendatenedit_b = ekeineflaggendatenedit->Checked();
    R.ehauptfensterwegbeiLE_b = ehauptfensterwegbeiLE->Checked();
    R.eLEListesofortaktualisieren_b = eLEListesofortaktualisieren->Checked();
    R.eLEListeleer_b = eLEListeleer->Checked();
    R.eSatGrayline_b = eSatGrayline->Checked();
    R.enSuchfeldSQL_b = enSuchfeldSQL->Checked();
    R.cSortDatumVierteljahr_i = cSortDatumVierteljahr->ItemIndex();
    R.eFensteranfasser_b = eFensteranfasser->Checked();
    R.eCWTon_b = eCWTon->Checked();
    R.eStartMusik_b = eStartMusik->Checked();
    R.eStartCW_b = eStartCW->Checked();
    R.cDBListe_HintLabel_b = cDBListe_HintLabel->Checked();
    R.cPreloads_b = cPreloads->Checked();
    R.cListe_SeiteHochrunter_b = cListe_SeiteHochrunter->Checked();
}

// Brings the marker file in line with the box at the moment of the click.
void TEinstellungenKVFormAnimationen::cprotokollClick() {
    // Without this return, unchecking the box while the form is being filled could delete a marker
    // nobody asked to remove.
    if (inDateninform) return;
    const String datei = ProtokollMarkerDatei();
    if (datei.empty()) return;
    const std::filesystem::path p = StringToUtf8(datei);
    if (cprotokoll->Checked()) {
        // Opening with trunc creates the file, or empties an existing one, so repeated checking
        // leaves a single file of length zero.
        std::ofstream(p, std::ios::trunc).close();
    } else {
        // The overload with an error code does not throw, so a file that is absent or cannot be
        // removed raises no exception in the click handler.
        std::error_code ec;
        std::filesystem::remove(p, ec);  // a missing marker is what is asked for
    }
}
