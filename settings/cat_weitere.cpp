/*
 * Lets the user edit the additional CAT settings of one transceiver in a modal dialog and stores
 * them in the device group. The controller loads a record from the settings, the form shows it,
 * and on OK the form's edits go back into the same record, which is then stored. Offsets are
 * checked twice by the same code: once when OK is clicked, to keep the dialog open on a bad entry,
 * and once more when the values are taken over. The record must be loaded before the form is read,
 * because an empty offset edit leaves the loaded number standing.
 */
#include "settings/cat_weitere.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

namespace {

// Client size of the dialog in unscaled pixels. The text width and the positions of both buttons
// are derived from it, so they move along when it changes.
constexpr Integer kBreite = 369, kHoehe = 581;

// The offset an edit holds. Empty: none given (the loaded value stays). A leading minus gives a
// negative offset. False when the text is given but is no number.
bool LiesOffset(const String& text, bool& gegeben, double& wert) {
    String s = Trim(text);
    gegeben = !s.empty();
    // Empty text counts as valid; wert stays untouched, and the caller must look at gegeben before
    // using it.
    if (!gegeben) return true;
    bool negativ = false;
    // The sign is taken off by hand and put back at the end, so the number check sees only the
    // rest. Blanks after the minus are allowed: "- 1,5" is checked as "1,5" and gives -1.5.
    if (s[0] == u'-') {
        negativ = true;
        s = Trim(s.substr(1));
    }
    if (!Strings().IstZahl(s, false)) return false;
    // One decimal mark at most: "1,5.3" would otherwise read the comma as a thousands mark.
    Integer marken = 0;
    // Commas and points are counted together, so a grouped number such as "1.234,5" has two marks
    // and is refused as well.
    for (Char c : s) marken += c == u',' || c == u'.';
    if (marken > 1) return false;
    try {
        wert = Strings().StrToFloat(s);
    } catch (const Exception&) {
        return false;  // the caller names the edit; nothing is taken over
    }
    if (negativ) wert = -wert;
    return true;
}

}  // namespace

TCatEinstellungenWeitereCtrl::TCatEinstellungenWeitereCtrl(TComponent* owner, Byte TRX_nr)
    : aowner(owner ? owner : static_cast<TComponent*>(Application)), trx_nr(TRX_nr) {}

// Resets R first, so a transceiver number outside 1 to 4 yields a record of defaults rather than
// leftovers.
void TCatEinstellungenWeitereCtrl::InitDatenRec(TCatEinstellungenWeitereCtrlRec& R) const {
    R = TCatEinstellungenWeitereCtrlRec{};
    if (trx_nr < 1 || trx_nr > 4) return;
    const ToSetupGeraeteEinCAT& e = Setups().getGeraete()->CAT.EinCAT[trx_nr];
    for (Integer i = 0; i < 6; ++i) {
        // The settings count from 1 and the record from 0: record entry 0 is modetrx[1], entry 5
        // is modetrx[6]. The offsets below are shifted the same way, and SpeichereDatenRec has to
        // mirror it.
        R.ecatmodetrx_s[size_t(i)] = e.modetrx[i + 1];
        R.ecatmodeprog_s[size_t(i)] = e.modeprog[i + 1];
    }
    for (Integer j = 0; j < 3; ++j) {
        R.ecatoffsetvon_d[size_t(j)] = e.offsetvon[j + 1];
        R.ecatoffsetbis_d[size_t(j)] = e.offsetbis[j + 1];
        R.ecatoffset_d[size_t(j)] = e.offset[j + 1];
    }
    R.combortscat_i = e.RS232.RTS2;
    R.combodtrcat_i = e.RS232.DTR2;
    R.cautotrennen_b = e.autotrennen;
}

