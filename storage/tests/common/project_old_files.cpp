/*
 * Writes table files in the indexed-file format from records held in memory, so that tests have
 * old files to read. Schreibe first lays out the physical records and notes the number at which
 * each logical record starts, then writes the data file. For the index it sorts the keys with
 * those numbers, lets BaueBaum form pages of one or two levels, and places them in blocks shared
 * by all keys. Invalid input raises runtime_error; as keys are examined after the data file is
 * written, such an error can leave a data file without its index.
 */
#include "project_old_files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace altdatei {

namespace {

// Capacity of one index page. It sets the page length, the split into leaves and the value stored
// in the key header, so these stay consistent.
constexpr int kPageItems = 62;

// Low byte first. The buffer must already reach off + 1, since nothing is enlarged or checked
// here.
void PutU16(std::vector<std::uint8_t>& b, std::size_t off, std::uint16_t v) {
    b[off] = static_cast<std::uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Datei(const std::string& name, const std::vector<std::uint8_t>& b) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!f) throw std::runtime_error("cannot write " + name);
}

// Byte-string order: unsigned bytes over the common length, then the shorter first.
int Vergleiche(const std::string& a, const std::string& b) {
    const int c = a.compare(b);  // char_traits<char> compares as unsigned char
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ref is the physical number of the record's first section. rechts is the page holding the keys
// after this entry; it stays 0 in leaves.
struct Eintrag {
    std::string key;
    std::int32_t ref = 0;
    std::int32_t rechts = 0;
};

// One page: ItemCount, LeftPage, entries packed to the stride KeyLen + 9.
void SchreibeSeite(std::vector<std::uint8_t>& ix, std::size_t ofs, int keyLen, std::int32_t links,
                   const std::vector<Eintrag>& e) {
    PutU16(ix, ofs, static_cast<std::uint16_t>(e.size()));
    PutI32(ix, ofs + 2, links);
    for (std::size_t i = 0; i < e.size(); ++i) {
        // Entries have a fixed stride whatever the actual key length: with keyLen 10 it is 19, so
        // the third entry starts at ofs + 44. Unused key bytes keep the buffer's zeros.
        const std::size_t p = ofs + 6 + i * static_cast<std::size_t>(keyLen + 9);
        PutI32(ix, p, e[i].ref);
        PutI32(ix, p + 4, e[i].rechts);
        ix[p + 8] = static_cast<std::uint8_t>(e[i].key.size());
        std::copy(e[i].key.begin(), e[i].key.end(), ix.begin() + static_cast<std::ptrdiff_t>(p + 9));
    }
}

// The pages of one key: page number -> (LeftPage, entries); the root's number.
struct Baum {
    std::vector<std::pair<std::int32_t, std::vector<Eintrag>>> seiten;  // page n at [n - 1]
    std::int32_t wurzel = 0;
};

Baum BaueBaum(std::vector<Eintrag> e) {
    Baum b;
    const std::size_t n = e.size();
    // Without entries there are no pages and the root number stays 0.
    if (n == 0) return b;
    if (n <= kPageItems) {
        b.seiten.push_back({0, std::move(e)});
        b.wurzel = 1;
        return b;
    }
    // Two levels: L leaves of 31..62 entries, L - 1 separators in the root.
    const std::size_t L = (n + 1 + kPageItems) / (kPageItems + 1);
    // L is (n + 1) / 63 rounded up, as a full leaf and its separator take 63 entries. 63 entries
    // give two leaves of 31 and one separator. The limit is 63 leaves with 62 separators, 3968
    // entries in all; one more needs a 64th leaf and is refused.
    if (L - 1 > kPageItems) throw std::runtime_error("too many keys for two levels");
    const std::size_t inBlaettern = n - (L - 1);
    std::vector<Eintrag> wurzel;
    std::size_t pos = 0;
    for (std::size_t l = 0; l < L; ++l) {
        // The first leaves take the remainder, one entry each: 126 entries leave 124 for three
        // leaves, giving 42, 41 and 41.
        const std::size_t anzahl = inBlaettern / L + (l < inBlaettern % L ? 1 : 0);
        std::vector<Eintrag> blatt(e.begin() + static_cast<std::ptrdiff_t>(pos),
                                   e.begin() + static_cast<std::ptrdiff_t>(pos + anzahl));
        pos += anzahl;
        b.seiten.push_back({0, std::move(blatt)});
        if (l + 1 < L) {
            // The separator is the entry between two leaves and is stored only in the root, not
            // repeated in a leaf. Leaves are pages 1 to L, so the leaf after index l has number l
            // + 2.
            Eintrag trenner = e[pos++];
            trenner.rechts = static_cast<std::int32_t>(l + 2);  // the next leaf
            wurzel.push_back(trenner);
        }
    }
    // The root comes last, as page L + 1. Its left link is page 1, the leaf with the keys before
    // the first separator.
    b.seiten.push_back({1, std::move(wurzel)});
    b.wurzel = static_cast<std::int32_t>(b.seiten.size());
    return b;
}

}  // namespace

