// TWebSS: the mail hand-over to the user's mail program.
#include "online/web/web_ss.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "online/web/mapi_mail.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/prozess_lauf.h"
#include "foundation/shell_open.h"
#include "platform/sys/shell.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/forms.h"

namespace {

// Goes on behind the inserted text, so a replacement that contains the searched text is not
// replaced again: "%" to "%25" would otherwise never end. von must not be empty, since an empty
// search text is found at every position.
String Ersetze(String s, const String& von, const String& nach) {
    for (size_t p = s.find(von); p != String::npos; p = s.find(von, p + nach.size())) s.replace(p, von.size(), nach);
    return s;
}

// A value inside Thunderbird's compose line: a quote or comma in it cannot end its part.
String ComposeWert(const String& s) { return Ersetze(Ersetze(Ersetze(s, u"%", u"%25"), u"'", u"%27"), u",", u"%2C"); }

// "file://" + the path, percent-encoded apart from "/".
String DateiUrl(const String& pfad) {
    static const char* hex = "0123456789ABCDEF";
    String r = u"file://";
    String p = Ersetze(pfad, u"\\", u"/");
    if (p.empty() || p[0] != u'/') p = u"/" + p;
    for (unsigned char c : StringToUtf8(p)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            r += Char(c);
        } else {
            r += u'%';
            r += Char(hex[c >> 4]);
            r += Char(hex[c & 15]);
        }
    }
    return r;
}

// Line breaks arrive as the literal text "%0D%0A", the form a mailto link needs. Mail body and
// clipboard need real line breaks instead.
String Zeilen(const String& s) { return Ersetze(s, u"%0D%0A", u"\r\n"); }

// Callers may write the address in the mail interface's form "SMTP:" + address.
String OhneAdressart(const String& s) { return AnsiUpperCase(s).rfind(u"SMTP:", 0) == 0 ? s.substr(5) : s; }

}  // namespace

// Asks xdg-mime which desktop entry handles mailto addresses, for example "thunderbird.desktop". A
// failed call yields an empty string, which SendMail treats like a program other than Thunderbird.
String TWebSS::GetDefaultMailApplication() {
    ssProt(u"GetDefaultMail in");
    String r;
    if (FuehreAus(u"xdg-mime", {u"query", u"default", u"x-scheme-handler/mailto"}, &r, 5000) != 0) r.clear();
    r = Trim(r);
    ssProt(u"GetDefaultMail 3 " + r);
    return r;
}

