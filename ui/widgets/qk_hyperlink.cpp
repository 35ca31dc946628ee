/*
 * Makes a label act as a link. A click builds the address in Adresse from target and type, and
 * OpenObject hands it to OeffneLink, which asks IstOeffnbarerLink before the desktop's opener is
 * called. FColStd and FColPre are the shared colour state: mouse buttons switch between them, and
 * with Effect98 so does hovering. The constructor also installs the hand cursor, which is drawn in
 * memory and loaded through a temporary file.
 */
#include "ui/widgets/qk_hyperlink.h"

#include "foundation/shell_open.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace kv::detail {

namespace {

// Lowers ASCII letters alone, so the length stays the same and other letters, such as umlauts,
// pass unchanged.
String Klein(StringView s) {
    String r(s);
    for (Char& c : r)
        if (c >= u'A' && c <= u'Z') c = Char(c - u'A' + u'a');
    return r;
}

// The prefix must be given in lower case, since only s is lowered. Something must follow it:
// "mailto:" alone is refused, "MAILTO:x" matches.
bool BeginntMit(StringView s, StringView anfang) { return s.size() > anfang.size() && Klein(s.substr(0, anfang.size())) == anfang; }

// The pointing hand: rows of a 16 × 16 picture, "X" the outline, "o" the fill; its fingertip is
// the picture's top-left quarter's lower-right corner, where the cursor's hot spot (its centre)
// lies once the picture is placed in the lower-right quarter of 32 × 32.
constexpr const char* kHand[] = {
    "XX              ", "XoX             ", "XoX             ", "XoX             ", "XoXXX           ",
    "XoXoXXX         ", "XoXoXoXXX       ", "XoXoXoXoX       ", "XooooooooX      ", "XoooooooooX     ",
    " XooooooooX     ", " XooooooooX     ", "  XoooooooX     ", "  XooooooX      ", "   XooooooX     ",
    "   XXXXXXXX     ",
};

}  // namespace

bool IstOeffnbarerLink(const String& adresse) {
    // Also keeps adresse[0] below from reading an empty string.
    if (adresse.empty()) return false;
    for (Char c : adresse)
        if (c < 0x20) return false;
    if (BeginntMit(adresse, u"http://") || BeginntMit(adresse, u"https://") || BeginntMit(adresse, u"mailto:"))
        return true;
    // An existing document, named by its full path.
    return adresse[0] == u'/' && FileExists(adresse);
}

bool OeffneLink(const String& adresse) { return IstOeffnbarerLink(adresse) && OeffneMitDesktop(adresse); }

// Works byte by byte on the UTF-8 form, so one character can give several groups: a space becomes
// "%20", "ä" (C3 A4) becomes "%C3%A4".
String ProzentKodiert(const String& s) {
    static const char* hex = "0123456789ABCDEF";
    String r;
    // The byte must be unsigned: a negative value shifted by 4 would index before the start of
    // hex.
    for (unsigned char b : StringToUtf8(s)) {
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_' || b == '~') {
            r += Char(b);
        } else {
            r += u'%';
            r += Char(hex[b >> 4]);
            r += Char(hex[b & 15]);
        }
    }
    return r;
}

void InstalliereLinkCursor() {
    static HCURSOR hand = 0;
    if (!Screen) return;
    // The handle is kept for the whole run. After a failure it is still 0, so the next label tries
    // again.
    if (!hand) {
        TBitmap b;
        b.SetPixelFormat(pf32bit);
        b.SetSize(32, 32);
        for (Integer y = 0; y < 32; ++y) {
            Byte* z = b.ScanLine(y);
            for (Integer x = 0; x < 32; ++x) {
                Byte* p = z + x * 4;
                const char c = (x >= 16 && y >= 16) ? kHand[y - 16][x - 16] : ' ';
                const Byte v = c == 'X' ? 0 : 255;
                // Outline black, fill white; the blank pixels are white too but get alpha 0 below.
                p[0] = p[1] = p[2] = v;
                p[3] = c == ' ' ? 0 : 255;
            }
        }
        b.SetAlphaFormat(afDefined);
        TPngImage png;
        png.Assign(b);
        std::error_code ec;
        // The process id keeps two running instances from writing the same file.
        const std::filesystem::path datei =
            std::filesystem::temp_directory_path(ec) / ("korvane-fpcoolhand-" + std::to_string(::getpid()) + ".png");
        try {
            png.SaveToFile(Utf8ToString(datei.string()));
            hand = LoadCursorFromFile(Utf8ToString(datei.string()));
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"InstalliereLinkCursor");
        }
        // Runs after success and after a logged failure alike; with ec a failed removal does not
        // throw.
        std::filesystem::remove(datei, ec);
    }
    if (hand) Screen->SetCursors(crHandPoint, hand);
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------

