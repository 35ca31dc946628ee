// The HTML layout dialog: per list number the file an HTML list is written to and the look of the
// page (heading, first cell, header row, first column, content cells, table, page background:
// fonts, background and border colours, border widths, text distance), with a small preview.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <array>

// The stored layout of one list (680 bytes). Arrays are indexed by element number: 1 heading,
// 2 first cell, 3 header row, 4 first column, 5 content, 6 table, 7 page background.
struct THTMLDialogEinstellung {
    Byte ok = 0;  // 0 never set, 255 set
    String ueberschrift;                 // at most 99 characters
    Byte zabstand = 0;                   // padding of the cells 2 to 5
    std::array<TColor, 8> zfarbe{};      // 2 to 7
    std::array<TColor, 7> rfarbe{};      // 2 to 6
    std::array<Byte, 7> rdicke{};        // 2 to 6
    std::array<String, 6> fname;         // 1 to 5, at most 95 characters
    std::array<SmallInt, 6> fsize{};     // 1 to 5
    std::array<TColor, 6> fcolor{};      // 1 to 5
    std::array<Byte, 6> fstyle{};        // 1 to 5: 0 normal, 1 bold, 2 italic, 3 both
    std::array<Byte, 6> fausrichtung{};  // 1 to 5, kept as stored
    std::array<Byte, 9> dummy{};

    static THTMLDialogEinstellung Lies(const Byte* eintrag);
    void Schreibe(Byte* eintrag) const;
};

// "htmldruck" or "exportl" with the list number right-aligned in three characters.
String ListenOrdnerSchluessel(const String& art, Integer Nr);

struct TToolsHtmldialogCtrlRec {
    String lDatei_s;
    THTMLDialogEinstellung HTMLdialogEinstellung_R;
};

class TToolsHTMLDialogForm;

class TToolsHtmldialogCtrl {
public:
    explicit TToolsHtmldialogCtrl(Byte Nr_) : Nr(Nr_) {}
    ~TToolsHtmldialogCtrl();
    TToolsHtmldialogCtrl(const TToolsHtmldialogCtrl&) = delete;
    TToolsHtmldialogCtrl& operator=(const TToolsHtmldialogCtrl&) = delete;

    void InitMitDaten(Byte Nr_) { Nr = Nr_; }
    // True when closed with OK (the layout and a chosen file name are stored then).
    bool Execute();
    void GetDateiName(TToolsHtmldialogCtrlRec& R);
    bool GetSchrift(TToolsHtmldialogCtrlRec& R, Byte hnr, String& lschrift_s);
    void GetZFarbe(TToolsHtmldialogCtrlRec& R, Byte hnr);
    void GetRFarbe(TToolsHtmldialogCtrlRec& R, Byte hnr);
    // The default look (heading text, ok and file name stay).
    static void ResetDaten(TToolsHtmldialogCtrlRec& R);

    Byte Nr = 0;
    TToolsHTMLDialogForm* Form = nullptr;
    Integer SetupID = 0;
};

class TToolsHTMLDialogForm : public TqkForm {
public:
    TToolsHTMLDialogForm(TComponent* aowner, TToolsHtmldialogCtrl* ctrl);
    void DatenInForm(const TToolsHtmldialogCtrlRec& R);
    void DatenAusForm(TToolsHtmldialogCtrlRec& R);

    void Label2Click(TObject* Sender);
    void eueberschriftChange(TObject* Sender);
    void erdickeChange(TObject* Sender);
    void eabstandChange(TObject* Sender);
    void btnschriftClick(TObject* Sender);
    void btnzelleClick(TObject* Sender);
    void btnrfarbeClick(TObject* Sender);
    void btndateiClick(TObject* Sender);
    void lstandardClick(TObject* Sender);

    TToolsHtmldialogCtrl* Ctrl;
    THTMLDialogEinstellung iHTMLdialogEinstellung;

    TqkPanel* panelCaption;
    TLabel* lCaption1;
    TLabel* lCaption2;
    TLabel* ldatei;
    TqkBitBtn* btndatei;
    TLabel* lueber;
    TqkEdit* eueberschrift;
    TLabel* Label7;
    TLabel* lstandard;
    TqkPanel* Panel3;
    TGroupBox* GroupBox1;
    TLabel* lschrift;
    TqkBitBtn* btnschrift;
    TLabel* lzelle;
    TqkBitBtn* btnzelle;
    TLabel* lrfarbe;
    TqkBitBtn* btnrfarbe;
    TLabel* lrdicke;
    TqkEdit* erdicke;
    TLabel* labstand;
    TqkEdit* eabstand;
    TqkPanel* panelbuttonskv4;
    TqkBitBtn* btnabbruchkv4;
    TqkBitBtn* btnEndekv4;
    // The preview: the clickable element labels (Tag 1 to 7), the plain third-row label, the font
    // samples (Tag 11 to 15) and the cell shapes (Tag 12 to 16).
    TLabel *Label1, *Label2, *Label4, *Label5, *Label6, *Label8, *Label11, *Label14;
    std::vector<TLabel*> Schriftproben;
    std::vector<TShape*> Zellen;

private:
    void FormCreate();
    void Vorschau();
    void MitSystemdialog(const std::function<void(TToolsHtmldialogCtrlRec&)>& dialog);
    bool fuellt_ = false;
};
