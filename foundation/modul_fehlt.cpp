#include "foundation/modul_fehlt.h"

#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"

void ZeigeModulFehlt(const String& funktion) {
    NurUIThread("ZeigeModulFehlt");
    String text = Uebersetze(u"Die Funktion xxxx ist noch nicht Teil dieses Programms.");
    if (const size_t p = text.find(u"xxxx"); p != String::npos) text.replace(p, 4, u"\u201E" + Uebersetze(funktion) + u"\u201C");
    Messages().qkFertig(Uebersetze(u"Hinweis"), text);
}
