// What the settings search of the right-hand panel needs of higher subsystems: the search lists
// of all program areas (functions and settings index lines), the lexicon page, the owl data and
// opening a function or another area's settings. Each is filled at start by its subsystem; until
// then the search finds only the panel's own settings.
#pragma once

#include "core/facade/haupt_module.h"
#include "platform/rtl/types.h"

#include <functional>

class TBitmap;
class TCustomForm;
class TStringList;
class TWinControl;

struct TEuleDaten {
    bool bild = false, karte = false, log = false;
    String Ueberschrift, Text, LinkLog, LinkBilder, LinkWeitere;
    // In: the area's worked/confirmed table (the statistics' control; none without them), which
    // the look-up fills for the kind it recognised.
    TWinControl* stattabelle = nullptr;
};

struct TRechtsSucheDienste {
    // tsSucheAlleFunktionen and tsSucheAlleEinstellungen of the module switcher; none: not built.
    std::function<const TStringList*()> Funktionen;
    std::function<const TStringList*()> Einstellungen;
    // TKVModulHauptFkt.GetDaten: true when the log holds something about the word.
    std::function<bool(TCustomForm* f, const String& wort, TBitmap* bild, TEuleDaten& d)> EuleGetDaten;
    // TKVModulHauptFkt.HauptFkt with eHauptFkt_ShowHaupt: a function (fktnr, caption) or, with
    // fktnr < 0, the area's right-hand panel at the group of that caption.
    std::function<void(enumHauptModul modul, Integer fktnr, const String& caption)> OeffneModul;
};
TRechtsSucheDienste& RechtsSucheDienste();
