// What the service windows (eQSL, LoTW, online log, picture exchange) share: the small builders
// of their controls, the fields of a ";"-separated progress line, the protocol of an export list
// saved as a text file or printed on A4, and the import assistant started for a service's file.
// Everything here runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/types.h"

#include <functional>
#include <vector>

class TCheckBox;
class TComponent;
class TEdit;
class TLabel;
class TPanel;
class TqkBitBtn;
class TWinControl;
class TdbProject;
class TObject;
struct TMessage;
class TqkForm;
class TPageControl;
class TTabSheet;
class TqkMousePanel;

namespace kv::detail {

TPanel* Flaeche(TComponent* owner, TWinControl* parent, const String& name = String());
// A page of the window's page control, named and tagged.
TTabSheet* Seite(TComponent* owner, TPageControl* pages, const String& name, Integer tag);
// A heading panel (bold, left-aligned, layout tag 10004).
TPanel* Kopf(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w);
// A label; with h > 0 it wraps its words.
TLabel* Etikett(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w, Integer h = 0,
                const String& name = String());
// A blue underlined label with a hand cursor.
TLabel* Link(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w, const String& name);
TCheckBox* Box(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y, Integer w);
TEdit* Feld(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y, Integer w, Integer max = 0);
TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y,
                 Integer w);

// The bottom button panel "panelbuttons" of a service window (layout tag 10010, 42 high) with its
// help button (opens the help page `hilfe`) and its "Beenden" button (`beenden` on its click).
struct TKnopfLeiste {
    TPanel* leiste;
    TqkBitBtn* hilfe;
    TqkBitBtn* beenden;
};
TKnopfLeiste KnopfLeiste(TComponent* owner, TWinControl* parent, const String& hilfeName, const String& beendenName,
                         Integer hilfe, std::function<void()> beenden);

// One entry of a window's left menu: its component name, caption (translated here, four blanks
// before it) and the tag of the page it shows.
struct TMenueEintrag {
    const char16_t* name;
    const char16_t* caption;
    Integer tag;
};
// The left menu panel of a service window (layout tag 10008, aligned left) with its hover colouring.
TqkMousePanel* MenuePanel(TqkForm* f, Integer breite);
// A group of entries at y in the menu panel: its heading and the entries, each with a hand cursor,
// `klick` and the hover colouring; the entries are appended to `menue`. Answers the y below it.
Integer MenueGruppe(TqkForm* f, TPanel* panelmenue, const char16_t* name, const String& kopf, const TMenueEintrag* e,
                    size_t n, Integer y, Integer breite, const std::function<void(TObject*)>& klick,
                    std::vector<TPanel*>& menue);

// Replaces the form's window procedure by one that drops the dialog-character message (the keys
// reach no label or button as accelerators) and passes the rest on; `alt` keeps the replaced one,
// which the form puts back when it goes.
void SchluckeDialogZeichen(TqkForm* f, std::function<void(TMessage&)>& alt);

// Lets the message queue run, at most once in `ms` milliseconds (the first call always): a long
// run of progress steps keeps its window responsive without repainting it at every step. Answers
// whether the queue ran. UI thread.
class TNachrichtenTakt {
public:
    explicit TNachrichtenTakt(Integer ms = 25) : ms_(ms) {}
    bool Laufen();

private:
    Integer ms_;
    long long letzte_ = -1;
};

// The fields of a ";"-separated line, trimmed.
std::vector<String> ProtokollFelder(const String& s);

// Saves the rows of a protocol list (";"-separated, one per row) after the save dialog: each row
// its fields joined by "  ;  ", the proposed name `praefix` + the file-name-safe logbook name +
// ".txt". A cancelled dialog writes nothing.
void SpeichereProtokoll(const String& praefix, const String& logbuchname, const std::vector<String>& zeilen);
// Prints the rows after the print dialog: A4, 15 mm margins, Arial 9 black, the fields at 0, 30,
// 60, 90 and 100 mm.
void DruckeProtokoll(const String& titel, const std::vector<String>& zeilen);

// The import assistant over the main window for the file of a service; says that the import is
// not part of the program when its module is missing.
void StarteImportAssistent(TdbProject* logbuch, enumExtern quelle);

}  // namespace kv::detail
