// Base of every device and service object: protocol lines into "rs232Protokoll.TXT", a message
// queued for every form, and a wait that keeps the program's messages flowing.
#pragma once

#include "platform/rtl/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>

// Protocol logging switch of the running program (settings dialog, TNC setup window).
extern bool ProtokollAktiv;
// Whether this program is the protocol build, whose protocol lines are written whatever the switch.
bool IsProtocolBuild();
// Working-set size (bytes) at the last protocol line, for the change figure.
extern UInt64 LetztesWorkingSet;

// One message for every form. `lp` already holds the address of the text's characters when a text
// goes with it; `text` owns those characters: each queued copy keeps the text alive until the last
// form has handled its copy.
struct TFormMeldung {
    Cardinal Meldung = 0;
    std::uintptr_t wp = 0;
    std::intptr_t lp = 0;
    std::shared_ptr<const String> text;
};

// Filled by the form side (the screen object and its list of forms). Without a registered sink the
// program has no forms, and ssMeldunganAlle does nothing.
class IFormMeldungSink {
public:
    virtual ~IFormMeldungSink() = default;
    // True while the screen object (the list of the program's forms) exists.
    virtual bool ScreenExists() const = 0;
    // Queues the message for every form that has a window handle, in the order of the form list.
    // Must not wait for the forms; results of posting are ignored.
    virtual void PostToAllForms(const TFormMeldung& m) = 0;
};
void SetFormMeldungSink(IFormMeldungSink* sink);
IFormMeldungSink* GetFormMeldungSink();

class Tssobject {
public:
    Tssobject() = default;
    virtual ~Tssobject() = default;
    Tssobject(const Tssobject&) = delete;
    Tssobject& operator=(const Tssobject&) = delete;

    bool sstest = false;       // used by the serial device objects
    std::uint8_t commerror = 0; // last communication error of the serial device objects

    // Writes one protocol line for `s` when protocol logging is on or `erzwingen` is true.
    // Descendants put their short name and a blank in front and call this one.
    virtual void ssProt(const String& s, bool erzwingen = false);
    // Queues message `Meldung` for every form; a non-empty `s` replaces `lp` by the address of a
    // copy of its characters (UTF-16, zero-terminated) that lives until every form handled it.
    void ssMeldunganAlle(Cardinal Meldung, std::uintptr_t wp, std::intptr_t lp, const String& s);
    // Waits while the program's messages keep flowing (ToDates.waitms).
    void waitms(Integer Milliseconds);
};

// Stand-ins for tests (not filled by the program): the folder of the protocol file and the name of
// the running program. Unset: the settings' temporary folder `DirTemp` (the system's while the
// settings are not there) and the executable's own file name.
struct TProtokollHooks {
    std::function<String()> TempFolder;     // folder text, with or without a trailing separator
    std::function<String()> ProgrammName;   // the first command-line item
};
void SetProtokollHooks(TProtokollHooks hooks);
const TProtokollHooks& ProtokollHooks();

// The protocol file's full path as used by ssProt (UTF-8, for tests and the file-system side).
std::string ProtokollDateiPfad();

// The one protocol line of a caught exception after which the program goes on, written through
// ssProt (forced) as "exception <methode> <meldung>". Called inside a catch block without a text,
// the message is the handled exception's (Exception::Message, what() of other exceptions);
// "exception <methode>" when there is none. Never raises.
void ProtokolliereAusnahme(const String& methode);
void ProtokolliereAusnahme(const String& methode, const String& meldung);
// The message of the exception being handled; empty outside a catch block or without a text.
String AusnahmeMeldung();
// "TClass.Method" (or "Function") from the compiler's name of a function, for the lines of helpers
// that catch on behalf of their caller.
String MethodenName(const std::source_location& wo);
