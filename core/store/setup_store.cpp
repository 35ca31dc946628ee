/*
 * Moves the program's settings between oSetups and two stored record images, kv and zus. Load and
 * save run the same field map, SetupAbbildung, once with TLeser and once with TSchreiber, and then
 * a rules pass, LeseRegeln or SchreibeRegeln, for values that need a default, a recoding or
 * several fields. A load fills copies of the settings areas and hands them back through
 * Zurueckgeben at its end, while a save patches the given images in place. Registry, password
 * store, folder list, modes and device switches are reached through one replaceable hook table,
 * DiensteRef. The rules pass has to follow the map in both directions, because it works on or
 * overrides what the map has set.
 */
#include "core/store/setup_store.h"

#include "core/store/setup_abbildung.h"
#include "core/store/setup_erweiterung.h"
#include "core/facade/program_facade.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <type_traits>

// Whole hours. The load gets an automatic difference by dividing the time-zone offset in minutes
// by 60, so -120 becomes -2, and Minuten turns the result back into minutes for UTCDiffMinuten.
Integer GlobUTCDiff = -2;
// While this is true, the difference stored in the record is replaced at each load by the current
// time-zone offset.
bool GlobUTCAuto = true;
Integer GlobLocalDiff = 0;
// Counted from 0 here, while the record's FeldListeWidth counts from 1, hence the i - 1 in both
// the load and the save loop.
std::array<Integer, 9> GlobQuickCheckBreiten{};
double GlobZeilenFaktor = 1.0;

// Part of the key under which passwords are filed. With another text here, the passwords already
// in the store would no longer be found.
const String SetupPasswortDienst = u"Korvane";
// Builds the account name of a call-book entry, for instance "Callbook3" for entry 3. Load, save
// and the one-time move of the old password all build it here, so that they address the same store
// entry.
String SetupPasswortKonto(Integer eintrag) { return u"Callbook" + AnsiToString(std::to_string(eintrag)); }

namespace {

namespace K = SetupKvFeld;
namespace Z = SetupKvZusFeld;
namespace E = SetupKvZusErweiterung;

// In-memory state behind the default hooks.
struct TStandardDienstDaten {
    // Slot n of the hooks lives at index n - 1. Slots 1 to 9 are kept in the main record kv, slots
    // 10 to 18 in zus.
    std::array<TCallSuffixRec, 18> suffixe{};
    TSetupModi modi;
    // The key is the list kind and a number from 1: true for the pick list of an L field, false
    // for an external log.
    std::map<std::pair<bool, Integer>, String> verzeichnisse;
    TSetupDienstWerte werte;
};
// The state is created on first use and shared by every default hook table, since the lambdas in
// StandardDienste capture nothing and come here for their data.
TStandardDienstDaten& StandardDaten() {
    static TStandardDienstDaten d;
    return d;
}

// Builds the default hook table. Date, time zone, translation, registry and passwords go to the
// real services. Suffixes, modes, folder lists and service switches live in StandardDaten and so
// last only as long as the process. The last three hooks do nothing until they are replaced.
TSetupStoreDienste StandardDienste() {
    TSetupStoreDienste d;
    d.Heute = [] { return Dates().Today(); };
    d.ZeitZoneVersatz = [] { return Dates().getZeitZoneVersatz(); };
    d.Uebersetze = [](const String& s) { return Uebersetze(s); };
    d.LeseRegistry = [](const String& name) {
        String wert;
        // A registry failure is logged and then reads as an empty text, so it does not abort the
        // load. LeseRegeln takes an empty "ClusterF" as "no value" and leaves the window settings
        // alone.
        try {
            LeseRegistryString(u"KV", u"7", name, wert);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"LeseSetupsP");
            wert.clear();
        }
        return wert;
    };
    d.SchreibeRegistry = [](const String& name, const String& wert) {
        // The failure stops here. Passed on, it would reach the handler in SchreibeSetupsInRecords
        // and turn the whole save into a failure because of one registry value.
        try {
            SchreibeRegistryString(u"KV", u"7", name, wert, 0);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"schreibesetupP");
        }
    };
    d.PasswortSpeichern = [](const String& konto, const String& s, String* fehler) {
        return StorePassword(SetupPasswortDienst, konto, s, fehler);
    };
    d.PasswortLesen = [](const String& konto, String& s, String* fehler) {
        return LookupPassword(SetupPasswortDienst, konto, s, fehler);
    };
    d.PasswortLoeschen = [](const String& konto, String* fehler) {
        return DeletePassword(SetupPasswortDienst, konto, fehler);
    };
    d.CallSuffixLesen = [](Integer slot) {
        // A slot outside 1 to 18 reads as an empty suffix, and the setter below ignores it, so
        // neither can index past the array.
        return slot >= 1 && slot <= 18 ? StandardDaten().suffixe[static_cast<std::size_t>(slot - 1)] : TCallSuffixRec{};
    };
    d.CallSuffixSetzen = [](Integer slot, const TCallSuffixRec& s) {
        if (slot >= 1 && slot <= 18) StandardDaten().suffixe[static_cast<std::size_t>(slot - 1)] = s;
    };
    d.ModiLesen = [] { return StandardDaten().modi; };
    d.ModiSetzen = [](const TSetupModi& m) { StandardDaten().modi = m; };
    d.VerzeichnisLesen = [](bool l, Integer nr) {
        // Looks up with find, because operator[] would create an empty entry on each read. A
        // missing entry reads as an empty text.
        auto it = StandardDaten().verzeichnisse.find({l, nr});
        return it == StandardDaten().verzeichnisse.end() ? String() : it->second;
    };
    d.VerzeichnisSchreiben = [](bool l, Integer nr, const String& w) { StandardDaten().verzeichnisse[{l, nr}] = w; };
    // The default period text is the code itself in decimal, which Zeitraum2I below turns back
    // into the same code. The second argument plays no part here.
    d.I2Zeitraum = [](Byte code, Byte) { return AnsiToString(std::to_string(code)); };
    // Accepts only digits with a value up to 255 and answers 0 for the rest. "12" gives 12, "300"
    // leaves the loop at the third digit with 0, and an empty text gives 0 as well. Checking
    // inside the loop keeps v small, so a long digit string cannot overflow it.
    d.Zeitraum2I = [](const String& s) {
        Integer v = 0;
        for (Char c : s) {
            if (c < u'0' || c > u'9') return Byte(0);
            v = v * 10 + (c - u'0');
            if (v > 255) return Byte(0);
        }
        return static_cast<Byte>(v);
    };
    d.DienstWerteLesen = [] { return StandardDaten().werte; };
    d.DienstWerteSetzen = [](const TSetupDienstWerte& w) { StandardDaten().werte = w; };
    d.EigLocSetzen = [](const String&) {};
    d.BandgrenzenSetzen = [](Byte) {};
    d.Meldung = [](const String&) {};
    return d;
}

// The one live table. Load and save fetch their hooks through this reference, so a hook replaced
// through SetupStoreDienste takes effect without further registration.
TSetupStoreDienste& DiensteRef() {
    static TSetupStoreDienste d = StandardDienste();
    return d;
}

template <typename T>
constexpr bool istBool = std::is_same_v<T, bool>;

// Reads record fields into the areas.
struct TLeser {
    // Copies a field with the conversion its two types call for. A flag field read into a number
    // keeps the raw byte, so a stored 1 stays 1 and 255 stays 255, and TSchreiber::Kopie puts the
    // same byte back. Read into a bool, a non-zero value counts as true.
    template <typename R, typename F, typename T>
    void Kopie(R& r, F f, T& z) {
        if constexpr (std::is_same_v<F, FBool>) {
            if constexpr (istBool<T>) z = r.Lies(f);
            else z = static_cast<T>(r.LiesRoh(f));
        } else if constexpr (istBool<T>) {
            z = r.Lies(f) != 0;
        } else {
            z = static_cast<T>(r.Lies(f));
        }
    }
    // Unlike Kopie, this normalises: a numeric target gets the value of ByteFlag, not the byte
    // that happened to be stored.
    template <typename R, typename F, typename T>
    void Bool(R& r, F f, T& z) {
        const bool b = r.Lies(f) != 0;
        if constexpr (istBool<T>) z = b;
        else z = static_cast<T>(ByteFlag(b));
    }
    // For fields that store the opposite of the setting. A zero in the record gives true, so a
    // record padded with zeros switches such a setting on.
    template <typename R, typename F, typename T>
    void Negiert(R& r, F f, T& z) {
        const bool b = r.Lies(f) == 0;
        if constexpr (istBool<T>) z = b;
        else z = static_cast<T>(ByteFlag(b));
    }
    template <typename R>
    void Text(R& r, FStr f, String& z) { z = AnsiToString(r.Lies(f)); }
    // Reads exactly as Text does. The two differ on the way back, where TSchreiber::Pfad refuses
    // what Text would cut.
    template <typename R>
    void Pfad(R& r, FStr f, String& z) { z = AnsiToString(r.Lies(f)); }
    template <typename R>
    void Ansi(R& r, FStr f, AnsiString& z) { z = r.Lies(f); }
    template <typename R>
    void Zeichen(R& r, FChar f, Char& z) { z = static_cast<Char>(r.Lies(f)); }
    template <typename R>
    void Farbe(R& r, FInt f, TColor& z) { z = r.Lies(f); }
    // Fills a container from consecutive bytes, four little-endian bytes for an Integer element
    // and one byte for other elements. If the container is longer than the block, the remaining
    // elements keep their values.
    template <typename R, typename C>
    void Block(R& r, FBlock f, C& z) {
        auto bytes = r.Lies(f);
        using E = std::remove_cvref_t<decltype(*z.begin())>;
        std::size_t i = 0;
        for (auto& e : z) {
            if constexpr (std::is_same_v<E, Integer>) {
                // Takes whole numbers only. From a block of 10 bytes two Integers are read, and
                // the third would need bytes 8 to 11, so the loop ends.
                if (i + 4 > bytes.size()) break;
                e = static_cast<Integer>(static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                                         static_cast<std::uint32_t>(bytes[i + 2]) << 16 |
                                         static_cast<std::uint32_t>(bytes[i + 3]) << 24);
                i += 4;
            } else {
                if (i >= bytes.size()) break;
                if constexpr (istBool<E>) e = bytes[i] != 0;
                else e = bytes[i];
                ++i;
            }
        }
    }
    // Treats a stored 0 as "not set" and puts the default in its place. It is therefore no fit for
    // a setting in which 0 is a real choice.
    template <typename R, typename F, typename T>
    void KopieStd(R& r, F f, T& z, T std) {
        Kopie(r, f, z);
        if (z == 0) z = std;
    }
    // A stored 0 leaves the target alone. The areas begin as copies of the current settings, so
    // the value in use before the load remains.
    template <typename R, typename F, typename T>
    void KopieWennNichtNull(R& r, F f, T& z) {
        if (r.Lies(f) != 0) Kopie(r, f, z);
    }
    // Like KopieWennNichtNull, but negative stored values are ignored too.
    template <typename R, typename F, typename T>
    void KopieWennPositiv(R& r, F f, T& z) {
        if (r.Lies(f) > 0) Kopie(r, f, z);
    }
    // An empty stored text is replaced by the default, while TextWennNichtLeer below keeps the
    // text that is already in the area.
    template <typename R>
    void TextStd(R& r, FStr f, String& z, const Char* std) {
        Text(r, f, z);
        if (z.empty()) z = std;
    }
    template <typename R>
    void TextWennNichtLeer(R& r, FStr f, String& z) {
        String s = AnsiToString(r.Lies(f));
        if (!s.empty()) z = std::move(s);
    }
    // Reads 14 entries of 53 bytes each: one byte f, one byte o, then a length byte and 50 bytes
    // of text. Entry 1 starts at f.off, entry 2 at f.off + 53. TSchreiber::LogCheckWerte has to
    // use the same step and offsets.
    template <typename R>
    void LogCheckWerte(R& r, FBlock f, Arr1<TRecLogCheckValue, 14>& z) {
        for (Integer i = 1; i <= 14; ++i) {
            const Integer o = f.off + (i - 1) * 53;
            z[static_cast<std::size_t>(i)].f = r.Lies(FByte{o});
            z[static_cast<std::size_t>(i)].o = r.Lies(FByte{o + 1});
            z[static_cast<std::size_t>(i)].w = r.Lies(FStr{o + 2, 50});
        }
    }
    // Lets the shared field map ask whether a step applies in the current direction. The reader
    // answers with the first flag and the writer with the second.
    bool Wenn(bool lesen, bool) const { return lesen; }
};

// Writes the areas into record fields.
struct TSchreiber {
    // Paths that could not be stored. Pfad adds to the list during the map, SchreibeRegeln adds
    // the backup folder, and SchreibeSetupsInRecords reports them together.
    std::vector<String> abgelehntePfade;

