// Hands the string-list driver to the table engine. Kept apart so that users of the driver alone
// need not link the engine.
#include "storage/str_driver.h"
#include "tables/qso/str_driver_datei.h"

void RegistriereStrDriver() {
    InitStrDriverListe();
    TStrDriverFabrik f;
    f.create = [](const String& DateiName) -> StrDriver* { return new StrDriverDatei(DateiName); };
    f.IFDGetDriverByName = [](const String& Name) -> StrDriver* {
        if (oStrDriverListe == nullptr) return nullptr;
        StrDriver** slot = oStrDriverListe->IFDGetDriverByName(Name);
        return slot != nullptr ? *slot : nullptr;
    };
    SetStrDriverFabrik(std::move(f));
}
