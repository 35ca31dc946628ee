// Saving and loading all inputs of a log search window under a name: the 14 free rows, the
// search-fields record and which input page was shown. Both windows use the same handlers.
#include "log/check/lc_abfrage.h"

#include "core/facade/program_facade.h"
#include "log/check/lc_werte.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_edit.h"

namespace {
// The longest value a row hands to the dialog.
constexpr size_t kLCWertLesen = 255;

void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
}  // namespace

void TLogCheckFormBasis::btnspeichernalleClick() {
    TRecLogCheckValuesErweitert14 werte{};
    for (Integer k = 0; k < 14; ++k)
        if (ZeileKomplett(k))
            werte[k] = {static_cast<Byte>(eF[k]->Tag() & 0xFF), static_cast<Byte>(eO[k]->Tag() & 0xFF),
                        eLCW[k]->Text().substr(0, kLCWertLesen)};
    LCListeAusForm();
    const Byte art = FreiGezeigt() ? 1 : 0;
    // The working form: a value cut to 50 characters for storing is named in a notice.
    TLCEinstellungenSpeichernCtrl c(this, 1, art, werte, RecLCListe, dbProject);
    c.Execute();
    NachSpeichern();
}

void TLogCheckFormBasis::btnLadenalleClick() {
    const bool abfrage = Name() == u"LogCheckForm_Abfrage";
    if (abfrage) Spur(u"TLogCheckForm_Abfrage.btnLadenalleClick in", 1);
    TRecLogCheckValues14 leer{};
    TLCEinstellungenSpeichernCtrl c(this, 2, 0, leer, RecLCListe, dbProject);
    // Only a setting that was really loaded replaces the inputs; a dialog that ended without one
    // leaves everything typed as it is.
    if (c.Execute() && c.Erledigt) {
        btnLogcheckresetKlassischClick();
        RecLCListe = c.altLCListe;
        if (c.altLCArt == 1) {
            pcLC->SetActivePage(psFrei);
            for (Integer k = 0; k < 14; ++k) {
                const TRecLogCheckValueBild& v = c.altLogCheckValues[k];
                if (v.o == 0 || v.f == 0) continue;
                eLCW[k]->SetText(AnsiToString(AnsiString(v.w.view())));
                eO[k]->SetText(v.o <= tLCO->Items().Count() ? tLCO->Items()[v.o - 1] : String());
                eO[k]->SetTag(v.o);
                String feld = dbProject && tLCFunsortiert ? dbProject->GetGruppenFeldCaption(*tLCFunsortiert, v.f - 1)
                                                          : String();
                if (feld.find(u')') != String::npos) feld = FeldOhneNummer(feld);
                eF[k]->SetText(feld);
                eF[k]->SetTag(v.f);
            }
        } else {
            pcLC->SetActivePage(psklassisch);
            LCListeInForm();
        }
    }
    for (TComboBox* p : {tLCFsortiert, tLCO}) {
        p->SetItemIndex(-1);
        p->SetVisible(false);
    }
    pcLCChange();
    if (abfrage) Spur(u"TLogCheckForm_Abfrage.btnLadenalleClick out", 2);
}
