// TToolsFkt: the tool facade through which the features open the standard tool dialogs. Each
// operation makes the dialog's controller with the application as owner, runs it, copies results
// back only after OK and turns an exception into "no result".
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <memory>

class TToolsKalklocCtrl;
class TDatenschutzCtrl;
class TdbPrefix;

class TToolsFkt {
public:
    TToolsFkt();
    ~TToolsFkt();
    TToolsFkt(const TToolsFkt&) = delete;
    TToolsFkt& operator=(const TToolsFkt&) = delete;

    // One line of text; text changes only when the dialog ended with OK.
    bool EingabeZeile(const String& caption, const String& aufforderung, String& text, const String& EMaildatei,
                      bool SendeZeichenKeyer, Byte KeyerSchema, Integer maxZeichen, const String& AuswahlKennung);
    // The answer 1 to 7 of the insert question, 0 on an exception.
    Integer FrageEinfuegen(const String& Frage);
    // The chosen logbook's number, -1 when cancelled or failed.
    Integer AuswahlZuvuzev(bool mitAendern, const String& Formcaption);
    // Consent (mitzustimmung) or the privacy settings; false when refused, cancelled or failed.
    bool Datenschutz(bool mitzustimmung);
    // The locator calculator; the locator taken over, or empty.
    String ZeigeKalkloc();
    // The country information of the prefix record the object stands on.
    void ZeigeLandinfo(TdbPrefix* prefix);
    // Frees the dialogs kept for the next call.
    void EntfernePreloads();

private:
    std::unique_ptr<TToolsKalklocCtrl> kalkloc_;
    std::unique_ptr<TDatenschutzCtrl> datenschutz_;
};

// The one tool object of the program, made by DialogeModulStart and freed by DialogeModulEnde.
extern TToolsFkt* oToolsFkt;
