// Styles: the style files, the style manager, style services, hooks and the system-dialog switch.
#include "platform/vcl/styles.h"

#include "platform/gfx/color_math.h"
#include "platform/sys/program_folder.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

// This name is more than a label: IsSystemStyle compares against it, and Reg makes sure that a
// style of this name is present.
const String kSystemStyle = u"Windows";

// Turns each entry of the KV_ lists into its own spelling as a string, so the names a style file
// may use follow those lists.
#define KV_NAME_ENTRY(n) #n,
// The position of a name is also its slot in styleColors_. The getters index that vector by the
// enum value, so list order and enum order must agree; the same goes for the fonts below.
const char* const kStyleColorNames[] = {KV_STYLE_COLORS(KV_NAME_ENTRY)};
const char* const kStyleFontNames[] = {KV_STYLE_FONTS(KV_NAME_ENTRY)};
// Element names by TThemedElement; index 0 of each list is the "don't care" state.
const std::vector<std::vector<std::string>> kElementNames = {
    {"", KV_THEMED_BUTTON(KV_NAME_ENTRY)}, {"", KV_THEMED_EDIT(KV_NAME_ENTRY)},
    {"", KV_THEMED_GRID(KV_NAME_ENTRY)},   {"", KV_THEMED_MENU(KV_NAME_ENTRY)},
    {"", KV_THEMED_PANEL(KV_NAME_ENTRY)},  {"", KV_THEMED_TOOLBAR(KV_NAME_ENTRY)},
};
#undef KV_NAME_ENTRY

// Maps the keys of the [SystemColors] section to slots of systemColors_. Several Windows constants
// are not in slot order here, so the index is stored with the name instead of being taken from the
// position.
const std::pair<const char*, int> kSystemColorNames[] = {
    {"clScrollBar", COLOR_SCROLLBAR}, {"clBackground", COLOR_BACKGROUND},
    {"clActiveCaption", COLOR_ACTIVECAPTION}, {"clInactiveCaption", COLOR_INACTIVECAPTION},
    {"clMenu", COLOR_MENU}, {"clWindow", COLOR_WINDOW}, {"clWindowFrame", COLOR_WINDOWFRAME},
    {"clMenuText", COLOR_MENUTEXT}, {"clWindowText", COLOR_WINDOWTEXT}, {"clCaptionText", COLOR_CAPTIONTEXT},
    {"clActiveBorder", COLOR_ACTIVEBORDER}, {"clInactiveBorder", COLOR_INACTIVEBORDER},
    {"clAppWorkSpace", COLOR_APPWORKSPACE}, {"clHighlight", COLOR_HIGHLIGHT},
    {"clHighlightText", COLOR_HIGHLIGHTTEXT}, {"clBtnFace", COLOR_BTNFACE}, {"clBtnShadow", COLOR_BTNSHADOW},
    {"clGrayText", COLOR_GRAYTEXT}, {"clBtnText", COLOR_BTNTEXT},
    {"clInactiveCaptionText", COLOR_INACTIVECAPTIONTEXT}, {"clBtnHighlight", COLOR_BTNHIGHLIGHT},
    {"cl3DDkShadow", COLOR_3DDKSHADOW}, {"cl3DLight", COLOR_3DLIGHT}, {"clInfoText", COLOR_INFOTEXT},
    {"clInfoBk", COLOR_INFOBK}, {"clHotLight", COLOR_HOTLIGHT},
    {"clGradientActiveCaption", COLOR_GRADIENTACTIVECAPTION},
    {"clGradientInactiveCaption", COLOR_GRADIENTINACTIVECAPTION}, {"clMenuHighlight", COLOR_MENUHILIGHT},
    {"clMenuBar", COLOR_MENUBAR},
};
// Must stay above the highest index in the table before it, because SetEntry uses those indices
// directly as positions in systemColors_.
constexpr int kSystemColorCount = 31;

// A system colour carries 0xFF in its top byte and its index in the low byte. The cast to unsigned
// keeps the mask and the comparison clear of the sign bit.
bool IsSystemColor(TColor c) { return (unsigned(c) & 0xFF000000u) == 0xFF000000u; }

