// TDXCCAwardFkt: the DXCC award function object. The award a logbook is built for lives in seven
// bytes and a text of the logbook record; from them come the rules which bands and modes count
// and the SQL filter of each award category. "Aktualisieren" removes entries of retired entities,
// brings the accepted QSL marks of the entries up to date, walks the logbook once per chosen
// category and enters per entity (band, mode) one confirmed QSO, then numbers the rows. One
// program-wide object, made and freed by the award module; everything on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"
#include "tables/ref/mode_table.h"

#include <functional>

class TdbProject;
class TdbQSO;
class TdbPrefix;
class TdbDXCCAward;
class TComponent;
class TStringList;
class TPanel;
class TLabel;
class TqkBrow;
class TDxccawardBrowCtrl;
class TDxccawardZFBoxCtrl;
class TDxccawardZFListeCtrl;

enum enumDXAwWas : Byte {
    eDXAWAufsplittung, eDXAW160m, eDXAW80m, eDXAW40m, eDXAW10m, eDXAW6m, eDXAW2m, eDXAWPhone, eDXAWCW, eDXAWDigi,
    eDXAWSAT_, eDXAWMixed, eDXAW5BPhone, eDXAW5BCW, eDXAW5BMixed,
};

enum enumDXCCAwardFortschritt : Byte { eDXCCAwardFInit, eDXCCAwardFProgress, eDXCCAwardFEnd };
// The progress report of a run; the handler may set `abbruchangefordert`. UI thread, called
// synchronously from the run.
using PFortschrittDXCCAward =
    std::function<void(enumDXCCAwardFortschritt mode, const String& DXCC, const String& Melds, bool& abbruchangefordert)>;

class TDXCCAwardFkt : public TDatenFkt {
public:
    using TDatenFkt::Open;
    using TDatenFkt::Close;
    virtual bool Open(TdbProject*) { return true; }
    virtual void Close(TdbProject*) {}

    // --- one bit of the settings
    bool SetupMixedMixed(TdbProject* p) const;
    bool SetupPhoneMixed(TdbProject* p) const;
    bool SetupCWMixed(TdbProject* p) const;
    bool SetupDigitalMixed(TdbProject* p) const;
    bool SetupModeSAT(TdbProject* p) const;
    bool SetupMixed160m(TdbProject* p) const;
    bool SetupMixed80m(TdbProject* p) const;
    bool SetupMixed40m(TdbProject* p) const;
    bool SetupMixed10m(TdbProject* p) const;
    bool SetupMixed6m(TdbProject* p) const;
    bool SetupMixed2m(TdbProject* p) const;
    bool SetupBand5Mixed(TdbProject* p) const;
    bool SetupBand5CW(TdbProject* p) const;
    bool SetupBand5Phone(TdbProject* p) const;
    bool SetupModeAndere(TdbProject* p) const;
    bool SetupBand30m(TdbProject* p) const;
    bool SetupBand17m(TdbProject* p) const;
    bool SetupBand12m(TdbProject* p) const;
    // --- derived rules
    bool SetupModeMixed(TdbProject* p) const;
    bool SetupModePhone(TdbProject* p) const;
    bool SetupModeCW(TdbProject* p) const;
    bool SetupModeDigital(TdbProject* p) const;
    bool SetupBand160m(TdbProject* p) const;
    bool SetupBand80m(TdbProject* p) const;
    bool SetupBand40m(TdbProject* p) const;
    bool SetupBand20m(TdbProject* p) const;
    bool SetupBand15m(TdbProject* p) const;
    bool SetupBand10m(TdbProject* p) const;
    bool SetupBand6m(TdbProject* p) const;
    bool SetupBand2m(TdbProject* p) const;
    bool BandOK(Char c, TdbProject* p) const;
    bool ModeOK(enumDXAwMode e, TdbProject* p) const;
    // The condition over the QSO's band and mode codes for one category; empty when nothing
    // restricts.
    String SQLZusatzBandMode(TdbProject* p, enumDXAwWas was) const;

    // --- the update run
    void Aktualisieren(TdbProject* p);
    void LoescheDeleted(TdbProject* p);
    void AutoEintrag(TdbProject* p);
    void Neunummerierung(TdbProject* p);
    // The dictionary text of a category's progress ("Überprüfe Daten (Mixed DXCC)...").
    static String KategorieText(enumDXAwWas was);

    // --- the check against the logbook and the commands of the award list
    // Compares every entry with its QSO in the logbook; offers corrections or lists the differences.
    void Check(TdbProject* p);
    // The date dialog on row aref; true when a date was written.
    bool aendern(Integer aref, TComponent* aowner, TdbProject* p);
    // The date dialog on the list's current row; the list is told the outcome.
    bool aendern(TComponent* aowner, TDxccawardBrowCtrl* BrowCtrl);
    // Deletes the rows whose references TS holds (decimal texts; others are skipped) after a question.
    bool loeschen(TStringList& TS, TdbProject* p);
    // Deletes the list's selected rows.
    bool loeschen(TDxccawardBrowCtrl* BrowCtrl);
    // Empties the award table after a question; the next entry gets number 1.
    bool Alleloeschen(TDxccawardBrowCtrl* BrowCtrl);
    // The print and export dialog in the list's current order.
    void Drucken(TdbProject* p, TDxccawardBrowCtrl* browCtrl);
    void Setup(TdbProject* p);
    // The summary box with its chooser; the chooser's or the dialog's answer.
    Integer ZFBox(TdbProject* p, bool mittext, bool nurdruck);
    // The summary box built on a panel of the award tab; ueberschrift receives its heading.
    Integer InitZFBoxAufPanel(TdbProject* p, bool mittext, TPanel* AufPanel, TLabel* ldummy, String& ueberschrift, Integer ZFArt,
                              Integer MaxWidth);
    void EntferneZFBoxAufPanel();
    // Prints the lines "text;x;y;size;bold" of a summary at their places.
    void DruckeZusammenfassung(TStringList& TS);
    // The summary list in its own window.
    void ZFListe(TdbProject* p);
    // The summary list on a list control of the award tab (rebuilt for another logbook).
    void InitZFListeAufPanel(TdbProject* p, TqkBrow* brow);
    void EntferneZFListeAufPanel();
    TDxccawardZFBoxCtrl* dxccawardZFBoxCtrlAufPanel = nullptr;
    TDxccawardZFListeCtrl* dxccawardZFListeCtrlAufPanel = nullptr;
    ~TDXCCAwardFkt() override;

    PFortschrittDXCCAward OnFortschrittDXCCAward;
    bool Abbruchangefordert = false;
    bool InAktualisieren = false;

private:
    bool Bandtest(TdbQSO& q, TdbProject* p) const;
    bool Modetest(TdbQSO& q, TdbProject* p) const;
    bool QSOPasst(TdbQSO& q, TdbProject* p, enumDXAwWas was) const;
    bool Bestaetigt(const String& qslr, TdbProject* p) const;
    void Melde(enumDXCCAwardFortschritt m, const String& dxcc, const String& text);
    // One run over the logbook; answers the entries added.
    Integer Kategorie(TdbProject* p, enumDXAwWas was, TdbPrefix& prefix, TdbDXCCAward& award);
};

extern TDXCCAwardFkt* oDXCCAwardFkt;
TDXCCAwardFkt& DXCCAwardFkt();
