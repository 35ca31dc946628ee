// The e-mail and web links of a call list entry, found in its e-mail text, and the addresses they
// may open (UI thread; no state).
#pragma once

#include "platform/rtl/types.h"

// Finds the mail address around the first "@" and the web address from the first "http://",
// "https://" or (without either) "www.". A text without "@" clears `mail`; an "@" at the start
// or right after a separator leaves `mail` as it was; a text without a web address clears `web`.
void WerteEMailWeb(const String& text, String& mail, String& web);

// What a link may open: "mailto:" with the address and subject, or the web address as http(s)
// ("www." gains "http://"); empty for anything else.
String MailLinkZiel(const String& mail);
String WebLinkZiel(const String& web);
