// The list exports: the rows of a list window as an HTML page (styled by the list's HTML layout and
// opened with the system's program for it), as semicolon-separated values or as a text with fixed
// column widths. The range section, the buttons and the progress protocol are the list print's.
#pragma once

#include "ui/menus/liste_druck.h"

#include <cstdio>
#include <string>

struct ToSetupWeitere;

// A text file written in UTF-8 with CR LF line ends (the HTML list pages).
class THTMLListeDatei {
public:
    explicit THTMLListeDatei(const String& name) : name_(name) {}
    ~THTMLListeDatei() { close(); }
    THTMLListeDatei(const THTMLListeDatei&) = delete;
    THTMLListeDatei& operator=(const THTMLListeDatei&) = delete;

    // Creates the file anew; false when it cannot be created.
    bool open();
    void SetLn(const String& s);
    // False when a write failed.
    bool close();

private:
    String name_;
    std::FILE* f_ = nullptr;
    bool fehler_ = false;
};

namespace kv::detail {
// The text with "&", "<", ">" and the double quotation mark as character references.
String HTMLText(const String& s);
// "#RRGGBB" of a colour value (red in the lowest byte).
String HTMLFarbe(TColor c);
// The product's web address in the page's meta element and closing line.
extern const char16_t* const kProduktAdresse;
// A CSV field as written: the value as it is, in double quotes (quotes doubled) when it holds the
// separator, a quotation mark or a line break; followed by the separator.
String CSVFeld(const String& wert);
}  // namespace kv::detail

// Head and foot of an HTML list page (shared with the statistics pages).
void HTMLListe_Kopf(Integer Nr, THTMLListeDatei& datei, ToSetupWeitere& weitere);
void HTMLListe_Fuss(THTMLListeDatei& datei);

// ---------------------------------------------------------------------------------------------
// HTML

using TToolsListeHTMLCtrlRec = TListeBereichRec;

class TToolsListeHTMLForm;

class TToolsListeHTMLCtrl {
public:
    TToolsListeHTMLCtrl(Integer Nr_, TZDVonBis* ZDVonBis_) { InitDirekt(Nr_, ZDVonBis_); }
    ~TToolsListeHTMLCtrl();
    TToolsListeHTMLCtrl(const TToolsListeHTMLCtrl&) = delete;
    TToolsListeHTMLCtrl& operator=(const TToolsListeHTMLCtrl&) = delete;

    void InitDirekt(Integer Nr_, TZDVonBis* ZDVonBis_) {
        Nr = Nr_;
        ZDVonBis = ZDVonBis_;
    }
    void InitMitDaten(Integer Nr_, TZDVonBis* ZDVonBis_) { InitDirekt(Nr_, ZDVonBis_); }
    bool Execute();
    bool ErstelleDatei(const TToolsListeHTMLCtrlRec& R, const PFortschrittListendruck& OnFortschritt);
    void HTMLDialog();

    Integer Nr = 0;
    TZDVonBis* ZDVonBis = nullptr;
    TToolsListeHTMLForm* Form = nullptr;
    bool InDruck = false;
    Integer SetupID = 0;
};

class TToolsListeHTMLForm : public TListeBereichForm {
public:
    TToolsListeHTMLForm(TComponent* aowner, TToolsListeHTMLCtrl* ctrl);
    void DatenInForm(const TToolsListeHTMLCtrlRec& R) { BereichInForm(R); }
    void DatenAusForm(TToolsListeHTMLCtrlRec& R) { BereichAusForm(R); }
    void btnendekv3Click(TObject* Sender);
    void btnabbruchkv3Click(TObject* Sender);
    void btnEinstellungenClick(TObject* Sender);

    TToolsListeHTMLCtrl* Ctrl;
    TqkBitBtn* btnEinstellungen;
};

class TToolsListeHTMLFkt {
public:
    // True when the file was written (also after a cancel); false with an error shown when no
    // file name is stored for the list or the file cannot be created.
    bool ErstelleDatei(TZDVonBis& ZDVonBis, const PFortschrittListendruck& OnFortschritt, Integer Nr);
};
TToolsListeHTMLFkt& ToolsListeHTMLFkt();

// ---------------------------------------------------------------------------------------------
// CSV and fixed-width text

struct TToolsListeCSVCtrlRec : TListeBereichRec {
    String lDatei_s;
    bool rCSV_b = true;
};

class TToolsListeCSVForm;

class TToolsListeCSVCtrl {
public:
    TToolsListeCSVCtrl(Integer Nr_, TZDVonBis* ZDVonBis_) { InitDirekt(Nr_, ZDVonBis_); }
    ~TToolsListeCSVCtrl();
    TToolsListeCSVCtrl(const TToolsListeCSVCtrl&) = delete;
    TToolsListeCSVCtrl& operator=(const TToolsListeCSVCtrl&) = delete;

    void InitDirekt(Integer Nr_, TZDVonBis* ZDVonBis_) {
        Nr = Nr_;
        ZDVonBis = ZDVonBis_;
    }
    void InitMitDaten(Integer Nr_, TZDVonBis* ZDVonBis_) { InitDirekt(Nr_, ZDVonBis_); }
    bool Execute();
    bool ErstelleDatei(const TToolsListeCSVCtrlRec& R, const PFortschrittListendruck& OnFortschritt);
    void GetDateiName(TToolsListeCSVCtrlRec& R);

    Integer Nr = 0;
    TZDVonBis* ZDVonBis = nullptr;
    TToolsListeCSVForm* Form = nullptr;
    bool InDruck = false;
    Integer SetupID = 0;

private:
    // The export type and a chosen file name into the settings and the folder list.
    void Speichere(const TToolsListeCSVCtrlRec& R);
};

class TToolsListeCSVForm : public TListeBereichForm {
public:
    TToolsListeCSVForm(TComponent* aowner, TToolsListeCSVCtrl* ctrl);
    void DatenInForm(const TToolsListeCSVCtrlRec& R);
    void DatenAusForm(TToolsListeCSVCtrlRec& R);
    void btnendekv3Click(TObject* Sender);
    void btnabbruchkv3Click(TObject* Sender);
    void btndateiClick(TObject* Sender);

    TToolsListeCSVCtrl* Ctrl;
    TqkPanel* Panel1;
    TLabel* lCaption2;
    TLabel* ldatei;
    TqkBitBtn* btndatei;
    TRadioButton* rcsv;
    TRadioButton* rtxt;
};

class TToolsListeCSVFkt {
public:
    bool ErstelleDatei(TZDVonBis& ZDVonBis, const PFortschrittListendruck& OnFortschritt, bool csv, Integer Nr);
};
TToolsListeCSVFkt& ToolsListeCSVFkt();
