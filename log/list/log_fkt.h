// TLogFkt: the launcher of the dialogs around the log (column choice, favourite entry fields,
// font scale, QSO search large and small) and the search term info of the right-hand panel on
// earlier QSOs. It keeps one instance of each dialog while preloading is on, rebuilds it after a
// settings change (new setupid) and frees it after use otherwise. One program-wide object, made
// and freed by the log list's module; all on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "mainwin/window/log_suche_rolle.h"
#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

#include <memory>

class TBitmap;
class TCustomForm;
class TDatenQSOBrowPrimCtrl;
class TdbProject;
class TdbQSO;
class TqkBrow;
class TqkForm;
class TLEFontscaleCtrl;
class TLogSpaltenAuswahlCtrl;
class TQSOFelderFavoritenAuswahlCtrl;
class TSuchenQSOCtrl;
class TSucheQE_;
struct TEuleDaten;

class TLogFkt : public ILogFktSuche {
public:
    TLogFkt();
    ~TLogFkt() override;
    TLogFkt(const TLogFkt&) = delete;
    TLogFkt& operator=(const TLogFkt&) = delete;

    bool ZeigeFontScaleEinstellung(Integer vonwo, TdbProject* logbuch, TqkForm* contestform);
    void ZeigeAuswahlLogSpalten(TdbProject* logbuch, enumShowLogWas was);
    void ZeigeAuswahlQSOFelderFavoriten(TdbProject* logbuch, enumShowLogWas was);
    // The search dialog; for the entry's own list or a list with a data filter the small search.
    void ZeigeSuche(TDatenQSOBrowPrimCtrl* brow, TdbProject* logbuch, enumShowLogWas was);
    void ZeigeSucheKlein(TqkBrow* brow, TdbProject* logbuch, bool vonContest);
    // The log check's bulk change (ILCalleAendern): the log list passes its own list, no result
    // column and false; true when the dialog closed with OK.
    bool LCalleAendern(TCustomForm* owner, TdbProject* logbuch, TqkBrow* brow, const String& key, bool nurmarkierte);
    void EntfernePreloads();
    // The statistics table window for the QSO, modal, on the tab `stattyp`, which comes back as
    // the tab the user was on.
    void ZeigeStatistikTabelle(TdbQSO& qso, TdbProject* logbuch, enumStatTyp& stattyp);

    // ILogFktSuche: the info block of the panel's search on the active logbook's earlier QSOs.
    bool GetDaten(TCustomForm* form, const String& wort, TBitmap* bild, TEuleDaten& d) override;

    // The picture file of a call (the latest QSO's when there is one): eQSL cards by date, band and
    // mode, then operator and QSL pictures by name; empty when none.
    String SucheBild(const String& term, TdbQSO* letzt, TdbProject* p);
    // A call as a file name: upper case, "/" as "_", only A-Z, 0-9, "_" and "-", a trailing "_P"
    // removed (no "*", "?", "/" or ".." reaches a folder search).
    static String SichererDateiname(const String& call);

    // Which kept objects exist now (for the launcher's reuse).
    TSuchenQSOCtrl* SuchenCtrl() const { return SuchenQSOCtrl.get(); }
    TSucheQE_* SucheKlein() const { return sucheQE.get(); }
    TLogSpaltenAuswahlCtrl* SpaltenCtrl() const { return LogSpaltenAuswahlCtrl.get(); }
    // How often a kept object was made (not re-targeted).
    Integer Erstellt = 0;

    // The web look-up cache of the last call (a look-up is started only for a call the prefix
    // table resolves).
    TCustomForm* WebCallAbfrageOwner = nullptr;
    String WebCallAbfrageVonWo, WebCallAbfrageCall, WebCallAbfrageQTH, WebCallAbfrageLoc;

private:
    std::unique_ptr<TLEFontscaleCtrl> LEFontscaleCtrl;
    Integer fontsetupid_ = 0;
    std::unique_ptr<TLogSpaltenAuswahlCtrl> LogSpaltenAuswahlCtrl;
    Integer spaltensetupid_ = 0;
    std::unique_ptr<TQSOFelderFavoritenAuswahlCtrl> QSOFelderFavoritenAuswahlCtrl;
    Integer favsetupid_ = 0;
    std::unique_ptr<TSuchenQSOCtrl> SuchenQSOCtrl;
    std::unique_ptr<TSucheQE_> sucheQE;
};

extern TLogFkt* oLogFkt;
TLogFkt& LogFkt();
