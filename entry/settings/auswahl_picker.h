// The mode and band pickers: a list to choose the mode or the band of a QSO from, shown modally at
// a screen position (execute) or with its content panel moved into a host panel of the caller,
// which is told of a choice through its take-over method. A take-over without a selected item is
// no choice.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <functional>

// The data record of the mode picker: the mode names (comma text) and the selected mode.
struct TAuswahlModeCtrlRec {
    String Modi_s;
    String cMode_s;
};
// The mode list: the additional mode table in its order, else the standard modes.
String AuswahlModusListe();

using TUebernahmeProc = std::function<void(TObject* sender)>;

// The common form of both pickers: content panel, list, take-over and close buttons.
class TAuswahlListForm : public TqkForm {
public:
    TAuswahlListForm(TComponent* AOwner, const String& caption, TUebernahmeProc FktUebernahme);
    // The selected item, empty when none.
    String Auswahl() const;
    void Uebernahme();

    TUebernahmeProc FktUebernahme;
    TObject* esender = nullptr;
    TqkPanel* panelAllgemein = nullptr;
    TLabel* lhinweis = nullptr;
    TListBox* ListBox1 = nullptr;
    TqkBitBtn* btnUebernahmeKv4 = nullptr;
    TqkBitBtn* btnschliessen = nullptr;

protected:
    virtual TObject* UebernahmeSender() { return this; }
};

class TAuswahlmodeForm : public TAuswahlListForm {
public:
    TAuswahlmodeForm(TComponent* AOwner, TUebernahmeProc FktUebernahme);
    void DatenInForm(const TAuswahlModeCtrlRec& R);
    void DatenAusForm(TAuswahlModeCtrlRec& R);
    // The option area in place of the list ("Einstellungen" / "Mode-Liste anzeigen").
    void ZeigeZusatzoptionen(bool offen);
    bool ZusatzoptionenOffen() const { return pZusatzoptionen->Visible(); }
    // The actions of the option area; each builds the mode list anew.
    void NeuerMode();
    void SetupModi();
    void SetupReihenfolge();

    TLabel* leinstellungen = nullptr;
    TPanel* pZusatzoptionen = nullptr;
    TLabel *lneuermode = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;

private:
    void ListeNeu(const String& auswahl);
    Integer listenhoehe_ = 0;
};

class TAuswahlbandForm : public TAuswahlListForm {
public:
    TAuswahlbandForm(TComponent* AOwner, TUebernahmeProc FktUebernahme);

protected:
    TObject* UebernahmeSender() override { return esender; }
};

class TauswahlmodeCtrl {
public:
    void InitDirekt(TComponent* owner, Integer left, Integer top, TPanel* aufpanel);
    ~TauswahlmodeCtrl() { DestroyForm(); }
    // Modal: true when closed with OK and an item chosen (in AuswahlMode); else the field keeps its mode.
    bool execute();
    void ErstelleForm(TUebernahmeProc FktUebernahme);
    void showform(TObject* sender);
    void aftershowform();
    String GetErgebnis() const;
    void DestroyForm();

    TComponent* aowner = nullptr;
    TAuswahlmodeForm* Form = nullptr;
    Integer aleft = 0, atop = 0;
    TPanel* aufpanel = nullptr;
    bool aktiv = false;
    String AuswahlMode;
};

class TauswahlbandCtrl {
public:
    void InitDirekt(TComponent* owner, Integer left, Integer top, TPanel* aufpanel);
    ~TauswahlbandCtrl() { DestroyForm(); }
    // Modal: the chosen band name ("20 m", "70cm" ...), empty when not closed with OK on an item.
    String execute();
    void ErstelleForm(TUebernahmeProc FktUebernahme);
    void showform(TObject* sender);
    void aftershowform();
    String GetErgebnis() const;
    void DestroyForm();

    TComponent* owner = nullptr;
    TAuswahlbandForm* Form = nullptr;
    Integer aleft = 0, atop = 0;
    TPanel* aufpanel = nullptr;
    bool aktiv = false;
};
