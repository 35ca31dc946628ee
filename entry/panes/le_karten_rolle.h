// The maps (kv_maps) as the entry's panes reach them: the map panels of the map pane and of the
// small map, the cluster pane's activity map, the day/night shading, the modal and the external
// map windows, the map colours and the flag view.
#pragma once

#include "entry/panes/le_karte_hooks.h"
#include "foundation/rollen.h"

#include <memory>

class ILEKarteEngine;

class ILEKarten {
public:
    virtual ~ILEKarten() = default;
    // TqkKarte on the parent; none: the pane has no map. UI thread.
    virtual std::unique_ptr<TLEKartenPanel> ErzeugePanel(TLogEingabeAM& w, TWinControl* parent) = 0;
    // The map engine drawing the cluster's activity map into a panel of the entry; none: no map.
    // UI thread.
    virtual std::unique_ptr<ILEKarteEngine> ErzeugeClusterKarte(TLogEingabeAM* le, TWinControl* panel) = 0;
    // ZeichneGraylineAusRec: draws the base picture with the day/night shading into the target for
    // the own position (degrees). Called on the shading thread; it touches nothing else.
    virtual void ZeichneGraylineAusRec(const TGrayLineRec& rec, const TBitmap32& basis, TBitmap32& ziel, double laenge,
                                       double breite) = 0;
    // TKVModulKartenFkt.ZeigeKarteModal for the window with call, locator, prefix record, logbook
    // and own locator. UI thread.
    virtual void ZeigeKarteModal(TLogEingabeAM& w, const String& call, const String& loc, const TPrefix& prefix,
                                 TdbProject* logbuch, const String& eigloc) = 0;
    // TKVModulKartenFkt.ZeigeLEKarteExtern with the window's suffix / CloseLEKarteExtern. UI thread.
    virtual void ZeigeLEKarteExtern(TLogEingabeAM& w, const String& kuerzelzusatz) = 0;
    virtual void CloseLEKarteExtern(TLogEingabeAM& w) = 0;
    // KarteGrossformob4Aktiv / KarteGrossformKValtAktiv: the window's external map (the atlas-style
    // one / the older one) is open. UI thread.
    virtual bool ExternOB4Aktiv(TLogEingabeAM& w) = 0;
    virtual bool ExternKValtAktiv(TLogEingabeAM& w) = 0;
    // PositioniereUndZeichne of an external window (ob4: the atlas-style one). UI thread.
    virtual void PositioniereUndZeichne(TLogEingabeAM& w, bool ob4, const TPrefix& prefix, const String& call,
                                        const String& dxcc, const String& loc, const String& iota,
                                        const String& eigloc, TdbProject* logbuch) = 0;
    // SetExternLoc of both external windows. UI thread.
    virtual void SetExternLoc(TLogEingabeAM& w, const String& loc) = 0;
    // TKartenFkt.EinstellungFarben: the map colour settings for the window. UI thread.
    virtual void EinstellungFarben(TLogEingabeAM& w) = 0;
    // The flag view of the window (TFlagge of its DX-flag map object): whether its animation runs,
    // the animation on or off, and the flag object freed with its reference cleared. UI thread.
    virtual bool FlaggeLaeuft(TLogEingabeAM& w) = 0;
    virtual void FlaggeTimer(TLogEingabeAM& w, bool an) = 0;
    virtual void FlaggeFreigeben(TLogEingabeAM& w) = 0;
};

// Until the maps are there: no map panel and no activity map, the small map keeps its picture
// unshaded, no external window is open, and the modal map and the colour settings say that the
// maps are missing; the window has no flag view.
class TLEKartenNull : public ILEKarten {
public:
    std::unique_ptr<TLEKartenPanel> ErzeugePanel(TLogEingabeAM&, TWinControl*) override;
    std::unique_ptr<ILEKarteEngine> ErzeugeClusterKarte(TLogEingabeAM*, TWinControl*) override;
    void ZeichneGraylineAusRec(const TGrayLineRec&, const TBitmap32&, TBitmap32&, double, double) override {}
    void ZeigeKarteModal(TLogEingabeAM&, const String&, const String&, const TPrefix&, TdbProject*,
                         const String&) override;
    void ZeigeLEKarteExtern(TLogEingabeAM&, const String&) override {}
    void CloseLEKarteExtern(TLogEingabeAM&) override {}
    bool ExternOB4Aktiv(TLogEingabeAM&) override { return false; }
    bool ExternKValtAktiv(TLogEingabeAM&) override { return false; }
    void PositioniereUndZeichne(TLogEingabeAM&, bool, const TPrefix&, const String&, const String&, const String&,
                                const String&, const String&, TdbProject*) override {}
    void SetExternLoc(TLogEingabeAM&, const String&) override {}
    void EinstellungFarben(TLogEingabeAM& w) override;
    bool FlaggeLaeuft(TLogEingabeAM&) override { return false; }
    void FlaggeTimer(TLogEingabeAM&, bool) override {}
    void FlaggeFreigeben(TLogEingabeAM&) override {}
};

TRolle<ILEKarten>& LEKartenRolle();
inline ILEKarten& LEKarten() { return LEKartenRolle()(); }
