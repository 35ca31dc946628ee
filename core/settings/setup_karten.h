// Map area: layers and projections at start, palettes, neutral colours, flags and photos.
#pragma once

#include "core/settings/setup_common.h"

using TKartenPalette = Arr1<TColor, 20>;

// Nested by value in ToSetupKarten. Its colours are declared as Integer, which is the same type as
// TColor, so the compiler will not notice a colour and a plain number being mixed up.
struct ToSetupKartenFlaggen {
    Byte DF_animiert = 0;
    Byte DF_Typ = 0;
    Integer DF_Farbe = 0;
    Integer DF_RandFarbe = 0;
    Integer DF_Schriftfarbe = 0;
    String DF_Schriftname;
    SmallInt DF_Schriftgroesse = 0;
    SmallInt DF_breite = 0, DF_hoehe = 0;
    Byte DF_anpassen = 0;
    Byte DF_schattiert = 0;
};

// One flat record for the whole map area. Every colour starts at 0, which as a TColor is exact
// black, so a record that has not been filled would draw black on black rather than show sensible
// defaults.
struct ToSetupKarten {
    // These nine indexes start at 0, but the palette arrays below count from 1. Check the range
    // before using a number as an index: 6 palettes for FarbenPol_tca and FarbenDL_tca, 10 for
    // FarbenPhysBasis_tca.
    Integer FarbenIndexPolBunt = 0, FarbenIndexPolNacht = 0, FarbenIndexPolKontrast = 0;
    Integer FarbenIndexPhysBunt = 0, FarbenIndexPhysNacht = 0, FarbenIndexPhysKontrast = 0;
    Integer FarbenIndexDLBunt = 0, FarbenIndexDLNacht = 0, FarbenIndexDLKontrast = 0;
    bool PenClear = false;
    float minAufloesung = 0;
    bool KarteEuLoc = false;
    bool StartOrtealle = false;
    // The first index picks the palette, the second the colour: FarbenPol_tca[2][5] is the fifth
    // colour of the second palette, with 20 + 4 = 24 colours stored before it.
    Arr1<TKartenPalette, 6> FarbenPol_tca;
    Arr1<TKartenPalette, 10> FarbenPhysBasis_tca;
    // Ten rows like FarbenPhysBasis_tca, but with 4 colours each instead of 20; the inner index
    // must stay within 1 to 4.
    Arr1<Arr1<TColor, 4>, 10> FarbenPhysZusatz_tca;
    Arr1<TKartenPalette, 6> FarbenDL_tca;
    // Independent switches: nothing in the record stops StartPol and StartPhys from both being
    // true, so code that needs just one has to decide the precedence itself.
    bool StartDL = false, StartPrefix = false, StartOrte = false, StartGrad = false, StartLoc = false;
    bool StartITU = false, StartCQ = false, StartLH = false, StartPol = false, StartPhys = false;
    bool FlaggenD = false;
    bool StartPrefixUnten = false, StartGradUnten = false, StartGrayline = false, StartLocUnten = false;
    bool StartLHUnten = false, StartPolUnten = false, StartPhysUnten = false;
    bool StartPolMitte = false, StartPhysMitte = false, StartGraylineMitte = false, StartGlobusMitte = false;
    bool StartRectangularUnten = false, StartGlobusUnten = false, StartAzimutalUnten = false;
    TColor FarbeLocBestaetigt_gc = 0;
    TColor FarbeLocGearbeitet_gc = 0;
    bool LocNurUmranden = false;
    bool PrefixInteraktiv = false;
    TColor FarbeHintergrundGlobus_gc = 0;
    // Black is stored as 0 too, so the colour above cannot show by its value alone whether one was
    // chosen; a separate byte can.
    Byte FarbeHintergrundGlobusDa = 0;
    Integer qvppgroesse = 0, qvpgroesse = 0, qvpdgroesse = 0;
    ToSetupKartenFlaggen Flaggen;
    bool FotosQSL = false, FotosOrbelle = false, FotosScan = false, FotosOP = false, FotosEQSL = false;
    bool Start3d = false;
    bool Navigationskarte = false;
    bool Grayline = false;
    bool Fotos = false;
    bool DXCCListe = false;
    bool OrteListe = false;
    bool DLKarteAuto = false;
    bool FarbenNeutral_Wassertransparent = false, FarbenNeutral_Umrisse = false;
    bool FarbenPhysis_Wassertransparent = false, FarbenPolitisch_Wassertransparent = false;
    bool FarbenDL_Wassertransparent = false;
    bool Locatorfett = false;
    Integer Schriftgroesse = 0;
    // Red sits in the lowest byte: 0x000000FF is exact red and 0x00FF0000 exact blue, the reverse
    // of the web notation.
    TColor FarbeNeutralFestland_bunt = 0, FarbeNeutralFestland_Nacht = 0, FarbeNeutralFestland_Kontrast = 0;
    TColor FarbeNeutralWasser_bunt = 0, FarbeNeutralWasser_Nacht = 0, FarbeNeutralWasser_Kontrast = 0;
    TColor FarbeNeutralStadt_bunt = 0, FarbeNeutralStadt_Nacht = 0, FarbeNeutralStadt_Kontrast = 0;
    TColor FarbeNeutralOrtsnamen_bunt = 0, FarbeNeutralOrtsnamen_Nacht = 0, FarbeNeutralOrtsnamen_Kontrast = 0;
    TColor FarbeNeutralLoc_bunt = 0, FarbeNeutralLoc_Nacht = 0, FarbeNeutralLoc_Kontrast = 0;
    bool KleineKreise = false;
    bool ZoomSchalterAnzeigen = false;
    bool DetailSchalterAnzeigen = false;
    bool KoordinatenAnzeigen = false;
    bool StatKreiseVoll = false;
    Integer StatKreiseGroesse = 0;
    bool LEAutoZoom = false;
    bool Schriftunterlegung = false;
    bool AngabenTransparent = false;
    bool SucheAn = false;
};
using PoSetupKarten = ToSetupKarten*;
