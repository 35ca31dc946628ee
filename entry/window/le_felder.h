// The entry fields of the QSO entry window: one edit per field with its entry-field number in Tag
// and its caption label, built from one table, and their placement on the editor panel (rows that
// wrap at the panel's width).
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"

#include <array>
#include <map>
#include <vector>

// One entry field: entry-field number (the control's Tag), control name, caption, QSO field
// number (0: the field is not a QSO field), width in characters, and whether a new row starts.
struct TLEFeldDef {
    Integer Nr;
    const char16_t* Name;
    const char16_t* Caption;
    Integer QSOFeld;
    Integer Zeichen;
    bool NeueZeile;
};
const std::vector<TLEFeldDef>& LEFeldTabelle();

class TLEFelder {
public:
    // Creates every field and its label on `panel` (owned by `owner`).
    void Baue(TComponent* owner, TWinControl* panel);
    // Places the fields in rows; answers the height used.
    Integer Platziere(Integer breite);

    TEdit* Feld(Integer nr) const;
    TLabel* Label(Integer nr) const;
    // The caption label of a field of the table; none for other edits.
    TLabel* Label(const TEdit* e) const;
    const std::vector<TEdit*>& Alle() const { return reihe_; }

    // Named fields (entry-field numbers of the table).
    TEdit *ecall = nullptr, *eDate = nullptr, *eutcf = nullptr, *eutct = nullptr, *efreq1 = nullptr,
          *efreq2 = nullptr, *eMode = nullptr, *ersts = nullptr, *eRSTwkd = nullptr, *erstr = nullptr, *ename = nullptr,
          *eqth = nullptr, *eloc = nullptr, *edok_ = nullptr, *eLDK_ = nullptr, *eIOTANr = nullptr,
          *eqslvia = nullptr, *estate = nullptr, *eCounty = nullptr, *esat_ = nullptr, *especial = nullptr,
          *eremarks = nullptr, *eQSLw = nullptr, *eqslr = nullptr, *epwr = nullptr, *estn = nullptr,
          *eEigLoc = nullptr, *eMyAnt = nullptr, *eMyTRX = nullptr, *eMyPWR = nullptr;
    std::array<TEdit*, 10> eL{};
    // Value fields filled by the call look-up (read-only).
    TEdit *eDXCC_wert = nullptr, *eKont_Wert = nullptr, *eWAZ_Wert = nullptr, *eITU_Wert = nullptr,
          *ewae_wert = nullptr, *efest = nullptr;
    TMemo* memoLogNotiz = nullptr;
    TLabel* lmemoLogNotiz = nullptr;

private:
    std::map<Integer, TEdit*> felder_;
    std::map<Integer, TLabel*> labels_;
    std::vector<TEdit*> reihe_;   // in table order
    std::vector<TLabel*> reiheLabel_;
};
