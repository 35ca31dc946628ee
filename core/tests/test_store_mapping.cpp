// Loading and saving the settings through the record images: the whole field mapping, the
// defaults of empty records, the rules, untouched bytes, passwords.
#include "test_store_fixture.h"

#include "core/store/setup_erweiterung.h"
#include "platform/rtl/textconv.h"

#include <cstring>
#include <random>
#include <type_traits>

namespace {

namespace K = SetupKvFeld;
namespace Z = SetupKvZusFeld;
namespace E = SetupKvZusErweiterung;

String Nr(Integer n) { return AnsiToString(std::to_string(n)); }

// Walks the mapping and gives every mapped area field a value that differs from its default
// and fits its stored field.
struct Fueller {
    // Goes up with each filled field. It makes the values differ from field to field and also
    // tells how many were visited.
    Integer n = 0;

    // Guarantees a change: a bool is flipped, and a number that happens to equal the old value is
    // raised by one. The fraction 0.25 is exact in binary, so floating-point fields can be
    // compared with ==.
    template <typename T>
    void neu(T& z, Integer v) {
        if constexpr (std::is_same_v<T, bool>) {
            z = !z;
        } else if constexpr (std::is_floating_point_v<T>) {
            z = v + 0.25;
        } else {
            T w = static_cast<T>(v);
            if (w == z) w = static_cast<T>(v + 1);
            z = w;
        }
    }
    // Keeps values inside the stored type and away from zero, since some mapping rules treat zero
    // specially. With n = 125 a byte field gets 1 + 5 = 6, a 16-bit field 225 and a wider one
    // 100125.
    template <typename F>
    static Integer bereich(Integer n) {
        if constexpr (std::is_same_v<F, FByte> || std::is_same_v<F, FBool> || std::is_same_v<F, FChar>) return 1 + n % 120;
        else if constexpr (std::is_same_v<F, FShortInt>) return 1 + n % 100;
        else if constexpr (std::is_same_v<F, FSmallInt> || std::is_same_v<F, FWord>) return 100 + n % 20000;
        else return 100000 + n;
    }
    template <typename R, typename F, typename T>
    void Kopie(R&, F, T& z) { neu(z, bereich<F>(++n)); }
    template <typename R, typename F, typename T>
    void Bool(R&, F, T& z) {
        ++n;
        // Switches held in a number use 0 and 0xFF, so other values would not survive the trip
        // through a stored flag.
        if constexpr (std::is_same_v<T, bool>) z = !z;
        else z = z ? 0 : 0xFF;
    }
    // The negation concerns the stored form; on the area side the field just has to change, as for
    // Bool.
    template <typename R, typename F, typename T>
    void Negiert(R& r, F f, T& z) { Bool(r, f, z); }
    // Cut to the length of the stored field, because a longer text would come back shortened and
    // fail the comparison.
    template <typename R>
    void Text(R&, FStr f, String& z) { z = (u"T" + Nr(++n)).substr(0, static_cast<std::size_t>(f.max)); }
    template <typename R>
    void Pfad(R&, FStr f, String& z) { z = (u"/p" + Nr(++n)).substr(0, static_cast<std::size_t>(f.max)); }
    template <typename R>
    void Ansi(R&, FStr f, AnsiString& z) { z = ("A" + std::to_string(++n)).substr(0, static_cast<std::size_t>(f.max)); }
    template <typename R>
    void Zeichen(R&, FChar, Char& z) { z = static_cast<Char>(u'a' + (++n % 26)); }
    template <typename R>
    void Farbe(R&, FInt, TColor& z) { z = 0x02000000 + ++n; }
    // A block counts as one field, however many elements it has. Mixing in n shifts the pattern
    // from block to block: for n = 3 the numbers start at 1 + 21 = 22, for n = 4 at 29. They stay
    // between 1 and 200, so they fit a byte.
    template <typename R, typename C>
    void Block(R&, FBlock, C& z) {
        ++n;
        Integer i = 0;
        for (auto& e : z) {
            using El = std::remove_cvref_t<decltype(e)>;
            if constexpr (std::is_same_v<El, bool>) e = (i + n) % 3 == 0;
            else e = static_cast<El>(1 + (n * 7 + i) % 200);
            ++i;
        }
    }
    // The default is of no use here: the field gets a value of its own, and so do those of the
    // conditional variants below.
    template <typename R, typename F, typename T>
    void KopieStd(R& r, F f, T& z, T) { Kopie(r, f, z); }
    template <typename R, typename F, typename T>
    void KopieWennNichtNull(R& r, F f, T& z) { Kopie(r, f, z); }
    template <typename R, typename F, typename T>
    void KopieWennPositiv(R& r, F f, T& z) { Kopie(r, f, z); }
    template <typename R>
    void TextStd(R& r, FStr f, String& z, const Char*) { Text(r, f, z); }
    template <typename R>
    void TextWennNichtLeer(R& r, FStr f, String& z) { Text(r, f, z); }
    template <typename R>
    void LogCheckWerte(R&, FBlock, Arr1<TRecLogCheckValue, 14>& z) {
        for (auto& w : z) {
            // The two numbers always differ by one, so swapped fields would be noticed: n = 5
            // gives 6 and 7.
            w.f = static_cast<Byte>(1 + ++n % 100);
            w.o = static_cast<Byte>(2 + n % 100);
            w.w = "w" + std::to_string(n);
        }
    }
    // Answers yes to each condition, so the conditional parts of the mapping are filled too.
    bool Wenn(bool, bool) const { return true; }
};

// Walks the mapping over the loaded areas and compares each field with the same field of the
// expected areas (found at the same place inside the area set).
struct Pruefer {
    const TSetupBereiche& ist;
    const TSetupBereiche& soll;
    Integer geprueft = 0;

