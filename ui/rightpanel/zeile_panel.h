// Row panels of the right-hand panel: a grid row whose columns are declared by short specs
// ("auto", "a<design units>", "p<percent>"), and the classes the panel's parts tell apart.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_panel.h"

class TqkForm;

class TZeilePanel : public TGridPanel {
public:
    explicit TZeilePanel(TComponent* aowner);
    // Suspends realignment and empties the grid to one row of height 0.
    void BeginUpdateAll();
    // Appends one column; the spec is recorded in the hint ("p100;a200;…").
    void AddSpalte(const String& Breite, TqkForm* f);
    void EndUpdateAll();
    // Enables or disables the label in column 0 of every row whose column 1 holds control.
    void EnableLabel(bool e, TControl* control);
};

// The row of one element.
class TElementZeilePanel : public TZeilePanel {
public:
    using TZeilePanel::TZeilePanel;
};

// A grid of check boxes or radio buttons.
class TGridCheckPanel : public TZeilePanel {
public:
    using TZeilePanel::TZeilePanel;
};

// The caption label of an element.
class TVarLabel : public TLabel {
public:
    using TLabel::TLabel;
};

class TKapitelPanel : public TqkPaintPanel {
public:
    using TqkPaintPanel::TqkPaintPanel;
};

class TKapitelBtnPanel : public TqkPaintBtnPanel {
public:
    using TqkPaintBtnPanel::TqkPaintBtnPanel;
};

class TGruppeBtnPanel : public TqkPaintBtnPanel {
public:
    using TqkPaintBtnPanel::TqkPaintBtnPanel;
};

// The QSO window-split chooser: a frame whose first control holds the picture panel with its
// panes (panels of Tag -11, each with its image first).
class TFensteraufteilungPanel : public TPanel {
public:
    using TPanel::TPanel;
};
