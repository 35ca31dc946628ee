// Recorded QRZ detail pages for the tests: the page a visitor without log-in sees, the full page
// of a member (a hidden decoy class, a script block in CDATA, the call repeated in the address,
// the detail table with a lower-case state cell and the station picture with a query), and a
// server that serves them the way the site does: the full page only with the log-in cookie.
#pragma once

#include "platform/sys/tests/common/http_server.h"

#include <string>

namespace kvtest {

inline std::string QRZGastSeite(const std::string& call) {
    return "<html><head><title>" + call + " - QRZ</title></head><body>\n"
           "<div id=\"csdata\">\n"
           "<p class=\"m0\"><span class=\"csign\">" + call + "</span></p>\n"
           "<p class=\"m1\">Login is required for additional detail.</p>\n"
           "<a href=\"/login\">Log in</a>\n"
           "</div></body></html>\n";
}

inline std::string QRZVolleSeite(const std::string& call, const std::string& bildBasis) {
    return "<html><head><title>" + call + " - QRZ</title>\n"
           "<style type=\"text/css\">.x7k {display:none;}</style>\n"
           "<script type=\"text/javascript\">\n"
           "//<![CDATA[\n"
           "var csign = \"" + call + "\"; document.write('<p>nothing</p>');\n"
           "//]]>\n"
           "</script></head><body>\n"
           "<table id=\"csdata\"><tr><td>\n"
           "<p class=\"m0\"><span class=\"csign\">" + call + "</span></p>\n"
           "<b>" + call + "</b>, Hans Peter Müller\n"
           "<span class=\"x7k\">Lockstrasse 99</span>\n"
           "Hauptstr. 5\n"
           "12345 Berlin\n"
           "Germany\n"
           "<br />\n"
           "<a href=\"/db/" + call + "/lookups\">Lookups: 4711</a>\n"
           "</td></tr></table>\n"
           "<table id=\"detbox\">\n"
           "<tr><td class=\"dh\">Grid Square</td><td class=\"di\">JO62qm</td></tr>\n"
           "<tr><td class=\"dh\">US State</td><td class=\"di\" style=\"color:#000\">tx</td></tr>\n"
           "<tr><td class=\"dh\">US County</td><td class=\"di\">dallas</td></tr>\n"
           "<tr><td class=\"dh\">IOTA</td><td class=\"di\">eu-001</td></tr>\n"
           "<tr><td class=\"dh\">CQ Zone</td><td class=\"di\">14</td></tr>\n"
           "<tr><td class=\"dh\">ITU Zone</td><td class=\"di\">28</td></tr>\n"
           "<tr><td><img id=\"mypic\" alt=\"Primary Image\" src=\"" + bildBasis + "/pic/" + call + ".jpg?p=1a2b\" /></td></tr>\n"
           "</table></body></html>\n";
}

// A JPEG as far as its first bytes go.
inline std::string KleinesJPEG() { return std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, 'j'); }

// The site for one call: the detail page without the cookie is the visitors' page, the log-in
// form sets the cookie, with it the full page comes.
inline void QRZSeiten(HttpServer& s, const std::string& call) {
    s.Setze("/db/" + call, HttpServer::Antwort{200, QRZGastSeite(call), "", 0});
    s.Setze("POST /login", HttpServer::Antwort{200, "<html>Welcome</html>", "Set-Cookie: xf_session=k9s8; Path=/\r\n", 0});
    s.SetzeMitKeks("/db/" + call, "xf_session=k9s8", HttpServer::Antwort{200, QRZVolleSeite(call, s.Basis()), "", 0});
    s.Setze("/pic/" + call + ".jpg", HttpServer::Antwort{200, KleinesJPEG(), "", 0});
}

}  // namespace kvtest
