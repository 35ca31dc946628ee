// The import wizard: TLogImportCtrl keeps the import kinds, prepares and stores each page from
// and into the settings group Weitere and the current record of the import settings table, keeps
// the named import settings and hands the filled run record to TImportFkt.ImportExecute, with the
// window TLogImportForm or without it (ExecuteStill). One controller serves one import.
// Everything runs on the UI thread; the window is modal.
#pragma once

#include "core/facade/controllers.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_type.h"
#include "platform/gfx/graphics.h"
#include "tables/small/import_settings.h"
#include "platform/rtl/types.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TComponent;
class TCustomForm;
class TdbProject;
class TdbImporteinstellung;
class TLogImportForm;
class TStrings;
class TPageControl;
class TTabSheet;
class TLabel;
class TRadioButton;
class TCheckBox;
class TListView;
class TListItem;
class TRichEdit;
class TProgressBar;
class TPopupMenu;
class TMenuItem;
class TqkEdit;
class TqkBitBtn;
class TqkPanel;

class TLogImportCtrl {
public:
    TLogImportCtrl& Init(TComponent* aowner, TCustomForm* vonForm, enumExtern woher, const String& impname,
                         const String& impdatei, TdbProject* dbProject);
    ~TLogImportCtrl();

    // The wizard window; true when it closed with "Speichern && Beenden". An exception of the
    // window ends it with false.
    bool Execute();
    // The import without a window, for the confirmation portals.
    bool ExecuteStill(const PFortschrittImport& OnImportFortschritt, const PFortschrittEinlesenLB& OnFortschrittEinlesen,
                      Integer& eqslzuordnungsfehler, Integer& tseqslimportiertneucount, bool hintergrund);
    // The import from the window's progress page.
    bool Import(const PFortschrittImport& OnImportFortschritt, const PFortschrittKopie& OnKopieFortschritt,
                const PFortschrittAbgleich& OnAbgleichFortschritt,
                const PFortschrittStatistikAufbau& OnFortschrittInitStatistik,
                const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                Integer& tseqslimportiertneucount);

    Byte GetImportArt() const;
    String GetImportPfad() const;
    String GetProjektName() const;
    TdbProject* GetProject() const { return dbProject; }
    enumExtern Woher() const { return eWoher; }
    TColor GetHGColor_gc() const;
    TColor GetPfadColor_gc() const;
    // Appends the names of the stored import settings, in the order of the name key.
    void GetListeImportEinstellung(TStrings& ts) const;
    // The caption of kind i (0 to 20).
    const String& Typ(Integer i) const { return siTyp[std::size_t(i)]; }
    const String& ImportEinstellungName() const { return Importeinstellung; }
    TdbImporteinstellung& Einstellung() { return *dbImportEinstellung; }
    // The window registers itself while it lives.
    void SetzeForm(TLogImportForm* f) { Form = f; }

    // The page operations: settings -> window (InitWerte...) and window -> settings
    // (TempSpeicherWerte...), and the choices of the lists and buttons.
    void InitWerteWoherDatei(bool OnlineLogabfrage);
    void InitWerteImportEinstellungDatei();
    void TempSpeicherWerteImportart();
    void InitWerteBearbeitenKV();
    void TempSpeicherWerteBearbeitenKV();
    void InitWerteBearbeitenAndere();
    void TempSpeicherWerteBearbeitenAndere();
    void InitWerteBearbeitenEQSLPrim(TLogImportCtrlRec& R);
    void InitWerteBearbeitenEQSL();
    void TempSpeicherWerteBearbeitenEQSL(bool still);
    void InitWerteAbgleich();
    void TempSpeicherWerteAbgleich();
    void InitWerteQSLErsetzung();
    void TempSpeicherWerteQSLErsetzung();
    void InitWerteVerzeichnis();
    void TempSpeicherWerteVerzeichnis();
    void InitWerteSpeichern();
    void TempSpeicherWerteSpeichern();
    void AuswahlImportEinstellung(const String& s);
    void LoescheImportEinstellung(const String& s);
    void AuswahlSpeichern(const String& s);
    void AuswahlZuvuzev(const String& s);
    void AuswahlVerzeichnis();
    void EinstellungAutoQSL();
    void EinstellungImportStatCheck();
    // The summary of the run, one entry per line; fett marks the lines shown in bold.
    struct TZeile {
        String text;
        bool fett = false;
    };
    std::vector<TZeile> Zusammenfassung() const;

    // The program file of a takeover kind (upper case), empty for the others.
    static String ProgrammDatei(Integer art);
    // Whether Import ran in this controller, and its answer.
    bool ImportGelaufen() const { return importGelaufen_; }
    bool ImportErfolgreich() const { return importOk_; }

private:
    TImporteinstellung Rec() const;
    void SetRec(const TImporteinstellung& e);

