// The logbooks tab: the user's logbooks on the main window's tab area, as tiles (the new layout,
// "Meine Logbücher") or as the record list ("Liste der Logbücher"), with the logbook commands.
#pragma once

#include "core/settings/setup_layout.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "platform/vcl/controllist.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TdbProject;
class TDatenProjectBrowCtrl;
class TLogsControlRechtsCtrl;
class TImage;
class TLabel;
class TPopupMenu;
class TqkBitBtn;
class TqkBrow;
class TqkControlListButton;
class TqkPanel;
class TShape;
class TTimer;

// One tile line of a logbook: name (";" written as ","), number, live QSO count with thousands
// separators, first QSO date, latest QSO date (with its time when it is today's UTC date), latest
// date alone, the preset own locator and the remark, separated by ";". UI thread.
String ProjekteKachelZeile(TdbProject& p);
// The tile lines of all logbooks in the order of their names (case ignored); aktiv the position of
// the active logbook's line, -1 when none. UI thread.
void ProjekteKachelListe(TStrings& zeilen, Integer& aktiv);
// Column n (1-based) of a tile line.
String KachelSpalte(const String& zeile, Integer n);
// The fill of the active logbook's tile in a colour scheme; mitRahmen: the frame takes it too.
TColor ProjekteAktivFarbe(enumFarbschema schema, bool& mitRahmen);

class THauptProjekteForm : public TqkForm {
public:
    // All operations: UI thread.
    static THauptProjekteForm* InitDirekt(TComponent* aowner);
    explicit THauptProjekteForm(TComponent* aowner);
    ~THauptProjekteForm() override;

    void InitMitDaten();
    void InitLayout();
    void ReinitProjectUndQSO();
    void AktiviereProjectAusProjectListe(bool altspeichern);
    void DoFormCloseOderHide();
    void PreformDestroy();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    // Sizes the tiles, fonts and buttons for the zoom; only marks it pending while the tab is
    // hidden, unless forced.
    void AnpassungNachZoom(bool erzwingen) override;

    // Tiles.
    void TimerProjecteShowTimer();
    void ControlListProjecteBeforeDrawItem(Integer AIndex, TOwnerDrawState AState);
    // The tiles' colours from the layout engine's selection colours (new layout only).
    void KachelFarben();
    // The selected tile's logbook number, 0 when there is none.
    Integer GewaehlteNummer() const;

    // Commands.
    void btnProjectNeuKv3Click();
    void btnProjectAendernKv3Click();
    void btnProjectLoeschenKv3Click();
    void btnProjectAktivierenKv3Click();
    void btnProjectOeffnenKv3Click();
    void btnProjectAktualisierenKv3Click();
    void btnControlListProjecteClick(TObject* Sender);
    void btnProjectAppImportClick();
    void btnProjectHilfeKv3Click();
    void btnProjectEndeKv3Click();

    bool NeuesLayout() const { return neu_; }

    TComponent* KVowner = nullptr;
    bool aktiv = false;
    std::unique_ptr<TStringList> tsControlListProjecte;
    std::unique_ptr<TdbProject> browdbProject;
    std::unique_ptr<TDatenProjectBrowCtrl> ProjectBrowCtrl;
    // The right-hand panel of the logbook lists (with the right-hand panel switch only).
    std::unique_ptr<TLogsControlRechtsCtrl> LogsControlRechtsCtrl;

    TqkPanel* pForm;
    TqkPanel* panelProjectOben;
    TLabel* lProjectCaption;
    TqkBrow* BrowProject;
    TqkPanel* pControllistProjecte;
    TqkPanel* pControllistProjecteTop;
    TqkPanel* pControllistProjecteBottom;
    TShape* ShapeTrennerUnten;
    TControlList* ControlListProjecte;
    TShape* shapeControlListProjecte;
    TLabel* lControlListProjecteName;
    TLabel* lControlListProjecteBemerkung;
    TLabel* lControlListProjecteAnzahl_c;
    TLabel* lControlListProjecteErstesQSO_c;
    TLabel* lControlListProjecteLetztesQSO_c;
    TLabel* lControlListProjecteLocator_c;
    TLabel* lControlListProjecteAnzahl_w;
    TLabel* lControlListProjecteErstesQSO_w;
    TLabel* lControlListProjecteLetztesQSO_w;
    TLabel* lControlListProjecteLocator_w;
    TLabel* lControlListProjecteNummer_alt;
    TImage* imgControlListProjecte_aktiviert;
    TImage* imgControlListProjecte_oeffnen;
    TqkControlListButton* btnControlListProjecte;
    TqkPanel* panelProjectUnten;
    TqkPanel* panelbuttonsprojectKv4;
    TqkBitBtn* btnProjectHilfeKv4;
    TqkBitBtn* btnProjectNeuKv4;
    TqkBitBtn* btnProjectAendernKv4;
    TqkBitBtn* btnProjectLoeschenKv4;
    TqkBitBtn* btnProjectAktualisierenKv4;
    TqkBitBtn* btnProjectEndeKv4;
    TqkBitBtn* btnProjectOeffnenKv4;
    TqkBitBtn* btnProjectAktivierenKv4;
    TqkBitBtn* btnProjectAppImport;
    TPopupMenu* PopupProject;
    TTimer* TimerProjecteShow;

private:
    void FormCreate();
    // Greys the buttons while a command runs and restores them, also after an error.
    template <class F>
    void Ausgegraut(F&& f);
    bool neu_ = false;
};