    // Counterpart of TLeser::Kopie. Doubles have a branch of their own because the last branch
    // passes through Integer and would drop the fraction.
    template <typename R, typename F, typename T>
    void Kopie(R& r, F f, const T& z) {
        if constexpr (std::is_same_v<F, FBool>) {
            if constexpr (istBool<T>) r.Schreibe(f, z);
            else r.SchreibeRoh(f, static_cast<Byte>(z));
        } else if constexpr (std::is_same_v<F, FDouble>) {
            r.Schreibe(f, static_cast<double>(z));
        } else if constexpr (istBool<T>) {
            r.Schreibe(f, static_cast<Integer>(ByteFlag(z)));
        } else {
            r.Schreibe(f, static_cast<Integer>(z));
        }
    }
    // Writes a normalised truth value: a flag field gets 0xFF or 0, another field gets the
    // ByteFlag value.
    template <typename R, typename F, typename T>
    void Bool(R& r, F f, const T& z) {
        const bool b = z != 0;
        if constexpr (std::is_same_v<F, FBool>) r.Schreibe(f, b);
        else r.Schreibe(f, static_cast<Integer>(ByteFlag(b)));
    }
    // Stores the opposite of the setting, as TLeser::Negiert expects. A setting that is on becomes
    // 0 in the record.
    template <typename R, typename F, typename T>
    void Negiert(R& r, F f, const T& z) {
        const bool b = z == 0;
        if constexpr (std::is_same_v<F, FBool>) r.Schreibe(f, b);
        else r.Schreibe(f, static_cast<Integer>(ByteFlag(b)));
    }
    // A text is cut to the width of its stored field.
    template <typename R>
    void Text(R& r, FStr f, const String& z) { r.Schreibe(f, StringToAnsi(z)); }
    // A path is never cut or altered: one that does not fit, or holds characters the stored
    // code page lacks, keeps the stored value and is reported.
    template <typename R>
    void Pfad(R& r, FStr f, const String& z) {
        // The length is compared after the conversion because the field counts stored bytes.
        // Converting back exposes characters that the code page lacks, since the result then
        // differs from the path given.
        AnsiString a = StringToAnsi(z);
        if (a.size() > static_cast<std::size_t>(f.max) || AnsiToString(a) != z) {
            abgelehntePfade.push_back(z);
            return;
        }
        r.Schreibe(f, a);
    }
    template <typename R>
    void Ansi(R& r, FStr f, const AnsiString& z) { r.Schreibe(f, z); }
    template <typename R>
    void Zeichen(R& r, FChar f, Char z) { r.Schreibe(f, static_cast<Byte>(z & 0xFF)); }
    template <typename R>
    void Farbe(R& r, FInt f, TColor z) { r.Schreibe(f, z); }
    // Lines the elements up in the layout TLeser::Block reads. The record copies no more than the
    // block's length, and a shorter container leaves the tail of the block as stored.
    template <typename R, typename C>
    void Block(R& r, FBlock f, const C& z) {
        using E = std::remove_cvref_t<decltype(*z.begin())>;
        std::vector<Byte> bytes;
        for (const auto& e : z) {
            if constexpr (std::is_same_v<E, Integer>) {
                const auto u = static_cast<std::uint32_t>(e);
                // Lowest byte first: the shifts 0, 8, 16 and 24 put out the four bytes in the
                // order the reader joins them.
                for (int s = 0; s < 32; s += 8) bytes.push_back(static_cast<Byte>(u >> s));
            } else if constexpr (istBool<E>) {
                bytes.push_back(ByteFlag(e));
            } else {
                bytes.push_back(static_cast<Byte>(e));
            }
        }
        r.Schreibe(f, std::span<const Byte>(bytes));
    }
    // The default matters only for reading, so the value is stored as it stands. A 0 written here
    // comes back from the load as the default.
    template <typename R, typename F, typename T>
    void KopieStd(R& r, F f, const T& z, T) { Kopie(r, f, z); }
    // A zero is not written, which leaves the stored number in place. This mirrors the reader, for
    // which a zero carries no information.
    template <typename R, typename F, typename T>
    void KopieWennNichtNull(R& r, F f, const T& z) {
        if (z != 0) Kopie(r, f, z);
    }
    // Writes unconditionally, while the reader accepts positive values only.
    template <typename R, typename F, typename T>
    void KopieWennPositiv(R& r, F f, const T& z) { Kopie(r, f, z); }
    template <typename R>
    void TextStd(R& r, FStr f, const String& z, const Char*) { Text(r, f, z); }
    // An empty text leaves the stored one untouched, so a text cannot be emptied through this
    // call.
    template <typename R>
    void TextWennNichtLeer(R& r, FStr f, const String& z) {
        if (!z.empty()) Text(r, f, z);
    }
    // Same 53-byte layout as the reader. A text w of more than 50 bytes is cut by the record.
    template <typename R>
    void LogCheckWerte(R& r, FBlock f, const Arr1<TRecLogCheckValue, 14>& z) {
        for (Integer i = 1; i <= 14; ++i) {
            const Integer o = f.off + (i - 1) * 53;
            r.Schreibe(FByte{o}, z[static_cast<std::size_t>(i)].f);
            r.Schreibe(FByte{o + 1}, z[static_cast<std::size_t>(i)].o);
            r.Schreibe(FStr{o + 2, 50}, z[static_cast<std::size_t>(i)].w);
        }
    }
    // The writer's answer to the map is the second flag.
    bool Wenn(bool, bool schreiben) const { return schreiben; }
};

// Collects the conditions that map and rules depend on. A save has to call this before it writes,
// because the first flag looks at the colours the record already holds.
TSetupKontext Kontext(const TSetupKvBild& kv) {
    TSetupKontext k;
    // One non-zero colour among the five is enough for the record to count as having stored window
    // colours.
    k.fensterFarbenGespeichert = kv.Lies(K::HGColor) != 0 || kv.Lies(K::SchriftColor) != 0 ||
                                 kv.Lies(K::UeberschriftColor) != 0 || kv.Lies(K::ListenColor2) != 0 ||
                                 kv.Lies(K::ListenSchriftColor) != 0;
    k.kv7Allg = oSetups->KV7Fkt(eKV7FktAllg);
    k.kv7NurNeuLayout = oSetups->KV7Fkt(eKV7FktNurNeuLayout);
    k.kv7Zoom = oSetups->KV7Fkt(eKV7FktZoom);
    return k;
}

// Takes copies, so the map and most of the rules can work without touching oSetups. It also gives
// a load its starting values: what the record does not supply keeps its current setting.
TSetupBereiche BereicheAusSetups() {
    TSetupBereiche b;
    b.Weitere = *oSetups->getWeitere();
    b.Layout = *oSetups->getLayout();
    b.ClusterFenster = *oSetups->getClusterFenster();
    b.EigDaten = *oSetups->getEigDaten();
    b.Animation = *oSetups->getAnimation();
    b.Karten = *oSetups->getKarten();
    b.Backup = *oSetups->getBackup();
    b.Sat = *oSetups->getSat();
    b.Statistik = *oSetups->getStatistik();
    b.Labels = *oSetups->getLabels();
    b.Geraete = *oSetups->getGeraete();
    b.QSL = *oSetups->getQSL();
    b.Extern = *oSetups->getExtern();
    b.Zusatzfelder = *oSetups->getZusatzfelder();
    b.Contest = *oSetups->getContest();
    return b;
}

// Hours as minutes; stored values far out of range saturate instead of overflowing.
Integer Minuten(Integer stunden) {
    // The product is formed in 64 bits. 40,000,000 hours would be 2,400,000,000 minutes, more than
    // an Integer holds, and become 2,147,483,647.
    const Int64 m = static_cast<Int64>(stunden) * 60;
    return static_cast<Integer>(std::clamp<Int64>(m, INT32_MIN, INT32_MAX));
}

String Str(Integer v) { return AnsiToString(std::to_string(v)); }

// Accepts a text only if the number reaches to its end: "12" gives 12, while "12x" stops at
// position 2 of 3 and gives 0. An empty text makes stol throw and ends in the handler, again with
// 0.
Integer StrToIntOderNull(const String& s) {
    try {
        std::size_t pos = 0;
        const std::string a = StringToAnsi(s);
        const long v = std::stol(a, &pos);
        return pos == a.size() ? static_cast<Integer>(v) : 0;
    } catch (const std::exception&) {
        return 0;  // no number: the answer 0, no failure
    }
}

// The pos-th field (from 1) of a ";"-separated line.
String FeldCSV(const String& zeile, Integer pos) {
    // For "12;34;56" and field 2, the first pass finds ";" at 2 and moves start to 3, and the
    // second finds the next at 5 and returns the two characters "34". A field number past the last
    // one gives an empty text.
    Integer n = 1;
    std::size_t start = 0;
    while (true) {
        const std::size_t e = zeile.find(u';', start);
        if (n == pos) return zeile.substr(start, e == String::npos ? String::npos : e - start);
        if (e == String::npos) return String();
        start = e + 1;
        ++n;
    }
}

// The 21 cluster-window values of the registry value "ClusterF", in their stored order.
std::array<Integer*, 21> ClusterFWerte(ToSetupClusterFenster& c) {
    // The position in this array is the position in the registry text, so reordering or inserting
    // entries would shift the values already stored. The pointers lead into c and are valid only
    // as long as c is. The null at field 15 stands for the one value that is a Byte, and both
    // callers have to handle it apart.
    return {&c.clusterSplitterKarteStatHauptMaxHochkant, &c.clusterSplitterBrowHauptMaxHochkant,
            &c.clusterSplitterKarteStatHauptMinHochkant, &c.clusterSplitterBrowHauptMinHochkant,
            &c.clusterSplitterKarteStatZoomHochkant,     &c.clusterSplitterBrowZoomHochkant,
            &c.zaradorLeftHauptMin,                      &c.zaradorTopHauptMin,
            &c.zaradorHeightHauptMin,                    &c.zaradorWidthHauptMin,
            &c.zaradorLeftZoom,                          &c.zaradorTopZoom,
            &c.zaradorHeightZoom,                        &c.zaradorWidthZoom,
            nullptr,  // zaradorStateZoom, a Byte
            &c.clusterSplitterKarteStatHauptMaxBreit,    &c.clusterSplitterBrowHauptMaxBreit,
            &c.clusterSplitterKarteStatHauptMinBreit,    &c.clusterSplitterBrowHauptMinBreit,
            &c.clusterSplitterKarteStatZoomBreit,        &c.clusterSplitterBrowZoomBreit};
}

Integer AnzahlZeichen(const AnsiString& s, char c) {
    Integer n = 0;
    for (char x : s)
        if (x == c) ++n;
    return n;
}

// Brings a half up to six ";", the form in which each of its six texts is closed. "a;b" holds one,
// gets five more and becomes "a;b;;;;;". A half with six or more is returned unchanged.
AnsiString MitSemikolonsAufgefuellt(AnsiString s) {
    const Integer n = AnzahlZeichen(s, ';');
    if (n < 6) s.append(static_cast<std::size_t>(6 - n), ';');
    return s;
}

// The two stored halves of a keyer text.
struct KeyerHaelften {
    AnsiString h1, h2;
};

// The halves the load joins unchanged: characters 1 to 255 and 256 to 510.
KeyerHaelften KeyerSchnitt(const AnsiString& t) {
    // The size is checked first because substr throws when the start lies beyond the end. A text
    // of 600 bytes loses its last 90, which is why SchreibeRegeln prefers this cut only up to 510.
    return {t.substr(0, 255), t.size() > 255 ? t.substr(255, 255) : AnsiString()};
}

// The older halves (six texts each, which the load pads back with ";") that give exactly this
// text; false when there are none.
bool KeyerAlteHaelften(const AnsiString& t, KeyerHaelften& k) {
    // Looks for the sixth ";", where the first half ends. In "a;b;c;d;e;f;g;h;i;j;k;l;" it stands
    // at index 11, so t1 is "a;b;c;d;e;f;" and t2 the rest. A text with fewer than six cannot have
    // come from padded halves.
    std::size_t ende = AnsiString::npos;
    for (Integer n = 0; n < 6; ++n) {
        ende = t.find(';', ende == AnsiString::npos ? 0 : ende + 1);
        if (ende == AnsiString::npos) return false;
    }
    // Strips the closing ";" characters that the load would add again. A half made of nothing but
    // ";" becomes empty and is padded back to six.
    auto ohnePolster = [](const AnsiString& s) {
        const std::size_t e = s.find_last_not_of(';');
        return e == AnsiString::npos ? AnsiString() : s.substr(0, e + 1);
    };
    const AnsiString t1 = t.substr(0, ende + 1), t2 = t.substr(ende + 1);
    k.h1 = ohnePolster(t1);
    // The second half is stripped only when it has exactly six ";" and ends with one, since
    // padding restores just that count. With more than six it has to stay whole. The count is
    // tested first, so back() is not reached on an empty text.
    k.h2 = AnzahlZeichen(t2, ';') == 6 && t2.back() == ';' ? ohnePolster(t2) : t2;
    // Runs the load's own padding over the result and accepts the halves only if the original text
    // comes out again and each fits 255 bytes.
    return k.h1.size() <= 255 && k.h2.size() <= 255 &&
           MitSemikolonsAufgefuellt(k.h1) + MitSemikolonsAufgefuellt(k.h2) == t;
}

// Adds a call-sign suffix to the first free slot among 1 to 9. Nothing happens when the suffix is
// already there or no slot is free.
void ErgaenzeCallSuffix(const AnsiString& text) {
    auto& d = DiensteRef();
    // The stored suffix has room for three characters, so the text is cut before the comparison;
    // otherwise a longer one would never match its own stored form.
    const AnsiString t = text.substr(0, 3);
    for (Integer i = 1; i <= 9; ++i)
        if (d.CallSuffixLesen(i).C().substr(0, 3) == t) return;
    for (Integer i = 1; i <= 9; ++i) {
        if (d.CallSuffixLesen(i).C().empty()) {
            TCallSuffixRec s;
            // Builds the seven stored bytes by hand: length first, then the text, then D. "LH"
            // becomes 2, 'L', 'H', 0, 255, 0, 0.
            s.bytes[0] = static_cast<Byte>(t.size());
            for (std::size_t j = 0; j < t.size(); ++j) s.bytes[1 + j] = static_cast<Byte>(t[j]);
            s.bytes[4] = 255;
            d.CallSuffixSetzen(i, s);
            return;
        }
    }
}

bool AnsiEnthaelt(const AnsiString& s, const char* teil) { return s.find(teil) != AnsiString::npos; }