// Takes the table by reference so that its length N is deduced; a linear search returns the first
// match, or -1 for an unknown name.
template <size_t N>
int IndexOf(const char* const (&names)[N], const std::string& key) {
    for (size_t i = 0; i < N; ++i)
        if (key == names[i]) return int(i);
    return -1;
}

// Also drops '\r', so files with CRLF line ends parse the same where getline leaves that character
// in place. A string of blanks gives an empty one.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// "#RRGGBB" as a colour.
std::optional<TColor> ParseColor(const std::string& v) {
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        char ch = v[i];
        unsigned d;
        if (ch >= '0' && ch <= '9') d = unsigned(ch - '0');
        else if (ch >= 'a' && ch <= 'f') d = unsigned(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F') d = unsigned(ch - 'A' + 10);
        else return std::nullopt;
        // Each hex digit shifts the value by four bits. For "#1A2B3C" the first two digits give 1
        // * 16 + 10 = 26, and the whole is 0x1A2B3C.
        rgb = rgb * 16 + d;
    }
    // Splits the value into channels again, since the file puts red first while RGB() packs red
    // into the low byte: 0x1A2B3C becomes red 26, green 43, blue 60.
    return RGB(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// Reads a style file; nullptr (with the reason) when it is none.
std::unique_ptr<TCustomStyleServices> ReadStyleFile(const std::filesystem::path& file, String& error) {
    std::ifstream in(file);
    if (!in) {
        error = u"Style file cannot be read: " + Utf8ToString(file.string());
        return nullptr;
    }
    std::unique_ptr<TCustomStyleServices> style;
    std::string section, line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        line = Trim(line);
        // The '#' test looks at the start of the trimmed line only, so a colour value after '=' is
        // not taken for a comment.
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        size_t eq = line.find('=');
        // A line without '=' becomes a key with an empty value. That passes neither the Name test
        // nor ParseColor, so the line is reported as invalid instead of being skipped.
        std::string key = eq == std::string::npos ? line : Trim(line.substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
        bool ok = false;
        // Name must come before any section and before any colour entry, because the style object
        // is created here. A second Name line finds style already set, falls through to SetEntry
        // with an empty section and is rejected.
        if (section.empty() && key == "Name" && !value.empty() && !style) {
            style = std::make_unique<TCustomStyleServices>(Utf8ToString(value));
            ok = true;
        } else if (style) {
            // A repeated entry simply overwrites the earlier one, so the last line for a key wins.
            if (auto c = ParseColor(value)) ok = style->SetEntry(section, key, *c);
        }
        // One bad line rejects the whole file; the half-filled style is destroyed on return and
        // the caller gets the file name and the line number.
        if (!ok) {
            error = u"Invalid style file " + Utf8ToString(file.filename().string()) + u", line " + IntToStr(lineNo);
            return nullptr;
        }
    }
    if (!style) error = u"Style file without a name: " + Utf8ToString(file.string());
    return style;
}

// One registered hook. The pair of controlClass and hookClass identifies it for registering and
// unregistering, matches decides whether it fits a control that is not exactly of controlClass,
// and create builds the hook object.
struct HookEntry {
    std::type_index controlClass;
    std::type_index hookClass;
    std::function<bool(const TControl*)> matches;
    TStyleHookFactory create;
};

// The state shared by the functions here. It owns the styles; active points to one of them. As the
// vector holds unique_ptrs, a style keeps its address when the vector grows, so pointers and
// references handed out by TStyleManager survive a later LoadFromFile.
struct Registry {
    std::vector<std::unique_ptr<TCustomStyleServices>> styles;
    TCustomStyleServices* active = nullptr;
    std::vector<HookEntry> hooks;
    unsigned hookGeneration = 0;
    bool sysStyles = true;
    std::optional<QPalette> systemPalette;  // the application's palette before any style
};

// Loads the style folder and the built-in hooks on the first call and returns the same object
// afterwards.
Registry& Reg() {
    static Registry r;
    static bool loaded = false;
    if (!loaded) {
        // Set before the work begins, so a nested call during loading would return the registry as
        // it stands instead of loading again. Its active pointer is still null at that stage.
        loaded = true;
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        // With the error code passed in, a missing styles folder yields an empty range instead of
        // an exception, and the program goes on with the system style alone.
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(StringToUtf8(SucheProgrammOrdner())) / "styles", ec))
            if (e.path().extension() == ".style") files.push_back(e.path());
        // Directory order is unspecified. Sorting fixes the order of StyleNames and decides which
        // of two files with the same style name is kept: the first by path.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            String err;
            auto s = ReadStyleFile(f, err);
            // An unusable file is skipped and its error text dropped; LoadFromFile is the way that
            // reports it.
            if (!s) continue;
            bool dup = std::any_of(r.styles.begin(), r.styles.end(),
                                   [&](const auto& o) { return o->Name() == s->Name(); });
            if (!dup) r.styles.push_back(std::move(s));
        }
        auto sys = std::find_if(r.styles.begin(), r.styles.end(), [](const auto& s) { return s->IsSystemStyle(); });
        // If no file supplied the system style, an empty one is put first. The iterator is
        // assigned anew because insert may move the vector's storage.
        if (sys == r.styles.end()) {
            r.styles.insert(r.styles.begin(), std::make_unique<TCustomStyleServices>(kSystemStyle));
            sys = r.styles.begin();
        }
        // Only the pointer is set, with no restyling: the application's palette stays untouched
        // until RestyleAll runs for the first time.
        r.active = sys->get();
        // The hooks every program has: forms (frames stay the window manager's) and push buttons.
        auto add = [](std::type_index c, std::type_index h, std::function<bool(const TControl*)> m, TStyleHookFactory f) {
            r.hooks.push_back({c, h, std::move(m), std::move(f)});
        };
        add(typeid(TCustomForm), typeid(TFormStyleHook),
            [](const TControl* c) { return dynamic_cast<const TCustomForm*>(c) != nullptr; },
            [](TWinControl* c) -> std::unique_ptr<TStyleHook> { return std::make_unique<TFormStyleHook>(c); });
        add(typeid(TButton), typeid(TButtonStyleHook),
            [](const TControl* c) { return dynamic_cast<const TButton*>(c) != nullptr; },
            [](TWinControl* c) -> std::unique_ptr<TStyleHook> { return std::make_unique<TButtonStyleHook>(c); });
    }
    return r;
}

