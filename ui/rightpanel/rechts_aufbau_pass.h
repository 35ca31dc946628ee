// The build pass of the right-hand panel: its state and routines, shared by the files that
// build the element kinds. Only the panel's own sources include it.
#pragma once

#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TListBox;
class TRadioGroup;
class TqkSuchPanel;

// The state of one build pass and its routines.
class TAufbauPass {
public:
    TAufbauPass(TRechtsCtrlBasis& p, Integer nurGruppe, TWinControl* nurKapitel, bool alleGruppen)
        : p_(p), NurGruppe(nurGruppe), NurKapitel(nurKapitel), AlleGruppen(alleGruppen) {}

    void Lauf();

private:
    TRechtsCtrlBasis& p_;
    Integer NurGruppe;
    TWinControl* NurKapitel;
    bool AlleGruppen;
    // Per slot (1 to 10) and level (0 to 9).
    std::array<std::array<TWinControl*, 10>, 11> ebene{};
    std::array<std::array<TWinControl*, 10>, 11> ziel{};
    std::array<TWinControl*, 11> kapitel{};
    std::array<Integer, 11> gruppe{};
    Integer abstand = 0;  // row spacing in pixels
    // The element being built.
    Integer i = 0, E = 0, b = 1;
    TWinControl* bereich = nullptr;

    TRechtsCtrlRec& El() { return p_.arr[i]; }
    TqkForm* F() { return p_.ownerform; }
    Integer W(Integer v) { return F() ? F()->Wert2ScreenX(v, eFontFaktorWidth) : v; }
    Integer H(Integer v) { return F() ? F()->Wert2ScreenX(v, eFontFaktorHeight) : v; }
    Integer S(Integer v) { return p_.SkaliereWert(v); }

    TWinControl* Bereich(enumRechtsCtrlWo wo);
    void BaueBasis();
    bool MussErstellen();
    void FuegeInZielEin(TControl* c);
    void FuegeInBereichEin(TControl* c);
    void SetzeRaender(TControl* c, Integer l, Integer t, Integer r, Integer u);
    void SetzeZeilenAbstand(TControl* c);
    void Standardschrift(TControl* c, double f = 1.0);
    TStackPanel* NeuerStapel(TWinControl* owner, TWinControl* parent);
    void Erstellt();
    TControl* BaueLabelZeile(TControl* ctrl);

    TControl* BauePanel();
    TControl* BaueText();
    TControl* BaueWert();
    void ZeigeKnopfText(TWinControl* knopf, const String& caption, bool kapitel, TNotifyEvent klick);

    // --- rows and embedded controls of their own kinds (rechts_bilder.cpp, rechts_doppelliste.cpp)
    // Pictures, map, statistics table, owl bar, control list, window split, double list and search
    // row; they build nothing when the element is not due.
    TControl* BaueSonder();
    TControl* BaueBildElement();
    TControl* BaueDoppelListe(TListBox* rechts);
    TControl* BaueSuchZeile(TqkSuchPanel* suche);
    TControl* BaueLabelMitBild(TLabel* text);
    TControl* BaueRadiogroupZeile(TRadioGroup* rg, bool oben);
    void BaueFensteraufteilung(TFensteraufteilungPanel* rahmen);
    TPanel* BaueFensterteil(TWinControl* innen, Integer tag);
};
