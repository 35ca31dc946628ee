// TqkEdit: the program's single-line entry field. Beside the plain edit it keeps a list of earlier
// values behind a small drop-down button, carries optional side buttons (pick a document, open the
// text as a link or take a value over, and an unlock button beside a locked field), emphasises its
// caption while it has the focus, shows a grey placeholder while empty and a red box with its
// accelerator letter. Values are written and read by type through one family of SetValue and
// GetValue/GetValueX operations: numbers through a number picture, zeros optionally as slashed
// zeros.
//
// Side objects are made on first use; they are children of the edit, except the unlock button,
// which lives in the edit's parent.
#pragma once

#include "foundation/qkstring.h"
#include "platform/vcl/stdctrls.h"
#include "storage/project/project_records.h"
#include "core/facade/program_facade.h"
#include "ui/widgets/qk_edit_teile.h"

class TqkForm;

// The type of the value an edit holds.
enum qkeditdatatype : Byte {
    dtString, dtInteger, dtWord, dtByte, dtChar, dtLongint, dtReal, dtSingle, dtDouble, dtExtended,
};

class TqkEdit : public TEdit {
public:
    explicit TqkEdit(TComponent* AOwner);
    ~TqkEdit() override;

    // --- published
    qkeditdatatype DataType() const { return FDataType; }
    void SetDataType(qkeditdatatype v) { FDataType = v; }
    // The number picture; every "9" is stored as "#".
    const qkstring255& PictureMask() const { return FPictureMask; }
    void SetPictureMask(const qkstring255& v);
    Integer Tag2() const { return FTag2; }
    void SetTag2(Integer v) { FTag2 = v; }
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment v);
    // Moves the edit and its unlock button to another parent.
    void SetEditParent(TWinControl* aparent);

    // --- public fields
    TqkEditBtn* btnauswahlbox = nullptr;
    TqkEditBtn* btndoc = nullptr;
    TqkEditBtn* btnexecute = nullptr;
    TStaticText* labelhint_ = nullptr;
    bool labelhintvisible = false;
    bool MitNull = false;
    bool LeerErlaubt = false;
    bool OhneEditMargins = false;
    // Its being assigned gives a disabled field the unlock button.
    TNotifyEvent onEntsperren;

    // --- virtual operations
    void SetEnabled(bool Value) override;
    void SetParent(TWinControl* AParent) override;
    virtual void UpdateEditMargins();
    virtual void eonenter(TObject* sender);
    virtual void eonexit(TObject* sender);

    // --- selection list
    void AddAuswahl(const String& s);
    void ClearAuswahl();
    void LoadAuswahl(const String& s, Integer dropdowncount, bool sorted);
    void SaveAuswahl(const String& s);
    void LoadAuswahlListe_(const String& s);
    void SaveAuswahlListe(bool autom, String& s);
    // The selection list (nullptr until the first value is added).
    TComboBox* Auswahlbox() const { return auswahlbox; }

    // --- side buttons, placeholder, accelerator letter
    void ShowBtnDoc(bool vis);
    void ShowBtnExecute(bool vis, bool executeextern, TNotifyEvent onexecute, TEditCharCase acharcase);
    TqkEditBtn* BtnEntsperren() const { return btnentsperren; }
    void eonchange(TObject* sender);
    void eonclick(TObject* sender);
    void showLabelHint(bool v, const String& caption, TqkForm* labelhintform);
    void AktualisiereLabelHint();
    void InitEnterExit();
    void Anpassung() { PositioniereButtons(this); }
    void ErstellePAccChar();
    void ZeigePAccChar(bool b);
    void EntfernePAccChar();
    TqkEditBtn* PAccChar() const { return pAccChar; }
    // The caption control emphasised while the edit has the focus.
    TLabel* GetFocusLabel() const { return FocusLabel; }
    TStaticText* GetFocusStaticText() const { return FocusStaticText; }

    // --- typed values (see qk_edit_werte.cpp)
    void SetValue(const qkstring255& s);
    void SetValue(const AnsiString& s);
    void SetValue(const String& s);
    void SetValue(const char16_t* s) { SetValue(String(s)); }
    void SetValue(Char c);
    void SetValue(AnsiChar c);
    void SetValue(Byte b);
    void SetValue(Word w);
    void SetValue(Integer l);
    void SetValue(const TReal48& r);
    void SetValue(long double e);
    void SetValue(double d);
    void SetValue(float s);
    Word GetValue(qkstring255& s, Integer maxlaenge);
    Word GetValue(AnsiString& s);
    Word GetValue(String& s);
    Word GetValue(Char& c);
    Word GetValue(AnsiChar& c);
    Word GetValueX(AnsiString& s) { return GetValue(s); }
    Word GetValueX(String& s) { return GetValue(s); }
    Word GetValueX(Char& c) { return GetValue(c); }
    Word GetValueX(AnsiChar& c) { return GetValue(c); }
    Word GetValueX(qkstring255& s);
    Word GetValueX(Byte& b);
    Word GetValueX(Word& w);
    Word GetValueX(Integer& l);
    Word GetValueX(TReal48& r);
    Word GetValueX(long double& e);
    Word GetValueX(double& d);
    Word GetValueX(float& s);
    void KorrekturDatumEingabe();
    void KorrekturZeitEingabe();

    // Refuses a typed digit that would take an integer value out of its type's range.
    void KeyPress(Char& Key) override;