    TComponent* aowner = nullptr;
    TCustomForm* VonForm = nullptr;
    Integer vtop = 0, vleft = 0, vwidth = 0, vheight = 0;
    TWindowState vwindowstate = wsNormal;
    String altdir;
    TdbProject* dbProject = nullptr;
    std::unique_ptr<TdbImporteinstellung> dbImportEinstellung;
    TLogImportForm* Form = nullptr;
    String impname;
    String impDatei;
    bool OnlineLogtestvorhanden = false;
    std::array<String, 21> siTyp;
    enumExtern eWoher = eExternNichts;
    String Importeinstellung;
    String Importlogprogramm;
    bool importGelaufen_ = false, importOk_ = false;
};

class TLogImportForm : public TqkForm {
public:
    TLogImportForm(TComponent* aowner, TLogImportCtrl* ctrl);
    ~TLogImportForm() override;

    void DatenInFormKV(const TLogImportCtrlRec& R);
    void DatenAusFormKV(TLogImportCtrlRec& R);
    void DatenInFormAndere(const TLogImportCtrlRec& R);
    void DatenAusFormAndere(TLogImportCtrlRec& R);
    void DatenInFormEQSL(const TLogImportCtrlRec& R);
    void DatenAusFormEQSL(TLogImportCtrlRec& R);
    void DatenInFormAbgleich(const TLogImportCtrlRec& R);
    void DatenAusFormAbgleich(TLogImportCtrlRec& R);
    void DatenInFormQSLERsetzung(const TLogImportCtrlRec& R);
    void DatenAusFormQSLERsetzung(TLogImportCtrlRec& R);
    void DatenInFormVerzeichnis(const TLogImportCtrlRec& R);
    void DatenAusFormVerzeichnis(TLogImportCtrlRec& R);
    void DatenInFormSpeichern(const TLogImportCtrlRec& R);
    void DatenAusFormSpeichern(TLogImportCtrlRec& R);
    void DatenInFormImportEinstellung(const TLogImportCtrlRec& R);
    void FuelleEinstellungsliste();

    void btnweiterClick();
    void btnzurueckClick();
    void pagesChange();
    // The summary on tabzf and the run on tabbrausgabe.
    void SchreibeZusammenfassung();
    void FuehreImportAus();

    // The receivers of the engine's progress.
    void FortschrittImport(enumImportFortschritt mode, Integer aktuellakt, Integer aktuellges,
                           const String& aktuelltext, Integer gesamtakt, Integer gesamtges, const String& gesamttext,
                           bool& abbruchangefordert);
    void FortschrittKopie(enumKopieFortschritt mode, Integer aktuellakt, Integer aktuellges, const String& text,
                          bool& abbruchangefordert);
    void FortschrittAbgleich(enumAbgleichFortschritt mode, Integer durchgang, Integer aktuell, Integer gesamt,
                             bool& abbruchangefordert);
    void FortschrittInitStatistik(enumStatistikAufbauFortschritt mode, Integer aktuell, Integer gesamt,
                                  bool& abbruchangefordert);
    void FortschrittEinlesen(enumEinlesenLBFortschritt mode, Integer aktuell, Integer gesamt, const AnsiString& s,
                             bool& abbruchangefordert);

    bool ImportLaeuft() const { return inimport; }
    bool AbbruchAngefordert() const { return ImportAbbruchangefordert; }
    // The list of the rows the last run did not take, as shown on the progress page.
    TLabel* lnichtuebernommen = nullptr;