// Goes on behind each replacement, so inserted text is not searched again. The text searched for
// must not be empty, because an empty one is found at every position. Doubled separators are
// reduced in one pass only: ";;;" becomes ";;".
AnsiString Ersetze(AnsiString s, const AnsiString& alt, const AnsiString& neu) {
    std::size_t p = 0;
    while ((p = s.find(alt, p)) != AnsiString::npos) {
        s.replace(p, alt.size(), neu);
        p += neu.size();
    }
    return s;
}

// The FT4/FT8 rule on the sub-mode lists of the record.
void ModiFT4FT8(TSetupKvZusBild& zus) {
    // FT4 and FT8 each belong in one place. If a mode is one of these six main names, it is taken
    // out of the 13 sub-mode lists; if it is not, it has to be found in a list or gets added to
    // one below.
    const FStr namen[] = {Z::Modertty, Z::ModeAmtor, Z::ModePactor, Z::Modefax, Z::Modesstv, Z::Modeatv};
    auto istHaupt = [&](const char* m) {
        for (const FStr& f : namen)
            if (zus.Lies(f) == m) return true;
        return false;
    };
    const bool ft4Haupt = istHaupt("FT4");
    const bool ft8Haupt = istHaupt("FT8");
    Integer ft4Eintrag = 0, ft8Eintrag = 0;
    for (const char* m : {"FT4", "FT8"}) {
        const bool haupt = m[2] == '4' ? ft4Haupt : ft8Haupt;
        // If several lists contain the mode, the entry number of the last one is kept.
        for (Integer p = 1; p <= 13; ++p) {
            AnsiString t = zus.Lies(Z::ModiZus[p]);
            if (!AnsiEnthaelt(t, m)) continue;
            if (haupt) {
                // Removing the name can leave two separators side by side: "A;FT4;B" becomes
                // "A;;B" and then "A;B".
                t = Ersetze(Ersetze(t, m, ""), ";;", ";");
                zus.Schreibe(Z::ModiZus[p], t);
            } else {
                (m[2] == '4' ? ft4Eintrag : ft8Eintrag) = p;
            }
        }
    }
    // FT4 is missing everywhere. It joins the list that already holds FT8, otherwise list 5. If
    // FT8 is a main mode, FT4 is not added.
    if (!ft4Haupt && ft4Eintrag == 0) {
        if (ft8Eintrag > 0) {
            zus.Schreibe(Z::ModiZus[ft8Eintrag], zus.Lies(Z::ModiZus[ft8Eintrag]) + ";FT4");
            ft4Eintrag = ft8Eintrag;
        } else if (!ft8Haupt) {
            const AnsiString t = zus.Lies(Z::ModiZus[5]);
            zus.Schreibe(Z::ModiZus[5], t.empty() ? AnsiString("FT4") : t + ";FT4");
            ft4Eintrag = 5;
        }
    }
    // Uses the list that FT4 was found in or has just been given. With neither mode stored and
    // list 5 empty, the step above writes "FT4" and this one makes it "FT4;FT8".
    if (!ft8Haupt && ft8Eintrag == 0 && ft4Eintrag > 0)
        zus.Schreibe(Z::ModiZus[ft4Eintrag], zus.Lies(Z::ModiZus[ft4Eintrag]) + ";FT8");
}

// Reads two further names, "Nacht" and "Windows10", which SchemaName does not write. An empty or
// unknown name gives BuntKV5. eFarbschemaKV2 has no name here, because LeseRegeln derives it from
// the layout flag.
enumFarbschema SchemaAusName(const AnsiString& n) {
    static const std::pair<const char*, enumFarbschema> tab[] = {
        {"BuntKV7", eFarbschemaBuntKV7},         {"BuntKV5", eFarbschemaBuntKV5},
        {"NachtKV7", eFarbschemaNachtKV7},       {"NachtKV5", eFarbschemaNachtKV5},
        {"Nacht", eFarbschemaNachtKV5},          {"KontrastKV7", eFarbschemaKontrastKV7},
        {"KontrastKV5", eFarbschemaKontrastKV5}, {"Windows10", eFarbschemaKontrastKV5}};
    for (const auto& [name, wert] : tab)
        if (n == name) return wert;
    return eFarbschemaBuntKV5;
}

const char* SchemaName(enumFarbschema s) {
    switch (s) {
    case eFarbschemaBuntKV5: return "BuntKV5";
    case eFarbschemaBuntKV7: return "BuntKV7";
    case eFarbschemaNachtKV5: return "NachtKV5";
    case eFarbschemaNachtKV7: return "NachtKV7";
    case eFarbschemaKontrastKV5: return "KontrastKV5";
    case eFarbschemaKontrastKV7: return "KontrastKV7";
    // This covers eFarbschemaKV2 among others. Its empty name does no harm, since the load decides
    // on that scheme before it looks at the name.
    default: return "";
    }
}

// What the password store holds for each call-book entry as far as this program knows (read or
// written last); a save leaves an entry alone whose password is unchanged, so that saving the
// settings does not write or clear every entry of the store each time. UI thread.
std::array<std::optional<String>, 11>& BekanntePasswoerter() {
    // Three states per entry: no value means unknown, so the next save writes or deletes; an empty
    // text means the store is known to hold nothing; another text is the stored password. Index 0
    // stays unused because entries count from 1.
    static std::array<std::optional<String>, 11> bekannt;
    return bekannt;
}

// Fetches the call-book passwords 1 to 10 from the password store and ends the walk at the first
// store error. zus has to be the record as stored, because it is the basis of the cleaned copy in
// zusNeu. The caller has to write zusNeu back when zusZurueckschreiben is set.
void LesePasswoerter(TSetupBereiche& b, const TSetupKvZusBild& zus, TSetupLeseErgebnis& erg, TSetupKvZusBild* zusNeu) {
    auto& d = DiensteRef();
    // Each error is logged, but the user sees the message at most once per load.
    bool meldungGezeigt = false;
    auto nichtErreichbar = [&](const String& fehler) {
        SetupProtokoll(u"Passwortspeicher nicht erreichbar: " + fehler, 1);
        if (!meldungGezeigt)
            d.Meldung(d.Uebersetze(u"Der Passwortspeicher ist nicht erreichbar. Passwörter werden nicht gespeichert."));
        meldungGezeigt = true;
    };
    for (Integer i = 1; i <= 10; ++i) {
        auto& cb = b.Extern.Callbook.EinCB[static_cast<std::size_t>(i)];
        String pw, fehler;
        auto& bekannt = BekanntePasswoerter()[static_cast<std::size_t>(i)];
        if (d.PasswortLesen(SetupPasswortKonto(i), pw, &fehler)) {
            cb.PW = pw;
            // Remembered so that a later save with the same password does not touch the store.
            bekannt = pw;
            continue;
        }
        cb.PW.clear();
        // A failed lookup without an error text means that the store answered and has no such
        // entry, which is recorded as a known empty password. With an error text the content stays
        // unknown.
        bekannt = fehler.empty() ? std::optional<String>(String()) : std::nullopt;
        if (!fehler.empty()) {
            nichtErreichbar(fehler);
            for (auto& e : b.Extern.Callbook.EinCB) e.PW.clear();
            break;
        }
        if (i != 3) continue;
        // An old record holds the password of entry 3 in clear: move it into the store once.
        const String alt = AnsiToString(zus.Lies(Z::qrzcom_pw1) + zus.Lies(Z::qrzcom_pw2));
        // Entry 3 is the only one with password fields in the record. If both halves are empty,
        // there is nothing to move.
        if (alt.empty()) continue;
        // The store has to accept the password before the fields in the record copy are blanked.
        // In the other order a store failure would lose it.
        if (d.PasswortSpeichern(SetupPasswortKonto(i), alt, &fehler)) {
            cb.PW = alt;
            bekannt = alt;
            // Without zusNeu the password is still in the store, and the next load finds it there
            // before it gets to the old fields.
            if (zusNeu) {
                *zusNeu = zus;
                zusNeu->Schreibe(Z::qrzcom_pw1, AnsiString());
                zusNeu->Schreibe(Z::qrzcom_pw2, AnsiString());
                erg.zusZurueckschreiben = true;
            }
        } else {
            nichtErreichbar(fehler);
            for (auto& e : b.Extern.Callbook.EinCB) e.PW.clear();
            break;
        }
    }
}

