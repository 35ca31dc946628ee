// The about window ("Info") with version, release, rights notice, credits and the program and data
// folders, and the two windows it leads to: rights and trademark notices ("Copyright") and the
// maker's service window ("Software-Service"). Each controller creates its form, fills it from a
// plain record, shows it modally and frees it.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TButton;
class TqkBitBtn;
class TLabel;
class TInfoWinCtrl;

struct TInfoWinRec {
    AnsiString lVersion_caption;
    AnsiString lnostrel_caption;
    AnsiString ldatenverzeichnis_caption;
    AnsiString lprogrammverzeichnis_caption;
    AnsiString l64bit_caption;
};

class TInfowinForm : public TqkForm {
public:
    TInfowinForm(TComponent* aowner, TInfoWinCtrl* ctrl);
    void DatenInForm(const TInfoWinRec& r);
    TInfoWinCtrl* Ctrl;
    TLabel* lVersion = nullptr;
    TLabel* lNostrel = nullptr;
    TLabel* l64bit = nullptr;
    TLabel* lprogrammverzeichnis = nullptr;
    TLabel* ldatenverzeichnis = nullptr;
    TqkBitBtn* ZelkBtn1 = nullptr;  // "Copyright"
    TqkBitBtn* ZelkBtn2 = nullptr;  // "Software-Service"
    TqkBitBtn* ZelkBtn4 = nullptr;  // "OK"
    TPanel* panelButtons = nullptr;
};

class TInfoWinCtrl {
public:
    void Init(TComponent* owner) { aowner = owner; }
    bool Execute();
    void ZeigeCopyright();
    void ZeigeSoftware();
    TComponent* aowner = nullptr;
    // The about window while it is shown (tests look at it).
    TInfowinForm* Form = nullptr;
    TInfoWinRec BaueRec() const;

private:
    // Greys the about window's buttons while a child window is open, also after an exception.
    void MitGesperrtenKnoepfen(const std::function<void()>& f);
};

class TCopyrightWin : public TqkForm {
public:
    explicit TCopyrightWin(TComponent* aowner);
    TLabel* lText = nullptr;
};

class TCopyrightWinCtrl {
public:
    void Init(TComponent* owner) { aowner = owner; }
    bool Execute();
    TComponent* aowner = nullptr;
};

struct TFirmaWinRec {
    AnsiString lweb_caption;
    AnsiString lemail_caption;
};

class TFirmaWin : public TqkForm {
public:
    explicit TFirmaWin(TComponent* aowner);
    void DatenInForm(const TFirmaWinRec& r);
    TLabel* lweb = nullptr;
    TLabel* lemail = nullptr;
    TButton* btnWeitere = nullptr;  // "weitere Informationen / Bestellungen"
};

class TFirmaWinCtrl {
public:
    void Init(TComponent* owner) { aowner = owner; }
    bool Execute();
    TComponent* aowner = nullptr;
};