    TPageControl* pages = nullptr;
    TTabSheet *tabanfang = nullptr, *tabauswahl = nullptr, *tabauswahllog = nullptr, *tabverzeichnis = nullptr,
              *tabkorvane = nullptr, *tabbearbeitenallg = nullptr, *tabbearbeiteneqsl = nullptr,
              *tababgleich = nullptr, *tabqslersetzung = nullptr, *tabzf = nullptr, *tabbrausgabe = nullptr,
              *tabspeichern = nullptr;
    TqkBitBtn *btnhilfe = nullptr, *btnzurueck = nullptr, *btnabbruch = nullptr, *btnweiter = nullptr,
              *btnBeenden = nullptr, *btnBeenden2 = nullptr;
    // tabauswahl, tabauswahllog
    TListView *ListViewAuswahl = nullptr, *ListViewauswahllog = nullptr, *ListViewSpeichern = nullptr;
    TLabel* lauswahlerklaerung = nullptr;
    TPopupMenu* PopupAuswahl = nullptr;
    TMenuItem* aktuelleEinstellunglschen1 = nullptr;
    // tabverzeichnis
    TqkEdit* everzeichnis = nullptr;
    TqkBitBtn* btnverzeichnisaendern = nullptr;
    TLabel *lVerzeichnisaendern = nullptr, *lverzeichnisaendern2 = nullptr;
    // tabkorvane
    TCheckBox *cKV2DOK = nullptr, *cKV2IOTA = nullptr, *cKV2Mitglied = nullptr, *cKV2Contest = nullptr,
              *cKV2Label = nullptr, *cKV2Setup = nullptr, *cKV4Bilder = nullptr, *cdatenabgleichkv = nullptr;
    TqkBitBtn* btnabgleichkv = nullptr;
    // tabbearbeitenallg
    TRadioButton *rImportaktlog = nullptr, *rImportneulog = nullptr;
    TLabel *limportaktlog = nullptr, *lImportneulog = nullptr;
    TqkEdit* eImportneulog = nullptr;
    TCheckBox *cwechselinneulog = nullptr, *cTestVorhanden = nullptr, *cdatenabgleichbearbeitenallg = nullptr,
              *eAktualisierenStatistikvollbearbeitenallg = nullptr, *eautoqsl = nullptr,
              *eautoqslueberschreiben = nullptr, *cqslersetzung = nullptr, *cDataumbenennenFT4 = nullptr,
              *cDataumbenennenVara = nullptr, *eimportstatcheckallg = nullptr;
    TqkBitBtn *btnabgleichbearbeitenallg = nullptr, *btnautoqsl = nullptr, *btnQSLErsetzungbearbeitenallg = nullptr,
              *btnImportStatCheckallg = nullptr;
    // tabbearbeiteneqsl
    TCheckBox *ceqslaendern = nullptr, *ceqslssetzen = nullptr, *ceqslrsetzen = nullptr, *ceqslutcsetzen = nullptr,
              *ceqslrsttausch = nullptr, *cnurqslr = nullptr, *eimportstatcheckeqsl = nullptr;
    TqkEdit *eqsls = nullptr, *eqslr = nullptr;
    TLabel *label50 = nullptr, *label53 = nullptr, *limportaktlogeqsl = nullptr;
    TqkBitBtn* btnImportStatCheckeqsl = nullptr;
    // tababgleich
    TCheckBox *eAktualisierenStatistikvoll = nullptr, *cdatenabgleich = nullptr;
    TCheckBox *eName = nullptr, *eQTH = nullptr, *eLocator = nullptr, *eDOK = nullptr, *eDXCC = nullptr,
              *eITU = nullptr, *eQSLvia = nullptr, *eWAZ = nullptr, *eWAE = nullptr, *eLDK = nullptr,
              *eVierstellig = nullptr, *eDXCCAbfrage = nullptr, *eMenue = nullptr, *eLDOK = nullptr,
              *eEndzeit = nullptr, *eStation = nullptr;
    // tabqslersetzung
    TRadioButton *rqslersetzungStandard = nullptr, *rQSLErsetzungEigen = nullptr, *rQSLErsetzungOhne = nullptr;
    TqkEdit *eQSLErsetzungSS = nullptr, *eQSLErsetzungSJ = nullptr, *eQSLErsetzungSN = nullptr,
            *eQSLErsetzungRJ = nullptr, *eQSLErsetzungRN = nullptr;
    // tabzf
    TRichEdit* memozf = nullptr;
    // tabbrausgabe
    TLabel *lkopieren = nullptr, *lindexaufbau = nullptr, *ldateiaktualisierung = nullptr, *lanzimportiert = nullptr,
           *lbeendet = nullptr, *lbeendet2 = nullptr, *lergebnis = nullptr;
    TProgressBar* ProgressBar = nullptr;
    // tabspeichern
    TqkEdit *espeichernname = nullptr, *espeichernbemerkung = nullptr;
    TLabel* lspeichernerklaerung = nullptr;
    TCheckBox* cHotimport = nullptr;
    // the step line
    std::array<TLabel*, 7> schritte{};

    bool FormInitOK = false;

protected:
    void DefaultHandler(TMessage& Message) override;

private:
    void BaueSeiten();
    TqkPanel* Kopf(TTabSheet* tab, const String& caption);
    void AktualisiereDatenabgleichAuswahl();
    void ZielKlick(bool neu);
    void QSLErsetzungKlick();
    void SetzeStatistikvoll(bool v);
    void Schritt(TTabSheet* t);
    bool SchliessenErlaubt();
    void ZeigeErgebnis();

    TLogImportCtrl* Ctrl;
    bool ImportAbbruchangefordert = false;
    bool inimport = false;
    Integer altmax = 0;
    String altcaption;
    Byte eqslausinbox = 0, eqslinboxhaken = 0;
    bool imSetzen = false;
    Integer letzteAnzeige_ = 0;
};
