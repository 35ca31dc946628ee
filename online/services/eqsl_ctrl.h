// TEQSLCtrl, the controller of the eQSL functions of one logbook: the settings record of the
// window, its storing, the abort and busy flags, the export (QSO by QSO over the upload request, or
// as a file through the upload page), its protocol (saved and printed), the pages of the service,
// the inbox download with its import, the record check of the inbox against the card folders and
// the card-picture download. Each long function is a chain of steps joined by completion
// procedures; every end of a chain reaches one final step that clears the busy flag. Everything
// here runs on the UI thread.
#pragma once

#include "calls/web_base.h"
#include "core/facade/controllers.h"
#include "platform/rtl/types.h"
#include "tables/projects/project_base.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class TBitmap;
class TdbProject;
class TdbwebeQSL;
class TEQSLFormBasis;

struct TEQSLCtrlRec {
    String ecall_s;
    bool eCall_en = false;
    String epasswort_s;
    bool cnurneu_b = false;
    String enickname_s;
    String eOrdner_s;
    String projektname_s;
    bool checkexportweb_b = false;
    String checkexportweb_s;
    String eimportab_s;
    String eimportbisalt_s;
    bool ceqslauto_b = false;
    bool checkqslcomment_checked = false;
    bool checkqslcomment2_checked = false;
    bool checkqslcomment3_checked = false;
    bool checkqslcomment4_checked = false;
    bool checkfsk_checked = false;
    bool checkqslsent_checked = false;
    Char ceqslsent_text = 0;
    bool checkendzeit_checked = false;
    bool checkimport_checked = false;
    bool forceinbox = false;
    bool forcebilder = false;
    bool forceimport = false;
    bool keineabfrage_nebenlog = false;
};

enum enumEQSLFortschritt {
    eEQSLFImportStart,
    eEQSLFLadeBilderStart,
    eEQSLFImportLoginOK,
    eEQSLFLadeBilderLoginOK,
    eEQSLFLadeBilderLadeStart,
    eEQSLFLadeBilderLadeEnde,
    eEQSLFImportLoadOK,
    eEQSLFImportLoadNichtOK,
    eEQSLFImportKeineDaten,
    eEQSLFImportStarteAssi,
    eEQSLFImportLoginnichtOK,
    eEQSLFImportLoginnichtOKServer,
    eEQSLFLadeBilderLoginnichtOK,
    eEQSLFImportEndeAssi,
    eEQSLFImportArchiv,
    eEQSLFImportBeendet,
    eEQSLFExportStart,
    eEQSLFExportDirektStart,
    eEQSLFExportDirektProgress1,
    eEQSLFExportDirektProgress2,
    eEQSLFExportEnde,
    eEQSLFExportEnde0,
    eEQSLFBilderStart,
    eEQSLFBilderProgressPruefeStart,
    eEQSLFBilderProgressPruefe,
    eEQSLFBilderProgressBildHTMLAbruf,
    eEQSLFBilderProgressBildBildAbruf,
    eEQSLFBilderProgressBildGespeichert,
    eEQSLFBilderBildJPG,
    eEQSLFBilderBildPNG,
    eEQSLFBilderEnde,
    eEQSLFWebbrowAufruf,
    eeqslExportWebStart,
    eeqslExportWebok,
    eeqslExportWebnok,
    eeqslExportWebAbbruch,
    eeqslExportWebProgress,
};
// The window's progress procedure; `EQSLabbruch` is the running function's abort flag. UI thread.
using PFortschrittEQSL = std::function<void(enumEQSLFortschritt mode, Integer aktuell, Integer gesamt, const String& Name,
                                            const String& zusatz, Integer serverlast, bool& EQSLabbruch)>;

enum enumeQSLImportWofuer { eQSLImportWofuerImport, eQSLImportWofuerFotos };

// The import assistant for the cut inbox file (TImportFkt.DoImport with the source eExternEQSLWeb,
// which reads DirImport + "eqsl_<logbook>.adi"); set by the import's module. Unset: the controller
// says that the import assistant is not part of the program yet. UI thread.
extern std::function<void(TdbProject* logbuch, enumExtern quelle)> EQSLImportAssistent;

class TEQSLCtrl {
public:
    explicit TEQSLCtrl(bool modal);
    ~TEQSLCtrl();

    void setdbProjectFest(TdbProject* db);
    TdbProject* getdbProjectFest() const;
    String GetProjectName() const;
    bool checkprojekt();

    void InitDatenRec(TEQSLCtrlRec& R);
    void SpeichereDatenRec(TEQSLCtrlRec& R, Byte was);
    void SpeicherEinstellungen_(const TEQSLCtrlRec& R);

    // ---- the window: opens it (modal: until its modal loop ends; non-modal: beside the main
    // window, docked at the right screen edge for the InBox); false when it did not open.
    bool Execute(TdbProject* logbuch, bool inbox, bool bilder);
    // The window's width in the InBox view (design units and pixels); the main window takes the rest.
    void SpeicherWidth(Integer skalwidth, Integer width);
    // The main window's bounds before the docking: remembered (merken) and the main window narrowed.
    void AnpassungHauptwinAnGroesse(bool merken);
    void GetBitmap(Integer Index, TBitmap* Image);
    void eqslergebnis();
    bool FormIsOpen() const { return Form != nullptr; }

    void SetAbbruchFlag(Byte wo);
    void ResetAbbruchFlag();
    bool GetExportAbbruchangefordert() const { return ExportAbbruchangefordert; }
    void SetClose(bool& canclose);
    void Close();

