// Layout area of the settings: colour scheme, window and list colours, program font, column
// layouts and the theme colours of the feature groups.
#pragma once

#include "core/settings/setup_common.h"

enum enumFarbschema : Byte {
    eFarbschemaNo = 0,
    eFarbschemaKV2 = 1,
    eFarbschemaBuntKV5 = 2,
    eFarbschemaBuntKV7 = 3,
    eFarbschemaNachtKV5 = 4,
    eFarbschemaNachtKV7 = 5,
    eFarbschemaKontrastKV5 = 6,
    eFarbschemaKontrastKV7 = 7,
};

using TLogSpaltenIndexe = std::array<Byte, 52>;
using TThemenFarbe = std::array<TColor, 3>;  // base, shade 1, shade 2

struct ToSetupLayoutSpalten {
    std::array<Byte, 200> ClusterKleinSpalten{};
    std::array<Byte, 200> ClusterGrossSpaltenVollbild{};
    std::array<Byte, 200> ClusterGrossSpaltenVerkleinert{};
    std::array<Byte, 400> WAGSpalten{};
    std::array<Byte, 260> WAGKorrSpalten{};
    std::array<Byte, 200> ClusterWAGSpalten{};
    std::array<Byte, 400> XMASSpalten{};
    std::array<Byte, 104> LabelLinksSpalten{};
    std::array<Byte, 104> LabelRechtsSpalten{};
    TLogSpaltenIndexe LabelLinksSpaltenIndexe{};
    TLogSpaltenIndexe LabelRechtsSpaltenIndexe{};
};

struct ToSetupLayoutWeitere {
    Byte GlobusZeigen = 0;  // byte flag
    Byte KV7FotosDa = 0;
    Byte OB7FotosDa = 0;
};

struct ToSetupLayout {
    bool Blinde = false;
    TColor UeberschriftColorKlassisch_gc = 0;
    TColor HGColorEingFenster_gc = 0;
    TColor SchriftColor_gc = 0;
    TColor HintergrundStd_gc = 0;
    TColor MenueColor_gc = 0;
    TColor EingCaptionPanelColor_gc = 0;
    TColor EingPanelColor_gc = 0;
    TColor EingSchriftColor_gc = 0;
    TColor SchalterColor_gc = 0;
    Byte LayoutKv5_intern = 0;
    bool ZeigeLBName = false;
    bool ZeigeGlossan_kv6 = false;
    Integer HauptWinTopNormal = 0, HauptWinLeftNormal = 0, HauptWinTopMax = 0, HauptWinLeftMax = 0;
    Integer HauptWinState = 0, HauptWinWidth = 0, HauptWinHeight = 0;
    String Bildname;
    Byte EigBild = 0;
    Integer StartBildNr = 0;
    Integer ListenColor1 = 0;
    Integer Listencolor2 = 0;
    TColor ListenSchriftColor_gc = 0;
    String FontName_;
    Integer FontSize_ = 0;
    bool FontBold_ = false;
    Integer PageSkal = 0;
    Byte Schnellstartleiste = 0;
    bool Schnellstartunterseiten = false;
    Byte zeilenabstandAltUndLog = 0;
    bool zeilenabstandGrossAllg = false;
    TColor SpaltenColor_ = 0;
    bool MitSpaltenColorAllg = false;
    bool MitSpaltenColorLog = false;
    ToSetupLayoutSpalten spalten;
    ToSetupLayoutWeitere weitere;
    enumFarbschema FarbschemaIntern = eFarbschemaNo;
    Byte Projektsortierung = 0;
    TColor ShapeColor_gc = 0;
    TColor HintergrundWin10_gc = 0;
    TColor HintergrundNacht_gc = 0;
    bool AllFontnameEig = false;
    bool Fensteranfasser = false;
    Integer ContScalei = 0;
    bool ContScaleFelder = false, ContScaleListe = false, ContScaleAndere = false, ContScaleSpeichern = false;
    Integer lexLeft = 0, lexTop = 0, lexHeight = 0, lexWidth = 0;
    Byte lexState = 0;
    bool lexeinstellungen = false;
    Integer MaxBildgroesse = 0;
    TThemenFarbe ColorQSO{}, ColorLogCheck{}, ColorStatistik{}, ColorKarten{}, ColorZARador{};
    TThemenFarbe ColorSat{}, ColorQSL{}, ColorLexikon{}, ColorKalender{}, ColorWeitere{};
    bool Hauptfoto_geaendert = false;
    Arr1<Integer, 50> toolbarArr{};
    bool LE_EditAbstandGross = false;
    bool LE_hideminimiert = false;
    bool BrowUebernahmeMax = false;
    TColor ListenColor1Setup = 0, ListenColor2Setup = 0, ListenSchriftColorSetup = 0;
    bool Kontrast = false;
    bool DBListe_HintLabel = false;
    bool Nacht_KontrastSchwaecher = false;
    enumFarbschema LastKV6Layout = eFarbschemaNo;
    bool LE_FontskalSchalter = false;
    bool Wasserzeichen = false;
    bool Listen_fett = false;
    bool Liste_SeiteHochrunter = false;
    // Call signs (separated by blanks, commas or semicolons) for which a page window's menu
    // keeps the colours of its entries when the shown page changes; empty: none.
    String PagesMenueRufzeichen;
};
using PoSetupLayout = ToSetupLayout*;

// Program-wide list colours shared by every list control (set by SetzeLayoutFarben).
extern TColor GlobListenFarbe1;          // list colour 1
extern TColor GlobListenFarbe2;          // list colour 2
extern TColor GlobListenSchriftFarbe;    // list font colour
extern TColor GlobZellenMarkierFarbe;    // cell highlight colour

// Derives the list colours and the cell highlight colour from a layout area.
void SetzeLayoutFarben(bool MitListenfarben, const ToSetupLayout& layout);
