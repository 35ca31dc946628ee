// The browser panel of the program's own windows (the entry's web panes, the right-hand panels'
// help and info pages, the service windows). Pages are shown through a web view; the one backend
// on this system is the system browser: the panel names the address and hands web addresses to the
// user's browser. The page automation (forms, scripts, saving) keeps its full interface so that the
// service clients can drive it; with the system browser its form operations answer "no document",
// and every script result arrives as "null" through the same result handler an engine uses, so no
// page flow waits on it. Everything here runs on the UI thread.
#pragma once

#include "entry/window/le_webdienste_hooks.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TComboBox;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TqkBitBtn;
class TqkForm;
class TqkPaintPanel;
class TShape;
class TSRGradient;
class TTimer;

// What a web view offers the panel. UI thread: every call and every event.
class IWebAnsicht {
public:
    virtual ~IWebAnsicht() = default;
    virtual void Navigate(const String& adresse) = 0;
    virtual void Back() = 0;
    virtual void Forward() = 0;
    virtual void Stop() = 0;
    virtual void Refresh() = 0;
    virtual String AktuelleAdresse() const = 0;
    // Starts a script; its result (error code, JSON text) comes later through `ergebnis`.
    virtual void Skript(const String& script) = 0;
    // Whether the view holds a document whose forms can be reached (an engine with a DOM).
    virtual bool HatDokument() const = 0;
    // Raised by the view: a navigation finished with success; a script finished.
    std::function<void()> dokumentFertig;
    std::function<void(Integer fehler, const String& ergebnis)> ergebnis;
};

class TqkWebbrow : public TqkWebbrowSystem {
public:
    explicit TqkWebbrow(TComponent* AOwner);
    ~TqkWebbrow() override;

    // The host names of the call-book site, the national call-sign list and the propagation page.
    static String QRZHost, BNetzAHost, GorlanHost;

    // --- Panel -------------------------------------------------------------------------------
    // Loads the address in page 1 (counts the call-book look-ups, "Ø" as "0", "www." gets
    // "http://"); only web addresses reach the system browser.
    void NavigateTo(const String& pfad) override;
    void Reload() override;
    void Zurueck();
    void Vorwaerts();
    void Abbruch();
    // Releases the page for input or locks it; the system browser is never locked.
    void FreigabeWebbrowser(bool frei) override;
    String getActiveURL() const;
    // Opens the favourite held by the menu item's hint.
    void ShowFavoriten(TMenuItem* sender);
    // Shows page 1 in the program's one separate browser window.
    void ShowWebbrowExtern(const String& kuerzel_, const String& kuerzelzusatz_);
    static bool WebbrowExternSichtbar();
    // One line in "WEBBROWPROTOKOLL.TXT" of the temporary folder while protocol logging is on.
    void WebbrowProtokoll(const String& s);
    IWebAnsicht& Ansicht() { return *ansicht_; }

    // Fills the propagation page's form with locator and call and sends it: true when it was
    // filled through the page's forms; with a script engine the form is filled by a script series
    // (false); the system browser has no form to fill (false).
    bool LoginGorlan(const String& aCall, const String& aLoc);
    // The button bar and the title line as owners switch them.
    void SetShowButtons(bool v);
    bool ShowButtons() const { return Fpanelbuttonswebbrowservisible; }
    void SetShowTitel(bool v);
    bool ShowTitel() const;

    void SetShowBtnAbbruch(bool) { FbtnWebbrowserAbbruchvisible = false; }
    bool ShowBtnAbbruch() const { return FbtnWebbrowserAbbruchvisible; }

