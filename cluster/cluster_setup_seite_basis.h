// The page forms of the cluster setup dialog. Every page is a form of its own whose content lies
// on PanelInhalt, which the frame moves into its tab sheet, so the page form itself never shows.
// DatenInForm fills the controls from the dialog record between two trace lines and sets
// Dateninit (also when filling fails); DatenAusForm writes nothing before that. Beside the base
// the small builders the pages and the frame's general page make their controls with. UI thread.
#pragma once

#include "cluster/cluster_setup_dialog.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <initializer_list>

class TClusterSetupEingForm;
class TqkBitBtn;

class TClusterSetupSeite : public TqkForm {
public:
    TClusterSetupSeite(TClusterSetupEingForm* AOwner, const String& klasse);
    void DatenInForm(const TClusterSetupEingCtrlRec& R);
    void DatenAusForm(TClusterSetupEingCtrlRec& R);

    TClusterSetupEingForm* AOwner_;
    TPanel* PanelInhalt = nullptr;
    bool inDateninform = false;
    bool Dateninit = false;

protected:
    // The page's look once its controls exist: translation, the program's look, the frame's scale.
    void Fertig();
    virtual void Fuelle(const TClusterSetupEingCtrlRec& R) = 0;
    virtual void Lies(TClusterSetupEingCtrlRec& R) = 0;
    String klasse_;
};

namespace kv::detail {

// Width and height of a page's content (the frame's page area).
inline constexpr Integer kCSSeiteBreite = 600, kCSSeiteHoehe = 560;

TPanel* CSPanel(TComponent* owner, TWinControl* parent, const String& name = String());
// A section heading (tag 10004) across the page.
TPanel* CSKopf(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w);
// A label; word-wrapped when h is given.
TLabel* CSLabel(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w,
                Integer h = 0, const String& name = String());
TCheckBox* CSBox(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x,
                 Integer y, Integer w);
TRadioButton* CSRadio(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x,
                      Integer y, Integer w);
TEdit* CSEdit(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y, Integer w,
              Integer maxlaenge);
// A drop-down list of fixed items.
TComboBox* CSListe(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y, Integer w,
                   std::initializer_list<const char16_t*> items, bool uebersetzen);
TRadioGroup* CSGruppe(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x,
                      Integer y, Integer w, Integer h, std::initializer_list<const char16_t*> items);
// A list's or group's position for a stored index: outside the range of a list none (-1).
void CSSetzeIndex(TComboBox* c, Integer i);
// A radio group's: beyond its last item the last, below -1 none.
void CSSetzeIndex(TRadioGroup* g, Integer i);
// A two-digit number field ("##"): digits only, at most two.
TEdit* CSZahl2(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y);
// The text as a number, 0 when it is none, kept to its low byte.
Byte CSByte(const String& text);
// The lines of quelle into the sorted list ziel (a list box's or combo box's items): sorted,
// the same line may stand twice.
void CSSortiert(TStrings& ziel, const TStrings& quelle);
// 8-bit text of at most n characters.
AnsiString CSAnsi(const String& text, std::size_t n);

}  // namespace kv::detail

// ---- display, band/mode and search (cluster_setup_seite_anzeige.cpp)

class TClusterSetupEingFormAnzeige final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormAnzeige(TClusterSetupEingForm* AOwner);
    TEdit *eWiederholung, *eZeichneZeit;
    TCheckBox *eAnzeigeKarte, *eTNCecho, *eAnzeigeTNCTelnet, *eLEmerken, *eLEKarteaktualisieren, *eStandardspalten;
    TCheckBox *eZeituebernahme, *eBandplan, *eArchiv, *epaket, *ccache, *eSpaltenbreitenAuto;
    TLabel* llayouthinweis;
    TRadioGroup *eklein, *rKleinReihenfolge;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

// The band and mode boxes of the display filter and of the alarm filter, in one order: CW, SSB,
// digital, FT8/FT4, then 160 m .. 3 cm.
inline constexpr std::size_t kCSBandModeAnzahl = 23;

class TClusterSetupEingFormBandmode final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormBandmode(TClusterSetupEingForm* AOwner);
    // The box of position i (kCSBandModeAnzahl) and by name (ecw, essb, eDigiRest, eFT8FT4, e160 …).
    std::array<TCheckBox*, kCSBandModeAnzahl> boxen{};
    TCheckBox* Box(const String& name) const;
    // The click of a box: the alarm page's twin follows.
    void BoxClick(std::size_t i);

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

class TClusterSetupEingFormSuche final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormSuche(TClusterSetupEingForm* AOwner);
    std::array<TEdit*, 20> eSuche{};
    std::array<TComboBox*, 20> cbSucheOptionen{};
    TComboBox* cbSucheOptionenAlle;
    // Rows 1..4, first and second list.
    std::array<std::array<TComboBox*, 2>, 4> cbsuchezusatz{};
    TLabel* lmehrerewerte;
    TScrollBox* scrollSuche;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

// ---- fonts and colours (cluster_setup_seite_farbe.cpp)

class TClusterSetupEingFormFarbe final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormFarbe(TClusterSetupEingForm* AOwner);
    void ZeigeSchriftenUndFarben();
    void SchriftKlick(Integer art);  // 0 monitor, 1 ANN/WWV, 2 DX, 3 alarm
    void FarbSchriftKlick(TLabel* l);
    void FarbPanelKlick(TPanel* p);
    void btnFarbenStandardClick();

    ToSetupClusterFarben farben;
    TLabel *lschriftMonitor, *lschriftann, *lschriftdx, *lschriftAlarm;
    TqkBitBtn *btnSchriftMonitor, *btnSchriftANN, *btnSchriftDX, *btnSchriftAlarm, *btnFarbenStandard;
    TPanel *pFarbeUntergrund, *pFarbeMonitor, *pFarbeAlarm, *pFarbeSonst;
    TLabel *lSchriftFNormal, *lSchriftFANN, *lSchriftFDX, *lSchriftFAlarmDX, *lSchriftFAlarmSuche,
        *lSchriftFAlarmSonst, *lSchriftFDDX, *lSchriftFAAlarmDX, *lSchriftFAAlarmSuche, *lSchriftFAAlarmSonst;
    TCheckBox *eLinienMonitor, *eLinienAlle;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;

