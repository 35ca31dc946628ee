// The button picture table. Picture columns: "g" stands for the normal picture's name followed by
// "g", "b" for it followed by "b", "=" for the normal picture itself; any other text names the
// picture. An empty column has no picture.
#include "ui/layout/button_bilder.h"

#include <array>
#include <memory>

namespace kv::detail {

namespace {

// Expands a compact literal table into one owned record per button kind and answers lookups from
// it. Each Roh row passes through Eintraege, which resolves the picture shorthands with Variante,
// adds icon-font characters from kZeichen and files the record under the numeric value of its
// kind. That happens once, on the first lookup; afterwards KnopfBild and KnopfBildAnzahl read the
// same constant array. KnopfSystem stands apart from the table: it hands out one shared,
// changeable object holding the font query.
struct Roh {
    TqkBitBtnKind kind;
    TKnopfWeg weg;
    // Independent of the number in the picture name: bkZoom has 22 beside imgbtnlisteneu24, and
    // bkKHilfe has 16 beside imgbtnhilfe15. As a Byte it cannot hold more than 255.
    Byte groesse;
    // Copied into the entry as written, folder and backslash included, with no change of case; the
    // rows contain both "Schalter\\abbruch" and "Schalter\\Abbruch". Null becomes an empty icon
    // name.
    const char16_t* icon;
    // A full name in the rows that have one, since no shorthand is resolved here. The other two
    // picture columns are built on it, so renaming a picture here also changes the names derived
    // through "g", "b" and "=".
    const char16_t* normal;
    // Only "g" and "=" are shorthands in this column; a "b" would be taken as a picture called
    // "b". A full name serves where the grey picture belongs to another base, as for
    // bkGEQSLFotobox, which uses imgbtnhistory32g.
    const char16_t* grau;
    // Only "b" and "=" are shorthands here. bkCallbook spells its name out because its normal
    // picture is imgbtnF824 with a capital F: the shorthand would give imgbtnF824b, not
    // imgbtnf824b.
    const char16_t* blau;
};

// Route aliases for the rows below. The route decides which columns are filled: Z rows carry a
// size and an icon name, B rows have size 0 and a null icon but do name pictures, and S rows leave
// everything after the route at 0 or null. A new row should keep to the pattern of its route.
constexpr TKnopfWeg Z = TKnopfWeg::ZweiWege;
constexpr TKnopfWeg B = TKnopfWeg::NurBilder;
constexpr TKnopfWeg S = TKnopfWeg::Besonders;

// clang-format off
const Roh kTabelle[] = {
    // two routes, by icon name
    {bkOK, Z, 24, u"Schalter\\ok", u"imgbtnok24", u"g", nullptr},
    {bkYes, Z, 24, u"Schalter\\ok", u"imgbtnok24", u"g", nullptr},
    {bkGOK, Z, 32, u"Schalter\\ok", u"imgbtnok32", u"g", nullptr},
    {bkkOK, Z, 18, u"Schalter\\ok", u"imgbtnok18", u"g", nullptr},
    {bkCancel, Z, 24, u"Schalter\\abbruch", u"imgbtnabbrechen24", u"g", nullptr},
    {bkNo, Z, 24, u"Schalter\\abbruch", u"imgbtnabbrechen24", u"g", nullptr},
    {bkHelp, Z, 24, u"Schalter\\Hilfe", u"imgbtnhilfe24", u"g", u"b"},
    {bkGHelp, Z, 32, u"Schalter\\Hilfe", u"imgbtnhilfe32", u"g", u"b"},
    {bkKHilfe, Z, 16, u"Schalter\\Hilfe", u"imgbtnhilfe15", u"g", nullptr},
    {bkClose, Z, 24, u"Schalter\\Abbruch", u"imgbtnclose24", u"g", u"b"},
    {bkGClose, Z, 32, u"Schalter\\Abbruch", u"imgbtnclose32", u"g", u"b"},
    {bkKAbbruch, Z, 16, u"Schalter\\Abbruch", u"imgbtnabbrechen15", u"g", nullptr},
    {bkKClose, Z, 16, u"Schalter\\Close", u"imgbtnClose15", u"g", nullptr},
    {bkKClose12, Z, 12, u"Schalter\\Close", u"imgbtnclose12", u"g", nullptr},
    {bkWeiter, Z, 24, u"Schalter\\Vor", u"imgbtnweiter24", u"g", nullptr},
    {bkGvor, Z, 32, u"Schalter\\Vor", u"imgvor32", u"g", nullptr},
    {bkVor, Z, 24, u"Schalter\\Vor", u"imgvor24", u"g", nullptr},
    {bkkVor, Z, 18, u"Schalter\\Vor", u"imgvor18", u"g", nullptr},
    {bkZurueck, Z, 24, u"Schalter\\Zurueck", u"imgbtnzurueck24", u"g", nullptr},
    {bkGZurueck, Z, 32, u"Schalter\\Zurueck", u"imgbtnzurueck32", u"g", nullptr},
    {bkGzur, Z, 32, u"Schalter\\Zurueck", u"imgzur32", u"g", nullptr},
    {bkZur, Z, 24, u"Schalter\\Zurueck", u"imgzur24", u"g", nullptr},
    {bkkZur, Z, 18, u"Schalter\\Zurueck", u"imgzur18", u"g", nullptr},
    {bkUebernahme, Z, 24, u"Schalter\\Uebernahme", u"imgbtnuebernahme24", u"g", nullptr},
    {bkKUebernahme, Z, 16, u"Schalter\\Uebernahme", u"imgbtnUebernahme15", u"g", nullptr},
    {bkGAktivieren, Z, 32, u"Schalter\\Uebernahme", u"imgbtnaktivieren32", u"g", nullptr},
    {bkAktivieren, Z, 24, u"Schalter\\Uebernahme", u"imgbtnaktivieren24", u"g", nullptr},
    {bkDruck, Z, 24, u"Schalter\\Druck", u"imgbtndrucken24", u"g", nullptr},
    {bkGDruck, Z, 32, u"Schalter\\Druck", u"imgbtndrucken32", u"g", nullptr},
    {bkNeu, Z, 24, u"Schalter\\Neu", u"imgbtnneu24", u"g", u"b"},
    {bkGNeu, Z, 32, u"Schalter\\Neu", u"imgbtnneu32", u"g", u"b"},
    {bkKNeu, Z, 15, u"Schalter\\Neu", u"imgbtnneu15", u"g", nullptr},
    {bkAendern, Z, 24, u"Schalter\\Aendern", u"imgbtnaendern24", u"g", u"b"},
    {bkGAendern, Z, 32, u"Schalter\\Aendern", u"imgbtnaendern32", u"g", u"b"},
    {bkGDesigner, Z, 32, u"Schalter\\Labeldesigner", u"imgbtnaendern32", u"g", u"b"},
    {bkLoeschen, Z, 24, u"Schalter\\Loeschen", u"imgbtnpapierkorb24", u"g", u"b"},
    {bkGLoeschen, Z, 32, u"Schalter\\Loeschen", u"imgbtnpapierkorb32", u"g", u"b"},
    {bkKLoeschen, Z, 15, u"Schalter\\Loeschen", u"imgbtnpapierkorb15", u"g", nullptr},
    {bkGAuswahlKeine, Z, 32, u"Schalter\\Leeren", u"imgbtnhakenkeiner_32", u"g", u"b"},
    {bkGLeeren, Z, 32, u"Schalter\\Leeren", u"imgbtnpapierkorb32", u"g", u"b"},
    {bkGCheckMinus, Z, 32, u"Schalter\\CheckMinus", u"imgbtnpapierkorb32", u"g", u"b"},
    {bkZusatz, Z, 24, u"Schalter\\Mehr", u"imgbtnweiterefunktionen24", u"g", nullptr},
    {bkGweitereFunktionen, Z, 32, u"Schalter\\Mehr", u"imgbtnweiterefunktionen32", u"g", u"b"},
    {bkweitereFunktionen, Z, 24, u"Schalter\\Mehr", u"imgbtnweiterefunktionen24", u"g", u"b"},
    {bkGMehr, Z, 32, u"Schalter\\Mehr", u"imgbtnoptionen32", u"g", nullptr},
    {bkMehr, Z, 24, u"Schalter\\Mehr", u"imgbtnoptionen24", u"g", nullptr},
    {bkkMehr, Z, 16, u"Schalter\\Mehr", u"imgbtnoptionen18", u"g", nullptr},
    {bkSuche, Z, 24, u"Schalter\\Suche", u"imgbtnsuche24", u"g", u"b"},
    {bkGSuche, Z, 32, u"Schalter\\Suche", u"imgbtnsuche32", u"g", u"b"},
    {bkGLupe, Z, 32, u"Schalter\\Suche", u"imgLupe32", u"=", nullptr},
    {bkSpeichernUnter, Z, 24, u"Schalter\\SpeichernUnter", u"imgbtnsuche24", u"g", u"b"},
    {bkStat, Z, 24, u"Schalter\\StatTabelle", u"imgbtndiagramm24", u"g", nullptr},
    {bkGTabelle, Z, 32, u"Schalter\\StatTabelle", u"imgbtnstattabelle32", u"g", u"b"},
    {bkGStatistik, Z, 32, u"Schalter\\StatTabelle", u"imgbtndiagramm32", u"g", nullptr},
    {bkGDiagramm, Z, 32, u"Schalter\\StatTabelle", u"imgbtndiagramm32", u"g", nullptr},
    {bkTabelle, Z, 24, u"Schalter\\StatTabelle", u"imgbtnstattabelle24", u"g", u"b"},
    {bkGStatErweitert, Z, 32, u"Schalter\\StatTabelle", u"imgbtnstaterweitert32", u"g", nullptr},
    {bkGEinlesen, Z, 32, u"Schalter\\Import", u"imgbtnimport32", u"g", nullptr},
    {bkEinlesen, Z, 24, u"Schalter\\Import", u"imgbtnimport24", u"g", nullptr},
    {bkGExport, Z, 32, u"Schalter\\Export", u"imgbtnexport32", u"g", nullptr},
    {bkExport, Z, 24, u"Schalter\\Export", u"imgbtnexport24", u"g", nullptr},
    {bkExportEMail, Z, 24, u"Schalter\\Senden", u"imgbtnexportemail24", u"g", nullptr},
    {bkGExportEMail, Z, 32, u"Schalter\\Senden", u"imgbtnexportemail32", u"g", nullptr},
    {bkOption, Z, 24, u"Schalter\\Setup", u"imgbtnoptionen24", u"g", u"b"},
    {bkGOption, Z, 32, u"Schalter\\Setup", u"imgbtnoptionen32", u"g", u"b"},
    {bkGSpalten, Z, 32, u"Schalter\\Setup", u"imgbtnspalten32", u"g", u"b"},
    {bkGhaken1blau, Z, 32, u"Schalter\\CheckEine", u"imgbtnhakenblau1_32", u"g", nullptr},
    {bkhaken1blau, Z, 24, u"Schalter\\CheckEine", u"imgbtnhakenblau1_24", u"g", nullptr},
    {bkGhaken1rot, Z, 32, u"Schalter\\CheckEine", u"imgbtnhakenrot1_32", u"=", nullptr},
    {bkhaken1rot, Z, 24, u"Schalter\\CheckEine", u"imgbtnhakenrot1_24", u"g", nullptr},
    {bkGhaken1gruen, Z, 32, u"Schalter\\CheckEine", u"imgbtnhakengruen1_32", u"g", nullptr},
    {bkHaken1gruen, Z, 24, u"Schalter\\CheckEine", u"imgbtnhakengruen1_24", u"g", nullptr},
    {bkGAuswahlblau, Z, 32, u"Schalter\\CheckMehrere", u"imgbtnauswahlblau32", u"g", u"imgbtnhakenkeiner_32b"},
    {bkGAuswahlrotAlle, Z, 32, u"Schalter\\CheckMehrere", u"imgbtnauswahlrotalle32", u"g", nullptr},
    {bkGhaken3blau, Z, 32, u"Schalter\\CheckMehrere", u"imgbtnhakenblau3_32", u"g", nullptr},
    {bkhaken3blau, Z, 24, u"Schalter\\CheckMehrere", u"imgbtnhakenblau3_24", u"g", nullptr},
    {bkGhaken3rot, Z, 32, u"Schalter\\CheckMehrere", u"imgbtnhakenrot3_32", u"g", nullptr},
    {bkhaken3rot, Z, 24, u"Schalter\\CheckMehrere", u"imgbtnhakenrot3_24", u"g", nullptr},
    {bkGhaken3gruen, Z, 32, u"Schalter\\CheckMehrere", u"imgbtnhakengruen3_32", u"g", nullptr},
    {bkHaken3gruen, Z, 24, u"Schalter\\CheckMehrere", u"imgbtnhakengruen3_24", u"g", nullptr},
    {bkGAuswahlFilter, Z, 32, u"Schalter\\AuswahlFilter", u"imgbtnauswahlblau32", u"g", u"imgbtnhakenkeiner_32b"},
    {bkGKopie, Z, 32, u"Schalter\\Kopie", u"imgbtnkopie32", u"g", u"b"},
    {bkKopie, Z, 24, u"Schalter\\Kopie", u"imgbtnkopie24", u"g", u"b"},
    {bkkKopie, Z, 15, u"Schalter\\Kopie", u"imgbtnkopie15", u"g", nullptr},
    {bkGAmpelrot, Z, 32, u"Schalter\\Stop", u"imgbtnstop32", u"g", nullptr},
    {bkGStop, Z, 32, u"Schalter\\Stop", u"imgstop32", u"=", nullptr},
    {bkStop, Z, 24, u"Schalter\\Stop", u"imgstop24", u"=", nullptr},
    {bkkStop, Z, 18, u"Schalter\\Stop", u"imgstop18", u"=", nullptr},
    {bkGAmpelgruen, Z, 32, u"Schalter\\Playgruen", u"imgbtnstart32", u"g", nullptr},
    {bkGStart, Z, 32, u"Schalter\\Playgruen", u"imgbtnstart32", u"g", nullptr},
    {bkStart, Z, 24, u"Schalter\\Playgruen", u"imgbtnweiter24", u"g", nullptr},
    {bkGPause, Z, 32, u"Schalter\\Pause", u"imgpause32", u"=", nullptr},
    {bkPause, Z, 24, u"Schalter\\Pause", u"imgpause24", u"=", nullptr},
    {bkkPause, Z, 18, u"Schalter\\Pause", u"imgpause18", u"=", nullptr},
    {bkGListe, Z, 32, u"Schalter\\Liste", u"imgbtnlisteneu32", u"g", u"imgbtnliste32b"},
    {bkListe, Z, 24, u"Schalter\\Liste", u"imgbtnlisteneu24", u"g", u"imgbtnliste24b"},
    {bkGArchiv, Z, 32, u"Schalter\\Liste", u"imgbtnarchiv32", u"g", nullptr},
    {bkArchiv, Z, 24, u"Schalter\\Liste", u"imgbtnarchiv24", u"g", nullptr},
    {bkGZoom, Z, 32, u"Schalter\\Zoom", u"imgbtnlisteneu32", u"g", u"imgbtnliste32b"},
    {bkZoom, Z, 22, u"Schalter\\Zoom", u"imgbtnlisteneu24", u"g", u"imgbtnliste24b"},
    {bkGHTML, Z, 32, u"Schalter\\HTML", u"imgbtnhtml32", u"g", nullptr},
    {bkHTML, Z, 24, u"Schalter\\HTML", u"imgbtnhtml24", u"g", nullptr},
    {bkGKarte, Z, 32, u"Schalter\\LEKarte", u"imgbtnglobus32", u"g", u"b"},
    {bkKarte, Z, 24, u"Schalter\\LEKarte", u"imgbtnglobus24", u"g", u"b"},
    {bkGLabel, Z, 32, u"Schalter\\Labeldruck", u"imgbtnqsl32", u"g", u"b"},
    {bkGDruckvorschau, Z, 32, u"Schalter\\Labeldruck", u"imgbtndruckvorschau32", u"g", nullptr},
    {bkGSat, Z, 32, u"Schalter\\LESat", u"imgbtnsat32", u"g", u"b"},
    {bkSAT, Z, 24, u"Schalter\\LESat", u"imgbtnsat24", u"g", u"b"},
    {bkGReset, Z, 32, u"Schalter\\Reset", u"imgbtnreseto32", u"g", u"b"},
    {bkReset, Z, 24, u"Schalter\\Reset", u"imgbtnreseto24", u"g", u"b"},
    {bkGUhrzeit, Z, 32, u"Schalter\\LEUTC", u"imgbtnuhr32", u"g", u"b"},
    {bkUhrzeit, Z, 24, u"Schalter\\LEUTC", u"imgbtnuhr24", u"g", u"b"},
    {bkGNotiz, Z, 32, u"Schalter\\Infoblatt", u"imgbtnnotiz32", u"g", u"b"},
    {bkNotiz, Z, 24, u"Schalter\\Infoblatt", u"imgbtnnotiz24", u"g", u"b"},
    {bkGInfo, Z, 32, u"Schalter\\Infoblatt", u"imgbtninfo32", u"g", nullptr},
    {bkGCallbook, Z, 32, u"Schalter\\Web", u"imgbtnf832", u"g", u"b"},
    {bkCallbook, Z, 24, u"Schalter\\Web", u"imgbtnF824", u"g", u"imgbtnf824b"},
    {bkGQSLsetzen, Z, 32, u"Schalter\\QSLEingangS", u"imgbtnmarkieren32", u"g", u"b"},
    {bkGQSLsetzens, Z, 32, u"Schalter\\QSLEingangS", u"imgbtnmarkieren32", u"g", u"b"},
    {bkGQSLsetzenr, Z, 32, u"Schalter\\QSLEingangR", u"imgbtnmarkieren32", u"g", u"b"},
    {bkGAbgleich, Z, 32, u"Schalter\\Datenabgleich", u"imgbtndatenabgleich32", u"g", nullptr},
    {bkAbgleich, Z, 24, u"Schalter\\Datenabgleich", u"imgbtndatenabgleich24", u"g", nullptr},
    {bkDNLog, Z, 24, u"Schalter\\DNLog", u"imgbtndnlog24", u"g", u"b"},
    {bkGDNLog, Z, 32, u"Schalter\\DNLog", u"imgbtndnlog32", u"g", u"b"},
    {bkDateiSuchen, Z, 24, u"Schalter\\Oeffnen", u"imgbtndateisuchen24", u"g", nullptr},
    {bkGDateiSuchen, Z, 32, u"Schalter\\Oeffnen", u"imgbtndateisuchen32", u"g", nullptr},
    {bkOrdnerSuchen, Z, 24, u"Schalter\\Oeffnen", u"imgbtnordnersuchen24", u"g", nullptr},
    {bkGOrdnerSuchen, Z, 32, u"Schalter\\Oeffnen", u"imgbtnordnersuchen32", u"g", nullptr},
    {bkLeuchtpunktgrau, Z, 14, u"Schalter\\LED_grau", u"imgleuchtpunktgraupng15", u"=", nullptr},
    {bkLeuchtpunktGruen, Z, 14, u"Schalter\\LED_Dunkelgruen", u"imgleuchtpunktgruenpng15", u"=", nullptr},
    {bkLeuchtpunktHellgruen, Z, 14, u"Schalter\\LED_Hellgruen", u"imgleuchtpunkthgruenpng15", u"=", nullptr},
    {bkLeuchtpunktRot, Z, 14, u"Schalter\\LED_rot", u"imgleuchtpunktrotpng15", u"=", nullptr},
    {bkLeuchtpunktGelb, Z, 14, u"Schalter\\LED_Gelb", u"imgleuchtpunktgelbpng15", u"=", nullptr},
    {bkGCallbookLE, Z, 32, u"Schalter\\LEInfo", u"imgbtnf832", u"g", u"b"},
    {bkGLabelLE, Z, 32, u"Schalter\\LEQSL", u"imgbtnqsl32", u"g", u"b"},
    {bkGNotizLE, Z, 30, u"Schalter\\LEWeitere", u"imgbtnnotiz32", u"g", u"b"},
    {bkGResetLE, Z, 32, u"Schalter\\LEReset", u"imgbtnreseto32", u"g", u"b"},
    {bkGSpeichernLE, Z, 32, u"Schalter\\LESpeichern", u"imgbtnspeichern32", u"g", u"b"},
    {bkGTabelleLE, Z, 32, u"Schalter\\LEStat", u"imgbtnstattabelle32", u"g", u"b"},
    {bkGHilfeLE, Z, 32, u"Schalter\\LEHilfe", u"imgbtnhilfe32", u"g", u"b"},
    {bkGOptionenLE, Z, 32, u"Schalter\\LEOptionen", u"imgbtnoptionen32", u"g", u"b"},
    {bkKZurueck, Z, 15, u"Webbrow-Karte\\webbrow-zurueck", u"imgbtnzurueck15", u"g", nullptr},
    {bkKVorwaerts, Z, 15, u"Webbrow-Karte\\webbrow-vorwaerts", u"imgbtnweiter15", u"g", nullptr},
    {bkKReset, Z, 15, u"Webbrow-Karte\\webbrow-reset", u"imgbtnreseto15", u"g", nullptr},
    {bkKOption, Z, 15, u"Webbrow-Karte\\webbrow-setup", u"imgbtnoptionen15", u"g", nullptr},
    {bkKZoom, Z, 15, u"Webbrow-Karte\\webbrow-zoom", u"imgbtnzoom15", u"=", nullptr},
    {bkKEditUp, Z, 15, u"weitere\\lupe_rechts_dgrau", u"imgbtnaendern15", u"g", nullptr},
    // pictures only
    {bkGHistory, B, 0, nullptr, u"imgbtnhistory32", u"g", nullptr},
    {bkGEQSLFotobox, B, 0, nullptr, u"imgbtneQSLFotobox32", u"imgbtnhistory32g", nullptr},
    {bkGLex, B, 0, nullptr, u"imgbtnlex32", u"g", u"b"},
    {bkGSpeichern, B, 0, nullptr, u"imgbtnspeichern32", u"g", u"b"},
    {bkKSpeichern, B, 0, nullptr, u"imgbtnspeichern15", u"g", nullptr},
    {bkGF11, B, 0, nullptr, u"imgbtnf1132", u"g", u"b"},
    {bkF11, B, 0, nullptr, u"imgbtnF1124", u"g", u"imgbtnf1124b"},
    {bkLabel, B, 0, nullptr, u"imgbtnqsl24", u"g", u"b"},
    {bkGRundeNeu, B, 0, nullptr, u"imgbtnrundeneu32", u"g", nullptr},
    {bkGRundeAendern, B, 0, nullptr, u"imgbtnrundeaendern32", u"g", nullptr},
    {bkGRundeAbmelden, B, 0, nullptr, u"imgbtnrundeabmelden32", u"g", nullptr},
    {bkGRundeAlleabmelden, B, 0, nullptr, u"imgbtnrundealleabmelden32", u"g", nullptr},
    {bkAward, B, 0, nullptr, u"imgbtnaward24", u"g", nullptr},
    {bkGAward, B, 0, nullptr, u"imgbtnaward32", u"g", nullptr},
    {bkGBackup, B, 0, nullptr, u"imgbtnbackup32", u"g", nullptr},
    {bkGRestore, B, 0, nullptr, u"imgbtnrestore32", u"g", nullptr},
    {bkGAutorestore, B, 0, nullptr, u"imgbtnautorestore32", u"g", nullptr},
    {bkGKarteWelt, B, 0, nullptr, u"imgbtnkartewelt32", u"g", nullptr},
    {bkGKarteEU, B, 0, nullptr, u"imgbtnkarteeu32", u"g", nullptr},
    {bkGNetzwerk, B, 0, nullptr, u"imgbtnnetzwerk32", u"g", nullptr},
    {bkGSlide, B, 0, nullptr, u"imgslide32", u"g", nullptr},
    {bkSlide, B, 0, nullptr, u"imgslide24", u"g", nullptr},
    {bkkSlide, B, 0, nullptr, u"imgslide18", u"g", nullptr},
    {bkKFAV, B, 0, nullptr, u"imgbtnfavorit15", u"=", nullptr},
    {bkKDocAuswahl, B, 0, nullptr, u"imgbtndocoeffnen14", u"=", nullptr},
    {bkKWeblink, B, 0, nullptr, u"imgbtninternet14", u"=", nullptr},
    {bkGHinzufuegen, B, 0, nullptr, u"imgbtnhinzufuegen", u"=", nullptr},
    {bkkPfeilschwarz, B, 0, nullptr, u"imgbtnpfeilschwarz15", u"=", nullptr},
    {bkqslvaendern, B, 0, nullptr, u"imgqslvaendern32", u"=", nullptr},
    {bkqslvansicht32, B, 0, nullptr, u"imgqslvansicht32", u"=", nullptr},
    {bkqslvingruppe32, B, 0, nullptr, u"imgqslvingruppe32", u"=", nullptr},
    {bkqslvausgruppe32, B, 0, nullptr, u"imgqslvausgruppe32", u"=", nullptr},
    {bkqslvgruppeneu32, B, 0, nullptr, u"imgqslvgruppeneu32", u"=", nullptr},
    {bkqslvloeschen32, B, 0, nullptr, u"imgqslvloeschen32", u"=", nullptr},
    {bkqslvneu32, B, 0, nullptr, u"imgqslvneu32", u"=", nullptr},
    {bkqslvslide32, B, 0, nullptr, u"imgqslvslide32", u"=", nullptr},
    {bkLeuchtstrichgrau, B, 0, nullptr, u"imgbtnstrichgraupng", u"=", nullptr},
    {bkLeuchtstrichGruen, B, 0, nullptr, u"imgbtnstrichgruenpng", u"=", nullptr},
    {bkLeuchtstrichRot, B, 0, nullptr, u"imgbtnstrichrotpng", u"=", nullptr},
    // decided by the adaptation
    {bkKDatum, S, 0, nullptr, nullptr, nullptr, nullptr},
    {bkKUhrzeit, S, 0, nullptr, nullptr, nullptr, nullptr},
    {bkLupe, S, 0, nullptr, nullptr, nullptr, nullptr},
    {bkHome, S, 0, nullptr, nullptr, nullptr, nullptr},
    {bkGHome, S, 0, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

// The entries with icon-font characters; they empty the caption when the icon name is used.
struct Zeichen {
    // Matched against the kinds of kTabelle while the entries are built. A kind that stands only
    // here gets no entry, because the search starts from the rows of that table.
    TqkBitBtnKind kind;
    // The two fonts need different codes for most of these kinds, so both are kept. Zero means
    // that the font offers no character for the kind, as with the symbol of bkKEditUp.
    Char mdl2, symbol;
};
// Being listed here is enough to set ohneCaption, whatever the character values are. Should a kind
// appear twice, the later line wins, since the search in Eintraege runs to the end.
const Zeichen kZeichen[] = {
    {bkKZurueck, 0xE0A6, 0x2B60}, {bkKVorwaerts, 0xE0AB, 0x2B62}, {bkKReset, 0xE149, 0x2B6E},
    {bkKOption, 0xE700, 0x2261},  {bkKEditUp, 0xE71E, 0},         {bkKZoom, 0xE2B4, 0xE2B4},
};

// Turns a null column into an empty String, so a null pointer never reaches the String
// constructor. Rows without an icon or a picture depend on this.
String Name(const char16_t* s) { return s ? String(s) : String(); }

// Resolves one grey or blue column against the normal picture name. With normal "imgbtnok24" and
// zusatz "g", the column "g" gives "imgbtnok24g", "=" gives "imgbtnok24", and any other text comes
// back unchanged. The caller passes the one letter that counts as shorthand for its column.
String Variante(const String& normal, const char16_t* spalte, const char16_t* zusatz) {
    // Has to come before s is built from the pointer. The empty result is how an entry says that
    // it has no such picture.
    if (!spalte) return String();
    const String s(spalte);
    // Gives the state the same picture as the normal one: bkGLupe ends with imgLupe32 as both its
    // normal and its grey name.
    if (s == u"=") return normal;
    // Compares characters because s is a String; comparing spalte with zusatz directly would
    // compare two addresses. The whole column must equal the letter, so "imgbtnliste32b" is not
    // mistaken for a shorthand although it ends in "b".
    if (s == zusatz) return normal + s;
    return s;
}

using Tabelle = std::array<std::unique_ptr<TKnopfBild>, kv::detail::kBitBtnKindAnzahl>;

// Builds the array on the first call and returns the same one from then on; the language makes
// this initialisation safe against simultaneous first calls. The array owns the records and is
// never changed afterwards, so pointers into it stay valid until the statics are destroyed at
// program end.
const Tabelle& Eintraege() {
    // The lambda is called on the spot, so the table can be filled in a loop and still be const.
    static const Tabelle t = [] {
        // All slots start as null pointers. Those whose kind has no row stay null, which is what
        // KnopfBild and KnopfBildAnzahl rely on.
        Tabelle r;
        for (const Roh& e : kTabelle) {
            // The empty parentheses value-initialise the record, so its plain fields start at
            // zero. A field added to TKnopfBild still needs its own assignment below to carry
            // anything from the row.
            auto b = std::make_unique<TKnopfBild>();
            b->kind = e.kind;
            b->weg = e.weg;
            b->groesse = e.groesse;
            // Zero means no character and remains for every kind that is not in kZeichen.
            b->mdl2 = b->symbol = 0;
            b->iconname = Name(e.icon);
            b->ohneCaption = false;
            // Must be set before the next two lines, which derive their names from b->normal and
            // not from the row.
            b->normal = Name(e.normal);
            // For bkNeu, "g" turns imgbtnneu24 into imgbtnneu24g here, and "b" gives imgbtnneu24b
            // on the next line. For bkOK the blue column is null, so its blue name stays empty.
            b->grau = Variante(b->normal, e.grau, u"g");
            b->blau = Variante(b->normal, e.blau, u"b");
            // A linear search for every row is affordable because kZeichen is short and the table
            // is built only once.
            for (const Zeichen& z : kZeichen)
                if (z.kind == e.kind) {
                    b->mdl2 = z.mdl2;
                    b->symbol = z.symbol;
                    // Set on the match itself and not on a nonzero character, so bkKEditUp also
                    // loses its caption although its symbol is 0.
                    b->ohneCaption = true;
                }
            // The enum value is the index and operator[] does not check it, so kBitBtnKindAnzahl
            // must be greater than every kind listed in kTabelle. If a kind had two rows, the
            // later record would replace and free the earlier one.
            r[size_t(e.kind)] = std::move(b);
        }
        // The array holds unique_ptr and cannot be copied; returning the local by name moves it or
        // builds it in place.
        return r;
    }();
    return t;
}

}  // namespace

// Returns a pointer that the table keeps owning; callers must not delete it. Null covers both a
// kind without a row and a value outside the array. The kinds decided by the adaptation, such as
// bkHome, do return an entry, but its names are empty, so weg has to be looked at before the names
// are used.
const TKnopfBild* KnopfBild(TqkBitBtnKind k) {
    // One comparison covers both ends: converted to size_t, a negative value would become very
    // large and fail the test as well.
    if (size_t(k) >= Eintraege().size()) return nullptr;
    // Yields null by itself for an empty slot, so kinds without a row need no separate test.
    return Eintraege()[size_t(k)].get();
}

// Counts filled slots instead of the rows of kTabelle, so a kind listed twice would count once.
// The kinds decided by the adaptation are included, since they have records too.
Integer KnopfBildAnzahl() {
    Integer n = 0;
    // A unique_ptr tests as true when it owns a record, so each filled slot adds 1.
    for (const auto& e : Eintraege()) n += e ? 1 : 0;
    return n;
}

// Hands out a changeable reference to the one instance in the program. A replaced FontDa therefore
// stays in force for all later callers until it is set back, and a test that installs its own has
// to empty it again afterwards. Access is not locked.
TKnopfSystem& KnopfSystem() {
    // Created on the first call with an empty FontDa, which is the unset state; calling an empty
    // std::function throws, so it has to be tested before use.
    static TKnopfSystem s;
    return s;
}

}  // namespace kv::detail
