// The named search settings: the table "KV6LC" in the user's settings database (layout
// ToDatLCWerte, record class TdbLCWerteBase, look-up by name in TdbLCWerte), the functions that
// save, load, list and delete a setting by name (TLCEinstellungenSpeichernFkt), and the save/load
// dialog's variant for them (TLCEinstellungenSpeichernCtrl). Everything runs on the UI thread.
#pragma once

#include "foundation/qkstring.h"
#include "log/check/log_check_typen.h"
#include "log/list/speicher_lade_dialog.h"
#include "platform/rtl/classes.h"
#include "storage/namens_werte.h"
#include "storage/table_family.h"

#include <cstdint>
#include <vector>

class TdbProject;

#pragma pack(push, 1)
// One row image (1509 bytes). The reserved bytes hold at 0..13 the global field number of each
// free condition row (0 in settings written before: the row then counts by position).
struct TLCWerte14 {
    std::int32_t dele;
    Byte Art;
    qkstring<50> Name;
    qkstring<200> Bemerkung;
    TRecLogCheckValues14 LogCheckValues;
    TLCListe LCListe;
    Byte dummy[100];
};
#pragma pack(pop)
static_assert(sizeof(TLCWerte14) == 1509 && offsetof(TLCWerte14, Name) == 5 && offsetof(TLCWerte14, Bemerkung) == 56 &&
              offsetof(TLCWerte14, LogCheckValues) == 257 && offsetof(TLCWerte14, LCListe) == 999 &&
              offsetof(TLCWerte14, dummy) == 1409);

enum enumLCWerte : Byte { eLCWerte14 };
using enumsetLCWerte = Byte;

class ToDatLCWerte : public ToDatFamilie<1> {
public:
    ToDatLCWerte() : ToDatFamilie({eLCWerte14}) {}
    static String GetDatName(int was) { return was == eLCWerte14 ? String(u"KV6LC") : String(); }

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatLCWerte* oDatLCWerte;
void InitDatLCWerte();
void DoneDatLCWerte();

// Name, remark, kind, Add, Change, Clear and FindeName come with TdbNamensWerte; this class adds
// the search records.
class TdbLCWerteBase : public TdbNamensWerte<TLCWerte14, ToDatLCWerte, oDatLCWerte> {
public:
    TdbLCWerteBase(enumLCWerte Typ, enumTreiberTyp TreiberTyp);

    enumLCWerte GetTyp() const { return Typ; }

    TRecLogCheckValues14 getLogCheckValues() const;
    void setLogCheckValues(const TRecLogCheckValues14& v);
    TLCListe getLCListe() const;
    void setLCListe(const TLCListe& v);
    // The global field numbers of the 14 condition rows (0: by position).
    std::array<Byte, 14> getGlobFelder() const;
    void setGlobFelder(const std::array<Byte, 14>& f);

    enumLCWerte Typ;
    // The record images under the names callers know.
    TLCWerte14& iRecLCWerte = iRecBild;
    TLCWerte14& neuRecLCWerte = neuRecBild;
};

class TdbLCWerte : public TdbLCWerteBase {
public:
    using TdbLCWerteBase::TdbLCWerteBase;
};

// The named settings; each operation opens the table for itself. UI thread.
class TLCEinstellungenSpeichernFkt {
public:
    // Replaces remark, records and kind of the setting `name`, or adds it; nothing for a blank
    // name. With a logbook the rows' global field numbers are kept beside their positions.
    void SpeichereLCWerte(const String& name, const String& bemerkung, const TRecLogCheckValues14& werte, Byte art,
                          const TLCListe& liste, TdbProject* logbuch = nullptr);
    // The stored records of `name`; the outputs unchanged and false when there is none. With a
    // logbook, rows stored with their global field numbers get that field's position in it (a
    // field the logbook lacks empties its row).
    bool LadeLCWerte(const String& name, TRecLogCheckValues14& werte, Byte& art, TLCListe& liste,
                     TdbProject* logbuch = nullptr);
    // The names of all settings in key order.
    void GetListeLCWerte(TStrings& ts);
    bool GetAuswahlNameBemerkung(const String& name, String& bemerkung);
    bool GibtEs(const String& name);
    void LoescheLCWerte(const String& name);
};

extern TLCEinstellungenSpeichernFkt* oLCEinstellungenSpeichernFkt;
TLCEinstellungenSpeichernFkt& LCEinstellungenSpeichernFkt();

// The save/load dialog of the search settings. Init's Mode: 1 save, 2 load. After a load the
// caller reads altLCArt, altLogCheckValues and altLCListe. UI thread.
class TLCEinstellungenSpeichernCtrl : public TSpeicherLadeAusListeTemplateCtrl {
public:
    TLCEinstellungenSpeichernCtrl(TComponent* aowner, Byte Mode, Byte altLCArt, const TRecLogCheckValues14& werte,
                                  const TLCListe& liste, TdbProject* logbuch = nullptr);
    // The same with the working form of the conditions: values longer than 50 characters are cut
    // for storing and named in a notice when the setting is saved.
    TLCEinstellungenSpeichernCtrl(TComponent* aowner, Byte Mode, Byte altLCArt, const TRecLogCheckValuesErweitert14& werte,
                                  const TLCListe& liste, TdbProject* logbuch = nullptr);

    void SpeichereOderLade(TSpeicherLadeAusListeTemplateCtrlRec& R) override;
    void GetListe(TStrings& ts) override;
    bool GetNameBemerkung(TSpeicherLadeAusListeTemplateCtrlRec& R) override;
    void LoescheEintrag(TSpeicherLadeAusListeTemplateCtrlRec& R) override;

    Byte altLCArt = 0;
    TRecLogCheckValues14 altLogCheckValues{};
    TLCListe altLCListe{};
    // True after a load found its setting, or a save stored it.
    bool Erledigt = false;

private:
    TdbProject* logbuch_ = nullptr;
    std::vector<int> gekuerzt_;
};
