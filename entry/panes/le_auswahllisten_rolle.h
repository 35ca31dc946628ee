// The reference data editors (kv_refdata) as the entry's look-ups reach them: the pick lists of
// IOTA, DOK, state, county, station, DXCC, QSL managers and LDK, as dialogs or inline.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <functional>

class TControl;
class TLogEingabeAM;
class TqkPanel;
enum enumLEListe : Byte;
struct TLEAuswahl;

class ILEAuswahllisten {
public:
    virtual ~ILEAuswahllisten() = default;
    // The pick list of a kind as a dialog, starting at `start`; `filter` is the DXCC entity of the
    // district lists, the state of the county list or the own locator of the prefix list. Empty
    // value: no choice. UI thread.
    virtual TLEAuswahl Liste(TLogEingabeAM* owner, enumLEListe art, const String& filter, const String& start) = 0;
    // The pick list of a kind built inline on `panel`, which the entry has opened beside `ref`;
    // `fertig` runs with the choice when the operator takes a row (TDatenIOTAFkt.HoleIOTANr and the
    // others with a panel). `klein`: the entry shows only its upper part. UI thread.
    virtual void ListeAufPanel(TLogEingabeAM* owner, enumLEListe art, const String& filter, const String& start,
                               TqkPanel* panel, TControl* ref, bool klein,
                               std::function<void(const TLEAuswahl&)> fertig) = 0;
    // BeendeHoleIOTANr and the others: frees the open inline list of a kind. UI thread.
    virtual void BeendeListe(enumLEListe art) = 0;
    // Whether a pick list holds no entries. UI thread.
    virtual bool ListeLeer(enumLEListe art) = 0;
};

// Until the reference data editors are there: every list is empty, none opens inline, and a pick
// says that the editors are missing (no choice).
class TLEAuswahllistenNull : public ILEAuswahllisten {
public:
    TLEAuswahl Liste(TLogEingabeAM* owner, enumLEListe art, const String& filter, const String& start) override;
    void ListeAufPanel(TLogEingabeAM*, enumLEListe, const String&, const String&, TqkPanel*, TControl*, bool,
                       std::function<void(const TLEAuswahl&)>) override {}
    void BeendeListe(enumLEListe) override {}
    bool ListeLeer(enumLEListe) override { return true; }
};

TRolle<ILEAuswahllisten>& LEAuswahllistenRolle();
inline ILEAuswahllisten& LEAuswahllisten() { return LEAuswahllistenRolle()(); }
