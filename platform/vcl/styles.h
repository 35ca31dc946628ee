// Visual styles: named colour tables (read from the data folder) for the whole application or a
// single control, the style services that answer style, font, system and element colours, style
// hooks by control class, and the process-wide switch that styles system dialogs.
//
// A control paints in the style named by its StyleName, else in its parent's, else in the
// application's active style. Under a style other than the system style "Windows", the system
// colours of a control's Color (with seClient) and Font.Color (with seFont) show in the style's
// colours; other colours stay as set.
#pragma once

#include "platform/vcl/controls.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class EStyleEngineException : public Exception {
public:
    using Exception::Exception;
};

// Sent to every control when the style it paints in changed.
constexpr UINT CM_STYLECHANGED = CM_BASE + 87;

// The name lists below are also the keys of the style files.
#define KV_STYLE_COLORS(X)                                                                                   \
    X(scBorder) X(scButtonDisabled) X(scButtonFocused) X(scButtonHot) X(scButtonNormal) X(scButtonPressed)    \
    X(scCategoryButtons) X(scCategoryButtonsGradientBase) X(scCategoryButtonsGradientEnd)                     \
    X(scCategoryPanelGroup) X(scComboBox) X(scComboBoxDisabled) X(scEdit) X(scEditDisabled) X(scGrid)         \
    X(scGenericBackground) X(scGenericGradientBase) X(scGenericGradientEnd) X(scHintGradientBase)             \
    X(scHintGradientEnd) X(scListBox) X(scListBoxDisabled) X(scListView) X(scPanel) X(scPanelDisabled)        \
    X(scSplitter) X(scToolBarGradientBase) X(scToolBarGradientEnd) X(scTreeView) X(scWindow)

#define KV_STYLE_FONTS(X)                                                                                     \
    X(sfButtonTextDisabled) X(sfButtonTextFocused) X(sfButtonTextHot) X(sfButtonTextNormal)                   \
    X(sfButtonTextPressed) X(sfCaptionTextInactive) X(sfCaptionTextNormal) X(sfEditBoxTextDisabled)           \
    X(sfEditBoxTextFocused) X(sfEditBoxTextHot) X(sfEditBoxTextNormal) X(sfEditBoxTextSelected)               \
    X(sfGridItemFixedHot) X(sfGridItemFixedNormal) X(sfGridItemFixedPressed) X(sfGridItemNormal)              \
    X(sfGridItemSelected) X(sfGroupBoxTextDisabled) X(sfGroupBoxTextNormal) X(sfListItemTextDisabled)         \
    X(sfListItemTextFocused) X(sfListItemTextHot) X(sfListItemTextNormal) X(sfListItemTextSelected)           \
    X(sfMenuItemTextDisabled) X(sfMenuItemTextHot) X(sfMenuItemTextNormal) X(sfMenuItemTextSelected)          \
    X(sfPanelTextDisabled) X(sfPanelTextNormal) X(sfPopupMenuItemTextDisabled) X(sfPopupMenuItemTextHot)      \
    X(sfPopupMenuItemTextNormal) X(sfPopupMenuItemTextSelected) X(sfStatusPanelTextDisabled)                  \
    X(sfStatusPanelTextNormal) X(sfTabTextActiveDisabled) X(sfTabTextActiveHot) X(sfTabTextActiveNormal)      \
    X(sfTabTextInactiveDisabled) X(sfTabTextInactiveHot) X(sfTabTextInactiveNormal) X(sfTextLabelDisabled)    \
    X(sfTextLabelNormal) X(sfToolItemTextDisabled) X(sfToolItemTextHot) X(sfToolItemTextNormal)               \
    X(sfToolItemTextSelected) X(sfTreeItemTextDisabled) X(sfTreeItemTextNormal) X(sfTreeItemTextSelected)     \
    X(sfWindowTextDisabled) X(sfWindowTextNormal)

#define KV_THEMED_BUTTON(X) \
    X(tbPushButtonNormal) X(tbPushButtonHot) X(tbPushButtonPressed) X(tbPushButtonDisabled) X(tbPushButtonDefaulted)
#define KV_THEMED_EDIT(X) \
    X(teEditTextNormal) X(teEditTextHot) X(teEditTextSelected) X(teEditTextDisabled) X(teEditTextFocused) \
    X(teEditTextReadOnly)
#define KV_THEMED_GRID(X) \
    X(tgCellNormal) X(tgCellSelected) X(tgFixedCellNormal) X(tgFixedCellHot) X(tgFixedCellPressed) X(tgGridRoot)
