// The system clipboard: text, pictures and lists of files.
#pragma once

#include "platform/gfx/graphics.h"

#include <vector>

// Clipboard formats.
enum : Word { CF_TEXT = 1, CF_BITMAP = 2, CF_DIB = 8, CF_UNICODETEXT = 13, CF_HDROP = 15, CF_PICTURE = 0xC000 };

class TClipboard : public TPersistent {
public:
    // Open and Close bracket several changes (kept for callers that bracket; each change is
    // placed at once).
    void Open() { ++openCount_; }
    void Close() { if (openCount_ > 0) --openCount_; }
    void Clear();
    // Text formats (CF_TEXT, CF_UNICODETEXT), a picture (CF_BITMAP, CF_DIB, CF_PICTURE) or files
    // (CF_HDROP) on the clipboard.
    bool HasFormat(Word Format) const;
    // Empty when the clipboard holds no text.
    String AsText() const;
    void SetAsText(const String& v);
    // Puts a picture on the clipboard: a TGraphic or a TPicture (an empty one clears it).
    void Assign(const TPersistent* Source) override;
    // Copies the clipboard's picture into a TPicture (as a bitmap) or a TBitmap; false, and the
    // destination unchanged, when the clipboard holds none.
    bool AssignTo(TPersistent& Dest) const;
    // Full paths of files (what a file manager copies and pastes).
    void SetFiles(const std::vector<String>& files);
    std::vector<String> Files() const;

private:
    Integer openCount_ = 0;
};

// The program's clipboard object.
TClipboard* Clipboard();