    // --- Button bar and title line ------------------------------------------------------------
    // The edit button: releases the page and shows or hides the address box (in a row of its own
    // below the buttons while the panel is narrower than 800).
    void btnwebbrowsereditClick(TObject* sender);
    // Makes the address box the active control of the form `f` scales with.
    void AktiviereEdit(TqkForm* f);
    void setTitle(const String& s);
    TLabel* GetCaptionLabel() const { return lCaptionWebbrowser; }
    TqkPaintPanel* GetCaptionPanel() const { return panelwebbrowseroben; }
    // The title line for the owner's active or inactive state (`Muster` is accepted, not used).
    void AnpassungTitel(TColor pColor, TColor lColor, TColor gcolor1, TColor gcolor2, TColor bcolor, bool btnAktiv, bool kv5,
                        Integer Muster);
    // The entry's call: its active or inactive look, in the look the settings choose.
    void AnpassungTitel(TColor caption, TColor linieOderSchrift, TColor verlauf1, TColor verlauf2, TColor knoepfe, bool aktiv,
                        Byte titelstil) override;
    // Re-sizes every part after the owner's zoom changed.
    void AnpassungnachZoom();
    // In the new-only look `p` becomes the settings button's drop-down menu.
    void SetEinstellungenMenue(TPopupMenu* p);
    // Reduces the bar to a strip (true).
    void setschalterleisteausblenden(bool b);
    // Shows (true) or hides the navigation buttons 200 ms later; only the last request counts.
    void Zeigepanelbuttonswebbrowser(bool zeigen) override;
    // Whether the panel takes the new-only look.
    static bool NurNeu();

    TqkPaintPanel *panelbuttonswebbrowser = nullptr, *buttonzeile1 = nullptr, *buttonzeile2 = nullptr,
                  *panelewebbrowser = nullptr, *panelwebbrowseroben = nullptr;
    TComboBox* ewebbrowser = nullptr;
    TShape *shapebuttonswebbrowser = nullptr, *ShapeWebbrowserCaption = nullptr;
    TqkBitBtn *btnwebbrowserzurueck = nullptr, *btnwebbrowservorwaerts = nullptr, *btnwebbrowserabbruch = nullptr,
              *BtnWebbrowserSchliessenUnten = nullptr, *btnwebbrowserreset = nullptr, *btnwebbrowseredit = nullptr,
              *btnwebbrowserfavoriten = nullptr, *btnwebbrowserextern = nullptr, *btnwebbrowsereinstellungen = nullptr,
              *btnWebbrowserObenschliessen = nullptr;
    TSRGradient* GradientWebbrowserCaption = nullptr;
    TLabel *lCaptionWebbrowser = nullptr, *lwebbrowseraktivieren = nullptr;
    TqkPanel* paneltrennerlinks = nullptr;
    std::unique_ptr<TTimer> timerpanelbuttonsvisible;

    std::function<void(bool frei)> onFreigabeWebbrowser;
    std::function<void(TObject* sender)> onBtnEinstellungenClick, onBtnObenschliessenClick;
    std::function<void(TObject* sender, const String& url)> onDocumentComplete;
    TPopupMenu* popupfavoriten = nullptr;  // not owned

    String navurl;
    enumWebbrowclick webbrowclick = WBC_NONE;
    bool istqrzcom = false;
    String kuerzel, kuerzelzusatz;
    String AbfrageCall;
    bool ermittleemail = false;
    bool schalterleisteausblenden = false;
    bool freigegeben = true;

    // --- Page automation ---------------------------------------------------------------------
    // Form operations: codes 0 done, 1 no form, 2 no such form, 3 no such element.
    Integer anzFormsI() const;
    Integer SetElementTextI(Integer FormNr, const String& ElementName, const String& aText, bool direkt, bool mittest);
    Integer SetCheckboxI(Integer FormNr, const String& ElementName, bool b, bool direkt, bool mittest);
    Integer ClickElementI(Integer FormNr, const String& ElementName, bool mitTest, bool forceclick);
    bool FindeElementI(Integer FormNr, const String& ElementName);
    bool FindeFormElementI(const String& ElementName, Integer& FormNr);
    bool FindeElementByValueI(Integer FormNr, const String& Value);
    String getDocumentTextI() const;

