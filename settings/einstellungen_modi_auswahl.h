// The mode choice dialog "Listensetup Modi": which modes the QSO entry offers, in which order. On
// the left every mode name the program knows, on the right the chosen ones; entries go right by
// dragging or with the arrow, are reordered by dragging and stored into the mode object's 20-slot
// table on OK. The right list holds at most 20 different modes, so what is shown is what is
// stored. Everything here runs on the UI thread.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <memory>

struct TEinstellungenModiAuswahlCtrlRec {
    std::unique_ptr<TStringList> tsLinks;   // all modes
    std::unique_ptr<TStringList> tsrechts;  // the chosen ones in order
};

// The three mode lists and the store into the mode table; keeps no state.
class TEinstellungenModiAuswahlFkt {
public:
    // Appends every mode name (the list is not cleared; duplicates stay).
    void GetListeAlleModi(TStrings& ts) const;
    // Appends the used slots of the mode table.
    void GetListeAktuelleModi(TStrings& ts) const;
    // The list becomes the 13 standard modes.
    void GetListeStandardModi(TStrings& ts) const;
    // The mode table becomes the list: repeats and empty entries are dropped.
    void SpeichereAktuelleModi(const TStrings& ts) const;
    // The number of different non-empty entries, as the table would take them.
    static Integer AnzahlVerschiedene(const TStrings& ts);
};
TEinstellungenModiAuswahlFkt& EinstellungenModiAuswahlFkt();

class TEinstellungenModiAuswahlForm;

class TEinstellungenModiAuswahlCtrl {
public:
    explicit TEinstellungenModiAuswahlCtrl(TComponent* aowner) : aowner(aowner) {}
    // Runs the dialog; true only when it was confirmed and the table stored. A store that fails
    // shows a notice, puts the table back as it was and answers false.
    bool Execute();
    void InitDatenRec(TEinstellungenModiAuswahlCtrlRec& R);
    void SpeichereDatenRec(const TEinstellungenModiAuswahlCtrlRec& R);
    void EntferneDatenRec(TEinstellungenModiAuswahlCtrlRec& R);

    TComponent* aowner;
};

class TEinstellungenModiAuswahlForm : public TqkForm {
public:
    TEinstellungenModiAuswahlForm(TComponent* AOwner, TEinstellungenModiAuswahlCtrl* ctrl);
    void DatenInForm(const TEinstellungenModiAuswahlCtrlRec& R);
    void DatenAusForm(TEinstellungenModiAuswahlCtrlRec& R);

    // Handlers.
    void btnLinksRechtsClick();
    void ListeRechtsLBDragDrop(TObject* Source, Integer X, Integer Y);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    TEinstellungenModiAuswahlCtrl* Ctrl;
    TLabel *lCaption1, *lCaption2, *Label1, *Label2, *Label3;
    TListBox *ListeLinks, *ListeRechtsLB;
    TqkBitBtn *btnLinksRechts, *BitBtn1, *BitBtn2, *BitBtn3, *btnEndekv4, *btnabbruchkv4;

private:
    // Appends s to the right list unless it would be a 21st different mode (a notice then).
    void NachRechts(const String& s);
};