// Second pass of a load, run after the field map and overriding what it set. zus is a working
// copy, since ModiFT4FT8 changes its mode lists, and layoutVorher is the layout as it was before
// the map ran.
void LeseRegeln(TSetupBereiche& b, const TSetupKvBild& kv, TSetupKvZusBild& zus, const TSetupKontext& k,
                const ToSetupLayout& layoutVorher) {
    auto& d = DiensteRef();
    const Integer heute = d.Heute();
    ToSetupLayout& L = b.Layout;

    // Layout: generation, background rule, list colours.
    L.LayoutKv5_intern = kv.Lies(K::LayoutKv5_) == 1 ? 0 : 1;
    // Start value of the background. A stored colour replaces it only if the record has window
    // colours and the layout already had a menu colour before this load.
    L.HintergrundStd_gc = 0x02CF9F7F;
    if (k.fensterFarbenGespeichert && layoutVorher.MenueColor_gc != 0) {
        L.HintergrundStd_gc = L.LayoutKv5_intern == 0 ? kv.Lies(K::DesktopColor_) : kv.Lies(K::DesktopColorKV5);
        // Both values count as "no own choice" and lead back to the start value.
        if (L.HintergrundStd_gc == 0x02CD9E87 || L.HintergrundStd_gc == 0) L.HintergrundStd_gc = 0x02CF9F7F;
        L.MenueColor_gc = kv.Lies(K::MenueColor);
    }
    // An unchosen background is exchanged for that of the newer layout, and the next step may
    // exchange it once more. With LayoutKv5_intern 1 and no stored colour it goes from 0x02CF9F7F
    // to 0x02AE6A0A and, with kv7Allg, on to 0x02C9780C. The order matters, because the second
    // test looks for the first one's result. Other colours pass through both.
    if (L.LayoutKv5_intern != 0 && (L.HintergrundStd_gc == 0 || L.HintergrundStd_gc == 0x02CF9F7F))
        L.HintergrundStd_gc = 0x02AE6A0A;
    if (k.kv7Allg && (L.HintergrundStd_gc == 0 || L.HintergrundStd_gc == 0x02AE6A0A)) L.HintergrundStd_gc = 0x02C9780C;
    L.ListenColor1Setup = kv.Lies(K::Listencolor1);
    L.ListenColor2Setup = kv.Lies(K::ListenColor2);
    L.ListenSchriftColorSetup = kv.Lies(K::ListenSchriftColor);
    SetzeLayoutFarben(k.fensterFarbenGespeichert, L);

    L.StartBildNr = zus.Lies(Z::StartBildnrNeu);
    // The picture number is valid only on the day it was stored, since a save writes the current
    // date beside it. On another day, or with number 0, it becomes 9999.
    if (kv.Lies(K::StartBilddatum) != heute || L.StartBildNr == 0) L.StartBildNr = 9999;
    L.ZeigeGlossan_kv6 = false;
    // These two colours go directly into oSetups and not into an area. A stored value of 0 or
    // below leaves the current colour.
    if (kv.Lies(K::FStatBestaetigt) > 0) oSetups->FarbeStatBestaetigt_gc = kv.Lies(K::FStatBestaetigt);
    if (kv.Lies(K::FStatgearbeitet) > 0) oSetups->FarbeStatEmpfang_gc = kv.Lies(K::FStatgearbeitet);
    // Codes 0 and 1 are exchanged between record and setting, so a zeroed record means setting 1.
    // Codes 2 and 3 are the same on both sides. SchreibeRegeln exchanges them back.
    switch (zus.Lies(Z::zeilenabstand)) {
    case 0: L.zeilenabstandAltUndLog = 1; break;
    case 1: L.zeilenabstandAltUndLog = 0; GlobZeilenFaktor = 1.25; break;
    case 2: L.zeilenabstandAltUndLog = 2; GlobZeilenFaktor = 1.7; break;
    case 3: L.zeilenabstandAltUndLog = 3; GlobZeilenFaktor = 2.2; break;
    default: break;
    }
    if (!L.AllFontnameEig) L.FontName_ = oSetups->GetFontNameUI();
    // The layout flag wins over the stored scheme name, which is read only for the newer layout.
    if (L.LayoutKv5_intern == 0) L.FarbschemaIntern = eFarbschemaKV2;
    else L.FarbschemaIntern = SchemaAusName(zus.Lies(Z::Farbschema));
    // Remembers the scheme in use if it is one of these four. With one of the KV7 schemes the
    // value is left as it is.
    if (L.FarbschemaIntern == eFarbschemaKV2 || L.FarbschemaIntern == eFarbschemaBuntKV5 ||
        L.FarbschemaIntern == eFarbschemaNachtKV5 || L.FarbschemaIntern == eFarbschemaKontrastKV5)
        L.LastKV6Layout = L.FarbschemaIntern;
    // The mark is stored as a date and not as a flag, so it expires by itself on the next day.
    L.Hauptfoto_geaendert = zus.Lies(Z::Hauptfoto_geaendert) == heute;
    // Two fields with opposite meaning: the older one stores "off", the newer one "on".
    L.LE_FontskalSchalter = k.kv7Zoom ? zus.Lies(Z::LE_FontskalSchalterKV7) : !zus.Lies(Z::nLE_FontskalSchalter_alt);

    // Cluster window: the registry value overrides the splitter and window values.
    if (k.kv7Allg) {
        const String cf = d.LeseRegistry(u"ClusterF");
        if (!cf.empty()) {
            auto werte = ClusterFWerte(b.ClusterFenster);
            for (Integer i = 1; i <= 21; ++i) {
                // A field that is missing or not a number becomes 0 and still overwrites the
                // setting. The text "10;20" sets the first two values and puts the other 19 to 0.
                const Integer v = StrToIntOderNull(FeldCSV(cf, i));
                if (werte[static_cast<std::size_t>(i - 1)]) *werte[static_cast<std::size_t>(i - 1)] = v;
                else b.ClusterFenster.zaradorStateZoom = static_cast<Byte>(v);
            }
        }
    }

    // Map area.
    ToSetupKarten& M = b.Karten;
    M.StartOrtealle = true;
    // Every save sets these two marks, so the rules take effect once a record has been written by
    // SchreibeRegeln.
    if (kv.Lies(K::startstart)) M.StartITU = M.StartCQ = false;
    // The rectangular map is chosen when neither of the other two lower maps is.
    if (kv.Lies(K::startstartunten)) M.StartRectangularUnten = !M.StartGlobusUnten && !M.StartAzimutalUnten;
    M.DLKarteAuto = k.kv7Allg ? !zus.Lies(Z::nDLKarteAuto) : true;
    // Copies 20 colours of stored row r into one palette. This one reads from kv, paletteZ below
    // from zus.
    auto palette = [&](auto feld, Integer r, TKartenPalette& ziel) {
        for (Integer j = 1; j <= 20; ++j) ziel[static_cast<std::size_t>(j)] = kv.Lies(feld[r][j]);
    };
    auto paletteZ = [&](auto feld, Integer r, TKartenPalette& ziel) {
        for (Integer j = 1; j <= 20; ++j) ziel[static_cast<std::size_t>(j)] = zus.Lies(feld[r][j]);
    };
    // The reset functions work on the map settings inside oSetups. The working copy is therefore
    // handed over first and fetched again afterwards; without that, the palettes read so far would
    // be missing from the result.
    auto reset = [&](auto fn) {
        oSetups->setKarten(M);
        fn();
        M = *oSetups->getKarten();
    };
    // Palettes are taken only when the record has an index above 0, otherwise the current ones
    // stay. Rows 1 to 4 come from kv, while rows 1 and 2 of zus become palettes 5 and 6, each only
    // if its first colour is set.
    if (kv.Lies(K::farbenindexpolbunt) > 0) {
        for (Integer r = 1; r <= 4; ++r) palette(K::farbenpol1, r, M.FarbenPol_tca[static_cast<std::size_t>(r)]);
        for (Integer r = 1; r <= 2; ++r)
            if (zus.Lies(Z::farbenpol2[r][1]) != 0) paletteZ(Z::farbenpol2, r, M.FarbenPol_tca[static_cast<std::size_t>(4 + r)]);
        if (M.FarbenPol_tca[5][1] == 0 && k.kv7Allg)
            reset([] { oSetups->ResetAllgKartenPalettePol(5); oSetups->ResetAllgKartenPalettePol(6); });
    }
    // Kept in a variable because the later rows of the same palette group are read further down
    // under the same condition.
    const bool physGelesen = kv.Lies(K::farbenindexphysbunt) > 0;
    if (physGelesen) {
        for (Integer r = 1; r <= 4; ++r) palette(K::farbenphysBasis1, r, M.FarbenPhysBasis_tca[static_cast<std::size_t>(r)]);
        M.FarbenIndexPhysNacht = zus.Lies(Z::farbenindexphysNacht);
        M.FarbenIndexPhysKontrast = zus.Lies(Z::farbenindexphysKontrast);
    }
    if (kv.Lies(K::farbenindexdlbunt) > 0) {
        for (Integer r = 1; r <= 4; ++r) palette(K::farbendl1, r, M.FarbenDL_tca[static_cast<std::size_t>(r)]);
        for (Integer r = 1; r <= 2; ++r)
            if (zus.Lies(Z::farbendl2[r][1]) != 0) paletteZ(Z::farbendl2, r, M.FarbenDL_tca[static_cast<std::size_t>(4 + r)]);
        if (k.kv7Allg) {
            // The first colour stands for the whole palette: 0 or one of the two listed values has
            // it reset. Palettes 5 and 6 are tested separately, so a chosen one survives the reset
            // of the other.
            const TColor r5 = M.FarbenDL_tca[5][1];
            if (r5 == 0x02C0C0C0 || r5 == 0xFF0000 || r5 == 0) reset([] { oSetups->ResetAllgKartenPaletteDL(5); });
            const TColor r6 = M.FarbenDL_tca[6][1];
            if (r6 == 0x02C0C0C0 || r6 == 0x8000 || r6 == 0) reset([] { oSetups->ResetAllgKartenPaletteDL(6); });
        }
    }
    // Rows 1 to 6 of zus become palettes 5 to 10. A row whose first colour is 0 counts as not
    // stored.
    if (physGelesen)
        for (Integer r = 1; r <= 6; ++r)
            if (zus.Lies(Z::farbenphysBasis2[r][1]) != 0)
                paletteZ(Z::farbenphysBasis2, r, M.FarbenPhysBasis_tca[static_cast<std::size_t>(4 + r)]);
    // Also applies when no palettes were read from the record, so that palettes 9 and 10 are
    // filled before the indexes below can point to them.
    if ((M.FarbenPhysBasis_tca[9][1] == 0x02974C25 || M.FarbenPhysBasis_tca[9][1] == 0) && k.kv7Allg)
        reset([] { oSetups->ResetAllgKartenPalettePhys(9); oSetups->ResetAllgKartenPalettePhys(10); });
    // Defaults for the extra colours, one row per palette and counted from 0, so palette 10 uses
    // row 9.
    static constexpr TColor zusatzStd[10][4] = {
        {0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9}, {0x02494949, 0x02F76300, 0x02F76300, 0x02F76300},
        {0x02F2EFA9, 0x02FFFFFF, 0x02FFFFFF, 0x02FFFFFF}, {0x02494949, 0x02494949, 0x020000FF, 0x02FF0000},
        {0x02494949, 0x02494949, 0x02494949, 0x02494949}, {0x02494949, 0x02494949, 0x02494949, 0x02494949},
        {0x02494949, 0x02494949, 0x02494949, 0x02494949}, {0x02494949, 0x02494949, 0x02494949, 0x02494949},
        {0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9}, {0x02EF8D5B, 0x02000000, 0x02551500, 0x02551500}};
    for (Integer r = 1; r <= 10; ++r)
        for (Integer j = 1; j <= 4; ++j) {
            // 0 and 0x02C0C0C0 are treated as unset, each colour for itself. If colour 2 of
            // palette 10 is unset, it becomes zusatzStd[9][1], which is 0x02000000.
            const TColor c = zus.Lies(Z::farbenphysZusatz[r][j]);
            M.FarbenPhysZusatz_tca[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] =
                c == 0 || c == 0x02C0C0C0 ? zusatzStd[r - 1][j - 1] : c;
        }
    if (k.kv7Allg) {
        // Only the pair 4 and 4 is converted as a whole. If just one of them is 4, both stay as
        // stored, apart from the check for 0 that follows.
        if (M.FarbenIndexPhysKontrast == 4 && M.FarbenIndexPhysNacht == 4) {
            M.FarbenIndexPhysKontrast = 10;
            M.FarbenIndexPhysNacht = 9;
        }
        if (M.FarbenIndexPhysKontrast == 0) M.FarbenIndexPhysKontrast = 10;
        if (M.FarbenIndexPhysNacht == 0) M.FarbenIndexPhysNacht = 9;
    }

    // Animation.
    b.Animation.MitSchatten = true;
    b.Animation.LEVerzoegerung = true;
    // The Blinde setting overrides the stored choice here, as it does for MitNull further down.
    if (L.Blinde) b.Animation.Flaggenlist = false;
    b.Animation.SortDatumVierteljahr = zus.Lies(Z::SortDatumVierteljahr_alt);
    if (k.kv7NurNeuLayout) {
        const Byte s = zus.Lies(Z::SortDatumVierteljahr_KV7);
        // Codes 0 and 3 are exchanged, so a field that was never written reads as 3. A stored 3
        // gives 0, and 1 stays 1. The save applies the same exchange.
        b.Animation.SortDatumVierteljahr = s == 0 ? 3 : s == 3 ? 0 : s;
    }

    // External programs.
    auto& P = b.Extern.Programme;
    // A program is used only if its path is present as well, whatever the stored flag says.
    P.NutzeTessaro = kv.Lies(K::nutzetessaro) && !P.TessaroPfadProg.empty();
    P.NutzeOrbelle = kv.Lies(K::nutzeorbelle) && !P.OrbellePfadProg.empty();
    // This value is kept in the registry and not in a record.
    b.Extern.Web.SynchronisationIP = d.LeseRegistry(u"SynchronisationIP");
    // Says how much of the tail of zus is filled. 1 to 5 are known, and higher numbers bring more
    // fields: the maintainer calls from 2, the help address from 3, the transfer calls from 4, the
    // two cluster lists at 5. A record with 3 therefore gets an empty transfer list. With any
    // other number the tail is not read and defaults or older fields are used.
    const Byte kennung = zus.Lies(E::Kennung);
    const bool erweitert = kennung >= 1 && kennung <= 5;
    if (erweitert)
        for (Integer i = 1; i <= 10; ++i)
            b.Extern.Callbook.EinCB[static_cast<std::size_t>(i)].User = AnsiToString(zus.Lies(E::CallbookUser[i]));
    // Runs after the loop on purpose of order: entry 3 has its own older field, and that one
    // decides. SchreibeRegeln therefore writes both.
    b.Extern.Callbook.EinCB[3].User = AnsiToString(zus.Lies(Z::qrzcom_user));

    // Station data.
    auto& S = b.EigDaten;
    S.Name_ = AnsiToString(kv.Lies(K::VNName));
    // The full name is put together from two stored parts. The save writes VNName only if VVName
    // is empty, otherwise the joined name would be stored and get the first part again at the next
    // load.
    if (!S.VVName.empty()) S.Name_ = S.VVName + u" " + S.Name_;
    S.CallPrefix = AnsiToString(zus.Lies(Z::callprefix));
    // Drops a prefix with which the own call sign already begins. GetGlobCall needs GlobCall_,
    // which LeseSetupsAusRecords sets before it calls this function.
    if (!S.CallPrefix.empty() && oSetups->GetGlobCall(false, false, nullptr).find(S.CallPrefix) == 0) S.CallPrefix.clear();

    // Backup.
    b.Backup.BackupautoPacken = zus.Lies(Z::backupPacken)[5] != 0;
    // The tail field can hold a longer path than the old one, so it is preferred as soon as the
    // record has a tail.
    b.Backup.BackupautoLastpfad = AnsiToString(zus.Lies(erweitert ? E::BackupautoLastpfad : Z::backupautolastpfad));
    b.Layout.PagesMenueRufzeichen = erweitert ? AnsiToString(zus.Lies(E::PagesMenueRufzeichen)) : String();
    b.Weitere.DatenpflegeCalls = kennung >= 2 && kennung <= 5 ? AnsiToString(zus.Lies(E::DatenpflegeCalls)) : String();
    b.Weitere.LEHilfeAdresse = kennung >= 3 && kennung <= 5 ? AnsiToString(zus.Lies(E::LEHilfeAdresse)) : ToSetupWeitere().LEHilfeAdresse;
    b.Weitere.DatenpflegeCallsUebernahme =
        kennung == 4 || kennung == 5 ? AnsiToString(zus.Lies(E::DatenpflegeCallsUebernahme)) : String();
    b.Weitere.ClusterKurzformCalls = kennung == 5 ? AnsiToString(zus.Lies(E::ClusterKurzformCalls)) : String();
    b.Weitere.ClusterPlatzhalterLocs =
        kennung == 5 ? AnsiToString(zus.Lies(E::ClusterPlatzhalterLocs)) : ToSetupWeitere().ClusterPlatzhalterLocs;

    // QSL.
    auto& Q = b.QSL;
    // A zero byte or a blank in the record means that no character was chosen.
    auto zeichenStd = [](Byte c, Char std) { return c == 0 || c == ' ' ? std : static_cast<Char>(c); };
    Q.LastQSLsentExport = zeichenStd(kv.Lies(K::LastQSLsentExport), u'S');
    Q.LastQSLsentDruck_ = zeichenStd(kv.Lies(K::LastQSLsentDruck), u'S');
    Q.LastQSLsentEMail_ = zeichenStd(kv.Lies(K::LastQSLsentEMail), u'S');
    Q.QSLsentAutoQSL = zeichenStd(kv.Lies(K::QSLsentAutoQSL), u'A');
    Q.AutoQSLCheck.Modi[7] = zus.Lies(Z::autoqslmodialle);
    for (Integer i = 1; i <= 5; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const AnsiString art = zus.Lies(Z::QSLart[i]);
        // The three letters of a QSL kind are looked at only if the kind has a name, and a zero
        // letter keeps the current one. The colour below is taken independently of the name.
        if (!art.empty()) {
            Q.QSLart[ui] = AnsiToString(art);
            if (Byte c = zus.Lies(Z::QSLb[i])) Q.QSLbestaetigt[ui] = c;
            if (Byte c = zus.Lies(Z::QSLv[i])) Q.QSLversenden[ui] = c;
            if (Byte c = zus.Lies(Z::QSLs[i])) Q.QSLgesendet[ui] = c;
        }
        if (TColor c = zus.Lies(Z::QSLfarbe[i])) Q.QSLfarbe_gc[ui] = c;
    }
    Q.BestaetigtZeichen = u"JjYyV";
    for (Integer i = 1; i <= 5; ++i) {
        const Char c = Q.QSLbestaetigt[static_cast<std::size_t>(i)];
        // Extends the fixed set by the letters in use. 'J' is already contained and adds nothing,
        // while an 'X' is appended once, because the search covers the growing text. A zero is
        // skipped, since it would end up as a character in the set.
        if (c != 0 && Q.BestaetigtZeichen.find(c) == String::npos) Q.BestaetigtZeichen += c;
    }

    // Labels.
    b.Labels.AnsichtListe = 0;
    // Two flags form one number: off gives 0, on gives 1, on together with the small form gives 2.
    if (zus.Lies(Z::Label_AnsichtListe)) b.Labels.AnsichtListe = zus.Lies(Z::Label_AnsichtListeKlein) ? 2 : 1;

    // Extra fields: names in three parts, visibility, pick lists.
    const FStr m1[] = {Z::M1_1, Z::M2_1, Z::M3_1, Z::M4_1, Z::M5_1, Z::M6_1, Z::M7_1, Z::M8_1, Z::M9_1, Z::M10_1};
    // These arrays run in parallel: index i holds the three pieces of the same field's name, and
    // belongs to entry i + 1 of the area.
    const FStr m2[] = {Z::M1_2, Z::M2_2, Z::M3_2, Z::M4_2, Z::M5_2, Z::M6_2, Z::M7_2, Z::M8_2, Z::M9_2, Z::M10_2};
    const FStr m3[] = {Z::M1_3, Z::M2_3, Z::M3_3, Z::M4_3, Z::M5_3, Z::M6_3, Z::M7_3, Z::M8_3, Z::M9_3, Z::M10_3};
    const FStr l1[] = {Z::L1__1, Z::L2_1, Z::L3_1, Z::L4_1, Z::L5_1, Z::L6_1, Z::L7_1, Z::L8_1, Z::L9_1, Z::L10_1};
    const FStr l2[] = {Z::L1_2, Z::L2_2, Z::L3_2, Z::L4_2, Z::L5_2, Z::L6_2, Z::L7_2, Z::L8_2, Z::L9_2, Z::L10_2};
    const FStr l3[] = {Z::L1_3, Z::L2_3, Z::L3_3, Z::L4_3, Z::L5_3, Z::L6_3, Z::L7_3, Z::L8_3, Z::L9_3, Z::L10_3};
    for (std::size_t i = 0; i < 10; ++i) {
        // The first piece decides. If it is empty, the current name stays even if the other pieces
        // hold text.
        if (!zus.Lies(m1[i]).empty())
            b.Zusatzfelder.M[i + 1].Name = AnsiToString(zus.Lies(m1[i]) + zus.Lies(m2[i]) + zus.Lies(m3[i]));
        if (!zus.Lies(l1[i]).empty())
            b.Zusatzfelder.L[i + 1].Name = AnsiToString(zus.Lies(l1[i]) + zus.Lies(l2[i]) + zus.Lies(l3[i]));
        // Fetched whether or not the field has a name, and from the folder list, since the record
        // has no room for it here.
        b.Zusatzfelder.L[i + 1].Liste = d.VerzeichnisLesen(true, static_cast<Integer>(i + 1));
    }

    // Statistics.
    auto& T = b.Statistik;
    // Byte 0 is the code of "Stunden"; it reads as "Jahre" only in a file that was never saved
    // (the chart-colour gate is written with the periods at every save).
    const Byte zr0 = zus.Lies(Z::Stat_DiagrammDashboardZeitablaufZR);
    T.DiagrammZeitablaufZeitraum =
        zr0 != 0 || zus.Lies(Z::DiagrammColors) ? d.I2Zeitraum(zr0, 0) : d.Uebersetze(u"Jahre");
    T.DiagrammZeitraumZeitraum = d.I2Zeitraum(zus.Lies(Z::Stat_DiagrammDashboardZeitraumZR), 1);
    T.KarteDashboard = AnsiToString(zus.Lies(Z::Stat_KarteDashboard));
    // The chart reset works on oSetups, so layout and statistics are handed over first and fetched
    // back afterwards. It has to come before the stored colours are applied below, which would
    // otherwise be overwritten.
    oSetups->setLayout(L);
    oSetups->setStatistik(T);
    oSetups->ResetAllgStatistikDiagramm();
    T = *oSetups->getStatistik();
    L = *oSetups->getLayout();
    if (T.KarteDashboard.empty()) T.KarteDashboard = u"W";
    // Chart colours are read only if a save has put them there. Without the mark, the colours from
    // the reset above remain.
    if (zus.Lies(Z::DiagrammColors)) {
        const TColor hg = zus.Lies(Z::DiagrammHGColor);
        auto altStd = [](TColor c) { return c == 0 || c == 0xFFFFFF; };
        // Recognises a record that holds nothing but old standard colours, and keeps the reset
        // ones instead. A background of 0xFFFFFF with the other three at 0 is such a case. One
        // deviating frame, axis or text colour is enough to have all six taken from the record.
        const bool alteStandards = k.kv7Allg && (hg == 0xFFFFFF || hg == 0x808000) && altStd(zus.Lies(Z::DiagrammRahmenColor)) &&
                                   altStd(zus.Lies(Z::DiagrammAchsenColor)) && altStd(zus.Lies(Z::DiagrammSchriftColor));
        if (!alteStandards) {
            T.Diagramm.DHintergrundColor_gc = hg;
            T.Diagramm.DiagrammHintergrundColorAlt_gc = zus.Lies(Z::DiagrammDHGColor);
            T.Diagramm.DRahmenColor_gc = zus.Lies(Z::DiagrammRahmenColor);
            T.Diagramm.DHorizBalkenColorAlt_gc = zus.Lies(Z::DiagrammHorizColor);
            T.Diagramm.DAchsenschriftColor_gc = zus.Lies(Z::DiagrammAchsenColor);
            T.Diagramm.DBalkenschriftColor_gc = zus.Lies(Z::DiagrammSchriftColor);
        }
    }
    // If all 19 field flags are 0, the selection counts as never made, and all modes and bands are
    // switched on. The loop has to be finished before the two below, which depend on its result.
    bool alleNull = true;
    for (Integer i = 1; i <= 19; ++i) {
        const Byte f = zus.Lies(Z::import_statcheckFelder[i]);
        T.ImportStatCheck.Felder[static_cast<std::size_t>(i)] = f != 0;
        if (f != 0) alleNull = false;
    }
    for (Integer i = 1; i <= 6; ++i)
        T.ImportStatCheck.Modi[static_cast<std::size_t>(i)] = alleNull || zus.Lies(Z::import_statcheckModi[i]) != 0;
    for (Integer i = 1; i <= 17; ++i)
        T.ImportStatCheck.Baender[static_cast<std::size_t>(i)] = alleNull || zus.Lies(Z::import_statcheckBaender[i]) != 0;
    if (alleNull) {
        // An unmade selection also gets a first field and, if the three criteria are all 0, one
        // criterion, so the check does not start without any.
        T.ImportStatCheck.Felder[1] = true;
        if (T.ImportStatCheck.neues_Call == 0 && T.ImportStatCheck.nicht_im_band_gearbeitet == 0 &&
            T.ImportStatCheck.nicht_in_bandmode_gearbeitet == 0)
            T.ImportStatCheck.nicht_in_bandmode_gearbeitet = 255;
    }
    T.ImportStatCheck.Modi[7] = zus.Lies(Z::import_statcheckmodialle);

    // Devices.
    auto& G = b.Geraete;
    G.CAT.CAT_standardtimer = 1;
    for (Integer c = 3; c <= 4; ++c)
        for (Integer m = 1; m <= 6; ++m) {
            auto& cat = G.CAT.EinCAT[static_cast<std::size_t>(c)];
            // Devices 3 and 4 have their mode texts only in the tail of zus. A record without it
            // gives them the texts of device 1.
            if (erweitert) {
                cat.modetrx[static_cast<std::size_t>(m)] = AnsiToString(zus.Lies(c == 3 ? E::Cat3ModeTrx[m] : E::Cat4ModeTrx[m]));
                cat.modeprog[static_cast<std::size_t>(m)] = AnsiToString(zus.Lies(c == 3 ? E::Cat3ModeProg[m] : E::Cat4ModeProg[m]));
            } else {
                cat.modetrx[static_cast<std::size_t>(m)] = G.CAT.EinCAT[1].modetrx[static_cast<std::size_t>(m)];
                cat.modeprog[static_cast<std::size_t>(m)] = G.CAT.EinCAT[1].modeprog[static_cast<std::size_t>(m)];
            }
        }
    const Byte kt = zus.Lies(Z::KeyerTyp);
    // A number above 4 is no known keyer type and gives none.
    G.Keyer.Keyer_Typ = kt <= 4 ? static_cast<enumKeyerTyp>(kt) : eKeyerNone;
    // Text 1 decides the form of all three texts. More than ten ";" in its two halves mean that
    // the halves are simply joined. Otherwise each is padded to six, so that "a;b;c;d;e;f" and
    // "g;h" do not run together as "fg" at the seam.
    const bool neueTexte = AnzahlZeichen(zus.Lies(Z::Keyer_Texte1_1), ';') + AnzahlZeichen(zus.Lies(Z::Keyer_Texte1_2), ';') > 10;
    auto keyerText = [&](FStr h1, FStr h2) {
        return neueTexte ? AnsiToString(zus.Lies(h1) + zus.Lies(h2))
                         : AnsiToString(MitSemikolonsAufgefuellt(zus.Lies(h1)) + MitSemikolonsAufgefuellt(zus.Lies(h2)));
    };
    G.Keyer.Texte1 = keyerText(Z::Keyer_Texte1_1, Z::Keyer_Texte1_2);
    G.Keyer.Texte2 = keyerText(Z::Keyer_Texte2_1, Z::Keyer_Texte2_2);
    G.Keyer.Texte3 = keyerText(Z::Keyer_Texte3_1, Z::Keyer_Texte3_2);

    // Further settings.
    auto& W = b.Weitere;
    W.AnzNachkomma = kv.Lies(K::AnzNachkomma);
    // 0 decimal places count as "not set" and become 4.
    if (W.AnzNachkomma == 0) W.AnzNachkomma = 4;
    W.MitNull = !zus.Lies(Z::nMitNull) && !L.Blinde;
    const FShortInt fnur[] = {Z::auswFeldnur1, Z::auswFeldnur2, Z::auswFeldnur3, Z::auswFeldnur4};
    const FShortInt onur[] = {Z::auswOpnur1, Z::auswOpnur2, Z::auswOpnur3, Z::auswOpnur4};
    const FShortInt fnicht[] = {Z::auswFeldnicht1, Z::auswFeldnicht2, Z::auswFeldnicht3, Z::auswFeldnicht4};
    const FShortInt onicht[] = {Z::auswOpnicht1, Z::auswOpnicht2, Z::auswOpnicht3, Z::auswOpnicht4};
    for (std::size_t i = 0; i < 4; ++i) {
        // The field is read with a sign, and the cast restores the byte. A stored 0xFF reads as
        // -1, becomes 255 and is accepted by KorrigiereFeldByte, while a stored 200 reads as -56,
        // becomes 200 again and is turned into 0.
        W.AuswahlQSOEintraegeNur[i + 1].FeldNr = KorrigiereFeldByte(static_cast<Byte>(zus.Lies(fnur[i])));
        W.AuswahlQSOEintraegeNur[i + 1].opNr = KorrigiereFeldByte(static_cast<Byte>(zus.Lies(onur[i])));
        W.AuswahlQSOEintraegeNicht[i + 1].FeldNr = KorrigiereFeldByte(static_cast<Byte>(zus.Lies(fnicht[i])));
        W.AuswahlQSOEintraegeNicht[i + 1].opNr = KorrigiereFeldByte(static_cast<Byte>(zus.Lies(onicht[i])));
    }
    // 0, the value of a field never written, and 1 both mean on. The save writes 2 for off.
    W.iSucheSenden = zus.Lies(Z::iSucheSenden_KV7) <= 1;
    d.BandgrenzenSetzen(W.BandgrenzenIARU);

    // Service switches.
    TSetupDienstWerte dw = d.DienstWerteLesen();
    dw.CatAutohide = zus.Lies(Z::CAT_autohide);
    dw.CatAuto = zus.Lies(Z::CAT_auto);
    dw.CatVerzoegert = zus.Lies(Z::CAT_verzoegert);
    dw.CatStandardtimer = 1;
    dw.GpsAuto = zus.Lies(Z::GPS_auto);
    dw.RotorAuto = zus.Lies(Z::Rotor_auto);
    dw.RotorCluster = zus.Lies(Z::Rotor_cluster);
    dw.FontScaleVonWindows = zus.Lies(Z::fontscalevonwindows);
    // If neither a scale nor a font size is stored, the scale is taken from Windows.
    if (dw.FontScaleVonWindows == 0 && zus.Lies(Z::AllFontSize) == 0) dw.FontScaleVonWindows = 1;
    // The set was read from the service first and goes back as a whole, so switches not assigned
    // above keep their values.
    d.DienstWerteSetzen(dw);

    // Modes.
    ModiFT4FT8(zus);
    TSetupModi mo = d.ModiLesen();
    // Has to follow ModiFT4FT8, which has just changed these lists in the working copy. The stored
    // record gets the change with the next save, which takes the lists from the mode service.
    for (Integer p = 1; p <= 13; ++p) mo.ModiZus[static_cast<std::size_t>(p - 1)] = AnsiToString(zus.Lies(Z::ModiZus[p]));
    // The table is taken over as a whole or not at all, depending on its first entry. Each entry
    // is stored in two pieces.
    if (!zus.Lies(Z::ModiZusTab1[1]).empty())
        for (Integer j = 1; j <= 20; ++j)
            mo.ModiZusTab[static_cast<std::size_t>(j - 1)] = AnsiToString(zus.Lies(Z::ModiZusTab1[j]) + zus.Lies(Z::ModiZusTab2[j]));
    // Emptied first because the loop appends. Empty slots are skipped, so entries in slots 1 and 3
    // become elements 0 and 1.
    mo.EinzelModiAlt.clear();
    for (Integer j = 1; j <= 30; ++j)
        if (!zus.Lies(Z::EinzelModi[j]).empty()) mo.EinzelModiAlt.push_back(AnsiToString(zus.Lies(Z::EinzelModi[j])));
    // The names are held in the order SSTV, ATV at the end, the groups below in the order ATV,
    // SSTV. Index 4 therefore means a different mode in each array, and SchreibeRegeln has to keep
    // both orders.
    const FStr namen[] = {Z::Modertty, Z::ModeAmtor, Z::ModePactor, Z::Modefax, Z::Modesstv, Z::Modeatv};
    for (std::size_t i = 0; i < 6; ++i)
        if (!zus.Lies(namen[i]).empty()) mo.ModeNamen[i] = AnsiToString(zus.Lies(namen[i]));
    // Group codes in the order of the modes 101..106: RTTY, AMTOR, Pactor, FAX, ATV, SSTV.
    const FByte gruppen[] = {Z::ModeGruppeRTTY, Z::ModeGruppeAmtor, Z::ModeGruppePactor,
                             Z::ModeGruppefax,  Z::ModeGruppeatv,   Z::ModeGruppesstv};
    // Six zeros mean that no groups were stored, and the current ones stay. Once one is set, a 0
    // is a valid group too; codes above 4 are ignored.
    bool gruppeDa = false;
    for (const FByte& g : gruppen) gruppeDa = gruppeDa || zus.Lies(g) != 0;
    if (gruppeDa)
        for (std::size_t i = 0; i < 6; ++i)
            if (zus.Lies(gruppen[i]) <= 4) mo.ModeGruppen[i] = zus.Lies(gruppen[i]);
    d.ModiSetzen(mo);
    // Fills slots 10 to 18. They are set in any case, unlike slots 1 to 9, which are taken only if
    // the first is filled.
    for (Integer i = 1; i <= 9; ++i) d.CallSuffixSetzen(9 + i, zus.Lies(Z::CallSuffixe2[i]));

    // External ADIF logs from the folder list.
    auto& X = b.Extern.ExterneLogs;
    for (Integer i = 1; i <= 6; ++i) {
        // Logs 4 to 6 exist only with kv7Allg. Without it they keep what the area held.
        if (i > 3 && !k.kv7Allg) break;
        const String e = d.VerzeichnisLesen(false, i);
        auto& log = X.EinExternLog[static_cast<std::size_t>(i)];
        // The first ";" separates short name and path, so the path itself may contain more of
        // them. An entry without ";" is a path only.
        const std::size_t p = e.find(u';');
        log.Kuerzel = p == String::npos ? String() : e.substr(0, p);
        log.Pfad = p == String::npos ? e : e.substr(p + 1);
        if (!log.Pfad.empty() && log.Kuerzel.empty()) log.Kuerzel = d.Uebersetze(u"Datei") + u" " + Str(i);
    }
    // Clears a log that repeats the one before it. The loop runs downwards so that each is
    // compared with a neighbour still intact: if 3 to 6 are equal, 6, 5 and 4 are cleared.
    // Upwards, 5 would be compared with the 4 just emptied and would stay.
    for (Integer i = 6; i >= 4; --i) {
        auto& a = X.EinExternLog[static_cast<std::size_t>(i)];
        const auto& v = X.EinExternLog[static_cast<std::size_t>(i - 1)];
        if (a.Pfad == v.Pfad && a.Kuerzel == v.Kuerzel) {
            a.Pfad.clear();
            a.Kuerzel.clear();
            a.auto_ = false;
        }
    }
}

