// The rich text control: paragraphs of text with font name, size, style and colour per range and
// an alignment per paragraph. Its text loads and saves as RTF (or as plain text), and it renders
// a range of its text into a rectangle of a device (the format-range message), page by page.
// Character positions count each paragraph end as one character; a line break inside a
// paragraph is the character #11.
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"

#include <string>
#include <vector>

enum : UINT { EM_EXLIMITTEXT = WM_USER + 53, EM_FORMATRANGE = WM_USER + 57 };

struct TCharRange {
    Integer cpMin = 0;
    Integer cpMax = -1;  // -1: to the end
};
// EM_FORMATRANGE: hdc draws and hdcTarget measures (both the printer's canvas here); rc is the
// rectangle to fill and rcPage the page, in twips (1440 per inch) of hdc. WParam 1 renders,
// 0 only measures; LParam 0 releases the formatting cache. The answer is the position of the
// first character that did not fit. The first line always goes in (clipped), so that a caller
// printing page by page gets on even with a line taller than the rectangle.
struct TFormatRange {
    HDC hdc = nullptr;
    HDC hdcTarget = nullptr;
    TRect rc;
    TRect rcPage;
    TCharRange chrg;
};

namespace kv::detail {

// One run of equally formatted text; size in points.
struct RichRun {
    String text;
    String font;
    double size = 10;
    TFontStyles style = 0;
    TColor color = clBlack;
    bool operator==(const RichRun&) const = default;
};
struct RichParagraph {
    TAlignment alignment = taLeftJustify;
    std::vector<RichRun> runs;
    bool operator==(const RichParagraph&) const = default;
};

// The paragraphs of an RTF text, with `base` (font, size, colour) for text the RTF does not
// format. False when the text is not RTF (it does not begin with "{\rtf").
bool ParseRtf(const std::string& rtf, const RichRun& base, std::vector<RichParagraph>& out);
// The RTF of the paragraphs (Windows-1252 with \u escapes beyond it).
std::string WriteRtf(const std::vector<RichParagraph>& paragraphs);

}  // namespace kv::detail

class TRichEdit;

// Character formatting of the selection (SelAttributes; with no selection, of the text typed
// next) or of new text (DefAttributes).
class TTextAttributes {
public:
    String Name() const;
    void SetName(const String& v);
    Integer Size() const;
    void SetSize(Integer points);
    TFontStyles Style() const;
    void SetStyle(TFontStyles v);
    TColor Color() const;
    void SetColor(TColor v);
    void Assign(const TFont& f);
    void AssignTo(TFont& f) const;

private:
    friend class TRichEdit;
    TTextAttributes(TRichEdit& edit, bool selection) : edit_(edit), selection_(selection) {}
    kv::detail::RichRun Get() const;
    void Set(const kv::detail::RichRun& r, unsigned what);
    TRichEdit& edit_;
    bool selection_;
};

// The alignment of the paragraphs of the selection.
class TParaAttributes {
public:
    TAlignment Alignment() const;
    void SetAlignment(TAlignment v);

private:
    friend class TRichEdit;
    explicit TParaAttributes(TRichEdit& edit) : edit_(edit) {}
    TRichEdit& edit_;
};

// The paragraphs as lines. Lines added or changed take DefAttributes; the others keep their
// formatting. A last empty paragraph is not counted, as after Add.
class TRichEditStrings : public TStrings {
public:
    Integer Count() const override;
    String Get(Integer index) const override;
    void Put(Integer index, const String& s) override;
    void Insert(Integer index, const String& s) override;
    void Delete(Integer index) override;
    void Clear() override;

    // RTF when the text begins with "{\rtf" and the control is not PlainText; plain text in the
    // encoding otherwise. Raise EFOpenError / EFCreateError as the string lists do; a failed
    // load leaves the text as it was.
    void LoadFromFile(const String& fileName, TEncoding encoding = TEncoding::Default);
    void LoadFromStream(TStream& stream, TEncoding encoding = TEncoding::Default);
    // RTF unless the control is PlainText.
    void SaveToFile(const String& fileName) const;
    void SaveToStream(TStream& stream) const;

private:
    friend class TRichEdit;
    explicit TRichEditStrings(TRichEdit& edit) : edit_(edit) {}
    TRichEdit& edit_;
};

class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TComponent* AOwner);
    ~TRichEdit() override;

    TRichEditStrings& Lines() { return lines_; }
    TTextAttributes& SelAttributes() { return selAttributes_; }
    TTextAttributes& DefAttributes() { return defAttributes_; }
    TParaAttributes& Paragraph() { return paragraph_; }

    bool PlainText() const { return plainText_; }
    void SetPlainText(bool v) { plainText_ = v; }
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle v);
    // Kept for the callers; the control does not cut text.
    Integer MaxLength() const { return maxLength_; }
    void SetMaxLength(Integer v) { maxLength_ = v; }
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }

    Integer SelStart() const;
    void SetSelStart(Integer v);
    Integer SelLength() const;
    void SetSelLength(Integer v);
    String SelText() const;
    void SetSelText(const String& v);  // replaces the selection, in the selection's format
    void SelectAll();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void Undo();
    bool CanUndo() const;
    void Clear() { SetText(String()); }

    // Number of character positions.
    Integer GetTextLen() const;
    // The whole text as RTF, and replacing it (false and nothing changed when it is not RTF).
    std::string RtfText() const;
    bool SetRtfText(const std::string& rtf);
    // The formatted paragraphs.
    std::vector<kv::detail::RichParagraph> Paragraphs() const;
    void SetParagraphs(const std::vector<kv::detail::RichParagraph>& paragraphs);

    // The rectangle of the page that Print fills, in printer pixels; empty: the printable area.
    const TRect& PageRect() const { return pageRect_; }
    void SetPageRect(const TRect& r) { pageRect_ = r; }
    // Prints the whole text on the current printer as a job titled Caption, page by page.
    // Raises EPrinter when a job is already open or the printer refuses it.
    void Print(const String& Caption);

    TNotifyEvent OnChange;
    bool WantsKey(Word Key) const override;
    void NativeChanged();  // for the native side

protected:
    String GetText() const override;
    void SetTextValue(const String& v) override;
    void WndProc(TMessage& Message) override;
    void FontChanged() override;

private:
    friend class TTextAttributes;
    friend class TParaAttributes;
    friend class TRichEditStrings;
    LRESULT FormatRange(const TFormatRange& fr, bool render);

    TRichEditStrings lines_;
    TTextAttributes selAttributes_;
    TTextAttributes defAttributes_;
    TParaAttributes paragraph_;
    kv::detail::RichRun default_;
    TRect pageRect_;
    TScrollStyle scrollBars_ = ssBoth;
    Integer maxLength_ = 0;
    bool plainText_ = false;
    bool wordWrap_ = true;
    bool modified_ = false;
    bool syncing_ = false;
};
