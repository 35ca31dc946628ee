// The record list as the list outputs (print, HTML, export) read it: its layout, its columns as
// shown with their titles and widths, and its font. UI thread.
#pragma once

#include "ui/menus/listen_quelle.h"

class TqkBrow;

class TqkBrowListenausgabe : public IqkBrowListenausgabe {
public:
    explicit TqkBrowListenausgabe(TqkBrow& liste) : liste_(liste) {}
    enumbrLayoutInhalt brLayout() const override;
    bool brLayoutErlaubt(enumbrLayoutInhalt l) const override;
    void ChangebrLayout(enumbrLayoutInhalt neubrLayout, bool Editmodus, Integer aid, bool keinTestbrlayout) override;
    Integer getBrowTyp() const override;
    Integer GridColCount() const override;
    Integer GridColWidths(Integer index, bool fuerSpeichern, bool formskaliert) const override;
    String GridColCaption(Integer index) const override;
    Integer GridFontSize() const override;

private:
    TqkBrow& liste_;
};