    // Finds the partner by byte distance: a field 96 bytes into ist is compared with the one 96
    // bytes into soll. This works only if the mapping walks the very object that ist refers to and
    // the field lies inside it, not in memory it points to.
    template <typename T>
    const T& gegenstueck(const T& z) const {
        const auto abstand = reinterpret_cast<const char*>(&z) - reinterpret_cast<const char*>(&ist);
        return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&soll) + abstand);
    }
    // The offset in the message names the record field, since the mapping passes no field names.
    template <typename T>
    void vergleiche(const T& z, Integer off) {
        ++geprueft;
        EXPECT_TRUE(z == gegenstueck(z)) << "record field at offset " << off;
    }
    template <typename R, typename F, typename T>
    void Kopie(R&, F f, T& z) { vergleiche(z, f.off); }
    template <typename R, typename F, typename T>
    void Bool(R&, F f, T& z) { vergleiche(z, f.off); }
    template <typename R, typename F, typename T>
    void Negiert(R&, F f, T& z) { vergleiche(z, f.off); }
    template <typename R>
    void Text(R&, FStr f, String& z) { vergleiche(z, f.off); }
    template <typename R>
    void Pfad(R&, FStr f, String& z) { vergleiche(z, f.off); }
    template <typename R>
    void Ansi(R&, FStr f, AnsiString& z) { vergleiche(z, f.off); }
    template <typename R>
    void Zeichen(R&, FChar f, Char& z) { vergleiche(z, f.off); }
    template <typename R>
    void Farbe(R&, FInt f, TColor& z) { vergleiche(z, f.off); }
    template <typename R, typename C>
    void Block(R&, FBlock f, C& z) { vergleiche(z, f.off); }
    template <typename R, typename F, typename T>
    void KopieStd(R&, F f, T& z, T) { vergleiche(z, f.off); }
    template <typename R, typename F, typename T>
    void KopieWennNichtNull(R&, F f, T& z) { vergleiche(z, f.off); }
    template <typename R, typename F, typename T>
    void KopieWennPositiv(R&, F f, T& z) { vergleiche(z, f.off); }
    template <typename R>
    void TextStd(R&, FStr f, String& z, const Char*) { vergleiche(z, f.off); }
    template <typename R>
    void TextWennNichtLeer(R&, FStr f, String& z) { vergleiche(z, f.off); }
    template <typename R>
    void LogCheckWerte(R&, FBlock f, Arr1<TRecLogCheckValue, 14>& z) {
        // Compares three members per entry, 42 in all, where the filling counted 14. That is why
        // the final count is checked as at least f.n and not as equal.
        for (std::size_t i = 1; i <= 14; ++i) {
            vergleiche(z[i].f, f.off);
            vergleiche(z[i].o, f.off);
            vergleiche(z[i].w, f.off);
        }
    }
    bool Wenn(bool, bool) const { return true; }
};

