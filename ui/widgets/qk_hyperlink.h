// TFPUrlLabel: a label that behaves as a hyperlink (link colour, underline, hand cursor), opens
// its target in the browser, the mail program or the system's handler when clicked, and offers to
// copy the bare target through a right-click menu.
#pragma once

#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"

enum TLabelType : Byte { hmHTTP, hmMAIL, hmFTP, hmNews, hmCUSTOM };

class TFPUrlLabel : public TLabel {
public:
    explicit TFPUrlLabel(TComponent* AOwner);
    ~TFPUrlLabel() override;

    // The link target; empty: the caption.
    const String& URL() const { return FURL; }
    void SetURL(const String& v) { FURL = v; }
    const String& MailSubject() const { return FMailSubject; }
    void SetMailSubject(const String& v) { FMailSubject = v; }
    TLabelType LabelType() const { return FLabelType; }
    void SetLabelType(TLabelType v);
    TColor URLColStd() const { return FColStd; }
    void SetURLColStd(TColor v);
    TColor URLColPre() const { return FColPre; }
    void SetURLColPre(TColor v);
    bool AllowDown() const { return FAllowDown; }
    void SetAllowDown(bool v);
    bool Effect98() const { return FEffect98; }
    void SetEffect98(bool v);
    // Sets the font and takes its colour as the colour at rest.
    void SetLinkFont(const TFont& f);
    // The copy menu.
    TPopupMenu* CopyMenu() const { return FPopupMenu; }

    // The address the label opens: target with the scheme of its type.
    String Adresse() const;
    // Opens the address (see kv::detail::OeffneLink); for a web link that cannot be opened the
    // user is told so.
    void OpenObject(const String& sObjectPath);

    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void WndProc(TMessage& m) override;

private:
    void Kopieren();
    void Unterstreichen(bool an);

    String FURL;
    String FMailSubject;
    TPopupMenu* FPopupMenu = nullptr;
    TMenuItem* FMenuItem = nullptr;
    TLabelType FLabelType = hmHTTP;
    TColor FColStd = clBlue;
    TColor FColPre = clRed;
    bool FAllowDown = false;
    bool FEffect98 = false;
};

namespace kv::detail {
// Opens a link through the desktop's opener, only for web and mail addresses (http, https,
// mailto) and existing documents; false for anything else or when the opener fails.
bool OeffneLink(const String& adresse);
// Whether OeffneLink would hand the address on.
bool IstOeffnbarerLink(const String& adresse);
// The text percent-encoded for a URL query (UTF-8; letters, digits and "-._~" stay).
String ProzentKodiert(const String& s);
// The hand cursor of the links (drawn once per run), installed as the program's hand-point cursor.
void InstalliereLinkCursor();
}  // namespace kv::detail
