// The field swap dialog: lists the editor's swap fields and the fields of the further pages, records
// a swap of two of them in the swap table of the logbook's field layout (dragging one list's entry
// onto the other's) or picks the partner of one field; "Standard" clears the layout's swaps and
// Cancel puts the presets back as they were when the dialog opened.
#pragma once

#include "platform/rtl/classes.h"
#include "storage/project/project_records.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TLogEingabeAM;
class TListBox;
class TButton;
class TPageControl;
class TTabSheet;

// A list entry: the caption without "&", 17 blanks, "(", the field number in three digits, ")".
String LEFeldtauschZeile(const String& caption, Integer nr);
// The field number of an entry: the digits after its last "(" (0 when there are none).
Integer LEFeldtauschNummer(const String& zeile);

class TLEFeldertauschFkt {
public:
    // The editor's swap fields, the further fields and the targets of a one-field swap (the
    // further fields when `VonEditor`, else the editor's), sorted.
    void GetFelder(TLogEingabeAM* LEOwner, TStrings& tsEditor, TStrings& tsZusatzfenster, TStrings& tsTauschziel,
                   bool VonEditor);
    // Records that editor field `links` gives its slot to further field `rechts` (in memory);
    // false with the notice "Eingabefeld nicht gefunden" when the editor holds no such field.
    bool CheckUndMerkeFeldtausch(TLogEingabeAM* LEOwner, TdbProject* dbProject, Integer links, Integer rechts,
                                 enumLEFelderLayout LELayout);
    // Clears the swaps of the window's field layout (in memory).
    void ResetFeldtausch(TLogEingabeAM* LEOwner, TdbProject* dbProject);
};
extern TLEFeldertauschFkt* oLEFeldertauschFkt;
TLEFeldertauschFkt& LEFeldertauschFkt();

struct TLEFeldertauschCtrlRec {
    std::unique_ptr<TStringList> tsLinks, tsrechts, tsbox;
    Integer ausgewaehlt = 0;
    TLogEingabeAM* LEOwner = nullptr;
};

class TLEFeldertauschCtrl;

class TLEFeldertauschForm : public TqkForm {
public:
    TLEFeldertauschForm(TComponent* AOwner, TLEFeldertauschCtrl* Ctrl, bool vonLogVorgabe);
    void DatenInForm(const TLEFeldertauschCtrlRec& r);
    void DatenAusForm(TLEFeldertauschCtrlRec& r) const;
    // A drop at (X, Y) of the right list from the left one, and the mirror image.
    void listerechtsDragDrop(TObject* Source, Integer X, Integer Y);
    void listelinksDragDrop(TObject* Source, Integer X, Integer Y);
    void BitBtn1Click();
    void btnstandardClick();

    TPageControl* pages = nullptr;
    TTabSheet *tabein = nullptr, *taballe = nullptr;
    TListBox *Liste = nullptr, *listelinks = nullptr, *listerechts = nullptr;
    TButton *btnstandard = nullptr, *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr;

private:
    TLEFeldertauschCtrl* ctrl_;
};

class TLEFeldertauschCtrl {
public:
    void init(TLogEingabeAM* aowner, bool vonlinks, enumLEFelderLayout LELayout, bool vonlogvorgabe, TdbProject* dbProject);
    // True when the dialog was closed with OK.
    bool Execute();
    Integer GetAusgewaehlt() const { return ausgewaehlt; }
    void ResetFeldtausch();
    bool CheckUndMerkeFeldtausch(Integer links, Integer rechts);

    TLogEingabeAM* aowner = nullptr;
    TdbProject* dbProject = nullptr;
    Integer ausgewaehlt = 0;
    bool vonlinks = true;
    enumLEFelderLayout LELayout = eLEFelderLayoutMax;
    TLogVorgabe altLV{};
    bool vonLogVorgabe = false;
    // The form while the dialog runs.
    std::unique_ptr<TLEFeldertauschForm> Form;

private:
    void InitDatenRec(TLEFeldertauschCtrlRec& r);
    void SpeichereDatenRec(const TLEFeldertauschCtrlRec& r);
    void EntferneDatenRec(TLEFeldertauschCtrlRec& r);
};
