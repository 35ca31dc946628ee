// TLEEinstellungenCtrl: the entry settings of a logbook. It moves the logbook's presets
// (TLogVorgabe) and a few program-wide values into the flat record TLEEinstellungenCtrlRec and
// back, shows the settings dialog "Log-Vorgabeoptionen", lists the entry fields in tab order, keeps
// the named presets of the log defaults table and runs the colour and font choosers.
//
// Texts stay UTF-16 in the record; the 8-bit presets take them only on storing, where a text they
// cannot hold is named (NichtSpeicherbar) instead of stored altered. A cancelled dialog puts the
// logbook's presets back as they were when it opened.
#pragma once

#include "platform/rtl/classes.h"
#include "storage/project/project_records.h"
#include "tables/projects/project_base.h"
#include "ui/rightpanel/rechts_le_hooks.h"

#include <functional>
#include <memory>

class TqkForm;
class TdbProject;
class TLogEingabeAM;
class TLEEinstellungenForm;

enum enumLEVorgabeZiel : Byte { eLEVZiel_tab };

// The standard colour of the entry's log list, chosen as black in the chooser.
constexpr TColor kLEListeStandardFarbe = static_cast<TColor>(0x02EFFFFF);


class TLEEinstellungenCtrl : public ILEEinstellungenCtrl {
public:
    // initDirekt.
    TLEEinstellungenCtrl(TqkForm* LEOwner, TdbProject* dbProject, enumLEVorgabeZiel eZiel, const String& lasttab);
    ~TLEEinstellungenCtrl() override;
    TLEEinstellungenCtrl(const TLEEinstellungenCtrl&) = delete;
    TLEEinstellungenCtrl& operator=(const TLEEinstellungenCtrl&) = delete;

    // The idle-time make: the active logbook, mode Standard, the dialog built at once.
    static std::unique_ptr<TLEEinstellungenCtrl> Preload();
    void InitMitDaten(TqkForm* LEOwner, TdbProject* dbProject, enumLEVorgabeZiel eZiel, const String& lasttab);

    void InitDatenRec(TLEEinstellungenCtrlRec& R, bool schriftwerteausLEHolen, bool farbenausLEholen) override;
    void SpeichereDatenRec(TLEEinstellungenCtrlRec& R) override;
    void EntferneDatenRec(TLEEinstellungenCtrlRec& R) override;
    void GetLEEingabefeldListe(TStringList& liste) override;
    bool CheckQRG(double frequenz) override { return CheckQRG(frequenz, String()); }
    bool CheckQRG(double frequenz, const String& mode);
    void SchriftFarbeStandard() override;
    void Feldertausch() override;

    // Shows the dialog and stores on OK; true when OK was pressed.
    bool Execute();

    // --- named presets
    bool VorgabeSpeichernAls(TLEEinstellungenCtrlRec& R, const String& name);
    bool VorgabeLoeschen(const String& name);
    bool VorgabeAuswaehlen(TLEEinstellungenCtrlRec& R, const String& name);
    void GetVorgabenListe(TStrings& liste, Integer& position);

    // --- choosers: true when a choice was made
    bool FarbeZuvuzev(TLEEinstellungenCtrlRec& R);
    bool FarbeFenster(TLEEinstellungenCtrlRec& R);
    bool SchriftText(TLEEinstellungenCtrlRec& R);
    bool SchriftEingabe(TLEEinstellungenCtrlRec& R);
    bool Schriftschalter(TLEEinstellungenCtrlRec& R);
    bool SchriftCallName(TLEEinstellungenCtrlRec& R);

    void StandardTabReihenfolge();
    void Programmeinstellungen();
    void EinstellungExternDB();

    // --- express settings file
    String GetXPressRSTWert(const String& name);
    bool ImportXPress(TLEEinstellungenCtrlRec& R);
    void ExportXPress(const TLEEinstellungenCtrlRec& R);

    // The preset the record stands for, built on `v` (SpeichereDatenRec without writing anything).
    void DatenRecInVorgabe(const TLEEinstellungenCtrlRec& R, TLogVorgabe& v) const;
    // The captions of the record's texts that the 8-bit presets cannot hold, joined by ", ".
    static String NichtSpeicherbar(const TLEEinstellungenCtrlRec& R);

    // The entry window behind LEOwner, or none.
    TLogEingabeAM* Fenster() const;

    TqkForm* LEOwner = nullptr;
    TdbProject* dbProject = nullptr;
    enumLEVorgabeZiel eZiel = eLEVZiel_tab;
    String lasttab;
    std::unique_ptr<TLEEinstellungenForm> Form;
    enumLELayoutMode lbmode = eLELayoutStd;
    Integer ProjectNr = 0;
    Integer setupID = 0;
    Byte altLELayout = 0;
    // The held controller must be rebuilt at its next use.
    bool PreloadUngueltig = false;

private:
    bool Schrift(TLEEinstellungenCtrlRec& R, int welche);
    void ErzeugeForm();
};

// The lines of the entry fields in tab order: "NN  caption" + 17 blanks + "(TTT)".
String LEFeldreihenfolgeZeile(Integer nr, const String& caption, Integer tag);
