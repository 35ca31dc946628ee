// The controllers the facade keeps between uses (settings dialog, lexicon, log export), the trace
// monitor window and the other parts the facade reaches (picture resources, QSO entry, log list).
// Their subsystems fill TProgrammFktDienste at start; an unset entry means the part is absent.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <memory>

class TVirtualImageList;
class TImageCollection;
class TBitmap;
class TdbProject;
class TdbQSO;
class TqkBrow;
class TCustomForm;
class TImage;
class TLabel;
class TPanel;

// Start page of the settings dialog.
enum enumProgEinstellungStart : Byte {
    eProgEinstStartNone, eProgEinstStartAutoQSL, eProgEinstStartImportStatCheck, eProgEinstStartCAT,
    eProgEinstStartGPS, eProgEinstStartRotor, eProgEinstStartModi, eProgEinstStartModiReihenfolge,
    eProgEinstStartQSLrs, eProgEinstStartKeyer, eProgEinstStartExternLogs, eProgEinstStartSchrift,
    eProgEinstStartOB, eProgEinstStartTS, eProgEinstStartApp, eProgEinstStartSuffix,
    eProgEinstStartZusatzfelder, eProgEinstStartEigDaten,
};

// QSO entry layout mode.
enum enumLELayoutMode : Byte { eLELayoutStd, eLELayoutPapier, eLELayoutXPress };

// From where the QSO entry was opened (which list its log pane shows).
enum enumShowLogWas : Byte {
    eShowZuvuzev, eShowEingang, eShowLogCheckKomfortsuche, eShowLogCheckSchnellsuche, eShowFiGesamt,
    eShowFiVorauswahl, eShowFiAuswahl, eShowFiEingereicht, eShowFiBestaetigt, eShowFiGesperrt, eShowLog2,
    eShowLabelLog, eShowLabelQSO,
};

// What and where an export writes; the values belong to the export.
enum enumExportWas : Byte {};
enum enumExtern : Byte {
    eExternNichts, eExternLotw, eExternEQSLWeb, eExternEQSLApi, eExternOnlineLogWeb, eExternOnlineLogApi,
    eExternXPressADIF, eExternXPressCabrillo, eExternXPressEDI, eExternXPressSTF, eExternHotImport, eExternIcon,
    eExternAppImport, eExternSotaCSV, eExternSotaCSV2, eExternSotaCSV3, eExternClubLogWeb, eExternClubLogApi,
    eExternQRZWeb, eExternQRZApi, eExternDARCQSL, eExternQRZCom, eExternWebDB3Web, eExternWebDB3Api,
    eExternWebDB4Web, eExternWebDB4Api, eExternWebDB5Web, eExternWebDB5Api, eExternADIF,
};

// Progress callback of an export: true asks the run to stop.
using PFortschrittExport = std::function<bool(Integer position, Integer maximum)>;

class TEinstellungenKVCtrl {
public:
    virtual ~TEinstellungenKVCtrl() = default;
    virtual void InitMitDaten(enumProgEinstellungStart start) = 0;
    virtual bool Execute() = 0;
    bool PreloadUngueltig = false;
    Integer setupid = 0;
};

class TLexikonCtrl {
public:
    virtual ~TLexikonCtrl() = default;
    virtual void InitMitDaten(const String& thema) = 0;
    virtual bool Execute() = 0;
    Integer setupid = 0;
};

class TLogExportFkt {
public:
    virtual ~TLogExportFkt() = default;
    virtual void InitMitDaten(TdbProject* dbProject) = 0;
    virtual Integer Execute(enumExportWas was, Integer SortIndex, void* selektion, enumExtern eWohin, bool& eqslsetze,
                            TqkBrow* brow, bool vonwebQSOAustausch, TdbQSO* EinQSO, const AnsiString& contestname,
                            bool keindl) = 0;
    PFortschrittExport onFortschritt;
    Integer setupid = 0;
};

