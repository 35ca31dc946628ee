// Message boxes, input queries and the system dialogs (open, save, folder, font, colour), with a
// process-wide test responder that answers any of them (and any modal form) the way a user would.
#pragma once

#include "platform/vcl/forms.h"

#include <functional>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// Buttons of a message box as a bit set.
enum TMsgDlgBtn : unsigned {
    mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10, mbRetry = 0x20,
    mbIgnore = 0x40, mbAll = 0x80, mbNoToAll = 0x100, mbYesToAll = 0x200, mbHelp = 0x400,
    mbClose = 0x800,
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbYesAllNoAllCancel = mbYes | mbYesToAll | mbNo | mbNoToAll | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;
constexpr TMsgDlgButtons mbAbortIgnore = mbAbort | mbIgnore;

// The modal result of a button (mbOK → mrOk …).
TModalResult ModalResultOf(TMsgDlgBtn button);
// The caption of a button ("&Yes", "OK" …).
String ButtonCaption(TMsgDlgBtn button);

// Shows a message box and answers the modal result of the button chosen. Closing the box answers
// the result of its cancel button (Cancel, else No, else OK). DefaultButton 0 picks OK, else Yes,
// else the first button.
Integer MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx,
                   TMsgDlgBtn DefaultButton = TMsgDlgBtn(0));
// The same with the box's top-left corner at screen position X, Y (-1 centres it).
Integer MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx,
                      Integer X, Integer Y, TMsgDlgBtn DefaultButton = TMsgDlgBtn(0));
// A box with the message and OK, captioned with the application's title.
void ShowMessage(const String& Msg);
// A box with a prompt and an edit; true and the text in Value when OK was chosen (Value is left
// as it was otherwise).
bool InputQuery(const String& ACaption, const String& APrompt, String& Value);
String InputBox(const String& ACaption, const String& APrompt, const String& ADefault);

enum TOpenOption : unsigned {
    ofReadOnly = 1u << 0, ofOverwritePrompt = 1u << 1, ofHideReadOnly = 1u << 2,
    ofNoChangeDir = 1u << 3, ofShowHelp = 1u << 4, ofNoValidate = 1u << 5,
    ofAllowMultiSelect = 1u << 6, ofExtensionDifferent = 1u << 7, ofPathMustExist = 1u << 8,
    ofFileMustExist = 1u << 9, ofCreatePrompt = 1u << 10, ofShareAware = 1u << 11,
    ofNoReadOnlyReturn = 1u << 12, ofNoTestFileCreate = 1u << 13, ofNoNetworkButton = 1u << 14,
    ofNoLongNames = 1u << 15, ofOldStyleDialog = 1u << 16, ofNoDereferenceLinks = 1u << 17,
    ofEnableIncludeNotify = 1u << 18, ofEnableSizing = 1u << 19, ofDontAddToRecent = 1u << 20,
    ofForceShowHidden = 1u << 21,
};
using TOpenOptions = unsigned;

// A file dialog. Filter is a "|"-separated list of display name and mask pairs ("ADIF files
// (*.adi)|*.adi|All files|*.*"), a mask may list patterns separated by ";"; FilterIndex is
// 1-based and gives back the filter chosen. Execute answers whether the user confirmed; then
// FileName holds the full path (Files all of them with ofAllowMultiSelect).
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner = nullptr);
    ~TOpenDialog() override;

    const String& FileName() const { return fileName_; }
    void SetFileName(const String& v) { fileName_ = v; }
    TStrings& Files() { return *files_; }
    const String& Filter() const { return filter_; }
    void SetFilter(const String& v) { filter_ = v; }
    Integer FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(Integer v) { filterIndex_ = v; }
    const String& InitialDir() const { return initialDir_; }
    void SetInitialDir(const String& v) { initialDir_ = v; }
    const String& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const String& v) { defaultExt_ = v; }
    const String& Title() const { return title_; }
    void SetTitle(const String& v) { title_ = v; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions v) { options_ = v; }

    virtual bool Execute();

protected:
    bool DoExecute(bool save);
    String fileName_;
    std::unique_ptr<TStringList> files_;
    String filter_;
    Integer filterIndex_ = 1;
    String initialDir_;
    String defaultExt_;
    String title_;
    TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool Execute() override;
};

// The display name / mask pairs of a "|" filter text (a trailing name without mask keeps an
// empty mask).
std::vector<std::pair<String, String>> ParseDialogFilter(const String& filter);

// Folder choice: true and the folder in Directory when confirmed (Directory is the start folder).
bool SelectDirectory(const String& Caption, const String& Root, String& Directory);

enum TFontDialogOption : unsigned { fdAnsiOnly = 1, fdTrueTypeOnly = 2, fdEffects = 4,
                                    fdFixedPitchOnly = 8, fdForceFontExist = 16, fdNoFaceSel = 32,
                                    fdNoSizeSel = 64, fdNoStyleSel = 128, fdScalableOnly = 256 };
using TFontDialogOptions = unsigned;

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* AOwner = nullptr);
    TFont& Font() { return font_; }
    TFontDialogOptions Options() const { return options_; }
    void SetOptions(TFontDialogOptions v) { options_ = v; }
    bool Execute();

private:
    TFont font_;
    TFontDialogOptions options_ = fdEffects;
};

