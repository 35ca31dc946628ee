// TStatEigListenFkt: the evaluation of an own statistic list against a logbook. For every entity of
// the list's kind it reads worked and confirmed state from the logbook's counters, looks up the
// first QSO of each cell when the list shows call or date, and writes one result line per listed
// entity into the line table "KVSTATT". It also makes, changes and deletes definitions through the
// entry dialog. The one object of the program is made and freed by the module statistics.zaehler.
// Everything runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

#include <functional>

class TdbProject;
class TdbQSO;
class TdbStatListe;
class TStrings;

enum enumStatEigListenFortschritt { eStatEigListenFInit, eStatEigListenFProgress, eStatEigListenFEnd };
// Progress of an evaluation: one Init, any number of Progress, one End (also when the run fails).
// Called on the UI thread.
using PFortschrittStatEigListen =
    std::function<void(enumStatEigListenFortschritt mode, Integer pos, Integer max, const String& s,
                       bool& abbruchangefordert)>;

class TStatEigListenFkt {
public:
    // The first QSO of the entity aktstat of the kind in was on band bc and mode mc ("z": any; for
    // mc also 0 and the blank), confirmed or not confirmed when asked. On success the texts are
    // filled (eDatum the day number); otherwise they keep their values. dbQSO may be null (an own
    // object is opened on dbProject); a given one is left where the search stopped.
    void FindeLogEintrag(enumsetStatTyp was, Char mc, Char bc, const String& aktstat, bool nurBestaetigteQSO,
                         bool nurnichtBestaetigt, Integer& eDatum, String& eCall, String& eName, String& eQTH,
                         String& efreq, String& emode, String& eqsls, String& eqslr, const String& asdxcc,
                         const String& statbestaetigtzeichen, TdbProject* dbProject, TdbQSO* dbQSO);
    // Evaluates the definition against the logbook and rewrites the line table; tsergebnis (may be
    // null) gets "identifier;name;" + line text per line. Table objects it opens are freed also when
    // an exception passes; the exception goes on to the caller.
    void InitStatTemp(TdbStatListe& dbStatListe, enumsetStatTyp was, const String& asdxcc,
                      const PFortschrittStatEigListen& OnFortschritt, TdbProject* dbProject, TStrings* tsergebnis);
    // Fills the value table for the kinds that take their entities from it.
    void InitSpecTemp(enumsetStatTyp was, const String& asdxcc, TdbProject* dbProject);
    // A new definition of the kind, edited in the entry dialog and added; true when added.
    bool Neu(TdbStatListe& dbStatListe, enumsetStatTyp StatWas, const String& asdxcc);
    // The current definition edited and written back; true when written.
    bool Aendern(TdbStatListe& dbStatListe, enumsetStatTyp StatWas, const String& asdxcc);
    // Asks and deletes the current definition.
    void Loeschen(TdbStatListe& dbStatListe);

    // Sets the defaults of a new definition of the kind letter.
    static void SetzeVorgaben(TdbStatListe& dbStatListe, Char listTyp);

    Integer qsonaechste = 0;
    Integer qsocallok = 0;

private:
    // The QSOs of the entity that FindeLogEintrag accepts, in date order; treffer answers true to
    // stop the walk.
    void LaufeLogEintraege(enumsetStatTyp was, Char mc, Char bc, const String& aktstat, bool nurBestaetigteQSO,
                           bool nurnichtBestaetigt, const String& asdxcc, const String& statbestaetigtzeichen,
                           TdbProject* dbProject, TdbQSO* dbQSO, const std::function<bool(TdbQSO& q, Integer tag)>& treffer);
};

extern TStatEigListenFkt* oStatEigListenFkt;
// The program-wide object, made by the module statistics.zaehler.
TStatEigListenFkt& StatEigListenFkt();
