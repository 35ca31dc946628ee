// Label printing (kv_labels_printing) as the layout engine, the main window and the QSO entry reach
// it: whether the label window is active, the QSL-kind question and the label print of a QSO.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TCustomForm;
class TdbProject;

class ILabelDruck {
public:
    virtual ~ILabelDruck() = default;
    // TKVModulLabelFkt: the label module's main window exists and its aktiv flag is set. UI thread.
    virtual bool LabelModulAktiv() = 0;
    // The QSL-kind question of the main window's QSL button: 101 print, 102 eQSL, 103 LoTW,
    // anything else cancels. UI thread.
    virtual Integer AuswahlQSLArt() = 0;
    // TKVModulHauptFkt.HauptFkt of the label module, modal over the entry window `owner`, with the
    // QSO key (empty: no QSO) and the logbook; the module's result. UI thread.
    virtual Integer LabelModul(TCustomForm* owner, TdbProject* logbuch, const String& schluessel) = 0;
};

// Until label printing is there: no label window is active, and the QSL button and the entry's
// label print say that the module is missing (the question counts as cancelled, nothing printed).
class TLabelDruckNull : public ILabelDruck {
public:
    bool LabelModulAktiv() override { return false; }
    Integer AuswahlQSLArt() override;
    Integer LabelModul(TCustomForm* owner, TdbProject* logbuch, const String& schluessel) override;
};

TRolle<ILabelDruck>& LabelDruckRolle();
inline ILabelDruck& LabelDruck() { return LabelDruckRolle()(); }
