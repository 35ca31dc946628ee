// ToMessages: the one entry for questions, notices, warnings and errors, and the error-info dialog
// TFehlerInfoForm (an error with a button that opens further information). Callers translate
// their texts; only the two stock texts are translated here.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

class TCustomForm;

// The dialog controllers of the standard dialogs and the warning window (later layers). Unset
// hooks fall back to the platform's message box.
struct TMessageDialogHooks {
    // TJaNeinFrageWinCtrl: 6 Yes, 7 No, anything else cancel.
    std::function<Integer(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe,
                          bool mitCancel)>
        JaNeinFrage;
    // THinweisWinCtrl: the state of the check box when the window closed.
    std::function<bool(const String& caption, const String& ueberschrift, const String& hinweis, bool weiter,
                       bool check)>
        Hinweis;
    std::function<void(const String& ueberschrift, const String& hinweis)> Achtung;  // TAchtungWinCtrl
    std::function<void(const String& fehler)> Fehler;                               // TFehlerWinCtrl
    // TWebSS.Go2Internet (default: the desktop's opener).
    std::function<void(const String& ziel)> Go2Internet;
    // TqkForm.ShowTransparentModal over the main window (default: ShowModal).
    std::function<Integer(TCustomForm* form)> ShowTransparentModal;
    // Colour scheme of the window look, 0 to 7 (ToLayoutBasis.Farbschema; default 0).
    std::function<Integer()> Farbschema;
    // ToLayoutBasis.FormLayout / FormKv4: the current or the older window look (default: none).
    std::function<void(TCustomForm* form)> FormLayout;
    // TqkForm.Wert2ScreenX: a design length scaled to the window (default: unchanged).
    std::function<Integer(TCustomForm* form, Integer wert)> Wert2ScreenX;
};
void SetMessageDialogHooks(TMessageDialogHooks h);
const TMessageDialogHooks& MessageDialogHooks();

class ToMessages : public TObject {
public:
    ToMessages();
    String caEingabe;   // "Eingabedaten unvollständig!" translated
    String caUngueltig; // "Ungültige Daten!" translated

    bool qkJaNeinFrage(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe);
    Integer qkJaNeinAbbruchFrage(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe);
    bool qkJaNeinFragePos(const String& S, Integer x, Integer y);
    bool qkHinweis(const String& caption, const String& ueberschrift, const String& hinweis, bool check);
    bool qkWeiter(const String& caption, const String& ueberschrift, const String& hinweis, bool check);
    void qkFertig(const String& ueberschrift, const String& hinweis);
    void qkAchtung(const String& ueberschrift, const String& hinweis);
    void qkFehler(const String& fehler);
    void qkFehlerInfo(const String& fehler, const String& titelinfo, const String& infoort);
    void EntfernePreloads() {}
};

ToMessages& Messages();
extern ToMessages* oMessages;

// The data record between the controller and the error-info window.
struct TFehlerInfoWinRec {
    String hinweis_text;
    String btnInfo_text;
    String Infoziel_text;
};

class TFehlerInfoWinCtrl : public TObject {
public:
    String Fehler, Infobtn, Infoziel;
    void Init(const String& fehler, const String& infobtn, const String& infoziel);
    // Shows the window modally; true whatever the user did.
    bool Execute();
};

// The target opened by the information button: an address with "@" but without a web scheme or
// "mailto" gets "mailto:" in front.
String FehlerInfoZiel(const String& ziel);
