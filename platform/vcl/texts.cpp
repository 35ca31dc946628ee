// The translation hook of the window layer's stock texts.
#include "platform/vcl/texts.h"

namespace {
kv::TVclTranslator& hook() {
    static kv::TVclTranslator h;
    return h;
}
}  // namespace

namespace kv {

void SetVclTranslator(TVclTranslator t) { hook() = std::move(t); }

String VclText(const String& s) {
    const TVclTranslator& h = hook();
    return h ? h(s) : s;
}

}  // namespace kv
