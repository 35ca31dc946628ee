/*
 * Paints a whole log into one bitmap as rows of small cells and recolours them in place while a
 * run walks the log. InitAnzeige has to come first: it fixes the cell side and creates the bitmap
 * without which the other painters return at once. ZeichneAnzeige then reads the sorted keys that
 * Farbe searches. A run calls StarteLauf, passes its QSOs to ZeichneZelle in log order and ends
 * with SchliesseLauf. Both walks step by anzwidth and break the row at the same point, so a QSO's
 * cell keeps its place.
 */
#include "awards/window/dip_logbild.h"

#include "platform/rtl/sysutils.h"
#include "storage/table_types.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/widgets/qk_grafik.h"

#include <cmath>

namespace {

// The colours of the lists 1..5 (preselection ... blocked), then of a marked QSO.
constexpr TColor kListenFarbe[6] = {clYellow, clBlue, clRed, clGreen, clGray, clNavy};

std::unique_ptr<TStringList> SortierteListe() {
    auto l = std::make_unique<TStringList>();
    l->SetSorted(true);
    l->SetDuplicates(dupIgnore);
    return l;
}

}  // namespace

Integer DipLogZellengroesse(Integer w, Integer h, Integer anzahl) {
    // For 200 by 100 pixels and 1000 QSOs, side 5 gives 40 * 20 = 800 cells, too few, and side 4
    // gives 50 * 25 = 1250, so the result is 4. The test n > 0 comes first because n is the
    // divisor.
    Integer n = 10;
    while (n > 0 && static_cast<Int64>(w / n) * (h / n) < anzahl) --n;
    return std::max<Integer>(n, 1);
}

Integer DipLogStapel(Integer anzahl) { return std::max<Integer>(1, static_cast<Integer>(std::lround(anzahl / 500.0))); }

TColor DipLogOhneListe(bool imLauf) { return Grafik().GetColorProzent_gc(clGray, imLauf ? 60.0f : 40.0f); }

void TDipLogBild::InitAnzeige(TdbQSO* gesamt, Integer w, Integer h) {
    if (!gesamt) return;
    gesamt->Clear();
    qsoanz = gesamt->getAnzQSO();
    if (qsoanz == 0) qsoanz = gesamt->Zaehle(String(), u"*");
    anzwidth = DipLogZellengroesse(w, h, qsoanz);
    bild_ = std::make_unique<TBitmap>(std::max<Integer>(w, 1), std::max<Integer>(h, 1));
    TCanvas& c = bild_->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect(TRect(0, 0, bild_->Width(), bild_->Height()));
    for (Integer i = 1; i <= bild_->Height() / anzwidth; ++i) {
        c.Pen().SetColor(clGray);
        c.MoveTo(0, i * anzwidth - 1);
        c.LineTo(bild_->Width(), i * anzwidth - 1);
    }
    c.Pen().SetColor(clRed);
    c.Brush().SetColor(clRed);
    if (Neuzeichnen) Neuzeichnen();
}

// The first list with the key wins, so a QSO held by both the preselection and the submitted list
// is yellow. Find needs the lists sorted; before ZeichneAnzeige has filled them the result is the
// grey for no list.
TColor TDipLogBild::Farbe(const String& key, bool imLauf) const {
    Integer pos = 0;
    for (Integer i = 0; i < 6; ++i)
        if (Schluessel[i] && Schluessel[i]->Count() > 0 && Schluessel[i]->Find(key, pos)) return kListenFarbe[i];
    return DipLogOhneListe(imLauf);
}

void TDipLogBild::ZeichneAnzeige(const TListen& listen, TdbSelect* marken) {
    TdbQSO* gesamt = listen[0];
    if (!gesamt || !bild_) return;
    for (Integer i = 1; i < 6; ++i) {
        Schluessel[i - 1] = SortierteListe();
        TdbQSO* q = listen[i];
        if (!q || q->getAnzQSO() == 0) continue;
        // The list's main key is matched as text against the record number in the whole log.
        for (bool ok = q->Erste(eKAll, eDBLimitAll, String()); ok; ok = q->Naechste(false, true))
            Schluessel[i - 1]->Add(q->getHauptKeyStr());
    }
    Schluessel[5] = SortierteListe();
    if (marken)
        for (bool ok = marken->Erste(1, eDBLimitAll, String()); ok; ok = marken->Naechste(false, true))
            Schluessel[5]->Add(IntToStr(marken->Ref()));
    TCanvas& c = bild_->Canvas();
    Integer x = 0, y = 0, k = 0;
    for (bool ok = gesamt->Erste(eKAll, eDBLimitAll, String()); ok; ok = gesamt->Naechste(false, true)) {
        const TColor f = Farbe(IntToStr(gesamt->getWorkRefNr()), false);
        c.Pen().SetColor(f);
        c.Brush().SetColor(f);
        if (x + anzwidth > bild_->Width()) {
            x = 0;
            y += anzwidth;
        }
        // The fill stops one pixel short of the cell's height, which keeps the row line; a
        // one-pixel cell would have no height left.
        if (anzwidth == 1)
            c.SetPixels(x, y, f);
        else
            c.FillRect(TRect(x, y, x + anzwidth, y + anzwidth - 1));
        x += anzwidth;
        if (++k % 100 == 0 && Neuzeichnen) Neuzeichnen();
    }
    if (Neuzeichnen) Neuzeichnen();
}

void TDipLogBild::StarteLauf(Integer stapel) {
    x_ = y_ = laufX_ = laufN_ = 0;
    stapel_ = std::max<Integer>(stapel, 1);
    laufFarbe_ = clNone;
    // The first cell starts at the left edge.
    x_ = -anzwidth;
}

void TDipLogBild::Zelle(Integer x, Integer y, Integer n, TColor farbe) {
    if (!bild_ || n <= 0) return;
    TCanvas& c = bild_->Canvas();
    c.Pen().SetColor(farbe);
    c.Brush().SetColor(farbe);
    if (anzwidth < 2) {
        c.MoveTo(x, y);
        c.LineTo(x + n * anzwidth, y);
    } else {
        c.FillRect(TRect(x, y, x + n * anzwidth, y + anzwidth - 1));
    }
}

void TDipLogBild::SchliesseLauf() {
    Zelle(laufX_, y_, laufN_, laufFarbe_);
    laufN_ = 0;
    if (Neuzeichnen) Neuzeichnen();
}

// Consecutive cells of one colour are held back and painted as one rectangle when the colour
// changes, the batch is full or the row ends. With batch 3, grey, grey, blue paints two grey cells
// on the third call, and blue starts the next run.
void TDipLogBild::ZeichneZelle(TColor farbe) {
    if (!bild_) return;
    if (x_ + 2 * anzwidth > bild_->Width()) {
        Zelle(laufX_, y_, laufN_, laufFarbe_);
        laufN_ = 0;
        x_ = -anzwidth;
        y_ += anzwidth;
    }
    if (laufN_ > 0 && (farbe != laufFarbe_ || laufN_ == stapel_)) {
        Zelle(laufX_, y_, laufN_, laufFarbe_);
        laufN_ = 0;
        if (Neuzeichnen) Neuzeichnen();
    }
    x_ += anzwidth;
    if (laufN_ == 0) {
        laufX_ = x_;
        // The cursor: the cell being tested.
        if (anzwidth < 2)
            bild_->Canvas().SetPixels(x_, y_, kDipLogCursor);
        else
            Zelle(x_, y_, 1, kDipLogCursor);
    }
    ++laufN_;
    laufFarbe_ = farbe;
}
