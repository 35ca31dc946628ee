// The rich text control over a QTextEdit, its RTF reader and writer, and the format-range
// rendering onto a canvas.
#include "platform/vcl/richedit.h"

#include "platform/gfx/printers.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using kv::detail::ControlImpl;
using kv::detail::FromQString;
using kv::detail::Guarded;
using kv::detail::RichParagraph;
using kv::detail::RichRun;
using kv::detail::ToQString;

// ---------------------------------------------------------------------------------------------
// RTF

namespace {

// Character 11 stands for a break that stays inside one paragraph. The same value is used in the
// runs, by the RTF reader and writer, and by ToQText and FromQText, so they must agree on it.
constexpr Char kLineBreak = 11;     // a line break inside a paragraph (\line)
constexpr size_t kMaxDepth = 1000;  // deeper groups are read as text of the group around them

// Compares everything but the text, so two runs that pass can be joined without changing how
// either looks.
bool SameFormat(const RichRun& a, const RichRun& b) {
    return a.font == b.font && a.size == b.size && a.style == b.style && a.color == b.color;
}

// Appends text to a paragraph and keeps two rules that callers rely on: no run is empty, and
// neighbouring runs differ in format. An empty paragraph therefore has no runs at all, which
// WriteRtf and SetParagraphs test for.
void AddText(RichParagraph& p, const RichRun& fmt, const String& text) {
    if (text.empty()) return;
    if (!p.runs.empty() && SameFormat(p.runs.back(), fmt)) {
        p.runs.back().text += text;
        return;
    }
    RichRun r = fmt;
    r.text = text;
    p.runs.push_back(std::move(r));
}

// Where the characters of the current group go: into the document, into one of the two tables, or
// nowhere. Being part of RtfState, it ends with its group.
enum class Dest { Text, FontTable, ColorTable, Skip };

// The settings an RTF group inherits from the one around it and gives back at its closing brace.
// Read copies it at each opening brace it follows, so anything that must outlive a group belongs
// in RtfReader instead.
struct RtfState {
    Dest dest = Dest::Text;
    // A value of -1 is looked up as the document's default font first; the base font remains only
    // when the font table has no entry for that number.
    int font = -1;  // -1: the base font
    int halfPoints = 0;  // 0: the base size
    TFontStyles style = 0;
    int color = 0;  // 0: the base colour
    int uc = 1;
    TAlignment alignment = taLeftJustify;
};

// Reads RTF in one pass over the bytes. Read splits the input into braces, control words and plain
// bytes; ControlWord and Byte turn them into state changes or pending text. Pending text becomes a
// run only in Flush, which takes the format in force at that moment, so each format change has to
// flush first. Broken input raises no error: unknown words are ignored and a missing closing brace
// just ends the document.
class RtfReader {
public:
    // The input is held by reference and must outlive the reader, while the base format is copied.
    RtfReader(const std::string& s, const RichRun& base) : s_(s), base_(base) {}

