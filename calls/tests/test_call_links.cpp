// The links of a call list entry's e-mail text.
#include "calls/call_links.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

// Turns free text from a call list entry into link text and then into openable targets. The first
// test feeds sentences to WerteEMailWeb and compares both outputs; the second gives single links
// to MailLinkZiel and WebLinkZiel, which answer an empty string for what may not be opened.
std::string U8(const String& s) { return StringToUtf8(s); }

TEST(CallLinks, MailAndWebAddressesEndAtTheirSeparators) {
    struct Fall {
        const char16_t* text;
        const char* mail;
        const char* web;
    } faelle[] = {
        {u"otto@example.org, www.dl1ab.de/qsl/info, mehr", "otto@example.org", "www.dl1ab.de/qsl/info"},
        {u"otto@example.org/privat", "otto@example.org", ""},
        {u"Mail: otto@example.org sonst nichts", "otto@example.org", ""},
        {u"siehe http://dl1ab.de/a/b;x", "", "http://dl1ab.de/a/b"},
        {u"HTTPS://dl1ab.de/log\r\nzweite", "", "HTTPS://dl1ab.de/log"},
        {u"https://dl1ab.de", "", "https://dl1ab.de"},
        {u"dl1ab.de ohne Vorsatz", "", ""},
    };
    for (const Fall& f : faelle) {
        // Both outputs start as "alt", so a row expecting "" passes only if the call clears the
        // old value when it finds no link.
        String mail = u"alt", web = u"alt";
        WerteEMailWeb(f.text, mail, web);
        EXPECT_EQ(U8(mail), f.mail) << U8(f.text);
        EXPECT_EQ(U8(web), f.web) << U8(f.text);
    }
    // An "@" at the start or right after a separator leaves the mail link as it was.
    for (const char16_t* t : {u"@example.org", u"Kontakt: @dl1ab"}) {
        String mail = u"vorher@x.de", web;
        WerteEMailWeb(t, mail, web);
        EXPECT_EQ(U8(mail), "vorher@x.de") << U8(t);
    }
}

TEST(CallLinks, LinksOpenOnlyAsMailOrHttp) {
    EXPECT_EQ(U8(MailLinkZiel(u"otto@example.org")), "mailto:otto@example.org?subject=EMail%20aus%20Korvane");
    // A "?" in the address gives an empty target, so its cc field never joins the fixed subject.
    EXPECT_EQ(U8(MailLinkZiel(u"otto@example.org?cc=x@y.z")), "");
    EXPECT_EQ(U8(WebLinkZiel(u"www.dl1ab.de")), "http://www.dl1ab.de");
    EXPECT_EQ(U8(WebLinkZiel(u"https://dl1ab.de")), "https://dl1ab.de");
    EXPECT_EQ(U8(WebLinkZiel(u"file:///etc/passwd")), "");
    EXPECT_EQ(U8(WebLinkZiel(u"javascript:alert(1)")), "");
}

}  // namespace
