// The kinds of the program's push button: the vocabulary by which windows design their buttons.
// The first 62 (bkCustom and 1 to 61) carry caption, glyph, modal result and the Default and
// Cancel flags; all of them key the pictures of the newer looks.
#pragma once

#include "platform/rtl/types.h"

// The values follow from position alone, starting at bkCustom = 0. Inserting, removing or moving a
// kind shifts all later ones, and with them whatever is looked up by number, so new kinds belong
// at the end. A Byte holds 0 to 255, which leaves room for 38 more after the 218 here.
enum TqkBitBtnKind : Byte {
    bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll, bkWeiter,
    bkZurueck, bkEdit, bkUebernahme, bkDruck, bkNeu, bkAendern, bkLoeschen, bkZusatz, bkSuche, bkStat,
    bkGHelp, bkGClose, bkGDruck, bkGNeu, bkGAendern, bkGLoeschen, bkGSuche, bkGEinlesen, bkOption,
    bkGOption, bkGHistory, bkGAuswahlblau, bkGZF, bkGExport, bkExport, bkGMoveLR, bkGCopyLR, bkGKopie,
    bkGAmpelgelb, bkGAmpelrot, bkGAmpelgruen, bkGListe, bkGTabelle, bkGStatistik, bkGMatrix, bkGStart,
    bkGDiagramm, bkGHTML, bkHTML, bkGKarte, bkGLabel, bkKSchliessen, bkKZurueck, bkKVorwaerts, bkKAbbruch,
    // bkKReset is 57, so bkKEditUp is 61 and closes the group that carries caption, glyph and
    // result. bkGAuswahlblauAlle, 62, is the first kind beyond it; a kind added before this point
    // would push bkKEditUp out of the group.
    bkKReset, bkKFAV, bkKOption, bkKEditDown, bkKEditUp, bkGAuswahlblauAlle, bkGAuswahlKeine,
    bkSpeichernAlsDatei, bkExportEMail, bkExportWeb, bkGAuswahlrot, bkGAuswahlrotAlle, bkGSpalten,
    bkGDruckvorschau, bkGExportEMail, bkGSat, bkGReset, bkGZurueck, bkGUhrzeit, bkGNotiz, bkGCallbook,
    bkGLex, bkGSpeichern, bkSpeichern, bkKClose, bkKClose12, bkGF11, bkUhrzeit, bkSAT, bkCallbook, bkLabel,
    bkTabelle, bkF11, bkReset, bkKarte, bkNotiz, bkListe, bkGRundeNeu, bkGRundeAendern, bkGRundeAbmelden,
    bkGRundeAlleabmelden, bkGQSLsetzen, bkGweitereFunktionen, bkweitereFunktionen, bkAward, bkGAward,
    bkGBackup, bkGRestore, bkGAutorestore, bkKHilfe, bkKNeu, bkKLoeschen, bkKDatum, bkKUhrzeit,
    bkKSpeichern, bkKUebernahme, bkKAuswahl, bkKDocAuswahl, bkKWeblink, bkGAktivieren, bkAktivieren,
    bkGhaken1blau, bkhaken1blau, bkGhaken1rot, bkhaken1rot, bkGhaken1gruen, bkHaken1gruen, bkGhaken3blau,
    bkhaken3blau, bkGhaken3rot, bkhaken3rot, bkGhaken3gruen, bkHaken3gruen, bkGAbgleich, bkAbgleich, bkHome,
    bkGHome, bkGArchiv, bkArchiv, bkCluster, bkUpload, bkGUpload, bkDownload, bkGDownload, bkInfo, bkGInfo,
    bkKZoom, bkGKarteWelt, bkGKarteEU, bkGStatErweitert, bkDNLog, bkGDNLog, bkGHinzufuegen, bkGOK,
    bkDateiSuchen, bkGDateiSuchen, bkOrdnerSuchen, bkGOrdnerSuchen, bkEinlesen, bkKopie, bkkKopie,
    bkkPfeilschwarz, bkGNetzwerk, bkGSlide, bkSlide, bkkSlide, bkGvor, bkVor, bkkVor, bkGzur, bkZur, bkkZur,
    bkGPause, bkPause, bkkPause, bkGStop, bkStop, bkkStop, bkGLupe, bkLupe, bkqslvaendern, bkqslvansicht32,
    bkqslvingruppe32, bkqslvausgruppe32, bkqslvgruppeneu32, bkqslvloeschen32, bkqslvneu32, bkqslvslide32,
    bkLeuchtpunktgrau, bkLeuchtpunktGruen, bkLeuchtpunktHellgruen, bkLeuchtpunktRot, bkLeuchtstrichgrau,
    bkLeuchtstrichGruen, bkLeuchtstrichRot, bkLeuchtpunktGelb, bkGEQSLFotobox, bkkLupeRechts, bkkOK,
    bkGQSLsetzens, bkGQSLsetzenr, bkGLeeren, bkGZoom, bkGDesigner, bkGMehr, bkGCheckMinus, bkGAuswahlFilter,
    bkMehr, bkkMehr, bkZoom, bkSpeichernUnter, bkGSpeichernUnter, bkStart, bkGCallbookLE, bkGLabelLE,
    // The last kind, bkGOptionenLE, has the value 217.
    bkGNotizLE, bkGResetLE, bkGSpeichernLE, bkGTabelleLE, bkGHilfeLE, bkGOptionenLE,
};

namespace kv::detail {
// The number of kinds, one more than the last value: 217 + 1. It is written by hand and nothing
// ties it to the enum, so it must be raised with each kind added. Valid kinds run from 0 to one
// below it, which suits it as an array size.
inline constexpr Integer kBitBtnKindAnzahl = 218;
}  // namespace kv::detail