// Works on a copy of the whole device group, changes only this transceiver's entry and sets the
// group back, so the other transceivers and devices keep their values. With a number outside 1 to
// 4 the copy goes back unchanged.
void TCatEinstellungenWeitereCtrl::SpeichereDatenRec(const TCatEinstellungenWeitereCtrlRec& R) const {
    ToSetupGeraete g = *Setups().getGeraete();
    if (trx_nr >= 1 && trx_nr <= 4) {
        ToSetupGeraeteEinCAT& e = g.CAT.EinCAT[trx_nr];
        for (Integer i = 0; i < 6; ++i) {
            e.modetrx[i + 1] = R.ecatmodetrx_s[size_t(i)];
            e.modeprog[i + 1] = R.ecatmodeprog_s[size_t(i)];
        }
        for (Integer j = 0; j < 3; ++j) {
            e.offsetvon[j + 1] = R.ecatoffsetvon_d[size_t(j)];
            e.offsetbis[j + 1] = R.ecatoffsetbis_d[size_t(j)];
            e.offset[j + 1] = R.ecatoffset_d[size_t(j)];
        }
        // The setting is one byte. A list without a selection gives -1, which is stored as 255; on
        // loading, 255 lies beyond the list's entries, so DatenInForm again shows no selection.
        e.RS232.RTS2 = static_cast<Byte>(R.combortscat_i & 0xFF);
        e.RS232.DTR2 = static_cast<Byte>(R.combodtrcat_i & 0xFF);
        e.autotrennen = R.cautotrennen_b;
    }
    Setups().setGeraete(g);
}

// Uses one record for loading and taking over, which is what lets an empty offset edit keep its
// stored value. Cancelling stores nothing, and an exception while showing or storing makes the
// result false.
bool TCatEinstellungenWeitereCtrl::Execute() {
    TCatEinstellungenWeitereForm f(aowner, this);
    TCatEinstellungenWeitereCtrlRec R;
    InitDatenRec(R);
    f.DatenInForm(R);
    bool ok = false;
    try {
        ok = f.ShowTransparentModal(nullptr) == mrOk;
        if (ok) {
            String fehler;
            // OK closed only after every offset passed; taken over again here.
            if (f.DatenAusForm(R, fehler)) SpeichereDatenRec(R);
        }
    } catch (const Exception&) {
        // The dialog counts as cancelled: nothing more is stored.
        ProtokolliereAusnahme(u"TCatEinstellungenWeitereCtrl.Execute");
        ok = false;
    }
    return ok;
}

