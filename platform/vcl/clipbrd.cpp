// The system clipboard through Qt's.
#include "platform/vcl/clipbrd.h"

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

using kv::detail::FromQString;
using kv::detail::ToQString;

namespace {
// Qt's clipboard belongs to the application object, so that has to exist first. All clipboard
// access here goes through this function.
QClipboard* Board() {
    kv::detail::EnsureQtApp();
    return QGuiApplication::clipboard();
}
}  // namespace

void TClipboard::Clear() { Board()->clear(); }

bool TClipboard::HasFormat(Word Format) const {
    const QMimeData* m = Board()->mimeData();
    if (!m) return false;
    switch (Format) {
    case CF_TEXT:
    case CF_UNICODETEXT: return m->hasText();
    case CF_BITMAP:
    case CF_DIB:
    case CF_PICTURE: return m->hasImage();
    // One local file is enough; web addresses alone do not count as files.
    case CF_HDROP:
        if (m->hasUrls())
            for (const QUrl& u : m->urls())
                if (u.isLocalFile()) return true;
        return false;
    default: return false;
    }
}

String TClipboard::AsText() const { return FromQString(Board()->text()); }

void TClipboard::SetAsText(const String& v) { Board()->setText(ToQString(v)); }

void TClipboard::Assign(const TPersistent* Source) {
    const TGraphic* g = dynamic_cast<const TGraphic*>(Source);
    // A picture is replaced by the graphic it holds, which may be none.
    if (auto* p = dynamic_cast<const TPicture*>(Source)) g = p->Graphic();
    if (!g || g->Empty()) {
        // An empty picture or graphic clears the clipboard; null or an object of another kind
        // leaves it as it is.
        if (dynamic_cast<const TPicture*>(Source) || g) Clear();
        return;
    }
    Board()->setImage(kv::gfx::GraphicImage(*g));
}

// The image is first made into a bitmap of its own, so Dest is not touched until there is
// something to copy.
bool TClipboard::AssignTo(TPersistent& Dest) const {
    if (!HasFormat(CF_BITMAP)) return false;
    QImage img = Board()->image();
    if (img.isNull()) return false;
    TBitmap bmp;
    bool alpha = img.hasAlphaChannel();
    // An image with transparency keeps it: the bitmap is made 32 bits deep and the pixels go in as
    // ARGB.
    if (alpha) bmp.SetPixelFormat(pf32bit);
    kv::gfx::NativeImage(bmp) = img.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (auto* p = dynamic_cast<TPicture*>(&Dest)) {
        p->SetGraphic(&bmp);
        return true;
    }
    if (auto* b = dynamic_cast<TBitmap*>(&Dest)) {
        *b = bmp;
        return true;
    }
    if (auto* r = dynamic_cast<TRasterImage*>(&Dest)) {
        r->Assign(static_cast<const TGraphic&>(bmp));
        return true;
    }
    return false;
}

void TClipboard::SetFiles(const std::vector<String>& files) {
    auto* m = new QMimeData;
    QList<QUrl> urls;
    for (const String& f : files) urls << QUrl::fromLocalFile(ToQString(f));
    m->setUrls(urls);
    // The clipboard takes ownership of m, so it is not deleted here.
    Board()->setMimeData(m);
}

// Addresses that are not local files are skipped, so the list can be shorter than the clipboard's.
std::vector<String> TClipboard::Files() const {
    std::vector<String> files;
    const QMimeData* m = Board()->mimeData();
    if (!m || !m->hasUrls()) return files;
    for (const QUrl& u : m->urls())
        if (u.isLocalFile()) files.push_back(FromQString(u.toLocalFile()));
    return files;
}

// One object for the whole program, made on the first call; callers must not delete it.
TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
