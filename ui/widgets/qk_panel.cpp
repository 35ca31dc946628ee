#include "ui/widgets/qk_panel.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

namespace {
void Monitor(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, 0);
}
}  // namespace

TqkPaintPanel::TqkPaintPanel(TComponent* AOwner) : TqkMousePanel(AOwner) {
    SetMessageHandler(CM_CHILDKEY, [this](TMessage& m) { CMChildKey(m); });
}

void TqkPaintPanel::Paint() {
    if (QkFarbschema() == eFarbschemaKV2) {
        PaintPanelFlach();
        return;
    }
    const bool gemalt = QkFormDienste().PaintPanel && QkFormDienste().PaintPanel(this, Canvas());
    if (!gemalt) PaintPanelFlach();
    if (OnPaint) OnPaint();
}

void TqkPaintPanel::SetMuster(enumPaintPanelMuster Value) {
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2) return;
    Byte v = Value;
    if (s == eFarbschemaKontrastKV5) {
        if (v == 3 || v == 4 || v == 27) v = 0;
        else if (v >= 18 && v <= 22) v = static_cast<Byte>(v - 5);
    }
    if (s == eFarbschemaNachtKV5 && v == 4) v = 3;
    if (v == 37) v = 3;
    else if (v == 38) v = 4;
    if (v == fMuster) return;
    SetMusterPrim(static_cast<enumPaintPanelMuster>(v));
    SetDoubleBuffered(true);
    Invalidate();
}

void TqkPaintPanel::SetThemaMusterID(enumThemaMusterID id, bool MitPaint) {
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktNurNeuLayout)) return;
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2 || s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7)
        return;
    if (id == ThemaMusterID) return;
    ThemaMusterID = id;
    Monitor(u"TqkPaintPanel.SetThemaMusterID forcewechsel:=true und paint");
    forcewechsel = true;
    Invalidate();
    if (MitPaint) Repaint();
}

void TqkPaintPanel::ZeichneNeu() {
    Repaint();
    if (OnZeichneNeu) OnZeichneNeu(this);
}

void TqkPaintPanel::ForceOnResize() {
    if (OnResize) OnResize(this);
}

void TqkPaintPanel::CMChildKey(TMessage& m) {
    Monitor(u"TqkPaintPanel.CMChildKey " + IntToStr(static_cast<Int64>(m.WParam)));
    // The painted grid of data records takes the keys typed in it; others go no further.
    auto* kind = reinterpret_cast<TControl*>(m.LParam);
    if (kind && kind != this)
        if (auto* grid = dynamic_cast<TqkPaintDBCtrlGrid*>(kind)) grid->CMChildKey(m);
}