QColor Q(TColor c) { return kv::gfx::ToQColor(c); }

// The application palette of a style other than the system style.
QPalette PaletteOf(const TCustomStyleServices& s, const QPalette& base) {
    // Starts from the base palette so that roles not set below keep their system colours. Active
    // and Inactive get the same colours; Disabled differs only in its three text roles, which turn
    // to clGrayText.
    QPalette p = base;
    auto sys = [&](TColor c) { return Q(s.GetSystemColor(c)); };
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        bool dis = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, sys(clBtnFace));
        p.setColor(group, QPalette::WindowText, sys(dis ? clGrayText : clWindowText));
        p.setColor(group, QPalette::Base, sys(clWindow));
        p.setColor(group, QPalette::AlternateBase, sys(clBtnFace));
        p.setColor(group, QPalette::Text, sys(dis ? clGrayText : clWindowText));
        p.setColor(group, QPalette::Button, sys(clBtnFace));
        p.setColor(group, QPalette::ButtonText, sys(dis ? clGrayText : clBtnText));
        p.setColor(group, QPalette::Highlight, sys(clHighlight));
        p.setColor(group, QPalette::HighlightedText, sys(clHighlightText));
        p.setColor(group, QPalette::ToolTipBase, sys(clInfoBk));
        p.setColor(group, QPalette::ToolTipText, sys(clInfoText));
        p.setColor(group, QPalette::PlaceholderText, sys(clGrayText));
        p.setColor(group, QPalette::Light, sys(clBtnHighlight));
        p.setColor(group, QPalette::Mid, sys(clBtnShadow));
        p.setColor(group, QPalette::Dark, sys(cl3DDkShadow));
    }
    return p;
}

// Walks the control and its descendants, because a control without a style name of its own takes
// its style from its parents. The palette is renewed before CM_STYLECHANGED is sent, so a handler
// already sees the new one.
void RestyleTree(TControl* c) {
    kv::detail::ApplyStylePalette(c);
    c->Invalidate();
    c->Perform(CM_STYLECHANGED, 0, 0);
    if (auto* w = dynamic_cast<TWinControl*>(c))
        for (Integer i = 0; i < w->ControlCount(); ++i) RestyleTree(w->Controls(i));
}

