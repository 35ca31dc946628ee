// What the settings object asks of later layers: the layout engine's colour scheme, the entry
// defaults and the logbook whose own call and locator are asked for; and the drawing helpers'
// colour arithmetic. Each later layer fills its hook at start; until then the defaults below
// answer. The fonts come from the screen service (foundation), protocol lines go to the program
// protocol.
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

struct TSetupHooks {
    // ui.layout: the current colour scheme of the layout engine. Unset: the layout area's own
    // scheme.
    std::function<enumFarbschema()> Farbschema;
    // QSO entry settings: the own locator of the entry defaults entry with this name
    // ("12--Papier"), empty when none. Unset: none.
    std::function<String(const String& name)> LogVorgabeEigLoc;
    // tables.projects: the active logbook. Unset: none.
    std::function<const ISetupProjekt*()> AktProjekt;
};
TSetupHooks& SetupHooks();

// A line of the program protocol (level 0 plain lines, 1 failures; both are written alike).
void SetupProtokoll(const String& text, Integer level = 0);

// Colour arithmetic of the drawing helpers (platform/gfx/color_math.h), used by the settings
// defaults. The colour moved toward white (percent > 0) or black (percent < 0).
TColor SetupColorProzent(TColor col, float prozent);
// The colour with its HSL lightness multiplied by faktor, capped at 1.
TColor SetupSchattenHSL(TColor col, float faktor);
