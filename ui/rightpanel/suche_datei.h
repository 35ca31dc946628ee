// The learned associations of the settings search ("suche.dat" in the settings folder): which hit
// the user opened for a search text. Lines: key "::e::" caption, key "::f::" area "::" number "::"
// caption, key "::w::" area "::" number "::" caption, or key "::" followed by a settings-index line.
#pragma once

#include "platform/rtl/classes.h"

#include <unordered_set>
#include <vector>

class TSucheDatei {
public:
    explicit TSucheDatei(String dateiname);
    // The file in the settings folder.
    static String Standardname();
    // The query key of a search text: upper case, without blanks at both ends.
    static String Schluessel(const String& suchtext);
    static String ZeileEinstellung(const String& abfrage, const String& caption);
    static String ZeileFunktion(const String& abfrage, Integer modul, Integer nummer, const String& caption);
    static String ZeileWeitere(const String& abfrage, Integer modul, Integer nummer, const String& caption);

    // Reads the file; a missing or unreadable file reads as empty.
    void Lade();
    // Writes the file when its lines changed or it does not exist yet (then empty); false when
    // it could not be written (reported in the protocol).
    bool Speichere();

    // Adds 1000 to the score of the first entry whose key equals a line of the file that begins
    // with abfrage + marke, once per such line.
    void Bewerte(const String& abfrage, const String& marke, const std::vector<String>& schluessel,
                 std::vector<Integer>& punkte) const;
    // True when a line begins with abfrage + marke.
    bool HatZeilen(const String& abfrage, const String& marke) const;
    // 100 when the file holds abfrage + "::" + indexzeile, else 0.
    Integer ElementBonus(const String& abfrage, const String& indexzeile) const;
    // The index lines that ElementBonus rewards for abfrage (views into the file's lines, valid
    // until they change).
    std::unordered_set<StringView> ElementZeilen(const String& abfrage) const;
    // Replaces every line that begins with abfrage + marke by zeile, or appends it.
    void Merke(const String& abfrage, const String& marke, const String& zeile);

    const TStringList& Zeilen() const { return zeilen_; }

private:
    String datei_;
    TStringList zeilen_;
    bool geaendert_ = false;
};
