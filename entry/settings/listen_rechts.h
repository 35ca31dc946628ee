// TListenControlRechtsCtrl: the side panel for the look of the record lists (row colours and
// alternating rows, font colour, current-column highlight, bold text in contrast mode, line
// spacing, magnifier, watermark, recent search words) with a preview picture. The colours, font
// switch and spacing are program-wide; the QSO list of the QSO entry window (MitLEFarbe) may have
// colours of its own in its logbook's presets. Always embedded in another panel.
#pragma once

#include "platform/gfx/graphics.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <functional>
#include <memory>

class TdbProject;
class TPanel;

struct TListenRechtsIDRec {
    Integer ID_KapitelBtn_Suchewerte = 0, ID_Image_Farben = 0, ID_InternLink_Standardalle = 0;
};

struct TListenRechtsRec {
    bool DBListe_HintLabel_sik = false, DBListe_HintLabel_b = false;
    bool letzteSucheBegriffe_b = false, letzteSucheSpeichern_b = false;
    bool MitLEColor_b = false;
    TColor LEColor1 = 0, LEColor2 = 0;
    bool LEGridMuster_b = false;
    TColor HGColor1 = 0, HGColor2 = 0;
    bool MitHGcolor2_b = false;
    bool MitSpaltencolor_b = false;
    TColor Spaltencolor = 0, Schriftcolor = 0;
    Integer ZeilenabstandLog_i = 0;
    bool ZeilenabstandgrossAllg_b = false;
    std::unique_ptr<TBitmap> BitmapFarben;
    bool Nacht_KontrastSchwaecher_b = false, Wasserzeichen_b = false;
    bool ListenFett_b = false, ListenFett_alt = false;
};

class TListenControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TListenControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, bool inkapitel, TPanel* OwnerHauptpanel,
                             bool MitSuchbegriffe, bool BrowHatEngeZeilen, bool FuerLog, bool MitLEFarbe,
                             bool MitSpaltenColor, std::function<void()> aktualisierenproc, TdbProject* dbProjectFest,
                             bool mitBild);
    ~TListenControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    // The three links.
    void AlleListenStandardClick(TObject* Sender);
    void QSOListeStandardClick(TObject* Sender);
    void QSOListeWieAlleClick(TObject* Sender);
    String EingestelltSuche() const;

    bool inKapitel, MitSuchbegriffe, MitLEFarbe, FuerLog, BrowHatEngeZeilen, MitSpaltenColor, MitBild;
    TPanel* OwnerHauptpanel;
    TdbProject* dbProjectFest;
    std::function<void()> ListeRechtsAktualisierenproc;
    TListenRechtsIDRec IDRec;
    TListenRechtsRec RechtsRec;

protected:
    String KlassenName() const override { return u"TListenControlRechtsCtrl"; }

private:
    void LeseLEFarben();
    void AktualisiereListen();
    void ZeichneFarbvorschau(TObject* Sender);
    String VorschauZustand() const;
    void Sichtbarkeiten();
    void NachLink();
};