// Hands the areas to oSetups and uses b up, since most of them are moved out. It therefore has to
// be the last step that needs b. The station data is copied, because its locator is still read in
// the next line.
void Zurueckgeben(TSetupBereiche& b) {
    auto& d = DiensteRef();
    oSetups->setWeitere(std::move(b.Weitere));
    oSetups->setLayout(std::move(b.Layout));
    oSetups->setClusterFenster(std::move(b.ClusterFenster));
    oSetups->setEigDaten(b.EigDaten);
    d.EigLocSetzen(b.EigDaten.EigLoc);
    oSetups->setAnimation(b.Animation);
    oSetups->setKarten(std::move(b.Karten));
    oSetups->setBackup(std::move(b.Backup));
    oSetups->setSat(std::move(b.Sat));
    oSetups->setStatistik(std::move(b.Statistik));
    oSetups->setLabels(std::move(b.Labels));
    oSetups->setGeraete(std::move(b.Geraete));
    oSetups->setQSL(std::move(b.QSL));
    oSetups->setExtern(std::move(b.Extern));
    oSetups->setZusatzfelder(std::move(b.Zusatzfelder));
    oSetups->setContest(b.Contest);
}

void SchreibePasswoerter(const TSetupBereiche& b, TSetupKvZusBild& zus) {
    auto& d = DiensteRef();
    // The password fields in the record are blanked at each save, even if the store then fails, so
    // passwords go to the store only.
    zus.Schreibe(Z::qrzcom_pw1, AnsiString());
    zus.Schreibe(Z::qrzcom_pw2, AnsiString());
    String fehlerText;
    bool verloren = false;
    for (Integer i = 1; i <= 10; ++i) {
        const String& pw = b.Extern.Callbook.EinCB[static_cast<std::size_t>(i)].PW;
        auto& bekannt = BekanntePasswoerter()[static_cast<std::size_t>(i)];
        // Skips an entry whose password is the one last read or written. An entry with unknown
        // content does not match and is processed.
        if (bekannt && *bekannt == pw) continue;
        String fehler;
        // An empty password means that the store entry is to be removed.
        const bool ok = pw.empty() ? d.PasswortLoeschen(SetupPasswortKonto(i), &fehler)
                                   : d.PasswortSpeichern(SetupPasswortKonto(i), pw, &fehler);
        // After a failure the content of the store is uncertain, so the entry is marked unknown
        // and the next save tries again.
        if (ok) bekannt = pw;
        else bekannt.reset();
        if (!ok) {
            // Keeps the first error. The "?" stands in for a missing text, because a non-empty
            // fehlerText is also the sign that something failed.
            if (fehlerText.empty()) fehlerText = fehler.empty() ? String(u"?") : fehler;
            // The user is told only if a password could not be stored. A failed deletion is just
            // logged.
            verloren = verloren || !pw.empty();
        }
    }
    if (!fehlerText.empty()) {
        SetupProtokoll(u"Passwortspeicher nicht erreichbar: " + fehlerText, 1);
        if (verloren)
            d.Meldung(d.Uebersetze(u"Der Passwortspeicher ist nicht erreichbar. Passwörter werden nicht gespeichert."));
    }
}

