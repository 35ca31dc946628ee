// TKVHauptwinControlRechtsCtrl: the side panel of the start page. It shows the program's general
// settings (start page elements, quick-start bar, UTC offsets, own data, automatic backup, start
// and end, devices and web, companion programs, colours and font) in the main window's right-hand
// panel, writes a change back 100 ms after the last one, and refreshes the start page, the main
// menu and itself as far as the change needs (the refresh level).
#pragma once

#include "mainwin/window/haupt_dienste.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"

#include <memory>
#include <vector>

struct TKVHauptwinRec {
    String Toolbar_s;
    Integer schnellstartleiste_i = 0;
    bool schnellstartleiste_unterseiten_b = false;
    String varstartende_s, varelemente_s, varweitere_s;
    bool Logname_b = false, Globus_b = false, Globusanimieren_b = false, Bild_b = false;
    bool EigBild_b = false, EigOrdner_b = false;
    String BildnameBild_s, Bildnameordner_s;
    bool StartMusik_b = false, StartCW_b = false, StartLE_b = false, MeldungBeenden_b = false;
    bool Doppelaufruf_b = false, Startinfos_b = false;
    String eUTCDiff_s, eLocalDiff_s;
    bool checksommerzeit_b = false;
    String eEigLoc_s, eCallPrefix_s, eSWLNr_s, eVName_s, eNName_s, eStrasse_s, eOrt_s, eLand_s, eDOK_s, eEMail_s;
    bool cBandgrenzenDL_b = false;
    Integer cbBandgrenzenIARU_i = -1;
    bool eautobackup_b = false, eAutoabfrage_b = false, checkunterverzeichnis2_b = false;
    String Autobackupordner_s;
    bool TS_b = false, OB_b = false;
    Integer cbMaxgroesse_i = 0;
    // The single colours: program background, query body, query head, button bars, text on the
    // background, text in queries.
    TColor FAllHGpanel_gc = 0, FEingPanel_gc = 0, FEingCaption_gc = 0, FHGpanel_gc = 0, FSchriftpanel_gc = 0,
           FEingSchrift_gc = 0;
    Integer Farbschema_i = 0;
    std::unique_ptr<TBitmap> BitmapFarben;
    std::unique_ptr<TBitmap> BitmapRechtsVorschau;
    std::unique_ptr<TBitmap> BitmapRechtsTransparent;
    bool FarbanpassungGleich = true;
    String Schrift_s;
    bool ListenFett_b = false;
};

struct TKVHauptwinRechtsIDRec {
    Integer ID_KapitelBtn_StartseiteObenwerte = 0, ID_KapitelBtn_StartseiteUntenwerte = 0,
            ID_KapitelBtn_Schnellstartleistewerte = 0, ID_Absatz_Bildname = 0, ID_Schalter_Bildname = 0,
            ID_Schalter_TS = 0, ID_Schalter_OB = 0, ID_Absatz_Ordnername = 0, ID_Schalter_Ordnername = 0,
            ID_KapitelBtn_UTCwerte = 0, ID_KapitelBtn_EigDatenwerte = 0, ID_Label_IARU = 0, ID_Label_Bunt = 0,
            ID_Kapitel_Listenfarben = 0, ID_KapitelBtn_Autobackupwerte = 0, ID_Kapitel_Farblayout = 0,
            ID_KapitelBtn_FarblayoutWerte = 0, ID_Checklistbox_Elemente = 0, ID_Checklistbox_weitere = 0,
            ID_CheckboxGlobus = 0, ID_Checklistbox_StartEnde = 0, ID_Schalter_Autobackupordner = 0,
            ID_Image_Farben = 0, ID_Gruppe_Farblayout = 0, ID_Absatz_Schrift = 0;
};

class TGeraeteControlRechtsCtrl;

class TKVHauptwinControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    explicit TKVHauptwinControlRechtsCtrl(TqkForm* Owner);
    ~TKVHauptwinControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    void TimerSpeichereRechtsTimer(TObject* Sender);
    // Draws the colour preview into RechtsRec.BitmapFarben from the panel's choices; the settings
    // are only read.
    void ZeichneFarbvorschau(Integer value);

    Integer ID_Gruppe_ROzuVaz() const;
    Integer ID_Gruppe_OnlineLog() const;
    Integer ID_Gruppe_Web() const;

    // The value texts of the chapters.
    String WerteHauptbereich() const;
    String WerteSchnellstart() const;
    String WerteUTC() const;
    String WerteEigDaten() const;
    String WerteAutobackup() const;
    String WerteFarblayout() const;
    // The index of the layout choice for a scheme, and the scheme of an index.
    Integer FarbschemaIndex(enumFarbschema s) const;
    enumFarbschema FarbschemaVonIndex(Integer i) const;
    // The single colours are offered for the layout index i.
    bool EinzelfarbenSichtbar(Integer i) const;
    // The quick-start reset: exactly the buttons 1 to 7.
    void SchnellstartReset(TObject* Sender);
    // Toolbar_s from the quick-start ids of the layout settings.
    void BaueToolbarText();
    // The choices text of the quick-start chooser.
    String SchnellstartAuswahl() const;

    TKVHauptwinRec RechtsRec;
    String sc_StartMusik, sc_StartCW, sc_StartLE, sc_MeldungBeenden, sc_Doppelaufruf, sc_Startinfos, sc_Logname,
        sc_Globus, sc_GlobusAnimieren, sc_Bild;
    std::unique_ptr<TTimer> TimerSpeichereRechts;
    std::unique_ptr<TGeraeteControlRechtsCtrl> GeraeteControlRechtsCtrl;
    // The embedded list colour panel, made by the first build and kept (none without its part).
    TListenfarbenTeil ListenControlRechtsCtrl;
    Byte Aktualisierungsstufe = 0;
    TKVHauptwinRechtsIDRec IDRec;
    // Saves done (tests and traces count them).
    Integer Speicherungen = 0;

protected:
    String KlassenName() const override { return u"TKVHauptwinControlRechtsCtrl"; }

private:
    void LadeRecord();
    void LadeEinzelfarben();
    void AktualisiereWerte();
    void Stufe(Byte s) {
        if (s > Aktualisierungsstufe) Aktualisierungsstufe = s;
    }
    bool Wartung() const;
    String Datenordner() const;
    void OeffneEinstellungen(Integer seite, Byte stufe);
};