void RestyleAll() {
    Registry& r = Reg();
    kv::detail::EnsureQtApp();
    // The palette must be saved before the first setPalette below, since afterwards
    // QApplication::palette() would return the styled one. It is saved once and serves both as the
    // base for PaletteOf and as the way back to the system style.
    if (!r.systemPalette) r.systemPalette = QApplication::palette();
    QApplication::setPalette(r.active->IsSystemStyle() ? *r.systemPalette : PaletteOf(*r.active, *r.systemPalette));
    // Without a Screen there are no forms to walk, but the application palette has been set by
    // then.
    if (!Screen) return;
    for (Integer i = 0; i < Screen->FormCount(); ++i) RestyleTree(Screen->Forms(i));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCustomStyleServices

TCustomStyleServices::TCustomStyleServices(const String& name)
    : name_(name),
      styleColors_(std::size(kStyleColorNames), clNone),
      fontColors_(std::size(kStyleFontNames), clNone),
      systemColors_(kSystemColorCount, clNone) {
    // Gives elements_ the same shape as kElementNames, including the empty state 0, so that
    // indices found by name in SetEntry fit here. clNone marks an entry the style does not define.
    for (const auto& names : kElementNames) elements_.emplace_back(names.size(), std::array<TColor, 3>{clNone, clNone, clNone});
}

bool TCustomStyleServices::IsSystemStyle() const { return name_ == kSystemStyle; }

TColor TCustomStyleServices::GetStyleColor(TStyleColor color) const {
    size_t i = size_t(color);
    return i < styleColors_.size() ? styleColors_[i] : clNone;
}

TColor TCustomStyleServices::GetStyleFontColor(TStyleFont font) const {
    size_t i = size_t(font);
    return i < fontColors_.size() ? fontColors_[i] : clNone;
}

TColor TCustomStyleServices::GetSystemColor(TColor color) const {
    // The system style passes system colours on unresolved, even if its file had a [SystemColors]
    // section. Ordinary colours pass through unchanged for every style.
    if (IsSystemStyle() || !IsSystemColor(color)) return color;
    // The low byte is the slot: 0xFF000005 gives 5, the one that clWindow fills from the file. If
    // the slot is clNone or out of range, the platform's own RGB value is used.
    size_t i = size_t(color & 0xFF);
    if (i < systemColors_.size() && systemColors_[i] != clNone) return systemColors_[i];
    return TColor(ColorToRGB(color));
}

// Returns false and leaves color untouched when the style defines nothing for this element, so
// callers can preset a fallback and ignore the result, as DrawButton does for its text.
bool TCustomStyleServices::GetElementColor(const TThemedElementDetails& d, TElementColor which, TColor& color) const {
    size_t e = size_t(d.Element), s = size_t(d.State), k = size_t(which);
    if (e >= elements_.size() || s >= elements_[e].size() || k >= 3) return false;
    TColor c = elements_[e][s][k];
    if (c == clNone) return false;
    color = c;
    return true;
}

void TCustomStyleServices::DrawElement(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) const {
    TColor fill = clNone, border = clNone;
    // The fill comes first so that the border stays visible on top of it. Either may be missing,
    // and then that part is not drawn.
    if (GetElementColor(d, ecFillColor, fill)) FillRect(&canvas, r, fill);
    if (GetElementColor(d, ecBorderColor, border)) {
        // FrameRect draws with the brush, so the brush colour is borrowed for the border and put
        // back for whoever uses the canvas next.
        TColor keep = canvas.Brush().Color();
        canvas.Brush().SetColor(border);
        canvas.FrameRect(r);
        canvas.Brush().SetColor(keep);
    }
}

void TCustomStyleServices::SetStyleColor(TStyleColor color, TColor value) {
    size_t i = size_t(color);
    // An unchanged value returns early, which spares the walk over the forms that RestyleAll makes
    // for the active style.
    if (i >= styleColors_.size() || styleColors_[i] == value) return;
    styleColors_[i] = value;
    if (&TStyleManager::ActiveStyle() == this) RestyleAll();
}

void TCustomStyleServices::SetStyleFontColor(TStyleFont font, TColor value) {
    size_t i = size_t(font);
    if (i >= fontColors_.size() || fontColors_[i] == value) return;
    fontColors_[i] = value;
    if (&TStyleManager::ActiveStyle() == this) RestyleAll();
}

// Fills one entry while a file is read and returns false for an unknown section or key. It writes
// the slots directly: SetStyleColor would ask for the active style, which does not exist yet while
// Reg is loading.
bool TCustomStyleServices::SetEntry(const std::string& section, const std::string& key, TColor value) {
    if (section == "StyleColors") {
        int i = IndexOf(kStyleColorNames, key);
        if (i < 0) return false;
        styleColors_[size_t(i)] = value;
        return true;
    }
    if (section == "StyleFonts") {
        int i = IndexOf(kStyleFontNames, key);
        if (i < 0) return false;
        fontColors_[size_t(i)] = value;
        return true;
    }
    if (section == "SystemColors") {
        for (const auto& [name, index] : kSystemColorNames)
            if (key == name) {
                systemColors_[size_t(index)] = value;
                return true;
            }
        return false;
    }
    if (section == "Elements") {
        // Splits at the last dot into element and part: "tbPushButtonHot.Fill" gives the element
        // "tbPushButtonHot" and the part "Fill".
        size_t dot = key.rfind('.');
        if (dot == std::string::npos) return false;
        std::string el = key.substr(0, dot), part = key.substr(dot + 1);
        int k = part == "Fill" ? ecFillColor : part == "Text" ? ecTextColor : part == "Border" ? ecBorderColor : -1;
        if (k < 0) return false;
        // The states start at 1 because index 0 holds an empty name, which a key such as ".Fill"
        // would otherwise match. Element names are searched across the groups, and the first match
        // wins.
        for (size_t e = 0; e < kElementNames.size(); ++e)
            for (size_t s = 1; s < kElementNames[e].size(); ++s)
                if (kElementNames[e][s] == el) {
                    elements_[e][s][size_t(k)] = value;
                    return true;
                }
        return false;
    }
    return false;
}

TCustomStyleServices& StyleServices() { return TStyleManager::ActiveStyle(); }

TCustomStyleServices& StyleServices(const TControl* control) {
    // The nearest control with a registered style name decides. A name that is not registered does
    // not end the search; it goes on with the parent and finally falls back to the active style. A
    // null control gets the active style at once.
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->StyleName().empty())
            if (TCustomStyleServices* s = TStyleManager::Style(c->StyleName())) return *s;
    return TStyleManager::ActiveStyle();
}

