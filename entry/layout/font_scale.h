// TFontScaleCtrl: lets a window with a fixed arrangement of fields grow with a larger font. It notes
// the design geometry of every control inside a windowed control, scales tops and heights (and on
// request lefts, widths and font sizes) by a factor, and restores the notes before scaling again,
// so that repeated scaling never compounds. Notes are design units ("-name;top;height;left;width;
// size"), valid at any pixels per inch.
#pragma once

#include "platform/rtl/types.h"

#include <map>
#include <vector>

class TControl;
class TWinControl;
class TqkForm;
class TdbProjectBase;
class TdbProject;
class TLEControlLayout;

// Which controls a scaling or reset leaves out (with everything inside them).
struct TFontScaleAusser {
    std::vector<const TControl*> ausser;     // skipped
    std::vector<const TControl*> topausser;  // top kept
    bool ausserohnename = false;             // controls without a name skipped
};

class TFontScaleCtrl {
public:
    explicit TFontScaleCtrl(TqkForm* LEContestForm) : LEContestForm(LEContestForm) {}

    void NotiereEinWC(TWinControl* c, TLEControlLayout* layout, bool struktur);
    void SetEinWC(TWinControl* c, double afaktor, double wfaktor, bool MitFontSize, bool MitLeftWidth,
                  const TFontScaleAusser& a, TLEControlLayout* layout, bool struktur);
    void ResetEinWC(TWinControl* c, bool MitFontSize, bool MitLeftWidth, const TFontScaleAusser& a,
                    TLEControlLayout* layout, bool struktur);
    // The scaled font size of preset size `fsize` (vonwo 0: contest window, 1: the QSO entry).
    Integer getFSize(Integer vonwo, Integer fsize, bool edit, TdbProjectBase* dbProject) const;
    static double getAfaktor(Integer fsize);
    // True when the control has no note or its height differs from the noted design value.
    bool getGeaendert(const TControl* c) const;
    bool notiert() const { return !tsorigpos.empty(); }
    void reinit();
    // Shows the font scale settings (the QSO entry's for vonwo 1); true when they were saved.
    bool Einstellung(Integer vonwo, TdbProject* dbProject);
    // The note lines, sorted.
    std::vector<String> Notizen() const;

    TqkForm* LEContestForm = nullptr;
    double tsorigpos_fontskalfaktor = 1.0;

private:
    struct TNotiz {
        Integer top = 0, height = 0, left = 0, width = 0, size = 0;
        bool mitSize = false;
    };
    void Notiere(TControl* c, TLEControlLayout* layout, bool struktur);
    bool Ausgelassen(const TControl* c, const TWinControl* parent, const TFontScaleAusser& a, TLEControlLayout* l,
                     bool d) const;
    std::map<String, TNotiz> tsorigpos;  // by control name
};

// Font size of a label, edit or rich edit (0 for other controls), and its setter.
Integer FontScaleFontsize(const TControl* c);
void FontScaleSetFontsize(TControl* c, Integer size);
