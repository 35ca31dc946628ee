// The export dialog controller: works out the settings of one export run from the source, the
// destination and what the logbook stored (kind, file name, date range, QSL options), shows them in
// the export window unless the run is silent, hands the confirmed values to the writer and stores
// them for the next run. It also owns the column presets of the kinds, the file-name rules, the
// field choice and the export settings file (".exp"). UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "exchange/export/log_export_type.h"
#include "platform/rtl/types.h"

#include <array>
#include <memory>
#include <string>

class TdbProject;
class TLogExportEingForm;

// The confirmed values of one run, as the writer takes them.
struct TLogExportWerte {
    enumExportArt art = eExportartADIF;
    String exportdatei;
    Integer exportvon = 0, exportbis = 0;
    bool qslsentsetzen = false;
    String qslr, qslszuY, qslszuN;
    bool qslcomment = false, qslcomment2 = false, qslcomment3 = false, qslcomment4 = false;
    bool fskrtty = false, ft4varasubmode = false, qslnicht = false;
    std::array<Byte, 52> spalten{};
    std::array<Byte, 20> spalten2{};
    bool endzeit = false;
    Byte exportnach = 0;
    String exportnachadresse;
    bool stationcallsign = false;
    String stationcallsignzusatz;
    String qslszuX1, qslszuX2;
};

class TLogExportEingCtrl {
public:
    // dbProject nil: the active logbook.
    explicit TLogExportEingCtrl(TdbProject* dbProject);
    ~TLogExportEingCtrl();
    void InitMitDaten(TdbProject* dbProject);

    // True when the run is confirmed; w then holds its values. The columns in w are filled in
    // every case. still: no window.
    bool Execute(enumExportWas was, enumExtern wohin, bool mitselect, TLogExportWerte& w, const String& contestname,
                 bool still);

    void VorbesetzungLautExportArt(enumExportArt e, TLogExportEingRec& R);
    // The column preset of the kind into the logbook (ADIF, CSV, TXT: the user's own columns) and
    // the file name corrected for it.
    void eArtChange(TLogExportEingRec& R, bool& comment_da, bool& spec_da, String& exportdatei);
    void Feldauswahl(bool& comment_da, bool& spec_da);
    void SpeichereAuswahl(const TLogExportEingRec& R);
    void LeseAuswahl(TLogExportEingRec& R, bool& comment_da, bool& spec_da);
    // The settings file's bytes and their reading (without the file dialogs).
    std::string AuswahlBytes(const TLogExportEingRec& R);
    void LeseAuswahlBytes(const std::string& b, TLogExportEingRec& R, bool& comment_da, bool& spec_da);

    String GetDateiEndung(const String& s, Integer eartitemindex);
    // Whether the logbook's columns hold COMMENT (29) and SPECIAL (38).
    void KommentarFelder(bool& comment_da, bool& spec_da);
    TdbProject* Projekt();

    TdbProject* dbProjectFest = nullptr;
    std::array<Byte, 52> tempExportSpaltenIndexe{};
    std::array<Byte, 20> tempExportSpaltenIndexe2{};
    enumExportWas exportwas = eExportWasLog;
    bool exportmitselect = false;
    enumExtern exportwohin = eExternNichts;
    std::unique_ptr<TLogExportEingForm> Form;
    Integer setupid = 0;
    bool InVorbesetzung = false;

private:
    String EigenerCall(bool trimmen);
    void SetzeSpalten(const std::array<Byte, 52>& a, const std::array<Byte, 20>& b, const String& grund);
};

// The own call of the logbook (lang: with its prefix and suffix). UI thread.
String ExportEigenerCall(TdbProject* p, bool lang);

// Whether a destination is one of the web QSO-exchange services, and which.
bool WohinWebDienst(enumExtern wohin, enumExternWebdb& dienst);
// The service's number in the per-service settings (1 eQSL … 8 WebDB5), 0 for none.
Integer WebDB2Nr(enumExternWebdb dienst);
