// Small helpers the page forms of the settings dialog build their controls with: a control made
// with its owner, parent and name, and the steps every page takes once its controls exist.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "settings/einstellungen_form.h"
#include "ui/widgets/control_bau.h"

namespace kv::detail {

// A label at x, y; word-wrapped when w and h give it a box.
TLabel* SeitenLabel(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w = 0,
                    Integer h = 0, const String& name = String());
// A section header bar as the dialog's pages show them.
TPanel* SeitenKopf(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w);
// A plain panel without bevel and caption.
TPanel* SeitenPanel(TComponent* owner, TWinControl* parent, const String& name = String());
// The page's look once its controls are made: the form's translation, the dialog's layout and,
// when the dialog was rescaled, the same scale.
void SeiteFertig(TEinstellungenKVSeite& s);
// In the new layout without window styles, the program's buttons lying directly on the page's
// content panel take the style "KV7 Color Main".
void KnoepfeKV7ColorMain(TEinstellungenKVSeite& s);
// The items of the condition lists of AutoQSL and the import check, in their order.
void FuelleFelderListe(TStrings& ts);
void FuelleModiListe(TStrings& ts);
void FuelleBaenderListe(TStrings& ts);

}  // namespace kv::detail