    // Replaces out with the paragraphs found. There is at least one, because the text after the
    // last \par is closed as a paragraph even when it is empty: "a\par" gives "a" and an empty
    // paragraph.
    void Read(std::vector<RichParagraph>& out) {
        std::vector<RtfState> stack;
        RtfState st;
        size_t depthSkipped = 0;  // groups beyond kMaxDepth
        size_t i = 0;
        while (i < s_.size()) {
            // Binary data is stepped over before braces and backslashes are looked at, since its
            // bytes may contain both and would upset the group nesting. The count is cut to what
            // is left of the input.
            if (skipBytes_ > 0) {  // the data of \bin
                size_t n = std::min(skipBytes_, s_.size() - i);
                i += n;
                skipBytes_ -= n;
                continue;
            }
            unsigned char ch = static_cast<unsigned char>(s_[i]);
            if (ch == '{') {
                ++i;
                // A group that is too deep is only counted, so its closing brace can be matched
                // without popping the stack. Format changes inside it act on the enclosing group
                // and stay in force after it.
                if (stack.size() >= kMaxDepth) {
                    ++depthSkipped;
                    continue;
                }
                Flush(st);
                stack.push_back(st);
                groupStart_ = true;
                continue;
            }
            if (ch == '}') {
                ++i;
                if (depthSkipped > 0) {
                    --depthSkipped;
                    continue;
                }
                // The group's text must get its format before the outer state returns: in "{\b
                // x}y" the x would otherwise lose its bold.
                Flush(st);
                ucSkip_ = 0;
                // Closes an entry whose name was not ended by a semicolon. After a semicolon the
                // entry is already empty and this does nothing.
                if (st.dest == Dest::FontTable) EndFontEntry();
                // The brace that closes the outermost group ends the reading, and bytes behind it
                // are ignored. The state is left as it is, so the last paragraph still gets the
                // alignment set inside the document.
                if (stack.size() <= 1) break;  // the end of the document
                Dest inner = st.dest;
                st = stack.back();
                stack.pop_back();
                if (inner == Dest::FontTable && st.dest == Dest::FontTable) EndFontEntry();
                groupStart_ = false;
                continue;
            }
            if (ch == '\\') {
                i = ControlWord(i, st);
                continue;
            }
            groupStart_ = false;
            ++i;
            // Raw line ends only lay out the RTF source and are not text; paragraphs come from
            // control words.
            if (ch == '\r' || ch == '\n') continue;
            if (ch == '\t') {
                Text(st, u"\t");
                continue;
            }
            Byte(st, ch);
        }
        Flush(st);
        EndParagraph(st);
        out = std::move(paragraphs_);
    }

private:
    // A control word or symbol at i; answers the position after it.
    size_t ControlWord(size_t i, RtfState& st) {
        // The flag is taken and cleared here because a word or symbol counts as the first of its
        // group only directly after the opening brace.
        bool atGroupStart = groupStart_;
        groupStart_ = false;
        ++i;
        if (i >= s_.size()) return i;
        unsigned char c = static_cast<unsigned char>(s_[i]);
        if (!std::isalpha(c)) {
            ++i;
            switch (c) {
            case '\\': Text(st, u"\\"); break;
            case '{': Text(st, u"{"); break;
            case '}': Text(st, u"}"); break;
            case '~': Text(st, u"\u00A0"); break;
            case '_': Text(st, u"-"); break;
            case '\r':
            // A backslash before a line end means the same as \par. With "\r\n" the carriage
            // return makes the paragraph and Read drops the line feed, so just one results.
            case '\n': Paragraph(st); break;
            case '*':
                // The symbol marks a destination that a reader may ignore if it does not know it.
                // Here the whole group is dropped without looking at the word that follows, as in
                // "{\*\generator x;}".
                if (atGroupStart) st.dest = Dest::Skip;
                break;
            case '\'': {
                int v = 0;
                int n = 0;
                while (n < 2 && i < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[i]))) {
                    char h = s_[i++];
                    v = v * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                    ++n;
                }
                if (n > 0) Byte(st, static_cast<unsigned char>(v));
                break;
            }
            default: break;
            }
            return i;
        }
        size_t start = i;
        while (i < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i])) && i - start < 32) ++i;
        std::string word = s_.substr(start, i - start);
        bool hasParam = false;
        long param = 0;
        bool neg = false;
        // The minus sign belongs to the word only when a digit follows; otherwise it is left in
        // place and read as text.
        if (i < s_.size() && s_[i] == '-' && i + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i + 1]))) {
            neg = true;
            ++i;
        }
        int digits = 0;
        while (i < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i]))) {
            // Nine digits at most are counted, giving 999999999, which fits a 32-bit long. Further
            // digits are still consumed so that they do not show up as text.
            if (digits < 9) param = param * 10 + (s_[i] - '0');
            ++digits;
            ++i;
        }
        hasParam = digits > 0;
        if (neg) param = -param;
        if (i < s_.size() && s_[i] == ' ') ++i;  // the delimiter belongs to the word
        Word(word, hasParam, param, atGroupStart, st);
        return i;
    }

    // Carries out one control word. The order of the tests matters: \bin comes first, then skipped
    // groups, then words that open a destination, then the two tables, and only after these the
    // words that format document text. Words that match nothing have no effect.
    void Word(const std::string& w, bool hasParam, long p, bool atGroupStart, RtfState& st) {
        static const char* const kSkip[] = {
            "info", "stylesheet", "pict", "object", "header", "footer", "headerl", "headerr", "headerf",
            "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable", "listoverridetable",
            "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
            "datastore", "filetbl", "revtbl", "userprops", "nonshppict", "bkmkstart", "bkmkend",
            "template", "annotation", "atnid", "atnauthor", "comment", "shp", "mmathPr"};
        // Handled even in a skipped group, because binary data usually sits inside pictures, and
        // these are skipped.
        if (w == "bin" && hasParam && p > 0) {
            skipBytes_ = static_cast<size_t>(p);
            return;
        }
        if (st.dest == Dest::Skip) return;
        // A destination word counts only as the first of its group. The closing brace then brings
        // back the outer destination, so nothing has to be switched back by hand.
        if (atGroupStart) {
            for (const char* k : kSkip)
                if (w == k) {
                    Flush(st);
                    st.dest = Dest::Skip;
                    return;
                }
            if (w == "fonttbl") {
                Flush(st);
                st.dest = Dest::FontTable;
                return;
            }
            if (w == "colortbl") {
                Flush(st);
                st.dest = Dest::ColorTable;
                colors_.clear();
                red_ = green_ = blue_ = 0;
                return;
            }
        }
        // Inside the font table only \f matters. It closes the entry before it and starts a new
        // one, so entries work both in groups of their own and in one flat list.
        if (st.dest == Dest::FontTable) {
            if (w == "f" && hasParam) {
                EndFontEntry();
                fontNumber_ = static_cast<int>(p);
            }
            return;
        }
        if (st.dest == Dest::ColorTable) {
            // The parts are gathered here and stored as a colour when Byte meets the semicolon.
            // They are clamped to 0..255 so that no part spills into its neighbour's bits.
            if (w == "red") red_ = static_cast<int>(std::clamp<long>(p, 0, 255));
            if (w == "green") green_ = static_cast<int>(std::clamp<long>(p, 0, 255));
            if (w == "blue") blue_ = static_cast<int>(std::clamp<long>(p, 0, 255));
            return;
        }
        // A toggle word switches its style on unless its parameter is 0: \b and \b1 turn bold on,
        // \b0 turns it off.
        auto on = [&] { return !hasParam || p != 0; };
        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            Paragraph(st);
        } else if (w == "line") {
            Text(st, String(1, kLineBreak));
        } else if (w == "tab" || w == "cell") {
            Text(st, u"\t");
        } else if (w == "emdash") {
            Text(st, u"\u2014");
        } else if (w == "endash") {
            Text(st, u"\u2013");
        } else if (w == "bullet") {
            Text(st, u"\u2022");
        } else if (w == "lquote") {
            Text(st, u"\u2018");
        } else if (w == "rquote") {
            Text(st, u"\u2019");
        } else if (w == "ldblquote") {
            Text(st, u"\u201C");
        } else if (w == "rdblquote") {
            Text(st, u"\u201D");
        } else if (w == "u" && hasParam) {
            // RTF writes the code unit as a signed 16-bit number, so values from 32768 up arrive
            // negative: -10179 + 65536 = 55357. A character outside the basic plane comes as two
            // such words, each adding one half of the surrogate pair.
            long v = p < 0 ? p + 65536 : p;
            if (v >= 0 && v < 65536) Text(st, String(1, static_cast<Char>(v)));
            // Set even when the value was out of range and gave no character, so the fallback text
            // is left out either way.
            ucSkip_ = st.uc;
        } else if (w == "uc" && hasParam) {
            st.uc = static_cast<int>(std::clamp<long>(p, 0, 10));
        } else if (w == "plain") {
            Flush(st);
            st.font = -1;
            st.halfPoints = 0;
            st.style = 0;
            st.color = 0;
        } else if (w == "pard") {
            // Of the paragraph settings only alignment is kept, so that is all there is to reset.
            // Bold, font and colour run on past \pard.
            st.alignment = taLeftJustify;
        } else if (w == "ql" || w == "qj") {
            // Justified text is read as left-aligned.
            st.alignment = taLeftJustify;
        } else if (w == "qc") {
            st.alignment = taCenter;
        } else if (w == "qr") {
            st.alignment = taRightJustify;
        } else if (w == "b") {
            SetStyle(st, fsBold, on());
        } else if (w == "i") {
            SetStyle(st, fsItalic, on());
        } else if (w == "strike") {
            SetStyle(st, fsStrikeOut, on());
        } else if (w == "ulnone") {
            SetStyle(st, fsUnderline, false);
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
            SetStyle(st, fsUnderline, on());
        } else if (w == "f" && hasParam) {
            Flush(st);
            st.font = static_cast<int>(p);
        } else if (w == "fs" && hasParam) {
            Flush(st);
            // The size is in half points, so \fs25 is 12.5 points. Zero, negative values and
            // values above 3276 fall back to the base size.
            st.halfPoints = p > 0 && p <= 3276 ? static_cast<int>(p) : 0;
        } else if (w == "cf" && hasParam) {
            Flush(st);
            st.color = static_cast<int>(std::max<long>(p, 0));
        } else if (w == "deff" && hasParam) {
            defaultFont_ = static_cast<int>(p);
        }
    }

    // Flushes before the bit changes, so that text already read keeps the old style.
    void SetStyle(RtfState& st, TFontStyle s, bool on) {
        Flush(st);
        if (on) st.style |= s;
        else st.style &= ~TFontStyles(s);
    }

    void Byte(RtfState& st, unsigned char b) {
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        if (st.dest == Dest::Skip) return;
        if (st.dest == Dest::ColorTable) {
            if (b == ';') {
                // A semicolon ends each entry, and red goes in the lowest byte:
                // \red255\green128\blue0 becomes 255 + 128 * 256 = 33023. The parts restart at 0,
                // so the empty entry that usually opens the table is stored as well and keeps the
                // numbering right.
                colors_.push_back(static_cast<TColor>(red_ | (green_ << 8) | (blue_ << 16)));
                red_ = green_ = blue_ = 0;
            }
            return;
        }
        if (st.dest == Dest::FontTable) {
            if (b == ';') EndFontEntry();
            else fontName_ += static_cast<char>(b);
            return;
        }
        pendingText_ += AnsiToString(std::string(1, static_cast<char>(b)));
    }

    // For characters that come from control words. Outside document text they are dropped, so an
    // escaped character does not end up in a font name.
    void Text(RtfState& st, const String& t) {
        if (st.dest == Dest::Text) pendingText_ += t;
    }

    // Stores the pending font name, trimmed of blanks, under its number and resets both. It may be
    // called again with nothing pending, which the closing brace after "Arial;" does.
    void EndFontEntry() {
        if (fontNumber_ >= 0 || !fontName_.empty()) {
            std::string n = fontName_;
            while (!n.empty() && n.back() == ' ') n.pop_back();
            while (!n.empty() && n.front() == ' ') n.erase(n.begin());
            if (!n.empty()) fonts_.emplace_back(fontNumber_, AnsiToString(n));
        }
        fontName_.clear();
        fontNumber_ = -1;
    }

    // Turns the numbers in the state into a run's font, size and colour, with the base filling in
    // what the document leaves open. The tables are consulted at flush time, so they have to come
    // before the text that uses them.
    RichRun FormatOf(const RtfState& st) const {
        RichRun r = base_;
        int f = st.font >= 0 ? st.font : defaultFont_;
        // The search goes on after a hit, so the later of two entries with the same number wins.
        for (const auto& e : fonts_)
            if (e.first == f) r.font = e.second;
        if (st.halfPoints > 0) r.size = st.halfPoints / 2.0;
        r.style = st.style;
        // Entry 0 means the base colour and is not looked up. With "{\colortbl
        // ;\red255\green0\blue0;}" \cf1 gives red, while \cf2 lies beyond the table and keeps the
        // base colour.
        if (st.color > 0 && st.color < static_cast<int>(colors_.size())) r.color = colors_[static_cast<size_t>(st.color)];
        r.text.clear();
        return r;
    }

    // Moves the text read so far into the current paragraph in the format of st.
    void Flush(const RtfState& st) {
        // Without this test each format word would look up the format for nothing; with it,
        // flushing twice does no harm.
        if (pendingText_.empty()) return;
        AddText(current_, FormatOf(st), pendingText_);
        pendingText_.clear();
    }

    void Paragraph(RtfState& st) {
        // Needed for the escaped line end, which ControlWord passes on whatever the destination
        // is.
        if (st.dest != Dest::Text) return;
        Flush(st);
        EndParagraph(st);
    }

    void EndParagraph(const RtfState& st) {
        // Alignment is taken when the paragraph ends, not when it starts, so a \qc in the middle
        // centres the whole paragraph. One set in an inner group is gone if the group closes
        // before \par.
        current_.alignment = st.alignment;
        paragraphs_.push_back(std::move(current_));
        current_ = RichParagraph{};
    }

    const std::string& s_;
    RichRun base_;
    std::vector<RichParagraph> paragraphs_;
    RichParagraph current_;
    String pendingText_;
    std::vector<std::pair<int, String>> fonts_;
    std::string fontName_;
    int fontNumber_ = -1;
    int defaultFont_ = 0;
    std::vector<TColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    int ucSkip_ = 0;
    size_t skipBytes_ = 0;
    bool groupStart_ = false;
};

