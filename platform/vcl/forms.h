// Forms, the application object and the screen: showing and closing windows (also modally),
// the message loop with idle time and posted messages, monitors, fonts, cursors, context help by
// number and screenshots of shown forms.
#pragma once

#include "platform/vcl/controls.h"

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

// Fixed answers about the system: a Windows 10 (build 19045) desktop at 96 pixels per inch.
constexpr Integer Win32Platform = 2;  // VER_PLATFORM_WIN32_NT
constexpr Integer Win32MajorVersion = 10;
constexpr Integer Win32MinorVersion = 0;
constexpr Integer Win32BuildNumber = 19045;
constexpr bool CheckWin32Version(Integer major, Integer minor = 0) {
    return Win32MajorVersion > major || (Win32MajorVersion == major && Win32MinorVersion >= minor);
}

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TDefaultMonitor { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };
enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TMonitor {
public:
    Integer MonitorNum = 0;
    TRect BoundsRect;
    TRect WorkareaRect;
    bool Primary = false;
    Integer PixelsPerInch = ScreenPixelsPerInch;
    Integer Left() const { return BoundsRect.Left; }
    Integer Top() const { return BoundsRect.Top; }
    Integer Width() const { return BoundsRect.Width(); }
    Integer Height() const { return BoundsRect.Height(); }
};

class TMainMenu;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // Show makes the form visible and brings it to the front (OnCreate first if it has not run,
    // then placement by Position, OnShow); Hide runs OnHide.
    void Show();
    void Hide();
    // OnCloseQuery, then OnClose with caHide (caFree for forms that free themselves); caHide hides,
    // caFree releases, caNone keeps the form. A modal form gets ModalResult mrCancel instead.
    void Close();
    bool CloseQuery();
    // Shows the form modally and answers its ModalResult; setting a ModalResult other than mrNone
    // ends it. Raises EInvalidOperation for a form that is visible already.
    TModalResult ShowModal();
    // Frees the form later, from the message loop (safe inside the form's own handlers).
    void Release();
    // Runs OnCreate once (CreateForm and the first Show do this).
    void DoCreate();

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult v);
    bool IsModal() const { return modal_; }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle v);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons v);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition v) { position_ = v; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState v);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle v);
    TDefaultMonitor DefaultMonitor() const { return defaultMonitor_; }
    void SetDefaultMonitor(TDefaultMonitor v) { defaultMonitor_ = v; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    bool Scaled() const { return scaled_; }
    void SetScaled(bool v) { scaled_ = v; }
    Integer PixelsPerInch() const { return ScreenPixelsPerInch; }
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool v);
    Byte AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(Byte v);

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* c);
    // True while the form is the active window of the application.
    bool Active() const { return active_; }
    TMonitor* Monitor() const;
    TCanvas& Canvas() { return *canvas_; }
    // The main menu, shown as a bar above the client area (which it takes from the window's
    // height); its short cuts run before the controls see the key.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);

    void SetVisible(bool v) override;
    void SetParent(TWinControl* AParent) override;
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetFocus() override;
    bool CanFocus() const override;

    // Width and height of the frame around the client area (caption included in the top part).
    void NonClientSize(Integer& left, Integer& top, Integer& right, Integer& bottom) const;

    // Enter on a default button (or the focused button) and Escape on a cancel button: answers
    // whether the key was used.
    bool DialogKey(Word Key, TShiftState Shift, TWinControl* focused);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // Runs at the start of the form's destruction (derived parts are gone by then: keep it to
    // plain clean-up of captured state).
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPaint;

    // For the native side.
    void NativeActivated(bool active);
    void NativeCloseRequest();
    void NativeResized(Integer clientW, Integer clientH);
    void NativeMoved(Integer x, Integer y);
    void FocusChanged(TWinControl* c);
    // A window control inside the form goes: the focus the form keeps inside it is forgotten.
    void ForgetFocusIn(const TWinControl* c);
    // Counts the focus moves FocusChanged has begun.
    unsigned FocusMoves() const { return focusMoves_; }
    void PaintWindow();

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void DefaultHandler(TMessage& Message) override;
    void SetTextValue(const String& v) override;
    void ApplyGeometry() override;
    void VisibleChanged() override;
    void ApplyWindowFlags();
    void MenuBarChanged();
    void PlaceByPosition();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    void CloseModal();

    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    void* modalLoop_ = nullptr;
    bool created_ = false;
    bool releasing_ = false;
    bool showing_ = false;  // inside Show/Hide (native visibility follows)
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDefaultPosOnly;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    TDefaultMonitor defaultMonitor_ = dmActiveForm;
    bool keyPreview_ = false;
    bool scaled_ = true;
    bool alphaBlend_ = false;
    Byte alphaBlendValue_ = 255;
    bool active_ = false;
    bool placed_ = false;
    TWinControl* activeControl_ = nullptr;
    TWinControl* enteredControl_ = nullptr;  // the deepest control whose OnEnter ran last
    unsigned focusMoves_ = 0;
    TMainMenu* menu_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