// The check boxes of the trace monitor.
enum enumSQLMonitorBox : Byte { eSQLBoxAnzeigen, eSQLBoxHintergrund, eSQLBoxKeineTimer, eSQLBoxKeinResize, eSQLBoxNurTether };

// The open trace monitor window (FormSQLMonitor). UI thread only.
class TFormSQLMonitor {
public:
    virtual ~TFormSQLMonitor() = default;
    virtual bool HatBox(enumSQLMonitorBox b) const = 0;
    virtual bool Checked(enumSQLMonitorBox b) const = 0;  // false for a box that is absent
    virtual void SetChecked(enumSQLMonitorBox b, bool v) = 0;
    virtual void prot(const String& s, Integer einaus, double tstart) = 0;
};

// The picture resource form (TBildressourcenFkt.KV): its cache of right-hand image lists.
class IBildressourcen {
public:
    virtual ~IBildressourcen() = default;
    // The cache entry for one pixel size (1..240).
    virtual TVirtualImageList*& virtualimagelistrechts(Integer pixels) = 0;
    virtual Integer Hoehe(TVirtualImageList* l) = 0;
    // A list owned by the resource form, bound to ImageCollectionRechts, of that height and width.
    virtual TVirtualImageList* NeueImageListRechts(Integer pixels) = 0;
    virtual void FreeImageList(TVirtualImageList* l) = 0;
    virtual void imagelistbrowser_GetBitmap(Integer index, TBitmap* bmp) = 0;
    virtual TImageCollection* ImageCollectionRechts() = 0;
    virtual TImageCollection* ImageCollectionKarte() = 0;
};

struct TProgrammFktDienste {
    std::function<std::unique_ptr<TEinstellungenKVCtrl>(enumProgEinstellungStart)> EinstellungenInitDirekt;
    std::function<std::unique_ptr<TEinstellungenKVCtrl>()> EinstellungenPreload;
    std::function<std::unique_ptr<TLexikonCtrl>(const String& thema)> LexikonInitDirekt;
    std::function<std::unique_ptr<TLogExportFkt>(TdbProject* dbProject)> LogExportInitDirekt;
    std::function<IBildressourcen*()> Bildressourcen;
    // QSO entry (KVLogeingabeamAktiv and its panes) and log list.
    std::function<bool()> KVLogeingabeamAktiv;
    std::function<void()> LEZeigeExterneCalldaten;
    std::function<void()> LESetzeBrowAufLetztenDS;
    std::function<void()> LERefreshBrow;
    std::function<void()> UpdateHauptlogNachHintergrundImport;
    std::function<bool()> HauptLogBrowRefresh;  // refreshes the main log list; false when there is none
    // TqkForm scaling of a form: MultFontFaktor(value, kind) and the pixels per inch of GetSkalForm;
    // unset: the value unchanged and the form's own pixels per inch.
    std::function<double(TCustomForm* f, Integer wert, Byte fontfaktor)> MultFontFaktor;
    std::function<Integer(TCustomForm* f)> SkalPixelsPerInch;
    // TqkForm.Wert2ScreenX(value, eFontFaktorWidth) of the main window; unset: the value unchanged.
    std::function<Integer(Integer wert)> HauptWert2ScreenX;
    // ToLayoutBasis: the name of the active style, InitThemes(colorreset), UseThemes and
    // CheckImagenameRechts(collection, images, name). Unset: no style, no themes, the name unchanged.
    std::function<String()> AktiverStilName;
    std::function<void(bool colorreset)> InitThemes;
    std::function<bool()> UseThemes;
    std::function<String(TImageCollection*, TVirtualImageList*, const String&)> CheckImagenameRechts;
    // TqkForm.SetzeSeitenleistenFarben(bild, label, panel) on a form (the widget library fills it);
    // unset: nothing.
    std::function<void(TCustomForm* f, TImage* bild, TLabel* label, TPanel* panel)> SetzeSeitenleistenFarben;
};
