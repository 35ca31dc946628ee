// What the entry fields share: the small side buttons they carry (painted in the field's colours,
// with a font glyph as caption or one of their pictures), the two colour rules they read, and the
// switches and trace line they use.
#pragma once

#include "core/settings/setups.h"
#include "platform/vcl/buttons.h"

// The picture a side button shows where it has no caption.
enum class TqkEditBild : Byte { Keins, Auswahl, Dokument, Uebernahme, Weblink, Datum, Uhrzeit };

// A side button of an entry field: no focus, painted by itself. Opaque, it fills its face with
// Fuellfarbe and frames it in Rahmenfarbe; transparent, it shows its parent's colour with a
// light frame. A caption (a glyph of the font when qkVirtSchrift) is centred in the font colour;
// without one the picture is drawn.
class TqkEditBtn : public TBitBtn {
public:
    explicit TqkEditBtn(TComponent* AOwner);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    TColor Fuellfarbe() const { return fuell_; }
    void SetFuellfarbe(TColor c);
    TColor Rahmenfarbe() const { return rahmen_; }
    void SetRahmenfarbe(TColor c);
    bool qkVirtSchrift = false;
    TqkEditBild Bild() const { return bild_; }
    void SetBild(TqkEditBild b);

private:
    void Zeichne(TMessage& m);
    bool transparent_ = true;
    TColor fuell_ = clWindow;
    TColor rahmen_ = clBtnShadow;
    TqkEditBild bild_ = TqkEditBild::Keins;
};

namespace kv::detail {

// The colour moved toward white (prozent > 0) or black (prozent < 0); system colours resolved.
TColor QkFarbeProzent(TColor col, double prozent);
// Black or white, whichever reads better on col (modus 0 and 1 alike, 2 brightness only,
// 3 contrast always).
TColor QkSchwarzWeiss(TColor col, Byte modus = 0);
// A feature switch of the settings; off without settings.
bool QkKV7(enumKV7Fkt e);
// A line for the trace monitor.
void QkTrace(const String& s, Integer einaus = 0);
// Draws a side button's picture centred in r.
void ZeichneEditBild(TCanvas& cv, TqkEditBild bild, const TRect& r, bool enabled);

}  // namespace kv::detail