private:
    TColor* FarbfeldVon(TLabel* l);
    // The frame greyed around a child dialog (also when it fails).
    bool MitGrauemRahmen(const std::function<bool()>& f);
};

// ---- alarms, alarm terms and exclusions (cluster_setup_seite_alarm.cpp)

class TClusterSetupEingFormAlarmart final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormAlarmart(TClusterSetupEingForm* AOwner);
    TRadioGroup* eakustisch;
    TComboBox* cakustisch;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

class TClusterSetupEingFormAlarmmeldungen final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormAlarmmeldungen(TClusterSetupEingForm* AOwner);
    void lVIPClick();
    // rdxjeder .. rdxnichtbandmodeb.
    std::array<TRadioButton*, 7> rdx{};
    TCheckBox *ealarmiota, *ealarmsuche, *ealarmtalk, *ealarmlocal, *ealarmall, *ealarmwwv, *ealarmdxcc,
        *ealarmcontest, *eAlarmUrsache;
    TLabel* lVIP;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

class TClusterSetupEingFormAlarmBandmode final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormAlarmBandmode(TClusterSetupEingForm* AOwner);
    std::array<TCheckBox*, kCSBandModeAnzahl> boxen{};
    TCheckBox* Box(const String& name) const;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

// The two list pages: one term per line, as typed.
class TClusterSetupEingFormListe : public TClusterSetupSeite {
public:
    TClusterSetupEingFormListe(TClusterSetupEingForm* AOwner, const String& klasse, const String& kopf,
                               const String& text, Integer textHoehe, bool vip);
    TMemo* memo;
    TPanel* panelunten;
    TqkBitBtn* btnzurueck;
    TLabel* lhilfe = nullptr;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
    bool vip_;
};
class TClusterSetupEingFormVIP final : public TClusterSetupEingFormListe {
public:
    explicit TClusterSetupEingFormVIP(TClusterSetupEingForm* AOwner);
};
class TClusterSetupEingFormAusschluesse final : public TClusterSetupEingFormListe {
public:
    explicit TClusterSetupEingFormAusschluesse(TClusterSetupEingForm* AOwner);
};

// ---- TNC, telnet and macros (cluster_setup_seite_quellen.cpp)

class TClusterSetupEingFormTNC final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormTNC(TClusterSetupEingForm* AOwner);
    void eTNCnutzenClick(TObject* Sender);
    TComboBox *comboPort, *comboBaud, *comboParity, *comboHandshake, *comboDatenbit, *comboStopbit;
    TRadioButton *rcommfast, *rcommslow;
    TCheckBox *eTNCnutzen, *checkprotokoll;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

// The 18 TNC command lines, of the initialisation (init) or the de-initialisation (deinit).
class TClusterSetupEingFormTNCKdo : public TClusterSetupSeite {
public:
    TClusterSetupEingFormTNCKdo(TClusterSetupEingForm* AOwner, bool deinit);
    std::array<TEdit*, 18> eKdo{};

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
    bool deinit_;
};
class TClusterSetupEingFormTNCInitkdo final : public TClusterSetupEingFormTNCKdo {
public:
    explicit TClusterSetupEingFormTNCInitkdo(TClusterSetupEingForm* AOwner) : TClusterSetupEingFormTNCKdo(AOwner, false) {}
};
class TClusterSetupEingFormTNCDeinit final : public TClusterSetupEingFormTNCKdo {
public:
    explicit TClusterSetupEingFormTNCDeinit(TClusterSetupEingForm* AOwner) : TClusterSetupEingFormTNCKdo(AOwner, true) {}
};

class TClusterSetupEingFormTelnet final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormTelnet(TClusterSetupEingForm* AOwner);
    // The node list's lines as the items of both host fields, their texts kept.
    void SetzeKnoten(const TStrings& zeilen);
    TCheckBox *eTelnet1, *eTelnet2;
    TComboBox *eTelnetHost1, *eTelnetHost2;
    // The telnet page calls its filled flag so.
    bool& Dateninitialisiert = Dateninit;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

class TClusterSetupEingFormTelnetadressen final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormTelnetadressen(TClusterSetupEingForm* AOwner);
    void btnTelnetNeuClick();
    void btnTelnetAendernClick();
    void btnTelnetLoeschenClick();
    void btnTelnetSpeichernClick();
    TEdit *eTelnetCall, *eTelnetAdresse, *eTelnetBem;
    TListBox* eTelnetList;
    TqkBitBtn *btnTelnetSpeichern, *btnTelnetAendern, *btnTelnetLoeschen, *btnTelnetNeu;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

class TClusterSetupEingFormTelnetInitkdo final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormTelnetInitkdo(TClusterSetupEingForm* AOwner);
    // eTelInit1..10 (connection 1), eTelInit11..20 (connection 2).
    std::array<TEdit*, 20> eTelInit{};

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};

class TClusterSetupEingFormMacro final : public TClusterSetupSeite {
public:
    explicit TClusterSetupEingFormMacro(TClusterSetupEingForm* AOwner);
    TMemo* memoMacro;

protected:
    void Fuelle(const TClusterSetupEingCtrlRec& R) override;
    void Lies(TClusterSetupEingCtrlRec& R) override;
};