// Second pass of a save, run after the field map on the same images. It still needs some old
// content of the records, such as the layout flag and the tail number, and reads it before
// overwriting it. A refused backup folder is added to abgelehntePfade.
void SchreibeRegeln(const TSetupBereiche& b, TSetupKvBild& kv, TSetupKvZusBild& zus, bool LayoutBehalten,
                    bool fensterFarben, const TSetupKontext& k, std::vector<String>& abgelehntePfade) {
    auto& d = DiensteRef();
    const Integer heute = d.Heute();
    const ToSetupLayout& L = b.Layout;

    kv.Schreibe(K::UTCDiff, GlobUTCDiff);
    kv.Schreibe(K::LocalDiff, GlobLocalDiff);
    kv.Schreibe(K::utcauto, GlobUTCAuto);
    // Stored together with the picture number below, which the load accepts only on the same day.
    kv.Schreibe(K::StartBilddatum, heute);
    zus.Schreibe(Z::StartBildnrNeu, L.StartBildNr);
    for (Integer i = 1; i <= 9; ++i) {
        // The 18 slots are split over both records: slot 1 and slot 10 both go to position 1, the
        // first in kv and the second in zus.
        kv.Schreibe(K::CallSuffixe[i], d.CallSuffixLesen(i));
        zus.Schreibe(Z::CallSuffixe2[i], d.CallSuffixLesen(9 + i));
    }
    for (Integer i = 1; i <= 9; ++i) zus.Schreibe(Z::FeldListeWidth[i], GlobQuickCheckBreiten[static_cast<std::size_t>(i - 1)]);

    // Layout.
    if (!LayoutBehalten) {
        // The old flag has to be read before it is overwritten. The background belongs to the
        // layout that was loaded, so it is written only if the layout is unchanged. With 1 before
        // and 1 now it goes into DesktopColor_; with 1 before and 0 now neither colour field is
        // touched.
        const Byte alt = kv.Lies(K::LayoutKv5_);
        const Byte neu = L.LayoutKv5_intern == 0 ? 1 : 0;
        kv.Schreibe(K::LayoutKv5_, neu);
        if (neu == alt) kv.Schreibe(neu == 1 ? K::DesktopColor_ : K::DesktopColorKV5, L.HintergrundStd_gc);
    }
    // If this is false, the window colours in the record stay as they are. The list colours come
    // from the global values in use and not from the layout area.
    if (fensterFarben) {
        kv.Schreibe(K::MenueColor, L.MenueColor_gc);
        kv.Schreibe(K::Listencolor1, GlobListenFarbe1);
        kv.Schreibe(K::ListenColor2, GlobListenFarbe2);
        kv.Schreibe(K::ListenSchriftColor, GlobListenSchriftFarbe);
    }
    // Reverses the exchange of 0 and 1 made by the load. An unknown setting leaves the stored
    // code.
    switch (L.zeilenabstandAltUndLog) {
    case 0: zus.Schreibe(Z::zeilenabstand, 1); break;
    case 1: zus.Schreibe(Z::zeilenabstand, 0); break;
    case 2: zus.Schreibe(Z::zeilenabstand, 2); break;
    case 3: zus.Schreibe(Z::zeilenabstand, 3); break;
    default: break;
    }
    zus.Schreibe(Z::Farbschema, AnsiString(SchemaName(L.FarbschemaIntern)));
    const enumFarbschema s = L.FarbschemaIntern;
    // A scheme of the older group is stored as the last one used; with another scheme the one
    // remembered earlier is stored.
    zus.Schreibe(Z::LastKV6Layout, s == eFarbschemaKV2 || s == eFarbschemaBuntKV5 || s == eFarbschemaNachtKV5 ||
                                           s == eFarbschemaKontrastKV5
                                       ? static_cast<Integer>(s)
                                       : static_cast<Integer>(L.LastKV6Layout));
    // The date is written only while the mark is set. An older date needs no clearing, because it
    // no longer equals the current day.
    if (L.Hauptfoto_geaendert) zus.Schreibe(Z::Hauptfoto_geaendert, heute);
    zus.Schreibe(Z::LE_FontskalSchalterKV7, L.LE_FontskalSchalter);
    kv.Schreibe(K::nZeigeGlossan, !L.ZeigeGlossan_kv6);
    kv.Schreibe(K::FStatBestaetigt, oSetups->FarbeStatBestaetigt_gc);
    kv.Schreibe(K::FStatgearbeitet, oSetups->FarbeStatEmpfang_gc);

    // Cluster window.
    zus.Schreibe(Z::Cluster_BeimLetztenAufrufGenutzt, b.ClusterFenster.BeimLetztenAufrufGenutzt);
    {
        // Works on a copy because ClusterFWerte hands out writable pointers and b is constant.
        ToSetupClusterFenster c = b.ClusterFenster;
        auto werte = ClusterFWerte(c);
        String cf;
        for (std::size_t i = 0; i < 21; ++i) {
            if (i) cf += u';';
            // The null pointer marks the Byte among the values. The separators stand between the
            // values only, so the text has 20 of them.
            cf += Str(werte[i] ? *werte[i] : c.zaradorStateZoom);
        }
        d.SchreibeRegistry(u"ClusterF", cf);
    }

    // Map area.
    const ToSetupKarten& M = b.Karten;
    // The load looks at the first two marks to decide whether its rules for the start maps apply.
    kv.Schreibe(K::startstart, true);
    kv.Schreibe(K::startstartunten, true);
    kv.Schreibe(K::startstartmitte, true);
    kv.Schreibe(K::nstartortealle, !M.StartOrtealle);
    kv.Schreibe(K::startklflaggen, M.FlaggenD);
    zus.Schreibe(Z::nDLKarteAuto, !M.DLKarteAuto);
    // Reverses the split of the load: palettes 1 to 4 go into kv, those from 5 on into zus, where
    // the row number starts again at 1.
    for (Integer j = 1; j <= 20; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        for (Integer r = 1; r <= 4; ++r) {
            const auto ur = static_cast<std::size_t>(r);
            kv.Schreibe(K::farbenpol1[r][j], M.FarbenPol_tca[ur][uj]);
            kv.Schreibe(K::farbenphysBasis1[r][j], M.FarbenPhysBasis_tca[ur][uj]);
            kv.Schreibe(K::farbendl1[r][j], M.FarbenDL_tca[ur][uj]);
        }
        for (Integer r = 1; r <= 2; ++r) {
            zus.Schreibe(Z::farbenpol2[r][j], M.FarbenPol_tca[static_cast<std::size_t>(4 + r)][uj]);
            zus.Schreibe(Z::farbendl2[r][j], M.FarbenDL_tca[static_cast<std::size_t>(4 + r)][uj]);
        }
        for (Integer r = 1; r <= 6; ++r)
            zus.Schreibe(Z::farbenphysBasis2[r][j], M.FarbenPhysBasis_tca[static_cast<std::size_t>(4 + r)][uj]);
    }
    for (Integer r = 1; r <= 10; ++r)
        for (Integer j = 1; j <= 4; ++j)
            zus.Schreibe(Z::farbenphysZusatz[r][j], M.FarbenPhysZusatz_tca[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)]);
    zus.Schreibe(Z::farbenindexphysNacht, M.FarbenIndexPhysNacht);
    zus.Schreibe(Z::farbenindexphysKontrast, M.FarbenIndexPhysKontrast);

    // Animation.
    kv.Schreibe(K::nMitSchatten, !b.Animation.MitSchatten);
    zus.Schreibe(Z::nLEVerzoegerung, !b.Animation.LEVerzoegerung);
    const Byte sq = b.Animation.SortDatumVierteljahr;
    // Each layout generation has a field of its own, so saving under one leaves the choice of the
    // other. The newer field gets 0 and 3 exchanged, as the load expects.
    if (k.kv7NurNeuLayout) zus.Schreibe(Z::SortDatumVierteljahr_KV7, sq == 0 ? 3 : sq == 3 ? 0 : sq);
    else zus.Schreibe(Z::SortDatumVierteljahr_alt, sq);

    // External programs, call books.
    kv.Schreibe(K::nutzetessaro, b.Extern.Programme.NutzeTessaro);
    kv.Schreibe(K::nutzeorbelle, b.Extern.Programme.NutzeOrbelle);
    // The user name of entry 3 goes into the old field as well as into the tail, because the load
    // reads the old field last.
    zus.Schreibe(Z::qrzcom_user, StringToAnsi(b.Extern.Callbook.EinCB[3].User));
    for (Integer i = 1; i <= 10; ++i)
        zus.Schreibe(E::CallbookUser[i], StringToAnsi(b.Extern.Callbook.EinCB[static_cast<std::size_t>(i)].User));
    SchreibePasswoerter(b, zus);
    d.SchreibeRegistry(u"SynchronisationIP", b.Extern.Web.SynchronisationIP);

    // Station data.
    if (b.EigDaten.VVName.empty()) kv.Schreibe(K::VNName, StringToAnsi(b.EigDaten.Name_));
    zus.Schreibe(Z::callprefix, StringToAnsi(b.EigDaten.CallPrefix));

    // Backup: the automatic switch goes into byte 6 of the packing block, which the block copy
    // of BackupPacken then overwrites.
    {
        std::array<Byte, 10> packen{};
        auto alt = zus.Lies(Z::backupPacken);
        std::copy(alt.begin(), alt.end(), packen.begin());
        packen[5] = ByteFlag(b.Backup.BackupautoPacken);
        zus.Schreibe(Z::backupPacken, packen);
        for (std::size_t i = 0; i < 10; ++i) packen[i] = ByteFlag(b.Backup.BackupPacken[i + 1]);
        zus.Schreibe(Z::backupPacken, packen);
        std::array<Byte, 1> uv{ByteFlag(b.Backup.BackupautoUnterverzeichnis)};
        // Describes one byte in the middle of the block, so the bytes around it keep their stored
        // values.
        zus.Schreibe(FBlock{Z::backupUnterverzeichnis_.off + 5, 1}, uv);
        // The folder of the last backup in full; the short old field only when it fits there.
        const AnsiString pfad = StringToAnsi(b.Backup.BackupautoLastpfad);
        if (pfad.size() <= static_cast<std::size_t>(E::BackupautoLastpfad.max) &&
            AnsiToString(pfad) == b.Backup.BackupautoLastpfad) {
            zus.Schreibe(E::BackupautoLastpfad, pfad);
            // If the path is too long for the old field, that field keeps its previous text. The
            // load does not see it, since the tail number written below sends it to the longer
            // field.
            if (pfad.size() <= static_cast<std::size_t>(Z::backupautolastpfad.max)) zus.Schreibe(Z::backupautolastpfad, pfad);
        } else {
            abgelehntePfade.push_back(b.Backup.BackupautoLastpfad);
        }
    }

    // QSL.
    const auto& Q = b.QSL;
    kv.Schreibe(K::LastQSLsentExport, static_cast<Byte>(Q.LastQSLsentExport & 0xFF));
    kv.Schreibe(K::LastQSLsentDruck, static_cast<Byte>(Q.LastQSLsentDruck_ & 0xFF));
    kv.Schreibe(K::LastQSLsentEMail, static_cast<Byte>(Q.LastQSLsentEMail_ & 0xFF));
    kv.Schreibe(K::QSLsentAutoQSL, static_cast<Byte>(Q.QSLsentAutoQSL & 0xFF));
    zus.Schreibe(Z::autoqslmodialle, Q.AutoQSLCheck.Modi[7]);
    for (Integer i = 1; i <= 5; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        zus.Schreibe(Z::QSLart[i], StringToAnsi(Q.QSLart[ui]));
        zus.Schreibe(Z::QSLb[i], static_cast<Byte>(Q.QSLbestaetigt[ui] & 0xFF));
        zus.Schreibe(Z::QSLv[i], static_cast<Byte>(Q.QSLversenden[ui] & 0xFF));
        zus.Schreibe(Z::QSLs[i], static_cast<Byte>(Q.QSLgesendet[ui] & 0xFF));
        zus.Schreibe(Z::QSLfarbe[i], Q.QSLfarbe_gc[ui]);
    }

    // Labels.
    zus.Schreibe(Z::Label_AnsichtListe, b.Labels.AnsichtListe > 0);
    // Together with the flag above this gives the three states back: 0 clears both, 1 sets the
    // first only, 2 sets both.
    zus.Schreibe(Z::Label_AnsichtListeKlein, b.Labels.AnsichtListe == 2);

    // Extra fields: the name in pieces of 10, 4 and 10 characters.
    const FStr m1[] = {Z::M1_1, Z::M2_1, Z::M3_1, Z::M4_1, Z::M5_1, Z::M6_1, Z::M7_1, Z::M8_1, Z::M9_1, Z::M10_1};
    const FStr m2[] = {Z::M1_2, Z::M2_2, Z::M3_2, Z::M4_2, Z::M5_2, Z::M6_2, Z::M7_2, Z::M8_2, Z::M9_2, Z::M10_2};
    const FStr m3[] = {Z::M1_3, Z::M2_3, Z::M3_3, Z::M4_3, Z::M5_3, Z::M6_3, Z::M7_3, Z::M8_3, Z::M9_3, Z::M10_3};
    const FStr l1[] = {Z::L1__1, Z::L2_1, Z::L3_1, Z::L4_1, Z::L5_1, Z::L6_1, Z::L7_1, Z::L8_1, Z::L9_1, Z::L10_1};
    const FStr l2[] = {Z::L1_2, Z::L2_2, Z::L3_2, Z::L4_2, Z::L5_2, Z::L6_2, Z::L7_2, Z::L8_2, Z::L9_2, Z::L10_2};
    const FStr l3[] = {Z::L1_3, Z::L2_3, Z::L3_3, Z::L4_3, Z::L5_3, Z::L6_3, Z::L7_3, Z::L8_3, Z::L9_3, Z::L10_3};
    auto teile = [&](const String& name, FStr a, FStr bb, FStr c) {
        // Converted before it is divided, because the pieces are measured in stored bytes. A name
        // of 16 bytes becomes 10, 4 and 2. The size checks are needed since substr throws when it
        // starts beyond the end, and anything after byte 24 is dropped.
        const AnsiString n = StringToAnsi(name);
        zus.Schreibe(a, n.substr(0, 10));
        zus.Schreibe(bb, n.size() > 10 ? n.substr(10, 4) : AnsiString());
        zus.Schreibe(c, n.size() > 14 ? n.substr(14, 10) : AnsiString());
    };
    for (std::size_t i = 0; i < 10; ++i) {
        teile(b.Zusatzfelder.M[i + 1].Name, m1[i], m2[i], m3[i]);
        teile(b.Zusatzfelder.L[i + 1].Name, l1[i], l2[i], l3[i]);
    }

    // Statistics.
    const auto& T = b.Statistik;
    zus.Schreibe(Z::Stat_DiagrammDashboardZeitablaufZR, d.Zeitraum2I(T.DiagrammZeitablaufZeitraum));
    zus.Schreibe(Z::Stat_DiagrammDashboardZeitraumZR, d.Zeitraum2I(T.DiagrammZeitraumZeitraum));
    zus.Schreibe(Z::Stat_KarteDashboard, StringToAnsi(T.KarteDashboard));
    // This mark tells the load that the chart colours and the period code 0 were really stored.
    zus.Schreibe(Z::DiagrammColors, true);
    // The chart background is stored from the statistics area itself.
    zus.Schreibe(Z::DiagrammHGColor, T.Diagramm.DHintergrundColor_gc);
    zus.Schreibe(Z::DiagrammDHGColor, T.Diagramm.DiagrammHintergrundColorAlt_gc);
    zus.Schreibe(Z::DiagrammRahmenColor, T.Diagramm.DRahmenColor_gc);
    zus.Schreibe(Z::DiagrammHorizColor, T.Diagramm.DHorizBalkenColorAlt_gc);
    zus.Schreibe(Z::DiagrammAchsenColor, T.Diagramm.DAchsenschriftColor_gc);
    zus.Schreibe(Z::DiagrammSchriftColor, T.Diagramm.DBalkenschriftColor_gc);
    for (Integer i = 1; i <= 19; ++i) zus.Schreibe(Z::import_statcheckFelder[i], ByteFlag(T.ImportStatCheck.Felder[static_cast<std::size_t>(i)]));
    for (Integer i = 1; i <= 6; ++i) zus.Schreibe(Z::import_statcheckModi[i], ByteFlag(T.ImportStatCheck.Modi[static_cast<std::size_t>(i)]));
    for (Integer i = 1; i <= 17; ++i)
        zus.Schreibe(Z::import_statcheckBaender[i], ByteFlag(T.ImportStatCheck.Baender[static_cast<std::size_t>(i)]));
    zus.Schreibe(Z::import_statcheckmodialle, T.ImportStatCheck.Modi[7]);

    // Devices.
    const auto& G = b.Geraete;
    zus.Schreibe(Z::CAT_autohide, d.DienstWerteLesen().CatAutohide);
    zus.Schreibe(Z::fontscalevonwindows, d.DienstWerteLesen().FontScaleVonWindows);
    // The call signs whose page menus keep their colours (the setting lives only in the tail).
    zus.Schreibe(E::PagesMenueRufzeichen, StringToAnsi(b.Layout.PagesMenueRufzeichen));
    {
        // A list that does not fit the field (or the code page) keeps the stored one, or none
        // when the record held none yet.
        const AnsiString calls = StringToAnsi(b.Weitere.DatenpflegeCalls);
        // If the list does not fit, the field is emptied only when the old tail number says that
        // it held no list. That step is needed because the number 5 written below declares the
        // field valid.
        if (calls.size() <= static_cast<std::size_t>(E::DatenpflegeCalls.max) &&
            AnsiToString(calls) == b.Weitere.DatenpflegeCalls)
            zus.Schreibe(E::DatenpflegeCalls, calls);
        else if (zus.Lies(E::Kennung) < 2 || zus.Lies(E::Kennung) > 5)
            zus.Schreibe(E::DatenpflegeCalls, AnsiString());
    }
    {
        // The same for the help address; a record without one gets the default.
        const AnsiString adresse = StringToAnsi(b.Weitere.LEHilfeAdresse);
        if (adresse.size() <= static_cast<std::size_t>(E::LEHilfeAdresse.max) && AnsiToString(adresse) == b.Weitere.LEHilfeAdresse)
            zus.Schreibe(E::LEHilfeAdresse, adresse);
        else if (zus.Lies(E::Kennung) < 3 || zus.Lies(E::Kennung) > 5)
            zus.Schreibe(E::LEHilfeAdresse, StringToAnsi(ToSetupWeitere().LEHilfeAdresse));
    }
    {
        // The transfer call signs as the maintainer call signs.
        const AnsiString calls = StringToAnsi(b.Weitere.DatenpflegeCallsUebernahme);
        if (calls.size() <= static_cast<std::size_t>(E::DatenpflegeCallsUebernahme.max) &&
            AnsiToString(calls) == b.Weitere.DatenpflegeCallsUebernahme)
            zus.Schreibe(E::DatenpflegeCallsUebernahme, calls);
        else if (zus.Lies(E::Kennung) != 4 && zus.Lies(E::Kennung) != 5)
            zus.Schreibe(E::DatenpflegeCallsUebernahme, AnsiString());
    }
    {
        // The cluster's two lists the same way; a record without them gets their defaults.
        const std::pair<const FStr&, const String&> listen[] = {
            {E::ClusterKurzformCalls, b.Weitere.ClusterKurzformCalls},
            {E::ClusterPlatzhalterLocs, b.Weitere.ClusterPlatzhalterLocs}};
        // Has to live as long as vorgabe, which points into it. The entries of vorgabe stand in
        // the same order as those of listen.
        const ToSetupWeitere standard;
        const String* vorgabe[] = {&standard.ClusterKurzformCalls, &standard.ClusterPlatzhalterLocs};
        for (std::size_t i = 0; i < 2; ++i) {
            const AnsiString text = StringToAnsi(listen[i].second);
            if (text.size() <= static_cast<std::size_t>(listen[i].first.max) && AnsiToString(text) == listen[i].second)
                zus.Schreibe(listen[i].first, text);
            else if (zus.Lies(E::Kennung) != 5)
                zus.Schreibe(listen[i].first, StringToAnsi(*vorgabe[i]));
        }
    }
    // Must come after the blocks above, which read the old number to learn whether a field already
    // held a value. Written earlier, it would make unfilled bytes of an older record count as a
    // stored text.
    zus.Schreibe(E::Kennung, 5);
    for (Integer m = 1; m <= 6; ++m) {
        const auto um = static_cast<std::size_t>(m);
        zus.Schreibe(E::Cat3ModeTrx[m], StringToAnsi(G.CAT.EinCAT[3].modetrx[um]));
        zus.Schreibe(E::Cat3ModeProg[m], StringToAnsi(G.CAT.EinCAT[3].modeprog[um]));
        zus.Schreibe(E::Cat4ModeTrx[m], StringToAnsi(G.CAT.EinCAT[4].modetrx[um]));
        zus.Schreibe(E::Cat4ModeProg[m], StringToAnsi(G.CAT.EinCAT[4].modeprog[um]));
    }
    // Types beyond eKeyerCat are not written, and the record keeps its previous one.
    if (G.Keyer.Keyer_Typ <= eKeyerCat) zus.Schreibe(Z::KeyerTyp, G.Keyer.Keyer_Typ);
    switch (G.CAT.CAT_standardtimer) {
    case 0: zus.Schreibe(Z::nCat_Standardtimer1, false); zus.Schreibe(Z::nCat_Standardtimer2, false); break;
    case 1: zus.Schreibe(Z::nCat_Standardtimer1, false); zus.Schreibe(Z::nCat_Standardtimer2, true); break;
    case 2: zus.Schreibe(Z::nCat_Standardtimer1, true); zus.Schreibe(Z::nCat_Standardtimer2, false); break;
    default: break;
    }
    {
        // The load joins the halves unchanged when text 1 holds more than ten ";" and pads older
        // halves otherwise. The cut at 255 characters is stored where it reads back unchanged;
        // texts it would shorten keep the older halves when those read back unchanged.
        const AnsiString t[3] = {StringToAnsi(G.Keyer.Texte1), StringToAnsi(G.Keyer.Texte2), StringToAnsi(G.Keyer.Texte3)};
        const FStr felder[3][2] = {{Z::Keyer_Texte1_1, Z::Keyer_Texte1_2},
                                   {Z::Keyer_Texte2_1, Z::Keyer_Texte2_2},
                                   {Z::Keyer_Texte3_1, Z::Keyer_Texte3_2}};
        // The load judges all three texts by text 1, so they have to share one form. The plain cut
        // fits only if text 1 has more than ten ";" and none of the three is longer than 510
        // bytes.
        bool schnittPasst = AnzahlZeichen(t[0], ';') > 10;
        KeyerHaelften alt[3];
        bool altPasst[3];
        for (std::size_t i = 0; i < 3; ++i) {
            schnittPasst = schnittPasst && t[i].size() <= 510;
            altPasst[i] = KeyerAlteHaelften(t[i], alt[i]);
        }
        // The older form is used only if the load will recognise it, that is, if the halves of
        // text 1 hold at most ten ";" together. Twelve short texts stripped of their closing ";"
        // have 5 and 5, which just meets this.
        const bool alteForm =
            !schnittPasst && altPasst[0] && AnzahlZeichen(alt[0].h1, ';') + AnzahlZeichen(alt[0].h2, ';') <= 10;
        for (std::size_t i = 0; i < 3; ++i) {
            // A text without matching older halves is cut at 255 even if the others use the older
            // form.
            const KeyerHaelften k = alteForm && altPasst[i] ? alt[i] : KeyerSchnitt(t[i]);
            zus.Schreibe(felder[i][0], k.h1);
            zus.Schreibe(felder[i][1], k.h2);
        }
    }

    // Further settings.
    const auto& W = b.Weitere;
    kv.Schreibe(K::AnzNachkomma, W.AnzNachkomma);
    zus.Schreibe(Z::nMitNull, !W.MitNull);
    // Stores 0 to 126 and 255, and turns the rest into 0. 255 goes into the signed field as the
    // byte 0xFF, which the load reads as -1 and turns back into 255.
    auto feldByte = [](Byte v) { return v <= 126 || v == 255 ? static_cast<Integer>(v) : 0; };
    const FShortInt fnur[] = {Z::auswFeldnur1, Z::auswFeldnur2, Z::auswFeldnur3, Z::auswFeldnur4};
    const FShortInt onur[] = {Z::auswOpnur1, Z::auswOpnur2, Z::auswOpnur3, Z::auswOpnur4};
    const FShortInt fnicht[] = {Z::auswFeldnicht1, Z::auswFeldnicht2, Z::auswFeldnicht3, Z::auswFeldnicht4};
    const FShortInt onicht[] = {Z::auswOpnicht1, Z::auswOpnicht2, Z::auswOpnicht3, Z::auswOpnicht4};
    for (std::size_t i = 0; i < 4; ++i) {
        zus.Schreibe(fnur[i], feldByte(W.AuswahlQSOEintraegeNur[i + 1].FeldNr));
        zus.Schreibe(onur[i], feldByte(W.AuswahlQSOEintraegeNur[i + 1].opNr));
        zus.Schreibe(fnicht[i], feldByte(W.AuswahlQSOEintraegeNicht[i + 1].FeldNr));
        zus.Schreibe(onicht[i], feldByte(W.AuswahlQSOEintraegeNicht[i + 1].opNr));
    }
    // Writes 1 or 2 and not 0, so that a field never written stays distinguishable.
    zus.Schreibe(Z::iSucheSenden_KV7, W.iSucheSenden ? 1 : 2);

    // Modes.
    const TSetupModi mo = d.ModiLesen();
    for (Integer p = 1; p <= 13; ++p) zus.Schreibe(Z::ModiZus[p], StringToAnsi(mo.ModiZus[static_cast<std::size_t>(p - 1)]));
    for (Integer j = 1; j <= 20; ++j) {
        // Divided into 8 and 7 bytes, matching the two pieces the load joins: 12 bytes become 8
        // and 4, and bytes after the 15th are dropped.
        const AnsiString t = StringToAnsi(mo.ModiZusTab[static_cast<std::size_t>(j - 1)]);
        zus.Schreibe(Z::ModiZusTab1[j], t.substr(0, 8));
        zus.Schreibe(Z::ModiZusTab2[j], t.size() > 8 ? t.substr(8, 7) : AnsiString());
    }
    for (Integer j = 1; j <= 30; ++j) {
        const auto uj = static_cast<std::size_t>(j - 1);
        // Unused slots are written empty. Otherwise removed entries would come back, since the
        // load takes every slot that is not empty.
        zus.Schreibe(Z::EinzelModi[j], uj < mo.EinzelModiAlt.size() ? StringToAnsi(mo.EinzelModiAlt[uj]) : AnsiString());
    }
    const FStr namen[] = {Z::Modertty, Z::ModeAmtor, Z::ModePactor, Z::Modefax, Z::Modesstv, Z::Modeatv};
    for (std::size_t i = 0; i < 6; ++i) zus.Schreibe(namen[i], StringToAnsi(mo.ModeNamen[i]));
    // The order has ATV before SSTV, unlike the names above, and has to match the array in
    // LeseRegeln.
    const FByte gruppen[] = {Z::ModeGruppeRTTY, Z::ModeGruppeAmtor, Z::ModeGruppePactor,
                             Z::ModeGruppefax,  Z::ModeGruppeatv,   Z::ModeGruppesstv};
    for (std::size_t i = 0; i < 6; ++i) zus.Schreibe(gruppen[i], mo.ModeGruppen[i] <= 4 ? mo.ModeGruppen[i] : 0);

    // Folder list: the external logs and the pick lists of the L fields.
    for (Integer i = 1; i <= 6; ++i) {
        const auto& log = b.Extern.ExterneLogs.EinExternLog[static_cast<std::size_t>(i)];
        // The ";" is written even without a short name. A path that contains ";" then still reads
        // back whole, because the load splits at the first one.
        d.VerzeichnisSchreiben(false, i, log.Kuerzel + u";" + log.Pfad);
    }
    for (Integer i = 1; i <= 10; ++i) d.VerzeichnisSchreiben(true, i, b.Zusatzfelder.L[static_cast<std::size_t>(i)].Liste);
}

}  // namespace