using HCURSOR = NativeUInt;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates the window system's application (once).
    void Initialize();
    // Creates a form owned by the application; the first one becomes MainForm.
    template <class T>
    void CreateForm(T*& Reference) {
        Initialize();
        Reference = new T(this);
        FormCreated(Reference);
    }
    // Shows the main form and runs the message loop until Terminate (or the main form closes).
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles every waiting event and message, then answers.
    void ProcessMessages();
    // Waits for the next event, handles it, and runs the idle handling when nothing waits.
    void HandleMessage();

    const String& Title() const { return title_; }
    void SetTitle(const String& v);
    TCustomForm* MainForm() const { return mainForm_; }
    void SetMainForm(TCustomForm* f) { mainForm_ = f; }
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool v) { showMainForm_ = v; }
    const String& HelpFile() const { return helpFile_; }
    void SetHelpFile(const String& v) { helpFile_ = v; }
    String ExeName() const;
    bool Active() const;
    // The application's own (hidden) window: messages posted to it reach OnMessage.
    HWND Handle();
    Integer ModalLevel() const { return modalLevel_; }

    // Opens the help page of the context number (see SetHelpOpener); false when unknown.
    bool HelpContext(Integer context);

    // Called inside a catch block: OnException when set, otherwise the exception's message in a
    // message box. EAbort is passed over silently.
    void HandleException(TObject* Sender);
    void ShowException(const std::exception& e);

    void Minimize();
    void Restore();
    void BringToFront();

    std::function<void(TMsg& Msg, bool& Handled)> OnMessage;
    std::function<void(TObject* Sender, bool& Done)> OnIdle;
    std::function<void(TObject* Sender, const std::exception& E)> OnException;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // For the window layer.
    void DoIdle();
    void EnterModal() { ++modalLevel_; }
    void LeaveModal() { --modalLevel_; }

private:
    void FormCreated(TCustomForm* f);
    String title_;
    String helpFile_;
    TCustomForm* mainForm_ = nullptr;
    bool showMainForm_ = true;
    bool terminated_ = false;
    bool inIdle_ = false;
    Integer modalLevel_ = 0;
    void* runLoop_ = nullptr;
    TWinControl* window_ = nullptr;
};

extern TApplication* Application;

// A monitor as a test describes it.
struct TMonitorInfo {
    TRect Bounds;
    TRect WorkArea;
    bool Primary = false;
};

class TScreen : public TComponent {
public:
    TScreen();
    ~TScreen() override;

    Integer FormCount() const { return static_cast<Integer>(forms_.size()); }
    TCustomForm* Forms(Integer index) const;
    TCustomForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const;
    // Installed font families, sorted.
    TStrings& Fonts();

