// Old indexed record file sets laid down byte by byte from their format: the data file (header
// record, records, deleted-record chain, sections of variable-length records) and the index file
// (key headers, B-tree pages of one or two levels). Used to feed the take-over of old files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace altdatei {

struct Key {
    int len = 0;       // KeyLen, 1..50
    bool dup = false;  // AllowDupKey
};

struct DateiSatz {
    int RecLen = 0;        // physical record length
    bool VarRec = false;   // logical records stored in sections of RecLen bytes
    std::vector<Key> keys;
    // The key bytes of key k (1..) of a logical record.
    std::function<std::string(const std::vector<std::uint8_t>& rec, int k)> key;
    // Logical records; for fixed-length sets each exactly RecLen bytes, status word 0.
    std::vector<std::vector<std::uint8_t>> saetze;
    int geloescht = 0;     // deleted records in front of the data records (in the free chain)
    bool dia = false;      // also an empty dialog file (one byte)
};

// Writes <basis>.DAT and, with keys, <basis>.IX (and <basis>.DIA). Throws std::runtime_error on a
// set the format cannot hold (duplicate key without AllowDupKey, too many entries for two levels).
void Schreibe(const std::string& basis, const DateiSatz& d);

// The five-byte sortable key form of a 32-bit number (the link string of the key texts).
std::string Link(std::int32_t v);

// Little-endian helpers for building record images.
void PutI32(std::vector<std::uint8_t>& b, std::size_t off, std::int32_t v);
void PutText(std::vector<std::uint8_t>& b, std::size_t off, const std::string& s);  // length byte + text

}  // namespace altdatei
