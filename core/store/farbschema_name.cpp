#include "core/store/farbschema_name.h"

#include "core/store/setup_felder.h"
#include "core/store/setup_tabellen.h"

void SetzeFarbschemaName() {
    if (!SetupTabellenOeffnen()) throw Exception(u"Einstellungsdatenbank nicht geöffnet");
    std::unique_ptr<ISetupTabellen> t = SetupTabellenOeffnen()();
    if (!t) throw Exception(u"Einstellungsdatenbank nicht geöffnet");
    std::vector<Byte> roh;
    // A missing row starts as a new record does, so that the load after this finds its defaults.
    const bool da = t->LiesZeile(eSetupKvZus, roh);
    if (!da) roh = NeuerZusatzsatz();
    TSetupKvZusBild bild{std::span<const Byte>(roh)};
    if (da && !bild.Lies(SetupKvZusFeld::Farbschema).empty()) return;
    bild.Schreibe(SetupKvZusFeld::Farbschema, "BuntKV7");
    // Keep what a longer stored row holds behind the record.
    std::vector<Byte> neu(bild.Bytes().begin(), bild.Bytes().end());
    if (roh.size() > neu.size()) neu.insert(neu.end(), roh.begin() + static_cast<std::ptrdiff_t>(neu.size()), roh.end());
    t->SchreibeZeilen({{eSetupKvZus, std::move(neu)}});
}
