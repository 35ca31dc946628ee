// The log picture of the award window's selection panel: one square cell per QSO of the whole
// log, in log order, coloured by the list of the evaluation that holds the QSO. InitAnzeige sizes
// the cells for the picture and draws the row lines, ZeichneAnzeige paints the lists' state, and
// during a selection run ZeichneZelle recolours the walked QSOs in runs of one colour. UI thread.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>
#include <memory>

class TdbQSO;
class TdbSelect;

// The largest cell side n from 10 down to 1 for which (w div n) * (h div n) cells hold `anzahl`
// QSOs; 1 when even that is not enough.
Integer DipLogZellengroesse(Integer w, Integer h, Integer anzahl);
// The picture's batch size of a run: QSO count / 500, rounded, at least 1.
Integer DipLogStapel(Integer anzahl);

// The colours of the picture.
constexpr TColor kDipLogGefunden = clNavy;
constexpr TColor kDipLogCursor = clFuchsia;
TColor DipLogOhneListe(bool imLauf);

class TDipLogBild {
public:
    // The whole log and the five lists (index 0 whole log ... 5 blocked) and the marks.
    using TListen = std::array<TdbQSO*, 6>;

    // Sizes the cells for a picture of w by h pixels and draws the row lines; nothing without
    // the whole-log table.
    void InitAnzeige(TdbQSO* gesamt, Integer w, Integer h);
    // Paints every QSO of the whole log in the colour of the first list holding it.
    void ZeichneAnzeige(const TListen& listen, TdbSelect* marken);
    // The colour of one QSO by its main key among the lists' and marks' sorted keys.
    TColor Farbe(const String& key, bool imLauf) const;

    // The run's painter: a new walk from the top left with this batch size.
    void StarteLauf(Integer stapel);
    // The next walked QSO in its colour; the cursor cell fuchsia.
    void ZeichneZelle(TColor farbe);
    // Paints the pending run.
    void SchliesseLauf();

    TBitmap* Bild() const { return bild_.get(); }
    Integer qsoanz = 0;
    Integer anzwidth = 10;
    // Asked to show the picture (every 100 QSOs and after each run painted).
    std::function<void()> Neuzeichnen;
    // The sorted keys of the lists 1..5 and of the marks, as ZeichneAnzeige read them.
    std::array<std::unique_ptr<TStringList>, 6> Schluessel;

private:
    void Zelle(Integer x, Integer y, Integer n, TColor farbe);
    std::unique_ptr<TBitmap> bild_;
    Integer x_ = 0, y_ = 0, laufX_ = 0, laufN_ = 0, stapel_ = 1;
    TColor laufFarbe_ = clNone;
};
