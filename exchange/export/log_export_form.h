// The export window "Datenexport": the settings of one export run, moved between the record
// TLogExportEingRec and the controls; every decision (kind defaults, column presets, file names,
// field choice, settings files) is the controller's. Two layouts of the same content: the older
// one and the generation-7 one, whose option lines are panels of a vertical stack. UI thread.
#pragma once

#include "exchange/export/log_export_type.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TLogExportEingCtrl;
class TLabel;
class TEdit;
class TComboBox;
class TCheckBox;
class TRadioButton;
class TGroupBox;
class TPanel;
class TqkPanel;
class TqkBitBtn;
class TqkDatum;

class TLogExportEingForm : public TqkForm {
public:
    // kv7: the generation-7 layout.
    TLogExportEingForm(TComponent* aowner, TLogExportEingCtrl* ctrl, bool kv7);
    ~TLogExportEingForm() override;

    void DatenInForm(const TLogExportEingRec& R);
    // False when no file name is given (the warning was shown, the result is "No").
    bool DatenAusForm(TLogExportEingRec& R);
    // pruefen false: a missing file name is no error (the record keeps its file name).
    bool DatenAusForm(TLogExportEingRec& R, bool pruefen);

    // sender: the kind list (a change by the user), else nullptr.
    void eArtChange(TObject* Sender);
    void BitBtn1Click();
    void BitBtn4Click();
    void btnStartkv4Click();
    void ZelkBtn1Click();
    void ZelkBtn2Click();
    void checkqslsentClick();
    void Label8Click();
    void rnachordnerClick();

    TLogExportEingCtrl* Ctrl;
    bool KV7;
    String ExportDatei;

    TLabel* lCaption1 = nullptr;
    TLabel* lCaption2 = nullptr;
    TLabel* lErklaerung = nullptr;
    TLabel* lHinweis = nullptr;
    TLabel* lExportart = nullptr;
    TComboBox* eArt = nullptr;
    TLabel* lDateiTitel = nullptr;
    TEdit* eExportdatei = nullptr;
    TLabel* lexportdatei = nullptr;
    TqkBitBtn* btnaendernkv4 = nullptr;
    TLabel* lExportfelder = nullptr;
    TqkBitBtn* btnauswahlkv4 = nullptr;
    TLabel* ldatum = nullptr;
    TLabel* lvon = nullptr;
    TqkDatum* dvon = nullptr;
    TLabel* lbis = nullptr;
    TqkDatum* dbis = nullptr;
    TLabel* lletztDatum = nullptr;
    TLabel* Label8 = nullptr;
    TGroupBox* GroupBoxOptionen = nullptr;
    TCheckBox* checkoptionenimmer = nullptr;
    TPanel* pqslsent = nullptr;
    TCheckBox* checkqslsent = nullptr;
    TEdit* cqslsent = nullptr;
    TPanel* pqslnicht = nullptr;
    TCheckBox* checkqslnicht = nullptr;
    TEdit* seqslnicht = nullptr;
    TPanel* pqslr = nullptr;
    TLabel* lQSLrzuY = nullptr;
    TEdit* eqslr = nullptr;
    TPanel* pqslszuY = nullptr;
    TLabel* lQSLszuY = nullptr;
    TEdit* eqslszuY = nullptr;
    TPanel* pqslszuN = nullptr;
    TLabel* lQSLszuN = nullptr;
    TEdit* eqslszuN = nullptr;
    TPanel* pqslszuX = nullptr;
    TLabel* lqslszuX = nullptr;
    TEdit* eqslszuX1 = nullptr;
    TEdit* eqslszuX2 = nullptr;
    TPanel* pcomment = nullptr;
    TCheckBox* checkqslcomment = nullptr;
    TPanel* pcomment2 = nullptr;
    TCheckBox* checkqslcomment2 = nullptr;
    TPanel* pcomment4 = nullptr;
    TCheckBox* checkqslcomment4 = nullptr;
    TPanel* pcomment3 = nullptr;
    TCheckBox* checkqslcomment3 = nullptr;
    TPanel* pfsk = nullptr;
    TCheckBox* checkfsk = nullptr;
    TPanel* pft4 = nullptr;
    TCheckBox* checkft4submode = nullptr;
    TPanel* pendzeit = nullptr;
    TCheckBox* checkendzeit = nullptr;
    TPanel* pstationcallsign = nullptr;
    TCheckBox* checkstationcallsign = nullptr;
    TPanel* pstationcallsignzusatz = nullptr;
    TLabel* lstationcallsignzusatz = nullptr;
    TEdit* estationcallsignzusatz = nullptr;
    TPanel* peinstellungen = nullptr;
    TLabel* lEinstellungen = nullptr;
    TqkBitBtn* btnholenkv4 = nullptr;
    TqkBitBtn* btnspeichernkv4 = nullptr;
    TGroupBox* pnachexport = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* rnachordner = nullptr;
    TRadioButton* rnachemail = nullptr;
    TRadioButton* rnachemailordner = nullptr;
    TRadioButton* rnachwebseite = nullptr;
    TLabel* lnachemail = nullptr;
    TEdit* enachemail = nullptr;
    TqkPanel* panelButtonsKv4 = nullptr;
    TqkBitBtn* btnStartkv4 = nullptr;
    TqkBitBtn* btnabbruchkv4 = nullptr;
    TqkBitBtn* btnhilfekv4 = nullptr;

private:
    void FormCreate();
    void Bemerkungen(bool comment_da, bool spec_da);
    void SetzeDatei(const String& s);
};
