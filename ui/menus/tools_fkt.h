// TToolsFkt: the tool facade through which the features open the standard tool dialogs. Each
// operation makes the dialog's controller with the application as owner, runs it, copies results
// back only after OK and turns an exception into "no result".
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <memory>

class TToolsKalklocCtrl;
class TDatenschutzCtrl;
class TdbPrefix;
class TZDVonBis;
class TToolsListeDruckCtrl;
class TToolsListeHTMLCtrl;
class TToolsListeCSVCtrl;
class TToolsHtmldialogCtrl;
class TToolsDruckDialogCtrl;
class THTMLListeDatei;
struct ToSetupWeitere;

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
    // A multi-line text (lines and text, or the file Dateiname); on OK lines (when given) and
    // text receive the edited text.
    bool EingabeMemo(const String& caption, TStrings* lines, String& text, const String& Dateiname, bool MitSpeichern,
                     bool MitDrucken, bool MitEMail, const String& EMailAdresse, TRect* Position,
                     const String& hinweistext);
    // The list print, the HTML and the CSV export of a list window's range.
    void DoListeDruck(Integer Nr, TZDVonBis* ZDVonBis);
    void DoListeHTML(Integer Nr, TZDVonBis* ZDVonBis);
    void DoListeCSV(Integer Nr, TZDVonBis* ZDVonBis);
    // The HTML layout dialog of list Nr; true when confirmed.
    bool DoHtmlDialog(Integer Nr);
    // The print dialog of print number Nr with the caller's margins (0 or less locks one), the
    // orientation and the font presets (size 0 or less locks the font); true when confirmed, and
    // the print font is then current.
    bool DoDruckDialog(Integer Nr, Integer linksr, Integer rechtsr, Integer obrand, Integer untrand, bool oquer,
                       const String& afname, Integer afsize, TColor afcolor, TFontStyles afstyle);
    // Head (document type to the opening table tag) and foot of an HTML list page.
    void HTMLListe_Kopf(Integer Nr, THTMLListeDatei& datei, ToSetupWeitere& weitere);
    void HTMLListe_Fuss(THTMLListeDatei& datei);
    // Frees the dialogs kept for the next call.
    void EntfernePreloads();

private:
    Integer SetupId() const;
    std::unique_ptr<TToolsKalklocCtrl> kalkloc_;
    std::unique_ptr<TDatenschutzCtrl> datenschutz_;
    std::unique_ptr<TToolsListeDruckCtrl> listeDruck_;
    std::unique_ptr<TToolsListeHTMLCtrl> listeHTML_;
    std::unique_ptr<TToolsListeCSVCtrl> listeCSV_;
    std::unique_ptr<TToolsHtmldialogCtrl> htmlDialog_;
    std::unique_ptr<TToolsDruckDialogCtrl> druckDialog_;
};

// The one tool object of the program, made by DialogeModulStart and freed by DialogeModulEnde.
extern TToolsFkt* oToolsFkt;
TToolsFkt& ToolsFkt();