// Gives access to the live table, so a changed member applies to the following hook calls.
TSetupStoreDienste& SetupStoreDienste() { return DiensteRef(); }
// Returns a fresh default table and leaves the live one alone.
TSetupStoreDienste SetupStoreStandardDienste() { return StandardDienste(); }

// Both parts are reset, because the default hooks keep their values outside the table; a new table
// alone would still show the old suffixes, modes and folder lists.
void SetupStoreDiensteZuruecksetzen() {
    DiensteRef() = StandardDienste();
    StandardDaten() = TStandardDienstDaten{};
}

// Lets 1 to 127 and 255 through and turns everything else into 0.
Byte KorrigiereFeldByte(Byte wert) { return (wert >= 1 && wert <= 127) || wert == 255 ? wert : 0; }

// Loads both records into oSetups, the globals and the services. The given images are not changed.
// If a clear-text password was moved into the store, zusNeu receives the record to be written
// back. Without oSetups nothing is done, and ok is set only after all steps have run.
TSetupLeseErgebnis LeseSetupsAusRecords(const TSetupKvBild& kv, const TSetupKvZusBild& zusGespeichert,
                                        TSetupKvZusBild* zusNeu) {
    TSetupLeseErgebnis erg;
    if (!oSetups) return erg;
    try {
        // Working copies: the shared map takes writable images for both directions, and the mode
        // rule in LeseRegeln changes zus.
        TSetupKvZusBild zus = zusGespeichert;
        TSetupKvBild kvArbeit = kv;
        auto& d = DiensteRef();
        TSetupBereiche b = BereicheAusSetups();
        // Has to be taken before the map runs, because the background rule asks whether a menu
        // colour was there before this load.
        const ToSetupLayout layoutVorher = b.Layout;
        const TSetupKontext k = Kontext(kv);

        // An empty first slot means that the record has no suffixes, and the current ones stay.
        // Otherwise four fixed suffixes are added where slots are free.
        if (!kv.Lies(K::CallSuffixe[1]).C().empty()) {
            for (Integer i = 1; i <= 9; ++i) d.CallSuffixSetzen(i, kv.Lies(K::CallSuffixe[i]));
            for (const char* s : {"LH", "LGT", "LT", "R"}) ErgaenzeCallSuffix(s);
        }
        GlobUTCDiff = kv.Lies(K::UTCDiff);
        GlobUTCAuto = kv.Lies(K::utcauto);
        // Comes after the stored difference has been read, so the automatic value replaces it, and
        // before the conversion to minutes below.
        if (GlobUTCAuto) GlobUTCDiff = d.ZeitZoneVersatz() / 60;
        GlobLocalDiff = kv.Lies(K::LocalDiff);
        // Two differences of 0 are taken as the automatic setting.
        if (GlobUTCDiff == 0 && GlobLocalDiff == 0) GlobUTCAuto = true;
        UTCDiffMinuten = Minuten(GlobUTCDiff);
        LocalDiffMinuten = Minuten(GlobLocalDiff);
        UTCDiffAutomatisch = GlobUTCAuto;
        for (Integer i = 1; i <= 9; ++i) GlobQuickCheckBreiten[static_cast<std::size_t>(i - 1)] = zus.Lies(Z::FeldListeWidth[i]);

        TLeser leser;
        SetupAbbildung(leser, b, kvArbeit, zus, k);
        // The own call sign is the station group's stored call; the station step below asks it.
        oSetups->GlobCall_ = UpperCase(Trim(b.EigDaten.VRufzeichen));
        // Needs the areas filled by the map and the own call sign set just above.
        LeseRegeln(b, kv, zus, k, layoutVorher);
        // Gets the record as stored and not the working copy, so that the image to be written back
        // differs from it only in the password fields.
        LesePasswoerter(b, zusGespeichert, erg, zusNeu);
        // The program language flag knows only 0 and 1.
        if (SpracheDeutsch != 0 && SpracheDeutsch != 1) SpracheDeutsch = 1;
        // Areas such as Weitere, QSL and Extern reach oSetups only here, so an exception in an
        // earlier step leaves them as they were.
        Zurueckgeben(b);
        // The main window takes the new colours (when there is one).
        if (oProgrammFkt) oProgrammFkt->HauptwinSeitenleistenFarben();
        erg.ok = true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"LeseSetupsP");
    }
    return erg;
}

