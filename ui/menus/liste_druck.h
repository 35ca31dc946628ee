// The list print: the rows of a list window on paper as a table in the column widths of the screen,
// with a page header (list title, own call, range on the first page, page number) and optional
// vertical lines. The range section of its dialog, the reading back of the range, the progress
// and cancel protocol and the walk over the range are shared with the HTML and CSV exports.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/menus/listen_quelle.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <functional>
#include <vector>

// The range section of the list dialogs.
struct TListeBereichRec {
    String lDruckBereich_s;
    bool eVon_v = false, eBis_v = false;
    bool dVon_v = false, dBis_v = false;
    bool lVon_v = false, lBis_v = false;
    String eVon_s, eBis_s, dVon_s, dBis_s;
    bool lalle_v = false;
    String lalle_s;
};

struct TToolsListeDruckCtrlRec : TListeBereichRec {
    bool eSenkrecht_b = false;
};

namespace kv::detail {
// Fills the range section from the range object (the range label put before its FrageName);
// alleText is the whole-list note shown when there is no range to choose.
void ListeBereichFuellen(TZDVonBis& vb, TListeBereichRec& R, const String& alleText);
// Reads the range of R back into the range object.
void ListeBereichZurueck(TZDVonBis& vb, const TListeBereichRec& R);
// The walk over the range: every record reported, each one to output handed to ausgabe, until
// the end, a stop of the range object or a cancel request of the progress handler.
void ListeAbarbeiten(TZDVonBis& vb, const PFortschrittListendruck& fortschritt, bool& abbruch,
                     const std::function<void(const RowRec&)>& ausgabe);
// The trimmed fields 1 to anzahl of a row text, as ToStrings.FindeWertCSV reads each of them
// (empty beyond the last one).
std::vector<String> ZeilenFelder(const String& zeile, Integer anzahl);
// Reports one step to the handler when there is one.
void MeldeFortschritt(const PFortschrittListendruck& f, enumListendruckFortschritt mode, const String& zeile,
                      bool& abbruch);
}  // namespace kv::detail

// The common part of the three list dialogs: captions, the range section, the progress line, the
// button bar with OK and Cancel, and the progress handler that carries a Cancel click into a run.
class TListeBereichForm : public TqkForm {
public:
    void BereichInForm(const TListeBereichRec& R);
    void BereichAusForm(TListeBereichRec& R);
    // The progress handler handed to the writers.
    void Fortschritt(enumListendruckFortschritt mode, const String& zeile, bool& abbruchangefordert);
    PFortschrittListendruck FortschrittHandler() {
        return [this](enumListendruckFortschritt m, const String& z, bool& a) { Fortschritt(m, z, a); };
    }

    bool druckabbruchangefordert = false;

    TqkPanel* panelCaption;
    TLabel* lCaption1;
    TqkPanel* panelCaption2;
    TLabel* ldruckbereich;
    TStaticText* lvon;
    TStaticText* lbis;
    TqkEdit* eVon;
    TqkEdit* eBis;
    TqkDatum* dvon;
    TqkDatum* dbis;
    TLabel* lalle;
    TLabel* lmeldung;
    TqkPanel* panelbuttonskv4;
    TqkBitBtn* btnabbruchkv4;
    TqkBitBtn* btnendekv4;

protected:
    // Builds the common controls in a window of the given client size; the form's own section
    // starts at the returned height.
    TListeBereichForm(TComponent* aowner, Integer breite, Integer hoehe);
    Integer EigenerTeilOben() const { return 146; }
    // The OK button: runs the output through lauf (true: done, the dialog closes; false: it stays
    // open). A cancelled run closes the dialog with Cancel.
    void OKKlick(const std::function<bool(const PFortschrittListendruck&)>& lauf);
    // The Cancel button: during a run it asks the run to stop and keeps the dialog open.
    void AbbruchKlick(bool laeuft);
    void FormCreate();
};

namespace kv::detail {
// The modal run of a list dialog: `zeigen` makes the form when needed, fills and shows it and
// answers whether it closed with OK; afterwards `freigeben` frees the form unless dialogs are
// preloaded. An exception is logged under `ort` and answers false.
bool ListeDialogLauf(const String& ort, const std::function<bool()>& zeigen, const std::function<void()>& freigeben);
// Shows a list dialog with the record r: true when it closed with OK, r then holds its values.
template <class TForm_, class TRec>
bool ZeigeListeDialog(TForm_& form, TRec& r) {
    form.druckabbruchangefordert = false;
    form.DatenInForm(r);
    if (form.ShowTransparentModal(nullptr) != mrOk) return false;
    form.DatenAusForm(r);
    return true;
}
// Runs a writer with `laeuft` set for its duration, also when it throws.
bool ListeAusgabeLauf(bool& laeuft, const std::function<bool()>& lauf);
}  // namespace kv::detail

class TToolsListeDruckForm;

class TToolsListeDruckCtrl {
public:
    TToolsListeDruckCtrl(Integer Nr, TZDVonBis* ZDVonBis) { InitDirekt(Nr, ZDVonBis); }
    ~TToolsListeDruckCtrl();
    TToolsListeDruckCtrl(const TToolsListeDruckCtrl&) = delete;
    TToolsListeDruckCtrl& operator=(const TToolsListeDruckCtrl&) = delete;

    void InitDirekt(Integer Nr_, TZDVonBis* ZDVonBis_) {
        Nr = Nr_;
        ZDVonBis = ZDVonBis_;
    }
    void InitMitDaten(Integer Nr_, TZDVonBis* ZDVonBis_) { InitDirekt(Nr_, ZDVonBis_); }
    // True when a print ran to its end and the dialog closed with it.
    bool Execute();
    bool DruckeListe(const TToolsListeDruckCtrlRec& R, const PFortschrittListendruck& OnFortschritt);
    // The print dialog of this list number with the list print's defaults.
    void DruckDialog();

    Integer Nr = 0;
    TZDVonBis* ZDVonBis = nullptr;
    TToolsListeDruckForm* Form = nullptr;
    bool InDruck = false;
    Integer setupID = 0;
};

class TToolsListeDruckForm : public TListeBereichForm {
public:
    TToolsListeDruckForm(TComponent* aowner, TToolsListeDruckCtrl* ctrl);
    void DatenInForm(const TToolsListeDruckCtrlRec& R);
    void DatenAusForm(TToolsListeDruckCtrlRec& R);
    void btnendekv3Click(TObject* Sender);
    void btnabbruchkv3Click(TObject* Sender);
    void btnEinstellungenClick(TObject* Sender);

    TToolsListeDruckCtrl* Ctrl;
    TqkPanel* Panel3;
    TLabel* Label1;
    TqkCheckBox* eSenkrecht;
    TqkBitBtn* btnEinstellungen;
};

class TToolsListeDruckFkt {
public:
    // False only when the list was not in its table view (it is switched to it, nothing printed).
    bool DruckeListe(TZDVonBis& ZDVonBis, const PFortschrittListendruck& OnFortschritt, bool Liniensenkrecht);
};
TToolsListeDruckFkt& ToolsListeDruckFkt();
