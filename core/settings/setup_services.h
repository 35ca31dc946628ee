// What the settings object asks of later layers: the screen service's fonts, the layout engine's
// colour scheme, the drawing helpers' colour arithmetic, and the logbook whose
// own call and locator are asked for. Each later layer fills its hook at start; until then the
// defaults below answer.
#pragma once

#include "core/settings/setup_layout.h"

#include <functional>

// One logbook as the settings object sees it (filled by the logbook tables).
class ISetupProjekt {
public:
    virtual ~ISetupProjekt() = default;
    // The logbook's deviating own call sign, empty when none.
    virtual String abweichendesRufzeichen() const = 0;
    // Entry mode: 0 normal, 1 from a paper log, 2 express entry.
    virtual Byte aktlbmode() const = 0;
    // The logbook number.
    virtual Integer autore() const = 0;
    // Own locator of the logbook's QSO entry defaults (normal mode); empty without defaults.
    virtual String VorgabeEigLoc() const = 0;
};

struct TSetupDienste {
    // Screen service fonts.
    std::function<String()> FontUI_6;
    std::function<String()> FontUI_7;
    std::function<String()> FontFixed;
    std::function<String()> FontSemibold;
    std::function<String()> FontLight;
    std::function<bool(const String&)> IstFontUI;
    // Current colour scheme of the layout engine; empty: the layout area's own scheme.
    std::function<enumFarbschema()> Farbschema;
    // Own locator of the entry defaults entry with this name ("12--Papier"), empty when none.
    std::function<String(const String& name)> LogVorgabeEigLoc;
    // The active logbook, none when there is none.
    std::function<const ISetupProjekt*()> AktProjekt;
    // Program protocol (level 0 plain lines, 1 failures).
    std::function<void(const String&, Integer level)> Protokoll;
};

// The hooks, filled at start by the modules named in core/core_modules.cpp (the settings module
// itself for the fonts and the protocol, ui.layout for the scheme, tables.projects for the
// logbook).
TSetupDienste& SetupDienste();
// A protocol line through the hook; nothing when none is registered.
void SetupProtokoll(const String& text, Integer level = 0);

// Colour arithmetic of the drawing helpers (platform/gfx/color_math.h), used by the settings
// defaults. The colour moved toward white (percent > 0) or black (percent < 0).
TColor SetupColorProzent(TColor col, float prozent);
// The colour with its HSL lightness multiplied by faktor, capped at 1.
TColor SetupSchattenHSL(TColor col, float faktor);
