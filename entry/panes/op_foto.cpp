// The operator photo of a station from the picture exchange folder, fitted into a panel.
#include "entry/panes/logeingam_fkt.h"

#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "tables/prefix/prefix_object.h"

// Returns false before touching any control when an argument, the setups or the picture file is
// missing, so the caller's panel keeps its state; opPanel is made visible just on success.
bool TLogeingamFkt::PositioniereBildertauschOP(const String& opCall, TPanel* opPanel, TPanel* bgPanel,
                                               TImage* opImage) {
    if (!oSetups || !opPanel || !bgPanel || !opImage) return false;
    String kern = oPrefix ? Prefix().CallAusCall(opCall) : opCall;
    // Only a plain call makes the file name: no folder part can come from outside.
    String name;
    for (Char c : UpperCase(Trim(kern)))
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') name += c;
    const String datei = Setups().getDirs()->DirBildertauschOP + name + u".JPG";
    if (name.empty() || !FileExists(datei)) return false;
    opPanel->SetAlign(alClient);
    opImage->SetAlign(alNone);
    opImage->SetStretch(false);
    opImage->SetAutoSize(false);
    opImage->Picture().LoadFromFile(datei);
    const Integer bw = opImage->Picture().Width(), bh = opImage->Picture().Height();
    const Integer pw = bgPanel->Width(), ph = bgPanel->Height();
    // A picture smaller than the panel in both directions keeps its size and is centred; one that
    // equals it in either direction goes to the scaling branch.
    if (bw < pw && bh < ph) {
        opImage->SetAlign(alClient);
        opImage->SetAutoSize(true);
        opImage->SetCenter(true);
        opImage->SetStretch(false);
    } else if (pw > 0 && ph > 0) {
        opImage->SetStretch(true);
        opImage->SetProportional(true);
        // The larger ratio decides which side fills the panel. A picture of 800 x 600 in a panel
        // of 200 x 300 gives a = 4 and b = 2: width 200, height 300 * 2 / 4 = 150, top (300 - 150)
        // / 2 = 75.
        const double a = double(bw) / pw, b = double(bh) / ph;
        if (a > b) {
            opImage->SetWidth(pw);
            opImage->SetHeight(Integer(ph * b / a));
        } else {
            opImage->SetHeight(ph);
            opImage->SetWidth(Integer(pw * a / b));
        }
        opImage->SetTop((ph - opImage->Height()) / 2);
        opImage->SetLeft((pw - opImage->Width()) / 2);
    }
    opPanel->SetVisible(true);
    return true;
}