#define KV_THEMED_MENU(X)                                                                                 \
    X(tmMenuItemNormal) X(tmMenuItemSelected) X(tmMenuItemDisabled) X(tmMenuBarBackground)                \
    X(tmMenuBarItemNormal) X(tmMenuBarItemHot) X(tmMenuBarItemPushed) X(tmMenuBarItemDisabled)            \
    X(tmPopupBackground) X(tmPopupItemNormal) X(tmPopupItemHot) X(tmPopupItemDisabled) X(tmPopupSeparator) \
    X(tmPopupCheckNormal) X(tmPopupSubMenuNormal)
#define KV_THEMED_PANEL(X) X(tpPanelBackground) X(tpPanelBevel)
#define KV_THEMED_TOOLBAR(X) \
    X(ttbButtonNormal) X(ttbButtonHot) X(ttbButtonPressed) X(ttbButtonDisabled) X(ttbButtonChecked) X(ttbSeparatorNormal)

#define KV_ENUM_ENTRY(n) n,
enum TStyleColor { KV_STYLE_COLORS(KV_ENUM_ENTRY) };
enum TStyleFont { KV_STYLE_FONTS(KV_ENUM_ENTRY) };
enum TThemedButton { tbButtonDontCare, KV_THEMED_BUTTON(KV_ENUM_ENTRY) };
enum TThemedEdit { teEditDontCare, KV_THEMED_EDIT(KV_ENUM_ENTRY) };
enum TThemedGrid { tgDontCare, KV_THEMED_GRID(KV_ENUM_ENTRY) };
enum TThemedMenu { tmMenuDontCare, KV_THEMED_MENU(KV_ENUM_ENTRY) };
enum TThemedPanel { tpPanelDontCare, KV_THEMED_PANEL(KV_ENUM_ENTRY) };
enum TThemedToolBar { ttbToolBarDontCare, KV_THEMED_TOOLBAR(KV_ENUM_ENTRY) };
#undef KV_ENUM_ENTRY

enum TThemedElement { teButton, teEdit, teGrid, teMenu, tePanel, teToolBar };
// Which colour of an element: its fill, its text or its frame.
enum TElementColor { ecBorderColor, ecFillColor, ecTextColor };

struct TThemedElementDetails {
    TThemedElement Element = teButton;
    Integer Part = 0;   // always 0 here
    Integer State = 0;  // the value of the element's enumeration
};

// One style: its colour tables and what is drawn from them.
class TCustomStyleServices {
public:
    explicit TCustomStyleServices(const String& name);
    const String& Name() const { return name_; }
    bool IsSystemStyle() const;
    bool Enabled() const { return true; }
    bool Available() const { return true; }

    // clNone where the style defines no such colour.
    TColor GetStyleColor(TStyleColor color) const;
    TColor GetStyleFontColor(TStyleFont font) const;
    // A system colour (clBtnFace …) as this style shows it; other colours come back unchanged.
    // The system style answers every colour unchanged.
    TColor GetSystemColor(TColor color) const;

    static TThemedElementDetails GetElementDetails(TThemedButton v) { return {teButton, 0, Integer(v)}; }
    static TThemedElementDetails GetElementDetails(TThemedEdit v) { return {teEdit, 0, Integer(v)}; }
    static TThemedElementDetails GetElementDetails(TThemedGrid v) { return {teGrid, 0, Integer(v)}; }
    static TThemedElementDetails GetElementDetails(TThemedMenu v) { return {teMenu, 0, Integer(v)}; }
    static TThemedElementDetails GetElementDetails(TThemedPanel v) { return {tePanel, 0, Integer(v)}; }
    static TThemedElementDetails GetElementDetails(TThemedToolBar v) { return {teToolBar, 0, Integer(v)}; }
    // Sets color and answers true when the style defines that colour of the element; leaves color
    // alone and answers false otherwise.
    bool GetElementColor(const TThemedElementDetails& details, TElementColor which, TColor& color) const;
    // Fills the rectangle in the element's fill colour and frames it in its border colour (each
    // where the style defines one).
    void DrawElement(TCanvas& canvas, const TThemedElementDetails& details, const TRect& r) const;

    // Changes one style colour of the loaded style (restyles the windows when it is in use).
    void SetStyleColor(TStyleColor color, TColor value);
    void SetStyleFontColor(TStyleFont font, TColor value);

    // For the loader.
    bool SetEntry(const std::string& section, const std::string& key, TColor value);

private:
    String name_;
    std::vector<TColor> styleColors_;
    std::vector<TColor> fontColors_;
    std::vector<TColor> systemColors_;  // by COLOR_ index
    // [element][state][TElementColor]
    std::vector<std::vector<std::array<TColor, 3>>> elements_;
};