// ---------------------------------------------------------------------------------------------
// TStyleManager

std::vector<String> TStyleManager::StyleNames() {
    std::vector<String> names;
    for (const auto& s : Reg().styles) names.push_back(s->Name());
    return names;
}

TCustomStyleServices* TStyleManager::Style(const String& name) {
    for (const auto& s : Reg().styles)
        if (s->Name() == name) return s.get();
    return nullptr;
}

TCustomStyleServices& TStyleManager::ActiveStyle() { return *Reg().active; }

// The dereference relies on Reg, which inserts a style of this name if the folder has none.
TCustomStyleServices& TStyleManager::SystemStyle() { return *Style(kSystemStyle); }

// Turns a failed SetStyle into false, with a message if one is wanted and an Application exists.
// Exceptions of other types pass through to the caller.
bool TStyleManager::TrySetStyle(const String& name, bool ShowErrorDialog) {
    try {
        SetStyle(name);
        return true;
    } catch (const EStyleEngineException& e) {
        if (ShowErrorDialog && Application) Application->ShowException(e);
        return false;
    }
}

void TStyleManager::SetStyle(const String& name) {
    TCustomStyleServices* s = Style(name);
    if (!s) throw EStyleEngineException(u"Style '" + name + u"' not found");
    if (s == Reg().active) return;
    // The pointer must change before RestyleAll, which reads the active style from the registry to
    // build the palette and to restyle the controls.
    Reg().active = s;
    RestyleAll();
}

// Registers the style without activating it; SetStyle has to follow. It throws for an unusable
// file and for a name already taken, because styles are looked up by name.
TCustomStyleServices& TStyleManager::LoadFromFile(const String& fileName) {
    String err;
    auto s = ReadStyleFile(std::filesystem::path(StringToUtf8(fileName)), err);
    if (!s) throw EStyleEngineException(err);
    if (Style(s->Name())) throw EStyleEngineException(u"Style '" + s->Name() + u"' already registered");
    Reg().styles.push_back(std::move(s));
    return *Reg().styles.back();
}

