// TLEControlExtern: the look-ups of the entry (pick lists of reference data, mode and band, QSL
// pictures) and its further functions: the entry settings, the further-data window, the QSL label
// of the current QSO, the locator calculator and the web and chat lamps.
#pragma once

#include "core/facade/button_kind.h"
#include "entry/panes/weitere_daten_hooks.h"
#include "entry/window/le_teile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TdbProject;
class TLogEingabeAM;
class TControl;
class TqkPanel;

// The pick lists the entry offers.
enum enumLEListe : Byte {
    eLEListeIOTA, eLEListeDOK, eLEListeState, eLEListeCounty, eLEListeStation, eLEListeDXCC, eLEListeQSLM,
    eLEListeQSLMon, eLEListeLDK
};

// A choice from a pick list: the value, and for the prefix list the entity in `zusatz`.
struct TLEAuswahl {
    String wert, zusatz;
};

// What the look-ups need of higher subsystems. Each member names the module that fills it.
struct TLEAuswahlHooks {
    // (The pick lists come from the reference data editors: entry/panes/le_auswahllisten_rolle.h.)
    // TauswahlmodeCtrl and TauswahlbandCtrl below a field: the chosen mode or band, empty when none
    // (entry settings). Unset: no choice.
    std::function<String(TLogEingabeAM* owner, TControl* unter)> ModeAuswahl;
    std::function<String(TLogEingabeAM* owner, TControl* unter)> BandAuswahl;
    // (The call book's last result: ILECallbook; the download of its picture: IInternet.)
};
TLEAuswahlHooks& LEAuswahlHooks();

class TLEControlExtern : public TLEExtern {
public:
    explicit TLEControlExtern(TLogEingabeAM* owner) : LEOwner(owner) {}

    // --- look-ups
    void HoleListe(Integer nr) override;
    void HoleIOTA();
    void HoleDOK();
    void HoleState();
    void HoleCounty();
    void HoleStnPrim(bool optLeiste) override;
    void HoleDXCC();
    void HoleQSLvia(TObject* Sender);
    void HoleLDK() override;
    void HoleMode(TControl* anker) override;
    void HoleBand(TControl* anker) override;
    void HoleQSLFoto() override;
    // The DXCC entity of the district look-ups: the entry's, else the own call's, else "DL".
    String DistriktDXCC();