enum TColorDialogOption : unsigned { cdFullOpen = 1, cdPreventFullOpen = 2, cdShowHelp = 4,
                                     cdSolidColor = 8, cdAnyColor = 16 };
using TColorDialogOptions = unsigned;

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* AOwner = nullptr);
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    TColorDialogOptions Options() const { return options_; }
    void SetOptions(TColorDialogOptions v) { options_ = v; }
    bool Execute();

private:
    TColor color_ = clBlack;
    TColorDialogOptions options_ = 0;
};

// Printer dialogs. Both work on the program's printer object (Printer()): a confirmed dialog
// makes the chosen printer current and gives it the chosen orientation and copies; choosing the
// PDF printer with a file name sets the file the PDF printer writes. Cancel changes nothing.
class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(TComponent* AOwner = nullptr);
    bool Execute();
};

enum TPrintRange { prAllPages, prSelection, prPageNums };
enum TPrintDialogOption : unsigned { poPrintToFile = 1, poPageNums = 2, poSelection = 4, poWarning = 8,
                                     poHelp = 16, poDisablePrintToFile = 32 };
using TPrintDialogOptions = unsigned;

// The print dialog also offers the page range (FromPage..ToPage within MinPage..MaxPage, when
// poPageNums is set) and keeps the choice in its own properties, as the caller prints the pages.
class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* AOwner = nullptr);
    Integer Copies() const { return copies_; }
    void SetCopies(Integer v) { copies_ = v; }
    Integer FromPage() const { return fromPage_; }
    void SetFromPage(Integer v) { fromPage_ = v; }
    Integer ToPage() const { return toPage_; }
    void SetToPage(Integer v) { toPage_ = v; }
    Integer MinPage() const { return minPage_; }
    void SetMinPage(Integer v) { minPage_ = v; }
    Integer MaxPage() const { return maxPage_; }
    void SetMaxPage(Integer v) { maxPage_ = v; }
    TPrintRange PrintRange() const { return printRange_; }
    void SetPrintRange(TPrintRange v) { printRange_ = v; }
    TPrintDialogOptions Options() const { return options_; }
    void SetOptions(TPrintDialogOptions v) { options_ = v; }
    bool Execute();

private:
    Integer copies_ = 0;  // 0: the printer's
    Integer fromPage_ = 0, toPage_ = 0, minPage_ = 0, maxPage_ = 0;
    TPrintRange printRange_ = prAllPages;
    TPrintDialogOptions options_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Test responder: while installed, every dialog, message box and modal form is handed to it
// instead of waiting for a user.

// dkMenu: a pop-up menu is open; answer the caption of the item to choose (a sub-item as
// "Parent|Item"), or nothing to dismiss the menu.
// dkPrinterSetup, dkPrint: the printer dialogs; the request lists the printers (Printers) and
// names the current one (Value), with its orientation, copies and the page range.
enum TDialogKind { dkMessage, dkInput, dkOpenFile, dkSaveFile, dkFolder, dkFont, dkColor, dkForm, dkMenu,
                   dkPrinterSetup, dkPrint };

struct TDialogRequest {
    TDialogKind Kind = dkMessage;
    String Caption;
    String Text;                       // message text or prompt
    TMsgDlgType DlgType = mtCustom;    // message boxes
    TMsgDlgButtons Buttons = 0;        // message boxes
    String Value;                      // input default, start file name or start folder
    String Filter;                     // file dialogs
    Integer FilterIndex = 1;
    String InitialDir;
    TOpenOptions Options = 0;          // file dialogs; the print dialog's TPrintDialogOptions
    String FontName;                   // font dialog
    Integer FontSize = 0;
    TColor Color = clBlack;            // colour dialog
    TCustomForm* Form = nullptr;       // modal forms
    class TPopupMenu* Menu = nullptr;  // pop-up menus
    std::vector<String> Printers;      // printer dialogs
    bool Landscape = false;
    Integer Copies = 0;
    Integer FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
};

struct TDialogAnswer {
    // False: the responder leaves this one to the real dialog.
    bool Answered = true;
    // The button chosen by its modal result (mrNone: use Button) ...
    TModalResult Result = mrNone;
    // ... or by its caption ("&" and case are ignored). For a modal form, the form's button
    // with this caption is clicked.
    String Button;
    String Value;                      // typed text / file name / folder
    std::vector<String> Files;         // several file names (ofAllowMultiSelect)
    Integer FilterIndex = 0;           // 0 keeps the dialog's
    String FontName;
    Integer FontSize = 0;
    TFontStyles FontStyle = 0;
    TColor FontColor = clBlack;
    TColor Color = clBlack;
    // Printer dialogs: the printer to choose by name (empty keeps the current one; Value then
    // names the PDF printer's file), the orientation (-1 keeps, 0 portrait, 1 landscape), the
    // copies (0 keeps) and the page range (FromPage 0 keeps all pages).
    String Printer;
    Integer Orientation = -1;
    Integer Copies = 0;
    Integer FromPage = 0, ToPage = 0;
};

using TDialogResponder = std::function<TDialogAnswer(const TDialogRequest& request)>;
// Installs the responder (an empty function removes it) and answers the previous one.
TDialogResponder SetDialogResponder(TDialogResponder responder);
bool DialogResponderInstalled();
