// The module picture of a full-page title, chosen from the title text by one fixed table.
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/image_controls.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/widgets/bild_ressourcen.h"

#include <array>
#include <initializer_list>

namespace {

struct TTitelSchluessel {
    const char16_t* text;
    bool enthalten;  // contained anywhere in the title, else equal to it
};

struct TTitelZeile {
    std::initializer_list<TTitelSchluessel> schluessel;
    bool ohneWoerterbuch;
    const char16_t* bildname;  // item of the right-hand image collection
    const char16_t* bild;      // picture of the general picture set, none: no picture
};

constexpr bool G = false;  // equal key
constexpr bool E = true;   // contained key

// In table order: a title that several rows match ends with the picture of the last of them.
const std::array<TTitelZeile, 21>& Tabelle() {
    static const std::array<TTitelZeile, 21> t = {{
        {{{u"Satelliten", G}, {u"Satellitenkarte", G}}, false, u"Caption\\caption-Satelliten", u"imghauptsatwgross"},
        {{{u"Tandrol Chat", G}}, false, u"Caption\\caption-Chat", nullptr},
        {{{u"Baken verfolgen", G}}, false, u"Caption\\caption-Baken", nullptr},
        {{{u"Eigene Listen", G},
          {u"Einzelauswertung", G},
          {u"Übersicht", G},
          {u"Aufgaben", G},
          {u"Standardliste", G},
          {u"Matrix", G},
          {u"Diagramm", G},
          {u"Karte", G},
          {u"DXCC Award", G},
          {u"Weitere Listen", G}},
         false,
         u"Caption\\caption-Statistik",
         u"imghauptstatwgross"},
        {{{u"Call-Liste", G},
          {u"Call-Hintergrunddaten", G},
          {u"Prefix-Liste", G},
          {u"Eigene Prefixeditor", G},
          {u"DOK", E},
          {u"LDK", E},
          {u"Gebiet1", E},
          {u"Gebiet2", E},
          {u"IOTA", E},
          {u"US-Staaten", G},
          {u"US-Counties", G},
          {u"Stationen", G},
          {u"Dateneditoren", G},
          {u"PREFIXEDITOR", G},
          {u"EIGENER PRÄFIXEDITOR", G}},
         false,
         u"Caption\\caption-Dateneditor",
         u"imghauptlistewgross"},
        {{{u"Zuvuzev", E}, {u"QSL-Eingang", G}, {u"QSL-Eingang vermerken", G}},
         false,
         u"Caption\\caption-Zuvuzev",
         u"imghauptlistewgross"},
        {{{u"Liste der Logbücher", G}, {u"Meine Logbücher", G}}, false, u"Caption\\caption-Liste",
         u"imghauptlistewgross"},
        {{{u"Diplome", G}, {u"Filter", G}, {u"Auswertungen", G}}, false, u"Caption\\caption-Diplom",
         u"imghauptdiplomwgross"},
        {{{u"Contest-Logs", G}}, false, u"Caption\\caption-Contest", u"imghauptdiplomwgross"},
        {{{u"alle Einträge", E},
          {u"Vorauswahl", E},
          {u"Auswahl", E},
          {u"eingereichte", E},
          {u"bestätigte", E},
          {u"gesperrte", E}},
         false,
         u"Caption\\caption-Zuvuzev",
         u"imghauptdiplomwgross"},
        {{{u"DX-Cluster", G}, {u"DX-Alarm", G}, {u"DX-Meldungen", G}}, true, u"Caption\\caption-DX-Alarm",
         u"imghauptdxclusterwgross"},
        {{{u"Datenabgleich", G}}, false, u"Caption\\caption-Datenabgleich", u"imghauptabgleichwgross"},
        {{{u"QSL-Bibliotheken", G}}, false, u"Caption\\caption-QSO-Foto", nullptr},
        {{{u"Internet-Update", G}, {u"Web-QSO-Austausch", G}, {u"Online-Update", G}}, false,
         u"Caption\\caption-Update", u"imghauptupdatewgross"},
        {{{u"LogCheck", E}, {u"ausgewählte QSOs", E}}, false, u"Caption\\caption-LogCheck",
         u"imghauptlogcheckwgross"},
        {{{u"Label-Liste", G}}, false, u"Caption\\caption-Labelliste", u"imghauptdruckenwgross"},
        {{{u"Neues Label erstellen", G}}, false, u"Caption\\caption-Labelneu", u"imghauptdruckenwgross"},
        {{{u"Label drucken oder senden", G}}, false, u"Caption\\caption-Drucken", u"imghauptdruckenwgross"},
        {{{u"Etiketten-Formate", G},
          {u"Vorlagen", G},
          {u"Karten-Formate", G},
          {u"Dorrik QSL-Manager", G},
          {u"Marquel QSL-Manager", G},
          {u"Eigene Datendateien", G},
          {u"Symbolbibliothek", G},
          {u"GEDRUCKTE DATENSÄTZE", G}},
         false,
         u"Caption\\caption-Bibliothek",
         u"imghauptdruckenwgross"},
        {{{u"Einstellungen", G},
          {u"Label erstellen", G},
          {u"Label ändern", G},
          {u"QSL - Übersicht", G},
          {u"QSL - Label && Versand", G},
          {u"QSL Label && Versand - Übersicht", G},
          {u"QSL - Label && Versand (Tessaro)", G},
          {u"Label", G}},
         false,
         u"Caption\\caption-Label",
         u"imghauptdruckenwgross"},
        {{{u"QSOs zum Druck auswählen", G}, {u"Druckauswahl", G}, {u"QSO-Druckauswahl", G}}, false,
         u"Caption\\caption-Datenabgleich", u"imghauptdruckenwgross"},
    }};
    return t;
}

bool Passt(const TTitelZeile& z, const String& titel) {
    for (const TTitelSchluessel& k : z.schluessel) {
        const String text = AnsiUpperCase(z.ohneWoerterbuch ? String(k.text) : Uebersetze(k.text));
        // The first key that matches decides; the keys after it are not looked up.
        if (k.enthalten ? (!text.empty() && titel.find(text) != String::npos) : titel == text) return true;
    }
    return false;
}

}  // namespace

void ToLayoutBasis::SetTitelBild(TImage* bild, TVirtualImage* vbild, const String& titel) {
    if (titel.empty()) return;
    for (const TTitelZeile& z : Tabelle()) {
        if (!Passt(z, titel)) continue;
        if (kv::detail::NeuLayout()) {
            if (vbild) vbild->SetImageName(z.bildname);
        } else if (z.bild && bild) {
            if (TImage* quelle = BildressourcenFkt().Allg()->Bild(z.bild)) bild->Picture().Assign(quelle->Picture());
        }
    }
}
