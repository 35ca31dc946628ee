// The names of the built-in pictures the program asks for, by picture set, and the items of the
// right-hand image collection by folder.
#pragma once

namespace kv::detail {

struct TBildNamenListe {
    const char16_t* wo;     // the picture set's class, or the collection folder ("" for none)
    const char16_t* namen;  // "family (suffix, …)" and plain names, or "base {suffix …}; …"
};
extern const TBildNamenListe kBildNamen[8];
extern const TBildNamenListe kSammlungRechts[12];

}  // namespace kv::detail