    Integer MonitorCount() const;
    TMonitor* Monitors(Integer index) const;
    TMonitor* PrimaryMonitor() const;
    TMonitor* MonitorFromPoint(const TPoint& p, TMonitorDefaultTo def = mdNearest) const;
    TMonitor* MonitorFromRect(const TRect& r, TMonitorDefaultTo def = mdNearest) const;
    TMonitor* MonitorFromWindow(HWND h, TMonitorDefaultTo def = mdNearest) const;
    // Replaces the monitors the window system reports (tests); an empty list goes back to them.
    void SetMonitorList(const std::vector<TMonitorInfo>& monitors);

    // The primary monitor.
    Integer Width() const;
    Integer Height() const;
    TRect WorkAreaRect() const;
    Integer WorkAreaLeft() const { return WorkAreaRect().Left; }
    Integer WorkAreaTop() const { return WorkAreaRect().Top; }
    Integer WorkAreaWidth() const { return WorkAreaRect().Width(); }
    Integer WorkAreaHeight() const { return WorkAreaRect().Height(); }
    // All monitors together.
    TRect DesktopRect() const;
    Integer DesktopLeft() const { return DesktopRect().Left; }
    Integer DesktopTop() const { return DesktopRect().Top; }
    Integer DesktopWidth() const { return DesktopRect().Width(); }
    Integer DesktopHeight() const { return DesktopRect().Height(); }
    Integer PixelsPerInch() const { return ScreenPixelsPerInch; }

    // The application-wide cursor (crDefault: each control's own).
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    // Registered cursors by number (LoadCursorFromFile gives the handles); 0 for none.
    HCURSOR Cursors(TCursor index) const;
    void SetCursors(TCursor index, HCURSOR cursor);

    TNotifyEvent OnActiveFormChange;
    TNotifyEvent OnActiveControlChange;

    // For the window layer.
    void AddForm(TCustomForm* f);
    void RemoveForm(TCustomForm* f);
    void SetActiveForm(TCustomForm* f);
    void UpdateMonitors() const;

private:
    std::vector<TCustomForm*> forms_;
    TCustomForm* activeForm_ = nullptr;
    std::unique_ptr<TStringList> fonts_;
    mutable std::vector<std::unique_ptr<TMonitor>> monitors_;
    std::vector<TMonitorInfo> testMonitors_;
    TCursor cursor_ = crDefault;
    std::map<TCursor, HCURSOR> cursors_;
};

extern TScreen* Screen;

// Loads a cursor picture (any picture format; hot spot at its centre); 0 when unreadable.
HCURSOR LoadCursorFromFile(const String& fileName);

// --- context help
// Help pages are looked up in "helpmap.txt" beside Application's HelpFile (lines
// "number=page.html", "#" starts a comment) and opened through the opener (default: the system
// browser) with the page's file: address.
void SetHelpOpener(std::function<bool(const String& url)> opener);
// The page file of a context number, empty when unknown.
String HelpPageOf(Integer context);

// --- screenshots
// Saves a PNG of the shown form as <name>.png in the folder named by KORVANE_SCREENS; false when
// the variable is not set or the picture cannot be written.
bool SaveFormScreenshot(TCustomForm* form, const String& name);
// Called after a form has become visible (Show and ShowModal); an empty function removes it.
void SetFormShownHook(std::function<void(TCustomForm*)> hook);

// --- translucency
// Whether the desktop shows a top-level window's AlphaBlend as translucency: false on X11 while no
// compositing manager owns the selection "_NET_WM_CM_S0" and on the offscreen platform, which draw
// such a window opaque. UI thread.
bool FensterTransparenzVerfuegbar();
// Tests: true or false fixes the answer of FensterTransparenzVerfuegbar, nullopt hands it back to
// the desktop. UI thread.
void SetzeFensterTransparenzFuerTest(std::optional<bool> verfuegbar);
// The screen as the desktop shows it now: the visible top-level windows in the order they were
// shown, each with its AlphaBlendValue where FensterTransparenzVerfuegbar says so and opaque
// elsewhere, over black. False when nothing is shown. UI thread.
bool ScreenPicture(TBitmap& into);
// Saves ScreenPicture as <name>.png in the folder named by KORVANE_SCREENS, like SaveFormScreenshot.
bool SaveScreenScreenshot(const String& name);
