/*
 * Lays out the conditions for automatic QSL marking and moves them between the controls and the
 * record. The three check lists are tied to the record by position: item n of a list belongs to
 * element n + 1 of the state array, so the filling routines, Fuelle and Lies must agree on order
 * and count. The one-character field also drives the tab header through the controller, both on
 * filling and while typing.
 */
#include "settings/seite_autoqsl.h"

#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "settings/seite_bau.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_checklistbox.h"

using namespace kv::detail;

// The controls are placed by fixed coordinates on a content width of 510. SeiteFertig has to
// follow the last control, because it lays out and scales what exists by then.
TEinstellungenKVFormAutoQSL::TEinstellungenKVFormAutoQSL(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormAutoQSL") {
    TPanel* p = PanelInhalt;
    const Integer b = 510;
    // A height up to 20 gives an ordinary box with its own caption; more gives an empty box with a
    // wrapping label beside it. For checkkeineaqsl with x = 190, w = 320 and h = 34, the label
    // starts at 212 and is 298 wide.
    auto box = [&](const char16_t* name, const char16_t* text, Integer x, Integer y, Integer w, Integer h = 20) {
        auto* c = Neu<TCheckBox>(this, p, name);
        if (h <= 20) {
            c->SetCaption(Uebersetze(text));
            c->SetBounds(x, y, w, h);
            return c;
        }
        // A long text wraps in a label beside the box; a click on it toggles the box.
        c->SetCaption(String());
        c->SetBounds(x, y, 20, 20);
        TLabel* l = SeitenLabel(this, p, Uebersetze(text), x + 22, y + 2, w - 22, h);
        // The label is a control of its own, so without this handler a click on the text would do
        // nothing.
        l->OnClick = [c](TObject*) { c->SetChecked(!c->Checked()); };
        return c;
    };
    // The radio buttons share the parent p, which makes them one group: choosing one clears the
    // others.
    auto radio = [&](const char16_t* name, const char16_t* text, Integer y) {
        auto* r = Neu<TRadioButton>(this, p, name);
        r->SetCaption(Uebersetze(text));
        r->SetBounds(190, y, b - 190, 20);
        return r;
    };
    auto liste = [&](const char16_t* name, Integer x, Integer y, Integer w, Integer h) {
        auto* l = Neu<TqkCheckListBox>(this, p, name);
        l->SetBounds(x, y, w, h);
        return l;
    };
    SeitenLabel(this, p, Uebersetze(u"Aktivierung über Optionen im Fenster QSO&&QSL"), 16, 8, 0, 0, u"Label52");
    lautoqslaktivieren = SeitenLabel(this, p, Uebersetze(u"Aktivieren:"), 16, 30, 0, 0, u"lautoqslaktivieren");
    // Hidden because it occupies the same place (16, 30) as the import box created next.
    lautoqslaktivieren->SetVisible(false);
    autoqslImport = box(u"autoqslImport", u"bei Zuvuzev-Import immer durchführen", 16, 30, b - 16);
    SeitenKopf(this, p, Uebersetze(u"Bedingungen"), 8, 56, b);
    autoqslNeuCall = box(u"autoqslNeuCall", u"bei jedem neuen Rufzeichen, an das noch keine QSL-Karte geschickt wurde",
                         16, 84, b - 16);
    SeitenLabel(this, p, Uebersetze(u"wenn für mindestens eines der links aktivierten Felder gilt:"), 190, 110, 0, 0,
                u"Label19");
    SeitenLabel(this, p, Uebersetze(u"hier auswählen:"), 16, 110);
    autoqslFelder = liste(u"autoqslFelder", 16, 128, 160, 190);
    // The list must hold 11 items here, 7 for the modes and 19 for the bands, as the loops in
    // Fuelle and Lies run to these fixed counts.
    FuelleFelderListe(autoqslFelder->Items());
    autoqslnichtgearbeitet = radio(u"autoqslnichtgearbeitet", u"erstmalig gearbeitet", 130);
    autoqslnichtbandg = radio(u"autoqslnichtbandg", u"im aktuellen Band erstmalig gearbeitet", 154);
    autoqslnichtbandb = radio(u"autoqslnichtbandb", u"es liegt im aktuellen Band noch keine Bestätigung vor", 178);
    autoqslnichtbandmodeg = radio(u"autoqslnichtbandmodeg", u"im aktuellen Band/Mode noch nicht gearbeitet", 202);
    autoqslnichtbandmodeb =
        radio(u"autoqslnichtbandmodeb", u"es liegt im aktuellen Band/Mode noch keine Bestätigung vor", 226);
    SeitenLabel(this, p, Uebersetze(u"bei folgenden Modi:"), 16, 326);
    autoqslModi = liste(u"autoqslModi", 16, 344, 160, 124);
    FuelleModiListe(autoqslModi->Items());
    // The 19 bands in three columns of seven rows, across the width beside the lists.
    SeitenLabel(this, p, Uebersetze(u"bei folgenden Bändern:"), 190, 256);
    autoqslBaender = liste(u"autoqslBaender", 190, 274, b - 190, 140);
    FuelleBaenderListe(autoqslBaender->Items());
    autoqslBaender->SetColumns(3);
    SeitenLabel(this, p, Uebersetze(u"Zeichen für QSLsent=\"QSL senden\" bei Auto-QSL:"), 190, 424, 270, 20, u"Label135");
    eQSLs_autoqsl = Neu<TEdit>(this, p, u"eQSLs_autoqsl");
    eQSLs_autoqsl->SetText(String());
    // The record has room for a single character, so the field accepts no more than one.
    eQSLs_autoqsl->SetMaxLength(1);
    eQSLs_autoqsl->SetCharCase(ecUpperCase);
    eQSLs_autoqsl->SetBounds(468, 420, 30, 22);
    // Connected only after the field was emptied above, so building the page does not already
    // change the tab header.
    eQSLs_autoqsl->OnChange = [this](TObject*) { eQSLs_autoqslChange(); };
    checkkeineaqsl = box(u"checkkeineaqsl",
                         u"wenn keine QSL vorgeschlagen wird, dann bei Import in QSLsent ein \"N\" einsetzen", 190, 446,
                         b - 190, 34);
    checkQSLVorschlag = box(u"checkQSLVorschlag",
                            u"Beim manuellen Vormerken eines QSOs für den QSL-Versand weitere QSOs mit diesem Rufzeichen "
                            u"vorschlagen, falls für diese noch kein Versand vermerkt ist.",
                            16, 482, b - 16, 34);
    // Called once the page is complete; the list colours below are set afterwards.
    SeiteFertig(*this);
    if (LayoutObjekt().UseThemes())
        for (TqkCheckListBox* l : {autoqslFelder, autoqslModi, autoqslBaender})
            l->SetColor(LayoutObjekt().ColorSwitch_gc(PanelInhalt->Color(), scPanel));
}