    // --- further functions
    void ZeigeLogVorgabe(const String& tab) override;
    // "F9": the QSL label of the current QSO; the label module's result.
    Integer LELabel(bool LC) override;
    void ZeigeKalkLoc() override;
    // The communication status window for the entry, then the option bar's lamps from the settings.
    void ZeigeControlCenter() override;
    // The settings of the external call data: with right-hand panels the entry's panel at its web
    // group, else the settings dialog of the online services and the option bar's lamps.
    void ZeigeExterneCalldaten() override;
    // With the award check on and a hit: the result into "LEDip.rtf" of the temporary folder, shown.
    void ZeigeDiplomErgebnis() override;
    // --- the further pages (F4 to F8) and the further-data window
    void showLogWeitere() override;
    void showCalldaten() override;
    void showNotiz() override;
    void showStation() override;
    void showCallbook() override;
    void ZeigeWeitereDaten(Integer seite) override;
    // F8's look-up: the entry into the QSO, then the older call-book look-up with its take-over, or
    // the web look-up in the order of the services (the further-data window's "Call suchen").
    void CallbookSuche();
    bool FormWeitereDatenSichtbar() override { return LEWeitereDatenCtrl && LEWeitereDatenCtrl->GetAktiv(); }
    void FormWeitereDatenKeydown(Word& key, TShiftState shift) override {
        if (FormWeitereDatenSichtbar()) LEWeitereDatenCtrl->FormWeitereDatenKeydown(key, shift);
    }
    void WebStatus(WPARAM zustand);
    // The web lamp: green while a web source (2 to 10) is set up and on, else grey (an error stays).
    void AnpassungSchalterOptionenleiste(bool lesesetup) override;
    // --- chat: the state (0 off, 1 on, 2 error, 3 activity, 4 a new message) on the chat buttons
    void ChatStatus(WPARAM zustand);
    void ChatStartAuto() override;
    void ChatFenster() override;
    void ShowChatNachrichtDa() override;
    void AnpassungBtnZuvuzevChat();
    Integer ChatTag = 0;
    bool chatBlinkRot = false;
    void TimerOptionenLeiste() override;
    void Status(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The last call-book result into the entry: the shown text and the result store, the
    // station's picture, the record's values into the fields (only for the call asked for).
    void callbookauto_eintragen(const String& aktcall, bool aresult);
    // The lines shown for a call-book result (50 texts by position).
    static std::vector<String> CallbookAnzeige(const std::vector<String>& r, bool aresult, bool hintergrund);
    // The picture file of a call: "\" and "/" become "_", only A-Z, 0-9, "_" and "-" stay; "-q.jpg".
    static String CallbookBildName(const String& call);
    // A picture is fetched only over https and kept only as JPEG or PNG of at most 5 MB.
    static bool BildAdresseErlaubt(const String& adresse);
    static bool BildDatenErlaubt(const std::string& daten);

    // The frequency a band pick sets: the band's, in FT8 the last one used on that band as the
    // file "LastFT8Freq.dat" records it (band code character and frequency per line).
    static double BandFrequenz(const String& band, const String& mode, const String& ft8Datei);

    TLogEingabeAM* LEOwner = nullptr;
    AnsiString altiota, altdok, altstate, altldk;
    // The shown call-book result: the call, the display lines and the 16 stored values.
    String eCBCall_;
    String CallbookCall() override { return eCBCall_; }
    void LeereCallbookSeite() override {
        eCBQTH.clear();
        eCBBirth_s.clear();
        eCBLong_s.clear();
        eCBLat_s.clear();
        eCBCall_.clear();
    }
    std::vector<String> eCBQTH;
    String eCBLoc_s, eCBQSLInfo__s, eCBBildQRZ_s, eCBcity_s, eCBzip_s, eCBstate_s, eCBcountry_s, eCBcounty__s,
        eCBIOTA_s, eCBCQ_s, eCBITU_s, eCBEMail_s, eCBDOK_s, eCBBirth_s, eCBLong_s, eCBLat_s;
    TqkBitBtnKind WebLampe = bkLeuchtpunktgrau;
    Integer WebTag = 0;
    // The further-data window's controller: kept while the preload switch is on.
    std::unique_ptr<ILEWeitereDaten> LEWeitereDatenCtrl;

    // In the new layout with an inline list the picks open on animated panels of the entry.
    bool ListeInline() const;
    // The inline panel of a list kind, made on first use (owned by the window); none when
    // `erzeugen` is false and it was never made.
    TqkPanel* AnimPanel(enumLEListe art, bool erzeugen = true);
    // The entry's close ends every open inline pick.
    void DoFormCloseOderHide() override;
    // The QSL picture of HoleQSLFoto is the picture box's window, which the entry's close ends
    // (BeendeEQSLFotoBox); the look-up object keeps no window outside the entry.
    void EntferneExterne() override {}
    void UebernahmeDXCC(const TLEAuswahl& a);

private:
    // A pick of a kind: inline beside `ref` when allowed and on, else the modal list; `nimm`
    // takes the choice (after the inline panel closed). A second inline request closes the list.
    void Waehle(enumLEListe art, const String& filter, const String& start, TControl* ref,
                std::function<void(const TLEAuswahl&)> nimm, bool inlineErlaubt = true);
    void BeendeInline(enumLEListe art);
    void HoleDistrikt(bool ldk);
    // The web lamp of the option bar as WebLampe and WebTag stand.
    void ZeigeWebLampe();
    void Aktiviere(bool an);
    // One further page: the tabs layout's menu label, the entry's own page with the field's
    // focus, or the further-data window on that page.
    void ZeigeWeiterePage(const char16_t* menue, const char16_t* seite, TWinControl* fokus, Integer nr);
};
