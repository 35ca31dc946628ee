// ToSetups: the one program-wide settings object. It holds every setting area in memory and
// answers the derived questions the whole program asks (own call, own locator, fonts, window
// background, the generation-7 feature switch).
#pragma once

#include "core/settings/general_switches.h"
#include "core/settings/setup_cluster.h"
#include "core/settings/setup_extern.h"
#include "core/settings/setup_geraete.h"
#include "core/settings/setup_karten.h"
#include "core/settings/setup_layout.h"
#include "core/settings/setup_misc.h"
#include "core/settings/setup_qsl.h"
#include "core/settings/setup_services.h"
#include "core/settings/setup_station.h"
#include "core/settings/setup_weitere.h"
#include "core/settings/setup_zusatzfelder.h"

enum enumSetup : Byte { eSetupKv = 0, eSetupKvZus = 1, eSetupTs = 2, eSetupOb = 3 };

class ToSetups {
public:
    ToSetups();
    ~ToSetups() = default;
    ToSetups(const ToSetups&) = delete;
    ToSetups& operator=(const ToSetups&) = delete;

    // Area access: get returns the live record, set replaces it by a copy.
    PoSetupCluster getCluster() { return &Cluster; }
    void setCluster(ToSetupCluster v) { Cluster = std::move(v); }
    PoSetupClusterFenster getClusterFenster() { return &ClusterFenster; }
    void setClusterFenster(ToSetupClusterFenster v) { ClusterFenster = std::move(v); }
    PoSetupLayout getLayout() { return &Layout; }
    void setLayout(ToSetupLayout v) { Layout = std::move(v); }
    PoSetupExtern getExtern() { return &Extern; }
    void setExtern(ToSetupExtern v) { Extern = std::move(v); }
    PoSetupLabels getLabels() { return &Labels; }
    void setLabels(ToSetupLabels v) { Labels = std::move(v); }
    PoSetupContest getContest() { return &Contest; }
    void setContest(ToSetupContest v) { Contest = v; }
    PoSetupKarten getKarten() { return &Karten; }
    void setKarten(ToSetupKarten v) { Karten = std::move(v); }
    PoSetupDirs getDirs() { return &Dirs; }
    void setDirs(ToSetupDirs v) { Dirs = std::move(v); }
    PoSetupQSL getQSL() { return &QSL; }
    void setQSL(ToSetupQSL v) { QSL = std::move(v); }
    PoSetupWeitere getWeitere() { return &Weitere; }
    void setWeitere(ToSetupWeitere v) { Weitere = std::move(v); }
    PoSetupZusatzfelder getZusatzfelder() { return &Zusatzfelder; }
    void setZusatzfelder(ToSetupZusatzfelder v) { Zusatzfelder = std::move(v); }
    PoSetupEigDaten getEigDaten() { return &EigDaten; }
    void setEigDaten(ToSetupEigDaten v) { EigDaten = std::move(v); }
    PoSetupAnimation getAnimation() { return &Animation; }
    void setAnimation(ToSetupAnimation v) { Animation = v; }
    PoSetupStatistik getStatistik() { return &Statistik; }
    void setStatistik(ToSetupStatistik v) { Statistik = std::move(v); }
    PoSetupBackup getBackup() { return &Backup; }
    void setBackup(ToSetupBackup v) { Backup = std::move(v); }
    PoSetupGeraete getGeraete() { return &Geraete; }
    void setGeraete(ToSetupGeraete v) { Geraete = std::move(v); }
    PoSetupSat getSat() { return &Sat; }
    void setSat(ToSetupSat v) { Sat = std::move(v); }
    PoSetupAllg getSetupAllg() { return &SetupAllg; }

    // Resets.
    void ResetSetupAllg();
    static void ResetClusterAllg(ToSetupCluster& cluster);
    static void ResetClusterFarben(ToSetupClusterFarben& afarben);
    void ResetLayout();
    void resetLayoutFarben(bool increate, bool listen, bool fenster);
    void InitThemenFarben();
    void ResetAllgExtern();
    void ResetAllgExternCallbook();
    void ResetAllgLabel();
    void ResetAllgContest();
    void ResetAllgKarten();
    void ResetAllgKartenPaletten();
    void ResetAllgKartenPalettePhys(Byte palette);
    void ResetAllgKartenPalettePol(Byte palette);
    void ResetAllgKartenPaletteDL(Byte palette);
    void ResetAllgDirs();
    void ResetAllgQSL();
    void ResetAllgWeitere();
    void ResetAllgZusatzfelder();
    void ResetAllgEigDaten();
    void ResetAllgAnimation();
    void ResetAllgStatistik();
    void ResetAllgStatistikDiagramm();
    void ResetAllgBackup();
    void ResetAllgGeraete();
    void ResetAllgSat();

