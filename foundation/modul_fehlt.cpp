#include "foundation/modul_fehlt.h"

#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"

void ZeigeModulFehlt(const String& funktion) {
    NurUIThread("ZeigeModulFehlt");
    // The quotation marks belong to the sentence, so that each language has its own.
    String text = Uebersetze(u"Die Funktion \u201Exxxx\u201C ist noch nicht Teil dieses Programms.");
    if (const size_t p = text.find(u"xxxx"); p != String::npos) text.replace(p, 4, Uebersetze(funktion));
    Messages().qkFertig(Uebersetze(u"Hinweis"), text);
}
