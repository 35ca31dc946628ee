// The standard message dialogs behind ToMessages: the yes/no question (optionally with Cancel),
// the notice (optionally with a "do not show again" box, a Continue button, not modal or not on
// top) and the error. Each has a form for screen-reader users whose texts are focusable static
// texts. The controllers hold the inputs, fill a record, show the form and free it unless the
// preload switch keeps it for the next call.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

struct TJaNeinFrageWinRec {
    String caption_text;
    String ueberschrift_text;
    String frage_text;
    bool vorgabe = false;
};

struct THinweisWinRec {
    String caption_text;
    String ueberschrift_text;
    String hinweis_text;
    bool weiter = false;
    bool check_visible = false;
    bool check_checked = false;
};

struct TFehlerWinRec {
    String hinweis_text;
};

class TMeldungFormBasis;

// ---------------------------------------------------------------------------------------------
// Controllers

class TJaNeinFrageWinCtrl : public TObject {
public:
    TJaNeinFrageWinCtrl() = default;
    ~TJaNeinFrageWinCtrl() override;
    TJaNeinFrageWinCtrl(const TJaNeinFrageWinCtrl&) = delete;
    TJaNeinFrageWinCtrl& operator=(const TJaNeinFrageWinCtrl&) = delete;

    void InitDirekt(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe, bool MitCancel);
    void InitMitDaten(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe,
                      bool MitCancel) {
        InitDirekt(caption, ueberschrift, frage, vorgabe, MitCancel);
    }
    // 6 Yes, 7 No, 2 Cancel (also Escape), 0 when the showing ended with an exception.
    Integer Execute();

    String Caption;
    String Ueberschrift;
    String Frage;
    bool vorgabe = false;
    bool mitcancel = false;
    // The normal form, held between calls while the preload switch is on.
    TMeldungFormBasis* Form = nullptr;
};

class THinweisWinCtrl : public TObject {
public:
    THinweisWinCtrl() = default;
    ~THinweisWinCtrl() override;
    THinweisWinCtrl(const THinweisWinCtrl&) = delete;
    THinweisWinCtrl& operator=(const THinweisWinCtrl&) = delete;

    void InitDirekt(const String& caption, const String& ueberschrift, const String& hinweis, bool weiter, bool check);
    void InitMitDaten(const String& caption, const String& ueberschrift, const String& hinweis, bool weiter, bool check) {
        InitDirekt(caption, ueberschrift, hinweis, weiter, check);
    }
    // Modal: the state of the check box once the notice is closed (false while it is hidden).
    // Not modal: shows the notice (again) and answers true at once.
    bool Execute(bool modal, bool nichtontop);

    String caption;
    String ueberschrift;
    String hinweis;
    bool weiter = false;
    bool check = false;
    TMeldungFormBasis* FormNonModal = nullptr;
    TMeldungFormBasis* FormModal = nullptr;
};

class TFehlerWinCtrl : public TObject {
public:
    void Init(const String& fehler) { Fehler = fehler; }
    // Shows the error modally; true however it was closed.
    bool Execute();

    String Fehler;
};

// ---------------------------------------------------------------------------------------------
// Forms: one design, members differing as the kinds below say.

enum class enumMeldungArt : Byte {
    JaNein,
    JaNeinBlinde,
    Hinweis,
    HinweisBlinde,
    HinweisNichtOnTop,
    Fehler,
    FehlerBlinde,
};

class TMeldungFormBasis : public TqkForm {
public:
    ~TMeldungFormBasis() override;

    enumMeldungArt Art() const { return art_; }
    bool Blinde() const {
        return art_ == enumMeldungArt::JaNeinBlinde || art_ == enumMeldungArt::HinweisBlinde ||
               art_ == enumMeldungArt::FehlerBlinde;
    }
    bool IstJaNein() const { return art_ == enumMeldungArt::JaNein || art_ == enumMeldungArt::JaNeinBlinde; }
    bool IstHinweis() const {
        return art_ == enumMeldungArt::Hinweis || art_ == enumMeldungArt::HinweisBlinde ||
               art_ == enumMeldungArt::HinweisNichtOnTop;
    }