// Writes text so that RtfReader gives back the same characters. The words end in a blank, which
// the reader takes as delimiter; without it the letters of the text would run into the word.
void AppendEscaped(std::string& out, const String& text) {
    for (Char c : text) {
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == kLineBreak) {
            out += "\\line ";
        } else if (c == u'\r' || c == u'\n') {
            out += "\\line ";
        } else if (c >= 32 && c < 128) {
            out += static_cast<char>(c);
        } else if (c < 32) {
            // other control characters are dropped
        } else {
            AnsiString a = StringToAnsi(String(1, c));
            // The short hex form is used only when the character survives the way to ANSI and
            // back. The second conversion catches characters that were merely replaced by a
            // similar one.
            if (a.size() == 1 && static_cast<unsigned char>(a[0]) >= 128 && AnsiToString(a) == String(1, c)) {
                static const char* hex = "0123456789abcdef";
                unsigned char b = static_cast<unsigned char>(a[0]);
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                out += "\\u" + std::to_string(static_cast<int>(static_cast<int16_t>(c))) + "?";
            }
        }
    }
}

// A semicolon in a font name would end its table entry early, so it is removed. The text then
// names the font without it.
std::string FontTableName(const String& name) {
    std::string out;
    AppendEscaped(out, name);
    out.erase(std::remove(out.begin(), out.end(), ';'), out.end());
    return out;
}

}  // namespace