// The application's active style, and the style a control paints in.
TCustomStyleServices& StyleServices();
TCustomStyleServices& StyleServices(const TControl* control);

class TStyleHook;
using TStyleHookFactory = std::function<std::unique_ptr<TStyleHook>(TWinControl*)>;

class TStyleManager {
public:
    // Style files (*.style) are read from the data folder on first use; "Windows", the system
    // style, is always there.
    static std::vector<String> StyleNames();
    // nullptr for a name no loaded style has.
    static TCustomStyleServices* Style(const String& name);
    static TCustomStyleServices& ActiveStyle();
    static TCustomStyleServices& SystemStyle();
    static bool IsCustomStyleActive() { return !ActiveStyle().IsSystemStyle(); }
    // Makes the named style the application's and restyles every form; false (after an error
    // message when ShowErrorDialog) for an unknown name, leaving the active style.
    static bool TrySetStyle(const String& name, bool ShowErrorDialog = true);
    // Raises EStyleEngineException for an unknown name.
    static void SetStyle(const String& name);
    // Reads a style file and adds its style; raises EStyleEngineException when the file is no style
    // file or a style of that name is loaded already. IsValidStyle only checks.
    static TCustomStyleServices& LoadFromFile(const String& fileName);
    static bool IsValidStyle(const String& fileName);

    // Style hooks by control class (and its descendants). Registering the same pair twice raises
    // EStyleEngineException. The hook of the nearest registered class wins: an exact class match,
    // else the one registered last.
    template <class TControlClass, class THook>
    static void RegisterStyleHook() {
        RegisterStyleHook(std::type_index(typeid(TControlClass)), std::type_index(typeid(THook)),
                          [](const TControl* c) { return dynamic_cast<const TControlClass*>(c) != nullptr; },
                          [](TWinControl* c) -> std::unique_ptr<TStyleHook> { return std::make_unique<THook>(c); });
    }
    template <class TControlClass, class THook>
    static void UnRegisterStyleHook() {
        UnRegisterStyleHook(std::type_index(typeid(TControlClass)), std::type_index(typeid(THook)));
    }
    // The hook for a control, or nullptr when no registered class matches.
    static std::unique_ptr<TStyleHook> CreateStyleHook(TWinControl* control);
    static bool HasStyleHook(const TControl* control);

    static void RegisterStyleHook(std::type_index controlClass, std::type_index hookClass,
                                  std::function<bool(const TControl*)> matches, TStyleHookFactory create);
    static void UnRegisterStyleHook(std::type_index controlClass, std::type_index hookClass);
    // Counts changes of the hook table (controls that hold a hook renew it when it changed).
    static unsigned HookGeneration();
};

// What a style paints of a control in place of the system. The window frames are the window
// manager's: PaintNC is accepted but never called.
class TStyleHook {
public:
    explicit TStyleHook(TWinControl* AControl) : control_(AControl) {}
    virtual ~TStyleHook() = default;
    TWinControl* Control() const { return control_; }
    TCustomStyleServices& StyleServices() const { return ::StyleServices(control_); }
    virtual void Paint(TCanvas& Canvas) { (void)Canvas; }
    virtual void PaintNC(TCanvas& Canvas) { (void)Canvas; }
    void Invalidate() { if (control_) control_->Invalidate(); }

private:
    TWinControl* control_;
};

class TFormStyleHook : public TStyleHook {
public:
    using TStyleHook::TStyleHook;
};

// Paints a push button (TButton and descendants) in the style: the face by state, then the
// button's picture and caption. The button keeps the state and calls Paint.
class TButtonStyleHook : public TStyleHook {
public:
    using TStyleHook::TStyleHook;
    void Paint(TCanvas& Canvas) override { DrawButton(Canvas, mouseInControl_); }
    bool MouseInControl() const { return mouseInControl_; }
    bool Pressed() const { return pressed_; }
    bool Focused() const { return focused_; }
    void SetState(bool mouseInControl, bool pressed, bool focused) {
        mouseInControl_ = mouseInControl;
        pressed_ = pressed;
        focused_ = focused;
    }

protected:
    virtual void DrawButton(TCanvas& ACanvas, bool AMouseInControl);

private:
    bool mouseInControl_ = false, pressed_ = false, focused_ = false;
};

// The process-wide switch under which system dialogs (file, font, colour, printer) take the
// active style's colours; off, they show the plain system colours. On at start.
class TSysStyleManager {
public:
    static bool Enabled();
    static void SetEnabled(bool v);
};
