// The dialog "Listensetup" of the two lists of the QSO selection for printing (and of the copy
// between logbooks): which QSO fields the left list ("Zuvuzev bzw. Daten-Datei") and the right
// list ("auszudruckende Einträge") show, in which order; stored in the layout settings as
// LabelLinksSpaltenIndexe and LabelRechtsSpaltenIndexe.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/vcl/stdctrls.h"
#include "tables/qso/qso_typen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TdbProject;

// One program-wide object; UI thread.
class TAuswahlQSOListensetupFkt {
public:
    // All QSO fields of the project, numbered, with group headings.
    void GetListeFelder(TdbProject* p, TStrings& ts);
    // The columns now chosen for the left and the right list.
    void GetListeZuvuzev(TdbProject* p, TStrings& ts);
    void GetListeQSO(TdbProject* p, TStrings& ts);
    // Stores the first 52 entries' numbers; an empty list stores 52 zeros (the standard columns).
    void SpeichereListeZuvuzev(TdbProject* p, const TStrings& ts);
    // Only for eShowLabelQSO.
    void SpeichereListeQSO(TdbProject* p, const TStrings& ts, enumShowLogWas was);
};

extern TAuswahlQSOListensetupFkt* oAuswahlQSOListensetupFkt;
TAuswahlQSOListensetupFkt& AuswahlQSOListensetupFkt();

struct TAuswahlQSOListensetupRec {
    std::unique_ptr<TStringList> ListeLinks_Liste;      // all fields offered
    std::unique_ptr<TStringList> ListerechtsLB_Liste;   // the left list's columns
    std::unique_ptr<TStringList> ListerechtsQSO_Liste;  // the right list's columns
};

class TAuswahlQSOListensetupFormKv4 : public TqkForm {
public:
    explicit TAuswahlQSOListensetupFormKv4(TComponent* aowner);

    void DatenInForm(TAuswahlQSOListensetupRec& R);
    void DatenAusForm(TAuswahlQSOListensetupRec& R);

    // The chosen right list (0 the left list's columns, 1 the right list's); -1 none.
    Integer Gewaehlt() const { return ComboWer->ItemIndex(); }
    TListBox* RechteListe() const;
    void ComboWerChange();
    // The arrow and a drop from ListeLinks: the selected field (not a heading) to the end of the
    // chosen right list.
    void btnLinksRechtsClick();
    // A drop inside a right list: its selected entry onto the row under the point, or to the end.
    void VerschiebeRechts(TListBox* l, Integer X, Integer Y);
    void BitBtn1Click();
    void BitBtn2Click();
    void btnendekv3Click();

    TLabel *lCaption = nullptr, *lCaption2 = nullptr, *lText = nullptr, *lWer = nullptr;
    TLabel *lLinks = nullptr, *lRechts = nullptr;
    TComboBox* ComboWer = nullptr;
    TListBox *ListeLinks = nullptr, *ListeRechtsLB = nullptr, *ListeRechtsQSO = nullptr;
    TqkBitBtn *btnLinksRechts = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    TqkBitBtn *btnendekv4 = nullptr, *btnabbruchkv4 = nullptr;
};

// One dialog run; UI thread.
class TAuswahlQSOListensetupCtrl {
public:
    // eLBWasQSO: the list kind of the right-hand columns (callers pass eShowLabelQSO).
    TAuswahlQSOListensetupCtrl(TComponent* aowner, TdbProject* dbLabel, enumShowLogWas eLBWasQSO);

    // True when the dialog ended with OK; both lists are then stored.
    bool Execute();
    void InitDatenRec(TAuswahlQSOListensetupRec& R);
    void SpeichereDatenRec(TAuswahlQSOListensetupRec& R);
    void EntferneDatenRec(TAuswahlQSOListensetupRec& R);

    TComponent* aowner = nullptr;
    TdbProject* dbLabel = nullptr;
    enumShowLogWas eLBWasQSO = eShowLabelQSO;
};