void TEinstellungenKVFormAutoQSL::Fuelle(const TEinstellungenKVCtrlRec& R) {
    // The controller may be absent; the page is then filled all the same and only the tab header
    // stays as it is.
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->setlautoqslcaption(R.lautoqsl_s);
    // Character 0 in the record stands for "none". It is turned into an empty text, since
    // String(1, 0) would be a text of length 1 holding a null character.
    eQSLs_autoqsl->SetText(R.eQSLs_autoqsl_c == 0 ? String() : String(1, R.eQSLs_autoqsl_c));
    autoqslImport->SetChecked(R.autoqslImport_b);
    checkkeineaqsl->SetChecked(R.checkkeineaqsl_b);
    checkQSLVorschlag->SetChecked(R.checkqslvorschlag_b);
    autoqslNeuCall->SetChecked(R.autoqslNeuCall_b);
    autoqslnichtgearbeitet->SetChecked(R.autoqslnichtgearbeitet_b);
    autoqslnichtbandg->SetChecked(R.autoqslnichtbandg_b);
    autoqslnichtbandb->SetChecked(R.autoqslnichtbandb_b);
    autoqslnichtbandmodeg->SetChecked(R.autoqslnichtbandmodeg_b);
    autoqslnichtbandmodeb->SetChecked(R.autoqslnichtbandmodeb_b);
    // Every item takes the record's state, also an unchecked one: a kept page would otherwise
    // carry a check of a cancelled run into the next save.
    for (std::size_t i = 1; i <= 11; ++i) autoqslFelder->SetChecked(Integer(i - 1), R.autoqslfelder_state[i]);
    // The state arrays are used from index 1, the list items count from 0: autoqslmodi_state[1]
    // belongs to item 0, "CW", and autoqslmodi_state[7] to item 6, "alle".
    for (std::size_t i = 1; i <= 7; ++i) autoqslModi->SetChecked(Integer(i - 1), R.autoqslmodi_state[i]);
    for (std::size_t i = 1; i <= 19; ++i) autoqslBaender->SetChecked(Integer(i - 1), R.autoqslbaender_state[i]);
}

// Reverses Fuelle with the same index shift, so a record filled in and read back unchanged keeps
// its states.
void TEinstellungenKVFormAutoQSL::Lies(TEinstellungenKVCtrlRec& R) {
    const String z = UpperCase(eQSLs_autoqsl->Text());
    // An empty field yields character 0 again, and the test also keeps z[0] from being read on an
    // empty text.
    R.eQSLs_autoqsl_c = z.empty() ? Char(0) : z[0];
    R.autoqslImport_b = autoqslImport->Checked();
    R.checkkeineaqsl_b = checkkeineaqsl->Checked();
    R.checkqslvorschlag_b = checkQSLVorschlag->Checked();
    R.autoqslNeuCall_b = autoqslNeuCall->Checked();
    R.autoqslnichtgearbeitet_b = autoqslnichtgearbeitet->Checked();
    R.autoqslnichtbandg_b = autoqslnichtbandg->Checked();
    R.autoqslnichtbandb_b = autoqslnichtbandb->Checked();
    R.autoqslnichtbandmodeg_b = autoqslnichtbandmodeg->Checked();
    R.autoqslnichtbandmodeb_b = autoqslnichtbandmodeb->Checked();
    // The last pass, i = 11, reads item 10, "Call".
    for (std::size_t i = 1; i <= 11; ++i) R.autoqslfelder_state[i] = autoqslFelder->Checked(Integer(i - 1));
    for (std::size_t i = 1; i <= 7; ++i) R.autoqslmodi_state[i] = autoqslModi->Checked(Integer(i - 1));
    for (std::size_t i = 1; i <= 19; ++i) R.autoqslbaender_state[i] = autoqslBaender->Checked(Integer(i - 1));
}

// Rebuilds the header text from the field's present content. With "R" typed, the caption ends in
// "R" in quotes; an emptied field leaves an empty pair of quotes.
void TEinstellungenKVFormAutoQSL::eQSLs_autoqslChange() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    c->setlautoqslcaption(u"( " + Uebersetze(u"automatisches Setzen von QSLsent auf") + u" \"" + eQSLs_autoqsl->Text() +
                          u"\" )");
}
