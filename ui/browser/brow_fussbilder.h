// The image names the button-bar footer of a record list asks for, by colour scheme, footer shade
// (dunkel: the footer's contrast colour is white), page-button setting and icon font.
#pragma once

#include "core/settings/setup_layout.h"
#include "foundation/qkstring.h"
#include "platform/rtl/types.h"

#include <utility>
#include <vector>

namespace kv::detail {

struct TBrowFussBild {
    String bild;
    Integer groesse = 0;
    String hot, pressed, selected, disabled;
    bool operator==(const TBrowFussBild&) const = default;
};

enum enumBrowFussKnopf {
    eBrowFussSortierung,
    eBrowFussNachOben,
    eBrowFussNachUnten,
    eBrowFussSeiteHoch,
    eBrowFussSeiteRunter,
    eBrowFussMax,
    eBrowFussLinks,
    eBrowFussRechts
};

// The sort and layout buttons: "Brow\" + basis + "_" + the scheme letter, with "_mo" and "_p"
// images except on a light footer under the other schemes.
TBrowFussBild BrowSchemaBild(const String& basis, enumFarbschema schema, bool dunkel, Integer G);
// Navigation, maximise and arrow buttons (the page buttons only with seiten, the arrows only
// without the icon font), and under the contrast scheme on a dark footer the sort button too.
std::vector<std::pair<enumBrowFussKnopf, TBrowFussBild>> BrowKnopfBilder(enumFarbschema schema, bool dunkel, bool seiten,
                                                                        bool symbolfont);
inline String BrowLupenBild(enumFarbschema schema) {
    return schema == eFarbschemaNachtKV7 ? u"weitere\\lupe-links_weiss" : u"weitere\\lupe-links_grau";
}

}  // namespace kv::detail
