// TKVModulClusterFkt: the cluster's module on the main window (eHauptModul_Cluster). It owns the
// cluster windows other than the QSO entry's pane, one per place: on the main tab (only its
// content panel shows there), free-standing, and the one that belongs to a QSO entry window; it
// keeps a built window for the next showing while the logbook and the settings stamp stay the same.
// It answers the main window's questions about them, hands keys, zoom and right-hand panel changes
// on, and offers the cluster's entries for the function search. Everything here runs on the UI
// thread.
#pragma once

#include "foundation/modules.h"
#include "mainwin/window/haupt_modul.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>

class TClusterBrow;
class TqkForm;
class TCustomForm;

class TKVModulClusterFkt : public TKVModulClusterBasis {
public:
    TKVModulClusterFkt() = default;
    ~TKVModulClusterFkt() override;

    // --- the dispatcher
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    void DoFormKeyUpHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;
    String NebenFunktionen() override;
    String NebenKeywords() override;
    void SuchPanel(TqkForm* owner, const std::function<void(TControlRechtsCtrlCustom&)>& nimm) override;
    void InitFensterGroesse() override;
    void Teilbild() override;

    // --- the places
    void ZeigeAufHaupttab(Byte was, enumNebenFkt eNebenFkt, const String& sNebenFktParam);
    void OnShowClusterHaupttab(Byte fenstertag);
    void ShowFenster(TClusterBrow* f, Integer was);
    bool LadeVorAufHaupttab();
    void ZeigeExtern(TqkForm* vonForm, bool stehenlassen, const String& kuerzelzusatz);
    void ZeigeModal_(TqkForm* VonForm);
    void SchliesseClusterLE(bool stehenlassen, const String& kuerzelzusatz);
    void SchliesseExtern();
    bool ExternSichtbar();
    static bool IstClusterbrow(TObject* form);
    static bool ClusterbrowAktiv(TObject* form);
    // One of the module's cluster windows is in use (on the main tab, over or beside the entry).
    bool FensterInGebrauch() const;
    bool SichtbarInHauptwin(TObject* form);
    bool IstVerkleinertSichtbar();
    void ResetBrowCluster();
    void AktualisiereVonRechts(bool liste, bool karte);

    Integer projectautoreklein = 0, projectautoreintern = 0, projectautoreextern = 0;
    TClusterBrow* clusterformHaupttab = nullptr;
    TClusterBrow* ClusterformExtern = nullptr;
    TClusterBrow* ClusterFormZoom = nullptr;

private:
    // Discards a kept window whose logbook, validity or settings stamp changed; then the slot's
    // logbook number is the active one's.
    void PruefeGueltig(TClusterBrow*& f, Integer& autore);
    static void Entferne(TClusterBrow*& f);
    void ZeigeFrei(TClusterBrow*& f, Integer& autore, TqkForm* vonForm, const String& kuerzel, const String& zusatz);
};

extern TKVModulClusterFkt* oKVModulClusterFkt;
TKVModulClusterFkt& KVModulClusterFkt();

// The ten function titles of the function search (the first with "#"); filled by NebenFunktionen.
extern std::array<String, 10> sClusterFunktionen;

// Makes the module object, registers it with the dispatcher and the cluster's roles, and takes it
// back. UI thread (module start and end).
void ClusterModulStart();
void ClusterModulEnde();
bool ClusterModulLebt();
// The module "cluster.fenster" with the two roles of the window's map and statistics table.
TModul ClusterFensterModul();