    // ---- export
    Integer DoExport(TEQSLCtrlRec& R);
    Integer DoExportPrim(bool web, bool vonwebQSOAustausch, bool Hintergrund);
    // The rows of the export protocol, ";"-separated; cancelled dialogs write nothing.
    void SaveExportProtokoll(const std::vector<String>& tse);
    void DruckeExportProtokoll(const std::vector<String>& tse);
    static String ExportDatei(TdbProject* logbuch);
    static String RestZeitText(Integer sekunden);

    // ---- pages of the service: 1 opened, 2 the message to show the QSO list beside the inbox,
    // 0 other tag.
    Byte BrowserAufruf(TEQSLCtrlRec& R_, Integer tag, bool vonwebQSOAustausch);
    void StarteInbox();

    // ---- inbox import
    void DoImport(const String& importvon, const String& importbis, bool vonwebQSOAustausch, TdbWeb_FertigProc Fertigproc);
    void ImportFertig();
    // Cuts DirTemp + "eqsl.adi" to the range into DirImport + "eqsl_<logbook>.adi".
    bool verkleinereadi();
    static String ImportDatei(TdbProject* logbuch);
    static String InboxQuery(const String& von, const String& bis);

    // ---- record check and pictures
    void LadeBilder(const String& importvon, const String& importbis, bool vonwebQSOAustausch, bool asynchron,
                    TdbWeb_FertigProc FertigProc);
    void parseadi();
    static String AusschlussDatei(TdbProject* logbuch);
    String KartenOrdner() const;
    static String Feld3(const String& datum, const String& zeit);

    // ---- fields
    TdbProject* dbProjectFest = nullptr;
    Integer projektid = -1;
    bool Modal = false;
    bool EQSLabbruchExport = false, EQSLabbruchImport = false, EQSLabbruchFotos = false;
    bool ExportAbbruchangefordert = false;
    Integer limitdateYear = 0;
    String limitdatelo, limitdatehi;
    String importvon_, importbis_;
    std::vector<String> tsbilder;
    Integer tsBilderIndex = 0;
    String einbild_localfilename, einbild_localfilename0;
    String einbild_acall, einbild_datum, einbild_zeit, einbild_mode, einbild_band;
    String aDirEQSLKarten;
    Integer versuche = 0, versuchecount = 0;
    bool mithttpclient = false;
    Byte LastResultLadeEinBildPic = 0;
    TdbWeb_FertigProc LadeBilder_FertigProc;
    bool LadeBilder_asynchron = false, LadeBilder_vonwebQSOAustausch = false;
    bool Import_vonwebQSOAustausch = false, Import_asynchron = false;
    TdbWeb_FertigProc Import_FertigProc;
    bool Loadadi_vonwebQSOAustausch = false;
    enumeQSLImportWofuer Loadadi_wofuer = eQSLImportWofuerImport;
    bool Loadadi_asynchron = false;
    enumAsyncNr Loadadi_asyncnr = eAsyncNrImport;
    bool Loadadi_adigefunden = false;
    Byte Loadadi_testresult = 0;
    PFortschrittEQSL OnFortschritt;
    PFortschrittExport OnExportFortschritt;
    bool InExport = false, InImport = false, inupload = false, InBilderladen = false;
    bool LastResultLoadADI = false, Import_result = false;
    Integer einbild_anzok = 0;
    String import_qsosinceneu;
    Integer Import_eqslzuordnungsfehler = 0, Import_tseqslimportiertneucount = 0;
    TEQSLFormBasis* Form = nullptr;
    bool anpassunghauptwinignorieren = false;
    // The main window's bounds and state before the docking (width 0: nothing remembered).
    Integer hwLeft = 0, hwTop = 0, hwWidth = 0, hwHeight = 0;
    Integer hwState = 0;
    // Whether a window belongs to the controller (the eQSL window lands later; the functions that
    // need one run for a caller that says so).
    bool MitFenster = false;
    // Pause before the second test of the download page and after the login (ms; tests set 0).
    Integer PauseZweiterTestMs = 5000;

private:
    void Melde(enumEQSLFortschritt m, Integer aktuell = 0, Integer gesamt = 0, const String& name = String(),
               const String& zusatz = String(), Integer serverlast = 0);
    bool& RelevantesAbbruch();
    TdbwebeQSL& Client();
    bool LoginUndStart(bool vonwebQSOAustausch, TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr);
    void LoginImportfertig();
    void loadadi(enumeQSLImportWofuer wofuer, bool vonweb);
    void LoadADISchritt0_InboxOeffnen();
    void LoadADISchritt1_InboxSeite2();
    void LoadADISchritt2_TestAdilink();
    void LoadADISchritt3_adiLaden();
    void LoadADIFertig();
    void LoginBilderLadenfertig();
    void LadeBilderPrimStart();
    void LadeBilderPrimWeiter();
    void LadeEinBildPic();
    void LadeEinBildPicFertig();
    void LadeBilderPrimNaechste();
    void LadeBilderPrimFertig();
    void LadeBilderFertig();
    void LeseOrdner(const String& ordner, std::set<String>& namen);

    std::set<String> kartenNamen_, eingangNamen_, ablageNamen_;
};

// The controller without window that the main window's rating entry and the background functions
// use (made on first use, freed by the module's end). UI thread.
TEQSLCtrl& EQSLCtrlNichtModal();
void EQSLCtrlNichtModalFreigeben();