    void DatenInForm(const TJaNeinFrageWinRec& R);
    void DatenInForm(const THinweisWinRec& R);
    void DatenInForm(const TFehlerWinRec& R);
    void DatenAusForm(THinweisWinRec& R);

    void Panel2Resize(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // The controller of a yes/no form (for its Cancel button and its second sizing at show).
    TJaNeinFrageWinCtrl* JaNeinCtrl = nullptr;
    THinweisWinCtrl* HinweisCtrl = nullptr;
    TFehlerWinCtrl* FehlerCtrl = nullptr;

    TqkPanel* Panel1;
    TImage* Image1;
    TVirtualImage* VirtualImage1 = nullptr;  // yes/no and notice forms only
    TControl* Label1;                        // header: label, or static text for screen readers
    TControl* Label2;                        // text
    TqkPanel* Panel2;
    TBevel* Bevel1;
    TqkBitBtn* qkBitBtn1;
    TqkBitBtn* qkBitBtn2 = nullptr;  // yes/no: No
    TqkBitBtn* qkBitBtn3 = nullptr;  // yes/no: Cancel
    TqkCheckBox* ccheck = nullptr;   // notices

protected:
    TMeldungFormBasis(TComponent* aowner, enumMeldungArt art);
    void Baue();
    void FormCreate();
    void DoShow() override;

private:
    // Sizing of notice and error (and the first pass of the yes/no forms).
    void Bemesse(const String& text, bool ueberschriftZaehlt, bool mitCancel);
    // The second sizing pass of the normal yes/no form, at every show.
    void FormShowJaNein();
    void KnopfHoeheFuerBildUeberText();
    void ZeigeIcon(const String& nacht, const String& kontrast, const String& sonst);
    Integer RahmenHoehe(bool konvertiert, bool doppelteTitelleiste);
    TLabel* TextLabel() const { return dynamic_cast<TLabel*>(Label2); }
    void Titel(const String& caption);

    enumMeldungArt art_;
    bool ueberschriftLeer_ = false;
};

class TJaNeinFrageForm : public TMeldungFormBasis {
public:
    TJaNeinFrageForm(TComponent* aowner, TJaNeinFrageWinCtrl* ctrl);
    void qkBitBtn1Click(TObject* Sender);
};

class TJaNeinFrageFormBlinde : public TMeldungFormBasis {
public:
    TJaNeinFrageFormBlinde(TComponent* aowner, TJaNeinFrageWinCtrl* ctrl);
};

class THinweisForm : public TMeldungFormBasis {
public:
    THinweisForm(TComponent* aowner, THinweisWinCtrl* ctrl);
    void qkBitBtn1Click(TObject* Sender);
};

class THinweisFormBlinde : public TMeldungFormBasis {
public:
    THinweisFormBlinde(TComponent* aowner, THinweisWinCtrl* ctrl);
};

class THinweisFormNichtOnTop : public TMeldungFormBasis {
public:
    THinweisFormNichtOnTop(TComponent* aowner, THinweisWinCtrl* ctrl);
};

class TFehlerForm : public TMeldungFormBasis {
public:
    TFehlerForm(TComponent* aowner, TFehlerWinCtrl* ctrl);
};

class TFehlerFormBlinde : public TMeldungFormBasis {
public:
    TFehlerFormBlinde(TComponent* aowner, TFehlerWinCtrl* ctrl);
};

namespace kv::detail {
// The dialog pictures: question mark and information sign 64 × 64, error sign 60 × 61.
void ZeichneFragebild(TPicture& bild);
void ZeichneInfobild(TPicture& bild);
void ZeichneFehlerbild(TPicture& bild);
// The switches the dialogs read: the screen-reader forms, the preload of forms, the new layout.
bool DialogBlinde();
bool DialogPreload();
bool DialogNeuesLayout();
// The layout routines the dialogs call from their creation handlers: the current look and the
// older one (nothing until the layout engine offers them).
void DialogFormLayout(TqkForm* f);
void DialogFormKv4(TqkForm* f, bool autosize, bool mitscaleall);
}  // namespace kv::detail