    // Cluster area: filled from the cluster setup table on first use.
    void InitCluster(bool browsichtbar, bool erzwingen);
    void InitClusterPrim(const TClusterSetupWerte& rec, bool browsichtbar, bool erzwingen);

    // Bookkeeping.
    // Loads the settings when was is eSetupKv (the loader is registered by the settings store).
    void InitSetupAllg(bool erzwingen, enumSetup was);
    void IncSetupID() { ++SetupAllg.setupid; }

    // Derived values.
    const String& DirDaten() const { return Dirs.DirDaten; }
    const String& DirTemp() const { return Dirs.DirTemp; }
    String GetGlobCall(bool lang, bool unterstrich, const ISetupProjekt* dbProject) const;
    String GetEigLoc(const ISetupProjekt* dbProject) const;
    // The own call sign is one of the data-maintainer call signs (DatenpflegeCalls, case ignored).
    bool IstDatenpflegeCall() const;
    // The same for the transfers' list DatenpflegeCallsUebernahme.
    bool IstDatenpflegeCallUebernahme() const;
    // The own call sign is in ClusterKurzformCalls; the locator is one of ClusterPlatzhalterLocs.
    bool IstClusterKurzformCall() const;
    bool IstClusterPlatzhalterLoc(const String& loc) const;
    String FuncGrossKlein(const String& s) const { return FuncGrossKleinPrim(s, Weitere.GrossKlein); }
    static String FuncGrossKleinPrim(const String& s, Byte wie);
    TColor HintergrundColor_gc(bool hauptseite, enumFarbschema Farbschema) const;
    void SetHintergrundColor_gc(TColor c);
    String DomainHTTPS(bool https, bool onlinelog) const;
    bool KV7Fkt(enumKV7Fkt e) const;
    bool ContestKV7Erlaubt() const { return KV7Fkt(eKV7FktNurNeuLayout) && !Contest.altesLayout; }
    bool KeinFlackern() const { return true; }
    bool MitEdge() const { return Extern.Web.Edge; }
    Char QSLversendenEMail() const;
    Char QSLgesendetEMail() const;
    String GetFontName() const;
    String GetFontNameUI() const;
    String GetFontNameFixed() const;
    String GetFontNameSemiBold() const;
    String GetFontNameLight() const;
    Integer GetFontSize() const;
    bool GetFontBold() const { return Layout.FontBold_; }
    double GetFontSkalFaktor() const;
    // Neutral map colours of the current colour scheme.
    TColor GetKarteFarbeNeutral_Festland() const;
    TColor GetKarteFarbeNeutral_Wasser() const;
    TColor GetKarteFarbeNeutral_Stadt() const;
    TColor GetKarteFarbeNeutral_Loc() const;
    TColor GetKarteFarbeNeutral_Ortsnamen() const;

    // The current colour scheme as the layout engine reports it.
    enumFarbschema AktFarbschema() const;

    // Public fields.
    TColor FarbeStatEmpfang_gc = 0;
    TColor FarbeStatBestaetigt_gc = 0;
    String GlobCall_;
    String _GlobDOKDXCC;
    TColor clHintergrund_gc = 0;
    TColor clHintergrundTS5_gc = 0;
    TColor colorListviewKarten_gc = 0;
    TColor colorListViewEtiketten_gc = 0;
    TColor colorListViewEmail_gc = 0;
    TColor globBrowColorkv5_gc = 0;

private:
    ToSetupCluster Cluster;
    ToSetupClusterFenster ClusterFenster;
    ToSetupLayout Layout;
    ToSetupExtern Extern;
    ToSetupLabels Labels;
    ToSetupContest Contest;
    ToSetupKarten Karten;
    ToSetupDirs Dirs;
    ToSetupQSL QSL;
    ToSetupWeitere Weitere;
    ToSetupZusatzfelder Zusatzfelder;
    ToSetupEigDaten EigDaten;
    ToSetupAnimation Animation;
    ToSetupStatistik Statistik;
    ToSetupBackup Backup;
    ToSetupGeraete Geraete;
    ToSetupSat Sat;
    ToSetupAllg SetupAllg;

    TColor NeutralFarbe(TColor basis, TColor bunt, TColor nacht, TColor kontrast, TColor buntStd,
                        TColor nachtStd, TColor kontrastStd) const;
};

// The one settings object; empty before the settings module starts and after it ends.
extern ToSetups* oSetups;
// The settings object; a reach outside the settings module's start and end stops a debug build.
ToSetups& Setups();
// Creates the settings object (settings module start) and frees it (module end).
void SetupsModulStart();
void SetupsModulEnde();

// The loader LeseSetups, registered by the settings store; InitSetupAllg calls it.
extern std::function<void()> SetupsLadenHook;