// Takes one of three ways: Thunderbird by its command line whenever it is the default mail
// program, else TMAPIMail, else a mailto link opened by the desktop. The chosen way's result is
// returned; a failure does not move on to the next one.
bool TWebSS::SendMail(const String& Subject, const String& Mailtext, const String&, const String&, const String&,
                      const String& ToAdressMitArt, const String& AttachedFileName, const String&,
                      const String& AttachedFileName2, const String&, bool, bool Ordneroffen, bool Textkopie) {
    // Without loaded settings this is true, so the mailto link is reached only with settings
    // present and EMailProg6 switched on.
    const bool mapi = !(oSetups && Setups().getQSL()->EMailProg6);
    const String ToAdress = OhneAdressart(ToAdressMitArt);
    if (!AttachedFileName.empty() && !FileExists(AttachedFileName)) {
        Messages().qkHinweis(String(), String(), Uebersetze(u"Datei nicht gefunden") + u" \"" + AttachedFileName + u"\"",
                             false);
        return false;
    }
    String link = u"mailto:" + ToAdress + u"?";
    if (!Subject.empty()) link += u"subject=" + Subject;
    if (!Mailtext.empty()) link += u"&Body=" + Mailtext;
    const String defmail = AnsiLowerCase(GetDefaultMailApplication());
    const bool thunderbird = defmail.find(u"thunderbird") != String::npos;
    std::vector<String> dateien;
    if (!AttachedFileName.empty()) dateien.push_back(AttachedFileName);
    if (!AttachedFileName2.empty()) dateien.push_back(AttachedFileName2);
    if (!AttachedFileName.empty()) {
        if (!thunderbird) {
            const String a = Uebersetze(
                u"Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den Tasten \"Strg+V\" oder mit rechter "
                u"Maustaste und Auswahlmenü \"Einfügen\" ein.");
            const String b = Uebersetze(
                u"Gleichzeitig mit dem EMail-Fenster öffnet sich auch der Ordner mit den Dateien, die einfach mit der "
                u"Maus in die EMail gezogen werden können.");
            const String c = Uebersetze(
                u"Evtl. funktioniert der automatische EMail-Aufruf nicht. Dann kann man das EMail-Fenster manuell "
                u"öffnen und die Datei(en) einfügen.");
            Messages().qkWeiter(Uebersetze(u"E-Mail"), Uebersetze(u"Datei versenden"),
                                Ordneroffen ? a + u"\n" + b + u"\n" + c : a + u"\n" + c, false);
        }
        // With a first attachment the files are put on the clipboard whatever the way, so the user
        // can paste them if the mail program does not take them over.
        Clipboard()->SetFiles(dateien);
    }
    if (thunderbird) {
        String teil = u"to='" + ComposeWert(ToAdress) + u"',attachment='" +
                      (AttachedFileName.empty() ? String(u"file:///") : DateiUrl(AttachedFileName));
        if (!AttachedFileName2.empty()) teil += u"," + DateiUrl(AttachedFileName2);
        teil += u"',subject='" + ComposeWert(Subject) + u"',body='" + ComposeWert(Mailtext) + u"'";
        const String programm = u"thunderbird";
        ssProt(u"Sendmail " + programm + u" --- -compose " + teil + u"###Defmail:" + defmail);
        String fehler;
        const bool ok = kv::sys::StarteProgramm(programm, {u"-compose", teil}, String(), &fehler);
        if (!ok) ssProt(u"Sendmail " + fehler);
        return ok;
    }
    if (mapi) {
        TMAPIMail m(nullptr);
        m.Subject = Subject;
        m.Body = Zeilen(Mailtext);
        m.Recipients().Add(ToAdress);
        for (const String& d : dateien) m.Attachments().Add(d);
        m.EditDialog = true;
        const bool ok = m.Send();
        ssProt(u"Sendmail Mailtyp2 " + link);
        // The clipboard serves twice: first the files, then, once the user confirms the message,
        // the text. Setting the text earlier would replace the files before they are pasted.
        if (Textkopie) {
            if (!dateien.empty()) Clipboard()->SetFiles(dateien);
            const String d = Uebersetze(
                u"Öffnen Sie das EMail-Fenster und fügen die Bild-Datei(en) mit den Tasten \"Strg+V\" oder mit rechter "
                u"Maustaste und Auswahlmenü \"Einfügen\" ein.");
            const String e = Uebersetze(
                u"Dann klicken Sie hier in diesem Meldungsfenster auf den Schalter \"Weiter\". Jetzt kann mit der "
                u"Tastenkombination \"Strg+V\" bzw. rechter Maustaste der EMail-Text eingefügt werden.");
            Messages().qkWeiter(Uebersetze(u"E-Mail"), Uebersetze(u"Datei versenden"), d + u"\n" + e, false);
            Clipboard()->SetAsText(ToAdress + u"\r\n\r\n" + Subject + u"\r\n\r\n" + Zeilen(Mailtext));
        }
        return ok;
    }
    // The mailto link built here carries no attachment; the files wait on the clipboard filled
    // above.
    ssProt(u"Sendmail " + link);
    return kv::detail::OeffneMitDesktop(link);
}

// Recipient, subject and text are all required; otherwise nothing is sent and false comes back
// without a log entry. EditDialog is off here, unlike in SendMail and sendMail_OLE_HTML.
bool TWebSS::SendeMailOutlook(const String& empfaenger, const String&, const String& betreff, const String& anhang1,
                              const String& anhang2, const String& htmltext, bool html) {
    if (empfaenger.empty() || betreff.empty() || htmltext.empty()) return false;
    TMAPIMail m(nullptr);
    m.Recipients().Add(OhneAdressart(empfaenger));
    m.Subject = betreff;
    m.Body = htmltext;
    for (const String& a : {anhang1, anhang2})
        if (!a.empty()) m.Attachments().Add(a);
    m.EditDialog = false;
    const bool ok = m.Send();
    ssProt(u"SendeMailOutlook " + String(html ? u"html " : u"") + (ok ? u"ok" : u"nicht gestartet"));
    return ok;
}

bool TWebSS::sendMail_OLE_HTML(const String& empfaenger, const String& betreff, const String& htmlfile) {
    if (!FileExists(htmlfile)) return false;
    TStringList zeilen;
    try {
        zeilen.LoadFromFile(htmlfile);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TWebSS.sendMail_OLE_HTML");
        return false;
    }
    String text;
    // Lines are joined with nothing between them: "<p>Text" and "</p>" become "<p>Text</p>".
    for (Integer i = 0; i < zeilen.Count(); ++i) text += zeilen.Strings(i);
    TMAPIMail m(nullptr);
    m.Recipients().Add(OhneAdressart(empfaenger));
    m.Subject = betreff;
    m.Body = text;
    m.EditDialog = true;
    return m.Send();
}
