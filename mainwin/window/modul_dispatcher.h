// TKVModulHauptFkt: the one place that knows all modules of the main window's tab area. Menu
// commands, tool-bar buttons, the start page, the function search and other windows open a module
// through HauptFkt; the main window's hide-all, keys, zoom and right-hand panel are fanned out to
// the modules in fixed orders. TPreloadsFkt creates windows ahead of use in idle time.
#pragma once

#include "mainwin/window/haupt_modul.h"

#include <array>
#include <memory>

class TBitmap;
class TCustomForm;
class TStringList;
struct TEuleDaten;

class TKVModulHauptFkt {
public:
    TKVModulHauptFkt();
    ~TKVModulHauptFkt();
    TKVModulHauptFkt(const TKVModulHauptFkt&) = delete;
    TKVModulHauptFkt& operator=(const TKVModulHauptFkt&) = delete;

    // A module's object for its number (one each; the owner keeps it alive until Entferne).
    void Registriere(enumHauptModul m, TKVModul* modul);
    void Entferne(enumHauptModul m, TKVModul* modul);
    TKVModul* Modul(enumHauptModul m) const;
    template <class T>
    T* ModulAls(enumHauptModul m) const {
        return dynamic_cast<T*>(Modul(m));
    }

    // Opens module m (see TKVModulAufruf for b, i, s, t1, t2); iNebenFktParam is not used. The
    // result is 0 except for the label module.
    Integer HauptFkt(enumHauptModul m, enumHauptFkt f, enumNebenFkt ff, bool b, Integer i, const String& s,
                     TObject* t1, TObject* t2, Integer iNebenFktParam);
    // Takes every module off the main tab; false when one refuses (the later ones keep their
    // windows). hideresult: 1 the QSO entry was removed, 2 the update or label window, 4 the label
    // start page stays; startwinanpassen is only ever set to true.
    bool HideModule(Integer& hideresult, bool& startwinanpassen);
    void DoformkeydownHaupttab(TObject* Sender, Word& Key, TShiftState Shift);
    void DoformkeyupHaupttab(TObject* Sender, Word& Key, TShiftState Shift);
    bool DoFormInitRechtsCtrlHaupttab();
    bool DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau);
    void AnpassungNachZoom();
    void EntfernePreloads();
    // Builds the search lists once in idle time; true when it did.
    bool LadeVorSuche();
    // The search lists of settings and functions of the whole program (built once).
    void AufbauSuche();
    // The search card of a right-hand panel for the upper-cased word: the outputs cleared, then
    // filled by the log functions; true when there is something to show.
    bool GetDaten(TCustomForm* form, const String& wort, TBitmap* bild, TEuleDaten& d);
    // A working window (QSO entry, label designer, contest log) is on the main tab.
    bool ArbeitAufHaupttab(enumHauptModul m) const;

    // Function texts the dispatcher compares with (filled when the function lists are built).
    String sChatKleinFunktion = u"kleines Chat-Fenster bei QSO-Eingabe";
    String sSatKarteFunktion;
    String sLabelDruckLetztesFunktion = u"DruckLetztes";

    std::unique_ptr<TStringList> tsSucheAlleEinstellungen;
    std::unique_ptr<TStringList> tsSucheAlleFunktionen;
    enumHauptModul akthauptmodul = eHauptModul_Sonst;

    // The name the not-available notice gives module m.
    static String ModulName(enumHauptModul m);

private:
    // The start page back on the main tab after a command took it away for a module that shows
    // nothing. UI thread.
    static void ZurueckZurStartseite();
    Integer Dispatch(enumHauptModul& m, enumHauptFkt f, enumNebenFkt ff, bool b, Integer i, String s, TObject* t1,
                     TObject* t2);
    std::array<TKVModul*, eHauptModul_Contest + 1> module_{};
};

// What TPreloadsFkt::Vorladen is asked to preload.
enum enumPreloadswo : Byte {
    ePreloadsHaupt, ePreloadsHauptLog, ePreloadsLCLogSchnellsuche, ePreloadsLCLogKomfortsuche, ePreloadsLE,
    ePreloadsLabel, ePreloadsKarte, ePreloadsCluster, ePreloadsControlCenter, ePreloadSatMap, ePreloadsat,
    ePreloadDateneditoren,
};

class TPreloadsFkt {
public:
    // Preloads one kind of window; true when it did work.
    bool Vorladen(enumPreloadswo wo);
    // Frees every preloaded window.
    void Entfernen();
};

// The dispatcher and the preloads, made by the main window's module and freed at its end.
extern TKVModulHauptFkt* oKVModulHauptFkt;
extern TPreloadsFkt* oPreloadsFkt;
TKVModulHauptFkt& KVModulHauptFkt();
TPreloadsFkt& PreloadsFkt();
