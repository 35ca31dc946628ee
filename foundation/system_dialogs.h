// TqkSysDialogs: the platform's standard dialogs with the program's rules (translated titles and
// filters, a required part of the chosen name, a forced extension, font size scaling, styling of
// system windows switched off while a dialog is open). False or an empty text: cancelled.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"

#include <functional>

class TCustomForm;

// Window services of later layers (ui.widgets). Unset: sizes unscaled. The settings come
// through EinstellungenHooks.
struct TSysDialogHooks {
    std::function<Integer(TCustomForm* f, Integer wert)> Wert2ScreenX;   // font factor
    std::function<Integer(TCustomForm* f, Integer wert)> Screen2WertX;
};
void SetSysDialogHooks(TSysDialogHooks h);
const TSysDialogHooks& SysDialogHooks();

class TqkSysDialogs {
public:
    String GetOpenDateiname(const String& Frage, const String& VorgabeDir, const String& Filter,
                            const String& Testname, String& ErgebnisNurDir, String& ErgebnisNurName);
    String GetOpenDateiname(const String& Frage, const String& Filter, const String& Testname);
    String GetSaveDateiname(const String& Frage, const String& VorgabeDir, const String& VorgabeName,
                            const String& Filter, const String& Ext);
    bool GetOpenBildname(String& bildname, bool mitEMF);
    bool GetSaveBildname(String& bildname, bool& jpg);
    // The same with the filter chosen: 1 JPEG, 2 bitmap, 3 PNG.
    bool GetSaveBildname(String& bildname, Integer& filter);
    bool SelectDirectory(const String& caption, String& neudir);
    bool GetSchrift(String& fontname, Integer& fontsize, TFontStyles& fontstyle, TColor& fontcolor,
                    TCustomForm* skalform, bool MitFarbe);
    bool GetFarbe(TColor& c);

private:
    bool DateiDialogPrim(const String& defaultExt, const String& filter, const String& startDir, const String& titel,
                         String& dateiname, bool oeffnen, bool ordner);
};

TqkSysDialogs& SysDialogs();
extern TqkSysDialogs* oSysDialogs;
