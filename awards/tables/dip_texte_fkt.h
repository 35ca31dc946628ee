// The long texts of the award catalogue (TDipTexteFkt): the operator's own texts in "KVDIPTE.DAT"
// and those of the imported award database in "KVDIPT.DAT", both in the award folder, 8-bit text
// with CR LF. A text is a line that begins with its number in eight digits and the lines up to the
// next such line; own texts are numbered from 200001 upward. Read, stored, deleted, shown in the
// memo dialog and taken from the imported database's memo file. One program-wide object of the
// awards.tables module; everything runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"

class TFileSS;
class TStringList;

class TDipTexteFkt {
public:
    // The text of memo block `textnr` of the memo file `f2` (open, positioned block reads) as one
    // entry "number in 8 digits" + text appended to ts. A text ends at NUL, else at two
    // characters 26, else at one; a block beyond the file or a text that never ends adds nothing.
    void LeseTextein(TFileSS& f2, const String& textnr, TStringList& ts);
    // The text of that number into atext; 1 found in the own file, 2 in the imported one, 0 in
    // neither. An empty number answers 0 and leaves atext as it was.
    Integer LeseEinenDiplomtext(const String& nummer, String& atext);
    // The same over two lists of the caller (ts1 as the own, ts2 as the imported file); atext
    // begins with the numbered line whole.
    Integer LeseEinenDiplomtextTS(const TStringList& ts1, const TStringList& ts2, const String& nummer, String& atext);
    // Stores atext as the text read with number `nummer` and kind `texteig`; neunummer receives the
    // number it is stored under (empty when there is no text any more). Kinds 0 and 2 store a new
    // own text, kind 1 replaces the own text (a number no longer in the file stores a new own
    // text). False when the file could not be written (reported; neunummer then stays as it was).
    bool SpeichereEinenDiplomText(Integer texteig, const String& atext, const String& nummer, String& neunummer);
    // Deletes the text of that number from both files; "OE", an empty or no number changes nothing.
    void LoescheEinenDiplomtext(const String& nummer);
    // The text in the memo dialog "Diplom-Text", stored on OK; neunummer: the number to keep in the
    // award record (on cancel `nummer`).
    void ZeigeMemoDiplom(const String& nummer, String& neunummer);
    // Stores the text again (an imported text gets a new own number); empty neunummer when the
    // text is empty.
    void KopiereDiplomText(const String& nummer, String& neunummer);
};

extern TDipTexteFkt* oDipTexteFkt;
TDipTexteFkt& DipTexteFkt();

// The files' names in the award folder.
String DipTexteDateiEig();
String DipTexteDateiImport();