namespace kv::detail {

// Only the opening "{\rtf" decides whether the input counts as RTF, after blanks and line ends.
// When it is missing the answer is false and out stays as it was.
bool ParseRtf(const std::string& rtf, const RichRun& base, std::vector<RichParagraph>& out) {
    size_t p = 0;
    while (p < rtf.size() && (rtf[p] == ' ' || rtf[p] == '\r' || rtf[p] == '\n' || rtf[p] == '\t')) ++p;
    if (rtf.compare(p, 5, "{\\rtf") != 0) return false;
    std::vector<RichParagraph> paragraphs;
    // The substring is a temporary that the reader refers to, so building the reader and reading
    // must stay in one statement.
    RtfReader(rtf.substr(p), base).Read(paragraphs);
    out = std::move(paragraphs);
    return true;
}

// The body is written first, because doing so collects the fonts and colours; the header with both
// tables is then put in front of it.
std::string WriteRtf(const std::vector<RichParagraph>& paragraphs) {
    std::vector<String> fonts;
    std::vector<TColor> colors;
    auto fontIndex = [&](const String& f) {
        auto it = std::find(fonts.begin(), fonts.end(), f);
        if (it != fonts.end()) return static_cast<size_t>(it - fonts.begin());
        fonts.push_back(f);
        return fonts.size() - 1;
    };
    // Numbers start at 1, since entry 0 of the table is left empty for the base colour.
    auto colorIndex = [&](TColor c) {
        auto it = std::find(colors.begin(), colors.end(), c);
        if (it != colors.end()) return static_cast<size_t>(it - colors.begin()) + 1;
        colors.push_back(c);
        return colors.size();
    };
    std::string body;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const RichParagraph& p = paragraphs[i];
        // A last empty paragraph is not written: the \par before it already makes the reader
        // produce one. A document made of a single empty paragraph is still written.
        bool lastEmpty = i + 1 == paragraphs.size() && i > 0 && p.runs.empty();
        if (lastEmpty) break;
        body += "\\pard";
        body += p.alignment == taCenter ? "\\qc" : p.alignment == taRightJustify ? "\\qr" : "\\ql";
        for (const RichRun& r : p.runs) {
            // System colours are resolved to plain RGB, as the table can hold nothing else. Two
            // names for the same colour then share one entry.
            TColorRef rgb = ColorToRGB(r.color);
            // Each run gets a group of its own, so its styles end at the brace and need no words
            // to switch them off. Sizes are rounded to half points: 8.25 points give 16.5, written
            // as \fs17 and read back as 8.5.
            body += "{\\f" + std::to_string(fontIndex(r.font)) + "\\fs" +
                    std::to_string(static_cast<long>(std::lround(r.size * 2))) + "\\cf" +
                    std::to_string(colorIndex(static_cast<TColor>(rgb)));
            if (r.style & fsBold) body += "\\b";
            if (r.style & fsItalic) body += "\\i";
            if (r.style & fsUnderline) body += "\\ul";
            if (r.style & fsStrikeOut) body += "\\strike";
            body += ' ';
            AppendEscaped(body, r.text);
            body += '}';
        }
        if (i + 1 < paragraphs.size()) body += "\\par\r\n";
    }
    // A document without text still needs font 0, which \deff0 refers to.
    if (fonts.empty()) fonts.push_back(u"Arial");
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i)
        out += "{\\f" + std::to_string(i) + "\\fnil " + FontTableName(fonts[i]) + ";}";
    out += "}\r\n{\\colortbl ;";
    for (TColor c : colors) {
        unsigned v = static_cast<unsigned>(c);
        out += "\\red" + std::to_string(v & 0xFF) + "\\green" + std::to_string((v >> 8) & 0xFF) + "\\blue" +
               std::to_string((v >> 16) & 0xFF) + ";";
    }
    out += "}\r\n";
    out += body;
    out += "}\r\n";
    return out;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// Between Qt's document and the paragraphs

namespace {

// The cast holds because the constructor installs a QTextEdit as the native widget; a widget of
// another kind must not be put in its place.
QTextEdit* EditOf(const TRichEdit* e) { return static_cast<QTextEdit*>(e->impl().widget); }

// Swaps the break character for Qt's line separator, which wraps the line without starting a new
// block. One character replaces one, so positions do not shift.
QString ToQText(const String& s) {
    QString q = ToQString(s);
    q.replace(QChar(kLineBreak), QChar::LineSeparator);
    return q;
}

String FromQText(const QString& q) {
    QString t = q;
    t.replace(QChar::LineSeparator, QChar(kLineBreak));
    // Qt's selectedText marks the boundary between two blocks with this separator, so a selection
    // over several paragraphs comes out with the break character between them.
    t.replace(QChar::ParagraphSeparator, QChar(kLineBreak));
    return FromQString(t);
}

QTextCharFormat FormatOf(const RichRun& r) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{ToQString(r.font)});
    // Qt accepts only sizes above 0, so a run without one is shown at 10 points.
    f.setFontPointSize(r.size > 0 ? r.size : 10);
    f.setFontWeight(r.style & fsBold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.style & fsItalic);
    f.setFontUnderline(r.style & fsUnderline);
    f.setFontStrikeOut(r.style & fsStrikeOut);
    f.setForeground(kv::gfx::ToQColor(r.color));
    return f;
}

// Font, size and colour fall back to the base when the format does not set them. The style does
// not: what the format leaves unset counts as switched off.
RichRun RunOf(const QTextCharFormat& f, const RichRun& base) {
    RichRun r = base;
    r.text.clear();
    QStringList fam = f.fontFamilies().toStringList();
    if (!fam.isEmpty() && !fam.front().isEmpty()) r.font = FromQString(fam.front());
    if (f.fontPointSize() > 0) r.size = f.fontPointSize();
    TFontStyles s = 0;
    if (f.fontWeight() >= QFont::DemiBold) s |= fsBold;
    if (f.fontItalic()) s |= fsItalic;
    if (f.fontUnderline()) s |= fsUnderline;
    if (f.fontStrikeOut()) s |= fsStrikeOut;
    r.style = s;
    if (f.foreground().style() != Qt::NoBrush) r.color = kv::gfx::FromQColor(f.foreground().color());
    return r;
}

