// The window arrangement dialog "Fensteraufteilung": which pane kind the entry shows at each of
// its five places, how the bottom panes stand, where the fields sit, and which panes open as
// separate windows. Nothing is stored before OK.
#pragma once

#include "entry/panes/le_aufteilung.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TdbProject;
class TLEEinstellungenFensterForm;

struct TLEEinstellungenFensterCtrlRec {
    enumLEFenster r1_e = efNone, r2_e = efNone, u1_e = efNone, u2_e = efNone, u3_e = efNone;
    bool nebeneinander_b = false;
    bool untennichts_b = false;
    bool externkarte_b = false, externcluster_b = false, externwebbrow_b = false;
    bool externauto_b = false;
    bool externclusternichtschliessen_b = false;
    bool ceingabeunten_b = false;
    bool cFensterEng_b = false;
};

class TLEEinstellungenFensterCtrl {
public:
    TLEEinstellungenFensterCtrl() = default;
    ~TLEEinstellungenFensterCtrl();
    void InitDirekt(TdbProject* dbProject, enumLEFenster r1, enumLEFenster r2, enumLEFenster u1, enumLEFenster u2,
                    enumLEFenster u3, bool externkarte, bool externcluster, bool externwebbrow, TLogEingabeAM* LEForm);
    void InitMitDaten(TdbProject* dbProject, enumLEFenster r1, enumLEFenster r2, enumLEFenster u1, enumLEFenster u2,
                      enumLEFenster u3, bool externkarte, bool externcluster, bool externwebbrow, TLogEingabeAM* LEForm) {
        InitDirekt(dbProject, r1, r2, u1, u2, u3, externkarte, externcluster, externwebbrow, LEForm);
    }
    // Builds the dialog ahead of use (idle time).
    void Preload();
    // True when the user confirmed and the settings were stored.
    bool Execute();
    // Resolves conflicts after place aktfenster changed (the notice "Zuordnung nicht möglich"
    // empties that place), then closes the places up.
    static void FensterSetzen(enumLEFensterPos aktfenster, enumLEFenster& r1, enumLEFenster& r2, enumLEFenster& u1,
                              enumLEFenster& u2, enumLEFenster& u3);
    static String fname(enumLEFenster f) { return LEFensterTitel(f); }
    void InitDatenRec(TLEEinstellungenFensterCtrlRec& R);
    void SpeichereDatenRec(const TLEEinstellungenFensterCtrlRec& R);
    void EntferneDatenRec(TLEEinstellungenFensterCtrlRec&) {}

    TdbProject* dbProject = nullptr;
    std::unique_ptr<TLEEinstellungenFensterForm> Form;
    TLogEingabeAM* LEForm = nullptr;
    enumLEFenster r1 = efNone, r2 = efNone, u1 = efNone, u2 = efNone, u3 = efNone;
    bool externkarte = false, externcluster = false, externwebbrow = false;
    Integer setupid = 0;

private:
    enumLELayoutMode Modus() const;
};

class TLEEinstellungenFensterForm : public TqkForm {
public:
    TLEEinstellungenFensterForm(TComponent* owner, TLEEinstellungenFensterCtrl* Ctrl);
    void DatenInForm(const TLEEinstellungenFensterCtrlRec& R);
    void DatenAusForm(TLEEinstellungenFensterCtrlRec& R);
    // akt: the button name of the place that changed ("btnr1" … "btnu3"), or empty.
    void rebuild(const String& akt);
    // A menu choice for a place, as the user makes it.
    void Waehle(enumLEFensterPos pos, enumLEFenster f);

    enumLEFenster r1 = efNone, r2 = efNone, u1 = efNone, u2 = efNone, u3 = efNone;
    TLEEinstellungenFensterCtrl* Ctrl = nullptr;

    TPanel *Panelalle = nullptr, *poben = nullptr, *panelunten = nullptr, *punten = nullptr;
    TPanel *pqso = nullptr, *plog = nullptr;
    std::array<TPanel*, 5> pPos{};        // pr1, pu1, pu2, pr2, pu3 (by enumLEFensterPos)
    std::array<TLabel*, 5> lPos{};        // "weiteres Zusatzfenster öffnen"
    std::array<TButton*, 5> btnPos{};     // "ändern"
    std::array<TPopupMenu*, 5> menuPos{};
    TLabel* lunterezusatzfenster = nullptr;
    TRadioButton *rnebeneinander = nullptr, *ruebereinander = nullptr;
    TCheckBox *ceingabeunten = nullptr, *cFenstereng = nullptr, *checkuntennichts = nullptr;
    TLabel* lzweitermonitor = nullptr;
    TPanel* panelzweitermonitor = nullptr;
    TCheckBox *cCluster = nullptr, *cKarte = nullptr, *cWebbrowser = nullptr, *cexternauto = nullptr;
    TCheckBox* cexternclusternichtschliessen = nullptr;
    TButton *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr;

private:
    enumLEFenster& Art(enumLEFensterPos p);
};
