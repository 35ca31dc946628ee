/*
 * Turns a mail held in string lists into an argument vector for xdg-email and starts that program.
 * Send builds the vector through Argumente, which in turn takes the sorted recipients from
 * Empfaenger. No shell is involved, so quotes and commas in names and texts need no escaping.
 */
#include "online/web/mapi_mail.h"

#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/sys/prozess_lauf.h"
#include "platform/sys/shell.h"

TMAPIMail::TMAPIMail(TComponent* AOwner) : TComponent(AOwner) {}
TMAPIMail::~TMAPIMail() = default;

std::vector<TMAPIMail::TEmpfaenger> TMAPIMail::Empfaenger() const {
    std::vector<TEmpfaenger> r;
    for (Integer i = 0; i < FRecipients.Count(); ++i) {
        const String z = FRecipients.Strings(i);
        const String gross = AnsiUpperCase(z);
        TEmpfaenger e;
        String rest = z;
        if (gross.rfind(u"CC:", 0) == 0) {
            e.Art = eCC;
            rest = z.substr(3);
        } else if (gross.rfind(u"BCC:", 0) == 0) {
            e.Art = eBCC;
            rest = z.substr(4);
        }
        e.Name = e.Adresse = rest;
        r.push_back(e);
    }
    return r;
}

// Names and files are paired by index; a file beyond the last name line shows its own file name.
std::vector<String> TMAPIMail::AnhangNamen() const {
    std::vector<String> r;
    for (Integer i = 0; i < FAttachments.Count(); ++i)
        r.push_back(i < FAttachmentNames.Count() ? FAttachmentNames.Strings(i) : ExtractFileName(FAttachments.Strings(i)));
    return r;
}

std::vector<String> TMAPIMail::Argumente() const {
    std::vector<String> a{u"--utf8"};
    if (!Subject.empty()) a.insert(a.end(), {u"--subject", Subject});
    if (!Body.empty()) a.insert(a.end(), {u"--body", Body});
    for (Integer i = 0; i < FAttachments.Count(); ++i) a.insert(a.end(), {u"--attach", FAttachments.Strings(i)});
    std::vector<String> an;
    for (const TEmpfaenger& e : Empfaenger()) {
        const String adr = Trim(e.Adresse);
        if (adr.empty() || adr[0] == u'-') continue;  // no address reads as an option
        if (e.Art == eCC) a.insert(a.end(), {u"--cc", adr});
        else if (e.Art == eBCC) a.insert(a.end(), {u"--bcc", adr});
        else an.push_back(adr);
    }
    // Plain recipients come last, as arguments without an option in front.
    a.insert(a.end(), an.begin(), an.end());
    return a;
}

bool TMAPIMail::Send() {
    const String programm = FindeProgramm(u"xdg-email");
    if (programm.empty()) {
        FLastError = -1;
        return false;
    }
    // The desktop's mail program may keep xdg-email until its compose window closes: it runs on
    // its own, and the program does not wait for it.
    FLastError = kv::sys::StarteProgramm(programm, Argumente(), String()) ? 0 : 1;
    return FLastError == 0;
}