Qt::Alignment QtAlignment(TAlignment a) {
    switch (a) {
    case taCenter: return Qt::AlignHCenter;
    case taRightJustify: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

TAlignment AlignmentOf(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return taCenter;
    if (a & Qt::AlignRight) return taRightJustify;
    return taLeftJustify;
}

QTextBlockFormat BlockFormatOf(TAlignment a) {
    QTextBlockFormat b;
    b.setAlignment(QtAlignment(a));
    return b;
}

// The block of a line of Lines (blocks and lines are one to one).
QTextBlock BlockAt(QTextDocument* d, Integer index) { return d->findBlockByNumber(static_cast<int>(index)); }

// A pixel-sized font of the run for a device of the given resolution.
QFont DeviceFont(const RichRun& r, int dpi) {
    QFont f(ToQString(r.font));
    // Points become device pixels at 72 points to the inch: 10 points at 600 dpi are 83.3, so 83.
    // The lower bound of 1 is there because Qt refuses a pixel size of 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(r.size * dpi / 72.0))));
    f.setBold(r.style & fsBold);
    f.setItalic(r.style & fsItalic);
    f.setUnderline(r.style & fsUnderline);
    f.setStrikeOut(r.style & fsStrikeOut);
    return f;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TTextAttributes, TParaAttributes

namespace {
// One bit for each member that TTextAttributes::Set should take from the run it is given; the
// others are ignored, so callers may leave them unset.
enum : unsigned { kName = 1, kSize = 2, kStyle = 4, kColor = 8, kAll = 15 };
}  // namespace

RichRun TTextAttributes::Get() const {
    if (!selection_) return edit_.default_;
    QTextCursor c = EditOf(&edit_)->textCursor();
    if (c.hasSelection()) {
        int start = c.selectionStart();
        c.clearSelection();
        // A cursor reports the format of the character before it, so it has to stand one past the
        // start to describe the first selected character.
        c.setPosition(start + 1);
    }
    return RunOf(c.charFormat(), edit_.default_);
}

void TTextAttributes::Set(const RichRun& r, unsigned what) {
    if (!selection_) {
        // Changing the defaults leaves existing text alone. They apply to lines added later and
        // fill the gaps in RunOf.
        RichRun& d = edit_.default_;
        if (what & kName) d.font = r.font;
        if (what & kSize) d.size = r.size;
        if (what & kStyle) d.style = r.style;
        if (what & kColor) d.color = r.color;
        // In an empty control the next typed character should already show the new default.
        if (edit_.GetTextLen() == 0) EditOf(&edit_)->setCurrentCharFormat(FormatOf(d));
        return;
    }
    // The merged format holds only the requested properties. Making a selection of mixed fonts
    // bold therefore keeps its fonts, sizes and colours. With no selection the change applies to
    // what is typed next.
    QTextCharFormat full = FormatOf(r), f;
    if (what & kName) f.setFontFamilies(full.fontFamilies().toStringList());
    if (what & kSize) f.setFontPointSize(full.fontPointSize());
    if (what & kStyle) {
        f.setFontWeight(full.fontWeight());
        f.setFontItalic(full.fontItalic());
        f.setFontUnderline(full.fontUnderline());
        f.setFontStrikeOut(full.fontStrikeOut());
    }
    if (what & kColor) f.setForeground(full.foreground());
    EditOf(&edit_)->mergeCurrentCharFormat(f);
}

String TTextAttributes::Name() const { return Get().font; }
void TTextAttributes::SetName(const String& v) {
    RichRun r;
    r.font = v;
    Set(r, kName);
}
// Half points are lost here: 10.5 is reported as 11.
Integer TTextAttributes::Size() const { return static_cast<Integer>(std::lround(Get().size)); }
void TTextAttributes::SetSize(Integer points) {
    if (points <= 0) return;
    RichRun r;
    r.size = points;
    Set(r, kSize);
}
TFontStyles TTextAttributes::Style() const { return Get().style; }
void TTextAttributes::SetStyle(TFontStyles v) {
    RichRun r;
    r.style = v;
    Set(r, kStyle);
}
TColor TTextAttributes::Color() const { return Get().color; }
void TTextAttributes::SetColor(TColor v) {
    RichRun r;
    r.color = v;
    Set(r, kColor);
}

void TTextAttributes::Assign(const TFont& f) {
    RichRun r;
    r.font = f.Name();
    r.size = f.Size() > 0 ? f.Size() : 10;
    r.style = f.Style();
    r.color = f.Color();
    Set(r, kAll);
}

void TTextAttributes::AssignTo(TFont& f) const {
    RichRun r = Get();
    f.SetName(r.font);
    f.SetSize(static_cast<Integer>(std::lround(r.size)));
    f.SetStyle(r.style);
    f.SetColor(r.color);
}

TAlignment TParaAttributes::Alignment() const {
    return AlignmentOf(EditOf(&edit_)->textCursor().blockFormat().alignment());
}

void TParaAttributes::SetAlignment(TAlignment v) {
    QTextCursor c = EditOf(&edit_)->textCursor();
    QTextBlockFormat b;
    b.setAlignment(QtAlignment(v));
    // Affects each paragraph the selection touches, or the one with the caret. Merging leaves the
    // other paragraph settings in place.
    c.mergeBlockFormat(b);
}

// ---------------------------------------------------------------------------------------------
// TRichEditStrings

Integer TRichEditStrings::Count() const {
    QTextDocument* d = EditOf(&edit_)->document();
    // Qt counts the closing paragraph mark as a character, so 1 means an empty document.
    if (d->characterCount() <= 1) return 0;
    Integer n = d->blockCount();
    // An empty last block is only the end of the line before it and does not count: "a" followed
    // by an empty block is one line, "a" followed by "b" is two.
    if (d->lastBlock().length() <= 1) --n;
    return n;
}

String TRichEditStrings::Get(Integer index) const {
    CheckIndex(index, Count());
    return FromQText(BlockAt(EditOf(&edit_)->document(), index).text());
}

void TRichEditStrings::Put(Integer index, const String& s) {
    CheckIndex(index, Count());
    QTextBlock b = BlockAt(EditOf(&edit_)->document(), index);
    QTextCursor c(b);
    // The length of a block includes its paragraph mark. Leaving that out of the selection
    // replaces the text but keeps the line separate from the next and preserves its alignment.
    c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    c.insertText(ToQText(s), FormatOf(edit_.default_));
}

void TRichEditStrings::Insert(Integer index, const String& s) {
    Integer n = Count();
    // One more than the count is allowed, because an index equal to the count appends.
    CheckIndex(index, n + 1);
    QTextDocument* d = EditOf(&edit_)->document();
    QTextCharFormat f = FormatOf(edit_.default_);
    QTextCursor c(d);
    // Groups the steps into a single undo step.
    c.beginEditBlock();
    if (index == n) {
        c.movePosition(QTextCursor::End);
        // An empty last block is reused, otherwise a new one is started. Adding "b" to "a" gives
        // the blocks "a", "b" and an empty one, which Count leaves out.
        if (d->lastBlock().length() > 1) c.insertBlock(BlockFormatOf(taLeftJustify), f);
        c.setBlockFormat(BlockFormatOf(taLeftJustify));
        c.setBlockCharFormat(f);
        c.insertText(ToQText(s), f);
        c.insertBlock(BlockFormatOf(taLeftJustify), f);
    } else {
        c.setPosition(BlockAt(d, index).position());
        // Splits at the start of the old line, which moves down into the new block with its own
        // alignment. The empty block left above it is then reset to the defaults and filled.
        c.insertBlock(c.blockFormat(), f);
        c.movePosition(QTextCursor::PreviousBlock);
        c.setBlockFormat(BlockFormatOf(taLeftJustify));
        c.setBlockCharFormat(f);
        c.insertText(ToQText(s), f);
    }
    c.endEditBlock();
}

void TRichEditStrings::Delete(Integer index) {
    CheckIndex(index, Count());
    QTextDocument* d = EditOf(&edit_)->document();
    QTextBlock b = BlockAt(d, index);
    QTextCursor c(d);
    if (b.next().isValid()) {
        c.setPosition(b.position());
        // Selecting up to the start of the next block takes the paragraph mark along, so the line
        // goes away instead of becoming empty.
        c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last block has no mark behind it that could be removed, so the one before it is
        // taken. If it is the only block, just its text goes.
        c.setPosition(b.previous().isValid() ? b.position() - 1 : b.position());
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

void TRichEditStrings::Clear() { edit_.SetParagraphs({}); }

void TRichEditStrings::LoadFromStream(TStream& stream, TEncoding encoding) {
    std::string bytes = stream.ReadAll();
    std::vector<RichParagraph> paragraphs;
    // Content that does not start as RTF is loaded as text, so the caller need not know the kind.
    // In plain text mode RTF source is shown as it is.
    if (!edit_.plainText_ && kv::detail::ParseRtf(bytes, edit_.default_, paragraphs)) {
        edit_.SetParagraphs(paragraphs);
        return;
    }
    TStringList plain;
    // The stream has been read to its end, so the text is loaded from the bytes already in hand.
    TStringStream again(bytes);
    plain.LoadFromStream(again, encoding);
    BeginUpdate();
    edit_.SetParagraphs({});
    for (Integer i = 0; i < plain.Count(); ++i) Add(plain.Get(i));
    EndUpdate();
}

void TRichEditStrings::LoadFromFile(const String& fileName, TEncoding encoding) {
    TFileStream fs(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(fs, encoding);
}

void TRichEditStrings::SaveToStream(TStream& stream) const {
    if (edit_.plainText_) {
        TStrings::SaveToStream(stream);
        return;
    }
    std::string rtf = edit_.RtfText();
    stream.WriteBuffer(rtf.data(), static_cast<Int64>(rtf.size()));
}

void TRichEditStrings::SaveToFile(const String& fileName) const {
    if (edit_.plainText_) {
        TStrings::SaveToFile(fileName);
        return;
    }
    // Through a string list, so that the file is replaced only when it was written whole (the
    // RTF is plain ASCII).
    TStringList out;
    // A byte order mark would stand before "{\rtf", and ParseRtf skips only blanks and line ends
    // there, so the file would come back as plain text.
    out.SetWriteBOM(false);
    std::string rtf = edit_.RtfText();
    out.SetText(AnsiToString(rtf));
    out.SaveToFile(fileName, TEncoding::Default);
}

// ---------------------------------------------------------------------------------------------
// TRichEdit

TRichEdit::TRichEdit(TComponent* AOwner)
    : TWinControl(AOwner),
      lines_(*this),
      selAttributes_(*this, true),
      defAttributes_(*this, false),
      paragraph_(*this) {
    auto* e = new QTextEdit;
    e->setAcceptRichText(true);
    // The widget has to be in place before the calls below, since EditOf relies on it.
    ControlImpl::SetWidget(this, e);
    color_ = clWindow;
    ColorChanged();
    default_.font = font_.Name();
    default_.size = font_.Size() > 0 ? font_.Size() : 10;
    default_.style = font_.Style();
    default_.color = font_.Color();
    e->setCurrentCharFormat(FormatOf(default_));
    // Using the guard as context drops the connection before the control goes. Guarded keeps an
    // exception from OnChange from passing through Qt's event code.
    QObject::connect(e, &QTextEdit::textChanged, impl_->guard.get(), [this] { Guarded(this, [this] { NativeChanged(); }); });
    SetScrollBars(ssNone);
    SetTabStop(true);
    SetBounds(0, 0, 185, 89);
}

TRichEdit::~TRichEdit() {
    // Cuts the signals first, so that taking the widget down cannot call into a half-destroyed
    // control.
    if (auto* e = EditOf(this)) QObject::disconnect(e, nullptr, nullptr, nullptr);
}

void TRichEdit::NativeChanged() {
    // SetParagraphs raises many changes while it rebuilds the document; it suppresses them here
    // and reports once at the end.
    if (syncing_) return;
    modified_ = true;
    if (OnChange) OnChange(this);
}

void TRichEdit::FontChanged() {
    TWinControl::FontChanged();
    // A new control font only becomes the default for text to come; text already there keeps its
    // formats.
    defAttributes_.Assign(font_);
}

bool TRichEdit::WantsKey(Word Key) const { return Key == VK_RETURN; }

bool TRichEdit::ReadOnly() const { return EditOf(this)->isReadOnly(); }
void TRichEdit::SetReadOnly(bool v) { EditOf(this)->setReadOnly(v); }

void TRichEdit::SetWordWrap(bool v) {
    wordWrap_ = v;
    EditOf(this)->setLineWrapMode(v ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TRichEdit::SetScrollBars(TScrollStyle v) {
    scrollBars_ = v;
    auto* e = EditOf(this);
    bool h = v == ssHorizontal || v == ssBoth, vert = v == ssVertical || v == ssBoth;
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Positions count each paragraph end as one character, while GetText writes two for it. In
// "ab\r\ncd" the c is at position 3 here but at index 4 of the string, so the two must not be
// mixed.
Integer TRichEdit::SelStart() const { return EditOf(this)->textCursor().selectionStart(); }

void TRichEdit::SetSelStart(Integer v) {
    auto* e = EditOf(this);
    QTextCursor c = e->textCursor();
    // Moves the anchor as well and so drops the selection. SelStart has to be set before
    // SelLength.
    c.setPosition(std::clamp<Integer>(v, 0, GetTextLen()));
    e->setTextCursor(c);
}

Integer TRichEdit::SelLength() const {
    QTextCursor c = EditOf(this)->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TRichEdit::SetSelLength(Integer v) {
    auto* e = EditOf(this);
    QTextCursor c = e->textCursor();
    int start = c.selectionStart();
    c.setPosition(start);
    // The selection is cut at the end of the text. A negative length reaches back: start 5 with -2
    // covers 3 to 5.
    c.setPosition(std::clamp<Integer>(start + v, 0, GetTextLen()), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

String TRichEdit::SelText() const { return FromQText(EditOf(this)->textCursor().selectedText()); }

void TRichEdit::SetSelText(const String& v) {
    auto* e = EditOf(this);
    QTextCursor c = e->textCursor();
    c.insertText(ToQText(v));
    e->setTextCursor(c);
}

void TRichEdit::SelectAll() { EditOf(this)->selectAll(); }
void TRichEdit::ClearSelection() { EditOf(this)->textCursor().removeSelectedText(); }
void TRichEdit::CopyToClipboard() { EditOf(this)->copy(); }
void TRichEdit::CutToClipboard() { EditOf(this)->cut(); }
void TRichEdit::PasteFromClipboard() { EditOf(this)->paste(); }
void TRichEdit::Undo() { EditOf(this)->undo(); }
bool TRichEdit::CanUndo() const { return EditOf(this)->document()->isUndoAvailable(); }

// Leaves out the closing paragraph mark, which Qt counts but the user never typed.
Integer TRichEdit::GetTextLen() const { return EditOf(this)->document()->characterCount() - 1; }

String TRichEdit::GetText() const {
    QTextDocument* d = EditOf(this)->document();
    if (d->characterCount() <= 1) return {};
    String out;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        if (b != d->begin()) out += u"\r\n";
        out += FromQText(b.text());
    }
    return out;
}

// Accepts "\r\n", "\r" and "\n" as paragraph ends. A trailing one gives an empty last paragraph,
// so "a\r\n" becomes two paragraphs and GetText returns the same string; an empty string gives
// none.
void TRichEdit::SetTextValue(const String& v) {
    std::vector<RichParagraph> ps;
    String cur;
    auto push = [&] {
        RichParagraph p;
        AddText(p, default_, cur);
        ps.push_back(std::move(p));
        cur.clear();
    };
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == u'\r' || v[i] == u'\n') {
            push();
            if (v[i] == u'\r' && i + 1 < v.size() && v[i + 1] == u'\n') ++i;
        } else {
            cur += v[i];
        }
    }
    if (!v.empty()) push();
    SetParagraphs(ps);
    modified_ = false;
}

std::vector<RichParagraph> TRichEdit::Paragraphs() const {
    std::vector<RichParagraph> out;
    QTextDocument* d = EditOf(this)->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        RichParagraph p;
        p.alignment = AlignmentOf(b.blockFormat().alignment());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment f = it.fragment();
            // Going through AddText joins fragments that Qt keeps apart but that look the same in
            // terms of a run, which keeps the written RTF short.
            if (f.isValid()) AddText(p, RunOf(f.charFormat(), default_), FromQText(f.text()));
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Replaces the whole document and is the common path for loading, clearing and setting text. The
// control counts as unmodified afterwards, and OnChange runs once, when the document is complete.
void TRichEdit::SetParagraphs(const std::vector<RichParagraph>& paragraphs) {
    auto* e = EditOf(this);
    QTextDocument* d = e->document();
    syncing_ = true;
    d->clear();
    QTextCursor c(d);
    c.beginEditBlock();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const RichParagraph& p = paragraphs[i];
        QTextCharFormat first = FormatOf(p.runs.empty() ? default_ : p.runs.front());
        // A cleared document still has one block. The first paragraph has to use it, or an empty
        // line would stay on top.
        if (i == 0) {
            c.setBlockFormat(BlockFormatOf(p.alignment));
            // The block keeps a character format even without text, which gives an empty paragraph
            // its line height and its font for typing.
            c.setBlockCharFormat(first);
        } else {
            c.insertBlock(BlockFormatOf(p.alignment), first);
        }
        for (const RichRun& r : p.runs) c.insertText(ToQText(r.text), FormatOf(r));
    }
    if (paragraphs.empty()) c.setBlockCharFormat(FormatOf(default_));
    c.endEditBlock();
    e->setCurrentCharFormat(FormatOf(paragraphs.empty() || paragraphs.front().runs.empty()
                                         ? default_ : paragraphs.front().runs.front()));
    e->moveCursor(QTextCursor::Start);
    syncing_ = false;
    modified_ = false;
    if (OnChange) OnChange(this);
}

std::string TRichEdit::RtfText() const { return kv::detail::WriteRtf(Paragraphs()); }

bool TRichEdit::SetRtfText(const std::string& rtf) {
    std::vector<RichParagraph> ps;
    if (!kv::detail::ParseRtf(rtf, default_, ps)) return false;
    SetParagraphs(ps);
    return true;
}

void TRichEdit::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case EM_FORMATRANGE:
        // The call without a range asks to release cached data; as nothing is kept between calls,
        // the answer is simply 0.
        Message.Result = Message.LParam
                             ? FormatRange(*reinterpret_cast<const TFormatRange*>(Message.LParam), Message.WParam != 0)
                             : 0;
        return;
    case EM_EXLIMITTEXT:
        maxLength_ = static_cast<Integer>(Message.LParam);
        Message.Result = 0;
        return;
    case WM_GETTEXTLENGTH:
        Message.Result = GetTextLen();
        return;
    default:
        TWinControl::WndProc(Message);
    }
}

// Lays out the characters of the range in the rectangle and answers the position of the first one
// that did not fit, or the end of the range. With render false it only measures. A caller
// continues by passing the answer as the next cpMin.
LRESULT TRichEdit::FormatRange(const TFormatRange& fr, bool render) {
    Integer len = GetTextLen();
    Integer from = std::clamp<Integer>(fr.chrg.cpMin, 0, len);
    // A negative end, or one beyond the text, means the whole rest.
    Integer to = fr.chrg.cpMax < 0 || fr.chrg.cpMax > len ? len : fr.chrg.cpMax;
    if (!fr.hdc || from >= to) return to;
    int dpiX = GetDeviceCaps(fr.hdc, LOGPIXELSX), dpiY = GetDeviceCaps(fr.hdc, LOGPIXELSY);
    if (dpiX <= 0 || dpiY <= 0) return -1;
    // The rectangle comes in twips, 1440 to the inch: 1440 at 600 dpi are 600 pixels. The far
    // corner is reduced by 1 because QRect includes it, so 0..1440 covers pixels 0..599.
    QRect r(QPoint(MulDiv(fr.rc.Left, dpiX, 1440), MulDiv(fr.rc.Top, dpiY, 1440)),
            QPoint(MulDiv(fr.rc.Right, dpiX, 1440) - 1, MulDiv(fr.rc.Bottom, dpiY, 1440) - 1));
    if (r.width() <= 0 || r.height() <= 0) return from;

    // The layout sits behind a pointer because a QTextLayout can be neither copied nor moved, and
    // the vector moves its elements when it grows.
    struct Placed {
        std::unique_ptr<QTextLayout> layout;
        std::vector<int> lines;
        qreal y = 0;
    };
    std::vector<Placed> placed;
    QTextDocument* d = EditOf(this)->document();
    qreal y = 0;
    Integer next = to;
    bool anyLine = false;
    for (QTextBlock b = d->findBlock(static_cast<int>(from)); b.isValid() && b.position() < to; b = b.next()) {
        int bpos = b.position();
        // Offsets inside the block: the first one may start in the middle, where the previous page
        // ended, and the end leaves out the paragraph mark.
        int start = std::max<int>(static_cast<int>(from), bpos) - bpos;
        int end = std::min<int>(static_cast<int>(to), bpos + b.length() - 1) - bpos;
        QString text = b.text().mid(start, end - start);
        // The block's own format gives an empty paragraph its height, as it has no fragments to
        // supply a font.
        RichRun base = RunOf(b.charFormat(), default_);
        Placed p;
        p.layout = std::make_unique<QTextLayout>(text, DeviceFont(base, dpiY));
        QList<QTextLayout::FormatRange> formats;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            // Cuts the fragment to the slice being laid out and shifts it to the slice's start.
            // With bold at 10 to 20 and a page starting at 15, the range becomes start 0, length
            // 5.
            int fs = std::max(f.position() - bpos, start), fe = std::min(f.position() - bpos + f.length(), end);
            if (fe <= fs) continue;
            RichRun run = RunOf(f.charFormat(), default_);
            QTextLayout::FormatRange range;
            range.start = fs - start;
            range.length = fe - fs;
            range.format.setFont(DeviceFont(run, dpiY));
            range.format.setForeground(kv::gfx::ToQColor(run.color));
            formats.append(range);
        }
        p.layout->setFormats(formats);
        QTextOption opt(QtAlignment(AlignmentOf(b.blockFormat().alignment())));
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.layout->setTextOption(opt);
        p.layout->setCacheEnabled(true);
        p.layout->beginLayout();
        qreal h = 0;
        for (QTextLine line = p.layout->createLine(); line.isValid(); line = p.layout->createLine()) {
            line.setLineWidth(r.width());
            line.setPosition(QPointF(0, h));
            h += line.height();
        }
        p.layout->endLayout();
        p.y = y;
        bool full = true;
        for (int i = 0; i < p.layout->lineCount(); ++i) {
            QTextLine line = p.layout->lineAt(i);
            // The first line is placed even if it is too tall, so each call moves forward and a
            // print loop comes to an end. The half pixel absorbs rounding in fractional line
            // heights.
            if (anyLine && y + line.y() + line.height() > r.height() + 0.5) {
                // Converts back to a document position: a block at 100, a slice starting at 20 and
                // a line at 35 give 155.
                next = bpos + start + line.textStart();
                full = false;
                break;
            }
            p.lines.push_back(i);
            anyLine = true;
        }
        y += h;
        placed.push_back(std::move(p));
        if (!full) break;
    }
    if (render) {
        kv::gfx::Paint(*fr.hdc, [&](QPainter& painter) {
            painter.save();
            // Keeps an oversized first line inside the rectangle.
            painter.setClipRect(r, Qt::IntersectClip);
            painter.setPen(Qt::black);
            for (const Placed& p : placed)
                for (int i : p.lines) p.layout->lineAt(i).draw(&painter, QPointF(r.left(), r.top() + p.y));
            painter.restore();
        });
    }
    return next;
}

void TRichEdit::Print(const String& Caption) {
    TPrinter& p = Printer();
    p.SetTitle(Caption);
    p.BeginDoc();
    try {
        int dpiX = p.DeviceCaps(LOGPIXELSX), dpiY = p.DeviceCaps(LOGPIXELSY);
        TRect r = pageRect_;
        // An empty page rectangle stands for the whole page. Both are in printer pixels and are
        // turned into twips below, the unit FormatRange expects.
        if (r.Right <= r.Left || r.Bottom <= r.Top) r = Rect(0, 0, p.PageWidth(), p.PageHeight());
        TFormatRange fr;
        fr.hdc = fr.hdcTarget = p.Handle();
        fr.rc = Rect(MulDiv(r.Left, 1440, dpiX), MulDiv(r.Top, 1440, dpiY), MulDiv(r.Right, 1440, dpiX),
                     MulDiv(r.Bottom, 1440, dpiY));
        fr.rcPage = fr.rc;
        Integer len = GetTextLen();
        fr.chrg.cpMin = 0;
        fr.chrg.cpMax = len;
        Perform(EM_FORMATRANGE, 0, 0);
        // Each pass prints one page and starts where the last one stopped. With 5000 characters
        // and a first answer of 3200, a new page begins at 3200; an answer of 5000 ends the loop
        // without adding a blank page.
        while (fr.chrg.cpMin < len) {
            LRESULT next = Perform(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&fr));
            if (next <= fr.chrg.cpMin) break;  // nothing fits: stop rather than loop
            fr.chrg.cpMin = static_cast<Integer>(next);
            if (next < len) p.NewPage();
        }
        Perform(EM_FORMATRANGE, 0, 0);
    } catch (...) {
        Perform(EM_FORMATRANGE, 0, 0);
        // A failed job is dropped rather than printed in part, and the caller still gets the
        // exception.
        p.Abort();
        throw;
    }
    p.EndDoc();
}
