// The log check's module on the main window. With the current layout the overview page (which
// embeds the search window) goes on the main tab and the search window alone is shown modally (the
// QSO selection of label printing); with the older colour schemes the classic search window stands
// on the main tab itself and is the one shown modally. Registered with the module dispatcher for eHauptModul_LC by the log check
// module. UI thread.
#pragma once

#include "mainwin/window/haupt_modul.h"

#include <array>
#include <memory>

class TCustomForm;
class TLogCheckFormBasis;
class TLogCheckForm_Abfrage;
class TLogCheckForm_Uebersicht;

class TKVModulLCFkt : public TKVModul {
public:
    TKVModulLCFkt();
    ~TKVModulLCFkt() override;
    Integer Zeige(const TKVModulAufruf& a) override;
    Byte HideHaupttab() override;
    void DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) override;
    bool DoFormInitRechtsCtrlHaupttab() override;
    bool DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom() override;
    void EntfernePreloads() override;
    String NebenFunktionen() override;
    String NebenKeywords() override;

    void ZeigeAufHaupttab(enumNebenFkt eNebenFkt = eNebenFkt_None, const String& sNebenFktParam = String());
    // vonForm: the asking form; vonLabel: the window closes itself after a search.
    void ZeigeModal(TCustomForm* vonForm, bool vonLabel, TdbProject* dbProject);
    // Prepares the main-tab window ahead of use; true when it created the overview.
    bool LadeVorAufHaupttab();
    // f is one of the module's two windows (main tab or modal).
    bool IstAbfrageFenster(TCustomForm* f) const;

    // The search window on the main tab: the overview's embedded one, or the classic window with
    // the older layouts; none when there is none.
    TLogCheckFormBasis* Haupttab() const;
    TLogCheckForm_Uebersicht* Uebersicht() const { return uebersicht_; }
    TCustomForm* HaupttabForm() const;
    // The modal window: the current search window, or the classic one with the older layouts.
    TLogCheckFormBasis* Modal() const { return modal_; }
    Integer projectautorehaupttab = 0;

private:
    bool Veraltet(TCustomForm* f) const;
    void EntferneHaupttab();
    void EntferneModal();
    // The main tab's window: the overview (current layout) or the classic window (older ones).
    TLogCheckForm_Uebersicht* uebersicht_ = nullptr;
    TLogCheckFormBasis* haupttabAlt_ = nullptr;
    TLogCheckFormBasis* modal_ = nullptr;
    // The main-tab window belongs to the main window, which frees it before its own controls.
    class Waechter;
    std::unique_ptr<Waechter> waechter_;
};

extern TKVModulLCFkt* oKVModulLCFkt;

// The five function captions of the function search as NebenFunktionen translated them last (the
// first with "#" in front); empty before the first call and after the module ended.
std::array<String, 5>& LCNebenFunktionCaptions();
