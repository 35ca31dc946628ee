/*
 * Shows the program's questions, notices, warnings and errors. The qk methods pass through a hook
 * where one is set and otherwise use the platform's message box, with heading and text joined into
 * one. A standard exception raised while a box is shown is logged and turned into a harmless
 * answer, so callers need no handling of their own. The error box with an info button takes a
 * longer way: TFehlerInfoWinCtrl carries the texts to a form, and FehlerInfoZiel prepares a target
 * for opening.
 */
#include "foundation/message_boxes.h"

#include "foundation/lifetime.h"
#include "foundation/dictionary.h"
#include "foundation/error_info_form.h"
#include "platform/rtl/sysutils.h"
#include "foundation/shell_open.h"
#include "foundation/ssobject.h"
#include "platform/vcl/dialogs.h"

namespace {

TMessageDialogHooks g_hooks;

// The blank line appears only between two filled parts, so a box never starts or ends with it.
String MitUeberschrift(const String& ueberschrift, const String& text) {
    if (ueberschrift.empty()) return text;
    if (text.empty()) return ueberschrift;
    return ueberschrift + u"\n\n" + text;
}

// Common path of both yes/no questions. The result is a button code such as mrYes, and vorgabe
// merely selects the default button.
Integer JaNeinPrim(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe,
                   bool mitCancel) {
    NurUIThread("ToMessages.qkJaNeinFrage");
    try {
        if (g_hooks.JaNeinFrage) return g_hooks.JaNeinFrage(caption, ueberschrift, frage, vorgabe, mitCancel);
        (void)caption;
        // The platform box takes no caption, so that text is seen only through the hook.
        return MessageDlg(MitUeberschrift(ueberschrift, frage), mtConfirmation, mitCancel ? mbYesNoCancel : mbYesNo, 0,
                          vorgabe ? mbYes : mbNo);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToMessages.qkJaNeinFrage");
        return mrCancel;  // a dialog that cannot be shown counts as cancelled
    }
}

// Common path of the notice methods; weiter reaches only the hook and makes no difference in the
// platform box. The result is the hook's answer, and false after the platform box or a failure.
bool HinweisPrim(const String& caption, const String& ueberschrift, const String& hinweis, bool weiter, bool check) {
    NurUIThread("ToMessages.qkHinweis");
    try {
        if (g_hooks.Hinweis) return g_hooks.Hinweis(caption, ueberschrift, hinweis, weiter, check);
        MessageDlg(MitUeberschrift(ueberschrift, hinweis), mtInformation, mbOK, 0);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToMessages.qkHinweis");
    }
    return false;  // the platform box has no check box
}

}  // namespace

void SetMessageDialogHooks(TMessageDialogHooks h) { g_hooks = std::move(h); }
const TMessageDialogHooks& MessageDialogHooks() { return g_hooks; }

ToMessages* oMessages = nullptr;

ToMessages& Messages() { return Gestartet(oMessages, "ToMessages"); }

// The two texts are translated once, here, and keep that wording for the life of the object.
ToMessages::ToMessages()
    : caEingabe(Uebersetze(u"Eingabedaten unvollständig!")), caUngueltig(Uebersetze(u"Ungültige Daten!")) {}

// Anything but mrYes counts as no, including the mrCancel that stands for a box that could not be
// shown.
bool ToMessages::qkJaNeinFrage(const String& caption, const String& ueberschrift, const String& frage, bool vorgabe) {
    return JaNeinPrim(caption, ueberschrift, frage, vorgabe, false) == mrYes;
}

// A caller cannot tell a cancelled question from one that failed to show: both give mrCancel, and
// the log holds the difference.
Integer ToMessages::qkJaNeinAbbruchFrage(const String& caption, const String& ueberschrift, const String& frage,
                                         bool vorgabe) {
    return JaNeinPrim(caption, ueberschrift, frage, vorgabe, true);
}

