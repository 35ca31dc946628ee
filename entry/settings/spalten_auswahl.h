// The column choice of the QSO lists and its twin, the favourite entry fields: a controller that
// offers all columns of a logbook and the columns a list shows now, stores a changed choice as a
// column index array (52 global column numbers, 0 for a free position), and a dialog that edits
// the choice with two lists, drag and drop and buttons and saves or loads it as a 52-byte file.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project_base.h"
#include "tables/qso/qso_typen.h"
#include "ui/rightpanel/le_einstellungen_rec.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <functional>
#include <memory>

class TdbProject;

// The global column number of a display entry "(nn)  name": the digits after "(" up to ")";
// 0 for a group heading or an entry without a number.
Integer SpaltenNummerAusEintrag(const String& eintrag);
// The display entry of a column number: "(" + at least two digits + ")  " + name.
String SpaltenEintrag(Integer nr, const String& name);
// The array of a chosen list: positions 1 … 52 take the numbers of the first 52 entries; an
// entry without a number leaves its position 0.
TSpaltenIndexe SpaltenAusListe(const TStrings& ts);
// The bytes of a column set file: false (and nothing read) when it cannot be read or holds more
// than 52 bytes.
bool LeseSpaltenDatei(const String& datei, std::vector<Byte>& bytes);

// The dialog "Listensetup" of both choosers.
class TSpaltenAuswahlForm : public TqkForm {
public:
    // Favourites: the text-hint box beside the file buttons, fixed owner-drawn rows of 18 units.
    TSpaltenAuswahlForm(TComponent* owner, const String& kopf, const String& unterkopf, const String& text,
                        bool favoriten);

    void DatenInForm(const TStrings& links, const TStrings& rechts);
    void DatenAusForm(TStrings& rechts) const;

    // The arrow button and a drop from the left list: the selected entry of the left list goes to
    // the end of the right list (headings are not taken).
    void LinksNachRechts();
    // A drop inside the right list: the selected entry moves to position `nach` (-1: the end).
    void VerschiebeRechts(Integer nach);
    void LoescheRechts();
    void AlleLoeschen();

    // The file buttons, run with the dialog's buttons greyed (set by the controller).
    std::function<void()> SpeicherInDatei;
    std::function<void(TStrings& ts)> LadeAusdatei;

    TLabel *lKopf = nullptr, *lUnterkopf = nullptr, *lText = nullptr, *lZiehen = nullptr;
    TLabel *lLinks = nullptr, *lRechts = nullptr;
    TListBox *ListeLinks = nullptr, *ListeRechtsLB = nullptr;
    TqkBitBtn *btnLinksRechts = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    TqkBitBtn *ZelkBtn1 = nullptr, *ZelkBtn2 = nullptr, *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr;
    TCheckBox* checktexthint = nullptr;  // favourites only

private:
    void MitGrauenKnoepfen(const std::function<void()>& tun);
    bool favoriten_;
};

struct TLogSpaltenAuswahlCtrlRec {
    std::unique_ptr<TStringList> tsLinks;   // all columns of the logbook (display entries)
    std::unique_ptr<TStringList> tsrechts;  // the chosen columns in display order
};

// TLogSpaltenAuswahlCtrl: the column choice of one list kind of a logbook (or award evaluation).
class TLogSpaltenAuswahlCtrl {
public:
    TLogSpaltenAuswahlCtrl(TdbProject* p, enumShowLogWas was);  // initDirekt
    ~TLogSpaltenAuswahlCtrl();
    void initMitDaten(TdbProject* p, enumShowLogWas was);
    // Creates the dialog ahead of use.
    void Preload();

    void InitDatenRec(TLogSpaltenAuswahlCtrlRec& R);
    // Result 1 stores the chosen columns, 6 the standard columns (for the logbook list also
    // without column widths).
    void SpeichereDatenRec(TLogSpaltenAuswahlCtrlRec& R, Integer ergebnis);
    void LoescheSpalten();
    void EntferneDatenRec(TLogSpaltenAuswahlCtrlRec& R);
    // Runs the dialog; true when it closed with OK or the standard columns.
    bool Execute();
    // The chosen list of a column set file laid over the stored array (stored on OK only); the
    // stored choice when no file is chosen or the file is refused.
    void LadeAusdatei(TStrings& TS);
    // Writes the stored array (not an unsaved arrangement) into a column set file.
    void SpeicherInDatei();

    // The stored array of the list kind, and the list kind's index set.
    TSpaltenIndexe GespeicherteSpalten();
    enumLbWas LbWas() const;
    // File extension and type text of the list kind; empty without column set files.
    String Endung();
    String DateiTyp();

    TdbProject* dbProject = nullptr;
    enumShowLogWas eShowLogWas = eShowZuvuzev;
    std::unique_ptr<TSpaltenAuswahlForm> Form;
    Integer setupid = 0;

private:
    bool LC() const { return eShowLogWas == eShowLogCheckKomfortsuche; }
    // The chosen list as the logbook names the entries of an array.
    void ListeAusArray(const TSpaltenIndexe& a, TStrings& ts);
    void SchreibeArray(const TSpaltenIndexe& a, TLZuvuzev& ll, ToSetupLayout& layout);
};

// TQSOFelderFavoritenAuswahlCtrl: the favourite entry fields of a logbook, kept in its defaults.
class TQSOFelderFavoritenAuswahlCtrl : public IQSOFelderFavoritenAuswahlCtrl {
public:
    TQSOFelderFavoritenAuswahlCtrl(TdbProject* p, enumShowLogWas was);  // initDirekt
    ~TQSOFelderFavoritenAuswahlCtrl() override;
    void initMitDaten(TdbProject* p, enumShowLogWas was);
    void Preload();

    // A logbook without favourites gets the first-use set stored first.
    void InitDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) override;
    // Result 1 stores the chosen fields and the text-hint flag, 6 the standard set.
    void SpeichereDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R, Integer ergebnis) override;
    void EntferneDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) override;
    bool Execute();
    // As for the columns: the file laid over the stored favourites, stored on OK only.
    void LadeAusdatei(TStrings& TS);
    void SpeicherInDatei();

    static const TSpaltenIndexe& ErstSatz();      // written when a logbook has none
    static const TSpaltenIndexe& StandardSatz();  // "Standardeinstellung"

    TdbProject* dbProject = nullptr;
    enumShowLogWas eShowLogWas = eShowZuvuzev;
    std::unique_ptr<TSpaltenAuswahlForm> Form;
    Integer setupid = 0;

private:
    void ListeAusArray(const TSpaltenIndexe& a, TStrings& ts);
};