TFPUrlLabel::TFPUrlLabel(TComponent* AOwner) : TLabel(AOwner) {
    kv::detail::InstalliereLinkCursor();
    SetCursor(crHandPoint);
    Font().SetColor(FColStd);
    Font().SetStyle(Font().Style() | fsUnderline);
    // The label owns the menu and the menu owns its item, so both are freed with the label.
    FPopupMenu = new TPopupMenu(this);
    FMenuItem = new TMenuItem(FPopupMenu);
    FMenuItem->SetCaption(u"&Copy");
    FMenuItem->OnClick = [this](TObject*) { Kopieren(); };
    FPopupMenu->Items().Add(FMenuItem);
    FPopupMenu->SetAutoPopup(true);
}

TFPUrlLabel::~TFPUrlLabel() {
    // The item outlives this destructor body, as owned components go in the base class; its
    // handler holds this and must not run any more.
    if (FMenuItem) FMenuItem->OnClick = nullptr;
}

void TFPUrlLabel::Unterstreichen(bool an) {
    const TFontStyles s = Font().Style();
    Font().SetStyle(an ? (s | fsUnderline) : (s & ~TFontStyles(fsUnderline)));
}

void TFPUrlLabel::SetAllowDown(bool v) {
    if (v == FAllowDown) return;
    FAllowDown = v;
    Invalidate();
}

void TFPUrlLabel::SetEffect98(bool v) {
    if (v == FEffect98) return;
    FEffect98 = v;
    // With the effect the link is plain at rest and WndProc underlines it on hover. Switching back
    // restores the underline except for hmCUSTOM.
    if (v) Unterstreichen(false);
    else if (FLabelType != hmCUSTOM) Unterstreichen(true);
    Invalidate();
}

void TFPUrlLabel::SetLabelType(TLabelType v) {
    if (v == FLabelType) return;
    FLabelType = v;
    Unterstreichen(!FEffect98);
    Invalidate();
}

void TFPUrlLabel::SetURLColStd(TColor v) {
    FColStd = v;
    Font().SetColor(v);
    Invalidate();
}

void TFPUrlLabel::SetURLColPre(TColor v) {
    FColPre = v;
    Invalidate();
}

void TFPUrlLabel::SetLinkFont(const TFont& f) {
    SetFont(f);
    // Without this, MouseUp would bring back the old colour at rest.
    FColStd = f.Color();
}

String TFPUrlLabel::Adresse() const {
    const String ziel = FURL.empty() ? Caption() : FURL;
    switch (FLabelType) {
    case hmHTTP: return u"http://" + ziel;
    // The subject part is added even when empty; "A B" gives "?subject=A%20B".
    case hmMAIL: return u"mailto:" + ziel + u"?subject=" + kv::detail::ProzentKodiert(FMailSubject);
    case hmFTP: return u"ftp://" + ziel;
    case hmNews: return u"news://" + ziel;
    // hmCUSTOM gets no scheme, so the target must itself be something IstOeffnbarerLink accepts,
    // such as a full path.
    default: return ziel;
    }
}

void TFPUrlLabel::OpenObject(const String& sObjectPath) {
    // Where nothing opens the address the desktop's opener says so, naming it.
    kv::detail::OeffneLink(sObjectPath);
}

void TFPUrlLabel::Click() {
    // The base class fires OnClick first, so a handler can still change the target before Adresse
    // reads it.
    TLabel::Click();
    OpenObject(Adresse());
}

void TFPUrlLabel::Kopieren() { Clipboard()->SetAsText(FURL.empty() ? Caption() : FURL); }

void TFPUrlLabel::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TLabel::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft) {
        // MouseUp takes this one pixel back; the two steps must stay equal.
        if (FAllowDown) SetTop(Top() + 1);
        Font().SetColor(FColPre);
    } else if (Button == mbRight && (FLabelType == hmHTTP || FLabelType == hmMAIL || FLabelType == hmNews)) {
        const TPoint p = ClientToScreen(Point(X, Y));
        FPopupMenu->SetPopupComponent(this);
        FPopupMenu->Popup(p.X, p.Y);
    }
}

void TFPUrlLabel::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && FAllowDown) SetTop(Top() - 1);
    // With Effect98 the pressed colour stays until WndProc sees the mouse leave.
    if (!FEffect98) Font().SetColor(FColStd);
    TLabel::MouseUp(Button, Shift, X, Y);
}

void TFPUrlLabel::WndProc(TMessage& m) {
    if (FEffect98 && (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE)) {
        const bool hinein = m.Msg == CM_MOUSEENTER;
        Font().SetColor(hinein ? FColPre : FColStd);
        if (FLabelType != hmCUSTOM) Unterstreichen(hinein);
        Invalidate();
    }
    TLabel::WndProc(m);
}
