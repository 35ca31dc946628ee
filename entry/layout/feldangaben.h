// The descriptor of one entry control: its design geometry and look (`orig`) and the ones a layout
// pass computes for it (`akt`), handed to the control in one pass afterwards.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/vcl/controls.h"

struct TFeldAngabenRec {
    Integer left = 0, top = 0, width = 0, height = 0;
    bool autosize = false;
    Integer fontsize = 0;
    TFontStyles fontstyle{};
    TColor fontcolor = 0;
    TColor color = 0;
    Integer tag = 0;
    Integer tag2 = 0;
    TWinControl* parent = nullptr;
    TAlign align = alNone;
    bool alignwithmargins = false;
    Integer marginsleft = 0, marginstop = 0, marginsright = 0, marginsbottom = 0;
    String caption;
    bool visible = false;
    bool parentfont = false, parentcolor = false;
    TAlignment alignment = taLeftJustify;
    TTextLayout TextLayout = tlTop;
    TStyleElements styleelements = 0;
    String stylename;
    TKeyEvent onkeydown;
    TKeyPressEvent onkeypress;
    Integer taborder = 0;
    String fontname;
    String texthint;
    TBorderStyle Borderstyle = bsNone;
    String Hint;
    bool showhint = false;
    bool scaleleftstattwidth = false;
    bool caption_enthaelt_wert = false;
    bool ZusatzDaten = false;
    TDragMode dragmode = dmManual;
};

struct TFeldangaben {
    TFeldAngabenRec orig;
    TFeldAngabenRec akt;
};