// Builds the whole dialog in code, from top to bottom, with fixed positions. Values are not loaded
// here; DatenInForm does that and must run before the dialog is shown.
TCatEinstellungenWeitereForm::TCatEinstellungenWeitereForm(TComponent* AOwner, TCatEinstellungenWeitereCtrl* ctrl)
    : TqkForm(AOwner, false), Ctrl(ctrl) {
    SetCaption(Uebersetze(u"CAT-Einstellungen"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(kBreite, kHoehe);
    auto* p = Neu<TPanel>(this, this, u"panelAllgemein");
    p->SetCaption(String());
    p->SetBevelOuter(bvNone);
    p->SetAlign(alClient);
    const Integer b = kBreite - 24;
    // Text wraps only when the label is higher than 20 pixels: the 18-pixel headings stay on one
    // line, while the explanations with 34 or 50 pixels wrap.
    auto label = [&](const char16_t* text, Integer x, Integer y, Integer w, Integer h, bool fett = false) {
        auto* l = Neu<TLabel>(this, p);
        l->SetCaption(Uebersetze(text));
        l->SetWordWrap(h > 20);
        if (fett) l->Font().SetStyle(fsBold);
        l->SetBounds(x, y, w, h);
        return l;
    };
    auto edit = [&](const String& name, Integer x, Integer y, Integer w) {
        auto* e = Neu<TEdit>(this, p, name);
        e->SetBounds(x, y, w, 23);
        return e;
    };
    auto* t = label(u"erweiterte CAT-Einstellungen", 12, 10, b, 24, true);
    t->Font().SetSize(12);
    label(u"Handshake", 12, 42, b, 18, true);
    label(u"Manche TRX oder USB-Interfaces benötigen spezielle Handshakes zwischen PC und Interface/ TRX.", 12, 62,
          b, 34);
    label(u"RTS", 12, 104, 36, 18);
    combortscat = Neu<TComboBox>(this, p, u"combortscat");
    combortscat->SetStyle(csDropDownList);
    // The position in this list is the stored value, 0 for the first entry up to 5 for the last.
    // Reordering or inserting entries would change the meaning of settings already saved.
    for (const char16_t* s : {u"Standard", u"aus", u"ein", u"Handshake", u"Handshake mit CTS", u"Toggle"})
        combortscat->Items().Add(Uebersetze(s));
    combortscat->SetBounds(48, 100, 130, 24);
    label(u"DTR", 190, 104, 36, 18);
    combodtrcat = Neu<TComboBox>(this, p, u"combodtrcat");
    combodtrcat->SetStyle(csDropDownList);
    // Here too the position is stored, 0 to 3. The list has no entries for CTS or toggle, so its
    // numbers must not be mixed with those of the RTS list beyond 3.
    for (const char16_t* s : {u"Standard", u"aus", u"ein", u"Handshake"}) combodtrcat->Items().Add(Uebersetze(s));
    combodtrcat->SetBounds(226, 100, 130, 24);

    label(u"Mode-Ersetzung", 12, 138, b, 18, true);
    label(u"Falls man bei bestimmten Modi im Programm etwas anderes angezeigt bekommen möchte als am TRX, trägt "
          u"man hier den TRX-Mode und den anzuzeigenden Mode ein.",
          12, 158, b, 50);
    // The headings repeat at a distance of 176 pixels, which matches the two columns of pairs
    // below, at 12 and 188.
    for (Integer h = 0; h < 2; ++h) {
        label(u"TRX", 12 + h * 176, 212, 80, 18);
        label(u"Programm", 96 + h * 176, 212, 80, 18);
    }
    for (Integer i = 0; i < 6; ++i) {
        // Pairs 0 to 2 fill the left column and 3 to 5 the right. For i = 4, x is 188 and y is 232
        // + 1 * 28 = 260, the second line on the right.
        const Integer x = i < 3 ? 12 : 188, y = 232 + (i % 3) * 28;
        ecatmodetrx[size_t(i)] = edit(u"ecatmodetrx" + IntToStr(i + 1), x, y, 80);
        ecatmodeprog[size_t(i)] = edit(u"ecatmodeprog" + IntToStr(i + 1), x + 84, y, 80);
    }
    // Tab order line by line: each left pair before the right pair of its line.
    Integer tab = 2;
    combortscat->SetTabOrder(0);
    combodtrcat->SetTabOrder(1);
    for (Integer z = 0; z < 3; ++z)
        for (Integer i : {z, z + 3}) {
            ecatmodetrx[size_t(i)]->SetTabOrder(tab++);
            ecatmodeprog[size_t(i)]->SetTabOrder(tab++);
        }

    label(u"Offset", 12, 322, b, 18, true);
    label(u"Offsetangabe bei Einsatz eines Transverters. Aktivierung erfolgt über Schalter neben CAT-Schalter in "
          u"der QSO-Eingabe",
          12, 342, b, 34);
    label(u"Bereich von", 12, 380, 100, 18);
    label(u"bis", 124, 380, 100, 18);
    label(u"Offset (alle in MHz)", 236, 380, 120, 18);
    for (Integer j = 0; j < 3; ++j) {
        const Integer y = 400 + j * 28;
        ecatoffsetvon[size_t(j)] = edit(u"ecatoffsetvon" + IntToStr(j + 1), 12, y, 104);
        ecatoffsetbis[size_t(j)] = edit(u"ecatoffsetbis" + IntToStr(j + 1), 124, y, 104);
        ecatoffset[size_t(j)] = edit(u"ecatoffset" + IntToStr(j + 1), 236, y, 104);
        for (TEdit* e : {ecatoffsetvon[size_t(j)], ecatoffsetbis[size_t(j)], ecatoffset[size_t(j)]})
            e->SetTabOrder(tab++);
    }
    cautotrennen = Neu<TCheckBox>(this, p, u"cautotrennen");
    cautotrennen->SetCaption(Uebersetze(u"nach 15 sek trennen, wenn keine Verbindung zum TRX"));
    cautotrennen->SetBounds(12, 490, b, 22);
    cautotrennen->SetTabOrder(tab++);

    btnEndekv4 = Neu<TqkBitBtn>(this, p, u"btnEndekv4");
    btnEndekv4->SetCaption(Uebersetze(u"&OK"));
    btnEndekv4->SetDefault(true);
    btnEndekv4->SetBounds(kBreite - 248, kHoehe - 44, 112, 30);
    // OK goes through the check and sets the modal result only when that passes, so a refused
    // offset leaves the dialog open.
    btnEndekv4->OnClick = [this](TObject*) { btnEndekv3Click(); };
    btnabbruchkv4 = Neu<TqkBitBtn>(this, p, u"btnabbruchkv4");
    btnabbruchkv4->SetCaption(Uebersetze(u"Abbrechen"));
    btnabbruchkv4->SetCancel(true);
    btnabbruchkv4->SetBounds(kBreite - 124, kHoehe - 44, 112, 30);
    // Cancelling skips the check, so the dialog can be left even with an unreadable offset in it.
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };

    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    // Runs on the finished form, so new controls belong above this block.
    LayoutObjekt().FormLayout(this, true, true);
}

void TCatEinstellungenWeitereForm::DatenInForm(const TCatEinstellungenWeitereCtrlRec& R) {
    auto zahl = [](double v) { return Strings().FloatToStr(v); };
    for (Integer j = 0; j < 3; ++j) {
        ecatoffsetvon[size_t(j)]->SetText(zahl(R.ecatoffsetvon_d[size_t(j)]));
        ecatoffsetbis[size_t(j)]->SetText(zahl(R.ecatoffsetbis_d[size_t(j)]));
        ecatoffset[size_t(j)]->SetText(zahl(R.ecatoffset_d[size_t(j)]));
    }
    // A stored number beyond the list, such as 255, selects nothing instead of a wrong entry.
    combortscat->SetItemIndex(R.combortscat_i < combortscat->Items().Count() ? R.combortscat_i : -1);
    combodtrcat->SetItemIndex(R.combodtrcat_i < combodtrcat->Items().Count() ? R.combodtrcat_i : -1);
    for (Integer i = 0; i < 6; ++i) {
        ecatmodetrx[size_t(i)]->SetText(R.ecatmodetrx_s[size_t(i)]);
        ecatmodeprog[size_t(i)]->SetText(R.ecatmodeprog_s[size_t(i)]);
    }
    cautotrennen->SetChecked(R.cautotrennen_b);
}

bool TCatEinstellungenWeitereForm::DatenAusForm(TCatEinstellungenWeitereCtrlRec& R, String& fehler) const {
    // All values are collected in a copy and assigned to R only at the end, which keeps R
    // unchanged when an offset is refused halfway.
    TCatEinstellungenWeitereCtrlRec neu = R;
    // Ties a column's edits to the target array and to the name for the error text. Both arrays
    // are held by reference, so writing to werte changes neu directly.
    struct TSpalte {
        const std::array<TEdit*, 3>& edits;
        std::array<double, 3>& werte;
        const char16_t* name;
    };
    const TSpalte spalten[] = {{ecatoffsetvon, neu.ecatoffsetvon_d, u"Bereich von"},
                               {ecatoffsetbis, neu.ecatoffsetbis_d, u"bis"},
                               {ecatoffset, neu.ecatoffset_d, u"Offset"}};
    // Goes through the lines first and the columns within them, so the first bad entry in reading
    // order is reported. The text "abc" in the second line's middle edit is reported as: bis 2:
    // "abc".
    for (Integer j = 0; j < 3; ++j)
        for (const TSpalte& s : spalten) {
            bool gegeben = false;
            double wert = 0;
            const String text = s.edits[size_t(j)]->Text();
            if (!LiesOffset(text, gegeben, wert)) {
                fehler = Uebersetze(s.name) + u" " + IntToStr(j + 1) + u": \"" + text + u"\"";
                return false;
            }
            // An empty edit leaves the number that came in with R.
            if (gegeben) s.werte[size_t(j)] = wert;
        }
    neu.combortscat_i = combortscat->ItemIndex();
    neu.combodtrcat_i = combodtrcat->ItemIndex();
    for (Integer i = 0; i < 6; ++i) {
        neu.ecatmodetrx_s[size_t(i)] = ecatmodetrx[size_t(i)]->Text();
        neu.ecatmodeprog_s[size_t(i)] = ecatmodeprog[size_t(i)]->Text();
    }
    neu.cautotrennen_b = cautotrennen->Checked();
    R = neu;
    return true;
}

void TCatEinstellungenWeitereForm::btnEndekv3Click() {
    // Only the result of the check counts here and the probe is thrown away. Execute reads the
    // edits again into the record with the loaded values.
    TCatEinstellungenWeitereCtrlRec probe;
    String fehler;
    if (!DatenAusForm(probe, fehler)) {
        Messages().qkHinweis(Uebersetze(u"CAT-Einstellungen"), Uebersetze(u"Offset"),
                                 Uebersetze(u"Dieser Wert ist keine Zahl:") + u" " + fehler, false);
        return;
    }
    SetModalResult(mrOk);
}