// Parses the whole file but registers nothing. The name is not compared with the registered
// styles, so LoadFromFile may still refuse a valid file as a duplicate.
bool TStyleManager::IsValidStyle(const String& fileName) {
    String err;
    return ReadStyleFile(std::filesystem::path(StringToUtf8(fileName)), err) != nullptr;
}

// Only the pair of control class and hook class must be unique. One control class may have several
// hooks, and FindHook then prefers the one registered last.
void TStyleManager::RegisterStyleHook(std::type_index controlClass, std::type_index hookClass,
                                      std::function<bool(const TControl*)> matches, TStyleHookFactory create) {
    auto& hooks = Reg().hooks;
    for (const auto& h : hooks)
        if (h.controlClass == controlClass && h.hookClass == hookClass)
            throw EStyleEngineException(u"Style hook already registered");
    hooks.push_back({controlClass, hookClass, std::move(matches), std::move(create)});
    ++Reg().hookGeneration;
}

void TStyleManager::UnRegisterStyleHook(std::type_index controlClass, std::type_index hookClass) {
    auto& hooks = Reg().hooks;
    auto it = std::remove_if(hooks.begin(), hooks.end(), [&](const HookEntry& h) {
        return h.controlClass == controlClass && h.hookClass == hookClass;
    });
    // Nothing matched, so the generation stays as it is; it moves only when the list of hooks has
    // really changed.
    if (it == hooks.end()) return;
    hooks.erase(it, hooks.end());
    ++Reg().hookGeneration;
}

namespace {
// Searches twice, each time from the newest entry: first for the control's exact dynamic type,
// then for an entry whose predicate accepts it. So a hook for a derived button class beats a
// TButton hook even if the latter was registered later. The result points into the vector and is
// valid only until the hooks change.
const HookEntry* FindHook(const TControl* c) {
    if (!c) return nullptr;
    const auto& hooks = Reg().hooks;
    std::type_index exact(typeid(*c));
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->controlClass == exact) return &*it;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->matches(c)) return &*it;
    return nullptr;
}
}  // namespace

// Returns null if no hook fits the control; otherwise the caller owns the new hook.
std::unique_ptr<TStyleHook> TStyleManager::CreateStyleHook(TWinControl* control) {
    const HookEntry* h = FindHook(control);
    return h ? h->create(control) : nullptr;
}

bool TStyleManager::HasStyleHook(const TControl* control) { return FindHook(control) != nullptr; }

// Comparing a remembered value with this one shows whether hooks were added or removed in the
// meantime. The built-in hooks do not count, so it starts at 0.
unsigned TStyleManager::HookGeneration() { return Reg().hookGeneration; }

// ---------------------------------------------------------------------------------------------
// Button hook, system-dialog switch

void TButtonStyleHook::DrawButton(TCanvas& ACanvas, bool AMouseInControl) {
    auto* b = dynamic_cast<TButton*>(Control());
    if (!b) return;
    // The order is the priority: a disabled button never looks pressed or hot, pressed beats hot,
    // and the focused or default look appears only when none of these apply.
    TThemedButton state = !b->IsEnabled()              ? tbPushButtonDisabled
                          : Pressed()                  ? tbPushButtonPressed
                          : AMouseInControl            ? tbPushButtonHot
                          : (Focused() || b->Default()) ? tbPushButtonDefaulted
                                                       : tbPushButtonNormal;
    TCustomStyleServices& s = StyleServices();
    TThemedElementDetails d = s.GetElementDetails(state);
    s.DrawElement(ACanvas, d, Rect(0, 0, b->Width(), b->Height()));
    // The font's own colour is the starting value. The element's text colour replaces it only if
    // the control lets the style set its font and the style defines one.
    TColor text = kv::detail::StyledColor(b, b->Font().Color(), true);
    if (b->StyleElements() & seFont) s.GetElementColor(d, ecTextColor, text);
    kv::detail::DrawButtonContent(b, ACanvas, text, AMouseInControl, Pressed());
}

