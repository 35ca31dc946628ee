// Pattern and topic numbers of the painted controls: the pattern a painted panel draws and the
// topic whose watermark its page background shows.
#pragma once

#include "platform/rtl/types.h"

enum enumPaintPanelMuster : Byte {
    ePaintPNone,
    ePaintPHauptwin,
    ePaintPHauptwinGrau,
    ePaintPSeiten,
    ePaintPSeitenHell,
    ePaintPSeitenHellHell,
    ePaintPSeitenGrau,
    ePaintPListItem,
    ePaintPListItemAktiv,
    ePaintPColorItemLine,
    ePaintPLinieLinks,
    ePaintPColorItemVoll,
    ePaintPColorItemVollFett,
    ePaintPAbgerundetUG,
    ePaintPAbgerundetUGO,
    ePaintPAbgerundetUGL,
    ePaintPAbgerundetUGU,
    ePaintPAbgerundetUGR,
    ePaintPSeitenAbgerundet,
    ePaintPSeitenAbgerundetO,
    ePaintPSeitenAbgerundetL,
    ePaintPSeitenAbgerundetU,
    ePaintPSeitenAbgerundetR,
    ePaintPSeitenItemVoll,
    ePaintPSeitenHellItemVoll,
    ePaintPSeitenLine,
    ePaintPSeitenHellLine,
    ePaintPSeitenHellAbgerundet,
    ePaintPSeitenHellAbgerundetO,
    ePaintPSeitenHellAbgerundetL,
    ePaintPSeitenHellAbgerundetU,
    ePaintPSeitenHellAbgerundetR,
    ePaintPSeitenAbgerundetHell,
    ePaintPSeitenAbgerundetHellHell,
    ePaintPSeitenHellHellAbgerundet,
    ePaintPHauptwinTS,
    ePaintPHauptwinTSGrau,
    ePaintPSeitenTS,
    ePaintPSeitenTSHell,
    ePaintPSeitenTSGrau,
};

enum enumThemaMusterID : Byte {
    eThemaMusterIDNone,
    eThemaMusterIDIOTA,
    eThemaMusterIDEigDaten,
    eThemaMusterPrinted,
    eThemaMusterIDCluster,
    eThemaMusterIDClusterDX,
    eThemaMusterIDClusterWWV,
    eThemaMusterIDCB,
    eThemaMusterIDHG,
    eThemaMusterIDDOK,
    eThemaMusterIDLDK,
    eThemaMusterIDPrefix,
    eThemaMusterIDStation,
    eThemaMusterIDUS,
    eThemaMusterIDDipAuswertung,
    eThemaMusterIDDipDiplom,
    eThemaMusterIDDipFilter,
    eThemaMusterIDStat,
    eThemaMusterIDContest,
    eThemaMusterIDContestLog,
    eThemaMusterIDLighthouse,
    eThemaMusterIDSat,
    eThemaMusterIDOrteDL,
    eThemaMusterIDOrteWelt,
    eThemaMusterIDLogs,
    eThemaMusterIDQSLM,
    eThemaMusterIDQSO,
    eThemaMusterIDRunde,
    eThemaMusterIDPrinted,
    eThemaMusterIDBaken,
    eThemaMusterIDChat,
    eThemaMusterIDStatDXCC,
    eThemaMusterIDStatWAE,
    eThemaMusterIDStatDOK,
    eThemaMusterIDStatLDK,
    eThemaMusterIDStatIOTA,
    eThemaMusterIDStatCQ,
    eThemaMusterIDStatITU,
    eThemaMusterIDStatUSStaat,
    eThemaMusterIDStatUSCounty,
    eThemaMusterIDStatKontinent,
    eThemaMusterIDStatLoc,
    eThemaMusterIDQSLBibliotheken,
};

// Windows that the painter treats specially (they keep their own page backgrounds, or their panels
// share the window's); a window says which it is in TqkForm::SeitenbildArt.
enum enumSeitenbildFenster : Byte {
    eSeitenbildFensterNormal,
    eSeitenbildFensterLE,           // the QSO entry window
    eSeitenbildFensterSatMap,       // the satellite map
    eSeitenbildFensterSatBrow,      // the satellite list
    eSeitenbildFensterClusterBrow,  // the cluster list window
    eSeitenbildFensterLCAbfrage,    // the log-check query window
    eSeitenbildFensterShowQSOs,     // the logbook list
    eSeitenbildFensterAuswahlQSO,   // the QSO selection
    eSeitenbildFensterEQSLErgebnis, // the import result window
    eSeitenbildFensterDatenListe,   // the data list window
};
