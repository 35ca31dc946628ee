/*
 * Picks a mail and a web address out of free text and turns them into link targets. WerteEMailWeb
 * cuts the raw addresses out, and the two target functions check one address each, with an empty
 * answer for what is not to be opened.
 */
#include "calls/call_links.h"

#include "platform/rtl/sysutils.h"

namespace {

// The slash ends a mail address but not a web address, whose path needs it.
bool MailTrenner(Char c) { return c == u'\r' || c == u'\n' || c == u' ' || c == u',' || c == u'/' || c == u';'; }
bool WebTrenner(Char c) { return c == u'\r' || c == u'\n' || c == u' ' || c == u',' || c == u';'; }

bool BeginntMit(const String& s, const char16_t* p) {
    const String v = LowerCase(s);
    return v.rfind(p, 0) == 0;
}

}  // namespace

void WerteEMailWeb(const String& text, String& mail, String& web) {
    const std::size_t p = text.find(u'@');
    if (p == String::npos) {
        mail.clear();
    } else {
        std::size_t a = p;
        while (a > 0 && !MailTrenner(text[a - 1])) --a;
        if (a < p) {
            std::size_t e = p;
            while (e < text.size() && !MailTrenner(text[e])) ++e;
            mail = text.substr(a, e - a);
        }
    }
    const String klein = LowerCase(text);
    // npos is the largest value, so the minimum is the earlier hit, or npos when neither occurs.
    std::size_t w = std::min(klein.find(u"http://"), klein.find(u"https://"));
    if (w == String::npos) w = klein.find(u"www.");
    if (w == String::npos) {
        web.clear();
        return;
    }
    std::size_t e = w;
    while (e < text.size() && !WebTrenner(text[e])) ++e;
    web = text.substr(w, e - w);
}

String MailLinkZiel(const String& mail) {
    const String m = Trim(mail);
    if (m.empty() || m.find(u'@') == String::npos || m.find_first_of(u"?&<>\"' ") != String::npos) return {};
    return u"mailto:" + m + u"?subject=EMail%20aus%20Korvane";
}

String WebLinkZiel(const String& web) {
    const String w = Trim(web);
    if (BeginntMit(w, u"http://") || BeginntMit(w, u"https://")) return w.size() > 8 ? w : String();
    if (BeginntMit(w, u"www.")) return u"http://" + w;
    return {};
}
