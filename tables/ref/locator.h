// The locator object: Maidenhead locators to and from geographic coordinates, degrees and
// minutes for display, great-circle distance (km) and beam heading (degrees from north), the own
// position into the settings and the position of a square on the world-map picture. Nothing
// raises; a locator that breaks the rules answers false with all numbers 0.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"

class ToLocator : public TObject {
public:
    // The text obeys the character rules (tested as given, without upper-casing).
    bool CheckLocPrim(StringView Loc) const;
    bool Loc2GradEx(StringView Loc, bool Entf, Integer& Lg, Integer& Lm, Integer& Ls, Integer& Bg, Integer& Bm,
                    Integer& Bs, double& gl, double& gb, double& Lmd, double& Bmd, Char& LRicht,
                    Char& BRicht) const;
    // Longitude 0 to 360 east, latitude north positive.
    bool Loc2Grad(StringView Loc, double& Long, double& Lat) const;
    // Degrees, minutes and seconds are magnitudes; the letters give the hemispheres and come back
    // corrected.
    void GradEx2Loc(Integer Lg, Integer Lm, Integer Ls, Integer Bg, Integer Bm, Integer Bs, Char& LRicht,
                    Char& BRicht, String& Loc) const;
    // Longitude east positive, latitude SOUTH positive.
    String Grad2Loc(double long_, double lat) const;
    void Grad2GradMin(double long_, double lat, Integer& lg2, Integer& lm2, Integer& bg2, Integer& bm2, Char& lr2,
                      Char& br2) const;

    bool LocLoc2Entf(StringView EigLoc, StringView GegLoc, StringView woher, double& Entf, double& Beam) const;
    bool LocLoc2EntfEx(StringView EigLoc, StringView GegLoc, double& Entf, double& Beam, double& Laenge) const;
    // The other station in degrees, east and north positive.
    bool LocGrad2Entf(StringView EigLoc, double long_, double lat, double& Entf, double& Beam) const;
    bool LocGrad2EntfEx(StringView EigLoc, double long_, double lat, double& Entf, double& Beam,
                        double& Laenge) const;
    // Four degree values (east and north positive); keeps the own latitude's sine and cosine from
    // the previous call.
    void GradGrad2Entf(double eigLaenge, double eigBreite, double long_, double lat, double& Entf,
                       double& Beam) const;

    // The own position of Loc into the own-station settings (0 and 0 for an invalid locator).
    void SetLaengeBreiteSetup(StringView Loc) const;
    // Pixel position of a locator square on the world-map picture; untouched when invalid.
    void Loc2WeltCluster(StringView Loc, Word& xw, Word& yw) const;

private:
    bool Entfernung(double lon1, double lat1, double lon2, double lat2, double& Entf, double& Beam) const;
};

// The program-wide locator object.
// Created and freed by the module tables.ref.
ToLocator& Locator();
extern ToLocator* oLocator;