bool TSysStyleManager::Enabled() { return Reg().sysStyles; }

// Only stores the switch; PrepareSystemDialog reads it when a dialog is prepared.
void TSysStyleManager::SetEnabled(bool v) { Reg().sysStyles = v; }

// ---------------------------------------------------------------------------------------------
// TControl's style

void TControl::SetStyleName(const String& v) {
    if (v == styleName_) return;
    styleName_ = v;
    // Restyles the children too, since those without a style name of their own take over the new
    // one.
    RestyleTree(this);
}

void TControl::SetStyleElements(TStyleElements v) {
    if (v == styleElements_) return;
    styleElements_ = v;
    // Here the control alone is refreshed, because children consult their own StyleElements and
    // not those of the parent.
    kv::detail::ApplyStylePalette(this);
    Invalidate();
}

namespace kv::detail {

// Replaces a colour only if it is a system colour and the control leaves that part to the style:
// seFont for text, seClient for the rest. A colour chosen explicitly, such as a plain RGB value,
// comes back as it is.
TColor StyledColor(const TControl* c, TColor color, bool font) {
    if (!c || !IsSystemColor(color) || !(c->StyleElements() & (font ? seFont : seClient))) return color;
    return StyleServices(c).GetSystemColor(color);
}

TColor LesbareSchrift(const TControl* c, TColor schrift, TColor grund) {
    if (grund == clNone || grund == clDefault) return schrift;
    // Contrast is measured on the colours as the control's style gives them, but if it suffices
    // the original schrift is returned, so a system colour stays one. Otherwise a replacement is
    // computed against the stricter goal passed below. With clNone or clDefault as grund there is
    // nothing to measure against.
    const TColor s = StyledColor(c, schrift, true), g = StyledColor(c, grund, false);
    if (Kontrastverhaeltnis(s, g) >= kKontrastUnlesbar) return schrift;
    return LesbareTextfarbe(s, g, kKontrastLesbar);
}

void SetCanvasStyle(TCanvas& canvas, const TControl* c) {
    // Cleared first, so that a canvas used before does not keep the translation of another control
    // or style when one of the exits below is taken.
    canvas.impl().systemColors = nullptr;
    if (!c || !(c->StyleElements() & (seClient | seFont))) return;
    TCustomStyleServices* s = &StyleServices(c);
    const TStyleElements el = c->StyleElements();
    if (!s->IsSystemStyle())
        canvas.impl().systemColors = [s, el](TColor x, bool font) {
            return (el & (font ? seFont : seClient)) ? s->GetSystemColor(x) : x;
        };
}

void ApplyStylePalette(TControl* c) {
    QWidget* w = c->impl().widget;
    if (!w) return;
    // Starts from the widget's current palette so that roles not named here survive. The
    // background roles change only if the control has a colour of its own, the text roles in
    // either case.
    QPalette pal = w->palette();
    if (c->Color() != clNone && c->Color() != clDefault) {
        QColor bg = Q(StyledColor(c, c->Color(), false));
        pal.setColor(QPalette::Window, bg);
        pal.setColor(QPalette::Base, bg);
        pal.setColor(QPalette::Button, bg);
    }
    QColor fc = Q(StyledColor(c, WidgetTextfarbe(c), true));
    pal.setColor(QPalette::WindowText, fc);
    pal.setColor(QPalette::Text, fc);
    pal.setColor(QPalette::ButtonText, fc);
    w->setPalette(pal);
}

void PrepareSystemDialog(QWidget* dialog) {
    Registry& r = Reg();
    if (!dialog || !r.systemPalette) return;  // no style was ever set: the palette is the system's
    // Styled dialogs are wanted and a style is active, so the dialog may follow the application
    // palette. In the remaining cases it gets the saved system palette.
    if (r.sysStyles && !r.active->IsSystemStyle()) return;
    // Every role set, so that nothing follows the application's (styled) palette.
    QPalette p;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole lies within the range of the loop but stands for no colour.
            if (role == QPalette::NoRole) continue;
            auto cg = QPalette::ColorGroup(g);
            auto cr = QPalette::ColorRole(role);
            p.setColor(cg, cr, r.systemPalette->color(cg, cr));
        }
    dialog->setPalette(p);
}

}  // namespace kv::detail
