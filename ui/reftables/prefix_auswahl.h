// The choice of the DXCC entity for a prefix that stands for several: settled without asking when
// the QSO's DXCC or a single distinct candidate decides it, otherwise by the operator in the
// window "Auswahl DXCC". A choice for a call sign is remembered as an own prefix.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <array>
#include <memory>

struct PrefArrayEl {
    Integer Nr = 0;
    String dxcc, Country, waz, itu, Bemerk;
};
using PrefArray = std::array<PrefArrayEl, 30>;

// True: a DXCC was chosen and dbPrefix holds the chosen row; false: nothing was chosen (dbPrefix
// is then cleared, or, while asking is not allowed, stands on the prefix's default row).
bool PrefixDXCCAuswahl(TdbPrefix& dbPrefix, const String& aCall, const String& aName, const String& aQTH,
                       const String& aDXCC, Integer aDatum, bool alleZeigen);

class TPrefAuswahl : public TqkForm {
public:
    // The window for the prefix aPref (owner: the application) with its candidates valid at aDatum
    // (0: today in UTC), read from the prefix table behind db.
    TPrefAuswahl(TPrefixDatenbank& db, const String& aPref, const String& aCall, const String& aName, const String& aQTH,
                 const String& aDXCC, Integer aDatum);
    ~TPrefAuswahl() override;

    // Marks the row with this tag (1-based candidate number); 0 unmarks all.
    void Markiere(Integer tag);
    // Chooses the row with this tag: ErgebnisPref holds it resolved for the date, modal result 1.
    void Waehle(Integer tag);
    // The tag of the marked row, 0 for none.
    Integer Markiert() const { return markiert_; }
    // The number of candidate rows shown.
    Integer Zeilen() const { return zeilen_; }
    TqkPanel* Zeile(Integer slot) const { return slot >= 1 && slot <= 30 ? panelUG[slot - 1] : nullptr; }

    void FormResize();
    void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    PrefArray PA{};
    TqkPanel* ptab2 = nullptr;
    String pref, call, pname, qth;
    Integer datum = 0;
    std::array<TqkPanel*, 30> panelUG{};
    std::unique_ptr<TdbPrefix> ErgebnisPref;

    TqkPanel* panelOben;
    TLabel* lErklPrefix;
    TLabel* lErklCall;
    TLabel* lQSO1;
    TLabel* lQSO2;
    TqkPanel* ptab;
    TEdit* Edit1;
    TqkBitBtn* btnUebernahme;
    TqkBitBtn* btnAbbruch;
    TLabel* lHinweis1;
    TLabel* lHinweis2;

private:
    void FormCreate();
    void BaueZeilen();
    // Walks the candidate rows in search order (at most 30); f gets the count and the row.
    template <class F>
    void Kandidaten(TdbPrefix& p, F&& f);
    TPrefixDatenbank& db_;
    Integer markiert_ = 0;
    Integer zeilen_ = 0;
};