// Goes straight to the platform box, since no hook takes a position. A failure counts as no.
bool ToMessages::qkJaNeinFragePos(const String& S, Integer x, Integer y) {
    NurUIThread("ToMessages.qkJaNeinFragePos");
    try {
        return MessageDlgPos(S, mtConfirmation, mbYesNo, 0, x, y) == mrYes;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToMessages.qkJaNeinFragePos");
        return false;
    }
}

bool ToMessages::qkHinweis(const String& caption, const String& ueberschrift, const String& hinweis, bool check) {
    return HinweisPrim(caption, ueberschrift, hinweis, false, check);
}

bool ToMessages::qkWeiter(const String& caption, const String& ueberschrift, const String& hinweis, bool check) {
    return HinweisPrim(caption, ueberschrift, hinweis, true, check);
}

void ToMessages::qkFertig(const String& ueberschrift, const String& hinweis) {
    HinweisPrim(String(), ueberschrift, hinweis, false, false);
}

void ToMessages::qkAchtung(const String& ueberschrift, const String& hinweis) {
    NurUIThread("ToMessages.qkAchtung");
    try {
        if (g_hooks.Achtung) g_hooks.Achtung(ueberschrift, hinweis);
        else MessageDlg(MitUeberschrift(ueberschrift, hinweis), mtWarning, mbOK, 0);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToMessages.qkAchtung");
    }
}

void ToMessages::qkFehler(const String& fehler) {
    NurUIThread("ToMessages.qkFehler");
    try {
        if (g_hooks.Fehler) g_hooks.Fehler(fehler);
        else MessageDlg(fehler, mtError, mbOK, 0);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToMessages.qkFehler");
    }
}

// ctrl lives on the stack, which is enough because Execute frees the form before it returns.
void ToMessages::qkFehlerInfo(const String& fehler, const String& titelinfo, const String& infoort) {
    NurUIThread("ToMessages.qkFehlerInfo");
    TFehlerInfoWinCtrl ctrl;
    ctrl.Init(fehler, titelinfo, infoort);
    try {
        ctrl.Execute();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"ToMessages.qkFehlerInfo");
    }
}

// Must run before Execute, which hands these three texts to the form.
void TFehlerInfoWinCtrl::Init(const String& fehler, const String& infobtn, const String& infoziel) {
    Fehler = fehler;
    Infobtn = infobtn;
    Infoziel = infoziel;
}

bool TFehlerInfoWinCtrl::Execute() {
    Application->Initialize();
    auto* f = new TFehlerInfoForm(Application);
    try {
        f->Init(this);
        TFehlerInfoWinRec rec{Fehler, Infobtn, Infoziel};
        f->DatenInForm(rec);
        // Both ways are expected to return after the form is closed, because it is deleted right
        // below.
        if (g_hooks.ShowTransparentModal) g_hooks.ShowTransparentModal(f);
        else f->ShowModal();
    } catch (...) {
        // The form is freed on the failing path as well, and the exception goes on to the caller;
        // qkFehlerInfo logs it if it is a standard one.
        delete f;
        throw;
    }
    delete f;
    return true;
}

// Turns a bare mail address into a target that can be opened: "a@b" becomes "mailto:a@b". Pos
// gives 0 when nothing is found, so a web link with "@" in its path is left alone, as is a text
// that already holds "mailto". The search uses the upper-case copy to accept any spelling, while
// the result keeps the original letters.
String FehlerInfoZiel(const String& ziel) {
    String u = UpperCase(ziel);
    if (Pos(u'@', ziel) > 0 && Pos(u"HTTP://", u) == 0 && Pos(u"HTTPS://", u) == 0 && Pos(u"MAILTO", u) == 0)
        return u"mailto:" + ziel;
    return ziel;
}

// An empty target does nothing. Standard exceptions from opening are logged and not passed on, so
// a click on the info button cannot end the error box with an exception of that kind.
void OeffneFehlerInfoZiel(const String& ziel) {
    if (ziel.empty()) return;
    String z = FehlerInfoZiel(ziel);
    try {
        if (g_hooks.Go2Internet) g_hooks.Go2Internet(z);
        else kv::detail::OeffneMitDesktop(z);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"OeffneFehlerInfoZiel");
    }
}