// Writes the current settings into the two given images. They should hold the records as stored,
// since bytes without a field, refused paths and skipped values keep what is in them. Fields are
// written one by one, so after a false result the images may already be partly changed.
bool SchreibeSetupsInRecords(TSetupKvBild& kv, TSetupKvZusBild& zus, bool LayoutBehalten, bool MitFensterfarben) {
    if (!oSetups) return false;
    try {
        TSetupBereiche b = BereicheAusSetups();
        // Has to be called before the map writes, because it examines the colours stored so far.
        TSetupKontext k = Kontext(kv);
        // Window colours are not written while the scheme NachtKV7 is active, so those in the
        // record survive it.
        k.fensterFarbenSchreiben = MitFensterfarben && oSetups->AktFarbschema() != eFarbschemaNachtKV7;
        TSchreiber schreiber;
        SetupAbbildung(schreiber, b, kv, zus, k);
        SchreibeRegeln(b, kv, zus, LayoutBehalten, k.fensterFarbenSchreiben, k, schreiber.abgelehntePfade);
        // Refused paths do not make the save fail. Each is logged, all are shown in one message,
        // and the result is still true.
        if (!schreiber.abgelehntePfade.empty()) {
            auto& d = DiensteRef();
            String text = d.Uebersetze(u"Folgende Pfade passen nicht in die Einstellungen und wurden nicht gespeichert:");
            for (const String& p : schreiber.abgelehntePfade) {
                text += u"\n" + p;
                SetupProtokoll(u"schreibesetupP Pfad zu lang: " + p, 1);
            }
            d.Meldung(text);
        }
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"schreibesetupP");
        return false;
    }
}
