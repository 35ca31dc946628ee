// The logbook choice list: all logbooks, ordered by number or name, one to pick; optionally the
// pick becomes the active logbook.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

class TdbProject;

struct TZuvuzevAuswahlListeCtrlRec {
    String aktLog;
};

class TZuvuzevAuswahlListeCtrl {
public:
    void Init(TComponent* aowner_, bool AktProject_aendern_, const String& Formcaption_);
    // True when a logbook was chosen or taken (ergebnis holds its number).
    bool Execute();
    // The logbook lines in order sort (0: the stored one) and the index of the active one.
    void getListe(TStrings& Liste, Integer& Listeindex, Byte sort_);
    // "Name  (file)" as the list shows a logbook.
    static String ListenZeile(TdbProject& p);

    TComponent* aowner = nullptr;
    bool AktProject_aendern = false;
    Byte sort = 0;
    Integer ergebnis = -1;
    String Formcaption;

private:
    bool Waehle(bool& gewaehlt);
};

class TZuvuzevAuswahlListeForm : public TqkForm {
public:
    TZuvuzevAuswahlListeForm(TComponent* aowner, TZuvuzevAuswahlListeCtrl* ctrl, const String& formCaption);
    void DatenInForm(const TZuvuzevAuswahlListeCtrlRec&) {}
    void DatenAusForm(TZuvuzevAuswahlListeCtrlRec& R);

    String FormCaption;
    TZuvuzevAuswahlListeCtrl* Ctrl;
    TqkPanel* panelCaptions;
    TLabel* lCaption1;
    TLabel* lCaption2;
    TqkPanel* panelAllgemein;
    TListBox* ListBox1;
    TLabel* Label1;
    TqkBitBtn* btnnummer;
    TqkBitBtn* btnName;
    TqkPanel* panelbuttonskv4;
    TqkBitBtn* btnhilfekv4;
    TqkBitBtn* btnEndeKv4;
    TqkBitBtn* btnabbruchkv4;

private:
    void FormCreate();
    void Fuelle(Byte sort);
};