// Opens the switches that would otherwise leave parts of the mapping out. Filling and checking
// both use it, so they walk the same fields.
TSetupKontext AlleSchalter() {
    TSetupKontext k;
    k.fensterFarbenGespeichert = k.fensterFarbenSchreiben = true;
    k.kv7Allg = k.kv7NurNeuLayout = k.kv7Zoom = true;
    return k;
}

}  // namespace

TEST_F(StoreTest, SaveThenLoadReproducesEveryMappedSetting) {
    TSetupKvBild kvLeer;
    TSetupKvZusBild zusLeer;
    TSetupBereiche soll = Bereiche();
    Fueller f;
    // The filler never touches the records, so empty ones will do; just the areas in soll change.
    SetupAbbildung(f, soll, kvLeer, zusLeer, AlleSchalter());
    // Guards against a walk that visits hardly anything and would let the comparison pass without
    // testing much.
    ASSERT_GT(f.n, 700);
    // Values that rules tie to other settings.
    soll.Layout.Blinde = false;  // a blind-mode save leaves the flag-list switch alone
    soll.ClusterFenster.BeimLetztenAufrufGenutzt = soll.ClusterFenster.VorladenBeimStart;
    // The filler flips switches without regard to each other, so this one is derived again: it is
    // on exactly when neither of the other two start views is.
    soll.Karten.StartRectangularUnten = !soll.Karten.StartGlobusUnten && !soll.Karten.StartAzimutalUnten;
    soll.Layout.FarbschemaIntern = eFarbschemaBuntKV7;
    // The HTML export block of the area is two bytes longer than its stored field.
    soll.Weitere.HTMLdialogEinstellung[20400] = soll.Weitere.HTMLdialogEinstellung[20401] = 0;
    // External logs travel through the folder list; equal neighbours would be merged.
    for (std::size_t i = 1; i <= 6; ++i) {
        soll.Extern.ExterneLogs.EinExternLog[i].Pfad = u"/logs/" + Nr(static_cast<Integer>(i)) + u".adi";
        soll.Extern.ExterneLogs.EinExternLog[i].Kuerzel = u"E" + Nr(static_cast<Integer>(i));
    }
    Setzen(soll);

    TSetupKvBild kv;
    TSetupKvZusBild zus;
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    // The settings object is replaced, so the values compared below can come from nowhere but the
    // records and the fake services.
    NeuStarten();
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);

    TSetupBereiche ist = Bereiche();
    // The same ist goes to the checker and to the mapping, as the search by distance requires.
    Pruefer p{ist, soll};
    SetupAbbildung(p, ist, kv, zus, AlleSchalter());
    EXPECT_GE(p.geprueft, f.n);
    for (std::size_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(ist.Extern.ExterneLogs.EinExternLog[i].Pfad, soll.Extern.ExterneLogs.EinExternLog[i].Pfad);
        EXPECT_EQ(ist.Extern.ExterneLogs.EinExternLog[i].Kuerzel, soll.Extern.ExterneLogs.EinExternLog[i].Kuerzel);
    }
    // A round trip of valid values must not produce a message to the user.
    EXPECT_TRUE(fake.meldungen.empty());
}
