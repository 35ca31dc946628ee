// TControlRechtsCtrlCustom: the base of every side panel. A side panel describes what a window's
// right-hand panel shows (EinstellungenRechts), stores the values back (SpeichereRechts) and reacts
// to a changed element (RechtsAnpassen); the window's panel builder (TRechtsCtrlBasis) owns the
// element list and the controls. Panels are driven only through their window's
// DoFormInitRechtsCtrl / DoFormSpeichereRechtsCtrl and the events of their elements; an embedded
// panel is made once by its host and described between the host's group brackets.
//
// The contract of a subclass:
//   EinstellungenRechts: clear its IDs; stop without a builder; set DatenInitialisiert; load its
//     variables; when not embedded set colour, module, expert mode and add the header; add the
//     elements with RechtsAnpassen as handler; when not embedded end with AddStdRest(false).
//   SpeichereRechts: return unless SpeichernErlaubt(); hold a TRechtsSperre; DatenAusForm; store.
//   RechtsAnpassen: return unless AnpassenErlaubt(); hold a TRechtsAnpassenLauf, which unlocks and
//     stores with SpeichereRechts(false) when it ends, also after an exception.
#pragma once

#include <memory>

#include "platform/rtl/classes.h"
#include "ui/widgets/qk_panel.h"

class TqkForm;
class TControl;
class TRechtsCtrlBasis;

class TControlRechtsCtrlCustom : public TObject {
public:
    TControlRechtsCtrlCustom(TqkForm* Owner, enumFarbNr eFarbNr, bool unterebene);
    ~TControlRechtsCtrlCustom() override = default;
    TControlRechtsCtrlCustom(const TControlRechtsCtrlCustom&) = delete;
    TControlRechtsCtrlCustom& operator=(const TControlRechtsCtrlCustom&) = delete;

    // Stores the owner, colour number and embedding again; DatenInitialisiert starts false.
    virtual void Init(TqkForm* Owner, enumFarbNr eFarbNr, bool unterebene);
    virtual void EinstellungenRechts() {}
    virtual void SpeichereRechts(bool onclose_oder_neuaufbau) { (void)onclose_oder_neuaufbau; }
    virtual void RechtsAnpassen(TObject* Sender) { (void)Sender; }

    // SpeichereRechts(true) between two trace lines.
    void SpeichereRechtsKomplett();
    // The note beside the panel's switch; an empty text hides it.
    void ShowHinweisRechts(const String& s);
    // Places c (nil: removes it) beside the panel's switch; a program button on a top-level panel
    // sets the builder's colour number first.
    void ShowZusatzRechts(TControl* c);
    bool IstSichtbar() const;
    void GetTsElemente(TStringList& ts) const;

    // The owner's panel builder; none while the right-hand panel feature is off.
    TRechtsCtrlBasis* Rechts() const;

    // A device test: its connect and separate switches while connected (or not), and the poll
    // timer (made on first use) started with the interval and the device number as its tag.
    static void TestSchalter(TRechtsCtrlBasis& r, Integer idVerbinden, Integer idTrennen, bool verbunden);
    static void StarteTestTimer(std::unique_ptr<TTimer>& t, Cardinal intervall, Integer nr, TNotifyEvent onTimer);

    bool DatenInitialisiert = false;
    TqkForm* RechtsOwner = nullptr;
    bool altts = false;
    enumFarbNr internfarbnr = eFarbNrNone;
    bool inunterebene = false;

protected:
    // The guards of the contract: a store needs a builder that is neither locked nor loading
    // values and a described panel; a change reaction a builder that is not building either.
    bool SpeichernErlaubt() const;
    bool AnpassenErlaubt() const;
    // The trace line "<Klasse>.<methode><zusatz>".
    void Spur(const String& methode, const String& zusatz) const;
    // The class name used in trace lines.
    virtual String KlassenName() const { return u"TControlRechtsCtrlCustom"; }
};

// Locks the builder (gesperrt) for its lifetime and unlocks it on every path.
class TRechtsSperre {
public:
    explicit TRechtsSperre(TRechtsCtrlBasis* r);
    ~TRechtsSperre();
    TRechtsSperre(const TRechtsSperre&) = delete;
    TRechtsSperre& operator=(const TRechtsSperre&) = delete;

private:
    TRechtsCtrlBasis* r_;
};

// The frame of a change reaction: writes the entry line, locks the builder; at its end (also
// after an exception) unlocks it, calls SpeichereRechts(false) and writes the exit line.
class TRechtsAnpassenLauf {
public:
    explicit TRechtsAnpassenLauf(TControlRechtsCtrlCustom& panel, const String& klasse);
    ~TRechtsAnpassenLauf();
    TRechtsAnpassenLauf(const TRechtsAnpassenLauf&) = delete;
    TRechtsAnpassenLauf& operator=(const TRechtsAnpassenLauf&) = delete;

private:
    TControlRechtsCtrlCustom& p_;
    String klasse_;
};
