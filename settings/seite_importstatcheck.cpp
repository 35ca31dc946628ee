/*
 * Builds the page for the statistics check after an import and copies its state from and to the
 * settings record. One check box switches the check, three radio buttons choose the condition, and
 * a check list names the fields it applies to. List items and record states are matched by
 * position alone, so the order in which the list is filled matters.
 */
#include "settings/seite_importstatcheck.h"

#include "foundation/dictionary.h"
#include "settings/seite_bau.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_checklistbox.h"

using namespace kv::detail;

TEinstellungenKVFormImportStatCheck::TEinstellungenKVFormImportStatCheck(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormImportStatCheck") {
    TPanel* p = PanelInhalt;
    const Integer b = 510;
    SeitenLabel(this, p, Uebersetze(u"Statistik-Check bei Import:"), 16, 10, 0, 0, u"limportstatcheckaktivieren")
        ->Font()
        .SetStyle(fsBold);
    importstatcheckImport = Neu<TCheckBox>(this, p, u"importstatcheckImport");
    importstatcheckImport->SetCaption(Uebersetze(u"bei Zuvuzev-Import immer durchführen"));
    importstatcheckImport->SetBounds(16, 32, b - 16, 20);
    SeitenKopf(this, p, Uebersetze(u"Bedingungen"), 8, 60, b);
    SeitenLabel(this, p,
                Uebersetze(u"Nach dem Import Auswertung anzeigen, wenn für mindestens eines der links aktivierten Felder "
                           u"gilt:"),
                190, 92, b - 190, 34, u"Label19");
    SeitenLabel(this, p, Uebersetze(u"hier auswählen:"), 16, 92);
    importstatcheckFelder = Neu<TqkCheckListBox>(this, p, u"importstatcheckFelder");
    importstatcheckFelder->SetBounds(16, 110, 160, 190);
    // The list must be filled here, before Fuelle and Lies address its items 0 to 10 by position.
    FuelleFelderListe(importstatcheckFelder->Items());
    // The buttons share the panel as parent and so exclude one another. Their width is b - 190 =
    // 320, the same column as the label above them.
    auto radio = [&](const char16_t* name, const char16_t* text, Integer y) {
        auto* r = Neu<TRadioButton>(this, p, name);
        r->SetCaption(Uebersetze(text));
        r->SetBounds(190, y, b - 190, 20);
        return r;
    };
    importstatchecknichtgearbeitet = radio(u"importstatchecknichtgearbeitet", u"erstmalig gearbeitet oder bestätigt", 132);
    importstatchecknichtbandg = radio(u"importstatchecknichtbandg", u"erstmalig im im aktuellen Band", 156);
    importstatchecknichtbandmodeg = radio(u"importstatchecknichtbandmodeg", u"erstmalig im aktuellen Band / Mode", 180);
    SeiteFertig(*this);
    // With themes on, the list's background is derived from the colour of the panel it lies on.
    if (LayoutObjekt().UseThemes())
        importstatcheckFelder->SetColor(LayoutObjekt().ColorSwitch_gc(PanelInhalt->Color(), scPanel));
}

void TEinstellungenKVFormImportStatCheck::Fuelle(const TEinstellungenKVCtrlRec& R) {
    importstatcheckImport->SetChecked(R.ImportStatCheckImport_b);
    importstatchecknichtgearbeitet->SetChecked(R.Importstatchecknichtgearbeitet_b);
    importstatchecknichtbandg->SetChecked(R.Importstatchecknichtbandg_b);
    importstatchecknichtbandmodeg->SetChecked(R.Importstatchecknichtbandmodeg_b);
    // Every item takes the record's state (see the AutoQSL page).
    for (std::size_t i = 1; i <= 11; ++i)
        importstatcheckFelder->SetChecked(Integer(i - 1), R.Importstatcheckfelder_state[i]);
}

void TEinstellungenKVFormImportStatCheck::Lies(TEinstellungenKVCtrlRec& R) {
    R.ImportStatCheckImport_b = importstatcheckImport->Checked();
    R.Importstatchecknichtgearbeitet_b = importstatchecknichtgearbeitet->Checked();
    R.Importstatchecknichtbandg_b = importstatchecknichtbandg->Checked();
    R.Importstatchecknichtbandmodeg_b = importstatchecknichtbandmodeg->Checked();
    // The record counts from 1 and the list from 0: state 1 belongs to item 0, state 11 to item
    // 10. State 0 is not touched.
    for (std::size_t i = 1; i <= 11; ++i)
        R.Importstatcheckfelder_state[i] = importstatcheckFelder->Checked(Integer(i - 1));
}
