/*
 * Moves whole settings rows between the database tables and the record images whose fields
 * setup_store.h maps. Load and save both open the tables through a replaceable factory, read the
 * two KV rows as raw bytes and wrap them in images for LeseSetupsAusRecords or
 * SchreibeSetupsInRecords. Load also creates rows that are missing, while save starts from the
 * stored bytes. An Exception stops here: load logs it, save also tells the user.
 */
#include "core/store/setup_tabellen.h"

#include "core/store/setup_felder.h"
#include "foundation/ssobject.h"

namespace {

std::vector<Byte> Nullbild(enumSetup was) {
    return std::vector<Byte>(static_cast<std::size_t>(SetupRecordGroesse(was)), 0);
}

// Without a message hook the text is dropped; without a translator it goes out untranslated.
void Melde(const String& text) {
    auto& d = SetupStoreDienste();
    if (d.Meldung) d.Meldung(d.Uebersetze ? d.Uebersetze(text) : text);
}

// The row to store: the record image, followed by whatever a longer stored row held behind it.
template <std::size_t N>
std::vector<Byte> Zeile(const TSetupBild<N>& bild, const std::vector<Byte>& roh) {
    // A stored row of N + 10 bytes gives N bytes from the image and its own last 10, so a longer
    // row is not cut.
    std::vector<Byte> z(bild.Bytes().begin(), bild.Bytes().end());
    if (roh.size() > N) z.insert(z.end(), roh.begin() + static_cast<std::ptrdiff_t>(N), roh.end());
    return z;
}

std::unique_ptr<ISetupTabellen> Oeffnen() {
    auto& f = SetupTabellenOeffnen();
    // An unset factory and one that returns null end in the same exception, so callers can use the
    // result unchecked.
    std::unique_ptr<ISetupTabellen> t = f ? f() : nullptr;
    if (!t) throw Exception(u"Einstellungsdatenbank nicht geöffnet");
    return t;
}

}  // namespace

String SetupTabellenName(Integer was) {
    switch (was) {
    case eSetupKv: return u"KVSETUP";
    case eSetupKvZus: return u"KVSETUP2";
    case eSetupTs: return u"ZYRPSETP";
    case eSetupOb: return u"QVSETUP";
    default: return {};
    }
}

Integer SetupRecordGroesse(Integer was) {
    switch (was) {
    case eSetupKv: return static_cast<Integer>(TSetupKvBild::Groesse);
    case eSetupKvZus: return static_cast<Integer>(TSetupKvZusBild::Groesse);
    case eSetupTs: return static_cast<Integer>(TSetupTsBild::Groesse);
    case eSetupOb: return static_cast<Integer>(TSetupObBild::Groesse);
    default: return 0;
    }
}

std::function<std::unique_ptr<ISetupTabellen>()>& SetupTabellenOeffnen() {
    // Built on the first call and empty until someone assigns through the returned reference.
    static std::function<std::unique_ptr<ISetupTabellen>()> f;
    return f;
}

std::vector<Byte> NeuerZusatzsatz() {
    TSetupKvZusBild leer;
    leer.Schreibe(SetupKvZusFeld::iSucheSenden_KV7, 2);
    return std::vector<Byte>(leer.Bytes().begin(), leer.Bytes().end());
}

void LeseSetups() {
    try {
        auto t = Oeffnen();
        std::vector<std::pair<enumSetup, std::vector<Byte>>> neu;
        std::vector<Byte> kvRoh, zusRoh;
        // The assignment inside the call fills kvRoh and queues a copy of the same bytes for
        // writing.
        if (!t->LiesZeile(eSetupKv, kvRoh)) neu.emplace_back(eSetupKv, kvRoh = Nullbild(eSetupKv));
        if (!t->LiesZeile(eSetupKvZus, zusRoh)) neu.emplace_back(eSetupKvZus, zusRoh = NeuerZusatzsatz());
        if (!neu.empty()) {
            t->SchreibeZeilen(neu);
            // Read back what the table holds (the header carries the row number).
            t->LiesZeile(eSetupKv, kvRoh);
            t->LiesZeile(eSetupKvZus, zusRoh);
        }
        const TSetupKvBild kv{std::span<const Byte>(kvRoh)};
        const TSetupKvZusBild zus{std::span<const Byte>(zusRoh)};
        TSetupKvZusBild zusNeu;
        const TSetupLeseErgebnis e = LeseSetupsAusRecords(kv, zus, &zusNeu);
        // Skipping this write would leave the old clear password in the table after its move to
        // the credential store.
        if (e.zusZurueckschreiben) t->SchreibeZeilen({{eSetupKvZus, Zeile(zusNeu, zusRoh)}});
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"LeseSetups");
    }
}

void SchreibeSetups(bool LayoutBehalten, bool MitFensterfarben) {
    try {
        auto t = Oeffnen();
        std::vector<Byte> kvRoh, zusRoh;
        // Only mapped fields get overwritten later, so the other bytes must come from the stored
        // row.
        if (!t->LiesZeile(eSetupKv, kvRoh)) kvRoh = Nullbild(eSetupKv);
        if (!t->LiesZeile(eSetupKvZus, zusRoh)) zusRoh = Nullbild(eSetupKvZus);
        TSetupKvBild kv{std::span<const Byte>(kvRoh)};
        TSetupKvZusBild zus{std::span<const Byte>(zusRoh)};
        if (!SchreibeSetupsInRecords(kv, zus, LayoutBehalten, MitFensterfarben)) {
            // A copy that failed part way is not stored: the rows keep the last complete save.
            Melde(u"Die Einstellungen konnten nicht gespeichert werden.");
            return;
        }
        t->SchreibeZeilen({{eSetupKv, Zeile(kv, kvRoh)}, {eSetupKvZus, Zeile(zus, zusRoh)}});
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"schreibesetup");
        Melde(u"Die Einstellungen konnten nicht gespeichert werden.");
    }
}

// Until this runs, the load hook does not lead to LeseSetups.
void SetupStoreRegistrieren() { SetupsLadenHook = [] { LeseSetups(); }; }
