// The memo dialog: a multi-line text to read or edit, given by the caller or loaded from a file
// (which OK rewrites), with optional buttons to print it, save it as a file and send it by mail.
#pragma once

#include "platform/vcl/menus.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

struct TToolsMemoCtrlRec {
    String caption_s;
    std::unique_ptr<TStringList> lines;
    String text_s;
    bool Drucken_en = false, Speichern_en = false, EMail_en = false;
    String Dateiname_s;
    String hinweistext;
};

class TToolsMemoForm;

class TToolsMemoCtrl {
public:
    TToolsMemoCtrl() = default;
    ~TToolsMemoCtrl();
    TToolsMemoCtrl(const TToolsMemoCtrl&) = delete;
    TToolsMemoCtrl& operator=(const TToolsMemoCtrl&) = delete;

    void Init(TComponent* aowner, const String& caption, TStrings* lines, const String& text, const String& Dateiname,
              bool MitSpeichern, bool MitDrucken, bool MitEMail, const String& EMailAdresse, TRect* Position,
              const String& hinweistext);
    // True when the dialog ended with OK; Lines and Text hold the edited text then. A file that
    // cannot be loaded raises before the dialog is shown.
    bool Execute();
    // Writes ts into Dateiname (nothing when it is empty); a rich-text file that was loaded is
    // written back as rich text from rtf.
    void SpeichereDatei(TStrings& ts, TRichEdit* rtf = nullptr);
    void SpeichereAlsDatei(TStrings& ts, const String& idateiname);
    void SendeAlsEMail(TStrings& ts, const String& idateiname);
    void Drucke(TRichEdit* re, const String& datname);

    TComponent* aowner = nullptr;
    String caption;
    bool MitSpeichern = false, MitDrucken = false, MitEMail = false;
    String EMailAdresse;
    String Dateiname;
    TRect* Position = nullptr;
    std::unique_ptr<TStringList> TSSpeichern;
    String hinweistext;
    std::unique_ptr<TStringList> Lines;
    String Text;
    String speicherDateiname;
    // The file of file mode holds rich text (it is written back as such on OK).
    bool DateiIstRtf = false;

private:
    bool IstCFD() const;
    String EigenesCallDateisicher() const;
    // Writes TSSpeichern as plain text to the path and frees it.
    void SchreibeGemerkt(const String& pfad);
};

class TToolsMemoFkt {
public:
    void SendeEMailMitAnhang(const String& Dateiname, const String& EMailAdresse, bool Ordneroffen, bool textkopie);
    void SendeEMailEinfach(const String& Dateiname, const String& EMailAdresse, bool Ordneroffen);
    void Drucke(TRichEdit* re, const String& datname);

private:
    // Steps shared by both ways: the path of the file and the address asked for; false when the
    // prompt was cancelled.
    bool Vorbereiten(const String& Dateiname, String& adresse, String& pfad, bool Ordneroffen);
};
TToolsMemoFkt& ToolsMemoFkt();

class TToolsMemoForm : public TqkForm {
public:
    TToolsMemoForm(TComponent* aowner, TToolsMemoCtrl* ctrl);
    void DatenInForm(TToolsMemoCtrlRec& R);
    void DatenAusForm(TToolsMemoCtrlRec& R);

    void btnEndekv4Click(TObject* Sender);
    void bkEMailKv4Click(TObject* Sender);
    void btndruckkv3Click(TObject* Sender);
    void btnSpeichernKv4Click(TObject* Sender);
    void Memo1KeyPress(TObject* Sender, Char& Key);

    TToolsMemoCtrl* Ctrl;
    TqkPanel* panelbuttonskv4;
    TqkPanel* panelschalter;
    TqkBitBtn* btnabbruchkv4;
    TqkBitBtn* btnEndekv4;
    TqkBitBtn* bkEMailKv4;
    TqkBitBtn* btndruckkv4;
    TqkBitBtn* btnSpeichernKv4;
    TLabel* lhinweistext;
    TMemo* memo1;
    TRichEdit* richedit1;
    TPopupMenu* menue;
    TMenuItem *MenuItem1, *N10, *Kopieren1, *Ausschneiden1, *Einfgen1, *Rckgngig7;

private:
    void FormCreate();
    // The lines of the control that shows the text.
    TStrings& SichtbareZeilen();
};
