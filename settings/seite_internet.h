// The page "Callbook" (menu entry "Callbook && Internet") of the program settings: the folder of
// the call-book program with its choice, and the button to the external look-up dialog.
#pragma once

#include "settings/einstellungen_form.h"

class TEinstellungenKVFormInternet : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormInternet(TEinstellungenKVForm* AOwner);

    // Handlers. UI thread.
    void btnCallbookClick();
    void btnexternecalldatenClick();

    TLabel *Label55, *lCallbook;
    TqkBitBtn *btnCallbook, *btnexternecalldaten;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
