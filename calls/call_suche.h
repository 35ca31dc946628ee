// The extended search of the call list and of the call background data: every entry of the call
// table object is tested for the search text (or, switched on, for similar texts), the hits are
// listed with their main fields, and the chosen hit positions the table object. The variant follows
// the kind of the table object: eCallCB the call list, any other the background data.
#pragma once

#include "platform/rtl/types.h"
#include "ui/reftables/such_dialog.h"

class TdbCall;

class TDatenSucheCallCtrl : public TDatenSucheCtrl {
public:
    // dbCall: the table object to search and position; the caller's (UI thread).
    TDatenSucheCallCtrl(TComponent* aowner, TdbCall* dbCall);

    // The dialog's operations, all on the UI thread.
    void PruefeDatensatz(TDatenSucheRec& r) override;
    void LoescheEintrag(TStrings& list, Integer index) override;
    bool ErsterDatensatz() override;
    bool NaechsterDatensatz() override;
    void InitDatenRec(TDatenSucheRec& r) override;
    void UebernehmeTreffer(const String& zeile) override;
    void gridkopf(String& sKopf, String& sCaption) override;

    // The hit line of the table's current record for the score text (empty: no similar search).
    String TrefferZeile(const String& score, bool mitScore) const;

    TdbCall* dbCall;

private:
    bool IstCallListe() const;
};