protected:
    void Change() override;
    void VisibleChanging() override;
    void FontChanged() override;
    void Notification(TComponent* component, TOperation operation) override;
    // A design value in pixels of the edit's form (without a form: of the scaling engine).
    Integer Skaliert(Integer n, enumFontFaktor e = eFontFaktorWidth);
    // Lays out all side objects (the OnResize handler).
    void PositioniereButtons(TObject* sender);
    void ShowBtnEntsperren(bool b);
    void UpdateBtnAuswahl();
    void FindeFocusLabel();
    // Hooks OnResize and the four handlers the owner left free (when a side object is made).
    void HaengeHandlerEin(bool mitKeyDown);
    void RepaintButtons();
    // Typed reading: the text as a number of the edit's type; false when it is unreadable.
    bool LeseGanzzahl(Int64& v);
    // The number setter, by the edit's type.
    void SetzeZahl(double v);
    double LeseReal();

    qkeditdatatype FDataType = dtString;
    qkstring255 FPictureMask;
    Integer FTag2 = 0;
    double altextended = 0;
    double altdouble = 0;
    String altpicturemask;
    bool start = false;
    TComboBox* auswahlbox = nullptr;
    TAlignment fAlignment = taLeftJustify;
    TqkEditBtn* pAccChar = nullptr;
    TqkForm* Labelhintform = nullptr;
    TStaticText* FocusStaticText = nullptr;
    TLabel* FocusLabel = nullptr;
    TColor FocusLabelColor = 0;
    bool FocusLabelParentfont = false;
    TStyleElements FocusLabelStyleelements = 0;
    bool FocusLabelBold = false;
    bool FocusLabelTransparent = false;
    String FocusLabelFontName;
    Integer FocusLabelFontsize = 0;
    // Pixel height and width of the caption before the emphasis: a size in points need not
    // give the same pixels back, and the wider emphasised text must not be clipped.
    Integer FocusLabelFontHeight = 0;
    Integer FocusLabelWidth = -1;
    // The move of an Arial caption at entry, undone at exit.
    Integer FocusLabelVersatz = 0;
    // The emphasised font: a caption whose font differs at exit got a new one meanwhile (a
    // layout pass), which it keeps.
    Integer FocusLabelFontHeightBetont = 0;
    String FocusLabelFontNameBetont;
    bool stylechanged = false;
    TqkEditBtn* btnentsperren = nullptr;
    // The last number written, kept for a text that no longer reads as one of the edit's type.
    bool wertGeschrieben_ = false;
    double letzterWert_ = 0;
};

namespace kv::detail {
// The decimal reading of the edits: a comma is the decimal separator as well as the point.
// Answers the value and an error code (0: none); any character other than blank, ",", "-", "."
// and the digits gives 0 without error.
double StrToExtKomma(StringView s, Integer& fehler);
// The 6-byte real of stored records and double.
double Real48ZuDouble(const TReal48& r);
TReal48 DoubleZuReal48(double d);
}  // namespace kv::detail