    using TSerie = std::vector<String>;
    void DoEdgeScript(const String& script, enumWebbrowclick idok, enumWebbrowclick idnok, enumWebbrowclick idnokwenn);
    void DoEdgeScriptBedingt(const String& bedingung, const String& script, enumWebbrowclick idok, enumWebbrowclick idnok,
                             enumWebbrowclick idnokwenn);
    void DoEdgeScriptSerie(const TSerie* scripts, enumWebbrowclick idok, enumWebbrowclick idnok, enumWebbrowclick idnokwenn);
    void DoEdgeScriptSerieBedingt(const String& bedingung, const TSerie* scripts, enumWebbrowclick idok,
                                  enumWebbrowclick idnok, enumWebbrowclick idnokwenn);
    void DoEdgeScriptSerieBedingt2(const String& bedingung, const TSerie* scripts, const TSerie* scripts2,
                                   enumWebbrowclick idok, enumWebbrowclick idnok, enumWebbrowclick idnokwenn);
    // The view's script-executed event: error code and result as JSON text.
    void ScriptErgebnis(Integer H, const String& R);
    void ScrollBy(Integer dx, Integer dy);
    void EdgeGetHTML();
    // Saves the page's HTML; with a script engine later through `pweiter`, with none only the
    // protocol line.
    void SaveAsHTML(const String& FileName, std::function<void(const String&)> pweiter);
    // Web archives are not made on this system: false.
    bool SaveAsMHT2(const String& AUrl, const String& AFileName, bool AShowErrorMessage);
    // Decodes a script result: percent sequences as UTF-8 bytes ("%%" one "%", a "%" without two
    // hexadecimal digits kept as it is), "+" a blank; outer quotes dropped, inside a quote gives
    // the character after it.
    static String DecodiereSkriptErgebnis(const String& R);

    String lastscriptresult, scriptlast, scriptscript, scriptsaveasname;
    enumWebbrowclick scriptok = WBC_NONE, scriptnok = WBC_NONE, scriptnokwenn = WBC_NONE;
    bool scriptbedingung = false;
    std::optional<TSerie> scriptserie, scriptserie2;
    std::function<void(const String&)> scriptsaveasproc;
    String ProcNachScript_Script;
    std::function<void(TqkWebbrow* panel, bool mitErgebnis, const String& ergebnis)> ProcNachScript_Proc;

protected:
    // The panel's wrapping texts (the hint and the address) take their height for the new width.
    void Resize() override;

private:
    void BaueLeiste();
    void Flagroutine();
    void ButtonReihenfolge();
    void Streifen();
    void HoverTimer();
    Integer S(Integer wert, bool hoehe = false) const;
    bool streifenLaeuft_ = false;
    Integer breiteGewrappt_ = -1;
    bool Fpanelbuttonswebbrowservisible = true, FbtnWebbrowserEditvisible = true, FbtnWebbrowserExternvisible = true,
         FbtnWebbrowsereinstellungenvisible = true, FbtnWebbrowserFavoritenvisible = true, FbtnWebbrowserzurueckvisible = true,
         FbtnWebbrowserVorwaertsvisible = true, FBtnWebbrowserSchliessenUntenvisible = false,
         FbtnWebbrowserResetvisible = true, FeWebbrowservisible = true;
    void Starte(const String& script);
    void Marker(enumWebbrowclick idok, enumWebbrowclick idnok, enumWebbrowclick idnokwenn);
    std::unique_ptr<IWebAnsicht> ansicht_;
    bool FbtnWebbrowserAbbruchvisible = false;
};

// A text as a JSON string literal (with its quotes), for values typed by the user that go into a
// page script.
String JsonText(const String& s);

// The view through the system browser: addresses are shown by the panel and web addresses opened
// by the user's browser; no document, every script answers "null" (queued to the UI thread).
std::unique_ptr<IWebAnsicht> SystemWebAnsicht(TqkWebbrowSystem& panel);

// Whether the address may be handed to the system browser (http or https).
bool IstWebAdresse(const String& adresse);