// Low byte first, through an unsigned value so that negative numbers keep their bit pattern: -1
// becomes four bytes FF.
void PutI32(std::vector<std::uint8_t>& b, std::size_t off, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[off + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

// One length byte, then the characters. The text may have at most 255 characters, and b must have
// room for one byte more than the text.
void PutText(std::vector<std::uint8_t>& b, std::size_t off, const std::string& s) {
    b[off] = static_cast<std::uint8_t>(s.size());
    std::copy(s.begin(), s.end(), b.begin() + static_cast<std::ptrdiff_t>(off + 1));
}

// Packs a number into five bytes that sort like the number when compared as unsigned bytes: the
// top four bits, then four groups of seven. Flipping the sign bit puts negatives first, and the
// added 1 and 80 hex bits keep a zero byte from occurring. 300 gives 81 80 80 82 AC; -1 gives 71
// FF FF FF FF.
std::string Link(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    std::string r(5, '\0');
    r[0] = static_cast<char>(((((u >> 28) & 0xF) ^ 0x8) << 4) | 0x1);
    r[1] = static_cast<char>(((u >> 21) & 0x7F) | 0x80);
    r[2] = static_cast<char>(((u >> 14) & 0x7F) | 0x80);
    r[3] = static_cast<char>(((u >> 7) & 0x7F) | 0x80);
    r[4] = static_cast<char>((u & 0x7F) | 0x80);
    return r;
}

void Schreibe(const std::string& basis, const DateiSatz& d) {
    const auto S = static_cast<std::size_t>(d.RecLen);
    // The file header occupies bytes 0 to 20 of record 0, so it has to fit into one record length.
    if (d.RecLen <= 21) throw std::runtime_error("RecLen too small");
    // Physical records: deleted ones first, then the sections of every logical record.
    std::vector<std::vector<std::uint8_t>> phys;
    for (int i = 1; i <= d.geloescht; ++i) {
        std::vector<std::uint8_t> r(S, 0xEE);
        // With three deleted records the chain runs 1, 2, 3 and ends with -1.
        PutI32(r, 0, i < d.geloescht ? i + 1 : -1);  // next in the free chain
        phys.push_back(std::move(r));
    }
    std::vector<std::int32_t> nummern;
    for (const auto& s : d.saetze) {
        // Numbers count from 1 because the header is record 0. After two deleted records the first
        // logical record gets number 3, and the index refers to it by that number.
        const auto nr = static_cast<std::int32_t>(phys.size() + 1);
        nummern.push_back(nr);
        if (!d.VarRec) {
            if (s.size() != S) throw std::runtime_error("fixed record of wrong length");
            phys.push_back(s);
            continue;
        }
        // First section: bytes 0 .. P1-1; continuation sections: byte 0 = 1, payload from offset 1.
        const std::size_t P1 = S - 6, P2 = S - 7;
        // The last six bytes of a section hold its payload length and the number of the next
        // section, 0 at the end. With RecLen 30, a record of 60 bytes is split into 24, 23 and 13.
        std::size_t pos = std::min(s.size(), P1);
        std::vector<std::uint8_t> erste(S, 0);
        std::copy(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(pos), erste.begin());
        PutU16(erste, S - 6, static_cast<std::uint16_t>(pos));
        PutI32(erste, S - 4, pos < s.size() ? nr + 1 : 0);
        phys.push_back(std::move(erste));
        while (pos < s.size()) {
            const std::size_t n = std::min(P2, s.size() - pos);
            std::vector<std::uint8_t> f(S, 0);
            f[0] = 1;
            std::copy(s.begin() + static_cast<std::ptrdiff_t>(pos), s.begin() + static_cast<std::ptrdiff_t>(pos + n), f.begin() + 1);
            pos += n;
            PutU16(f, S - 6, static_cast<std::uint16_t>(n));
            // This section isn't in phys yet and will get number size + 1, so its successor is
            // size + 2.
            PutI32(f, S - 4, pos < s.size() ? static_cast<std::int32_t>(phys.size() + 2) : 0);
            phys.push_back(std::move(f));
        }
    }
    // Data file: header record 0, then the records.
    std::vector<std::uint8_t> dat(S * (phys.size() + 1), 0);
    PutI32(dat, 0, d.geloescht > 0 ? 1 : -1);
    PutI32(dat, 4, d.geloescht);
    // Counts physical records, including deleted ones and continuation sections, but not the
    // header.
    PutI32(dat, 8, static_cast<std::int32_t>(phys.size()));
    PutI32(dat, 12, d.RecLen);
    PutI32(dat, 16, static_cast<std::int32_t>(d.keys.size()));
    dat[20] = 0;  // not buffered
    for (std::size_t i = 0; i < phys.size(); ++i) std::copy(phys[i].begin(), phys[i].end(), dat.begin() + static_cast<std::ptrdiff_t>(S * (i + 1)));
    Datei(basis + ".DAT", dat);
    if (d.dia) Datei(basis + ".DIA", {0});
    if (d.keys.empty()) return;

    // Index file: block 0 with the key headers, then page n of every key in block n.
    std::vector<std::size_t> basisOfs, seitenLen;
    std::size_t blockLen = 0;
    std::vector<Baum> baeume;
    for (std::size_t k = 0; k < d.keys.size(); ++k) {
        const Key& kd = d.keys[k];
        if (kd.len < 1 || kd.len > 50) throw std::runtime_error("KeyLen out of range");
        // Each block holds one area per key, at the same offset in all blocks. With key lengths 10
        // and 5 the areas take 1184 and 874 bytes, so page 1 of the second key starts at 2058 +
        // 1184 = 3242.
        basisOfs.push_back(blockLen);
        seitenLen.push_back(static_cast<std::size_t>(kPageItems * (kd.len + 9) + 6));
        blockLen += seitenLen.back();
        std::vector<Eintrag> e;
        for (std::size_t i = 0; i < d.saetze.size(); ++i) {
            std::string key = d.key(d.saetze[i], static_cast<int>(k + 1));
            // Cutting comes before sorting and the duplicate test, so keys that differ only beyond
            // kd.len count as equal.
            if (key.size() > static_cast<std::size_t>(kd.len)) key.resize(static_cast<std::size_t>(kd.len));
            e.push_back({key, nummern[i], 0});
        }
        std::sort(e.begin(), e.end(), [&](const Eintrag& a, const Eintrag& b) {
            const int c = Vergleiche(a.key, b.key);
            // Equal keys are ordered by record number where duplicates are allowed. Otherwise they
            // compare as equivalent and end up side by side, where the loop below finds them by
            // comparing neighbours.
            return c != 0 ? c < 0 : (kd.dup && a.ref < b.ref);
        });
        for (std::size_t i = 1; i < e.size(); ++i)
            if (!kd.dup && e[i].key == e[i - 1].key) throw std::runtime_error("duplicate key without AllowDupKey");
        baeume.push_back(BaueBaum(std::move(e)));
    }
    // The key with the most pages decides the number of blocks; keys with fewer pages leave their
    // areas in the later blocks zero.
    std::size_t maxPages = 0;
    for (const auto& b : baeume) maxPages = std::max(maxPages, b.seiten.size());
    std::vector<std::uint8_t> ix(blockLen * (maxPages + 1), 0);
    for (std::size_t k = 0; k < d.keys.size(); ++k) {
        const std::size_t h = basisOfs[k];
        const Baum& b = baeume[k];
        // The header fits at the start of the key's area in block 0, since even a key of length 1
        // has an area of 626 bytes. No page is free, hence the empty chain.
        PutI32(ix, h + 0, -1);                                            // FreeHead
        PutI32(ix, h + 4, 0);                                             // FreeCount
        PutI32(ix, h + 8, static_cast<std::int32_t>(b.seiten.size()));    // HighPageNr
        PutI32(ix, h + 12, static_cast<std::int32_t>(seitenLen[k]));      // PageLen
        PutI32(ix, h + 16, b.wurzel);                                     // RootPage
        ix[h + 20] = d.keys[k].dup ? 1 : 0;                               // AllowDupKey
        PutI32(ix, h + 22, static_cast<std::int32_t>(d.saetze.size()));   // UsedKeys
        PutU16(ix, h + 26, kPageItems);                                   // PageItems
        for (std::size_t p = 0; p < b.seiten.size(); ++p)
            SchreibeSeite(ix, (p + 1) * blockLen + h, d.keys[k].len, b.seiten[p].first, b.seiten[p].second);
    }
    Datei(basis + ".IX", ix);
}

}  // namespace altdatei
